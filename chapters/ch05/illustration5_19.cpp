// Illustration 5.19: bringing a segment into a projecting plane by
// rotation.  The line AB meets the horizontally projecting plane Σ at P;
// turned about the projecting line through P, both ends come onto the
// horizontal trace of Σ while their heights stay.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_19 {
double RadiusA, RadiusB;
}  // namespace ill5_19

using namespace ill5_19;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  A and B; the
// plane: the top of its frontal trace (upright from X; only x and z) and
// the end of its horizontal trace; the point P where A'B' meets that
// trace; A and B turned about the projecting line through P onto the trace
// (their front views keep the heights of A and B).
enum : int { A = 1, B, FTraceTop, HTraceEnd, P, ATurned, BTurned };

// The slopes of the plane's horizontal trace and of A'B'.
double SlopeTrace, SlopeAB;

void Plane() {
    Select(ThickPen(Teal));
    DrawLine(tx[FTraceTop], tz[FTraceTop], tx[FTraceTop], OriginY);
    PathTo({tx[HTraceEnd], ty[HTraceEnd]});
}
void GivenLabels() {
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {{tx[A], tz[A], -5, -25, "A''"},
            {tx[B], tz[B], -10, 5, "B''"},
            {tx[A], ty[A], -10, -22, "A'"},
            {tx[B], ty[B], -10, -22, "B'"},
            {tx[HTraceEnd], ty[HTraceEnd], 25, -20, "'"},
            {tx[FTraceTop], tz[FTraceTop], -55, 5, "f"}});
    Labels(22, Times, Regular, {{0, OriginY, 10, -22, "X"}});
    front.Labels(17, Times, Regular, {{FTraceTop, -47, 15, "0"}});
    Labels(24, Symbol, Regular,
           {{tx[HTraceEnd], ty[HTraceEnd], 10, -20, "S"}, {tx[FTraceTop], tz[FTraceTop], -35, 2, "(S)"}});
}
// The turned points Ā', B̄' and their frontal projections: bars and labels.
void TurnedLabels(bool frontal) {
    if (!frontal) {
        LabelBar({tx[ATurned], ty[ATurned]}, 11, 26, -12);
        LabelBar({tx[BTurned], ty[BTurned]}, 10, 25, -12);
        plan.Labels(21, Times, Italic, {{ATurned, 11, -12, "A'"}, {BTurned, 10, -12, "B'"}});
    } else {
        LabelBar({tx[ATurned], tz[A]}, -5, 13, -25);
        LabelBar({tx[BTurned], tz[B]}, 8, 26, 5);
        Labels(21, Italic, {{tx[ATurned], tz[A], -5, -25, "A''"}, {tx[BTurned], tz[B], 8, 5, "B''"}});
    }
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{535, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {600, 30, "поместить  вращением"},
    {535, 53, "вокруг  проецирующей  прямой"},
};
// The names in italic, the plane's name in the Symbol face and the words
// after them follow the words before them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sigma = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {535, 535, 76, BlackText, {{RunFont::Body, 0, "отрезок"}, {Name, 10, "AB"},
                               {RunFont::Body, 10, "в  проецирующую"}}},
    {535, 535, 99, BlackText, {{RunFont::Body, 0, "плоскость"}, {Sigma, 10, "S .", -4}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {535, 175, "жит  в  этой  плоскости."},
    {535, 235, "вращения  должна  проходить"},
    {535, 255, "через  эту  точку."},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {550, 550, 135, BlackText, {{RunFont::Body, 0, "Отрезок"}, {Name, 10, "AB"},
                                {RunFont::Body, 10, "лежит  в  плоско-"}}},
    {535, 535, 155, BlackText, {{RunFont::Body, 0, "сти,  если  прямая"}, {Name, 10, "AB"},
                                {RunFont::Body, 10, "ле-"}}},
    {550, 550, 195, BlackText, {{RunFont::Body, 0, "Прямая"}, {Name, 10, "AB"},
                                {RunFont::Body, 10, "пересе-"}}},
    {535, 535, 215, BlackText, {{RunFont::Body, 0, "кает"}, {Sigma, 10, "S", -4},
                                {RunFont::Body, 10, "в  точке"}, {Name, 10, "P."},
                                {RunFont::Body, 10, "Ось"}}},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
// clang-format off
const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Rows,
                               .setLines = Page1SetLines};
MORLIN_PAGE("5.19", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SetLines};
MORLIN_PAGE("5.19", Page2);

}  // namespace

void Text5_19Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(535), Sy(125), ScreenWidth, Sy(125));
}

void Text5_19Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.19  Совместить  отрезок  с  плоскостью");
    OriginY = Sy(228);
    StoreViewPoint(A, 40, 338, 48);
    StoreViewPoint(B, 230, 288, 188);
    tx[FTraceTop] = Sx(290);
    tz[FTraceTop] = Sy(10);
    tx[HTraceEnd] = Sx(520);
    ty[HTraceEnd] = Sy(538);
    ProjectionAxis(Sx(500));
    Select(ThickPen(DarkBlue));
    plan.Line(A, B);
    front.Line(A, B);
    Plane();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(A), plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A), front.At(B)}, FloatScaled{3});
    GivenLabels();
    Text5_19Page1();
}

void MeetingPointP() {
    SlopeTrace = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[FTraceTop]);
    SlopeAB = plan.Slope(A, B);
    plan.Meet(P, A, SlopeAB, HTraceEnd, SlopeTrace);
    plan.Line(ThinPen(Red), B, P);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(P)}, FloatScaled{3});
    plan.Labels(21, Times, Italic, {{P, 10, -12, "P '"}});
    Text5_19Page2();
}

void AxisOfTurn() {
    Line(DashDotPen(Red), tx[P], Sy(10), tx[P], OriginY);
    Labels(21, Italic, {{tx[P], tz[FTraceTop], 10, 2, "p''"}});
}

void TurnedPlan() {
    RadiusA = std::hypot(tx[A] - tx[P], ty[A] - ty[P]);
    RadiusB = std::hypot(tx[B] - tx[P], ty[B] - ty[P]);
    const Crossings ends = PointsAlong({tx[P], ty[P]}, SlopeTrace, RadiusA);
    plan.Set(ATurned, ends.b);
    const Crossings ends2 = PointsAlong({tx[P], ty[P]}, SlopeTrace, RadiusB);
    plan.Set(BTurned, ends2.b);
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[P], ty[P], RadiusA, SlopeAB, SlopeTrace, SecondToFirst);
    DrawCircleArcBetweenSlopes(tx[P], ty[P], RadiusB, SlopeAB, SlopeTrace, SecondToFirst);
    plan.Line(ThickPen(DarkBlue), ATurned, BTurned);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(A), plan.At(B), plan.At(ATurned), plan.At(BTurned)},
         FloatScaled{3});
    TurnedLabels(false);
}

void TurnedLinks() {
    Select(ThinPen(Red));
    DrawLine(tx[A], tz[A], tx[ATurned], tz[A]);
    DrawLine(tx[B], tz[B], tx[BTurned], tz[B]);
    Select(ThickPen(Green));
    DrawLine(tx[ATurned], ty[ATurned], tx[ATurned], tz[A]);
    DrawLine(tx[BTurned], ty[BTurned], tx[BTurned], tz[B]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[ATurned], tz[A]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[BTurned], tz[B]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(ATurned), plan.At(BTurned)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A), front.At(B)}, FloatScaled{3});
    TurnedLabels(true);
}

void TurnedFront() {
    Line(ThickPen(DarkBlue), tx[ATurned], tz[A], tx[BTurned], tz[B]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[ATurned], tz[A]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[BTurned], tz[B]}}, FloatScaled{3});
}

void Answer() {
    WhiteRectPx(0, 0, tx[ATurned] + Sx(10), ScreenHeight);
    Plane();
    Select(ThickPen(DarkBlue));
    plan.Line(A, B);
    front.Line(A, B);
    plan.Line(ATurned, BTurned);
    DrawLine(tx[ATurned], tz[A], tx[BTurned], tz[B]);
    for (int i = A; i <= B; ++i) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(i)}, FloatScaled{3});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(i)}, FloatScaled{3});
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[ATurned], tz[A]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[BTurned], tz[B]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(ATurned), plan.At(BTurned)}, FloatScaled{3});
    ProjectionAxis(Sx(500));
    GivenLabels();
    TurnedLabels(false);
    TurnedLabels(true);
}

const StepRoutine Steps[] = {Given, MeetingPointP, AxisOfTurn, TurnedPlan, TurnedLinks, TurnedFront, Answer};

}  // namespace

void Illustration5_19() { RunStep(Steps); }

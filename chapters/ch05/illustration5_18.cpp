// Illustration 5.18: completing the frontal projection of a segment by
// rotation.  Given A'B', A'' and the length |AB|, the segment is turned
// about the horizontally projecting line through A until it is frontal;
// its frontal projection then has the true length, which fixes the height
// of B, and B'' follows on the link line of B'.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace ill5_18 {
double PlanLengthAB;
}  // namespace ill5_18

using namespace ill5_18;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  A and B (only
// B' is given; B'' takes the height of the turned B); B turned into the
// frontal through A (its plan at A's y); the left end of the given length
// |AB| drawn apart; the middle of the turned A''B'' for its label and the
// two points about the turned B'' between which its arc is drawn; the
// middles of A'B' and of its turned position (only x) for their ticks.
// clang-format off
enum : int {
    A, B, BTurned = 3, GivenStart = 10, MidTurned, ArcEndMark, ArcStartMark, MidPlan = 30, MidTurnedPlan,
};
// clang-format on

// The given length |AB| as drawn (device pixels), set by the first step.
double GivenLengthAB;

// The given length with its end ticks and label, right of x 400.
void GivenLength() {
    const double y = ty[GivenStart];
    Line(ThickPen(Teal), tx[GivenStart], y, tx[GivenStart] + GivenLengthAB, y);
    Select(ThinPen(DarkBlue));
    DrawLine(tx[GivenStart], y - Sy(5), tx[GivenStart], y + Sy(6));
    DrawLine(tx[GivenStart] + GivenLengthAB, y - Sy(5), tx[GivenStart] + GivenLengthAB, y + Sy(6));
    Labels(21, Italic, {{tx[GivenStart], y, 155, -25, "| AB |"}});
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{460, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {528, 30, "даны  горизонтальная  проек-"},
    {485, 70, "Вращением  вокруг  проецирую-"},
    {460, 90, "щей  прямой  достроить  фрон-"},
    {460, 110, "тальную  проекцию  отрезка."},
};
// The names in italic and the words between them follow the words before
// them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {460, 460, 50, BlackText, {{RunFont::Body, 0, "ция"}, {Name, 10, "A'B'"}, {RunFont::Body, 10, "и  длина"},
                               {Name, 10, "| AB | ."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {478, 145, "Вращением  вокруг  горизонталь-"},    {460, 165, "но  проецирующей  прямой,  проходя-"},
    {460, 205, "во  фронтальное  положение  уров-"},  {460, 225, "ня  (стал  фронталью)."},
    {483, 245, "Фронтальная  проекция  фронтали"},    {460, 265, "равна  длине  отрезка,  что  и"},
    {460, 285, "определяет  положение  фронтальной"}, {483, 325, "Обратным  поворотом  находим"},
};
// The first B'' (the turned point) carries a bar.
// clang-format off
const SetLine Page2SetLines[] = {
    {460, 460, 185, BlackText, {{RunFont::Body, 0, "щей  через"}, {Name, 10, "A"},
                                {RunFont::Body, 1, ",  отрезок  переведён"}}},
    {460, 460, 305, BlackText, {{RunFont::Body, 0, "проекции  точки"}, {Name, 10, "B''."}, BarOverLetters(0, 3)}},
    {460, 460, 345, BlackText, {{RunFont::Body, 0, "фронтальную  проекцию"}, {Name, 10, "B''."}}},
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
MORLIN_PAGE("5.18", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SetLines};
MORLIN_PAGE("5.18", Page2);

}  // namespace

void Text5_18Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(460), Sy(135), ScreenWidth, Sy(135));
}

void Text5_18Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.18  Достроить  проекцию  отрезка");
    OriginY = Sy(285);
    tx[A] = Sx(100);
    tz[A] = OriginY - Sy(30);
    ty[A] = OriginY + Sy(40);
    tx[B] = Sx(270);
    ty[B] = OriginY + Sy(240);
    tx[GivenStart] = Sx(420);
    ty[GivenStart] = Sy(500);
    GivenLengthAB = 340 * ScaleX;
    ProjectionAxis(Sx(400));
    plan.Line(ThickPen(DarkBlue), A, B);
    GivenLength();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(A), plan.At(B)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, Italic, {{tx[A], tz[A], -28, -15, "A''"}, {tx[A], ty[A], -25, -15, "A'"}, {tx[B], ty[B], -5, 3, "B'"}});
    Text5_18Page1();
}

void TurnedFrontalInPlan() {
    PlanLengthAB = std::hypot(ty[B] - ty[A], tx[B] - tx[A]);
    const double slopeABPlan = plan.Slope(A, B);
    tx[BTurned] = tx[A] + PlanLengthAB;
    tx[MidPlan] = (tx[A] + tx[B]) / 2;
    ty[MidPlan] = (ty[A] + ty[B]) / 2;
    tx[MidTurnedPlan] = (tx[A] + tx[BTurned]) / 2;
    Line(ThickPen(DarkBlue), tx[A], ty[A], tx[BTurned], ty[A]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DrawCircleArcBetweenSlopes(tx[A], ty[A], PlanLengthAB, slopeABPlan, 0, FirstToFirst);
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(A)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {front.At(A)}, FloatScaled{3});
    Line(DashDotPen(Red), tx[A], Sy(50), tx[A], OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[BTurned], ty[A]}}, FloatScaled{3});
    Select(ThinPen(Black));
    DrawLine(tx[MidPlan] - Sx(9), ty[MidPlan] + Sy(2), tx[MidPlan] + Sx(9), ty[MidPlan] - Sy(2));
    DrawLine(tx[MidTurnedPlan] - Sx(7), ty[A] + Sy(6), tx[MidTurnedPlan] + Sx(7), ty[A] - Sy(6));
    LabelBar({tx[BTurned], ty[A]}, 8, 23, -10);
    Labels(21, Italic, {{tx[BTurned], ty[A], 8, -10, "B'"}});
    Text5_18Page2();
}

void LinkOfTurnedB() {
    Line(EmeraldPen, tx[BTurned], ty[A], tx[BTurned], Sy(5));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[BTurned], ty[A]}}, FloatScaled{3});
}

void TrueLengthInFront() {
    // A window much narrower than 4:3 makes A'B' longer than the given
    // length: the root then counts as zero.
    tz[BTurned] = tz[A] - ClampedRoot(GivenLengthAB * GivenLengthAB - PlanLengthAB * PlanLengthAB);
    const double slopeABFront = front.Slope(A, BTurned);
    tx[MidTurned] = (tx[A] + tx[BTurned]) / 2;
    tz[MidTurned] = (tz[A] + tz[BTurned]) / 2;
    const Crossings arcMarks = PointsAlong({tx[BTurned], tz[BTurned]}, Quotient(-1, slopeABFront), 40 * ScaleY);
    front.Set(ArcEndMark, arcMarks.a);
    front.Set(ArcStartMark, arcMarks.b);
    const double slopeArcEnd = front.Slope(A, ArcEndMark);
    const double slopeArcStart = front.Slope(A, ArcStartMark);
    front.Line(ThickPen(Teal), A, BTurned);
    Select(ThinPen(DarkBlue));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], GivenLengthAB + ScaleY, slopeArcStart, slopeArcEnd, FirstToFirst);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(BTurned)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {front.At(A)}, FloatScaled{3});
    LabelBar({tx[BTurned], tz[BTurned]}, 10, 28, -10);
    TurnedLabel(21, Times, Italic, 380, {tx[MidTurned], tz[MidTurned]}, -35, 30, "| AB |");
    front.Labels(21, Times, Italic, {{BTurned, 10, -10, "B''"}});
}

void HeightOfB() {
    Line(ThinPen(Red), tx[BTurned], tz[BTurned], tx[B], tz[BTurned]);
    Line(EmeraldPen, tx[B], ty[B], tx[B], tz[BTurned]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[BTurned]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B)}, FloatScaled{3});
    Labels(21, Italic, {{tx[B], tz[BTurned], -8, -22, "B''"}});
}

void FrontOfAB() {
    Line(ThickPen(DarkBlue), tx[A], tz[A], tx[B], tz[BTurned]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[BTurned]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {front.At(A)}, FloatScaled{3});
}

void Answer() {
    WhiteRectPx(0, 0, Sx(400), ScreenHeight);
    ProjectionAxis(Sx(400));
    Line(ThickPen(DarkBlue), tx[A], tz[A], tx[B], tz[BTurned]);
    plan.Line(ThickPen(DarkBlue), A, B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(A), plan.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[BTurned]}}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {{tx[A], tz[A], -18, -25, "A''"},
            {tx[A], ty[A], -12, -24, "A'"},
            {tx[B], ty[B], -5, 3, "B'"},
            {tx[B], tz[BTurned], -8, -22, "B''"}});
}

const StepRoutine Steps[] = {Given,     TurnedFrontalInPlan, LinkOfTurnedB, TrueLengthInFront,
                             HeightOfB, FrontOfAB,           Answer};

}  // namespace

void Illustration5_18() { RunStep(Steps); }

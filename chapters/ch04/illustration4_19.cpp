// Illustration 4.19: completing the horizontal projection of a point A at
// the distance 20 from a horizontal h.  The right triangle A''KP with the
// hypotenuse 20 and the leg Δz gives the horizontal projection |A'h'| of
// the perpendicular; A' lies on the line m' parallel to h' at that distance.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int H1 = 1, H2 = 2, A = 3, P = 4, K = 5, S = 6, T = 7, E = 8, B = 9;
// The given distance |Ah| = 20 as drawn (device pixels) and the slope of h'.
double GivenDistance, SlopeH;

const TextLine Page1Lines[] = {{511, 30, "Найти горизонтальную проекцию"}};
// The second line of the task, run by run: the font, the gap (design units)
// after the ink of the run before, the design y.  A word space of the
// line's single blanks (5 units) between words, names and signs, and a
// little more (8) before the bar of |Ah|, whose own blank follows it; the
// comma after A, each subscript after its y and the full stop after the
// last subscript touch what they follow (one unit).
enum class Task4_19Font : unsigned char { Body, Italic, Index };
struct TaskRun {
    Task4_19Font font;
    double gap, y;
    const char* text;
};
const TaskRun Page1Line2[] = {
    {Task4_19Font::Body, 0, 53, "точки"},  {Task4_19Font::Italic, 5, 53, "A"},
    {Task4_19Font::Body, 1, 53, ", если"}, {Task4_19Font::Italic, 8, 53, "| A h | = 20"},
    {Task4_19Font::Body, 5, 53, "и"},      {Task4_19Font::Italic, 5, 52, "y"},
    {Task4_19Font::Index, 1, 61, "A"},     {Task4_19Font::Italic, 5, 54, ">"},
    {Task4_19Font::Italic, 5, 52, "y"},    {Task4_19Font::Index, 1, 61, "h"},
    {Task4_19Font::Italic, 1, 52, "."},
};

const TextLine Page2Lines[] = {
    {530, 87, "Для построения нужно найти"},         {445, 110, "длину горизонтальной проекции перпен-"},
    {470, 156, "Её находят из прямоугольного тре-"}, {445, 179, "угольника, гипотенуза которого равна"},
    {445, 248, "Второй катет и даёт искомую"},
};
const TextLine Page2Italic[] = {
    {684, 248, "| A' h' | ."},
    // item 1
    {475, 280, "| A'' P | = | A h | = 20 ,"},
    // item 2
    {475, 335, "m' | | h'  ,  | m' h' | = | P Q |  =>  A'"},
    {770, 335, "m'"},
    // item 3
    {700, 386, "| A B | = 20"},
};
const TextLine Page2Signs[] = {{752, 333, "О"}};
// The lines with names, indices and signs set into them, each run after the
// ink of the run before: a name a word space after a word, a subscript or a
// comma touching what it follows, the minus of a difference three units
// clear of its terms, a sign five units clear.  In the Symbol face "^" is
// the perpendicular sign and "О" the sign of belonging.
constexpr SetFont Words = SetFont(FixedHeight(21.5), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sub = SetFont(FixedHeight(16), Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(23), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 445, 133, BlackText, {{Words, 0, "дикуляра из точки"}, {Name, 5, "A"}, {Words, 5, "на горизонталь"},
                                {Name, 5, "h ."}}},
    {445, 445, 202, BlackText, {{Name, 0, "| A h |"}, {Words, 1, ", а один из катетов равен"}}},
    {445, 445, 225, BlackText, {{Words, 0, "разности высот"}, {Name, 5, "z"}, {Sub, 1, "A", 8}, {Name, 3, "_", -8},
                                {Name, 3, "z"}, {Sub, 1, "h", 8}}},
    {475, 475, 303, BlackText, {{Name, 0, "| A'' Q | = z"}, {Sub, 1, "A", 8}, {Name, 3, "_", -8}, {Name, 3, "z"},
                                {Sub, 1, "h", 8}, {Name, 8, "=> | P Q | = | A' h' |"}}},
    {475, 475, 363, BlackText, {{Name, 0, "A' B'"}, {Sign, 5, "^", -2}, {Name, 5, "h' ,  B"}, {Sign, 5, "О", -2},
                                {Name, 5, "h   =>  AB"}, {Sign, 5, "^", -2}, {Name, 5, "h ,"}}},
};
// clang-format on

// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read, the solution's steps numbered
// in blue.
const TextLine Page1Heading[] = {{445, 30, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21.5), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21.5),
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.19", Page1);

const TextLine Page2Items[] = {{450, 280, "1)"}, {450, 335, "2)"}, {450, 363, "3)"}};
const TextLine Page2Heading[] = {{445, 87, "Решение:"}};
// clang-format off
const PageBlock Page2Text[] = {
    {FixedHeight(21.5), BlackText, Page2Lines},
    {FixedHeight(21.5), HeadingBlue, Page2Items},
    {FixedHeight(21), BlackText, Page2Italic, Times, Italic},
    {FixedHeight(23), BlackText, Page2Signs, Symbol, Regular},
};
// clang-format on
const PageDescription Page2 = {.height = FixedHeight(21.5),
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.19", Page2);

}  // namespace

void Text4_19Page1() {
    if (!PrintPage(Page1)) return;
    // The body, the italic names and the subscripts at 16 units of the
    // drawing's scale (16 * ScaleY), in the black of the line above.
    const PageFont body = {FixedHeight(21.5).Pixels(), Times, Regular};
    const PageFont italic = {FixedHeight(21).Pixels(), Times, Italic};
    const PageFont index = {UnfittedHeight(16, 16, 16).Pixels(), Times, Regular};
    double ink = 0, x = 0;
    for (const TaskRun& r : Page1Line2) {
        const PageFont& font = r.font == Task4_19Font::Body ? body : r.font == Task4_19Font::Italic ? italic : index;
        x = r.gap == 0 ? Trunc(Sx(445)) : Trunc(ink + Sx(r.gap) - TextInk(font, 0, r.text).left);
        PrintPiece(font, x, Trunc(Sy(r.y)), r.text);
        ink = TextInk(font, x, r.text).right;
    }
}

void Text4_19Page2() {
    if (PrintPage(Page2)) RuleToRightEdge(445, 80);
}

namespace {

void Given() {
    SetCaption("   4.19  Достроить  проекцию  точки");
    OriginY = 225 * ScaleY;
    OriginX = 400 * ScaleX;
    GivenDistance = 170 * ScaleY;
    tx[H1] = 40 * ScaleX;
    ty[H1] = OriginY + 195 * ScaleY;
    tz[H1] = OriginY - 135 * ScaleY;
    tx[H2] = 375 * ScaleX;
    ty[H2] = OriginY + 40 * ScaleY;
    tz[H2] = tz[H1];
    tx[A] = 145 * ScaleX;
    tz[A] = OriginY - 40 * ScaleY;
    ProjectionAxis(OriginX);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    Line(ThickPen(Red), 20 * ScaleX, 40 * ScaleY, 20 * ScaleX + GivenDistance, 40 * ScaleY);
    Line(ThinPen(Red), 20 * ScaleX, 44 * ScaleY, 20 * ScaleX, 36 * ScaleY);
    Line(ThinPen(Red), 20 * ScaleX + GivenDistance, 44 * ScaleY, 20 * ScaleX + GivenDistance, 36 * ScaleY);
    front.Line(ThickPen(DarkBlue), H1, H2);
    plan.Line(ThickPen(DarkBlue), H1, H2);
    SelectTextColour(RedText);
    Labels(21, Times, Regular, {{0, 0, 90, 15, "20"}});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[H2], tz[H2], -30, -20, "h''"}, {tx[H2], ty[H2], -30, -10, "h'"}, {tx[A], tz[A], 10, 0, "A''"}});
    Text4_19Page1();
}

void Hypotenuse() {
    const Crossings pCrossings = IntersectLineCircle({tx[A], tz[A]}, GivenDistance, {0, tz[H1]}, 0);
    tx[P] = pCrossings.b.x;
    tz[P] = tz[H1];
    front.Line(ThickPen(Red), A, P);
    Line(ThinPen(Black), 100 * ScaleX, 46 * ScaleY, 108 * ScaleX, 34 * ScaleY);
    // The tick at the middle of the hypotenuse A''P.
    const double apX = Mid(tx[A], tx[P]);
    const double apY = Mid(tz[A], tz[P]);
    DrawLine(apX - 6 * ScaleX, apY - 3 * ScaleY, apX + 6 * ScaleX, apY + 3 * ScaleY);
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], GivenDistance, -0.1, -1.0, FirstToFirst);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P});
    front.Labels(21, Times, Italic, {{P, 5, -20, "P"}});
    Text4_19Page2();
}

void HeightDifference() {
    tx[K] = tx[A];
    tz[K] = tz[H1];
    const double dzY = Mid(tz[H1], tz[A]);
    front.Line(ThickPen(Olive), A, K);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[A] + 5 * ScaleX), Trunc(dzY), Trunc(10 * ScaleY));
    Labels(22, Times, Italic, {{tx[A], dzY, 20, -15, "z"}});
    front.Labels(21, Times, Italic, {{K, -9, -25, "K"}});
}

void PlanLengthOfThePerpendicular() {
    front.Line(ThickPen(Teal), K, P);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, P});
    Labels(21, Times, Italic, {{Mid(tx[A], tx[P]), tz[H1], -40, -22, "| A' h' |"}});
}

void ParallelAtThatLength() {
    SlopeH = Slope(tx[H1], ty[H1], tx[H2], ty[H2]);
    tx[S] = tx[H2] - 90 * ScaleX;
    ty[S] = LineYAt(tx[H1], ty[H1], SlopeH, tx[S]);
    const Crossings tCrossings = PointsAlong({tx[S], ty[S]}, -1 / SlopeH, tx[P] - tx[A]);
    tx[T] = tCrossings.b.x;
    ty[T] = tCrossings.b.y;
    // The mark's arms and dot are whole pixels at every window size.
    RightAngleSign(CornersAlong(plan.Stored(S), {SlopeH, 1}, {-1 / SlopeH, 1}, Sy(13 / ScaleY), {.dotDx = 1}),
                   Sy(2 / ScaleY));
    Select(ThinPen(Black));
    DrawLine(tx[P] - 35 * ScaleX, tz[H1] - 6 * ScaleY, tx[P] - 39 * ScaleX, tz[H1] + 6 * ScaleY);
    DrawLine(tx[P] - 30 * ScaleX, tz[H1] - 6 * ScaleY, tx[P] - 34 * ScaleX, tz[H1] + 6 * ScaleY);
    // The double tick at the middle of ST, equal to KP.
    const double stX = Mid(tx[S], tx[T]);
    const double stY = Mid(ty[S], ty[T]);
    DrawLine(stX - 6 * ScaleX, stY, stX + 6 * ScaleX, stY);
    DrawLine(stX - 3 * ScaleX, stY + 5 * ScaleY, stX + 9 * ScaleX, stY + 5 * ScaleY);
    plan.Line(ThickPen(Teal), S, T);
}

void LineM() {
    const Pt ePlan = IntersectLines({tx[T], ty[T]}, SlopeH, {0, 540 * ScaleY}, 0);
    tx[E] = ePlan.x;
    ty[E] = ePlan.y;
    plan.Line(ThinPen(Red), T, E);
    Labels(21, Times, Italic, {{Mid(tx[T], tx[E]), Mid(ty[T], ty[E]), 35, -15, "m'"}});
}

void APlanOnM() {
    PointAtX(plan, A, T, SlopeH, tx[A]);
    Line(LinkPen, tx[A], tz[A], tx[A], ty[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A] + ScaleX, ty[A] + ScaleY}});
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    plan.Labels(21, Times, Italic, {{A, 5, 0, "A'"}});
}

void PerpendicularOnPlan() {
    const Pt bPlan = IntersectLines({tx[H1], ty[H1]}, SlopeH, {tx[A], ty[A]}, -1 / SlopeH);
    tx[B] = bPlan.x;
    ty[B] = bPlan.y;
    tz[B] = tz[H1];
    plan.Line(ThickPen(Teal), A, B);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A] + ScaleX, ty[A] + ScaleY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B] + ScaleX, ty[B] + ScaleY}});
    plan.Labels(21, Times, Italic, {{B, -20, -15, "B'"}});
}

void BOnFrontal() {
    Line(LinkPen, tx[B], ty[B], tx[B], tz[B]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Labels(21, Times, Italic, {{B, -20, -20, "B''"}});
}

void PerpendicularOnFrontal() {
    front.Line(ThickPen(Teal), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
}

void FinishedDrawing() {
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    ProjectionAxis(OriginX);
    Line(ThickPen(DarkBlue), 20 * ScaleX, 40 * ScaleY, 20 * ScaleX + GivenDistance, 40 * ScaleY);
    plan.Line(A, B);
    front.Line(A, B);
    front.Line(H1, H2);
    plan.Line(H1, H2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    Line(ThinPen(DarkBlue), 20 * ScaleX, 44 * ScaleY, 20 * ScaleX, 36 * ScaleY);
    Line(ThinPen(DarkBlue), 20 * ScaleX + GivenDistance, 44 * ScaleY, 20 * ScaleX + GivenDistance, 36 * ScaleY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B] + ScaleX, ty[B] + ScaleY}});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{0, 0, 90, 15, "20"},
            {tx[H2], tz[H2], -30, -20, "h''"},
            {tx[H2], ty[H2], -30, -10, "h'"},
            {tx[A], tz[A], 10, 0, "A''"},
            {tx[A], ty[A], 5, 0, "A'"},
            {tx[B], ty[B], -20, -15, "B'"},
            {tx[B], tz[B], -20, -20, "B''"},
            {100, 0, 0, 250, "| AB | = 20"}});
}

const StepRoutine Steps[] = {
    Given,    Hypotenuse,          HeightDifference, PlanLengthOfThePerpendicular, ParallelAtThatLength, LineM,
    APlanOnM, PerpendicularOnPlan, BOnFrontal,       PerpendicularOnFrontal,       FinishedDrawing};

}  // namespace

void Illustration4_19() { RunStep(Steps); }

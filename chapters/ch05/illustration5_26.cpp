// Illustration 5.26: the horizontal projection of an equilateral triangle
// ABC from its frontal projection, in which B'' lies above C'' and
// |A''B''| = |A''C''|.  The plane of ABC is then profile-projecting and its
// altitude AD is seen in true length in A''D''; turning the triangle about
// AD into a position parallel to the frontal plane gives its side, and the
// right triangle on A''C'' with that hypotenuse gives the difference of the
// y of A and C.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace equilateral_triangle_plan {
PointTable<PointCount> P;
}  // namespace equilateral_triangle_plan

using namespace equilateral_triangle_plan;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------------ givens
// The projection axis's height, and where it ends on the right; the front
// A'' at AX, halfway up from the window's top to the axis, B'' and C'' at
// BX, HalfBC above and below A''s height, C' CDepth below the axis.
constexpr double AxisY = 295, AxisRight = 400;
constexpr double AX = 105, BX = 305, HalfBC = 62, CDepth = 45;
// The marks: the leader of R from O (its start, bend and end), the bars
// over the turned B'' and C'', the ticks of the equal sides A''B''turned and
// CK about their middles, the triangle signs of the y difference (sides
// TriangleSide) from K and from D'.
constexpr Pt RLeaderStart = {-50, 0}, RLeaderBend = {-70, -60}, RLeaderEnd = {-90, -60};
constexpr Pt BTurnedBarFrom = {8, -18}, BTurnedBarTo = {29, -18}, CTurnedBarFrom = {10, 3}, CTurnedBarTo = {33, 3};
constexpr TickStroke SideTickOfAB = {-4, -6, 5, 6}, SideTickOfCK = {-5, -6, 5, 6};
constexpr double TriangleSide = 9;
constexpr Pt YSignFromK = {-21, -36}, YSignAboveD = {8, -50}, YSignBelowD = {8, 50};
// The names of the points and lengths, all of one height.
constexpr double NameHeight = 21;
// The pens by role: the triangle's sides as given and as found; the
// circle through the vertices and its radius; the turned sides.
constexpr Pen SidePen = ThickPen(DarkBlue), CirclePen = ThickPen(Red), TurnedPen = ThickPen(Teal);

// -------------------------------------------------------------- construction
// The front view given; the altitude's foot D; the circle about O through
// the triangle's vertices, B and C turned about AD onto it; K on the
// perpendicular to A''C'' at A'' (the right triangle A''C''K has its right
// angle at A''), C''K as long as the side; the y of A, B and D from C's by
// the difference A''K.
void Construct() {
    P[A] = {AX, 0, AxisY / 2};
    P[B] = {BX, 0, P[A].z - HalfBC};
    P[C] = {P[B].x, AxisY + CDepth, P[A].z + HalfBC};
    P[D] = {P[B].x, 0, P[A].z};
    front.Set(O, P[A].x + CircleRadius(), P[A].z);
    front.Set(BTurned, P[B].x, P[A].z - HalfSide());
    front.Set(CTurned, P[B].x, P[A].z + HalfSide());
    const double lengthBC = P[CTurned].z - P[BTurned].z;
    front.Set(K, LineMeetsCircle(front.Stored(C), lengthBC, front.Stored(A), Quotient(-1, front.Slope(A, C))).a);
    const double depthDifference = DepthDifference();
    P[A].y = P[C].y + depthDifference;
    P[B].y = P[C].y + 2 * depthDifference;
    P[D].y = P[A].y;
}

// Point marks: ThinPen(DarkBlue) over the brush in force.
void MarkAt(const View& view, std::initializer_list<int> points) { view.Dots(ThinPen(DarkBlue), NoBrush, points); }

const TextLine Page1Heading[] = {{435, 61, "Задача:"}};
const TextLine Page1Lines[] = {
    {500, 60, "Построить  вторую  проекцию"},
    {435, 83, "равностороннего  треугольника  ABC,"},
    {435, 106, "|A''B''| = |A''C''|."},
};

// The rows of the solution: the words at their own x, the names, the Π
// with its subscript and the words after them following the ink before;
// a triangle's sign stands in the room its gap leaves, the first one a word
// space after the heading.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Pi = SetFont(FixedHeight(23), Symbol, Regular);
constexpr SetFont PiIndex = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Formula = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont FormulaIndex = SetFont(FixedHeight(16), Times, Italic);
// The rows are set with two blanks between words: so are the signs.
constexpr double WordGap = 9, TriangleSignGap = 8, TriangleSignSize = 12, AfterTriangleSign = 7;
// An equals sign of a formula stands a blank from its terms.
constexpr double FormulaSpace = 5;
constexpr SetRun Triangle = SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15, BlackText);
// clang-format off
const SetLine Page2SetLines[] = {
    {435, 134, BlackText, {{Words, 0, "Решение:", 1, BlueText}, Triangle,
                           {Words, AfterTriangleSign, "ABC  равнобедренный,  а"}}},
    {435, 180, BlackText, {{Words, 0, "("}, {Formula, 1, "x"}, {FormulaIndex, 1, "B", 9},
                           {Formula, FormulaSpace, "= x"}, {FormulaIndex, 1, "C", 9},
                           {Words, 1, "),  и  плоскость"}, Triangle, {Words, AfterTriangleSign, "ABC"}}},
    {435, 203, BlackText, {{Words, 0, "перпендикулярна  к"}, {Pi, WordGap, "Х", -3}, {PiIndex, 1, "3", 7},
                           {Words, 1, ".  Высота  AD"}}},
    {435, 226, BlackText, {{Words, 0, "на  плоскость"}, {Pi, WordGap, "Х", -3}, {PiIndex, 1, "2", 7},
                           {Words, WordGap, "видна  без  искажения."}}},
    {455, 249, BlackText, {{Words, 0, "Повернём"}, Triangle, {Words, AfterTriangleSign, "ABC  вокруг  AD"}}},
    {435, 272, BlackText, {{Words, 0, "до  положения,  параллельного"}, {Pi, WordGap, "Х", -3},
                           {PiIndex, 1, "2", 7}, {Words, 2, ","}}},
    {435, 157, BlackText, {{Words, 0, "абсциссы  вершин  B  и  C  равны"}}},
    {435, 295, BlackText, {{Words, 0, "и  получим  его  натуральный  вид."}}},
};
const TextLine Page3Lines[] = {
    {455, 324, "Из  прямоугольного  треугольника"},
    {435, 347, "A''C''K,  где  |C''K| = |AB|,  находим"},
    {435, 393, "строим  проекцию  A'B'C'."},
};
// The difference of the y follows the words before it, each index after
// its letter's ink, the minus a blank from its terms and the words after
// the second index.
constexpr double FormulaGap = WordGap;
const SetLine Page3SetLines[] = {
    {435, 370, BlackText, {{Words, 0, "катет  |A''K|  –  разность"}, {Formula, FormulaGap, "y", -1},
                           {FormulaIndex, 1, "A", 9}, {Formula, FormulaSpace, "− y", -1},
                           {FormulaIndex, 1, "C", 9}, {Words, 1, ",  затем"}}},
};
// clang-format on

void DrawFrontalLabels(FontStyle style) {
    front.Labels(NameHeight, Times, style, {{A, -35, -15, "A''"}, {B, 9, -7, "B''"}, {C, 9, -10, "C''"}});
}

// The task: the heading in blue, the lines in black.  The solution's
// heading opens page 2, in blue before its black rows.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.26", Page1);
MORLIN_PAGE("5.26", Page2);
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("5.26", Page3);

}  // namespace

void Text5_26Page1() { PrintPage(Page1); }

void Text5_26Page2() { PrintPage(Page2); }

void Text5_26Page3() { PrintPage(Page3); }


namespace {

void TriangleInFront() {
    Select(SidePen);
    Select(PaleGreenBrush);
    front.Polygon({A, B, C});
}

void TriangleInPlan() {
    Select(SidePen);
    Select(PaleGreenBrush);
    plan.Polygon({A, B, C});
}

const LabelInView GivenNames[] = {{&plan, {C, 9, -10, "C'"}}};

void Given() {
    SetCaption("  5.26  Построить  вторую  проекцию  равностороннего  треугольника");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    TriangleInFront();
    Select(ColorBrush(White));
    MarkAt(front, {A, B, C});
    MarkAt(plan, {C});
    SelectTextColour(BlackText);
    DrawFrontalLabels(Italic);
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
    Text5_26Page1();
}

const LabelInView AltitudeADNames[] = {{&front, {D, 9, -10, "D''"}}};

void AltitudeAD() {
    front.Line(DashDotPen(Black), A, D);
    MarkAt(front, {A, D});
    LabelsInViews(NameHeight, Times, Italic, AltitudeADNames);
    Text5_26Page2();
}

const LabelInView CentreONames[] = {{&front, {O, 0, -22, "O"}}};
const LabelInView CentreONames2[] = {{&front, {O, 12, 12, "|A''O| = 2 |OD''|"}}};

void CentreO() {
    front.Dot(O, Red);
    LabelsInViews(NameHeight, Times, Italic, CentreONames);
    SelectTextColour(RedText);
    LabelsInViews(19, Times, Italic, CentreONames2);
}

void CircleThroughBAndC() {
    const Pt o = front.Stored(O);
    front.Circle(CirclePen, o, CircleRadius());
    front.Line(CirclePen, A, O);
    front.Path(ThinPen(Red), {o + RLeaderStart, o + RLeaderBend, o + RLeaderEnd});
    Select(ColorBrush(White));
    MarkAt(front, {A});
    SelectTextColour(RedText);
    front.Labels(20, Times, Italic, {{o, -85, -80, "R"}});
}

const LabelInView TurnedBAndCLetters[] = {{&front, {BTurned, 10, -18, "B''"}}, {&front, {CTurned, 10, 3, "C''"}}};

void TurnedBAndC() {
    const Pt bTurned = front.Stored(BTurned), cTurned = front.Stored(CTurned);
    front.Line(TurnedPen, B, BTurned);
    front.Line(TurnedPen, C, CTurned);
    MarkAt(front, {BTurned, CTurned, B, C});
    front.Line(ThinPen(Black), bTurned + BTurnedBarFrom, bTurned + BTurnedBarTo);
    front.Line(ThinPen(Black), cTurned + CTurnedBarFrom, cTurned + CTurnedBarTo);
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Regular, TurnedBAndCLetters);
}

void TurnedTriangle() {
    front.Line(TurnedPen, A, BTurned);
    front.Line(TurnedPen, A, CTurned);
    MarkAt(front, {BTurned, CTurned, A});
}

void TrueSideAB() { front.Labels(NameHeight, Times, Italic, {{O, -30, -102, "|AB|"}}); }

const LabelInView RightTriangleOnACNames[] = {{&front, {K, -10, 3, "K"}}, {&front, {K, -7, -50, "y"}}};

void RightTriangleOnAC() {
    const Pt k = front.Stored(K);
    front.Line(TurnedPen, C, K);
    front.Line(SidePen, A, K);
    MarkAt(front, {A, C});
    Select(ThickPen(Black));
    const Pt midABTurned = Midpoint(front.Stored(A), front.Stored(BTurned));
    front.Tick(midABTurned, SideTickOfAB.dx1, SideTickOfAB.dy1, SideTickOfAB.dx2, SideTickOfAB.dy2);
    const Pt midCK = Midpoint(front.Stored(C), k);
    front.Tick(midCK, SideTickOfCK.dx1, SideTickOfCK.dy1, SideTickOfCK.dx2, SideTickOfCK.dy2);
    Select(ThinPen(Black));
    front.TriangleSign(k + YSignFromK, TriangleSide);
    LabelsInViews(NameHeight, Times, Italic, RightTriangleOnACNames);
    Text5_26Page3();
}

const LabelInView DifferenceOfYNames[] = {{&plan, {D, 24, -64, "y"}}, {&plan, {D, 8, -10, "D'"}}};

void DifferenceOfY() {
    plan.Line(SidePen, C, D);
    MarkAt(plan, {D, C});
    Select(ThinPen(Black));
    const Pt d = plan.Stored(D);
    plan.TriangleSign(d + YSignAboveD, TriangleSide);
    LabelsInViews(NameHeight, Times, Italic, DifferenceOfYNames);
}

const LabelInView PlanOfALetters[] = {{&plan, {A, -27, -8, "A'"}}};

void PlanOfA() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, A);
    plan.Line(DashDotPen(Black), D, A);
    MarkAt(plan, {A, D});
    MarkAt(front, {A});
    LabelsInViews(NameHeight, Times, Regular, PlanOfALetters);
}

const LabelInView PlanOfBLetters[] = {{&plan, {B, 10, -5, "B'"}}, {&plan, {D, 24, 36, "y"}}};

void PlanOfB() {
    plan.Path(SidePen, {A, B, C, A});
    MarkAt(plan, {B, C, A, D});
    Select(ThinPen(Black));
    const Pt d = plan.Stored(D);
    plan.TriangleSign(d + YSignBelowD, TriangleSide);
    LabelsInViews(NameHeight, Times, Regular, PlanOfBLetters);
}

void PlanOfAD() {
    TriangleInPlan();
    plan.Line(DashDotPen(Black), D, A);
    Select(ColorBrush(White));
    MarkAt(plan, {B, C, A, D});
}

const LabelInView AnswerLetters[] = {{&plan, {A, -27, -8, "A'"}},
                                     {&plan, {B, 10, -5, "B'"}},
                                     {&plan, {C, 9, -10, "C'"}}};

void Answer() {
    ClearScreen();
    TriangleInPlan();
    TriangleInFront();
    Select(ColorBrush(White));
    MarkAt(plan, {B, C, A});
    MarkAt(front, {B, C, A});
    LabelsInViews(NameHeight, Times, Regular, AnswerLetters);
    DrawFrontalLabels(Regular);
    Text5_26Page1();
    Text5_26Page2();
    Text5_26Page3();
}

// clang-format off
const StepRoutine Steps[] = {Given, AltitudeAD, CentreO, CircleThroughBAndC, TurnedBAndC, TurnedTriangle, TrueSideAB, RightTriangleOnAC, DifferenceOfY, PlanOfA, PlanOfB,
                              PlanOfAD, Answer};
// clang-format on

}  // namespace

void Illustration5_26() { RunStep(Steps); }

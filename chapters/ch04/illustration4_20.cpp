// Illustration 4.20: through a point A, a line meeting a frontal f at 30
// degrees.  The wanted line is the hypotenuse of a right triangle whose leg
// opposite the angle is |Af|, so it is 2|Af| long: the sphere of that radius
// about A, cut by the horizontally projecting plane through f, gives the
// points L and K of f, and AL, AK are the two solutions.
#include <cmath>
#include <utility>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.
enum : int { F1, F2, A, B, W, P1, L, K, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// ------------------------------------------------------------------ givens
// The axis, and where it ends on the right; the ends F1, F2 of the frontal
// f and the point A, each by its x and its distances above and below the
// axis.
constexpr double AxisY = 300, AxisRight = 425;
struct AxisGiven {
    double x, above, below;
};
constexpr AxisGiven GivenF1 = {50, 35, 135}, GivenF2 = {400, 290, 135}, GivenA = {200, 220, 65};

// The slope of f''; the depth difference of A and f (the leg BW); the
// sphere's radius 2|Af| about A; the radius of its section by the
// horizontally projecting plane through f.
double SlopeF() { return front.Slope(F1, F2); }
double DepthDifference() { return P[F1].y - P[A].y; }
double SphereRadius() { return 2 * Distance(front, W, A); }
double SectionRadius() { return P[P1].x - P[A].x; }

// -------------------------------------------------------------- construction
// B the foot of A on f'' (f is a frontal, so AB is seen true there), at f's
// depth; W on f'' the depth difference from B, so that AW is |Af|; the
// sphere of radius 2|Af| about A cut by the horizontally projecting plane
// through f in the circle about P1; L and K where it meets f.
void Construct() {
    for (const auto& [i, g] : {std::pair{F1, GivenF1}, std::pair{F2, GivenF2}, std::pair{A, GivenA}})
        P[i] = {g.x, AxisY + g.below, AxisY - g.above};
    front.Set(B, Meet(front.Stored(A), -1 / SlopeF(), front.Stored(F1), SlopeF()));
    P[B].y = P[F1].y;
    front.Set(W, PointsAlong(front.Stored(B), SlopeF(), DepthDifference()).b);
    const Crossings p1Crossings = LineMeetsCircle(plan.Stored(A), SphereRadius(), {0, P[F1].y}, 0);
    P[P1] = {p1Crossings.b.x, P[F1].y, P[A].z};
    const Crossings lk = LineMeetsCircle(front.Stored(A), SectionRadius(), front.Stored(F1), SlopeF());
    front.Set(L, lk.a);
    front.Set(K, lk.b);
    P[L].y = P[F1].y;
    P[K].y = P[F1].y;
}

// ------------------------------------------------------------------- steps

// The lines with names and the angle set into them, each run after the ink
// of the run before: the statement two blanks after its heading's ink, a
// name or a number a word space after a word, a comma touching the name
// before it, the degree ring two units after its number and the full stop
// or comma after the ring one unit clear.
// The names in italic of their own height; the degree rings of pages 1 and
// 2 in black, the perpendicular's sign of page 3 in the Symbol face.
constexpr RunStyle BlackRings = {.rulePen = ThinPen(Black), .italic = 22};
constexpr RunStyle Page3Fonts = {.sign = 23, .italic = 22};
// clang-format off
const SetLine Page1SetLines[] = {
    {455, 30, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue}, WithinBlanks(RunFont::Body, " Через точку"), {RunFont::Italic, 5, "A", -1},
                          {RunFont::Body, 5, "провести"}}},
    {460, 53, BlackText, {{RunFont::Body, 0, "прямую"}, {RunFont::Italic, 5, "a", -1}, {RunFont::Body, 1, ", пересекающую"}}},
    {460, 76, BlackText, {{RunFont::Body, 0, "фронталь"}, {RunFont::Italic, 5, "f"}, {RunFont::Body, 5, "под углом"}, {RunFont::Body, 5, "30"},
                          RingAfterInk(RingFill::Open, 2, 5), {RunFont::Body, 1, "."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {460, 133, "гипотенузой прямоугольного треуголь-"},
    {460, 156, "ника, один из катетов которого лежит"},
};
// The solution's first words continue its heading a word space after its
// ink.
// clang-format off
const SetLine Page2SetLines[] = {
    {460, 110, BlackText, {{RunFont::Body, 0, "Решение:", 0, HeadingBlue},
                           {RunFont::Body, 5, "Искомая прямая является"}}},
    {460, 179, BlackText, {{RunFont::Body, 0, "на фронтали"}, {RunFont::Italic, 5, "f"}, {RunFont::Body, 1, ", а другой катет,"}}},
    {460, 202, BlackText, {{RunFont::Body, 0, "противолежащий углу"}, {RunFont::Body, 5, "30"}, RingAfterInk(RingFill::Open, 2, 5),
                           {RunFont::Body, 1, ", равен"}, {RunFont::Italic, 5, "|Af|"}}},
    {460, 225, BlackText, {{RunFont::Body, 0, "– расстоянию от точки"}, {RunFont::Italic, 5, "A"}, {RunFont::Body, 5, "до фронтали"},
                           {RunFont::Italic, 5, "f."}}},
    {460, 248, BlackText, {{RunFont::Body, 0, "Гипотенуза равна"}, {RunFont::Italic, 5, "2 |Af|."}}},
};
// clang-format on

const TextLine Page3Items[] = {
    {460, 280, "1)"},
    {460, 335, "2)"},
    {460, 390, "3)"},
    {460, 445, "4)"},
};
const TextLine Page3Lines[] = {
    {485, 335, "Способом прямоугольного треуголь-"},
    {485, 390, "Построить проекции сферы радиуса"},
    {485, 445, "Найти точки пересечения фронтали"},
    {485, 468, "со сферой, используя горизонтально"},
    {495, 519, "Получаем два решения."},
};

// The lines that the link lines erased by LinkOfTheCentreGoes and
// LinksOfLKGo cross, drawn again
// in their own pens and order: the axis, the plane's trace, the dash-dot
// line through A'', the sphere's outlines and the section circle.
void RedrawCrossed(bool withSection) {
    plan.ProjectionAxis(AxisY, AxisRight);
    plan.Line(ThickPen(Olive), Pt{0, P[F1].y}, Pt{400, P[F1].y});
    front.Line(DashDotPen(Black), Pt{0, P[A].z}, Pt{405, P[A].z});
    Select(ThickPen(Red));
    front.Arc(ThickPen(Red), front.Stored(A), SphereRadius(), 0, 0, SecondToFirst);
    plan.Arc(ThickPen(Red), plan.Stored(A), SphereRadius() + 1, 0, 0, SecondToFirst);
    if (withSection) {
        Select(ThickPen(Olive));
        front.Arc(ThickPen(Olive), front.Stored(A), SectionRadius(), 0, std::tan(17 * Pi / 9), SecondToFirst);
    }
}

// The given data: axis, both projections of f and of A, and their labels.
void GivenLineAndA() {
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(ThickPen(DarkBlue), F1, F2);
    plan.Line(ThickPen(DarkBlue), F1, F2);
    front.Dot(A, DarkBlue);
    plan.Dot(A, DarkBlue);
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{Pt{160, 187}, 0, 0, "f''"}, {Pt{145, 439}, 0, 0, "f'"}});
    front.Labels(21, Times, Italic, {{A, -7, -25, "A''"}});
    plan.Labels(21, Times, Italic, {{A, -7, -25, "A'"}});
}

void FirstSolution() {
    front.Line(ThickPen(DarkBlue), A, L);
    plan.Line(ThickPen(DarkBlue), A, L);
    plan.Dot(L, Red);
    front.Dot(L, Red);
}

void SecondSolution() {
    front.Line(ThickPen(DarkBlue), A, K);
    plan.Line(ThickPen(DarkBlue), A, K);
    plan.Dot(K, Red);
    front.Dot(K, Red);
}

// The names of the first solution's line a, then the second's a1.
void FirstSolutionLabels() {
    front.Labels(21, Times, Italic, {{A, -60, 45, "a''"}});
    plan.Labels(21, Times, Italic, {{A, -67, 20, "a'"}});
}
void SecondSolutionLabels() {
    front.Labels(21, Times, Italic, {{A, 70, -50, "a''"}});
    plan.Labels(21, Times, Italic, {{A, 120, 30, "a'"}});
    front.Labels(15, Times, Regular, {{A, 80, -40, "1"}});
    plan.Labels(15, Times, Regular, {{A, 130, 40, "1"}});
}

// The formula of item 1 and the name of item 2 each at the x the page
// gives it on its row (OwnX): the sign ⊥ two units up.
// clang-format off
const SetLine Page3SetLines[] = {
    {485, 280, BlackText, {{RunFont::Body, 0, "Из точки"}, {RunFont::Italic, 5, "A"}, {RunFont::Body, 5, "опустить перпендикуляр"}}},
    {485, 303, BlackText, {{RunFont::Body, 0, "на"}, OwnX(507, RunFont::Italic, 0, "f"), OwnX(514, RunFont::Body, 0, ":"),
                           OwnX(526, RunFont::Italic, 0, "A''B''"), OwnX(575, RunFont::Symbol, 0, "^", -2),
                           OwnX(598, RunFont::Italic, 0, "f''  =>  A'B'")}},
    {485, 358, BlackText, {{RunFont::Body, 0, "ника найти"}, OwnX(577, RunFont::Italic, 0, "|Af| = |AB|")}},
    {485, 413, BlackText, {{RunFont::Italic, 0, "R = 2 |AB|"}, {RunFont::Body, 5, "с центром в точке"}, {RunFont::Italic, 5, "A."}}},
    {485, 491, BlackText, {{RunFont::Body, 0, "проецирующую плоскость через"}, {RunFont::Italic, 5, "f."}}},
};
// clang-format on
// Each page opens with its heading (or its items' numbers) in blue; the
// text follows in black at the body height, which later labels read.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = BlackRings,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.20", Page1);

const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .runStyle = BlackRings,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.20", Page2);

const PageBlock Page3Text[] = {
    {PageBody, BlackText, Page3Lines},
};
const PageDescription Page3 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page3Items,
                               .blocks = Page3Text,
                               .setsTextFontHeight = true,
                               .runStyle = Page3Fonts,
                               .setLines = Page3SetLines};
MORLIN_PAGE("4.20", Page3);

}  // namespace

void Text4_20Page1() { PrintPage(Page1); }

void Text4_20Page2() {
    if (TextHidden) return;
    RuleToRightEdge(460, 103);
    PrintPage(Page2);
}

void Text4_20Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   4.20  Прямая  под  углом  к  фронтали");
    Construct();
    GivenLineAndA();
    Text4_20Page1();
}

// B'' is marked a unit right of and below its point.
Pt BFrontMark() { return front.Stored(B) + Pt{1, 1}; }

void FootBOnFrontal() {
    const double f = SlopeF();
    front.RightAngleSign(CornersAlong(front.Stored(B), {f, -1}, {-1 / f, -1}, 13, {.dotDx = 1}), 2);
    front.Line(ThickPen(Teal), A, B);
    front.Dot(A, DarkBlue);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFrontMark()});
    front.Labels(21, Times, Italic, {{B, 4, 0, "B''"}});
}

void PerpendicularOnPlan() {
    plan.Line(ThickPen(Teal), A, B);
    TwoViewLink(LinkPen, front, plan, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFrontMark()});
    plan.Labels(21, Times, Italic, {{B, 4, 2, "B'"}});
}

void LinkOfBGoes() {
    TwoViewLink(ThinPen(White), front, plan, B);
    // The erased link crossed the axis: close the gap.
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFrontMark()});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void DepthDifferenceOfAAndF() {
    const double legX = P[B].x + 30;
    plan.Line(LinkPen, plan.Stored(A), Pt{legX, P[A].y});
    plan.Line(ThickPen(Magenta), Pt{legX, P[F1].y}, Pt{legX, P[A].y});
    plan.Dot(A, DarkBlue);
    Select(ThinPen(Black));
    plan.TriangleSign(Pt{P[B].x + 36, P[F1].y - 20}, 10);
    plan.Labels(21, Times, Italic, {{Pt{P[B].x, P[F1].y}, 51, -34, "y"}});
}

void DepthLeg() {
    front.Line(ThickPen(Magenta), B, W);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFrontMark()});
    Select(ThinPen(Magenta));
    plan.Line(ThinPen(Magenta), Pt{P[B].x + 24, P[F1].y - 33}, Pt{P[B].x + 36, P[F1].y - 37});
    const Pt legMiddle = Midpoint(front.Stored(B), front.Stored(W));
    front.Line(ThinPen(Magenta), legMiddle + Pt{-6, -3}, legMiddle + Pt{6, 3});
}

void DistanceToTheFrontal() {
    front.Line(ThickPen(Red), A, W);
    front.Dot(A, DarkBlue);
    // The leader keeps its lengths fixed on the screen at every window size.
    const Pt middle = Midpoint(front.Stored(A), front.Stored(W));
    Select(ThinPen(Black));
    LineBetweenViews(front, middle, MovedOnScreen(front, {-20, -50}), middle);
    MovedOnScreen(front, {-55, -50}).PathTo(middle);
    front.Labels(19, Times, Italic, {{middle, -54, -72, "|Af|"}});
}

void SphereOfRadiusR() {
    const double r = SphereRadius();
    Select(ThickPen(Red));
    front.Arc(ThickPen(Red), front.Stored(A), r, 0.1, -0.1, SecondToFirst);
    plan.Arc(ThickPen(Red), plan.Stored(A), r + 1, 0.1, -0.1, SecondToFirst);
    const Pt offset = {std::cos(Radians(50)) * r, std::sin(Radians(50)) * r};
    for (double y : {P[A].z, P[A].y}) {
        const Pt p = Pt{P[A].x, y} + offset;
        Select(ThinPen(Black));
        front.Path(ThinPen(Black), {p, p + Pt{20, 30}, p + Pt{40, 30}});
        front.Labels(21, Times, Italic, {{p, 25, 8, "R"}});
    }
}

void ProjectingPlaneThroughF() {
    plan.Line(ThickPen(Olive), Pt{0, P[F1].y}, Pt{400, P[F1].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, B});
    plan.Labels(16, Times, Regular, {{P1, 3, 4, "1'"}});
}

// The link of the section's centre, a unit right of 1' and 1'', in pen.
void CentreLink(Pen pen) { plan.Line(pen, plan.Stored(P1) + Pt{1, 0}, front.Stored(P1) + Pt{1, 0}); }

void CentreOfTheSection() {
    front.Line(DashDotPen(Black), Pt{0, P[A].z}, Pt{405, P[A].z});
    CentreLink(LinkPen);
    front.Path(ThinPen(Black), {front.Stored(P1), front.Stored(P1) + Pt{25, 25}, front.Stored(P1) + Pt{50, 25}});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    front.Labels(16, Times, Regular, {{P1, 27, 8, "1''"}});
}

void SectionCircle() {
    Select(ThickPen(Olive));
    front.Arc(ThickPen(Olive), front.Stored(A), SectionRadius(), 0, std::tan(17 * Pi / 9), SecondToFirst);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
}

void PointsLKOnFrontal() {
    front.Dot(L, Red);
    front.Dot(K, Red);
    front.Labels(20, Times, Italic, {{L, 15, -12, "L''"}, {K, 6, -4, "K''"}});
}

void LinkOfTheCentreGoes() {
    CentreLink(ThinPen(White));
    RedrawCrossed(true);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    front.Dot(L, Red);
    front.Dot(K, Red);
}

void PointsLKOnPlan() {
    TwoViewLink(LinkPen, front, plan, L);
    TwoViewLink(LinkPen, front, plan, K);
    plan.Dot(L, Red);
    plan.Dot(K, Red);
    front.Dot(L, Red);
    front.Dot(K, Red);
    plan.Labels(20, Times, Italic, {{L, -12, 2, "L'"}, {K, -22, 3, "K'"}});
}

void LinksOfLKGo() {
    TwoViewLink(ThinPen(White), front, plan, L);
    TwoViewLink(ThinPen(White), front, plan, K);
    RedrawCrossed(true);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dot(L, Red);
    plan.Dot(K, Red);
    front.Dot(L, Red);
    front.Dot(K, Red);
}

void FirstSolutionLine() {
    FirstSolution();
    FirstSolutionLabels();
}

void SecondSolutionLine() {
    SecondSolution();
    SecondSolutionLabels();
}

void BothSolutions() {
    ClearUpToPage(AxisRight, 0);
    GivenLineAndA();
    FirstSolution();
    SecondSolution();
    FirstSolutionLabels();
    SecondSolutionLabels();
    front.Labels(20, Times, Italic, {{L, -2, 3, "L''"}, {K, 5, -4, "K''"}});
    plan.Labels(20, Times, Italic, {{L, -12, 2, "L'"}, {K, -2, 3, "K'"}});
}

const StepRoutine Steps[] = {Given,
                             Text4_20Page2,
                             Text4_20Page3,
                             FootBOnFrontal,
                             PerpendicularOnPlan,
                             LinkOfBGoes,
                             DepthDifferenceOfAAndF,
                             DepthLeg,
                             DistanceToTheFrontal,
                             SphereOfRadiusR,
                             ProjectingPlaneThroughF,
                             CentreOfTheSection,
                             SectionCircle,
                             PointsLKOnFrontal,
                             LinkOfTheCentreGoes,
                             PointsLKOnPlan,
                             LinksOfLKGo,
                             FirstSolutionLine,
                             SecondSolutionLine,
                             BothSolutions};

}  // namespace

void Illustration4_20() { RunStep(Steps); }

// Illustration 4.2: an angle and its orthogonal projection.  A spatial
// picture of the angle ACB whose sides end in the plane П, its projection
// AC'B and the inclinations of the sides (the steps from AngleInSpace to
// Consequences, with the pages deriving the relation of the two angles and
// its consequences); then two two-view drawings of a line a meeting a
// frontal f at an oblique and at a right angle; the last step adds the last
// consequence.
#include <algorithm>

#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The spatial picture, in design units of its plane: the vertex C, its
// projection C' and the ends A, B of the angle's sides in П; the plane's
// corners, its left edge first at x 100 (near) and 10 (far), then cut back
// to x 420 beside the page's formula.
constexpr Pt GivenC = {370, 150}, GivenCPrime = {370, 370}, GivenA = {100, 390}, GivenB = {230, 460};
constexpr double PlaneNearY = 500, PlaneFarY = 350, PlaneNearRightX = 570, PlaneFarRightX = 435;
struct PlaneLeftEdge {
    double nearX, farX;
};
constexpr PlaneLeftEdge WholePlaneLeft = {100, 10}, CutPlaneLeft = {420, 420};
// The axis of the two-view drawings; in each, the frontal f (its ends in the
// front view, its top view at a given y) with the vertex on it at a given
// x.  In the first the line a ends at a given point; in the second a is
// square to f'' and ends at a given x and plan y.
constexpr double AxisY = 280;
struct GivenFrontal {
    Pt start, end;
    double planY, vertexX;
};
constexpr GivenFrontal ObliqueFrontal = {{50, 210}, {150, 80}, 360, 110};
constexpr Pt3 ObliqueLineAEnd = {80, AxisY + 180, AxisY - 220};
constexpr GivenFrontal RightFrontal = {{210, 200}, {390, 120}, 340, 310};
constexpr double RightLineAEndX = 260, RightLineAEndPlanY = 460;
// The marks set at design places of their own: the rule under the first
// page, the plane's name П in the picture, the degree ring after "> 90"
// of the relation above the axis, and the sign of perpendicularity between
// a and f there (of size PerpSignSize).
constexpr Pt Page1RuleFrom = {564, 100}, Page1RuleTo = {733, 100}, PlaneNameAt = {550, 505};
constexpr Pt DegreeRingAt = {181, AxisY - 43}, PerpSignAt = {307, AxisY - 75};
constexpr double PerpSignSize = 14;

// The spatial picture's points and the plane's corners, whole and cut
// back.
namespace Space {
enum : int { C, CPrime, A, B, SingleCount };
constexpr PointFamily WholePlane{SingleCount, 4}, CutPlane{WholePlane.End(), 4};
PointTable<CutPlane.End()> P;
}  // namespace Space
// Each two-view drawing: the frontal f from FStart to FEnd, the vertex on
// it and the far end of the line a ((x, y) the top view, (x, z) the front
// view).
namespace TwoView {
enum : int { FStart, FEnd, Vertex, LineAEnd, PointCount };
}
PointTable<TwoView::PointCount> ObliquePoints, RightPoints;
const View picture(DesignUnits, Space::P, Projection::Plan);
const View obliqueFront(DesignUnits, ObliquePoints, Projection::Front),
    obliquePlan(DesignUnits, ObliquePoints, Projection::Plan), rightFront(DesignUnits, RightPoints, Projection::Front),
    rightPlan(DesignUnits, RightPoints, Projection::Plan);

// The slopes of the sides CA, CB and of their projections C'A, C'B; the
// slope of f'' in a two-view drawing.
double SlopeCA() { return picture.Slope(Space::C, Space::A); }
double SlopeCB() { return picture.Slope(Space::C, Space::B); }
double SlopeCPrimeA() { return picture.Slope(Space::CPrime, Space::A); }
double SlopeCPrimeB() { return picture.Slope(Space::CPrime, Space::B); }
double SlopeOfFFront(const View& front) { return front.Slope(TwoView::FStart, TwoView::FEnd); }

// -------------------------------------------------------------- construction
// The plane's corners from its left edge.
void PlaneCorners(PointFamily corners, PlaneLeftEdge left) {
    picture.Set(corners(0), left.nearX, PlaneNearY);
    picture.Set(corners(1), PlaneNearRightX, PlaneNearY);
    picture.Set(corners(2), PlaneFarRightX, PlaneFarY);
    picture.Set(corners(3), left.farX, PlaneFarY);
}
// A given two-view drawing's frontal f and the vertex on it.
void Frontal(const View& front, const View& plan, const GivenFrontal& f) {
    using namespace TwoView;
    front.Set(FStart, f.start);
    front.Set(FEnd, f.end);
    plan.Set(FStart, f.start.x, f.planY);
    plan.Set(FEnd, f.end.x, f.planY);
    front.Set(Vertex, f.vertexX, f.start.y + (f.vertexX - f.start.x) * SlopeOfFFront(front));
    plan.Set(Vertex, f.vertexX, f.planY);
}
void Construct() {
    using namespace Space;
    picture.Set(C, GivenC);
    picture.Set(CPrime, GivenCPrime);
    picture.Set(A, GivenA);
    picture.Set(B, GivenB);
    PlaneCorners(WholePlane, WholePlaneLeft);
    PlaneCorners(CutPlane, CutPlaneLeft);
    Frontal(obliqueFront, obliquePlan, ObliqueFrontal);
    ObliquePoints[TwoView::LineAEnd] = ObliqueLineAEnd;
    Frontal(rightFront, rightPlan, RightFrontal);
    {
        using namespace TwoView;
        PointTable<PointCount>& P = RightPoints;
        P[LineAEnd].x = RightLineAEndX;
        rightFront.PointAtX(LineAEnd, Vertex, -1 / SlopeOfFFront(rightFront), P[LineAEnd].x);
        P[LineAEnd].y = RightLineAEndPlanY;
    }
}

// ------------------------------------------------------------------- steps
// The plane's outline through its corners.
void PlaneOutline(PointFamily corners) { picture.Polygon({corners(0), corners(1), corners(2), corners(3)}); }

// The frontal f and the line a of a two-view drawing in both views, with
// their names.
void LinesOfDrawing(const View& front, const View& plan) {
    using namespace TwoView;
    Select(ThickPen(DarkBlue));
    front.Line(ThickPen(DarkBlue), FStart, FEnd);
    plan.Line(ThickPen(DarkBlue), FStart, FEnd);
    front.Line(ThickPen(DarkBlue), Vertex, LineAEnd);
    plan.Line(ThickPen(DarkBlue), Vertex, LineAEnd);
    front.Labels(20, Times, Italic, {{front.Stored(FStart), -17, -20, "f''"}, {plan.Stored(FStart), -10, -22, "f'"}});
    front.Labels(22, Times, Italic, {{front.Stored(LineAEnd), -17, -20, "a''"}, {plan.Stored(LineAEnd), -10, 3, "a'"}});
}

// theta with its primes and subscript at a point plus the offsets.
struct Theta {
    double qx, qy;
    const char* primes;
    double px, py;
    const char* index;
    double ix, iy;
};
void DrawTheta(Pt p, const Theta& t) {
    picture.Labels(24, Symbol, Italic, {{p, t.qx, t.qy, "q"}});
    if (t.primes) picture.Labels(22, Times, Italic, {{p, t.px, t.py, t.primes}});
    picture.Labels(15, Times, Regular, {{p, t.ix, t.iy, t.index}});
}


// The degree ring of a relation's number: one unit after the ink of the
// number, its centre 7 units below the row's top.
constexpr double RingRadius = 3;

const TextLine Page1Lines[] = {
    {460, 30, "Угол и его ортогональная проекция  свя-"},
    {430, 53, "заны между собой соотношением"},
};
// The relation cos φ' = (cos φ - sin α sin β) / (cos α cos β): each Greek
// letter two units after the ink of its function, the prime one unit after
// its φ, each function a blank after the letter before it.
constexpr SetFont Page1Words = SetFont(FixedHeight(23), Times, Regular);
constexpr SetFont Page1Greek = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page1Formula[] = {
    {480, 90, BlackText, {{Page1Words, 0, "cos"}, {Page1Greek, 2, "j", -2}, {Page1Words, 1, "'  ="}}},
    {568, 78, BlackText, {{Page1Words, 0, "cos"}, {Page1Greek, 2, "j", -2}, {Page1Words, 8, "−  sin"},
                          {Page1Greek, 2, "a", -1}, {Page1Words, 5, "sin"}, {Page1Greek, 2, "b", -2}}},
    {600, 98, BlackText, {{Page1Words, 0, "cos"}, {Page1Greek, 2, "a", -1}, {Page1Words, 5, "cos"},
                          {Page1Greek, 2, "b", -1}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setLines = Page1Formula};
MORLIN_PAGE("4.2", Page1);

const TextLine Page2Lines[] = {
    {460, 124, "Действительно, из теоремы косинусов"},
    {430, 250, "а из треугольников ACC' и BCC':"},
    {475, 328, "Комбинируя эти выражения, получаем"},
    {460, 349, "формулу (1)."},
};
// The two laws of cosines in blue and red, the sides in black: each square
// one unit after the ink of its length, raised three units; each Greek
// letter two units after its function, a comma or prime after it one unit;
// the equals signs of the laws at their own x under one another.
constexpr SetFont Formula = SetFont(HeightAbove165(22, 21), Times, Regular);
constexpr SetFont Square = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Greek = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page2Formulas[] = {
    {450, 150, BlueText, {{Formula, 0, "|AB|"}, {Square, 1, "2", -3}, OwnX(508, Formula, 5, "= |AC|"),
                          {Square, 1, "2", -3}, {Formula, 5, "+ |BC|"}, {Square, 1, "2", -3},
                          {Formula, 5, "−"}}},
    {580, 175, BlueText, {{Formula, 0, "− 2 |AC| |BC| cos"}, {Greek, 2, "j", -5}}},
    {450, 200, RedText, {{Formula, 0, "|AB|"}, {Square, 1, "2", -3}, OwnX(508, Formula, 5, "= |A'C'|"),
                         {Square, 1, "2", -3}, {Formula, 5, "+ |B'C'|"}, {Square, 1, "2", -3},
                         {Formula, 5, "−"}}},
    {580, 225, RedText, {{Formula, 0, "− 2 |A'C'| |B'C'| cos"}, {Greek, 2, "j", -5}, {Formula, 1, "',"}}},
    {430, 275, BlackText, {{Formula, 0, "|AC| = |CC'| / sin"}, {Greek, 2, "a", -3},
                           {Formula, 1, ", |BC| = |CC'| / sin"}, {Greek, 2, "b", -4}}},
    {430, 303, BlackText, {{Formula, 0, "|A'C'| = |CC'| ctg"}, {Greek, 2, "a", -3},
                           {Formula, 1, ", |B'C'| = |CC'| ctg"}, {Greek, 2, "b", -4}}},
};
// clang-format on
// The number of the relation on page 1, printed with its proof.
const TextLine Page2Number[] = {{760, 90, "(1)"}};
const PageBlock Page2Blocks[] = {{HeightAbove165(22, 21), BlackText, Page2Number}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .blocks = Page2Blocks,
                               .setLines = Page2Formulas};
MORLIN_PAGE("4.2", Page2);

const TextLine Page3Lines[] = {
    {462, 156, "Если  ни  одна  из  сторон  прямого"},
    {462, 179, "угла  не  параллельна  плоскости  про-"},
    {462, 202, "екций,  то  он  проецируется  тупым."},
    {462, 228, "Если  одна  из  сторон  угла  парал-"},
};
// Page 3: its title, the numbers of the two statements in the title's font,
// the statements; "α = 0" in the Symbol face follows the ink of "(т.е." with
// the line's word space of two blanks (8 units), the bracket after it
// touches it (one unit clear).  The three relations below: the left side,
// its degree ring a unit after the number's ink, then the arrow, the
// projected angle φ with its prime and the right side three units lower,
// each at its own place or, where the glyphs before it ink further, four
// units clear of them (the arrow four units clear of the ring: eleven after
// the number, past the ring's unit and diameter).
constexpr SetFont Statement = SetFont(FixedHeight(21), Times, Regular);
constexpr SetRun RelationRing = RingAfterNumber(RingFill::White, 1 + RingRadius, 7);
// clang-format off
const SetLine Page3Relations[] = {
    {462, 251, BlackText, {{Statement, 0, "лельна  плоскости  (т.е."},
                           {SetFont(FixedHeight(23), Symbol, Regular), 8, "a = 0", -3}, {Statement, 1, "), то:"}}},
    {540, 279, BlackText, {{Greek, 0, "j > 90"}, RelationRing, OwnX(615, Statement, 11, "=>", 3),
                           OwnX(650, Greek, 4, "j", 3), {Statement, 1, "'", 3}, OwnX(677, Greek, 4, ">  j", 3)}},
    {540, 314, BlackText, {{Greek, 0, "j < 90"}, RelationRing, OwnX(615, Statement, 11, "=>", 3),
                           OwnX(650, Greek, 4, "j", 3), {Statement, 1, "'", 3}, OwnX(677, Greek, 4, "<  j", 3)}},
    {540, 349, BlackText, {{Greek, 0, "j = 90"}, RelationRing, OwnX(608, Statement, 11, "<=>", 3),
                           OwnX(650, Greek, 4, "j", 3), {Statement, 1, "'", 3}, OwnX(677, Greek, 4, "= 90", 3),
                           RelationRing}},
};
// clang-format on
const TextLine Page3Numbers[] = {{440, 153, "1."}, {440, 225, "2."}};
const PageBlock Page3Text[] = {{.height = FixedHeight(21), .colour = BlackText, .lines = Page3Lines}};
const PageDescription Page3 = {.height = FixedHeight(24),
                               .colour = BlackText,
                               .lines = Page3Numbers,
                               .style = Bold,
                               .title = {430, 127, "Следствия", 24, 0},
                               .blocks = Page3Text,
                               .setLines = Page3Relations};
MORLIN_PAGE("4.2", Page3);

const TextLine Page4Lines[] = {
    {465, 383, "Прямая  перпендикулярна  горизонтали"},
    {462, 429, "горизонтальная  проекция  прямой  пер-"},
    {462, 452, "пендикулярна  проекции  горизонтали:"},
    {462, 500, "Аналогично  и  для  фронтали:"},
};
// The relations "a ⊥ h", "a' ⊥ h'" and "a ⊥ f <=> a'' ⊥ f''": the letters
// in italic, each sign of the perpendicular three units after the ink of
// the letter before it and the letter after it four units after the sign.
constexpr SetFont Letter = SetFont(FixedHeight(24), Times, Italic);
constexpr SetRun Perpendicular = SignRun(SignShape::Perpendicular, 3, 14, 17);
// clang-format off
const SetLine Page4Relations[] = {
    {462, 404, BlackText, {{Letter, 0, "a"}, Perpendicular, {Letter, 4, "h"},
                           {RunFont::Body, 8, "тогда  и  только  тогда,  когда", 2}}},
    {462, 473, BlackText, {{RunFont::Body, 0, "т.е.", 2}, OwnX(493, Letter, 8, "a'"), Perpendicular,
                           {Letter, 4, "h'."}}},
    {582, 520, BlackText, {{Letter, 0, "a"}, Perpendicular, {Letter, 4, "f  <=>", 3},
                           OwnX(680, Letter, 8, "a''"), Perpendicular, {Letter, 4, "f''.", 3}}},
};
// clang-format on
const PageDescription Page4 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .title = {440, 380, "3.", 24, 0},
                               .setLines = Page4Relations};
MORLIN_PAGE("4.2", Page4);

}  // namespace

void Text4_2Page1() {
    if (!PrintPage(Page1)) return;
    picture.Line(ThinPen(Black), Page1RuleFrom, Page1RuleTo);
}

void Text4_2Page2() {
    // The formulas' height is the one later labels read.
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(HeightAbove165(22, 21).Height());
}

void Text4_2Page3() {
    // The statements' height is the one later labels read.
    if (PrintPage(Page3)) TextFontHeight = static_cast<short>(FixedHeight(21).Height());
}

void Text4_2Page4() { PrintPage(Page4); }

namespace {

// ---------------------------------------------------- spatial picture
// The picture's names: the given angle's, then the projected angle's, set
// once the plane's colours cover the given A and B.
namespace Space {
const TableLabel GivenNames[] = {{C, -5, -22, "C"}, {A, -15, -22, "A"}, {B, -5, 5, "B"}};
const TableLabel GivenAngleName[] = {{C, -40, 30, "j"}};
const TableLabel ProjectedNames[] = {{A, -55, -22, "A' = A"}, {B, -45, 5, "B' = B"}, {CPrime, -5, 5, "C'"}};
const TableLabel ProjectedAngleNames[] = {{CPrime, -60, 2, "j"}, {A, 28, -29, "a"}, {B, 25, -50, "b"}};
// The stroke after the projected angle's j.
const TableLabel ProjectedAnglePrime[] = {{CPrime, -45, 7, "'"}};
}  // namespace Space

void AngleInSpace() {
    using namespace Space;
    SetCaption("   4.2  Ортогональная  проекция  угла");
    Construct();
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    PlaneOutline(WholePlane);
    picture.Line(ThickPen(DarkBlue), C, A);
    picture.Line(ThickPen(DarkBlue), C, B);
    Select(ThinPen(Black));
    picture.Arc(picture.Stored(C), 40, SlopeCA(), SlopeCB(), SecondToSecond);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A, B});
    SelectTextColour(BlackText);
    picture.Labels(22, Times, Italic, GivenNames);
    picture.Labels(24, Symbol, Italic, GivenAngleName);
    picture.Labels(32, Times, Regular, {{Pt{0, 0}, PlaneNameAt.x, PlaneNameAt.y, "П"}});
    Text4_2Page1();
}

void ProjectedAngle() {
    using namespace Space;
    picture.Line(ThickPen(Red), CPrime, A);
    picture.Line(ThickPen(Red), CPrime, B);
    picture.Line(ThinPen(DarkGreen), C, CPrime);
    Select(ThinPen(Black));
    picture.Arc(picture.Stored(CPrime), 40, 15, SlopeCPrimeA(), SlopeCPrimeB(), SecondToSecond);
    picture.Arc(picture.Stored(A), 25, 50, SlopeCPrimeA(), SlopeCA(), FirstToFirst);
    picture.Arc(picture.Stored(B), 25, 50, SlopeCPrimeB(), SlopeCB(), FirstToFirst);
    // The plane's colours cover the old labels A and B.
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    picture.RectangleAbout(picture.Stored(A), -17, -22, -3, -2);
    picture.RectangleAbout(picture.Stored(B), -7, 5, 7, 25);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A, B, CPrime});
    SelectTextColour(BlackText);
    picture.Labels(22, Times, Italic, ProjectedNames);
    picture.Labels(24, Symbol, Italic, ProjectedAngleNames);
    picture.Labels(24, Times, Italic, ProjectedAnglePrime);
    Text4_2Page2();
}

void ProofOfTheRelation() {
    using namespace Space;
    picture.Line(ThickPen(Magenta), A, B);
    picture.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    Text4_2Page2();
}

void Consequences() {
    // From a unit below the formula, whose last beta reaches down to 120.
    WhiteToRightEdge(420, 121, 500);
    WhiteToRightEdge(760, 90, 120);
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    PlaneOutline(Space::CutPlane);
    Text4_2Page3();
}

// ------------------------------------------------ two-view drawings
void ObliqueAngleWithFrontal() {
    using namespace TwoView;
    const View &front = obliqueFront, &plan = obliquePlan;
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PlaneOutline(Space::CutPlane);
    ClearUpToPage(420, 0);
    WhiteToBottomRight(550, 505);
    front.ProjectionAxis(AxisY, 410);
    SelectTextColour(BlackText);
    LinesOfDrawing(front, plan);
    Select(ThinPen(Black));
    const Pt vertexFront = front.Stored(Vertex), vertexPlan = plan.Stored(Vertex), axis = {0, AxisY};
    front.Arc(vertexFront, 12, 12, SlopeOfFFront(front), SlopeOfFFront(front), FirstToSecond);
    plan.Arc(vertexPlan, 12, 12, 0, 0, SecondToFirst);
    DrawTheta(vertexFront, {-40, -20, "''", -26, -21, "2", -27, -6});
    DrawTheta(vertexFront, {-7, -45, "''", 7, -46, "1", 6, -31});
    DrawTheta(vertexPlan, {5, 5, "'", 19, 4, "1", 18, 19});
    DrawTheta(vertexPlan, {-34, 5, "'", -20, 4, "2", -21, 19});
    // theta''2 > theta2 > 90 degrees, above the axis at the left.
    DrawTheta(axis, {60, -50, "''", 74, -49, "2", 73, -36});
    DrawTheta(axis, {107, -50, nullptr, 0, 0, "2", 120, -36});
    front.Labels(22, Times, Italic, {{axis, 90, -47, ">"}, {axis, 135, -47, "> 90"}});
    front.Dots(ThinPen(Black), ColorBrush(White), {DegreeRingAt});
}

void RightAngleWithFrontal() {
    using namespace TwoView;
    const View &front = rightFront, &plan = rightPlan;
    LinesOfDrawing(front, plan);
    Select(ThinPen(Black));
    const Pt vertexFront = front.Stored(Vertex), vertexPlan = plan.Stored(Vertex), axis = {0, AxisY};
    const double f = SlopeOfFFront(front);
    front.Arc(vertexFront, 12, 12, -1 / f, f, FirstToSecond);
    plan.Arc(vertexPlan, 12, 12, 0, plan.Slope(Vertex, LineAEnd), SecondToSecond);
    front.Labels(
        22, Times, Italic,
        {{vertexFront, -26, -21, "''"}, {vertexPlan, -20, 4, "'"}, {axis, 290, -90, "a"}, {axis, 330, -90, "f"}});
    Select(ThinPen(Black));
    front.PerpSign(PerpSignAt, PerpSignSize);
    front.Labels(24, Symbol, Italic, {{vertexFront, -40, -20, "q"}, {vertexPlan, -34, 5, "q"}});
    front.Labels(15, Times, Regular, {{vertexFront, -27, -6, "2"}, {vertexPlan, -21, 19, "2"}});
}

const StepRoutine Steps[] = {AngleInSpace, ProjectedAngle,          ProofOfTheRelation,
                             Consequences, ObliqueAngleWithFrontal, RightAngleWithFrontal,
                             Text4_2Page4};

}  // namespace

void Illustration4_2() { RunStep(Steps); }

// Illustration 5.4: rotation about a level line.  A triangle ABC is turned
// about its horizontal h until its plane is horizontal (the radius of C by
// the right-triangle method, B by the line through C and the fixed point
// 1); then a parallelogram ABCD is turned about its frontal AD until its
// plane is frontal.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>

// The heights of the projection axis in the two examples.
constexpr double TriangleAxisY = 250;
constexpr double ParallelogramAxisY = 340;
// The givens.  Example 1: the triangle, each vertex by its x and its depth
// below and height above the axis; h drawn to HEndX; the paths of B and
// the line through 1 drawn PathPastB1 on past B'1.  Example 2: the
// parallelogram's A and B by their x, the side AD shifted SideShift across
// and rising ParallelogramHeight from the axis, A and D at ADDepth and B and
// C at BCDepth below it; the paths of B and C drawn PathPastTurned past
// their turned places.
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint TriangleA = {50, 100, 140}, TriangleB = {180, 180, 200}, TriangleC = {340, 130, 40};
constexpr Pt3 InTriangleViews(GivenPoint p) { return {p.x, TriangleAxisY + p.depth, TriangleAxisY - p.height}; }
constexpr double HEndX = 360, PathPastB1 = 30;
constexpr double ParallelogramAX = 120, ParallelogramBX = 220, SideShift = 150, ParallelogramHeight = 180;
constexpr double ADDepth = 50, BCDepth = 140, PathPastTurned = 40;
// The figure sets the back of each rotation arrow of example 2 off the
// arrow's line by this much (left and down), as its picture always stood.
constexpr Pt ArrowBackOffset = {-1, 1};
// Example 1's figure: the link of O runs up to O'' from OLinkAbovePlan
// above O'; the leg z stands ZLegPastH right of h'''s end; the triangle
// signs of the two legs z stand at these offsets from h'''s end and from
// the leg's end in the plan.
constexpr double OLinkAbovePlan = 20, ZLegPastH = 20;
constexpr Pt ZSignInFront = {29, 55}, ZSignInPlan = {-36, -17};
// Example 2's figure: the name R of the turn's radius stands on a leader
// from RLeaderAlong of the way along A'B' (in the front, from B''1 toward
// A'') out to a knee and on level to its end: in the plan at B''s depth,
// the knee and the end at x RPlanKneeX and RPlanEndX; in the front
// RFrontLeaderAbove above the axis, at x RFrontKneeX and RFrontEndX.  The
// name stands at RNameOffset from the leader's end.
constexpr double RLeaderAlong = 0.3, RPlanKneeX = 110, RPlanEndX = 85;
constexpr double RFrontLeaderAbove = 20, RFrontKneeX = 50, RFrontEndX = 25;
constexpr Pt RNameOffset = {9, -22};

namespace rotation_about_level_line {
namespace LevelLineTurn {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slope of the horizontal h' (the axis of rotation), and of the line
// through C1' and the fixed point 1'.
static double SlopeH() { return plan.Slope(A, Fixed1); }
static double SlopeC1Through1() { return plan.Slope(Fixed1, C1); }
// The triangle; h through A meets BC at the fixed point 1; C turns about
// O, its foot on h, by the radius found from the right triangle on O'C'
// and the height difference z; B turns to where the line C1'1' meets its
// path across h.
static void Construct() {
    P[A] = InTriangleViews(TriangleA);
    P[B] = InTriangleViews(TriangleB);
    P[C] = InTriangleViews(TriangleC);
    P[HEnd].x = HEndX;
    front.Set(Fixed1, PointAtY(front.Stored(B), front.Slope(B, C), P[A].z));
    // The horizontal h and the points on it stand at A's height.
    for (int i : {HEnd, Fixed1, O, C1, B1}) P[i].z = P[A].z;
    plan.PointAtX(Fixed1, B, plan.Slope(B, C), P[Fixed1].x);
    const double slopeH = SlopeH();
    plan.PointAtX(HEnd, A, slopeH, P[HEnd].x);
    plan.Meet(O, C, -1 / slopeH, A, slopeH);
    plan.Set(ZLegEnd, plan.Stored(C) + SlopeVector(slopeH, P[C].z - P[A].z));
    plan.Set(C1, plan.Stored(O) + SlopeVector(-1 / slopeH, Distance(plan, ZLegEnd, O)));
    plan.Meet(B1, C1, SlopeC1Through1(), B, -1 / slopeH);
    plan.Meet(BFootOnH, A, slopeH, B, -1 / slopeH);
    plan.Set(BPathEnd, plan.Stored(B1) - SlopeVector(-1 / slopeH, PathPastB1));
    plan.Set(LineThrough1End, plan.Stored(B1) - SlopeVector(SlopeC1Through1(), PathPastB1));
    plan.Meet(ACMeetsB1C1, A, plan.Slope(A, C), C1, plan.Slope(B1, C1));
}
}  // namespace LevelLineTurn
namespace FrontalTurn {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slope of the frontal A''D'' (the axis of rotation), and the radius
// of the turn of B and C: the true length of AB, whose front view is level
// (A and B stand on the axis), so that its plan shows it true.
static double SlopeAxisF() { return front.Slope(A, D); }
static double TurnRadius() { return Distance(plan, A, B); }
// The parallelogram; B and C turn about AD, each along the normal to A''D''
// through it, to where the circle of radius |AB| about A'' or D'' meets it;
// the leaders of the name R in both views.
static void Construct() {
    const double top = ParallelogramAxisY - ParallelogramHeight;
    P[A].x = ParallelogramAX;
    P[B].x = ParallelogramBX;
    P[C].x = P[B].x + SideShift;
    P[D].x = P[A].x + SideShift;
    P[A].y = P[D].y = ParallelogramAxisY + ADDepth;
    P[B].y = P[C].y = ParallelogramAxisY + BCDepth;
    P[A].z = P[B].z = ParallelogramAxisY;
    P[C].z = P[D].z = top;
    const double slopeAxis = SlopeAxisF();
    front.Set(B1, LineMeetsCircle(front.Stored(A), TurnRadius(), front.Stored(B), -1 / slopeAxis).a);
    front.Set(C1, LineMeetsCircle(front.Stored(D), TurnRadius(), front.Stored(C), -1 / slopeAxis).a);
    const Pt normal = SlopeVector(-1 / slopeAxis, PathPastTurned);
    front.Set(BPathEnd, front.Stored(B1) - normal);
    front.Set(CPathEnd, front.Stored(C1) - normal);
    front.Meet(BFootOnAxis, A, slopeAxis, B, -1 / slopeAxis);
    plan.Set(RPlanFoot, PointAt(plan.Stored(A), plan.Stored(B), RLeaderAlong));
    plan.Set(RPlanKnee, Pt{RPlanKneeX, P[B].y});
    plan.Set(RPlanEnd, Pt{RPlanEndX, P[B].y});
    front.Set(RFrontFoot, PointAt(front.Stored(B1), front.Stored(A), RLeaderAlong));
    front.Set(RFrontKnee, Pt{RFrontKneeX, ParallelogramAxisY - RFrontLeaderAbove});
    front.Set(RFrontEnd, Pt{RFrontEndX, ParallelogramAxisY - RFrontLeaderAbove});
}
}  // namespace FrontalTurn
}  // namespace rotation_about_level_line

using namespace rotation_about_level_line;

namespace {

constexpr Pen FacePen = ThickPen(DarkBlue);
constexpr Pen AxisLinePen = ThickPen(Red);

// The arcs of example 2 start upright over A'' and D'' and end where the
// ray to the point ArcEndBelowB1 below B''1 (a length fixed on the screen)
// leaves A''.
constexpr double ArcStartSlope = 1000;
constexpr ScreenLength ArcEndBelowB1{60};
double ArcEndSlope() {
    using namespace FrontalTurn;
    return Slope(front.Stored(A), front.Stored(B1) + Pt{0, DesignHeightOf(front, ArcEndBelowB1)});
}

// A face through entries of a view, outlined in pen and filled in brush.
void Face(const View& view, Pen pen, Brush brush, std::initializer_list<int> corners) {
    Select(pen);
    Select(brush);
    view.Polygon(corners);
}

// The right-angle sign at p between the rays toward q1 and q2 (points of a
// view): 13-unit vectors a and b along them, strokes P+a -> P+a+b -> P+b and
// a dot at the middle of the square moved dotDx units right.
RightAngleCorners CornersTowards(const View& view, int p, int q1, int q2, double dotDx) {
    const Pt at = view.Stored(p), toQ1 = view.Stored(q1) - at, toQ2 = view.Stored(q2) - at;
    const Pt a = 13 * toQ1 / Distance(toQ1, {0, 0}), b = 13 * toQ2 / Distance(toQ2, {0, 0});
    return {at + a, at + a + b, at + b, at + (a + b) / 2 + Pt{dotDx, 0}};
}

// Labels of the given projections of example 1 (the given and the final
// picture).
const LabelInView Example1Names[] = {{&LevelLineTurn::plan, {LevelLineTurn::A, -23, -13, "A'"}},
                                     {&LevelLineTurn::plan, {LevelLineTurn::B, -25, -4, "B'"}},
                                     {&LevelLineTurn::plan, {LevelLineTurn::C, 12, -17, "C'"}},
                                     {&LevelLineTurn::front, {LevelLineTurn::A, -25, -15, "A''"}},
                                     {&LevelLineTurn::front, {LevelLineTurn::B, -25, -22, "B''"}},
                                     {&LevelLineTurn::front, {LevelLineTurn::C, 0, 5, "C''"}}};
void Example1Labels() { LabelsInViews(21, Times, Italic, Example1Names); }
// The names of example 2's parallelogram in both views: as given, and as
// the answer sets them beside the turned B''1 and C''1.
const LabelInView ParallelogramNames[] = {
    {&FrontalTurn::front, {FrontalTurn::A, 15, -22, "A''"}}, {&FrontalTurn::front, {FrontalTurn::B, 12, -15, "B''"}},
    {&FrontalTurn::front, {FrontalTurn::C, 5, -22, "C''"}},  {&FrontalTurn::front, {FrontalTurn::D, 5, -22, "D''"}},
    {&FrontalTurn::plan, {FrontalTurn::A, 5, -22, "A'"}},    {&FrontalTurn::plan, {FrontalTurn::B, 5, 5, "B'"}},
    {&FrontalTurn::plan, {FrontalTurn::C, 4, 4, "C'"}},      {&FrontalTurn::plan, {FrontalTurn::D, -5, -22, "D'"}}};
const LabelInView AnswerNames[] = {{&FrontalTurn::front, {FrontalTurn::A, 17, -22, "A''"}},
                                   {&FrontalTurn::front, {FrontalTurn::B, 15, -15, "B''"}},
                                   {&FrontalTurn::front, {FrontalTurn::C, 5, -20, "C''"}},
                                   {&FrontalTurn::front, {FrontalTurn::D, 5, -22, "D''"}},
                                   {&FrontalTurn::plan, {FrontalTurn::A, 5, -22, "A'"}},
                                   {&FrontalTurn::plan, {FrontalTurn::B, 5, 5, "B'"}},
                                   {&FrontalTurn::plan, {FrontalTurn::C, 4, 4, "C'"}},
                                   {&FrontalTurn::plan, {FrontalTurn::D, -5, -22, "D'"}},
                                   {&FrontalTurn::front, {FrontalTurn::B1, -17, -28, "B''"}},
                                   {&FrontalTurn::front, {FrontalTurn::C1, -8, -25, "C''"}}};

// The arrowhead on the rotation line from a to its far end b (front views)
// of example 2, tip at the middle.
void RotationArrow(int a, int b) {
    using namespace FrontalTurn;
    const Pt middle = Midpoint(front.Stored(a), front.Stored(b));
    const Pt across = SlopeVector(-1 / SlopeAxisF(), 1), along = SlopeVector(SlopeAxisF(), 1);
    const Pt p = middle + 15 * across;
    front.Path(ThinPen(Red), {p - 3 * along + ArrowBackOffset, middle, p + 5 * along});
}
// The equal-length tick across the middle of the segment a-b of a view, 10
// units to either side and dy up and down, in ThinPen(Black).
void MidTick(const View& view, int a, int b, double dy) {
    const Pt middle = Midpoint(view.Stored(a), view.Stored(b));
    view.Line(ThinPen(Black), middle + Pt{-10, dy}, middle + Pt{10, -dy});
}
void Example2Ticks() {
    using namespace FrontalTurn;
    MidTick(front, A, B1, 2);
    MidTick(front, D, C1, 2);
}
void Parallelograms() {
    using namespace FrontalTurn;
    Face(front, FacePen, PlaneQuadBrush, {A, B, C, D});
    Face(plan, FacePen, PlaneQuadBrush, {A, D, C, B});
}

// ------------------------------------------------------------- text pages
const TextLine Opening[] = {
    {465, 15, "Вращением  вокруг  линии  уровня"},
    {445, 38, "плоскость  общего  положения  можно"},
    {445, 61, "перевести  в  положение  плоскости"},
    {445, 84, "уровня  одним  преобразованием."},
};
const TextLine Page1Lines[] = {{465, 107, "Здесь  треугольник  ABC  повёрнут"}};
// The sign, the words, the subscript and the full stop follow the words
// before them.
// clang-format off
const SetLine Page1SetLines[] = {
    {445, 130, BlackText, {{RunFont::Body, 0, "вокруг горизонтали h"},
                           {SetFont(FixedHeight(22), Symbol, Regular), 5, "М", -2},
                           {RunFont::Body, 5, "ABC так, чтобы"}}},
    {445, 153, BlackText, {{RunFont::Body, 0, "плоскость ABC"},
                           {RunFont::Body, 5, "стала параллельна П"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "1", 8},
                           {RunFont::Body, 1, "."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {460, 176, "Точки  оси  вращения  h  неподвижны,"},     {445, 199, "остальные  точки  перемещаются  по  ок-"},
    {445, 222, "ружностям,  лежащим  в  плоскостях,"},      {445, 245, "которые  к  оси  вращения  перпенди-"},
    {445, 291, "ны  как  отрезки,  перпендикулярные  h'."},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 268, BlackText, {{RunFont::Body, 0, "кулярны h. На  П"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "1", 8},
                           {RunFont::Body, 5, "эти окружности  вид-"}}},
};
// clang-format on

const TextLine Page3Lines[] = {
    {460, 314, "Для  точки  C  центр  окружности  –"},
    {445, 337, "точка  (O', O''),  радиус  R  найден"},
    {445, 360, "способом  прямоугольного  треуголь-"},
    {445, 383, "ника.  Новое  положение  точки  C'"},
    {445, 406, "после  поворота  определяем,  ис-"},
    {445, 429, "ходим из того, что  |O'C'| = |OC| = R,"},
    {465, 475, "точки  B'  получаем,  учитывая,  что"},
    {445, 498, "она  перемещается  перпендикулярно  h',"},
    {445, 521, "а  точка  1'  неподвижна."},
};
// clang-format off
const SetLine Page3SetLines[] = {
    {445, 452, BlackText, {{RunFont::Body, 0, "когда  ABC"},
                           {RunFont::Body, 10, "||  П"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "1", 8},
                           {RunFont::Body, 1, ".  Новое  положение"}}},
};
// clang-format on

const TextLine Page4Lines[] = {
    {465, 110, "Здесь  плоская  фигура  ABCD  по-"},
    {445, 133, "вёрнута  вокруг  фронтали  AD,  чтобы"},
};
// clang-format off
const SetLine Page4SetLines[] = {
    {445, 156, BlackText, {{RunFont::Body, 0, "ABCD"},
                           {RunFont::Body, 5, "стала параллельна П"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "2", 9},
                           {RunFont::Body, 1, "."}}},
};
// clang-format on

const TextLine Page5Lines[] = {
    {465, 179, "При  вращении  точки  B''  и  C''  пере-"},
    {445, 202, "мещаются  перпендикулярно  A''D'',"},
    {445, 225, "а  радиус  вращения  R  точки  B,"},
    {465, 300, "Радиус  R  найден  по  горизонтальной"},
    {445, 323, "проекции  ABCD."},
};
// clang-format off
const SetLine Page5SetLines[] = {
    {445, 248, BlackText, {{RunFont::Body, 0, "когда  ABCD || П"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "2", 9},
                           {RunFont::Body, 1, ", выполняется"}}},
    {500, 275, BlackText, {{RunFont::Body, 0, "R = |AB| = |A'B'| = |A''B''"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "1", 10},
                           {RunFont::Body, 1, "|."}}},
};
// clang-format on

constexpr Banded Body54 = HeightAbove165(22, 21);

// The body of each page in black; the rows with subscripts are set lines:
// a subscript one unit after its letter (or primes), the words and the
// bracket after it after its ink.
const PageDescription Page1 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Opening,
                               .headingColour = BlackText,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
const PageDescription Page3 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
const PageDescription Page4 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Opening,
                               .headingColour = BlackText,
                               .setLines = Page4SetLines};
const PageDescription Page5 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5SetLines};
MORLIN_PAGE("5.4", Page1);
MORLIN_PAGE("5.4", Page2);
MORLIN_PAGE("5.4", Page3);
MORLIN_PAGE("5.4", Page4);
MORLIN_PAGE("5.4", Page5);

}  // namespace

void Text5_4Page1() { PrintPage(Page1); }

void Text5_4Page2() { PrintPage(Page2); }

void Text5_4Page3() { PrintPage(Page3); }

void Text5_4Page4() { PrintPage(Page4); }

void Text5_4Page5() { PrintPage(Page5); }

namespace {

void GivenTriangle() {
    using namespace LevelLineTurn;
    SetCaption("   5.4  Поворот  вокруг  прямой  уровня");
    Construct();
    plan.ProjectionAxis(TriangleAxisY, 395, AxisPen);
    Face(plan, FacePen, CreamBrush, {A, B, C});
    Face(front, FacePen, CreamBrush, {A, B, C});
    for (int i : {A, B, C}) OpenPoint(plan, i);
    for (int i : {A, B, C}) OpenPoint(front, i);
    SelectTextColour(BlackText);
    Example1Labels();
    Text5_4Page1();
}

const LabelInView HorizontalInFrontNames[] = {{&LevelLineTurn::front, {LevelLineTurn::HEnd, -15, -25, "h''"}}};
const LabelInView HorizontalInFrontNumbers[] = {{&LevelLineTurn::front, {LevelLineTurn::Fixed1, 0, -21, "1''"}}};

void HorizontalInFront() {
    using namespace LevelLineTurn;
    front.Line(AxisLinePen, A, HEnd);
    OpenPoint(front, Fixed1);
    OpenPoint(front, A);
    LabelsInViews(21, Times, Italic, HorizontalInFrontNames);
    LabelsInViews(16, Times, Regular, HorizontalInFrontNumbers);
}

const LabelInView HorizontalInPlanNames[] = {{&LevelLineTurn::plan, {LevelLineTurn::HEnd, -15, 5, "h'"}}};
const LabelInView HorizontalInPlanNumbers[] = {{&LevelLineTurn::plan, {LevelLineTurn::Fixed1, -3, 5, "1'"}}};

void HorizontalInPlan() {
    using namespace LevelLineTurn;
    TwoViewLink(LinkPen, front, plan, Fixed1);
    plan.Line(AxisLinePen, A, HEnd);
    OpenPoint(plan, Fixed1);
    OpenPoint(front, Fixed1);
    OpenPoint(plan, A);
    LabelsInViews(21, Times, Italic, HorizontalInPlanNames);
    LabelsInViews(16, Times, Regular, HorizontalInPlanNumbers);
    Text5_4Page2();
}

const LabelInView CentreOfCInPlanNames[] = {{&LevelLineTurn::plan, {LevelLineTurn::O, -15, 5, "O'"}}};

void CentreOfCInPlan() {
    using namespace LevelLineTurn;
    plan.RightAngleSign(CornersTowards(plan, O, C, A, 0), 2);
    plan.Line(AxisLinePen, C, O);
    OpenPoint(plan, O, ThinPen(Red));
    OpenPoint(plan, C);
    LabelsInViews(20, Times, Italic, CentreOfCInPlanNames);
}

const LabelInView CentreOfCInFrontNames[] = {{&LevelLineTurn::front, {LevelLineTurn::O, -32, 3, "O''"}}};

void CentreOfCInFront() {
    using namespace LevelLineTurn;
    plan.Line(LinkPen, plan.Stored(O) - Pt{0, OLinkAbovePlan}, front.Stored(O));
    OpenPoint(front, O, ThinPen(Red));
    LabelsInViews(20, Times, Italic, CentreOfCInFrontNames);
    Text5_4Page3();
}

void RadiusOfCInFront() {
    using namespace LevelLineTurn;
    front.Line(AxisLinePen, C, O);
    OpenPoint(front, O, ThinPen(Red));
    OpenPoint(front, C);
}

const LabelInView HeightDifferenceZNames[] = {{&LevelLineTurn::front, {LevelLineTurn::HEnd, 45, 40, "z"}}};

void HeightDifferenceZ() {
    using namespace LevelLineTurn;
    const double legX = P[HEnd].x + ZLegPastH;
    front.Line(LinkPen, front.Stored(C), Pt{legX, P[C].z});
    front.Line(LinkPen, front.Stored(HEnd), Pt{legX, P[A].z});
    front.Line(ThickPen(DarkGreen), Pt{legX, P[C].z}, Pt{legX, P[A].z});
    OpenPoint(front, C);
    Select(ThinPen(Black));
    front.TriangleSign(front.Stored(HEnd) + ZSignInFront, 10);
    LabelsInViews(22, Times, Italic, HeightDifferenceZNames);
}

const LabelInView RightTriangleLegZNames[] = {{&LevelLineTurn::plan, {LevelLineTurn::ZLegEnd, -20, -32, "z"}}};

void RightTriangleLegZ() {
    using namespace LevelLineTurn;
    plan.Line(ThickPen(DarkGreen), C, ZLegEnd);
    OpenPoint(plan, C);
    plan.RightAngleSign(CornersTowards(plan, C, O, ZLegEnd, 0), 2);
    Select(ThinPen(Black));
    plan.TriangleSign(plan.Stored(ZLegEnd) + ZSignInPlan, 10);
    LabelsInViews(22, Times, Italic, RightTriangleLegZNames);
}

const LabelInView TurnRadiusRNames[] = {{&LevelLineTurn::plan, {LevelLineTurn::ZLegEnd, -45, 15, "R"}}};

void TurnRadiusR() {
    using namespace LevelLineTurn;
    plan.Line(AxisLinePen, O, ZLegEnd);
    OpenPoint(plan, O, ThinPen(Red));
    LabelsInViews(21, Times, Italic, TurnRadiusRNames);
}

const LabelInView TurnedCNames[] = {{&LevelLineTurn::plan, {LevelLineTurn::C1, -5, -25, "C'"}}};

void TurnedC() {
    using namespace LevelLineTurn;
    const double radiusC = Distance(plan, ZLegEnd, O);
    const double slopeOC = plan.Slope(O, ZLegEnd);
    const double slopeOC1 = plan.Slope(O, C1);
    plan.Line(AxisLinePen, O, C1);
    OpenPoint(plan, O, ThinPen(Red));
    plan.Arc(ThinPen(Red), plan.Stored(O), radiusC, slopeOC, slopeOC1, FirstToFirst);
    OpenPoint(plan, C1);
    OpenPoint(plan, C);
    plan.LabelBar(C1, -5, 17, -27);
    LabelsInViews(21, Times, Italic, TurnedCNames);
}

void PathOfB() {
    using namespace LevelLineTurn;
    plan.Path(AxisLinePen, {BFootOnH, B, B1, BPathEnd});
    OpenPoint(plan, B);
    plan.RightAngleSign(CornersTowards(plan, BFootOnH, B, A, 1), 2);
}

const LabelInView TurnedBNames[] = {{&LevelLineTurn::plan, {LevelLineTurn::B1, 5, 6, "B'"}}};

void TurnedB() {
    using namespace LevelLineTurn;
    plan.Path(ThickPen(Teal), {C1, Fixed1, B1, LineThrough1End});
    OpenPoint(plan, C1, ThinPen(Teal));
    OpenPoint(plan, B1, ThinPen(Teal));
    OpenPoint(plan, Fixed1);
    plan.LabelBar(B1, 8, 24, 5);
    LabelsInViews(21, Times, Italic, TurnedBNames);
}

void TurnedTriangle() {
    using namespace LevelLineTurn;
    plan.Line(ThickPen(Teal), C1, A);
    plan.Line(ThickPen(Teal), B1, A);
    OpenPoint(plan, C1, ThinPen(Teal));
    OpenPoint(plan, B1, ThinPen(Teal));
    OpenPoint(plan, A);
}

// The names the triangle in its true shape keeps of h and the turned B
// and C, in both views.
const LabelInView TurnedTriangleNames[] = {{&LevelLineTurn::plan, {LevelLineTurn::HEnd, -15, 5, "h'"}},
                                           {&LevelLineTurn::plan, {LevelLineTurn::B1, 5, 6, "B'"}},
                                           {&LevelLineTurn::plan, {LevelLineTurn::C1, -5, -25, "C'"}},
                                           {&LevelLineTurn::front, {LevelLineTurn::B1, -5, -25, "B''"}},
                                           {&LevelLineTurn::front, {LevelLineTurn::C1, -10, -25, "C''"}}};

void TriangleInTrueShape() {
    using namespace LevelLineTurn;
    ClearUpToPage(440, 0);
    plan.ProjectionAxis(TriangleAxisY, 395, AxisPen);
    Face(plan, FacePen, CreamBrush, {ACMeetsB1C1, C, Fixed1});
    Face(front, FacePen, CreamBrush, {A, B, C});
    Face(plan, KhakiPen, KhakiBrush, {A, B, Fixed1, B1});
    Face(plan, KhakiPen, KhakiBrush, {A, C1, ACMeetsB1C1});
    Face(plan, FacePen, SecondCreamBrush, {A, B, Fixed1});
    Face(plan, PaleCreamPen, BoxTopBrush, {A, ACMeetsB1C1, Fixed1});
    plan.Line(ThinPen(DarkBlue), A, HEnd);
    front.Line(ThickPen(Teal), A, C1);
    plan.Line(ThickPen(Teal), C1, B1);
    plan.Line(ThickPen(Teal), C1, A);
    plan.Line(ThickPen(Teal), B1, A);
    plan.Line(DashedPen(Blue), A, ACMeetsB1C1);
    for (int i : {A, B, C}) OpenPoint(plan, i);
    for (int i : {A, B, C}) OpenPoint(front, i);
    OpenPoint(plan, C1);
    OpenPoint(plan, B1);
    OpenPoint(front, C1);
    OpenPoint(front, B1);
    OpenPoint(plan, Fixed1);
    OpenPoint(front, Fixed1);
    plan.LabelBar(B1, 8, 24, 5);
    plan.LabelBar(C1, -5, 17, -27);
    front.LabelBar(C1, -10, 15, -27);
    front.LabelBar(B1, -3, 15, -26);
    Example1Labels();
    LabelsInViews(21, Times, Italic, TurnedTriangleNames);
    LabelsInViews(16, Times, Regular, HorizontalInFrontNumbers);
    LabelsInViews(16, Times, Regular, HorizontalInPlanNumbers);
}

void GivenParallelogram() {
    using namespace FrontalTurn;
    ClearScreen();
    Construct();
    Parallelograms();
    for (int i : {A, B, C, D}) OpenPoint(front, i);
    for (int i : {A, D, C, B}) OpenPoint(plan, i);
    LabelsInViews(20, Times, Italic, ParallelogramNames);
    Text5_4Page4();
}

void PathsOfBAndC() {
    using namespace FrontalTurn;
    front.Line(AxisLinePen, B, BPathEnd);
    front.Line(AxisLinePen, C, CPathEnd);
    RotationArrow(B, BPathEnd);
    RotationArrow(C, CPathEnd);
    OpenPoint(front, B);
    OpenPoint(front, C);
    front.RightAngleSign(CornersTowards(front, BFootOnAxis, B, D, 0), 2);
    Text5_4Page5();
}

const LabelInView TurnedParallelogramByRadiusIndices[] = {{&FrontalTurn::front, {FrontalTurn::B1, -1, -19, "1"}},
                                                          {&FrontalTurn::front, {FrontalTurn::C1, 6, -18, "1"}}};

const LabelInView TurnedParallelogramByRadiusNames[] = {
    {&FrontalTurn::front, {FrontalTurn::B1, -13, -28, "B''"}},
    {&FrontalTurn::front, {FrontalTurn::C1, -8, -27, "C''"}},
    {&FrontalTurn::plan, LabelAt(FrontalTurn::RPlanEnd, RNameOffset, "R")},
    {&FrontalTurn::front, LabelAt(FrontalTurn::RFrontEnd, RNameOffset, "R")}};

void TurnedParallelogramByRadius() {
    using namespace FrontalTurn;
    MidTick(plan, A, B, 3);
    MidTick(plan, D, C, 3);
    Example2Ticks();
    plan.Path(ThinPen(Black), {RPlanFoot, RPlanKnee, RPlanEnd});
    front.Path(ThinPen(Black), {RFrontFoot, RFrontKnee, RFrontEnd});
    front.Arc(ThinPen(Red), front.Stored(A), TurnRadius(), ArcStartSlope, ArcEndSlope(), SecondToSecond);
    front.Arc(ThinPen(Red), front.Stored(D), TurnRadius(), ArcStartSlope, ArcEndSlope(), SecondToSecond);
    front.Line(FacePen, A, B1);
    front.Line(FacePen, D, C1);
    for (int i : {A, D, B1, C1}) OpenPoint(front, i);
    LabelsInViews(20, Times, Italic, TurnedParallelogramByRadiusNames);
    LabelsInViews(14, Times, Regular, TurnedParallelogramByRadiusIndices);
}

void TurnedSideBC() {
    using namespace FrontalTurn;
    front.Line(FacePen, B1, C1);
    OpenPoint(front, B1);
    OpenPoint(front, C1);
}

void PathsAgain() {
    using namespace FrontalTurn;
    Face(front, FacePen, BoxSideBrush, {A, D, C1, B1});
    front.Line(AxisLinePen, B, BPathEnd);
    front.Arc(ThinPen(Red), front.Stored(A), TurnRadius(), ArcStartSlope, ArcEndSlope(), SecondToSecond);
    RotationArrow(B, BPathEnd);
    for (int i : {A, D, B1, C1}) OpenPoint(front, i);
    Example2Ticks();
}

const LabelInView AnswerIndices[] = {{&FrontalTurn::front, {FrontalTurn::B1, -5, -18, "1"}},
                                     {&FrontalTurn::front, {FrontalTurn::C1, 6, -15, "1"}}};

void Answer() {
    using namespace FrontalTurn;
    ClearUpToPage(400, 0);
    Parallelograms();
    Face(front, FacePen, BoxSideBrush, {A, D, C1, B1});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, AnswerNames);
    LabelsInViews(14, Times, Regular, AnswerIndices);
}

// clang-format off
constexpr StepRoutine Drawn[] = {GivenTriangle, HorizontalInFront, HorizontalInPlan, CentreOfCInPlan, CentreOfCInFront, RadiusOfCInFront, HeightDifferenceZ, RightTriangleLegZ, TurnRadiusR, TurnedC, PathOfB,
                              TurnedB, TurnedTriangle, TriangleInTrueShape, GivenParallelogram, PathsOfBAndC, TurnedParallelogramByRadius, TurnedSideBC, PathsAgain, Answer,
};
// clang-format on
// The drawing stands for three presses more.
constexpr auto Steps = StepsThenIdlePresses<3>(Drawn);

}  // namespace

void Illustration5_4() { RunStep(Steps); }

// Illustration 5.3: rotation about a projecting line.  A point turns about
// an axis perpendicular to the horizontal plane, then about one
// perpendicular to the frontal plane, each first in a pictorial view of the
// two planes and then in the two-view drawing; then a segment AB gets its
// true length and a triangle ABC its true shape by two rotations each.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace rotation_about_projecting_line {
namespace UprightAxis {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The semi-axes of the circle of rotation as drawn, its depth foreshortened
// as the horizontal plane is.
constexpr double CircleSemiX = 90;
constexpr double CircleSemiY = CircleSemiX * 0.33 / 1.07;
// The picture's places: the axis's point on the frontal trace, the
// circle's centre on i and the point A.
constexpr Pt3 GivenAxisFront = {190, 400, 230}, GivenCentre = {260, 470, 300}, GivenA = {170, 470, 300};
static void Construct() {
    P[AxisFront] = GivenAxisFront;
    P[Centre] = GivenCentre;
    P[A] = GivenA;
}
}  // namespace UprightAxis
namespace TwoViews {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The radii of the turn about the upright axis (true size in the plan) and
// of the turn about the axis across the frontal plane (true size in front).
constexpr double UprightTurnRadius = 70;
constexpr double FrontalTurnRadius = 60;
// The axis X's ends and the centre of both turns.
constexpr Pt XStartGiven = {500, 340}, XEndGiven = {780, 340};
constexpr Pt3 GivenCentre = {640, 440, 260};
// The axis of the first turn shows in front as i'' from UprightAxisTopZ
// down to X; that of the second in the plan as i' from X down to
// AcrossAxisEndY.  Each turn runs through the frames below TurnLimit (the
// loop angle, in radians).
constexpr double UprightAxisTopZ = 210, AcrossAxisEndY = 480, TurnLimit = 11.7;
// Where the axes of the turns meet X, the top of i'' and the end of i'.
constexpr Pt AxisOnX = {GivenCentre.x, XStartGiven.y};
constexpr Pt UprightAxisTop = {GivenCentre.x, UprightAxisTopZ}, AcrossAxisEnd = {GivenCentre.x, AcrossAxisEndY};
static void Construct() {
    plan.Set(XStart, XStartGiven);
    plan.Set(XEnd, XEndGiven);
    P[Centre] = GivenCentre;
}
}  // namespace TwoViews
namespace FrontalAxis {
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front);
// The height of the plan of the circle of rotation, a line along X.
constexpr double PlanY = 490;
// Above this height the frontal plane stands out over the plane of rotation.
constexpr double TurnPlaneTop = 273;
constexpr double TurnRadius = 60;
// The front of the circle's centre and of the axis's point on the plane.
constexpr Pt CentreGiven = {270, 380}, AxisFrontGiven = {180, 290};
static void Construct() {
    front.Set(Centre, CentreGiven);
    front.Set(AxisFront, AxisFrontGiven);
    front.Set(CircleBottom, P[Centre].x, P[Centre].z + TurnRadius);
    front.Set(A, P[Centre].x + TurnRadius, P[Centre].z);
}
}  // namespace FrontalAxis
namespace TrueLength {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 300;  // the projection axis, halfway down
// The radius of B's turn in the plan about the axis through A, and of A's
// turn in the front view about the axis through B1.
static double FirstTurnRadius() { return Distance(plan, B, A); }
static double SecondTurnRadius() { return Distance(front, A, B1); }
// A and B, each by its x and its depth below and height above the axis.
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenB = {70, 60, 40}, GivenA = {170, 180, 190};
static void Construct() {
    P[B] = {GivenB.x, AxisY + GivenB.depth, AxisY - GivenB.height};
    P[A] = {GivenA.x, AxisY + GivenA.depth, AxisY - GivenA.height};
    P[B1] = {P[A].x + FirstTurnRadius(), P[A].y, P[B].z};
    P[A2] = {P[B1].x, P[B1].y, P[B1].z - SecondTurnRadius()};
}
}  // namespace TrueLength
namespace TrueShape {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 240;  // the projection axis
// The radius of a point's first turn, in the plan about A, and of its
// second, in the front view about B1.
static double FirstTurnRadius(int point) { return Distance(plan, point, A); }
static double SecondTurnRadius(int point) { return Distance(front, point, B1); }
// The triangle (x, the plan's y, the front's z).
constexpr Pt3 GivenA = {240, 510, 115}, GivenB = {120, 420, 50}, GivenC = {30, 460, 180};
static void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    // The horizontal h through A meets BC at L; its plan runs on to the
    // upright through C.
    front.Set(L, PointAtY(front.Stored(B), front.Slope(C, B), P[A].z));
    P[L].y = PointAtX(plan.Stored(B), plan.Slope(C, B), P[L].x).y;
    P[HEnd] = {P[C].x, PointAtX(plan.Stored(A), plan.Slope(A, L), P[C].x).y, P[A].z};
    // The first turn makes h'' perpendicular to X: L to the upright
    // through A', C and B keeping their distances from A' and from L.
    P[L1] = {P[A].x, P[A].y - FirstTurnRadius(L), P[A].z};
    plan.Set(C1, CircleMeetsCircle(plan.Stored(A), FirstTurnRadius(C), plan.Stored(L1), Distance(plan, C, L)).b);
    P[C1].z = P[C].z;
    plan.Set(B1, LineMeetsCircle(plan.Stored(A), FirstTurnRadius(B), plan.Stored(C1), plan.Slope(L1, C1)).a);
    P[B1].z = P[B].z;
    // The second turn lays the edge-on plane level about B1.
    P[A2] = {P[B1].x + SecondTurnRadius(A), P[A].y, P[B1].z};
    P[C2] = {P[B1].x + SecondTurnRadius(C1), P[C1].y, P[B1].z};
}
}  // namespace TrueShape
}  // namespace rotation_about_projecting_line

namespace {
using namespace rotation_about_projecting_line;

// The pictorial views' free points (the planes' corners, the leaders, the
// places of the names) and the two-view drawings' free points, in design
// units of the whole screen.
const View d(DesignUnits);

// Pens and brushes of the scenes.
constexpr Pen Pi1Pen = PlaneQuadPen;
constexpr Brush Pi1Brush = PlaneQuadBrush;  // horizontal plane, pale pink
constexpr Pen Pi2Pen = ThickCreamPen;
constexpr Brush Pi2Brush = CreamBrush;  // frontal plane, pale yellow
constexpr Pen OverPi1Pen = TanPen;
constexpr Brush OverPi1Brush = TanBrush;
constexpr Pen OverPi2Pen = KhakiPen;
constexpr Brush OverPi2Brush = KhakiBrush;
constexpr Pen OnWhitePen = PaleGreenPen;
constexpr Brush OnWhiteBrush = PaleGreenBrush;
constexpr Pen DashDotAxisPen = DashDotPen(Black);

// The pictorial planes (scenes 1 and 2): the horizontal plane, the frontal
// plane, the horizontal plane of the turn where it lies over the frontal
// plane and where it stands out on the white ground; the frontal plane of
// the turn on the white ground, over the frontal plane and over the
// horizontal plane.
const std::initializer_list<Pt> HorizontalPlane = {{370, 400}, {510, 540}, {140, 540}, {20, 400}};
const std::initializer_list<Pt> FrontalPlane = {{20, 400}, {370, 400}, {370, 183}, {20, 183}};
const std::initializer_list<Pt> TurnPlaneOverFrontal = {{370, 230}, {370, 370}, {140, 370}, {20, 230}};
const std::initializer_list<Pt> TurnPlaneOnWhite = {{370, 230}, {370, 370}, {510, 370}};
const std::initializer_list<Pt> FrontalTurnOnWhite = {{460, 490}, {460, 273}, {370, 273}, {370, 400}};
const std::initializer_list<Pt> FrontalTurnOverFrontal = {{370, 273}, {370, 400}, {95, 400}, {95, 273}};
const std::initializer_list<Pt> FrontalTurnOverHorizontal = {{460, 490}, {370, 400}, {95, 400}, {95, 490}};

// A plane filled in its pen and brush.
void Fill(Pen pen, Brush brush, std::initializer_list<Pt> plane) {
    Select(pen);
    Select(brush);
    d.Polygon(plane);
}

// A label with a small index right after its text (View::IndexedNames),
// at an entry of a view or at a free point plus a design offset: the label
// in Times italic of height h, the index in Times upright of height ih
// after the label's advance, 9 units lower.
constexpr double IndexDrop = 9;
void IndexedLabel(const View& view, const TableLabel& label, const char* index, double h = 21, double ih = 15) {
    view.IndexedNames(h, ih, view.Stored(label.point), label.dx, label.dy, {{label.text, index}}, IndexDrop);
}
void IndexedLabel(const FreeLabel& label, const char* index, double h = 21, double ih = 15) {
    d.IndexedNames(h, ih, label.at, label.dx, label.dy, {{label.text, index}}, IndexDrop);
}

// A box between two design offsets (dx1, dy1) and (dx2, dy2) from a point.
struct OffsetBox {
    double dx1, dy1, dx2, dy2;
};
// A box over a label in the pen and brush given (the colour of the plane
// behind it), between two design offsets from its point.
void ClearBox(Pen pen, Brush brush, Pt p, const OffsetBox& box) {
    Select(pen);
    Select(brush);
    d.RectangleAbout(p, box.dx1, box.dy1, box.dx2, box.dy2);
}

// The angle step of the four frame loops and the frames that run below a
// limit of the loop angle.
constexpr double AngleStepDeg = 12;

// ------------------------------------------------------- scene 1 pictures
void PiLabels() {
    d.Labels(26, Symbol, Regular, {{{92, 510}, 0, 0, "P"}, {{30, 190}, 0, 0, "P"}});
    d.Labels(17, Times, Regular, {{{109, 523}, 0, 0, "1"}, {{47, 203}, 0, 0, "2"}});
    d.Labels(21, Times, Regular, {{{30, 379}, 0, 0, "X"}});
}
void Scene1RotationCircle() {
    using namespace UprightAxis;
    Select(ThickPen(Red));
    Select(Pi2Brush);
    front.FilledEllipse(front.Stored(Centre), CircleSemiX, CircleSemiY);
}
void Scene1HorizontalCircle() {
    using namespace UprightAxis;
    Select(ThickPen(Red));
    Select(Pi1Brush);
    plan.FilledEllipse(plan.Stored(Centre), CircleSemiX, CircleSemiY);
    // The circle's frontal view on the frontal trace of its plane.
    d.Line(ThickPen(Red), {100, 230}, {280, 230});
}
void Scene1AxisLabels() {
    d.Labels(22, Times, Italic, {{{320, 240}, 0, 0, "i"}, {{250, 190}, 0, 0, "i''"}, {{320, 408}, 0, 0, "i'"}});
}
// The leaders of i, i'' and i' with their shelves.
void Scene1LeaderOfI() { d.Path(ThinPen(Black), {{260, 315}, {310, 260}, {330, 260}}); }
void Scene1LeaderOfFrontView() { d.Path(ThinPen(Black), {{190, 245}, {240, 210}, {260, 210}}); }
void Scene1LeaderOfPlan() { d.Path(ThinPen(Black), {{260, 470}, {310, 430}, {330, 430}}); }
void Scene1Leaders() {
    Scene1LeaderOfI();
    Scene1LeaderOfFrontView();
    Scene1LeaderOfPlan();
    UprightAxis::plan.Dots(ThinPen(Black), ColorBrush(Black), {UprightAxis::Centre}, 2);
}
// The axis i: its front view on the plane of rotation down to its plan,
// and its front view i'' from the frontal trace down to X.
void Scene1Axes() {
    using namespace UprightAxis;
    TwoViewLink(DashDotAxisPen, front, plan, AxisFront);
    TwoViewLink(DashDotAxisPen, front, plan, Centre);
}

// The point turning about the upright axis and its projections (design
// units).
struct Scene1Point {
    double x, y;
    Pt Pictured() const { return {x, y}; }      // A itself
    Pt Plan() const { return {x, y + 170}; }    // A'
    Pt Front() const { return {x - 70, 230}; }  // A'', on the frontal trace
};
// Paints a vertical line over, in the colours of the regions it crosses:
// the plane of rotation down to y 370, the frontal plane down to X, the
// horizontal plane below.
void PaintScene1Projector(const Scene1Point& p) {
    d.Line(OverPi2Pen, p.Pictured(), {p.x, 370});
    d.Line(Pi2Pen, {p.x, 370}, {p.x, 400});
    d.Line(Pi1Pen, {p.x, 400}, p.Plan());
    d.Line(OverPi2Pen, p.Pictured(), p.Front());
}
// A dot on the frontal trace erased in the two colours either side of it.
void EraseOnTrace(Pt p) {
    ClearBox(Pi2Pen, Pi2Brush, p, {-4, -4, 5, 0});
    ClearBox(OverPi2Pen, OverPi2Brush, p, {-4, 0, 5, 5});
}
void Scene1PointLabels(const Scene1Point& a) {
    d.Labels(20, Times, Italic,
             {{a.Plan(), -22, -8, "A'"}, {a.Front(), -12, -24, "A''"}, {a.Pictured(), -20, -12, "A"}});
}

// ------------------------------------------------------- scene 2 pictures
// The disc of the circle of rotation shows the two planes behind it.
void Scene2Disc() {
    using namespace FrontalAxis;
    const double r = TurnRadius;
    const Pt c = front.Stored(Centre);
    BeginClipPath();
    front.Dot(Centre, r);
    ClipToPath();
    Select(Pi1Pen);
    Select(Pi1Brush);
    d.Rectangle({c.x - r, 400}, {c.x + r, c.y + r});
    Select(ThinPen(DarkBlue));
    Select(Pi2Brush);
    d.Rectangle({c.x - r, 401}, {c.x + r, 320});
    RemoveClip();
}
// The circle of rotation; with its views, the frontal one about the
// axis's point on the frontal plane and the plan along X.
void Scene2Circles(bool views) {
    using namespace FrontalAxis;
    const double r = TurnRadius;
    Select(ThickPen(Red));
    d.Circle(front.Stored(Centre), r);
    if (views) {
        d.Circle(front.Stored(AxisFront), r);
        d.Line({P[Centre].x - r, PlanY}, {P[Centre].x + r, PlanY});
    }
}
void Scene2X() {
    using namespace FrontalAxis;
    const double r = TurnRadius;
    d.Line(ThinPen(DarkBlue), {20, 400}, {95, 400});
    d.Line(HiddenPen, {370, 400}, {95, 400});
    d.Line(ThinPen(DarkBlue), {P[Centre].x - r, 400}, {P[Centre].x + r, 400});
}
void Scene2AxisLabels() {
    d.Labels(22, Times, Italic, {{{340, 298}, 0, 0, "i"}, {{200, 503}, 0, 0, "i'"}, {{250, 208}, 0, 0, "i''"}});
}
void Scene2LeaderOfI() { d.Path(ThinPen(Black), {{255, 365}, {330, 320}, {350, 320}}); }
void Scene2LeaderOfFrontView() { d.Path(ThinPen(Black), {{180, 290}, {240, 230}, {260, 230}}); }
void Scene2LeaderOfPlan() { d.Path(ThinPen(Black), {{250, 470}, {210, 525}, {190, 525}}); }
void Scene2Leaders() {
    Scene2LeaderOfI();
    Scene2LeaderOfFrontView();
    Scene2LeaderOfPlan();
}
// The axis's plan i', from X down to the plan of the centre.
void Scene2AxisPlan() { d.Line(DashDotAxisPen, {180, 400}, {270, 490}); }
struct Scene2Point {
    double x, y;
    Pt Pictured() const { return {x, y}; }               // A itself
    Pt Plan() const { return {x, FrontalAxis::PlanY}; }  // A'
    Pt Front() const { return {x - 90, y - 90}; }        // A''
};
// Paints the projectors of a point of the circle over in the colours of
// the regions they cross (the disc is filled again afterwards).
void PaintScene2Projectors(const Scene2Point& p) {
    using FrontalAxis::TurnPlaneTop;
    const double brk = 400;
    if (p.y < brk) {
        d.Line(OverPi2Pen, p.Pictured(), {p.x, brk});
        d.Line(OverPi1Pen, {p.x, brk}, p.Plan());
    } else {
        d.Line(OverPi1Pen, p.Pictured(), p.Plan());
    }
    // The projector to the frontal view runs at 45 degrees up to the left;
    // above y 273 it crosses the frontal plane outside the plane of
    // rotation.  The whole line is painted each time, so that every point
    // it set is met: first in the plane's colour, then, clipped to the
    // band above the plane, in the frontal plane's colour.
    d.Line(OverPi2Pen, p.Pictured(), p.Front());
    if (p.Front().y < TurnPlaneTop) {
        BeginClipPath();
        d.Rectangle({0, 0}, {800, TurnPlaneTop});
        ClipToPath();
        d.Line(Pi2Pen, p.Pictured(), p.Front());
        RemoveClip();
    }
}
void EraseScene2Dot(Pt p) {
    if (p.y < FrontalAxis::TurnPlaneTop) d.Dots(Pi2Pen, Pi2Brush, {p}, 2);
    else if (p.y < 400) d.Dots(OverPi2Pen, OverPi2Brush, {p}, 2);
    else d.Dots(OverPi1Pen, OverPi1Brush, {p}, 2);
}
void Scene2PointLabels(const Scene2Point& a) {
    d.Labels(20, Times, Italic, {{a.Pictured(), 6, -8, "A"}, {a.Plan(), -6, 4, "A'"}, {a.Front(), -24, -24, "A''"}});
}

// ------------------------------------------------- two-view drawings 1, 2
void TwoViewX(Pen pen) {
    using namespace TwoViews;
    plan.Line(pen, XStart, XEnd);
}
void LabelsOfA(bool second, Pt a, Pt b) {
    // a the point of the true-size circle, b its other view.
    if (!second) d.Labels(20, Times, Italic, {{a, -24, -4, "A'"}, {b, -12, -24, "A''"}});
    else d.Labels(20, Times, Italic, {{a, -26, -20, "A''"}, {b, -22, 2, "A'"}});
}
void TwoViewAxisLabels(bool second) {
    if (!second)
        d.Labels(20, Times, Italic,
                 {{TwoViews::plan.Stored(TwoViews::Centre), 7, -2, "i'"},
                  {TwoViews::UprightAxisTop, 7, -4, "i''"},
                  {TwoViews::XStartGiven, 4, -24, "X"}});
    else
        d.Labels(20, Times, Italic,
                 {{TwoViews::AcrossAxisEnd, 7, -24, "i'"},
                  {TwoViews::front.Stored(TwoViews::Centre), 7, -4, "i''"},
                  {TwoViews::XStartGiven, 4, -24, "X"}});
}

// One animation in the two-view drawing: the point of the true-size circle
// about c turns through the frames; its other view lies at y oy.
void TwoViewAnimation(bool second, Pt c, double r, double oy, double limit) {
    const double delta = Radians(AngleStepDeg);
    Pt p{c.x - r, c.y};
    for (double a = delta; a < limit; a += delta) {
        d.Dots(ThinPen(White), ColorBrush(White), {p, {p.x, oy}});
        d.Line(ThinPen(White), p, {p.x, oy});
        p = {c.x - r * std::cos(a), c.y - r * std::sin(a)};
        Select(ThickPen(Magenta));
        d.Circle(c, r);
        d.Line({c.x - r, oy}, {c.x + r, oy});
        if (!second) {
            d.Line(DashDotAxisPen, TwoViews::UprightAxisTop, TwoViews::AxisOnX);
            d.Dots(ThinPen(Black), ColorBrush(Black), {TwoViews::plan.Stored(TwoViews::Centre)}, 2);
        } else {
            d.Line(DashDotAxisPen, TwoViews::AcrossAxisEnd, TwoViews::AxisOnX);
            d.Dots(ThinPen(Black), ColorBrush(Black), {TwoViews::front.Stored(TwoViews::Centre)}, 2);
        }
        d.Line(ThinPen(DarkGreen), p, {p.x, oy});
        TwoViewX(second ? ThickPen(Black) : ThinPen(Black));
        d.Dots(ThinPen(Red), ColorBrush(Red), {p, {p.x, oy}});
        TwoViewAxisLabels(second);
        Sleep(50);
    }
    SelectTextColour(BlackText);
    if (!second) d.Labels(20, Times, Italic, {{p, -24, 0, "A'"}, {{p.x, oy}, -6, -24, "A''"}});
    else d.Labels(20, Times, Italic, {{p, -28, -8, "A''"}, {{p.x, oy}, -6, 2, "A'"}});
}

// ------------------------------------------------------ scene 3 pictures
void Scene3Given() {
    using namespace TrueLength;
    plan.Line(ThickPen(DarkBlue), B, A);
    front.Line(ThickPen(DarkBlue), B, A);
}
void Scene3X(Pen pen = ThinPen(Black)) { TrueLength::front.ProjectionAxis(TrueLength::AxisY, 400, pen); }
// The axis through A, from A'' down to X, and the leader of its name.
void Scene3FirstAxis() {
    using namespace TrueLength;
    d.Line(DashDotAxisPen, front.Stored(A), {P[A].x, AxisY});
    d.Line(ThinPen(Black), {170, P[A].z + 90}, {90, P[A].z + 30});
}
// The shelf of the leader, drawn on from its end, and the axis's name.
void Scene3FirstAxisShelf() { d.PathTo({60, TrueLength::P[TrueLength::A].z + 30}); }
void Scene3FirstAxisName() { IndexedLabel({{70, TrueLength::P[TrueLength::A].z}, 0, 4, "i''"}, "1", 22, 15); }
const LabelInView Scene3GivenNames[] = {{&TrueLength::plan, {TrueLength::B, -26, -10, "B'"}},
                                        {&TrueLength::plan, {TrueLength::A, -24, -2, "A'"}},
                                        {&TrueLength::front, {TrueLength::B, -30, -12, "B''"}},
                                        {&TrueLength::front, {TrueLength::A, -30, -14, "A''"}}};

void Scene3GivenLabels() {
    using namespace TrueLength;
    LabelsInViews(21, Times, Italic, Scene3GivenNames);
}
void Scene3FirstArc() {
    using namespace TrueLength;
    Select(ThickPen(Magenta));
    plan.Arc(plan.Stored(A), FirstTurnRadius(), FirstTurnRadius(), plan.Stored(B1), plan.Stored(B));
}
void Scene3FirstLabels() {
    using namespace TrueLength;
    IndexedLabel(plan, {B1, 8, -4, "B'"}, "1", 21, 16);
    IndexedLabel(front, {B1, 8, -4, "B''"}, "1", 21, 16);
}
// The second axis, through B1'', from B1' up to X, and its name.
void Scene3SecondAxis() {
    using namespace TrueLength;
    d.Line(DashDotAxisPen, plan.Stored(B1), {P[B1].x, AxisY});
}
void Scene3SecondAxisName() { IndexedLabel(TrueLength::plan, {TrueLength::B1, 12, -105, "i'"}, "2", 22, 15); }

// ------------------------------------------------------ scene 4 pictures
void Scene4X() { TrueShape::front.ProjectionAxis(TrueShape::AxisY, 440); }
// A triangle of scene 4 through three entries of a view, filled.
void FillTriangle(const View& view, int a, int b, int c) {
    Select(ThickPen(DarkBlue));
    Select(Pi1Brush);
    view.Polygon({a, b, c});
}
void Scene4Triangles() {
    using namespace TrueShape;
    FillTriangle(front, A, B, C);
    FillTriangle(plan, A, B, C);
}
void Scene4FirstArcs() {
    using namespace TrueShape;
    Select(ThinPen(Magenta));
    for (auto [from, to] : {std::pair{L, L1}, {B, B1}, {C, C1}}) {
        const double r = FirstTurnRadius(from);
        plan.Arc(plan.Stored(A), r, r, plan.Stored(to), plan.Stored(from));
    }
}
void Scene4SecondArcs() {
    using namespace TrueShape;
    Select(ThinPen(Magenta));
    for (auto [from, to] : {std::pair{C1, C2}, {A, A2}}) {
        const double r = SecondTurnRadius(from);
        front.Arc(front.Stored(B1), r, r, front.Stored(from), front.Stored(to));
    }
}

// ------------------------------------------------------------- text pages
const TextLine Page1Lines[] = {
    {50, 20, "При  вращении  вокруг  проецирую-"},
    {20, 43, "щей  прямой  точки  движутся  по  ок-"},
    {20, 66, "ружностям,  плоскости  которых  па-"},
    {20, 89, "раллельны  плоскости  проекций.  Это"},
    {20, 112, "частный  случай  плоскопараллель-"},
    {20, 135, "ного  перемещения."},
    {450, 20, "На  одну  из  плоскостей  проекций"},
    {420, 43, "окружности  проецируются  без  иска-"},
    {420, 66, "жения  и  концентрично,  а  на  другую"},
    {420, 89, "точки  перемещаются  параллельно"},
    {420, 112, "оси  X."},
    {450, 135, "Все  точки  поворачиваются  на"},
    {420, 158, "один  и  тот  же  угол."},
};
const TextLine Page2Lines[] = {
    {465, 20, "Одним  вращением  вокруг  проеци-"},
    {440, 43, "рующей  прямой  отрезок  общего"},
    {440, 66, "положения  становится  линией  уровня."},
    {465, 89, "Вращением  вокруг  прямой,  перпен-"},
    {440, 112, "дикулярной  другой  плоскости  про-"},
    {440, 135, "екций,  его  затем  переводят  в  прое-"},
    {440, 158, "цирующее  положение."},
};
const TextLine Page3Lines[] = {
    {460, 190, "Здесь  отрезок  AB  сначала  повёрнут"},
    {435, 213, "вокруг  горизонтально  проецирующей"},
    {435, 236, "оси,  проходящей  через  точку  A"},
    {435, 259, "(точка  A  неподвижна),  и  стал  фрон-"},
    {435, 282, "талью.  Его  новая  фронтальная  про-"},
    {435, 305, "екция  даёт  длину  отрезка  и  угол"},
    {435, 328, "наклона  к  горизонтальной  плоскости."},
    {460, 351, "Второе  вращение  –  вокруг  оси,"},
    {435, 374, "перпендикулярной  фронтальной  плос-"},
    {435, 397, "кости  проекций  и  проходящей  через"},
    {435, 420, "новое  положение  точки  B.  Оно  пере-"},
    {435, 443, "водит  отрезок  в  горизонтально  про-"},
    {435, 466, "ецирующее  положение."},
};
// clang-format off
const TextLine Page4Lines[] = {
    {500, 20, "Вращением  вокруг  проецирую-"},
    {480, 43, "щей  прямой  плоскость  общего"},
    {480, 66, "положения  переводится  в  прое-"},
    {480, 89, "цирующее  положение."},
    {500, 112, "Вторым  вращением  вокруг  пря-"},
    {480, 135, "мой,  перпендикулярной  другой"},
    {480, 158, "плоскости  проекций,  её  перево-"},
    {480, 181, "дят  в  положение  уровня."},
};
// clang-format on
const TextLine Page5Lines[] = {
    {500, 213, "Плоскость  ABC  повёрнута  вокруг"},
    {480, 236, "горизонтально  проецирующей  оси,"},
    {480, 259, "проходящей  через  точку  A,  так,"},
    {480, 282, "чтобы  горизонталь  h  стала  пер-"},
    {480, 305, "пендикулярна  оси  X:  плоскость"},
    {480, 328, "стала  фронтально  проецирующей,"},
    {480, 351, "а  A'B'C'  сохранила  свою  форму."},
    {500, 374, "Второе  вращение  переводит  ABC"},
    {480, 397, "в  положение  уровня."},
    {500, 429, "Первое  преобразование  даёт  угол"},
    {480, 452, "наклона  ABC  к  горизонтальной"},
    {480, 475, "плоскости,  второе  –  истинную"},
    {480, 498, "форму  треугольника."},
};

const PageDescription Page1 = {FixedHeight(22), BlackText, Page1Lines};
MORLIN_PAGE("5.3", Page1);
const PageDescription Page2 = {FixedHeight(22), BlackText, Page2Lines};
MORLIN_PAGE("5.3", Page2);
const PageDescription Page3 = {FixedHeight(22), BlackText, Page3Lines};
MORLIN_PAGE("5.3", Page3);
const PageDescription Page4 = {FixedHeight(22), BlackText, Page4Lines};
MORLIN_PAGE("5.3", Page4);
const PageDescription Page5 = {FixedHeight(22), BlackText, Page5Lines};
MORLIN_PAGE("5.3", Page5);

}  // namespace

void Text5_3Page1() { PrintPage(Page1); }
void Text5_3Page2() { PrintPage(Page2); }
void Text5_3Page3() { PrintPage(Page3); }
void Text5_3Page4() { PrintPage(Page4); }
void Text5_3Page5() { PrintPage(Page5); }

namespace {

// ------------------------------- scene 1: the turn about an upright axis
void PlanesAndAxisI() {
    using namespace UprightAxis;
    SetCaption("   5.3  Поворот  вокруг  проецирующей  прямой");
    Construct();
    Fill(Pi1Pen, Pi1Brush, HorizontalPlane);
    Fill(Pi2Pen, Pi2Brush, FrontalPlane);
    Fill(OnWhitePen, OnWhiteBrush, TurnPlaneOnWhite);
    Fill(OverPi2Pen, OverPi2Brush, TurnPlaneOverFrontal);
    d.Line(ThinPen(DarkBlue), {370, 230}, {20, 230});
    d.Line(ThinPen(DarkBlue), {20, 400}, {370, 400});
    Scene1RotationCircle();
    Select(ColorBrush(Red));
    front.Dot(A, 3);
    TwoViewLink(DashDotAxisPen, front, plan, Centre);
    Text5_3Page1();
    SelectTextColour(BlackText);
    PiLabels();
    d.Labels(22, Times, Italic, {{{320, 240}, 0, 0, "i"}});
    Scene1LeaderOfI();
}

const LabelInView PointAAndItsAxisNames[] = {{&UprightAxis::front, {UprightAxis::A, -20, -12, "A"}}};

void PointAAndItsAxis() {
    using namespace UprightAxis;
    front.Line(ThinPen(DarkGreen), Centre, AxisFront);
    plan.Line(ThinPen(DarkGreen), Centre, AxisFront);
    TwoViewLink(DashDotAxisPen, front, plan, AxisFront);
    Scene1LeaderOfFrontView();
    Scene1LeaderOfPlan();
    d.Labels(22, Times, Italic, {{{250, 190}, 0, 0, "i''"}, {{320, 408}, 0, 0, "i'"}});
    LabelsInViews(20, Times, Italic, PointAAndItsAxisNames);
    Sleep(600);
    front.Line(OverPi2Pen, Centre, AxisFront);
    Scene1RotationCircle();
    Select(ColorBrush(Red));
    front.Dot(A, 3);
    TwoViewLink(DashDotAxisPen, front, plan, Centre);
    TwoViewLink(DashDotAxisPen, front, plan, AxisFront);
    plan.Line(Pi1Pen, Centre, AxisFront);
    d.Line(ThinPen(DarkBlue), {20, 400}, {370, 400});
    d.Line(ThinPen(Black), {260, 315}, {310, 260});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {Centre}, 2);
    Scene1AxisLabels();
}

void CircleOfAInHorizontalPlane() {
    using namespace UprightAxis;
    const Scene1Point a{P[A].x, P[A].z};
    Scene1HorizontalCircle();
    TwoViewLink(DashDotAxisPen, front, plan, Centre);
    d.Line(ThinPen(Black), {260, 470}, {310, 430});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {Centre}, 2);
    TwoViewLink(ThinPen(DarkGreen), front, plan, A);
    d.Line(ThinPen(DarkGreen), a.Pictured(), a.Front());
    d.Dots(ThinPen(Red), ColorBrush(Red), {a.Plan(), a.Front(), a.Pictured()});
    Scene1AxisLabels();
    Scene1PointLabels(a);
}

void PointTurningAboutVerticalAxis() {
    using namespace UprightAxis;
    const double delta = Radians(AngleStepDeg);
    const Scene1Point start{P[A].x, P[A].z};
    Scene1Point p = start;
    ClearBox(Pi1Pen, Pi1Brush, p.Plan(), {-24, -10, -4, 14});
    ClearBox(Pi2Pen, Pi2Brush, p.Front(), {-14, -26, 12, -5});
    ClearBox(OverPi2Pen, OverPi2Brush, p.Pictured(), {-22, -14, -5, 8});
    for (double a = delta; a < 25.12; a += delta) {
        PaintScene1Projector(p);
        d.Dots(OverPi2Pen, OverPi2Brush, {p.Pictured()});
        EraseOnTrace(p.Front());
        Scene1RotationCircle();
        d.Dots(Pi1Pen, Pi1Brush, {p.Plan()});
        Scene1HorizontalCircle();
        Scene1Axes();
        p = {P[Centre].x - CircleSemiX * std::cos(a), P[Centre].z - CircleSemiY * std::sin(a)};
        d.Line(ThinPen(DarkGreen), p.Pictured(), p.Plan());
        d.Line(ThinPen(DarkGreen), p.Pictured(), p.Front());
        d.Dots(ThinPen(Red), ColorBrush(Red), {p.Pictured(), p.Plan(), p.Front()});
        d.Line(ThinPen(DarkBlue), {20, 400}, {370, 400});
        d.Line(ThinPen(DarkBlue), {20, 230}, {100, 230});
        d.Line(ThinPen(DarkBlue), {280, 230}, {370, 230});
        Scene1Leaders();
        Scene1AxisLabels();
        Sleep(50);
    }
    Scene1PointLabels(start);
}

// -------------------------- the two-view drawing of the turn about i, i'
void TwoViewsOfVerticalTurn() {
    using namespace TwoViews;
    Construct();
    constexpr double TurnRadius = UprightTurnRadius;
    const Pt a{P[Centre].x - TurnRadius, P[Centre].y}, aFront{a.x, P[Centre].z};
    d.Line(DashDotAxisPen, UprightAxisTop, AxisOnX);
    TwoViewX(ThinPen(Black));
    plan.Dots(ThinPen(Black), ColorBrush(Black), {Centre}, 2);
    Select(ThickPen(Magenta));
    d.Circle(plan.Stored(Centre), TurnRadius);
    d.Line(aFront, {P[Centre].x + TurnRadius, P[Centre].z});
    d.Line(ThinPen(DarkGreen), aFront, a);
    d.Dots(ThinPen(Red), ColorBrush(Red), {a, aFront});
    LabelsOfA(false, a, aFront);
    TwoViewAxisLabels(false);
}

void TwoViewsTurning() {
    using namespace TwoViews;
    constexpr double TurnRadius = UprightTurnRadius;
    const Pt a{P[Centre].x - TurnRadius, P[Centre].y}, aFront{a.x, P[Centre].z};
    ClearBox(ThinPen(White), ColorBrush(White), a, {-26, -6, -4, 18});
    ClearBox(ThinPen(White), ColorBrush(White), aFront, {-14, -26, 12, -5});
    TwoViewAnimation(false, plan.Stored(Centre), TurnRadius, P[Centre].z, TurnLimit);
}

const LabelInView PlanesForFrontalAxisNames[] = {{&FrontalAxis::front, {FrontalAxis::A, 6, -8, "A"}}};

// --------------------- scene 2: the turn about an axis across the frontal
void PlanesForFrontalAxis() {
    using namespace FrontalAxis;
    WhiteToBottomRight(500, 180);
    Construct();
    // The old plane of rotation on the white ground goes first, with a
    // pen wide enough to take its border, then the two planes again.
    Fill(ThickPen(White), ColorBrush(White), TurnPlaneOnWhite);
    Fill(Pi1Pen, Pi1Brush, HorizontalPlane);
    Fill(Pi2Pen, Pi2Brush, FrontalPlane);
    Fill(OnWhitePen, OnWhiteBrush, FrontalTurnOnWhite);
    Fill(OverPi2Pen, OverPi2Brush, FrontalTurnOverFrontal);
    Fill(OverPi1Pen, OverPi1Brush, FrontalTurnOverHorizontal);
    d.Line(ThinPen(DarkBlue), {95, PlanY}, {460, PlanY});
    Scene2Disc();
    Scene2X();
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 2);
    Scene2Circles(false);
    front.Line(DashDotAxisPen, Centre, AxisFront);
    SelectTextColour(BlackText);
    PiLabels();
    d.Labels(22, Times, Italic, {{{340, 298}, 0, 0, "i"}});
    LabelsInViews(20, Times, Italic, PlanesForFrontalAxisNames);
    Scene2LeaderOfI();
}

void AxisPerpendicularToFrontalPlane() {
    using namespace FrontalAxis;
    Scene2LeaderOfFrontView();
    Scene2LeaderOfPlan();
    Scene2AxisPlan();
    front.Dots(ThickPen(Black), ColorBrush(Black), {AxisFront}, 2);
    d.Line(ThinPen(DarkGreen), front.Stored(Centre), {P[Centre].x, PlanY});
    d.Line(ThinPen(DarkGreen), {P[AxisFront].x, 400}, front.Stored(AxisFront));
    d.Labels(22, Times, Italic, {{{200, 503}, 0, 0, "i'"}, {{250, 208}, 0, 0, "i''"}});
    Sleep(600);
    d.Line(Pi2Pen, front.Stored(Centre), {P[Centre].x, 400});
    d.Line(Pi1Pen, {P[Centre].x, 400}, front.Stored(CircleBottom));
    d.Line(OverPi1Pen, front.Stored(CircleBottom), {P[Centre].x, PlanY});
    d.Line(OverPi2Pen, {P[AxisFront].x, 400}, front.Stored(AxisFront));
    // What the paint took of the lines it crossed is drawn again.
    Scene2Circles(false);
    Scene2X();
    d.Line(ThinPen(DarkBlue), {95, PlanY}, {460, PlanY});
    front.Line(DashDotAxisPen, Centre, AxisFront);
    Scene2AxisPlan();
    front.Dots(ThickPen(Black), ColorBrush(Black), {AxisFront}, 2);
}

void CircleOfAInFrontalPlane() {
    using namespace FrontalAxis;
    const Scene2Point a{P[A].x, P[A].z};
    Scene2Circles(true);
    d.Line(ThinPen(DarkGreen), a.Pictured(), a.Plan());
    d.Line(ThinPen(DarkGreen), a.Front(), a.Pictured());
    d.Dots(ThinPen(Red), ColorBrush(Red), {a.Front(), a.Plan(), a.Pictured()}, 2);
    d.Labels(20, Times, Italic, {{a.Plan(), -6, 4, "A'"}, {a.Front(), 6, -10, "A''"}});
}

void PointTurningAboutFrontalAxis() {
    using namespace FrontalAxis;
    const double delta = Radians(AngleStepDeg);
    Scene2Point p{P[A].x, P[A].z};
    ClearBox(OverPi2Pen, OverPi2Brush, p.Pictured(), {4, -10, 20, 14});
    ClearBox(OverPi2Pen, OverPi2Brush, p.Front(), {4, -12, 30, 12});
    ClearBox(Pi1Pen, Pi1Brush, p.Plan(), {-8, 4, 14, 26});
    Scene2Circles(true);
    for (double a = delta; a < 13.8; a += delta) {
        PaintScene2Projectors(p);
        EraseScene2Dot(p.Pictured());
        EraseScene2Dot(p.Front());
        d.Dots(OverPi1Pen, OverPi1Brush, {p.Plan()}, 2);
        p = {P[Centre].x + TurnRadius * std::cos(a), P[Centre].z + TurnRadius * std::sin(a)};
        Scene2Disc();
        Scene2X();
        Scene2Circles(true);
        d.Line(ThinPen(DarkGreen), p.Pictured(), p.Plan());
        d.Line(ThinPen(DarkGreen), p.Pictured(), p.Front());
        d.Dots(ThinPen(Red), ColorBrush(Red), {p.Pictured(), p.Plan(), p.Front()}, 2);
        front.Line(DashDotAxisPen, Centre, AxisFront);
        Scene2AxisPlan();
        Scene2Leaders();
        front.Dots(ThickPen(Black), ColorBrush(Black), {AxisFront}, 2);
        Scene2AxisLabels();
        Sleep(55);
    }
    Scene2PointLabels(p);
}

// ------------------------- the two-view drawing of the turn about i'', i'
void TwoViewsOfFrontalTurn() {
    using namespace TwoViews;
    constexpr double TurnRadius = FrontalTurnRadius;
    const Pt a{P[Centre].x - TurnRadius, P[Centre].z}, aPlan{a.x, P[Centre].y};
    TwoViewX(ThickPen(Black));
    d.Line(DashDotAxisPen, AcrossAxisEnd, AxisOnX);
    front.Dots(ThinPen(Black), ColorBrush(Black), {Centre}, 2);
    Select(ThickPen(Magenta));
    d.Circle(front.Stored(Centre), TurnRadius);
    d.Line(aPlan, {P[Centre].x + TurnRadius, P[Centre].y});
    d.Line(ThinPen(DarkGreen), a, aPlan);
    d.Dots(ThinPen(Red), ColorBrush(Red), {a, aPlan});
    LabelsOfA(true, a, aPlan);
    TwoViewAxisLabels(true);
}

void TwoViewsTurningAboutFrontalAxis() {
    using namespace TwoViews;
    constexpr double TurnRadius = FrontalTurnRadius;
    const Pt a{P[Centre].x - TurnRadius, P[Centre].z}, aPlan{a.x, P[Centre].y};
    ClearBox(ThinPen(White), ColorBrush(White), a, {-28, -22, -4, 2});
    ClearBox(ThinPen(White), ColorBrush(White), aPlan, {-24, 0, -2, 24});
    TwoViewAnimation(true, front.Stored(Centre), TurnRadius, P[Centre].y, TurnLimit);
}

// ------------------------------------ scene 3: the true length of AB
void GivenSegmentAB() {
    using namespace TrueLength;
    Construct();
    ClearScreen();
    Scene3X();
    Scene3Given();
    Text5_3Page2();
    SelectTextColour(BlackText);
    Scene3GivenLabels();
}

void FirstAxisThroughA() {
    Scene3FirstAxis();
    Scene3FirstAxisShelf();
    Scene3FirstAxisName();
    Text5_3Page3();
}

void SegmentTurnedToFrontal() {
    using namespace TrueLength;
    const double radius = FirstTurnRadius();
    const double stepX = (P[B1].x - P[B].x) * 0.02;
    for (int k = 1; k <= 50; ++k) {
        const double px = P[B].x + k * stepX;
        const double py = P[A].y - HalfChordAt(radius, px - P[A].x);
        const Pt bPlan{px, py}, bFront{px, P[B].z};
        plan.Line(ThickPen(Teal), plan.Stored(A), bPlan);
        front.Line(ThickPen(Teal), front.Stored(A), bFront);
        Scene3Given();
        front.Line(ThickPen(Magenta), front.Stored(B), bFront);
        plan.Arc(plan.Stored(A), radius, radius, bPlan, plan.Stored(B));
        d.Line(ThickPen(Green), bPlan, bFront);
        Scene3X(ThickPen(Black));
        Scene3FirstAxis();
        Sleep(30);
        plan.Line(ThickPen(White), plan.Stored(A), bPlan);
        front.Line(ThickPen(White), front.Stored(A), bFront);
        d.Line(ThickPen(White), bPlan, bFront);
        plan.Arc(plan.Stored(A), radius, radius, bPlan, plan.Stored(B));
    }
    // The last erase took parts of the lines it crossed: draw the
    // picture's lines again.
    Scene3Given();
    plan.Line(ThickPen(Teal), A, B1);
    front.Line(ThickPen(Teal), A, B1);
    front.Line(ThickPen(Magenta), B, B1);
    Scene3FirstArc();
    Scene3X(ThickPen(Black));
    Scene3FirstAxis();
    Scene3FirstAxisShelf();
    Scene3GivenLabels();
    Scene3FirstAxisName();
    Scene3FirstLabels();
}

void SecondAxisThroughB1() {
    Scene3SecondAxis();
    Scene3SecondAxisName();
}

void SegmentTurnedToProjecting() {
    using namespace TrueLength;
    const double radius = SecondTurnRadius();
    const double stepX = (P[B1].x - P[A].x) * 0.02;
    for (int k = 1; k <= 50; ++k) {
        const double px = P[A].x + k * stepX;
        const double py = P[B1].z - HalfChordAt(radius, px - P[B1].x);
        const Pt aFront{px, py}, aPlan{px, P[A].y};
        front.Line(ThickPen(Red), front.Stored(B1), aFront);
        plan.Line(ThickPen(Red), plan.Stored(B1), aPlan);
        front.Line(ThickPen(Teal), B1, A);
        plan.Line(ThickPen(Teal), B1, A);
        d.Line(ThickPen(Green), aFront, aPlan);
        Scene3X(ThickPen(Black));
        Select(ThickPen(Magenta));
        front.Arc(front.Stored(B1), radius, radius, aFront, front.Stored(A));
        Scene3FirstArc();
        front.Line(ThickPen(Magenta), B, B1);
        Sleep(30);
        front.Line(ThickPen(White), front.Stored(B1), aFront);
        plan.Line(ThickPen(White), plan.Stored(B1), aPlan);
        d.Line(ThickPen(White), aFront, aPlan);
        front.Arc(front.Stored(B1), radius, radius, aFront, front.Stored(A));
    }
    Scene3Given();
    front.Line(ThickPen(Teal), B1, A);
    plan.Line(ThickPen(Teal), B1, A);
    front.Line(ThickPen(Magenta), B, B1);
    Scene3FirstArc();
    Select(ThickPen(Magenta));
    front.Arc(front.Stored(B1), radius, radius, front.Stored(A2), front.Stored(A));
    front.Line(ThickPen(Red), B1, A2);
    Scene3X(ThickPen(Black));
    Scene3FirstAxis();
    Scene3FirstAxisShelf();
    Scene3SecondAxis();
    Select(ColorBrush(Red));
    plan.Dot(B1, 3);
    Scene3GivenLabels();
    Scene3FirstAxisName();
    Scene3SecondAxisName();
    // "B'1" then "= A'2" after it: the segment's plan is one point.
    plan.IndexedNames(21, 16, plan.Stored(B1), 8, -4, {{"B'", "1"}, {"= A'", "2"}}, IndexDrop, 4);
    IndexedLabel(front, {B1, 8, -4, "B''"}, "1", 21, 16);
    IndexedLabel(front, {A2, 8, -10, "A''"}, "2", 21, 16);
}

const LabelInView TrueLengthAndInclinationNames[] = {{&TrueLength::front, {TrueLength::B1, -80, -100, "|AB|"}}};
const LabelInView TrueLengthAndInclinationSigns[] = {{&TrueLength::front, {TrueLength::B1, -46, -27, "a"}}};

void TrueLengthAndInclination() {
    using namespace TrueLength;
    const double slopeTrue = front.Slope(B1, A);
    Select(ThinPen(Black));
    front.Arc(front.Stored(B1), 30, slopeTrue, 0, SecondToSecond);
    LabelsInViews(21, Times, Italic, TrueLengthAndInclinationNames);
    LabelsInViews(21, Symbol, Regular, TrueLengthAndInclinationSigns);
}

// ------------------------------------ scene 4: the true shape of ABC
// The names of L, the horizontal's point on BC, per view; the front's is
// set again where the erased link crossed it.
constexpr double NameOfLHeight = 18;
constexpr TableLabel NameOfLInPlan[] = {{TrueShape::L, 3, 3, "L'"}};
constexpr TableLabel NameOfLInFront[] = {{TrueShape::L, 3, 3, "L''"}};

const LabelInView GivenTriangleNames[] = {
    {&TrueShape::plan, {TrueShape::A, 6, -4, "A'"}},     {&TrueShape::plan, {TrueShape::B, -8, 4, "B'"}},
    {&TrueShape::plan, {TrueShape::C, -26, -6, "C'"}},   {&TrueShape::front, {TrueShape::A, 6, -10, "A''"}},
    {&TrueShape::front, {TrueShape::B, -8, -26, "B''"}}, {&TrueShape::front, {TrueShape::C, -30, -6, "C''"}}};

void GivenTriangle() {
    using namespace TrueShape;
    Construct();
    ClearScreen();
    Scene4X();
    Scene4Triangles();
    Text5_3Page4();
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenTriangleNames);
}

const LabelInView HorizontalOfTriangleNames[] = {{&TrueShape::plan, {TrueShape::HEnd, -20, -24, "h'"}},
                                                 {&TrueShape::front, {TrueShape::HEnd, -24, -24, "h''"}}};

void HorizontalOfTriangle() {
    using namespace TrueShape;
    front.Line(ThinPen(DarkBlue), A, HEnd);
    plan.Line(ThinPen(DarkBlue), A, HEnd);
    TwoViewLink(ThinPen(Green), front, plan, L);
    LabelsInViews(21, Times, Italic, HorizontalOfTriangleNames);
    plan.Labels(NameOfLHeight, Times, Italic, NameOfLInPlan);
    front.Labels(NameOfLHeight, Times, Italic, NameOfLInFront);
    Text5_3Page5();
    Sleep(800);
    TwoViewLink(ThinPen(White), front, plan, L);
    front.Line(Pi1Pen, front.Stored(L), front.Stored(L) + Pt{0, 53});
    front.Line(ThickPen(DarkBlue), C, B);
    front.Line(ThickPen(DarkBlue), C, A);
    // The erased link crossed X and h'': both are drawn again.
    Scene4X();
    front.Line(ThinPen(DarkBlue), A, HEnd);
    plan.Line(ThinPen(DarkBlue), A, HEnd);
    plan.Line(ThickPen(DarkBlue), C, B);
    front.Labels(NameOfLHeight, Times, Italic, NameOfLInFront);
}

void AxisThroughA() {
    using namespace TrueShape;
    d.Line(DashDotAxisPen, {P[A].x, P[B].z - 30}, {P[A].x, AxisY});
    IndexedLabel({{215, P[B].z}, 0, -30, "i''"}, "1", 22, 15);
}

void TurnedL() {
    using namespace TrueShape;
    const double radius = FirstTurnRadius(L);
    plan.Line(ThinPen(DarkBlue), A, L1);
    Select(ThinPen(Magenta));
    plan.Arc(plan.Stored(A), radius, radius, plan.Stored(L1), plan.Stored(L));
    IndexedLabel(plan, {L1, 4, -22, "L'"}, "1", 18, 13);
}

void TurnedTriangleInPlan() {
    using namespace TrueShape;
    FillTriangle(plan, A, C1, B1);
    plan.Line(ThinPen(DarkBlue), A, L1);
    Scene4FirstArcs();
    IndexedLabel(plan, {C1, -32, -20, "C'"}, "1");
    IndexedLabel(plan, {B1, 6, -22, "B'"}, "1");
}

void TurnedTriangleInFront() {
    using namespace TrueShape;
    TwoViewLink(ThinPen(Green), plan, front, C1);
    TwoViewLink(ThinPen(Green), plan, front, B1);
    front.Line(ThinPen(Magenta), C, C1);
    front.Line(ThinPen(Magenta), B, B1);
    front.Line(ThickPen(DarkBlue), C1, B1);
    IndexedLabel(front, {C1, -34, 2, "C''"}, "1");
    IndexedLabel(front, {B1, 4, -24, "B''"}, "1");
    Sleep(600);
    TwoViewLink(ThinPen(White), plan, front, C1);
    TwoViewLink(ThinPen(White), plan, front, B1);
    // The erased links crossed X, the paths and the arcs.
    Scene4X();
    front.Line(ThinPen(Magenta), C, C1);
    front.Line(ThinPen(Magenta), B, B1);
    front.Line(ThickPen(DarkBlue), C1, B1);
    FillTriangle(plan, A, C1, B1);
    plan.Line(ThinPen(DarkBlue), A, L1);
    Scene4FirstArcs();
}

void SecondAxis() {
    using namespace TrueShape;
    d.Line(DashDotAxisPen, {P[B1].x, P[A].y + 30}, {P[B1].x, AxisY});
    IndexedLabel({{P[B1].x, P[A].y}, 6, 8, "i'"}, "2", 22, 15);
}

void TriangleTurnedLevelInFront() {
    using namespace TrueShape;
    front.Line(ThickPen(DarkBlue), B1, C2);
    Scene4SecondArcs();
    IndexedLabel(front, {A2, -14, -24, "A''"}, "2");
    IndexedLabel(front, {C2, -8, -24, "C''"}, "2");
}

void TrueShapeInPlan() {
    using namespace TrueShape;
    FillTriangle(plan, A2, C2, B1);
    TwoViewLink(ThinPen(Green), front, plan, A2);
    TwoViewLink(ThinPen(Green), front, plan, C2);
    plan.Line(ThinPen(Magenta), A, A2);
    plan.Line(ThinPen(Magenta), C1, C2);
    const double radius = SecondTurnRadius(C1);
    front.Arc(front.Stored(B1), radius, radius, front.Stored(C1), front.Stored(C2));
    IndexedLabel(plan, {A2, -6, 4, "A'"}, "2");
    // B'1 is a corner of the true shape, whose fill went over its name.
    IndexedLabel(plan, {B1, 6, -22, "B'"}, "1");
    IndexedLabel(plan, {C2, 6, -22, "C'"}, "2");
}

const LabelInView TrueShapeAndInclinationSigns[] = {{&TrueShape::front, {TrueShape::C1, 19, -24, "a"}}};

void TrueShapeAndInclination() {
    using namespace TrueShape;
    const double slopeB1C1 = front.Slope(C1, B1);
    TwoViewLink(ThinPen(White), front, plan, A2);
    TwoViewLink(ThinPen(White), front, plan, C2);
    d.Line(Pi1Pen, {P[A2].x, P[L1].y}, plan.Stored(A2));
    plan.Line(ThickPen(DarkBlue), B1, C2);
    // The erased links crossed X, the paths and the arcs of the second
    // rotation and the edges of the true shape: all are drawn again.
    Scene4X();
    plan.Line(ThinPen(Magenta), A, A2);
    plan.Line(ThinPen(Magenta), C1, C2);
    Scene4SecondArcs();
    plan.Line(ThickPen(DarkBlue), A2, C2);
    plan.Line(ThickPen(DarkBlue), A2, B1);
    front.Line(ThickPen(DarkBlue), B1, C2);
    front.Line(ThinPen(Black), front.Stored(C1), front.Stored(C1) + Pt{28, 0});
    front.Arc(front.Stored(C1), 17, 0, slopeB1C1, FirstToFirst);
    LabelsInViews(20, Symbol, Regular, TrueShapeAndInclinationSigns);
}

// clang-format off
const StepRoutine Steps[] = {PlanesAndAxisI, PointAAndItsAxis, CircleOfAInHorizontalPlane, PointTurningAboutVerticalAxis, TwoViewsOfVerticalTurn, TwoViewsTurning, PlanesForFrontalAxis, AxisPerpendicularToFrontalPlane, CircleOfAInFrontalPlane, PointTurningAboutFrontalAxis, TwoViewsOfFrontalTurn,
                              TwoViewsTurningAboutFrontalAxis, GivenSegmentAB, FirstAxisThroughA, SegmentTurnedToFrontal, SecondAxisThroughB1, SegmentTurnedToProjecting, TrueLengthAndInclination, GivenTriangle, HorizontalOfTriangle, AxisThroughA,
                              TurnedL, TurnedTriangleInPlan, TurnedTriangleInFront, SecondAxis, TriangleTurnedLevelInFront, TrueShapeInPlan, TrueShapeAndInclination};
// clang-format on

}  // namespace

void Illustration5_3() { RunStep(Steps); }

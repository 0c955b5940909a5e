// Illustration 5.5: rotation about a trace of a projecting plane.  A
// frontally projecting plane cuts a pentagonal pyramid, then a shaded
// cylinder; the plane is turned about its horizontal trace into the
// horizontal plane, the section points following one step at a time, and
// the true shape of each section is outlined and filled.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rotation_about_trace {
namespace Pyramid {
PointTable<PointCount> P;
}
namespace Cylinder {
PointTable<PointCount> P;
}
}  // namespace rotation_about_trace

using namespace rotation_about_trace;

namespace {

// Both scenes in design units: plans in X/Y, front views in X/Z.
const View pyramidPlan(DesignUnits, Pyramid::P, Projection::Plan),
    pyramidFront(DesignUnits, Pyramid::P, Projection::Front);
const View cylinderPlan(DesignUnits, Cylinder::P, Projection::Plan),
    cylinderFront(DesignUnits, Cylinder::P, Projection::Front);
// The sheet both scenes draw their free points on.
const View& sheet = pyramidPlan;

// The projection axis' height and the y of the cutting planes' horizontal
// traces' lower end.
constexpr double AxisY = 285;
constexpr double TraceFootY = 540;

constexpr Brush SectionBrush = PlaneQuadBrush;

// The frontally projecting plane of a scene: O'', where its frontal trace
// meets the axis (the centre of rotation), and the trace's far end.
struct CuttingPlane {
    Pt pivot, traceEnd;
    double TraceSlope() const { return Slope(pivot, traceEnd); }
    // A point's turn about the horizontal trace: its radius about O'' in
    // the front view, and the x of the point turned onto the plan.
    double TurnRadius(Pt front) const { return Distance(front, pivot); }
    double TurnedX(Pt front) const { return pivot.x - TurnRadius(front); }
};

// The pyramid's apex S'' and S', and the corners A to E of its base on the
// horizontal plane (x and depth below the axis).
constexpr Pt ApexFront = {425, AxisY - 255};
constexpr double ApexDepth = 160;
constexpr Pt BaseCorners[] = {{300, 60}, {380, 210}, {460, 255}, {505, 205}, {535, 105}};
// The pyramid's cutting plane runs from 20 units left of A to 15 left of D.
constexpr CuttingPlane PyramidCut = {{BaseCorners[0].x - 20, AxisY}, {BaseCorners[3].x - 15, AxisY - 220}};

// The cylinder's base circle (its centre's x and y in the plan, its radius)
// and the height of its top base; its cutting plane runs from 20 units left
// of the left generator.
constexpr double CylinderPlanY = AxisY + 150;
constexpr double CylinderTopZ = AxisY - 220;
constexpr CuttingPlane CylinderCut = {{CylinderX - CylinderRadius - 20, AxisY}, {500, AxisY - 255}};
Pt OnAxis(double x) { return {x, AxisY}; }

}  // namespace

double Cylinder::TurnRadius(int i) { return CylinderCut.TurnRadius(cylinderFront.Stored(i)); }

namespace {

// A point mark: red ring, white inside, lift units above the point.
void PointMark(Pt p, double lift = 0) { sheet.Dots(ThinPen(Red), ColorBrush(White), {p - Pt{0, lift}}, 3); }
void OMark(const CuttingPlane& cut, double dx, double dy) {
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {cut.pivot}, 3);
    sheet.Labels(20, Times, Italic, {{cut.pivot, dx, dy, "O''"}});
}
// The numbers of the points, upright, 16 units high, in black.
void PointNumbers(std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    sheet.Labels(16, Times, Regular, labels);
}
// A label with its bar (the rotated points' labels).
struct BarredLabel {
    Pt at;
    double dx, dy, barFrom, barTo;
    const char* text;
};
void BarredLabels(std::initializer_list<BarredLabel> labels) {
    for (const BarredLabel& l : labels) sheet.LabelBar(l.at, l.barFrom, l.barTo, l.dy);
    SelectTextColour(BlackText);
    LabelFont(16, Times, Regular);
    for (const BarredLabel& l : labels) sheet.Label(l.at, l.dx, l.dy, l.text);
    ReleaseFont();
}
// A leader from a point to (dx1, dy1) and on to (dx2, dy2), thin black.
void LeaderAt(Pt p, double dx1, double dy1, double dx2, double dy2) {
    sheet.Line(ThinPen(Black), p, p + Pt{dx1, dy1});
    sheet.PathTo(p + Pt{dx2, dy2});
}
// The arc of rotation about O'' from the frontal projection (along the
// trace) down to the axis, radius r.
void RotationArc(const CuttingPlane& cut, double r) {
    Select(ThinPen(DarkGreen));
    sheet.Arc(cut.pivot, r, cut.TraceSlope(), 0, FirstToSecond);
}
// The green dot on the axis below a turned point, radius r.
void AxisFootDot(double x, double r) { sheet.Dots(ThinPen(Green), ColorBrush(Green), {OnAxis(x)}, r); }

// ------------------------------------------------------------ scene 1
// Section point k (1..5): its front view, its plan and its turned position
// (the x turned, the y the plan's).
constexpr int Sections[] = {Pyramid::Section1, Pyramid::Section2, Pyramid::Section3, Pyramid::Section4,
                            Pyramid::Section5};
constexpr int Turned[] = {Pyramid::Turned1, Pyramid::Turned2, Pyramid::Turned3, Pyramid::Turned4, Pyramid::Turned5};
Pt SecF(int k) { return pyramidFront.Stored(Sections[k - 1]); }
Pt SecH(int k) { return pyramidPlan.Stored(Sections[k - 1]); }
Pt RotH(int k) { return {Pyramid::P[Turned[k - 1]].x, SecH(k).y}; }

// The polygon through the corners, on the sheet.
template <std::size_t N>
void PolygonOf(const Pt (&corners)[N]) {
    sheet.Polygon(corners, static_cast<int>(N));
}

// The greys of the pyramid's faces, lightest first (SEA seen in SBC's).
constexpr FillColour FaceSAB{248, 245, 245}, FacesSBCAndSEA{238, 235, 235}, FaceSCD{221, 218, 218},
    FaceSDE{217, 215, 215};

}  // namespace

void DrawCutPyramid() {
    using namespace Pyramid;
    sheet.ProjectionAxis(AxisY, P[E].x + 25);
    Select(ThickPen(DarkBlue));
    // The faces SAB, SBC, SCD and SDE in both views (the front one seen on
    // the axis), each in its shade.
    const View &plan = pyramidPlan, &front = pyramidFront;
    FilledFaces(FaceSAB, {{plan, {A, S, B}}, {front, {A, S, B}}});
    FilledFaces(FacesSBCAndSEA, {{plan, {B, S, C}}, {plan, {E, S, A}}, {front, {B, S, C}}});
    FilledFaces(FaceSCD, {{plan, {C, S, D}}, {front, {C, S, D}}});
    FilledFaces(FaceSDE, {{plan, {D, S, E}}, {front, {D, S, E}}});
    pyramidPlan.Line(ThickPen(DarkBlue), E, A);
    pyramidPlan.Line(ThickPen(DarkBlue), E, S);
    sheet.Path({PyramidCut.traceEnd, PyramidCut.pivot, {PyramidCut.pivot.x, TraceFootY}});
    SelectTextColour(BlackText);
    const auto onAxis = [](int i) { return OnAxis(P[i].x); };
    const auto h = [](int i) { return pyramidPlan.Stored(i); };
    sheet.Labels(21, Times, Italic,
                 {{onAxis(A), -6, 2, "A''"},
                  {h(A), -6, -20, "A'"},
                  {onAxis(B), -10, 2, "B''"},
                  {h(B), -12, 5, "B'"},
                  {onAxis(C), -3, 2, "C''"},
                  {h(C), 0, -2, "C'"},
                  {onAxis(D), -10, 2, "D''"},
                  {h(D), 0, -3, "D'"},
                  {onAxis(E), -5, 2, "E''"},
                  {h(E), 2, -3, "E'"},
                  {pyramidFront.Stored(S), 2, -20, "S''"},
                  {h(S), -3, -22, "S'"}});
}

void LabelFrontalSection() {
    using namespace Pyramid;
    LeaderAt(SecF(3), 52, 27, 70, 27);
    LeaderAt(SecF(4), 36, 18, 54, 18);
    LeaderAt(SecF(5), 28, -8, 46, -8);
    LabelFont(16, Times, Regular);
    sheet.Label(SecF(1), 5, -2, "1''");
    sheet.Label({P[B].x, SecF(2).y}, 26, 0, "2''");
    sheet.Label(SecF(3), 54, 11, "3''");
    sheet.Label(SecF(4), 38, 2, "4''");
    sheet.Label(SecF(5), 31, -24, "5''");
    ReleaseFont();
}

void LabelHorizontalSection() {
    using namespace Pyramid;
    LeaderAt(SecH(1), 30, -20, 45, -20);
    LabelFont(16, Times, Regular);
    sheet.Label(SecH(1), 32, -36, "1'");
    sheet.Label({P[B].x, SecH(2).y}, 22, 3, "2'");
    sheet.Label(SecH(3), 6, -4, "3'");
    sheet.Label(SecH(4), 7, -10, "4'");
    sheet.Label(SecH(5), 6, -2, "5'");
    ReleaseFont();
}

namespace {

void Scene1SectionMarks() {
    for (int k = 1; k <= 5; ++k) PointMark(SecF(k));
    for (int k = 1; k <= 5; ++k) PointMark(SecH(k));
}
// The section's ring of corners in the plan (4 twice, as the book has it).
constexpr int SectionRing[] = {1, 2, 3, 4, 4, 5};
// The front view's part above the plane cut off (white, up to the window's
// top at S and at 5, the edge 1''5'' one unit high), then the section in the
// plan filled.
void Scene1CutAndSection() {
    using namespace Pyramid;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    PolygonOf({Pt{P[S].x, 0}, SecF(1) - Pt{0, 1}, SecF(5), Pt{SecF(5).x, 0}, Pt{0, 0}});
    sheet.Line(ThickPen(Red), SecF(1), SecF(5));
    Select(SectionBrush);
    Pt ring[6];
    for (int i = 0; i < 6; ++i) ring[i] = SecH(SectionRing[i]);
    PolygonOf(ring);
}

// The rotated point of scene 1, its table row, bar and leader.
struct Scene1Rotation {
    double dx, dy, barFrom, barTo;
    const char* text;
};
// clang-format off
const Scene1Rotation Rotations1[] = {
    {6, -19, 6, 18, "1'"}, {28, 16, 28, 40, "2'"}, {-8, 7, -8, 4, "3'"}, {-13, 6, -13, 1, "4'"},
    {-14, -8, -14, -2, "5'"},
};
// clang-format on

// ------------------------------------------------------------ scene 2
// Band shading of the cylinder's frontal view.  Each band spans the turn
// BandTurn of the base circle, from the outline inwards, up to the turn
// LastBandTurn just past the quarter turn so that the bands of both sides
// meet at the axis.
constexpr double BandTurn = Pi * 0.0091;
constexpr double LastBandTurn = 1.58;
constexpr int FirstShade = 128;   // the outermost band's grey
constexpr int ShadeStep = 2;      // each band further in is so much lighter
constexpr int ShadeRedTint = 5;   // every band is tinted a little red
constexpr int ShadeBlueTint = 4;  // and a little blue

void ShadeCylinder() {
    using namespace Cylinder;
    double left = CylinderX - CylinderRadius, right = CylinderX + CylinderRadius;
    int shade = FirstShade;
    for (int n = 1; n * BandTurn < LastBandTurn; ++n) {
        const double xl = CylinderX - std::cos(n * BandTurn) * CylinderRadius;
        const double xr = 2 * CylinderX - xl;
        const FillColour colour((shade + ShadeRedTint) % 256, shade % 256, (shade + ShadeBlueTint) % 256);
        SelectTempBrush(colour);
        SelectTempPen(TemporaryPen, 1, colour);
        sheet.Rectangle({left, AxisY}, {xl, P[One].z});
        sheet.Rectangle({right, AxisY}, {xr, P[One].z});
        ReleaseTempBrush(ColorBrush(White));
        ReleaseTempPen(TemporaryPen, ThinPen(White));
        left = xl;
        right = xr;
        shade += ShadeStep;
    }
}

// The section points of scene 2 in the front view, and the plans of a pair
// (the half chord either side of the base circle's centre).
Pt CylF(int i) { return cylinderFront.Stored(i); }
Pt NearPlan(double x, double half) { return {x, CylinderPlanY - half}; }
Pt FarPlan(double x, double half) { return {x, CylinderPlanY + half}; }
double LeftGeneratorX() { return CylinderX - CylinderRadius; }
// The x of the section point 1 of scene 2 and the plans of 1 and 2.
Pt OnePlan() {
    using namespace Cylinder;
    return FarPlan(P[One].x, P[One].y);
}
Pt TwoPlan() {
    using namespace Cylinder;
    return NearPlan(P[One].x, P[One].y);
}

// The x of a section point of scene 2 turned onto the plan.
double TurnedX(int point) { return CylinderCut.pivot.x - Cylinder::TurnRadius(point); }

// The true shape's ellipse and its outline from 1-bar to 2-bar.
void TrueShapeArc() {
    using namespace Cylinder;
    const double cx = TurnedX(Five), rx = TurnRadius(Five) - TurnRadius(Three), ry = CylinderRadius;
    sheet.Arc({cx, CylinderPlanY}, rx, ry, {TurnedX(One), OnePlan().y}, {TurnedX(One), TwoPlan().y});
}

// The marks of the points of the section's true shape, on the arc and on
// the chord through the turned 1 and 2.
void TrueShapeMarks() {
    using namespace Cylinder;
    PointMark(NearPlan(TurnedX(Nine), P[Nine].y));
    PointMark(FarPlan(TurnedX(Nine), P[Nine].y), 1);
    PointMark(NearPlan(TurnedX(Seven), P[Seven].y));
    PointMark(FarPlan(TurnedX(Seven), P[Seven].y), 1);
    PointMark(NearPlan(TurnedX(Five), CylinderRadius));
    PointMark(FarPlan(TurnedX(Five), CylinderRadius), 1);
    PointMark({TurnedX(Three), CylinderPlanY});
    PointMark({TurnedX(One), TwoPlan().y});
    PointMark({TurnedX(One), OnePlan().y});
}

// Ends the path the caller began and fills its inside with SectionBrush,
// through a clip that is released again.
void FillSectionPath() {
    ClipToPath();
    Select(SectionBrush);
    DrawRectangle(0, 0, ScreenWidth, ScreenHeight);
    RemoveClip();
}

// One rotation of scene 2 for the pair of section point i, whose
// horizontal projections lie at x and CylinderPlanY +- half (a single point when
// !pair); the lines from projections at 5' or 7' run lift units higher.
void RotatePair(int i, double x, double half, bool pair, double lift, double axisR) {
    const double rx = TurnedX(i);
    RotationArc(CylinderCut, Cylinder::TurnRadius(i));
    Select(ThinPen(DarkGreen));
    sheet.Line(FarPlan(x, half - lift), FarPlan(rx, half - lift));
    if (pair) sheet.Line(NearPlan(x, half), NearPlan(rx, half));
    sheet.Line(ThinPen(Green), OnAxis(rx), FarPlan(rx, half));
    AxisFootDot(rx, axisR);
}

// The lines of the rotated points of scene 2 parallel to the axis, again.
void Scene2RotationLines() {
    using namespace Cylinder;
    Select(ThinPen(DarkGreen));
    // The section point and the lift of its far line.
    const std::pair<int, double> rows[] = {{Nine, 0}, {Seven, 1}, {One, 0}};
    for (auto [i, lift] : rows) {
        const double half = P[i].y;
        sheet.Line(NearPlan(P[i].x, half), NearPlan(TurnedX(i), half));
        sheet.Line(FarPlan(P[i].x, half - lift), FarPlan(TurnedX(i), half - lift));
    }
}

// ------------------------------------------------------------- text page
// clang-format off
const TextLine Page1Lines[] = {
    {573, 20, "Вращение  вокруг  следа"},
    {540, 40, "проецирующей  плоскости"},
    {540, 60, "(вращение  с  совмещением)"},
    {540, 80, "подобно  вращению  вокруг"},
    {540, 100, "проецирующей  прямой:"},
    {540, 120, "осью  вращения  служит"},
    {540, 140, "след  плоскости,  а  точки"},
    {540, 160, "движутся  по  окружностям."},
    {573, 180, "Оно  позволяет  одним"},
    {540, 200, "преобразованием  найти"},
    {540, 220, "истинную  форму  сечения,"},
    {540, 240, "так  как  ось  вращения  –"},
    {560, 260, "и  проецирующая  прямая,"},
    {620, 280, "и  линия  уровня."},
};
// clang-format on

const PageDescription Page1 = {PageBody, BlackText, Page1Lines};
MORLIN_PAGE("5.5", Page1);

}  // namespace

void Text5_5Page1() { PrintPage(Page1); }

namespace {

// The pyramid, the section of each lateral edge SA to SE by the cutting
// plane, and each section point turned about the horizontal trace onto the
// plan (keeping its plan's y).
void ConstructPyramid() {
    using namespace Pyramid;
    pyramidFront.Set(S, ApexFront);
    P[S].y = AxisY + ApexDepth;
    const int corners[] = {A, B, C, D, E};
    static_assert(std::size(BaseCorners) == std::size(corners) && std::size(Sections) == std::size(corners));
    for (std::size_t k = 0; k < std::size(corners); ++k) {
        pyramidPlan.Set(corners[k], BaseCorners[k].x, AxisY + BaseCorners[k].y);
        P[corners[k]].z = AxisY;
    }
    for (std::size_t k = 0; k < std::size(corners); ++k) {
        const int corner = corners[k], section = Sections[k];
        const double slopeEdgeF = (P[S].z - AxisY) / (P[S].x - P[corner].x);
        const double slopeEdgeH = pyramidPlan.Slope(corner, S);
        pyramidFront.Set(section, Meet(PyramidCut.pivot, PyramidCut.TraceSlope(), pyramidFront.Stored(S), slopeEdgeF));
        pyramidPlan.PointAtX(section, S, slopeEdgeH, P[section].x);
        P[Turned[k]].x = PyramidCut.TurnedX(pyramidFront.Stored(section));
    }
}

void GivenPyramid() {
    SetCaption("   5.5  Поворот  вокруг  следа  проецирующей  плоскости");
    ConstructPyramid();
    DrawCutPyramid();
    Text5_5Page1();
}

void SectionInFront() {
    sheet.Line(ThickPen(White), PyramidCut.traceEnd, PyramidCut.pivot);
    sheet.Line(ThickPen(DarkBlue), SecF(1), PyramidCut.pivot);
    sheet.Line(ThickPen(DarkBlue), PyramidCut.traceEnd, SecF(5));
    sheet.Line(ThickPen(Red), SecF(1), SecF(5));
    LabelFrontalSection();
    for (int k = 1; k <= 5; ++k) PointMark(SecF(k));
    OMark(PyramidCut, -20, -22);
}

void SectionInPlan() {
    Select(LinkPen);
    for (int k = 1; k <= 5; ++k) sheet.Line(SecF(k), SecH(k));
    Select(ThickPen(Red));
    sheet.Path({SecH(1), SecH(2), SecH(3), SecH(4), SecH(5), SecH(1)});
    LabelHorizontalSection();
    Scene1SectionMarks();
}

void CutAndSection() {
    Scene1CutAndSection();
    Select(LinkPen);
    for (int k = 1; k <= 5; ++k) sheet.Line(SecF(k), SecH(k));
    Scene1SectionMarks();
}

void CutPyramid() {
    using namespace Pyramid;
    ClearUpToPage(P[E].x + 5, 0);
    DrawCutPyramid();
    LabelFrontalSection();
    LabelHorizontalSection();
    Scene1CutAndSection();
    Scene1SectionMarks();
    OMark(PyramidCut, -20, -22);
}

void TurnedSectionPoint() {
    using namespace Pyramid;
    const int k = StepRepeat() + 1;
    RotationArc(PyramidCut, PyramidCut.TurnRadius(SecF(k)));
    sheet.Line(SecH(k), RotH(k));
    sheet.Line(ThinPen(Green), OnAxis(RotH(k).x), RotH(k));
    AxisFootDot(RotH(k).x, 2);
    PointMark(RotH(k));
    PointMark(SecH(k));
    PointMark(SecF(k));
    if (k == 2) {
        LeaderAt(RotH(k), 25, 32, 40, 32);
        PointMark(RotH(k));
    }
    const Scene1Rotation& r = Rotations1[k - 1];
    BarredLabels({{RotH(k), r.dx, r.dy, r.barFrom, r.barTo, r.text}});
}

void TurnedSection() {
    Select(ThickPen(Red));
    sheet.Path({RotH(1), RotH(2), RotH(3), RotH(4), RotH(5), RotH(1)});
    for (int k = 1; k <= 5; ++k) PointMark(RotH(k));
}

void TrueShapeOfSection() {
    Pt ring[6];
    for (int i = 0; i < 6; ++i) ring[i] = RotH(SectionRing[i]);
    Select(ThickPen(Red));
    Select(SectionBrush);
    PolygonOf(ring);
    Select(ThinPen(DarkGreen));
    for (int k = 1; k <= 5; ++k) sheet.Line(SecH(k), RotH(k));
    Select(ThinPen(Green));
    for (int k = 1; k <= 5; ++k) sheet.Line(OnAxis(RotH(k).x), RotH(k));
    for (int k = 1; k <= 5; ++k) PointMark(RotH(k));
    for (int k = 1; k <= 5; ++k) PointMark(SecH(k));
}

// The section of the cylinder by its cutting plane: 1 where the frontal
// trace meets the top base, 3 on the left generator, 5 over the base
// circle's centre, 7 halfway between 1 and 5 and 9 halfway between 3 and 5
// (their front views on the trace, their y the half chord of the base
// circle at their x).
void ConstructCylinder() {
    using namespace Cylinder;
    const Pt pivot = CylinderCut.pivot;
    const double k = CylinderCut.TraceSlope();
    cylinderFront.Set(One, PointAtY(pivot, k, CylinderTopZ));
    cylinderFront.Set(Three, PointAtX(pivot, k, LeftGeneratorX()));
    P[One].y = HalfChordAt(CylinderRadius, CylinderX - P[One].x);
    cylinderFront.Set(Five, PointAtX(CylF(One), k, CylinderX));
    cylinderFront.Set(Seven, Midpoint(CylF(Five), CylF(One)));
    P[Seven].y = HalfChordAt(CylinderRadius, CylinderX - P[Seven].x);
    cylinderFront.Set(Nine, {CylinderX - CylinderRadius / 2, (P[Five].z + P[Three].z) / 2});
    P[Nine].y = HalfChordAt(CylinderRadius, CylinderX - P[Nine].x);
}

void GivenCylinder() {
    using namespace Cylinder;
    ConstructCylinder();
    ClearUpToPage(550, 0);
    WhiteToBottomRight(550, AxisY - 10);
    sheet.ProjectionAxis(AxisY, CylinderX + CylinderRadius + 20);
    ShadeCylinder();
    Select(ThinPen(Black));
    SelectTempBrush(12631233);
    sheet.Dot({CylinderX, CylinderPlanY}, CylinderRadius);
    ReleaseTempBrush(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    sheet.Path({CylinderCut.traceEnd, CylinderCut.pivot, {CylinderCut.pivot.x, TraceFootY}});
    OMark(CylinderCut, -17, -20);
    Text5_5Page1();
}

void SectionOfCylinderInFront() {
    using namespace Cylinder;
    sheet.Line(ThickPen(White), CylinderCut.traceEnd, CylinderCut.pivot);
    sheet.Line(ThickPen(DarkBlue), CylinderCut.traceEnd, CylF(One));
    sheet.Line(ThickPen(DarkBlue), CylF(Three), CylinderCut.pivot);
    sheet.Line(ThickPen(Red), CylF(Three), CylF(One));
    Select(ThinPen(DarkBlue));
    sheet.Dots({CylinderCut.pivot}, 3);
}

void SectionOfCylinderInPlan() {
    using namespace Cylinder;
    const double slopeChordEnd = P[One].y / (CylinderX - P[One].x);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    PolygonOf({CylF(Three), CylF(One), Pt{LeftGeneratorX(), P[One].z}});
    sheet.Line(ThickPen(Red), CylF(Three), CylF(One));
    sheet.Line(LinkPen, CylF(One), TwoPlan());
    const Pt centre{CylinderX, CylinderPlanY};
    BeginClipPath();
    sheet.Line(LinkPen, OnePlan(), TwoPlan());
    sheet.Arc(centre, CylinderRadius, slopeChordEnd, -slopeChordEnd, FirstToFirst);
    FillSectionPath();
    Select(ThickPen(Red));
    sheet.Line(OnePlan(), TwoPlan());
    sheet.Arc(centre, CylinderRadius, slopeChordEnd, -slopeChordEnd, FirstToFirst);
    PointMark(CylF(One));
    PointMark(OnePlan(), 1);
    PointMark(TwoPlan());
    PointNumbers({{OnePlan(), 5, 0, "1'"}, {TwoPlan(), 5, -17, "2'"}, {CylF(One), 14, -16, "1''"}});
}

void TurnedPointsOneAndTwo() {
    using namespace Cylinder;
    const double rx = TurnedX(One);
    RotatePair(One, P[One].x, P[One].y, true, 0, 2);
    PointMark({rx, TwoPlan().y});
    PointMark({rx, OnePlan().y});
    PointMark(CylF(One));
    PointMark(OnePlan(), 1);
    PointMark(TwoPlan());
    BarredLabels({{{rx, OnePlan().y}, 4, -19, 4, 16, "1'"},
                  {{rx, TwoPlan().y}, 4, 5, 4, 16, "2'"},
                  {OnAxis(rx), 7, -18, 7, 20, "1''"}});
}

void PointThree() {
    using namespace Cylinder;
    const Pt plan3{LeftGeneratorX(), CylinderPlanY};
    sheet.Line(LinkPen, CylF(Three), plan3);
    PointMark(plan3);
    PointMark(CylF(Three));
    PointNumbers({{plan3, 5, -7, "3'"}, {CylF(Three), -8, -21, "3''"}});
}

void TurnedPointThree() {
    using namespace Cylinder;
    const Pt plan3{LeftGeneratorX(), CylinderPlanY};
    const double rx = TurnedX(Three);
    RotatePair(Three, LeftGeneratorX(), 0, false, 0, 2);
    PointMark({rx, CylinderPlanY});
    PointMark(plan3);
    PointMark(CylF(Three));
    BarredLabels({{{rx, CylinderPlanY}, 4, -18, 4, 16, "3'"}, {OnAxis(rx), -15, -18, -15, -2, "3''"}});
}

void PointsFiveAndSix() {
    using namespace Cylinder;
    sheet.Line(LinkPen, FarPlan(CylinderX, CylinderRadius), CylF(Five));
    PointMark(NearPlan(CylinderX, CylinderRadius));
    PointMark(FarPlan(CylinderX, CylinderRadius), 1);
    PointMark(CylF(Five));
    PointNumbers({{FarPlan(CylinderX, CylinderRadius), 1, 2, "5'"},
                  {NearPlan(CylinderX, CylinderRadius), 4, -17, "6'"},
                  {CylF(Five), -8, -21, "5''"}});
}

void TurnedPointsFiveAndSix() {
    using namespace Cylinder;
    const double rx = TurnedX(Five);
    RotatePair(Five, CylinderX, CylinderRadius, true, 1, 3);
    PointMark(NearPlan(rx, CylinderRadius));
    PointMark(FarPlan(rx, CylinderRadius), 1);
    PointMark(NearPlan(CylinderX, CylinderRadius));
    PointMark(FarPlan(CylinderX, CylinderRadius), 1);
    PointMark(CylF(Five));
    BarredLabels({{FarPlan(rx, CylinderRadius), 1, 4, 1, 13, "5'"},
                  {NearPlan(rx, CylinderRadius), 4, -17, 4, 16, "6'"},
                  {OnAxis(rx), -17, -18, -17, -4, "5''"}});
}

void PointsSevenAndEight() {
    using namespace Cylinder;
    sheet.Line(ThinPen(Green), FarPlan(P[Seven].x, P[Seven].y), CylF(Seven));
    PointMark(NearPlan(P[Seven].x, P[Seven].y));
    PointMark(FarPlan(P[Seven].x, P[Seven].y), 1);
    PointMark(CylF(Seven));
    PointNumbers({{FarPlan(P[Seven].x, P[Seven].y), 1, 2, "7'"},
                  {NearPlan(P[Seven].x, P[Seven].y), 4, -16, "8'"},
                  {CylF(Seven), -8, -21, "7''"}});
}

void TurnedPointsSevenAndEight() {
    using namespace Cylinder;
    const double rx = TurnedX(Seven);
    RotatePair(Seven, P[Seven].x, P[Seven].y, true, 1, 2);
    PointMark(NearPlan(rx, P[Seven].y));
    PointMark(FarPlan(rx, P[Seven].y), 1);
    PointMark(NearPlan(P[Seven].x, P[Seven].y));
    PointMark(FarPlan(P[Seven].x, P[Seven].y), 1);
    PointMark(CylF(Seven));
    BarredLabels({{FarPlan(rx, P[Seven].y), 0, 6, 0, 12, "7'"},
                  {NearPlan(rx, P[Seven].y), 4, -16, 4, 16, "8'"},
                  {OnAxis(rx), -16, -18, -16, -3, "7''"}});
}

void PointsNineAndTenThenTurned() {
    using namespace Cylinder;
    const Pt plan9 = FarPlan(P[Nine].x, P[Nine].y), plan10 = NearPlan(P[Nine].x, P[Nine].y);
    if (StepRepeat() == 0) {
        sheet.Line(ThinPen(Green), plan9, CylF(Nine));
        PointMark(plan10);
        PointMark(plan9, 1);
        PointMark(CylF(Nine));
        PointNumbers({{plan9, 5, -13, "9'"}, {plan10, 4, -3, "10'"}, {CylF(Nine), -8, -22, "9''"}});
        return;
    }
    const double rx = TurnedX(Nine);
    const Pt turned9 = FarPlan(rx, P[Nine].y), turned10 = NearPlan(rx, P[Nine].y);
    RotatePair(Nine, P[Nine].x, P[Nine].y, true, 0, 2);
    LeaderAt(turned9, 25, 35, 40, 35);
    LeaderAt(turned10, 25, -25, 44, -25);
    sheet.LabelBar(turned9, 27, 38, 19);
    sheet.LabelBar(turned10, 27, 45, -41);
    sheet.LabelBar(OnAxis(rx), -16, -3, -18);
    PointMark(turned10);
    PointMark(turned9, 1);
    PointMark(plan10);
    PointMark(plan9, 1);
    PointMark(CylF(Nine));
    PointNumbers({{turned9, 27, 19, "9'"}, {turned10, 27, -41, "10'"}, {OnAxis(rx), -16, -18, "9''"}});
}

void TrueShapeArcs() {
    Select(ThickPen(Red));
    TrueShapeArc();
    TrueShapeMarks();
}

void Answer() {
    using namespace Cylinder;
    const double rx = TurnedX(One);
    const Pt turned1{rx, OnePlan().y}, turned2{rx, TwoPlan().y};
    BeginClipPath();
    TrueShapeArc();
    sheet.Line(turned2, turned1);
    FillSectionPath();
    Select(ThickPen(Red));
    TrueShapeArc();
    sheet.Line(turned2, turned1);
    Scene2RotationLines();
    Select(ThinPen(Green));
    sheet.Line(OnAxis(TurnedX(Nine)), FarPlan(TurnedX(Nine), P[Nine].y));
    sheet.Line(OnAxis(TurnedX(Seven)), FarPlan(TurnedX(Seven), P[Seven].y));
    sheet.Line(OnAxis(TurnedX(Five)), FarPlan(TurnedX(Five), CylinderRadius));
    TrueShapeMarks();
    PointMark(NearPlan(P[Nine].x, P[Nine].y));
    PointMark(FarPlan(P[Nine].x, P[Nine].y), 1);
    PointMark(NearPlan(P[Seven].x, P[Seven].y));
    PointMark(FarPlan(P[Seven].x, P[Seven].y), 1);
    PointMark(OnePlan(), 1);
    PointMark(TwoPlan());
    BarredLabels({{turned1, 4, -19, 4, 16, "1'"}, {turned2, 4, 5, 4, 16, "2'"}});
}

// clang-format off
const StepRoutine Steps[] = {GivenPyramid, SectionInFront, SectionInPlan, CutAndSection, CutPyramid, TurnedSectionPoint, TurnedSectionPoint, TurnedSectionPoint, TurnedSectionPoint, TurnedSectionPoint, TurnedSection,
                              TrueShapeOfSection, GivenCylinder, SectionOfCylinderInFront, SectionOfCylinderInPlan, TurnedPointsOneAndTwo, PointThree, TurnedPointThree, PointsFiveAndSix, TurnedPointsFiveAndSix, PointsSevenAndEight,
                              TurnedPointsSevenAndEight, PointsNineAndTenThenTurned, PointsNineAndTenThenTurned, TrueShapeArcs, Answer};
// clang-format on

}  // namespace

void Illustration5_5() { RunStep(Steps); }

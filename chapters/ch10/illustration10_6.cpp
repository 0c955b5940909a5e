// Illustration 10.6, the steps of the six planes: the line of intersection
// of a half torus
// (axis perpendicular to the frontal plane) and a vertical cylinder, by
// frontal level planes.  A plane cuts the torus in concentric half circles
// and the cylinder in two generators; six planes give the points 1 to 11,
// each followed by a clean redraw.  The four LineStep presses, the line
// itself and its
// visibility, are in illustration10_6_line.cpp.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "chapters/ch10/illustration10_6.h"

#include <algorithm>
#include <cmath>

// The torus and the cylinder, in design units (see illustration10_6.h).
namespace torus_and_cylinder {
PointTable<EntryCount> P;
}  // namespace torus_and_cylinder

using namespace torus_and_cylinder;

namespace {

// The drawing's design points, scaled when drawn.
const View view(DesignUnits, P, Projection::Plan);

// The torus's outline in the front view: where its outer and inner circles
// meet the base line; the near and far plan lines of the tubes; the radius
// of the circle through the tubes' centres.
constexpr double OuterLeftX = TorusCentre.x - TorusOuterRadius, InnerLeftX = TorusCentre.x - TorusInnerRadius;
constexpr double OuterRightX = TorusCentre.x + TorusOuterRadius, InnerRightX = TorusCentre.x + TorusInnerRadius;
constexpr double TubeNearY = TubePlanY - TubeRadius, TubeFarY = TubePlanY + TubeRadius;
constexpr double AxialRadius = (TorusOuterRadius + TorusInnerRadius) / 2;

// The points of the drawing, one per label: where the point is (by a
// routine, since the coordinates are found step by step), its label with
// its offsets while the planes are drawn and in the first two pictures of
// the line (the line, then its visibility), and the plane that finds
// it.  Front points on an inner circle or the base line carry a bar.
struct PointEntry {
    const char* text;
    int plane;
    bool front;
    bool barred;
    double dx, dy, dx2, dy2;
};

const PointEntry Points[] = {
    {"1'", 1, false, false, -12, 3, -12, 3},     {"2'", 1, false, false, 2, 3, 2, 3},
    {"3'", 2, false, false, -18, -15, -18, -15}, {"4'", 2, false, false, 6, -15, 6, -15},
    {"5'", 3, false, false, -15, -15, -15, -15}, {"6'", 3, false, false, 5, -15, 5, -15},
    {"7'", 4, false, false, 2, 3, 2, 3},         {"8'", 4, false, false, -12, 3, -12, 3},
    {"9'", 5, false, false, 8, 2, 8, 2},         {"10'", 5, false, false, -17, 2, -17, 2},
    {"11'", 6, false, false, 6, 4, 6, 4},        {"1''", 1, true, false, 6, -1, 6, -1},
    {"2''", 1, true, false, -17, 2, -17, 2},     {"3''", 2, true, false, 8, -5, 8, -7},
    {"3''", 2, true, true, -19, 4, -9, 5},       {"4''", 2, true, false, -17, 2, -17, 2},
    {"4''", 2, true, true, -18, -16, -18, -16},  {"5''", 3, true, false, -15, 2, -15, 2},
    {"6''", 3, true, false, 5, -2, 5, -2},       {"6''", 3, true, true, 5, -15, 5, -11},
    {"7''", 4, true, false, 2, -20, 2, -20},     {"8''", 4, true, false, -16, 4, -12, 4},
    {"8''", 4, true, true, -16, 6, -12, 6},      {"9''", 5, true, false, 7, 1, -2, 2},
    {"9''", 5, true, true, 8, 4, -4, 5},         {"10''", 5, true, false, -23, 4, -13, 6},
    {"10''", 5, true, true, -23, -15, -10, -20}, {"11''", 6, true, false, 7, 1, 6, -1},
    {"11''", 6, true, true, -23, -17, -23, -15},
};
constexpr int PointCount = sizeof Points / sizeof Points[0];

// The design position of point entry i.  Kept out of line: every step
// marks its points through it, and its body copied into each would only
// make the program larger.
[[gnu::noinline]] void MarkedPoint(int i, double& x, double& y) {
    switch (i) {
    case 0: x = P[Point1].x, y = P[Point1].y; return;
    case 1: x = P[Point2].x, y = P[Point2].y; return;
    case 2: x = P[Point3].x, y = P[Point3].y; return;
    case 3: x = P[Point4].x, y = P[Point4].y; return;
    case 4: x = P[Point5].x, y = CylinderCentre.y; return;
    case 5: x = P[Point6].x, y = CylinderCentre.y; return;
    case 6: x = P[Point7].x, y = TubePlanY; return;
    case 7: x = P[Point8].x, y = TubePlanY; return;
    case 8: x = P[Point9].x, y = P[Point9].y; return;
    case 9: x = P[Point10].x, y = P[Point10].y; return;
    case 10: x = CylinderCentre.x, y = P[Point11].y; return;
    case 11: x = P[Point1].x, y = P[Point1].z; return;
    case 12: x = P[Point2].x, y = P[Point2].z; return;
    case 13: x = P[Point3].x, y = P[Point3].z; return;
    case 14: x = P[Point3].x, y = TorusCentre.y; return;
    case 15: x = P[Point4].x, y = P[Point4].z; return;
    case 16: x = P[Point4].x, y = P[Point4Second].z; return;
    case 17: x = P[Point5].x, y = P[Point5].z; return;
    case 18: x = P[Point6].x, y = P[Point6].z; return;
    case 19: x = P[Point6].x, y = P[Point6Second].z; return;
    case 20: x = P[Point7].x, y = P[Point7].z; return;
    case 21: x = P[Point8].x, y = P[Point8Second].z; return;
    case 22: x = P[Point8].x, y = P[Point8].z; return;
    case 23: x = P[Point9].x, y = P[Point9].z; return;
    case 24: x = P[Point9].x, y = TorusCentre.y; return;
    case 25: x = P[Point10].x, y = P[Point10].z; return;
    case 26: x = P[Point10].x, y = P[Point10Second].z; return;
    case 27: x = CylinderCentre.x, y = P[Point11Second].z; return;
    default: x = CylinderCentre.x, y = P[Point11].z; return;
    }
}

// Which points a step draws: those of the planes from..to, plan or front
// or both.
enum Which { PlanOnly, FrontOnly, Both };
bool Selected(const PointEntry& p, int from, int to, Which which) {
    if (p.plane < from || p.plane > to) return false;
    return which == Both || p.front == (which == FrontOnly);
}

void DotsOf(int from, int to, Which which) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i < PointCount; ++i) {
        if (!Selected(Points[i], from, to, which)) continue;
        double x, y;
        MarkedPoint(i, x, y);
        view.Dots({{x, y}}, 3);
    }
}

// Where the labels stand: as first drawn, as ThirdPlaneFront moves two of
// them, or at the offsets of the first two pictures of the line.
enum class LabelOffsets { AsFirstDrawn, OfStep8, OfSteps18And19 };

// The bars of the barred labels, then the labels, of the planes from..to,
// at the offsets `offsets` names.
void LabelsOf(int from, int to, Which which, LabelOffsets offsets) {
    const bool late = offsets == LabelOffsets::OfSteps18And19, step8 = offsets == LabelOffsets::OfStep8;
    Select(ThinPen(Black));
    for (int i = 0; i < PointCount; ++i) {
        const PointEntry& p = Points[i];
        if (!p.barred || !Selected(p, from, to, which)) continue;
        double x, y;
        MarkedPoint(i, x, y);
        const double dx = late ? p.dx2 : p.dx, dy = late ? p.dy2 : p.dy;
        const double bar = p.text[1] == '\'' ? 11 : 19;
        view.Line(Pt{x + dx, y + dy}, Pt{x + dx + bar, y + dy});
    }
    LabelFont(16, Times, Regular);
    for (int i = 0; i < PointCount; ++i) {
        const PointEntry& p = Points[i];
        if (!Selected(p, from, to, which)) continue;
        double x, y;
        MarkedPoint(i, x, y);
        double dx = late ? p.dx2 : p.dx, dy = late ? p.dy2 : p.dy;
        if (step8 && i == 17) dy = 9;
        if (step8 && i == 18) dy = 3;
        view.Label({x, y}, dx, dy, p.text);
    }
    ReleaseFont();
}

// The upper crossing of the vertical x with the circle of radius r about
// the torus's centre; the radicand is taken at 0 where the line misses.
double TorusHeightAt(double x, double r) {
    return TorusCentre.y - ClampedRoot(r * r - (TorusCentre.x - x) * (TorusCentre.x - x));
}

void PlaneTraceAt(double d) {
    view.Line(ThickPen(Teal), Pt{TubeLeftX - TubeRadius, d}, Pt{TubeRightX + TubeRadius, d});
}
void UpperHalfCircle(double r) { HalfCircle(TorusCentre.x, TorusCentre.y, r, FirstToSecond); }

// A plane's trace at depth d across the right tube: its crossings with the
// tube's plan circle (their lines of connection give the section radii) and
// the radii of the two torus sections found there (A through the first
// crossing, B the second); with `rightFirst` the outer link is the
// right-hand crossing.
struct TubeCut {
    double linkOuter, linkInner, radiusA, radiusB;
};
TubeCut SectionRadii(double d, bool rightFirst) {
    const Crossings traceOnTube = LineMeetsEllipse({TubeRightX, TubePlanY}, TubeRadius, TubeRadius, {0, d}, 0);
    TubeCut cut{};
    cut.linkOuter = rightFirst ? traceOnTube.a.x : traceOnTube.b.x;
    cut.linkInner = rightFirst ? traceOnTube.b.x : traceOnTube.a.x;
    cut.radiusA = cut.linkOuter - TorusCentre.x;
    cut.radiusB = cut.linkInner - TorusCentre.x;
    return cut;
}
// The generators of the cylinder at depth d: the right one to P[right].x,
// the left one to P[left].x.
void CylinderPoints(double d, int right, int left) {
    const Crossings generators = LineMeetsEllipse({CylinderCentre.x, CylinderCentre.y}, CylinderRadius, CylinderRadius,
                                                  {0, d}, 0);
    P[right].x = generators.a.x;
    P[left].x = generators.b.x;
}

// The construction of the radii: the lines of connection from the
// crossings of the trace with the right tube up to the base line, with
// hollow dots at their ends.
void RadiusLinks(double d, const TubeCut& cut) {
    Select(ThickPen(Green));
    view.Line(Pt{cut.linkOuter, d}, Pt{cut.linkOuter, TorusCentre.y});
    view.Line(Pt{cut.linkInner, d}, Pt{cut.linkInner, TorusCentre.y});
    view.Dots(ThinPen(Red), ColorBrush(White), {{cut.linkOuter, d}}, 3);
    view.Dots({{cut.linkOuter, TorusCentre.y}}, 3);
    view.Dots({{cut.linkInner, d}}, 3);
    view.Dots({{cut.linkInner, TorusCentre.y}}, 3);
}

// Lines of connection and generators through the plan points at x1, x2.
void GeneratorsAt(double d, double x1, double x2) {
    Select(ThickPen(Green));
    view.Line(Pt{x1, d}, Pt{x1, TorusCentre.y});
    view.Line(Pt{x2, d}, Pt{x2, TorusCentre.y});
    Select(ThickPen(Teal));
    view.Line(Pt{x1, TorusCentre.y}, Pt{x1, P[Point5].y});
    view.Line(Pt{x2, TorusCentre.y}, Pt{x2, P[Point5].y});
}

void PlanStep(int plane) {
    DotsOf(plane, plane, PlanOnly);
    LabelsOf(plane, plane, PlanOnly, LabelOffsets::AsFirstDrawn);
}
void FrontStep(int plane, bool step8) {
    DotsOf(plane, plane, Both);
    LabelsOf(plane, plane, FrontOnly, step8 ? LabelOffsets::OfStep8 : LabelOffsets::AsFirstDrawn);
}

// clang-format off
const TextLine MethodLines[] = {
    {535, 15, "Линию пересечения данных ци-"},
    {515, 35, "линдра  и  тора  строят  секу-"},
    {515, 55, "щими  фронтальными  плоско-"},
    {515, 75, "стями  уровня,  рассекающими"},
    {515, 95, "тор  по  окружностям,  а  ци-"},
    {515, 115, "линдр  –  по  образующим."},
};
// clang-format on
// clang-format off
const TextLine VisibilityLines[] = {
    {535, 455, "Видимость на виде спереди оп-"},
    {515, 475, "ределяют  по  точкам  линии"},
    {515, 495, "пересечения  на  плане,  считая"},
    {515, 515, "передние  половины  цилиндра"},
    {515, 535, "и  тора  непрозрачными."},
};
// clang-format on

const PageDescription MethodPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = MethodLines,
                                    .setsTextFontHeight = true};
const PageDescription VisibilityPage = {.height = PageBody,
                                        .colour = BlackText,
                                        .lines = VisibilityLines,
                                        .setsTextFontHeight = true};
MORLIN_PAGE("10.6", MethodPage);
MORLIN_PAGE("10.6", VisibilityPage);

}  // namespace

void torus_and_cylinder::HalfCircle(double cx, double cy, double r, ArcEnds which) {
    view.Arc({cx, cy}, r, r, 0, 0, which);
}

void torus_and_cylinder::AllPoints(bool late) {
    DotsOf(1, 6, Both);
    LabelsOf(1, 6, Both, late ? LabelOffsets::OfSteps18And19 : LabelOffsets::AsFirstDrawn);
}
void torus_and_cylinder::AllDots() { DotsOf(1, 6, Both); }

void Text10_6Page1() { PrintPage(MethodPage); }
void Text10_6Page2() { PrintPage(VisibilityPage); }

void torus_and_cylinder::DrawFigure() {
    Select(ThickPen(DarkBlue));
    view.Path({Pt{P[Point5].x, TorusCentre.y}, Pt{P[Point5].x, P[Point5].y}, Pt{P[Point6].x, P[Point5].y},
               Pt{P[Point6].x, TorusCentre.y}, Pt{TubeLeftX + TubeRadius, TorusCentre.y}});
    UpperHalfCircle(TorusOuterRadius);
    UpperHalfCircle(TorusInnerRadius);
    view.Line(Pt{OuterLeftX, TorusCentre.y}, Pt{InnerLeftX, TorusCentre.y});
    view.Line(Pt{OuterRightX, TorusCentre.y}, Pt{InnerRightX, TorusCentre.y});
    HalfCircle(TubeLeftX, TubePlanY, TubeRadius, FirstToFirst);
    HalfCircle(TubeRightX, TubePlanY, TubeRadius, FirstToFirst);
    view.Line(Pt{TubeLeftX, TubeNearY}, Pt{TubeRightX, TubeNearY});
    view.Line(Pt{TubeLeftX, TubeFarY}, Pt{TubeRightX, TubeFarY});
    HalfCircle(CylinderCentre.x, CylinderCentre.y, CylinderRadius, FirstToFirst);
    Select(AxisPen);
    view.Line(Pt{TubeLeftX - TubeRadius - 10, TubePlanY}, Pt{TubeRightX + TubeRadius + 10, TubePlanY});
    view.Line(Pt{TubeLeftX, TubePlanY - TubeRadius - 10}, Pt{TubeLeftX, TubePlanY + TubeRadius + 10});
    view.Line(Pt{TubeRightX, TubePlanY - TubeRadius - 10}, Pt{TubeRightX, TubePlanY + TubeRadius + 10});
    UpperHalfCircle(AxialRadius);
    view.Line(Pt{CylinderCentre.x, CylinderCentre.y - CylinderRadius - 10},
              Pt{CylinderCentre.x, CylinderCentre.y + CylinderRadius + 10});
    view.Line(Pt{CylinderCentre.x - CylinderRadius - 10, CylinderCentre.y},
              Pt{CylinderCentre.x + CylinderRadius + 10, CylinderCentre.y});
    view.Line(Pt{CylinderCentre.x, TorusCentre.y}, Pt{CylinderCentre.x, P[Point5].y - 5});
}

namespace {

// The depths of the six planes: the right tube's far line, where the left
// tube's plan circle meets the cylinder's (the first and second crossing),
// the cylinder's centre, the tubes' line and the cylinder's near side.
double SecondPlaneDepth() {
    return CircleMeetsCircle({TubeLeftX, TubePlanY}, TubeRadius, CylinderCentre, CylinderRadius).a.y;
}
double FifthPlaneDepth() {
    return CircleMeetsCircle({TubeLeftX, TubePlanY}, TubeRadius, CylinderCentre, CylinderRadius).b.y;
}
constexpr double ThirdPlaneDepth = CylinderCentre.y, SixthPlaneDepth = CylinderCentre.y - CylinderRadius;

// The points 1 to 11, plane by plane: the cylinder's generators at the
// plane's depth in the plan, on the torus's sections in the front view.
// The points of a frontal plane at depth d that crosses the tube: where it
// meets the cylinder's generators (right, left), both on the section's
// first circle, and the right one again on its second (rightSecond).
void PointsOfPlaneThroughTube(double d, int right, int left, int rightSecond) {
    const TubeCut cut = SectionRadii(d, true);
    CylinderPoints(d, right, left);
    P[left].y = P[right].y = d;
    P[left].z = TorusHeightAt(P[left].x, cut.radiusA);
    P[right].z = TorusHeightAt(P[right].x, cut.radiusA);
    P[rightSecond].z = TorusHeightAt(P[right].x, cut.radiusB);
}

void Construct() {
    P[Point5].x = CylinderLeftX;
    P[Point6].x = CylinderRightX;
    P[Point5].y = CylinderTopY;
    CylinderPoints(TubeFarY, Point2, Point1);
    P[Point2].y = P[Point1].y = TubeFarY;
    P[Point2].z = TorusHeightAt(P[Point2].x, AxialRadius);
    P[Point1].z = TorusHeightAt(P[Point1].x, AxialRadius);
    PointsOfPlaneThroughTube(SecondPlaneDepth(), Point4, Point3, Point4Second);
    const TubeCut cut3 = SectionRadii(ThirdPlaneDepth, false);
    P[Point5].z = TorusHeightAt(P[Point5].x, cut3.radiusB);
    P[Point6].z = TorusHeightAt(P[Point6].x, cut3.radiusB);
    P[Point6Second].z = TorusHeightAt(P[Point6].x, cut3.radiusA);
    CylinderPoints(TubePlanY, Point8, Point7);
    P[Point7].z = TorusHeightAt(P[Point7].x, TorusOuterRadius);
    P[Point8Second].z = TorusHeightAt(P[Point8].x, TorusOuterRadius);
    P[Point8].z = TorusHeightAt(P[Point8].x, TorusInnerRadius);
    PointsOfPlaneThroughTube(FifthPlaneDepth(), Point10, Point9, Point10Second);
    P[Point11].y = SixthPlaneDepth;
    const TubeCut cut6 = SectionRadii(SixthPlaneDepth, false);
    P[Point11Second].z = TorusHeightAt(CylinderCentre.x, cut6.radiusB);
    P[Point11].z = TorusHeightAt(CylinderCentre.x, cut6.radiusA);
}

// A plane's trace at depth d, its two torus sections and the lines of
// connection that give their radii.
void SectionsAt(double d, bool rightFirst) {
    const TubeCut cut = SectionRadii(d, rightFirst);
    PlaneTraceAt(d);
    UpperHalfCircle(cut.radiusA);
    UpperHalfCircle(cut.radiusB);
    RadiusLinks(d, cut);
}

void GivenTorusAndCylinder() {
    SetCaption("10.6  Цилиндр  и  тор");
    Construct();
    DrawFigure();
    Text10_6Page1();
}

void FirstPlaneInPlan() {
    const double d = TubeFarY;
    PlaneTraceAt(d);
    UpperHalfCircle(AxialRadius);
    DotsOf(1, 1, PlanOnly);
    view.Line(ThickPen(Green), Pt{TubeRightX, TubeFarY}, Pt{TubeRightX, TorusCentre.y});
    view.Dots(ThinPen(Red), ColorBrush(White), {{TubeRightX, TubeFarY}}, 3);
    view.Dots({{TubeRightX, TorusCentre.y}}, 3);
    LabelsOf(1, 1, PlanOnly, LabelOffsets::AsFirstDrawn);
}

void FirstPlaneFront() {
    GeneratorsAt(P[Point2].y, P[Point2].x, P[Point1].x);
    FrontStep(1, false);
}

void SecondPlaneInPlan() {
    const double d = P[Point3].y;
    PlaneTraceAt(d);
    const TubeCut cut = SectionRadii(d, true);
    UpperHalfCircle(cut.radiusA);
    UpperHalfCircle(cut.radiusB);
    DotsOf(2, 2, PlanOnly);
    RadiusLinks(d, cut);
    LabelsOf(2, 2, PlanOnly, LabelOffsets::AsFirstDrawn);
}

void SecondPlaneFront() {
    GeneratorsAt(P[Point3].y, P[Point3].x, P[Point4].x);
    FrontStep(2, false);
}

void ThirdPlaneInPlan() {
    SectionsAt(ThirdPlaneDepth, false);
    PlanStep(3);
}

void ThirdPlaneFront() { FrontStep(3, true); }

void FourthPlaneInPlan() {
    PlaneTraceAt(TubePlanY);
    PlanStep(4);
}

void FourthPlaneFront() {
    GeneratorsAt(TubePlanY, P[Point7].x, P[Point8].x);
    DotsOf(2, 2, FrontOnly);
    FrontStep(4, false);
}

void FifthPlaneInPlan() {
    SectionsAt(P[Point9].y, true);
    view.Dots(ThinPen(Red), ColorBrush(Red), {{P[Point6].x, P[Point6Second].z}}, 3);
    PlanStep(5);
}

void FifthPlaneFront() {
    GeneratorsAt(P[Point9].y, P[Point9].x, P[Point10].x);
    FrontStep(5, false);
}

void SixthPlane() {
    SectionsAt(SixthPlaneDepth, false);
    DotsOf(6, 6, Both);
    LabelsOf(6, 6, Both, LabelOffsets::AsFirstDrawn);
}

// After each plane, the points of the planes so far; the redraw after the
// sixth plane shows the five before it, as the one after the fifth does.
void RedrawWithDotsSoFar() {
    const int planes = std::min(StepRepeat() + 1, 5);
    ClearScreen();
    DrawFigure();
    DotsOf(1, planes, Both);
    LabelsOf(1, planes, Both, LabelOffsets::AsFirstDrawn);
    Text10_6Page1();
}

void LineStep() { DrawIntersectionLine(); }

// clang-format off
const StepRoutine Steps[] = {
    GivenTorusAndCylinder, FirstPlaneInPlan, FirstPlaneFront, RedrawWithDotsSoFar, SecondPlaneInPlan, SecondPlaneFront,
    RedrawWithDotsSoFar, ThirdPlaneInPlan, ThirdPlaneFront, RedrawWithDotsSoFar, FourthPlaneInPlan, FourthPlaneFront,
    RedrawWithDotsSoFar, FifthPlaneInPlan, FifthPlaneFront, RedrawWithDotsSoFar, SixthPlane, RedrawWithDotsSoFar,
    LineStep, LineStep, LineStep, LineStep
};
// clang-format on

}  // namespace

void Illustration10_6() { RunStep(Steps); }

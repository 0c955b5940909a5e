// Illustration 10.6, steps 0-17: the line of intersection of a half torus
// (axis perpendicular to the frontal plane) and a vertical cylinder, by
// frontal level planes.  A plane cuts the torus in concentric half circles
// and the cylinder in two generators; six planes give the points 1 to 11,
// each followed by a clean redraw.  Steps 18-21, the line itself and its
// visibility, are in illustration10_6_line.cpp.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "chapters/ch10/illustration10_6.h"

#include <algorithm>
#include <cmath>

// The torus and the cylinder, in design units (see illustration10_6.h).
namespace ill10_6 {
Pt TorusCentre{};
double TorusOuterRadius = 0, TorusInnerRadius = 0;
double TubeLeftX = 0, TubeRightX = 0, TubePlanY = 0, TubeRadius = 0;
Pt CylinderCentre{};
double CylinderRadius = 0;
CheckedArray<double, EntryCount> X{}, Y{}, Z{};
}  // namespace ill10_6

using namespace ill10_6;

namespace {

// The drawing's design points, scaled when drawn.
const Drawing view(DesignUnits, X, Y);

// The torus's outline in the front view: where its outer and inner circles
// meet the base line; the near and far plan lines of the right tube; the
// radius of the circle through the tubes' centres.
double OuterLeftX = 0, InnerLeftX = 0, OuterRightX = 0, InnerRightX = 0;
double TubeNearY = 0, TubeFarY = 0;
double AxialRadius = 0;
// The crossings of the current plane's trace with the right tube (their
// lines of connection give the section radii) and the radii of the two
// torus sections found there (A through the first crossing, B the second).
double RadiusLinkOuter = 0, RadiusLinkInner = 0;
double SectionRadiusA = 0, SectionRadiusB = 0;

// The points of the drawing, one per label: where the point is (by a
// routine, since the coordinates are found step by step), its label with
// its offsets up to step 17 and at steps 18-19, and the plane that finds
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

// The design position of point entry i.
void MarkedPoint(int i, double& x, double& y) {
    switch (i) {
    case 0: x = X[Point1], y = Y[Point1]; return;
    case 1: x = X[Point2], y = Y[Point2]; return;
    case 2: x = X[Point3], y = Y[Point3]; return;
    case 3: x = X[Point4], y = Y[Point4]; return;
    case 4: x = X[Point5], y = CylinderCentre.y; return;
    case 5: x = X[Point6], y = CylinderCentre.y; return;
    case 6: x = X[Point7], y = TubePlanY; return;
    case 7: x = X[Point8], y = TubePlanY; return;
    case 8: x = X[Point9], y = Y[Point9]; return;
    case 9: x = X[Point10], y = Y[Point10]; return;
    case 10: x = CylinderCentre.x, y = Y[Point11]; return;
    case 11: x = X[Point1], y = Z[Point1]; return;
    case 12: x = X[Point2], y = Z[Point2]; return;
    case 13: x = X[Point3], y = Z[Point3]; return;
    case 14: x = X[Point3], y = TorusCentre.y; return;
    case 15: x = X[Point4], y = Z[Point4]; return;
    case 16: x = X[Point4], y = Z[Point4Second]; return;
    case 17: x = X[Point5], y = Z[Point5]; return;
    case 18: x = X[Point6], y = Z[Point6]; return;
    case 19: x = X[Point6], y = Z[Point6Second]; return;
    case 20: x = X[Point7], y = Z[Point7]; return;
    case 21: x = X[Point8], y = Z[Point8Second]; return;
    case 22: x = X[Point8], y = Z[Point8]; return;
    case 23: x = X[Point9], y = Z[Point9]; return;
    case 24: x = X[Point9], y = TorusCentre.y; return;
    case 25: x = X[Point10], y = Z[Point10]; return;
    case 26: x = X[Point10], y = Z[Point10Second]; return;
    case 27: x = CylinderCentre.x, y = Z[Point11Second]; return;
    default: x = CylinderCentre.x, y = Z[Point11]; return;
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

// Where the labels stand: as first drawn, as step 8 moves two of them, or
// at the offsets of steps 18 and 19.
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
    Select(ThickPen(Teal));
    view.Line(Pt{TubeLeftX - TubeRadius, d}, Pt{TubeRightX + TubeRadius, d});
}
void UpperHalfCircle(double r) { HalfCircle(TorusCentre.x, TorusCentre.y, r, 1); }

// The section radii at depth d from the right tube's plan circle; with
// `rightFirst` RadiusLinkOuter is the right-hand crossing.
void SectionRadii(double d, bool rightFirst) {
    const Crossings traceOnTube = IntersectLineEllipse(TubeRightX, TubePlanY, TubeRadius, TubeRadius, 0, d, 0);
    RadiusLinkOuter = rightFirst ? traceOnTube.a.x : traceOnTube.b.x;
    RadiusLinkInner = rightFirst ? traceOnTube.b.x : traceOnTube.a.x;
    SectionRadiusA = RadiusLinkOuter - TorusCentre.x;
    SectionRadiusB = RadiusLinkInner - TorusCentre.x;
}
// The generators of the cylinder at depth d: the right one to X[right],
// the left one to X[left].
void CylinderPoints(double d, int right, int left) {
    const Crossings generators = IntersectLineEllipse(CylinderCentre.x, CylinderCentre.y, CylinderRadius,
                                                      CylinderRadius, 0, d, 0);
    X[right] = generators.a.x;
    X[left] = generators.b.x;
}

// The construction of the radii: the lines of connection from the
// crossings of the trace with the right tube up to the base line, with
// hollow dots at their ends.
void RadiusLinks(double d) {
    Select(ThickPen(Green));
    view.Line(Pt{RadiusLinkOuter, d}, Pt{RadiusLinkOuter, TorusCentre.y});
    view.Line(Pt{RadiusLinkInner, d}, Pt{RadiusLinkInner, TorusCentre.y});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    view.Dots({{RadiusLinkOuter, d}}, 3);
    view.Dots({{RadiusLinkOuter, TorusCentre.y}}, 3);
    view.Dots({{RadiusLinkInner, d}}, 3);
    view.Dots({{RadiusLinkInner, TorusCentre.y}}, 3);
}

// Lines of connection and generators through the plan points at x1, x2.
void GeneratorsAt(double d, double x1, double x2) {
    Select(ThickPen(Green));
    view.Line(Pt{x1, d}, Pt{x1, TorusCentre.y});
    view.Line(Pt{x2, d}, Pt{x2, TorusCentre.y});
    Select(ThickPen(Teal));
    view.Line(Pt{x1, TorusCentre.y}, Pt{x1, Y[Point5]});
    view.Line(Pt{x2, TorusCentre.y}, Pt{x2, Y[Point5]});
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

void ill10_6::HalfCircle(double cx, double cy, double r, int which) { view.EllipseArc({cx, cy}, r, r, 0, 0, which); }

void ill10_6::AllPoints(bool late) {
    DotsOf(1, 6, Both);
    LabelsOf(1, 6, Both, late ? LabelOffsets::OfSteps18And19 : LabelOffsets::AsFirstDrawn);
}
void ill10_6::AllDots() { DotsOf(1, 6, Both); }

void Text10_6Page1() { PrintPage(MethodPage); }
void Text10_6Page2() { PrintPage(VisibilityPage); }

void ill10_6::DrawFigure() {
    Select(ThickPen(DarkBlue));
    view.Path({Pt{X[Point5], TorusCentre.y}, Pt{X[Point5], Y[Point5]}, Pt{X[Point6], Y[Point5]},
               Pt{X[Point6], TorusCentre.y}, Pt{TubeLeftX + TubeRadius, TorusCentre.y}});
    UpperHalfCircle(TorusOuterRadius);
    UpperHalfCircle(TorusInnerRadius);
    view.Line(Pt{OuterLeftX, TorusCentre.y}, Pt{InnerLeftX, TorusCentre.y});
    view.Line(Pt{OuterRightX, TorusCentre.y}, Pt{InnerRightX, TorusCentre.y});
    HalfCircle(TubeLeftX, TubePlanY, TubeRadius, 0);
    HalfCircle(TubeRightX, TubePlanY, TubeRadius, 0);
    view.Line(Pt{TubeLeftX, TubeNearY}, Pt{TubeRightX, TubeNearY});
    view.Line(Pt{TubeLeftX, TubeFarY}, Pt{TubeRightX, TubeFarY});
    HalfCircle(CylinderCentre.x, CylinderCentre.y, CylinderRadius, 0);
    Select(AxisPen);
    view.Line(Pt{TubeLeftX - TubeRadius - 10, TubePlanY}, Pt{TubeRightX + TubeRadius + 10, TubePlanY});
    view.Line(Pt{TubeLeftX, TubePlanY - TubeRadius - 10}, Pt{TubeLeftX, TubePlanY + TubeRadius + 10});
    view.Line(Pt{TubeRightX, TubePlanY - TubeRadius - 10}, Pt{TubeRightX, TubePlanY + TubeRadius + 10});
    UpperHalfCircle(AxialRadius);
    view.Line(Pt{CylinderCentre.x, CylinderCentre.y - CylinderRadius - 10},
              Pt{CylinderCentre.x, CylinderCentre.y + CylinderRadius + 10});
    view.Line(Pt{CylinderCentre.x - CylinderRadius - 10, CylinderCentre.y},
              Pt{CylinderCentre.x + CylinderRadius + 10, CylinderCentre.y});
    view.Line(Pt{CylinderCentre.x, TorusCentre.y}, Pt{CylinderCentre.x, Y[Point5] - 5});
}

namespace {

void GivenTorusAndCylinder() {
    SetCaption("10.6  Цилиндр  и  тор");
    TorusCentre.x = 276;
    TorusCentre.y = 283;
    TorusOuterRadius = 264;
    TorusInnerRadius = 120;
    OuterLeftX = TorusCentre.x - TorusOuterRadius;
    InnerLeftX = TorusCentre.x - TorusInnerRadius;
    OuterRightX = TorusCentre.x + TorusOuterRadius;
    InnerRightX = TorusCentre.x + TorusInnerRadius;
    TubeLeftX = (OuterLeftX + InnerLeftX) / 2;
    TubeRightX = (OuterRightX + InnerRightX) / 2;
    TubePlanY = 415;
    TubeRadius = InnerLeftX - TubeLeftX;
    TubeNearY = TubePlanY - TubeRadius;
    TubeFarY = TubePlanY + TubeRadius;
    X[Point5] = 120;
    X[Point6] = 295;
    Y[Point5] = 12;
    CylinderRadius = (X[Point6] - X[Point5]) / 2;
    CylinderCentre.y = TubePlanY + 30;
    CylinderCentre.x = (X[Point5] + X[Point6]) / 2;
    AxialRadius = (TorusOuterRadius + TorusInnerRadius) / 2;
    DrawFigure();
    Text10_6Page1();
}

void FirstPlaneInPlan() {
    const double d = TubeFarY;
    CylinderPoints(d, Point2, Point1);
    Y[Point2] = Y[Point1] = d;
    PlaneTraceAt(d);
    UpperHalfCircle(AxialRadius);
    DotsOf(1, 1, PlanOnly);
    Select(ThickPen(Green));
    view.Line(Pt{TubeRightX, TubeFarY}, Pt{TubeRightX, TorusCentre.y});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    view.Dots({{TubeRightX, TubeFarY}}, 3);
    view.Dots({{TubeRightX, TorusCentre.y}}, 3);
    LabelsOf(1, 1, PlanOnly, LabelOffsets::AsFirstDrawn);
}

void FirstPlaneFront() {
    Z[Point2] = TorusHeightAt(X[Point2], AxialRadius);
    Z[Point1] = TorusHeightAt(X[Point1], AxialRadius);
    GeneratorsAt(Y[Point2], X[Point2], X[Point1]);
    FrontStep(1, false);
}

void SecondPlaneInPlan() {
    const Crossings tubeOnCylinder = IntersectCircles({TubeLeftX, TubePlanY}, TubeRadius, CylinderCentre,
                                                      CylinderRadius);
    const double d = tubeOnCylinder.a.y;
    SectionRadii(d, true);
    CylinderPoints(d, Point4, Point3);
    Y[Point3] = Y[Point4] = d;
    PlaneTraceAt(d);
    UpperHalfCircle(SectionRadiusA);
    UpperHalfCircle(SectionRadiusB);
    DotsOf(2, 2, PlanOnly);
    RadiusLinks(d);
    LabelsOf(2, 2, PlanOnly, LabelOffsets::AsFirstDrawn);
}

void SecondPlaneFront() {
    Z[Point3] = TorusHeightAt(X[Point3], SectionRadiusA);
    Z[Point4] = TorusHeightAt(X[Point4], SectionRadiusA);
    Z[Point4Second] = TorusHeightAt(X[Point4], SectionRadiusB);
    GeneratorsAt(Y[Point3], X[Point3], X[Point4]);
    FrontStep(2, false);
}

void ThirdPlaneInPlan() {
    const double d = CylinderCentre.y;
    SectionRadii(d, false);
    PlaneTraceAt(d);
    UpperHalfCircle(SectionRadiusA);
    UpperHalfCircle(SectionRadiusB);
    RadiusLinks(d);
    PlanStep(3);
}

void ThirdPlaneFront() {
    Z[Point5] = TorusHeightAt(X[Point5], SectionRadiusB);
    Z[Point6] = TorusHeightAt(X[Point6], SectionRadiusB);
    Z[Point6Second] = TorusHeightAt(X[Point6], SectionRadiusA);
    FrontStep(3, true);
}

void FourthPlaneInPlan() {
    CylinderPoints(TubePlanY, Point8, Point7);
    PlaneTraceAt(TubePlanY);
    PlanStep(4);
}

void FourthPlaneFront() {
    Z[Point7] = TorusHeightAt(X[Point7], TorusOuterRadius);
    Z[Point8Second] = TorusHeightAt(X[Point8], TorusOuterRadius);
    Z[Point8] = TorusHeightAt(X[Point8], TorusInnerRadius);
    GeneratorsAt(TubePlanY, X[Point7], X[Point8]);
    DotsOf(2, 2, FrontOnly);
    FrontStep(4, false);
}

void FifthPlaneInPlan() {
    const Crossings tubeOnCylinder = IntersectCircles({TubeLeftX, TubePlanY}, TubeRadius, CylinderCentre,
                                                      CylinderRadius);
    const double d = tubeOnCylinder.b.y;
    SectionRadii(d, true);
    CylinderPoints(d, Point10, Point9);
    Y[Point9] = Y[Point10] = d;
    PlaneTraceAt(d);
    UpperHalfCircle(SectionRadiusA);
    UpperHalfCircle(SectionRadiusB);
    RadiusLinks(d);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    view.Dots({{X[Point6], Z[Point6Second]}}, 3);
    PlanStep(5);
}

void FifthPlaneFront() {
    Z[Point9] = TorusHeightAt(X[Point9], SectionRadiusA);
    Z[Point10] = TorusHeightAt(X[Point10], SectionRadiusA);
    Z[Point10Second] = TorusHeightAt(X[Point10], SectionRadiusB);
    GeneratorsAt(Y[Point9], X[Point9], X[Point10]);
    FrontStep(5, false);
}

void SixthPlane() {
    const double d = CylinderCentre.y - CylinderRadius;
    Y[Point11] = d;
    SectionRadii(d, false);
    Z[Point11Second] = TorusHeightAt(CylinderCentre.x, SectionRadiusB);
    Z[Point11] = TorusHeightAt(CylinderCentre.x, SectionRadiusA);
    PlaneTraceAt(d);
    UpperHalfCircle(SectionRadiusA);
    UpperHalfCircle(SectionRadiusB);
    RadiusLinks(d);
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

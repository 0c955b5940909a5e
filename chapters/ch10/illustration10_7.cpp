// Illustration 10.7: the line of intersection of a profile-projecting
// cylinder and a sphere by profile level planes.  In the profile view every
// point of the line lies on the cylinder's circle; a profile plane cuts the
// sphere in a circle about its centre, which meets the cylinder's circle in
// the plane's points.  A trial plane that misses, the touching plane, seven
// planes, the mirror images, a dense sweep of sixty planes, and the curve
// with its visibility.
// The steps from LevelPlane to LevelErased run once for each of the seven
// planes (LevelErased goes back to LevelPlane).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The projection axis between the plan and the frontal view (design y), and
// the axis of the profile view (design x).
constexpr double AxisY = 285, ProfileAxisX = 400;

// The drawing's points: where the cylinder's and the sphere's circles
// cross in the profile view; the point where the touching plane touches the
// cylinder (x profile x, z its height, y the plan depth) and the x (X of
// TrialFoot, TouchingFoot) of the trial and the touching plane; the two
// points of the plane solved last and that plane's x (X of PlaneFoot); where
// the sphere's outlines meet the cylinder's lower front outline and its near
// and far plan outlines.
enum : int {
    Outline1,
    Outline2,
    Touching,
    TrialFoot,
    TouchingFoot,
    PlanePoint1,
    PlaneFoot,
    PlanePoint2,
    FrontCut1,
    FrontCut2,
    NearCut1,
    NearCut2,
    FarCut1,
    FarCut2,
    PointCount,
};
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The line's marks stand about the whole device pixels of its points.
const View OnPixels(DesignUnitsOnPixels);

void DrawFigure();
// The profile view, with or without the arc of the cylinder's circle
// inside the sphere.
enum class ProfileArc { Without, With };
void DrawProfile(ProfileArc arc);

// The givens.  The cylinder: its ends, its outlines and axis in the front
// view and in the plan, its radius, and the centre of its circle in the
// profile view (on the axis's front y).
constexpr double CylinderLeftX = 20, CylinderRightX = 375;
constexpr double CylinderFrontTop = AxisY - 275, CylinderFrontBottom = AxisY - 95;
constexpr double CylinderFrontY = (CylinderFrontTop + CylinderFrontBottom) / 2;
constexpr double CylinderRadius = (CylinderFrontBottom - CylinderFrontTop) / 2;
constexpr double CylinderPlanTop = AxisY + 35, CylinderPlanBottom = CylinderPlanTop + 2 * CylinderRadius;
constexpr double CylinderPlanY = (CylinderPlanTop + CylinderPlanBottom) / 2;
constexpr double CylinderProfileX = ProfileAxisX + CylinderPlanY - AxisY;
// The sphere: its centre's x, front and plan y and profile x, its radius.
constexpr double SphereX = (CylinderLeftX + CylinderRightX) / 2;
constexpr double SphereFrontY = AxisY - 145, SpherePlanY = AxisY + 140;
constexpr double SphereProfileX = ProfileAxisX + SpherePlanY - AxisY;
constexpr double SphereRadius = 120;
// How far the centre lines run past an outline, across and along the axis.
constexpr double CentreLineOverhang = 10, CentreLineEndOverhang = 5;

// The radii of the sections the construction finds: by the touching plane,
// by the trial plane that misses (half the touching one), and the spacing
// of the coarse cycle's and of the dense pass's planes between the touching
// and the central plane.
struct SectionRadii {
    double touching = 0, trial = 0, coarseSpacing = 0, denseSpacing = 0;
};

// The coarse cycle shows seven planes and the dense pass runs sixty, the
// last on the sphere's central plane: counted, so that each stretch has
// the 123 points the final picture reads at every size.
constexpr int CoarsePlanes = 7;
constexpr int DensePlanes = 60;


// The line's two branches (A through PlanePoint1, B through PlanePoint2),
// each in the front view and in the plan, design units: point j of a
// branch is the plane j solved last, from the touching plane's point (0)
// to the sphere's central plane (61).  The whole line runs on through the
// mirror images of points 60 down to 0 (its points 62 to 122), each the
// mirror of its point's whole pixel about the sphere's centre line; the
// plan's mirrors stand a unit further left.
// The coarse cycle's line holds the touching plane's point and its seven
// planes' points (0 to CoarsePlanes) in the same slots.
constexpr int CentralPoint = DensePlanes + 1, LinePoints = 2 * CentralPoint + 1;
using Branch = std::array<Pt, CentralPoint + 1>;
struct LineBranches {
    Branch frontA, planA, frontB, planB;
};
// What Construct() finds besides the table's points, which the steps read:
// the sections' radii, the coarse cycle's line and the whole line.
struct Construction {
    SectionRadii radii;
    LineBranches coarse, whole;
};
Construction Figure;
const SectionRadii& Radii = Figure.radii;
const LineBranches &CoarseLine = Figure.coarse, &WholeLine = Figure.whole;

// Which plane of the coarse cycle the steps show, from 1 to CoarsePlanes.
struct Progress {
    int plane = 1;
};
Progress S;
SampleMirror FrontMirror() { return {SampleMirror::Upright, SphereX}; }
SampleMirror PlanMirror() { return {SampleMirror::Upright, SphereX - 1}; }
SampleMirror MirrorOf(const LineBranches& line, const Branch& branch) {
    return &branch == &line.planA || &branch == &line.planB ? PlanMirror() : FrontMirror();
}

// The path through points first..last of a branch of the whole line (0 to
// LinePoints - 1), begun at its first point, in the pen in force.
void BranchRun(const Branch& branch, int first, int last) {
    const int storedLast = std::min(last, CentralPoint), mirroredFirst = std::max(first, CentralPoint + 1);
    if (first <= storedLast) d.PointRun(branch.data(), first, storedLast, RunStart::AtFirst);
    if (mirroredFirst <= last)
        d.PointRun(branch.data(), 2 * CentralPoint - mirroredFirst, 2 * CentralPoint - last,
                   first <= storedLast ? RunStart::FromPen : RunStart::AtFirst, MirrorOf(WholeLine, branch));
}

void TraceAt(double x) { d.LineDown(x); }

double ProfileTopY(double profileX) { return AxisY - ProfileAxisX + profileX; }
double PlaneX(double r) { return SphereX - ClampedRoot(SphereRadius * SphereRadius - r * r); }

// The plane of section radius r: x, and its two points in the profile view.
void SolvePlane(double r) {
    const double planeOffset = ClampedRoot(SphereRadius * SphereRadius - r * r);
    P[PlaneFoot].x = SphereX - planeOffset;
    const Crossings planePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                   {SphereProfileX, SphereFrontY}, r);
    P[PlanePoint1].x = planePoints.a.x;
    P[PlanePoint1].z = planePoints.a.y;
    P[PlanePoint1].y = ProfileTopY(P[PlanePoint1].x);
    P[PlanePoint2].x = planePoints.b.x;
    P[PlanePoint2].z = planePoints.b.y;
    P[PlanePoint2].y = ProfileTopY(P[PlanePoint2].x);
}

// The section of the plane at x of radius r: its link line, the circle in
// the profile view and the open dots at the link's ends.
void SphereSectionCircle(double x, double r) {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{x, SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
    Select(ThickPen(Teal));
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{x, SphereFrontY - r}}, 3);
    d.Dots({{SphereProfileX, SphereFrontY - r}}, 3);
}
void EraseSection(double x, double r) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.Dots({{x, SphereFrontY - r}}, 3);
    d.Dots({{SphereProfileX, SphereFrontY - r}}, 3);
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    TraceAt(x);
    d.Line(Pt{x, SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
}

// The three link lines of the profile point of a table entry, to the
// plane at x.
void PointLinks(int point, double x) {
    const double px = P[point].x, pz = P[point].z, py = P[point].y;
    d.Line(Pt{px, pz}, Pt{x, pz});
    d.Line(Pt{px, pz}, Pt{px, AxisY});
    d.Line(Pt{ProfileAxisX, py}, Pt{x, py});
}

// Slot j of a line: the front and plan points of the plane solved last.
void StorePlane(LineBranches& line, int j) {
    line.frontA[j] = {P[PlaneFoot].x, P[PlanePoint1].z};
    line.planA[j] = {P[PlaneFoot].x, P[PlanePoint1].y};
    line.frontB[j] = {P[PlaneFoot].x, P[PlanePoint2].z};
    line.planB[j] = {P[PlaneFoot].x, P[PlanePoint2].y};
}

void SectionSampleDots(int last, bool mirrors) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Branch* branch : {&CoarseLine.frontA, &CoarseLine.planA, &CoarseLine.frontB, &CoarseLine.planB})
        for (int j = 0; j <= last; ++j) {
            OnPixels.Dot((*branch)[j], 3);
            if (mirrors) d.Dot((*branch)[j], 3, FrontMirror());
        }
}

void RedrawFigureAndProfile() {
    DrawFigure();
    DrawProfile(ProfileArc::With);
}

// clang-format off
const TextLine PageLines[] = {
    {440, 360, "Для построения линии пересечения данных"},
    {420, 380, "поверхностей  удобно  использовать  про-"},
    {420, 400, "фильную  проекцию  и  ряд  секущих  про-"},
    {420, 420, "фильных  плоскостей  уровня:  цилиндр"},
    {420, 440, "здесь  профильно  проецирующий,  а  про-"},
    {420, 460, "фильные  сечения  сферы  –  окружности."},
    {440, 480, "В качестве  посредников  можно  было  бы"},
    {420, 500, "использовать  и  горизонтальные  или"},
    {420, 520, "фронтальные  плоскости  уровня."},
};
// clang-format on
const PageDescription Page = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("10.7", Page);

// The final picture: hidden parts, then visible ones.
void FinalPicture() {
    const LineBranches& line = WholeLine;
    ClearScreen();
    DrawFigure();
    DrawProfile(ProfileArc::Without);
    Select(ThickPen(White));
    d.Line(Pt{CylinderLeftX, CylinderFrontBottom}, Pt{CylinderRightX, CylinderFrontBottom});
    d.EllipseOutline({SphereX, SphereFrontY}, SphereRadius, SphereRadius);
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    d.Line(Pt{CylinderLeftX, CylinderPlanTop}, Pt{CylinderRightX, CylinderPlanTop});
    d.Line(Pt{CylinderLeftX, CylinderPlanBottom}, Pt{CylinderRightX, CylinderPlanBottom});
    // The plan outlines are hidden between points 53 and 68 of branch A
    // (68 the mirror of 54) and between 37 and 86 of branch B (86 the
    // mirror of 36).
    const Pt topHiddenFrom{line.planA[53].x, CylinderPlanTop}, topHiddenTo{line.planA[54].x, CylinderPlanTop};
    const Pt bottomHiddenFrom{line.planB[37].x, CylinderPlanBottom};
    const Pt bottomHiddenTo{line.planB[36].x, CylinderPlanBottom};
    Select(DashedPen(Blue));
    d.Line(Pt{P[FrontCut1].x, CylinderFrontBottom}, Pt{P[FrontCut2].x, CylinderFrontBottom});
    d.Arc({SphereX, SphereFrontY}, SphereRadius, SphereRadius, {P[FrontCut2].x, CylinderFrontBottom},
          {P[FrontCut1].x, CylinderFrontBottom});
    BranchRun(line.frontA, 0, LinePoints - 1);
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    d.LineToMirror(topHiddenFrom, topHiddenTo, PlanMirror());
    d.LineToMirror(bottomHiddenFrom, bottomHiddenTo, PlanMirror());
    Select(ThickPen(DarkBlue));
    d.Arc({SphereX, SphereFrontY}, SphereRadius, SphereRadius, {P[FrontCut1].x, CylinderFrontBottom},
          {P[FrontCut2].x, CylinderFrontBottom});
    d.Line(Pt{CylinderLeftX, CylinderFrontBottom}, Pt{P[FrontCut1].x, CylinderFrontBottom});
    d.Line(Pt{P[FrontCut2].x, CylinderFrontBottom}, Pt{CylinderRightX, CylinderFrontBottom});
    d.Arc({SphereX, SpherePlanY}, SphereRadius, SphereRadius, {P[NearCut2].x, CylinderPlanTop},
          {P[NearCut1].x, CylinderPlanTop});
    d.Arc({SphereX, SpherePlanY}, SphereRadius, SphereRadius, {P[FarCut1].x, CylinderPlanBottom},
          {P[FarCut2].x, CylinderPlanBottom});
    d.Line(Pt{CylinderLeftX, CylinderPlanTop}, topHiddenFrom);
    d.LineToMirror({CylinderRightX, CylinderPlanTop}, topHiddenTo, PlanMirror());
    d.Line(Pt{CylinderLeftX, CylinderPlanBottom}, bottomHiddenFrom);
    d.LineToMirror({CylinderRightX, CylinderPlanBottom}, bottomHiddenTo, PlanMirror());
    // Branch B's visible front view runs from one cut of the cylinder's
    // lower front outline, through the branch, to the other.
    d.Line(Pt{P[FrontCut1].x, CylinderFrontBottom}, line.frontB[0]);
    d.PointRun(line.frontB.data(), 1, CentralPoint, RunStart::FromPen);
    d.PointRun(line.frontB.data(), CentralPoint - 1, 0, RunStart::FromPen, FrontMirror());
    d.PathTo(Pt{P[FrontCut2].x, CylinderFrontBottom});
    BranchRun(line.planA, 53, 68);
    BranchRun(line.planB, 37, 85);
    Select(DashedPen(Blue));
    BranchRun(line.planA, 0, 54);
    BranchRun(line.planA, 68, 122);
    BranchRun(line.planB, 0, 37);
    BranchRun(line.planB, 85, 122);
    Text10_7Page1();
}

}  // namespace

void Text10_7Page1() { PrintPage(Page); }

namespace {

void DrawFigure() {
    Select(ThickPen(DarkBlue));
    for (double y0 : {CylinderFrontTop, CylinderPlanTop}) {
        const double y1 = y0 + 2 * CylinderRadius;
        d.Line(Pt{CylinderLeftX, y0}, Pt{CylinderRightX, y0});
        d.Line(Pt{CylinderLeftX, y1}, Pt{CylinderRightX, y1});
        d.Line(Pt{CylinderLeftX, y0}, Pt{CylinderLeftX, y1});
        d.Line(Pt{CylinderRightX, y0}, Pt{CylinderRightX, y1});
    }
    d.EllipseOutline({SphereX, SphereFrontY}, SphereRadius, SphereRadius);
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    Select(AxisPen);
    d.Line(Pt{SphereX - SphereRadius - CentreLineOverhang, SphereFrontY},
           Pt{SphereX + SphereRadius + 10, SphereFrontY});
    d.Line(Pt{CylinderLeftX - CentreLineOverhang, CylinderFrontY}, Pt{CylinderRightX + 10, CylinderFrontY});
    d.Line(Pt{CylinderLeftX - CentreLineOverhang, CylinderPlanY}, Pt{CylinderRightX + 10, CylinderPlanY});
    d.Line(Pt{SphereX - SphereRadius - CentreLineOverhang, SpherePlanY}, Pt{SphereX + SphereRadius + 10, SpherePlanY});
    d.Line(Pt{SphereX, SphereFrontY - SphereRadius - CentreLineEndOverhang},
           Pt{SphereX, SpherePlanY + SphereRadius + CentreLineEndOverhang});
}

void DrawProfile(ProfileArc arc) {
    Select(ThinPen(Black));
    d.LineAcross(AxisY);
    d.LineDown(ProfileAxisX);
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({SphereProfileX, SphereFrontY}, SphereRadius, SphereRadius);
    d.EllipseOutline({CylinderProfileX, CylinderFrontY}, CylinderRadius, CylinderRadius);
    Select(AxisPen);
    for (const double* c : {&SphereProfileX, &CylinderProfileX}) {
        const double cx = *c;
        const double cy = c == &SphereProfileX ? SphereFrontY : CylinderFrontY;
        const double r = c == &SphereProfileX ? SphereRadius : CylinderRadius;
        d.Line(Pt{cx - r - CentreLineOverhang, cy}, Pt{cx + r + 10, cy});
        d.Line(Pt{cx, cy - r - CentreLineEndOverhang}, Pt{cx, cy + r + CentreLineEndOverhang});
    }
    if (arc == ProfileArc::With) {
        Select(ThickPen(Red));
        d.Arc({CylinderProfileX, CylinderFrontY}, CylinderRadius, CylinderRadius, {P[Outline1].x, P[Outline1].y},
              {P[Outline2].x, P[Outline2].y});
    }
}

// The construction: the outlines' crossings in the profile view, the
// touching plane's point and the radii from it, the coarse cycle's planes,
// the dense pass's planes and the central plane's points, and the cuts of
// the cylinder's outlines by the sphere's.
// The radius of the section by plane i of the coarse cycle.
double CoarseRadius(int i) { return Radii.touching + i * Radii.coarseSpacing; }

void Construct() {
    const Crossings outlinePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                     {SphereProfileX, SphereFrontY}, SphereRadius);
    d.Set(Outline1, outlinePoints.a);
    d.Set(Outline2, outlinePoints.b);

    // The touching plane touches the cylinder's circle on the centres' line.
    const double centreLineSlope = (SphereFrontY - CylinderFrontY) / (SphereProfileX - CylinderProfileX);
    const Crossings touchingCrossings = IntersectLineCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                            {SphereProfileX, SphereFrontY}, centreLineSlope);
    P[Touching].x = touchingCrossings.b.x;
    P[Touching].z = touchingCrossings.b.y;
    P[Touching].y = ProfileTopY(P[Touching].x);
    SectionRadii& radii = Figure.radii;
    radii.touching = std::hypot(P[Touching].x - SphereProfileX, P[Touching].z - SphereFrontY);
    radii.trial = radii.touching / 2;
    radii.coarseSpacing = (SphereRadius - radii.touching) / (CoarsePlanes + 1);
    radii.denseSpacing = (SphereRadius - radii.touching) / DensePlanes;
    P[TrialFoot].x = PlaneX(radii.trial);
    P[TouchingFoot].x = PlaneX(radii.touching);

    // Slot 0 of both branches is the touching point.
    for (LineBranches* line : {&Figure.coarse, &Figure.whole}) {
        line->frontA[0] = line->frontB[0] = {P[TouchingFoot].x, P[Touching].z};
        line->planA[0] = line->planB[0] = {P[TouchingFoot].x, P[Touching].y};
    }
    for (int n = 1; n <= CoarsePlanes; ++n) {
        SolvePlane(CoarseRadius(n));
        StorePlane(Figure.coarse, n);
    }
    for (int n = 1; n <= DensePlanes; ++n) {
        SolvePlane(n == DensePlanes ? SphereRadius : radii.touching + n * radii.denseSpacing);
        StorePlane(Figure.whole, n);
    }
    Figure.whole.frontA[CentralPoint] = {SphereX, P[Outline1].y};
    Figure.whole.frontB[CentralPoint] = {SphereX, P[Outline2].y};
    Figure.whole.planA[CentralPoint] = {SphereX, ProfileTopY(P[Outline1].x)};
    Figure.whole.planB[CentralPoint] = {SphereX, ProfileTopY(P[Outline2].x)};

    const Crossings frontCut1And2 = IntersectLineCircle({SphereX, SphereFrontY}, SphereRadius,
                                                        {CylinderLeftX, CylinderFrontBottom}, 0);
    P[FrontCut1].x = frontCut1And2.a.x;
    P[FrontCut2].x = frontCut1And2.b.x;
    const Crossings nearCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius,
                                                       {CylinderLeftX, CylinderPlanTop}, 0);
    P[NearCut1].x = nearCut1And2.a.x;
    P[NearCut2].x = nearCut1And2.b.x;
    const Crossings farCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius,
                                                      {CylinderLeftX, CylinderPlanBottom}, 0);
    P[FarCut1].x = farCut1And2.a.x;
    P[FarCut2].x = farCut1And2.b.x;
}

void GivenCylinderAndSphere() {
    SetCaption("10.7  Цилиндр  и  сфера");
    Construct();
    S = Progress{};
    DrawFigure();
    Text10_7Page1();
}

void ProfileView() { DrawProfile(ProfileArc::Without); }

void OutlineCrossings() { DrawProfile(ProfileArc::With); }

void TrialPlane() {
    Select(ThickPen(Teal));
    TraceAt(P[TrialFoot].x);
}

void TrialSection() { SphereSectionCircle(P[TrialFoot].x, Radii.trial); }

void TrialErased() {
    EraseSection(P[TrialFoot].x, Radii.trial);
    RedrawFigureAndProfile();
}

void TouchingPlane() {
    Select(ThickPen(Teal));
    TraceAt(P[TouchingFoot].x);
}

void TouchingSection() { SphereSectionCircle(P[TouchingFoot].x, Radii.touching); }

void TouchingPointDot() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[Touching].x, P[Touching].z}}, 3);
}

void TouchingPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(Touching, P[TouchingFoot].x);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[Touching].x, P[Touching].z}}, 3);
    d.Dots({{P[TouchingFoot].x, P[Touching].z}}, 3);
    d.Dots({{P[TouchingFoot].x, P[Touching].y}}, 3);
}

void TouchingErased() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(Touching, P[TouchingFoot].x);
    EraseSection(P[TouchingFoot].x, Radii.touching);
    d.Dots({{P[Touching].x, P[Touching].z}}, 3);
    RedrawFigureAndProfile();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[TouchingFoot].x, P[Touching].z}}, 3);
    d.Dots({{P[TouchingFoot].x, P[Touching].y}}, 3);
    S = Progress{};
}

// The coarse plane the presses have reached, solved into the table's plane
// slots.
void LevelPlane() {
    SolvePlane(CoarseRadius(S.plane));
    Select(ThickPen(Teal));
    TraceAt(P[PlaneFoot].x);
}

void LevelSection() { SphereSectionCircle(P[PlaneFoot].x, CoarseRadius(S.plane)); }

void LevelPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlanePoint2].x, P[PlanePoint2].z}}, 3);
}

void LevelPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(PlanePoint1, P[PlaneFoot].x);
    PointLinks(PlanePoint2, P[PlaneFoot].x);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[PlaneFoot].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlaneFoot].x, P[PlanePoint2].z}}, 3);
    d.Dots({{P[PlaneFoot].x, P[PlanePoint1].y}}, 3);
    d.Dots({{P[PlaneFoot].x, P[PlanePoint2].y}}, 3);
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlanePoint2].x, P[PlanePoint2].z}}, 3);
}

void LevelErased() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(PlanePoint1, P[PlaneFoot].x);
    PointLinks(PlanePoint2, P[PlaneFoot].x);
    EraseSection(P[PlaneFoot].x, CoarseRadius(S.plane));
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlanePoint2].x, P[PlanePoint2].z}}, 3);
    RedrawFigureAndProfile();
    SectionSampleDots(S.plane, false);
    if (S.plane < CoarsePlanes) {
        GoToStep(LevelPlane);
        ++S.plane;
    }
}

void MirrorImages() { SectionSampleDots(S.plane, true); }

void DenseSweep() {
    Select(ThinPen(Red));
    for (const Branch* branch : {&WholeLine.frontA, &WholeLine.planA, &WholeLine.frontB, &WholeLine.planB})
        BranchRun(*branch, 0, LinePoints - 1);
}

void LineWithVisibility() { FinalPicture(); }

// clang-format off
const StepRoutine Steps[] = {
    GivenCylinderAndSphere, ProfileView, OutlineCrossings, TrialPlane, TrialSection, TrialErased, TouchingPlane, TouchingSection, TouchingPointDot, TouchingPointLinks, TouchingErased, LevelPlane, LevelSection, LevelPoints, LevelPointLinks,
    LevelErased, MirrorImages, DenseSweep, LineWithVisibility,
};
// clang-format on

}  // namespace

void Illustration10_7() { RunStep(Steps); }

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
// cross in the profile view; the two points of the plane solved last (X
// profile x, Z its height, Y the plan depth) and the plane's x (X of
// PlaneFoot); where the sphere's outlines meet the cylinder's lower front
// outline and its near and far plan outlines.
enum : int {
    Outline1,
    Outline2,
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
void DrawProfile(int mode);

// The cylinder in design units: its ends, its outlines and axis in the
// front view and in the plan, its radius, and the centre of its circle in
// the profile view (on the axis's front y).
double CylinderLeftX = 0, CylinderRightX = 0;
double CylinderFrontTop = 0, CylinderFrontBottom = 0, CylinderFrontY = 0;
double CylinderPlanTop = 0, CylinderPlanBottom = 0, CylinderPlanY = 0;
double CylinderRadius = 0, CylinderProfileX = 0;
// The sphere: its centre's x, front and plan y and profile x, its radius.
double SphereX = 0, SphereFrontY = 0, SpherePlanY = 0, SphereProfileX = 0, SphereRadius = 0;
// The radius of the section by the touching plane, of the trial plane that
// misses, of the plane solved last; the spacing of the planes.
double TouchingRadius = 0, TrialRadius = 0, SectionRadius = 0, PlaneSpacing = 0;

// The coarse cycle shows seven planes and the dense pass runs sixty, the
// last on the sphere's central plane: counted, so that each stretch has
// the 123 points the final picture reads at every size.
constexpr int CoarsePlanes = 7;
constexpr int DensePlanes = 60;

int PlaneI = 1;

// The line's two branches (A through PlanePoint1, B through PlanePoint2),
// each in the front view and in the plan, design units: point j of a
// branch is the plane j solved last, from the touching plane's point (0)
// to the sphere's central plane (61).  The whole line runs on through the
// mirror images of points 60 down to 0 (its points 62 to 122), each the
// mirror of its point's whole pixel about the sphere's centre line; the
// plan's mirrors stand a unit further left.
constexpr int CentralPoint = 61, LinePoints = 2 * CentralPoint + 1;
using Branch = std::array<Pt, CentralPoint + 1>;
Branch FrontBranchA, PlanBranchA, FrontBranchB, PlanBranchB;
PixelMirror FrontMirror() { return {PixelMirror::Upright, SphereX}; }
PixelMirror PlanMirror() { return {PixelMirror::Upright, SphereX - 1}; }
PixelMirror MirrorOf(const Branch& branch) {
    return &branch == &PlanBranchA || &branch == &PlanBranchB ? PlanMirror() : FrontMirror();
}

// The path through points first..last of a branch's whole line (0 to
// LinePoints - 1), begun at its first point, in the pen in force.
void BranchRun(const Branch& branch, int first, int last) {
    const int storedLast = std::min(last, CentralPoint), mirroredFirst = std::max(first, CentralPoint + 1);
    if (first <= storedLast) d.PointRun(branch.data(), first, storedLast, RunStart::AtFirst);
    if (mirroredFirst <= last)
        d.PointRun(branch.data(), 2 * CentralPoint - mirroredFirst, 2 * CentralPoint - last,
                   first <= storedLast ? RunStart::FromPen : RunStart::AtFirst, MirrorOf(branch));
}

void TraceAt(double x) { d.LineDown(x); }

double ProfileTopY(double profileX) { return AxisY - ProfileAxisX + profileX; }
double PlaneX(double r) { return SphereX - ClampedRoot(SphereRadius * SphereRadius - r * r); }

// The plane of section radius r: x, and its two points in the profile view.
void SolvePlane(double r) {
    SectionRadius = r;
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

// The section of the plane at P[PlaneFoot].x of radius r: its link line, the circle
// in the profile view and the open dots at the link's ends.
void SphereSectionCircle(double r) {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{P[PlaneFoot].x, SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
    Select(ThickPen(Teal));
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{P[PlaneFoot].x, SphereFrontY - r}}, 3);
    d.Dots({{SphereProfileX, SphereFrontY - r}}, 3);
}
void EraseSection(double r) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.Dots({{P[PlaneFoot].x, SphereFrontY - r}}, 3);
    d.Dots({{SphereProfileX, SphereFrontY - r}}, 3);
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    TraceAt(P[PlaneFoot].x);
    d.Line(Pt{P[PlaneFoot].x, SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
}

// The three link lines of the profile point (px, pz).
void PointLinks(double px, double pz, double py) {
    d.Line(Pt{px, pz}, Pt{P[PlaneFoot].x, pz});
    d.Line(Pt{px, pz}, Pt{px, AxisY});
    d.Line(Pt{ProfileAxisX, py}, Pt{P[PlaneFoot].x, py});
}

void StoreAt(Branch& branch, int j, double x, double y) { branch[j] = {x, y}; }
void StorePlane(int j) {
    StoreAt(FrontBranchA, j, P[PlaneFoot].x, P[PlanePoint1].z);
    StoreAt(PlanBranchA, j, P[PlaneFoot].x, P[PlanePoint1].y);
    StoreAt(FrontBranchB, j, P[PlaneFoot].x, P[PlanePoint2].z);
    StoreAt(PlanBranchB, j, P[PlaneFoot].x, P[PlanePoint2].y);
}

void SectionSampleDots(int last, bool mirrors) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Branch* branch : {&FrontBranchA, &PlanBranchA, &FrontBranchB, &PlanBranchB})
        for (int j = 0; j <= last; ++j) {
            OnPixels.Dot((*branch)[j], 3);
            if (mirrors) d.Dot((*branch)[j], 3, FrontMirror());
        }
}

void RedrawFigureAndProfile() {
    DrawFigure();
    DrawProfile(1);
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
    const Crossings frontCut1And2 = IntersectLineCircle({SphereX, SphereFrontY}, SphereRadius,
                                                        {20, CylinderFrontBottom}, 0);
    P[FrontCut1].x = frontCut1And2.a.x;
    P[FrontCut2].x = frontCut1And2.b.x;
    const Crossings nearCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius, {20, CylinderPlanTop}, 0);
    P[NearCut1].x = nearCut1And2.a.x;
    P[NearCut2].x = nearCut1And2.b.x;
    const Crossings farCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius, {20, CylinderPlanBottom},
                                                      0);
    P[FarCut1].x = farCut1And2.a.x;
    P[FarCut2].x = farCut1And2.b.x;
    ClearScreen();
    DrawFigure();
    DrawProfile(0);
    Select(ThickPen(White));
    d.Line(Pt{CylinderLeftX, CylinderFrontBottom}, Pt{CylinderRightX, CylinderFrontBottom});
    d.EllipseOutline({SphereX, SphereFrontY}, SphereRadius, SphereRadius);
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    d.Line(Pt{CylinderLeftX, CylinderPlanTop}, Pt{CylinderRightX, CylinderPlanTop});
    d.Line(Pt{CylinderLeftX, CylinderPlanBottom}, Pt{CylinderRightX, CylinderPlanBottom});
    // The plan outlines are hidden between points 53 and 68 of branch A
    // (68 the mirror of 54) and between 37 and 86 of branch B (86 the
    // mirror of 36).
    const Pt topHiddenFrom{PlanBranchA[53].x, CylinderPlanTop}, topHiddenTo{PlanBranchA[54].x, CylinderPlanTop};
    const Pt bottomHiddenFrom{PlanBranchB[37].x, CylinderPlanBottom};
    const Pt bottomHiddenTo{PlanBranchB[36].x, CylinderPlanBottom};
    Select(DashedPen(Blue));
    d.Line(Pt{P[FrontCut1].x, CylinderFrontBottom}, Pt{P[FrontCut2].x, CylinderFrontBottom});
    d.Arc({SphereX, SphereFrontY}, SphereRadius, SphereRadius, {P[FrontCut2].x, CylinderFrontBottom},
          {P[FrontCut1].x, CylinderFrontBottom});
    BranchRun(FrontBranchA, 0, LinePoints - 1);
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
    d.Line(Pt{P[FrontCut1].x, CylinderFrontBottom}, FrontBranchB[0]);
    d.PointRun(FrontBranchB.data(), 1, CentralPoint, RunStart::FromPen);
    d.PointRun(FrontBranchB.data(), CentralPoint - 1, 0, RunStart::FromPen, FrontMirror());
    d.PathTo(Pt{P[FrontCut2].x, CylinderFrontBottom});
    BranchRun(PlanBranchA, 53, 68);
    BranchRun(PlanBranchB, 37, 85);
    Select(DashedPen(Blue));
    BranchRun(PlanBranchA, 0, 54);
    BranchRun(PlanBranchA, 68, 122);
    BranchRun(PlanBranchB, 0, 37);
    BranchRun(PlanBranchB, 85, 122);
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
    d.Line(Pt{SphereX - SphereRadius - 10, SphereFrontY}, Pt{SphereX + SphereRadius + 10, SphereFrontY});
    d.Line(Pt{CylinderLeftX - 10, CylinderFrontY}, Pt{CylinderRightX + 10, CylinderFrontY});
    d.Line(Pt{CylinderLeftX - 10, CylinderPlanY}, Pt{CylinderRightX + 10, CylinderPlanY});
    d.Line(Pt{SphereX - SphereRadius - 10, SpherePlanY}, Pt{SphereX + SphereRadius + 10, SpherePlanY});
    d.Line(Pt{SphereX, SphereFrontY - SphereRadius - 5}, Pt{SphereX, SpherePlanY + SphereRadius + 5});
}

void DrawProfile(int mode) {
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
        d.Line(Pt{cx - r - 10, cy}, Pt{cx + r + 10, cy});
        d.Line(Pt{cx, cy - r - 5}, Pt{cx, cy + r + 5});
    }
    if (mode == 1) {
        Select(ThickPen(Red));
        d.Arc({CylinderProfileX, CylinderFrontY}, CylinderRadius, CylinderRadius, {P[Outline1].x, P[Outline1].y},
              {P[Outline2].x, P[Outline2].y});
    }
}

void GivenCylinderAndSphere() {
    SetCaption("10.7  Цилиндр  и  сфера");
    CylinderLeftX = 20;
    CylinderRightX = 375;
    CylinderFrontTop = AxisY - 275;
    CylinderFrontBottom = AxisY - 95;
    CylinderFrontY = (CylinderFrontTop + CylinderFrontBottom) / 2;
    CylinderRadius = (CylinderFrontBottom - CylinderFrontTop) / 2;
    CylinderPlanTop = AxisY + 35;
    CylinderPlanBottom = CylinderPlanTop + 2 * CylinderRadius;
    CylinderPlanY = (CylinderPlanTop + CylinderPlanBottom) / 2;
    CylinderProfileX = ProfileAxisX + CylinderPlanY - AxisY;
    SphereX = (CylinderLeftX + CylinderRightX) / 2;
    SphereFrontY = AxisY - 145;
    SpherePlanY = AxisY + 140;
    SphereProfileX = ProfileAxisX + SpherePlanY - AxisY;
    SphereRadius = 120;
    PlaneI = 1;
    DrawFigure();
    Text10_7Page1();
}

void ProfileView() { DrawProfile(0); }

void OutlineCrossings() {
    const Crossings outlinePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                     {SphereProfileX, SphereFrontY}, SphereRadius);
    d.Set(Outline1, outlinePoints.a);
    d.Set(Outline2, outlinePoints.b);
    DrawProfile(1);
}

void TrialPlane() {
    const double centreLineSlope = (SphereFrontY - CylinderFrontY) / (SphereProfileX - CylinderProfileX);
    const Crossings planePoint1Crossings = IntersectLineCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                               {SphereProfileX, SphereFrontY}, centreLineSlope);
    P[PlanePoint1].x = planePoint1Crossings.b.x;
    P[PlanePoint1].z = planePoint1Crossings.b.y;
    P[PlanePoint1].y = ProfileTopY(P[PlanePoint1].x);
    TouchingRadius = std::hypot(P[PlanePoint1].x - SphereProfileX, P[PlanePoint1].z - SphereFrontY);
    SectionRadius = TouchingRadius;
    TrialRadius = TouchingRadius / 2;
    P[PlaneFoot].x = PlaneX(TrialRadius);
    Select(ThickPen(Teal));
    TraceAt(P[PlaneFoot].x);
}

void TrialSection() { SphereSectionCircle(TrialRadius); }

void TrialErased() {
    EraseSection(TrialRadius);
    RedrawFigureAndProfile();
}

void TouchingPlane() {
    P[PlaneFoot].x = PlaneX(TouchingRadius);
    Select(ThickPen(Teal));
    TraceAt(P[PlaneFoot].x);
}

void TouchingSection() { SphereSectionCircle(TouchingRadius); }

void TouchingPoint() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
}

void TouchingPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(P[PlanePoint1].x, P[PlanePoint1].z, P[PlanePoint1].y);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlaneFoot].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlaneFoot].x, P[PlanePoint1].y}}, 3);
}

void TouchingErased() {
    StoreAt(FrontBranchA, 0, P[PlaneFoot].x, P[PlanePoint1].z);
    StoreAt(PlanBranchA, 0, P[PlaneFoot].x, P[PlanePoint1].y);
    StoreAt(FrontBranchB, 0, P[PlaneFoot].x, P[PlanePoint1].z);
    StoreAt(PlanBranchB, 0, P[PlaneFoot].x, P[PlanePoint1].y);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(P[PlanePoint1].x, P[PlanePoint1].z, P[PlanePoint1].y);
    EraseSection(TouchingRadius);
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
    RedrawFigureAndProfile();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[PlaneFoot].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlaneFoot].x, P[PlanePoint1].y}}, 3);
    PlaneSpacing = (SphereRadius - TouchingRadius) / 8;
    PlaneI = 1;
}

void LevelPlane() {
    SolvePlane(TouchingRadius + PlaneI * PlaneSpacing);
    Select(ThickPen(Teal));
    TraceAt(P[PlaneFoot].x);
}

void LevelSection() { SphereSectionCircle(SectionRadius); }

void LevelPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlanePoint2].x, P[PlanePoint2].z}}, 3);
}

void LevelPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(P[PlanePoint1].x, P[PlanePoint1].z, P[PlanePoint1].y);
    PointLinks(P[PlanePoint2].x, P[PlanePoint2].z, P[PlanePoint2].y);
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
    StorePlane(PlaneI);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(P[PlanePoint1].x, P[PlanePoint1].z, P[PlanePoint1].y);
    PointLinks(P[PlanePoint2].x, P[PlanePoint2].z, P[PlanePoint2].y);
    EraseSection(SectionRadius);
    d.Dots({{P[PlanePoint1].x, P[PlanePoint1].z}}, 3);
    d.Dots({{P[PlanePoint2].x, P[PlanePoint2].z}}, 3);
    RedrawFigureAndProfile();
    SectionSampleDots(PlaneI, false);
    if (PlaneI < CoarsePlanes) {
        GoToStep(LevelPlane);
        ++PlaneI;
    }
}

void MirrorImages() { SectionSampleDots(PlaneI, true); }

void DenseSweep() {
    PlaneSpacing = (SphereRadius - TouchingRadius) / 60;
    for (int n = 1; n <= DensePlanes; ++n) {
        SolvePlane(n == DensePlanes ? SphereRadius : TouchingRadius + n * PlaneSpacing);
        StorePlane(n);
    }
    StoreAt(FrontBranchA, 61, SphereX, P[Outline1].y);
    StoreAt(FrontBranchB, 61, SphereX, P[Outline2].y);
    StoreAt(PlanBranchA, 61, SphereX, ProfileTopY(P[Outline1].x));
    StoreAt(PlanBranchB, 61, SphereX, ProfileTopY(P[Outline2].x));
    Select(ThinPen(Red));
    for (const Branch* branch : {&FrontBranchA, &PlanBranchA, &FrontBranchB, &PlanBranchB})
        BranchRun(*branch, 0, LinePoints - 1);
}

void LineWithVisibility() { FinalPicture(); }

// clang-format off
const StepRoutine Steps[] = {
    GivenCylinderAndSphere, ProfileView, OutlineCrossings, TrialPlane, TrialSection, TrialErased, TouchingPlane, TouchingSection, TouchingPoint, TouchingPointLinks, TouchingErased, LevelPlane, LevelSection, LevelPoints, LevelPointLinks,
    LevelErased, MirrorImages, DenseSweep, LineWithVisibility,
};
// clang-format on

}  // namespace

void Illustration10_7() { RunStep(Steps); }

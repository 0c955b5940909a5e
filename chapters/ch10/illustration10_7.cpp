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
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing d(DesignUnits, X, Y);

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
// each in the front view and in the plan, as whole device pixels: point j
// of a branch is the plane j solved last, from the touching plane's point
// (0) through the sphere's central plane (61) to the mirror images (62 to
// 122).
constexpr int BranchPoints = 123;
using Branch = std::array<POINT, BranchPoints>;
Branch FrontBranchA, PlanBranchA, FrontBranchB, PlanBranchB;

void TraceAt(double x) { LineDown(d.At({x, 0}).x); }

double ProfileTopY(double profileX) { return AxisY - ProfileAxisX + profileX; }
double PlaneX(double r) { return SphereX - ClampedRoot(SphereRadius * SphereRadius - r * r); }

// The plane of section radius r: x, and its two points in the profile view.
void SolvePlane(double r) {
    SectionRadius = r;
    const double planeOffset = ClampedRoot(SphereRadius * SphereRadius - r * r);
    X[PlaneFoot] = SphereX - planeOffset;
    const Crossings planePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                   {SphereProfileX, SphereFrontY}, r);
    X[PlanePoint1] = planePoints.a.x;
    Z[PlanePoint1] = planePoints.a.y;
    Y[PlanePoint1] = ProfileTopY(X[PlanePoint1]);
    X[PlanePoint2] = planePoints.b.x;
    Z[PlanePoint2] = planePoints.b.y;
    Y[PlanePoint2] = ProfileTopY(X[PlanePoint2]);
}

// The section of the plane at X[PlaneFoot] of radius r: its link line, the circle
// in the profile view and the open dots at the link's ends.
void SphereSectionCircle(double r) {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{X[PlaneFoot], SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
    Select(ThickPen(Teal));
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{X[PlaneFoot], SphereFrontY - r}}, 3);
    d.Dots({{SphereProfileX, SphereFrontY - r}}, 3);
}
void EraseSection(double r) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.Dots({{X[PlaneFoot], SphereFrontY - r}}, 3);
    d.Dots({{SphereProfileX, SphereFrontY - r}}, 3);
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    TraceAt(X[PlaneFoot]);
    d.Line(Pt{X[PlaneFoot], SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
}

// The three link lines of the profile point (px, pz).
void PointLinks(double px, double pz, double py) {
    d.Line(Pt{px, pz}, Pt{X[PlaneFoot], pz});
    d.Line(Pt{px, pz}, Pt{px, AxisY});
    d.Line(Pt{ProfileAxisX, py}, Pt{X[PlaneFoot], py});
}

void StoreAt(Branch& branch, int j, double x, double y) { branch[j] = d.PixelPoint({x, y}); }
void StorePlane(int j) {
    StoreAt(FrontBranchA, j, X[PlaneFoot], Z[PlanePoint1]);
    StoreAt(PlanBranchA, j, X[PlaneFoot], Y[PlanePoint1]);
    StoreAt(FrontBranchB, j, X[PlaneFoot], Z[PlanePoint2]);
    StoreAt(PlanBranchB, j, X[PlaneFoot], Y[PlanePoint2]);
}
// The pixel x of a sample mirrored about the sphere's centre line, `shift`
// pixels further left (mirrored about a line half the shift left of it).
int MirrorX(int x, double shift) { return MirroredPixel(x, d.At({SphereX, 0}).x - shift / 2); }

void SectionSampleDots(int last, bool mirrors) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Branch* branch : {&FrontBranchA, &PlanBranchA, &FrontBranchB, &PlanBranchB})
        for (int j = 0; j <= last; ++j) {
            const int x = (*branch)[j].x, y = (*branch)[j].y;
            Dot(PixelPt(x, y), 3);
            if (mirrors) Dot(PixelPt(MirrorX(x, 0), y), 3);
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
    X[FrontCut1] = frontCut1And2.a.x;
    X[FrontCut2] = frontCut1And2.b.x;
    const Crossings nearCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius, {20, CylinderPlanTop}, 0);
    X[NearCut1] = nearCut1And2.a.x;
    X[NearCut2] = nearCut1And2.b.x;
    const Crossings farCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius, {20, CylinderPlanBottom},
                                                      0);
    X[FarCut1] = farCut1And2.a.x;
    X[FarCut2] = farCut1And2.b.x;
    // Branch B's visible front view runs from one cut of the cylinder's
    // lower front outline, through the branch, to the other.
    std::array<POINT, BranchPoints + 2> visibleFrontBranchB;
    visibleFrontBranchB.front() = d.PixelPoint({X[FrontCut1], CylinderFrontBottom});
    std::copy(FrontBranchB.begin(), FrontBranchB.end(), visibleFrontBranchB.begin() + 1);
    visibleFrontBranchB.back() = d.PixelPoint({X[FrontCut2], CylinderFrontBottom});
    ClearScreen();
    DrawFigure();
    DrawProfile(0);
    Select(ThickPen(White));
    d.Line(Pt{CylinderLeftX, CylinderFrontBottom}, Pt{CylinderRightX, CylinderFrontBottom});
    d.EllipseOutline({SphereX, SphereFrontY}, SphereRadius, SphereRadius);
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    d.Line(Pt{CylinderLeftX, CylinderPlanTop}, Pt{CylinderRightX, CylinderPlanTop});
    d.Line(Pt{CylinderLeftX, CylinderPlanBottom}, Pt{CylinderRightX, CylinderPlanBottom});
    const double topHiddenFromX = PlanBranchA[53].x, topHiddenToX = PlanBranchA[68].x;
    const double bottomHiddenFromX = PlanBranchB[37].x, bottomHiddenToX = PlanBranchB[86].x;
    const double planTopY = d.At({0, CylinderPlanTop}).y, planBottomY = d.At({0, CylinderPlanBottom}).y;
    const double leftX = d.At({CylinderLeftX, 0}).x, rightX = d.At({CylinderRightX, 0}).x;
    Select(DashedPen(Blue));
    d.Line(Pt{X[FrontCut1], CylinderFrontBottom}, Pt{X[FrontCut2], CylinderFrontBottom});
    d.Arc({SphereX, SphereFrontY}, SphereRadius, SphereRadius, {X[FrontCut2], CylinderFrontBottom},
          {X[FrontCut1], CylinderFrontBottom});
    DrawPointPath(FrontBranchA);
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    DrawLine(topHiddenFromX, planTopY, topHiddenToX, planTopY);
    DrawLine(bottomHiddenFromX, planBottomY, bottomHiddenToX, planBottomY);
    Select(ThickPen(DarkBlue));
    d.Arc({SphereX, SphereFrontY}, SphereRadius, SphereRadius, {X[FrontCut1], CylinderFrontBottom},
          {X[FrontCut2], CylinderFrontBottom});
    d.Line(Pt{CylinderLeftX, CylinderFrontBottom}, Pt{X[FrontCut1], CylinderFrontBottom});
    d.Line(Pt{X[FrontCut2], CylinderFrontBottom}, Pt{CylinderRightX, CylinderFrontBottom});
    d.Arc({SphereX, SpherePlanY}, SphereRadius, SphereRadius, {X[NearCut2], CylinderPlanTop},
          {X[NearCut1], CylinderPlanTop});
    d.Arc({SphereX, SpherePlanY}, SphereRadius, SphereRadius, {X[FarCut1], CylinderPlanBottom},
          {X[FarCut2], CylinderPlanBottom});
    DrawLine(leftX, planTopY, topHiddenFromX, planTopY);
    DrawLine(rightX, planTopY, topHiddenToX, planTopY);
    DrawLine(leftX, planBottomY, bottomHiddenFromX, planBottomY);
    DrawLine(rightX, planBottomY, bottomHiddenToX, planBottomY);
    DrawPointPath(visibleFrontBranchB);
    DrawPointPath(&PlanBranchA[53], 16);
    DrawPointPath(&PlanBranchB[37], 49);
    Select(DashedPen(Blue));
    DrawPointPath(&PlanBranchA[0], 55);
    DrawPointPath(&PlanBranchA[68], 55);
    DrawPointPath(&PlanBranchB[0], 38);
    DrawPointPath(&PlanBranchB[85], 38);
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
    LineDown(d.At({ProfileAxisX, 0}).x);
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
        d.Arc({CylinderProfileX, CylinderFrontY}, CylinderRadius, CylinderRadius, {X[Outline1], Y[Outline1]},
              {X[Outline2], Y[Outline2]});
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
    X[Outline1] = outlinePoints.a.x;
    Y[Outline1] = outlinePoints.a.y;
    X[Outline2] = outlinePoints.b.x;
    Y[Outline2] = outlinePoints.b.y;
    DrawProfile(1);
}

void TrialPlane() {
    const double centreLineSlope = (SphereFrontY - CylinderFrontY) / (SphereProfileX - CylinderProfileX);
    const Crossings planePoint1Crossings = IntersectLineCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                               {SphereProfileX, SphereFrontY}, centreLineSlope);
    X[PlanePoint1] = planePoint1Crossings.b.x;
    Z[PlanePoint1] = planePoint1Crossings.b.y;
    Y[PlanePoint1] = ProfileTopY(X[PlanePoint1]);
    TouchingRadius = std::hypot(X[PlanePoint1] - SphereProfileX, Z[PlanePoint1] - SphereFrontY);
    SectionRadius = TouchingRadius;
    TrialRadius = TouchingRadius / 2;
    X[PlaneFoot] = PlaneX(TrialRadius);
    Select(ThickPen(Teal));
    TraceAt(X[PlaneFoot]);
}

void TrialSection() { SphereSectionCircle(TrialRadius); }

void TrialErased() {
    EraseSection(TrialRadius);
    RedrawFigureAndProfile();
}

void TouchingPlane() {
    X[PlaneFoot] = PlaneX(TouchingRadius);
    Select(ThickPen(Teal));
    TraceAt(X[PlaneFoot]);
}

void TouchingSection() { SphereSectionCircle(TouchingRadius); }

void TouchingPoint() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{X[PlanePoint1], Z[PlanePoint1]}}, 3);
}

void TouchingPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(X[PlanePoint1], Z[PlanePoint1], Y[PlanePoint1]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{X[PlanePoint1], Z[PlanePoint1]}}, 3);
    d.Dots({{X[PlaneFoot], Z[PlanePoint1]}}, 3);
    d.Dots({{X[PlaneFoot], Y[PlanePoint1]}}, 3);
}

void TouchingErased() {
    StoreAt(FrontBranchA, 0, X[PlaneFoot], Z[PlanePoint1]);
    StoreAt(PlanBranchA, 0, X[PlaneFoot], Y[PlanePoint1]);
    StoreAt(FrontBranchB, 0, X[PlaneFoot], Z[PlanePoint1]);
    StoreAt(PlanBranchB, 0, X[PlaneFoot], Y[PlanePoint1]);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(X[PlanePoint1], Z[PlanePoint1], Y[PlanePoint1]);
    EraseSection(TouchingRadius);
    d.Dots({{X[PlanePoint1], Z[PlanePoint1]}}, 3);
    RedrawFigureAndProfile();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{X[PlaneFoot], Z[PlanePoint1]}}, 3);
    d.Dots({{X[PlaneFoot], Y[PlanePoint1]}}, 3);
    PlaneSpacing = (SphereRadius - TouchingRadius) / 8;
    PlaneI = 1;
}

void LevelPlane() {
    SolvePlane(TouchingRadius + PlaneI * PlaneSpacing);
    Select(ThickPen(Teal));
    TraceAt(X[PlaneFoot]);
}

void LevelSection() { SphereSectionCircle(SectionRadius); }

void LevelPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{X[PlanePoint1], Z[PlanePoint1]}}, 3);
    d.Dots({{X[PlanePoint2], Z[PlanePoint2]}}, 3);
}

void LevelPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(X[PlanePoint1], Z[PlanePoint1], Y[PlanePoint1]);
    PointLinks(X[PlanePoint2], Z[PlanePoint2], Y[PlanePoint2]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{X[PlaneFoot], Z[PlanePoint1]}}, 3);
    d.Dots({{X[PlaneFoot], Z[PlanePoint2]}}, 3);
    d.Dots({{X[PlaneFoot], Y[PlanePoint1]}}, 3);
    d.Dots({{X[PlaneFoot], Y[PlanePoint2]}}, 3);
    d.Dots({{X[PlanePoint1], Z[PlanePoint1]}}, 3);
    d.Dots({{X[PlanePoint2], Z[PlanePoint2]}}, 3);
}

void LevelErased() {
    StorePlane(PlaneI);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(X[PlanePoint1], Z[PlanePoint1], Y[PlanePoint1]);
    PointLinks(X[PlanePoint2], Z[PlanePoint2], Y[PlanePoint2]);
    EraseSection(SectionRadius);
    d.Dots({{X[PlanePoint1], Z[PlanePoint1]}}, 3);
    d.Dots({{X[PlanePoint2], Z[PlanePoint2]}}, 3);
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
    StoreAt(FrontBranchA, 61, SphereX, Y[Outline1]);
    StoreAt(FrontBranchB, 61, SphereX, Y[Outline2]);
    StoreAt(PlanBranchA, 61, SphereX, ProfileTopY(X[Outline1]));
    StoreAt(PlanBranchB, 61, SphereX, ProfileTopY(X[Outline2]));
    for (int j = 60; j >= 0; --j)
        for (Branch* branch : {&FrontBranchA, &PlanBranchA, &FrontBranchB, &PlanBranchB}) {
            const double shift = branch == &PlanBranchA || branch == &PlanBranchB ? d.Length(2) : 0;
            (*branch)[122 - j] = {MirrorX((*branch)[j].x, shift), (*branch)[j].y};
        }
    Select(ThinPen(Red));
    for (const Branch* branch : {&FrontBranchA, &PlanBranchA, &FrontBranchB, &PlanBranchB}) DrawPointPath(*branch);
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

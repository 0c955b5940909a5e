// Illustration 10.7: the line of intersection of a profile-projecting
// cylinder and a sphere by profile level planes.  In the profile view every
// point of the line lies on the cylinder's circle; a profile plane cuts the
// sphere in a circle about its centre, which meets the cylinder's circle in
// the plane's points.  A trial plane that misses, the touching plane, seven
// planes, the mirror images, a dense sweep of sixty planes, and the curve
// with its visibility.
// Steps 11 to 15 run once for each of the seven planes (step 15 goes back
// to step 11).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The point table's entries: where the cylinder's and the sphere's circles
// cross in the profile view; the two points of the plane solved last (tx
// profile x, tz its height, ty the plan depth) and the plane's x (tx of
// PlaneFoot); where the sphere's outlines meet the cylinder's lower front
// outline and its near and far plan outlines.
enum : int {
    Outline1 = 1,
    Outline2,
    PlanePoint1,
    PlaneFoot,
    PlanePoint2,
    FrontCut1 = 51,
    FrontCut2,
    NearCut1,
    NearCut2,
    FarCut1,
    FarCut2,
};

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

void TraceAt(double x) { DrawLine(Sx(x), 0, Sx(x), ScreenHeight); }

double ProfileTopY(double profileX) { return OriginY - OriginX + profileX; }
double PlaneX(double r) { return SphereX - ClampedRoot(SphereRadius * SphereRadius - r * r); }

// The plane of section radius r: x, and its two points in the profile view.
void SolvePlane(double r) {
    SectionRadius = r;
    const double planeOffset = ClampedRoot(SphereRadius * SphereRadius - r * r);
    tx[PlaneFoot] = SphereX - planeOffset;
    const Crossings planePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                   {SphereProfileX, SphereFrontY}, r);
    tx[PlanePoint1] = planePoints.a.x;
    tz[PlanePoint1] = planePoints.a.y;
    ty[PlanePoint1] = ProfileTopY(tx[PlanePoint1]);
    tx[PlanePoint2] = planePoints.b.x;
    tz[PlanePoint2] = planePoints.b.y;
    ty[PlanePoint2] = ProfileTopY(tx[PlanePoint2]);
}

// The section of the plane at tx[PlaneFoot] of radius r: its link line, the circle
// in the profile view and the open dots at the link's ends.
void SphereSectionCircle(double r) {
    Select(ThinPen(DarkGreen));
    Line(Dev(tx[PlaneFoot], SphereFrontY - r), Dev(SphereProfileX, SphereFrontY - r));
    Select(ThickPen(Teal));
    EllipseOutline(Dev(SphereProfileX, SphereFrontY), r * ScaleX, r * ScaleY);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(Dev(tx[PlaneFoot], SphereFrontY - r), FloatScaled{3});
    Dot(Dev(SphereProfileX, SphereFrontY - r), FloatScaled{3});
}
void EraseSection(double r) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    Dot(Dev(tx[PlaneFoot], SphereFrontY - r), FloatScaled{3});
    Dot(Dev(SphereProfileX, SphereFrontY - r), FloatScaled{3});
    EllipseOutline(Dev(SphereProfileX, SphereFrontY), r * ScaleX, r * ScaleY);
    TraceAt(tx[PlaneFoot]);
    Line(Dev(tx[PlaneFoot], SphereFrontY - r), Dev(SphereProfileX, SphereFrontY - r));
}

// The three link lines of the profile point (px, pz).
void PointLinks(double px, double pz, double py) {
    Line(Dev(px, pz), Dev(tx[PlaneFoot], pz));
    Line(Dev(px, pz), Dev(px, OriginY));
    Line(Dev(OriginX, py), Dev(tx[PlaneFoot], py));
}

void StoreAt(Branch& branch, int j, double x, double y) { branch[j] = {Trunc(Sx(x)), Trunc(Sy(y))}; }
void StorePlane(int j) {
    StoreAt(FrontBranchA, j, tx[PlaneFoot], tz[PlanePoint1]);
    StoreAt(PlanBranchA, j, tx[PlaneFoot], ty[PlanePoint1]);
    StoreAt(FrontBranchB, j, tx[PlaneFoot], tz[PlanePoint2]);
    StoreAt(PlanBranchB, j, tx[PlaneFoot], ty[PlanePoint2]);
}
double MirrorX(int x, double shift) { return Trunc(2 * SphereX * ScaleX - shift - x); }

void SectionSampleDots(int last, bool mirrors) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Branch* branch : {&FrontBranchA, &PlanBranchA, &FrontBranchB, &PlanBranchB})
        for (int j = 0; j <= last; ++j) {
            const int x = (*branch)[j].x, y = (*branch)[j].y;
            DrawCircle(x, y, 3 * ScaleY);
            if (mirrors) DrawCircle(MirrorX(x, 0), y, 3 * ScaleY);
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
    {420, 460, "фильные  сечения  сферы  -  окружности."},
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
    tx[FrontCut1] = frontCut1And2.a.x;
    tx[FrontCut2] = frontCut1And2.b.x;
    const Crossings nearCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius, {20, CylinderPlanTop}, 0);
    tx[NearCut1] = nearCut1And2.a.x;
    tx[NearCut2] = nearCut1And2.b.x;
    const Crossings farCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius, {20, CylinderPlanBottom},
                                                      0);
    tx[FarCut1] = farCut1And2.a.x;
    tx[FarCut2] = farCut1And2.b.x;
    // Branch B's visible front view runs from one cut of the cylinder's
    // lower front outline, through the branch, to the other.
    std::array<POINT, BranchPoints + 2> visibleFrontBranchB;
    visibleFrontBranchB.front() = {Trunc(Sx(tx[FrontCut1])), Trunc(Sy(CylinderFrontBottom))};
    std::copy(FrontBranchB.begin(), FrontBranchB.end(), visibleFrontBranchB.begin() + 1);
    visibleFrontBranchB.back() = {Trunc(Sx(tx[FrontCut2])), Trunc(Sy(CylinderFrontBottom))};
    ClearScreen();
    DrawFigure();
    DrawProfile(0);
    Select(ThickPen(White));
    Line(Dev(CylinderLeftX, CylinderFrontBottom), Dev(CylinderRightX, CylinderFrontBottom));
    EllipseOutline(Dev(SphereX, SphereFrontY), SphereRadius * ScaleX, SphereRadius * ScaleY);
    EllipseOutline(Dev(SphereX, SpherePlanY), SphereRadius * ScaleX, SphereRadius * ScaleY);
    Line(Dev(CylinderLeftX, CylinderPlanTop), Dev(CylinderRightX, CylinderPlanTop));
    Line(Dev(CylinderLeftX, CylinderPlanBottom), Dev(CylinderRightX, CylinderPlanBottom));
    const double topHiddenFromX = PlanBranchA[53].x, topHiddenToX = PlanBranchA[68].x;
    const double bottomHiddenFromX = PlanBranchB[37].x, bottomHiddenToX = PlanBranchB[86].x;
    const double planTopY = Sy(CylinderPlanTop), planBottomY = Sy(CylinderPlanBottom);
    Select(DashedPen(Blue));
    Line(Dev(tx[FrontCut1], CylinderFrontBottom), Dev(tx[FrontCut2], CylinderFrontBottom));
    DrawArc(CurveBox::AboutDevice(Dev(SphereX, SphereFrontY), Sx(SphereRadius), Sy(SphereRadius)),
            Dev(tx[FrontCut2], CylinderFrontBottom), Dev(tx[FrontCut1], CylinderFrontBottom));
    DrawPointPath(FrontBranchA);
    EllipseOutline(Dev(SphereX, SpherePlanY), SphereRadius * ScaleX, SphereRadius * ScaleY);
    DrawLine(topHiddenFromX, planTopY, topHiddenToX, planTopY);
    DrawLine(bottomHiddenFromX, planBottomY, bottomHiddenToX, planBottomY);
    Select(ThickPen(DarkBlue));
    DrawArc(CurveBox::AboutDevice(Dev(SphereX, SphereFrontY), Sx(SphereRadius), Sy(SphereRadius)),
            Dev(tx[FrontCut1], CylinderFrontBottom), Dev(tx[FrontCut2], CylinderFrontBottom));
    Line(Dev(CylinderLeftX, CylinderFrontBottom), Dev(tx[FrontCut1], CylinderFrontBottom));
    Line(Dev(tx[FrontCut2], CylinderFrontBottom), Dev(CylinderRightX, CylinderFrontBottom));
    DrawArc(CurveBox::AboutDevice(Dev(SphereX, SpherePlanY), Sx(SphereRadius), Sy(SphereRadius)),
            Dev(tx[NearCut2], CylinderPlanTop), Dev(tx[NearCut1], CylinderPlanTop));
    DrawArc(CurveBox::AboutDevice(Dev(SphereX, SpherePlanY), Sx(SphereRadius), Sy(SphereRadius)),
            Dev(tx[FarCut1], CylinderPlanBottom), Dev(tx[FarCut2], CylinderPlanBottom));
    DrawLine(Sx(CylinderLeftX), planTopY, topHiddenFromX, planTopY);
    DrawLine(Sx(CylinderRightX), planTopY, topHiddenToX, planTopY);
    DrawLine(Sx(CylinderLeftX), planBottomY, bottomHiddenFromX, planBottomY);
    DrawLine(Sx(CylinderRightX), planBottomY, bottomHiddenToX, planBottomY);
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
        Line(Dev(CylinderLeftX, y0), Dev(CylinderRightX, y0));
        Line(Dev(CylinderLeftX, y1), Dev(CylinderRightX, y1));
        Line(Dev(CylinderLeftX, y0), Dev(CylinderLeftX, y1));
        Line(Dev(CylinderRightX, y0), Dev(CylinderRightX, y1));
    }
    EllipseOutline(Dev(SphereX, SphereFrontY), SphereRadius * ScaleX, SphereRadius * ScaleY);
    EllipseOutline(Dev(SphereX, SpherePlanY), SphereRadius * ScaleX, SphereRadius * ScaleY);
    Select(AxisPen);
    Line(Dev(SphereX - SphereRadius - 10, SphereFrontY), Dev(SphereX + SphereRadius + 10, SphereFrontY));
    Line(Dev(CylinderLeftX - 10, CylinderFrontY), Dev(CylinderRightX + 10, CylinderFrontY));
    Line(Dev(CylinderLeftX - 10, CylinderPlanY), Dev(CylinderRightX + 10, CylinderPlanY));
    Line(Dev(SphereX - SphereRadius - 10, SpherePlanY), Dev(SphereX + SphereRadius + 10, SpherePlanY));
    Line(Dev(SphereX, SphereFrontY - SphereRadius - 5), Dev(SphereX, SpherePlanY + SphereRadius + 5));
}

void DrawProfile(int mode) {
    Select(ThinPen(Black));
    DrawLine(0, Sy(OriginY), ScreenWidth, Sy(OriginY));
    DrawLine(Sx(OriginX), 0, Sx(OriginX), ScreenHeight);
    Select(ThickPen(DarkBlue));
    EllipseOutline(Dev(SphereProfileX, SphereFrontY), SphereRadius * ScaleX, SphereRadius * ScaleY);
    EllipseOutline(Dev(CylinderProfileX, CylinderFrontY), CylinderRadius * ScaleX, CylinderRadius * ScaleY);
    Select(AxisPen);
    for (const double* c : {&SphereProfileX, &CylinderProfileX}) {
        const double cx = *c;
        const double cy = c == &SphereProfileX ? SphereFrontY : CylinderFrontY;
        const double r = c == &SphereProfileX ? SphereRadius : CylinderRadius;
        Line(Dev(cx - r - 10, cy), Dev(cx + r + 10, cy));
        Line(Dev(cx, cy - r - 5), Dev(cx, cy + r + 5));
    }
    if (mode == 1) {
        Select(ThickPen(Red));
        DrawArc(CurveBox::AboutDevice(Dev(CylinderProfileX, CylinderFrontY), Sx(CylinderRadius), Sy(CylinderRadius)),
                Dev(tx[Outline1], ty[Outline1]), Dev(tx[Outline2], ty[Outline2]));
    }
}

void GivenCylinderAndSphere() {
    SetCaption("10.7  Цилиндр  и  сфера");
    OriginY = 285;
    OriginX = 400;
    CylinderLeftX = 20;
    CylinderRightX = 375;
    CylinderFrontTop = OriginY - 275;
    CylinderFrontBottom = OriginY - 95;
    CylinderFrontY = (CylinderFrontTop + CylinderFrontBottom) / 2;
    CylinderRadius = (CylinderFrontBottom - CylinderFrontTop) / 2;
    CylinderPlanTop = OriginY + 35;
    CylinderPlanBottom = CylinderPlanTop + 2 * CylinderRadius;
    CylinderPlanY = (CylinderPlanTop + CylinderPlanBottom) / 2;
    CylinderProfileX = OriginX + CylinderPlanY - OriginY;
    SphereX = (CylinderLeftX + CylinderRightX) / 2;
    SphereFrontY = OriginY - 145;
    SpherePlanY = OriginY + 140;
    SphereProfileX = OriginX + SpherePlanY - OriginY;
    SphereRadius = 120;
    PlaneI = 1;
    DrawFigure();
    Text10_7Page1();
}

void ProfileView() { DrawProfile(0); }

void OutlineCrossings() {
    const Crossings outlinePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                     {SphereProfileX, SphereFrontY}, SphereRadius);
    tx[Outline1] = outlinePoints.a.x;
    ty[Outline1] = outlinePoints.a.y;
    tx[Outline2] = outlinePoints.b.x;
    ty[Outline2] = outlinePoints.b.y;
    DrawProfile(1);
}

void TrialPlane() {
    const double centreLineSlope = (SphereFrontY - CylinderFrontY) / (SphereProfileX - CylinderProfileX);
    const Crossings planePoint1Crossings = IntersectLineCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                               {SphereProfileX, SphereFrontY}, centreLineSlope);
    tx[PlanePoint1] = planePoint1Crossings.b.x;
    tz[PlanePoint1] = planePoint1Crossings.b.y;
    ty[PlanePoint1] = ProfileTopY(tx[PlanePoint1]);
    TouchingRadius = std::hypot(tx[PlanePoint1] - SphereProfileX, tz[PlanePoint1] - SphereFrontY);
    SectionRadius = TouchingRadius;
    TrialRadius = TouchingRadius / 2;
    tx[PlaneFoot] = PlaneX(TrialRadius);
    Select(ThickPen(Teal));
    TraceAt(tx[PlaneFoot]);
}

void TrialSection() { SphereSectionCircle(TrialRadius); }

void TrialErased() {
    EraseSection(TrialRadius);
    RedrawFigureAndProfile();
}

void TouchingPlane() {
    tx[PlaneFoot] = PlaneX(TouchingRadius);
    Select(ThickPen(Teal));
    TraceAt(tx[PlaneFoot]);
}

void TouchingSection() { SphereSectionCircle(TouchingRadius); }

void TouchingPoint() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[PlanePoint1], tz[PlanePoint1]), FloatScaled{3});
}

void TouchingPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(tx[PlanePoint1], tz[PlanePoint1], ty[PlanePoint1]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[PlanePoint1], tz[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlaneFoot], tz[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlaneFoot], ty[PlanePoint1]), FloatScaled{3});
}

void TouchingErased() {
    StoreAt(FrontBranchA, 0, tx[PlaneFoot], tz[PlanePoint1]);
    StoreAt(PlanBranchA, 0, tx[PlaneFoot], ty[PlanePoint1]);
    StoreAt(FrontBranchB, 0, tx[PlaneFoot], tz[PlanePoint1]);
    StoreAt(PlanBranchB, 0, tx[PlaneFoot], ty[PlanePoint1]);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(tx[PlanePoint1], tz[PlanePoint1], ty[PlanePoint1]);
    EraseSection(TouchingRadius);
    Dot(Dev(tx[PlanePoint1], tz[PlanePoint1]), FloatScaled{3});
    RedrawFigureAndProfile();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[PlaneFoot], tz[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlaneFoot], ty[PlanePoint1]), FloatScaled{3});
    PlaneSpacing = (SphereRadius - TouchingRadius) / 8;
    PlaneI = 1;
}

void LevelPlane() {
    SolvePlane(TouchingRadius + PlaneI * PlaneSpacing);
    Select(ThickPen(Teal));
    TraceAt(tx[PlaneFoot]);
}

void LevelSection() { SphereSectionCircle(SectionRadius); }

void LevelPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[PlanePoint1], tz[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlanePoint2], tz[PlanePoint2]), FloatScaled{3});
}

void LevelPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(tx[PlanePoint1], tz[PlanePoint1], ty[PlanePoint1]);
    PointLinks(tx[PlanePoint2], tz[PlanePoint2], ty[PlanePoint2]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[PlaneFoot], tz[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlaneFoot], tz[PlanePoint2]), FloatScaled{3});
    Dot(Dev(tx[PlaneFoot], ty[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlaneFoot], ty[PlanePoint2]), FloatScaled{3});
    Dot(Dev(tx[PlanePoint1], tz[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlanePoint2], tz[PlanePoint2]), FloatScaled{3});
}

void LevelErased() {
    StorePlane(PlaneI);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(tx[PlanePoint1], tz[PlanePoint1], ty[PlanePoint1]);
    PointLinks(tx[PlanePoint2], tz[PlanePoint2], ty[PlanePoint2]);
    EraseSection(SectionRadius);
    Dot(Dev(tx[PlanePoint1], tz[PlanePoint1]), FloatScaled{3});
    Dot(Dev(tx[PlanePoint2], tz[PlanePoint2]), FloatScaled{3});
    RedrawFigureAndProfile();
    SectionSampleDots(PlaneI, false);
    if (PlaneI < CoarsePlanes) {
        GoToStep(11);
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
    StoreAt(FrontBranchA, 61, SphereX, ty[Outline1]);
    StoreAt(FrontBranchB, 61, SphereX, ty[Outline2]);
    StoreAt(PlanBranchA, 61, SphereX, ProfileTopY(tx[Outline1]));
    StoreAt(PlanBranchB, 61, SphereX, ProfileTopY(tx[Outline2]));
    for (int j = 60; j >= 0; --j)
        for (Branch* branch : {&FrontBranchA, &PlanBranchA, &FrontBranchB, &PlanBranchB}) {
            const double shift = branch == &PlanBranchA || branch == &PlanBranchB ? 2 * ScaleX : 0;
            (*branch)[122 - j] = {Trunc(MirrorX((*branch)[j].x, shift)), (*branch)[j].y};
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

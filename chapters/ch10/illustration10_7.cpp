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

// ----------------------------------------------------------------- givens
// The projection axis between the plan and the front view (design y), and
// the axis of the profile view (design x).
constexpr double AxisY = 285, ProfileAxisX = 400;

// The cylinder: its ends, its outlines and axis in the front view and in
// the plan, its radius, and the centre of its circle in the profile view
// (on the axis's front y).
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

// The coarse cycle shows seven planes and the dense pass runs sixty, the
// last on the sphere's central plane: counted, so that each stretch has
// the 123 points the final picture reads at every size.
constexpr int CoarsePlanes = 7;
constexpr int DensePlanes = 60;
// A branch of the line holds the touching point (0), the points of the
// dense planes (1 to DensePlanes) and, last, its point on the central plane
// where the outlines cross in the profile view (CentralPoint).  The whole
// line runs on through the mirror images of points 60 down to 0 (its
// points 62 to 122 = LinePoints - 1) about the sphere's centre line.
constexpr int CentralPoint = DensePlanes + 1, LinePoints = 2 * CentralPoint + 1;
// The plan's mirror images are taken about a line this far left of the
// sphere's centre line.
constexpr double PlanMirrorLeft = 1;
// Where the line's plan passes under the sphere, as points of the whole
// line (j and its mirror image 2 CentralPoint - j): branch A's plan is seen
// from its point ASeenFrom to the mirror of the next, the cylinder's near
// outline hidden between those two; branch B's plan is seen from its point
// BSeenFrom to that point's mirror, the far outline hidden from there to
// the mirror of the point before.
constexpr int ASeenFrom = 53, BSeenFrom = 37;
constexpr int Mirrored(int j) { return 2 * CentralPoint - j; }

// ----------------------------------------------------------------- points
// The drawing's points in space (x; y in the plan; z in the front view):
// the point where the touching plane touches the cylinder; where the
// sphere's front outline meets the cylinder's lower front outline, and its
// plan outline the cylinder's near and far plan outlines; each coarse
// plane's two points (A and B, from plane 1 on); the line's two branches
// from the dense planes on to the central plane.
enum : int { Touching, FrontCut1, FrontCut2, NearCut1, NearCut2, FarCut1, FarCut2, SingleCount };
constexpr PointFamily CoarseA{SingleCount, CoarsePlanes}, CoarseB{CoarseA.End(), CoarsePlanes};
constexpr PointFamily LineA{CoarseB.End(), CentralPoint}, LineB{LineA.End(), CentralPoint};
PointTable<LineB.End()> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The line's marks, each about the pixel the line is drawn through.
const View SampleMarks(DesignUnitsOnPixels);

// What a press changes: which plane of the coarse cycle the steps show,
// from 1 to CoarsePlanes.
struct State {
    int plane = 1;
};
State S;

void DrawFigure();
// The profile view, with or without the arc of the cylinder's circle
// inside the sphere.
enum class ProfileArc { Without, With };
void DrawProfile(ProfileArc arc);

// ----------------------------------------------------------- construction
// The profile view turns the plan's depths about the axes' crossing: a
// point of depth y stands at profile x = y + (ProfileAxisX - AxisY), and
// back.
double ProfileX(double planY) { return planY + (ProfileAxisX - AxisY); }
double PlanYOfProfile(double profileX) { return AxisY - ProfileAxisX + profileX; }
[[gnu::noinline]] Pt Profile(int k) { return {ProfileX(P[k].y), P[k].z}; }

// The point of a profile plane at x whose profile is p.
Pt3 PointOfProfile(double x, Pt p) { return {x, PlanYOfProfile(p.x), p.y}; }
// The x of the profile plane that cuts the sphere in a circle of radius r.
[[gnu::noinline]] double PlaneX(double r) { return SphereX - ClampedRoot(SphereRadius * SphereRadius - r * r); }

// The radii of the sections: by the touching plane, by the trial plane that
// misses (half the touching one), by coarse plane n and dense plane n.
[[gnu::noinline]] double TouchingRadius() {
    return std::hypot(ProfileX(P[Touching].y) - SphereProfileX, P[Touching].z - SphereFrontY);
}
double TrialRadius() { return TouchingRadius() / 2; }
double CoarseRadius(int n) { return TouchingRadius() + n * ((SphereRadius - TouchingRadius()) / (CoarsePlanes + 1)); }
double DenseRadius(int n) {
    return n == DensePlanes ? SphereRadius : TouchingRadius() + n * ((SphereRadius - TouchingRadius()) / DensePlanes);
}

// The two points of the plane cutting the sphere in a circle of radius r,
// where that circle meets the cylinder's in the profile view.
void PlanePoints(double r, int a, int b) {
    const Crossings planePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                   {SphereProfileX, SphereFrontY}, r);
    const double x = PlaneX(r);
    P[a] = PointOfProfile(x, planePoints.a);
    P[b] = PointOfProfile(x, planePoints.b);
}

void Construct() {
    // The touching plane touches the cylinder's circle on the centres' line.
    const double centreLineSlope = (SphereFrontY - CylinderFrontY) / (SphereProfileX - CylinderProfileX);
    const Crossings touchingCrossings = IntersectLineCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                            {SphereProfileX, SphereFrontY}, centreLineSlope);
    P[Touching] = PointOfProfile(0, touchingCrossings.b);
    P[Touching].x = PlaneX(TouchingRadius());
    for (int n = 1; n <= CoarsePlanes; ++n) PlanePoints(CoarseRadius(n), CoarseA(n - 1), CoarseB(n - 1));
    for (int n = 1; n <= DensePlanes; ++n) PlanePoints(DenseRadius(n), LineA(n - 1), LineB(n - 1));
    // On the central plane, where the outlines cross in the profile view.
    const Crossings outlinePoints = IntersectCircles({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                     {SphereProfileX, SphereFrontY}, SphereRadius);
    P[LineA(CentralPoint - 1)] = PointOfProfile(SphereX, outlinePoints.a);
    P[LineB(CentralPoint - 1)] = PointOfProfile(SphereX, outlinePoints.b);

    const Crossings frontCut1And2 = IntersectLineCircle({SphereX, SphereFrontY}, SphereRadius,
                                                        {CylinderLeftX, CylinderFrontBottom}, 0);
    P[FrontCut1] = {frontCut1And2.a.x, CylinderPlanY, CylinderFrontBottom};
    P[FrontCut2] = {frontCut1And2.b.x, CylinderPlanY, CylinderFrontBottom};
    const Crossings nearCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius,
                                                       {CylinderLeftX, CylinderPlanTop}, 0);
    P[NearCut1] = {nearCut1And2.a.x, CylinderPlanTop, CylinderFrontY};
    P[NearCut2] = {nearCut1And2.b.x, CylinderPlanTop, CylinderFrontY};
    const Crossings farCut1And2 = IntersectLineCircle({SphereX, SpherePlanY}, SphereRadius,
                                                      {CylinderLeftX, CylinderPlanBottom}, 0);
    P[FarCut1] = {farCut1And2.a.x, CylinderPlanBottom, CylinderFrontY};
    P[FarCut2] = {farCut1And2.b.x, CylinderPlanBottom, CylinderFrontY};
}

// ------------------------------------------------------------ drawing words
// A branch of the line as a view shows it: the touching point, then the
// branch's points.
using Branch = std::array<Pt, CentralPoint + 1>;
[[gnu::noinline]] Branch Seen(const View& v, PointFamily line) {
    Branch seen;
    seen[0] = v.Stored(Touching);
    for (int j = 1; j <= CentralPoint; ++j) seen[j] = v.Stored(line(j - 1));
    return seen;
}
SampleMirror FrontMirror() { return {SampleMirror::Upright, SphereX}; }
SampleMirror PlanMirror() { return {SampleMirror::Upright, SphereX - PlanMirrorLeft}; }

// The path through points first..last of a branch of the whole line (0 to
// LinePoints - 1), begun at its first point, in the pen in force; its
// mirrored points about `mirror`.
void BranchRun(const Branch& branch, int first, int last, SampleMirror mirror) {
    const int storedLast = std::min(last, CentralPoint), mirroredFirst = std::max(first, CentralPoint + 1);
    if (first <= storedLast) d.PointRun(branch.data(), first, storedLast, RunStart::AtFirst);
    if (mirroredFirst <= last)
        d.PointRun(branch.data(), 2 * CentralPoint - mirroredFirst, 2 * CentralPoint - last,
                   first <= storedLast ? RunStart::FromPen : RunStart::AtFirst, mirror);
}

void TraceAt(double x) { d.LineDown(x); }

// The section of the plane at x of radius r: its link line, the circle in
// the profile view and the open dots at the link's ends.
void SphereSectionCircle(double x, double r) {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{x, SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
    Select(ThickPen(Teal));
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dot(Pt{x, SphereFrontY - r});
    d.Dot(Pt{SphereProfileX, SphereFrontY - r});
}
// The section, its dots and the plane's trace wiped in white.
void WipeSection(double x, double r) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.Dot(Pt{x, SphereFrontY - r});
    d.Dot(Pt{SphereProfileX, SphereFrontY - r});
    d.EllipseOutline({SphereProfileX, SphereFrontY}, r, r);
    TraceAt(x);
    d.Line(Pt{x, SphereFrontY - r}, Pt{SphereProfileX, SphereFrontY - r});
}

// The three link lines of a point's profile: across to its front view, down
// to the axis, and from the profile axis across to its plan.
void PointLinks(int point) {
    const Pt p = Profile(point);
    d.Line(p, front.Stored(point));
    d.Line(p, Pt{p.x, AxisY});
    d.Line(Pt{ProfileAxisX, P[point].y}, d.Stored(point));
}

// A mark of the coarse line about its pixel, and its mirror image in the
// front view's mirror.
[[gnu::noinline]] void SampleDot(Pt p, bool mirror) {
    SampleMarks.Dot(p, 3);
    if (mirror) d.Dot(p, 3, FrontMirror());
}
// The coarse line's points up to plane `last` (the touching point first),
// each in the front view and the plan, and their mirrors.
void SectionSampleDots(int last, bool mirrors) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (PointFamily coarse : {CoarseA, CoarseB})
        for (const View* v : {&front, &d}) {
            SampleDot(v->Stored(Touching), mirrors);
            for (int n = 1; n <= last; ++n) SampleDot(v->Stored(coarse(n - 1)), mirrors);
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
    const Branch frontA = Seen(front, LineA), planA = Seen(d, LineA), frontB = Seen(front, LineB),
                 planB = Seen(d, LineB);
    ClearScreen();
    DrawFigure();
    DrawProfile(ProfileArc::Without);
    Select(ThickPen(White));
    d.Line(Pt{CylinderLeftX, CylinderFrontBottom}, Pt{CylinderRightX, CylinderFrontBottom});
    d.EllipseOutline({SphereX, SphereFrontY}, SphereRadius, SphereRadius);
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    d.Line(Pt{CylinderLeftX, CylinderPlanTop}, Pt{CylinderRightX, CylinderPlanTop});
    d.Line(Pt{CylinderLeftX, CylinderPlanBottom}, Pt{CylinderRightX, CylinderPlanBottom});
    const Pt nearHiddenFrom{planA[ASeenFrom].x, CylinderPlanTop}, nearHiddenTo{planA[ASeenFrom + 1].x, CylinderPlanTop};
    const Pt farHiddenFrom{planB[BSeenFrom].x, CylinderPlanBottom};
    const Pt farHiddenTo{planB[BSeenFrom - 1].x, CylinderPlanBottom};
    Select(DashedPen(Blue));
    front.Line(FrontCut1, FrontCut2);
    d.Arc({SphereX, SphereFrontY}, SphereRadius, SphereRadius, front.Stored(FrontCut2), front.Stored(FrontCut1));
    BranchRun(frontA, 0, LinePoints - 1, FrontMirror());
    d.EllipseOutline({SphereX, SpherePlanY}, SphereRadius, SphereRadius);
    d.LineToMirror(nearHiddenFrom, nearHiddenTo, PlanMirror());
    d.LineToMirror(farHiddenFrom, farHiddenTo, PlanMirror());
    Select(ThickPen(DarkBlue));
    d.Arc({SphereX, SphereFrontY}, SphereRadius, SphereRadius, front.Stored(FrontCut1), front.Stored(FrontCut2));
    d.Line(Pt{CylinderLeftX, CylinderFrontBottom}, front.Stored(FrontCut1));
    d.Line(front.Stored(FrontCut2), Pt{CylinderRightX, CylinderFrontBottom});
    d.Arc({SphereX, SpherePlanY}, SphereRadius, SphereRadius, d.Stored(NearCut2), d.Stored(NearCut1));
    d.Arc({SphereX, SpherePlanY}, SphereRadius, SphereRadius, d.Stored(FarCut1), d.Stored(FarCut2));
    d.Line(Pt{CylinderLeftX, CylinderPlanTop}, nearHiddenFrom);
    d.LineToMirror({CylinderRightX, CylinderPlanTop}, nearHiddenTo, PlanMirror());
    d.Line(Pt{CylinderLeftX, CylinderPlanBottom}, farHiddenFrom);
    d.LineToMirror({CylinderRightX, CylinderPlanBottom}, farHiddenTo, PlanMirror());
    // Branch B's visible front view runs from one cut of the cylinder's
    // lower front outline, through the branch, to the other.
    d.Line(front.Stored(FrontCut1), frontB[0]);
    d.PointRun(frontB.data(), 1, CentralPoint, RunStart::FromPen);
    d.PointRun(frontB.data(), CentralPoint - 1, 0, RunStart::FromPen, FrontMirror());
    d.PathTo(front.Stored(FrontCut2));
    BranchRun(planA, ASeenFrom, Mirrored(ASeenFrom + 1), PlanMirror());
    BranchRun(planB, BSeenFrom, Mirrored(BSeenFrom), PlanMirror());
    Select(DashedPen(Blue));
    BranchRun(planA, 0, ASeenFrom + 1, PlanMirror());
    BranchRun(planA, Mirrored(ASeenFrom + 1), LinePoints - 1, PlanMirror());
    BranchRun(planB, 0, BSeenFrom, PlanMirror());
    BranchRun(planB, Mirrored(BSeenFrom), LinePoints - 1, PlanMirror());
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
           Pt{SphereX + SphereRadius + CentreLineOverhang, SphereFrontY});
    d.Line(Pt{CylinderLeftX - CentreLineOverhang, CylinderFrontY},
           Pt{CylinderRightX + CentreLineOverhang, CylinderFrontY});
    d.Line(Pt{CylinderLeftX - CentreLineOverhang, CylinderPlanY},
           Pt{CylinderRightX + CentreLineOverhang, CylinderPlanY});
    d.Line(Pt{SphereX - SphereRadius - CentreLineOverhang, SpherePlanY},
           Pt{SphereX + SphereRadius + CentreLineOverhang, SpherePlanY});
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
    // The centre lines of the sphere's and the cylinder's circles.
    struct ProfileCircle {
        Pt centre;
        double r;
    };
    for (const ProfileCircle& c : {ProfileCircle{{SphereProfileX, SphereFrontY}, SphereRadius},
                                   {{CylinderProfileX, CylinderFrontY}, CylinderRadius}}) {
        d.Line(Pt{c.centre.x - c.r - CentreLineOverhang, c.centre.y},
               Pt{c.centre.x + c.r + CentreLineOverhang, c.centre.y});
        d.Line(Pt{c.centre.x, c.centre.y - c.r - CentreLineEndOverhang},
               Pt{c.centre.x, c.centre.y + c.r + CentreLineEndOverhang});
    }
    if (arc == ProfileArc::With) {
        Select(ThickPen(Red));
        d.Arc({CylinderProfileX, CylinderFrontY}, CylinderRadius, CylinderRadius, Profile(LineA(CentralPoint - 1)),
              Profile(LineB(CentralPoint - 1)));
    }
}

// ------------------------------------------------------------------ steps
void GivenCylinderAndSphere() {
    SetCaption("10.7  Цилиндр  и  сфера");
    Construct();
    S = State{};
    DrawFigure();
    Text10_7Page1();
}

void ProfileView() { DrawProfile(ProfileArc::Without); }

void OutlineCrossings() { DrawProfile(ProfileArc::With); }

void TrialPlane() {
    Select(ThickPen(Teal));
    TraceAt(PlaneX(TrialRadius()));
}

void TrialSection() { SphereSectionCircle(PlaneX(TrialRadius()), TrialRadius()); }

void TrialErased() {
    WipeSection(PlaneX(TrialRadius()), TrialRadius());
    RedrawFigureAndProfile();
}

void TouchingPlane() {
    Select(ThickPen(Teal));
    TraceAt(P[Touching].x);
}

void TouchingSection() { SphereSectionCircle(P[Touching].x, TouchingRadius()); }

void TouchingPointDot() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dot(Profile(Touching));
}

void TouchingPointLinks() {
    Select(ThinPen(DarkGreen));
    PointLinks(Touching);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dot(Profile(Touching));
    front.Dot(Touching);
    d.Dot(Touching);
}

void TouchingErased() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(Touching);
    WipeSection(P[Touching].x, TouchingRadius());
    d.Dot(Profile(Touching));
    RedrawFigureAndProfile();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    front.Dot(Touching);
    d.Dot(Touching);
    S = State{};
}

// The points of the coarse plane the presses have reached.
int PointA() { return CoarseA(S.plane - 1); }
int PointB() { return CoarseB(S.plane - 1); }

void LevelPlane() {
    Select(ThickPen(Teal));
    TraceAt(P[PointA()].x);
}

void LevelSection() { SphereSectionCircle(P[PointA()].x, CoarseRadius(S.plane)); }

void LevelPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dot(Profile(PointA()));
    d.Dot(Profile(PointB()));
}

void LevelPointLinks() {
    const int a = PointA(), b = PointB();
    Select(ThinPen(DarkGreen));
    PointLinks(a);
    PointLinks(b);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const View* v : {&front, &d}) {
        v->Dot(a);
        v->Dot(b);
    }
    d.Dot(Profile(a));
    d.Dot(Profile(b));
}

void LevelErased() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PointLinks(PointA());
    PointLinks(PointB());
    WipeSection(P[PointA()].x, CoarseRadius(S.plane));
    d.Dot(Profile(PointA()));
    d.Dot(Profile(PointB()));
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
    BranchRun(Seen(front, LineA), 0, LinePoints - 1, FrontMirror());
    BranchRun(Seen(d, LineA), 0, LinePoints - 1, PlanMirror());
    BranchRun(Seen(front, LineB), 0, LinePoints - 1, FrontMirror());
    BranchRun(Seen(d, LineB), 0, LinePoints - 1, PlanMirror());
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

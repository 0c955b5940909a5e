// Illustration 10.7: the line of intersection of a profile-projecting
// cylinder and a sphere by profile level planes.  In the profile view every
// point of the line lies on the cylinder's circle; a profile plane cuts the
// sphere in a circle about its centre, which meets the cylinder's circle in
// the plane's points.  A trial plane that misses, the touching plane, seven
// planes, the mirror images, a dense sweep of sixty planes, and the curve
// with its visibility.
// The steps from LevelPlane to LevelErased run once for each of the seven
// planes.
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
constexpr double AxisY = 285;
constexpr double ProfileAxisX = 400;

// The cylinder: its ends, its outlines and axis in the front view and in
// the plan, its radius, and the centre of its circle in the profile view
// (on the axis's front y).
constexpr double CylinderLeftX = 20;
constexpr double CylinderRightX = 375;
constexpr double CylinderFrontTop = AxisY - 275;
constexpr double CylinderFrontBottom = AxisY - 95;
constexpr double CylinderFrontY = (CylinderFrontTop + CylinderFrontBottom) / 2;
constexpr double CylinderRadius = (CylinderFrontBottom - CylinderFrontTop) / 2;
constexpr double CylinderPlanTop = AxisY + 35;
constexpr double CylinderPlanBottom = CylinderPlanTop + 2 * CylinderRadius;
constexpr double CylinderPlanY = (CylinderPlanTop + CylinderPlanBottom) / 2;
constexpr double CylinderProfileX = ProfileAxisX + CylinderPlanY - AxisY;
// The sphere: its centre's x, front and plan y and profile x, its radius.
constexpr double SphereX = (CylinderLeftX + CylinderRightX) / 2;
constexpr double SphereFrontY = AxisY - 145;
constexpr double SpherePlanY = AxisY + 140;
constexpr double SphereProfileX = ProfileAxisX + SpherePlanY - AxisY;
constexpr double SphereRadius = 120;
constexpr Pt3 SphereCentre = {SphereX, SpherePlanY, SphereFrontY};
constexpr Pt SphereFront = ProjectionOf(SphereCentre, Projection::Front);
constexpr Pt SpherePlan = ProjectionOf(SphereCentre, Projection::Plan);
// How far the centre lines run past an outline, across and along the axis.
constexpr double CentreLineOverhang = 10;
constexpr double CentreLineEndOverhang = 5;

// The coarse cycle shows seven planes and the dense pass runs sixty, the
// last on the sphere's central plane.
constexpr int CoarsePlanes = 7;
constexpr int DensePlanes = 60;
// A branch of the line holds the touching point (0), the points of the
// dense planes (1 to DensePlanes) and, last, its point on the central plane
// where the outlines cross in the profile view (CentralPoint).  The whole
// line runs on through the mirror images of points CentralPoint - 1 down to
// 0 (its points CentralPoint + 1 to LinePoints - 1) about the sphere's
// centre line.
constexpr int CentralPoint = DensePlanes + 1;
constexpr int LinePoints = 2 * CentralPoint + 1;
// The line's mirror images: in the front view about the sphere's upright
// centre line, in the plan about an upright line this far left of it (a
// given of the drawing, which lays the plan's second half off so).
constexpr double PlanMirrorLeft = 1;
// Where branch B's plan comes into sight, as a point of the whole line (j
// and its mirror image 2 CentralPoint - j): the drawing shows it seen from
// this point to its mirror, the cylinder's far outline hidden from there to
// the mirror of the point before.  The drawing takes it six points of the
// sweep past the branch's own crossing of the cylinder's level outline (its
// point 31), where branch A's plan comes into sight at its crossing
// (LastUnderLevelOutline below).
constexpr int BSeenFrom = 37;
constexpr int Mirrored(int j) { return 2 * CentralPoint - j; }

// ----------------------------------------------------------------- points
// The drawing's points in space (x; y in the plan; z in the front view):
// the ends of the cylinder's generators that make its
// outlines (the top and low ones of the front view, the near and far ones
// of the plan) and of its axis, drawn past its ends; the point where the
// touching plane touches the cylinder; where the sphere's front outline
// meets the cylinder's low outline, and its plan outline the cylinder's
// near and far outlines; each coarse plane's two points (A and B, from
// plane 1 on); the line's two branches from the dense planes on to the
// central plane.
enum : int {
    TopLeft,
    TopRight,
    LowLeft,
    LowRight,
    NearLeft,
    NearRight,
    FarLeft,
    FarRight,
    AxisLeft,
    AxisRight,
    Touching,
    FrontCut1,
    FrontCut2,
    NearCut1,
    NearCut2,
    FarCut1,
    FarCut2,
    SingleCount
};
constexpr PointFamily CoarseA{SingleCount, CoarsePlanes};
constexpr PointFamily CoarseB{CoarseA.End(), CoarsePlanes};
constexpr PointFamily LineA{CoarseB.End(), CentralPoint};
constexpr PointFamily LineB{LineA.End(), CentralPoint};
PointTable<LineB.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The profile view's points, each its plan's depth turned about the axes'
// crossing (ProfileX) with its front height, drawn as free points.
const View profile(DesignUnits);
// The coarse line's marks, each about its point's whole place as the
// sweep's line is drawn through it, so that a mark and its mirror image
// sit on the line.
const View CoarseMarks(DesignUnitsOnPixels);
constexpr double CoarseMarkRadius = 3;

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
Pt ProfileOf(int k) { return {ProfileX(P[k].y), P[k].z}; }

// The point of a profile plane at x whose profile is p.
Pt3 PointOfProfile(double x, Pt p) { return {x, PlanYOfProfile(p.x), p.y}; }
// The x of the profile plane that cuts the sphere in a circle of radius r.
double PlaneX(double r) { return SphereX - ClampedRoot(SphereRadius * SphereRadius - r * r); }

// The radii of the sections: by the touching plane, by the trial plane that
// misses (half the touching one), by coarse plane n and dense plane n.
// The radius of the sphere's section through the point of depth planY and height z.
double SectionRadiusThrough(double planY, double z) {
    return std::hypot(ProfileX(planY) - SphereProfileX, z - SphereFrontY);
}
double TouchingRadius() { return SectionRadiusThrough(P[Touching].y, P[Touching].z); }
double TrialRadius() { return TouchingRadius() / 2; }
double CoarseRadius(int n) { return TouchingRadius() + n * ((SphereRadius - TouchingRadius()) / (CoarsePlanes + 1)); }
double DenseRadius(int n) {
    return n == DensePlanes ? SphereRadius : TouchingRadius() + n * ((SphereRadius - TouchingRadius()) / DensePlanes);
}

// The two points of the plane cutting the sphere in a circle of radius r,
// where that circle meets the cylinder's in the profile view.
void PlanePoints(double r, int a, int b) {
    const Crossings planePoints = CircleMeetsCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                    {SphereProfileX, SphereFrontY}, r);
    const double x = PlaneX(r);
    P[a] = PointOfProfile(x, planePoints.a);
    P[b] = PointOfProfile(x, planePoints.b);
}

void Construct() {
    P[TopLeft] = {CylinderLeftX, CylinderPlanY, CylinderFrontTop};
    P[TopRight] = {CylinderRightX, CylinderPlanY, CylinderFrontTop};
    P[LowLeft] = {CylinderLeftX, CylinderPlanY, CylinderFrontBottom};
    P[LowRight] = {CylinderRightX, CylinderPlanY, CylinderFrontBottom};
    P[NearLeft] = {CylinderLeftX, CylinderPlanTop, CylinderFrontY};
    P[NearRight] = {CylinderRightX, CylinderPlanTop, CylinderFrontY};
    P[FarLeft] = {CylinderLeftX, CylinderPlanBottom, CylinderFrontY};
    P[FarRight] = {CylinderRightX, CylinderPlanBottom, CylinderFrontY};
    P[AxisLeft] = {CylinderLeftX - CentreLineOverhang, CylinderPlanY, CylinderFrontY};
    P[AxisRight] = {CylinderRightX + CentreLineOverhang, CylinderPlanY, CylinderFrontY};
    // The touching plane touches the cylinder's circle on the centres' line.
    const double centreLineSlope = Slope(Pt{CylinderProfileX, CylinderFrontY}, Pt{SphereProfileX, SphereFrontY});
    const Crossings touchingCrossings = LineMeetsCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                        {SphereProfileX, SphereFrontY}, centreLineSlope);
    // Its depth and height give the radius of its section, and that the plane's x.
    const double touchingDepth = PlanYOfProfile(touchingCrossings.b.x);
    const double touchingHeight = touchingCrossings.b.y;
    P[Touching] = {PlaneX(SectionRadiusThrough(touchingDepth, touchingHeight)), touchingDepth, touchingHeight};
    for (int n = 1; n <= CoarsePlanes; ++n) PlanePoints(CoarseRadius(n), CoarseA(n - 1), CoarseB(n - 1));
    for (int n = 1; n <= DensePlanes; ++n) PlanePoints(DenseRadius(n), LineA(n - 1), LineB(n - 1));
    // On the central plane, where the outlines cross in the profile view.
    const Crossings outlinePoints = CircleMeetsCircle({CylinderProfileX, CylinderFrontY}, CylinderRadius,
                                                      {SphereProfileX, SphereFrontY}, SphereRadius);
    P[LineA(CentralPoint - 1)] = PointOfProfile(SphereX, outlinePoints.a);
    P[LineB(CentralPoint - 1)] = PointOfProfile(SphereX, outlinePoints.b);

    const Crossings frontCut1And2 = LineMeetsCircle(SphereFront, SphereRadius, front.Stored(LowLeft), 0);
    P[FrontCut1] = {frontCut1And2.a.x, CylinderPlanY, CylinderFrontBottom};
    P[FrontCut2] = {frontCut1And2.b.x, CylinderPlanY, CylinderFrontBottom};
    const Crossings nearCut1And2 = LineMeetsCircle(SpherePlan, SphereRadius, plan.Stored(NearLeft), 0);
    P[NearCut1] = {nearCut1And2.a.x, CylinderPlanTop, CylinderFrontY};
    P[NearCut2] = {nearCut1And2.b.x, CylinderPlanTop, CylinderFrontY};
    const Crossings farCut1And2 = LineMeetsCircle(SpherePlan, SphereRadius, plan.Stored(FarLeft), 0);
    P[FarCut1] = {farCut1And2.a.x, CylinderPlanBottom, CylinderFrontY};
    P[FarCut2] = {farCut1And2.b.x, CylinderPlanBottom, CylinderFrontY};
}

// A branch's last point under the cylinder's level outline (its points
// from the touching point on, 0 the touching point): branch A's plan is
// seen from there on, to the mirror of the next point, and the cylinder's
// near outline is hidden between those two.
int LastUnderLevelOutline(PointFamily line) {
    int last = 0;
    for (int k : line) {
        if (P[k].z <= CylinderFrontY) break;
        ++last;
    }
    return last;
}

// ------------------------------------------------------------ drawing words
// A branch of the line as a view shows it: the touching point, then the
// branch's points.
using Branch = std::array<Pt, CentralPoint + 1>;
Branch Seen(const View& v, PointFamily line) {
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
void BranchRun(const View& v, const Branch& branch, int first, int last, SampleMirror mirror) {
    const int storedLast = std::min(last, CentralPoint), mirroredFirst = std::max(first, CentralPoint + 1);
    if (first <= storedLast) v.PointRun(branch.data(), first, storedLast, RunStart::AtFirst);
    if (mirroredFirst <= last)
        v.PointRun(branch.data(), Mirrored(mirroredFirst), Mirrored(last),
                   first <= storedLast ? RunStart::FromPen : RunStart::AtFirst, mirror);
}

// The trace of the profile plane at x, in pen, down the plan.
constexpr Pen PlanePen = ThickPen(Teal);
void TraceAt(Pen pen, double x) {
    Select(pen);
    plan.LineDown(x);
}

constexpr Pt SphereProfileCentre = {SphereProfileX, SphereFrontY};
// The top of the section of the plane at x of radius r, in the front view
// (on the plane's trace) and in the profile view (on the circle): the ends
// of the section's link line.
struct SectionTop {
    Pt onFront, onProfile;
};
SectionTop TopOfSection(double x, double r) { return {{x, SphereFrontY - r}, {SphereProfileX, SphereFrontY - r}}; }

// The section of the plane at x of radius r: its link line, the circle in
// the profile view and the open dots at the link's ends.
void SphereSectionCircle(double x, double r) {
    const SectionTop top = TopOfSection(x, r);
    front.Line(ThinPen(DarkGreen), top.onFront, top.onProfile);
    Select(ThickPen(Teal));
    profile.Ellipse(SphereProfileCentre, r, r);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    front.Dot(top.onFront);
    profile.Dot(top.onProfile);
}
// The section, its dots and the plane's trace wiped in white.
void WipeSection(double x, double r) {
    const SectionTop top = TopOfSection(x, r);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    front.Dot(top.onFront);
    profile.Dot(top.onProfile);
    profile.Ellipse(SphereProfileCentre, r, r);
    TraceAt(ThickPen(White), x);
    front.Line(top.onFront, top.onProfile);
}

// The three link lines of a point's profile: across to its front view, down
// to the axis, and from the profile axis across to its plan, in pen.
constexpr Pen LinkLinePen = ThinPen(DarkGreen);
void PointLinks(Pen pen, int point) {
    Select(pen);
    const Pt p = ProfileOf(point);
    profile.Line(p, front.Stored(point));
    profile.Line(p, Pt{p.x, AxisY});
    plan.Line(Pt{ProfileAxisX, P[point].y}, plan.Stored(point));
}

// A mark of the coarse line at p, in the front view or the plan,
// and its mirror image about the sphere's upright centre line.
void CoarseMark(Pt p, bool mirror) {
    CoarseMarks.Dot(p, CoarseMarkRadius);
    if (mirror) front.Dot(p, CoarseMarkRadius, FrontMirror());
}
// The coarse line's points up to plane `last` (the touching point first),
// each in the front view and the plan, and their mirrors.
void CoarseLineMarks(int last, bool mirrors) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (PointFamily coarse : {CoarseA, CoarseB})
        for (const View* v : {&front, &plan}) {
            CoarseMark(v->Stored(Touching), mirrors);
            for (int n = 1; n <= last; ++n) CoarseMark(v->Stored(coarse(n - 1)), mirrors);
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

// The outlines the line's visibility splits, wiped whole (in a thick white
// pen) to be drawn again in their seen and hidden pieces: the cylinder's
// low front outline and its near and far plan outlines, the sphere's
// outlines.
void WipeOutlinesTheLineSplits() {
    Select(ThickPen(White));
    front.Line(LowLeft, LowRight);
    front.Ellipse(SphereFront, SphereRadius, SphereRadius);
    plan.Ellipse(SpherePlan, SphereRadius, SphereRadius);
    plan.Line(NearLeft, NearRight);
    plan.Line(FarLeft, FarRight);
}

// The final picture: hidden parts, then visible ones.
void FinalPicture() {
    const Branch frontA = Seen(front, LineA), planA = Seen(plan, LineA), frontB = Seen(front, LineB),
                 planB = Seen(plan, LineB);
    ClearScreen();
    DrawFigure();
    DrawProfile(ProfileArc::Without);
    WipeOutlinesTheLineSplits();
    const int aSeenFrom = LastUnderLevelOutline(LineA), bSeenFrom = BSeenFrom;
    const Pt nearHiddenFrom{planA[aSeenFrom].x, P[NearLeft].y}, nearHiddenTo{planA[aSeenFrom + 1].x, P[NearLeft].y};
    const Pt farHiddenFrom{planB[bSeenFrom].x, P[FarLeft].y};
    const Pt farHiddenTo{planB[bSeenFrom - 1].x, P[FarLeft].y};
    Select(DashedPen(Blue));
    front.Line(FrontCut1, FrontCut2);
    front.Arc(SphereFront, SphereRadius, SphereRadius, front.Stored(FrontCut2), front.Stored(FrontCut1));
    BranchRun(front, frontA, 0, LinePoints - 1, FrontMirror());
    plan.Ellipse(SpherePlan, SphereRadius, SphereRadius);
    plan.Line(nearHiddenFrom, nearHiddenTo, PlanMirror());
    plan.Line(farHiddenFrom, farHiddenTo, PlanMirror());
    Select(ThickPen(DarkBlue));
    front.Arc(SphereFront, SphereRadius, SphereRadius, front.Stored(FrontCut1), front.Stored(FrontCut2));
    front.Line(LowLeft, FrontCut1);
    front.Line(FrontCut2, LowRight);
    plan.Arc(SpherePlan, SphereRadius, SphereRadius, plan.Stored(NearCut2), plan.Stored(NearCut1));
    plan.Arc(SpherePlan, SphereRadius, SphereRadius, plan.Stored(FarCut1), plan.Stored(FarCut2));
    plan.Line(plan.Stored(NearLeft), nearHiddenFrom);
    plan.Line(plan.Stored(NearRight), nearHiddenTo, PlanMirror());
    plan.Line(plan.Stored(FarLeft), farHiddenFrom);
    plan.Line(plan.Stored(FarRight), farHiddenTo, PlanMirror());
    // Branch B's visible front view runs from one cut of the cylinder's
    // low front outline, through the branch, to the other.
    front.Line(front.Stored(FrontCut1), frontB[0]);
    BranchRun(front, frontB, 0, LinePoints - 1, FrontMirror());
    front.PathTo(FrontCut2);
    BranchRun(plan, planA, aSeenFrom, Mirrored(aSeenFrom + 1), PlanMirror());
    BranchRun(plan, planB, bSeenFrom, Mirrored(bSeenFrom), PlanMirror());
    Select(DashedPen(Blue));
    BranchRun(plan, planA, 0, aSeenFrom + 1, PlanMirror());
    BranchRun(plan, planA, Mirrored(aSeenFrom + 1), LinePoints - 1, PlanMirror());
    BranchRun(plan, planB, 0, bSeenFrom, PlanMirror());
    BranchRun(plan, planB, Mirrored(bSeenFrom), LinePoints - 1, PlanMirror());
    Text10_7Page1();
}

}  // namespace

void Text10_7Page1() { PrintPage(Page); }

namespace {

// A circle's level centre line, across it and CentreLineOverhang past it;
// and both its centre lines, the upright one CentreLineEndOverhang past it.
void LevelCentreLine(const View& v, Pt centre, double r) {
    v.Line(Pt{centre.x - r - CentreLineOverhang, centre.y}, Pt{centre.x + r + CentreLineOverhang, centre.y});
}
void CentreLines(const View& v, Pt centre, double r) {
    LevelCentreLine(v, centre, r);
    v.Line(Pt{centre.x, centre.y - r - CentreLineEndOverhang}, Pt{centre.x, centre.y + r + CentreLineEndOverhang});
}

void DrawFigure() {
    Select(ThickPen(DarkBlue));
    front.Line(TopLeft, TopRight);
    front.Line(LowLeft, LowRight);
    front.Line(TopLeft, LowLeft);
    front.Line(TopRight, LowRight);
    plan.Line(NearLeft, NearRight);
    plan.Line(FarLeft, FarRight);
    plan.Line(NearLeft, FarLeft);
    plan.Line(NearRight, FarRight);
    front.Ellipse(SphereFront, SphereRadius, SphereRadius);
    plan.Ellipse(SpherePlan, SphereRadius, SphereRadius);
    Select(AxisPen);
    LevelCentreLine(front, SphereFront, SphereRadius);
    front.Line(AxisLeft, AxisRight);
    plan.Line(AxisLeft, AxisRight);
    LevelCentreLine(plan, SpherePlan, SphereRadius);
    // The sphere's upright centre line runs through both views.
    front.Line(Pt{SphereFront.x, SphereFront.y - SphereRadius - CentreLineEndOverhang},
               Pt{SpherePlan.x, SpherePlan.y + SphereRadius + CentreLineEndOverhang});
}

constexpr Pt CylinderProfileCentre = {CylinderProfileX, CylinderFrontY};
void DrawProfile(ProfileArc arc) {
    Select(ThinPen(Black));
    profile.LineAcross(AxisY);
    profile.LineDown(ProfileAxisX);
    Select(ThickPen(DarkBlue));
    profile.Ellipse(SphereProfileCentre, SphereRadius, SphereRadius);
    profile.Ellipse(CylinderProfileCentre, CylinderRadius, CylinderRadius);
    Select(AxisPen);
    CentreLines(profile, SphereProfileCentre, SphereRadius);
    CentreLines(profile, CylinderProfileCentre, CylinderRadius);
    if (arc == ProfileArc::With) {
        Select(ThickPen(Red));
        profile.Arc(CylinderProfileCentre, CylinderRadius, CylinderRadius, ProfileOf(LineA(CentralPoint - 1)),
                    ProfileOf(LineB(CentralPoint - 1)));
    }
}

// ------------------------------------------------------------------ steps
void GivenCylinderAndSphere() {
    SetCaption("10.7  Цилиндр  и  сфера");
    Construct();
    DrawFigure();
    Text10_7Page1();
}

void ProfileView() { DrawProfile(ProfileArc::Without); }

void OutlineCrossings() { DrawProfile(ProfileArc::With); }

void TrialPlane() { TraceAt(PlanePen, PlaneX(TrialRadius())); }

void TrialSection() { SphereSectionCircle(PlaneX(TrialRadius()), TrialRadius()); }

void TrialErased() {
    WipeSection(PlaneX(TrialRadius()), TrialRadius());
    RedrawFigureAndProfile();
}

void TouchingPlane() { TraceAt(PlanePen, P[Touching].x); }

void TouchingSection() { SphereSectionCircle(P[Touching].x, TouchingRadius()); }

void TouchingPointDot() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    profile.Dot(ProfileOf(Touching));
}

void TouchingPointLinks() {
    PointLinks(LinkLinePen, Touching);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    profile.Dot(ProfileOf(Touching));
    front.Dot(Touching);
    plan.Dot(Touching);
}

// Wipes the plane at x with its section of radius r and the link lines and
// profile dots of the points it found, then draws the figure again.
void WipePlaneAndItsPoints(double x, double r, std::initializer_list<int> points) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    for (int k : points) PointLinks(ThickPen(White), k);
    WipeSection(x, r);
    for (int k : points) profile.Dot(ProfileOf(k));
    RedrawFigureAndProfile();
}

void TouchingErased() {
    WipePlaneAndItsPoints(P[Touching].x, TouchingRadius(), {Touching});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    front.Dot(Touching);
    plan.Dot(Touching);
}

// The coarse plane the running pass of the cycle shows (1 to CoarsePlanes),
// its x, the radius of its section and its two points.
struct CoarsePass {
    int plane;
    double x, r;
    int a, b;
};
CoarsePass RunningPass() {
    const int n = StepRepeat();
    return {n + 1, P[CoarseA(n)].x, CoarseRadius(n + 1), CoarseA(n), CoarseB(n)};
}

void LevelPlane() { TraceAt(PlanePen, RunningPass().x); }

void LevelSection() {
    const CoarsePass pass = RunningPass();
    SphereSectionCircle(pass.x, pass.r);
}

void LevelPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    const CoarsePass pass = RunningPass();
    profile.Dot(ProfileOf(pass.a));
    profile.Dot(ProfileOf(pass.b));
}

void LevelPointLinks() {
    const CoarsePass pass = RunningPass();
    const int a = pass.a, b = pass.b;
    PointLinks(LinkLinePen, a);
    PointLinks(LinkLinePen, b);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const View* v : {&front, &plan}) {
        v->Dot(a);
        v->Dot(b);
    }
    profile.Dot(ProfileOf(a));
    profile.Dot(ProfileOf(b));
}

void LevelErased() {
    const CoarsePass pass = RunningPass();
    WipePlaneAndItsPoints(pass.x, pass.r, {pass.a, pass.b});
    CoarseLineMarks(pass.plane, false);
}

void MirrorImages() { CoarseLineMarks(CoarsePlanes, true); }

void DenseSweep() {
    Select(ThinPen(Red));
    BranchRun(front, Seen(front, LineA), 0, LinePoints - 1, FrontMirror());
    BranchRun(plan, Seen(plan, LineA), 0, LinePoints - 1, PlanMirror());
    BranchRun(front, Seen(front, LineB), 0, LinePoints - 1, FrontMirror());
    BranchRun(plan, Seen(plan, LineB), 0, LinePoints - 1, PlanMirror());
}

void LineWithVisibility() { FinalPicture(); }

constexpr StepRoutine Opening[] = {GivenCylinderAndSphere, ProfileView,        OutlineCrossings, TrialPlane,
                                   TrialSection,           TrialErased,        TouchingPlane,    TouchingSection,
                                   TouchingPointDot,       TouchingPointLinks, TouchingErased};
// The presses of one coarse plane, run once for each.
constexpr StepRoutine EachCoarsePlane[] = {LevelPlane, LevelSection, LevelPoints, LevelPointLinks, LevelErased};
constexpr StepRoutine Closing[] = {MirrorImages, DenseSweep, LineWithVisibility};
constexpr auto Steps = StepsWithRepeatedGroup<CoarsePlanes>(Opening, EachCoarsePlane, Closing);

}  // namespace

void Illustration10_7() { RunStep(Steps); }

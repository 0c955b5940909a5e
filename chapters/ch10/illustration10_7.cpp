// Illustration 10.7: the line of intersection of a profile-projecting
// cylinder and a sphere, found by profile level planes.  In the profile
// view every point of the line lies on the cylinder's circle; a profile
// plane cuts the sphere in a circle about its centre, which meets the
// cylinder's circle in the plane's points.  A trial plane that misses, the
// touching plane, seven planes, the mirror images, a dense sweep of sixty
// planes, and the curve with its visibility.
// The steps from LevelPlane to LevelErased run once for each of the seven
// planes.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// ----------------------------------------------------------------- givens
// The projection axis between the plan and the front view (a design y: the
// plan's depths y are laid off below it, the front's heights z above it),
// and the profile view's upright axis (a design x, the depths laid off
// right of it).
constexpr double AxisY = 285;
constexpr double ProfileAxisX = 400;

// The cylinder: its axis runs along x (profile-projecting) between its
// ends, at this depth and height; its radius.
constexpr double CylinderLeftX = 20, CylinderRightX = 375;
constexpr double CylinderAxisY = AxisY + 125, CylinderAxisZ = AxisY - 185;
constexpr double CylinderRadius = 90;
// The sphere: its centre, midway between the cylinder's ends, and radius.
constexpr Pt3 SphereCentre = {(CylinderLeftX + CylinderRightX) / 2, AxisY + 140, AxisY - 145};
constexpr double SphereRadius = 120;
// How far the centre lines run past an outline, across and along the axis.
constexpr double CentreLineOverhang = 10;
constexpr double CentreLineEndOverhang = 5;

// The coarse cycle shows seven planes and the dense pass runs sixty, the
// last on the sphere's central plane.
constexpr int CoarsePlanes = 7;
constexpr int DensePlanes = 60;

// The figure lays the mirrored half of the line's plan off about an
// upright line this far left of the sphere's centre line, where the
// construction gives the centre line itself (as for its marks and the
// line's front view): the drawn plan keeps that place.
constexpr double PlanMirrorLeft = 1;
// Branch B's plan touches the cylinder's far outline where it crosses the
// level outline and then runs within a unit of it; the drawing shows it
// seen only from its first point that has parted from that outline by this
// much (design units).
constexpr double PartingFromFarOutline = 1;

constexpr Pt SphereFront = ProjectionOf(SphereCentre, Projection::Front);
constexpr Pt SpherePlan = ProjectionOf(SphereCentre, Projection::Plan);
constexpr Pt SphereProfile = ProjectionOf(SphereCentre, Projection::Profile);
// The cylinder's circle in the profile view, about its axis (depth, height).
constexpr Pt CylinderCircleCentre = {CylinderAxisY, CylinderAxisZ};

// ----------------------------------------------------------------- points
// The drawing's points in space (x; depth y, the plan's design y; height z,
// the front's design y): the ends of the cylinder's generators that make
// its outlines (the top and low ones of the front view, the near and far
// ones of the plan) and of its axis, drawn past its ends; the point where
// the touching plane touches the cylinder; where the sphere's front outline
// meets the cylinder's low outline, and its plan outline the cylinder's
// near and far outlines; each coarse plane's two points (A and B); the
// line's two branches, a point on each dense plane.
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
constexpr PointFamily LineA{CoarseB.End(), DensePlanes};
constexpr PointFamily LineB{LineA.End(), DensePlanes};
PointTable<LineB.End()> P;
// The profile view shows a point's depth right of its own axis as far as
// the plan shows it below AxisY.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front),
    profile(DesignUnits, P, Projection::Profile, ProfileAxisX - AxisY);

// A branch of the line holds the touching point (0) and its points on the
// dense planes (1 to CentralPoint, the last on the central plane).  The
// whole line runs on through the mirror images of the branch's points
// CentralPoint down to 0 (its points CentralPoint + 1 to LastPoint) about
// the sphere's upright centre line.
constexpr int CentralPoint = DensePlanes;
constexpr int LastPoint = 2 * CentralPoint + 1;
// The branch's point that the whole line's point j > CentralPoint mirrors.
constexpr int Mirrored(int j) { return LastPoint - j; }

// ----------------------------------------------------------- construction
// The x of the profile plane that cuts the sphere in a circle of radius r,
// left of its centre.
double PlaneX(double r) { return SphereCentre.x - HalfChordAt(SphereRadius, r); }
// The radius of the sphere's section through a point: the plane's section
// is a circle about the centre in the profile view.
double SectionRadiusThrough(Pt3 p) { return Distance(ProjectionOf(p, Projection::Profile), SphereProfile); }

// The ends of a generator of the cylinder (the cylinder's axis moved by dy
// and dz), past each end by `overhang`.
void Generator(int left, int right, double dy, double dz, double overhang = 0) {
    P[left] = {CylinderLeftX - overhang, CylinderAxisY + dy, CylinderAxisZ + dz};
    P[right] = {CylinderRightX + overhang, CylinderAxisY + dy, CylinderAxisZ + dz};
}

// The two points of the plane cutting the sphere in a circle of radius r:
// where that circle meets the cylinder's in the profile view, a of the
// smaller depth (on branch A), b of the larger (on branch B).
void PlanePoints(double r, int a, int b) {
    const Crossings c = CircleMeetsCircle(CylinderCircleCentre, CylinderRadius, SphereProfile, r);
    P[a] = FromProjection(c.a, Projection::Profile, PlaneX(r));
    P[b] = FromProjection(c.b, Projection::Profile, PlaneX(r));
}

// Where the sphere's outline in a view meets a generator of the cylinder
// that the view shows as a level outline: the generator's points at the
// crossings' x.
void OutlineCuts(Projection seen, int generator, int cut1, int cut2) {
    const Pt3 g = P[generator];
    const Crossings c = LineMeetsCircle(ProjectionOf(SphereCentre, seen), SphereRadius, ProjectionOf(g, seen), 0);
    P[cut1] = {c.a.x, g.y, g.z};
    P[cut2] = {c.b.x, g.y, g.z};
}

// The radii of the sections: by the touching plane, by the trial plane that
// misses (half the touching one), by coarse plane n (the space from the
// touching plane to the central one in CoarsePlanes + 1 steps) and by dense
// plane n (in DensePlanes steps, the last the central plane's).
double TouchingRadius() { return SectionRadiusThrough(P[Touching]); }
double TrialRadius() { return TouchingRadius() / 2; }
double CoarseRadius(int n) { return TouchingRadius() + n * ((SphereRadius - TouchingRadius()) / (CoarsePlanes + 1)); }
double DenseRadius(int n) {
    return n == DensePlanes ? SphereRadius : TouchingRadius() + n * ((SphereRadius - TouchingRadius()) / DensePlanes);
}

void Construct() {
    Generator(TopLeft, TopRight, 0, -CylinderRadius);
    Generator(LowLeft, LowRight, 0, CylinderRadius);
    Generator(NearLeft, NearRight, -CylinderRadius, 0);
    Generator(FarLeft, FarRight, CylinderRadius, 0);
    Generator(AxisLeft, AxisRight, 0, 0, CentreLineOverhang);
    // The touching plane's section touches the cylinder's circle from
    // inside, on the line of the centres beyond the sphere's centre.
    const Pt touching = PointAlong(CylinderCircleCentre, Slope(CylinderCircleCentre, SphereProfile), CylinderRadius,
                                   LargerX);
    P[Touching] = FromProjection(touching, Projection::Profile, PlaneX(Distance(touching, SphereProfile)));
    for (int n = 1; n <= CoarsePlanes; ++n) PlanePoints(CoarseRadius(n), CoarseA(n - 1), CoarseB(n - 1));
    for (int n = 1; n <= DensePlanes; ++n) PlanePoints(DenseRadius(n), LineA(n - 1), LineB(n - 1));
    OutlineCuts(Projection::Front, LowLeft, FrontCut1, FrontCut2);
    OutlineCuts(Projection::Plan, NearLeft, NearCut1, NearCut2);
    OutlineCuts(Projection::Plan, FarLeft, FarCut1, FarCut2);
}

// The entry of a branch's point j (0 the touching point), and the branch
// as a view shows it.
int BranchEntry(PointFamily line, int j) { return j == 0 ? Touching : line(j - 1); }
using Branch = std::array<Pt, CentralPoint + 1>;
Branch Seen(const View& v, PointFamily line) {
    Branch seen;
    for (int j = 0; j <= CentralPoint; ++j) seen[j] = v.Stored(BranchEntry(line, j));
    return seen;
}

// A branch's last point below the cylinder's level outline (on its lower
// half, hidden in the plan): its plan comes into sight after it.
int LastBelowLevelOutline(PointFamily line) {
    int last = 0;
    while (last < CentralPoint && P[BranchEntry(line, last + 1)].z > CylinderAxisZ) ++last;
    return last;
}
// Branch B's first point past its crossing of the level outline that has
// parted from the far outline by PartingFromFarOutline: where the drawing
// shows its plan seen.
int BSeenFrom() {
    int j = LastBelowLevelOutline(LineB) + 1;
    while (j < CentralPoint && P[BranchEntry(LineB, j)].y > P[FarLeft].y - PartingFromFarOutline) ++j;
    return j;
}

// ------------------------------------------------------------ drawing words
// The outlines and the seen pieces of the line, its hidden pieces, the
// link lines.
constexpr Pen OutlinePen = ThickPen(DarkBlue), HiddenPen = DashedPen(Blue), LinkLinePen = ThinPen(DarkGreen);
// The arc of the cylinder's circle the line lies on, and the line's marks and sweep.
constexpr Pen CylinderArcPen = ThickPen(Red), CurvePen = ThinPen(Red);
constexpr double CoarseMarkRadius = 3;

// The front view's and the marks' mirror line, the sphere's upright centre
// line, and the plan's.
constexpr SymmetricHalf AboutCentreLine = {SymmetricHalf::Upright, SphereCentre.x};
constexpr SymmetricHalf PlanLineMirror = {SymmetricHalf::Upright, SphereCentre.x - PlanMirrorLeft};

// One branch of the line in a view, with the line its other half is
// mirrored about there.
struct BranchInView {
    const View& view;
    Branch points;
    SymmetricHalf mirror;
    // The path through points first..last of the whole line (0 to
    // LastPoint), begun at its first point, in the pen in force.
    void Run(int first, int last) const {
        const int storedLast = std::min(last, CentralPoint), mirroredFirst = std::max(first, CentralPoint + 1);
        if (first <= storedLast) view.Path(points.data(), first, storedLast, RunStart::AtFirst);
        if (mirroredFirst <= last)
            view.Path(points.data(), Mirrored(mirroredFirst), Mirrored(last),
                      first <= storedLast ? RunStart::FromPen : RunStart::AtFirst, mirror);
    }
    void Whole() const { Run(0, LastPoint); }
};
BranchInView InFront(PointFamily line) { return {front, Seen(front, line), AboutCentreLine}; }
BranchInView InPlan(PointFamily line) { return {plan, Seen(plan, line), PlanLineMirror}; }

// A profile plane and the circle it cuts from the sphere.
struct PlaneCut {
    double x, r;
};
PlaneCut CutOfRadius(double r) { return {PlaneX(r), r}; }
PlaneCut TrialCut() { return CutOfRadius(TrialRadius()); }
PlaneCut TouchingCut() { return {P[Touching].x, TouchingRadius()}; }

// How a plane and what it finds are drawn: in their pens, or wiped in a
// thick white pen and a white brush, which cover what the pens drew.
struct PlaneInk {
    Pen trace;         // the plane's trace and its section of the sphere
    Pen link;          // the link lines of the section's top and of the points found
    Pen dot;           // the outline of every dot
    Brush sectionTop;  // the open dots at the ends of the section's link line
    Brush found;       // the dots of the points the plane finds
};
constexpr PlaneInk Drawn = {ThickPen(Teal), LinkLinePen, ThinPen(Red), ColorBrush(White), ColorBrush(Red)};
constexpr PlaneInk Wiped = {ThickPen(White), ThickPen(White), ThickPen(White), ColorBrush(White), ColorBrush(White)};

// The plane's trace down the plan.
void Trace(const PlaneInk& ink, PlaneCut cut) {
    Select(ink.trace);
    plan.Line(WindowEdge::Top, Pt{cut.x, 0}, WindowEdge::Bottom);
}
// The section in the profile view, and the link line of its top from the
// plane's trace in the front view, open dots at its ends.
void SectionCircle(const PlaneInk& ink, PlaneCut cut) {
    const double topZ = SphereCentre.z - cut.r;
    const Pt onTrace = {cut.x, topZ}, onCircle = {SphereCentre.y, topZ};
    LineBetweenViews(ink.link, front, onTrace, profile, onCircle);
    Select(ink.trace);
    profile.Circle(SphereProfile, cut.r);
    front.Dots(ink.dot, ink.sectionTop, {onTrace});
    profile.Dots(ink.dot, ink.sectionTop, {onCircle});
}
// The three link lines of a point's profile: across to its front view,
// down to the axis, and from the profile axis across to its plan.
void PointLinks(Pen pen, int point) {
    Select(pen);
    LineBetweenViews(profile, point, front, point);
    const Pt p = profile.Stored(point);
    profile.Line(p, Pt{p.x, AxisY});
    plan.Line(Pt{ProfileAxisX, p.x}, plan.Stored(point));
}

// The marks of the coarse line up to plane `last` in the front view and
// the plan (the touching point first), each about its sample of the sweep's
// line as drawn (the view of the same projection whose marks stand about
// drawn points), and their mirror images about the centre line.
const View planMarks(CentredMarks, P, Projection::Plan), frontMarks(CentredMarks, P, Projection::Front);
struct LineAndMarks {
    const View& line;
    const View& marks;
};
enum class Mirrors { Without, With };
void CoarseMark(const LineAndMarks& v, int point, Mirrors mirrors) {
    v.marks.Dot(point, CoarseMarkRadius);
    if (mirrors == Mirrors::With) v.line.Dot(v.line.Stored(point), CoarseMarkRadius, AboutCentreLine);
}
void CoarseLineMarks(int last, Mirrors mirrors) {
    Select(CurvePen);
    Select(ColorBrush(Red));
    for (const LineAndMarks& v : {LineAndMarks{front, frontMarks}, LineAndMarks{plan, planMarks}}) {
        CoarseMark(v, Touching, mirrors);
        for (int n = 0; n < last; ++n) {
            CoarseMark(v, CoarseA(n), mirrors);
            CoarseMark(v, CoarseB(n), mirrors);
        }
    }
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

// The outlines the line's visibility splits into seen and hidden pieces,
// in the pen in force: the cylinder's low front outline and its near and
// far plan outlines, the sphere's outlines in both views.
void OutlinesTheLineSplits() {
    front.Line(LowLeft, LowRight);
    front.Circle(SphereFront, SphereRadius);
    plan.Circle(SpherePlan, SphereRadius);
    plan.Line(NearLeft, NearRight);
    plan.Line(FarLeft, FarRight);
}

// The cylinder and the sphere in the front view and the plan, with their
// centre lines.
void DrawFigure() {
    Select(OutlinePen);
    front.Line(TopLeft, TopRight);
    front.Line(TopLeft, LowLeft);
    front.Line(TopRight, LowRight);
    plan.Line(NearLeft, FarLeft);
    plan.Line(NearRight, FarRight);
    OutlinesTheLineSplits();
    Select(AxisPen);
    LevelCentreLine(front, SphereFront, SphereRadius);
    front.Line(AxisLeft, AxisRight);
    plan.Line(AxisLeft, AxisRight);
    LevelCentreLine(plan, SpherePlan, SphereRadius);
    // The sphere's upright centre line runs through both views.
    front.Line(Pt{SphereFront.x, SphereFront.y - SphereRadius - CentreLineEndOverhang},
               Pt{SpherePlan.x, SpherePlan.y + SphereRadius + CentreLineEndOverhang});
}

// The axes of the views and the profile view: the sphere's and the
// cylinder's circles with their centre lines.
void DrawProfile() {
    Select(ThinPen(Black));
    front.LineAcross(AxisY);
    front.Line(WindowEdge::Top, Pt{ProfileAxisX, 0}, WindowEdge::Bottom);
    Select(OutlinePen);
    profile.Circle(SphereProfile, SphereRadius);
    profile.Circle(CylinderCircleCentre, CylinderRadius);
    Select(AxisPen);
    CentreLines(profile, SphereProfile, SphereRadius);
    CentreLines(profile, CylinderCircleCentre, CylinderRadius);
}

// The arc of the cylinder's circle inside the sphere's outline in the
// profile view, between the central plane's points.
void CylinderArcInsideSphere() {
    Select(CylinderArcPen);
    profile.Arc(CylinderCircleCentre, CylinderRadius, CylinderRadius, profile.Stored(BranchEntry(LineA, CentralPoint)),
                profile.Stored(BranchEntry(LineB, CentralPoint)));
}

// The plane wiped with its section and the link lines and profile dots of
// the points it found, then the figure drawn again.
void PlaneErased(PlaneCut cut, std::initializer_list<int> found) {
    for (int k : found) PointLinks(Wiped.link, k);
    Trace(Wiped, cut);
    SectionCircle(Wiped, cut);
    profile.Dots(Wiped.dot, Wiped.found, found);
    DrawFigure();
    DrawProfile();
    CylinderArcInsideSphere();
}

// The coarse plane the running pass of the cycle shows (1 to
// CoarsePlanes), its cut and its two points.
struct CoarsePass {
    int plane;
    PlaneCut cut;
    int a, b;
};
CoarsePass RunningPass() {
    const int n = StepRepeat();
    return {n + 1, CutOfRadius(CoarseRadius(n + 1)), CoarseA(n), CoarseB(n)};
}

// ------------------------------------------------------------------ steps
void GivenCylinderAndSphere() {
    SetCaption("10.7  Цилиндр  и  сфера");
    Construct();
    DrawFigure();
    Text10_7Page1();
}

void ProfileView() { DrawProfile(); }

void OutlineCrossings() { CylinderArcInsideSphere(); }

void TrialPlane() { Trace(Drawn, TrialCut()); }

void TrialSection() { SectionCircle(Drawn, TrialCut()); }

void TrialErased() { PlaneErased(TrialCut(), {}); }

void TouchingPlane() { Trace(Drawn, TouchingCut()); }

void TouchingSection() { SectionCircle(Drawn, TouchingCut()); }

void TouchingPointDot() { profile.Dots(Drawn.dot, Drawn.found, {Touching}); }

void TouchingPointLinks() {
    PointLinks(Drawn.link, Touching);
    for (const View* v : {&profile, &front, &plan}) v->Dots(Drawn.dot, Drawn.found, {Touching});
}

// The touching plane erased; its point stays in the front view and the plan.
void TouchingErased() {
    PlaneErased(TouchingCut(), {Touching});
    for (const View* v : {&front, &plan}) v->Dots(Drawn.dot, Drawn.found, {Touching});
}

void LevelPlane() { Trace(Drawn, RunningPass().cut); }

void LevelSection() { SectionCircle(Drawn, RunningPass().cut); }

void LevelPoints() {
    const CoarsePass pass = RunningPass();
    profile.Dots(Drawn.dot, Drawn.found, {pass.a, pass.b});
}

void LevelPointLinks() {
    const CoarsePass pass = RunningPass();
    PointLinks(Drawn.link, pass.a);
    PointLinks(Drawn.link, pass.b);
    for (const View* v : {&front, &plan, &profile}) v->Dots(Drawn.dot, Drawn.found, {pass.a, pass.b});
}

// The plane erased; the coarse line's marks so far stay.
void LevelErased() {
    const CoarsePass pass = RunningPass();
    PlaneErased(pass.cut, {pass.a, pass.b});
    CoarseLineMarks(pass.plane, Mirrors::Without);
}

void MirrorImages() { CoarseLineMarks(CoarsePlanes, Mirrors::With); }

void DenseSweep() {
    Select(CurvePen);
    InFront(LineA).Whole();
    InPlan(LineA).Whole();
    InFront(LineB).Whole();
    InPlan(LineB).Whole();
}

// The final picture: the outlines the line splits wiped, then the hidden
// pieces dashed and the seen ones drawn over them.  Branch A's front view
// is hidden, B's seen.  In the plan (points of the whole line) branch A is
// seen from its last point below the level outline to the mirror image of
// the next, its dashed half reaching that next point, and the near outline
// is hidden between the x of those ends; branch B is seen from BSeenFrom to
// its mirror image, and the far outline hidden from the x of BSeenFrom to
// the mirror image of the point before it.
void LineWithVisibility() {
    const BranchInView frontA = InFront(LineA), planA = InPlan(LineA), frontB = InFront(LineB), planB = InPlan(LineB);
    const int aSeenFrom = LastBelowLevelOutline(LineA), aSeenTo = Mirrored(aSeenFrom + 1);
    const int bSeenFrom = BSeenFrom(), bSeenTo = Mirrored(bSeenFrom);
    const double nearY = P[NearLeft].y, farY = P[FarLeft].y;
    const Pt nearHiddenFrom{planA.points[aSeenFrom].x, nearY}, nearHiddenTo{planA.points[aSeenFrom + 1].x, nearY};
    const Pt farHiddenFrom{planB.points[bSeenFrom].x, farY}, farHiddenTo{planB.points[bSeenFrom - 1].x, farY};
    ClearScreen();
    DrawFigure();
    DrawProfile();
    Select(ThickPen(White));
    OutlinesTheLineSplits();
    Select(HiddenPen);
    front.Line(FrontCut1, FrontCut2);
    front.Arc(SphereFront, SphereRadius, SphereRadius, front.Stored(FrontCut2), front.Stored(FrontCut1));
    frontA.Whole();
    plan.Circle(SpherePlan, SphereRadius);
    plan.Line(nearHiddenFrom, nearHiddenTo, PlanLineMirror);
    plan.Line(farHiddenFrom, farHiddenTo, PlanLineMirror);
    Select(OutlinePen);
    front.Arc(SphereFront, SphereRadius, SphereRadius, front.Stored(FrontCut1), front.Stored(FrontCut2));
    front.Line(LowLeft, FrontCut1);
    front.Line(FrontCut2, LowRight);
    plan.Arc(SpherePlan, SphereRadius, SphereRadius, plan.Stored(NearCut2), plan.Stored(NearCut1));
    plan.Arc(SpherePlan, SphereRadius, SphereRadius, plan.Stored(FarCut1), plan.Stored(FarCut2));
    plan.Line(plan.Stored(NearLeft), nearHiddenFrom);
    plan.Line(plan.Stored(NearRight), nearHiddenTo, PlanLineMirror);
    plan.Line(plan.Stored(FarLeft), farHiddenFrom);
    plan.Line(plan.Stored(FarRight), farHiddenTo, PlanLineMirror);
    // Branch B's seen front view runs from one cut of the cylinder's low
    // front outline, through the branch, to the other.
    front.Line(front.Stored(FrontCut1), frontB.points[0]);
    frontB.Whole();
    front.PathTo(FrontCut2);
    planA.Run(aSeenFrom, aSeenTo);
    planB.Run(bSeenFrom, bSeenTo);
    Select(HiddenPen);
    planA.Run(0, aSeenFrom + 1);
    planA.Run(aSeenTo, LastPoint);
    planB.Run(0, bSeenFrom);
    planB.Run(bSeenTo, LastPoint);
    Text10_7Page1();
}

constexpr StepRoutine Opening[] = {GivenCylinderAndSphere, ProfileView,        OutlineCrossings, TrialPlane,
                                   TrialSection,           TrialErased,        TouchingPlane,    TouchingSection,
                                   TouchingPointDot,       TouchingPointLinks, TouchingErased};
// The presses of one coarse plane, run once for each.
constexpr StepRoutine EachCoarsePlane[] = {LevelPlane, LevelSection, LevelPoints, LevelPointLinks, LevelErased};
constexpr StepRoutine Closing[] = {MirrorImages, DenseSweep, LineWithVisibility};
constexpr auto Steps = StepsWithRepeatedGroup<CoarsePlanes>(Opening, EachCoarsePlane, Closing);

}  // namespace

void Illustration10_7() { RunStep(Steps); }

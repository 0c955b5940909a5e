// Illustration 2.17, sphere, cylinder and cone: what their projections
// look like, and how a parallel or a generator tells whether a point lies
// on the surface or gives a point's missing projection.  This file holds
// the sphere's steps (a pictorial view and three views, the parallels,
// whether the points A, B and K lie on it, A's top view found by a
// horizontal and by a frontal parallel), the nine text pages, the step
// table and the card; the cylinders' steps are in
// illustration2_17_cylinders.cpp, the cones' in illustration2_17_cone.cpp.
#include "browser/card_sketch.h"
#include "chapters/ch02/illustration2_17.h"

#include <iterator>
#include <string_view>

namespace sphere_cylinder_cone {

namespace {

// ----------------------------------------------------------------- givens
// The pictorial picture (its x and y as drawn): the plane П's corners, the
// sphere's centre above the plane and its foot on it, the outline's radius
// and the half height of the ellipses that show circles level with the
// plane (the equator, the foot's circle); the point A on the parallel of
// radius APictorialRadius at APictorialDegrees round it, the parallel
// APictorialRise above the centre, its competing point on the parallel as
// far below.
// The plane's corners: back left, back right, front right, front left.
constexpr Pt PlaneCornersGiven[] = {{540, 170}, {760, 170}, {700, 260}, {480, 260}};
constexpr Pt PictorialCentreGiven = {620, 80}, PictorialFootGiven = {620, 215};
constexpr double PictorialRadius = 50, PictorialHalfHeight = 25;
constexpr double APictorialRadius = 30, APictorialDegrees = 120, APictorialRise = 28;
// The direction s of projection: an arrow down to its tip, its shaft from
// its top down to ShaftGap above the tip, inside the head; the name П.
constexpr Pt DirectionTipGiven = {700, 40}, DirectionShaftTopGiven = {700, 8};
constexpr double DirectionHeadLength = 14, ShaftGap = 2;
constexpr Pt PlaneNamePlace = {720, 240};
// The arrowhead's notch, where the name s is set, stands three quarters of
// the head's length up from its tip.
constexpr double NotchFromTip = 0.75 * DirectionHeadLength;
// The sphere in three views beside the pictorial one: its centre C (x and
// y the top view C', x and z the front view C''), the x at which the
// profile view shows it (C''', level with C''), the radius and how far the
// centre lines reach past a centre.
constexpr Pt3 SketchCentreGiven = {130, 395, 155};
constexpr double SketchProfileX = 370, SketchRadius = 95, SketchCentreLineReach = 105;

// The sphere in two views: its centre O (x and y the top view, x and z the
// front view), its radius and how far the centre lines reach past O; the
// points TestedA and B tested for lying on it; the front views of the
// point K on it and of the point A whose top view is found; the heights
// above the centre of the parallels drawn a press each (and as far below
// it, in their front views).
constexpr Pt3 OGiven = {170, 420, 140}, TestedAGiven = {100, 390, 30}, BGiven = {125, 440, 80};
constexpr Pt KFront = {210, 50}, AFront = {130, 65};
constexpr double SphereRadius = 110, CentreLineReach = 120;
constexpr double ParallelHeights[] = {100, 80, 40};
constexpr int ParallelCount = static_cast<int>(std::size(ParallelHeights));

// The heights of the names: of points in the views, of points and of the
// competing point's number in the pictorial picture, of the plane П.
constexpr double PointNameHeight = 20, PictorialNameHeight = 17, PictorialNumberHeight = 13, PlaneNameHeight = 22;

// ----------------------------------------------------------------- points
// The pictorial picture's points, in the picture's plane (x, y as drawn):
// the plane's corners (the family PlaneCorners, first), the sphere's
// centre and its foot, the ends of the outline level with the centre and
// below them level with the foot (the projecting lines of the outline),
// the point A, its competing point and its foot A' on the plane; the
// direction's tip, its shaft's ends and the notch of its head.
constexpr PointFamily PlaneCorners{0, static_cast<int>(std::size(PlaneCornersGiven))};
enum : int {
    PictorialCentre = PlaneCorners.End(),
    PictorialFoot,
    PictorialOutlineLeft,
    PictorialOutlineRight,
    PictorialOutlineLeftFoot,
    PictorialOutlineRightFoot,
    PictorialA,
    PictorialCompetingA,
    PictorialAFoot,
    DirectionTip,
    DirectionShaftTop,
    DirectionShaftFoot,
    DirectionNotch,
    PictureCount
};
PointTable<PictureCount> Picture;
const View picture(DesignUnits, Picture, Projection::Plan);

// The sphere in three views: its centre C in space, the profile view laid
// off across so that C''' stands at SketchProfileX.
enum : int { SketchCentre, SketchCount };
PointTable<SketchCount> Sketch;
const View sketchPlan(DesignUnits, Sketch, Projection::Plan), sketchFront(DesignUnits, Sketch, Projection::Front),
    sketchProfile(DesignUnits, Sketch, Projection::Profile, SketchProfileX - SketchCentreGiven.y);

// The sphere's points in space, and the ends of its parallels, each end in
// space (x, y = O's, z the parallel's), whose front view is the parallel's
// end and whose top view is where its link meets the level centre line.
// The frontal parallel through A is the front circle about O'' through
// A''; in the top view it is the segment through A' (FrontalParallel
// ends), and the parallel as far behind O the one through B', the point
// that competes with A (CompetingParallel ends).
enum : int {
    O,
    TestedA,
    B,
    K,
    A,
    CompetingB,
    BParallelLeft,
    BParallelRight,
    KParallelLeft,
    KParallelRight,
    AParallelLeft,
    AParallelRight,
    EquatorLeft,
    EquatorRight,
    FrontalParallelLeft,
    FrontalParallelRight,
    CompetingParallelLeft,
    CompetingParallelRight,
    SingleCount
};
// The parallels ParallelHeights above the centre and as far below it.
constexpr PointFamily UpperParallelLeft{SingleCount, ParallelCount},
    UpperParallelRight{UpperParallelLeft.End(), ParallelCount},
    LowerParallelLeft{UpperParallelRight.End(), ParallelCount},
    LowerParallelRight{LowerParallelLeft.End(), ParallelCount};
PointTable<LowerParallelRight.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The direction's name s, placed from the arrowhead's notch where the head
// is drawn, so that it keeps its place beside the head at every size.
const View aboutDrawnNotch(CentredMarks);

// The radius of the parallel h above (or below) the centre.
double ParallelAt(double h) { return HalfChordAt(SphereRadius, h); }
// The radius of the parallel through entry i.
double ParallelThrough(int i) { return ParallelAt(P[O].z - P[i].z); }

// The ends of the sphere's horizontal parallel whose front view stands at
// z: its circle's points of smallest and largest x, at O's depth.
void SetParallelEnds(int left, int right, double z) {
    const double r = ParallelAt(P[O].z - z);
    P[left] = {P[O].x - r, P[O].y, z};
    P[right] = {P[O].x + r, P[O].y, z};
}

// How far in front of the centre (and behind it) the top view of the
// point of entry i's parallel at the entry's x lies.
double DepthOnParallel(int i) { return HalfChordAt(ParallelThrough(i), P[i].x - P[O].x); }
// The radius of the frontal parallel through A: its front view is the
// circle about O'' through A''.
double FrontalParallelRadius() {
    return Distance(ProjectionOf(P[O], Projection::Front), ProjectionOf(P[A], Projection::Front));
}

// The pictorial picture's points: the givens, the projecting lines of the
// outline, A, its competing point and its foot on the ellipses of their
// parallel about the centre raised and lowered by APictorialRise and about
// the foot, and the direction's shaft and notch.
void ConstructPicture() {
    for (int k = 0; k < PlaneCorners.count; ++k) picture.Set(PlaneCorners(k), PlaneCornersGiven[k]);
    picture.Set(PictorialCentre, PictorialCentreGiven);
    picture.Set(PictorialFoot, PictorialFootGiven);
    const Pt centre = PictorialCentreGiven, foot = PictorialFootGiven;
    picture.Set(PictorialOutlineLeft, {centre.x - PictorialRadius, centre.y});
    picture.Set(PictorialOutlineRight, {centre.x + PictorialRadius, centre.y});
    picture.Set(PictorialOutlineLeftFoot, {centre.x - PictorialRadius, foot.y});
    picture.Set(PictorialOutlineRightFoot, {centre.x + PictorialRadius, foot.y});
    const double aHalfHeight = APictorialRadius * PictorialHalfHeight / PictorialRadius;
    const auto onParallel = [&](int into, Pt about) {
        picture.Set(into, PointOnEllipse(about, APictorialRadius, aHalfHeight, APictorialDegrees));
    };
    onParallel(PictorialAFoot, foot);
    onParallel(PictorialA, {centre.x, centre.y - APictorialRise});
    onParallel(PictorialCompetingA, {centre.x, centre.y + APictorialRise});
    picture.Set(DirectionTip, DirectionTipGiven);
    picture.Set(DirectionShaftTop, DirectionShaftTopGiven);
    picture.Set(DirectionShaftFoot, {DirectionTipGiven.x, DirectionTipGiven.y - ShaftGap});
    picture.Set(DirectionNotch, PointsAlong(DirectionTipGiven, UprightSlope, NotchFromTip).a);
}

void Construct() {
    ConstructPicture();
    Sketch[SketchCentre] = SketchCentreGiven;

    P[O] = OGiven;
    P[TestedA] = TestedAGiven;
    P[B] = BGiven;
    P[K] = FromProjection(KFront, Projection::Front, 0);
    P[K].y = P[O].y + DepthOnParallel(K);
    P[A] = FromProjection(AFront, Projection::Front, 0);
    const double depthOfA = DepthOnParallel(A);
    P[A].y = P[O].y + depthOfA;
    P[CompetingB] = {P[A].x, P[O].y - depthOfA, P[A].z};

    SetParallelEnds(BParallelLeft, BParallelRight, P[B].z);
    SetParallelEnds(KParallelLeft, KParallelRight, P[K].z);
    SetParallelEnds(AParallelLeft, AParallelRight, P[A].z);
    SetParallelEnds(EquatorLeft, EquatorRight, P[O].z);
    for (int k = 0; k < ParallelCount; ++k) {
        SetParallelEnds(UpperParallelLeft(k), UpperParallelRight(k), P[O].z - ParallelHeights[k]);
        SetParallelEnds(LowerParallelLeft(k), LowerParallelRight(k), P[O].z + ParallelHeights[k]);
    }

    const double frontalRadius = FrontalParallelRadius();
    P[FrontalParallelLeft] = {P[O].x - frontalRadius, P[A].y, P[O].z};
    P[FrontalParallelRight] = {P[O].x + frontalRadius, P[A].y, P[O].z};
    P[CompetingParallelLeft] = {P[O].x - frontalRadius, P[CompetingB].y, P[O].z};
    P[CompetingParallelRight] = {P[O].x + frontalRadius, P[CompetingB].y, P[O].z};
}

// ------------------------------------------------------------ drawn parts
// The parallels below the equator, drawn together in their front view.
constexpr Pen LowerParallelPen = ThickPen(Magenta);
// The pictorial picture's plane П, and its direction s of projection.
constexpr Pen PictorialPlanePen = ThinPen(DarkBlue), DirectionPen = ThinPen(Red);
constexpr Brush PictorialPlaneBrush = LavenderGreyBrush, DirectionBrush = ColorBrush(Red);
// The link from the three views' top view round to their profile view.
constexpr Pen ProfileLinkPen = ThinPen(Green);

// Outlines, centre points and centre lines of the sphere's two views.
void SphereViews() {
    plan.Circle(OutlinePen, plan.Stored(O), SphereRadius);
    front.Circle(OutlinePen, front.Stored(O), SphereRadius);
    plan.Dot(O, DarkBlue);
    front.Dot(O, DarkBlue);
    for (const View* view : {&plan, &front})
        view->CentreLines(CentrePen, view->Stored(O), CentreLineReach, CentreLineReach);
}

// The labels of the centre's two views: "O" or, on the first picture, "C",
// in the text colour in force.
void LabelCentre(const char* front2, const char* plan1) {
    front.Labels(PointNameHeight, Times, Italic, {{O, 9, 4, front2}});
    plan.Labels(PointNameHeight, Times, Italic, {{O, 9, 4, plan1}});
}
void LabelCentreO() { LabelCentre("O''", "O'"); }

// The top view of the parallel through entry i: the circle about O'.
void ParallelInPlan(int i) { plan.Circle(OutlinePen, plan.Stored(O), ParallelThrough(i)); }

// A parallel's front view, the segment between its ends, and the link from
// its end `linked` down to the level centre line of the top view.
void ParallelInFront(int left, int right) { front.Line(OutlinePen, left, right); }
void ParallelLink(int linked) { TwoViewLink(ThickLinkPen, front, plan, linked); }

}  // namespace

}  // namespace sphere_cylinder_cone

using namespace sphere_cylinder_cone;

namespace {

// The parts of the pages printed part by part, named for what each says,
// in the order the steps print them: the numbers Text2_17Page3 and
// Text2_17Page4 take (page 4's second way, by a frontal parallel, goes on
// after the first way's three parts).
enum SpherePointsPart : int { AOutsideSphere, BByItsParallel, BInsideSphere, KOnSphere };
enum MissingProjectionPart : int {
    ByParallelThroughPoint,
    TwoCompetingAnswers,
    BHiddenInFront,
    ByEitherParallel,
    BHiddenInFrontByFrontal
};

// ------------------------------------------------ SphereInThreeViews
// The pictorial picture: the plane П, the shaded sphere with its equator
// (the far half hidden) and its foot's circle, the projecting lines of its
// outline, and the direction s of projection.
void PictorialSphere() {
    picture.Polygon(PictorialPlanePen, PictorialPlaneBrush, PlaneCorners);
    const Pt centre = picture.Stored(PictorialCentre);
    picture.ShadedDisc(centre, PictorialRadius, White);
    picture.Ellipse(OutlinePen, picture.Stored(PictorialFoot), PictorialRadius, PictorialHalfHeight);
    Select(OutlinePen);
    picture.Arc(centre, PictorialRadius, PictorialHalfHeight, 0, 0, SecondToFirst);
    Select(HiddenPen);
    picture.Arc(centre, PictorialRadius, PictorialHalfHeight, 0, 0, FirstToSecond);
    picture.Line(ProjectingPen, PictorialOutlineLeft, PictorialOutlineLeftFoot);
    picture.Line(ProjectingPen, PictorialOutlineRight, PictorialOutlineRightFoot);
    Select(DirectionPen);
    Select(DirectionBrush);
    picture.ArrowHead(picture.Stored(DirectionTip), UprightSlope, DirectionHeadLength, View::BackTowardsSmallerX,
                      View::WholeHead);
    picture.Line(DirectionPen, DirectionShaftFoot, DirectionShaftTop);
}

// The sphere's three views: its outlines, the link from the top view's
// level centre line round to the profile view's upright one, the centres
// and their centre lines.
void SketchInThreeViews() {
    const View* const views[] = {&sketchPlan, &sketchFront, &sketchProfile};
    for (const View* view : views) view->Circle(OutlinePen, view->Stored(SketchCentre), SketchRadius);
    const Pt3 c = Sketch[SketchCentre];
    sketchPlan.Path(ProfileLinkPen, {Pt{c.x + SketchCentreLineReach, c.y}, Pt{SketchProfileX, c.y},
                                     Pt{SketchProfileX, c.z + SketchCentreLineReach}});
    for (const View* view : views) view->Dot(SketchCentre, DarkBlue);
    for (const View* view : views)
        view->CentreLines(CentrePen, view->Stored(SketchCentre), SketchCentreLineReach, SketchCentreLineReach);
}

void SphereInThreeViews() {
    Construct();
    SetTitleCaption(Title);
    PictorialSphere();
    SketchInThreeViews();
    SelectTextColour(BlackText);
    sketchFront.Labels(PointNameHeight, Times, Italic, {{SketchCentre, 9, 4, "C''"}});
    sketchPlan.Labels(PointNameHeight, Times, Italic, {{SketchCentre, 9, 4, "C'"}});
    sketchProfile.Labels(PointNameHeight, Times, Italic, {{SketchCentre, 9, 4, "C'''"}});
    aboutDrawnNotch.Labels(PointNameHeight, Times, Italic, {{picture.Stored(DirectionNotch), 10, -20, "s"}});
    picture.Labels(PlaneNameHeight, Times, Regular, {{PlaneNamePlace, 0, 0, "П"}});
    Text2_17Page1();
}

// A point A of the pictorial sphere, its foot A' on the plane and its
// competing point 1.
void PointAOnSphere() {
    picture.Line(ProjectingPen, PictorialAFoot, PictorialA);
    picture.Dots(PointPen, HiddenPointBrush, {PictorialCompetingA}, 2);
    picture.Dots(PointPen, PointBrush, {PictorialAFoot, PictorialA}, 2);
    SelectTextColour(BlackText);
    picture.Labels(PictorialNameHeight, Times, Italic,
                   {{PictorialA, -15, -7, "A"}, {PictorialCompetingA, -17, 4, "A"}, {PictorialAFoot, -18, -11, "A'"}});
    picture.Labels(PictorialNumberHeight, Times, Regular, {{PictorialCompetingA, -8, 13, "1"}});
}

// ------------------------------------------------------------ the two views
void CentreOfSphere() {
    ClearScreen();
    SphereViews();
    SelectTextColour(BlackText);
    LabelCentre("C''", "C'");
    Text2_17Page2();
}

// A press a parallel: the parallel ParallelHeights[k] above the centre at
// the k-th press, its link, its front view and its top view.
void ParallelOfStep() {
    const int k = StepRepeat();
    ParallelLink(UpperParallelLeft(k));
    ParallelInFront(UpperParallelLeft(k), UpperParallelRight(k));
    ParallelInPlan(UpperParallelLeft(k));
}

// The equator: its link and its frontal view.
void FrontalOutlineAndLink() {
    ParallelLink(EquatorLeft);
    ParallelInFront(EquatorLeft, EquatorRight);
}

// The parallels as far below the equator as those of the ParallelOfStep
// presses lie above it, in their frontal view.
void ParallelsInFront() {
    for (int k = 0; k < ParallelCount; ++k) front.Line(LowerParallelPen, LowerParallelLeft(k), LowerParallelRight(k));
}

void PointsToTest() {
    ClearScreen();
    SphereViews();
    front.Dot(TestedA, Red);
    plan.Dot(TestedA, Red);
    SelectTextColour(BlackText);
    LabelCentreO();
    front.Labels(PointNameHeight, Times, Italic, {{TestedA, -10, -22, "A''"}});
    plan.Labels(PointNameHeight, Times, Italic, {{TestedA, -12, 4, "A'"}});
    Text2_17Page3(AOutsideSphere);
}

void SecondPointToTest() {
    front.Dot(B, Red);
    plan.Dot(B, Red);
    SelectTextColour(BlackText);
    front.Labels(PointNameHeight, Times, Italic, {{B, -8, -22, "B''"}});
    plan.Labels(PointNameHeight, Times, Italic, {{B, 0, 3, "B'"}});
    Text2_17Page3(BByItsParallel);
}

void ParallelThroughB() {
    ParallelInFront(BParallelLeft, BParallelRight);
    front.Dot(B, Red);
}

void ParallelThroughBInPlan() {
    ParallelLink(BParallelLeft);
    ParallelInPlan(B);
    Text2_17Page3(BInsideSphere);
}

void PointK() {
    front.Dot(K, Red);
    plan.Dot(K, Red);
    SelectTextColour(BlackText);
    front.Labels(PointNameHeight, Times, Italic, {{K, -5, 3, "K''"}});
    plan.Labels(PointNameHeight, Times, Italic, {{K, -5, 4, "K'"}});
}

// K's parallel in both views (its link, its top view, its front view) and
// K's dots over it.
void ParallelThroughKInBothViews() {
    ParallelLink(KParallelRight);
    ParallelInPlan(K);
    ParallelInFront(KParallelLeft, KParallelRight);
    front.Dot(K, Red);
    plan.Dot(K, Red);
    Text2_17Page3(KOnSphere);
}

// The picture MissingProjectionPage and ByFrontalParallelPage start from:
// the views with A''.
void MissingProjectionStart() {
    ClearScreen();
    SphereViews();
    front.Dot(A, Red);
    SelectTextColour(BlackText);
    LabelCentreO();
    front.Labels(PointNameHeight, Times, Italic, {{A, -8, -22, "A''"}});
}

void MissingProjectionPage() {
    MissingProjectionStart();
    Text2_17Page4(ByParallelThroughPoint);
}

void HorizontalParallelInFront() {
    ParallelInFront(AParallelLeft, AParallelRight);
    front.Dot(A, Red);
}

void HorizontalParallelInPlan() {
    ParallelLink(AParallelLeft);
    ParallelInPlan(A);
}

// A' and the competing B' with the link from A'', their red marks and
// labels, each at its design offset from its point.
void PlansOfAAndBMarked(Pt nameOfA, Pt nameOfB) {
    TwoViewLink(ThickLinkPen, front, plan, A);
    front.Dot(A, Red);
    plan.Dots(PointPen, PointBrush, {A, CompetingB});
    SelectTextColour(BlackText);
    plan.Labels(PointNameHeight, Times, Italic, {LabelAt(A, nameOfA, "A'"), LabelAt(CompetingB, nameOfB, "B'")});
}

void PlansOfAAndB() {
    PlansOfAAndBMarked({6, -19}, {5, -2});
    Text2_17Page4(TwoCompetingAnswers);
    Text2_17Page4(BHiddenInFront);
}

void ByFrontalParallelPage() {
    MissingProjectionStart();
    Text2_17Page4(ByParallelThroughPoint);
    Text2_17Page4(ByEitherParallel);
}

void FrontalParallel() {
    front.Circle(OutlinePen, front.Stored(O), FrontalParallelRadius());
    front.Dot(A, Red);
}

// The link from the frontal parallel's left end down to the top view, and
// the top views of the frontal parallels through A' and through B'.
void LinksToFrontalParallel() {
    TwoViewLink(ThickLinkPen, front, plan, FrontalParallelLeft);
    plan.Line(OutlinePen, FrontalParallelLeft, FrontalParallelRight);
    plan.Line(OutlinePen, CompetingParallelLeft, CompetingParallelRight);
}

void PlansOfAAndBByFrontalParallel() {
    PlansOfAAndBMarked({6, -22}, {6, 3});
    Text2_17Page4(BHiddenInFrontByFrontal);
}

// ------------------------------------------------------------ text pages
// On the large windows the pages' lines start 10 design units further
// left (5 on the largest), where the body font sets a line wider.
constexpr Banded Shift = Shift15(0, 0, 0, -10, -5);

// The pages' lines, each at its design place: a page's lines start at its
// column's x (400; 401 on page 5, 390 on pages 3 and 4, 430 on page 6, 410
// on page 7), a paragraph's first line indented by its own x, and they run
// down in rows 20 apart (some paragraphs of pages 3 and 6 start 25 below
// the line before).
// A line that stands a unit off its column or its row says so: it is set
// there on purpose, and moving it would move its words.

const TextLine Page1Lines[] = {
    {418, 290, "При ортогональном проецировании сферы на"},
    {400, 310, "плоскость, её проекция имеет вид круга того же"},
    {400, 330, "радиуса. В частности, на трёхплоскостном чер-"},
    {400, 350, "теже сфера представлена тремя кругами одина-"},
    {400, 370, "кового радиуса, центры которых согласованы"},
    {400, 390, "линиями  связи."},
    {420, 410, "Каждой точке сферы на плоскости проекций"},
    {400, 430, "отвечают две конкурирующие точки на поверх-"},
    {400, 450, "ности сферы, и полусфера, составленная види-"},
    {399, 470, "мыми точками находится ближе к наблюдателю"},  // a unit left
    {400, 490, "по  направлению  проецирования."},
};
const TextLine Page2Lines[] = {
    {414, 280, "Плоскости пересекают сферу по окружностям."},
    {400, 300, "Если плоскость проходит через центр сферы, то"},
    {400, 320, "радиус  сечения  равен  радиусу сферы."},
    {415, 340, "Если сечения параллельны  плоскости проек-"},
    {400, 360, "ций, то они видны на ней без искажения (окруж-"},
    {400, 380, "ности), а на двух  других  плоскостях проекций"},
    {400, 400, "они  видны как отрезки. Такие  сечения называ-"},
    {400, 420, "ются параллелями.  Параллель наибольшего ра-"},
    {400, 440, "диуса  называется экватором – совпадает с очер-"},
    {400, 460, "танием сферы на данной плоскости проекций."},
    {415, 480, "Вторая проекция очерка сферы называется ли-"},
    {400, 500, "нией видимости – позволяет различать видимые"},
    {400, 520, "и  невидимые  точки  сферы."},
};
const TextLine Page3Part0[] = {
    {410, 260, "Поверхность сферы делит пространство на две"},
    {390, 280, "части  –  внутреннюю и внешнюю."},
    {410, 305, "Понятно, что точка  A  находится вне сферы S,"},
    {390, 325, "так как одна её проекция (A'') расположена  сна-"},
    {390, 345, "ружи  очерковой  параллели  сферы."},
};
const TextLine Page3Part1[] = {
    {410, 370, "Чтобы  определить положение точки  B  отно-"},
    {390, 390, "сительно  сферы  S, используем  параллель  сфе-"},
    {390, 410, "ры,  на которую накладывается изображение  B''. "},
};
const TextLine Page3Part2[] = {
    {410, 430, "Выясняется, что  точка  B  находится внутри"},
    {390, 450, "сферы  S."},
};
const TextLine Page3Part3[] = {
    {410, 475, "Таким же образом устанавливаем, что точка K"},
    {390, 495, "лежит  на  поверхности сферы  S."},
};
const TextLine Page4Part0[] = {
    {409, 260, "Если на чертеже задана сфера и одна проекция"},
    {390, 280, "точки сферы,  то вторую проекцию точки можно"},
    {390, 300, "найти с помощью  параллели,  проходящей через"},
    {390, 320, "эту  точку."},
};
const TextLine Page4Part1[] = {
    {410, 340, "При этом вторая проекция точки, вообще гово-"},
    {390, 360, "ря,   определяется  неоднозначно. Это  связано  с"},
    {390, 380, "тем,  что  одна  половинка  сферы заслоняет  дру-"},
    {390, 400, "гую,  так что в качестве решения имеем две кон-"},
    {390, 420, "курирующие  точки."},
};
const TextLine Page4Part2[] = {{410, 440, "На  рис. точка  B  невидима на виде спереди."}};
const TextLine Page4Part3[] = {
    {410, 340, "В построении  можно  использовать  как гори-"},
    {389, 360, "зонтальные, так и фронтальные параллели сферы."},  // a unit left
};
const TextLine Page4Part4[] = {{410, 380, "На  рис. точка  B  невидима  на виде спереди."}};
const TextLine Page5Lines[] = {
    {420, 270, "Прямой  круговой цилиндр  плоскости рассе-"},
    {401, 290, "кают по окружностям, эллипсам или по прямым"},
    {401, 310, "линиям."},
    {422, 330, "Чтобы решить, лежит ли данная точка на по-"},
    {401, 350, "верхности цилиндра или,  если  требуется дост-"},
    {401, 370, "роить недостающие проекции  точки,  когда из-"},
    {401, 390, "вестно,  что она лежит на цилиндре, удобно ис-"},
    {401, 410, "пользовать  прямолинейные  образующие."},
    {421, 430, "Использование  круговых параллелей  в дан-"},
    {401, 450, "ном случае неэффективно, так как их проекции"},
    {401, 470, "или накладываются друг на друга (как на рис.),"},
    {401, 490, "или представляют собой эллипсы,  построение"},
    {400, 510, "которых затруднительно и  сопряжено  с  поте-"},  // these two a unit left
    {400, 530, "рей  точности."},
};
const TextLine Page6Part0[] = {
    {450, 270, "Найдём недостающие проекции точки A,"},
    {430, 290, "если она лежит на поверхности цилиндра."},
};
// clang-format off
const TextLine Page6Part1[] = {
    {451, 315, "Для этого проведём  через точку  A  обра-"},
    {430, 335, "зующую  цилиндра."},
    {450, 355, "Горизонтальная  проекция  точки опреде-"},
    {430, 375, "ляется неоднозначно. Это связано с тем, что"},
    {429, 395, "передняя половина цилиндра заслоняет вто-"},  // a unit left
    {430, 415, "рую его половину,  так что в качестве реше-"},
};
// clang-format on
const TextLine Page6Part2[] = {
    {449, 456, "В профильной проекции также можно ви-"},  // after the barred line's unit
    {430, 476, "деть  две  конкурирующие  точки."},
};
const TextLine Page7Lines[] = {
    {430, 290, "Если  цилиндр  занимает  не проецирующее"},
    {410, 310, "положение,  то вторая проекция точки  его по-"},
    {410, 330, "верхности также  определяется с помощью об-"},
    {410, 350, "разующей, проходящей через эту точку."},
    {430, 370, "Проявляющаяся при этом двузначность обу-"},
    {410, 390, "словлена тем,  что одна половина цилиндра за-"},
    {409, 410, "нимает конкурирующее положение по отноше-"},     // a unit left
    {411, 430, "нию ко второй его половине, заслоняя послед-"},  // a unit right
    {410, 450, "нюю  вдоль  луча  зрения."},
};
const TextLine Page8Lines[] = {
    {423, 290, "Чтобы решить,  лежит ли данная точка на по-"},
    {400, 310, "верхности кругового конуса или,  если требует-"},
    {400, 330, "ся достроить недостающие проекции точки, ко-"},
    {400, 350, "гда известно,  что она лежит  на  конусе, можно"},
    {400, 370, "использовать  прямолинейные  образующие ко-"},
    {400, 390, "нуса  или  его  круговые  параллели."},
};
const TextLine Page9Lines[] = {
    {423, 420, "Найдём горизонтальную проекцию точки A,"},
    {400, 440, "если  известно,  что  она  лежит  на конусе."},
    {423, 460, "Горизонтальная проекция определится неод-"},
    {400, 480, "нозначно – передняя половина конуса заслоняет"},
    {400, 500, "вторую его половину,  так что в качестве реше-"},
};

// The last lines of pages 6 and 9, each ending in "A  и  A." with a bar
// over the second A (the competing point behind), a unit inside the
// letter's ink at either end; each line a unit below its row, page 9's bar
// on the top of its line's text, page 6's a unit lower.
constexpr std::string_view Page6BarredText = "ния имеем конкурирующие точки,  A  и  A.";
constexpr std::string_view Page9BarredText = "ния имеем две конкурирующие точки,  A  и  A.";
constexpr SetRun BarOverSecondA(std::string_view text, double dy) {
    return BarOverLetters(static_cast<int>(text.rfind('A')), 1, dy, 1);
}
const SetLine Page6BarredLine[] = {
    {430, 436, BlackText, {{RunFont::Body, 0, Page6BarredText.data()}, BarOverSecondA(Page6BarredText, 1)}},
};
const SetLine Page9BarredLine[] = {
    {400, 521, BlackText, {{RunFont::Body, 0, Page9BarredText.data()}, BarOverSecondA(Page9BarredText, 0)}},
};

// The pages and the parts of pages 3, 4 and 6: the body in black at the
// pages' band shift, and the barred line of pages 6 and 9 after it.
template <int N>
constexpr PageDescription WholePage(const TextLine (&lines)[N], PageItems<SetLine> barredLine = {}) {
    return {.height = PageBody2,
            .colour = BlackText,
            .lines = lines,
            .shift = Shift,
            .setsTextFontHeight = true,
            .setLines = barredLine};
}

const PageDescription Page1 = WholePage(Page1Lines);
MORLIN_PAGE("2.17", Page1);
const PageDescription Page2 = WholePage(Page2Lines);
MORLIN_PAGE("2.17", Page2);
// The pages printed part by part, each part's description at the number
// of its part (SpherePointsPart, MissingProjectionPart, CylinderPointPart).
const PageDescription Page3Parts[] = {WholePage(Page3Part0), WholePage(Page3Part1), WholePage(Page3Part2),
                                      WholePage(Page3Part3)};
static_assert(std::size(Page3Parts) == KOnSphere + 1);
MORLIN_PAGE("2.17", Page3Parts[AOutsideSphere]);
MORLIN_PAGE("2.17", Page3Parts[BByItsParallel]);
MORLIN_PAGE("2.17", Page3Parts[BInsideSphere]);
MORLIN_PAGE("2.17", Page3Parts[KOnSphere]);
const PageDescription Page4Parts[] = {WholePage(Page4Part0), WholePage(Page4Part1), WholePage(Page4Part2),
                                      WholePage(Page4Part3), WholePage(Page4Part4)};
static_assert(std::size(Page4Parts) == BHiddenInFrontByFrontal + 1);
MORLIN_PAGE("2.17", Page4Parts[ByParallelThroughPoint]);
MORLIN_PAGE("2.17", Page4Parts[TwoCompetingAnswers]);
MORLIN_PAGE("2.17", Page4Parts[BHiddenInFront]);
MORLIN_PAGE("2.17", Page4Parts[ByEitherParallel]);
MORLIN_PAGE("2.17", Page4Parts[BHiddenInFrontByFrontal]);
const PageDescription Page5 = WholePage(Page5Lines);
MORLIN_PAGE("2.17", Page5);
const PageDescription Page6Parts[] = {WholePage(Page6Part0), WholePage(Page6Part1, Page6BarredLine),
                                      WholePage(Page6Part2)};
static_assert(std::size(Page6Parts) == CompetingInProfile + 1);
MORLIN_PAGE("2.17", Page6Parts[MissingProjectionsOfA]);
MORLIN_PAGE("2.17", Page6Parts[ByGeneratorThroughA]);
MORLIN_PAGE("2.17", Page6Parts[CompetingInProfile]);
const PageDescription Page7 = WholePage(Page7Lines);
MORLIN_PAGE("2.17", Page7);
const PageDescription Page8 = WholePage(Page8Lines);
MORLIN_PAGE("2.17", Page8);
const PageDescription Page9 = WholePage(Page9Lines, Page9BarredLine);
MORLIN_PAGE("2.17", Page9);

// Prints the part `part` of a page printed part by part; nothing (and
// false) for a number that is no part of it.
template <std::size_t N>
bool PrintPart(const PageDescription (&parts)[N], int part) {
    return part >= 0 && static_cast<std::size_t>(part) < N && PrintPage(parts[part]);
}

// The steps: the pictorial view and the centre, a press for each parallel
// of ParallelHeights, then the rest of the sphere's steps, the cylinders'
// (illustration2_17_cylinders.cpp) and the cones' (illustration2_17_cone.cpp).
constexpr StepRoutine Opening[] = {SphereInThreeViews, PointAOnSphere, CentreOfSphere};
constexpr StepRoutine EachParallel[] = {ParallelOfStep};
constexpr StepRoutine Closing[] = {
    // The equator and the parallels below it.
    FrontalOutlineAndLink,
    ParallelsInFront,
    // Whether A, B and K lie on the sphere (page 3).
    PointsToTest,
    SecondPointToTest,
    ParallelThroughB,
    ParallelThroughBInPlan,
    PointK,
    ParallelThroughKInBothViews,
    // The top view of A from its front view, by a horizontal parallel
    // (page 4) and by a frontal one.
    MissingProjectionPage,
    HorizontalParallelInFront,
    HorizontalParallelInPlan,
    PlansOfAAndB,
    ByFrontalParallelPage,
    FrontalParallel,
    LinksToFrontalParallel,
    PlansOfAAndBByFrontalParallel,
    // The upright cylinder and the point A on it (pages 5 and 6).
    UprightCylinder,
    FrontOfAOnCylinder,
    GeneratorThroughAPage,
    PlansOfA,
    ProfileLink,
    ProfileLinksOfA,
    ProfilesOfA,
    // The inclined cylinder and the points A and B on it (page 7).
    InclinedSetUp,
    FrontOfAOnInclinedCylinder,
    GeneratorThroughAInFront,
    GeneratorEndsInPlan,
    GeneratorsInPlan,
    PlansOfAOnInclinedCylinder,
    FrontOfB,
    GeneratorThroughBInFront,
    GeneratorEndsOfBInPlan,
    HiddenGeneratorsInPlan,
    PlansOfB,
    // The cone, its generators and its parallels (page 8).
    FirstCone,
    ConeGenerators,
    ConeParallels,
    // The top view of A on the cone, by a generator (page 9) and by a
    // parallel.
    SecondConeForGenerator,
    GeneratorThroughAInFrontOfCone,
    GeneratorThroughAInPlanOfCone,
    PlansOfAByGenerator,
    SecondConeForParallel,
    ParallelThroughAInFrontOfCone,
    ParallelThroughAInPlanOfCone,
    PlansOfAByParallel,
};
constexpr auto Steps = StepsWithRepeatedGroup<ParallelCount>(Opening, EachParallel, Closing);

}  // namespace

void Text2_17Page1() { PrintPage(Page1); }
void Text2_17Page2() { PrintPage(Page2); }
void Text2_17Page3(int part) { PrintPart(Page3Parts, part); }
void Text2_17Page4(int part) { PrintPart(Page4Parts, part); }
void Text2_17Page5() { PrintPage(Page5); }
void Text2_17Page6(int part) { PrintPart(Page6Parts, part); }
void Text2_17Page7() { PrintPage(Page7); }
void Text2_17Page8() { PrintPage(Page8); }
void Text2_17Page9() { PrintPage(Page9); }

// The card: a cone, a cylinder and a sphere in front of the cylinder's
// left side, each on a white ground; outlines in the thick pen, rulings
// and parallels in the thin pen.  Its sketch in design units of the grid,
// a stroke a row: the pen it selects first (or the pen in force), what it
// draws (browser/card_sketch.h), its count of points, then its numbers: an
// ellipse's box (left, top, right, bottom), a polygon's corners or a
// polyline's points, an arc's centre, semi-axes, end slopes and ends, a
// circle's centre and radius.
void Card2_17() {
    enum SketchPen : char { PenInForce = 0, WhiteGround = 'w', ThinRule = 't', ThickOutline = 'T' };
    enum SketchStroke : char {
        EllipseInBox = 'B',
        FilledPolygon = 'Q',
        FilledRectangle = 'R',
        FilledCircle = 'D',
        Lines = 'L',
        ArcBetweenSlopes = 'A',
    };
    // The semi-axes of the ellipses that show the solids' level circles of
    // the card's radius: the cone's base, the cylinder's bases and
    // parallels, the sphere's equator.
    constexpr double RimA = 40, RimB = 23;
    // The cone: its apex, its base's centre, the feet of its outline
    // generators on the base (right, left).
    constexpr Pt ConeApex = {455, 945}, ConeBase = {455, 1015};
    constexpr Pt ConeRightFoot = {493, 1007}, ConeLeftFoot = {417, 1007};
    // The slope from the cone's base centre to the ends of the base's near
    // arc, as the card draws them: a little steeper than the tangency of the
    // outline generators (lines from a point h above an ellipse's centre
    // touch it at the slope RimB² / (RimA HalfChordAt(h, RimB)), 0.200 for
    // the apex's height 70), so that the arc meets the outline lines at the
    // feet above, as the grid rounds them.
    constexpr double ConeRimSlope = 0.2052;
    // The cylinder: its lower and upper bases' centres, its height.
    constexpr Pt CylinderLower = {380, 1030}, CylinderUpper = {380, 970};
    constexpr double CylinderHeight = CylinderLower.y - CylinderUpper.y;
    // The sphere: its centre and radius.
    constexpr Pt CardSphere = {315, 1030};
    constexpr double CardSphereRadius = 40;
    // The strokes the rows repeat: an ellipse boxed about its centre, a
    // line from a to b, the near arc between slopes k and -k of an ellipse
    // (the near half at k = 0), and a ruling of the cylinder up from its
    // foot at x, footY.
    constexpr auto Ellipse = [](char pen, Pt c, double a, double b) {
        return CardStroke{pen, EllipseInBox, 0, {c.x - a, c.y - b, c.x + a, c.y + b}};
    };
    constexpr auto Line = [](char pen, Pt a, Pt b) { return CardStroke{pen, Lines, 2, {a.x, a.y, b.x, b.y}}; };
    constexpr auto NearArc = [](char pen, Pt c, double a, double b, double k, ArcEnds ends) {
        return CardStroke{pen, ArcBetweenSlopes, 0, {c.x, c.y, a, b, k, -k, static_cast<double>(ends)}};
    };
    constexpr auto Ruling = [](char pen, double x, double footY) {
        return CardStroke{pen, Lines, 2, {x, footY, x, footY - CylinderHeight}};
    };
    // clang-format off
    static constexpr CardStroke Sketch[] = {
        // The cone: its base's and its side's ground, the near arc of its
        // base between its outline generators, those generators, three
        // rulings and the near arcs of two parallels.
        Ellipse(WhiteGround, ConeBase, RimA, RimB),
        {PenInForce, FilledPolygon, 3, {ConeRightFoot.x, ConeRightFoot.y, ConeLeftFoot.x, ConeLeftFoot.y,
                                        ConeApex.x, ConeApex.y}},
        NearArc(ThickOutline, ConeBase, RimA, RimB, ConeRimSlope, FirstToFirst),
        Line(PenInForce, ConeApex, ConeRightFoot),
        Line(PenInForce, ConeApex, ConeLeftFoot),
        Line(ThinRule,   ConeApex, {488, 1028}),
        Line(PenInForce, ConeApex, {429, 1033}),
        Line(PenInForce, ConeApex, {465, 1037}),
        NearArc(PenInForce, {ConeBase.x, 998}, 30, 17, ConeRimSlope, FirstToFirst),
        NearArc(PenInForce, {ConeBase.x, 976}, 18, 10, ConeRimSlope, FirstToFirst),
        // The cylinder: its bases' and its side's ground, the near half of
        // its lower base, its upper base, its outline generators, three
        // rulings and the near halves of two parallels.
        Ellipse(WhiteGround, CylinderLower, RimA, RimB),
        Ellipse(PenInForce,  CylinderUpper, RimA, RimB),
        {PenInForce, FilledRectangle, 0, {CylinderLower.x - RimA, CylinderLower.y, CylinderUpper.x + RimA,
                                          CylinderUpper.y}},
        NearArc(ThickOutline, CylinderLower, RimA, RimB, 0, SecondToFirst),
        NearArc(PenInForce,   CylinderUpper, RimA, RimB, 0, FirstToFirst),
        Ruling(PenInForce, CylinderLower.x - RimA, CylinderLower.y),
        Ruling(PenInForce, CylinderLower.x + RimA, CylinderLower.y),
        Ruling(ThinRule,   411, 1045),
        Ruling(PenInForce, 387, 1053),
        Ruling(PenInForce, 360, 1050),
        NearArc(PenInForce, {CylinderLower.x, 990}, RimA, RimB, 0, SecondToFirst),
        NearArc(PenInForce, {CylinderLower.x, 1010}, RimA, RimB, 0, SecondToFirst),
        // The sphere: its outline on its ground, a dot on its surface, the
        // near halves of its equator and of a parallel.
        {ThickOutline, FilledCircle, 0, {CardSphere.x, CardSphere.y, CardSphereRadius}},
        {ThinRule,     FilledCircle, 0, {CardSphere.x, 997, 1}},
        NearArc(PenInForce, CardSphere, RimA, RimB, 0, SecondToFirst),
        NearArc(PenInForce, {CardSphere.x, 1005}, 31, 18, 0, SecondToFirst),
    };
    // clang-format on
    // Item 17 of the grid, its title on one line a unit left of the place
    // the grid's rule gives a title of its column (CardTitlePlace).
    constexpr int Item = 17;
    constexpr double TitleLeftOfRule = 1;
    const Pt titleAt = CardTitlePlace(Item);
    DrawCard(CardSpec{.item = Item,
                      .titleX = titleAt.x - TitleLeftOfRule,
                      .titleY = titleAt.y,
                      .title = Title,
                      .title2X = 0,
                      .title2Y = 0,
                      .title2 = nullptr,
                      .strokes = Sketch,
                      .count = static_cast<int>(std::size(Sketch))});
}

void Illustration2_17() { RunStep(Steps); }

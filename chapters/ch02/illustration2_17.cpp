// Illustration 2.17, sphere, cylinder and cone: the card, the step
// function, the sphere's steps from SphereInThreeViews to
// PlansOfAAndBByFrontalParallel (pictorial view and three views, parallels,
// whether a point lies on the sphere, the missing projection by a
// horizontal and by a frontal parallel), the helpers of all parts and the
// nine text pages.  The cylinders' steps (UprightCylinder to PlansOfB) are
// in illustration2_17_cylinders.cpp, the cones' (FirstCone to
// PlansOfAByParallel) in illustration2_17_cone.cpp.
#include "browser/card_sketch.h"
#include "chapters/ch02/illustration2_17.h"

#include <cstring>
#include <iterator>
#include <string>

namespace sphere_cylinder_cone {

namespace {

// ----------------------------------------------------------------- givens
// The pictorial view (its x and z): the plane П's corners, the sphere's
// centre above the plane and its foot on it, the outline's radius and the
// half height of the ellipses that show circles level with the plane (the
// equator, the foot's circle); the point A on the parallel of radius
// APictorialRadius at APictorialDegrees round it, the parallel
// APictorialRise above the centre, its competing point on the parallel as
// far below.
constexpr Pt3 PlaneBackLeftGiven = {540, 0, 170}, PlaneBackRightGiven = {760, 0, 170},
              PlaneFrontRightGiven = {700, 0, 260}, PlaneFrontLeftGiven = {480, 0, 260};
constexpr Pt3 PictorialCentreGiven = {620, 0, 80}, PictorialFootGiven = {620, 0, 215};
constexpr double PictorialRadius = 50, PictorialHalfHeight = 25;
constexpr double APictorialRadius = 30, APictorialDegrees = 120, APictorialRise = 28;
// The direction s of projection: an arrow down to its tip, its shaft from
// its top down to ShaftGap above the tip, inside the head; the name П.
constexpr Pt DirectionTip = {700, 40}, DirectionShaftTop = {700, 8};
constexpr double DirectionHeadLength = 14, ShaftGap = 2;
constexpr Pt PlaneNamePlace = {720, 240};
// The sphere's three views beside the pictorial one: the centres C', C''
// and C''', the radius and how far the centre lines reach past a centre.
constexpr Pt SketchPlanCentre = {130, 395}, SketchFrontCentre = {130, 155}, SketchProfileCentre = {370, 155};
constexpr double SketchRadius = 95, SketchCentreLineReach = 105;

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

// ----------------------------------------------------------------- points
// The pictorial view's points (x, z); the sphere's points in space, and
// the ends of its parallels, each end in space (x, y = O's, z the
// parallel's), whose front view is the parallel's end and whose top view
// is where its link meets the level centre line.  The frontal parallel
// through A is the front circle about O'' through A''; in the top view it
// is the segment through A' (FrontalParallel ends), and the parallel as
// far behind O the one through B', the point that competes with A
// (CompetingParallel ends).
enum : int {
    PlaneBackLeft,
    PlaneBackRight,
    PlaneFrontRight,
    PlaneFrontLeft,
    PictorialCentre,
    PictorialFoot,
    PictorialA,
    PictorialCompetingA,
    PictorialAFoot,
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
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front),
    picture(DesignUnits, P, Projection::Front);
// The direction's name s, set about the arrowhead's notch as drawn.
const View aboutDrawnNotch(DesignUnitsMarksAboutDrawnPoints);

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

void Construct() {
    P[PlaneBackLeft] = PlaneBackLeftGiven;
    P[PlaneBackRight] = PlaneBackRightGiven;
    P[PlaneFrontRight] = PlaneFrontRightGiven;
    P[PlaneFrontLeft] = PlaneFrontLeftGiven;
    P[PictorialCentre] = PictorialCentreGiven;
    P[PictorialFoot] = PictorialFootGiven;
    const double aHalfHeight = APictorialRadius * PictorialHalfHeight / PictorialRadius;
    const auto onParallel = [&](Pt centre) {
        return FromProjection(PointOnEllipse(centre, APictorialRadius, aHalfHeight, APictorialDegrees),
                              Projection::Front, 0);
    };
    const Pt centre = ProjectionOf(P[PictorialCentre], Projection::Front);
    P[PictorialAFoot] = onParallel(ProjectionOf(P[PictorialFoot], Projection::Front));
    P[PictorialA] = onParallel({centre.x, centre.y - APictorialRise});
    P[PictorialCompetingA] = onParallel({centre.x, centre.y + APictorialRise});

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
// Outlines, centre points and centre lines of the sphere's two views.
void SphereViews() {
    Select(OutlinePen);
    plan.Circle(O, SphereRadius);
    front.Circle(O, SphereRadius);
    plan.Dot(O, DarkBlue);
    front.Dots({O});
    for (const View* view : {&plan, &front})
        view->CentreLines(CentrePen, view->Stored(O), CentreLineReach, CentreLineReach);
}

// The labels of the centre's two views: "O" or, on the first picture, "C".
void LabelCentre(const char* front2, const char* plan1) {
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{front.Stored(O), 9, 4, front2}, {plan.Stored(O), 9, 4, plan1}});
}
void LabelCentreO() { LabelCentre("O''", "O'"); }

// The top view of the parallel through entry i: the circle about O'.
void ParallelInPlan(int i) {
    Select(OutlinePen);
    plan.Circle(O, ParallelThrough(i));
}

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
void SphereInThreeViews() {
    Construct();
    SetCaption("    2.17  Сфера,  цилиндр,  конус");
    SelectTextColour(BlackText);
    Select(ThinPen(DarkBlue));
    Select(LavenderGreyBrush);
    picture.Polygon({PlaneBackLeft, PlaneBackRight, PlaneFrontRight, PlaneFrontLeft});
    const Pt centre = picture.Stored(PictorialCentre), foot = picture.Stored(PictorialFoot);
    // The sphere's disc shaded as lit from the viewer: white (255, 255, 255)
    // at its centre, greying towards its outline.
    ShadeDiskPixels(centre, PictorialRadius, 255, 255, 255);
    Select(OutlinePen);
    picture.Ellipse(PictorialFoot, PictorialRadius, PictorialHalfHeight);
    picture.Arc(centre, PictorialRadius, PictorialHalfHeight, 0, 0, SecondToFirst);
    Select(HiddenPen);
    picture.Arc(centre, PictorialRadius, PictorialHalfHeight, 0, 0, FirstToSecond);
    for (double side : {-PictorialRadius, PictorialRadius})
        picture.Line(ProjectingPen, Pt{centre.x + side, centre.y}, Pt{centre.x + side, foot.y});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    picture.ArrowHead(DirectionTip, UprightSlope, DirectionHeadLength, View::BackTowardsSmallerX, View::WholeHead);
    // The label s stands by the arrowhead's notch, three quarters of its
    // length from the tip.
    const Pt notch = PointsAlong(DirectionTip, UprightSlope, 0.75 * DirectionHeadLength).a;
    picture.Line(Pt{DirectionTip.x, DirectionTip.y - ShaftGap}, DirectionShaftTop);
    const Pt sketchCentres[] = {SketchPlanCentre, SketchFrontCentre, SketchProfileCentre};
    Select(OutlinePen);
    for (const Pt& c : sketchCentres) plan.Circle(c, SketchRadius);
    // The link from the top view's level centre line round to the profile
    // view's upright one.
    const Pt linkCorner = {SketchProfileCentre.x, SketchPlanCentre.y};
    plan.Path(ThinPen(Green), {Pt{SketchPlanCentre.x + SketchCentreLineReach, SketchPlanCentre.y}, linkCorner,
                               Pt{linkCorner.x, SketchProfileCentre.y + SketchCentreLineReach}});
    for (const Pt& c : sketchCentres) plan.Dot(c, DarkBlue);
    for (const Pt& c : sketchCentres) plan.CentreLines(CentrePen, c, SketchCentreLineReach, SketchCentreLineReach);
    SelectTextColour(BlackText);
    plan.Labels(
        20, Times, Italic,
        {{SketchFrontCentre, 9, 4, "C''"}, {SketchPlanCentre, 9, 4, "C'"}, {SketchProfileCentre, 9, 4, "C'''"}});
    aboutDrawnNotch.Labels(20, Times, Italic, {{notch, 10, -20, "s"}});
    picture.Labels(22, Times, Regular, {{PlaneNamePlace, 0, 0, "П"}});
    Text2_17Page1();
}

// A point A of the pictorial sphere, its foot A' on the plane and its
// competing point 1.
void PointAOnSphere() {
    picture.Line(ProjectingPen, PictorialAFoot, PictorialA);
    picture.Dots(ThinPen(Red), ColorBrush(White), {PictorialCompetingA}, 2);
    picture.Dots(ThinPen(Red), ColorBrush(Red), {PictorialAFoot, PictorialA}, 2);
    SelectTextColour(BlackText);
    picture.Labels(17, Times, Italic,
                   {{PictorialA, -15, -7, "A"}, {PictorialCompetingA, -17, 4, "A"}, {PictorialAFoot, -18, -11, "A'"}});
    picture.Labels(13, Times, Regular, {{PictorialCompetingA, -8, 13, "1"}});
}

// ------------------------------------------------------------ the two views
void CentreOfSphere() {
    ClearScreen();
    SphereViews();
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
    for (int k = 0; k < ParallelCount; ++k) front.Line(ThickPen(Magenta), LowerParallelLeft(k), LowerParallelRight(k));
}

void PointsToTest() {
    ClearScreen();
    SphereViews();
    front.Dot(TestedA, Red);
    plan.Dots({TestedA});
    LabelCentreO();
    front.Labels(20, Times, Italic, {{front.Stored(TestedA), -10, -22, "A''"}, {plan.Stored(TestedA), -12, 4, "A'"}});
    Text2_17Page3(AOutsideSphere);
}

void SecondPointToTest() {
    front.Dot(B, Red);
    plan.Dots({B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{front.Stored(B), -8, -22, "B''"}, {plan.Stored(B), 0, 3, "B'"}});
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
    plan.Dots({K});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{front.Stored(K), -5, 3, "K''"}, {plan.Stored(K), -5, 4, "K'"}});
}

void ParallelThroughKInPlan() {
    ParallelLink(KParallelRight);
    ParallelInPlan(K);
    ParallelInFront(KParallelLeft, KParallelRight);
    front.Dot(K, Red);
    plan.Dots({K});
    Text2_17Page3(KOnSphere);
}

// The picture MissingProjectionPage and ByFrontalParallelPage start from:
// the views with A''.
void MissingProjectionStart() {
    ClearScreen();
    SphereViews();
    front.Dot(A, Red);
    LabelCentreO();
    front.Labels(20, Times, Italic, {{A, -8, -22, "A''"}});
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
    plan.Dots({A, CompetingB});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {LabelAt(A, nameOfA, "A'"), LabelAt(CompetingB, nameOfB, "B'")});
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
    Select(OutlinePen);
    front.Circle(O, FrontalParallelRadius());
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
// The pages' band shift of their lines' x: -10 units above the scale 1.5,
// -5 above 1.65.
constexpr Banded Shift = Shift15(0, 0, 0, -10, -5);

// The bar over the second "A" of a line of a page ending in "A  и  A .",
// at design y (the top of that line's text), centred over the letter where
// the page prints it.  The letter's place and size follow the text, which
// grows as its font height, so the bar does too: BarHeights of the body's
// height wide (11 at the body height 21), in ThinPen(Black).
constexpr double BarHeights = 11.0 / 21;
void PageBar(const PageDescription& page, const TextLine& line, double y) {
    const char* last = std::strrchr(line.text, 'A');
    if (last)
        BarOverLetterOfLine(page, line, static_cast<std::size_t>(last + 1 - line.text), BarHeights, y, ThinPen(Black));
}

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
    {399, 470, "мыми точками находится ближе к наблюдателю"},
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
const TextLine Page3Part1[] = {
    {410, 260, "Поверхность сферы делит пространство на две"},
    {390, 280, "части  –  внутреннюю и внешнюю."},
    {410, 305, "Понятно, что точка  A  находится вне сферы S,"},
    {390, 325, "так как одна её проекция (A'') расположена  сна-"},
    {390, 345, "ружи  очерковой  параллели  сферы."},
};
const TextLine Page3Part2[] = {
    {410, 370, "Чтобы  определить положение точки  B  отно-"},
    {390, 390, "сительно  сферы  S, используем  параллель  сфе-"},
    {390, 410, "ры,  на которую накладывается изображение  B''. "},
};
const TextLine Page3Part3[] = {
    {410, 430, "Выясняется, что  точка  B  находится внутри"},
    {390, 450, "сферы  S."},
};
const TextLine Page3Part4[] = {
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
const TextLine Page4Part4[] = {
    {410, 340, "В построении  можно  использовать  как гори-"},
    {389, 360, "зонтальные, так и фронтальные параллели сферы."},
};
const TextLine Page4Part5[] = {{410, 380, "На  рис. точка  B  невидима  на виде спереди."}};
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
    {400, 510, "которых затруднительно и  сопряжено  с  поте-"},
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
    {429, 395, "передняя половина цилиндра заслоняет вто-"},
    {430, 415, "рую его половину,  так что в качестве реше-"},
    {430, 436, "ния имеем конкурирующие точки,  A  и  A."},
};
// clang-format on
const TextLine Page6Part2[] = {
    {449, 456, "В профильной проекции также можно ви-"},
    {430, 476, "деть  две  конкурирующие  точки."},
};
const TextLine Page7Lines[] = {
    {430, 290, "Если  цилиндр  занимает  не проецирующее"},
    {410, 310, "положение,  то вторая проекция точки  его по-"},
    {410, 330, "верхности также  определяется с помощью об-"},
    {410, 350, "разующей, проходящей через эту точку."},
    {430, 370, "Проявляющаяся при этом двузначность обу-"},
    {410, 390, "словлена тем,  что одна половина цилиндра за-"},
    {409, 410, "нимает конкурирующее положение по отноше-"},
    {411, 430, "нию ко второй его половине, заслоняя послед-"},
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
    {400, 521, "ния имеем две конкурирующие точки,  A  и  A."},
};

// The pages and the parts of pages 3, 4 and 6: the body in black at the
// pages' band shift, which the bars drawn over letters after the text take
// too.
template <int N>
constexpr PageDescription WholePage(const TextLine (&lines)[N]) {
    return {.height = PageBody2, .colour = BlackText, .lines = lines, .shift = Shift, .setsTextFontHeight = true};
}

const PageDescription Page1 = WholePage(Page1Lines);
MORLIN_PAGE("2.17", Page1);
const PageDescription Page2 = WholePage(Page2Lines);
MORLIN_PAGE("2.17", Page2);
const PageDescription Page3_1 = WholePage(Page3Part1);
MORLIN_PAGE("2.17", Page3_1);
const PageDescription Page3_2 = WholePage(Page3Part2);
MORLIN_PAGE("2.17", Page3_2);
const PageDescription Page3_3 = WholePage(Page3Part3);
MORLIN_PAGE("2.17", Page3_3);
const PageDescription Page3_4 = WholePage(Page3Part4);
MORLIN_PAGE("2.17", Page3_4);
const PageDescription Page4_0 = WholePage(Page4Part0);
MORLIN_PAGE("2.17", Page4_0);
const PageDescription Page4_1 = WholePage(Page4Part1);
MORLIN_PAGE("2.17", Page4_1);
const PageDescription Page4_2 = WholePage(Page4Part2);
MORLIN_PAGE("2.17", Page4_2);
const PageDescription Page4_4 = WholePage(Page4Part4);
MORLIN_PAGE("2.17", Page4_4);
const PageDescription Page4_5 = WholePage(Page4Part5);
MORLIN_PAGE("2.17", Page4_5);
const PageDescription Page5 = WholePage(Page5Lines);
MORLIN_PAGE("2.17", Page5);
const PageDescription Page6_0 = WholePage(Page6Part0);
MORLIN_PAGE("2.17", Page6_0);
const PageDescription Page6_1 = WholePage(Page6Part1);
MORLIN_PAGE("2.17", Page6_1);
const PageDescription Page6_2 = WholePage(Page6Part2);
MORLIN_PAGE("2.17", Page6_2);
const PageDescription Page7 = WholePage(Page7Lines);
MORLIN_PAGE("2.17", Page7);
const PageDescription Page8 = WholePage(Page8Lines);
MORLIN_PAGE("2.17", Page8);
const PageDescription Page9 = WholePage(Page9Lines);
MORLIN_PAGE("2.17", Page9);

// The last lines of pages 6 and 9, each ending in "A  и  A ." with a bar
// over the second A: page 9's at its line's y, page 6's a unit below.
const TextLine& Page6BarredLine = Page6Part1[std::size(Page6Part1) - 1];
const TextLine& Page9BarredLine = Page9Lines[std::size(Page9Lines) - 1];
constexpr double Page6BarBelowTop = 1;


// The steps: the pictorial view and the centre, a press for each parallel
// of ParallelHeights, then the rest of the sphere's, the cylinders' and the
// cones' steps.
constexpr StepRoutine Opening[] = {SphereInThreeViews, PointAOnSphere, CentreOfSphere};
constexpr StepRoutine EachParallel[] = {ParallelOfStep};
// clang-format off
constexpr StepRoutine Closing[] = {
    FrontalOutlineAndLink, ParallelsInFront, PointsToTest, SecondPointToTest,
    ParallelThroughB, ParallelThroughBInPlan, PointK, ParallelThroughKInPlan, MissingProjectionPage, HorizontalParallelInFront, HorizontalParallelInPlan, PlansOfAAndB, ByFrontalParallelPage, FrontalParallel, LinksToFrontalParallel, PlansOfAAndBByFrontalParallel,
    UprightCylinder, FrontOfAOnCylinder, GeneratorThroughAPage, PlansOfA, ProfileLink, ProfileLinksOfA, ProfilesOfA, InclinedSetUp, FrontOfAOnInclinedCylinder, GeneratorThroughAInFront, GeneratorEndsInPlan, GeneratorsInPlan,
    PlansOfAOnInclinedCylinder, FrontOfB, GeneratorThroughBInFront, GeneratorEndsOfBInPlan, HiddenGeneratorsInPlan, PlansOfB, FirstCone, ConeGenerators, ConeParallels, SecondConeForGenerator,
    GeneratorThroughAInFrontOfCone, GeneratorThroughAInPlanOfCone, PlansOfAByGenerator, SecondConeForParallel, ParallelThroughAInFrontOfCone, ParallelThroughAInPlanOfCone, PlansOfAByParallel,
};
// clang-format on
constexpr auto Steps = StepsWithRepeatedGroup<ParallelCount>(Opening, EachParallel, Closing);

}  // namespace

void Text2_17Page1() { PrintPage(Page1); }
void Text2_17Page2() { PrintPage(Page2); }
void Text2_17Page3(int part) {
    switch (part) {
    case AOutsideSphere: PrintPage(Page3_1); break;
    case BByItsParallel: PrintPage(Page3_2); break;
    case BInsideSphere: PrintPage(Page3_3); break;
    case KOnSphere: PrintPage(Page3_4); break;
    default: break;
    }
}
void Text2_17Page4(int part) {
    switch (part) {
    case ByParallelThroughPoint: PrintPage(Page4_0); break;
    case TwoCompetingAnswers: PrintPage(Page4_1); break;
    case BHiddenInFront: PrintPage(Page4_2); break;
    case ByEitherParallel: PrintPage(Page4_4); break;
    case BHiddenInFrontByFrontal: PrintPage(Page4_5); break;
    default: break;
    }
}
void Text2_17Page5() { PrintPage(Page5); }
void Text2_17Page6(int part) {
    switch (part) {
    case 0: PrintPage(Page6_0); break;
    case 1:
        if (PrintPage(Page6_1)) PageBar(Page6_1, Page6BarredLine, Page6BarredLine.y + Page6BarBelowTop);
        break;
    case 2: PrintPage(Page6_2); break;
    default: break;
    }
}
void Text2_17Page7() { PrintPage(Page7); }
void Text2_17Page8() { PrintPage(Page8); }
void Text2_17Page9() {
    if (PrintPage(Page9)) PageBar(Page9, Page9BarredLine, Page9BarredLine.y);
}

// The card: a cone, a cylinder and a sphere in front of the cylinder's
// left side, each on a white ground; outlines in the thick pen, rulings
// and parallels in the thin pen.
void Card2_17() {
    // clang-format off
    static const CardStroke Sketch[] = {
        // Cone.
        {'w', 'B', 0, {415, 992, 495, 1038}},
        {0, 'Q', 3, {493, 1007, 417, 1007, 455, 945}},
        {'T', 'A', 0, {455, 1015, 40, 23, 0.2052, -0.2052, FirstToFirst}},
        {0, 'L', 2, {455, 945, 493, 1007}},
        {0, 'L', 2, {455, 945, 417, 1007}},
        {'t', 'L', 2, {455, 945, 488, 1028}},
        {0, 'L', 2, {455, 945, 429, 1033}},
        {0, 'L', 2, {455, 945, 465, 1037}},
        {0, 'A', 0, {455, 998, 30, 17, 0.2052, -0.2052, FirstToFirst}},
        {0, 'A', 0, {455, 976, 18, 10, 0.2052, -0.2052, FirstToFirst}},
        // Cylinder.
        {'w', 'B', 0, {340, 1007, 420, 1053}},
        {0, 'B', 0, {340, 947, 420, 993}},
        {0, 'R', 0, {340, 1030, 420, 970}},
        {'T', 'A', 0, {380, 1030, 40, 23, 0, 0, SecondToFirst}},
        {0, 'A', 0, {380, 970, 40, 23, 0, 0, FirstToFirst}},
        {0, 'L', 2, {340, 1030, 340, 970}},
        {0, 'L', 2, {420, 1030, 420, 970}},
        {'t', 'L', 2, {411, 1045, 411, 985}},
        {0, 'L', 2, {387, 1053, 387, 993}},
        {0, 'L', 2, {360, 1050, 360, 990}},
        {0, 'A', 0, {380, 990, 40, 23, 0, 0, SecondToFirst}},
        {0, 'A', 0, {380, 1010, 40, 23, 0, 0, SecondToFirst}},
        // Sphere.
        {'T', 'D', 0, {315, 1030, 40}},
        {'t', 'D', 0, {315, 997, 1}},
        {0, 'A', 0, {315, 1030, 40, 23, 0, 0, SecondToFirst}},
        {0, 'A', 0, {315, 1005, 31, 18, 0, 0, SecondToFirst}},
    };
    // clang-format on
    DrawCard(17, 274, 912, "2.17  Сфера,  цилиндр,  конус", 0, 0, nullptr, Sketch);
}

void Illustration2_17() { RunStep(Steps); }

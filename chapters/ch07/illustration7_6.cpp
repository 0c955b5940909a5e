// Illustration 7.6: completing the projections of a curve on a sphere.  The
// frontal projection 1''2''3''4'' stands for a closed curve of three circular
// arcs (in a profile plane, on a parallel and in a frontal-projecting plane);
// its horizontal and profile projections are built point by point with
// parallels, sections and connection lines, hidden parts dashed.  The
// construction is kept in design units and drawn through its view.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/view_links.h"

#include <cmath>

namespace {

constexpr double RadiusOfSphere = 125;
// The sphere's centres in the three views: its axis at AxisX in the front
// and the plan and at ProfileAxisX in the profile, its equator at EquatorY
// in the front and the profile, its centre at PlanCentreY in the plan.
constexpr double AxisX = 170, ProfileAxisX = 460, EquatorY = 142, PlanCentreY = 422;
constexpr Pt SphereFront = {AxisX, EquatorY}, SpherePlan = {AxisX, PlanCentreY},
             SphereProfile = {ProfileAxisX, EquatorY};
// The given front view 1''2''3''4'': 1'' on the outline half a radius right
// of the axis; 2'' and 3'' on the parallel 0.6 of the radius above the
// equator, 2'' at x 232.5 and 3'' 0.35 of the radius left of the axis; 4''
// on the outline 0.55 of the radius below the equator.
constexpr double Point1Share = 0.5, LevelShare = 0.6, Point2X = 232.5, Point3Share = 0.35, Point4Share = 0.55;
// The level of 2'' and 3'' in the front and the profile: the parallel
// through point 2, and its radius.
constexpr double LevelOf2Y = EquatorY - LevelShare * RadiusOfSphere;
const double RadiusOfParallel2 = HalfChordAt(RadiusOfSphere, EquatorY - LevelOf2Y);
// A step takes back the red construction lines of the step before by
// drawing them again in this pen.
constexpr Pen ErasePen = ThickPen(White);
// The centre lines of each view run this far past the outline, and on the
// right this far.
constexpr double CentreLineOverhang = 10, CentreLineOverhangRight = 15;
// The leaders the profile's names of 3 stand on: from the point up and out
// by LeaderRise, then LeaderRun on.
constexpr double LeaderRise = 20, LeaderRun = 20;

// The curve's points in space: x across, y the plan's (its depth from the
// plan's centre PlanCentreY), z the front's; a "Behind" point is the twin
// behind the plane of symmetry; O the centre of the circle 3-4-5 and E
// where its plane leaves the sphere.
enum : int {
    Point1,
    Point2,
    Point2Behind,
    Point3,
    Point3Behind,
    Point4,
    Point5,
    Point5Behind,
    CentreO,
    EndE,
    PointCount
};
PointTable<PointCount> P;
// The profile lays a point's depth before the plan's centre off to the
// right of its own axis.
const View Front(DesignUnits, P, Projection::Front), Plan(DesignUnits, P, Projection::Plan),
    Profile(DesignUnits, P, Projection::Profile, ProfileAxisX - PlanCentreY);
// The sphere's outlines and centre lines in the three views: free points of
// the sheet.
const View Sphere(DesignUnits);
// The parallel through 2 in the profile: its ends on the outline, as the
// profile stores them (depth, height).
Pt ParallelProfileLeft() { return {PlanCentreY - RadiusOfParallel2, LevelOf2Y}; }
Pt ParallelProfileRight() { return {PlanCentreY + RadiusOfParallel2, LevelOf2Y}; }
// The sphere's centre as the profile stores it.
constexpr Pt CentreInProfile = {PlanCentreY, EquatorY};

// The slope of 3''4'' (the frontal-projecting plane of circle 3-4-5), the
// circle's radius and the semi-axes of its ellipses in the plan and the
// profile; the radius of the profile circle through 1 and 2.
double Slope34Front() { return Front.Slope(Point3, Point4); }
double RadiusOfCircle345() { return Distance(Front.Stored(Point4), Front.Stored(CentreO)); }
double SemiAxisOfPlanEllipse() { return P[CentreO].x - P[Point4].x; }
double SemiAxisOfProfileEllipse() { return P[Point4].z - P[CentreO].z; }
double RadiusOfProfileArc() { return EquatorY - P[Point1].z; }

// The points of the sphere at x on its parallel of radius r at the height
// z, in front of the plan's centre and behind it.
void OnParallel(int inFront, int behind, double r, double x, double z) {
    const Crossings depths = CircleAtX(SpherePlan, r, x);
    P[inFront] = FromProjection(depths.b, Projection::Plan, z);
    P[behind] = FromProjection(depths.a, Projection::Plan, z);
}

void Construct() {
    const double R = RadiusOfSphere;
    P[Point1] = FromProjection(CircleAtX(SphereFront, R, AxisX + Point1Share * R).a, Projection::Front, PlanCentreY);
    OnParallel(Point2, Point2Behind, RadiusOfParallel2, Point2X, LevelOf2Y);
    OnParallel(Point3, Point3Behind, RadiusOfParallel2, AxisX - Point3Share * R, LevelOf2Y);
    P[Point4] = FromProjection(CircleAtY(SphereFront, R, EquatorY + Point4Share * R).a, Projection::Front, PlanCentreY);
    // 5 where 3''4'' crosses the equator.
    OnParallel(Point5, Point5Behind, R, PointAtY(Front.Stored(Point4), Slope34Front(), EquatorY).x, EquatorY);
    const Crossings eCrossings = LineMeetsCircle(SphereFront, R, Front.Stored(Point4), Slope34Front());
    P[EndE] = FromProjection(eCrossings.b, Projection::Front, PlanCentreY);
    P[CentreO] = FromProjection(Midpoint(Front.Stored(Point4), Front.Stored(EndE)), Projection::Front, PlanCentreY);
}

// A name of a point in one of the views, with the subscript "1" of a twin
// (or NAN).
struct Labelled {
    const View* seen;
    int k;
    double dx, dy;
    const char* text;
    double subDx, subDy;
};

void PointNumberLabels(std::initializer_list<Labelled> labels) {
    LabelFont(16, Times, Regular);
    for (const Labelled& l : labels) l.seen->Label(l.seen->Stored(l.k), l.dx, l.dy, l.text);
    ReleaseFont();
    LabelFont(13, Times, Regular);
    for (const Labelled& l : labels)
        if (!std::isnan(l.subDx)) l.seen->Label(l.seen->Stored(l.k), l.subDx, l.subDy, "1");
    ReleaseFont();
}

const View *const InFront = &Front, *const InPlan = &Plan, *const InProfile = &Profile;
const Labelled Point1FrontLabel = {InFront, Point1, -5, -22, "1''", NAN, 0},
               Point2FrontLabel = {InFront, Point2, -19, -19, "2''", NAN, 0},
               Point3FrontLabel = {InFront, Point3, -15, -17, "3''", NAN, 0},
               Point4FrontLabel = {InFront, Point4, -22, -5, "4''", NAN, 0},
               Point5FrontLabel = {InFront, Point5, -14, -17, "5''", NAN, 0};
const Labelled Point2PlanBehindLabel = {InPlan, Point2Behind, 7, -8, "2'", 15, 0},
               Point2PlanLabel = {InPlan, Point2, 7, -8, "2'", NAN, 0},
               Point3PlanBehindLabel = {InPlan, Point3Behind, -5, 4, "3'", 2, 12},
               Point3PlanLabel = {InPlan, Point3, -5, -19, "3'", NAN, 0},
               Point1PlanLabel = {InPlan, Point1, 6, 3, "1'", NAN, 0},
               Point4PlanLabel = {InPlan, Point4, 6, 3, "4'", NAN, 0},
               Point5PlanBehindLabel = {InPlan, Point5Behind, -18, -17, "5'", -11, -10},
               Point5PlanLabel = {InPlan, Point5, -8, 4, "5'", NAN, 0};
const Labelled OFrontLabel = {InFront, CentreO, -16, -15, "O''", NAN, 0},
               OPlanLabel = {InPlan, CentreO, -5, 3, "O'", NAN, 0};
const Labelled Point1ProfileLabel = {InProfile, Point1, 5, 3, "1'''", NAN, 0},
               Point2ProfileBehindLabel = {InProfile, Point2Behind, 8, -5, "2'''", 17, 3},
               Point2ProfileLabel = {InProfile, Point2, -23, -3, "2'''", NAN, 0},
               Point3ProfileBehindLabel = {InProfile, Point3Behind, -37, -40, "3'''", -28, -33},
               Point3ProfileLabel = {InProfile, Point3, 25, -37, "3'''", NAN, 0},
               OProfileLabel = {InProfile, CentreO, 6, -8, "O'''", NAN, 0},
               Point4ProfileLabel = {InProfile, Point4, 6, 2, "4'''", NAN, 0},
               Point5ProfileBehindLabel = {InProfile, Point5Behind, 5, -22, "5'''", 12, -15},
               Point5ProfileLabel = {InProfile, Point5, -20, -16, "5'''", NAN, 0};

void ViewCentreLines() {
    Select(DashDotPen(Black));
    for (Pt centre : {SphereFront, SphereProfile, SpherePlan}) {
        Sphere.Line(Pt{centre.x - RadiusOfSphere - CentreLineOverhang, centre.y},
                    Pt{centre.x + RadiusOfSphere + CentreLineOverhangRight, centre.y});
        Sphere.Line(Pt{centre.x, centre.y - RadiusOfSphere - CentreLineOverhang},
                    Pt{centre.x, centre.y + RadiusOfSphere + CentreLineOverhang});
    }
}

void GivenProjection() {
    Select(ThickPen(DarkBlue));
    Front.Path({Point1, Point2, Point3, Point4});
    for (Pt centre : {SphereFront, SphereProfile, SpherePlan}) Sphere.Ellipse(centre, RadiusOfSphere, RadiusOfSphere);
}

void PointLeaders() {
    Profile.Path(ThinPen(Black), Profile.Stored(Point3Behind),
                 {{0, 0}, {-LeaderRise, -LeaderRise}, {-LeaderRise - LeaderRun, -LeaderRise}});
    Profile.Path(ThinPen(Black), Profile.Stored(Point3),
                 {{0, 0}, {LeaderRise, -LeaderRise}, {LeaderRise + LeaderRun, -LeaderRise}});
}

// The horizontal ellipse of circle 3-4: its visible arcs and, dashed, the
// part below the equator.
void HorizontalEllipse(Pen visible, Pen hidden) {
    const Pt o = Plan.Stored(CentreO);
    const double slopeOTo3Plan = Plan.Slope(CentreO, Point3Behind), slopeOTo5Plan = Plan.Slope(CentreO, Point5Behind);
    const double a = SemiAxisOfPlanEllipse(), b = RadiusOfCircle345();
    Select(visible);
    Sphere.Arc(o, a, b, slopeOTo3Plan, slopeOTo5Plan, FirstToFirst);
    Sphere.Arc(o, a, b, -slopeOTo5Plan, -slopeOTo3Plan, SecondToSecond);
    Select(hidden);
    Sphere.Arc(o, a, b, slopeOTo5Plan, -slopeOTo5Plan, FirstToSecond);
}

void ProfileEllipse() {
    const double slopeOTo3Profile = Profile.Slope(CentreO, Point3Behind);
    Select(ThickPen(DarkBlue));
    Profile.Arc(Profile.Stored(CentreO), RadiusOfCircle345(), SemiAxisOfProfileEllipse(), slopeOTo3Profile,
                -slopeOTo3Profile, FirstToFirst);
}

const TextLine Page1Lines[] = {
    {375, 300, "Построим проекции кривой,  расположенной на по-"},
    {360, 320, "верхности  сферы."},
};
const TextLine Page2Lines[] = {
    {370, 350, "Данная кривая составлена из дуг окружностей, кото-"},
    {355, 370, "рые проецируются в отрезки прямых или в эллипсы."},
    {371, 390, "Центры эллипсов и их полуоси можно найти"},
    {355, 410, "по фронтальной проекции кривой, заданной на"},
    {355, 430, "рисунке."},
};

const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .rule = {360, 345, ThinPen(DarkBlue)}};
MORLIN_PAGE("7.6", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.6", Page2);

}  // namespace

void Text7_6Page1() { PrintPage(Page1); }
void Text7_6Page2() { PrintPage(Page2); }

namespace {

void GivenCurveOnTheSphere() {
    Construct();
    SetCaption("    7.6   Достроить  проекции  кривой  на  сфере");
    GivenProjection();
    Select(ThinPen(DarkBlue));
    Front.Dots({Point1, Point2, Point3, Point4}, 3);
    ViewCentreLines();
    SelectTextColour(BlackText);
    PointNumberLabels({Point1FrontLabel, Point2FrontLabel, Point3FrontLabel, Point4FrontLabel});
    Text7_6Page1();
}

// The parallel through 2 and 3: its trace in the front, from each point out
// to the outline, and its link down to the plan (from the trace's right end).
Pt ParallelFrontLeft() { return {AxisX - RadiusOfParallel2, LevelOf2Y}; }
Pt ParallelFrontRight() { return {AxisX + RadiusOfParallel2, LevelOf2Y}; }
Pt ParallelPlanRight() { return {AxisX + RadiusOfParallel2, PlanCentreY}; }

void ParallelOfPoint2() {
    Sphere.Line(LinkPen, ParallelFrontRight(), ParallelPlanRight());
    Select(ThickPen(Red));
    Sphere.Line(Front.Stored(Point2), ParallelFrontRight());
    Sphere.Line(Front.Stored(Point3), ParallelFrontLeft());
    Sphere.Ellipse(SpherePlan, RadiusOfParallel2, RadiusOfParallel2);
    Select(ThinPen(DarkBlue));
    Front.Dots({Point2, Point3}, 3);
    Text7_6Page2();
}

void Points2And3InPlan() {
    Sphere.Ellipse(ErasePen, SpherePlan, RadiusOfParallel2, RadiusOfParallel2);
    Sphere.WhiteLine(ParallelFrontRight(), ParallelPlanRight());
    Select(LinkPen);
    LineBetweenViews(Front, Point2, Plan, Point2Behind);
    LineBetweenViews(Front, Point3, Plan, Point3Behind);
    Select(ThickPen(Red));
    Plan.Line(Point2Behind, Point2);
    Plan.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Plan.Stored(Point3), Plan.Stored(Point2));
    Plan.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Plan.Stored(Point2Behind), Plan.Stored(Point3Behind));
    Select(ThinPen(Red));
    Plan.Dots({Point2Behind, Point2, Point3Behind, Point3, Point1}, 3);
    Select(ThinPen(DarkBlue));
    Front.Dots({Point3, Point2}, 3);
    PointNumberLabels(
        {Point2PlanBehindLabel, Point2PlanLabel, Point3PlanBehindLabel, Point3PlanLabel, Point1PlanLabel});
}

void Points2And3Marked() {
    Sphere.Line(ErasePen, Front.Stored(Point2), ParallelFrontRight());
    Sphere.Line(ErasePen, Front.Stored(Point3), ParallelFrontLeft());
    Select(ThinPen(DarkBlue));
    Front.Dots({Point2, Point3}, 3);
}

void Point5OnTheEquator() {
    Select(LinkPen);
    Sphere.Line(Front.Stored(Point4), Plan.Stored(Point4));
    LineBetweenViews(Front, Point5, Plan, Point5Behind);
    Select(ThinPen(DarkBlue));
    Front.Dots({Point4, Point5}, 3);
    Select(ThinPen(Red));
    Plan.Dots({Point4, Point5Behind, Point5}, 3);
    PointNumberLabels({Point4PlanLabel, Point5FrontLabel, Point5PlanBehindLabel, Point5PlanLabel});
}

void CentreOfCircle345() {
    Front.Line(ThickPen(Red), Point3, EndE);
    LineBetweenViews(LinkPen, Front, CentreO, Plan, CentreO);
    Select(ThinPen(DarkBlue));
    Front.Dots({Point5, Point3}, 3);
    Front.Dots(ThinPen(Red), ColorBrush(Red), {CentreO}, 3);
    Plan.Dots({CentreO}, 3);
    PointNumberLabels({OFrontLabel, OPlanLabel});
}

void EllipseInPlan() {
    HorizontalEllipse(ThickPen(Red), DashedPen(Red));
    Plan.Dots(ThinPen(Red), ColorBrush(White), {Point5Behind, Point5, Point3Behind, Point3, Point4}, 3);
}

// The profile circle through 1 and 2, behind the sphere's outline.
void ProfileArcThrough1And2() {
    Profile.Arc(CentreInProfile, RadiusOfProfileArc(), RadiusOfProfileArc(), Profile.Stored(Point2),
                Profile.Stored(Point2Behind));
}

void Points1And2InProfile() {
    Select(LinkPen);
    LineBetweenViews(Front, Point2, Profile, Point2Behind);
    LineBetweenViews(Front, Point1, Profile, Point1);
    Select(DashedPen(Blue));
    ProfileArcThrough1And2();
    Select(ThinPen(Red));
    Profile.Dots({Point1, Point2Behind, Point2}, 3);
    Select(ThinPen(DarkBlue));
    Front.Dots({Point1, Point2}, 3);
    PointNumberLabels({Point1ProfileLabel, Point2ProfileBehindLabel, Point2ProfileLabel});
}

// The parallel through 2 in the profile: dashed from 2''' and 2'''1 to the
// outline in `toOutline`, and on from the outline to 3''' and 3'''1 in the
// given blue.
void ParallelToOutlineInProfile(Pen toOutline) {
    Select(toOutline);
    Profile.Line(Profile.Stored(Point2Behind), ParallelProfileLeft());
    Profile.Line(Profile.Stored(Point2), ParallelProfileRight());
}
void ParallelFromOutlineInProfile() {
    Profile.Line(ParallelProfileLeft(), Profile.Stored(Point3Behind));
    Profile.Line(ParallelProfileRight(), Profile.Stored(Point3));
}

void Point3InProfile() {
    LineBetweenViews(ThinPen(White), Front, Point2, Profile, Point2Behind);
    LineBetweenViews(Front, Point1, Profile, Point1);
    ParallelToOutlineInProfile(DashedPen(Blue));
    Select(ThickPen(DarkBlue));
    ParallelFromOutlineInProfile();
    PointLeaders();
    Select(ThinPen(Red));
    Profile.Dots({Point3Behind, Point3, Point2Behind, Point2}, 3);
    PointNumberLabels({Point3ProfileBehindLabel, Point3ProfileLabel});
}

void Point4AndCentreInProfile() {
    Select(LinkPen);
    LineBetweenViews(Front, CentreO, Profile, CentreO);
    LineBetweenViews(Front, Point4, Profile, Point4);
    Select(ThinPen(DarkBlue));
    Front.Dots({Point4}, 3);
    Select(ThinPen(Red));
    Profile.Dots({Point4}, 3);
    Select(ColorBrush(Red));
    Front.Dots({CentreO}, 3);
    Profile.Dots({CentreO}, 3);
    PointNumberLabels({OProfileLabel, Point4ProfileLabel});
}

void EllipseInProfile() {
    ProfileEllipse();
    Profile.Dots(ThinPen(Red), ColorBrush(White), {Point3Behind, Point3, Point4}, 3);
}

void Answer() {
    ClearScreen();
    ViewCentreLines();
    GivenProjection();
    Plan.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Plan.Stored(Point3), Plan.Stored(Point2));
    Plan.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Plan.Stored(Point2Behind), Plan.Stored(Point3Behind));
    Plan.Line(Point2Behind, Point2);
    ParallelFromOutlineInProfile();
    ProfileEllipse();
    HorizontalEllipse(ThickPen(DarkBlue), DashedPen(Blue));
    ProfileArcThrough1And2();
    ParallelToOutlineInProfile(DottedPen(Blue));
    PointLeaders();
    Front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, Point2, Point3, Point4, Point5}, 3);
    Plan.Dots({Point2Behind, Point2, Point3Behind, Point3, Point4, Point5Behind, Point5, Point1}, 3);
    Profile.Dots({Point1, Point2Behind, Point2, Point3Behind, Point3, Point4, Point5Behind, Point5}, 3);
    PointNumberLabels({Point1FrontLabel,   Point2FrontLabel,         Point3FrontLabel,
                       Point4FrontLabel,   Point5FrontLabel,         Point2PlanBehindLabel,
                       Point2PlanLabel,    Point3PlanBehindLabel,    Point3PlanLabel,
                       Point1PlanLabel,    Point4PlanLabel,          Point5PlanBehindLabel,
                       Point5PlanLabel,    Point1ProfileLabel,       Point2ProfileBehindLabel,
                       Point2ProfileLabel, Point3ProfileBehindLabel, Point3ProfileLabel,
                       Point4ProfileLabel, Point5ProfileBehindLabel, Point5ProfileLabel});
    Text7_6Page1();
    Text7_6Page2();
}

// clang-format off
constexpr StepRoutine Drawn[] = {
    GivenCurveOnTheSphere, ParallelOfPoint2, Points2And3InPlan, Points2And3Marked, Point5OnTheEquator, CentreOfCircle345, EllipseInPlan, Points1And2InProfile, Point3InProfile, Point4AndCentreInProfile, EllipseInProfile, Answer,
};
// clang-format on
// The drawing stands for six presses more.
constexpr auto Steps = StepsThenIdlePresses<6>(Drawn);

}  // namespace

void Illustration7_6() { RunStep(Steps); }

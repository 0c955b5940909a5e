// Illustration 7.6: completing the projections of a curve on a sphere.  The
// frontal projection 1''2''3''4'' stands for a closed curve of three circular
// arcs (in a profile plane, on a parallel and in a frontal-projecting plane);
// its horizontal and profile projections are built point by point with
// parallels, sections and connection lines, hidden parts dashed.  The
// construction is kept in design units and drawn through its view.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {


const View Sphere(DesignUnits);

constexpr double RadiusOfSphere = 125;
// The sphere's centres in the three views: its axis at AxisX in the front
// and the plan and at ProfileAxisX in the profile, its equator at EquatorY
// in the front and the profile, its centre at PlanCentreY in the plan.
constexpr double AxisX = 170, ProfileAxisX = 460, EquatorY = 142, PlanCentreY = 422;
constexpr Pt SphereFront = {AxisX, EquatorY}, SpherePlan = {AxisX, PlanCentreY},
             SphereProfile = {ProfileAxisX, EquatorY};
// The level of 2'' and 3'' in the front and the profile: the parallel
// through point 2.
constexpr double LevelOf2Y = 67;
// The points 1..5 and O in the three views; a "Behind" point is the twin
// behind the plane of symmetry.
Pt Point1Front, Point2Front, Point3Front, Point4Front, Point5Front, Point1Plan, Point2Plan, Point2PlanBehind,
    Point3Plan, Point3PlanBehind, Point4Plan, Point5Plan, Point5PlanBehind, Point1Profile, Point2Profile,
    Point2ProfileBehind, Point3Profile, Point3ProfileBehind, Point4Profile, Point5Profile, Point5ProfileBehind;
Pt EFront, OFront, OPlan, OProfile;
double RadiusOfParallel2, Slope34Front, SemiAxisOfPlanEllipse, RadiusOfCircle345, RadiusOfProfileArc,
    SemiAxisOfProfileEllipse;

struct Labelled {
    const Pt* p;
    double dx, dy;
    const char* text;
    double subDx, subDy;  // the subscript "1" of a twin, or NAN
};

void PointNumberLabels(std::initializer_list<Labelled> labels) {
    LabelFont(16, Times, Regular);
    for (const Labelled& l : labels) Sphere.Label(*l.p, l.dx, l.dy, l.text);
    ReleaseFont();
    LabelFont(13, Times, Regular);
    for (const Labelled& l : labels)
        if (!std::isnan(l.subDx)) Sphere.Label(*l.p, l.subDx, l.subDy, "1");
    ReleaseFont();
}

const Labelled Point1FrontLabel = {&Point1Front, -5, -22, "1''", NAN, 0},
               Point2FrontLabel = {&Point2Front, -19, -19, "2''", NAN, 0},
               Point3FrontLabel = {&Point3Front, -15, -17, "3''", NAN, 0},
               Point4FrontLabel = {&Point4Front, -22, -5, "4''", NAN, 0},
               Point5FrontLabel = {&Point5Front, -14, -17, "5''", NAN, 0};
const Labelled Point2PlanBehindLabel = {&Point2PlanBehind, 7, -8, "2'", 15, 0},
               Point2PlanLabel = {&Point2Plan, 7, -8, "2'", NAN, 0},
               Point3PlanBehindLabel = {&Point3PlanBehind, -5, 4, "3'", 2, 12},
               Point3PlanLabel = {&Point3Plan, -5, -19, "3'", NAN, 0},
               Point1PlanLabel = {&Point1Plan, 6, 3, "1'", NAN, 0}, Point4PlanLabel = {&Point4Plan, 6, 3, "4'", NAN, 0},
               Point5PlanBehindLabel = {&Point5PlanBehind, -18, -17, "5'", -11, -10},
               Point5PlanLabel = {&Point5Plan, -8, 4, "5'", NAN, 0};
const Labelled OFrontLabel = {&OFront, -16, -15, "O''", NAN, 0}, OPlanLabel = {&OPlan, -5, 3, "O'", NAN, 0};
const Labelled Point1ProfileLabel = {&Point1Profile, 5, 3, "1'''", NAN, 0},
               Point2ProfileBehindLabel = {&Point2ProfileBehind, 8, -5, "2'''", 17, 3},
               Point2ProfileLabel = {&Point2Profile, -23, -3, "2'''", NAN, 0},
               Point3ProfileBehindLabel = {&Point3ProfileBehind, -37, -40, "3'''", -28, -33},
               Point3ProfileLabel = {&Point3Profile, 25, -37, "3'''", NAN, 0},
               OProfileLabel = {&OProfile, 6, -8, "O'''", NAN, 0},
               Point4ProfileLabel = {&Point4Profile, 6, 2, "4'''", NAN, 0},
               Point5ProfileBehindLabel = {&Point5ProfileBehind, 5, -22, "5'''", 12, -15},
               Point5ProfileLabel = {&Point5Profile, -20, -16, "5'''", NAN, 0};

void ViewCentreLines() {
    Select(DashDotPen(Black));
    for (Pt centre : {SphereFront, SphereProfile, SpherePlan}) {
        Sphere.Line(Pt{centre.x - RadiusOfSphere - 10, centre.y}, Pt{centre.x + RadiusOfSphere + 15, centre.y});
        Sphere.Line(Pt{centre.x, centre.y - RadiusOfSphere - 10}, Pt{centre.x, centre.y + RadiusOfSphere + 10});
    }
}

void GivenProjection() {
    Select(ThickPen(DarkBlue));
    Sphere.Path({Point1Front, Point2Front, Point3Front, Point4Front});
    for (Pt centre : {SphereFront, SphereProfile, SpherePlan})
        Sphere.EllipseOutline(centre, RadiusOfSphere, RadiusOfSphere);
}

void PointLeaders() {
    Select(ThinPen(Black));
    Sphere.Path({Point3ProfileBehind, Pt{Point3ProfileBehind.x - 20, Point3ProfileBehind.y - 20},
                 Pt{Point3ProfileBehind.x - 40, Point3ProfileBehind.y - 20}});
    Sphere.Path({Point3Profile, Pt{Point3Profile.x + 20, Point3Profile.y - 20},
                 Pt{Point3Profile.x + 40, Point3Profile.y - 20}});
}

// The horizontal ellipse of circle 3-4: its visible arcs and, dashed, the
// part below the equator.
void HorizontalEllipse(Pen visible, Pen hidden) {
    const double slopeOTo3Plan = Slope(OPlan, Point3PlanBehind), slopeOTo5Plan = Slope(OPlan, Point5PlanBehind);
    Select(visible);
    Sphere.EllipseArc(OPlan, SemiAxisOfPlanEllipse, RadiusOfCircle345, slopeOTo3Plan, slopeOTo5Plan, FirstToFirst);
    Sphere.EllipseArc(OPlan, SemiAxisOfPlanEllipse, RadiusOfCircle345, -slopeOTo5Plan, -slopeOTo3Plan, SecondToSecond);
    Select(hidden);
    Sphere.EllipseArc(OPlan, SemiAxisOfPlanEllipse, RadiusOfCircle345, slopeOTo5Plan, -slopeOTo5Plan, FirstToSecond);
}

void ProfileEllipse() {
    const double slopeOTo3Profile = Slope(OProfile, Point3ProfileBehind);
    Select(ThickPen(DarkBlue));
    Sphere.EllipseArc(OProfile, RadiusOfCircle345, SemiAxisOfProfileEllipse, slopeOTo3Profile, -slopeOTo3Profile,
                      FirstToFirst);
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
    SetCaption("    7.6   Достроить  проекции  кривой  на  сфере");
    Point1Front = {AxisX + 0.5 * RadiusOfSphere,
                   EquatorY - std::sqrt(RadiusOfSphere * RadiusOfSphere - 0.25 * RadiusOfSphere * RadiusOfSphere)};
    Point2Front = {232.5, EquatorY - 0.6 * RadiusOfSphere};
    Point3Front = {AxisX - 0.35 * RadiusOfSphere, Point2Front.y};
    Point4Front = {AxisX - std::sqrt(RadiusOfSphere * RadiusOfSphere - 0.55 * 0.55 * RadiusOfSphere * RadiusOfSphere),
                   EquatorY + 0.55 * RadiusOfSphere};
    GivenProjection();
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point1Front, Point2Front, Point3Front, Point4Front}, 3);
    ViewCentreLines();
    SelectTextColour(BlackText);
    PointNumberLabels({Point1FrontLabel, Point2FrontLabel, Point3FrontLabel, Point4FrontLabel});
    Text7_6Page1();
}

void ParallelOfPoint2() {
    RadiusOfParallel2 = std::sqrt(RadiusOfSphere * RadiusOfSphere - (EquatorY - LevelOf2Y) * (EquatorY - LevelOf2Y));
    Select(LinkPen);
    Sphere.Line(Pt{AxisX + RadiusOfParallel2, LevelOf2Y}, Pt{AxisX + RadiusOfParallel2, PlanCentreY});
    Select(ThickPen(Red));
    Sphere.Line(Point2Front, Pt{AxisX + RadiusOfParallel2, LevelOf2Y});
    Sphere.Line(Point3Front, Pt{AxisX - RadiusOfParallel2, LevelOf2Y});
    Sphere.EllipseOutline(SpherePlan, RadiusOfParallel2, RadiusOfParallel2);
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point2Front}, 3);
    Sphere.Dots({Point3Front}, 3);
    Text7_6Page2();
}

void Points2And3InPlan() {
    const double d2 = std::sqrt(RadiusOfParallel2 * RadiusOfParallel2 -
                                (AxisX - Point2Front.x) * (AxisX - Point2Front.x));
    const double d3 = std::sqrt(RadiusOfParallel2 * RadiusOfParallel2 -
                                (AxisX - Point3Front.x) * (AxisX - Point3Front.x));
    Point2PlanBehind = {Point2Front.x, PlanCentreY - d2};
    Point2Plan = {Point2Front.x, PlanCentreY + d2};
    Point3PlanBehind = {Point3Front.x, PlanCentreY - d3};
    Point3Plan = {Point3Front.x, PlanCentreY + d3};
    Point1Plan = {Point2Front.x, PlanCentreY};
    Select(ThickPen(White));
    Sphere.EllipseOutline(SpherePlan, RadiusOfParallel2, RadiusOfParallel2);
    Select(ThinPen(White));
    Sphere.Line(Pt{AxisX + RadiusOfParallel2, LevelOf2Y}, Pt{AxisX + RadiusOfParallel2, PlanCentreY});
    Select(LinkPen);
    Sphere.Line(Point2Front, Point2PlanBehind);
    Sphere.Line(Point3Front, Point3PlanBehind);
    Select(ThickPen(Red));
    Sphere.Line(Point2PlanBehind, Point2Plan);
    Sphere.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Point3Plan, Point2Plan);
    Sphere.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Point2PlanBehind, Point3PlanBehind);
    Select(ThinPen(Red));
    Sphere.Dots({Point2PlanBehind, Point2Plan, Point3PlanBehind, Point3Plan, Point1Plan}, 3);
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point3Front}, 3);
    Sphere.Dots({Point2Front}, 3);
    PointNumberLabels(
        {Point2PlanBehindLabel, Point2PlanLabel, Point3PlanBehindLabel, Point3PlanLabel, Point1PlanLabel});
}

void Points2And3Marked() {
    Select(ThickPen(White));
    Sphere.Line(Point2Front, Pt{AxisX + RadiusOfParallel2, LevelOf2Y});
    Sphere.Line(Point3Front, Pt{AxisX - RadiusOfParallel2, LevelOf2Y});
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point2Front}, 3);
    Sphere.Dots({Point3Front}, 3);
}

void Point5OnTheEquator() {
    Slope34Front = (Point3Front.y - Point4Front.y) / (Point3Front.x - Point4Front.x);
    Point5Front = {Point4Front.x + (EquatorY - Point4Front.y) / Slope34Front, EquatorY};
    const double d5 = std::sqrt(RadiusOfSphere * RadiusOfSphere - (AxisX - Point5Front.x) * (AxisX - Point5Front.x));
    Point5PlanBehind = {Point5Front.x, PlanCentreY - d5};
    Point5Plan = {Point5Front.x, PlanCentreY + d5};
    Point4Plan = {Point4Front.x, PlanCentreY};
    Select(LinkPen);
    Sphere.Line(Point4Front, Point4Plan);
    Sphere.Line(Point5Front, Point5PlanBehind);
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point4Front}, 3);
    Sphere.Dots({Point5Front}, 3);
    Select(ThinPen(Red));
    Sphere.Dots({Point4Plan, Point5PlanBehind, Point5Plan}, 3);
    PointNumberLabels({Point4PlanLabel, Point5FrontLabel, Point5PlanBehindLabel, Point5PlanLabel});
}

void CentreOfCircle345() {
    const Crossings eCrossings = IntersectLineCircle(SphereFront, RadiusOfSphere, Point4Front, Slope34Front);
    EFront = {eCrossings.b.x, eCrossings.b.y};
    OFront = {(Point4Front.x + EFront.x) / 2, (Point4Front.y + EFront.y) / 2};
    OPlan = {OFront.x, PlanCentreY};
    Select(ThickPen(Red));
    Sphere.Line(Point3Front, EFront);
    Select(LinkPen);
    Sphere.Line(OFront, OPlan);
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point5Front}, 3);
    Sphere.Dots({Point3Front}, 3);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Sphere.Dots({OFront}, 3);
    Sphere.Dots({OPlan}, 3);
    PointNumberLabels({OFrontLabel, OPlanLabel});
}

void EllipseInPlan() {
    SemiAxisOfPlanEllipse = OFront.x - Point4Front.x;
    RadiusOfCircle345 = std::hypot(Point4Front.x - OFront.x, Point4Front.y - OFront.y);
    HorizontalEllipse(ThickPen(Red), DashedPen(Red));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Sphere.Dots({Point5PlanBehind, Point5Plan, Point3PlanBehind, Point3Plan, Point4Plan}, 3);
}

void Points1And2InProfile() {
    RadiusOfProfileArc = EquatorY - Point1Front.y;
    const double d = std::sqrt(RadiusOfProfileArc * RadiusOfProfileArc -
                               (LevelOf2Y - EquatorY) * (LevelOf2Y - EquatorY));
    Point2ProfileBehind = {ProfileAxisX - d, LevelOf2Y};
    Point2Profile = {ProfileAxisX + d, LevelOf2Y};
    Point1Profile = {ProfileAxisX, Point1Front.y};
    Select(LinkPen);
    Sphere.Line(Point2Front, Point2ProfileBehind);
    Sphere.Line(Point1Front, Point1Profile);
    Select(DashedPen(Blue));
    Sphere.Arc(SphereProfile, RadiusOfProfileArc, RadiusOfProfileArc, Point2Profile, Point2ProfileBehind);
    Select(ThinPen(Red));
    Sphere.Dots({Point1Profile, Point2ProfileBehind, Point2Profile}, 3);
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point1Front}, 3);
    Sphere.Dots({Point2Front}, 3);
    PointNumberLabels({Point1ProfileLabel, Point2ProfileBehindLabel, Point2ProfileLabel});
}

void Point3InProfile() {
    Select(ThinPen(White));
    Sphere.Line(Point2Front, Point2ProfileBehind);
    Sphere.Line(Point1Front, Point1Profile);
    Point3ProfileBehind = {ProfileAxisX - (PlanCentreY - Point3PlanBehind.y), LevelOf2Y};
    Point3Profile = {ProfileAxisX + (PlanCentreY - Point3PlanBehind.y), LevelOf2Y};
    Select(DashedPen(Blue));
    Sphere.Line(Point2ProfileBehind, Pt{ProfileAxisX - RadiusOfParallel2, LevelOf2Y});
    Sphere.Line(Point2Profile, Pt{ProfileAxisX + RadiusOfParallel2, LevelOf2Y});
    Select(ThickPen(DarkBlue));
    Sphere.Line(Pt{ProfileAxisX - RadiusOfParallel2, LevelOf2Y}, Point3ProfileBehind);
    Sphere.Line(Pt{ProfileAxisX + RadiusOfParallel2, LevelOf2Y}, Point3Profile);
    PointLeaders();
    Select(ThinPen(Red));
    Sphere.Dots({Point3ProfileBehind, Point3Profile, Point2ProfileBehind, Point2Profile}, 3);
    PointNumberLabels({Point3ProfileBehindLabel, Point3ProfileLabel});
}

void Point4AndCentreInProfile() {
    OProfile = {ProfileAxisX, OFront.y};
    Point4Profile = {ProfileAxisX, Point4Front.y};
    Select(LinkPen);
    Sphere.Line(OFront, OProfile);
    Sphere.Line(Point4Front, Point4Profile);
    Select(ThinPen(DarkBlue));
    Sphere.Dots({Point4Front}, 3);
    Select(ThinPen(Red));
    Sphere.Dots({Point4Profile}, 3);
    Select(ColorBrush(Red));
    Sphere.Dots({OFront}, 3);
    Sphere.Dots({OProfile}, 3);
    PointNumberLabels({OProfileLabel, Point4ProfileLabel});
}

void EllipseInProfile() {
    SemiAxisOfProfileEllipse = Point4Front.y - OFront.y;
    ProfileEllipse();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Sphere.Dots({Point3ProfileBehind, Point3Profile, Point4Profile}, 3);
}

void Answer() {
    Point5ProfileBehind = {ProfileAxisX - (PlanCentreY - Point5PlanBehind.y), EquatorY};
    Point5Profile = {ProfileAxisX + (PlanCentreY - Point5PlanBehind.y), EquatorY};
    ClearScreen();
    ViewCentreLines();
    GivenProjection();
    Sphere.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Point3Plan, Point2Plan);
    Sphere.Arc(SpherePlan, RadiusOfParallel2, RadiusOfParallel2, Point2PlanBehind, Point3PlanBehind);
    Sphere.Line(Point2PlanBehind, Point2Plan);
    Sphere.Line(Pt{ProfileAxisX - RadiusOfParallel2, LevelOf2Y}, Point3ProfileBehind);
    Sphere.Line(Pt{ProfileAxisX + RadiusOfParallel2, LevelOf2Y}, Point3Profile);
    ProfileEllipse();
    HorizontalEllipse(ThickPen(DarkBlue), DashedPen(Blue));
    Sphere.Arc(SphereProfile, RadiusOfProfileArc, RadiusOfProfileArc, Point2Profile, Point2ProfileBehind);
    Select(DottedPen(Blue));
    Sphere.Line(Point2ProfileBehind, Pt{ProfileAxisX - RadiusOfParallel2, LevelOf2Y});
    Sphere.Line(Point2Profile, Pt{ProfileAxisX + RadiusOfParallel2, LevelOf2Y});
    PointLeaders();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Sphere.Dots(
        {Point1Front,   Point2Front,         Point3Front,         Point4Front,   Point5Front,         Point2PlanBehind,
         Point2Plan,    Point3PlanBehind,    Point3Plan,          Point4Plan,    Point5PlanBehind,    Point5Plan,
         Point1Plan,    Point1Profile,       Point2ProfileBehind, Point2Profile, Point3ProfileBehind, Point3Profile,
         Point4Profile, Point5ProfileBehind, Point5Profile},
        3);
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
const StepRoutine Steps[] = {
    GivenCurveOnTheSphere, ParallelOfPoint2, Points2And3InPlan, Points2And3Marked, Point5OnTheEquator, CentreOfCircle345, EllipseInPlan, Points1And2InProfile, Point3InProfile, Point4AndCentreInProfile, EllipseInProfile, Answer, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration7_6() { RunStep(Steps); }

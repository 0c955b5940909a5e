// Illustration 2.17, the steps from UprightCylinder to PlansOfB: cylinders.
// An upright cylinder in three views beside a shaded picture of it, and a
// point A of its surface found through the generator through A; a cylinder
// whose axis is an inclined frontal line, with a visible point A and a
// point B on its hidden lower half.
#include "chapters/ch02/illustration2_17.h"

#include <cmath>

namespace sphere_cylinder_cone {

namespace {

// The upright cylinder in design units: the centre of its base (its x and
// y the top view's circle, its z the base's level in the front view), and the point
// A with the two places of A' (A in front of the axis, ABehind behind it);
// the front and profile views' rectangles and the profile view's axis.
namespace UprightScene {
enum : int { BaseCentre, A, ABehind, PointCount };
PointTable<PointCount> P{{110, 377, 250}, {65, 0, 160}, {65, 0, 160}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double Radius = 77, TopZ = 50, ProfileAxisX = 304;
// A's distance in front of and behind the axis, found with its generator.
double ADepth() { return HalfChordAt(Radius, P[A].x - P[BaseCentre].x); }
// A' by the generator through A'': on the base's circle, in front of the
// axis and behind it.
void Construct() {
    const double depth = ADepth();
    P[A].y = P[BaseCentre].y + depth;
    P[ABehind].y = P[BaseCentre].y - depth;
}
}  // namespace UprightScene

// The inclined cylinder in design units: the corners of its front view
// (the lower base from Corner1 to Corner2, the upper from Corner3 to
// Corner4), the bases' centres, and A'' and B'' with the lower and upper
// ends of their generators (x, z the front view; y the top view, the
// generator's ends in front of the axis); the same ends behind the axis in
// the top view, and A' and B' behind it.
namespace InclinedScene {
enum : int {
    Corner1,
    Corner2,
    Corner3,
    Corner4,
    LowerCentre,
    UpperCentre,
    A,
    AOnLowerBase,
    AOnUpperBase,
    ABehind,
    AOnLowerBaseBehind,
    AOnUpperBaseBehind,
    B,
    BOnLowerBase,
    BOnUpperBase,
    BBehind,
    BOnLowerBaseBehind,
    BOnUpperBaseBehind,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis of the two views.
constexpr double AxisY = 310;
// The ends of the lower base's front view, the given corners 1 and 2; the
// upper base's front view from Corner3, AxisRun to the right of corner 2
// along the cylinder's axis; the bases' top views BasesBelowAxis further
// below the axis than their semi-axis in depth.  The points A'' and B''
// given on the front view.
constexpr Pt Corner1At{60, 190}, Corner2At{160, 310};
constexpr double AxisRun = 210, BasesBelowAxis = 70;
constexpr Pt AFront{180, 135}, BFront{250, 220};
// The slope of the cylinder's axis in the front view (perpendicular to the
// base's front view) and the semi-axes of its bases' top views: across, half
// the base's front view's width; in depth, the base's radius, half the
// length of its front view.
double AxisSlope() { return front.Slope(Corner1, Corner2); }
double BaseAxisX() { return P[LowerCentre].x - P[Corner1].x; }
const double BaseAxisY = 0.5 * std::sqrt((Corner2At.x - Corner1At.x) * (Corner2At.x - Corner1At.x) +
                                         (Corner2At.y - Corner1At.y) * (Corner2At.y - Corner1At.y));


// The top view of the point of the lower base at x: in front (sign +1) or
// behind (-1).
double LowerBaseY(double x, int sign) {
    const double d = x - P[LowerCentre].x, across = BaseAxisX();
    return P[LowerCentre].y + sign * BaseAxisY * std::sqrt(across * across - d * d) / across;
}

// The generator through entry p in the front view: its ends on the lower
// and the upper base; and the top views of the generator in front of the
// axis and behind it, ends and the point alike.
void CylinderGenerator(int p, int lower, int upper, int pBehind, int lowerBehind, int upperBehind) {
    const double axisSlope = AxisSlope();
    front.Meet(lower, p, -1 / axisSlope, Corner1, axisSlope);
    front.Meet(upper, p, -1 / axisSlope, Corner3, axisSlope);
    P[lower].y = P[upper].y = LowerBaseY(P[lower].x, 1);
    P[lowerBehind].y = P[upperBehind].y = LowerBaseY(P[lower].x, -1);
    P[lowerBehind].x = P[lower].x;
    P[upperBehind].x = P[upper].x;
    P[pBehind].x = P[p].x;
    P[p].y = P[lower].y;
    P[pBehind].y = P[lowerBehind].y;
}

// The cylinder's front view and bases, and A and B with their generators
// and top views.
void Construct() {
    front.Set(Corner1, Corner1At.x, Corner1At.y);
    front.Set(Corner2, Corner2At.x, Corner2At.y);
    const double axisSlope = AxisSlope();
    front.Set(Corner3, P[Corner2].x + AxisRun, P[Corner2].z - AxisRun / axisSlope);
    front.Meet(Corner4, Corner1, -1 / axisSlope, Corner3, axisSlope);
    front.Midpoint(LowerCentre, Corner1, Corner2);
    front.Midpoint(UpperCentre, Corner3, Corner4);
    P[LowerCentre].y = P[UpperCentre].y = AxisY + BaseAxisY + BasesBelowAxis;
    front.Set(A, AFront);
    CylinderGenerator(A, AOnLowerBase, AOnUpperBase, ABehind, AOnLowerBaseBehind, AOnUpperBaseBehind);
    front.Set(B, BFront);
    CylinderGenerator(B, BOnLowerBase, BOnUpperBase, BBehind, BOnLowerBaseBehind, BOnUpperBaseBehind);
}
}  // namespace InclinedScene

}  // namespace

// ------------------------------------------------------------ upright
void UprightCylinder() {
    using namespace UprightScene;
    Construct();
    ClearScreen();
    plan.Circle(OutlinePen, plan.Stored(BaseCentre), Radius);
    front.Rectangle(OutlinePen, ColorBrush(White), Pt{P[BaseCentre].x - Radius, P[BaseCentre].z},
                    Pt{P[BaseCentre].x + Radius, TopZ});
    front.Rectangle(OutlinePen, ColorBrush(White), Pt{ProfileAxisX - Radius, P[BaseCentre].z},
                    Pt{ProfileAxisX + Radius, TopZ});
    plan.Line(CentrePen, Pt{23, 377}, Pt{197, 377});
    plan.Line(CentrePen, Pt{110, 290}, Pt{110, 464});
    front.Line(CentrePen, Pt{110, 260}, Pt{110, 40});
    front.Line(CentrePen, Pt{ProfileAxisX, 260}, Pt{ProfileAxisX, 40});
    ShadeLitDisk(Pt{650, 140}, 58.5, 190, 1, 1, 245, 255, 255);
    Text2_17Page5();
}

void FrontOfAOnCylinder() {
    using namespace UprightScene;
    WhiteToBottomRight(375, 268);
    front.Dot(A, Red);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A, 6, -22, "A''"}});
    Text2_17Page6(MissingProjectionsOfA);
}

void GeneratorThroughAPage() {
    using namespace UprightScene;
    front.Line(OutlinePen, Pt{P[A].x, TopZ}, Pt{P[A].x, P[BaseCentre].z});
    front.Dot(A, Red);
    Text2_17Page6(ByGeneratorThroughA);
}

void PlansOfA() {
    using namespace UprightScene;
    plan.Line(ThickLinkPen, Pt{P[A].x, P[BaseCentre].z}, plan.Stored(A));
    plan.Dots(PointPen, PointBrush, {A, ABehind});
    plan.LabelBar(ABehind, -19, -5, -16);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{A, -20, 2, "A'"}, {ABehind, -20, -15, "A'"}});
}

void ProfileLink() {
    using namespace UprightScene;
    plan.Path(ThickLinkPen, {Pt{197, 377}, Pt{ProfileAxisX, 377}, Pt{ProfileAxisX, 260}});
    plan.Line(ConstantPen, Pt{227, 300}, Pt{381, 454});
}

void ProfileLinksOfA() {
    using namespace UprightScene;
    const double depth = ADepth(), back = ProfileAxisX - depth, ahead = ProfileAxisX + depth;
    plan.Path(ThickLinkPen, {plan.Stored(ABehind), Pt{back, P[ABehind].y}, Pt{back, P[BaseCentre].z}});
    plan.Path(ThickLinkPen, {plan.Stored(A), Pt{ahead, P[A].y}, Pt{ahead, P[BaseCentre].z}});
    front.Line(OutlinePen, Pt{back, P[BaseCentre].z}, Pt{back, TopZ});
    front.Line(OutlinePen, Pt{ahead, P[BaseCentre].z}, Pt{ahead, TopZ});
    plan.Dots(PointPen, PointBrush, {A, ABehind});
    Text2_17Page6(CompetingInProfile);
}

void ProfilesOfA() {
    using namespace UprightScene;
    const double depth = ADepth(), back = ProfileAxisX - depth, ahead = ProfileAxisX + depth;
    front.Line(ThickLinkPen, front.Stored(A), Pt{ahead, P[A].z});
    front.Dots(PointPen, PointBrush, {front.Stored(A), Pt{back, P[A].z}, Pt{ahead, P[A].z}});
    front.LabelBar(Pt{back, P[A].z}, 6, 29, -23);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{Pt{ahead, P[A].z}, -26, -22, "A'''"}, {Pt{back, P[A].z}, 6, -22, "A'''"}});
}

// ------------------------------------------------------------ inclined
void InclinedSetUp() {
    using namespace InclinedScene;
    ClearScreen();
    Construct();
    const double axisSlope = AxisSlope();

    front.Path(OutlinePen, {Corner1, Corner2, Corner3, Corner4, Corner1});
    const Pt lowerCentre = plan.Stored(LowerCentre);
    const double baseAxisX = BaseAxisX();
    Select(OutlinePen);
    plan.Arc(lowerCentre, baseAxisX, BaseAxisY, -UprightSlope, UprightSlope, FirstToSecond);
    plan.Ellipse(OutlinePen, plan.Stored(UpperCentre), baseAxisX, BaseAxisY);
    plan.Line(OutlinePen, Pt{P[LowerCentre].x, P[LowerCentre].y - BaseAxisY},
              Pt{P[UpperCentre].x, P[LowerCentre].y - BaseAxisY});
    plan.Line(OutlinePen, Pt{P[LowerCentre].x, P[LowerCentre].y + BaseAxisY},
              Pt{P[UpperCentre].x, P[LowerCentre].y + BaseAxisY});
    Select(HiddenPen);
    plan.Arc(lowerCentre, baseAxisX, BaseAxisY, -UprightSlope, UprightSlope, SecondToFirst);
    plan.Line(CentrePen, Pt{P[Corner1].x - 10, P[LowerCentre].y}, Pt{P[Corner3].x + 10, P[LowerCentre].y});
    front.Line(CentrePen, Pt{P[LowerCentre].x - 10, P[LowerCentre].z + 10 / axisSlope},
               Pt{P[UpperCentre].x + 10, P[UpperCentre].z - 10 / axisSlope});
    for (int k : {LowerCentre, UpperCentre})
        plan.Line(CentrePen, Pt{P[k].x, P[k].y - BaseAxisY - 10}, Pt{P[k].x, P[k].y + BaseAxisY});
    Text2_17Page7();
}

namespace {
// A point of the inclined cylinder and its generator, as the steps find
// it: the point and its top view behind the axis, the generator's ends on
// the lower and upper bases (in front of the axis and behind it), the pen
// of the generator's top views (A's visible, B's on the hidden lower
// half); the point's name in the front, the names of the generator's lower
// end (its front, its plan in front and behind) and the bar over the name
// behind (its ends' and its height's offsets), the point's two names in
// the plan and the bar over the one behind.
struct BarOffsets {
    double dx1, dx2, dy;
};
struct PointOnInclinedCylinder {
    int point, behind, lower, upper, lowerBehind, upperBehind;
    Pen generatorPen;
    TableLabel nameInFront, footInFront, footInPlan, footBehind;
    BarOffsets footBar;
    TableLabel nameInPlan, nameBehind;
    BarOffsets nameBar;
};
using namespace InclinedScene;
const PointOnInclinedCylinder OnCylinderA = {A,
                                             ABehind,
                                             AOnLowerBase,
                                             AOnUpperBase,
                                             AOnLowerBaseBehind,
                                             AOnUpperBaseBehind,
                                             OutlinePen,
                                             {A, -6, -25, "A''"},
                                             {AOnLowerBase, -4, -22, "1''"},
                                             {AOnLowerBase, -5, 6, "1'"},
                                             {AOnLowerBaseBehind, -16, -17, "1'"},
                                             {-17, -5, -18},
                                             {A, 6, -21, "A'"},
                                             {ABehind, 6, 4, "A'"},
                                             {5, 22, 5}};
const PointOnInclinedCylinder OnCylinderB = {B,
                                             BBehind,
                                             BOnLowerBase,
                                             BOnUpperBase,
                                             BOnLowerBaseBehind,
                                             BOnUpperBaseBehind,
                                             HiddenPen,
                                             {B, -6, -25, "B''"},
                                             {BOnLowerBase, -4, -23, "2''"},
                                             {BOnLowerBase, -16, -11, "2'"},
                                             {BOnLowerBaseBehind, -17, -7, "2'"},
                                             {-17, -7, -7},
                                             {B, -19, -20, "B'"},
                                             {BBehind, -20, 4, "B'"},
                                             {-20, -6, 5}};

void FrontOfPoint(const PointOnInclinedCylinder& c) {
    front.Dot(c.point, Red);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {c.nameInFront});
}

void GeneratorInFront(const PointOnInclinedCylinder& c) {
    front.Line(OutlinePen, c.lower, c.upper);
    front.Dot(c.point, Red);
}

void GeneratorFootInPlan(const PointOnInclinedCylinder& c) {
    TwoViewLink(ThickLinkPen, front, plan, c.lower);
    front.Dots(OpenDotPen, OpenDotBrush, {c.lower});
    plan.Dots(OpenDotPen, OpenDotBrush, {c.lower, c.lowerBehind});
    plan.LabelBar(c.lowerBehind, c.footBar.dx1, c.footBar.dx2, c.footBar.dy);
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, {c.footInFront});
    plan.Labels(16, Times, Regular, {c.footInPlan, c.footBehind});
}

void GeneratorPlans(const PointOnInclinedCylinder& c) {
    plan.Line(c.generatorPen, c.lower, c.upper);
    plan.Line(c.generatorPen, c.lowerBehind, c.upperBehind);
    plan.Dots(OpenDotPen, OpenDotBrush, {c.lower, c.lowerBehind});
}

// The link from the point's front to its top view in front of the axis,
// the red marks of it and of both its top views, and their names.
void PlansOfPoint(const PointOnInclinedCylinder& c) {
    TwoViewLink(ThickLinkPen, front, plan, c.point);
    front.Dot(c.point, Red);
    plan.Dots(PointPen, PointBrush, {c.point, c.behind});
    plan.LabelBar(c.behind, c.nameBar.dx1, c.nameBar.dx2, c.nameBar.dy);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {c.nameInPlan, c.nameBehind});
}
}  // namespace

void FrontOfAOnInclinedCylinder() { FrontOfPoint(OnCylinderA); }
void GeneratorThroughAInFront() { GeneratorInFront(OnCylinderA); }
void GeneratorEndsInPlan() { GeneratorFootInPlan(OnCylinderA); }
void GeneratorsInPlan() { GeneratorPlans(OnCylinderA); }
void PlansOfAOnInclinedCylinder() { PlansOfPoint(OnCylinderA); }
void FrontOfB() { FrontOfPoint(OnCylinderB); }
void GeneratorThroughBInFront() { GeneratorInFront(OnCylinderB); }
void GeneratorEndsOfBInPlan() { GeneratorFootInPlan(OnCylinderB); }
void HiddenGeneratorsInPlan() { GeneratorPlans(OnCylinderB); }
void PlansOfB() { PlansOfPoint(OnCylinderB); }

}  // namespace sphere_cylinder_cone

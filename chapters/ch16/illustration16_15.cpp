// Illustration 16.15: the shadows of a composite solid of revolution (from
// the top a ball, a cylindrical neck, a truncated cone widening downwards
// and an inverted cone) in one frontal view with half-plans, the light
// along the standard ray.  Steps 0-16 build the own shadows of the parts on
// the whole solid, steps 17-23 the ball's shadow on the cylinder and steps
// 24-32 the cylinder's shadow on the truncated cone, each in an enlarged
// view; step 33 shows the whole solid with all its shadows.  Steps 19-20
// run five times and 26-29 three times: the picture ends after 50 presses.
//
// A half-plan is the lower half of a horizontal circle turned into the
// drawing about its level: a point d in front of the axis lies d below that
// level, and the plan of a ray runs up to the right at 45 degrees.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>

#include "kit/checked.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace solid_of_revolution {
PointTable<PointCount> P;
}  // namespace solid_of_revolution
using namespace solid_of_revolution;

namespace {

const View d(DesignUnitsOnPixels, P, Projection::Plan);
// The samples' free points, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);

// The composite solid laid out in design units for scale s and ball centre
// (x0, y0), with its shadow outlines and the ball's own-shadow ellipse; the
// solid of the last layout drawn with all its own shadows.
void LayoutSolid(double s, double x0, double y0);
void DrawSolid();

// The ball's own-shadow line as the layout finds it: the 1001 points of
// its ellipse (design units, each drawn at its whole device pixel), from
// the upper right end of its major axis through the front half to the
// lower left end and back.
std::array<Pt, 1001> BallOwnShadowLine;
// The own-shadow triangle of the inverted cone and quadrilateral of the
// truncated one, set by the layout.
std::array<Pt, 3> InvertedConeOwnShadow;
std::array<Pt, 4> TruncatedConeOwnShadow;
// The two cast-shadow polylines (design units, drawn at the whole pixels of
// their scaled points): the ball's shadow on the cylinder (BuildBallShadow)
// and the cylinder's on the truncated cone, one point a pass (steps 26-29)
// and the ends the steps after them add.
std::array<Pt, 28> BallShadowOnNeck;
CheckedArray<Pt, 6> NeckShadowOnCone;

// Pens and brushes of the palette (OutlinePen, ColorBrush(Red) and ColorBrush(White) are
// the chapter's).
constexpr Brush ShadowBrush = MidGreyBrush;

// The pass counter of the two repeated stretches (steps 19-20, 26-29).
int Pass = 0;

// ------------------------------------------------------- the layout
// The x of the solid's axis, through the ball's centre.
double AxisX() { return P[BallCentre].x; }
// The radii of the ball, of the neck and of the cones' common base, and the
// slope of the truncated cone's left generator, set by the layout; the
// radius of the cone's parallel at the current sample and the step between
// samples of the cylinder's shadow on the cone (design units).
double BallRadius, NeckRadius, BaseRadius, TruncatedGeneratorSlope;
double ConeParallelRadius, SampleStep;


// The point on the upright through entry i at the level of entry `level`.
Pt Plumb(int i, int level) { return {P[i].x, P[level].y}; }

// A half-plan circle: the lower half of the circle of radius rho (design
// units) centred half a unit right of the axis's whole pixel at the level
// of entry `level`.
void HalfPlan(double rho, int level) {
    d.EllipseArc({Plumb(BallCentre, level), 0.5, 0}, rho, rho, 0, 0, SecondToFirst);
}

// The own-shadow generators of the cylinder and the two cones.
void OwnShadowGenerators() {
    Select(ThinPen(DarkBlue));
    d.Line(Plumb(NeckShadowPlan, NeckFootRight), Plumb(NeckShadowPlan, NeckTopLeft));
    d.Line(Plumb(TruncatedContact, BaseLeft), Plumb(TruncatedShadowFoot, NeckFootRight));
    d.Line(Plumb(InvertedContact, BaseLeft), Plumb(BallCentre, BaseRight));
}

// The cones' outline: the truncated cone from the neck's foot down to the
// common base and back up, then the inverted cone down to its apex.
void ConesOutline() {
    d.Path(
        {Plumb(NeckTopLeft, NeckFootRight), d.Stored(BaseLeft), Plumb(BaseRight, BaseLeft), d.Stored(NeckFootRight)});
    d.Path({d.Stored(BaseLeft), Plumb(BallCentre, BaseRight), Plumb(BaseRight, BaseLeft)});
}

// The axis and the ball's horizontal centre line, dash-dot.
void AxisAndBallCentreLine() {
    Select(DashDotPen(Black));
    // Each 10 units beyond the ball's pixel-placed outline and the base.
    d.Line({d.Stored(BallCentre), 0, -BallRadius - 10}, {Plumb(BallCentre, BaseRight), 0, 10});
    d.Line({BallCentre, -BallRadius - 10, 0}, {BallCentre, BallRadius + 10, 0});
}

// The outline view of steps 0 and 15: the whole circle of the ball, hidden
// inside the neck by the neck's white rectangle, the cones, the own-shadow
// lines (step 15 only) and the centre lines.
void OutlineView(bool ownShadows) {
    Select(OutlinePen);
    d.Circle(BallCentre, BallRadius);
    d.Rectangle(d.Stored(NeckTopLeft), d.Stored(NeckFootRight));
    ConesOutline();
    if (ownShadows) {
        Select(ThinPen(DarkBlue));
        d.Line(Plumb(NeckShadowPlan, NeckFootRight), Plumb(NeckShadowPlan, NeckTopLeft));
        d.PointPath(BallOwnShadowLine.data(), 372);
        d.Line(Plumb(TruncatedContact, BaseLeft), Plumb(TruncatedShadowFoot, NeckFootRight));
        d.Line(Plumb(InvertedContact, BaseLeft), Plumb(BallCentre, BaseRight));
    }
    AxisAndBallCentreLine();
}

// ------------------------------------------- the ball's shadow on the cylinder
// Point M of the ball's own-shadow line (ellipse point 304 + c / 2), the
// parallel through it, its plan M' and the plan and the frontal view of its
// shadow M* on the cylinder; the parallel's radius and its ends in the
// front view.  Design units.
struct BallSample {
    Pt m, mPlan, starPlan, star;
    double parallelRadius;
    Pt parallelLeft, parallelRight;
};
BallSample SampleBall(int c) {
    const int k = 304 + c / 2;
    const double mx = BallOwnShadowLine[k].x;
    const double my = BallOwnShadowLine[k].y;
    const double axisX = AxisX();
    const double r = ClampedRoot(BallRadius * BallRadius - (P[BallCentre].y - my) * (P[BallCentre].y - my));
    const double left = axisX - r;
    const double right = 2 * axisX - left;
    const double planY = P[NeckFootRight].y + ClampedRoot(r * r - (axisX - mx) * (axisX - mx)) - 1;
    const Crossings starCrossings = IntersectLineCircle({axisX, P[NeckFootRight].y}, NeckRadius, {mx, planY}, -1);
    const double starX = starCrossings.a.x;
    const double starPlanY = starCrossings.a.y - 2;
    const double starY = starX - mx + my;
    return {{mx, my}, {mx, planY}, {starX, starPlanY}, {starX, starY}, r, {left, my}, {right, my}};
}

// The 28 points of the ball's shadow polyline: the start on the cylinder's
// own-shadow generator, the shadows of ellipse points 305-330, and a corner
// on the cylinder's top edge 5 units right of that generator.
void BuildBallShadow() {
    for (int c = 2; c <= 52; c += 2) {
        const BallSample s = SampleBall(c);
        BallShadowOnNeck[c / 2] = s.star;
    }
    BallShadowOnNeck[0] = {P[NeckShadowPlan].x, BallShadowOnNeck[1].y + 14};
    BallShadowOnNeck[27] = {P[NeckShadowPlan].x + 5, P[NeckTopLeft].y};
}

// The neck's top and bottom edges, drawn again over the cast shadows that
// reach them.
void NeckTopEdge() { d.Line(OutlinePen, d.Stored(NeckTopLeft), Plumb(NeckFootRight, NeckTopLeft)); }
void NeckBottomEdge() { d.Line(OutlinePen, Plumb(NeckTopLeft, NeckFootRight), d.Stored(NeckFootRight)); }

void FillBallShadow() {
    Select(ThinPen(Black));
    Select(ShadowBrush);
    scaled.FilledPointPath(BallShadowOnNeck);
    scaled.PointPath(BallShadowOnNeck.data(), 27);
    NeckTopEdge();
}

// ------------------------------------------ the cylinder's shadow on the cone
// One sample on the base level of the cylinder at x: G on the cylinder's
// own-shadow generator whose ray reaches that level there (at the height
// gY), the ray's plan on the trace from NeckShadowPlan (down to planY), the
// cone's parallel at the plan's distance from the axis (its ends and its
// level in the front view), and the x where the ray continued meets that
// parallel: the shadow point (shadowX, parallelY).  Design units.
struct ConeSample {
    double x, gY, planY, parallelLeft, parallelRight, parallelY, shadowX;
};
ConeSample Sample;

void SampleCone() {
    const double axisX = AxisX();
    const double dx = Sample.x - P[NeckShadowPlan].x;
    Sample.gY = P[NeckFootRight].y - dx;
    Sample.planY = P[NeckShadowPlan].y - dx;
    ConeParallelRadius = std::hypot(Sample.x - axisX, Sample.planY - P[NeckFootRight].y);
    Sample.parallelLeft = axisX - ConeParallelRadius - 0.5;
    Sample.parallelY = P[NeckFootRight].y + (Sample.parallelLeft - P[NeckTopLeft].x) * TruncatedGeneratorSlope;
    Sample.parallelRight = 2 * axisX - Sample.parallelLeft;
    const Pt shadowOnParallel = IntersectLines({Sample.x, P[NeckFootRight].y}, 1, {0, Sample.parallelY}, 0);
    Sample.shadowX = shadowOnParallel.x;
}


// ------------------------------------------------------------- steps
void CompositeSolid() {
    SetCaption("    16.15   Составное  тело  вращения");
    LayoutSolid(1.41, 170, 95);
    OutlineView(false);
    Text16_15Page1();
}
void BaseHalfPlan() {
    Select(ThickPen(Teal));
    HalfPlan(BaseRadius, BaseLeft);
}
void InvertedConeHelperRay() { d.Line(Plumb(BallCentre, InvertedHelperFoot), Plumb(InvertedHelperFoot, BaseLeft)); }
void InvertedConeContactRay() { d.Line(Plumb(InvertedHelperFoot, BaseLeft), d.Stored(InvertedContact)); }
void InvertedConeContactUp() { d.Line(d.Stored(InvertedContact), Plumb(InvertedContact, BaseLeft)); }
void InvertedConeShadowLine() {
    Select(ThinPen(DarkBlue));
    d.Line(Plumb(InvertedContact, BaseLeft), Plumb(BallCentre, BaseRight));
}
void TruncatedConeHelperRay() {
    Select(ThickPen(Purple));
    d.Line(Plumb(BallCentre, InvertedHelperFoot), Plumb(TruncatedHelperFoot, BaseLeft));
}
void TruncatedConeContactRay() { d.Line(Plumb(TruncatedHelperFoot, BaseLeft), d.Stored(TruncatedContact)); }
void TruncatedConeContactUp() { d.Line(d.Stored(TruncatedContact), Plumb(TruncatedContact, BaseLeft)); }
// The right generator prolonged to the apex, and the line from the apex to
// the projection of the point of contact.
void ApexLines(Pen prolongedPen, Pen pen) {
    Select(prolongedPen);
    d.Line(Plumb(BallCentre, TruncatedShadowFoot), d.Stored(NeckFootRight));
    Select(pen);
    d.Line(Plumb(BallCentre, TruncatedShadowFoot), Plumb(TruncatedContact, BaseLeft));
}
void ApexLinesDrawn() { ApexLines(ThinPen(Purple), ThinPen(DarkBlue)); }
void ApexLinesWiped() {
    ApexLines(ThinPen(White), ThinPen(White));
    Select(ThinPen(DarkBlue));
    d.Line(Plumb(TruncatedContact, BaseLeft), Plumb(TruncatedShadowFoot, NeckFootRight));
}
void NeckHalfPlan() {
    Select(ThickPen(Teal));
    HalfPlan(NeckRadius, NeckFootRight);
}
void NeckShadowRay() { d.Line(Plumb(BallCentre, NeckFootRight), d.Stored(NeckShadowPlan)); }
void NeckShadowLine() {
    d.Line(d.Stored(NeckShadowPlan), Plumb(NeckShadowPlan, NeckFootRight));
    Select(ThinPen(DarkBlue));
    d.Line(Plumb(NeckShadowPlan, NeckFootRight), Plumb(NeckShadowPlan, NeckTopLeft));
}
void BallShadowLine() { d.PointPath(BallOwnShadowLine.data(), 372); }
void OutlineWithOwnShadows() {
    ClearScreen();
    OutlineView(true);
    Text16_15Page1();
}
void SolidWithOwnShadows() {
    ClearScreen();
    DrawSolid();
    Text16_15Page1();
}
void BallEnlarged() {
    ClearScreen();
    LayoutSolid(3.5, 200, -50);
    DrawSolid();
    Text16_15Page2();
}
void NeckHalfPlanEnlarged() {
    Select(ThickPen(Teal));
    HalfPlan(NeckRadius, NeckFootRight);
    HalfPlan(BallRadius, NeckFootRight);
    Select(ThinPen(DarkBlue));
    d.Line(Plumb(BallCentre, NeckFootRight), d.Stored(NeckShadowPlan));
    Select(DashDotPen(Black));
    const double footY = P[NeckFootRight].y;
    d.Line(Pt{AxisX() - BallRadius - 10, footY}, Pt{AxisX() + BallRadius + 10, footY});
    Pass = 0;
}
void BallSampleRay() {
    const BallSample s = SampleBall(Pass);
    Select(ThinPen(DarkBlue));
    d.Line(s.parallelLeft, s.parallelRight);
    HalfPlan(s.parallelRadius, NeckFootRight);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {s.m, s.mPlan}, 2);
}
void BallSampleShadow() {
    const BallSample s = SampleBall(Pass);
    Select(ThinPen(Red));
    scaled.Line(s.m, s.star);
    scaled.Line(s.mPlan, s.starPlan);
    Select(ThinPen(DarkGreen));
    scaled.Line({s.starPlan, 0, 0}, {s.starPlan, 0, -15});
    scaled.Line({s.star, 0, 0}, {s.star, 0, 10});
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {s.m, s.mPlan, s.star, s.starPlan}, 2);
    if (Pass < 47) {
        Pass += 14;
        GoToStep(BallSampleRay);
    }
}
void BallShadowTraced() {
    BuildBallShadow();
    Select(ThinPen(DarkBlue));
    scaled.PointPath(BallShadowOnNeck.data(), 27);
}
void BallShadowFilled() { FillBallShadow(); }
void SolidAfterBall() {
    ClearScreen();
    DrawSolid();
    FillBallShadow();
    Text16_15Page2();
}
// The white field above the enlarged cone that the page stands in.
void PageField() { d.WhiteBoxToRightEdge({Pt{400, 0}, 0, 0}, {Pt{400, 100}, 0, 0}); }
void NeckEnlarged() {
    ClearScreen();
    LayoutSolid(8, 300, -450);
    DrawSolid();
    PageField();
    Text16_15Page3();
}
void NeckFootLevel() {
    Select(ThinPen(Black));
    d.Line(Pt{P[NeckTopLeft].x - 10, P[NeckFootRight].y}, Pt{P[NeckFootRight].x + 10, P[NeckFootRight].y});
    Select(ThickPen(Teal));
    HalfPlan(NeckRadius, NeckFootRight);
    d.Line(Plumb(BallCentre, NeckFootRight), d.Stored(NeckShadowPlan));
    d.Line(NeckShadowPlan, RayTraceEnd);
    Pass = 2;
    SampleStep = (P[TruncatedShadowFoot].x - P[NeckShadowPlan].x) / 4;
    Sample.x = P[TruncatedShadowFoot].x;
}
void ConeSampleNext() {
    Sample.x -= SampleStep;
    SampleCone();
    NeckShadowOnCone[Pass / 2] = {Sample.shadowX, Sample.parallelY};
    const Pt g{P[NeckShadowPlan].x, Sample.gY};
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    scaled.Line(g, Pt{Sample.x, P[NeckFootRight].y});
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {g}, 2);
}
void ConeSampleLink() {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{Sample.x, P[NeckFootRight].y}, Pt{Sample.x, Sample.planY});
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{Sample.x, Sample.planY}}, 2);
}
void ConeSampleSection() {
    Select(ThinPen(DarkBlue));
    // half a pixel right of the axis's whole pixel
    d.SetOff(View::Step::HalfRight)
        .EllipseArc(Plumb(BallCentre, NeckFootRight), ConeParallelRadius, ConeParallelRadius, 0, 0, SecondToFirst);
    d.Line(Pt{Sample.parallelLeft, Sample.parallelY}, Pt{Sample.parallelRight, Sample.parallelY});
}
void ConeSampleRay() {
    Select(ThinPen(Red));
    d.Line(Pt{Sample.x, P[NeckFootRight].y}, Pt{Sample.shadowX, Sample.parallelY});
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{Sample.shadowX, Sample.parallelY}}, 2);
    if (Pass < 5) {
        Pass += 2;
        GoToStep(ConeSampleNext);
    }
}
void ConeShadowPoints() {
    NeckShadowOnCone[1].y += 1;
    NeckShadowOnCone[3].y -= 1;
    NeckShadowOnCone[0] = {NeckShadowOnCone[1].x + 5, NeckShadowOnCone[1].y + 5};
    NeckShadowOnCone[4] = Plumb(NeckShadowPlan, NeckFootRight);
    NeckShadowOnCone[5] = {P[TruncatedShadowFoot].x + 7, P[NeckFootRight].y};
    Select(ThinPen(DarkBlue));
    scaled.PointPath(NeckShadowOnCone.data(), 5);
}
void ConeShadowFilled() {
    Select(ThinPen(Black));
    Select(ShadowBrush);
    scaled.FilledPointPath(NeckShadowOnCone.data(), 6);
    NeckBottomEdge();
}
void NeckShadowOnConeShown() {
    ClearScreen();
    LayoutSolid(8, 300, -450);
    DrawSolid();
    Select(ThinPen(Black));
    Select(ShadowBrush);
    scaled.FilledPointPath(NeckShadowOnCone.data(), 6);
    NeckBottomEdge();
    PageField();
    Text16_15Page3();
}
// Both cast shadows on the whole solid: the ball's as at step 21, the
// cylinder's from one sample a quarter of the way from TruncatedShadowFoot
// to NeckShadowPlan, in the brush (and pen) the solid's drawing left
// selected, without outlines of their own; the neck's edges they reach are drawn again.
void WholeSolidWithShadows() {
    ClearScreen();
    LayoutSolid(1.41, 170, 95);
    DrawSolid();
    BuildBallShadow();
    Sample.x = P[TruncatedShadowFoot].x - (P[TruncatedShadowFoot].x - P[NeckShadowPlan].x) / 4;
    SampleCone();
    NeckShadowOnCone[1] = {Sample.shadowX, Sample.parallelY};
    NeckShadowOnCone[0] = {NeckShadowOnCone[1].x + 2, NeckShadowOnCone[1].y + 3};
    NeckShadowOnCone[2] = Plumb(NeckShadowPlan, NeckFootRight);
    NeckShadowOnCone[3] = {P[TruncatedShadowFoot].x + 2, P[NeckFootRight].y};
    scaled.FilledPointPath(NeckShadowOnCone.data(), 4);
    scaled.FilledPointPath(BallShadowOnNeck);
    NeckTopEdge();
    NeckBottomEdge();
    Text16_15Page1();
}

const StepRoutine Steps[] = {
    CompositeSolid,         BaseHalfPlan,           InvertedConeHelperRay,  InvertedConeContactRay,
    InvertedConeContactUp,  InvertedConeShadowLine, TruncatedConeHelperRay, TruncatedConeContactRay,
    TruncatedConeContactUp, ApexLinesDrawn,         ApexLinesWiped,         NeckHalfPlan,
    NeckShadowRay,          NeckShadowLine,         BallShadowLine,         OutlineWithOwnShadows,
    SolidWithOwnShadows,    BallEnlarged,           NeckHalfPlanEnlarged,   BallSampleRay,
    BallSampleShadow,       BallShadowTraced,       BallShadowFilled,       SolidAfterBall,
    NeckEnlarged,           NeckFootLevel,          ConeSampleNext,         ConeSampleLink,
    ConeSampleSection,      ConeSampleRay,          ConeShadowPoints,       ConeShadowFilled,
    NeckShadowOnConeShown,  WholeSolidWithShadows,
};

void LayoutSolid(double s, double x0, double y0) {
    // the ball, the neck and the common base of the two cones
    const double r = 50 * s;
    BallRadius = r;
    NeckRadius = 0.65 * r;
    d.Set(BallCentre, x0, y0);
    d.Set(NeckTopLeft, x0 - NeckRadius + 0.5, y0 + std::sqrt(r * r - NeckRadius * NeckRadius));
    d.Set(NeckFootRight, x0 + NeckRadius - 0.5, P[NeckTopLeft].y + 60 * s);
    BaseRadius = 1.25 * r;
    const double b = BaseRadius;
    d.Set(BaseLeft, x0 - b, P[NeckFootRight].y + 70 * s);
    d.Set(BaseRight, x0 + b, P[BaseLeft].y + 3 * r);
    const double invertedGeneratorSlope = (P[BaseRight].y - P[BaseLeft].y) / (x0 - P[BaseLeft].x);
    P[InvertedHelperFoot].y = P[BaseLeft].y + b;
    // the inverted cone: the foot of the helping line parallel to its left
    // generator, and the point of contact on the base's half-plan
    const Pt invertedHelperFoot = IntersectLines({x0, P[InvertedHelperFoot].y}, invertedGeneratorSlope,
                                                 {0, P[BaseLeft].y}, 0);
    P[InvertedHelperFoot].x = invertedHelperFoot.x;
    const Crossings invertedContactCrossings = IntersectLineCircle({x0, P[BaseLeft].y}, b,
                                                                   {P[InvertedHelperFoot].x, P[BaseLeft].y}, 1);
    d.Set(InvertedContact, invertedContactCrossings.b);
    // the truncated cone, the same way with its left generator
    TruncatedGeneratorSlope = (P[NeckFootRight].y - P[BaseLeft].y) / (P[NeckTopLeft].x - P[BaseLeft].x);
    const Pt truncatedHelperFoot = IntersectLines({x0, P[InvertedHelperFoot].y}, TruncatedGeneratorSlope,
                                                  {0, P[BaseLeft].y}, 0);
    P[TruncatedHelperFoot].x = truncatedHelperFoot.x;
    const Crossings truncatedContactCrossings = IntersectLineCircle({x0, P[BaseLeft].y}, b,
                                                                    {P[TruncatedHelperFoot].x, P[BaseLeft].y}, 1);
    d.Set(TruncatedContact, truncatedContactCrossings.b);
    // its apex, and its own-shadow generator cut at the neck's foot
    P[TruncatedShadowFoot].y = P[BaseLeft].y - (x0 - P[BaseRight].x) * TruncatedGeneratorSlope;
    const double ownShadowSlope = (P[TruncatedShadowFoot].y - P[BaseLeft].y) / (x0 - P[TruncatedContact].x);
    const Pt truncatedShadowFoot = IntersectLines({P[TruncatedContact].x, P[BaseLeft].y}, ownShadowSlope,
                                                  {0, P[NeckFootRight].y}, 0);
    P[TruncatedShadowFoot].x = truncatedShadowFoot.x;
    // the cylinder's own-shadow generator, the ball's own-shadow axis and
    // the trace of the ray plane through the cylinder's generator
    const Crossings neckShadowPlanCrossings = PointsAlong({x0, P[NeckFootRight].y}, 1, NeckRadius);
    d.Set(NeckShadowPlan, neckShadowPlanCrossings.b);
    const Crossings ballAxisLeftAndRight = PointsAlong({x0, y0}, -1, r);
    d.Set(BallAxisLeft, ballAxisLeftAndRight.a);
    d.Set(BallAxisRight, ballAxisLeftAndRight.b);
    const Crossings rayTraceEndCrossings = PointsAlong({P[NeckShadowPlan].x, P[NeckShadowPlan].y}, -1, 70);
    d.Set(RayTraceEnd, rayTraceEndCrossings.b);
    // the own-shadow triangle of the inverted cone and quadrilateral of the
    // truncated one
    InvertedConeOwnShadow = {Plumb(BallCentre, BaseRight), Plumb(InvertedContact, BaseLeft),
                             Plumb(BaseRight, BaseLeft)};
    TruncatedConeOwnShadow = {Plumb(TruncatedContact, BaseLeft), Plumb(TruncatedShadowFoot, NeckFootRight),
                              d.Stored(NeckFootRight), Plumb(BaseRight, BaseLeft)};
    // the ball's own-shadow line: the ellipse about the ball's centre, its
    // major semi-axis a device pixel short of the radius (its ends touch the
    // outline at every size), its minor r / sqrt 3
    EllipseToPoints(x0, y0, d.RadiusInsideOutline(r), r / std::sqrt(3.0), -1, 500, BallOwnShadowLine.data());
}

void DrawSolid() {
    // The ball, boxed about its centre's pixel, each corner truncated.
    const Pt ball = d.Stored(BallCentre);
    // the ball all grey, then the lit parts white: inside the own-shadow
    // ellipse, the upper left half and the neck
    Select(ThinPen(Black));
    Select(ShadowBrush);
    d.FilledEllipse(ball, BallRadius, BallRadius);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.FilledPointPath(BallOwnShadowLine);
    d.Chord(ball, BallRadius, BallRadius, d.Stored(BallAxisRight), d.Stored(BallAxisLeft));
    d.Rectangle(d.Stored(NeckTopLeft), d.Stored(NeckFootRight));
    // the own shadows of the cones and the neck, the visible own-shadow line
    Select(ThinPen(Black));
    Select(ShadowBrush);
    d.Polygon(InvertedConeOwnShadow.data(), 3);
    d.Polygon(TruncatedConeOwnShadow.data(), 4);
    d.Rectangle(Pt{P[NeckShadowPlan].x, P[NeckFootRight].y}, Pt{P[NeckFootRight].x, P[NeckTopLeft].y});
    d.PointPath(BallOwnShadowLine.data(), 359);
    // the outline
    Select(OutlinePen);
    d.Arc(ball, BallRadius, BallRadius, Plumb(NeckFootRight, NeckTopLeft), d.Stored(NeckTopLeft));
    d.Path({d.Stored(NeckTopLeft), Plumb(NeckFootRight, NeckTopLeft), d.Stored(NeckFootRight),
            Plumb(NeckTopLeft, NeckFootRight), d.Stored(NeckTopLeft)});
    ConesOutline();
    OwnShadowGenerators();
    AxisAndBallCentreLine();
    Select(ShadowBrush);
}

}  // namespace

void Illustration16_15() { RunStep(Steps); }

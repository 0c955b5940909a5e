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

namespace solid_of_revolution {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace solid_of_revolution
using namespace solid_of_revolution;

namespace {

const Drawing d(DesignUnitsOnPixels, X, Y);
// The samples' free points, scaled and not truncated.
const Drawing scaled(DesignUnits, X, Y);

// The composite solid laid out in design units for scale s and ball centre
// (x0, y0), with its device copy and the ball's own-shadow ellipse; the
// solid of the last layout drawn with all its own shadows.
void LayoutSolid(double s, double x0, double y0);
void DrawSolid();

// The ball's own-shadow line as the layout finds it: the 1001 points of
// its ellipse (device pixels), from the upper right end of its major axis
// through the front half to the lower left end and back.
std::array<POINT, 1001> BallOwnShadowLine;
// The own-shadow triangle of the inverted cone and quadrilateral of the
// truncated one (device pixels), set by the layout.
std::array<POINT, 3> InvertedConeOwnShadow;
std::array<POINT, 4> TruncatedConeOwnShadow;
// The two cast-shadow polylines (device pixels): the ball's shadow on the
// cylinder (BuildBallShadow) and the cylinder's on the truncated cone, one
// point a pass (steps 26-29) and the ends the steps after them add.
std::array<POINT, 28> BallShadowOnNeck;
CheckedArray<POINT, 6> NeckShadowOnCone;

// Pens and brushes of the palette (OutlinePen, ColorBrush(Red) and ColorBrush(White) are
// the chapter's).
constexpr Brush ShadowBrush = MidGreyBrush;

// The pass counter of the two repeated stretches (steps 19-20, 26-29).
int Pass = 0;

// ------------------------------------------------------- the layout
// The x of the solid's axis, through the ball's centre.
double AxisX() { return X[BallCentre]; }
// The radii of the ball, of the neck and of the cones' common base, and the
// slope of the truncated cone's left generator, set by the layout; the
// radius of the cone's parallel at the current sample and the step between
// samples of the cylinder's shadow on the cone (design units).
double BallRadius, NeckRadius, BaseRadius, TruncatedGeneratorSlope;
double ConeParallelRadius, SampleStep;


// A half-plan circle: the lower half of the circle of radius rho (design
// units) centred half a unit right of the axis at the device level y.
void HalfPlan(double rho, double y) {
    const Pt radii = d.Radii(rho, rho);
    DrawEllipseArcBetweenSlopes(d.X(BallCentre) + 0.5 * Sx(), y, radii.x, radii.y, 0, 0, SecondToFirst);
}

// The own-shadow generators of the cylinder and the two cones.
void OwnShadowGenerators() {
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(NeckShadowPlan, NeckFootRight), d.XOfYOf(NeckShadowPlan, NeckTopLeft));
    Line(d.XOfYOf(TruncatedContact, BaseLeft), d.XOfYOf(TruncatedShadowFoot, NeckFootRight));
    Line(d.XOfYOf(InvertedContact, BaseLeft), d.XOfYOf(BallCentre, BaseRight));
}

// The cones' outline: the truncated cone from the neck's foot down to the
// common base and back up, then the inverted cone down to its apex.
void ConesOutline() {
    Path({d.XOfYOf(NeckTopLeft, NeckFootRight), d.At(BaseLeft), d.XOfYOf(BaseRight, BaseLeft), d.At(NeckFootRight)});
    Path({d.At(BaseLeft), d.XOfYOf(BallCentre, BaseRight), d.XOfYOf(BaseRight, BaseLeft)});
}

// The axis and the ball's horizontal centre line, dash-dot.
void AxisAndBallCentreLine() {
    Select(DashDotPen(Black));
    // Each 10 units beyond the ball's pixel-placed outline and the base.
    const Pt ballCentre = d.At(BallCentre);
    Line(MovedBy(MovedBy(ballCentre, 0, -BallRadius), 0, -10), MovedBy(d.XOfYOf(BallCentre, BaseRight), 0, 10));
    Line(MovedBy(MovedBy(ballCentre, -BallRadius, 0), -10, 0), MovedBy(MovedBy(ballCentre, BallRadius, 0), 10, 0));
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
        Line(d.XOfYOf(NeckShadowPlan, NeckFootRight), d.XOfYOf(NeckShadowPlan, NeckTopLeft));
        DrawPointPath(BallOwnShadowLine.data(), 372);
        Line(d.XOfYOf(TruncatedContact, BaseLeft), d.XOfYOf(TruncatedShadowFoot, NeckFootRight));
        Line(d.XOfYOf(InvertedContact, BaseLeft), d.XOfYOf(BallCentre, BaseRight));
    }
    AxisAndBallCentreLine();
}

// ------------------------------------------- the ball's shadow on the cylinder
// Point M of the ball's own-shadow line (ellipse point 304 + c / 2, back in
// design units), the parallel through it, its plan M' and the plan and the
// frontal view of its shadow M* on the cylinder.
// In design units also the parallel's radius and its ends in the front
// view, and M*.
struct BallSample {
    Pt m, mPlan, starPlan, star;
    double parallelRadius;
    Pt parallelLeft, parallelRight, starDesign;
};
BallSample SampleBall(int c) {
    const int k = 304 + c / 2;
    const double mx = BallOwnShadowLine[k].x / Sx();
    const double my = BallOwnShadowLine[k].y / Sy();
    const double axisX = AxisX();
    const double r = ClampedRoot(BallRadius * BallRadius - (Y[BallCentre] - my) * (Y[BallCentre] - my));
    const double left = axisX - r;
    const double right = 2 * axisX - left;
    const double planY = Y[NeckFootRight] + ClampedRoot(r * r - (axisX - mx) * (axisX - mx)) - 1;
    const Crossings starCrossings = IntersectLineCircle({axisX, Y[NeckFootRight]}, NeckRadius, {mx, planY}, -1);
    const double starX = starCrossings.a.x;
    const double starPlanY = starCrossings.a.y - 2;
    const double starY = starX - mx + my;
    return {scaled.At(Pt{mx, my}),
            scaled.At(Pt{mx, planY}),
            scaled.At(Pt{starX, starPlanY}),
            scaled.At(Pt{starX, starY}),
            r,
            {left, my},
            {right, my},
            {starX, starY}};
}

// The 28 points of the ball's shadow polyline: the start on the cylinder's
// own-shadow generator, the shadows of ellipse points 305-330, and a corner
// on the cylinder's top edge 5 units right of that generator.
void BuildBallShadow() {
    for (int c = 2; c <= 52; c += 2) {
        const BallSample s = SampleBall(c);
        BallShadowOnNeck[c / 2] = scaled.PixelPoint(s.starDesign);
    }
    BallShadowOnNeck[0] = PixelPoint(MovedBy(XOfYOf(scaled.At(NeckShadowPlan), PixelPt(BallShadowOnNeck[1])), 0, 14));
    BallShadowOnNeck[27] = PixelPoint(MovedBy(scaled.XOfYOf(NeckShadowPlan, NeckTopLeft), 5, 0));
}

// The neck's top and bottom edges, drawn again over the cast shadows that
// reach them.
void NeckTopEdge() { Line(OutlinePen, d.At(NeckTopLeft), d.XOfYOf(NeckFootRight, NeckTopLeft)); }
void NeckBottomEdge() { Line(OutlinePen, d.XOfYOf(NeckTopLeft, NeckFootRight), d.At(NeckFootRight)); }

void FillBallShadow() {
    Select(ThinPen(Black));
    Select(ShadowBrush);
    FillPointPath(BallShadowOnNeck);
    DrawPointPath(BallShadowOnNeck.data(), 27);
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
    const double dx = Sample.x - X[NeckShadowPlan];
    Sample.gY = Y[NeckFootRight] - dx;
    Sample.planY = Y[NeckShadowPlan] - dx;
    ConeParallelRadius = std::hypot(Sample.x - axisX, Sample.planY - Y[NeckFootRight]);
    Sample.parallelLeft = axisX - ConeParallelRadius - 0.5;
    Sample.parallelY = Y[NeckFootRight] + (Sample.parallelLeft - X[NeckTopLeft]) * TruncatedGeneratorSlope;
    Sample.parallelRight = 2 * axisX - Sample.parallelLeft;
    const Pt shadowOnParallel = IntersectLines({Sample.x, Y[NeckFootRight]}, 1, {0, Sample.parallelY}, 0);
    Sample.shadowX = shadowOnParallel.x;
}

// Point n of the cone's shadow outline, in whole device pixels.
void StoreConePoint(int n, Pt p) { NeckShadowOnCone[n] = PixelPoint(p); }
Pt ConePoint(int n) { return PixelPt(NeckShadowOnCone[n]); }

// ------------------------------------------------------------- steps
void CompositeSolid() {
    SetCaption("    16.15   Составное  тело  вращения");
    LayoutSolid(1.41, 170, 95);
    OutlineView(false);
    Text16_15Page1();
}
void BaseHalfPlan() {
    Select(ThickPen(Teal));
    HalfPlan(BaseRadius, d.Y(BaseLeft));
}
void InvertedConeHelperRay() { Line(d.XOfYOf(BallCentre, InvertedHelperFoot), d.XOfYOf(InvertedHelperFoot, BaseLeft)); }
void InvertedConeContactRay() { Line(d.XOfYOf(InvertedHelperFoot, BaseLeft), d.At(InvertedContact)); }
void InvertedConeContactUp() { Line(d.At(InvertedContact), d.XOfYOf(InvertedContact, BaseLeft)); }
void InvertedConeShadowLine() {
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(InvertedContact, BaseLeft), d.XOfYOf(BallCentre, BaseRight));
}
void TruncatedConeHelperRay() {
    Select(ThickPen(Purple));
    Line(d.XOfYOf(BallCentre, InvertedHelperFoot), d.XOfYOf(TruncatedHelperFoot, BaseLeft));
}
void TruncatedConeContactRay() { Line(d.XOfYOf(TruncatedHelperFoot, BaseLeft), d.At(TruncatedContact)); }
void TruncatedConeContactUp() { Line(d.At(TruncatedContact), d.XOfYOf(TruncatedContact, BaseLeft)); }
// The right generator prolonged to the apex, and the line from the apex to
// the projection of the point of contact.
void ApexLines(Pen prolongedPen, Pen pen) {
    Select(prolongedPen);
    Line(d.XOfYOf(BallCentre, TruncatedShadowFoot), d.At(NeckFootRight));
    Select(pen);
    Line(d.XOfYOf(BallCentre, TruncatedShadowFoot), d.XOfYOf(TruncatedContact, BaseLeft));
}
void ApexLinesDrawn() { ApexLines(ThinPen(Purple), ThinPen(DarkBlue)); }
void ApexLinesWiped() {
    ApexLines(ThinPen(White), ThinPen(White));
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(TruncatedContact, BaseLeft), d.XOfYOf(TruncatedShadowFoot, NeckFootRight));
}
void NeckHalfPlan() {
    Select(ThickPen(Teal));
    HalfPlan(NeckRadius, d.Y(NeckFootRight));
}
void NeckShadowRay() { Line(d.XOfYOf(BallCentre, NeckFootRight), d.At(NeckShadowPlan)); }
void NeckShadowLine() {
    Line(d.At(NeckShadowPlan), d.XOfYOf(NeckShadowPlan, NeckFootRight));
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(NeckShadowPlan, NeckFootRight), d.XOfYOf(NeckShadowPlan, NeckTopLeft));
}
void BallShadowLine() { DrawPointPath(BallOwnShadowLine.data(), 372); }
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
    HalfPlan(NeckRadius, d.Y(NeckFootRight));
    HalfPlan(BallRadius, d.Y(NeckFootRight));
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(BallCentre, NeckFootRight), d.At(NeckShadowPlan));
    Select(DashDotPen(Black));
    const double footY = Y[NeckFootRight];
    Line(d.At(Pt{AxisX() - BallRadius - 10, footY}), d.At(Pt{AxisX() + BallRadius + 10, footY}));
    Pass = 0;
}
void BallSampleRay() {
    const BallSample s = SampleBall(Pass);
    Select(ThinPen(DarkBlue));
    d.Line(s.parallelLeft, s.parallelRight);
    HalfPlan(s.parallelRadius, d.Y(NeckFootRight));
    Dots(ThinPen(Red), ColorBrush(Red), {s.m, s.mPlan}, 2);
}
void BallSampleShadow() {
    const BallSample s = SampleBall(Pass);
    Select(ThinPen(Red));
    Line(s.m, s.star);
    Line(s.mPlan, s.starPlan);
    Select(ThinPen(DarkGreen));
    Line(s.starPlan, MovedBy(s.starPlan, 0, -15));
    Line(s.star, MovedBy(s.star, 0, 10));
    Dots(ThinPen(Red), ColorBrush(Red), {s.m, s.mPlan, s.star, s.starPlan}, 2);
    if (Pass < 47) {
        Pass += 14;
        GoToStep(BallSampleRay);
    }
}
void BallShadowTraced() {
    BuildBallShadow();
    Select(ThinPen(DarkBlue));
    DrawPointPath(BallShadowOnNeck.data(), 27);
}
void BallShadowFilled() { FillBallShadow(); }
void SolidAfterBall() {
    ClearScreen();
    DrawSolid();
    FillBallShadow();
    Text16_15Page2();
}
// The white field above the enlarged cone that the page stands in.
void PageField() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    const POINT corner = PixelPoint(d.At(Pt{400, 100}));
    DrawRectangle(corner.x, 0, ScreenWidth, corner.y);
}
void NeckEnlarged() {
    ClearScreen();
    LayoutSolid(8, 300, -450);
    DrawSolid();
    PageField();
    Text16_15Page3();
}
void NeckFootLevel() {
    Select(ThinPen(Black));
    Line(d.At(Pt{X[NeckTopLeft] - 10, Y[NeckFootRight]}), d.At(Pt{X[NeckFootRight] + 10, Y[NeckFootRight]}));
    Select(ThickPen(Teal));
    HalfPlan(NeckRadius, d.Y(NeckFootRight));
    Line(d.XOfYOf(BallCentre, NeckFootRight), d.At(NeckShadowPlan));
    d.Line(NeckShadowPlan, RayTraceEnd);
    Pass = 2;
    SampleStep = (X[TruncatedShadowFoot] - X[NeckShadowPlan]) / 4;
    Sample.x = X[TruncatedShadowFoot];
}
void ConeSampleNext() {
    Sample.x -= SampleStep;
    SampleCone();
    StoreConePoint(Pass / 2, scaled.At(Pt{Sample.shadowX, Sample.parallelY}));
    const Pt g = scaled.At(Pt{X[NeckShadowPlan], Sample.gY});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(g, scaled.At(Pt{Sample.x, Y[NeckFootRight]}));
    Dots(ThinPen(Red), ColorBrush(Red), {g}, 2);
}
void ConeSampleLink() {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{Sample.x, Y[NeckFootRight]}, Pt{Sample.x, Sample.planY});
    Dots(ThinPen(Red), ColorBrush(Red), {scaled.At(Pt{Sample.x, Sample.planY})}, 2);
}
void ConeSampleSection() {
    Select(ThinPen(DarkBlue));
    const Pt radii = d.Radii(ConeParallelRadius, ConeParallelRadius);
    DrawEllipseArcBetweenSlopes(d.X(BallCentre) + 0.5, d.Y(NeckFootRight), radii.x, radii.y, 0, 0, SecondToFirst);
    d.Line(Pt{Sample.parallelLeft, Sample.parallelY}, Pt{Sample.parallelRight, Sample.parallelY});
}
void ConeSampleRay() {
    Select(ThinPen(Red));
    d.Line(Pt{Sample.x, Y[NeckFootRight]}, Pt{Sample.shadowX, Sample.parallelY});
    Dots(ThinPen(Red), ColorBrush(Red), {scaled.At(Pt{Sample.shadowX, Sample.parallelY})}, 2);
    if (Pass < 5) {
        Pass += 2;
        GoToStep(ConeSampleNext);
    }
}
void ConeShadowPoints() {
    StoreConePoint(1, MovedBy(ConePoint(1), 0, 1));
    StoreConePoint(3, MovedBy(ConePoint(3), 0, -1));
    StoreConePoint(0, MovedBy(ConePoint(1), 5, 5));
    StoreConePoint(4, scaled.XOfYOf(NeckShadowPlan, NeckFootRight));
    StoreConePoint(5, MovedBy(scaled.XOfYOf(TruncatedShadowFoot, NeckFootRight), 7, 0));
    Select(ThinPen(DarkBlue));
    DrawPointPath(NeckShadowOnCone.data(), 5);
}
void ConeShadowFilled() {
    Select(ThinPen(Black));
    Select(ShadowBrush);
    FillPointPath(NeckShadowOnCone.data(), 6);
    NeckBottomEdge();
}
void NeckShadowOnConeShown() {
    ClearScreen();
    LayoutSolid(8, 300, -450);
    DrawSolid();
    Select(ThinPen(Black));
    Select(ShadowBrush);
    FillPointPath(NeckShadowOnCone.data(), 6);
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
    Sample.x = X[TruncatedShadowFoot] - (X[TruncatedShadowFoot] - X[NeckShadowPlan]) / 4;
    SampleCone();
    StoreConePoint(1, scaled.At(Pt{Sample.shadowX, Sample.parallelY}));
    StoreConePoint(0, MovedBy(ConePoint(1), 2, 3));
    StoreConePoint(2, scaled.XOfYOf(NeckShadowPlan, NeckFootRight));
    StoreConePoint(3, scaled.At(Pt{X[TruncatedShadowFoot] + 2, Y[NeckFootRight]}));
    FillPointPath(NeckShadowOnCone.data(), 4);
    FillPointPath(BallShadowOnNeck);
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
    d.Set(NeckFootRight, x0 + NeckRadius - 0.5, Y[NeckTopLeft] + 60 * s);
    BaseRadius = 1.25 * r;
    const double b = BaseRadius;
    d.Set(BaseLeft, x0 - b, Y[NeckFootRight] + 70 * s);
    d.Set(BaseRight, x0 + b, Y[BaseLeft] + 3 * r);
    const double invertedGeneratorSlope = (Y[BaseRight] - Y[BaseLeft]) / (x0 - X[BaseLeft]);
    Y[InvertedHelperFoot] = Y[BaseLeft] + b;
    // the inverted cone: the foot of the helping line parallel to its left
    // generator, and the point of contact on the base's half-plan
    const Pt invertedHelperFoot = IntersectLines({x0, Y[InvertedHelperFoot]}, invertedGeneratorSlope, {0, Y[BaseLeft]},
                                                 0);
    X[InvertedHelperFoot] = invertedHelperFoot.x;
    const Crossings invertedContactCrossings = IntersectLineCircle({x0, Y[BaseLeft]}, b,
                                                                   {X[InvertedHelperFoot], Y[BaseLeft]}, 1);
    d.Set(InvertedContact, invertedContactCrossings.b);
    // the truncated cone, the same way with its left generator
    TruncatedGeneratorSlope = (Y[NeckFootRight] - Y[BaseLeft]) / (X[NeckTopLeft] - X[BaseLeft]);
    const Pt truncatedHelperFoot = IntersectLines({x0, Y[InvertedHelperFoot]}, TruncatedGeneratorSlope,
                                                  {0, Y[BaseLeft]}, 0);
    X[TruncatedHelperFoot] = truncatedHelperFoot.x;
    const Crossings truncatedContactCrossings = IntersectLineCircle({x0, Y[BaseLeft]}, b,
                                                                    {X[TruncatedHelperFoot], Y[BaseLeft]}, 1);
    d.Set(TruncatedContact, truncatedContactCrossings.b);
    // its apex, and its own-shadow generator cut at the neck's foot
    Y[TruncatedShadowFoot] = Y[BaseLeft] - (x0 - X[BaseRight]) * TruncatedGeneratorSlope;
    const double ownShadowSlope = (Y[TruncatedShadowFoot] - Y[BaseLeft]) / (x0 - X[TruncatedContact]);
    const Pt truncatedShadowFoot = IntersectLines({X[TruncatedContact], Y[BaseLeft]}, ownShadowSlope,
                                                  {0, Y[NeckFootRight]}, 0);
    X[TruncatedShadowFoot] = truncatedShadowFoot.x;
    // the cylinder's own-shadow generator, the ball's own-shadow axis and
    // the trace of the ray plane through the cylinder's generator
    const Crossings neckShadowPlanCrossings = PointsAlong({x0, Y[NeckFootRight]}, 1, NeckRadius);
    d.Set(NeckShadowPlan, neckShadowPlanCrossings.b);
    const Crossings ballAxisLeftAndRight = PointsAlong({x0, y0}, -1, r);
    d.Set(BallAxisLeft, ballAxisLeftAndRight.a);
    d.Set(BallAxisRight, ballAxisLeftAndRight.b);
    const Crossings rayTraceEndCrossings = PointsAlong({X[NeckShadowPlan], Y[NeckShadowPlan]}, -1, 70);
    d.Set(RayTraceEnd, rayTraceEndCrossings.b);
    // the own-shadow triangle of the inverted cone and quadrilateral of the
    // truncated one
    InvertedConeOwnShadow = {PixelPoint(d.XOfYOf(BallCentre, BaseRight)),
                             PixelPoint(d.XOfYOf(InvertedContact, BaseLeft)),
                             PixelPoint(d.XOfYOf(BaseRight, BaseLeft))};
    TruncatedConeOwnShadow = {
        PixelPoint(d.XOfYOf(TruncatedContact, BaseLeft)), PixelPoint(d.XOfYOf(TruncatedShadowFoot, NeckFootRight)),
        PixelPoint(d.XOfYOf(NeckFootRight, NeckFootRight)), PixelPoint(d.XOfYOf(BaseRight, BaseLeft))};
    // the ball's own-shadow line
    const Pt radii = d.Radii(r, r);
    EllipseToPoints(d.X(BallCentre), d.Y(BallCentre), radii.x - 1, radii.y / std::sqrt(3.0), -1, 500,
                    BallOwnShadowLine.data());
}

void DrawSolid() {
    // The ball's box: about its centre's pixel, each corner truncated.
    const CurveBox box = d.BoxAbout(BallCentre, BallRadius, BallRadius);
    // the ball all grey, then the lit parts white: inside the own-shadow
    // ellipse, the upper left half and the neck
    Select(ThinPen(Black));
    Select(ShadowBrush);
    DrawEllipse(box);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FillPointPath(BallOwnShadowLine);
    DrawChord(box, d.At(BallAxisRight), d.At(BallAxisLeft));
    d.Rectangle(d.Stored(NeckTopLeft), d.Stored(NeckFootRight));
    // the own shadows of the cones and the neck, the visible own-shadow line
    Select(ThinPen(Black));
    Select(ShadowBrush);
    DrawPolygon(InvertedConeOwnShadow);
    DrawPolygon(TruncatedConeOwnShadow);
    d.Rectangle(Pt{X[NeckShadowPlan], Y[NeckFootRight]}, Pt{X[NeckFootRight], Y[NeckTopLeft]});
    DrawPointPath(BallOwnShadowLine.data(), 359);
    // the outline
    Select(OutlinePen);
    DrawArc(box, d.XOfYOf(NeckFootRight, NeckTopLeft), d.At(NeckTopLeft));
    Path({d.At(NeckTopLeft), d.XOfYOf(NeckFootRight, NeckTopLeft), d.At(NeckFootRight),
          d.XOfYOf(NeckTopLeft, NeckFootRight), d.At(NeckTopLeft)});
    ConesOutline();
    OwnShadowGenerators();
    AxisAndBallCentreLine();
    Select(ShadowBrush);
}

}  // namespace

void Illustration16_15() { RunStep(Steps); }

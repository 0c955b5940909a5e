// Illustration 16.15: the shadows of a composite solid of revolution (from
// the top a ball, a cylindrical neck, a truncated cone widening downwards
// and an inverted cone) in one frontal view with half-plans, the light
// along the standard ray.  First the own shadows of the parts on the whole
// solid; then, on the ball enlarged, the ball's shadow on the cylinder from
// five points of its own-shadow line; then, on the neck enlarged, the
// cylinder's shadow on the truncated cone from three samples; last the
// whole solid with all its shadows.
//
// A half-plan is the lower half of a horizontal circle turned into the
// drawing about its level: a point d in front of the axis lies d below that
// level, and the plan of a ray runs up to the right at 45 degrees.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>
#include <vector>

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace solid_of_revolution {
PointTable<PointCount> P;
}  // namespace solid_of_revolution
using namespace solid_of_revolution;

namespace {

const View d(CentredMarks, P, Projection::Plan);
// The samples' free points, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------- the givens
// The solid at scale 1 (design units): the ball's radius; the neck's radius
// as a share of the ball's, and its height; the truncated cone's height;
// the common base's radius as a share of the ball's; the inverted cone's
// height in ball radii.
constexpr double BallRadiusAtScale1 = 50;
constexpr double NeckShare = 0.65;
constexpr double NeckHeight = 60;
constexpr double TruncatedConeHeight = 70;
constexpr double BaseShare = 1.25;
constexpr double InvertedConeHeightInBallRadii = 3;
// The figure draws the neck's sides NeckDrawnInside within its radius, the
// left ends of the cone's parallels ParallelDrawnOutside beyond theirs, and
// the trace of the ray plane through the cylinder's own-shadow generator
// RayTraceLength long.
constexpr double NeckDrawnInside = 0.5, ParallelDrawnOutside = 0.5, RayTraceLength = 70;

// Each picture draws the solid at a scale of its own about the ball's
// centre: the whole solid, the ball enlarged, the neck enlarged.
struct Layout {
    double scale;
    double x0, y0;
};
constexpr Layout WholeSolid{1.41, 170, 95};
constexpr Layout BallEnlargedLayout{3.5, 200, -50};
constexpr Layout NeckEnlargedLayout{8, 300, -450};

// The layout the point table is laid out for (its stretch's, below), and
// the solid's radii at its scale: the ball's, the neck's and the common
// base's.
const Layout& Laid();
double BallRadius() { return BallRadiusAtScale1 * Laid().scale; }
double NeckRadius() { return NeckShare * BallRadius(); }
double BaseRadius() { return BaseShare * BallRadius(); }

// The ball's own-shadow line: the ellipse about the ball's centre, its
// major semi-axis just short of the radius (so that its ends touch the
// outline at every size), its minor r / sqrt 3;
// 2 OwnShadowHalf + 1 points from the upper right end of its major axis
// through the front half to the lower left end and back (design units,
// the marks about them centred on them as drawn).  Traced, it is drawn from that end down to where it meets the
// neck's top edge; over the shaded ball, down to where the neck's lit side
// takes it.  The points after FirstCastingSample, behind the neck's top,
// cast the ball's shadow on the cylinder.
constexpr int OwnShadowHalf = 500;
constexpr int ShadedOwnShadowSamples = 359;
constexpr int FirstCastingSample = 304;
using OwnShadowLine = std::array<Pt, 2 * OwnShadowHalf + 1>;

// The ball's shadow on the cylinder: the shadows of the CastingSamples
// points after FirstCastingSample, with its start on the cylinder's
// own-shadow generator StartAboveFirst units below the first of them and
// its corner on the cylinder's top edge TopCornerPastGenerator units right
// of that generator.  Its construction shows BallPasses of those points,
// PassSampleStep samples apart.
constexpr int CastingSamples = 26;
constexpr double StartBelowFirst = 14;
constexpr double TopCornerPastGenerator = 5;
constexpr int BallPasses = 5;
constexpr int PassSampleStep = 7;
using BallShadowOutline = std::array<Pt, CastingSamples + 2>;

// The cylinder's shadow on the truncated cone: ConeSamples points of the
// neck's foot, from the cone's own-shadow generator towards the
// cylinder's, a quarter of the way apart.
constexpr int ConeSamples = 3;
constexpr double ConeSampleShare = 4;

// Centre lines and level lines run AxisOverhang beyond the outline they
// cross.
constexpr double AxisOverhang = 10;

constexpr Brush ShadowBrush = MidGreyBrush;
constexpr Pen HalfPlanPen = ThickPen(Teal);
constexpr Pen TruncatedConePen = ThickPen(Purple);
constexpr Pen ShadowLinePen = ThinPen(DarkBlue);

// The layout a press draws in is its stretch's in the step table: the ball
// enlarged from BallEnlarged on, the neck enlarged from NeckEnlarged on,
// the whole solid before them and at WholeSolidWithShadows (each pass of a
// repeated stretch, a point of the ball's own-shadow line or a sample of
// the neck's foot, is the stretch's StepRepeat).
void BallEnlarged();
void NeckEnlarged();
void WholeSolidWithShadows();
const Layout& Laid() {
    static constexpr struct {
        StepRoutine from;
        const Layout* layout;
    } Stretches[] = {
        {WholeSolidWithShadows, &WholeSolid}, {NeckEnlarged, &NeckEnlargedLayout}, {BallEnlarged, &BallEnlargedLayout}};
    for (const auto& stretch : Stretches)
        if (StepReached(stretch.from)) return *stretch.layout;
    return WholeSolid;
}

// ------------------------------------------------------- the construction
// The solid laid out for its stretch's layout.
void BuildSolid() {
    const Layout& l = Laid();
    // the ball, the neck and the common base of the two cones
    const double s = l.scale, x0 = l.x0, y0 = l.y0;
    const double r = BallRadius(), neck = NeckRadius(), b = BaseRadius();
    d.Set(BallCentre, x0, y0);
    d.Set(NeckTopLeft, x0 - neck + NeckDrawnInside, y0 + std::sqrt(r * r - neck * neck));
    d.Set(NeckFootRight, x0 + neck - NeckDrawnInside, P[NeckTopLeft].y + NeckHeight * s);
    d.Set(BaseLeft, x0 - b, P[NeckFootRight].y + TruncatedConeHeight * s);
    d.Set(BaseRight, x0 + b, P[BaseLeft].y + InvertedConeHeightInBallRadii * r);
    const double invertedGeneratorSlope = (P[BaseRight].y - P[BaseLeft].y) / (x0 - P[BaseLeft].x);
    P[InvertedHelperFoot].y = P[BaseLeft].y + b;
    // the inverted cone: the foot of the helping line parallel to its left
    // generator, and the point of contact on the base's half-plan
    const Pt invertedHelperFoot = Meet({x0, P[InvertedHelperFoot].y}, invertedGeneratorSlope, {0, P[BaseLeft].y}, 0);
    P[InvertedHelperFoot].x = invertedHelperFoot.x;
    const Crossings invertedContactCrossings = LineMeetsCircle({x0, P[BaseLeft].y}, b,
                                                               {P[InvertedHelperFoot].x, P[BaseLeft].y}, 1);
    d.Set(InvertedContact, invertedContactCrossings.b);
    // the truncated cone, the same way with its left generator
    const double truncatedGeneratorSlope = (P[NeckFootRight].y - P[BaseLeft].y) / (P[NeckTopLeft].x - P[BaseLeft].x);
    const Pt truncatedHelperFoot = Meet({x0, P[InvertedHelperFoot].y}, truncatedGeneratorSlope, {0, P[BaseLeft].y}, 0);
    P[TruncatedHelperFoot].x = truncatedHelperFoot.x;
    const Crossings truncatedContactCrossings = LineMeetsCircle({x0, P[BaseLeft].y}, b,
                                                                {P[TruncatedHelperFoot].x, P[BaseLeft].y}, 1);
    d.Set(TruncatedContact, truncatedContactCrossings.b);
    // its apex, and its own-shadow generator cut at the neck's foot
    P[TruncatedShadowFoot].y = P[BaseLeft].y - (x0 - P[BaseRight].x) * truncatedGeneratorSlope;
    const double ownShadowSlope = (P[TruncatedShadowFoot].y - P[BaseLeft].y) / (x0 - P[TruncatedContact].x);
    const Pt truncatedShadowFoot = Meet({P[TruncatedContact].x, P[BaseLeft].y}, ownShadowSlope, {0, P[NeckFootRight].y},
                                        0);
    P[TruncatedShadowFoot].x = truncatedShadowFoot.x;
    // the cylinder's own-shadow generator, the ball's own-shadow axis and
    // the trace of the ray plane through the cylinder's generator
    const Crossings neckShadowPlanCrossings = PointsAlong({x0, P[NeckFootRight].y}, 1, neck);
    d.Set(NeckShadowPlan, neckShadowPlanCrossings.b);
    const Crossings ballAxisLeftAndRight = PointsAlong({x0, y0}, -1, r);
    d.Set(BallAxisLeft, ballAxisLeftAndRight.a);
    d.Set(BallAxisRight, ballAxisLeftAndRight.b);
    const Crossings rayTraceEndCrossings = PointsAlong({P[NeckShadowPlan].x, P[NeckShadowPlan].y}, -1, RayTraceLength);
    d.Set(RayTraceEnd, rayTraceEndCrossings.b);
}

// The x of the solid's axis, through the ball's centre.
double AxisX() { return P[BallCentre].x; }

// The point on the upright through entry i at the level of entry `level`.
Pt Plumb(int i, int level) { return {P[i].x, P[level].y}; }

// The slope of the truncated cone's left generator, from the common base
// up to the neck's foot.
double TruncatedGeneratorSlope() { return (P[NeckFootRight].y - P[BaseLeft].y) / (P[NeckTopLeft].x - P[BaseLeft].x); }

// The own-shadow ellipse's semi-axes, and the slope of its major axis.
double OwnShadowMajor() { return BallRadius() - DesignLengthOf(d, ScreenLength{1}); }
double OwnShadowMinor() { return BallRadius() / std::sqrt(3.0); }
constexpr double OwnShadowAxisSlope = -1;

OwnShadowLine BallOwnShadowLine() {
    OwnShadowLine line;
    EllipsePoints(Laid().x0, Laid().y0, OwnShadowMajor(), OwnShadowMinor(), OwnShadowAxisSlope, OwnShadowHalf,
                  line.data());
    return line;
}

// The own-shadow line as the outline view traces it: its points from the
// upper right end of its major axis down to the neck's top edge, and the
// point where it meets that edge (of the two where the edge's level cuts
// the ellipse, the one nearer the axis).  On a window so small that the
// major semi-axis, just short of the radius, keeps the whole ellipse
// above the edge, the front half to the lower left end.
std::vector<Pt> TracedOwnShadowLine() {
    const OwnShadowLine line = BallOwnShadowLine();
    const Crossings edge = TiltedEllipseMeetsLine(d.Stored(BallCentre), OwnShadowMajor(), OwnShadowMinor(),
                                                  OwnShadowAxisSlope, d.Stored(NeckTopLeft), 0);
    if (edge.count == 0) return {line.begin(), line.begin() + OwnShadowHalf + 1};
    std::vector<Pt> traced;
    for (const Pt& p : line) {
        if (p.y >= edge.b.y) break;
        traced.push_back(p);
    }
    traced.push_back(edge.b);
    return traced;
}

// The own-shadow triangle of the inverted cone and quadrilateral of the
// truncated one.
std::array<Pt, 3> InvertedConeOwnShadow() {
    return {Plumb(BallCentre, BaseRight), Plumb(InvertedContact, BaseLeft), Plumb(BaseRight, BaseLeft)};
}
std::array<Pt, 4> TruncatedConeOwnShadow() {
    return {Plumb(TruncatedContact, BaseLeft), Plumb(TruncatedShadowFoot, NeckFootRight), d.Stored(NeckFootRight),
            Plumb(BaseRight, BaseLeft)};
}

// Point M of the ball's own-shadow line, the parallel through it (its
// radius and its ends in the front view), its plan M' and the plan and the
// frontal view of its shadow M* on the cylinder.  M' and the plan of M* are
// set PlanDotLift and StarPlanDotLift units above their circles, on the
// arcs as the half-plans draw them.  Design units.
constexpr double PlanDotLift = 1;
constexpr double StarPlanDotLift = 2;
struct BallSample {
    Pt m, mPlan, starPlan, star;
    double parallelRadius;
    Pt parallelLeft, parallelRight;
};
BallSample SampleBall(Pt m) {
    const double mx = m.x;
    const double my = m.y;
    const double axisX = AxisX();
    const double r = ClampedRoot(BallRadius() * BallRadius() - (P[BallCentre].y - my) * (P[BallCentre].y - my));
    const double left = axisX - r;
    const double right = 2 * axisX - left;
    const double planY = P[NeckFootRight].y + ClampedRoot(r * r - (axisX - mx) * (axisX - mx)) - PlanDotLift;
    const Crossings starCrossings = LineMeetsCircle({axisX, P[NeckFootRight].y}, NeckRadius(), {mx, planY}, -1);
    const double starX = starCrossings.a.x;
    const double starPlanY = starCrossings.a.y - StarPlanDotLift;
    const double starY = starX - mx + my;
    return {{mx, my}, {mx, planY}, {starX, starPlanY}, {starX, starY}, r, {left, my}, {right, my}};
}
BallSample BallPass(int pass) { return SampleBall(BallOwnShadowLine()[FirstCastingSample + PassSampleStep * pass]); }

// The ball's shadow polyline on the cylinder.
BallShadowOutline BallShadowOnNeck() {
    const OwnShadowLine line = BallOwnShadowLine();
    BallShadowOutline outline;
    for (int i = 1; i <= CastingSamples; ++i) outline[i] = SampleBall(line[FirstCastingSample + i]).star;
    outline.front() = {P[NeckShadowPlan].x, outline[1].y + StartBelowFirst};
    outline.back() = {P[NeckShadowPlan].x + TopCornerPastGenerator, P[NeckTopLeft].y};
    return outline;
}

// One sample of the cylinder's shadow on the cone, a point x of the neck's
// foot: G on the cylinder's own-shadow generator whose ray reaches that
// level there (at the height gY), the ray's plan on the trace from
// NeckShadowPlan (down to planY), the cone's parallel at the plan's
// distance from the axis (its radius, its ends and its level in the front
// view), and the x where the ray continued meets that parallel: the shadow
// point (shadowX, parallelY).  Design units.
struct ConeSample {
    double x, gY, planY, parallelRadius, parallelLeft, parallelRight, parallelY, shadowX;
    Pt Shadow() const { return {shadowX, parallelY}; }
    Pt OnNeckFoot() const { return {x, P[NeckFootRight].y}; }
};
// Sample n (1 the first) from the cone's own-shadow generator.
ConeSample SampleCone(int n) {
    const double step = (P[TruncatedShadowFoot].x - P[NeckShadowPlan].x) / ConeSampleShare;
    ConeSample c;
    c.x = P[TruncatedShadowFoot].x;
    for (int i = 0; i < n; ++i) c.x -= step;
    const double axisX = AxisX();
    const double dx = c.x - P[NeckShadowPlan].x;
    c.gY = P[NeckFootRight].y - dx;
    c.planY = P[NeckShadowPlan].y - dx;
    c.parallelRadius = std::hypot(c.x - axisX, c.planY - P[NeckFootRight].y);
    c.parallelLeft = axisX - c.parallelRadius - ParallelDrawnOutside;
    c.parallelY = P[NeckFootRight].y + (c.parallelLeft - P[NeckTopLeft].x) * TruncatedGeneratorSlope();
    c.parallelRight = 2 * axisX - c.parallelLeft;
    const Pt shadowOnParallel = Meet(c.OnNeckFoot(), 1, {0, c.parallelY}, 0);
    c.shadowX = shadowOnParallel.x;
    return c;
}

// The cylinder's shadow polyline on the enlarged cone: a corner on the
// cone's outline, the three samples' shadows (the first set a unit lower,
// the last a unit higher, on the section lines as drawn: FirstShadowLowered
// and LastShadowRaised), the foot of the
// cylinder's own-shadow generator and a corner on the neck's foot past the
// cone's own-shadow generator.
constexpr double FirstShadowLowered = 1, LastShadowRaised = 1;
constexpr Pt EnlargedOutlineCornerPastFirst = {5, 5};
constexpr double EnlargedFootCornerPastGenerator = 7;
std::array<Pt, ConeSamples + 3> NeckShadowOnEnlargedCone() {
    std::array<Pt, ConeSamples + 3> outline;
    for (int n = 1; n <= ConeSamples; ++n) outline[n] = SampleCone(n).Shadow();
    outline[1].y += FirstShadowLowered;
    outline[ConeSamples].y -= LastShadowRaised;
    outline[0] = outline[1] + EnlargedOutlineCornerPastFirst;
    outline[ConeSamples + 1] = Plumb(NeckShadowPlan, NeckFootRight);
    outline[ConeSamples + 2] = {P[TruncatedShadowFoot].x + EnlargedFootCornerPastGenerator, P[NeckFootRight].y};
    return outline;
}
// The same on the whole solid, from the first sample alone.
constexpr Pt WholeOutlineCornerPastSample = {2, 3};
constexpr double WholeFootCornerPastGenerator = 2;
std::array<Pt, 4> NeckShadowOnWholeCone() {
    const Pt sample = SampleCone(1).Shadow();
    return {sample + WholeOutlineCornerPastSample, sample, Plumb(NeckShadowPlan, NeckFootRight),
            Pt{P[TruncatedShadowFoot].x + WholeFootCornerPastGenerator, P[NeckFootRight].y}};
}

// ------------------------------------------------------- drawing words
// A half-plan circle: the lower half of the circle of radius rho (design
// units) about the axis at the level of entry `level`, its centre
// HalfPlanCentreRight right of the axis as drawn, in the pen in force.
constexpr double HalfPlanCentreRight = 0.5;
void HalfPlan(double rho, int level) {
    d.Arc({Plumb(BallCentre, level), HalfPlanCentreRight, 0}, rho, rho, 0, 0, SecondToFirst);
}

// The own-shadow generators of the cylinder and the two cones.
void OwnShadowGenerators() {
    Select(ShadowLinePen);
    d.Line(Plumb(NeckShadowPlan, NeckFootRight), Plumb(NeckShadowPlan, NeckTopLeft));
    d.Line(Plumb(TruncatedContact, BaseLeft), Plumb(TruncatedShadowFoot, NeckFootRight));
    d.Line(Plumb(InvertedContact, BaseLeft), Plumb(BallCentre, BaseRight));
}

// The cones' outline: the truncated cone from the neck's foot down to the
// common base and back up, then the inverted cone down to its apex.
void ConesOutline() {
    d.Path(OutlinePen, {Plumb(NeckTopLeft, NeckFootRight), d.Stored(BaseLeft), Plumb(BaseRight, BaseLeft),
                        d.Stored(NeckFootRight)});
    d.Path(OutlinePen, {d.Stored(BaseLeft), Plumb(BallCentre, BaseRight), Plumb(BaseRight, BaseLeft)});
}

// The axis and the ball's horizontal centre line, AxisOverhang beyond the
// ball's outline as drawn and the base.
void AxisAndBallCentreLine() {
    const double reach = BallRadius() + AxisOverhang;
    Select(CentrePen);
    d.Line({d.Stored(BallCentre), 0, -reach}, {Plumb(BallCentre, BaseRight), 0, AxisOverhang});
    d.Line({BallCentre, -reach, 0}, {BallCentre, reach, 0});
}

// The outline view: the whole circle of the ball, hidden inside the neck
// by the neck's white rectangle, the cones, the own-shadow lines (when
// asked) and the centre lines.
void OutlineView(bool ownShadows) {
    Select(OutlinePen);
    d.Circle(BallCentre, BallRadius());
    d.Rectangle(d.Stored(NeckTopLeft), d.Stored(NeckFootRight));
    ConesOutline();
    if (ownShadows) {
        OwnShadowGenerators();
        d.Path(TracedOwnShadowLine());
    }
    AxisAndBallCentreLine();
}

// The solid laid out by l and drawn with all its own shadows, the ball
// boxed about its centre as drawn.  It leaves the centre pen and the shadow
// brush selected.
void DrawSolid() {
    BuildSolid();
    const OwnShadowLine ownShadow = BallOwnShadowLine();
    const double r = BallRadius();
    const Pt ball = d.Stored(BallCentre);
    // the ball all grey, then the lit parts white: inside the own-shadow
    // ellipse, the upper left half and the neck
    Select(ThinPen(Black));
    Select(ShadowBrush);
    d.FilledEllipse(ball, r, r);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Polygon(ownShadow, PolygonOutline::NotDrawn);
    d.Chord(ball, r, r, d.Stored(BallAxisRight), d.Stored(BallAxisLeft));
    d.Rectangle(d.Stored(NeckTopLeft), d.Stored(NeckFootRight));
    // the own shadows of the cones and the neck, the visible own-shadow line
    Select(ThinPen(Black));
    Select(ShadowBrush);
    d.Polygon(InvertedConeOwnShadow().data(), 3);
    d.Polygon(TruncatedConeOwnShadow().data(), 4);
    d.Rectangle(Pt{P[NeckShadowPlan].x, P[NeckFootRight].y}, Pt{P[NeckFootRight].x, P[NeckTopLeft].y});
    d.Path(ownShadow.data(), ShadedOwnShadowSamples);
    // the outline
    Select(OutlinePen);
    d.Arc(ball, r, r, Plumb(NeckFootRight, NeckTopLeft), d.Stored(NeckTopLeft));
    d.Path({d.Stored(NeckTopLeft), Plumb(NeckFootRight, NeckTopLeft), d.Stored(NeckFootRight),
            Plumb(NeckTopLeft, NeckFootRight), d.Stored(NeckTopLeft)});
    ConesOutline();
    OwnShadowGenerators();
    AxisAndBallCentreLine();
    Select(ShadowBrush);
}

// The neck's top and bottom edges, drawn again over the cast shadows that
// reach them.
void NeckTopEdge() { d.Line(OutlinePen, d.Stored(NeckTopLeft), Plumb(NeckFootRight, NeckTopLeft)); }
void NeckBottomEdge() { d.Line(OutlinePen, Plumb(NeckTopLeft, NeckFootRight), d.Stored(NeckFootRight)); }

void FillBallShadow() {
    const BallShadowOutline shadow = BallShadowOnNeck();
    Select(ThinPen(Black));
    Select(ShadowBrush);
    scaled.Polygon(shadow, PolygonOutline::NotDrawn);
    scaled.Path(shadow.data(), CastingSamples + 1);
    NeckTopEdge();
}

void FillConeShadow() {
    const auto shadow = NeckShadowOnEnlargedCone();
    Select(ThinPen(Black));
    Select(ShadowBrush);
    scaled.Polygon(shadow.data(), int(shadow.size()), PolygonOutline::NotDrawn);
    NeckBottomEdge();
}

// The white field above the enlarged cone that the page stands in.
void PageField() { d.WhiteBox({Pt{400, 0}, 0, 0}, AtWindowEdge({Pt{400, 100}, 0, 0}, WindowEdge::Right)); }

// ------------------------------------------------------------- steps
// the whole solid
void CompositeSolid() {
    SetCaption("    16.15   Составное  тело  вращения");
    BuildSolid();
    OutlineView(false);
    Text16_15Page1();
}
void BaseHalfPlan() {
    Select(HalfPlanPen);
    HalfPlan(BaseRadius(), BaseLeft);
}
void InvertedConeHelperRay() {
    d.Line(HalfPlanPen, Plumb(BallCentre, InvertedHelperFoot), Plumb(InvertedHelperFoot, BaseLeft));
}
void InvertedConeContactRay() { d.Line(HalfPlanPen, Plumb(InvertedHelperFoot, BaseLeft), d.Stored(InvertedContact)); }
void InvertedConeContactUp() { d.Line(HalfPlanPen, d.Stored(InvertedContact), Plumb(InvertedContact, BaseLeft)); }
void InvertedConeShadowLine() { d.Line(ShadowLinePen, Plumb(InvertedContact, BaseLeft), Plumb(BallCentre, BaseRight)); }
void TruncatedConeHelperRay() {
    d.Line(TruncatedConePen, Plumb(BallCentre, InvertedHelperFoot), Plumb(TruncatedHelperFoot, BaseLeft));
}
void TruncatedConeContactRay() {
    d.Line(TruncatedConePen, Plumb(TruncatedHelperFoot, BaseLeft), d.Stored(TruncatedContact));
}
void TruncatedConeContactUp() {
    d.Line(TruncatedConePen, d.Stored(TruncatedContact), Plumb(TruncatedContact, BaseLeft));
}
// The right generator prolonged to the apex, and the line from the apex to
// the projection of the point of contact.
void ApexLines(Pen prolongedPen, Pen pen) {
    d.Line(prolongedPen, Plumb(BallCentre, TruncatedShadowFoot), d.Stored(NeckFootRight));
    d.Line(pen, Plumb(BallCentre, TruncatedShadowFoot), Plumb(TruncatedContact, BaseLeft));
}
void ApexLinesDrawn() { ApexLines(ThinPen(Purple), ShadowLinePen); }
// The apex lines wiped in white; the own-shadow generator they crossed
// drawn again.
void ApexLinesWiped() {
    ApexLines(ThinPen(White), ThinPen(White));
    d.Line(ShadowLinePen, Plumb(TruncatedContact, BaseLeft), Plumb(TruncatedShadowFoot, NeckFootRight));
}
void NeckHalfPlan() {
    Select(HalfPlanPen);
    HalfPlan(NeckRadius(), NeckFootRight);
}
void NeckShadowRay() { d.Line(HalfPlanPen, Plumb(BallCentre, NeckFootRight), d.Stored(NeckShadowPlan)); }
void NeckShadowLine() {
    d.Line(HalfPlanPen, d.Stored(NeckShadowPlan), Plumb(NeckShadowPlan, NeckFootRight));
    d.Line(ShadowLinePen, Plumb(NeckShadowPlan, NeckFootRight), Plumb(NeckShadowPlan, NeckTopLeft));
}
void BallShadowLine() {
    Select(ShadowLinePen);
    d.Path(TracedOwnShadowLine());
}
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

// the ball enlarged: its shadow on the cylinder
void BallEnlarged() {
    ClearScreen();
    DrawSolid();
    Text16_15Page2();
}
void NeckHalfPlanEnlarged() {
    Select(HalfPlanPen);
    HalfPlan(NeckRadius(), NeckFootRight);
    HalfPlan(BallRadius(), NeckFootRight);
    d.Line(ShadowLinePen, Plumb(BallCentre, NeckFootRight), d.Stored(NeckShadowPlan));
    const double footY = P[NeckFootRight].y;
    d.Line(CentrePen, Pt{AxisX() - BallRadius() - AxisOverhang, footY},
           Pt{AxisX() + BallRadius() + AxisOverhang, footY});
}
void BallSampleRay() {
    const BallSample s = BallPass(StepRepeat());
    d.Line(ShadowLinePen, s.parallelLeft, s.parallelRight);
    HalfPlan(s.parallelRadius, NeckFootRight);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {s.m, s.mPlan}, 2);
}
// The rays through M and its plan to M* and its plan, and the links that
// carry M*'s plan up to its front view.
constexpr double StarPlanLinkUp = 15;
constexpr double StarLinkDown = 10;
void BallSampleShadow() {
    const BallSample s = BallPass(StepRepeat());
    Select(ThinPen(Red));
    scaled.Line(s.m, s.star);
    scaled.Line(s.mPlan, s.starPlan);
    Select(ThinPen(DarkGreen));
    scaled.Line({s.starPlan, 0, 0}, {s.starPlan, 0, -StarPlanLinkUp});
    scaled.Line({s.star, 0, 0}, {s.star, 0, StarLinkDown});
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {s.m, s.mPlan, s.star, s.starPlan}, 2);
}
void BallShadowTraced() {
    Select(ShadowLinePen);
    scaled.Path(BallShadowOnNeck().data(), CastingSamples + 1);
}
void BallShadowFilled() { FillBallShadow(); }
void SolidAfterBall() {
    ClearScreen();
    DrawSolid();
    FillBallShadow();
    Text16_15Page2();
}

// the neck enlarged: its shadow on the truncated cone
void NeckEnlarged() {
    ClearScreen();
    DrawSolid();
    PageField();
    Text16_15Page3();
}
void NeckFootLevel() {
    d.Line(ThinPen(Black), Pt{P[NeckTopLeft].x - AxisOverhang, P[NeckFootRight].y},
           Pt{P[NeckFootRight].x + AxisOverhang, P[NeckFootRight].y});
    Select(HalfPlanPen);
    HalfPlan(NeckRadius(), NeckFootRight);
    d.Line(Plumb(BallCentre, NeckFootRight), d.Stored(NeckShadowPlan));
    d.Line(NeckShadowPlan, RayTraceEnd);
}
// The sample of the cone's shadow the stretch's pass draws, from 1.
ConeSample ConePass() { return SampleCone(StepRepeat() + 1); }
void ConeSampleNext() {
    const ConeSample c = ConePass();
    const Pt g{P[NeckShadowPlan].x, c.gY};
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    scaled.Line(g, c.OnNeckFoot());
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {g}, 2);
}
void ConeSampleLink() {
    const ConeSample c = ConePass();
    d.Line(ThinPen(DarkGreen), c.OnNeckFoot(), Pt{c.x, c.planY});
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {Pt{c.x, c.planY}}, 2);
}
void ConeSampleSection() {
    const ConeSample c = ConePass();
    Select(ShadowLinePen);
    // about the column nearest to the axis
    MovedOnScreen(d, ToNearestColumn)
        .Arc(Plumb(BallCentre, NeckFootRight), c.parallelRadius, c.parallelRadius, 0, 0, SecondToFirst);
    d.Line(Pt{c.parallelLeft, c.parallelY}, Pt{c.parallelRight, c.parallelY});
}
void ConeSampleRay() {
    const ConeSample c = ConePass();
    d.Line(ThinPen(Red), c.OnNeckFoot(), c.Shadow());
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {c.Shadow()}, 2);
}
void ConeShadowPoints() {
    Select(ShadowLinePen);
    scaled.Path(NeckShadowOnEnlargedCone().data(), ConeSamples + 2);
}
void ConeShadowFilled() { FillConeShadow(); }
void NeckShadowOnConeShown() {
    ClearScreen();
    DrawSolid();
    FillConeShadow();
    PageField();
    Text16_15Page3();
}

// Both cast shadows on the whole solid, filled in the shadow brush with
// the solid's centre pen (its dashes fall inside the fill); the neck's
// edges they reach are drawn again.
void WholeSolidWithShadows() {
    ClearScreen();
    DrawSolid();
    Select(CentrePen);
    Select(ShadowBrush);
    const auto coneShadow = NeckShadowOnWholeCone();
    scaled.Polygon(coneShadow.data(), int(coneShadow.size()), PolygonOutline::NotDrawn);
    scaled.Polygon(BallShadowOnNeck(), PolygonOutline::NotDrawn);
    NeckTopEdge();
    NeckBottomEdge();
    Text16_15Page1();
}

// The ball's shadow takes a pair of presses for each of its BallPasses
// points M, the cone's four for each of its ConeSamples samples.
// clang-format off
constexpr StepRoutine Steps[] = {
    // the whole solid: the own shadows of the cones, the neck and the ball
    CompositeSolid, BaseHalfPlan, InvertedConeHelperRay, InvertedConeContactRay, InvertedConeContactUp,
    InvertedConeShadowLine, TruncatedConeHelperRay, TruncatedConeContactRay, TruncatedConeContactUp, ApexLinesDrawn,
    ApexLinesWiped, NeckHalfPlan, NeckShadowRay, NeckShadowLine, BallShadowLine, OutlineWithOwnShadows,
    SolidWithOwnShadows,
    // the ball enlarged: its shadow on the cylinder
    BallEnlarged, NeckHalfPlanEnlarged,
    BallSampleRay, BallSampleShadow, BallSampleRay, BallSampleShadow, BallSampleRay, BallSampleShadow,
    BallSampleRay, BallSampleShadow, BallSampleRay, BallSampleShadow,
    BallShadowTraced, BallShadowFilled, SolidAfterBall,
    // the neck enlarged: its shadow on the truncated cone
    NeckEnlarged, NeckFootLevel,
    ConeSampleNext, ConeSampleLink, ConeSampleSection, ConeSampleRay,
    ConeSampleNext, ConeSampleLink, ConeSampleSection, ConeSampleRay,
    ConeSampleNext, ConeSampleLink, ConeSampleSection, ConeSampleRay,
    ConeShadowPoints, ConeShadowFilled, NeckShadowOnConeShown,
    // the whole solid with both cast shadows
    WholeSolidWithShadows,
};
// clang-format on
STEP_TABLE_CHECK(StepEntries(Steps, BallSampleRay) == BallPasses && StepEntries(Steps, BallSampleShadow) == BallPasses);
STEP_TABLE_CHECK(StepEntries(Steps, ConeSampleNext) == ConeSamples && StepEntries(Steps, ConeSampleRay) == ConeSamples);

}  // namespace

void Illustration16_15() { RunStep(Steps); }

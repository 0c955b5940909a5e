// Illustration 16.1: geometric shadows.  Two sketches show a light cone, an
// own and a cast shadow and, for an extended source, the umbra and the
// penumbra; a pictorial view of the two projection planes introduces the
// standard direction of light and the shadow of a segment broken on the
// axis; the same shadow is then built in two views, and three special
// segments follow.  Each scene computes its points from its givens into a
// table of its own when its first step is drawn.
#include "chapters/ch16/ch16_1.h"

#include <cmath>
#include <span>

namespace {

// The names of points (Times italic), the indices of shadows on П1 and П2
// and the numbers of breaks (Times).
constexpr double NameHeight = 18;
constexpr double BreakNumberHeight = 16;
// The white bands the pages 4 and 6 print in: across the window from its
// top down to UpperBandFoot, and for page 6 right of RightBandLeft down to
// RightBandFoot.
constexpr double UpperBandFoot = 155, RightBandLeft = 380, RightBandFoot = 300;

// The pens and brushes of this file's own roles (the chapter's in frame.h):
// white, the paper's colour, for marks and unshaded planes; the light grey
// of a cast shadow and the grey of a ball's own and cast shadow cores; the
// red dots of points on a ray.
constexpr Brush PaperBrush = ColorBrush(White), CastBrush = ColorBrush(LightGrey), CoreShadowBrush = ColorBrush(Grey);
constexpr Brush RayDotBrush = ColorBrush(Red);
// A point's mark: a white dot ringed in the construction pen.
void Marks(const View& view, std::initializer_list<int> points) { view.Dots(BuildPen, PaperBrush, points); }

// A point's ray to its shadow in both views (RayToShadow: the ray from
// `from` to `to`, the shadow `shadow` marked) and the shadow's names and
// indices, the index in a font of height indexHeight.
void RayAndShadowNames(const View& plan, const View& front, int from, int to, int shadow,
                       std::span<const LabelInView> names, std::span<const LabelInView> indices, double indexHeight) {
    RayToShadow(plan, front, from, to, shadow);
    LabelsInViews(NameHeight, Times, Italic, names);
    LabelsInViews(indexHeight, Times, Regular, indices);
}

// A segment's shadow broken on the axis X: on П1 from the shadow `onP1`
// (its plan) to the break, on П2 from the break to the shadow `onP2` (its
// front), in the shadow's pen; the marks of its ends and of the break.
void ShadowBrokenAtAxis(const View& plan, const View& front, int onP1, int brk, int onP2) {
    Select(ShadowLinePen);
    plan.Line(onP1, brk);
    front.PathTo(onP2);
    Marks(plan, {onP1});
    front.Dots({onP2});
    plan.Dots({brk});
}

// --------------------------------------------------- scene 1: two sketches
namespace sketches {

// ------------------------------------------------------------------ givens
// The first sketch: the ball about O lit by the point source C above it.
// The cone's edges from C touch the ball at T1 and T2 (the own shadow's
// edge) and reach the plane at Q1 and Q2, ShadowReach times as far from C;
// the cast shadow is the ellipse about E, CastCentreBelowQ1 under Q1, half
// as deep as it is wide.  The plane is drawn as a quadrilateral about that
// ellipse; A is the point of the own shadow's edge whose shadow A' lies on
// the cast ellipse at CastPointDegrees.
constexpr Pt BallCentre = {150, 370};   // O
constexpr Pt PointSource = {150, 200};  // C
constexpr double BallRadius = 50;
constexpr double ShadowReach = 1.8;
constexpr double CastCentreBelowQ1 = 7;
constexpr double CastPointDegrees = 45;
// The plane's corners: the far ones PlaneBehind above the ellipse's top,
// PlaneFarLeft left of Q2 and PlaneFarRight right of Q1; the near ones
// PlaneInFront below its bottom, PlaneNearLeft left of Q2 and
// PlaneNearRight right of Q1.
constexpr double PlaneBehind = 10, PlaneFarLeft = 50, PlaneFarRight = 25;
constexpr double PlaneInFront = 20, PlaneNearLeft = 20, PlaneNearRight = 55;
// The plane's name П at its far left corner, the own shadow's name a right
// of T2 level with T1.
constexpr Pt OwnShadowNameFromT2 = {12, -18};

// The second sketch: the ball of radius ExtendedBallRadius about O2 lit by
// the source of radius SourceRadius about S above it.  The umbra's edges
// are the outer tangents of the two circles (touching the source at L1,
// L2 and the ball at K1, K2), the penumbra's the inner ones (N1, N2 and
// M1, M2); both reach the ground GroundBelowQ1 under the first sketch's Q1.
constexpr Pt SourceCentre = {630, 150};        // S
constexpr Pt ExtendedBallCentre = {630, 350};  // O2
constexpr double SourceRadius = 20;
constexpr double ExtendedBallRadius = 60;
constexpr double GroundBelowQ1 = 10;
// The figure takes both cones' angles from a ball of the first sketch's
// radius, though it draws the second ball larger.
constexpr double ConeBallRadius = BallRadius;
// The umbra's rays end UmbraRayEndAboveGround above the ground; the
// penumbra's run on past M1 and M2 PenumbraRunOn times as far as from N to
// M.
constexpr double UmbraRayEndAboveGround = 5;
constexpr double PenumbraRunOn = 0.85;

// Where the figure sets points off those its construction gives, in design
// units across and down: the tangent points of the second sketch's cones
// (Tangency...), the cast shadow's half width (CastHalfWidthAsDrawn), the
// penumbra's (PenumbraHalfWidthAsDrawn), the umbra's left ray end and the
// two ellipses' centres (a little right of S).
constexpr double T1AsDrawn = -1;
constexpr double CastHalfWidthAsDrawn = 1;
constexpr double PenumbraHalfWidthAsDrawn = -3;
constexpr Pt K1AsDrawn = {0.1, 0}, K2AsDrawn = {-0.9, 0}, L1AsDrawn = {-0.2, 0}, L2AsDrawn = {-1, 0};
constexpr Pt M1AsDrawn = {-0.1, 0}, M2AsDrawn = {-0.1, 0}, N1AsDrawn = {-1.1, 0.3}, N2AsDrawn = {-0.1, 0};
constexpr double UmbraRayEnd2AsDrawn = -0.5;
constexpr double UmbraCentreRightOfS = 0.6, PenumbraCentreRightOfS = 0.8;

// ------------------------------------------------------------------ points
// The first sketch: the ball's centre O, the source C, the tangent points
// T1, T2 and the cone's ends Q1, Q2, the cast ellipse's centre E, the
// plane's corners, A and its shadow ACast, the own shadow's name place.
// The second sketch: S, O2, the tangent points, the ends of the penumbra's
// rays W1, W2, the umbra's on the ground (UmbraEnd1, UmbraEnd2) and where
// its rays are drawn to (UmbraRayEnd1, UmbraRayEnd2), the two ellipses'
// centres.
// clang-format off
enum : int {
    O, C, T1, T2, Q1, Q2, E, PlaneFarLeftCorner, PlaneFarRightCorner, PlaneNearRightCorner, PlaneNearLeftCorner,
    ACast, A, OwnShadowName, S, O2, K1, K2, L1, L2, M1, M2, N1, N2, W1, W2, UmbraEnd1, UmbraRayEnd1, UmbraEnd2,
    UmbraRayEnd2, UmbraCentre, PenumbraCentre, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The semi-axes of the cast shadow's ellipse (half the width Q1 Q2, as
// drawn, and half that), of the umbra (half its width on the ground) and
// of the penumbra (half the width between where the rays from N2 past M1
// and from N1 past M2 reach the ground, as drawn).
double CastSemiAxisX() { return std::fabs(P[Q1].x - P[Q2].x) / 2 + CastHalfWidthAsDrawn; }
double CastSemiAxisY() { return CastSemiAxisX() / 2; }
double UmbraSemiAxis() { return std::fabs(P[UmbraEnd1].x - P[UmbraEnd2].x) / 2; }
double PenumbraSemiAxis() {
    const double groundY = P[UmbraEnd1].y;
    const double end1X = Meet(d.Stored(N2), d.Slope(N2, M1), {0, groundY}, 0).x;
    const double end2X = Meet(d.Stored(N1), d.Slope(N1, M2), {0, groundY}, 0).x;
    return std::fabs(end1X - end2X) / 2 + PenumbraHalfWidthAsDrawn;
}

// The point of the circle about c of radius r a share `across` of r
// across and `down` of r down from its centre, moved as the figure draws
// it: a tangent point at a cone's angle.
Pt3 OnCircle(Pt c, double r, double across, double down, Pt asDrawn) {
    return {c.x + r * across + asDrawn.x, c.y + r * down + asDrawn.y, 0};
}

// ------------------------------------------------------------ construction
void Construct() {
    P[O] = {BallCentre.x, BallCentre.y};
    P[C] = {PointSource.x, PointSource.y};
    const Crossings tangency = EllipseTangentsFromPoint(BallCentre, BallRadius, BallRadius, PointSource);
    P[T1] = {tangency.a.x + T1AsDrawn, tangency.a.y};
    P[T2] = {tangency.b.x, tangency.b.y};
    d.PointAt(Q1, C, T1, ShadowReach);
    d.PointAt(Q2, C, T2, ShadowReach);
    P[E] = {P[O].x, P[Q1].y + CastCentreBelowQ1};
    const double farY = P[Q1].y - CastSemiAxisY() - PlaneBehind, nearY = P[Q1].y + CastSemiAxisY() + PlaneInFront;
    P[PlaneFarLeftCorner] = {P[Q2].x - PlaneFarLeft, farY};
    P[PlaneFarRightCorner] = {P[Q1].x + PlaneFarRight, farY};
    P[PlaneNearRightCorner] = {P[Q1].x + PlaneNearRight, nearY};
    P[PlaneNearLeftCorner] = {P[Q2].x - PlaneNearLeft, nearY};
    d.Set(ACast, PointOnEllipse(d.Stored(E), CastSemiAxisX(), CastSemiAxisY(), CastPointDegrees));
    d.Meet(A, C, d.Slope(C, ACast), T1, 0);
    P[OwnShadowName] = {P[T2].x + OwnShadowNameFromT2.x, P[T1].y + OwnShadowNameFromT2.y};

    P[S] = {SourceCentre.x, SourceCentre.y};
    P[O2] = {ExtendedBallCentre.x, ExtendedBallCentre.y};
    const double centres = P[O2].y - P[S].y;
    const double umbraAngle = std::acos((ConeBallRadius - SourceRadius) / centres);
    const double penumbraAngle = std::asin((ConeBallRadius + SourceRadius) / centres);
    const double su = std::sin(umbraAngle), cu = std::cos(umbraAngle);
    const double sp = std::sin(penumbraAngle), cp = std::cos(penumbraAngle);
    P[K1] = OnCircle(ExtendedBallCentre, ExtendedBallRadius, -su, -cu, K1AsDrawn);
    P[K2] = {OnCircle(ExtendedBallCentre, ExtendedBallRadius, su, 0, K2AsDrawn).x, P[K1].y};
    P[L1] = OnCircle(SourceCentre, SourceRadius, -su, -cu, L1AsDrawn);
    P[L2] = {OnCircle(SourceCentre, SourceRadius, su, 0, L2AsDrawn).x, P[L1].y};
    P[M1] = OnCircle(ExtendedBallCentre, ExtendedBallRadius, cp, -sp, M1AsDrawn);
    P[M2] = {OnCircle(ExtendedBallCentre, ExtendedBallRadius, -cp, 0, M2AsDrawn).x, P[M1].y};
    P[N1] = OnCircle(SourceCentre, SourceRadius, cp, sp, N1AsDrawn);
    P[N2] = {OnCircle(SourceCentre, SourceRadius, -cp, 0, N2AsDrawn).x, P[N1].y};
    const double groundY = P[Q1].y + GroundBelowQ1, rayEndY = groundY - UmbraRayEndAboveGround;
    const double umbraEnd1X = Meet(d.Stored(L1), d.Slope(L1, K1), {0, groundY}, 0).x;
    const double umbraEnd2X = Meet(d.Stored(L2), d.Slope(L2, K2), {0, groundY}, 0).x;
    d.PointAt(W1, M2, N1, -PenumbraRunOn);
    d.PointAt(W2, M1, N2, -PenumbraRunOn);
    P[UmbraEnd1] = {umbraEnd1X, groundY};
    P[UmbraRayEnd1] = {umbraEnd1X, rayEndY};
    P[UmbraEnd2] = {umbraEnd2X, groundY};
    P[UmbraRayEnd2] = {umbraEnd2X + UmbraRayEnd2AsDrawn, rayEndY};
    P[UmbraCentre] = {P[S].x + UmbraCentreRightOfS, groundY};
    P[PenumbraCentre] = {P[S].x + PenumbraCentreRightOfS, groundY};
}

// ------------------------------------------------------------------ labels
constexpr TableLabel ConeNames[] = {{C, -18, -10, "C"},
                                    {A, -17, -19, "A"},
                                    {ACast, -3, 3, "A'"},
                                    {OwnShadowName, 0, 0, "a"},
                                    {Q2, 10, 40, "a'"}};
constexpr TableLabel PlaneName[] = {{PlaneFarLeftCorner, 20, 10, "P"}};
constexpr TableLabel SourceName[] = {{S, -5, -10, "C"}};

// ------------------------------------------------------------------- steps
void LightConeAndShadows() {
    SetCaption("    16.1   Геометрические  тени");
    Construct();
    Select(BuildPen);
    Select(PaperBrush);
    d.Polygon({PlaneFarLeftCorner, PlaneFarRightCorner, PlaneNearRightCorner, PlaneNearLeftCorner});
    Select(CastBrush);
    d.Polygon({T1, T2, Q2, Q1});
    Select(OutlinePen);
    d.Circle(O, BallRadius);
    Select(BuildPen);
    Select(CoreShadowBrush);
    d.Chord(d.Stored(O), BallRadius, BallRadius, d.Stored(T2), d.Stored(T1));
    d.FilledEllipse(d.Stored(E), CastSemiAxisX(), CastSemiAxisY());
    d.Line(PlaneFarLeftCorner, PlaneFarRightCorner);
    d.Line(C, Q2);
    d.Line(C, Q1);
    d.Line(T1, T2);
    d.Line(ACast, C);
    Marks(d, {C});
    d.Dots(RayPen, RayDotBrush, {ACast, A});
    SelectTextColour(BlackText);
    d.Labels(NameHeight, Times, Italic, ConeNames);
    d.Labels(20, Symbol, Regular, PlaneName);
    Text16_1Page1();
}

void UmbraAndPenumbra() {
    Select(BuildPen);
    Select(PaperBrush);
    d.Circle(S, SourceRadius);
    Select(PenumbraBrush);
    d.Polygon({M2, M1, W2, W1});
    d.FilledEllipse(d.Stored(PenumbraCentre), PenumbraSemiAxis(), PenumbraSemiAxis() / 2);
    Select(UmbraBrush);
    d.Polygon({K1, K2, UmbraEnd2, UmbraRayEnd1});
    d.Circle(O2, ExtendedBallRadius);
    Select(CoreShadowBrush);
    d.Chord(d.Stored(O2), ExtendedBallRadius, ExtendedBallRadius, d.Stored(K1), d.Stored(K2));
    d.FilledEllipse(d.Stored(UmbraCentre), UmbraSemiAxis(), UmbraSemiAxis() / 2);
    Select(PaperBrush);
    d.Line(UmbraRayEnd1, L1);
    d.Line(UmbraRayEnd2, L2);
    d.Line(W2, N2);
    d.Line(W1, N1);
    d.Line(K1, K2);
    d.Line(M1, M2);
    d.Ellipse(PenumbraCentre, PenumbraSemiAxis(), PenumbraSemiAxis() / 2);
    d.Ellipse(UmbraCentre, UmbraSemiAxis(), UmbraSemiAxis() / 2);
    d.Labels(NameHeight, Times, Italic, SourceName);
    Text16_1Page2();
}

}  // namespace sketches

// ------------------------------------- scene 2: the planes in a pictorial view
namespace pictorial {

// ------------------------------------------------------------------ givens
// The planes П1 and П2 in a pictorial view, in units of Unit design units:
// П1 the quadrilateral P0 P1 P2 P3, its far side PlaneWidth long at
// AxisDegrees below the level, its right side PlaneDepth cos(AxisDegrees)
// across and down; its near side is drawn NearSideLonger longer than the
// far one.  П2 stands on the axis X1 X2, AxisDepthShare of the way from the
// far side to the near one, FrontHeight high.
constexpr Pt P0Given = {170, 330};
constexpr double Unit = 1.2;
constexpr double AxisDegrees = 20;
constexpr double PlaneWidth = 200, PlaneDepth = 100, FrontHeight = 120;
constexpr Pt NearSideLonger = {15, 12};
constexpr double AxisDepthShare = 0.3;
// The segment AB: the plans A' and B' on the line H1 H2 across П1 (H1 at
// H1Share of the left side from P3, H2 at H2Share of the right side from
// P1), A' APlanShare and B' BPlanShare of the way from H1 to H2; their
// frontal projections' feet AxShare and BxShare of the way along the axis;
// A AHeight and B BHeight units above П1.
constexpr double H1Share = 0.05, H2Share = 0.55, APlanShare = 0.15, BPlanShare = 0.48;
constexpr double AxShare = 0.1, BxShare = 0.48;
constexpr double AHeight = 55, BHeight = 97;
// The cube of the standard direction of light: its edge, at the corner of
// П2 over X1.
constexpr double CubeEdge = 30;

// ------------------------------------------------------------------ points
// П1's corners, the axis X1 X2, П2's top corners; A and B, their plans A1,
// B1 (A', B'), the feet of their frontal projections on the axis Ax, Bx and
// those projections A2, B2 (A'', B''); the cube's corners G1 to G6; A's
// shadow on П1, B's imaginary one on П1 and its foot on the axis, B's
// shadow on П2 and the shadow's break on the axis.
// clang-format off
enum : int {
    P0, P1, P2, P3, X1, X2, F1, F2, A1, B1, Ax, Bx, A2, B2, A, B, G1, G2, G3, G4, G5, G6, AStar, BImaginary,
    BStarFoot, BStar, Break, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// ------------------------------------------------------------ construction
void Construct() {
    const double cosAxis = std::cos(Radians(AxisDegrees)), sinAxis = std::sin(Radians(AxisDegrees));
    P[P0] = {P0Given.x, P0Given.y};
    P[P1] = {P[P0].x + PlaneWidth * Unit * cosAxis, P[P0].y + PlaneWidth * Unit * sinAxis};
    P[P2] = {P[P1].x - PlaneDepth * Unit * cosAxis, P[P1].y + PlaneDepth * Unit * cosAxis};
    P[P3] = {P[P2].x - (PlaneWidth * Unit + NearSideLonger.x) * cosAxis,
             P[P2].y - (PlaneWidth * Unit + NearSideLonger.y) * sinAxis};
    d.PointAt(X1, P0, P3, AxisDepthShare);
    d.PointAt(X2, P1, P2, AxisDepthShare);
    P[F1] = {P[X2].x, P[X2].y - FrontHeight * Unit};
    P[F2] = {P[X1].x, P[X1].y - FrontHeight * Unit};
    const Pt h1 = PointAt(d.Stored(P3), d.Stored(P0), H1Share), h2 = PointAt(d.Stored(P1), d.Stored(P2), H2Share);
    d.Set(A1, PointAt(h1, h2, APlanShare));
    d.Set(B1, PointAt(h1, h2, BPlanShare));
    d.PointAt(Ax, X1, X2, AxShare);
    d.PointAt(Bx, X1, X2, BxShare);
    P[A2] = {P[Ax].x, P[Ax].y - AHeight * Unit};
    P[B2] = {P[Bx].x, P[Bx].y - BHeight * Unit};
    P[A] = {P[A1].x, P[A1].y - AHeight * Unit};
    P[B] = {P[B1].x, P[B1].y - BHeight * Unit};
    // The cube: from F2 along the depth, down, across, down, back along the
    // depth and up; the light runs along its diagonal G1 G5, its secondary
    // projection on П1 along G2 G5.
    const double depthSlope = d.Slope(P0, P3), acrossSlope = d.Slope(P0, P1), side = CubeEdge * Unit;
    d.Set(G1, PointsAlong(d.Stored(F2), depthSlope, side).a);
    P[G2] = {P[G1].x, P[G1].y + side};
    d.Set(G3, PointsAlong(d.Stored(G1), acrossSlope, side).b);
    P[G4] = {P[G3].x, P[G3].y + side};
    d.Set(G5, PointsAlong(d.Stored(G4), depthSlope, side).b);
    P[G6] = {P[G5].x, P[G5].y - side};
    const double raySlope = d.Slope(G1, G5), secondaryRaySlope = d.Slope(G2, G5);
    // A shadow on П1 is where the ray through the point meets the secondary
    // ray through its plan; B's falls behind П2, so its shadow on П2 is
    // where B's ray meets the upright at the foot of the shadow's plan on
    // the axis.
    d.Meet(AStar, A1, secondaryRaySlope, A, raySlope);
    d.Meet(BImaginary, B1, secondaryRaySlope, B, raySlope);
    d.Meet(BStarFoot, B1, d.Slope(B1, BImaginary), X1, acrossSlope);
    d.PointAtX(BStar, B, d.Slope(B, BImaginary), P[BStarFoot].x);
    d.Meet(Break, AStar, d.Slope(AStar, BImaginary), X1, acrossSlope);
}

// ------------------------------------------------------------------ labels
constexpr TableLabel PlaneNames[] = {{F1, -30, 3, "P"}, {P2, -20, -35, "P"}};
constexpr TableLabel PlaneIndices[] = {{F1, -14, 15, "2"}, {P2, -4, -23, "1"}};
constexpr TableLabel SegmentNames[] = {{A, -10, -21, "A"}, {B, -5, -21, "B"},  {A1, -20, -10, "A'"},
                                       {B1, -5, 3, "B'"},  {A2, -2, 3, "A''"}, {B2, -7, -20, "B''"}};
constexpr TableLabel LightNames[] = {{G1, -10, -10, "s"}, {F2, -7, -15, "s''"}, {G2, -15, -10, "s'"}};
constexpr TableLabel AStarName[] = {{AStar, -10, 5, "A*"}};
constexpr TableLabel BImaginaryName[] = {{BImaginary, 0, 5, "(B*)"}};
constexpr TableLabel BStarName[] = {{BStar, -1, -22, "B*"}};
constexpr TableLabel BreakNumber[] = {{Break, -3, -20, "1"}};

// ------------------------------------------------------------------- steps
// The ray through a point to its shadow and the secondary ray through the
// point's plan (red), and the dots of the shadow and of the point and its
// plan.
void RayTo(int shadow, int point, int plan) {
    Select(RayPen);
    d.Line(plan, shadow);
    d.Line(point, shadow);
    Marks(d, {shadow, plan, point});
}

void ProjectionPlanesPictorial() {
    ClearScreen();
    Construct();
    Select(BuildPen);
    Select(HorizontalPlaneBrush);
    d.Polygon({P0, P1, P2, P3});
    Select(FrontalPlaneBrush);
    d.Polygon({X1, X2, F1, F2});
    Select(OutlinePen);
    d.Line(A1, B1);
    d.Line(A2, B2);
    d.Line(A, B);
    Select(BuildPen);
    Select(PaperBrush);
    d.Line(A1, A);
    d.Line(B1, B);
    d.Line(A2, A);
    d.Line(B2, B);
    Marks(d, {A1, B1, A, B, A2, B2});
    d.Labels(22, Symbol, Regular, PlaneNames);
    d.Labels(14, Times, Regular, PlaneIndices);
    d.Labels(NameHeight, Times, Italic, SegmentNames);
    Text16_1Page3();
}

void StandardDirectionCube() {
    d.Path(BuildPen, {F2, G1, G2, G4, G5, G6});
    Select(RayPen);
    d.Line(F2, G5);
    d.Line(G2, G5);
    d.Line(G1, G5);
    d.Labels(NameHeight, Times, Italic, LightNames);
    WhiteToRightEdge(0, 0, UpperBandFoot);
    Select(BuildPen);
    Text16_1Page4();
}

void RayOfA() {
    RayTo(AStar, A, A1);
    d.Labels(NameHeight, Times, Italic, AStarName);
}

void RayOfBToP1() {
    RayTo(BImaginary, B, B1);
    d.Labels(NameHeight, Times, Italic, BImaginaryName);
}

void RayOfBToP2() {
    d.Line(RayPen, B2, BStar);
    Marks(d, {BStar});
    d.Labels(NameHeight, Times, Italic, BStarName);
}

void ShadowOnP1() {
    d.Line(BuildPen, AStar, BImaginary);
    Marks(d, {AStar, BImaginary, Break});
    d.Labels(BreakNumberHeight, Times, Regular, BreakNumber);
}

void ShadowBrokenOnAxis() {
    d.Path(ShadowLinePen, {AStar, Break, BStar});
    Marks(d, {AStar, BStarFoot, BStar, Break});
}

void ShadowOnP2() {
    d.Line(BuildPen, BStarFoot, BStar);
    Marks(d, {BStarFoot});
}

}  // namespace pictorial

// ================================ scenes 3 and 4: shadows of points in two views
// Each point in space is one entry, its plan (x, y) and its frontal
// projection (x, z) in the sheet's coordinates; the light falls at 45
// degrees in both views (ShadowOnHorizontal, ShadowOnFrontal, RayToShadow).

// ----------------------------------------- scene 3: the segment in two views
namespace two_views {

// ------------------------------------------------------------------ givens
// The axis X from AxisStart to AxisEndX; the light's sign at its start,
// SignSize along both axes; the segment AB, A ADepth in front of П2 and
// AHeight above П1, B BFromA right of A, BDepth in front and BHeight above;
// the link lines are drawn LinkStub long from each projection toward the
// axis (B's plan BPlanLinkStub).
constexpr Pt AxisStart = {470, 430};
constexpr double AxisEndX = 770;
constexpr double SignSize = 30;
constexpr double AFromAxisStart = 50, ADepth = 100, AHeight = 60;
constexpr double BFromA = 120, BDepth = 50, BHeight = 100;
constexpr double LinkStub = 20, BPlanLinkStub = 15;

// ------------------------------------------------------------------ points
// The axis's ends, the light sign's tip and its strokes' ends (s'' above
// the axis, s' below it), A and B; A's shadow on П1, B's on П2 and its
// imaginary one on П1, the break of the shadow on the axis.
enum : int { X0, AxisEnd, SignTip, SignLow, SignHigh, A, B, AStar, BStar, BImaginary, Break, PointCount };
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);

// ------------------------------------------------------------ construction
void Construct() {
    const double axisY = AxisStart.y;
    P[X0] = {AxisStart.x, axisY, axisY};
    P[AxisEnd] = {AxisEndX, axisY, axisY};
    P[SignTip] = {AxisStart.x + SignSize, axisY, axisY};
    P[SignLow] = {AxisStart.x, axisY + SignSize, axisY};
    P[SignHigh] = {AxisStart.x, axisY - SignSize, axisY};
    P[A] = {AxisStart.x + AFromAxisStart, axisY + ADepth, axisY - AHeight};
    P[B] = {P[A].x + BFromA, axisY + BDepth, axisY - BHeight};
    P[AStar] = ShadowOnHorizontal(P[A], axisY);
    P[BStar] = ShadowOnFrontal(P[B], axisY);
    P[BImaginary] = ShadowOnHorizontal(P[B], axisY);
    // The shadow's plan, from A* to (B*), breaks where it reaches the axis.
    plan.Meet(Break, AStar, plan.Slope(AStar, BImaginary), X0, 0);
    P[Break].z = axisY;
}

// ------------------------------------------------------------------ labels
// The axis's name; the light's and the segment's names.
constexpr TableLabel AxisName[] = {{X0, -15, -10, "X"}};
constexpr LabelInView GivenNames[] = {{&plan, {X0, -14, 22, "s'"}}, {&plan, {X0, -14, -41, "s''"}},
                                      {&plan, {A, -3, 3, "A'"}},    {&front, {A, -4, -22, "A''"}},
                                      {&plan, {B, -3, 4, "B'"}},    {&front, {B, -4, -22, "B''"}}};
// The shadows' names and their indices, the plane each falls on: 1 in the
// plan, 2 in the front.
constexpr double IndexHeight = 14;
constexpr LabelInView AStarNames[] = {{&plan, {AStar, -3, 3, "A*"}}, {&front, {AStar, -4, -23, "A*"}}};
constexpr LabelInView AStarIndices[] = {{&plan, {AStar, 7, 13, "1"}}, {&front, {AStar, 7, -13, "2"}}};
constexpr LabelInView BStarNames[] = {{&front, {BStar, -3, -23, "B*"}}, {&plan, {BStar, -4, 5, "B*"}}};
constexpr LabelInView BStarIndices[] = {{&front, {BStar, 8, -13, "2"}}, {&plan, {BStar, 6, 15, "1"}}};
constexpr LabelInView BImaginaryNames[] = {{&plan, {BImaginary, -3, -24, "(B*)"}},
                                           {&front, {BImaginary, -4, 5, "(B*)"}}};
constexpr LabelInView BImaginaryIndices[] = {{&plan, {BImaginary, 12, -14, "1"}}, {&front, {BImaginary, 11, 15, "2"}}};
constexpr TableLabel BreakNumber[] = {{Break, -5, -20, "1"}};

// ------------------------------------------------------------------- steps
void TwoViews() {
    Construct();
    front.Line(AxisPen, X0, AxisEnd);
    Select(OutlinePen);
    plan.Line(A, B);
    front.Line(A, B);
    Select(RayPen);
    plan.Line(SignLow, SignTip);
    plan.Line(SignHigh, SignTip);
    Select(LinkPen);
    plan.Line({A, 0, 0}, {A, 0, -LinkStub});
    front.Line({A, 0, 0}, {A, 0, LinkStub});
    plan.Line({B, 0, 0}, {B, 0, -BPlanLinkStub});
    front.Line({B, 0, 0}, {B, 0, LinkStub});
    Marks(plan, {A});
    front.Dots({A});
    plan.Dots({B});
    front.Dots({B});
    plan.Labels(NameHeight, Times, Regular, AxisName);
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
    Text16_1Page5();
}

void TwoViewRayOfA() { RayAndShadowNames(plan, front, A, AStar, AStar, AStarNames, AStarIndices, IndexHeight); }

void TwoViewRayOfB() { RayAndShadowNames(plan, front, B, BStar, BStar, BStarNames, BStarIndices, IndexHeight); }

// The ray carried on past B's shadow on П2 to its imaginary shadow on П1,
// drawn from the imaginary shadow back.
void ImaginaryShadowOfB() {
    RayAndShadowNames(plan, front, BImaginary, BStar, BImaginary, BImaginaryNames, BImaginaryIndices, IndexHeight);
}

void TwoViewShadowOnP1() {
    plan.Line(BuildPen, AStar, BImaginary);
    Marks(plan, {BImaginary, AStar, Break});
    plan.Labels(BreakNumberHeight, Times, Regular, BreakNumber);
}

// The shadow as it falls: on П1 from A* to the break, on П2 from the break
// to B*.
void TwoViewShadowBroken() { ShadowBrokenAtAxis(plan, front, AStar, Break, BStar); }

void TwoViewPagesCleared() {
    WhiteToRightEdge(0, 0, UpperBandFoot);
    WhiteToRightEdge(RightBandLeft, 0, RightBandFoot);
    Text16_1Page6();
}

}  // namespace two_views

// ------------------------------------------------ scene 4: special segments
namespace special {

// ------------------------------------------------------------------ givens
// The axis X from AxisStart to AxisEndX and the light's sign at its start
// (its strokes' ends SignEndsAlong along the axis, SignSpread above and
// below it, its tip SignLength along).  Three segments:
// AB perpendicular to П1, B on П1 (A' = B'), ABFromAxisStart right of the
// axis's start, ABDepth in front of П2, A AHeight high; CD perpendicular
// to П2, D on П2 (C'' = D''), CDFromAStar right of A*, C CDepth in front of
// П2, both CDHeight high; EF parallel to П1, EFHeight high, E EFromCStar right
// of C*, EDepth in front, F EFLength right of E and FNearer less deep.
constexpr Pt AxisStart = {40, 350};
constexpr double AxisEndX = 780;
constexpr double SignLength = 50, SignEndsAlong = 10, SignSpread = 40;
constexpr double ABFromAxisStart = 100, ABDepth = 90, AHeight = 150;
constexpr double CDFromAStar = 140, CDepth = 180, CDHeight = 110;
constexpr double EFromCStar = 50, EDepth = 150, EFHeight = 110, EFLength = 120, FNearer = 60;
// The link lines are drawn LinkStub long from each projection toward the
// axis (F's plan FPlanLinkStub).
constexpr double LinkStub = 20, FPlanLinkStub = 15;
// The marks of A*'s two ends stand a design unit off its point (as a
// label's offset): the one on the axis right and down, the other right.
constexpr Pt AStarPlanMark = {1, 1}, AStarFrontMark = {1, 0};
constexpr double AStarMarkRadius = 3;
// The plan of CD's ray plane is hatched by HatchLines red lines of slope
// -1, HatchSpacing apart down the upright.
constexpr int HatchLines = 20;
constexpr double HatchSpacing = 10;

// ------------------------------------------------------------------ points
// The axis's ends, the light sign's tip and its strokes' ends; the three
// segments' ends, and their shadows: A's real one on П2 and its imaginary
// one on П1, C's on П1 (D is its own shadow), E's on П1, F's on П2, the
// break of EF's shadow on the axis.
// clang-format off
enum : int {
    Y0, YEnd, SignTip, SignHigh, SignLow, A, B, AStar, AImaginary, C, D, CStar, E, F, EStar, FStar, Break,
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);

// ------------------------------------------------------------ construction
void Construct() {
    const double axisY = AxisStart.y;
    P[Y0] = {AxisStart.x, axisY, axisY};
    P[YEnd] = {AxisEndX, axisY, axisY};
    P[SignTip] = {AxisStart.x + SignLength, axisY, axisY};
    P[SignHigh] = {AxisStart.x + SignEndsAlong, axisY - SignSpread, axisY - SignSpread};
    P[SignLow] = {AxisStart.x + SignEndsAlong, axisY + SignSpread, axisY + SignSpread};
    P[A] = {AxisStart.x + ABFromAxisStart, axisY + ABDepth, axisY - AHeight};
    P[B] = {P[A].x, P[A].y, axisY};
    P[AStar] = ShadowOnFrontal(P[A], axisY);
    P[AImaginary] = ShadowOnHorizontal(P[A], axisY);
    P[C] = {P[AStar].x + CDFromAStar, axisY + CDepth, axisY - CDHeight};
    P[D] = {P[C].x, axisY, P[C].z};
    P[CStar] = ShadowOnHorizontal(P[C], axisY);
    P[E] = {P[CStar].x + EFromCStar, axisY + EDepth, axisY - EFHeight};
    P[F] = {P[E].x + EFLength, P[E].y - FNearer, P[E].z};
    P[EStar] = ShadowOnHorizontal(P[E], axisY);
    P[FStar] = ShadowOnFrontal(P[F], axisY);
    // EF is parallel to П1: its shadow's plan runs from E* parallel to E'F'
    // and breaks where it reaches the axis.
    plan.Meet(Break, EStar, plan.Slope(E, F), Y0, 0);
    P[Break].z = axisY;
}

// ------------------------------------------------------------------ labels
// The segments' names and the light's; the shadows' names and their
// indices, the plane each falls on (1 in the plan, 2 in the front).  B is
// its own shadow, and so is D: each is named so beside its projections.
constexpr double IndexHeight = 14, EFIndexHeight = 13;
constexpr LabelInView ABNames[] = {{&front, {A, 8, -15, "A''"}},
                                   {&front, {B, 8, -22, "B''"}},
                                   {&plan, {B, -25, 5, "A' = B'"}},
                                   {&plan, {SignHigh, -20, -8, "s''"}},
                                   {&plan, {SignLow, -17, -8, "s'"}}};
constexpr LabelInView AShadowNames[] = {
    {&front, {AStar, -3, -25, "A*"}},      {&plan, {AStar, -5, 5, "A*"}}, {&plan, {AImaginary, -3, -25, "(A*)"}},
    {&front, {AImaginary, -5, 5, "(A*)"}}, {&plan, {B, 25, 5, "= B*"}},   {&front, {B, 29, -22, "= B*"}}};
constexpr LabelInView AShadowIndices[] = {{&front, {AStar, 8, -15, "2"}},      {&plan, {AStar, 5, 15, "1"}},
                                          {&plan, {AImaginary, 11, -15, "1"}}, {&front, {AImaginary, 10, 15, "2"}},
                                          {&plan, {B, 50, 15, "1"}},           {&front, {B, 54, -12, "2"}}};
constexpr LabelInView CDNames[] = {{&plan, {C, -24, -10, "C'"}},
                                   {&plan, {D, 7, -22, "D'"}},
                                   {&front, {C, -25, -22, "C'' = D''"}}};
constexpr LabelInView CShadowNames[] = {{&front, {D, 37, -22, "= D*"}},
                                        {&plan, {D, 27, -22, "= D*"}},
                                        {&plan, {CStar, 4, 3, "C*"}},
                                        {&front, {CStar, 3, -22, "C*"}}};
constexpr LabelInView CShadowIndices[] = {{&front, {D, 63, -12, "2"}},
                                          {&plan, {D, 54, -12, "1"}},
                                          {&plan, {CStar, 15, 13, "1"}},
                                          {&front, {CStar, 13, -12, "2"}}};
constexpr LabelInView EFNames[] = {{&front, {E, -4, -22, "E''"}},
                                   {&front, {F, -5, -22, "F''"}},
                                   {&plan, {E, -2, 5, "E'"}},
                                   {&plan, {F, -2, 5, "F'"}}};
constexpr LabelInView EStarNames[] = {{&front, {EStar, -3, -23, "E*"}}, {&plan, {EStar, -2, 5, "E*"}}};
constexpr LabelInView EStarIndices[] = {{&front, {EStar, 8, -13, "2"}}, {&plan, {EStar, 8, 15, "1"}}};
constexpr LabelInView FStarNames[] = {{&plan, {FStar, -3, 5, "F*"}}, {&front, {FStar, -2, -23, "F*"}}};
constexpr LabelInView FStarIndices[] = {{&plan, {FStar, 8, 15, "1"}}, {&front, {FStar, 8, -13, "2"}}};
constexpr TableLabel BreakNumber[] = {{Break, -4, -20, "1"}};

// ------------------------------------------------------------------- steps
// A dot of a point whose two projections coincide (FilledBrush),
// then the white brush again for the dots after it.
void CoincidentDot(const View& v, int i) {
    Select(BuildPen);
    Select(FilledBrush);
    v.Dot(i);
    Select(PaperBrush);
}

// The marks of A*'s two ends, in the pen and brush in force.
void AStarMarks() {
    plan.Dot(LabelPlace(AStar, AStarPlanMark.x, AStarPlanMark.y), AStarMarkRadius);
    front.Dot(LabelPlace(AStar, AStarFrontMark.x, AStarFrontMark.y), AStarMarkRadius);
}

void SpecialSegments() {
    ClearScreen();
    Construct();
    front.Line(AxisPen, Y0, YEnd);
    Select(SignPen);
    plan.Line(SignTip, SignHigh);
    plan.Line(SignTip, SignLow);
    front.Line(OutlinePen, A, B);
    LineBetweenViews(LinkPen, front, B, plan, B);
    CoincidentDot(plan, B);
    front.Dots({A, B});
    LabelsInViews(NameHeight, Times, Italic, ABNames);
    Text16_1Page7();
}

void SegmentABRay() {
    RayToShadow(plan, front, A, AImaginary, AImaginary);
    Select(LinkPen);
    LineBetweenViews(plan, AStar, front, AStar);
    CoincidentDot(plan, B);
    AStarMarks();
    front.Dots({A});
    LabelsInViews(NameHeight, Times, Italic, AShadowNames);
    LabelsInViews(IndexHeight, Times, Regular, AShadowIndices);
}

void ShadowOfAB() {
    Select(ShadowLinePen);
    plan.Line(B, AStar);
    front.PathTo(AStar);
    CoincidentDot(plan, B);
    AStarMarks();
}

void SegmentCD() {
    plan.Line(OutlinePen, C, D);
    LineBetweenViews(LinkPen, front, D, plan, D);
    CoincidentDot(front, C);
    plan.Dots({C, D});
    LabelsInViews(NameHeight, Times, Italic, CDNames);
    Text16_1Page8();
}

void RayOfC() {
    RayToShadow(plan, front, C, CStar, CStar);
    CoincidentDot(front, C);
    plan.Dots({C});
    LabelsInViews(NameHeight, Times, Italic, CShadowNames);
    LabelsInViews(IndexHeight, Times, Regular, CShadowIndices);
}

// The shadow of CD: from C'' = D'' down to C*'s front on the axis, then on
// П1 to C*.
void ShadowOfCD() {
    Select(ShadowLinePen);
    front.Line(C, CStar);
    plan.PathTo(CStar);
    CoincidentDot(front, C);
    front.Dots({CStar});
    plan.Dots({CStar});
}

// The horizontal projection of the ray plane of CD between the segment and
// its shadow, hatched by red lines of slope -1 clipped to it.
void HatchedShadowOfCD() {
    Select(RayPen);
    BeginClipPath();
    plan.Line(C, D);
    front.PathTo(CStar);
    plan.PathTo(CStar);
    plan.PathTo(C);
    ClipToPath();
    for (int i = 0; i < HatchLines; ++i) plan.Line({C, 0, -HatchSpacing * i}, {CStar, 0, -HatchSpacing * i});
    RemoveClip();
}

void SegmentEF() {
    Select(OutlinePen);
    front.Line(E, F);
    plan.Line(E, F);
    Select(LinkPen);
    front.Line({E, 0, 0}, {E, 0, LinkStub});
    plan.Line({E, 0, 0}, {E, 0, -LinkStub});
    front.Line({F, 0, 0}, {F, 0, LinkStub});
    plan.Line({F, 0, 0}, {F, 0, -FPlanLinkStub});
    Marks(front, {E, F});
    plan.Dots({E, F});
    LabelsInViews(NameHeight, Times, Italic, EFNames);
    Text16_1Page9();
}

// The ray of an end of EF to its shadow, the end's marks drawn again over
// it, and the shadow's names.
void RayOfEnd(int end, int shadow, std::span<const LabelInView> names, std::span<const LabelInView> indices) {
    RayToShadow(plan, front, end, shadow, shadow);
    front.Dots({end});
    plan.Dots({end});
    LabelsInViews(NameHeight, Times, Italic, names);
    LabelsInViews(EFIndexHeight, Times, Regular, indices);
}
void RayOfE() { RayOfEnd(E, EStar, EStarNames, EStarIndices); }
void RayOfF() { RayOfEnd(F, FStar, FStarNames, FStarIndices); }

// The shadow of EF: on П1 from E* to the break, on П2 from the break to F*.
void ShadowOfEF() {
    ShadowBrokenAtAxis(plan, front, EStar, Break, FStar);
    plan.Labels(BreakNumberHeight, Times, Regular, BreakNumber);
}

}  // namespace special

using namespace sketches;
using namespace pictorial;
using namespace two_views;
using namespace special;

const StepRoutine Steps[] = {
    LightConeAndShadows,
    UmbraAndPenumbra,
    ProjectionPlanesPictorial,
    StandardDirectionCube,
    RayOfA,
    RayOfBToP1,
    RayOfBToP2,
    ShadowOnP1,
    ShadowBrokenOnAxis,
    ShadowOnP2,
    TwoViews,
    TwoViewRayOfA,
    TwoViewRayOfB,
    ImaginaryShadowOfB,
    TwoViewShadowOnP1,
    TwoViewShadowBroken,
    TwoViewPagesCleared,
    SpecialSegments,
    SegmentABRay,
    ShadowOfAB,
    SegmentCD,
    RayOfC,
    ShadowOfCD,
    HatchedShadowOfCD,
    SegmentEF,
    RayOfE,
    RayOfF,
    ShadowOfEF,
};

}  // namespace

void Illustration16_1() { RunStep(Steps); }

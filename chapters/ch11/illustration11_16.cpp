// Illustration 11.16: the development of the front half of a transition
// piece from a rectangle below to a circle above whose centre lies just
// beyond the rectangle's right short side.  The isosceles triangle ABC of
// the left end is developed first, then the conical piece about corner A
// generator by generator (true lengths by the right-triangle method at the
// left edge), the front face, the conical piece about corner D and the
// isosceles triangle DEF of the right end; each developed point is the
// crossing of two circles about points developed before it.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/solvers.h"
#include "kit/space.h"
#include "kit/steps.h"

#include <cmath>
#include <vector>

namespace {

// ---------------------------------------------------------------- givens
// The form's dimensions, drawn Scale times as large.
constexpr double Scale = 1.9;
constexpr double FormHeightGiven = 100;  // the form's height
constexpr double RadiusGiven = 40;       // the circle's radius
constexpr double PlanGapGiven = 30;      // in the plan, from the front's base to the circle
constexpr double SideABLeftGiven = 120;  // the short side AB, left of the circle's centre
constexpr double SideDELeftGiven = 15;   // the short side DE, left of the circle's centre
constexpr double HalfWidthGiven = 18;    // the rectangle's half width
// Where the drawing places it: the front's base level, the circle's centre
// x, the x of the height line where the true lengths are built.
constexpr double FrontBaseY = 285;
constexpr double CircleX = 306;
constexpr double TrueLengthX = 20;
// The development starts this far right of the circle and above its centre
// in the plan.
constexpr double DevelopmentRightOfCircle = 55, DevelopmentAboveCentre = 150;
// The generators stand GeneratorAngle apart round the circle, an eighth of
// a half turn: three divisions a conical piece between its end generators.
constexpr double GeneratorAngle = Pi / 8;
constexpr int DivisionsAboutAOrD = 3;
// The figure sets C 3 units beyond the triangle ABC's height along the
// axis.
constexpr double CBeyondHeight = 3;
// The axis of DEF runs on a tenth of its length at both ends.
constexpr double AxisRunOn = 1.1;

// What the givens make: the front's top level, the form's height, the
// circle and the rectangle in the plan, the x of the short sides.
constexpr double FrontTopY = FrontBaseY - Scale * FormHeightGiven;
constexpr double FormHeight = FrontBaseY - FrontTopY;
constexpr double CircleRadius = Scale * RadiusGiven;
constexpr double CirclePlanY = FrontBaseY + CircleRadius + Scale * PlanGapGiven;
constexpr double SideABX = CircleX - Scale * SideABLeftGiven;
constexpr double SideDEX = CircleX - Scale * SideDELeftGiven;
constexpr double HalfWidth = Scale * HalfWidthGiven;
constexpr double DevelopmentX = CircleX + CircleRadius + DevelopmentRightOfCircle;
constexpr double DevelopmentAxisY = CirclePlanY - DevelopmentAboveCentre;
// The arc between two generators, laid off as a chord in the development.
constexpr double ArcStep = CircleRadius * GeneratorAngle;
constexpr int GeneratorsOfCone = DivisionsAboutAOrD + 1;

// ---------------------------------------------------------------- points
// The form in space (x, plan depth y, front height z): the rectangle's
// corners A, B (left side) and D, E (right side) on the base; the circle's
// centre, its left and right points C and F, its front and back points on
// the top; where the long sides run under the circle; where B's tangent
// touches it.  Then the development in the drawing's plane (z = 0): A, B,
// D and E developed, the middle of DE and the ends of DEF's axis.
enum : int {
    A,
    B,
    D,
    E,
    Centre,
    C,
    F,
    Front,
    Back,
    BackSideOnCircle,
    FrontSideOnCircle,
    TangentFromB,
    DevelopmentOrigin,
    DevelopedA,
    DevelopedB,
    DevelopedD,
    DevelopedE,
    MidpointDE,
    AxisEndBeyondF,
    AxisEndBeyondDE,
    SingleCount
};
// The generators' ends on the circle, from C round to the front about A and
// from the front round to F about D; the developed circle, one point per
// generator: C, the three divisions about A, the front point, the three
// divisions about D, F.
constexpr PointFamily AboutA{SingleCount, GeneratorsOfCone}, AboutD{AboutA.End(), GeneratorsOfCone},
    Edge{AboutD.End(), 2 * GeneratorsOfCone + 1};
constexpr int EdgeC = 0, EdgeFront = GeneratorsOfCone, EdgeF = 2 * GeneratorsOfCone;
PointTable<Edge.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The development lies in the drawing's plane, seen as the plan sees it.
const View development(DesignUnits, P, Projection::Plan);

// ---------------------------------------------------------- construction
// The length of an edge from apex to end in the plan, and its true length,
// the hypotenuse over that and the height the edge climbs.
double PlanLength(int apex, int end) { return Distance(plan.Stored(apex), plan.Stored(end)); }
double TrueLength(int apex, int end) { return std::hypot(PlanLength(apex, end), P[apex].z - P[end].z); }
// The end on the circle of generator k of a conical piece, k eighths of a
// half turn on from the angle `from`.
Pt3 OnCircle(double from, int k) {
    return {CircleX + CircleRadius * std::cos(from - k * GeneratorAngle),
            CirclePlanY + CircleRadius * std::sin(from - k * GeneratorAngle), FrontTopY};
}
// The tangent from B to the circle touches it on its right (the back point
// where none is found).
Pt TangentPointFromB() {
    const Crossings tangents = EllipseTangentsFromPoint(plan.Stored(Centre), CircleRadius, CircleRadius,
                                                        plan.Stored(B));
    if (tangents.count <= 0) return plan.Stored(Back);
    return tangents.a.x > tangents.b.x ? tangents.a : tangents.b;
}

// The development, each point where two circles about points developed
// before it cross: each edge point at its generator's true length from A
// (or D) and an arc step from the edge point before; D at |A''D''| from A
// and the true length of the front edge D-front from the front point; E
// at |D'E'| from D and F's generator's true length from F; the axis of
// DEF through F and the midpoint of DE, run on at both ends.
void Construct() {
    P[A] = {SideABX, CirclePlanY + HalfWidth, FrontBaseY};
    P[B] = {SideABX, CirclePlanY - HalfWidth, FrontBaseY};
    P[D] = {SideDEX, CirclePlanY + HalfWidth, FrontBaseY};
    P[E] = {SideDEX, CirclePlanY - HalfWidth, FrontBaseY};
    P[Centre] = {CircleX, CirclePlanY, FrontTopY};
    P[C] = {CircleX - CircleRadius, CirclePlanY, FrontTopY};
    P[F] = {CircleX + CircleRadius, CirclePlanY, FrontTopY};
    P[Front] = {CircleX, CirclePlanY + CircleRadius, FrontTopY};
    P[Back] = {CircleX, CirclePlanY - CircleRadius, FrontTopY};
    // The long sides meet the circle at the half chord at the half width.
    const double sideInCircle = ClampedRoot(CircleRadius * CircleRadius - HalfWidth * HalfWidth);
    P[BackSideOnCircle] = {CircleX - sideInCircle, CirclePlanY - HalfWidth, FrontTopY};
    P[FrontSideOnCircle] = {CircleX - sideInCircle, CirclePlanY + HalfWidth, FrontTopY};
    P[TangentFromB] = FromProjection(TangentPointFromB(), Projection::Plan, FrontTopY);
    for (int k = 0; k < GeneratorsOfCone; ++k) {
        P[AboutA(k)] = OnCircle(Pi, k + 1);
        P[AboutD(k)] = OnCircle(Pi / 2, k + 1);
    }

    P[DevelopmentOrigin] = {DevelopmentX, DevelopmentAxisY};
    P[DevelopedA] = {DevelopmentX, DevelopmentAxisY + HalfWidth};
    P[DevelopedB] = {DevelopmentX, DevelopmentAxisY - HalfWidth};
    const double heightOfABC = Distance(front.Stored(A), front.Stored(C));
    P[Edge(EdgeC)] = {DevelopmentX + heightOfABC + CBeyondHeight, DevelopmentAxisY};
    const auto developed = [](int i) { return development.Stored(i); };
    for (int k = 0; k < GeneratorsOfCone; ++k) {
        const Pt before = developed(Edge(EdgeC + k));
        development.Set(Edge(EdgeC + k + 1), CircleCrossing(developed(DevelopedA), TrueLength(A, AboutA(k)), before,
                                                            ArcStep, k < 2 ? LargerX : SmallerX, before));
    }
    const Pt front0 = developed(Edge(EdgeFront));
    development.Set(DevelopedD, CircleCrossing(developed(DevelopedA), Distance(front.Stored(A), front.Stored(D)),
                                               front0, TrueLength(D, Front), SmallerX, front0));
    for (int k = 0; k < GeneratorsOfCone; ++k) {
        const Pt before = developed(Edge(EdgeFront + k));
        development.Set(Edge(EdgeFront + k + 1), CircleCrossing(developed(DevelopedD), TrueLength(D, AboutD(k)), before,
                                                                ArcStep, LargerX, before));
    }
    development.Set(DevelopedE, CircleCrossing(developed(DevelopedD), Distance(plan.Stored(D), plan.Stored(E)),
                                               developed(Edge(EdgeF)), TrueLength(D, AboutD(GeneratorsOfCone - 1)),
                                               SmallerX, developed(DevelopedD)));
    development.Set(MidpointDE, Midpoint(developed(DevelopedD), developed(DevelopedE)));
    development.Set(AxisEndBeyondF, PointAt(developed(Edge(EdgeF)), developed(MidpointDE), AxisRunOn));
    development.Set(AxisEndBeyondDE, PointAt(developed(MidpointDE), developed(Edge(EdgeF)), AxisRunOn));
}

// ---------------------------------------------------------------- labels
// The names of the faces' corners in the plan and the front, and of the
// developed points.
const LabelInView FaceAbcLabels[] = {
    {&plan, {A, -22, -10, "A'"}}, {&plan, {B, -22, -10, "B'"}},  {&plan, {C, 5, -20, "C'"}},
    {&front, {A, 6, 2, "A''"}},   {&front, {C, -6, -20, "C''"}},
};
const LabelInView FaceDefLabels[] = {
    {&plan, {D, -22, 2, "D'"}},  {&plan, {E, -22, -20, "E'"}},  {&plan, {F, 5, -20, "F'"}},
    {&front, {D, -6, 2, "D''"}}, {&front, {F, -6, -20, "F''"}},
};
const TableLabel DevelopedABLabels[] = {{DevelopedA, -20, -10, "A"}, {DevelopedB, -20, -10, "B"}};
const TableLabel DevelopedCLabel[] = {{Edge(EdgeC), 5, -10, "C"}};
const TableLabel DevelopedDEFLabels[] = {{DevelopedE, -20, -8, "E"},
                                         {DevelopedD, -21, -8, "D"},
                                         {Edge(EdgeF), 6, 2, "F"}};
constexpr double LabelHeight = 19;

// ------------------------------------------------------------- drawing
// A found point: a small white dot ringed in red.
void FoundDots(std::initializer_list<int> points, const View& view) {
    view.Dots(ThinPen(Red), ColorBrush(White), points, 2);
}
void HollowDotAt(const View& view, int i) { view.Dots(ThinPen(DarkBlue), ColorBrush(White), {i}, 3); }
// n equal-length strokes across the middle of the segment pq: thick black,
// normal to the segment, a spacing apart along it.
constexpr double StrokeHalfLength = 7;
constexpr double StrokeSpacing = 4;
void StrokesAlong(const View& view, Pt p, Pt q, int n) {
    const double len = Distance(p, q);
    if (len <= 0) return;
    const Pt along = (q - p) / len, across = {along.y, -along.x};
    Select(ThickPen(Black));
    for (int k = 0; k < n; ++k) {
        const Pt middle = Midpoint(p, q) + (k - (n - 1) / 2.0) * StrokeSpacing * along;
        view.Line(middle - StrokeHalfLength * across, middle + StrokeHalfLength * across);
    }
}
void StrokesAlong(const View& view, int i, int j, int n) { StrokesAlong(view, view.Stored(i), view.Stored(j), n); }
// The centre lines and the base line run on this far past the form; the
// development's axis runs on past C further.
constexpr double CentreLineRunOn = 10, DevelopmentAxisRunOn = 20;

// The pieces that the redraws show again.
void AxisAbc() {
    development.Line(AxisPen, Pt{DevelopmentX - CentreLineRunOn, DevelopmentAxisY},
                     Pt{P[Edge(EdgeC)].x + DevelopmentAxisRunOn, DevelopmentAxisY});
}
void TriangleAbc() { development.Path(ThickPen(DarkBlue), {DevelopedA, DevelopedB, Edge(EdgeC), DevelopedA}); }
// The triangles about apex from the developed edge's points from..to: in
// the outline's pen once a fan is done, in the highlight's while it grows.
constexpr Pen OutlinePen = ThickPen(DarkBlue), HighlightPen = ThickPen(Red);
void Fan(Pen pen, int from, int to, int apex) {
    Select(pen);
    for (int k = from; k <= to; ++k) {
        development.Line(apex, Edge(k));
        development.Line(Edge(k - 1), Edge(k));
    }
}
// A conical piece: its apex on the rectangle, its generators' ends on the
// circle and its end generators' ends, the arc of the circle between them
// (its bounding slopes from the centre, and which of their ends), its apex
// and its first edge point developed.  About A, the last generator's right
// triangle stands raised and the compass's circle about the edge point
// before is widened a unit; about D, that circle is moved a unit down and
// right of it.
struct ConePiece {
    int apex;
    PointFamily generators;
    int firstEnd, lastEnd;
    double arcFrom, arcTo;
    ArcEnds arcEnds;
    int developedApex, firstEdge;
    bool raisesLast;
    double compassWiden;
    Pt compassOffset;
};
// The compass's arcs are struck a unit wide of the point they start from.
constexpr double CompassClearance = 1;
constexpr ConePiece PieceAboutA = {.apex = A,
                                   .generators = AboutA,
                                   .firstEnd = C,
                                   .lastEnd = Front,
                                   .arcFrom = 0,
                                   .arcTo = UprightSlope,
                                   .arcEnds = SecondToFirst,
                                   .developedApex = DevelopedA,
                                   .firstEdge = EdgeC,
                                   .raisesLast = true,
                                   .compassWiden = CompassClearance,
                                   .compassOffset = {0, 0}};
constexpr ConePiece PieceAboutD = {.apex = D,
                                   .generators = AboutD,
                                   .firstEnd = Front,
                                   .lastEnd = F,
                                   .arcFrom = UprightSlope,
                                   .arcTo = 0,
                                   .arcEnds = FirstToFirst,
                                   .developedApex = DevelopedD,
                                   .firstEdge = EdgeFront,
                                   .raisesLast = false,
                                   .compassWiden = 0,
                                   .compassOffset = {CompassClearance, CompassClearance}};
// The piece in red in both views: its end generators, its arc, and the
// triangle of its apex and their ends in the front.
template <const ConePiece& Piece>
void Highlight() {
    Select(HighlightPen);
    plan.Arc(plan.Stored(Centre), CircleRadius, Piece.arcFrom, Piece.arcTo, Piece.arcEnds);
    plan.Line(Piece.apex, Piece.firstEnd);
    plan.Line(Piece.apex, Piece.lastEnd);
    front.Path({Piece.apex, Piece.firstEnd, Piece.lastEnd, Piece.apex});
}
// The divisions of a conical piece's arc between its end generators, in
// plan and front.
void DivisionDots(PointFamily cone) {
    for (int k = 0; k < DivisionsAboutAOrD; ++k) {
        HollowDotAt(plan, cone(k));
        HollowDotAt(front, cone(k));
    }
}
// The right triangle of the last generator about A stands 40 units higher,
// clear of the three before it.
constexpr double LastTriangleRaise = -40;
constexpr double LegOffsetOf(const ConePiece& piece, int generator) {
    return piece.raisesLast && generator == GeneratorsOfCone - 1 ? LastTriangleRaise : 0;
}
// The height line H at the left edge (moved by off), its name three fifths
// of the way up.
constexpr double HeightLabelShare = 0.6;
void LineH(double off) {
    Select(ThickPen(Purple));
    front.Line(Pt{TrueLengthX, FrontBaseY + off}, Pt{TrueLengthX, FrontTopY + off});
    front.Labels(
        LabelHeight, Times, Italic,
        {FreeLabel{
            {TrueLengthX, (1 - HeightLabelShare) * FrontBaseY + HeightLabelShare * FrontTopY + off}, 5, 0, "H"}});
}
// The ends of the right triangle's horizontal leg of length a at the top
// line (moved by off), and its hypotenuse's foot on the base line.
Pt LegStart(double off) { return {TrueLengthX, FrontTopY + off}; }
Pt LegEnd(double a, double off) { return {TrueLengthX + a, FrontTopY + off}; }
Pt HypotenuseFoot(double off) { return {TrueLengthX, FrontBaseY + off}; }
// The leg, with its right-angle mark.
void Leg(double a, double off) {
    front.Line(ThickPen(Teal), LegStart(off), LegEnd(a, off));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.RightAngleSign(SignOnAxes{LegStart(off), 1, 1, 12, 6, 6}, 2, NoPen, NoBrush);
}
void Hypotenuse(double a, double off) { front.Line(ThickPen(Red), HypotenuseFoot(off), LegEnd(a, off)); }
void DrawFormViews() {
    Select(ThickPen(DarkBlue));
    front.Path({A, D, Front, A, C, F, D});
    plan.Circle(plan.Stored(Centre), CircleRadius);
    plan.Path({B, A, C, B});
    plan.Path({E, D, F, E});
    plan.Line(E, Back);
    plan.Line(D, Front);
    plan.Line(B, TangentFromB);
    plan.Line(A, Front);
    plan.Line(BackSideOnCircle, E);
    plan.Line(FrontSideOnCircle, D);
    Select(DashedPen(Blue));
    plan.Line(B, BackSideOnCircle);
    plan.Line(A, FrontSideOnCircle);
    Select(AxisPen);
    plan.Line(Pt{CircleX, CirclePlanY - CircleRadius - CentreLineRunOn},
              Pt{CircleX, CirclePlanY + CircleRadius + CentreLineRunOn});
    plan.Line(Pt{SideABX - CentreLineRunOn, CirclePlanY}, Pt{CircleX + CircleRadius + CentreLineRunOn, CirclePlanY});
    Select(ThinPen(Black));
    front.Line(Pt{0, FrontBaseY}, front.Stored(A));
    front.Line(front.Stored(D), Pt{CircleX + CircleRadius + CentreLineRunOn, FrontBaseY});
}
void RedrawViews() {
    ClearScreen();
    DrawFormViews();
}

// ------------------------------------------------------------ presses
void Given() {
    Construct();
    SetCaption("    11.16  Развёртка  технической  формы");
    DrawFormViews();
    Text11_16Page1();
    Text11_16Page2();
}

// The long sides in red; their hidden parts wiped in white and drawn
// again dashed red.
void LinksOfSides() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, B);
    TwoViewLink(plan, front, E);
    Select(ThickPen(Red));
    plan.Line(B, A);
    plan.Line(BackSideOnCircle, E);
    plan.Line(E, D);
    plan.Line(D, FrontSideOnCircle);
    front.Line(A, D);
    Select(ThickPen(White));
    plan.Line(B, BackSideOnCircle);
    plan.Line(A, FrontSideOnCircle);
    Select(DashedPen(Red));
    plan.Line(B, BackSideOnCircle);
    plan.Line(A, FrontSideOnCircle);
}

void CircleAndLinks() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, C);
    TwoViewLink(plan, front, F);
    Select(ThickPen(Red));
    plan.Circle(plan.Stored(Centre), CircleRadius);
    front.Line(C, F);
}

void FaceABCInViews() {
    RedrawViews();
    Select(ThickPen(Red));
    front.Line(A, C);
    plan.Path({B, A, C, B});
    Select(EmeraldPen);
    TwoViewLink(plan, front, B);
    TwoViewLink(plan, front, C);
    FoundDots({C, A, B}, plan);
    FoundDots({A, C}, front);
    SelectTextColour(BlackText);
    LabelsInViews(LabelHeight, Times, Italic, FaceAbcLabels);
    Text11_16Page1();
    Text11_16Page3();
}

void DevelopmentStart() {
    development.Line(ThickPen(Red), DevelopedA, DevelopedB);
    FoundDots({DevelopedA, DevelopedB}, development);
    development.Labels(LabelHeight, Times, Italic, DevelopedABLabels);
}

void PointP0() {
    development.Line(ThickPen(Purple), DevelopmentOrigin, Edge(EdgeC));
    FoundDots({Edge(EdgeC)}, development);
    StrokesAlong(development, DevelopmentOrigin, Edge(EdgeC), 1);
    StrokesAlong(front, A, C, 1);
    development.Labels(LabelHeight, Times, Italic, DevelopedCLabel);
}

void TriangleDeveloped() {
    Select(ThickPen(Red));
    development.Path({DevelopedB, Edge(EdgeC), DevelopedA});
    FoundDots({Edge(EdgeC), DevelopedA, DevelopedB}, development);
}

void FirstFaceDone() {
    RedrawViews();
    TriangleAbc();
    AxisAbc();
    Text11_16Page1();
    Text11_16Page3();
}

void FirstConeHighlighted() {
    Highlight<PieceAboutA>();
    Text11_16Page4();
}

void DivisionOfFirstArc() {
    DivisionDots(AboutA);
    LineH(0);
}

// The group drawn once per generator of a conical piece (StepRepeat: which
// one): its plan length laid off as the right triangle's leg, the
// hypotenuse its true length, and the developed point where the compass's
// circle about the edge point before meets the true length from the apex.
template <const ConePiece& Piece>
void PlanLengthOfGenerator() {
    const int k = StepRepeat();
    const int end = Piece.generators(k);
    const double planLength = PlanLength(Piece.apex, end), off = LegOffsetOf(Piece, k);
    Leg(planLength, off);
    Select(ThickPen(Teal));
    plan.Line(Piece.apex, end);
    HollowDotAt(plan, end);
    StrokesAlong(front, LegStart(off), LegEnd(planLength, off), 1);
    StrokesAlong(plan, Piece.apex, end, 1);
}

template <const ConePiece& Piece>
void HypotenuseOfGenerator() {
    const int k = StepRepeat();
    Hypotenuse(PlanLength(Piece.apex, Piece.generators(k)), LegOffsetOf(Piece, k));
}

template <const ConePiece& Piece>
void DevelopedPoint() {
    const int k = StepRepeat();
    const double off = LegOffsetOf(Piece, k);
    const int before = Edge(Piece.firstEdge + k), developed = Edge(Piece.firstEdge + k + 1);
    Select(EmeraldPen);
    development.Circle(development.Stored(before) + Piece.compassOffset, ArcStep + Piece.compassWiden);
    Select(HighlightPen);
    development.Line(Piece.developedApex, developed);
    development.Line(before, developed);
    StrokesAlong(front, HypotenuseFoot(off), LegEnd(PlanLength(Piece.apex, Piece.generators(k)), off), 2);
    StrokesAlong(development, Piece.developedApex, developed, 2);
}

// The drawing again with the generators developed so far; the height line
// moves up to the next generator's triangle.
void NextGeneratorOfFirstCone() {
    const int k = StepRepeat();
    RedrawViews();
    TriangleAbc();
    AxisAbc();
    Highlight<PieceAboutA>();
    Fan(HighlightPen, EdgeC + 1, EdgeC + k + 1, DevelopedA);
    DivisionDots(AboutA);
    if (k < GeneratorsOfCone - 1) LineH(LegOffsetOf(PieceAboutA, k + 1));
    Text11_16Page1();
    Text11_16Page4();
}

void FirstFanDone() {
    RedrawViews();
    AxisAbc();
    TriangleAbc();
    Fan(OutlinePen, EdgeC + 1, EdgeFront, DevelopedA);
    Text11_16Page1();
    Text11_16Page4();
}

void MiddleFace() {
    Select(ThickPen(Red));
    front.Path({A, Front, D, A});
    plan.Path({A, Front, D, FrontSideOnCircle});
    Select(DashedPen(Red));
    plan.Line(A, FrontSideOnCircle);
    LineH(0);
}

void PlanLengthOfEdgeD() {
    const double planLength = PlanLength(D, Front);
    Select(ThickPen(Teal));
    plan.Line(D, Front);
    Leg(planLength, 0);
    StrokesAlong(plan, D, Front, 1);
    StrokesAlong(front, LegStart(0), LegEnd(planLength, 0), 1);
}

void HypotenuseOfEdgeD() { Hypotenuse(PlanLength(D, Front), 0); }

// D found: the compass's arcs about A and about the front point reach 50
// units either way of it.
constexpr double ArcReachAboutD = 50;
void PointD() {
    const int frontPoint = Edge(EdgeFront);
    const Pt a = development.Stored(DevelopedA), d = development.Stored(DevelopedD), f = development.Stored(frontPoint);
    const double reach = ArcReachAboutD;
    Select(ThickPen(Red));
    development.Line(DevelopedA, DevelopedD);
    development.Line(DevelopedD, frontPoint);
    StrokesAlong(development, DevelopedA, DevelopedD, 3);
    StrokesAlong(front, A, D, 3);
    StrokesAlong(development, DevelopedD, frontPoint, 2);
    StrokesAlong(front, HypotenuseFoot(0), LegEnd(PlanLength(D, Front), 0), 2);
    Select(EmeraldPen);
    development.Arc(a, Distance(front.Stored(A), front.Stored(D)), Slope(a, d + Pt{-reach, reach}),
                    Slope(a, d + Pt{reach, -reach}), FirstToFirst);
    development.Arc(f, TrueLength(D, Front), Slope(f, d + Pt{-reach, -reach}), Slope(f, d + Pt{reach, reach}),
                    SecondToSecond);
}

// The drawing again with the triangle ABC, the first fan about A and the
// lines A-D and D-front, in the outline's pen.
void FirstFan() {
    RedrawViews();
    AxisAbc();
    TriangleAbc();
    Fan(OutlinePen, EdgeC + 1, EdgeFront, DevelopedA);
    development.Line(DevelopedA, DevelopedD);
    development.Line(DevelopedD, Edge(EdgeFront));
}

void FirstFanAgain() {
    FirstFan();
    Text11_16Page1();
}

void DivisionOfSecondArc() {
    DivisionDots(AboutD);
    LineH(0);
}

void NextGeneratorOfSecondCone() {
    RedrawViews();
    TriangleAbc();
    Select(OutlinePen);
    development.Line(DevelopedA, DevelopedD);
    development.Line(DevelopedD, Edge(EdgeFront));
    Fan(OutlinePen, EdgeC + 1, EdgeFront, DevelopedA);
    AxisAbc();
    Highlight<PieceAboutD>();
    Fan(HighlightPen, EdgeFront + 1, EdgeFront + StepRepeat() + 1, DevelopedD);
    DivisionDots(AboutD);
    LineH(0);
    Text11_16Page1();
    Text11_16Page4();
}

void SecondFanDone() {
    FirstFan();
    Fan(OutlinePen, EdgeFront + 1, EdgeF, DevelopedD);
    Select(ThickPen(Red));
    plan.Path({E, D, F, E});
    front.Line(D, F);
    FoundDots({E, D, F}, plan);
    FoundDots({D, F}, front);
    LabelsInViews(LabelHeight, Times, Italic, FaceDefLabels);
    Text11_16Page1();
    Text11_16Page5();
}

void PointE() {
    Select(ThickPen(Red));
    development.Line(DevelopedD, DevelopedE);
    development.Line(DevelopedE, Edge(EdgeF));
    FoundDots({DevelopedD, DevelopedE, Edge(EdgeF)}, development);
    StrokesAlong(plan, D, E, 1);
    StrokesAlong(development, DevelopedD, DevelopedE, 1);
    development.Labels(LabelHeight, Times, Italic, DevelopedDEFLabels);
}

void AxisOfLastFace() {
    development.Line(AxisPen, AxisEndBeyondF, AxisEndBeyondDE);
    FoundDots({Edge(EdgeF)}, development);
}

void Development() {
    // The development's outline: the edge from C to F, then E, D, A, B and
    // back to C; filled without its closing point.
    std::vector<Pt> outline;
    for (int i : Edge) outline.push_back(development.Stored(i));
    for (int i : std::initializer_list<int>{DevelopedE, DevelopedD, DevelopedA, DevelopedB, Edge(EdgeC)})
        outline.push_back(development.Stored(i));
    RedrawViews();
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    development.Polygon(outline.data(), static_cast<int>(outline.size()) - 1, PolygonOutline::NotDrawn);
    development.Path(outline);
    Select(ThinPen(DarkBlue));
    for (int j = EdgeC + 1; j < EdgeFront; ++j) development.Line(DevelopedA, Edge(j));
    for (int j = EdgeFront + 1; j < EdgeF; ++j) development.Line(DevelopedD, Edge(j));
    AxisAbc();
    development.Line(AxisEndBeyondF, AxisEndBeyondDE);
    Select(DashDotDotPen(Black));
    development.Line(DevelopedD, Edge(EdgeF));
    development.Line(DevelopedD, Edge(EdgeFront));
    development.Line(DevelopedA, Edge(EdgeC));
    development.Line(DevelopedA, Edge(EdgeFront));
    Text11_16Page1();
}

// The opening, the four steps of each generator about A, the front face and
// the opening of the piece about D, its four steps per generator, the end.
constexpr StepRoutine Opening[] = {
    Given,   LinksOfSides,      CircleAndLinks, FaceABCInViews,       DevelopmentStart,
    PointP0, TriangleDeveloped, FirstFaceDone,  FirstConeHighlighted, DivisionOfFirstArc,
};
constexpr StepRoutine EachGeneratorAboutA[] = {PlanLengthOfGenerator<PieceAboutA>, HypotenuseOfGenerator<PieceAboutA>,
                                               DevelopedPoint<PieceAboutA>, NextGeneratorOfFirstCone};
constexpr StepRoutine FrontFace[] = {
    FirstFanDone, MiddleFace,    PlanLengthOfEdgeD,      HypotenuseOfEdgeD,
    PointD,       FirstFanAgain, Highlight<PieceAboutD>, DivisionOfSecondArc,
};
constexpr StepRoutine EachGeneratorAboutD[] = {PlanLengthOfGenerator<PieceAboutD>, HypotenuseOfGenerator<PieceAboutD>,
                                               DevelopedPoint<PieceAboutD>, NextGeneratorOfSecondCone};
constexpr StepRoutine Closing[] = {SecondFanDone, PointE, AxisOfLastFace, Development};
constexpr auto ThroughFrontFace = StepsWithRepeatedGroup<GeneratorsOfCone>(Opening, EachGeneratorAboutA, FrontFace);
constexpr auto Steps = StepsWithRepeatedGroup<GeneratorsOfCone>(ThroughFrontFace, EachGeneratorAboutD, Closing);

}  // namespace

void Illustration11_16() { RunStep(Steps); }

namespace {

// The rule above the pages that follow page 1.
constexpr SeparatorRule Rule16 = {430, 95, ThinPen(DarkBlue)};

const TextLine Page1Lines[] = {
    {448, 10, "Дана техническая форма: её боковая"},
    {430, 30, "поверхность состоит из плоских и"},
    {430, 50, "конических участков. Требуется"},
    {430, 70, "построить развёртку этой поверхности."},
};
const PageDescription Page1 = {.height = Body11, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("11.16", Page1);

const TextLine Page2Lines[] = {
    {447, 100, "Нижнее основание формы – прямо-"},
    {430, 120, "угольник, верхнее – окружность. Форма"},
    {430, 140, "симметрична, поэтому достаточно"},
    {430, 160, "построить развёртку её половины."},
};
const PageDescription Page2 = {.height = Body11,
                               .colour = SlateText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page2);

const TextLine Page3Lines[] = {
    {448, 100, "Треугольник ABC равнобедренный: его"},
    {430, 120, "основание |AB| = |A'B'|, а высота равна"},
    {430, 140, "|A''C''|. Строим его на развёртке по"},
    {430, 160, "основанию и высоте."},
};
const PageDescription Page3 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page3);

const TextLine Page4Lines[] = {
    {448, 100, "Для конических участков натуральные"},
    {430, 120, "длины образующих находим способом"},
    {430, 140, "прямоугольного треугольника. Один из"},
    {430, 160, "катетов у всех образующих один и тот"},
    {430, 180, "же – высота формы H."},
};
const PageDescription Page4 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               // Blanks the page it replaces (the box runs past the
                               // right edge), and leaves the white brush selected.
                               .box = {425, 95, 1000, 185, ThinPen(White), ColorBrush(White)},
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page4);

const TextLine Page5Lines[] = {
    {448, 100, "Треугольник DEF равнобедренный; его"},
    {430, 120, "строим по основанию |DE| = |D'E'| и"},
    {430, 140, "стороне DF, уже имеющейся на развёртке."},
};
const PageDescription Page5 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page5);

}  // namespace

void Text11_16Page1() { PrintPage(Page1); }

void Text11_16Page2() { PrintPage(Page2); }

void Text11_16Page3() { PrintPage(Page3); }

// The page first blanks the place of the page it replaces, down to the
// foot of that page's last line.
void Text11_16Page4() { PrintPage(Page4); }

void Text11_16Page5() { PrintPage(Page5); }

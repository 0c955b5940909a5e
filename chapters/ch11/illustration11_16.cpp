// Illustration 11.16: the development of the front half of a transition
// piece from a rectangle below to a circle above whose centre lies just
// beyond the rectangle's right short side.  The isosceles triangle ABC of
// the left end is built first, then the conical piece about corner A
// generator by generator (true lengths by the right-triangle method at the
// left edge), the front face, the conical piece about corner D and the
// isosceles triangle DEF of the right end.  Two cycles repeat four steps
// once per generator.  Every point and length is in design units, drawn
// through one Drawing; each developed point is the crossing of two circles
// about points developed before it.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

const View d(DesignUnits);

// The given form: the front view's base and top levels, the height, the
// circle (radius, centre x, plan y), the x of the rectangle's short sides AB
// and DE, its half width, the x where the true lengths are built, and the
// points of both views (the long sides meet the circle at
// BackSideOnCircle and FrontSideOnCircle; B's tangent touches it at
// TangentFromB).
// The form is drawn Scale times its dimensions: its height, the circle's
// radius, the gap in the plan from the front's base to the circle, the
// short sides' distances left of the circle's centre, the rectangle's half
// width.
constexpr double Scale = 1.9;
constexpr double FormHeightGiven = 100, RadiusGiven = 40, PlanGapGiven = 30, SideABLeftGiven = 120,
                 SideDELeftGiven = 15, HalfWidthGiven = 18;
constexpr double FrontBaseY = 285;
constexpr double FrontTopY = FrontBaseY - Scale * FormHeightGiven;
constexpr double FormHeight = FrontBaseY - FrontTopY;
constexpr double CircleRadius = Scale * RadiusGiven;
constexpr double CircleX = 306;
constexpr double CirclePlanY = FrontBaseY + CircleRadius + Scale * PlanGapGiven;
constexpr double SideABX = CircleX - Scale * SideABLeftGiven;
constexpr double SideDEX = CircleX - Scale * SideDELeftGiven;
constexpr double HalfWidth = Scale * HalfWidthGiven;
constexpr double TrueLengthX = 20;
constexpr Pt A1 = {SideABX, CirclePlanY + HalfWidth}, B1 = {SideABX, CirclePlanY - HalfWidth};
constexpr Pt D1 = {SideDEX, CirclePlanY + HalfWidth}, E1 = {SideDEX, CirclePlanY - HalfWidth};
constexpr Pt A2 = {SideABX, FrontBaseY}, D2 = {SideDEX, FrontBaseY};
constexpr Pt C1 = {CircleX - CircleRadius, CirclePlanY}, F1 = {CircleX + CircleRadius, CirclePlanY};
constexpr Pt Front = {CircleX, CirclePlanY + CircleRadius}, Back = {CircleX, CirclePlanY - CircleRadius};
constexpr Pt C2 = {CircleX - CircleRadius, FrontTopY}, F2 = {CircleX + CircleRadius, FrontTopY};
constexpr Pt FrontUp = {CircleX, FrontTopY};
// Where the long sides meet the circle: the half chord at the half width.
const double SideInCircle = ClampedRoot(CircleRadius * CircleRadius - HalfWidth * HalfWidth);
const Pt BackSideOnCircle = {CircleX - SideInCircle, CirclePlanY - HalfWidth};
const Pt FrontSideOnCircle = {CircleX - SideInCircle, CirclePlanY + HalfWidth};
// The tangent from B' to the circle touches it on its right (the back
// point where none is found).
Pt TangentPointFromB() {
    const Crossings tangents = EllipseTangentsFromPoint({CircleX, CirclePlanY}, CircleRadius, CircleRadius,
                                                        {B1.x, B1.y});
    if (tangents.count <= 0) return Back;
    return tangents.a.x > tangents.b.x ? tangents.a : tangents.b;
}
const Pt TangentFromB = TangentPointFromB();
// The development: its origin and axis, AB on it, the true length of AC,
// the arc step (a sixteenth of the circle); C is set 3 units beyond AC's
// true length along the axis.
constexpr double DevelopmentX = CircleX + CircleRadius + 55;
constexpr double DevelopmentAxisY = CirclePlanY - 150;
constexpr Pt A = {DevelopmentX, DevelopmentAxisY + HalfWidth}, B = {DevelopmentX, DevelopmentAxisY - HalfWidth};
const double TrueLengthAC = std::hypot(CircleX - CircleRadius - SideABX, FormHeight);
// The generators stand GeneratorAngle apart round the circle, an eighth of
// a half turn.
constexpr double GeneratorAngle = Pi / 8;
constexpr double ArcStep = CircleRadius * GeneratorAngle;
constexpr double CBeyondTrueLength = 3;
constexpr Pt CircleCentre() { return {CircleX, CirclePlanY}; }
// The developed edge of the circle, one point per generator: C, the three
// divisions about A, the front point, the three divisions about D, and F.
constexpr int DivisionsAboutAOrD = 3;
constexpr int GeneratorsOfCone = DivisionsAboutAOrD + 1;
constexpr int EdgeC = 0;
constexpr int EdgeFront = EdgeC + GeneratorsOfCone;
constexpr int EdgeF = EdgeFront + GeneratorsOfCone;
using DevelopedEdge = std::array<Pt, EdgeF + 1>;
// The right triangle of the last generator about A stands 40 units higher,
// clear of the three before it.
constexpr double LastTriangleRaise = -40;
constexpr double LegOffsetOf(int generator) { return generator == GeneratorsOfCone - 1 ? LastTriangleRaise : 0; }

// ---------------------------------------------------------- construction
// A generator of a conical piece: its end on the circle in the plan (an
// eighth of a half turn a generator, from C' round to the front about A'
// and from the front round to F' about D'), its plan length from the
// piece's apex and its true length with the form's height.
struct Generator {
    Pt onCircle;
    double planLength, trueLength;
};
using ConeGenerators = std::array<Generator, GeneratorsOfCone>;
Generator GeneratorOf(const Pt& apex, double firstAngle, int k) {
    Generator g;
    g.onCircle = {CircleX + CircleRadius * std::cos(firstAngle - k * GeneratorAngle),
                  CirclePlanY + CircleRadius * std::sin(firstAngle - k * GeneratorAngle)};
    g.planLength = std::hypot(g.onCircle.x - apex.x, g.onCircle.y - apex.y);
    g.trueLength = std::hypot(g.planLength, FormHeight);
    return g;
}
// The crossing of two circles, the one of greater or of smaller x; the
// previous point when they do not meet.
Pt CircleCrossing(const Pt& c1, double r1, const Pt& c2, double r2, bool greaterX, const Pt& fallback) {
    const Crossings circleCrossings = CircleMeetsCircle(c1, r1, c2, r2);
    if (circleCrossings.count <= 0) return fallback;
    const bool aFirst = circleCrossings.a.x > circleCrossings.b.x ? greaterX : !greaterX;
    return aFirst ? circleCrossings.a : circleCrossings.b;
}
// The development, each point where two circles about points developed
// before it cross: each edge point at its generator's true length from A
// (or D) and an arc step from the edge point before; D at |A''D''| from A
// and the true length of the front edge D'-front from the front point; E
// at |D'E'| from D and F's generator's true length from F; the axis of
// DEF through F and the midpoint of DE, run on a tenth at both ends.
struct Development {
    ConeGenerators aboutA, aboutD;
    double planLengthOfEdgeD, trueLengthOfEdgeD;
    DevelopedEdge edge;
    Pt d, e, midpointDE, axisE1, axisE2;
};
// The axis of DEF runs on AxisRunOn of its length at both ends.
constexpr double AxisRunOn = 1.1;
Development Construct() {
    Development v;
    v.edge[EdgeC] = {DevelopmentX + TrueLengthAC + CBeyondTrueLength, DevelopmentAxisY};
    for (int k = 0; k < GeneratorsOfCone; ++k) {
        v.aboutA[k] = GeneratorOf(A1, Pi, k + 1);
        const Pt& before = v.edge[EdgeC + k];
        v.edge[EdgeC + k + 1] = CircleCrossing(A, v.aboutA[k].trueLength, before, ArcStep, k < 2, before);
    }
    v.planLengthOfEdgeD = std::hypot(CircleX - SideDEX, CircleRadius - HalfWidth);
    v.trueLengthOfEdgeD = std::hypot(v.planLengthOfEdgeD, FormHeight);
    v.d = CircleCrossing(A, SideDEX - SideABX, v.edge[EdgeFront], v.trueLengthOfEdgeD, false, v.edge[EdgeFront]);
    for (int k = 0; k < GeneratorsOfCone; ++k) {
        v.aboutD[k] = GeneratorOf(D1, Pi / 2, k + 1);
        const Pt& before = v.edge[EdgeFront + k];
        v.edge[EdgeFront + k + 1] = CircleCrossing(v.d, v.aboutD[k].trueLength, before, ArcStep, true, before);
    }
    v.e = CircleCrossing(v.d, 2 * HalfWidth, v.edge[EdgeF], v.aboutD.back().trueLength, false, v.d);
    v.midpointDE = Midpoint(v.d, v.e);
    v.axisE1 = PointAt(v.edge[EdgeF], v.midpointDE, AxisRunOn);
    v.axisE2 = PointAt(v.midpointDE, v.edge[EdgeF], AxisRunOn);
    return v;
}
const Development Developed = Construct();
const Pt& D = Developed.d;
const Pt& E = Developed.e;
const DevelopedEdge& Edge = Developed.edge;

// What a press changes: the generator of the conical piece in hand.
struct State {
    int generator;
};
State Current;

// ------------------------------------------------------------- drawing
void HollowDotAt(const Pt& p) { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {p}, 3); }
// n equal-length strokes across the middle of the segment pq: thick black,
// normal to the segment, a spacing apart along it.
constexpr double StrokeHalfLength = 7;
constexpr double StrokeSpacing = 4;
void StrokesAlong(const Pt& p, const Pt& q, int n) {
    const double len = Distance(p, q);
    if (len <= 0) return;
    const Pt along = (q - p) / len, across = {along.y, -along.x};
    Select(ThickPen(Black));
    for (int k = 0; k < n; ++k) {
        const Pt middle = Midpoint(p, q) + (k - (n - 1) / 2.0) * StrokeSpacing * along;
        d.Line(middle - StrokeHalfLength * across, middle + StrokeHalfLength * across);
    }
}
// The compass's arcs are struck a unit wide of the point they start from.
constexpr double CompassClearance = 1;

// The pieces that the redraws show again.
void AxisAbc() { d.Line(AxisPen, Pt{DevelopmentX - 10, DevelopmentAxisY}, Pt{Edge[EdgeC].x + 20, DevelopmentAxisY}); }
void TriangleAbc() { d.Path(ThickPen(DarkBlue), {A, B, Edge[EdgeC], A}); }
// The triangles about apex from the developed edge's points from..to, in
// the pen in force.
void Fan(int from, int to, const Pt& apex) {
    for (int k = from; k <= to; ++k) {
        d.Line(apex, Edge[k]);
        d.Line(Edge[k - 1], Edge[k]);
    }
}
void FirstHighlight() {
    Select(ThickPen(Red));
    d.Arc(CircleCentre(), CircleRadius, 0, UprightSlope, SecondToFirst);
    d.Line(A1, C1);
    d.Line(A1, Front);
    d.Path({A2, C2, FrontUp, A2});
}
void SecondHighlight() {
    Select(ThickPen(Red));
    d.Path({D2, FrontUp, F2, D2});
    d.Line(D1, Front);
    d.Line(D1, F1);
    d.Arc(CircleCentre(), CircleRadius, UprightSlope, 0, FirstToFirst);
}
// The divisions of a conical piece's arc between its end generators, in
// plan and front.
void DivisionDots(const ConeGenerators& cone) {
    for (int k = 0; k < DivisionsAboutAOrD; ++k) {
        HollowDotAt(cone[k].onCircle);
        HollowDotAt({cone[k].onCircle.x, FrontTopY});
    }
}
void LineH(double off) {
    Select(ThickPen(Purple));
    d.Line(Pt{TrueLengthX, FrontBaseY + off}, Pt{TrueLengthX, FrontTopY + off});
    d.Labels(19, Times, Italic, {FreeLabel{{TrueLengthX, 0.4 * FrontBaseY + 0.6 * FrontTopY + off}, 5, 0, "H"}});
}
// The ends of the right triangle's horizontal leg of length a at the top
// line (moved by off), and its hypotenuse's foot on the base line.
Pt LegStart(double off) { return {TrueLengthX, FrontTopY + off}; }
Pt LegEnd(double a, double off) { return {TrueLengthX + a, FrontTopY + off}; }
Pt HypotenuseFoot(double off) { return {TrueLengthX, FrontBaseY + off}; }
// The leg, with its right-angle mark.
void Leg(double a, double off) {
    d.Line(ThickPen(Teal), LegStart(off), LegEnd(a, off));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.RightAngleSign(SignOnAxes{LegStart(off), 1, 1, 12, 6, 6}, 2, NoPen, NoBrush);
}
void Hypotenuse(double a, double off) { d.Line(ThickPen(Red), HypotenuseFoot(off), LegEnd(a, off)); }
// The slope from p towards q, kept finite on a degenerate window.
double SlopeTo(const Pt& p, double qx, double qy) {
    const double dx = qx - p.x;
    return std::fabs(dx) < 1e-9 ? 1e9 : (qy - p.y) / dx;
}
void DrawFormViews() {
    Select(ThickPen(DarkBlue));
    d.Path({A2, D2, FrontUp, A2, C2, F2, D2});
    d.Circle(CircleCentre(), CircleRadius);
    d.Path({B1, A1, C1, B1});
    d.Path({E1, D1, F1, E1});
    d.Line(E1, Back);
    d.Line(D1, Front);
    d.Line(B1, TangentFromB);
    d.Line(A1, Front);
    d.Line(BackSideOnCircle, E1);
    d.Line(FrontSideOnCircle, D1);
    Select(DashedPen(Blue));
    d.Line(B1, BackSideOnCircle);
    d.Line(A1, FrontSideOnCircle);
    Select(AxisPen);
    d.Line(Pt{CircleX, CirclePlanY - CircleRadius - 10}, Pt{CircleX, CirclePlanY + CircleRadius + 10});
    d.Line(Pt{SideABX - 10, CirclePlanY}, Pt{CircleX + CircleRadius + 10, CirclePlanY});
    Select(ThinPen(Black));
    d.Line(Pt{0, FrontBaseY}, Pt{SideABX, FrontBaseY});
    d.Line(Pt{SideDEX, FrontBaseY}, Pt{CircleX + CircleRadius + 10, FrontBaseY});
}
void RedrawViews() {
    ClearScreen();
    DrawFormViews();
}

// ------------------------------------------------------------ presses
void Given() {
    SetCaption("    11.16  Развёртка  технической  формы");
    DrawFormViews();
    Text11_16Page1();
    Text11_16Page2();
}

// The long sides in red; their hidden parts wiped in white and drawn
// again dashed red.
void LinksOfSides() {
    Select(EmeraldPen);
    d.Line(B1, A2);
    d.Line(E1, D2);
    Select(ThickPen(Red));
    d.Line(B1, A1);
    d.Line(BackSideOnCircle, E1);
    d.Line(E1, D1);
    d.Line(D1, FrontSideOnCircle);
    d.Line(A2, D2);
    Select(ThickPen(White));
    d.Line(B1, BackSideOnCircle);
    d.Line(A1, FrontSideOnCircle);
    Select(DashedPen(Red));
    d.Line(B1, BackSideOnCircle);
    d.Line(A1, FrontSideOnCircle);
}

void CircleAndLinks() {
    Select(EmeraldPen);
    d.Line(C1, C2);
    d.Line(F1, F2);
    Select(ThickPen(Red));
    d.Circle(CircleCentre(), CircleRadius);
    d.Line(C2, F2);
}

void FaceABCInViews() {
    RedrawViews();
    Select(ThickPen(Red));
    d.Line(A2, C2);
    d.Path({B1, A1, C1, B1});
    Select(EmeraldPen);
    d.Line(B1, A2);
    d.Line(C1, C2);
    for (const Pt& p : {C1, A1, B1, A2, C2}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {FreeLabel{A1, -22, -10, "A'"},
              {B1, -22, -10, "B'"},
              {C1, 5, -20, "C'"},
              {A2, 6, 2, "A''"},
              {C2, -6, -20, "C''"}});
    Text11_16Page1();
    Text11_16Page3();
}

void DevelopmentStart() {
    d.Line(ThickPen(Red), A, B);
    d.Dots(ThinPen(Red), ColorBrush(White), {A, B}, 2);
    d.Labels(19, Times, Italic, {FreeLabel{A, -20, -10, "A"}, {B, -20, -10, "B"}});
}

void PointP0() {
    d.Line(ThickPen(Purple), Pt{DevelopmentX, DevelopmentAxisY}, Edge[EdgeC]);
    d.Dots(ThinPen(Red), ColorBrush(White), {Edge[EdgeC]}, 2);
    StrokesAlong({DevelopmentX, DevelopmentAxisY}, Edge[EdgeC], 1);
    StrokesAlong(A2, C2, 1);
    d.Labels(19, Times, Italic, {FreeLabel{Edge[EdgeC], 5, -10, "C"}});
}

void TriangleDeveloped() {
    Select(ThickPen(Red));
    d.Path({B, Edge[EdgeC], A});
    for (const Pt& p : {Edge[EdgeC], A, B}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
}

void FirstFaceDone() {
    RedrawViews();
    TriangleAbc();
    AxisAbc();
    Text11_16Page1();
    Text11_16Page3();
}

void FirstConeHighlighted() {
    FirstHighlight();
    Text11_16Page4();
}

void DivisionOfFirstArc() {
    DivisionDots(Developed.aboutA);
    LineH(0);
    Current.generator = 0;
}

void PlanLengthOfGenerator() {
    const int k = Current.generator;
    const Generator& g = Developed.aboutA[k];
    const double off = LegOffsetOf(k);
    Leg(g.planLength, off);
    Select(ThickPen(Teal));
    d.Line(A1, g.onCircle);
    HollowDotAt(g.onCircle);
    StrokesAlong(LegStart(off), LegEnd(g.planLength, off), 1);
    StrokesAlong(A1, g.onCircle, 1);
}

void HypotenuseOfGenerator() {
    const int k = Current.generator;
    Hypotenuse(Developed.aboutA[k].planLength, LegOffsetOf(k));
}

void DevelopedPoint() {
    const int k = Current.generator;
    const double off = LegOffsetOf(k);
    const Pt &before = Edge[EdgeC + k], &developed = Edge[EdgeC + k + 1];
    Select(EmeraldPen);
    d.Circle(before, ArcStep + CompassClearance);
    Select(ThickPen(Red));
    d.Line(A, developed);
    d.Line(before, developed);
    StrokesAlong(HypotenuseFoot(off), LegEnd(Developed.aboutA[k].planLength, off), 2);
    StrokesAlong(A, developed, 2);
}

void NextGeneratorOfFirstCone() {
    RedrawViews();
    TriangleAbc();
    AxisAbc();
    FirstHighlight();
    Fan(EdgeC + 1, EdgeC + Current.generator + 1, A);
    DivisionDots(Developed.aboutA);
    if (Current.generator < GeneratorsOfCone - 1) {
        ++Current.generator;
        GoToStep(PlanLengthOfGenerator);
        LineH(LegOffsetOf(Current.generator));
    }
    Text11_16Page1();
    Text11_16Page4();
}

void FirstFanDone() {
    RedrawViews();
    AxisAbc();
    TriangleAbc();
    Fan(EdgeC + 1, EdgeFront, A);
    Text11_16Page1();
    Text11_16Page4();
}

void MiddleFace() {
    Select(ThickPen(Red));
    d.Path({A2, FrontUp, D2, A2});
    d.Path({A1, Front, D1, FrontSideOnCircle});
    Select(DashedPen(Red));
    d.Line(A1, FrontSideOnCircle);
    LineH(0);
}

void PlanLengthOfEdgeD() {
    const double planLength = Developed.planLengthOfEdgeD;
    Select(ThickPen(Teal));
    d.Line(D1, Front);
    Leg(planLength, 0);
    StrokesAlong(D1, Front, 1);
    StrokesAlong(LegStart(0), LegEnd(planLength, 0), 1);
}

void HypotenuseOfEdgeD() { Hypotenuse(Developed.planLengthOfEdgeD, 0); }

// D found: the compass's arcs about A and about the front point reach 50
// units either way of it.
constexpr double ArcReachAboutD = 50;
void PointD() {
    const Pt& front = Edge[EdgeFront];
    const double reach = ArcReachAboutD;
    Select(ThickPen(Red));
    d.Line(A, D);
    d.Line(D, front);
    StrokesAlong(A, D, 3);
    StrokesAlong(A2, D2, 3);
    StrokesAlong(D, front, 2);
    StrokesAlong(HypotenuseFoot(0), LegEnd(Developed.planLengthOfEdgeD, 0), 2);
    Select(EmeraldPen);
    d.Arc(A, SideDEX - SideABX, SlopeTo(A, D.x - reach, D.y + reach), SlopeTo(A, D.x + reach, D.y - reach),
          FirstToFirst);
    d.Arc(front, Developed.trueLengthOfEdgeD, SlopeTo(front, D.x - reach, D.y - reach),
          SlopeTo(front, D.x + reach, D.y + reach), SecondToSecond);
}

// The drawing again with the triangle ABC, the first fan about A and the
// lines A-D and D-front, in the axis pen AxisAbc leaves.
void FirstFan() {
    RedrawViews();
    AxisAbc();
    TriangleAbc();
    Fan(EdgeC + 1, EdgeFront, A);
    d.Line(A, D);
    d.Line(D, Edge[EdgeFront]);
}

void FirstFanAgain() {
    FirstFan();
    Text11_16Page1();
}

void DivisionOfSecondArc() {
    DivisionDots(Developed.aboutD);
    LineH(0);
    Current.generator = 0;
}

void PlanLengthOfSecondGenerator() {
    const Generator& g = Developed.aboutD[Current.generator];
    Leg(g.planLength, 0);
    Select(ThickPen(Teal));
    d.Line(D1, g.onCircle);
    HollowDotAt(g.onCircle);
    StrokesAlong(LegStart(0), LegEnd(g.planLength, 0), 1);
    StrokesAlong(D1, g.onCircle, 1);
}

void HypotenuseOfSecondGenerator() { Hypotenuse(Developed.aboutD[Current.generator].planLength, 0); }

// The compass's circle about the edge point before is drawn a unit down and
// right of it.
constexpr Pt SecondCompassOffset = {CompassClearance, CompassClearance};
void SecondDevelopedPoint() {
    const int k = Current.generator;
    const Pt &before = Edge[EdgeFront + k], &developed = Edge[EdgeFront + k + 1];
    Select(EmeraldPen);
    d.Circle(before + SecondCompassOffset, ArcStep);
    Select(ThickPen(Red));
    d.Line(D, developed);
    d.Line(before, developed);
    StrokesAlong(HypotenuseFoot(0), LegEnd(Developed.aboutD[k].planLength, 0), 2);
    StrokesAlong(D, developed, 2);
}

void NextGeneratorOfSecondCone() {
    RedrawViews();
    TriangleAbc();
    d.Line(A, D);
    d.Line(D, Edge[EdgeFront]);
    Fan(EdgeC + 1, EdgeFront, A);
    AxisAbc();
    SecondHighlight();
    Fan(EdgeFront + 1, EdgeFront + Current.generator + 1, D);
    DivisionDots(Developed.aboutD);
    LineH(0);
    if (Current.generator < GeneratorsOfCone - 1) {
        ++Current.generator;
        GoToStep(PlanLengthOfSecondGenerator);
    }
    Text11_16Page1();
    Text11_16Page4();
}

void SecondFanDone() {
    FirstFan();
    Fan(EdgeFront + 1, EdgeF, D);
    Select(ThickPen(Red));
    d.Path({E1, D1, F1, E1});
    d.Line(D2, F2);
    for (const Pt& p : {E1, D1, F1, D2, F2}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
    d.Labels(19, Times, Italic,
             {FreeLabel{D1, -22, 2, "D'"},
              {E1, -22, -20, "E'"},
              {F1, 5, -20, "F'"},
              {D2, -6, 2, "D''"},
              {F2, -6, -20, "F''"}});
    Text11_16Page1();
    Text11_16Page5();
}

void PointE() {
    Select(ThickPen(Red));
    d.Line(D, E);
    d.Line(E, Edge[EdgeF]);
    for (const Pt& p : {D, E, Edge[EdgeF]}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
    StrokesAlong(D1, E1, 1);
    StrokesAlong(D, E, 1);
    d.Labels(19, Times, Italic, {FreeLabel{E, -20, -8, "E"}, {D, -21, -8, "D"}, {Edge[EdgeF], 6, 2, "F"}});
}

void AxisOfLastFace() {
    d.Line(AxisPen, Developed.axisE1, Developed.axisE2);
    d.Dots(ThinPen(Red), ColorBrush(White), {Edge[EdgeF]}, 2);
}

void Development() {
    // The development's outline: the edge from C to F, then E, D, A, B and
    // back to C; filled without its closing point.
    std::vector<Pt> outline(std::begin(Edge), std::end(Edge));
    for (const Pt& p : {E, D, A, B, Edge[EdgeC]}) outline.push_back(p);
    RedrawViews();
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Polygon(outline.data(), static_cast<int>(outline.size()) - 1, PolygonOutline::NotDrawn);
    d.PointPath(outline);
    Select(ThinPen(DarkBlue));
    for (int j = EdgeC + 1; j < EdgeFront; ++j) d.Line(A, Edge[j]);
    for (int j = EdgeFront + 1; j < EdgeF; ++j) d.Line(D, Edge[j]);
    AxisAbc();
    d.Line(Developed.axisE1, Developed.axisE2);
    Select(DashDotDotPen(Black));
    d.Line(D, Edge[EdgeF]);
    d.Line(D, Edge[EdgeFront]);
    d.Line(A, Edge[EdgeC]);
    d.Line(A, Edge[EdgeFront]);
    Text11_16Page1();
}

// clang-format off
const StepRoutine Steps[] = {
    Given, LinksOfSides, CircleAndLinks, FaceABCInViews, DevelopmentStart, PointP0, TriangleDeveloped, FirstFaceDone, FirstConeHighlighted, DivisionOfFirstArc, PlanLengthOfGenerator, HypotenuseOfGenerator, DevelopedPoint, NextGeneratorOfFirstCone, FirstFanDone,
    MiddleFace, PlanLengthOfEdgeD, HypotenuseOfEdgeD, PointD, FirstFanAgain, SecondHighlight, DivisionOfSecondArc, PlanLengthOfSecondGenerator, HypotenuseOfSecondGenerator, SecondDevelopedPoint, NextGeneratorOfSecondCone, SecondFanDone, PointE,
    AxisOfLastFace, Development,
};
// clang-format on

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

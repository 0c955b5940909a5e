// 14.99: the point A of the sphere Ф nearest to the line a.  The sphere of
// radius R touches the plane Σ(a, f) and its centre lies above the point of
// contact: on a plane П4 perpendicular to the frontal f the plane is an edge
// line, and the centre's projection Ō' lies at R from it and at the centre's
// depth from X1.  The perpendicular n from O to a comes from the plane
// (h1, f1) through O perpendicular to a, cut by the frontal-projecting plane
// through a along 1-2; the frontal-projecting plane through n cuts the
// sphere in a great circle m, whose horizontal projection is an ellipse, and
// n' meets it in A'.  The point table P is in design units: x, the
// horizontal projection's y as y, the frontal one's as z; the points of П4
// are points of the sheet, set and drawn through the plan.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/signs.h"
#include "kit/solvers.h"

namespace {

using namespace sphere_point_nearest_line;

// ------------------------------------------------------------- givens
// The line a through its start and C, the frontal f through U and V, and
// the sphere's centre O' in the plan, in units of Unit design units from
// the level Level (plan depths down from it, heights up): U' on the axis x
// at AxisY, V level with U in the plan; C on f, CParts of UVParts equal
// parts from U; the end Q of a past C.  The sphere's radius R.
constexpr double Level = 345, Unit = 3.7, AxisY = Level + 12 * Unit;
constexpr Pt OPlan = {85, Level + 38 * Unit};
constexpr Pt3 GivenU = {85 + 12 * Unit, AxisY, Level - 35 * Unit};
constexpr Pt3 VFromU = {45, 0, -30};
constexpr double AStartXFromU = 5, AStartZFromV = -3, QXFromC = 20;
constexpr double UVParts = 100, CParts = 46;
constexpr double R = 70;

// How far the drawing carries its lines, in design units: the axis x1 from
// V'' each way; Σ's edge past Q̄ by a share of V̄Q̄; the depth of O off x1
// and its tick marks; R's leader and its arrow's ends; f'' and h through O
// past K1 and H by shares of O1 and OH; the link of B and the ellipse m'
// just inside B'' (clear of the sphere's outline).
constexpr double X1Before = 45, X1After = 160, EdgeBeyond = 0.2, DepthLength = 140, DepthTick = 10;
constexpr double RLeader = 110, RArrowFrom = 10, FBeyond = 0.3, HBeyond = 0.5;
constexpr double BLinkInset = 1, MInset = 0.5;
constexpr double CentreOverhang = 5, ArrowLength = 9, SignSide = 11;
// f' past V', O's link stub above O'; the axis x from AxisStart to U' and
// again from FromV to ToV right of V'; h1'' past the end of h1' and past 2''.
constexpr double FPlanOverhang = 10, OLinkStub = 30, AxisStart = 10, FromV = 10, ToV = 60;
constexpr double H1FrontPast = 35, H1FrontPastK2 = 10;

// The pens of the figure's roles.
constexpr Pen AxesPen = ThinPen(Black);           // the axes x and x1
constexpr Pen SigmaEdgePen = ThickPen(DarkBlue);  // Σ(a, f) on П4, an edge line
constexpr Pen DepthOffX1Pen = ThickPen(Purple);   // O's depth carried off x1
constexpr Pen ParallelAtRPen = ThickPen(Red);     // the parallel to Σ's edge at R
constexpr Pen SpherePen = ThickPen(DarkBlue);     // the sphere's outlines
constexpr Pen F1Pen = ThickPen(Teal);             // f1 of the plane through O square to a
constexpr Pen H1Pen = ThickPen(Olive);            // h1 of that plane
constexpr Pen MeetLinePen = ThickPen(DarkGreen);  // 1-2, where it meets the plane through a
constexpr Pen NormalNPen = ThickPen(Red);         // n, the perpendicular from O to a
constexpr Pen MPen = ThickPen(Red);               // m', the great circle through n
constexpr Pen HiddenMPen = DottedPen(Red);        // its hidden half
constexpr Pen FoundDotPen = ThinPen(Red);         // N and A, the points found

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and the points of П4
const View v(DesignUnits, P, Projection::Front);  // frontal view

// m's half-axis along x in the plan.
double MHalfAxis() { return P[Bpt].x - BLinkInset - P[O].x - MInset; }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    h.Set(O, OPlan);
    P[U] = GivenU;
    P[V] = P[U] + Unit * VFromU;
    P[LineAStart] = {P[U].x + AStartXFromU * Unit, Level, P[V].z + AStartZFromV * Unit};
    P[C] = ((UVParts - CParts) / UVParts) * P[U] + (CParts / UVParts) * P[V];
    const double frontSlopeA = v.Slope(LineAStart, C), planSlopeA = h.Slope(LineAStart, C);
    const double qx = P[C].x + QXFromC * Unit;
    P[Q] = {qx, PointAtX({P[LineAStart].x, P[LineAStart].y}, planSlopeA, qx).y,
            PointAtX({P[LineAStart].x, P[LineAStart].z}, frontSlopeA, qx).y};

    // П4 square to f: the axis x1 through V'' square to f''; Q̄ at Q's depth
    // off x1; Σ(a, f) is the edge V̄Q̄ there.
    const double frontSlopeF = v.Slope(U, V);
    h.Set(S1, PointAlong({P[V].x, P[V].z}, -1 / frontSlopeF, X1Before, SmallerX));
    h.Set(S2, PointAlong({P[V].x, P[V].z}, -1 / frontSlopeF, X1After, LargerX));
    h.Set(Qf, Meet({P[Q].x, P[Q].z}, frontSlopeF, {P[V].x, P[V].z}, -1 / frontSlopeF));
    h.Set(Qbar, PointAlong(h.Stored(Qf), frontSlopeF, P[Q].y - AxisY, LargerX));
    h.Set(E, (1 + EdgeBeyond) * P[Qbar].x - EdgeBeyond * P[V].x, (1 + EdgeBeyond) * P[Qbar].y - EdgeBeyond * P[V].z);

    // O's depth off x1 (D1 on O's link line), its tick marks.
    h.Set(D1, PointAlong(h.Stored(S1), frontSlopeF, P[O].y - AxisY, LargerX));
    h.Set(D2, PointAlong(h.Stored(D1), -1 / frontSlopeF, DepthLength, LargerX));
    h.Set(T1, PointAlong(h.Stored(D1), -1 / frontSlopeF, DepthTick, LargerX));
    h.Set(T2, PointAlong(h.Stored(S1), -1 / frontSlopeF, DepthTick, LargerX));
    h.Set(T3, Midpoint(h.Stored(T1), h.Stored(T2)));

    // Ō at R from the edge and at O's depth: the parallel R1 R2 to the edge,
    // R's arrow M1 M2 across; O'' back at Ō's height over x1.
    const double edge = Slope({P[V].x, P[V].z}, {P[Qbar].x, P[Qbar].y});
    h.Set(R1, PointAlong(h.Stored(Qbar), -1 / edge, R, LargerX));
    h.Set(R2, PointAlong(h.Stored(R1), edge, RLeader, SmallerX));
    h.Set(M1, PointAlong(h.Stored(R2), edge, RArrowFrom, LargerX));
    h.Set(M2, Meet({P[M1].x, P[M1].y}, -1 / edge, {P[V].x, P[V].z}, edge));
    h.Meet(Obar, R1, edge, D1, -1 / frontSlopeF);
    P[O].z = PointAtX(h.Stored(Obar), frontSlopeF, P[O].x).y;

    // The plane (h1, f1) through O square to a: 1 where f1'' meets a'', H
    // where h1' meets a'; 2 where a meets O's level; 1'2' meets a' at N'.
    const Pt k1Front = Meet({P[O].x, P[O].z}, -1 / frontSlopeA, {P[LineAStart].x, P[LineAStart].z}, frontSlopeA);
    P[K1] = {k1Front.x, P[O].y, k1Front.y};
    h.Set(E1, (1 + FBeyond) * P[K1].x - FBeyond * P[O].x, (1 + FBeyond) * P[K1].z - FBeyond * P[O].z);
    h.Meet(H, O, -1 / planSlopeA, LineAStart, planSlopeA);
    h.Set(E2, (1 + HBeyond) * P[H].x - HBeyond * P[O].x, (1 + HBeyond) * P[H].y - HBeyond * P[O].y);
    P[K2].x = PointAtY({P[LineAStart].x, P[LineAStart].z}, frontSlopeA, P[O].z).x;
    P[K2].z = P[O].z;
    P[K2].y = PointAtX(h.Stored(O), -1 / planSlopeA, P[K2].x).y;
    h.Meet(N, K1, h.Slope(K1, K2), LineAStart, planSlopeA);
    v.PointAtX(N, LineAStart, frontSlopeA, P[N].x);

    // n = ON; the great circle m of the frontal-projecting plane through n:
    // B'' on n'' and the sphere's outline, m' the ellipse A' lies on.
    const double frontSlopeN = v.Slope(O, N);
    h.Set(Bpt, PointAlong({P[O].x, P[O].z}, frontSlopeN, R, LargerX));
    h.Set(Apt, LineMeetsEllipse({P[O].x, P[O].y}, MHalfAxis(), R, {P[O].x, P[O].y}, h.Slope(O, N)).a);
    v.PointAtX(Apt, O, frontSlopeN, P[Apt].x);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenHNames[] = {{O, 5, 3, "O'"}, {Q, 9, -10, "a'"}, {V, -2, 4, "f'"}};
constexpr TableLabel GivenVNames[] = {{LineAStart, 10, -9, "a''"}, {V, -50, 5, "f''"}};
constexpr TableLabel NewAxisX1Indices[] = {{S2, 9, 13, "1"}};
constexpr TableLabel PlaneEdgeOnPi4Signs[] = {{E, -10, 6, "S"}};
constexpr TableLabel PlaneEdgeOnPi4Names[] = {{E, 1, 6, "'"}};
constexpr TableLabel DepthOfCentreSigns[] = {{O, -32, -50, "D"}};
constexpr TableLabel DepthOfCentreNames[] = {{O, -17, -50, "y"}};
constexpr TableLabel RadiusRNames[] = {{M1, -8, 20, "R"}};
constexpr TableLabel CentreOnPi4Names[] = {{Obar, 0, -21, "O'"}};
constexpr TableLabel CentreFrontNames[] = {{O, 5, 3, "O''"}};
constexpr TableLabel PointsOneTwoFrontNumbers[] = {{K1, -3, -21, "1''"}, {K2, -1, 4, "2''"}};
constexpr TableLabel PointsOneTwoPlanNumbers[] = {{K1, -3, 4, "1'"}, {K2, -1, -20, "2'"}};
constexpr TableLabel PointsOneTwoPlanNames[] = {{N, 10, -12, "N'"}};
constexpr TableLabel FootNFrontNames[] = {{N, 10, -12, "N''"}};
constexpr TableLabel PerpendicularNVNames[] = {{N, -63, 33, "n''"}};
constexpr TableLabel PerpendicularNHNames[] = {{N, -55, 24, "n'"}};
constexpr TableLabel NearestPointPlanNames[] = {{Apt, -23, -10, "A'"}};
constexpr TableLabel NearestPointFrontNames[] = {{Apt, -21, 9, "A''"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.99  Ближайшая  к  прямой  точка  сферы");
    h.Line(GivenPen, h.Stored(U), Pt{P[V].x + FPlanOverhang, P[V].y});
    v.Line(GivenPen, U, V);
    h.Line(GivenPen, LineAStart, Q);
    v.Line(GivenPen, LineAStart, Q);
    LineBetweenViews(LinkPen, v, C, h, C);
    h.Line(LinkPen, h.Stored(O), Pt{P[O].x, P[O].y - OLinkStub});
    v.Dots(DotPen, NoBrush, {C}, 3);
    h.Dots(DotPen, NoBrush, {C, O}, 3);
    SelectTextColour(BlackText);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(19, Times, Italic, GivenVNames);
    Text14_99Page1();
}

// The new axis x1 square to f''.
void NewAxisX1() {
    h.Line(AxesPen, Pt{AxisStart, AxisY}, h.Stored(U));
    h.Line(AxesPen, Pt{P[V].x + FromV, AxisY}, Pt{P[V].x + ToV, AxisY});
    h.Line(AxesPen, S1, S2);
    v.Dots(DotPen, NoBrush, {V}, 3);
    h.Labels(19, Times, Regular, {{{15, AxisY - 20}, 0, 0, "X"}, {{P[S2].x, P[S2].y}, -5, 3, "X"}});
    h.Labels(15, Times, Regular, NewAxisX1Indices);
    Text14_99Page2();
}

// Σ(a, f) on П4 as its edge V̄Q̄.
void PlaneEdgeOnPi4() {
    LineBetweenViews(LinkPen, h, Pt{P[Q].x, AxisY}, v, v.Stored(Q));
    h.PathTo(Qf);
    h.Line(ThickLinkPen, Qf, Qbar);
    h.Line(ThickLinkPen, h.Stored(Q), Pt{P[Q].x, AxisY});
    LineBetweenViews(SigmaEdgePen, v, V, h, E);
    v.Dots(DotPen, NoBrush, {V}, 3);
    h.LabelBar(E, -10, 7, 6);
    h.Labels(20, Symbol, Regular, PlaneEdgeOnPi4Signs);
    h.Labels(20, Times, Italic, PlaneEdgeOnPi4Names);
}

// O's depth Δy carried off x1 on П4.
void DepthOfCentre() {
    h.Line(ThickLinkPen, h.Stored(O), Pt{P[O].x, AxisY});
    h.Line(ThickLinkPen, T1, T2);
    Select(SignPen);
    h.Tick(T3, -5, -4, 5, 4);
    h.Line(SignPen, Pt{P[O].x - 5, P[O].y - 32}, Pt{P[O].x + 5, P[O].y - 38});
    h.Line(DepthOffX1Pen, D1, D2);
    h.Dots(DotPen, NoBrush, {O}, 3);
    h.Labels(20, Symbol, Regular, DepthOfCentreSigns);
    h.Labels(20, Times, Italic, DepthOfCentreNames);
}

// The parallel to Σ's edge at R, R's arrow across.
void RadiusR() {
    const double edge = Slope({P[V].x, P[V].z}, {P[Qbar].x, P[Qbar].y});
    h.Line(ParallelAtRPen, R1, R2);
    Select(SignPen);
    Select(ColorBrush(Black));
    h.Line(SignPen, M1, M2);
    h.ArrowHead(h.Stored(M1), -1 / edge, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    h.ArrowHead(h.Stored(M2), -1 / edge, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    h.Labels(19, Times, Italic, RadiusRNames);
}

void CentreOnPi4() {
    h.Dots(DotPen, ColorBrush(White), {Obar}, 3);
    h.LabelBar(Obar, 0, 17, -21);
    h.Labels(19, Times, Italic, CentreOnPi4Names);
}

void SphereOnPi4() {
    h.Circle(SpherePen, h.Stored(Obar), R);
    h.LabelBar(Obar, 0, 17, -R + 10);
    h.Labels(20, Times, Regular, {{Obar, 0, -R + 10, "Ф'"}});
}

void CentreFront() {
    LineBetweenViews(LinkPen, h, h.Stored(Obar), v, v.Stored(O));
    h.PathTo(Pt{P[O].x, AxisY});
    v.Dots(DotPen, NoBrush, {O}, 3);
    h.Dots(DotPen, NoBrush, {Obar}, 3);
    v.Labels(19, Times, Italic, CentreFrontNames);
}

// The centre lines of a sphere's outline about o, across it and past it.
void CentreLines(Pt o) { h.CentreLines(o, R + CentreOverhang, R + CentreOverhang); }

void Sphere() {
    h.Circle(SpherePen, h.Stored(O), R);
    v.Circle(SpherePen, v.Stored(O), R);
    Select(CentreLine);
    CentreLines(v.Stored(O));
    CentreLines(h.Stored(O));
    v.Dots(DotPen, NoBrush, {O}, 3);
    h.Dots(DotPen, NoBrush, {O}, 3);
    v.Labels(20, Times, Regular, {{O, -R + 5, -R, "Ф''"}});
    h.Labels(20, Times, Regular, {{O, -R + 5, -R, "Ф'"}});
}

// The plane (h1, f1) through O square to a.
void PerpendicularPlane() {
    const double frontSlopeA = v.Slope(LineAStart, C), planSlopeA = h.Slope(LineAStart, C);
    v.RightAngleSign(SignOnRoots{v.Stored(K1), frontSlopeA, -1 / frontSlopeA, SignSide, {LargerX, LargerX, LargerX}},
                     2);
    h.RightAngleSign(SignOnRoots{h.Stored(H), planSlopeA, -1 / planSlopeA, SignSide, {SmallerX, LargerX, LargerX}}, 2);
    h.Line(F1Pen, h.Stored(O), Pt{P[E1].x, P[O].y});
    LineBetweenViews(F1Pen, v, O, h, E1);
    h.Line(H1Pen, O, E2);
    v.Line(H1Pen, v.Stored(O), Pt{P[E2].x + H1FrontPast, P[O].z});
    v.Dots(DotPen, ColorBrush(White), {O}, 3);
    h.Dots(DotPen, ColorBrush(White), {O}, 3);
    v.Labels(19, Times, Italic, {{{P[E2].x + 25, P[O].z + 3}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic,
             {{{P[E2].x, P[E2].y}, -50, 20, "h'"},
              {{P[E1].x, P[E1].y}, 8, -12, "f''"},
              {{P[E1].x - 8, P[O].y + 3}, 0, 0, "f'"}});
    v.Labels(14, Times, Regular, {{{P[E2].x + 35, P[O].z + 12}, 0, 0, "1"}});
    h.Labels(14, Times, Regular,
             {{{P[E2].x, P[E2].y}, -40, 29, "1"},
              {{P[E1].x, P[E1].y}, 17, -3, "1"},
              {{P[E1].x + 1, P[O].y + 12}, 0, 0, "1"}});
}

void PointsOneTwoFront() {
    v.Line(GivenPen, Q, K2);
    v.Line(H1Pen, Pt{P[E2].x + H1FrontPast, P[O].z}, Pt{P[K2].x + H1FrontPastK2, P[O].z});
    v.Dots(DotPen, NoBrush, {K1, K2}, 3);
    v.Labels(16, Times, Regular, PointsOneTwoFrontNumbers);
}

// 1 and 2 in the plan; 1'2' gives N' on a'.
void PointsOneTwoPlan() {
    LineBetweenViews(LinkPen, v, K1, h, K1);
    LineBetweenViews(LinkPen, v, K2, h, K2);
    h.Line(H1Pen, E2, K2);
    v.Dots(DotPen, NoBrush, {K1, K2}, 3);
    h.Dots(DotPen, NoBrush, {K1, K2}, 3);
    h.Labels(16, Times, Regular, PointsOneTwoPlanNumbers);
    h.Line(MeetLinePen, K1, K2);
    h.Dots(DotPen, NoBrush, {K1, K2}, 3);
    h.Dots(FoundDotPen, NoBrush, {N}, 3);
    h.Labels(19, Times, Italic, PointsOneTwoPlanNames);
}

void FootNFront() {
    LineBetweenViews(LinkPen, v, N, h, N);
    h.Dots(FoundDotPen, NoBrush, {N}, 3);
    v.Dots(FoundDotPen, NoBrush, {N}, 3);
    v.Labels(19, Times, Italic, FootNFrontNames);
}

void PerpendicularN() {
    v.Line(NormalNPen, O, N);
    h.Line(NormalNPen, O, N);
    h.Dots(FoundDotPen, NoBrush, {N}, 3);
    v.Dots(FoundDotPen, NoBrush, {N}, 3);
    v.Dots(DotPen, NoBrush, {O}, 3);
    h.Dots(DotPen, NoBrush, {O}, 3);
    v.Labels(19, Times, Italic, PerpendicularNVNames);
    h.Labels(19, Times, Italic, PerpendicularNHNames);
}

// The great circle m through n: the link of B, and m' (its hidden half
// dotted).
void GreatCircleM() {
    const double linkX = P[Bpt].x - BLinkInset, a = MHalfAxis();
    h.Line(LinkPen, Pt{linkX, P[Bpt].y}, Pt{linkX, P[O].y});
    const Pt top = {P[O].x, P[O].y - R}, bottom = {P[O].x, P[O].y + R};
    h.Arc(HiddenMPen, h.Stored(O), a, R, top, bottom);
    h.Arc(MPen, h.Stored(O), a, R, bottom, top);
    h.Labels(19, Times, Italic, {{{P[O].x + a - 32, P[O].y + 30}, 0, 0, "m'"}});
}

void NearestPointPlan() {
    h.Dots(FoundDotPen, NoBrush, {Apt}, 3);
    h.Labels(19, Times, Italic, NearestPointPlanNames);
}

void NearestPointFront() {
    LineBetweenViews(LinkPen, h, Apt, v, Apt);
    h.Dots(FoundDotPen, NoBrush, {Apt}, 3);
    v.Dots(FoundDotPen, NoBrush, {Apt}, 3);
    v.Labels(19, Times, Italic, NearestPointFrontNames);
}

const StepRoutine Steps[] = {
    Given,       NewAxisX1,      PlaneEdgeOnPi4, DepthOfCentre,      RadiusR,           CentreOnPi4,
    SphereOnPi4, CentreFront,    Sphere,         PerpendicularPlane, PointsOneTwoFront, PointsOneTwoPlan,
    FootNFront,  PerpendicularN, GreatCircleM,   NearestPointPlan,   NearestPointFront};

// clang-format off
const SetLine Page1Lines[] = {
    {478, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "На  сфере"},
                          {RunFont::Body, 5, "Ф", 0, GivenBlue},
                          {RunFont::Body, 1, ",  касающейся"}}},
    {485, 30, GivenBlue, {{RunFont::Body, 0, "плоскости", 0, BlackText},
                          {RunFont::Symbol, 5, "S (", -2},
                          {RunFont::Italic, 2, "a,  f"},
                          {RunFont::Symbol, 2, ")", -2},
                          {RunFont::Body, 1, ",  найти  точку,", 0, BlackText}}},
    {485, 50, BlackText, {{RunFont::Body, 0, "ближайшую  к  прямой"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue},
                          {RunFont::Body, 1, ",  если"}}},
    {485, 70, BlackText, {{RunFont::Body, 0, "радиус  сферы  равен"},
                          {RunFont::Italic, 5, "R", 0, GivenBlue},
                          {RunFont::Body, 1, ",  а  её  центр"}}},
    {485, 90, BlackText, {{RunFont::Body, 0, "расположен  над  точкой  касания."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(478, 115)});
MORLIN_PAGE("14.99", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {500, 120, BlackText, {{RunFont::Body, 0, "Спроецируем  плоскость"},
                           {RunFont::Symbol, 5, "S (", -2},
                           {RunFont::Italic, 2, "a,  f"},
                           {RunFont::Symbol, 2, ")", -2}}},
    {485, 140, BlackText, {{RunFont::Body, 0, "на  плоскость  проекций"},
                           {RunFont::Symbol, 5, "P", -2},
                           {RunFont::Index, 1, "4", 10},
                           {RunFont::Symbol, 4, "^", -2},
                           {RunFont::Italic, 4, "f"},
                           {RunFont::Body, 5, "и"}}},
    {485, 160, BlackText, {{RunFont::Body, 0, "построим  сферу.  Из  её  центра"}}},
    {485, 180, BlackText, {{RunFont::Body, 0, "опустим  перпендикуляр"},
                           {RunFont::Italic, 5, "n"},
                           {RunFont::Body, 5, "на"},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Body, 1, "."}}},
    {485, 200, BlackText, {{RunFont::Body, 0, "Точка"},
                           {RunFont::Italic, 5, "A =  n"},
                           {RunFont::Symbol, 4, "З", -2},
                           WithinBlanks(RunFont::Body, " Ф"),
                           {RunFont::Body, 5, "–  искомая"}}},
    {485, 220, BlackText, {{RunFont::Body, 0, "ближайшая  к  прямой  точка."}}},
    // Item 1: the plane's edge and its bar, then the centre on П4 with its bar.
    {485, 245, BlackText, {{RunFont::Body, 0, "1)"},
                           {RunFont::Symbol, 10, "P", -2},
                           {RunFont::Index, 1, "4", 10},
                           {RunFont::Symbol, 4, "^", -2},
                           {RunFont::Italic, 4, "f  =>"},
                           {RunFont::Symbol, 8, "S", -2},
                           {RunFont::Italic, 1, "'"},
                           BarOverRuns(2, -2),
                           {RunFont::Italic, 0, ""},
                           {RunFont::Symbol, 1, ",", -2}}},
    {{485, 500}, 265, BlackText, {{RunFont::Symbol, 0, "D", -2},
                                  {RunFont::Italic, 2, "y,  R  =>  O'  =>  O''"},
                                  BarOverText(11, 2, 13, 0, 0)}},
    {485, 290, BlackText, {{RunFont::Body, 0, "2)"},
                           {RunFont::Italic, 10, "n"},
                           {RunFont::Symbol, 4, "^", -2},
                           {RunFont::Italic, 4, "a  =>  A"}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.99", Page2);

}  // namespace

sphere_point_nearest_line::Findings sphere_point_nearest_line::Found() { return {R}; }

void Illustration14_99() { RunStep(Steps); }

// The statement: the sphere, the plane, the line and the radius given.
void Text14_99Page1() { PrintPage(Page1); }

// The outline: П4 perpendicular to f shows the plane as an edge; the
// perpendicular from the centre to a meets the sphere in A.
void Text14_99Page2() { PrintPage(Page2); }

ProblemPoints sphere_point_nearest_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }

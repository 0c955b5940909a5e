// 14.107: the point A turned about the axis n until it lies in the frontal
// plane of projection.  The plane of rotation Σ(h, f) through A is
// perpendicular to the axis and meets it in the centre O (found with the
// horizontally projecting plane through the axis); the circle of rotation
// lies on the sphere about O through A, which the frontal plane cuts in a
// circle of radius r; where the frontal trace of Σ meets that circle lie
// the two solutions.  The point table is in design units: x, the horizontal
// projection's y as y, the frontal one's as z.
#include "chapters/ch14/ch14_97.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>

namespace {

using namespace point_turned_into_frontal_plane;

// ------------------------------------------------------------- givens
// A and the ends I1, I2 of the axis n in units of Unit design units from
// the line AX and the axis x at AxisY.  f'' is drawn FReach from A'' (and
// from 4''), h' HReach from A'; the callout of r at CalloutAngle degrees.
constexpr double Unit = 4.1, AX = 160, AxisY = 310;
constexpr Pt3 A0 = {AX, AxisY + 12 * Unit, AxisY - 35 * Unit};
constexpr Pt3 I10 = {A0.x + 20 * Unit, A0.y + 30 * Unit, A0.z - 24 * Unit};
constexpr Pt3 I20 = {I10.x + 30 * Unit, AxisY + 8 * Unit, A0.z + 15 * Unit};
constexpr double FReach = 63 * Unit, HReach = 60 * Unit, CalloutAngle = 30, CalloutReach = 25;
// The axis x drawn from AxisStartX to AxisEndX.
constexpr double AxisStartX = 10, AxisEndX = 430;

// The pens of the figure's roles.
constexpr Pen AxisNPen = ThickPen(DarkBlue);     // the axis of rotation n
constexpr Pen AxesPen = ThinPen(Black);          // the axis x
constexpr Pen FPen = ThickPen(Teal);             // f of Σ, and Σ's frontal trace parallel to it
constexpr Pen HPen = ThickPen(Purple);           // h of Σ, carried on to 4
constexpr Pen MeetLinePen = ThickPen(DarkBlue);  // 1-2, where the plane through n meets Σ
constexpr Pen RadiusLegPen = ThickPen(Green);    // the legs of R's right triangle
constexpr Pen SpherePen = ThickPen(DarkBlue);    // the sphere about O and its frontal section
constexpr Pen FoundDotPen = ThinPen(Red);        // 1, 2 and the centre O

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

// n'' and n'; A'O'; the sphere's radius R (O to A) and the radius r of
// the circle in which the frontal plane cuts the sphere.
double FrontSlopeN() { return v.Slope(I1, I2); }
double PlanSlopeN() { return h.Slope(I1, I2); }
double PlanSlopeAO() { return h.Slope(A, O); }
double R() { return std::hypot(P[O].x - P[E].x, P[O].y - P[E].y); }
double RadiusOfFrontalSection() { return P[O].x - P[S1].x; }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = A0;
    P[I1] = I10;
    P[I2] = I20;

    // The plane of rotation Σ(h, f) through A square to n; the
    // horizontally projecting plane through n meets h in 1 and f in 2.
    const double frontSlopeN = FrontSlopeN(), planSlopeN = PlanSlopeN();
    v.Set(F, PointAlong(v.Stored(A), -1 / frontSlopeN, FReach, LargerX));
    P[F].y = P[A].y;  // f is frontal: f' level through A'
    h.Set(H, PointAlong(h.Stored(A), -1 / planSlopeN, HReach, LargerX));
    P[H].z = P[A].z;  // h is horizontal: h'' level through A''
    P[AxisStart] = {AxisStartX, AxisY, AxisY};
    P[AxisEnd] = {AxisEndX, AxisY, AxisY};
    h.Meet(K1, A, -1 / planSlopeN, I1, planSlopeN);
    P[K1].z = P[A].z;
    P[K2].x = P[I1].x + (P[A].y - P[I1].y) / planSlopeN;
    P[K2].y = P[A].y;
    v.PointAtX(K2, A, -1 / frontSlopeN, P[K2].x);
    v.Set(V, Meet({P[A].x, P[A].z}, -1 / frontSlopeN, {P[I1].x, P[I1].z}, frontSlopeN));

    // The centre O where 1''2'' meets n''; the true radius OA by its right
    // triangle on O'A' (Δ its leg).
    v.Set(O, Meet({P[I1].x, P[I1].z}, frontSlopeN, {P[K1].x, P[K1].z}, v.Slope(K2, K1)));
    h.PointAtX(O, I1, planSlopeN, P[O].x);
    h.Set(E, PointAlong(h.Stored(A), -1 / PlanSlopeAO(), P[A].z - P[O].z, SmallerX));

    // The sphere about O through A, cut by the frontal plane in the circle
    // of radius r (its plan S1 3'); the frontal trace of Σ through 4 meets
    // that circle in the solutions A1 and A2.
    const Crossings pointsS1AndK3 = LineMeetsCircle({P[O].x, P[O].y}, R(), {0, AxisY}, 0);
    h.Set(S1, pointsS1AndK3.a);
    P[K3].x = pointsS1AndK3.b.x;
    P[K3].y = AxisY;
    P[K3].z = P[O].z;
    const double r = RadiusOfFrontalSection();
    const double cosine = std::cos(Radians(CalloutAngle)), sine = std::sin(Radians(CalloutAngle));
    v.Set(G1, P[O].x + r * cosine, P[O].z - r * sine);
    v.Set(G2, P[O].x + (r + CalloutReach) * cosine, P[O].z - (r + CalloutReach) * sine);
    h.Set(K4, Meet({P[A].x, P[A].y}, -1 / planSlopeN, {0, AxisY}, 0));
    P[K4].z = P[A].z;
    v.Set(T, PointAlong(v.Stored(K4), -1 / frontSlopeN, FReach, LargerX));
    const Crossings pointsA1And2 = LineMeetsCircle({P[O].x, P[O].z}, r, {P[K4].x, P[K4].z}, -1 / frontSlopeN);
    v.Set(A1, pointsA1And2.a);
    v.Set(A2, pointsA1And2.b);
    P[A1].y = P[A2].y = AxisY;
}

// ------------------------------------------------------ the points' names
// Each view's names, in the groups the steps add them; the solutions' names
// A'' and A' with their indices 1 and 2 below.
constexpr TableLabel GivenPlanNames[] = {{A, 7, -20, "A'"}, {I1, -16, 3, "n'"}};
constexpr TableLabel GivenFrontNames[] = {{A, -10, 4, "A''"}, {I2, -52, -40, "n''"}};
constexpr TableLabel AxisXName[] = {{AxisStart, 5, 3, "X"}};
constexpr TableLabel OneTwoPlanNumbers[] = {{K1, -20, -6, "1'"}, {K2, 0, 3, "2'"}};
constexpr TableLabel OneTwoFrontNumbers[] = {{K1, -19, 2, "1''"}, {K2, 5, 0, "2''"}};
constexpr TableLabel OFrontName[] = {{O, 9, -16, "O''"}};
constexpr TableLabel OPlanName[] = {{O, 8, -10, "O'"}};
constexpr TableLabel DeltaName[] = {{O, 4, 15, "D"}};
constexpr TableLabel TrueRadiusName[] = {{E, 30, 13, "R"}};
constexpr TableLabel ThreePlanName[] = {{K3, 6, -17, "3'"}};
constexpr TableLabel ThreeFrontName[] = {{K3, 6, -15, "3''"}};
constexpr TableLabel SmallRadiusName[] = {{G2, 9, -19, "r"}};
constexpr TableLabel FourPlanName[] = {{K4, -9, 3, "4'"}};
constexpr TableLabel FourFrontName[] = {{K4, 5, 3, "4''"}};
constexpr TableLabel SolutionsFrontNames[] = {{A1, -16, -27, "A''"}, {A2, -16, -27, "A''"}};
constexpr TableLabel SolutionsFrontIndices[] = {{A1, -6, -17, "1"}, {A2, -5, -17, "2"}};
constexpr TableLabel SolutionsPlanNames[] = {{A1, -12, 3, "A'"}, {A2, -2, 3, "A'"}};
constexpr TableLabel SolutionsPlanIndices[] = {{A1, -2, 13, "1"}, {A2, 9, 13, "2"}};
// The frontal trace f0(Σ) written at 4'' in three runs: f'', its index 0, (Σ).
constexpr TableLabel TraceName[] = {{K4, 20, -70, "f''"}};
constexpr TableLabel TraceIndex[] = {{K4, 28, -60, "0"}};
constexpr TableLabel TracePlane[] = {{K4, 40, -71, "(S)"}};

// f' drawn on FPlanOverhang past F', h'' HFrontOverhang past H''; the
// sphere's outline Ф' named left of it at PhiDepth of its radius below O';
// the centre line through O'' OCentreOverhang past the frontal section; the
// callout of r runs CalloutFoot level from its bend.
constexpr double FPlanOverhang = 30, HFrontOverhang = 60, PhiDepth = 0.4, OCentreOverhang = 10, CalloutFoot = 20;
// The right-angle signs' side and the callout's arrowhead length.
constexpr double SignSide = 11, CalloutHead = 9;

// The plane of rotation's lines f and h, each named in both views.
const LabelInView PlaneNames[] = {{&v, {F, -70, 55, "f''"}},
                                  {&h, {F, 20, 3, "f'"}},
                                  {&v, {H, 55, 3, "h''"}},
                                  {&h, {H, -16, 3, "h'"}}};

// ------------------------------------------------------------- steps
// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.41"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

void Given() {
    Construct();
    SetCaption("    14.107  Повернуть  точку  вокруг  оси  до  совмещения");
    h.Line(AxisNPen, I1, I2);
    v.Line(AxisNPen, I1, I2);
    h.Dots(DotPen, ColorBrush(DarkBlue), {A}, 3);
    v.Dots(DotPen, ColorBrush(DarkBlue), {A}, 3);
    h.Line(AxesPen, AxisStart, AxisEnd);
    SelectTextColour(BlackText);
    h.Labels(19, Times, Regular, AxisXName);
    v.Labels(19, Times, Italic, GivenFrontNames);
    h.Labels(19, Times, Italic, GivenPlanNames);
    Text14_107Page1();
}

void PlaneOfRotation() {
    const double frontSlopeN = FrontSlopeN(), planSlopeN = PlanSlopeN();
    v.RightAngleSign(SignOnRoots{v.Stored(V), frontSlopeN, -1 / frontSlopeN, SignSide, {LargerX, SmallerX, SmallerX}},
                     2);
    h.RightAngleSign(SignOnRoots{h.Stored(K1), planSlopeN, -1 / planSlopeN, SignSide, {SmallerX, LargerX, LargerX}}, 2);
    h.Line(FPen, h.Stored(A), Pt{P[F].x + FPlanOverhang, P[A].y});
    v.Line(FPen, A, F);
    h.Line(HPen, A, H);
    v.Line(HPen, v.Stored(A), Pt{P[H].x + HFrontOverhang, P[A].z});
    h.Dots(DotPen, ColorBrush(DarkBlue), {A}, 3);
    v.Dots(DotPen, ColorBrush(DarkBlue), {A}, 3);
    LabelsInViews(19, Times, Italic, PlaneNames);
    Text14_107Page2();
}

void PointsOneTwoPlan() {
    h.Dots(FoundDotPen, ColorBrush(White), {K1, K2}, 3);
    h.Labels(16, Times, Regular, OneTwoPlanNumbers);
}

void PointsOneTwoFront() {
    TwoViewLink(LinkPen, h, v, K1);
    TwoViewLink(LinkPen, h, v, K2);
    h.Dots(FoundDotPen, NoBrush, {K1, K2}, 3);
    v.Dots(FoundDotPen, NoBrush, {K1, K2}, 3);
    v.Labels(16, Times, Regular, OneTwoFrontNumbers);
}

void CentreFront() {
    v.Line(MeetLinePen, K1, K2);
    v.Dots(FoundDotPen, NoBrush, {K1, K2, O}, 3);
    v.Labels(19, Times, Italic, OFrontName);
}

void CentrePlan() {
    TwoViewLink(LinkPen, v, h, O);
    v.Dots(FoundDotPen, NoBrush, {O}, 3);
    h.Dots(FoundDotPen, NoBrush, {O}, 3);
    h.Labels(19, Times, Italic, OPlanName);
}

void RadiusOA() {
    v.Line(RadiusPen, O, A);
    h.Line(RadiusPen, O, A);
    v.Dots(FoundDotPen, NoBrush, {O}, 3);
    h.Dots(FoundDotPen, NoBrush, {O}, 3);
    h.Dots(DotPen, ColorBrush(DarkBlue), {A}, 3);
    v.Dots(DotPen, ColorBrush(DarkBlue), {A}, 3);
}

void TrueRadius() {
    v.Line(RadiusLegPen, v.Stored(O), Pt{P[O].x, P[A].z});
    h.Line(RadiusLegPen, A, E);
    const double slopeAO = PlanSlopeAO();
    h.RightAngleSign(SignOnRoots{h.Stored(A), slopeAO, -1 / slopeAO, SignSide, {LargerX, SmallerX, SmallerX}}, 2);
    h.Line(RadiusPen, O, E);
    v.Dots(FoundDotPen, ColorBrush(White), {O}, 3);
    h.Dots(FoundDotPen, ColorBrush(White), {O}, 3);
    h.Dots(DotPen, ColorBrush(DarkBlue), {A}, 3);
    v.Labels(19, Symbol, Regular, DeltaName);
    h.Labels(19, Times, Italic, TrueRadiusName);
}

void SphereAboutO() {
    const double r = R();
    h.Circle(SpherePen, h.Stored(O), r);
    h.Labels(20, Times, Regular, {{{P[O].x - r, P[O].y + PhiDepth * r}, -12, 0, "Ф'"}});
}

void FrontalSection() {
    Select(SignPen);
    Select(ColorBrush(Black));
    v.Path(SignPen, {v.Stored(G1), v.Stored(G2), Pt{P[G2].x + CalloutFoot, P[G2].z}});
    v.ArrowHead(v.Stored(G1), -std::tan(Radians(CalloutAngle)), CalloutHead, View::BackTowardsLargerX, View::WholeHead);
    v.Line(CentreLine, Pt{P[S1].x - OCentreOverhang, P[O].z}, Pt{P[K3].x + OCentreOverhang, P[O].z});
    TwoViewLink(LinkPen, h, v, K3);
    v.Circle(SpherePen, v.Stored(O), RadiusOfFrontalSection());
    h.Line(SpherePen, S1, K3);
    h.Dots(DotPen, ColorBrush(White), {K3}, 2);
    v.Dots(DotPen, ColorBrush(White), {K3}, 2);
    h.Labels(16, Times, Regular, ThreePlanName);
    v.Labels(16, Times, Regular, ThreeFrontName);
    v.Labels(20, Times, Italic, SmallRadiusName);
}

void PointFourPlan() {
    h.Line(HPen, A, K4);
    h.Dots(DotPen, NoBrush, {K4}, 3);
    Select(ColorBrush(DarkBlue));
    h.Dots({A}, 3);
    h.Labels(16, Times, Regular, FourPlanName);
}

void PointFourFront() {
    TwoViewLink(LinkPen, h, v, K4);
    v.Line(HPen, A, K4);
    v.Dots(DotPen, NoBrush, {A}, 3);
    Select(ColorBrush(White));
    h.Dots({K4}, 3);
    v.Dots({K4}, 3);
    v.Labels(16, Times, Regular, FourFrontName);
}

void FrontalTrace() {
    v.Line(FPen, K4, T);
    v.Dots(DotPen, NoBrush, {K4}, 3);
    v.Labels(19, Times, Italic, TraceName);
    v.Labels(14, Times, Regular, TraceIndex);
    v.Labels(21, Symbol, Regular, TracePlane);
}

void SolutionsFront() {
    v.Dots(DotPen, NoBrush, {A1, A2}, 3);
    v.Labels(19, Times, Italic, SolutionsFrontNames);
    v.Labels(14, Times, Regular, SolutionsFrontIndices);
}

void SolutionsPlan() {
    TwoViewLink(LinkPen, v, h, A1);
    TwoViewLink(LinkPen, v, h, A2);
    v.Dots(DotPen, NoBrush, {A1, A2}, 3);
    h.Dots(DotPen, NoBrush, {A1, A2}, 3);
    h.Labels(19, Times, Italic, SolutionsPlanNames);
    h.Labels(14, Times, Regular, SolutionsPlanIndices);
}

const StepRoutine Steps[] = {Given,         PlaneOfRotation, PointsOneTwoPlan, PointsOneTwoFront, CentreFront,
                             CentrePlan,    RadiusOA,        TrueRadius,       SphereAboutO,      FrontalSection,
                             PointFourPlan, PointFourFront,  FrontalTrace,     SolutionsFront,    SolutionsPlan};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 25, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Повернуть точку"},
                          {RunFont::Italic, 5, "A", 0, GivenBlue},
                          {RunFont::Body, 5, "вокруг  оси"},
                          {RunFont::Italic, 5, "i", 0, GivenBlue}}},
    {470, 45, BlackText, {{RunFont::Body, 0, "до  совмещения  с  фронтальной"}}},
    {470, 65, BlackText, {{RunFont::Body, 0, "плоскостью  проекций."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(460, 92),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.107", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {491, 100, BlackText, {{RunFont::Body, 0, "Плоскость вращения"},
                           {RunFont::Symbol, 5, "S (", -2},
                           {RunFont::Italic, 2, "h,  f"},
                           {RunFont::Symbol, 2, ")", -2}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "перпендикулярна"},
                           {RunFont::Italic, 5, "i"},
                           {RunFont::Body, 1, ",  и  её  пересечение"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "с"},
                           {RunFont::Italic, 5, "i"},
                           {RunFont::Body, 5, "определит  центр  вращения"}}},
    {470, 160, BlackText, {{RunFont::Italic, 0, "O = i"}, {RunFont::Symbol, 4, "З S.", -2}}},
    {491, 180, BlackText, {{RunFont::Body, 0, "Окружность  вращения  лежит  на"}}},
    {470, 200, BlackText, {{RunFont::Body, 0, "сфере"},
                           {RunFont::Body, 5, "Ф"},
                           {RunFont::Symbol, 2, "(", -2},
                           {RunFont::Italic, 2, "O, R"},
                           {RunFont::Symbol, 2, ")", -2},
                           {RunFont::Italic, 1, ", R = |OA|."}}},
    {491, 220, BlackText, {{RunFont::Body, 0, "В  момент  совмещения  точка"}, {RunFont::Italic, 5, "A"}}},
    {470, 240, BlackText, {{RunFont::Body, 0, "попадает  на  окружность  радиуса"},
                           {RunFont::Italic, 5, "r"},
                           {RunFont::Body, 1, ","}}},
    {470, 260, BlackText, {{RunFont::Body, 0, "по  которой  фронтальная  плоскость  пе-"}}},
    {470, 280, BlackText, {{RunFont::Body, 0, "ресекает сферу  Ф  и вместе с тем ока-"}}},
    {470, 300, BlackText, {{RunFont::Body, 0, "жется  на  фронтальном  следе"}, {RunFont::Symbol, 5, "S.", -2}}},
    {491, 320, BlackText, {{RunFont::Body, 0, "Решений  –  два."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.107", Page2);

}  // namespace

void Illustration14_107() { RunStep(Steps); }

// The statement, under its source box: the point A and the axis i given.
void Text14_107Page1() { PrintPage(Page1); }

// The idea: the plane of rotation, its centre, the sphere and the frontal
// trace; two solutions.
void Text14_107Page2() { PrintPage(Page2); }

ProblemPoints point_turned_into_frontal_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }

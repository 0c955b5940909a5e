// 14.103: a plane Θ tangent to the sphere Ф and inclined at α = 45 degrees
// to П1 and at β = 60 degrees to П2.  Its normal n through the centre O
// makes 90 - α with П1 and 90 - β with П2: two right triangles on one
// hypotenuse OA give the lengths of the projections of OA of n and its
// height Δz, from which A'' and A' follow.  The frontal-projecting plane
// through n cuts the sphere in a great circle, seen in the plan as an
// ellipse, which n' meets in N'; Θ is given by its frontal and its
// horizontal through N.  The point table is in design units: x, the
// horizontal projection's y as y, the frontal one's as z; the points of the
// triangles beside the views are points of the sheet, set through the plan.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/drawing.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/space.h"

#include <cmath>

namespace {

using namespace plane_tangent_at_two_angles;

// ------------------------------------------------------------- givens
// The sphere Ф(O, SphereRadius), SphereRadius 50 units of Unit design
// units, its outlines ClearOfAxis off the axis x at AxisY; Θ's angles α to
// П1 and β to П2.  The hypotenuse OA of the triangles is drawn about
// HypotenuseCentre, HypotenuseHalf each side of it.
constexpr double AxisY = 280, Unit = 2.6, SphereRadius = 50 * Unit, ClearOfAxis = 10;
constexpr double OX = 240, Alpha = 45, Beta = 60;
constexpr Pt HypotenuseCentre = {630, 455};
constexpr double HypotenuseHalf = 59.8;

// How far the drawing carries its lines, in design units: n's end beyond A
// mirrored in O by a share of A's distance, n's names beyond O towards A by
// a share of the end's; f'' and h' from N each
// way; the leaders of |O'A'| and |O''A''| to their circles at their angles
// below the horizontal, their elbows LeaderReach out; the centre lines past
// the outlines; the lines of A's two heights past O'' and past (O'', λ2).
constexpr double NBeyond = 0.4, NNameBeyond = 0.3;
constexpr double FBack = 50, FOn = 150, HBack = 60, HOn = 130;
constexpr double PlanLeaderAngle = 20, FrontLeaderAngle = 30, LeaderReach = 50;
constexpr double CentreOverhang = 5, HeightLineRight = 5, HeightLineLeft = 10;
// f' from left of O' to below the end of f'', h'' past the end of h'; the
// shelves of the leaders of |O'A'| and |O''A''| left of their elbows; the
// arcs that mark α (one) and β (two) about O.
constexpr double FPlanStart = 20, HFrontOverhang = 10, PlanShelf = 50, FrontShelf = 57;
constexpr double AlphaArc = 25, BetaArcs[] = {30, 37};
// The leaders' bends and ends from their points: of |O'A'|, |O''A''| and
// Δz from the legs' midpoints, of N' and N''.
constexpr Pt PlanLegBend = {30, 30}, PlanLegEnd = {80, 30}, FrontLegBend = {40, -30}, FrontLegEnd = {100, -30};
constexpr Pt HeightBend = {-30, 30}, HeightEnd = {-60, 30};
constexpr Pt NPlanBend = {60, -30}, NPlanLeaderEnd = {82, -30}, NFrontBend = {60, 30}, NFrontLeaderEnd = {88, 30};
// Δz turned upright beside each of A's two heights, HeightNameLeft left
// of O'': its Δ and its z at these heights below O''.
constexpr double HeightNameLeft = 22, DeltaBelowO[] = {65, -35}, ZBelowO[] = {50, -50};
// The sphere's names left of its outlines, half a radius above O.
constexpr double FrontNameLeft = 15, PlanNameLeft = 12;
// The arrowheads of the leaders and of Δz (the latter on the upright, at
// the kit's UprightSlope), and the right-angle signs' sides.
constexpr double ArrowLength = 9, SignSide = 11;

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and the points of the triangles
const View v(DesignUnits, P, Projection::Front);  // frontal view

// The lengths the triangles give: |O'A'| (λ1), |O''A''| (λ2) and the
// height Δz of A over O, the leg at α.
double PlanLength() { return Distance(h.Stored(Pa), h.Stored(A0)); }
double FrontLength() { return Distance(h.Stored(Pb), h.Stored(A0)); }
double HeightOfA() { return Distance(h.Stored(O0), h.Stored(Pa)); }
// The half-axis along x of the great circle's ellipse in the plan.
double GreatCircleHalfAxis() { return P[NOnOutline].x - P[O].x; }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[O] = {OX, AxisY + SphereRadius + ClearOfAxis, AxisY - SphereRadius - ClearOfAxis};

    // The hypotenuse OA (O0 A0) in its circle; the legs at α and at β from O0
    // meet the circle at Pa and Pb: Pa A0 is |O'A'|, Pb A0 |O''A''|.
    h.Set(Z, HypotenuseCentre);
    h.Set(O0, HypotenuseCentre.x - HypotenuseHalf, HypotenuseCentre.y);
    h.Set(A0, HypotenuseCentre.x + HypotenuseHalf, HypotenuseCentre.y);
    h.Set(Pa, LineMeetsCircle(HypotenuseCentre, HypotenuseHalf, h.Stored(O0), std::tan(Radians(Alpha))).b);
    h.Set(Pb, LineMeetsCircle(HypotenuseCentre, HypotenuseHalf, h.Stored(O0), -std::tan(Radians(Beta))).b);
    h.Set(Ma, Midpoint(h.Stored(Pa), h.Stored(A0)));
    h.Set(Mb, Midpoint(h.Stored(Pb), h.Stored(A0)));
    h.Set(Mz, Midpoint(h.Stored(O0), h.Stored(Pa)));

    // The leaders of the two lengths to their circles about O' and O''.
    const double lambda1 = PlanLength(), lambda2 = FrontLength();
    const double cos20 = std::cos(Radians(PlanLeaderAngle)), sin20 = std::sin(Radians(PlanLeaderAngle));
    const double cos30 = std::cos(Radians(FrontLeaderAngle)), sin30 = std::sin(Radians(FrontLeaderAngle));
    h.Set(PlanLeaderTip, P[O].x - lambda1 * cos20, P[O].y + lambda1 * sin20);
    h.Set(PlanLeaderElbow, P[O].x - (lambda1 + LeaderReach) * cos20, P[O].y + (lambda1 + LeaderReach) * sin20);
    v.Set(FrontLeaderTip, P[O].x - lambda2 * cos30, P[O].z + lambda2 * sin30);
    v.Set(FrontLeaderElbow, P[O].x - (lambda2 + LeaderReach) * cos30, P[O].z + (lambda2 + LeaderReach) * sin30);

    // A: Δz above O, on the circle (O'', λ2) at that height, on (O', λ1)
    // at that x; the second height below O'' and the second depth above O'
    // give the other solutions.
    const double rise = HeightOfA(), depth = ClampedRoot(2 * lambda1 * lambda1 - lambda2 * lambda2);
    P[A] = {P[O].x - ClampedRoot(lambda2 * lambda2 - rise * rise), P[O].y + depth, P[O].z - rise};
    v.Set(ALower, P[A].x, P[O].z + rise);
    h.Set(AUpper, P[A].x, P[O].y - depth);

    // n = AO carried past O to its end, its names nearer A.
    const double frontSlopeN = v.Slope(A, O);
    // The end is A mirrored in O and carried on by NBeyond of the mirror's
    // distance from A (its height read off n'' at its x); the names stand
    // NNameBeyond of the way from the end to O beyond O.
    P[NEnd] = (1 + NBeyond) * (2.0 * P[O] - P[A]) - NBeyond * P[A];
    P[NEnd].z = PointAtX(v.Stored(O), frontSlopeN, P[NEnd].x).y;
    P[NName] = PointAt(P[O], P[NEnd], -NNameBeyond);

    // The great circle of the plane through n square to П2: its end T'' on
    // n'', its ellipse in the plan, which n' meets at N'.
    v.Set(NOnOutline, PointAlong(v.Stored(O), frontSlopeN, SphereRadius, LargerX));
    const double planSlopeN = h.Slope(O, NEnd);
    h.Set(N, LineMeetsEllipse({P[O].x, P[O].y}, GreatCircleHalfAxis(), SphereRadius, {P[O].x, P[O].y}, planSlopeN).a);
    P[N].z = PointAtX(v.Stored(O), frontSlopeN, P[N].x).y;

    // Θ through N: its frontal f (f'' square to n'') and horizontal h (h'
    // square to n').
    v.Set(F1, PointAlong(v.Stored(N), -1 / frontSlopeN, FBack, SmallerX));
    v.Set(F2, PointAlong(v.Stored(N), -1 / frontSlopeN, FOn, LargerX));
    h.Set(H1, PointAlong(h.Stored(N), -1 / planSlopeN, HBack, SmallerX));
    h.Set(H2, PointAlong(h.Stored(N), -1 / planSlopeN, HOn, LargerX));
    for (int end : {F1, F2}) P[end].y = P[N].y;
    for (int end : {H1, H2}) P[end].z = P[N].z;
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{O, -24, 3, "O''"}};
constexpr TableLabel GivenHNames[] = {{O, -20, -19, "O'"}};
constexpr TableLabel CircleOfHypotenuseNames[] = {{O0, -22, -12, "O"}, {A0, 10, -12, "A"}};
constexpr TableLabel AnglesAlphaBetaSigns[] = {{O0, 27, 2, "a"}};
constexpr TableLabel ProjectionLengthsNames[] = {{Ma, 33, 10, "|O'A'|"}, {Mb, 43, -50, "|O''A''|"}};
constexpr TableLabel ProjectionLengthsNames2[] = {{Mz, -40, 11, "z"}};
constexpr TableLabel ProjectionLengthsSigns[] = {{Mz, -55, 10, "D"}};
constexpr TableLabel ProjectionCirclesHNames[] = {{PlanLeaderElbow, -48, -20, "|O'A'|"}};
constexpr TableLabel ProjectionCirclesVNames[] = {{FrontLeaderElbow, -55, -20, "|O''A''|"}};
constexpr TableLabel NamesOfAVNames[] = {{A, -6, -22, "A''"}};
constexpr TableLabel NamesOfAHNames[] = {{A, -20, 0, "A'"}};
constexpr TableLabel NormalNVNames[] = {{NName, -15, 5, "n''"}};
constexpr TableLabel NormalNHNames[] = {{NName, -15, -15, "n'"}};
constexpr TableLabel NormalNHNames2[] = {{N, 65, -48, "N'"}};
constexpr TableLabel PointNNames[] = {{N, 65, 12, "N''"}};
constexpr TableLabel TangentPlaneVNames[] = {{F2, -10, -20, "f''"}};
constexpr TableLabel TangentPlaneHNames[] = {{F2, -20, 3, "f'"}};
constexpr TableLabel TangentPlaneVNames2[] = {{H2, -10, -20, "h''"}};
constexpr TableLabel TangentPlaneHNames2[] = {{H2, 10, -8, "h'"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.103  Касательная  к  сфере  наклонная  плоскость ");
    const double r = SphereRadius;
    Select(ThickPen(DarkBlue));
    h.Circle(O, r);
    v.Circle(O, r);
    LineBetweenViews(CentreLine, h, Pt{P[O].x, P[O].y + r + CentreOverhang}, v,
                     Pt{P[O].x, P[O].z - r - CentreOverhang});
    h.Line(CentreLine, Pt{P[O].x - r - CentreOverhang, P[O].y}, Pt{P[O].x + r + CentreOverhang, P[O].y});
    v.Line(CentreLine, Pt{P[O].x - r - CentreOverhang, P[O].z}, Pt{P[O].x + r + CentreOverhang, P[O].z});
    v.Dots(DotPen, NoBrush, {O}, 3);
    h.Dots(DotPen, NoBrush, {O}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(19, Times, Regular, {{O, -r - FrontNameLeft, -0.5 * r, "Ф''"}});
    h.Labels(19, Times, Regular, {{O, -r - PlanNameLeft, -0.5 * r, "Ф'"}});
    Text14_103Page1();
}

// The hypotenuse OA in the circle it spans.
void CircleOfHypotenuse() {
    Select(ThickPen(DarkBlue));
    h.Circle(Z, HypotenuseHalf);
    h.Line(O0, A0);
    h.Labels(19, Times, Italic, CircleOfHypotenuseNames);
    Text14_103Page2();
}

// The legs at α and at β from O, their arcs marked.
void AnglesAlphaBeta() {
    const double y = HypotenuseCentre.y;
    Select(ThinPen(Black));
    h.Arc(h.Stored(O0), AlphaArc, AlphaArc, h.Stored(Pa), Pt{P[O0].x + AlphaArc, y});
    for (double r : BetaArcs) h.Arc(h.Stored(O0), r, r, Pt{P[O0].x + r, y}, h.Stored(Pb));
    h.Line(ThickPen(DarkBlue), O0, Pa);
    h.Line(ThickPen(DarkBlue), O0, Pb);
    h.Labels(20, Symbol, Regular, AnglesAlphaBetaSigns);
    h.Labels(20, Symbol, Regular, {{{P[Pb].x + 8, y - 33}, 0, 0, "b"}});
}

// The other legs: |O'A'|, |O''A''| and Δz named by their leaders.
void ProjectionLengths() {
    const double alphaLeg = h.Slope(O0, Pa), betaLeg = h.Slope(O0, Pb);
    h.RightAngleSign(SignOnRoots{h.Stored(Pa), alphaLeg, -1 / alphaLeg, SignSide, {SmallerX, LargerX, LargerX}}, 2);
    h.RightAngleSign(SignOnRoots{h.Stored(Pb), betaLeg, -1 / betaLeg, SignSide, {SmallerX, LargerX, LargerX}}, 2);
    h.Path(ThinPen(Black), h.Stored(Ma), {{0, 0}, PlanLegBend, PlanLegEnd});
    h.Path(ThinPen(Black), h.Stored(Mb), {{0, 0}, FrontLegBend, FrontLegEnd});
    h.Path(ThinPen(Black), h.Stored(Mz), {{0, 0}, HeightBend, HeightEnd});
    h.Line(ThickPen(Teal), Pa, A0);
    h.Line(ThickPen(Teal), Pb, A0);
    h.Labels(19, Times, Italic, ProjectionLengthsNames);
    h.Labels(20, Times, Regular, ProjectionLengthsNames2);
    h.Labels(20, Symbol, Regular, ProjectionLengthsSigns);
}

// The circles (O', λ1) and (O'', λ2), each named by its leader.
void ProjectionCircles() {
    h.Path(ThinPen(Black), {h.Stored(PlanLeaderTip), h.Stored(PlanLeaderElbow),
                            Pt{P[PlanLeaderElbow].x - PlanShelf, P[PlanLeaderElbow].y}});
    h.ArrowHead(h.Stored(PlanLeaderTip), -std::tan(Radians(PlanLeaderAngle)), ArrowLength, View::BackTowardsSmallerX,
                View::WholeHead);
    v.Path({v.Stored(FrontLeaderTip), v.Stored(FrontLeaderElbow),
            Pt{P[FrontLeaderElbow].x - FrontShelf, P[FrontLeaderElbow].z}});
    v.ArrowHead(v.Stored(FrontLeaderTip), -std::tan(Radians(FrontLeaderAngle)), ArrowLength, View::BackTowardsSmallerX,
                View::WholeHead);
    Select(ThickPen(Teal));
    h.Circle(O, PlanLength());
    v.Circle(O, FrontLength());
    h.Labels(19, Times, Italic, ProjectionCirclesHNames);
    v.Labels(19, Times, Italic, ProjectionCirclesVNames);
}

// A'' at Δz above (and below) O'' on the circle (O'', λ2).
void PointA() {
    const double lambda2 = FrontLength();
    Select(ThinPen(Black));
    v.ArrowHead(Pt{P[O].x, P[A].z}, UprightSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    v.ArrowHead(Pt{P[O].x, P[ALower].z}, UprightSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    Select(ThickPen(Teal));
    for (double z : {P[A].z, P[ALower].z})
        v.Line(Pt{P[O].x - lambda2 - HeightLineLeft, z}, Pt{P[O].x + HeightLineRight, z});
    Select(ColorBrush(White));
    v.Dots(DotPen, NoBrush, {ALower}, 3);
    v.Dots(DotPen, NoBrush, {A}, 3);
    // Δz beside each of the two heights, turned upright.
    for (double dz : DeltaBelowO)
        v.TurnedLabel(20, Symbol, Regular, 90.0, Pt{P[O].x - HeightNameLeft, P[O].z + dz}, 0, 0, "D");
    for (double dz : ZBelowO)
        v.TurnedLabel(20, Times, Regular, 90.0, Pt{P[O].x - HeightNameLeft, P[O].z + dz}, 0, 0, "z");
}

void LinkOfA() {
    TwoViewLink(LinkPen, v, h, A);
    v.Dots(DotPen, NoBrush, {ALower}, 3);
    v.Dots(DotPen, NoBrush, {A}, 3);
    h.Dots(DotPen, NoBrush, {AUpper, A}, 3);
}

void NamesOfA() {
    v.Line(ThickPen(Teal), O, A);
    h.Line(ThickPen(Teal), O, A);
    v.Dots(DotPen, NoBrush, {O, A}, 3);
    h.Dots(DotPen, NoBrush, {O, A}, 3);
    v.Labels(19, Times, Italic, NamesOfAVNames);
    h.Labels(19, Times, Italic, NamesOfAHNames);
}

// The link from T'' down to the plan and the great circle's ellipse there,
// each in its pen (drawn, and later wiped in white).
void GreatCircleInPlan(Pen link, Pen ellipse) {
    const double a = GreatCircleHalfAxis(), r = SphereRadius;
    h.Line(link, v.Stored(NOnOutline), Pt{P[NOnOutline].x, P[O].y});
    Select(ellipse);
    h.Arc(h.Stored(O), a, r, Pt{P[O].x, P[O].y + r}, Pt{P[O].x, P[O].y - r});
}

// n through O; the great circle through n, and N' where n' meets its ellipse.
void NormalN() {
    h.Line(ThickPen(Teal), O, NEnd);
    v.Line(ThickPen(Teal), O, NEnd);
    Select(ThinPen(DarkBlue));
    v.Dots(DotPen, NoBrush, {O}, 3);
    h.Dots(DotPen, NoBrush, {O}, 3);
    v.Labels(20, Times, Italic, NormalNVNames);
    h.Labels(20, Times, Italic, NormalNHNames);
    GreatCircleInPlan(LinkPen, ThinPen(DarkBlue));
    h.Path(ThinPen(Black), h.Stored(N), {{0, 0}, NPlanBend, NPlanLeaderEnd});
    h.Dots(ThinPen(Red), NoBrush, {N}, 3);
    h.Labels(19, Times, Italic, NormalNHNames2);
}

void PointN() {
    TwoViewLink(LinkPen, h, v, N);
    v.Path(ThinPen(Black), v.Stored(N), {{0, 0}, NFrontBend, NFrontLeaderEnd});
    h.Dots(ThinPen(Red), NoBrush, {N}, 3);
    v.Dots(ThinPen(Red), NoBrush, {N}, 3);
    v.Labels(19, Times, Italic, PointNNames);
}

// Θ by its frontal f and horizontal h through N, the construction wiped.
void TangentPlane() {
    const double frontSlopeN = v.Slope(A, O), planSlopeN = h.Slope(O, NEnd);
    TwoViewLink(ThinPen(White), h, v, N);
    GreatCircleInPlan(ThinPen(White), ThinPen(White));
    v.RightAngleSign(SignOnRoots{v.Stored(N), frontSlopeN, -1 / frontSlopeN, SignSide, {LargerX, SmallerX, SmallerX}},
                     2);
    h.RightAngleSign(SignOnRoots{h.Stored(N), planSlopeN, -1 / planSlopeN, SignSide, {LargerX, SmallerX, SmallerX}}, 2);
    Select(ThickPen(DarkBlue));
    h.Circle(O, SphereRadius);
    v.Line(F1, F2);
    h.Line(Pt{P[O].x - FPlanStart, P[N].y}, h.Stored(F2));
    h.Line(H1, H2);
    v.Line(v.Stored(H1), v.Stored(H2) + Pt{HFrontOverhang, 0});
    h.Dots(ThinPen(Red), ColorBrush(White), {N}, 3);
    v.Dots(ThinPen(Red), ColorBrush(White), {N}, 3);
    v.Labels(19, Times, Italic, TangentPlaneVNames);
    h.Labels(19, Times, Italic, TangentPlaneHNames);
    v.Labels(19, Times, Italic, TangentPlaneVNames2);
    h.Labels(19, Times, Italic, TangentPlaneHNames2);
}

const StepRoutine Steps[] = {Given,
                             CircleOfHypotenuse,
                             AnglesAlphaBeta,
                             ProjectionLengths,
                             ProjectionCircles,
                             PointA,
                             LinkOfA,
                             NamesOfA,
                             NormalN,
                             PointN,
                             TangentPlane};

// clang-format off
const SetLine Page1Lines[] = {
    {465, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Провести  плоскость"},
                          {RunFont::Symbol, 5, "Q", -2, GivenBlue},
                          {RunFont::Body, 1, ","}}},
    {475, 30, BlackText, {{RunFont::Body, 0, "касательную  к  сфере"},
                          {RunFont::Body, 5, "Ф", 0, GivenBlue},
                          {RunFont::Body, 5, "и  наклонён-"}}},
    {475, 50, GivenBlue, {{RunFont::Body, 0, "ную  к  плоскостям  проекций", 0, BlackText},
                          {RunFont::Symbol, 5, "P", -2},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Body, 5, "и", 0, BlackText},
                          {RunFont::Symbol, 5, "P", -2},
                          {RunFont::Index, 0, "2", 10}}},
    {475, 70, BlackText, {{RunFont::Body, 0, "под  углами"},
                          {RunFont::Symbol, 5, "a = 45", -2, GivenBlue},
                          RingAfterNumber(RingFill::White, 5, 5),
                          CellAfter(RunFont::Body, 12, "и"),
                          {RunFont::Symbol, 5, "b = 60", -2, GivenBlue},
                          RingAfterNumber(RingFill::White, 5, 5),
                          CellAfter(RunFont::Body, 9, ".")}},
    {507, 90, BlackText, {{RunFont::Body, 0, "Сколько возможно решений?"}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(465, 117)});
MORLIN_PAGE("14.103", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {507, 120, BlackText, {{RunFont::Body, 0, "Строим прямую"},
                           {RunFont::Italic, 5, "n"},
                           {RunFont::Symbol, 5, "^ Q", -2},
                           {RunFont::Body, 1, "."}}},
    {475, 140, BlackText, {{RunFont::Body, 0, "Проведя  её  через  центр  сферы"},
                           {RunFont::Body, 5, "Ф"},
                           {RunFont::Body, 1, ","}}},
    {475, 160, BlackText, {{RunFont::Body, 0, "получим  точку"},
                           {RunFont::Italic, 5, "N = n"},
                           {RunFont::Symbol, 4, "З", -2},
                           WithinBlanks(RunFont::Body, " Ф"),
                           {RunFont::Body, 1, ","}}},
    {475, 180, BlackText, {{RunFont::Body, 0, "принадлежащую  плоскости"}, {RunFont::Symbol, 5, "Q.", -2}}},
    {507, 200, BlackText, {{RunFont::Body, 0, "Так  как  возможны  четыре  поло-"}}},
    {475, 220, BlackText, {{RunFont::Body, 0, "жения  прямой"},
                           {RunFont::Italic, 5, "n,"},
                           {RunFont::Body, 5, "а  для  каждого"}}},
    {475, 240, BlackText, {{RunFont::Body, 0, "из  них  две  точки  на  сфере,  задача"}}},
    {475, 260, BlackText, {{RunFont::Body, 0, "имеет  8  различных  решений."}}},
    // Item 1: the angles of n with П1 and П2, with their degree signs.
    {475, 285, BlackText, {{RunFont::Body, 0, "1)"},
                           {RunFont::Symbol, 8, "Р (", -2},
                           {RunFont::Italic, 1, "n,"},
                           {RunFont::Symbol, 3, "P", -2},
                           {RunFont::Index, 0, "1", 10},
                           {RunFont::Symbol, 1, ") = 90   - a,", -2},
                           RingAfterNumber(RingFill::White, 4, 5, LineColour, 6)}},
    {{475, 500}, 305, BlackText, {{RunFont::Symbol, 0, "Р (", -2},
                                  {RunFont::Italic, 1, "n,"},
                                  {RunFont::Symbol, 3, "P", -2},
                                  {RunFont::Index, 0, "2", 10},
                                  {RunFont::Symbol, 1, ") = 90   - b", -2},
                                  RingAfterNumber(RingFill::White, 4, 5, LineColour, 6),
                                  CellAfter(RunFont::Italic, 6, "=>  n"),
                                  {RunFont::Symbol, 5, "^ Q", -2}}},
    {475, 330, BlackText, {{RunFont::Body, 0, "2)"},
                           {RunFont::Italic, 8, "O"},
                           {RunFont::Symbol, 5, "О", -2},
                           {RunFont::Italic, 5, "n  =>  N = n"},
                           {RunFont::Symbol, 4, "З", -2},
                           WithinBlanks(RunFont::Body, " Ф"),
                           {RunFont::Italic, 5, "=>"},
                           {RunFont::Symbol, 5, "Q (", -2},
                           {RunFont::Italic, 2, "h, f"},
                           {RunFont::Symbol, 2, ")", -2}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.103", Page2);

}  // namespace

plane_tangent_at_two_angles::Findings plane_tangent_at_two_angles::Found() { return {SphereRadius}; }

void Illustration14_103() { RunStep(Steps); }

// The statement: the sphere and the two angles given.
void Text14_103Page1() { PrintPage(Page1); }

// The plan: the normal n of Θ through the centre, its point N on the
// sphere, and Θ through N; eight solutions.
void Text14_103Page2() { PrintPage(Page2); }

ProblemPoints plane_tangent_at_two_angles::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }

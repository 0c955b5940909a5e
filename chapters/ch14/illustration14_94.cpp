// 14.94: the frontal projection of the segment AB that touches the sphere
// Φ, makes 30 degrees with the frontal plane and rises from A to B.  AB is
// parallel to a generator k of the cone with apex angle 120 degrees whose
// axis is perpendicular to that plane; on a new plane Π4 parallel to AB the
// section m of the sphere through AB shows as a circle, and the tangent to
// m̄ parallel to k̄ is the new projection of AB.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

using namespace tangent_to_cone;

// ------------------------------------------------------------- givens
// The sphere Φ(O, R), R 10 units of Unit design units, O on the line
// LeftX, its outlines OFrontGap above and OPlanGap below the axis x at
// AxisY (not drawn: heights are measured up from it, depths down); A' and
// B' off O' in units and radii.  The cone's apex S is ConeReach R in front
// of O, its generators at 30 degrees to the frontal plane.
constexpr double AxisY = 235, LeftX = 170, Unit = 9.35;
constexpr double RadiusOfSphere = 10 * Unit, OFrontGap = 5, OPlanGap = 15;
constexpr double ConeReach = 1.3 * RadiusOfSphere;
// How far the drawing carries its lines: Ō ONewOff from O' across A'B',
// x1 from Ō back and on, the tangent from T̄ back past its point.
constexpr double ONewOff = 150, X1Back = 150, X1On = 210, TangentBack = 70;
// A left of O by R and AOff, ADepth (in R) below O'; B right of O and
// below O' by BRight and BDepth (in R).
constexpr double AOff = 2 * Unit, ADepth = 1.5, BRight = 0.55, BDepth = 0.25;
// The centre lines past the sphere's outline; the axis x from AxisFromX to
// AxisPastG past G''; the cone's base arc in the front between the levels
// BaseArcTop and BaseArcBelowO below O''.
constexpr double CentreLinePast = 5, AxisFromX = 10, AxisPastG = 15, BaseArcTop = 5, BaseArcBelowO = 70;
// The mark of the generators' 30 degrees at G': its arc's radius, its
// leader from the arc at AngleLeaderAt degrees (bend and end from there),
// the degree ring and the value 30 from the same point.
constexpr double AngleArc = 25, AngleLeaderAt = 15;
constexpr Pt AngleLeaderBend = {40, -40}, AngleLeaderEnd = {70, -40}, DegreeRingAt = {67, -55},
             AngleValueAt = {45, -60};

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// A'B'; k̄, to which m̄'s tangent is parallel; k''.
double PlanSlopeAB() { return plan.Slope(A, B); }
double NewSlopeK() { return plan.Slope(SNew, KNew); }
double FrontSlopeK() { return front.Slope(O, K); }
// The radius of the cone's base about O (G's distance from O along x), and
// of the section m of the sphere by the vertical plane through AB.
double ConeBaseRadius() { return P[G].x - P[O].x; }
double CircleM() { return Distance(plan.Stored(ONew), plan.Stored(MNewStart)); }

// --------------------------------------------------------------- pages
// The index of a plane's Π stands a unit lower than a letter's here.
constexpr double PlaneIndexDy = IndexDrop + 1;
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Найти  фронтальную  проекцию", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "отрезка"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                          {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " касается сферы")}},
    {470, 50, GivenBlue, {{RunFont::Body, 0, "Ф,"}, WithinBlanks(RunFont::Symbol, " Р (", -2), {RunFont::Italic, 1, "AB"},
                          {RunFont::Symbol, 1, ", P", -2}, {RunFont::Index, 1, "2", PlaneIndexDy},
                          {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, " =  30"),
                          RingAfterInk(RingFill::White, 1, 4), WithinBlanks(RunFont::Body, " и точка", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " B"), WithinBlanks(RunFont::Body, " рас-", 0, BlackText)}},
    {470, 70, BlackText, {{RunFont::Body, 0, "положена  выше  точки"},
                          WithinBlanks(RunFont::Italic, " A.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 97)});
MORLIN_PAGE("14.94", Page1);

// Π with its indices in the Symbol face; the bars mark the new view.
// clang-format off
const SetLine Page2Runs[] = {
    {497, 100, BlackText, {{RunFont::Body, 0, "Отрезок"}, WithinBlanks(RunFont::Italic, " AB"),
                           WithinBlanks(RunFont::Body, " параллелен  образую-")}},
    {473, 120, BlackText, {{RunFont::Body, 0, "щей прямого  кругового  конуса  с  уг-"}}},
    {473, 140, BlackText, {{RunFont::Body, 0, "лом  при  вершине  120"}, RingAfterInk(RingFill::White, 1, 4),
                           WithinBlanks(RunFont::Body, " и  осью,  пер-")}},
    {473, 160, BlackText, {{RunFont::Body, 0, "пендикулярной"}, WithinBlanks(RunFont::Symbol, " P", -2),
                           {RunFont::Index, 1, "2", PlaneIndexDy}, {RunFont::Symbol, 1, ".", -2}}},
    {480, 185, BlackText, {{RunFont::Body, 0, "1) строим  конус,  выбрав  вершину"},
                           WithinBlanks(RunFont::Italic, " S")}},
    {501, 205, BlackText, {{RunFont::Body, 0, "произвольно"}}},
    {480, 230, BlackText, {{RunFont::Body, 0, "2) проводим  образующую"}, WithinBlanks(RunFont::Italic, " k"),
                           {RunFont::Body, 1, ",  парал-"}}},
    {501, 250, BlackText, {{RunFont::Body, 0, "лельную"}, WithinBlanks(RunFont::Italic, " AB")}},
    {480, 275, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Symbol, " P", -2),
                           {RunFont::Index, 1, "4", PlaneIndexDy}, WithinBlanks(RunFont::Italic, " || AB  =>"),
                           WithinBlanks(RunFont::Italic, " k''"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, " m''"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " B''"),
                           BarOverRuns(1, 0, 0)}},
    {680, 295, BlackText, {{RunFont::Italic, 0, "=>  A''B''"}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.94", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    const double r = RadiusOfSphere;
    P[O] = {LeftX, AxisY + r + OPlanGap, AxisY - r - OFrontGap};
    plan.Set(A, P[O].x - r - AOff, P[O].y + ADepth * r);
    plan.Set(B, P[O].x + BRight * r, P[O].y + BDepth * r);

    // The cone: apex S, axis square to the frontal plane, the generator SG
    // of its outline at 30 degrees to it; its generator k parallel to AB.
    P[S] = {P[O].x, P[O].y + ConeReach, P[O].z};
    plan.Set(G, LineMeetsCircle({P[S].x, P[S].y}, 2 * ConeReach, {0, P[O].y}, 0).b);
    const double planSlopeAB = PlanSlopeAB(), normal = -1 / planSlopeAB;
    plan.Set(K, Meet({P[S].x, P[S].y}, planSlopeAB, {0, P[O].y}, 0));
    const double baseRadius = ConeBaseRadius();
    P[K].z = P[O].z - HalfChordAt(baseRadius, P[O].x - P[K].x);

    // The new plane Π4 parallel to AB: S̄ and K̄, and the section m of the
    // sphere by the vertical plane through AB.
    plan.Set(ONew, PointAlong(plan.Stored(O), normal, ONewOff, LargerX));
    plan.Set(X1Start, PointAlong(plan.Stored(ONew), planSlopeAB, X1Back, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(ONew), planSlopeAB, X1On, LargerX));
    plan.Set(SNew, Meet(plan.Stored(S), normal, plan.Stored(ONew), planSlopeAB));
    plan.Set(KLinkOnX1, Meet(plan.Stored(K), normal, plan.Stored(ONew), planSlopeAB));
    plan.Set(KNew, PointAlong(plan.Stored(KLinkOnX1), normal, P[O].z - P[K].z, LargerX));
    plan.Set(Q, LineMeetsCircle({P[O].x, P[O].y}, RadiusOfSphere, {P[A].x, P[A].y}, planSlopeAB).a);
    plan.Set(MNewStart, Meet(plan.Stored(Q), normal, plan.Stored(ONew), planSlopeAB));
    plan.Set(MNewEnd, PointAt(plan.Stored(MNewStart), plan.Stored(ONew), 2));

    // T̄, where m̄'s tangent is parallel to k̄; B̄ on it below B', and B'' at
    // B̄'s height above x1; A'' on the line through B'' parallel to k''.
    const double newSlopeK = NewSlopeK();
    plan.Set(TNew, PointAlong(plan.Stored(ONew), -1 / newSlopeK, CircleM(), LargerX));
    plan.Meet(TRadiusOnK, ONew, -1 / newSlopeK, SNew, newSlopeK);
    plan.Meet(BNew, TNew, newSlopeK, B, normal);
    plan.Set(TangentEnd, PointAlong(plan.Stored(TNew), newSlopeK, TangentBack, SmallerX));
    plan.Set(BLinkOnX1, Meet(plan.Stored(BNew), normal, plan.Stored(ONew), planSlopeAB));
    P[B].z = P[O].z - Distance(plan.Stored(BLinkOnX1), plan.Stored(BNew));
    const double frontSlopeK = FrontSlopeK();
    front.PointAtX(A, B, frontSlopeK, P[A].x);

    // The point of contact T.
    plan.Meet(T, A, planSlopeAB, TNew, normal);
    front.PointAtX(T, A, frontSlopeK, P[T].x);
}

// ------------------------------------------------------------- steps
void SphereOutlines() {
    Select(EdgePen);
    front.Circle(O, RadiusOfSphere);
    plan.Circle(O, RadiusOfSphere);
}
void SphereNames() {
    front.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere, P[O].z - RadiusOfSphere + 18}, 0, 0, "Ф''"}});
    plan.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere, P[O].y - RadiusOfSphere + 18}, 0, 0, "Ф'"}});
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenNames[] = {{A, -5, 3, "A'"}, {B, 10, -8, "B'"}};
constexpr TableLabel ConeNames[] = {{S, 12, -6, "S'"}};
constexpr TableLabel ConeBaseFrontNames[] = {{S, -23, -20, "S''"}};
constexpr TableLabel GeneratorKPlanNames[] = {{K, -56, 15, "k'"}};
constexpr TableLabel GeneratorKFrontNames[] = {{K, -60, 18, "k''"}};
constexpr TableLabel NewPlanePi4Names[] = {{X1End, -6, -18, "X"}};
constexpr TableLabel NewPlanePi4Indices[] = {{X1End, 7, -8, "1"}};
constexpr TableLabel NewPlanePi4Names2[] = {{KNew, -35, 12, "k''"}};
constexpr TableLabel NewPlanePi4Names3[] = {{SNew, -3, -22, "S''"}};
constexpr TableLabel SectionMNames[] = {{MNewEnd, 22, 20, "m''"}};
constexpr TableLabel TangentPointOnPi4Names[] = {{TNew, 5, -21, "T''"}};
constexpr TableLabel PointBOnPi4Names[] = {{BNew, 10, -12, "B''"}};
constexpr TableLabel FrontOfBNames[] = {{B, 10, -12, "B''"}};
constexpr TableLabel FrontOfANames[] = {{A, -23, -6, "A''"}};
constexpr TableLabel ContactTPlanNames[] = {{T, -20, -11, "T'"}};
constexpr TableLabel ContactTFrontNames[] = {{T, -20, -15, "T''"}};
constexpr TableLabel ResultPlanNames[] = {{A, -5, 3, "A'"}, {B, 10, -8, "B'"}, {T, -20, -11, "T'"}};
constexpr TableLabel ResultFrontNames[] = {{B, 10, -12, "B''"}, {A, -23, -6, "A''"}, {T, -20, -15, "T''"}};

void Given() {
    Construct();
    SetCaption("    14.94  Касательный  отрезок");
    SphereOutlines();
    plan.Line(A, B);
    SphereCentreLines(front, plan, O, RadiusOfSphere, AxisPen);
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, GivenNames);
    SphereNames();
    Text14_94Page1();
}

// The cone: vertex S, axis perpendicular to the frontal plane, generators
// at 30 degrees to it.
void Cone() {
    const double w = Radians(AngleLeaderAt);
    const Pt mid = {P[G].x - AngleArc * std::cos(w), P[O].y + AngleArc * std::sin(w)};
    const double reach = RadiusOfSphere + CentreLinePast, x = P[O].x, y = P[O].y;
    plan.Line(ThinPen(White), Pt{x - reach, y}, Pt{x + reach, y});
    plan.Line(ThinPen(White), Pt{x, y - reach}, Pt{x, y + reach});
    plan.Line(AxisPen, Pt{x - reach, y}, Pt{P[G].x + CentreLinePast, y});
    plan.Line(AxisPen, Pt{x, y - reach}, Pt{x, P[S].y + CentreLinePast});
    Select(SignPen);
    plan.Arc(plan.Stored(G), AngleArc, 0, -std::tan(Radians(30)), SecondToSecond);
    plan.Path({mid, mid + AngleLeaderBend, mid + AngleLeaderEnd});
    DegreeSign(mid.x + DegreeRingAt.x, mid.y + DegreeRingAt.y);
    plan.Line(ConePen, S, G);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    plan.Labels(19, Times, Italic, ConeNames);
    plan.Labels(19, Times, Regular, {{mid + AngleValueAt, 0, 0, "30"}});
    Text14_94Page2();
}

// The cone's base in the frontal view.
void ConeBaseFront() {
    const Pt o = front.Stored(O);
    const Pt g1 = LineMeetsCircle(o, ConeBaseRadius(), {0, BaseArcTop}, 0).b;
    const Pt g2 = LineMeetsCircle(o, ConeBaseRadius(), {0, P[O].z + BaseArcBelowO}, 0).b;
    const double reach = RadiusOfSphere + CentreLinePast;
    front.Line(ThinPen(White), Pt{P[O].x - reach, P[O].z}, Pt{P[O].x + reach, P[O].z});
    front.Line(AxisPen, Pt{AxisFromX, P[O].z}, Pt{P[G].x + AxisPastG, P[O].z});
    LineBetweenViews(LinkPen, plan, plan.Stored(G), front, Pt{P[G].x, P[O].z});
    Select(ConePen);
    plan.Arc(o, ConeBaseRadius(), ConeBaseRadius(), g2, g1);
    front.Dots(MarkPen, ColorBrush(White), {S});
    front.Labels(19, Times, Italic, ConeBaseFrontNames);
}

// The generator k parallel to AB: K' on the base's trace, K'' above it.
void GeneratorKPlan() {
    plan.Line(ConePen, S, K);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    plan.Labels(19, Times, Italic, GeneratorKPlanNames);
}

void GeneratorKFront() {
    TwoViewLink(LinkPen, plan, front, K);
    front.Line(ConePen, S, K);
    front.Dots(MarkPen, ColorBrush(White), {S});
    front.Labels(19, Times, Italic, GeneratorKFrontNames);
}

// The new plane Π4 parallel to AB: S̄ and K̄.
void NewPlanePi4() {
    plan.Line(AxisPen, X1Start, X1End);
    plan.Line(LinkPen, S, SNew);
    plan.Line(LinkPen, K, KLinkOnX1);
    plan.Line(HeightPen, KNew, KLinkOnX1);
    front.Line(HeightPen, Pt{P[K].x, P[O].z}, front.Stored(K));
    plan.Line(ConePen, SNew, KNew);
    plan.Dots(MarkPen, ColorBrush(White), {S, SNew});
    plan.LabelBar(KNew, -35, -17, 12);
    plan.LabelBar(SNew, -2, 17, -22);
    front.Labels(20, Times, Regular, {{{15, P[O].z - 20}, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, NewPlanePi4Names);
    plan.Labels(15, Times, Regular, NewPlanePi4Indices);
    plan.Labels(20, Times, Italic, NewPlanePi4Names2);
    plan.Labels(19, Times, Italic, NewPlanePi4Names3);
}

// The section m of the sphere by the vertical plane through AB.
void SectionM() {
    plan.Line(LinkPen, Q, MNewStart);
    plan.Line(LinkPen, O, ONew);
    Select(EdgePen);
    plan.Arc(plan.Stored(ONew), CircleM(), CircleM(), plan.Stored(MNewStart), plan.Stored(MNewEnd));
    plan.LabelBar(MNewEnd, 22, 42, 20);
    plan.Labels(20, Times, Italic, SectionMNames);
}

// T̄: the tangent point of m̄ parallel to k̄.
void TangentPointOnPi4() {
    const double slopeK = NewSlopeK();
    plan.RightAngleSign(SignOnRoots{plan.Stored(TRadiusOnK), -1 / slopeK, slopeK, 11, {LargerX, LargerX, LargerX}}, 2);
    plan.LabelBar(TNew, 6, 25, -21);
    plan.Line(ThickPen(Red), ONew, TNew);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TNew});
    plan.Labels(19, Times, Italic, TangentPointOnPi4Names);
}

// B̄ on the tangent, below B'.
void PointBOnPi4() {
    plan.Line(LinkPen, B, BNew);
    plan.Line(EdgePen, TangentEnd, BNew);
    plan.Dots(MarkPen, ColorBrush(White), {B, BNew});
    plan.LabelBar(BNew, 10, 29, -12);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TNew});
    plan.Labels(19, Times, Italic, PointBOnPi4Names);
}

// B'' at the height of B̄ above X1.
void FrontOfB() {
    LineBetweenViews(LinkPen, plan, plan.Stored(B), front, Pt{P[B].x, P[O].z});
    plan.Line(HeightPen, BNew, BLinkOnX1);
    front.Line(HeightPen, Pt{P[B].x, P[O].z}, front.Stored(B));
    plan.Dots(MarkPen, ColorBrush(White), {BNew, B});
    front.Dots(MarkPen, ColorBrush(White), {B});
    front.Labels(19, Times, Italic, FrontOfBNames);
}

// A'' on the line through B'' parallel to k''.
void FrontOfA() {
    TwoViewLink(LinkPen, plan, front, A);
    front.Line(EdgePen, A, B);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A, B});
    front.Labels(19, Times, Italic, FrontOfANames);
}

// The point of contact T in both views.
void ContactT() {
    plan.Path(LinkPen, {TNew, T});
    front.PathTo(T);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TNew, T});
    front.Dots(ThinPen(Red), ColorBrush(White), {T});
    plan.Labels(19, Times, Italic, ContactTPlanNames);
    front.Labels(19, Times, Italic, ContactTFrontNames);
}

// The result: the sphere and the segment AB with its point of contact.
void Result() {
    ClearScreen();
    front.Line(EdgePen, A, B);
    plan.Line(EdgePen, A, B);
    SphereOutlines();
    SphereCentreLines(front, plan, O, RadiusOfSphere, AxisPen);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(MarkPen, ColorBrush(White), {B});
    front.Dots(MarkPen, ColorBrush(White), {B});
    plan.Dots(MarkPen, ColorBrush(White), {T});
    front.Dots(MarkPen, ColorBrush(White), {T});
    plan.Labels(19, Times, Italic, ResultPlanNames);
    front.Labels(19, Times, Italic, ResultFrontNames);
    SphereNames();
    Text14_94Page1();
    Text14_94Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, Cone, ConeBaseFront,  GeneratorKPlan,  GeneratorKFront,  NewPlanePi4, SectionM,
                             TangentPointOnPi4, PointBOnPi4, FrontOfB, FrontOfA, ContactT, Result};
// clang-format on

}  // namespace

tangent_to_cone::Findings tangent_to_cone::Found() { return {RadiusOfSphere}; }

void Text14_94Page1() { PrintPage(Page1); }
void Text14_94Page2() { PrintPage(Page2); }

void Illustration14_94() { RunStep(Steps); }

ProblemPoints tangent_to_cone::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }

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

double RadiusOfSphere;  // R, the sphere Φ
double Reach;           // 1.3 R
double ConeBaseRadius;  // the radius of the cone's base about O (G's distance from O along x)
double CircleM;         // the section m by the vertical plane through AB
double HeightB;         // B'' at B̄'s height above X1
double PlanSlopeAB;     // A'B'
double NewSlopeK;       // k̄, to which m̄'s tangent is parallel
double FrontSlopeK;     // k''

// The table P in design units: x, y the plan and the new view, x, z the
// frontal view.

using namespace tangent_to_cone;
constexpr double AxisY = 235;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 170;  // the x the drawing starts from
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);


// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Найти  фронтальную  проекцию", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "отрезка"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                               {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " касается сферы")}},
    {470, 470, 50, GivenBlue, {{RunFont::Body, 0, "Ф,"}, WithinBlanks(RunFont::Symbol, " Р (", -2), {RunFont::Italic, 1, "AB"},
                               {RunFont::Symbol, 1, ", P", -2}, {RunFont::Index, 1, "2", PlaneIndexDropLow},
                               {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, " =  30"),
                               FilledRingRun(1, 4), WithinBlanks(RunFont::Body, " и точка", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " B"), WithinBlanks(RunFont::Body, " рас-", 0, BlackText)}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "положена  выше  точки"},
                               WithinBlanks(RunFont::Italic, " A.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 97),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.94", Page1);

// Π with its indices in the Symbol face; the bars mark the new view.
// clang-format off
const SetLine Page2Runs[] = {
    {497, 497, 100, BlackText, {{RunFont::Body, 0, "Отрезок"}, WithinBlanks(RunFont::Italic, " AB"),
                                WithinBlanks(RunFont::Body, " параллелен  образую-")}},
    {473, 473, 120, BlackText, {{RunFont::Body, 0, "щей прямого  кругового  конуса  с  уг-"}}},
    {473, 473, 140, BlackText, {{RunFont::Body, 0, "лом  при  вершине  120"}, FilledRingRun(1, 4),
                                WithinBlanks(RunFont::Body, " и  осью,  пер-")}},
    {473, 473, 160, BlackText, {{RunFont::Body, 0, "пендикулярной"}, WithinBlanks(RunFont::Symbol, " P", -2),
                                {RunFont::Index, 1, "2", PlaneIndexDropLow}, {RunFont::Symbol, 1, ".", -2}}},
    {480, 480, 185, BlackText, {{RunFont::Body, 0, "1) строим  конус,  выбрав  вершину"},
                                WithinBlanks(RunFont::Italic, " S")}},
    {501, 501, 205, BlackText, {{RunFont::Body, 0, "произвольно"}}},
    {480, 480, 230, BlackText, {{RunFont::Body, 0, "2) проводим  образующую"}, WithinBlanks(RunFont::Italic, " k"),
                                {RunFont::Body, 1, ",  парал-"}}},
    {501, 501, 250, BlackText, {{RunFont::Body, 0, "лельную"}, WithinBlanks(RunFont::Italic, " AB")}},
    {480, 480, 275, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Symbol, " P", -2),
                                {RunFont::Index, 1, "4", PlaneIndexDropLow}, WithinBlanks(RunFont::Italic, " || AB  =>"),
                                WithinBlanks(RunFont::Italic, " k''"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, " m''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " B''"),
                                BarOverRuns(1, 0, 0)}},
    {680, 680, 295, BlackText, {{RunFont::Italic, 0, "=>  A''B''"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.94", Page2);

// ------------------------------------------------------------- figures
void SphereOutlines() {
    Select(EdgePen);
    front.Circle(O, RadiusOfSphere);
    plan.Circle(O, RadiusOfSphere);
}
void SphereNames() {
    front.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere, P[O].z - RadiusOfSphere + 18}, 0, 0, "Ф''"}});
    plan.Labels(20, Times, Regular, {{{P[O].x - RadiusOfSphere, P[O].y - RadiusOfSphere + 18}, 0, 0, "Ф'"}});
}

void Given() {
    SetCaption("    14.94  Касательный  отрезок");
    const double u = 9.35;
    RadiusOfSphere = 10 * u;
    const double r = RadiusOfSphere;
    P[O].x = LeftX;
    P[O].z = AxisY - r - 5;
    P[O].y = AxisY + r + 15;
    P[A].x = P[O].x - r - 2 * u;
    P[A].y = P[O].y + 1.5 * r;
    P[B].x = P[O].x + 0.55 * r;
    P[B].y = P[O].y + 0.25 * r;
    SphereOutlines();
    plan.Line(A, B);
    SphereCentreLines(front, plan, O, RadiusOfSphere, AxisPen);
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{A, -5, 3, "A'"}, {B, 10, -8, "B'"}});
    SphereNames();
    Text14_94Page1();
}

// The cone: vertex S, axis perpendicular to the frontal plane, generators
// at 30 degrees to it.
void Cone() {
    Reach = 1.3 * RadiusOfSphere;
    P[S].x = P[O].x;
    P[S].y = P[O].y + Reach;
    P[S].z = P[O].z;
    plan.Set(G, IntersectLineCircle({P[S].x, P[S].y}, 2 * Reach, {0, P[O].y}, 0).b);
    ConeBaseRadius = P[G].x - P[O].x;
    PlanSlopeAB = plan.Slope(A, B);
    const double w = Radians(15);
    const Pt mid = {P[G].x - 25 * std::cos(w), P[O].y + 25 * std::sin(w)};
    const double r = RadiusOfSphere, x = P[O].x, y = P[O].y;
    Select(ThinPen(White));
    plan.Line(Pt{x - r - 5, y}, Pt{x + r + 5, y});
    plan.Line(Pt{x, y - r - 5}, Pt{x, y + r + 5});
    Select(AxisPen);
    plan.Line(Pt{x - r - 5, y}, Pt{P[G].x + 5, y});
    plan.Line(Pt{x, y - r - 5}, Pt{x, P[S].y + 5});
    Select(SignPen);
    plan.CircleArc(plan.Stored(G), 25, 0, -std::tan(Radians(30)), SecondToSecond);
    plan.Path({mid, Pt{mid.x + 40, mid.y - 40}, Pt{mid.x + 70, mid.y - 40}});
    DegreeSign(mid.x + 67, mid.y - 55);
    plan.Line(ConePen, S, G);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    plan.Labels(19, Times, Italic, {{S, 12, -6, "S'"}});
    plan.Labels(19, Times, Regular, {{{mid.x + 45, mid.y - 60}, 0, 0, "30"}});
    Text14_94Page2();
}

// The cone's base in the frontal view.
void ConeBaseFront() {
    const Pt o = front.Stored(O);
    const Pt g1 = IntersectLineCircle(o, ConeBaseRadius, {0, 5}, 0).b;
    const Pt g2 = IntersectLineCircle(o, ConeBaseRadius, {0, P[O].z + 70}, 0).b;
    front.Line(ThinPen(White), Pt{P[O].x - RadiusOfSphere - 5, P[O].z}, Pt{P[O].x + RadiusOfSphere + 5, P[O].z});
    front.Line(AxisPen, Pt{10, P[O].z}, Pt{P[G].x + 15, P[O].z});
    LineAcross(LinkPen, plan, plan.Stored(G), front, Pt{P[G].x, P[O].z});
    Select(ConePen);
    plan.Arc(o, ConeBaseRadius, ConeBaseRadius, g2, g1);
    front.Dots(MarkPen, ColorBrush(White), {S});
    front.Labels(19, Times, Italic, {{S, -23, -20, "S''"}});
}

// The generator k parallel to AB: K' on the base's trace, K'' above it.
void GeneratorKPlan() {
    plan.Set(K, IntersectLines({P[S].x, P[S].y}, PlanSlopeAB, {0, P[O].y}, 0));
    plan.Line(ConePen, S, K);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    plan.Labels(19, Times, Italic, {{K, -56, 15, "k'"}});
}

void GeneratorKFront() {
    P[K].z = P[O].z - ClampedRoot(ConeBaseRadius * ConeBaseRadius - (P[O].x - P[K].x) * (P[O].x - P[K].x));
    TwoViewLink(LinkPen, plan, front, K);
    front.Line(ConePen, S, K);
    front.Dots(MarkPen, ColorBrush(White), {S});
    front.Labels(19, Times, Italic, {{K, -60, 18, "k''"}});
}

// The new plane Π4 parallel to AB: S̄ and K̄.
void NewPlanePi4() {
    plan.Set(ONew, PointAlong(plan.Stored(O), -1 / PlanSlopeAB, 150, LargerX));
    plan.Set(X1Start, PointAlong(plan.Stored(ONew), PlanSlopeAB, 150, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(ONew), PlanSlopeAB, 210, LargerX));
    plan.Set(SNew, Meet(plan.Stored(S), -1 / PlanSlopeAB, plan.Stored(ONew), PlanSlopeAB));
    plan.Set(KLinkOnX1, Meet(plan.Stored(K), -1 / PlanSlopeAB, plan.Stored(ONew), PlanSlopeAB));
    plan.Set(KNew, PointAlong(plan.Stored(KLinkOnX1), -1 / PlanSlopeAB, P[O].z - P[K].z, LargerX));
    plan.Line(AxisPen, X1Start, X1End);
    Select(LinkPen);
    plan.Line(S, SNew);
    plan.Line(K, KLinkOnX1);
    Select(HeightPen);
    plan.Line(KNew, KLinkOnX1);
    front.Line(Pt{P[K].x, P[O].z}, front.Stored(K));
    plan.Line(ConePen, SNew, KNew);
    plan.Dots(MarkPen, ColorBrush(White), {S, SNew});
    plan.LabelBar(KNew, -35, -17, 12);
    plan.LabelBar(SNew, -2, 17, -22);
    front.Labels(20, Times, Regular, {{{15, P[O].z - 20}, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, {{X1End, -6, -18, "X"}});
    plan.Labels(15, Times, Regular, {{X1End, 7, -8, "1"}});
    plan.Labels(20, Times, Italic, {{KNew, -35, 12, "k''"}});
    plan.Labels(19, Times, Italic, {{SNew, -3, -22, "S''"}});
}

// The section m of the sphere by the vertical plane through AB.
void SectionM() {
    plan.Set(Q, IntersectLineCircle({P[O].x, P[O].y}, RadiusOfSphere, {P[A].x, P[A].y}, PlanSlopeAB).a);
    plan.Set(MNewStart, Meet(plan.Stored(Q), -1 / PlanSlopeAB, plan.Stored(ONew), PlanSlopeAB));
    CircleM = std::hypot(P[ONew].x - P[MNewStart].x, P[ONew].y - P[MNewStart].y);
    plan.Set(MNewEnd, 2 * P[ONew].x - P[MNewStart].x, 2 * P[ONew].y - P[MNewStart].y);
    Select(LinkPen);
    plan.Line(Q, MNewStart);
    plan.Line(O, ONew);
    Select(EdgePen);
    plan.Arc(plan.Stored(ONew), CircleM, CircleM, plan.Stored(MNewStart), plan.Stored(MNewEnd));
    plan.LabelBar(MNewEnd, 22, 42, 20);
    plan.Labels(20, Times, Italic, {{MNewEnd, 22, 20, "m''"}});
}

// T̄: the tangent point of m̄ parallel to k̄.
void TangentPointOnPi4() {
    NewSlopeK = plan.Slope(SNew, KNew);
    plan.Set(TNew, PointAlong(plan.Stored(ONew), -1 / NewSlopeK, CircleM, LargerX));
    plan.Meet(TRadiusOnK, ONew, -1 / NewSlopeK, SNew, NewSlopeK);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(TRadiusOnK), -1 / NewSlopeK, NewSlopeK, 11, {LargerX, LargerX, LargerX}}, 2);
    plan.LabelBar(TNew, 6, 25, -21);
    plan.Line(ThickPen(Red), ONew, TNew);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TNew});
    plan.Labels(19, Times, Italic, {{TNew, 5, -21, "T''"}});
}

// B̄ on the tangent, below B'.
void PointBOnPi4() {
    plan.Meet(BNew, TNew, NewSlopeK, B, -1 / PlanSlopeAB);
    plan.Set(TangentEnd, PointAlong(plan.Stored(TNew), NewSlopeK, 70, SmallerX));
    plan.Line(LinkPen, B, BNew);
    plan.Line(EdgePen, TangentEnd, BNew);
    plan.Dots(MarkPen, ColorBrush(White), {B, BNew});
    plan.LabelBar(BNew, 10, 29, -12);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TNew});
    plan.Labels(19, Times, Italic, {{BNew, 10, -12, "B''"}});
}

// B'' at the height of B̄ above X1.
void FrontOfB() {
    plan.Set(BLinkOnX1, Meet(plan.Stored(BNew), -1 / PlanSlopeAB, plan.Stored(ONew), PlanSlopeAB));
    HeightB = std::hypot(P[BLinkOnX1].x - P[BNew].x, P[BLinkOnX1].y - P[BNew].y);
    P[B].z = P[O].z - HeightB;
    LineAcross(LinkPen, plan, plan.Stored(B), front, Pt{P[B].x, P[O].z});
    Select(HeightPen);
    plan.Line(BNew, BLinkOnX1);
    front.Line(Pt{P[B].x, P[O].z}, front.Stored(B));
    plan.Dots(MarkPen, ColorBrush(White), {BNew, B});
    front.Dots({B});
    front.Labels(19, Times, Italic, {{B, 10, -12, "B''"}});
}

// A'' on the line through B'' parallel to k''.
void FrontOfA() {
    FrontSlopeK = (P[K].z - P[O].z) / (P[K].x - P[O].x);
    PointAtX(front, A, B, FrontSlopeK, P[A].x);
    TwoViewLink(LinkPen, plan, front, A);
    front.Line(EdgePen, A, B);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots({A, B});
    front.Labels(19, Times, Italic, {{A, -23, -6, "A''"}});
}

// The point of contact T in both views.
void ContactT() {
    plan.Meet(T, A, PlanSlopeAB, TNew, -1 / PlanSlopeAB);
    PointAtX(front, T, A, FrontSlopeK, P[T].x);
    plan.Path(LinkPen, {TNew, T});
    front.PathTo(T);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TNew, T});
    front.Dots({T});
    plan.Labels(19, Times, Italic, {{T, -20, -11, "T'"}});
    front.Labels(19, Times, Italic, {{T, -20, -15, "T''"}});
}

// The result: the sphere and the segment AB with its point of contact.
void Result() {
    ClearScreen();
    Select(EdgePen);
    front.Line(A, B);
    plan.Line(A, B);
    SphereOutlines();
    SphereCentreLines(front, plan, O, RadiusOfSphere, AxisPen);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots({A});
    plan.Dots({B});
    front.Dots({B});
    plan.Dots({T});
    front.Dots({T});
    plan.Labels(19, Times, Italic, {{A, -5, 3, "A'"}, {B, 10, -8, "B'"}, {T, -20, -11, "T'"}});
    front.Labels(19, Times, Italic, {{B, 10, -12, "B''"}, {A, -23, -6, "A''"}, {T, -20, -15, "T''"}});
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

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

namespace {

double RadiusOfSphere;  // R, the sphere Φ
double Reach;           // 1.3 R
double ConeBaseRadius;  // the radius of the cone's base about O (G's distance from O along x)
double CircleM;         // the section m by the vertical plane through AB
double HeightB;         // B'' at B̄'s height above X1
double PlanSlopeAB;     // A'B'
double NewSlopeK;       // k̄, to which m̄'s tangent is parallel
double FrontSlopeK;     // k''

// The table in design units: PointX, PointY the plan and the new view, PointX, PointZ the
// frontal view.

using namespace tangent_to_cone;
constexpr double AxisY = 235;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 170;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);


// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Найти  фронтальную  проекцию", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "отрезка"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                               {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " касается сферы")}},
    {470, 470, 50, GivenBlue, {{RunFont::Body, 0, "Ф,"}, WithinBlanks(RunFont::Symbol, " Р (", -2), {RunFont::Italic, 1, "AB"},
                               {RunFont::Symbol, 1, ", P", -2}, {RunFont::Index, 1, "2", 10},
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
                                {RunFont::Index, 1, "2", 10}, {RunFont::Symbol, 1, ".", -2}}},
    {480, 480, 185, BlackText, {{RunFont::Body, 0, "1) строим  конус,  выбрав  вершину"},
                                WithinBlanks(RunFont::Italic, " S")}},
    {501, 501, 205, BlackText, {{RunFont::Body, 0, "произвольно"}}},
    {480, 480, 230, BlackText, {{RunFont::Body, 0, "2) проводим  образующую"}, WithinBlanks(RunFont::Italic, " k"),
                                {RunFont::Body, 1, ",  парал-"}}},
    {501, 501, 250, BlackText, {{RunFont::Body, 0, "лельную"}, WithinBlanks(RunFont::Italic, " AB")}},
    {480, 480, 275, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Symbol, " P", -2),
                                {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Italic, " || AB  =>"),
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
    front.Labels(20, Times, Regular, {{{PointX[O] - RadiusOfSphere, PointZ[O] - RadiusOfSphere + 18}, 0, 0, "Ф''"}});
    plan.Labels(20, Times, Regular, {{{PointX[O] - RadiusOfSphere, PointY[O] - RadiusOfSphere + 18}, 0, 0, "Ф'"}});
}

void Given() {
    SetCaption("    14.94  Касательный  отрезок");
    const double u = 9.35;
    RadiusOfSphere = 10 * u;
    const double r = RadiusOfSphere;
    PointX[O] = LeftX;
    PointZ[O] = AxisY - r - 5;
    PointY[O] = AxisY + r + 15;
    PointX[A] = PointX[O] - r - 2 * u;
    PointY[A] = PointY[O] + 1.5 * r;
    PointX[B] = PointX[O] + 0.55 * r;
    PointY[B] = PointY[O] + 0.25 * r;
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
    PointX[S] = PointX[O];
    PointY[S] = PointY[O] + Reach;
    PointZ[S] = PointZ[O];
    plan.Set(G, IntersectLineCircle({PointX[S], PointY[S]}, 2 * Reach, {0, PointY[O]}, 0).b);
    ConeBaseRadius = PointX[G] - PointX[O];
    PlanSlopeAB = plan.Slope(A, B);
    const double w = Radians(15);
    const Pt mid = {PointX[G] - 25 * std::cos(w), PointY[O] + 25 * std::sin(w)};
    const double r = RadiusOfSphere, x = PointX[O], y = PointY[O];
    Select(ThinPen(White));
    plan.Line(Pt{x - r - 5, y}, Pt{x + r + 5, y});
    plan.Line(Pt{x, y - r - 5}, Pt{x, y + r + 5});
    Select(AxisPen);
    plan.Line(Pt{x - r - 5, y}, Pt{PointX[G] + 5, y});
    plan.Line(Pt{x, y - r - 5}, Pt{x, PointY[S] + 5});
    Select(SignPen);
    DrawCircleArcBetweenSlopes(plan.At(G).x, plan.At(G).y, plan.Length(25), 0, -std::tan(Radians(30)), SecondToSecond);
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
    const Pt g2 = IntersectLineCircle(o, ConeBaseRadius, {0, PointZ[O] + 70}, 0).b;
    front.Line(ThinPen(White), Pt{PointX[O] - RadiusOfSphere - 5, PointZ[O]},
               Pt{PointX[O] + RadiusOfSphere + 5, PointZ[O]});
    front.Line(AxisPen, Pt{10, PointZ[O]}, Pt{PointX[G] + 15, PointZ[O]});
    Line(LinkPen, plan.At(G), front.At(Pt{PointX[G], PointZ[O]}));
    Select(ConePen);
    plan.Arc(o, ConeBaseRadius, ConeBaseRadius, g2, g1);
    front.Dots(MarkPen, ColorBrush(White), {S});
    front.Labels(19, Times, Italic, {{S, -23, -20, "S''"}});
}

// The generator k parallel to AB: K' on the base's trace, K'' above it.
void GeneratorKPlan() {
    plan.Set(K, IntersectLines({PointX[S], PointY[S]}, PlanSlopeAB, {0, PointY[O]}, 0));
    plan.Line(ConePen, S, K);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    plan.Labels(19, Times, Italic, {{K, -56, 15, "k'"}});
}

void GeneratorKFront() {
    PointZ[K] = PointZ[O] -
                ClampedRoot(ConeBaseRadius * ConeBaseRadius - (PointX[O] - PointX[K]) * (PointX[O] - PointX[K]));
    Line(LinkPen, plan.At(K), front.At(K));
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
    plan.Set(KNew, PointAlong(plan.Stored(KLinkOnX1), -1 / PlanSlopeAB, PointZ[O] - PointZ[K], LargerX));
    plan.Line(AxisPen, X1Start, X1End);
    Select(LinkPen);
    plan.Line(S, SNew);
    plan.Line(K, KLinkOnX1);
    Select(HeightPen);
    plan.Line(KNew, KLinkOnX1);
    front.Line(Pt{PointX[K], PointZ[O]}, front.Stored(K));
    plan.Line(ConePen, SNew, KNew);
    plan.Dots(MarkPen, ColorBrush(White), {S, SNew});
    LabelBar(plan.At(KNew), -35, -17, 12);
    LabelBar(plan.At(SNew), -2, 17, -22);
    front.Labels(20, Times, Regular, {{{15, PointZ[O] - 20}, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, {{X1End, -6, -18, "X"}});
    plan.Labels(15, Times, Regular, {{X1End, 7, -8, "1"}});
    plan.Labels(20, Times, Italic, {{KNew, -35, 12, "k''"}});
    plan.Labels(19, Times, Italic, {{SNew, -3, -22, "S''"}});
}

// The section m of the sphere by the vertical plane through AB.
void SectionM() {
    plan.Set(Q, IntersectLineCircle({PointX[O], PointY[O]}, RadiusOfSphere, {PointX[A], PointY[A]}, PlanSlopeAB).a);
    plan.Set(MNewStart, Meet(plan.Stored(Q), -1 / PlanSlopeAB, plan.Stored(ONew), PlanSlopeAB));
    CircleM = std::hypot(PointX[ONew] - PointX[MNewStart], PointY[ONew] - PointY[MNewStart]);
    plan.Set(MNewEnd, 2 * PointX[ONew] - PointX[MNewStart], 2 * PointY[ONew] - PointY[MNewStart]);
    Select(LinkPen);
    plan.Line(Q, MNewStart);
    plan.Line(O, ONew);
    Select(EdgePen);
    plan.Arc(plan.Stored(ONew), CircleM, CircleM, plan.Stored(MNewStart), plan.Stored(MNewEnd));
    LabelBar(plan.At(MNewEnd), 22, 42, 20);
    plan.Labels(20, Times, Italic, {{MNewEnd, 22, 20, "m''"}});
}

// T̄: the tangent point of m̄ parallel to k̄.
void TangentPointOnPi4() {
    NewSlopeK = plan.Slope(SNew, KNew);
    plan.Set(TNew, PointAlong(plan.Stored(ONew), -1 / NewSlopeK, CircleM, LargerX));
    plan.Meet(TRadiusOnK, ONew, -1 / NewSlopeK, SNew, NewSlopeK);
    RightAngleSign(CornersOnRoots(plan.At(TRadiusOnK), -1 / NewSlopeK, NewSlopeK, 11, {LargerX, LargerX, LargerX}),
                   plan.Length(2));
    LabelBar(plan.At(TNew), 6, 25, -21);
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
    LabelBar(plan.At(BNew), 10, 29, -12);
    plan.Dots(ThinPen(Red), ColorBrush(White), {TNew});
    plan.Labels(19, Times, Italic, {{BNew, 10, -12, "B''"}});
}

// B'' at the height of B̄ above X1.
void FrontOfB() {
    plan.Set(BLinkOnX1, Meet(plan.Stored(BNew), -1 / PlanSlopeAB, plan.Stored(ONew), PlanSlopeAB));
    HeightB = std::hypot(PointX[BLinkOnX1] - PointX[BNew], PointY[BLinkOnX1] - PointY[BNew]);
    PointZ[B] = PointZ[O] - HeightB;
    Line(LinkPen, plan.At(B), front.At(Pt{PointX[B], PointZ[O]}));
    Select(HeightPen);
    plan.Line(BNew, BLinkOnX1);
    front.Line(Pt{PointX[B], PointZ[O]}, front.Stored(B));
    Dots(MarkPen, ColorBrush(White), {plan.At(BNew), plan.At(B), front.At(B)});
    front.Labels(19, Times, Italic, {{B, 10, -12, "B''"}});
}

// A'' on the line through B'' parallel to k''.
void FrontOfA() {
    FrontSlopeK = (PointZ[K] - PointZ[O]) / (PointX[K] - PointX[O]);
    PointAtX(front, A, B, FrontSlopeK, PointX[A]);
    Line(LinkPen, plan.At(A), front.At(A));
    front.Line(EdgePen, A, B);
    Dots(MarkPen, ColorBrush(White), {plan.At(A), front.At(A), front.At(B)});
    front.Labels(19, Times, Italic, {{A, -23, -6, "A''"}});
}

// The point of contact T in both views.
void ContactT() {
    plan.Meet(T, A, PlanSlopeAB, TNew, -1 / PlanSlopeAB);
    PointAtX(front, T, A, FrontSlopeK, PointX[T]);
    Path(LinkPen, {plan.At(TNew), plan.At(T), front.At(T)});
    Dots(ThinPen(Red), ColorBrush(White), {plan.At(TNew), plan.At(T), front.At(T)});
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
    Dots(MarkPen, ColorBrush(White), {plan.At(A), front.At(A), plan.At(B), front.At(B), plan.At(T), front.At(T)});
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

ProblemPoints tangent_to_cone::Points() { return {PointX, PointY, PointZ}; }

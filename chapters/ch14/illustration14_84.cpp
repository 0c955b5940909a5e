// 14.84: the cylinder of revolution Φ, leaning to the right, that carries
// the ellipse m of axes AC (a frontal) and BD (perpendicular to the frontal
// plane).  Its diameter is the minor axis BD, so its generators touch the
// sphere Σ about O = AC ∩ BD of diameter |BD|: the frontal outline is the
// pair of tangents to Σ'' through A'' and C''.
//
// Each point of the table P, in design units: its x, y (the plan's y) and z
// (the frontal view's y).
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <array>

namespace {

constexpr Pen BlueAxisPen = DashDotPen(Blue);

using namespace cylinder_through_ellipse;

// ------------------------------------------------------------- givens
// The ellipse m: A on the line LeftX, AxisDepth units in front of the axis
// x at AxisY (not drawn: heights are measured up from it, depths down); C
// AxisRun units right of A and AxisRise above it; the minor axis BD across
// the frontal plane, its half the base radius; Unit design units a unit.
// The axis of Φ is drawn AxisReach from O each way, broken OAxisGap past O.
constexpr double AxisY = 220, LeftX = 80, Unit = 5.0;
constexpr double Radius = 15 * Unit, AxisDepth = 45 * Unit, AxisRun = 50 * Unit, AxisRise = 20 * Unit;
constexpr double AxisReach = 155, OAxisGap = 35;
// Each outline generator runs from GeneratorBack of its length before its
// point on m to as far past its tangent point.
constexpr double GeneratorBack = 0.2;
// The stubs of the given points' link lines, StubLength long; the plan's
// outlines run OutlinePast beyond A' and C'.
constexpr double StubLength = 25, OutlinePast = 40;
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The ellipse's half-axis in the plan.
double HalfAxis() { return P[B].x - P[A].x; }

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {453, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить цилиндр вращения", 0, BlackText),
                          WithinBlanks(RunFont::Body, " Ф,")}},
    {465, 30, BlackText, {{RunFont::Body, 0, "если он  наклонён вправо,  а"},
                          WithinBlanks(RunFont::Italic, " AC", 0, GivenBlue), WithinBlanks(RunFont::Body, " и"),
                          WithinBlanks(RunFont::Italic, " BD", 0, GivenBlue)}},
    {465, 50, BlackText, {{RunFont::Body, 0, "–  оси эллипса"}, WithinBlanks(RunFont::Italic, " m", 0, GivenBlue),
                          {RunFont::Body, 1, ", принадлежащего по-"}}},
    {465, 70, BlackText, {{RunFont::Body, 0, "верхности цилиндра"},
                          WithinBlanks(RunFont::Body, " Ф.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(453, 97)});
MORLIN_PAGE("14.84", Page1);

// Σ and ∩ in the Symbol face.
// clang-format off
const SetLine Page2Runs[] = {
    {490, 100, BlackText, {{RunFont::Body, 0, "Диаметр  цилиндра  Ф  равен  малой"}}},
    {465, 120, BlackText, {{RunFont::Body, 0, "оси эллипса"}, WithinBlanks(RunFont::Italic, " m"),
                           {RunFont::Body, 1, ".  Следовательно,  обра-"}}},
    {465, 140, BlackText, {{RunFont::Body, 0, "зующие  цилиндра  Ф  касаются  сферы"}}},
    {465, 160, BlackText, {{RunFont::Symbol, 0, "S", -2}, WithinBlanks(RunFont::Body, " с центром"),
                           WithinBlanks(RunFont::Italic, " O  =  AC"), WithinBlanks(RunFont::Symbol, " З", -2),
                           WithinBlanks(RunFont::Italic, " BD"), WithinBlanks(RunFont::Body, " и диамет-")}},
    {465, 180, BlackText, {{RunFont::Body, 0, "ром"},
                           WithinBlanks(RunFont::Italic, " d  =  |BD|  =  |B'D'|.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.84", Page2);

// --------------------------------------------------------- construction
// Every point from the givens: the axes of m, the sphere's centre O, the
// outline's tangent points to Σ'' and the cylinder's axis.
void Construct() {
    P[A] = {LeftX, AxisY + AxisDepth, AxisY};
    P[C] = {P[A].x + AxisRun, P[A].y, AxisY - AxisRise};
    front.Midpoint(B, A, C);
    P[O] = Pt3{P[B].x, P[A].y, P[B].z};
    P[B].y = P[O].y + Radius;
    P[D] = Pt3{P[O].x, P[O].y - Radius, P[O].z};

    // The outline: the tangents to Σ'' through A'' and C''.
    const double back = 1 + GeneratorBack;
    front.Set(T1, EllipseTangentsFromPoint(front.Stored(O), Radius, Radius, front.Stored(A)).b);
    front.Set(Gen1Start, back * P[A].x - GeneratorBack * P[T1].x, back * P[A].z - GeneratorBack * P[T1].z);
    front.Set(Gen1End, PointAt(front.Stored(Gen1Start), front.Stored(T1), 2));
    front.Set(T2, EllipseTangentsFromPoint(front.Stored(O), Radius, Radius, front.Stored(C)).a);
    front.Set(Gen2Start, back * P[C].x - GeneratorBack * P[T2].x, back * P[C].z - GeneratorBack * P[T2].z);
    front.Set(Gen2End, PointAt(front.Stored(Gen2Start), front.Stored(T2), 2));

    // The axis through O, parallel to the outline generators.
    const double frontSlopeAxis = front.Slope(Gen1Start, Gen1End);
    front.Set(K1, PointAlong(front.Stored(O), frontSlopeAxis, AxisReach, SmallerX));
    front.Set(K2, PointAlong(front.Stored(O), frontSlopeAxis, AxisReach, LargerX));
    front.Set(K3, PointAlong(front.Stored(O), frontSlopeAxis, OAxisGap, LargerX));
}

// ------------------------------------------------------------- steps
// The upper (frontal) or lower (plan) stub of the link line of entry i.
void StubDown(int i) { front.Line(front.Stored(i), front.Stored(i) + Pt{0, StubLength}); }
void StubUp(int i) { plan.Line(plan.Stored(i) - Pt{0, StubLength}, plan.Stored(i)); }

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -25, -12, "A''"}, {C, 10, -12, "C''"}, {B, -38, -25, "B'' = D''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -20, -12, "A'"}, {C, 8, -12, "C'"}, {B, -5, 3, "B'"}, {D, 6, -22, "D'"}};
constexpr TableLabel SpherePlanSigns[] = {{O, 45, -35, "S"}};
constexpr TableLabel SpherePlanNames[] = {{O, 55, -35, "'"}};
constexpr TableLabel SphereFrontSigns[] = {{O, 15, -63, "S"}};
constexpr TableLabel SphereFrontNames[] = {{O, 25, -63, "''"}};
constexpr TableLabel OutlineFrontNames[] = {{Gen1End, -35, 5, "Ф"}};
constexpr TableLabel OutlineFrontNames2[] = {{Gen1End, -23, 5, "''"}};
constexpr TableLabel EllipseAndAxisFrontNames[] = {{A, 25, -10, "m''"}};

void Given() {
    Construct();
    SetCaption("    14.84  Построить  цилиндр  вращения");
    Select(ThickPen(Green));
    for (int i : {A, C, B}) StubDown(i);
    for (int i : {A, C, D}) StubUp(i);
    front.Line(BlueAxisPen, A, C);
    plan.Line(BlueAxisPen, A, C);
    plan.Line(BlueAxisPen, B, D);
    front.Dots(MarkPen, ColorBrush(White), {A, C, B});
    plan.Dots(MarkPen, ColorBrush(White), {A, C, B, D});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, GivenFrontNames);
    plan.Labels(19, Times, Italic, GivenPlanNames);
    Text14_84Page1();
}

// The sphere Σ about O, in the plan and in the frontal view.
void SpherePlan() {
    Select(ThickPen(Red));
    plan.Ellipse(plan.Stored(O), Radius, Radius);
    plan.Labels(20, Symbol, Regular, SpherePlanSigns);
    plan.Labels(20, Times, Italic, SpherePlanNames);
    Text14_84Page2();
}

void SphereFront() {
    Select(ThickPen(Red));
    front.Circle(O, Radius);
    front.Labels(20, Symbol, Regular, SphereFrontSigns);
    front.Labels(20, Times, Italic, SphereFrontNames);
}

// The outline: the tangents to Σ'' through A'' and C'', broken off at
// both ends.
void Outline() {
    const double a = P[A].x - OutlinePast, c = P[C].x + OutlinePast, d = P[D].y, m = P[A].y, b = P[B].y;
    const Pt e1 = front.Stored(Gen1Start), e2 = front.Stored(Gen1End), e3 = front.Stored(Gen2Start),
             e4 = front.Stored(Gen2End);
    // The break curves, seven corners each: the plan's at the ends of its
    // outlines, the frontal view's at the ends of the generators.
    using BreakCurve = std::array<Pt, 7>;
    const BreakCurve planBreaks[] = {
        {{{a, d}, {a + 30, d + 20}, {a + 20, d + 30}, {a + 5, m}, {a - 5, m + 20}, {a + 20, m + 30}, {a, b}}},
        {{{c, d}, {c - 25, d + 20}, {c - 30, d + 30}, {c - 5, m}, {c + 5, m + 20}, {c - 20, m + 30}, {c, b}}}};
    const BreakCurve frontBreaks[] = {{{e1,
                                        {e1.x + 10, e1.y + 20},
                                        {e1.x + 25, e1.y + 30},
                                        {e1.x + 45, e1.y + 48},
                                        {e4.x - 25, e4.y - 15},
                                        {e4.x - 5, e4.y - 10},
                                        e4}},
                                      {{e2,
                                        {e2.x + 10, e2.y + 20},
                                        {e2.x + 25, e2.y + 30},
                                        {e2.x + 45, e2.y + 48},
                                        {e3.x - 25, e3.y - 15},
                                        {e3.x - 5, e3.y - 10},
                                        e3}}};
    plan.Line(EdgePen, Pt{a, d}, Pt{c, d});
    plan.Line(EdgePen, Pt{a, b}, Pt{c, b});
    front.Line(EdgePen, Gen1Start, Gen1End);
    front.Line(EdgePen, Gen2Start, Gen2End);
    Select(MarkPen);
    for (const BreakCurve& curve : planBreaks) plan.Bezier(curve.data(), int(curve.size()));
    for (const BreakCurve& curve : frontBreaks) front.Bezier(curve.data(), int(curve.size()));
    front.Dots(MarkPen, ColorBrush(White), {A, C});
    plan.Dots(MarkPen, ColorBrush(White), {B, D});
    front.Labels(20, Times, Regular, OutlineFrontNames);
    plan.Labels(20, Times, Regular, {{D, P[C].x - P[D].x, -22, "Ф"}});
    front.Labels(20, Times, Italic, OutlineFrontNames2);
    plan.Labels(20, Times, Italic, {{D, P[C].x - P[D].x + 12, -22, "'"}});
}

// The plan of the ellipse, its visible half solid, and the axis.
void EllipseAndAxis() {
    const Pt centre = plan.Stored(O);
    Select(EdgePen);
    plan.Arc(centre, HalfAxis(), Radius, plan.Stored(D), plan.Stored(B));
    front.Line(A, C);
    Select(DashedPen(Blue));
    plan.Arc(centre, HalfAxis(), Radius, plan.Stored(B), plan.Stored(D));
    front.Line(BlueAxisPen, K1, O);
    front.Line(BlueAxisPen, K2, K3);
    front.Dots(MarkPen, ColorBrush(White), {A, C, B});
    plan.Dots(MarkPen, ColorBrush(White), {A, C});
    plan.Dots(MarkPen, ColorBrush(White), {B, D});
    front.Labels(20, Times, Italic, EllipseAndAxisFrontNames);
    plan.Labels(20, Times, Italic, {{D, P[A].x - P[D].x + 8, 10, "m'"}});
}

const StepRoutine Steps[] = {Given, SpherePlan, SphereFront, Outline, EllipseAndAxis};

}  // namespace

void Text14_84Page1() { PrintPage(Page1); }
void Text14_84Page2() { PrintPage(Page2); }

void Illustration14_84() { RunStep(Steps); }

ProblemPoints cylinder_through_ellipse::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }

// 14.60: the points of a line under several conditions.  Through A the line b
// is drawn perpendicular to a and parallel to Σ(h, f); its points as far from
// A as from Σ lie on the paraboloid of revolution Φ with focus A and vertex
// midway between A and Σ.  On Π4 ⊥ h the plane Σ is a line, b runs parallel
// to it and Φ shows as a parabola; on Π5 ∥ Σ the line b stands perpendicular
// to a and meets the parallel circle of Φ through A in 1 and 2, which are
// carried back to the plan and the frontal view.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"


namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 125, LeftX = 80;
constexpr double Unit = 2.62;  // design units per unit of the construction


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and every auxiliary view's y) as y, the frontal y as z.
using namespace points_under_conditions;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
// In units from O = h ∩ f (on the axis in the front, below it in the plan):
// the end 1 of f, the end 2 of h and A.
constexpr double ODepth = 40, FRight = 60, FRise = 40, HRight = 65, HDeeper = 32;
constexpr double ARight = 43, ADeeper = 32, ARise = 22;
// The share of h' at which the leader of its name starts.
constexpr double HLabelShare = 0.35;
// Design lengths: h'' and f' drawn on past their ends; the axis X from
// AxisStartX to O'' and on past h''; X1 ⊥ h' this far past its end, reaching
// each way; b₄ back and on from A₄; X2 ∥ Σ₄ this far from a₄, reaching on
// and back; b₅ back and on from A₅.
constexpr double HFrontPast = 20, FPlanPast = 30, AxisStartX = 10, AxisPastH = 60;
constexpr double X1PastH = 30, X1Reach = 120, B4Back = 58, B4On = 110;
constexpr double X2FromA4 = 30, X2On = 70, X2Back = 140, B5Back = 60, B5On = 75;
// A4's label at ALabelShare of the way from the axis's foot, the ticks of
// the distances at TickShare of theirs from A4; a5 drawn from O5 past its
// point to A5Reach of the way.
constexpr double ALabelShare = 0.2, TickShare = 0.8, A5Reach = 1.3;
// The leaders' bends and ends from the points they start at: of h' = a',
// of Σ̄', of Ā and of its second name; the name X at XName.
constexpr Pt HLeaderBend = {-50, 70}, HLeaderEnd = {-100, 70}, SigmaLeaderBend = {20, -50}, SigmaLeaderEnd = {40, -50},
             ALeaderBend = {40, -30}, ALeaderEnd = {60, -30}, ALabelLeaderBend = {18, -30}, ALabelLeaderEnd = {40, -30};
constexpr Pt XName = {20, AxisY + 3};

constexpr Pen ThickRedCirclePen = ThickPen(Red);

// h', to which X1 is perpendicular; Σ₄ (b₄ ∥ it); a₅ (b₅ ⊥ it).
double PlanSlopeH() { return plan.Slope(O, H2); }
double SigmaSlope4() { return plan.Slope(AxisFoot, One4); }
double AxisA5() { return plan.Slope(O5, A5Line); }
// |A₄Σ₄|, the radius of Φ's parallel circle through A.
double FocusToSigma() { return Distance(plan, A4, SigmaFoot); }

// -------------------------------------------------------------- construction
// h, f and A given; a = h.  On Π4 (X1 ⊥ h') Σ is the line Σ₄ through the
// images of O and 1, a the point a₄ and b ∥ Σ through A the line b₄; the
// points as far from a as from Σ lie on the paraboloid Φ of focus line a,
// whose outline on Π4 is the parabola of focus A₄ and directrix Σ₄.  On Π5
// (X2 ∥ Σ₄) a is a₅, b ⊥ a₅, and Φ's parallel circle through A meets b₅ in
// 1₅ and 2₅, carried back to Π4, the plan and the front.
void Construct() {
    const Pt3 o = {LeftX, AxisY + ODepth * Unit, AxisY};
    P[O] = o;
    P[F1] = Pt3{o.x + FRight * Unit, o.y, AxisY - FRise * Unit};
    P[H2] = Pt3{o.x + HRight * Unit, o.y + HDeeper * Unit, AxisY};
    P[A] = Pt3{o.x + ARight * Unit, o.y + ADeeper * Unit, AxisY - ARise * Unit};
    plan.PointAt(HLabel, O, H2, HLabelShare);
    // Π4: the heights carried along links parallel to h'.
    const double planSlopeH = PlanSlopeH();
    plan.Set(AxisFoot, PointAlong(plan.Stored(H2), planSlopeH, X1PastH, LargerX));
    plan.Set(X1Lo, PointAlong(plan.Stored(AxisFoot), -1 / planSlopeH, X1Reach, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(AxisFoot), -1 / planSlopeH, X1Reach, LargerX));
    plan.Meet(AFoot, A, planSlopeH, AxisFoot, -1 / planSlopeH);
    plan.Set(A4, PointAlong(plan.Stored(AFoot), planSlopeH, AxisY - P[A].z, LargerX));
    plan.Meet(F1Foot, F1, planSlopeH, AxisFoot, -1 / planSlopeH);
    plan.Set(One4, PointAlong(plan.Stored(F1Foot), planSlopeH, AxisY - P[F1].z, LargerX));
    P[Under1].x = P[F1].x;
    P[Under1].y = (P[F1].x - P[O].x) * planSlopeH + P[O].y;
    plan.Set(A4Line, PointAlong(plan.Stored(AxisFoot), planSlopeH, AxisY - P[F1].z, LargerX));
    plan.Midpoint(SigmaLabel4, AxisFoot, One4);
    plan.PointAt(ALabel4, AxisFoot, A4Line, ALabelShare);
    // b₄ ∥ Σ₄ through A₄; the vertex midway between A₄ and Σ₄; the parallel
    // circle's radius laid along b₄.
    const double sigmaSlope4 = SigmaSlope4(), normal = -1 / sigmaSlope4;
    plan.Set(B4Lo, PointAlong(plan.Stored(A4), sigmaSlope4, B4Back, SmallerX));
    plan.Set(B4Hi, PointAlong(plan.Stored(A4), sigmaSlope4, B4On, LargerX));
    plan.Meet(SigmaFoot, A4, -1 / sigmaSlope4, AxisFoot, sigmaSlope4);
    plan.Midpoint(Vertex, A4, SigmaFoot);
    const double focusToSigma = FocusToSigma();
    plan.Set(CircleEnd, PointAlong(plan.Stored(A4), sigmaSlope4, focusToSigma, SmallerX));
    plan.PointAt(SigmaTick, A4, SigmaFoot, TickShare);
    plan.PointAt(CircleTick, A4, CircleEnd, TickShare);
    // Π5: the distances from X1 carried along the normal to X2.
    plan.Set(X2Mid, PointAlong(plan.Stored(A4Line), -1 / sigmaSlope4, X2FromA4, LargerX));
    plan.Set(X2Hi, PointAlong(plan.Stored(X2Mid), sigmaSlope4, X2On, LargerX));
    plan.Set(X2Lo, PointAlong(plan.Stored(X2Mid), sigmaSlope4, X2Back, SmallerX));
    plan.Meet(OX2Foot, AxisFoot, normal, X2Mid, sigmaSlope4);
    plan.Meet(AX2Foot, A4, normal, X2Mid, sigmaSlope4);
    plan.Meet(LineX2Foot, A4Line, normal, X2Mid, sigmaSlope4);
    const double oFromX1 = Distance(plan, O, AxisFoot);
    const double oneFromX1 = Distance(plan, Under1, AxisFoot);
    const double aFromX1 = Distance(plan, A, AFoot);
    plan.Set(O5, PointAlong(plan.Stored(OX2Foot), normal, oFromX1, LargerX));
    plan.Set(A5Line, PointAlong(plan.Stored(LineX2Foot), normal, oneFromX1, LargerX));
    plan.Set(A5, PointAlong(plan.Stored(AX2Foot), normal, aFromX1, LargerX));
    plan.PointAt(A5End, O5, A5Line, A5Reach);
    // b₅ ⊥ a₅ through A₅, and where the parallel circle meets it.
    const double axisA5 = AxisA5();
    plan.Set(B5Lo, PointAlong(plan.Stored(A5), -1 / axisA5, B5Back, SmallerX));
    plan.Set(B5Hi, PointAlong(plan.Stored(A5), -1 / axisA5, B5On, LargerX));
    plan.Meet(Corner, O5, axisA5, A5, -1 / axisA5);
    plan.Set(One5, PointAlong(plan.Stored(A5), -1 / axisA5, focusToSigma, SmallerX));
    plan.Set(Two5, PointAlong(plan.Stored(A5), -1 / axisA5, focusToSigma, LargerX));
    plan.Set(CircleEnd5, PointAlong(plan.Stored(A5), sigmaSlope4, focusToSigma, SmallerX));
    // Back to Π4 on b₄, to the plan at the distances from X2, and to the
    // front at the heights read on Π4.
    plan.Meet(OneX2Foot, One5, normal, X2Mid, sigmaSlope4);
    plan.Meet(TwoX2Foot, Two5, normal, X2Mid, sigmaSlope4);
    plan.Meet(One4b, One5, normal, B4Lo, sigmaSlope4);
    plan.Meet(Two4b, Two5, normal, B4Lo, sigmaSlope4);
    const double oneFromX2 = Distance(plan, OneX2Foot, One5);
    const double twoFromX2 = Distance(plan, TwoX2Foot, Two5);
    plan.Meet(OneX1Foot, One4b, planSlopeH, AxisFoot, -1 / planSlopeH);
    plan.Meet(TwoX1Foot, Two4b, planSlopeH, AxisFoot, -1 / planSlopeH);
    plan.Set(One, PointAlong(plan.Stored(OneX1Foot), planSlopeH, oneFromX2, SmallerX));
    plan.Set(Two, PointAlong(plan.Stored(TwoX1Foot), planSlopeH, twoFromX2, SmallerX));
    P[One].z = AxisY - Distance(plan, One4b, OneX1Foot);
    P[Two].z = AxisY - Distance(plan, Two4b, TwoX1Foot);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{F1, -125, 5, "f'' = a''"}, {H2, 10, -22, "h''"}, {A, 7, -4, "A''"}};
constexpr TableLabel GivenPlanNames[] = {{F1, 25, -25, "f'"}, {HLabel, -95, 50, "h' = a'"}, {A, -18, -23, "A'"}};
constexpr TableLabel NewAxisX1PlanIndices[] = {{X1Lo, -12, -10, "1"}};
constexpr TableLabel ImagesOnPi4Signs[] = {{SigmaLabel4, 23, -70, "S"}};
constexpr TableLabel ImagesOnPi4Names[] = {{SigmaLabel4, 33, -70, "''"},
                                           {A4, 43, -50, "A''"},
                                           {ALabel4, 22, -50, "a''"}};
constexpr TableLabel LineBOnPi4Names[] = {{B4Hi, 7, -12, "b''"}};
constexpr TableLabel ParabolaOnPi4Signs[] = {{B4Hi, -25, 14, "F"}};
constexpr TableLabel ParabolaOnPi4Names[] = {{B4Hi, -14, 14, "''"}};
constexpr TableLabel NewAxisX2Names[] = {{X2Hi, -10, 4, "X"}};
constexpr TableLabel NewAxisX2Indices[] = {{X2Hi, 4, 14, "2"}};
constexpr TableLabel ImagesOnPi5Names[] = {{A5End, 8, -10, "a'"}, {A5, 8, -10, "A'"}};
constexpr TableLabel LineBOnPi5Names[] = {{A5, -3, 28, "b'"}};
constexpr TableLabel ParallelCircleNumbers[] = {{One5, -17, 2, "1'"}, {Two5, -16, 5, "2'"}};
constexpr TableLabel BackToPi4Numbers[] = {{One4b, 7, 5, "1''"}, {Two4b, 7, 5, "2''"}};
constexpr TableLabel BackToPlanNumbers[] = {{One, -7, 3, "1'"}, {Two, -7, 3, "2'"}};
constexpr TableLabel FrontViewNumbers[] = {{One, 5, 0, "1''"}, {Two, 5, -18, "2''"}};

void Given() {
    Construct();
    SetCaption("    14.60  Найти  точки,  подчинённые  набору  условий");
    const Pt h = plan.Stored(HLabel);
    plan.Path(SignPen, {h, h + HLeaderBend, h + HLeaderEnd});
    front.Path(GivenPen, {front.Stored(F1), front.Stored(O), Pt{P[H2].x + HFrontPast, AxisY}});
    plan.Path(GivenPen, {plan.Stored(H2), plan.Stored(O), Pt{P[F1].x + FPlanPast, P[F1].y}});
    TwoViewLink(LinkPen, front, plan, O);
    TwoViewLink(LinkPen, front, plan, A);
    front.Dots(DotPen, NoBrush, {A, O});
    plan.Dots(DotPen, NoBrush, {A, O});
    SelectTextColour(BlackText);
    // The name of f'' stands left of where b'' and the links of 1 and 2 reach
    // its end in FrontView.
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_60Page1();
}

// The axis X and the new axis X1 ⊥ h'.
void NewAxisX1() {
    front.Line(SignPen, Pt{AxisStartX, AxisY}, Pt{P[O].x, AxisY});
    front.Line(SignPen, Pt{P[H2].x + HFrontPast, AxisY}, Pt{P[H2].x + AxisPastH, AxisY});
    plan.Line(SignPen, X1Lo, X1Hi);
    front.Dots(DotPen, NoBrush, {O});
    front.Labels(20, Times, Regular, {{XName, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, {{plan.Stored(X1Lo), -27, -20, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1PlanIndices);
    Text14_60Page2();
}

// The Π4 images: each height carried along a link parallel to h'.
void ImagesOnPi4() {
    front.Line(HeightPen, front.Stored(F1), Pt{P[F1].x, AxisY});
    front.Line(HeightPen, front.Stored(A), Pt{P[A].x, AxisY});
    plan.Line(HeightPen, AFoot, A4);
    plan.Line(HeightPen, F1Foot, One4);
    plan.Line(LinkPen, A, AFoot);
    front.Path(LinkPen, {Pt{P[F1].x, AxisY}, plan.Stored(F1), plan.Stored(F1Foot)});
    plan.Line(LinkPen, H2, AxisFoot);
    LineBetweenViews(LinkPen, front, Pt{P[F1].x, AxisY}, plan, plan.Stored(Under1));
    plan.Line(GivenPen, AxisFoot, One4);
    plan.Line(GivenPen, AxisFoot, A4Line);
    Select(SignPen);
    const Pt s = plan.Stored(SigmaLabel4), a4 = plan.Stored(A4), al = plan.Stored(ALabel4);
    plan.Path(SignPen, {s, s + SigmaLeaderBend, s + SigmaLeaderEnd});
    plan.LabelBar(SigmaLabel4, 23, 42, -70);
    plan.Path(SignPen, {a4, a4 + ALeaderBend, a4 + ALeaderEnd});
    plan.LabelBar(A4, 43, 61, -50);
    plan.Path(SignPen, {al, al + ALabelLeaderBend, al + ALabelLeaderEnd});
    plan.LabelBar(ALabel4, 22, 42, -50);
    plan.Dots(DotPen, NoBrush, {A});
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {A4, AxisFoot});
    plan.Labels(20, Symbol, Regular, ImagesOnPi4Signs);
    plan.Labels(20, Times, Italic, ImagesOnPi4Names);
}

// b₄ through A₄ parallel to Σ₄, and the vertex of Φ.
void LineBOnPi4() {
    plan.Line(GivenPen, B4Lo, B4Hi);
    plan.Dots(DotPen, NoBrush, {A4});
    plan.LabelBar(B4Hi, 7, 25, -12);
    plan.Labels(20, Times, Italic, LineBOnPi4Names);
    Text14_60Page3();
}

// The outline of Φ on Π4: the parabola of focus A₄ and directrix Σ₄.
void ParabolaOnPi4() {
    Select(ThinPen(Red));
    plan.ParabolaByFocus(plan.Stored(Vertex), plan.Stored(A4), 3.0, 40, 1);
    plan.Line(A4, SigmaFoot);
    Select(SignPen);
    plan.Tick(SigmaTick, -6, 0, 6, 0);
    plan.Tick(CircleTick, -2, -5, 2, 5);
    plan.LabelBar(B4Hi, -25, -5, 14);
    plan.Dots(DotPen, NoBrush, {A4});
    plan.Dots(DotPen, NoBrush, {CircleEnd}, 2);
    plan.Labels(20, Symbol, Regular, ParabolaOnPi4Signs);
    plan.Labels(20, Times, Italic, ParabolaOnPi4Names);
}

// The axis X2 parallel to Σ₄.
void NewAxisX2() {
    plan.Line(SignPen, X2Hi, X2Lo);
    plan.Labels(20, Times, Regular, NewAxisX2Names);
    plan.Labels(15, Times, Regular, NewAxisX2Indices);
}

// The Π5 images: each distance from X1 carried along the normal to X2.
void ImagesOnPi5() {
    plan.Line(LinkPen, AxisFoot, OX2Foot);
    plan.Line(LinkPen, A4, AX2Foot);
    plan.Line(LinkPen, A4Line, LineX2Foot);
    plan.Line(HeightPen, OX2Foot, O5);
    plan.Line(HeightPen, AX2Foot, A5);
    plan.Line(HeightPen, LineX2Foot, A5Line);
    plan.Line(GivenPen, O5, A5End);
    plan.Dots(DotPen, NoBrush, {O5, A5, A4});
    plan.LabelBar(A5End, 8, 24, -10);
    plan.LabelBar(A5, 8, 24, -10);
    plan.Labels(20, Times, Italic, ImagesOnPi5Names);
}

// b₅ through A₅ perpendicular to a₅.
void LineBOnPi5() {
    const double axisA5 = AxisA5();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(Corner), -1 / axisA5, axisA5, 1, 1, 11}, 2);
    plan.LabelBar(A5, -3, 13, 28);
    plan.Line(GivenPen, B5Lo, B5Hi);
    plan.Dots(DotPen, ColorBrush(White), {A5});
    plan.Labels(20, Times, Italic, LineBOnPi5Names);
}

// The parallel circle of Φ through A on Π5 meets b₅ in 1₅ and 2₅.
void ParallelCircle() {
    Select(ThickRedCirclePen);
    plan.Circle(A5, FocusToSigma());
    plan.Line(LinkPen, CircleEnd, CircleEnd5);
    plan.Dots(ThinPen(Red), NoBrush, {One5, Two5});
    plan.Dots(DotPen, NoBrush, {CircleEnd, CircleEnd5}, 2);
    plan.LabelBar(One5, -17, -6, 2);
    plan.LabelBar(Two5, -16, -5, 5);
    plan.Labels(16, Times, Regular, ParallelCircleNumbers);
}

// Back to Π4.
void BackToPi4() {
    plan.Line(LinkPen, One5, One4b);
    plan.Line(LinkPen, Two5, Two4b);
    plan.Dots(ThinPen(Red), NoBrush, {One5, Two5, One4b, Two4b});
    plan.LabelBar(One4b, 7, 19, 5);
    plan.LabelBar(Two4b, 7, 19, 5);
    plan.Labels(16, Times, Regular, BackToPi4Numbers);
}

// Back to the plan: 1' and 2' at their distances from X1.
void BackToPlan() {
    plan.Line(LinkPen, One4b, One);
    plan.Line(LinkPen, Two4b, Two);
    plan.Line(GivenPen, One, Two);
    plan.Dots(ThinPen(Red), NoBrush, {One, Two, One4b, Two4b});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Labels(16, Times, Regular, BackToPlanNumbers);
}

// The frontal view: the heights read on Π4.
void FrontView() {
    front.Line(GivenPen, One, Two);
    TwoViewLink(LinkPen, plan, front, One);
    TwoViewLink(LinkPen, plan, front, Two);
    front.Dots(ThinPen(Red), NoBrush, {One, Two});
    plan.Dots(ThinPen(Red), NoBrush, {One, Two});
    front.Dots(DotPen, NoBrush, {A});
    // 2'' lies just over the label "f'' = a''": its name stands above it.
    front.Labels(16, Times, Regular, FrontViewNumbers);
}

const StepRoutine Steps[] = {Given,       NewAxisX1,  ImagesOnPi4,    LineBOnPi4, ParabolaOnPi4, NewAxisX2,
                             ImagesOnPi5, LineBOnPi5, ParallelCircle, BackToPi4,  BackToPlan,    FrontView};

}  // namespace

void Illustration14_60() { RunStep(Steps); }

ProblemPoints points_under_conditions::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }

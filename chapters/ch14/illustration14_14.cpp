// Problem 14.14: the centre and the radius of the sphere inscribed in the
// pyramid SABC (base ABC in the horizontal plane, right angle at B, BS
// vertical, BC perpendicular to the frontal plane).  O is the common point
// of the bisector planes Γ (at BS, horizontally projecting: Γ' bisects the
// right angle at B'), Λ (at AC, seen true in a new frontal plane with X1
// perpendicular to A'C', the new view turned to stay on the sheet) and Σ
// (at BC, frontally projecting).  Design units: frontal view (X, Z),
// horizontal and new views (X, Y).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"


namespace sphere_inscribed_in_pyramid {
PointTable<PointCount> P;
}  // namespace sphere_inscribed_in_pyramid
using namespace sphere_inscribed_in_pyramid;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 290;

// The design units per unit of the construction.
constexpr double Unit = 2.3;
// The givens: the base's corners A, B (right of A) and C (behind B) on the
// ground, and the apex S above B (x, depth below GroundY, height above it);
// the edges AB, BC and BS in units.
constexpr double EdgeAB = 70, EdgeBC = 83, EdgeBS = 110;
constexpr Pt3 A0 = {60, GroundY + 35, GroundY};
constexpr Pt3 B0 = {EdgeAB * Unit + A0.x, A0.y, A0.z};
constexpr Pt3 C0 = {B0.x, EdgeBC* Unit + A0.y, GroundY};
constexpr Pt3 S0 = {B0.x, B0.y, A0.z - EdgeBS* Unit};
// The figure's choices: Γ drawn through the point GammaPast back along x
// and on along y from B' and GammaDrawn long; X1 from C' XFromC along x;
// the new view turned so that its axis lies at NewAxisAngle degrees; the
// new axis drawn NewAxisPast along x past AC's new view, the arms of the
// angle at it ArmLength long; Λ drawn LambdaPast along x beyond 2; Σ''
// drawn SigmaPast along x left of 1''.
constexpr double GammaPast = 30, GammaDrawn = 220, XFromC = 37, NewAxisAngle = 10;
constexpr double NewAxisPast = 60, ArmLength = 100, LambdaPast = 20, SigmaPast = 40;
// The axis X from AxisXLeft to AxisXPastB past B''; the arcs that mark the
// bisected angles: at B' (Γ), at the new AC (Λ) and at B'' (Σ); the strokes
// that mark B''2'' and B̄''2̄'' as the same share; R's leader from
// RLeaderFrom left of the face SBC, bent and ended at these offsets.
constexpr double AxisXLeft = 5, AxisXNameX = 10, AxisXPastB = 70;
constexpr double GammaArcRadius = 12, LambdaArcRadius = 14, SigmaArcRadius = 12;
constexpr double FrontTickDown = 28;
constexpr TickStroke FrontTick = {-8, 2, 8, -2}, NewTick = {-8, 0, 8, 0};
constexpr double RLeaderFrom = 20;
constexpr Pt RLeaderBend = {15, 50}, RLeaderEnd = {35, 50};
const TableLabel NameOfR[] = {{OOnFaceSBC, 20, 32, "R"}};

// ------------------------------------------------------------------ pages
constexpr Banded Body1 = Height15Scaled(21, 21.5, 21.5, 21.5, 20.5);

const TextLine Page1Heading[] = {{445, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {512, 20, "Найти центр и радиус сферы,"},
    {445, 40, "вписанной в заданную пирамиду."},
};
const PageDescription Page1 = {.height = Body1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(445, 65)};
MORLIN_PAGE("14.14", Page1);

// The formula O = Γ(BS) ∩ Λ(AC) ∩ Σ(BC) on a line of its own.
// clang-format off
const SetLine Page2Lines[] = {
    {455, 70, BlackText, {{RunFont::Body, 0, "Центр сферы — общая точка любых трёх"}}},
    {435, 90, BlackText, {{RunFont::Body, 0, "биссекторных плоскостей двугранных углов"}}},
    {435, 110, BlackText, {{RunFont::Body, 0, "пирамиды, например:"}}},
    {505, 135, BlackText, {{RunFont::Italic, 0, "O ="}, WithinBlanks(RunFont::Symbol, " G("),
                           {RunFont::Italic, 1, "BS", 1}, {RunFont::Symbol, 1, ") З L("},
                           {RunFont::Italic, 1, "AC", 1}, {RunFont::Symbol, 1, ") З S("},
                           {RunFont::Italic, 1, "BC", 1}, {RunFont::Symbol, 1, ")."}}},
};
// clang-format on
// The runs of pages 2 and 5 set their signs at 22 and their italic names
// at 21, those of pages 3 and 4 only their signs.
constexpr RunStyle SignItalicRuns = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page2 = ProblemPage(Page2Lines, {.runStyle = SignItalicRuns});
MORLIN_PAGE("14.14", Page2);

const TextLine Page3Number[] = {{440, 160, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {467, 159, BlackText, {{RunFont::Symbol, 0, "G"},
                           {RunFont::Body, 0.5, "' — горизонтальный след биссектор-", 1}}},
    {462, 180, BlackText, {{RunFont::Body, 0, "ной плоскости"}, WithinBlanks(RunFont::Symbol, " G", -1),
                           WithinBlanks(RunFont::Body, " =>  пл. (S, 1, B).")}},
};
// clang-format on
constexpr RunStyle SignRuns = {.sign = 22, .space = RunSpace::OneBlank};
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, SignRuns);
MORLIN_PAGE("14.14", Page3);

const TextLine Page4Number[] = {{440, 205, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {463, 205, BlackText, {{RunFont::Body, 0, "Переведём ребро AC в проецирующее"}}},
    {462, 225, BlackText, {{RunFont::Body, 0, "положение (новая ось X повёрнута,"}}},
    {461, 245, BlackText, {{RunFont::Body, 0, "чтобы остаться в поле чертежа); най-"}}},
    {462, 265, BlackText, {{RunFont::Body, 0, "дём след биссекторной плоскости и"}}},
    {462, 285, BlackText, {{RunFont::Body, 0, "прямую (1, 2) ="}, WithinBlanks(RunFont::Symbol, " G З L", -1),
                           {RunFont::Body, 1, ", на которой"}}},
    {462, 305, BlackText, {{RunFont::Body, 0, "лежит центр вписанной сферы."}}},
};
// clang-format on
const PageDescription Page4 = NumberedStepPage(Page4Number, Page4Lines, SignRuns);
MORLIN_PAGE("14.14", Page4);

const TextLine Page5Number[] = {{440, 330, "3)"}};
// clang-format off
const SetLine Page5Lines[] = {
    {462, 329, BlackText, {{RunFont::Symbol, 0, "S"},
                           WithinBlanks(RunFont::Body, " — биссекторная плоскость при BC;", 1)}},
    {500, 353, BlackText, {{RunFont::Italic, 0, "=>  O'' ="}, WithinBlanks(RunFont::Body, " (1'', 2'')"),
                           WithinBlanks(RunFont::Symbol, " З S", -1), {RunFont::Body, 0.5, "''"},
                           WithinBlanks(RunFont::Italic, " =>  O'")}},
};
// clang-format on
const PageDescription Page5 = NumberedStepPage(Page5Number, Page5Lines, SignItalicRuns);
MORLIN_PAGE("14.14", Page5);

// ---------------------------------------------------------------- drawing

const View plan(DesignUnits, P, Projection::Plan);  // the plan, and the new view on the sheet
const View front(DesignUnits, P, Projection::Front);

// A plane's letter in the Symbol face and its primes in Times italic.
void NameOfPlaneAt(Pt design, double dx, double dy, const char* letter, double primeDx, const char* primes) {
    plan.Labels(22, Symbol, Regular, {{design, dx, dy, letter}});
    plan.Labels(22, Times, Italic, {{design, primeDx, dy, primes}});
}

// R, the distance from O to the profile face SBC; the radius the new view
// is turned by, about B̄''.
double Radius() { return P[B].x - P[O].x; }
double TurnRadius() { return Distance(plan, BNew, C); }

// -------------------------------------------------------------- construction
// The given pyramid SABC (SB upright, the base in the horizontal plane);
// Γ, the bisector of the right angle at B', meets A'C' in 1; X1 ⊥ A'C'
// through C' and the new view, turned about B̄'' so that its axis lies at
// 10°, shows the face SAC as an edge: Λ̄'' bisects the angle at AC and
// meets B̄''S̄'' in 2̄'', and 2'' at the same fraction of B''S''; Σ'',
// bisecting the right angle at B'', meets 1''2'' in O''.
void Construct() {
    P[A] = A0;
    P[B] = B0;
    P[C] = C0;
    P[S] = S0;
    plan.Set(GammaDirection, P[B].x - GammaPast, P[B].y + GammaPast);
    const double planSlopeAC = plan.Slope(A, C);
    const double gammaSlope = plan.Slope(GammaDirection, B);
    plan.Set(One, Meet(plan.Stored(A), planSlopeAC, plan.Stored(B), 1 / gammaSlope));
    P[One].z = P[A].z;
    plan.Set(GammaEnd, PointAlong(plan.Stored(B), 1 / gammaSlope, GammaDrawn, SmallerX));
    plan.Set(BNew, Meet(plan.Stored(C), -1 / planSlopeAC, plan.Stored(B), planSlopeAC));
    plan.PointAtX(X1Start, C, -1 / planSlopeAC, P[C].x - XFromC);
    plan.Set(ACNew, PointOnEllipse(plan.Stored(BNew), TurnRadius(), TurnRadius(), NewAxisAngle));  // C turned about B̄''
    const double newAxisSlope = plan.Slope(BNew, ACNew);
    plan.Set(SNew, PointAlong(plan.Stored(BNew), -1 / newAxisSlope, P[B].z - P[S].z, LargerX));
    plan.PointAtX(NewAxisEnd, ACNew, newAxisSlope, P[ACNew].x + NewAxisPast);
    plan.Set(OnNewAxis, PointAlong(plan.Stored(ACNew), newAxisSlope, ArmLength, LargerX));
    const double newSlopeSA = plan.Slope(SNew, ACNew);
    plan.Set(OnFaceSA, PointAlong(plan.Stored(ACNew), newSlopeSA, ArmLength, LargerX));
    plan.Midpoint(OnBisector, OnNewAxis, OnFaceSA);
    const double newSlopeLambda = plan.Slope(OnBisector, ACNew);
    plan.Set(TwoNew, Meet(plan.Stored(BNew), -1 / newAxisSlope, plan.Stored(ACNew), newSlopeLambda));
    plan.PointAtX(LambdaEnd, ACNew, newSlopeLambda, P[TwoNew].x - LambdaPast);
    P[Two] = PointAt(P[B], P[S], (P[TwoNew].y - P[BNew].y) / (P[SNew].y - P[BNew].y));  // the same share of BS
    plan.Midpoint(TickTwo, BNew, TwoNew);
    P[TickOnBS] = Pt3{P[B].x, P[B].y, P[B].z - FrontTickDown};
    const double frontSlopeOneTwo = front.Slope(Two, One);
    front.Set(O, Meet(front.Stored(B), 1, front.Stored(One), frontSlopeOneTwo));
    P[O].y = PointAtX(plan.Stored(B), gammaSlope, P[O].x).y;  // O' on Γ'
    front.PointAtX(SigmaEnd, B, 1, P[One].x - SigmaPast);     // Σ'' at 45°
    P[OOnFaceSBC] = Pt3{P[B].x, P[O].y, P[O].z};
}

// ------------------------------------------------------------------ steps
// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -19, -20, "A''"}},     {&plan, {A, -22, -10, "A'"}},
                                  {&front, {B, 8, -20, "B'' = C''"}}, {&plan, {B, 8, -12, "B' = S'"}},
                                  {&front, {S, -6, -23, "S''"}},      {&plan, {C, 8, -10, "C'"}}};
const LabelInView BisectorGammaNames[] = {{&plan, {One, -20, -6, "1'"}}};
const LabelInView PointOneFrontNames[] = {{&front, {One, -15, -18, "1''"}}};
const LabelInView NewViewNames[] = {{&plan, {SNew, -12, -22, "S''"}},
                                    {&plan, {BNew, -8, 10, "B''"}},
                                    {&plan, {ACNew, 6, -22, "A'' = C'' ="}}};
const LabelInView NewViewIndices[] = {{&plan, {ACNew, 86, -21, "1''"}}};
const LabelInView BisectorLambdaNames[] = {{&plan, {TwoNew, 8, -11, "2''"}}};
const LabelInView LineOneTwoNames[] = {{&front, {Two, 8, -10, "2''"}}};
const LabelInView CentreFrontNames[] = {{&front, {O, -6, -23, "O''"}}};
const LabelInView CentrePlanNames[] = {{&plan, {O, -4, 4, "O'"}}};

void Given() {
    Construct();
    SetCaption("    14.14    Вписанная  в  пирамиду  сфера");
    front.Path(EdgePen, {A, B, S, A});
    plan.Path(EdgePen, {A, B, C, A});
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B, S});
    plan.Dots({A, B, C});
    SelectTextColour(BlackText);
    // The names in turn, front and plan, as the views alternate.
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_14Page1();
}

void AxisX() {
    front.Line(ThinPen(Black), front.Stored(A), Pt{AxisXLeft, P[A].z});
    front.Line(ThinPen(Black), front.Stored(B), Pt{P[B].x + AxisXPastB, P[A].z});
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    front.Labels(20, Times, Regular, {{Pt{AxisXNameX, P[A].z + 3}, 0, 0, "X"}});
    Text14_14Page2();
}

// Γ': the bisector of the right angle at B', meeting A'C' in 1'.
void BisectorGamma() {
    plan.Line(EdgePen, B, GammaEnd);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {B});
    plan.Dot(One, Red);
    plan.Arc(ThinPen(Black), plan.Stored(B), GammaArcRadius, 0, UprightSlope, SecondToFirst);
    NameOfPlaneAt(plan.Stored(GammaEnd), -25, -10, "G", -13, "'");
    LabelsInViews(16, Times, Regular, BisectorGammaNames);
    Text14_14Page3();
}

void PointOneFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, One);
    front.Line(EdgePen, S, One);
    front.Dots(ThinPen(Red), NoBrush, {One});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S});
    LabelsInViews(16, Times, Regular, PointOneFrontNames);
}

// X1 perpendicular to A'C' through C'.
void NewAxisX1() {
    plan.Line(ThinPen(DarkGreen), B, BNew);
    Select(ColorBrush(Black));
    plan.Line(ThinPen(Black), X1Start, BNew);
    const double planSlopeAC = plan.Slope(A, C);
    plan.RightAngleSign(SignOnRoots{plan.Stored(C), planSlopeAC, -1 / planSlopeAC, 13, {SmallerX, SmallerX, SmallerX}},
                        2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B});
    plan.TurnedLabel(20, Times, Regular, 40.0, plan.Stored(X1Start), -17, -18, "X");
    plan.TurnedLabel(14, Times, Regular, 40.0, plan.Stored(X1Start), 0, -19, "1");
    Text14_14Page4();
}

// The new view, turned about B̄'' so that its axis lies at 10 degrees.
void NewView() {
    Select(ThinPen(DarkGreen));
    plan.Arc(plan.Stored(BNew), TurnRadius(), TurnRadius(), plan.Stored(C), plan.Stored(ACNew), BoxCut::AtDesignSums);
    plan.Path(EdgePen, {BNew, ACNew, SNew, BNew});
    plan.Line(ThinPen(Black), ACNew, NewAxisEnd);
    plan.LabelBar(SNew, -12, 6, -22);
    plan.LabelBar(BNew, -7, 11, 10);
    plan.LabelBar(ACNew, 6, 25, -22);
    plan.LabelBar(ACNew, 46, 65, -22);
    plan.LabelBar(ACNew, 86, 98, -21);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {BNew, C, ACNew, SNew});
    plan.TurnedLabel(20, Times, Regular, -10.0, plan.Stored(NewAxisEnd), -17, -5, "X");
    plan.TurnedLabel(14, Times, Regular, -10.0, plan.Stored(NewAxisEnd), -5, 7, "1");
    LabelsInViews(20, Times, Italic, NewViewNames);
    LabelsInViews(16, Times, Regular, NewViewIndices);
}

// Λ̄'': the bisector of the dihedral angle at AC, meeting B̄''S̄'' in 2̄''.
void BisectorLambda() {
    plan.Line(EdgePen, ACNew, LambdaEnd);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {ACNew});
    plan.Dot(TwoNew, Red);
    plan.LabelBar(LambdaEnd, -25, -5, 3);
    plan.LabelBar(TwoNew, 8, 22, -11);
    plan.Arc(ThinPen(Black), plan.Stored(ACNew), LambdaArcRadius, plan.Slope(SNew, ACNew), plan.Slope(BNew, ACNew),
             SecondToSecond);
    NameOfPlaneAt(plan.Stored(LambdaEnd), -25, 3, "L", -14, "''");
    LabelsInViews(16, Times, Regular, BisectorLambdaNames);
}

// 2'' at the same fraction of B''S''; the line 1''2'' = Γ ∩ Λ.
void LineOneTwo() {
    front.Line(EdgePen, One, Two);
    front.Dots(ThinPen(Red), NoBrush, {Two, One});
    Select(AuxPen);
    front.Tick(TickOnBS, FrontTick);
    plan.Tick(TickTwo, NewTick);
    LabelsInViews(16, Times, Regular, LineOneTwoNames);
}

// Σ'' bisects the right angle at B''; O'' where it meets 1''2''.
void CentreFront() {
    front.Line(EdgePen, B, SigmaEnd);
    front.Dots(ThinPen(Red), NoBrush, {O});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Arc(ThinPen(Black), front.Stored(B), SigmaArcRadius, UprightSlope, 0, SecondToSecond);
    NameOfPlaneAt(front.Stored(SigmaEnd), -25, 3, "S", -14, "''");
    LabelsInViews(19, Times, Italic, CentreFrontNames);
    Text14_14Page5();
}

void CentrePlan() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, O);
    plan.Dot(O, Red);
    front.Dot(O, Red);
    LabelsInViews(19, Times, Italic, CentrePlanNames);
}

// R: the distance from O to the profile face SBC.
void InscribedSphere() {
    plan.Line(ThinPen(Red), O, OOnFaceSBC);
    plan.Path(ThinPen(Black), plan.Stored(OOnFaceSBC), {{-RLeaderFrom, 0}, RLeaderBend, RLeaderEnd});
    front.Circle(RadiusPen, front.Stored(O), Radius());
    plan.Circle(RadiusPen, plan.Stored(O), Radius());
    plan.Labels(19, Times, Italic, NameOfR);
}

const StepRoutine Steps[] = {Given,          AxisX,      BisectorGamma, PointOneFront, NewAxisX1,      NewView,
                             BisectorLambda, LineOneTwo, CentreFront,   CentrePlan,    InscribedSphere};

}  // namespace

sphere_inscribed_in_pyramid::Findings sphere_inscribed_in_pyramid::Found() { return {Radius()}; }

void Text14_14Page1() { PrintPage(Page1); }

void Text14_14Page2() { PrintPage(Page2); }

void Text14_14Page3() { PrintPage(Page3); }

void Text14_14Page4() { PrintPage(Page4); }

void Text14_14Page5() { PrintPage(Page5); }

void Illustration14_14() { RunStep(Steps); }

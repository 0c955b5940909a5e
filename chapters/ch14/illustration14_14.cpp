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

#include <cmath>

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
// ground, and the apex S above B (x, depth below GroundY, height above it).
constexpr Pt3 A0 = {60, GroundY + 35, GroundY};
constexpr Pt3 B0 = {70 * Unit + A0.x, A0.y, A0.z};
constexpr Pt3 C0 = {B0.x, 83 * Unit + A0.y, GroundY};
constexpr Pt3 S0 = {B0.x, 0, A0.z - 110 * Unit};
// The figure's choices: Γ drawn through the point GammaPast back along x
// and on along y from B' and GammaDrawn long; X1 from C' XFromC along x;
// the new view turned so that its axis lies at NewAxisAngle degrees; the
// new axis drawn NewAxisPast along x past AC's new view, the arms of the
// angle at it ArmLength long; Λ drawn LambdaPast along x beyond 2; Σ''
// drawn SigmaPast along x left of 1''.
constexpr double GammaPast = 30, GammaDrawn = 220, XFromC = 37, NewAxisAngle = 10;
constexpr double NewAxisPast = 60, ArmLength = 100, LambdaPast = 20, SigmaPast = 40;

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

const View h(DesignUnits, P, Projection::Plan);   // horizontal and new views
const View f(DesignUnits, P, Projection::Front);  // frontal view

// A plane's letter in the Symbol face and its primes in Times italic.
void NameOfPlaneAt(Pt design, double dx, double dy, const char* letter, double primeDx, const char* primes) {
    h.Labels(22, Symbol, Regular, {{design, dx, dy, letter}});
    h.Labels(22, Times, Italic, {{design, primeDx, dy, primes}});
}

// R, the distance from O to the profile face SBC.
double Radius() { return P[B].x - P[O].x; }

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
    h.Set(GammaDirection, P[B].x - GammaPast, P[B].y + GammaPast);
    const double planSlopeAC = h.Slope(A, C);
    const double gammaPlan = (P[GammaDirection].y - P[B].y) / (P[B].x - P[GammaDirection].x);
    h.Set(One, Meet(h.Stored(A), planSlopeAC, h.Stored(B), -1 / gammaPlan));
    P[One].z = P[A].z;
    h.Set(GammaEnd, PointAlong(h.Stored(B), -1 / gammaPlan, GammaDrawn, SmallerX));
    h.Set(BNew, Meet(h.Stored(C), -1 / planSlopeAC, h.Stored(B), planSlopeAC));
    h.Set(X1Start, P[C].x - XFromC, P[C].y + XFromC / planSlopeAC);
    const double turnRadius = std::hypot(P[BNew].x - P[C].x, P[BNew].y - P[C].y);
    h.Set(ACNew, P[BNew].x + turnRadius * std::cos(Radians(NewAxisAngle)),
          P[BNew].y + turnRadius * std::sin(Radians(NewAxisAngle)));
    const double newAxisSlope = h.Slope(BNew, ACNew);
    h.Set(SNew, PointAlong(h.Stored(BNew), -1 / newAxisSlope, P[B].z - P[S].z, LargerX));
    h.Set(NewAxisEnd, P[ACNew].x + NewAxisPast, P[ACNew].y + NewAxisPast * newAxisSlope);
    h.Set(OnNewAxis, PointAlong(h.Stored(ACNew), newAxisSlope, ArmLength, LargerX));
    const double newSlopeSA = h.Slope(SNew, ACNew);
    h.Set(OnFaceSA, PointAlong(h.Stored(ACNew), newSlopeSA, ArmLength, LargerX));
    h.Midpoint(OnBisector, OnNewAxis, OnFaceSA);
    const double newSlopeLambda = h.Slope(OnBisector, ACNew);
    h.Set(TwoNew, Meet(h.Stored(BNew), -1 / newAxisSlope, h.Stored(ACNew), newSlopeLambda));
    P[LambdaEnd].x = P[TwoNew].x - LambdaPast;
    P[LambdaEnd].y = LineYAt(P[ACNew].x, P[ACNew].y, newSlopeLambda, P[LambdaEnd].x);
    P[Two].x = P[B].x;
    P[Two].z = P[B].z - (P[B].z - P[S].z) * (P[TwoNew].y - P[BNew].y) / (P[SNew].y - P[BNew].y);
    h.Midpoint(TickTwo, BNew, TwoNew);
    const double frontSlopeOneTwo = f.Slope(Two, One);
    f.Set(O, Meet(f.Stored(B), 1, f.Stored(One), frontSlopeOneTwo));
    P[O].y = P[B].y - (P[O].x - P[B].x) * gammaPlan;
    f.Set(SigmaEnd, P[One].x - SigmaPast, (P[One].x - SigmaPast - P[B].x) + P[B].z);
}

// ------------------------------------------------------------------ steps
// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&f, {A, -19, -20, "A''"}},     {&h, {A, -22, -10, "A'"}},
                                  {&f, {B, 8, -20, "B'' = C''"}}, {&h, {B, 8, -12, "B' = S'"}},
                                  {&f, {S, -6, -23, "S''"}},      {&h, {C, 8, -10, "C'"}}};
const LabelInView BisectorGammaNames[] = {{&h, {One, -20, -6, "1'"}}};
const LabelInView PointOneFrontNames[] = {{&f, {One, -15, -18, "1''"}}};
const LabelInView NewViewNames[] = {{&h, {SNew, -12, -22, "S''"}},
                                    {&h, {BNew, -8, 10, "B''"}},
                                    {&h, {ACNew, 6, -22, "A'' = C'' ="}}};
const LabelInView NewViewIndices[] = {{&h, {ACNew, 86, -21, "1''"}}};
const LabelInView BisectorLambdaNames[] = {{&h, {TwoNew, 8, -11, "2''"}}};
const LabelInView LineOneTwoNames[] = {{&f, {Two, 8, -10, "2''"}}};
const LabelInView CentreFrontNames[] = {{&f, {O, -6, -23, "O''"}}};
const LabelInView CentrePlanNames[] = {{&h, {O, -4, 4, "O'"}}};

void Given() {
    Construct();
    SetCaption("    14.14    Вписанная  в  пирамиду  сфера");
    f.Path(ThickPen(DarkBlue), {A, B, S, A});
    h.Path(ThickPen(DarkBlue), {A, B, C, A});
    f.Dots(ThinPen(DarkBlue), NoBrush, {A, B, S});
    h.Dots({A, B, C});
    SelectTextColour(BlackText);
    // The names in turn, front and plan, as the views alternate.
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_14Page1();
}

void AxisX() {
    f.Line(ThinPen(Black), f.Stored(A), Pt{5, P[A].z});
    f.Line(ThinPen(Black), f.Stored(B), Pt{P[B].x + 70, P[A].z});
    f.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    f.Labels(20, Times, Regular, {{Pt{10, P[A].z + 3}, 0, 0, "X"}});
    Text14_14Page2();
}

// Γ': the bisector of the right angle at B', meeting A'C' in 1'.
void BisectorGamma() {
    h.Line(ThickPen(DarkBlue), B, GammaEnd);
    h.Dots(ThinPen(DarkBlue), NoBrush, {B});
    h.Dot(One, Red);
    Select(ThinPen(Black));
    h.Arc(h.Stored(B), 12, 0, UprightSlope, SecondToFirst);
    NameOfPlaneAt(h.Stored(GammaEnd), -25, -10, "G", -13, "'");
    LabelsInViews(16, Times, Regular, BisectorGammaNames);
    Text14_14Page3();
}

void PointOneFront() {
    TwoViewLink(ThinPen(DarkGreen), h, f, One);
    f.Line(ThickPen(DarkBlue), S, One);
    f.Dots(ThinPen(Red), NoBrush, {One});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {S});
    LabelsInViews(16, Times, Regular, PointOneFrontNames);
}

// X1 perpendicular to A'C' through C'.
void NewAxisX1() {
    h.Line(ThinPen(DarkGreen), B, BNew);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(ThinPen(Black), X1Start, BNew);
    const double planSlopeAC = h.Slope(A, C);
    h.RightAngleSign(SignOnRoots{h.Stored(C), planSlopeAC, -1 / planSlopeAC, 13, {SmallerX, SmallerX, SmallerX}}, 2);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B});
    h.TurnedLabel(20, Times, Regular, 40.0, h.Stored(X1Start), -17, -18, "X");
    h.TurnedLabel(14, Times, Regular, 40.0, h.Stored(X1Start), 0, -19, "1");
    Text14_14Page4();
}

// The new view, turned about B̄'' so that its axis lies at 10 degrees.
void NewView() {
    Select(ThinPen(DarkGreen));
    h.Arc(h.Stored(BNew), std::hypot(P[BNew].x - P[C].x, P[BNew].y - P[C].y),
          std::hypot(P[BNew].x - P[C].x, P[BNew].y - P[C].y), h.Stored(C), h.Stored(ACNew), BoxCut::AtDesignSums);
    h.Path(ThickPen(DarkBlue), {BNew, ACNew, SNew, BNew});
    h.Line(ThinPen(Black), ACNew, NewAxisEnd);
    h.LabelBar(SNew, -12, 6, -22);
    h.LabelBar(BNew, -7, 11, 10);
    h.LabelBar(ACNew, 6, 25, -22);
    h.LabelBar(ACNew, 46, 65, -22);
    h.LabelBar(ACNew, 86, 98, -21);
    h.Dots(ThinPen(DarkBlue), NoBrush, {BNew, C, ACNew, SNew});
    h.TurnedLabel(20, Times, Regular, -10.0, h.Stored(NewAxisEnd), -17, -5, "X");
    h.TurnedLabel(14, Times, Regular, -10.0, h.Stored(NewAxisEnd), -5, 7, "1");
    LabelsInViews(20, Times, Italic, NewViewNames);
    LabelsInViews(16, Times, Regular, NewViewIndices);
}

// Λ̄'': the bisector of the dihedral angle at AC, meeting B̄''S̄'' in 2̄''.
void BisectorLambda() {
    h.Line(ThickPen(DarkBlue), ACNew, LambdaEnd);
    h.Dots(ThinPen(DarkBlue), NoBrush, {ACNew});
    h.Dot(TwoNew, Red);
    h.LabelBar(LambdaEnd, -25, -5, 3);
    h.LabelBar(TwoNew, 8, 22, -11);
    Select(ThinPen(Black));
    h.Arc(h.Stored(ACNew), 14, h.Slope(SNew, ACNew), h.Slope(BNew, ACNew), SecondToSecond);
    NameOfPlaneAt(h.Stored(LambdaEnd), -25, 3, "L", -14, "''");
    LabelsInViews(16, Times, Regular, BisectorLambdaNames);
}

// 2'' at the same fraction of B''S''; the line 1''2'' = Γ ∩ Λ.
void LineOneTwo() {
    f.Line(ThickPen(DarkBlue), One, Two);
    f.Dots(ThinPen(Red), NoBrush, {Two, One});
    f.Line(ThickPen(Teal), Pt{P[B].x - 8, P[B].z - 26}, Pt{P[B].x + 8, P[B].z - 30});
    h.Line(ThickPen(Teal), Pt{P[TickTwo].x - 8, P[TickTwo].y}, Pt{P[TickTwo].x + 8, P[TickTwo].y});
    LabelsInViews(16, Times, Regular, LineOneTwoNames);
}

// Σ'' bisects the right angle at B''; O'' where it meets 1''2''.
void CentreFront() {
    f.Line(ThickPen(DarkBlue), B, SigmaEnd);
    f.Dots(ThinPen(Red), NoBrush, {O});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Select(ThinPen(Black));
    f.Arc(f.Stored(B), 12, UprightSlope, 0, SecondToSecond);
    NameOfPlaneAt(f.Stored(SigmaEnd), -25, 3, "S", -14, "''");
    LabelsInViews(19, Times, Italic, CentreFrontNames);
    Text14_14Page5();
}

void CentrePlan() {
    TwoViewLink(ThinPen(DarkGreen), f, h, O);
    h.Dot(O, Red);
    f.Dots({O});
    LabelsInViews(19, Times, Italic, CentrePlanNames);
}

// R: the distance from O to the profile face SBC.
void InscribedSphere() {
    h.Line(ThinPen(Red), h.Stored(O), Pt{P[B].x, P[O].y});
    h.Path(ThinPen(Black), {Pt{P[B].x - 20, P[O].y}, Pt{P[B].x + 15, P[O].y + 50}, Pt{P[B].x + 35, P[O].y + 50}});
    Select(ThickPen(Red));
    f.Circle(f.Stored(O), Radius());
    h.Circle(h.Stored(O), Radius());
    h.Labels(19, Times, Italic, {{Pt{P[B].x + 20, P[O].y + 32}, 0, 0, "R"}});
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

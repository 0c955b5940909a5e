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

#include <cmath>

namespace pyramid14_14 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace pyramid14_14
using namespace pyramid14_14;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 290;

double TurnRadius;        // B̄''C', about which the new view is turned
double R;                 // R, the distance from O to the profile face SBC
double PlanSlopeAC;       // A'C' (X1 is perpendicular to it)
double GammaPlan;         // Γ', the bisector of the right angle at B'
double NewAxisSlope;      // X1 turned, and the new view's A''C''
double NewSlopeSA;        // S̄''Ā''
double NewSlopeLambda;    // Λ̄''
double FrontSlopeOneTwo;  // 1''2''

constexpr int StepCount = 11;

// ------------------------------------------------------------------ pages
constexpr Banded Body1 = SteppedHeight(21, 21.5, 21.5, 21.5, 20.5);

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
    {455, 455, 70, BlackText, {{RunFont::Body, 0, "Центр сферы — общая точка любых трёх"}}},
    {435, 435, 90, BlackText, {{RunFont::Body, 0, "биссекторных плоскостей двугранных углов"}}},
    {435, 435, 110, BlackText, {{RunFont::Body, 0, "пирамиды, например:"}}},
    {505, 505, 135, BlackText, {{RunFont::Italic, 0, "O ="}, WithinBlanks(RunFont::SymbolOn, " G("),
                                {RunFont::Italic, 1, "BS", 1}, {RunFont::SymbolOn, 1, ") З L("},
                                {RunFont::Italic, 1, "AC", 1}, {RunFont::SymbolOn, 1, ") З S("},
                                {RunFont::Italic, 1, "BC", 1}, {RunFont::SymbolOn, 1, ")."}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Page2Runs,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.14", Page2);

const TextLine Page3Number[] = {{440, 160, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {467, 467, 159, BlackText, {{RunFont::SymbolOn, 0, "G"},
                                {RunFont::Body, 0.5, "' — горизонтальный след биссектор-", 1}}},
    {462, 462, 180, BlackText, {{RunFont::Body, 0, "ной плоскости"}, WithinBlanks(RunFont::SymbolOn, " G", -1),
                                WithinBlanks(RunFont::Body, " =>  пл. (S, 1, B).")}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page3Runs,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.14", Page3);

const TextLine Page4Number[] = {{440, 205, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {463, 463, 205, BlackText, {{RunFont::Body, 0, "Переведём ребро AC в проецирующее"}}},
    {462, 462, 225, BlackText, {{RunFont::Body, 0, "положение (новая ось X повёрнута,"}}},
    {461, 461, 245, BlackText, {{RunFont::Body, 0, "чтобы остаться в поле чертежа); най-"}}},
    {462, 462, 265, BlackText, {{RunFont::Body, 0, "дём след биссекторной плоскости и"}}},
    {462, 462, 285, BlackText, {{RunFont::Body, 0, "прямую (1, 2) ="}, WithinBlanks(RunFont::SymbolOn, " G З L", -1),
                                {RunFont::Body, 0.5, ", на которой"}}},
    {462, 462, 305, BlackText, {{RunFont::Body, 0, "лежит центр вписанной сферы."}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page4Runs,
                               .setLines = Page4Lines};
MORLIN_PAGE("14.14", Page4);

const TextLine Page5Number[] = {{440, 330, "3)"}};
// clang-format off
const SetLine Page5Lines[] = {
    {462, 462, 329, BlackText, {{RunFont::SymbolOn, 0, "S"},
                                WithinBlanks(RunFont::Body, " — биссекторная плоскость при BC;", 1)}},
    {500, 500, 353, BlackText, {{RunFont::Italic, 0, "=>  O'' ="}, WithinBlanks(RunFont::Body, " (1'', 2'')"),
                                WithinBlanks(RunFont::SymbolOn, " З S", -1), {RunFont::Body, 0.5, "''"},
                                WithinBlanks(RunFont::Italic, " =>  O'")}},
};
// clang-format on
constexpr RunFonts Page5Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page5Runs,
                               .setLines = Page5Lines};
MORLIN_PAGE("14.14", Page5);

// ---------------------------------------------------------------- drawing

const Drawing h(DesignUnits, X, Y);  // horizontal and new views
const Drawing f(DesignUnits, X, Z);  // frontal view

// A plane's letter in the Symbol face and its primes in Times italic.
void NameOfPlaneAt(Pt design, double dx, double dy, const char* letter, double primeDx, const char* primes) {
    h.Labels(22, Symbol, Regular, {{design, dx, dy, letter}});
    Labels(22, Italic, {LabelNear(h.At(design), primeDx, dy, primes)});
}
// A label turned by the escapement (tenths of a degree).
void Turned(int escapement, int height, Pt design, double dx, double dy, const char* text) {
    TurnedLabel(height, Times, Regular, escapement, h.At(design), dx, dy, text);
}

void Given() {
    SetCaption("    14.14    Вписанная  в  пирамиду  сфера");
    const double s = 2.3;  // design units per unit of the construction
    X[A] = 60;
    Z[A] = GroundY;
    Y[A] = GroundY + 35;
    X[B] = 70 * s + X[A];
    Z[B] = Z[A];
    Y[B] = Y[A];
    X[C] = X[B];
    X[S] = X[C];
    Z[S] = Z[A] - 110 * s;
    Y[C] = 83 * s + Y[A];
    Select(ThickPen(DarkBlue));
    f.Path({A, B, S, A});
    h.Path({A, B, C, A});
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), h.At(A), f.At(B), h.At(B), f.At(S), h.At(C)});
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {LabelNear(f.At(A), -19, -20, "A''"), LabelNear(h.At(A), -22, -10, "A'"),
            LabelNear(f.At(B), 8, -20, "B'' = C''"), LabelNear(h.At(B), 8, -12, "B' = S'"),
            LabelNear(f.At(S), -6, -23, "S''"), LabelNear(h.At(C), 8, -10, "C'")});
    Text14_14Page1();
}

void AxisX() {
    Select(ThinPen(Black));
    Line(f.At(A), f.At(Pt{5, Z[A]}));
    Line(f.At(B), f.At(Pt{X[B] + 70, Z[A]}));
    Dots(ThinPen(DarkBlue), NoBrush, {f.At(A), f.At(B)});
    Labels(20, Regular, {LabelNear(f.At(Pt{10, Z[A] + 3}), 0, 0, "X")});
    Text14_14Page2();
}

// Γ': the bisector of the right angle at B', meeting A'C' in 1'.
void BisectorGamma() {
    h.Set(GammaDirection, X[B] - 30, Y[B] + 30);
    PlanSlopeAC = h.Slope(A, C);
    GammaPlan = (Y[GammaDirection] - Y[B]) / (X[B] - X[GammaDirection]);
    h.Set(One, Meet(h.Stored(A), PlanSlopeAC, h.Stored(B), -1 / GammaPlan));
    Z[One] = Z[A];
    h.Set(GammaEnd, PointAlong(h.Stored(B), -1 / GammaPlan, 220, SmallerX));
    h.Line(ThickPen(DarkBlue), B, GammaEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(B)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(One)});
    Select(ThinPen(Black));
    h.CircleArc(h.Stored(B), 12, 0, UprightSlope, SecondToFirst);
    NameOfPlaneAt(h.Stored(GammaEnd), -25, -10, "G", -13, "'");
    Labels(16, Regular, {LabelNear(h.At(One), -20, -6, "1'")});
    Text14_14Page3();
}

void PointOneFront() {
    Line(ThinPen(DarkGreen), h.At(One), f.At(One));
    f.Line(ThickPen(DarkBlue), S, One);
    Dots(ThinPen(Red), NoBrush, {f.At(One)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(S)});
    Labels(16, Regular, {LabelNear(f.At(One), -15, -18, "1''")});
}

// X1 perpendicular to A'C' through C'.
void NewAxisX1() {
    h.Set(BNew, Meet(h.Stored(C), -1 / PlanSlopeAC, h.Stored(B), PlanSlopeAC));
    h.Set(X1Start, X[C] - 37, Y[C] + 37 / PlanSlopeAC);
    Line(ThinPen(DarkGreen), h.At(B), h.At(BNew));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(X1Start, BNew);
    RightAngleSign(CornersOnRoots(h.At(C), PlanSlopeAC, -1 / PlanSlopeAC, 13, {SmallerX, SmallerX, SmallerX}),
                   h.Length(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(C), h.At(B)});
    Turned(400, 20, h.Stored(X1Start), -17, -18, "X");
    Turned(400, 14, h.Stored(X1Start), 0, -19, "1");
    Text14_14Page4();
}

// The new view, turned about B̄'' so that its axis lies at 10 degrees.
void NewView() {
    TurnRadius = std::hypot(X[BNew] - X[C], Y[BNew] - Y[C]);
    h.Set(ACNew, X[BNew] + TurnRadius * std::cos(Radians(10)), Y[BNew] + TurnRadius * std::sin(Radians(10)));
    NewAxisSlope = h.Slope(BNew, ACNew);
    h.Set(SNew, PointAlong(h.Stored(BNew), -1 / NewAxisSlope, Z[B] - Z[S], LargerX));
    h.Set(NewAxisEnd, X[ACNew] + 60, Y[ACNew] + 60 * NewAxisSlope);
    Select(ThinPen(DarkGreen));
    DrawArc(CurveBox::AboutDesign({X[BNew], Y[BNew]}, TurnRadius, TurnRadius), h.At(C), h.At(ACNew));
    h.Path(ThickPen(DarkBlue), {BNew, ACNew, SNew, BNew});
    h.Line(ThinPen(Black), ACNew, NewAxisEnd);
    LabelBar(h.At(SNew), -12, 6, -22);
    LabelBar(h.At(BNew), -7, 11, 10);
    LabelBar(h.At(ACNew), 6, 25, -22);
    LabelBar(h.At(ACNew), 46, 65, -22);
    LabelBar(h.At(ACNew), 86, 98, -21);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(BNew), h.At(C), h.At(ACNew), h.At(SNew)});
    Turned(-100, 20, h.Stored(NewAxisEnd), -17, -5, "X");
    Turned(-100, 14, h.Stored(NewAxisEnd), -5, 7, "1");
    Labels(20, Italic,
           {LabelNear(h.At(SNew), -12, -22, "S''"), LabelNear(h.At(BNew), -8, 10, "B''"),
            LabelNear(h.At(ACNew), 6, -22, "A'' = C'' =")});
    Labels(16, Regular, {LabelNear(h.At(ACNew), 86, -21, "1''")});
}

// Λ̄'': the bisector of the dihedral angle at AC, meeting B̄''S̄'' in 2̄''.
void BisectorLambda() {
    h.Set(OnNewAxis, PointAlong(h.Stored(ACNew), NewAxisSlope, 100, LargerX));
    NewSlopeSA = h.Slope(SNew, ACNew);
    h.Set(OnFaceSA, PointAlong(h.Stored(ACNew), NewSlopeSA, 100, LargerX));
    h.Set(OnBisector, (X[OnNewAxis] + X[OnFaceSA]) / 2, (Y[OnNewAxis] + Y[OnFaceSA]) / 2);
    NewSlopeLambda = h.Slope(OnBisector, ACNew);
    h.Set(TwoNew, Meet(h.Stored(BNew), -1 / NewAxisSlope, h.Stored(ACNew), NewSlopeLambda));
    X[LambdaEnd] = X[TwoNew] - 20;
    Y[LambdaEnd] = LineYAt(X[ACNew], Y[ACNew], NewSlopeLambda, X[LambdaEnd]);
    h.Line(ThickPen(DarkBlue), ACNew, LambdaEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(ACNew)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(TwoNew)});
    LabelBar(h.At(LambdaEnd), -25, -5, 3);
    LabelBar(h.At(TwoNew), 8, 22, -11);
    Select(ThinPen(Black));
    h.CircleArc(h.Stored(ACNew), 14, NewSlopeSA, NewAxisSlope, SecondToSecond);
    NameOfPlaneAt(h.Stored(LambdaEnd), -25, 3, "L", -14, "''");
    Labels(16, Regular, {LabelNear(h.At(TwoNew), 8, -11, "2''")});
}

// 2'' at the same fraction of B''S''; the line 1''2'' = Γ ∩ Λ.
void LineOneTwo() {
    X[Two] = X[B];
    Z[Two] = Z[B] - (Z[B] - Z[S]) * (Y[TwoNew] - Y[BNew]) / (Y[SNew] - Y[BNew]);
    h.Set(TickTwo, (X[BNew] + X[TwoNew]) / 2, (Y[BNew] + Y[TwoNew]) / 2);
    f.Line(ThickPen(DarkBlue), One, Two);
    Dots(ThinPen(Red), NoBrush, {f.At(Two), f.At(One)});
    Select(ThickPen(Teal));
    Line(f.At(Pt{X[B] - 8, Z[B] - 26}), f.At(Pt{X[B] + 8, Z[B] - 30}));
    Line(h.At(Pt{X[TickTwo] - 8, Y[TickTwo]}), h.At(Pt{X[TickTwo] + 8, Y[TickTwo]}));
    Labels(16, Regular, {LabelNear(f.At(Two), 8, -10, "2''")});
}

// Σ'' bisects the right angle at B''; O'' where it meets 1''2''.
void CentreFront() {
    FrontSlopeOneTwo = f.Slope(Two, One);
    f.Set(O, Meet(f.Stored(B), 1, f.Stored(One), FrontSlopeOneTwo));
    Y[O] = Y[B] - (X[O] - X[B]) * GammaPlan;
    f.Set(SigmaEnd, X[One] - 40, (X[One] - 40 - X[B]) + Z[B]);
    f.Line(ThickPen(DarkBlue), B, SigmaEnd);
    Dots(ThinPen(Red), NoBrush, {f.At(O)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B)});
    Select(ThinPen(Black));
    f.CircleArc(f.Stored(B), 12, UprightSlope, 0, SecondToSecond);
    NameOfPlaneAt(f.Stored(SigmaEnd), -25, 3, "S", -14, "''");
    Labels(19, Italic, {LabelNear(f.At(O), -6, -23, "O''")});
    Text14_14Page5();
}

void CentrePlan() {
    Line(ThinPen(DarkGreen), f.At(O), h.At(O));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O), f.At(O)});
    Labels(19, Italic, {LabelNear(h.At(O), -4, 4, "O'")});
}

// R: the distance from O to the profile face SBC.
void InscribedSphere() {
    R = X[B] - X[O];
    Line(ThinPen(Red), h.At(O), h.XOfYOf(B, O));
    Path(ThinPen(Black), {h.At(Pt{X[B] - 20, Y[O]}), h.At(Pt{X[B] + 15, Y[O] + 50}), h.At(Pt{X[B] + 35, Y[O] + 50})});
    Select(ThickPen(Red));
    f.EllipseOutline(f.Stored(O), R);
    h.EllipseOutline(h.Stored(O), R);
    Labels(19, Italic, {LabelNear(h.At(Pt{X[B] + 20, Y[O] + 32}), 0, 0, "R")});
}

const StepRoutine Steps[] = {Given,          AxisX,      BisectorGamma, PointOneFront, NewAxisX1,      NewView,
                             BisectorLambda, LineOneTwo, CentreFront,   CentrePlan,    InscribedSphere};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

pyramid14_14::Findings pyramid14_14::Found() { return {R}; }

void Text14_14Page1() { PrintPage(Page1); }

void Text14_14Page2() { PrintPage(Page2); }

void Text14_14Page3() { PrintPage(Page3); }

void Text14_14Page4() { PrintPage(Page4); }

void Text14_14Page5() { PrintPage(Page5); }

void Illustration14_14() { RunStep(Steps); }

// Illustration 14.25: the square ABCD with the side AB on the line b and
// the side AD in the plane Σ(h, f).  A = b ∩ Σ by the frontally projecting
// plane Γ through b; through A the plane Ω(h1, f1) ⊥ b cuts Σ along AL,
// which carries AD; |AB| and |AL| by right triangles give D, and C follows
// from BC ∥ AD, CD ∥ AB.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace square_on_line14_25 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace square_on_line14_25
using namespace square_on_line14_25;

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 217, LeftX = 90;

double TrueAB;           // |AB|, the hypotenuse of the right triangle on A'B'
double FrontSlopeB;      // b''
double PlanSlopeB;       // b'
double PlanSlope23;      // the line 2'3' (2' lies at the x of 2'')
double PlanSlopeAL;      // A'L'
double FrontSlopeAL;     // A''L''
double PlanSlopeTrueAL;  // the hypotenuse of the right triangle on A'L'
double BX;               // the x of B


constexpr double Unit = 1.55;
// The y of K', the horizontal projection of the common point K of h and f.
constexpr double KTop = 217 + 58 * Unit;

constexpr Pen OlivePen = ThickPen(Olive);  // 2'3'
constexpr Pen WhiteThick = ThickPen(White);

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

// clang-format off
const SetLine Page1Runs[] = {
    {455, 455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABCD"),
                               WithinBlanks(RunFont::Body, " со сто-", 0, BlackText)}},
    {461, 461, 30, BlackText, {{RunFont::Body, 0, "роной"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " на прямой"),
                               WithinBlanks(RunFont::Italic, " b", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " и стороной"),
                               WithinBlanks(RunFont::Italic, " AD", 0, GivenBlue)}},
    {461, 461, 50, BlackText, {{RunFont::Body, 0, "в плоскости"}, WithinBlanks(RunFont::Symbol, " S (", -2, GivenBlue),
                               {RunFont::Italic, 1, "h,  f", 0, GivenBlue}, {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 75),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.25", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {460, 460, 80, BlackText, {{RunFont::Body, 0, "1)  точка"}, WithinBlanks(RunFont::Italic, " A"),
                               WithinBlanks(RunFont::Body, " принадлежит как прямой"),
                               WithinBlanks(RunFont::Italic, " b,")}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "так и плоскости"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                                {RunFont::Italic, 1, "h,  f"}, {RunFont::Symbol, 1, "):", -2}}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "находим"}, WithinBlanks(RunFont::Italic, " A = b"),
                                WithinBlanks(RunFont::Symbol, " З S", -2), {RunFont::Body, 1, ",  используя  вспо-"}}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "могательную  фронтально  проецирую-"}}},
    {470, 470, 160, BlackText, {{RunFont::Body, 0, "щую  плоскость"}, WithinBlanks(RunFont::Symbol, " G Й", -2),
                                WithinBlanks(RunFont::Italic, " b")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.25", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 185, BlackText, {{RunFont::Body, 0, "2)  сторона"}, WithinBlanks(RunFont::Italic, " AD"),
                                WithinBlanks(RunFont::Body, " перпендикулярна"), WithinBlanks(RunFont::Italic, " AB"),
                                {RunFont::Body, 1, ":"}}},
    {470, 470, 205, BlackText, {{RunFont::Body, 0, "через  точку"}, WithinBlanks(RunFont::Italic, " A"),
                                WithinBlanks(RunFont::Body, " проводим  плоскость")}},
    {470, 470, 225, BlackText, {{RunFont::Symbol, 0, "W (", -2}, {RunFont::Italic, 1, "h"},
                                {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  f"},
                                {RunFont::Index, 1, "1", 10}, {RunFont::Symbol, 1, ") ^", -2},
                                WithinBlanks(RunFont::Italic, " b"),
                                WithinBlanks(RunFont::Body, " и находим линию  пе-")}},
    {470, 470, 245, BlackText, {{RunFont::Body, 0, "ресечения"}, WithinBlanks(RunFont::Italic, " AL ="),
                                WithinBlanks(RunFont::Symbol, " S З W", -2)}},
    {470, 470, 265, BlackText, {{RunFont::SymbolOn, 0, "-"}, WithinBlanks(RunFont::Body, " отрезок"),
                                WithinBlanks(RunFont::Italic, " AD"), WithinBlanks(RunFont::Body, " принадлежит"),
                                WithinBlanks(RunFont::Italic, " AL")}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.25", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 290, BlackText, {{RunFont::Body, 0, "3)  чтобы  найти  вершину  квадрата"},
                                WithinBlanks(RunFont::Italic, " D,")}},
    {470, 470, 310, BlackText, {{RunFont::Body, 0, "получим  длину"}, WithinBlanks(RunFont::Italic, " |AB|"),
                                WithinBlanks(RunFont::Body, " и  отложим  её")}},
    {470, 470, 330, BlackText, {{RunFont::Body, 0, "вдоль направления"}, WithinBlanks(RunFont::Italic, " AL")}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.25", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 460, 355, BlackText, {{RunFont::Body, 0, "4)  вершина"}, WithinBlanks(RunFont::Italic, " C"),
                                WithinBlanks(RunFont::Body, " определится из условия")}},
    {500, 500, 380, BlackText, {{RunFont::Italic, 0, "BC || AD,  CD || AB"}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page5Runs};
MORLIN_PAGE("14.25", Page5);

// Projections of table points that have no entry of their own.
Pt TwoPlan() { return h.XOfYOf(Two, A); }       // 2'
Pt ThreeFront() { return f.XOfYOf(Three, A); }  // 3''
Pt ThreePlan() { return h.At(Three); }          // 3'

// The given lines h'', f', f'', h', b'' (from B) and b' (from B at step 0,
// from A after it).
void GivenLinesFHB(int bFrom) {
    Select(GivenPen);
    Line(f.At(K), h.At(Pt{X[GivenEnd], AxisY}));
    Line(h.At(K), h.At(Pt{X[GivenEnd], KTop}));
    f.Line(K, SigmaEnd);
    h.Line(K, SigmaEnd);
    f.Line(bFrom, BEnd);
    h.Line(bFrom, BEnd);
}

void LabelsOfPlaneAndB(bool again) {
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{Pt{BX - 23, AxisY + 3}, 0, 0, "B''"}});
    h.Labels(20, Times, Italic, {{Pt{BX - (again ? 18 : 16), KTop + 3}, 0, 0, "B'"}});
    if (again) h.Labels(20, Times, Italic, {{Pt{X[SigmaEnd] - 128, Y[SigmaEnd] - 102}, 0, 0, "h'"}});
    else h.Labels(20, Times, Italic, {{Pt{X[SigmaEnd] - 133, Y[SigmaEnd] - 100}, 0, 0, "h'"}});
    f.Labels(20, Times, Italic, {{Pt{X[SigmaEnd] - 133, Z[SigmaEnd] + 70}, 0, 0, "f''"}});
    h.Labels(20, Times, Italic, {{Pt{X[BEnd] + 8, Y[BEnd] - 10}, 0, 0, "b'"}});
    f.Labels(20, Times, Italic, {{Pt{X[BEnd] + 8, Z[BEnd] - 10}, 0, 0, "b''"}});
    h.Labels(20, Times, Italic, {{Pt{X[GivenEnd] - 15, AxisY - 22}, 0, 0, "h''"}});
    h.Labels(20, Times, Italic, {{Pt{X[GivenEnd] - 15, KTop + 3}, 0, 0, "f'"}});
}

void BlueRingsK() { Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(K), h.At(K)}); }

void Given() {
    SetCaption("    14.25  Построить  квадрат");
    h.Set(K, LeftX, KTop);
    Z[K] = AxisY;
    BX = LeftX + 70 * Unit;
    h.Set(B, BX, KTop);
    Z[B] = AxisY;
    X[SigmaEnd] = LeftX + 120 * Unit;
    Z[SigmaEnd] = AxisY - 90 * Unit;
    Y[SigmaEnd] = KTop + 110 * Unit;
    FrontSlopeB = (Z[SigmaEnd] - AxisY) / (X[SigmaEnd] - LeftX);
    PlanSlopeB = (Y[SigmaEnd] - KTop) / (X[SigmaEnd] - LeftX);
    X[BEnd] = BX + 90 * Unit;
    Z[BEnd] = AxisY + (X[BEnd] - BX) * FrontSlopeB;
    Y[BEnd] = KTop + (X[BEnd] - BX) * PlanSlopeB;
    X[GivenEnd] = BX + 100 * Unit;
    GivenLinesFHB(B);
    BlueRingsK();
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B)});
    LabelsOfPlaneAndB(false);
    Text14_25Page1();
}

void ProjectingPlaneGamma() {
    X[One] = X[GivenEnd];
    Y[One] = KTop + (BX - LeftX) * PlanSlopeB;
    f.Line(GammaPen, B, BEnd);
    Line(h.At(Pt{LeftX, Y[One]}), h.XOfYOf(One, One));
    Line(ThickLinkPen, f.At(B), h.At(Pt{BX, Y[One]}));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(Pt{BX, Y[One]})});
    h.Labels(16, Times, Regular, {{Pt{BX - 9, Y[One] + 4}, 0, 0, "1'"}});
    Text14_25Page2();
}

void PlanOfA() {
    X[A] = BX + (Y[One] - KTop) / PlanSlopeB;
    Y[A] = Y[One];
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A)});
    h.Labels(20, Times, Italic, {{Pt{X[A] + 9, Y[A] - 22}, 0, 0, "A'"}});
}

void FrontOfA() {
    Z[A] = AxisY + (X[A] - BX) * FrontSlopeB;
    Line(ThickLinkPen, f.At(A), h.At(A));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A), f.At(A)});
    f.Labels(20, Times, Italic, {{Pt{X[A] + 9, Z[A] - 8}, 0, 0, "A''"}});
}

// AB in both views, red.
void SideAB() {
    h.Line(ThickPen(Red), B, A);
    f.Line(B, A);
}

void SideABAlone() {
    ClearScreen();
    GivenLinesFHB(A);
    SideAB();
    BlueRingsK();
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B), h.At(A), f.At(A)});
    LabelsOfPlaneAndB(true);
    h.Labels(20, Times, Italic, {{Pt{X[A] + 9, Y[A] - 22}, 0, 0, "A'"}});
    f.Labels(20, Times, Italic, {{Pt{X[A] + 9, Z[A] - 8}, 0, 0, "A''"}});
    Text14_25Page1();
    Text14_25Page2();
}

void PlaneOmega() {
    f.Meet(Two, K, FrontSlopeB, A, -1 / FrontSlopeB);  // 2''
    X[Three] = X[A] - BX + LeftX;
    f.Set(F1End, 2.2 * X[Two] - 1.2 * X[A], 2.2 * Z[Two] - 1.2 * Z[A]);
    X[H1FrontEnd] = X[Three] - 70;
    h.Meet(H1OnH, K, PlanSlopeB, A, -1 / PlanSlopeB);
    h.Set(H1End, 2.5 * X[H1OnH] - 1.5 * X[A], 2.5 * Y[H1OnH] - 1.5 * Y[A]);
    X[F1PlanStart] = X[Three];
    X[F1PlanEnd] = X[F1PlanStart] - 70;
    f.Line(GammaPen, A, F1End);
    Line(h.At(A), h.XOfYOf(F1PlanEnd, A));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A), f.At(A)});
    f.Labels(20, Times, Italic, {{Pt{X[F1End] - 25, Z[F1End] - 10}, 0, 0, "f''"}});
    f.Labels(16, Times, Regular, {{Pt{X[F1End] - 17, Z[F1End]}, 0, 0, "1"}});
    h.Labels(20, Times, Italic, {{Pt{X[F1PlanEnd] - 20, Y[A] - 10}, 0, 0, "f'"}});
    h.Labels(16, Times, Regular, {{Pt{X[F1PlanEnd] - 12, Y[A]}, 0, 0, "1"}});
    Text14_25Page3();
}

void H1Frontal() { Line(PurpleLevelPen, f.At(A), f.XOfYOf(H1FrontEnd, A)); }

void HorizontalH1() {
    H1Frontal();
    h.Line(A, H1End);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A), f.At(A)});
    h.Labels(20, Times, Italic, {{Pt{X[H1End] - 25, Y[H1End] - 10}, 0, 0, "h'"}});
    h.Labels(15, Times, Regular, {{Pt{X[H1End] - 15, Y[H1End]}, 0, 0, "1"}});
    f.Labels(20, Times, Italic, {{Pt{X[H1FrontEnd] - 25, Z[A] - 10}, 0, 0, "h''"}});
    f.Labels(15, Times, Regular, {{Pt{X[H1FrontEnd] - 15, Z[A]}, 0, 0, "1"}});
}

void PointsTwoThreeFront() {
    Y[Three] = Y[A] - (X[Three] - X[A]) / PlanSlopeB;
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Two), ThreeFront()});
    f.Labels(16, Times, Regular, {{Pt{X[Two] - 2, Z[Two] - 22}, 0, 0, "2''"}});
    f.Labels(16, Times, Regular, {{Pt{X[Three] - 9, Z[A] - 20}, 0, 0, "3''"}});
}

void PointsTwoThreePlan() {
    Line(ThickLinkPen, f.At(Two), TwoPlan());
    Line(ThreeFront(), ThreePlan());
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Two), ThreeFront(), TwoPlan(), ThreePlan()});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B)});
    h.Labels(16, Times, Regular, {{Pt{X[Two] - 13, Y[A] - 19}, 0, 0, "2'"}});
    h.Labels(16, Times, Regular, {{Pt{X[Three] + 8, Y[Three] - 5}, 0, 0, "3'"}});
}

void PointLPlan() {
    PlanSlope23 = (Y[Three] - Y[A]) / (X[Three] - X[Two]);
    h.Meet(L, K, PlanSlopeB, Three, PlanSlope23);  // L', on h'
    // L'' is taken on f'' at the x of L'.
    PointAtX(f, L, SigmaEnd, FrontSlopeB, X[L]);
    Line(OlivePen, TwoPlan(), ThreePlan());
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(L)});
    Dots(ThinPen(Red), ColorBrush(White), {TwoPlan(), ThreePlan()});
    h.Labels(20, Times, Italic, {{Pt{X[L] - 26, Y[L] - 9}, 0, 0, "L'"}});
}

void PointLFront() {
    Line(ThickLinkPen, h.At(L), f.At(L));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(L), h.At(L)});
    f.Labels(20, Times, Italic, {{Pt{X[L] - 9, Z[L] - 25}, 0, 0, "L''"}});
}

void LinesAlongAL() {
    h.Line(ThickPen(Red), A, ALPlanEnd);
    Line(f.At(A), f.XOfYOf(ALFrontEnd, ALFrontEnd));
}

void LineAL() {
    PlanSlopeAL = h.Slope(A, L);
    FrontSlopeAL = f.Slope(A, L);
    const Crossings aLFrontEndCrossings = PointsAlong({X[A], Z[A]}, FrontSlopeAL, 200);
    X[ALFrontEnd] = aLFrontEndCrossings.a.x;
    Z[ALFrontEnd] = aLFrontEndCrossings.a.y;
    h.Set(ALPlanEnd, PointAlong({X[A], Y[A]}, PlanSlopeAL, 200, SmallerX));
    LinesAlongAL();
    Text14_25Page4();
}

void HeightDifference() {
    Select(WhiteThick);
    Line(h.At(L), f.At(L));
    Line(f.At(Two), TwoPlan());
    Line(ThreeFront(), ThreePlan());
    // f'' and h', which the links crossed, and h1' and 2'3' over h'.
    f.Line(GivenPen, K, SigmaEnd);
    h.Line(K, SigmaEnd);
    h.Line(PurpleLevelPen, A, H1End);
    Line(OlivePen, TwoPlan(), ThreePlan());
    SideAB();
    LinesAlongAL();
    H1Frontal();
    Select(GivenPen);
    Line(f.At(K), h.At(Pt{X[GivenEnd], AxisY}));
    Line(h.At(K), h.At(Pt{X[GivenEnd], KTop}));
    Line(GammaPen, h.At(A), h.XOfYOf(F1PlanEnd, A));
    Line(LegPen, f.At(A), h.At(Pt{X[A], AxisY}));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(L), h.At(L), f.At(B), h.At(B), h.At(A), f.At(A)});
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Two), ThreeFront(), TwoPlan(), ThreePlan()});
    BlueRingsK();
    h.Labels(21, Times, Italic, {{Pt{X[A] + 10, AxisY - 55}, 0, 0, "z"}});
    h.Labels(21, Times, Italic, {{Pt{X[A] + 30, AxisY - 55}, 0, 0, "- z"}});
    h.Labels(15, Times, Italic, {{Pt{X[A] + 19, AxisY - 44}, 0, 0, "A"}});
    h.Labels(15, Times, Italic, {{Pt{X[A] + 49, AxisY - 44}, 0, 0, "B"}});
}

// The point at distance d from entry p of the horizontal view along k.
void PlanPointAlong(int into, int p, double d, double k, bool a) {
    const Crossings bothWays = PointsAlong({X[p], Y[p]}, k, d);
    h.Set(into, a ? bothWays.a : bothWays.b);
}

void TrueLengthAB() {
    PlanPointAlong(ABLegEnd, B, AxisY - Z[A], -1 / PlanSlopeB, false);
    h.Set(LegTickAB, (X[B] + X[ABLegEnd]) / 2, (Y[B] + Y[ABLegEnd]) / 2);
    Z[LegTickAB] = 0.7 * AxisY + 0.3 * Z[A];
    h.Set(ABLabelAnchor, (X[A] + X[ABLegEnd]) / 2, (Y[A] + Y[ABLegEnd]) / 2);
    PlanPointAlong(SignBOnLeg, B, 11, -1 / PlanSlopeB, false);
    PlanPointAlong(SignBOnAB, B, 15, PlanSlopeB, false);
    PlanPointAlong(SignBCorner, SignBOnLeg, 14, PlanSlopeB, false);
    h.Line(LegPen, B, ABLegEnd);
    h.Line(ThickPen(Red), A, ABLegEnd);
    Select(ThinPen(Black));
    Line(h.At(Pt{X[LegTickAB] - 7, Y[LegTickAB] - 2}), h.At(Pt{X[LegTickAB] + 7, Y[LegTickAB] + 2}));
    Line(f.At(Pt{X[A] - 7, Z[LegTickAB] - 3}), f.At(Pt{X[A] + 7, Z[LegTickAB] + 3}));
    h.Path({SignBOnLeg, SignBCorner, SignBOnAB});
    Path({h.At(ABLabelAnchor), h.At(Pt{X[ABLabelAnchor] + 40, Y[ABLabelAnchor] - 50}),
          h.At(Pt{X[ABLabelAnchor] + 85, Y[ABLabelAnchor] - 50})});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(B)});
    h.Labels(20, Times, Italic, {{Pt{X[ABLabelAnchor] + 45, Y[ABLabelAnchor] - 72}, 0, 0, "|AB|"}});
}

void DeltaOfAL() {
    PlanPointAlong(ALLegEnd, L, Z[A] - Z[L], -1 / PlanSlopeAL, true);
    PlanSlopeTrueAL = (Y[A] - Y[ALLegEnd]) / (X[A] - X[ALLegEnd]);
    PlanPointAlong(SignLOnLeg, L, 10, -1 / PlanSlopeAL, true);
    PlanPointAlong(SignLOnAL, L, 10, PlanSlopeAL, false);
    PlanPointAlong(SignLCorner, SignLOnLeg, 10, PlanSlopeAL, false);
    Line(LegPen, f.At(L), f.XOfYOf(L, A));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(L)});
    f.Labels(20, Symbol, Regular, {{Pt{X[L] + 6, Z[L] + 9}, 0, 0, "D"}});
}

void TrueLengthAL() {
    h.Set(LegTickAL, 0.4 * X[L] + 0.6 * X[ALLegEnd], 0.4 * Y[L] + 0.6 * Y[ALLegEnd]);
    Z[LegTickAL] = (Z[A] + Z[L]) / 2;
    h.Line(LegPen, L, ALLegEnd);
    h.Line(ThickPen(Red), A, ALLegEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(L)});
    Select(ThinPen(Black));
    Line(h.At(Pt{X[LegTickAL] - 4, Y[LegTickAL]}), h.At(Pt{X[LegTickAL] + 5, Y[LegTickAL]}));
    Line(h.At(Pt{X[LegTickAL] - 6, Y[LegTickAL] - 3}), h.At(Pt{X[LegTickAL] + 3, Y[LegTickAL] - 3}));
    Line(f.At(Pt{X[L] - 4, Z[LegTickAL] - 2}), f.At(Pt{X[L] + 4, Z[LegTickAL] + 2}));
    Line(f.At(Pt{X[L] - 4, Z[LegTickAL] - 6}), f.At(Pt{X[L] + 4, Z[LegTickAL] - 2}));
    h.Path({SignLOnLeg, SignLCorner, SignLOnAL});
}

void LengthABOnAL() {
    TrueAB = std::hypot(X[A] - X[ABLegEnd], Y[A] - Y[ABLegEnd]);
    PlanPointAlong(ABOnHypotenuse, A, TrueAB, PlanSlopeTrueAL, true);
    h.Line(ThickPen(Red), A, ABOnHypotenuse);
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDesign({X[A], Y[A]}, TrueAB, TrueAB), h.XOfYOf(ABLegEnd, ABLegEnd),
            h.XOfYOf(ABOnHypotenuse, ABOnHypotenuse));
}

void PointDPlan() {
    h.Meet(D, A, PlanSlopeAL, ABOnHypotenuse, -1 / PlanSlopeAL);  // D'
    PointAtX(f, D, A, FrontSlopeAL, X[D]);
    h.Line(LegPen, ABOnHypotenuse, D);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(D)});
    WhiteRect(BX - 25, AxisY + 3, BX - 3, AxisY + 23);
    WhiteRect(BX - 20, KTop + 3, BX + 2, KTop + 23);
    h.Labels(20, Times, Italic, {{Pt{X[D] + 1, Y[D] + 3}, 0, 0, "D'"}});
    h.Labels(20, Times, Italic, {{Pt{BX - 15, AxisY + 5}, 0, 0, "B''"}});
    h.Labels(20, Times, Italic, {{Pt{BX - 12, KTop + 8}, 0, 0, "B'"}});
}

void PointDFront() {
    Line(ThickLinkPen, h.At(D), f.At(D));
    Dots(ThinPen(Red), ColorBrush(White), {h.At(D), f.At(D)});
    f.Labels(20, Times, Italic, {{Pt{X[D] + 1, Z[D] - 22}, 0, 0, "D''"}});
}

void VertexC() {
    f.Meet(CFront, D, FrontSlopeB, B, FrontSlopeAL);  // C''
    h.Meet(CPlan, D, PlanSlopeB, B, PlanSlopeAL);     // C'
    f.Path(ThickPen(Red), {D, CFront, B});
    h.Path({D, CPlan, B});
    Dots(ThinPen(Red), ColorBrush(White), {f.At(CFront), h.At(CPlan), h.At(D), f.At(D)});
    h.Labels(20, Times, Italic, {{Pt{X[CPlan] - 22, Y[CPlan] - 12}, 0, 0, "C'"}});
    f.Labels(20, Times, Italic, {{Pt{X[CFront] - 25, Z[CFront] - 12}, 0, 0, "C''"}});
    Text14_25Page5();
}

// Step 20 draws nothing: one empty press before the end.
// clang-format off
const StepRoutine Steps[] = {Given,  ProjectingPlaneGamma,  PlanOfA,  FrontOfA,  SideABAlone,  PlaneOmega,  HorizontalH1,
                             PointsTwoThreeFront,  PointsTwoThreePlan,  PointLPlan,  PointLFront, LineAL, HeightDifference, TrueLengthAB,
                             DeltaOfAL, TrueLengthAL, LengthABOnAL, PointDPlan, PointDFront, VertexC, nullptr};
// clang-format on

}  // namespace

void Text14_25Page1() { PrintPage(Page1); }
void Text14_25Page2() { PrintPage(Page2); }
void Text14_25Page3() { PrintPage(Page3); }
void Text14_25Page4() { PrintPage(Page4); }
void Text14_25Page5() { PrintPage(Page5); }

void Illustration14_25() { RunStep(Steps); }

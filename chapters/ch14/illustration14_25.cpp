// Illustration 14.25: the square ABCD with the side AB on the line b and
// the side AD in the plane Σ(h, f).  A = b ∩ Σ by the frontally projecting
// plane Γ through b; through A the plane Ω(h1, f1) ⊥ b cuts Σ along AL,
// which carries AD; |AB| and |AL| by right triangles give D, and C follows
// from BC ∥ AD, CD ∥ AB.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double TrueAB;           // |AB|, the hypotenuse of the right triangle on A'B'
double FrontSlopeB;      // b''
double PlanSlopeB;       // b'
double PlanSlope23;      // the line 2'3' (2' lies at the x of 2'')
double PlanSlopeAL;      // A'L'
double FrontSlopeAL;     // A''L''
double PlanSlopeTrueAL;  // the hypotenuse of the right triangle on A'L'
double BX;               // the x of B

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr double Unit = 1.55;
// The y of K', the horizontal projection of the common point K of h and f.
constexpr double KTop = 217 + 58 * Unit;

constexpr Pen OlivePen = ThickPen(Olive);  // 2'3'
constexpr Pen WhiteThick = ThickPen(White);

// The far end of h' and f'' (through K), the end of b (through B), the x at
// which h'' and f' end; A; 2 and 3 (2' at the x of 2'' and the y of A', 3''
// at the x of 3' and the z of A''); the point of h' on h1' and the ends
// drawn of h1 and f1 (F1PlanStart keeps only 3's x); L and the ends drawn
// of AL; B and K; the right triangles on A'B' and A'L' (the legs' ends, the
// ticks on the legs, |AB| on the hypotenuse, the right-angle signs at B' and
// L'); D and C (C'' and C' in entries of their own).
// clang-format off
enum : int { SigmaEnd, BEnd, GivenEnd, A, Two, Three, H1OnH, F1PlanStart, L, ALFrontEnd, ALPlanEnd, B, K,
             F1End = 24, H1FrontEnd, H1End, F1PlanEnd, ABLegEnd = 50, ALLegEnd, ABOnHypotenuse, D, CFront, CPlan,
             LegTickAB = 60, ABLabelAnchor, SignBOnLeg, SignBOnAB, SignBCorner, SignLOnLeg = 70, SignLOnAL,
             SignLCorner };
// clang-format on
// The ty of GivenEnd keeps the plan y of 1' (step 1); the tick on the leg
// of the triangle on A'L' takes SignBCorner's entry (step 15).
enum : int { One = GivenEnd, LegTickAL = SignBCorner };

// clang-format off
const RunLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить квадрат", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, " со сто-", BlackText}}},
    {461, 30, BlackText, {{RunFont::Body, "роной"}, {RunFont::Italic, " AB", GivenBlue}, {RunFont::Body, " на прямой"},
                          {RunFont::Italic, " b", GivenBlue}, {RunFont::Body, " и стороной"},
                          {RunFont::Italic, " AD", GivenBlue}}},
    {461, 50, BlackText, {{RunFont::Body, "в плоскости"}, {RunFont::Symbol, " S (", GivenBlue},
                          {RunFont::Italic, "h,  f", GivenBlue}, {RunFont::Symbol, ") .", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {460, 80, BlackText, {{RunFont::Body, "1)  точка"}, {RunFont::Italic, " A"},
                          {RunFont::Body, " принадлежит как прямой"}, {RunFont::Italic, " b,"}}},
    {470, 100, BlackText, {{RunFont::Body, "так и плоскости"}, {RunFont::Symbol, " S ("}, {RunFont::Italic, "h,  f"},
                           {RunFont::Symbol, ") :"}}},
    {470, 120, BlackText, {{RunFont::Body, "находим"}, {RunFont::Italic, " A = b"}, {RunFont::Symbol, " З S"},
                           {RunFont::Body, ",  используя  вспо-"}}},
    {470, 140, BlackText, {{RunFont::Body, "могательную  фронтально  проецирую-"}}},
    {470, 160, BlackText, {{RunFont::Body, "щую  плоскость"}, {RunFont::Symbol, " G Й"}, {RunFont::Italic, " b"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 185, BlackText, {{RunFont::Body, "2)  сторона"}, {RunFont::Italic, " AD"},
                           {RunFont::Body, " перпендикулярна"}, {RunFont::Italic, " AB"}, {RunFont::Body, ":"}}},
    {470, 205, BlackText, {{RunFont::Body, "через  точку"}, {RunFont::Italic, " A"},
                           {RunFont::Body, " проводим  плоскость"}}},
    {470, 225, BlackText, {{RunFont::Symbol, "W ("}, {RunFont::Italic, "h"}, {RunFont::Index, "1"},
                           {RunFont::Italic, ",  f"}, {RunFont::Index, "1"}, {RunFont::Symbol, ") ^"},
                           {RunFont::Italic, " b"}, {RunFont::Body, " и находим линию  пе-"}}},
    {470, 245, BlackText, {{RunFont::Body, "ресечения"}, {RunFont::Italic, " AL ="}, {RunFont::Symbol, " S З W"}}},
    {470, 265, BlackText, {{RunFont::SymbolOn, "-"}, {RunFont::Body, " отрезок"}, {RunFont::Italic, " AD"},
                           {RunFont::Body, " принадлежит"}, {RunFont::Italic, " AL"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, "3)  чтобы  найти  вершину  квадрата"}, {RunFont::Italic, " D ,"}}},
    {470, 310, BlackText, {{RunFont::Body, "получим  длину"}, {RunFont::Italic, " | AB |"},
                           {RunFont::Body, " и  отложим  её"}}},
    {470, 330, BlackText, {{RunFont::Body, "вдоль направления"}, {RunFont::Italic, " AL"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {460, 355, BlackText, {{RunFont::Body, "4)  вершина"}, {RunFont::Italic, " C"},
                           {RunFont::Body, " определится из условия"}}},
    {500, 380, BlackText, {{RunFont::Italic, "BC | | AD,  CD | | AB"}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page5);

// Projections of table points that have no entry of their own.
Pt TwoPlan() { return Dev(tx[Two], ty[A]); }       // 2'
Pt ThreeFront() { return Dev(tx[Three], tz[A]); }  // 3''
Pt ThreePlan() { return h.At(Three); }             // 3'

// The given lines h'', f', f'', h', b'' (from B) and b' (from B at step 0,
// from A after it).
void GivenLinesFHB(int bFrom) {
    Select(GivenPen);
    Line(f.At(K), Dev(tx[GivenEnd], OriginY));
    Line(h.At(K), Dev(tx[GivenEnd], KTop));
    f.Line(K, SigmaEnd);
    h.Line(K, SigmaEnd);
    f.Line(bFrom, BEnd);
    h.Line(bFrom, BEnd);
}

void LabelsOfPlaneAndB(bool again) {
    SelectTextColour(BlackText);
    Labels(20, Times, Italic, {{Sx(BX - 23), Sy(OriginY + 3), 0, 0, "B''"}});
    Labels(20, Times, Italic, {{Sx(BX - (again ? 18 : 16)), Sy(KTop + 3), 0, 0, "B'"}});
    if (again) Labels(20, Times, Italic, {{Sx(tx[SigmaEnd] - 128), Sy(ty[SigmaEnd] - 102), 0, 0, "h'"}});
    else Labels(20, Times, Italic, {{Sx(tx[SigmaEnd] - 133), Sy(ty[SigmaEnd] - 100), 0, 0, "h'"}});
    Labels(20, Times, Italic, {{Sx(tx[SigmaEnd] - 133), Sy(tz[SigmaEnd] + 70), 0, 0, "f ''"}});
    Labels(20, Times, Italic, {{Sx(tx[BEnd] + 8), Sy(ty[BEnd] - 10), 0, 0, "b'"}});
    Labels(20, Times, Italic, {{Sx(tx[BEnd] + 8), Sy(tz[BEnd] - 10), 0, 0, "b''"}});
    Labels(20, Times, Italic, {{Sx(tx[GivenEnd] - 15), Sy(OriginY - 22), 0, 0, "h''"}});
    Labels(20, Times, Italic, {{Sx(tx[GivenEnd] - 15), Sy(KTop + 3), 0, 0, "f '"}});
}

void BlueRingsK() { Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(K), h.At(K)}, FloatScaled{3}); }

void Given() {
    SetCaption("    14.25  Построить  квадрат");
    OriginX = 90;
    OriginY = 217;
    h.Set(K, OriginX, KTop);
    tz[K] = OriginY;
    BX = OriginX + 70 * Unit;
    h.Set(B, BX, KTop);
    tz[B] = OriginY;
    tx[SigmaEnd] = OriginX + 120 * Unit;
    tz[SigmaEnd] = OriginY - 90 * Unit;
    ty[SigmaEnd] = KTop + 110 * Unit;
    FrontSlopeB = (tz[SigmaEnd] - OriginY) / (tx[SigmaEnd] - OriginX);
    PlanSlopeB = (ty[SigmaEnd] - KTop) / (tx[SigmaEnd] - OriginX);
    tx[BEnd] = BX + 90 * Unit;
    tz[BEnd] = OriginY + (tx[BEnd] - BX) * FrontSlopeB;
    ty[BEnd] = KTop + (tx[BEnd] - BX) * PlanSlopeB;
    tx[GivenEnd] = BX + 100 * Unit;
    GivenLinesFHB(B);
    BlueRingsK();
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B)}, FloatScaled{3});
    LabelsOfPlaneAndB(false);
    Text14_25Page1();
}

void ProjectingPlaneGamma() {
    ty[One] = KTop + (BX - OriginX) * PlanSlopeB;
    f.Line(GammaPen, B, BEnd);
    Line(Dev(OriginX, ty[One]), Dev(tx[One], ty[One]));
    Line(ThickLinkPen, f.At(B), Dev(BX, ty[One]));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Dev(BX, ty[One])}, FloatScaled{3});
    Labels(16, Times, Regular, {{Sx(BX - 9), Sy(ty[One] + 4), 0, 0, "1'"}});
    Text14_25Page2();
}

void PlanOfA() {
    tx[A] = BX + (ty[GivenEnd] - KTop) / PlanSlopeB;
    ty[A] = ty[GivenEnd];
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[A] + 9), Sy(ty[A] - 22), 0, 0, "A'"}});
}

void FrontOfA() {
    tz[A] = OriginY + (tx[A] - BX) * FrontSlopeB;
    Line(ThickLinkPen, f.At(A), h.At(A));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A), f.At(A)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[A] + 9), Sy(tz[A] - 8), 0, 0, "A''"}});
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
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B), h.At(A), f.At(A)}, FloatScaled{3});
    LabelsOfPlaneAndB(true);
    Labels(20, Times, Italic, {{Sx(tx[A] + 9), Sy(ty[A] - 22), 0, 0, "A'"}});
    Labels(20, Times, Italic, {{Sx(tx[A] + 9), Sy(tz[A] - 8), 0, 0, "A''"}});
    Text14_25Page1();
    Text14_25Page2();
}

void PlaneOmega() {
    f.Meet(Two, K, FrontSlopeB, A, -1 / FrontSlopeB);  // 2''
    tx[Three] = tx[A] - BX + OriginX;
    f.Set(F1End, 2.2 * tx[Two] - 1.2 * tx[A], 2.2 * tz[Two] - 1.2 * tz[A]);
    tx[H1FrontEnd] = tx[Three] - 70;
    h.Meet(H1OnH, K, PlanSlopeB, A, -1 / PlanSlopeB);
    h.Set(H1End, 2.5 * tx[H1OnH] - 1.5 * tx[A], 2.5 * ty[H1OnH] - 1.5 * ty[A]);
    tx[F1PlanStart] = tx[Three];
    tx[F1PlanEnd] = tx[F1PlanStart] - 70;
    f.Line(GammaPen, A, F1End);
    Line(h.At(A), Dev(tx[F1PlanEnd], ty[A]));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A), f.At(A)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[F1End] - 25), Sy(tz[F1End] - 10), 0, 0, "f ''"}});
    Labels(16, Times, Regular, {{Sx(tx[F1End] - 17), Sy(tz[F1End]), 0, 0, "1"}});
    Labels(20, Times, Italic, {{Sx(tx[F1PlanEnd] - 20), Sy(ty[A] - 10), 0, 0, "f '"}});
    Labels(16, Times, Regular, {{Sx(tx[F1PlanEnd] - 12), Sy(ty[A]), 0, 0, "1"}});
    Text14_25Page3();
}

void H1Frontal() { Line(PurpleLevelPen, f.At(A), Dev(tx[H1FrontEnd], tz[A])); }

void HorizontalH1() {
    H1Frontal();
    h.Line(A, H1End);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A), f.At(A)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[H1End] - 25), Sy(ty[H1End] - 10), 0, 0, "h'"}});
    Labels(15, Times, Regular, {{Sx(tx[H1End] - 15), Sy(ty[H1End]), 0, 0, "1"}});
    Labels(20, Times, Italic, {{Sx(tx[H1FrontEnd] - 25), Sy(tz[A] - 10), 0, 0, "h''"}});
    Labels(15, Times, Regular, {{Sx(tx[H1FrontEnd] - 15), Sy(tz[A]), 0, 0, "1"}});
}

void PointsTwoThreeFront() {
    ty[Three] = ty[A] - (tx[Three] - tx[A]) / PlanSlopeB;
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Two), ThreeFront()}, FloatScaled{3});
    Labels(16, Times, Regular, {{Sx(tx[Two] - 2), Sy(tz[Two] - 22), 0, 0, "2''"}});
    Labels(16, Times, Regular, {{Sx(tx[Three] - 9), Sy(tz[A] - 20), 0, 0, "3''"}});
}

void PointsTwoThreePlan() {
    Line(ThickLinkPen, f.At(Two), TwoPlan());
    Line(ThreeFront(), ThreePlan());
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Two), ThreeFront(), TwoPlan(), ThreePlan()}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), h.At(B)}, FloatScaled{3});
    Labels(16, Times, Regular, {{Sx(tx[Two] - 13), Sy(ty[A] - 19), 0, 0, "2'"}});
    Labels(16, Times, Regular, {{Sx(tx[Three] + 8), Sy(ty[Three] - 5), 0, 0, "3'"}});
}

void PointLPlan() {
    PlanSlope23 = (ty[Three] - ty[A]) / (tx[Three] - tx[Two]);
    h.Meet(L, K, PlanSlopeB, Three, PlanSlope23);  // L', on h'
    // L'' is taken on f'' at the x of L'.
    PointAtX(f, L, SigmaEnd, FrontSlopeB, tx[L]);
    Line(OlivePen, TwoPlan(), ThreePlan());
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(L)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {TwoPlan(), ThreePlan()}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[L] - 26), Sy(ty[L] - 9), 0, 0, "L'"}});
}

void PointLFront() {
    Line(ThickLinkPen, h.At(L), f.At(L));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(L), h.At(L)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[L] - 9), Sy(tz[L] - 25), 0, 0, "L''"}});
}

void LinesAlongAL() {
    h.Line(ThickPen(Red), A, ALPlanEnd);
    Line(f.At(A), Dev(tx[ALFrontEnd], tz[ALFrontEnd]));
}

void LineAL() {
    PlanSlopeAL = h.Slope(A, L);
    FrontSlopeAL = f.Slope(A, L);
    const Crossings aLFrontEndCrossings = PointsAlong({tx[A], tz[A]}, FrontSlopeAL, 200);
    tx[ALFrontEnd] = aLFrontEndCrossings.a.x;
    tz[ALFrontEnd] = aLFrontEndCrossings.a.y;
    h.Set(ALPlanEnd, PointAlong({tx[A], ty[A]}, PlanSlopeAL, 200, SmallerX));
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
    Line(f.At(K), Dev(tx[GivenEnd], OriginY));
    Line(h.At(K), Dev(tx[GivenEnd], KTop));
    Line(GammaPen, h.At(A), Dev(tx[F1PlanEnd], ty[A]));
    Line(LegPen, f.At(A), Dev(tx[A], OriginY));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(L), h.At(L), f.At(B), h.At(B), h.At(A), f.At(A)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {f.At(Two), ThreeFront(), TwoPlan(), ThreePlan()}, FloatScaled{3});
    BlueRingsK();
    Labels(21, Times, Italic, {{Sx(tx[A] + 10), Sy(OriginY - 55), 0, 0, "z"}});
    Labels(21, Times, Italic, {{Sx(tx[A] + 30), Sy(OriginY - 55), 0, 0, "- z"}});
    Labels(15, Times, Italic, {{Sx(tx[A] + 19), Sy(OriginY - 44), 0, 0, "A"}});
    Labels(15, Times, Italic, {{Sx(tx[A] + 49), Sy(OriginY - 44), 0, 0, "B"}});
}

// The point at distance d from entry p of the horizontal view along k.
void PlanPointAlong(int into, int p, double d, double k, bool a) {
    const Crossings bothWays = PointsAlong({tx[p], ty[p]}, k, d);
    h.Set(into, a ? bothWays.a : bothWays.b);
}

void TrueLengthAB() {
    PlanPointAlong(ABLegEnd, B, OriginY - tz[A], -1 / PlanSlopeB, false);
    h.Set(LegTickAB, (tx[B] + tx[ABLegEnd]) / 2, (ty[B] + ty[ABLegEnd]) / 2);
    tz[LegTickAB] = 0.7 * OriginY + 0.3 * tz[A];
    h.Set(ABLabelAnchor, (tx[A] + tx[ABLegEnd]) / 2, (ty[A] + ty[ABLegEnd]) / 2);
    PlanPointAlong(SignBOnLeg, B, 11, -1 / PlanSlopeB, false);
    PlanPointAlong(SignBOnAB, B, 15, PlanSlopeB, false);
    PlanPointAlong(SignBCorner, SignBOnLeg, 14, PlanSlopeB, false);
    h.Line(LegPen, B, ABLegEnd);
    h.Line(ThickPen(Red), A, ABLegEnd);
    Select(ThinPen(Black));
    Line(Dev(tx[LegTickAB] - 7, ty[LegTickAB] - 2), Dev(tx[LegTickAB] + 7, ty[LegTickAB] + 2));
    Line(Dev(tx[A] - 7, tz[LegTickAB] - 3), Dev(tx[A] + 7, tz[LegTickAB] + 3));
    h.Path({SignBOnLeg, SignBCorner, SignBOnAB});
    Path({h.At(ABLabelAnchor), Dev(tx[ABLabelAnchor] + 40, ty[ABLabelAnchor] - 50),
          Dev(tx[ABLabelAnchor] + 85, ty[ABLabelAnchor] - 50)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(B)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[ABLabelAnchor] + 45), Sy(ty[ABLabelAnchor] - 72), 0, 0, "| AB |"}});
}

void DeltaOfAL() {
    PlanPointAlong(ALLegEnd, L, tz[A] - tz[L], -1 / PlanSlopeAL, true);
    PlanSlopeTrueAL = (ty[A] - ty[ALLegEnd]) / (tx[A] - tx[ALLegEnd]);
    PlanPointAlong(SignLOnLeg, L, 10, -1 / PlanSlopeAL, true);
    PlanPointAlong(SignLOnAL, L, 10, PlanSlopeAL, false);
    PlanPointAlong(SignLCorner, SignLOnLeg, 10, PlanSlopeAL, false);
    Line(LegPen, f.At(L), Dev(tx[L], tz[A]));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(L)}, FloatScaled{3});
    Labels(20, Symbol, Regular, {{Sx(tx[L] + 6), Sy(tz[L] + 9), 0, 0, "D"}});
}

void TrueLengthAL() {
    h.Set(LegTickAL, 0.4 * tx[L] + 0.6 * tx[ALLegEnd], 0.4 * ty[L] + 0.6 * ty[ALLegEnd]);
    tz[LegTickAL] = (tz[A] + tz[L]) / 2;
    h.Line(LegPen, L, ALLegEnd);
    h.Line(ThickPen(Red), A, ALLegEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(L)}, FloatScaled{3});
    Select(ThinPen(Black));
    Line(Dev(tx[LegTickAL] - 4, ty[LegTickAL]), Dev(tx[LegTickAL] + 5, ty[LegTickAL]));
    Line(Dev(tx[LegTickAL] - 6, ty[LegTickAL] - 3), Dev(tx[LegTickAL] + 3, ty[LegTickAL] - 3));
    Line(Dev(tx[L] - 4, tz[LegTickAL] - 2), Dev(tx[L] + 4, tz[LegTickAL] + 2));
    Line(Dev(tx[L] - 4, tz[LegTickAL] - 6), Dev(tx[L] + 4, tz[LegTickAL] - 2));
    h.Path({SignLOnLeg, SignLCorner, SignLOnAL});
}

void LengthABOnAL() {
    TrueAB = std::hypot(tx[A] - tx[ABLegEnd], ty[A] - ty[ABLegEnd]);
    PlanPointAlong(ABOnHypotenuse, A, TrueAB, PlanSlopeTrueAL, true);
    h.Line(ThickPen(Red), A, ABOnHypotenuse);
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDesign({tx[A], ty[A]}, TrueAB, TrueAB), Dev(tx[ABLegEnd], ty[ABLegEnd]),
            Dev(tx[ABOnHypotenuse], ty[ABOnHypotenuse]));
}

void PointDPlan() {
    h.Meet(D, A, PlanSlopeAL, ABOnHypotenuse, -1 / PlanSlopeAL);  // D'
    PointAtX(f, D, A, FrontSlopeAL, tx[D]);
    h.Line(LegPen, ABOnHypotenuse, D);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(D)}, FloatScaled{3});
    WhiteRect(BX - 25, OriginY + 3, BX - 3, OriginY + 23);
    WhiteRect(BX - 20, KTop + 3, BX + 2, KTop + 23);
    Labels(20, Times, Italic, {{Sx(tx[D] + 1), Sy(ty[D] + 3), 0, 0, "D'"}});
    Labels(20, Times, Italic, {{Sx(BX - 15), Sy(OriginY + 5), 0, 0, "B''"}});
    Labels(20, Times, Italic, {{Sx(BX - 12), Sy(KTop + 8), 0, 0, "B'"}});
}

void PointDFront() {
    Line(ThickLinkPen, h.At(D), f.At(D));
    Dots(ThinPen(Red), ColorBrush(White), {h.At(D), f.At(D)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[D] + 1), Sy(tz[D] - 22), 0, 0, "D''"}});
}

void VertexC() {
    f.Meet(CFront, D, FrontSlopeB, B, FrontSlopeAL);  // C''
    h.Meet(CPlan, D, PlanSlopeB, B, PlanSlopeAL);     // C'
    f.Path(ThickPen(Red), {D, CFront, B});
    h.Path({D, CPlan, B});
    Dots(ThinPen(Red), ColorBrush(White), {f.At(CFront), h.At(CPlan), h.At(D), f.At(D)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[CPlan] - 22), Sy(ty[CPlan] - 12), 0, 0, "C'"}});
    Labels(20, Times, Italic, {{Sx(tx[CFront] - 25), Sy(tz[CFront] - 12), 0, 0, "C''"}});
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

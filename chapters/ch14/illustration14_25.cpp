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

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span3To50;
double FrontB;         // b''
double PlanB;          // b'
double PlanSlope3To5;   // the line 3'5' (over the x of 4)
double PlanSlope3To8;
double FrontSlope3To8;
double PlanSlope3To51;
double BX;             // the x of B

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr double Unit = 1.55;
// The y of K', the horizontal projection of the common point K of h and f.
constexpr double KTop = 217 + 58 * Unit;

constexpr Pen OlivePen = ThickPen(3);     // ThickPen 3: 2'3'
constexpr Pen WhiteThick = ThickPen(14);   // ThickPen 14

// Entries of the table besides the given points: B and K.
constexpr int B = 11, K = 12;

const RunLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить квадрат", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, " со сто-", BlackText}}},
    {461, 30, BlackText, {{RunFont::Body, "роной"}, {RunFont::Italic, " AB", GivenBlue}, {RunFont::Body, " на прямой"},
                          {RunFont::Italic, " b", GivenBlue}, {RunFont::Body, " и стороной"},
                          {RunFont::Italic, " AD", GivenBlue}}},
    {461, 50, BlackText, {{RunFont::Body, "в плоскости"}, {RunFont::Symbol, " S (", GivenBlue},
                          {RunFont::Italic, "h,  f", GivenBlue}, {RunFont::Symbol, ") .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page1);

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
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page2);

const RunLine Page3Runs[] = {
    {460, 185, BlackText, {{RunFont::Body, "2)  сторона"}, {RunFont::Italic, " AD"},
                           {RunFont::Body, " перпендикулярна"}, {RunFont::Italic, " AB"}, {RunFont::Symbol, ":"}}},
    {470, 205, BlackText, {{RunFont::Body, "через  точку"}, {RunFont::Italic, " A"},
                           {RunFont::Body, " проводим  плоскость"}}},
    {470, 225, BlackText, {{RunFont::Symbol, "W ("}, {RunFont::Italic, "h"}, {RunFont::Index, "1"},
                           {RunFont::Italic, ",  f"}, {RunFont::Index, "1"}, {RunFont::Symbol, ") ^"},
                           {RunFont::Italic, " b"}, {RunFont::Body, " и находим линию  пе-"}}},
    {470, 245, BlackText, {{RunFont::Body, "ресечения"}, {RunFont::Italic, " AL ="}, {RunFont::Symbol, " S З W"}}},
    {470, 265, BlackText, {{RunFont::SymbolOn, "-"}, {RunFont::Body, " отрезок"}, {RunFont::Italic, " AD"},
                           {RunFont::Body, " принадлежит"}, {RunFont::Italic, " AL"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page3);

const RunLine Page4Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, "3)  чтобы  найти  вершину  квадрата"}, {RunFont::Italic, " D ,"}}},
    {470, 310, BlackText, {{RunFont::Body, "получим  длину"}, {RunFont::Italic, " | AB |"},
                           {RunFont::Body, " и  отложим  её"}}},
    {470, 330, BlackText, {{RunFont::Body, "вдоль направления"}, {RunFont::Italic, " AL"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page4);

const RunLine Page5Runs[] = {
    {460, 355, BlackText, {{RunFont::Body, "4)  вершина"}, {RunFont::Italic, " C"},
                           {RunFont::Body, " определится из условия"}}},
    {500, 380, BlackText, {{RunFont::Italic, "BC | | AD,  CD | | AB"}}},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.25", Page5);

// Projections of table points that have no entry of their own.
Pt Two1() { return Dev(tx[4], ty[3]); }   // 2'
Pt Three2() { return Dev(tx[5], tz[3]); } // 3''
Pt Three1() { return h.At(5); }           // 3'

// The given lines h'', f', f'', h', b'' (from B) and b' (from B at step 0,
// from A after it).
void GivenLinesFHB(int bFrom) {
    Select(GivenPen);
    Line(f.At(K), Dev(tx[2], OriginY));
    Line(h.At(K), Dev(tx[2], KTop));
    f.Line(K, 0);
    h.Line(K, 0);
    f.Line(bFrom, 1);
    h.Line(bFrom, 1);
}

void LabelsOfPlaneAndB(bool again) {
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{Sx(BX - 23), Sy(OriginY + 3), 0, 0, "B''"}});
    Labels(20, 0, 3, {{Sx(BX - (again ? 18 : 16)), Sy(KTop + 3), 0, 0, "B'"}});
    if (again)
        Labels(20, 0, 3, {{Sx(tx[0] - 128), Sy(ty[0] - 102), 0, 0, "h'"}});
    else
        Labels(20, 0, 3, {{Sx(tx[0] - 133), Sy(ty[0] - 100), 0, 0, "h'"}});
    Labels(20, 0, 3, {{Sx(tx[0] - 133), Sy(tz[0] + 70), 0, 0, "f ''"}});
    Labels(20, 0, 3, {{Sx(tx[1] + 8), Sy(ty[1] - 10), 0, 0, "b'"}});
    Labels(20, 0, 3, {{Sx(tx[1] + 8), Sy(tz[1] - 10), 0, 0, "b''"}});
    Labels(20, 0, 3, {{Sx(tx[2] - 15), Sy(OriginY - 22), 0, 0, "h''"}});
    Labels(20, 0, 3, {{Sx(tx[2] - 15), Sy(KTop + 3), 0, 0, "f '"}});
}

void BlueRingsK() { Dots(ThinPen(4), ColorBrush(14), {f.At(K), h.At(K)}, FloatScaled{3}); }

void Step0() {
    SetCaption("    14.25  Построить  квадрат");
    OriginX = 90;
    OriginY = 217;
    h.Set(K, OriginX, KTop);
    tz[K] = OriginY;
    BX = OriginX + 70 * Unit;
    h.Set(B, BX, KTop);
    tz[B] = OriginY;
    tx[0] = OriginX + 120 * Unit;
    tz[0] = OriginY - 90 * Unit;
    ty[0] = KTop + 110 * Unit;
    FrontB = (tz[0] - OriginY) / (tx[0] - OriginX);
    PlanB = (ty[0] - KTop) / (tx[0] - OriginX);
    tx[1] = BX + 90 * Unit;
    tz[1] = OriginY + (tx[1] - BX) * FrontB;
    ty[1] = KTop + (tx[1] - BX) * PlanB;
    tx[2] = BX + 100 * Unit;
    GivenLinesFHB(B);
    BlueRingsK();
    Dots(ThinPen(9), ColorBrush(9), {f.At(B), h.At(B)}, FloatScaled{3});
    LabelsOfPlaneAndB(false);
    Text14_25Page1();
}

void Step1() {
    ty[2] = KTop + (BX - OriginX) * PlanB;
    f.Line(GammaPen, B, 1);
    Line(Dev(OriginX, ty[2]), Dev(tx[2], ty[2]));
    Line(ThickLinkPen, f.At(B), Dev(BX, ty[2]));
    Dots(ThinPen(9), ColorBrush(9), {f.At(B), h.At(B)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {Dev(BX, ty[2])}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(BX - 9), Sy(ty[2] + 4), 0, 0, "1'"}});
    Text14_25Page2();
}

void Step2() {
    tx[3] = BX + (ty[2] - KTop) / PlanB;
    ty[3] = ty[2];
    Dots(ThinPen(9), ColorBrush(9), {h.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[3] + 9), Sy(ty[3] - 22), 0, 0, "A'"}});
}

void Step3() {
    tz[3] = OriginY + (tx[3] - BX) * FrontB;
    Line(ThickLinkPen, f.At(3), h.At(3));
    Dots(ThinPen(9), ColorBrush(9), {h.At(3), f.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[3] + 9), Sy(tz[3] - 8), 0, 0, "A''"}});
}

// AB in both views, red.
void SideAB() {
    h.Line(ThickPen(9), B, 3);
    f.Line(B, 3);
}

void Step4() {
    ClearScreen();
    GivenLinesFHB(3);
    SideAB();
    BlueRingsK();
    Dots(ThinPen(9), ColorBrush(9), {f.At(B), h.At(B), h.At(3), f.At(3)}, FloatScaled{3});
    LabelsOfPlaneAndB(true);
    Labels(20, 0, 3, {{Sx(tx[3] + 9), Sy(ty[3] - 22), 0, 0, "A'"}});
    Labels(20, 0, 3, {{Sx(tx[3] + 9), Sy(tz[3] - 8), 0, 0, "A''"}});
    Text14_25Page1();
    Text14_25Page2();
}

void Step5() {
    f.Meet(4, K, FrontB, 3, -1 / FrontB);   // 2''
    tx[5] = tx[3] - BX + OriginX;
    f.Set(24, 2.2 * tx[4] - 1.2 * tx[3], 2.2 * tz[4] - 1.2 * tz[3]);
    tx[25] = tx[5] - 70;
    h.Meet(6, K, PlanB, 3, -1 / PlanB);
    h.Set(26, 2.5 * tx[6] - 1.5 * tx[3], 2.5 * ty[6] - 1.5 * ty[3]);
    tx[7] = tx[5];
    tx[27] = tx[7] - 70;
    f.Line(GammaPen, 3, 24);
    Line(h.At(3), Dev(tx[27], ty[3]));
    Dots(ThinPen(9), ColorBrush(9), {h.At(3), f.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[24] - 25), Sy(tz[24] - 10), 0, 0, "f ''"}});
    Labels(16, 0, 0, {{Sx(tx[24] - 17), Sy(tz[24]), 0, 0, "1"}});
    Labels(20, 0, 3, {{Sx(tx[27] - 20), Sy(ty[3] - 10), 0, 0, "f '"}});
    Labels(16, 0, 0, {{Sx(tx[27] - 12), Sy(ty[3]), 0, 0, "1"}});
    Text14_25Page3();
}

void H1Frontal() { Line(PurpleLevelPen, f.At(3), Dev(tx[25], tz[3])); }

void Step6() {
    H1Frontal();
    h.Line(3, 26);
    Dots(ThinPen(9), ColorBrush(9), {h.At(3), f.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[26] - 25), Sy(ty[26] - 10), 0, 0, "h'"}});
    Labels(15, 0, 0, {{Sx(tx[26] - 15), Sy(ty[26]), 0, 0, "1"}});
    Labels(20, 0, 3, {{Sx(tx[25] - 25), Sy(tz[3] - 10), 0, 0, "h''"}});
    Labels(15, 0, 0, {{Sx(tx[25] - 15), Sy(tz[3]), 0, 0, "1"}});
}

void Step7() {
    ty[5] = ty[3] - (tx[5] - tx[3]) / PlanB;
    Dots(ThinPen(9), ColorBrush(14), {f.At(4), Three2()}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(tx[4] - 2), Sy(tz[4] - 22), 0, 0, "2''"}});
    Labels(16, 0, 0, {{Sx(tx[5] - 9), Sy(tz[3] - 20), 0, 0, "3''"}});
}

void Step8() {
    Line(ThickLinkPen, f.At(4), Two1());
    Line(Three2(), Three1());
    Dots(ThinPen(9), ColorBrush(14), {f.At(4), Three2(), Two1(), Three1()}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {f.At(B), h.At(B)}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(tx[4] - 13), Sy(ty[3] - 19), 0, 0, "2'"}});
    Labels(16, 0, 0, {{Sx(tx[5] + 8), Sy(ty[5] - 5), 0, 0, "3'"}});
}

void Step9() {
    PlanSlope3To5 = (ty[5] - ty[3]) / (tx[5] - tx[4]);
    h.Meet(8, K, PlanB, 5, PlanSlope3To5);   // L', on h'
    // L'' is taken on f'' at the x of L'.
    tz[8] = tz[0] + (tx[8] - tx[0]) * FrontB;
    Line(OlivePen, Two1(), Three1());
    Dots(ThinPen(9), ColorBrush(9), {h.At(8)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {Two1(), Three1()}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[8] - 26), Sy(ty[8] - 9), 0, 0, "L'"}});
}

void Step10() {
    Line(ThickLinkPen, h.At(8), f.At(8));
    Dots(ThinPen(9), ColorBrush(9), {f.At(8), h.At(8)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[8] - 9), Sy(tz[8] - 25), 0, 0, "L''"}});
}

void LinesAlongAL() {
    h.Line(ThickPen(9), 3, 10);
    Line(f.At(3), Dev(tx[9], tz[9]));
}

void Step11() {
    PlanSlope3To8 = h.Slope(3, 8);
    FrontSlope3To8 = f.Slope(3, 8);
    const Crossings onCircle = IntersectLineCircle(tx[3], tz[3], 200, tx[3], tz[3], FrontSlope3To8);
    tx[9] = onCircle.a.x;
    tz[9] = onCircle.a.y;
    h.Set(10, IntersectLineCircle(tx[3], ty[3], 200, tx[3], ty[3], PlanSlope3To8).a);
    LinesAlongAL();
    Text14_25Page4();
}

void Step12() {
    Select(WhiteThick);
    Line(h.At(8), f.At(8));
    Line(f.At(4), Two1());
    Line(Three2(), Three1());
    // f'' and h', which the links crossed, and h1' and 2'3' over h'.
    f.Line(GivenPen, K, 0);
    h.Line(K, 0);
    h.Line(PurpleLevelPen, 3, 26);
    Line(OlivePen, Two1(), Three1());
    SideAB();
    LinesAlongAL();
    H1Frontal();
    Select(GivenPen);
    Line(f.At(K), Dev(tx[2], OriginY));
    Line(h.At(K), Dev(tx[2], KTop));
    Line(GammaPen, h.At(3), Dev(tx[27], ty[3]));
    Line(LegPen, f.At(3), Dev(tx[3], OriginY));
    Dots(ThinPen(9), ColorBrush(9), {f.At(8), h.At(8), f.At(B), h.At(B), h.At(3), f.At(3)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {f.At(4), Three2(), Two1(), Three1()}, FloatScaled{3});
    BlueRingsK();
    Labels(21, 0, 3, {{Sx(tx[3] + 10), Sy(OriginY - 55), 0, 0, "z"}});
    Labels(21, 0, 3, {{Sx(tx[3] + 30), Sy(OriginY - 55), 0, 0, "- z"}});
    Labels(15, 0, 3, {{Sx(tx[3] + 19), Sy(OriginY - 44), 0, 0, "A"}});
    Labels(15, 0, 3, {{Sx(tx[3] + 49), Sy(OriginY - 44), 0, 0, "B"}});
}

// The point at distance d from entry p of the horizontal view along k.
void PlanPointAlong(int into, int p, double d, double k, bool a) {
    const Crossings onCircle = IntersectLineCircle(tx[p], ty[p], d, tx[p], ty[p], k);
    h.Set(into, a ? onCircle.a : onCircle.b);
}

void Step13() {
    PlanPointAlong(50, B, OriginY - tz[3], -1 / PlanB, false);
    h.Set(60, (tx[B] + tx[50]) / 2, (ty[B] + ty[50]) / 2);
    tz[60] = 0.7 * OriginY + 0.3 * tz[3];
    h.Set(61, (tx[3] + tx[50]) / 2, (ty[3] + ty[50]) / 2);
    PlanPointAlong(62, B, 11, -1 / PlanB, false);
    PlanPointAlong(63, B, 15, PlanB, false);
    PlanPointAlong(64, 62, 14, PlanB, false);
    h.Line(LegPen, B, 50);
    h.Line(ThickPen(9), 3, 50);
    Select(ThinPen(0));
    Line(Dev(tx[60] - 7, ty[60] - 2), Dev(tx[60] + 7, ty[60] + 2));
    Line(Dev(tx[3] - 7, tz[60] - 3), Dev(tx[3] + 7, tz[60] + 3));
    h.Path({62, 64, 63});
    Path({h.At(61), Dev(tx[61] + 40, ty[61] - 50), Dev(tx[61] + 85, ty[61] - 50)});
    Dots(ThinPen(9), ColorBrush(9), {h.At(B)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[61] + 45), Sy(ty[61] - 72), 0, 0, "| AB |"}});
}

void Step14() {
    PlanPointAlong(51, 8, tz[3] - tz[8], -1 / PlanSlope3To8, true);
    PlanSlope3To51 = (ty[3] - ty[51]) / (tx[3] - tx[51]);
    PlanPointAlong(70, 8, 10, -1 / PlanSlope3To8, true);
    PlanPointAlong(71, 8, 10, PlanSlope3To8, false);
    PlanPointAlong(72, 70, 10, PlanSlope3To8, false);
    Line(LegPen, f.At(8), Dev(tx[8], tz[3]));
    Dots(ThinPen(9), ColorBrush(9), {f.At(8)}, FloatScaled{3});
    Labels(20, 1, 0, {{Sx(tx[8] + 6), Sy(tz[8] + 9), 0, 0, "D"}});
}

void Step15() {
    h.Set(64, 0.4 * tx[8] + 0.6 * tx[51], 0.4 * ty[8] + 0.6 * ty[51]);
    tz[64] = (tz[3] + tz[8]) / 2;
    h.Line(LegPen, 8, 51);
    h.Line(ThickPen(9), 3, 51);
    Dots(ThinPen(9), ColorBrush(9), {h.At(8)}, FloatScaled{3});
    Select(ThinPen(0));
    Line(Dev(tx[64] - 4, ty[64]), Dev(tx[64] + 5, ty[64]));
    Line(Dev(tx[64] - 6, ty[64] - 3), Dev(tx[64] + 3, ty[64] - 3));
    Line(Dev(tx[8] - 4, tz[64] - 2), Dev(tx[8] + 4, tz[64] + 2));
    Line(Dev(tx[8] - 4, tz[64] - 6), Dev(tx[8] + 4, tz[64] - 2));
    h.Path({70, 72, 71});
}

void Step16() {
    Span3To50 = std::hypot(tx[3] - tx[50], ty[3] - ty[50]);
    PlanPointAlong(52, 3, Span3To50, PlanSlope3To51, true);
    h.Line(ThickPen(9), 3, 52);
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDesign({tx[3], ty[3]}, Span3To50, Span3To50), Dev(tx[50], ty[50]), Dev(tx[52], ty[52]));
}

void Step17() {
    h.Meet(53, 3, PlanSlope3To8, 52, -1 / PlanSlope3To8);   // D'
    tz[53] = tz[3] + (tx[53] - tx[3]) * FrontSlope3To8;
    h.Line(LegPen, 52, 53);
    Dots(ThinPen(9), ColorBrush(9), {h.At(53)}, FloatScaled{3});
    WhiteRect(BX - 25, OriginY + 3, BX - 3, OriginY + 23);
    WhiteRect(BX - 20, KTop + 3, BX + 2, KTop + 23);
    Labels(20, 0, 3, {{Sx(tx[53] + 1), Sy(ty[53] + 3), 0, 0, "D'"}});
    Labels(20, 0, 3, {{Sx(BX - 15), Sy(OriginY + 5), 0, 0, "B''"}});
    Labels(20, 0, 3, {{Sx(BX - 12), Sy(KTop + 8), 0, 0, "B'"}});
}

void Step18() {
    Line(ThickLinkPen, h.At(53), f.At(53));
    Dots(ThinPen(9), ColorBrush(14), {h.At(53), f.At(53)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[53] + 1), Sy(tz[53] - 22), 0, 0, "D''"}});
}

void Step19() {
    f.Meet(54, 53, FrontB, B, FrontSlope3To8);   // C''
    h.Meet(55, 53, PlanB, B, PlanSlope3To8);   // C'
    f.Path(ThickPen(9), {53, 54, B});
    h.Path({53, 55, B});
    Dots(ThinPen(9), ColorBrush(14), {f.At(54), h.At(55), h.At(53), f.At(53)}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[55] - 22), Sy(ty[55] - 12), 0, 0, "C'"}});
    Labels(20, 0, 3, {{Sx(tx[54] - 25), Sy(tz[54] - 12), 0, 0, "C''"}});
    Text14_25Page5();
}

// Step 20 draws nothing: one empty press before the end.
const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                             Step14, Step15, Step16, Step17, Step18, Step19, nullptr};

}  // namespace

void Text14_25Page1() { PrintPage(Page1); }
void Text14_25Page2() { PrintPage(Page2); }
void Text14_25Page3() { PrintPage(Page3); }
void Text14_25Page4() { PrintPage(Page4); }
void Text14_25Page5() { PrintPage(Page5); }

void Illustration14_25() { RunStep(Steps); }

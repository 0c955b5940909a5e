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

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr double Unit = 1.55;
// The y of K', the horizontal projection of the common point K of h and f.
constexpr double KTop = 217 + 58 * Unit;

constexpr Pen GivenPen = ThickPen(4);     // ThickPen 4
constexpr Pen GammaPen = ThickPen(6);     // ThickPen 6: Γ and f1
constexpr Pen LinkPen = ThickPen(10);      // ThickPen 10
constexpr Pen LevelPen = ThickPen(5);     // ThickPen 5: h1
constexpr Pen OlivePen = ThickPen(3);     // ThickPen 3: 2'3'
constexpr Pen LegPen = ThickPen(2);       // ThickPen 2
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
Pt H1() { return Dev(WorkX6, ty[2]); }    // 1'
Pt Two2() { return f.At(4); }             // 2''
Pt Two1() { return Dev(tx[4], ty[3]); }   // 2'
Pt Three2() { return Dev(tx[5], tz[3]); } // 3''
Pt Three1() { return h.At(5); }           // 3'

// A label at a design place (its top-left corner).
void LabelAt(double h20, int style, double x, double y, const char* text) {
    Labels(h20, 0, style, {{Sx(x), Sy(y), 0, 0, text}});
}

// The given lines h'', f', f'', h', b'' (from B) and b' (from B at step 0,
// from A after it).
void GivenLines(int bFrom) {
    Select(GivenPen);
    Line(f.At(K), Dev(tx[2], OriginY));
    Line(h.At(K), Dev(tx[2], KTop));
    f.Line(K, 0);
    h.Line(K, 0);
    f.Line(bFrom, 1);
    h.Line(bFrom, 1);
}

void GivenLabels(bool again) {
    SelectTextColour(BlackText);
    LabelAt(20, 3, WorkX6 - 23, OriginY + 3, "B''");
    LabelAt(20, 3, WorkX6 - (again ? 18 : 16), KTop + 3, "B'");
    if (again)
        LabelAt(20, 3, tx[0] - 128, ty[0] - 102, "h'");
    else
        LabelAt(20, 3, tx[0] - 133, ty[0] - 100, "h'");
    LabelAt(20, 3, tx[0] - 133, tz[0] + 70, "f ''");
    LabelAt(20, 3, tx[1] + 8, ty[1] - 10, "b'");
    LabelAt(20, 3, tx[1] + 8, tz[1] - 10, "b''");
    LabelAt(20, 3, tx[2] - 15, OriginY - 22, "h''");
    LabelAt(20, 3, tx[2] - 15, KTop + 3, "f '");
}

void BlueRingsK() { Dots(ThinPen(4), ColorBrush(14), {f.At(K), h.At(K)}, FloatScaled{3}); }
void RedDots(std::initializer_list<Pt> points) { Dots(ThinPen(9), ColorBrush(9), points, FloatScaled{3}); }
void RedRings(std::initializer_list<Pt> points) { Dots(ThinPen(9), ColorBrush(14), points, FloatScaled{3}); }

void Step0() {
    SetCaption("    14.25  Построить  квадрат");
    Slope25 = Unit;
    OriginX = 90;
    OriginY = 217;
    h.Set(K, OriginX, KTop);
    tz[K] = OriginY;
    WorkX6 = OriginX + 70 * Unit;
    h.Set(B, WorkX6, KTop);
    tz[B] = OriginY;
    tx[0] = OriginX + 120 * Unit;
    tz[0] = OriginY - 90 * Unit;
    ty[0] = KTop + 110 * Unit;
    Slope2 = (tz[0] - OriginY) / (tx[0] - OriginX);
    Slope3 = (ty[0] - KTop) / (tx[0] - OriginX);
    tx[1] = WorkX6 + 90 * Unit;
    tz[1] = OriginY + (tx[1] - WorkX6) * Slope2;
    ty[1] = KTop + (tx[1] - WorkX6) * Slope3;
    tx[2] = WorkX6 + 100 * Unit;
    GivenLines(B);
    BlueRingsK();
    RedDots({f.At(B), h.At(B)});
    GivenLabels(false);
    Page14_25_1();
}

void Step1() {
    ty[2] = KTop + (WorkX6 - OriginX) * Slope3;
    f.Line(GammaPen, B, 1);
    Line(Dev(OriginX, ty[2]), Dev(tx[2], ty[2]));
    Line(LinkPen, f.At(B), H1());
    RedDots({f.At(B), h.At(B)});
    Dots(ThinPen(4), ColorBrush(14), {H1()}, FloatScaled{3});
    LabelAt(16, 0, WorkX6 - 9, ty[2] + 4, "1'");
    Page14_25_2();
}

void Step2() {
    tx[3] = WorkX6 + (ty[2] - KTop) / Slope3;
    ty[3] = ty[2];
    RedDots({h.At(3)});
    LabelAt(20, 3, tx[3] + 9, ty[3] - 22, "A'");
}

void Step3() {
    tz[3] = OriginY + (tx[3] - WorkX6) * Slope2;
    Line(LinkPen, f.At(3), h.At(3));
    RedDots({h.At(3), f.At(3)});
    LabelAt(20, 3, tx[3] + 9, tz[3] - 8, "A''");
}

// AB in both views, red.
void SideAB() {
    h.Line(ThickPen(9), B, 3);
    f.Line(B, 3);
}

void Step4() {
    ClearScreen();
    GivenLines(3);
    SideAB();
    BlueRingsK();
    RedDots({f.At(B), h.At(B), h.At(3), f.At(3)});
    GivenLabels(true);
    LabelAt(20, 3, tx[3] + 9, ty[3] - 22, "A'");
    LabelAt(20, 3, tx[3] + 9, tz[3] - 8, "A''");
    Page14_25_1();
    Page14_25_2();
}

void Step5() {
    f.Meet(4, K, Slope2, 3, -1 / Slope2);   // 2''
    tx[5] = tx[3] - WorkX6 + OriginX;
    f.Set(24, 2.2 * tx[4] - 1.2 * tx[3], 2.2 * tz[4] - 1.2 * tz[3]);
    tx[25] = tx[5] - 70;
    h.Meet(6, K, Slope3, 3, -1 / Slope3);
    h.Set(26, 2.5 * tx[6] - 1.5 * tx[3], 2.5 * ty[6] - 1.5 * ty[3]);
    tx[7] = tx[5];
    tx[27] = tx[7] - 70;
    f.Line(GammaPen, 3, 24);
    Line(h.At(3), Dev(tx[27], ty[3]));
    RedDots({h.At(3), f.At(3)});
    LabelAt(20, 3, tx[24] - 25, tz[24] - 10, "f ''");
    LabelAt(16, 0, tx[24] - 17, tz[24], "1");
    LabelAt(20, 3, tx[27] - 20, ty[3] - 10, "f '");
    LabelAt(16, 0, tx[27] - 12, ty[3], "1");
    Page14_25_3();
}

void H1Frontal() { Line(LevelPen, f.At(3), Dev(tx[25], tz[3])); }

void Step6() {
    H1Frontal();
    h.Line(3, 26);
    RedDots({h.At(3), f.At(3)});
    LabelAt(20, 3, tx[26] - 25, ty[26] - 10, "h'");
    LabelAt(15, 0, tx[26] - 15, ty[26], "1");
    LabelAt(20, 3, tx[25] - 25, tz[3] - 10, "h''");
    LabelAt(15, 0, tx[25] - 15, tz[3], "1");
}

void Step7() {
    ty[5] = ty[3] - (tx[5] - tx[3]) / Slope3;
    RedRings({Two2(), Three2()});
    LabelAt(16, 0, tx[4] - 2, tz[4] - 22, "2''");
    LabelAt(16, 0, tx[5] - 9, tz[3] - 20, "3''");
}

void Step8() {
    Line(LinkPen, Two2(), Two1());
    Line(Three2(), Three1());
    RedRings({Two2(), Three2(), Two1(), Three1()});
    RedDots({f.At(B), h.At(B)});
    LabelAt(16, 0, tx[4] - 13, ty[3] - 19, "2'");
    LabelAt(16, 0, tx[5] + 8, ty[5] - 5, "3'");
}

void Step9() {
    Slope4 = (ty[5] - ty[3]) / (tx[5] - tx[4]);
    h.Meet(8, K, Slope3, 5, Slope4);   // L', on h'
    // L'' is taken on f'' at the x of L'.
    tz[8] = tz[0] + (tx[8] - tx[0]) * Slope2;
    Line(OlivePen, Two1(), Three1());
    RedDots({h.At(8)});
    RedRings({Two1(), Three1()});
    LabelAt(20, 3, tx[8] - 26, ty[8] - 9, "L'");
}

void Step10() {
    Line(LinkPen, h.At(8), f.At(8));
    RedDots({f.At(8), h.At(8)});
    LabelAt(20, 3, tx[8] - 9, tz[8] - 25, "L''");
}

void LinesAlongAL() {
    h.Line(ThickPen(9), 3, 10);
    Line(f.At(3), Dev(tx[9], tz[9]));
}

void Step11() {
    Slope5 = h.Slope(3, 8);
    Slope6 = f.Slope(3, 8);
    IntersectLineCircle(tx[3], tz[3], 200, tx[3], tz[3], Slope6);
    tx[9] = IsectAX;
    tz[9] = IsectAY;
    IntersectLineCircle(tx[3], ty[3], 200, tx[3], ty[3], Slope5);
    h.TakeA(10);
    LinesAlongAL();
    Page14_25_4();
}

void Step12() {
    Select(WhiteThick);
    Line(h.At(8), f.At(8));
    Line(Two2(), Two1());
    Line(Three2(), Three1());
    // f'' and h', which the links crossed, and h1' and 2'3' over h'.
    f.Line(GivenPen, K, 0);
    h.Line(K, 0);
    h.Line(LevelPen, 3, 26);
    Line(OlivePen, Two1(), Three1());
    SideAB();
    LinesAlongAL();
    H1Frontal();
    Select(GivenPen);
    Line(f.At(K), Dev(tx[2], OriginY));
    Line(h.At(K), Dev(tx[2], KTop));
    Line(GammaPen, h.At(3), Dev(tx[27], ty[3]));
    Line(LegPen, f.At(3), Dev(tx[3], OriginY));
    RedDots({f.At(8), h.At(8), f.At(B), h.At(B), h.At(3), f.At(3)});
    RedRings({Two2(), Three2(), Two1(), Three1()});
    BlueRingsK();
    LabelAt(21, 3, tx[3] + 10, OriginY - 55, "z");
    LabelAt(21, 3, tx[3] + 30, OriginY - 55, "- z");
    LabelAt(15, 3, tx[3] + 19, OriginY - 44, "A");
    LabelAt(15, 3, tx[3] + 49, OriginY - 44, "B");
}

// The point at distance d from entry p of the horizontal view along k.
void Along(int into, int p, double d, double k, bool a) {
    IntersectLineCircle(tx[p], ty[p], d, tx[p], ty[p], k);
    a ? h.TakeA(into) : h.TakeB(into);
}

void Step13() {
    Along(50, B, OriginY - tz[3], -1 / Slope3, false);
    h.Set(60, (tx[B] + tx[50]) / 2, (ty[B] + ty[50]) / 2);
    tz[60] = 0.7 * OriginY + 0.3 * tz[3];
    h.Set(61, (tx[3] + tx[50]) / 2, (ty[3] + ty[50]) / 2);
    Along(62, B, 11, -1 / Slope3, false);
    Along(63, B, 15, Slope3, false);
    Along(64, 62, 14, Slope3, false);
    h.Line(LegPen, B, 50);
    h.Line(ThickPen(9), 3, 50);
    Select(ThinPen(0));
    Line(Dev(tx[60] - 7, ty[60] - 2), Dev(tx[60] + 7, ty[60] + 2));
    Line(Dev(tx[3] - 7, tz[60] - 3), Dev(tx[3] + 7, tz[60] + 3));
    h.Path({62, 64, 63});
    Path({h.At(61), Dev(tx[61] + 40, ty[61] - 50), Dev(tx[61] + 85, ty[61] - 50)});
    RedDots({h.At(B)});
    LabelAt(20, 3, tx[61] + 45, ty[61] - 72, "| AB |");
}

void Step14() {
    Along(51, 8, tz[3] - tz[8], -1 / Slope5, true);
    Slope7 = (ty[3] - ty[51]) / (tx[3] - tx[51]);
    Along(70, 8, 10, -1 / Slope5, true);
    Along(71, 8, 10, Slope5, false);
    Along(72, 70, 10, Slope5, false);
    Line(LegPen, f.At(8), Dev(tx[8], tz[3]));
    RedDots({f.At(8)});
    Labels(20, 1, 0, {{Sx(tx[8] + 6), Sy(tz[8] + 9), 0, 0, "D"}});
}

void Step15() {
    h.Set(64, 0.4 * tx[8] + 0.6 * tx[51], 0.4 * ty[8] + 0.6 * ty[51]);
    tz[64] = (tz[3] + tz[8]) / 2;
    h.Line(LegPen, 8, 51);
    h.Line(ThickPen(9), 3, 51);
    RedDots({h.At(8)});
    Select(ThinPen(0));
    Line(Dev(tx[64] - 4, ty[64]), Dev(tx[64] + 5, ty[64]));
    Line(Dev(tx[64] - 6, ty[64] - 3), Dev(tx[64] + 3, ty[64] - 3));
    Line(Dev(tx[8] - 4, tz[64] - 2), Dev(tx[8] + 4, tz[64] + 2));
    Line(Dev(tx[8] - 4, tz[64] - 6), Dev(tx[8] + 4, tz[64] - 2));
    h.Path({70, 72, 71});
}

void Step16() {
    Length3 = std::hypot(tx[3] - tx[50], ty[3] - ty[50]);
    Along(52, 3, Length3, Slope7, true);
    h.Line(ThickPen(9), 3, 52);
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDesign({tx[3], ty[3]}, Length3, Length3), Dev(tx[50], ty[50]), Dev(tx[52], ty[52]));
}

void Step17() {
    h.Meet(53, 3, Slope5, 52, -1 / Slope5);   // D'
    tz[53] = tz[3] + (tx[53] - tx[3]) * Slope6;
    h.Line(LegPen, 52, 53);
    RedDots({h.At(53)});
    WhiteRect(WorkX6 - 25, OriginY + 3, WorkX6 - 3, OriginY + 23);
    WhiteRect(WorkX6 - 20, KTop + 3, WorkX6 + 2, KTop + 23);
    LabelAt(20, 3, tx[53] + 1, ty[53] + 3, "D'");
    LabelAt(20, 3, WorkX6 - 15, OriginY + 5, "B''");
    LabelAt(20, 3, WorkX6 - 12, KTop + 8, "B'");
}

void Step18() {
    Line(LinkPen, h.At(53), f.At(53));
    RedRings({h.At(53), f.At(53)});
    LabelAt(20, 3, tx[53] + 1, tz[53] - 22, "D''");
}

void Step19() {
    f.Meet(54, 53, Slope2, B, Slope6);   // C''
    h.Meet(55, 53, Slope3, B, Slope5);   // C'
    f.Path(ThickPen(9), {53, 54, B});
    h.Path({53, 55, B});
    RedRings({f.At(54), h.At(55), h.At(53), f.At(53)});
    LabelAt(20, 3, tx[55] - 22, ty[55] - 12, "C'");
    LabelAt(20, 3, tx[54] - 25, tz[54] - 12, "C''");
    Page14_25_5();
}

// Step 20 draws nothing: one empty press before the end.
const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                             Step14, Step15, Step16, Step17, Step18, Step19, nullptr};

}  // namespace

void Page14_25_1() { PrintPage(Page1); }
void Page14_25_2() { PrintPage(Page2); }
void Page14_25_3() { PrintPage(Page3); }
void Page14_25_4() { PrintPage(Page4); }
void Page14_25_5() { PrintPage(Page5); }

void Illustration14_25() { RunStep(Steps); }

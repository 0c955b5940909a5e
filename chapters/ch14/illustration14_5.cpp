// Problem 14.5: the parallelogram ABCD on the given side AB whose plane is
// perpendicular to the plane Σ(h, f), whose side AD is parallel to the plane
// Ω(a, b) and whose vertex D lies in Σ.  The perpendicular p from A to Σ and
// AB span the parallelogram's plane Γ; m = Σ ∩ Γ by the two level planes
// through B; the plane Θ through A parallel to Ω (a1 ∥ a, b1 ∥ b) meets m
// in D; C follows from the parallel sides.  Device pixels: H(k) = (tx, ty),
// F(k) = (tx, tz).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double PlanSlope16To18;
double PlanSlope6To22;
double PlanSlope0To1;
double FrontSlope0To2;
double FrontSlope3To5;
double FrontSlope3To4;
double PlanSlope3To4;
double PlanSlope20To21;
double PlanSlope6To7;
double FrontSlope6To7;
double FrontSlope7To15;
double PlanSlope7To17;
double FrontSlope16To18;
double FrontSlope6To22;
double MFrontOnAxis;     // where m'' meets the axis
double MPlanOnAxis;      // where m' meets the axis
double A1X;              // the x where a1'' meets the axis
double B1X;              // the x where b1'' meets the axis
double B1PlanY;          // the y of b1' there

constexpr int StepCount = 22;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{430, 50, "Задача:"}};
const RunLine Page1Lines[] = {
    {497, 50, BlackText, {{RunFont::Body, "Построить  параллелограмм"}, {RunFont::Italic, " ABCD,", GivenBlue}}},
    {435, 73, BlackText, {{RunFont::Body, "плоскость которого перпендикулярна плос-"}}},
    {435, 96, BlackText, {{RunFont::Body, "кости"}, {RunFont::SymbolOn, " S (", GivenBlue, -4},
                          {RunFont::Italic, "h , f", GivenBlue, -1}, {RunFont::Body, ")", GivenBlue},
                          {RunFont::Body, ", сторона"}, {RunFont::Italic, " AD", GivenBlue},
                          {RunFont::Body, " параллельна"}}},
    {435, 119, BlackText, {{RunFont::Body, "плоскости"}, {RunFont::SymbolOn, " W (", GivenBlue, -3},
                           {RunFont::Italic, "a , b", GivenBlue, -1}, {RunFont::Body, ")", GivenBlue},
                           {RunFont::Body, ", а"}, {RunFont::Italic, " D", GivenBlue},
                           {RunFont::SymbolOn, " О S .", GivenBlue, -3}}},
};
constexpr RunFonts Page1Runs = {.sign = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(432, 144),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.5", Page1);

const RunLine Page2Lines[] = {
    {455, 151, BlackText, {{RunFont::Body, "Опустив перпендикуляр"}, {RunFont::Italic, " p", LineColour, -1},
                           {RunFont::Body, " из точки A на"}}},
    {435, 174, BlackText, {{RunFont::Body, "плоскость"}, {RunFont::SymbolOn, " S", LineColour, -3},
                           {RunFont::Body, ", получим плоскость параллело-"}}},
    {435, 197, BlackText, {{RunFont::Body, "грамма"}, {RunFont::SymbolOn, " G", LineColour, -3}, {RunFont::Body, "("},
                           {RunFont::Italic, "p", LineColour, -1}, {RunFont::Body, ", AB ) ."}}},
    {455, 220, BlackText, {{RunFont::Body, "Найдём линию пересечения"}, {RunFont::Italic, " m =", LineColour, -1},
                           {RunFont::SymbolOn, " S З G", LineColour, -3}}},
    {435, 246, BlackText, {{RunFont::Body, "(с помощью двух вспомогательных плос-"}}},
    {435, 269, BlackText, {{RunFont::Body, "костей уровня — фронтальной и горизон-"}}},
    {435, 292, BlackText, {{RunFont::Body, "тальной, проходящих через точку B)."}}},
    {455, 315, BlackText, {{RunFont::Body, "Построим плоскость"}, {RunFont::SymbolOn, " Q :  Q | | W", LineColour, -3},
                           {RunFont::Body, ", A"}, {RunFont::SymbolOn, " О Q ,", LineColour, -3}}},
    {435, 338, BlackText, {{RunFont::Body, "тогда получим искомую точку D ="}, {RunFont::Italic, " m"},
                           {RunFont::SymbolOn, " З Q .", LineColour, -3}}},
    {455, 361, BlackText, {{RunFont::Body, "Вершину C найдём из параллельности"}}},
    {435, 384, BlackText, {{RunFont::Body, "сторон параллелограмма."}}},
};
constexpr RunFonts Page2Runs = {.sign = 23, .italic = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.5", Page2);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);
const Drawing f(DevicePixels, tx, tz);

Pt TraceEnd() { return {tx[2] - 30, ty[2]}; }

// p' perpendicular to h', p'' perpendicular to f''.
void LinesP() {
    h.Line(6, 10);
    Line(f.At(6), {tx[11], tz[11]});
}
void LabelsOfPlaneAndPointA(const char* b1, const char* b2) {
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {{tx[6], ty[6], 10, -8, "A'"},
                 {tx[6], tz[6], 10, -15, "A''"},
                 {tx[7], ty[7], 2, -25, b1},
                 {tx[7], tz[7], -2, 4, b2},
                 {tx[2], ty[2], -12, -25, "f '"},
                 {tx[2], tz[2], 13, -13, "f ''"},
                 {tx[1], ty[1], 0, 3, "h'"},
                 {tx[1], tz[1], 0, 3, "h''"},
                 {tx[5], ty[5], -15, 3, "a'"},
                 {tx[5], tz[5], -30, -3, "a''"},
                 {tx[4], ty[4], 15, 0, "b'"},
                 {tx[4], tz[4], 12, -5, "b''"}});
}
// The given data: the axis, h, f, a, b and the side AB; it leaves ThickPen 4
// selected.
void GivenLinesAndSideAB() {
    ProjectionAxis(Sy(400));
    Select(ThinPen(4));
    f.Path({1, 0, 2});
    h.Path({1, 0, 2});
    f.Path({4, 3, 5});
    h.Path({4, 3, 5});
    Select(ThickPen(4));
    f.Line(6, 7);
    h.Line(6, 7);
}

void Step0() {
    SetCaption("    14.5  Построить  параллелограмм");
    OriginY = Sy(220);
    StoreAxisPoint(0, 117, 85, 110);
    StoreAxisPoint(1, 22, 85, 170);
    StoreAxisPoint(2, 47, 180, 110);
    StoreAxisPoint(3, 310, 95, 180);
    StoreAxisPoint(4, 295, 155, 130);
    StoreAxisPoint(5, 390, 168, 180);
    StoreAxisPoint(6, 240, 155, 190);
    StoreAxisPoint(7, 290, 85, 110);
    PlanSlope0To1 = h.Slope(0, 1);
    FrontSlope0To2 = f.Slope(0, 2);
    FrontSlope3To5 = f.Slope(3, 5);
    FrontSlope3To4 = f.Slope(3, 4);
    PlanSlope3To4 = h.Slope(3, 4);
    PlanSlope6To7 = h.Slope(6, 7);
    FrontSlope6To7 = f.Slope(6, 7);
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA("B '", "B ''");
    Text14_5Page1();
}

// The perpendicular p from A to Σ.
void Step1() {
    h.Set(10, Meet(h.At(6), -1 / PlanSlope0To1, {0, OriginY}, 0));
    const Pt p = Meet(f.At(6), -1 / FrontSlope0To2, {0, OriginY}, 0);
    tx[11] = p.x;
    tz[11] = p.y;
    Select(ThinPen(9));
    LinesP();
    SelectTextColour(RedText);
    Labels(FloatScaled{21}, 3, {{tx[6], ty[6], -10, -45, "p'"}, {tx[6], tz[6], -45, 5, "p''"}});
    Text14_5Page2();
}

// The frontal level plane through B: its trace through B' meets p' in 15'.
void Step2() {
    h.Set(15, Meet(h.At(6), -1 / PlanSlope0To1, h.At(7), 0));
    tz[15] = tz[6] - (tx[15] - tx[6]) / FrontSlope0To2;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Line(h.At(7), TraceEnd());
    f.Line(0, 2);
    Dots({h.At(15), h.At(7)}, FloatScaled{3});
}

void Step3() {
    Line(ThinPen(10), h.At(15), f.At(15));
    Dots(ThinPen(9), ColorBrush(9), {f.At(15), f.At(7)}, FloatScaled{3});
}

// Point 1: where B''15'' meets f''.
void Step4() {
    FrontSlope7To15 = f.Slope(7, 15);
    f.Set(16, Meet(f.At(7), FrontSlope7To15, f.At(0), FrontSlope0To2));
    ty[16] = ty[0];
    Select(ThinPen(9));
    Select(ColorBrush(9));
    f.Line(7, 16);
    f.Dots({16}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, 0, {{tx[16], tz[16], -25, -5, "1''"}});
}

void Step5() {
    Line(ThinPen(10), f.At(16), h.At(16));
    h.Dots(ThinPen(9), ColorBrush(9), {16}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, 0, {{tx[16], ty[16], -5, 5, "1'"}});
}

void Step6() {
    Dots(ThinPen(14), ColorBrush(14), {h.At(15), f.At(15), h.At(7), f.At(7)}, FloatScaled{3});
    Line(h.At(15), f.At(15));
    f.Line(7, 16);
    Line(f.At(16), h.At(16));
    Line(h.At(7), TraceEnd());
    f.Line(0, 2);
    GivenLinesAndSideAB();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    LinesP();
    Dots({f.At(16), h.At(16)}, FloatScaled{3});
}

// The horizontal level plane through B: its trace through B'' meets p'' in
// 17''.
void Step7() {
    f.Set(17, Meet(f.At(6), -1 / FrontSlope0To2, f.At(7), 0));
    ty[17] = ty[6] - (tx[17] - tx[6]) / PlanSlope0To1;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    f.Line(7, 1);
    Dots({f.At(17), f.At(7)}, FloatScaled{3});
}

void Step8() {
    h.Line(ThinPen(9), 0, 1);
    Line(ThinPen(10), h.At(17), f.At(17));
    Dots(ThinPen(9), ColorBrush(9), {h.At(17), h.At(7)}, FloatScaled{3});
}

// Point 2: where B'17' meets h'.
void Step9() {
    PlanSlope7To17 = h.Slope(7, 17);
    h.Set(18, Meet(h.At(7), PlanSlope7To17, h.At(0), PlanSlope0To1));
    tz[18] = tz[0];
    Select(ThinPen(9));
    Select(ColorBrush(9));
    h.Line(0, 18);
    h.Line(7, 17);
    Dot(tx[18], ty[18] + Sy(1), FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, 0, {{tx[18], ty[18], 0, 7, "2'"}});
}

void Step10() {
    Line(ThinPen(10), h.At(18), f.At(18));
    f.Dots(ThinPen(9), ColorBrush(9), {18}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, 0, {{tx[18], tz[18], 10, -17, "2''"}});
}

void Step11() {
    Dots(ThinPen(14), ColorBrush(14), {h.At(17), f.At(17), h.At(7), f.At(7)}, FloatScaled{3});
    f.Line(7, 0);
    Line(h.At(17), f.At(17));
    Line(h.At(18), f.At(18));
    h.Line(0, 18);
    h.Line(7, 17);
    GivenLinesAndSideAB();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    LinesP();
    Dots({h.At(18), f.At(18)}, FloatScaled{3});
}

// m through 1 and 2, up to the axis.
void Step12() {
    FrontSlope16To18 = f.Slope(16, 18);
    PlanSlope16To18 = h.Slope(16, 18);
    MFrontOnAxis = Meet(f.At(16), FrontSlope16To18, {0, OriginY}, 0).x;
    MPlanOnAxis = Meet(h.At(16), PlanSlope16To18, {0, OriginY}, 0).x;
    Select(ThinPen(9));
    Line(f.At(16), Pt{MFrontOnAxis, OriginY});
    Line(h.At(16), Pt{MPlanOnAxis, OriginY});
    SelectTextColour(RedText);
    Labels(FloatScaled{21}, 3, {{tx[16], ty[16], 60, -25, "m'"}, {tx[16], tz[16], 65, 15, "m''"}});
}

// Θ through A: a1 parallel to a, b1 parallel to b.
void Step13() {
    A1X = Meet(f.At(6), FrontSlope3To5, {0, OriginY}, 0).x;
    B1X = Meet(f.At(6), FrontSlope3To4, {0, OriginY}, 0).x;
    B1PlanY = (B1X - tx[6]) * PlanSlope3To4 + ty[6];
    Select(ThinPen(13));
    Line(f.At(6), Pt{A1X, OriginY});
    Line(f.At(6), Pt{B1X, OriginY});
    Line(h.At(6), {A1X, ty[6]});
    Line(h.At(6), {B1X, B1PlanY});
    SelectTextColour(MagentaText);
    Labels(FloatScaled{21}, 3, {{A1X, OriginY, 28, -30, "a''"},
                 {A1X, ty[6], 5, 1, "a'"},
                 {B1X, OriginY, 5, -25, "b''"},
                 {B1X, B1PlanY, 5, -10, "b'"}});
    Labels(FloatScaled{14}, 0, {{A1X, OriginY, 38, -20, "1"},
                 {A1X, ty[6], 15, 11, "1"},
                 {B1X, OriginY, 15, -15, "1"},
                 {B1X, B1PlanY, 15, 0, "1"}});
}

// Points 3 and 4: the frontally projecting plane through m cuts a1 and b1.
void Step14() {
    f.Set(20, Meet(f.At(6), FrontSlope3To5, f.At(16), FrontSlope16To18));
    f.Set(21, Meet(f.At(6), FrontSlope3To4, f.At(16), FrontSlope16To18));
    Select(ThinPen(13));
    Select(ColorBrush(13));
    Dot(tx[20] + Sx(1), tz[20] + Sy(1), FloatScaled{3});
    f.Dots({21}, FloatScaled{3});
    SelectTextColour(MagentaText);
    Labels(FloatScaled{16}, 0, {{tx[20], tz[20], -4, -20, "3''"}, {tx[21], tz[21], 5, -17, "4''"}});
}

void Step15() {
    ty[20] = ty[6];
    ty[21] = (tx[21] - tx[6]) * PlanSlope3To4 + ty[6];
    Line(ThinPen(10), f.At(20), h.At(20));
    Line(f.At(21), h.At(21));
    h.Dots(ThinPen(13), ColorBrush(13), {20, 21}, FloatScaled{3});
    SelectTextColour(MagentaText);
    Labels(FloatScaled{16}, 0, {{tx[20], ty[20], -8, 5, "3'"}, {tx[21], ty[21], 5, -17, "4'"}});
}

// D = m ∩ Θ: where 3'4' meets m'.
void Step16() {
    PlanSlope20To21 = h.Slope(20, 21);
    h.Set(22, Meet(h.At(21), PlanSlope20To21, h.At(16), PlanSlope16To18));
    tz[22] = (tx[22] - tx[16]) * FrontSlope16To18 + tz[16];
    h.Line(ThinPen(13), 21, 22);
    h.Dots(ThinPen(4), ColorBrush(4), {22}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {{tx[22], ty[22], -25, -18, "D '"}});
}

void Step17() { h.Line(ThickPen(4), 6, 22); }

void Step18() {
    Line(ThinPen(10), h.At(22), f.At(22));
    f.Line(ThickPen(4), 6, 22);
    Select(ColorBrush(4));
    f.Dots({22}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {{tx[22], tz[22], 0, -23, "D ''"}});
}

void Step19() {
    Select(ThinPen(14));
    Line(f.At(20), h.At(20));
    Line(f.At(21), h.At(21));
    Line(h.At(22), f.At(22));
    GivenLinesAndSideAB();
}

// C: the parallels to AB through D and to AD through B.
void Step20() {
    PlanSlope6To22 = h.Slope(6, 22);
    FrontSlope6To22 = f.Slope(6, 22);
    h.Set(23, Meet(h.At(22), PlanSlope6To7, h.At(7), PlanSlope6To22));
    tz[23] = Meet(f.At(22), FrontSlope6To7, f.At(7), FrontSlope6To22).y;
    Select(ThickPen(4));
    h.Line(7, 23);
    h.Line(22, 23);
    f.Line(7, 23);
    f.Line(22, 23);
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {{tx[23], ty[23], -5, -20, "C '"}, {tx[23], tz[23], -25, 0, "C ''"}});
}

// The result: both projections of ABCD filled.
void Step21() {
    // ABCD in the plan (0-3) and in the frontal view (4-7).
    POINT faces[8];
    const int corners[] = {6, 22, 23, 7};
    for (int k = 0; k < 4; ++k) {
        faces[k] = {Trunc(tx[corners[k]]), Trunc(ty[corners[k]])};
        faces[k + 4] = {Trunc(tx[corners[k]]), Trunc(tz[corners[k]])};
    }
    WhiteRectPx(0, 0, Trunc(Sx(400)), ScreenHeight);
    Select(ThickPen(4));
    Select(CreamBrush);
    DrawPolygon(&faces[0], 4);
    DrawPolygon(&faces[4], 4);
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA("B'", "B''");
    Labels(FloatScaled{20}, 3, {{tx[23], ty[23], -5, -20, "C '"},
                 {tx[23], tz[23], -25, 0, "C ''"},
                 {tx[22], ty[22], -25, -18, "D '"},
                 {tx[22], tz[22], 0, -23, "D ''"}});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& MFrontOnAxis14_5 = MFrontOnAxis;
const double& MPlanOnAxis14_5 = MPlanOnAxis;

void Text14_5Page1() { PrintPage(Page1); }

// Black although the step before drew its labels in red.
void Text14_5Page2() {
    if (TextHidden) return;
    SelectTextColour(BlackText);
    PrintPage(Page2);
}

void Illustration14_5() { RunStep(Steps); }

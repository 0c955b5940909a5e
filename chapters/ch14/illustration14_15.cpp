// Problem 14.15: a ball of radius R rolls down the plane Σ(A, B, C),
// touching it at B; find its centre O when it touches the plane Γ(a ∥ b).
// The centre moves parallel to the line of slope n through B at R from Σ;
// touching Γ it lies in the plane Λ bisecting the dihedral angle of Σ and
// Γ.  m = Σ ∩ Γ is made projecting by two changes of plane (X1 ∥ m', X2
// perpendicular to m̅''); there Σ, Γ, Λ are lines through the point m, the
// centre's path k meets Λ in O, which goes back to the base views.  The
// pages stand in the top left corner.  Design units: tx the x, tz the y of
// the frontal view, ty that of the horizontal or of an auxiliary view.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int StepCount = 31;

// ------------------------------------------------------------------ pages
constexpr HeightRule Body = SteppedHeight(20.5, 21.5, 21.5, 21.5, 20.5);

const TextLine Page1Heading[] = {{20, 10, "Задача:"}};
const RunLine Page1Lines[] = {
    {84, 10, BlackText, {{RunFont::Body, "Шар скатывается по плоскости"}, {RunFont::SymbolOn, " S", GivenBlue, -1},
                         {RunFont::Italic, "(A, B, C)", GivenBlue}}},
    {20, 30, BlackText, {{RunFont::Body, "и проходит через точку"}, {RunFont::Italic, " B.", GivenBlue},
                         {RunFont::Body, " Найти  центр  шара  в"}}},
    {20, 50, BlackText, {{RunFont::Body, "момент касания плоскости"}, {RunFont::SymbolOn, " G", GivenBlue, -1},
                         {RunFont::Italic, "(a | | b).", GivenBlue}}},
};
constexpr RunFonts Page1Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.15", Page1);

const TextLine Page2Number[] = {{20, 80, "1)"}};
const RunLine Page2Lines[] = {
    {40, 80, BlackText, {{RunFont::Body, "Центр шара движется параллельно"}}},
    {40, 100, BlackText, {{RunFont::Body, "линии ската"}, {RunFont::Italic, " n ,"},
                          {RunFont::Body, " проходящей через точку"}, {RunFont::Italic, " B"}, {RunFont::Body, "."}}},
};
constexpr RunFonts Page2Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page2Number,
                               .headingColour = GivenBlue,
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.15", Page2);

const TextLine Page3Number[] = {{20, 125, "2)"}};
const RunLine Page3Lines[] = {
    {40, 125, BlackText, {{RunFont::Body, "В момент касания плоскости Г центр"}}},
    {40, 145, BlackText, {{RunFont::Body, "шара лежит в биссекторной плоскости"},
                          {RunFont::SymbolOn, " L ,", LineColour, -2}}},
    {40, 163, BlackText, {{RunFont::SymbolOn, "Р(L, S) = Р(L, G)"},
                          {RunFont::Body, ". Для её построения", LineColour, 2}}},
    {40, 185, BlackText, {{RunFont::Body, "найдём линию пересечения"}, {RunFont::Italic, " m ="},
                          {RunFont::SymbolOn, "S З G", LineColour, -2}, {RunFont::Body, " и"}}},
    {40, 205, BlackText, {{RunFont::Body, "сделаем её проецирующей прямой."}}},
};
constexpr RunFonts Page3Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.15", Page3);

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);           // horizontal and auxiliary views
const Drawing f(DesignUnits, tx, tz);   // frontal view

Pt P(double x, double y) { return Dev(x, y); }
Pt H(int i) { return h.At(i); }
Pt F(int i) { return f.At(i); }
Pt S(int i) { return h.Stored(i); }
void Letters(std::initializer_list<OffsetLabel> labels) { Labels(FloatScaled{19}, 3, labels); }
void Digits(std::initializer_list<OffsetLabel> labels) { Labels(FloatScaled{16}, 0, labels); }
void DoubleBar(Pt design, double dx1, double dx2, double dy, double dy2) {
    LabelBar(Dev(design), dx1, dx2, dy);
    LabelBar(Dev(design), dx1, dx2, dy2);
}
Pt Lerp(Pt a, Pt b, double t) { return {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y}; }
Pt FootX1(Pt p) { return ::Meet(p, -1 / Slope6, S(18), Slope6); }
Pt Plus(Pt p, double dx, double dy) { return {p.x + dx, p.y + dy}; }
void Stroke(Pt c, double dx1, double dy1, double dx2, double dy2) { Line(Dev(Plus(c, dx1, dy1)), Dev(Plus(c, dx2, dy2))); }
void PlaneLetter(Pt design, double dx, double dy, const char* letter, double primeDx, double primeDy) {
    SelectFont(0, Trunc(22 * ScaleY), 1, 0);
    Label(Sx(design.x), Sy(design.y), dx, dy, letter);
    ReleaseFont();
    Letters({LabelNear(Dev(design), primeDx, primeDy, "'")});
}

// The whole construction from the given data; the steps draw it.
void Construct() {
    Slope2 = h.Slope(0, 2);
    h.Set(10, ::Meet(S(1), -1 / Slope2, S(0), Slope2));
    tz[10] = tz[0];
    h.Set(11, tx[10] - 20, ty[10] + 20 / Slope2);
    Slope3 = h.Slope(1, 2);
    Slope4 = f.Slope(1, 2);
    h.Set(12, ::Meet(S(0), Slope2, {0, 355}, 0));
    h.Set(13, ::Meet(S(1), Slope3, {0, 355}, 0));
    tz[12] = 155;
    tz[13] = tz[1] + (tx[13] - tx[1]) * Slope4;
    Slope5 = f.Slope(12, 13);
    tx[14] = ::Meet(f.Stored(12), Slope5, {0, 80}, 0).x;
    tz[14] = 80;
    ty[14] = 355;
    h.Set(15, ::Meet(S(0), Slope2, {0, 297.5}, 0));
    h.Set(16, ::Meet(S(1), Slope3, {0, 297.5}, 0));
    tz[15] = 155;
    tz[16] = tz[1] + (tx[16] - tx[1]) * Slope4;
    tx[17] = ::Meet(f.Stored(15), Slope5, {0, 180}, 0).x;
    tz[17] = 180;
    ty[17] = 297.5;
    // X1 parallel to m'; the first auxiliary view.
    Slope6 = h.Slope(17, 14);
    h.Set(18, AlongLine(S(0), -1 / Slope6, 120, Root::First));
    h.Set(19, AlongLine(S(18), Slope6, 310, Root::Second));
    for (int k = 0; k < 3; ++k) {
        h.Set(20 + k, FootX1(S(k)));
        h.Set(23 + k, AlongLine(S(20 + k), -1 / Slope6, 180 - tz[k], Root::First));
    }
    h.Set(30, FootX1(S(17)));
    h.Set(31, FootX1(S(16)));
    h.Set(32, FootX1(S(14)));
    h.Set(33, AlongLine(S(32), -1 / Slope6, 100, Root::First));
    h.Set(34, AlongLine(S(33), Slope6, 100, Root::First));
    h.Set(35, ::Meet(S(10), -1 / Slope6, S(23), Slope6));
    // X2 perpendicular to m̅''; the second auxiliary view.
    Slope7 = h.Slope(30, 33);
    h.Set(40, AlongLine(S(30), Slope7, 100, Root::First));
    h.Set(41, AlongLine(S(40), -1 / Slope7, 180, Root::First));
    h.Set(42, AlongLine(S(40), -1 / Slope7, 80, Root::Second));
    Length2 = Distance(S(17), S(30));
    h.Set(50, AlongLine(S(40), Slope7, Length2, Root::First));
    h.Set(44, ::Meet(S(40), -1 / Slope7, S(24), Slope7));
    Length3 = Distance(S(1), S(21));
    h.Set(54, AlongLine(S(44), Slope7, Length3, Root::First));
    h.Set(118, tx[4] - 85, 355);
    h.Set(36, FootX1(S(118)));
    h.Set(37, ::Meet(S(118), -1 / Slope6, S(33), Slope6));
    h.Set(45, ::Meet(S(37), Slope7, S(40), -1 / Slope7));
    Length4 = Distance(S(118), S(36));
    h.Set(55, AlongLine(S(45), Slope7, Length4, Root::First));
    // The traces of Σ, Γ and the bisector Λ; the centre.
    Slope8 = h.Slope(50, 54);
    Slope9 = h.Slope(50, 55);
    h.Set(60, AlongLine(S(50), Slope8, 140, Root::First));
    h.Set(61, AlongLine(S(50), Slope9, 140, Root::First));
    h.Set(62, Lerp(S(60), S(61), 0.5));
    Slope10 = h.Slope(50, 62);
    h.Set(63, tx[62] - 70, ty[62] - 70 * Slope10);
    h.Set(56, AlongLine(S(54), -1 / Slope8, Length1, Root::Second));
    h.Set(65, ::Meet(S(56), Slope8, S(50), Slope10));
    h.Set(70, ::Meet(S(56), Slope7, S(24), -1 / Slope7));
    Slope11 = h.Slope(35, 24);
    h.Set(71, ::Meet(S(65), Slope7, S(70), Slope11));
    h.Set(72, ::Meet(S(71), -1 / Slope6, S(30), Slope6));
    h.Set(66, ::Meet(S(65), Slope7, S(40), -1 / Slope7));
    Length4 = Distance(S(65), S(66));
    h.Set(75, AlongLine(S(72), -1 / Slope6, Length4, Root::Second));
    Length5 = Distance(S(71), S(72));
    tz[75] = 180 - Length5;
}

// The first auxiliary view names b̅'' on X1 (b lies in the horizontal
// plane) by the label beside X1, and a̅'' by the one beside 4̅''.

// The given data: the triangle, a and b, Γ's outline.
void Triangles() {
    f.Path({0, 1, 2, 0});
    h.Path({0, 1, 2, 0});
}
void LinesAB() {
    Line(P(tx[3], tz[3]), P(tx[4], tz[3]));
    Line(P(tx[3], ty[3]), P(tx[4], ty[3]));
    Line(P(tx[5], tz[4]), P(tx[6], tz[4]));
    Line(P(tx[5], ty[4]), P(tx[6], ty[4]));
}
void OutlineOfGamma() {
    Select(ThinPen(4));
    Line(P(480, 80), P(455, 180));
    Line(P(772.5, 80), P(747.5, 180));
    Line(P(480, 355), P(455, 297.5));
    Line(P(772.5, 355), P(747.5, 297.5));
}
void LinesN() {
    Path({H(1), H(10), H(11)});
    Line(F(1), F(10));
}
void LinesM() {
    f.Line(14, 17);
    h.Line(14, 17);
}
void AxisPieces() {
    Select(ThinPen(0));
    Line(P(415, 180), P(455, 180));
    Line(P(787.5, 180), P(747.5, 180));
}
void GivenDots() {
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F(0), F(1), F(2), H(0), H(1), H(2)}, FloatScaled{3});
}
void GivenLabels() {
    Letters({LabelNear(Dev(f.Stored(0)), -12, 3, "A''"), LabelNear(Dev(f.Stored(1)), 6, -18, "B''"),
             LabelNear(Dev(f.Stored(2)), 6, -10, "C''"), LabelNear(Dev(S(0)), -20, -12, "A'"),
             LabelNear(Dev(S(1)), 6, -18, "B'"), LabelNear(Dev(S(2)), 7, -10, "C'"),
             LabelNear(Dev({692.5, 60}), 0, 0, "a''"), LabelNear(Dev({582.5, 358}), 0, 0, "a'"),
             LabelNear(Dev({702.5, 183}), 0, 0, "b''"), LabelNear(Dev({702.5, 277.5}), 0, 0, "b'")});
}
void LabelsNM() {
    Letters({LabelNear(Dev(S(10)), 3, -38, "n'"), LabelNear(Dev(f.Stored(10)), 26, -45, "n''"),
             LabelNear(Dev(f.Stored(17)), 165, -85, "m''"), LabelNear(Dev(S(14)), -50, -30, "m'")});
}
void ViewOne() {
    h.Path({23, 24, 25, 23});
    h.Line(30, 31);
    h.Line(33, 34);
}
void ViewOneBars() {
    LabelBar(Dev(S(23)), -25, -5, -10);
    LabelBar(Dev(S(24)), 8, 28, 3);
    LabelBar(Dev(S(25)), 8, 28, -8);
    LabelBar(Dev({582.5, 384}), 0, 20, 0);
    LabelBar(Dev(S(33)), -50, -30, 3);
    LabelBar(Dev(S(33)), -40, -20, -46);
}
void ViewOneLabels() {
    Letters({LabelNear(Dev(S(23)), -25, -10, "A''"), LabelNear(Dev(S(24)), 8, 3, "B''"),
             LabelNear(Dev(S(25)), 8, -8, "C''"), LabelNear(Dev({582.5, 384}), 0, 0, "b''"),
             LabelNear(Dev(S(33)), -50, 3, "a''"), LabelNear(Dev(S(33)), -40, -46, "m''")});
}
void NameX1() {
    Labels(FloatScaled{19}, 0, {LabelNear(Dev(S(19)), -10, -20, "X")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(S(19)), 3, -12, "1")});
}
void NameX2() {
    SelectFont(550, Trunc(19 * ScaleY), 0, 0);
    Label(h.X(41), h.Y(41), -15, -20, "X");
    ReleaseFont();
    SelectFont(550, Trunc(14 * ScaleY), 0, 0);
    Label(h.X(41), h.Y(41), 0, -27, "2");
    ReleaseFont();
}
void TracesSG() {
    h.Line(50, 54);
    h.Line(50, 61);
}
void SigmaGammaNames() {
    DoubleBar(S(50), -70, -54, 20, 17);
    DoubleBar(S(50), 6, 23, 61, 58);
    PlaneLetter(S(50), -70, 20, "S", -59, 20);
    PlaneLetter(S(50), 6, 60, "G", 19, 61);
}

void Step0() {
    SetCaption("    14.15   Шар  на  линии  ската");
    Slope25 = 2.5;
    const double u = Slope25;
    OriginY = 180;
    Length1 = 20 * u;
    tx[0] = 480;
    tz[0] = 180 - 10 * u;
    ty[0] = 180 + 30 * u;
    tx[1] = 480 + 40 * u;
    tz[1] = 180 - 50 * u;
    ty[1] = 180 + 10 * u;
    tx[2] = 480 + 87 * u;
    tz[2] = 180 - 10 * u;
    ty[2] = 180 + 90 * u;
    tx[3] = 480;
    tz[3] = 180 - 40 * u;
    ty[3] = 180 + 70 * u;
    tx[4] = tx[2] + 30 * u;
    tz[4] = 180;
    ty[4] = 180 + 47 * u;
    tx[5] = 480 - 10 * u;
    tx[6] = tx[4] - 10 * u;
    Construct();
    Select(ThickPen(4));
    Triangles();
    LinesAB();
    OutlineOfGamma();
    GivenDots();
    SelectTextColour(BlackText);
    GivenLabels();
    Text14_15Page1();
}

// n', the line of slope: perpendicular to the level line's A'C'.
void Step1() {
    Select(ThickPen(4));
    Path({H(1), H(10), H(11)});
    Dots(ThinPen(4), NoBrush, {H(10), H(1)}, FloatScaled{3});
    Letters({LabelNear(Dev(S(10)), 3, -38, "n'")});
    Digits({LabelNear(Dev(S(10)), -20, -6, "1'")});
    Text14_15Page2();
}

void Step2() {
    Line(ThinPen(10), H(10), F(10));
    f.Line(ThickPen(4), 1, 10);
    Dots(ThinPen(4), NoBrush, {H(10), F(10), F(1)}, FloatScaled{3});
    Letters({LabelNear(Dev(f.Stored(10)), 26, -45, "n''")});
    Digits({LabelNear(Dev(f.Stored(10)), -10, -18, "1''")});
}

// The link 1'-1'' wiped by drawing it in white; b'' and A'B', which it
// crossed, and the dots at its ends are drawn again.
void Step3() {
    Line(ThinPen(14), H(10), F(10));
    Select(ThickPen(4));
    Line(P(tx[5], tz[4]), P(tx[6], tz[4]));
    h.Line(0, 1);
    Dots(ThinPen(4), NoBrush, {H(0), H(1), H(10), F(10)}, FloatScaled{3});
}

// The frontal plane through a cuts AC in 2 and BC in 3.
void Step4() {
    Dots(ThinPen(4), NoBrush, {H(12), H(13)}, FloatScaled{3});
    Digits({LabelNear(Dev(S(12)), -10, 3, "2'"), LabelNear(Dev(S(13)), -10, 3, "3'")});
    Text14_15Page3();
}

void Step5() {
    Select(ThinPen(10));
    Line(H(12), F(12));
    Line(H(13), F(13));
    Dots(ThinPen(4), NoBrush, {H(12), H(13), F(12), F(13)}, FloatScaled{3});
    Digits({LabelNear(Dev(f.Stored(12)), -16, 3, "2''"), LabelNear(Dev(f.Stored(13)), 12, -8, "3''")});
}

// 4 = a ∩ Σ.
void Step6() {
    f.Line(ThickPen(6), 12, 14);
    Dots(ThinPen(4), NoBrush, {F(12), F(13)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {F(14)}, FloatScaled{3});
    Digits({LabelNear(Dev(f.Stored(14)), -5, -20, "4''")});
}

// The frontal plane through b: 5 and 6.
void Step7() {
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {H(15), H(16)}, FloatScaled{3});
    Digits({LabelNear(Dev(S(15)), 4, -18, "5'"), LabelNear(Dev(S(16)), 5, -18, "6 '")});
}

void Step8() {
    Select(ThinPen(10));
    Line(H(15), F(15));
    Line(H(16), F(16));
    Dots(ThinPen(4), NoBrush, {H(15), H(16), F(15), F(16)}, FloatScaled{3});
    Digits({LabelNear(Dev(f.Stored(15)), -2, -18, "5''"), LabelNear(Dev(f.Stored(16)), 0, -18, "6''")});
}

// 7 = b ∩ Σ, on the parallel to 2''3'' through 5''.
void Step9() {
    f.Line(ThickPen(6), 16, 17);
    Dots(ThinPen(4), NoBrush, {F(15), F(16)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {F(17)}, FloatScaled{3});
    Digits({LabelNear(Dev(f.Stored(17)), -16, 3, "7''")});
}

void Step10() {
    f.Line(ThickPen(9), 14, 17);
    Dots(ThinPen(9), NoBrush, {F(14), F(17)}, FloatScaled{3});
    Letters({LabelNear(Dev(f.Stored(17)), 165, -85, "m''")});
}

void Step11() {
    Select(ThinPen(10));
    Line(F(14), H(14));
    Line(F(17), H(17));
    h.Line(ThickPen(9), 14, 17);
    Dots(ThinPen(9), NoBrush, {F(14), F(17), H(14), H(17)}, FloatScaled{3});
    Digits({LabelNear(Dev(S(17)), -15, 3, "7'"), LabelNear(Dev(S(14)), 2, 3, "4'")});
    Letters({LabelNear(Dev(S(14)), -50, -30, "m'")});
}

// The given data, n and m alone, with the pages.
void Step12() {
    ClearScreen();
    Select(ThickPen(4));
    Triangles();
    LinesAB();
    LinesN();
    Select(ThickPen(9));
    LinesM();
    AxisPieces();
    Dots(ThinPen(9), NoBrush, {F(14), F(17), H(14), H(17)}, FloatScaled{3});
    OutlineOfGamma();
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F(0), F(1), F(2), H(0), H(1), H(2), H(10), F(10)}, FloatScaled{3});
    GivenLabels();
    LabelsNM();
    Labels(FloatScaled{19}, 0, {LabelNear(Dev({420, 160}), 0, 0, "X")});
    Digits({LabelNear(Dev(f.Stored(10)), -10, -18, "1''"), LabelNear(Dev(S(10)), -20, -6, "1'"),
            LabelNear(Dev(S(17)), -15, 3, "7'"), LabelNear(Dev(S(14)), 2, 3, "4'"),
            LabelNear(Dev(f.Stored(17)), -16, 3, "7''"), LabelNear(Dev(f.Stored(14)), -5, -20, "4''")});
    Text14_15Page1();
    Text14_15Page2();
    Text14_15Page3();
}

void Step13() {
    h.Line(ThinPen(0), 18, 19);
    NameX1();
}

void Step14() {
    Select(ThinPen(10));
    for (int k = 0; k < 3; ++k) h.Line(k, 20 + k);
    Dots(ThinPen(4), NoBrush, {H(0), H(1), H(2)}, FloatScaled{3});
}

// The first auxiliary view of the triangle: each point keeps its height.
void Step15() {
    Select(ThinPen(2));
    for (int k = 0; k < 3; ++k) h.Line(20 + k, 23 + k);
    Line(F(2), P(tx[2], 180));
    Line(F(1), P(tx[1], 180));
    h.Path(ThickPen(4), {23, 24, 25, 23});
    Dots(ThinPen(4), NoBrush, {H(23), H(24), H(25), F(2), F(1)}, FloatScaled{3});
    LabelBar(Dev(S(23)), -25, -5, -10);
    LabelBar(Dev(S(24)), 8, 28, 3);
    LabelBar(Dev(S(25)), 8, 28, -8);
    Letters({LabelNear(Dev(S(23)), -25, -10, "A''"), LabelNear(Dev(S(24)), 8, 3, "B''"),
             LabelNear(Dev(S(25)), 8, -8, "C''")});
}

void Step16() {
    Select(ThinPen(10));
    h.Line(17, 30);
    h.Line(14, 32);
    Select(ThinPen(2));
    h.Line(32, 33);
    Line(F(14), P(tx[14], 180));
    Select(ThickPen(4));
    h.Line(30, 31);
    h.Line(33, 34);
    h.Line(ThickPen(9), 30, 33);
    Dots(ThinPen(9), NoBrush, {H(30), H(33), H(17), H(14), F(14)}, FloatScaled{3});
    LabelBar(Dev({582.5, 384}), 0, 20, 0);
    LabelBar(Dev(S(33)), -50, -30, 3);
    LabelBar(Dev(S(33)), -40, -20, -46);
    LabelBar(Dev(S(30)), -10, 3, 6);
    LabelBar(Dev(S(33)), 8, 21, -10);
    Letters({LabelNear(Dev({582.5, 384}), 0, 0, "b''"), LabelNear(Dev(S(33)), -50, 3, "a''"),
             LabelNear(Dev(S(33)), -40, -46, "m''")});
    Digits({LabelNear(Dev(S(30)), -10, 6, "7''"), LabelNear(Dev(S(33)), 8, -10, "4''")});
}

void Step17() {
    Select(ThinPen(10));
    Path({F(10), H(10), H(35)});
    h.Line(ThickPen(4), 35, 24);
    Dots(ThinPen(4), NoBrush, {F(10), H(10), H(35), H(24)}, FloatScaled{3});
    LabelBar(Dev(S(35)), -20, -8, 5);
    LabelBar(Dev(S(35)), 8, 26, 20);
    Digits({LabelNear(Dev(S(35)), -20, 5, "1''")});
    Letters({LabelNear(Dev(S(35)), 8, 20, "n''")});
}

// The links of the first change wiped by drawing them in white.
void Step18() {
    Select(ThinPen(14));
    Path({F(10), H(10), H(35)});
    h.Line(17, 30);
    h.Line(14, 32);
    h.Line(32, 33);
    for (int k = 0; k < 3; ++k) h.Line(20 + k, 23 + k);
    for (int k = 0; k < 3; ++k) h.Line(k, 20 + k);
    Line(F(14), P(tx[14], 180));
    Line(F(2), P(tx[2], 180));
    Line(F(1), P(tx[1], 180));
    // What the links crossed, in the order first drawn, and the dots on it.
    h.Line(ThinPen(0), 18, 19);
    Select(ThickPen(4));
    Triangles();
    LinesAB();
    ViewOne();
    h.Line(35, 24);
    Select(ThickPen(9));
    LinesM();
    h.Line(30, 33);
    AxisPieces();
    OutlineOfGamma();
    Dots(ThinPen(4), NoBrush, {F(0), F(1), F(2), H(0), H(1), H(2), H(10), F(10), H(23), H(24), H(25), H(35)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {F(14), F(17), H(14), H(17), H(30), H(33)}, FloatScaled{3});
}

// X2 perpendicular to m̅''; m becomes the point m̿'.
void Step19() {
    Select(ThinPen(2));
    h.Line(40, 50);
    h.Line(14, 32);
    Select(ThinPen(10));
    h.Line(32, 33);
    h.Line(30, 40);
    h.Line(ThinPen(0), 41, 42);
    Select(ColorBrush(14));
    Dots(ThinPen(9), NoBrush, {H(30), H(33), H(14)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {H(50)}, FloatScaled{3});
    DoubleBar(S(50), 11, 27, -11, -15);
    Letters({LabelNear(Dev(S(50)), 11, -11, "m'")});
    Select(ThickPen(0));
    const Pt p = Lerp(S(14), S(32), 0.5), q = Lerp(S(40), S(50), 0.5);
    Stroke(p, -7, -2, 7, 2);
    Stroke(q, 2, -7, -2, 7);
    NameX2();
}

void Step20() {
    Select(ThinPen(10));
    Path({H(21), H(24), H(44)});
    Select(ThinPen(2));
    h.Line(44, 54);
    h.Line(1, 21);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {H(54), H(24)}, FloatScaled{3});
    DoubleBar(S(54), -22, -7, 6, 3);
    Letters({LabelNear(Dev(S(54)), -22, 6, "B'")});
    Select(ThickPen(0));
    const Pt p = Lerp(S(1), S(21), 0.65), q = Lerp(S(44), S(54), 0.65);
    Stroke(p, -7, 0, 7, 0);
    Stroke(p, -7, 5, 7, 5);
    Stroke(q, 2, -7, -2, 7);
    Stroke(q, 7, -4, 3, 10);
}

// 8, a point of a, gives Γ's trace.
void Step21() {
    Select(ThinPen(10));
    Path({H(36), H(37), H(45)});
    Select(ThinPen(2));
    h.Line(118, 36);
    h.Line(45, 55);
    Dots(ThinPen(4), NoBrush, {H(118), H(37), H(55)}, FloatScaled{3});
    DoubleBar(S(55), -19, -8, 6, 2.5);
    Digits({LabelNear(Dev(S(118)), 2, 2, "8'"), LabelNear(Dev(S(55)), -18, 6, "8'")});
    Select(ThickPen(0));
    const Pt p = Lerp(S(118), S(36), 0.65), q = Lerp(S(45), S(55), 0.65);
    Stroke(p, -7, 0, 7, 0);
    Stroke(p, -8, 4, 6, 4);
    Stroke(p, -9, 8, 5, 8);
    Stroke(q, 2, -7, -2, 7);
    Stroke(q, 7, -4, 3, 10);
    Stroke(q, 12, -1, 8, 13);
}

void Step22() {
    Select(ThickPen(4));
    TracesSG();
    Dots(ThinPen(4), NoBrush, {H(54), H(55)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {H(50)}, FloatScaled{3});
    SigmaGammaNames();
}

// Both auxiliary views without their construction, with the pages.
void Step23() {
    ClearScreen();
    Select(ThickPen(4));
    Triangles();
    LinesAB();
    LinesN();
    ViewOne();
    TracesSG();
    h.Line(35, 24);
    Select(ThickPen(9));
    LinesM();
    h.Line(30, 33);
    AxisPieces();
    h.Line(18, 19);
    ViewOneBars();
    h.Line(41, 42);
    DoubleBar(S(50), 11, 27, -11, -15);
    DoubleBar(S(54), -22, -7, 6, 3);
    DoubleBar(S(50), -70, -54, 20, 17);
    DoubleBar(S(50), 6, 23, 61, 58);
    LabelBar(Dev(S(35)), 8, 26, 20);
    OutlineOfGamma();
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F(0), F(1), F(2), H(0), H(1), H(2), H(10), F(10), H(23), H(24), H(25), H(54), H(35)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {F(14), F(17), H(14), H(17), H(30), H(33)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots({H(50)}, FloatScaled{3});
    GivenLabels();
    LabelsNM();
    ViewOneLabels();
    Letters({LabelNear(Dev(S(50)), 11, -11, "m'"), LabelNear(Dev(S(54)), -22, 6, "B'"),
             LabelNear(Dev(S(35)), 8, 20, "n''")});
    NameX1();
    NameX2();
    PlaneLetter(S(50), -70, 20, "S", -59, 20);
    PlaneLetter(S(50), 6, 60, "G", 19, 61);
    Labels(FloatScaled{19}, 0, {LabelNear(Dev({420, 160}), 0, 0, "X")});
    Text14_15Page1();
    Text14_15Page2();
    Text14_15Page3();
}

// Λ bisects the angle of Σ and Γ.
void Step24() {
    h.Line(ThickPen(4), 50, 63);
    Dots(ThinPen(9), NoBrush, {H(50)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(h.X(50), h.Y(50), 18 * ScaleY, Slope8, Slope9, 3);
    DoubleBar(S(63), 8, 24, 3, 0);
    PlaneLetter(S(63), 8, 3, "L", 19, 3);
}

// O_B: R from B̿' on the normal of Σ.
void Step25() {
    Select(ColorBrush(14));
    h.Line(ThinPen(5), 54, 56);
    Dots(ThinPen(5), NoBrush, {H(56)}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {H(54)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(h.X(54), h.Y(54), 12 * ScaleY, -1 / Slope8, Slope8, 0);
    DoubleBar(S(56), -22, -7, 3, 0);
    const Pt m = Lerp(S(54), S(56), 0.5);
    Path(ThinPen(0), {Dev(m), Dev(Plus(m, -40, 30)), Dev(Plus(m, -60, 30))});
    Letters({LabelNear(Dev(S(56)), -22, 3, "O'"), LabelNear(Dev(m), -55, 12, "R")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(S(56)), -11, 13, "B")});
}

// The path k parallel to Σ meets Λ in O̿'.
void Step26() {
    h.Line(ThickPen(5), 56, 65);
    Dots(ThinPen(5), NoBrush, {H(56), H(65)}, FloatScaled{3});
    DoubleBar(S(65), 16, 29, -9, -12);
    DoubleBar(S(56), 15, 27, -20, -23);
    Letters({LabelNear(Dev(S(65)), 14, -9, "O'"), LabelNear(Dev(S(56)), 15, -20, "k'")});
}

void Step27() {
    Select(ThinPen(10));
    h.Line(56, 70);
    h.Line(ThinPen(5), 24, 70);
    Dots(ThinPen(5), NoBrush, {H(56), H(70)}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {H(24)}, FloatScaled{3});
    LabelBar(Dev(S(70)), 10, 28, -10);
    Letters({LabelNear(Dev(S(70)), 8, -10, "O''")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(S(70)), 19, 0, "B")});
}

void Step28() {
    h.Line(ThinPen(10), 65, 71);
    h.Line(ThickPen(5), 70, 71);
    Dots(ThinPen(5), NoBrush, {H(65), H(70), H(71)}, FloatScaled{3});
    LabelBar(Dev(S(71)), -28, -8, -2);
    LabelBar(Dev(S(71)), -19, -3, 25);
    Letters({LabelNear(Dev(S(71)), -28, -2, "O''"), LabelNear(Dev(S(71)), -19, 25, "k''")});
}

// O' at O̿''s distance from X2, beyond X1.
void Step29() {
    h.Line(ThinPen(10), 71, 72);
    Select(ThinPen(2));
    h.Line(72, 75);
    h.Line(65, 66);
    Dots(ThinPen(5), NoBrush, {H(71), H(65)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {H(75)}, FloatScaled{3});
    Labels(FloatScaled{18}, 3, {LabelNear(Dev(S(75)), -22, -12, "O'")});
}

// O'' at O's height.
void Step30() {
    Select(ThinPen(2));
    Line(H(75), P(tx[75], 180));
    Line(P(tx[75], 180), F(75));
    Dots(ThinPen(9), NoBrush, {F(75), H(75)}, FloatScaled{3});
    Letters({LabelNear(Dev(f.Stored(75)), -27, -2, "O''")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
                             Step24, Step25, Step26, Step27, Step28, Step29, Step30};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_15Page1() {
    if (!PrintPage(Page1)) return;
    Line(ThinPen(4), {Sx(20), Sy(75)}, {Sx(350), Sy(75)});
}

void Text14_15Page2() {
    if (!PrintPage(Page2)) return;
}

void Text14_15Page3() { PrintPage(Page3); }

void Illustration14_15() { RunStep(Steps); }

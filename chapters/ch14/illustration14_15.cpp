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

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double R;                // R, the ball's radius
double Span17To30;
double Span1To21;
double Span118To36;
double Span65To66;
double Span71To72;
double PlanSlope0To2;
double PlanSlope1To2;
double FrontSlope1To2;
double FrontSlope12To13;
double PlanSlope17To14;
double PlanSlope30To33;
double PlanSlope50To54;
double PlanSlope50To55;
double PlanSlope50To62;
double PlanSlope35To24;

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

Pt FootX1(Pt p) { return ::Meet(p, -1 / PlanSlope17To14, h.Stored(18), PlanSlope17To14); }
Pt Plus(Pt p, double dx, double dy) { return {p.x + dx, p.y + dy}; }
void TickStroke(Pt c, double dx1, double dy1, double dx2, double dy2) { Line(Dev(Plus(c, dx1, dy1)), Dev(Plus(c, dx2, dy2))); }
void PlaneLetter(Pt design, double dx, double dy, const char* letter, double primeDx, double primeDy) {
    SelectFont(0, Trunc(22 * ScaleY), 1, 0);
    Label(Sx(design.x), Sy(design.y), dx, dy, letter);
    ReleaseFont();
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(design), primeDx, primeDy, "'")});
}

// The whole construction from the given data; the steps draw it.
void Construct() {
    PlanSlope0To2 = h.Slope(0, 2);
    h.Set(10, ::Meet(h.Stored(1), -1 / PlanSlope0To2, h.Stored(0), PlanSlope0To2));
    tz[10] = tz[0];
    h.Set(11, tx[10] - 20, ty[10] + 20 / PlanSlope0To2);
    PlanSlope1To2 = h.Slope(1, 2);
    FrontSlope1To2 = f.Slope(1, 2);
    h.Set(12, ::Meet(h.Stored(0), PlanSlope0To2, {0, 355}, 0));
    h.Set(13, ::Meet(h.Stored(1), PlanSlope1To2, {0, 355}, 0));
    tz[12] = 155;
    tz[13] = tz[1] + (tx[13] - tx[1]) * FrontSlope1To2;
    FrontSlope12To13 = f.Slope(12, 13);
    tx[14] = ::Meet(f.Stored(12), FrontSlope12To13, {0, 80}, 0).x;
    tz[14] = 80;
    ty[14] = 355;
    h.Set(15, ::Meet(h.Stored(0), PlanSlope0To2, {0, 297.5}, 0));
    h.Set(16, ::Meet(h.Stored(1), PlanSlope1To2, {0, 297.5}, 0));
    tz[15] = 155;
    tz[16] = tz[1] + (tx[16] - tx[1]) * FrontSlope1To2;
    tx[17] = ::Meet(f.Stored(15), FrontSlope12To13, {0, 180}, 0).x;
    tz[17] = 180;
    ty[17] = 297.5;
    // X1 parallel to m'; the first auxiliary view.
    PlanSlope17To14 = h.Slope(17, 14);
    h.Set(18, PointAlong(h.Stored(0), -1 / PlanSlope17To14, 120, SmallerX));
    h.Set(19, PointAlong(h.Stored(18), PlanSlope17To14, 310, LargerX));
    for (int k = 0; k < 3; ++k) {
        h.Set(20 + k, FootX1(h.Stored(k)));
        h.Set(23 + k, PointAlong(h.Stored(20 + k), -1 / PlanSlope17To14, 180 - tz[k], SmallerX));
    }
    h.Set(30, FootX1(h.Stored(17)));
    h.Set(31, FootX1(h.Stored(16)));
    h.Set(32, FootX1(h.Stored(14)));
    h.Set(33, PointAlong(h.Stored(32), -1 / PlanSlope17To14, 100, SmallerX));
    h.Set(34, PointAlong(h.Stored(33), PlanSlope17To14, 100, SmallerX));
    h.Set(35, ::Meet(h.Stored(10), -1 / PlanSlope17To14, h.Stored(23), PlanSlope17To14));
    // X2 perpendicular to m̅''; the second auxiliary view.
    PlanSlope30To33 = h.Slope(30, 33);
    h.Set(40, PointAlong(h.Stored(30), PlanSlope30To33, 100, SmallerX));
    h.Set(41, PointAlong(h.Stored(40), -1 / PlanSlope30To33, 180, SmallerX));
    h.Set(42, PointAlong(h.Stored(40), -1 / PlanSlope30To33, 80, LargerX));
    Span17To30 = Distance(h.Stored(17), h.Stored(30));
    h.Set(50, PointAlong(h.Stored(40), PlanSlope30To33, Span17To30, SmallerX));
    h.Set(44, ::Meet(h.Stored(40), -1 / PlanSlope30To33, h.Stored(24), PlanSlope30To33));
    Span1To21 = Distance(h.Stored(1), h.Stored(21));
    h.Set(54, PointAlong(h.Stored(44), PlanSlope30To33, Span1To21, SmallerX));
    h.Set(118, tx[4] - 85, 355);
    h.Set(36, FootX1(h.Stored(118)));
    h.Set(37, ::Meet(h.Stored(118), -1 / PlanSlope17To14, h.Stored(33), PlanSlope17To14));
    h.Set(45, ::Meet(h.Stored(37), PlanSlope30To33, h.Stored(40), -1 / PlanSlope30To33));
    Span118To36 = Distance(h.Stored(118), h.Stored(36));
    h.Set(55, PointAlong(h.Stored(45), PlanSlope30To33, Span118To36, SmallerX));
    // The traces of Σ, Γ and the bisector Λ; the centre.
    PlanSlope50To54 = h.Slope(50, 54);
    PlanSlope50To55 = h.Slope(50, 55);
    h.Set(60, PointAlong(h.Stored(50), PlanSlope50To54, 140, SmallerX));
    h.Set(61, PointAlong(h.Stored(50), PlanSlope50To55, 140, SmallerX));
    h.Set(62, PointBetween(h.Stored(60), h.Stored(61), 0.5));
    PlanSlope50To62 = h.Slope(50, 62);
    h.Set(63, tx[62] - 70, ty[62] - 70 * PlanSlope50To62);
    h.Set(56, PointAlong(h.Stored(54), -1 / PlanSlope50To54, R, LargerX));
    h.Set(65, ::Meet(h.Stored(56), PlanSlope50To54, h.Stored(50), PlanSlope50To62));
    h.Set(70, ::Meet(h.Stored(56), PlanSlope30To33, h.Stored(24), -1 / PlanSlope30To33));
    PlanSlope35To24 = h.Slope(35, 24);
    h.Set(71, ::Meet(h.Stored(65), PlanSlope30To33, h.Stored(70), PlanSlope35To24));
    h.Set(72, ::Meet(h.Stored(71), -1 / PlanSlope17To14, h.Stored(30), PlanSlope17To14));
    h.Set(66, ::Meet(h.Stored(65), PlanSlope30To33, h.Stored(40), -1 / PlanSlope30To33));
    Span65To66 = Distance(h.Stored(65), h.Stored(66));
    h.Set(75, PointAlong(h.Stored(72), -1 / PlanSlope17To14, Span65To66, LargerX));
    Span71To72 = Distance(h.Stored(71), h.Stored(72));
    tz[75] = 180 - Span71To72;
}

// The first auxiliary view names b̅'' on X1 (b lies in the horizontal
// plane) by the label beside X1, and a̅'' by the one beside 4̅''.

// The given data: the triangle, a and b, Γ's outline.
void TriangleABC() {
    f.Path({0, 1, 2, 0});
    h.Path({0, 1, 2, 0});
}
void LinesAB() {
    Line(Dev(tx[3], tz[3]), Dev(tx[4], tz[3]));
    Line(Dev(tx[3], ty[3]), Dev(tx[4], ty[3]));
    Line(Dev(tx[5], tz[4]), Dev(tx[6], tz[4]));
    Line(Dev(tx[5], ty[4]), Dev(tx[6], ty[4]));
}
void OutlineOfGamma() {
    Select(ThinPen(4));
    Line(Dev(480, 80), Dev(455, 180));
    Line(Dev(772.5, 80), Dev(747.5, 180));
    Line(Dev(480, 355), Dev(455, 297.5));
    Line(Dev(772.5, 355), Dev(747.5, 297.5));
}
void LinesN() {
    Path({h.At(1), h.At(10), h.At(11)});
    Line(f.At(1), f.At(10));
}
void LinesM() {
    f.Line(14, 17);
    h.Line(14, 17);
}
void AxisStubsX() {
    Select(ThinPen(0));
    Line(Dev(415, 180), Dev(455, 180));
    Line(Dev(787.5, 180), Dev(747.5, 180));
}
void GivenDots() {
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {f.At(0), f.At(1), f.At(2), h.At(0), h.At(1), h.At(2)}, FloatScaled{3});
}
void LabelsOfTriangleABC() {
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(0)), -12, 3, "A''"), LabelNear(Dev(f.Stored(1)), 6, -18, "B''"),
                                LabelNear(Dev(f.Stored(2)), 6, -10, "C''"), LabelNear(Dev(h.Stored(0)), -20, -12, "A'"),
                                LabelNear(Dev(h.Stored(1)), 6, -18, "B'"), LabelNear(Dev(h.Stored(2)), 7, -10, "C'"),
                                LabelNear(Dev({692.5, 60}), 0, 0, "a''"), LabelNear(Dev({582.5, 358}), 0, 0, "a'"),
                                LabelNear(Dev({702.5, 183}), 0, 0, "b''"), LabelNear(Dev({702.5, 277.5}), 0, 0, "b'")});
}
void LabelsNM() {
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(10)), 3, -38, "n'"), LabelNear(Dev(f.Stored(10)), 26, -45, "n''"),
                                LabelNear(Dev(f.Stored(17)), 165, -85, "m''"), LabelNear(Dev(h.Stored(14)), -50, -30, "m'")});
}
void ViewOne() {
    h.Path({23, 24, 25, 23});
    h.Line(30, 31);
    h.Line(33, 34);
}
void ViewOneBars() {
    LabelBar(Dev(h.Stored(23)), -25, -5, -10);
    LabelBar(Dev(h.Stored(24)), 8, 28, 3);
    LabelBar(Dev(h.Stored(25)), 8, 28, -8);
    LabelBar(Dev({582.5, 384}), 0, 20, 0);
    LabelBar(Dev(h.Stored(33)), -50, -30, 3);
    LabelBar(Dev(h.Stored(33)), -40, -20, -46);
}
void ViewOneLabels() {
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(23)), -25, -10, "A''"), LabelNear(Dev(h.Stored(24)), 8, 3, "B''"),
                                LabelNear(Dev(h.Stored(25)), 8, -8, "C''"), LabelNear(Dev({582.5, 384}), 0, 0, "b''"),
                                LabelNear(Dev(h.Stored(33)), -50, 3, "a''"), LabelNear(Dev(h.Stored(33)), -40, -46, "m''")});
}
void NameX1() {
    Labels(FloatScaled{19}, 0, {LabelNear(Dev(h.Stored(19)), -10, -20, "X")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(19)), 3, -12, "1")});
}
void NameOfAxisX2() {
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
    DoubleLabelBar(h.Stored(50), -70, -54, 20, 17);
    DoubleLabelBar(h.Stored(50), 6, 23, 61, 58);
    PlaneLetter(h.Stored(50), -70, 20, "S", -59, 20);
    PlaneLetter(h.Stored(50), 6, 60, "G", 19, 61);
}

void Step0() {
    SetCaption("    14.15   Шар  на  линии  ската");
    const double u = 2.5;    // design units per unit of the construction
    OriginY = 180;
    R = 20 * u;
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
    TriangleABC();
    LinesAB();
    OutlineOfGamma();
    GivenDots();
    SelectTextColour(BlackText);
    LabelsOfTriangleABC();
    Text14_15Page1();
}

// n', the line of slope: perpendicular to the level line's A'C'.
void Step1() {
    Select(ThickPen(4));
    Path({h.At(1), h.At(10), h.At(11)});
    Dots(ThinPen(4), NoBrush, {h.At(10), h.At(1)}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(10)), 3, -38, "n'")});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(10)), -20, -6, "1'")});
    Text14_15Page2();
}

void Step2() {
    Line(ThinPen(10), h.At(10), f.At(10));
    f.Line(ThickPen(4), 1, 10);
    Dots(ThinPen(4), NoBrush, {h.At(10), f.At(10), f.At(1)}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(10)), 26, -45, "n''")});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(10)), -10, -18, "1''")});
}

// The link 1'-1'' wiped by drawing it in white; b'' and A'B', which it
// crossed, and the dots at its ends are drawn again.
void Step3() {
    Line(ThinPen(14), h.At(10), f.At(10));
    Select(ThickPen(4));
    Line(Dev(tx[5], tz[4]), Dev(tx[6], tz[4]));
    h.Line(0, 1);
    Dots(ThinPen(4), NoBrush, {h.At(0), h.At(1), h.At(10), f.At(10)}, FloatScaled{3});
}

// The frontal plane through a cuts AC in 2 and BC in 3.
void Step4() {
    Dots(ThinPen(4), NoBrush, {h.At(12), h.At(13)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(12)), -10, 3, "2'"), LabelNear(Dev(h.Stored(13)), -10, 3, "3'")});
    Text14_15Page3();
}

void Step5() {
    Select(ThinPen(10));
    Line(h.At(12), f.At(12));
    Line(h.At(13), f.At(13));
    Dots(ThinPen(4), NoBrush, {h.At(12), h.At(13), f.At(12), f.At(13)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(12)), -16, 3, "2''"), LabelNear(Dev(f.Stored(13)), 12, -8, "3''")});
}

// 4 = a ∩ Σ.
void Step6() {
    f.Line(ThickPen(6), 12, 14);
    Dots(ThinPen(4), NoBrush, {f.At(12), f.At(13)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {f.At(14)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(14)), -5, -20, "4''")});
}

// The frontal plane through b: 5 and 6.
void Step7() {
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {h.At(15), h.At(16)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(15)), 4, -18, "5'"), LabelNear(Dev(h.Stored(16)), 5, -18, "6 '")});
}

void Step8() {
    Select(ThinPen(10));
    Line(h.At(15), f.At(15));
    Line(h.At(16), f.At(16));
    Dots(ThinPen(4), NoBrush, {h.At(15), h.At(16), f.At(15), f.At(16)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(15)), -2, -18, "5''"), LabelNear(Dev(f.Stored(16)), 0, -18, "6''")});
}

// 7 = b ∩ Σ, on the parallel to 2''3'' through 5''.
void Step9() {
    f.Line(ThickPen(6), 16, 17);
    Dots(ThinPen(4), NoBrush, {f.At(15), f.At(16)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {f.At(17)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(17)), -16, 3, "7''")});
}

void Step10() {
    f.Line(ThickPen(9), 14, 17);
    Dots(ThinPen(9), NoBrush, {f.At(14), f.At(17)}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(17)), 165, -85, "m''")});
}

void Step11() {
    Select(ThinPen(10));
    Line(f.At(14), h.At(14));
    Line(f.At(17), h.At(17));
    h.Line(ThickPen(9), 14, 17);
    Dots(ThinPen(9), NoBrush, {f.At(14), f.At(17), h.At(14), h.At(17)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(17)), -15, 3, "7'"), LabelNear(Dev(h.Stored(14)), 2, 3, "4'")});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(14)), -50, -30, "m'")});
}

// The given data, n and m alone, with the pages.
void Step12() {
    ClearScreen();
    Select(ThickPen(4));
    TriangleABC();
    LinesAB();
    LinesN();
    Select(ThickPen(9));
    LinesM();
    AxisStubsX();
    Dots(ThinPen(9), NoBrush, {f.At(14), f.At(17), h.At(14), h.At(17)}, FloatScaled{3});
    OutlineOfGamma();
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {f.At(0), f.At(1), f.At(2), h.At(0), h.At(1), h.At(2), h.At(10), f.At(10)}, FloatScaled{3});
    LabelsOfTriangleABC();
    LabelsNM();
    Labels(FloatScaled{19}, 0, {LabelNear(Dev({420, 160}), 0, 0, "X")});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(10)), -10, -18, "1''"), LabelNear(Dev(h.Stored(10)), -20, -6, "1'"),
                                LabelNear(Dev(h.Stored(17)), -15, 3, "7'"), LabelNear(Dev(h.Stored(14)), 2, 3, "4'"),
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
    Dots(ThinPen(4), NoBrush, {h.At(0), h.At(1), h.At(2)}, FloatScaled{3});
}

// The first auxiliary view of the triangle: each point keeps its height.
void Step15() {
    Select(ThinPen(2));
    for (int k = 0; k < 3; ++k) h.Line(20 + k, 23 + k);
    Line(f.At(2), Dev(tx[2], 180));
    Line(f.At(1), Dev(tx[1], 180));
    h.Path(ThickPen(4), {23, 24, 25, 23});
    Dots(ThinPen(4), NoBrush, {h.At(23), h.At(24), h.At(25), f.At(2), f.At(1)}, FloatScaled{3});
    LabelBar(Dev(h.Stored(23)), -25, -5, -10);
    LabelBar(Dev(h.Stored(24)), 8, 28, 3);
    LabelBar(Dev(h.Stored(25)), 8, 28, -8);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(23)), -25, -10, "A''"), LabelNear(Dev(h.Stored(24)), 8, 3, "B''"),
                                LabelNear(Dev(h.Stored(25)), 8, -8, "C''")});
}

void Step16() {
    Select(ThinPen(10));
    h.Line(17, 30);
    h.Line(14, 32);
    Select(ThinPen(2));
    h.Line(32, 33);
    Line(f.At(14), Dev(tx[14], 180));
    Select(ThickPen(4));
    h.Line(30, 31);
    h.Line(33, 34);
    h.Line(ThickPen(9), 30, 33);
    Dots(ThinPen(9), NoBrush, {h.At(30), h.At(33), h.At(17), h.At(14), f.At(14)}, FloatScaled{3});
    LabelBar(Dev({582.5, 384}), 0, 20, 0);
    LabelBar(Dev(h.Stored(33)), -50, -30, 3);
    LabelBar(Dev(h.Stored(33)), -40, -20, -46);
    LabelBar(Dev(h.Stored(30)), -10, 3, 6);
    LabelBar(Dev(h.Stored(33)), 8, 21, -10);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev({582.5, 384}), 0, 0, "b''"), LabelNear(Dev(h.Stored(33)), -50, 3, "a''"),
                                LabelNear(Dev(h.Stored(33)), -40, -46, "m''")});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(30)), -10, 6, "7''"), LabelNear(Dev(h.Stored(33)), 8, -10, "4''")});
}

void Step17() {
    Select(ThinPen(10));
    Path({f.At(10), h.At(10), h.At(35)});
    h.Line(ThickPen(4), 35, 24);
    Dots(ThinPen(4), NoBrush, {f.At(10), h.At(10), h.At(35), h.At(24)}, FloatScaled{3});
    LabelBar(Dev(h.Stored(35)), -20, -8, 5);
    LabelBar(Dev(h.Stored(35)), 8, 26, 20);
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(35)), -20, 5, "1''")});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(35)), 8, 20, "n''")});
}

// The links of the first change wiped by drawing them in white.
void Step18() {
    Select(ThinPen(14));
    Path({f.At(10), h.At(10), h.At(35)});
    h.Line(17, 30);
    h.Line(14, 32);
    h.Line(32, 33);
    for (int k = 0; k < 3; ++k) h.Line(20 + k, 23 + k);
    for (int k = 0; k < 3; ++k) h.Line(k, 20 + k);
    Line(f.At(14), Dev(tx[14], 180));
    Line(f.At(2), Dev(tx[2], 180));
    Line(f.At(1), Dev(tx[1], 180));
    // What the links crossed, in the order first drawn, and the dots on it.
    h.Line(ThinPen(0), 18, 19);
    Select(ThickPen(4));
    TriangleABC();
    LinesAB();
    ViewOne();
    h.Line(35, 24);
    Select(ThickPen(9));
    LinesM();
    h.Line(30, 33);
    AxisStubsX();
    OutlineOfGamma();
    Dots(ThinPen(4), NoBrush, {f.At(0), f.At(1), f.At(2), h.At(0), h.At(1), h.At(2), h.At(10), f.At(10), h.At(23), h.At(24), h.At(25), h.At(35)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {f.At(14), f.At(17), h.At(14), h.At(17), h.At(30), h.At(33)}, FloatScaled{3});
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
    Dots(ThinPen(9), NoBrush, {h.At(30), h.At(33), h.At(14)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {h.At(50)}, FloatScaled{3});
    DoubleLabelBar(h.Stored(50), 11, 27, -11, -15);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(50)), 11, -11, "m'")});
    Select(ThickPen(0));
    const Pt p = PointBetween(h.Stored(14), h.Stored(32), 0.5), q = PointBetween(h.Stored(40), h.Stored(50), 0.5);
    TickStroke(p, -7, -2, 7, 2);
    TickStroke(q, 2, -7, -2, 7);
    NameOfAxisX2();
}

void Step20() {
    Select(ThinPen(10));
    Path({h.At(21), h.At(24), h.At(44)});
    Select(ThinPen(2));
    h.Line(44, 54);
    h.Line(1, 21);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {h.At(54), h.At(24)}, FloatScaled{3});
    DoubleLabelBar(h.Stored(54), -22, -7, 6, 3);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(54)), -22, 6, "B'")});
    Select(ThickPen(0));
    const Pt p = PointBetween(h.Stored(1), h.Stored(21), 0.65), q = PointBetween(h.Stored(44), h.Stored(54), 0.65);
    TickStroke(p, -7, 0, 7, 0);
    TickStroke(p, -7, 5, 7, 5);
    TickStroke(q, 2, -7, -2, 7);
    TickStroke(q, 7, -4, 3, 10);
}

// 8, a point of a, gives Γ's trace.
void Step21() {
    Select(ThinPen(10));
    Path({h.At(36), h.At(37), h.At(45)});
    Select(ThinPen(2));
    h.Line(118, 36);
    h.Line(45, 55);
    Dots(ThinPen(4), NoBrush, {h.At(118), h.At(37), h.At(55)}, FloatScaled{3});
    DoubleLabelBar(h.Stored(55), -19, -8, 6, 2.5);
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(118)), 2, 2, "8'"), LabelNear(Dev(h.Stored(55)), -18, 6, "8'")});
    Select(ThickPen(0));
    const Pt p = PointBetween(h.Stored(118), h.Stored(36), 0.65), q = PointBetween(h.Stored(45), h.Stored(55), 0.65);
    TickStroke(p, -7, 0, 7, 0);
    TickStroke(p, -8, 4, 6, 4);
    TickStroke(p, -9, 8, 5, 8);
    TickStroke(q, 2, -7, -2, 7);
    TickStroke(q, 7, -4, 3, 10);
    TickStroke(q, 12, -1, 8, 13);
}

void Step22() {
    Select(ThickPen(4));
    TracesSG();
    Dots(ThinPen(4), NoBrush, {h.At(54), h.At(55)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {h.At(50)}, FloatScaled{3});
    SigmaGammaNames();
}

// Both auxiliary views without their construction, with the pages.
void Step23() {
    ClearScreen();
    Select(ThickPen(4));
    TriangleABC();
    LinesAB();
    LinesN();
    ViewOne();
    TracesSG();
    h.Line(35, 24);
    Select(ThickPen(9));
    LinesM();
    h.Line(30, 33);
    AxisStubsX();
    h.Line(18, 19);
    ViewOneBars();
    h.Line(41, 42);
    DoubleLabelBar(h.Stored(50), 11, 27, -11, -15);
    DoubleLabelBar(h.Stored(54), -22, -7, 6, 3);
    DoubleLabelBar(h.Stored(50), -70, -54, 20, 17);
    DoubleLabelBar(h.Stored(50), 6, 23, 61, 58);
    LabelBar(Dev(h.Stored(35)), 8, 26, 20);
    OutlineOfGamma();
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {f.At(0), f.At(1), f.At(2), h.At(0), h.At(1), h.At(2), h.At(10), f.At(10), h.At(23), h.At(24), h.At(25), h.At(54), h.At(35)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {f.At(14), f.At(17), h.At(14), h.At(17), h.At(30), h.At(33)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots({h.At(50)}, FloatScaled{3});
    LabelsOfTriangleABC();
    LabelsNM();
    ViewOneLabels();
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(50)), 11, -11, "m'"), LabelNear(Dev(h.Stored(54)), -22, 6, "B'"),
                                LabelNear(Dev(h.Stored(35)), 8, 20, "n''")});
    NameX1();
    NameOfAxisX2();
    PlaneLetter(h.Stored(50), -70, 20, "S", -59, 20);
    PlaneLetter(h.Stored(50), 6, 60, "G", 19, 61);
    Labels(FloatScaled{19}, 0, {LabelNear(Dev({420, 160}), 0, 0, "X")});
    Text14_15Page1();
    Text14_15Page2();
    Text14_15Page3();
}

// Λ bisects the angle of Σ and Γ.
void Step24() {
    h.Line(ThickPen(4), 50, 63);
    Dots(ThinPen(9), NoBrush, {h.At(50)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(h.X(50), h.Y(50), 18 * ScaleY, PlanSlope50To54, PlanSlope50To55, SecondToSecond);
    DoubleLabelBar(h.Stored(63), 8, 24, 3, 0);
    PlaneLetter(h.Stored(63), 8, 3, "L", 19, 3);
}

// O_B: R from B̿' on the normal of Σ.
void Step25() {
    Select(ColorBrush(14));
    h.Line(ThinPen(5), 54, 56);
    Dots(ThinPen(5), NoBrush, {h.At(56)}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {h.At(54)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(h.X(54), h.Y(54), 12 * ScaleY, -1 / PlanSlope50To54, PlanSlope50To54, FirstToFirst);
    DoubleLabelBar(h.Stored(56), -22, -7, 3, 0);
    const Pt m = PointBetween(h.Stored(54), h.Stored(56), 0.5);
    Path(ThinPen(0), {Dev(m), Dev(Plus(m, -40, 30)), Dev(Plus(m, -60, 30))});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(56)), -22, 3, "O'"), LabelNear(Dev(m), -55, 12, "R")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(56)), -11, 13, "B")});
}

// The path k parallel to Σ meets Λ in O̿'.
void Step26() {
    h.Line(ThickPen(5), 56, 65);
    Dots(ThinPen(5), NoBrush, {h.At(56), h.At(65)}, FloatScaled{3});
    DoubleLabelBar(h.Stored(65), 16, 29, -9, -12);
    DoubleLabelBar(h.Stored(56), 15, 27, -20, -23);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(65)), 14, -9, "O'"), LabelNear(Dev(h.Stored(56)), 15, -20, "k'")});
}

void Step27() {
    Select(ThinPen(10));
    h.Line(56, 70);
    h.Line(ThinPen(5), 24, 70);
    Dots(ThinPen(5), NoBrush, {h.At(56), h.At(70)}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {h.At(24)}, FloatScaled{3});
    LabelBar(Dev(h.Stored(70)), 10, 28, -10);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(70)), 8, -10, "O''")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(70)), 19, 0, "B")});
}

void Step28() {
    h.Line(ThinPen(10), 65, 71);
    h.Line(ThickPen(5), 70, 71);
    Dots(ThinPen(5), NoBrush, {h.At(65), h.At(70), h.At(71)}, FloatScaled{3});
    LabelBar(Dev(h.Stored(71)), -28, -8, -2);
    LabelBar(Dev(h.Stored(71)), -19, -3, 25);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(71)), -28, -2, "O''"), LabelNear(Dev(h.Stored(71)), -19, 25, "k''")});
}

// O' at O̿''s distance from X2, beyond X1.
void Step29() {
    h.Line(ThinPen(10), 71, 72);
    Select(ThinPen(2));
    h.Line(72, 75);
    h.Line(65, 66);
    Dots(ThinPen(5), NoBrush, {h.At(71), h.At(65)}, FloatScaled{3});
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {h.At(75)}, FloatScaled{3});
    Labels(FloatScaled{18}, 3, {LabelNear(Dev(h.Stored(75)), -22, -12, "O'")});
}

// O'' at O's height.
void Step30() {
    Select(ThinPen(2));
    Line(h.At(75), Dev(tx[75], 180));
    Line(Dev(tx[75], 180), f.At(75));
    Dots(ThinPen(9), NoBrush, {f.At(75), h.At(75)}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(75)), -27, -2, "O''")});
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

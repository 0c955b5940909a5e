// Problem 14.9: the cube on the base ABCD whose vertex B lies on the line a,
// given a, its point A (A' on the axis) and the frontal view A''C'' of the
// base edge AC.  A new horizontal plane parallel to a (axis X̄ ∥ a'') keeps
// the right angle BAC, which gives C̄' and C'; turning AC about the
// frontally projecting line through A onto the direction of a'' gives |AC|,
// laid off on ā' for B̄' and so B, then D; a frontal f and a horizontal h of
// the base carry the perpendicular at A, the right-triangle method its true
// length and A₁; B, C, D move by A→A₁, the hidden edges are dashed and the
// faces shaded.  Device pixels: entry k keeps x in tx, the horizontal
// view's y in ty, the frontal view's in tz (auxiliary points as noted).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>
#include <cstring>

namespace {

// The base's corners from step 13: in the plan (0-3) and in the frontal
// view (4-7).
POINT BaseCorners[8];

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span10To7;
double Span1To3;
double Span9To12;
double Depth24;          // the depth of 24 below the axis
double FrontSlope3To1;
double PlanSlope9To8;
double PlanSlope1To3;
double Slope5To12;       // from 5'' to 12'
double PlanSlope0To1;
double FrontSlope0To1;
double FrontSlope14To20;
double PlanSlope1To21;
double FrontSlope1To25;

constexpr int StepCount = 34;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{425, 70, "Задача:"}};
const RunLine Page1Lines[] = {
    {490, 70, BlackText, {{RunFont::Body, "Построить куб с основанием"}, {RunFont::Italic, " ABCD,", GivenBlue}}},
    {435, 90, BlackText, {{RunFont::Body, "если"}, {RunFont::Italic, " B", GivenBlue},
                          {RunFont::SymbolOn, " О", GivenBlue, -4}, {RunFont::Italic, " a .", GivenBlue}}},
};
constexpr RunFonts Page1Runs = {.sign = 24, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(430, 115),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.9", Page1);

const TextLine Page2Heading[] = {{425, 123, "Решение:"}};
const RunLine Page2Lines[] = {
    {507, 123, BlackText, {{RunFont::Body, "На плоскость проекций, парал-"}}},
    {425, 143, BlackText, {{RunFont::Body, "лельную прямой"}, {RunFont::Italic, " a", LineColour, -2},
                           {RunFont::Body, ", сторона AB проецируется"}}},
    {425, 163, BlackText, {{RunFont::Body, "в натуральную величину; на эту плоскость"}}},
    {425, 183, BlackText, {{RunFont::Body, "без искажения проецируется и прямой"}}},
    {425, 203, BlackText, {{RunFont::Body, "угол между AB и AC. Это позволяет"}}},
    {425, 223, BlackText, {{RunFont::Body, "построить основание ABCD."}}},
    {445, 243, BlackText, {{RunFont::Body, "Затем восставим перпендикуляр к плос-"}}},
    {425, 263, BlackText, {{RunFont::Body, "кости ABCD и отложим на нём длину AB;"}}},
    {425, 283, BlackText, {{RunFont::Body, "по параллельности рёбер достроим куб."}}},
};
constexpr RunFonts Page2Runs = {.italic = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page2Heading,
                               .headingColour = GivenBlue,
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.9", Page2);

const TextLine Page3Number[] = {{430, 309, "1)"}};
const RunLine Page3Lines[] = {
    {453, 309, BlackText, {{RunFont::Body, "Выберем новую горизонтальную плос-"}}},
    {453, 329, BlackText, {{RunFont::Body, "кость проекций, параллельную прямой"},
                           {RunFont::Italic, " a", LineColour, -2}, {RunFont::Body, ":"}}},
};
constexpr RunFonts Page3Runs = {.italic = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.9", Page3);
// The chain X̄ ∥ a' ⇒ ā' ⇒ ĀC̄ ⇒ C'', C': its bars over X, the second a'
// and AC.
const char Page3Axis[] = "X  | |";
const char Page3Chain[] = "a'  =>  a'  =>  AC  =>  C'', C'";

const TextLine Page4Number[] = {{430, 379, "2)"}};
const RunLine Page4Lines[] = {
    {453, 379, BlackText, {{RunFont::Body, "Найдём длину ребра куба и отметим"}}},
    {453, 399, BlackText, {{RunFont::Body, "точку B на прямой"}, {RunFont::Italic, " a", LineColour, -2},
                           {RunFont::Body, ", что даёт ABCD."}}},
};
constexpr RunFonts Page4Runs = {.italic = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.9", Page4);

const TextLine Page5Number[] = {{430, 425, "3)"}};
const TextLine Page5Lines[] = {
    {453, 425, "Из точки A восставим перпендикуляр"},
    {453, 445, "к плоскости ABCD, используя её"},
    {453, 465, "фронталь и горизонталь, и отложим"},
    {453, 485, "на нём длину AB."},
};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.9", Page5);

const TextLine Page6Number[] = {{430, 511, "4)"}};
const TextLine Page6Lines[] = {
    {453, 511, "Достроим куб, используя сохранение"},
    {453, 531, "параллельности на плоскостях проекций."},
};
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .colourAfter = BlackText,
                               .heading = Page6Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.9", Page6);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);           // horizontal view, new horizontal view
const Drawing f(DevicePixels, tx, tz);   // frontal view, points on X̄

// The first end of the drawn axis X̄ (the last is W13).
Pt XbarStart;

// The corners of the red right-angle sign of step 18 at P, legs along k and
// -1/k, all corners the larger-x roots; its dot midway between the first two.
RightAngleCorners RedSignCorners(Pt p, double k, double s) {
    const Pt q1 = PointAlong(p, k, Sy(s), LargerX);
    const Pt q2 = PointAlong(p, -1 / k, Sy(s), LargerX);
    const Pt q3 = PointAlong(q2, k, Sy(s), LargerX);
    return {q1, q3, q2, Midpoint(q1, q2)};
}

void Bases() {
    DrawPolygon(&BaseCorners[0], 4);
    DrawPolygon(&BaseCorners[4], 4);
}
// The top vertices: C₁ (28), D₁ (29), B₁ (30) by the move A → A₁.
void MoveByAA1(CheckedArray<double, 200>& ys) {
    const double dx = tx[27] - tx[1], dy = ys[27] - ys[1];
    const int from[] = {3, 15, 14};
    for (int k = 0; k < 3; ++k) {
        tx[28 + k] = tx[from[k]] + dx;
        ys[28 + k] = ys[from[k]] + dy;
    }
}
void HiddenFrontal() {
    f.Line(1, 27);
    f.Line(27, 28);
    f.Line(27, 30);
}
void HiddenHorizontal() {
    h.Line(3, 28);
    h.Line(1, 3);
    h.Line(3, 15);
}

void Step0() {
    SetCaption("    14.9  Достроить  куб");
    OriginY = Sy(343);
    OriginX = Sx(380);
    StoreAxisPoint(0, 45, 239, 78);
    StoreAxisPoint(1, 135, 93, 0);
    StoreAxisPoint(3, 229, 80, 0);
    FrontSlope0To1 = f.Slope(0, 1);
    PlanSlope0To1 = h.Slope(0, 1);
    FrontSlope3To1 = f.Slope(3, 1);
    ProjectionAxis(OriginX);
    Dots(ThinPen(4), ColorBrush(4), {f.At(1), h.At(1), f.At(3)}, FloatScaled{3});
    f.Line(1, 0);
    h.Line(1, 0);
    f.Line(ThickPen(4), 1, 3);
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(1), -30, -12, "A''"), LabelNear(f.At(3), 8, -3, "C ''"), LabelNear(h.At(1), -12, 7, "A'"),
         LabelNear(Midpoint(h.At(0), h.At(1)), -10, -20, "а'"), LabelNear(Midpoint(f.At(0), f.At(1)), 15, 0, "а''")});
    Text14_9Page1();
}

void Step1() { Text14_9Page2(); }

// The new axis X̄ parallel to a''.
void Step2() {
    f.Set(4, PointAlong(f.At(0), -1 / FrontSlope0To1, Sy(110), LargerX));
    f.Set(5, Meet(f.At(4), FrontSlope0To1, f.At(1), -1 / FrontSlope0To1));
    f.Set(7, Meet(f.At(4), FrontSlope0To1, f.At(3), -1 / FrontSlope0To1));
    XbarStart = PointAlong(f.At(4), FrontSlope0To1, Sy(40), SmallerX);
    const Pt end = PointAlong(f.At(7), FrontSlope0To1, Sy(90), LargerX);
    Line(ThinPen(0), XbarStart, end);
    Labels(FloatScaled{22}, 0, {LabelNear(end, 5, -20, "X")});
    LabelBar(end, 5, 20, -20);
    Text14_9Page3();
}

// ā': the new projections of 0 and A, each as far from X̄ as from X.
void Step3() {
    h.Set(8, PointAlong(f.At(4), -1 / FrontSlope0To1, ty[0] - OriginY, LargerX));
    h.Set(9, PointAlong(f.At(5), -1 / FrontSlope0To1, ty[1] - OriginY, LargerX));
    Select(ThinPen(10));
    Path({Pt{tx[0], OriginY}, f.At(0), f.At(4)});
    Path({Pt{tx[1], OriginY}, f.At(1), f.At(5)});
    Select(ThinPen(13));
    Line(Pt{tx[0], OriginY}, h.At(0));
    Line(f.At(4), h.At(8));
    h.Line(ThinPen(4), 8, 9);
    Dots(ThinPen(4), ColorBrush(4), {h.At(9)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(8), 20, 60, "a'"), LabelNear(h.At(9), -26, -11, "A'")});
    LabelBar(h.At(8), 20, 35, 60);
    LabelBar(h.At(9), -25, -11, -10);
}

// C̄': the right angle at Ā' is kept in the new view.
void Step4() {
    PlanSlope9To8 = h.Slope(9, 8);
    h.Set(10, Meet(f.At(3), -1 / FrontSlope0To1, h.At(9), -1 / PlanSlope9To8));
    RightAngleSign(CornersOnRoots(h.At(9), -1 / PlanSlope9To8, PlanSlope9To8, 15, LargerX, SmallerX, SmallerX), Sy(2));
    Line(ThinPen(10), f.At(3), h.At(10));
    h.Line(ThickPen(4), 9, 10);
    Dots(ThinPen(4), ColorBrush(4), {h.At(10)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(10), -20, -24, "C '")});
    LabelBar(h.At(10), -20, 0, -24);
}

// C' from its distance to X̄.
void Step5() {
    Span10To7 = Distance(h.At(10), f.At(7));
    ty[3] = OriginY + Span10To7;
    PlanSlope1To3 = h.Slope(1, 3);
    Line(ThinPen(14), f.At(3), h.At(10));
    Select(ThinPen(13));
    Line(h.At(10), f.At(7));
    Line(h.At(3), Pt{tx[3], OriginY});
    Select(ThinPen(10));
    Line(f.At(3), Pt{tx[3], OriginY});
    Line(f.At(3), f.At(7));
    h.Line(ThickPen(4), 1, 3);
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(3), 5, -5, "C '")});
}

void Step6() {
    Select(ThinPen(14));
    Line(h.At(10), f.At(7));
    Line(h.At(3), Pt{tx[3], OriginY});
    Line(f.At(3), Pt{tx[3], OriginY});
    Line(f.At(3), h.At(10));
    Path({Pt{tx[0], OriginY}, f.At(0), f.At(4)});
    Path({Pt{tx[1], OriginY}, f.At(1), f.At(5)});
    Line(Pt{tx[0], OriginY}, h.At(0));
    Line(f.At(4), h.At(8));
}

// |AC|: A''C'' turned onto the direction of a''.
void Step7() {
    Span1To3 = Distance(f.At(1), f.At(3));
    f.Set(11, PointAlong(f.At(1), FrontSlope0To1, Span1To3, LargerX));
    h.Set(12, Meet(h.At(10), FrontSlope0To1, f.At(11), -1 / FrontSlope0To1));
    Span9To12 = Distance(h.At(9), h.At(12));
    Slope5To12 = Slope(f.At(5), h.At(12));
    h.Set(13, PointAlong(f.At(5), PlanSlope9To8, Span9To12, SmallerX));
    h.Set(40, Midpoint(h.At(9), h.At(12)));
    Select(ThinPen(13));
    DrawCircleArcBetweenSlopes(tx[1], tz[1], Span1To3, FrontSlope0To1, FrontSlope3To1, FirstToFirst);
    Line(h.At(10), h.At(12));
    Line(ThinPen(10), f.At(11), h.At(12));
    Select(ThickPen(9));
    Line(f.At(1), f.At(11));
    Line(f.At(5), h.At(12));
    Dots(ThinPen(9), ColorBrush(9), {f.At(11), h.At(12)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(40), -18, 5, "| AC |"), LabelNear(f.At(11), -35, -7, "C ''"),
                 LabelNear(h.At(12), -8, 9, "C '")});
    LabelBar(f.At(11), -35, -10, -6);
    LabelBar(f.At(11), -35, -10, -9);
    LabelBar(h.At(12), -7, 12, 10);
    LabelBar(h.At(12), -7, 12, 7);
    Text14_9Page4();
}

// |AB| = |AC| laid off on ā', and the edge length shown in the column.
void Step8() {
    Select(ThinPen(2));
    DrawCircleArcBetweenSlopes(tx[5], tz[5], Span9To12, Slope5To12, PlanSlope9To8, FirstToSecond);
    Select(ThickPen(9));
    Line(f.At(5), h.At(13));
    const Pt a = {Sx(530), Sy(15)}, b = {Sx(530) + Span9To12, Sy(15)};
    Line(a, b);
    Line(MovedBy(a, 0, -5), MovedBy(a, 0, 5));
    Line(MovedBy(b, 0, -5), MovedBy(b, 0, 5));
    Dots(ThinPen(9), ColorBrush(9), {MovedBy(h.At(13), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(5), 0, -70, "| AB |"), LabelNear(a, 60, 5, "| AB |"), LabelNear(h.At(13), 4, -22, "B'")});
    LabelBar(h.At(13), 5, 18, -22);
}

void Step9() {
    f.Set(14, Meet(f.At(1), FrontSlope0To1, h.At(13), -1 / FrontSlope0To1));
    ty[14] = ty[1] + (tx[14] - tx[1]) * PlanSlope0To1;
    Line(ThinPen(10), h.At(13), f.At(14));
    f.Line(ThickPen(9), 1, 14);
    Dots(ThinPen(9), ColorBrush(9), {MovedBy(f.At(14), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(14), -3, -24, "B''")});
}

void Step10() {
    Line(ThinPen(10), f.At(14), h.At(14));
    h.Line(ThickPen(9), 1, 14);
    Dots(ThinPen(9), ColorBrush(9), {MovedBy(h.At(14), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(14), -21, -16, "B'")});
}

void Step11() {
    f.Set(15, Meet(f.At(14), FrontSlope3To1, f.At(3), FrontSlope0To1));
    f.Path(ThickPen(4), {14, 15, 3});
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(15), -5, -22, "D ''")});
}

void Step12() {
    ty[15] = Meet(h.At(14), PlanSlope1To3, h.At(3), PlanSlope0To1).y;
    h.Path(ThickPen(4), {14, 15, 3});
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(15), 8, -5, "D '")});
}

// The base alone.
void Step13() {
    const int corners[] = {14, 15, 3, 1};
    for (int k = 0; k < 4; ++k) {
        BaseCorners[k] = {Trunc(tx[corners[k]]), Trunc(ty[corners[k]])};
        BaseCorners[k + 4] = {Trunc(tx[corners[k]]), Trunc(tz[corners[k]])};
    }
    WhiteRectPx(0, 0, OriginX + Sx(40), ScreenHeight);
    Select(ThickPen(4));
    Select(ColorBrush(14));
    Bases();
    ProjectionAxis(OriginX, ThickPen(0));
    Labels(FloatScaled{22}, 0, {{Sx(8), OriginY + Sy(4), 0, 0, "X"}});
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(1), -30, -12, "A''"), LabelNear(h.At(1), -12, 7, "A'"), LabelNear(h.At(3), 5, -5, "C '"),
         LabelNear(f.At(14), -3, -24, "B''"), LabelNear(h.At(14), -21, -16, "B'"), LabelNear(h.At(15), 8, -5, "D '"),
         LabelNear(f.At(15), -5, -22, "D ''")});
    Labels(FloatScaled{20}, 3, {LabelNear(f.At(3), -18, 2, "C ''")});
    Text14_9Page5();
}

// The frontal f of the base through B: f' parallel to X.
void Step14() {
    tx[20] = tx[1] + (ty[14] - ty[1]) / PlanSlope1To3;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Line(h.At(14), {tx[3] + Sx(50), ty[14]});
    Dot(tx[20], ty[14], FloatScaled{3});
    Labels(FloatScaled{21}, 3, {{tx[3] + Sx(35), ty[14] + Sy(4), 0, 0, "f '"}});
    Labels(FloatScaled{16}, 0, {{tx[20], ty[14], 5, -19, "1'"}});
}

void Step15() {
    tz[20] = tz[1] + (tx[20] - tx[1]) * FrontSlope3To1;
    FrontSlope14To20 = f.Slope(14, 20);
    f.Set(40, tx[20] + Sx(30), tz[20] + Sx(30) * FrontSlope14To20);
    f.Set(41, 0.6 * tx[14] + 0.4 * tx[40], 0.6 * tz[14] + 0.4 * tz[40]);
    Line(ThinPen(10), {tx[20], ty[14]}, f.At(20));
    f.Line(ThinPen(9), 14, 40);
    f.Dots({20}, FloatScaled{3});
    const Pt l = f.At(41);
    Path(ThinPen(0), {l, MovedBy(l, -45, 30), MovedBy(l, -70, 30)});
    Labels(FloatScaled{21}, 3, {LabelNear(l, -60, 7, "f ''")});
    Labels(FloatScaled{16}, 0, {LabelNear(f.At(20), -19, 3, "1''")});
}

// The horizontal h of the base through A: h'' parallel to X.
void Step16() {
    tx[21] = tx[3] + (tz[1] - tz[3]) / FrontSlope0To1;
    Select(ThinPen(9));
    Line(f.At(1), {tx[3] + Sx(110), tz[1]});
    Dot(tx[21], tz[1], FloatScaled{3});
    Labels(FloatScaled{21}, 3, {{tx[3] + Sx(90), tz[1] - Sy(20), 0, 0, "h''"}});
    Labels(FloatScaled{16}, 0, {{tx[21], tz[1], 3, -19, "2''"}});
}

void Step17() {
    ty[21] = ty[3] + (tx[21] - tx[3]) * PlanSlope0To1;
    PlanSlope1To21 = h.Slope(1, 21);
    h.Set(42, tx[21] + Sx(40), ty[21] + Sx(40) * PlanSlope1To21);
    Select(ThinPen(10));
    Line({tx[21], tz[1]}, {tx[21], tz[1] + Sy(17)});
    Line({tx[21], tz[1] + Sy(34)}, h.At(21));
    h.Line(ThinPen(9), 1, 42);
    Dots(ThinPen(9), ColorBrush(9), {MovedBy(h.At(21), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(42), 0, -27, "h'")});
    Labels(FloatScaled{16}, 0, {LabelNear(h.At(21), -17, -8, "2'")});
}

// The perpendicular at A: its projections perpendicular to f'' and h'.
void Step18() {
    h.Set(22, PointAlong(h.At(1), -1 / PlanSlope1To21, Sy(200), LargerX));
    f.Set(23, PointAlong(f.At(1), -1 / FrontSlope14To20, Sy(200), LargerX));
    const Pt a = h.At(1);
    Select(ThickPen(14));
    Line(a, MovedBy(a, 15, 0));
    Line(a, {a.x + Sx(8), a.y + Sy(7 * PlanSlope1To21)});
    Line(ThinPen(7), a, MovedBy(a, 15, 0));
    h.Line(ThinPen(9), 1, 21);
    const Pt foot = Meet(f.At(20), FrontSlope14To20, f.At(1), -1 / FrontSlope14To20);
    RightAngleSign(RedSignCorners(foot, FrontSlope14To20, 13), 2 * ScaleY, ThinPen(9), ColorBrush(9));
    RightAngleSign(RedSignCorners(a, PlanSlope1To21, 15), 2 * ScaleY, ThinPen(9), ColorBrush(9));
    h.Line(ThinPen(4), 1, 22);
    f.Line(1, 23);
}

// Point 3 of the perpendicular.
void Step19() {
    f.Set(24, PointAlong(f.At(1), -1 / FrontSlope14To20, Sy(185), LargerX));
    ty[24] = ty[1] - (tx[24] - tx[1]) / PlanSlope1To21;
    Line(ThinPen(10), h.At(24), f.At(24));
    Dots(ThinPen(9), ColorBrush(9), {MovedBy(f.At(24), 0, 1)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {MovedBy(h.At(24), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(f.At(24), 7, -2, "3 ''"), LabelNear(h.At(24), 7, -2, "3 '")});
}

// The right-triangle method: the depth difference Δy as the leg.
void Step20() {
    Depth24 = OriginY - ty[24];
    Line(ThickPen(13), h.At(24), Pt{tx[24], OriginY});
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(tx[24] + 7 * ScaleY), Trunc(OriginY - 30 * ScaleY), Trunc(10 * ScaleY));
    Labels(FloatScaled{21}, 3, {{tx[24] + Sx(24), OriginY - Sy(45), 0, 0, "y"}});
}

void Step21() {
    f.Set(25, PointAlong(f.At(24), FrontSlope14To20, Depth24, SmallerX));
    f.Line(ThickPen(13), 24, 25);
    f.Line(ThinPen(4), 1, 25);
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(tx[25] + 30 * ScaleY), Trunc(tz[25] + 20 * ScaleY), Trunc(10 * ScaleY));
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(25), 47, 5, "y")});
}

// |AB| laid off on the true length of the perpendicular.
void Step22() {
    FrontSlope1To25 = f.Slope(1, 25);
    f.Set(26, PointAlong(f.At(1), FrontSlope1To25, Span9To12, LargerX));
    f.Set(44, 0.1 * tx[1] + 0.9 * tx[26], 0.1 * tz[1] + 0.9 * tz[26]);
    f.Line(ThickPen(9), 1, 26);
    Dots(ThinPen(9), ColorBrush(9), {f.At(26)}, FloatScaled{3});
    const Pt l = f.At(44);
    Path(ThinPen(0), {l, MovedBy(l, -30, -50), MovedBy(l, -75, -50)});
    Labels(FloatScaled{21}, 3, {LabelNear(l, -72, -73, "| AB |")});
}

void Step23() {
    f.Set(27, Meet(f.At(26), FrontSlope14To20, f.At(1), -1 / FrontSlope14To20));
    ty[27] = ty[1] - (tx[27] - tx[1]) / PlanSlope1To21;
    f.Line(ThinPen(13), 26, 27);
    f.Line(ThickPen(9), 1, 27);
    Dots(ThinPen(9), ColorBrush(9), {f.At(27)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(27), 5, -4, "A''")});
    Labels(FloatScaled{14}, 0, {LabelNear(f.At(27), 17, 6, "1")});
}

void Step24() {
    Line(ThinPen(10), f.At(27), h.At(27));
    h.Line(ThickPen(9), 1, 27);
    Dots(ThinPen(9), ColorBrush(9), {h.At(27)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(27), -3, 2, "A'")});
    Labels(FloatScaled{14}, 0, {LabelNear(h.At(27), 10, 12, "1")});
}

void Step25() {
    Select(ThickPen(4));
    h.Line(1, 27);
    f.Line(1, 27);
    Dots(ThinPen(4), ColorBrush(4), {f.At(27), h.At(27)}, FloatScaled{3});
}

// The base and the edge AA₁ alone, the axis moved up.
void Step26() {
    WhiteRectPx(0, 0, tx[12], ScreenHeight);
    Select(ThickPen(4));
    Select(ColorBrush(14));
    Bases();
    h.Line(1, 27);
    f.Line(1, 27);
    Line(ThinPen(0), {0, OriginY - Sy(73)}, {OriginX, OriginY - Sy(73)});
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(1), -27, -8, "A''"), LabelNear(h.At(1), -16, -19, "A'"), LabelNear(f.At(27), 3, -24, "A''"),
         LabelNear(h.At(27), -12, 8, "A'"), LabelNear(h.At(3), -30, -8, "C '"), LabelNear(f.At(3), 10, -12, "C ''"),
         LabelNear(f.At(14), -21, -16, "B''"), LabelNear(h.At(14), -20, -15, "B'"), LabelNear(h.At(15), 8, -5, "D '"),
         LabelNear(f.At(15), -20, -22, "D ''")});
    Labels(FloatScaled{14}, 0, {LabelNear(f.At(27), 16, -14, "1"), LabelNear(h.At(27), 1, 17, "1")});
    Text14_9Page6();
}

void Step27() {
    MoveByAA1(ty);
    Select(ThickPen(4));
    h.Line(3, 28);
    h.Line(15, 29);
    h.Line(14, 30);
    Labels(FloatScaled{21}, 3, {LabelNear(h.At(28), 7, -10, "C '"), LabelNear(h.At(30), 10, -9, "B'"), LabelNear(h.At(29), 8, -5, "D '")});
    Labels(FloatScaled{14}, 0, {LabelNear(h.At(28), 21, 1, "1"), LabelNear(h.At(30), 23, 0, "1"), LabelNear(h.At(29), 22, 4, "1")});
}

void Step28() { h.Path(ThickPen(4), {27, 28, 29, 30, 27}); }

void Step29() {
    MoveByAA1(tz);
    Select(ThickPen(4));
    f.Line(3, 28);
    f.Line(15, 29);
    f.Line(14, 30);
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(28), 7, -10, "C ''"), LabelNear(f.At(30), -27, -17, "B''"),
                 LabelNear(f.At(29), 3, -20, "D ''")});
    Labels(FloatScaled{14}, 0, {LabelNear(f.At(28), 20, 0, "1"), LabelNear(f.At(30), -13, -7, "1"), LabelNear(f.At(29), 18, -10, "1")});
}

void Step30() { f.Path(ThickPen(4), {27, 28, 29, 30, 27}); }

void Step31() {
    Select(ThickPen(14));
    HiddenFrontal();
    Select(DashedPen(12));
    HiddenFrontal();
}

void Step32() {
    Select(ThickPen(14));
    HiddenHorizontal();
    Select(DashedPen(12));
    HiddenHorizontal();
}

// The faces shaded, the hidden edges dashed again, every vertex named.
void Step33() {
    // The faces' corners, four each: 4-7 the base in the frontal view (as at
    // step 13), the other faces in 0-3 and 8-23.
    POINT faces[24];
    auto corners = [&faces](int first, std::initializer_list<int> points, bool frontal) {
        int k = first;
        for (const int i : points) faces[k++] = {Trunc(tx[i]), Trunc(frontal ? tz[i] : ty[i])};
    };
    corners(4, {14, 15, 3, 1}, true);
    corners(8, {3, 28, 29, 15}, true);
    corners(12, {14, 30, 29, 15}, true);
    corners(16, {14, 30, 29, 15}, false);
    corners(20, {27, 28, 29, 30}, false);
    corners(0, {1, 27, 30, 14}, false);
    Select(ThinPen(4));
    FillFacesTemp(0xe6e6ee, faces, {8}, 4);
    FillFacesTemp(0xdddde5, faces, {4}, 4);
    FillFacesTemp(0xf5f5fd, faces, {12, 16, 20}, 4);
    FillFacesTemp(0xededf5, faces, {0}, 4);
    Select(DashedPen(12));
    HiddenFrontal();
    HiddenHorizontal();
    Labels(FloatScaled{21}, 3, {LabelNear(f.At(1), -27, -8, "A''"), LabelNear(h.At(1), -16, -19, "A'"), LabelNear(f.At(27), 3, -24, "A''"),
         LabelNear(h.At(27), -12, 8, "A'"), LabelNear(f.At(14), -21, -16, "B''"), LabelNear(h.At(14), -20, -15, "B'"),
         LabelNear(f.At(30), -27, -17, "B''"), LabelNear(h.At(30), 10, -9, "B'"), LabelNear(f.At(3), 10, -12, "C ''"),
         LabelNear(h.At(3), -30, -9, "C '"), LabelNear(f.At(28), 7, -10, "C ''"), LabelNear(h.At(28), 7, -10, "C '"),
         LabelNear(f.At(15), -20, -22, "D ''"), LabelNear(h.At(15), 8, -5, "D '"), LabelNear(f.At(29), 3, -20, "D ''"),
         LabelNear(h.At(29), 8, -5, "D '")});
    Labels(FloatScaled{14}, 0, {LabelNear(f.At(27), 16, -14, "1"), LabelNear(h.At(27), 2, 18, "1"), LabelNear(f.At(30), -14, -7, "1"),
                 LabelNear(h.At(30), 23, 1, "1"), LabelNear(f.At(28), 20, 0, "1"), LabelNear(h.At(28), 21, 0, "1"),
                 LabelNear(f.At(29), 17, -10, "1"), LabelNear(h.At(29), 22, 5, "1")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,
                             Step9,  Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17,
                             Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25, Step26,
                             Step27, Step28, Step29, Step30, Step31, Step32, Step33};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_9Page1() { PrintPage(Page1); }

void Text14_9Page2() { PrintPage(Page2); }

// The chain after the axis sign, its bars by the measured letters.
void Text14_9Page3() {
    if (!PrintPage(Page3)) return;
    const PageFont body = PageBodyFont(Page3);
    const PageFont italic = {ScaledFontHeight(24), 0, 3};
    const double ax = Sx(453);
    PrintPiece(body, ax, Sy(354), Page3Axis);
    const double cx = PieceAfterText(body, ax, Page3Axis, Page3Axis, italic, Page3Chain, Sy(353), 5);
    const double barY = Sy(354);
    Select(ThinPen(0));
    const InkSpan x = TextInkN(body, ax, Page3Axis, 1);
    Line({x.left - Sx(1), barY}, {x.right + Sx(1), barY});
    const char* second = std::strstr(Page3Chain + 1, "a'");
    const std::size_t at = second - Page3Chain;
    const InkSpan before = TextInkN(italic, cx, Page3Chain, at + 1);
    const InkSpan own = TextInk(italic, 0, "a");
    Line({before.right - (own.right - own.left) - Sx(1), barY}, {before.right + Sx(1), barY});
    const std::size_t ac = std::strstr(Page3Chain, "AC") - Page3Chain;
    const InkSpan upToAC = TextInkN(italic, cx, Page3Chain, ac + 2);
    const InkSpan acInk = TextInk(italic, 0, "AC");
    Line({upToAC.right - (acInk.right - acInk.left) - Sx(1), barY}, {upToAC.right + Sx(1), barY});
}

void Text14_9Page4() { PrintPage(Page4); }

void Text14_9Page5() { PrintPage(Page5); }
void Text14_9Page6() { PrintPage(Page6); }

void Illustration14_9() { RunStep(Steps); }

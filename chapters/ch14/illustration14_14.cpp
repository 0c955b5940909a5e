// Problem 14.14: the centre and the radius of the sphere inscribed in the
// pyramid SABC (base ABC in the horizontal plane, right angle at B, BS
// vertical, BC perpendicular to the frontal plane).  O is the common point
// of the bisector planes Γ (at BS, horizontally projecting: Γ' bisects the
// right angle at B'), Λ (at AC, seen true in a new frontal plane with X1
// perpendicular to A'C', the new view turned to stay on the sheet) and Σ
// (at BC, frontally projecting).  Design units: frontal view (tx, tz),
// horizontal and new views (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span6To2;
double R;               // R, the distance from O to the profile face SBC
double PlanSlope0To2;
double GammaPlan;       // Γ', the bisector of the right angle at B'
double PlanSlope6To7;
double PlanSlope8To7;
double PlanSlope11To7;
double FrontSlope15To5;

constexpr int StepCount = 11;

// ------------------------------------------------------------------ pages
constexpr HeightRule Body1 = SteppedHeight(21, 21.5, 21.5, 21.5, 20.5);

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
const RunLine Page2Lines[] = {
    {455, 70, BlackText, {{RunFont::Body, "Центр сферы — общая точка любых трёх"}}},
    {435, 90, BlackText, {{RunFont::Body, "биссекторных плоскостей двугранных углов"}}},
    {435, 110, BlackText, {{RunFont::Body, "пирамиды, например:"}}},
    {505, 135, BlackText, {{RunFont::Italic, "O ="}, {RunFont::SymbolOn, "G("}, {RunFont::Italic, "BS", LineColour, 1},
                           {RunFont::SymbolOn, ") З L("}, {RunFont::Italic, "AC", LineColour, 1},
                           {RunFont::SymbolOn, ") З S("}, {RunFont::Italic, "BC", LineColour, 1},
                           {RunFont::SymbolOn, ")."}}},
};
constexpr RunFonts Page2Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.14", Page2);

const TextLine Page3Number[] = {{440, 160, "1)"}};
const RunLine Page3Lines[] = {
    {467, 159, BlackText, {{RunFont::SymbolOn, "G"},
                           {RunFont::Body, "' — горизонтальный след биссектор-", LineColour, 1}}},
    {462, 180, BlackText, {{RunFont::Body, "ной плоскости"}, {RunFont::SymbolOn, " G", LineColour, -1},
                           {RunFont::Body, " =>  пл. (S, 1, B)."}}},
};
constexpr RunFonts Page3Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.14", Page3);

const TextLine Page4Number[] = {{440, 205, "2)"}};
const RunLine Page4Lines[] = {
    {463, 205, BlackText, {{RunFont::Body, "Переведём ребро AC в проецирующее"}}},
    {462, 225, BlackText, {{RunFont::Body, "положение (новая ось X повёрнута,"}}},
    {461, 245, BlackText, {{RunFont::Body, "чтобы остаться в поле чертежа); най-"}}},
    {462, 265, BlackText, {{RunFont::Body, "дём след биссекторной плоскости и"}}},
    {462, 285, BlackText, {{RunFont::Body, "прямую (1, 2) ="}, {RunFont::SymbolOn, " G З L", LineColour, -1},
                           {RunFont::Body, ", на которой"}}},
    {462, 305, BlackText, {{RunFont::Body, "лежит центр вписанной сферы."}}},
};
constexpr RunFonts Page4Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.14", Page4);

const TextLine Page5Number[] = {{440, 330, "3)"}};
const RunLine Page5Lines[] = {
    {462, 329, BlackText, {{RunFont::SymbolOn, "S"},
                           {RunFont::Body, " — биссекторная плоскость при BC;", LineColour, 1}}},
    {500, 353, BlackText, {{RunFont::Italic, "=>  O'' ="}, {RunFont::Body, " (1'', 2'')"},
                           {RunFont::SymbolOn, " З S", LineColour, -1}, {RunFont::Body, "''"},
                           {RunFont::Italic, " =>  O'"}}},
};
constexpr RunFonts Page5Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flow = Page5Lines,
                               .flowFonts = Page5Runs};
MORLIN_PAGE("14.14", Page5);

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);           // horizontal and new views
const Drawing f(DesignUnits, tx, tz);   // frontal view

// A plane's letter in the Symbol face and its primes in Times italic.
void NameOfPlaneAt(Pt design, double dx, double dy, const char* letter, double primeDx, const char* primes) {
    SelectFont(0, Trunc(22 * ScaleY), 1, 0);
    Label(Sx(design.x), Sy(design.y), dx, dy, letter);
    ReleaseFont();
    Labels(FloatScaled{22}, 3, {LabelNear(Dev(design), primeDx, dy, primes)});
}
// A label turned by the escapement (tenths of a degree).
void Turned(int escapement, int height, int style, Pt design, double dx, double dy, const char* text) {
    SelectFont(escapement, Trunc(height * ScaleY), 0, style);
    Label(Sx(design.x), Sy(design.y), dx, dy, text);
    ReleaseFont();
}

void Step0() {
    SetCaption("    14.14    Вписанная  в  пирамиду  сфера");
    OriginY = 290;
    const double s = 2.3;    // design units per unit of the construction
    tx[0] = 60;
    tz[0] = OriginY;
    ty[0] = OriginY + 35;
    tx[1] = 70 * s + tx[0];
    tz[1] = tz[0];
    ty[1] = ty[0];
    tx[2] = tx[1];
    tz[2] = tz[0] - 110 * s;
    ty[2] = 83 * s + ty[0];
    Select(ThickPen(4));
    f.Path({0, 1, 2, 0});
    h.Path({0, 1, 2, 0});
    Dots(ThinPen(4), NoBrush, {f.At(0), h.At(0), f.At(1), h.At(1), f.At(2), h.At(2)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(f.Stored(0)), -19, -20, "A''"), LabelNear(Dev(h.Stored(0)), -22, -10, "A'"),
            LabelNear(Dev(f.Stored(1)), 8, -20, "B'' = C''"), LabelNear(Dev(h.Stored(1)), 8, -12, "B' = S'"),
            LabelNear(Dev(f.Stored(2)), -6, -23, "S''"), LabelNear(Dev(h.Stored(2)), 8, -10, "C'")});
    Text14_14Page1();
}

void Step1() {
    Select(ThinPen(0));
    Line(f.At(0), Dev(5, tz[0]));
    Line(f.At(1), Dev(tx[1] + 70, tz[0]));
    Dots(ThinPen(4), NoBrush, {f.At(0), f.At(1)}, FloatScaled{3});
    Labels(FloatScaled{20}, 0, {LabelNear(Dev({10, tz[0] + 3}), 0, 0, "X")});
    Text14_14Page2();
}

// Γ': the bisector of the right angle at B', meeting A'C' in 1'.
void Step2() {
    h.Set(3, tx[1] - 30, ty[1] + 30);
    PlanSlope0To2 = h.Slope(0, 2);
    GammaPlan = (ty[3] - ty[1]) / (tx[1] - tx[3]);
    h.Set(5, Meet(h.Stored(0), PlanSlope0To2, h.Stored(1), -1 / GammaPlan));
    tz[5] = tz[0];
    h.Set(4, PointAlong(h.Stored(1), -1 / GammaPlan, 220, SmallerX));
    h.Line(ThickPen(4), 1, 4);
    Dots(ThinPen(4), NoBrush, {h.At(1)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(5)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(h.X(1), h.Y(1), 12 * ScaleY, 0, UprightSlope, SecondToFirst);
    NameOfPlaneAt(h.Stored(4), -25, -10, "G", -13, "'");
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(5)), -20, -6, "1'")});
    Text14_14Page3();
}

void Step3() {
    Line(ThinPen(2), h.At(5), f.At(5));
    f.Line(ThickPen(4), 2, 5);
    Dots(ThinPen(9), NoBrush, {f.At(5)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {f.At(2)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(5)), -15, -18, "1''")});
}

// X1 perpendicular to A'C' through C'.
void Step4() {
    h.Set(6, Meet(h.Stored(2), -1 / PlanSlope0To2, h.Stored(1), PlanSlope0To2));
    h.Set(30, tx[2] - 37, ty[2] + 37 / PlanSlope0To2);
    Line(ThinPen(2), h.At(1), h.At(6));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    h.Line(30, 6);
    RightAngleSign(CornersOnRoots(h.At(2), PlanSlope0To2, -1 / PlanSlope0To2, 13, SmallerX, SmallerX, SmallerX), Sy(2));
    Dots(ThinPen(4), ColorBrush(14), {h.At(2), h.At(1)}, FloatScaled{3});
    Turned(400, 20, 0, h.Stored(30), -17, -18, "X");
    Turned(400, 14, 0, h.Stored(30), 0, -19, "1");
    Text14_14Page4();
}

// The new view, turned about B̄'' so that its axis lies at 10 degrees.
void Step5() {
    Span6To2 = std::hypot(tx[6] - tx[2], ty[6] - ty[2]);
    h.Set(7, tx[6] + Span6To2 * std::cos(Radians(10)), ty[6] + Span6To2 * std::sin(Radians(10)));
    PlanSlope6To7 = h.Slope(6, 7);
    h.Set(8, PointAlong(h.Stored(6), -1 / PlanSlope6To7, tz[1] - tz[2], LargerX));
    h.Set(35, tx[7] + 60, ty[7] + 60 * PlanSlope6To7);
    Select(ThinPen(2));
    DrawArc(CurveBox::AboutDesign({tx[6], ty[6]}, Span6To2, Span6To2), h.At(2), h.At(7));
    h.Path(ThickPen(4), {6, 7, 8, 6});
    h.Line(ThinPen(0), 7, 35);
    LabelBar(Dev(h.Stored(8)), -12, 6, -22);
    LabelBar(Dev(h.Stored(6)), -7, 11, 10);
    LabelBar(Dev(h.Stored(7)), 6, 25, -22);
    LabelBar(Dev(h.Stored(7)), 46, 65, -22);
    LabelBar(Dev(h.Stored(7)), 86, 98, -21);
    Dots(ThinPen(4), NoBrush, {h.At(6), h.At(2), h.At(7), h.At(8)}, FloatScaled{3});
    Turned(-100, 20, 0, h.Stored(35), -17, -5, "X");
    Turned(-100, 14, 0, h.Stored(35), -5, 7, "1");
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(8)), -12, -22, "S''"), LabelNear(Dev(h.Stored(6)), -8, 10, "B''"),
            LabelNear(Dev(h.Stored(7)), 6, -22, "A'' = C'' =")});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(7)), 86, -21, "1''")});
}

// Λ̄'': the bisector of the dihedral angle at AC, meeting B̄''S̄'' in 2̄''.
void Step6() {
    h.Set(9, PointAlong(h.Stored(7), PlanSlope6To7, 100, LargerX));
    PlanSlope8To7 = h.Slope(8, 7);
    h.Set(10, PointAlong(h.Stored(7), PlanSlope8To7, 100, LargerX));
    h.Set(11, (tx[9] + tx[10]) / 2, (ty[9] + ty[10]) / 2);
    PlanSlope11To7 = h.Slope(11, 7);
    h.Set(12, Meet(h.Stored(6), -1 / PlanSlope6To7, h.Stored(7), PlanSlope11To7));
    tx[13] = tx[12] - 20;
    ty[13] = LineYAt(tx[7], ty[7], PlanSlope11To7, tx[13]);
    h.Line(ThickPen(4), 7, 13);
    Dots(ThinPen(4), NoBrush, {h.At(7)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(12)}, FloatScaled{3});
    LabelBar(Dev(h.Stored(13)), -25, -5, 3);
    LabelBar(Dev(h.Stored(12)), 8, 22, -11);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(h.X(7), h.Y(7), 14 * ScaleY, PlanSlope8To7, PlanSlope6To7, SecondToSecond);
    NameOfPlaneAt(h.Stored(13), -25, 3, "L", -14, "''");
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(12)), 8, -11, "2''")});
}

// 2'' at the same fraction of B''S''; the line 1''2'' = Γ ∩ Λ.
void Step7() {
    tx[15] = tx[1];
    tz[15] = tz[1] - (tz[1] - tz[2]) * (ty[12] - ty[6]) / (ty[8] - ty[6]);
    h.Set(38, (tx[6] + tx[12]) / 2, (ty[6] + ty[12]) / 2);
    f.Line(ThickPen(4), 5, 15);
    Dots(ThinPen(9), NoBrush, {f.At(15), f.At(5)}, FloatScaled{3});
    Select(ThickPen(6));
    Line(Dev(tx[1] - 8, tz[1] - 26), Dev(tx[1] + 8, tz[1] - 30));
    Line(Dev(tx[38] - 8, ty[38]), Dev(tx[38] + 8, ty[38]));
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(15)), 8, -10, "2''")});
}

// Σ'' bisects the right angle at B''; O'' where it meets 1''2''.
void Step8() {
    FrontSlope15To5 = f.Slope(15, 5);
    f.Set(20, Meet(f.Stored(1), 1, f.Stored(5), FrontSlope15To5));
    ty[20] = ty[1] - (tx[20] - tx[1]) * GammaPlan;
    f.Set(16, tx[5] - 40, (tx[5] - 40 - tx[1]) + tz[1]);
    f.Line(ThickPen(4), 1, 16);
    Dots(ThinPen(9), NoBrush, {f.At(20)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {f.At(1)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(f.X(1), f.Y(1), 12 * ScaleY, UprightSlope, 0, SecondToSecond);
    NameOfPlaneAt(f.Stored(16), -25, 3, "S", -14, "''");
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(20)), -6, -23, "O''")});
    Text14_14Page5();
}

void Step9() {
    Line(ThinPen(2), f.At(20), h.At(20));
    Dots(ThinPen(9), ColorBrush(9), {h.At(20), f.At(20)}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(20)), -4, 4, "O'")});
}

// R: the distance from O to the profile face SBC.
void Step10() {
    R = tx[1] - tx[20];
    Line(ThinPen(9), h.At(20), Dev(tx[1], ty[20]));
    Path(ThinPen(0), {Dev(tx[1] - 20, ty[20]), Dev(tx[1] + 15, ty[20] + 50), Dev(tx[1] + 35, ty[20] + 50)});
    Select(ThickPen(9));
    EllipseOutline({f.X(20), f.Y(20)}, R * ScaleY);
    EllipseOutline({h.X(20), h.Y(20)}, R * ScaleY);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev({tx[1] + 20, ty[20] + 32}), 0, 0, "R")});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& DistanceR14_14 = R;

void Text14_14Page1() { PrintPage(Page1); }

void Text14_14Page2() { PrintPage(Page2); }

void Text14_14Page3() { PrintPage(Page3); }

void Text14_14Page4() { PrintPage(Page4); }

void Text14_14Page5() { PrintPage(Page5); }

void Illustration14_14() { RunStep(Steps); }

// Illustration 14.36: the horizontal projection of the angle ABC from its
// frontal projection and its bisector a.  A line through a point D of the
// bisector, perpendicular to it in the angle's plane, cuts the sides in a
// segment AL halved by D; on the plane П4 ∥ a the right angle at D shows
// undistorted, which gives Ā' and L̄', and their distances from X1 give
// A' and L', then C'.  Points in design units, scaled when drawn; П4 shares
// tx, ty.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span17To20;
double Span18To21;
double FrontSlope0To1;
double PlanSlope0To1;
double FrontSlope0To3;
double FrontSlope2To7;
double PlanSlope10To14;
double PlanSlope0To7;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Pen DarkGreenDepthPen = ThickPen(2);

const RunLine Page1Runs[] = {
    {448, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти горизонтальную проекцию", BlackText}}},
    {460, 30, BlackText, {{RunFont::Body, "угла"}, {RunFont::Italic, " ABC", GivenBlue}, {RunFont::Body, ",  если"},
                          {RunFont::Italic, " a", GivenBlue}, {RunFont::Body, " -  его  биссектриса."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(450, 57),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page1);

const RunLine Page2Runs[] = {
    {465, 65, BlackText, {{RunFont::Body, "Если через точку биссектрисы провести"}}},
    {441, 85, BlackText, {{RunFont::Body, "к ней перпендикуляр в плоскости  угла,  то"}}},
    {441, 105, BlackText, {{RunFont::Body, "его  пересечение  со  сторонами  угла  даст"}}},
    {441, 125, BlackText, {{RunFont::Body, "отрезок,  серединой которого является точ-"}}},
    {441, 145, BlackText, {{RunFont::Body, "ка  биссектрисы."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page2);

const RunLine Page3Runs[] = {
    {460, 170, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " A''"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " n"}, {RunFont::Index, "0"}, {RunFont::Italic, ",  n"},
                           {RunFont::Index, "0"}, {RunFont::Symbol, " ^"}, {RunFont::Italic, " a''  =>  N"},
                           {RunFont::Index, "0"}, {RunFont::Italic, " =  n"}, {RunFont::Index, "0"},
                           {RunFont::Symbol, " З"}, {RunFont::Italic, " a''"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page3);

const RunLine Page4Runs[] = {
    {460, 200, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " M"}, {RunFont::Index, "0"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " n"}, {RunFont::Index, "0"},
                           {RunFont::Body, ":"}, {RunFont::Italic, " | N"}, {RunFont::Index, "0"},
                           {RunFont::Italic, "M"}, {RunFont::Index, "0"}, {RunFont::Italic, " | = | A''N"},
                           {RunFont::Index, "0"}, {RunFont::Italic, " |"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page4);

const RunLine Page5Runs[] = {
    {460, 230, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " m"}, {RunFont::Index, "0"},
                           {RunFont::Italic, " || a''"}, {RunFont::Italic, ",  M"}, {RunFont::Index, "0"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " m"}, {RunFont::Index, "0"},
                           {RunFont::Italic, " => L'' = m"}, {RunFont::Index, "0"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " B''C''"}}},
    {460, 260, BlackText, {{RunFont::Body, "4)"}, {RunFont::Italic, " D'' = A''L''"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " a'' => D'"}, {RunFont::Symbol, " (Р"}, {RunFont::Italic, "ADB ="},
                           {RunFont::Body, " 90"}, {RunFont::Degree}, {RunFont::Symbol, ")"}}},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = {.ring = 3, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.36", Page5);

// Every name under a bar is a run of its own, the bar after it.
const RunLine Page6Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, "5)"}, {RunFont::Symbol, " P"}, {RunFont::Index, "4"},
                           {RunFont::Italic, " || a"}, {RunFont::Body, " ( X"}, {RunFont::Index, "1"},
                           {RunFont::Italic, " || a''"}, {RunFont::Body, ")"}}},
    {540, 315, BlackText, {{RunFont::Italic, "=>"}, {RunFont::Italic, " B'"}, {RunFont::Bar}, {RunFont::Italic, ","},
                           {RunFont::Italic, " D'"}, {RunFont::Bar}, {RunFont::Italic, " =>"}, {RunFont::Italic, " L'"},
                           {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, " A'"}, {RunFont::Bar},
                           {RunFont::Italic, " => C', A'"}}},
};
const PageDescription Page6 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page6);

// An italic label with the subscript "0" at its own offset, both from the
// design point (x, y).
void WithZero(double x, double y, const char* text, double sx, double sy) {
    Labels(19, 0, 3, {{Sx(x), Sy(y), 0, 0, text}});
    Labels(14, 0, 0, {{Sx(sx), Sy(sy), 0, 0, "0"}});
}

// A label of П4 with its bar, at offsets from entry i.
void BarredShortLabel(int i, double dx, double dy, const char* text) {
    Line(ThinPen(0), Dev(tx[i] + dx, ty[i] + dy), Dev(tx[i] + dx + 15, ty[i] + dy));
    h.Labels(19, 0, 3, {{i, dx, dy, text}});
}

void Step0() {
    SetCaption("    14.36  Достроить  вторую  проекцию  угла");
    OriginX = 100;
    OriginY = 318;
    const double s = 1.4;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 20 * s;
    tz[0] = OriginY - 90 * s;
    tx[1] = tx[0] + 145 * s;
    ty[1] = ty[0] + 113 * s;
    tz[1] = tz[0] + 75 * s;
    tx[2] = tx[0] + 110 * s;
    tz[2] = tz[0] + 90 * s;
    tx[3] = tx[2];
    tz[3] = tz[0] + 15 * s;
    Select(GivenPen);
    f.Line(0, 1);
    h.Line(0, 1);
    f.Line(0, 2);
    f.Line(0, 3);
    Line(ThinLink, f.At(0), h.At(0));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(2), f.At(3), h.At(0)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, 0, 3, {{Sx(tx[0] - 25), Sy(tz[0] - 12), 0, 0, "B''"},
                      {Sx(tx[2] + 7), Sy(tz[2]), 0, 0, "A''"},
                      {Sx(tx[3] - 12), Sy(tz[3] - 22), 0, 0, "C''"},
                      {Sx(tx[1] + 9), Sy(tz[1] - 12), 0, 0, "a''"},
                      {Sx(tx[1] + 9), Sy(ty[1] - 12), 0, 0, "a'"},
                      {Sx(tx[0] - 18), Sy(ty[0] + 4), 0, 0, "B'"}});
    Text14_36Page1();
}

void Step1() { Text14_36Page2(); }

void Step2() {
    FrontSlope0To1 = f.Slope(0, 1);
    PlanSlope0To1 = h.Slope(0, 1);
    f.Meet(5, 2, -1 / FrontSlope0To1, 0, FrontSlope0To1);   // N0
    f.Set(34, 0.6 * tx[2] + 0.4 * tx[5], 0.6 * tz[2] + 0.4 * tz[5]);
    RightAngleSign(CornersIntoTable(f, 5, FrontSlope0To1, true, -1 / FrontSlope0To1, true, 30, 11), 2 * ScaleY);
    Path(ThinPen(0), {f.At(34), Dev(tx[34] + 30, tz[34] + 18), Dev(tx[34] + 50, tz[34] + 18)});
    f.Line(ThickPen(9), 2, 5);
    Dots(ThinPen(4), ColorBrush(14), {f.At(2)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {f.At(5)}, FloatScaled{3});
    WithZero(tx[5] + 10, tz[5] - 17, "N", tx[5] + 21, tz[5] - 7);
    WithZero(tx[34] + 35, tz[34] - 5, "n", tx[34] + 45, tz[34] + 4);
    Text14_36Page3();
}

void Step3() {
    f.Set(6, 2 * tx[5] - tx[2], 2 * tz[5] - tz[2]);   // M0
    f.Line(ThickPen(9), 5, 6);
    Dots(ThinPen(9), ColorBrush(14), {f.At(5), f.At(6)}, FloatScaled{3});
    WithZero(tx[6] + 11, tz[6] - 12, "M", tx[6] + 26, tz[6] - 2);
    Text14_36Page4();
}

void Step4() {
    FrontSlope0To3 = f.Slope(0, 3);
    f.Meet(7, 0, FrontSlope0To3, 6, FrontSlope0To1);   // L''
    f.Line(ThickPen(9), 6, 7);
    Dots(ThinPen(9), ColorBrush(14), {f.At(7), f.At(6)}, FloatScaled{3});
    WithZero(tx[7] + 46, tz[7] + 5, "m", tx[7] + 59, tz[7] + 15);
    f.Labels(19, 0, 3, {{7, -20, -21, "L''"}});
    Text14_36Page5();
}

void Step5() {
    FrontSlope2To7 = f.Slope(2, 7);
    f.Meet(8, 2, FrontSlope2To7, 0, FrontSlope0To1);   // D''
    f.Line(ThickPen(6), 7, 2);
    Dots(ThinPen(4), ColorBrush(14), {f.At(7), f.At(8), f.At(2)}, FloatScaled{3});
    f.Labels(19, 0, 3, {{8, 7, -16, "D''"}});
}

void Step6() {
    ty[8] = ty[0] + PlanSlope0To1 * (tx[8] - tx[0]);   // D'
    Line(ThinLink, f.At(8), h.At(8));
    Dots(ThinPen(4), ColorBrush(14), {f.At(8), h.At(8)}, FloatScaled{3});
    h.Labels(19, 0, 3, {{8, 7, -18, "D'"}});
}

void Step7() {
    h.Set(10, IntersectLineCircle(tx[0], tz[0], 80, tx[0], tz[0], -1 / FrontSlope0To1).b);   // B̄'
    h.Set(11, IntersectLineCircle(tx[10], ty[10], 50, tx[10], ty[10], FrontSlope0To1).a);
    h.Set(12, IntersectLineCircle(tx[10], ty[10], 260, tx[10], ty[10], FrontSlope0To1).b);
    Select(ThinPen(0));
    Line(Dev(tx[0] - 40, ty[0]), Dev(tx[1] + 50, ty[0]));
    h.Line(11, 12);
    Dots(ThinPen(4), ColorBrush(14), {h.At(0)}, FloatScaled{3});
    Labels(19, 0, 0, {{Sx(tx[0] - 35), Sy(ty[0] - 20), 0, 0, "X"}});
    h.Labels(19, 0, 0, {{11, 5, -17, "X"}});
    h.Labels(14, 0, 0, {{11, 18, -7, "1"}});
    Text14_36Page6();
}

void Step8() {
    h.Set(13, IntersectLines(tx[8], tz[8], -1 / FrontSlope0To1, tx[11], ty[11], FrontSlope0To1));
    h.Set(14, IntersectLineCircle(tx[13], ty[13], ty[8] - ty[0], tx[13], ty[13], -1 / FrontSlope0To1).b);   // D̄'
    Select(ThinLink);
    Line(f.At(0), h.At(10));
    Line(f.At(8), h.At(13));
    Select(DarkGreenDepthPen);
    Line(Dev(tx[8], ty[0]), h.At(8));
    h.Line(13, 14);
    Dots(ThinPen(4), ColorBrush(14), {h.At(10), h.At(14), h.At(8), f.At(8), f.At(0)}, FloatScaled{3});
    BarredShortLabel(10, -26, 3, "B'");
    BarredShortLabel(14, 7, -18, "D'");
}

void Step9() {
    h.Line(GivenPen, 10, 14);
    Dots(ThinPen(4), ColorBrush(14), {h.At(10), h.At(14)}, FloatScaled{3});
}

void Step10() {
    PlanSlope10To14 = h.Slope(10, 14);
    const Crossings onCircle = IntersectLineCircle(tx[14], ty[14], 85, tx[14], ty[14], -1 / PlanSlope10To14);
    h.Set(15, onCircle.a);
    h.Set(16, onCircle.b);
    h.Line(ThickPen(6), 15, 16);
    RightAngleSign(CornersIntoTable(h, 14, -1 / PlanSlope10To14, true, PlanSlope10To14, true, 40, 13), 2 * ScaleY);
    Dots(ThinPen(4), ColorBrush(14), {h.At(14)}, FloatScaled{3});
}

void Step11() {
    h.Set(17, IntersectLines(tx[7], tz[7], -1 / FrontSlope0To1, tx[14], ty[14], -1 / PlanSlope10To14));                        // L̄'
    h.Set(18, 2 * tx[14] - tx[17], 2 * ty[14] - ty[17]);      // Ā'
    Select(ThinLink);
    Line(f.At(7), h.At(17));
    Line(f.At(6), h.At(18));
    Dots(ThinPen(9), ColorBrush(14), {f.At(6)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {f.At(7), h.At(17), h.At(18)}, FloatScaled{3});
    BarredShortLabel(18, 7, -12, "A'");
    BarredShortLabel(17, 7, -18, "L'");
}

void Step12() {
    Select(GivenPen);
    h.Line(10, 17);
    h.Line(10, 18);
    Dots(ThinPen(4), ColorBrush(14), {h.At(17), h.At(18), h.At(10)}, FloatScaled{3});
}

void Step13() {
    h.Set(20, IntersectLines(tx[7], tz[7], -1 / FrontSlope0To1, tx[10], ty[10], FrontSlope0To1));
    h.Set(21, IntersectLines(tx[2], tz[2], -1 / FrontSlope0To1, tx[10], ty[10], FrontSlope0To1));
    Span17To20 = std::hypot(tx[17] - tx[20], ty[17] - ty[20]);
    Span18To21 = std::hypot(tx[18] - tx[21], ty[18] - ty[21]);
    ty[7] = ty[0] + Span17To20;   // L'
    ty[2] = ty[0] + Span18To21;   // A'
    Select(ThinLink);
    Line(f.At(7), Dev(tx[7], ty[0]));
    Line(f.At(2), Dev(tx[2], ty[0]));
    Select(DarkGreenDepthPen);
    Line(Dev(tx[7], ty[0]), h.At(7));
    h.Line(20, 17);
    Line(Dev(tx[2], ty[0]), h.At(2));
    h.Line(21, 18);
    Select(GivenPen);
    h.Line(0, 7);
    h.Line(0, 2);
    Dots(ThinPen(4), ColorBrush(14), {f.At(7), h.At(17), h.At(18), f.At(2), h.At(7), h.At(2), h.At(0)}, FloatScaled{3});
    h.Labels(19, 0, 3, {{2, 10, -10, "A'"}, {7, -24, -8, "L'"}});
}

void Step14() {
    PlanSlope0To7 = h.Slope(0, 7);
    ty[3] = ty[0] + PlanSlope0To7 * (tx[3] - tx[0]);   // C'
    Select(ThinLink);
    Line(f.At(3), Dev(tx[3], tz[3] + 10));
    Line(h.At(3), Dev(tx[3], ty[3] - 10));
    h.Line(GivenPen, 7, 3);
    Dots(ThinPen(4), ColorBrush(14), {h.At(7), h.At(3)}, FloatScaled{3});
    h.Labels(19, 0, 3, {{3, 10, -12, "C'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6, Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14};

}  // namespace

void Text14_36Page1() { PrintPage(Page1); }
void Text14_36Page2() { PrintPage(Page2); }
void Text14_36Page3() { PrintPage(Page3); }
void Text14_36Page4() { PrintPage(Page4); }
void Text14_36Page5() { PrintPage(Page5); }
void Text14_36Page6() { PrintPage(Page6); }

void Illustration14_36() { RunStep(Steps); }

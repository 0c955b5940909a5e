// Illustration 14.34: the line n that crosses the lines k (general), h
// (horizontal) and f (frontal) in A, B and C with |BC| = 3|AB|.  On the
// plane П4 ⊥ h the horizontal projects to the point B̄''; the parallel m0
// to k̄'' three times as far from B̄'' meets f̄'' in C̄'', and B̄''C̄'' meets
// k̄'' in Ā''; C and A go back to the two views, and n' gives B on h.
// Points in design units, scaled when drawn; П4 shares tx, ty.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double D;                // d
double PlanSlope2To3;
double PlanSlope12To16;
double PlanSlope18To20;
double PlanSlope10To32;
double FrontSlope4To5;
double PlanSlope0To1;
double FrontSlope0To1;
double PlanSlope40To41;
double FrontSlope40To41;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Pen BackLink = EmeraldPen;

// The statement asks for |BC| = 3|AB|: the parallel m0 is laid three
// times as far from B̄'' as k̄'' is, and the answer keeps that ratio.
const RunLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"},
                          {RunFont::Body, " Пересечь данные  прямые  четвёртой", BlackText}}},
    {430, 30, BlackText, {{RunFont::Body, "прямой  в  точках"}, {RunFont::Italic, " A, B", GivenBlue},
                          {RunFont::Body, " и"}, {RunFont::Italic, " C", GivenBlue},
                          {RunFont::Body, " так,  чтобы  вы-"}}},
    {430, 50, BlackText, {{RunFont::Body, "полнялось"}, {RunFont::Italic, " | BC |  =", GivenBlue},
                          {RunFont::Body, " 3", GivenBlue}, {RunFont::Italic, " | AB | .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(420, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.34", Page1);

const RunLine Page2Runs[] = {
    {454, 85, BlackText, {{RunFont::Body, "Если провести две параллельные прямые"}}},
    {430, 105, BlackText, {{RunFont::Body, "с заданным отношением расстояний  до  не-"}}},
    {430, 125, BlackText, {{RunFont::Body, "которой точки, то любой луч,  проведённый"}}},
    {430, 145, BlackText, {{RunFont::Body, "из этой точки, пересечётся указанными пря-"}}},
    {430, 165, BlackText, {{RunFont::Body, "мыми в точках  с  тем  же  отношением  рас-"}}},
    {430, 185, BlackText, {{RunFont::Body, "стояний."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.34", Page2);

// Every name under a bar is a run of its own, the bar after it.
const RunLine Page3Runs[] = {
    {460, 210, BlackText, {{RunFont::Body, "1)"}, {RunFont::Symbol, " P"}, {RunFont::Index2, "4"},
                           {RunFont::Symbol, " ^"}, {RunFont::Italic, " h  =>"}, {RunFont::Italic, " h''"},
                           {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, " k''"}, {RunFont::Bar},
                           {RunFont::Italic, ","}, {RunFont::Italic, " f ''"}, {RunFont::Bar}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.34", Page3);

const RunLine Page4Runs[] = {
    {460, 240, BlackText, {{RunFont::Body, "2) параллельно"}, {RunFont::Italic, " k''"}, {RunFont::Bar},
                           {RunFont::Body, " проводим прямую"}, {RunFont::Italic, " m"}, {RunFont::Index, "0"}}},
    {460, 265, BlackText, {{RunFont::Body, "так,  чтобы"}, {RunFont::Italic, " d ("}, {RunFont::Italic, " h''"},
                           {RunFont::Bar}, {RunFont::Italic, ",  m"}, {RunFont::Index, "0"}, {RunFont::Italic, " )"},
                           {RunFont::Italic, " = 3 d ("}, {RunFont::Italic, " h''"}, {RunFont::Bar},
                           {RunFont::Italic, ","}, {RunFont::Italic, " k''"}, {RunFont::Bar}, {RunFont::Italic, " )"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.34", Page4);

const RunLine Page5Runs[] = {
    {460, 295, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " m"}, {RunFont::Index, "0"},
                           {RunFont::Symbol, " З"}, {RunFont::Italic, " f ''"}, {RunFont::Bar}, {RunFont::Italic, " ="},
                           {RunFont::Italic, " C''"}, {RunFont::Bar}}},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.34", Page5);

const RunLine Page6Runs[] = {
    {460, 325, BlackText, {{RunFont::Body, "4) прямая,  проведённая  через"}, {RunFont::Italic, " h''"}, {RunFont::Bar},
                           {RunFont::Body, " и"}, {RunFont::Italic, " C''"}, {RunFont::Bar}}},
    {460, 345, BlackText, {{RunFont::Body, "является  проекцией  искомой  прямой"}}},
};
const PageDescription Page6 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.34", Page6);

// A label with a bar over it (design offsets from the device point p).
void BarredLabelNear(Pt p, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(0), {p.x + Sx(b0), p.y + Sy(dy)}, {p.x + Sx(b1), p.y + Sy(dy)});
    Labels(20, 0, 3, {{p.x, p.y, dx, dy, text}});
}

// Entry into := the foot on X1 of the link line from the horizontal
// projection of i.
void FootOnX1Of(int into, int i) { h.Meet(into, i, PlanSlope2To3, 7, -1 / PlanSlope2To3); }

// Entry into := the point at the height of i (above the axis X) from the
// foot, along the link line.
void Raise(int into, int foot, int i) {
    h.Set(into, IntersectLineCircle(tx[foot], ty[foot], tz[4] - tz[i], tx[foot], ty[foot], PlanSlope2To3).b);
}

void Step0() {
    SetCaption("    14.34  Прямая,  пересекающая  три  данные  прямые");
    OriginX = 55;
    OriginY = 170;
    const double s = 1.45;    // design units per unit of the construction
    const double model[6][3] = {{0, 120, 100}, {60, 70, 30}, {50, 115, 15},
                                {100, 160, 15}, {110, 35, -5}, {175, 35, 20}};
    for (int i = 0; i < 6; ++i) {
        tx[i] = OriginX + s * model[i][0];
        ty[i] = OriginY + s * model[i][1];
        tz[i] = OriginY - s * model[i][2];
    }
    Select(GivenPen);
    for (int k : {0, 2, 4}) {
        f.Line(k, k + 1);
        h.Line(k, k + 1);
    }
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{Sx(tx[0] + 60), Sy(tz[0] + 45), 0, 0, "k''"},
                      {Sx(tx[1] - 35), Sy(ty[1] + 2), 0, 0, "k'"},
                      {Sx(tx[3] - 30), Sy(tz[3] + 3), 0, 0, "h''"},
                      {Sx(tx[3] - 30), Sy(ty[3] - 50), 0, 0, "h'"},
                      {Sx(tx[5] - 60), Sy(tz[5]), 0, 0, "f ''"},
                      {Sx(tx[5] - 40), Sy(ty[5] - 25), 0, 0, "f '"}});
    Text14_34Page1();
}

void Step1() {
    Line(ThinPen(0), Dev(tx[0] - 30, tz[4]), Dev(tx[5] + 80, tz[4]));
    Labels(20, 0, 0, {{Sx(tx[0] - 30), Sy(tz[4] - 22), 0, 0, "X"}});
    Text14_34Page2();
}

void Step2() {
    PlanSlope2To3 = h.Slope(2, 3);
    h.Set(6, IntersectLineCircle(tx[3], ty[3], 40, tx[3], ty[3], PlanSlope2To3).b);
    h.Set(7, IntersectLineCircle(tx[6], ty[6], 120, tx[6], ty[6], -1 / PlanSlope2To3).a);
    h.Set(8, IntersectLineCircle(tx[6], ty[6], 240, tx[6], ty[6], -1 / PlanSlope2To3).b);
    h.Line(ThinPen(0), 7, 8);
    TurnedLabel(20, 0, 0, 600, h.At(7), -22, -15, "X");
    TurnedLabel(15, 0, 0, 600, h.At(7), -7, -22, "1");
    Text14_34Page3();
}

void Step3() {
    Raise(10, 6, 3);   // B̄'' = h̄''
    Line(ThinLink, Dev(tx[3], tz[4]), h.At(3));
    PathTo(h.At(6));
    Select(ThickLinkPen);
    PathTo(h.At(10));
    Line(f.At(3), Dev(tx[3], tz[4]));
    Dots(ThinPen(4), ColorBrush(4), {h.At(10)}, FloatScaled{3});
    Line(ThinPen(0), Dev(tx[10] + 28, ty[10] + 6), Dev(tx[10] + 46, ty[10] + 6));
    BarredLabelNear(h.At(10), -10, 6, -10, 8, "h'' = B''");
}

void Step4() {
    FootOnX1Of(11, 1);
    Raise(12, 11, 1);
    tx[15] = 0.76 * tx[0] + 0.24 * tx[1];
    tz[15] = 0.76 * tz[0] + 0.24 * tz[1];
    ty[15] = 0.76 * ty[0] + 0.24 * ty[1];
    FootOnX1Of(13, 15);
    Raise(14, 13, 15);
    h.Set(16, 1.15 * tx[14] - 0.15 * tx[12], 1.15 * ty[14] - 0.15 * ty[12]);
    for (int i : {1, 15}) {
        Line(ThinLink, Dev(tx[i], tz[4]), h.At(i));
        PathTo(h.At(i == 1 ? 11 : 13));
    }
    Select(ThickLinkPen);
    h.Line(11, 12);
    Line(f.At(1), Dev(tx[1], tz[4]));
    h.Line(13, 14);
    Line(f.At(15), Dev(tx[15], tz[4]));
    h.Line(GivenPen, 12, 16);
    BarredLabelNear(h.At(14), 10, -30, 10, 26, "k''");
}

void Step5() {
    FootOnX1Of(18, 4);
    FootOnX1Of(19, 5);
    Raise(20, 19, 5);
    for (int i : {4, 5}) {
        Line(ThinLink, Dev(tx[i], tz[4]), h.At(i));
        PathTo(h.At(i == 4 ? 18 : 19));
    }
    Select(ThickLinkPen);
    Line(f.At(5), Dev(tx[5], tz[4]));
    h.Line(19, 20);
    h.Line(GivenPen, 18, 20);
    BarredLabelNear(h.At(20), -40, 18, -40, -20, "f ''");
}

void Step6() {
    PlanSlope12To16 = h.Slope(12, 16);
    PlanSlope18To20 = h.Slope(18, 20);
    h.Meet(30, 10, -1 / PlanSlope12To16, 12, PlanSlope12To16);
    h.Line(ThinPen(9), 10, 30);
    Dots(ThinPen(4), ColorBrush(4), {h.At(10)}, FloatScaled{3});
    // k̄'' runs nearly vertically: the sign stands square to the screen.
    Select(ThinPen(0));
    Path({Dev(tx[30], ty[30] - 12), Dev(tx[30] - 12, ty[30] - 12), Dev(tx[30] - 12, ty[30])});
    Dots(ThinPen(0), ColorBrush(0), {Dev(tx[30] - 6, ty[30] - 6)}, FloatScaled{2});
    LabelsIn(RedText, 19, 0, 3, {{h.X(10), h.Y(10), 23, -19, "d"}});
    Text14_34Page4();
}

void Step7() {
    D = std::hypot(tx[30] - tx[10], ty[30] - ty[10]);   // d
    h.Set(31, IntersectLineCircle(tx[30], ty[30], 2 * D, tx[30], ty[30], -1 / PlanSlope12To16).b);   // M0, 3d from B̄''
    h.Line(ThinPen(9), 30, 31);
    Select(ColorBrush(14));
    h.Dots({31}, FloatScaled{3});
    LabelsIn(RedText, 19, 0, 3, {{h.X(30), h.Y(30), 45, -19, "2 d"}});
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{31, 8, -12, "M"}});
    h.Labels(15, 0, 0, {{31, 23, -2, "0"}});
}

void Step8() {
    h.Meet(32, 31, PlanSlope12To16, 20, PlanSlope18To20);   // C̄''
    h.Set(33, 1.1 * tx[32] - 0.1 * tx[31], 1.1 * ty[32] - 0.1 * ty[31]);
    h.Set(34, 1.6 * tx[31] - 0.6 * tx[32], 1.6 * ty[31] - 0.6 * ty[32]);
    h.Line(ThickPen(9), 33, 34);
    Dots(ThinPen(9), ColorBrush(14), {h.At(31)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{31, 8, 40, "m"}});
    h.Labels(15, 0, 0, {{31, 21, 50, "0"}});
}

void Step9() {
    h.Set(35, 1.4 * tx[32] - 0.4 * tx[20], 1.4 * ty[32] - 0.4 * ty[20]);
    h.Line(GivenPen, 20, 35);
    Dots(ThinPen(9), ColorBrush(14), {h.At(32)}, FloatScaled{3});
    BarredLabelNear(h.At(32), -25, -18, -25, -7, "C''");
    Text14_34Page5();
}

void Step10() {
    PlanSlope10To32 = h.Slope(10, 32);
    h.Meet(36, 32, PlanSlope10To32, 16, PlanSlope12To16);   // Ā''
    h.Line(ThickPen(6), 10, 32);
    Dots(ThinPen(9), ColorBrush(14), {h.At(32)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(4), {h.At(10)}, FloatScaled{3});
    Line(ThinPen(0), Dev(tx[32] - 68, ty[32] + 69), Dev(tx[32] - 51, ty[32] + 69));
    h.Labels(20, 0, 3, {{32, -68, 68, "n''"}});
    Text14_34Page6();
}

void Step11() {
    h.Set(37, 1.3 * tx[12] - 0.3 * tx[14], 1.3 * ty[12] - 0.3 * ty[14]);
    h.Line(GivenPen, 12, 37);
    Dots(ThinPen(4), ColorBrush(14), {h.At(36)}, FloatScaled{3});
    BarredLabelNear(h.At(36), 9, -5, 9, 27, "A''");
}

void Step12() {
    h.Meet(40, 32, PlanSlope2To3, 4, 0);   // C'
    FrontSlope4To5 = f.Slope(4, 5);
    tz[40] = tz[5] + FrontSlope4To5 * (tx[40] - tx[5]);   // C''
    Select(GivenPen);
    h.Line(5, 40);
    f.Line(5, 40);
    Path(BackLink, {h.At(32), h.At(40), f.At(40)});
    Dots(ThinPen(9), ColorBrush(14), {h.At(32), h.At(40), f.At(40)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{40, -5, -23, "C''"}});
    h.Labels(20, 0, 3, {{40, 8, -18, "C'"}});
}

void Step13() {
    PlanSlope0To1 = h.Slope(0, 1);
    FrontSlope0To1 = f.Slope(0, 1);
    h.Meet(41, 36, PlanSlope2To3, 0, PlanSlope0To1);   // A'
    tz[41] = tz[0] + FrontSlope0To1 * (tx[41] - tx[0]);   // A''
    Select(GivenPen);
    h.Line(1, 41);
    f.Line(1, 41);
    Path(BackLink, {h.At(36), h.At(41), f.At(41)});
    Dots(ThinPen(4), ColorBrush(14), {h.At(41), f.At(41)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{41, 5, -23, "A''"}});
    h.Labels(20, 0, 3, {{41, 8, -24, "A'"}});
}

void Step14() {
    h.Line(ThickPen(6), 40, 41);
    f.Line(40, 41);
    Dots(ThinPen(4), ColorBrush(14), {h.At(41), f.At(41)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {h.At(40), f.At(40)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{41, 60, -25, "n''"}});
    h.Labels(20, 0, 3, {{41, 60, -14, "n'"}});
}

void Step15() {
    PlanSlope40To41 = h.Slope(40, 41);
    FrontSlope40To41 = f.Slope(40, 41);
    h.Meet(42, 2, PlanSlope2To3, 40, PlanSlope40To41);   // B'
    const Pt meet = IntersectLines(tx[2], tz[2], 0, tx[40], tz[40], FrontSlope40To41);
    tx[43] = meet.x;
    tz[42] = meet.y;   // B''
    const Pt b1 = h.At(42), b2 = Dev(tx[43], tz[42]);
    Select(ThickPen(6));
    Line(b1, h.At(41));
    Line(b2, f.At(41));
    Select(GivenPen);
    Line(b1, h.At(2));
    Line(b2, f.At(2));
    Line(BackLink, b1, b2);
    Dots(ThinPen(4), ColorBrush(14), {b1, b2, h.At(41), f.At(41)}, FloatScaled{3});
    Labels(20, 0, 3, {{b2.x, b2.y, -22, -15, "B''"}, {b1.x, b1.y, -21, -12, "B'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14, Step15};

}  // namespace

void Text14_34Page1() { PrintPage(Page1); }
void Text14_34Page2() { PrintPage(Page2); }
void Text14_34Page3() { PrintPage(Page3); }
void Text14_34Page4() { PrintPage(Page4); }
void Text14_34Page5() { PrintPage(Page5); }
void Text14_34Page6() { PrintPage(Page6); }

void Illustration14_34() { RunStep(Steps); }

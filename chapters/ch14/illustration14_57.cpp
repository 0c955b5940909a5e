// 14.57: the horizontal projection of the line a from a'' and its
// projection on Pi5, reached by two changes of plane.  a is the line of the
// frontally projecting plane Sigma through a'' and of the plane Gamma that
// projects onto Pi5 through its projection there; two horizontals m, n of
// Gamma, carried through Pi4 and Pi5 and back, give m' || n', on which 1'
// and 2' of a lie.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span24To25;
double Span26To27;
double Span28To29;
double FrontSlope0To1;
double PlanSlope7To6;
double PlanSlope2To3;
double PlanSlope4To5;
double PlanSlope33To31;

constexpr int StepCount = 18;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {470, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {535, 10, BlackText, {{RunFont::Body, "Найти  горизонтальную  проек-"}}},
    {480, 30, BlackText, {{RunFont::Body, "цию  прямой  "}, {RunFont::Italic, "a .", GivenBlue}}},
};

const RunLine Page2[] = {
    {500, 65, BlackText, {{RunFont::Body, "Недостающие  проекции  прямой  "}, {RunFont::Italic, "a"}}},
    {485, 85, BlackText, {{RunFont::Body, "можно  найти,  проведя  через  неё"}}},
    {485, 105, BlackText, {{RunFont::Body, "две  плоскости:  фронтально  проеци-"}}},
    {485, 125, BlackText, {{RunFont::Body, "рующую  "}, {RunFont::Symbol, "S ( S"}, {RunFont::Italic, "''"}, {RunFont::Italic, "  =  a''"}, {RunFont::Symbol, ")"},
                           {RunFont::Body, "  и  проецирую-"}}},
    {485, 145, BlackText, {{RunFont::Body, "щую  относительно  "}, {RunFont::Symbol, "P"}, {RunFont::Index, "5"},
                           {RunFont::Body, "  плоскость"}}},
    {485, 167, BlackText, {{RunFont::Symbol, "G ("}, {RunFont::Symbol, " G"}, {RunFont::Italic, "''"}, {RunFont::Bar2}, {RunFont::Italic, "  =  "}, {RunFont::Italic, "a''"}, {RunFont::Bar}, {RunFont::Symbol, ")"},
                           {RunFont::Body, ".  Нахождение  недоста-"}}},
    {485, 187, BlackText, {{RunFont::Body, "ющих  проекций  сводится  к  построе-"}}},
    {485, 207, BlackText, {{RunFont::Body, "нию  линии  их  пересечения,  для"}}},
    {485, 227, BlackText, {{RunFont::Body, "чего  используются  прямые"}}},
    {485, 247, BlackText, {{RunFont::Italic, "m, n"}, {RunFont::Symbol, " М G"}, {RunFont::Italic, ",  m || n ."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(470, 57), .flow = Page1};
MORLIN_PAGE("14.57", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.57", Page2Text);

void Step0() {
    SetCaption("    14.57  Найти  горизонтальную  проекцию  прямой");
    OriginX = 150;
    OriginY = 160;
    const double u = 2.8;    // design units per unit of the construction
    F.Set(0, OriginX, OriginY - 15 * u);
    F.Set(1, tx[0] + 40 * u, tz[0] - 30 * u);
    H.Set(2, tx[1] + 15 * u, OriginY + 20 * u);
    H.Set(3, 10 * u, ty[2] + 70 * u);
    H.Set(4, tx[2] + 25 * u, ty[2] + 20 * u);
    H.Set(5, tx[2] - 5 * u, ty[3] + 50 * u);
    H.Set(6, tx[4] - 10 * u, ty[4] + 60 * u);
    H.Set(7, tx[6] + 46 * u, ty[6] - 45 * u);
    Select(ThinPen(0));
    Line(Dev(tx[3], OriginY), Dev(tx[1] + 20, OriginY));
    H.Line(2, 3);
    H.Line(4, 5);
    LabelBar(H.At(7), 10, 26, -12);
    Select(ThickPen(4));
    F.Line(0, 1);
    H.Line(6, 7);
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(1), F.Y(1), 10, -12, "a''"}, {H.X(7), H.Y(7), 10, -12, "a''"}});
    const Pt t = H.At(3), k = H.At(5), o = Dev(tx[3], OriginY);
    Labels(22, 1, 0, {{o.x, o.y, 7, -25, "P"}, {o.x, o.y, 7, 2, "P"}, {t.x, t.y, -5, -35, "P"},
                      {t.x, t.y, 27, -20, "P"}, {k.x, k.y, -23, -30, "P"}, {k.x, k.y, 12, -20, "P"}});
    Labels(15, 1, 0, {{o.x, o.y, 23, -15, "2"}, {o.x, o.y, 23, 12, "1"}, {t.x, t.y, 11, -25, "1"},
                      {t.x, t.y, 43, -10, "4"}, {k.x, k.y, -7, -20, "4"}, {k.x, k.y, 28, -10, "5"}});
    Text14_57Page1();
}

void Step1() {
    FrontSlope0To1 = F.Slope(0, 1);
    PlanSlope7To6 = H.Slope(7, 6);
    PlanSlope2To3 = H.Slope(2, 3);
    PlanSlope4To5 = H.Slope(4, 5);
    tx[10] = (OriginY - tz[1]) / FrontSlope0To1 + tx[1];
    H.Meet(11, 5, PlanSlope4To5, 6, PlanSlope7To6);
    PointAlong(H, 12, 11, -1 / PlanSlope4To5, 30, SmallerX);
    Select(ThickPen(4));
    Path({F.At(0), Dev(tx[10], OriginY), Dev(tx[10], OriginY + 30)});
    H.Path({6, 11, 12});
    LabelBar(H.At(11), 28, 48, -21);
    const Pt s = Dev(tx[10], OriginY);
    Labels(22, 1, 0, {{s.x, s.y, 13, -44, "S"}, {H.X(11), H.Y(11), 28, -22, "G"}});
    Labels(20, 0, 3, {{s.x, s.y, 25, -44, "''"}, {H.X(11), H.Y(11), 40, -22, "''"}});
    Text14_57Page2();
}

void Step2() {
    F.Set(15, 0.8 * tx[0] + 0.2 * tx[1], 0.8 * tz[0] + 0.2 * tz[1]);
    F.Set(16, 0.31 * tx[0] + 0.69 * tx[1], 0.31 * tz[0] + 0.69 * tz[1]);
    Lerp(H, 17, 2, 3, 0.2);
    PointAlong(H, 18, 17, -1 / PlanSlope2To3, tz[15] - OriginY, LargerX);
    PointAlong(H, 19, 18, PlanSlope2To3, 70, SmallerX);
    PointAlong(H, 20, 17, -1 / PlanSlope2To3, tz[16] - OriginY, LargerX);
    PointAlong(H, 21, 20, PlanSlope2To3, 80, SmallerX);
    H.Line(ThickPen(6), 18, 19);
    H.Line(ThickPen(5), 20, 21);
    Dots(ThinPen(4), NoBrush, {H.At(18), H.At(20), H.At(21)}, FloatScaled{3});
    LabelBar(H.At(18), -43, -26, 3);
    LabelBar(H.At(20), -42, -25, 3);
    H.Labels(20, 0, 3, {{18, -43, 2, "m''"}, {20, -42, 2, "n''"}});
}

void Step3() {
    const int from[] = {18, 20, 21};
    for (int i = 0; i < 3; ++i) {
        const int p = from[i], foot = 24 + 2 * i, image = 25 + 2 * i;
        H.Meet(foot, p, -1 / PlanSlope4To5, 5, PlanSlope4To5);
        H.Meet(image, p, -1 / PlanSlope4To5, 6, PlanSlope7To6);
        H.Line(EmeraldPen, p, foot);
        H.Line(ThickPen(10), foot, image);
    }
    Dots(ThinPen(4), NoBrush, {H.At(25), H.At(27), H.At(29), H.At(18), H.At(20), H.At(21)}, FloatScaled{3});
}

void Step4() {
    Span24To25 = Distance(H, 24, 25);
    Span26To27 = Distance(H, 26, 27);
    Span28To29 = Distance(H, 28, 29);
    PointAlong(H, 30, 17, -1 / PlanSlope2To3, Span24To25, SmallerX);
    PointAlong(H, 31, 17, -1 / PlanSlope2To3, Span26To27, SmallerX);
    H.Meet(32, 21, -1 / PlanSlope2To3, 3, PlanSlope2To3);
    PointAlong(H, 33, 32, -1 / PlanSlope2To3, Span28To29, SmallerX);
    Select(EmeraldPen);
    H.Line(20, 17);
    H.Line(21, 32);
    Select(ThickPen(10));
    H.Line(17, 30);
    H.Line(32, 33);
    Dots(ThinPen(4), NoBrush, {H.At(30), H.At(31), H.At(33), H.At(18), H.At(20), H.At(21)}, FloatScaled{3});
}

void Step5() {
    H.Line(ThickPen(5), 31, 33);
    Dots(ThinPen(4), NoBrush, {H.At(31), H.At(33)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{31, -17, 30, "n'"}});
}

void Step6() {
    PlanSlope33To31 = H.Slope(33, 31);
    PointAlong(H, 34, 30, PlanSlope33To31, 90, SmallerX);
    H.Line(ThickPen(6), 30, 34);
    Dots(ThinPen(4), NoBrush, {H.At(30)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{30, -24, -4, "m'"}});
}

void Step7() {
    Select(EmeraldPen);
    Line(H.At(30), Dev(tx[30], tz[15]));
    Line(H.At(31), Dev(tx[31], tz[16]));
    Line(ThickPen(6), Dev(tx[30], tz[15]), Dev(tx[15] - 60, tz[15]));
    Line(ThickPen(5), Dev(tx[16] - 70, tz[16]), Dev(tx[16] + 30, tz[16]));
    Dots(ThinPen(4), NoBrush, {H.At(30), H.At(31)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{15, -55, -22, "m''"}, {16, -65, -22, "n''"}});
}

void Step8() {
    Dots(ThinPen(4), NoBrush, {F.At(15), F.At(16)}, FloatScaled{3});
    F.Labels(16, 0, 0, {{15, -6, -19, "1''"}, {16, -6, -19, "2''"}});
}

void Step9() {
    ty[15] = (tx[15] - tx[30]) * PlanSlope33To31 + ty[30];
    ty[16] = (tx[16] - tx[31]) * PlanSlope33To31 + ty[31];
    Select(EmeraldPen);
    Line(F.At(15), H.At(15));
    Line(F.At(16), H.At(16));
    H.Line(ThickPen(5), 31, 16);
    Dots(ThinPen(4), NoBrush, {F.At(15), F.At(16), H.At(15), H.At(16), H.At(31)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{15, -13, -17, "1'"}, {16, 6, -5, "2'"}});
}

void Step10() {
    Lerp(H, 40, 16, 15, 2.5);
    H.Line(ThickPen(4), 40, 16);
    Dots(ThinPen(4), NoBrush, {H.At(15), H.At(16)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{40, 5, -40, "a'"}});
}

// Steps 11 to 17 draw nothing: the presses only count up to the step count.
const StepRoutine Steps[] = {Step0,   Step1,   Step2,   Step3,   Step4,   Step5,   Step6,   Step7,   Step8,
                             Step9,   Step10,  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_57Page1() { PrintPage(Page1Text); }
void Text14_57Page2() { PrintPage(Page2Text); }

void Illustration14_57() { RunStep(Steps); }

// 14.55: the missing projections B', a', f'' of two perpendicular planes
// Sigma(a, B) and Gamma(b, f) with the common points A and B.  A frontal f1
// of Gamma through A gives the direction of f''; the frontal f2 through B
// gives B'; the horizontal h of Gamma through B and the perpendicular n to
// Gamma from B (n'' perpendicular to f'', n' to h') lie in Sigma, and n
// meets a in N, which gives a'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double PlanSlope3To4;
double FrontSlope3To4;
double FrontSlope0To10;
double FrontSlope0To1;
double PlanSlope2To21;

constexpr int StepCount = 17;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, GivenBlue, {{RunFont::Symbol, "S ("}, {RunFont::Italic, "a, B"}, {RunFont::Symbol, ") ^ G ("}, {RunFont::Italic, "b, f"}, {RunFont::Symbol, ")"}, {RunFont::Body, ";  точки  ", BlackText},
                          {RunFont::Italic, "A"}, {RunFont::Body, "  и  ", BlackText}, {RunFont::Italic, "B"}}},
    {450, 32, BlackText, {{RunFont::Body, "-  общие.  Найти  проекции  "},
                          {RunFont::Italic, "B',  a',  f ''.", GivenBlue}}},
};

const RunLine Page2[] = {
    {490, 65, BlackText, {{RunFont::Body, "Так  как  точка  "}, {RunFont::Italic, "A"},
                          {RunFont::Body, "  общая,  найдём"}}},
    {450, 85, BlackText, {{RunFont::Body, "недостающую  проекцию  фронтали  плос-"}}},
    {450, 105, BlackText, {{RunFont::Body, "кости  "}, {RunFont::Symbol, "G"},
                           {RunFont::Body, ",  а  затем  и  проекцию  точки  "}, {RunFont::Italic, "B."}}},
    {490, 130, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "f"}, {RunFont::Index, "1"}, {RunFont::Symbol, " ' "}, {RunFont::Italic, " A ,  f"}, {RunFont::Index, "1"}, {RunFont::Symbol, " М G"},
                           {RunFont::Italic, "  =>  f ''"}}},
    {490, 155, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Italic, "f"}, {RunFont::Index, "2"}, {RunFont::Symbol, " ' "}, {RunFont::Italic, " B ,  f"}, {RunFont::Index, "2"}, {RunFont::Symbol, " М G"},
                           {RunFont::Italic, "  =>  B'"}}},
};

const RunLine Page3[] = {
    {490, 180, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "h"}, {RunFont::Symbol, " ' "},
                           {RunFont::Italic, " B ,  h"}, {RunFont::Symbol, " М G"}}},
    {490, 205, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Italic, "n"}, {RunFont::Symbol, " ' "}, {RunFont::Italic, " B ,  n"}, {RunFont::Symbol, " ^ G"}, {RunFont::Body, "  ("}, {RunFont::Italic, "n''"},
                           {RunFont::Symbol, " ^ "}, {RunFont::Italic, " f '',  n'"}, {RunFont::Symbol, " ^ "}, {RunFont::Italic, " h'"}, {RunFont::Body, ")"}}},
    {490, 230, BlackText, {{RunFont::Body, "5)  "}, {RunFont::Italic, "n"}, {RunFont::Symbol, " М S"},
                           {RunFont::Italic, "  =>  N = n"}, {RunFont::Symbol, " З "},
                           {RunFont::Italic, " a  =>  a'"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 57), .flow = Page1};
MORLIN_PAGE("14.55", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.55", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.55", Page3Text);


void Step0() {
    SetCaption("    14.55  Найти  недостающие  проекции");
    OriginX = 30;
    OriginY = 250;
    const double u = 2.8;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 10 * u;
    tz[0] = OriginY - 55 * u;
    F.Set(1, tx[0] + 50 * u, tz[0] + 55 * u);
    F.Set(2, tx[1] + 10 * u, tz[0] - 5 * u);
    tx[3] = tx[2] + 25 * u;
    ty[3] = ty[0] + 10 * u;
    tz[3] = tz[1] - 20 * u;
    tx[4] = tx[3] + 50 * u;
    ty[4] = ty[3] + 70 * u;
    tz[4] = tz[2] - 5 * u;
    H.Set(5, tx[4] + 10 * u, ty[3]);
    Select(ThickPen(4));
    F.Line(0, 1);
    F.Line(3, 4);
    H.Line(3, 4);
    H.Line(3, 5);
    Select(EmeraldPen);
    Line(F.At(0), H.At(0));
    Line(F.At(3), H.At(3));
    Line(F.At(2), Dev(tx[2], tz[2] + 30));
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(2), F.At(3), H.At(3)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(0), F.Y(0), -4, -24, "A''"}, {H.X(0), H.Y(0), -16, 4, "A'"},
                      {F.X(2), F.Y(2), -4, -24, "B''"}, {F.X(1), F.Y(1), -97, -81, "a''"},
                      {F.X(3), F.Y(3), 90, -77, "b''"}, {H.X(3), H.Y(3), 90, 97, "b'"},
                      {H.X(5), H.Y(5), -15, 3, "f '"}, {F.X(3), F.Y(3), -8, -24, "С''"},
                      {H.X(3), H.Y(3), -20, 2, "С'"}});
    Text14_55Page1();
}

void Step1() {
    Line(ThickPen(6), H.At(0), Dev(tx[3] + 10, ty[0]));
    Dots(ThinPen(4), NoBrush, {H.At(0)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{0, 40, 3, "f '"}});
    H.Labels(15, 0, 0, {{0, 48, 13, "1"}});
    Text14_55Page2();
}

void Step2() {
    PlanSlope3To4 = H.Slope(3, 4);
    FrontSlope3To4 = F.Slope(3, 4);
    ty[10] = ty[0];
    tx[10] = (ty[10] - ty[3]) / PlanSlope3To4 + tx[3];
    H.Line(ThickPen(4), 3, 10);
    Dots(ThinPen(4), NoBrush, {H.At(3), H.At(10)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{10, -22, -23, "K'"}});
}

void Step3() {
    tz[10] = (tx[10] - tx[3]) * FrontSlope3To4 + tz[3];
    F.Line(ThickPen(4), 3, 10);
    Line(EmeraldPen, H.At(10), F.At(10));
    Dots(ThinPen(4), NoBrush, {F.At(3), H.At(10), F.At(10)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{10, -25, 3, "K''"}});
}

void Step4() {
    Lerp(F, 11, 0, 10, 1.05);
    F.Line(ThickPen(6), 0, 11);
    Dots(ThinPen(4), NoBrush, {F.At(0), F.At(10)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{0, 60, 3, "f ''"}});
    F.Labels(15, 0, 0, {{0, 68, 13, "1"}});
}

void Step5() {
    FrontSlope0To10 = F.Slope(0, 10);
    F.Set(12, IntersectLineCircle(tx[3], tz[3], 20, tx[3], tz[3], FrontSlope0To10).a);
    F.Set(13, IntersectLineCircle(tx[3], tz[3], 180, tx[3], tz[3], FrontSlope0To10).b);
    F.Line(ThickPen(4), 12, 13);
    Dots(ThinPen(4), NoBrush, {F.At(10), F.At(3)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{13, -65, -63, "f ''"}});
}

void Step6() {
    F.Meet(15, 2, FrontSlope0To10, 3, FrontSlope3To4);
    ty[15] = (tx[15] - tx[3]) * PlanSlope3To4 + ty[3];
    ty[2] = ty[15];
    Lerp(F, 16, 2, 15, 1.2);
    F.Line(ThickPen(3), 2, 16);
    Dots(ThinPen(4), NoBrush, {F.At(2), F.At(15)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{16, -60, -60, "f ''"}});
    F.Labels(15, 0, 0, {{16, -52, -50, "2"}});
    F.Labels(16, 0, 0, {{15, -5, -21, "1''"}});
}

void Step7() {
    Line(EmeraldPen, F.At(15), H.At(15));
    Dots(ThinPen(4), NoBrush, {H.At(15), F.At(15)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{15, 5, -18, "1'"}});
}

void Step8() {
    Line(ThickPen(3), Dev(tx[16], ty[15]), Dev(tx[2] - 20, ty[15]));
    Dots(ThinPen(4), NoBrush, {H.At(15)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{15, -60, -25, "f '"}});
    H.Labels(15, 0, 0, {{15, -52, -15, "2"}});
}

void Step9() {
    Line(EmeraldPen, F.At(2), H.At(2));
    Dots(ThinPen(4), NoBrush, {H.At(2), F.At(2)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{2, 6, -22, "B'"}});
}

void Step10() {
    tz[21] = tz[2];
    tx[21] = (tz[21] - tz[3]) / FrontSlope3To4 + tx[3];
    ty[21] = (tx[21] - tx[3]) * PlanSlope3To4 + ty[3];
    Line(ThickPen(9), F.At(2), Dev(tx[21] + 20, tz[2]));
    Dots(ThinPen(4), NoBrush, {F.At(21), F.At(2)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{2, 80, -22, "h''"}});
    F.Labels(16, 0, 0, {{21, -6, -19, "2''"}});
    Text14_55Page3();
}

void Step11() {
    Line(EmeraldPen, F.At(21), H.At(21));
    Dots(ThinPen(4), NoBrush, {F.At(21), H.At(21)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{21, 6, -18, "2'"}});
}

void Step12() {
    H.Line(ThickPen(9), 21, 2);
    Dots(ThinPen(4), NoBrush, {H.At(2), H.At(21)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{21, -90, -70, "h'"}});
}

void Step13() {
    FrontSlope0To1 = F.Slope(0, 1);
    F.Meet(20, 2, -1 / FrontSlope0To10, 0, FrontSlope0To1);
    Lerp(F, 25, 2, 20, 1.1);
    F.Meet(30, 2, -1 / FrontSlope0To10, 0, FrontSlope0To10);
    F.Line(ThickPen(5), 2, 25);
    RightAngleSign(CornersOnRoots(F.At(30), FrontSlope0To10, -1 / FrontSlope0To10, 13, SmallerX, LargerX, LargerX), Sy(2));
    Dots(ThinPen(4), ColorBrush(14), {F.At(20), F.At(2)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{2, -43, 30, "n''"}, {20, 10, -12, "N''"}});
}

void Step14() {
    PlanSlope2To21 = H.Slope(2, 21);
    ty[20] = ty[2] - (tx[20] - tx[2]) / PlanSlope2To21;
    Lerp(H, 26, 2, 20, 1.2);
    H.Line(ThickPen(5), 2, 26);
    RightAngleSign(CornersOnRoots(H.At(2), PlanSlope2To21, -1 / PlanSlope2To21, 13, LargerX, SmallerX, SmallerX), Sy(2));
    Dots(ThinPen(4), ColorBrush(14), {H.At(2)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{2, -40, 30, "n'"}});
}

void Step15() {
    Line(EmeraldPen, F.At(20), H.At(20));
    Dots(ThinPen(4), NoBrush, {H.At(20), F.At(20)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{20, 8, -12, "N'"}});
}

void Step16() {
    Lerp(H, 22, 0, 20, 1.1);
    H.Line(ThickPen(4), 0, 22);
    Dots(ThinPen(4), NoBrush, {H.At(0), H.At(20)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{0, 50, 75, "a'"}});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7, Step8,
                             Step9, Step10, Step11, Step12, Step13, Step14, Step15, Step16};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_55Page1() { PrintPage(Page1Text); }
void Text14_55Page2() { PrintPage(Page2Text); }
void Text14_55Page3() { PrintPage(Page3Text); }

void Illustration14_55() { RunStep(Steps); }

// 14.50: the point K of the line a equidistant from the horizontally
// projecting plane Sigma and the frontally projecting plane Gamma.  K lies
// on a bisector plane Omega of their dihedral angle, the plane through
// m = Sigma x Gamma and n = Sigma1 x Gamma1, Sigma1 and Gamma1 parallel to
// them at one distance; the frontally projecting plane Lambda through a
// cuts Omega in k, and k meets a in K.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Offset;         // how far the parallel planes Σ1 and Γ1 stand off
double ReachPlan;      // how far Σ1' is drawn
double ReachFront;     // how far Γ1'' is drawn
double FrontSlope2To3;
double PlanSlope0To1;
double FrontSlope4To5;
double PlanSlope4To5;
double PlanSlope7To8;
double ShareOf50;      // where 50 lies on 3-2, as a share of it
double ShareOf60;      // where 60 lies on 0-1, as a share from 1

constexpr int StepCount = 7;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, BlackText, {{RunFont::Body, "На  прямой  "}, {RunFont::Italic, "a", GivenBlue},
                          {RunFont::Body, "  найти  точку,  равно-"}}},
    {450, 30, BlackText, {{RunFont::Body, "удалённую  от  плоскостей  "}, {RunFont::Symbol, "S", GivenBlue},
                          {RunFont::Body, "  и  "}, {RunFont::Symbol, "G.", GivenBlue}}},
    {480, 50, BlackText, {{RunFont::Body, "Сколько  возможно  решений ?"}}},
};

const RunLine Page2[] = {
    {478, 80, BlackText, {{RunFont::Body, "Искомая  точка  -  точка  пересечения"}}},
    {450, 100, BlackText, {{RunFont::Body, "прямой  "}, {RunFont::Italic, "a"},
                           {RunFont::Body, "  с  биссекторной  плоскостью"}}},
    {450, 120, BlackText, {{RunFont::Body, "двугранного  угла  между  "}, {RunFont::Symbol, "S"},
                           {RunFont::Body, "  и  "}, {RunFont::Symbol, "G"}, {RunFont::Body, "."}}},
    {450, 145, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "m"}, {RunFont::Symbol, " = S З G"}, {RunFont::Italic, "  (m' ="}, {RunFont::Symbol, " S"}, {RunFont::Italic, "' ,  m'' ="},
                           {RunFont::Symbol, " G"}, {RunFont::Italic, "'')"}}},
    {450, 170, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Symbol, "S"}, {RunFont::Index2, "1"}, {RunFont::Symbol, " || S ,  G"}, {RunFont::Index2, "1"}, {RunFont::Symbol, " || G"},
                           {RunFont::Body, "  ( на  одинаковых  рас-"}}},
    {700, 190, BlackText, {{RunFont::Body, "стояниях )"}}},
    {450, 215, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "n"}, {RunFont::Symbol, " = S"}, {RunFont::Index2, "1"}, {RunFont::Symbol, " З G"}, {RunFont::Index2, "1"}, {RunFont::Italic, "  (n' ="},
                           {RunFont::Symbol, " S"}, {RunFont::Italic, "'"}, {RunFont::Index2, "1"}, {RunFont::Italic, " ,  n'' ="}, {RunFont::Symbol, " G"}, {RunFont::Italic, "''"}, {RunFont::Index2, "1"}, {RunFont::Italic, ")"}}},
    {450, 240, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Symbol, "W ("}, {RunFont::Italic, "m || n"},
                           {RunFont::Symbol, ")"}, {RunFont::Body, "  -  биссекторная  плоскость;"}}},
    {450, 265, BlackText, {{RunFont::Body, "5)  "}, {RunFont::Italic, "k"}, {RunFont::Symbol, " = W З L"},
                           {RunFont::Italic, "  ("}, {RunFont::Symbol, "L"}, {RunFont::Italic, "'' = a'')"}}},
    {450, 290, BlackText, {{RunFont::Body, "6)  "}, {RunFont::Italic, "K = k"}, {RunFont::Symbol, " З "},
                           {RunFont::Italic, " a"}}},
};

const RunLine Page3[] = {
    {475, 320, BlackText, {{RunFont::Body, "В  общем  случае  задача  имеет  два"}}},
    {450, 340, BlackText, {{RunFont::Body, "решения:  биссекторную  плоскость  мож-"}}},
    {450, 360, BlackText, {{RunFont::Body, "но  провести  двумя  способами."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 77), .flow = Page1};
MORLIN_PAGE("14.50", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.50", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.50", Page3Text);

// The mark of the distance between two parallel traces: the line from
// entry a to entry b of slope k, a head at each end, a stroke at entry mid.
void DistanceMark(const Drawing& d, int a, int b, double k) {
    Select(ThinPen(0));
    Select(ColorBrush(0));
    d.Line(a, b);
    DrawArrowHead(d.X(a), d.Y(a), k, 9 * Sy(), 1, 2);
    DrawArrowHead(d.X(b), d.Y(b), k, 9 * Sy(), 0, 2);
}

void Step0() {
    SetCaption("    14.50  Равноудалённая точка прямой");
    OriginX = 70;
    OriginY = 350;
    const double u = 2.4;    // design units per unit of the construction
    H.Set(0, OriginX - 10 * u, OriginY + 30 * u);
    H.Set(1, tx[0] + 80 * u, ty[0] + 40 * u);
    F.Set(2, OriginX + 15 * u, OriginY - 40 * u);
    F.Set(3, tx[2] + 60 * u, tz[2] - 90 * u);
    tx[4] = OriginX + 40 * u;
    ty[4] = OriginY + 60 * u;
    tz[4] = OriginY - 60 * u;
    tx[5] = tx[4] + 70 * u;
    ty[5] = ty[4] - 50 * u;
    tz[5] = tz[4] - 15 * u;
    Select(ThickPen(4));
    H.Line(0, 1);
    F.Line(2, 3);
    F.Line(4, 5);
    H.Line(4, 5);
    Line(EmeraldPen, F.At(5), H.At(5));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {H.At(5), F.At(5)}, FloatScaled{3});
    SelectTextColour(BlackText);
    H.Labels(20, 0, 3, {{5, -40, 2, "a'"}, {1, 2, 2, "'"}});
    F.Labels(20, 0, 3, {{5, -25, -18, "a''"}, {3, 2, -22, "''"}});
    H.Labels(22, 1, 0, {{1, -10, 2, "S"}});
    F.Labels(22, 1, 0, {{3, -10, -22, "G"}});
    Text14_50Page1();
}

void Step1() {
    H.Labels(20, 0, 3, {{1, 15, 4, "=  m'"}});
    F.Labels(20, 0, 3, {{3, 15, -20, "=  m''"}});
    Text14_50Page2();
}

void Step2() {
    FrontSlope2To3 = F.Slope(2, 3);
    PlanSlope0To1 = H.Slope(0, 1);
    FrontSlope4To5 = F.Slope(4, 5);
    PlanSlope4To5 = H.Slope(4, 5);
    Offset = 60;
    ReachPlan = 220;
    ReachFront = 250;
    ShareOf50 = 0.25;
    ShareOf60 = 0.8;
    PointAlong(H, 10, 0, -1 / PlanSlope0To1, Offset, LargerX);
    PointAlong(F, 20, 2, -1 / FrontSlope2To3, Offset, LargerX);
    PointAlong(H, 11, 10, PlanSlope0To1, ReachPlan, LargerX);
    PointAlong(F, 21, 20, FrontSlope2To3, ReachFront, LargerX);
    Lerp(F, 50, 3, 2, ShareOf50);
    F.Meet(51, 50, -1 / FrontSlope2To3, 20, FrontSlope2To3);
    Lerp(H, 60, 0, 1, 1 - ShareOf60);
    H.Meet(61, 60, -1 / PlanSlope0To1, 10, PlanSlope0To1);
    Lerp(F, 52, 50, 51, 0.5);
    Lerp(H, 62, 60, 61, 0.5);
    Select(ThickPen(6));
    H.Line(10, 11);
    F.Line(20, 21);
    DistanceMark(F, 50, 51, -1 / FrontSlope2To3);
    DistanceMark(H, 60, 61, -1 / PlanSlope0To1);
    Tick(F.At(52), -6, 2, 6, -2);
    Tick(H.At(62), -6, 0, 6, 0);
    H.Labels(22, 1, 0, {{11, -10, 2, "S"}});
    H.Labels(20, 0, 3, {{11, 2, 2, "'"}});
    H.Labels(15, 0, 0, {{11, 3, 12, "1"}});
    F.Labels(22, 1, 0, {{21, -10, -24, "G"}});
    F.Labels(20, 0, 3, {{21, 2, -24, "''"}});
    F.Labels(15, 0, 0, {{21, 3, -14, "1"}});
}

void Step3() {
    tx[6] = tx[2] - 20;
    tz[6] = tz[4] + (tx[6] - tx[4]) * FrontSlope4To5;
    F.Meet(7, 4, FrontSlope4To5, 2, FrontSlope2To3);
    ty[7] = ty[0] + (tx[7] - tx[0]) * PlanSlope0To1;
    F.Meet(8, 4, FrontSlope4To5, 20, FrontSlope2To3);
    ty[8] = ty[10] + (tx[8] - tx[10]) * PlanSlope0To1;
    F.Line(ThickPen(4), 4, 6);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(7), F.At(8)}, FloatScaled{3});
    F.Labels(16, 0, 0, {{7, -12, -17, "1''"}, {8, -12, -17, "2''"}});
    F.Labels(20, 0, 3, {{5, -53, -20, "''"}});
    F.Labels(22, 1, 0, {{5, -65, -20, "L  ="}});
}

void Step4() {
    Select(ThickPen(10));
    Line(F.At(7), H.At(7));
    Line(F.At(8), H.At(8));
    Dots(ThinPen(4), NoBrush, {F.At(7), F.At(8), H.At(7), H.At(8)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{7, -5, 4, "1'"}, {8, 6, -19, "2'"}});
}

void Step5() {
    PlanSlope7To8 = H.Slope(7, 8);
    H.Meet(9, 7, PlanSlope7To8, 4, PlanSlope4To5);
    Lerp(H, 70, 9, 7, 1.5);
    Lerp(H, 71, 7, 9, 1.5);
    H.Line(ThickPen(3), 70, 71);
    Dots(ThinPen(4), NoBrush, {H.At(9), H.At(7), H.At(8)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {H.At(9)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{70, -5, 4, "k'"}, {9, -5, 3, "K'"}});
}

void Step6() {
    tz[9] = tz[4] + (tx[9] - tx[4]) * FrontSlope4To5;
    Line(ThickPen(10), H.At(9), F.At(9));
    Dots(ThinPen(9), ColorBrush(9), {H.At(9), F.At(9)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{9, 7, 2, "K''"}});
    Text14_50Page3();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_50Page1() { PrintPage(Page1Text); }
void Text14_50Page2() { PrintPage(Page2Text); }
void Text14_50Page3() { PrintPage(Page3Text); }

void Illustration14_50() { RunStep(Steps); }

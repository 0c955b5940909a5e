// 14.42: the horizontal projection of a line a from its frontal projection
// and its projection on Pi4, which replaces the frontal plane.  The change
// keeps the heights: A and B marked on a'' stand on the projection on Pi4 at
// their heights from X1, and the link lines back meet the link lines from
// A'' and B'' in A' and B'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double ShareOf10;   // the share of the frontal a'' the point 10 lies from its end 1
double ShareOf11;   // the share the point 11 lies from the end 1
double PlanA;       // a' through 2 and 3
double PlanLine45;  // the line 4-5 in the plan

constexpr int StepCount = 7;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {518, 10, BlackText, {{RunFont::Body, "Даны  фронтальная  проекция"}}},
    {457, 30, BlackText, {{RunFont::Body, "прямой  и  её  дополнительная  проек-"}}},
    {457, 50, BlackText, {{RunFont::Body, "ция.  Найти  горизонтальную  проекцию."}}},
};

const RunLine Page2[] = {
    {480, 85, BlackText, {{RunFont::Body, "Отметим  на  фронтальной  проекции"}}},
    {460, 105, BlackText, {{RunFont::Body, "прямой  две  точки  "}, {RunFont::Italic, "A''"}, {RunFont::Body, ",  "},
                           {RunFont::Italic, "B''"}, {RunFont::Body, "  и  учтём,"}}},
    {460, 125, BlackText, {{RunFont::Body, "что  при  замене  фронтальной  плоско-"}}},
    {460, 145, BlackText, {{RunFont::Body, "сти  проекций  сохраняется  координата"}, {RunFont::Italic, "  z."}}},
    {480, 165, BlackText, {{RunFont::Body, "Горизонтальную  проекцию  прямой"}}},
    {460, 185, BlackText, {{RunFont::Body, "находим  по  линиям  связи."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(450, 77), .flow = Page1};
MORLIN_PAGE("14.42", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.42", Page2Text);

void Step0() {
    SetCaption("    14.42  Построить  горизонтальную  проекцию  прямой");
    OriginX = 100;
    OriginY = 180;
    const double s = 2;    // design units per unit of the construction
    F.Set(0, OriginX, OriginY);
    F.Set(1, tx[0] + 100 * s, tz[0] - 70 * s);
    H.Set(2, tx[1] + 60, tz[0] + 15);
    H.Set(3, tx[2] + 40 * s, ty[2] + 170 * s);
    H.Set(4, tx[2] + 20 * s, ty[2] + 20 * s);
    H.Set(5, tx[4] + 55 * s, ty[4] + 90 * s);
    Select(ThinPen(0));
    Line(Dev(20, tz[0]), Dev(tx[1] + 50, tz[0]));
    H.Line(2, 3);
    Select(ThickPen(4));
    F.Line(0, 1);
    H.Line(4, 5);
    LabelBar(H.At(4), 48, 66, 50);
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{F.X(1), F.Y(1), -48, 5, "a''"}, {H.X(4), H.Y(4), 48, 50, "a''"}});
    Labels(20, 0, 0, {{Sx(25), Sy(tz[0]), 0, -21, "X"}, {H.X(3), H.Y(3), 7, -20, "X"}});
    H.Labels(15, 0, 0, {{3, 22, -10, "1"}});
    Text14_42Page1();
}

void Step1() {
    ShareOf10 = 0.8;
    Lerp(F, 10, 0, 1, 1 - ShareOf10);
    ShareOf11 = 0.4;
    Lerp(F, 11, 0, 1, 1 - ShareOf11);
    Dots(ThinPen(9), ColorBrush(9), {F.At(10), F.At(11)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(10), F.Y(10), -6, -25, "A''"}, {F.X(11), F.Y(11), -6, -25, "B''"}});
    Text14_42Page2();
}

void Step2() {
    Select(ThickPen(10));
    Line(F.At(10), Dev(tx[10], tz[0]));
    Line(F.At(11), Dev(tx[11], tz[0]));
    Dots(ThinPen(9), ColorBrush(9), {F.At(10), F.At(11)}, FloatScaled{3});
}

void Step3() {
    PlanA = H.Slope(2, 3);
    Lerp(H, 12, 2, 3, 0.05);
    Lerp(H, 13, 2, 3, 0.85);
    H.Set(14, IntersectLineCircle(tx[12], ty[12], tz[0] - tz[10], tx[12], ty[12], -1 / PlanA).b);
    H.Set(15, IntersectLineCircle(tx[13], ty[13], tz[0] - tz[11], tx[13], ty[13], -1 / PlanA).b);
    Lerp(H, 30, 12, 14, 0.5);
    Lerp(H, 31, 13, 15, 0.5);
    Select(ThickPen(10));
    H.Line(12, 14);
    H.Line(13, 15);
    Select(ThinPen(0));
    const Pt a = Dev(tx[10], tz[0]), b = Dev(tx[11], tz[0]);
    Tick(a, -6, -16, 6, -12);
    Tick(b, -6, -37, 6, -33);
    Tick(b, -6, -42, 6, -38);
    Tick(H.At(30), -3, -6, 3, 6);
    Tick(H.At(31), -3, -6, 3, 6);
    Tick(H.At(31), 2, -7, 8, 5);
    Dots(ThinPen(9), ColorBrush(14), {H.At(14), H.At(15)}, FloatScaled{3});
}

void Step4() {
    PlanLine45 = H.Slope(4, 5);
    H.Meet(16, 14, PlanA, 4, PlanLine45);
    H.Meet(17, 15, PlanA, 4, PlanLine45);
    H.Set(18, tx[16] - 10, ty[16] - 10 * PlanLine45);
    H.Line(ThickPen(4), 4, 18);
    Select(EmeraldPen);
    H.Line(14, 16);
    H.Line(15, 17);
    Dots(ThinPen(9), NoBrush, {H.At(14), H.At(15)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {H.At(16), H.At(17)}, FloatScaled{3});
    LabelBar(H.At(16), 10, 28, -15);
    LabelBar(H.At(17), 10, 28, -15);
    H.Labels(20, 0, 3, {{16, 10, -15, "A''"}, {17, 10, -15, "B''"}});
}

void Step5() {
    ty[10] = ty[16] - (tx[10] - tx[16]) / PlanA;
    ty[11] = ty[17] - (tx[11] - tx[17]) / PlanA;
    Select(ThinPen(10));
    Path({H.At(16), H.At(10), Dev(tx[10], tz[0])});
    Path({H.At(17), H.At(11), Dev(tx[11], tz[0])});
    Dots(ThinPen(9), NoBrush, {H.At(16), H.At(17), H.At(10), H.At(11)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{10, -25, -7, "A'"}, {11, -25, -7, "B'"}});
}

void Step6() {
    Lerp(H, 20, 10, 11, -0.2);
    Lerp(H, 21, 11, 10, -0.2);
    H.Line(ThickPen(4), 20, 21);
    Dots(ThinPen(9), NoBrush, {H.At(10), H.At(11)}, FloatScaled{3});
    H.Labels(21, 0, 3, {{10, 40, 50, "a'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_42Page1() { PrintPage(Page1Text); }
void Text14_42Page2() { PrintPage(Page2Text); }

void Illustration14_42() { RunStep(Steps); }

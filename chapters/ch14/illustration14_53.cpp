// 14.53: the horizontal projections of A and B, from which every point of
// the line a is equidistant.  a lies in the plane through the midpoint C of
// AB perpendicular to AB; its frontal and horizontal through C meet a in 1
// and 2, which give C' and h'; A' and B' lie on the perpendicular to h'
// through C'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double FrontSlope0To1;
double FrontSlope2To3;
double PlanSlope2To3;
double PlanSlope12To10;

constexpr int StepCount = 10;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {518, 10, BlackText, {{RunFont::Body, "Все  точки  прямой  "}, {RunFont::Italic, "a", GivenBlue},
                          {RunFont::Body, "  равно-"}}},
    {460, 30, BlackText, {{RunFont::Body, "удалены  от  точек  "}, {RunFont::Italic, "A", GivenBlue}, {RunFont::Body, "  и  "}, {RunFont::Italic, "B", GivenBlue},
                          {RunFont::Body, ".  Найти"}}},
    {460, 50, BlackText, {{RunFont::Body, "недостающие  проекции  этих  точек."}}},
};

const RunLine Page2[] = {
    {477, 80, BlackText, {{RunFont::Body, "Прямая  "}, {RunFont::Italic, "a"},
                          {RunFont::Body, "  лежит  в  плоскости,  про-"}}},
    {460, 100, BlackText, {{RunFont::Body, "ходящей  через  середину  отрезка  "}, {RunFont::Italic, "AB"}}},
    {460, 120, BlackText, {{RunFont::Body, "перпендикулярно  к  нему.  Горизон-"}}},
    {460, 140, BlackText, {{RunFont::Body, "таль  и  фронталь  этой  плоскости"}}},
    {460, 160, BlackText, {{RunFont::Body, "пересекают  прямую  "}, {RunFont::Italic, "a."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(450, 77), .flow = Page1};
MORLIN_PAGE("14.53", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.53", Page2Text);

void GivenLineA() {
    Select(ThickPen(4));
    F.Line(2, 3);
    H.Line(2, 3);
}

void LabelsOfABa() {
    Labels(20, 0, 3, {{F.X(0), F.Y(0), -3, -24, "A''"}, {F.X(1), F.Y(1), -3, -26, "B''"},
                      {F.X(3), F.Y(3), -40, -90, "a''"}, {H.X(3), H.Y(3), -40, 60, "a'"}});
}
void LabelsFound() { H.Labels(20, 0, 3, {{0, 10, -12, "A'"}, {1, 10, -12, "B'"}}); }

// The point 2'' = (tx[12], tz[10]) on the horizontal through C''.
Pt Two() { return Dev(tx[12], tz[10]); }

void Step0() {
    SetCaption("    14.53  Найти  недостающие  проекции  точек");
    OriginX = 100;
    OriginY = 240;
    const double u = 2.75;    // design units per unit of the construction
    F.Set(0, OriginX, OriginY - 50 * u);
    F.Set(1, OriginX + 55 * u, OriginY - 5 * u);
    tx[2] = OriginX + 60 * u;
    ty[2] = OriginY + 70 * u;
    tz[2] = OriginY - 80 * u;
    tx[3] = tx[2] + 40 * u;
    ty[3] = ty[2] - 55 * u;
    tz[3] = tz[2] + 60 * u;
    GivenLineA();
    Select(EmeraldPen);
    Line(F.At(0), Dev(tx[0], tz[0] + 30));
    Line(F.At(1), Dev(tx[1], tz[1] + 30));
    Dots(ThinPen(4), NoBrush, {F.At(0), F.At(1)}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfABa();
    Text14_53Page1();
}

void Step1() {
    F.Line(ThickPen(4), 0, 1);
    Dots(ThinPen(4), NoBrush, {F.At(0), F.At(1)}, FloatScaled{3});
    Text14_53Page2();
}

void Step2() {
    F.Set(10, (tx[0] + tx[1]) / 2, (tz[0] + tz[1]) / 2);
    FrontSlope0To1 = F.Slope(0, 1);
    FrontSlope2To3 = F.Slope(2, 3);
    PlanSlope2To3 = H.Slope(2, 3);
    F.Set(20, (tx[0] + tx[10]) / 2, (tz[0] + tz[10]) / 2);
    F.Set(21, (tx[1] + tx[10]) / 2, (tz[1] + tz[10]) / 2);
    Select(ThinPen(0));
    Tick(F.At(20), -8, 2, 8, -2);
    Tick(F.At(21), -8, 2, 8, -2);
    Dots(ThinPen(9), NoBrush, {F.At(10)}, FloatScaled{3});
    F.Labels(20, 0, 3, {{10, -27, 0, "С''"}});
}

void Step3() {
    F.Meet(11, 10, -1 / FrontSlope0To1, 3, FrontSlope2To3);
    tx[12] = tx[3] + (tz[10] - tz[3]) / FrontSlope2To3;
    F.Set(13, tx[11] + 10, tz[11] - 10 / FrontSlope0To1);
    F.Line(ThickPen(6), 10, 13);
    Line(ThickPen(3), F.At(10), Dev(tx[12] + 10, tz[10]));
    Dots(ThinPen(9), NoBrush, {F.At(10)}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {F.At(11), Two()}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(F.At(10), FrontSlope0To1, -1 / FrontSlope0To1, 13, SmallerX, LargerX, LargerX), Sy(2));
    F.Labels(20, 0, 3, {{11, -55, 30, "f ''"}, {10, 60, -22, "h''"}});
    Labels(16, 0, 0, {{F.X(11), F.Y(11), 10, -9, "1''"}, {Two().x, Two().y, 5, -20, "2''"}});
}

void Step4() {
    ty[11] = ty[2] + (tx[11] - tx[2]) * PlanSlope2To3;
    ty[10] = ty[11];
    Line(EmeraldPen, F.At(11), H.At(11));
    Line(ThickPen(6), H.At(11), Dev(tx[10] - 70, ty[11]));
    Dots(ThinPen(4), ColorBrush(14), {F.At(11), H.At(11)}, FloatScaled{3});
    Labels(16, 0, 0, {{H.X(11), H.Y(11), 10, -9, "1'"}});
    H.Labels(20, 0, 3, {{10, -65, 3, "f '"}});
}

void Step5() {
    Line(EmeraldPen, F.At(10), H.At(10));
    Dots(ThinPen(9), NoBrush, {F.At(10), H.At(10)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{10, -5, 5, "C'"}});
}

void Step6() {
    ty[12] = ty[2] + (tx[12] - tx[2]) * PlanSlope2To3;
    PlanSlope12To10 = (ty[12] - ty[10]) / (tx[12] - tx[10]);
    H.Set(17, tx[10] - 30, ty[10] - 30 * PlanSlope12To10);
    Line(EmeraldPen, Two(), H.At(12));
    H.Line(ThickPen(3), 12, 17);
    Dots(ThinPen(4), NoBrush, {Two(), H.At(12)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {H.At(10)}, FloatScaled{3});
    Labels(16, 0, 0, {{H.X(12), H.Y(12), 10, -9, "2'"}});
    H.Labels(20, 0, 3, {{12, -60, 10, "h'"}});
}

void Step7() {
    const Crossings onCircle = IntersectLineCircle(tx[10], ty[10], 160, tx[10], ty[10], -1 / PlanSlope12To10);
    H.Set(15, onCircle.a);
    H.Set(16, onCircle.b);
    // The label below C' gives way to the new lines: a white box over it.
    // At some sizes the box takes a corner of h' too: h' is drawn again,
    // and the mark of 2' over it.
    const Pt c = H.At(10);
    WhiteRectPx(c.x - Sx(5), c.y + Sy(5), c.x + Sx(13), c.y + Sy(25));
    H.Line(ThickPen(3), 12, 17);
    Dots(ThinPen(4), ColorBrush(14), {H.At(12)}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(c, PlanSlope12To10, -1 / PlanSlope12To10, 13, SmallerX, LargerX, LargerX), Sy(2));
    H.Line(ThickPen(4), 15, 16);
    Dots(ThinPen(9), ColorBrush(14), {c}, FloatScaled{3});
    H.Labels(20, 0, 3, {{10, 12, 0, "C'"}});
}

void Step8() {
    ty[0] = ty[10] - (tx[0] - tx[10]) / PlanSlope12To10;
    ty[1] = ty[10] - (tx[1] - tx[10]) / PlanSlope12To10;
    Select(EmeraldPen);
    Line(Dev(tx[0], tz[0] + 30), H.At(0));
    Line(Dev(tx[1], tz[1] + 30), H.At(1));
    Dots(ThinPen(4), NoBrush, {H.At(0), H.At(1)}, FloatScaled{3});
    LabelsFound();
}

void Step9() {
    ClearScreen();
    GivenLineA();
    Select(EmeraldPen);
    Line(F.At(0), H.At(0));
    Line(F.At(1), H.At(1));
    Dots(ThinPen(4), NoBrush, {H.At(0), H.At(1), F.At(0), F.At(1)}, FloatScaled{3});
    LabelsFound();
    LabelsOfABa();
    Text14_53Page1();
    Text14_53Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_53Page1() { PrintPage(Page1Text); }
void Text14_53Page2() { PrintPage(Page2Text); }

void Illustration14_53() { RunStep(Steps); }

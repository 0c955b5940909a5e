// 14.45: a line equidistant from the planes Sigma(ABC), Gamma and the line
// b.  It runs parallel to m, the line of the two planes, so on Pi4
// perpendicular to m it projects as a point: the centre of the circle
// tangent to the traces of the planes and to the projection of b, found
// where two bisectors meet.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span40To41;
double Height42;        // the height of 42 below the axis X
double FrontSlope0To1;
double PlanSlope0To1;
double PlanSlope2To8;
double PlanSlope16To15;
double PlanSlope18To15;
double PlanSlope22To20;
double PlanSlope15To33;
double PlanSlope26To36;
double Unit;            // design units per unit of the construction
double AxisXLevel;     // the y of the axis X (design units), set by the step that draws it

constexpr int StepCount = 14;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, BlackText, {{RunFont::Body, "Найти  одну  из  прямых,  равно-"}}},
    {450, 30, BlackText, {{RunFont::Body, "удалённых  от  плоскостей  "}, {RunFont::Symbol, "S (", GivenBlue}, {RunFont::Italic, "ABC", GivenBlue},
                          {RunFont::Symbol, "),", GivenBlue}}},
    {470, 50, GivenBlue, {{RunFont::Symbol, "G"}, {RunFont::Body, "  и  прямой  ", BlackText},
                          {RunFont::Italic, "b."}}},
    {480, 70, BlackText, {{RunFont::Body, "Сколько  возможно  решений ?"}}},
};

const RunLine Page2[] = {
    {482, 100, BlackText, {{RunFont::Body, "На  плоскости  проекций,  перпенди-"}}},
    {455, 120, BlackText, {{RunFont::Body, "кулярной  линии  пересечения  плоскостей"}}},
    {455, 140, BlackText, {{RunFont::Italic, "m"}, {RunFont::Symbol, " =  S ("}, {RunFont::Italic, "ABC"},
                           {RunFont::Symbol, ") З G"}, {RunFont::Body, ",  искомая  прямая  про-"}}},
    {455, 160, BlackText, {{RunFont::Body, "ецируется  в  центр  окружности,  каса-"}}},
    {455, 180, BlackText, {{RunFont::Body, "ющейся  следов  плоскостей  и  прямой"}, {RunFont::Italic, "  b."}}},
};

const RunLine Page3[] = {
    {483, 205, BlackText, {{RunFont::Body, "1)  Линия  пересечения  плоскостей  "}, {RunFont::Italic, "m"}}},
    {483, 225, BlackText, {{RunFont::Body, "проходит  через  точку  "}, {RunFont::Italic, "A"},
                           {RunFont::Body, "  параллель-"}}},
    {483, 245, BlackText, {{RunFont::Body, "но  горизонталям  плоскости  "}, {RunFont::Symbol, "S"},
                           {RunFont::Body, "."}}},
};

const RunLine Page4[] = {
    {507, 270, BlackText, {{RunFont::Body, "2)  Центр  касательной  окружности"}}},
    {507, 290, BlackText, {{RunFont::Body, "лежит  на  пересечении  биссектрис."}}},
    {550, 315, BlackText, {{RunFont::Body, "Решений - четыре."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 97), .flow = Page1};
MORLIN_PAGE("14.45", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.45", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.45", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.45", Page4Text);

void GivenTriangleAndLineB() {
    Select(ThickPen(4));
    F.Path({0, 1, 2, 0});
    H.Path({0, 1, 2, 0});
    Line(F.At(3), Dev(tx[4], tz[3]));
    F.Line(5, 6);
    H.Line(5, 6);
    Select(ThinPen(10));
    for (int i : {0, 1, 2, 5}) Line(F.At(i), H.At(i));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(0), F.At(1), F.At(2), H.At(0), H.At(1), H.At(2), F.At(5), H.At(5)}, FloatScaled{3});
}

void LabelsOfABCAndB() {
    Labels(20, 0, 3, {{F.X(0), F.Y(0), -20, -18, "A''"}, {H.X(0), H.Y(0), -12, 5, "A'"},
                      {F.X(1), F.Y(1), -5, -24, "B''"}, {H.X(1), H.Y(1), 10, -15, "B'"},
                      {F.X(2), F.Y(2), 3, -20, "C''"}, {H.X(2), H.Y(2), 10, -12, "C'"},
                      {F.X(5), F.Y(5), 25, -13, "b''"}, {H.X(5), H.Y(5), 25, -31, "b'"}});
    Labels(20, 0, 0, {{Sx(tx[4]), F.Y(3), -20, 3, "Г ''"}});
}

void Solution() {
    Select(ThickPen(9));
    Line(Dev(tx[42], tz[42]), Dev(tx[41], tz[42]));
    H.Line(41, 42);
}

void Step0() {
    SetCaption("    14.45  Равноудалённая  от  плоскостей  и  прямой  прямая");
    OriginX = 55;
    OriginY = 190;
    Unit = 3;
    const double s = Unit;
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 50 * s;
    tx[1] = tx[0] + 40 * s;
    tz[1] = tz[0] - 45 * s;
    ty[1] = ty[0] - 15 * s;
    tx[2] = tx[1] + 20 * s;
    tz[2] = tz[1] + 30 * s;
    ty[2] = ty[1] + 40 * s;
    tx[3] = tx[2] + 8 * s;
    tz[3] = tz[0];
    tx[4] = tx[3] + 50 * s;
    tx[5] = tx[3] + 15 * s;
    tz[5] = tz[2] - 5 * s;
    ty[5] = ty[0] + 5 * s;
    tx[6] = tx[5] + 30 * s;
    tz[6] = tz[5] + 12 * s;
    ty[6] = ty[5] - 10 * s;
    GivenTriangleAndLineB();
    SelectTextColour(BlackText);
    LabelsOfABCAndB();
    Text14_45Page1();
}

void Step1() {
    AxisXLevel = OriginY + 15 * Unit;
    Line(ThinPen(0), Dev(tx[0] - 40, AxisXLevel), Dev(tx[4] + 20, AxisXLevel));
    Labels(20, 0, 0, {{Sx(tx[0]), Sy(AxisXLevel), -35, 3, "X"}});
    Text14_45Page2();
}

void Step2() {
    FrontSlope0To1 = F.Slope(0, 1);
    PlanSlope0To1 = H.Slope(0, 1);
    tx[8] = (tz[2] - tz[0]) / FrontSlope0To1 + tx[0];
    ty[8] = (tx[8] - tx[0]) * PlanSlope0To1 + ty[0];
    const Pt h1 = Dev(tx[8], tz[2]);
    Line(ThickPen(6), F.At(2), h1);
    Dots(ThinPen(4), NoBrush, {h1, F.At(2)}, FloatScaled{3});
    Labels(20, 0, 3, {{h1.x, h1.y, 30, -22, "h''"}});
    Text14_45Page3();
}

void Step3() {
    const Pt h1 = Dev(tx[8], tz[2]);
    Line(ThinPen(10), h1, H.At(8));
    H.Line(ThickPen(6), 2, 8);
    Dots(ThinPen(4), NoBrush, {h1, H.At(8), H.At(2)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{8, 30, -5, "h'"}});
}

void Step4() {
    PlanSlope2To8 = H.Slope(2, 8);
    PointAlong(H, 9, 0, PlanSlope2To8, 90 * Unit, LargerX);
    Select(ThickPen(4));
    Line(F.At(3), F.At(0));
    H.Line(0, 9);
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{9, -60, -20, "m'"}});
}

void Step5() {
    PointAlong(H, 10, 0, PlanSlope2To8, 100 * Unit, LargerX);
    PointAlong(H, 11, 10, -1 / PlanSlope2To8, 20 * Unit, SmallerX);
    PointAlong(H, 12, 10, -1 / PlanSlope2To8, 90 * Unit, LargerX);
    H.Line(ThinPen(0), 11, 12);
    H.Labels(20, 0, 0, {{11, -25, -20, "X"}});
    H.Labels(15, 0, 0, {{11, -12, -10, "1"}});
}

// Entry into := the point of Pi4 of the point given by entry from (its
// horizontal projection) and its frontal y: the foot of its link line on
// X1 (entry foot), then its height above X laid off beyond X1.
void OnPi4(int foot, int into, int from, double frontalY) {
    H.Set(foot, Meet(H.Stored(from), PlanSlope2To8, H.Stored(10), -1 / PlanSlope2To8));
    PointAlong(H, into, foot, PlanSlope2To8, AxisXLevel - frontalY, LargerX);
}

void Step6() {
    OnPi4(13, 15, 0, tz[0]);
    PointAlong(H, 16, 15, -1 / PlanSlope2To8, 260, LargerX);
    H.Line(ThinPen(10), 9, 15);
    H.Line(ThickPen(4), 15, 16);
    Dots(ThinPen(4), NoBrush, {H.At(15)}, FloatScaled{3});
    LabelBar(H.At(16), -71, -51, 60);
    H.Labels(20, 0, 0, {{16, -70, 60, "Г ''"}});
}

void Step7() {
    OnPi4(17, 18, 1, tz[1]);
    H.Line(ThinPen(10), 1, 18);
    H.Line(ThickPen(4), 15, 18);
    Dots(ThinPen(4), NoBrush, {H.At(15), H.At(18), H.At(1)}, FloatScaled{3});
    LabelBar(H.At(18), -43, -23, 10);
    H.Labels(22, 1, 0, {{18, -42, 10, "S"}});
    H.Labels(20, 0, 0, {{18, -29, 10, "''"}});
}

void Step8() {
    OnPi4(19, 20, 5, tz[5]);
    OnPi4(21, 22, 6, tz[6]);
    Select(ThinPen(10));
    H.Line(5, 20);
    H.Line(6, 22);
    H.Line(ThickPen(4), 20, 22);
    Dots(ThinPen(4), NoBrush, {H.At(20), H.At(5)}, FloatScaled{3});
    LabelBar(H.At(22), 3, 16, 35);
    H.Labels(20, 0, 3, {{22, 3, 35, "b''"}});
}

void Step9() {
    PlanSlope16To15 = H.Slope(16, 15);
    PlanSlope18To15 = H.Slope(18, 15);
    PlanSlope22To20 = H.Slope(22, 20);
    H.Set(25, Meet({tx[20], ty[20]}, PlanSlope22To20, {tx[15], ty[15]}, PlanSlope16To15));
    H.Set(26, Meet({tx[20], ty[20]}, PlanSlope22To20, {tx[15], ty[15]}, PlanSlope18To15));
    Lerp(H, 27, 22, 25, 1.4);
    Lerp(H, 28, 20, 26, 1.4);
    Lerp(H, 29, 16, 15, 1.1);
    Lerp(H, 30, 18, 15, 1.1);
    Select(ThickPen(4));
    H.Line(20, 28);
    H.Line(22, 27);
    H.Line(15, 29);
    H.Line(15, 30);
    Dots(ThinPen(4), NoBrush, {H.At(15), H.At(20)}, FloatScaled{3});
    Text14_45Page4();
}

void Step10() {
    PointAlong(H, 31, 15, -1 / PlanSlope2To8, 50, LargerX);
    PointAlong(H, 32, 15, PlanSlope18To15, 50, LargerX);
    Lerp(H, 33, 31, 32, 0.5);
    PlanSlope15To33 = H.Slope(15, 33);
    PointAlong(H, 34, 26, PlanSlope18To15, 50, SmallerX);
    PointAlong(H, 35, 26, PlanSlope22To20, 50, LargerX);
    Lerp(H, 36, 34, 35, 0.5);
    PlanSlope26To36 = H.Slope(26, 36);
    H.Set(40, Meet({tx[26], ty[26]}, PlanSlope26To36, {tx[15], ty[15]}, PlanSlope15To33));
    H.Set(41, Meet({tx[40], ty[40]}, PlanSlope2To8, {tx[15], ty[15]}, -1 / PlanSlope2To8));
    Span40To41 = std::hypot(tx[40] - tx[41], ty[40] - ty[41]);
    Select(ThinPen(5));
    H.Line(15, 40);
    H.Line(26, 40);
    Select(ThickPen(9));
    const double r = Span40To41;
    const Pt start = Dev(tx[40], ty[40] + r);
    DrawArc(CurveBox::AboutDesign({tx[40], ty[40]}, r, r), start, start);
    Dots(ThinPen(9), ColorBrush(9), {H.At(40)}, FloatScaled{3});
    LabelBar(H.At(40), -11, 4, 9);
    H.Labels(20, 0, 3, {{40, -12, 8, "n''"}});
}

void Step11() {
    tx[41] = tx[9] + 60;
    ty[41] = (tx[41] - tx[40]) * PlanSlope2To8 + ty[40];
    PointAlong(H, 42, 41, PlanSlope2To8, 215, SmallerX);
    H.Line(ThinPen(10), 40, 41);
    H.Line(ThickPen(9), 41, 42);
    Dots(ThinPen(9), NoBrush, {H.At(40)}, FloatScaled{3});
    H.Labels(20, 0, 3, {{41, -40, -15, "n'"}});
}

void Step12() {
    Height42 = Span40To41 + AxisXLevel - tz[0];
    tz[42] = AxisXLevel - Height42;
    Line(ThinPen(10), H.At(42), F.At(42));
    Line(ThickPen(9), F.At(42), Dev(tx[41], tz[42]));
    Labels(20, 0, 3, {{Sx(tx[41]), Sy(tz[42]), -80, 3, "n''"}});
}

void Step13() {
    ClearScreen();
    GivenTriangleAndLineB();
    Solution();
    Labels(20, 0, 3, {{H.X(41), H.Y(41), -40, -15, "n'"}, {Sx(tx[41]), Sy(tz[42]), -80, 3, "n''"}});
    LabelsOfABCAndB();
    Text14_45Page1();
    Text14_45Page2();
    Text14_45Page3();
    Text14_45Page4();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3,  Step4,  Step5,  Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12, Step13};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_45Page1() { PrintPage(Page1Text); }
void Text14_45Page2() { PrintPage(Page2Text); }
void Text14_45Page3() { PrintPage(Page3Text); }
void Text14_45Page4() { PrintPage(Page4Text); }

void Illustration14_45() { RunStep(Steps); }

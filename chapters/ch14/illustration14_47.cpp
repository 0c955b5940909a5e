// 14.47: the line through A parallel to the plane Sigma(h, f) at the
// distance d from B: a tangent from A to the sphere of radius d about B.
// Pi4 (perpendicular to h) shows Sigma edge-on, the plane through A parallel
// to it and the sphere, which that plane cuts in the circle m; Pi5 (parallel
// to Sigma), laid out on a horizontal axis at the right, shows m in true
// size with the two tangents from A, carried back through Pi4.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double D;              // d, the radius of the sphere about B
double Span16To23;
double Span20To23;
double Span7To3;
double Span9To4;
double Span34To36;
double Span35To37;
double PlanSlope0To2;
double PlanSlope5To13;
double Unit;           // design units per unit of the construction

constexpr int StepCount = 17;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {508, 10, BlackText, {{RunFont::Body, "Через  точку  "}, {RunFont::Italic, "A", GivenBlue},
                          {RunFont::Body, "  провести  пря-"}}},
    {450, 30, BlackText, {{RunFont::Body, "мую,  параллельную  плоскости  "}, {RunFont::Symbol, "S (", GivenBlue}, {RunFont::Italic, "h,  f", GivenBlue},
                          {RunFont::Symbol, ")", GivenBlue}, {RunFont::Body, ","}}},
    {450, 50, BlackText, {{RunFont::Body, "удалённую  от  точки  "}, {RunFont::Italic, "B", GivenBlue}, {RunFont::Body, "  на  расстояние  "},
                          {RunFont::Italic, "d.", GivenBlue}}},
};

const RunLine Page2[] = {
    {482, 80, BlackText, {{RunFont::Body, "Искомая  прямая  касается  сферы"}}},
    {455, 100, BlackText, {{RunFont::Body, "радиуса  "}, {RunFont::Italic, "d"},
                           {RunFont::Body, "  с  центром  в  точке  "}, {RunFont::Italic, "B."}}},
};

const RunLine Page3[] = {
    {455, 130, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "4"}, {RunFont::Symbol, " ^ S"}, {RunFont::Italic, "  =>"}, {RunFont::Symbol, "  S"}, {RunFont::Italic, "''"},
                           {RunFont::Bar2}, {RunFont::Italic, ","}, {RunFont::Italic, "  A''"}, {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, "  B''"}, {RunFont::Bar}, {RunFont::Italic, "  =>  "},
                           {RunFont::Italic, "k''"}, {RunFont::Bar}}},
};

const RunLine Page4[] = {
    {455, 160, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "5"}, {RunFont::Symbol, " || S"}, {RunFont::Italic, "  =>  "}, {RunFont::Italic, "A'"}, {RunFont::Bar}, {RunFont::Italic, ","},
                           {RunFont::Italic, "  B'"}, {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, "  m'"}, {RunFont::Bar}, {RunFont::Body, "  -  параллель"}}},
    {725, 180, BlackText, {{RunFont::Body, "сферы"}}},
    {455, 210, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "k'"}, {RunFont::Bar}, {RunFont::Index2, "1"}, {RunFont::Italic, "  ,  "}, {RunFont::Italic, "k'"}, {RunFont::Bar}, {RunFont::Index2, "2"},
                           {RunFont::Body, "  -  искомые  касательные"}}},
    {600, 230, BlackText, {{RunFont::Body, "(два варианта)"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(440, 77), .flow = Page1};
MORLIN_PAGE("14.47", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.47", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.47", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.47", Page4Text);

// The laid-out axis X2 of Pi5: entry i there stands at (tx[i], tz[25]).
Pt OnX2(int i) { return Dev(tx[i], tz[25]); }
// Entry i in the view of Pi5: (tx[i], ty[i]).

void Step0() {
    SetCaption("    14.47  Дистантная  параллельная  прямая");
    OriginX = 70;
    OriginY = 175;
    Unit = 2.2;
    const double s = Unit;
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 40 * s;
    tx[1] = tx[0] + 100 * s;
    tz[1] = tz[0] - 50 * s;
    ty[1] = ty[0];
    tx[2] = tx[0] + 90 * s;
    ty[2] = ty[0] + 50 * s;
    tx[3] = OriginX + 15 * s;
    tz[3] = OriginY - 30 * s;
    ty[3] = OriginY + 90 * s;
    tx[4] = OriginX + 70 * s;
    tz[4] = OriginY - 50 * s;
    ty[4] = OriginY + 60 * s;
    Select(ThickPen(4));
    Path({F.At(1), F.At(0), Dev(tx[1], tz[0])});
    H.Path({2, 0, 1});
    Select(EmeraldPen);
    for (int i : {0, 3, 4}) Line(F.At(i), H.At(i));
    Dots(ThinPen(4), NoBrush, {F.At(0), H.At(0), F.At(3), H.At(3), F.At(4), H.At(4)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(3), F.Y(3), -25, -12, "A''"}, {H.X(3), H.Y(3), -20, -12, "A'"},
                      {F.X(4), F.Y(4), 9, -12, "B''"}, {H.X(4), H.Y(4), 9, -18, "B'"},
                      {F.X(1), F.Y(1), 9, -12, "f ''"}, {H.X(1), H.Y(0), 12, -15, "f '"},
                      {H.X(1), F.Y(0), 9, -22, "h''"}, {H.X(0), H.Y(0), 70, 17, "h'"}});
    Text14_47Page1();
}

void Step1() { Text14_47Page2(); }

void Step2() {
    PlanSlope0To2 = H.Slope(0, 2);
    H.Set(5, H.Stored(2));
    const Crossings onCircle = IntersectLineCircle(tx[5], ty[5], 130, tx[5], ty[5], -1 / PlanSlope0To2);
    H.Set(6, onCircle.a);
    H.Set(7, onCircle.b);
    Select(ThinPen(0));
    Line(Dev(10, tz[0]), F.At(0));
    Line(Dev(tx[1], tz[0]), Dev(tx[1] + 30, tz[0]));
    H.Line(6, 7);
    Dots(ThinPen(4), NoBrush, {F.At(0)}, FloatScaled{3});
    Labels(20, 0, 0, {{Sx(10), F.Y(0), 0, -22, "X"}, {H.X(6), H.Y(6), -25, -12, "X"}});
    H.Labels(15, 0, 0, {{6, -12, -2, "1"}});
    Text14_47Page3();
}

// Entry foot := where the link line of entry from (parallel to h') meets
// X1; entry into := the point on Pi4 at the height above the axis.
void OnPi4(int foot, int into, int from, double height) {
    H.Meet(foot, from, PlanSlope0To2, 5, -1 / PlanSlope0To2);
    PointAlong(H, into, foot, PlanSlope0To2, height, LargerX);
}

void Step3() {
    OnPi4(7, 8, 3, tz[0] - tz[3]);
    OnPi4(9, 10, 4, tz[0] - tz[4]);
    Select(EmeraldPen);
    H.Line(3, 8);
    H.Line(4, 10);
    Dots(ThinPen(4), NoBrush, {H.At(3), H.At(4), H.At(8), H.At(10)}, FloatScaled{3});
    LabelBar(H.At(8), -25, -6, 3);
    LabelBar(H.At(10), 8, 27, -12);
    H.Labels(20, 0, 3, {{8, -25, 3, "A''"}, {10, 8, -12, "B''"}});
}

void Step4() {
    tx[11] = 0.9 * tx[1] + 0.1 * tx[0];
    tz[11] = 0.9 * tz[1] + 0.1 * tz[0];
    ty[11] = ty[0];
    OnPi4(12, 13, 11, tz[0] - tz[11]);
    H.Set(14, 1.8 * tx[13] - 0.8 * tx[5], 1.8 * ty[13] - 0.8 * ty[5]);
    Path(EmeraldPen, {F.At(11), H.At(11), H.At(13)});
    H.Line(ThickPen(4), 5, 14);
    Dots(ThinPen(4), NoBrush, {F.At(11), H.At(11), H.At(5), H.At(13)}, FloatScaled{3});
    LabelBar(H.At(14), -20, 1, 10);
    H.Labels(20, 0, 3, {{14, -7, 10, "''"}});
    H.Labels(22, 1, 0, {{14, -20, 10, "S"}});
}

void Step5() {
    PlanSlope5To13 = H.Slope(5, 13);
    PointAlong(H, 15, 8, PlanSlope5To13, 200, LargerX);
    H.Line(ThickPen(6), 8, 15);
    Dots(ThinPen(4), NoBrush, {H.At(8)}, FloatScaled{3});
    LabelBar(H.At(15), -7, 10, 10);
    H.Labels(20, 0, 3, {{15, -7, 10, "k''"}});
}

void Step6() {
    D = 32 * Unit;
    Select(ThickPen(5));
    DrawArc(CurveBox::AboutDevice(Dev(H.Stored(10)), Sx(D), Sy(D)), Dev({tx[10], ty[10] + D}), Dev({tx[10], ty[10] + D}));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    const Pt tip = Dev(tx[10] + D, ty[10]);
    Line(tip, Dev(tx[10] + D + 40, ty[10]));
    DrawArrowHead(tip.x, tip.y, 0.01, 12 * Sy(), 1, 2);
    Labels(20, 0, 3, {{tip.x, tip.y, 20, -22, "d"}});
}

void Step7() {
    PointAlong(H, 16, 8, -1 / PlanSlope5To13, 40, LargerX);
    PointAlong(H, 17, 16, PlanSlope5To13, 50, SmallerX);
    PointAlong(H, 18, 16, PlanSlope5To13, 220, LargerX);
    H.Line(ThinPen(0), 17, 18);
    H.Labels(20, 0, 0, {{17, -25, -12, "X"}});
    H.Labels(15, 0, 0, {{17, -12, -2, "2"}});
    Text14_47Page4();
}

void Step8() {
    H.Meet(20, 10, -1 / PlanSlope5To13, 16, PlanSlope5To13);
    const Crossings onCircle = IntersectLineCircle(tx[10], ty[10], D, tx[8], ty[8], PlanSlope5To13);
    H.Set(21, onCircle.a);
    H.Set(22, onCircle.b);
    H.Meet(23, 21, -1 / PlanSlope5To13, 16, PlanSlope5To13);
    H.Meet(24, 22, -1 / PlanSlope5To13, 16, PlanSlope5To13);
    Select(EmeraldPen);
    H.Line(10, 20);
    H.Line(8, 16);
    H.Line(21, 23);
    H.Line(22, 24);
    Dots(ThinPen(2), ColorBrush(2), {H.At(16), H.At(20), H.At(23), H.At(24)}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(14), {H.At(8), H.At(10)}, FloatScaled{3});
}

void Step9() {
    tx[25] = 600;
    tz[25] = 280;
    Span16To23 = Distance(H, 16, 23);
    tx[26] = tx[25] + Span16To23;
    Span20To23 = Distance(H, 20, 23);
    tx[27] = tx[26] + Span20To23;
    tx[28] = tx[27] + Span20To23;
    Line(ThinPen(0), Dev(tx[25] - 50, tz[25]), {ScreenWidth - Sx(10), Sy(tz[25])});
    Dots(ThinPen(2), ColorBrush(2), {OnX2(25), OnX2(26), OnX2(27), OnX2(28)}, FloatScaled{2});
    Labels(20, 0, 0, {{OnX2(25).x, OnX2(25).y, -45, 3, "X"}});
    Labels(15, 0, 0, {{OnX2(25).x, OnX2(25).y, -32, 13, "2"}});
}

void Step10() {
    Span7To3 = Distance(H, 7, 3);
    ty[25] = tz[25] + Span7To3;
    Span9To4 = Distance(H, 9, 4);
    ty[28] = ty[27] = ty[26] = tz[25] + Span9To4;
    Select(EmeraldPen);
    Line(OnX2(25), H.At(25));
    for (int i : {26, 27, 28}) Line(OnX2(i), Dev(tx[i], ty[26]));
    Dots(ThinPen(4), ColorBrush(14), {H.At(25), H.At(27)}, FloatScaled{3});
    Select(ThickPen(3));
    DrawArc(CurveBox::AboutDevice(Dev(H.Stored(27)), Sx(Span20To23), Sy(Span20To23)), Dev({tx[27], ty[27] + Span20To23}), Dev({tx[27], ty[27] + Span20To23}));
    H.Line(21, 22);
    LabelBar(H.At(25), -7, 10, 10);
    LabelBar(H.At(27), -7, 10, 10);
    LabelBar(H.At(27), 49, 64, 15);
    H.Labels(20, 0, 3, {{25, -7, 10, "A'"}, {27, -7, 10, "B'"}, {27, 48, 15, "m'"}});
}

void Step11() {
    const Crossings contact = EllipseTangentsFromPoint(tx[27], ty[27], Span20To23, Span20To23, tx[25], ty[25]);
    H.Set(30, contact.a);
    H.Set(31, contact.b);
    Select(ThickPen(6));
    H.Line(25, 30);
    H.Line(25, 31);
    Dots(ThinPen(4), NoBrush, {H.At(25)}, FloatScaled{3});
    Dots(ThinPen(9), NoBrush, {H.At(30), H.At(31)}, FloatScaled{3});
    LabelBar(H.At(30), -5, 6, 8);
    LabelBar(H.At(31), 5, 15, 5);
    LabelBar(H.At(25), 60, 74, -18);
    LabelBar(H.At(25), 19, 33, -81);
    H.Labels(20, 0, 3, {{25, 60, -18, "k'"}, {25, 19, -81, "k'"}});
    H.Labels(15, 0, 0, {{25, 70, -8, "2"}, {25, 28, -71, "1"}});
    H.Labels(16, 0, 0, {{30, -4, 8, "2'"}, {31, 5, 5, "1'"}});
}

void Step12() {
    PointAlong(H, 32, 16, PlanSlope5To13, tx[30] - tx[25], LargerX);
    PointAlong(H, 33, 16, PlanSlope5To13, tx[31] - tx[25], LargerX);
    Select(EmeraldPen);
    Line(H.At(30), OnX2(30));
    Line(H.At(31), OnX2(31));
    Dots(ThinPen(9), NoBrush, {H.At(30), H.At(31)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {OnX2(30), OnX2(31), H.At(32), H.At(33)}, FloatScaled{2});
}

void Step13() {
    PointAlong(H, 34, 8, PlanSlope5To13, tx[30] - tx[25], LargerX);
    PointAlong(H, 35, 8, PlanSlope5To13, tx[31] - tx[25], LargerX);
    Select(EmeraldPen);
    H.Line(33, 35);
    H.Line(32, 34);
    Dots(ThinPen(9), NoBrush, {H.At(32), H.At(33)}, FloatScaled{2});
    Dots(ThinPen(9), ColorBrush(14), {H.At(34), H.At(35)}, FloatScaled{3});
    LabelBar(H.At(34), -4, 10, -20);
    LabelBar(H.At(35), -4, 10, -20);
    H.Labels(16, 0, 0, {{34, -4, -20, "2''"}, {35, -4, -20, "1''"}});
}

void Step14() {
    H.Meet(36, 34, PlanSlope0To2, 5, -1 / PlanSlope0To2);
    H.Meet(37, 35, PlanSlope0To2, 5, -1 / PlanSlope0To2);
    PointAlong(H, 40, 36, PlanSlope0To2, ty[30] - tz[25], SmallerX);
    PointAlong(H, 41, 37, PlanSlope0To2, ty[31] - tz[25], SmallerX);
    Select(EmeraldPen);
    H.Line(34, 40);
    H.Line(35, 41);
    Dots(ThinPen(9), NoBrush, {H.At(34), H.At(35), H.At(40), H.At(41)}, FloatScaled{3});
    H.Labels(16, 0, 0, {{40, -14, -14, "2'"}, {41, -4, 5, "1'"}});
}

void Step15() {
    Span34To36 = Distance(H, 34, 36);
    Span35To37 = Distance(H, 35, 37);
    tz[40] = tz[0] - Span34To36;
    tz[41] = tz[0] - Span35To37;
    Select(EmeraldPen);
    Line(H.At(40), F.At(40));
    Line(H.At(41), F.At(41));
    Dots(ThinPen(9), NoBrush, {F.At(40), F.At(41), H.At(40), H.At(41)}, FloatScaled{3});
    Labels(16, 0, 0, {{F.X(40), F.Y(40), 6, 3, "2''"}, {F.X(41), F.Y(41), -4, -20, "1''"}});
}

void Step16() {
    Lerp(F, 42, 3, 40, 1.15);
    Lerp(H, 42, 3, 40, 1.15);
    Lerp(F, 43, 3, 41, 1.25);
    Lerp(H, 43, 3, 41, 1.25);
    Select(ThickPen(6));
    F.Line(3, 42);
    F.Line(3, 43);
    H.Line(3, 42);
    H.Line(3, 43);
    Dots(ThinPen(9), NoBrush, {F.At(40), F.At(41), H.At(40), H.At(41)}, FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {F.At(3), H.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{H.X(3), H.Y(3), 50, 3, "k'"}, {H.X(3), H.Y(3), 40, -35, "k'"},
                      {F.X(3), F.Y(3), 40, -17, "k''"}, {F.X(3), F.Y(3), 20, -78, "k''"}});
    Labels(15, 0, 0, {{H.X(3), H.Y(3), 59, 13, "1"}, {H.X(3), H.Y(3), 49, -25, "2"},
                      {F.X(3), F.Y(3), 49, -7, "1"}, {F.X(3), F.Y(3), 29, -68, "2"}});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7, Step8,
                             Step9, Step10, Step11, Step12, Step13, Step14, Step15, Step16};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& DistanceD14_47 = D;

void Text14_47Page1() { PrintPage(Page1Text); }
void Text14_47Page2() { PrintPage(Page2Text); }
void Text14_47Page3() { PrintPage(Page3Text); }
void Text14_47Page4() { PrintPage(Page4Text); }

void Illustration14_47() { RunStep(Steps); }

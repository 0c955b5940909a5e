// Problem 14.1: complete the right triangle ABC on the hypotenuse AB whose
// right-angle vertex C lies on the line a.  C lies on the sphere on the
// diameter AB: its radius by the right-triangle method, both projections of
// the sphere, the horizontally projecting plane through a cutting it in a
// circle, a new frontal plane (axis X1 parallel to a') that shows the circle
// and the new projection of a in true size, the two solutions C1 and C2
// carried back into both views, and the two triangles.  The pages stand in
// the left column; the drawing lies right of x 425.  Points are kept in
// device pixels: H(k) = (tx, ty), F(k) = (tx, tz).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The new axis X1 (device pixels) from its start by the name to its end at
// the bottom, and the foot of O's link on it.
Pt AxisStart, AxisEnd, FootO;
double SphereRadius;   // the sphere on the diameter AB, half |A'B*|
double SectionRadius;  // the circle the projecting plane of a cuts
double FrontA;         // a''
double PlanA;          // a', to which X1 is parallel
double NewA;           // a's new projection 7-8

constexpr int StepCount = 15;

// ------------------------------------------------------------------ pages
// Body of 22 (21 above ScaleY 1.65); the letters set into the lines follow
// the measured prose one blank after it.
constexpr HeightRule Body = TwoLevelHeight(22, 21);
// Names in italic at the body's height on the first page, at 22 on the
// others; a subscript or a comma half a unit clear of the ink before it.
constexpr RunFonts Page1Runs = {.space = RunSpace::OneBlank, .touchGap = 0.5};
constexpr RunFonts Page24Runs = {.index = 16, .indexDrop = 9, .italic = 22, .space = RunSpace::OneBlank,
                                 .touchGap = 0.5};

const TextLine Page1Heading[] = {{20, 20, "Задача:"}};
// The second line: the triangle's name, the words, the vertex on a.
const RunLine Page1Lines[] = {
    {90, 20, BlackText, {{RunFont::Body, "Достроить прямоугольный треугольник"}}},
    {38, 43, GivenBlue, {{RunFont::Italic, "ABC"}, {RunFont::Body, ", у которого вершина прямого угла", BlackText},
                         {RunFont::Italic, " C"}}},
    {38, 66, BlackText, {{RunFont::Body, "лежит на заданной прямой"}, {RunFont::Italic, " a .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.1", Page1);

const RunLine Page2Lines[] = {
    {45, 100, BlackText, {{RunFont::Body, "Искомая точка лежит на  поверхности  сферы"}}},
    {25, 120, BlackText, {{RunFont::Body, "радиуса |AB| / 2 с центром в середине AB."}}},
    {45, 140, BlackText, {{RunFont::Body, "Задача имеет два, одно или ни одного ре-"}}},
    {25, 160, BlackText, {{RunFont::Body, "шения, смотря по тому, прямая"}, {RunFont::Italic, " a"},
                          {RunFont::Body, " пересекает"}}},
    {25, 180, BlackText, {{RunFont::Body, "сферу, касается её или проходит мимо."}}},
};
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page24Runs};
MORLIN_PAGE("14.1", Page2);

const TextLine Page3Number[] = {{35, 210, "1)"}};
const TextLine Page3Lines[] = {
    {58, 210, "Определим радиус сферы (способом прямо-"},
    {58, 230, "угольного треугольника) и её центр O;"},
    {58, 250, "построим проекции сферы."},
};
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.1", Page3);

const TextLine Page4Number[] = {{25, 275, "2)"}};
// The fifth line ends in the formula ( X1 || a' ), the parallel sign a
// unit above the line.
const RunLine Page4Lines[] = {
    {48, 275, BlackText, {{RunFont::Body, "Поместим прямую в горизонтально  проеци-"}}},
    {48, 295, BlackText, {{RunFont::Body, "рующую плоскость; она пересечёт сферу"}}},
    {48, 315, BlackText, {{RunFont::Body, "по окружности. Выбрав новую фронтальную"}}},
    {48, 335, BlackText, {{RunFont::Body, "плоскость проекций, параллельную этой"}}},
    {48, 355, BlackText, {{RunFont::Body, "секущей плоскости ( X"}, {RunFont::Index, "1"},
                          {RunFont::Italic, " | |  a'", LineColour, -1}, {RunFont::Body, ") ,"}}},
    {48, 375, BlackText, {{RunFont::Body, "найдём на ней искомые точки C."}}},
};
const PageDescription Page4 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page24Runs};
MORLIN_PAGE("14.1", Page4);

// ---------------------------------------------------------------- drawing
// The two views of the point table, in device pixels.
const Drawing h(DevicePixels);
const Drawing f(DevicePixels, tx, tz);

// Where the line through the device point p of slope k meets X1.
Pt FootOnX1(Pt p) {
    return IntersectLines(p.x, p.y, -1 / PlanA, AxisStart.x, AxisStart.y, PlanA);
}
// Point into of the new view: on the link line through the foot, beyond X1
// (the side of smaller x), at the height of frontal y z above the axis X.
void NewView(int into, Pt foot, double z) {
    h.Set(into, IntersectLineCircle(foot.x, foot.y, OriginY - z, foot.x, foot.y, -1 / PlanA).a);
}

void LineA() {
    f.Line(ThickPen(4), 0, 1);
    h.Line(0, 1);
}
void LabelsOfLineA() {
    Labels(FloatScaled{21}, 3, {{tx[0], ty[0], 6, 10, "a'"}, {tx[0], tz[0], -2, -28, "a''"}});
}
// The polylines of the two triangles, in the pen in force.
void TrianglesAtC1C2() {
    h.Path({2, 15, 3});
    f.Path({2, 15, 3});
    h.Path({2, 16, 3});
    f.Path({2, 16, 3});
}
void TriangleMarks() {
    h.Dots(ThinPen(4), ColorBrush(14), {15}, FloatScaled{3});
    f.Dots({15}, FloatScaled{3});
    h.Dots({16}, FloatScaled{3});
    f.Dots({16}, FloatScaled{3});
    h.Dots({2}, FloatScaled{3});
    f.Dots({2}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    f.Dots({3}, FloatScaled{3});
}
void LabelsOfC1C2() {
    Labels(FloatScaled{20}, 3, {{tx[15], tz[15], -14, -26, "C ''"},
                 {tx[16], tz[16], -12, -27, "C ''"},
                 {tx[15], ty[15], -29, -3, "C '"},
                 {tx[16], ty[16], -27, -3, "C '"}});
    Labels(FloatScaled{14}, 0, {{tx[15], tz[15], -2, -17, "1"},
                 {tx[16], tz[16], 0, -18, "2"},
                 {tx[15], ty[15], -17, 6, "1"},
                 {tx[16], ty[16], -15, 6, "2"}});
}

void Step0() {
    SetCaption("    14.1  Прямоугольный  треугольник  с  вершиной  на  прямой");
    OriginY = Sy(185);
    StoreAxisPoint(0, 543, 100, 5);
    StoreAxisPoint(1, 710, 170, 65);
    StoreAxisPoint(2, 599, 39, 152);
    StoreAxisPoint(3, 700, 129, 40);
    Line(ThinPen(0), {Sx(470), OriginY}, {double(ScreenWidth), OriginY});
    LineA();
    f.Line(2, 3);
    h.Line(2, 3);
    h.Dots(ThinPen(4), ColorBrush(14), {2}, FloatScaled{3});
    f.Dots({2}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    f.Dots({3}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {{tx[2], ty[2], 4, -2, "A'"},
                 {tx[2], tz[2], -7, 2, "A''"},
                 {tx[3], ty[3], -19, -20, "B'"},
                 {tx[3], tz[3], -2, 4, "B''"}});
    LabelsOfLineA();
    Text14_1Page1();
}

void Step1() {
    tx[4] = (tx[2] + tx[3]) / 2;
    ty[4] = (ty[2] + ty[3]) / 2;
    tz[4] = (tz[2] + tz[3]) / 2;
    f.Dots(ThinPen(9), ColorBrush(14), {4}, FloatScaled{3});
    h.Dots({4}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {{tx[4], ty[4], 4, 0, "O'"}, {tx[4], tz[4], 3, 0, "O''"}});
    Text14_1Page2();
}

// The height difference of A and B, carried to the right at x 770.
void Step2() {
    Line(ThinPen(2), f.At(2), {Sx(770), tz[2]});
    Line(f.At(3), {Sx(770), tz[3]});
    f.Dots(ThinPen(4), ColorBrush(14), {2, 3}, FloatScaled{3});
    Line(ThickPen(13), {Sx(770), tz[2]}, {Sx(770), tz[3]});
    Text14_1Page3();
}

// The true length of AB: the height difference laid off from B' across A'B'
// gives B*, and A'B* is |AB|; the sphere's radius is half of it.
void Step3() {
    const double k = h.Slope(2, 3);
    const Pt bStar = IntersectLineCircle(tx[3], ty[3], tz[2] - tz[3], tx[3], ty[3], -1 / k).b;
    SphereRadius = std::hypot(bStar.x - tx[2], bStar.y - ty[2]) / 2;
    const double t = (tz[2] + tz[3]) / 2;
    const Pt q = {0.35 * tx[3] + 0.65 * bStar.x, 0.35 * ty[3] + 0.65 * bStar.y};
    const Pt p1 = IntersectLineCircle(tx[3], ty[3], Sy(11), tx[3], ty[3], -1 / k).b;
    const Pt p2 = IntersectLineCircle(tx[3], ty[3], Sy(13), tx[3], ty[3], k).a;
    const Pt p3 = IntersectLineCircle(p1.x, p1.y, Sy(13), p1.x, p1.y, k).a;
    const Pt p4 = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    const Pt m = {(tx[2] + bStar.x) / 2, (ty[2] + bStar.y) / 2};
    Line(ThickPen(13), h.At(3), bStar);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Tick({Sx(770), t}, -8, -3, 8, 3);
    Tick(q, -6, 2, 8, -2);
    Path({p1, p3, p2});
    Dot(p4.x + Sx(1), p4.y + Sy(1), 2);
    Path({m, {m.x + Sx(50), m.y + Sy(50)}, {m.x + Sx(90), m.y + Sy(50)}});
    Line(ThickPen(6), h.At(2), bStar);
    h.Dots(ThinPen(4), ColorBrush(14), {2, 3}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {{m.x, m.y, 55, 30, "|AB|"}});
}

void Step4() {
    Select(ThickPen(6));
    f.Circle(4, SphereRadius);
    h.Circle(4, SphereRadius);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(Sx(590)), Trunc(OriginY), Trunc(Sx(700)), Trunc(OriginY + Sy(5)));
    Line(ThinPen(0), {Sx(470), OriginY}, {double(ScreenWidth), OriginY});
}

// The new axis X1 parallel to a', its name turned with it.
void Step5() {
    PlanA = h.Slope(0, 1);
    AxisStart = {Sx(460), OriginY + Sy(140)};
    AxisEnd.y = Sy(480);
    AxisEnd.x = (Sy(480) - AxisStart.y) / PlanA + AxisStart.x;
    Line(ThinPen(0), AxisStart, AxisEnd);
    SelectFont(-205, Trunc(21 * ScaleY), 0, 0);
    Label(AxisStart.x, AxisStart.y, 0, -1, "X");
    ReleaseFont();
    SelectFont(-205, Trunc(15 * ScaleY), 0, 0);
    Label(AxisStart.x, AxisStart.y, 9, 13, "1");
    ReleaseFont();
    Text14_1Page4();
}

// The links of O to X and to X1, drawn at step 6 and wiped at step 8.
void LinksOfO() {
    Line(h.At(4), Pt{tx[4], OriginY});
    Line(h.At(4), FootO);
    Line(f.At(4), Pt{tx[4], OriginY});
    Line(FootO, h.At(6));
}
void NewLabelO(const char* name) {
    Labels(FloatScaled{20}, 3, {{tx[6], ty[6], -27, -18, name}});
    LabelBar(h.At(6), -28, -3, -19);
}

void Step6() {
    const Pt foot = FootOnX1(h.At(4));
    FootO = foot;
    NewView(6, foot, tz[4]);
    Line(ThinPen(10), h.At(4), Pt{tx[4], OriginY});
    Line(h.At(4), foot);
    Line(ThinPen(9), f.At(4), Pt{tx[4], OriginY});
    Line(foot, h.At(6));
    h.Dots({6}, FloatScaled{3});
    f.Dots({4}, FloatScaled{3});
    h.Dots({4}, FloatScaled{3});
    NewLabelO("O''");
}

// The sphere in the new view; the band along X1 where it crosses the axis
// is wiped and X1 drawn again.
void Step7() {
    // The band along X1 that the sphere's circle crossed.
    POINT band[4];
    band[0] = {Trunc(AxisStart.x), Trunc(AxisStart.y)};
    band[1] = {Trunc(AxisEnd.x), Trunc(AxisEnd.y)};
    band[2] = {Trunc(AxisEnd.x), Trunc(AxisEnd.y - Sy(10))};
    band[3] = {Trunc(AxisStart.x), Trunc(AxisStart.y - Sy(10))};
    Select(ThickPen(6));
    h.Circle(6, SphereRadius);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawPolygon(band, 4);
    Line(ThinPen(10), h.At(4), FootO);
    h.Dots(ThinPen(9), ColorBrush(14), {4}, FloatScaled{3});
    Line(ThinPen(0), AxisStart, AxisEnd);
}

void Step8() {
    Select(ThinPen(14));
    LinksOfO();
}

// The new projection of a from the new projections of its two ends.
void Step9() {
    const Pt foot0 = FootOnX1(h.At(0));
    NewView(7, foot0, tz[0]);
    const Pt foot1 = FootOnX1(h.At(1));
    NewView(8, foot1, tz[1]);
    Line(ThinPen(10), h.At(1), Pt{tx[1], OriginY});
    Line(h.At(1), foot1);
    Line(h.At(0), Pt{tx[0], OriginY});
    Line(h.At(0), foot0);
    Line(ThinPen(9), f.At(1), Pt{tx[1], OriginY});
    Line(foot1, h.At(8));
    Line(f.At(0), Pt{tx[0], OriginY});
    Line(foot0, h.At(7));
    h.Line(ThickPen(4), 7, 8);
    f.Dots(ThinPen(4), ColorBrush(14), {0, 1}, FloatScaled{2});
    h.Dots({0, 1, 7, 8}, FloatScaled{2});
    Labels(FloatScaled{21}, 3, {{tx[7], ty[7], -7, 17, "a''"}});
    LabelBar(h.At(7), -8, 9, 17);
}

// The circle cut by the projecting plane of a, in true size in the new view.
void Step10() {
    const Crossings onCircle = IntersectLineCircle(tx[4], ty[4], SphereRadius, tx[0], ty[0], PlanA);
    h.Set(11, onCircle.a);
    h.Set(12, onCircle.b);
    NewA = h.Slope(7, 8);
    SectionRadius = std::hypot(tx[12] - tx[11], ty[12] - ty[11]) / 2;
    const Crossings onCircle2 = IntersectLineCircle(tx[6], ty[6], SectionRadius, tx[6], ty[6], PlanA);
    h.Set(10, onCircle2.a);
    h.Set(9, onCircle2.b);
    h.Line(EmeraldPen, 12, 9);
    h.Line(11, 10);
    Select(ThickPen(6));
    h.Circle(6, SectionRadius);
    h.Line(ThickPen(4), 1, 12);
    h.Line(7, 8);
    h.Dots(ThinPen(4), ColorBrush(14), {7, 8, 1}, FloatScaled{2});
    NewLabelO("O ''");
}

void Step11() {
    const Crossings onCircle = IntersectLineCircle(tx[6], ty[6], SectionRadius, tx[7], ty[7], NewA);
    h.Set(14, onCircle.b);
    h.Set(13, onCircle.a);
    Select(ThinPen(4));
    Dot(tx[14] - Sx(1), ty[14] - Sy(1), FloatScaled{3});
    Dot(tx[13] + Sx(1), ty[13] + Sy(1), FloatScaled{3});
    Labels(FloatScaled{20}, 3, {{tx[14], ty[14], 6, -20, "C ''"}, {tx[13], ty[13], 9, -17, "C ''"}});
    Labels(FloatScaled{14}, 0, {{tx[14], ty[14], 17, -12, "1"}, {tx[13], ty[13], 21, -8, "2"}});
    LabelBar(h.At(14), 8, 25, -20);
    LabelBar(h.At(13), 11, 28, -17);
}

// C1 and C2 carried back: on a' along the link perpendicular to X1, then up
// to a''.
void Step12() {
    FrontA = f.Slope(0, 1);
    for (const int c : {14, 13}) {
        const int into = c == 14 ? 15 : 16;
        h.Meet(into, c, -1 / PlanA, 0, PlanA);
        tz[into] = (tx[into] - tx[0]) * FrontA + tz[0];
    }
    Select(EmeraldPen);
    Path({h.At(14), h.At(15), f.At(15)});
    Path({h.At(13), h.At(16), f.At(16)});
    h.Dots(ThinPen(4), ColorBrush(14), {15}, FloatScaled{3});
    f.Dots({15}, FloatScaled{3});
    h.Dots({16}, FloatScaled{3});
    f.Dots({16}, FloatScaled{3});
    LabelsOfC1C2();
}

void Step13() {
    Select(ThickPen(6));
    TrianglesAtC1C2();
    TriangleMarks();
}

// The result alone: the drawing area wiped, the text column kept.
void Step14() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(Sx(425)), 0, ScreenWidth, ScreenHeight);
    Line(ThinPen(0), {Sx(470), OriginY}, {double(ScreenWidth), OriginY});
    LineA();
    Select(ThickPen(6));
    TrianglesAtC1C2();
    f.Line(2, 3);
    h.Line(2, 3);
    TriangleMarks();
    Labels(FloatScaled{20}, 3, {{tx[2], ty[2], 4, -2, "A'"},
                 {tx[2], tz[2], -7, 2, "A''"},
                 {tx[3], ty[3], 5, -10, "B'"},
                 {tx[3], tz[3], -2, 4, "B''"}});
    LabelsOfC1C2();
    LabelsOfLineA();
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6, Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& SphereRadius14_1 = SphereRadius;
const double& SectionRadius14_1 = SectionRadius;

void Text14_1Page1() {
    if (!PrintPage(Page1)) return;
    Line(ThinPen(4), {Sx(30), Sy(93)}, {Sx(435), Sy(93)});
}

void Text14_1Page2() { PrintPage(Page2); }

void Text14_1Page3() { PrintPage(Page3); }

void Text14_1Page4() { PrintPage(Page4); }

void Illustration14_1() { RunStep(Steps); }

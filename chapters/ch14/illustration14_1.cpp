// Problem 14.1: complete the right triangle ABC on the hypotenuse AB whose
// right-angle vertex C lies on the line a.  C lies on the sphere on the
// diameter AB: its radius by the right-triangle method, both projections of
// the sphere, the horizontally projecting plane through a cutting it in a
// circle, a new frontal plane (axis X1 parallel to a') that shows the circle
// and the new projection of a in true size, the two solutions C1 and C2
// carried back into both views, and the two triangles.  The pages stand in
// the left column; the drawing lies right of x 425.  Points are kept in
// device pixels: a point's plan is (tx, ty), its frontal view (tx, tz).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The new axis X1 (device pixels) from its start by the name to its end at
// the bottom, and the foot of O's link on it.
Pt AxisStart, AxisEnd, FootO;
double SphereRadius;   // the sphere on the diameter AB, half |A'B*|
double SectionRadius;  // the circle the projecting plane of a cuts
double FrontSlopeA;    // a''
double PlanSlopeA;     // a', to which X1 is parallel
double NewSlopeA;      // a's new projection

constexpr int StepCount = 15;

// ------------------------------------------------------------------ pages
// Body of 22 (21 above ScaleY 1.65); the letters set into the lines follow
// the measured prose one blank after it.
constexpr HeightRule Body = TwoLevelHeight(22, 21);
// Names in italic at the body's height on the first page, at 22 on the
// others; a subscript or a comma half a unit clear of the ink before it.
constexpr RunFonts Page1Runs = {.space = RunSpace::OneBlank, .touchGap = 0.5};
constexpr RunFonts Page24Runs = {.index = 16,
                                 .indexDrop = 9,
                                 .italic = 22,
                                 .space = RunSpace::OneBlank,
                                 .touchGap = 0.5};

// The second line: the triangle's name, the words, the vertex on a.
// clang-format off
const RunLine Page1Lines[] = {
    {20, 20, BlackText, {{RunFont::Body, "Задача:", GivenBlue}, {RunFont::Body, " Достроить прямоугольный треугольник"}}},
    {38, 43, GivenBlue, {{RunFont::Italic, "ABC"}, {RunFont::Body, ", у которого вершина прямого угла", BlackText},
                         {RunFont::Italic, " C"}}},
    {38, 66, BlackText, {{RunFont::Body, "лежит на заданной прямой"}, {RunFont::Italic, " a .", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.1", Page1);

// clang-format off
const RunLine Page2Lines[] = {
    {45, 100, BlackText, {{RunFont::Body, "Искомая точка лежит на  поверхности  сферы"}}},
    {25, 120, BlackText, {{RunFont::Body, "радиуса |AB| / 2 с центром в середине AB."}}},
    {45, 140, BlackText, {{RunFont::Body, "Задача имеет два, одно или ни одного ре-"}}},
    {25, 160, BlackText, {{RunFont::Body, "шения, смотря по тому, прямая"}, {RunFont::Italic, " a"},
                          {RunFont::Body, " пересекает"}}},
    {25, 180, BlackText, {{RunFont::Body, "сферу, касается её или проходит мимо."}}},
};
// clang-format on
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
// clang-format off
const RunLine Page4Lines[] = {
    {48, 275, BlackText, {{RunFont::Body, "Поместим прямую в горизонтально  проеци-"}}},
    {48, 295, BlackText, {{RunFont::Body, "рующую плоскость; она пересечёт сферу"}}},
    {48, 315, BlackText, {{RunFont::Body, "по окружности. Выбрав новую фронтальную"}}},
    {48, 335, BlackText, {{RunFont::Body, "плоскость проекций, параллельную этой"}}},
    {48, 355, BlackText, {{RunFont::Body, "секущей плоскости ( X"}, {RunFont::Index, "1"},
                          {RunFont::Italic, " | |  a'", LineColour, -1}, {RunFont::Body, ") ,"}}},
    {48, 375, BlackText, {{RunFont::Body, "найдём на ней искомые точки C."}}},
};
// clang-format on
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

// The given line a by two points, A and B, the sphere's centre O; in the new
// view Ō and the new projections of a's points, the ends of the circle cut
// by the projecting plane of a (in the plan and in the new view), C̄2 and
// C̄1 where ā meets it; the solutions C1 and C2.
// clang-format off
enum : int { LineAStart, LineAEnd, A, B, O, ONew = 6, LineAStartNew, LineAEndNew, SectionEndNew, SectionStartNew,
             SectionStart, SectionEnd, C2New, C1New, C1, C2 };
// clang-format on

// Where the line through the device point p of slope k meets X1.
Pt FootOnX1(Pt p) { return IntersectLines(p, -1 / PlanSlopeA, AxisStart, PlanSlopeA); }
// Point into of the new view: on the link line through the foot, beyond X1
// (the side of smaller x), at the height of frontal y z above the axis X.
void NewView(int into, Pt foot, double z) { h.Set(into, PointAlong(foot, -1 / PlanSlopeA, OriginY - z, SmallerX)); }

void LineA() {
    f.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    h.Line(LineAStart, LineAEnd);
}
void LabelsOfLineA() {
    Labels(FloatScaled{21}, Italic,
           {{tx[LineAStart], ty[LineAStart], 6, 10, "a'"}, {tx[LineAStart], tz[LineAStart], -2, -28, "a''"}});
}
// The polylines of the two triangles, in the pen in force.
void TrianglesAtC1C2() {
    h.Path({A, C1, B});
    f.Path({A, C1, B});
    h.Path({A, C2, B});
    f.Path({A, C2, B});
}
void TriangleMarks() {
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1}, FloatScaled{3});
    f.Dots({C1}, FloatScaled{3});
    h.Dots({C2}, FloatScaled{3});
    f.Dots({C2}, FloatScaled{3});
    h.Dots({A}, FloatScaled{3});
    f.Dots({A}, FloatScaled{3});
    h.Dots({B}, FloatScaled{3});
    f.Dots({B}, FloatScaled{3});
}
void LabelsOfC1C2() {
    Labels(FloatScaled{20}, Italic,
           {{tx[C1], tz[C1], -14, -26, "C ''"},
            {tx[C2], tz[C2], -12, -27, "C ''"},
            {tx[C1], ty[C1], -29, -3, "C '"},
            {tx[C2], ty[C2], -27, -3, "C '"}});
    Labels(FloatScaled{14}, Regular,
           {{tx[C1], tz[C1], -2, -17, "1"},
            {tx[C2], tz[C2], 0, -18, "2"},
            {tx[C1], ty[C1], -17, 6, "1"},
            {tx[C2], ty[C2], -15, 6, "2"}});
}

void Given() {
    SetCaption("    14.1  Прямоугольный  треугольник  с  вершиной  на  прямой");
    OriginY = Sy(185);
    StoreAxisPoint(LineAStart, 543, 100, 5);
    StoreAxisPoint(LineAEnd, 710, 170, 65);
    StoreAxisPoint(A, 599, 39, 152);
    StoreAxisPoint(B, 700, 129, 40);
    Line(ThinPen(Black), {Sx(470), OriginY}, {double(ScreenWidth), OriginY});
    LineA();
    f.Line(A, B);
    h.Line(A, B);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, FloatScaled{3});
    f.Dots({A}, FloatScaled{3});
    h.Dots({B}, FloatScaled{3});
    f.Dots({B}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic,
           {{tx[A], ty[A], 4, -2, "A'"},
            {tx[A], tz[A], -7, 2, "A''"},
            {tx[B], ty[B], -19, -20, "B'"},
            {tx[B], tz[B], -2, 4, "B''"}});
    LabelsOfLineA();
    Text14_1Page1();
}

void MidpointO() {
    tx[O] = (tx[A] + tx[B]) / 2;
    ty[O] = (ty[A] + ty[B]) / 2;
    tz[O] = (tz[A] + tz[B]) / 2;
    f.Dots(ThinPen(Red), ColorBrush(White), {O}, FloatScaled{3});
    h.Dots({O}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {{tx[O], ty[O], 4, 0, "O'"}, {tx[O], tz[O], 3, 0, "O''"}});
    Text14_1Page2();
}

// The height difference of A and B, carried to the right at x 770.
void HeightDifference() {
    Line(ThinPen(DarkGreen), f.At(A), {Sx(770), tz[A]});
    Line(f.At(B), {Sx(770), tz[B]});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, FloatScaled{3});
    Line(ThickPen(Magenta), {Sx(770), tz[A]}, {Sx(770), tz[B]});
    Text14_1Page3();
}

// The true length of AB: the height difference laid off from B' across A'B'
// gives B*, and A'B* is |AB|; the sphere's radius is half of it.
void TrueLengthAB() {
    const double k = h.Slope(A, B);
    const Pt bStar = PointAlong({tx[B], ty[B]}, -1 / k, tz[A] - tz[B], LargerX);
    SphereRadius = std::hypot(bStar.x - tx[A], bStar.y - ty[A]) / 2;
    const double t = (tz[A] + tz[B]) / 2;
    const Pt q = {0.35 * tx[B] + 0.65 * bStar.x, 0.35 * ty[B] + 0.65 * bStar.y};
    const Pt p1 = PointAlong({tx[B], ty[B]}, -1 / k, Sy(11), LargerX);
    const Pt p2 = PointAlong({tx[B], ty[B]}, k, Sy(13), SmallerX);
    const Pt p3 = PointAlong(p1, k, Sy(13), SmallerX);
    const Pt p4 = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    const Pt m = {(tx[A] + bStar.x) / 2, (ty[A] + bStar.y) / 2};
    Line(ThickPen(Magenta), h.At(B), bStar);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Tick({Sx(770), t}, -8, -3, 8, 3);
    Tick(q, -6, 2, 8, -2);
    Path({p1, p3, p2});
    Dot(p4.x + Sx(1), p4.y + Sy(1), 2);
    Path({m, {m.x + Sx(50), m.y + Sy(50)}, {m.x + Sx(90), m.y + Sy(50)}});
    Line(ThickPen(Teal), h.At(A), bStar);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {{m.x, m.y, 55, 30, "|AB|"}});
}

void Sphere() {
    Select(ThickPen(Teal));
    f.Circle(O, SphereRadius);
    h.Circle(O, SphereRadius);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(Sx(590)), Trunc(OriginY), Trunc(Sx(700)), Trunc(OriginY + Sy(5)));
    Line(ThinPen(Black), {Sx(470), OriginY}, {double(ScreenWidth), OriginY});
}

// The new axis X1 parallel to a', its name turned with it.
void NewAxisX1() {
    PlanSlopeA = h.Slope(LineAStart, LineAEnd);
    AxisStart = {Sx(460), OriginY + Sy(140)};
    AxisEnd.y = Sy(480);
    AxisEnd.x = (Sy(480) - AxisStart.y) / PlanSlopeA + AxisStart.x;
    Line(ThinPen(Black), AxisStart, AxisEnd);
    SelectFont(-205, Trunc(21 * ScaleY), Times, Regular);
    Label(AxisStart.x, AxisStart.y, 0, -1, "X");
    ReleaseFont();
    SelectFont(-205, Trunc(15 * ScaleY), Times, Regular);
    Label(AxisStart.x, AxisStart.y, 9, 13, "1");
    ReleaseFont();
    Text14_1Page4();
}

// The links of O to X and to X1, drawn at step 6 and wiped at step 8.
void LinksOfO() {
    Line(h.At(O), Pt{tx[O], OriginY});
    Line(h.At(O), FootO);
    Line(f.At(O), Pt{tx[O], OriginY});
    Line(FootO, h.At(ONew));
}
void NewLabelO(const char* name) {
    Labels(FloatScaled{20}, Italic, {{tx[ONew], ty[ONew], -27, -18, name}});
    LabelBar(h.At(ONew), -28, -3, -19);
}

void LinksOfCentre() {
    const Pt foot = FootOnX1(h.At(O));
    FootO = foot;
    NewView(ONew, foot, tz[O]);
    Line(ThinPen(Green), h.At(O), Pt{tx[O], OriginY});
    Line(h.At(O), foot);
    Line(ThinPen(Red), f.At(O), Pt{tx[O], OriginY});
    Line(foot, h.At(ONew));
    h.Dots({ONew}, FloatScaled{3});
    f.Dots({O}, FloatScaled{3});
    h.Dots({O}, FloatScaled{3});
    NewLabelO("O''");
}

// The sphere in the new view; the band along X1 where it crosses the axis
// is wiped and X1 drawn again.
void SphereOnNewView() {
    // The band along X1 that the sphere's circle crossed.
    POINT band[4];
    band[0] = {Trunc(AxisStart.x), Trunc(AxisStart.y)};
    band[1] = {Trunc(AxisEnd.x), Trunc(AxisEnd.y)};
    band[2] = {Trunc(AxisEnd.x), Trunc(AxisEnd.y - Sy(10))};
    band[3] = {Trunc(AxisStart.x), Trunc(AxisStart.y - Sy(10))};
    Select(ThickPen(Teal));
    h.Circle(ONew, SphereRadius);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawPolygon(band, 4);
    Line(ThinPen(Green), h.At(O), FootO);
    h.Dots(ThinPen(Red), ColorBrush(White), {O}, FloatScaled{3});
    Line(ThinPen(Black), AxisStart, AxisEnd);
}

void LinksWiped() {
    Select(ThinPen(White));
    LinksOfO();
}

// The new projection of a from the new projections of its two ends.
void LineAOnNewView() {
    const Pt foot0 = FootOnX1(h.At(LineAStart));
    NewView(LineAStartNew, foot0, tz[LineAStart]);
    const Pt foot1 = FootOnX1(h.At(LineAEnd));
    NewView(LineAEndNew, foot1, tz[LineAEnd]);
    Line(ThinPen(Green), h.At(LineAEnd), Pt{tx[LineAEnd], OriginY});
    Line(h.At(LineAEnd), foot1);
    Line(h.At(LineAStart), Pt{tx[LineAStart], OriginY});
    Line(h.At(LineAStart), foot0);
    Line(ThinPen(Red), f.At(LineAEnd), Pt{tx[LineAEnd], OriginY});
    Line(foot1, h.At(LineAEndNew));
    Line(f.At(LineAStart), Pt{tx[LineAStart], OriginY});
    Line(foot0, h.At(LineAStartNew));
    h.Line(ThickPen(DarkBlue), LineAStartNew, LineAEndNew);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart, LineAEnd}, FloatScaled{2});
    h.Dots({LineAStart, LineAEnd, LineAStartNew, LineAEndNew}, FloatScaled{2});
    Labels(FloatScaled{21}, Italic, {{tx[LineAStartNew], ty[LineAStartNew], -7, 17, "a''"}});
    LabelBar(h.At(LineAStartNew), -8, 9, 17);
}

// The circle cut by the projecting plane of a, in true size in the new view.
void SectionCircle() {
    const Crossings sectionStartAndEnd = IntersectLineCircle({tx[O], ty[O]}, SphereRadius,
                                                             {tx[LineAStart], ty[LineAStart]}, PlanSlopeA);
    h.Set(SectionStart, sectionStartAndEnd.a);
    h.Set(SectionEnd, sectionStartAndEnd.b);
    NewSlopeA = h.Slope(LineAStartNew, LineAEndNew);
    SectionRadius = std::hypot(tx[SectionEnd] - tx[SectionStart], ty[SectionEnd] - ty[SectionStart]) / 2;
    const Crossings sectionStartNewAndEndNew = PointsAlong({tx[ONew], ty[ONew]}, PlanSlopeA, SectionRadius);
    h.Set(SectionStartNew, sectionStartNewAndEndNew.a);
    h.Set(SectionEndNew, sectionStartNewAndEndNew.b);
    h.Line(EmeraldPen, SectionEnd, SectionEndNew);
    h.Line(SectionStart, SectionStartNew);
    Select(ThickPen(Teal));
    h.Circle(ONew, SectionRadius);
    h.Line(ThickPen(DarkBlue), LineAEnd, SectionEnd);
    h.Line(LineAStartNew, LineAEndNew);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStartNew, LineAEndNew, LineAEnd}, FloatScaled{2});
    NewLabelO("O ''");
}

void VerticesOnNewView() {
    const Crossings c2NewAnd1New = IntersectLineCircle({tx[ONew], ty[ONew]}, SectionRadius,
                                                       {tx[LineAStartNew], ty[LineAStartNew]}, NewSlopeA);
    h.Set(C1New, c2NewAnd1New.b);
    h.Set(C2New, c2NewAnd1New.a);
    Select(ThinPen(DarkBlue));
    Dot(tx[C1New] - Sx(1), ty[C1New] - Sy(1), FloatScaled{3});
    Dot(tx[C2New] + Sx(1), ty[C2New] + Sy(1), FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {{tx[C1New], ty[C1New], 6, -20, "C ''"}, {tx[C2New], ty[C2New], 9, -17, "C ''"}});
    Labels(FloatScaled{14}, Regular, {{tx[C1New], ty[C1New], 17, -12, "1"}, {tx[C2New], ty[C2New], 21, -8, "2"}});
    LabelBar(h.At(C1New), 8, 25, -20);
    LabelBar(h.At(C2New), 11, 28, -17);
}

// C1 and C2 carried back: on a' along the link perpendicular to X1, then up
// to a''.
void VerticesBack() {
    FrontSlopeA = f.Slope(LineAStart, LineAEnd);
    for (const int c : {C1New, C2New}) {
        const int into = c == C1New ? C1 : C2;
        h.Meet(into, c, -1 / PlanSlopeA, LineAStart, PlanSlopeA);
        tz[into] = (tx[into] - tx[LineAStart]) * FrontSlopeA + tz[LineAStart];
    }
    Select(EmeraldPen);
    Path({h.At(C1New), h.At(C1), f.At(C1)});
    Path({h.At(C2New), h.At(C2), f.At(C2)});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1}, FloatScaled{3});
    f.Dots({C1}, FloatScaled{3});
    h.Dots({C2}, FloatScaled{3});
    f.Dots({C2}, FloatScaled{3});
    LabelsOfC1C2();
}

void Triangles() {
    Select(ThickPen(Teal));
    TrianglesAtC1C2();
    TriangleMarks();
}

// The result alone: the drawing area wiped, the text column kept.
void Result() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(Sx(425)), 0, ScreenWidth, ScreenHeight);
    Line(ThinPen(Black), {Sx(470), OriginY}, {double(ScreenWidth), OriginY});
    LineA();
    Select(ThickPen(Teal));
    TrianglesAtC1C2();
    f.Line(A, B);
    h.Line(A, B);
    TriangleMarks();
    Labels(FloatScaled{20}, Italic,
           {{tx[A], ty[A], 4, -2, "A'"},
            {tx[A], tz[A], -7, 2, "A''"},
            {tx[B], ty[B], 5, -10, "B'"},
            {tx[B], tz[B], -2, 4, "B''"}});
    LabelsOfC1C2();
    LabelsOfLineA();
}

const StepRoutine Steps[] = {Given,         MidpointO,         HeightDifference, TrueLengthAB, Sphere,
                             NewAxisX1,     LinksOfCentre,     SphereOnNewView,  LinksWiped,   LineAOnNewView,
                             SectionCircle, VerticesOnNewView, VerticesBack,     Triangles,    Result};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& SphereRadius14_1 = SphereRadius;
const double& SectionRadius14_1 = SectionRadius;

void Text14_1Page1() {
    if (!PrintPage(Page1)) return;
    Line(ThinPen(DarkBlue), {Sx(30), Sy(93)}, {Sx(435), Sy(93)});
}

void Text14_1Page2() { PrintPage(Page2); }

void Text14_1Page3() { PrintPage(Page3); }

void Text14_1Page4() { PrintPage(Page4); }

void Illustration14_1() { RunStep(Steps); }

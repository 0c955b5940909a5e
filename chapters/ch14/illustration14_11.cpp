// Problem 14.11: the sphere tangent to the plane Σ(a, h) whose top point
// is M.  It touches the level plane Γ through M at M, so its centre O lies
// on the vertical through M and in the bisector plane of the dihedral angle
// of Σ and Γ.  A new frontal plane (X1 perpendicular to h') makes Σ
// projecting: Σ and Γ show as lines meeting in k, the bisector as a line,
// and O where it meets the perpendicular to Γ at M.  Device pixels: entry k
// keeps x in tx, the horizontal view's y in ty, the frontal view's in tz;
// the auxiliary view's points are (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span25To11;
double Span26To25;
double PlanSlope2To1;
double PlanSlope7To13;
double PlanSlope20To23;

constexpr int StepCount = 11;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{405, 20, "Задача:"}};
const RunLine Page1Lines[] = {
    {471, 20, BlackText, {{RunFont::Body, "Построить сферу, касательную плос-"}}},
    {405, 40, BlackText, {{RunFont::Body, "кости"}, {RunFont::SymbolOn, " S (", GivenBlue, -1},
                          {RunFont::Italic, "a, h", GivenBlue, -0.5}, {RunFont::SymbolOn, ")", GivenBlue, -1},
                          {RunFont::Body, ", если"}, {RunFont::Italic, " M", GivenBlue},
                          {RunFont::Body, " — верхняя точка сферы."}}},
};
constexpr RunFonts Page1Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(405, 65),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.11", Page1);

const RunLine Page2Lines[] = {
    {415, 70, BlackText, {{RunFont::Body, "Центр сферы лежит в биссекторной плос-"}}},
    {405, 90, BlackText, {{RunFont::Body, "кости угла между плоскостью"}, {RunFont::SymbolOn, " S", LineColour, -1},
                          {RunFont::Body, " и"}}},
    {405, 110, BlackText, {{RunFont::Body, "плоскостью"}, {RunFont::SymbolOn, " G", LineColour, -1},
                           {RunFont::Body, ", касающейся сферы в точке"}, {RunFont::Italic, " M."}}},
};
constexpr RunFonts Page2Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.11", Page2);

const TextLine Page3Number[] = {{405, 140, "1)"}};
const RunLine Page3Lines[] = {
    {428, 140, BlackText, {{RunFont::Body, "Переведём плоскость"}, {RunFont::SymbolOn, " S", LineColour, -1},
                           {RunFont::Body, " в проецирую-"}}},
    {428, 160, BlackText, {{RunFont::Body, "щее положение, а плоскость"}, {RunFont::SymbolOn, " G", LineColour, -1},
                           {RunFont::Body, " — в поло-"}}},
    {428, 180, BlackText, {{RunFont::Body, "жение плоскости уровня."}}},
};
constexpr RunFonts Page3Runs = {.sign = 22, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.11", Page3);

const TextLine Page4Number[] = {{405, 200, "2)"}};
const RunLine Page4Lines[] = {
    {428, 200, BlackText, {{RunFont::Body, "Найдя линию пересечения"}, {RunFont::Italic, " k ="},
                           {RunFont::SymbolOn, "S З G", LineColour, -1}}},
    {428, 220, BlackText, {{RunFont::Body, "(прямая"}, {RunFont::Italic, " k"},
                           {RunFont::Body, " — проецирующая), про-"}}},
    {428, 240, BlackText, {{RunFont::Body, "ведём биссекторную плоскость двугран-"}}},
    {428, 260, BlackText, {{RunFont::Body, "ного угла между"}, {RunFont::SymbolOn, " S", LineColour, -1},
                           {RunFont::Body, " и"}, {RunFont::SymbolOn, " G", LineColour, -1}, {RunFont::Body, "."}}},
};
constexpr RunFonts Page4Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.11", Page4);

const TextLine Page5Number[] = {{405, 280, "3)"}};
const RunLine Page5Lines[] = {
    {428, 280, BlackText, {{RunFont::Body, "Восставив перпендикуляр к плоскости"},
                           {RunFont::SymbolOn, " G", LineColour, -1}}},
    {428, 300, BlackText, {{RunFont::Body, "в точке"}, {RunFont::Italic, " M"},
                           {RunFont::Body, ", найдём центр сферы в точке"}}},
    {428, 320, BlackText, {{RunFont::Body, "его пересечения с биссекторной плос-"}}},
    {428, 340, BlackText, {{RunFont::Body, "костью, а также радиус сферы."}}},
};
constexpr RunFonts Page5Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flow = Page5Lines,
                               .flowFonts = Page5Runs};
MORLIN_PAGE("14.11", Page5);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);           // horizontal and auxiliary views
const Drawing f(DevicePixels, tx, tz);   // frontal view

double HPrimeY(double x) { return ty[2] - (x - tx[2]) / PlanSlope2To1; }
// The foot on X1 of the link from p, and the point beyond it at distance d.
void ToAuxiliary(int foot, int into, Pt p, double d) {
    h.Set(foot, Meet(p, -1 / PlanSlope2To1, h.At(7), PlanSlope2To1));
    h.Set(into, PointAlong(h.At(foot), -1 / PlanSlope2To1, d, LargerX));
}
// A plane's name with its primes and bar, led from the point c.
void NameOfPlaneWithLeader(Pt c, double leadDy, double nameDy, const char* letter) {
    Path(ThinPen(0), {c, MovedBy(c, 80, leadDy), MovedBy(c, 105, leadDy)});
    LabelBar(c, 85, 105, nameDy);
    SelectFont(0, Trunc(20 * ScaleY), 1, 0);
    Label(c.x, c.y, 85, nameDy, letter);
    ReleaseFont();
    Labels(FloatScaled{20}, 0, {LabelNear(c, 97, nameDy, "''")});
}

void Step0() {
    SetCaption("    14.11  Сфера,  касательная  заданной  плоскости");
    OriginY = Sy(215);
    tx[0] = Sx(100);
    tz[0] = OriginY - Sy(10);
    tx[1] = tx[0] + Sx(110);
    ty[1] = OriginY + Sy(10);
    tz[1] = tz[0] - Sy(100);
    tx[2] = 0.7 * tx[0] + 0.3 * tx[1];
    ty[2] = OriginY + Sy(70);
    tz[2] = 0.7 * tz[0] + 0.3 * tz[1];
    tx[3] = -0.2 * tx[1] + 1.2 * tx[2];
    ty[3] = -0.2 * ty[1] + 1.2 * ty[2];
    PlanSlope2To1 = h.Slope(2, 1);
    tx[4] = tx[3] - Sx(15);
    ty[4] = HPrimeY(tx[4]);
    tx[5] = tx[1] - Sx(50);
    ty[5] = HPrimeY(tx[5]);
    tx[6] = tx[0] + Sx(20);
    ty[6] = ty[5] - Sy(5);
    tz[6] = tz[1] - Sy(65);
    Select(ThickPen(4));
    f.Line(0, 1);
    Line({tx[0], tz[2]}, {tx[1], tz[2]});
    h.Line(3, 1);
    h.Line(4, 5);
    Select(ThinPen(2));
    Line(f.At(6), h.At(6));
    Line(f.At(2), h.At(2));
    Dots(ThinPen(4), ColorBrush(14), {f.At(2), h.At(2), f.At(6), h.At(6)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {LabelNear(f.At(2), 20, -50, "a''"),
            LabelNear(h.At(1), -31, -7, "a'"),
            {tx[1] - Sx(30), tz[2] - Sy(20), 0, 0, "h''"},
            LabelNear(h.At(5), 0, -25, "h'"),
            LabelNear(f.At(6), -10, -25, "M ''"),
            LabelNear(h.At(6), -25, 4, "M '")});
    Labels(FloatScaled{16}, 0, {LabelNear(f.At(2), -6, -21, "1''"), LabelNear(h.At(2), -6, 6, "1'")});
    Text14_11Page1();
}

// X1 perpendicular to h', through 1̄ on h' extended.
void Step1() {
    h.Set(7, -2.2 * tx[2] + 3.2 * tx[5], -2.2 * ty[2] + 3.2 * ty[5]);
    const Crossings onCircle = IntersectLineCircle(tx[7], ty[7], Sy(130), tx[7], ty[7], PlanSlope2To1);
    h.Set(8, onCircle.a);
    h.Set(9, onCircle.b);
    h.Line(ThinPen(2), 5, 7);
    Select(ThinPen(0));
    Line({tx[0] - Sx(80), tz[2]}, {tx[0], tz[2]});
    Line({tx[1], tz[2]}, {tx[1] + Sx(80), tz[2]});
    h.Line(8, 9);
    Dots(ThinPen(4), ColorBrush(14), {h.At(7)}, FloatScaled{3});
    Labels(FloatScaled{20}, 0, {{tx[0] - Sx(70), tz[2] - Sy(21), 0, 0, "X"}});
    SelectFont(400, Trunc(20 * ScaleY), 0, 0);
    Label(tx[8], ty[8], -10, -30, "X");
    ReleaseFont();
    SelectFont(450, Trunc(14 * ScaleY), 0, 0);
    Label(tx[8], ty[8], 8, -28, "1");
    ReleaseFont();
    Labels(FloatScaled{16}, 0, {LabelNear(h.At(7), -3, -23, "1''")});
    LabelBar(h.At(7), -3, 9, -23);
    Text14_11Page2();
}

// M and 2 carried to the auxiliary view at their heights above h.
void Step2() {
    ToAuxiliary(10, 11, h.At(6), tz[2] - tz[6]);
    ToAuxiliary(12, 13, h.At(1), tz[2] - tz[1]);
    Select(ThinPen(2));
    Line(h.At(6), h.At(11));
    Line(f.At(1), h.At(1));
    Line(h.At(1), h.At(13));
    Dots(ThinPen(4), ColorBrush(14), {h.At(6), h.At(11), f.At(1), h.At(1), h.At(13)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(f.At(1), -3, -21, "2''"), LabelNear(h.At(1), 6, -15, "2'"), LabelNear(h.At(13), -3, -23, "2''")});
    Labels(FloatScaled{20}, 3, {LabelNear(h.At(11), -3, 8, "M ''")});
    LabelBar(h.At(13), -3, 9, -23);
    LabelBar(h.At(11), -2, 23, 8);
    Text14_11Page3();
}

// Σ projecting: the line through 1̄ and 2̄.
void Step3() {
    PlanSlope7To13 = h.Slope(7, 13);
    tx[14] = tx[7] - Sx(40);
    ty[14] = LineYAt(tx[7], ty[7], PlanSlope7To13, tx[14]);
    tx[15] = tx[13] + Sx(20);
    ty[15] = LineYAt(tx[7], ty[7], PlanSlope7To13, tx[15]);
    h.Line(ThickPen(4), 14, 15);
    Dots(ThinPen(4), ColorBrush(14), {h.At(7), h.At(13)}, FloatScaled{3});
    h.Set(30, Midpoint(h.At(14), h.At(15)));
    NameOfPlaneWithLeader(h.At(30), -90, -110, "S");
}

// Γ, the level plane through M, parallel to X1.
void Step4() {
    tx[17] = tx[11] - Sx(30);
    ty[17] = LineYAt(tx[11], ty[11], PlanSlope2To1, tx[17]);
    tx[16] = tx[11] + Sx(150);
    ty[16] = LineYAt(tx[11], ty[11], PlanSlope2To1, tx[16]);
    h.Line(ThickPen(4), 17, 16);
    Dots(ThinPen(4), ColorBrush(14), {h.At(11)}, FloatScaled{3});
    h.Set(31, Midpoint(h.At(16), h.At(17)));
    NameOfPlaneWithLeader(h.At(31), 60, 40, "G");
}

void Step5() {
    h.Set(20, Meet(h.At(11), PlanSlope2To1, h.At(7), PlanSlope7To13));
    Select(ThickPen(4));
    h.Line(15, 20);
    h.Line(16, 20);
    Dots(ThinPen(4), ColorBrush(14), {h.At(20)}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {LabelNear(h.At(20), 6, -8, "k ''")});
    LabelBar(h.At(20), 8, 29, -8);
    Text14_11Page4();
}

// The bisector of the angle that opens towards smaller x.
void Step6() {
    h.Set(21, PointAlong(h.At(20), PlanSlope2To1, Sy(280), SmallerX));
    h.Set(22, PointAlong(h.At(20), PlanSlope7To13, Sy(280), SmallerX));
    h.Set(23, Midpoint(h.At(21), h.At(22)));
    h.Line(ThickPen(4), 20, 23);
}

// O on the bisector and on the perpendicular to Γ at M.
void Step7() {
    PlanSlope20To23 = h.Slope(20, 23);
    h.Set(25, Meet(h.At(20), PlanSlope20To23, h.At(11), -1 / PlanSlope2To1));
    h.Set(24, Meet(h.At(20), PlanSlope7To13, h.At(25), -1 / PlanSlope7To13));
    Span25To11 = std::hypot(tx[25] - tx[11], ty[25] - ty[11]);
    h.Line(ThickPen(9), 11, 25);
    Dots(ThinPen(4), ColorBrush(14), {h.At(11), h.At(25)}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(h.At(11), -1 / PlanSlope2To1, PlanSlope2To1, 13, SmallerX, LargerX, LargerX), Sy(2));
    Labels(FloatScaled{20}, 3, {LabelNear(h.At(25), -17, 10, "O''")});
    LabelBar(h.At(25), -16, 4, 10);
    Text14_11Page5();
}

void Step8() {
    Select(ThickPen(9));
    EllipseOutline({tx[25], ty[25]}, Span25To11);
    h.Line(25, 24);
    Dots(ThinPen(4), ColorBrush(14), {h.At(11), h.At(24), h.At(25)}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{20}, 3, {LabelNear(h.At(25), 27, 10, "R")});
}

// O' = M'.
void Step9() {
    Select(ThickPen(9));
    EllipseOutline({tx[6], ty[6]}, Span25To11);
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {LabelNear(h.At(6), -61, 4, "O' =")});
}

// O'' at O's height above h, carried from the auxiliary view.
void Step10() {
    h.Set(26, Meet(h.At(25), -1 / PlanSlope2To1, h.At(7), PlanSlope2To1));
    Span26To25 = std::hypot(tx[26] - tx[25], ty[26] - ty[25]);
    tz[25] = tz[2] - Span26To25;
    const Pt o = {tx[6], tz[25]};
    h.Set(35, Midpoint(h.At(10), h.At(25)));
    tz[35] = tz[2] - Span26To25 / 2;
    Select(ThickPen(9));
    EllipseOutline({o.x, o.y}, Span25To11);
    Dots(ThinPen(4), ColorBrush(14), {o, f.At(6)}, FloatScaled{3});
    Select(ThinPen(0));
    Line(MovedBy(h.At(35), -8, 0), MovedBy(h.At(35), 8, 0));
    Line({tx[6] - Sx(8), tz[35] + Sy(2)}, {tx[6] + Sx(8), tz[35] - Sy(2)});
    Labels(FloatScaled{20}, 3, {LabelNear(o, -28, -11, "O''")});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_11Page1() { PrintPage(Page1); }

void Text14_11Page2() { PrintPage(Page2); }

void Text14_11Page3() { PrintPage(Page3); }

void Text14_11Page4() { PrintPage(Page4); }

void Text14_11Page5() { PrintPage(Page5); }

void Illustration14_11() { RunStep(Steps); }

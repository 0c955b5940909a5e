// Illustration 12.4: a closed wire frame of six edges, given by three views,
// is built in oblique frontal dimetry on the cube whose faces carry its
// edges.  Points in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The point table holds design units.
const Drawing d(DesignUnits);

const TextLine Page1Lines[] = {
    {500, 10, "Построим   косоугольную   диметрию"},
    {470, 30, "замкнутой  шестирёберной  проволочной"},
    {470, 50, "конструкции, представленной на чертеже."},
};
const TextLine Page2Lines[] = {
    {470, 75, "1) Вид сверху показывает, что рёбра кон-"},
    {490, 95, "струкции  размещены  на  бокоых  гра-"},
    {490, 115, "нях  куба."},
    {470, 135, "2) По  виду слева  заключаем,  что  рёбра"},
    {489, 155, "1, 2 - диагонали правой и левой граней."},
};
const TextLine Page3Lines[] = {
    {470, 175, "3) По виду спереди заключаем, что ребро"},
    {490, 195, "3 -  диагональ  передней  грани.  После"},
    {490, 215, "этого положение рёбер  4, 5, 6  опреде-"},
    {490, 235, "ляется  однозначно."},
};

// The page's body: 20.5 at 800x600 and below, 21 above 1.15, 20.5 above
// 1.35 (the column's widest lines reach the right margin at 21 there),
// 19.5 above 1.65.
int PageHeight() { return ScaleY > 1.15 ? BandedFontHeight(21, 20.5, 20.5, 19.5) : ScaledFontHeight(20.5); }
void PrintPageLines(const TextLine* lines, int count) {
    if (TextHidden) return;
    SelectTextColour(BlackText);
    PrintLines(lines, count, PageHeight(), 0, 0, 0);
}

void LineToPoint(double x, double y) { PathTo({Sx(x), Sy(y)}); }
void LineToCorner(int i) { LineToPoint(tx[i], ty[i]); }

// The model: the three views and the cube's corners 11-16.
void SetPointTable() {
    tx[1] = 25;
    tx[0] = 215;
    tx[2] = 250;
    tx[3] = 440;
    tz[1] = 25;
    tz[0] = 215;
    ty[0] = 265;
    ty[1] = 455;
    tx[10] = tz[10] = ty[10] = 200;
    const double d = 200 / std::sqrt(8.0);
    tx[11] = 330;
    ty[11] = 470;
    tx[12] = tx[11] + d;
    ty[12] = ty[11] + d - 200;
    tx[13] = tx[12] + 200;
    ty[13] = ty[12];
    tx[14] = tx[12];
    ty[14] = ty[12] + 200;
    tx[15] = tx[13];
    ty[15] = ty[13] + 200;
    tx[16] = tx[11] + 200;
    ty[16] = ty[11] - 200;
}

// The midpoint of the edge i-j into the label slot k.
void SetMidpoint(int k, int i, int j) {
    tx[k] = (tx[i] + tx[j]) / 2;
    ty[k] = (ty[i] + ty[j]) / 2;
}

struct EdgeLabel {
    double x, y, dx, dy;
    const char* text;
};
void EdgeLabels(std::initializer_list<EdgeLabel> labels) {
    SelectFont(0, Trunc(18 * ScaleY), 0, 0);
    for (const EdgeLabel& l : labels) TextAt(Trunc(Sx(l.x) + l.dx * ScaleX), Trunc(Sy(l.y) + l.dy * ScaleY), l.text);
    ReleaseFont();
}

void Step0() {
    SetCaption("    12.4  Построекние  в  аксонометрии");
    SetPointTable();
    Select(WidePen(4));
    // Front view with its diagonal, view from above, view from the left.
    DrawLine(Sx(tx[0]), Sy(tz[0]), Sx(tx[1]), Sy(tz[0]));
    LineToPoint(tx[1], tz[1]);
    LineToPoint(tx[0], tz[1]);
    LineToPoint(tx[0], tz[0]);
    DrawLine(Sx(tx[1]), Sy(tz[0]), Sx(tx[0]), Sy(tz[1]));
    DrawLine(Sx(tx[0]), Sy(ty[0]), Sx(tx[1]), Sy(ty[0]));
    LineToPoint(tx[1], ty[1]);
    LineToPoint(tx[0], ty[1]);
    LineToPoint(tx[0], ty[0]);
    DrawLine(Sx(tx[2]), Sy(tz[0]), Sx(tx[2]), Sy(tz[1]));
    LineToPoint(tx[3], tz[0]);
    LineToPoint(tx[3], tz[1]);
    LineToPoint(tx[2], tz[0]);
    Text12_4Page1();
}

// The cube's twelve edges: two paths and two lines.
void Step1() {
    Select(ThinPen(4));
    DrawLine(Sx(tx[16]), Sy(ty[16]), Sx(330), Sy(270));
    LineToCorner(11);
    LineToCorner(14);
    LineToCorner(12);
    LineToPoint(330, 270);
    DrawLine(Sx(tx[11]), Sy(ty[11]), Sx(530), Sy(470));
    LineToCorner(16);
    LineToCorner(13);
    LineToCorner(15);
    LineToPoint(530, 470);
    d.Line(12, 13);
    d.Line(14, 15);
    Text12_4Page2();
}

// Edges 1 and 2, from the view from the left.
void Step2() {
    SetMidpoint(21, 11, 12);
    SetMidpoint(22, 15, 16);
    Select(WidePen(4));
    d.Line(11, 12);
    d.Line(15, 16);
    SelectTextColour(BlackText);
    EdgeLabels({{tx[21], ty[21], -12, -17, "1"},
            {tx[22], ty[22], 10, 2, "2"},
            {tx[2] + 50, tz[0] - 50, 0, 0, "1'''"},
            {tx[2] + 50, tz[1] + 30, 0, 0, "2'''"}});
    Text12_4Page3();
}

// Edge 3, from the front view.
void Step3() {
    SetMidpoint(23, 14, 13);
    Select(WidePen(4));
    d.Line(14, 13);
    EdgeLabels({{tx[23], ty[23], -12, -17, "3"}, {tx[1] + 100, tz[0] - 100, 0, 0, "3''"}});
}

// Edges 4, 5 and 6 close the frame.
void Step4() {
    SetMidpoint(24, 12, 13);
    SetMidpoint(25, 14, 15);
    SetMidpoint(26, 11, 16);
    d.Line(12, 13);
    d.Line(14, 15);
    d.Line(11, 16);
    EdgeLabels({{tx[24], ty[24], -12, 3, "4"}, {tx[25], ty[25], 10, -20, "5"}, {tx[26], ty[26], 3, -2, "6"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4};

}  // namespace

void Text12_4Page1() { PrintPageLines(Page1Lines, 3); }
void Text12_4Page2() { PrintPageLines(Page2Lines, 5); }
void Text12_4Page3() { PrintPageLines(Page3Lines, 4); }

void Illustration12_4() { RunStep(Steps); }

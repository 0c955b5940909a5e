// 14.38: the frontal projection of a line b at the distance 20 from the
// point A.  A'B' runs parallel to the axis, so the perpendicular AB is a
// frontal line: the circle about A'' meets the link line of B' in B''1 and
// B''2, and the tangents there are the two solutions b''1, b''2.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double PlanB;        // b'
double FrontAB;      // A''B'', to which b'' is perpendicular
double RadiusExtra;  // what the radius drawn adds to |A'B'|
double Radius;       // the circle of the points B at the distance 20 from A
double LeaderSlope;  // the radius R = 20 with its arrow

constexpr int StepCount = 4;

// The table in design units: tx, ty the horizontal view, tx, tz the frontal.
const Drawing h(DesignUnits);
const Drawing f(DesignUnits, tx, tz);


const RunLine Page1[] = {
    {458, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {526, 10, BlackText, {{RunFont::Body, "Найти  фронтальную  проекцию"}}},
    {470, 30, BlackText, {{RunFont::Body, "прямой  "}, {RunFont::Italic, "a", GivenBlue},
                          {RunFont::Body, ",  если  расстояние  от"}}},
    {470, 50, BlackText, {{RunFont::Body, "точки  "}, {RunFont::Italic, "A", GivenBlue}, {RunFont::Body, "  до  прямой  "}, {RunFont::Italic, "a", GivenBlue},
                          {RunFont::Body, "  равно  "}, {RunFont::Italic, "| AB | =", GivenBlue}, {RunFont::Body, " 20.", GivenBlue}}},
    {480, 70, BlackText, {{RunFont::Body, "Сколько  возможно  решений ?"}}},
};

const RunLine Page2[] = {
    {483, 105, BlackText, {{RunFont::Body, "Расстояние  от  точки  до  прямой"}}},
    {460, 125, BlackText, {{RunFont::Body, "равно  длине  перпендикуляра,  опу-"}}},
    {460, 145, BlackText, {{RunFont::Body, "щенного  из  точки  на  прямую.  Здесь"}}},
    {460, 165, BlackText, {{RunFont::Body, "этот  перпендикуляр  -  фронталь  (его"}}},
    {460, 185, BlackText, {{RunFont::Body, "горизонтальная  проекция  параллель-"}}},
    {460, 205, BlackText, {{RunFont::Body, "на  оси),  и  на  фронтальной  проекции"}}},
    {460, 225, BlackText, {{RunFont::Body, "он  виден  в  натуральную  величину."}}},
    {460, 250, BlackText, {{RunFont::Body, "1)  Из  центра  "}, {RunFont::Italic, "A''"},
                           {RunFont::Body, "  проводим  окруж-"}}},
    {460, 270, BlackText, {{RunFont::Body, "ность  радиуса  "}, {RunFont::Italic, "R"}, {RunFont::Body, " = 20;"}}},
    {460, 295, BlackText, {{RunFont::Body, "2)  линия  связи  из  точки  "}, {RunFont::Italic, "B'"},
                           {RunFont::Body, "  пере-"}}},
    {460, 315, BlackText, {{RunFont::Body, "секает  окружность  в  точках  "}, {RunFont::Italic, "B''"}, {RunFont::Index, "1"}, {RunFont::Body, ","}, {RunFont::Italic, "  B''"},
                           {RunFont::Index, "2"}, {RunFont::Body, ";"}}},
    {460, 340, BlackText, {{RunFont::Body, "3)  касательные  "}, {RunFont::Italic, "b''"}, {RunFont::Index, "1"}, {RunFont::Italic, ",  b''"}, {RunFont::Index, "2"},
                           {RunFont::Body, "  к  окружности  в"}}},
    {460, 360, BlackText, {{RunFont::Body, "этих  точках  -  два  решения."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(458, 97), .flow = Page1};
MORLIN_PAGE("14.38", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.38", Page2Text);

void Step0() {
    SetCaption("    14.38  Найти  фронтальную  проекцию  прямой");
    OriginX = 150;
    OriginY = 210;
    const double s = 1.7;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 160 * s;
    tx[1] = tx[0] + 50 * s;
    ty[1] = ty[0] + 30 * s;
    tx[2] = tx[1] + 100 * s;
    ty[2] = ty[0] - 40 * s;
    PlanB = (ty[1] - ty[2]) / (tx[1] - tx[2]);
    tx[3] = tx[1] + (ty[0] - ty[1]) / PlanB;
    ty[3] = ty[0];
    h.Line(ThickPen(4), 1, 2);                                       // b'
    Line(ThickPen(10), f.At(0), h.At(0));                             // the link line of A
    h.Line(ThinPen(9), 0, 3);                                       // A'B'
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dots({f.At(0), h.At(0), h.At(3)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{f.X(0), f.Y(0), -25, -12, "A''"}, {h.X(0), h.Y(0), -22, -12, "A'"},
                      {h.X(3), h.Y(3), 9, -5, "B'"}, {h.X(2), h.Y(2), -48, 5, "b'"}});
    Text14_38Page1();
}

void Step1() {
    RadiusExtra = 30;
    Radius = tx[3] - tx[0] + RadiusExtra;
    const double a120 = Radians(120), a105 = Radians(105);
    tx[4] = tx[0] + Radius * std::cos(a120);
    tz[4] = tz[0] + Radius * std::sin(a120);
    tx[5] = tx[4];
    tz[5] = 2 * tz[0] - tz[4];
    tx[30] = tx[0] + Radius * std::cos(a105);
    tz[30] = tz[0] + Radius * std::sin(a105);
    tx[31] = tx[0] + (Radius + 35) * std::cos(a105);
    tz[31] = tz[0] + (Radius + 35) * std::sin(a105);
    LeaderSlope = (tz[30] - tz[0]) / (tx[30] - tx[0]);
    Select(ThickPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(f.Stored(0)), Sx(Radius), Sy(Radius)), Dev(f.Stored(4)), Dev(f.Stored(5)));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Path({f.At(0), f.At(31), Dev(tx[31] - 65, tz[31])});     // the radius and its shelf
    DrawArrowHead(f.X(30), f.Y(30), LeaderSlope, 10 * Sy(), 1, 2);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dots({f.At(0)}, FloatScaled{3});
    Labels(20, 0, 3, {{f.X(31), f.Y(31), -55, -22, "R = 20"}});
    Text14_38Page2();
}

void Step2() {
    tz[10] = tz[0] + ClampedRoot(Radius * Radius - (tx[3] - tx[0]) * (tx[3] - tx[0]));
    tz[11] = 2 * tz[0] - tz[10];
    tx[10] = tx[11] = tx[3];
    Line(ThickPen(10), h.At(3), f.At(11));
    Select(ThinPen(4));
    Dots({h.At(3), f.At(10), f.At(11)}, FloatScaled{3});
    Labels(20, 0, 3, {{f.X(10), f.Y(10), 5, -3, "B''"}, {f.X(11), f.Y(11), 5, -20, "B''"}});
    Labels(15, 0, 0, {{f.X(10), f.Y(10), 17, 7, "1"}, {f.X(11), f.Y(11), 17, -10, "2"}});
}

void Step3() {
    FrontAB = (tz[10] - tz[0]) / (tx[3] - tx[0]);
    tz[1] = tz[10] - (tx[1] - tx[3]) / FrontAB;
    tx[22] = tx[2] - 40;
    tz[2] = tz[10] - (tx[22] - tx[3]) / FrontAB;
    tx[21] = tx[1] + 10;
    tz[21] = tz[11] + (tx[21] - tx[3]) / FrontAB;
    tz[22] = tz[11] + (tx[22] - tx[3]) / FrontAB;
    f.Line(ThinPen(9), 0, 10);
    f.Line(0, 11);
    Select(ThickPen(4));
    Line(f.At(1), Dev(tx[22], tz[2]));                       // b''1
    f.Line(21, 22);                                          // b''2
    Select(ThinPen(4));
    Dots({f.At(10), f.At(11), f.At(0)}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(f.At(10), FrontAB, -1 / FrontAB, 13, SmallerX, SmallerX, SmallerX), Sy(2));
    RightAngleSign(CornersOnRoots(f.At(11), -FrontAB, 1 / FrontAB, 13, SmallerX, SmallerX, SmallerX), Sy(2));
    Labels(20, 0, 3, {{Sx(tx[22]), Sy(tz[2]), 0, 7, "b''"}, {f.X(22), f.Y(22), -2, -30, "b''"}});
    Labels(15, 0, 0, {{Sx(tx[22]), Sy(tz[2]), 9, 17, "1"}, {f.X(22), f.Y(22), 7, -20, "2"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_38Page1() { PrintPage(Page1Text); }
void Text14_38Page2() { PrintPage(Page2Text); }

void Illustration14_38() { RunStep(Steps); }

// 14.43: the horizontal line meeting the lines a and f with its segment AB
// of the given length.  A lies on the cylinder about f whose horizontal
// sections are circles of that radius; the plane through a parallel to f
// cuts the cylinder in two generators, which meet a in A and A1.  The
// horizontals through A and A1 meet f in B and B1: two solutions.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double Radius;       // the cylinder about f whose sections have the radius |AB|
double RadiusSlope;  // the radius leader at 50 degrees
double FrontF;       // f''
double PlanLine;     // the line 2'-3' cut by the section circle
double PlanA;        // a' through 3 and 2
double FrontA;       // a''
double Unit;         // design units per unit of the construction

constexpr int StepCount = 14;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {450, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {518, 10, BlackText, {{RunFont::Body, "Найти  горизонталь,  пересекаю-"}}},
    {460, 30, BlackText, {{RunFont::Body, "щую  прямые  "}, {RunFont::Italic, "a,  f", GivenBlue}, {RunFont::Body, ",  если  "}, {RunFont::Italic, "|AB| =", GivenBlue},
                          {RunFont::Body, " 20.", GivenBlue}}},
};

const RunLine Page2[] = {
    {470, 65, BlackText, {{RunFont::Body, "Точка  "}, {RunFont::Italic, "A"},
                          {RunFont::Body, "  лежит  на  эллиптическом"}}},
    {450, 85, BlackText, {{RunFont::Body, "цилиндре  Ф  с  осью  "}, {RunFont::Italic, "f"},
                          {RunFont::Body, ",  основание"}}},
    {450, 105, BlackText, {{RunFont::Body, "которого  -  окружность  радиуса  "}, {RunFont::Italic, "R ="},
                           {RunFont::Body, " 20."}}},
};

const RunLine Page3[] = {
    {490, 130, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Symbol, "S ("}, {RunFont::Italic, "a"},
                           {RunFont::Symbol, " З "}, {RunFont::Italic, " b"}, {RunFont::Symbol, ")"},
                           {RunFont::Italic, ",  b ||  f"}}},
    {490, 155, BlackText, {{RunFont::Body, "2)  с  помощью  горизонтального"}}},
    {512, 175, BlackText, {{RunFont::Body, "следа  плоскости  "}, {RunFont::Symbol, "S"},
                           {RunFont::Body, "  находим  обра-"}}},
    {512, 195, BlackText, {{RunFont::Body, "зующие,  которые  пересекает  "}, {RunFont::Italic, "a"},
                           {RunFont::Body, ";"}}},
    {490, 220, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "a"}, {RunFont::Symbol, " З F"},
                           {RunFont::Italic, "  =  A ,  A"}, {RunFont::Index, "1"}}},
};

const RunLine Page4[] = {
    {490, 245, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Italic, "h"}, {RunFont::Symbol, " ' "},
                           {RunFont::Italic, " A  =>  B"}, {RunFont::Symbol, " О "}, {RunFont::Italic, " f"}}},
    {558, 265, BlackText, {{RunFont::Italic, "h"}, {RunFont::Index, "1"}, {RunFont::Symbol, " ' "}, {RunFont::Italic, " A"}, {RunFont::Index, "1"}, {RunFont::Italic, "  =>  B"}, {RunFont::Index, "1"}, {RunFont::Symbol, " О "},
                           {RunFont::Italic, " f"}}},
    {650, 285, BlackText, {{RunFont::Body, "-  два  решения"}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(450, 55), .flow = Page1};
MORLIN_PAGE("14.43", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.43", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.43", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.43", Page4Text);

void LabelsOfA1() {
    Labels(19, 0, 3, {{F.X(10), F.Y(10), -9, -26, "A''"}, {F.X(11), F.Y(11), -5, -22, "A''"}});
    Labels(14, 0, 0, {{F.X(10), F.Y(10), 2, -17, "1"}});
}

void Step0() {
    SetCaption("    14.43  Соединяющая  прямые  горизонталь");
    OriginX = 90;
    OriginY = 200;
    Unit = 2.05;
    const double s = Unit;
    tx[0] = OriginX;
    tz[0] = OriginY - 85 * s;
    ty[0] = OriginY + 120 * s;
    tx[1] = tx[0] + 110 * s;
    tz[1] = tz[0] + 80 * s;
    ty[1] = ty[0];
    tx[2] = tx[1];
    tz[2] = OriginY - 60 * s;
    ty[2] = OriginY + 60 * s;
    tx[3] = tx[0];
    tz[3] = tz[2] + 60 * s;
    ty[3] = ty[2] + 80 * s;
    GivenLinesAB(F, H);
    Select(ThinPen(10));
    Line(F.At(0), H.At(0));
    Line(F.At(2), H.At(2));
    Dots(ThinPen(4), ColorBrush(4), {F.At(0), H.At(0), F.At(2), H.At(2)}, FloatScaled{2});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(2), F.Y(2), 10, -12, "a''"}, {H.X(2), H.Y(2), 10, -12, "a'"},
                      {F.X(0), F.Y(0), 43, 4, "f ''"}, {H.X(0), H.Y(0), 22, -25, "f '"}});
    Text14_43Page1();
}

void Step1() {
    Line(ThinPen(0), Dev(tx[0] - 40, OriginY), Dev(tx[2] + 140, OriginY));
    Text14_43Page2();
}

void Step2() {
    Radius = 38 * Unit;
    FrontF = F.Slope(0, 1);
    tx[4] = tx[0] + (OriginY - tz[0]) / FrontF;
    const double a50 = Radians(50);
    H.Set(20, tx[4] + Radius * std::cos(a50), ty[0] + Radius * std::sin(a50));
    H.Set(21, tx[4] + (Radius + 40) * std::cos(a50), ty[0] + (Radius + 40) * std::sin(a50));
    RadiusSlope = std::tan(a50);
    const double r = Radius;
    Select(ThickPen(4));
    Line(F.At(1), Dev(tx[4], OriginY));
    Line(H.At(1), Dev(tx[4], ty[0]));
    Path(ThickPen(5), {Dev(tx[0] - r, tz[0]), Dev(tx[0] + r, tz[0]), Dev(tx[4] + r, OriginY), Dev(tx[4] - r, OriginY),
               Dev(tx[0] - r, tz[0])});
    const Pt trace = {tx[4], ty[0]}, low = {tx[4], ty[0] + r}, high = {tx[4], ty[0] - r};
    const Pt start = Dev(tx[0], ty[0] + r);
    DrawArc(CurveBox::AboutDesign({tx[0], ty[0]}, r, r), start, start);
    const int left = Trunc(Sx(trace.x - r)), top = Trunc(Sy(trace.y - r)), right = Trunc(Sx(trace.x + r)),
              bottom = Trunc(Sy(trace.y + r));
    DrawArc(CurveBox::Pixels(left, top, right, bottom), Dev(low), Dev(high));
    Line(Dev(tx[0], ty[0] - r), Dev(tx[4], ty[0] - r));
    Line(Dev(tx[0], ty[0] + r), Dev(tx[4], ty[0] + r));
    Select(DashedPen(5));
    DrawArc(CurveBox::Pixels(left, top, right, bottom), Dev(high), Dev(low));
    Dots(ThinPen(4), ColorBrush(4), {F.At(0)}, FloatScaled{2});
    Select(ThinPen(0));
    Select(ColorBrush(0));
    const Pt p21 = H.At(21);
    Path({Dev(trace), p21, {p21.x + Sx(50), p21.y}});
    DrawArrowHead(H.X(20), H.Y(20), RadiusSlope, 12 * Sy(), 0, 2);
    Labels(20, 0, 0, {{Sx(tx[0] + r), F.Y(0), 45, 12, "Ф''"}, {Sx(tx[0] + r), Sy(ty[0] + r), 40, 3, "Ф'"},
                      {p21.x, p21.y, 30, -22, "20"}});
    Labels(20, 0, 3, {{p21.x, p21.y, 5, -22, "R ="}});
}

void Step3() {
    for (auto* t : {&tx, &ty, &tz}) (*t)[5] = 0.9 * (*t)[2] + 0.1 * (*t)[3];
    tx[6] = tx[5] + (OriginY - tz[5]) / FrontF;
    Select(ThickPen(4));
    Line(F.At(5), Dev(tx[6], OriginY));
    Line(Dev(tx[0] - 10, ty[5]), Dev(tx[6] + 10, ty[5]));
    Line(ThinPen(10), F.At(5), H.At(5));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {F.At(5), H.At(5)}, FloatScaled{3});
    Labels(20, 0, 3, {{F.X(5), F.Y(5), 73, 30, "b''"}, {H.X(5), H.Y(5), -70, -22, "b'"}});
    Labels(16, 0, 0, {{F.X(5), F.Y(5), -4, -21, "1''"}, {H.X(5), H.Y(5), -15, -18, "1'"}});
    Text14_43Page3();
}

void Step4() {
    Select(ColorBrush(14));
    Dots(ThinPen(9), NoBrush, {Dev(tx[6], OriginY), F.At(3)}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(tx[6]), Sy(OriginY), 0, -20, "2''"}, {F.X(3), Sy(OriginY), -18, -19, "3''"}});
}

void Step5() {
    Select(ThinPen(10));
    Line(Dev(tx[6], OriginY), Dev(tx[6], ty[5]));
    Line(H.At(0), H.At(3));
    Line(ThickPen(9), Dev(tx[6], ty[5]), H.At(3));
    Dots(ThinPen(4), ColorBrush(4), {H.At(0)}, FloatScaled{2});
    Select(ColorBrush(14));
    Dots(ThinPen(9), NoBrush, {Dev(tx[6], OriginY), H.At(3), Dev(tx[6], ty[5])}, FloatScaled{3});
    Labels(16, 0, 0, {{Sx(tx[6]), Sy(ty[5]), -1, 3, "2'"}, {Sx(tx[0]), H.Y(3), -1, 3, "3'"}});
}

void Step6() {
    PlanLine = (ty[5] - ty[3]) / (tx[6] - tx[3]);
    const Crossings onCircle = IntersectLineCircle(tx[4], ty[0], Radius, tx[6], ty[5], PlanLine);
    H.Set(7, onCircle.a);
    H.Set(8, onCircle.b);
    Dots(ThinPen(9), NoBrush, {H.At(7), H.At(8)}, FloatScaled{3});
    Labels(16, 0, 0, {{H.X(7), H.Y(7), 3, 2, "5'"}, {H.X(8), H.Y(8), -5, 3, "4'"}});
}

void Step7() {
    PlanA = H.Slope(3, 2);
    FrontA = F.Slope(3, 2);
    tx[10] = tx[2] + (ty[7] - ty[2]) / PlanA;
    ty[10] = ty[7];
    tz[10] = tz[2] + (tx[10] - tx[2]) * FrontA;
    tx[11] = tx[2] + (ty[8] - ty[2]) / PlanA;
    ty[11] = ty[8];
    tz[11] = tz[2] + (tx[11] - tx[2]) * FrontA;
    H.Line(DashedPen(5), 7, 10);
    H.Line(ThickPen(5), 8, 11);
    Dots(ThinPen(9), NoBrush, {H.At(7), H.At(8)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {H.At(10), H.At(11)}, FloatScaled{3});
    H.Labels(19, 0, 3, {{10, -4, 2, "A'"}, {11, -6, 3, "A'"}});
    H.Labels(14, 0, 0, {{10, 6, 11, "1"}});
}

void Step8() {
    Select(ThinPen(10));
    Line(H.At(10), F.At(10));
    Line(H.At(11), F.At(11));
    Dots(ThinPen(9), NoBrush, {H.At(10), H.At(11), F.At(10), F.At(11)}, FloatScaled{3});
    LabelsOfA1();
}

void Step9() {
    ClearScreen();
    GivenLinesAB(F, H);
    Dots(ThinPen(9), ColorBrush(9), {H.At(10), H.At(11), F.At(10), F.At(11)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{F.X(2), F.Y(2), 10, -12, "a''"}, {H.X(2), H.Y(2), 10, -12, "a'"},
                      {F.X(0), F.Y(0), 28, -14, "f ''"}, {H.X(0), H.Y(0), 22, -25, "f '"}});
    Labels(19, 0, 3, {{F.X(10), F.Y(10), -9, -26, "A''"}, {F.X(11), F.Y(11), -5, -22, "A''"},
                      {H.X(10), H.Y(10), -6, 4, "A'"}, {H.X(11), H.Y(11), -15, -18, "A'"}});
    Labels(14, 0, 0, {{F.X(10), F.Y(10), 2, -17, "1"}, {H.X(10), H.Y(10), 5, 13, "1"}});
    Text14_43Page1();
    Text14_43Page2();
    Text14_43Page3();
    Text14_43Page4();
}

void Step10() {
    tx[12] = tx[0] + (tz[10] - tz[0]) / FrontF;
    tx[13] = tx[0] + (tz[11] - tz[0]) / FrontF;
    Line(ThickPen(6), Dev(tx[13] - 100, tz[11]), Dev(tx[11] + 100, tz[11]));
    Dots(ThinPen(9), NoBrush, {F.At(11), Dev(tx[13], tz[11])}, FloatScaled{3});
    Labels(20, 0, 3, {{Sx(tx[11]), F.Y(11), 82, -22, "h''"}});
    Labels(19, 0, 3, {{Sx(tx[13]), F.Y(11), -3, -22, "B''"}});
}

void Step11() {
    H.Set(14, 2 * tx[11] - tx[13], 2 * ty[11] - ty[0]);
    H.Set(15, 2 * tx[13] - tx[11], 2 * ty[0] - ty[11]);
    const Pt b = Dev(tx[13], ty[0]);
    Line(ThinPen(10), Dev(tx[13], tz[11]), b);
    H.Line(ThickPen(6), 14, 15);
    Dots(ThinPen(9), NoBrush, {b, H.At(11), Dev(tx[13], tz[11])}, FloatScaled{3});
    H.Labels(20, 0, 3, {{14, 5, -2, "h'"}});
    Labels(19, 0, 3, {{b.x, b.y, -1, 3, "B'"}});
}

void Step12() {
    Line(ThickPen(3), Dev(tx[12] + 100, tz[10]), Dev(tx[10] - 100, tz[10]));
    Dots(ThinPen(9), NoBrush, {F.At(10), Dev(tx[12], tz[10])}, FloatScaled{3});
    const Pt a = F.At(10), b = Dev(tx[12], tz[10]);
    Labels(20, 0, 3, {{a.x, a.y, -90, 3, "h''"}});
    Labels(14, 0, 0, {{a.x, a.y, -80, 13, "1"}, {b.x, b.y, 12, -17, "1"}});
    Labels(19, 0, 3, {{b.x, b.y, 1, -26, "B''"}});
}

void Step13() {
    H.Set(16, 2 * tx[10] - tx[12], 2 * ty[10] - ty[0]);
    H.Set(17, 2 * tx[12] - tx[10], 2 * ty[0] - ty[10]);
    const Pt b = Dev(tx[12], ty[0]);
    Line(ThinPen(10), Dev(tx[12], tz[10]), b);
    H.Line(ThickPen(3), 16, 17);
    Dots(ThinPen(9), NoBrush, {b, H.At(10), Dev(tx[12], tz[10])}, FloatScaled{3});
    H.Labels(20, 0, 3, {{16, 10, -20, "h'"}});
    Labels(14, 0, 0, {{H.X(16), H.Y(16), 20, -10, "1"}, {b.x, b.y, 3, 12, "1"}});
    Labels(19, 0, 3, {{b.x, b.y, -8, 3, "B'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12, Step13};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_43Page1() { PrintPage(Page1Text); }
void Text14_43Page2() { PrintPage(Page2Text); }
void Text14_43Page3() { PrintPage(Page3Text); }
void Text14_43Page4() { PrintPage(Page4Text); }

void Illustration14_43() { RunStep(Steps); }

// 14.87: the point A of the line a at distance 10 from the cone Ф(i, k),
// and through it the line b perpendicular to k at 30 degrees to the
// horizontal plane.  A is where a meets the coaxial cone Ф1 whose generators
// lie 10 inside those of Ф (by the plane through its apex and a); b lies in
// the plane Σ(h, f) through A perpendicular to k and is found by turning a
// frontal line at 30 degrees about the vertical j through A into Σ.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.
//   0 S  1 K  2, 3 the points of a   4 E, the base of Ф on k   5, 6 the
//   ends of Ф's contour at the base   7 50 inside the left contour   10 S1
//   11, 12 the ends of Ф1's contour   13 point 1   14 point 2   15 point 3
//   16 A   17, 18 the ends of h' and f   20 the end of b̄''   21 point 4
//   22 the end of h1'   23 point 5̄   25 point 5   26, 27, 28 the ends of b
//   40, 50 the feet of the right angles   55, 56, 60 ends of short lines
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double BaseRadius;   // the base of Ф
double Offset30;     // the foot of the 30 degree frontal b̄ from A, plus one
double InnerDistance;  // the generators of Ф1, 50 (drawn 10) inside those of Ф
double InnerRadius;  // the base of Ф1
double Reach30;      // the frontal b̄ drawn to 220
double CircleJ;      // 5̄ turned about j
double Frontal30;    // b̄ at 30 degrees
double Generator;    // Ф's generator in the frontal view
double FrontA;       // a''
double PlanA;        // a'
double PlanTrace;    // the trace of the plane (S1, a)
double Generator3;   // the generator S1-3
double FrontK;       // k''
double PlanK;        // k'
double FrontB;       // b̄ through 16 and 20

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);


// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Через  точку", BlackText},
                          {RunFont::Italic, " A"}, {RunFont::Body, ",  находящуюся", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "на прямой"}, {RunFont::Italic, " a", GivenBlue},
                          {RunFont::Body, " и удалённую от поверх-"}}},
    {470, 50, BlackText, {{RunFont::Body, "ности конуса"}, {RunFont::Body, " Ф (", GivenBlue},
                          {RunFont::Italic, "i ,  k", GivenBlue}, {RunFont::Body, ")", GivenBlue},
                          {RunFont::Body, " на"}, {RunFont::Body, " 10,", GivenBlue}, {RunFont::Body, " провес-"}}},
    {470, 70, BlackText, {{RunFont::Body, "ти прямую"}, {RunFont::Italic, " b", GivenBlue}, {RunFont::Body, ",  если"},
                          {RunFont::Italic, " b", GivenBlue}, {RunFont::Symbol, " ^", GivenBlue},
                          {RunFont::Italic, " k", GivenBlue}, {RunFont::Body, " и наклоне-"}}},
    {470, 90, BlackText, {{RunFont::Body, "на к горизонтальной плоскости  проек-"}}},
    {470, 110, BlackText, {{RunFont::Body, "ций  под  углом"}, {RunFont::Body, " 30", GivenBlue},
                           {RunFont::Degree, nullptr, GivenBlue}, {RunFont::Body, ".", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 135),
                               .flow = Page1Runs};
MORLIN_PAGE("14.87", Page1);

// Σ, ⊥, ∩ and Π in the Symbol face; Ф1 and Π1 with their indices.
const RunLine Page2Runs[] = {
    {495, 140, BlackText, {{RunFont::Body, "Для  нахождения  точки"}, {RunFont::Italic, " A"},
                           {RunFont::Body, " строим"}}},
    {470, 160, BlackText, {{RunFont::Body, "вспомогательный  конус,  образующие"}}},
    {470, 180, BlackText, {{RunFont::Body, "которого удалены от  заданного  кону-"}}},
    {470, 200, BlackText, {{RunFont::Body, "са  на  10.   Через  точку"}, {RunFont::Italic, " A"},
                           {RunFont::Body, " проводим"}}},
    {470, 220, BlackText, {{RunFont::Body, "плоскость"}, {RunFont::Symbol, " S ("}, {RunFont::Italic, "h ,  f"},
                           {RunFont::Symbol, ") ^"}, {RunFont::Italic, " k"}, {RunFont::Body, ".  В плоскости"}}},
    {470, 240, BlackText, {{RunFont::Symbol, "S"}, {RunFont::Body, " находится прямая"}, {RunFont::Italic, " b"},
                           {RunFont::Body, ",  наклонённая"}}},
    {470, 260, BlackText, {{RunFont::Body, "под углом  30"}, {RunFont::Degree}, {RunFont::Body, " к плоскости"},
                           {RunFont::Symbol, " P"}, {RunFont::Index, "1"}, {RunFont::Symbol, " ."}}},
    {470, 285, BlackText, {{RunFont::Body, "1)  Ф ("}, {RunFont::Italic, "i ,  k"}, {RunFont::Body, ")  =>  Ф"},
                           {RunFont::Index, "1"}, {RunFont::Italic, " =>  A = a"}, {RunFont::Symbol, " З"},
                           {RunFont::Body, " Ф"}, {RunFont::Index, "1"}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.87", Page2);

// ∈, ⊥, ∠ and Π in the Symbol face; the bars mark the turned line b̄.
const RunLine Page3Runs[] = {
    {470, 310, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " A"}, {RunFont::Symbol, " О S ("},
                           {RunFont::Italic, "h ,  f"}, {RunFont::Symbol, ") ^"}, {RunFont::Italic, " k ,"}}},
    {495, 335, BlackText, {{RunFont::Italic, "A"}, {RunFont::Symbol, " О"}, {RunFont::Italic, " b"}, {RunFont::Bar},
                           {RunFont::Symbol, ",  Р (P"}, {RunFont::Index, "1"}, {RunFont::Italic, ","},
                           {RunFont::Italic, " b"}, {RunFont::Bar}, {RunFont::Symbol, ") = 30"}, {RunFont::Degree},
                           {RunFont::Italic, ","}, {RunFont::Italic, " b"}, {RunFont::Bar},
                           {RunFont::Italic, "' = f '"}}},
    {470, 360, BlackText, {{RunFont::Body, "3)  поворачиваем  прямую"}, {RunFont::Italic, " b"}, {RunFont::Bar},
                           {RunFont::Body, " вокруг"}}},
    {495, 385, BlackText, {{RunFont::Body, "оси"}, {RunFont::Italic, " j"}, {RunFont::Symbol, " ^ P"},
                           {RunFont::Index, "1"}, {RunFont::Italic, ",  A"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " j"}, {RunFont::Body, " до совмещения"}}},
    {495, 410, BlackText, {{RunFont::Body, "с плоскостью"}, {RunFont::Symbol, " S"},
                           {RunFont::Body, " (используем  про-"}}},
    {495, 435, BlackText, {{RunFont::Body, "извольную горизонталь плоскости)"}}},
};
const PageDescription Page3 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3Runs};
MORLIN_PAGE("14.87", Page3);

// ------------------------------------------------------------- figures

// An arrowhead of a dimension in ThinPen 0 with the black brush: its tip at
// the design point, on the line of slope k, its length l (times ScaleY).
void SignArrowHead(Pt tip, double k, double l, int side) {
    Select(SignPen);
    Select(ColorBrush(0));
    DrawArrowHead(Sx(tip.x), Sy(tip.y), k, l * Sy(), side, 2);
}

// The given k and a, the axis i'' and the short centre line through S'.
void GivenLinesIKA() {
    Select(EdgePen);
    front.Line(0, 1);
    plan.Line(0, 1);
    front.Line(2, 3);
    plan.Line(2, 3);
    Line(AxisPen, Dev(tx[0], tz[0] - 5), Dev(tx[0], ty[3] - 5));
    Line(Dev(tx[0] - 20, ty[0]), Dev(tx[0] + 20, ty[0]));
}
void LabelsOfLinesIKA(double aDx, double aDy) {
    front.Labels(20, 0, 3, {{0, -21, -12, "i''"}, {1, 0, -27, "k''"}, {3, aDx, aDy, "a''"}});
    plan.Labels(20, 0, 3, {{0, -17, -22, "i'"}, {1, -2, 7, "k'"}, {3, 10, -12, "a'"}});
}

void Step0() {
    SetCaption("    14.87  Конус  и  прямая");
    OriginX = 190;
    OriginY = 220;
    const double u = 3.7;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 45 * u;
    tz[0] = OriginY - 50 * u;
    tx[1] = tx[0] + 40 * u;
    ty[1] = ty[0] - 40 * u;
    tz[1] = tz[0] + 50 * u;
    tx[2] = tx[0] - 10 * u;
    ty[2] = ty[0] + 5 * u;
    tz[2] = tz[0] + 35 * u;
    tx[3] = tx[1] + 5 * u;
    ty[3] = ty[2] + 30 * u;
    tz[3] = tz[2] - 25 * u;
    GivenLinesIKA();
    SelectTextColour(BlackText);
    LabelsOfLinesIKA(10, -12);
    Text14_87Page1();
}

// The point E of k in the base plane of Ф.
void Step1() {
    for (auto* t : {&tx, &ty, &tz}) (*t)[4] = 0.2 * (*t)[0] + 0.8 * (*t)[1];
    Line(LinkPen, plan.At(4), front.At(4));
    plan.Dots(MarkPen, ColorBrush(14), {4});
    front.Dots(MarkPen, ColorBrush(14), {4});
    Text14_87Page2();
}

// The outline of Ф: E turned about i into the frontal position.
void Step2() {
    BaseRadius = std::hypot(tx[4] - tx[0], ty[4] - ty[0]);
    tx[5] = tx[0] + BaseRadius;
    const Pt s = plan.Stored(0), right = {tx[5], ty[0]};
    Line(ThinPen(14), Dev(s.x - 20, s.y), Dev(s.x + 20, s.y));
    Line(AxisPen, Dev(s.x - BaseRadius - 5, s.y), Dev(s.x + BaseRadius + 5, s.y));
    Line(SignPen, Dev(10, tz[4]), Dev(tx[5] + 30, tz[4]));
    Line(LinkPen, Dev(right), Dev(tx[5], tz[4]));
    Select(AuxPen);
    DrawArc(CurveBox::AboutDevice(Dev(s), Sx(BaseRadius), Sy(BaseRadius)), Dev(right), Dev(plan.Stored(4)));
    Line(front.At(0), Dev(tx[5], tz[4]));
    plan.Dots(MarkPen, ColorBrush(14), {4});
    front.Dots(MarkPen, ColorBrush(14), {4});
}

void Step3() {
    tx[6] = tx[0] - BaseRadius;
    Select(AuxPen);
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(0)), Sx(BaseRadius), Sy(BaseRadius)), Dev(plan.Stored(4)), Dev({tx[5], ty[0]}));
    Line(front.At(0), Dev(tx[6], tz[4]));
    plan.Dots(MarkPen, ColorBrush(14), {4});
    Labels(20, 0, {{Sx(tx[6] + 28), Sy(tz[4] - 60), 0, 0, "Ф''"}, {plan.X(0), plan.Y(0), -110, 142, "Ф'"}});
}

// The auxiliary cone Ф1, its generators 10 inside those of Ф.
void Step4() {
    Generator = (tz[0] - tz[4]) / (tx[0] - tx[6]);
    InnerDistance = 50;
    front.Set(7, PointAlong(front.Stored(0), -1 / Generator, InnerDistance, LargerX));
    tx[10] = tx[0];
    ty[10] = ty[0];
    tz[10] = tz[7] + Generator * (tx[0] - tx[7]);
    tz[11] = tz[4];
    tx[11] = tx[10] + (tz[11] - tz[10]) / Generator;
    InnerRadius = tx[10] - tx[11];
    tx[12] = tx[10] + InnerRadius;
    front.Line(AuxPen, 10, 11);
    Line(front.At(10), Dev(tx[12], tz[11]));
    plan.Circle(10, InnerRadius);
    front.Set(50, (tx[10] + tx[11]) / 2, (tz[10] + tz[11]) / 2);
    front.Meet(51, 50, -1 / Generator, 0, Generator);
    front.Line(SignPen, 50, 51);
    SignArrowHead(front.Stored(50), -1 / Generator, 9, 0);
    SignArrowHead(front.Stored(51), -1 / Generator, 9, 1);
    front.Labels(18, 0, 0, {{50, -10, -35, "10"}});
    front.Labels(20, 0, 0, {{11, -18, -30, "Ф''"}});
    Labels(20, 0, {{Sx(tx[11] + 15), Sy(ty[0] + 70), 0, 0, "Ф'"}});
    front.Labels(14, 0, 0, {{11, -4, -20, "1"}});
    Labels(14, 0, {{Sx(tx[11] + 29), Sy(ty[0] + 80), 0, 0, "1"}});
}

// Point 1, where a meets the base plane of Ф1.
void Step5() {
    FrontA = front.Slope(2, 3);
    tz[13] = tz[11];
    tx[13] = tx[3] + (tz[13] - tz[3]) / FrontA;
    front.Line(ThinPen(9), 2, 13);
    front.Dots(MarkPen, ColorBrush(14), {13});
    front.Labels(16, 0, 0, {{13, 5, 2, "1''"}});
}

void Step6() {
    PlanA = plan.Slope(2, 3);
    ty[13] = ty[2] + PlanA * (tx[13] - tx[2]);
    Line(LinkPen, plan.At(13), front.At(13));
    plan.Line(ThinPen(9), 2, 13);
    front.Dots(MarkPen, ColorBrush(14), {13});
    plan.Dots(MarkPen, ColorBrush(14), {13});
    plan.Labels(16, 0, 0, {{13, 5, -16, "1'"}});
}

// Point 2, where a meets the horizontal plane through S1.
void Step7() {
    tz[14] = tz[10];
    tx[14] = tx[3] + (tz[14] - tz[3]) / FrontA;
    front.Line(ThinPen(9), 10, 14);
    front.Dots(MarkPen, ColorBrush(14), {14});
    front.Labels(16, 0, 0, {{14, 5, 2, "2''"}});
}

void Step8() {
    ty[14] = ty[2] + PlanA * (tx[14] - tx[2]);
    Line(LinkPen, plan.At(14), front.At(14));
    plan.Line(ThinPen(9), 10, 14);
    front.Dots(MarkPen, ColorBrush(14), {14});
    plan.Dots(MarkPen, ColorBrush(14), {14});
    plan.Labels(16, 0, 0, {{14, -9, 3, "2'"}});
}

// Point 3: the trace of the plane (S1, a) meets the base circle of Ф1.
void Step9() {
    PlanTrace = plan.Slope(10, 14);
    plan.Set(15, IntersectLineCircle(tx[10], ty[10], InnerRadius, tx[13], ty[13], PlanTrace).b);
    plan.Line(ThickPen(9), 13, 15);
    plan.Dots(MarkPen, ColorBrush(14), {13});
    plan.Dots(ThinPen(6), ColorBrush(14), {15});
    plan.Labels(16, 0, 0, {{15, -7, 3, "3'"}});
}

// A: the generator S1-3 meets a.
void Step10() {
    Generator3 = plan.Slope(10, 15);
    plan.Meet(16, 10, Generator3, 3, PlanA);
    tz[16] = tz[3] + FrontA * (tx[16] - tx[3]);
    plan.Line(AuxPen, 15, 10);
    plan.Dots(ThinPen(6), ColorBrush(14), {15});
    plan.Dots(MarkPen, ColorBrush(14), {16});
    plan.Labels(19, 0, 3, {{16, -14, 1, "A'"}});
}

void Step11() {
    Line(LinkPen, plan.At(16), front.At(16));
    plan.Dots(MarkPen, ColorBrush(14), {16});
    front.Dots(MarkPen, ColorBrush(14), {16});
    front.Labels(20, 0, 3, {{16, 6, 2, "A''"}});
}

void PrintPages1To3() {
    Text14_87Page1();
    Text14_87Page2();
    Text14_87Page3();
}

void Step12() {
    ClearScreen();
    GivenLinesIKA();
    plan.Dots(MarkPen, ColorBrush(14), {16});
    front.Dots(MarkPen, ColorBrush(14), {16});
    LabelsOfLinesIKA(-15, 5);
    front.Labels(20, 0, 3, {{16, 6, 2, "A''"}});
    plan.Labels(20, 0, 3, {{16, 5, -22, "A'"}});
    PrintPages1To3();
}

// The plane Σ(h, f) through A perpendicular to k.
void Step13() {
    FrontK = front.Slope(0, 1);
    PlanK = plan.Slope(0, 1);
    tx[17] = tx[0] + 140;
    ty[17] = ty[16] - (tx[17] - tx[16]) / PlanK;
    tx[18] = tx[0] + 150;
    tz[18] = tz[16] - (tx[18] - tx[16]) / FrontK;
    front.Meet(40, 16, -1 / FrontK, 0, FrontK);
    plan.Meet(50, 16, -1 / PlanK, 0, PlanK);
    plan.Set(55, PointAlong(plan.Stored(50), -1 / PlanK, 25, SmallerX));
    plan.Set(56, PointAlong(plan.Stored(50), PlanK, 25, SmallerX));
    RightAngleSign(CornersOnRoots(front.At(40), -1 / FrontK, FrontK, 11, LargerX, SmallerX, SmallerX), Sy(2));
    RightAngleSign(CornersOnRoots(plan.At(50), -1 / PlanK, PlanK, 11, SmallerX, SmallerX, SmallerX), Sy(2));
    Line(AuxPen, front.At(16), Dev(tx[17] + 70, tz[16]));
    plan.Line(16, 17);
    Line(FrontalPen, plan.At(16), Dev(tx[18], ty[16]));
    front.Line(16, 18);
    plan.Line(ThinPen(6), 16, 55);
    plan.Line(MarkPen, 0, 56);
    plan.Dots(MarkPen, ColorBrush(14), {16});
    front.Dots(MarkPen, ColorBrush(14), {16});
    Labels(20, 3,
           {{Sx(tx[17] + 80), Sy(tz[16] - 12), 0, 0, "h''"},
            {plan.X(17), plan.Y(17), -5, -30, "h'"},
            {Sx(tx[16] + 73), Sy(tz[18] + 20), 0, 0, "f ''"},
            {plan.X(16), plan.Y(16), 60, -25, "f '"}});
}

// The frontal b̄ through A at 30 degrees to the horizontal plane.
void Step14() {
    Reach30 = 220;
    Offset30 = 95;
    const double a = Radians(30);
    front.Set(20, tx[16] + Reach30 * std::cos(a), tz[16] - Reach30 * std::sin(a));
    front.Set(60, tx[16] + Offset30 * std::cos(a), tz[16] - Offset30 * std::sin(a));
    Frontal30 = -std::tan(a);
    Offset30 = Offset30 + 1;
    const Pt A = front.Stored(16);
    front.Line(ThickPen(9), 16, 20);
    Line(Dev(tx[18], ty[16]), Dev(tx[20], ty[16]));
    front.Dots(MarkPen, ColorBrush(14), {16});
    Select(SignPen);
    Select(ColorBrush(0));
    DrawArc(CurveBox::AboutDevice(Dev(A), Sx(Offset30), Sy(Offset30)), Dev({A.x + Offset30, A.y}), Dev(front.Stored(60)));
    SignArrowHead(front.Stored(60), -1 / Frontal30, 7, 1);
    SignArrowHead({A.x + 95, A.y}, 200, 7, 0);
    DegreeSign(A.x + 119, A.y - 24, 2.5);
    const Pt b1 = front.At(20), b2 = Dev(tx[20], ty[16]);
    LabelBar(b1, 10, 28, -15);
    LabelBar(b2, 8, 26, -22);
    Labels(16, 0, {{Sx(A.x + 101), Sy(A.y - 28), 0, 0, "30"}});
    Labels(20, 3, {{b1.x, b1.y, 10, -15, "b''"}, {b2.x, b2.y, 8, -22, "b'"}});
}

// The second horizontal h1 of Σ through point 4 of f, and the axis j.
void Step15() {
    tx[21] = tx[16] + 0.9 * (tx[18] - tx[16]);
    tz[21] = tz[16] + 0.9 * (tz[18] - tz[16]);
    ty[21] = ty[16];
    tx[22] = tx[21] + 90;
    ty[22] = ty[21] - 90 / PlanK;
    Line(LinkPen, plan.At(21), front.At(21));
    Line(AuxPen, front.At(21), Dev(tx[22], tz[21]));
    plan.Line(21, 22);
    Line(AxisPen, Dev(tx[16], tz[0] - 5), Dev(tx[16], tz[4]));
    plan.Dots(MarkPen, ColorBrush(14), {21});
    front.Dots(MarkPen, ColorBrush(14), {21, 16});
    Labels(20, 3,
           {{Sx(tx[22] - 10), Sy(tz[21] + 3), 0, 0, "h''"},
            {plan.X(22), plan.Y(22), -10, 1, "h'"},
            {Sx(tx[16] + 8), Sy(tz[0] - 5), 0, 0, "j''"}});
    Labels(14, 0, {{Sx(tx[22]), Sy(tz[21] + 14), 0, 0, "1"}, {plan.X(22), plan.Y(22), 0, 12, "1"}});
    front.Labels(16, 0, 0, {{21, -5, -19, "4''"}});
    plan.Labels(16, 0, 0, {{21, 5, -19, "4'"}});
}

// The point 5̄ of b̄ at the height of h1.
void Step16() {
    FrontB = front.Slope(16, 20);
    tz[23] = tz[21];
    tx[23] = tx[16] + (tz[23] - tz[16]) / FrontB;
    ty[23] = ty[16];
    front.Dots(MarkPen, ColorBrush(14), {23});
    LabelBar(front.At(23), 5, 18, 5);
    front.Labels(16, 0, 0, {{23, 5, 5, "5''"}});
}

void Step17() {
    Line(LinkPen, plan.At(23), front.At(23));
    front.Dots(MarkPen, ColorBrush(14), {23});
    plan.Dots(MarkPen, ColorBrush(14), {23});
    const Pt p = Dev(tx[23], ty[21]);
    LabelBar(p, 5, 17, -19);
    Labels(16, 0, {{p.x, p.y, 5, -19, "5'"}});
}

// 5̄ turned about j on its horizontal circle onto h1' at 5.
void Step18() {
    CircleJ = tx[23] - tx[16];
    plan.Set(25, IntersectLineCircle(tx[16], ty[16], CircleJ, tx[21], ty[21], -1 / PlanK).b);
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(16)), Sx(CircleJ), Sy(CircleJ)), Dev(plan.Stored(25)), Dev(plan.Stored(23)));
    plan.Dots(MarkPen, ColorBrush(14), {25, 23});
    plan.Labels(16, 0, 0, {{25, 6, -15, "5'"}});
}

void Step19() {
    tz[25] = tz[21];
    Line(LinkPen, plan.At(25), front.At(25));
    plan.Dots(MarkPen, ColorBrush(14), {25});
    front.Dots(MarkPen, ColorBrush(14), {25});
    front.Labels(16, 0, 0, {{25, -13, -17, "5''"}});
}

// b = A5.
void Step20() {
    front.Set(26, tx[16] + 1.15 * (tx[25] - tx[16]), tz[16] + 1.15 * (tz[25] - tz[16]));
    plan.Set(27, tx[16] + 1.3 * (tx[25] - tx[16]), ty[16] + 1.3 * (ty[25] - ty[16]));
    plan.Line(EdgePen, 16, 27);
    front.Line(16, 26);
    plan.Dots(MarkPen, ColorBrush(14), {25});
    front.Dots(MarkPen, ColorBrush(14), {25});
    plan.Dots(MarkPen, ColorBrush(14), {16});
    front.Dots(MarkPen, ColorBrush(14), {16});
    front.Labels(20, 0, 3, {{26, -17, -15, "b''"}});
    plan.Labels(20, 0, 3, {{27, -15, -25, "b'"}});
}

void Step21() {
    for (auto* t : {&tx, &ty, &tz}) (*t)[28] = (*t)[16] - 0.3 * ((*t)[25] - (*t)[16]);
    ClearScreen();
    GivenLinesIKA();
    Select(EdgePen);
    plan.Line(28, 27);
    front.Line(28, 26);
    plan.Dots(MarkPen, ColorBrush(14), {16});
    front.Dots(MarkPen, ColorBrush(14), {16});
    LabelsOfLinesIKA(-15, 5);
    front.Labels(20, 0, 3, {{16, 5, -1, "A''"}, {26, -17, -15, "b''"}});
    plan.Labels(20, 0, 3, {{16, 5, -22, "A'"}, {27, -15, -25, "b'"}});
    PrintPages1To3();
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21};

}  // namespace

void Text14_87Page1() { PrintPage(Page1); }
void Text14_87Page2() { PrintPage(Page2); }
void Text14_87Page3() { PrintPage(Page3); }

void Illustration14_87() { RunStep(Steps); }

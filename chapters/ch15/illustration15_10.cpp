// Illustration 15.10: the perspective of a point by change of the object
// plane.  A spatial sketch (step 0), the plan and the picture of a point A
// of the object plane and of a point B above it (steps 1-9), and the same
// with the horizon beyond the drawing, by compass arcs over the base line
// (steps 10-24).  Points in design units in tx, ty; each drawing's later
// steps draw from the device copy its first step makes.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

constexpr int StepCount = 25;

const Drawing d(DesignUnits);
const Slots q;

// Pens and brushes of the palette.
constexpr Brush PlaneBrush = TanBrush;
constexpr Brush SigmaBrush = PaleGreenBrush;

// The label fonts: height, face, style.
#define F1 19, 0, 3   // letters of points and lines
#define F2 13, 0, 0   // subscripts "1", "2"
#define F3 15, 0, 0   // numbers of construction points
#define F4 14, 0, 0   // subscripts of Π
#define F5 24, 1, 0   // "P": Π
#define F6 21, 1, 0   // "S": Σ
#define F7 18, 1, 0   // "D": Δ
#define F8 18, 0, 3   // "M", "N" of the new plane

// ------------------------------------------------ drawing 1: the sketch
void ComputeSketch() {
    const double m = 2.3;
    const double L3 = 110 * m * 1.1, L4 = 50 * m, L5 = 30 * m * 1.5, L6 = 100 * m, L7 = 30 * m,
                 L8 = 12 * m, L9 = 80 * m;
    d.Set(0, 10, 440);
    d.Set(1, tx[0] + L3, ty[0] - L4);
    d.Set(2, tx[1] + L4, ty[1] + L5);
    d.Set(3, tx[2] - L3, ty[2] + L4);
    d.Set(4, 0.6 * tx[0] + 0.4 * tx[1], 0.6 * ty[0] + 0.4 * ty[1]);
    d.Set(5, 0.6 * tx[3] + 0.4 * tx[2], 0.6 * ty[3] + 0.4 * ty[2]);
    d.Set(6, tx[5], ty[5] - L6);
    d.Set(7, tx[6] - L4, ty[6] - L5);
    d.Set(8, tx[0] + L7, ty[0] + L8);
    d.Set(9, tx[8], ty[8] - L9);
    const double dk = d.Slope(0, 1);   // perpendicular to the picture plane
    const double s = d.Slope(5, 4);    // along k
    d.Meet(10, 4, s, 8, dk);
    d.Set(11, tx[10], ty[10] - L9);
    d.Set(12, tx[4], ty[4] - L9);
    d.Set(13, tx[5], ty[5] - L9);
    d.Set(14, 0.4 * tx[12] + 0.6 * tx[13], 0.4 * ty[12] + 0.6 * ty[13]);
    d.Set(15, 0.4 * tx[4] + 0.6 * tx[5], 0.4 * ty[4] + 0.6 * ty[5]);
    d.Set(16, tx[9] + 2.4 * (tx[14] - tx[9]), ty[9] + 2.4 * (ty[14] - ty[9]));
    d.Set(17, tx[8] + 2.4 * (tx[15] - tx[8]), ty[8] + 2.4 * (ty[15] - ty[8]));
    d.Meet(18, 17, dk, 8, s);
    const double e = d.Slope(18, 9);
    d.Meet(19, 17, e, 9, dk);
    d.Meet(20, 17, dk, 4, s);
    d.Set(21, tx[15], ty[20] + e * (tx[15] - tx[20]));
    ToDevice15(0, 49);
}

void Step0() {
    SetCaption("    15.10    Перспектива  точки");
    ComputeSketch();
    Select(ThinPen(14));
    Select(SigmaBrush);
    q.Polygon({9, 19, 17, 18});
    q.Polygon({9, 16, 17, 8});
    Select(PlaneBrush);
    q.Polygon({0, 1, 2, 3});
    q.Polygon({4, 5, 6, 7});
    q.Line(ThickPen(9), 9, 19);
    q.Line(9, 16);
    q.Line(ThinPen(9), 9, 17);
    q.Line(EmeraldPen, 9, 8);
    Line(q.P(11), q.Off(11, 0, 40));
    Line(q.P(10), q.Off(10, 0, -40));
    q.Line(ThickPen(4), 4, 5);
    q.Line(12, 13);
    q.Line(14, 15);
    q.Line(8, 17);
    q.Line(17, 18);
    q.Line(20, 11);
    q.Path(ThinPen(4), {0, 1, 2, 3, 0});
    q.Path(ThinPen(4), {4, 7, 6, 5});
    q.Line(8, 10);
    q.Line(16, 17);
    q.Line(9, 18);
    q.Line(17, 19);
    BlueDots(q, {9, 8, 10, 11});
    Rings(q, {14, 15, 17, 20, 21}, 2);
    SetTextColor(ScreenDC, 0);
    q.Labels(F5, {{7, -30, 0, "P"}, {2, -75, 32, "P"}});
    q.Labels(F4, {{7, -12, 2, "0"}, {2, -58, 45, "1"}});
    q.Labels(F1, {{18, 25, -32, "a"},
                  {18, 3, -62, "b"},
                  {11, 3, -22, "P"},
                  {9, -16, -10, "S"},
                  {5, 3, 2, "k"},
                  {13, 6, -8, "h"},
                  {8, -17, -7, "S"},
                  {10, 6, -17, "P"},
                  {17, 8, -12, "A"},
                  {14, 0, -22, "L"},
                  {21, 24, 50, "a'"},
                  {21, -16, 35, "b'"},
                  {21, 9, -16, "A'"}});
    q.Labels(F6, {{19, -17, 15, "S"}, {16, -25, 16, "S"}});
    q.Labels(F2, {{8, -8, 3, "1"}, {10, 14, -7, "1"}, {19, -6, 25, "2"}, {16, -14, 26, "1"}});
    q.Labels(F3, {{20, -17, -9, "2"}, {15, -4, 4, "1"}});
    Text15_10Page1();
}

// ----------------------------------- drawing 2: the plan and the picture
void ComputePlan() {
    d.Set(0, 20, 430);
    d.Set(1, tx[0] + 350, ty[0]);
    d.Set(2, tx[1] + 50, ty[1]);
    d.Set(3, tx[2] + 350, ty[2]);
    d.Set(4, tx[0] + 170, ty[0] + 105);
    d.Set(5, tx[4], ty[0]);
    d.Set(6, tx[2] + 170, ty[0]);
    d.Set(7, tx[6], ty[6] - 200);
    d.Set(8, tx[5] + 80, ty[6] - 150);
    const double carry = tx[6] - tx[4];
    d.Set(9, tx[4] + (ty[0] - ty[4]) / d.Slope(4, 8), ty[0]);
    d.Set(10, tx[8], ty[0]);
    d.Set(11, tx[9] + carry, ty[9]);
    d.Set(12, tx[10] + carry, ty[10]);
    d.Set(13, tx[11], ty[7] + d.Slope(7, 12) * (tx[11] - tx[7]));
    d.Set(14, tx[4] - 90, ty[0] - 110);
    d.Set(15, tx[4] + (ty[0] - ty[4]) / d.Slope(4, 14), ty[0]);
    d.Set(16, tx[7] + 20, ty[0] - 80);
    d.Set(17, tx[15] + carry, ty[16]);
    d.Set(18, tx[14] + carry, ty[16]);
    d.Set(19, tx[17], ty[7] + d.Slope(7, 18) * (tx[17] - tx[7]));
    ToDevice15(0, 49);
}

void Step1() {
    ClearScreen();
    ComputePlan();
    q.Line(ThickPen(0), 0, 1);
    q.Line(2, 3);
    Line(q.XY(2, 7), q.XY(3, 7));
    q.Line(ThinPen(4), 4, 5);
    Select(ColorBrush(4));
    Line(q.P(6), q.Off(6, 0, -25));
    Line(q.P(7), q.Off(7, 0, 25));
    BlueDots(q, {4, 5, 6, 7});
    RedDots(q, {8});
    const Pt h = q.XY(2, 7);
    q.Labels(F1, {{0, 8, 2, "k"},
                  {2, 12, 2, "k"},
                  {4, 10, -8, "S"},
                  {5, -4, -25, "P"},
                  {8, -6, -25, "A = A"},
                  {6, -4, 4, "P"},
                  {7, -4, -23, "P"}});
    Labels(F1, {{h.x, h.y, 6, -20, "h"}});
    q.Labels(F2, {{4, 20, 2, "1"}, {5, 6, -15, "1"}, {8, 35, -15, "1"}, {6, 6, 14, "1"}});
    Text15_10Page1();
}

void Step2() {
    q.Line(ThickPen(4), 8, 4);
    q.Line(8, 10);
    RedDots(q, {8});
    Rings(q, {9, 10});
    q.Labels(F1, {{8, -35, 60, "a"}, {8, 8, 60, "b"}});
    q.Labels(F3, {{9, 4, 3, "1"}, {10, 4, 3, "2"}});
}

void Step3() {
    Rings(q, {11, 12});
    q.Labels(F3, {{11, 4, 3, "1"}, {12, 4, 3, "2"}});
}

void Step4() {
    Select(ThickPen(4));
    Line(q.P(11), q.XY(11, 7));
    q.Line(12, 7);
    Rings(q, {11, 12});
    RedDots(q, {13});
    q.Labels(F1, {{11, -17, -50, "a'"}, {12, -7, -50, "b'"}, {13, 10, -12, "A'"}});
}

void Step5() {
    RedDots(q, {14});
    q.Labels(F1, {{14, -4, -25, "B"}});
    q.Labels(F2, {{14, 7, -15, "1"}});
    Text15_10Page2();
}

void Step6() {
    const Pt four = q.XY(14, 0);
    Select(ThickPen(4));
    Line(q.P(14), four);
    q.Line(4, 14);
    RedDots(q, {14});
    Rings(q, {15});
    Dot(four);
    q.Labels(F1, {{14, 33, 50, "c"}, {14, -15, 50, "d"}});
    Labels(F3, {{four.x, four.y, -8, 3, "4"}, {q.P(15).x, q.P(15).y, -8, 3, "3"}});
}

void Step7() {
    const Pt kbar = q.XY(2, 16);
    Select(ThinPen(0));
    Line(kbar, q.P(16));
    Line(q.Off(16, -40, 6), q.Off(16, -30, 6));
    Line({q.P(2).x + Sx(5), q.P(0).y}, {q.P(2).x + Sx(5), q.P(16).y});
    Line({kbar.x + Sx(11), kbar.y - Sy(20)}, {kbar.x + Sx(21), kbar.y - Sy(20)});
    Select(ThinPen(4));
    Line(q.P(6), {q.P(6).x, q.P(16).y - Sy(25)});
    Rings(q, {17, 18});
    Select(ColorBrush(4));
    Dot(q.XY(7, 16));
    q.Labels(F3, {{17, -4, 3, "3"}, {18, -4, 3, "4"}});
    const Pt n = q.XY(2, 0);
    Labels(F1, {{q.P(16).x, q.P(16).y, -40, 6, "P"},
                {n.x, n.y, -8, -50, "n"},
                {kbar.x, kbar.y, 12, -20, "k"}});
    q.Labels(F2, {{16, -30, 16, "1"}});
}

void Step8() {
    q.Line(ThickPen(4), 18, 7);
    Line(q.P(17), q.XY(17, 7));
    Rings(q, {17, 18});
    RedDots(q, {19});
    q.Labels(F1, {{19, 8, 20, "c'"}, {19, -40, 20, "d'"}, {19, -20, -10, "B'"}});
}

void Step9() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(200 * Sy()));
    Text15_10Page3();
}

// --------------------------- drawing 3: the horizon beyond the drawing
void ComputeFarHorizon() {
    const double ss1 = 170, delta = 0.23 * 170;
    const double t = ss1 / std::tan(60 * Pi / 180);
    d.Set(0, 20, 290);
    d.Set(1, tx[0] + 350, ty[0]);
    d.Set(2, tx[1] + 50, ty[0] + 200);
    d.Set(3, tx[2] + 350, ty[2]);
    d.Set(4, tx[0] + 170, ty[0] + 75);
    d.Set(5, tx[4], ty[0]);
    d.Set(6, tx[2] + 170, ty[2]);
    d.Set(7, tx[1] - 30, ty[0] - 70);
    d.Set(8, tx[0] + 60, ty[0] - 110);
    d.Set(9, tx[4] + 20, ty[0] - 130);
    d.Set(10, tx[4], ty[4] + ss1);
    d.Set(11, tx[4] + t, ty[4]);
    d.Set(12, tx[4] - t, ty[4]);
    const double carry = tx[6] - tx[4];
    // Where the line through i and j meets k (y = ty[0]).
    auto onK = [](int into, int i, int j) {
        d.Meet(into, i, d.Slope(i, j), 0, 0);
        ty[into] = ty[0];
    };
    // The upper meet of the circles of radius |a b| about a and b.
    auto apex = [](int into, int a, int b) {
        const double r = tx[a] - tx[b];
        IntersectCircles(tx[a], ty[a], r, tx[b], ty[b], r);
        d.TakeB(into);
        return r;
    };
    onK(13, 7, 11);
    onK(14, 7, 12);
    d.Set(15, tx[13] + carry, ty[2]);
    d.Set(16, tx[14] + carry, ty[2]);
    Length3 = apex(17, 15, 16);
    d.Set(18, tx[17] - 20, ty[17]);
    onK(19, 8, 11);
    onK(20, 8, 12);
    d.Set(21, tx[19] + carry, ty[2]);
    d.Set(22, tx[20] + carry, ty[2]);
    Length4 = apex(23, 21, 22);
    d.Set(24, tx[4], 0.23 * ty[4] + 0.77 * ty[10]);
    Slope7 = d.Slope(10, 11);
    d.Meet(25, 24, Slope7, 4, 0);
    ty[25] = ty[4];
    d.Set(26, 2 * tx[4] - tx[25], ty[4]);
    onK(27, 9, 25);
    onK(28, 9, 26);
    d.Set(29, tx[27] + carry, ty[2] - delta);
    d.Set(30, tx[28] + carry, ty[2] - delta);
    Length5 = apex(31, 29, 30);
    d.Set(32, tx[2] + 40, ty[2] - 8);
    Slope4 = d.Slope(16, 18);
    ToDevice15(0, 49);
}

// The two compass arcs over the base-line points q1 ("1", "3", "5") and
// q2 ("2", "4", "6") of radius r = |q1 q2|, crossing at the apex and
// running on to the lines of slope -+q (Slope4).
void CompassArcs(int q1, int q2, double r) {
    Select(ThinPen(4));
    const Pt a = q.P(q2), b = q.P(q1);
    DrawEllipseArcBetweenSlopes(a.x, a.y, Sx(r), Sy(r), -Slope4, 0, 1);
    DrawEllipseArcBetweenSlopes(b.x, b.y, Sx(r), Sy(r), 0, Slope4, 0);
}

void Step10() {
    ClearScreen();
    ComputeFarHorizon();
    q.Line(ThickPen(0), 0, 1);
    q.Line(2, 3);
    q.Line(ThinPen(4), 4, 5);
    Select(ColorBrush(4));
    BlueDots(q, {4, 5, 6});
    RedDots(q, {7, 8, 9});
    q.Labels(F1, {{0, 8, 3, "k"},
                  {2, 8, 3, "k"},
                  {7, -3, -25, "A"},
                  {8, -3, -25, "B"},
                  {9, -3, -25, "C"},
                  {4, 7, 3, "S"},
                  {5, -19, 2, "P"},
                  {6, -13, 4, "P"}});
    q.Labels(F2, {{7, 8, -15, "1"},
                  {8, 8, -15, "1"},
                  {9, 8, -15, "1"},
                  {4, 17, 13, "1"},
                  {5, -10, 12, "1"},
                  {6, -4, 14, "1"}});
    Text15_10Page4();
}

void Step11() {
    Select(ThickPen(4));
    Line(q.XY(0, 4), q.XY(1, 4));
    const Pt p = q.XY(0, 4);
    Labels(F1, {{p.x, p.y, 8, 0, "p"}});
    Text15_10Page5();
}

void Step12() {
    q.Line(ThinPen(4), 4, 10);
    BlueDots(q, {10});
    Select(ThinPen(0));
    Line(q.Off(10, -20, -8), q.Off(10, -10, -8));
    Line(q.P(10), q.Off(10, 122, 0));
    Line(q.Off(10, 115, 0), {q.P(10).x + Sx(115), q.P(4).y});
    Line(q.Off(10, 115, -60), q.Off(10, 175, -60));
    q.Labels(F1, {{10, -20, -8, "S"}, {10, 130, -85, "| PP |"}});
    q.Labels(F2, {{10, 156, -75, "1"}});
}

void Step13() {
    Select(ThickPen(0));
    const Pt n = q.P(11), m = q.P(12);
    DrawEllipseArcBetweenSlopes(n.x, n.y, Sx(12), Sy(12), 0, Slope7, 3);
    DrawEllipseArcBetweenSlopes(m.x, m.y, Sx(12), Sy(12), -Slope7, 0, 2);
    q.Line(ThinPen(4), 10, 11);
    q.Line(10, 12);
    Rings(q, {11, 12});
    q.Labels(F1, {{12, -17, 2, "M"}, {11, 1, 2, "N"}});
}

void Step14() {
    q.Line(ThickPen(4), 7, 11);
    q.Line(7, 12);
    RedDots(q, {7});
    Rings(q, {11, 12, 13, 14});
    q.Labels(F3, {{13, -7, -17, "2"}, {14, -7, -17, "1"}});
    Text15_10Page6();
}

void Step15() {
    Rings(q, {15, 16});
    q.Labels(F3, {{15, -2, 3, "2"}, {16, -2, 3, "1"}});
}

void Step16() {
    CompassArcs(16, 15, Length3);
    RedDots(q, {17});
    Rings(q, {15, 16});
    q.Labels(F1, {{17, -3, -22, "A'"}});
}

void Step17() {
    q.Line(ThickPen(4), 8, 11);
    q.Line(8, 12);
    RedDots(q, {8});
    Rings(q, {11, 12, 19, 20});
    q.Labels(F3, {{19, -2, -18, "4"}, {20, 5, -17, "3"}});
}

void Step18() {
    Rings(q, {21, 22});
    q.Labels(F3, {{21, -1, 3, "4"}, {22, -2, 3, "3"}});
}

void Step19() {
    CompassArcs(22, 21, Length4);
    RedDots(q, {23});
    Rings(q, {21, 22});
    q.Labels(F1, {{23, -3, -22, "B'"}});
}

void Step20() {
    Select(ThinPen(0));
    Line(q.P(24), q.Off(24, 60, 0));
    const double x = q.P(24).x + Sx(53);
    Line({x, q.P(24).y}, {x, q.P(10).y});
    Line({x, q.P(10).y - Sy(15)}, {q.P(24).x + Sx(80), q.P(10).y - Sy(15)});
    Rings(q, {24});
    const Pt at = q.XY(24, 10);
    Labels(F7, {{at.x, at.y, 65, -35, "D"}});
    Text15_10Page7();
}

void Step21() {
    LabelBar(q.P(26), 16, 32, 4);
    LabelBar(q.P(25), -22, -8, 4);
    q.Line(ThinPen(4), 24, 25);
    q.Line(24, 26);
    Rings(q, {24, 25, 26});
    q.Labels(F8, {{26, 16, 4, "M"}, {25, -22, 4, "N"}});
}

void Step22() {
    q.Line(ThickPen(4), 9, 25);
    q.Line(9, 26);
    RedDots(q, {9});
    Rings(q, {25, 26, 27, 28});
    q.Labels(F3, {{27, -9, 3, "6"}, {28, 2, 3, "5"}});
}

void Step23() {
    Select(ThinPen(0));
    Line(q.XY(32, 2), q.XY(32, 30));
    Line(q.P(32), q.Off(32, -30, 0));
    Select(ThickPen(0));
    Line(q.XY(2, 30), q.XY(3, 30));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(q.P(6), q.XY(6, 30));
    Dot(q.XY(6, 30), 1);
    Rings(q, {29, 30});
    q.Labels(F3, {{29, -3, 3, "6"}, {30, -3, 3, "5"}});
    q.Labels(F7, {{32, -25, -20, "D"}});
}

void Step24() {
    CompassArcs(30, 29, Length5);
    Rings(q, {29, 30});
    RedDots(q, {31});
    q.Labels(F1, {{31, -5, -22, "C '"}});
    Text15_10Page8();
}

const StepRoutine Steps[StepCount] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,
                                      Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
                                      Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                                      Step21, Step22, Step23, Step24};

}  // namespace

void Illustration15_10() { RunStep(Steps); }

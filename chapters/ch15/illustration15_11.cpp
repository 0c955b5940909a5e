// Illustration 15.11: the perspective of a point brought onto the picture
// plane.  A horizontal line through the secondary projection meets the base
// line; there the true height is laid off on the picture plane and carried
// back to the line's vanishing point; the vertical through the secondary
// projection cuts off the perspective.  The first construction (steps 0-4)
// in a bare perspective frame, the second (steps 5-16) a problem on a
// two-view drawing.  Points in design units in tx, ty; each construction
// draws from the device copy its first step makes.
#include "chapters/ch15/ch15_10.h"

namespace {

constexpr int StepCount = 17;

const Drawing d(DesignUnits);
const Slots q;

constexpr Pen Link = EmeraldPen;

#define Italic 19, 0, 3
#define Greek 20, 1, 0
#define Sub 13, 0, 0

// ------------------------------------------------ the first construction
void ComputeFrame() {
    d.Set(0, 20, 450);
    d.Set(1, 480, ty[0]);
    d.Set(2, tx[0], ty[0] - 300);
    d.Set(3, tx[1], ty[2]);
    d.Set(4, tx[0] + 170, ty[0] - 130);
    d.Set(5, tx[1] - 100, ty[0] - 90);
    d.Set(6, tx[0] + 270, ty[2]);
    d.Set(7, tx[6], ty[6]);
    d.Meet(8, 6, d.Slope(4, 6), 0, 0);
    d.Meet(9, 7, d.Slope(5, 7), 0, 0);
    d.Set(10, tx[8], ty[8] - 150);
    d.Set(11, tx[9], ty[9] + 70);
    d.Set(12, tx[4], ty[10] + d.Slope(10, 6) * (tx[4] - tx[10]));
    d.Set(13, tx[5], ty[11] + d.Slope(11, 7) * (tx[5] - tx[11]));
    ToDevice15(0, 49);
}

void Step0() {
    SetCaption("    15.11    Перспектива  точки.  Вынесение  на  картинную  плоскость.");
    ComputeFrame();
    q.Line(ThickPen(0), 0, 1);
    q.Line(2, 3);
    BlueDots(q, {4, 5});
    // The labels are black whatever colour the chapter grid left selected.
    SetTextColor(ScreenDC, 0);
    q.Labels(Italic, {{0, 8, 3, "k"}, {2, 8, 3, "h"}, {4, 8, -12, "A'"}, {5, 8, -12, "B'"}});
    q.Labels(Sub, {{4, 18, -2, "1"}, {5, 18, -2, "1"}});
    Text15_11Page1();
}

void Step1() {
    q.Line(ThickPen(4), 8, 6);
    q.Line(9, 7);
    Rings(q, {6, 7, 8, 9});
    q.Labels(Italic, {{6, -3, -22, "L"}});
    q.Labels(15, 0, 0, {{8, -2, 5, "1"}, {9, 4, 5, "2"}});
    Text15_11Page2();
}

void Step2() {
    q.Line(ThickPen(9), 8, 10);
    q.Line(9, 11);
    Rings(q, {8, 9, 10, 11});
    q.Labels(Greek, {{8, -22, -90, "D"}, {9, 7, 30, "D"}});
    q.Labels(Sub, {{8, -11, -80, "1"}, {9, 19, 40, "2"}});
    q.Labels(15, 0, 0, {{10, -2, -21, "3"}, {11, -2, 5, "4"}});
}

void Step3() {
    q.Line(ThickPen(4), 10, 6);
    q.Line(11, 7);
    Rings(q, {6, 10, 11});
}

void Step4() {
    q.Line(Link, 4, 12);
    q.Line(5, 13);
    BlueDots(q, {12, 13});
    q.Labels(Italic, {{12, -5, -25, "A'"}, {13, -18, 2, "B'"}});
}

// ----------------------------------------------- the second construction
void ComputeProblem() {
    d.Set(0, 20, 250);
    d.Set(1, 300, ty[0]);
    d.Set(2, tx[0], 440);
    d.Set(3, tx[1], ty[2]);
    d.Set(4, tx[0] + 30, ty[2]);
    d.Set(5, tx[4] + 80, ty[0] + 40);
    const double m1 = d.Slope(4, 5);
    d.Set(6, tx[4] + 65, ty[2]);
    d.Set(7, tx[6] + 80, ty[6] + m1 * 80);
    d.Set(8, tx[4], ty[0] - 30);
    d.Set(9, tx[5], ty[0] - 160);
    const double m2 = d.Slope(8, 9);
    d.Set(10, tx[6], ty[0] - 40);
    d.Set(11, tx[7], ty[10] + m2 * (tx[7] - tx[10]));
    d.Set(12, 1.4 * tx[9] - 0.4 * tx[8], 1.4 * ty[9] - 0.4 * ty[8]);
    d.Set(13, 1.4 * tx[11] - 0.4 * tx[10], 1.4 * ty[11] - 0.4 * ty[10]);
    d.Set(14, tx[2] + 140, ty[2]);
    d.Set(15, tx[14], ty[14] + 70);
    d.Set(16, tx[1] + 150, ty[2] + 85);
    d.Set(17, tx[16] + 300, ty[16]);
    d.Set(18, tx[16] + 150, ty[16]);
    d.Set(19, tx[16], ty[16] - 145);
    d.Set(20, tx[17], ty[19]);
    d.Set(21, tx[18] - (tx[14] - tx[6]), ty[16]);
    d.Set(22, tx[18] - (tx[14] - tx[4]), ty[16]);
    d.Set(23, tx[21], ty[21] - (ty[0] - ty[10]));
    d.Set(24, tx[22], ty[22] - (ty[0] - ty[8]));
    // The trace of the horizon plane: a horizontal, given by its height.
    d.Set(25, 0, ty[0] - 145);
    d.Meet(26, 10, m2, 25, 0);
    d.Meet(27, 8, m2, 25, 0);
    d.Set(28, tx[26], ty[6] + m1 * (tx[26] - tx[6]));
    d.Set(29, tx[27], ty[4] + m1 * (tx[27] - tx[4]));
    d.Meet(30, 15, d.Slope(15, 28), 2, 0);
    ty[30] = ty[2];
    d.Meet(31, 15, d.Slope(15, 29), 2, 0);
    ty[31] = ty[2];
    d.Set(32, tx[30] - tx[14] + tx[18], ty[18]);
    d.Set(33, tx[31] - tx[14] + tx[18], ty[18]);
    d.Set(34, tx[32], ty[20]);
    d.Set(35, tx[33], ty[20]);
    d.Meet(36, 23, d.Slope(23, 34), 24, d.Slope(24, 35));
    d.Set(37, tx[36], ty[20]);
    d.Set(38, tx[37] - tx[18] + tx[14], ty[4]);
    ToDevice15(0, 49);
}

void Step5() {
    ComputeProblem();
    ClearScreen();
    q.Line(ThickPen(0), 0, 1);
    q.Line(2, 3);
    q.Line(16, 17);
    q.Line(19, 20);
    q.Line(ThickPen(4), 4, 5);
    q.Line(6, 7);
    q.Line(8, 12);
    q.Line(10, 13);
    Select(Link);
    Line(q.P(4), q.Off(4, 0, -35));
    Line(q.P(8), q.Off(8, 0, 45));
    Line(q.P(6), q.Off(6, 0, -35));
    Line(q.P(10), q.Off(10, 0, 55));
    q.Line(ThinPen(4), 14, 15);
    BlueDots(q, {14, 15, 18});
    Rings(q, {4, 6, 8, 10});
    q.Labels(Italic, {{4, -5, 4, "A"},
                      {6, -5, 4, "B"},
                      {3, -10, -20, "k"},
                      {17, -10, -20, "k"},
                      {20, -10, 4, "h"},
                      {15, -5, 4, "S"},
                      {14, -9, -26, "P"},
                      {18, -8, 3, "P"},
                      {8, -23, -15, "A"},
                      {10, -23, -15, "B"},
                      {5, -58, 60, "a"},
                      {7, -54, 55, "b"},
                      {12, -35, 5, "a"},
                      {13, -35, 10, "b"}});
    q.Labels(Sub, {{4, 5, 14, "1"},
                   {6, 5, 14, "1"},
                   {15, 4, 14, "1"},
                   {14, -1, -16, "1"},
                   {18, 0, 13, "1"},
                   {8, -12, -5, "2"},
                   {10, -12, -5, "2"},
                   {5, -48, 70, "1"},
                   {7, -46, 65, "1"},
                   {12, -25, 15, "2"},
                   {13, -27, 20, "2"}});
    Text15_11Page3();
}

void Step6() {
    q.Line(ThickPen(9), 18, 22);
    q.Line(14, 4);
    BlueDots(q, {14, 18});
    Rings(q, {4, 6, 21, 22});
    q.Labels(Italic, {{21, -8, 4, "B'"}, {22, -8, 4, "A'"}});
    q.Labels(Sub, {{21, 3, 14, "1"}, {22, 3, 14, "1"}});
    Text15_11Page4();
}

void Step7() {
    q.Line(ThickPen(2), 21, 23);
    q.Line(22, 24);
    Line(q.P(8), q.XY(8, 0));
    Line(q.P(10), q.XY(10, 0));
    Rings(q, {21, 22, 23, 24, 8, 10});
    q.Labels(18, 0, 3, {{23, -18, -8, "B'"}, {24, -18, -10, "A'"}});
}

void Step8() {
    const double x = q.P(1).x - Sx(70);
    const double y25 = q.P(25).y;
    Select(ThinPen(0));
    Line({x, q.P(1).y}, {x, y25});
    Line({x, q.P(1).y - Sy(60)}, {q.P(1).x - Sx(20), q.P(1).y - Sy(60)});
    Select(ThickPen(0));
    Line({q.P(0).x, y25}, {q.P(1).x, y25});
    Rings(q, {26, 27});
    const Pt two = q.XY(26, 25), one = q.XY(27, 25);
    Labels(Greek, {{q.P(0).x, y25, 10, -22, "S"}});
    q.Labels(Italic, {{1, -50, -85, "PP"}});
    Labels(16, 0, 0, {{two.x, two.y, 5, 3, "2"}, {one.x, one.y, 5, 3, "1"}});
    Labels(Sub, {{two.x, two.y, 13, 10, "2"}, {one.x, one.y, 13, 10, "2"}, {q.P(1).x, q.P(1).y, -32, -75, "1"}});
}

void Step9() {
    q.Line(Link, 26, 28);
    q.Line(27, 29);
    Rings(q, {26, 27, 28, 29});
    q.Labels(16, 0, 0, {{28, 5, 0, "2"}, {29, 7, -5, "1"}});
    q.Labels(Sub, {{28, 14, 7, "1"}, {29, 15, 5, "1"}});
}

void Step10() {
    q.Line(ThinPen(4), 15, 28);
    q.Line(15, 29);
    Rings(q, {28, 29, 30, 31});
    q.Labels(14, 0, 0, {{30, 4, 3, "2"}, {31, -8, 3, "1"}});
}

void Step11() {
    q.Dots(ThinPen(4), NoBrush, {32, 33});
    q.Labels(14, 0, 0, {{32, 4, -17, "2"}, {33, -9, -17, "1"}});
}

void Step12() {
    q.Line(32, 34);
    q.Line(33, 35);
    Rings(q, {32, 33, 34, 35});
    q.Labels(14, 0, 0, {{34, 4, 2, "2'"}, {35, -8, -17, "1'"}});
}

void Step13() {
    q.Line(ThickPen(4), 23, 36);
    q.Line(24, 36);
    Rings(q, {23, 24, 34, 35, 36});
    q.Labels(Italic, {{24, 23, -60, "a'"}, {36, -16, 37, "b'"}, {36, 9, -12, "L'"}});
}

void Step14() {
    q.Line(Link, 36, 37);
    q.Line(ThickPen(4), 21, 37);
    q.Line(22, 37);
    Rings(q, {21, 22, 37});
    q.Labels(Italic, {{22, 52, -90, "a'"}, {18, -9, -60, "b'"}, {37, 5, 3, "L'"}});
    q.Labels(Sub, {{37, 15, 13, "1"}, {22, 62, -80, "1"}, {18, -1, -50, "1"}});
}

void Step15() {
    const Pt l = q.XY(37, 16);
    Line(q.P(37), l);
    Rings(q, {37});
    Dot(l);
    Labels(Italic, {{l.x, l.y, 2, 3, "L"}});
}

void Step16() {
    q.Line(15, 38);
    Rings(q, {38});
    q.Labels(Italic, {{38, 2, 3, "L"}});
}

const StepRoutine Steps[StepCount] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,
                                      Step6,  Step7,  Step8,  Step9,  Step10, Step11,
                                      Step12, Step13, Step14, Step15, Step16};

}  // namespace

void Illustration15_11() { RunStep(Steps); }

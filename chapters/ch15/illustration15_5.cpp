// Illustration 15.5: examples of constructing lines.  Problem 1: through
// points given by perspective and secondary projection, a horizontal line
// and a line parallel to the base, a parallel to the first, a vertical line
// and a line parallel to the picture at α to П1, a parallel to that and its
// object-plane trace; then the figure again without primes.  Problem 2: the
// parallel to an ascending line through a point.  Points in design units;
// every step draws from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

namespace {

// Problem 1: k, h, the given points and the ends of the lines drawn.
struct DesignPoint {
    double x, y;
};
const DesignPoint Problem1[] = {
    {10, 500}, {470, 500},   // k
    {10, 250}, {470, 250},   // h
    {90, 460},               // 4 A'1
    {90, 420},               // 5 A'
    {40, 410},               // 6 B'1
    {40, 200},               // 7 B'
    {180, 250},              // 8 L'
    {310, 430},              // 9 C' = C'1
    {410, 400},              // 10 E'1
    {410, 365},              // 11 E'
    {0, 0},                  // 12 N' = N'1, constructed
    {40, 385}, {40, 225},    // 13, 14 the stubs of the link B'1 B'
    {220, 420}, {220, 460},  // 15, 16 the ends of f', f'1
    {310, 160},              // 17 the top of c'
    {210, 330}, {210, 430},  // 18, 19 the ends of d', d'1
    {320, 275}, {320, 400},  // 20, 21 the far ends of e', e'1
};
const DesignPoint Problem2[] = {
    {10, 300}, {470, 300},   // h
    {160, 520},              // 2 the start of a'1
    {390, 300},              // 3 L'1
    {160, 460},              // 4 the start of a'
    {390, 120},              // 5 L'
    {60, 340},               // 6 A'
    {60, 410},               // 7 A'1
};

template <int N>
void StoreGivenPoints(const DesignPoint (&points)[N]) {
    for (int i = 0; i < N; ++i) {
        tx[i] = points[i].x;
        ty[i] = points[i].y;
    }
}

// The labels of problem 1 by the step that adds them: the primed form and
// the form without primes of step 8, at one design place, with the place of
// the subscript "1" (none where sx is 0) and of the unprimed one.
struct PointName {
    int step;
    double h, x, y;
    const char *primed, *plain;
    double sx, sy, plainSx;
};
const PointName Names1[] = {
    {0, 19, 20, 481, "k", "k", 0, 0, 0},
    {0, 19, 20, 231, "h", "h", 0, 0, 0},
    {0, 19, 70, 408, "A'", "A", 0, 0, 0},
    {0, 19, 88, 464, "A'", "A", 98, 474, 98},
    {0, 19, 37, 176, "B'", "B", 0, 0, 0},
    {0, 19, 35, 415, "B'", "B", 45, 425, 45},
    {0, 19, 300, 434, "C ' = C '", "C = C", 350, 444, 342},
    {0, 19, 407, 339, "E'", "E", 0, 0, 0},
    {0, 19, 405, 405, "E'", "E", 415, 415, 415},
    {1, 20, 178, 227, "L'", "L", 0, 0, 0},
    {1, 20, 100, 360, "a'", "a", 0, 0, 0},
    {1, 20, 130, 370, "a'", "a", 140, 380, 140},
    {2, 20, 165, 395, "f '", "f", 0, 0, 0},
    {2, 20, 165, 463, "f '", "f", 173, 473, 173},
    {3, 20, 90, 197, "b'", "b", 0, 0, 0},
    {3, 20, 70, 335, "b'", "b", 80, 345, 80},
    {4, 20, 317, 200, "c'", "c", 0, 0, 0},
    {5, 20, 250, 348, "d '", "d", 0, 0, 0},
    {5, 20, 250, 433, "d '", "d", 260, 443, 260},
    {6, 20, 350, 281, "e'", "e", 0, 0, 0},
    {6, 20, 350, 403, "e'", "e", 360, 413, 360},
    {7, 19, 435, 404, "N' = N'", "N = N", 480, 414, 476},
};

// The names a step adds (step 8: all of them, without primes, in 19).
void PointNamesOfStep(int step) {
    const bool plain = step == 8;
    for (const PointName& n : Names1) {
        if (!plain && n.step != step) continue;
        Labels(plain ? 19 : n.h, 0, 3, {{0, 0, n.x, n.y, plain ? n.plain : n.primed}});
        if (n.sx != 0) Labels(13, 0, 0, {{0, 0, plain ? n.plainSx : n.sx, n.sy, "1"}});
    }
}

// The lines of the steps of problem 1, each once: step 8 draws them all
// again.
void Lines1(int step) {
    switch (step) {
    case 0:
        BaseLineAndHorizon();
        Select(EmeraldPen);
        Line(DevicePt(4), DevicePt(5));
        Line(DevicePt(10), DevicePt(11));
        Line(DevicePt(6), DevicePt(13));
        Line(DevicePt(7), DevicePt(14));
        break;
    case 1:
        Select(ThickPen(4));
        Line(DevicePt(5), DevicePt(8));
        Line(DevicePt(4), DevicePt(8));
        break;
    case 2:
        Select(ThickPen(4));
        Line(DevicePt(5), DevicePt(15));
        Line(DevicePt(4), DevicePt(16));
        break;
    case 3:
        Select(ThickPen(4));
        Line(DevicePt(7), DevicePt(8));
        Line(DevicePt(6), DevicePt(8));
        break;
    case 4: Line(ThickPen(4), DevicePt(9), DevicePt(17)); break;
    case 5:
        Select(ThinPen(0));
        DrawCircleArcBetweenSlopes(DevicePt(9).x, DevicePt(9).y, Sy(25), 1, 0, SecondToSecond);
        Select(ThickPen(4));
        Line(DevicePt(9), DevicePt(18));
        Line(DevicePt(9), DevicePt(19));
        break;
    case 6:
        Select(ThickPen(4));
        Line(DevicePt(11), DevicePt(20));
        Line(DevicePt(10), DevicePt(21));
        break;
    case 7:
        Select(ThickPen(4));
        Line(DevicePt(11), DevicePt(12));
        Line(DevicePt(10), DevicePt(12));
        break;
    default: break;
    }
}

void AlphaLabel() { Labels(19, 1, 0, {{0, 0, 273, 405, "a"}}); }

void Step0() {
    SetCaption("    15.5  Примеры построения прямых");
    StoreGivenPoints(Problem1);
    const Pt meet = IntersectLines(tx[10], ty[10], 0, tx[11], ty[11], 1);
    tx[12] = meet.x;
    ty[12] = meet.y;
    CopyTableToDevice(0, 29);
    Lines1(0);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7), DevicePt(9), DevicePt(10), DevicePt(11)});
    SelectTextColour(BlackText);
    PointNamesOfStep(0);
    Text15_5Page1();
}

void Step1() {
    Lines1(1);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(8)});
    PointNamesOfStep(1);
    Text15_5Page2();
}

void Step2() {
    Lines1(2);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5)});
    PointNamesOfStep(2);
}

void Step3() {
    Lines1(3);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6), DevicePt(7), DevicePt(8)});
    PointNamesOfStep(3);
    Text15_5Page3();
}

void Step4() {
    Lines1(4);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(9)});
    PointNamesOfStep(4);
    Text15_5Page4();
}

void Step5() {
    Lines1(5);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(9)});
    PointNamesOfStep(5);
    AlphaLabel();
}

void Step6() {
    Lines1(6);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(11)});
    PointNamesOfStep(6);
}

void Step7() {
    Lines1(7);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(11), DevicePt(12)});
    PointNamesOfStep(7);
}

// The finished figure without primes.
void Step8() {
    ClearScreen();
    for (int step = 0; step <= 7; ++step) Lines1(step);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), DevicePt(8), DevicePt(6), DevicePt(7), DevicePt(9), DevicePt(10), DevicePt(11), DevicePt(12)});
    SelectTextColour(BlackText);
    PointNamesOfStep(8);
    AlphaLabel();
    Text15_5Page1();
    Text15_5Page2();
    Text15_5Page3();
    Text15_5Page4();
    Text15_5Page5();
}

void Step9() {
    StoreGivenPoints(Problem2);
    CopyTableToDevice(0, 29);
    ClearScreen();
    Line(ThickPen(0), DevicePt(0), DevicePt(1));
    Select(ThickPen(4));
    Line(DevicePt(2), DevicePt(3));
    Line(DevicePt(4), DevicePt(5));
    Select(EmeraldPen);
    Line(DevicePt(5), DevicePt(3));
    Line(DevicePt(6), DevicePt(7));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(6), DevicePt(7)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(3), DevicePt(5)});
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{0, 0, 20, 280, "h"}, {0, 0, 298, 220, "a"}, {0, 0, 282, 405, "a"}, {0, 0, 68, 335, "A"},
                      {0, 0, 57, 414, "A"}, {0, 0, 400, 113, "L"}, {0, 0, 394, 304, "L"}});
    Labels(13, 0, 0, {{0, 0, 292, 415, "1"}, {0, 0, 68, 424, "1"}, {0, 0, 405, 314, "1"}});
    Text15_5Page6();
}

void Step10() {
    Select(ThickPen(4));
    Line(DevicePt(6), DevicePt(5));
    Line(DevicePt(7), DevicePt(3));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6), DevicePt(7), DevicePt(3), DevicePt(5)});
    Labels(20, 0, 3, {{0, 0, 180, 233, "b"}, {0, 0, 180, 340, "b"}});
    Labels(13, 0, 0, {{0, 0, 190, 350, "1"}});
    Text15_5Page7();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration15_5() { RunStep(Steps); }

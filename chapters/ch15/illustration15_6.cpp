// Illustration 15.6: segments of given length.  Problem 1: the true length
// of a vertical segment AB from a horizontal line through B and its
// parallel through A, a vertical segment CE = AB by lines parallel to the
// horizon, and a vertical segment DF of a given length carried back through
// a vanishing point.  Problem 2: segments of given length on a line
// perpendicular to the picture (by the distance point) and on a line
// parallel to it (by a horizontal line and its vanishing point).  Points in
// design units; every step draws from the device points kept in QuadPts.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr int StepCount = 19;

void Set(int i, double x, double y) {
    tx[i] = x;
    ty[i] = y;
}
// Entry into := where the line through i of slope ki meets the line through
// j of slope kj.
void MeetAt(int into, int i, double ki, int j, double kj) {
    IntersectLines(tx[i], ty[i], ki, tx[j], ty[j], kj);
    Set(into, LineIsectX, LineIsectY);
}
// Entry into := where the line through i of slope k meets the horizontal y.
void MeetY(int into, double y, int i, double k) {
    IntersectLines(0, y, 0, tx[i], ty[i], k);
    Set(into, LineIsectX, LineIsectY);
}
double SlopeOf(int i, int j) { return (ty[i] - ty[j]) / (tx[i] - tx[j]); }

void Hollow(std::initializer_list<Pt> points) { Dots(Thin(4), Brush(14), points); }
void Filled(std::initializer_list<Pt> points) { Dots(Thin(4), Brush(4), points); }
void RedHollow(std::initializer_list<Pt> points) { Dots(Thin(9), Brush(14), points); }

void Letters(double h, std::initializer_list<OffsetLabel> labels) { Labels(h, 0, 3, labels); }
void Numbers(double h, std::initializer_list<OffsetLabel> labels) { Labels(h, 0, 0, labels); }
// A design place for a label.
OffsetLabel D(double x, double y, const char* text) { return {0, 0, x, y, text}; }

// A length on the base line: the extension lines 60 down from both ends and
// the dimension line 55 below the base line.
void Dimension(int i, int j) {
    SelectSlot(Thin(0));
    Line(Q(i), At(Q(i), 0, 60));
    Line(Q(j), At(Q(j), 0, 60));
    Line(At(Q(i), 0, 55), At(Q(j), 0, 55));
}

void Step0() {
    SetCaption("    15.6  Отрезки  заданной  длины");
    OriginX = 10;
    OriginY = 200;
    Set(0, OriginX, OriginY);
    Set(1, tx[0] + 440, ty[0]);                  // h
    Set(2, tx[0], ty[0] + 300);
    Set(3, tx[1], ty[2]);                        // k
    Set(4, tx[2] + 90, ty[2] - 60);              // B
    Set(5, tx[4], ty[4] - 80);                   // A
    Set(6, tx[4] + 140, ty[4] - 50);             // C
    Set(7, tx[1] - 120, ty[6] - 10);             // D
    Set(8, tx[2] + 60, ty[2]);                   // 1
    Slope1 = SlopeOf(8, 4);
    MeetAt(9, 0, 0, 8, Slope1);                  // L
    Slope2 = SlopeOf(9, 5);
    Set(10, tx[8], ty[5] + Slope2 * (tx[8] - tx[5]));    // 2
    MeetY(11, ty[6], 8, Slope1);
    Set(12, tx[11], ty[5] + Slope2 * (tx[11] - tx[5]));
    Set(13, tx[6], ty[12]);                      // E
    Set(14, tx[1] - 60, ty[2]);                  // 3
    Set(15, tx[14], ty[14] - 250);               // 4
    Slope3 = SlopeOf(14, 7);
    MeetAt(16, 0, 0, 14, Slope3);                // N
    Slope4 = SlopeOf(16, 15);
    Set(17, tx[7], ty[16] + Slope4 * (tx[7] - tx[16]));  // F
    ToDevice15(0, 29);
    ClearScreen();
    SelectSlot(Thick(0));
    Line(Q(0), Q(1));
    Line(Q(2), Q(3));
    Line(Thick(4), Q(5), Q(4));
    Filled({Q(6), Q(7)});
    Hollow({Q(4), Q(5)});
    SetTextColor(ScreenDC, 0);
    Letters(20, {D(20, 180, "h"), D(20, 480, "k"), D(92, 335, "A"), D(101, 444, "B"), D(238, 394, "C"),
                 D(310, 373, "D")});
    TextPage15_6_1();
}

void Step1() {
    Line(Thin(4), Q(8), Q(9));
    Hollow({Q(4), Q(8), Q(9)});
    Letters(20, {D(217, 177, "L")});
    Numbers(19, {D(67, 504, "1")});
    TextPage15_6_2();
}

void Step2() {
    Line(Thin(4), Q(9), Q(10));
    Line(Thick(4), Q(8), Q(10));
    Hollow({Q(5), Q(9), Q(8), Q(10)});
    Numbers(19, {D(65, 377, "2")});
    Letters(19, {D(25, 430, "| AB |")});
}

void Step3() { Line(Thin(4), Q(6), Q(11)); }
void Step4() { Line(Thin(4), Q(11), Q(12)); }

void Step5() {
    Line(Thick(4), Q(6), Q(13));
    Line(Thin(4), Q(12), Q(13));
    Hollow({Q(6), Q(13)});
    Letters(20, {D(237, 303, "E")});
    Letters(19, {D(200, 415, "| CE | = | AB |")});
}

void Step6() {
    Line(Thick(4), Q(14), Q(15));
    Hollow({Q(14), Q(15)});
    Numbers(19, {D(385, 504, "3"), D(385, 227, "4")});
    Letters(19, {D(400, 330, "| DF |")});
}

void Step7() {
    Line(Thin(4), Q(14), Q(16));
    Hollow({Q(14), Q(16), Q(7)});
    Letters(20, {D(237, 177, "N")});
}

void Step8() {
    Line(Thin(4), Q(16), Q(15));
    Hollow({Q(16), Q(15)});
}

void Step9() {
    Line(Thick(4), Q(7), Q(17));
    Hollow({Q(7), Q(17)});
    Letters(20, {D(327, 207, "F")});
}

void Step10() {
    OriginX = 10;
    OriginY = 200;
    Set(0, OriginX, OriginY);
    Set(1, tx[0] + 400, ty[0]);                  // h
    Set(2, tx[0], ty[0] + 290);
    Set(3, tx[0] + 500, ty[2]);                  // k
    Set(4, tx[2] + 80, ty[2]);                   // A
    Set(5, tx[4] + 140, ty[0]);                  // P
    Set(6, tx[5] + 50, ty[2] - 100);
    Set(7, tx[6] + 200, ty[6]);                  // b
    Set(8, tx[0] + 40, ty[0]);                   // D
    Set(9, tx[4] + 180, ty[4]);                  // 1
    Set(10, tx[6] + 30, ty[6]);                  // E
    Slope1 = SlopeOf(4, 5);
    Slope2 = SlopeOf(8, 9);
    MeetAt(11, 8, Slope2, 4, Slope1);            // B
    Set(12, tx[3] - 250, ty[0]);                 // L
    Slope3 = SlopeOf(10, 12);
    MeetY(13, ty[2], 12, Slope3);                // 2
    Set(14, tx[13] + 120, ty[2]);                // 3
    Slope4 = SlopeOf(12, 14);
    MeetY(15, ty[6], 14, Slope4);                // F
    Set(16, tx[4] + (tx[9] - tx[4]) / 3, ty[2]); // 4
    MeetAt(17, 4, Slope1, 16, Slope2);           // C
    Set(18, tx[5], ty[2]);                       // P1
    Set(19, tx[5], ty[5] + 35);
    Set(20, tx[18], ty[18] - 35);
    ToDevice15(0, 29);
    ClearScreen();
    SelectSlot(Thick(0));
    Line(Q(0), Q(1));
    Line(Q(2), Q(3));
    SelectSlot(Thick(4));
    Line(Q(4), Q(5));
    Line(Q(6), Q(7));
    SelectSlot(LinkGreen);
    Line(Q(5), Q(19));
    Line(Q(18), Q(20));
    Filled({Q(5), Q(8), Q(18)});
    Hollow({Q(4), Q(10)});
    SetTextColor(ScreenDC, 0);
    Letters(20, {D(227, 177, "P"), D(47, 177, "D"), D(226, 494, "P"), D(182, 255, "a"), D(488, 380, "b"),
                 D(78, 467, "A"), D(298, 393, "E")});
    Numbers(13, {D(236, 504, "1")});
    TextPage15_6_3();
}

void Step11() {
    Line(Thick(9), Q(4), Q(9));
    Dimension(4, 9);
    RedHollow({Q(9)});
    Hollow({Q(4)});
    Filled({Q(18)});
    Letters(19, {D(160, 522, "| AB |")});
    Numbers(18, {D(275, 494, "1")});
    TextPage15_6_4();
}

void Step12() {
    SelectSlot(Thin(0));
    DrawCircleArcBetweenSlopes(Q(9).x, Q(9).y, Sy(15), Slope2, 0, 3);
    DrawCircleArcBetweenSlopes(Q(11).x, Q(11).y, Sy(15), Slope1, Slope2, 2);
    Line(Thick(9), Q(4), Q(11));
    Line(Thin(4), Q(9), Q(8));
    Hollow({Q(11), Q(4)});
    RedHollow({Q(9)});
    Letters(19, {D(170, 335, "B")});
}

void Step13() {
    Line(Thin(4), Q(12), Q(13));
    Hollow({Q(12), Q(10), Q(13)});
    Letters(19, {D(257, 177, "L")});
    Numbers(18, {D(324, 494, "2")});
}

void Step14() {
    Dimension(13, 14);
    Line(Thick(9), Q(13), Q(14));
    RedHollow({Q(14), Q(13)});
    Letters(19, {D(377, 522, "| EF |")});
    Numbers(18, {D(461, 494, "3")});
}

void Step15() {
    Line(Thin(4), Q(14), Q(12));
    Hollow({Q(12)});
    RedHollow({Q(14)});
}

void Step16() {
    Line(Thick(9), Q(10), Q(15));
    Hollow({Q(15)});
    Letters(19, {D(376, 394, "F")});
}

void Step17() {
    Hollow({Q(16)});
    Numbers(18, {D(148, 494, "4")});
}

void Step18() {
    Line(Thin(4), Q(16), Q(17));
    Hollow({Q(16), Q(17)});
    Letters(19, {D(95, 431, "C")});
    Numbers(15, {D(12, 390, "| AC | : | BC | = 1 : 2")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
                             Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration15_6() { RunStep(Steps); }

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

const Drawing d(DesignUnits);

constexpr int StepCount = 19;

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
    d.Set(0, OriginX, OriginY);
    d.Set(1, tx[0] + 440, ty[0]);                  // h
    d.Set(2, tx[0], ty[0] + 300);
    d.Set(3, tx[1], ty[2]);                        // k
    d.Set(4, tx[2] + 90, ty[2] - 60);              // B
    d.Set(5, tx[4], ty[4] - 80);                   // A
    d.Set(6, tx[4] + 140, ty[4] - 50);             // C
    d.Set(7, tx[1] - 120, ty[6] - 10);             // D
    d.Set(8, tx[2] + 60, ty[2]);                   // 1
    Slope1 = d.Slope(8, 4);
    d.Meet(9, 0, 0, 8, Slope1);                  // L
    Slope2 = d.Slope(9, 5);
    d.Set(10, tx[8], ty[5] + Slope2 * (tx[8] - tx[5]));    // 2
    MeetLevel(11, 8, Slope1, ty[6]);
    d.Set(12, tx[11], ty[5] + Slope2 * (tx[11] - tx[5]));
    d.Set(13, tx[6], ty[12]);                      // E
    d.Set(14, tx[1] - 60, ty[2]);                  // 3
    d.Set(15, tx[14], ty[14] - 250);               // 4
    Slope3 = d.Slope(14, 7);
    d.Meet(16, 0, 0, 14, Slope3);                // N
    Slope4 = d.Slope(16, 15);
    d.Set(17, tx[7], ty[16] + Slope4 * (tx[7] - tx[16]));  // F
    ToDevice15(0, 29);
    ClearScreen();
    SelectSlot(Thick(0));
    Line(Q(0), Q(1));
    Line(Q(2), Q(3));
    Line(Thick(4), Q(5), Q(4));
    GivenDots({Q(6), Q(7)});
    OpenDots({Q(4), Q(5)});
    SetTextColor(ScreenDC, 0);
    Letters(20, {DesignLabel(20, 180, "h"), DesignLabel(20, 480, "k"), DesignLabel(92, 335, "A"), DesignLabel(101, 444, "B"), DesignLabel(238, 394, "C"),
                 DesignLabel(310, 373, "D")});
    Text15_6Page1();
}

void Step1() {
    Line(Thin(4), Q(8), Q(9));
    OpenDots({Q(4), Q(8), Q(9)});
    Letters(20, {DesignLabel(217, 177, "L")});
    Upright(19, {DesignLabel(67, 504, "1")});
    Text15_6Page2();
}

void Step2() {
    Line(Thin(4), Q(9), Q(10));
    Line(Thick(4), Q(8), Q(10));
    OpenDots({Q(5), Q(9), Q(8), Q(10)});
    Upright(19, {DesignLabel(65, 377, "2")});
    Letters(19, {DesignLabel(25, 430, "| AB |")});
}

void Step3() { Line(Thin(4), Q(6), Q(11)); }
void Step4() { Line(Thin(4), Q(11), Q(12)); }

void Step5() {
    Line(Thick(4), Q(6), Q(13));
    Line(Thin(4), Q(12), Q(13));
    OpenDots({Q(6), Q(13)});
    Letters(20, {DesignLabel(237, 303, "E")});
    Letters(19, {DesignLabel(200, 415, "| CE | = | AB |")});
}

void Step6() {
    Line(Thick(4), Q(14), Q(15));
    OpenDots({Q(14), Q(15)});
    Upright(19, {DesignLabel(385, 504, "3"), DesignLabel(385, 227, "4")});
    Letters(19, {DesignLabel(400, 330, "| DF |")});
}

void Step7() {
    Line(Thin(4), Q(14), Q(16));
    OpenDots({Q(14), Q(16), Q(7)});
    Letters(20, {DesignLabel(237, 177, "N")});
}

void Step8() {
    Line(Thin(4), Q(16), Q(15));
    OpenDots({Q(16), Q(15)});
}

void Step9() {
    Line(Thick(4), Q(7), Q(17));
    OpenDots({Q(7), Q(17)});
    Letters(20, {DesignLabel(327, 207, "F")});
}

void Step10() {
    OriginX = 10;
    OriginY = 200;
    d.Set(0, OriginX, OriginY);
    d.Set(1, tx[0] + 400, ty[0]);                  // h
    d.Set(2, tx[0], ty[0] + 290);
    d.Set(3, tx[0] + 500, ty[2]);                  // k
    d.Set(4, tx[2] + 80, ty[2]);                   // A
    d.Set(5, tx[4] + 140, ty[0]);                  // P
    d.Set(6, tx[5] + 50, ty[2] - 100);
    d.Set(7, tx[6] + 200, ty[6]);                  // b
    d.Set(8, tx[0] + 40, ty[0]);                   // D
    d.Set(9, tx[4] + 180, ty[4]);                  // 1
    d.Set(10, tx[6] + 30, ty[6]);                  // E
    Slope1 = d.Slope(4, 5);
    Slope2 = d.Slope(8, 9);
    d.Meet(11, 8, Slope2, 4, Slope1);            // B
    d.Set(12, tx[3] - 250, ty[0]);                 // L
    Slope3 = d.Slope(10, 12);
    MeetLevel(13, 12, Slope3, ty[2]);                // 2
    d.Set(14, tx[13] + 120, ty[2]);                // 3
    Slope4 = d.Slope(12, 14);
    MeetLevel(15, 14, Slope4, ty[6]);                // F
    d.Set(16, tx[4] + (tx[9] - tx[4]) / 3, ty[2]); // 4
    d.Meet(17, 4, Slope1, 16, Slope2);           // C
    d.Set(18, tx[5], ty[2]);                       // P1
    d.Set(19, tx[5], ty[5] + 35);
    d.Set(20, tx[18], ty[18] - 35);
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
    GivenDots({Q(5), Q(8), Q(18)});
    OpenDots({Q(4), Q(10)});
    SetTextColor(ScreenDC, 0);
    Letters(20, {DesignLabel(227, 177, "P"), DesignLabel(47, 177, "D"), DesignLabel(226, 494, "P"), DesignLabel(182, 255, "a"), DesignLabel(488, 380, "b"),
                 DesignLabel(78, 467, "A"), DesignLabel(298, 393, "E")});
    Upright(13, {DesignLabel(236, 504, "1")});
    Text15_6Page3();
}

void Step11() {
    Line(Thick(9), Q(4), Q(9));
    Dimension(4, 9);
    Dots(Thin(9), ColorBrush(14), {Q(9)});
    OpenDots({Q(4)});
    GivenDots({Q(18)});
    Letters(19, {DesignLabel(160, 522, "| AB |")});
    Upright(18, {DesignLabel(275, 494, "1")});
    Text15_6Page4();
}

void Step12() {
    SelectSlot(Thin(0));
    DrawCircleArcBetweenSlopes(Q(9).x, Q(9).y, Sy(15), Slope2, 0, 3);
    DrawCircleArcBetweenSlopes(Q(11).x, Q(11).y, Sy(15), Slope1, Slope2, 2);
    Line(Thick(9), Q(4), Q(11));
    Line(Thin(4), Q(9), Q(8));
    OpenDots({Q(11), Q(4)});
    Dots(Thin(9), ColorBrush(14), {Q(9)});
    Letters(19, {DesignLabel(170, 335, "B")});
}

void Step13() {
    Line(Thin(4), Q(12), Q(13));
    OpenDots({Q(12), Q(10), Q(13)});
    Letters(19, {DesignLabel(257, 177, "L")});
    Upright(18, {DesignLabel(324, 494, "2")});
}

void Step14() {
    Dimension(13, 14);
    Line(Thick(9), Q(13), Q(14));
    Dots(Thin(9), ColorBrush(14), {Q(14), Q(13)});
    Letters(19, {DesignLabel(377, 522, "| EF |")});
    Upright(18, {DesignLabel(461, 494, "3")});
}

void Step15() {
    Line(Thin(4), Q(14), Q(12));
    OpenDots({Q(12)});
    Dots(Thin(9), ColorBrush(14), {Q(14)});
}

void Step16() {
    Line(Thick(9), Q(10), Q(15));
    OpenDots({Q(15)});
    Letters(19, {DesignLabel(376, 394, "F")});
}

void Step17() {
    OpenDots({Q(16)});
    Upright(18, {DesignLabel(148, 494, "4")});
}

void Step18() {
    Line(Thin(4), Q(16), Q(17));
    OpenDots({Q(16), Q(17)});
    Letters(19, {DesignLabel(95, 431, "C")});
    Upright(15, {DesignLabel(12, 390, "| AC | : | BC | = 1 : 2")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
                             Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration15_6() { RunStep(Steps); }

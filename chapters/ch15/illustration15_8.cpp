// Illustration 15.8: the true length of a segment AB of an inclined line a
// given by A', A'1 and its vanishing point L'.  The secondary projection
// through L'1, the measuring point N of a'1 from L1 and S1, the true length
// of the secondary projection on k, the true length 3-4 of AB over it, the
// angle α of a with the object plane, and a length n laid off along a.
// Points in design units; every step draws from the device points kept in
// QuadPts.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr int StepCount = 16;

enum {
    P = 4, P1 = 5, S1 = 6, A1 = 7, A = 8, Lh = 9, Lv = 10, B = 11, L1 = 12, N1 = 13, N = 14, B1 = 15,
    One = 16, Two = 17, Three = 18, Four = 19, Vertex = 20, Five = 21, C = 22, C1 = 23, Foot = 24,
};


void Step0() {
    SetCaption("    15.8  Определить  длину  отрезка");
    OriginX = 15;
    OriginY = 350;
    d.Set(0, OriginX, OriginY);
    d.Set(1, tx[0] + 390, ty[0]);                 // k
    d.Set(2, tx[0], ty[0] - 240);
    d.Set(3, tx[1], ty[2]);                       // h
    d.Set(P, tx[3] - 110, ty[3]);
    d.Set(P1, tx[P], ty[0]);
    d.Set(S1, tx[P], ty[0] + 190);
    d.Set(A1, tx[0] + 80, ty[0] - 30);
    d.Set(A, tx[A1], ty[A1] - 25);
    d.Set(Lh, tx[1] - 40, ty[2]);                 // L'1
    d.Set(Lv, tx[Lh], ty[Lh] - 100);               // L'
    d.Set(B, 0.55 * tx[A] + 0.45 * tx[Lv], 0.55 * ty[A] + 0.45 * ty[Lv]);
    d.Set(L1, tx[Lh], ty[0]);
    Slope1 = d.Slope(S1, L1);
    Length1 = std::hypot(tx[L1] - tx[S1], ty[L1] - ty[S1]);
    d.Set(N1, tx[L1] - Length1, ty[0]);
    d.Set(N, tx[N1], ty[2]);
    Slope2 = d.Slope(A1, Lh);
    d.Set(B1, tx[B], ty[A1] + (tx[B] - tx[A1]) * Slope2);
    MeetLevel(One, N, d.Slope(N, A1), OriginY);
    MeetLevel(Two, N, d.Slope(N, B1), OriginY);
    Slope3 = d.Slope(N, A);
    d.Set(Three, tx[One], ty[N] + (tx[One] - tx[N]) * Slope3);
    Slope5 = d.Slope(N, B);
    d.Set(Four, tx[Two], ty[N] + (tx[Two] - tx[N]) * Slope5);
    Slope4 = d.Slope(Three, Four);
    MeetLevel(Vertex, Four, Slope4, OriginY);
    d.Set(Five, 0.45 * tx[Three] + 0.55 * tx[Four], 0.45 * ty[Three] + 0.55 * ty[Four]);
    Slope6 = d.Slope(A, Lv);
    IntersectLines(tx[A], ty[A], Slope6, tx[N], ty[N], d.Slope(N, Five));
    d.Set(C, LineIsectX, LineIsectY);
    d.Set(C1, tx[C], ty[A1] + (tx[C] - tx[A1]) * Slope2);
    d.Set(Foot, 0.45 * tx[One] + 0.55 * tx[Two], ty[0]);
    ToDevice15(0, 29);
    SelectSlot(Thick(0));
    Line(Q(0), Q(1));
    Line(Q(2), Q(3));
    SelectSlot(LinkGreen);
    Line(Q(A1), Q(A));
    Line(Q(P), At(Q(P), 0, 30));
    Line(Q(P1), At(Q(P1), 0, -30));
    Line(Thin(4), Q(A), Q(Lv));
    Line(Thick(4), Q(A), Q(B));
    Line(Thin(4), Q(P1), Q(S1));
    Dots(Thin(4), ColorBrush(4), {Q(P), Q(P1), Q(S1)});
    OpenDots({Q(A1), Q(A), Q(Lv), Q(B)});
    SetTextColor(ScreenDC, 0);
    Letters(19, {L(0, 8, 3, "k"), L(2, 8, 3, "h"), L(A, -20, -12, "A'"), L(A1, 7, -6, "A'"), L(B, -2, -25, "B'"),
                 L(Lv, 10, -8, "L'"), L(Lv, -40, 12, "a'"), L(P, 0, -22, "P"), L(P1, 8, 3, "P"), L(S1, 10, -10, "S")});
    Subscripts({L(A1, 17, 4, "1"), L(P1, 18, 13, "1"), L(S1, 20, 0, "1")});
    Text15_8Page1();
}

void Step1() {
    Line(LinkGreen, Q(Lh), Q(Lv));
    OpenDots({Q(Lv), Q(Lh)});
    Letters(19, {L(Lh, 8, 3, "L'")});
    Subscripts({L(Lh, 18, 13, "1")});
    Text15_8Page2();
}

void Step2() {
    Line(Thin(4), Q(A1), Q(Lh));
    OpenDots({Q(A1), Q(Lh)});
    Letters(19, {L(Lh, -40, 30, "a'")});
    Subscripts({L(Lh, -30, 40, "1")});
}

void Step3() {
    Line(LinkGreen, Q(B), Q(B1));
    Line(Thick(4), Q(A1), Q(B1));
    OpenDots({Q(B), Q(B1), Q(A1)});
    Letters(19, {L(B1, -24, -15, "B'")});
    Subscripts({L(B1, -14, -5, "1")});
}

void Step4() {
    Line(LinkGreen, Q(Lh), Q(L1));
    OpenDots({Q(Lh), Q(L1)});
    Letters(19, {L(L1, 5, 3, "L")});
    Subscripts({L(L1, 15, 13, "1")});
    Text15_8Page3();
}

void Step5() {
    Line(Thin(9), Q(L1), Q(S1));
    OpenDots({Q(L1)});
    Letters(18, {L(L1, -30, 90, "R")});
}

void Step6() {
    Line(Thin(9), Q(L1), Q(S1));
    DrawCircleArcBetweenSlopes(Q(L1).x, Q(L1).y, Length1 * Sy(), 0, Slope1, 3);
    OpenDots({Q(L1), Q(N1)});
    Letters(18, {L(N1, 7, 3, "N")});
    Subscripts({L(N1, 17, 13, "1")});
}

void Step7() {
    SelectSlot(LinkGreen);
    Line(Q(N1), At(Q(N1), 0, -40));
    Line(Q(N), At(Q(N), 0, 40));
    OpenDots({Q(N1), Q(N)});
    Letters(18, {L(N, -2, -22, "N")});
    Text15_8Page4();
}

void Step8() {
    SelectSlot(Thin(4));
    Line(Q(N), Q(One));
    Line(Q(N), Q(Two));
    OpenDots({Q(A1), Q(B1), Q(One), Q(Two), Q(N)});
    Upright(14, {L(One, -2, 4, "1"), L(Two, -2, 4, "2")});
    Text15_8Page5();
}

void Step9() {
    Line(LinkGreen, Q(One), Q(Three));
    Line(Thin(4), Q(N), Q(Three));
    OpenDots({Q(A), Q(N), Q(One), Q(Three)});
    Upright(14, {L(Three, -12, -12, "3")});
}

void Step10() {
    Line(LinkGreen, Q(Two), Q(Four));
    Line(Thin(4), Q(N), Q(Four));
    OpenDots({Q(B), Q(N), Q(Two), Q(Four)});
    Upright(14, {L(Four, 8, -8, "4")});
}

void Step11() {
    Line(Thick(5), Q(Three), Q(Four));
    OpenDots({Q(Three), Q(Four)});
    Text15_8Page6();
}

void Step12() {
    SelectSlot(Thin(0));
    DrawCircleArcBetweenSlopes(Q(Vertex).x, Q(Vertex).y, Sy(22), 0, Slope4, 0);
    Line(Thin(4), Q(Three), Q(Vertex));
    OpenDots({Q(Three)});
    Labels(16, 1, 0, {L(Vertex, 25, -15, "a")});
}

// Steps 13 and 14 draw in the pen and brush that steps 12 and 0 left.
void Step13() {
    Dots({Q(Five)});
    Upright(14, {L(Five, 5, 0, "5")});
    Text15_8Page7();
}

void Step14() {
    Line(Q(Five), Q(N));
    Dots({Q(N), Q(Five), Q(C)});
    Letters(18, {L(C, -20, -10, "C'")});
}

void Step15() {
    SelectSlot(218);
    Line(Q(C), Q(C1));
    Line(Q(Five), Q(Foot));
    Line(Q(N), Q(Foot));
    OpenDots({Q(N), Q(C), Q(Five), Q(C1)});
    Text15_8Page8();
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14, Step15};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration15_8() { RunStep(Steps); }

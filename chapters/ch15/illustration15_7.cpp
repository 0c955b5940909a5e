// Illustration 15.7: the measuring point of a line.  The line a of the
// object plane at α to the picture: in the sketch, its projecting plane Σ
// and its vanishing point L; in plan, a length laid off on k and carried to
// a by the direction 1-2, and the turn of S1 about L1 onto k that gives N1;
// in the perspective, the measuring point N above N1, through which lengths
// laid off on k pass to a'.  Points in design units; every step draws from
// the device points kept in QuadPts.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr int StepCount = 17;

// Draws a 2-px line over again in white.
void Erase(int i, int j) { Line(Thick(14), Q(i), Q(j)); }

// Named entries of the plan and the perspective.
enum {
    S1p = 34, Ap = 35, L1p = 37, Two = 38, One = 39, Three = 40, Four = 41, Bp = 42, Five = 43, N1p = 44,
    Lp = 52, Pp = 53, Np = 54,
};

void Step0() {
    SetCaption("    15.7  Точка  измерения  прямой");
    Text15_7Page1();
}

void Step1() {
    OriginX = 10;
    OriginY = 440;
    Slope25 = 2.3;
    const double s = Slope25;
    Length3 = 110 * s * 1.1;
    Length4 = 50 * s;
    Length5 = 30 * s * 1.5;
    Length6 = 100 * s;
    Length7 = 40 * s;
    Length8 = 12 * s;
    Length9 = 80 * s;
    BuildApparatus({{OriginX, OriginY}, {Length3, -Length4}, {Length4, Length5}, 0.4, Length6, {Length7, Length8},
                    Length9});
    Slope1 = d.Slope(0, 1);
    Slope2 = d.Slope(4, 5);
    Lerp(d, 14, 12, 13, 0.62);   // L
    Lerp(d, 15, 4, 5, 0.65);
    Lerp(d, 16, 4, 5, 0.23);     // A
    Slope3 = d.Slope(9, 14);   // the direction of a
    Slope4 = d.Slope(14, 15);
    Slope5 = d.Slope(14, 16);
    d.Meet(18, 16, Slope3, 8, Slope2);
    Lerp(d, 19, 0, 1, 0.95);
    d.Meet(20, 15, Slope3, 19, Slope2);
    d.Meet(21, 16, Slope3, 19, Slope2);
    d.Meet(22, 20, Slope4, 14, Slope3);
    d.Meet(23, 21, Slope5, 14, Slope3);
    Lerp(d, 24, 4, 5, 0.62);     // L1
    ToDevice15(0, 24);
    QuadPts2[4] = QuadPts[9];
    QuadPts2[5] = QuadPts[18];
    QuadPts2[6] = QuadPts[21];
    QuadPts2[7] = QuadPts[23];
    SelectSlot(Thin(14));
    SelectSlot(RayPlaneBrush);
    DrawQuadPts(104, 4);
    SelectSlot(PlaneBrush);
    DrawQuadPts(0, 4);
    DrawQuadPts(4, 4);
    SelectSlot(Thin(4));
    Line(Q(9), Q(18));
    Line(Q(21), Q(23));
    Path({Q(0), Q(1), Q(2), Q(3), Q(0)});
    Path({Q(4), Q(7), Q(6), Q(5)});
    Line(Q(18), Q(16));
    Line(Q(8), Q(24));
    Line(Q(8), Q(10));
    Line(Thin(9), Q(9), Q(11));
    SelectSlot(LinkGreen);
    Line(Q(9), Q(8));
    Line(Q(14), Q(24));
    Line(Q(11), At(Q(11), 0, 40));
    Line(Q(10), At(Q(10), 0, -40));
    Line(Thin(9), Q(9), Q(22));
    SelectSlot(Thick(4));
    Line(Q(4), Q(5));
    Line(Q(12), Q(13));
    Line(Q(14), Q(16));
    Line(Q(16), Q(21));
    OpenDots({Q(16), Q(14), Q(24)}, 2);
    GivenDots({Q(9), Q(8), Q(10), Q(11)});
    SelectSlot(Thick(0));
    DrawCircleArcBetweenSlopes(Q(24).x, Q(24).y, Sy(12), Slope2, Slope3, 3);
    DrawCircleArcBetweenSlopes(Q(16).x, Q(16).y, Sy(12), Slope2, Slope3, 0);
    DrawCircleArcBetweenSlopes(Q(14).x, Q(14).y, Sy(12), Slope2, Slope3, 3);
    SetTextColor(ScreenDC, 0);
    PlaneName(Q(7), -30, 0, "0", -12, 2);
    PlaneName(Q(2), -55, 22, "1", -38, 36);
    // a = a1 along the line, turned by 5 degrees.
    SelectFont(50, Trunc(19 * Sy()), 0, 3);
    const Pt along = At(Q(21), -80, -20);
    TextAt(Trunc(along.x), Trunc(along.y), "a = a");
    ReleaseFont();
    Subscripts({L(21, -41, -10, "1")});
    Letters(19, {L(16, -22, -100, "a'  = a'"), L(11, 3, -22, "P"), L(9, -16, -10, "S"), L(5, 5, 3, "k"),
                 L(13, 5, -15, "h"), L(8, -17, -7, "S"), L(10, 6, -17, "P"), L(16, -8, 3, "A"), L(14, 0, -22, "L"),
                 L(24, 6, -17, "L"), L(21, -19, -120, "S, a")});
    Subscripts({L(16, -12, -90, "1"), L(8, -8, 3, "1"), L(10, 14, -7, "1"), L(24, 15, -8, "1")});
    Labels(22, 1, 0, {L(21, -40, -120, "S")});
    Labels(21, 0, 0, {L(21, -26, -121, "("), L(21, 7, -121, ")")});
    Labels(19, 1, 0, {L(24, -25, -16, "a")});
    Text15_7Page2();
}

void Step2() {
    d.Set(31, tx[2] + 50, 435);
    d.Set(32, tx[31] + 310, 435);
    d.Set(33, tx[31] + 118, 435);            // P1
    d.Set(S1p, tx[33], ty[33] + 100);
    d.Set(Ap, tx[31] + 90, 435);
    d.Set(36, tx[31] + 235, 435 - 145);
    Slope6 = d.Slope(Ap, 36);
    d.Meet(L1p, S1p, Slope6, 31, 0);
    Length2 = std::hypot(tx[L1p] - tx[S1p], ty[L1p] - ty[S1p]);
    PointAlong(d, Two, Ap, Slope6, 90, LargerX);
    d.Set(One, tx[Ap] + 90, 435);
    d.Set(Three, tx[Ap] + 150, 435);
    d.Set(Four, tx[Three] + 40, 435);
    PointAlong(d, Bp, Ap, Slope6, 150, LargerX);
    PointAlong(d, Five, Ap, Slope6, 190, LargerX);
    d.Set(N1p, tx[L1p] - Length2, 435);
    Lerp(d, 45, 4, 10, 0.4);                  // N1 in the sketch
    d.Set(46, tx[45], ty[45] - Length9);      // N in the sketch
    d.Set(47, 2 * tx[46] - tx[9], 2 * ty[46] - ty[9]);
    d.Set(50, tx[31], ty[31] - Length9);
    d.Set(51, tx[32], ty[50]);
    d.Set(Lp, tx[L1p], ty[50]);
    d.Set(Pp, tx[33], ty[50]);
    d.Set(Np, tx[N1p], ty[50]);
    Slope8 = d.Slope(Ap, Lp);
    d.Meet(55, Ap, Slope8, Np, d.Slope(Np, One));
    d.Meet(56, Ap, Slope8, Np, d.Slope(Np, Three));
    d.Meet(57, Ap, Slope8, Np, d.Slope(Np, Four));
    Lerp(d, 58, 56, 57, 0.5);
    ToDevice15(0, 79);
    SelectSlot(Thick(0));
    Line(Q(31), Q(32));
    DrawCircleArcBetweenSlopes(Q(Ap).x, Q(Ap).y, Sy(15), 0, Slope6, 0);
    Line(LinkGreen, Q(L1p), At(Q(L1p), 0, -35));
    Line(Thick(4), Q(Ap), Q(36));
    Line(Thin(4), Q(33), Q(S1p));
    GivenDots({Q(33), Q(S1p)});
    OpenDots({Q(Ap), Q(L1p), At(Q(Bp), 1, 0)});
    Letters(19, {L(31, 10, 3, "k"), L(36, 6, -5, "a"), L(33, 6, 3, "P"), L(S1p, 8, -7, "S"), L(L1p, 2, 3, "L"),
                 L(Ap, -1, 3, "A"), L(Bp, -18, -12, "B")});
    Subscripts({L(33, 15, 13, "1"), L(S1p, 18, 3, "1"), L(L1p, 12, 13, "1")});
    Labels(19, 1, 0, {L(Ap, 19, -22, "a")});
}

void Numbered(int i, double dx, double dy, const char* number) { Labels(15, 0, 0, {L(i, dx, dy, number)}); }

void Step3() {
    Erase(31, 32);
    SelectSlot(Thick(0));
    Line(Q(31), Q(Ap));
    Line(Q(One), Q(32));
    Line(Thick(9), Q(Ap), Q(One));
    GivenDots({Q(33)});
    OpenDots({Q(Ap), Q(One), Q(L1p)});
    Numbered(One, 4, -17, "1");
}

void Step4() {
    Erase(Ap, 36);
    Line(Thick(4), Q(Two), Q(36));
    Line(Thick(9), Q(Ap), Q(Two));
    OpenDots({Q(Two), Q(Ap), At(Q(Bp), 1, 0)});
    Numbered(Two, -15, -12, "2");
}

void Step5() {
    Line(Thin(4), Q(One), Q(Two));
    OpenDots({Q(Two), Q(One)});
}

void Step6() {
    Line(Thin(4), Q(Three), Q(Bp));
    OpenDots({Q(Three), At(Q(Bp), 1, 0)});
    Numbered(Three, 4, -17, "3");
}

void Step7() {
    Line(Thick(9), Q(Three), Q(Four));
    OpenDots({Q(Three), Q(Four)});
    Numbered(Four, 4, -17, "4");
}

void Step8() {
    Erase(Two, 36);
    SelectSlot(Thick(4));
    Line(Q(Two), Q(Bp));
    Line(Q(Five), Q(36));
    Line(Thick(9), Q(Bp), Q(Five));
    Line(Thin(4), Q(Four), Q(Five));
    OpenDots({Q(Two), At(Q(Bp), 1, 0), Q(Five), Q(Four)});
    Numbered(Five, -14, -11, "5");
}

void Step9() {
    SelectSlot(Thick(0));
    DrawCircleArcBetweenSlopes(Q(L1p).x, Q(L1p).y, Sy(15), 0, Slope6, 3);
    Line(Thin(4), Q(L1p), Q(S1p));
    OpenDots({Q(L1p)});
    Labels(19, 1, 0, {L(L1p, -27, 0, "a")});
}

// The turn of S1 about L1 onto k, in the pen selected.
void TurnOfS1() {
    DrawEllipseArcBetweenSlopes(Q(L1p).x, Q(L1p).y, Length2 * Sx(), Length2 * Sy(), 0, Slope6, 3);
}

void Step10() {
    SelectSlot(218);
    TurnOfS1();
    Dots(Thin(9), ColorBrush(9), {Q(N1p)}, 2);
    Line(217, Q(S1p), Q(N1p));
    Letters(19, {L(N1p, -20, 3, "N")});
    Subscripts({L(N1p, -10, 13, "1")});
}

void Step11() {
    Line(217, Q(8), Q(45));
    SelectSlot(LinkGreen);
    Line(Q(N1p), At(Q(N1p), 0, -35));
    Line(Q(45), At(Q(45), 0, -35));
    Line(Q(46), At(Q(46), 0, 35));
    Line(Thin(9), Q(9), Q(47));
    Dots({Q(N1p)}, 2);   // still the red brush of the plan's N1
    Dots(Thin(9), ColorBrush(14), {Q(45), Q(46)}, 2);
    Letters(18, {L(46, -4, -23, "N"), L(45, -27, -13, "N")});
    Subscripts({L(45, -16, -4, "1")});
}

void Step12() {
    WhiteRectPx(DevX(438), 0, ScreenWidth, ScreenHeight);
    SelectSlot(Thick(0));
    Line(Q(31), Q(32));
    Line(Q(50), Q(51));
    SelectSlot(LinkGreen);
    Line(Q(L1p), XY(Q(L1p), Q(50)));
    Line(Q(Pp), At(Q(Pp), 0, 25));
    Line(Q(33), At(Q(33), 0, -20));
    Line(Thick(4), Q(Ap), Q(Lp));
    Line(Thin(4), Q(33), Q(S1p));
    GivenDots({Q(33), Q(S1p), Q(Pp)});
    OpenDots({Q(Ap), Q(L1p), Q(Lp)});
    Letters(19, {L(31, 10, 3, "k"), L(50, 10, 3, "h"), L(XY(Q(L1p), Q(Lp)), -40, 20, "a'"), L(Pp, 8, 3, "P"),
                 L(33, 8, 3, "P"), L(S1p, 8, -7, "S"), L(Lp, 8, 3, "L"), L(L1p, 0, 3, "L"), L(Ap, -1, 3, "A")});
    Subscripts({L(33, 17, 13, "1"), L(S1p, 18, 3, "1"), L(L1p, 10, 13, "1")});
    Text15_7Page3();
}

void Step13() {
    Line(LinkGreen, Q(N1p), Q(Np));
    SelectSlot(Thin(4));
    Line(Q(L1p), Q(S1p));
    TurnOfS1();
    OpenDots({Q(L1p), Q(N1p), Q(Np)});
    Letters(19, {L(Np, -18, 3, "N"), L(N1p, -20, 3, "N")});
    Subscripts({L(N1p, -10, 13, "1")});
}

void Step14() {
    SelectSlot(Thick(9));
    Line(Q(Ap), Q(One));
    Line(Q(Three), Q(Four));
    OpenDots({Q(Ap), Q(One), Q(Three), Q(Four)});
    GivenDots({Q(33)});
    LabelsIn(255, 18, 0, 3, {L(One, -38, -17, "n"), L(Four, -25, 0, "m")});
    // Colour 5, next to black, as the numbers of the perspective have it.
    SetTextColor(ScreenDC, 5);
    Labels(14, 0, 0, {L(One, 3, -16, "1"), L(Three, 3, -16, "2"), L(Four, 3, -16, "3")});
}

void Step15() {
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(14));
    for (int i : {One, Three, Four}) Line(Q(i), Q(Np));
    Dots({Q(Ap), Q(One), Q(Three), Q(Four), Q(Np)});
}

void Step16() {
    Erase(Ap, Lp);
    SelectSlot(Thick(9));
    Line(Q(Ap), Q(55));
    Line(Q(56), Q(57));
    Line(Thin(9), Q(58), At(Q(58), 40, 0));
    SelectSlot(Thick(4));
    Line(Q(55), Q(56));
    Line(Q(57), Q(Lp));
    OpenDots({Q(Ap), Q(55), Q(56), Q(57), Q(Lp)});
    LabelsIn(255, 18, 0, 3, {L(Ap, 15, -50, "n"), L(58, 20, -15, "m")});
    LabelsIn(0, 14, 0, 0, {L(55, -13, -8, "4"), L(57, -2, -18, "5")});
    Letters(18, {L(56, -16, -8, "B")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7, Step8,
                             Step9,  Step10, Step11, Step12, Step13, Step14, Step15, Step16};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration15_7() { RunStep(Steps); }

// Illustration 15.16: the perspective dividing scale.  The facade of a
// wall (two windows, a door, a plinth) and the wall's perspective are
// given; the facade's widths, laid off at natural size on the horizontal
// through the near corner, are carried onto the wall's base line from the
// measuring point N; its heights, laid off on an inclined line through the
// upper near corner, come onto the near edge by parallels, and lines from
// L give the plinth, the windows and the door.  Points in design units in
// tx, ty; every step draws from the device copy of step 0.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

constexpr int StepCount = 16;

const Drawing d(DesignUnits);
const Slots q;

constexpr Pen Link = EmeraldPen;

#define I18 18, 0, 3
#define R15 15, 0, 0

// Slots of the perspective: h, L, the wall Ep, Cp, Bp, Ap, the scale S1,
// S2 (S3 to S7 carry only x), N, W2-W7, T2-T7, the inclined scale I8-I12,
// the heights V9-V12 on the near edge (y only) and the results (y only).
enum Slot {
    HorizonLeft = 16, HorizonRight, L, Ep, Cp, Bp, Ap, S1, S2, I8 = 30, N = 35, W2 = 36, T2 = 42,
    V9 = 50, PlinthFar = 54, SillsAt = 55, TopsAt = 59, DoorFoot = 63, DoorTop = 65
};
const char* const Digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// The facade's feet F2-F7 (the window and door edges on the ground line),
// in the order of the scale.
const int FeetOf[6] = {4, 5, 15, 12, 9, 8};

Pt Scale(int k) { return q.XY(S2 + k - 2, S2); }        // Sk, k = 2..7
Pt Foot(int k) { return q.XY(FeetOf[k - 2], 0); }       // Fk, k = 2..7
Pt NearEdge(int k) { return q.XY(Ep, V9 + k - 9); }     // Vk, k = 9..12
Pt FacadeHeight(int k) {                                 // Hk, k = 9..12
    static const int From[] = {1, 4, 6, 13};
    return q.XY(1, From[k - 9]);
}

void Compute() {
    d.Set(0, 30, 520);
    d.Set(1, tx[0] + 300, ty[0] - 30);
    d.Set(2, tx[0], ty[0] - 220);
    d.Set(3, tx[1], ty[2]);
    d.Set(4, tx[0] + 50, ty[1] - 35);
    d.Set(5, tx[4] + 40, ty[4]);
    d.Set(6, tx[5], ty[5] - 80);
    d.Set(7, tx[4], ty[6]);
    d.Set(8, tx[1] - 50, ty[4]);
    d.Set(9, tx[8] - 40, ty[4]);
    d.Set(10, tx[9], ty[9] - 80);
    d.Set(11, tx[8], ty[10]);
    d.Set(12, tx[9] - 30, ty[1]);
    d.Set(13, tx[12], ty[12] - 145);
    d.Set(14, tx[5] + 30, ty[13]);
    d.Set(15, tx[14], ty[1]);
    d.Set(HorizonLeft, tx[1] + 60, ty[2] - 30);
    tx[HorizonRight] = 785;
    d.Set(L, tx[HorizonLeft] + 40, ty[HorizonLeft]);
    d.Set(Ep, tx[L] + 270, ty[HorizonLeft] + 250);
    d.Set(Cp, tx[Ep], ty[Ep] - 0.9 * (ty[0] - ty[2]));
    d.Set(Ap, AtX(d.Stored(L), d.Slope(L, Ep), tx[Ep] - 135));
    d.Set(Bp, AtX(d.Stored(L), d.Slope(L, Cp), tx[Ap]));
    d.Set(S1, tx[Ep] - (tx[1] - tx[0]), ty[Ep]);
    for (int k = 0; k < 6; ++k) tx[S2 + k] = tx[Ep] - (tx[1] - tx[FeetOf[k]]);
    ty[S2] = ty[Ep];
    d.Meet(N, S1, (ty[S1] - ty[Ap]) / (tx[S1] - tx[Ap]), L, 0);
    for (int k = 0; k < 6; ++k) {
        d.Meet(W2 + k, N, (ty[S2] - ty[N]) / (tx[S2 + k] - tx[N]), L, d.Slope(L, Ep));
        d.Set(T2 + k, AtX(d.Stored(L), d.Slope(L, Cp), tx[W2 + k]));
    }
    const double k70 = std::tan(70 * Pi / 180);
    IntersectLineCircle(tx[Cp], ty[Cp], ty[0] - ty[2], tx[Cp], ty[Cp], k70);
    d.TakeB(I8);
    const double heights[4] = {ty[0] - ty[1], ty[0] - ty[4], ty[0] - ty[6], ty[0] - ty[13]};
    for (int k = 0; k < 4; ++k) {
        IntersectLineCircle(tx[I8], ty[I8], heights[k], tx[I8], ty[I8], k70);
        d.TakeA(I8 + 1 + k);
    }
    const double m = d.Slope(I8, Ep);
    for (int k = 0; k < 4; ++k) ty[V9 + k] = ty[I8 + 1 + k] + (tx[Ep] - tx[I8 + 1 + k]) * m;
    // The lines from L through the heights on the near edge, at an x.
    auto fromL = [](int v, double x) { return ty[L] + (ty[v] - ty[L]) / (tx[Ep] - tx[L]) * (x - tx[L]); };
    ty[PlinthFar] = fromL(V9, tx[Ap]);
    const int windowEdges[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    for (int k = 0; k < 4; ++k) {
        ty[SillsAt + k] = fromL(V9 + 1, tx[windowEdges[k]]);
        ty[TopsAt + k] = fromL(V9 + 2, tx[windowEdges[k]]);
    }
    for (int k = 0; k < 2; ++k) {
        ty[DoorFoot + k] = fromL(V9, tx[W2 + 2 + k]);
        ty[DoorTop + k] = fromL(V9 + 3, tx[W2 + 2 + k]);
    }
    ToDevice15(0, 99);
}

// ------------------------------------------------------------ figures
void Facade() {
    Select(ThickPen(4));
    Select(ColorBrush(14));
    Line(q.P(0), q.XY(1, 0));
    Line(q.XY(0, 1), q.P(1));
    q.Line(0, 2);
    Line(q.XY(1, 0), q.P(3));
    q.Line(2, 3);
    DrawQuadPts(4, 4);
    DrawQuadPts(8, 4);
    q.Path(ThickPen(4), {12, 13, 14, 15});
}

void Wall() {
    Select(ThickPen(4));
    Select(ColorBrush(14));
    q.Polygon({Ep, Cp, Bp, Ap});
}

void HorizonAndL() {
    Select(ThickPen(0));
    Line(q.P(HorizonLeft), q.XY(HorizonRight, HorizonLeft));
    q.Line(ThinPen(4), L, Ap);
    q.Line(L, Bp);
    BlueDots(q, {L}, 2);
}

void Labels0() {
    const Pt h = q.XY(HorizonRight, HorizonLeft), e = q.XY(1, 0);
    q.Labels(I18, {{0, -13, 2, "A"},
                   {2, -5, -19, "B"},
                   {3, -4, -19, "C"},
                   {Ap, -6, 4, "A"},
                   {Bp, -5, -19, "B"},
                   {Cp, -4, -19, "C"},
                   {Ep, -2, 3, "E"},
                   {L, -3, -20, "L"}});
    Labels(I18, {{e.x, e.y, 0, 2, "E"}, {h.x, h.y, -10, -18, "h"}});
}

void Results() {
    Select(ThickPen(4));
    const int w[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    Path({q.XY(w[0], SillsAt), q.XY(w[1], SillsAt + 1), q.XY(w[1], TopsAt + 1), q.XY(w[0], TopsAt),
          q.XY(w[0], SillsAt)});
    Path({q.XY(w[2], SillsAt + 2), q.XY(w[3], SillsAt + 3), q.XY(w[3], TopsAt + 3), q.XY(w[2], TopsAt + 2),
          q.XY(w[2], SillsAt + 2)});
    Path({q.XY(W2 + 3, DoorFoot + 1), q.XY(W2 + 3, DoorTop + 1), q.XY(W2 + 2, DoorTop), q.XY(W2 + 2, DoorFoot)});
}

void Step0() {
    SetCaption("    15.16   Построение  с  делительным  масштабом ");
    Compute();
    Facade();
    Wall();
    HorizonAndL();
    SetTextColor(ScreenDC, 0);
    Labels0();
    Text15_16Page1();
}

void Step1() {
    Select(Link);
    for (int k = 2; k <= 7; ++k) Line(q.P(FeetOf[k - 2]), Foot(k));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    LabelFont(R15);
    const Pt a = q.P(0), e = q.XY(1, 0);
    Label(a.x, a.y, -2, 4, "= 1");
    for (int k = 2; k <= 7; ++k) {
        Dot(Foot(k), 2);
        Label(Foot(k).x, Foot(k).y, -2, 4, Digits[k - 1]);
    }
    Label(e.x, e.y, -20, 4, "8 =");
    ReleaseFont();
    Text15_16Page2();
}

void ScaleMarks(int from) {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    if (from == 1) Dot(q.P(S1), 2);
    for (int k = 2; k <= 7; ++k) Dot(Scale(k), 2);
}

void Step2() {
    q.Line(ThinPen(4), Ep, S1);
    ScaleMarks(1);
    LabelFont(R15);
    Label(q.P(S1).x, q.P(S1).y, -2, 4, "1");
    for (int k = 2; k <= 7; ++k) Label(Scale(k).x, Scale(k).y, -2, 4, Digits[k - 1]);
    ReleaseFont();
}

void Step3() {
    q.Line(ThickPen(9), S1, N);
    BlueDots(q, {N}, 2);
    Rings(q, {S1}, 2);
    q.Labels(I18, {{N, -3, -20, "N"}});
}

void ScaleToN() {
    for (int k = 2; k <= 7; ++k) Line(Scale(k), q.P(N));
}

void Step4() {
    Select(ThinPen(9));
    ScaleToN();
    BlueDots(q, {N}, 2);
    ScaleMarks(2);
}

void WallBaseMarks() { q.Dots(ThinPen(4), ColorBrush(14), {W2, W2 + 1, W2 + 2, W2 + 3, W2 + 4, W2 + 5}, 2); }

void Step5() { q.Dots({W2, W2 + 1, W2 + 2, W2 + 3, W2 + 4, W2 + 5}, 2); }

void Step6() {
    Select(ThinPen(14));
    ScaleToN();
    // The white lines cross the letter of Cp: it is printed again.
    q.Labels(I18, {{Cp, -4, -19, "C"}});
    Select(ThinPen(9));
    for (int k = 2; k <= 7; ++k) Line(Scale(k), q.P(W2 + k - 2));
    BlueDots(q, {N}, 2);
    ScaleMarks(2);
    WallBaseMarks();
}

void Step7() {
    for (int k = 0; k < 6; ++k) q.Line(W2 + k, T2 + k);
    WallBaseMarks();
}

void Step8() {
    Select(Link);
    Line(q.P(9), FacadeHeight(10));
    Line(q.P(10), FacadeHeight(11));
    Line(q.P(13), FacadeHeight(12));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    LabelFont(R15);
    for (int k = 9; k <= 12; ++k) {
        Dot(FacadeHeight(k), k == 10 ? 3 : 2);
        Label(FacadeHeight(k).x, FacadeHeight(k).y, 7, -7, Digits[k - 1]);
    }
    ReleaseFont();
    Text15_16Page3();
}

void InclinedMarks() { q.Dots(ThinPen(4), ColorBrush(14), {I8, I8 + 1, I8 + 2, I8 + 3, I8 + 4}, 2); }

void Step9() {
    q.Line(ThinPen(4), Cp, I8);
    InclinedMarks();
    q.Labels(R15, {{I8, 7, -7, "8"}, {I8 + 1, 7, -7, "9"}, {I8 + 2, 7, -7, "10"}, {I8 + 3, 7, -7, "11"},
                   {I8 + 4, 7, -7, "12"}});
}

void Step10() {
    q.Line(ThickPen(9), I8, Ep);
    Rings(q, {I8}, 2);
}

void NearEdgeMarks() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int k = 9; k <= 12; ++k) Dot(NearEdge(k), 2);
}

void Step11() {
    Select(ThinPen(9));
    for (int k = 9; k <= 12; ++k) Line(q.P(I8 + k - 8), NearEdge(k));
    InclinedMarks();
    NearEdgeMarks();
}

void Step12() {
    for (int k = 9; k <= 12; ++k) Line(q.P(L), NearEdge(k));
    NearEdgeMarks();
}

void Step13() {
    Select(ThickPen(4));
    Line(NearEdge(9), q.XY(Ap, PlinthFar));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Dot(NearEdge(9), 2);
}

void Step14() { Results(); }

void Step15() {
    WhiteRectPx(0, Trunc(q.P(HorizonLeft).y - Sy(30)), ScreenWidth, ScreenHeight);
    Facade();
    Wall();
    Results();
    Line(NearEdge(9), q.XY(Ap, PlinthFar));
    HorizonAndL();
    Labels0();
}

const StepRoutine Steps[StepCount] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                                      Step8, Step9, Step10, Step11, Step12, Step13, Step14, Step15};

}  // namespace

void Illustration15_16() { RunStep(Steps); }

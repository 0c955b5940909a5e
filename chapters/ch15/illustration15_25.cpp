// Illustration 15.25: how the picture plane and the viewpoint are chosen.
// A block given by its plan and elevation is put into perspective under a
// normal and a low horizon (steps 0-19); the angle of view (20-27), the
// position of the picture plane (28-32) and a high horizon (33-39); the
// principal distance over a building with a V-shaped plan, four positions
// of the picture plane and the perspective for the last (40-69); a frontal
// perspective of a wall with two arched openings (70-78).  Points in design
// units in tx, ty, drawn from their device copy; each stage computes its
// own at its first step.
#include <cmath>

#include "chapters/ch15/ch15_20.h"

namespace {

constexpr int StepCount = 79;

const Drawing d(DesignUnits);
const Slots q;

constexpr COLORREF Red = 255;

void Set(int i, double x, double y) { d.Set(i, x, y); }
double Deg(double degrees) { return degrees * Pi / 180; }

// The marks are of radius 2: solid at the viewpoint, the principal and the
// vanishing points (the kit's GivenDots), open at the points the
// construction finds (OpenDots), red at the feet carried by perpendiculars.
constexpr double MarkR = 2;
// The degree sign of an angle's value: a ring of the marks' radius.
void DegreeRing(Pt p) { Dots(ThinPen(0), ColorBrush(14), {p}, MarkR); }

// Labels: letters (italic 16), their index digits (12), the numbers of the
// points (14), the captions (20), the Greek and the angle values in the
// Symbol face (15).
void Letters16(std::initializer_list<OffsetLabel> labels) { Letters(16, labels); }
void Indices(std::initializer_list<OffsetLabel> labels) { Upright(12, labels); }
void Numbers(std::initializer_list<OffsetLabel> labels) { Upright(14, labels); }
void Caption(double x, double y, const char* text) { Upright(20, {DesignLabel(x, y, text)}); }
void SymbolAt(OffsetLabel label) { Labels(15, 1, 0, {label}); }

// The upper half of the ellipse of semi-axes r * ScaleX, r * ScaleY about a
// device point: an arch.
void Arch(Pt centre, double r) { DrawEllipseArcBetweenSlopes(centre.x, centre.y, Sx(r), Sy(r), 0, 0, 1); }
// The arc of radius r (times ScaleX across, ScaleY down, not truncated
// as the chapter's ArcAbout truncates its box) about a device
// point, counter-clockwise from one device point to another.
void SmoothArcAbout(Pt centre, double r, Pt from, Pt to) {
    DrawEllipseArc(centre.x, centre.y, Sx(r), Sy(r), from.x, from.y, to.x, to.y);
}
Pt Edge(Pt p) { return {static_cast<double>(ScreenWidth), p.y}; }
Pt LeftEdge(Pt p) { return {0, p.y}; }

// ======================================================================
// Steps 0-19: one block, a normal and a low horizon.
//   0 front corner of the plan (2 on k1), 1 left, 2 right, 3 back corner;
//   4, 5 the ends of k1; 6 P1; 7 S1; 8 the left end of k2 (the elevation's
//   bottom), 9 the right end (its top); 10 L1, 11 K1; 12 the trace 3 on k1;
//   13 the horizon h2 (y).  Normal horizon: 14, 15 the ends of k and h;
//   16 P, 17 K, 18 L; 19, 20, 21 the points 1, 2, 3 on k; 22 left, 23 back,
//   24 right foot; 25 front top (y), 26 left, 27 right, 28 back top.  Low
//   horizon: 30, 31 the ends of k and h; 32 P, 33 K, 34 L; 35, 36, 37 the
//   points 1, 2, 3; 38 left, 39 back, 40 right ground point; 45 the front
//   bottom (y), 41 the front top (y); 42 left, 43 right, 44 back top; 46
//   left, 47 right, 48 back bottom.  50 the raised elevation's ground line
//   (y, device only).
// ======================================================================
constexpr int Front = 0, LeftC = 1, RightC = 2, BackC = 3, K1a = 4, K1b = 5, P1 = 6, S1 = 7, Ground = 8,
              Top = 9, L1 = 10, Kx1 = 11, T3 = 12, H2 = 13;
constexpr int NK = 14, NH = 15, NP = 16, NKv = 17, NL = 18, N1 = 19, N2 = 20, N3 = 21, NLf = 22, NBf = 23,
              NRf = 24, NFt = 25, NLt = 26, NRt = 27, NBt = 28;
constexpr int LK = 30, LH = 31, LP = 32, LKv = 33, LL = 34, L1k = 35, L2k = 36, L3k = 37, LLg = 38, LBg = 39,
              LRg = 40, LFt = 41, LLt = 42, LRt = 43, LBt = 44, LFb = 45, LLb = 46, LRb = 47, LBb = 48;
constexpr int RaisedGround = 50;

void ComputeBlock() {
    Set(Front, 120, 445);
    Set(LeftC, tx[Front] - 30, 400);
    const double m = d.Slope(Front, LeftC);
    Set(RightC, tx[Front] + 80, ty[Front] - 80 / m);
    d.Meet(BackC, LeftC, -1 / m, RightC, m);
    Set(K1a, 10, 445);
    Set(K1b, 300, 445);
    Set(P1, (tx[Front] + tx[LeftC]) / 2, 445);
    Set(S1, tx[P1], 540);
    Set(Ground, 10, ty[BackC] - 30);
    Set(Top, 300, ty[Ground] - 60);
    d.Meet(L1, S1, -1 / m, K1a, 0);
    d.Meet(Kx1, S1, m, K1a, 0);
    d.Meet(T3, RightC, m, K1a, 0);
    Set(H2, 10, ty[Ground] - 20);
    // The normal horizon: every plan x carried by 390.
    const double carry = 400 - 10;
    Set(NK, 400, ty[K1a] + 80);
    Set(NH, 300 - 10 + 400, ty[NK] - 20);
    Set(NP, tx[P1] + carry, ty[NH]);
    Set(NKv, tx[Kx1] + carry, ty[NH]);
    Set(NL, tx[L1] + carry, ty[NH]);
    Set(N1, tx[LeftC] + carry, ty[NK]);
    Set(N2, tx[Front] + carry, ty[NK]);
    Set(N3, tx[T3] + carry, ty[NK]);
    d.Meet(NLf, N2, d.Slope(N2, NKv), N1, d.Slope(N1, NP));
    d.Meet(NBf, NKv, d.Slope(NKv, N3), NL, d.Slope(NL, NLf));
    d.Meet(NRf, NL, d.Slope(NL, N2), NKv, d.Slope(NKv, N3));
    Set(NFt, tx[N2], ty[NK] - 60 - 5);
    OnLineAtX(NLt, NKv, NFt, tx[NLf]);
    OnLineAtX(NRt, NL, NFt, tx[NRf]);
    OnLineAtX(NBt, NKv, NRt, tx[NBf]);
    // The low horizon, with the same x positions.
    Set(LK, 400, ty[K1a] - 40);
    Set(LH, tx[NH], ty[LK] - 20);
    Set(LP, tx[NP], ty[LH]);
    Set(LKv, tx[NKv], ty[LH]);
    Set(LL, tx[NL], ty[LH]);
    Set(L1k, tx[N1], ty[LK]);
    Set(L2k, tx[N2], ty[LK]);
    Set(L3k, tx[N3], ty[LK]);
    d.Meet(LLg, L2k, d.Slope(L2k, LKv), L1k, d.Slope(L1k, LP));
    d.Meet(LBg, LKv, d.Slope(LKv, L3k), LL, d.Slope(LL, LLg));
    d.Meet(LRg, LL, d.Slope(LL, L2k), LKv, d.Slope(LKv, L3k));
    Set(LFb, tx[L2k], ty[LH] - 30);
    Set(LFt, tx[L2k], ty[LFb] - 60);
    OnLineAtX(LLt, LKv, LFt, tx[LLg]);
    OnLineAtX(LRt, LL, LFt, tx[LRg]);
    OnLineAtX(LBt, LKv, LRt, tx[LBg]);
    OnLineAtX(LLb, LKv, LFb, tx[LLg]);
    OnLineAtX(LRb, LL, LFb, tx[LRg]);
    OnLineAtX(LBb, LKv, LRb, tx[LBg]);
    ToDevice15(0, 99);
}

// The elevation's rectangle between the bottom (y of entry 8) and the top
// (y of 9), its front edge and its hidden back edge.
void Elevation() {
    Path(ThickPen(4), {q.XY(LeftC, Ground), q.XY(RightC, Ground), q.XY(RightC, Top), q.XY(LeftC, Top), q.XY(LeftC, Ground)});
    Line(q.XY(Front, Ground), q.XY(Front, Top));
    Line(DashedPen(12), q.XY(BackC, Ground), q.XY(BackC, Top));
}

void Step0() {
    SetCaption("    15.25    Выбор  картинной  плоскости  и  точки  зрения");
    ComputeBlock();
    // The labels are black whether or not a page is printed.
    SetTextColor(ScreenDC, 0);
    q.Path(ThickPen(4), {Front, LeftC, BackC, RightC, Front});
    Elevation();
    Line(ThinPen(0), Q(Ground), q.XY(Top, Ground));
    Text15_25Page1();
}

void Step1() {
    q.Line(ThickPen(0), K1a, K1b);
    Line(ThinPen(0), Q(Ground), q.XY(Top, Ground));
    Line(q.XY(Ground, H2), q.XY(Top, H2));
    Path({Q(P1), q.Off(P1, 20, 40), q.Off(P1, 40, 40)});
    q.Line(ThinPen(4), P1, S1);
    GivenDots({Q(P1), Q(S1), q.XY(P1, H2)}, MarkR);
    Letters16({L(Ground, 3, 3, "k"), L(K1a, 3, 3, "k"), L(S1, 12, -10, "S"), L(q.XY(Ground, H2), 3, -20, "h"),
               L(P1, 25, 20, "P"), L(q.XY(P1, H2), -5, -23, "P")});
    Indices({L(Ground, 11, 11, "2"), L(K1a, 11, 11, "1"), L(S1, 20, -2, "1"), L(q.XY(Ground, H2), 11, -12, "2"),
             L(P1, 33, 28, "1"), L(q.XY(P1, H2), 3, -15, "2")});
}

void Step2() {
    Select(EmeraldPen);
    Line(Q(L1), q.Off(L1, 0, -15));
    Line(Q(Kx1), q.Off(Kx1, 0, -15));
    Line(q.XY(L1, H2), At(q.XY(L1, H2), 0, 13));
    Line(q.XY(Kx1, H2), At(q.XY(Kx1, H2), 0, 13));
    q.Line(ThinPen(4), S1, L1);
    q.Line(S1, Kx1);
    GivenDots({Q(L1), Q(Kx1), q.XY(L1, H2), q.XY(Kx1, H2)}, MarkR);
    Line(Q(LeftC), q.XY(LeftC, Front));
    q.Line(RightC, T3);
    Letters16({L(L1, 1, 2, "L"), L(Kx1, 5, -20, "K"), L(q.XY(L1, H2), -5, -23, "L"), L(q.XY(Kx1, H2), -5, -23, "K")});
    Indices({L(L1, 9, 9, "1"), L(Kx1, 15, -13, "1"), L(q.XY(L1, H2), 4, -16, "2"), L(q.XY(Kx1, H2), 5, -16, "2")});
}

// The points 1, 2, 3 of the elevation's ground line at the y of entry g,
// with their numbers and index digits.
void ElevationPoints(int g) {
    OpenDots({q.XY(Front, g), q.XY(LeftC, g), q.XY(T3, g)}, MarkR);
    Numbers({L(q.XY(Front, g), -5, 4, "2"), L(q.XY(LeftC, g), -5, 4, "1"), L(q.XY(T3, g), -5, 4, "3")});
    Indices({L(q.XY(Front, g), 2, 9, "2"), L(q.XY(LeftC, g), 2, 9, "2"), L(q.XY(T3, g), 2, 9, "2")});
}

void Step3() {
    OpenDots({q.XY(LeftC, Front), Q(T3), Q(Front), Q(LeftC), Q(RightC)}, MarkR);
    Numbers({L(q.XY(LeftC, Front), -5, 4, "1"), L(T3, -6, 4, "3"), L(Front, -4, 4, "2")});
    Indices({L(q.XY(LeftC, Front), 1, 10, "1"), L(T3, 0, 10, "1"), L(Front, 2, 10, "1")});
    ElevationPoints(Ground);
}

// A perspective's base line k and horizon h (from x 400 to 690), its
// vanishing points, the points 1, 2, 3 and their letters: k at entry k, h
// at entry h, P, K, L from entry p on, the points from entry n on; the
// letters' offsets from P, K, L and h, k differ a little between the two.
struct Frame25 {
    int k, h, p, n;
    double pdx, pdy, kdx, kdy, ldx, ldy;
};
void PerspectiveFrame(const Frame25& f) {
    Line(ThickPen(0), Q(f.k), q.XY(f.h, f.k));
    Line(q.XY(f.k, f.h), Q(f.h));
    GivenDots({Q(f.p), Q(f.p + 1), Q(f.p + 2)}, MarkR);
    OpenDots({Q(f.n), Q(f.n + 1), Q(f.n + 2)}, MarkR);
    Letters16({L(f.p, f.pdx, f.pdy, "P"), L(f.p + 1, f.kdx, f.kdy, "K"),
               L(f.p + 2, f.ldx, f.ldy, "L"), L(f.h, -8, -18, "h"), L(q.XY(f.h, f.k), -8, 3, "k")});
    Numbers({L(f.n, -3, 4, "1"), L(f.n + 1, -3, 4, "2"), L(f.n + 2, -3, 4, "3")});
}

void Step4() {
    PerspectiveFrame({NK, NH, NP, N1, 2, -17, -7, -18, -3, -18});
    Caption(300, 532, "нормальный  горизонт");
}

void Step5() {
    Select(ThinPen(4));
    const int lines[][2] = {{N2, NKv}, {N1, NP}, {N3, NKv}, {N2, NL}, {NLf, NL}};
    for (const auto& l : lines) q.Line(l[0], l[1]);
    OpenDots({Q(N1), Q(N2), Q(N3)}, MarkR);
    Dots(ThickPen(4), ColorBrush(14), {Q(N2), Q(NLf), Q(NBf), Q(NRf)}, MarkR);
}

void Step6() {
    Line(ThickPen(4), Q(N2), q.XY(N2, NFt));
    OpenDots({Q(N2)}, MarkR);
}

void Step7() {
    Line(ThinPen(4), q.XY(N2, NFt), Q(NL));
    Line(q.XY(N2, NFt), Q(NKv));
}

void Step8() {
    q.Line(ThickPen(4), NLf, NLt);
    q.Line(NRf, NRt);
    OpenDots({Q(NLf), Q(NRf)}, MarkR);
}

void Step9() { q.Line(ThinPen(4), NRt, NKv); }

void Step10() {
    q.Line(DashedPen(12), NBf, NBt);
    OpenDots({Q(NBf)}, MarkR);
}

void Step11() { q.Line(DashedPen(12), NLt, NBt); }

void Step12() {
    // The construction lines that would cross the block's faces go.
    q.Line(ThinPen(14), NRt, NKv);
    q.Line(NKv, NRf);
    q.Line(NL, NLf);
    q.Line(DashedPen(12), NRt, NBt);
    q.Line(NLf, NBf);
    q.Line(NRf, NBf);
    Path(ThickPen(4), {Q(NLt), q.XY(N2, NFt), Q(NRt)});
    q.Path(ThickPen(4), {NLf, N2, NRf});
    q.Line(ThinPen(4), NBt, NKv);
    q.Line(NKv, NBf);
    q.Line(NL, NBf);
    OpenDots({Q(N1), Q(N2), Q(N3), Q(NLf), Q(NBf), Q(NRf)}, MarkR);
}

// The red Δ of the raising height, or its erasing in white.
void Delta(Pt at, COLORREF colour) { LabelsIn(colour, 15, 1, 0, {L(at, 6, 10, "D")}); }

void Step13() {
    // The elevation of the raised block: bottom 45 higher, 65 high, its
    // ground line 50 below the bottom and the horizon 20 above that line.
    QuadPts[Ground].y = Trunc(QuadPts[Ground].y - Sy(45));
    QuadPts[Top].y = Trunc(QuadPts[Ground].y - Sy(65));
    QuadPts[RaisedGround].y = Trunc(QuadPts[Ground].y + Sy(50));
    QuadPts[H2].y = Trunc(QuadPts[RaisedGround].y - Sy(20));
    // The first elevation goes with its labels; the rectangle ends above
    // the plan's back corner (y 346.667).
    WhiteRect(0, 190, 430, 345);
    Select(EmeraldPen);
    Line(q.XY(L1, H2), At(q.XY(L1, H2), 0, 13));
    Line(q.XY(Kx1, H2), At(q.XY(Kx1, H2), 0, 13));
    Line(ThickPen(9), q.XY(Front, RaisedGround), q.XY(Front, Ground));
    Elevation();
    Line(ThinPen(0), Q(Ground), q.XY(Top, Ground));
    Line(ThickPen(0), q.XY(Ground, RaisedGround), q.XY(Top, RaisedGround));
    Line(q.XY(Ground, H2), q.XY(Top, H2));
    PerspectiveFrame({LK, LH, LP, L1k, -2, -18, -8, -20, -2, -20});
    GivenDots({q.XY(P1, H2), q.XY(L1, H2), q.XY(Kx1, H2)}, MarkR);
    Delta(q.XY(Front, Ground), Red);
    SetTextColor(ScreenDC, 0);
    ElevationPoints(RaisedGround);
    const Pt g = q.XY(Ground, RaisedGround), h = q.XY(Ground, H2);
    Letters16({L(g, 3, 3, "k"), L(h, 3, -20, "h"), L(q.XY(P1, H2), -5, -23, "P"), L(q.XY(L1, H2), -5, -23, "L"),
               L(q.XY(Kx1, H2), -5, -23, "K")});
    Indices({L(g, 11, 12, "2"), L(h, 11, -12, "2"), L(q.XY(P1, H2), 3, -15, "2"), L(q.XY(L1, H2), 4, -16, "2"),
             L(q.XY(Kx1, H2), 5, -16, "2")});
    Caption(335, 420, "низкий  горизонт");
}

void Step14() {
    Select(ThinPen(4));
    const int lines[][2] = {{L2k, LKv}, {L1k, LP}, {L3k, LKv}, {L2k, LL}, {LLg, LL}};
    for (const auto& l : lines) q.Line(l[0], l[1]);
    OpenDots({Q(L2k), Q(LLg), Q(LBg), Q(LRg)}, MarkR);
}

void Step15() {
    Line(ThickPen(9), Q(L2k), q.XY(L2k, LFb));
    Line(ThickPen(4), q.XY(L2k, LFb), q.XY(L2k, LFt));
    OpenDots({Q(L2k)}, MarkR);
    // The colour stays red: no text follows until step 18.
    Delta(q.XY(L2k, LFb), Red);
}

void Step16() {
    Line(ThinPen(9), q.XY(L2k, LFb), Q(LKv));
    Line(q.XY(L2k, LFb), Q(LL));
    Line(ThinPen(4), q.XY(L2k, LFt), Q(LKv));
    Line(q.XY(L2k, LFt), Q(LL));
}

void Step17() {
    q.Line(ThickPen(9), LLg, LLb);
    q.Line(LRg, LRb);
    q.Line(ThickPen(4), LLb, LLt);
    q.Line(LRb, LRt);
    OpenDots({Q(LLg), Q(LRg)}, MarkR);
}

void Step18() {
    // The Δ of the front edge goes first, printed again in white, so that
    // the line from the right bottom to K, which runs through it, stays
    // whole.
    Delta(q.XY(L2k, LFb), RGB(255, 255, 255));
    SetTextColor(ScreenDC, 0);
    q.Line(ThinPen(9), LRb, LKv);
    q.Line(ThinPen(4), LRt, LKv);
    q.Line(ThickPen(9), LBg, LBb);
    q.Line(DashedPen(12), LBb, LBt);
    OpenDots({Q(LBg)}, MarkR);
}

void Step19() {
    q.Line(ThinPen(14), LRt, LKv);
    q.Line(ThinPen(4), LBt, LKv);
    q.Line(DashedPen(12), LBt, LLt);
    q.Line(LRt, LBt);
    Path(ThickPen(4), {Q(LBb), Q(LLb), q.XY(L2k, LFb), Q(LRb), Q(LBb)});
    Path({Q(LLt), q.XY(L2k, LFt), Q(LRt)});
}

// ======================================================================
// Steps 20-39: the angle of view, the position of the picture plane, a
// high horizon.
//   Stage 1: 0 the right end of the plan's k (y 370); 2 front, 3 left,
//   4 back, 5 right corner; 1 S1 of (а); 6 K (x; y the base line of (а)),
//   7 L (x; y the horizon of (а)); 9, 8 the traces of the rays to the left
//   and right corners; 10 the front top (y); 11 right top, 12 left top,
//   13 right bottom, 14 left bottom; 15, 16 the arc's ends at S1; 20 S1 of
//   (б); 21 its K (x; y its base line), 22 its L (x; y its horizon); 23, 24
//   the traces of its rays; 25 its front top (y); 26 left top, 27 right top,
//   28 left bottom, 29 right bottom; 30, 31 the arc's ends.
//   Stage 2: 0-16 again; 20 S1 of (б); 21-24 the copy's corners; 25 its K,
//   26 its L (x); 27, 28 its traces (x; y the base line and the horizon),
//   29 the front top (y); 30 left, 31 right top, 32 left, 33 right bottom;
//   40, 41 the arc's ends.
//   Stage 3: 20 the front bottom (y the base line), 21 (y the horizon), 22
//   the front top (y); 23 left, 24 right bottom, 25 left, 26 right top, 27
//   back top.
// ======================================================================
constexpr int KEnd = 0, Sa = 1, AFront = 2, ALeft = 3, ABack = 4, ARight = 5, AK = 6, AL = 7, ATr = 8, ATl = 9,
              AFt = 10, ARt = 11, ALt = 12, ARb = 13, ALb = 14, AArc1 = 15, AArc2 = 16;
constexpr int Sb = 20, BK = 21, BL = 22, BTl = 23, BTr = 24, BFt = 25, BLt = 26, BRt = 27, BLb = 28, BRb = 29,
              BArc1 = 30, BArc2 = 31;
constexpr double S = 0.58;

// The line through a of slope k meets the plan's k (y 370): its x.
double OnTrace(Pt a, double k) { return (370 - a.y) / k + a.x; }

void ComputeAngleA() {
    Set(KEnd, 790, 370);
    Set(AFront, 670 + 25 * S, 370);
    Set(ALeft, tx[AFront] - 100 * S, ty[AFront] - 70 * S);
    const double m = d.Slope(ALeft, AFront);
    Set(ABack, tx[ALeft] + 45 * S, ty[ALeft] - 45 * S / m);
    d.Meet(ARight, ABack, m, AFront, -1 / m);
    const double sx = (tx[ALeft] + tx[ARight]) / 2;
    Set(Sa, sx, 370 + (sx - tx[ARight]) * std::tan(Deg(105)));
    Set(AK, OnTrace(d.Stored(Sa), m), 370 - 180 * S);
    Set(AL, OnTrace(d.Stored(Sa), -1 / m), ty[AK] - 35 * S);
    Set(ATl, OnTrace(d.Stored(Sa), d.Slope(Sa, ALeft)), 370);
    Set(ATr, OnTrace(d.Stored(Sa), d.Slope(Sa, ARight)), 370);
    Set(AFt, tx[AFront], ty[AK] - 110 * S);
    const Pt k = {tx[AK], ty[AL]}, l = {tx[AL], ty[AL]};
    const Pt top = {tx[AFront], ty[AFt]}, bottom = {tx[AFront], ty[AK]};
    d.Set(ARt, AtX(l, Slope(l, top), tx[ATr]));
    d.Set(ALt, AtX(k, Slope(k, top), tx[ATl]));
    d.Set(ARb, AtX(l, Slope(l, bottom), tx[ATr]));
    d.Set(ALb, AtX(k, Slope(k, bottom), tx[ATl]));
    Set(AArc1, tx[Sa] + 60 * std::cos(Deg(-77)), ty[Sa] + 60 * std::sin(Deg(-77)));
    Set(AArc2, 2 * tx[Sa] - tx[AArc1], ty[AArc1]);
}

void ComputeAngleB() {
    const double m = d.Slope(ALeft, AFront);
    Set(Sb, tx[Sa], 370 + (tx[Sa] - tx[ARight]) * std::tan(Deg(125)));
    Set(BK, OnTrace(d.Stored(Sb), m), 370 - 400 * S);
    Set(BL, OnTrace(d.Stored(Sb), -1 / m), ty[BK] - 35 * S);
    Set(BTl, OnTrace(d.Stored(Sb), d.Slope(Sb, ALeft)), 370);
    Set(BTr, OnTrace(d.Stored(Sb), d.Slope(Sb, ARight)), 370);
    Set(BFt, tx[AFront], ty[BK] - 110 * S);
    const Pt k = {tx[BK], ty[BL]}, l = {tx[BL], ty[BL]};
    const Pt top = {tx[AFront], ty[BFt]}, bottom = {tx[AFront], ty[BK]};
    d.Set(BLt, AtX(k, Slope(k, top), tx[BTl]));
    d.Set(BRt, AtX(l, Slope(l, top), tx[BTr]));
    d.Set(BLb, AtX(k, Slope(k, bottom), tx[BTl]));
    d.Set(BRb, AtX(l, Slope(l, bottom), tx[BTr]));
    Set(BArc1, tx[Sb] + 25 * std::cos(Deg(-67)), ty[Sb] + 25 * std::sin(Deg(-67)));
    Set(BArc2, 2 * tx[Sb] - tx[BArc1], ty[BArc1]);
    ToDevice15(0, 99);
}

// The letters K, L and P of a perspective's vanishing points and principal
// point on its horizon; L's letter stands ldx units right of its point (3
// for L̄, whose bar begins there, -3 for L).
void OnHorizon(Pt k, Pt l, Pt p, double ldx) {
    Letters16({L(k, -5, -19, "K"), L(l, ldx, -19, "L"), L(p, -3, -19, "P")});
}

// Perspective (а) on the device: its base line k (y of 6), its horizon
// (y of 7) and its vanishing points there.
Pt AKh() { return q.XY(AK, AL); }
Pt APh() { return q.XY(Sa, AL); }
Pt AFoot() { return q.XY(AFront, AK); }
Pt ATop() { return q.XY(AFront, AFt); }

// The plan with S1 of (а), its rays and its angle of view (steps 20, 28).
void AnglePlan(double left) {
    Line(ThickPen(0), Dev(left, 370), Q(KEnd));
    Line(ThinPen(0), Dev(left, ty[AK]), Dev(790, ty[AK]));
    Line(Dev(left, ty[AL]), Dev(790, ty[AL]));
    SmoothArcAbout(Q(Sa), 60, Q(AArc1), Q(AArc2));
    q.Path(ThickPen(4), {AFront, ALeft, ABack, ARight, AFront});
    q.Line(ThinPen(9), Sa, ALeft);
    q.Line(Sa, ARight);
}

// The principal ray of (а) with its gap for the angle's value, and S1-K,
// S1-L on the plan's k.
void PrincipalRayA() {
    Select(ThinPen(4));
    Line(Q(Sa), q.Off(Sa, 0, -55));
    Line(q.Off(Sa, 0, -80), q.XY(Sa, KEnd));
    Line(Q(Sa), q.XY(AK, KEnd));
    Line(Q(Sa), q.XY(AL, KEnd));
}

void AngleLabelsA() {
    DegreeRing(q.Off(Sa, 9, -74));
    SymbolAt(L(Sa, -7, -79, "30"));
    Letters16({L(Sa, -5, 4, "S"), L(q.XY(AK, KEnd), -5, -19, "K"), L(q.XY(AL, KEnd), -3, -19, "L"),
               L(q.XY(Sa, KEnd), -14, 2, "P"), DesignLabel(405, 374, "k"), DesignLabel(405, 269, "k"),
               DesignLabel(405, 227, "h")});
    Indices({L(Sa, 3, 11, "1")});
}

void Step20() {
    ClearScreen();
    ComputeAngleA();
    ComputeAngleB();
    AnglePlan(400);
    PrincipalRayA();
    GivenDots({Q(Sa), q.XY(Sa, KEnd), q.XY(AK, KEnd), q.XY(AL, KEnd)}, MarkR);
    OpenDots({Q(ATl), Q(ATr), Q(AFront)}, MarkR);
    AngleLabelsA();
    Text15_25Page2();
}

void Step21() {
    Select(ThinPen(9));
    Line(q.XY(ATr, AK), q.XY(ATr, AL));
    Line(q.XY(ATl, AK), q.XY(ATl, AL));
    Line(ThickPen(4), AFoot(), ATop());
    Line(ThinPen(4), AFoot(), AKh());
    Line(AFoot(), Q(AL));
    GivenDots({APh(), AKh(), Q(AL)}, MarkR);
    OpenDots({q.XY(ATr, AK), q.XY(ATl, AK), AFoot()}, MarkR);
    OnHorizon(AKh(), Q(AL), APh(), -3);
    Caption(520, 205, "(а)");
}

void Step22() {
    Line(ThinPen(4), ATop(), AKh());
    Line(ATop(), Q(AL));
}

// The outline of (а): front top, right top, right bottom, front bottom,
// left bottom, left top, front top.
void OutlineA() { Path(ThickPen(4), {ATop(), Q(ARt), Q(ARb), AFoot(), Q(ALb), Q(ALt), ATop()}); }

void Step23() {
    OutlineA();
    OpenDots({AFoot()}, MarkR);
}

// The bars of K̄ and L̄ at the height dy above the line through entry y.
void BarsKL(int y, double dy) {
    LabelBar(q.XY(BK, y), -5, 5, dy);
    LabelBar(q.XY(BL, y), 3, 13, dy);
}

void Step24() {
    Line(ThinPen(14), q.Off(Sb, 0, -20), q.Off(Sb, 0, -45));
    Select(ThinPen(0));
    SmoothArcAbout(Q(Sb), 25, Q(BArc1), Q(BArc2));
    q.Line(ThinPen(9), Sb, ALeft);
    q.Line(Sb, ARight);
    Line(ThinPen(4), Q(Sb), q.XY(BK, KEnd));
    Line(Q(Sb), q.XY(BL, KEnd));
    GivenDots({Q(Sb), q.XY(BK, KEnd), q.XY(BL, KEnd)}, MarkR);
    OpenDots({q.XY(BTl, KEnd), q.XY(BTr, KEnd)}, MarkR);
    BarsKL(KEnd, -19);
    Line(Q(Sb), q.Off(Sb, 50, 0));
    LabelBar(Q(Sb), 35, 45, -20);
    DegreeRing(q.Off(Sb, 10, -37));
    SymbolAt(L(Sb, -6, -42, "45"));
    Letters16({L(Sb, 35, -20, "S"), L(q.XY(BK, KEnd), -5, -19, "K"), L(q.XY(BL, KEnd), 3, -19, "L")});
    Indices({L(Sb, 43, -12, "1")});
    Text15_25Page3();
}

Pt BFoot() { return q.XY(AFront, BK); }
Pt BTop() { return q.XY(AFront, BFt); }

void Step25() {
    Line(ThinPen(0), Dev(450, ty[BK]), Dev(790, ty[BK]));
    Line(Dev(450, ty[BL]), Dev(790, ty[BL]));
    Select(ThinPen(9));
    Line(q.XY(BTl, BK), q.XY(BTl, BL));
    Line(q.XY(BTr, BK), q.XY(BTr, BL));
    Line(ThickPen(4), BFoot(), BTop());
    Line(ThinPen(4), BFoot(), q.XY(BK, BL));
    Line(BFoot(), q.XY(BL, BL));
    GivenDots({q.XY(Sa, BL), q.XY(BK, BL), q.XY(BL, BL)}, MarkR);
    BarsKL(BL, -19);
    Dots(ThinPen(0), ColorBrush(14), {q.XY(BTl, BK), q.XY(BTr, BK), BFoot()}, MarkR);
    OnHorizon(q.XY(BK, BL), q.XY(BL, BL), q.XY(Sa, BL), 3);
    Letters16({DesignLabel(455, 142, "k"), DesignLabel(455, 99, "h")});
    Caption(520, 87, "(б)");
}

void Step26() {
    Line(ThinPen(4), BTop(), q.XY(BK, BL));
    Line(BTop(), q.XY(BL, BL));
}

void Step27() {
    Path(ThickPen(4), {BTop(), Q(BLt), Q(BLb), BFoot(), Q(BRb), Q(BRt), BTop()});
    OpenDots({BFoot()}, MarkR);
    Text15_25Page4();
}

// Stage 2: the copy of the plan 500 to the left, S1 of (б) 80 right of the
// copy's centre line.
constexpr int CS = 20, CFront = 21, CLeft = 22, CBack = 23, CRight = 24, CK = 25, CL = 26, CTl = 27, CTr = 28,
              CFt = 29, CLt = 30, CRt = 31, CLb = 32, CRb = 33, CArcL = 40, CArcR = 41;

void ComputePlacement() {
    ComputeAngleA();
    Set(CS, tx[Sa] - 500 + 80, ty[Sa]);
    for (int i = 0; i < 4; ++i) Set(CFront + i, tx[AFront + i] - 500, ty[AFront + i]);
    const double m = d.Slope(CLeft, CFront);
    Set(CK, OnTrace(d.Stored(CS), m), 370);
    Set(CL, OnTrace(d.Stored(CS), -1 / m), 370);
    Set(CTl, OnTrace(d.Stored(CS), d.Slope(CS, CLeft)), ty[AK]);
    Set(CTr, OnTrace(d.Stored(CS), d.Slope(CS, CRight)), ty[AL]);
    Set(CFt, tx[CFront], ty[AFt]);
    IntersectLineCircle(tx[CS], ty[CS], 60, tx[CS], ty[CS], d.Slope(CS, CLeft));
    d.TakeA(CArcL);
    IntersectLineCircle(tx[CS], ty[CS], 60, tx[CS], ty[CS], d.Slope(CS, CRight));
    d.TakeA(CArcR);
    const Pt k = {tx[CK], ty[CTr]}, l = {tx[CL], ty[CTr]};
    const Pt top = {tx[CFront], ty[CFt]}, bottom = {tx[CFront], ty[CTl]};
    d.Set(CLt, AtX(k, Slope(k, top), tx[CTl]));
    d.Set(CRt, AtX(l, Slope(l, top), tx[CTr]));
    d.Set(CLb, AtX(k, Slope(k, bottom), tx[CTl]));
    d.Set(CRb, AtX(l, Slope(l, bottom), tx[CTr]));
    ToDevice15(0, 99);
}

Pt CFoot() { return q.XY(CFront, CTl); }
Pt CTop() { return q.XY(CFront, CFt); }

// Link ticks 15 long up from the plan's k and down from the perspective's
// k at the x of entry i.
void LinkTicks(int i) {
    Line(q.XY(i, KEnd), At(q.XY(i, KEnd), 0, -15));
    Line(q.XY(i, AK), At(q.XY(i, AK), 0, 15));
}

void Step28() {
    ClearScreen();
    ComputePlacement();
    AnglePlan(5);
    Select(ThinPen(0));
    SmoothArcAbout(Q(CS), 60, Q(CArcR), Q(CArcL));
    Select(ThinPen(9));
    Line(q.XY(ATr, AK), q.XY(ATr, AL));
    Line(q.XY(ATl, AK), q.XY(ATl, AL));
    q.Line(CS, CLeft);
    q.Line(CS, CRight);
    Select(ThickPen(4));
    Path({AFoot(), ATop(), Q(ARt), Q(ARb), AFoot(), Q(ALb), Q(ALt), ATop()});
    q.Path(ThickPen(4), {CFront, CLeft, CBack, CRight, CFront});
    Select(ThinPen(2));
    for (int i : {AFront, ATr, ATl, CFront, CTl, CTr}) LinkTicks(i);
    PrincipalRayA();
    Line(ATop(), AKh());
    Line(ATop(), Q(AL));
    Line(AFoot(), AKh());
    Line(AFoot(), Q(AL));
    GivenDots({Q(Sa), q.XY(Sa, KEnd), q.XY(AK, KEnd), q.XY(AL, KEnd), AKh(), Q(AL), APh()}, MarkR);
    Select(ThinPen(4));
    Line(Q(CS), Q(CK));
    Line(Q(CS), Q(CL));
    Line(Q(CS), q.XY(CS, KEnd));
    GivenDots({q.XY(CS, KEnd), Q(CK), Q(CL), Q(CS), q.XY(CK, CTr), q.XY(CL, CTr), q.XY(CS, CTr)}, MarkR);
    OpenDots({q.XY(ATr, KEnd), q.XY(ATl, KEnd), Q(AFront), q.XY(ATr, AK), q.XY(ATl, AK), AFoot(), q.XY(CTl, KEnd),
          q.XY(CTr, KEnd), Q(CFront), q.XY(CTl, AK), q.XY(CTr, AK), CFoot()}, MarkR);
    AngleLabelsA();
    OnHorizon(AKh(), Q(AL), APh(), -3);
    OnHorizon(q.XY(CK, CTr), q.XY(CL, CTr), q.XY(CS, CTr), -3);
    Letters16({L(CS, -5, 4, "S"), L(CK, -5, -19, "K"), L(CL, -3, -19, "L"), L(q.XY(CS, KEnd), -14, 2, "P")});
    Indices({L(CS, 3, 11, "1")});
    Caption(80, 200, "(б)");
    Caption(520, 205, "(а)");
    Text15_25Page5();
}

void Step29() {
    Line(ThickPen(4), CFoot(), CTop());
    OpenDots({CFoot()}, MarkR);
}

void Step30() {
    Select(ThinPen(9));
    Line(q.XY(CTl, CTl), q.XY(CTl, CTr));
    Line(q.XY(CTr, CTl), q.XY(CTr, CTr));
    Select(ThinPen(4));
    for (Pt from : {CFoot(), CTop()}) {
        Line(from, q.XY(CK, CTr));
        Line(from, q.XY(CL, CTr));
    }
    OpenDots({CFoot(), q.XY(CTl, CTl), q.XY(CTr, CTl)}, MarkR);
}

void Step31() {
    q.Line(ThickPen(4), CLt, CLb);
    q.Line(CRt, CRb);
}

void Step32() {
    Path(ThickPen(4), {Q(CLt), CTop(), Q(CRt)});
    Path({Q(CLb), CFoot(), Q(CRb)});
    Dots(ThickPen(4), ColorBrush(14), {CFoot()}, MarkR);
}

// Stage 3: the high horizon, from stage 2's entries 0-16.
constexpr int HFoot = 20, HH = 21, HTop = 22, HLb = 23, HRb = 24, HLt = 25, HRt = 26, HBt = 27;

void ComputeHighHorizon() {
    Set(HFoot, tx[AFront], 180);
    Set(HH, tx[AFront], ty[HFoot] - 150);
    Set(HTop, tx[AFront], ty[HFoot] - 110 * S);
    const Pt k = {tx[AK], ty[HH]}, l = {tx[AL], ty[HH]};
    const Pt bottom = d.Stored(HFoot), top = d.Stored(HTop);
    d.Set(HLb, AtX(k, Slope(k, bottom), tx[ATl]));
    d.Set(HRb, AtX(l, Slope(l, bottom), tx[ATr]));
    d.Set(HLt, AtX(k, Slope(k, top), tx[ATl]));
    d.Set(HRt, AtX(l, Slope(l, top), tx[ATr]));
    d.Meet(HBt, HLt, Slope(d.Stored(HLt), l), HRt, Slope(d.Stored(HRt), k));
    ToDevice15(0, 99);
}

Pt HK() { return q.XY(AK, HH); }
Pt HL() { return q.XY(AL, HH); }

void Step33() {
    ComputeHighHorizon();
    // Perspective (б), the copy of the plan and the page go.
    WhiteRect(0, 0, 400, 600);
    WhiteRect(0, 0, 800, 200);
    Line(ThinPen(0), Dev(400, 180), Dev(790, 180));
    Line(Dev(400, 30), Dev(790, 30));
    Select(ThinPen(2));
    for (int i : {ATr, ATl, AFront}) Line(q.XY(i, HFoot), At(q.XY(i, HFoot), 0, 10));
    GivenDots({HK(), HL(), q.XY(Sa, HH)}, MarkR);
    OpenDots({q.XY(ATr, HFoot), q.XY(ATl, HFoot), Q(HFoot)}, MarkR);
    OnHorizon(HK(), HL(), q.XY(Sa, HH), -3);
    Letters16({DesignLabel(405, 34, "h"), DesignLabel(405, 162, "k")});
    Caption(520, 120, "(б)");
    Text15_25Page6();
}

void Step34() {
    q.Line(ThickPen(4), HFoot, HTop);
    OpenDots({Q(HFoot)}, MarkR);
}

void Step35() {
    Select(ThinPen(4));
    for (int from : {HTop, HFoot}) {
        Line(Q(from), HK());
        Line(Q(from), HL());
    }
    OpenDots({Q(HFoot)}, MarkR);
}

void Step36() {
    Select(ThinPen(9));
    Line(q.XY(ATr, HFoot), q.XY(ATr, HH));
    Line(q.XY(ATl, HFoot), q.XY(ATl, HH));
    OpenDots({q.XY(ATr, HFoot), q.XY(ATl, HFoot)}, MarkR);
}

void Step37() {
    q.Line(ThickPen(4), HLb, HLt);
    q.Line(HRb, HRt);
}

void Step38() {
    Line(ThinPen(4), Q(HLt), HL());
    Line(Q(HRt), HK());
}

void Step39() {
    q.Path(ThickPen(4), {HTop, HLt, HBt, HRt, HTop});
    q.Path(ThickPen(4), {HLb, HFoot, HRb});
    OpenDots({Q(HFoot)}, MarkR);
}

// ======================================================================
// Steps 40-69: the principal distance.  The plan: 0 S1; 1, 2 the outer
// corners of the right and the left wing's end; 3 right, 5 left ridge end;
// 4, 6 the inner corners of the ends; 7 the inner corner of the V, 8 its
// apex (9 on k), 9 the ridge's apex; 11-18 the ends of k''', k'', k', k;
// 19-26 the points 2, 1, 4, 3, 6, 5, 7, 8 on them.  The perspective for k:
// 30 the base line (y), 31 the horizon (y), 32 P; 33, 34, 35 the points 7,
// 8, 9 on the base line; 36, 37, 41, 42 the carried feet of e2, e1, e6, e4;
// 38, 39 the outer corners; 50 K, 51 L; 52, 53, 54 the inner corners; 40
// the eave over 9 (y); 55-59 the eaves over 38, 39, 52, 53, 54; 60, 61 the
// ridge ends' secondary projections; 62, 63 the left height scale, 64 the
// ridge height there; 65, 66, 67 the same on the right; 68 the ridges'
// apex.
// ======================================================================
constexpr int VS = 0, E1 = 1, E2 = 2, E3 = 3, E4 = 4, E5 = 5, E6 = 6, E7 = 7, E8 = 8, E9 = 9;
constexpr int T3a = 11, T3b = 12, T2a = 13, T2b = 14, T1a = 15, T1b = 16, Ka = 17, Kb = 18;
constexpr int Pt2 = 19, Pt1 = 20, Pt4 = 21, Pt3 = 22, Pt6 = 23, Pt5 = 24, Pt7 = 25, Pt8 = 26;
constexpr int VBase = 30, VH = 31, VP = 32, B7 = 33, B8 = 34, B9 = 35, F2 = 36, F1 = 37, F6 = 41, F4 = 42;
constexpr int C38 = 38, C39 = 39, VK = 50, VL = 51, C52 = 52, C53 = 53, C54 = 54, Eave9 = 40;
constexpr int E55 = 55, E56 = 56, E57 = 57, E58 = 58, E59 = 59, R60 = 60, R61 = 61;
constexpr int S62 = 62, S63 = 63, S64 = 64, S65 = 65, S66 = 66, S67 = 67, Apex68 = 68;

void ComputeBuilding() {
    const double t = std::tan(Deg(105));
    Set(VS, 150, 397);
    MeetLevel(E1, VS, t, ty[VS] - 280);
    MeetLevel(E2, VS, -t, ty[VS] - 300);
    Set(E3, tx[E1] - 50, ty[E1]);
    Set(E4, tx[E3], ty[E3] + 50);
    Set(E5, tx[E2] + 50, ty[E2]);
    Set(E6, tx[E5], ty[E5] + 50);
    const double m1 = d.Slope(E2, E6), m2 = d.Slope(E1, E4);
    d.Meet(E7, E6, -1 / m1, E4, -1 / m2);
    d.Meet(E8, E2, -1 / m1, E1, -1 / m2);
    d.Meet(E9, E5, -1 / m1, E3, -1 / m2);
    Set(10, 0, ty[E1] + std::tan(Deg(60)) * (tx[E1] - tx[VS]));
    Set(T3a, tx[E2] - 20, ty[10] - 50);
    Set(T3b, tx[E1] + 20, ty[T3a]);
    Set(T2a, tx[T3a], ty[E4]);
    Set(T2b, tx[T3b], ty[E4]);
    Set(T1a, tx[T3a] - 20, ty[E5] + 13);
    Set(T1b, tx[T3b] + 20, ty[T1a]);
    Set(Ka, tx[T1a] - 10, ty[E8]);
    Set(Kb, tx[T1b] + 10, ty[E8]);
    // The boundary rays cross each trace: the left one at the odd number,
    // the right one at the even.
    const int crossings[][3] = {{T3a, Pt1, Pt2}, {T2a, Pt3, Pt4}, {T1a, Pt5, Pt6}, {Ka, Pt7, Pt8}};
    for (const auto& c : crossings) {
        MeetLevel(c[1], VS, -t, ty[c[0]]);
        MeetLevel(c[2], VS, t, ty[c[0]]);
    }
    // The perspective for k: plan x carried onto the base line by P.
    Set(VBase, 200, 510);
    Set(VH, (tx[Kb] - tx[Ka]) + 200 + 140, 510 - 50);
    Set(VP, (tx[VBase] + tx[VH]) / 2 + 15, ty[VH]);
    const auto carry = [](int into, int from) { Set(into, tx[VP] - (150 - tx[from]), ty[VBase]); };
    carry(B7, Pt7);
    carry(B8, Pt8);
    carry(B9, E8);
    carry(F2, E2);
    carry(F1, E1);
    carry(F6, E6);
    carry(F4, E4);
    OnLineAtX(C38, VP, F2, tx[B7]);
    OnLineAtX(C39, VP, F1, tx[B8]);
    MeetLevel(VK, C39, d.Slope(C39, B9), ty[VH]);
    MeetLevel(VL, C38, d.Slope(C38, B9), ty[VH]);
    d.Meet(C52, VK, d.Slope(VK, C38), VP, d.Slope(VP, F6));
    d.Meet(C53, VL, d.Slope(VL, C39), VP, d.Slope(VP, F4));
    d.Meet(C54, VK, d.Slope(VK, C53), VL, d.Slope(VL, C52));
    // The eave height 110 on the apex edge, carried along lines to K and L.
    Set(Eave9, tx[B9], ty[VBase] - 2.2 * 50);
    OnLineAtX(E55, VL, Eave9, tx[C38]);
    OnLineAtX(E56, VK, Eave9, tx[C39]);
    OnLineAtX(E57, VK, E55, tx[C52]);
    OnLineAtX(E58, VL, E56, tx[C53]);
    OnLineAtX(E59, VL, E57, tx[C54]);
    MeetLevel(R60, VP, d.Slope(VP, C52), ty[C38]);
    MeetLevel(R61, VP, d.Slope(VP, C53), ty[C39]);
    // The ridge height 140 by two height scales with their own points on
    // the horizon.
    Set(S62, tx[VBase] + 20, ty[VBase] - 140);
    Set(S63, tx[S62] + 60, ty[VH]);
    IntersectLines(tx[S63], ty[S63], Slope(d.Stored(S63), {tx[S62], ty[VBase]}), 0, ty[C38], 0);
    OnLineAtX(S64, S63, S62, LineIsectX);
    Set(S65, tx[VH] + 10, ty[VBase] - 140);
    Set(S66, tx[S65] - 60, ty[VH]);
    IntersectLines(tx[S66], ty[S66], Slope(d.Stored(S66), {tx[S65], ty[VBase]}), 0, ty[C39], 0);
    OnLineAtX(S67, S66, S65, LineIsectX);
    const Pt left = {tx[R60], ty[S64]}, right = {tx[R61], ty[S67]};
    IntersectLines(tx[VL], ty[VL], Slope(d.Stored(VL), left), tx[VK], ty[VK], Slope(d.Stored(VK), right));
    Set(Apex68, LineIsectX, LineIsectY);
    ToDevice15(0, 99);
}

// The plan of the building, its principal ray and its boundary rays.
void BuildingPlan() {
    q.Path(ThickPen(4), {E1, E3, E4, E1});
    q.Path(ThickPen(4), {E2, E5, E6, E2});
    q.Path(ThickPen(4), {E4, E7, E6});
    q.Path(ThickPen(4), {E1, E8, E2});
    q.Path(ThickPen(4), {E3, E9, E5});
    q.Line(E7, E8);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    q.Line(VS, Pt7);
    q.Line(VS, Pt8);
    Line(Q(VS), q.XY(VS, Ka));
}

void Step40() {
    ComputeBuilding();
    ClearScreen();
    Select(ThickPen(0));
    q.Line(T3a, T3b);
    q.Line(T2a, T2b);
    q.Line(T1a, T1b);
    q.Line(Ka, Kb);
    BuildingPlan();
    OpenDots({Q(Pt2), Q(Pt1), Q(Pt4), Q(Pt3), Q(Pt6), Q(Pt5), Q(Pt7), Q(Pt8)}, MarkR);
    GivenDots({Q(VS), q.XY(VS, Ka), q.XY(VS, T1a), q.XY(VS, T2a), q.XY(VS, T3a)}, MarkR);
    Letters16({L(Ka, 2, 4, "k"), L(T1a, 2, 4, "k'"), L(T2a, -2, 4, "k''"), L(T3a, -2, 4, "k'''"),
               L(VS, -3, 4, "S")});
    Indices({L(VS, 6, 12, "1")});
    Numbers({L(Pt1, -7, 3, "1"), L(Pt2, 2, 3, "2"), L(Pt3, -7, 3, "3"), L(Pt4, 2, 3, "4"), L(Pt5, -7, 3, "5"),
             L(Pt6, 2, 3, "6"), L(Pt7, -7, 3, "7"), L(Pt8, 2, 3, "8")});
    Text15_25Page7();
}

void Step41() {
    ClearScreen();
    q.Line(ThickPen(0), Ka, Kb);
    Select(ThinPen(0));
    Line(LeftEdge(Q(VBase)), Edge(Q(VBase)));
    Line(LeftEdge(Q(VH)), Edge(Q(VH)));
    BuildingPlan();
    OpenDots({Q(Pt7), Q(Pt8), Q(E8), Q(B7), Q(B8), Q(B9)}, MarkR);
    GivenDots({Q(VS), q.XY(VS, Ka), Q(VP)}, MarkR);
    Letters16({L(Ka, 2, 4, "k"), L(VS, -3, 4, "S"), L(q.XY(VS, Ka), -3, -19, "P"), L(VP, -3, -19, "P"),
               L({Sx(10), Q(VBase).y}, 0, 3, "k"), L({Sx(10), Q(VH).y}, 0, -18, "h")});
    Indices({L(VS, 6, 12, "1")});
    Numbers({L(Pt7, -7, 3, "7"), L(Pt8, 2, 3, "8"), L(B7, -12, -13, "7"), L(B8, 6, -13, "8"), L(B9, 0, 3, "9"),
             L(E8, -5, -15, "9")});
    Text15_25Page8();
}

void Step42() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int i : {B7, B8}) Line(q.XY(i, VH), q.Off(i, 0, 30));
    OpenDots({Q(B7), Q(B8)}, MarkR);
}

// The perpendiculars from plan corners a, b up to k, and the red marks at
// their feet on k and on the base line (fa, fb).
void Perpendiculars(int a, int b, int fa, int fb) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Line(Q(a), q.XY(a, Ka));
    Line(Q(b), q.XY(b, Ka));
    Dots(ThinPen(9), ColorBrush(9), {q.XY(b, Ka), q.XY(a, Ka), Q(fb), Q(fa)}, MarkR);
}

void Step43() { Perpendiculars(E2, E1, F2, F1); }

void Step44() {
    q.Line(VP, C38);
    q.Line(VP, C39);
    GivenDots({Q(VP)}, MarkR);
    OpenDots({Q(C38), Q(C39)}, MarkR);
}

void Step45() {
    q.Line(ThickPen(4), B9, C38);
    q.Line(B9, C39);
    OpenDots({Q(C38), Q(C39), Q(B9)}, MarkR);
}

void Step46() {
    Select(ColorBrush(4));
    q.Line(ThinPen(4), C39, VK);
    q.Line(C38, VL);
    GivenDots({Q(VK), Q(VL)}, MarkR);
    Letters16({L(VK, -3, -19, "K"), L(VL, -3, -19, "L")});
}

void Step47() { Perpendiculars(E6, E4, F6, F4); }

void Step48() {
    Select(ColorBrush(9));
    q.Line(ThinPen(9), VP, C52);
    q.Line(ThickPen(4), C38, C52);
    Select(ColorBrush(14));
    q.Line(ThinPen(4), VK, C52);
    OpenDots({Q(C52), Q(C38)}, MarkR);
}

void Step49() {
    q.Line(ThickPen(4), C39, C53);
    Select(ColorBrush(9));
    q.Line(ThinPen(9), VP, C53);
    Dots(ThinPen(9), ColorBrush(9), {q.XY(E4, Ka), Q(F4)}, MarkR);
    Select(ColorBrush(14));
    q.Line(ThinPen(4), VL, C53);
    OpenDots({Q(C53), Q(C39)}, MarkR);
}

void Step50() {
    q.Line(ThickPen(4), C53, C54);
    q.Line(C52, C54);
    OpenDots({Q(C53), Q(C52), Q(C54)}, MarkR);
}

void Step51() {
    q.Line(ThickPen(4), B9, Eave9);
    OpenDots({Q(B9)}, MarkR);
}

void Step52() {
    q.Line(ThickPen(4), C38, E55);
    q.Line(C39, E56);
    q.Line(ThinPen(4), E55, VL);
    q.Line(E56, VK);
    OpenDots({Q(C38), Q(C39)}, MarkR);
}

void Step53() {
    q.Line(ThickPen(4), C52, E57);
    q.Line(C53, E58);
    q.Line(ThinPen(4), E58, VL);
    q.Line(E57, VK);
    OpenDots({Q(C52), Q(C53)}, MarkR);
}

void Step54() {
    q.Line(ThinPen(4), E57, VL);
    q.Line(E58, VK);
}

void Step55() {
    q.Line(ThickPen(4), C54, E59);
    OpenDots({Q(C54)}, MarkR);
}

void Step56() { q.Path(ThickPen(4), {E55, E57, E59, E58, E56, Eave9, E55}); }

void Step57() {
    q.Line(ThickPen(2), C38, R60);
    q.Line(C39, R61);
    Dots(ThinPen(2), ColorBrush(14), {Q(R60), Q(R61)}, MarkR);
    OpenDots({Q(C38), Q(C39)}, MarkR);
}

// The ridge ends on the device: the secondary projection's x, the height
// scale's y.
Pt RidgeL() { return q.XY(R60, S64); }
Pt RidgeR() { return q.XY(R61, S67); }

// A height scale standing on the base line at the x of entry top, its own
// point on the horizon, and the ridge height carried to the depth of
// corner c (steps 58-59 on the left, 62-63 on the right).
void HeightScale(int top, int point) {
    Line(ThickPen(4), q.XY(top, VBase), Q(top));
    Line(ThinPen(4), q.XY(top, VBase), Q(point));
    q.Line(top, point);
}
void CarriedHeight(int top, int found, int c) {
    Line(ThinPen(4), q.XY(top, VBase), q.XY(found, c));
    q.Line(top, found);
    Line(ThinPen(9), Q(c), q.XY(found, c));
    Line(ThickPen(4), q.XY(found, c), Q(found));
    OpenDots({Q(c)}, MarkR);
}

void Step58() { HeightScale(S62, S63); }
void Step59() { CarriedHeight(S62, S64, C38); }

void Step60() {
    Line(ThinPen(9), Q(S64), RidgeL());
    Line(ThinPen(2), Q(R60), RidgeL());
    Dots(ThinPen(2), ColorBrush(14), {Q(R60)}, MarkR);
}

void Step61() { Path(ThickPen(4), {Q(E55), RidgeL(), Q(E57)}); }
void Step62() { HeightScale(S65, S66); }
void Step63() { CarriedHeight(S65, S67, C39); }

void Step64() {
    Line(ThinPen(9), Q(S67), RidgeR());
    Line(ThinPen(2), Q(R61), RidgeR());
    Dots(ThinPen(2), ColorBrush(14), {Q(R61)}, MarkR);
}

void Step65() { Path(ThickPen(4), {Q(E56), RidgeR(), Q(E58)}); }

void Step66() {
    Line(ThinPen(4), Q(VK), RidgeR());
    Line(Q(VL), RidgeL());
}

void Step67() { Path(ThickPen(4), {RidgeR(), Q(Apex68), RidgeL()}); }

void Step68() { q.Path(ThickPen(4), {Eave9, Apex68, E59}); }

// The edges hidden behind the building's near walls.
void HiddenEdges(Pen pen) {
    q.Path(pen, {C38, B9, C39});
    q.Path(pen, {B9, Eave9, Apex68});
    q.Path(pen, {E55, Eave9, E56});
}

void Step69() {
    HiddenEdges(ThickPen(14));
    HiddenEdges(DashedPen(12));
    OpenDots({Q(C38), Q(C39), Q(B9)}, MarkR);
    Text15_25Page9();
}

// ======================================================================
// Steps 70-78: a frontal perspective.  0 P; 1 the left arch's centre; 2, 3
// the front feet of the left opening's jambs, 4, 5 their back feet; 6 the
// top of the back left jamb; 8 the wall's upper left corner, 9 its right
// side (x); 10 the right arch's centre; 11, 12 the front feet of the right
// opening's jambs, 13 the back foot of its right jamb; 14 the right back
// arch's centre; 15 where the right back arch passes behind the right front
// arch; 30 the base line (y, kept from step 40), 31 the horizon (y), 32 the
// wall's bottom (y).
// ======================================================================
constexpr int FP = 0, C1 = 1, J2 = 2, J3 = 3, J4 = 4, J5 = 5, J6 = 6, W8 = 8, W9 = 9, C10 = 10, J11 = 11,
              J12 = 12, J13 = 13, C14 = 14, X15 = 15, FH = 31, W32 = 32;
constexpr double ArchR = 55;
double BackR() { return tx[C1] - tx[J6]; }

void ComputeWall() {
    Set(FH, 0, ty[VBase] - 90);
    Set(FP, 400, ty[FH]);
    Set(C1, 400, ty[VBase] - 150);
    Set(J2, tx[C1] - ArchR, ty[VBase]);
    Set(J3, tx[C1] + ArchR, ty[VBase]);
    Lerp(d, J4, J2, FP, 0.25);
    Lerp(d, J5, J3, FP, 0.25);
    Set(J6, 0.75 * tx[J2] + 0.25 * tx[FP], 0.75 * ty[C1] + 0.25 * ty[FP]);
    Set(W8, tx[C1] - ArchR - 40, ty[C1] - ArchR - 30);
    Set(W9, tx[C1] + 220, 0);
    Set(W32, 0, ty[VBase] + 30);
    Set(C10, tx[C1] + 130, ty[C1]);
    Set(J11, tx[C10] - ArchR, ty[VBase]);
    Set(J12, tx[C10] + ArchR, ty[VBase]);
    Set(J13, 0.75 * tx[J12] + 0.25 * tx[FP], 0.75 * ty[VBase] + 0.25 * ty[FP]);
    Set(C14, 0.75 * tx[C10] + 0.25 * tx[FP], 0.75 * ty[C1] + 0.25 * ty[FP]);
    IntersectCircles(tx[C10], ty[C10], ArchR, tx[C14], ty[C14], BackR());
    d.TakeA(X15);
    ToDevice15(0, 99);
}

Pt BackLeftCentre() { return q.XY(C1, J6); }

// The wall's openings as drawn at true size: the front arches, the jambs
// and the sills.
void FrontOpenings() {
    Select(ThickPen(4));
    Arch(Q(C1), ArchR);
    Arch(Q(C10), ArchR);
    for (int j : {J2, J3, J11, J12}) Line(q.XY(j, C1), Q(j));
    q.Line(J2, J3);
    q.Line(J11, J12);
}

// The floors of the openings, from the front feet to the back plane.
void Floors() {
    q.Path(ThickPen(4), {J2, J4, J5, J3});
    Path({Q(J12), Q(J13), q.XY(J11, J13)});
}

void Step70() {
    ComputeWall();
    ClearScreen();
    Select(ThinPen(0));
    Line(LeftEdge(Q(VBase)), Edge(Q(VBase)));
    Line(LeftEdge(Q(FH)), Edge(Q(FH)));
    GivenDots({Q(FP)}, MarkR);
    Dots({Q(C1), Q(C10)}, 1.4);
    Path(ThickPen(4), {q.XY(W8, W32), Q(W8), q.XY(W9, W8), q.XY(W9, W32), q.XY(W8, W32)});
    FrontOpenings();
    Letters16({L({Sx(20), Q(VBase).y}, 0, 3, "k"), L({Sx(20), Q(FH).y}, 0, -18, "h"), L(FP, -4, 5, "P")});
    Text15_25Page10();
}

void Step71() {
    Select(ThinPen(4));
    for (Pt from : {Q(J2), Q(J3), Q(C10), Q(C1), q.XY(J2, C1), Q(J12)}) Line(from, Q(FP));
}

void Step72() { Line(ThinPen(4), q.XY(J2, J4), q.XY(J12, J4)); }

void Step73() { Floors(); }

void Step74() { q.Line(ThickPen(4), J4, J6); }

void Step75() {
    Line(ThinPen(4), Q(J6), q.XY(J13, J6));
    Select(ThickPen(4));
    LineTo(ScreenDC, QuadPts[J13].x, QuadPts[J13].y);
}

void Step76() { Line(ThickPen(4), Q(J5), q.XY(J5, J6)); }

void Step77() {
    Select(ThickPen(4));
    Arch(BackLeftCentre(), BackR());
    Arch(Q(C14), BackR());
    Dots(ThinPen(4), ColorBrush(4), {BackLeftCentre(), Q(C14)}, 1.4);
}

void Step78() {
    Select(ThickPen(14));
    Arch(Q(C14), BackR());
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Line(q.XY(J2, J4), Q(J4));
    Line(q.XY(J12, J4), Q(J13));
    Line(Q(J5), q.XY(J11, J4));
    Line(q.XY(J2, J6), q.XY(J13, J6));
    // The lines to P that run on from the back feet are erased whole, from
    // the front feet they were drawn from: their back parts alone would not
    // cover the same pixels and would leave crumbs.
    for (Pt from : {q.XY(J2, C1), Q(J2), Q(J3), Q(J12), Q(C1), Q(C10)}) Line(from, Q(FP));
    Dots({Q(C1), Q(C10), BackLeftCentre(), Q(C14)}, 1.4);
    // The edges the erasing crossed are drawn again, the part of the right
    // back arch that the wall leaves in sight, and the mark of P.
    FrontOpenings();
    Floors();
    q.Line(J4, J6);
    Line(q.XY(J13, J6), Q(J13));
    Line(Q(J5), q.XY(J5, J6));
    Arch(BackLeftCentre(), BackR());
    SmoothArcAbout(Q(C14), BackR(), q.Off(C14, BackR(), 0), Q(X15));
    GivenDots({Q(FP)}, MarkR);
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11, Step12, Step13,
    Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27,
    Step28, Step29, Step30, Step31, Step32, Step33, Step34, Step35, Step36, Step37, Step38, Step39, Step40, Step41,
    Step42, Step43, Step44, Step45, Step46, Step47, Step48, Step49, Step50, Step51, Step52, Step53, Step54, Step55,
    Step56, Step57, Step58, Step59, Step60, Step61, Step62, Step63, Step64, Step65, Step66, Step67, Step68, Step69,
    Step70, Step71, Step72, Step73, Step74, Step75, Step76, Step77, Step78};

}  // namespace

void Illustration15_25() { RunStep(Steps); }

// Illustration 16.1: geometric shadows.  Two sketches show a light cone, an
// own and a cast shadow and, for an extended source, the umbra and the
// penumbra; a pictorial view of the two projection planes introduces the
// standard direction of light and the shadow of a segment broken on the
// axis; the same shadow is then built in two views, and three special
// segments follow.  Each scene computes its points in design units at its
// first step and draws every step from their device copies in QuadPts.
#include "chapters/ch16/ch16_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr int StepCount = 28;

// --------------------------------------------------- scene 1: two sketches
enum Scene1 {
    O, C, T1, T2, Q1, Q2, E, Plane0, Plane1, Plane2, Plane3, A1, A0, S, O2, K1, K2, L1, L2, M1, M2, N1, N2,
    W1, W2, U1g, U1gp, U2g, U2gp, UmbraC, PenumbraC, LetterA,
};
constexpr double r = 50, SourceR = 20, R = 60;

void BuildScene1() {
    d.Set(O, 150, 370);
    d.Set(C, 150, 200);
    EllipseTangentsFromPoint(tx[O], ty[O], r, r, tx[C], ty[C]);
    d.Set(T1, IsectAX - 1, IsectAY);
    d.Set(T2, IsectBX, IsectBY);
    d.Set(Q1, tx[C] + 1.8 * (tx[T1] - tx[C]), ty[C] + 1.8 * (ty[T1] - ty[C]));
    d.Set(Q2, tx[C] + 1.8 * (tx[T2] - tx[C]), ty[C] + 1.8 * (ty[T2] - ty[C]));
    Length1 = std::fabs(tx[Q1] - tx[Q2]) / 2 + 1;   // the cast shadow's semi-axes
    Length2 = Length1 / 2;
    d.Set(E, tx[O], ty[Q1] + 7);
    d.Set(Plane0, tx[Q2] - 50, ty[Q1] - Length2 - 10);
    d.Set(Plane1, tx[Q1] + 25, ty[Plane0]);
    d.Set(Plane2, tx[Q1] + 55, ty[Q1] + Length2 + 20);
    d.Set(Plane3, tx[Q2] - 20, ty[Plane2]);
    const double c45 = std::cos(Pi / 4), s45 = std::sin(Pi / 4);
    d.Set(A1, tx[E] + Length1 * c45, ty[E] + Length2 * s45);
    d.Meet(A0, C, d.Slope(C, A1), T1, 0);
    d.Set(LetterA, tx[T2] + 12, ty[T1] - 18);

    d.Set(S, tx[O] + 480, ty[C] - 50);
    d.Set(O2, tx[O] + 480, ty[O] - 20);
    const double t1 = std::acos((r - SourceR) / (ty[O2] - ty[S]));   // r, not R: kept as drawn
    const double t2 = std::asin((r + SourceR) / (ty[O2] - ty[S]));
    d.Set(K1, tx[O2] - R * std::sin(t1) + 0.1, ty[O2] - R * std::cos(t1));
    d.Set(K2, tx[O2] + R * std::sin(t1) - 0.9, ty[K1]);
    d.Set(L1, tx[S] - SourceR * std::sin(t1) - 0.2, ty[S] - SourceR * std::cos(t1));
    d.Set(L2, tx[S] + SourceR * std::sin(t1) - 1, ty[L1]);
    d.Set(M1, tx[O2] + R * std::cos(t2) - 0.1, ty[O2] - R * std::sin(t2));
    d.Set(M2, tx[O2] - R * std::cos(t2) - 0.1, ty[M1]);
    d.Set(N1, tx[S] + SourceR * std::cos(t2) - 1.1, ty[S] + SourceR * std::sin(t2) + 0.3);
    d.Set(N2, tx[S] - SourceR * std::cos(t2) - 0.1, ty[N1]);
    const double g = ty[Q1] + 10, gp = ty[Q1] + 5;
    const double u1 = Meet({tx[L1], ty[L1]}, d.Slope(L1, K1), {0, g}, 0).x;
    const double u2 = Meet({tx[L2], ty[L2]}, d.Slope(L2, K2), {0, g}, 0).x;
    const double v1 = Meet({tx[N2], ty[N2]}, d.Slope(N2, M1), {0, g}, 0).x;
    const double v2 = Meet({tx[N1], ty[N1]}, d.Slope(N1, M2), {0, g}, 0).x;
    d.Set(W1, tx[M2] + 0.85 * (tx[M2] - tx[N1]), ty[M2] + 0.85 * (ty[M2] - ty[N1]));
    d.Set(W2, tx[M1] + 0.85 * (tx[M1] - tx[N2]), ty[M1] + 0.85 * (ty[M1] - ty[N2]));
    d.Set(U1g, u1, g);
    d.Set(U1gp, u1, gp);
    d.Set(U2g, u2, g);
    d.Set(U2gp, u2 - 0.5, gp);
    d.Set(UmbraC, tx[S] + 0.6, g);
    d.Set(PenumbraC, tx[S] + 0.8, g);
    Length3 = std::fabs(u1 - u2) / 2;       // the umbra's semi-axis
    Length4 = std::fabs(v1 - v2) / 2 - 3;   // the penumbra's
}

void Step0() {
    SetCaption("    16.1   Геометрические  тени");
    BuildScene1();
    TableToQuadPts(0, 99);
    UseThinPen(4);
    UseBrush(14);
    PolygonThrough({QuadPt(Plane0), QuadPt(Plane1), QuadPt(Plane2), QuadPt(Plane3)});
    UseBrush(8);
    PolygonThrough({QuadPt(T1), QuadPt(T2), QuadPt(Q2), QuadPt(Q1)});
    UseThickPen(4);
    EllipseOutline(QuadPt(O), Sx(r), Sy(r));
    UseThinPen(4);
    UseBrush(7);
    ChordOf(QuadPt(O), Sx(r), Sy(r), QuadPt(T2), QuadPt(T1));
    FilledEllipse(QuadPt(E), Sx(Length1), Sy(Length2));
    Line(QuadPt(Plane0), QuadPt(Plane1));
    Line(QuadPt(C), QuadPt(Q2));
    Line(QuadPt(C), QuadPt(Q1));
    Line(QuadPt(T1), QuadPt(T2));
    Line(QuadPt(A1), QuadPt(C));
    OpenMarks({QuadPt(C)});
    RedMarks({QuadPt(A1), QuadPt(A0)});
    SetTextColor(ScreenDC, 0);
    ItalicLabels(18, {QuadLabel(C, -18, -10, "C"), QuadLabel(A0, -17, -19, "A"), QuadLabel(A1, -3, 3, "A'"),
                      QuadLabel(LetterA, 0, 0, "a"), QuadLabel(Q2, 10, 40, "a'")});
    Labels(20, 1, 0, {QuadLabel(Plane0, 20, 10, "P")});
    Text16_1Page1();
}

void Step1() {
    UseThinPen(4);
    UseBrush(14);
    EllipseOutline(QuadPt(S), Sx(SourceR), Sy(SourceR));
    SelectSlot(PenumbraBrush);
    PolygonThrough({QuadPt(M2), QuadPt(M1), QuadPt(W2), QuadPt(W1)});
    FilledEllipse(QuadPt(PenumbraC), Sx(Length4), Sy(Length4 / 2));
    SelectSlot(UmbraBrush);
    PolygonThrough({QuadPt(K1), QuadPt(K2), QuadPt(U2g), QuadPt(U1gp)});
    EllipseOutline(QuadPt(O2), Sx(R), Sy(R));
    UseBrush(7);
    ChordOf(QuadPt(O2), Sx(R), Sy(R), QuadPt(K1), QuadPt(K2));
    FilledEllipse(QuadPt(UmbraC), Sx(Length3), Sy(Length3 / 2));
    UseBrush(14);
    Line(QuadPt(U1gp), QuadPt(L1));
    Line(QuadPt(U2gp), QuadPt(L2));
    Line(QuadPt(W2), QuadPt(N2));
    Line(QuadPt(W1), QuadPt(N1));
    Line(QuadPt(K1), QuadPt(K2));
    Line(QuadPt(M1), QuadPt(M2));
    EllipseOutline(QuadPt(PenumbraC), Sx(Length4), Sy(Length4 / 2));
    EllipseOutline(QuadPt(UmbraC), Sx(Length3), Sy(Length3 / 2));
    ItalicLabels(18, {QuadLabel(S, -5, -10, "C")});
    Text16_1Page2();
}

// ------------------------------------- scene 2: the planes in a pictorial view
enum Scene2 {
    P0, P1, P2, P3, X1, X2, F1, F2, Ap, Bp, Ax, Bx, App, Bpp, A, B, G1, G2, G3, G4, G5, G6, Astar, BstarH,
    BxStar, Bstar, Break,
};

void BuildScene2() {
    const double s = 1.2, c20 = std::cos(20 * Pi / 180), s20 = std::sin(20 * Pi / 180);
    d.Set(P0, 170, 330);
    d.Set(P1, tx[P0] + 200 * s * c20, ty[P0] + 200 * s * s20);
    d.Set(P2, tx[P1] - 100 * s * c20, ty[P1] + 100 * s * c20);
    d.Set(P3, tx[P2] - (200 * s + 15) * c20, ty[P2] - (200 * s + 12) * s20);
    Lerp(d, X1, P0, P3, 0.3);
    Lerp(d, X2, P1, P2, 0.3);
    d.Set(F1, tx[X2], ty[X2] - 120 * s);
    d.Set(F2, tx[X1], ty[X1] - 120 * s);
    Lerp(d, Ap, P3, P0, 0.05);          // H1 ...
    Lerp(d, Bp, P1, P2, 0.55);          // ... and H2, the line the plans lie on
    const Pt h1 = d.Stored(Ap), h2 = d.Stored(Bp);
    d.Set(Ap, 0.85 * h1.x + 0.15 * h2.x, 0.85 * h1.y + 0.15 * h2.y);
    d.Set(Bp, 0.52 * h1.x + 0.48 * h2.x, 0.52 * h1.y + 0.48 * h2.y);
    Lerp(d, Ax, X1, X2, 0.1);
    Lerp(d, Bx, X1, X2, 0.48);
    d.Set(App, tx[Ax], ty[Ax] - 55 * s);
    d.Set(Bpp, tx[Bx], ty[Bx] - 97 * s);
    d.Set(A, tx[Ap], ty[Ap] - 55 * s);
    d.Set(B, tx[Bp], ty[Bp] - 97 * s);
    const double ky = d.Slope(P0, P3), kx = d.Slope(P0, P1), e = 30 * s;
    IntersectLineCircle(tx[F2], ty[F2], e, tx[F2], ty[F2], ky);
    d.TakeA(G1);
    d.Set(G2, tx[G1], ty[G1] + e);
    IntersectLineCircle(tx[G1], ty[G1], e, tx[G1], ty[G1], kx);
    d.TakeB(G3);
    d.Set(G4, tx[G3], ty[G3] + e);
    IntersectLineCircle(tx[G4], ty[G4], e, tx[G4], ty[G4], ky);
    d.TakeB(G5);
    d.Set(G6, tx[G5], ty[G5] - e);
    const double ks = d.Slope(G1, G5), ksp = d.Slope(G2, G5);
    d.Meet(Astar, Ap, ksp, A, ks);
    d.Meet(BstarH, Bp, ksp, B, ks);
    d.Meet(BxStar, Bp, d.Slope(Bp, BstarH), X1, kx);
    d.Set(Bstar, tx[BxStar], ty[B] + (tx[BxStar] - tx[B]) * d.Slope(B, BstarH));
    d.Meet(Break, Astar, d.Slope(Astar, BstarH), X1, kx);
}

void Step2() {
    ClearScreen();
    BuildScene2();
    TableToQuadPts(0, 99);
    UseThinPen(4);
    SelectSlot(HorizontalPlaneBrush);
    PolygonThrough({QuadPt(P0), QuadPt(P1), QuadPt(P2), QuadPt(P3)});
    SelectSlot(FrontalPlaneBrush);
    PolygonThrough({QuadPt(X1), QuadPt(X2), QuadPt(F1), QuadPt(F2)});
    UseThickPen(4);
    Line(QuadPt(Ap), QuadPt(Bp));
    Line(QuadPt(App), QuadPt(Bpp));
    Line(QuadPt(A), QuadPt(B));
    UseThinPen(4);
    UseBrush(14);
    Line(QuadPt(Ap), QuadPt(A));
    Line(QuadPt(Bp), QuadPt(B));
    Line(QuadPt(App), QuadPt(A));
    Line(QuadPt(Bpp), QuadPt(B));
    OpenMarks({QuadPt(Ap), QuadPt(Bp), QuadPt(A), QuadPt(B), QuadPt(App), QuadPt(Bpp)});
    Labels(22, 1, 0, {QuadLabel(F1, -30, 3, "P"), QuadLabel(P2, -20, -35, "P")});
    UprightLabels(14, {QuadLabel(F1, -14, 15, "2"), QuadLabel(P2, -4, -23, "1")});
    ItalicLabels(18, {QuadLabel(A, -10, -21, "A"), QuadLabel(B, -5, -21, "B"), QuadLabel(Ap, -20, -10, "A'"),
                      QuadLabel(Bp, -5, 3, "B'"), QuadLabel(App, -2, 3, "A''"), QuadLabel(Bpp, -7, -20, "B''")});
    Text16_1Page3();
}

void Step3() {
    UseThinPen(4);
    Path({QuadPt(F2), QuadPt(G1), QuadPt(G2), QuadPt(G4), QuadPt(G5), QuadPt(G6)});
    UseThinPen(9);
    Line(QuadPt(F2), QuadPt(G5));
    Line(QuadPt(G2), QuadPt(G5));
    Line(QuadPt(G1), QuadPt(G5));
    ItalicLabels(18, {QuadLabel(G1, -10, -10, "s"), QuadLabel(F2, -7, -15, "s''"), QuadLabel(G2, -15, -10, "s'")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(155)));
    UseThinPen(4);
    Text16_1Page4();
}

void Step4() {
    UseThinPen(9);
    Line(QuadPt(Ap), QuadPt(Astar));
    Line(QuadPt(A), QuadPt(Astar));
    OpenMarks({QuadPt(Astar), QuadPt(Ap), QuadPt(A)});
    ItalicLabels(18, {QuadLabel(Astar, -10, 5, "A*")});
}

void Step5() {
    UseThinPen(9);
    Line(QuadPt(Bp), QuadPt(BstarH));
    Line(QuadPt(B), QuadPt(BstarH));
    OpenMarks({QuadPt(BstarH), QuadPt(Bp), QuadPt(B)});
    ItalicLabels(18, {QuadLabel(BstarH, 0, 5, "(B*)")});
}

void Step6() {
    UseThinPen(9);
    Line(QuadPt(Bpp), QuadPt(Bstar));
    OpenMarks({QuadPt(Bstar)});
    ItalicLabels(18, {QuadLabel(Bstar, -1, -22, "B*")});
}

void Step7() {
    UseThinPen(4);
    Line(QuadPt(Astar), QuadPt(BstarH));
    OpenMarks({QuadPt(Astar), QuadPt(BstarH), QuadPt(Break)});
    UprightLabels(16, {QuadLabel(Break, -3, -20, "1")});
}

void Step8() {
    SelectSlot(ShadowPen);
    Path({QuadPt(Astar), QuadPt(Break), QuadPt(Bstar)});
    OpenMarks({QuadPt(Astar), QuadPt(BxStar), QuadPt(Bstar), QuadPt(Break)});
}

void Step9() {
    UseThinPen(4);
    Line(QuadPt(BxStar), QuadPt(Bstar));
    OpenMarks({QuadPt(BxStar)});
}

// ----------------------------------------- scene 3: the segment in two views
enum Scene3 {
    X0 = 40, AxisEnd, A1h, A1f, B1h, B1f, SignTip, SignLow, SignHigh, As2, As1, Bs1, Bs2, Bi2, Bi1, R3,
};

void BuildScene3() {
    d.Set(X0, 470, 430);
    d.Set(AxisEnd, 770, 430);
    d.Set(A1h, tx[X0] + 50, ty[X0] + 100);
    d.Set(A1f, tx[X0] + 50, ty[X0] - 60);
    d.Set(B1h, tx[A1h] + 120, ty[X0] + 50);
    d.Set(B1f, tx[A1h] + 120, ty[X0] - 100);
    d.Set(SignTip, tx[X0] + 30, ty[X0]);
    d.Set(SignLow, tx[X0], ty[X0] + 30);
    d.Set(SignHigh, tx[X0], ty[X0] - 30);
    double x = Meet(d.Stored(A1f), 1, d.Stored(X0), 0).x;
    d.Set(As2, x, ty[X0]);
    d.Set(As1, x, ty[A1h] - (x - tx[A1h]));
    x = Meet(d.Stored(B1h), -1, d.Stored(X0), 0).x;
    d.Set(Bs1, x, ty[X0]);
    d.Set(Bs2, x, ty[B1f] + (x - tx[B1h]));
    x = Meet(d.Stored(B1f), 1, d.Stored(X0), 0).x;
    d.Set(Bi2, x, ty[X0]);
    d.Set(Bi1, x, ty[B1h] - (x - tx[B1h]));
    d.Meet(R3, As1, d.Slope(As1, Bi1), X0, 0);
}

void Step10() {
    BuildScene3();
    TableToQuadPts(0, 99);
    Line(ThinSlot(0), QuadPt(X0), QuadPt(AxisEnd));
    UseThickPen(4);
    Line(QuadPt(A1h), QuadPt(B1h));
    Line(QuadPt(A1f), QuadPt(B1f));
    UseThinPen(9);
    Line(QuadPt(SignLow), QuadPt(SignTip));
    Line(QuadPt(SignHigh), QuadPt(SignTip));
    UseThinPen(2);
    Line(QuadPt(A1h), ShiftedBy(QuadPt(A1h), 0, -20));
    Line(QuadPt(A1f), ShiftedBy(QuadPt(A1f), 0, 20));
    Line(QuadPt(B1h), ShiftedBy(QuadPt(B1h), 0, -15));
    Line(QuadPt(B1f), ShiftedBy(QuadPt(B1f), 0, 20));
    OpenMarks({QuadPt(A1h), QuadPt(A1f), QuadPt(B1h), QuadPt(B1f)});
    UprightLabels(18, {QuadLabel(X0, -15, -10, "X")});
    ItalicLabels(18, {QuadLabel(X0, -14, 22, "s'"), QuadLabel(X0, -14, -41, "s''"), QuadLabel(A1h, -3, 3, "A'"),
                      QuadLabel(A1f, -4, -22, "A''"), QuadLabel(B1h, -3, 4, "B'"),
                      QuadLabel(B1f, -4, -22, "B''")});
    Text16_1Page5();
}

void Step11() {
    UseThinPen(9);
    Line(QuadPt(A1f), QuadPt(As2));
    Line(QuadPt(A1h), QuadPt(As1));
    Line(ThinSlot(2), QuadPt(As1), QuadPt(As2));
    OpenMarks({QuadPt(As1), QuadPt(As2)});
    ShadowNames(18, 14, {{QuadPt(As1), -3, 3, "A*", "1", 7, 13}, {QuadPt(As2), -4, -23, "A*", "2", 7, -13}});
}

void Step12() {
    UseThinPen(9);
    Line(QuadPt(B1f), QuadPt(Bs2));
    Line(QuadPt(B1h), QuadPt(Bs1));
    Line(ThinSlot(2), QuadPt(Bs1), QuadPt(Bs2));
    OpenMarks({QuadPt(Bs2), QuadPt(Bs1)});
    ShadowNames(18, 14, {{QuadPt(Bs2), -3, -23, "B*", "2", 8, -13}, {QuadPt(Bs1), -4, 5, "B*", "1", 6, 15}});
}

void Step13() {
    UseThinPen(9);
    Line(QuadPt(Bi2), QuadPt(Bs2));
    Line(QuadPt(Bi1), QuadPt(Bs1));
    Line(ThinSlot(2), QuadPt(Bi1), QuadPt(Bi2));
    OpenMarks({QuadPt(Bi1), QuadPt(Bi2)});
    ShadowNames(18, 14,
                {{QuadPt(Bi1), -3, -24, "(B*)", "1", 12, -14}, {QuadPt(Bi2), -4, 5, "(B*)", "2", 11, 15}});
}

void Step14() {
    UseThinPen(4);
    Line(QuadPt(As1), QuadPt(Bi1));
    OpenMarks({QuadPt(Bi1), QuadPt(As1), QuadPt(R3)});
    UprightLabels(16, {QuadLabel(R3, -5, -20, "1")});
}

void Step15() {
    SelectSlot(ShadowPen);
    Path({QuadPt(As1), QuadPt(R3), QuadPt(Bs2)});
    OpenMarks({QuadPt(As1), QuadPt(Bs2), QuadPt(R3)});
}

void Step16() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(155)));
    WhiteRectPx(Trunc(Sx(380)), 0, ScreenWidth, Trunc(Sy(300)));
    Text16_1Page6();
}

// ------------------------------------------------ scene 4: special segments
enum Scene4 {
    Y0, YEnd, Tip4, High4, Low4, Af, Bf, ABh, As1v, As2v, Ai2, Ai1, Ch, Dh, CDf, Cs2, Cs1, Ef, Ff, Eh, Fh, Es2,
    Es1, Fs1, Fs2, R4,
};

void BuildScene4() {
    d.Set(Y0, 40, 350);
    d.Set(YEnd, 780, 350);
    d.Set(Tip4, tx[Y0] + 50, ty[Y0]);
    d.Set(High4, tx[Y0] + 10, ty[Y0] - 40);
    d.Set(Low4, tx[Y0] + 10, ty[Y0] + 40);
    d.Set(Af, tx[Y0] + 100, ty[Y0] - 150);
    d.Set(Bf, tx[Y0] + 100, ty[Y0]);
    d.Set(ABh, tx[Y0] + 100, ty[Y0] + 90);
    double x = tx[ABh] + 90;
    d.Set(As1v, x, ty[Y0]);
    d.Set(As2v, x, ty[Af] + (x - tx[Af]));
    x = Meet(d.Stored(Af), 1, d.Stored(Y0), 0).x;
    d.Set(Ai2, x, ty[Y0]);
    d.Set(Ai1, x, ty[ABh] - (x - tx[ABh]));
    d.Set(Ch, tx[As1v] + 140, ty[Y0] + 180);
    d.Set(Dh, tx[Ch], ty[Y0]);
    d.Set(CDf, tx[Ch], ty[Y0] - 110);
    x = tx[Ch] + 110;
    d.Set(Cs2, x, ty[Y0]);
    d.Set(Cs1, x, ty[Ch] - (x - tx[Ch]));
    d.Set(Ef, tx[Cs1] + 50, ty[Y0] - 110);
    d.Set(Ff, tx[Ef] + 120, ty[Ef]);
    d.Set(Eh, tx[Ef], ty[Y0] + 150);
    d.Set(Fh, tx[Ff], ty[Eh] - 60);
    x = Meet(d.Stored(Ef), 1, d.Stored(Y0), 0).x;
    d.Set(Es2, x, ty[Y0]);
    d.Set(Es1, x, ty[Eh] - (x - tx[Ef]));
    x = Meet(d.Stored(Fh), -1, d.Stored(Y0), 0).x;
    d.Set(Fs1, x, ty[Y0]);
    d.Set(Fs2, x, ty[Ff] + (x - tx[Ff]));
    d.Meet(R4, Es1, d.Slope(Eh, Fh), Y0, 0);
}

// A dot of a point whose two projections coincide (ColorBrush 4), then the
// white brush again for the dots after it.
void CoincidentDot(Pt p) {
    UseThinPen(4);
    UseBrush(4);
    Dot(p);
    UseBrush(14);
}

void Step17() {
    ClearScreen();
    BuildScene4();
    TableToQuadPts(0, 99);
    Line(ThinSlot(0), QuadPt(Y0), QuadPt(YEnd));
    UseThickPen(9);
    Line(QuadPt(Tip4), QuadPt(High4));
    Line(QuadPt(Tip4), QuadPt(Low4));
    Line(ThickSlot(4), QuadPt(Af), QuadPt(Bf));
    Line(ThinSlot(2), QuadPt(Bf), QuadPt(ABh));
    CoincidentDot(QuadPt(ABh));
    Dots({QuadPt(Af), QuadPt(Bf)});
    ItalicLabels(18, {QuadLabel(Af, 8, -15, "A''"), QuadLabel(Bf, 8, -22, "B''"), QuadLabel(ABh, -25, 5, "A' = B'"),
                      QuadLabel(High4, -20, -8, "s''"), QuadLabel(Low4, -17, -8, "s'")});
    Text16_1Page7();
}

void Step18() {
    UseThinPen(9);
    Line(QuadPt(ABh), QuadPt(Ai1));
    Line(QuadPt(Af), QuadPt(Ai2));
    UseThinPen(2);
    Line(QuadPt(As1v), QuadPt(As2v));
    Line(QuadPt(Ai2), QuadPt(Ai1));
    CoincidentDot(QuadPt(ABh));
    Dots({ShiftedBy(QuadPt(As1v), 1, 1), ShiftedBy(QuadPt(As2v), 1, 0), QuadPt(Ai2), QuadPt(Ai1), QuadPt(Af)});
    const Pt onAxisA = QuadPt(As1v), onAxisAi = QuadPt(Ai2);
    ItalicLabels(18, {QuadLabel(As2v, -3, -25, "A*"), LabelNear(onAxisA, -5, 5, "A*"), QuadLabel(Ai1, -3, -25, "(A*)"),
                      LabelNear(onAxisAi, -5, 5, "(A*)"), QuadLabel(ABh, 25, 5, "= B*"),
                      QuadLabel(Bf, 29, -22, "= B*")});
    UprightLabels(14, {QuadLabel(As2v, 8, -15, "2"), LabelNear(onAxisA, 5, 15, "1"), QuadLabel(Ai1, 11, -15, "1"),
                       LabelNear(onAxisAi, 10, 15, "2"), QuadLabel(ABh, 50, 15, "1"), QuadLabel(Bf, 54, -12, "2")});
}

void Step19() {
    SelectSlot(ShadowPen);
    Path({QuadPt(ABh), QuadPt(As1v), QuadPt(As2v)});
    CoincidentDot(QuadPt(ABh));
    Dots({ShiftedBy(QuadPt(As1v), 1, 1), ShiftedBy(QuadPt(As2v), 1, 0)});
}

void Step20() {
    Line(ThickSlot(4), QuadPt(Ch), QuadPt(Dh));
    Line(ThinSlot(2), QuadPt(CDf), QuadPt(Dh));
    CoincidentDot(QuadPt(CDf));
    Dots({QuadPt(Ch), QuadPt(Dh)});
    ItalicLabels(18, {QuadLabel(Ch, -24, -10, "C'"), QuadLabel(Dh, 7, -22, "D'"), QuadLabel(CDf, -25, -22, "C'' = D''")});
    Text16_1Page8();
}

void Step21() {
    UseThinPen(9);
    Line(QuadPt(CDf), QuadPt(Cs2));
    Line(QuadPt(Ch), QuadPt(Cs1));
    Line(ThinSlot(2), QuadPt(Cs2), QuadPt(Cs1));
    CoincidentDot(QuadPt(CDf));
    Dots({QuadPt(Cs2), QuadPt(Cs1), QuadPt(Ch)});
    const Pt cf = XOfYOf(QuadPt(Ch), QuadPt(CDf)), ca = XOfYOf(QuadPt(Ch), QuadPt(Y0)), c2 = QuadPt(Cs2);
    ItalicLabels(18, {LabelNear(cf, 37, -22, "= D*"), LabelNear(ca, 27, -22, "= D*"), QuadLabel(Cs1, 4, 3, "C*"),
                      LabelNear(c2, 3, -22, "C*")});
    UprightLabels(14, {LabelNear(cf, 63, -12, "2"), LabelNear(ca, 54, -12, "1"), QuadLabel(Cs1, 15, 13, "1"),
                       LabelNear(c2, 13, -12, "2")});
}

void Step22() {
    SelectSlot(ShadowPen);
    Path({QuadPt(CDf), QuadPt(Cs2), QuadPt(Cs1)});
    CoincidentDot(QuadPt(CDf));
    Dots({QuadPt(Cs2), QuadPt(Cs1)});
}

// The horizontal projection of the ray plane of CD between the segment and
// its shadow, hatched by 20 red lines of slope -1 clipped to it.
void Step23() {
    UseThinPen(9);
    ClipToPolygon({QuadPt(Ch), QuadPt(Dh), QuadPt(Cs2), QuadPt(Cs1)});
    for (int i = 0; i < 20; ++i)
        DrawLine(QuadPt(Ch).x, QuadPt(Ch).y - Sy(10 * i), QuadPt(Cs1).x, QuadPt(Cs1).y - Sy(10 * i));
    RemoveClip();
}

void Step24() {
    UseThickPen(4);
    Line(QuadPt(Ef), QuadPt(Ff));
    Line(QuadPt(Eh), QuadPt(Fh));
    UseThinPen(2);
    Line(QuadPt(Ef), ShiftedBy(QuadPt(Ef), 0, 20));
    Line(QuadPt(Eh), ShiftedBy(QuadPt(Eh), 0, -20));
    Line(QuadPt(Ff), ShiftedBy(QuadPt(Ff), 0, 20));
    Line(QuadPt(Fh), ShiftedBy(QuadPt(Fh), 0, -15));
    OpenMarks({QuadPt(Ef), QuadPt(Ff), QuadPt(Eh), QuadPt(Fh)});
    ItalicLabels(18, {QuadLabel(Ef, -4, -22, "E''"), QuadLabel(Ff, -5, -22, "F''"), QuadLabel(Eh, -2, 5, "E'"),
                      QuadLabel(Fh, -2, 5, "F'")});
    Text16_1Page9();
}

void Step25() {
    UseThinPen(9);
    Line(QuadPt(Ef), QuadPt(Es2));
    Line(QuadPt(Eh), QuadPt(Es1));
    Line(ThinSlot(2), QuadPt(Es2), QuadPt(Es1));
    OpenMarks({QuadPt(Es2), QuadPt(Es1), QuadPt(Ef), QuadPt(Eh)});
    ShadowNames(18, 13, {{QuadPt(Es2), -3, -23, "E*", "2", 8, -13}, {QuadPt(Es1), -2, 5, "E*", "1", 8, 15}});
}

void Step26() {
    UseThinPen(9);
    Line(QuadPt(Fh), QuadPt(Fs1));
    Line(QuadPt(Ff), QuadPt(Fs2));
    Line(ThinSlot(2), QuadPt(Fs1), QuadPt(Fs2));
    OpenMarks({QuadPt(Fs2), QuadPt(Fs1), QuadPt(Ff), QuadPt(Fh)});
    ShadowNames(18, 13, {{QuadPt(Fs1), -3, 5, "F*", "1", 8, 15}, {QuadPt(Fs2), -2, -23, "F*", "2", 8, -13}});
}

void Step27() {
    SelectSlot(ShadowPen);
    Path({QuadPt(Es1), QuadPt(R4), QuadPt(Fs2)});
    OpenMarks({QuadPt(R4), QuadPt(Es1), QuadPt(Fs2)});
    UprightLabels(16, {QuadLabel(R4, -4, -20, "1")});
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
    Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27,
};

}  // namespace

void Illustration16_1() { RunStep(Steps); }

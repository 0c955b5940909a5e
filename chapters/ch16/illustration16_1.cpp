// Illustration 16.1: geometric shadows.  Two sketches show a light cone, an
// own and a cast shadow and, for an extended source, the umbra and the
// penumbra; a pictorial view of the two projection planes introduces the
// standard direction of light and the shadow of a segment broken on the
// axis; the same shadow is then built in two views, and three special
// segments follow.  Each scene computes its points in design units at its
// first step and draws every step from their truncated device copies
// (CopyTableToDevice, DevicePt).
#include "chapters/ch16/ch16_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

// --------------------------------------------------- scene 1: two sketches
// clang-format off
enum Scene1 {
    O, C, T1, T2, Q1, Q2, E, Plane0, Plane1, Plane2, Plane3, A1, A0, S, O2, K1, K2, L1, L2, M1, M2, N1, N2,
    W1, W2, U1g, U1gp, U2g, U2gp, UmbraC, PenumbraC, LetterA,
};
// clang-format on
constexpr double Body1Radius = 50, SourceRadius = 20, Body2Radius = 60;

// The semi-axes of the cast shadow's ellipse, and the semi-axes along x of
// the umbra and of the penumbra (design units).
double CastSemiAxisX, CastSemiAxisY, UmbraSemiAxis, PenumbraSemiAxis;

void BuildScene1() {
    d.Set(O, 150, 370);
    d.Set(C, 150, 200);
    const Crossings contactsT1T2 = EllipseTangentsFromPoint(tx[O], ty[O], Body1Radius, Body1Radius, tx[C], ty[C]);
    d.Set(T1, contactsT1T2.a.x - 1, contactsT1T2.a.y);
    d.Set(T2, contactsT1T2.b.x, contactsT1T2.b.y);
    d.Set(Q1, tx[C] + 1.8 * (tx[T1] - tx[C]), ty[C] + 1.8 * (ty[T1] - ty[C]));
    d.Set(Q2, tx[C] + 1.8 * (tx[T2] - tx[C]), ty[C] + 1.8 * (ty[T2] - ty[C]));
    CastSemiAxisX = std::fabs(tx[Q1] - tx[Q2]) / 2 + 1;  // the cast shadow's semi-axes
    CastSemiAxisY = CastSemiAxisX / 2;
    d.Set(E, tx[O], ty[Q1] + 7);
    d.Set(Plane0, tx[Q2] - 50, ty[Q1] - CastSemiAxisY - 10);
    d.Set(Plane1, tx[Q1] + 25, ty[Plane0]);
    d.Set(Plane2, tx[Q1] + 55, ty[Q1] + CastSemiAxisY + 20);
    d.Set(Plane3, tx[Q2] - 20, ty[Plane2]);
    const double cos45 = std::cos(Pi / 4), sin45 = std::sin(Pi / 4);
    d.Set(A1, tx[E] + CastSemiAxisX * cos45, ty[E] + CastSemiAxisY * sin45);
    d.Meet(A0, C, d.Slope(C, A1), T1, 0);
    d.Set(LetterA, tx[T2] + 12, ty[T1] - 18);

    d.Set(S, tx[O] + 480, ty[C] - 50);
    d.Set(O2, tx[O] + 480, ty[O] - 20);
    const double umbraAngle = std::acos((Body1Radius - SourceRadius) /
                                        (ty[O2] - ty[S]));  // Body1Radius, not Body2Radius: kept as drawn
    const double penumbraAngle = std::asin((Body1Radius + SourceRadius) / (ty[O2] - ty[S]));
    d.Set(K1, tx[O2] - Body2Radius * std::sin(umbraAngle) + 0.1, ty[O2] - Body2Radius * std::cos(umbraAngle));
    d.Set(K2, tx[O2] + Body2Radius * std::sin(umbraAngle) - 0.9, ty[K1]);
    d.Set(L1, tx[S] - SourceRadius * std::sin(umbraAngle) - 0.2, ty[S] - SourceRadius * std::cos(umbraAngle));
    d.Set(L2, tx[S] + SourceRadius * std::sin(umbraAngle) - 1, ty[L1]);
    d.Set(M1, tx[O2] + Body2Radius * std::cos(penumbraAngle) - 0.1, ty[O2] - Body2Radius * std::sin(penumbraAngle));
    d.Set(M2, tx[O2] - Body2Radius * std::cos(penumbraAngle) - 0.1, ty[M1]);
    d.Set(N1, tx[S] + SourceRadius * std::cos(penumbraAngle) - 1.1,
          ty[S] + SourceRadius * std::sin(penumbraAngle) + 0.3);
    d.Set(N2, tx[S] - SourceRadius * std::cos(penumbraAngle) - 0.1, ty[N1]);
    const double groundY = ty[Q1] + 10, rayEndY = ty[Q1] + 5;
    const double umbraEnd1X = Meet({tx[L1], ty[L1]}, d.Slope(L1, K1), {0, groundY}, 0).x;
    const double umbraEnd2X = Meet({tx[L2], ty[L2]}, d.Slope(L2, K2), {0, groundY}, 0).x;
    const double penumbraEnd1X = Meet({tx[N2], ty[N2]}, d.Slope(N2, M1), {0, groundY}, 0).x;
    const double penumbraEnd2X = Meet({tx[N1], ty[N1]}, d.Slope(N1, M2), {0, groundY}, 0).x;
    d.Set(W1, tx[M2] + 0.85 * (tx[M2] - tx[N1]), ty[M2] + 0.85 * (ty[M2] - ty[N1]));
    d.Set(W2, tx[M1] + 0.85 * (tx[M1] - tx[N2]), ty[M1] + 0.85 * (ty[M1] - ty[N2]));
    d.Set(U1g, umbraEnd1X, groundY);
    d.Set(U1gp, umbraEnd1X, rayEndY);
    d.Set(U2g, umbraEnd2X, groundY);
    d.Set(U2gp, umbraEnd2X - 0.5, rayEndY);
    d.Set(UmbraC, tx[S] + 0.6, groundY);
    d.Set(PenumbraC, tx[S] + 0.8, groundY);
    UmbraSemiAxis = std::fabs(umbraEnd1X - umbraEnd2X) / 2;               // the umbra's semi-axis
    PenumbraSemiAxis = std::fabs(penumbraEnd1X - penumbraEnd2X) / 2 - 3;  // the penumbra's
}

void LightConeAndShadows() {
    SetCaption("    16.1   Геометрические  тени");
    BuildScene1();
    CopyTableToDevice(0, 99);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    PolygonOf({DevicePt(Plane0), DevicePt(Plane1), DevicePt(Plane2), DevicePt(Plane3)});
    Select(ColorBrush(LightGrey));
    PolygonOf({DevicePt(T1), DevicePt(T2), DevicePt(Q2), DevicePt(Q1)});
    Select(ThickPen(DarkBlue));
    EllipseOutline(DevicePt(O), Sx(Body1Radius), Sy(Body1Radius));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(Grey));
    DrawChord(CurveBox::AboutDevice(DevicePt(O), Sx(Body1Radius), Sy(Body1Radius)), DevicePt(T2), DevicePt(T1));
    DrawEllipse(CurveBox::AboutDevice(DevicePt(E), Sx(CastSemiAxisX), Sy(CastSemiAxisY)));
    Line(DevicePt(Plane0), DevicePt(Plane1));
    Line(DevicePt(C), DevicePt(Q2));
    Line(DevicePt(C), DevicePt(Q1));
    Line(DevicePt(T1), DevicePt(T2));
    Line(DevicePt(A1), DevicePt(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A1), DevicePt(A0)});
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {LabelNear(DevicePt(C), -18, -10, "C"), LabelNear(DevicePt(A0), -17, -19, "A"),
            LabelNear(DevicePt(A1), -3, 3, "A'"), LabelNear(DevicePt(LetterA), 0, 0, "a"),
            LabelNear(DevicePt(Q2), 10, 40, "a'")});
    Labels(20, Symbol, Regular, {LabelNear(DevicePt(Plane0), 20, 10, "P")});
    Text16_1Page1();
}

void UmbraAndPenumbra() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    EllipseOutline(DevicePt(S), Sx(SourceRadius), Sy(SourceRadius));
    Select(PenumbraBrush);
    PolygonOf({DevicePt(M2), DevicePt(M1), DevicePt(W2), DevicePt(W1)});
    DrawEllipse(CurveBox::AboutDevice(DevicePt(PenumbraC), Sx(PenumbraSemiAxis), Sy(PenumbraSemiAxis / 2)));
    Select(UmbraBrush);
    PolygonOf({DevicePt(K1), DevicePt(K2), DevicePt(U2g), DevicePt(U1gp)});
    EllipseOutline(DevicePt(O2), Sx(Body2Radius), Sy(Body2Radius));
    Select(ColorBrush(Grey));
    DrawChord(CurveBox::AboutDevice(DevicePt(O2), Sx(Body2Radius), Sy(Body2Radius)), DevicePt(K1), DevicePt(K2));
    DrawEllipse(CurveBox::AboutDevice(DevicePt(UmbraC), Sx(UmbraSemiAxis), Sy(UmbraSemiAxis / 2)));
    Select(ColorBrush(White));
    Line(DevicePt(U1gp), DevicePt(L1));
    Line(DevicePt(U2gp), DevicePt(L2));
    Line(DevicePt(W2), DevicePt(N2));
    Line(DevicePt(W1), DevicePt(N1));
    Line(DevicePt(K1), DevicePt(K2));
    Line(DevicePt(M1), DevicePt(M2));
    EllipseOutline(DevicePt(PenumbraC), Sx(PenumbraSemiAxis), Sy(PenumbraSemiAxis / 2));
    EllipseOutline(DevicePt(UmbraC), Sx(UmbraSemiAxis), Sy(UmbraSemiAxis / 2));
    Labels(18, Italic, {LabelNear(DevicePt(S), -5, -10, "C")});
    Text16_1Page2();
}

// ------------------------------------- scene 2: the planes in a pictorial view
// clang-format off
enum Scene2 {
    P0, P1, P2, P3, X1, X2, F1, F2, Ap, Bp, Ax, Bx, App, Bpp, A, B, G1, G2, G3, G4, G5, G6, Astar, BstarH,
    BxStar, Bstar, Break,
};
// clang-format on

void BuildScene2() {
    const double s = 1.2, cos20 = std::cos(Radians(20)), sin20 = std::sin(Radians(20));
    d.Set(P0, 170, 330);
    d.Set(P1, tx[P0] + 200 * s * cos20, ty[P0] + 200 * s * sin20);
    d.Set(P2, tx[P1] - 100 * s * cos20, ty[P1] + 100 * s * cos20);
    d.Set(P3, tx[P2] - (200 * s + 15) * cos20, ty[P2] - (200 * s + 12) * sin20);
    Lerp(d, X1, P0, P3, 0.3);
    Lerp(d, X2, P1, P2, 0.3);
    d.Set(F1, tx[X2], ty[X2] - 120 * s);
    d.Set(F2, tx[X1], ty[X1] - 120 * s);
    Lerp(d, Ap, P3, P0, 0.05);  // H1 ...
    Lerp(d, Bp, P1, P2, 0.55);  // ... and H2, the line the plans lie on
    const Pt h1 = d.Stored(Ap), h2 = d.Stored(Bp);
    d.Set(Ap, 0.85 * h1.x + 0.15 * h2.x, 0.85 * h1.y + 0.15 * h2.y);
    d.Set(Bp, 0.52 * h1.x + 0.48 * h2.x, 0.52 * h1.y + 0.48 * h2.y);
    Lerp(d, Ax, X1, X2, 0.1);
    Lerp(d, Bx, X1, X2, 0.48);
    d.Set(App, tx[Ax], ty[Ax] - 55 * s);
    d.Set(Bpp, tx[Bx], ty[Bx] - 97 * s);
    d.Set(A, tx[Ap], ty[Ap] - 55 * s);
    d.Set(B, tx[Bp], ty[Bp] - 97 * s);
    const double axisYSlope = d.Slope(P0, P3), axisXSlope = d.Slope(P0, P1), signSide = 30 * s;
    const Crossings pointsToG1 = PointsAlong({tx[F2], ty[F2]}, axisYSlope, signSide);
    d.Set(G1, pointsToG1.a);
    d.Set(G2, tx[G1], ty[G1] + signSide);
    const Crossings pointsToG3 = PointsAlong({tx[G1], ty[G1]}, axisXSlope, signSide);
    d.Set(G3, pointsToG3.b);
    d.Set(G4, tx[G3], ty[G3] + signSide);
    const Crossings pointsToG5 = PointsAlong({tx[G4], ty[G4]}, axisYSlope, signSide);
    d.Set(G5, pointsToG5.b);
    d.Set(G6, tx[G5], ty[G5] - signSide);
    const double raySlope = d.Slope(G1, G5), secondaryRaySlope = d.Slope(G2, G5);
    d.Meet(Astar, Ap, secondaryRaySlope, A, raySlope);
    d.Meet(BstarH, Bp, secondaryRaySlope, B, raySlope);
    d.Meet(BxStar, Bp, d.Slope(Bp, BstarH), X1, axisXSlope);
    d.Set(Bstar, tx[BxStar], ty[B] + (tx[BxStar] - tx[B]) * d.Slope(B, BstarH));
    d.Meet(Break, Astar, d.Slope(Astar, BstarH), X1, axisXSlope);
}

void ProjectionPlanesPictorial() {
    ClearScreen();
    BuildScene2();
    CopyTableToDevice(0, 99);
    Select(ThinPen(DarkBlue));
    Select(HorizontalPlaneBrush);
    PolygonOf({DevicePt(P0), DevicePt(P1), DevicePt(P2), DevicePt(P3)});
    Select(FrontalPlaneBrush);
    PolygonOf({DevicePt(X1), DevicePt(X2), DevicePt(F1), DevicePt(F2)});
    Select(ThickPen(DarkBlue));
    Line(DevicePt(Ap), DevicePt(Bp));
    Line(DevicePt(App), DevicePt(Bpp));
    Line(DevicePt(A), DevicePt(B));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(Ap), DevicePt(A));
    Line(DevicePt(Bp), DevicePt(B));
    Line(DevicePt(App), DevicePt(A));
    Line(DevicePt(Bpp), DevicePt(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Ap), DevicePt(Bp), DevicePt(A), DevicePt(B), DevicePt(App), DevicePt(Bpp)});
    Labels(22, Symbol, Regular, {LabelNear(DevicePt(F1), -30, 3, "P"), LabelNear(DevicePt(P2), -20, -35, "P")});
    Labels(14, Regular, {LabelNear(DevicePt(F1), -14, 15, "2"), LabelNear(DevicePt(P2), -4, -23, "1")});
    Labels(18, Italic,
           {LabelNear(DevicePt(A), -10, -21, "A"), LabelNear(DevicePt(B), -5, -21, "B"),
            LabelNear(DevicePt(Ap), -20, -10, "A'"), LabelNear(DevicePt(Bp), -5, 3, "B'"),
            LabelNear(DevicePt(App), -2, 3, "A''"), LabelNear(DevicePt(Bpp), -7, -20, "B''")});
    Text16_1Page3();
}

void StandardDirectionCube() {
    Select(ThinPen(DarkBlue));
    Path({DevicePt(F2), DevicePt(G1), DevicePt(G2), DevicePt(G4), DevicePt(G5), DevicePt(G6)});
    Select(ThinPen(Red));
    Line(DevicePt(F2), DevicePt(G5));
    Line(DevicePt(G2), DevicePt(G5));
    Line(DevicePt(G1), DevicePt(G5));
    Labels(18, Italic,
           {LabelNear(DevicePt(G1), -10, -10, "s"), LabelNear(DevicePt(F2), -7, -15, "s''"),
            LabelNear(DevicePt(G2), -15, -10, "s'")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(155)));
    Select(ThinPen(DarkBlue));
    Text16_1Page4();
}

void RayOfA() {
    Select(ThinPen(Red));
    Line(DevicePt(Ap), DevicePt(Astar));
    Line(DevicePt(A), DevicePt(Astar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Astar), DevicePt(Ap), DevicePt(A)});
    Labels(18, Italic, {LabelNear(DevicePt(Astar), -10, 5, "A*")});
}

void RayOfBToP1() {
    Select(ThinPen(Red));
    Line(DevicePt(Bp), DevicePt(BstarH));
    Line(DevicePt(B), DevicePt(BstarH));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BstarH), DevicePt(Bp), DevicePt(B)});
    Labels(18, Italic, {LabelNear(DevicePt(BstarH), 0, 5, "(B*)")});
}

void RayOfBToP2() {
    Select(ThinPen(Red));
    Line(DevicePt(Bpp), DevicePt(Bstar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Bstar)});
    Labels(18, Italic, {LabelNear(DevicePt(Bstar), -1, -22, "B*")});
}

void ShadowOnP1() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(Astar), DevicePt(BstarH));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Astar), DevicePt(BstarH), DevicePt(Break)});
    Labels(16, Regular, {LabelNear(DevicePt(Break), -3, -20, "1")});
}

void ShadowBrokenOnAxis() {
    Select(ShadowLinePen);
    Path({DevicePt(Astar), DevicePt(Break), DevicePt(Bstar)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Astar), DevicePt(BxStar), DevicePt(Bstar), DevicePt(Break)});
}

void ShadowOnP2() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(BxStar), DevicePt(Bstar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(BxStar)});
}

// ----------------------------------------- scene 3: the segment in two views
// clang-format off
enum Scene3 {
    X0 = 40, AxisEnd, A1h, A1f, B1h, B1f, SignTip, SignLow, SignHigh, As2, As1, Bs1, Bs2, Bi2, Bi1, R3,
};
// clang-format on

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

void TwoViews() {
    BuildScene3();
    CopyTableToDevice(0, 99);
    Line(ThinPen(Black), DevicePt(X0), DevicePt(AxisEnd));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(A1h), DevicePt(B1h));
    Line(DevicePt(A1f), DevicePt(B1f));
    Select(ThinPen(Red));
    Line(DevicePt(SignLow), DevicePt(SignTip));
    Line(DevicePt(SignHigh), DevicePt(SignTip));
    Select(ThinPen(DarkGreen));
    Line(DevicePt(A1h), ShiftedBy(DevicePt(A1h), 0, -20));
    Line(DevicePt(A1f), ShiftedBy(DevicePt(A1f), 0, 20));
    Line(DevicePt(B1h), ShiftedBy(DevicePt(B1h), 0, -15));
    Line(DevicePt(B1f), ShiftedBy(DevicePt(B1f), 0, 20));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1h), DevicePt(A1f), DevicePt(B1h), DevicePt(B1f)});
    Labels(18, Regular, {LabelNear(DevicePt(X0), -15, -10, "X")});
    Labels(18, Italic,
           {LabelNear(DevicePt(X0), -14, 22, "s'"), LabelNear(DevicePt(X0), -14, -41, "s''"),
            LabelNear(DevicePt(A1h), -3, 3, "A'"), LabelNear(DevicePt(A1f), -4, -22, "A''"),
            LabelNear(DevicePt(B1h), -3, 4, "B'"), LabelNear(DevicePt(B1f), -4, -22, "B''")});
    Text16_1Page5();
}

void TwoViewRayOfA() {
    Select(ThinPen(Red));
    Line(DevicePt(A1f), DevicePt(As2));
    Line(DevicePt(A1h), DevicePt(As1));
    Line(ThinPen(DarkGreen), DevicePt(As1), DevicePt(As2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(As1), DevicePt(As2)});
    ShadowNames(18, 14, {{DevicePt(As1), -3, 3, "A*", "1", 7, 13}, {DevicePt(As2), -4, -23, "A*", "2", 7, -13}});
}

void TwoViewRayOfB() {
    Select(ThinPen(Red));
    Line(DevicePt(B1f), DevicePt(Bs2));
    Line(DevicePt(B1h), DevicePt(Bs1));
    Line(ThinPen(DarkGreen), DevicePt(Bs1), DevicePt(Bs2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Bs2), DevicePt(Bs1)});
    ShadowNames(18, 14, {{DevicePt(Bs2), -3, -23, "B*", "2", 8, -13}, {DevicePt(Bs1), -4, 5, "B*", "1", 6, 15}});
}

void ImaginaryShadowOfB() {
    Select(ThinPen(Red));
    Line(DevicePt(Bi2), DevicePt(Bs2));
    Line(DevicePt(Bi1), DevicePt(Bs1));
    Line(ThinPen(DarkGreen), DevicePt(Bi1), DevicePt(Bi2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Bi1), DevicePt(Bi2)});
    ShadowNames(18, 14, {{DevicePt(Bi1), -3, -24, "(B*)", "1", 12, -14}, {DevicePt(Bi2), -4, 5, "(B*)", "2", 11, 15}});
}

void TwoViewShadowOnP1() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(As1), DevicePt(Bi1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Bi1), DevicePt(As1), DevicePt(R3)});
    Labels(16, Regular, {LabelNear(DevicePt(R3), -5, -20, "1")});
}

void TwoViewShadowBroken() {
    Select(ShadowLinePen);
    Path({DevicePt(As1), DevicePt(R3), DevicePt(Bs2)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(As1), DevicePt(Bs2), DevicePt(R3)});
}

void TwoViewPagesCleared() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(155)));
    WhiteRectPx(Trunc(Sx(380)), 0, ScreenWidth, Trunc(Sy(300)));
    Text16_1Page6();
}

// ------------------------------------------------ scene 4: special segments
// clang-format off
enum Scene4 {
    Y0, YEnd, Tip4, High4, Low4, Af, Bf, ABh, As1v, As2v, Ai2, Ai1, Ch, Dh, CDf, Cs2, Cs1, Ef, Ff, Eh, Fh, Es2,
    Es1, Fs1, Fs2, R4,
};
// clang-format on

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

// A dot of a point whose two projections coincide (ColorBrush(DarkBlue)), then the
// white brush again for the dots after it.
void CoincidentDot(Pt p) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(p);
    Select(ColorBrush(White));
}

void SpecialSegments() {
    ClearScreen();
    BuildScene4();
    CopyTableToDevice(0, 99);
    Line(ThinPen(Black), DevicePt(Y0), DevicePt(YEnd));
    Select(ThickPen(Red));
    Line(DevicePt(Tip4), DevicePt(High4));
    Line(DevicePt(Tip4), DevicePt(Low4));
    Line(ThickPen(DarkBlue), DevicePt(Af), DevicePt(Bf));
    Line(ThinPen(DarkGreen), DevicePt(Bf), DevicePt(ABh));
    CoincidentDot(DevicePt(ABh));
    Dots({DevicePt(Af), DevicePt(Bf)});
    Labels(18, Italic,
           {LabelNear(DevicePt(Af), 8, -15, "A''"), LabelNear(DevicePt(Bf), 8, -22, "B''"),
            LabelNear(DevicePt(ABh), -25, 5, "A' = B'"), LabelNear(DevicePt(High4), -20, -8, "s''"),
            LabelNear(DevicePt(Low4), -17, -8, "s'")});
    Text16_1Page7();
}

void SegmentABRay() {
    Select(ThinPen(Red));
    Line(DevicePt(ABh), DevicePt(Ai1));
    Line(DevicePt(Af), DevicePt(Ai2));
    Select(ThinPen(DarkGreen));
    Line(DevicePt(As1v), DevicePt(As2v));
    Line(DevicePt(Ai2), DevicePt(Ai1));
    CoincidentDot(DevicePt(ABh));
    Dots(
        {ShiftedBy(DevicePt(As1v), 1, 1), ShiftedBy(DevicePt(As2v), 1, 0), DevicePt(Ai2), DevicePt(Ai1), DevicePt(Af)});
    const Pt onAxisA = DevicePt(As1v), onAxisAi = DevicePt(Ai2);
    Labels(18, Italic,
           {LabelNear(DevicePt(As2v), -3, -25, "A*"), LabelNear(onAxisA, -5, 5, "A*"),
            LabelNear(DevicePt(Ai1), -3, -25, "(A*)"), LabelNear(onAxisAi, -5, 5, "(A*)"),
            LabelNear(DevicePt(ABh), 25, 5, "= B*"), LabelNear(DevicePt(Bf), 29, -22, "= B*")});
    Labels(14, Regular,
           {LabelNear(DevicePt(As2v), 8, -15, "2"), LabelNear(onAxisA, 5, 15, "1"),
            LabelNear(DevicePt(Ai1), 11, -15, "1"), LabelNear(onAxisAi, 10, 15, "2"),
            LabelNear(DevicePt(ABh), 50, 15, "1"), LabelNear(DevicePt(Bf), 54, -12, "2")});
}

void ShadowOfAB() {
    Select(ShadowLinePen);
    Path({DevicePt(ABh), DevicePt(As1v), DevicePt(As2v)});
    CoincidentDot(DevicePt(ABh));
    Dots({ShiftedBy(DevicePt(As1v), 1, 1), ShiftedBy(DevicePt(As2v), 1, 0)});
}

void SegmentCD() {
    Line(ThickPen(DarkBlue), DevicePt(Ch), DevicePt(Dh));
    Line(ThinPen(DarkGreen), DevicePt(CDf), DevicePt(Dh));
    CoincidentDot(DevicePt(CDf));
    Dots({DevicePt(Ch), DevicePt(Dh)});
    Labels(18, Italic,
           {LabelNear(DevicePt(Ch), -24, -10, "C'"), LabelNear(DevicePt(Dh), 7, -22, "D'"),
            LabelNear(DevicePt(CDf), -25, -22, "C'' = D''")});
    Text16_1Page8();
}

void RayOfC() {
    Select(ThinPen(Red));
    Line(DevicePt(CDf), DevicePt(Cs2));
    Line(DevicePt(Ch), DevicePt(Cs1));
    Line(ThinPen(DarkGreen), DevicePt(Cs2), DevicePt(Cs1));
    CoincidentDot(DevicePt(CDf));
    Dots({DevicePt(Cs2), DevicePt(Cs1), DevicePt(Ch)});
    const Pt cf = XOfYOf(DevicePt(Ch), DevicePt(CDf)), ca = XOfYOf(DevicePt(Ch), DevicePt(Y0)), c2 = DevicePt(Cs2);
    Labels(18, Italic,
           {LabelNear(cf, 37, -22, "= D*"), LabelNear(ca, 27, -22, "= D*"), LabelNear(DevicePt(Cs1), 4, 3, "C*"),
            LabelNear(c2, 3, -22, "C*")});
    Labels(14, Regular,
           {LabelNear(cf, 63, -12, "2"), LabelNear(ca, 54, -12, "1"), LabelNear(DevicePt(Cs1), 15, 13, "1"),
            LabelNear(c2, 13, -12, "2")});
}

void ShadowOfCD() {
    Select(ShadowLinePen);
    Path({DevicePt(CDf), DevicePt(Cs2), DevicePt(Cs1)});
    CoincidentDot(DevicePt(CDf));
    Dots({DevicePt(Cs2), DevicePt(Cs1)});
}

// The horizontal projection of the ray plane of CD between the segment and
// its shadow, hatched by 20 red lines of slope -1 clipped to it.
void HatchedShadowOfCD() {
    Select(ThinPen(Red));
    ClipToPolygon({DevicePt(Ch), DevicePt(Dh), DevicePt(Cs2), DevicePt(Cs1)});
    for (int i = 0; i < 20; ++i)
        DrawLine(DevicePt(Ch).x, DevicePt(Ch).y - Sy(10 * i), DevicePt(Cs1).x, DevicePt(Cs1).y - Sy(10 * i));
    RemoveClip();
}

void SegmentEF() {
    Select(ThickPen(DarkBlue));
    Line(DevicePt(Ef), DevicePt(Ff));
    Line(DevicePt(Eh), DevicePt(Fh));
    Select(ThinPen(DarkGreen));
    Line(DevicePt(Ef), ShiftedBy(DevicePt(Ef), 0, 20));
    Line(DevicePt(Eh), ShiftedBy(DevicePt(Eh), 0, -20));
    Line(DevicePt(Ff), ShiftedBy(DevicePt(Ff), 0, 20));
    Line(DevicePt(Fh), ShiftedBy(DevicePt(Fh), 0, -15));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Ef), DevicePt(Ff), DevicePt(Eh), DevicePt(Fh)});
    Labels(18, Italic,
           {LabelNear(DevicePt(Ef), -4, -22, "E''"), LabelNear(DevicePt(Ff), -5, -22, "F''"),
            LabelNear(DevicePt(Eh), -2, 5, "E'"), LabelNear(DevicePt(Fh), -2, 5, "F'")});
    Text16_1Page9();
}

void RayOfE() {
    Select(ThinPen(Red));
    Line(DevicePt(Ef), DevicePt(Es2));
    Line(DevicePt(Eh), DevicePt(Es1));
    Line(ThinPen(DarkGreen), DevicePt(Es2), DevicePt(Es1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Es2), DevicePt(Es1), DevicePt(Ef), DevicePt(Eh)});
    ShadowNames(18, 13, {{DevicePt(Es2), -3, -23, "E*", "2", 8, -13}, {DevicePt(Es1), -2, 5, "E*", "1", 8, 15}});
}

void RayOfF() {
    Select(ThinPen(Red));
    Line(DevicePt(Fh), DevicePt(Fs1));
    Line(DevicePt(Ff), DevicePt(Fs2));
    Line(ThinPen(DarkGreen), DevicePt(Fs1), DevicePt(Fs2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Fs2), DevicePt(Fs1), DevicePt(Ff), DevicePt(Fh)});
    ShadowNames(18, 13, {{DevicePt(Fs1), -3, 5, "F*", "1", 8, 15}, {DevicePt(Fs2), -2, -23, "F*", "2", 8, -13}});
}

void ShadowOfEF() {
    Select(ShadowLinePen);
    Path({DevicePt(Es1), DevicePt(R4), DevicePt(Fs2)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(R4), DevicePt(Es1), DevicePt(Fs2)});
    Labels(16, Regular, {LabelNear(DevicePt(R4), -4, -20, "1")});
}

const StepRoutine Steps[] = {
    LightConeAndShadows,
    UmbraAndPenumbra,
    ProjectionPlanesPictorial,
    StandardDirectionCube,
    RayOfA,
    RayOfBToP1,
    RayOfBToP2,
    ShadowOnP1,
    ShadowBrokenOnAxis,
    ShadowOnP2,
    TwoViews,
    TwoViewRayOfA,
    TwoViewRayOfB,
    ImaginaryShadowOfB,
    TwoViewShadowOnP1,
    TwoViewShadowBroken,
    TwoViewPagesCleared,
    SpecialSegments,
    SegmentABRay,
    ShadowOfAB,
    SegmentCD,
    RayOfC,
    ShadowOfCD,
    HatchedShadowOfCD,
    SegmentEF,
    RayOfE,
    RayOfF,
    ShadowOfEF,
};

}  // namespace

void Illustration16_1() { RunStep(Steps); }

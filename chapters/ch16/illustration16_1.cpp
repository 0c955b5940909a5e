// Illustration 16.1: geometric shadows.  Two sketches show a light cone, an
// own and a cast shadow and, for an extended source, the umbra and the
// penumbra; a pictorial view of the two projection planes introduces the
// standard direction of light and the shadow of a segment broken on the
// axis; the same shadow is then built in two views, and three special
// segments follow.  Each scene computes its points in design units at its
// first step, in a table of its own, and draws each point at its whole
// device pixel.
#include "chapters/ch16/ch16_1.h"

#include <cmath>

namespace {

// --------------------------------------------------- scene 1: two sketches
namespace sketches {

// clang-format off
enum Scene1 {
    O, C, T1, T2, Q1, Q2, E, Plane0, Plane1, Plane2, Plane3, A1, A0, S, O2, K1, K2, L1, L2, M1, M2, N1, N2,
    W1, W2, U1g, U1gp, U2g, U2gp, UmbraC, PenumbraC, LetterA, PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr double Body1Radius = 50, SourceRadius = 20, Body2Radius = 60;

// The semi-axes of the cast shadow's ellipse, and the semi-axes along x of
// the umbra and of the penumbra (design units).
double CastSemiAxisX, CastSemiAxisY, UmbraSemiAxis, PenumbraSemiAxis;

void BuildScene1() {
    d.Set(O, 150, 370);
    d.Set(C, 150, 200);
    const Crossings contactsT1T2 = EllipseTangentsFromPoint(X[O], Y[O], Body1Radius, Body1Radius, X[C], Y[C]);
    d.Set(T1, contactsT1T2.a.x - 1, contactsT1T2.a.y);
    d.Set(T2, contactsT1T2.b.x, contactsT1T2.b.y);
    d.Set(Q1, X[C] + 1.8 * (X[T1] - X[C]), Y[C] + 1.8 * (Y[T1] - Y[C]));
    d.Set(Q2, X[C] + 1.8 * (X[T2] - X[C]), Y[C] + 1.8 * (Y[T2] - Y[C]));
    CastSemiAxisX = std::fabs(X[Q1] - X[Q2]) / 2 + 1;  // the cast shadow's semi-axes
    CastSemiAxisY = CastSemiAxisX / 2;
    d.Set(E, X[O], Y[Q1] + 7);
    d.Set(Plane0, X[Q2] - 50, Y[Q1] - CastSemiAxisY - 10);
    d.Set(Plane1, X[Q1] + 25, Y[Plane0]);
    d.Set(Plane2, X[Q1] + 55, Y[Q1] + CastSemiAxisY + 20);
    d.Set(Plane3, X[Q2] - 20, Y[Plane2]);
    const double cos45 = std::cos(Pi / 4), sin45 = std::sin(Pi / 4);
    d.Set(A1, X[E] + CastSemiAxisX * cos45, Y[E] + CastSemiAxisY * sin45);
    d.Meet(A0, C, d.Slope(C, A1), T1, 0);
    d.Set(LetterA, X[T2] + 12, Y[T1] - 18);

    d.Set(S, X[O] + 480, Y[C] - 50);
    d.Set(O2, X[O] + 480, Y[O] - 20);
    const double umbraAngle = std::acos((Body1Radius - SourceRadius) /
                                        (Y[O2] - Y[S]));  // Body1Radius, not Body2Radius: kept as drawn
    const double penumbraAngle = std::asin((Body1Radius + SourceRadius) / (Y[O2] - Y[S]));
    d.Set(K1, X[O2] - Body2Radius * std::sin(umbraAngle) + 0.1, Y[O2] - Body2Radius * std::cos(umbraAngle));
    d.Set(K2, X[O2] + Body2Radius * std::sin(umbraAngle) - 0.9, Y[K1]);
    d.Set(L1, X[S] - SourceRadius * std::sin(umbraAngle) - 0.2, Y[S] - SourceRadius * std::cos(umbraAngle));
    d.Set(L2, X[S] + SourceRadius * std::sin(umbraAngle) - 1, Y[L1]);
    d.Set(M1, X[O2] + Body2Radius * std::cos(penumbraAngle) - 0.1, Y[O2] - Body2Radius * std::sin(penumbraAngle));
    d.Set(M2, X[O2] - Body2Radius * std::cos(penumbraAngle) - 0.1, Y[M1]);
    d.Set(N1, X[S] + SourceRadius * std::cos(penumbraAngle) - 1.1, Y[S] + SourceRadius * std::sin(penumbraAngle) + 0.3);
    d.Set(N2, X[S] - SourceRadius * std::cos(penumbraAngle) - 0.1, Y[N1]);
    const double groundY = Y[Q1] + 10, rayEndY = Y[Q1] + 5;
    const double umbraEnd1X = Meet({X[L1], Y[L1]}, d.Slope(L1, K1), {0, groundY}, 0).x;
    const double umbraEnd2X = Meet({X[L2], Y[L2]}, d.Slope(L2, K2), {0, groundY}, 0).x;
    const double penumbraEnd1X = Meet({X[N2], Y[N2]}, d.Slope(N2, M1), {0, groundY}, 0).x;
    const double penumbraEnd2X = Meet({X[N1], Y[N1]}, d.Slope(N1, M2), {0, groundY}, 0).x;
    d.Set(W1, X[M2] + 0.85 * (X[M2] - X[N1]), Y[M2] + 0.85 * (Y[M2] - Y[N1]));
    d.Set(W2, X[M1] + 0.85 * (X[M1] - X[N2]), Y[M1] + 0.85 * (Y[M1] - Y[N2]));
    d.Set(U1g, umbraEnd1X, groundY);
    d.Set(U1gp, umbraEnd1X, rayEndY);
    d.Set(U2g, umbraEnd2X, groundY);
    d.Set(U2gp, umbraEnd2X - 0.5, rayEndY);
    d.Set(UmbraC, X[S] + 0.6, groundY);
    d.Set(PenumbraC, X[S] + 0.8, groundY);
    UmbraSemiAxis = std::fabs(umbraEnd1X - umbraEnd2X) / 2;               // the umbra's semi-axis
    PenumbraSemiAxis = std::fabs(penumbraEnd1X - penumbraEnd2X) / 2 - 3;  // the penumbra's
}

void LightConeAndShadows() {
    SetCaption("    16.1   Геометрические  тени");
    BuildScene1();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({Plane0, Plane1, Plane2, Plane3});
    Select(ColorBrush(LightGrey));
    d.Polygon({T1, T2, Q2, Q1});
    Select(ThickPen(DarkBlue));
    d.Circle(O, Body1Radius);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(Grey));
    DrawChord(d.BoxAbout(O, Body1Radius, Body1Radius), d.At(T2), d.At(T1));
    DrawEllipse(d.BoxAbout(E, CastSemiAxisX, CastSemiAxisY));
    d.Line(Plane0, Plane1);
    d.Line(C, Q2);
    d.Line(C, Q1);
    d.Line(T1, T2);
    d.Line(A1, C);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1, A0});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{C, -18, -10, "C"}, {A0, -17, -19, "A"}, {A1, -3, 3, "A'"}, {LetterA, 0, 0, "a"}, {Q2, 10, 40, "a'"}});
    d.Labels(20, Symbol, Regular, {{Plane0, 20, 10, "P"}});
    Text16_1Page1();
}

void UmbraAndPenumbra() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Circle(S, SourceRadius);
    Select(PenumbraBrush);
    d.Polygon({M2, M1, W2, W1});
    DrawEllipse(d.BoxAbout(PenumbraC, PenumbraSemiAxis, PenumbraSemiAxis / 2));
    Select(UmbraBrush);
    d.Polygon({K1, K2, U2g, U1gp});
    d.Circle(O2, Body2Radius);
    Select(ColorBrush(Grey));
    DrawChord(d.BoxAbout(O2, Body2Radius, Body2Radius), d.At(K1), d.At(K2));
    DrawEllipse(d.BoxAbout(UmbraC, UmbraSemiAxis, UmbraSemiAxis / 2));
    Select(ColorBrush(White));
    d.Line(U1gp, L1);
    d.Line(U2gp, L2);
    d.Line(W2, N2);
    d.Line(W1, N1);
    d.Line(K1, K2);
    d.Line(M1, M2);
    d.Ellipse(PenumbraC, PenumbraSemiAxis, PenumbraSemiAxis / 2);
    d.Ellipse(UmbraC, UmbraSemiAxis, UmbraSemiAxis / 2);
    d.Labels(18, Times, Italic, {{S, -5, -10, "C"}});
    Text16_1Page2();
}

}  // namespace sketches

// ------------------------------------- scene 2: the planes in a pictorial view
namespace pictorial {

// clang-format off
enum Scene2 {
    P0, P1, P2, P3, X1, X2, F1, F2, Ap, Bp, Ax, Bx, App, Bpp, A, B, G1, G2, G3, G4, G5, G6, Astar, BstarH,
    BxStar, Bstar, Break, PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

void BuildScene2() {
    const double s = 1.2, cos20 = std::cos(Radians(20)), sin20 = std::sin(Radians(20));
    d.Set(P0, 170, 330);
    d.Set(P1, X[P0] + 200 * s * cos20, Y[P0] + 200 * s * sin20);
    d.Set(P2, X[P1] - 100 * s * cos20, Y[P1] + 100 * s * cos20);
    d.Set(P3, X[P2] - (200 * s + 15) * cos20, Y[P2] - (200 * s + 12) * sin20);
    Lerp(d, X1, P0, P3, 0.3);
    Lerp(d, X2, P1, P2, 0.3);
    d.Set(F1, X[X2], Y[X2] - 120 * s);
    d.Set(F2, X[X1], Y[X1] - 120 * s);
    Lerp(d, Ap, P3, P0, 0.05);  // H1 ...
    Lerp(d, Bp, P1, P2, 0.55);  // ... and H2, the line the plans lie on
    const Pt h1 = d.Stored(Ap), h2 = d.Stored(Bp);
    d.Set(Ap, 0.85 * h1.x + 0.15 * h2.x, 0.85 * h1.y + 0.15 * h2.y);
    d.Set(Bp, 0.52 * h1.x + 0.48 * h2.x, 0.52 * h1.y + 0.48 * h2.y);
    Lerp(d, Ax, X1, X2, 0.1);
    Lerp(d, Bx, X1, X2, 0.48);
    d.Set(App, X[Ax], Y[Ax] - 55 * s);
    d.Set(Bpp, X[Bx], Y[Bx] - 97 * s);
    d.Set(A, X[Ap], Y[Ap] - 55 * s);
    d.Set(B, X[Bp], Y[Bp] - 97 * s);
    const double axisYSlope = d.Slope(P0, P3), axisXSlope = d.Slope(P0, P1), signSide = 30 * s;
    const Crossings pointsToG1 = PointsAlong({X[F2], Y[F2]}, axisYSlope, signSide);
    d.Set(G1, pointsToG1.a);
    d.Set(G2, X[G1], Y[G1] + signSide);
    const Crossings pointsToG3 = PointsAlong({X[G1], Y[G1]}, axisXSlope, signSide);
    d.Set(G3, pointsToG3.b);
    d.Set(G4, X[G3], Y[G3] + signSide);
    const Crossings pointsToG5 = PointsAlong({X[G4], Y[G4]}, axisYSlope, signSide);
    d.Set(G5, pointsToG5.b);
    d.Set(G6, X[G5], Y[G5] - signSide);
    const double raySlope = d.Slope(G1, G5), secondaryRaySlope = d.Slope(G2, G5);
    d.Meet(Astar, Ap, secondaryRaySlope, A, raySlope);
    d.Meet(BstarH, Bp, secondaryRaySlope, B, raySlope);
    d.Meet(BxStar, Bp, d.Slope(Bp, BstarH), X1, axisXSlope);
    d.Set(Bstar, X[BxStar], Y[B] + (X[BxStar] - X[B]) * d.Slope(B, BstarH));
    d.Meet(Break, Astar, d.Slope(Astar, BstarH), X1, axisXSlope);
}

void ProjectionPlanesPictorial() {
    ClearScreen();
    BuildScene2();
    Select(ThinPen(DarkBlue));
    Select(HorizontalPlaneBrush);
    d.Polygon({P0, P1, P2, P3});
    Select(FrontalPlaneBrush);
    d.Polygon({X1, X2, F1, F2});
    Select(ThickPen(DarkBlue));
    d.Line(Ap, Bp);
    d.Line(App, Bpp);
    d.Line(A, B);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(Ap, A);
    d.Line(Bp, B);
    d.Line(App, A);
    d.Line(Bpp, B);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ap, Bp, A, B, App, Bpp});
    d.Labels(22, Symbol, Regular, {{F1, -30, 3, "P"}, {P2, -20, -35, "P"}});
    d.Labels(14, Times, Regular, {{F1, -14, 15, "2"}, {P2, -4, -23, "1"}});
    d.Labels(18, Times, Italic,
             {{A, -10, -21, "A"},
              {B, -5, -21, "B"},
              {Ap, -20, -10, "A'"},
              {Bp, -5, 3, "B'"},
              {App, -2, 3, "A''"},
              {Bpp, -7, -20, "B''"}});
    Text16_1Page3();
}

void StandardDirectionCube() {
    Select(ThinPen(DarkBlue));
    d.Path({F2, G1, G2, G4, G5, G6});
    Select(ThinPen(Red));
    d.Line(F2, G5);
    d.Line(G2, G5);
    d.Line(G1, G5);
    d.Labels(18, Times, Italic, {{G1, -10, -10, "s"}, {F2, -7, -15, "s''"}, {G2, -15, -10, "s'"}});
    WhiteToRightEdge(0, 0, 155);
    Select(ThinPen(DarkBlue));
    Text16_1Page4();
}

void RayOfA() {
    Select(ThinPen(Red));
    d.Line(Ap, Astar);
    d.Line(A, Astar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Astar, Ap, A});
    d.Labels(18, Times, Italic, {{Astar, -10, 5, "A*"}});
}

void RayOfBToP1() {
    Select(ThinPen(Red));
    d.Line(Bp, BstarH);
    d.Line(B, BstarH);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BstarH, Bp, B});
    d.Labels(18, Times, Italic, {{BstarH, 0, 5, "(B*)"}});
}

void RayOfBToP2() {
    Select(ThinPen(Red));
    d.Line(Bpp, Bstar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bstar});
    d.Labels(18, Times, Italic, {{Bstar, -1, -22, "B*"}});
}

void ShadowOnP1() {
    Select(ThinPen(DarkBlue));
    d.Line(Astar, BstarH);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Astar, BstarH, Break});
    d.Labels(16, Times, Regular, {{Break, -3, -20, "1"}});
}

void ShadowBrokenOnAxis() {
    Select(ShadowLinePen);
    d.Path({Astar, Break, Bstar});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Astar, BxStar, Bstar, Break});
}

void ShadowOnP2() {
    Select(ThinPen(DarkBlue));
    d.Line(BxStar, Bstar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BxStar});
}

}  // namespace pictorial

// ----------------------------------------- scene 3: the segment in two views
namespace two_views {

// clang-format off
enum Scene3 {
    X0, AxisEnd, A1h, A1f, B1h, B1f, SignTip, SignLow, SignHigh, As2, As1, Bs1, Bs2, Bi2, Bi1, R3, PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

void BuildScene3() {
    d.Set(X0, 470, 430);
    d.Set(AxisEnd, 770, 430);
    d.Set(A1h, X[X0] + 50, Y[X0] + 100);
    d.Set(A1f, X[X0] + 50, Y[X0] - 60);
    d.Set(B1h, X[A1h] + 120, Y[X0] + 50);
    d.Set(B1f, X[A1h] + 120, Y[X0] - 100);
    d.Set(SignTip, X[X0] + 30, Y[X0]);
    d.Set(SignLow, X[X0], Y[X0] + 30);
    d.Set(SignHigh, X[X0], Y[X0] - 30);
    double x = Meet(d.Stored(A1f), 1, d.Stored(X0), 0).x;
    d.Set(As2, x, Y[X0]);
    d.Set(As1, x, Y[A1h] - (x - X[A1h]));
    x = Meet(d.Stored(B1h), -1, d.Stored(X0), 0).x;
    d.Set(Bs1, x, Y[X0]);
    d.Set(Bs2, x, Y[B1f] + (x - X[B1h]));
    x = Meet(d.Stored(B1f), 1, d.Stored(X0), 0).x;
    d.Set(Bi2, x, Y[X0]);
    d.Set(Bi1, x, Y[B1h] - (x - X[B1h]));
    d.Meet(R3, As1, d.Slope(As1, Bi1), X0, 0);
}

void TwoViews() {
    BuildScene3();
    d.Line(ThinPen(Black), X0, AxisEnd);
    Select(ThickPen(DarkBlue));
    d.Line(A1h, B1h);
    d.Line(A1f, B1f);
    Select(ThinPen(Red));
    d.Line(SignLow, SignTip);
    d.Line(SignHigh, SignTip);
    Select(ThinPen(DarkGreen));
    Line(d.At(A1h), ShiftedBy(d.At(A1h), 0, -20));
    Line(d.At(A1f), ShiftedBy(d.At(A1f), 0, 20));
    Line(d.At(B1h), ShiftedBy(d.At(B1h), 0, -15));
    Line(d.At(B1f), ShiftedBy(d.At(B1f), 0, 20));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1h, A1f, B1h, B1f});
    d.Labels(18, Times, Regular, {{X0, -15, -10, "X"}});
    d.Labels(18, Times, Italic,
             {{X0, -14, 22, "s'"},
              {X0, -14, -41, "s''"},
              {A1h, -3, 3, "A'"},
              {A1f, -4, -22, "A''"},
              {B1h, -3, 4, "B'"},
              {B1f, -4, -22, "B''"}});
    Text16_1Page5();
}

void TwoViewRayOfA() {
    Select(ThinPen(Red));
    d.Line(A1f, As2);
    d.Line(A1h, As1);
    d.Line(ThinPen(DarkGreen), As1, As2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {As1, As2});
    ShadowNames(18, 14, {{d.At(As1), -3, 3, "A*", "1", 7, 13}, {d.At(As2), -4, -23, "A*", "2", 7, -13}});
}

void TwoViewRayOfB() {
    Select(ThinPen(Red));
    d.Line(B1f, Bs2);
    d.Line(B1h, Bs1);
    d.Line(ThinPen(DarkGreen), Bs1, Bs2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bs2, Bs1});
    ShadowNames(18, 14, {{d.At(Bs2), -3, -23, "B*", "2", 8, -13}, {d.At(Bs1), -4, 5, "B*", "1", 6, 15}});
}

void ImaginaryShadowOfB() {
    Select(ThinPen(Red));
    d.Line(Bi2, Bs2);
    d.Line(Bi1, Bs1);
    d.Line(ThinPen(DarkGreen), Bi1, Bi2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bi1, Bi2});
    ShadowNames(18, 14, {{d.At(Bi1), -3, -24, "(B*)", "1", 12, -14}, {d.At(Bi2), -4, 5, "(B*)", "2", 11, 15}});
}

void TwoViewShadowOnP1() {
    Select(ThinPen(DarkBlue));
    d.Line(As1, Bi1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bi1, As1, R3});
    d.Labels(16, Times, Regular, {{R3, -5, -20, "1"}});
}

void TwoViewShadowBroken() {
    Select(ShadowLinePen);
    d.Path({As1, R3, Bs2});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {As1, Bs2, R3});
}

void TwoViewPagesCleared() {
    WhiteToRightEdge(0, 0, 155);
    WhiteToRightEdge(380, 0, 300);
    Text16_1Page6();
}

}  // namespace two_views

// ------------------------------------------------ scene 4: special segments
namespace special {

// clang-format off
enum Scene4 {
    Y0, YEnd, Tip4, High4, Low4, Af, Bf, ABh, As1v, As2v, Ai2, Ai1, Ch, Dh, CDf, Cs2, Cs1, Ef, Ff, Eh, Fh, Es2,
    Es1, Fs1, Fs2, R4, PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

void BuildScene4() {
    d.Set(Y0, 40, 350);
    d.Set(YEnd, 780, 350);
    d.Set(Tip4, X[Y0] + 50, Y[Y0]);
    d.Set(High4, X[Y0] + 10, Y[Y0] - 40);
    d.Set(Low4, X[Y0] + 10, Y[Y0] + 40);
    d.Set(Af, X[Y0] + 100, Y[Y0] - 150);
    d.Set(Bf, X[Y0] + 100, Y[Y0]);
    d.Set(ABh, X[Y0] + 100, Y[Y0] + 90);
    double x = X[ABh] + 90;
    d.Set(As1v, x, Y[Y0]);
    d.Set(As2v, x, Y[Af] + (x - X[Af]));
    x = Meet(d.Stored(Af), 1, d.Stored(Y0), 0).x;
    d.Set(Ai2, x, Y[Y0]);
    d.Set(Ai1, x, Y[ABh] - (x - X[ABh]));
    d.Set(Ch, X[As1v] + 140, Y[Y0] + 180);
    d.Set(Dh, X[Ch], Y[Y0]);
    d.Set(CDf, X[Ch], Y[Y0] - 110);
    x = X[Ch] + 110;
    d.Set(Cs2, x, Y[Y0]);
    d.Set(Cs1, x, Y[Ch] - (x - X[Ch]));
    d.Set(Ef, X[Cs1] + 50, Y[Y0] - 110);
    d.Set(Ff, X[Ef] + 120, Y[Ef]);
    d.Set(Eh, X[Ef], Y[Y0] + 150);
    d.Set(Fh, X[Ff], Y[Eh] - 60);
    x = Meet(d.Stored(Ef), 1, d.Stored(Y0), 0).x;
    d.Set(Es2, x, Y[Y0]);
    d.Set(Es1, x, Y[Eh] - (x - X[Ef]));
    x = Meet(d.Stored(Fh), -1, d.Stored(Y0), 0).x;
    d.Set(Fs1, x, Y[Y0]);
    d.Set(Fs2, x, Y[Ff] + (x - X[Ff]));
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
    d.Line(ThinPen(Black), Y0, YEnd);
    Select(ThickPen(Red));
    d.Line(Tip4, High4);
    d.Line(Tip4, Low4);
    d.Line(ThickPen(DarkBlue), Af, Bf);
    d.Line(ThinPen(DarkGreen), Bf, ABh);
    CoincidentDot(d.At(ABh));
    d.Dots({Af, Bf});
    d.Labels(18, Times, Italic,
             {{Af, 8, -15, "A''"},
              {Bf, 8, -22, "B''"},
              {ABh, -25, 5, "A' = B'"},
              {High4, -20, -8, "s''"},
              {Low4, -17, -8, "s'"}});
    Text16_1Page7();
}

void SegmentABRay() {
    Select(ThinPen(Red));
    d.Line(ABh, Ai1);
    d.Line(Af, Ai2);
    Select(ThinPen(DarkGreen));
    d.Line(As1v, As2v);
    d.Line(Ai2, Ai1);
    CoincidentDot(d.At(ABh));
    Dots({ShiftedBy(d.At(As1v), 1, 1), ShiftedBy(d.At(As2v), 1, 0), d.At(Ai2), d.At(Ai1), d.At(Af)});
    const Pt onAxisA = d.At(As1v), onAxisAi = d.At(Ai2);
    Labels(18, Italic,
           {LabelNear(d.At(As2v), -3, -25, "A*"), LabelNear(onAxisA, -5, 5, "A*"),
            LabelNear(d.At(Ai1), -3, -25, "(A*)"), LabelNear(onAxisAi, -5, 5, "(A*)"),
            LabelNear(d.At(ABh), 25, 5, "= B*"), LabelNear(d.At(Bf), 29, -22, "= B*")});
    Labels(14, Regular,
           {LabelNear(d.At(As2v), 8, -15, "2"), LabelNear(onAxisA, 5, 15, "1"), LabelNear(d.At(Ai1), 11, -15, "1"),
            LabelNear(onAxisAi, 10, 15, "2"), LabelNear(d.At(ABh), 50, 15, "1"), LabelNear(d.At(Bf), 54, -12, "2")});
}

void ShadowOfAB() {
    Select(ShadowLinePen);
    d.Path({ABh, As1v, As2v});
    CoincidentDot(d.At(ABh));
    Dots({ShiftedBy(d.At(As1v), 1, 1), ShiftedBy(d.At(As2v), 1, 0)});
}

void SegmentCD() {
    d.Line(ThickPen(DarkBlue), Ch, Dh);
    d.Line(ThinPen(DarkGreen), CDf, Dh);
    CoincidentDot(d.At(CDf));
    d.Dots({Ch, Dh});
    d.Labels(18, Times, Italic, {{Ch, -24, -10, "C'"}, {Dh, 7, -22, "D'"}, {CDf, -25, -22, "C'' = D''"}});
    Text16_1Page8();
}

void RayOfC() {
    Select(ThinPen(Red));
    d.Line(CDf, Cs2);
    d.Line(Ch, Cs1);
    d.Line(ThinPen(DarkGreen), Cs2, Cs1);
    CoincidentDot(d.At(CDf));
    d.Dots({Cs2, Cs1, Ch});
    const Pt cf = XOfYOf(d.At(Ch), d.At(CDf)), ca = XOfYOf(d.At(Ch), d.At(Y0)), c2 = d.At(Cs2);
    Labels(18, Italic,
           {LabelNear(cf, 37, -22, "= D*"), LabelNear(ca, 27, -22, "= D*"), LabelNear(d.At(Cs1), 4, 3, "C*"),
            LabelNear(c2, 3, -22, "C*")});
    Labels(14, Regular,
           {LabelNear(cf, 63, -12, "2"), LabelNear(ca, 54, -12, "1"), LabelNear(d.At(Cs1), 15, 13, "1"),
            LabelNear(c2, 13, -12, "2")});
}

void ShadowOfCD() {
    Select(ShadowLinePen);
    d.Path({CDf, Cs2, Cs1});
    CoincidentDot(d.At(CDf));
    d.Dots({Cs2, Cs1});
}

// The horizontal projection of the ray plane of CD between the segment and
// its shadow, hatched by 20 red lines of slope -1 clipped to it.
void HatchedShadowOfCD() {
    Select(ThinPen(Red));
    ClipToPolygon({d.At(Ch), d.At(Dh), d.At(Cs2), d.At(Cs1)});
    for (int i = 0; i < 20; ++i) Line(MovedBy(d.At(Ch), 0, -10 * i), MovedBy(d.At(Cs1), 0, -10 * i));
    RemoveClip();
}

void SegmentEF() {
    Select(ThickPen(DarkBlue));
    d.Line(Ef, Ff);
    d.Line(Eh, Fh);
    Select(ThinPen(DarkGreen));
    Line(d.At(Ef), ShiftedBy(d.At(Ef), 0, 20));
    Line(d.At(Eh), ShiftedBy(d.At(Eh), 0, -20));
    Line(d.At(Ff), ShiftedBy(d.At(Ff), 0, 20));
    Line(d.At(Fh), ShiftedBy(d.At(Fh), 0, -15));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ef, Ff, Eh, Fh});
    d.Labels(18, Times, Italic, {{Ef, -4, -22, "E''"}, {Ff, -5, -22, "F''"}, {Eh, -2, 5, "E'"}, {Fh, -2, 5, "F'"}});
    Text16_1Page9();
}

void RayOfE() {
    Select(ThinPen(Red));
    d.Line(Ef, Es2);
    d.Line(Eh, Es1);
    d.Line(ThinPen(DarkGreen), Es2, Es1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Es2, Es1, Ef, Eh});
    ShadowNames(18, 13, {{d.At(Es2), -3, -23, "E*", "2", 8, -13}, {d.At(Es1), -2, 5, "E*", "1", 8, 15}});
}

void RayOfF() {
    Select(ThinPen(Red));
    d.Line(Fh, Fs1);
    d.Line(Ff, Fs2);
    d.Line(ThinPen(DarkGreen), Fs1, Fs2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Fs2, Fs1, Ff, Fh});
    ShadowNames(18, 13, {{d.At(Fs1), -3, 5, "F*", "1", 8, 15}, {d.At(Fs2), -2, -23, "F*", "2", 8, -13}});
}

void ShadowOfEF() {
    Select(ShadowLinePen);
    d.Path({Es1, R4, Fs2});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {R4, Es1, Fs2});
    d.Labels(16, Times, Regular, {{R4, -4, -20, "1"}});
}

}  // namespace special

using namespace sketches;
using namespace pictorial;
using namespace two_views;
using namespace special;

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

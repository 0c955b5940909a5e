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
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

constexpr double Body1Radius = 50, SourceRadius = 20, Body2Radius = 60;

// The semi-axes of the cast shadow's ellipse, half the width Q1 Q2 and
// half that; the semi-axes along x of the umbra, half its width on the
// ground, and of the penumbra, where the rays from N2 past M1 and from N1
// past M2 reach the ground (design units).
double CastSemiAxisX() { return std::fabs(P[Q1].x - P[Q2].x) / 2 + 1; }
double CastSemiAxisY() { return CastSemiAxisX() / 2; }
double UmbraSemiAxis() { return std::fabs(P[U1g].x - P[U2g].x) / 2; }
double PenumbraSemiAxis() {
    const double groundY = P[U1g].y;
    const double penumbraEnd1X = Meet({P[N2].x, P[N2].y}, d.Slope(N2, M1), {0, groundY}, 0).x;
    const double penumbraEnd2X = Meet({P[N1].x, P[N1].y}, d.Slope(N1, M2), {0, groundY}, 0).x;
    return std::fabs(penumbraEnd1X - penumbraEnd2X) / 2 - 3;
}

void BuildScene1() {
    d.Set(O, 150, 370);
    d.Set(C, 150, 200);
    const Crossings contactsT1T2 = EllipseTangentsFromPoint({P[O].x, P[O].y}, Body1Radius, Body1Radius,
                                                            {P[C].x, P[C].y});
    d.Set(T1, contactsT1T2.a.x - 1, contactsT1T2.a.y);
    d.Set(T2, contactsT1T2.b.x, contactsT1T2.b.y);
    d.Set(Q1, P[C].x + 1.8 * (P[T1].x - P[C].x), P[C].y + 1.8 * (P[T1].y - P[C].y));
    d.Set(Q2, P[C].x + 1.8 * (P[T2].x - P[C].x), P[C].y + 1.8 * (P[T2].y - P[C].y));
    d.Set(E, P[O].x, P[Q1].y + 7);
    d.Set(Plane0, P[Q2].x - 50, P[Q1].y - CastSemiAxisY() - 10);
    d.Set(Plane1, P[Q1].x + 25, P[Plane0].y);
    d.Set(Plane2, P[Q1].x + 55, P[Q1].y + CastSemiAxisY() + 20);
    d.Set(Plane3, P[Q2].x - 20, P[Plane2].y);
    const double cos45 = std::cos(Pi / 4), sin45 = std::sin(Pi / 4);
    d.Set(A1, P[E].x + CastSemiAxisX() * cos45, P[E].y + CastSemiAxisY() * sin45);
    d.Meet(A0, C, d.Slope(C, A1), T1, 0);
    d.Set(LetterA, P[T2].x + 12, P[T1].y - 18);

    d.Set(S, P[O].x + 480, P[C].y - 50);
    d.Set(O2, P[O].x + 480, P[O].y - 20);
    const double umbraAngle = std::acos((Body1Radius - SourceRadius) /
                                        (P[O2].y - P[S].y));  // Body1Radius, not Body2Radius: kept as drawn
    const double penumbraAngle = std::asin((Body1Radius + SourceRadius) / (P[O2].y - P[S].y));
    d.Set(K1, P[O2].x - Body2Radius * std::sin(umbraAngle) + 0.1, P[O2].y - Body2Radius * std::cos(umbraAngle));
    d.Set(K2, P[O2].x + Body2Radius * std::sin(umbraAngle) - 0.9, P[K1].y);
    d.Set(L1, P[S].x - SourceRadius * std::sin(umbraAngle) - 0.2, P[S].y - SourceRadius * std::cos(umbraAngle));
    d.Set(L2, P[S].x + SourceRadius * std::sin(umbraAngle) - 1, P[L1].y);
    d.Set(M1, P[O2].x + Body2Radius * std::cos(penumbraAngle) - 0.1, P[O2].y - Body2Radius * std::sin(penumbraAngle));
    d.Set(M2, P[O2].x - Body2Radius * std::cos(penumbraAngle) - 0.1, P[M1].y);
    d.Set(N1, P[S].x + SourceRadius * std::cos(penumbraAngle) - 1.1,
          P[S].y + SourceRadius * std::sin(penumbraAngle) + 0.3);
    d.Set(N2, P[S].x - SourceRadius * std::cos(penumbraAngle) - 0.1, P[N1].y);
    const double groundY = P[Q1].y + 10, rayEndY = P[Q1].y + 5;
    const double umbraEnd1X = Meet({P[L1].x, P[L1].y}, d.Slope(L1, K1), {0, groundY}, 0).x;
    const double umbraEnd2X = Meet({P[L2].x, P[L2].y}, d.Slope(L2, K2), {0, groundY}, 0).x;
    d.Set(W1, P[M2].x + 0.85 * (P[M2].x - P[N1].x), P[M2].y + 0.85 * (P[M2].y - P[N1].y));
    d.Set(W2, P[M1].x + 0.85 * (P[M1].x - P[N2].x), P[M1].y + 0.85 * (P[M1].y - P[N2].y));
    d.Set(U1g, umbraEnd1X, groundY);
    d.Set(U1gp, umbraEnd1X, rayEndY);
    d.Set(U2g, umbraEnd2X, groundY);
    d.Set(U2gp, umbraEnd2X - 0.5, rayEndY);
    d.Set(UmbraC, P[S].x + 0.6, groundY);
    d.Set(PenumbraC, P[S].x + 0.8, groundY);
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
    d.Chord(d.Stored(O), Body1Radius, Body1Radius, d.Stored(T2), d.Stored(T1));
    d.FilledEllipse(d.Stored(E), CastSemiAxisX(), CastSemiAxisY());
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
    d.FilledEllipse(d.Stored(PenumbraC), PenumbraSemiAxis(), PenumbraSemiAxis() / 2);
    Select(UmbraBrush);
    d.Polygon({K1, K2, U2g, U1gp});
    d.Circle(O2, Body2Radius);
    Select(ColorBrush(Grey));
    d.Chord(d.Stored(O2), Body2Radius, Body2Radius, d.Stored(K1), d.Stored(K2));
    d.FilledEllipse(d.Stored(UmbraC), UmbraSemiAxis(), UmbraSemiAxis() / 2);
    Select(ColorBrush(White));
    d.Line(U1gp, L1);
    d.Line(U2gp, L2);
    d.Line(W2, N2);
    d.Line(W1, N1);
    d.Line(K1, K2);
    d.Line(M1, M2);
    d.Ellipse(PenumbraC, PenumbraSemiAxis(), PenumbraSemiAxis() / 2);
    d.Ellipse(UmbraC, UmbraSemiAxis(), UmbraSemiAxis() / 2);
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
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

void BuildScene2() {
    const double s = 1.2, cos20 = std::cos(Radians(20)), sin20 = std::sin(Radians(20));
    d.Set(P0, 170, 330);
    d.Set(P1, P[P0].x + 200 * s * cos20, P[P0].y + 200 * s * sin20);
    d.Set(P2, P[P1].x - 100 * s * cos20, P[P1].y + 100 * s * cos20);
    d.Set(P3, P[P2].x - (200 * s + 15) * cos20, P[P2].y - (200 * s + 12) * sin20);
    d.PointAt(X1, P0, P3, 0.3);
    d.PointAt(X2, P1, P2, 0.3);
    d.Set(F1, P[X2].x, P[X2].y - 120 * s);
    d.Set(F2, P[X1].x, P[X1].y - 120 * s);
    d.PointAt(Ap, P3, P0, 0.05);  // H1 ...
    d.PointAt(Bp, P1, P2, 0.55);  // ... and H2, the line the plans lie on
    const Pt h1 = d.Stored(Ap), h2 = d.Stored(Bp);
    d.Set(Ap, 0.85 * h1.x + 0.15 * h2.x, 0.85 * h1.y + 0.15 * h2.y);
    d.Set(Bp, 0.52 * h1.x + 0.48 * h2.x, 0.52 * h1.y + 0.48 * h2.y);
    d.PointAt(Ax, X1, X2, 0.1);
    d.PointAt(Bx, X1, X2, 0.48);
    d.Set(App, P[Ax].x, P[Ax].y - 55 * s);
    d.Set(Bpp, P[Bx].x, P[Bx].y - 97 * s);
    d.Set(A, P[Ap].x, P[Ap].y - 55 * s);
    d.Set(B, P[Bp].x, P[Bp].y - 97 * s);
    const double axisYSlope = d.Slope(P0, P3), axisXSlope = d.Slope(P0, P1), signSide = 30 * s;
    const Crossings pointsToG1 = PointsAlong({P[F2].x, P[F2].y}, axisYSlope, signSide);
    d.Set(G1, pointsToG1.a);
    d.Set(G2, P[G1].x, P[G1].y + signSide);
    const Crossings pointsToG3 = PointsAlong({P[G1].x, P[G1].y}, axisXSlope, signSide);
    d.Set(G3, pointsToG3.b);
    d.Set(G4, P[G3].x, P[G3].y + signSide);
    const Crossings pointsToG5 = PointsAlong({P[G4].x, P[G4].y}, axisYSlope, signSide);
    d.Set(G5, pointsToG5.b);
    d.Set(G6, P[G5].x, P[G5].y - signSide);
    const double raySlope = d.Slope(G1, G5), secondaryRaySlope = d.Slope(G2, G5);
    d.Meet(Astar, Ap, secondaryRaySlope, A, raySlope);
    d.Meet(BstarH, Bp, secondaryRaySlope, B, raySlope);
    d.Meet(BxStar, Bp, d.Slope(Bp, BstarH), X1, axisXSlope);
    d.Set(Bstar, P[BxStar].x, P[B].y + (P[BxStar].x - P[B].x) * d.Slope(B, BstarH));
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
    d.Path(ThinPen(DarkBlue), {F2, G1, G2, G4, G5, G6});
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
    d.Line(ThinPen(Red), Bpp, Bstar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bstar});
    d.Labels(18, Times, Italic, {{Bstar, -1, -22, "B*"}});
}

void ShadowOnP1() {
    d.Line(ThinPen(DarkBlue), Astar, BstarH);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Astar, BstarH, Break});
    d.Labels(16, Times, Regular, {{Break, -3, -20, "1"}});
}

void ShadowBrokenOnAxis() {
    d.Path(ShadowLinePen, {Astar, Break, Bstar});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Astar, BxStar, Bstar, Break});
}

void ShadowOnP2() {
    d.Line(ThinPen(DarkBlue), BxStar, Bstar);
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
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

void BuildScene3() {
    d.Set(X0, 470, 430);
    d.Set(AxisEnd, 770, 430);
    d.Set(A1h, P[X0].x + 50, P[X0].y + 100);
    d.Set(A1f, P[X0].x + 50, P[X0].y - 60);
    d.Set(B1h, P[A1h].x + 120, P[X0].y + 50);
    d.Set(B1f, P[A1h].x + 120, P[X0].y - 100);
    d.Set(SignTip, P[X0].x + 30, P[X0].y);
    d.Set(SignLow, P[X0].x, P[X0].y + 30);
    d.Set(SignHigh, P[X0].x, P[X0].y - 30);
    double x = Meet(d.Stored(A1f), 1, d.Stored(X0), 0).x;
    d.Set(As2, x, P[X0].y);
    d.Set(As1, x, P[A1h].y - (x - P[A1h].x));
    x = Meet(d.Stored(B1h), -1, d.Stored(X0), 0).x;
    d.Set(Bs1, x, P[X0].y);
    d.Set(Bs2, x, P[B1f].y + (x - P[B1h].x));
    x = Meet(d.Stored(B1f), 1, d.Stored(X0), 0).x;
    d.Set(Bi2, x, P[X0].y);
    d.Set(Bi1, x, P[B1h].y - (x - P[B1h].x));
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
    d.Line({A1h, 0, 0}, {A1h, 0, -20});
    d.Line({A1f, 0, 0}, {A1f, 0, 20});
    d.Line({B1h, 0, 0}, {B1h, 0, -15});
    d.Line({B1f, 0, 0}, {B1f, 0, 20});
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
    d.IndexedNames(18, 14, {{d.Stored(As1), -3, 3, "A*", "1", 7, 13}, {d.Stored(As2), -4, -23, "A*", "2", 7, -13}});
}

void TwoViewRayOfB() {
    Select(ThinPen(Red));
    d.Line(B1f, Bs2);
    d.Line(B1h, Bs1);
    d.Line(ThinPen(DarkGreen), Bs1, Bs2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bs2, Bs1});
    d.IndexedNames(18, 14, {{d.Stored(Bs2), -3, -23, "B*", "2", 8, -13}, {d.Stored(Bs1), -4, 5, "B*", "1", 6, 15}});
}

void ImaginaryShadowOfB() {
    Select(ThinPen(Red));
    d.Line(Bi2, Bs2);
    d.Line(Bi1, Bs1);
    d.Line(ThinPen(DarkGreen), Bi1, Bi2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bi1, Bi2});
    d.IndexedNames(18, 14,
                   {{d.Stored(Bi1), -3, -24, "(B*)", "1", 12, -14}, {d.Stored(Bi2), -4, 5, "(B*)", "2", 11, 15}});
}

void TwoViewShadowOnP1() {
    d.Line(ThinPen(DarkBlue), As1, Bi1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Bi1, As1, R3});
    d.Labels(16, Times, Regular, {{R3, -5, -20, "1"}});
}

void TwoViewShadowBroken() {
    d.Path(ShadowLinePen, {As1, R3, Bs2});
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
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

void BuildScene4() {
    d.Set(Y0, 40, 350);
    d.Set(YEnd, 780, 350);
    d.Set(Tip4, P[Y0].x + 50, P[Y0].y);
    d.Set(High4, P[Y0].x + 10, P[Y0].y - 40);
    d.Set(Low4, P[Y0].x + 10, P[Y0].y + 40);
    d.Set(Af, P[Y0].x + 100, P[Y0].y - 150);
    d.Set(Bf, P[Y0].x + 100, P[Y0].y);
    d.Set(ABh, P[Y0].x + 100, P[Y0].y + 90);
    double x = P[ABh].x + 90;
    d.Set(As1v, x, P[Y0].y);
    d.Set(As2v, x, P[Af].y + (x - P[Af].x));
    x = Meet(d.Stored(Af), 1, d.Stored(Y0), 0).x;
    d.Set(Ai2, x, P[Y0].y);
    d.Set(Ai1, x, P[ABh].y - (x - P[ABh].x));
    d.Set(Ch, P[As1v].x + 140, P[Y0].y + 180);
    d.Set(Dh, P[Ch].x, P[Y0].y);
    d.Set(CDf, P[Ch].x, P[Y0].y - 110);
    x = P[Ch].x + 110;
    d.Set(Cs2, x, P[Y0].y);
    d.Set(Cs1, x, P[Ch].y - (x - P[Ch].x));
    d.Set(Ef, P[Cs1].x + 50, P[Y0].y - 110);
    d.Set(Ff, P[Ef].x + 120, P[Ef].y);
    d.Set(Eh, P[Ef].x, P[Y0].y + 150);
    d.Set(Fh, P[Ff].x, P[Eh].y - 60);
    x = Meet(d.Stored(Ef), 1, d.Stored(Y0), 0).x;
    d.Set(Es2, x, P[Y0].y);
    d.Set(Es1, x, P[Eh].y - (x - P[Ef].x));
    x = Meet(d.Stored(Fh), -1, d.Stored(Y0), 0).x;
    d.Set(Fs1, x, P[Y0].y);
    d.Set(Fs2, x, P[Ff].y + (x - P[Ff].x));
    d.Meet(R4, Es1, d.Slope(Eh, Fh), Y0, 0);
}

// A dot of a point whose two projections coincide (ColorBrush(DarkBlue)), then the
// white brush again for the dots after it.
void CoincidentDot(int i) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dot(i);
    Select(ColorBrush(White));
}

// The marks of A*'s two ends, each a design unit off its point (its offset
// taken as a label's): the one on the axis right and down, the other right,
// in the pen and brush in force.
void ShadowEndMarks() {
    d.Dot(LabelPlace(As1v, 1, 1), 3);
    d.Dot(LabelPlace(As2v, 1, 0), 3);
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
    CoincidentDot(ABh);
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
    CoincidentDot(ABh);
    ShadowEndMarks();
    d.Dots({Ai2, Ai1, Af});
    d.Labels(18, Times, Italic,
             {{As2v, -3, -25, "A*"},
              {As1v, -5, 5, "A*"},
              {Ai1, -3, -25, "(A*)"},
              {Ai2, -5, 5, "(A*)"},
              {ABh, 25, 5, "= B*"},
              {Bf, 29, -22, "= B*"}});
    d.Labels(14, Times, Regular,
             {{As2v, 8, -15, "2"},
              {As1v, 5, 15, "1"},
              {Ai1, 11, -15, "1"},
              {Ai2, 10, 15, "2"},
              {ABh, 50, 15, "1"},
              {Bf, 54, -12, "2"}});
}

void ShadowOfAB() {
    Select(ShadowLinePen);
    d.Path({ABh, As1v, As2v});
    CoincidentDot(ABh);
    ShadowEndMarks();
}

void SegmentCD() {
    d.Line(ThickPen(DarkBlue), Ch, Dh);
    d.Line(ThinPen(DarkGreen), CDf, Dh);
    CoincidentDot(CDf);
    d.Dots({Ch, Dh});
    d.Labels(18, Times, Italic, {{Ch, -24, -10, "C'"}, {Dh, 7, -22, "D'"}, {CDf, -25, -22, "C'' = D''"}});
    Text16_1Page8();
}

void RayOfC() {
    Select(ThinPen(Red));
    d.Line(CDf, Cs2);
    d.Line(Ch, Cs1);
    d.Line(ThinPen(DarkGreen), Cs2, Cs1);
    CoincidentDot(CDf);
    d.Dots({Cs2, Cs1, Ch});
    // D*'s names stand on the upright through C', level with C'' and with
    // the axis.
    const Pt cf = {P[Ch].x, P[CDf].y}, ca = {P[Ch].x, P[Y0].y};
    d.Labels(
        18, Times, Italic,
        {{cf, 37, -22, "= D*"}, {ca, 27, -22, "= D*"}, {d.Stored(Cs1), 4, 3, "C*"}, {d.Stored(Cs2), 3, -22, "C*"}});
    d.Labels(14, Times, Regular,
             {{cf, 63, -12, "2"}, {ca, 54, -12, "1"}, {d.Stored(Cs1), 15, 13, "1"}, {d.Stored(Cs2), 13, -12, "2"}});
}

void ShadowOfCD() {
    Select(ShadowLinePen);
    d.Path({CDf, Cs2, Cs1});
    CoincidentDot(CDf);
    d.Dots({Cs2, Cs1});
}

// The horizontal projection of the ray plane of CD between the segment and
// its shadow, hatched by 20 red lines of slope -1 clipped to it.
void HatchedShadowOfCD() {
    Select(ThinPen(Red));
    BeginClipPath();
    d.Path({Ch, Dh, Cs2, Cs1, Ch});
    ClipToPath();
    for (int i = 0; i < 20; ++i) d.Line({Ch, 0, -10.0 * i}, {Cs1, 0, -10.0 * i});
    RemoveClip();
}

void SegmentEF() {
    Select(ThickPen(DarkBlue));
    d.Line(Ef, Ff);
    d.Line(Eh, Fh);
    Select(ThinPen(DarkGreen));
    d.Line({Ef, 0, 0}, {Ef, 0, 20});
    d.Line({Eh, 0, 0}, {Eh, 0, -20});
    d.Line({Ff, 0, 0}, {Ff, 0, 20});
    d.Line({Fh, 0, 0}, {Fh, 0, -15});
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
    d.IndexedNames(18, 13, {{d.Stored(Es2), -3, -23, "E*", "2", 8, -13}, {d.Stored(Es1), -2, 5, "E*", "1", 8, 15}});
}

void RayOfF() {
    Select(ThinPen(Red));
    d.Line(Fh, Fs1);
    d.Line(Ff, Fs2);
    d.Line(ThinPen(DarkGreen), Fs1, Fs2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Fs2, Fs1, Ff, Fh});
    d.IndexedNames(18, 13, {{d.Stored(Fs1), -3, 5, "F*", "1", 8, 15}, {d.Stored(Fs2), -2, -23, "F*", "2", 8, -13}});
}

void ShadowOfEF() {
    d.Path(ShadowLinePen, {Es1, R4, Fs2});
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

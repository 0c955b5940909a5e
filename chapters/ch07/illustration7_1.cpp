// Illustration 7.1: curves and their projections.  A space curve in a
// spatial picture of the two projection planes, with a point running along
// it (animated); a curve on the two-view drawing, its point and sense of
// travel, and the chord test for a plane curve; a plane curve with the
// tangent as the limit of a secant (animated), the circle through three
// points and the circle of curvature.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {


// ---------------------------------------------------------- scene 1
// P_j of m' in Curve[j] (401 points of an ellipse, whole device pixels); the
// space curve's points over its first 80 written into Curve[150 + p].
std::vector<POINT> Curve;
Pt O, Cm1, Cm2, Bp, Ap, Bpp, App;
double Lx, Lz, Ky, Bx, Ax, A2, B2;

Pt PolyPoint(int j) { return {static_cast<double>(Curve[j].x), static_cast<double>(Curve[j].y)}; }
// The upper point of the frontal ellipse above x.
Pt Frontal(double x) { return {x, Cm2.y - (B2 / A2) * ClampedRoot(A2 * A2 - (x - Cm2.x) * (x - Cm2.x))}; }
double FootX(Pt p) { return Meet(p, Ky, O, 0).x; }

void SpatialAxes() {
    Select(ThinPen(Black));
    DrawLine(O.x, O.y, O.x - Lx, O.y);
    DrawLine(O.x, O.y, O.x, O.y - Lz);
    DrawLine(O.x, O.y, O.x + 0.45 * Lx, O.y + 0.45 * Lz);
}
void Projections() {
    Select(ThickPen(DarkBlue));
    DrawPointPath(Curve.data(), 81);
    DrawEllipseArcBetweenSlopes(Cm2.x, Cm2.y, A2, B2, Slope(Cm2, Bpp), Slope(Cm2, App), FirstToFirst);
}
void ProjectionLinks() {
    Select(ThinPen(DarkGreen));
    DrawLine(Bp.x, Bp.y, Bx, O.y);
    DrawLine(Ap.x, Ap.y, Ax, O.y);
    DrawLine(App.x, App.y, Ax, O.y);
    DrawLine(Bpp.x, Bpp.y, Bx, O.y);
}
void FourMarkers() {
    for (Pt p : {Bpp, App, Bp, Ap}) Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}
void LabelB2() { Labels(19, Times, Italic, {{Bx, Bpp.y, 2, -22, "B''"}}); }

// ---------------------------------------------------------- scene 2
Pt F, H, F4, H4, H5, PtA2, PtA1, Pt1, Pt2, Pt1h, Pt2h;
double EA, EB2, EB1;
Pt Chord2[5], Chord1[5], P2, P1;

Pt OnEllipse(Pt centre, double a, double b, double t) {
    return {centre.x + a * std::cos(Radians(t)), centre.y + b * std::sin(Radians(t))};
}
// The point of the horizontal ellipse about centre above or below x.
Pt Below(Pt centre, double x, bool lower) {
    const double h = EB1 * ClampedRoot(1 - ((x - centre.x) / EA) * ((x - centre.x) / EA));
    return {x, lower ? centre.y + h : centre.y - h};
}

void TwoViews() {
    Select(ThinPen(Black));
    DrawLine(0, 300 * ScaleY, 350 * ScaleX, 300 * ScaleY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({F.x, F.y}, EA, EB2);
    EllipseOutline({H.x, H.y}, EA, EB1);
}
void CurveProjectionLabels() {
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{155 * ScaleX, 473 * ScaleY, 0, 0, "m'"}, {155 * ScaleX, 148 * ScaleY, 0, 0, "m''"}});
}
void PointADots() {
    Dots(ThinPen(Red), ColorBrush(Red), {PtA2});
    Dots(ThinPen(Red), ColorBrush(Red), {PtA1});
}
void PointALabels() {
    Labels(19, Times, Italic, {{PtA2.x, PtA2.y, -5, -22, "A''"}});
    Labels(19, Times, Italic, {{PtA1.x, PtA1.y, -5, 3, "A'"}});
}
void FrontalArrow() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawEllipseArcBetweenSlopes(F4.x, F4.y, EA, EB2, Slope(F4, Pt1), Slope(F4, Pt2), FirstToFirst);
    DrawArrowHead(Pt2.x, Pt2.y, -1.1, 12 * ScaleX, 1, 2);
}
void EraseDrawingSide() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(350 * ScaleX), ScreenHeight);
}

// ---------------------------------------------------------- scene 3
Pt C, M, M1, M2, S1, S2, T1, T2, N1, N2, Oc, Lead;
double Ea, Eb, Kn;
int Box[8];

Pt OnCurve(double t) { return OnEllipse(C, Ea, Eb, t); }
void CurveArc() {
    DrawArc(CurveBox::Pixels(Box[0], Box[1], Box[2], Box[3]), PixelPt(Box[4], Box[5]), PixelPt(Box[6], Box[7]));
}

// The circle through M, M1 and M2 of parameters t1 and t2.
void ThreePointCircle(double t1, double t2, double side, bool secondTowardsLarger, double tick) {
    M1 = OnCurve(t1);
    M2 = OnCurve(t2);
    N1 = Midpoint(M, M1);
    N2 = Midpoint(M, M2);
    const double k1 = Slope(M, M1), k2 = Slope(M, M2);
    Oc = Meet(N1, Quotient(-1, k1), N2, Quotient(-1, k2));
    const double r = std::hypot(M.x - Oc.x, M.y - Oc.y);
    Lead = OnCurve(200);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Select(ThickPen(Red));
    EllipseOutline({Oc.x, Oc.y}, r);
    Select(ThinPen(Red));
    Path({M1, M, M2});
    Path({N1, Oc, N2});
    Dots(ThinPen(Red), ColorBrush(White), {Oc});
    for (Pt p : {M, M1, M2}) Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
    // The right-angle marks, opening towards O.
    const double s = side * ScaleY;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt r1 = PointAlong(N1, k1, s, SmallerX), r2 = PointAlong(N1, Quotient(-1, k1), s, LargerX);
    const Pt r3 = PointAlong(r2, k1, s, SmallerX);
    Path({r1, r3, r2});
    const Pt d1 = Midpoint(N1, r3);
    DrawCircle(d1.x, d1.y, 2 * ScaleY);
    const Pt q1 = PointAlong(N2, k2, s, LargerX), q2 = PointAlong(N2, Quotient(-1, k2), s, secondTowardsLarger);
    const Pt q3 = PointAlong(q2, k2, s, LargerX);
    Path({q1, q3, q2});
    const Pt d2 = Midpoint(q1, q2);
    DrawCircle(d2.x, d2.y, 2 * ScaleY);
    // Ticks of equal halves.
    for (Pt p : {Midpoint(N1, M1), Midpoint(N1, M)}) {
        DrawLine(p.x - 7 * ScaleX, p.y, p.x + 7 * ScaleX, p.y);
        DrawLine(p.x - 10 * ScaleX, p.y + 5 * ScaleY, p.x + 4 * ScaleX, p.y + 5 * ScaleY);
    }
    const double tx1 = tick == 0 ? 5 : 4, ty1 = tick == 0 ? -5 : -3, tx2 = tick == 0 ? -5 : -4, ty2 = tick == 0 ? 6 : 5;
    for (Pt p : {Midpoint(N2, M), Midpoint(N2, M2)})
        DrawLine(p.x + tx1 * ScaleX, p.y + ty1 * ScaleY, p.x + tx2 * ScaleX, p.y + ty2 * ScaleY);
    Path({Lead, {Lead.x - 40 * ScaleX, Lead.y - 40 * ScaleY}, {Lead.x - 60 * ScaleX, Lead.y - 40 * ScaleY}});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{M.x, M.y, -12, -22, "M"}, {M1.x, M1.y, 8, -8, "M"}, {M2.x, M2.y, -3, -22, "M"}, {Oc.x, Oc.y, -3, 3, "O"}});
    Labels(15, Times, Regular, {{M1.x, M1.y, 23, 1, "1"}, {M2.x, M2.y, 13, -13, "2"}});
    Labels(21, Times, Italic, {{Lead.x, Lead.y, -55, -60, "m"}});
    Text7_1Page9();
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    7.1  Кривые  и  свойства  их проекций");
    O = {250 * ScaleX, 250 * ScaleY};
    Lx = 220 * ScaleX;
    Lz = 220 * ScaleY;
    Cm1 = {O.x - 0.4 * Lx, O.y - 0.15 * Lz};
    Curve = EllipsePoints(Cm1.x, Cm1.y, 160 * ScaleX, 110 * ScaleY, 1, 200);
    Bp = PolyPoint(0);
    Ap = PolyPoint(80);
    Ky = Lz / Lx;
    Bx = FootX(Bp);
    Ax = FootX(Ap);
    Cm2 = {0.35 * Bx + 0.65 * Ax, O.y - 0.1 * Lz};
    A2 = 110 * ScaleX;
    B2 = 160 * ScaleY;
    Bpp = Frontal(Bx);
    App = Frontal(Ax);
    SpatialAxes();
    Projections();
    ProjectionLinks();
    FourMarkers();
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    Label(Ap.x, Ap.y, -12, 4, "A'");
    Label(Ax, App.y, -10, -22, "A''");
    Label(Bp.x, Bp.y, 0, 4, "B'");
    Label(Bx, Bpp.y, 2, -22, "B''");
    ReleaseFont();
    LabelFont(21, Times, Italic);
    Label(Cm2.x, Bpp.y + (ScaleY > 1.65 ? Trunc(-20 * ScaleY) : 0), 0, -105, "m''");
    Label(Cm2.x, O.y, 110, 105, "m'");
    ReleaseFont();
    Text7_1Page1();
    Text7_1Page2();
}

void Step1() {
    SelectTextColour(BlackText);
    for (int p = 79; p >= 1; --p) {
        const Pt pp = PolyPoint(p);
        const Pt mpp = Frontal(FootX(pp));
        const Pt mp = {pp.x, pp.y - (O.y - mpp.y)};
        Curve[150 + p] = {Trunc(pp.x), Trunc(mp.y)};
        Select(ThinPen(Red));
        Path({pp, mp, mpp});
        Sleep(10);
        Select(ThinPen(White));
        Path({pp, mp, mpp});
        SpatialAxes();
        Projections();
        FourMarkers();
        LabelB2();
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(Curve.data() + 151, 79);
    ProjectionLinks();
    const Pt m1 = {static_cast<double>(Curve[151].x), static_cast<double>(Curve[151].y)};
    const Pt aStar = {Ap.x, static_cast<double>(Curve[228].y)};
    Select(ThinPen(Red));
    Path({PolyPoint(1), m1, Bpp});
    Path({Ap, aStar, App});
    for (Pt p : {Bpp, App, Bp, Ap, m1, aStar}) Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
    Labels(19, Times, Italic, {{Ap.x, aStar.y, -17, -6, "A"}});
    Labels(19, Times, Italic, {{m1.x, m1.y, 6, -10, "B"}});
    Labels(21, Times, Italic, {{Cm2.x, O.y, 65, -80, "m"}});
    Text7_1Page3();
}

void Step2() {
    F = {150 * ScaleX, 220 * ScaleY};
    H = {150 * ScaleX, 400 * ScaleY};
    EA = 100 * ScaleX;
    EB2 = 50 * ScaleY;
    EB1 = 70 * ScaleY;
    ClearScreen();
    TwoViews();
    CurveProjectionLabels();
    Text7_1Page4();
}

void Step3() {
    PtA2 = OnEllipse(F, EA, EB2, -125);
    PtA1 = Below(H, PtA2.x, false);
    Select(ThinPen(DarkGreen));
    Line(PtA1, PtA2);
    PointADots();
    PointALabels();
}

void Step4() {
    F4 = {140 * ScaleX, 210 * ScaleY};
    H4 = {140 * ScaleX, 390 * ScaleY};
    Pt1 = OnEllipse(F4, EA, EB2, -135);
    Pt2 = OnEllipse(F4, EA, EB2, -160);
    Pt1h = Below(H4, Pt1.x, false);
    Pt2h = Below(H4, Pt2.x, false);
    FrontalArrow();
    DrawEllipseArcBetweenSlopes(H4.x, H4.y, EA, EB1, Slope(H4, Pt1h), Slope(H4, Pt2h), FirstToFirst);
    DrawArrowHead(Pt2h.x, Pt2h.y - ScaleY, -1.35, 12 * ScaleX, 1, 2);
}

void Step5() {
    PtA1 = Below(H, PtA2.x, true);
    H5 = {140 * ScaleX, 410 * ScaleY};
    Pt1h = Below(H5, Pt1.x, true);
    Pt2h = Below(H5, Pt2.x, true);
    EraseDrawingSide();
    TwoViews();
    Select(ThinPen(DarkGreen));
    Line(PtA1, PtA2);
    PointADots();
    FrontalArrow();
    DrawEllipseArcBetweenSlopes(H5.x, H5.y, EA, EB1, Slope(H5, Pt2h), Slope(H5, Pt1h), SecondToSecond);
    DrawArrowHead(Pt2h.x, Pt2h.y, 1.45, 12 * ScaleX, 1, 2);
    CurveProjectionLabels();
    PointALabels();
}

void Step6() {
    EraseDrawingSide();
    TwoViews();
    PointADots();
    CurveProjectionLabels();
    PointALabels();
    Text7_1Page5();
}

void Step7() {
    const double params[5] = {0, 50, 200, -40, 120};
    const bool lower[5] = {false, false, true, true, false};
    for (int i = 1; i <= 4; ++i) {
        Chord2[i] = OnEllipse(F, EA, EB2, params[i]);
        Chord1[i] = Below(H, Chord2[i].x, lower[i]);
    }
    P2 = Meet(Chord2[1], Slope(Chord2[1], Chord2[2]), Chord2[3], Slope(Chord2[3], Chord2[4]));
    P1 = Meet(Chord1[1], Slope(Chord1[1], Chord1[2]), Chord1[3], Slope(Chord1[3], Chord1[4]));
    Select(ThinPen(DarkGreen));
    for (int i = 1; i <= 4; ++i) {
        DrawLine(Chord2[i].x, Chord2[i].y, Chord2[i].x, Chord2[i].y + 20 * ScaleY);
        DrawLine(Chord1[i].x, Chord1[i].y, Chord1[i].x, Chord1[i].y - (i == 2 ? 25 : 20) * ScaleY);
    }
    Select(ThickPen(Teal));
    Line(Chord2[1], Chord2[2]);
    Line(Chord1[1], Chord1[2]);
    Line(Chord2[3], Chord2[4]);
    Line(Chord1[3], Chord1[4]);
    for (int i = 1; i <= 4; ++i) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {Chord2[i]});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {Chord1[i]});
    }
    SelectTextColour(BlackText);
    Labels(16, Times, Regular,
           {{Chord2[1].x, Chord2[1].y, -6, -21, "1''"},
            {Chord1[1].x, Chord1[1].y, -5, 5, "1'"},
            {Chord2[2].x, Chord2[2].y, -16, -12, "2''"},
            {Chord1[2].x, Chord1[2].y, -14, 1, "2'"},
            {Chord2[3].x, Chord2[3].y, -2, -20, "3''"},
            {Chord1[3].x, Chord1[3].y, 4, -3, "3'"},
            {Chord2[4].x, Chord2[4].y, -5, -20, "4''"},
            {Chord1[4].x, Chord1[4].y, -6, 4, "4'"}});
}

void Step8() {
    Select(ThinPen(DarkGreen));
    Line(P2, P1);
    Dots(ThinPen(Red), ColorBrush(Red), {P2});
    Dots(ThinPen(Red), ColorBrush(Red), {P1});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{P2.x, P2.y, -6, -21, "P''"}});
    Labels(19, Times, Italic, {{P1.x, P1.y, -8, 5, "P'"}});
    Text7_1Page6();
}

void Step9() {
    // The box (70, 60)-(250, 200) of the card, 2.8 times and moved.
    const double design[8] = {70, 60, 250, 200, 205, 69, 82, 165};
    for (int i = 0; i < 8; ++i)
        Box[i] = Trunc(i % 2 == 0 ? (2.8 * design[i] - 40) * ScaleX : (2.8 * design[i] + 50) * ScaleY);
    C = {(Box[0] + Box[2]) / 2.0, (Box[1] + Box[3]) / 2.0};
    Ea = (Box[2] - Box[0]) / 2.0;
    Eb = (Box[3] - Box[1]) / 2.0;
    M = OnCurve(250);
    M1 = OnCurve(170);
    S1 = {M1.x + 0.3 * (M1.x - M.x), M1.y + 0.3 * (M1.y - M.y)};
    S2 = {M.x + 0.3 * (M.x - M1.x), M.y + 0.3 * (M.y - M1.y)};
    // The normal at M bisects the focal radii, each taken on from M away
    // from its focus.  The foci lie on the longer axis: on a tall client
    // the ellipse stands upright, and they meet in the centre of a circle.
    const double focalDistance = ClampedRoot(std::fabs(Ea * Ea - Eb * Eb));
    const bool wide = Ea >= Eb;
    const Pt f1 = wide ? Pt{C.x - focalDistance, C.y} : Pt{C.x, C.y - focalDistance},
             f2 = wide ? Pt{C.x + focalDistance, C.y} : Pt{C.x, C.y + focalDistance};
    const Pt u1 = PointAlong(M, Slope(f1, M), 50 * ScaleX, f1.x < M.x);
    const Pt u2 = PointAlong(M, Slope(f2, M), 50 * ScaleX, f2.x < M.x);
    Kn = Slope(M, Midpoint(u1, u2));
    T1 = PointAlong(M, Quotient(-1, Kn), 250 * ScaleX, SmallerX);
    T2 = PointAlong(M, Quotient(-1, Kn), 250 * ScaleX, LargerX);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Line(S1, S2);
    Line(T1, T2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M1});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{M.x, M.y, 3, 3, "M"}});
    Labels(19, Times, Italic, {{M1.x, M1.y, 8, -8, "M"}});
    Labels(15, Times, Regular, {{M1.x, M1.y, 23, 1, "1"}});
    Labels(21, Times, Italic, {{M.x, M.y, 150, -3, "m"}});
    Labels(21, Times, Italic, {{T2.x, T2.y, -15, 6, "q"}});
    Text7_1Page7();
}

void Step10() {
    const double k1 = Slope(S1, T1), k2 = Slope(S2, T2);
    for (int i = 1; i <= 19; ++i) {
        const Pt p = OnCurve(170 + i * 4.0);
        const double k = Slope(M, p);
        const Pt q1 = Meet(M, k, S1, k1), q2 = Meet(M, k, S2, k2);
        Select(ThinPen(DarkBlue));
        Line(q1, q2);
        Dot(p, FloatScaled{3});
        Sleep(100);
        Select(ThinPen(White));
        Line(q1, q2);
        Dot(p, FloatScaled{3});
        Select(ThickPen(DarkBlue));
        CurveArc();
        Line(T1, T2);
        Select(ThinPen(DarkBlue));
        Dot(M, FloatScaled{3});
        Dot(M1, FloatScaled{3});
    }
    Text7_1Page8();
}

void Step11() { ThreePointCircle(170, 295, 13, false, 0); }

void Step12() { ThreePointCircle(190, 285, 11, true, 1); }

void Step13() {
    const double t = Radians(250), st = std::sin(t), ct = std::cos(t);
    // A client a pixel wide truncates both edges of the box to 0: the
    // ellipse is a point, and so is its circle of curvature.
    const double ab = Ea * Eb;
    const double rc = ab != 0 ? std::pow(Ea * Ea * st * st + Eb * Eb * ct * ct, 1.5) / ab : 0;
    const Pt k = PointAlong(M, Kn, rc, LargerX);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    CurveArc();
    Select(ThickPen(Red));
    EllipseOutline({k.x, k.y}, rc);
    Line(M, k);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    Dots(ThinPen(Red), ColorBrush(White), {k});
    Select(ThinPen(Black));
    Path({Lead, {Lead.x - 40 * ScaleX, Lead.y - 40 * ScaleY}, {Lead.x - 60 * ScaleX, Lead.y - 40 * ScaleY}});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{M.x, M.y, -12, -22, "M"},
            {k.x, k.y, -3, 3, "O"},
            {k.x, k.y, -35, -160, "R"},
            {k.x, k.y, -10, -160, "="},
            {k.x, k.y, 10, -150, "k"}});
    Labels(19, Times, Regular, {{k.x, k.y, 10, -170, "1"}});
    Labels(21, Times, Italic, {{Lead.x, Lead.y, -55, -60, "m"}});
    Labels(14, Times, Italic, {{k.x, k.y, -24, -150, "M"}, {k.x, k.y, 20, -140, "M"}});
    Select(ThinPen(Black));
    DrawLine(k.x + 9 * ScaleX, k.y - 152 * ScaleY, k.x + 21 * ScaleX, k.y - 152 * ScaleY);
    Text7_1Page9();
    Text7_1Page10();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
};

}  // namespace

void Illustration7_1() { RunStep(Steps); }

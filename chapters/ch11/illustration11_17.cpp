// Illustration 11.17: the development of a transition piece from a large
// horizontal circular opening to a smaller vertical one.  The form is made
// of three fragments: two equal pieces of a bent pipe (elliptical cylinders
// cut by two planes in circles) and an elliptical cone between the base
// circle and the first joint.  Fragment I is developed by rolling out from
// its profile circle and copied for fragment II; fragment III by
// triangulation, the true lengths of its generators found by rotation about
// the cone's height; the last press shows the three developments together.
// Everything is kept in device pixels.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {


Pt Add(const Pt& p, const Pt& q) { return {p.x + q.x, p.y + q.y}; }
Pt Difference(const Pt& p, const Pt& q) { return {p.x - q.x, p.y - q.y}; }
Pt Scale(const Pt& p, double t) { return {p.x * t, p.y * t}; }
// (1 + t) p - t q: p moved away from q by t times their distance.
Pt ExtendedBeyond(const Pt& p, const Pt& q, double t) { return {(1 + t) * p.x - t * q.x, (1 + t) * p.y - t * q.y}; }
// The slope from p to q, 1e9 for an upright line.
double SlopeOrUpright(const Pt& p, const Pt& q) {
    const double dx = q.x - p.x;
    return std::fabs(dx) < 1e-9 ? 1e9 : (q.y - p.y) / dx;
}
Pt Trunced(const Pt& p) { return {static_cast<double>(Trunc(p.x)), static_cast<double>(Trunc(p.y))}; }
void EraseDrawingArea() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(Sx(410)), ScreenHeight);
}

// ------------------------------------------------------------ the form
double K, OY, Rb, R, Ro, Ri, KJ, Yp, A1e, A2e, KT;
Pt B, B1, B2, C, E, E1, E2, M1, N1, M2, N2, J1, J2, Apex, Ax1, Ax2, F, Kp, T1, T2, T3, T4, Qu;

// ------------------------------------------------ fragment I (rolling)
double Fe, RS, Kj, Kg, Sdiv, Xm, Shift;
Pt M1s, N1s, E1s, E2s, S1, S2, Z, Zd[13], G[13], Hg[13], D, V[13], Wg[13];
int Nr;

// ------------------------------------------ fragment III (triangulation)
double Rp, KX, Cdiv;
Pt Xc, Pb[13], Um[7], Dm[7], Uplan[7];
double Zm[7], Rho[7], Kr[7], Xr[7], Lm[7], Lu[7];
Pt Sa, Sb, Sc;
int Mg;

// The developments' outlines, whole device pixels.  Fragment I rolled out:
// the curves V0..V12 and W0..W12; its development polygon (V0..V12 turned
// by 15 degrees, their mirror images about the centre line x Xm from V12
// back to V0, the first again) and the same moved by Shift for fragment II.  Fragment III: the half development
// U0..U6, D12..D0, U0, its mirror image in SaSb and both turned upright
// about Sb.
using RolledCurve = std::array<POINT, 13>;
using FragmentDevelopment = std::array<POINT, 27>;
using HalfDevelopment = std::array<POINT, 21>;
RolledCurve RolledV, RolledW;
FragmentDevelopment FragmentOne, FragmentTwo;
HalfDevelopment FragmentThreeHalf, FragmentThreeMirror, FragmentThreeUpright, FragmentThreeUprightMirror;
// In a half polygon U0..U6, D12..D0, U0: the index of D_i.
int DIndex(int i) { return 19 - i; }

void ComputeForm() {
    K = 1.7;
    OY = Sy(335);
    B = {Sx(130), OY};
    Rb = 50 * K * ScaleX;
    B1 = {B.x - Rb, OY};
    B2 = {B.x + Rb, OY};
    C = {B.x + 90 * K * ScaleX, OY - 60 * K * ScaleY};
    R = 25 * K * ScaleY;
    Ro = 75 * K * ScaleY;
    Ri = 25 * K * ScaleY;
    E = {C.x, C.y - 50 * K * ScaleY};
    E1 = {C.x, E.y - R};
    E2 = {C.x, E.y + R};
    auto along = [](double radius, double degrees) {
        return Pt{C.x + radius * std::cos(Radians(degrees)), C.y + radius * std::sin(Radians(degrees))};
    };
    M1 = along(Ro, -120);
    N1 = along(Ri, -120);
    M2 = along(Ro, -150);
    N2 = along(Ri, -150);
    J1 = Midpoint(N1, M1);
    J2 = Midpoint(M2, N2);
    KJ = SlopeOrUpright(N2, M2);
    Apex = Meet(B1, SlopeOrUpright(B1, M2), B2, SlopeOrUpright(B2, N2));
    Ax1 = ExtendedBeyond(B, Apex, 0.05);
    Ax2 = Midpoint(B, Apex);
    F = ExtendedBeyond(E, J1, 0.2);
}

void SolvePlan() {
    Yp = OY + Rb + Sy(45);
    Kp = {Apex.x, Yp};
    A2e = (N2.x - M2.x) / 2;
    A1e = (N1.x - M1.x) / 2;
    T1 = T2 = B2;
    const Crossings baseTangents = EllipseTangentsFromPoint(B.x, Yp, Rb, Rb, Kp.x, Kp.y);
    if (baseTangents.count > 0) {
        T1 = {baseTangents.a.x, std::fmin(baseTangents.a.y, baseTangents.b.y)};
        T2 = {baseTangents.a.x, std::fmax(baseTangents.a.y, baseTangents.b.y)};
    }
    T3 = T4 = {J2.x, Yp};
    const Crossings joint1 = EllipseTangentsFromPoint(J2.x, Yp, A2e, R, T1.x, T1.y);
    if (joint1.count > 0) T3 = joint1.a;
    const Crossings joint2 = EllipseTangentsFromPoint(J2.x, Yp, A2e, R, T2.x, T2.y);
    if (joint2.count > 0) T4 = joint2.a;
    const double k13 = SlopeOrUpright(T1, T3);
    Qu = {T1.x + (Yp - R - T1.y) / (std::fabs(k13) < 1e-12 ? 1e-12 : k13), Yp - R};
    KT = SlopeOrUpright({B.x, Yp}, T1);
}

// ------------------------------------------------------- steps 0 to 2
void FrontViewOfForm() {
    Select(ThickPen(DarkBlue));
    Line(B1, B2);
    Path({E2, E1, M1, M2, B1});
    Path({E2, N1, N2, B2});
    Line(N1, M1);
    Line(N2, M2);
    Select(AxisPen);
    Line(Ax1, Ax2);
    Path({J2, J1, F});
}
void DiameterSign(const Pt& centre, const Pt& a, const Pt& b) {
    EllipseOutline({centre.x, centre.y}, 6 * ScaleY);
    Line(a, b);
}
void Dimensions() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double l = 12 * ScaleY;
    DrawLine(C.x, C.y + Sy(8), C.x, E2.y + Sy(5));
    DrawLine(C.x - Sx(8), C.y, C.x + Sx(8), C.y);
    Line(C, Add(Scale(N2, 0.9), Scale(C, 0.1)));
    Line(C, Add(Scale(N1, 0.9), Scale(C, 0.1)));
    Line(ExtendedBeyond(Midpoint(M2, M1), C, 0.05), C);
    Line(ExtendedBeyond(Midpoint(M1, E1), C, 0.05), C);
    // The end opening.
    DrawLine(E1.x, E1.y, C.x + Sx(55), E1.y);
    DrawLine(E2.x, E2.y, C.x + Sx(55), E2.y);
    DrawLine(C.x + Sx(50), E1.y, C.x + Sx(50), E2.y);
    DrawArrowHead(C.x + Sx(50), E1.y, 200, l, 1, 2);
    DrawArrowHead(C.x + Sx(50), E2.y, -200, l, 1, 2);
    // The base.
    DrawLine(B1.x, B1.y, B1.x, OY + Sy(40));
    DrawLine(B2.x, B2.y, B2.x, OY + Sy(40));
    DrawLine(B1.x, OY + Sy(35), B2.x, OY + Sy(35));
    DrawArrowHead(B1.x, OY + Sy(35), 0.01, l, 1, 2);
    DrawArrowHead(B2.x, OY + Sy(35), 0.01, l, 0, 2);
    // Joint 2.
    auto off = [](const Pt& p, double t) { return Pt{p.x - Sx(t * KJ), p.y + Sy(t)}; };
    Line(M2, off(M2, 35));
    Line(N2, off(N2, 32));
    const Pt d1 = off(M2, 30), d2 = off(N2, 27);
    Line(d1, d2);
    DrawArrowHead(d1.x, d1.y, KJ, l, 1, 2);
    DrawArrowHead(d2.x, d2.y, KJ, l, 0, 2);
    // The diameter signs.
    DiameterSign({B.x, OY + Sy(27)}, {B.x - Sx(6), OY + Sy(33)}, {B.x + Sx(6), OY + Sy(21)});
    DiameterSign({C.x + Sx(40), E.y}, {C.x + Sx(46), E.y + Sy(6)}, {C.x + Sx(34), E.y - Sy(6)});
    DiameterSign({J2.x - Sx(3), J2.y + Sy(25)}, {J2.x - Sx(9), J2.y + Sy(31)}, {J2.x + Sx(3), J2.y + Sy(19)});
}
void PlanOfForm() {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(B.x, Yp, Rb, KT, -KT, FirstToFirst);
    DrawLine(C.x, Yp - R, C.x, Yp + R);
    DrawEllipseArcBetweenSlopes(J2.x, Yp, A2e, R, UprightSlope, -UprightSlope, FirstToSecond);
    DrawEllipseArcBetweenSlopes(J1.x, Yp, A1e, R, UprightSlope, -UprightSlope, FirstToSecond);
    DrawLine(C.x, Yp - R, J2.x, Yp - R);
    DrawLine(C.x, Yp + R, J2.x, Yp + R);
    Line(T1, Qu);
    Line(T2, {Qu.x, Yp + R});
    Select(ThinPen(DarkBlue));
    Line(T3, Qu);
    Line(T4, {Qu.x, Yp + R});
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(J2.x, Yp, A2e, R, UprightSlope, -UprightSlope, SecondToFirst);
    DrawEllipseArcBetweenSlopes(J1.x, Yp, A1e, R, UprightSlope, -UprightSlope, SecondToFirst);
    DrawCircleArcBetweenSlopes(B.x, Yp, Rb, KT, -KT, SecondToSecond);
    Select(AxisPen);
    DrawLine(B.x - Rb - Sx(10), Yp, C.x + Sx(10), Yp);
    DrawLine(B.x, Yp + Rb + Sy(8), B.x, Yp - Rb - Sy(10));
    DrawLine(J2.x, Yp + R + Sy(10), J2.x, Yp - R - Sy(15));
    DrawLine(J1.x, Yp + R + Sy(10), J1.x, Yp - R - Sy(15));
    SelectFont(0, Trunc(25 * ScaleY), Times, Regular);
    auto at = [](double x, double y, const char* text) { TextAt(Trunc(x), Trunc(y), text); };
    at(J2.x + Sx(60), J2.y - Sy(78), "I");
    at(J2.x, J2.y - Sy(55), "II");
    at(J2.x - Sx(30), J2.y + Sy(80), "III");
    at(J2.x + Sx(60), Yp - Sy(35), "I");
    at(J2.x - Sx(18), Yp - Sy(35), "II");
    at(B.x + Sx(10), Yp - Sy(35), "III");
    ReleaseFont();
}

// ------------------------------------------------ steps 3 to 13
void EnlargedFragment() {
    Select(ThickPen(DarkBlue));
    Path({E2s, E1s, M1s, N1s, E2s});
    EllipseOutline({Z.x, Z.y}, RS);
    Select(AxisPen);
    Line(ExtendedBeyond(S1, S2, 0.1), ExtendedBeyond(S2, S1, 0.1));
}
void ProfileDots() {
    for (int i = 0; i <= 11; ++i) Dots(ThinPen(Red), ColorBrush(Red), {Zd[i]});
}
void DrawnGenerators(int last) {
    Select(ThickPen(Red));
    for (int i = 0; i <= last; ++i) Line(G[i], Hg[i]);
}
// A development of fragment I or II: its polygon of 27 points, filled and outlined in the pen and brush in force, with its
// inner generators and its centre line at x.
void DevelopmentPolygon(const FragmentDevelopment& polygon) {
    FillPointPath(polygon);
    DrawPointPath(polygon);
}
void InnerGenerators(const FragmentDevelopment& polygon) {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 11; ++i) Line(PixelPt(polygon[i]), PixelPt(polygon[25 - i]));
}
void CentreLine(double x) {
    Select(AxisPen);
    DrawLine(x, FragmentOne[0].y - Sy(10), x, FragmentOne[12].y + Sy(15));
}
double CopyShift() { return (PixelPt(FragmentOne[6]).x - PixelPt(FragmentOne[19]).x) + ScaleX; }

// ----------------------------------------------- steps 14 to 25
void FragmentThreeFront() {
    Select(ThickPen(DarkBlue));
    Path({N2, M2, B1, B2, N2});
}
void FragmentThreePlan(bool exact) {
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(B.x, Yp, Rb, KT, -KT, FirstToFirst);
    if (exact) DrawCircleArcBetweenSlopes(B.x, Yp, Rb, -KX, KX, FirstToFirst);
    EllipseOutline({J2.x, Yp}, A2e, Rp);
    Line(T1, T3);
    Line(T2, T4);
    Select(DashedPen(Blue));
    if (exact) DrawCircleArcBetweenSlopes(B.x, Yp, Rb, -KT, KT, FirstToFirst);
    else DrawCircleArcBetweenSlopes(B.x, Yp, Rb, KT, -KT, SecondToSecond);
}
void FragmentThreeCentreLines(double planEnd, const Pt& axisEnd) {
    Select(AxisPen);
    DrawLine(B.x - Rb - Sx(10), Yp, planEnd, Yp);
    DrawLine(B.x, Yp + Rb + Sy(8), B.x, Yp - Rb - Sy(10));
    DrawLine(J2.x, Yp + Rp + Sy(10), J2.x, Yp - Rp - Sy(15));
    Line(Ax1, axisEnd);
}
void LabelsOfK() { Labels(19, Times, Italic, {{Apex.x, Apex.y, -30, -5, "K''"}, {Kp.x, Yp, 5, -5, "K'"}}); }
// The picture of step 14 without its text pages.
void FragmentThree() {
    FragmentThreeFront();
    FragmentThreePlan(true);
    FragmentThreeCentreLines(C.x + Sx(10), Apex);
    Select(ThinPen(DarkBlue));
    Line(Kp, T3);
    Line(Kp, T4);
    Line(Apex, M2);
    Line(Apex, N2);
    Select(ColorBrush(White));
    Dot(Apex, 2);
    Dot(Kp, 2);
    LabelsOfK();
}
void GeneratorZero() {
    Select(ThickPen(Red));
    Line(Pb[0], {J2.x + A2e, Yp});
    Line(B2, N2);
}
// The half development: polygon, curves and generators from the stretch.
void HalfGenerators(const HalfDevelopment& half) {
    Select(ThinPen(DarkBlue));
    for (int j = 1; j <= 5; ++j) Line(PixelPt(half[j]), PixelPt(half[DIndex(2 * j)]));
}
// Its upper curve and base curve, with the first generator edge D0U0
// or without it.
void HalfOutlineOfForm(const HalfDevelopment& half, bool firstEdge = true) {
    DrawPointPath(&half[7], firstEdge ? 14 : 13);
    DrawPointPath(half.data(), 7);
}
// Reflection of p in the line SaSb.
Pt Reflect(const Pt& p) {
    const double k = SlopeOrUpright(Sa, Sb);
    const Pt q = Meet(p, std::fabs(k) < 1e-12 ? 1e12 : -1 / k, Sa, k);
    return Trunced({2 * q.x - p.x, 2 * q.y - p.y});
}

// ------------------------------------------------------------ blocks
void Step0() {
    SetCaption("    11.17  Развёртка  технической  формы");
    ComputeForm();
    FrontViewOfForm();
    Dimensions();
    Text11_17Page1();
}
void Step1() {
    SolvePlan();
    PlanOfForm();
    Text11_17Page2();
}
void Step2() { Text11_17Page3(); }
void Step3() {
    Fe = 1.43;
    K = Fe;
    const Pt o = {Sx(-240), Sy(-130)};
    M1s = Add(Scale(M1, Fe), o);
    N1s = Add(Scale(N1, Fe), o);
    const double xe = Fe * C.x + o.x;
    E1s = {xe, Fe * (E.y - R) + o.y};
    E2s = {xe, Fe * (E.y + R) + o.y};
    S1 = Midpoint(M1s, E1s);
    S2 = Midpoint(N1s, E2s);
    RS = Fe * R;
    Kj = SlopeOrUpright(N1s, M1s);
    Kg = SlopeOrUpright(M1s, E1s);
    Z = {xe + RS + 60 * Fe * ScaleX, Fe * E.y + o.y};
    EraseDrawingArea();
    Select(ThickPen(DarkBlue));
    Path({E2s, E1s, M1s, N1s, E2s});
    Select(AxisPen);
    Line(ExtendedBeyond(S1, S2, 0.1), ExtendedBeyond(S2, S1, 0.1));
}
void Step4() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({Z.x, Z.y}, RS);
}
void Step5() {
    for (int i = 0; i <= 12; ++i) {
        const double a = Radians(90 + 30 * i);
        Zd[i] = {Z.x + RS * std::cos(a), Z.y + RS * std::sin(a)};
    }
    Sdiv = RS * 2 * Pi / 12;
    ProfileDots();
}
void Step6() {
    Select(EmeraldPen);
    for (int i = 0; i <= 11; ++i) Line(Zd[i], {E1s.x, Zd[i].y});
    for (int i = 0; i <= 12; ++i) {
        G[i] = {E1s.x, Zd[i].y};
        Hg[i] = Meet(M1s, Kj, G[i], Kg);
    }
    DrawnGenerators(12);
}
void Step7() {
    EraseDrawingArea();
    EnlargedFragment();
    ProfileDots();
    DrawnGenerators(6);
}
void Step8() {
    D = ExtendedBeyond(S2, S1, 0.35);
    V[0] = Meet(D, Kg, G[0], -1 / Kg);
    Wg[0] = Difference(Scale(D, 2), V[0]);
    RolledV[0] = PixelPoint(V[0]);
    RolledW[0] = PixelPoint(Wg[0]);
    Select(EmeraldPen);
    Line(G[0], V[0]);
    Line(Hg[0], Wg[0]);
    Select(ThickPen(Red));
    Line(V[0], Wg[0]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {V[0], Wg[0], G[0], Hg[0]}) Dot(p, 2);
    Nr = 0;
}
void Step9() {
    ++Nr;
    const int n = Nr;
    V[n] = V[n - 1];
    const Crossings division = IntersectLineCircle({V[n - 1].x, V[n - 1].y}, Sdiv, G[n], -1 / Kg);
    if (division.count > 0) V[n] = division.b;
    Wg[n] = Add(V[n], Difference(Hg[n], G[n]));
    RolledV[n] = PixelPoint(V[n]);
    RolledW[n] = PixelPoint(Wg[n]);
    Select(EmeraldPen);
    Line(G[n], V[n]);
    Line(Hg[n], Wg[n]);
    EllipseOutline({V[n - 1].x, V[n - 1].y}, Sdiv + ScaleY);
    Select(ThickPen(Red));
    Line(V[n], Wg[n]);
    Select(ThinPen(DarkBlue));
    for (const Pt& p : {V[0], Wg[0], V[n], Wg[n], G[n], Hg[n]}) Dot(p, 2);
}
void Step10() {
    EraseDrawingArea();
    EnlargedFragment();
    ProfileDots();
    DrawnGenerators(6);
    for (int k = 0; k <= Nr; ++k) Line(V[k], Wg[k]);
    Select(EmeraldPen);
    Line(G[0], V[0]);
    Line(Hg[0], Wg[0]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 0; k <= Nr; ++k)
        for (const Pt& p : {V[k], Wg[k], G[k], Hg[k]}) Dot(p, 2);
    if (Nr < 12) GoToStep(9);
}
void Step11() {
    Select(ThickPen(DarkBlue));
    DrawPointPath(RolledV);
    DrawPointPath(RolledW);
    const Pt mid = Add(V[12], Scale(Difference(Hg[12], G[12]), 0.5));
    Select(AxisPen);
    Line(ExtendedBeyond(D, mid, 0.01), ExtendedBeyond(mid, D, 0.02));
    Select(ColorBrush(White));
    for (int k = 0; k <= 12; ++k)
        for (const Pt& p : {V[k], Wg[k], G[k], Hg[k]}) Dot(p, 2);
}
void Step12() {
    EraseDrawingArea();
    const double cos15 = std::cos(Radians(15)), sin15 = std::sin(Radians(15));
    Xm = D.x * cos15 - D.y * sin15;
    for (int i = 0; i <= 12; ++i) {
        const Pt r = {static_cast<double>(Trunc(V[i].x * cos15 - V[i].y * sin15)),
                      static_cast<double>(Trunc(V[i].x * sin15 + V[i].y * cos15 - 100 * ScaleY))};
        FragmentOne[i] = PixelPoint(r);
        FragmentOne[25 - i] = PixelPoint({static_cast<double>(Trunc(2 * Xm - r.x)), r.y});
    }
    FragmentOne[26] = FragmentOne[0];
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DevelopmentPolygon(FragmentOne);
    InnerGenerators(FragmentOne);
    CentreLine(Xm);
}
void Step13() {
    Shift = CopyShift();
    for (int i = 0; i <= 26; ++i) FragmentTwo[i] = PixelPoint({FragmentOne[i].x + Shift, 1.0 * FragmentOne[i].y});
    Select(ThickPen(DarkBlue));
    DevelopmentPolygon(FragmentTwo);
    InnerGenerators(FragmentTwo);
    CentreLine(Xm + Shift);
}
void Step14() {
    Rp = R + 5 * ScaleY;
    const Crossings joint1 = EllipseTangentsFromPoint(J2.x, Yp, A2e, Rp, T1.x, T1.y);
    if (joint1.count > 0) T3 = joint1.a;
    const Crossings joint2 = EllipseTangentsFromPoint(J2.x, Yp, A2e, Rp, T2.x, T2.y);
    if (joint2.count > 0) T4 = joint2.a;
    Xc = {B.x, Yp - Rb};
    const Crossings jointAndBase = IntersectEllipseCircle(J2.x, Yp, A2e, Rp, B.x, Rb);
    if (jointAndBase.count > 0) Xc = jointAndBase.a;
    KX = SlopeOrUpright({B.x, Yp}, Xc);
    ClearScreen();
    FragmentThree();
    Text11_17Page1();
    Text11_17Page2();
    Text11_17Page4();
}
void Step15() {
    Cdiv = Rb * 2 * Pi / 12;
    for (int i = 0; i <= 12; ++i) Pb[i] = {B.x + Rb * std::cos(Radians(30 * i)), Yp - Rb * std::sin(Radians(30 * i))};
    for (int i = 0; i <= 11; ++i) Dots(ThinPen(Red), ColorBrush(Red), {Pb[i]});
}
void Step16() {
    Dm[0] = B2;
    Um[0] = N2;
    GeneratorZero();
    Dots(ThinPen(Red), ColorBrush(Red), {Pb[0]});
    Mg = 1;
}
void PlanAndFront(int m) {
    Select(ThickPen(Red));
    Line(Pb[m], Uplan[m]);
    Line({Pb[m].x, OY}, {Uplan[m].x, Zm[m]});
}
void Step19();
void Step17() {
    const int m = Mg;
    Uplan[m] = T3;
    if (m != 2) {
        const Crossings onJoint = IntersectLineEllipse(J2.x, Yp, A2e, Rp, Kp.x, Kp.y, SlopeOrUpright(Kp, Pb[m]));
        if (onJoint.count > 0) Uplan[m] = m == 1 || m == 6 ? onJoint.b : onJoint.a;
    }
    Zm[m] = (Uplan[m].x - N2.x) * KJ + N2.y;
    Rho[m] = Distance(Kp, Pb[m]);
    Kr[m] = (OY - Apex.y) / (Rho[m] > 0 ? -Rho[m] : -1e-9);
    Xr[m] = Apex.x + (Zm[m] - Apex.y) / Kr[m];
    Lm[m] = std::hypot(Rho[m], Apex.y - OY);
    Lu[m] = Distance({Apex.x - Rho[m], OY}, {Xr[m], Zm[m]});
    Select(ThinPen(DarkGreen));
    Line(Pb[m], {Pb[m].x, OY});
    Dots(ThinPen(Red), ColorBrush(Red), {Pb[m]});
    PlanAndFront(m);
    if (m == 6) {
        // The last generator done: the development follows in the same press.
        GoToStep(20);
        Step19();
    }
}
void Step18() {
    const int m = Mg;
    Select(ThinPen(DarkGreen));
    DrawCircleArcBetweenSlopes(Kp.x, Kp.y, Rho[m], SlopeOrUpright(Kp, Pb[m]), 0, SecondToSecond);
    DrawLine(Xr[m], Zm[m], Uplan[m].x, Zm[m]);
    DrawLine(Apex.x - Rho[m], Yp, Apex.x - Rho[m], OY);
    Select(ThinPen(Red));
    DrawLine(Xr[m], Zm[m], Apex.x, Apex.y);
    Dots(ThinPen(Red), ColorBrush(Red), {Pb[m]});
    Select(ThickPen(Red));
    DrawLine(Apex.x - Rho[m], OY, Xr[m], Zm[m]);
}
void Step19() {
    const int m = Mg;
    Dm[m] = Dm[m - 1];
    const Crossings developed = IntersectCircles(Apex, Lm[m], {Dm[m - 1].x, Dm[m - 1].y}, Cdiv);
    if (developed.count > 0) Dm[m] = developed.a.x > developed.b.x ? developed.a : developed.b;
    Um[m] = Difference(Dm[m], Scale(Difference(Dm[m], Apex), Lm[m] > 0 ? Lu[m] / Lm[m] : 0));
    Select(ThinPen(DarkGreen));
    EllipseOutline({Dm[m - 1].x, Dm[m - 1].y}, Cdiv);
    DrawCircleArcBetweenSlopes(Apex.x, Apex.y, Lm[m] + ScaleY, Kr[m], SlopeOrUpright(Apex, Dm[m]), m == 1 ? 3 : 2);
    Select(ThinPen(Red));
    Line(Apex, Dm[m]);
    Select(ThickPen(Red));
    Line(Dm[m], Um[m]);
    Select(ThickPen(DarkBlue));
    Line(Dm[m - 1], Dm[m]);
    Line(Um[m - 1], Um[m]);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {Pt{Apex.x - Rho[m], OY}, Pt{Xr[m], Zm[m]}, Um[m], Dm[m], Um[m - 1], Dm[m - 1]}) Dot(p, 2);
}
void Step20() {
    const int m = Mg;
    if (m < 5) {
        EraseDrawingArea();
    } else {
        ClearScreen();
        Text11_17Page5();
    }
    FragmentThree();
    for (int i = 0; i <= 11; ++i) Dots(ThinPen(Red), ColorBrush(Red), {Pb[i]});
    GeneratorZero();
    for (int j = 1; j <= m; ++j) {
        Select(ThickPen(Red));
        Line(Dm[j], Um[j]);
        PlanAndFront(j);
        Select(ThickPen(DarkBlue));
        Line(Dm[j - 1], Dm[j]);
        Line(Um[j - 1], Um[j]);
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j <= m; ++j) {
        Dot(Um[j], 2);
        Dot(Dm[j], 2);
    }
    Dot(Apex, 2);
    Dot(Kp, 2);
    LabelsOfK();
    if (m < 6) {
        ++Mg;
        GoToStep(17);
    }
}
void Step21() {
    const double arcOf15 = Rb * Pi / 12;
    Pt d[13];
    d[0] = B2;
    for (int i = 1; i <= 12; ++i) {
        const Pt p = {B.x + Rb * std::cos(Radians(15 * i)), Yp - Rb * std::sin(Radians(15 * i))};
        const double l = std::hypot(Distance(Kp, p), Apex.y - OY);
        d[i] = d[i - 1];
        const Crossings developed = IntersectCircles(Apex, l, {d[i - 1].x, d[i - 1].y}, arcOf15);
        if (developed.count > 0) d[i] = developed.a.x > developed.b.x ? developed.a : developed.b;
    }
    for (int j = 0; j <= 6; ++j) FragmentThreeHalf[j] = PixelPoint(Um[j]);
    for (int i = 0; i <= 12; ++i) FragmentThreeHalf[DIndex(i)] = PixelPoint(d[i]);
    FragmentThreeHalf[20] = PixelPoint(Um[0]);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    FragmentThreeFront();
    Select(PaleLavenderBrush);
    FillPointPath(FragmentThreeHalf);
    DrawPointPath(FragmentThreeHalf);
    FragmentThreePlan(false);
    FragmentThreeCentreLines(C.x - Sx(10), Ax2);
    HalfGenerators(FragmentThreeHalf);
    Text11_17Page5();
}
void Step22() {
    const Pt u6 = PixelPt(FragmentThreeHalf[6]), d12 = PixelPt(FragmentThreeHalf[DIndex(12)]);
    Sa = ExtendedBeyond(u6, d12, 0.1);
    Sb = ExtendedBeyond(d12, u6, 0.1);
    ClearScreen();
    Select(PaleLavenderBrush);
    FillPointPath(FragmentThreeHalf);
    Select(ThickPen(DarkBlue));
    FragmentThreeFront();
    HalfOutlineOfForm(FragmentThreeHalf, false);
    FragmentThreePlan(false);
    FragmentThreeCentreLines(C.x + Sx(10), Ax2);
    HalfGenerators(FragmentThreeHalf);
    Select(AxisPen);
    Line(Sa, Sb);
    Text11_17Page5();
}
void Step23() {
    for (int i = 0; i <= 20; ++i) FragmentThreeMirror[i] = PixelPoint(Reflect(PixelPt(FragmentThreeHalf[i])));
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    FillPointPath(FragmentThreeMirror);
    HalfOutlineOfForm(FragmentThreeMirror);
    Select(EmeraldPen);
    for (int j = 0; j <= 5; ++j) {
        Line(PixelPt(FragmentThreeHalf[j]), PixelPt(FragmentThreeMirror[j]));
        Line(PixelPt(FragmentThreeHalf[DIndex(2 * j)]), PixelPt(FragmentThreeMirror[DIndex(2 * j)]));
    }
    HalfGenerators(FragmentThreeMirror);
    Select(AxisPen);
    Line(Sa, Sb);
}
void DrawUpright() {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    FillPointPath(FragmentThreeUpright);
    FillPointPath(FragmentThreeUprightMirror);
    HalfOutlineOfForm(FragmentThreeUpright);
    HalfOutlineOfForm(FragmentThreeUprightMirror);
    HalfGenerators(FragmentThreeUpright);
    HalfGenerators(FragmentThreeUprightMirror);
    Select(AxisPen);
    Line(Sc, Sb);
}
void Step24() {
    const double l = Distance(Sa, Sb);
    const double ca = l > 0 ? (Sb.y - Sa.y) / l : 1, sa = l > 0 ? -(Sb.x - Sa.x) / l : 0;
    auto turn = [ca, sa](const Pt& p) {
        return Trunced({Sb.x + (p.x - Sb.x) * ca + (p.y - Sb.y) * sa, Sb.y - (p.x - Sb.x) * sa + (p.y - Sb.y) * ca});
    };
    for (int i = 0; i <= 20; ++i) {
        FragmentThreeUpright[i] = PixelPoint(turn(PixelPt(FragmentThreeHalf[i])));
        FragmentThreeUprightMirror[i] = PixelPoint(turn(PixelPt(FragmentThreeMirror[i])));
    }
    Sc = turn(Sa);
    ClearScreen();
    DrawUpright();
    Text11_17Page5();
}
void Step25() {
    ClearScreen();
    DrawUpright();
    Shift = CopyShift();
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DevelopmentPolygon(FragmentOne);
    DevelopmentPolygon(FragmentTwo);
    InnerGenerators(FragmentOne);
    InnerGenerators(FragmentTwo);
    CentreLine(Xm + Shift);
    CentreLine(Xm);
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,
                             Step9,  Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17,
                             Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25};

}  // namespace

void Illustration11_17() { RunStep(Steps); }

namespace {

// The rule above pages 3 and 4.
constexpr SeparatorRule Rule17 = {430, 250, ThinPen(DarkBlue)};

const TextLine Page1Lines[] = {
    {448, 15, "Дана техническая форма, составленная"},
    {430, 35, "из переходов от кругового сечения"},
    {430, 55, "одного диаметра к круговому сечению"},
    {430, 75, "другого диаметра; плоскости сечений"},
    {430, 95, "не параллельны."},
    {448, 115, "Требуется построить развёртку формы."},
};
const PageDescription Page1 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.17", Page1);

const TextLine Page2Lines[] = {
    {448, 145, "Фрагмент  I - эллиптический цилиндр,"},  {430, 165, "усечённый двумя круговыми сечениями."},
    {448, 185, "Фрагмент  II тождествен фрагменту  I."}, {448, 205, "Фрагмент  III - эллиптический конус"},
    {430, 225, "между двумя круговыми сечениями."},
};
const PageDescription Page2 = {.height = SteppedBody11,
                               .colour = SlateText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.17", Page2);


// clang-format off
const TextLine Page3Lines[] = {
    {445, 255, "Развёртку фрагмента I выполним способом"},
    {430, 275, "раскатки: его нормальное сечение -"},
    {430, 295, "эллипс, а профильное - окружность."},
    {430, 315, "Начиная построение от профильного"},
    {430, 335, "сечения, можно откладывать длины дуг"},
    {430, 355, "вместо хорд, что повышает точность."},
};
// clang-format on
const PageDescription Page3 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule17};
MORLIN_PAGE("11.17", Page3);

// Fragment III's method: page 4 and, 195 units lower, page 5.
const TextLine Page4Lines[] = {
    {440, 255, "Развёртку фрагмента III выполним методом"},
    {430, 275, "триангуляции, заменив конус вписанной"},
    {430, 295, "в него пирамидой. Натуральные длины"},
    {430, 315, "образующих найдём вращением вокруг"},
    {430, 335, "высоты конуса."},
};
const PageDescription Page4 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule17};
MORLIN_PAGE("11.17", Page4);

const TextLine Page5Lines[] = {
    {440, 450, "Развёртку фрагмента III выполним методом"},
    {430, 470, "триангуляции, заменив конус вписанной"},
    {430, 490, "в него пирамидой. Натуральные длины"},
    {430, 510, "образующих найдём вращением вокруг"},
    {430, 530, "высоты конуса."},
};
const PageDescription Page5 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.17", Page5);

}  // namespace

void Text11_17Page1() { PrintPage(Page1); }

void Text11_17Page2() { PrintPage(Page2); }

void Text11_17Page3() { PrintPage(Page3); }

void Text11_17Page4() { PrintPage(Page4); }

void Text11_17Page5() { PrintPage(Page5); }

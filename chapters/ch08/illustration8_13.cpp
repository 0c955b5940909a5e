// Illustration 8.13: the right circular cone whose axis passes through the
// point K, whose base lies in the plane Σ(m || n) and which the plane
// Ω(ABC) touches.  The cone stands in the dihedral angle of the two planes:
// its axis is the perpendicular from K to Σ, its apex S lies on Ω, its base
// centre O on Σ, and the base radius is the distance from O to the line of
// intersection 3-5 of the planes.
//
// Steps 0-4 give the data and a pictorial sketch; 5-14 find the line 3-5
// with two parallel auxiliary planes; 15-22 replace the horizontal plane
// (axis X1 parallel to 3''5''), 23-26 the frontal one (axis X2 perpendicular
// to the new 3'5'), where both planes are seen edgewise and S, O and R are
// read off; 27-30 carry S and O back; 31-39 draw the base as two ellipses,
// the minor axes taken from auxiliary views parallel to the cone axis, and
// step 40 the finished drawing.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>
#include <initializer_list>

BaseEllipsePoints FrontalBaseEllipse, HorizontalBaseEllipse;

namespace {

// The brushes of the planes sigma and omega.
constexpr Brush PanelSigma = PaleLavenderBrush;
constexpr Brush PanelOmega = ButtonBrush;

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }


void FilledPolygon(Pen pen, Brush brush, std::initializer_list<Pt> pts) {
    Select(pen);
    Select(brush);
    POINT q[4];
    int n = 0;
    for (const Pt& p : pts) q[n++] = {Trunc(p.x), Trunc(p.y)};
    DrawPolygon(q, n);
}

// Labels: font L (letters), font D (digits).
OffsetLabel LabelOf(Pt p, double dx, double dy, const char* text) { return {p.x, p.y, dx, dy, text}; }
// The bar over the label of a point on a replaced plane: from a to b design
// units right of the point, at the label's top.
void ReplacedPlaneBar(Pt p, double a, double b, double dy) {
    Select(ThinPen(Black));
    const double y = Trunc(p.y + dy * ScaleY);
    DrawLine(p.x + a * ScaleX, y, p.x + b * ScaleX, y);
}

// ---------------------------------------------------------------- the data
// A point in both views: frontal (f) and horizontal (h) projection.
struct Two {
    Pt f, h;
};

double OriginY, Kp, Kpp, K12, K35, KL, KSigma, KOmega, R, LR, Kf, Kh, Bf, Bh;
Two K, M1, M2, N1, N2, A, B, C, P1, P2, P3, P4, P5, S, O;
Pt X1s, X1e;
// The sketch.
Pt E, G, Os, T, F, H, Ss, Ks, I, J, U1, U2, Ma, Mb, Na, Nb, Ta, Tb, Tc;
constexpr double SketchA = 78, SketchB = 38;
// The changes of plane: feet on X1 (a) and X2 (b), points on the new
// planes (bar1 on the first, bar2 on the second).
Pt A3, A5, A6, AA, AK, AS, AO, B6, BA, BK, BS, BO;
Pt Bar3, Bar5, Bar6, BarA, BarK, Bar5b, Bar6b, BarAb, BarKb, W, BarSb, BarOb, V, Rs, BarS, BarO, X2a, X2b;
// The base.
Pt Mf1, Mf2, Mh1, Mh2, Q1, Q2, CK, CO, K3, O3, D1, D2, E1, E2;

Pt FootOnX(Pt p) { return {p.x, OriginY}; }

Two ViewsAt(double x, double height, double depth) {
    return {{x * ScaleX, OriginY - height * ScaleY}, {x * ScaleX, OriginY + depth * ScaleY}};
}

// The foot of p on X1 and on X2.
Pt FootX1(Pt p) { return Meet(X1s, K35, p, -1 / K35); }
Pt FootX2(Pt p) { return Meet(Bar5, -1 / KL, p, KL); }
// A distance laid off from a foot on X1 across it (greater x).
Pt OffX1(Pt foot, double d) { return PointAlong(foot, -1 / K35, d, LargerX); }

// ------------------------------------------------------- recurring parts
// The axis X at this drawing's own OriginY.
void BaseAxisX() { Line(ThinPen(Black), {0, OriginY}, {380 * ScaleX, OriginY}); }
void KDots(std::initializer_list<Pt> pts) { Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), pts, FloatScaled{3}); }

// m'', m', n'', n' and the two triangles, in ThickPen(DarkBlue) on the given brush.
void GivenFigures(Brush brush) {
    Line(ThickPen(DarkBlue), M1.f, M2.f);
    Line(ThickPen(DarkBlue), M1.h, M2.h);
    Line(ThickPen(DarkBlue), N1.f, N2.f);
    Line(ThickPen(DarkBlue), N1.h, N2.h);
    FilledPolygon(ThickPen(DarkBlue), brush, {A.h, B.h, C.h});
    FilledPolygon(ThickPen(DarkBlue), brush, {A.f, B.f, C.f});
}
void TriangleDots() { Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f}, FloatScaled{3}); }

void LabelsOfPlaneAndK() {
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 30, -43, "n''"),
            LabelOf(N1.h, 30, 29, "n'"), LabelOf(A.f, -23, 3, "A''"), LabelOf(B.f, -5, -22, "B''"),
            LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"), LabelOf(C.h, 8, -5, "C'"),
            LabelOf(K.f, -5, -22, "K''"), LabelOf(K.h, -7, 4, "K'")});
}
// The line of intersection 3-5 in both views with its points.
void Line35() {
    Line(ThickPen(Red), P5.h, P3.h);
    Line(ThickPen(Red), P5.f, P3.f);
    Dots(ThinPen(Red), ColorBrush(White), {P5.h, P5.f, P3.h, P3.f}, FloatScaled{3});
}
void Labels35() {
    Labels(16, Times, Regular,
           {LabelOf(P5.h, 8, -13, "5'"), LabelOf(P5.f, 4, -18, "5''"), LabelOf(P3.f, 12, -6, "3''"),
            LabelOf(P3.h, 9, -12, "3'")});
}

// The sketch's two panels, the edge EF and its lines.
void SketchPanels() {
    FilledPolygon(ThinPen(White), PanelSigma, {E, G, H, F});
    FilledPolygon(ThinPen(White), PanelOmega, {F, J, I, E});
}
void SketchLines() {
    Line(ThickPen(DarkBlue), Ma, Mb);
    Line(ThickPen(DarkBlue), Na, Nb);
    Path(ThickPen(DarkBlue), {Ta, Tb, Tc, Ta});
}
void SketchLabel(Pt p, double dx, double dy, const char* text) {
    Labels(19, Times, Italic, {LabelOf(p, dx, dy, text)});
}

// The radius shown at the top right.
void RadiusSegment() {
    Line(ThickPen(Red), Rs, Rs + Pt{LR, 0});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {LabelOf(Rs, 35, 3, "R")});
}

// The ellipse of the base about c with the major semi-axis R along slope k
// and the minor semi-axis b, into `ellipse` and drawn in the pen in force;
// the contour generators from the apex to the points i and j.
void BaseEllipse(BaseEllipsePoints& ellipse, Pt centre, double b, double k, Pt apex, int i, int j) {
    EllipseToPoints(centre.x, centre.y, R, b, k, 100, ellipse.data());
    DrawPointPath(ellipse);
    DrawLine(apex.x, apex.y, ellipse[i].x, ellipse[i].y);
    DrawLine(apex.x, apex.y, ellipse[j].x, ellipse[j].y);
}

// ------------------------------------------------------------- the steps
void Step0() {
    // The steps that open a phase (0, 1 and 4) set the labels' colour:
    // black; the pages leave it black.
    SelectTextColour(BlackText);
    SetCaption("    8.13  Построить  конус");
    OriginY = 325 * ScaleY;
    if (ScaleY < 1.15) OriginY = 321 * ScaleY;
    if (ScaleY > 1.65) OriginY = 322 * ScaleY;
    K = ViewsAt(90, 140, 145);
    M1 = ViewsAt(40, 80, 20);
    M2 = ViewsAt(145, 140, 80);
    N1 = ViewsAt(70, 20, 90);
    A = ViewsAt(135, 115, 200);
    B = ViewsAt(220, 225, 10);
    C = ViewsAt(350, 0, 220);
    Kp = Slope(M1.h, M2.h);
    Kpp = Slope(M1.f, M2.f);
    const double x = 160 * ScaleX;
    N2 = {PointAtX(N1.f, Kpp, x), PointAtX(N1.h, Kp, x)};
    BaseAxisX();
    KDots({K.h, K.f});
    GivenFigures(PanelOmega);
    TriangleDots();
    LabelsOfPlaneAndK();
    TextShiftY = 0;
    Text8_13Page1();
}

void Step1() {
    SelectTextColour(BlackText);
    E = {536 * ScaleX, 162 * ScaleY};
    const double g = 198 * ScaleY, a20 = Radians(20);
    G = E + Pt{-g * std::cos(a20), g * std::sin(a20)};
    Os = E + Dev(46, 48);
    const Crossings tangents = EllipseTangentsFromPoint(Os.x, Os.y, SketchA * ScaleX, SketchB * ScaleY, E.x, E.y);
    T = {tangents.a.x, tangents.a.y};
    F = PointAlong(E, Slope(E, T), 258 * ScaleY, LargerX);
    H = G + (F - E);
    Ss = Os - Dev(0, 132);
    Ks = Os - Dev(0, 72);
    I = PointAlong(E, Slope(T, Ss), Distance(T, Ss) + 36 * ScaleY, SmallerX);
    J = I + (F - E);
    const Crossings tangents2 = EllipseTangentsFromPoint(Os.x, Os.y, SketchA * ScaleX, SketchB * ScaleY, Ss.x, Ss.y);
    U1 = {tangents2.a.x, tangents2.a.y};
    U2 = {tangents2.b.x, tangents2.b.y};
    Ma = G + Dev(78, 0);
    Mb = G + Dev(108, -30);
    Na = Ma + Dev(24, -6);
    Nb = Mb + Dev(24, -6);
    Ta = J + Dev(-60, 36);
    Tb = J + Dev(-36, 24);
    Tc = J + Dev(-12, 84);
    SketchPanels();
    Line(ThickPen(Red), E, F);
    SketchLines();
    KDots({Ks});
    SelectTextColour(BlackText);
    SketchLabel(Ks, -20, -10, "K");
    Labels(21, Symbol, Regular, {LabelOf(G, 70, 15, "S")});
    Text8_13Page2();
}

void Step2() {
    Line(DashDotPen(Black), Os, Ss);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Os, Ss + Dev(0, 1)}, FloatScaled{3});
    SketchLabel(Os, -15, 0, "O");
    SketchLabel(Ss, 10, -10, "S");
}

void Step3() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({Os.x, Os.y}, SketchA * ScaleX, SketchB * ScaleY);
    Line(ThickPen(Red), Os, T);
    Dots(ThinPen(Red), ColorBrush(White), {T}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Os}, FloatScaled{3});
    SketchLabel(Os, 15, -20, "R");
}

void Step4() {
    SelectTextColour(BlackText);
    SketchPanels();
    const double k1 = Slope(Os, U1), k2 = Slope(Os, U2);
    Select(DottedPen(Blue));
    DrawEllipseArcBetweenSlopes(Os.x, Os.y, SketchA * ScaleX, SketchB * ScaleY, k1, k2, FirstToFirst);
    Path(DottedPen(Blue), {Os, T, Ss});
    Line(ThickPen(Red), E, F);
    Line(DashDotPen(Black), Os, Ss);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    DrawEllipseArcBetweenSlopes(Os.x, Os.y, SketchA * ScaleX, SketchB * ScaleY, k2, k1, FirstToFirst);
    Line(ThickPen(DarkBlue), Ss, U1);
    Line(ThickPen(DarkBlue), Ss, U2);
    SketchLines();
    Dots(ThinPen(Red), ColorBrush(White), {T}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Os, Ss + Dev(0, 1)}, FloatScaled{3});
    KDots({Ks});
    SelectTextColour(BlackText);
    SketchLabel(Os, -15, 0, "O");
    SketchLabel(Ss, 10, -10, "S");
    SketchLabel(Ks, -20, -10, "K");
    SketchLabel(Os, 15, -20, "R");
}

void Step5() {
    const double kab = Slope(A.h, B.h), kbc = Slope(B.h, C.h);
    P1.h = Meet(M1.h, Kp, B.h, kab);
    P1.f = PointAtX(A.f, Slope(A.f, B.f), P1.h.x);
    P2.h = Meet(M1.h, Kp, B.h, kbc);
    P2.f = PointAtX(B.f, Slope(B.f, C.f), P2.h.x);
    Line(ThickPen(Teal), M2.h, P2.h);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {P1.h, P2.h}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P1.h, -18, -4, "1'"), LabelOf(P2.h, 9, -7, "2'")});
    Text8_13Page3();
}

void Step6() {
    Line(ThinPen(DarkGreen), P1.h, P1.f);
    Line(ThinPen(DarkGreen), P2.h, P2.f);
    Line(ThickPen(Teal), P2.f, P1.f);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {P1.f, P2.f, P1.h, P2.h}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P1.f, -10, -18, "1''"), LabelOf(P2.f, -20, -6, "2''")});
}

void Step7() {
    K12 = Slope(P1.f, P2.f);
    P3.f = Meet(M1.f, Kpp, P1.f, K12);
    P3.h = PointAtX(M1.h, Kp, P3.f.x);
    Line(ThinPen(DarkBlue), M2.f, P3.f);
    Dots(ThinPen(Red), ColorBrush(White), {P3.f}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P3.f, 12, -6, "3''")});
}

void Step8() {
    Line(ThinPen(DarkGreen), P3.f, P3.h);
    Dots(ThinPen(Red), ColorBrush(White), {P3.h, P3.f}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P3.h, 9, -12, "3'")});
}

void Step9() {
    P4.h = Meet(N1.h, Kp, A.h, Slope(A.h, C.h));
    P4.f = PointAtX(A.f, Slope(A.f, C.f), P4.h.x);
    Line(ThickPen(Teal), N2.h, P4.h);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {P4.h}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P4.h, -3, 5, "4'")});
}

void Step10() {
    Line(ThinPen(DarkGreen), P4.h, P4.f);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {P4.f, P4.h}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P4.f, -18, 0, "4''")});
}

void Step11() {
    P5.f = Meet(N1.f, Kpp, P4.f, K12);
    P5.h = PointAtX(N1.h, Kp, P5.f.x);
    Line(ThinPen(DarkBlue), P5.f, N2.f);
    Line(ThickPen(Teal), P5.f, P4.f);
    Dots(ThinPen(Magenta), ColorBrush(Magenta), {P4.f}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {P5.f}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P5.f, 4, -18, "5''")});
}

void Step12() {
    Line(ThinPen(DarkGreen), P5.f, P5.h);
    Dots(ThinPen(Red), ColorBrush(White), {P5.h, P5.f}, FloatScaled{3});
    Labels(16, Times, Regular, {LabelOf(P5.h, 8, -13, "5'")});
}

void Step14() {
    K35 = Slope(P3.f, P5.f);
    X1s = {C.f.x + 20 * ScaleX, OriginY};
    X1e = PointAlong(X1s, K35, 280 * ScaleY, SmallerX);
    Line(ThinPen(Black), X1s, X1e);  // the new axis X1
}

// A clean picture of the given data with the line 3-5 (steps 15, 23).
void CleanPicture() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page4();
    BaseAxisX();
    Line(ThinPen(Black), X1s, X1e);  // the new axis X1
}

void Step15() {
    CleanPicture();
    KDots({K.h, K.f});
    GivenFigures(PanelOmega);
    TriangleDots();
    Line35();
    LabelsOfPlaneAndK();
    Labels35();
}

void Step16() {
    A3 = FootX1(P3.f);
    A5 = FootX1(P5.f);
    Bar3 = OffX1(A3, P3.h.y - OriginY);
    Bar5 = OffX1(A5, P5.h.y - OriginY);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(345 * ScaleX), 0, ScreenWidth, Trunc(295 * ScaleY));
    Line(ThinPen(DarkGreen), P3.f, A3);
    Line(ThinPen(DarkGreen), P5.f, A5);
    Line(ThinPen(DarkGreen), P3.f, FootOnX(P3.f));
    Line(ThinPen(DarkGreen), P5.f, FootOnX(P5.f));
    Line(ThinPen(Red), P3.h, FootOnX(P3.h));
    Line(ThinPen(Red), P5.h, FootOnX(P5.h));
    Line(ThinPen(Red), A3, Bar3);
    Line(ThinPen(Red), A5, Bar5);
    Line(ThickPen(Red), Bar3, Bar5);
    Dots(ThinPen(Red), ColorBrush(White), {P3.f, P5.f, P3.h, P5.h, Bar3, Bar5}, FloatScaled{3});
    ReplacedPlaneBar(Bar3, -12, -2, 8);
    ReplacedPlaneBar(Bar5, 10, 20, -13);
    Line(ThinPen(Black), X1s, X1e);  // the new axis X1
    Labels(16, Times, Regular, {LabelOf(Bar3, -12, 8, "3'"), LabelOf(Bar5, 10, -13, "5'")});
}

void Step17() {
    A6 = FootX1(N1.f);
    Bar6 = OffX1(A6, N1.h.y - OriginY);
    Line(ThinPen(DarkGreen), N1.f, A6);
    Line(ThinPen(DarkGreen), N1.f, FootOnX(N1.f));
    Line(ThinPen(Red), FootOnX(N1.h), N1.h);
    Line(ThinPen(Red), A6, Bar6);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Bar6, N1.h, N1.f}, FloatScaled{3});
    ReplacedPlaneBar(Bar6, -5, 5, 8);
    Labels(16, Times, Regular,
           {LabelOf(N1.f, -10, -18, "6''"), LabelOf(N1.h, -10, 3, "6'"), LabelOf(Bar6, -5, 8, "6'")});
}

// Σ and Ω on the first new plane.
void SigmaBar1() { FilledPolygon(ThinPen(White), PanelSigma, {Bar3, Bar5, Bar6}); }
void OmegaBar1() { FilledPolygon(ThinPen(White), PanelOmega, {Bar3, Bar5, BarA}); }

void Step18() {
    SigmaBar1();
    Line(ThickPen(Red), Bar3, Bar5);
    Line(ThickPen(DarkBlue), Bar6, Bar5);
    Line(ThickPen(DarkBlue), Bar6, Bar3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Bar6}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {Bar3, Bar5}, FloatScaled{3});
}

void Step19() {
    AA = FootX1(A.f);
    BarA = OffX1(AA, A.h.y - OriginY);
    Line(ThinPen(DarkGreen), A.f, AA);
    Line(ThinPen(DarkGreen), A.f, FootOnX(A.f));
    Line(ThinPen(Red), FootOnX(A.h), A.h);
    Line(ThinPen(Red), AA, BarA);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, BarA}, FloatScaled{3});
    ReplacedPlaneBar(BarA, -5, 10, -20);
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {LabelOf(BarA, -5, -20, "A'")});
}

void Step20() {
    OmegaBar1();
    Line(ThinPen(Red), AA, BarA);
    Line(ThickPen(Red), Bar3, Bar5);
    Line(ThickPen(DarkBlue), BarA, Bar5);
    Line(ThickPen(DarkBlue), BarA, Bar3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {BarA}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {Bar3, Bar5}, FloatScaled{3});
}

void Step21() {
    AK = FootX1(K.f);
    BarK = OffX1(AK, K.h.y - OriginY);
    Line(ThinPen(DarkGreen), K.f, AK);
    Line(ThinPen(DarkGreen), K.f, FootOnX(K.f));
    Line(ThinPen(Red), FootOnX(K.h), K.h);
    Line(ThinPen(Red), AK, BarK);
    KDots({BarK, K.h, K.f});
    ReplacedPlaneBar(BarK, -15, 3, -19);
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {LabelOf(BarK, -15, -19, "K'")});
}

void Step22() {
    KL = Slope(Bar3, Bar5);
    X2a = Bar5 + Pt{-50 * ScaleX, 50 * ScaleX / KL};
    X2b = Bar5 + Pt{50 * ScaleX, -50 * ScaleX / KL};
    Line(ThinPen(Black), X2a, X2b);
    Dots(ThinPen(Red), ColorBrush(White), {Bar5}, FloatScaled{3});
}

void Step23() {
    CleanPicture();
    Line(ThinPen(Black), X2a, X2b);
    ReplacedPlaneBar(BarK, -15, 3, -19);
    ReplacedPlaneBar(BarA, -5, 10, -20);
    ReplacedPlaneBar(Bar6, -5, 5, 8);
    ReplacedPlaneBar(Bar3, -12, -2, 8);
    ReplacedPlaneBar(Bar5, 10, 20, -13);
    KDots({K.h, K.f, BarK});
    SigmaBar1();
    OmegaBar1();
    GivenFigures(PanelOmega);
    Line(ThickPen(DarkBlue), BarA, Bar5);
    Line(ThickPen(DarkBlue), BarA, Bar3);
    Line(ThickPen(DarkBlue), Bar6, Bar5);
    Line(ThickPen(DarkBlue), Bar6, Bar3);
    Line(ThickPen(Red), P5.h, P3.h);
    Line(ThickPen(Red), P5.f, P3.f);
    Line(ThickPen(Red), Bar3, Bar5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f, BarA, Bar6, N1.h, N1.f}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {P5.h, P5.f, P3.h, P3.f, Bar3, Bar5}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 45, -50, "n''"),
            LabelOf(N1.h, 20, -8, "n'"), LabelOf(A.f, -23, 3, "A''"), LabelOf(B.f, -5, -22, "B''"),
            LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"), LabelOf(C.h, 8, -5, "C'"),
            LabelOf(K.f, -5, -24, "K''"), LabelOf(K.h, 2, 4, "K'"), LabelOf(BarK, -15, -19, "K'"),
            LabelOf(BarA, -5, -20, "A'")});
    Labels35();
    Labels(16, Times, Regular,
           {LabelOf(N1.f, -10, -18, "6''"), LabelOf(N1.h, -10, 3, "6'"), LabelOf(Bar6, -5, 8, "6'"),
            LabelOf(Bar3, -12, 8, "3'"), LabelOf(Bar5, 10, -13, "5'")});
}

void Step24() {
    B6 = FootX2(Bar6);
    BA = FootX2(BarA);
    BK = FootX2(BarK);
    Bar5b = PointAlong(Bar5, KL, Distance(P5.f, A5), LargerX);
    Bar6b = PointAlong(B6, KL, Distance(N1.f, A6), LargerX);
    BarAb = PointAlong(BA, KL, Distance(A.f, AA), LargerX);
    BarKb = PointAlong(BK, KL, Distance(K.f, AK), LargerX);
    KSigma = Slope(Bar5b, Bar6b);
    KOmega = Slope(Bar5b, BarAb);
    W = PointAtX(Bar5b, KOmega, BarAb.x + 80 * ScaleX);
    Line(EmeraldPen, Bar6, B6);
    Line(EmeraldPen, BarA, BA);
    Line(EmeraldPen, BarK, BK);
    Line(EmeraldPen, Bar5, A5);
    Line(EmeraldPen, Bar6, A6);
    Line(EmeraldPen, BarA, AA);
    Line(EmeraldPen, BarK, AK);
    Line(ThinPen(Red), P5.f, A5);
    Line(ThinPen(Red), N1.f, A6);
    Line(ThinPen(Red), A.f, AA);
    Line(ThinPen(Red), K.f, AK);
    Line(ThinPen(Red), Bar5b, Bar5);
    Line(ThinPen(Red), Bar6b, B6);
    Line(ThinPen(Red), BarAb, BA);
    Line(ThinPen(Red), BarKb, BK);
    Line(ThickPen(DarkBlue), Bar5b, W);
    Line(ThickPen(DarkBlue), Bar5b, Bar6b);
    Dots(ThinPen(Red), ColorBrush(White), {Bar5b, Bar5, P5.h}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Bar6b, BarAb, Bar6, BarA, A.f, N1.f}, FloatScaled{3});
    KDots({BarKb, BarK, K.h, K.f});
    ReplacedPlaneBar(Bar5b, -5, 5, -20);
    ReplacedPlaneBar(Bar6b, -2, 8, -22);
    ReplacedPlaneBar(BarAb, -10, 10, -22);
    ReplacedPlaneBar(BarKb, 1, 18, 5);
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, {LabelOf(Bar5b, -5, -20, "5''"), LabelOf(Bar6b, -2, -22, "6''")});
    Labels(19, Times, Italic, {LabelOf(BarAb, -10, -22, "A''"), LabelOf(BarKb, -1, 5, "K''")});
}

void Step25() {
    BarSb = Meet(Bar5b, KOmega, BarKb, -1 / KSigma);
    BarOb = Meet(Bar5b, KSigma, BarKb, -1 / KSigma);
    Line(DashDotPen(Black), BarSb, BarOb);
    Dots(ThinPen(Red), ColorBrush(Red), {BarSb, BarOb}, FloatScaled{3});
    ReplacedPlaneBar(BarSb, -5, 12, -22);
    ReplacedPlaneBar(BarOb, 14, 32, -5);
    Labels(19, Times, Italic, {LabelOf(BarSb, -5, -22, "S''"), LabelOf(BarOb, 14, -5, "O''")});
}

void Step26() {
    V = {2 * BarOb.x - Bar5b.x, 2 * BarOb.y - Bar5b.y};
    Path(ThickPen(Red), {Bar5b, BarSb, V, Bar5b});
    Dots(ThinPen(Red), ColorBrush(White), {Bar5b}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {BarAb}, FloatScaled{3});
    Labels(19, Times, Italic, {LabelOf(BarOb, -13, -40, "R")});
}

void Step27() {
    R = Distance(Bar5b, BarOb);
    Rs = {650 * ScaleX, 30 * ScaleY};
    LR = 1.1 * R;
    RadiusSegment();
    Text8_13Page5();
}

void Step28() {
    BarS = Meet(BarSb, KL, BarK, -1 / KL);
    BarO = Meet(BarOb, KL, BarK, -1 / KL);
    Line(EmeraldPen, BarSb, BarS);
    Line(EmeraldPen, BarOb, BarO);
    Line(DashDotPen(Black), BarS, BarO);
    ReplacedPlaneBar(BarS, -1, 13, 9);
    ReplacedPlaneBar(BarO, -15, 0, 8);
    Dots(ThinPen(Red), ColorBrush(Red), {BarS, BarO, BarSb, BarOb}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {LabelOf(BarS, -2, 9, "S'"), LabelOf(BarO, -16, 8, "O'")});
}

void Step29() {
    BS = FootX2(BarS);
    BO = FootX2(BarO);
    AS = FootX1(BarS);
    AO = FootX1(BarO);
    S.f = PointAlong(AS, -1 / K35, Distance(BarSb, BS), SmallerX);
    O.f = PointAlong(AO, -1 / K35, Distance(BarOb, BO), SmallerX);
    Line(ThinPen(White), BarSb, BarS);
    Line(EmeraldPen, BarS, BS);
    Line(EmeraldPen, BarO, BO);
    Line(EmeraldPen, BarS, AS);
    Line(EmeraldPen, BarO, O.f);
    Line(ThinPen(Red), BarSb, BS);
    Line(ThinPen(Red), BarOb, BO);
    Line(ThinPen(Red), S.f, AS);
    Line(DashDotPen(Black), O.f, S.f);
    Dots(ThinPen(Red), ColorBrush(Red), {S.f, O.f, BarS, BarO}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {LabelOf(S.f, -5, -21, "S''"), LabelOf(O.f, 2, 4, "O''")});
}

void Step30() {
    S.h = {S.f.x, OriginY + Distance(BarS, AS)};
    O.h = {O.f.x, OriginY + Distance(BarO, AO)};
    Line(ThinPen(White), O.f, BarO);
    Line(EmeraldPen, S.f, S.h);
    Line(EmeraldPen, O.f, FootOnX(O.f));
    Line(EmeraldPen, O.f, AO);
    Line(ThinPen(Red), O.h, FootOnX(O.h));
    Line(ThinPen(Red), BarO, AO);
    Line(DashDotPen(Black), S.h, O.h);
    Dots(ThinPen(Red), ColorBrush(Red), {S.h, O.h, S.f, O.f}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {LabelOf(S.h, -5, 3, "S'"), LabelOf(O.h, 9, -10, "O'")});
}

void Step31() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page6();
    BaseAxisX();
    KDots({K.h, K.f});
    GivenFigures(PanelOmega);
    Line(ThickPen(Red), Rs, Rs + Pt{LR, 0});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f, N1.h, N1.f}, FloatScaled{3});
    Line(DashDotPen(Black), S.h, O.h);
    Line(DashDotPen(Black), S.f, O.f);
    Dots(ThinPen(Red), ColorBrush(Red), {S.h, S.f, O.h, O.f}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(
        19, Times, Italic,
        {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 45, -50, "n''"),
         LabelOf(N1.h, 25, -6, "n'"), LabelOf(A.f, -23, 3, "A''"), LabelOf(B.f, 7, -10, "B''"),
         LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"), LabelOf(C.h, 8, -5, "C'"),
         LabelOf(K.f, -22, 2, "K''"), LabelOf(K.h, 2, 4, "K'"), LabelOf(S.h, -5, 3, "S'"), LabelOf(O.h, 9, -10, "O'"),
         LabelOf(S.f, -5, -21, "S''"), LabelOf(O.f, 2, 4, "O''"), LabelOf(Rs, 35, 3, "R")});
}

void Step32() {
    Kf = Slope(S.f, O.f);
    Kh = Slope(S.h, O.h);
    Mf1 = PointAlong(O.f, -1 / Kf, R, SmallerX);
    Mf2 = PointAlong(O.f, -1 / Kf, R, LargerX);
    Mh1 = PointAlong(O.h, -1 / Kh, R, SmallerX);
    Mh2 = PointAlong(O.h, -1 / Kh, R, LargerX);
    Line(ThickPen(Red), Mf1, Mf2);
    Line(ThickPen(Red), Mh1, Mh2);
}

void Step33() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(390 * ScaleX), 0, ScreenWidth, ScreenHeight);
    DrawRectangle(Trunc(350 * ScaleX), 0, ScreenWidth, Trunc(OriginY - 10 * ScaleY));
    RadiusSegment();
    TextShiftY = Trunc(-80 * ScaleY);
    Text8_13Page1();
    Text8_13Page7();
}

void Step34() {
    Q1 = PointAlong(Mf2, Kf, 100 * ScaleY, SmallerX);
    Q2 = PointAlong(Mf2, Kf, 100 * ScaleY, LargerX);
    Line(ThinPen(Black), Q1, Q2);
}

void Step35() {
    CK = Meet(Mf2, Kf, K.f, -1 / Kf);
    CO = Meet(Mf2, Kf, O.f, -1 / Kf);
    K3 = PointAlong(CK, -1 / Kf, K.h.y - OriginY, LargerX);
    O3 = PointAlong(CO, -1 / Kf, O.h.y - OriginY, LargerX);
    Line(ThinPen(Red), K.h, FootOnX(K.h));
    Line(ThinPen(Red), O.h, FootOnX(O.h));
    Line(ThinPen(Red), K3, CK);
    Line(ThinPen(Red), O3, CO);
    Line(EmeraldPen, K.f, FootOnX(K.f));
    Line(EmeraldPen, O.f, FootOnX(O.f));
    Line(EmeraldPen, K.f, CK);
    Line(DashDotPen(Black), K3, O3);
    KDots({K.h, K.f, K3});
    Dots(ThinPen(Red), ColorBrush(Red), {O.h, O.f, O3}, FloatScaled{3});
}

void Step36() {
    const double k3 = Slope(K3, O3);
    D1 = PointAlong(O3, -1 / k3, R, SmallerX);
    D2 = PointAlong(O3, -1 / k3, R, LargerX);
    Line(ThickPen(Red), D1, D2);
}

void Step37() {
    E1 = Meet(D1, -1 / Kf, O.f, Kf);
    E2 = Meet(D2, -1 / Kf, O.f, Kf);
    Bf = Distance(E2, O.f);
    Line(EmeraldPen, E1, D1);
    Line(EmeraldPen, E2, D2);
    Line(ThickPen(Red), E1, E2);
}

// The frontal and the horizontal ellipse of the base with their contour
// generators, in the pen in force.
void FrontalBase() { BaseEllipse(FrontalBaseEllipse, O.f, Bf, -1 / Kf, S.f, 185, 115); }
void HorizontalBase() { BaseEllipse(HorizontalBaseEllipse, O.h, Bh, -1 / Kh, S.h, 10, 90); }

// The minor axis of the horizontal ellipse, from an auxiliary view on a
// plane parallel to S'O' through Mh2 (not drawn): its ends E3, E4.
Pt E3, E4;
void HorizontalMinorAxis() {
    const Pt dK = Meet(Mh2, Kh, K.h, -1 / Kh);
    const Pt dO = Meet(Mh2, Kh, O.h, -1 / Kh);
    const Pt k4 = PointAlong(dK, -1 / Kh, OriginY - K.f.y, LargerX);
    const Pt o4 = PointAlong(dO, -1 / Kh, OriginY - O.f.y, LargerX);
    const double kk = Slope(k4, o4);
    const Pt d3 = PointAlong(o4, -1 / kk, R, SmallerX);
    const Pt d4 = PointAlong(o4, -1 / kk, R, LargerX);
    E3 = Meet(d3, -1 / Kh, O.h, Kh);
    E4 = Meet(d4, -1 / Kh, O.h, Kh);
    Bh = Distance(E3, O.h);
}

void Step38() {
    Select(ThickPen(Red));
    FrontalBase();
}

void Step39() {
    HorizontalMinorAxis();
    Select(ThickPen(Red));
    HorizontalBase();
    DrawLine(E3.x, E3.y, E4.x, E4.y);
}

void Step40() {
    ClearScreen();
    Text8_13Page1();
    Text8_13Page7();
    BaseAxisX();
    KDots({K.h, K.f});
    GivenFigures(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    HorizontalBase();
    FrontalBase();
    Line(DashDotPen(Black), S.f, O.f);
    Line(DashDotPen(Black), S.h, O.h);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {A.h, A.f, B.h, B.f, C.h, C.f, S.f, S.h, O.f, O.h}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {LabelOf(M1.f, -12, 1, "m''"), LabelOf(M1.h, -12, 5, "m'"), LabelOf(N1.f, 36, -45, "n''"),
            LabelOf(N1.h, 65, 18, "n'"), LabelOf(A.f, 12, -13, "A''"), LabelOf(B.f, -5, -22, "B''"),
            LabelOf(C.f, -3, 3, "C''"), LabelOf(A.h, -5, 3, "A'"), LabelOf(B.h, 8, -8, "B'"), LabelOf(C.h, 8, -5, "C'"),
            LabelOf(K.f, -5, -23, "K''"), LabelOf(K.h, -7, 5, "K'"), LabelOf(S.h, -5, 3, "S'"),
            LabelOf(O.h, 9, -10, "O'"), LabelOf(S.f, -5, -21, "S''"), LabelOf(O.f, -8, 4, "O''")});
}

// clang-format off
const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10,
    Step11, Step12, Line35, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21,
    Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32,
    Step33, Step34, Step35, Step36, Step37, Step38, Step39, Step40,
};
// clang-format on

}  // namespace

void Illustration8_13() { RunStep(Steps); }

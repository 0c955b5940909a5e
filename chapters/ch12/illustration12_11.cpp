// Illustration 12.11: in rectangular isometry, the line where a horizontal
// cylinder meets a right circular cone, by the rotating plane: every
// auxiliary plane holds the line SA through the apex parallel to the
// cylinder's axis, and cuts both solids along generators.  Points are kept
// in device pixels.
#include "chapters/ch12/ch12_part2.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

double K;  // device slope of the X axis: lines along X have slope K, along Y slope -K
// The base ellipse's semi-axes, the slope from its centre O to the contact
// point T1 of the cone's contour generator, and the cylinder's radius.
double BaseA, BaseB, ContourSlope, Rcyl;
Pt S, O, Kp, C, T1, T2, M1, M2, M1b, M2b, A, B, P1, P2;
Pt FE, FD, Numbered[17], FQ, GQ, X1, X2, U, V;

// An offset of d design units along the X axis (to the right and down) or
// along the Y axis (to the right and up).
Pt AlongX(const Pt& p, double d) { return {p.x + d * std::cos(Pi / 6) * ScaleX, p.y + d * std::sin(Pi / 6) * ScaleY}; }
Pt AlongY(const Pt& p, double d) { return {p.x + d * std::cos(Pi / 6) * ScaleX, p.y - d * std::sin(Pi / 6) * ScaleY}; }

// The cylinder's end face as an ellipse of 201 points (whole pixels), and
// its point j.
std::vector<POINT> EndFace;
Pt End(int j) { return PixelPt(EndFace[j]); }
// The curve of intersection (whole pixels): the half behind from the first
// plane to the thirtieth, and the half in front from the thirtieth on.
POINT CurveBehind[31];
POINT CurveInFront[30];

// The plane through SA and the end point q: F on the trace line, G on the
// base, and the curve point where SG meets the cylinder's generator
// through q.
Pt PlaneF(const Pt& q) {
    const Pt onTrace = IntersectLines(B, -K, A, Slope(A, q));
    return {onTrace.x, onTrace.y};
}
Pt PlaneG(const Pt& f) {
    const Crossings baseCrossings = IntersectLineEllipse(O.x, O.y, BaseA, BaseB, f.x, f.y, K);
    return {baseCrossings.b.x, baseCrossings.b.y};
}
Pt CurvePoint(const Pt& g, const Pt& q) {
    const Pt onGenerator = IntersectLines(S, Slope(S, g), q, K);
    return {onGenerator.x, onGenerator.y};
}

void DotWithBrush(const Pt& p, Brush brush, double r = 2) {
    Select(ThinPen(Red));
    Select(brush);
    DrawCircle(p.x, p.y, r * ScaleY);
}
void WhiteDots(std::initializer_list<Pt> pts) {
    for (const Pt& p : pts) DotWithBrush(p, ColorBrush(White));
}
void RedDots(std::initializer_list<Pt> pts, double r = 2) {
    for (const Pt& p : pts) DotWithBrush(p, ColorBrush(Red), r);
}
void BigNumbers(std::initializer_list<OffsetLabel> labels) { Labels(15, Times, Regular, labels); }

void SetCylinderAndCone() {
    K = (std::sin(Pi / 6) * ScaleY) / (std::cos(Pi / 6) * ScaleX);
    S = Dev(200, 20);
    O = Dev(200, 370);
    const double R = 140;
    BaseA = 1.22 * R * ScaleX;
    BaseB = 0.71 * R * ScaleY;
    const Crossings pointsT1And2 = EllipseTangentsFromPoint(O.x, O.y, BaseA, BaseB, S.x, S.y);
    T1 = {pointsT1And2.a.x, pointsT1And2.a.y};
    T2 = {pointsT1And2.b.x, pointsT1And2.b.y};
    ContourSlope = Slope(O, T1);
    Kp = {O.x, O.y - 95 * 1.4 * ScaleY};
    C = AlongX(Kp, 230);
    Rcyl = 53 * 1.4 * ScaleX;
    EndFace = EllipsePoints(C.x, C.y, 1.22 * Rcyl, 0.71 * Rcyl, -1 / K, 100);
    const Crossings pointsM1And2 = PointsAlong(C, -1 / K, 1.22 * Rcyl);
    M1 = {pointsM1And2.a.x, pointsM1And2.a.y};
    M2 = {pointsM1And2.b.x, pointsM1And2.b.y};
    M1b = AlongX(M1, -230);
    M2b = AlongX(M2, -230);
}

void TriadAndCentreLines() {
    Select(ThinPen(Black));
    const Pt t = Dev(50, 70);
    Line(t, AlongX(t, 50));
    const Pt x = AlongX(t, 50);
    DrawLine(t.x, t.y, 2 * t.x - x.x, x.y);
    DrawLine(t.x, t.y, t.x, t.y - 50 * ScaleY);
    Line(AlongX(O, -15), AlongX(O, 15));
    Line(AlongY(O, -15), AlongY(O, 15));
    Line(AlongY(C, -15), AlongY(C, 15));
    DrawLine(C.x, C.y - 15 * ScaleY, C.x, C.y + 15 * ScaleY);
}
void AxesOfBodies(double d) {
    Select(AxisPen);
    DrawLine(O.x, O.y + d * ScaleY, S.x, S.y - 10 * ScaleY);
    const double x0 = Kp.x - d * ScaleX, x1 = C.x + d * ScaleX;
    DrawLine(x0, C.y + K * (x0 - C.x), x1, C.y + K * (x1 - C.x));
}
void BaseEllipseArc(double k1, double k2, int which) {
    DrawEllipseArcBetweenSlopes(O.x, O.y, BaseA, BaseB, k1, k2, which);
}

void Step0() {
    SetCaption("    12.11  Цилиндр  и  конус");
    SetCylinderAndCone();
    TriadAndCentreLines();
    Select(ThickPen(DarkBlue));
    Line(S, T1);
    Line(S, T2);
    BaseEllipseArc(-ContourSlope, ContourSlope, 0);
    DrawPointPath(EndFace);
    Line(M1, M1b);
    Line(M2, M2b);
    Select(DashedPen(Blue));
    BaseEllipseArc(ContourSlope, -ContourSlope, 0);
    AxesOfBodies(15);
    WhiteDots({O, C, S});
    RedDots({Kp});
    SelectTextColour(BlackText);
    Labels(18, Times, Italic,
           {LabelNear(S, -17, -12, "S"), LabelNear(O, -13, 5, "O"), LabelNear(C, 3, -23, "C"),
            LabelNear(Kp, 4, -16, "K")});
    Text12_11Page1();
}

// The whole curve: sixty end points, the curve point of each plane, the
// half behind dashed and the half in front solid.
void Step16() {
    const double turnFactor = 1 / std::sqrt(1 + 1 / (K * K));
    for (int i = 0; i < 60; ++i) {
        const double t = i * Pi / 30;
        const double u = 1.22 * Rcyl * std::cos(t), v = 0.71 * Rcyl * std::sin(t);
        const POINT end = {Trunc((u + v / K) * turnFactor + C.x), Trunc((-u / K + v) * turnFactor + C.y)};
        const Pt q = {double(end.x), double(end.y)};
        const Pt x = CurvePoint(PlaneG(PlaneF(q)), q);
        const int xi = Trunc(x.x), yi = Trunc(x.y);
        if (i <= 30) CurveBehind[i] = {xi, yi};
        if (i >= 30) CurveInFront[i - 30] = {xi, yi};
    }
    Select(DashedPen(Blue));
    DrawPointPath(CurveBehind);
    Select(ThickPen(DarkBlue));
    DrawPointPath(CurveInFront);
    RedDots({X1, X2, Numbered[16], Numbered[13], Numbered[8], Numbered[9], Numbered[3]}, 3);
}

void Step17() {
    const Pt pointU = IntersectLines(M2, K, S, Slope(S, T1));
    U = {pointU.x, pointU.y};
    const Crossings pointsToV = IntersectLineEllipse(O.x, O.y, BaseA, BaseB, M1.x, M1.y, K);
    V = {pointsToV.b.x, pointsToV.b.y};
    const double sV = Slope(O, V);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    Line(S, T2);
    Line(S, U);
    BaseEllipseArc(-ContourSlope, sV, 1);
    DrawPointPath(EndFace);
    Line(M1, Numbered[8]);
    Line(M2, Numbered[13]);
    DrawPointPath(CurveInFront);
    Select(DashedPen(Blue));
    DrawPointPath(CurveBehind);
    Line(T1, U);
    BaseEllipseArc(sV, -ContourSlope, 2);
    AxesOfBodies(10);
    TriadAndCentreLines();
    Text12_11Page1();
}

const TextLine PageLines[] = {
    {470, 10, "Построим линию пересечения конуса и"},
    {450, 30, "цилиндра в прямоугольной изометрии."},
    {471, 50, "Воспользуемся способом вращающейся"},
    {450, 70, "плоскости.  В  условиях задачи плоскости "},
    {450, 90, "- посредники проходят через прямую  SA,"},
    {450, 110, "пересекая  конус  и  цилиндр по прямоли-"},
    {450, 130, "нейным  образующим."},
};
const PageDescription Page = {.height = Body12, .colour = BlackText, .lines = PageLines};
MORLIN_PAGE("12.11", Page);

}  // namespace

void Text12_11Page1() { PrintPage(Page); }

namespace {

void Step1() {
    A = AlongX(S, 230);
    Select(ThickPen(Teal));
    Line(S, A);
    RedDots({A});
    WhiteDots({S});
    Labels(18, Times, Italic, {LabelNear(A, -4, -24, "A"), LabelNear(A, -100, -85, "| S A | = | K C |")});
}

void Step2() {
    B = {A.x, A.y + 350 * ScaleY};
    Select(ThickPen(Teal));
    Line(A, B);
    Line(B, O);
    WhiteDots({O, C});
    RedDots({A, B});
    Labels(18, Times, Italic, {LabelNear(B, -4, 2, "B"), LabelNear(A, 6, 75, "h")});
}

void Step3() {
    const Crossings pointsP1And2 = PointsAlong(B, -K, 140 * ScaleY);
    P1 = {pointsP1And2.a.x, pointsP1And2.a.y};
    P2 = {pointsP1And2.b.x, pointsP1And2.b.y};
    Select(ThickPen(Teal));
    Line(P1, P2);
    RedDots({B});
}

void Step4() {
    FE = PlaneF(End(15));
    FD = PlaneF(End(137));
    Select(ThickPen(Teal));
    Line(A, FE);
    Line(A, FD);
    RedDots({End(15), End(137), A, B});
    Labels(18, Times, Italic, {LabelNear(End(15), 6, -12, "E"), LabelNear(End(137), -14, -24, "D")});
}

void Step5() {
    Select(ThickPen(White));
    Line(P1, P2);
    Select(ThickPen(Teal));
    Line(FD, FE);
    RedDots({B});
}

void Step6() {
    Numbered[1] = FD;
    Numbered[2] = PlaneG(FD);
    Select(ThickPen(Teal));
    Line(Numbered[1], Numbered[2]);
    WhiteDots({Numbered[1], Numbered[2]});
    Labels(16, Times, Regular, {LabelNear(Numbered[1], 4, -2, "1"), LabelNear(Numbered[2], -3, 2, "2")});
}

void Step7() {
    Numbered[3] = CurvePoint(Numbered[2], End(137));
    Select(ThickPen(Teal));
    Line(Numbered[2], S);
    Line(Numbered[3], End(137));
    WhiteDots({Numbered[2], S});
    RedDots({Numbered[3]}, 3);
    RedDots({End(137)});
    Labels(16, Times, Regular, {LabelNear(Numbered[3], -13, -10, "3")});
}

void Step8() {
    Numbered[4] = End(100);
    Numbered[5] = End(163);
    Numbered[6] = PlaneF(Numbered[4]);
    Select(ThickPen(Teal));
    Line(A, Numbered[6]);
    RedDots({Numbered[4], Numbered[5], A});
    WhiteDots({Numbered[6]});
    Labels(
        16, Times, Regular,
        {LabelNear(Numbered[4], 5, -13, "4"), LabelNear(Numbered[5], 5, -4, "5"), LabelNear(Numbered[6], 2, 2, "6")});
}

void Step9() {
    Numbered[7] = PlaneG(Numbered[6]);
    Numbered[8] = CurvePoint(Numbered[7], Numbered[4]);
    Numbered[9] = CurvePoint(Numbered[7], Numbered[5]);
    Numbered[9].y += ScaleY;
    Select(ThickPen(Teal));
    Line(Numbered[5], Numbered[9]);
    Line(Numbered[6], Numbered[7]);
    Line(Numbered[7], S);
    WhiteDots({Numbered[6], Numbered[7], S});
    RedDots({Numbered[4], Numbered[5]});
    RedDots({Numbered[8], Numbered[9]}, 3);
    Labels(16, Times, Regular,
           {LabelNear(Numbered[7], -3, 2, "7"), LabelNear(Numbered[8], -11, 1, "8"),
            LabelNear(Numbered[9], -13, -10, "9")});
}

void Step10() {
    Numbered[10] = End(0);
    Numbered[11] = PlaneF(Numbered[10]);
    Select(ThickPen(Teal));
    Line(A, Numbered[11]);
    RedDots({Numbered[10], A});
    WhiteDots({Numbered[11]});
    BigNumbers({LabelNear(Numbered[10], -15, -2, "10"), LabelNear(Numbered[11], -3, 2, "11")});
}

void Step11() {
    Numbered[12] = PlaneG(Numbered[11]);
    Numbered[13] = CurvePoint(Numbered[12], Numbered[10]);
    Select(ThickPen(Teal));
    Line(Numbered[11], Numbered[12]);
    Line(Numbered[12], S);
    WhiteDots({Numbered[11], Numbered[12], S});
    RedDots({Numbered[13]}, 3);
    BigNumbers({LabelNear(Numbered[12], 3, -13, "12"), LabelNear(Numbered[13], 3, -15, "13")});
}

void Step12() {
    Numbered[14] = {C.x, C.y - 74.2 * ScaleX};
    RedDots({Numbered[14]});
    BigNumbers({LabelNear(Numbered[14], 3, 0, "14")});
}

void Step13() {
    const Crossings baseCrossings = IntersectLineEllipse(O.x, O.y, BaseA, BaseB, B.x, B.y, K);
    Numbered[15] = {baseCrossings.b.x, baseCrossings.b.y};
    Numbered[16] = CurvePoint(Numbered[15], Numbered[14]);
    Select(ThickPen(Teal));
    Line(Numbered[15], S);
    Line(Numbered[14], Numbered[16]);
    RedDots({Numbered[16]}, 3);
    WhiteDots({Numbered[15], S});
    BigNumbers({LabelNear(Numbered[15], -2, 4, "15"), LabelNear(Numbered[16], -19, -10, "16")});
}

void Step14() {
    FQ = PlaneF(End(120));
    Select(ThickPen(Teal));
    Line(A, FQ);
    RedDots({End(120), End(150), A});
    WhiteDots({FQ});
}

void Step15() {
    GQ = PlaneG(FQ);
    X1 = CurvePoint(GQ, End(120));
    X2 = CurvePoint(GQ, End(150));
    Select(ThickPen(Teal));
    Line(End(150), X2);
    Line(End(120), X1);
    Line(FQ, GQ);
    Line(GQ, S);
    WhiteDots({FQ, GQ, S});
    RedDots({X1, X2}, 3);
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17,
};
// clang-format on

}  // namespace

void Illustration12_11() { RunStep(Steps); }

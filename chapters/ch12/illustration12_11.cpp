// Illustration 12.11: in rectangular isometry, the line where a horizontal
// cylinder meets a right circular cone, by the rotating plane: every
// auxiliary plane holds the line SA through the apex parallel to the
// cylinder's axis, and cuts both solids along generators.  Points are kept
// in design units.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {

const View d(DesignUnits);
double XAxisSlope;  // slope of the X axis: lines along X have slope K, along Y slope -K
// The base ellipse's semi-axes, the slope from its centre O to the contact
// point T1 of the cone's contour generator, and the cylinder's radius.
double BaseSemiAxisX, BaseSemiAxisY, ContourSlope, RadiusOfCylinder;
// S the apex and O the base centre; K and C the centres of the cylinder's
// ends; T1, T2 where the cone's contour generators touch the base; M1, M2
// the ends of the cylinder's contour generators on the end face, M1AtK and
// M2AtK at the other end; A on the line SA with |SA| = |KC|, B below it on
// the base's plane.
Pt S, O, K, C, T1, T2, M1, M2, M1AtK, M2AtK, A, B;
// The ends of the trace line drawn through B before the planes' traces
// FD-FE replace it.
Pt TraceLineStart, TraceLineEnd;
// FE, FD where the planes through E and D meet the trace line; FQ, GQ the
// points on the trace line and on the base of the plane through Q (the end
// face's points 120 and 150), X1, X2 its curve points; U where the contour generators through M2 and T1 meet, V
// where the one through M1 meets the base.
Pt FE, FD, FQ, GQ, X1, X2, U, V;
// The planes' points 2-16 of the drawing: each plane's end points on the
// end face, its point on the trace line (F), on the base (G) and the
// curve points where its generators meet.  The first plane is the one
// through D, whose trace point is FD (point 1).
Pt Plane1Base, Plane1Curve;
Pt Plane2EndFirst, Plane2EndSecond, Plane2Trace, Plane2Base, Plane2CurveFirst, Plane2CurveSecond;
Pt Plane3End, Plane3Trace, Plane3Base, Plane3Curve;
Pt Plane4End, Plane4Base, Plane4Curve;

// An offset of d design units along the X axis (to the right and down) or
// along the Y axis (to the right and up).
Pt AlongX(const Pt& p, double l) { return {p.x + l * std::cos(Pi / 6), p.y + l * std::sin(Pi / 6)}; }
Pt AlongY(const Pt& p, double l) { return {p.x + l * std::cos(Pi / 6), p.y - l * std::sin(Pi / 6)}; }

// The cylinder's end face as an ellipse of 201 points, and its point j.
Pt EndFace[201];
Pt End(int j) { return EndFace[j]; }
// The curve of intersection: the half behind from the first
// plane to the thirtieth, and the half in front from the thirtieth on.
Pt CurveBehind[31];
Pt CurveInFront[30];

// The plane through SA and the end point q: F on the trace line, G on the
// base, and the curve point where SG meets the cylinder's generator
// through q.
Pt PlaneF(const Pt& q) {
    const Pt onTrace = IntersectLines(B, -XAxisSlope, A, Slope(A, q));
    return {onTrace.x, onTrace.y};
}
Pt PlaneG(const Pt& f) {
    const Crossings baseCrossings = IntersectLineEllipse(O.x, O.y, BaseSemiAxisX, BaseSemiAxisY, f.x, f.y, XAxisSlope);
    return {baseCrossings.b.x, baseCrossings.b.y};
}
Pt CurvePoint(const Pt& g, const Pt& q) {
    const Pt onGenerator = IntersectLines(S, Slope(S, g), q, XAxisSlope);
    return {onGenerator.x, onGenerator.y};
}


void SetCylinderAndCone() {
    XAxisSlope = std::sin(Pi / 6) / std::cos(Pi / 6);
    S = {200, 20};
    O = {200, 370};
    const double R = 140;
    BaseSemiAxisX = 1.22 * R;
    BaseSemiAxisY = 0.71 * R;
    const Crossings pointsT1And2 = EllipseTangentsFromPoint(O.x, O.y, BaseSemiAxisX, BaseSemiAxisY, S.x, S.y);
    T1 = {pointsT1And2.a.x, pointsT1And2.a.y};
    T2 = {pointsT1And2.b.x, pointsT1And2.b.y};
    ContourSlope = Slope(O, T1);
    K = {O.x, O.y - 95 * 1.4};
    C = AlongX(K, 230);
    RadiusOfCylinder = 53 * 1.4;
    EllipseToPoints(C.x, C.y, 1.22 * RadiusOfCylinder, 0.71 * RadiusOfCylinder, -1 / XAxisSlope, 100, EndFace);
    const Crossings pointsM1And2 = PointsAlong(C, -1 / XAxisSlope, 1.22 * RadiusOfCylinder);
    M1 = {pointsM1And2.a.x, pointsM1And2.a.y};
    M2 = {pointsM1And2.b.x, pointsM1And2.b.y};
    M1AtK = AlongX(M1, -230);
    M2AtK = AlongX(M2, -230);
}

// The end face's outline.
void EndFaceOutline() { d.TiltedEllipse(C, 1.22 * RadiusOfCylinder, 0.71 * RadiusOfCylinder, -1 / XAxisSlope, 100); }
// Point 9, the second plane's second curve point, is drawn a pixel below
// where its planes put it.
View PixelBelow() { return d.SetOff(View::Step::Down); }

void TriadAndCentreLines() {
    Select(ThinPen(Black));
    const Pt t = {50, 70};
    d.Line(t, AlongX(t, 50));
    const Pt x = AlongX(t, 50);
    d.Line(t, {2 * t.x - x.x, x.y});
    d.Line(t, t - Pt{0, 50});
    d.Line(AlongX(O, -15), AlongX(O, 15));
    d.Line(AlongY(O, -15), AlongY(O, 15));
    d.Line(AlongY(C, -15), AlongY(C, 15));
    d.Line(C - Pt{0, 15}, C + Pt{0, 15});
}
void AxesOfBodies(double beyond) {
    Select(AxisPen);
    d.Line(O + Pt{0, beyond}, S - Pt{0, 10});
    const double x0 = K.x - beyond, x1 = C.x + beyond;
    d.Line({x0, C.y + XAxisSlope * (x0 - C.x)}, {x1, C.y + XAxisSlope * (x1 - C.x)});
}
void BaseEllipseArc(double k1, double k2, int which) { d.EllipseArc(O, BaseSemiAxisX, BaseSemiAxisY, k1, k2, which); }

void Given() {
    SetCaption("    12.11  Цилиндр  и  конус");
    SetCylinderAndCone();
    TriadAndCentreLines();
    Select(ThickPen(DarkBlue));
    d.Line(S, T1);
    d.Line(S, T2);
    BaseEllipseArc(-ContourSlope, ContourSlope, 0);
    EndFaceOutline();
    d.Line(M1, M1AtK);
    d.Line(M2, M2AtK);
    Select(DashedPen(Blue));
    BaseEllipseArc(ContourSlope, -ContourSlope, 0);
    AxesOfBodies(15);
    d.Dots(ThinPen(Red), ColorBrush(White), {O, C, S}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {K}, 2);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{S, -17, -12, "S"}, {O, -13, 5, "O"}, {C, 3, -23, "C"}, {K, 4, -16, "K"}});
    Text12_11Page1();
}

// The whole curve: sixty end points, the curve point of each plane, the
// half behind dashed and the half in front solid.
void CurveOfIntersection() {
    const double turnFactor = 1 / std::sqrt(1 + 1 / (XAxisSlope * XAxisSlope));
    for (int i = 0; i < 60; ++i) {
        const double t = i * Pi / 30;
        const double u = 1.22 * RadiusOfCylinder * std::cos(t), v = 0.71 * RadiusOfCylinder * std::sin(t);
        const Pt q = {(u + v / XAxisSlope) * turnFactor + C.x, (-u / XAxisSlope + v) * turnFactor + C.y};
        const Pt x = CurvePoint(PlaneG(PlaneF(q)), q);
        if (i <= 30) CurveBehind[i] = x;
        if (i >= 30) CurveInFront[i - 30] = x;
    }
    Select(DashedPen(Blue));
    d.PointPath(CurveBehind);
    Select(ThickPen(DarkBlue));
    d.PointPath(CurveInFront);
    d.Dots(ThinPen(Red), ColorBrush(Red), {X1, X2, Plane4Curve, Plane3Curve, Plane2CurveFirst});
    PixelBelow().Dot(Plane2CurveSecond);
    d.Dots({Plane1Curve});
}

void PointsUV() {
    const Pt pointU = IntersectLines(M2, XAxisSlope, S, Slope(S, T1));
    U = {pointU.x, pointU.y};
    const Crossings pointsToV = IntersectLineEllipse(O.x, O.y, BaseSemiAxisX, BaseSemiAxisY, M1.x, M1.y, XAxisSlope);
    V = {pointsToV.b.x, pointsToV.b.y};
    const double sV = Slope(O, V);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    d.Line(S, T2);
    d.Line(S, U);
    BaseEllipseArc(-ContourSlope, sV, 1);
    EndFaceOutline();
    d.Line(M1, Plane2CurveFirst);
    d.Line(M2, Plane3Curve);
    d.PointPath(CurveInFront);
    Select(DashedPen(Blue));
    d.PointPath(CurveBehind);
    d.Line(T1, U);
    BaseEllipseArc(sV, -ContourSlope, 2);
    AxesOfBodies(10);
    TriadAndCentreLines();
    Text12_11Page1();
}

const TextLine PageLines[] = {
    {470, 10, "Построим линию пересечения конуса и"},
    {450, 30, "цилиндра в прямоугольной изометрии."},
    {471, 50, "Воспользуемся способом вращающейся"},
    {450, 70, "плоскости.  В  условиях задачи плоскости-"},
    {450, 90, "посредники проходят через прямую  SA,"},
    {450, 110, "пересекая  конус  и  цилиндр по прямоли-"},
    {450, 130, "нейным  образующим."},
};
const PageDescription Page = {.height = Body12, .colour = BlackText, .lines = PageLines};
MORLIN_PAGE("12.11", Page);

}  // namespace

void Text12_11Page1() { PrintPage(Page); }

namespace {

void ApexLineSA() {
    A = AlongX(S, 230);
    Select(ThickPen(Teal));
    d.Line(S, A);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A}, 2);
    d.Dots(ThinPen(Red), ColorBrush(White), {S}, 2);
    d.Labels(18, Times, Italic, {{A, -4, -24, "A"}, {A, -100, -85, "|SA| = |KC|"}});
}

void PointsBAndC() {
    B = {A.x, A.y + 350};
    Select(ThickPen(Teal));
    d.Line(A, B);
    d.Line(B, O);
    d.Dots(ThinPen(Red), ColorBrush(White), {O, C}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A, B}, 2);
    d.Labels(18, Times, Italic, {{B, -4, 2, "B"}, {A, 6, 75, "h"}});
}

void LineThroughB() {
    const Crossings traceLineEnds = PointsAlong(B, -XAxisSlope, 140);
    TraceLineStart = {traceLineEnds.a.x, traceLineEnds.a.y};
    TraceLineEnd = {traceLineEnds.b.x, traceLineEnds.b.y};
    Select(ThickPen(Teal));
    d.Line(TraceLineStart, TraceLineEnd);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B}, 2);
}

void PlaneThroughEnds() {
    FE = PlaneF(End(15));
    FD = PlaneF(End(137));
    Select(ThickPen(Teal));
    d.Line(A, FE);
    d.Line(A, FD);
    d.Dots(ThinPen(Red), ColorBrush(Red), {End(15), End(137), A, B}, 2);
    d.Labels(18, Times, Italic, {{End(15), 6, -12, "E"}, {End(137), -14, -24, "D"}});
}

void TraceFDFE() {
    Select(ThickPen(White));
    d.Line(TraceLineStart, TraceLineEnd);
    Select(ThickPen(Teal));
    d.Line(FD, FE);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B}, 2);
}

void Points1And2() {
    Plane1Base = PlaneG(FD);
    Select(ThickPen(Teal));
    d.Line(FD, Plane1Base);
    d.Dots(ThinPen(Red), ColorBrush(White), {FD, Plane1Base}, 2);
    d.Labels(16, Times, Regular, {{FD, 4, -2, "1"}, {Plane1Base, -3, 2, "2"}});
}

void Point3() {
    Plane1Curve = CurvePoint(Plane1Base, End(137));
    Select(ThickPen(Teal));
    d.Line(Plane1Base, S);
    d.Line(Plane1Curve, End(137));
    d.Dots(ThinPen(Red), ColorBrush(White), {Plane1Base, S}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plane1Curve}, 3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {End(137)}, 2);
    d.Labels(16, Times, Regular, {{Plane1Curve, -13, -10, "3"}});
}

void Points4To6() {
    Plane2EndFirst = End(100);
    Plane2EndSecond = End(163);
    Plane2Trace = PlaneF(Plane2EndFirst);
    Select(ThickPen(Teal));
    d.Line(A, Plane2Trace);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plane2EndFirst, Plane2EndSecond, A}, 2);
    d.Dots(ThinPen(Red), ColorBrush(White), {Plane2Trace}, 2);
    d.Labels(16, Times, Regular,
             {{Plane2EndFirst, 5, -13, "4"}, {Plane2EndSecond, 5, -4, "5"}, {Plane2Trace, 2, 2, "6"}});
}

void Points7To9() {
    Plane2Base = PlaneG(Plane2Trace);
    Plane2CurveFirst = CurvePoint(Plane2Base, Plane2EndFirst);
    Plane2CurveSecond = CurvePoint(Plane2Base, Plane2EndSecond);
    Select(ThickPen(Teal));
    LineAcross(d, Plane2EndSecond, PixelBelow(), Plane2CurveSecond);
    d.Line(Plane2Trace, Plane2Base);
    d.Line(Plane2Base, S);
    d.Dots(ThinPen(Red), ColorBrush(White), {Plane2Trace, Plane2Base, S}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plane2EndFirst, Plane2EndSecond}, 2);
    d.Dots({Plane2CurveFirst});
    PixelBelow().Dot(Plane2CurveSecond);
    d.Labels(16, Times, Regular, {{Plane2Base, -3, 2, "7"}, {Plane2CurveFirst, -11, 1, "8"}});
    PixelBelow().Labels(16, Times, Regular, {{Plane2CurveSecond, -13, -10, "9"}});
}

void Points10And11() {
    Plane3End = End(0);
    Plane3Trace = PlaneF(Plane3End);
    Select(ThickPen(Teal));
    d.Line(A, Plane3Trace);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plane3End, A}, 2);
    d.Dots(ThinPen(Red), ColorBrush(White), {Plane3Trace}, 2);
    d.Labels(15, Times, Regular, {{Plane3End, -15, -2, "10"}, {Plane3Trace, -3, 2, "11"}});
}

void Points12And13() {
    Plane3Base = PlaneG(Plane3Trace);
    Plane3Curve = CurvePoint(Plane3Base, Plane3End);
    Select(ThickPen(Teal));
    d.Line(Plane3Trace, Plane3Base);
    d.Line(Plane3Base, S);
    d.Dots(ThinPen(Red), ColorBrush(White), {Plane3Trace, Plane3Base, S}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plane3Curve}, 3);
    d.Labels(15, Times, Regular, {{Plane3Base, 3, -13, "12"}, {Plane3Curve, 3, -15, "13"}});
}

void Point14() {
    Plane4End = {C.x, C.y - 74.2};
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plane4End}, 2);
    d.Labels(15, Times, Regular, {{Plane4End, 3, 0, "14"}});
}

void Points15And16() {
    const Crossings baseCrossings = IntersectLineEllipse(O.x, O.y, BaseSemiAxisX, BaseSemiAxisY, B.x, B.y, XAxisSlope);
    Plane4Base = {baseCrossings.b.x, baseCrossings.b.y};
    Plane4Curve = CurvePoint(Plane4Base, Plane4End);
    Select(ThickPen(Teal));
    d.Line(Plane4Base, S);
    d.Line(Plane4End, Plane4Curve);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plane4Curve}, 3);
    d.Dots(ThinPen(Red), ColorBrush(White), {Plane4Base, S}, 2);
    d.Labels(15, Times, Regular, {{Plane4Base, -2, 4, "15"}, {Plane4Curve, -19, -10, "16"}});
}

void PlaneThroughQ() {
    FQ = PlaneF(End(120));
    Select(ThickPen(Teal));
    d.Line(A, FQ);
    d.Dots(ThinPen(Red), ColorBrush(Red), {End(120), End(150), A}, 2);
    d.Dots(ThinPen(Red), ColorBrush(White), {FQ}, 2);
}

void PointsX1X2() {
    GQ = PlaneG(FQ);
    X1 = CurvePoint(GQ, End(120));
    X2 = CurvePoint(GQ, End(150));
    Select(ThickPen(Teal));
    d.Line(End(150), X2);
    d.Line(End(120), X1);
    d.Line(FQ, GQ);
    d.Line(GQ, S);
    d.Dots(ThinPen(Red), ColorBrush(White), {FQ, GQ, S}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {X1, X2}, 3);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ApexLineSA, PointsBAndC, LineThroughB, PlaneThroughEnds, TraceFDFE, Points1And2, Point3, Points4To6, Points7To9, Points10And11, Points12And13, Point14, Points15And16, PlaneThroughQ,
    PointsX1X2, CurveOfIntersection, PointsUV,
};
// clang-format on

}  // namespace

void Illustration12_11() { RunStep(Steps); }

// Illustration 12.11: in rectangular isometry, the line where a horizontal
// cylinder meets a right circular cone, by the rotating plane: every
// auxiliary plane holds the line SA through the apex parallel to the
// cylinder's axis, and cuts both solids along generators.  Every point is
// a point of the picture, in design units.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>

namespace {

const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The cone: its apex S above its base centre O, the base circle's radius.
constexpr Pt S = {200, 20};
constexpr Pt O = {200, 370};
constexpr double ConeRadius = 140;
// The figure's sizes are drawn at this scale: the cone's height 250 and
// radius 100 stand above already scaled (350 and 140), the cylinder's
// height of axis and radius are scaled here.
constexpr double DrawingScale = 1.4;
// The cylinder: the centre K of its near end stands this far above O, its
// axis runs along X for its length |KC| to the centre C of its end face.
constexpr double CylinderAxisHeight = 95 * DrawingScale;
constexpr double CylinderLength = 230;
constexpr double CylinderRadius = 53 * DrawingScale;
// In isometry a circle of radius r seen across an axis is an ellipse of
// semi-axes 1.22 r and 0.71 r.
constexpr double EllipseMajorShare = 1.22;
constexpr double EllipseMinorShare = 0.71;
// The end face's outline drawn through 2n + 1 points of its ellipse.
constexpr int EndFaceHalfSamples = 100;
// The points of the end face the planes are taken through, by their
// parameter on its ellipse in hundredths of a half turn (0 is point 10, an
// end of the major axis): E and D (whose planes bound the trace line
// FD-FE), the second plane's pair 4 and 5, the third plane's 10 and the
// pair of the plane through Q.
constexpr double EndFaceParts = 100;
constexpr int EndEAt = 15;
constexpr int EndDAt = 137;
constexpr int End4At = 100;
constexpr int End5At = 163;
constexpr int End10At = 0;
constexpr int EndQAt = 120;
constexpr int EndQSecondAt = 150;
// The trace line drawn first through B runs this far either side of it.
constexpr double TraceLineHalfLength = 140;
// The curve of intersection by as many planes, through end points evenly
// spaced in the end face's parameter; the first half behind, the second
// in front, both holding the middle plane's point.
constexpr int CurvePlanes = 60;
// The axes' triad at T, its axes' length; the centre lines' half length.
constexpr Pt TriadOrigin = {50, 70};
constexpr double TriadAxisLength = 50;
constexpr double CentreLineHalf = 15;
// How far the bodies' axes run on past them: in the first steps, and in
// the clean drawing.
constexpr double AxesOverhang = 15;
constexpr double AxesOverhangClean = 10;
// How far the cone's axis runs on above the apex.
constexpr double AxisAboveApex = 10;
constexpr double GivenDotRadius = 2;
constexpr double CurveDotRadius = 3;
// The figure sets point 9, the second plane's second curve point, with its
// dot, its link and its name, a step of the screen below where its planes
// put it.
constexpr ScreenOffset Point9Below = {0, 1};

// ---------------------------------------------------------- construction
// The isometric axes X and Y fall and rise at AxisTilt from the level.
// The slope of the X axis in the picture: lines along X have slope k, along
// Y slope -k.
constexpr double AxisTilt = Pi / 6;
const double XAxisSlope = std::sin(AxisTilt) / std::cos(AxisTilt);

// An offset of l design units along the X axis (to the right and down) or
// along the Y axis (to the right and up).
Pt AlongX(const Pt& p, double l) { return {p.x + l * std::cos(AxisTilt), p.y + l * std::sin(AxisTilt)}; }
Pt AlongY(const Pt& p, double l) { return {p.x + l * std::cos(AxisTilt), p.y - l * std::sin(AxisTilt)}; }

// A plane of the pencil through SA: its point on the trace line (F), on the
// base (G), and the curve points where the cone's generator SG meets the
// cylinder's generators through its one or two end points.
struct PencilPlane {
    Pt trace, base, curve, secondCurve;
};

struct Figure {
    // The base ellipse's semi-axes, the slope from O to the contact point T1
    // of the cone's contour generator, the end face's semi-axes.
    double baseSemiAxisX, baseSemiAxisY, contourSlope, endSemiMajor, endSemiMinor;
    // K and C the centres of the cylinder's ends; T1, T2 where the cone's
    // contour generators touch the base; M1, M2 the ends of the cylinder's
    // contour generators on the end face, M1AtK and M2AtK at the other end.
    Pt K, C, T1, T2, M1, M2, M1AtK, M2AtK;
    // A on the line SA with |SA| = |KC|, B below it on the base's plane;
    // the ends of the trace line through B that the planes' traces FD-FE
    // replace; FE where the plane through E meets it; point 14, the end
    // face's top.
    Pt A, B, traceLineStart, traceLineEnd, FE, End14;
    // The end face's points E, D, 4, 5, 10 and the pair through Q.
    Pt EndE, EndD, End4, End5, End10, EndQ, EndQSecond;
    // The planes through D (points 1-3), through 4 and 5 (6-9), through 10
    // (11-13), through 14 (15, 16; its trace is B) and through Q (X1, X2).
    PencilPlane throughD, through4And5, through10, through14, throughQ;
    Pt curveBehind[CurvePlanes / 2 + 1], curveInFront[CurvePlanes / 2];
    // U where the contour generators through M2 and T1 meet, V where the one
    // through M1 meets the base.
    Pt U, V;
};

// Where the line along X through f meets the base ellipse (the nearer of
// its crossings).
Pt BaseAlongXFrom(const Figure& f, const Pt& p) {
    const Crossings baseCrossings = LineMeetsEllipse({O.x, O.y}, f.baseSemiAxisX, f.baseSemiAxisY, {p.x, p.y},
                                                     XAxisSlope);
    return baseCrossings.b;
}
// Where the plane through SA and the end point q meets the trace line: the
// line from A through q on the line along Y through B.
Pt TraceThrough(const Figure& f, const Pt& q) { return Meet(f.B, -XAxisSlope, f.A, Slope(f.A, q)); }
// Where the cone's generator SG meets the cylinder's generator through q.
Pt CurvePoint(const Pt& g, const Pt& q) { return Meet(S, Slope(S, g), q, XAxisSlope); }
// The plane of the pencil with its trace point, through one end point or two.
PencilPlane PlaneThrough(const Figure& f, const Pt& trace, const Pt& end, const Pt& secondEnd) {
    PencilPlane p{};
    p.trace = trace;
    p.base = BaseAlongXFrom(f, trace);
    p.curve = CurvePoint(p.base, end);
    p.secondCurve = CurvePoint(p.base, secondEnd);
    return p;
}
PencilPlane PlaneThrough(const Figure& f, const Pt& end, const Pt& secondEnd) {
    return PlaneThrough(f, TraceThrough(f, end), end, secondEnd);
}

// The bodies from the givens, the line SA and its trace, the planes and
// their points, the whole curve, the points U and V.  It runs once, as the
// program starts.
Figure BuildFigure() {
    Figure f{};
    f.baseSemiAxisX = EllipseMajorShare * ConeRadius;
    f.baseSemiAxisY = EllipseMinorShare * ConeRadius;
    const Crossings pointsT1And2 = EllipseTangentsFromPoint({O.x, O.y}, f.baseSemiAxisX, f.baseSemiAxisY, {S.x, S.y});
    f.T1 = pointsT1And2.a;
    f.T2 = pointsT1And2.b;
    f.contourSlope = Slope(O, f.T1);
    f.K = {O.x, O.y - CylinderAxisHeight};
    f.C = AlongX(f.K, CylinderLength);
    f.endSemiMajor = EllipseMajorShare * CylinderRadius;
    f.endSemiMinor = EllipseMinorShare * CylinderRadius;
    const Crossings pointsM1And2 = PointsAlong(f.C, -1 / XAxisSlope, f.endSemiMajor);
    f.M1 = pointsM1And2.a;
    f.M2 = pointsM1And2.b;
    f.M1AtK = AlongX(f.M1, -CylinderLength);
    f.M2AtK = AlongX(f.M2, -CylinderLength);
    f.A = AlongX(S, CylinderLength);
    f.B = {f.A.x, f.A.y + (O.y - S.y)};
    const Crossings traceLineEnds = PointsAlong(f.B, -XAxisSlope, TraceLineHalfLength);
    f.traceLineStart = traceLineEnds.a;
    f.traceLineEnd = traceLineEnds.b;
    // The end face's point at j hundredths of a half turn.
    const auto endAt = [&f](int j) {
        return EllipsePointPair({f.C.x, f.C.y}, f.endSemiMajor, f.endSemiMinor, -1 / XAxisSlope, j * Pi / EndFaceParts)
            .a;
    };
    f.EndE = endAt(EndEAt);
    f.EndD = endAt(EndDAt);
    f.End4 = endAt(End4At);
    f.End5 = endAt(End5At);
    f.End10 = endAt(End10At);
    f.EndQ = endAt(EndQAt);
    f.EndQSecond = endAt(EndQSecondAt);
    f.FE = TraceThrough(f, f.EndE);
    f.throughD = PlaneThrough(f, f.EndD, f.EndD);
    f.through4And5 = PlaneThrough(f, f.End4, f.End5);
    f.through10 = PlaneThrough(f, f.End10, f.End10);
    f.End14 = {f.C.x, f.C.y - CylinderRadius};
    f.through14 = PlaneThrough(f, f.B, f.End14, f.End14);
    f.throughQ = PlaneThrough(f, f.EndQ, f.EndQSecond);
    // The end point at parameter t of the end face's ellipse and its plane's
    // curve point.
    for (int i = 0; i < CurvePlanes; ++i) {
        const double t = i * Pi / (CurvePlanes / 2);
        const Pt q = EllipsePointPair({f.C.x, f.C.y}, f.endSemiMajor, f.endSemiMinor, -1 / XAxisSlope, t).a;
        const Pt x = CurvePoint(BaseAlongXFrom(f, TraceThrough(f, q)), q);
        if (i <= CurvePlanes / 2) f.curveBehind[i] = x;
        if (i >= CurvePlanes / 2) f.curveInFront[i - CurvePlanes / 2] = x;
    }
    f.U = Meet(f.M2, XAxisSlope, S, Slope(S, f.T1));
    f.V = BaseAlongXFrom(f, f.M1);
    return f;
}
const Figure F = BuildFigure();

// ----------------------------------------------------------------- steps
// The end face's outline, in the pen in force.
void EndFaceOutline() { d.TiltedEllipse(F.C, F.endSemiMajor, F.endSemiMinor, -1 / XAxisSlope, EndFaceHalfSamples); }
// The base ellipse's arc between the slopes k1 and k2 from O, between the
// ends of their diameters `ends` names, in the pen in force.
void BaseEllipseArc(double k1, double k2, ArcEnds ends) { d.Arc(O, F.baseSemiAxisX, F.baseSemiAxisY, k1, k2, ends); }
// The view that sets point 9 (Point9Below).
View Point9View() { return MovedOnScreen(d, Point9Below); }
// A plane's generators from its trace point: to the base, and the cone's
// on to the apex, the three points marked again over them.
void TraceToApex(const PencilPlane& p) {
    d.Line(p.trace, p.base);
    d.Line(p.base, S);
    d.Dots(ThinPen(Red), ColorBrush(White), {p.trace, p.base, S}, GivenDotRadius);
}

// The axes' triad and the centre lines of the base and of the end face.
void TriadAndCentreLines() {
    Select(ThinPen(Black));
    const Pt t = TriadOrigin, x = AlongX(t, TriadAxisLength);
    d.Line(t, x);
    d.Line(t, {2 * t.x - x.x, x.y});
    d.Line(t, t - Pt{0, TriadAxisLength});
    d.Line(AlongX(O, -CentreLineHalf), AlongX(O, CentreLineHalf));
    d.Line(AlongY(O, -CentreLineHalf), AlongY(O, CentreLineHalf));
    d.Line(AlongY(F.C, -CentreLineHalf), AlongY(F.C, CentreLineHalf));
    d.Line(F.C - Pt{0, CentreLineHalf}, F.C + Pt{0, CentreLineHalf});
}
// The cone's and the cylinder's axes, run on `beyond` past the bodies.
void AxesOfBodies(double beyond) {
    Select(AxisPen);
    d.Line(O + Pt{0, beyond}, S - Pt{0, AxisAboveApex});
    d.Line(PointAtX(F.C, XAxisSlope, F.K.x - beyond), PointAtX(F.C, XAxisSlope, F.C.x + beyond));
}

void Given() {
    SetCaption("    12.11  Цилиндр  и  конус");
    TriadAndCentreLines();
    Select(ThickPen(DarkBlue));
    d.Line(S, F.T1);
    d.Line(S, F.T2);
    BaseEllipseArc(-F.contourSlope, F.contourSlope, FirstToFirst);
    EndFaceOutline();
    d.Line(F.M1, F.M1AtK);
    d.Line(F.M2, F.M2AtK);
    Select(DashedPen(Blue));
    BaseEllipseArc(F.contourSlope, -F.contourSlope, FirstToFirst);
    AxesOfBodies(AxesOverhang);
    d.Dots(ThinPen(Red), ColorBrush(White), {O, F.C, S}, GivenDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.K}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{S, -17, -12, "S"}, {O, -13, 5, "O"}, {F.C, 3, -23, "C"}, {F.K, 4, -16, "K"}});
    Text12_11Page1();
}

// The whole curve through the planes' points, the half behind dashed and
// the half in front solid, and the points found plane by plane.
void CurveOfIntersection() {
    Select(DashedPen(Blue));
    d.Path(F.curveBehind);
    Select(ThickPen(DarkBlue));
    d.Path(F.curveInFront);
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {F.throughQ.curve, F.throughQ.secondCurve, F.through14.curve, F.through10.curve, F.through4And5.curve},
           CurveDotRadius);
    Point9View().Dot(F.through4And5.secondCurve, CurveDotRadius);
    d.Dots({F.throughD.curve}, CurveDotRadius);
}

// The clean drawing: the contour generators cut at U and at the curve, the
// base's visible arc up to V, the curve, the axes.
void CleanDrawingToUAndV() {
    const double sV = Slope(O, F.V);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    d.Line(S, F.T2);
    d.Line(S, F.U);
    BaseEllipseArc(-F.contourSlope, sV, FirstToSecond);
    EndFaceOutline();
    d.Line(F.M1, F.through4And5.curve);
    d.Line(F.M2, F.through10.curve);
    d.Path(F.curveInFront);
    Select(DashedPen(Blue));
    d.Path(F.curveBehind);
    d.Line(F.T1, F.U);
    BaseEllipseArc(sV, -F.contourSlope, SecondToFirst);
    AxesOfBodies(AxesOverhangClean);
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
    d.Line(ThickPen(Teal), S, F.A);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.A}, GivenDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(White), {S}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{F.A, -4, -24, "A"}, {F.A, -100, -85, "|SA| = |KC|"}});
}

void PointB() {
    Select(ThickPen(Teal));
    d.Line(F.A, F.B);
    d.Line(F.B, O);
    d.Dots(ThinPen(Red), ColorBrush(White), {O, F.C}, GivenDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.A, F.B}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{F.B, -4, 2, "B"}, {F.A, 6, 75, "h"}});
}

void LineThroughB() {
    d.Line(ThickPen(Teal), F.traceLineStart, F.traceLineEnd);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.B}, GivenDotRadius);
}

void PlanesThroughEAndD() {
    Select(ThickPen(Teal));
    d.Line(F.A, F.FE);
    d.Line(F.A, F.throughD.trace);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.EndE, F.EndD, F.A, F.B}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{F.EndE, 6, -12, "E"}, {F.EndD, -14, -24, "D"}});
}

// The line through B wiped in white and the trace FD-FE drawn on it.
void WipeLineThroughBForTraceFDFE() {
    d.Line(ThickPen(White), F.traceLineStart, F.traceLineEnd);
    d.Line(ThickPen(Teal), F.throughD.trace, F.FE);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.B}, GivenDotRadius);
}

void Points1And2() {
    const PencilPlane& p = F.throughD;
    d.Line(ThickPen(Teal), p.trace, p.base);
    d.Dots(ThinPen(Red), ColorBrush(White), {p.trace, p.base}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{p.trace, 4, -2, "1"}, {p.base, -3, 2, "2"}});
}

void Point3() {
    const PencilPlane& p = F.throughD;
    Select(ThickPen(Teal));
    d.Line(p.base, S);
    d.Line(p.curve, F.EndD);
    d.Dots(ThinPen(Red), ColorBrush(White), {p.base, S}, GivenDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(Red), {p.curve}, CurveDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.EndD}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{p.curve, -13, -10, "3"}});
}

void Points4To6() {
    const PencilPlane& p = F.through4And5;
    d.Line(ThickPen(Teal), F.A, p.trace);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.End4, F.End5, F.A}, GivenDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(White), {p.trace}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{F.End4, 5, -13, "4"}, {F.End5, 5, -4, "5"}, {p.trace, 2, 2, "6"}});
}

void Points7To9() {
    const PencilPlane& p = F.through4And5;
    Select(ThickPen(Teal));
    LineBetweenViews(d, F.End5, Point9View(), p.secondCurve);
    TraceToApex(p);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.End4, F.End5}, GivenDotRadius);
    d.Dots({p.curve}, CurveDotRadius);
    Point9View().Dot(p.secondCurve, CurveDotRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{p.base, -3, 2, "7"}, {p.curve, -11, 1, "8"}});
    Point9View().Labels(16, Times, Regular, {{p.secondCurve, -13, -10, "9"}});
}

void Points10And11() {
    const PencilPlane& p = F.through10;
    d.Line(ThickPen(Teal), F.A, p.trace);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.End10, F.A}, GivenDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(White), {p.trace}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(15, Times, Regular, {{F.End10, -15, -2, "10"}, {p.trace, -3, 2, "11"}});
}

void Points12And13() {
    const PencilPlane& p = F.through10;
    Select(ThickPen(Teal));
    TraceToApex(p);
    d.Dots(ThinPen(Red), ColorBrush(Red), {p.curve}, CurveDotRadius);
    SelectTextColour(BlackText);
    d.Labels(15, Times, Regular, {{p.base, 3, -13, "12"}, {p.curve, 3, -15, "13"}});
}

void Point14() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.End14}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(15, Times, Regular, {{F.End14, 3, 0, "14"}});
}

void Points15And16() {
    const PencilPlane& p = F.through14;
    Select(ThickPen(Teal));
    d.Line(p.base, S);
    d.Line(F.End14, p.curve);
    d.Dots(ThinPen(Red), ColorBrush(Red), {p.curve}, CurveDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(White), {p.base, S}, GivenDotRadius);
    SelectTextColour(BlackText);
    d.Labels(15, Times, Regular, {{p.base, -2, 4, "15"}, {p.curve, -19, -10, "16"}});
}

void PlaneThroughQ() {
    d.Line(ThickPen(Teal), F.A, F.throughQ.trace);
    d.Dots(ThinPen(Red), ColorBrush(Red), {F.EndQ, F.EndQSecond, F.A}, GivenDotRadius);
    d.Dots(ThinPen(Red), ColorBrush(White), {F.throughQ.trace}, GivenDotRadius);
}

void PointsX1X2() {
    const PencilPlane& p = F.throughQ;
    Select(ThickPen(Teal));
    d.Line(F.EndQSecond, p.secondCurve);
    d.Line(F.EndQ, p.curve);
    TraceToApex(p);
    d.Dots(ThinPen(Red), ColorBrush(Red), {p.curve, p.secondCurve}, CurveDotRadius);
}

const StepRoutine Steps[] = {
    Given,       ApexLineSA,    PointB,        LineThroughB, PlanesThroughEAndD,  WipeLineThroughBForTraceFDFE,
    Points1And2, Point3,        Points4To6,    Points7To9,   Points10And11,       Points12And13,
    Point14,     Points15And16, PlaneThroughQ, PointsX1X2,   CurveOfIntersection, CleanDrawingToUAndV,
};

}  // namespace

void Illustration12_11() { RunStep(Steps); }

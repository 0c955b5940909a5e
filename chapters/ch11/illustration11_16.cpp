// Illustration 11.16: the development of the front half of a transition
// piece from a rectangle below to a circle above whose centre lies just
// beyond the rectangle's right short side.  The isosceles triangle ABC of
// the left end is built first, then the conical piece about corner A
// generator by generator (true lengths by the right-triangle method at the
// left edge), the front face, the conical piece about corner D and the
// isosceles triangle DEF of the right end.  Two cycles repeat four steps
// once per generator.  Every point and length is in design units, drawn
// through one Drawing; each developed point is the crossing of two circles
// about points developed before it.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

const View d(DesignUnits);

// Both views of the form, in their own pens.
void DrawFormViews();

// The given form: the front view's base and top levels, the height, the
// circle (radius, centre x, plan y), the x of the rectangle's short sides AB
// and DE, its half width, the x where the true lengths are built, and the
// points of both views (the long sides meet the circle at
// BackSideOnCircle and FrontSideOnCircle; B's tangent touches it at
// TangentFromB).
// The form is drawn 1.9 times its dimensions.
constexpr double FrontBaseY = 285;
constexpr double FrontTopY = FrontBaseY - 1.9 * 100;
constexpr double FormHeight = FrontBaseY - FrontTopY;
constexpr double CircleRadius = 1.9 * 40;
constexpr double CircleX = 306;
constexpr double CirclePlanY = FrontBaseY + CircleRadius + 1.9 * 30;
constexpr double SideABX = CircleX - 1.9 * 120;
constexpr double SideDEX = CircleX - 1.9 * 15;
constexpr double HalfWidth = 1.9 * 18;
constexpr double TrueLengthX = 20;
constexpr Pt A1 = {SideABX, CirclePlanY + HalfWidth}, B1 = {SideABX, CirclePlanY - HalfWidth};
constexpr Pt D1 = {SideDEX, CirclePlanY + HalfWidth}, E1 = {SideDEX, CirclePlanY - HalfWidth};
constexpr Pt A2 = {SideABX, FrontBaseY}, D2 = {SideDEX, FrontBaseY};
constexpr Pt C1 = {CircleX - CircleRadius, CirclePlanY}, F1 = {CircleX + CircleRadius, CirclePlanY};
constexpr Pt Front = {CircleX, CirclePlanY + CircleRadius}, Back = {CircleX, CirclePlanY - CircleRadius};
constexpr Pt C2 = {CircleX - CircleRadius, FrontTopY}, F2 = {CircleX + CircleRadius, FrontTopY};
constexpr Pt FrontUp = {CircleX, FrontTopY};
// Where the long sides meet the circle: the half chord at the half width.
const double SideInCircle = ClampedRoot(CircleRadius * CircleRadius - HalfWidth * HalfWidth);
const Pt BackSideOnCircle = {CircleX - SideInCircle, CirclePlanY - HalfWidth};
const Pt FrontSideOnCircle = {CircleX - SideInCircle, CirclePlanY + HalfWidth};
// The tangent from B' to the circle touches it on its right (the back
// point where none is found).
Pt TangentPointFromB() {
    const Crossings tangents = EllipseTangentsFromPoint(CircleX, CirclePlanY, CircleRadius, CircleRadius, B1.x, B1.y);
    if (tangents.count <= 0) return Back;
    return tangents.a.x > tangents.b.x ? tangents.a : tangents.b;
}
const Pt TangentFromB = TangentPointFromB();
// The development: its origin and axis, AB on it, the true length of AC,
// the arc step (a sixteenth of the circle); D, E and the axis of DEF.
constexpr double DevelopmentX = CircleX + CircleRadius + 55;
constexpr double DevelopmentAxisY = CirclePlanY - 150;
constexpr Pt A = {DevelopmentX, DevelopmentAxisY + HalfWidth}, B = {DevelopmentX, DevelopmentAxisY - HalfWidth};
const double TrueLengthAC = std::hypot(CircleX - CircleRadius - SideABX, FormHeight);
constexpr double ArcStep = CircleRadius * Pi / 8;
Pt D, E, MidpointDE, AxisE1, AxisE2;
// The division points of the current conical piece, the current pass, its
// lengths and the offset of the right triangle (first cycle).
Pt Q[5];
int Pass;
double PlanLength, TrueLength, LegOffset, LastTrueLength;
// The developed edge of the circle, one point per generator: C, the three
// divisions about A, the front point, the three divisions about D, and F.
constexpr int DivisionsAboutAOrD = 3;
enum : int { C, FrontPoint = C + DivisionsAboutAOrD + 1, F = FrontPoint + DivisionsAboutAOrD + 1, EdgePoints };
std::array<Pt, EdgePoints> DevelopedEdge{};
constexpr Pt CircleCentre() { return {CircleX, CirclePlanY}; }

void HollowDotAt(const Pt& p) { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {p}, 3); }
// n equal-length strokes across the middle of the segment pq: thick black,
// 14 units long, normal to the segment, 4 units apart along it.
void StrokesAlong(const Pt& p, const Pt& q, int n) {
    const double len = Distance(p, q);
    if (len <= 0) return;
    const Pt along = (q - p) / len, across = {along.y, -along.x};
    Select(ThickPen(Black));
    for (int k = 0; k < n; ++k) {
        const Pt middle = Midpoint(p, q) + (k - (n - 1) / 2.0) * 4 * along;
        d.Line(middle - 7 * across, middle + 7 * across);
    }
}

// The pieces that the redraws show again.
void AxisAbc() {
    Select(AxisPen);
    d.Line(Pt{DevelopmentX - 10, DevelopmentAxisY}, Pt{DevelopedEdge[C].x + 20, DevelopmentAxisY});
}
void TriangleAbc() {
    Select(ThickPen(DarkBlue));
    d.Path({A, B, DevelopedEdge[C], A});
}
// The triangles about apex from the developed edge's points from..to.
void Fan(int from, int to, const Pt& apex) {
    for (int k = from; k <= to; ++k) {
        d.Line(apex, DevelopedEdge[k]);
        d.Line(DevelopedEdge[k - 1], DevelopedEdge[k]);
    }
}
void FirstHighlight() {
    Select(ThickPen(Red));
    d.CircleArc(CircleCentre(), CircleRadius, 0, UprightSlope, SecondToFirst);
    d.Line(A1, C1);
    d.Line(A1, Front);
    d.Path({A2, C2, FrontUp, A2});
}
void SecondHighlight() {
    Select(ThickPen(Red));
    d.Path({D2, FrontUp, F2, D2});
    d.Line(D1, Front);
    d.Line(D1, F1);
    d.CircleArc(CircleCentre(), CircleRadius, UprightSlope, 0, FirstToFirst);
}
void DivisionDots() {
    for (int k = 1; k <= 3; ++k) {
        HollowDotAt(Q[k]);
        HollowDotAt({Q[k].x, FrontTopY});
    }
}
void LineH(double off) {
    Select(ThickPen(Purple));
    d.Line(Pt{TrueLengthX, FrontBaseY + off}, Pt{TrueLengthX, FrontTopY + off});
    d.Labels(19, Times, Italic, {FreeLabel{{TrueLengthX, 0.4 * FrontBaseY + 0.6 * FrontTopY + off}, 5, 0, "H"}});
}
// The horizontal leg of the right triangle at the top line (moved by off),
// with its right-angle mark.
void Leg(double a, double off) {
    Select(ThickPen(Teal));
    d.Line(Pt{TrueLengthX, FrontTopY + off}, Pt{TrueLengthX + a, FrontTopY + off});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.RightAngleSign(SignOnAxes{{TrueLengthX, FrontTopY + off}, 1, 1, 12, 6, 6}, 2, NoPen, NoBrush);
}
void Hypotenuse(double a, double off) {
    Select(ThickPen(Red));
    d.Line(Pt{TrueLengthX, FrontBaseY + off}, Pt{TrueLengthX + a, FrontTopY + off});
}
// The crossing of two circles, the one of greater or of smaller x; the
// previous point when they do not meet.
Pt CircleCrossing(const Pt& c1, double r1, const Pt& c2, double r2, bool greaterX, const Pt& fallback) {
    const Crossings circleCrossings = IntersectCircles(c1, r1, c2, r2);
    if (circleCrossings.count <= 0) return fallback;
    const bool aFirst = circleCrossings.a.x > circleCrossings.b.x ? greaterX : !greaterX;
    return aFirst ? circleCrossings.a : circleCrossings.b;
}
// The slope from p towards q, kept finite on a degenerate window.
double SlopeTo(const Pt& p, double qx, double qy) {
    const double dx = qx - p.x;
    return std::fabs(dx) < 1e-9 ? 1e9 : (qy - p.y) / dx;
}
void RedrawViews() {
    ClearScreen();
    DrawFormViews();
}


void DrawFormViews() {
    Select(ThickPen(DarkBlue));
    d.Path({A2, D2, FrontUp, A2, C2, F2, D2});
    d.EllipseOutline(CircleCentre(), CircleRadius);
    d.Path({B1, A1, C1, B1});
    d.Path({E1, D1, F1, E1});
    d.Line(E1, Back);
    d.Line(D1, Front);
    d.Line(B1, TangentFromB);
    d.Line(A1, Front);
    d.Line(BackSideOnCircle, E1);
    d.Line(FrontSideOnCircle, D1);
    Select(DashedPen(Blue));
    d.Line(B1, BackSideOnCircle);
    d.Line(A1, FrontSideOnCircle);
    Select(AxisPen);
    d.Line(Pt{CircleX, CirclePlanY - CircleRadius - 10}, Pt{CircleX, CirclePlanY + CircleRadius + 10});
    d.Line(Pt{SideABX - 10, CirclePlanY}, Pt{CircleX + CircleRadius + 10, CirclePlanY});
    Select(ThinPen(Black));
    d.Line(Pt{0, FrontBaseY}, Pt{SideABX, FrontBaseY});
    d.Line(Pt{SideDEX, FrontBaseY}, Pt{CircleX + CircleRadius + 10, FrontBaseY});
}


void Given() {
    SetCaption("    11.16  Развёртка  технической  формы");
    DrawFormViews();
    Text11_16Page1();
    Text11_16Page2();
}

void LinksOfSides() {
    Select(EmeraldPen);
    d.Line(B1, A2);
    d.Line(E1, D2);
    Select(ThickPen(Red));
    d.Line(B1, A1);
    d.Line(BackSideOnCircle, E1);
    d.Line(E1, D1);
    d.Line(D1, FrontSideOnCircle);
    d.Line(A2, D2);
    Select(ThickPen(White));
    d.Line(B1, BackSideOnCircle);
    d.Line(A1, FrontSideOnCircle);
    Select(DashedPen(Red));
    d.Line(B1, BackSideOnCircle);
    d.Line(A1, FrontSideOnCircle);
}

void CircleAndLinks() {
    Select(EmeraldPen);
    d.Line(C1, C2);
    d.Line(F1, F2);
    Select(ThickPen(Red));
    d.EllipseOutline(CircleCentre(), CircleRadius);
    d.Line(C2, F2);
}

void FaceABCInViews() {
    RedrawViews();
    Select(ThickPen(Red));
    d.Line(A2, C2);
    d.Path({B1, A1, C1, B1});
    Select(EmeraldPen);
    d.Line(B1, A2);
    d.Line(C1, C2);
    for (const Pt& p : {C1, A1, B1, A2, C2}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {FreeLabel{A1, -22, -10, "A'"},
              {B1, -22, -10, "B'"},
              {C1, 5, -20, "C'"},
              {A2, 6, 2, "A''"},
              {C2, -6, -20, "C''"}});
    Text11_16Page1();
    Text11_16Page3();
}

void DevelopmentStart() {
    Select(ThickPen(Red));
    d.Line(A, B);
    d.Dots(ThinPen(Red), ColorBrush(White), {A, B}, 2);
    d.Labels(19, Times, Italic, {FreeLabel{A, -20, -10, "A"}, {B, -20, -10, "B"}});
}

void PointP0() {
    DevelopedEdge[C] = {DevelopmentX + TrueLengthAC + 3, DevelopmentAxisY};
    Select(ThickPen(Purple));
    d.Line(Pt{DevelopmentX, DevelopmentAxisY}, DevelopedEdge[C]);
    d.Dots(ThinPen(Red), ColorBrush(White), {DevelopedEdge[C]}, 2);
    StrokesAlong({DevelopmentX, DevelopmentAxisY}, DevelopedEdge[C], 1);
    StrokesAlong(A2, C2, 1);
    d.Labels(19, Times, Italic, {FreeLabel{DevelopedEdge[C], 5, -10, "C"}});
}

void TriangleDeveloped() {
    Select(ThickPen(Red));
    d.Path({B, DevelopedEdge[C], A});
    for (const Pt& p : {DevelopedEdge[C], A, B}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
}

void FirstFaceDone() {
    RedrawViews();
    TriangleAbc();
    AxisAbc();
    Text11_16Page1();
    Text11_16Page3();
}

void FirstConeHighlighted() {
    FirstHighlight();
    Text11_16Page4();
}

void DivisionOfFirstArc() {
    for (int i = 1; i <= 4; ++i)
        Q[i] = {CircleX + CircleRadius * std::cos(Pi - i * Pi / 8),
                CirclePlanY + CircleRadius * std::sin(Pi - i * Pi / 8)};
    DivisionDots();
    LineH(0);
    Pass = 1;
    LegOffset = 0;
}

void PlanLengthOfGenerator() {
    PlanLength = std::hypot(Q[Pass].x - A1.x, Q[Pass].y - A1.y);
    TrueLength = std::hypot(PlanLength, FormHeight);
    Leg(PlanLength, LegOffset);
    Select(ThickPen(Teal));
    d.Line(A1, Q[Pass]);
    HollowDotAt(Q[Pass]);
    StrokesAlong({TrueLengthX, FrontTopY + LegOffset}, {TrueLengthX + PlanLength, FrontTopY + LegOffset}, 1);
    StrokesAlong(A1, Q[Pass], 1);
}

void HypotenuseOfGenerator() { Hypotenuse(PlanLength, LegOffset); }

void DevelopedPoint() {
    DevelopedEdge[C + Pass] = CircleCrossing(A, TrueLength, DevelopedEdge[C + Pass - 1], ArcStep, Pass <= 2,
                                             DevelopedEdge[C + Pass - 1]);
    Select(EmeraldPen);
    d.EllipseOutline(DevelopedEdge[C + Pass - 1], ArcStep + 1);
    Select(ThickPen(Red));
    d.Line(A, DevelopedEdge[C + Pass]);
    d.Line(DevelopedEdge[C + Pass - 1], DevelopedEdge[C + Pass]);
    StrokesAlong({TrueLengthX, FrontBaseY + LegOffset}, {TrueLengthX + PlanLength, FrontTopY + LegOffset}, 2);
    StrokesAlong(A, DevelopedEdge[C + Pass], 2);
}

void NextGeneratorOfFirstCone() {
    if (Pass == 3) LegOffset = -40;
    RedrawViews();
    TriangleAbc();
    AxisAbc();
    FirstHighlight();
    Fan(C + 1, C + Pass, A);
    DivisionDots();
    if (Pass < 4) {
        ++Pass;
        GoToStep(PlanLengthOfGenerator);
        LineH(LegOffset);
    }
    Text11_16Page1();
    Text11_16Page4();
}

void FirstFanDone() {
    RedrawViews();
    AxisAbc();
    TriangleAbc();
    Fan(C + 1, FrontPoint, A);
    Text11_16Page1();
    Text11_16Page4();
}

void MiddleFace() {
    Select(ThickPen(Red));
    d.Path({A2, FrontUp, D2, A2});
    d.Path({A1, Front, D1, FrontSideOnCircle});
    Select(DashedPen(Red));
    d.Line(A1, FrontSideOnCircle);
    LineH(0);
}

void PlanLengthOfEdgeD() {
    PlanLength = std::hypot(CircleX - SideDEX, CircleRadius - HalfWidth);
    TrueLength = std::hypot(PlanLength, FormHeight);
    Select(ThickPen(Teal));
    d.Line(D1, Front);
    Leg(PlanLength, 0);
    StrokesAlong(D1, Front, 1);
    StrokesAlong({TrueLengthX, FrontTopY}, {TrueLengthX + PlanLength, FrontTopY}, 1);
}

void HypotenuseOfEdgeD() { Hypotenuse(PlanLength, 0); }

void PointD() {
    D = CircleCrossing(A, SideDEX - SideABX, DevelopedEdge[FrontPoint], TrueLength, false, DevelopedEdge[FrontPoint]);
    Select(ThickPen(Red));
    d.Line(A, D);
    d.Line(D, DevelopedEdge[FrontPoint]);
    StrokesAlong(A, D, 3);
    StrokesAlong(A2, D2, 3);
    StrokesAlong(D, DevelopedEdge[FrontPoint], 2);
    StrokesAlong({TrueLengthX, FrontBaseY}, {TrueLengthX + PlanLength, FrontTopY}, 2);
    Select(EmeraldPen);
    d.CircleArc(A, SideDEX - SideABX, SlopeTo(A, D.x - 50, D.y + 50), SlopeTo(A, D.x + 50, D.y - 50), FirstToFirst);
    d.CircleArc(DevelopedEdge[FrontPoint], TrueLength, SlopeTo(DevelopedEdge[FrontPoint], D.x - 50, D.y - 50),
                SlopeTo(DevelopedEdge[FrontPoint], D.x + 50, D.y + 50), SecondToSecond);
}

// The drawing again with the triangle ABC, the first fan about A and the
// lines A-D and D-4.
void FirstFan() {
    RedrawViews();
    AxisAbc();
    TriangleAbc();
    Fan(C + 1, FrontPoint, A);
    d.Line(A, D);
    d.Line(D, DevelopedEdge[FrontPoint]);
}

void FirstFanAgain() {
    FirstFan();
    Text11_16Page1();
}

void DivisionOfSecondArc() {
    for (int i = 1; i <= 4; ++i)
        Q[i] = {CircleX + CircleRadius * std::cos(Pi / 2 - i * Pi / 8),
                CirclePlanY + CircleRadius * std::sin(Pi / 2 - i * Pi / 8)};
    DivisionDots();
    LineH(0);
    Pass = 1;
}

void PlanLengthOfSecondGenerator() {
    PlanLength = std::hypot(Q[Pass].x - D1.x, Q[Pass].y - D1.y);
    TrueLength = std::hypot(PlanLength, FormHeight);
    LastTrueLength = TrueLength;
    Leg(PlanLength, 0);
    Select(ThickPen(Teal));
    d.Line(D1, Q[Pass]);
    HollowDotAt(Q[Pass]);
    StrokesAlong({TrueLengthX, FrontTopY}, {TrueLengthX + PlanLength, FrontTopY}, 1);
    StrokesAlong(D1, Q[Pass], 1);
}

void HypotenuseOfSecondGenerator() { Hypotenuse(PlanLength, 0); }

void SecondDevelopedPoint() {
    DevelopedEdge[FrontPoint + Pass] = CircleCrossing(D, TrueLength, DevelopedEdge[FrontPoint + Pass - 1], ArcStep,
                                                      true, DevelopedEdge[FrontPoint + Pass - 1]);
    Select(EmeraldPen);
    d.EllipseOutline(DevelopedEdge[FrontPoint + Pass - 1] + Pt{1, 1}, ArcStep);
    Select(ThickPen(Red));
    d.Line(D, DevelopedEdge[FrontPoint + Pass]);
    d.Line(DevelopedEdge[FrontPoint + Pass - 1], DevelopedEdge[FrontPoint + Pass]);
    StrokesAlong({TrueLengthX, FrontBaseY}, {TrueLengthX + PlanLength, FrontTopY}, 2);
    StrokesAlong(D, DevelopedEdge[FrontPoint + Pass], 2);
}

void NextGeneratorOfSecondCone() {
    RedrawViews();
    TriangleAbc();
    d.Line(A, D);
    d.Line(D, DevelopedEdge[FrontPoint]);
    Fan(C + 1, FrontPoint, A);
    AxisAbc();
    SecondHighlight();
    Fan(FrontPoint + 1, FrontPoint + Pass, D);
    DivisionDots();
    LineH(0);
    if (Pass < 4) {
        ++Pass;
        GoToStep(PlanLengthOfSecondGenerator);
    }
    Text11_16Page1();
    Text11_16Page4();
}

void SecondFanDone() {
    FirstFan();
    Fan(FrontPoint + 1, F, D);
    Select(ThickPen(Red));
    d.Path({E1, D1, F1, E1});
    d.Line(D2, F2);
    for (const Pt& p : {E1, D1, F1, D2, F2}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
    d.Labels(19, Times, Italic,
             {FreeLabel{D1, -22, 2, "D'"},
              {E1, -22, -20, "E'"},
              {F1, 5, -20, "F'"},
              {D2, -6, 2, "D''"},
              {F2, -6, -20, "F''"}});
    Text11_16Page1();
    Text11_16Page5();
}

void PointE() {
    E = CircleCrossing(D, 2 * HalfWidth, DevelopedEdge[F], LastTrueLength, false, D);
    MidpointDE = Midpoint(D, E);
    AxisE1 = PointAt(DevelopedEdge[F], MidpointDE, 1.1);
    AxisE2 = PointAt(MidpointDE, DevelopedEdge[F], 1.1);
    Select(ThickPen(Red));
    d.Line(D, E);
    d.Line(E, DevelopedEdge[F]);
    for (const Pt& p : {D, E, DevelopedEdge[F]}) d.Dots(ThinPen(Red), ColorBrush(White), {p}, 2);
    StrokesAlong(D1, E1, 1);
    StrokesAlong(D, E, 1);
    d.Labels(19, Times, Italic, {FreeLabel{E, -20, -8, "E"}, {D, -21, -8, "D"}, {DevelopedEdge[F], 6, 2, "F"}});
}

void AxisOfLastFace() {
    Select(AxisPen);
    d.Line(AxisE1, AxisE2);
    d.Dots(ThinPen(Red), ColorBrush(White), {DevelopedEdge[F]}, 2);
}

void Development() {
    // The development's outline: P0..P8, then E, D, A, B and back to P0.
    std::vector<Pt> outline(std::begin(DevelopedEdge), std::end(DevelopedEdge));
    for (const Pt& p : {E, D, A, B, DevelopedEdge[C]}) outline.push_back(p);
    RedrawViews();
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.FilledPointPath(outline.data(), 13);
    d.PointPath(outline);
    Select(ThinPen(DarkBlue));
    for (int j = C + 1; j < FrontPoint; ++j) d.Line(A, DevelopedEdge[j]);
    for (int j = FrontPoint + 1; j < F; ++j) d.Line(D, DevelopedEdge[j]);
    AxisAbc();
    d.Line(AxisE1, AxisE2);
    Select(DashDotDotPen(Black));
    d.Line(D, DevelopedEdge[F]);
    d.Line(D, DevelopedEdge[FrontPoint]);
    d.Line(A, DevelopedEdge[C]);
    d.Line(A, DevelopedEdge[FrontPoint]);
    Text11_16Page1();
}

// clang-format off
const StepRoutine Steps[] = {
    Given, LinksOfSides, CircleAndLinks, FaceABCInViews, DevelopmentStart, PointP0, TriangleDeveloped, FirstFaceDone, FirstConeHighlighted, DivisionOfFirstArc, PlanLengthOfGenerator, HypotenuseOfGenerator, DevelopedPoint, NextGeneratorOfFirstCone, FirstFanDone,
    MiddleFace, PlanLengthOfEdgeD, HypotenuseOfEdgeD, PointD, FirstFanAgain, SecondHighlight, DivisionOfSecondArc, PlanLengthOfSecondGenerator, HypotenuseOfSecondGenerator, SecondDevelopedPoint, NextGeneratorOfSecondCone, SecondFanDone, PointE,
    AxisOfLastFace, Development,
};
// clang-format on

}  // namespace

void Illustration11_16() { RunStep(Steps); }

namespace {

// The rule above the pages that follow page 1.
constexpr SeparatorRule Rule16 = {430, 95, ThinPen(DarkBlue)};

const TextLine Page1Lines[] = {
    {448, 10, "Дана техническая форма: её боковая"},
    {430, 30, "поверхность состоит из плоских и"},
    {430, 50, "конических участков. Требуется"},
    {430, 70, "построить развёртку этой поверхности."},
};
const PageDescription Page1 = {.height = Body11, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("11.16", Page1);

const TextLine Page2Lines[] = {
    {447, 100, "Нижнее основание формы – прямо-"},
    {430, 120, "угольник, верхнее – окружность. Форма"},
    {430, 140, "симметрична, поэтому достаточно"},
    {430, 160, "построить развёртку её половины."},
};
const PageDescription Page2 = {.height = Body11,
                               .colour = SlateText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page2);

const TextLine Page3Lines[] = {
    {448, 100, "Треугольник ABC равнобедренный: его"},
    {430, 120, "основание |AB| = |A'B'|, а высота равна"},
    {430, 140, "|A''C''|. Строим его на развёртке по"},
    {430, 160, "основанию и высоте."},
};
const PageDescription Page3 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page3);

const TextLine Page4Lines[] = {
    {448, 100, "Для конических участков натуральные"},
    {430, 120, "длины образующих находим способом"},
    {430, 140, "прямоугольного треугольника. Один из"},
    {430, 160, "катетов у всех образующих один и тот"},
    {430, 180, "же – высота формы H."},
};
const PageDescription Page4 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               // Blanks the page it replaces (the box runs past the
                               // right edge), and leaves the white brush selected.
                               .box = {425, 95, 1000, 185, ThinPen(White), ColorBrush(White)},
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page4);

const TextLine Page5Lines[] = {
    {448, 100, "Треугольник DEF равнобедренный; его"},
    {430, 120, "строим по основанию |DE| = |D'E'| и"},
    {430, 140, "стороне DF, уже имеющейся на развёртке."},
};
const PageDescription Page5 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .rule = Rule16};
MORLIN_PAGE("11.16", Page5);

}  // namespace

void Text11_16Page1() { PrintPage(Page1); }

void Text11_16Page2() { PrintPage(Page2); }

void Text11_16Page3() { PrintPage(Page3); }

// The page first blanks the place of the page it replaces, down to the
// foot of that page's last line.
void Text11_16Page4() { PrintPage(Page4); }

void Text11_16Page5() { PrintPage(Page5); }

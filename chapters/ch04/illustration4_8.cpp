// Illustration 4.8: the lines of greatest slope of a plane, perpendicular to
// its level lines.  The line of fall (to the horizontal plane, angle alpha)
// and then the line of greatest slope to the frontal plane (angle beta),
// each first in a pictorial view of the planes of projection cut by the
// plane and then on a two-view drawing where the angle is found by the
// right-triangle method.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include "kit/fixed_on_screen.h"

namespace {

// The pictorial view, design units: the origin O, the corners E1 to E4 of
// the planes of projection cut by the plane, the ends of the axes x, y and
// z on the plane's traces; the line of greatest slope AB and the
// projections of A and B.
enum : int { O, E1, E2, E3, E4, XAxisEnd, YAxisEnd, ZAxisEnd, A, B, AProjected, BProjected, PictorialCount };
PointTable<PictorialCount> PictorialPoints;
const View pictorial(DesignUnits, PictorialPoints, Projection::Plan);


void PiLabel(double x, double y, double sx, double sy, const char* index) {
    Labels(24, Times, Regular, {{0, 0, x, y, "П"}});
    Labels(16, Times, Regular, {{0, 0, sx, sy, index}});
}

void PictorialView() {
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    pictorial.Polygon({O, E1, E2, E3});
    pictorial.Polygon(ThickCreamPen, CreamBrush,
                      {pictorial.Stored(E3), Pt{PictorialPoints[O].x, PictorialPoints[E3].y}, pictorial.Stored(E4),
                       Pt{PictorialPoints[E3].x, PictorialPoints[E4].y}});
    Select(KhakiPen);
    Select(KhakiBrush);
    pictorial.Polygon({XAxisEnd, ZAxisEnd, O});
    Select(TanPen);
    Select(TanBrush);
    pictorial.Polygon({XAxisEnd, O, YAxisEnd});
    Select(PaleGreenPen);
    Select(PaleGreenBrush);
    pictorial.Polygon({O, YAxisEnd, ZAxisEnd});
    pictorial.Path(ThickPen(DarkBlue), {ZAxisEnd, XAxisEnd, YAxisEnd});
    Select(ThinPen(DarkBlue));
    pictorial.Line(XAxisEnd, E3);
    pictorial.Line(E4, ZAxisEnd);
    pictorial.Line(YAxisEnd, E1);
    pictorial.Path(DottedPen(Blue), {XAxisEnd, O, YAxisEnd});
    pictorial.Line(O, ZAxisEnd);
}

// clang-format off
const TextLine PageLines[] = {
    {55, 25, "Прямые,  принадлежащие  плоскости  и"},
    {20, 48, "составляющие  с  плоскостью  проекций"},
    {20, 71, "наибольший  угол,  называются  линиями"},
    {20, 94, "наибольшего  наклона  плоскости.  Линия"},
    {20, 117, "наибольшего  наклона  к  горизонтальной"},
    {440, 25, "плоскости  проекций  называется  ли-"},
    {440, 48, "нией  ската:  по  ней  скатывается"},
    {440, 71, "тяжёлая  точка  на  плоскости."},
    {475, 94, "Линии  плоскости,  перпендикуляр-"},
    {440, 117, "ные  к  её  линиям  уровня,  являются"},
    {440, 140, "линиями  наибольшего  наклона.  С  их"},
    {440, 163, "помощью  определяются  двугранные"},
    {440, 186, "углы  между  плоскостью  и  плоскостя-"},
    {440, 209, "ми  проекций."},
    {475, 232, "Сам  угол  находят  способом  прямо-"},
    {440, 255, "угольного  треугольника  по  отрезку"},
    {440, 278, "линии  наибольшего  наклона."},
};
// clang-format on
const PageDescription Page1 = {.height = HeightAbove165(21, 20),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.8", Page1);

}  // namespace

void Text4_8Page1() { PrintPage(Page1); }

namespace {

// ------------------------------------------- the line of fall, pictorial
// The pictorial view's frame: the origin O on the sheet, the corners E1 to
// E3 of the horizontal plane by their steps from O and from each other, the
// frontal plane's top E4 HorizontalDepthStep times PlaneRise above E3's
// level, and the axes' ends past the planes' corners.
constexpr Pt OriginAt = {375, 365}, E1FromO = {150, 150}, E2FromE1 = {-370, 0}, E3FromE2 = {-130, -150};
constexpr double HorizontalDepthStep = 150, PlaneRise = 1.35, XAxisPast = 60, ZAxisPast = 20;
constexpr Pt YAxisFromE1 = {-20, -20};
void ConstructPictorial() {
    pictorial.Set(O, OriginAt);
    pictorial.Set(E1, pictorial.Stored(O) + E1FromO);
    pictorial.Set(E2, pictorial.Stored(E1) + E2FromE1);
    pictorial.Set(E3, pictorial.Stored(E2) + E3FromE2);
    pictorial.Set(E4, PictorialPoints[O].x, PictorialPoints[E3].y - HorizontalDepthStep * PlaneRise);
    pictorial.Set(XAxisEnd, pictorial.Stored(E3) + Pt{XAxisPast, 0});
    pictorial.Set(ZAxisEnd, PictorialPoints[O].x, PictorialPoints[E4].y + ZAxisPast);
    pictorial.Set(YAxisEnd, pictorial.Stored(E1) + YAxisFromE1);
}

void Given() {
    SetCaption("   4.8  Линии  наибольшего  наклона");
    ConstructPictorial();
    PictorialView();
    SelectTextColour(BlackText);
    PiLabel(35, 165, 52, 175, "2");
    PiLabel(165, 520, 182, 530, "1");
    Text4_8Page1();
}

// The red line AB of the plane, A at fraction a along the plane's trace from
// the axis end X towards traceEnd, B at fraction b along the other trace
// towards otherEnd, with the right-angle sign at A between the line and
// the trace it is drawn perpendicular to.
void LineOfSlopeToTrace(int traceEnd, double a, int otherEnd, double b) {
    pictorial.PointAt(A, XAxisEnd, traceEnd, a);
    pictorial.PointAt(B, XAxisEnd, otherEnd, b);
    pictorial.Line(ThickPen(Red), A, B);
    pictorial.RightAngleSign(
        SignOfSlopeVectors{
            pictorial.Stored(A), {pictorial.Slope(XAxisEnd, traceEnd), -1}, {pictorial.Slope(A, B), 1}, 15},
        2);
}

void LineOfFall() {
    LineOfSlopeToTrace(YAxisEnd, 0.4, ZAxisEnd, 0.85);
    SelectTextColour(BlackText);
    pictorial.Labels(21, Times, Italic, {{A, -45, 1, "A' = A"}, {B, -55, -20, "B'' = B"}});
}

void ProjectionOfB() {
    pictorial.Set(BProjected, PictorialPoints[B].x, PictorialPoints[XAxisEnd].y);
    pictorial.Line(EmeraldPen, B, BProjected);
    pictorial.Line(ThickPen(Red), A, BProjected);
    SelectTextColour(BlackText);
    pictorial.Labels(21, Times, Italic, {{BProjected, -5, 5, "B'"}});
}

void RightAngleOnPlan() {
    pictorial.RightAngleSign(
        SignOfSlopeVectors{
            pictorial.Stored(A), {pictorial.Slope(XAxisEnd, YAxisEnd), 1}, {pictorial.Slope(A, BProjected), 1}, 15},
        2);
}

void ProjectionOfA() {
    pictorial.Set(AProjected, PictorialPoints[A].x - (PictorialPoints[A].y - PictorialPoints[XAxisEnd].y),
                  PictorialPoints[XAxisEnd].y);
    pictorial.Line(EmeraldPen, A, AProjected);
    pictorial.Line(ThinPen(Red), AProjected, B);
    SelectTextColour(BlackText);
    pictorial.Labels(21, Times, Italic, {{AProjected, -15, -20, "A''"}});
}

void AngleAlpha() {
    Select(ThinPen(Black));
    pictorial.Arc(pictorial.Stored(A), 20, 50, pictorial.Slope(A, BProjected), pictorial.Slope(A, B), FirstToFirst);
    pictorial.Labels(23, Symbol, Italic, {{A, 20, -45, "a"}});
}

void LineOfGreatestSlopeToFrontal() {
    WhiteToBottomRight(510, 325);
    PictorialView();
    SelectTextColour(BlackText);
    PiLabel(35, 165, 52, 175, "2");
    LineOfSlopeToTrace(ZAxisEnd, 0.3, YAxisEnd, 0.9);
    SelectTextColour(BlackText);
    pictorial.Labels(21, Times, Italic, {{B, -43, 4, "B' = B"}, {A, -55, -20, "A'' = A"}});
}

void ProjectionOfBOnFrontal() {
    pictorial.Set(BProjected, PictorialPoints[B].x - (PictorialPoints[B].y - PictorialPoints[O].y),
                  PictorialPoints[O].y);
    pictorial.Line(EmeraldPen, B, BProjected);
    pictorial.Line(ThickPen(Red), BProjected, A);
    SelectTextColour(BlackText);
    pictorial.Labels(21, Times, Italic,
                     {FreeLabel{{PictorialPoints[BProjected].x, PictorialPoints[XAxisEnd].y}, -5, -20, "B''"}});
}

void RightAngleOnFrontal() {
    pictorial.RightAngleSign(
        SignOfSlopeVectors{
            pictorial.Stored(A), {pictorial.Slope(XAxisEnd, ZAxisEnd), 1}, {pictorial.Slope(A, BProjected), 1}, 15},
        2);
}

void ProjectionOfAOnFrontal() {
    pictorial.Set(AProjected, PictorialPoints[A].x, PictorialPoints[XAxisEnd].y);
    pictorial.Line(EmeraldPen, A, AProjected);
    pictorial.Line(ThinPen(Red), B, AProjected);
    SelectTextColour(BlackText);
    pictorial.Labels(21, Times, Italic, {{AProjected, -15, 1, "A'"}});
}

void AngleBeta() {
    Select(ThinPen(Black));
    pictorial.Arc(pictorial.Stored(A), 110, 40, pictorial.Slope(A, B), pictorial.Slope(A, BProjected), SecondToSecond);
    pictorial.Labels(19, Symbol, Italic, {{A, 80, 27, "b"}});
}

// ---------------------------------------------------- the two-view drawings
// Each two-view drawing in design units: x in both views, y in the plan, z
// in the front view.  The traces meet on the axis at TracesMeet and end at
// HEnd (h0 in the plan) and FEnd (f0 in the front view); AB, and the end of
// the right triangle's leg on AB (the difference of heights or depths) laid
// off from B.
namespace TwoViews {
enum : int { TracesMeet, HEnd, FEnd, A, B, LegEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 410, AxisLeft = 510, AxisRight = 770;

// The givens of each drawing: where the traces meet on the axis, the ends
// of h0' and f0'', and how far right of the traces' meeting A lies (on h0
// for the line of fall, on f0 for the line to the frontal plane).
struct TracesGiven {
    double tracesMeetX;
    Pt hEnd, fEnd;
    double aRightOfMeet;
};
constexpr TracesGiven LineOfFallGiven = {550, {680, 550}, {750, 330}, 70};
constexpr TracesGiven LineToFrontalGiven = {540, {670, 550}, {740, 320}, 100};

// The slopes of the plan of h0 and of the front view of f0.
double SlopeH() { return plan.Slope(TracesMeet, HEnd); }
double SlopeF() { return front.Slope(TracesMeet, FEnd); }

void SetTraces(const TracesGiven& given) {
    P[TracesMeet] = {given.tracesMeetX, AxisY, AxisY};
    P[HEnd] = FromProjection(given.hEnd, Projection::Plan, AxisY);
    P[FEnd] = FromProjection(given.fEnd, Projection::Front, AxisY);
}
// A line of greatest slope of the plane to the projection plane that
// `seen` shows (the line of fall to the horizontal plane, seen in the plan;
// the line to the frontal plane, seen in the front): A on that view's trace
// aRightOfMeet right of where the traces meet; AB perpendicular to that
// trace in that view, so B where the perpendicular reaches the axis there
// and on the other trace in the other view; the leg of B's distance from
// the axis in the other view laid off from B along the trace.
void ConstructLineOfSlope(const TracesGiven& given, Projection seen) {
    SetTraces(given);
    const bool inPlan = seen == Projection::Plan;
    const View& onTrace = inPlan ? plan : front;
    const View& other = inPlan ? front : plan;
    const double k = inPlan ? SlopeH() : SlopeF(), otherK = inPlan ? SlopeF() : SlopeH();
    P[A] = FromProjection(PointAtX(onTrace.Stored(TracesMeet), k, P[TracesMeet].x + given.aRightOfMeet), seen, AxisY);
    const Pt a = onTrace.Stored(A);
    const double bx = a.x - k * (AxisY - a.y);
    onTrace.Set(B, bx, AxisY);
    other.Set(B, bx, PointAtX(other.Stored(TracesMeet), otherK, bx).y);
    onTrace.Set(LegEnd, onTrace.Stored(B) + SlopeVector(k, std::abs(AxisY - other.Stored(B).y)));
}
void ConstructLineOfFall() { ConstructLineOfSlope(LineOfFallGiven, Projection::Plan); }
void ConstructLineToFrontal() { ConstructLineOfSlope(LineToFrontalGiven, Projection::Front); }

// The axis and the traces.
void Traces() {
    plan.Line(ThickPen(Black), Pt{AxisLeft, AxisY}, Pt{AxisRight, AxisY});
    plan.Path(ThickPen(DarkBlue), {plan.Stored(HEnd), plan.Stored(TracesMeet), front.Stored(FEnd)});
}

// A stroke across the middle of the segment pq, its ends (dx1, dy1) and
// (dx2, dy2) from the middle fixed on the screen (MovedOnScreen): the marks
// of equal segments keep their size at every scale.
void EqualSegmentMark(Pt p, Pt q, double dx1, double dy1, double dx2, double dy2) {
    const Pt middle = Midpoint(p, q);
    LineBetweenViews(MovedOnScreen(plan, {dx1, dy1}), middle, MovedOnScreen(plan, {dx2, dy2}), middle);
}

// ------------------------------------------- the line of fall, two views
void TracesAndPlanOfAB() {
    ConstructLineOfFall();
    Traces();
    plan.Line(ThickPen(Red), A, B);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{A, -20, 0, "A'"}, {B, 5, -20, "B'"}});
}

void FrontalOfAB() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, A);
    TwoViewLink(plan, front, B);
    front.Line(ThickPen(Red), B, A);
    SelectTextColour(BlackText);
    front.Labels(17, Times, Italic, {{A, -7, -20, "A''"}, {B, -5, -20, "B''"}});
}

void AlphaByTheRightTriangle() {
    Select(ThinPen(Magenta));
    plan.Line(B, LegEnd);
    TwoViewLink(plan, front, B);
    Select(ThickPen(Black));
    EqualSegmentMark(plan.Stored(B), plan.Stored(LegEnd), -6, 2, 6, -2);
    EqualSegmentMark(plan.Stored(B), front.Stored(B), -6, -2, 6, 2);
    plan.Line(ThickPen(Red), A, LegEnd);
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(A), 30, plan.Slope(A, LegEnd), -1 / SlopeH(), FirstToFirst);
    plan.Labels(20, Symbol, Italic, {{A, 30, -30, "a"}});
}

// --------------------- the line to the frontal plane on two views
void TracesAndFrontalOfAB() {
    ConstructLineToFrontal();
    Traces();
    front.Line(ThickPen(Red), A, B);
    SelectTextColour(BlackText);
    front.Labels(17, Times, Italic, {{A, -15, -18, "A''"}, {B, 7, 3, "B''"}});
}

void PlanOfAB() {
    Select(EmeraldPen);
    TwoViewLink(front, plan, A);
    TwoViewLink(front, plan, B);
    plan.Line(ThickPen(Red), B, A);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{A, -17, 3, "A'"}, {B, 8, -10, "B'"}});
}

void BetaByTheRightTriangle() {
    Select(ThinPen(Magenta));
    front.Line(B, LegEnd);
    TwoViewLink(front, plan, B);
    Select(ThickPen(Black));
    EqualSegmentMark(front.Stored(B), front.Stored(LegEnd), -6, -4, 6, 4);
    EqualSegmentMark(front.Stored(B), plan.Stored(B), -6, -2, 6, 2);
    front.Line(ThickPen(Red), A, LegEnd);
    Select(ThinPen(Black));
    front.Arc(front.Stored(A), 20, -1 / SlopeF(), front.Slope(A, LegEnd), FirstToFirst);
    front.Labels(20, Symbol, Italic, {{A, 20, 5, "b"}});
}
}  // namespace TwoViews

// clang-format off
const StepRoutine Steps[] = {Given, LineOfFall, ProjectionOfB, RightAngleOnPlan, ProjectionOfA, AngleAlpha, TwoViews::TracesAndPlanOfAB, TwoViews::FrontalOfAB, TwoViews::AlphaByTheRightTriangle, LineOfGreatestSlopeToFrontal, ProjectionOfBOnFrontal,
                              RightAngleOnFrontal, ProjectionOfAOnFrontal, AngleBeta, TwoViews::TracesAndFrontalOfAB, TwoViews::PlanOfAB, TwoViews::BetaByTheRightTriangle};
// clang-format on

}  // namespace

void Illustration4_8() { RunStep(Steps); }

// Illustration 4.8: the lines of greatest slope of a plane, perpendicular to
// its level lines.  The line of fall (to the horizontal plane, angle alpha)
// and then the line of greatest slope to the frontal plane (angle beta),
// each first in a pictorial view of the planes of projection cut by the
// plane and then on a two-view drawing where the angle is found by the
// right-triangle method.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace {

// The pictorial view, design units: the origin O, the corners E1 to E4 of
// the planes of projection cut by the plane, the ends of the axes x, y and
// z on the plane's traces; the line of greatest slope AB and the
// projections of A and B.
enum : int { O, E1, E2, E3, E4, XAxisEnd, YAxisEnd, ZAxisEnd, A, B, AProjected, BProjected, PictorialCount };
PointTable<PictorialCount> PictorialPoints;
const View pictorial(DesignUnits, PictorialPoints, Projection::Plan);

// A two-view drawing, design units: the traces meet on the axis at
// TracesMeet and end at HEnd and FEnd; AB in both views, and the right
// triangle on AB with its leg (the difference of heights or depths) from B
// to LegEnd.
enum : int { TracesMeet, HEnd, FEnd, APlan, AFront, BPlan, BFront, LegEnd, ViewCount };
PointTable<ViewCount> ViewPoints;
const View views(DesignUnits, ViewPoints, Projection::Plan);
constexpr double AxisY = 410;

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

// The plan's and the frontal trace's slopes.
double SlopeH() { return views.Slope(TracesMeet, HEnd); }
double SlopeF() { return views.Slope(TracesMeet, FEnd); }

// The axis and traces of a two-view drawing.
void TracesDrawing(double tracesMeetX, Pt hEnd, Pt fEnd) {
    views.Set(TracesMeet, tracesMeetX, AxisY);
    views.Set(HEnd, hEnd);
    views.Set(FEnd, fEnd);
    views.Line(ThickPen(Black), Pt{510, AxisY}, Pt{770, AxisY});
    views.Path(ThickPen(DarkBlue), {HEnd, TracesMeet, FEnd});
}

// A stroke across the middle of the segment pq, its ends (dx1, dy1) and
// (dx2, dy2) whole pixels from the middle: the marks of equal segments keep
// their pixel size at every scale.
void EqualSegmentMark(int p, int q, double dx1, double dy1, double dx2, double dy2) {
    const Pt middle = Midpoint(views.Stored(p), views.Stored(q));
    LineBetweenViews(MovedOnScreen(views, {dx1, dy1}), middle, MovedOnScreen(views, {dx2, dy2}), middle);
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
void Given() {
    SetCaption("   4.8  Линии  наибольшего  наклона");
    pictorial.Set(O, 375, 365);
    pictorial.Set(E1, pictorial.Stored(O) + Pt{150, 150});
    pictorial.Set(E2, pictorial.Stored(E1) - Pt{370, 0});
    pictorial.Set(E3, pictorial.Stored(E2) + Pt{-130, -150});
    pictorial.Set(E4, PictorialPoints[O].x, PictorialPoints[E3].y - 150 * 1.35);
    pictorial.Set(XAxisEnd, pictorial.Stored(E3) + Pt{60, 0});
    pictorial.Set(ZAxisEnd, PictorialPoints[O].x, PictorialPoints[E4].y + 20);
    pictorial.Set(YAxisEnd, pictorial.Stored(E1) - Pt{20, 20});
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

// ------------------------------------------- the line of fall, two views
void TracesAndPlanOfAB() {
    TracesDrawing(550, {680, 550}, {750, 330});
    views.Set(APlan, ViewPoints[TracesMeet].x + 70, AxisY + 70 * SlopeH());
    views.Set(AFront, ViewPoints[APlan].x, AxisY);
    views.Set(BPlan, ViewPoints[APlan].x - SlopeH() * (AxisY - ViewPoints[APlan].y), AxisY);
    views.Set(BFront, ViewPoints[BPlan].x, AxisY + (ViewPoints[BPlan].x - ViewPoints[TracesMeet].x) * SlopeF());
    views.Set(LegEnd, views.Stored(BPlan) + SlopeVector(SlopeH(), AxisY - ViewPoints[BFront].y));
    views.Line(ThickPen(Red), APlan, BPlan);
    SelectTextColour(BlackText);
    views.Labels(17, Times, Italic, {{APlan, -20, 0, "A'"}, {BPlan, 5, -20, "B'"}});
}

void FrontalOfAB() {
    Select(EmeraldPen);
    views.Line(APlan, AFront);
    views.Line(BPlan, BFront);
    views.Line(ThickPen(Red), BFront, AFront);
    SelectTextColour(BlackText);
    views.Labels(17, Times, Italic, {{AFront, -7, -20, "A''"}, {BFront, -5, -20, "B''"}});
}

void AlphaByTheRightTriangle() {
    Select(ThinPen(Magenta));
    views.Line(BPlan, LegEnd);
    views.Line(BPlan, BFront);
    Select(ThickPen(Black));
    EqualSegmentMark(BPlan, LegEnd, -6, 2, 6, -2);
    EqualSegmentMark(BPlan, BFront, -6, -2, 6, 2);
    views.Line(ThickPen(Red), APlan, LegEnd);
    Select(ThinPen(Black));
    views.Arc(views.Stored(APlan), 30, views.Slope(APlan, LegEnd), -1 / SlopeH(), FirstToFirst);
    views.Labels(20, Symbol, Italic, {{APlan, 30, -30, "a"}});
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

// --------------------- the line to the frontal plane on two views
void TracesAndFrontalOfAB() {
    TracesDrawing(540, {670, 550}, {740, 320});
    views.Set(AFront, ViewPoints[TracesMeet].x + 100, AxisY + 100 * SlopeF());
    views.Set(APlan, ViewPoints[AFront].x, AxisY);
    views.Set(BFront, ViewPoints[AFront].x - SlopeF() * (AxisY - ViewPoints[AFront].y), AxisY);
    views.Set(BPlan, ViewPoints[BFront].x, AxisY + (ViewPoints[BFront].x - ViewPoints[TracesMeet].x) * SlopeH());
    views.Set(LegEnd, views.Stored(BFront) + SlopeVector(SlopeF(), ViewPoints[BPlan].y - AxisY));
    views.Line(ThickPen(Red), AFront, BFront);
    SelectTextColour(BlackText);
    views.Labels(17, Times, Italic, {{AFront, -15, -18, "A''"}, {BFront, 7, 3, "B''"}});
}

void PlanOfAB() {
    Select(EmeraldPen);
    views.Line(AFront, APlan);
    views.Line(BFront, BPlan);
    views.Line(ThickPen(Red), BPlan, APlan);
    SelectTextColour(BlackText);
    views.Labels(17, Times, Italic, {{APlan, -17, 3, "A'"}, {BPlan, 8, -10, "B'"}});
}

void BetaByTheRightTriangle() {
    Select(ThinPen(Magenta));
    views.Line(BFront, LegEnd);
    views.Line(BFront, BPlan);
    Select(ThickPen(Black));
    EqualSegmentMark(BFront, LegEnd, -6, -4, 6, 4);
    EqualSegmentMark(BFront, BPlan, -6, -2, 6, 2);
    views.Line(ThickPen(Red), AFront, LegEnd);
    Select(ThinPen(Black));
    views.Arc(views.Stored(AFront), 20, -1 / SlopeF(), views.Slope(AFront, LegEnd), FirstToFirst);
    views.Labels(20, Symbol, Italic, {{AFront, 20, 5, "b"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, LineOfFall, ProjectionOfB, RightAngleOnPlan, ProjectionOfA, AngleAlpha, TracesAndPlanOfAB, FrontalOfAB, AlphaByTheRightTriangle, LineOfGreatestSlopeToFrontal, ProjectionOfBOnFrontal,
                              RightAngleOnFrontal, ProjectionOfAOnFrontal, AngleBeta, TracesAndFrontalOfAB, PlanOfAB, BetaByTheRightTriangle};
// clang-format on

}  // namespace

void Illustration4_8() { RunStep(Steps); }

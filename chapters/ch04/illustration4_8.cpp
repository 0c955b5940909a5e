// Illustration 4.8: the lines of greatest slope of a plane, perpendicular to
// its level lines.  The line of fall (to the horizontal plane, angle alpha)
// and then the line of greatest slope to the frontal plane (angle beta),
// each first in a pictorial view of the planes of projection cut by the
// plane and then on a two-view drawing where the angle is found by the
// right-triangle method.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The pictorial view (whole device pixels).
Pt O, E1, E2, E3, E4, X, Y, Z;
double SlopeXZ, SlopeXY;
// The line of greatest slope in the pictorial view.
Pt A, B, AProjected, BProjected;
double SlopeAB, SlopeProjectedAB;
// A two-view drawing.
double AxisY, SlopeH, SlopeF, LegLength, SlopeHypotenuse;
// The traces meet on the axis; the right triangle on AB has its leg (the
// difference of heights or depths) from B to LegEnd.
Pt TracesMeet, HEnd, FEnd, APlan, AFront, BPlan, BFront, LegEnd;

Pt Whole(double x, double y) { return {static_cast<double>(Trunc(x)), static_cast<double>(Trunc(y))}; }
Pt WeightedPoint(const Pt& p, const Pt& q, double t) { return {(1 - t) * p.x + t * q.x, (1 - t) * p.y + t * q.y}; }

void PiLabel(double x, double y, double sx, double sy, const char* index) {
    Labels(24, Times, Regular, {{0, 0, x, y, "П"}});
    Labels(16, Times, Regular, {{0, 0, sx, sy, index}});
}

void PictorialView() {
    PolygonOf(PlaneQuadPen, PlaneQuadBrush, {O, E1, E2, E3});
    PolygonOf(ThickCreamPen, CreamBrush, {E3, {O.x, E3.y}, E4, {E3.x, E4.y}});
    PolygonOf(KhakiPen, KhakiBrush, {X, Z, O});
    PolygonOf(TanPen, TanBrush, {X, O, Y});
    PolygonOf(PaleGreenPen, PaleGreenBrush, {O, Y, Z});
    Select(ThickPen(DarkBlue));
    Line(Z, X);
    PathTo(Y);
    Select(ThinPen(DarkBlue));
    Line(X, E3);
    Line(E4, Z);
    Line(Y, E1);
    Select(DottedPen(Blue));
    Line(X, O);
    PathTo(Y);
    Line(O, Z);
}

// The axis and traces of a two-view drawing; slopes of both traces.
void TracesDrawing(double tracesMeetX, double hEndX, double hEndY, double fEndX, double fEndY) {
    AxisY = Sy(410);
    TracesMeet = {tracesMeetX * Sx(), AxisY};
    HEnd = {hEndX * Sx(), hEndY * Sy()};
    FEnd = {fEndX * Sx(), fEndY * Sy()};
    SlopeH = Slope(TracesMeet, HEnd);
    SlopeF = Slope(TracesMeet, FEnd);
    Select(ThickPen(Black));
    DrawLine(Sx(510), AxisY, Sx(770), AxisY);
    Select(ThickPen(DarkBlue));
    Line(HEnd, TracesMeet);
    PathTo(FEnd);
}

void Stroke(const Pt& m, double dx1, double dy1, double dx2, double dy2) {
    DrawLine(m.x + dx1, m.y + dy1, m.x + dx2, m.y + dy2);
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
const PageDescription Page1 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.8", Page1);

}  // namespace

void Text4_8Page1() { PrintPage(Page1); }

namespace {

// ------------------------------------------- the line of fall, pictorial
void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.8  Линии  наибольшего  наклона");
    OriginX = 375 * sx;
    OriginY = 365 * sy;
    O = Whole(OriginX, OriginY);
    E1 = Whole(O.x + 150 * sx, O.y + 150 * sy);
    E2 = Whole(E1.x - 370 * sx, E1.y);
    E3 = Whole(E2.x - 150 * sx + 20 * sx, E1.y - 150 * sy);
    E4 = Whole(O.x, E3.y - 150 * 1.35 * sy);
    X = Whole(E3.x + 60 * sx, E3.y);
    Z = Whole(O.x, E4.y + 20 * sy);
    Y = Whole(E1.x - 20 * sx, E1.y - 20 * sy);
    SlopeXZ = Slope(X, Z);
    SlopeXY = Slope(X, Y);
    PictorialView();
    SelectTextColour(BlackText);
    PiLabel(35, 165, 52, 175, "2");
    PiLabel(165, 520, 182, 530, "1");
    Text4_8Page1();
}

void LineOfFall() {
    A = WeightedPoint(X, Y, 0.4);
    B = WeightedPoint(X, Z, 0.85);
    SlopeAB = Slope(A, B);
    Select(ThickPen(Red));
    Line(A, B);
    RightAngleSign(CornersOfSlopeVectors(A, {SlopeXY, -1}, {SlopeAB, 1}, 15), Sy(2));
    LabelsIn(BlackText, 21, Times, Italic, {{A.x, A.y, -45, 1, "A' = A"}, {B.x, B.y, -55, -20, "B '' = B"}});
}

void ProjectionOfB() {
    BProjected = {B.x, X.y};
    SlopeProjectedAB = Slope(A, BProjected);
    Select(EmeraldPen);
    Line(B, BProjected);
    Select(ThickPen(Red));
    Line(A, BProjected);
    LabelsIn(BlackText, 21, Times, Italic, {{BProjected.x, BProjected.y, -5, 5, "B '"}});
}

void RightAngleOnPlan() { RightAngleSign(CornersOfSlopeVectors(A, {SlopeXY, 1}, {SlopeProjectedAB, 1}, 15), Sy(2)); }

void ProjectionOfA() {
    const double sx = Sx();
    const double sy = Sy();
    AProjected = {A.x - (A.y - X.y) * sx / sy, X.y};
    Select(EmeraldPen);
    Line(A, AProjected);
    Select(ThinPen(Red));
    Line(AProjected, B);
    LabelsIn(BlackText, 21, Times, Italic, {{AProjected.x, AProjected.y, -15, -20, "A''"}});
}

void AngleAlpha() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(A.x, A.y, 20 * sx, 50 * sy, SlopeProjectedAB, SlopeAB, FirstToFirst);
    Labels(23, Symbol, Italic, {{A.x, A.y, 20, -45, "a"}});
}

// ------------------------------------------- the line of fall, two views
void TracesAndPlanOfAB() {
    const double sx = Sx();
    TracesDrawing(550, 680, 550, 750, 330);
    APlan = {TracesMeet.x + 70 * sx, AxisY + 70 * sx * SlopeH};
    AFront = {APlan.x, AxisY};
    BPlan = {APlan.x - SlopeH * (AxisY - APlan.y), AxisY};
    BFront = {BPlan.x, AxisY + (BPlan.x - TracesMeet.x) * SlopeF};
    LegLength = AxisY - BFront.y;
    const Pt step = SlopeVector(SlopeH, LegLength);
    LegEnd = {BPlan.x + step.x, BPlan.y + step.y};
    SlopeHypotenuse = Slope(APlan, LegEnd);
    Select(ThickPen(Red));
    Line(APlan, BPlan);
    LabelsIn(BlackText, 17, Times, Italic, {{APlan.x, APlan.y, -20, 0, "A'"}, {BPlan.x, BPlan.y, 5, -20, "B'"}});
}

void FrontalOfAB() {
    Select(EmeraldPen);
    Line(APlan, AFront);
    Line(BPlan, BFront);
    Select(ThickPen(Red));
    Line(BFront, AFront);
    LabelsIn(BlackText, 17, Times, Italic,
             {{AFront.x, AFront.y, -7, -20, "A''"}, {BFront.x, BFront.y, -5, -20, "B''"}});
}

void AlphaByTheRightTriangle() {
    const double sy = Sy();
    Select(ThinPen(Magenta));
    Line(BPlan, LegEnd);
    Line(BPlan, BFront);
    Select(ThickPen(Black));
    Stroke(WeightedPoint(BPlan, LegEnd, 0.5), -6, 2, 6, -2);
    Stroke(WeightedPoint(BPlan, BFront, 0.5), -6, -2, 6, 2);
    Select(ThickPen(Red));
    Line(APlan, LegEnd);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(APlan.x, APlan.y, 30 * sy, SlopeHypotenuse, -1 / SlopeH, FirstToFirst);
    Labels(20, Symbol, Italic, {{APlan.x, APlan.y, 30, -30, "a"}});
}

void LineOfGreatestSlopeToFrontal() {
    const double sx = Sx();
    const double sy = Sy();
    WhiteRectPx(510 * sx, 325 * sy, ScreenWidth, ScreenHeight);
    PictorialView();
    SelectTextColour(BlackText);
    PiLabel(35, 165, 52, 175, "2");
    B = WeightedPoint(X, Y, 0.9);
    A = WeightedPoint(X, Z, 0.3);
    SlopeAB = Slope(A, B);
    Select(ThickPen(Red));
    Line(B, A);
    RightAngleSign(CornersOfSlopeVectors(A, {SlopeXZ, -1}, {SlopeAB, 1}, 15), Sy(2));
    LabelsIn(BlackText, 21, Times, Italic, {{B.x, B.y, -43, 4, "B ' = B"}, {A.x, A.y, -55, -20, "A'' = A"}});
}

void ProjectionOfBOnFrontal() {
    const double sx = Sx();
    const double sy = Sy();
    BProjected = {B.x - (B.y - O.y) * sx / sy, O.y};
    SlopeProjectedAB = Slope(A, BProjected);
    Select(EmeraldPen);
    Line(B, BProjected);
    Select(ThickPen(Red));
    Line(BProjected, A);
    LabelsIn(BlackText, 21, Times, Italic, {{BProjected.x, X.y, -5, -20, "B ''"}});
}

void RightAngleOnFrontal() { RightAngleSign(CornersOfSlopeVectors(A, {SlopeXZ, 1}, {SlopeProjectedAB, 1}, 15), Sy(2)); }

void ProjectionOfAOnFrontal() {
    AProjected = {A.x, X.y};
    Select(EmeraldPen);
    Line(A, AProjected);
    Select(ThinPen(Red));
    Line(B, AProjected);
    LabelsIn(BlackText, 21, Times, Italic, {{AProjected.x, AProjected.y, -15, 1, "A'"}});
}

void AngleBeta() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(A.x, A.y, 110 * sx, 40 * sy, SlopeAB, SlopeProjectedAB, SecondToSecond);
    Labels(19, Symbol, Italic, {{A.x, A.y, 80, 27, "b"}});
}

// --------------------- the line to the frontal plane on two views
void TracesAndFrontalOfAB() {
    const double sx = Sx();
    TracesDrawing(540, 670, 550, 740, 320);
    AFront = {TracesMeet.x + 100 * sx, AxisY + 100 * sx * SlopeF};
    APlan = {AFront.x, AxisY};
    BFront = {AFront.x - SlopeF * (AxisY - AFront.y), AxisY};
    BPlan = {BFront.x, AxisY + (BFront.x - TracesMeet.x) * SlopeH};
    LegLength = BPlan.y - AxisY;
    const Pt step = SlopeVector(SlopeF, LegLength);
    LegEnd = {BFront.x + step.x, BFront.y + step.y};
    SlopeHypotenuse = Slope(AFront, LegEnd);
    Select(ThickPen(Red));
    Line(AFront, BFront);
    LabelsIn(BlackText, 17, Times, Italic, {{AFront.x, AFront.y, -15, -18, "A''"}, {BFront.x, BFront.y, 7, 3, "B''"}});
}

void PlanOfAB() {
    Select(EmeraldPen);
    Line(AFront, APlan);
    Line(BFront, BPlan);
    Select(ThickPen(Red));
    Line(BPlan, APlan);
    LabelsIn(BlackText, 17, Times, Italic, {{APlan.x, APlan.y, -17, 3, "A'"}, {BPlan.x, BPlan.y, 8, -10, "B'"}});
}

void BetaByTheRightTriangle() {
    const double sy = Sy();
    Select(ThinPen(Magenta));
    Line(BFront, LegEnd);
    Line(BFront, BPlan);
    Select(ThickPen(Black));
    Stroke(WeightedPoint(BFront, LegEnd, 0.5), -6, -4, 6, 4);
    Stroke(WeightedPoint(BFront, BPlan, 0.5), -6, -2, 6, 2);
    Select(ThickPen(Red));
    Line(AFront, LegEnd);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(AFront.x, AFront.y, 20 * sy, -1 / SlopeF, SlopeHypotenuse, FirstToFirst);
    Labels(20, Symbol, Italic, {{AFront.x, AFront.y, 20, 5, "b"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, LineOfFall, ProjectionOfB, RightAngleOnPlan, ProjectionOfA, AngleAlpha, TracesAndPlanOfAB, FrontalOfAB, AlphaByTheRightTriangle, LineOfGreatestSlopeToFrontal, ProjectionOfBOnFrontal,
                              RightAngleOnFrontal, ProjectionOfAOnFrontal, AngleBeta, TracesAndFrontalOfAB, PlanOfAB, BetaByTheRightTriangle};
// clang-format on

}  // namespace

void Illustration4_8() { RunStep(Steps); }

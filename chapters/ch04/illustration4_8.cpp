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
Pt A, B, Ap, Bp;
double SlopeAB, SlopeProj;
// A two-view drawing.
double AxisY, SlopeH, SlopeF, Delta, SlopeHyp;
Pt Xv, HEnd, FEnd, A1, A2, B1, B2, B0;  // 1: horizontal projection, 2: frontal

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
void TracesDrawing(double xX, double hx, double hy, double fx, double fy) {
    AxisY = Sy(410);
    Xv = {xX * Sx(), AxisY};
    HEnd = {hx * Sx(), hy * Sy()};
    FEnd = {fx * Sx(), fy * Sy()};
    SlopeH = Slope(Xv, HEnd);
    SlopeF = Slope(Xv, FEnd);
    Select(ThickPen(Black));
    DrawLine(Sx(510), AxisY, Sx(770), AxisY);
    Select(ThickPen(DarkBlue));
    Line(HEnd, Xv);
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
void Step0() {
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

void Step1() {
    A = WeightedPoint(X, Y, 0.4);
    B = WeightedPoint(X, Z, 0.85);
    SlopeAB = Slope(A, B);
    Select(ThickPen(Red));
    Line(A, B);
    RightAngleSign(CornersOfSlopeVectors(A, {SlopeXY, -1}, {SlopeAB, 1}, 15), Sy(2));
    LabelsIn(BlackText, 21, Times, Italic, {{A.x, A.y, -45, 1, "A' = A"}, {B.x, B.y, -55, -20, "B '' = B"}});
}

void Step2() {
    Bp = {B.x, X.y};
    SlopeProj = Slope(A, Bp);
    Select(EmeraldPen);
    Line(B, Bp);
    Select(ThickPen(Red));
    Line(A, Bp);
    LabelsIn(BlackText, 21, Times, Italic, {{Bp.x, Bp.y, -5, 5, "B '"}});
}

void Step3() { RightAngleSign(CornersOfSlopeVectors(A, {SlopeXY, 1}, {SlopeProj, 1}, 15), Sy(2)); }

void Step4() {
    const double sx = Sx();
    const double sy = Sy();
    Ap = {A.x - (A.y - X.y) * sx / sy, X.y};
    Select(EmeraldPen);
    Line(A, Ap);
    Select(ThinPen(Red));
    Line(Ap, B);
    LabelsIn(BlackText, 21, Times, Italic, {{Ap.x, Ap.y, -15, -20, "A''"}});
}

void Step5() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(A.x, A.y, 20 * sx, 50 * sy, SlopeProj, SlopeAB, FirstToFirst);
    Labels(23, Symbol, Italic, {{A.x, A.y, 20, -45, "a"}});
}

// ------------------------------------------- the line of fall, two views
void Step6() {
    const double sx = Sx();
    TracesDrawing(550, 680, 550, 750, 330);
    A1 = {Xv.x + 70 * sx, AxisY + 70 * sx * SlopeH};
    A2 = {A1.x, AxisY};
    B1 = {A1.x - SlopeH * (AxisY - A1.y), AxisY};
    B2 = {B1.x, AxisY + (B1.x - Xv.x) * SlopeF};
    Delta = AxisY - B2.y;
    const Pt step = SlopeVector(SlopeH, Delta);
    B0 = {B1.x + step.x, B1.y + step.y};
    SlopeHyp = Slope(A1, B0);
    Select(ThickPen(Red));
    Line(A1, B1);
    LabelsIn(BlackText, 17, Times, Italic, {{A1.x, A1.y, -20, 0, "A'"}, {B1.x, B1.y, 5, -20, "B'"}});
}

void Step7() {
    Select(EmeraldPen);
    Line(A1, A2);
    Line(B1, B2);
    Select(ThickPen(Red));
    Line(B2, A2);
    LabelsIn(BlackText, 17, Times, Italic, {{A2.x, A2.y, -7, -20, "A''"}, {B2.x, B2.y, -5, -20, "B''"}});
}

void Step8() {
    const double sy = Sy();
    Select(ThinPen(Magenta));
    Line(B1, B0);
    Line(B1, B2);
    Select(ThickPen(Black));
    Stroke(WeightedPoint(B1, B0, 0.5), -6, 2, 6, -2);
    Stroke(WeightedPoint(B1, B2, 0.5), -6, -2, 6, 2);
    Select(ThickPen(Red));
    Line(A1, B0);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(A1.x, A1.y, 30 * sy, SlopeHyp, -1 / SlopeH, FirstToFirst);
    Labels(20, Symbol, Italic, {{A1.x, A1.y, 30, -30, "a"}});
}

void Step9() {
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

void Step10() {
    const double sx = Sx();
    const double sy = Sy();
    Bp = {B.x - (B.y - O.y) * sx / sy, O.y};
    SlopeProj = Slope(A, Bp);
    Select(EmeraldPen);
    Line(B, Bp);
    Select(ThickPen(Red));
    Line(Bp, A);
    LabelsIn(BlackText, 21, Times, Italic, {{Bp.x, X.y, -5, -20, "B ''"}});
}

void Step11() { RightAngleSign(CornersOfSlopeVectors(A, {SlopeXZ, 1}, {SlopeProj, 1}, 15), Sy(2)); }

void Step12() {
    Ap = {A.x, X.y};
    Select(EmeraldPen);
    Line(A, Ap);
    Select(ThinPen(Red));
    Line(B, Ap);
    LabelsIn(BlackText, 21, Times, Italic, {{Ap.x, Ap.y, -15, 1, "A'"}});
}

void Step13() {
    const double sx = Sx();
    const double sy = Sy();
    Select(ThinPen(Black));
    DrawEllipseArcBetweenSlopes(A.x, A.y, 110 * sx, 40 * sy, SlopeAB, SlopeProj, SecondToSecond);
    Labels(19, Symbol, Italic, {{A.x, A.y, 80, 27, "b"}});
}

// --------------------- the line to the frontal plane on two views
void Step14() {
    const double sx = Sx();
    TracesDrawing(540, 670, 550, 740, 320);
    A2 = {Xv.x + 100 * sx, AxisY + 100 * sx * SlopeF};
    A1 = {A2.x, AxisY};
    B2 = {A2.x - SlopeF * (AxisY - A2.y), AxisY};
    B1 = {B2.x, AxisY + (B2.x - Xv.x) * SlopeH};
    Delta = B1.y - AxisY;
    const Pt step = SlopeVector(SlopeF, Delta);
    B0 = {B2.x + step.x, B2.y + step.y};
    SlopeHyp = Slope(A2, B0);
    Select(ThickPen(Red));
    Line(A2, B2);
    LabelsIn(BlackText, 17, Times, Italic, {{A2.x, A2.y, -15, -18, "A''"}, {B2.x, B2.y, 7, 3, "B''"}});
}

void Step15() {
    Select(EmeraldPen);
    Line(A2, A1);
    Line(B2, B1);
    Select(ThickPen(Red));
    Line(B1, A1);
    LabelsIn(BlackText, 17, Times, Italic, {{A1.x, A1.y, -17, 3, "A'"}, {B1.x, B1.y, 8, -10, "B'"}});
}

void Step16() {
    const double sy = Sy();
    Select(ThinPen(Magenta));
    Line(B2, B0);
    Line(B2, B1);
    Select(ThickPen(Black));
    Stroke(WeightedPoint(B2, B0, 0.5), -6, -4, 6, 4);
    Stroke(WeightedPoint(B2, B1, 0.5), -6, -2, 6, 2);
    Select(ThickPen(Red));
    Line(A2, B0);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(A2.x, A2.y, 20 * sy, -1 / SlopeF, SlopeHyp, FirstToFirst);
    Labels(20, Symbol, Italic, {{A2.x, A2.y, 20, 5, "b"}});
}

// clang-format off
const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16};
// clang-format on

}  // namespace

void Illustration4_8() { RunStep(Steps); }

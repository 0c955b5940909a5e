// Illustration 11.11: a pyramid restored from its development.  A square
// standing on a corner is the complete development; joining the vertex A
// with the midpoints F and E of the opposite sides, and E with F, cuts it
// into the four faces of a triangular pyramid whose base CEF lies in the
// horizontal plane and whose edge AC stands vertical over C.
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The square ABCD standing on its corner A, the midpoints F and E of the
// sides BC and CD, and the front views of C, F and A over the axis.
enum : int { A, B, C, D, F, E, CFront, FFront, AFront, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

constexpr double HalfDiagonal = 130, AxisY = 220, AxisRight = 380;

void FrontLabelsOfCF() { d.Labels(20, Times, Italic, {{CFront, 8, 2, "C''"}, {FFront, -25, 2, "F'' = E''"}}); }

void Square() {
    const Pt a = {50, AxisY + 40 + HalfDiagonal};
    d.Set(A, a);
    d.Set(B, a + Pt{HalfDiagonal, -HalfDiagonal});
    d.Set(C, a + Pt{2 * HalfDiagonal, 0});
    d.Set(D, a + Pt{HalfDiagonal, HalfDiagonal});
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    d.Polygon({A, B, C, D});
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.11  Восстановить  пирамиду  по  её  развёртке");
    Square();
    Text11_11Page1();
}

void AxisAndVertices() {
    d.ProjectionAxis(AxisY, AxisRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D}, 2);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{A, -17, -10, "A"}, {B, -6, -21, "B"}, {C, 8, -10, "C"}, {D, -10, 3, "D"}});
}

void LateralEdges() {
    d.Set(F, Midpoint(d.Stored(B), d.Stored(C)));
    d.Set(E, Midpoint(d.Stored(C), d.Stored(D)));
    Select(DashDotDotPen(Black));
    d.Line(A, F);
    d.Line(A, E);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, E, A}, 2);
    d.Labels(20, Times, Italic, {{F, 10, -12, "F"}, {E, 8, 0, "E"}});
    Text11_11Page2();
}

void SideEF() {
    d.Line(DashDotDotPen(Black), F, E);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, E}, 2);
}

void PlanOfBase() {
    d.Path(ThickPen(White), {B, C, D});
    Select(ThickPen(DarkBlue));
    d.Line(B, F);
    d.Line(D, E);
    Select(ThickPen(Teal));
    Select(ColorBrush(White));
    d.Polygon({F, C, E});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D, F, E}, 2);
    d.Labels(20, Times, Italic, {{C, 8, -10, "C'"}, {F, 10, -12, "F'"}, {E, 8, 0, "E'"}});
}

void FrontOfBase() {
    d.Set(CFront, P[C].x, AxisY);
    d.Set(FFront, P[F].x, AxisY);
    d.Line(ThickPen(White), FFront, CFront);
    Select(EmeraldPen);
    d.Line(F, FFront);
    d.Line(C, CFront);
    d.Line(ThickPen(Teal), FFront, CFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, F, CFront, FFront}, 2);
    FrontLabelsOfCF();
}

void FrontOfEdgeAC() {
    // AC stands vertical over C: its front view is a side of the square.
    const double sideOfSquare = Distance(d.Stored(A), d.Stored(B));
    d.Set(AFront, P[C].x, AxisY - sideOfSquare);
    d.Line(ThickPen(Teal), CFront, AFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CFront, AFront}, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    // The strokes that mark AB and the front view of AC equal.
    const Pt ab = Midpoint(d.Stored(A), d.Stored(B)), ac = Midpoint(d.Stored(CFront), d.Stored(AFront));
    d.Line(ab + Pt{-8, 0}, ab + Pt{8, 0});
    d.Line(ac + Pt{-8, 2}, ac + Pt{8, -2});
    // The right-angle mark at B: its two ends, its corner and its dot.
    const Pt b = d.Stored(B);
    const Pt markEnd1 = OnMarkCircle(b, 1, true, MarkRadius);
    const Pt markEnd2 = OnMarkCircle(b, -1, false, MarkRadius);
    const Pt markCorner = OnMarkCircle(markEnd2, 1, true, MarkRadius);
    d.Path({markEnd1, markCorner, markEnd2});
    d.Dots({Midpoint(markEnd1, markEnd2) + Pt{0.5, 0}}, 2);
    // The right-angle mark at C'' between the axis and the front view of AC.
    const Pt c = d.Stored(CFront);
    d.Path({c + Pt{-13, 0}, c + Pt{-13, -13}, c + Pt{0, -13}});
    d.Dots({c + Pt{-6, -6.5}}, 2);
    d.Labels(20, Times, Italic, {{AFront, 10, -10, "A''"}, {C, 8, -10, "C' = A'"}});
}

void FrontOfEdgeAF() {
    d.Line(ThickPen(Teal), FFront, AFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FFront, AFront}, 2);
}

void ProjectionLinesRemoved() {
    // The projection lines go; the front label that the line from F
    // crossed is printed again over itself.
    Select(ThinPen(White));
    d.Line(F, FFront);
    d.Line(C, CFront);
    FrontLabelsOfCF();
}

const StepRoutine Steps[] = {Given,         AxisAndVertices, LateralEdges,          SideEF, PlanOfBase, FrontOfBase,
                             FrontOfEdgeAC, FrontOfEdgeAF,   ProjectionLinesRemoved};

}  // namespace

void Illustration11_11() { RunStep(Steps); }

namespace {

const TextLine Page1Heading[] = {{425, 110, "Задача:"}};
const TextLine Page1Lines[] = {
    {490, 110, "Данный квадрат – совмещённая с  го-"},
    {430, 133, "ризонтальной плоскостью полная развёртка"},
    {430, 156, "пирамиды. Построить проекции пирамиды."},
};
const PageDescription Page1 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {430, 183, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.11", Page1);

const TextLine Page2Lines[] = {
    {452, 192, "Соединив произвольную вершину квадра-"},
    {430, 215, "та с серединами противолежащих сторон,"},
    {430, 238, "получим на развёртке боковые рёбра AE"},
    {430, 261, "и AF пирамиды."},
    {452, 284, "Соединив E и F, получим боковые грани"},
    {430, 307, "и горизонтальную проекцию основания —"},
    {430, 330, "треугольник C'E'F'."},
    {452, 353, "Фронтальная проекция ребра AC равна"},
    {430, 376, "стороне квадрата и перпендикулярна"},
    {430, 399, "C''E'', так как развёртка сохраняет"},
    {430, 422, "углы."},
};
const PageDescription Page2 = {.height = Body11, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("11.11", Page2);

}  // namespace

void Text11_11Page1() { PrintPage(Page1); }

void Text11_11Page2() { PrintPage(Page2); }

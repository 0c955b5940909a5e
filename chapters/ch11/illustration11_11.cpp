// Illustration 11.11: a pyramid restored from its development.  A square
// standing on a corner is the complete development; joining the vertex A
// with the midpoints F and E of the opposite sides, and E with F, cuts it
// into the four faces of a triangular pyramid whose base CEF lies in the
// horizontal plane and whose edge AC stands vertical over C.
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

Pt A, B, C, D, F, E, CFront, FFront, AFront;
double HalfDiagonal, SideOfSquare, AxisY;

void FrontLabelsOfCF() {
    Labels(FloatScaled{20}, Italic, {{CFront.x, CFront.y, 8, 2, "C ''"}, {FFront.x, FFront.y, -25, 2, "F '' = E ''"}});
}

void Square() {
    HalfDiagonal = 130 * ScaleY;
    AxisY = Sy(220);
    A = {Sx(50), Sy(220 + 40) + HalfDiagonal};
    B = {A.x + HalfDiagonal, A.y - HalfDiagonal};
    C = {A.x + 2 * HalfDiagonal, A.y};
    D = {B.x, A.y + HalfDiagonal};
    POINT square[4];
    for (int i = 0; i < 4; ++i) {
        const Pt& p = i == 0 ? A : i == 1 ? B : i == 2 ? C : D;
        square[i] = {Trunc(p.x), Trunc(p.y)};
    }
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    DrawPolygon(square, 4);
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.11  Восстановить  пирамиду  по  её  развёртке");
    Square();
    Text11_11Page1();
}

void AxisAndVertices() {
    Select(ThinPen(Black));
    DrawLine(0, AxisY, Sx(380), AxisY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D}, 2);
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic,
           {{A.x, A.y, -17, -10, "A"}, {B.x, B.y, -6, -21, "B"}, {C.x, C.y, 8, -10, "C"}, {D.x, D.y, -10, 3, "D"}});
}

void LateralEdges() {
    F = {(B.x + C.x) / 2, (B.y + C.y) / 2};
    E = {(C.x + D.x) / 2, (C.y + D.y) / 2};
    Select(DashDotDotPen(Black));
    Line(A, F);
    Line(A, E);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F, E, A}, 2);
    Labels(FloatScaled{20}, Italic, {{F.x, F.y, 10, -12, "F"}, {E.x, E.y, 8, 0, "E"}});
    Text11_11Page2();
}

void SideEF() {
    Select(DashDotDotPen(Black));
    Line(F, E);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F, E}, 2);
}

void PlanOfBase() {
    Select(ThickPen(White));
    Path({B, C, {D.x, D.y}});
    Select(ThickPen(DarkBlue));
    Line(B, F);
    Line(D, E);
    const POINT triangle[3] = {{Trunc(F.x), Trunc(F.y)}, {Trunc(C.x), Trunc(C.y)}, {Trunc(E.x), Trunc(E.y)}};
    Select(ThickPen(Teal));
    Select(ColorBrush(White));
    DrawPolygon(triangle, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D, F, E}, 2);
    Labels(FloatScaled{20}, Italic, {{C.x, C.y, 8, -10, "C '"}, {F.x, F.y, 10, -12, "F '"}, {E.x, E.y, 8, 0, "E '"}});
}

void FrontOfBase() {
    CFront = {C.x, AxisY};
    FFront = {F.x, AxisY};
    Select(ThickPen(White));
    DrawLine(F.x, AxisY, C.x, AxisY);
    Select(EmeraldPen);
    Line(F, FFront);
    Line(C, CFront);
    Select(ThickPen(Teal));
    Line(FFront, CFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {C, F, CFront, FFront}, 2);
    FrontLabelsOfCF();
}

void FrontOfEdgeAC() {
    SideOfSquare = std::hypot(B.x - A.x, B.y - A.y);
    AFront = {C.x, AxisY - SideOfSquare};
    Select(ThickPen(Teal));
    Line(CFront, AFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {CFront, AFront}, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt mid = {(A.x + B.x) / 2, (A.y + B.y) / 2};
    DrawLine(mid.x - Sx(8), F.y, mid.x + Sx(8), F.y);
    const double my = (CFront.y + AFront.y) / 2;
    DrawLine(C.x - Sx(8), my + Sy(2), C.x + Sx(8), my - Sy(2));
    // The right-angle mark at B: its two ends, its corner and its dot.
    const Pt markEnd1 = OnMarkCircle(B, 1, true);
    const Pt markEnd2 = OnMarkCircle(B, -1, false);
    const Pt markCorner = OnMarkCircle(markEnd2, 1, true);
    const Pt markDot = {(markEnd1.x + markEnd2.x) / 2 + 0.5 * ScaleX, (markEnd1.y + markEnd2.y) / 2};
    Path({{markEnd1.x, markEnd1.y}, {markCorner.x, markCorner.y}, {markEnd2.x, markEnd2.y}});
    DrawCircle(markDot.x, markDot.y, 2 * ScaleY);
    Path({{C.x - Sx(13), AxisY}, {C.x - Sx(13), Sy(207)}, {C.x, Sy(207)}});
    DrawCircle(C.x - Sx(6), Sy(213.5), 2 * ScaleY);
    Labels(FloatScaled{20}, Italic, {{AFront.x, AFront.y, 10, -10, "A''"}, {C.x, C.y, 8, -10, "C ' = A'"}});
}

void FrontOfEdgeAF() {
    Select(ThickPen(Teal));
    Line(FFront, AFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {FFront, AFront}, 2);
}

void ProjectionLinesRemoved() {
    // The projection lines go; the front label that the line from F
    // crossed is printed again over itself.
    Select(ThinPen(White));
    Line(F, FFront);
    Line(C, CFront);
    FrontLabelsOfCF();
}

const StepRoutine Steps[] = {Given,         AxisAndVertices, LateralEdges,          SideEF, PlanOfBase, FrontOfBase,
                             FrontOfEdgeAC, FrontOfEdgeAF,   ProjectionLinesRemoved};

}  // namespace

void Illustration11_11() { RunStep(Steps); }

namespace {

const TextLine Page1Heading[] = {{425, 110, "Задача:"}};
const TextLine Page1Lines[] = {
    {490, 110, "Данный квадрат - совмещённая с  го-"},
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
    {430, 330, "треугольник C' E' F'."},
    {452, 353, "Фронтальная проекция ребра AC равна"},
    {430, 376, "стороне квадрата и перпендикулярна"},
    {430, 399, "C'' E'', так как развёртка сохраняет"},
    {430, 422, "углы."},
};
const PageDescription Page2 = {.height = Body11, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("11.11", Page2);

}  // namespace

void Text11_11Page1() { PrintPage(Page1); }

void Text11_11Page2() { PrintPage(Page2); }

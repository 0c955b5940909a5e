// Illustration 4.3: an isosceles triangle ABC with apex A whose base of a
// given length lies on a frontal f.  The altitude is drawn on the frontal
// projection perpendicular to f'' (the right angle keeps its size there),
// the base is laid off along f'' half on each side of the foot D, and the
// horizontal projection follows by lines of connection.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// Device points: ends of f'' and f', the apex, the foot D'', the base ends
// (x, frontal y) and the midpoints of the two halves.
double F1x, F1y, F2x, F2y, HorizY;
double Ax, Af, Ah;
double SlopeF, Dx, Dy;
double Bx, Bf, Cx, Cf;
double M1x, M1y, M2x, M2y;

void RightAngleAtD() { RightAngleSign(CornersAlongSlopes({Dx, Dy}, SlopeF, -1 / SlopeF, 1, 1, 13, 0, 1, 1), Sy(2)); }

void HalvesTicks() {
    Select(ThickPen(9));
    Tick({M1x, M1y}, -9, -3, 9, 3);
    Tick({M2x, M2y}, -9, -3, 9, 3);
}

const TextLine Page1Lines[] = {
    {515, 302, "Построить  равнобедренный  тре-"},
    {445, 325, "угольник"},
    {570, 325, ", основание которого имеет"},
    {445, 348, "длину"},
    {552, 348, "и  лежит на фронтали"},
};
const TextLine Page1Symbols[] = {{528, 324, "ABC"}, {500, 346, "| BC |"}};

const TextLine Page2Lines[] = {
    {530, 380, "Высота"},
    {618, 380, "ABC  перпендику-"},
    {445, 403, "лярна  основанию BC  и  проецируется"},
    {445, 426, "на  фронтальную плоскость без искаже-"},
    {445, 449, "ния  прямого  угла.  А  так  как  BC  || f,"},
    {445, 472, "то  | B ''C '' | = | BC | ."},
};

// Each page opens with its heading in blue; the text follows in black.
const TextLine Page1Heading[] = {{445, 302, "Задача:"}};
const TextLine Page1F[] = {{737, 348, "f ."}};
const PageBlock Page1Text[] = {
    {FixedHeight(21), BlackText, Page1Lines},
    {FixedHeight(22), BlackText, Page1Symbols},
    {FixedHeight(21), BlackText, Page1F, 0, 3, {0, -12, -12, -12, 2}},
};
const PageDescription Page1 = {.height = FixedHeight(21), .colour = BlueText, .lines = Page1Heading, .runs = Page1Text};
MORLIN_PAGE("4.3", Page1);

const TextLine Page2Heading[] = {{445, 380, "Решение:"}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("4.3", Page2);

}  // namespace

void Text4_3Page1() { PrintPage(Page1); }

void Text4_3Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(0));
    DrawTriangleSign(DevX(601), DevY(396), Trunc(10 * static_cast<double>(ScaleY)));
}

namespace {

void Step0() {
    SetCaption("   4.3  Равнобедренный  треугольник");
    OriginY = Sy(280);
    F1x = Sx(60), F1y = OriginY - Sy(40);
    F2x = Sx(330), F2y = OriginY - Sy(250);
    HorizY = OriginY + Sy(55);
    Ax = Sx(275), Af = OriginY - Sy(40), Ah = OriginY + Sy(230);
    ProjectionAxis(Sx(400));
    Select(ThickPen(4));
    DrawLine(F1x, HorizY, F2x, HorizY);
    DrawLine(F1x, F1y, F2x, F2y);
    Dots(ThinPen(4), ColorBrush(14), {{Ax, Af}, {Ax, Ah}});
    // The given length |BC| in the text column.
    Select(ThickPen(9));
    DrawLine(Sx(510), Sy(60), Sx(770), Sy(60));
    Select(ThinPen(9));
    DrawLine(Sx(510), Sy(57), Sx(510), Sy(63));
    DrawLine(Sx(770), Sy(57), Sx(770), Sy(63));
    SelectTextColour(BlackText);
    Labels(21, 0, 0, {{0, 0, 615, 35, "| BC |"}});
    LabelsIn(
        BlackText, 21, 0, 3,
        {{Ax, Af, -10, 5, "A''"}, {Ax, Ah, -10, 5, "A'"}, {F1x, HorizY, -10, 5, "f '"}, {F1x, F1y, -10, 5, "f ''"}});
    Text4_3Page1();
}

void Step1() {
    SlopeF = (F2y - F1y) / (F2x - F1x);
    const Pt dPoint = IntersectLines(F1x, F1y, SlopeF, Ax, Af, -1 / SlopeF);
    Dx = dPoint.x;
    Dy = dPoint.y;
    Select(ThickPen(6));
    DrawLine(Ax, Af, Dx, Dy);
    Dots(ThinPen(4), ColorBrush(14), {{Ax, Af}, {Dx, Dy}});
    RightAngleAtD();
    Text4_3Page2();
}

void Step2() {
    // Half the base along f'', 130 design units as a device vector
    // scaled once more by the factors.
    const Pt step = SlopeVector(SlopeF, 130);
    Bx = Dx - step.x * Sx(), Bf = Dy - step.y * Sy();
    Cx = Dx + step.x * Sx(), Cf = Dy + step.y * Sy();
    M1x = 0.5 * (Dx + Bx), M1y = 0.5 * (Dy + Bf);
    M2x = 0.5 * (Dx + Cx), M2y = 0.5 * (Dy + Cf);
    Select(ThickPen(14));
    DrawLine(F1x, F1y, F2x, F2y);
    Select(ThickPen(4));
    DrawLine(F1x, F1y, Bx, Bf);
    DrawLine(F2x, F2y, Cx, Cf);
    Select(ThickPen(9));
    DrawLine(Bx, Bf, Cx, Cf);
    Dots(ThinPen(4), ColorBrush(14), {{Bx, Bf}, {Cx, Cf}, {Dx, Dy}});
    HalvesTicks();
    LabelsIn(BlackText, 21, 0, 3,
             {{Bx, Bf, -20, -20, "B''"}, {Cx, Cf, -20, -20, "C ''"}, {Dx, Dy, -50, -25, "| BC |"}});
}

void Step3() {
    Select(ThickPen(4));
    DrawLine(Bx, Bf, Ax, Af);
    PathTo({Cx, Cf});
    Dots(ThinPen(4), ColorBrush(14), {{Bx, Bf}, {Cx, Cf}, {Dx, Dy}, {Ax, Af}});
}

void Step4() {
    Select(ThinPen(10));
    DrawLine(Bx, Bf, Bx, HorizY);
    DrawLine(Cx, Cf, Cx, HorizY);
    Select(ThickPen(14));
    DrawLine(F1x, HorizY, F2x, HorizY);
    Select(ThickPen(9));
    DrawLine(Bx, HorizY, Cx, HorizY);
    Select(ThickPen(4));
    DrawLine(F1x, HorizY, Bx, HorizY);
    DrawLine(F2x, HorizY, Cx, HorizY);
    Dots(ThinPen(4), ColorBrush(14), {{Bx, Bf}, {Cx, Cf}, {Bx, HorizY}, {Cx, HorizY}});
    LabelsIn(BlackText, 21, 0, 3, {{Bx, HorizY, 5, -22, "B'"}, {Cx, HorizY, -25, -22, "C '"}});
}

void Step5() {
    Select(ThickPen(4));
    DrawLine(Bx, HorizY, Ax, Ah);
    PathTo({Cx, HorizY});
    Dots(ThinPen(4), ColorBrush(14), {{Bx, HorizY}, {Cx, HorizY}, {Ax, Ah}});
}

void Step6() {
    Select(ThickPen(14));
    DrawLine(Bx, Bf, Bx, HorizY);
    DrawLine(Cx, Cf, Cx, HorizY);
    // The erased lines of connection crossed the axis.
    ProjectionAxis(Sx(400));
    Select(ThickPen(4));
    Select(PlaneQuadBrush);
    PolygonOf({{Ax, Af}, {Bx, Bf}, {Cx, Cf}});
    PolygonOf({{Ax, Ah}, {Bx, HorizY}, {Cx, HorizY}});
    Select(ThickPen(6));
    DrawLine(Ax, Af, Dx, Dy);
    RightAngleAtD();
    Dots(ThinPen(4), ColorBrush(14), {{Bx, HorizY}, {Cx, HorizY}, {Ax, Ah}, {Bx, Bf}, {Cx, Cf}, {Ax, Af}, {Dx, Dy}});
    HalvesTicks();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration4_3() { RunStep(Steps); }

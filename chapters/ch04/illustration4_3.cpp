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
    Select(ThickPen(Red));
    Tick({M1x, M1y}, -9, -3, 9, 3);
    Tick({M2x, M2y}, -9, -3, 9, 3);
}

// Each page opens with its heading in blue; the text follows in black, the
// names and the triangle's sign after the ink of the words before them.
constexpr SetFont Symbols = SetFont(FixedHeight(22), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
const TextLine Page1Lines[] = {{515, 302, "Построить  равнобедренный  тре-"}};
// clang-format off
const SetLine Page1SetLines[] = {
    {445, 445, 325, BlackText, {{RunFont::Body, 0, "угольник"}, {Symbols, 5, "ABC", -1},
                                {RunFont::Body, 1, ", основание которого имеет"}}},
    {445, 445, 348, BlackText, {{RunFont::Body, 0, "длину"}, {Symbols, 5, "| BC |", -2},
                                {RunFont::Body, 5, "и  лежит на фронтали"}, {Name, 5, "f ."}}},
};
// clang-format on

// The triangle's sign stands in the room the first line leaves between its
// word and its name (Text4_3Page2).
constexpr double TriangleSignGap = 5, TriangleSignSize = 10;
const TextLine Page2Lines[] = {
    {445, 403, "лярна  основанию BC  и  проецируется"},
    {445, 426, "на  фронтальную плоскость без искаже-"},
    {445, 449, "ния  прямого  угла.  А  так  как  BC  || f,"},
    {445, 472, "то  | B ''C '' | = | BC | ."},
};
const SetLine Page2SetLines[] = {
    {530,
     530,
     380,
     BlackText,
     {{RunFont::Body, 0, "Высота"}, {RunFont::Body, TriangleSignGap + TriangleSignSize + 4, "ABC  перпендику-"}}},
};

const TextLine Page1Heading[] = {{445, 302, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.3", Page1);

const TextLine Page2Heading[] = {{445, 380, "Решение:"}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.3", Page2);

}  // namespace

void Text4_3Page1() { PrintPage(Page1); }

void Text4_3Page2() {
    if (!PrintPage(Page2)) return;
    const double word = TextInk(PageBodyFont(Page2), PageX(530, 530), "Высота").right;
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(word + Sx(TriangleSignGap)), DevY(396), Trunc(TriangleSignSize * ScaleY));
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
    Select(ThickPen(DarkBlue));
    DrawLine(F1x, HorizY, F2x, HorizY);
    DrawLine(F1x, F1y, F2x, F2y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, Af}, {Ax, Ah}});
    // The given length |BC| in the text column.
    Select(ThickPen(Red));
    DrawLine(Sx(510), Sy(60), Sx(770), Sy(60));
    Select(ThinPen(Red));
    DrawLine(Sx(510), Sy(57), Sx(510), Sy(63));
    DrawLine(Sx(770), Sy(57), Sx(770), Sy(63));
    SelectTextColour(BlackText);
    Labels(21, Times, Regular, {{0, 0, 615, 35, "| BC |"}});
    LabelsIn(
        BlackText, 21, Times, Italic,
        {{Ax, Af, -10, 5, "A''"}, {Ax, Ah, -10, 5, "A'"}, {F1x, HorizY, -10, 5, "f '"}, {F1x, F1y, -10, 5, "f ''"}});
    Text4_3Page1();
}

void Step1() {
    SlopeF = (F2y - F1y) / (F2x - F1x);
    const Pt dPoint = IntersectLines({F1x, F1y}, SlopeF, {Ax, Af}, -1 / SlopeF);
    Dx = dPoint.x;
    Dy = dPoint.y;
    Select(ThickPen(Teal));
    DrawLine(Ax, Af, Dx, Dy);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ax, Af}, {Dx, Dy}});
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
    Select(ThickPen(White));
    DrawLine(F1x, F1y, F2x, F2y);
    Select(ThickPen(DarkBlue));
    DrawLine(F1x, F1y, Bx, Bf);
    DrawLine(F2x, F2y, Cx, Cf);
    Select(ThickPen(Red));
    DrawLine(Bx, Bf, Cx, Cf);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, Bf}, {Cx, Cf}, {Dx, Dy}});
    HalvesTicks();
    LabelsIn(BlackText, 21, Times, Italic,
             {{Bx, Bf, -20, -20, "B''"}, {Cx, Cf, -20, -20, "C ''"}, {Dx, Dy, -50, -25, "| BC |"}});
}

void Step3() {
    Select(ThickPen(DarkBlue));
    DrawLine(Bx, Bf, Ax, Af);
    PathTo({Cx, Cf});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, Bf}, {Cx, Cf}, {Dx, Dy}, {Ax, Af}});
}

void Step4() {
    Select(ThinPen(Green));
    DrawLine(Bx, Bf, Bx, HorizY);
    DrawLine(Cx, Cf, Cx, HorizY);
    Select(ThickPen(White));
    DrawLine(F1x, HorizY, F2x, HorizY);
    Select(ThickPen(Red));
    DrawLine(Bx, HorizY, Cx, HorizY);
    Select(ThickPen(DarkBlue));
    DrawLine(F1x, HorizY, Bx, HorizY);
    DrawLine(F2x, HorizY, Cx, HorizY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, Bf}, {Cx, Cf}, {Bx, HorizY}, {Cx, HorizY}});
    LabelsIn(BlackText, 21, Times, Italic, {{Bx, HorizY, 5, -22, "B'"}, {Cx, HorizY, -25, -22, "C '"}});
}

void Step5() {
    Select(ThickPen(DarkBlue));
    DrawLine(Bx, HorizY, Ax, Ah);
    PathTo({Cx, HorizY});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Bx, HorizY}, {Cx, HorizY}, {Ax, Ah}});
}

void Step6() {
    Select(ThickPen(White));
    DrawLine(Bx, Bf, Bx, HorizY);
    DrawLine(Cx, Cf, Cx, HorizY);
    // The erased lines of connection crossed the axis.
    ProjectionAxis(Sx(400));
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    PolygonOf({{Ax, Af}, {Bx, Bf}, {Cx, Cf}});
    PolygonOf({{Ax, Ah}, {Bx, HorizY}, {Cx, HorizY}});
    Select(ThickPen(Teal));
    DrawLine(Ax, Af, Dx, Dy);
    RightAngleAtD();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{Bx, HorizY}, {Cx, HorizY}, {Ax, Ah}, {Bx, Bf}, {Cx, Cf}, {Ax, Af}, {Dx, Dy}});
    HalvesTicks();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration4_3() { RunStep(Steps); }

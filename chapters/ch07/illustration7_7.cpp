// Illustration 7.7: the cylindrical helix.  The circle of the horizontal
// view is divided into twenty parts and the frontal view into equal heights;
// each press adds one point of the helix in both views with its connection
// line, until it has climbed a turn and a quarter.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int StepCount = 38;

// Device geometry of step 0: the axis x, the radius, the bottom and top of
// the frontal view, the centre y of the horizontal view, the rise per
// division.  Division i in tx/ty[i]; the height of the point last placed
// above it in tz[i].
double AxisX, Rad, Bottom, Top, CentreY, Rise;

void Mark(double x, double y) { DrawCircle(x, y, 3 * ScaleY); }

void Outline(bool thickRectangle) {
    if (thickRectangle) {
        Select(ThickPen(4));
    } else {
        Select(ThinPen(4));
    }
    DrawLine(AxisX - Rad, Top, AxisX + Rad, Top);
    CurveLineTo(AxisX + Rad, Bottom);
    CurveLineTo(AxisX - Rad, Bottom);
    CurveLineTo(AxisX - Rad, Top);
    Select(ThickPen(4));
    CurveCircle(AxisX, CentreY, Rad);
    Select(DashDotPen(0));
    DrawLine(AxisX, CentreY + Rad + 10 * ScaleY, AxisX, Top - 15 * ScaleY);
    DrawLine(AxisX - Rad - 10 * ScaleX, CentreY, AxisX + Rad + 10 * ScaleX, CentreY);
}

const TextLine PageLines[] = {
    {405, 300, "Цилиндрическая винтовая линия постоян-"},
    {370, 323, "ного шага образуется сложением враще-"},
    {370, 346, "ния вокруг оси и перпендикулярного ему"},
    {369, 369, "перемещения — двух равномерных движе-"},
    {369, 392, "ний. Уравнение гелисы"},
    {405, 471, "Гелису строят по равноотстоящим обра-"},
    {370, 494, "зующим и параллелям прямого кругового"},
    {370, 517, "цилиндра радиуса"},
};
const TextLine Formulas[] = {
    {500, 418, "x = R cos     ,  y = R sin     ,"},
    {500, 445, "z = ( h / 2    )    ."},
};
const TextPiece GreekFixed[] = {{500, 583, 417, "j"}, {500, 583, 443, "p"}};
const TextPiece GreekShifted[] = {{500, 702, 417, "j"}, {500, 612, 443, "j"}};
const TextLine RadiusEnd[] = {{540, 516, "R ."}};

// The text in black, then the formulas in blue, the Greek letters in the
// Symbol face; black again after.
constexpr COLORREF Blue = 16711680;
constexpr HeightRule FormulaHeight = FixedHeight(24);
const PageBlock PageFormulas[] = {
    {FormulaHeight, Blue, Formulas, 0, 3},
    {FormulaHeight, Blue, RadiusEnd, 0, 3, {-2, -13, -14, -7, 0}},
    {FormulaHeight, Blue, {}, 1, 3, {}, GreekFixed},
    {FormulaHeight, Blue, {}, 1, 3, TallShift(4), GreekShifted},
};
const PageDescription Page1 = {.height = FixedHeight(22),
                               .colour = BlackText,
                               .lines = PageLines,
                               .title = {550, 270, "Гелиса", 26, Blue},
                               .runs = PageFormulas,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("7.7", Page1);

}  // namespace

void Text7_7Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(0));
    DrawLine(485 * ScaleX, 420 * ScaleY, 485 * ScaleX, 468 * ScaleY);
}

void Illustration7_7() {
    if (StepIndex == StepCount) return;
    const int step = StepIndex;
    if (step >= 3 && step <= 27) {
        const int n = step - 2, i = n % 20, prev = i == 0 ? 19 : i - 1;
        Select(ThinPen(14));
        DrawLine(tx[prev], ty[prev], tx[prev], Bottom);
        Select(ThinPen(4));
        Mark(tx[prev], tz[prev]);
        Mark(tx[prev], ty[prev]);
        tz[i] = Bottom - n * Rise;
        Select(ThinPen(9));
        Mark(tx[i], tz[i]);
        Mark(tx[i], ty[i]);
        Select(ThinPen(4));
        DrawLine(AxisX - Rad, tz[i], AxisX + Rad, tz[i]);
        Select(ThinPen(10));
        DrawLine(tx[i], ty[i], tx[i], Bottom);
        Select(ThinPen(9));
        Mark(tx[i], tz[i]);
        Mark(tx[i], ty[i]);
    } else {
        switch (step) {
        case 0:
            SetCaption("    7.7  Винтовая  линия");
            AxisX = 180 * ScaleX;
            Rad = 125 * ScaleX;
            Bottom = 280 * ScaleY;
            Top = 30 * ScaleY;
            CentreY = 420 * ScaleY;
            Rise = 10 * ScaleY;
            Outline(true);
            Text7_7Page1();
            break;
        case 1:
            for (int i = 0; i < 20; ++i) {
                tx[i] = AxisX + Rad * std::cos(i * Pi * 0.1);
                ty[i] = CentreY - Rad * std::sin(i * Pi * 0.1);
            }
            Select(ThinPen(4));
            for (int i = 0; i < 20; ++i) Mark(tx[i], ty[i]);
            for (int i = 1; i <= 9; ++i) DrawLine(tx[i], Bottom, tx[i], Top);
            break;
        case 2:
            tz[0] = Bottom;
            Select(ThinPen(9));
            Mark(tx[0], ty[0]);
            Mark(tx[0], Bottom);
            Select(ThinPen(10));
            DrawLine(tx[0], ty[0], tx[0], Bottom);
            break;
        case 28:
            ClearScreen();
            Outline(false);
            Select(ThickPen(4));
            DrawLine(AxisX + Rad, Bottom, tx[1], Bottom - Rise);
            for (int i = 2; i < 20; ++i) CurveLineTo(tx[i], Bottom - i * Rise);
            for (int i = 0; i <= 5; ++i) CurveLineTo(tx[i], Bottom - (i + 20) * Rise);
            Select(ThinPen(4));
            for (int i = 0; i < 20; ++i) Mark(tx[i], ty[i]);
            for (int i = 0; i < 20; ++i) Mark(tx[i], tz[i]);
            for (int i = 0; i <= 5; ++i) Mark(tx[i], Bottom - i * Rise);
            Text7_7Page1();
            break;
        default: break;
        }
    }
    ++StepIndex;
}

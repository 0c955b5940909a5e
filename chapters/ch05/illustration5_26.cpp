// Illustration 5.26: the horizontal projection of an equilateral triangle
// ABC from its frontal projection, in which B'' lies above C'' and
// |A''B''| = |A''C''|.  The plane of ABC is then profile-projecting and its
// altitude AD is seen in true length in A''D''; turning the triangle about
// AD into a position parallel to the frontal plane gives its side, and the
// right triangle on A''C'' with that hypotenuse gives the difference of the
// y of A and C.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_26 {
double CircleRadius, HalfSide, KX, KY, DepthDifference;
}  // namespace ill5_26

using namespace ill5_26;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  The triangle
// ABC; ty[A] is also the y of D', the foot of the altitude AD.
enum : int { A = 1, B, C };

// The x of O, the centre of the circle through B and C; the y of B'' and C''
// in the turned position; the triangle's views in whole pixels, kept for
// the redraws.
double CentreX, BTurnedFrontY, CTurnedFrontY;
POINT TriangleFront[3], TrianglePlan[3];

// Point marks: ThinPen(DarkBlue) over the brush in force.
void MarkAt(double x, double y) {
    Select(ThinPen(DarkBlue));
    Dot(x, y, FloatScaled{3});
}


const TextLine Page1Heading[] = {{435, 61, "Задача:"}};
const TextLine Page1Lines[] = {
    {500, 60, "Построить  вторую  проекцию"},
    {435, 83, "равностороннего  треугольника  ABC,"},
    {435, 106, "| A'' B'' | = | A'' C'' | ."},
};

// The rows of the solution: the words at their own x, the names, the Π
// with its subscript and the words after them following the ink before;
// a triangle's sign stands in the room its gap leaves (Text5_26Page2), the
// first one a word space after the heading.
const TextPiece Page2Lines[] = {
    {435, 435, 157, "абсциссы  вершин  B  и  C  равны"},
    {435, 435, 295, "и  получим  его  натуральный  вид."},
};
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Pi = SetFont(FixedHeight(23), Symbol, Regular);
constexpr SetFont PiIndex = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Formula = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont FormulaIndex = SetFont(FixedHeight(16), Times, Italic);
// The rows are set with two blanks between words: so are the signs.
constexpr double WordGap = 9, TriangleSignGap = 8, TriangleSignSize = 12, AfterTriangleSign = 7;
// An equals sign of a formula stands a blank from its terms.
constexpr double FormulaSpace = 5;
constexpr SetRun Triangle = SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15, BlackText);
// clang-format off
const SetLine Page2SetLines[] = {
    {435, 435, 134, BlackText, {{Words, 0, "Решение:", 1, BlueText}, Triangle,
                                {Words, AfterTriangleSign, "ABC  равнобедренный,  а"}}},
    {435, 435, 180, BlackText, {{Words, 0, "("}, {Formula, 1, "x"}, {FormulaIndex, 1, "B", 9},
                                {Formula, FormulaSpace, "= x"}, {FormulaIndex, 1, "C", 9},
                                {Words, 1, "),  и  плоскость"}, Triangle, {Words, AfterTriangleSign, "ABC"}}},
    {435, 435, 203, BlackText, {{Words, 0, "перпендикулярна  к"}, {Pi, WordGap, "Х", -3}, {PiIndex, 1, "3", 7},
                                {Words, 1, ".  Высота  AD"}}},
    {435, 435, 226, BlackText, {{Words, 0, "на  плоскость"}, {Pi, WordGap, "Х", -3}, {PiIndex, 1, "2", 7},
                                {Words, WordGap, "видна  без  искажения."}}},
    {455, 455, 249, BlackText, {{Words, 0, "Повернём"}, Triangle, {Words, AfterTriangleSign, "ABC  вокруг  AD"}}},
    {435, 435, 272, BlackText, {{Words, 0, "до  положения,  параллельного"}, {Pi, WordGap, "Х", -3},
                                {PiIndex, 1, "2", 7}, {Words, 2, ","}}},
};
const TextPiece Page3Lines[] = {
    {455, 455, 324, "Из  прямоугольного  треугольника"},
    {435, 435, 347, "A''C''K,  где  |C''K| = |AB|,  находим"},
    {435, 435, 393, "строим  проекцию  A'B'C'."},
};
// The difference of the y follows the words before it, its second index
// after its ink and the words after that; the first index stands in the
// formula's blanks (Text5_26Page3).
constexpr double FormulaGap = WordGap;
const SetLine Page3SetLines[] = {
    {435, 435, 370, BlackText, {{Words, 0, "катет  |A''K|  -  разность"}, {Formula, FormulaGap, "y   - y", -1},
                                {FormulaIndex, 1, "C", 9}, {Words, 1, ",  затем"}}},
};
// clang-format on

void DrawFrontalLabels(FontStyle style) {
    front.Labels(21, Times, style, {{A, -35, -15, "A''"}, {B, 9, -7, "B''"}, {C, 9, -10, "C ''"}});
}

// The ink's right edge of a run written at device x.
double InkRightAt(const PageFont& font, double x, const char* text) { return x + TextInk(font, 0, text).right; }
// The device x of a run whose ink begins gap design units after inkRight.
double AfterInkAt(const PageFont& font, double inkRight, double gap, const char* text) {
    return inkRight + gap * ScaleX - TextInk(font, 0, text).left;
}

// The task: the heading in blue, the lines in black.  The solution's
// heading opens page 2, whose rows are placed by Text5_26Page2.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.26", Page1);
MORLIN_PAGE("5.26", Page2);
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .pieces = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("5.26", Page3);

}  // namespace

void Text5_26Page1() { PrintPage(Page1); }

void Text5_26Page2() {
    if (!PrintPage(Page2)) return;
    SelectTextColour(BlackText);
    PrintPieces(Page2Lines, TextFontHeight, Times, Regular, 0);
}

void Text5_26Page3() {
    if (!PrintPage(Page3)) return;
    // The first index 7 units into the formula, as the formula sets it.
    const PageFont body = PageBodyFont(Page3);
    const PageFont formula = {ScaledFontHeight(21), Times, Italic}, index = {ScaledFontHeight(16), Times, Italic};
    const SetLine& line = Page3SetLines[0];
    const double words = InkRightAt(body, PageX(line.lineX, line.x), "катет  |A''K|  -  разность");
    const double x = AfterInkAt(formula, words, FormulaGap, "y   - y");
    SelectTextColour(BlackText);
    PrintPiece(index, x + 7 * ScaleX, DevY(379), "A");
}


namespace {

void Given() {
    SetCaption("  5.26  Построить  вторую  проекцию  равностороннего  треугольника");
    OriginY = 295 * ScaleY;
    const double halfBC = 62 * ScaleY;
    tx[A] = 105 * ScaleX;
    tz[A] = OriginY / 2;
    tx[B] = 305 * ScaleX;
    tz[B] = tz[A] - halfBC;
    tx[C] = tx[B];
    tz[C] = tz[A] + halfBC;
    ty[C] = OriginY + 45 * ScaleY;
    for (int i = 0; i < 3; ++i) TriangleFront[i] = {Trunc(tx[i + 1]), Trunc(tz[i + 1])};
    ProjectionAxis(400 * ScaleX);
    Select(ThickPen(DarkBlue));
    Select(PaleGreenBrush);
    DrawPolygon(TriangleFront, 3);
    Select(ColorBrush(White));
    for (int i = 1; i <= 3; ++i) MarkAt(tx[i], tz[i]);
    MarkAt(tx[C], ty[C]);
    SelectTextColour(BlackText);
    DrawFrontalLabels(Italic);
    plan.Labels(21, Times, Italic, {{C, 9, -10, "C '"}});
    Text5_26Page1();
}

void AltitudeAD() {
    Line(DashDotPen(Black), plan.X(A), front.Y(A), plan.X(B), front.Y(A));
    MarkAt(plan.X(A), front.Y(A));
    MarkAt(plan.X(B), front.Y(A));
    Labels(21, Times, Italic, {{plan.X(B), front.Y(A), 9, -10, "D ''"}});
    Text5_26Page2();
}

void CentreO() {
    CircleRadius = 2 * (plan.X(B) - plan.X(A)) / 3;
    CentreX = plan.X(A) + CircleRadius;
    HalfSide = std::sqrt(CircleRadius * CircleRadius - CircleRadius * CircleRadius * 0.25);
    BTurnedFrontY = front.Y(A) - HalfSide;
    CTurnedFrontY = front.Y(A) + HalfSide;
    Dots(ThinPen(Red), ColorBrush(Red), {{CentreX, front.Y(A)}});
    Labels(21, Times, Italic, {{CentreX, front.Y(A), 0, -22, "O"}});
    SelectTextColour(RedText);
    Labels(19, Times, Italic, {{CentreX, front.Y(A), 12, 12, "| A'' O | = 2 | O D '' |"}});
}

void CircleThroughBAndC() {
    Select(ThickPen(Red));
    EllipseOutline({CentreX, front.Y(A)}, CircleRadius);
    DrawLine(plan.X(A), front.Y(A), CentreX, front.Y(A));
    Select(ThinPen(Red));
    DrawLine(CentreX - 50 * ScaleX, front.Y(A), CentreX - 70 * ScaleX, front.Y(A) - 60 * ScaleY);
    PathTo({CentreX - 90 * ScaleX, front.Y(A) - 60 * ScaleY});
    Select(ColorBrush(White));
    MarkAt(plan.X(A), front.Y(A));
    SelectTextColour(RedText);
    Labels(20, Times, Italic, {{CentreX - 85 * ScaleX, front.Y(A) - 80 * ScaleY, 0, 0, "R"}});
}

void TurnedBAndC() {
    Select(ThickPen(Teal));
    DrawLine(plan.X(B), tz[B], plan.X(B), BTurnedFrontY);
    DrawLine(plan.X(B), tz[C], plan.X(B), CTurnedFrontY);
    MarkAt(plan.X(B), BTurnedFrontY);
    MarkAt(plan.X(B), CTurnedFrontY);
    MarkAt(plan.X(B), tz[B]);
    MarkAt(plan.X(B), tz[C]);
    Select(ThinPen(Black));
    DrawLine(plan.X(B) + 8 * ScaleX, BTurnedFrontY - 18 * ScaleY, plan.X(B) + 29 * ScaleX, BTurnedFrontY - 18 * ScaleY);
    DrawLine(plan.X(B) + 10 * ScaleX, CTurnedFrontY + 3 * ScaleY, plan.X(B) + 33 * ScaleX, CTurnedFrontY + 3 * ScaleY);
    SelectTextColour(BlackText);
    Labels(21, Times, Regular, {{plan.X(B), BTurnedFrontY, 10, -18, "B''"}, {plan.X(B), CTurnedFrontY, 10, 3, "C ''"}});
}

void TurnedTriangle() {
    Select(ThickPen(Teal));
    DrawLine(plan.X(A), front.Y(A), plan.X(B), BTurnedFrontY);
    DrawLine(plan.X(A), front.Y(A), plan.X(B), CTurnedFrontY);
    MarkAt(plan.X(B), BTurnedFrontY);
    MarkAt(plan.X(B), CTurnedFrontY);
    MarkAt(plan.X(A), front.Y(A));
}

void TrueSideAB() { Labels(21, Times, Italic, {{CentreX, front.Y(A), -30, -102, "|AB|"}}); }

void RightTriangleOnAC() {
    const double lengthBC = CTurnedFrontY - BTurnedFrontY;
    const double slopeAC = (tz[C] - front.Y(A)) / (tx[C] - plan.X(A));
    const Crossings kCandidates = IntersectLineCircle({tx[C], tz[C]}, lengthBC, {plan.X(A), front.Y(A)}, -1 / slopeAC);
    KX = kCandidates.a.x;
    KY = kCandidates.a.y;
    Line(ThickPen(Teal), tx[C], tz[C], KX, KY);
    Line(ThickPen(DarkBlue), plan.X(A), front.Y(A), KX, KY);
    MarkAt(plan.X(A), front.Y(A));
    MarkAt(tx[C], tz[C]);
    Select(ThickPen(Black));
    double mx = (plan.X(A) + plan.X(B)) / 2, my = (front.Y(A) + BTurnedFrontY) / 2;
    DrawLine(mx - 4 * ScaleX, my - 6 * ScaleY, mx + 5 * ScaleX, my + 6 * ScaleY);
    mx = (tx[C] + KX) / 2;
    my = (tz[C] + KY) / 2;
    DrawLine(mx - 5 * ScaleX, my - 6 * ScaleY, mx + 5 * ScaleX, my + 6 * ScaleY);
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(KX - 21 * ScaleX), Trunc(KY - 36 * ScaleY), Trunc(9 * ScaleY));
    Labels(21, Times, Italic, {{KX, KY, -10, 3, "K"}, {KX, KY, -7, -50, "y"}});
    Text5_26Page3();
}

void DifferenceOfY() {
    DepthDifference = std::hypot(KX - plan.X(A), KY - front.Y(A));
    ty[A] = ty[C] + DepthDifference;
    ty[B] = ty[C] + 2 * DepthDifference;
    Line(ThickPen(DarkBlue), tx[C], ty[C], plan.X(B), plan.Y(A));
    MarkAt(plan.X(B), plan.Y(A));
    MarkAt(tx[C], ty[C]);
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(plan.X(B) + 8 * ScaleX), Trunc(plan.Y(A) - 50 * ScaleY), Trunc(9 * ScaleY));
    Labels(21, Times, Italic, {{plan.X(B), plan.Y(A), 24, -64, "y"}, {plan.X(B), plan.Y(A), 8, -10, "D '"}});
}

void PlanOfA() {
    Line(ThinPen(DarkGreen), plan.X(A), front.Y(A), plan.X(A), plan.Y(A));
    Line(DashDotPen(Black), plan.X(B), plan.Y(A), plan.X(A), plan.Y(A));
    MarkAt(plan.X(A), plan.Y(A));
    MarkAt(plan.X(B), plan.Y(A));
    MarkAt(plan.X(A), front.Y(A));
    Labels(21, Times, Regular, {{plan.X(A), plan.Y(A), -27, -8, "A'"}});
}

void PlanOfB() {
    Select(ThickPen(DarkBlue));
    DrawLine(plan.X(A), plan.Y(A), plan.X(B), ty[B]);
    PathTo({tx[C], ty[C]});
    PathTo({plan.X(A), plan.Y(A)});
    MarkAt(plan.X(B), ty[B]);
    MarkAt(tx[C], ty[C]);
    MarkAt(plan.X(A), plan.Y(A));
    MarkAt(plan.X(B), plan.Y(A));
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(plan.X(B) + 8 * ScaleX), Trunc(plan.Y(A) + 50 * ScaleY), Trunc(9 * ScaleY));
    Labels(21, Times, Regular, {{plan.X(B), ty[B], 10, -5, "B'"}, {plan.X(B), plan.Y(A), 24, 36, "y"}});
}

void PlanOfAD() {
    TrianglePlan[0] = {Trunc(plan.X(A)), Trunc(plan.Y(A))};
    TrianglePlan[1] = {Trunc(plan.X(B)), Trunc(ty[B])};
    TrianglePlan[2] = {Trunc(tx[C]), Trunc(ty[C])};
    Select(ThickPen(DarkBlue));
    Select(PaleGreenBrush);
    DrawPolygon(TrianglePlan, 3);
    Line(DashDotPen(Black), plan.X(B), plan.Y(A), plan.X(A), plan.Y(A));
    Select(ColorBrush(White));
    MarkAt(plan.X(B), ty[B]);
    MarkAt(tx[C], ty[C]);
    MarkAt(plan.X(A), plan.Y(A));
    MarkAt(plan.X(B), plan.Y(A));
}

void Answer() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    Select(PaleGreenBrush);
    DrawPolygon(TrianglePlan, 3);
    DrawPolygon(TriangleFront, 3);
    Select(ColorBrush(White));
    MarkAt(plan.X(B), ty[B]);
    MarkAt(tx[C], ty[C]);
    MarkAt(plan.X(A), plan.Y(A));
    for (int i = 2; i <= 3; ++i) MarkAt(tx[i], tz[i]);
    MarkAt(plan.X(A), front.Y(A));
    Labels(21, Times, Regular,
           {{plan.X(A), plan.Y(A), -27, -8, "A'"}, {plan.X(B), ty[B], 10, -5, "B'"}, {tx[C], ty[C], 9, -10, "C '"}});
    DrawFrontalLabels(Regular);
    Text5_26Page1();
    Text5_26Page2();
    Text5_26Page3();
}

// clang-format off
const StepRoutine Steps[] = {Given, AltitudeAD, CentreO, CircleThroughBAndC, TurnedBAndC, TurnedTriangle, TrueSideAB, RightTriangleOnAC, DifferenceOfY, PlanOfA, PlanOfB,
                              PlanOfAD, Answer};
// clang-format on

}  // namespace

void Illustration5_26() { RunStep(Steps); }

// Illustration 5.25: a segment of given length through a point at given
// inclinations α to the horizontal and β to the frontal plane.  The
// horizontal AB1 and the frontal AB2 of that length are turned about the
// projecting lines through A; where the paths of B1 and B2 meet lie the end
// points, four lines in all.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>
#include <cstring>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  The given data
// drawn apart: the vertex A of the given angles, the end of their sides
// (x and z on the side of alpha; its ty keeps the height of beta's side),
// the end B of the given length.  Then A, B1 (the horizontal AB1 at angle
// beta, B1'' at A's height) and B2 (the frontal AB2 at angle alpha, B2' at
// A's y); of the end points 2 and 1, where the paths of B1 and B2 meet,
// only the x is kept (their y is B1's, their z B2's); the last entry keeps
// the y and z of the end points mirrored about A.
enum : int { GivenA, GivenAngleEnd, GivenB, A = 10, B1, B2, EndTwo, EndOne, MirroredEnds };

// The given length (device pixels); the slopes of the given angles: alpha
// to the horizontal plane, shown by the frontal in the front view, and beta
// to the frontal plane, shown by the horizontal in the plan; the radius of
// B2's path in the plan.
double GivenLength, SlopeAlpha, SlopeBeta, RadiusB2;

// A circle of radius 3 in the pen with the brush in force.
void PenPoint(double x, double y, Pen pen) {
    Select(pen);
    Dot(x, y, FloatScaled{3});
}
void RotatedLabel(int esc, double x, double y, const char* text) {
    SelectFont(esc, Trunc(18 * ScaleY), Times, Italic);
    TextAt(Trunc(x), Trunc(y), text);
    ReleaseFont();
}

// The four lines m through A, each between two end points symmetric
// about A.
void LinesM() {
    Select(ThickPen(Teal));
    DrawLine(tx[EndTwo], ty[B1], tx[EndOne], ty[MirroredEnds]);
    DrawLine(tx[EndOne], tz[B2], tx[EndTwo], tz[MirroredEnds]);
    DrawLine(tx[EndTwo], ty[MirroredEnds], tx[EndOne], ty[B1]);
    DrawLine(tx[EndOne], tz[MirroredEnds], tx[EndTwo], tz[B2]);
}
void LineLabels() {
    Labels(22, Times, Italic,
           {{tx[EndTwo], ty[MirroredEnds], -5, -50, "m'"},
            {tx[EndOne], ty[MirroredEnds], -19, -50, "m'"},
            {tx[EndTwo], tz[MirroredEnds], -5, 19, "m''"},
            {tx[EndOne], tz[MirroredEnds], -27, 19, "m''"}});
    Labels(15, Times, Regular,
           {{tx[EndTwo], ty[MirroredEnds], 11, -40, "1"},
            {tx[EndOne], ty[MirroredEnds], -3, -40, "2"},
            {tx[EndTwo], tz[MirroredEnds], 11, 29, "1"},
            {tx[EndOne], tz[MirroredEnds], -11, 29, "2"}});
}

// ------------------------------------------------------------- text pages
PageFont BodyFont() { return {PageBody.Pixels(), Times, Regular}; }
PageFont IndexFont() { return {ScaledFontHeight(15), Times, Regular}; }

// Index digits after the letters of a line written at design (x, y): each
// goes one unit after the ink of the first `heads[i]` bytes, lowered 8
// units.
void IndicesAfter(const TextLine& line, std::initializer_list<std::pair<const char*, const char*>> marks) {
    const char* from = line.text;
    for (const auto& m : marks) {
        const char* at = std::strstr(from, m.first);
        if (!at) return;
        const std::size_t head = static_cast<std::size_t>(at - line.text) + std::strlen(m.first);
        PieceAfterHead(BodyFont(), Sx(line.x), line.text, head, IndexFont(), m.second, Sy(line.y + 8), 1);
        from = line.text + head;
    }
}

const TextLine Page1Heading[] = {{460, 100, "Задача:"}};
const TextLine Page1Lines[] = {
    {522, 100, "через  точку  A  провести  от-"},
    {460, 123, "резок  длины  | AB |  под  углами  к"},
    {460, 146, "плоскостям  проекций:"},
};
// The runs of the set lines: a Π, an angle or a Greek letter in the Symbol
// face, an index after its letter and primes, the bracket or comma after
// the index, the next term a word space on.
constexpr SetFont Sign22 = SetFont(FixedHeight(22), Symbol, Regular);
constexpr SetFont Sign23 = SetFont(FixedHeight(23), Symbol, Regular);
constexpr SetFont Index16 = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Index15 = SetFont(FixedHeight(15), Times, Regular);
constexpr double WordGap = 7;
// clang-format off
const SetLine Page1Formula[] = {
    {460, 470, 170, BlackText, {{Sign22, 0, "a = Р", -2}, {RunFont::Body, 2, "(AB,"}, {Sign22, 5, "Х", -5},
                                {Index16, 1, "1", 7}, {RunFont::Body, 1, ") ,"}, {Sign22, WordGap, "b = Р", -2},
                                {RunFont::Body, 2, "(AB,"}, {Sign22, 5, "Х", -5}, {Index16, 1, "2", 7},
                                {RunFont::Body, 1, ") ."}}},
};
// clang-format on
const TextPiece Page1Sum[] = {{650, 650, 50, "a + b < 90"}};

const TextLine Page2Lines[] = {
    {470, 206, "Проводим  горизонталь  AB"},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {470, 470, 229, BlackText, {{RunFont::Body, 0, "и  фронталь  AB"}, {Index15, 1, "2", 8},
                                {RunFont::Body, WordGap, "так,  чтобы"}}},
    {470, 470, 252, BlackText, {{RunFont::Body, 0, "| A' B'"}, {Index15, 1, "1", 8}, {RunFont::Body, 5, "| = | AB | ,  | A'' B''"},
                                {Index15, 1, "2", 8}, {RunFont::Body, 5, "| = | AB | ,"}}},
    {470, 470, 275, BlackText, {{Sign23, 0, "Р", -2}, {RunFont::Body, 2, "(A'' B''"}, {Index15, 1, "2", 8},
                                {RunFont::Body, 1, ", OX) ="}, {Sign23, 5, "a ,", -4}, {Sign23, WordGap, "Р", -2},
                                {RunFont::Body, 2, "(A' B'"}, {Index15, 1, "1", 8}, {RunFont::Body, 1, ", OX) ="},
                                {Sign23, 5, "b .", -4}}},
};
// clang-format on

// clang-format off
const TextLine Page3Lines[] = {
    {470, 301, "Вращаем  AB    вокруг  фронтально"},
    {470, 324, "проецирующей  прямой,  проходящей"},
    {470, 347, "через  точку  A,  а  AB    -  вокруг"},
    {470, 370, "горизонтально  проецирующей  пря-"},
    {470, 393, "мой,  проходящей  через  точку  A."},
};
// clang-format on

// clang-format off
const TextLine Page4Lines[] = {
    {470, 417, "Пересечение  траекторий  движения"},
    {470, 440, "точек  B    и  B    на  плоскостях"},
    {470, 463, "проекций  даёт  искомую  точку  B."},
    {500, 484, "Задача  имеет  четыре  варианта"},
};
// clang-format on
// clang-format off
const SetLine Page4SetLines[] = {
    {470, 470, 509, BlackText, {{RunFont::Body, 0, "решения:  (m'"}, {Index15, 1, "1", 8}, {RunFont::Body, 1, ", m''"},
                                {Index15, 1, "1", 8}, {RunFont::Body, 1, ") ,  (m'"}, {Index15, 1, "1", 8},
                                {RunFont::Body, 1, ", m''"}, {Index15, 1, "2", 8}, {RunFont::Body, 1, ") ,"}}},
    {470, 592, 532, BlackText, {{RunFont::Body, 0, "(m'"}, {Index15, 1, "2", 8}, {RunFont::Body, 1, ", m''"},
                                {Index15, 1, "1", 8}, {RunFont::Body, 1, ") ,  (m'"}, {Index15, 1, "2", 8},
                                {RunFont::Body, 1, ", m''"}, {Index15, 1, "2", 8}, {RunFont::Body, 1, ")."}}},
};
// clang-format on

// The task: the heading in blue, the lines and the formula in black; the
// degree sign of the sum is drawn after them.
// clang-format off
const PageBlock Page1Rows[] = {
    {.height = PageBody, .colour = BlackText, .lines = Page1Lines},
    {.height = FixedHeight(22), .colour = BlackText, .face = Symbol, .pieces = Page1Sum}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Rows,
                               .setLines = Page1Formula};
MORLIN_PAGE("5.25", Page1);

// Each step of the solution: its number in blue, its lines in black; the
// index digits follow their letters (IndicesAfter).
const TextLine Page2Number[] = {{447, 204, "1)"}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Number,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
const TextLine Page3Number[] = {{447, 299, "2)"}};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .heading = Page3Number,
                               .headingColour = BlueText};
const TextLine Page4Number[] = {{447, 417, "3)"}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .heading = Page4Number,
                               .headingColour = BlueText,
                               .setLines = Page4SetLines};
MORLIN_PAGE("5.25", Page2);
MORLIN_PAGE("5.25", Page3);
MORLIN_PAGE("5.25", Page4);

}  // namespace

void Text5_25Page1() {
    if (!PrintPage(Page1)) return;
    // The degree sign right after the ink of "90".
    const double r = 3 * ScaleY;
    SelectFont(0, ScaledFontHeight(22), Symbol, Regular);
    const double ringX = RingAfterNumberInLine(Sx(650), Page1Sum[0].text, "90", r, 1);
    ReleaseFont();
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    PageDegreeRing({ScaledFontHeight(22), Symbol, Regular}, Sy(Page1Sum[0].y), ringX, Sy(58), r);
}

void Text5_25Page2() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(450), Sy(198), ScreenWidth, Sy(198));
    PrintPage(Page2);
    IndicesAfter(Page2Lines[0], {{"AB", "1"}});
}

void Text5_25Page3() {
    if (!PrintPage(Page3)) return;
    IndicesAfter(Page3Lines[0], {{"AB", "1"}});
    IndicesAfter(Page3Lines[2], {{"AB", "2"}});
}

void Text5_25Page4() {
    if (!PrintPage(Page4)) return;
    IndicesAfter(Page4Lines[1], {{"B", "1"}, {"B", "2"}});
}

namespace {

void Given() {
    SetCaption("   5.25  Построить  направленный  отрезок");
    OriginY = Sy(260);
    GivenLength = 160 * ScaleX;
    tx[GivenA] = Sx(500);
    tz[GivenA] = OriginY - Sy(225);
    tx[GivenAngleEnd] = Sx(550);
    tz[GivenAngleEnd] = tz[GivenA] - Sy(25);
    ty[GivenAngleEnd] = tz[GivenA] + Sy(50);
    tx[GivenB] = tx[GivenA] + GivenLength;
    tz[GivenB] = tz[GivenA];
    StoreViewPoint(A, 190, 410, 130);
    SlopeBeta = (ty[GivenAngleEnd] - tz[GivenA]) / (tx[GivenAngleEnd] - tx[GivenA]);
    SlopeAlpha = front.Slope(GivenA, GivenAngleEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(A)}, FloatScaled{3});
    Dot(front.At(A), FloatScaled{3});
    Line(ThickPen(DarkBlue), tx[GivenA], tz[GivenA], tx[GivenB], tz[GivenA]);
    Select(ThinPen(DarkBlue));
    front.Line(GivenA, GivenAngleEnd);
    DrawLine(tx[GivenA], tz[GivenA], tx[GivenAngleEnd], ty[GivenAngleEnd]);
    ProjectionAxis(Sx(400));
    DrawCircleArcBetweenSlopes(tx[GivenA], tz[GivenA], 30 * ScaleY, 0, SlopeAlpha, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[GivenA], tz[GivenA], 37 * ScaleY, SlopeBeta, 0, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[GivenA], tz[GivenA], 42 * ScaleY, SlopeBeta, 0, FirstToFirst);
    SelectTextColour(BlackText);
    front.Labels(22, Symbol, Regular, {{GivenA, 37, -25, "a"}, {GivenA, 45, 8, "b"}});
    Labels(21, Times, Italic,
           {{tx[GivenA], tz[GivenA], -18, -10, "A"},
            {tx[GivenB], tz[GivenA], 8, -10, "B"},
            {tx[A], tz[A], -5, -27, "A''"},
            {tx[A], ty[A], -24, -10, "A'"}});
    Text5_25Page1();
}

void SegmentsAtAlphaAndBeta() {
    const Crossings ends = PointsAlong({tx[A], ty[A]}, SlopeBeta, GivenLength);
    tx[B1] = ends.b.x;
    ty[B1] = ends.a.y;
    const Crossings ends2 = PointsAlong({tx[A], tz[A]}, SlopeAlpha, GivenLength);
    tx[B2] = ends2.b.x;
    tz[B2] = ends2.a.y;
    Select(ThickPen(DarkBlue));
    plan.Line(A, B1);
    DrawLine(tx[A], tz[A], tx[B1], tz[A]);
    Select(ThickPen(Red));
    front.Line(A, B2);
    DrawLine(tx[A], ty[A], tx[B2], ty[A]);
    // The brush in force: white after the first page's degree sign,
    // the red one of step 0 while the text is hidden.
    PenPoint(tx[A], ty[A], ThinPen(Red));
    PenPoint(tx[A], tz[A], ThinPen(Red));
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], 25 * ScaleY, -SlopeAlpha, 0, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[A], ty[A], 25 * ScaleY, 0, -SlopeBeta, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[A], ty[A], 20 * ScaleY, 0, -SlopeBeta, FirstToFirst);
    SelectTextColour(BlueText);
    RotatedLabel(450, tx[A] + Sx(40) + 10, ty[A] - Sy(40) - 10, "| AB |");
    SelectTextColour(RedText);
    RotatedLabel(-270, tx[A] + Sx(65), tz[A] + Sy(7), "| AB |");
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[B1], tz[A], 7, -12, "B''"},
            {tx[B1], ty[B1], 10, -11, "B'"},
            {tx[B2], tz[B2], 7, -10, "B''"},
            {tx[B2], ty[A], 7, -10, "B'"}});
    Labels(16, Times, Regular,
           {{tx[B1], tz[A], 19, -2, "1"},
            {tx[B1], ty[B1], 22, 0, "1"},
            {tx[B2], tz[B2], 19, 0, "2"},
            {tx[B2], ty[A], 19, 0, "2"}});
    Labels(22, Symbol, Regular, {{tx[A], tz[A], 28, -6, "a"}, {tx[A], ty[A], 28, -25, "b"}});
    Text5_25Page2();
}

void PathOfB1() {
    const double radiusB1 = tx[A] - tx[B1];
    Select(ThinPen(DarkBlue));
    EllipseOutline({tx[A], tz[A]}, std::fabs(radiusB1));
    DrawLine(tx[B1], ty[B1], tx[B1] + 2 * radiusB1, ty[B1]);
    Text5_25Page3();
}

void PathOfB2() {
    RadiusB2 = tx[A] - tx[B2];
    Select(ThinPen(Red));
    EllipseOutline({tx[A], ty[A]}, std::fabs(RadiusB2));
    DrawLine(tx[B2], tz[B2], tx[A] + RadiusB2, tz[B2]);
}

void EndsWherePathsMeet() {
    const Crossings endCrossings = IntersectLineCircle({tx[A], ty[A]}, RadiusB2, {tx[B1], ty[B1]}, 0);
    tx[EndTwo] = endCrossings.a.x;
    tx[EndOne] = endCrossings.b.x;
    tz[MirroredEnds] = 2 * tz[A] - tz[B2];
    ty[MirroredEnds] = 2 * ty[A] - ty[B1];
    Select(EmeraldPen);
    DrawLine(tx[EndTwo], ty[B1], tx[EndTwo], tz[B2]);
    DrawLine(tx[EndOne], ty[B1], tx[EndOne], tz[B2]);
    Select(ColorBrush(White));
    for (int i = EndTwo; i <= EndOne; ++i) {
        PenPoint(tx[i], ty[B1], ThinPen(Red));
        PenPoint(tx[i], tz[B2], ThinPen(Red));
    }
    Labels(16, Times, Regular,
           {{tx[EndTwo], ty[B1], -20, -18, "2'"},
            {tx[EndOne], ty[B1], 6, -18, "1'"},
            {tx[EndTwo], tz[B2], -20, 3, "2''"},
            {tx[EndOne], tz[B2], 6, 3, "1''"}});
    Text5_25Page4();
}

void FirstTwoSolutions() {
    LinesM();
    Select(ColorBrush(White));
    for (int i = EndTwo; i <= EndOne; ++i) {
        PenPoint(tx[i], ty[B1], ThinPen(Red));
        PenPoint(tx[i], tz[B2], ThinPen(Red));
    }
    PenPoint(tx[A], ty[A], ThinPen(Red));
    PenPoint(tx[A], tz[A], ThinPen(Red));
    LineLabels();
}

void FourSolutions() {
    WhiteRectPx(0, 0, Sx(400), ScreenHeight);
    ProjectionAxis(Sx(400));
    LinesM();
    Select(ColorBrush(White));
    PenPoint(tx[A], ty[A], ThinPen(Red));
    PenPoint(tx[A], tz[A], ThinPen(Red));
    for (int i = EndOne; i >= EndTwo; --i) {
        PenPoint(tx[i], ty[B1], ThinPen(Teal));
        PenPoint(tx[i], tz[B2], ThinPen(Teal));
    }
    for (int i = EndOne; i >= EndTwo; --i) {
        PenPoint(tx[i], ty[MirroredEnds], ThinPen(Teal));
        PenPoint(tx[i], tz[MirroredEnds], ThinPen(Teal));
    }
    SelectTextColour(BlackText);
    LineLabels();
    Labels(21, Times, Italic,
           {{tx[A], tz[A], -5, -27, "A''"},
            {tx[A], ty[A], -24, -10, "A'"},
            {tx[EndOne], tz[B2], -5, -27, "B''"},
            {tx[EndOne], ty[B1], -24, -10, "B'"}});
}

const StepRoutine Steps[] = {
    Given, SegmentsAtAlphaAndBeta, PathOfB1, PathOfB2, EndsWherePathsMeet, FirstTwoSolutions, FourSolutions};

}  // namespace

void Illustration5_25() { RunStep(Steps); }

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
    SelectFont(esc, Trunc(18 * ScaleY), 0, 3);
    TextAt(Trunc(x), Trunc(y), text);
    ReleaseFont();
}

// The four lines m through A, each between two end points symmetric
// about A.
void LinesM() {
    Select(ThickPen(6));
    DrawLine(tx[13], ty[11], tx[14], ty[15]);
    DrawLine(tx[14], tz[12], tx[13], tz[15]);
    DrawLine(tx[13], ty[15], tx[14], ty[11]);
    DrawLine(tx[14], tz[15], tx[13], tz[12]);
}
void LineLabels() {
    Labels(22, 0, 3,
           {{tx[13], ty[15], -5, -50, "m'"}, {tx[14], ty[15], -19, -50, "m'"}, {tx[13], tz[15], -5, 19, "m''"},
            {tx[14], tz[15], -27, 19, "m''"}});
    Labels(15, 0, 0,
           {{tx[13], ty[15], 11, -40, "1"}, {tx[14], ty[15], -3, -40, "2"}, {tx[13], tz[15], 11, 29, "1"},
            {tx[14], tz[15], -11, 29, "2"}});
}

// ------------------------------------------------------------- text pages
PageFont BodyFont() { return {PageBody.Pixels(), 0, 0}; }
PageFont IndexFont() { return {ScaledFontHeight(15), 0, 0}; }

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
const TextPiece Page1Formula[] = {{460, 520, 170, "(AB,      ) ,"}, {460, 670, 170, "(AB,      ) ."}};
const TextPiece Page1Signs[] = {{460, 470, 168, "a = Р"}, {460, 560, 165, "Х"}, {460, 620, 168, "b = Р"},
                                {460, 710, 165, "Х"}};
const TextPiece Page1Indices[] = {{460, 577, 177, "1"}, {460, 727, 177, "2"}};
const TextPiece Page1Sum[] = {{650, 650, 50, "a + b < 90"}};

const TextLine Page2Lines[] = {
    {470, 206, "Проводим  горизонталь  AB"},
    {470, 229, "и  фронталь  AB    так,  чтобы"},
    {470, 252, "| A' B'  | = | AB | ,  | A'' B''  | = | AB | ,"},
};
const TextLine Page2Angles[] = {{488, 275, "(A'' B'' , OX) ="}, {660, 275, "(A' B' , OX) ="}};
const TextPiece Page2Signs[] = {{470, 470, 273, "Р"}, {470, 642, 273, "Р"}};
const TextPiece Page2Greek[] = {{470, 610, 271, "a ,"}, {470, 772, 271, "b ."}};

const TextLine Page3Lines[] = {
    {470, 301, "Вращаем  AB    вокруг  фронтально"},
    {470, 324, "проецирующей  прямой,  проходящей"},
    {470, 347, "через  точку  A,  а  AB    -  вокруг"},
    {470, 370, "горизонтально  проецирующей  пря-"},
    {470, 393, "мой,  проходящей  через  точку  A."},
};

const TextLine Page4Lines[] = {
    {470, 417, "Пересечение  траекторий  движения"},
    {470, 440, "точек  B    и  B    на  плоскостях"},
    {470, 463, "проекций  даёт  искомую  точку  B."},
    {500, 484, "Задача  имеет  четыре  варианта"},
    {470, 509, "решения:  (m'  , m'' ) ,  (m'  , m'' ) ,"},
    {592, 532, "(m'  , m'' ) ,  (m'  , m'' )."},
};

// The task: the heading in blue, the lines and the formula in black; the
// degree sign of the sum is drawn after them.
const PageBlock Page1Rows[] = {
    {.height = PageBody, .colour = BlackText, .lines = Page1Lines, .pieces = Page1Formula},
    {.height = FixedHeight(22), .colour = BlackText, .face = 1, .pieces = Page1Signs},
    {.height = FixedHeight(16), .colour = BlackText, .pieces = Page1Indices},
    {.height = FixedHeight(22), .colour = BlackText, .face = 1, .pieces = Page1Sum}};
const PageDescription Page1 = {.height = PageBody, .colour = BlueText, .lines = Page1Heading, .runs = Page1Rows};
MORLIN_PAGE("5.25", Page1);

// Each step of the solution: its number in blue, its lines in black; the
// index digits follow their letters (IndicesAfter).
const TextLine Page2Number[] = {{447, 204, "1)"}};
const PageBlock Page2Rows[] = {{PageBody, BlackText, Page2Angles},
                               {.height = FixedHeight(23), .colour = BlackText, .face = 1, .pieces = Page2Signs},
                               {.height = FixedHeight(23), .colour = BlackText, .face = 1, .pieces = Page2Greek}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Rows,
                               .heading = Page2Number,
                               .headingColour = BlueText};
const TextLine Page3Number[] = {{447, 299, "2)"}};
const PageDescription Page3 = {
    .height = PageBody, .colour = BlackText, .lines = Page3Lines, .heading = Page3Number, .headingColour = BlueText};
const TextLine Page4Number[] = {{447, 417, "3)"}};
const PageDescription Page4 = {
    .height = PageBody, .colour = BlackText, .lines = Page4Lines, .heading = Page4Number, .headingColour = BlueText};
MORLIN_PAGE("5.25", Page2);
MORLIN_PAGE("5.25", Page3);
MORLIN_PAGE("5.25", Page4);

}  // namespace

void Text5_25Page1() {
    if (!PrintPage(Page1)) return;
    // The degree sign right after the ink of "90".
    const double r = 3 * ScaleY;
    SelectFont(0, ScaledFontHeight(22), 1, 0);
    const double ringX = RingAfterNumberInLine(Sx(650), Page1Sum[0].text, "90", r, 1);
    ReleaseFont();
    Select(ThinPen(0));
    Select(ColorBrush(14));
    DrawCircle(ringX, Sy(58), r);
}

void Text5_25Page2() {
    if (TextHidden == 1) return;
    Select(ThinPen(4));
    DrawLine(Sx(450), Sy(198), ScreenWidth, Sy(198));
    PrintPage(Page2);
    IndicesAfter(Page2Lines[0], {{"AB", "1"}});
    IndicesAfter(Page2Lines[1], {{"AB", "2"}});
    IndicesAfter(Page2Lines[2], {{"B'", "1"}, {"B''", "2"}});
    IndicesAfter(Page2Angles[0], {{"B''", "2"}});
    IndicesAfter(Page2Angles[1], {{"B'", "1"}});
}

void Text5_25Page3() {
    if (!PrintPage(Page3)) return;
    IndicesAfter(Page3Lines[0], {{"AB", "1"}});
    IndicesAfter(Page3Lines[2], {{"AB", "2"}});
}

void Text5_25Page4() {
    if (!PrintPage(Page4)) return;
    IndicesAfter(Page4Lines[1], {{"B", "1"}, {"B", "2"}});
    IndicesAfter(Page4Lines[4], {{"m'", "1"}, {"m''", "1"}, {"m'", "1"}, {"m''", "2"}});
    IndicesAfter(Page4Lines[5], {{"m'", "2"}, {"m''", "1"}, {"m'", "2"}, {"m''", "2"}});
}

namespace {

void Step0() {
    SetCaption("   5.25  Построить  направленный  отрезок");
    OriginY = Sy(260);
    GivenLength = 160 * ScaleX;
    tx[0] = Sx(500);
    tz[0] = OriginY - Sy(225);
    tx[1] = Sx(550);
    tz[1] = tz[0] - Sy(25);
    ty[1] = tz[0] + Sy(50);
    tx[2] = tx[0] + GivenLength;
    tz[2] = tz[0];
    StoreViewPoint(10, 190, 410, 130);
    SlopeBeta = (ty[1] - tz[0]) / (tx[1] - tx[0]);
    SlopeAlpha = front.Slope(0, 1);
    Dots(ThinPen(9), ColorBrush(9), {plan.At(10)}, FloatScaled{3});
    Dot(front.At(10), FloatScaled{3});
    Line(ThickPen(4), tx[0], tz[0], tx[2], tz[0]);
    Select(ThinPen(4));
    front.Line(0, 1);
    DrawLine(tx[0], tz[0], tx[1], ty[1]);
    ProjectionAxis(Sx(400));
    DrawCircleArcBetweenSlopes(tx[0], tz[0], 30 * ScaleY, 0, SlopeAlpha, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[0], tz[0], 37 * ScaleY, SlopeBeta, 0, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[0], tz[0], 42 * ScaleY, SlopeBeta, 0, FirstToFirst);
    SelectTextColour(BlackText);
    front.Labels(22, 1, 0, {{0, 37, -25, "a"}, {0, 45, 8, "b"}});
    Labels(21, 0, 3,
           {{tx[0], tz[0], -18, -10, "A"}, {tx[2], tz[0], 8, -10, "B"}, {tx[10], tz[10], -5, -27, "A''"},
            {tx[10], ty[10], -24, -10, "A'"}});
    Text5_25Page1();
}

void Step1() {
    const Crossings ends = IntersectLineCircle(tx[10], ty[10], GivenLength, tx[10], ty[10], SlopeBeta);
    tx[11] = ends.b.x;
    ty[11] = ends.a.y;
    const Crossings ends2 = IntersectLineCircle(tx[10], tz[10], GivenLength, tx[10], tz[10], SlopeAlpha);
    tx[12] = ends2.b.x;
    tz[12] = ends2.a.y;
    Select(ThickPen(4));
    plan.Line(10, 11);
    DrawLine(tx[10], tz[10], tx[11], tz[10]);
    Select(ThickPen(9));
    front.Line(10, 12);
    DrawLine(tx[10], ty[10], tx[12], ty[10]);
    // The brush in force: white after the first page's degree sign,
    // the red one of step 0 while the text is hidden.
    PenPoint(tx[10], ty[10], ThinPen(9));
    PenPoint(tx[10], tz[10], ThinPen(9));
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(tx[10], tz[10], 25 * ScaleY, -SlopeAlpha, 0, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[10], ty[10], 25 * ScaleY, 0, -SlopeBeta, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[10], ty[10], 20 * ScaleY, 0, -SlopeBeta, FirstToFirst);
    SelectTextColour(BlueText);
    RotatedLabel(450, tx[10] + Sx(40) + 10, ty[10] - Sy(40) - 10, "| AB |");
    SelectTextColour(RedText);
    RotatedLabel(-270, tx[10] + Sx(65), tz[10] + Sy(7), "| AB |");
    SelectTextColour(BlackText);
    Labels(21, 0, 3,
           {{tx[11], tz[10], 7, -12, "B''"}, {tx[11], ty[11], 10, -11, "B'"}, {tx[12], tz[12], 7, -10, "B''"},
            {tx[12], ty[10], 7, -10, "B'"}});
    Labels(16, 0, 0,
           {{tx[11], tz[10], 19, -2, "1"}, {tx[11], ty[11], 22, 0, "1"}, {tx[12], tz[12], 19, 0, "2"},
            {tx[12], ty[10], 19, 0, "2"}});
    Labels(22, 1, 0, {{tx[10], tz[10], 28, -6, "a"}, {tx[10], ty[10], 28, -25, "b"}});
    Text5_25Page2();
}

void Step2() {
    const double radiusB1 = tx[10] - tx[11];
    Select(ThinPen(4));
    EllipseOutline({tx[10], tz[10]}, std::fabs(radiusB1));
    DrawLine(tx[11], ty[11], tx[11] + 2 * radiusB1, ty[11]);
    Text5_25Page3();
}

void Step3() {
    RadiusB2 = tx[10] - tx[12];
    Select(ThinPen(9));
    EllipseOutline({tx[10], ty[10]}, std::fabs(RadiusB2));
    DrawLine(tx[12], tz[12], tx[10] + RadiusB2, tz[12]);
}

void Step4() {
    const Crossings cut = IntersectLineCircle(tx[10], ty[10], RadiusB2, tx[11], ty[11], 0);
    tx[13] = cut.a.x;
    tx[14] = cut.b.x;
    tz[15] = 2 * tz[10] - tz[12];
    ty[15] = 2 * ty[10] - ty[11];
    Select(EmeraldPen);
    DrawLine(tx[13], ty[11], tx[13], tz[12]);
    DrawLine(tx[14], ty[11], tx[14], tz[12]);
    Select(ColorBrush(14));
    for (int i = 13; i <= 14; ++i) {
        PenPoint(tx[i], ty[11], ThinPen(9));
        PenPoint(tx[i], tz[12], ThinPen(9));
    }
    Labels(16, 0, 0,
           {{tx[13], ty[11], -20, -18, "2'"}, {tx[14], ty[11], 6, -18, "1'"}, {tx[13], tz[12], -20, 3, "2''"},
            {tx[14], tz[12], 6, 3, "1''"}});
    Text5_25Page4();
}

void Step5() {
    LinesM();
    Select(ColorBrush(14));
    for (int i = 13; i <= 14; ++i) {
        PenPoint(tx[i], ty[11], ThinPen(9));
        PenPoint(tx[i], tz[12], ThinPen(9));
    }
    PenPoint(tx[10], ty[10], ThinPen(9));
    PenPoint(tx[10], tz[10], ThinPen(9));
    LineLabels();
}

void Step6() {
    WhiteRectPx(0, 0, Sx(400), ScreenHeight);
    ProjectionAxis(Sx(400));
    LinesM();
    Select(ColorBrush(14));
    PenPoint(tx[10], ty[10], ThinPen(9));
    PenPoint(tx[10], tz[10], ThinPen(9));
    for (int i = 14; i >= 13; --i) {
        PenPoint(tx[i], ty[11], ThinPen(6));
        PenPoint(tx[i], tz[12], ThinPen(6));
    }
    for (int i = 14; i >= 13; --i) {
        PenPoint(tx[i], ty[15], ThinPen(6));
        PenPoint(tx[i], tz[15], ThinPen(6));
    }
    SelectTextColour(BlackText);
    LineLabels();
    Labels(21, 0, 3,
           {{tx[10], tz[10], -5, -27, "A''"}, {tx[10], ty[10], -24, -10, "A'"}, {tx[14], tz[12], -5, -27, "B''"},
            {tx[14], ty[11], -24, -10, "B'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration5_25() { RunStep(Steps); }

// Problem 14.2: an oblique circular cylinder (horizontal circular bases, a
// frontal axis), the point A on it and the horizontal projection O' of the
// centre of a sphere through A that cuts the cylinder along a circle; find
// O''.  The horizontal section m1 through A and its mirror image m2 about
// the plane through A perpendicular to the axis are the two circles of the
// cylinder through A; m2 is a parallel of the sphere, so the perpendicular
// to its plane through its centre meets the link line of O' in O''.
// Device pixels: F(k) = (tx, tz) for the outline and the axis; the points
// 5 to 14 of the frontal view are kept in (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int StepCount = 8;
constexpr double Blank = 5;

// ------------------------------------------------------------------ pages
constexpr HeightRule Body1 = SteppedHeight(21, 23, 23, 21.5, 21);
constexpr HeightRule Body2 = SteppedHeight(21, 22, 22, 21.5, 21);

const TextLine Page1Heading[] = {{450, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {450, 43, "по которой сфера"},
    {450, 66, "цилиндр. Найти недостающую"},
    {450, 89, "проекцию центра сферы."},
};
const PageDescription Page1 = {.height = Body1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.2", Page1);

const TextLine Page2Lines[] = {
    {468, 122, "Данный прямой эллиптический"},
    {451, 145, "цилиндр пересекается по окружностям,"},
    {450, 168, "проходящим через точку A, двумя"},
    {449, 191, "плоскостями, одинаково наклонёнными"},
    {450, 214, "к оси цилиндра, но в разные стороны."},
    {470, 237, "Эти окружности являются параллелями"},
    {452, 260, "искомой сферы. Восставив перпендикуляр"},
    {450, 283, "к плоскости окружности из её центра,"},
    {450, 306, "получим центр искомой сферы."},
};
const PageDescription Page2 = {.height = Body2,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .rule = StatementRule(450, 113)};
MORLIN_PAGE("14.2", Page2);

// ---------------------------------------------------------------- drawing
const Drawing f(DevicePixels, tx, tz);   // the outline and the axis
const Drawing p(DevicePixels);           // points of the frontal view

Pt APrime() { return {WorkX15, WorkY12}; }
Pt ASecond() { return {WorkX15, WorkY15}; }
Pt OPrime() { return {WorkX16, WorkY12}; }
Pt OSecond() { return {WorkX16, ty[11]}; }
// The left end of m1'' on the left generator, and its horizontal view.
Pt ESecond() { return {WorkX15 - Sx(150), WorkY15}; }
Pt EPrime() { return {WorkX15 - Sx(150), WorkY12}; }

void MarksA(bool both) {
    Select(ThinPen(4));
    Dot(ASecond(), FloatScaled{3});
    if (both) Dot(APrime(), FloatScaled{3});
}

void Step0() {
    SetCaption("    14.2  Сфера,  пересекающая  цилиндр  по  окружности");
    Length1 = 75;
    OriginY = Sy(280);
    OriginX = Sx(2 * 75 + 45);
    f.Set(0, Sx(30), OriginY);
    f.Set(1, tx[0] + Sx(150), OriginY);
    f.Set(2, tx[0] + OriginX, OriginY - Sy(230));
    f.Set(3, tx[1] + OriginX, OriginY - Sy(230));
    Slope25 = f.Slope(0, 2);
    WorkY12 = OriginY + Sy(162);
    WorkX13 = tx[0] + Sx(75);
    WorkX14 = WorkX13 + OriginX;
    WorkY13 = WorkY12 - Sy(75);
    WorkY14 = WorkY12 + Sy(75);
    WorkX15 = WorkX14 - Sx(75);
    WorkY15 = (WorkX15 - tx[1]) * Slope25 + tz[1];
    WorkX16 = WorkX14 + Sx(75) - Sx();
    tz[20] = OriginY - Sy(255);
    tx[20] = (tz[20] - OriginY) / Slope25 + WorkX13;

    ProjectionAxis(Sx(350));
    Line(EmeraldPen, ASecond(), APrime());
    Select(ThickPen(4));
    f.Path({0, 1, 3, 2, 0});
    Select(ColorBrush(14));
    DrawCircle(WorkX14, WorkY12, 75 * ScaleY);
    Line({WorkX13, WorkY13}, {WorkX14, WorkY13});
    Line({WorkX13, WorkY14}, {WorkX14, WorkY14});
    const int left = Trunc(WorkX13 - Sx(75)), right = Trunc(WorkX13 + Sx(75));
    const int cx = Trunc(WorkX13), top = Trunc(WorkY13), bottom = Trunc(WorkY14);
    DrawArc(CurveBox::Pixels(left, top, right, bottom), PixelPt(cx, top), PixelPt(cx, bottom));
    Select(DashedPen(12));
    DrawArc(CurveBox::Pixels(left, top, right, bottom), PixelPt(cx, bottom), PixelPt(cx, top));
    Select(DashDotPen(0));
    Line({WorkX13, OriginY}, f.At(20));
    Line({tx[0] - Sx(12), WorkY12}, {tx[3] + Sx(15), WorkY12});
    Line({WorkX13, WorkY13 - Sy(10)}, {WorkX13, WorkY14 + Sy(10)});
    Line({WorkX14, WorkY13 - Sy(10)}, {WorkX14, WorkY14 + Sy(10)});
    Dots(ThinPen(9), ColorBrush(9), {OPrime()}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {APrime(), ASecond()}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, 3, {{WorkX16, WorkY12, 10, 0, "O'"},
                 {WorkX15, WorkY12, 10, 2, "A'"},
                 {WorkX15, WorkY15, 10, -12, "A''"}});
    Text14_2Page1();
}

void Step1() { Text14_2Page2(); }

// m1: the horizontal section through A, a circle equal to the bases.
void Step2() {
    Line(ThickPen(9), ASecond(), ESecond());
    DrawCircleArcBetweenSlopes(WorkX15 - Sx(75), WorkY12, Sx(75), 0, 0, 0);
    MarksA(true);
    Labels(FloatScaled{21}, 3, {{ESecond().x, ESecond().y, 5, 1, "m''"}, {EPrime().x, EPrime().y, -20, 0, "m'"}});
    Labels(FloatScaled{14}, 0, {{ESecond().x, ESecond().y, 19, 12, "1"}, {EPrime().x, EPrime().y, -6, 11, "1"}});
}

// The perpendicular from A'' to the left generator, its foot N = P(5).
void Step3() {
    p.Set(5, Meet(ASecond(), -1 / Slope25, f.At(0), Slope25));
    RightAngleSign(CornersOnRoots(p.At(5), Slope25, -1 / Slope25, 13, LargerX, LargerX, LargerX), Sy(2));
    Line(ThickPen(6), ASecond(), p.At(5));
    Dots(ThinPen(4), ColorBrush(14), {ASecond()}, FloatScaled{3});
}

// m2: the left end of m1'' reflected through N, its centre P(10).
void Step4() {
    p.Set(9, 2 * tx[5] - ESecond().x, 2 * ty[5] - WorkY15);
    p.Set(10, Midpoint(ASecond(), p.At(9)));
    Slope1 = Slope(ASecond(), p.At(9));
    Line(ThickPen(9), ASecond(), p.At(9));
    DrawEllipseArcBetweenSlopes(tx[10] + Sx(), WorkY12, (WorkX15 - tx[9]) / 2, 75 * ScaleY, 0, 0, 0);
    MarksA(true);
    Labels(FloatScaled{21}, 3, {{tx[9], ty[9], 10, 2, "m''"}, {tx[10], WorkY14, 12, -25, "m'"}});
    Labels(FloatScaled{14}, 0, {{tx[9], ty[9], 24, 13, "2"}, {tx[10], WorkY14, 26, -14, "2"}});
    Select(ThickPen(0));
    for (const Pt c : {Midpoint(ESecond(), p.At(5)), Midpoint(p.At(5), p.At(9))})
        Line({c.x - Sx(8), c.y}, {c.x + Sx(8), c.y});
}

void Step5() { p.Dots(ThinPen(9), ColorBrush(14), {10}, FloatScaled{3}); }

// O'': where the perpendicular to m2'' through its centre meets the link
// line of O'.
void Step6() {
    ty[11] = ty[10] - (WorkX16 - tx[10]) / Slope1;
    tx[11] = WorkX16;
    const Pt c = p.At(10);
    Line(EmeraldPen, OPrime(), OSecond());
    Line(ThickPen(3), c, OSecond());
    p.Dots(ThinPen(9), ColorBrush(14), {10}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {OSecond(), OPrime()}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(c, -1 / Slope1, Slope1, 13, LargerX, LargerX, LargerX), Sy(2));
    Labels(FloatScaled{21}, 3, {{WorkX16, ty[11], 5, 0, "O''"}});
}

// The sphere: arcs of its two outlines on their left sides.
void Step7() {
    Length3 = std::hypot(WorkX16 - WorkX15, ty[11] - WorkY15);
    Select(ThickPen(4));
    DrawCircleArcBetweenSlopes(WorkX16, ty[11], Length3, 1.0, -1.7, 3);
    DrawCircleArcBetweenSlopes(WorkX16, WorkY12, Length3, 1.43, -7.0, 3);
    Dots(ThinPen(4), ColorBrush(14), {ASecond()}, FloatScaled{3});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

// The first line sets "Точка A лежит ..." after the heading, the second the
// sphere's name and the word after it, all by the measured text.
void Text14_2Page1() {
    if (!PrintPage(Page1)) return;
    const PageFont body = PageBodyFont(Page1);
    const PageFont italic = {body.height, 0, 3};
    const double y1 = Sy(20), y2 = Sy(43);
    double x = PieceAfterText(body, Sx(450), "Задача:", "Задача:", body, "Точка", y1, 6);
    SelectTextColour(GivenBlue);
    x = PieceAfterText(body, x, "Точка", "Точка", italic, "A", y1, Blank);
    SelectTextColour(BlackText);
    PieceAfterText(italic, x, "A", "A", body, "лежит на окружности,", y1, Blank);
    SelectTextColour(GivenBlue);
    x = PieceAfterText(body, Sx(450), Page1Lines[0].text, Page1Lines[0].text, italic, "S(O, A)", y2, Blank);
    SelectTextColour(BlackText);
    PieceAfterText(italic, x, "S(O, A)", "S(O, A)", body, "пересекает", y2, Blank);
}

void Text14_2Page2() { PrintPage(Page2); }

void Illustration14_2() { RunStep(Steps); }

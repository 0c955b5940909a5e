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

double SphereRadius;  // the sphere about O'' through A''
double FrontSlopeM2;  // m2'' from A'' to 9, the sphere's parallel
double AxisSlope;     // the cylinder's axis in the frontal view
double LowerBaseX;    // the lower base's centre in the plan
double UpperBaseX;    // the upper base's centre in the plan
double AX;            // the x of A
double OX;            // the x of O
double PlanCentreY;   // the plan's centre line: the bases' centres, A' and O'
double PlanTop;       // the plan's outline above it
double PlanBottom;    // and below it
double AFrontY;       // the y of A''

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
const Drawing f(DevicePixels, tx, tz);  // the outline and the axis
const Drawing p(DevicePixels);          // points of the frontal view

// The outline's corners (the bases' ends in the frontal view), the foot N of
// the perpendicular from A'' to the left generator, the end and the centre
// of m2'', O'' and the top of the axis.
enum : int { BaseLeft, BaseRight, TopLeft, TopRight, N = 5, M2End = 9, M2Centre = 10, OFront = 11, AxisTop = 20 };

Pt APrime() { return {AX, PlanCentreY}; }
Pt ASecond() { return {AX, AFrontY}; }
Pt OPrime() { return {OX, PlanCentreY}; }
Pt OSecond() { return {OX, ty[OFront]}; }
// The left end of m1'' on the left generator, and its horizontal view.
Pt ESecond() { return {AX - Sx(150), AFrontY}; }
Pt EPrime() { return {AX - Sx(150), PlanCentreY}; }

void MarksA(bool both) {
    Select(ThinPen(DarkBlue));
    Dot(ASecond(), FloatScaled{3});
    if (both) Dot(APrime(), FloatScaled{3});
}

void Given() {
    SetCaption("    14.2  Сфера,  пересекающая  цилиндр  по  окружности");
    OriginY = Sy(280);
    OriginX = Sx(2 * 75 + 45);
    f.Set(BaseLeft, Sx(30), OriginY);
    f.Set(BaseRight, tx[BaseLeft] + Sx(150), OriginY);
    f.Set(TopLeft, tx[BaseLeft] + OriginX, OriginY - Sy(230));
    f.Set(TopRight, tx[BaseRight] + OriginX, OriginY - Sy(230));
    AxisSlope = f.Slope(BaseLeft, TopLeft);
    PlanCentreY = OriginY + Sy(162);
    LowerBaseX = tx[BaseLeft] + Sx(75);
    UpperBaseX = LowerBaseX + OriginX;
    PlanTop = PlanCentreY - Sy(75);
    PlanBottom = PlanCentreY + Sy(75);
    AX = UpperBaseX - Sx(75);
    AFrontY = (AX - tx[BaseRight]) * AxisSlope + tz[BaseRight];
    OX = UpperBaseX + Sx(75) - Sx();
    tz[AxisTop] = OriginY - Sy(255);
    tx[AxisTop] = (tz[AxisTop] - OriginY) / AxisSlope + LowerBaseX;

    ProjectionAxis(Sx(350));
    Line(EmeraldPen, ASecond(), APrime());
    Select(ThickPen(DarkBlue));
    f.Path({BaseLeft, BaseRight, TopRight, TopLeft, BaseLeft});
    Select(ColorBrush(White));
    DrawCircle(UpperBaseX, PlanCentreY, 75 * ScaleY);
    Line({LowerBaseX, PlanTop}, {UpperBaseX, PlanTop});
    Line({LowerBaseX, PlanBottom}, {UpperBaseX, PlanBottom});
    const int left = Trunc(LowerBaseX - Sx(75)), right = Trunc(LowerBaseX + Sx(75));
    const int cx = Trunc(LowerBaseX), top = Trunc(PlanTop), bottom = Trunc(PlanBottom);
    DrawArc(CurveBox::Pixels(left, top, right, bottom), PixelPt(cx, top), PixelPt(cx, bottom));
    Select(DashedPen(Blue));
    DrawArc(CurveBox::Pixels(left, top, right, bottom), PixelPt(cx, bottom), PixelPt(cx, top));
    Select(DashDotPen(Black));
    Line({LowerBaseX, OriginY}, f.At(AxisTop));
    Line({tx[BaseLeft] - Sx(12), PlanCentreY}, {tx[TopRight] + Sx(15), PlanCentreY});
    Line({LowerBaseX, PlanTop - Sy(10)}, {LowerBaseX, PlanBottom + Sy(10)});
    Line({UpperBaseX, PlanTop - Sy(10)}, {UpperBaseX, PlanBottom + Sy(10)});
    Dots(ThinPen(Red), ColorBrush(Red), {OPrime()}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {APrime(), ASecond()}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, Italic,
           {{OX, PlanCentreY, 10, 0, "O'"}, {AX, PlanCentreY, 10, 2, "A'"}, {AX, AFrontY, 10, -12, "A''"}});
    Text14_2Page1();
}

void Idea() { Text14_2Page2(); }

// m1: the horizontal section through A, a circle equal to the bases.
void SectionM1() {
    Line(ThickPen(Red), ASecond(), ESecond());
    EllipseOutline({AX - Sx(75), PlanCentreY}, Sx(75));
    MarksA(true);
    Labels(FloatScaled{21}, Italic, {{ESecond().x, ESecond().y, 5, 1, "m''"}, {EPrime().x, EPrime().y, -20, 0, "m'"}});
    Labels(FloatScaled{14}, Regular, {{ESecond().x, ESecond().y, 19, 12, "1"}, {EPrime().x, EPrime().y, -6, 11, "1"}});
}

// The perpendicular from A'' to the left generator, its foot N.
void FootN() {
    p.Set(N, Meet(ASecond(), -1 / AxisSlope, f.At(BaseLeft), AxisSlope));
    RightAngleSign(CornersOnRoots(p.At(N), AxisSlope, -1 / AxisSlope, 13, {LargerX, LargerX, LargerX}), Sy(2));
    Line(ThickPen(Teal), ASecond(), p.At(N));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {ASecond()}, FloatScaled{3});
}

// m2: the left end of m1'' reflected through N, and its centre.
void SectionM2() {
    p.Set(M2End, 2 * tx[N] - ESecond().x, 2 * ty[N] - AFrontY);
    p.Set(M2Centre, Midpoint(ASecond(), p.At(M2End)));
    FrontSlopeM2 = Slope(ASecond(), p.At(M2End));
    Line(ThickPen(Red), ASecond(), p.At(M2End));
    EllipseOutline({tx[M2Centre] + Sx(), PlanCentreY}, (AX - tx[M2End]) / 2, 75 * ScaleY);
    MarksA(true);
    Labels(FloatScaled{21}, Italic, {{tx[M2End], ty[M2End], 10, 2, "m''"}, {tx[M2Centre], PlanBottom, 12, -25, "m'"}});
    Labels(FloatScaled{14}, Regular, {{tx[M2End], ty[M2End], 24, 13, "2"}, {tx[M2Centre], PlanBottom, 26, -14, "2"}});
    Select(ThickPen(Black));
    for (const Pt c : {Midpoint(ESecond(), p.At(N)), Midpoint(p.At(N), p.At(M2End))})
        Line({c.x - Sx(8), c.y}, {c.x + Sx(8), c.y});
}

void CentreOfM2() { p.Dots(ThinPen(Red), ColorBrush(White), {M2Centre}, FloatScaled{3}); }

// O'': where the perpendicular to m2'' through its centre meets the link
// line of O'.
void CentreO() {
    ty[OFront] = ty[M2Centre] - (OX - tx[M2Centre]) / FrontSlopeM2;
    tx[OFront] = OX;
    const Pt m2Centre = p.At(M2Centre);
    Line(EmeraldPen, OPrime(), OSecond());
    Line(ThickPen(Olive), m2Centre, OSecond());
    p.Dots(ThinPen(Red), ColorBrush(White), {M2Centre}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {OSecond(), OPrime()}, FloatScaled{3});
    RightAngleSign(CornersOnRoots(m2Centre, -1 / FrontSlopeM2, FrontSlopeM2, 13, {LargerX, LargerX, LargerX}), Sy(2));
    Labels(FloatScaled{21}, Italic, {{OX, ty[OFront], 5, 0, "O''"}});
}

// The sphere: arcs of its two outlines on their left sides.
void Sphere() {
    SphereRadius = std::hypot(OX - AX, ty[OFront] - AFrontY);
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(OX, ty[OFront], SphereRadius, 1.0, -1.7, SecondToSecond);
    DrawCircleArcBetweenSlopes(OX, PlanCentreY, SphereRadius, 1.43, -7.0, SecondToSecond);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {ASecond()}, FloatScaled{3});
}

const StepRoutine Steps[] = {Given, Idea, SectionM1, FootN, SectionM2, CentreOfM2, CentreO, Sphere};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& AFrontY14_2 = AFrontY;
const double& OX14_2 = OX;
const double& SphereRadius14_2 = SphereRadius;

// The first line sets "Точка A лежит ..." after the heading, the second the
// sphere's name and the word after it, all by the measured text.
void Text14_2Page1() {
    if (!PrintPage(Page1)) return;
    const PageFont body = PageBodyFont(Page1);
    const PageFont italic = {body.height, Times, Italic};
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

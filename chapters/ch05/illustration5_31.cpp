// Illustration 5.31: the plane through a point A inclined at given angles
// to both planes of projection, through its normal n, which is inclined at
// α1 = 90° - α and β1 = 90° - β.  A segment of n of arbitrary length d is
// built by turning about projecting lines: the frontal segment at α1 gives
// the height of its end, the horizontal segment at β1 the length of its
// frontal projection and the depth of its end.  The plane is then fixed by
// the frontal f and the horizontal h through A, normal to n'' and n'.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The length of the frontal projection of the segment of n; the slope of n'.
double FrontLength, SlopeNh;

void BluePoint(double x, double y) { Dots(ThinPen(4), ColorBrush(4), {{x, y}}); }

const TextLine Page1Heading[] = {{480, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {544, 20, "Через  точку  A  провести"},
    {480, 43, "плоскость  под  заданными  углами"},
    {480, 66, "к  плоскостям  проекций:"},
};
const char* const Page1Angle1 = "(AB,      ) ,";
const char* const Page1Angle2 = "(AB,      ) .";

const TextPiece Page2Lines[] = {
    {430, 430, 130, "Перпендикуляр  n  к  искомой  плоскости"},
    {418, 418, 150, "наклонён  к  плоскостям  проекций  под"},
    {418, 418, 170, "("},
    {432, 432, 200, "Сначала  строим  отрезок  нормали"},
    {419, 419, 220, "вращением  вокруг  проецирующих"},
    {419, 419, 240, "прямых  (как  в  5.25),  d  -  любое."},
    {435, 435, 270, "Затем  через  A  проводим  фронталь  f"},
    {419, 419, 290, "и  горизонталь  h,  перпендикулярные"},
    {419, 419, 310, "n''  и  n'  соответственно."},
    {432, 432, 340, "При"},
    {419, 419, 360, "варианта  плоскости,  так  как  у"},
    {419, 419, 380, "нормали  четыре  положения."},
};
const char* const Page2Close = ").";
const char* const Page2Formula1 = "=  90   -  a, b";
const char* const Page2Formula2 = "=  90   -  b";
const char* const Page2Formula3 = "a  +  b  >  90";
const char* const Page2After3 = "возможны  четыре";

// The device x of a piece at its own x, or just clear (one design unit) of
// the ink that ends at `after` where the piece would touch it.
double Clear31(const PageFont& font, const char* text, double x, double after) {
    return FitPieceInto(font, text, x, after + ScaleX, ScreenWidth + 1000 * ScaleX);
}
double InkEnd31(const PageFont& font, double x, const char* text) { return TextInk(font, x, text).right; }

// The task: the heading in blue, the lines in black; the angles follow,
// each clear of the one before (Text5_31Page1).
const PageDescription Page1 = {.height = FixedHeight(21.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.31", Page1);
// The normal's angles follow the lines, each clear of the piece before
// (Text5_31Page2).
const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = {},
                               .shift = {-16, 0, -10, 0, -10},
                               .pieces = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.31", Page2);

}  // namespace

void Text5_31Page1() {
    if (!PrintPage(Page1)) return;
    const int body = PageBodyFont(Page1).height;
    const PageFont text = {body, 0, 0};
    const PageFont sign = {ScaledFontHeight(22), 1, 0};
    const PageFont sub = {ScaledFontHeight(16), 0, 0};
    // α = ∠(AB, Π1) ,  β = ∠(AB, Π2) . : each piece at its own x, or just
    // clear of the one before; the Π stands in the blanks of its bracket.
    const double a = DevX(500);
    PrintPiece(sign, a, DevY(88), "a = Р");
    const double p1 = Clear31(text, Page1Angle1, DevX(550), InkEnd31(sign, a, "a = Р"));
    PrintPiece(text, p1, DevY(90), Page1Angle1);
    const double b = Clear31(sign, "b = Р", DevX(650), InkEnd31(text, p1, Page1Angle1));
    PrintPiece(sign, b, DevY(88), "b = Р");
    const double p2 = Clear31(text, Page1Angle2, DevX(700), InkEnd31(sign, b, "b = Р"));
    PrintPiece(text, p2, DevY(90), Page1Angle2);
    const double pi1 = Trunc(p1 + 40 * ScaleX), pi2 = Trunc(p2 + 40 * ScaleX);
    PrintPiece(sign, pi1, DevY(85), "Х");
    PrintPiece(sign, pi2, DevY(85), "Х");
    PieceAfterText(sign, pi1, "Х", "Х", sub, "1", DevY(97), 1);
    PieceAfterText(sign, pi2, "Х", "Х", sub, "2", DevY(97), 1);
}

void Text5_31Page2() {
    if (!PrintPage(Page2)) return;
    const double shift = Page2.shift.Pixels();
    const PageFont body = {TextFontHeight, 0, 0};
    const PageFont sign = {TextFontHeight, 1, 0};
    const PageFont sub = {ScaledFontHeight(14), 0, 0};
    const double r = 3 * ScaleY;
    Select(ThinPen(0));
    Select(ColorBrush(14));
    // ( α1 = 90° - α, β1 = 90° - β ). : each piece at its own x, or just
    // clear of the one before; each degree ring after its 90.
    const double open = Trunc(PageX(418, 418) + shift);
    const double alpha = Clear31(sign, "a", PageX(418, 465) + shift, InkEnd31(body, open, "("));
    PrintPiece(sign, alpha, DevY(170), "a");
    const double sub1 = Clear31(sub, "1", PageX(418, 477) + shift, InkEnd31(sign, alpha, "a"));
    PrintPiece(sub, sub1, DevY(180), "1");
    const double f1 = Clear31(sign, Page2Formula1, PageX(418, 488) + shift, InkEnd31(sub, sub1, "1"));
    PrintPiece(sign, f1, DevY(170), Page2Formula1);
    const double ringShift = TallScreenShift(5);
    double ring = PageX(418, 525) + shift + ringShift;
    if (ring < RingAfterNumber(sign, f1, "=  90", r, 1)) ring = RingAfterNumber(sign, f1, "=  90", r, 1);
    DrawCircle(Trunc(ring), DevY(176), r);
    const double sub2 = Clear31(sub, "1", PageX(418, 580) + shift + Trunc(BandShift(5, -1, 5, 5, 4)),
                                InkEnd31(sign, f1, Page2Formula1));
    PrintPiece(sub, sub2, DevY(180), "1");
    const double f2 = Clear31(sign, Page2Formula2, PageX(418, 591) + shift, InkEnd31(sub, sub2, "1"));
    PrintPiece(sign, f2, DevY(170), Page2Formula2);
    ring = PageX(418, 628) + shift + ringShift;
    if (ring < RingAfterNumber(sign, f2, "=  90", r, 1)) ring = RingAfterNumber(sign, f2, "=  90", r, 1);
    DrawCircle(Trunc(ring), DevY(176), r);
    const double close = Clear31(body, Page2Close, PageX(418, 667) + shift, InkEnd31(sign, f2, Page2Formula2));
    PrintPiece(body, close, DevY(170), Page2Close);
    // When α + β > 90° ...
    const double f3 = Clear31(sign, Page2Formula3, PageX(432, 478) + shift,
                              InkEnd31(body, Trunc(PageX(432, 432) + shift), "При"));
    PrintPiece(sign, f3, DevY(340), Page2Formula3);
    ring = PageX(432, 565) + shift + Trunc(BandShift(7, -1, 5, 5, 8));
    if (ring < RingAfterNumber(sign, f3, Page2Formula3, r, 1)) ring = RingAfterNumber(sign, f3, Page2Formula3, r, 1);
    DrawCircle(Trunc(ring), DevY(346), r);
    PrintPiece(body, Clear31(body, Page2After3, PageX(432, 575) + shift, ring + r + 4 * ScaleX), DevY(340), Page2After3);
}

namespace {

void Step0() {
    SetCaption("   5.31  Построить  направленную  плоскость");
    OriginY = 280 * ScaleY;
    StoreAxisPoint(0, 150, 160, 170);
    BluePoint(tx[0], tz[0]);
    BluePoint(tx[0], ty[0]);
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[0], tz[0], -5, -26, "A''"}, {tx[0], ty[0], -5, 3, "A'"}});
    Text5_31Page1();
}

void Step1() {
    const double slopeAlpha1 = -std::tan(Radians(45));
    const double slopeBeta1 = std::tan(Radians(30));
    const double lengthD = 110 * ScaleY;
    const Crossings ends = IntersectLineCircle(tx[0], tz[0], lengthD, tx[0], tz[0], slopeAlpha1);
    front.Set(1, ends.a);
    const Crossings ends2 = IntersectLineCircle(tx[0], ty[0], lengthD, tx[0], ty[0], slopeBeta1);
    plan.Set(2, ends2.a);
    Select(ThickPen(9));
    front.Line(0, 1);
    plan.Line(0, 2);
    Select(ThinPen(9));
    DrawLine(tx[1], tz[1], 2 * tx[0] - tx[1], tz[1]);
    DrawLine(tx[2], ty[2], 2 * tx[0] - tx[2], ty[2]);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(tx[1], tz[1], 60 * ScaleY, 0, slopeAlpha1, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[2], ty[2], 65 * ScaleY, slopeBeta1, 0, FirstToFirst);
    BluePoint(tx[0], tz[0]);
    BluePoint(tx[0], ty[0]);
    Labels(21, 0, 3, {{tx[0], tz[0], -45, 12, "d"}, {tx[0], ty[0], -53, -20, "d"}});
    Labels(20, 1, 0, {{tx[1], tz[1], 58, -40, "a"}, {tx[2], ty[2], 68, 3, "b"}});
    Labels(14, 0, 0, {{tx[1], tz[1], 69, -30, "1"}, {tx[2], ty[2], 78, 13, "1"}});
    Text5_31Page2();
}

void Step2() {
    FrontLength = tx[0] - tx[2];
    Line(EmeraldPen, tx[2], ty[2], tx[2], tz[0]);
    Select(ThinPen(9));
    EllipseOutline({tx[0], tz[0]}, FrontLength);
}

void Step3() {
    const Crossings cut = IntersectLineCircle(tx[0], tz[0], FrontLength, tx[1], tz[1], 0);
    tx[3] = cut.a.x;
    tz[3] = tz[1];
    ty[3] = ty[2];
    front.Dots(ThinPen(9), ColorBrush(14), {3});
    front.Labels(16, 0, 0, {{3, -17, 3, "1''"}});
}

void Step4() {
    Line(EmeraldPen, tx[3], ty[3], tx[3], tz[3]);
    front.Dots(ThinPen(9), ColorBrush(14), {3});
    plan.Dots(ThinPen(9), ColorBrush(14), {3});
    plan.Labels(16, 0, 0, {{3, -15, -17, "1'"}});
}

void Step5() {
    tx[10] = 0.3 * tx[0] + 0.7 * tx[3];
    tz[10] = 0.3 * tz[0] + 0.7 * tz[3];
    tx[11] = 0.25 * tx[0] + 0.75 * tx[3];
    ty[11] = 0.25 * ty[0] + 0.75 * ty[3];
    Select(ThickPen(4));
    front.Line(0, 3);
    plan.Line(0, 3);
    front.Dots(ThinPen(9), ColorBrush(14), {3});
    plan.Dots(ThinPen(9), ColorBrush(14), {3});
    Select(ThinPen(0));
    DrawLine(tx[10], tz[10], tx[10] - 50 * ScaleX, tz[10] - 50 * ScaleY);
    PathTo({tx[10] - 25 * ScaleX, tz[10] - 50 * ScaleY});
    DrawLine(tx[11], ty[11], tx[11] - 50 * ScaleX, ty[11] + 50 * ScaleY);
    PathTo({tx[11] - 75 * ScaleX, ty[11] + 50 * ScaleY});
    Labels(20, 0, 3, {{tx[10], tz[10], -45, -70, "n''"}, {tx[11], ty[11], -68, 30, "n'"}});
}

void Step6() {
    const double slopeNf = front.Slope(0, 3);
    SlopeNh = plan.Slope(0, 3);
    tx[5] = tx[0] + 140 * ScaleX;
    tz[5] = tz[0] - (tx[5] - tx[0]) / slopeNf;
    tx[6] = tx[0] + 200 * ScaleX;
    ty[6] = ty[0] - (tx[6] - tx[0]) / SlopeNh;
    Select(ThickPen(4));
    front.Line(0, 5);
    DrawLine(tx[0], ty[0], tx[5], ty[0]);
    RightAngleSign(CornersInto5(tx[0], tz[0], slopeNf, 14 * ScaleY, tz, 20, 0), Sy(2));
    Labels(20, 0, 3, {{tx[5], tz[5], -40, -57, "f ''"}, {tx[5], ty[0], -50, 3, "f '"}});
}

void Step7() {
    RightAngleSign(CornersInto5(tx[0], ty[0], SlopeNh, 14 * ScaleY, ty, 25, 0), Sy(2));
    Select(ThickPen(4));
    plan.Line(0, 6);
    DrawLine(tx[0], tz[0], tx[6], tz[0]);
    Labels(20, 0, 3, {{tx[6], ty[6], -70, 35, "h'"}, {tx[6], tz[0], -50, -22, "h''"}});
}

void Step8() {
    // The plane's triangle A, B, C in the front view, then in the plan.
    const POINT corners[6] = {{Trunc(tx[0]), Trunc(tz[0])}, {Trunc(tx[5]), Trunc(tz[5])}, {Trunc(tx[6]), Trunc(tz[0])},
                              {Trunc(tx[0]), Trunc(ty[0])}, {Trunc(tx[6]), Trunc(ty[6])}, {Trunc(tx[5]), Trunc(ty[0])}};
    ClearScreen();
    Select(ThickPen(4));
    Select(TanBrush);
    DrawPolygon(corners, 3);
    DrawPolygon(corners + 3, 3);
    front.Line(0, 3);
    plan.Line(0, 3);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (const POINT& c : corners) Dot(c.x, c.y, FloatScaled{3});
    Line(ThinPen(0), 0, OriginY - 40 * ScaleY, 400 * ScaleX, OriginY - 40 * ScaleY);
    Labels(21, 0, 3, {{tx[0], tz[0], -5, -26, "A''"}, {tx[0], ty[0], -5, 3, "A'"},
                      {tx[5], tz[5], 6, -3, "B''"},   {tx[5], ty[0], -5, 3, "B'"},
                      {tx[6], tz[0], -5, -26, "C ''"}, {tx[6], ty[6], 6, -3, "C '"}});
    Labels(20, 0, 3, {{tx[0], tz[0], -45, 20, "n''"}, {tx[0], ty[0], -47, -30, "n'"}});
    Text5_31Page1();
    Text5_31Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration5_31() { RunStep(Steps); }

// Illustration 5.22: the angle between two planes given by traces, by
// perpendiculars from a point and rotation about a frontal.  From L the
// perpendiculars n and m to the planes are dropped; the frontal MN closes
// the triangle LMN, which turned about MN into a frontal position shows the
// angle between the perpendiculars, whose supplement (or itself) is the
// angle between the planes.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of the traces of the planes S and W, of the frontal M''N'' (the
// axis of the turn) and of the line from the foot on it to L''; the radius
// of L's turn.
double SlopeF0S, SlopeH0S, SlopeF0W, SlopeH0W, SlopeMN, SlopeLTurn, RadiusL;

// The point of the line through (px, py) of slope k at distance r from
// (cx, cy): the smaller x (A) or the larger (B), into (*x, *y).
void Cut(double cx, double cy, double r, double px, double py, double k, bool b, double* x, double* y) {
    const Crossings cut = IntersectLineCircle(cx, cy, r, px, py, k);
    *x = b ? cut.b.x : cut.a.x;
    *y = b ? cut.b.y : cut.a.y;
}

// The corners of the right-angle sign at the foot (fx, fy) on a line of
// slope k, for RightAngleSign: a across
// the line, b along it, c = a moved along it (each point's side chosen),
// c nudged by (cdx, cdy) design units, the dot at the middle of F and c
// moved by (ddx, ddy).
struct MarkSides {
    bool a, b, c;
    double cdx, cdy, ddx, ddy;
};
RightAngleCorners CornersOfSides(double fx, double fy, double k, const MarkSides& s) {
    const double r = 13 * ScaleY;
    double ax, ay, bx, by, cx, cy;
    Cut(fx, fy, r, fx, fy, -1 / k, s.a, &ax, &ay);
    Cut(fx, fy, r, fx, fy, k, s.b, &bx, &by);
    Cut(ax, ay, r, ax, ay, k, s.c, &cx, &cy);
    cx += s.cdx * ScaleX;
    cy += s.cdy * ScaleY;
    return {{ax, ay}, {cx, cy}, {bx, by}, {(fx + cx) / 2 + s.ddx * ScaleX, (fy + cy) / 2 + s.ddy * ScaleY}};
}
// The foot of the perpendicular from (px, py) on the line through (qx, qy)
// of slope k.
void FootOf(double px, double py, double qx, double qy, double k, double* x, double* y) {
    const Pt foot = IntersectLines(qx, qy, k, px, py, -1 / k);
    *x = foot.x;
    *y = foot.y;
}

void TracesOfTwoPlanes() {
    Select(ThickPen(4));
    DrawLine(tx[0], tz[0], tx[1], ty[1]);
    PathTo({tx[2], ty[2]});
    DrawLine(tx[3], tz[3], tx[4], ty[4]);
    PathTo({tx[5], ty[5]});
}
void TraceLabelsOfTwo() {
    Labels(21, 0, 3,
           {{tx[0], tz[0], -40, -27, "f"}, {tx[2], ty[2], -30, 4, "h"}, {tx[3], tz[3], 0, -27, "f"},
            {tx[5], ty[5], 15, -21, "h"}});
    Labels(15, 0, 0,
           {{tx[0], tz[0], -32, -17, "0"}, {tx[2], ty[2], -18, 15, "0"}, {tx[3], tz[3], 8, -17, "0"},
            {tx[5], ty[5], 27, -10, "0"}});
    Labels(24, 1, 0,
           {{tx[0], tz[0], -22, -30, "(S)"}, {tx[2], ty[2], -9, 1, "(S)"}, {tx[3], tz[3], 18, -30, "(W)"},
            {tx[5], ty[5], 36, -24, "(W)"}});
}
void LLabels() { Labels(21, 0, 3, {{tx[6], tz[6], -8, 5, "L''"}, {tx[6], ty[6], -8, -24, "L'"}}); }
void NMLabels(bool frontal) {
    if (!frontal)
        Labels(21, 0, 3, {{tx[11], ty[11], -20, 4, "N '"}, {tx[12], ty[11], -3, 4, "M '"}});
    else
        front.Labels(21, 0, 3, {{11, 6, -3, "N ''"}, {12, -19, 5, "M ''"}});
}
void StoreTriangleLMN(POINT* corners, double ly, double ny, double my) {
    corners[0] = {Trunc(tx[6]), Trunc(ly)};
    corners[1] = {Trunc(tx[12]), Trunc(my)};
    corners[2] = {Trunc(tx[11]), Trunc(ny)};
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{508, 30, "Задача:"}};
const TextLine Page1Lines[] = {{573, 30, "найти угол между плоско-"}, {508, 53, "стями"}, {581, 53, "и"}};
const TextPiece Page1Signs[] = {{508, 557, 49, "S"}, {508, 603, 49, "W ."}};

const TextLine Page2Lines[] = {
    {530, 85, "Выберем  произвольную  точку"},
    {507, 105, "и  опустим  из  неё  перпендику-"},
    {507, 125, "ляры  на  обе  плоскости."},
    {530, 145, "Если  угол  между  перпенди-"},
    {507, 165, "кулярами  равен"},
    {676, 165, ",  то"},
    {507, 185, "угол  между  плоскостями"},
    {530, 230, "Чтобы  найти  угол  между"},
    {507, 250, "перпендикулярами  в  истинную"},
    {507, 270, "величину,  берём"},
    {743, 270, ","},
    {507, 290, "где"},
    {610, 290, "-  фронталь,  и"},
    {507, 310, "вращением  переводим  его  в  по-"},
    {507, 330, "ложение  уровня  вокруг"},
    {529, 350, "Остальное  ясно  из  чертежа."},
};
const TextPiece Page2Names[] = {{507, 600, 207, "min"}, {507, 700, 270, "LMN"}, {507, 569, 290, "MN"},
                                {507, 716, 330, "MN."}};
const TextPiece Page2Signs[] = {{507, 662, 165, "b"}, {507, 565, 206, "a  ="}, {507, 640, 207, "b"}, {507, 700, 207, "- b"}};
const TextPiece Page2Formula[] = {{507, 630, 207, "("}, {507, 652, 207, ", 180"}};

// The task: the heading in blue, the lines in black, a rule under them.
const PageBlock Page1Rows[] = {
    {PageBody, BlackText, Page1Lines},
    {.height = FixedHeight(24), .colour = BlackText, .face = 1, .pieces = Page1Signs}};
const PageDescription Page1 = {.height = PageBody, .colour = BlueText, .lines = Page1Heading, .runs = Page1Rows};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("5.22", Page1);
MORLIN_PAGE("5.22", Page2);

}  // namespace

void Text5_22Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(Sx(508), Sy(78), ScreenWidth, Sy(78));
}

void Text5_22Page2() {
    if (!PrintPage(Page2)) return;
    static const double Shift[5] = {0, -1, -5, 0, 0};
    const TextPiece point[] = {{530, 781, 85, "L,"}};
    PrintPieces(point, ScaledFontHeight(21), 0, 3, Shift[ScaleBand()] * ScaleX);
    PrintPieces(Page2Names, ScaledFontHeight(21), 0, 3, 0);
    PrintPieces(Page2Signs, ScaledFontHeight(21), 1, 0, 0);
    PrintPieces(Page2Formula, PageBody.Pixels(), 0, 0, 0);
    // The closing bracket follows the ink of the last β.
    const PageFont sign = {ScaledFontHeight(21), 1, 0};
    const InkSpan beta = TextInk(sign, Trunc(PageX(507, 700)), "- b");
    PrintPiece({PageBody.Pixels(), 0, 0}, std::max(PageX(507, 725), beta.right + ScaleX), Sy(207), ") .");
    // The degree sign right after the ink of "180".
    const double r = 3 * ScaleY;
    SelectFont(0, PageBody.Pixels(), 0, 0);
    const double ringX = RingAfterNumberInLine(PageX(507, 652), Page2Formula[1].text, "180", r, 1);
    ReleaseFont();
    Select(ThinPen(0));
    Select(ColorBrush(14));
    DrawCircle(ringX, Sy(213), r);
    DrawTriangleSign(Trunc(PageX(507, 683)), Trunc(Sy(285)), Trunc(12 * ScaleY));
}

namespace {

void Step0() {
    SetCaption("   5.22  Определить  угол  между  плоскостями");
    OriginY = Sy(295);
    tx[0] = Sx(150);
    tz[0] = OriginY - Sy(260);
    tx[1] = Sx(50);
    ty[1] = OriginY;
    tx[2] = Sx(210);
    ty[2] = OriginY + Sy(220);
    tx[3] = Sx(290);
    tz[3] = OriginY - Sy(240);
    tx[4] = Sx(480);
    ty[4] = OriginY;
    tx[5] = Sx(380);
    ty[5] = OriginY + Sy(250);
    StoreViewPoint(6, 220, 375, 255);
    SlopeF0S = (tz[0] - ty[1]) / (tx[0] - tx[1]);
    SlopeH0S = plan.Slope(1, 2);
    SlopeF0W = (tz[3] - ty[4]) / (tx[3] - tx[4]);
    SlopeH0W = plan.Slope(4, 5);
    ProjectionAxis(Sx(492));
    TracesOfTwoPlanes();
    SelectTextColour(BlackText);
    TraceLabelsOfTwo();
    Text5_22Page1();
}

void Step1() {
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(6)}, FloatScaled{3});
    LLabels();
    Text5_22Page2();
}

void Step2() {
    Cut(tx[6], tz[6], 200 * ScaleY, tx[6], tz[6], -1 / SlopeF0S, false, &tx[7], &tz[7]);
    Cut(tx[6], ty[6], 180 * ScaleY, tx[6], ty[6], -1 / SlopeH0S, false, &tx[8], &ty[8]);
    Select(ThickPen(9));
    front.Line(6, 7);
    plan.Line(6, 8);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(6)}, FloatScaled{3});
    FootOf(tx[6], tz[6], tx[1], ty[1], SlopeF0S, &tx[30], &tz[30]);
    RightAngleSign(CornersOfSides(tx[30], tz[30], SlopeF0S, {false, true, true, 0, -1, 0, 0}), Sy(2));
    FootOf(tx[6], ty[6], tx[1], ty[1], SlopeH0S, &tx[35], &ty[35]);
    RightAngleSign(CornersOfSides(tx[35], ty[35], SlopeH0S, {false, true, true, 0, 0, 1, 1}), Sy(2));
    Labels(21, 0, 3, {{tx[7], tz[7], 5, -19, "n''"}, {tx[8], ty[8], 5, -3, "n'"}});
}

void Step3() {
    Cut(tx[6], tz[6], 295 * ScaleY, tx[6], tz[6], -1 / SlopeF0W, true, &tx[9], &tz[9]);
    Cut(tx[6], ty[6], 290 * ScaleY, tx[6], ty[6], -1 / SlopeH0W, true, &tx[10], &ty[10]);
    Select(ThickPen(9));
    front.Line(6, 9);
    plan.Line(6, 10);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(6)}, FloatScaled{3});
    FootOf(tx[6], tz[6], tx[4], ty[4], SlopeF0W, &tx[30], &tz[30]);
    RightAngleSign(CornersOfSides(tx[30], tz[30], SlopeF0W, {true, true, true, 1, 0, 0, 0}), Sy(2));
    FootOf(tx[6], ty[6], tx[4], ty[4], SlopeH0W, &tx[35], &ty[35]);
    RightAngleSign(CornersOfSides(tx[35], ty[35], SlopeH0W, {true, false, false, 0, 1, 1, 0}), Sy(2));
    Labels(21, 0, 3, {{tx[9], tz[9], -20, -18, "m''"}, {tx[10], ty[10], -20, 2, "m'"}});
}

void Step4() {
    tx[11] = 0.3 * tx[6] + 0.7 * tx[10];
    ty[11] = 0.3 * ty[6] + 0.7 * ty[10];
    tx[12] = tx[6] - (ty[11] - ty[6]) * SlopeH0S;
    Line(DashDotPen(9), tx[11], ty[11], tx[12], ty[11]);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(11)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[11]}}, FloatScaled{3});
    NMLabels(false);
}

void Step5() {
    tz[11] = tz[6] - (tx[11] - tx[6]) / SlopeF0W;
    tz[12] = tz[6] - (tx[12] - tx[6]) / SlopeF0S;
    Select(EmeraldPen);
    DrawLine(tx[11], ty[11], tx[11], tz[11]);
    DrawLine(tx[12], ty[11], tx[12], tz[12]);
    front.Line(DashDotPen(9), 11, 12);
    Dots(ThinPen(4), ColorBrush(14), {front.At(11), front.At(12)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(11)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[11]}}, FloatScaled{3});
    NMLabels(true);
}

void Step6() {
    ClearScreen();
    ProjectionAxis(Sx(492));
    POINT lmnPlan[3], lmnFront[3];
    StoreTriangleLMN(lmnPlan, ty[6], ty[11], ty[11]);
    StoreTriangleLMN(lmnFront, tz[6], tz[11], tz[12]);
    Select(ThinPen(14));
    Select(MistBrush);
    DrawPolygon(lmnPlan, 3);
    DrawPolygon(lmnFront, 3);
    TracesOfTwoPlanes();
    Select(DashDotPen(9));
    DrawLine(tx[11], ty[11], tx[12], ty[11]);
    front.Line(11, 12);
    Select(ThickPen(9));
    DrawLine(tx[6], ty[6], tx[12], ty[11]);
    plan.Line(11, 6);
    front.Line(6, 12);
    front.Line(11, 6);
    Dots(ThinPen(4), ColorBrush(14), {front.At(11), front.At(12)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(11)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[11]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(6)}, FloatScaled{3});
    SelectTextColour(BlackText);
    TraceLabelsOfTwo();
    LLabels();
    NMLabels(true);
    NMLabels(false);
    Text5_22Page1();
    Text5_22Page2();
}

void Step7() {
    SlopeMN = front.Slope(11, 12);
    front.Meet(13, 6, -1 / SlopeMN, 11, SlopeMN);
    front.Line(ThinPen(9), 6, 13);
    Dots(ThinPen(9), ColorBrush(9), {{tx[13], tz[13]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(6)}, FloatScaled{3});
    RightAngleSign(CornersOfSides(tx[13], tz[13], SlopeMN, {true, false, false, 0, 0, 0, 0}), Sy(2));
    front.Labels(20, 0, 3, {{13, 2, -24, "O ''"}});
}

void Step8() {
    Line(EmeraldPen, tx[13], tz[13] + Sy(20), tx[13], ty[11]);
    Line(ThinPen(9), tx[6], ty[6], tx[13], ty[11]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[13], ty[11]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6)}, FloatScaled{3});
    Labels(20, 0, 3, {{tx[13], ty[11], -2, 3, "O '"}});
}

void Step9() {
    Select(ThinPen(2));
    DrawLine(tx[6], ty[6], tx[11] + Sx(70), ty[6]);
    DrawLine(tx[11], ty[11], tx[11] + Sx(70), ty[11]);
    Line(ThickPen(13), tx[11] + Sx(65), ty[11], tx[11] + Sx(65), ty[6]);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6), plan.At(11)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(tx[11] + Sx(75)), Trunc(ty[11] - Sy(35)), Trunc(11 * ScaleY));
    plan.Labels(22, 0, 3, {{11, 92, -50, "y"}});
}

void Step10() {
    Cut(tx[6], tz[6], ty[11] - ty[6], tx[6], tz[6], SlopeMN, true, &tx[14], &tz[14]);
    tx[30] = (tx[6] + tx[14]) / 2;
    tz[30] = (tz[6] + tz[14]) / 2;
    front.Line(ThickPen(13), 6, 14);
    Dots(ThinPen(4), ColorBrush(14), {front.At(6)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawLine(tx[30], tz[30], tx[30] + Sx(30), tz[30] + Sy(30));
    PathTo({tx[30] + Sx(60), tz[30] + Sy(30)});
    DrawTriangleSign(Trunc(tx[30] + Sx(35)), Trunc(tz[30] + Sy(23)), Trunc(11 * ScaleY));
    front.Labels(22, 0, 3, {{30, 52, 8, "y"}});
}

void Step11() {
    RadiusL = std::hypot(tx[13] - tx[14], tz[13] - tz[14]);
    SlopeLTurn = front.Slope(13, 14);
    front.Line(ThinPen(9), 13, 14);
    front.Labels(21, 0, 3, {{14, -40, -40, "R"}});
}

void Step12() {
    Cut(tx[13], tz[13], RadiusL, tx[13], tz[13], -1 / SlopeMN, false, &tx[15], &tz[15]);
    tx[31] = 0.55 * tx[13] + 0.45 * tx[14];
    tz[31] = 0.55 * tz[13] + 0.45 * tz[14];
    tx[32] = (tx[13] + tx[15]) / 2;
    tz[32] = (tz[13] + tz[15]) / 2;
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[13], tz[13], RadiusL, SlopeLTurn, -1 / SlopeMN, FirstToSecond);
    front.Line(13, 15);
    Dots(ThinPen(4), ColorBrush(14), {front.At(15)}, FloatScaled{3});
    Select(ThinPen(0));
    DrawLine(tx[15] - Sx(3), tz[15] - Sy(23), tx[15] + Sx(9), tz[15] - Sy(23));
    DrawLine(tx[31] + Sx(3), tz[31] - Sy(6), tx[31] - Sx(3), tz[31] + Sy(6));
    DrawLine(tx[32] - Sx(6), tz[32] + Sy(3), tx[32] + Sx(6), tz[32] - Sy(3));
    front.Labels(21, 0, 3, {{15, -3, -23, "L"}});
}

void Step13() {
    Select(ThickPen(9));
    front.Path({12, 15, 11});
    Dots(ThinPen(4), ColorBrush(14), {front.At(15), front.At(11), front.At(12)}, FloatScaled{3});
}

void Step14() {
    const double slopeToN = front.Slope(15, 11);
    Cut(tx[15], tz[15], 80 * ScaleY, tx[15], tz[15], slopeToN, false, &tx[16], &tz[16]);
    const double slopeToM = front.Slope(15, 12);
    Select(ThinPen(0));
    front.Line(15, 16);
    DrawCircleArcBetweenSlopes(tx[15], tz[15], 60 * ScaleY, slopeToN, slopeToM, SecondToSecond);
    Dots(ThinPen(4), ColorBrush(14), {front.At(15)}, FloatScaled{3});
    front.Labels(21, 1, 0, {{15, -70, 15, "a"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, nullptr};

}  // namespace

void Illustration5_22() { RunStep(Steps); }

// Illustration 5.20: the inclination of a line to a plane by rotation about
// a horizontal.  From M of the line a perpendicular m to the plane ABC is
// dropped (by the plane's horizontal and frontal); N on m at the height of
// L makes LN a horizontal, and the triangle LMN turned about LN into a
// level position shows the angle between a and m, whose complement is the
// angle sought.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_20 {
double RadiusM;
}  // namespace ill5_20

using namespace ill5_20;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point of the line through (cx, cy) of slope k at distance r from it,
// on the side of the smaller x (A) or the larger x (B).
void CutInto(int i, double cx, double cy, double r, double k, bool b, bool frontal = false) {
    const Crossings ends = IntersectLineCircle(cx, cy, r, cx, cy, k);
    tx[i] = b ? ends.b.x : ends.a.x;
    (frontal ? tz[i] : ty[i]) = b ? ends.b.y : ends.a.y;
}

// The corners of the right-angle sign at F on a base line of slope k, for
// RightAngleSign (a sign without a dot takes the radius 0): P across the line,
// Q along it, S = P moved along the line; the choices pick each point's
// side (true: the larger x).  Corners go to points first..first + 2 (and
// the dot's centre to first + 3); y in ty, or in tz for the frontal view.
enum DotPlace { NoDot, DotAtMiddle, DotLower };
RightAngleCorners CornersInto(double fx, double fy, double k, bool pB, bool qB, bool sB, DotPlace dot, int first,
                              bool frontal) {
    double* ys = frontal ? &tz[0] : &ty[0];
    const double r = 13 * ScaleY;
    const Crossings ends2 = IntersectLineCircle(fx, fy, r, fx, fy, -1 / k);
    tx[first] = pB ? ends2.b.x : ends2.a.x;
    ys[first] = pB ? ends2.b.y : ends2.a.y;
    const Crossings ends3 = IntersectLineCircle(fx, fy, r, fx, fy, k);
    tx[first + 1] = qB ? ends3.b.x : ends3.a.x;
    ys[first + 1] = qB ? ends3.b.y : ends3.a.y;
    const Crossings ends4 = IntersectLineCircle(tx[first], ys[first], r, tx[first], ys[first], k);
    tx[first + 2] = sB ? ends4.b.x : ends4.a.x;
    ys[first + 2] = sB ? ends4.b.y : ends4.a.y;
    RightAngleCorners sign = {{tx[first], ys[first]}, {tx[first + 2], ys[first + 2]}, {tx[first + 1], ys[first + 1]}, {}};
    if (dot == NoDot) return sign;
    tx[first + 3] = (fx + tx[first + 2]) / 2;
    ys[first + 3] = (fy + ys[first + 2]) / 2 + (dot == DotLower ? ScaleY : 0);
    sign.dot = {tx[first + 3], ys[first + 3]};
    return sign;
}

// The slopes of the plane's horizontal h' and frontal f'' and of the
// horizontal L'N' (the axis of the turn).
double SlopeH, SlopeF, SlopeLN;
// The corners of the triangles ABC (0, 3) and LMN (10, 13) in both views,
// whole pixels, kept for the redraws.
POINT PictureCorners[16];

void StoreCorners(int first, std::initializer_list<int> points, bool frontal) {
    int i = first;
    for (int p : points) PictureCorners[i++] = {Trunc(tx[p]), Trunc(frontal ? tz[p] : ty[p])};
}
void BoxTriangles() {
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawPolygon(&PictureCorners[0], 3);
    DrawPolygon(&PictureCorners[3], 3);
}
void GivenLine() {
    Select(ThickPen(4));
    front.Line(3, 4);
    plan.Line(3, 4);
}
void TriangleCircles() {
    for (int i = 0; i < 3; ++i) {
        OpenPoint5(tx[i], ty[i]);
        OpenPoint5(tx[i], tz[i]);
    }
}
// The labels of the triangle's vertices; cy and cx nudge those of C.
void TriangleLabels(double cDy, double cDx) {
    Labels(21, 3,
           {{tx[0], tz[0], -24, -10, "A''"}, {tx[1], tz[1], -8, -21, "B''"}, {tx[2], tz[2], -20, cDy, "C ''"},
            {tx[0], ty[0], -10, -22, "A'"}, {tx[1], ty[1], -8, -21, "B'"}, {tx[2], ty[2], cDx, -4, "C '"}});
}
void Perpendiculars() {
    Select(ThickPen(9));
    front.Line(3, 8);
    plan.Line(3, 6);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{545, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {612, 30, "вращением  вокруг"},
    {545, 53, "горизонтали  найти  угол"},
    {545, 76, "прямой"},
    {634, 76, "с  плоскостью"},
};
const TextPiece Page1Names[] = {{545, 616, 76, "a"}, {634, 753, 76, "ABC."}};

const TextLine Page2Lines[] = {
    {560, 110, "Из  любой  точки  пря-"},
    {545, 130, "мой"},
    {605, 130, "на  плоскость"},
    {592, 150, "опущен  перпендикуляр"},
    {545, 170, "по  фронтали  и  горизонтали"},
    {545, 190, "плоскости"},
    {680, 190, "."},
    {545, 210, "Угол  между  перпендикуляром"},
    {545, 230, "и"},
    {605, 230, "дополняет  угол"},
    {545, 250, "наклона  данной  прямой"},
    {545, 270, "к  плоскости"},
    {710, 270, ":"},
};
const TextPiece Page2Names[] = {{545, 587, 130, "a"}, {545, 545, 150, "ABC"}, {545, 640, 190, "ABC"},
                                {545, 586, 230, "a"}, {545, 671, 270, "ABC"}};

const TextLine Page3Lines[] = {
    {560, 325, "Для  определения  угла"},
    {545, 345, "между  прямой  и  перпенди-"},
    {545, 365, "куляром  к  плоскости"},
    {545, 385, "треугольник"},
    {717, 385, "где"},
    {545, 405, "-  горизонталь,  вращают"},
    {545, 425, "до  положения  уровня"},
    {545, 445, "вокруг"},
    {563, 467, "Дальнейшее  ясно  из"},
    {545, 487, "построения."},
};
const TextPiece Page3Names[] = {
    {545, 752, 365, "ABC,"}, {545, 671, 385, "LMN"}, {545, 767, 385, "LN"}, {545, 645, 445, "LN."}};
const TextPiece Page2LastA[] = {{545, 784, 250, "a"}};
const TextPiece Page2Formula[] = {{545, 563, 295, "( a, ABC ) = 90"}};
const TextPiece Page2Rest[] = {{545, 702, 295, "-"}, {545, 731, 295, "( a, m )."}};
const TextPiece Page2Angle[] = {{545, 545, 293, "Р"}};
const TextPiece Page2Angle2[] = {{545, 714, 293, "Р"}};

// The task: the heading in blue, the lines in black, a rule under them.
const PageBlock Page1Rows[] = {
    {PageBody, BlackText, Page1Lines},
    {.height = FixedHeight(21), .colour = BlackText, .style = 3, .pieces = Page1Names}};
const PageDescription Page1 = {.height = PageBody, .colour = BlueText, .lines = Page1Heading, .runs = Page1Rows};
MORLIN_PAGE("5.20", Page1);

// The names in italic; the last a and the formula's second half take the
// band's corrections.
constexpr HeightRule NameHeight = FixedHeight(21);
constexpr ShiftRule LastAShift = {0, -3, -8, 0, 0};
constexpr ShiftRule RestShift = {0, -3, -5, -12, -1};
const PageBlock Page2Rows[] = {
    {.height = NameHeight, .colour = BlackText, .style = 3, .pieces = Page2Names},
    {.height = NameHeight, .colour = BlackText, .style = 3, .shift = LastAShift, .pieces = Page2LastA},
    {.height = NameHeight, .colour = BlackText, .style = 3, .pieces = Page2Formula},
    {.height = NameHeight, .colour = BlackText, .style = 3, .shift = RestShift, .pieces = Page2Rest},
    {.height = FixedHeight(24), .colour = BlackText, .face = 1, .pieces = Page2Angle},
    {.height = FixedHeight(24), .colour = BlackText, .face = 1, .shift = RestShift, .pieces = Page2Angle2}};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .runs = Page2Rows};
MORLIN_PAGE("5.20", Page2);

const PageBlock Page3Rows[] = {{.height = NameHeight, .colour = BlackText, .style = 3, .pieces = Page3Names}};
const PageDescription Page3 = {.height = PageBody, .colour = BlackText, .lines = Page3Lines, .runs = Page3Rows};
MORLIN_PAGE("5.20", Page3);

}  // namespace

void Text5_20Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(Sx(545), Sy(105), ScreenWidth, Sy(105));
}

void Text5_20Page2() {
    if (TextHidden == 1) return;
    PrintPage(Page2);
    // The degree sign follows the ink of the "90" of the formula.
    const double r = 3 * ScaleY;
    SelectFont(0, ScaledFontHeight(21), 0, 3);
    const double ringX = RingAfterNumberInLine(PageX(545, 563), Page2Formula[0].text, "90", r, 1);
    ReleaseFont();
    Select(ThinPen(0));
    Select(ColorBrush(14));
    DrawCircle(ringX, Sy(302), r);
}

void Text5_20Page3() {
    if (!PrintPage(Page3)) return;
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(PageX(545, 653)), Trunc(Sy(400)), Trunc(12 * ScaleY));
}

namespace {

void Step0() {
    SetCaption("   5.20  Найти  наклон  прямой  к  плоскости");
    OriginY = Sy(245);
    StoreViewPoint(0, 45, 345, 220);
    StoreViewPoint(1, 200, 285, 30);
    StoreViewPoint(2, 310, 485, 170);
    StoreViewPoint(3, 350, 270, 180);
    StoreViewPoint(4, 515, 430, 85);
    StoreCorners(0, {0, 1, 2}, false);
    StoreCorners(3, {0, 1, 2}, true);
    BoxTriangles();
    GivenLine();
    TriangleCircles();
    SelectTextColour(BlackText);
    TriangleLabels(7, 6);
    Labels(21, 3, {{tx[3], tz[3], 80, -45, "a''"}, {tx[3], ty[3], 80, 52, "a'"}});
    Text5_20Page1();
}

void Step1() {
    const double slopeABf = front.Slope(0, 1);
    const double slopeABh = plan.Slope(0, 1);
    tz[5] = tz[2];
    tx[5] = tx[0] + (tz[2] - tz[0]) / slopeABf;
    ty[5] = ty[0] + (tx[5] - tx[0]) * slopeABh;
    Select(ThickPen(6));
    DrawLine(tx[2], tz[2], tx[5] - Sx(50), tz[2]);
    plan.Line(2, 5);
    Line(ThinPen(10), tx[5], ty[5], tx[5], tz[5]);
    front.Dots(ThinPen(9), ColorBrush(9), {5}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {5}, 2);
    OpenPoint5(tx[2], tz[2]);
    OpenPoint5(tx[2], ty[2]);
    Labels(21, 3, {{tx[5], tz[5], -44, -22, "h''"}, {tx[5], ty[5], 100, 47, "h'"}});
    Labels(16, 0, {{tx[5], tz[5], -13, -18, "1''"}, {tx[5], ty[5], -13, -16, "1'"}});
    Text5_20Page2();
}

void Step2() {
    SlopeH = plan.Slope(2, 5);
    CutInto(6, tx[3], ty[3], 260 * ScaleY, -1 / SlopeH, false);
    plan.Meet(30, 2, SlopeH, 3, -1 / SlopeH);
    plan.Line(ThickPen(9), 3, 6);
    OpenPoint5(tx[3], ty[3]);
    OpenPoint5(tx[3], tz[3]);
    RightAngleSign(CornersInto(tx[30], ty[30], SlopeH, true, false, false, DotLower, 31, false), Sy(2));
    Labels(21, 3, {{tx[6], ty[6], -22, -17, "m'"}, {tx[3], ty[3], -5, -22, "M '"}, {tx[3], tz[3], -5, 3, "M ''"}});
}

void Step3() {
    const double slopeBAh = plan.Slope(2, 1);
    const double slopeBAf = front.Slope(2, 1);
    ty[7] = ty[0];
    tx[7] = tx[1] + (ty[0] - ty[1]) / slopeBAh;
    tz[7] = tz[1] + (tx[7] - tx[1]) * slopeBAf;
    SlopeF = front.Slope(0, 7);
    tx[35] = tx[7] + Sx(60);
    tz[35] = tz[0] + (tx[35] - tx[0]) * SlopeF;
    Select(ThickPen(3));
    front.Line(0, 35);
    DrawLine(tx[0], ty[0], tx[7] + Sx(40), ty[0]);
    Line(ThinPen(10), tx[7], ty[7], tx[7], tz[7]);
    front.Dots(ThinPen(9), ColorBrush(9), {7}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {7}, 2);
    OpenPoint5(tx[0], tz[0]);
    OpenPoint5(tx[0], ty[0]);
    Labels(20, 3, {{tx[7], tz[7], -60, 48, "f ''"}, {tx[7], ty[0], -60, -25, "f '"}});
    Labels(16, 0, {{tx[7], tz[7], -3, -20, "2''"}, {tx[7], ty[7], 4, -18, "2'"}});
}

void Step4() {
    CutInto(8, tx[3], tz[3], 185 * ScaleY, -1 / SlopeF, false, true);
    front.Meet(30, 0, SlopeF, 3, -1 / SlopeF);
    front.Line(ThickPen(9), 3, 8);
    OpenPoint5(tx[3], tz[3]);
    RightAngleSign(CornersInto(tx[30], tz[30], SlopeF, true, true, true, DotAtMiddle, 31, true), Sy(2));
    front.Labels(21, 0, 3, {{8, 3, -20, "m''"}});
}

void Step5() {
    WhiteRectPx(0, 0, tx[3] - Sx(5), ScreenHeight);
    BoxTriangles();
    GivenLine();
    Perpendiculars();
    TriangleCircles();
    OpenPoint5(tx[3], ty[3]);
    OpenPoint5(tx[3], tz[3]);
    SelectTextColour(BlackText);
    TriangleLabels(5, 4);
    Labels(21, 3,
           {{tx[6], ty[6], -22, -17, "m'"}, {tx[8], tz[8], 3, -20, "m''"}, {tx[3], ty[3], -5, -22, "M '"},
            {tx[3], tz[3], -5, 3, "M ''"}});
}

void Step6() {
    tz[9] = tz[4];
    tx[9] = tx[3] - (tz[4] - tz[3]) * SlopeF;
    ty[9] = ty[3] - (tx[9] - tx[3]) / SlopeH;
    Select(DashDotPen(9));
    front.Line(4, 9);
    plan.Line(4, 9);
    Line(ThinPen(10), tx[9], ty[9], tx[9], tz[9]);
    OpenPoint5(tx[3], ty[3]);
    OpenPoint5(tx[3], tz[3]);
    OpenPoint5(tx[4], ty[4]);
    OpenPoint5(tx[4], tz[4]);
    OpenPoint5(tx[9], ty[9], ThinPen(9));
    OpenPoint5(tx[9], tz[9], ThinPen(9));
    Labels(20, 3,
           {{tx[4], tz[4], -16, -22, "L''"}, {tx[9], tz[9], 3, -22, "N ''"}, {tx[4], ty[4], -3, -25, "L'"},
            {tx[9], ty[9], -24, -22, "N '"}});
    Text5_20Page3();
}

void Step7() {
    StoreCorners(10, {3, 4, 9}, false);
    StoreCorners(13, {3, 4, 9}, true);
    Select(ThickPen(14));
    front.Line(3, 8);
    plan.Line(3, 6);
    WhiteRectPx(tx[6] - Sx(22), ty[6] - Sy(17), tx[6] + Sx(8), ty[6] + Sy(13));
    WhiteRectPx(tx[8] + Sx(3), tz[8] - Sy(20), tx[8] + Sx(33), tz[8] + Sy(10));
    DrawLine(tx[9], ty[9], tx[9], tz[9]);
    // The erased perpendiculars and link crossed the triangles ABC:
    // they are drawn again, the triangle LMN over them.
    BoxTriangles();
    TriangleCircles();
    Select(ThinPen(14));
    Select(MistBrush);
    DrawPolygon(&PictureCorners[10], 3);
    DrawPolygon(&PictureCorners[13], 3);
    Select(DashDotPen(9));
    front.Line(4, 9);
    plan.Line(4, 9);
    Select(ThickPen(9));
    front.Line(3, 9);
    plan.Line(3, 9);
    GivenLine();
    OpenPoint5(tx[9], ty[9], ThinPen(9));
    OpenPoint5(tx[9], tz[9], ThinPen(9));
    OpenPoint5(tx[3], ty[3]);
    OpenPoint5(tx[3], tz[3]);
    OpenPoint5(tx[4], ty[4]);
    OpenPoint5(tx[4], tz[4]);
    SelectTextColour(BlackText);
    TriangleLabels(5, 4);
}

void Step8() {
    SlopeLN = plan.Slope(4, 9);
    plan.Meet(10, 3, -1 / SlopeLN, 4, SlopeLN);
    tz[10] = tz[4];
    RightAngleSign(CornersInto(tx[10], ty[10], SlopeLN, true, false, false, DotLower, 31, false), Sy(2));
    Select(ThinPen(9));
    plan.Line(3, 10);
    plan.Dots(ThinPen(9), ColorBrush(9), {10});
    OpenPoint5(tx[3], ty[3]);
    SelectTextColour(BlackText);
    plan.Labels(19, 0, 3, {{10, 2, 5, "O '"}});
}

void Step9() {
    Line(ThinPen(10), tx[10], tz[4], tx[10], ty[10]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[10], tz[4]}});
    plan.Dots(ThinPen(9), ColorBrush(9), {10});
    Labels(19, 3, {{tx[10], tz[4], -2, -20, "O ''"}});
}

void Step10() {
    front.Line(3, 10);
    OpenPoint5(tx[3], tz[3]);
}

void Step11() {
    Line(ThinPen(10), tx[3], tz[3], tx[4] - Sx(30), tz[3]);
    OpenPoint5(tx[3], tz[3]);
    Line(ThickPen(13), tx[4] - Sx(35), tz[3], tx[4] - Sx(35), tz[4]);
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(tx[4] - Sx(27)), Trunc(tz[3] - Sy(40)), Trunc(11 * ScaleY));
    Labels(21, 3, {{tx[4], tz[3], -9, -55, "z"}});
}

void Step12() {
    CutInto(11, tx[3], ty[3], tz[3] - tz[10], SlopeLN, true);
    RadiusM = std::hypot(tx[11] - tx[10], ty[11] - ty[10]);
    plan.Line(ThickPen(13), 11, 3);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    plan.Line(10, 11);
    Dot(plan.At(10), FloatScaled{3});
    OpenPoint5(tx[3], ty[3]);
    plan.Labels(21, 0, 3, {{11, -70, 58, "R"}});
}

void Step13() {
    CutInto(12, tx[10], ty[10], RadiusM, -1 / SlopeLN, false);
    const double slopeTurned = plan.Slope(10, 11);
    tx[30] = (tx[10] + tx[11]) / 2;
    ty[30] = (ty[10] + ty[11]) / 2;
    tx[31] = 0.6 * tx[10] + 0.4 * tx[12];
    ty[31] = 0.6 * ty[10] + 0.4 * ty[12];
    Select(ThinPen(9));
    Select(ColorBrush(9));
    plan.Line(10, 12);
    DrawCircleArcBetweenSlopes(tx[10], ty[10], RadiusM, -1 / SlopeLN, slopeTurned, SecondToFirst);
    Dot(plan.At(10), FloatScaled{3});
    OpenPoint5(tx[12], ty[12]);
    Select(ThinPen(0));
    for (int p : {30, 31}) DrawLine(tx[p] - Sx(8), ty[p] - Sy(4), tx[p] + Sx(8), ty[p] + Sy(4));
    DrawLine(tx[12] - Sx(27), ty[12] + Sy(3), tx[12] - Sx(7), ty[12] + Sy(3));
    plan.Labels(20, 0, 3, {{12, -27, 3, "M '"}});
}

void Step14() {
    plan.Line(ThickPen(9), 9, 12);
    Select(ThickPen(4));
    PathTo({tx[4], ty[4]});
    OpenPoint5(tx[12], ty[12]);
    OpenPoint5(tx[4], ty[4]);
    OpenPoint5(tx[9], ty[9]);
}

void Step15() {
    const double slopeToL = plan.Slope(12, 4);
    const double slopeToN = plan.Slope(12, 9);
    CutInto(13, tx[12], ty[12], 67 * ScaleY, -1 / slopeToL, false);
    Select(ThinPen(0));
    plan.Line(12, 13);
    DrawCircleArcBetweenSlopes(tx[12], ty[12], 50 * ScaleY, slopeToN, -1 / slopeToL, SecondToSecond);
    RightAngleSign(CornersInto(tx[12], ty[12], slopeToL, false, true, true, NoDot, 14, false), 0);
    Select(ThinPen(4));
    plan.Dot(12, 2);
    plan.Labels(20, 1, 0, {{13, 7, -9, "a"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15};

}  // namespace

void Illustration5_20() { RunStep(Steps); }

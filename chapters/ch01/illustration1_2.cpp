// Illustration 1.2, parallel projection: the projection of a point along a
// direction s, competing points, a point of the plane, segments, parallel
// segments and their ratios, a segment parallel to the plane under oblique
// and orthogonal projection, and the right angle kept by orthogonal
// projection.  Ten steps; points in device pixels in tx/ty.
#include "chapters/ch01/ch01.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

const Drawing d(DevicePixels);

// The slope of the projecting direction s, set by the first step of each
// scene; the slopes of the segment AB and of its image A'B' (step 4), to
// which step 5 draws CD and C'D' parallel.
double DirectionS, SlopeAB, SlopeOfImage;

// The point of the line through point i of slope k at device x.
void PutOnLine(int to, int from, double k, double x) { d.Set(to, x, ty[from] + (x - tx[from]) * k); }
// The point of the line through point i of slope k at device y.
void PutAtHeight(int to, int from, double k, double y) { d.Set(to, tx[from] + (y - ty[from]) / k, y); }

void DrawPicturePlane() {
    const double s = Sx(), t = Sy();
    const POINT plane[4] = {{Trunc(100 * s), Trunc(480 * t)},
                            {Trunc(570 * s), Trunc(480 * t)},
                            {Trunc(435 * s), Trunc(350 * t)},
                            {Trunc(10 * s), Trunc(350 * t)}};
    DrawPolygon(PlaneQuadPen, PlaneQuadBrush, plane);
    PicturePlaneLetter();
}

// The arrow s from the tail to the tip T of slope k; the back point of its
// head goes to index q (the first solver point when the arrow points right).
void ArrowS(int tail, int tip, int q, double k, bool pointsRight) {
    const double t = Sy();
    const Crossings cut = IntersectLineCircle(tx[tip], ty[tip], 15 * t, tx[tip], ty[tip], k);
    if (pointsRight)
        d.Set(q, cut.a.x, cut.a.y);
    else
        d.Set(q, cut.b.x, cut.b.y);
    const Crossings cut2 = IntersectLineCircle(tx[q], ty[q], 5 * t, tx[q], ty[q], -1 / k);
    const double w1x = cut2.a.x, w1y = cut2.a.y, w2x = cut2.b.x, w2y = cut2.b.y;
    Select(ThinPen(12));
    d.Line(tail, tip);
    DrawLine(tx[tip], ty[tip], w1x, w1y);
    DrawLine(tx[tip], ty[tip], w2x, w2y);
}

// The vertical arrow of orthogonal projection from U1 (17) to U2 (18).
void VerticalArrow() {
    const double s = Sx(), t = Sy();
    Select(ThinPen(12));
    d.Line(17, 18);
    DrawLine(tx[18], ty[18], tx[18] - 5 * s, ty[18] - 15 * t);
    DrawLine(tx[18], ty[18], tx[18] + 5 * s, ty[18] - 15 * t);
}

// A dashed part of a projecting line, in its own pen of the width of ScaleY.
void DashedLine(int i, int j) {
    SelectTempPen(SecondTemporaryPen, PS_DASH, Trunc(static_cast<double>(ScaleY)), 0xff0000);
    d.Line(i, j);
    Select(ThinPen(9));
    DeleteSlot(SecondTemporaryPen);
}

}  // namespace

namespace {

void Step0() {
    const double s = Sx();
    const double t = Sy();
    SetCaption("   1.2  Параллельное  проецирование");
    SelectTextColour(BlackText);
    DrawPicturePlane();
    d.Set(0, 210 * s, 120 * t);
    d.Set(1, 360 * s, 420 * t);
    DirectionS = d.Slope(0, 1);
    d.Set(2, 60 * s, 90 * t);
    PutOnLine(3, 2, DirectionS, tx[2] + 20 * s);
    Select(ThinPen(12));
    d.Line(0, 1);
    ArrowS(2, 3, 10, DirectionS, true);
    d.Dots(ThinPen(9), ColorBrush(9), {0, 1});
    LabelBar({tx[2], ty[2]}, 17, 27, -3);
    d.Labels(23, 0, 3, {{0, 15, -12, "A"}, {1, 15, -12, "A'"}, {2, 17, -6, "s"}});
    Text1_2Page1();
}

void Step1() {
    const double s = Sx();
    const double t = Sy();
    PutOnLine(4, 0, DirectionS, tx[0] - 30 * s);
    PutOnLine(5, 0, DirectionS, tx[0] + 60 * s);
    PutOnLine(6, 0, DirectionS, tx[0] + 200 * s);
    PutOnLine(7, 0, DirectionS, tx[0] - 40 * s);
    PutAtHeight(8, 0, DirectionS, 480 * t);
    PutOnLine(9, 0, DirectionS, tx[6] + 15 * s);
    Select(ThinPen(12));
    d.Line(7, 0);
    d.Line(8, 9);
    DashedLine(1, 8);
    d.Dots(ThinPen(9), ColorBrush(9), {4, 5, 6});
    d.Labels(23, 0, 3, {{4, 15, -12, "A"}, {5, 15, -12, "A"}, {6, 15, -12, "A"}});
    d.Labels(16, 0, 0, {{4, 29, -1, "1"}, {5, 29, -1, "2"}, {6, 29, -1, "3"}});
    Text1_2Page2();
}

void Step2() {
    const double s = Sx();
    const double t = Sy();
    d.Set(11, 200 * s, 400 * t);
    d.Dots(ThinPen(9), ColorBrush(9), {11});
    d.Labels(23, 0, 3, {{11, 15, -12, "B"}});
    Text1_2Page3();
}

void Step3() {
    const double s = Sx();
    const double t = Sy();
    PutOnLine(12, 11, DirectionS, tx[11] - 100 * s);
    PutAtHeight(13, 11, DirectionS, 480 * t);
    PutAtHeight(14, 11, DirectionS, ty[9]);
    Select(ThinPen(12));
    d.Line(11, 12);
    d.Line(13, 14);
    DashedLine(12, 13);
    d.Dots(ThinPen(9), ColorBrush(9), {11});
    d.Labels(23, 0, 3, {{11, 15, -12, "B=B'"}});
}

void Step4() {
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    DrawPicturePlane();
    d.Set(0, 300 * s, 50 * t);
    d.Set(1, 280 * s, 90 * t);
    DirectionS = d.Slope(0, 1);
    d.Set(3, 190 * s, 200 * t);
    d.Set(4, 290 * s, 280 * t);
    SlopeAB = d.Slope(3, 4);
    PutOnLine(5, 3, DirectionS, tx[3] - 100 * s);
    PutOnLine(6, 4, DirectionS, tx[4] - 80 * s);
    SlopeOfImage = d.Slope(5, 6);
    ArrowS(0, 1, 2, DirectionS, false);
    d.Line(3, 5);
    d.Line(4, 6);
    Select(ThickPen(9));
    d.Line(3, 4);
    d.Line(5, 6);
    LabelBar({tx[2], ty[2]}, 20, 31, -7);
    d.Labels(23, 0, 3, {{3, -20, -17, "A"}, {4, 9, -12, "B"}, {5, -21, -16, "A'"}, {6, 9, -10, "B'"},
                        {2, 20, -10, "s"}});
    Text1_2Page4();
}

void Step5() {
    const double s = Sx();
    const double t = Sy();
    d.Set(13, 280 * s, 170 * t);
    PutOnLine(14, 13, SlopeAB, 420 * s);
    PutOnLine(15, 13, DirectionS, 175 * s);
    d.Meet(16, 15, SlopeOfImage, 14, DirectionS);
    Select(ThickPen(9));
    d.Line(13, 14);
    d.Line(15, 16);
    Select(ThinPen(12));
    d.Line(13, 15);
    d.Line(14, 16);
    d.Labels(23, 0, 3, {{13, -20, -17, "C"}, {14, 9, -12, "D"}, {15, -21, -16, "C'"},
                        {16, 9, -10, "D '"}});
    Text1_2Page5();
}

void Step7() {
    d.Set(17, tx[13] + 0.75 * (tx[14] - tx[13]), ty[13] + 0.75 * (ty[14] - ty[13]));
    d.Set(18, tx[15] + 0.75 * (tx[16] - tx[15]), ty[15] + 0.75 * (ty[16] - ty[15]));
    Select(ThinPen(12));
    d.Line(17, 18);
    d.Dots(ThinPen(9), ColorBrush(9), {17, 18});
    d.Labels(23, 0, 3, {{17, -24, -4, "N"}, {18, -18, -26, "N '"}});
    Text1_2Page7();
}

void Step8() {
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    DrawPicturePlane();
    d.Set(0, 200 * s, 150 * t);
    d.Set(1, 170 * s, 175 * t);
    DirectionS = d.Slope(0, 1);
    d.Set(3, 175 * s, 280 * t);
    d.Set(4, 275 * s, 330 * t);
    const double abSlope = d.Slope(3, 4);
    PutAtHeight(5, 3, DirectionS, 370 * t);
    d.Meet(6, 5, abSlope, 4, DirectionS);
    d.Set(13, 330 * s, 280 * t);
    d.Set(14, 480 * s, 280 * t);
    d.Set(15, 330 * s, 430 * t);
    d.Set(16, 480 * s, 430 * t);
    d.Set(17, 355 * s, 200 * t);
    d.Set(18, 355 * s, 239 * t);
    ArrowS(0, 1, 2, DirectionS, false);
    VerticalArrow();
    d.Line(3, 5);
    d.Line(4, 6);
    d.Line(13, 15);
    d.Line(14, 16);
    Select(ThickPen(9));
    d.Line(3, 4);
    d.Line(5, 6);
    d.Line(13, 14);
    d.Line(15, 16);
    LabelBar({tx[2], ty[2]}, 20, 31, -7);
    LabelBar({tx[18], ty[18]}, -23, -12, -31);
    d.Labels(23, 0, 3, {{3, -20, -19, "A"}, {4, 7, -10, "B"}, {5, -21, -16, "A'"}, {6, 9, -6, "B'"},
                        {13, -20, -10, "A"}, {14, 9, -10, "B"}, {15, -27, -8, "A'"},
                        {16, 8, -8, "B'"}, {2, 20, -10, "s"}, {18, -23, -34, "s"}});
    Text1_2Page8();
}

void Step9() {
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    DrawPicturePlane();
    d.Set(1, 140 * s, 220 * t);
    d.Set(2, 300 * s, 300 * t);
    d.Set(5, 355 * s, 190 * t);
    const double ab = d.Slope(1, 2);
    const double cb = d.Slope(5, 2);
    d.Set(3, 140 * s, 370 * t);
    d.Set(4, 300 * s, 450 * t);
    d.Set(6, 355 * s, 400 * t);
    const double abImage = d.Slope(3, 4);
    const double cbImage = d.Slope(6, 4);
    PutOnLine(10, 2, ab, tx[2] - 15 * s);
    PutOnLine(11, 2, cb, tx[2] + 7 * s);
    d.Meet(12, 10, cb, 11, ab);
    PutOnLine(13, 4, abImage, tx[4] - 15 * s);
    PutOnLine(14, 4, cbImage, tx[4] + 11 * s);
    d.Meet(15, 13, cbImage, 14, abImage);
    // The vertical arrow moves by device pixels, whatever the scale.
    const double ux = tx[18] - 230;
    d.Set(17, ux, ty[17] - 100);
    d.Set(18, ux, ty[18] - 100);
    VerticalArrow();
    d.Line(1, 3);
    d.Line(2, 4);
    d.Line(5, 6);
    // The signs' sides meet at entries 12 and 15; the dots lie midway
    // between the vertices 2 and 4 and those corners.
    RightAngleSign({{tx[10], ty[10]}, {tx[12], ty[12]}, {tx[11], ty[11]}, {0.5 * (tx[2] + tx[12]), 0.5 * (ty[2] + ty[12])}},
                   2, ThinPen(9), ColorBrush(9));
    RightAngleSign({{tx[13], ty[13]}, {tx[15], ty[15]}, {tx[14], ty[14]}, {0.5 * (tx[4] + tx[15]), 0.5 * (ty[4] + ty[15])}},
                   2, ThinPen(9), ColorBrush(9));
    Select(ThickPen(9));
    d.Line(1, 2);
    d.Line(3, 4);
    d.Line(2, 5);
    d.Line(4, 6);
    LabelBar({tx[18], ty[18]}, -23, -12, -31);
    d.Labels(23, 0, 3, {{2, 10, -6, "A"}, {1, 4, -23, "B"}, {5, 4, -23, "C"}, {4, 7, -3, "A'"},
                        {3, -27, -8, "B'"}, {6, 10, -10, "C '"}, {18, -23, -34, "s"}});
    Text1_2Page9();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Text1_2Page6, Step7, Step8, Step9};

}  // namespace

// Every step ends with the device context's own pen selected.
void Illustration1_2() {
    if (StepIndex == 10) return;
    RunStep(Steps);
    Select(DefaultPen);
}

// ------------------------------------------------------------- text pages

namespace {

// The body lines in black, in the banded height (22 in the band over 1.35
// on page 6, 23 elsewhere).
constexpr HeightRule Body = BandedHeight(22, 23, 21.5, 20.5);

const TextLine Page1Lines[] = {
    {485, 60, "П - плоскость проекций"},
    {485, 83, "s - направление проецирования"},
    {485, 106, "A' - проекция точки A на пл. П"},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {450, 30, "Параллельное проецирование", 27, BlueText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page1);

const TextLine Page2Lines[] = {
    {445, 129, "Точки, лежащие на одной проецирующей"},
    {420, 152, "прямой имеют одну и ту же проекцию. Такие "},
    {420, 175, "точки называются конкурирующими."},
    {445, 198, "По одной проекции невозможно восстано-"},
    {420, 221, "вить исходную точку в пространстве - нужна"},
    {420, 244, "дополнительная информация (например, ещё"},
    {420, 267, "одна проекция)."},
};
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page2);

const TextLine Page3Lines[] = {
    {445, 290, "Если точка лежит в плоскости проекций,"},
    {420, 313, "то она совпадает со своей проекцией."},
};
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page3);

const TextLine Page4Lines[] = {
    {420, 63, "Проекцией прямой является прямая, проек-"},
    {400, 86, "цией отрезка является отрезок."},
};
const PageDescription Page4 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .title = {440, 30, "Параллельное проецирование", 27, BlueText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page4);

const TextLine Page5Lines[] = {
    {415, 111, "Проекции параллельных прямых параллельны"},
    {480, 134, "  AB | | CD => A' B' | | C ' D ' ."},
};
const PageDescription Page5 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page5);

const TextLine Page6Lines[] = {
    {420, 159, "Отношение длин параллельных отрезков рав-"},
    {400, 182, "но отношению длин их проекций"},
    {480, 205, "| AB | : | CD | = | A' B' | : | C ' D ' |"},
};
const PageDescription Page6 = {.height = BandedHeight(22, 22, 21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page6);

const TextLine Page7Lines[] = {
    {480, 228, "| CN | : | ND | = | C ' N ' | : | N ' D ' |"},
};
const PageDescription Page7 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page7);

const TextLine Page8Lines[] = {
    {413, 63, "Если отрезок параллелен плоскости проекций,"},
    {400, 86, "то при параллельном проецировании его длина"},
    {400, 109, "сохраняется"},
    {480, 132, "AB | | П => | AB | = | A' B ' | ."},
    {413, 155, "Это верно как для косоугольного, так и для"},
    {400, 178, "ортогонального проецирования."},
};
const PageDescription Page8 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .title = {440, 30, "Параллельное проецирование", 27, BlueText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page8);

const TextLine Page9Lines[] = {
    {415, 63, "Прямой угол сохраняется при ортогональном"},
    {390, 86, "проецировании, если одна из сторон угла парал-"},
    {390, 109, "лельна плоскости проекций :"},
    {420, 132, "если   s      П  и  AB | | П ,  то"},
    {446, 155, "ABC = 90   <=>      A' B' C ' = 90"},
};
const PageDescription Page9 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .title = {430, 30, "Ортогональное проецирование", 27, BlueText},
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page9);

}  // namespace

void Text1_2Page1() { PrintPage(Page1); }
void Text1_2Page2() { PrintPage(Page2); }
void Text1_2Page3() { PrintPage(Page3); }
void Text1_2Page4() { PrintPage(Page4); }
void Text1_2Page5() { PrintPage(Page5); }
void Text1_2Page6() { PrintPage(Page6); }
void Text1_2Page7() { PrintPage(Page7); }
void Text1_2Page8() { PrintPage(Page8); }

void Text1_2Page9() {
    if (!PrintPage(Page9)) return;
    const double s = Sx(), t = Sy();
    const double d1 = BandShift(2, 1, 1, 0, 0);
    const double d2 = BandShift(10, 9, 14, 11, 12);
    const double d3 = BandShift(2, 3, 5, 3, 3);
    // s perpendicular to П, with the vector bar over the s (the step's black pen).
    // The signs keep their distance into their lines in the text's own
    // scale (on 16:9 windows the text grows with ScaleY only).
    DrawPerpSign(PageX(420, 484) + d1, 148 * t, 14 * t);
    DrawLine(PageX(420, 469) + d1, 135.5 * t, PageX(420, 479) + d1, 135.5 * t);
    DrawAngleSign(PageX(446, 440), 171 * t, 18 * t);
    // The second angle sign stands in the blanks between "<=>" and A' B' C '.
    const PageFont body = {TextFontHeight, 0, 0};
    const double lineX = Trunc(Page9Lines[4].x * s);
    const double arrowEnd = TextInk(body, lineX, "ABC = 90   <=>").right;
    const InkSpan primes = TextInk(body, 0, "A' B' C ' = 90");
    const double primesStart = TextInk(body, lineX, Page9Lines[4].text).right - (primes.right - primes.left);
    DrawAngleSign(FitSpanInto(PageX(446, 583) + d2, -18 * t, 0, arrowEnd + s, primesStart - s), 171 * t, 18 * t);
    Select(ThinPen(0));
    Select(ColorBrush(14));
    // The degree signs follow the two numbers 90: the first at its place,
    // the second as far after the end of the line as the first stands after
    // its 90.
    const double firstEnd = TextInk(body, lineX, "ABC = 90").right;
    const double lineEnd = TextInk(body, lineX, Page9Lines[4].text).right;
    const double first = PageX(446, 525) + d3;
    const double second = lineEnd + (first - firstEnd);
    DrawCircle(first, 160 * t, 3 * t);
    DrawCircle(second, 160 * t, 3 * t);
}

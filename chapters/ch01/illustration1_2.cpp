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

// The point table, scene by scene: each scene sets its entries afresh.
// The projection of a point A along s, the competing points A1-A3 on its
// projecting line, and a point B of the plane (steps 0-3).
namespace PointScene {
// clang-format off
enum : int { A, AImage, STail, STip, A1, A2, A3, RayStart, RayAtPlaneEdge, RayPastA3, SHeadBack, B, BRayStart,
             BRayAtPlaneEdge, BRayEnd };
// clang-format on
}  // namespace PointScene
// A segment AB and its image, a parallel segment CD and the point N that
// divides it (steps 4-7).
namespace SegmentScene {
enum : int { STail, STip, SHeadBack, A, B, AImage, BImage, C = 13, D, CImage, DImage, N, NImage };
}
// A segment parallel to the plane under oblique and under orthogonal
// projection (step 8).
namespace ParallelScene {
enum : int { STail, STip, SHeadBack, A, B, AImage, BImage, OrthoA = 13, OrthoB, OrthoAImage, OrthoBImage };
}
// The right angle ABC and its image with their signs, whose sides end on
// AB and CB near the vertex (step 9).
namespace RightAngleScene {
// clang-format off
enum : int { B = 1, A, BImage, AImage, C, CImage, SignOnAB = 10, SignOnCB, SignCorner, ImageSignOnAB, ImageSignOnCB,
             ImageSignCorner };
// clang-format on
}  // namespace RightAngleScene
// The vertical arrow of orthogonal projection (steps 8 and 9).
enum : int { ArrowTail = 17, ArrowTip = 18 };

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
    const Crossings alongShaft = PointsAlong({tx[tip], ty[tip]}, k, 15 * t);
    if (pointsRight) d.Set(q, alongShaft.a.x, alongShaft.a.y);
    else d.Set(q, alongShaft.b.x, alongShaft.b.y);
    const Crossings wingTips = PointsAlong({tx[q], ty[q]}, -1 / k, 5 * t);
    const double w1x = wingTips.a.x, w1y = wingTips.a.y, w2x = wingTips.b.x, w2y = wingTips.b.y;
    Select(ThinPen(Blue));
    d.Line(tail, tip);
    DrawLine(tx[tip], ty[tip], w1x, w1y);
    DrawLine(tx[tip], ty[tip], w2x, w2y);
}

// The vertical arrow of orthogonal projection from its tail to its tip.
void VerticalArrow() {
    const double s = Sx(), t = Sy();
    Select(ThinPen(Blue));
    d.Line(ArrowTail, ArrowTip);
    DrawLine(tx[ArrowTip], ty[ArrowTip], tx[ArrowTip] - 5 * s, ty[ArrowTip] - 15 * t);
    DrawLine(tx[ArrowTip], ty[ArrowTip], tx[ArrowTip] + 5 * s, ty[ArrowTip] - 15 * t);
}

// A dashed part of a projecting line, in its own pen of the width of ScaleY.
void DashedLine(int i, int j) {
    SelectTempPen(SecondTemporaryPen, PS_DASH, Trunc(static_cast<double>(ScaleY)), 0xff0000);
    d.Line(i, j);
    Select(ThinPen(Red));
    DeleteSlot(SecondTemporaryPen);
}

}  // namespace

namespace {

void ProjectionOfPoint() {
    using namespace PointScene;
    const double s = Sx();
    const double t = Sy();
    SetCaption("   1.2  Параллельное  проецирование");
    SelectTextColour(BlackText);
    DrawPicturePlane();
    d.Set(A, 210 * s, 120 * t);
    d.Set(AImage, 360 * s, 420 * t);
    DirectionS = d.Slope(A, AImage);
    d.Set(STail, 60 * s, 90 * t);
    PutOnLine(STip, STail, DirectionS, tx[STail] + 20 * s);
    Select(ThinPen(Blue));
    d.Line(A, AImage);
    ArrowS(STail, STip, SHeadBack, DirectionS, true);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A, AImage});
    LabelBar(d.At(STail), 17, 27, -3);
    d.Labels(23, Times, Italic, {{A, 15, -12, "A"}, {AImage, 15, -12, "A'"}, {STail, 17, -6, "s"}});
    Text1_2Page1();
}

void CompetingPoints() {
    using namespace PointScene;
    const double s = Sx();
    const double t = Sy();
    PutOnLine(A1, A, DirectionS, tx[A] - 30 * s);
    PutOnLine(A2, A, DirectionS, tx[A] + 60 * s);
    PutOnLine(A3, A, DirectionS, tx[A] + 200 * s);
    PutOnLine(RayStart, A, DirectionS, tx[A] - 40 * s);
    PutAtHeight(RayAtPlaneEdge, A, DirectionS, 480 * t);
    PutOnLine(RayPastA3, A, DirectionS, tx[A3] + 15 * s);
    Select(ThinPen(Blue));
    d.Line(RayStart, A);
    d.Line(RayAtPlaneEdge, RayPastA3);
    DashedLine(AImage, RayAtPlaneEdge);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1, A2, A3});
    d.Labels(23, Times, Italic, {{A1, 15, -12, "A"}, {A2, 15, -12, "A"}, {A3, 15, -12, "A"}});
    d.Labels(16, Times, Regular, {{A1, 29, -1, "1"}, {A2, 29, -1, "2"}, {A3, 29, -1, "3"}});
    Text1_2Page2();
}

void PointOfThePlane() {
    using namespace PointScene;
    const double s = Sx();
    const double t = Sy();
    d.Set(B, 200 * s, 400 * t);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B});
    d.Labels(23, Times, Italic, {{B, 15, -12, "B"}});
    Text1_2Page3();
}

void PointIsItsProjection() {
    using namespace PointScene;
    const double s = Sx();
    const double t = Sy();
    PutOnLine(BRayStart, B, DirectionS, tx[B] - 100 * s);
    PutAtHeight(BRayAtPlaneEdge, B, DirectionS, 480 * t);
    PutAtHeight(BRayEnd, B, DirectionS, ty[RayPastA3]);
    Select(ThinPen(Blue));
    d.Line(B, BRayStart);
    d.Line(BRayAtPlaneEdge, BRayEnd);
    DashedLine(BRayStart, BRayAtPlaneEdge);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B});
    d.Labels(23, Times, Italic, {{B, 15, -12, "B=B'"}});
}

void ProjectionOfSegment() {
    using namespace SegmentScene;
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    DrawPicturePlane();
    d.Set(STail, 300 * s, 50 * t);
    d.Set(STip, 280 * s, 90 * t);
    DirectionS = d.Slope(STail, STip);
    d.Set(A, 190 * s, 200 * t);
    d.Set(B, 290 * s, 280 * t);
    SlopeAB = d.Slope(A, B);
    PutOnLine(AImage, A, DirectionS, tx[A] - 100 * s);
    PutOnLine(BImage, B, DirectionS, tx[B] - 80 * s);
    SlopeOfImage = d.Slope(AImage, BImage);
    ArrowS(STail, STip, SHeadBack, DirectionS, false);
    d.Line(A, AImage);
    d.Line(B, BImage);
    Select(ThickPen(Red));
    d.Line(A, B);
    d.Line(AImage, BImage);
    LabelBar(d.At(SHeadBack), 20, 31, -7);
    d.Labels(23, Times, Italic,
             {{A, -20, -17, "A"},
              {B, 9, -12, "B"},
              {AImage, -21, -16, "A'"},
              {BImage, 9, -10, "B'"},
              {SHeadBack, 20, -10, "s"}});
    Text1_2Page4();
}

void ParallelSegments() {
    using namespace SegmentScene;
    const double s = Sx();
    const double t = Sy();
    d.Set(C, 280 * s, 170 * t);
    PutOnLine(D, C, SlopeAB, 420 * s);
    PutOnLine(CImage, C, DirectionS, 175 * s);
    d.Meet(DImage, CImage, SlopeOfImage, D, DirectionS);
    Select(ThickPen(Red));
    d.Line(C, D);
    d.Line(CImage, DImage);
    Select(ThinPen(Blue));
    d.Line(C, CImage);
    d.Line(D, DImage);
    d.Labels(23, Times, Italic,
             {{C, -20, -17, "C"}, {D, 9, -12, "D"}, {CImage, -21, -16, "C'"}, {DImage, 9, -10, "D '"}});
    Text1_2Page5();
}

void RatioOfParts() {
    using namespace SegmentScene;
    d.Set(N, tx[C] + 0.75 * (tx[D] - tx[C]), ty[C] + 0.75 * (ty[D] - ty[C]));
    d.Set(NImage, tx[CImage] + 0.75 * (tx[DImage] - tx[CImage]), ty[CImage] + 0.75 * (ty[DImage] - ty[CImage]));
    Select(ThinPen(Blue));
    d.Line(N, NImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {N, NImage});
    d.Labels(23, Times, Italic, {{N, -24, -4, "N"}, {NImage, -18, -26, "N '"}});
    Text1_2Page7();
}

void SegmentParallelToPlane() {
    using namespace ParallelScene;
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    DrawPicturePlane();
    d.Set(STail, 200 * s, 150 * t);
    d.Set(STip, 170 * s, 175 * t);
    DirectionS = d.Slope(STail, STip);
    d.Set(A, 175 * s, 280 * t);
    d.Set(B, 275 * s, 330 * t);
    const double abSlope = d.Slope(A, B);
    PutAtHeight(AImage, A, DirectionS, 370 * t);
    d.Meet(BImage, AImage, abSlope, B, DirectionS);
    d.Set(OrthoA, 330 * s, 280 * t);
    d.Set(OrthoB, 480 * s, 280 * t);
    d.Set(OrthoAImage, 330 * s, 430 * t);
    d.Set(OrthoBImage, 480 * s, 430 * t);
    d.Set(ArrowTail, 355 * s, 200 * t);
    d.Set(ArrowTip, 355 * s, 239 * t);
    ArrowS(STail, STip, SHeadBack, DirectionS, false);
    VerticalArrow();
    d.Line(A, AImage);
    d.Line(B, BImage);
    d.Line(OrthoA, OrthoAImage);
    d.Line(OrthoB, OrthoBImage);
    Select(ThickPen(Red));
    d.Line(A, B);
    d.Line(AImage, BImage);
    d.Line(OrthoA, OrthoB);
    d.Line(OrthoAImage, OrthoBImage);
    LabelBar(d.At(SHeadBack), 20, 31, -7);
    LabelBar(d.At(ArrowTip), -23, -12, -31);
    d.Labels(23, Times, Italic,
             {{A, -20, -19, "A"},
              {B, 7, -10, "B"},
              {AImage, -21, -16, "A'"},
              {BImage, 9, -6, "B'"},
              {OrthoA, -20, -10, "A"},
              {OrthoB, 9, -10, "B"},
              {OrthoAImage, -27, -8, "A'"},
              {OrthoBImage, 8, -8, "B'"},
              {SHeadBack, 20, -10, "s"},
              {ArrowTip, -23, -34, "s"}});
    Text1_2Page8();
}

void RightAngle() {
    using namespace RightAngleScene;
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    DrawPicturePlane();
    d.Set(B, 140 * s, 220 * t);
    d.Set(A, 300 * s, 300 * t);
    d.Set(C, 355 * s, 190 * t);
    const double ab = d.Slope(B, A);
    const double cb = d.Slope(C, A);
    d.Set(BImage, 140 * s, 370 * t);
    d.Set(AImage, 300 * s, 450 * t);
    d.Set(CImage, 355 * s, 400 * t);
    const double abImage = d.Slope(BImage, AImage);
    const double cbImage = d.Slope(CImage, AImage);
    PutOnLine(SignOnAB, A, ab, tx[A] - 15 * s);
    PutOnLine(SignOnCB, A, cb, tx[A] + 7 * s);
    d.Meet(SignCorner, SignOnAB, cb, SignOnCB, ab);
    PutOnLine(ImageSignOnAB, AImage, abImage, tx[AImage] - 15 * s);
    PutOnLine(ImageSignOnCB, AImage, cbImage, tx[AImage] + 11 * s);
    d.Meet(ImageSignCorner, ImageSignOnAB, cbImage, ImageSignOnCB, abImage);
    // The vertical arrow moves by device pixels, whatever the scale.
    const double ux = tx[ArrowTip] - 230;
    d.Set(ArrowTail, ux, ty[ArrowTail] - 100);
    d.Set(ArrowTip, ux, ty[ArrowTip] - 100);
    VerticalArrow();
    d.Line(B, BImage);
    d.Line(A, AImage);
    d.Line(C, CImage);
    // The signs' sides meet at their corners; the dots lie midway between
    // the vertices A and A' and those corners.
    RightAngleSign({{tx[SignOnAB], ty[SignOnAB]},
                    {tx[SignCorner], ty[SignCorner]},
                    {tx[SignOnCB], ty[SignOnCB]},
                    {0.5 * (tx[A] + tx[SignCorner]), 0.5 * (ty[A] + ty[SignCorner])}},
                   2, ThinPen(Red), ColorBrush(Red));
    RightAngleSign({{tx[ImageSignOnAB], ty[ImageSignOnAB]},
                    {tx[ImageSignCorner], ty[ImageSignCorner]},
                    {tx[ImageSignOnCB], ty[ImageSignOnCB]},
                    {0.5 * (tx[AImage] + tx[ImageSignCorner]), 0.5 * (ty[AImage] + ty[ImageSignCorner])}},
                   2, ThinPen(Red), ColorBrush(Red));
    Select(ThickPen(Red));
    d.Line(B, A);
    d.Line(BImage, AImage);
    d.Line(A, C);
    d.Line(AImage, CImage);
    LabelBar(d.At(ArrowTip), -23, -12, -31);
    d.Labels(23, Times, Italic,
             {{A, 10, -6, "A"},
              {B, 4, -23, "B"},
              {C, 4, -23, "C"},
              {AImage, 7, -3, "A'"},
              {BImage, -27, -8, "B'"},
              {CImage, 10, -10, "C '"},
              {ArrowTip, -23, -34, "s"}});
    Text1_2Page9();
}

const StepRoutine Steps[] = {ProjectionOfPoint,      CompetingPoints,  PointOfThePlane, PointIsItsProjection,
                             ProjectionOfSegment,    ParallelSegments, Text1_2Page6,    RatioOfParts,
                             SegmentParallelToPlane, RightAngle};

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
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page2);

const TextLine Page3Lines[] = {
    {445, 290, "Если точка лежит в плоскости проекций,"},
    {420, 313, "то она совпадает со своей проекцией."},
};
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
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
    {480, 134, "  AB | | CD => A' B' | | C' D' ."},
};
const PageDescription Page5 = {.height = Body, .colour = BlackText, .lines = Page5Lines, .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page5);

const TextLine Page6Lines[] = {
    {420, 159, "Отношение длин параллельных отрезков рав-"},
    {400, 182, "но отношению длин их проекций"},
    {480, 205, "| AB | : | CD | = | A' B' | : | C' D' |"},
};
const PageDescription Page6 = {.height = BandedHeight(22, 22, 21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page6);

const TextLine Page7Lines[] = {
    {480, 228, "| CN | : | ND | = | C' N' | : | N' D' |"},
};
const PageDescription Page7 = {.height = Body, .colour = BlackText, .lines = Page7Lines, .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page7);

const TextLine Page8Lines[] = {
    {413, 63, "Если отрезок параллелен плоскости проекций,"},
    {400, 86, "то при параллельном проецировании его длина"},
    {400, 109, "сохраняется"},
    {480, 132, "AB | | П => | AB | = | A' B' | ."},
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
};
// "если s̄ ⊥ П и AB || П, то ∠ABC = 90° <=> ∠A'B'C' = 90°": the vector bar
// over the s, the signs of the perpendicular and of the angles and the
// degree rings follow the ink before them; the words after each its ink.
constexpr SetRun AngleSign = SignRun(SignShape::Angle, 8, 18, 16);
// clang-format off
const SetLine Page9Relations[] = {
    {420, 420, 132, BlackText, {{RunFont::Body, 0, "если"}, {RunFont::Body, 12, "s"}, BarOverLetters(0, 1, 3.5),
                                SignRun(SignShape::Perpendicular, 5, 14, 16), {RunFont::Body, 5, "П  и  AB | | П ,  то"}}},
    {446, 422, 155, BlackText, {AngleSign, {RunFont::Body, 4, "ABC = 90"}, DegreeRing(4, 5),
                                {RunFont::Body, 14, "<=>"}, AngleSign, {RunFont::Body, 4, "A' B' C' = 90"},
                                DegreeRing(4, 5)}},
};
// clang-format on
const PageDescription Page9 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .title = {430, 30, "Ортогональное проецирование", 27, BlueText},
                               .setsTextFontHeight = true,
                               .setLines = Page9Relations};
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

void Text1_2Page9() { PrintPage(Page9); }

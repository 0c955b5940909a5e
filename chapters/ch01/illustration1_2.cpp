// Illustration 1.2, parallel projection: the projection of a point along a
// direction s, competing points, a point of the plane, segments, parallel
// segments and their ratios, a segment parallel to the plane under oblique
// and orthogonal projection, and the right angle kept by orthogonal
// projection.  Ten steps in four scenes, each with its own design points.
#include "chapters/ch01/ch01.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The projection of a point A along s, the competing points A1-A3 on its
// projecting line, and a point B of the plane (steps 0-3).
namespace PointScene {
// clang-format off
enum : int { A, AImage, STail, STip, A1, A2, A3, RayStart, RayAtPlaneEdge, RayPastA3, SHeadBack, B, BRayStart,
             BRayAtPlaneEdge, BRayEnd, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace PointScene
// A segment AB and its image, a parallel segment CD and the point N that
// divides it (steps 4-7).
namespace SegmentScene {
enum : int { STail, STip, SHeadBack, A, B, AImage, BImage, C, D, CImage, DImage, N, NImage, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace SegmentScene
// A segment parallel to the plane under oblique and under orthogonal
// projection (step 8).
namespace ParallelScene {
enum : int { STail, STip, SHeadBack, A, B, AImage, BImage, OrthoA, OrthoB, OrthoAImage, OrthoBImage, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace ParallelScene
// The right angle ABC and its image with their signs, whose sides end on
// AB and CB near the vertex (step 9).
namespace RightAngleScene {
// clang-format off
enum : int { B, A, BImage, AImage, C, CImage, SignOnAB, SignOnCB, SignCorner, ImageSignOnAB, ImageSignOnCB,
             ImageSignCorner, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace RightAngleScene

// The vertical arrow of orthogonal projection (step 8); step 9 draws it
// 230 device pixels to the left and 100 up, whatever the scale.
constexpr Pt ArrowTail{355, 200}, ArrowTip{355, 239};
constexpr double ArrowPixelsLeft = 230, ArrowPixelsUp = 100;

// The slope of the projecting direction s, set by the first step of each
// scene; the slopes of the segment AB and of its image A'B' (step 4), to
// which step 5 draws CD and C'D' parallel.
double DirectionS, SlopeAB, SlopeOfImage;

// The point of the line through entry `from` of slope k at x.
void PutOnLine(const View& d, int to, int from, double k, double x) {
    const Pt p = d.Stored(from);
    d.Set(to, x, p.y + (x - p.x) * k);
}
// The point of the line through entry `from` of slope k at y.
void PutAtHeight(const View& d, int to, int from, double k, double y) {
    const Pt p = d.Stored(from);
    d.Set(to, p.x + (y - p.y) / k, y);
}

void DrawPicturePlane() {
    const View& d = PointScene::d;
    d.Polygon(PlaneQuadPen, PlaneQuadBrush, {{100, 480}, {570, 480}, {435, 350}, {10, 350}});
    PicturePlaneLetter();
}

// The arrow s from the tail to the tip of slope k; the back point of its
// head goes to entry q (the first solver point when the arrow points right).
void ArrowS(const View& d, int tail, int tip, int q, double k, bool pointsRight) {
    const Crossings alongShaft = PointsAlong(d.Stored(tip), k, 15);
    d.Set(q, pointsRight ? alongShaft.a : alongShaft.b);
    const Crossings wingTips = PointsAlong(d.Stored(q), -1 / k, 5);
    Select(ThinPen(Blue));
    d.Line(tail, tip);
    d.Line(d.Stored(tip), wingTips.a);
    d.Line(d.Stored(tip), wingTips.b);
}

// The vertical arrow of orthogonal projection from ArrowTail to ArrowTip,
// as the view `at` sets it (in place, or some device pixels off).
void VerticalArrow(const View& at) {
    Select(ThinPen(Blue));
    at.Line(ArrowTail, ArrowTip);
    at.Tick(ArrowTip, 0, 0, -5, -15);
    at.Tick(ArrowTip, 0, 0, 5, -15);
}

// A dashed part of a projecting line, in its own pen one design unit wide.
void DashedLine(const View& d, int i, int j) {
    d.SelectTempPen(SecondTemporaryPen, PS_DASH, 1, 0xff0000);
    d.Line(i, j);
    Select(ThinPen(Red));
    DeleteSlot(SecondTemporaryPen);
}

}  // namespace

namespace {

void ProjectionOfPoint() {
    using namespace PointScene;
    SetCaption("   1.2  Параллельное  проецирование");
    SelectTextColour(BlackText);
    DrawPicturePlane();
    d.Set(A, 210, 120);
    d.Set(AImage, 360, 420);
    DirectionS = d.Slope(A, AImage);
    d.Set(STail, 60, 90);
    PutOnLine(d, STip, STail, DirectionS, P[STail].x + 20);
    Select(ThinPen(Blue));
    d.Line(A, AImage);
    ArrowS(d, STail, STip, SHeadBack, DirectionS, true);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A, AImage});
    d.LabelBar(STail, 17, 27, -3);
    d.Labels(23, Times, Italic, {{A, 15, -12, "A"}, {AImage, 15, -12, "A'"}, {STail, 17, -6, "s"}});
    Text1_2Page1();
}

void CompetingPoints() {
    using namespace PointScene;
    PutOnLine(d, A1, A, DirectionS, P[A].x - 30);
    PutOnLine(d, A2, A, DirectionS, P[A].x + 60);
    PutOnLine(d, A3, A, DirectionS, P[A].x + 200);
    PutOnLine(d, RayStart, A, DirectionS, P[A].x - 40);
    PutAtHeight(d, RayAtPlaneEdge, A, DirectionS, 480);
    PutOnLine(d, RayPastA3, A, DirectionS, P[A3].x + 15);
    Select(ThinPen(Blue));
    d.Line(RayStart, A);
    d.Line(RayAtPlaneEdge, RayPastA3);
    DashedLine(d, AImage, RayAtPlaneEdge);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1, A2, A3});
    d.Labels(23, Times, Italic, {{A1, 15, -12, "A"}, {A2, 15, -12, "A"}, {A3, 15, -12, "A"}});
    d.Labels(16, Times, Regular, {{A1, 29, -1, "1"}, {A2, 29, -1, "2"}, {A3, 29, -1, "3"}});
    Text1_2Page2();
}

void PointOfThePlane() {
    using namespace PointScene;
    d.Set(B, 200, 400);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B});
    d.Labels(23, Times, Italic, {{B, 15, -12, "B"}});
    Text1_2Page3();
}

void PointIsItsProjection() {
    using namespace PointScene;
    PutOnLine(d, BRayStart, B, DirectionS, P[B].x - 100);
    PutAtHeight(d, BRayAtPlaneEdge, B, DirectionS, 480);
    PutAtHeight(d, BRayEnd, B, DirectionS, P[RayPastA3].y);
    Select(ThinPen(Blue));
    d.Line(B, BRayStart);
    d.Line(BRayAtPlaneEdge, BRayEnd);
    DashedLine(d, BRayStart, BRayAtPlaneEdge);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B});
    d.Labels(23, Times, Italic, {{B, 15, -12, "B=B'"}});
}

void ProjectionOfSegment() {
    using namespace SegmentScene;
    ClearScreen();
    DrawPicturePlane();
    d.Set(STail, 300, 50);
    d.Set(STip, 280, 90);
    DirectionS = d.Slope(STail, STip);
    d.Set(A, 190, 200);
    d.Set(B, 290, 280);
    SlopeAB = d.Slope(A, B);
    PutOnLine(d, AImage, A, DirectionS, P[A].x - 100);
    PutOnLine(d, BImage, B, DirectionS, P[B].x - 80);
    SlopeOfImage = d.Slope(AImage, BImage);
    ArrowS(d, STail, STip, SHeadBack, DirectionS, false);
    d.Line(A, AImage);
    d.Line(B, BImage);
    Select(ThickPen(Red));
    d.Line(A, B);
    d.Line(AImage, BImage);
    d.LabelBar(SHeadBack, 20, 31, -7);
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
    d.Set(C, 280, 170);
    PutOnLine(d, D, C, SlopeAB, 420);
    PutOnLine(d, CImage, C, DirectionS, 175);
    d.Meet(DImage, CImage, SlopeOfImage, D, DirectionS);
    Select(ThickPen(Red));
    d.Line(C, D);
    d.Line(CImage, DImage);
    Select(ThinPen(Blue));
    d.Line(C, CImage);
    d.Line(D, DImage);
    d.Labels(23, Times, Italic,
             {{C, -20, -17, "C"}, {D, 9, -12, "D"}, {CImage, -21, -16, "C'"}, {DImage, 9, -10, "D'"}});
    Text1_2Page5();
}

void RatioOfParts() {
    using namespace SegmentScene;
    Lerp(d, N, C, D, 0.75);
    Lerp(d, NImage, CImage, DImage, 0.75);
    Select(ThinPen(Blue));
    d.Line(N, NImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {N, NImage});
    d.Labels(23, Times, Italic, {{N, -24, -4, "N"}, {NImage, -18, -26, "N'"}});
    Text1_2Page7();
}

void SegmentParallelToPlane() {
    using namespace ParallelScene;
    ClearScreen();
    DrawPicturePlane();
    d.Set(STail, 200, 150);
    d.Set(STip, 170, 175);
    DirectionS = d.Slope(STail, STip);
    d.Set(A, 175, 280);
    d.Set(B, 275, 330);
    const double abSlope = d.Slope(A, B);
    PutAtHeight(d, AImage, A, DirectionS, 370);
    d.Meet(BImage, AImage, abSlope, B, DirectionS);
    d.Set(OrthoA, 330, 280);
    d.Set(OrthoB, 480, 280);
    d.Set(OrthoAImage, 330, 430);
    d.Set(OrthoBImage, 480, 430);
    ArrowS(d, STail, STip, SHeadBack, DirectionS, false);
    VerticalArrow(d);
    d.Line(A, AImage);
    d.Line(B, BImage);
    d.Line(OrthoA, OrthoAImage);
    d.Line(OrthoB, OrthoBImage);
    Select(ThickPen(Red));
    d.Line(A, B);
    d.Line(AImage, BImage);
    d.Line(OrthoA, OrthoB);
    d.Line(OrthoAImage, OrthoBImage);
    d.LabelBar(SHeadBack, 20, 31, -7);
    d.LabelBar(ArrowTip, -23, -12, -31);
    d.Labels(23, Times, Italic,
             {{A, -20, -19, "A"},
              {B, 7, -10, "B"},
              {AImage, -21, -16, "A'"},
              {BImage, 9, -6, "B'"},
              {OrthoA, -20, -10, "A"},
              {OrthoB, 9, -10, "B"},
              {OrthoAImage, -27, -8, "A'"},
              {OrthoBImage, 8, -8, "B'"},
              {SHeadBack, 20, -10, "s"}});
    d.Labels(23, Times, Italic, {FreeLabel{ArrowTip, -23, -34, "s"}});
    Text1_2Page8();
}

// The right angle sign with its sides from entry onAB through entry corner
// to entry onCB, its dot midway between the vertex and the corner.
void RightAngleSignAt(int vertex, int onAB, int corner, int onCB) {
    using namespace RightAngleScene;
    d.RightAngleSign({d.Stored(onAB), d.Stored(corner), d.Stored(onCB), Midpoint(d.Stored(vertex), d.Stored(corner))},
                     ScreenLength{2}, ThinPen(Red), ColorBrush(Red));
}

void RightAngle() {
    using namespace RightAngleScene;
    ClearScreen();
    DrawPicturePlane();
    d.Set(B, 140, 220);
    d.Set(A, 300, 300);
    d.Set(C, 355, 190);
    const double ab = d.Slope(B, A);
    const double cb = d.Slope(C, A);
    d.Set(BImage, 140, 370);
    d.Set(AImage, 300, 450);
    d.Set(CImage, 355, 400);
    const double abImage = d.Slope(BImage, AImage);
    const double cbImage = d.Slope(CImage, AImage);
    PutOnLine(d, SignOnAB, A, ab, P[A].x - 15);
    PutOnLine(d, SignOnCB, A, cb, P[A].x + 7);
    d.Meet(SignCorner, SignOnAB, cb, SignOnCB, ab);
    PutOnLine(d, ImageSignOnAB, AImage, abImage, P[AImage].x - 15);
    PutOnLine(d, ImageSignOnCB, AImage, cbImage, P[AImage].x + 11);
    d.Meet(ImageSignCorner, ImageSignOnAB, cbImage, ImageSignOnCB, abImage);
    const View arrowMoved = d.MovedOnScreen(-ArrowPixelsLeft, -ArrowPixelsUp);
    VerticalArrow(arrowMoved);
    d.Line(B, BImage);
    d.Line(A, AImage);
    d.Line(C, CImage);
    // The signs' sides meet at their corners; the dots lie midway between
    // the vertices A and A' and those corners.
    RightAngleSignAt(A, SignOnAB, SignCorner, SignOnCB);
    RightAngleSignAt(AImage, ImageSignOnAB, ImageSignCorner, ImageSignOnCB);
    Select(ThickPen(Red));
    d.Line(B, A);
    d.Line(BImage, AImage);
    d.Line(A, C);
    d.Line(AImage, CImage);
    arrowMoved.LabelBar(ArrowTip, -23, -12, -31);
    d.Labels(23, Times, Italic,
             {{A, 10, -6, "A"},
              {B, 4, -23, "B"},
              {C, 4, -23, "C"},
              {AImage, 7, -3, "A'"},
              {BImage, -27, -8, "B'"},
              {CImage, 10, -10, "C'"}});
    arrowMoved.Labels(23, Times, Italic, {{ArrowTip, -23, -34, "s"}});
    Text1_2Page9();
}

const StepRoutine Steps[] = {ProjectionOfPoint,      CompetingPoints,  PointOfThePlane, PointIsItsProjection,
                             ProjectionOfSegment,    ParallelSegments, Text1_2Page6,    RatioOfParts,
                             SegmentParallelToPlane, RightAngle};

}  // namespace

// Every step ends with the device context's own pen selected.
void Illustration1_2() {
    if (!StepDue(Steps)) return;
    RunStep(Steps);
    Select(DefaultPen);
}

// ------------------------------------------------------------- text pages

namespace {

// The body lines in black, in the banded height (22 in the band over 1.35
// on page 6, 23 elsewhere).
constexpr Banded Body = BandedHeight(22, 23, 21.5, 20.5);

const TextLine Page1Lines[] = {
    {485, 60, "П – плоскость проекций"},
    {485, 83, "s – направление проецирования"},
    {485, 106, "A' – проекция точки A на пл. П"},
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
    {420, 221, "вить исходную точку в пространстве – нужна"},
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
    {480, 134, "  AB || CD => A'B' || C'D'."},
};
const PageDescription Page5 = {.height = Body, .colour = BlackText, .lines = Page5Lines, .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page5);

const TextLine Page6Lines[] = {
    {420, 159, "Отношение длин параллельных отрезков рав-"},
    {400, 182, "но отношению длин их проекций"},
    {480, 205, "|AB| : |CD| = |A'B'| : |C'D'|"},
};
const PageDescription Page6 = {.height = BandedHeight(22, 22, 21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page6);

const TextLine Page7Lines[] = {
    {480, 228, "|CN| : |ND| = |C'N'| : |N'D'|"},
};
const PageDescription Page7 = {.height = Body, .colour = BlackText, .lines = Page7Lines, .setsTextFontHeight = true};
MORLIN_PAGE("1.2", Page7);

const TextLine Page8Lines[] = {
    {413, 63, "Если отрезок параллелен плоскости проекций,"},
    {400, 86, "то при параллельном проецировании его длина"},
    {400, 109, "сохраняется"},
    {480, 132, "AB || П => |AB| = |A'B'|."},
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
    {390, 109, "лельна плоскости проекций:"},
};
// "если s̄ ⊥ П и AB || П, то ∠ABC = 90° <=> ∠A'B'C' = 90°": the vector bar
// over the s, the signs of the perpendicular and of the angles and the
// degree rings follow the ink before them; the words after each its ink.
constexpr SetRun AngleSign = SignRun(SignShape::Angle, 8, 18, 16);
// clang-format off
const SetLine Page9Relations[] = {
    {420, 420, 132, BlackText, {{RunFont::Body, 0, "если"}, {RunFont::Body, 12, "s"}, BarOverLetters(0, 1, 3.5),
                                SignRun(SignShape::Perpendicular, 5, 14, 16), {RunFont::Body, 5, "П  и  AB || П,  то"}}},
    {446, 422, 155, BlackText, {AngleSign, {RunFont::Body, 4, "ABC = 90"}, DegreeRing(4, 5),
                                {RunFont::Body, 14, "<=>"}, AngleSign, {RunFont::Body, 4, "A'B'C' = 90"},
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

// Illustration 1.2, parallel projection: the projection of a point along a
// direction s, competing points, a point of the plane, segments, parallel
// segments and their ratios, a segment parallel to the plane under oblique
// and orthogonal projection, and the right angle kept by orthogonal
// projection.  The steps fall in four scenes, each with its own givens, its
// own table of points and its own construction, run by the scene's first
// step.
#include <initializer_list>
#include <span>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace {

// The picture plane П of every scene, a parallelogram seen in perspective:
// its near edge and its far edge, each level, at its y between its two x.
constexpr double PlaneNearEdgeY = 480;
constexpr double PlaneFarEdgeY = 350;
constexpr double PlaneNearLeftX = 100;
constexpr double PlaneNearRightX = 570;
constexpr double PlaneFarLeftX = 10;
constexpr double PlaneFarRightX = 435;

// The arrow s: its head's sides 15 units back along the shaft and 5 units
// out on either side of it.
constexpr double ArrowHeadLength = 15;
constexpr double ArrowHeadHalfWidth = 5;
// The height of the points' names and of their indices; the name s of the
// direction of projection carries a vector's bar over its letter, BarDrop
// below the letter's top, SBarWidth long (a unit shorter at the arrow of the
// first scene).
constexpr double NameHeight = 23;
constexpr double IndexHeight = 16;
constexpr double BarDrop = 3;
constexpr double SBarWidth = 11;
constexpr double FirstSceneSBarWidth = 10;
// A point's name stands NameBesidePoint right of the point and above it;
// the index of a name A stands IndexAfterA further, after the letter and
// lower.
constexpr Pt NameBesidePoint = {15, -12};
constexpr Pt IndexAfterA = {14, 11};
// A name standing left of its point, and one above it.
constexpr Pt NameLeftOfPoint = {-27, -8};
constexpr Pt NameAbovePoint = {4, -23};
// The name s beside the back of an arrow's head.
constexpr Pt SNameAtHead = {20, -10};
// The projecting lines and the arrows, and the segments with their images.
constexpr Pen ProjectingPen = ThinPen(Blue);
constexpr Pen SegmentPen = ThickPen(Red);

// The back point of the head of an arrow of slope k at its tip, on the
// tail's side: the first solver point when the arrow points right.
enum class Pointing { Right, Left };
Pt ArrowHeadBack(Pt tip, double k, Pointing pointing) {
    const Crossings alongShaft = PointsAlong(tip, k, ArrowHeadLength);
    return pointing == Pointing::Right ? alongShaft.a : alongShaft.b;
}

// The projection of a point A along s, the competing points A1-A3 on its
// projecting line, and a point B of the plane.
namespace PointScene {
// A and its projection A' on П, which give the direction s; the arrow s
// drawn from its tail 20 units across; the competing points 30 units before
// A and 60 and 200 past it (across), the projecting line drawn from 40 units
// before A to 15 past A3; the point B of П, its projecting line from 100
// units before it.
constexpr Pt GivenA = {210, 120};
constexpr Pt GivenAImage = {360, 420};
constexpr Pt SArrowTail = {60, 90};
constexpr double SArrowRun = 20;
constexpr double A1Run = -30;
constexpr double A2Run = 60;
constexpr double A3Run = 200;
constexpr double RayBeforeA = 40;
constexpr double RayPastA3 = 15;
constexpr Pt GivenB = {200, 400};
constexpr double BRayBefore = 100;
// The name s beside the arrow's tail.
constexpr Pt SNameAtTail = {17, -6};

// clang-format off
enum : int { A, AImage, STail, STip, A1, A2, A3, RayStart, RayAtPlaneEdge, RayEnd, SHeadBack, B, BRayStart,
             BRayAtPlaneEdge, BRayEnd, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

double DirectionS() { return d.Slope(A, AImage); }

void Construct() {
    d.Set(A, GivenA);
    d.Set(AImage, GivenAImage);
    d.Set(STail, SArrowTail);
    d.PointAtX(STip, STail, DirectionS(), P[STail].x + SArrowRun);
    d.Set(SHeadBack, ArrowHeadBack(d.Stored(STip), DirectionS(), Pointing::Right));
    d.PointAtX(A1, A, DirectionS(), P[A].x + A1Run);
    d.PointAtX(A2, A, DirectionS(), P[A].x + A2Run);
    d.PointAtX(A3, A, DirectionS(), P[A].x + A3Run);
    d.PointAtX(RayStart, A, DirectionS(), P[A].x - RayBeforeA);
    d.Set(RayAtPlaneEdge, PointAtY(d.Stored(A), DirectionS(), PlaneNearEdgeY));
    d.PointAtX(RayEnd, A, DirectionS(), P[A3].x + RayPastA3);
    d.Set(B, GivenB);
    d.PointAtX(BRayStart, B, DirectionS(), P[B].x - BRayBefore);
    d.Set(BRayAtPlaneEdge, PointAtY(d.Stored(B), DirectionS(), PlaneNearEdgeY));
    d.Set(BRayEnd, PointAtY(d.Stored(B), DirectionS(), P[RayEnd].y));
}
}  // namespace PointScene

// A segment AB and its image, a parallel segment CD and the point N that
// divides it.
namespace SegmentScene {
// The arrow s; the segment AB and its images 100 and 80 units across back
// along s; C, and D on the parallel to AB through C at x 420, C' on s
// through C at x 175; N three quarters of the way from C to D.
constexpr Pt SArrowTail = {300, 50};
constexpr Pt SArrowTip = {280, 90};
constexpr Pt GivenA = {190, 200};
constexpr Pt GivenB = {290, 280};
constexpr double AImageRun = 100;
constexpr double BImageRun = 80;
constexpr Pt GivenC = {280, 170};
constexpr double DAtX = 420;
constexpr double CImageAtX = 175;
constexpr double NShare = 0.75;
// The names of a segment's ends and of their images, for AB and CD alike:
// the first end's left of it and above, the second's right of it.
constexpr Pt FirstEndName = {-20, -17};
constexpr Pt SecondEndName = {9, -12};
constexpr Pt FirstImageName = {-21, -16};
constexpr Pt SecondImageName = {9, -10};

enum : int { STail, STip, SHeadBack, A, B, AImage, BImage, C, D, CImage, DImage, N, NImage, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The names of N and N'.
constexpr TableLabel NNames[] = {{N, -24, -4, "N"}, {NImage, -18, -26, "N'"}};

double DirectionS() { return d.Slope(STail, STip); }
double SlopeOfAB() { return d.Slope(A, B); }
double SlopeOfImage() { return d.Slope(AImage, BImage); }

void Construct() {
    d.Set(STail, SArrowTail);
    d.Set(STip, SArrowTip);
    d.Set(SHeadBack, ArrowHeadBack(d.Stored(STip), DirectionS(), Pointing::Left));
    d.Set(A, GivenA);
    d.Set(B, GivenB);
    d.PointAtX(AImage, A, DirectionS(), P[A].x - AImageRun);
    d.PointAtX(BImage, B, DirectionS(), P[B].x - BImageRun);
    d.Set(C, GivenC);
    d.PointAtX(D, C, SlopeOfAB(), DAtX);
    d.PointAtX(CImage, C, DirectionS(), CImageAtX);
    d.Meet(DImage, CImage, SlopeOfImage(), D, DirectionS());
    d.PointAt(N, C, D, NShare);
    d.PointAt(NImage, CImage, DImage, NShare);
}
}  // namespace SegmentScene

// A segment parallel to the plane under oblique and under orthogonal
// projection.
namespace ParallelScene {
// The arrow s; the segment AB, its image A' on s at y 370 and B' where the
// parallel to AB through A' meets s through B; the segment of the
// orthogonal projection and its image 150 units straight below it.
constexpr Pt SArrowTail = {200, 150};
constexpr Pt SArrowTip = {170, 175};
constexpr Pt GivenA = {175, 280};
constexpr Pt GivenB = {275, 330};
constexpr double AImageY = 370;
constexpr Pt GivenOrthoA = {330, 280};
constexpr Pt GivenOrthoB = {480, 280};
constexpr double OrthoDrop = 150;

enum : int { STail, STip, SHeadBack, A, B, AImage, BImage, OrthoA, OrthoB, OrthoAImage, OrthoBImage, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The names of both segments' ends and of their images.
constexpr TableLabel SegmentNames[] = {{A, -20, -19, "A"},
                                       {B, 7, -10, "B"},
                                       {AImage, -21, -16, "A'"},
                                       {BImage, 9, -6, "B'"},
                                       {OrthoA, -20, -10, "A"},
                                       {OrthoB, 9, -10, "B"},
                                       LabelAt(OrthoAImage, NameLeftOfPoint, "A'"),
                                       {OrthoBImage, 8, -8, "B'"}};

double DirectionS() { return d.Slope(STail, STip); }

void Construct() {
    d.Set(STail, SArrowTail);
    d.Set(STip, SArrowTip);
    d.Set(SHeadBack, ArrowHeadBack(d.Stored(STip), DirectionS(), Pointing::Left));
    d.Set(A, GivenA);
    d.Set(B, GivenB);
    d.Set(AImage, PointAtY(d.Stored(A), DirectionS(), AImageY));
    d.Meet(BImage, AImage, d.Slope(A, B), B, DirectionS());
    d.Set(OrthoA, GivenOrthoA);
    d.Set(OrthoB, GivenOrthoB);
    d.Set(OrthoAImage, GivenOrthoA + Pt{0, OrthoDrop});
    d.Set(OrthoBImage, GivenOrthoB + Pt{0, OrthoDrop});
}
}  // namespace ParallelScene

// The right angle at A between AB and AC and its image at A' under
// orthogonal projection, with their signs, whose sides end on the two
// sides near the vertex.
namespace RightAngleScene {
// The angle's points and their images, each image straight below its
// point in the picture, by the point's height over the plane (C stands
// higher than A and B).  The signs' sides end, along AB and A'B', the run
// SignRunOnAB across from the vertex, along AC and A'C' (which runs flatter
// than AC) the runs SignRunOnAC and ImageSignRunOnAC.
constexpr Pt GivenB = {140, 220};
constexpr Pt GivenA = {300, 300};
constexpr Pt GivenC = {355, 190};
constexpr double HeightOfB = 150;
constexpr double HeightOfA = 150;
constexpr double HeightOfC = 210;
constexpr Pt GivenBImage = GivenB + Pt{0, HeightOfB};
constexpr Pt GivenAImage = GivenA + Pt{0, HeightOfA};
constexpr Pt GivenCImage = GivenC + Pt{0, HeightOfC};
constexpr double SignRunOnAB = 15;
constexpr double SignRunOnAC = 7;
constexpr double ImageSignRunOnAC = 11;
// The signs' dots, of a radius fixed on the screen.
constexpr ScreenLength SignDotRadius{2};

// clang-format off
enum : int { B, A, BImage, AImage, C, CImage, SignOnAB, SignOnAC, SignCorner, ImageSignOnAB, ImageSignOnAC,
             ImageSignCorner, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The names of the angle's points and of their images.
constexpr TableLabel AngleNames[] = {
    {A, 10, -6, "A"},      LabelAt(B, NameAbovePoint, "B"),        LabelAt(C, NameAbovePoint, "C"),
    {AImage, 7, -3, "A'"}, LabelAt(BImage, NameLeftOfPoint, "B'"), {CImage, 10, -10, "C'"}};

void Construct() {
    d.Set(B, GivenB);
    d.Set(A, GivenA);
    d.Set(C, GivenC);
    const double ab = d.Slope(B, A);
    const double ac = d.Slope(C, A);
    d.Set(BImage, GivenBImage);
    d.Set(AImage, GivenAImage);
    d.Set(CImage, GivenCImage);
    const double abImage = d.Slope(BImage, AImage);
    const double acImage = d.Slope(CImage, AImage);
    d.PointAtX(SignOnAB, A, ab, P[A].x - SignRunOnAB);
    d.PointAtX(SignOnAC, A, ac, P[A].x + SignRunOnAC);
    d.Meet(SignCorner, SignOnAB, ac, SignOnAC, ab);
    d.PointAtX(ImageSignOnAB, AImage, abImage, P[AImage].x - SignRunOnAB);
    d.PointAtX(ImageSignOnAC, AImage, acImage, P[AImage].x + ImageSignRunOnAC);
    d.Meet(ImageSignCorner, ImageSignOnAB, acImage, ImageSignOnAC, abImage);
}
}  // namespace RightAngleScene

// The vertical arrow of orthogonal projection; the right angle's scene
// draws it again up and to the left, by an offset fixed on the screen.
constexpr Pt ArrowTail{355, 200};
constexpr Pt ArrowTip{355, 239};
constexpr ScreenOffset ArrowOverTheAngle{-230, -100};
// The name s left of the arrow's tip.
constexpr Pt SNameLeftOfArrow = {-23, -34};

void DrawPicturePlane() {
    const View& d = PointScene::d;
    d.Polygon(PlaneQuadPen, PlaneQuadBrush,
              {{PlaneNearLeftX, PlaneNearEdgeY},
               {PlaneNearRightX, PlaneNearEdgeY},
               {PlaneFarRightX, PlaneFarEdgeY},
               {PlaneFarLeftX, PlaneFarEdgeY}});
    PicturePlaneLetter();
}

// The arrow s of slope k from the tail to the tip, its head's back point
// at entry headBack.
void ArrowS(const View& d, int tail, int tip, int headBack, double k) {
    const Crossings wingTips = PointsAlong(d.Stored(headBack), -1 / k, ArrowHeadHalfWidth);
    d.Line(ProjectingPen, tail, tip);
    d.Line(ProjectingPen, d.Stored(tip), wingTips.a);
    d.Line(ProjectingPen, d.Stored(tip), wingTips.b);
}

// The vertical arrow of orthogonal projection from ArrowTail to ArrowTip,
// as the view `at` sets it (in place, or moved on the screen).
void VerticalArrow(const View& at) {
    at.Line(ProjectingPen, ArrowTail, ArrowTip);
    at.Tick(ArrowTip, 0, 0, -ArrowHeadHalfWidth, -ArrowHeadLength);
    at.Tick(ArrowTip, 0, 0, ArrowHeadHalfWidth, -ArrowHeadLength);
}

// The name s at `offset` from the point `at` (an entry or a free point),
// with its bar over the letter, barWidth long.
template <typename At>
void VectorNameS(const View& v, At at, Pt offset, double barWidth = SBarWidth) {
    v.LabelBar(at, offset.x, offset.x + barWidth, offset.y + BarDrop);
    v.Labels(NameHeight, Times, Italic, {{at, offset.x, offset.y, "s"}});
}

// Names of points in black, in the names' font.
void Names(const View& d, std::span<const TableLabel> names) {
    SelectTextColour(BlackText);
    d.Labels(NameHeight, Times, Italic, names);
}
void Names(const View& d, std::initializer_list<TableLabel> names) {
    Names(d, std::span<const TableLabel>(names.begin(), names.size()));
}
// A name in the usual place beside its point; the index of A1, A2, A3
// after the letter A set there.
constexpr TableLabel NameBeside(int entry, const char* text) { return LabelAt(entry, NameBesidePoint, text); }
constexpr TableLabel IndexOfA(int entry, const char* index) {
    return LabelAt(entry, NameBesidePoint + IndexAfterA, index);
}

// A dashed part of a projecting line, in a blue dashed pen one design unit
// wide.
void DashedLine(const View& d, int i, int j) { d.Line(DashedPen(Blue), 1, i, j); }

// ------------------------------------------------------------------ steps

void ProjectionOfPoint() {
    using namespace PointScene;
    Construct();
    SetCaption("   1.2  Параллельное  проецирование");
    DrawPicturePlane();
    d.Line(ProjectingPen, A, AImage);
    ArrowS(d, STail, STip, SHeadBack, DirectionS());
    d.Dots(ThinPen(Red), ColorBrush(Red), {A, AImage});
    Names(d, {NameBeside(A, "A"), NameBeside(AImage, "A'")});
    VectorNameS(d, STail, SNameAtTail, FirstSceneSBarWidth);
    Text1_2Page1();
}

void CompetingPoints() {
    using namespace PointScene;
    d.Line(ProjectingPen, RayStart, A);
    d.Line(ProjectingPen, RayAtPlaneEdge, RayEnd);
    DashedLine(d, AImage, RayAtPlaneEdge);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1, A2, A3});
    Names(d, {NameBeside(A1, "A"), NameBeside(A2, "A"), NameBeside(A3, "A")});
    d.Labels(IndexHeight, Times, Regular, {IndexOfA(A1, "1"), IndexOfA(A2, "2"), IndexOfA(A3, "3")});
    Text1_2Page2();
}

void PointOfThePlane() {
    using namespace PointScene;
    d.Dot(B, Red);
    Names(d, {NameBeside(B, "B")});
    Text1_2Page3();
}

void PointIsItsProjection() {
    using namespace PointScene;
    d.Line(ProjectingPen, B, BRayStart);
    d.Line(ProjectingPen, BRayAtPlaneEdge, BRayEnd);
    DashedLine(d, BRayStart, BRayAtPlaneEdge);
    d.Dot(B, Red);
    Names(d, {NameBeside(B, "B=B'")});
}

void ProjectionOfSegment() {
    using namespace SegmentScene;
    Construct();
    ClearScreen();
    DrawPicturePlane();
    ArrowS(d, STail, STip, SHeadBack, DirectionS());
    d.Line(ProjectingPen, A, AImage);
    d.Line(ProjectingPen, B, BImage);
    d.Line(SegmentPen, A, B);
    d.Line(SegmentPen, AImage, BImage);
    Names(d, {LabelAt(A, FirstEndName, "A"), LabelAt(B, SecondEndName, "B"), LabelAt(AImage, FirstImageName, "A'"),
              LabelAt(BImage, SecondImageName, "B'")});
    VectorNameS(d, SHeadBack, SNameAtHead);
    Text1_2Page4();
}

void ParallelSegments() {
    using namespace SegmentScene;
    d.Line(SegmentPen, C, D);
    d.Line(SegmentPen, CImage, DImage);
    d.Line(ProjectingPen, C, CImage);
    d.Line(ProjectingPen, D, DImage);
    Names(d, {LabelAt(C, FirstEndName, "C"), LabelAt(D, SecondEndName, "D"), LabelAt(CImage, FirstImageName, "C'"),
              LabelAt(DImage, SecondImageName, "D'")});
    Text1_2Page5();
}

void RatioOfParts() {
    using namespace SegmentScene;
    d.Line(ProjectingPen, N, NImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {N, NImage});
    Names(d, SegmentScene::NNames);
    Text1_2Page7();
}

void SegmentParallelToPlane() {
    using namespace ParallelScene;
    Construct();
    ClearScreen();
    DrawPicturePlane();
    ArrowS(d, STail, STip, SHeadBack, DirectionS());
    VerticalArrow(d);
    d.Line(ProjectingPen, A, AImage);
    d.Line(ProjectingPen, B, BImage);
    d.Line(ProjectingPen, OrthoA, OrthoAImage);
    d.Line(ProjectingPen, OrthoB, OrthoBImage);
    d.Line(SegmentPen, A, B);
    d.Line(SegmentPen, AImage, BImage);
    d.Line(SegmentPen, OrthoA, OrthoB);
    d.Line(SegmentPen, OrthoAImage, OrthoBImage);
    Names(d, ParallelScene::SegmentNames);
    VectorNameS(d, SHeadBack, SNameAtHead);
    VectorNameS(d, ArrowTip, SNameLeftOfArrow);
    Text1_2Page8();
}

// The right angle sign with its sides from entry onAB through entry corner
// to entry onAC, its dot midway between the vertex and the corner.
void RightAngleSignAt(int vertex, int onAB, int corner, int onAC) {
    using namespace RightAngleScene;
    RightAngleSignFixedOnScreen(
        d, {d.Stored(onAB), d.Stored(corner), d.Stored(onAC), Midpoint(d.Stored(vertex), d.Stored(corner))},
        SignDotRadius, ThinPen(Red), ColorBrush(Red));
}

void RightAngle() {
    using namespace RightAngleScene;
    Construct();
    ClearScreen();
    DrawPicturePlane();
    const View arrowOverTheAngle = MovedOnScreen(d, ArrowOverTheAngle);
    VerticalArrow(arrowOverTheAngle);
    d.Line(ProjectingPen, B, BImage);
    d.Line(ProjectingPen, A, AImage);
    d.Line(ProjectingPen, C, CImage);
    // The signs' sides meet at their corners; the dots lie midway between
    // the vertices A and A' and those corners.
    RightAngleSignAt(A, SignOnAB, SignCorner, SignOnAC);
    RightAngleSignAt(AImage, ImageSignOnAB, ImageSignCorner, ImageSignOnAC);
    d.Line(SegmentPen, B, A);
    d.Line(SegmentPen, BImage, AImage);
    d.Line(SegmentPen, A, C);
    d.Line(SegmentPen, AImage, CImage);
    Names(d, RightAngleScene::AngleNames);
    VectorNameS(arrowOverTheAngle, ArrowTip, SNameLeftOfArrow);
    Text1_2Page9();
}

// The ratio of the parallel segments' lengths is their projections' ratio:
// the page that says so, over the drawing as it stands.
void RatioOfParallelSegments() { Text1_2Page6(); }

const StepRoutine Steps[] = {ProjectionOfPoint,      CompetingPoints,  PointOfThePlane,         PointIsItsProjection,
                             ProjectionOfSegment,    ParallelSegments, RatioOfParallelSegments, RatioOfParts,
                             SegmentParallelToPlane, RightAngle};

}  // namespace

void Illustration1_2() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

// The body lines' height by band (Height15From): 22, 23, 21.5 and 20.5
// over the scales 1.15, 1.35, 1.5 and 1.65; page 6 keeps 22 over 1.35 too.
constexpr Banded BodyHeightOver135(double over135) { return Height15From(21, 22, over135, 21.5, 20.5); }
constexpr Banded Body = BodyHeightOver135(23);
constexpr Banded Page6Body = BodyHeightOver135(22);
// The title of the pages that open a stage, at its x: parallel projection,
// or the stage's own.
constexpr TitleLine StageTitle(double x, const char* title = "Параллельное проецирование") {
    return {x, 30, title, 27, BlueText};
}
// A page of body lines in black, under its title if it has one, and its set
// lines after them; its body height is the one the later steps' labels read.
constexpr PageDescription BodyPage(PageItems<TextLine> lines, TitleLine title = {}, Banded height = Body,
                                   PageItems<SetLine> setLines = {}) {
    return {.height = height,
            .colour = BlackText,
            .lines = lines,
            .title = title,
            .setsTextFontHeight = true,
            .setLines = setLines};
}

const TextLine Page1Lines[] = {
    {485, 60, "П – плоскость проекций"},
    {485, 83, "s – направление проецирования"},
    {485, 106, "A' – проекция точки A на пл. П"},
};
const PageDescription Page1 = BodyPage(Page1Lines, StageTitle(450));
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
const PageDescription Page2 = BodyPage(Page2Lines);
MORLIN_PAGE("1.2", Page2);

const TextLine Page3Lines[] = {
    {445, 290, "Если точка лежит в плоскости проекций,"},
    {420, 313, "то она совпадает со своей проекцией."},
};
const PageDescription Page3 = BodyPage(Page3Lines);
MORLIN_PAGE("1.2", Page3);

const TextLine Page4Lines[] = {
    {420, 63, "Проекцией прямой является прямая, проек-"},
    {400, 86, "цией отрезка является отрезок."},
};
const PageDescription Page4 = BodyPage(Page4Lines, StageTitle(440));
MORLIN_PAGE("1.2", Page4);

const TextLine Page5Lines[] = {
    {415, 111, "Проекции параллельных прямых параллельны"},
    {480, 134, "  AB || CD => A'B' || C'D'."},
};
const PageDescription Page5 = BodyPage(Page5Lines);
MORLIN_PAGE("1.2", Page5);

const TextLine Page6Lines[] = {
    {420, 159, "Отношение длин параллельных отрезков рав-"},
    {400, 182, "но отношению длин их проекций"},
    {480, 205, "|AB| : |CD| = |A'B'| : |C'D'|"},
};
const PageDescription Page6 = BodyPage(Page6Lines, {}, Page6Body);
MORLIN_PAGE("1.2", Page6);

const TextLine Page7Lines[] = {
    {480, 228, "|CN| : |ND| = |C'N'| : |N'D'|"},
};
const PageDescription Page7 = BodyPage(Page7Lines);
MORLIN_PAGE("1.2", Page7);

const TextLine Page8Lines[] = {
    {413, 63, "Если отрезок параллелен плоскости проекций,"},
    {400, 86, "то при параллельном проецировании его длина"},
    {400, 109, "сохраняется"},
    {480, 132, "AB || П => |AB| = |A'B'|."},
    {413, 155, "Это верно как для косоугольного, так и для"},
    {400, 178, "ортогонального проецирования."},
};
const PageDescription Page8 = BodyPage(Page8Lines, StageTitle(440));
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
    {420, 132, BlackText, {{RunFont::Body, 0, "если"}, {RunFont::Body, 12, "s"}, BarOverLetters(0, 1, 3.5),
                           SignRun(SignShape::Perpendicular, 5, 14, 16), {RunFont::Body, 5, "П  и  AB || П,  то"}}},
    {{446, 422}, 155, BlackText, {AngleSign, {RunFont::Body, 4, "ABC = 90"}, RingAfterNumber(RingFill::White, 4, 5),
                                  {RunFont::Body, 14, "<=>"}, AngleSign, {RunFont::Body, 4, "A'B'C' = 90"},
                                  RingAfterNumber(RingFill::White, 4, 5)}},
};
// clang-format on
const PageDescription Page9 = BodyPage(Page9Lines, StageTitle(430, "Ортогональное проецирование"), Body,
                                       Page9Relations);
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

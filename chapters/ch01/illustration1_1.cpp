// Illustration 1.1, central projection: a centre S, the plane П in
// perspective, projecting lines, competing points, and the three properties
// of central projection (a line projects into a line, parallel lines meet in
// K', lines parallel to П stay parallel).  Fifteen steps in four scenes,
// each with its points in design units, in a table of its own.
#include <tuple>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"
#include "kit/page_letters.h"

namespace {

// Scene 1: the centre S, a point A and its image A', the points
// B and C with their projecting lines (each crossing the plane's near edge
// and running on beyond it), the label of SB, the point D of the ray
// through S parallel to П, and the competing points A1, A2 and A3.
namespace PointScene {
// clang-format off
enum : int { S, AImage, A, B, BImage, SBLabel, RayOfBAtPlaneEdge, C, RayOfCAtPlaneEdge, RayOfCEnd, RayOfAAtPlaneEdge,
             RayOfAEnd, D, A1, A2, A3, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace PointScene
// Scene 2: the centre S, a segment AB and its image A'B'.
namespace SegmentScene {
enum : int { S, A, B, AImage, BImage, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace SegmentScene
// Scene 3: the centre S, two parallel lines m (through M0 and
// M) and n (through N0 and N), where they cross the plane's near edge and
// end below it, their vanishing point K' and the ends of their images m'
// and n'.
namespace ParallelsScene {
// clang-format off
enum : int { S, M0, M, N0, N, MImageStart, MImageEnd, NImageStart, NImageEnd, KImage, MAtPlaneEdge, NAtPlaneEdge,
             MEnd, NEnd, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace ParallelsScene
// Scene 4: the centre S, the points 1, 2 of the line m and 3, 4
// of the line n, both parallel to П, and their images.
namespace ParallelToPlaneScene {
// clang-format off
enum : int { S, P1, P2, P3, P4, P1Image, P2Image, P3Image, P4Image, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
}  // namespace ParallelToPlaneScene

constexpr Pen MarkPen = ThinPen(Red);
constexpr Brush MarkBrush = ColorBrush(Red);

// The plane's near and far edges.
constexpr double PlaneNearY = 480, PlaneFarY = 350;

// The x of the plane's right corners on its near edge and its far edge:
// the whole plane, or the plane cut at the left margin of the
// pages of the parallels, whose lines from y 330 down fill
// the column right of x 420.
struct PlaneRight {
    double nearX, farX;
};
constexpr PlaneRight WholePlane = {570, 435}, PlaneBesidePages = {410, 410};

// The plane П painted, its letter at (555, 430) when withLetter, else at
// (30, 315).
void DrawPicturePlane(bool withLetter, PlaneRight right = WholePlane) {
    const View& d = PointScene::d;
    d.Polygon(PlaneQuadPen, PlaneQuadBrush,
              {{100, PlaneNearY}, {right.nearX, PlaneNearY}, {right.farX, PlaneFarY}, {10, PlaneFarY}});
    if (withLetter) PicturePlaneLetter();
    if (!withLetter) {
        SelectTextColour(BlackText);
        d.Labels(32, Times, Regular, {{{0, 0}, 30, 315, "П"}});
    }
}

// The x of the point of line S-P at the height y.
double XAtHeight(Pt s, Pt p, double y) { return s.x + (p.x - s.x) * (y - s.y) / (p.y - s.y); }

// Scene 1's givens: the centre S, the image A' on П, A at AOnRay of the way
// from S to A', the projecting line of A drawn on to RayOfAReach times its
// length up to the plane's near edge, B and C, and the competing point A3
// between the edge and that end by the weights A3WeightOfEdge and
// A3WeightOfEnd.
constexpr Pt PointSceneS = {190, 150}, GivenAImage = {360, 420}, GivenB = {120, 520}, GivenC = {250, 430};
constexpr double AOnRay = 0.6, RayOfAReach = 1.2, A3WeightOfEdge = 0.2, A3WeightOfEnd = 0.8;

// Scene 1: the centre S and the points A, A', B and C with the ends of the
// projecting line of A, and the competing point A3.
void ComputePointScene() {
    using namespace PointScene;
    d.Set(S, PointSceneS);
    d.Set(AImage, GivenAImage);
    const Pt s = d.Stored(S), aImage = d.Stored(AImage);
    d.Set(A, s + AOnRay * (aImage - s));
    const double rayOfA = d.Slope(S, AImage);
    d.Set(RayOfAAtPlaneEdge, s.x + (PlaneNearY - s.y) / rayOfA, PlaneNearY);
    d.Set(RayOfAEnd, s + RayOfAReach * (d.Stored(RayOfAAtPlaneEdge) - s));
    d.Set(B, GivenB);
    d.Set(C, GivenC);
    d.Set(A3, A3WeightOfEdge * d.Stored(RayOfAAtPlaneEdge) + A3WeightOfEnd * d.Stored(RayOfAEnd));
}

// The projecting line of A: S-A', dashed A'-P9 under П, P9-T.
void ProjectingLineOfA() {
    using namespace PointScene;
    d.Line(ThinPen(Blue), S, AImage);
    d.Line(DashedPen(Blue), AImage, RayOfAAtPlaneEdge);
    d.Line(ThinPen(Blue), RayOfAAtPlaneEdge, RayOfAEnd);
}

void LabelsSAndAPrime() {
    using namespace PointScene;
    d.Labels(23, Times, Italic, {{S, 15, -20, "S"}, {AImage, 15, -15, "A'"}});
}

// Scene 3's givens: the centre S, the line m through M0 and M, the
// parallel n through N0, its point N at the height NHeight; m ends at MEndY
// below П, n at NEndY; K' at the horizon's height HorizonY; m' drawn from x
// MImageFromX to MImageToX, n' from NImageFromX to NImageToX.
constexpr Pt ParallelsS = {320, 100}, GivenM0 = {230, 50}, GivenM = {130, 420}, GivenN0 = {410, 60};
constexpr double NHeight = 390, MEndY = 530, NEndY = 520, HorizonY = 445;
constexpr double MImageFromX = 75, MImageToX = 320, NImageFromX = 360, NImageToX = 185;

// Scene 3: S, M0, M, N0, N, the crossings with the plane's near edge, the
// ends below П, K' and the ends of m' and n'.
void ComputeLineScene() {
    using namespace ParallelsScene;
    d.Set(S, ParallelsS);
    d.Set(M0, GivenM0);
    d.Set(M, GivenM);
    const double mSlope = d.Slope(M, M0);
    // The points of m and n at the height y.
    const auto onM = [&](int i, double y) { d.Set(i, P[M0].x + (y - P[M0].y) / mSlope, y); };
    const auto onN = [&](int i, double y) { d.Set(i, P[N0].x + (y - P[N0].y) / mSlope, y); };
    d.Set(N0, GivenN0);
    onN(N, NHeight);
    onM(MAtPlaneEdge, PlaneNearY);
    onN(NAtPlaneEdge, PlaneNearY);
    onM(MEnd, MEndY);
    onN(NEnd, NEndY);
    d.Set(KImage, P[S].x + (HorizonY - P[S].y) / mSlope, HorizonY);
    // m' = line M K', n' = line N K'.
    const double km = d.Slope(M, KImage);
    const auto onMImage = [&](int i, double x) { d.Set(i, x, P[M].y + (x - P[M].x) * km); };
    onMImage(MImageStart, MImageFromX);
    onMImage(MImageEnd, MImageToX);
    const double kn = d.Slope(N, KImage);
    const auto onNImage = [&](int i, double x) { d.Set(i, x, P[N].y + (x - P[N].x) * kn); };
    onNImage(NImageStart, NImageFromX);
    onNImage(NImageEnd, NImageToX);
}

void DrawScene4() {
    using namespace ParallelToPlaneScene;
    d.Set(S, 290, 100);
    const Pt s = d.Stored(S);
    d.Set(P2, 255, 240);
    d.Set(P1, 180, 240);
    d.Set(P4, 360, 330);
    d.Set(P3, 260, 330);
    // The images from S at the ratios 2.1 (m) and 1.5 (n).
    for (const auto& [image, point, f] : {std::tuple{P2Image, P2, 2.1}, std::tuple{P1Image, P1, 2.1},
                                          std::tuple{P4Image, P4, 1.5}, std::tuple{P3Image, P3, 1.5}})
        d.Set(image, s + f * (d.Stored(point) - s));
    const double my = P[P1].y, ny = P[P3].y;

    Select(ThickPen(DarkBlue));
    d.Line(Pt{310, my}, Pt{100, my});
    d.Line(Pt{385, ny}, Pt{180, ny});
    d.Line(d.Stored(P2Image) + Pt{15, 0}, d.Stored(P1Image) - Pt{8, 0});
    d.Line(d.Stored(P4Image) + Pt{15, 0}, d.Stored(P3Image) - Pt{15, 0});
    Select(ThinPen(DarkBlue));
    d.Line(Pt{40, s.y}, Pt{390, s.y});
    for (int image : {P2Image, P1Image, P4Image, P3Image}) d.Line(S, image);
    for (int i : {S, P2, P1, P2Image, P1Image, P4, P3, P4Image, P3Image}) d.Dots(MarkPen, MarkBrush, {i});

    PrintTextLines(
        21, Times, Italic, BlackText,
        {{285, 77, "S"}, {120, 218, "m"}, {200, 308, "n"}, {90, 78, "k"}, {126, 372, "m'"}, {305, 423, "n'"}});
    PrintTextLines(16, Times, Regular, BlackText,
                   {{172, 221, "1"},
                    {246, 221, "2"},
                    {57, 398, "1'"},
                    {213, 398, "2'"},
                    {267, 312, "3"},
                    {365, 312, "4"},
                    {243, 449, "3'"},
                    {393, 449, "4'"}});
}

}  // namespace

namespace {

void ProjectionOfPoint() {
    using namespace PointScene;
    SetCaption("   1.1  Центральное  проецирование");
    ComputePointScene();
    DrawPicturePlane(false);
    ProjectingLineOfA();
    d.Dots(MarkPen, MarkBrush, {S, AImage, A});
    SelectTextColour(BlackText);
    LabelsSAndAPrime();
    d.Labels(23, Times, Italic, {{A, 15, -12, "A"}, {S, 83, 100, "SA"}});
    Text1_1Page1();
}

void PointB() {
    using namespace PointScene;
    const Pt s = d.Stored(S), b = d.Stored(B);
    // The red pen and brush of the dots are still selected.
    d.Dots({B});
    d.Set(BImage, 0.35 * s + 0.65 * b);
    d.Set(RayOfBAtPlaneEdge, XAtHeight(s, b, PlaneNearY), PlaneNearY);
    d.Set(SBLabel, 0.7 * s + 0.3 * b);
    d.Labels(23, Times, Italic, {{B, 12, -12, "B"}});
}

void ProjectingLineSB() {
    using namespace PointScene;
    d.Line(ThinPen(Blue), S, B);
    d.Dots(MarkPen, MarkBrush, {S, B});
    d.Labels(23, Times, Italic, {{SBLabel, -30, -12, "SB"}});
}

void ImageOfB() {
    using namespace PointScene;
    d.Line(ThinPen(White), S, B);
    Select(ThinPen(Blue));
    d.Line(S, BImage);
    d.Line(B, RayOfBAtPlaneEdge);
    d.Line(DashedPen(Blue), BImage, RayOfBAtPlaneEdge);
    d.Dots(MarkPen, MarkBrush, {S, B, BImage});
    d.Labels(23, Times, Italic, {{BImage, 12, -12, "B'"}});
}

void PointOfThePlane() {
    using namespace PointScene;
    d.Dots(MarkPen, MarkBrush, {C});
    d.Labels(23, Times, Italic, {{C, 12, -12, "C"}});
}

void PointIsItsImage() {
    using namespace PointScene;
    const Pt s = d.Stored(S), c = d.Stored(C);
    d.Set(RayOfCAtPlaneEdge, XAtHeight(s, c, PlaneNearY), PlaneNearY);
    d.Set(RayOfCEnd, s + 1.4 * (c - s));
    Select(ThinPen(Blue));
    d.Line(S, C);
    d.Line(RayOfCEnd, RayOfCAtPlaneEdge);
    d.Line(DashedPen(Blue), C, RayOfCAtPlaneEdge);
    d.Dots(MarkPen, MarkBrush, {S, C});
    d.Labels(23, Times, Italic, {{C, 12, -12, "C = C'"}});
    d.Labels(23, Times, Italic, {{{0, 0}, 190, 300, "SC"}});
}

void RayParallelToPlane() {
    using namespace PointScene;
    const Pt s = d.Stored(S);
    d.Set(D, s.x - 100, s.y);
    d.Line(ThinPen(DarkBlue), Pt{s.x - 160, s.y}, Pt{s.x + 160, s.y});
    d.Dots(MarkPen, MarkBrush, {S, D});
    d.Labels(23, Times, Italic, {{D, -3, 3, "D"}});
    d.Labels(23, Times, Italic, {{{0, 0}, 290, 125, "SD || П"}});
}

void CompetingPoints() {
    using namespace PointScene;
    ClearScreen();
    DrawPicturePlane(false);
    ProjectingLineOfA();
    const Pt s = d.Stored(S), aImage = d.Stored(AImage);
    d.Set(A1, 0.7 * s + 0.3 * aImage);
    d.Set(A2, 0.2 * s + 0.8 * aImage);
    d.Dots(MarkPen, MarkBrush, {S, A1, A2, A3, AImage});
    SelectTextColour(BlackText);
    d.Labels(23, Times, Italic, {{A1, 15, -15, "A"}, {A2, 15, -15, "A"}, {A3, 15, -15, "A"}});
    d.Labels(18, Times, Regular, {{A1, 29, -4, "1"}, {A2, 29, -4, "2"}, {A3, 29, -4, "3"}});
    LabelsSAndAPrime();
    Text1_1Page2();
}

void ProjectionOfSegment() {
    using namespace SegmentScene;
    ClearScreen();
    DrawPicturePlane(true);
    d.Set(S, 320, 100);
    d.Set(AImage, 100, 400);
    d.Set(BImage, 360, 450);
    d.Set(A, XAtHeight(d.Stored(S), d.Stored(AImage), 240), 240);
    d.Set(B, XAtHeight(d.Stored(S), d.Stored(BImage), 310), 310);
    Select(ThinPen(Blue));
    d.Line(S, AImage);
    d.Line(S, BImage);
    Select(ThickPen(Red));
    Select(ColorBrush(Red));
    d.Line(AImage, BImage);
    d.Line(A, B);
    d.Dots(MarkPen, MarkBrush, {S}, 2);
    PrintTextLines(23, Times, Italic, BlackText,
                   {{335, 80, "S"}, {199, 220, "A"}, {355, 300, "B"}, {82, 377, "A'"}, {372, 430, "B'"}});
    Text1_1Page3();
}

void ProjectingPlaneOfSegment() {
    using namespace SegmentScene;
    const Pt s = d.Stored(S);
    const double dx = 0.013 * (P[BImage].x - P[AImage].x);
    const double k = d.Slope(AImage, BImage);
    constexpr double far = PlaneFarY;
    for (double x = P[AImage].x + dx; x < P[BImage].x; x += dx) {
        const Pt p{x, P[AImage].y + (x - P[AImage].x) * k};
        const Pt q{XAtHeight(s, p, far), far};
        Select(ThinPen(Blue));
        d.Line(S, AImage);
        d.Line(s, p);
        Select(ThickPen(Red));
        Select(ColorBrush(Red));
        d.Line(AImage, BImage);
        d.Line(A, B);
        d.Dots(MarkPen, MarkBrush, {S}, 2);
        Sleep(10);
        d.Line(ThinPen(White), s, p);
        d.Line(ThinPen(LightGrey), q, p);
    }
    d.Line(ThinPen(Blue), S, BImage);
}

void TwoLines() {
    using namespace ParallelsScene;
    ClearScreen();
    DrawPicturePlane(false, PlaneBesidePages);
    ComputeLineScene();
    Select(ThickPen(DarkBlue));
    d.Line(M0, M);
    d.Line(N0, N);
    d.Line(MAtPlaneEdge, MEnd);
    d.Line(NAtPlaneEdge, NEnd);
    d.Dots(MarkPen, MarkBrush, {S});
    Select(DashedPen(Blue));
    d.Line(M, MAtPlaneEdge);
    d.Line(N, NAtPlaneEdge);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{S, -25, -20, "S"}, {M0, -28, 15, "m"}, {N0, -28, 20, "n"}});
    Text1_1Page3();
    Text1_1Page4();
}

// A purple mark one screen step right of entry i: the mark of a point
// that lies on a line of the drawing.
void PurpleMark(int i) {
    using namespace ParallelsScene;
    Select(ThickPen(Purple));
    Select(ColorBrush(Purple));
    MovedOnScreen(d, {1, 0}).Dot(i);
}

void ProjectingLinesOfMN() {
    using namespace ParallelsScene;
    Select(ThinPen(Blue));
    d.Line(S, M);
    d.Line(S, N);
    d.Dots(ThickPen(Red), ColorBrush(Red), {S});
    PurpleMark(M);
    PurpleMark(N);
    d.Labels(21, Times, Italic, {{{0, 0}, 73, 420, "M=M'"}, {{0, 0}, 327, 390, "N=N'"}});
}

void VanishingPointK() {
    using namespace ParallelsScene;
    d.Line(ThinPen(Blue), S, KImage);
    PurpleMark(KImage);
    d.Labels(21, Times, Italic, {{{0, 0}, 281, 272, "k"}, {{0, 0}, 221, 450, "K'"}});
}

void ImagesOfParallels() {
    using namespace ParallelsScene;
    Select(ThickPen(Purple));
    d.Line(MImageStart, MImageEnd);
    d.Line(NImageStart, NImageEnd);
    d.Labels(21, Times, Italic, {{{0, 0}, 176, 408, "m'"}, {{0, 0}, 266, 393, "n'"}});
}

void LinesParallelToPlane() {
    ClearScreen();
    DrawPicturePlane(false, PlaneBesidePages);
    DrawScene4();
    Text1_1Page3();
    Text1_1Page4();
    Text1_1Page5();
}

// clang-format off
const StepRoutine Steps[] = {
    ProjectionOfPoint, PointB, ProjectingLineSB, ImageOfB, PointOfThePlane, PointIsItsImage, RayParallelToPlane,
    CompetingPoints, ProjectionOfSegment, ProjectingPlaneOfSegment, TwoLines, ProjectingLinesOfMN, VanishingPointK,
    ImagesOfParallels, LinesParallelToPlane,
};
// clang-format on

}  // namespace

void Illustration1_1() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

constexpr Banded Body = Height15From(21, 22, 22, 21.5, 20);
// Pages 1 and 2 hold the page's widest lines ("чае эта прямая не
// параллельна плоскости проекций"): from the scale 1.15 to 1.35 they take 21.5,
// the height of the band above 1.5, since at 22 those lines pass the margin.
constexpr Banded Wide = Height15From(21, 21.5, 22, 21.5, 20);

const TextLine Page1Lines[] = {
    {400, 40, "S – центр проецирования,"},
    {400, 61, "П – плоскость проекций."},
    {400, 88, "Через любую точку пространства и точку S мож-"},
    {385, 111, "но провести  единственную прямую. В общем слу-"},
    {383, 134, "чае эта прямая не параллельна плоскости проекций"},
    {385, 157, "и пересекает последнюю в единственной точке."},
    {400, 182, "SA – проецирующая прямая,"},
    {400, 203, "A' – проекция точки A на плоскость П."},
    {400, 230, "Если точка лежит в плоскости проекций, то она"},
    {385, 253, "совпадает со своей проекцией."},
    {400, 276, "Точки плоскости, проходящей через центр S па-"},
    {385, 299, "раллельно П, не имеют проекций, так как соответ-"},
    {385, 322, "ствующие  проецирующие прямые  не пересекают"},
    {662, 345, "плоскость  П."},
};
const PageDescription Page1 = {.height = Wide,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {445, 12, "Центральное проецирование", 26, BlueText}};
MORLIN_PAGE("1.1", Page1);

const TextLine Page2Lines[] = {
    {395, 40, "Точки, лежащие на одной проецирующей прямой,"},
    {380, 60, "имеют одну и ту же проекцию. Такие точки называ-"},
    {380, 80, "ются конкурирующими."},
    {402, 100, "Итак, по одной проекции невозможно однознач-"},
    {380, 120, "но восстановить исходную точку  в  пространстве –"},
    {380, 140, "требуется дополнительная информация (например,"},
    {380, 160, "ещё  одна  проекция)."},
};
const PageDescription Page2 = {.height = Wide, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("1.1", Page2);

const TextLine Page3Blue[] = {
    {420, 40, "1. Проекцией прямой является прямая, проек-"},
    {430, 60, "цией  отрезка  является  отрезок."},
};
// clang-format off
const TextLine Page3Black[] = {
    {435, 80, "Действительно, прямая  AB  и точка S опре-"},
    {420, 100, "деляют  плоскость,  в которой лежат все про-"},
    {420, 120, "ецирующие прямые для точек  AB."},
    {435, 140, "Эта   плоскость   пересекается с плоскостью"},
    {420, 160, "проекций  П  по  прямой  A'B'."},
};
// clang-format on
const PageBlock Page3Runs[] = {
    {.height = Body, .colour = BlackText, .lines = Page3Black},
};
const PageDescription Page3 = {.height = Body,
                               .colour = BlueText,
                               .lines = Page3Blue,
                               .title = {410, 10, "Свойства центрального проецирования", 22, BlueText},
                               .blocks = Page3Runs};
MORLIN_PAGE("1.1", Page3);

const TextLine Page4Blue[] = {
    {420, 190, "2. Центральные  проекции параллельных пря-"},
    {440, 210, "мых (не параллельных П) пересекаются."},
};
const TextLine Page4Black[] = {
    {435, 230, "Действительно, центр  проецирования  S  и"},
    {420, 250, "прямые  m,  n определяют две проецирующие"},
    {420, 270, "плоскости.  Проведём через точку  S  прямую"},
    {420, 290, "k  параллельно прямым  m,  n. Прямая k при-"},
    {420, 310, "надлежит  каждой  из  двух  вышеупомянутых"},
    {420, 330, "проецирующих плоскостей. Поэтому точка K',"},
    {420, 350, "в которой прямая  k  пересекает плоскость  П,"},
    {420, 370, "принадлежит  как  m',  так и  n'."},
    {420, 390, "K' является проекцией несуществующей точ-"},
    {420, 410, "ки  пересечения параллельных  прямых."},
};
const PageBlock Page4Runs[] = {
    {.height = Body, .colour = BlackText, .lines = Page4Black},
};
const PageDescription Page4 = {.height = Body, .colour = BlueText, .lines = Page4Blue, .blocks = Page4Runs};
MORLIN_PAGE("1.1", Page4);

const TextLine Page5Blue[] = {
    {420, 440, "3. Центральные проекции  параллельных  пря-"},
    {440, 460, "мых, если они параллельны П, также парал-"},
    {440, 480, "лельны  между  собой."},
};
const TextLine Page5Black[] = {
    {435, 500, "Действительно, в этом случае точки пересе-"},
    {420, 520, "чения  проекций  K'  не  существует."},
};
const PageBlock Page5Runs[] = {
    {.height = Body, .colour = BlackText, .lines = Page5Black},
};
const PageDescription Page5 = {.height = Body, .colour = BlueText, .lines = Page5Blue, .blocks = Page5Runs};
MORLIN_PAGE("1.1", Page5);

}  // namespace

void Text1_1Page1() { PrintPage(Page1); }
void Text1_1Page2() { PrintPage(Page2); }
void Text1_1Page3() { PrintPage(Page3); }
void Text1_1Page4() { PrintPage(Page4); }
void Text1_1Page5() { PrintPage(Page5); }

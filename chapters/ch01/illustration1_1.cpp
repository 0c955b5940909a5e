// Illustration 1.1, central projection: a centre S, the plane П in
// perspective, projecting lines, competing points, and the three properties
// of central projection (a line projects into a line, parallel lines meet in
// K', lines parallel to П stay parallel).  Fifteen steps in four scenes,
// each with its givens, its points in design units in a table of its own
// and a routine that computes them.
#include <span>
#include <tuple>
#include <utility>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"
#include "kit/page_letters.h"

namespace {

constexpr Pen MarkPen = ThinPen(Red);
constexpr Brush MarkBrush = ColorBrush(Red);
// A projecting line, and its part hidden under the plane П.
constexpr Pen ProjectingPen = ThinPen(Blue), HiddenProjectingPen = DashedPen(Blue);
// The lines of the figure (m, n and their images where they stay parallel)
// and the lines through S parallel to П; the segment AB and its image; the
// images of the parallels and the marks of the points on them; the part of
// a swept projecting line above the plane's far edge.
constexpr Pen LinePen = ThickPen(DarkBlue), ParallelToPlanePen = ThinPen(DarkBlue);
constexpr Pen SegmentPen = ThickPen(Red);
constexpr Pen ImagePen = ThickPen(Purple);
constexpr Brush ImageMarkBrush = ColorBrush(Purple);
constexpr Pen SweptLinePen = ThinPen(LightGrey);

// The plane's near and far edges, and the x of its left corners on them.
constexpr double PlaneNearY = 480, PlaneFarY = 350, PlaneNearLeftX = 100, PlaneFarLeftX = 10;
// The plane's letter П where the figure sets it over the plane's far left.
constexpr Pt PlaneLetterAt = {30, 315};
// The centre's mark where the lines m and n are projected: drawn thick.
constexpr Pen CentreMarkPen = ThickPen(Red);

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
// The givens: the centre S, the image A' on П, A at AOnRay of the way from
// S to A', the projecting line of A drawn on to RayOfAReach times its
// length up to the plane's near edge, B and C; B' (the figure's image of B,
// BImageOnSB of the way from S to B) and the place of SB's name on SB, C's
// projecting line drawn on to RayOfCReach times SC, and the competing
// points A1 and A2 on SA' and A3 between the edge and the end of A's
// projecting line, each its share of the way from the first; D DLeftOfS
// left of S on the ray drawn RayHalfLength either side of S.
constexpr Pt GivenS = {190, 150}, GivenAImage = {360, 420}, GivenB = {120, 520}, GivenC = {250, 430};
constexpr double AOnRay = 0.6, RayOfAReach = 1.2, RayOfCReach = 1.4;
constexpr double BImageOnSB = 0.65, SBNameOnSB = 0.3;
constexpr double A1OnSA = 0.3, A2OnSA = 0.8, A3PastEdge = 0.8;
constexpr double DLeftOfS = 100, RayHalfLength = 160;
// The names, in 23-unit italics: of points at their offsets, and the names
// of SC and of SD || П where the figure sets them.
constexpr TableLabel SName{S, 15, -20, "S"}, AImageName{AImage, 15, -15, "A'"}, AName{A, 15, -12, "A"};
constexpr TableLabel SAName{S, 83, 100, "SA"}, BName{B, 12, -12, "B"}, SBName{SBLabel, -30, -12, "SB"};
constexpr TableLabel BImageName{BImage, 12, -12, "B'"}, CName{C, 12, -12, "C"}, CImageName{C, 12, -12, "C = C'"};
constexpr TableLabel DName{D, -3, 3, "D"};
constexpr FreeLabel SCName{{0, 0}, 190, 300, "SC"}, SDName{{0, 0}, 290, 125, "SD || П"};
constexpr TableLabel CompetingNames[] = {{A1, 15, -15, "A"}, {A2, 15, -15, "A"}, {A3, 15, -15, "A"}};
constexpr TableLabel CompetingIndices[] = {{A1, 29, -4, "1"}, {A2, 29, -4, "2"}, {A3, 29, -4, "3"}};
}  // namespace PointScene

// Scene 2: the centre S, a segment AB and its image A'B'.  The givens: S,
// A' and B', A and B on their projecting lines at the heights AHeight and
// BHeight; the projecting plane swept from A' to B' in steps of SweepStep
// of A'B' across.  The names where the figure sets them.
namespace SegmentScene {
enum : int { S, A, B, AImage, BImage, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
constexpr Pt GivenS = {320, 100}, GivenAImage = {100, 400}, GivenBImage = {360, 450};
constexpr double AHeight = 240, BHeight = 310, SweepStep = 0.013;
// The names of S, A, B, A' and B' in 23-unit italics.
constexpr TextLine Names[] = {{335, 80, "S"}, {199, 220, "A"}, {355, 300, "B"}, {82, 377, "A'"}, {372, 430, "B'"}};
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
// The givens: the centre S, the line m through M0 and M, the parallel n
// through N0, its point N at the height NHeight; m ends at MEndY below П,
// n at NEndY; K' at the horizon's height HorizonY; m' drawn from x
// MImageFromX to MImageToX, n' from NImageFromX to NImageToX.
constexpr Pt GivenS = {320, 100}, GivenM0 = {230, 50}, GivenM = {130, 420}, GivenN0 = {410, 60};
constexpr double NHeight = 390, MEndY = 530, NEndY = 520, HorizonY = 445;
constexpr double MImageFromX = 75, MImageToX = 320, NImageFromX = 360, NImageToX = 185;
// The names, in 21-unit italics: of S, m and n at their offsets, the
// others where the figure sets them.
constexpr TableLabel LineNames[] = {{S, -25, -20, "S"}, {M0, -28, 15, "m"}, {N0, -28, 20, "n"}};
constexpr FreeLabel MName{{0, 0}, 73, 420, "M=M'"}, NName{{0, 0}, 327, 390, "N=N'"};
constexpr FreeLabel KName{{0, 0}, 281, 272, "k"}, KImageName{{0, 0}, 221, 450, "K'"};
constexpr FreeLabel MImageName{{0, 0}, 176, 408, "m'"}, NImageName{{0, 0}, 266, 393, "n'"};
}  // namespace ParallelsScene

// Scene 4: the centre S, the points 1, 2 of the line m and 3, 4 of the
// line n, both parallel to П, and their images; the ends of m and n, of
// their images and of the line k through S parallel to П.
namespace ParallelToPlaneScene {
// clang-format off
enum : int { S, P1, P2, P3, P4, P1Image, P2Image, P3Image, P4Image, MFrom, MTo, NFrom, NTo, MImageFrom,
             MImageTo, NImageFrom, NImageTo, KFrom, KTo, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The givens: S and the points; the images from S at the ratios MRatio (m)
// and NRatio (n); m drawn from x MFromX to MToX, n from NFromX to NToX, k
// from KFromX to KToX; m' run on past 2' and 1' and n' past 4' and 3' by
// the offsets given.
constexpr Pt GivenS = {290, 100}, GivenP1 = {180, 240}, GivenP2 = {255, 240}, GivenP3 = {260, 330},
             GivenP4 = {360, 330};
constexpr double MRatio = 2.1, NRatio = 1.5;
constexpr double MFromX = 310, MToX = 100, NFromX = 385, NToX = 180, KFromX = 40, KToX = 390;
constexpr Pt MImagePast2{15, 0}, MImagePast1{-8, 0}, NImagePast4{15, 0}, NImagePast3{-15, 0};
// The names of S and the lines in 21-unit italics, and the numbers of the
// points and their images in 16-unit upright letters.
constexpr TextLine LineNames[] = {{285, 77, "S"}, {120, 218, "m"},  {200, 308, "n"},
                                  {90, 78, "k"},  {126, 372, "m'"}, {305, 423, "n'"}};
constexpr TextLine PointNumbers[] = {{172, 221, "1"}, {246, 221, "2"}, {57, 398, "1'"},  {213, 398, "2'"},
                                     {267, 312, "3"}, {365, 312, "4"}, {243, 449, "3'"}, {393, 449, "4'"}};
}  // namespace ParallelToPlaneScene

// A scene's names where the figure sets them, in Times of height h in the
// style given, black.
void PrintNames(double h, FontStyle style, std::span<const TextLine> names) {
    for (const TextLine& name : names) PrintTextLines(h, Times, style, BlackText, {name});
}

// The x of the plane's right corners on its near edge and its far edge:
// the whole plane, or the plane cut at the left margin of the
// pages of the parallels, whose lines from y 330 down fill
// the column right of x 420.
struct PlaneRight {
    double nearX, farX;
};
constexpr PlaneRight WholePlane = {570, 435}, PlaneBesidePages = {410, 410};

// The plane П painted, its letter at the right as 1.2 sets it
// (PicturePlaneLetter) when withLetter, else at PlaneLetterAt.
void DrawPicturePlane(bool withLetter, PlaneRight right = WholePlane) {
    const View& d = PointScene::d;
    d.Polygon(
        PlaneQuadPen, PlaneQuadBrush,
        {{PlaneNearLeftX, PlaneNearY}, {right.nearX, PlaneNearY}, {right.farX, PlaneFarY}, {PlaneFarLeftX, PlaneFarY}});
    if (withLetter) PicturePlaneLetter();
    if (!withLetter) {
        SelectTextColour(BlackText);
        d.Labels(32, Times, Regular, {{{0, 0}, PlaneLetterAt.x, PlaneLetterAt.y, "П"}});
    }
}

// The point of the line through s and p at the height y.
Pt OnLineAtHeight(Pt s, Pt p, double y) { return PointAtY(s, Slope(s, p), y); }

// Scene 1: the centre S and the points A, A', B and C with the ends of the
// projecting lines of A, B and C, the place of SB's name, D and the
// competing points.
void ComputePointScene() {
    using namespace PointScene;
    d.Set(S, GivenS);
    d.Set(AImage, GivenAImage);
    const Pt s = d.Stored(S), aImage = d.Stored(AImage);
    d.Set(A, PointAt(s, aImage, AOnRay));
    d.Set(RayOfAAtPlaneEdge, PointAtY(s, d.Slope(S, AImage), PlaneNearY));
    d.Set(RayOfAEnd, PointAt(s, d.Stored(RayOfAAtPlaneEdge), RayOfAReach));
    d.Set(B, GivenB);
    d.Set(C, GivenC);
    d.Set(A3, PointAt(d.Stored(RayOfAAtPlaneEdge), d.Stored(RayOfAEnd), A3PastEdge));
    const Pt b = d.Stored(B), c = d.Stored(C);
    d.Set(BImage, PointAt(s, b, BImageOnSB));
    d.Set(RayOfBAtPlaneEdge, OnLineAtHeight(s, b, PlaneNearY));
    d.Set(SBLabel, PointAt(s, b, SBNameOnSB));
    d.Set(RayOfCAtPlaneEdge, OnLineAtHeight(s, c, PlaneNearY));
    d.Set(RayOfCEnd, PointAt(s, c, RayOfCReach));
    d.Set(D, s.x - DLeftOfS, s.y);
    d.Set(A1, PointAt(s, aImage, A1OnSA));
    d.Set(A2, PointAt(s, aImage, A2OnSA));
}

// Scene 2: S, A', B' and A and B on their projecting lines.
void ComputeSegmentScene() {
    using namespace SegmentScene;
    d.Set(S, GivenS);
    d.Set(AImage, GivenAImage);
    d.Set(BImage, GivenBImage);
    d.Set(A, OnLineAtHeight(d.Stored(S), d.Stored(AImage), AHeight));
    d.Set(B, OnLineAtHeight(d.Stored(S), d.Stored(BImage), BHeight));
}

// Scene 3: S, M0, M, N0, N, the crossings with the plane's near edge, the
// ends below П, K' and the ends of m' and n'.
void ComputeLineScene() {
    using namespace ParallelsScene;
    d.Set(S, GivenS);
    d.Set(M0, GivenM0);
    d.Set(M, GivenM);
    d.Set(N0, GivenN0);
    const double mSlope = d.Slope(M, M0);
    // The points of m and n at the height y.
    const auto onM = [&](int i, double y) { d.Set(i, PointAtY(d.Stored(M0), mSlope, y)); };
    const auto onN = [&](int i, double y) { d.Set(i, PointAtY(d.Stored(N0), mSlope, y)); };
    onN(N, NHeight);
    onM(MAtPlaneEdge, PlaneNearY);
    onN(NAtPlaneEdge, PlaneNearY);
    onM(MEnd, MEndY);
    onN(NEnd, NEndY);
    // K' where the ray from S parallel to m meets the horizon.
    d.Set(KImage, PointAtY(d.Stored(S), mSlope, HorizonY));
    // m' = line M K', n' = line N K'.
    const double km = d.Slope(M, KImage), kn = d.Slope(N, KImage);
    d.PointAtX(MImageStart, M, km, MImageFromX);
    d.PointAtX(MImageEnd, M, km, MImageToX);
    d.PointAtX(NImageStart, N, kn, NImageFromX);
    d.PointAtX(NImageEnd, N, kn, NImageToX);
}

// Scene 4: S, the points and their images, and the ends of the lines.
void ComputeParallelToPlaneScene() {
    using namespace ParallelToPlaneScene;
    d.Set(S, GivenS);
    const Pt s = d.Stored(S);
    d.Set(P2, GivenP2);
    d.Set(P1, GivenP1);
    d.Set(P4, GivenP4);
    d.Set(P3, GivenP3);
    for (const auto& [image, point, f] : {std::tuple{P2Image, P2, MRatio}, std::tuple{P1Image, P1, MRatio},
                                          std::tuple{P4Image, P4, NRatio}, std::tuple{P3Image, P3, NRatio}})
        d.Set(image, PointAt(s, d.Stored(point), f));
    const double my = P[P1].y, ny = P[P3].y;
    d.Set(MFrom, MFromX, my);
    d.Set(MTo, MToX, my);
    d.Set(NFrom, NFromX, ny);
    d.Set(NTo, NToX, ny);
    d.Set(MImageFrom, d.Stored(P2Image) + MImagePast2);
    d.Set(MImageTo, d.Stored(P1Image) + MImagePast1);
    d.Set(NImageFrom, d.Stored(P4Image) + NImagePast4);
    d.Set(NImageTo, d.Stored(P3Image) + NImagePast3);
    d.Set(KFrom, KFromX, s.y);
    d.Set(KTo, KToX, s.y);
}

// The projecting line of A: S-A', dashed A'-P9 under П, P9-T.
void ProjectingLineOfA() {
    using namespace PointScene;
    d.Line(ProjectingPen, S, AImage);
    d.Line(HiddenProjectingPen, AImage, RayOfAAtPlaneEdge);
    d.Line(ProjectingPen, RayOfAAtPlaneEdge, RayOfAEnd);
}

void LabelsSAndAPrime() {
    using namespace PointScene;
    d.Labels(23, Times, Italic, {SName, AImageName});
}

void DrawScene4() {
    using namespace ParallelToPlaneScene;
    ComputeParallelToPlaneScene();
    for (auto [from, to] : {std::pair{MFrom, MTo}, std::pair{NFrom, NTo}, std::pair{MImageFrom, MImageTo},
                            std::pair{NImageFrom, NImageTo}})
        d.Line(LinePen, from, to);
    d.Line(ParallelToPlanePen, KFrom, KTo);
    for (int image : {P2Image, P1Image, P4Image, P3Image}) d.Line(ParallelToPlanePen, S, image);
    for (int i : {S, P2, P1, P2Image, P1Image, P4, P3, P4Image, P3Image}) d.Dots(MarkPen, MarkBrush, {i});

    PrintNames(21, Italic, LineNames);
    PrintNames(16, Regular, PointNumbers);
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
    d.Labels(23, Times, Italic, {AName, SAName});
    Text1_1Page1();
}

void PointB() {
    using namespace PointScene;
    d.Dots(MarkPen, MarkBrush, {B});
    d.Labels(23, Times, Italic, {BName});
}

void ProjectingLineSB() {
    using namespace PointScene;
    d.Line(ProjectingPen, S, B);
    d.Dots(MarkPen, MarkBrush, {S, B});
    d.Labels(23, Times, Italic, {SBName});
}

void ImageOfB() {
    using namespace PointScene;
    d.WhiteLine(d.Stored(S), d.Stored(B));
    d.Line(ProjectingPen, S, BImage);
    d.Line(ProjectingPen, B, RayOfBAtPlaneEdge);
    d.Line(HiddenProjectingPen, BImage, RayOfBAtPlaneEdge);
    d.Dots(MarkPen, MarkBrush, {S, B, BImage});
    d.Labels(23, Times, Italic, {BImageName});
}

void PointOfThePlane() {
    using namespace PointScene;
    d.Dots(MarkPen, MarkBrush, {C});
    d.Labels(23, Times, Italic, {CName});
}

void PointIsItsImage() {
    using namespace PointScene;
    d.Line(ProjectingPen, S, C);
    d.Line(ProjectingPen, RayOfCEnd, RayOfCAtPlaneEdge);
    d.Line(HiddenProjectingPen, C, RayOfCAtPlaneEdge);
    d.Dots(MarkPen, MarkBrush, {S, C});
    d.Labels(23, Times, Italic, {CImageName});
    d.Labels(23, Times, Italic, {SCName});
}

void RayParallelToPlane() {
    using namespace PointScene;
    const Pt s = d.Stored(S);
    d.Line(ParallelToPlanePen, Pt{s.x - RayHalfLength, s.y}, Pt{s.x + RayHalfLength, s.y});
    d.Dots(MarkPen, MarkBrush, {S, D});
    d.Labels(23, Times, Italic, {DName});
    d.Labels(23, Times, Italic, {SDName});
}

void CompetingPoints() {
    using namespace PointScene;
    ClearScreen();
    DrawPicturePlane(false);
    ProjectingLineOfA();
    d.Dots(MarkPen, MarkBrush, {S, A1, A2, A3, AImage});
    SelectTextColour(BlackText);
    d.Labels(23, Times, Italic, CompetingNames);
    d.Labels(18, Times, Regular, CompetingIndices);
    LabelsSAndAPrime();
    Text1_1Page2();
}

// The segment and its image in red, the centre marked.
void SegmentAndImage() {
    using namespace SegmentScene;
    d.Line(SegmentPen, AImage, BImage);
    d.Line(SegmentPen, A, B);
    d.Dots(MarkPen, MarkBrush, {S}, 2);
}

void ProjectionOfSegment() {
    using namespace SegmentScene;
    ClearScreen();
    DrawPicturePlane(true);
    ComputeSegmentScene();
    d.Line(ProjectingPen, S, AImage);
    d.Line(ProjectingPen, S, BImage);
    SegmentAndImage();
    PrintNames(23, Italic, Names);
    Text1_1Page3();
}

// The projecting plane swept from A' to B': each projecting line from S to
// a point of A'B' drawn and taken back, its part above the plane's far
// edge left in grey.
void ProjectingPlaneOfSegment() {
    using namespace SegmentScene;
    const Pt s = d.Stored(S);
    const double dx = SweepStep * (P[BImage].x - P[AImage].x);
    const double k = d.Slope(AImage, BImage);
    for (double x = P[AImage].x + dx; x < P[BImage].x; x += dx) {
        const Pt p = PointAtX(d.Stored(AImage), k, x);
        const Pt q = OnLineAtHeight(s, p, PlaneFarY);
        d.Line(ProjectingPen, S, AImage);
        d.Line(ProjectingPen, s, p);
        SegmentAndImage();
        Sleep(10);
        d.WhiteLine(s, p);
        d.Line(SweptLinePen, q, p);
    }
    d.Line(ProjectingPen, S, BImage);
}

void TwoLines() {
    using namespace ParallelsScene;
    ClearScreen();
    DrawPicturePlane(false, PlaneBesidePages);
    ComputeLineScene();
    for (auto [from, to] :
         {std::pair{M0, M}, std::pair{N0, N}, std::pair{MAtPlaneEdge, MEnd}, std::pair{NAtPlaneEdge, NEnd}})
        d.Line(LinePen, from, to);
    d.Dots(MarkPen, MarkBrush, {S});
    d.Line(HiddenProjectingPen, M, MAtPlaneEdge);
    d.Line(HiddenProjectingPen, N, NAtPlaneEdge);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, LineNames);
    Text1_1Page3();
    Text1_1Page4();
}

// The mark of a point of an image line (M', N', K'): purple, a step of
// the screen right of the point, as the figure sets it beside the line.
constexpr ScreenOffset ImageMarkBesideLine = {1, 0};
void ImageMark(int i) {
    using namespace ParallelsScene;
    Select(ImagePen);
    Select(ImageMarkBrush);
    MovedOnScreen(d, ImageMarkBesideLine).Dot(i);
}

void ProjectingLinesOfMN() {
    using namespace ParallelsScene;
    d.Line(ProjectingPen, S, M);
    d.Line(ProjectingPen, S, N);
    d.Dots(CentreMarkPen, MarkBrush, {S});
    ImageMark(M);
    ImageMark(N);
    d.Labels(21, Times, Italic, {MName, NName});
}

void VanishingPointK() {
    using namespace ParallelsScene;
    d.Line(ProjectingPen, S, KImage);
    ImageMark(KImage);
    d.Labels(21, Times, Italic, {KName, KImageName});
}

void ImagesOfParallels() {
    using namespace ParallelsScene;
    d.Line(ImagePen, MImageStart, MImageEnd);
    d.Line(ImagePen, NImageStart, NImageEnd);
    d.Labels(21, Times, Italic, {MImageName, NImageName});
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
// Pages 1 and 2 hold the item's widest lines ("чае эта прямая не
// параллельна плоскости проекций"): where the body takes 22 first, they
// take 21.5, since at 22 those lines pass the margin.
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

// Illustration 1.1, central projection: a centre S, the plane П in
// perspective, projecting lines, competing points, and the three properties
// of central projection (a line projects into a line, parallel lines meet in
// K', lines parallel to П stay parallel).  Fifteen steps in four scenes.
#include "chapters/ch01/ch01.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The point table, scene by scene: each scene sets its entries afresh.
// A point A and its image A', the points B and C with their projecting
// lines (each crossing the plane's near edge and running on beyond it),
// the label of SB, and the competing point A3 (steps 0-7).
namespace PointScene {
// clang-format off
enum : int { AImage, A, B, BImage, SBLabel, RayOfBAtPlaneEdge, C, RayOfCAtPlaneEdge, RayOfCEnd, RayOfAAtPlaneEdge,
             RayOfAEnd, A3 };
// clang-format on
}  // namespace PointScene
// A segment AB and its image A'B' (steps 8 and 9).
namespace SegmentScene {
enum : int { A = 1, B, AImage, BImage };
}
// Two parallel lines m (through M0 and M) and n (through N0 and N), where
// they cross the plane's near edge and end below it, their vanishing point
// K' and the ends of their images m' and n' (steps 10-13).
namespace ParallelsScene {
// clang-format off
enum : int { M0 = 1, M, N0, N, MImageStart, MImageEnd, NImageStart, NImageEnd, KImage, MAtPlaneEdge, NAtPlaneEdge,
             MEnd, NEnd };
// clang-format on
}  // namespace ParallelsScene

// The centre of projection S, device pixels; each scene sets it.
double CentreX, CentreY;

// The x of the plane's right corners on its near edge (y 480) and its far
// edge (y 350): the whole plane, or the plane cut at the left margin of the
// pages of the parallels (steps 10 to 15), whose lines from y 330 down fill
// the column right of x 420.
struct PlaneRight {
    double nearX, farX;
};
constexpr PlaneRight WholePlane = {570, 435}, PlaneBesidePages = {410, 410};

// The plane П painted, its letter at (555, 430) when withLetter, else at
// (30, 315).
void DrawPicturePlane(bool withLetter, PlaneRight right = WholePlane) {
    const double s = Sx(), t = Sy();
    const POINT plane[4] = {{Trunc(100 * s), Trunc(480 * t)},
                            {Trunc(right.nearX * s), Trunc(480 * t)},
                            {Trunc(right.farX * s), Trunc(350 * t)},
                            {Trunc(10 * s), Trunc(350 * t)}};
    DrawPolygon(PlaneQuadPen, PlaneQuadBrush, plane);
    if (withLetter) PicturePlaneLetter();
    if (!withLetter) {
        SelectTextColour(BlackText);
        Labels(32, Regular, {{0, 0, 30, 315, "П"}});
    }
}

// A point of line S-P (device) with the device height y.
double XAtHeight(double sx, double sy, double px, double py, double y) { return sx + (px - sx) * (y - sy) / (py - sy); }

// Scene 1: the centre S and the points A, A', B and C with the ends of the
// projecting line of A, and the competing point A3.
void ComputePointScene() {
    using namespace PointScene;
    const double s = Sx(), t = Sy();
    CentreX = 190 * s;
    CentreY = 150 * t;
    tx[AImage] = 360 * s;
    ty[AImage] = 420 * t;
    tx[A] = CentreX + 0.6 * (tx[AImage] - CentreX);
    ty[A] = CentreY + 0.6 * (ty[AImage] - CentreY);
    const double rayOfA = (ty[AImage] - CentreY) / (tx[AImage] - CentreX);
    ty[RayOfAAtPlaneEdge] = 480 * t;
    tx[RayOfAAtPlaneEdge] = CentreX + (ty[RayOfAAtPlaneEdge] - CentreY) / rayOfA;
    tx[RayOfAEnd] = CentreX + 1.2 * (tx[RayOfAAtPlaneEdge] - CentreX);
    ty[RayOfAEnd] = CentreY + 1.2 * (ty[RayOfAAtPlaneEdge] - CentreY);
    tx[B] = 120 * s;
    ty[B] = 520 * t;
    tx[C] = 250 * s;
    ty[C] = 430 * t;
    tx[A3] = 0.2 * tx[RayOfAAtPlaneEdge] + 0.8 * tx[RayOfAEnd];
    ty[A3] = 0.2 * ty[RayOfAAtPlaneEdge] + 0.8 * ty[RayOfAEnd];
}

// The projecting line of A: S-A', dashed A'-P9 under П, P9-T.
void ProjectingLineOfA() {
    using namespace PointScene;
    Select(ThinPen(Blue));
    DrawLine(CentreX, CentreY, tx[AImage], ty[AImage]);
    Select(DashedPen(Blue));
    DrawLine(tx[AImage], ty[AImage], tx[RayOfAAtPlaneEdge], ty[RayOfAAtPlaneEdge]);
    Select(ThinPen(Blue));
    DrawLine(tx[RayOfAAtPlaneEdge], ty[RayOfAAtPlaneEdge], tx[RayOfAEnd], ty[RayOfAEnd]);
}

void LabelsSAndAPrime() {
    using namespace PointScene;
    Labels(23, Italic, {{CentreX, CentreY, 15, -20, "S"}, {tx[AImage], ty[AImage], 15, -15, "A'"}});
}

// Scene 3: S, M0, M, N0, N, the crossings with y = 480, the ends below П,
// K' and the ends of m' and n'.
void ComputeLineScene() {
    using namespace ParallelsScene;
    const double s = Sx(), t = Sy();
    CentreX = 320 * s;
    CentreY = 100 * t;
    tx[M0] = 230 * s;
    ty[M0] = 50 * t;
    tx[M] = 130 * s;
    ty[M] = 420 * t;
    const double mSlope = (ty[M0] - ty[M]) / (tx[M0] - tx[M]);
    tx[N0] = 410 * s;
    ty[N0] = 60 * t;
    ty[N] = 390 * t;
    tx[N] = tx[N0] + (ty[N] - ty[N0]) / mSlope;
    ty[MAtPlaneEdge] = ty[NAtPlaneEdge] = 480 * t;
    tx[MAtPlaneEdge] = tx[M0] + (ty[MAtPlaneEdge] - ty[M0]) / mSlope;
    tx[NAtPlaneEdge] = tx[N0] + (ty[NAtPlaneEdge] - ty[N0]) / mSlope;
    ty[MEnd] = 530 * t;
    tx[MEnd] = tx[M0] + (ty[MEnd] - ty[M0]) / mSlope;
    ty[NEnd] = 520 * t;
    tx[NEnd] = tx[N0] + (ty[NEnd] - ty[N0]) / mSlope;
    const double ky = 445 * t;
    const double kx = CentreX + (ky - CentreY) / mSlope;  // K'
    tx[KImage] = kx;
    ty[KImage] = ky;
    // m' = line M K' from x 75 to x 320; n' = line N K' from x 360 to x 185.
    const double km = (ky - ty[M]) / (kx - tx[M]);
    tx[MImageStart] = 75 * s;
    ty[MImageStart] = ty[M] + (tx[MImageStart] - tx[M]) * km;
    tx[MImageEnd] = 320 * s;
    ty[MImageEnd] = ty[M] + (tx[MImageEnd] - tx[M]) * km;
    const double kn = (ky - ty[N]) / (kx - tx[N]);
    tx[NImageStart] = 360 * s;
    ty[NImageStart] = ty[N] + (tx[NImageStart] - tx[N]) * kn;
    tx[NImageEnd] = 185 * s;
    ty[NImageEnd] = ty[N] + (tx[NImageEnd] - tx[N]) * kn;
}

void DrawScene4() {
    const double s = Sx(), t = Sy();
    const double Sxp = 290 * s, Syp = 100 * t;
    // The image of (px, py) from S at the ratio f.
    auto image = [&](double px, double py, double f) { return Pt{Sxp + f * (px - Sxp), Syp + f * (py - Syp)}; };
    const double p2x = 255 * s, p1x = 180 * s, my = 240 * t;
    const double p4x = 360 * s, p3x = 260 * s, ny = 330 * t;
    const Pt image2 = image(p2x, my, 2.1), image1 = image(p1x, my, 2.1);
    const Pt image4 = image(p4x, ny, 1.5), image3 = image(p3x, ny, 1.5);

    Select(ThickPen(DarkBlue));
    DrawLine(310 * s, my, 100 * s, my);
    DrawLine(385 * s, ny, 180 * s, ny);
    DrawLine(image2.x + 15 * s, image2.y, image1.x - 8 * s, image1.y);
    DrawLine(image4.x + 15 * s, image4.y, image3.x - 15 * s, image3.y);
    Select(ThinPen(DarkBlue));
    DrawLine(40 * s, Syp, 390 * s, Syp);
    DrawLine(Sxp, Syp, image2.x, image2.y);
    DrawLine(Sxp, Syp, image1.x, image1.y);
    DrawLine(Sxp, Syp, image4.x, image4.y);
    DrawLine(Sxp, Syp, image3.x, image3.y);
    // clang-format off
    const double dots[9][2] = {{Sxp, Syp}, {p2x, my}, {p1x, my}, {image2.x, image2.y}, {image1.x, image1.y},
                               {p4x, ny},  {p3x, ny}, {image4.x, image4.y}, {image3.x, image3.y}};
    // clang-format on
    for (const auto& d : dots) Dots(ThinPen(Red), ColorBrush(Red), {{d[0], d[1]}});

    SelectTextColour(BlackText);
    // clang-format off
    static const TextLine Letters[] = {{285, 77, "S"},   {120, 218, "m"}, {200, 308, "n"},
                                       {90, 78, "k"},    {126, 372, "m'"}, {305, 423, "n'"}};
    // clang-format on
    PrintLines(Letters, Trunc(21 * t), Times, Italic, 0);
    // clang-format off
    static const TextLine Digits[] = {{172, 221, "1"},  {246, 221, "2"},  {57, 398, "1'"},
                                      {213, 398, "2'"}, {267, 312, "3"},  {365, 312, "4"},
                                      {243, 449, "3'"}, {393, 449, "4'"}};
    // clang-format on
    PrintLines(Digits, Trunc(16 * t), Times, Regular, 0);
}

}  // namespace

namespace {

void ProjectionOfPoint() {
    using namespace PointScene;
    SetCaption("   1.1  Центральное  проецирование");
    ComputePointScene();
    DrawPicturePlane(false);
    ProjectingLineOfA();
    Dots(ThinPen(Red), ColorBrush(Red), {{CentreX, CentreY}, {tx[AImage], ty[AImage]}, {tx[A], ty[A]}});
    SelectTextColour(BlackText);
    LabelsSAndAPrime();
    Labels(23, Italic, {{tx[A], ty[A], 15, -12, "A"}, {CentreX, CentreY, 83, 100, "SA"}});
    Text1_1Page1();
}

void PointB() {
    using namespace PointScene;
    const double t = Sy();
    const double Sxp = CentreX;
    const double Syp = CentreY;
    // The red pen and brush of the dots are still selected.
    Dot(tx[B], ty[B], 3);
    tx[BImage] = 0.35 * Sxp + 0.65 * tx[B];
    ty[BImage] = 0.35 * Syp + 0.65 * ty[B];
    ty[RayOfBAtPlaneEdge] = 480 * t;
    tx[RayOfBAtPlaneEdge] = XAtHeight(Sxp, Syp, tx[B], ty[B], ty[RayOfBAtPlaneEdge]);
    tx[SBLabel] = 0.7 * Sxp + 0.3 * tx[B];
    ty[SBLabel] = 0.7 * Syp + 0.3 * ty[B];
    Labels(23, Italic, {{tx[B], ty[B], 12, -12, "B"}});
}

void ProjectingLineSB() {
    using namespace PointScene;
    const double Sxp = CentreX;
    const double Syp = CentreY;
    Select(ThinPen(Blue));
    DrawLine(Sxp, Syp, tx[B], ty[B]);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sxp, Syp}, {tx[B], ty[B]}});
    Labels(23, Italic, {{tx[SBLabel], ty[SBLabel], -30, -12, "SB"}});
}

void ImageOfB() {
    using namespace PointScene;
    const double Sxp = CentreX;
    const double Syp = CentreY;
    Select(ThinPen(White));
    DrawLine(Sxp, Syp, tx[B], ty[B]);
    Select(ThinPen(Blue));
    DrawLine(Sxp, Syp, tx[BImage], ty[BImage]);
    DrawLine(tx[B], ty[B], tx[RayOfBAtPlaneEdge], ty[RayOfBAtPlaneEdge]);
    Select(DashedPen(Blue));
    DrawLine(tx[BImage], ty[BImage], tx[RayOfBAtPlaneEdge], ty[RayOfBAtPlaneEdge]);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sxp, Syp}, {tx[B], ty[B]}, {tx[BImage], ty[BImage]}});
    Labels(23, Italic, {{tx[BImage], ty[BImage], 12, -12, "B'"}});
}

void PointOfThePlane() {
    using namespace PointScene;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[C], ty[C]}});
    Labels(23, Italic, {{tx[C], ty[C], 12, -12, "C"}});
}

void PointIsItsImage() {
    using namespace PointScene;
    const double t = Sy();
    const double Sxp = CentreX;
    const double Syp = CentreY;
    ty[RayOfCAtPlaneEdge] = 480 * t;
    tx[RayOfCAtPlaneEdge] = XAtHeight(Sxp, Syp, tx[C], ty[C], ty[RayOfCAtPlaneEdge]);
    tx[RayOfCEnd] = Sxp + 1.4 * (tx[C] - Sxp);
    ty[RayOfCEnd] = Syp + 1.4 * (ty[C] - Syp);
    Select(ThinPen(Blue));
    DrawLine(Sxp, Syp, tx[C], ty[C]);
    DrawLine(tx[RayOfCEnd], ty[RayOfCEnd], tx[RayOfCAtPlaneEdge], ty[RayOfCAtPlaneEdge]);
    Select(DashedPen(Blue));
    DrawLine(tx[C], ty[C], tx[RayOfCAtPlaneEdge], ty[RayOfCAtPlaneEdge]);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sxp, Syp}, {tx[C], ty[C]}});
    Labels(23, Italic, {{tx[C], ty[C], 12, -12, "C = C'"}, {0, 0, 190, 300, "SC"}});
}

void RayParallelToPlane() {
    using namespace PointScene;
    const double s = Sx();
    const double Sxp = CentreX;
    const double Syp = CentreY;
    Select(ThinPen(DarkBlue));
    DrawLine(Sxp - 160 * s, Syp, Sxp + 160 * s, Syp);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sxp, Syp}, {Sxp - 100 * s, Syp}});
    Labels(23, Italic, {{Sxp - 100 * s, Syp, -3, 3, "D"}, {0, 0, 290, 125, "SD || П"}});
}

void CompetingPoints() {
    using namespace PointScene;
    const double Sxp = CentreX;
    const double Syp = CentreY;
    ClearScreen();
    DrawPicturePlane(false);
    ProjectingLineOfA();
    const double a1x = 0.7 * Sxp + 0.3 * tx[AImage], a1y = 0.7 * Syp + 0.3 * ty[AImage];
    const double a2x = 0.2 * Sxp + 0.8 * tx[AImage], a2y = 0.2 * Syp + 0.8 * ty[AImage];
    const double ax[3] = {a1x, a2x, tx[A3]};
    const double ay[3] = {a1y, a2y, ty[A3]};
    Dots(ThinPen(Red), ColorBrush(Red), {{Sxp, Syp}});
    for (int i = 0; i < 3; ++i) Dots(ThinPen(Red), ColorBrush(Red), {{ax[i], ay[i]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[AImage], ty[AImage]}});
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    for (int i = 0; i < 3; ++i) Label(ax[i], ay[i], 15, -15, "A");
    ReleaseFont();
    LabelFont(18, Times, Regular);
    static const char* const Digits[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) Label(ax[i], ay[i], 29, -4, Digits[i]);
    ReleaseFont();
    LabelsSAndAPrime();
    Text1_1Page2();
}

void ProjectionOfSegment() {
    using namespace SegmentScene;
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    DrawPicturePlane(true);
    CentreX = 320 * s;
    CentreY = 100 * t;
    tx[AImage] = 100 * s;
    ty[AImage] = 400 * t;
    tx[BImage] = 360 * s;
    ty[BImage] = 450 * t;
    ty[A] = 240 * t;
    tx[A] = XAtHeight(CentreX, CentreY, tx[AImage], ty[AImage], ty[A]);
    ty[B] = 310 * t;
    tx[B] = XAtHeight(CentreX, CentreY, tx[BImage], ty[BImage], ty[B]);
    Select(ThinPen(Blue));
    DrawLine(CentreX, CentreY, tx[AImage], ty[AImage]);
    DrawLine(CentreX, CentreY, tx[BImage], ty[BImage]);
    Select(ThickPen(Red));
    Select(ColorBrush(Red));
    DrawLine(tx[AImage], ty[AImage], tx[BImage], ty[BImage]);
    DrawLine(tx[A], ty[A], tx[B], ty[B]);
    Dots(ThinPen(Red), ColorBrush(Red), {{CentreX, CentreY}}, 2);
    SelectTextColour(BlackText);
    // clang-format off
    static const TextLine Labels[] = {{335, 80, "S"},   {199, 220, "A"}, {355, 300, "B"},
                                      {82, 377, "A'"},  {372, 430, "B'"}};
    // clang-format on
    PrintLines(Labels, Trunc(23 * t), Times, Italic, 0);
    Text1_1Page3();
}

void ProjectingPlaneOfSegment() {
    using namespace SegmentScene;
    const double t = Sy();
    const double dx = 0.013 * (tx[BImage] - tx[AImage]);
    const double k = (ty[BImage] - ty[AImage]) / (tx[BImage] - tx[AImage]);
    const double far = 350 * t;
    for (double x = tx[AImage] + dx; x < tx[BImage]; x += dx) {
        const double py = ty[AImage] + (x - tx[AImage]) * k;
        const double qx = XAtHeight(CentreX, CentreY, x, py, far);
        Select(ThinPen(Blue));
        DrawLine(CentreX, CentreY, tx[AImage], ty[AImage]);
        DrawLine(CentreX, CentreY, x, py);
        Select(ThickPen(Red));
        Select(ColorBrush(Red));
        DrawLine(tx[AImage], ty[AImage], tx[BImage], ty[BImage]);
        DrawLine(tx[A], ty[A], tx[B], ty[B]);
        Dots(ThinPen(Red), ColorBrush(Red), {{CentreX, CentreY}}, 2);
        Sleep(10);
        Select(ThinPen(White));
        DrawLine(CentreX, CentreY, x, py);
        Select(ThinPen(LightGrey));
        DrawLine(qx, far, x, py);
    }
    Select(ThinPen(Blue));
    DrawLine(CentreX, CentreY, tx[BImage], ty[BImage]);
}

void TwoLines() {
    using namespace ParallelsScene;
    ClearScreen();
    DrawPicturePlane(false, PlaneBesidePages);
    ComputeLineScene();
    Select(ThickPen(DarkBlue));
    DrawLine(tx[M0], ty[M0], tx[M], ty[M]);
    DrawLine(tx[N0], ty[N0], tx[N], ty[N]);
    DrawLine(tx[MAtPlaneEdge], ty[MAtPlaneEdge], tx[MEnd], ty[MEnd]);
    DrawLine(tx[NAtPlaneEdge], ty[NAtPlaneEdge], tx[NEnd], ty[NEnd]);
    Dots(ThinPen(Red), ColorBrush(Red), {{CentreX, CentreY}});
    Select(DashedPen(Blue));
    DrawLine(tx[M], ty[M], tx[MAtPlaneEdge], ty[MAtPlaneEdge]);
    DrawLine(tx[N], ty[N], tx[NAtPlaneEdge], ty[NAtPlaneEdge]);
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {{CentreX, CentreY, -25, -20, "S"}, {tx[M0], ty[M0], -28, 15, "m"}, {tx[N0], ty[N0], -28, 20, "n"}});
    Text1_1Page3();
    Text1_1Page4();
}

void ProjectingLinesOfMN() {
    using namespace ParallelsScene;
    Select(ThinPen(Blue));
    DrawLine(CentreX, CentreY, tx[M], ty[M]);
    DrawLine(CentreX, CentreY, tx[N], ty[N]);
    Select(ThickPen(Red));
    Select(ColorBrush(Red));
    Dot(CentreX, CentreY, 3);
    Select(ThickPen(Purple));
    Select(ColorBrush(Purple));
    Dot(tx[M] + 1, ty[M], 3);
    Dot(tx[N] + 1, ty[N], 3);
    Labels(21, Italic, {{0, 0, 73, 420, "M=M'"}, {0, 0, 327, 390, "N=N'"}});
}

void VanishingPointK() {
    using namespace ParallelsScene;
    Select(ThinPen(Blue));
    DrawLine(CentreX, CentreY, tx[KImage], ty[KImage]);
    Select(ThickPen(Purple));
    Select(ColorBrush(Purple));
    Dot(tx[KImage] + 1, ty[KImage], 3);
    Labels(21, Italic, {{0, 0, 281, 272, "k"}, {0, 0, 221, 450, "K'"}});
}

void ImagesOfParallels() {
    using namespace ParallelsScene;
    Select(ThickPen(Purple));
    DrawLine(tx[MImageStart], ty[MImageStart], tx[MImageEnd], ty[MImageEnd]);
    DrawLine(tx[NImageStart], ty[NImageStart], tx[NImageEnd], ty[NImageEnd]);
    Labels(21, Italic, {{0, 0, 176, 408, "m'"}, {0, 0, 266, 393, "n'"}});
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

constexpr HeightRule Body = BandedHeight(22, 22, 21.5, 20);
// Pages 1 and 2 hold the page's widest lines ("чае эта прямая не
// параллельна плоскости проекций"): from ScaleY 1.15 to 1.35 they take 21.5,
// the height of the band above 1.5, since at 22 those lines pass the margin.
constexpr HeightRule Wide = BandedHeight(21.5, 22, 21.5, 20);

const TextLine Page1Lines[] = {
    {400, 40, "S - центр проецирования,"},
    {400, 61, "П - плоскость проекций."},
    {400, 88, "Через любую точку пространства и точку S мож-"},
    {385, 111, "но провести  единственную прямую. В общем слу-"},
    {383, 134, "чае эта прямая не параллельна плоскости проекций"},
    {385, 157, "и пересекает последнюю в единственной точке."},
    {400, 182, "SA - проецирующая прямая,"},
    {400, 203, "A' - проекция точки A на плоскость П."},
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
    {380, 120, "но восстановить исходную точку  в  пространстве -"},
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
    {420, 160, "проекций  П  по  прямой  A' B' ."},
};
// clang-format on
const PageBlock Page3Runs[] = {
    {.height = Body, .colour = BlackText, .lines = Page3Black},
};
const PageDescription Page3 = {.height = Body,
                               .colour = BlueText,
                               .lines = Page3Blue,
                               .title = {410, 10, "Свойства центрального проецирования", 22, BlueText},
                               .runs = Page3Runs};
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
const PageDescription Page4 = {.height = Body, .colour = BlueText, .lines = Page4Blue, .runs = Page4Runs};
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
const PageDescription Page5 = {.height = Body, .colour = BlueText, .lines = Page5Blue, .runs = Page5Runs};
MORLIN_PAGE("1.1", Page5);

}  // namespace

void Text1_1Page1() { PrintPage(Page1); }
void Text1_1Page2() { PrintPage(Page2); }
void Text1_1Page3() { PrintPage(Page3); }
void Text1_1Page4() { PrintPage(Page4); }
void Text1_1Page5() { PrintPage(Page5); }

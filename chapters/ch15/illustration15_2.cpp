// Illustration 15.2: the perspective of a line.  The ray plane through S
// and AB cuts the picture in A'B'; with the secondary projection A'1B'1,
// P and D it fixes the line.  Then in the picture: the vanishing point L'
// and the origin N', a line in general position with M' = M'1, a
// horizontal line, a line perpendicular to the picture, lines in particular
// positions, and a segment parallel to the picture keeping the ratio of its
// parts.  Points in design units in the file's own table, each drawn at its
// whole device pixel.
#include "chapters/ch15/ch15_1.h"

#include <cmath>
#include <cstring>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 80;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr Brush PlaneBrush = TanBrush;

// The left end of the base line k in the pictures of scenes 2 and 3.
constexpr double PictureLeft = 30;

// Scene 1: the line AB over the apparatus, its secondary projection A1B1,
// and the picture view beside it (entries from 50) where the perspective is
// built from the vanishing point L' and the origin N'.
namespace LineInSpace {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    A = 14, B, A1, B1, A1OnBase, B1OnBase,   // the line, its secondary projection, where S1A1 and S1B1 cross k
    AImage1, BImage1, AImage, BImage, HorizonAboveA, HorizonAboveB,   // the perspectives, the horizon above A1OnBase and B1OnBase
    ViewHorizonLeft = 50, ViewHorizonRight, ViewBaseLeft, ViewBaseRight, ViewAImage, ViewBImage, ViewAImage1, ViewBImage1,   // the picture view: h, k, the perspectives carried over
    ViewLImage1, ViewLImage, ViewNImage1, ViewNImage, ViewP, ViewD,   // L'1, L', N'1, N', P and the distance point D
    TickOnSP, D, TickOnPD, ViewTickOnPD   // the ticks of the equal lengths SP = PD, D on the horizon of scene 1
};
// clang-format on
}  // namespace LineInSpace

// The picture of scenes 2 and 3: k, h, A'B' and its secondary projection
// A'1B'1.
namespace Picture {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImage = 4, BImage, AImage1, BImage1
};
// clang-format on
}  // namespace Picture

// Scene 2 at step 4: a line in general position with its trace M' = M'1, its
// origin N' and its vanishing point L'.
namespace GeneralLine {
using namespace Picture;
// clang-format off
enum : int {
    MImage = 8, NImage1, LImage1, NImage, LImage
};
// clang-format on
}  // namespace GeneralLine

// Scene 2 from step 5: a horizontal line vanishing in L' = L'1 on h, and the
// line n perpendicular to the picture, through N' to P.
namespace HorizontalLine {
using namespace Picture;
// clang-format off
enum : int {
    LImage = 8, NImage1, P, NImage
};
// clang-format on
}  // namespace HorizontalLine

// Scene 3: lines in particular positions, AB and CD parallel to the picture,
// CD also to the object plane, E' the foot of EF perpendicular to it; A', B'
// and the y of A'1 are kept for scene 4.
namespace ParticularLines {
using namespace Picture;
// clang-format off
enum : int {
    CImage = 8, DImage, CImage1, DImage1, EImage,
    KeptAImage = 25, KeptBImage, KeptAImage1   // kept: A', B', and A'1's y (Y only)
};
// clang-format on
}  // namespace ParticularLines

// Scene 4: the segment AB parallel to the picture divided at T, its
// perspective A'B' divided at T' in the same ratio, and T' on A'B' of scene
// 3 (entries 24-27).
namespace RatioSegment {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    A1OnBase = 14, B1OnBase, A1, B1, A, B,   // where S1A1 and S1B1 cross k, the secondary projection, the segment
    AImage, BImage, TImage, T, TImageOnScene3,   // the perspectives, T' and T, T' on scene 3
    KeptAImage, KeptBImage, KeptAImage1   // scene 3's A', B' and A'1's y
};
// clang-format on
}  // namespace RatioSegment

// The scale of the oblique apparatus of scenes 1 and 4, which the scenes
// build on.
double Scale;

// The oblique apparatus of scenes 1 and 4 at the scale s (kept in Scale)
// with the standing point at (u s, v s) from the origin.
void BuildOblique(double ox, double oy, double s, double u, double v) {
    Scale = s;
    const double width = 110 * s * 1.1;
    const double depth = 50 * s;
    const double side = 30 * s * 1.5;
    BuildApparatus(d, {{ox, oy}, {width, -depth}, {depth, side}, 0.3, 100 * s, {u * s, v * s}, 50 * s});
}

// Scene 1 and the picture view beside it (LineInSpace).
void BuildScene1() {
    using namespace LineInSpace;
    BuildOblique(10, 320, 2.5, 28, 15);
    const double s = Scale;
    d.Set(A, X[PlaneDepthEnd] + 12 * s, Y[PlaneDepthEnd] - 65 * s);  // A
    d.Set(B, X[PlaneDepthEnd] - 15 * s, Y[PlaneDepthEnd] + 20 * s);  // B
    d.Set(A1, X[A], Y[A] + 100 * s);                                 // A1
    d.Set(B1, X[B], Y[B] + 43 * s);                                  // B1
    const double kSlope = (Y[BaseEnd] - Y[BaseStart]) / (X[BaseEnd] - X[BaseStart]);
    const Pt a1OnBase = IntersectLines({X[BaseStart], Y[BaseStart]}, kSlope, {X[S1], Y[S1]},
                                       (Y[A1] - Y[S1]) / (X[A1] - X[S1]));
    d.Set(A1OnBase, a1OnBase.x, a1OnBase.y);
    const Pt b1OnBase = IntersectLines({X[BaseStart], Y[BaseStart]}, kSlope, {X[S1], Y[S1]},
                                       (Y[B1] - Y[S1]) / (X[B1] - X[S1]));
    d.Set(B1OnBase, b1OnBase.x, b1OnBase.y);
    PointAtX(d, AImage1, S, d.Slope(S, A1), X[A1OnBase]);  // A'1
    PointAtX(d, BImage1, S, d.Slope(S, B1), X[B1OnBase]);  // B'1
    PointAtX(d, AImage, S, d.Slope(S, A), X[A1OnBase]);    // A'
    PointAtX(d, BImage, S, d.Slope(S, B), X[B1OnBase]);    // B'
    PointAtX(d, HorizonAboveA, HorizonStart, d.Slope(HorizonStart, HorizonEnd), X[A1OnBase]);
    PointAtX(d, HorizonAboveB, HorizonStart, d.Slope(HorizonStart, HorizonEnd), X[B1OnBase]);
    // The picture view: the horizon at y 380, the base line the eye height
    // lower, heights carried over from scene 1's horizon.
    d.Set(ViewHorizonLeft, X[PlaneFarCorner] + 30, 380);
    d.Set(ViewHorizonRight, X[ViewHorizonLeft] + 310, 380);
    const double base = 380 - (Y[S] - Y[S1]);
    d.Set(ViewBaseLeft, X[ViewHorizonLeft], base);
    d.Set(ViewBaseRight, X[ViewHorizonRight], base);
    d.Set(ViewAImage, X[ViewHorizonLeft] + 150, 380 + (Y[AImage] - Y[HorizonAboveA]) - 2);
    d.Set(ViewBImage, X[ViewAImage] + std::hypot(X[BImage] - X[AImage], Y[BImage] - Y[AImage]) - 10,
          380 + (Y[BImage] - Y[HorizonAboveB]) + 2);
    d.Set(ViewAImage1, X[ViewAImage], 380 + (Y[AImage1] - Y[HorizonAboveA]) + 5);
    d.Set(ViewBImage1, X[ViewBImage], 380 + (Y[BImage1] - Y[HorizonAboveA]) - 7);
    const double rayLSlope = (Y[ViewBImage1] - Y[ViewAImage1]) / (X[ViewBImage1] - X[ViewAImage1]);
    d.Set(ViewLImage1, X[ViewAImage1] + (380 - Y[ViewAImage1]) / rayLSlope, 380);          // L'1
    PointAtX(d, ViewLImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), X[ViewLImage1]);  // L'
    d.Set(ViewNImage1, X[ViewAImage1] + (base - Y[ViewAImage1]) / rayLSlope, base);        // N'1
    PointAtX(d, ViewNImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), X[ViewNImage1]);  // N'
    d.Set(ViewP, X[ViewAImage] - 20, 380);                                                 // P
    d.Set(ViewD, X[ViewP] - std::hypot(X[P1] - X[S1], Y[P1] - Y[S1]), 380);                // D
    d.Set(TickOnSP, 0.45 * X[S] + 0.55 * X[P], 0.45 * Y[S] + 0.55 * Y[P]);
    d.Set(D, 0.92 * X[HorizonStart] + 0.08 * X[P], 0.92 * Y[HorizonStart] + 0.08 * Y[P]);
    d.Set(TickOnPD, (X[D] + X[P]) / 2, (Y[D] + Y[P]) / 2);
    d.Set(ViewTickOnPD, 0.6 * X[ViewP] + 0.4 * X[ViewD], 0.6 * Y[ViewP] + 0.4 * Y[ViewD]);
}

// Scene 2 at step 4: a line in general position.
void BuildScene2() {
    using namespace GeneralLine;
    d.Set(BaseLeft, PictureLeft, 450);
    d.Set(BaseRight, X[BaseLeft] + 340, Y[BaseLeft]);
    d.Set(HorizonLeft, X[BaseLeft], Y[BaseLeft] - 150);
    d.Set(HorizonRight, X[BaseRight], Y[HorizonLeft]);
    d.Set(AImage, X[HorizonLeft] + 80, Y[HorizonLeft] - 60);  // A'
    d.Set(BImage, X[AImage] + 100, Y[HorizonLeft] + 20);      // B'
    d.Set(AImage1, X[AImage], Y[BaseLeft] - 15);              // A'1
    d.Set(BImage1, X[BImage], Y[BaseLeft] - 75);              // B'1
    const Pt mImage = IntersectLines({X[AImage], Y[AImage]}, (Y[BImage] - Y[AImage]) / (X[BImage] - X[AImage]),
                                     {X[AImage1], Y[AImage1]}, (Y[BImage1] - Y[AImage1]) / (X[BImage1] - X[AImage1]));
    d.Set(MImage, mImage.x, mImage.y);                                          // M' = M'1
    MeetLevel(d, NImage1, AImage1, d.Slope(AImage1, BImage1), Y[BaseLeft]);     // N'1
    MeetLevel(d, LImage1, AImage1, d.Slope(AImage1, BImage1), Y[HorizonLeft]);  // L'1
    PointAtX(d, NImage, AImage, d.Slope(AImage, BImage), X[NImage1]);           // N'
    PointAtX(d, LImage, AImage, d.Slope(AImage, BImage), X[LImage1]);           // L'
}

// Scene 2 at step 5: a horizontal line, and the line n perpendicular to
// the picture.
void ChangeScene2() {
    using namespace HorizontalLine;
    d.Set(AImage, X[AImage] - 50, Y[HorizonLeft] - 110);                    // A'
    d.Set(BImage, X[BImage] - 50, Y[HorizonLeft] - 30);                     // B'
    MeetLevel(d, LImage, AImage, d.Slope(AImage, BImage), Y[HorizonLeft]);  // L' = L'1
    d.Set(BImage1, X[BImage], Y[LImage] + 36);                              // B'1
    PointAtX(d, AImage1, BImage1, d.Slope(BImage1, LImage), X[AImage]);     // A'1
    d.Set(NImage1, X[BaseRight] - 15, Y[BaseLeft]);                         // N'1
    d.Set(P, X[LImage] + 65, Y[HorizonLeft]);                               // P
    d.Set(NImage, X[NImage1], Y[HorizonLeft] - 80);                         // N'
}

// Scene 3: lines in particular positions.
void BuildScene3() {
    using namespace ParticularLines;
    d.Set(BaseLeft, PictureLeft, 400);
    d.Set(BaseRight, X[BaseLeft] + 370, 400);
    d.Set(HorizonLeft, X[BaseLeft], Y[BaseLeft] - 180);
    d.Set(HorizonRight, X[BaseRight], Y[BaseRight] - 180);
    const double h = Y[HorizonLeft];
    d.Set(AImage, X[HorizonLeft] + 40, Y[HorizonLeft] - 60);  // A'
    d.Set(BImage, X[AImage] + 90, h + 30);                    // B'
    d.Set(AImage1, X[AImage], h + 70);                        // A'1
    d.Set(BImage1, X[BImage], h + 70);                        // B'1
    d.Set(CImage, X[BImage] + 40, h - 30);                    // C'
    d.Set(DImage, X[CImage] + 100, Y[CImage]);                // D'
    d.Set(CImage1, X[CImage], h + 45);                        // C'1
    d.Set(DImage1, X[DImage], Y[CImage1]);                    // D'1
    d.Set(EImage, X[DImage1] + 40, h - 80);                   // E'
    d.Set(KeptAImage, X[AImage], Y[AImage]);
    d.Set(KeptBImage, X[BImage], Y[BImage]);
    Y[KeptAImage1] = Y[AImage1];
}

// Scene 4: a segment parallel to the picture, divided in a ratio.
void BuildScene4() {
    using namespace RatioSegment;
    BuildOblique(440, 450, 2, 22, 12);
    const double s = Scale;
    d.Set(A1OnBase, 0.75 * X[BaseStart] + 0.25 * X[BaseEnd], 0.75 * Y[BaseStart] + 0.25 * Y[BaseEnd]);
    d.Set(B1OnBase, 0.45 * X[BaseStart] + 0.55 * X[BaseEnd], 0.45 * Y[BaseStart] + 0.55 * Y[BaseEnd]);
    const double k = (Y[A1OnBase] - Y[S1]) / (X[A1OnBase] - X[S1]);
    const Crossings a1Crossings = IntersectLineCircle({X[A1OnBase], Y[A1OnBase]}, 54 * s, {X[S1], Y[S1]}, k);
    d.Set(A1, a1Crossings.b.x, a1Crossings.b.y);  // A1
    d.Set(B1, IntersectLines({X[A1], Y[A1]}, (Y[BaseEnd] - Y[BaseStart]) / (X[BaseEnd] - X[BaseStart]), {X[S1], Y[S1]},
                             (Y[B1OnBase] - Y[S1]) / (X[B1OnBase] - X[S1])));             // B1
    d.Set(A, X[A1], Y[A1] - 80 * s);                                                      // A
    d.Set(B, X[B1], Y[B1] - 50 * s);                                                      // B
    PointAtX(d, AImage, S, d.Slope(S, A), X[A1OnBase]);                                   // A'
    PointAtX(d, BImage, S, d.Slope(S, B), X[B1OnBase]);                                   // B'
    d.Set(TImage, 0.7 * X[AImage] + 0.3 * X[BImage], 0.7 * Y[AImage] + 0.3 * Y[BImage]);  // T'
    d.Set(T, 0.7 * X[A] + 0.3 * X[B], 0.7 * Y[A] + 0.3 * Y[B]);                           // T
    d.Set(TImageOnScene3, 0.7 * X[KeptAImage] + 0.3 * X[KeptBImage],
          0.7 * Y[KeptAImage] + 0.3 * Y[KeptBImage]);  // T' on scene 3
}

void RayPlaneThroughAB() {
    using namespace LineInSpace;
    SetCaption("    15.2  Перспектива  прямой  линии");
    BuildScene1();
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    d.Polygon({S, A, B});
    d.Polygon({S, A1, B1});
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(d, PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(d, BaseStart, 4));
    d.Line(PlaneOrigin, PlaneDepthEnd);
    d.Line(S1, A1);
    d.Line(S1, B1);
    Select(ThinPen(Red));
    for (int i : {A, B, A1, B1}) d.Line(S, i);
    Select(EmeraldPen);
    d.Line(A, A1);
    d.Line(B, B1);
    d.Line(A1OnBase, AImage);
    d.Line(B1OnBase, BImage);
    d.Path({S, S1, P1, P, S});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, S1, A, B, A1, B1, P1, P});
    Select(ThickPen(DarkBlue));
    d.Line(HorizonStart, HorizonEnd);
    d.Line(A, B);
    d.Line(A1, B1);
    d.Line(BaseStart, BaseEnd);
    d.Line(AImage1, BImage1);
    d.Line(AImage, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage1, BImage1, AImage, BImage}, 2);
    Path(ThinPen(Black), {d.At(BImage), ShiftedBy(d.At(BImage), 10, -20), ShiftedBy(d.At(BImage), 27, -20)});
    Path({d.At(AImage1), ShiftedBy(d.At(AImage1), -15, 45), ShiftedBy(d.At(AImage1), -35, 45)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -25, 12, -8, 26);
    d.Labels(19, Times, Italic,
             {{A1, 9, -10, "A"},
              {B1, -22, 0, "B"},
              {P, -13, 5, "P"},
              {P1, -12, -30, "P"},
              {AImage, 9, -10, "A'"},
              {BImage, 13, -38, "B'"},
              {BImage1, 6, -15, "B'"},
              {AImage1, -32, 22, "A'"},
              {S, -15, -10, "S"},
              {BaseEnd, 5, 3, "k"},
              {HorizonStart, -15, -10, "h"},
              {S1, -3, 3, "S"},
              {A, -19, -13, "A"},
              {B, 8, -8, "B"}});
    d.Labels(13, Times, Regular,
             {{S1, 7, 13, "1"},
              {A1, 20, 0, "1"},
              {B1, -10, 9, "1"},
              {P1, -5, -20, "1"},
              {BImage1, 16, -5, "1"},
              {AImage1, -22, 32, "1"}});
    Text15_2Page1();
}

void PerspectiveAndSecondaryProjection() {
    using namespace LineInSpace;
    Select(ThickPen(Black));
    d.Line(ViewHorizonLeft, ViewHorizonRight);
    d.Line(ViewBaseLeft, ViewBaseRight);
    Select(ThickPen(DarkBlue));
    d.Line(ViewAImage, ViewBImage);
    d.Line(ViewAImage1, ViewBImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ViewAImage, ViewBImage, ViewAImage1, ViewBImage1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ViewP, ViewD, D});
    Select(ThickPen(Black));
    Tick(d.At(TickOnSP), -3, -5, 3, 5);
    Tick(d.At(TickOnPD), -3, 5, 3, -5);
    Tick(d.At(ViewTickOnPD), -3, 4, 3, -4);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic,
             {{ViewP, -5, -22, "P"},
              {ViewD, -5, -22, "D"},
              {ViewAImage, -3, -25, "A'"},
              {ViewBImage, -12, 5, "B'"},
              {ViewAImage1, -10, 5, "A'"},
              {ViewBImage1, -10, 5, "B'"},
              {D, 3, -20, "D"},
              {ViewBaseLeft, 10, 3, "k"},
              {ViewHorizonLeft, 10, -20, "h"}});
    d.Labels(13, Times, Regular, {{ViewAImage1, 0, 15, "1"}, {ViewBImage1, 0, 15, "1"}});
}

void VanishingPoint() {
    using namespace LineInSpace;
    d.Line(EmeraldPen, ViewLImage1, ViewLImage);
    Select(ThinPen(DarkBlue));
    d.Line(ViewAImage1, ViewLImage1);
    d.Line(ViewAImage, ViewLImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ViewLImage1, ViewLImage}, 2);
    d.Dots({ViewAImage, ViewBImage, ViewAImage1});
    d.Labels(19, Times, Italic, {{ViewLImage1, -10, 4, "L'"}, {ViewLImage, -20, -10, "L'"}});
    d.Labels(13, Times, Regular, {{ViewLImage1, 0, 14, "1"}});
    Text15_2Page2();
}

void OriginPoint() {
    using namespace LineInSpace;
    d.Line(EmeraldPen, ViewNImage1, ViewNImage);
    Select(ThinPen(DarkBlue));
    d.Line(ViewBImage1, ViewNImage1);
    d.Line(ViewBImage, ViewNImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ViewNImage1, ViewNImage}, 2);
    d.Dots({ViewBImage, ViewBImage1});
    d.Labels(19, Times, Italic, {{ViewNImage1, -8, 4, "N'"}, {ViewNImage, -5, -25, "N'"}});
    d.Labels(13, Times, Regular, {{ViewNImage1, 2, 14, "1"}});
    Text15_2Page3();
}

// k and h of scene 2 or 3, A'B' with A'1B'1 and their links.
void PictureLines(double labelDx) {
    using namespace Picture;
    BaseLineAndHorizon(d);
    Select(ThickPen(DarkBlue));
    d.Line(AImage, BImage);
    d.Line(AImage1, BImage1);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {{BaseLeft, labelDx, 3, "k"}, {HorizonLeft, labelDx, 3, "h"}});
}

void LineInGeneralPosition() {
    using namespace GeneralLine;
    BuildScene2();
    ClearScreen();
    PictureLines(10);
    Select(EmeraldPen);
    d.Line(AImage, AImage1);
    d.Line(BImage, BImage1);
    d.Line(NImage1, NImage);
    d.Line(LImage1, LImage);
    Select(ThinPen(DarkBlue));
    d.Line(BImage, LImage);
    d.Line(AImage, NImage);
    d.Line(AImage1, NImage1);
    d.Line(BImage1, LImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AImage, BImage, AImage1, BImage1, MImage, NImage1, LImage1, NImage, LImage}, 2);
    d.Labels(19, Times, Italic,
             {{AImage, 0, -22, "A'"},
              {BImage, -20, -3, "B'"},
              {AImage1, 7, -8, "A'"},
              {BImage1, -4, 4, "B'"},
              {NImage, -5, -21, "N'"},
              {NImage1, -6, 3, "N'"},
              {LImage, 8, -8, "L'"},
              {LImage1, -6, -25, "L'"},
              {MImage, 14, -8, "M' = M'"}});
    d.Labels(13, Times, Regular,
             {{AImage1, 17, 2, "1"},
              {BImage1, 6, 14, "1"},
              {NImage1, 4, 13, "1"},
              {LImage1, 4, -15, "1"},
              {MImage, 65, 2, "1"}});
    Text15_2Page4();
}

void HorizontalLineInPicture() {
    using namespace HorizontalLine;
    ChangeScene2();
    WhiteRectPx(0, 0, d.At(BaseRight).x, ScreenHeight);
    PictureLines(5);
    Select(EmeraldPen);
    d.Line(AImage, AImage1);
    d.Line(BImage, BImage1);
    Select(ThinPen(DarkBlue));
    d.Line(BImage, LImage);
    d.Line(BImage1, LImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, BImage, AImage1, BImage1, LImage}, 2);
    d.Labels(19, Times, Italic,
             {{AImage, 0, -22, "A'"},
              {BImage, -20, -3, "B'"},
              {AImage1, 7, -8, "A'"},
              {BImage1, -4, 4, "B'"},
              {LImage, -2, 3, "L' = L'"}});
    d.Labels(13, Times, Regular, {{AImage1, 17, 2, "1"}, {BImage1, 6, 14, "1"}, {LImage, 40, 13, "1"}});
    Text15_2Page5();
}

void PerpendicularToPicture() {
    using namespace HorizontalLine;
    d.Line(EmeraldPen, NImage1, NImage);
    Select(ThickPen(DarkBlue));
    d.Line(NImage1, P);
    d.Line(NImage, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {NImage1, NImage}, 2);
    d.Dots({P});
    d.Labels(
        19, Times, Italic,
        {{P, 40, -62, "n'"}, {P, 35, 85, "n'"}, {P, -4, -22, "P"}, {NImage, -7, -21, "N'"}, {NImage1, -6, 3, "N'"}});
    d.Labels(13, Times, Regular, {{P, 45, 95, "1"}, {NImage1, 4, 13, "1"}});
    Text15_2Page6();
}

void LinesInParticularPositions() {
    using namespace ParticularLines;
    BuildScene3();
    ClearScreen();
    const Pt f = XOfYOf(d.At(EImage), ShiftedBy(d.At(BaseLeft), 0, -100));  // F'
    const Pt e1 = XOfYOf(d.At(EImage), ShiftedBy(d.At(BaseLeft), 0, -40));  // E'1 = F'1
    PictureLines(5);
    Select(ThickPen(DarkBlue));
    d.Line(CImage, DImage);
    d.Line(CImage1, DImage1);
    Line(d.At(EImage), f);
    Select(EmeraldPen);
    d.Line(AImage, AImage1);
    d.Line(BImage, BImage1);
    d.Line(CImage, CImage1);
    d.Line(DImage, DImage1);
    Line(e1, f);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(AImage), d.At(BImage), d.At(AImage1), d.At(BImage1), d.At(CImage), d.At(DImage), d.At(CImage1),
          d.At(DImage1), d.At(EImage), f},
         2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {e1});
    Labels(19, Times, Italic,
           {LabelNear(d.At(AImage), 0, -22, "A'"), LabelNear(d.At(BImage), -20, -3, "B'"),
            LabelNear(d.At(AImage1), -5, 4, "A'"), LabelNear(d.At(BImage1), -8, 4, "B'"),
            LabelNear(d.At(CImage), -2, -22, "C'"), LabelNear(d.At(DImage), -9, -22, "D'"),
            LabelNear(d.At(CImage1), -2, 4, "C'"), LabelNear(d.At(DImage1), -10, 4, "D'"),
            LabelNear(d.At(EImage), 10, -10, "E'"), LabelNear(f, 10, -10, "F'"), LabelNear(e1, -22, 5, "E'  = F'")});
    Labels(13, Times, Regular,
           {LabelNear(d.At(AImage1), 5, 14, "1"), LabelNear(d.At(BImage1), 2, 14, "1"),
            LabelNear(d.At(CImage1), 8, 14, "1"), LabelNear(d.At(DImage1), 2, 14, "1"), LabelNear(e1, -12, 15, "1"),
            LabelNear(e1, 25, 15, "1")});
    // The legend: AB ∥ П0, CD ∥ П0, CD ∥ П1, EF ⊥ П1.
    const Pt a = XOfYOf(d.At(AImage), d.At(HorizonLeft)), c = XOfYOf(d.At(CImage), d.At(HorizonLeft)),
             e = XOfYOf(d.At(DImage1), d.At(HorizonLeft));
    Labels(19, Times, Italic,
           {LabelNear(a, 10, -140, "AB"), LabelNear(c, 10, -140, "CD"), LabelNear(c, 10, -120, "CD"),
            LabelNear(e, 15, -140, "EF")});
    // Each sign's subscript after the ink of its П: one unit below the
    // sign's top for П0, eleven for П1.
    struct Relation {
        Pt at;
        double dy;
        const char *sign, *index;
        double indexDy;
    };
    const Relation relations[] = {{a, -143, "|| P", "0", -142},
                                  {c, -143, "|| P", "0", -142},
                                  {c, -123, "|| P", "1", -112},
                                  {e, -142, "^ P", "1", -131}};
    constexpr SetFont sign = LabelRunFont(22, Symbol, Regular), index = LabelRunFont(13, Times, Regular);
    for (const Relation& r : relations) {
        const Pt place = ShiftedBy(r.at, 37, 0);
        PrintSetLabel(place.x, r.at.y + Sy(r.dy), {{sign, 0, r.sign}, {index, 0.5, r.index, r.indexDy - r.dy}});
    }
    Text15_2Page7();
}

void SegmentParallelToPicture() {
    using namespace RatioSegment;
    BuildScene4();
    const Pt t1 = XOfYOf(d.At(TImageOnScene3), d.At(KeptAImage1));  // T'1 on scene 3
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    d.Polygon({S, A, B});
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(d, PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(d, BaseStart, 4));
    Select(EmeraldPen);
    d.Line(S, S1);
    d.Line(A1, A);
    d.Line(B1, B);
    d.Line(A1OnBase, AImage);
    d.Line(B1OnBase, BImage);
    Line(d.At(TImageOnScene3), t1);
    Select(ThinPen(Red));
    d.Line(S, A);
    d.Line(S, B);
    d.Line(S, T);
    Select(ThickPen(DarkBlue));
    d.Line(BaseStart, BaseEnd);
    d.Line(A1, B1);
    d.Line(A, B);
    d.Line(AImage, BImage);
    Select(ThinPen(DarkBlue));
    d.Line(PlaneOrigin, PlaneDepthEnd);
    d.Line(S1, A1);
    d.Line(S1, B1);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(S), d.At(S1), d.At(A1), d.At(B1), d.At(A), d.At(B), d.At(AImage), d.At(BImage), d.At(TImage), d.At(T),
          d.At(TImageOnScene3), t1},
         2);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -25, 12, -8, 26);
    Labels(19, Times, Italic,
           {LabelNear(d.At(BaseEnd), 5, 3, "k"), LabelNear(d.At(S), -15, -10, "S"), LabelNear(d.At(S1), 5, 2, "S"),
            LabelNear(d.At(A), 10, -10, "A"), LabelNear(d.At(B), 8, -10, "B"), LabelNear(d.At(AImage), -10, -20, "A'"),
            LabelNear(d.At(BImage), 6, 2, "B'"), LabelNear(d.At(T), 8, -10, "T"), LabelNear(d.At(TImage), 10, -5, "T'"),
            LabelNear(d.At(TImageOnScene3), -2, -23, "T'"), LabelNear(t1, -2, 3, "T'"),
            LabelNear(d.At(A1), 8, -15, "A"), LabelNear(d.At(B1), 6, -25, "B")});
    Labels(13, Times, Regular,
           {LabelNear(t1, 7, 13, "1"), LabelNear(d.At(S1), 15, 12, "1"), LabelNear(d.At(A1), 18, -5, "1"),
            LabelNear(d.At(B1), 16, -15, "1")});
    // The ratio, its last group the secondary projections (A'1T'1 : T'1B'1):
    // each subscript after its letter's ink, each prime at its letter.
    constexpr SetFont letters = LabelRunFont(19, Times, Italic), index = LabelRunFont(13, Times, Regular);
    const POINT ratioAt = d.PixelPoint(Pt{50, 450});
    PrintSetLabel(ratioAt.x, ratioAt.y,
                  {{letters, 0, "A T : T B = A' T' : T' B' = A'"},
                   {index, 0.5, "1", 10},
                   {letters, 5, "T'"},
                   {index, 0.5, "1", 10},
                   {letters, 1, ": T'"},
                   {index, 0.5, "1", 10},
                   {letters, 5, "B'"},
                   {index, 0.5, "1", 10}});
    Text15_2Page8();
}

const StepRoutine Steps[] = {
    RayPlaneThroughAB,       PerspectiveAndSecondaryProjection, VanishingPoint,         OriginPoint,
    LineInGeneralPosition,   HorizontalLineInPicture,           PerpendicularToPicture, LinesInParticularPositions,
    SegmentParallelToPicture};

}  // namespace

void Illustration15_2() { RunStep(Steps); }

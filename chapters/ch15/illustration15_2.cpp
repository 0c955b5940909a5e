// Illustration 15.2: the perspective of a line.  The ray plane through S
// and AB cuts the picture in A'B'; with the secondary projection A'1B'1,
// P and D it fixes the line.  Then in the picture: the vanishing point L'
// and the origin N', a line in general position with M' = M'1, a
// horizontal line, a line perpendicular to the picture, lines in particular
// positions, and a segment parallel to the picture keeping the ratio of its
// parts.  Points in design units; every step draws from the device copy of
// the points.
#include "chapters/ch15/ch15_1.h"

#include <cmath>
#include <cstring>

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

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
    KeptAImage = 25, KeptBImage, KeptAImage1   // kept: A', B', and A'1's y (ty only)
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
    OriginX = ox;
    OriginY = oy;
    Scale = s;
    const double width = 110 * s * 1.1;
    const double depth = 50 * s;
    const double side = 30 * s * 1.5;
    BuildApparatus({{OriginX, OriginY}, {width, -depth}, {depth, side}, 0.3, 100 * s, {u * s, v * s}, 50 * s});
}

// Scene 1 and the picture view beside it (LineInSpace).
void BuildScene1() {
    using namespace LineInSpace;
    BuildOblique(10, 320, 2.5, 28, 15);
    const double s = Scale;
    d.Set(A, tx[PlaneDepthEnd] + 12 * s, ty[PlaneDepthEnd] - 65 * s);  // A
    d.Set(B, tx[PlaneDepthEnd] - 15 * s, ty[PlaneDepthEnd] + 20 * s);  // B
    d.Set(A1, tx[A], ty[A] + 100 * s);                                 // A1
    d.Set(B1, tx[B], ty[B] + 43 * s);                                  // B1
    const double kSlope = (ty[BaseEnd] - ty[BaseStart]) / (tx[BaseEnd] - tx[BaseStart]);
    const Pt a1OnBase = IntersectLines({tx[BaseStart], ty[BaseStart]}, kSlope, {tx[S1], ty[S1]},
                                       (ty[A1] - ty[S1]) / (tx[A1] - tx[S1]));
    d.Set(A1OnBase, a1OnBase.x, a1OnBase.y);
    const Pt b1OnBase = IntersectLines({tx[BaseStart], ty[BaseStart]}, kSlope, {tx[S1], ty[S1]},
                                       (ty[B1] - ty[S1]) / (tx[B1] - tx[S1]));
    d.Set(B1OnBase, b1OnBase.x, b1OnBase.y);
    PointAtX(d, AImage1, S, d.Slope(S, A1), tx[A1OnBase]);  // A'1
    PointAtX(d, BImage1, S, d.Slope(S, B1), tx[B1OnBase]);  // B'1
    PointAtX(d, AImage, S, d.Slope(S, A), tx[A1OnBase]);    // A'
    PointAtX(d, BImage, S, d.Slope(S, B), tx[B1OnBase]);    // B'
    PointAtX(d, HorizonAboveA, HorizonStart, d.Slope(HorizonStart, HorizonEnd), tx[A1OnBase]);
    PointAtX(d, HorizonAboveB, HorizonStart, d.Slope(HorizonStart, HorizonEnd), tx[B1OnBase]);
    // The picture view: the horizon at y 380, the base line the eye height
    // lower, heights carried over from scene 1's horizon.
    d.Set(ViewHorizonLeft, tx[PlaneFarCorner] + 30, 380);
    d.Set(ViewHorizonRight, tx[ViewHorizonLeft] + 310, 380);
    const double base = 380 - (ty[S] - ty[S1]);
    d.Set(ViewBaseLeft, tx[ViewHorizonLeft], base);
    d.Set(ViewBaseRight, tx[ViewHorizonRight], base);
    d.Set(ViewAImage, tx[ViewHorizonLeft] + 150, 380 + (ty[AImage] - ty[HorizonAboveA]) - 2);
    d.Set(ViewBImage, tx[ViewAImage] + std::hypot(tx[BImage] - tx[AImage], ty[BImage] - ty[AImage]) - 10,
          380 + (ty[BImage] - ty[HorizonAboveB]) + 2);
    d.Set(ViewAImage1, tx[ViewAImage], 380 + (ty[AImage1] - ty[HorizonAboveA]) + 5);
    d.Set(ViewBImage1, tx[ViewBImage], 380 + (ty[BImage1] - ty[HorizonAboveA]) - 7);
    const double rayLSlope = (ty[ViewBImage1] - ty[ViewAImage1]) / (tx[ViewBImage1] - tx[ViewAImage1]);
    d.Set(ViewLImage1, tx[ViewAImage1] + (380 - ty[ViewAImage1]) / rayLSlope, 380);         // L'1
    PointAtX(d, ViewLImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), tx[ViewLImage1]);  // L'
    d.Set(ViewNImage1, tx[ViewAImage1] + (base - ty[ViewAImage1]) / rayLSlope, base);       // N'1
    PointAtX(d, ViewNImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), tx[ViewNImage1]);  // N'
    d.Set(ViewP, tx[ViewAImage] - 20, 380);                                                 // P
    d.Set(ViewD, tx[ViewP] - std::hypot(tx[P1] - tx[S1], ty[P1] - ty[S1]), 380);            // D
    d.Set(TickOnSP, 0.45 * tx[S] + 0.55 * tx[P], 0.45 * ty[S] + 0.55 * ty[P]);
    d.Set(D, 0.92 * tx[HorizonStart] + 0.08 * tx[P], 0.92 * ty[HorizonStart] + 0.08 * ty[P]);
    d.Set(TickOnPD, (tx[D] + tx[P]) / 2, (ty[D] + ty[P]) / 2);
    d.Set(ViewTickOnPD, 0.6 * tx[ViewP] + 0.4 * tx[ViewD], 0.6 * ty[ViewP] + 0.4 * ty[ViewD]);
}

// Scene 2 at step 4: a line in general position.
void BuildScene2() {
    using namespace GeneralLine;
    OriginX = 30;
    OriginY = 450;
    d.Set(BaseLeft, OriginX, OriginY);
    d.Set(BaseRight, tx[BaseLeft] + 340, ty[BaseLeft]);
    d.Set(HorizonLeft, tx[BaseLeft], ty[BaseLeft] - 150);
    d.Set(HorizonRight, tx[BaseRight], ty[HorizonLeft]);
    d.Set(AImage, tx[HorizonLeft] + 80, ty[HorizonLeft] - 60);  // A'
    d.Set(BImage, tx[AImage] + 100, ty[HorizonLeft] + 20);      // B'
    d.Set(AImage1, tx[AImage], ty[BaseLeft] - 15);              // A'1
    d.Set(BImage1, tx[BImage], ty[BaseLeft] - 75);              // B'1
    const Pt mImage = IntersectLines({tx[AImage], ty[AImage]}, (ty[BImage] - ty[AImage]) / (tx[BImage] - tx[AImage]),
                                     {tx[AImage1], ty[AImage1]},
                                     (ty[BImage1] - ty[AImage1]) / (tx[BImage1] - tx[AImage1]));
    d.Set(MImage, mImage.x, mImage.y);                                        // M' = M'1
    MeetLevel(NImage1, AImage1, d.Slope(AImage1, BImage1), ty[BaseLeft]);     // N'1
    MeetLevel(LImage1, AImage1, d.Slope(AImage1, BImage1), ty[HorizonLeft]);  // L'1
    PointAtX(d, NImage, AImage, d.Slope(AImage, BImage), tx[NImage1]);        // N'
    PointAtX(d, LImage, AImage, d.Slope(AImage, BImage), tx[LImage1]);        // L'
}

// Scene 2 at step 5: a horizontal line, and the line n perpendicular to
// the picture.
void ChangeScene2() {
    using namespace HorizontalLine;
    d.Set(AImage, tx[AImage] - 50, ty[HorizonLeft] - 110);                // A'
    d.Set(BImage, tx[BImage] - 50, ty[HorizonLeft] - 30);                 // B'
    MeetLevel(LImage, AImage, d.Slope(AImage, BImage), ty[HorizonLeft]);  // L' = L'1
    d.Set(BImage1, tx[BImage], ty[LImage] + 36);                          // B'1
    PointAtX(d, AImage1, BImage1, d.Slope(BImage1, LImage), tx[AImage]);  // A'1
    d.Set(NImage1, tx[BaseRight] - 15, ty[BaseLeft]);                     // N'1
    d.Set(P, tx[LImage] + 65, ty[HorizonLeft]);                           // P
    d.Set(NImage, tx[NImage1], ty[HorizonLeft] - 80);                     // N'
}

// Scene 3: lines in particular positions.
void BuildScene3() {
    using namespace ParticularLines;
    d.Set(BaseLeft, OriginX, 400);
    d.Set(BaseRight, tx[BaseLeft] + 370, 400);
    d.Set(HorizonLeft, tx[BaseLeft], ty[BaseLeft] - 180);
    d.Set(HorizonRight, tx[BaseRight], ty[BaseRight] - 180);
    const double h = ty[HorizonLeft];
    d.Set(AImage, tx[HorizonLeft] + 40, ty[HorizonLeft] - 60);  // A'
    d.Set(BImage, tx[AImage] + 90, h + 30);                     // B'
    d.Set(AImage1, tx[AImage], h + 70);                         // A'1
    d.Set(BImage1, tx[BImage], h + 70);                         // B'1
    d.Set(CImage, tx[BImage] + 40, h - 30);                     // C'
    d.Set(DImage, tx[CImage] + 100, ty[CImage]);                // D'
    d.Set(CImage1, tx[CImage], h + 45);                         // C'1
    d.Set(DImage1, tx[DImage], ty[CImage1]);                    // D'1
    d.Set(EImage, tx[DImage1] + 40, h - 80);                    // E'
    d.Set(KeptAImage, tx[AImage], ty[AImage]);
    d.Set(KeptBImage, tx[BImage], ty[BImage]);
    ty[KeptAImage1] = ty[AImage1];
}

// Scene 4: a segment parallel to the picture, divided in a ratio.
void BuildScene4() {
    using namespace RatioSegment;
    BuildOblique(440, 450, 2, 22, 12);
    const double s = Scale;
    d.Set(A1OnBase, 0.75 * tx[BaseStart] + 0.25 * tx[BaseEnd], 0.75 * ty[BaseStart] + 0.25 * ty[BaseEnd]);
    d.Set(B1OnBase, 0.45 * tx[BaseStart] + 0.55 * tx[BaseEnd], 0.45 * ty[BaseStart] + 0.55 * ty[BaseEnd]);
    const double k = (ty[A1OnBase] - ty[S1]) / (tx[A1OnBase] - tx[S1]);
    const Crossings a1Crossings = IntersectLineCircle({tx[A1OnBase], ty[A1OnBase]}, 54 * s, {tx[S1], ty[S1]}, k);
    d.Set(A1, a1Crossings.b.x, a1Crossings.b.y);  // A1
    d.Set(B1, IntersectLines({tx[A1], ty[A1]}, (ty[BaseEnd] - ty[BaseStart]) / (tx[BaseEnd] - tx[BaseStart]),
                             {tx[S1], ty[S1]}, (ty[B1OnBase] - ty[S1]) / (tx[B1OnBase] - tx[S1])));  // B1
    d.Set(A, tx[A1], ty[A1] - 80 * s);                                                               // A
    d.Set(B, tx[B1], ty[B1] - 50 * s);                                                               // B
    PointAtX(d, AImage, S, d.Slope(S, A), tx[A1OnBase]);                                             // A'
    PointAtX(d, BImage, S, d.Slope(S, B), tx[B1OnBase]);                                             // B'
    d.Set(TImage, 0.7 * tx[AImage] + 0.3 * tx[BImage], 0.7 * ty[AImage] + 0.3 * ty[BImage]);         // T'
    d.Set(T, 0.7 * tx[A] + 0.3 * tx[B], 0.7 * ty[A] + 0.3 * ty[B]);                                  // T
    d.Set(TImageOnScene3, 0.7 * tx[KeptAImage] + 0.3 * tx[KeptBImage],
          0.7 * ty[KeptAImage] + 0.3 * ty[KeptBImage]);  // T' on scene 3
}

void RayPlaneThroughAB() {
    using namespace LineInSpace;
    SetCaption("    15.2  Перспектива  прямой  линии");
    BuildScene1();
    CopyTableToDevice(0, 79);
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    PolygonOf({DevicePt(S), DevicePt(A), DevicePt(B)});
    PolygonOf({DevicePt(S), DevicePt(A1), DevicePt(B1)});
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(BaseStart, 4));
    Line(DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd));
    Line(DevicePt(S1), DevicePt(A1));
    Line(DevicePt(S1), DevicePt(B1));
    Select(ThinPen(Red));
    for (int i : {A, B, A1, B1}) Line(DevicePt(S), DevicePt(i));
    Select(EmeraldPen);
    Line(DevicePt(A), DevicePt(A1));
    Line(DevicePt(B), DevicePt(B1));
    Line(DevicePt(A1OnBase), DevicePt(AImage));
    Line(DevicePt(B1OnBase), DevicePt(BImage));
    Path({DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P), DevicePt(S)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(S), DevicePt(S1), DevicePt(A), DevicePt(B), DevicePt(A1), DevicePt(B1), DevicePt(P1), DevicePt(P)});
    Select(ThickPen(DarkBlue));
    Line(DevicePt(HorizonStart), DevicePt(HorizonEnd));
    Line(DevicePt(A), DevicePt(B));
    Line(DevicePt(A1), DevicePt(B1));
    Line(DevicePt(BaseStart), DevicePt(BaseEnd));
    Line(DevicePt(AImage1), DevicePt(BImage1));
    Line(DevicePt(AImage), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage1), DevicePt(BImage1), DevicePt(AImage), DevicePt(BImage)}, 2);
    Path(ThinPen(Black),
         {DevicePt(BImage), ShiftedBy(DevicePt(BImage), 10, -20), ShiftedBy(DevicePt(BImage), 27, -20)});
    Path({DevicePt(AImage1), ShiftedBy(DevicePt(AImage1), -15, 45), ShiftedBy(DevicePt(AImage1), -35, 45)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(A1), 9, -10, "A"), LabelNear(DevicePt(B1), -22, 0, "B"),
            LabelNear(DevicePt(P), -13, 5, "P"), LabelNear(DevicePt(P1), -12, -30, "P"),
            LabelNear(DevicePt(AImage), 9, -10, "A'"), LabelNear(DevicePt(BImage), 13, -38, "B'"),
            LabelNear(DevicePt(BImage1), 6, -15, "B'"), LabelNear(DevicePt(AImage1), -32, 22, "A'"),
            LabelNear(DevicePt(S), -15, -10, "S"), LabelNear(DevicePt(BaseEnd), 5, 3, "k"),
            LabelNear(DevicePt(HorizonStart), -15, -10, "h"), LabelNear(DevicePt(S1), -3, 3, "S"),
            LabelNear(DevicePt(A), -19, -13, "A"), LabelNear(DevicePt(B), 8, -8, "B")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(S1), 7, 13, "1"), LabelNear(DevicePt(A1), 20, 0, "1"),
            LabelNear(DevicePt(B1), -10, 9, "1"), LabelNear(DevicePt(P1), -5, -20, "1"),
            LabelNear(DevicePt(BImage1), 16, -5, "1"), LabelNear(DevicePt(AImage1), -22, 32, "1")});
    Text15_2Page1();
}

void PerspectiveAndSecondaryProjection() {
    using namespace LineInSpace;
    Select(ThickPen(Black));
    Line(DevicePt(ViewHorizonLeft), DevicePt(ViewHorizonRight));
    Line(DevicePt(ViewBaseLeft), DevicePt(ViewBaseRight));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(ViewAImage), DevicePt(ViewBImage));
    Line(DevicePt(ViewAImage1), DevicePt(ViewBImage1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(ViewAImage), DevicePt(ViewBImage), DevicePt(ViewAImage1), DevicePt(ViewBImage1)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(ViewP), DevicePt(ViewD), DevicePt(D)});
    Select(ThickPen(Black));
    Tick(DevicePt(TickOnSP), -3, -5, 3, 5);
    Tick(DevicePt(TickOnPD), -3, 5, 3, -5);
    Tick(DevicePt(ViewTickOnPD), -3, 4, 3, -4);
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(ViewP), -5, -22, "P"), LabelNear(DevicePt(ViewD), -5, -22, "D"),
            LabelNear(DevicePt(ViewAImage), -3, -25, "A'"), LabelNear(DevicePt(ViewBImage), -12, 5, "B'"),
            LabelNear(DevicePt(ViewAImage1), -10, 5, "A'"), LabelNear(DevicePt(ViewBImage1), -10, 5, "B'"),
            LabelNear(DevicePt(D), 3, -20, "D"), LabelNear(DevicePt(ViewBaseLeft), 10, 3, "k"),
            LabelNear(DevicePt(ViewHorizonLeft), 10, -20, "h")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(ViewAImage1), 0, 15, "1"), LabelNear(DevicePt(ViewBImage1), 0, 15, "1")});
}

void VanishingPoint() {
    using namespace LineInSpace;
    Line(EmeraldPen, DevicePt(ViewLImage1), DevicePt(ViewLImage));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(ViewAImage1), DevicePt(ViewLImage1));
    Line(DevicePt(ViewAImage), DevicePt(ViewLImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(ViewLImage1), DevicePt(ViewLImage)}, 2);
    Dots({DevicePt(ViewAImage), DevicePt(ViewBImage), DevicePt(ViewAImage1)});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(ViewLImage1), -10, 4, "L'"), LabelNear(DevicePt(ViewLImage), -20, -10, "L'")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(ViewLImage1), 0, 14, "1")});
    Text15_2Page2();
}

void OriginPoint() {
    using namespace LineInSpace;
    Line(EmeraldPen, DevicePt(ViewNImage1), DevicePt(ViewNImage));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(ViewBImage1), DevicePt(ViewNImage1));
    Line(DevicePt(ViewBImage), DevicePt(ViewNImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(ViewNImage1), DevicePt(ViewNImage)}, 2);
    Dots({DevicePt(ViewBImage), DevicePt(ViewBImage1)});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(ViewNImage1), -8, 4, "N'"), LabelNear(DevicePt(ViewNImage), -5, -25, "N'")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(ViewNImage1), 2, 14, "1")});
    Text15_2Page3();
}

// k and h of scene 2 or 3, A'B' with A'1B'1 and their links.
void PictureLines(double labelDx) {
    using namespace Picture;
    BaseLineAndHorizon();
    Select(ThickPen(DarkBlue));
    Line(DevicePt(AImage), DevicePt(BImage));
    Line(DevicePt(AImage1), DevicePt(BImage1));
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(BaseLeft), labelDx, 3, "k"), LabelNear(DevicePt(HorizonLeft), labelDx, 3, "h")});
}

void LineInGeneralPosition() {
    using namespace GeneralLine;
    BuildScene2();
    CopyTableToDevice(0, 12);
    ClearScreen();
    PictureLines(10);
    Select(EmeraldPen);
    Line(DevicePt(AImage), DevicePt(AImage1));
    Line(DevicePt(BImage), DevicePt(BImage1));
    Line(DevicePt(NImage1), DevicePt(NImage));
    Line(DevicePt(LImage1), DevicePt(LImage));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(BImage), DevicePt(LImage));
    Line(DevicePt(AImage), DevicePt(NImage));
    Line(DevicePt(AImage1), DevicePt(NImage1));
    Line(DevicePt(BImage1), DevicePt(LImage1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(BImage), DevicePt(AImage1), DevicePt(BImage1), DevicePt(MImage), DevicePt(NImage1),
          DevicePt(LImage1), DevicePt(NImage), DevicePt(LImage)},
         2);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(AImage), 0, -22, "A'"), LabelNear(DevicePt(BImage), -20, -3, "B'"),
            LabelNear(DevicePt(AImage1), 7, -8, "A'"), LabelNear(DevicePt(BImage1), -4, 4, "B'"),
            LabelNear(DevicePt(NImage), -5, -21, "N'"), LabelNear(DevicePt(NImage1), -6, 3, "N'"),
            LabelNear(DevicePt(LImage), 8, -8, "L'"), LabelNear(DevicePt(LImage1), -6, -25, "L'"),
            LabelNear(DevicePt(MImage), 14, -8, "M' = M'")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(AImage1), 17, 2, "1"), LabelNear(DevicePt(BImage1), 6, 14, "1"),
            LabelNear(DevicePt(NImage1), 4, 13, "1"), LabelNear(DevicePt(LImage1), 4, -15, "1"),
            LabelNear(DevicePt(MImage), 65, 2, "1")});
    Text15_2Page4();
}

void HorizontalLineInPicture() {
    using namespace HorizontalLine;
    ChangeScene2();
    CopyTableToDevice(0, 12);
    WhiteRectPx(0, 0, DevicePt(BaseRight).x, ScreenHeight);
    PictureLines(5);
    Select(EmeraldPen);
    Line(DevicePt(AImage), DevicePt(AImage1));
    Line(DevicePt(BImage), DevicePt(BImage1));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(BImage), DevicePt(LImage));
    Line(DevicePt(BImage1), DevicePt(LImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(BImage), DevicePt(AImage1), DevicePt(BImage1), DevicePt(LImage)}, 2);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(AImage), 0, -22, "A'"), LabelNear(DevicePt(BImage), -20, -3, "B'"),
            LabelNear(DevicePt(AImage1), 7, -8, "A'"), LabelNear(DevicePt(BImage1), -4, 4, "B'"),
            LabelNear(DevicePt(LImage), -2, 3, "L' = L'")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(AImage1), 17, 2, "1"), LabelNear(DevicePt(BImage1), 6, 14, "1"),
            LabelNear(DevicePt(LImage), 40, 13, "1")});
    Text15_2Page5();
}

void PerpendicularToPicture() {
    using namespace HorizontalLine;
    Line(EmeraldPen, DevicePt(NImage1), DevicePt(NImage));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(NImage1), DevicePt(P));
    Line(DevicePt(NImage), DevicePt(P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(NImage1), DevicePt(NImage)}, 2);
    Dots({DevicePt(P)});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(P), 40, -62, "n'"), LabelNear(DevicePt(P), 35, 85, "n'"),
            LabelNear(DevicePt(P), -4, -22, "P"), LabelNear(DevicePt(NImage), -7, -21, "N'"),
            LabelNear(DevicePt(NImage1), -6, 3, "N'")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(P), 45, 95, "1"), LabelNear(DevicePt(NImage1), 4, 13, "1")});
    Text15_2Page6();
}

void LinesInParticularPositions() {
    using namespace ParticularLines;
    BuildScene3();
    CopyTableToDevice(0, 12);
    ClearScreen();
    const Pt f = XOfYOf(DevicePt(EImage), ShiftedBy(DevicePt(BaseLeft), 0, -100));  // F'
    const Pt e1 = XOfYOf(DevicePt(EImage), ShiftedBy(DevicePt(BaseLeft), 0, -40));  // E'1 = F'1
    PictureLines(5);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(CImage), DevicePt(DImage));
    Line(DevicePt(CImage1), DevicePt(DImage1));
    Line(DevicePt(EImage), f);
    Select(EmeraldPen);
    Line(DevicePt(AImage), DevicePt(AImage1));
    Line(DevicePt(BImage), DevicePt(BImage1));
    Line(DevicePt(CImage), DevicePt(CImage1));
    Line(DevicePt(DImage), DevicePt(DImage1));
    Line(e1, f);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(BImage), DevicePt(AImage1), DevicePt(BImage1), DevicePt(CImage), DevicePt(DImage),
          DevicePt(CImage1), DevicePt(DImage1), DevicePt(EImage), f},
         2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {e1});
    Labels(
        19, Times, Italic,
        {LabelNear(DevicePt(AImage), 0, -22, "A'"), LabelNear(DevicePt(BImage), -20, -3, "B'"),
         LabelNear(DevicePt(AImage1), -5, 4, "A'"), LabelNear(DevicePt(BImage1), -8, 4, "B'"),
         LabelNear(DevicePt(CImage), -2, -22, "C'"), LabelNear(DevicePt(DImage), -9, -22, "D'"),
         LabelNear(DevicePt(CImage1), -2, 4, "C'"), LabelNear(DevicePt(DImage1), -10, 4, "D'"),
         LabelNear(DevicePt(EImage), 10, -10, "E'"), LabelNear(f, 10, -10, "F'"), LabelNear(e1, -22, 5, "E'  = F'")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(AImage1), 5, 14, "1"), LabelNear(DevicePt(BImage1), 2, 14, "1"),
            LabelNear(DevicePt(CImage1), 8, 14, "1"), LabelNear(DevicePt(DImage1), 2, 14, "1"),
            LabelNear(e1, -12, 15, "1"), LabelNear(e1, 25, 15, "1")});
    // The legend: AB ∥ П0, CD ∥ П0, CD ∥ П1, EF ⊥ П1.
    const Pt a = XOfYOf(DevicePt(AImage), DevicePt(HorizonLeft)), c = XOfYOf(DevicePt(CImage), DevicePt(HorizonLeft)),
             e = XOfYOf(DevicePt(DImage1), DevicePt(HorizonLeft));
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
    const Relation relations[] = {{a, -143, "| | P", "0", -142},
                                  {c, -143, "| | P", "0", -142},
                                  {c, -123, "| | P", "1", -112},
                                  {e, -142, "^ P", "1", -131}};
    const PageFont sign = {Trunc(22 * Sy()), Symbol, Regular}, index = {Trunc(13 * Sy()), Times, Regular};
    for (const Relation& r : relations) {
        const Pt place = ShiftedBy(r.at, 37, r.dy);
        PrintPiece(sign, place.x, place.y, r.sign);
        PieceAfterText(sign, place.x, r.sign, "P", index, r.index, ShiftedBy(r.at, 0, r.indexDy).y, 0.5);
    }
    Text15_2Page7();
}

void SegmentParallelToPicture() {
    using namespace RatioSegment;
    BuildScene4();
    CopyTableToDevice(0, 27);
    const Pt t1 = XOfYOf(DevicePt(TImageOnScene3), DevicePt(KeptAImage1));  // T'1 on scene 3
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    PolygonOf({DevicePt(S), DevicePt(A), DevicePt(B)});
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(BaseStart, 4));
    Select(EmeraldPen);
    Line(DevicePt(S), DevicePt(S1));
    Line(DevicePt(A1), DevicePt(A));
    Line(DevicePt(B1), DevicePt(B));
    Line(DevicePt(A1OnBase), DevicePt(AImage));
    Line(DevicePt(B1OnBase), DevicePt(BImage));
    Line(DevicePt(TImageOnScene3), t1);
    Select(ThinPen(Red));
    Line(DevicePt(S), DevicePt(A));
    Line(DevicePt(S), DevicePt(B));
    Line(DevicePt(S), DevicePt(T));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(BaseStart), DevicePt(BaseEnd));
    Line(DevicePt(A1), DevicePt(B1));
    Line(DevicePt(A), DevicePt(B));
    Line(DevicePt(AImage), DevicePt(BImage));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd));
    Line(DevicePt(S1), DevicePt(A1));
    Line(DevicePt(S1), DevicePt(B1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(S), DevicePt(S1), DevicePt(A1), DevicePt(B1), DevicePt(A), DevicePt(B), DevicePt(AImage),
          DevicePt(BImage), DevicePt(TImage), DevicePt(T), DevicePt(TImageOnScene3), t1},
         2);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(BaseEnd), 5, 3, "k"), LabelNear(DevicePt(S), -15, -10, "S"),
            LabelNear(DevicePt(S1), 5, 2, "S"), LabelNear(DevicePt(A), 10, -10, "A"),
            LabelNear(DevicePt(B), 8, -10, "B"), LabelNear(DevicePt(AImage), -10, -20, "A'"),
            LabelNear(DevicePt(BImage), 6, 2, "B'"), LabelNear(DevicePt(T), 8, -10, "T"),
            LabelNear(DevicePt(TImage), 10, -5, "T '"), LabelNear(DevicePt(TImageOnScene3), -2, -23, "T '"),
            LabelNear(t1, -2, 3, "T '"), LabelNear(DevicePt(A1), 8, -15, "A"), LabelNear(DevicePt(B1), 6, -25, "B")});
    Labels(13, Times, Regular,
           {LabelNear(t1, 7, 13, "1"), LabelNear(DevicePt(S1), 15, 12, "1"), LabelNear(DevicePt(A1), 18, -5, "1"),
            LabelNear(DevicePt(B1), 16, -15, "1")});
    // The ratio, its last group the secondary projections (A'1T'1 : T'1B'1):
    // each subscript after its letter's ink.
    const char* const ratio = "A T : T B = A' T ' : T ' B' = A' T ' : T ' B'";
    Labels(19, Times, Italic, {{0, 0, 50, 450, ratio}});
    const PageFont letters = {Trunc(19 * Sy()), Times, Italic}, index = {Trunc(13 * Sy()), Times, Regular};
    const std::size_t group = std::strlen(ratio) - std::strlen("A' T ' : T ' B'");
    for (std::size_t head : {2, 6, 12, 15})
        PieceAfterHead(letters, DevX(50), ratio, group + head, index, "1", DevY(460), 0.5);
    Text15_2Page8();
}

const StepRoutine Steps[] = {
    RayPlaneThroughAB,       PerspectiveAndSecondaryProjection, VanishingPoint,         OriginPoint,
    LineInGeneralPosition,   HorizontalLineInPicture,           PerpendicularToPicture, LinesInParticularPositions,
    SegmentParallelToPicture};

}  // namespace

void Illustration15_2() { RunStep(Steps); }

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

// Each scene keeps its points in design units in a table of its own; each
// is drawn at its whole device pixel, its marks and labels about that
// pixel.

constexpr Brush PlaneBrush = TanBrush;

// The left end of the base line k in the pictures of scenes 2 and 3.
constexpr double PictureLeft = 30;

// Scene 1: the line AB over the apparatus, its secondary projection A1B1,
// and the picture view beside it where the perspective is
// built from the vanishing point L' and the origin N'.
namespace LineInSpace {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    A = ApparatusPointCount, B, A1, B1, A1OnBase, B1OnBase,   // the line, its secondary projection, where S1A1 and S1B1 cross k
    AImage1, BImage1, AImage, BImage, HorizonAboveA, HorizonAboveB,   // the perspectives, the horizon above A1OnBase and B1OnBase
    ViewHorizonLeft, ViewHorizonRight, ViewBaseLeft, ViewBaseRight, ViewAImage, ViewBImage, ViewAImage1, ViewBImage1,   // the picture view: h, k, the perspectives carried over
    ViewLImage1, ViewLImage, ViewNImage1, ViewNImage, ViewP, ViewD,   // L'1, L', N'1, N', P and the distance point D
    TickOnSP, D, TickOnPD, ViewTickOnPD,   // the ticks of the equal lengths SP = PD, D on the horizon of scene 1
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace LineInSpace

// How many entries the picture frame (PictureFrame) takes: the picture of
// scenes 2 and 3 numbers its own points on from there.
constexpr int PictureFramePointCount = PictureFrame::HorizonRight + 1;

// The picture of scenes 2 and 3: k, h, A'B' and its secondary projection
// A'1B'1.
namespace Picture {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImage = PictureFramePointCount, BImage, AImage1, BImage1,
    PicturePointCount
};
// clang-format on
}  // namespace Picture

// Scene 2 at LineInGeneralPosition: a line in general position with its
// trace M' = M'1, its origin N' and its vanishing point L'.
namespace GeneralLine {
using namespace Picture;
// clang-format off
enum : int {
    MImage = PicturePointCount, NImage1, LImage1, NImage, LImage,
    PointCount
};
// clang-format on
}  // namespace GeneralLine

// Scene 2 from HorizontalLineInPicture on: a horizontal line vanishing in
// L' = L'1 on h, and the line n perpendicular to the picture, through N' to
// P: its points follow the general line's in the table of scene 2.
namespace HorizontalLine {
using namespace Picture;
// clang-format off
enum : int {
    LImage = GeneralLine::PointCount, NImage1, P, NImage,
    PointCount
};
// clang-format on
}  // namespace HorizontalLine

// Scene 2's table: the general line and, from HorizontalLineInPicture on,
// the horizontal line.
namespace GeneralLine {
PointTable<HorizontalLine::PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace GeneralLine
namespace HorizontalLine {
using GeneralLine::d;
using GeneralLine::Points;
}  // namespace HorizontalLine

// Scene 3: lines in particular positions, AB and CD parallel to the picture,
// CD also to the object plane, E' the foot of EF perpendicular to it; scene
// 4 reads A', B' and the y of A'1 from its table.
namespace ParticularLines {
using namespace Picture;
// clang-format off
enum : int {
    CImage = PicturePointCount, DImage, CImage1, DImage1, EImage,
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace ParticularLines

// Scene 4: the segment AB parallel to the picture divided at T, its
// perspective A'B' divided at T' in the same ratio, and T' on A'B' of scene
// 3.
namespace RatioSegment {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    A1OnBase = ApparatusPointCount, B1OnBase, A1, B1, A, B,   // where S1A1 and S1B1 cross k, the secondary projection, the segment
    AImage, BImage, TImage, T, TImageOnScene3,   // the perspectives, T' and T, T' on scene 3
    PointCount
};
// clang-format on
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
// Scene 3's A', B' and the y of its A'1, which scene 4 builds on.
inline Pt Scene3AImage() { return ParticularLines::d.Stored(ParticularLines::AImage); }
inline Pt Scene3BImage() { return ParticularLines::d.Stored(ParticularLines::BImage); }
inline double Scene3AImage1Y() { return ParticularLines::Points[ParticularLines::AImage1].y; }
}  // namespace RatioSegment

// The scales of the oblique apparatus of scenes 1 and 4, in which each
// scene lays off its points.
constexpr double Scene1Scale = 2.5, Scene4Scale = 2;

// The oblique apparatus of scenes 1 and 4 at the scale s with the standing
// point at (u s, v s) from the origin.
void BuildOblique(const View& d, double ox, double oy, double s, double u, double v) {
    const double width = 110 * s * 1.1;
    const double depth = 50 * s;
    const double side = 30 * s * 1.5;
    BuildApparatus(d, {{ox, oy}, {width, -depth}, {depth, side}, 0.3, 100 * s, {u * s, v * s}, 50 * s});
}

// Scene 1 and the picture view beside it (LineInSpace).
void BuildScene1() {
    using namespace LineInSpace;
    const double s = Scene1Scale;
    BuildOblique(d, 10, 320, s, 28, 15);
    d.Set(A, Points[PlaneDepthEnd].x + 12 * s, Points[PlaneDepthEnd].y - 65 * s);  // A
    d.Set(B, Points[PlaneDepthEnd].x - 15 * s, Points[PlaneDepthEnd].y + 20 * s);  // B
    d.Set(A1, Points[A].x, Points[A].y + 100 * s);                                 // A1
    d.Set(B1, Points[B].x, Points[B].y + 43 * s);                                  // B1
    const double kSlope = (Points[BaseEnd].y - Points[BaseStart].y) / (Points[BaseEnd].x - Points[BaseStart].x);
    const Pt a1OnBase = Meet({Points[BaseStart].x, Points[BaseStart].y}, kSlope, {Points[S1].x, Points[S1].y},
                             (Points[A1].y - Points[S1].y) / (Points[A1].x - Points[S1].x));
    d.Set(A1OnBase, a1OnBase.x, a1OnBase.y);
    const Pt b1OnBase = Meet({Points[BaseStart].x, Points[BaseStart].y}, kSlope, {Points[S1].x, Points[S1].y},
                             (Points[B1].y - Points[S1].y) / (Points[B1].x - Points[S1].x));
    d.Set(B1OnBase, b1OnBase.x, b1OnBase.y);
    d.PointAtX(AImage1, S, d.Slope(S, A1), Points[A1OnBase].x);  // A'1
    d.PointAtX(BImage1, S, d.Slope(S, B1), Points[B1OnBase].x);  // B'1
    d.PointAtX(AImage, S, d.Slope(S, A), Points[A1OnBase].x);    // A'
    d.PointAtX(BImage, S, d.Slope(S, B), Points[B1OnBase].x);    // B'
    d.PointAtX(HorizonAboveA, HorizonStart, d.Slope(HorizonStart, HorizonEnd), Points[A1OnBase].x);
    d.PointAtX(HorizonAboveB, HorizonStart, d.Slope(HorizonStart, HorizonEnd), Points[B1OnBase].x);
    // The picture view: the horizon at y 380, the base line the eye height
    // lower, heights carried over from scene 1's horizon.
    d.Set(ViewHorizonLeft, Points[PlaneFarCorner].x + 30, 380);
    d.Set(ViewHorizonRight, Points[ViewHorizonLeft].x + 310, 380);
    const double base = 380 - (Points[S].y - Points[S1].y);
    d.Set(ViewBaseLeft, Points[ViewHorizonLeft].x, base);
    d.Set(ViewBaseRight, Points[ViewHorizonRight].x, base);
    d.Set(ViewAImage, Points[ViewHorizonLeft].x + 150, 380 + (Points[AImage].y - Points[HorizonAboveA].y) - 2);
    d.Set(ViewBImage,
          Points[ViewAImage].x + std::hypot(Points[BImage].x - Points[AImage].x, Points[BImage].y - Points[AImage].y) -
              10,
          380 + (Points[BImage].y - Points[HorizonAboveB].y) + 2);
    d.Set(ViewAImage1, Points[ViewAImage].x, 380 + (Points[AImage1].y - Points[HorizonAboveA].y) + 5);
    d.Set(ViewBImage1, Points[ViewBImage].x, 380 + (Points[BImage1].y - Points[HorizonAboveA].y) - 7);
    const double rayLSlope = (Points[ViewBImage1].y - Points[ViewAImage1].y) /
                             (Points[ViewBImage1].x - Points[ViewAImage1].x);
    d.Set(ViewLImage1, Points[ViewAImage1].x + (380 - Points[ViewAImage1].y) / rayLSlope, 380);                 // L'1
    d.PointAtX(ViewLImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), Points[ViewLImage1].x);                 // L'
    d.Set(ViewNImage1, Points[ViewAImage1].x + (base - Points[ViewAImage1].y) / rayLSlope, base);               // N'1
    d.PointAtX(ViewNImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), Points[ViewNImage1].x);                 // N'
    d.Set(ViewP, Points[ViewAImage].x - 20, 380);                                                               // P
    d.Set(ViewD, Points[ViewP].x - std::hypot(Points[P1].x - Points[S1].x, Points[P1].y - Points[S1].y), 380);  // D
    d.Set(TickOnSP, 0.45 * Points[S].x + 0.55 * Points[P].x, 0.45 * Points[S].y + 0.55 * Points[P].y);
    d.Set(D, 0.92 * Points[HorizonStart].x + 0.08 * Points[P].x, 0.92 * Points[HorizonStart].y + 0.08 * Points[P].y);
    d.Set(TickOnPD, (Points[D].x + Points[P].x) / 2, (Points[D].y + Points[P].y) / 2);
    d.Set(ViewTickOnPD, 0.6 * Points[ViewP].x + 0.4 * Points[ViewD].x, 0.6 * Points[ViewP].y + 0.4 * Points[ViewD].y);
}

// Scene 2 at LineInGeneralPosition: a line in general position.
void BuildScene2() {
    using namespace GeneralLine;
    d.Set(BaseLeft, PictureLeft, 450);
    d.Set(BaseRight, Points[BaseLeft].x + 340, Points[BaseLeft].y);
    d.Set(HorizonLeft, Points[BaseLeft].x, Points[BaseLeft].y - 150);
    d.Set(HorizonRight, Points[BaseRight].x, Points[HorizonLeft].y);
    d.Set(AImage, Points[HorizonLeft].x + 80, Points[HorizonLeft].y - 60);  // A'
    d.Set(BImage, Points[AImage].x + 100, Points[HorizonLeft].y + 20);      // B'
    d.Set(AImage1, Points[AImage].x, Points[BaseLeft].y - 15);              // A'1
    d.Set(BImage1, Points[BImage].x, Points[BaseLeft].y - 75);              // B'1
    const Pt mImage = Meet({Points[AImage].x, Points[AImage].y},
                           (Points[BImage].y - Points[AImage].y) / (Points[BImage].x - Points[AImage].x),
                           {Points[AImage1].x, Points[AImage1].y},
                           (Points[BImage1].y - Points[AImage1].y) / (Points[BImage1].x - Points[AImage1].x));
    d.Set(MImage, mImage.x, mImage.y);                                                 // M' = M'1
    MeetLevel(d, NImage1, AImage1, d.Slope(AImage1, BImage1), Points[BaseLeft].y);     // N'1
    MeetLevel(d, LImage1, AImage1, d.Slope(AImage1, BImage1), Points[HorizonLeft].y);  // L'1
    d.PointAtX(NImage, AImage, d.Slope(AImage, BImage), Points[NImage1].x);            // N'
    d.PointAtX(LImage, AImage, d.Slope(AImage, BImage), Points[LImage1].x);            // L'
}

// Scene 2 at HorizontalLineInPicture: a horizontal line, and the line n
// perpendicular to the picture.
void ChangeScene2() {
    using namespace HorizontalLine;
    d.Set(AImage, Points[AImage].x - 50, Points[HorizonLeft].y - 110);             // A'
    d.Set(BImage, Points[BImage].x - 50, Points[HorizonLeft].y - 30);              // B'
    MeetLevel(d, LImage, AImage, d.Slope(AImage, BImage), Points[HorizonLeft].y);  // L' = L'1
    d.Set(BImage1, Points[BImage].x, Points[LImage].y + 36);                       // B'1
    d.PointAtX(AImage1, BImage1, d.Slope(BImage1, LImage), Points[AImage].x);      // A'1
    d.Set(NImage1, Points[BaseRight].x - 15, Points[BaseLeft].y);                  // N'1
    d.Set(P, Points[LImage].x + 65, Points[HorizonLeft].y);                        // P
    d.Set(NImage, Points[NImage1].x, Points[HorizonLeft].y - 80);                  // N'
}

// Scene 3: lines in particular positions.
void BuildScene3() {
    using namespace ParticularLines;
    d.Set(BaseLeft, PictureLeft, 400);
    d.Set(BaseRight, Points[BaseLeft].x + 370, 400);
    d.Set(HorizonLeft, Points[BaseLeft].x, Points[BaseLeft].y - 180);
    d.Set(HorizonRight, Points[BaseRight].x, Points[BaseRight].y - 180);
    const double h = Points[HorizonLeft].y;
    d.Set(AImage, Points[HorizonLeft].x + 40, Points[HorizonLeft].y - 60);  // A'
    d.Set(BImage, Points[AImage].x + 90, h + 30);                           // B'
    d.Set(AImage1, Points[AImage].x, h + 70);                               // A'1
    d.Set(BImage1, Points[BImage].x, h + 70);                               // B'1
    d.Set(CImage, Points[BImage].x + 40, h - 30);                           // C'
    d.Set(DImage, Points[CImage].x + 100, Points[CImage].y);                // D'
    d.Set(CImage1, Points[CImage].x, h + 45);                               // C'1
    d.Set(DImage1, Points[DImage].x, Points[CImage1].y);                    // D'1
    d.Set(EImage, Points[DImage1].x + 40, h - 80);                          // E'
}

// Scene 4: a segment parallel to the picture, divided in a ratio.
void BuildScene4() {
    using namespace RatioSegment;
    const double s = Scene4Scale;
    BuildOblique(d, 440, 450, s, 22, 12);
    d.Set(A1OnBase, 0.75 * Points[BaseStart].x + 0.25 * Points[BaseEnd].x,
          0.75 * Points[BaseStart].y + 0.25 * Points[BaseEnd].y);
    d.Set(B1OnBase, 0.45 * Points[BaseStart].x + 0.55 * Points[BaseEnd].x,
          0.45 * Points[BaseStart].y + 0.55 * Points[BaseEnd].y);
    const double k = (Points[A1OnBase].y - Points[S1].y) / (Points[A1OnBase].x - Points[S1].x);
    const Crossings a1Crossings = LineMeetsCircle({Points[A1OnBase].x, Points[A1OnBase].y}, 54 * s,
                                                  {Points[S1].x, Points[S1].y}, k);
    d.Set(A1, a1Crossings.b.x, a1Crossings.b.y);  // A1
    d.Set(B1, Meet({Points[A1].x, Points[A1].y},
                   (Points[BaseEnd].y - Points[BaseStart].y) / (Points[BaseEnd].x - Points[BaseStart].x),
                   {Points[S1].x, Points[S1].y},
                   (Points[B1OnBase].y - Points[S1].y) / (Points[B1OnBase].x - Points[S1].x)));  // B1
    d.Set(A, Points[A1].x, Points[A1].y - 80 * s);                                               // A
    d.Set(B, Points[B1].x, Points[B1].y - 50 * s);                                               // B
    d.PointAtX(AImage, S, d.Slope(S, A), Points[A1OnBase].x);                                    // A'
    d.PointAtX(BImage, S, d.Slope(S, B), Points[B1OnBase].x);                                    // B'
    d.Set(TImage, 0.7 * Points[AImage].x + 0.3 * Points[BImage].x,
          0.7 * Points[AImage].y + 0.3 * Points[BImage].y);                                  // T'
    d.Set(T, 0.7 * Points[A].x + 0.3 * Points[B].x, 0.7 * Points[A].y + 0.3 * Points[B].y);  // T
    d.Set(TImageOnScene3, 0.7 * Scene3AImage().x + 0.3 * Scene3BImage().x,
          0.7 * Scene3AImage().y + 0.3 * Scene3BImage().y);  // T' on scene 3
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
    d.Polygon(EntryRun(d, PlaneOrigin, 4).data(), 4);
    d.Polygon(EntryRun(d, BaseStart, 4).data(), 4);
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
    d.Path(ThinPen(Black), d.Stored(BImage), {{0, 0}, {10, -20}, {27, -20}});
    d.Path(d.Stored(AImage1), {{0, 0}, {-15, 45}, {-35, 45}});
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
    d.Tick(TickOnSP, -3, -5, 3, 5);
    d.Tick(TickOnPD, -3, 5, 3, -5);
    d.Tick(ViewTickOnPD, -3, 4, 3, -4);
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
void PictureLines(const View& d, double labelDx) {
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
    PictureLines(d, 10);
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
    WhiteToBottomEdge(0, 0, Points[BaseRight].x);
    PictureLines(d, 5);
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
    const Pt f{Points[EImage].x, Points[BaseLeft].y - 100};  // F'
    const Pt e1{Points[EImage].x, Points[BaseLeft].y - 40};  // E'1 = F'1
    PictureLines(d, 5);
    Select(ThickPen(DarkBlue));
    d.Line(CImage, DImage);
    d.Line(CImage1, DImage1);
    d.Line(d.Stored(EImage), f);
    Select(EmeraldPen);
    d.Line(AImage, AImage1);
    d.Line(BImage, BImage1);
    d.Line(CImage, CImage1);
    d.Line(DImage, DImage1);
    d.Line(e1, f);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(AImage), d.Stored(BImage), d.Stored(AImage1), d.Stored(BImage1), d.Stored(CImage),
            d.Stored(DImage), d.Stored(CImage1), d.Stored(DImage1), d.Stored(EImage), f},
           2);
    d.Dot(e1, DarkBlue);
    d.Labels(
        19, Times, Italic,
        {FreeLabel{d.Stored(AImage), 0, -22, "A'"}, FreeLabel{d.Stored(BImage), -20, -3, "B'"},
         FreeLabel{d.Stored(AImage1), -5, 4, "A'"}, FreeLabel{d.Stored(BImage1), -8, 4, "B'"},
         FreeLabel{d.Stored(CImage), -2, -22, "C'"}, FreeLabel{d.Stored(DImage), -9, -22, "D'"},
         FreeLabel{d.Stored(CImage1), -2, 4, "C'"}, FreeLabel{d.Stored(DImage1), -10, 4, "D'"},
         FreeLabel{d.Stored(EImage), 10, -10, "E'"}, FreeLabel{f, 10, -10, "F'"}, FreeLabel{e1, -22, 5, "E'  = F'"}});
    d.Labels(13, Times, Regular,
             {FreeLabel{d.Stored(AImage1), 5, 14, "1"}, FreeLabel{d.Stored(BImage1), 2, 14, "1"},
              FreeLabel{d.Stored(CImage1), 8, 14, "1"}, FreeLabel{d.Stored(DImage1), 2, 14, "1"},
              FreeLabel{e1, -12, 15, "1"}, FreeLabel{e1, 25, 15, "1"}});
    // The legend: AB ∥ П0, CD ∥ П0, CD ∥ П1, EF ⊥ П1.
    const Pt a{Points[AImage].x, Points[HorizonLeft].y}, c{Points[CImage].x, Points[HorizonLeft].y},
        e = Pt{Points[DImage1].x, Points[HorizonLeft].y};
    d.Labels(19, Times, Italic,
             {FreeLabel{a, 10, -140, "AB"}, FreeLabel{c, 10, -140, "CD"}, FreeLabel{c, 10, -120, "CD"},
              FreeLabel{e, 15, -140, "EF"}});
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
        d.SetLabelAbout(LabelPlace(r.at, 37, 0), {{sign, 0, r.sign, r.dy}, {index, 0.5, r.index, r.indexDy}});
    }
    Text15_2Page7();
}

void SegmentParallelToPicture() {
    using namespace RatioSegment;
    BuildScene4();
    const Pt t1{Points[TImageOnScene3].x, Scene3AImage1Y()};  // T'1 on scene 3
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    d.Polygon({S, A, B});
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    d.Polygon(EntryRun(d, PlaneOrigin, 4).data(), 4);
    d.Polygon(EntryRun(d, BaseStart, 4).data(), 4);
    Select(EmeraldPen);
    d.Line(S, S1);
    d.Line(A1, A);
    d.Line(B1, B);
    d.Line(A1OnBase, AImage);
    d.Line(B1OnBase, BImage);
    d.Line(d.Stored(TImageOnScene3), t1);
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
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(S), d.Stored(S1), d.Stored(A1), d.Stored(B1), d.Stored(A), d.Stored(B), d.Stored(AImage),
            d.Stored(BImage), d.Stored(TImage), d.Stored(T), d.Stored(TImageOnScene3), t1},
           2);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -25, 12, -8, 26);
    d.Labels(19, Times, Italic,
             {FreeLabel{d.Stored(BaseEnd), 5, 3, "k"}, FreeLabel{d.Stored(S), -15, -10, "S"},
              FreeLabel{d.Stored(S1), 5, 2, "S"}, FreeLabel{d.Stored(A), 10, -10, "A"},
              FreeLabel{d.Stored(B), 8, -10, "B"}, FreeLabel{d.Stored(AImage), -10, -20, "A'"},
              FreeLabel{d.Stored(BImage), 6, 2, "B'"}, FreeLabel{d.Stored(T), 8, -10, "T"},
              FreeLabel{d.Stored(TImage), 10, -5, "T'"}, FreeLabel{d.Stored(TImageOnScene3), -2, -23, "T'"},
              FreeLabel{t1, -2, 3, "T'"}, FreeLabel{d.Stored(A1), 8, -15, "A"}, FreeLabel{d.Stored(B1), 6, -25, "B"}});
    d.Labels(13, Times, Regular,
             {FreeLabel{t1, 7, 13, "1"}, FreeLabel{d.Stored(S1), 15, 12, "1"}, FreeLabel{d.Stored(A1), 18, -5, "1"},
              FreeLabel{d.Stored(B1), 16, -15, "1"}});
    // The ratio, its last group the secondary projections (A'1T'1 : T'1B'1):
    // each subscript after its letter's ink, each prime at its letter.
    constexpr SetFont letters = LabelRunFont(19, Times, Italic), index = LabelRunFont(13, Times, Regular);
    d.SetLabelAbout(Pt{50, 450}, 0, 0,
                    {{letters, 0, "AT : TB = A'T' : T'B' = A'"},
                     {index, 0.5, "1", 10},
                     {letters, 1, "T'"},
                     {index, 0.5, "1", 10},
                     {letters, 1, ": T'"},
                     {index, 0.5, "1", 10},
                     {letters, 1, "B'"},
                     {index, 0.5, "1", 10}});
    Text15_2Page8();
}

const StepRoutine Steps[] = {
    RayPlaneThroughAB,       PerspectiveAndSecondaryProjection, VanishingPoint,         OriginPoint,
    LineInGeneralPosition,   HorizontalLineInPicture,           PerpendicularToPicture, LinesInParticularPositions,
    SegmentParallelToPicture};

}  // namespace

void Illustration15_2() { RunStep(Steps); }

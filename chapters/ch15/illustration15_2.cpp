// Illustration 15.2: the perspective of a line.  The ray plane through S
// and AB cuts the picture in A'B'; with the secondary projection A'1B'1,
// P and D it fixes the line.  Then in the picture: the vanishing point L'
// and the origin N', a line in general position with M' = M'1, a
// horizontal line, a line perpendicular to the picture, lines in particular
// positions, and a segment parallel to the picture keeping the ratio of its
// parts.  Each scene keeps its points in a table of its own, built from
// the givens below.
#include "chapters/ch15/ch15_1.h"

#include <cmath>
#include <cstring>

namespace {

constexpr Brush PlaneBrush = TanBrush;
// Pens and brushes by role (LinkPen and RayPlaneBrush are the chapter's):
// the picture's horizon and base line and the ticks of equal lengths, the
// given lines and their perspectives, the construction lines, the visual
// rays, the leaders to the labels, the white edge of a ray plane; a
// point's dot open (white), the principal, distance and eye points filled.
constexpr Pen PictureLinePen = ThickPen(Black);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Pen RayPen = ThinPen(Red);
constexpr Pen LeaderPen = ThinPen(Black);
constexpr Pen PlaneEdgePen = ThinPen(White);
constexpr Brush OpenDot = ColorBrush(White);
constexpr Brush VanishingDot = ColorBrush(DarkBlue);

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
// CD also to the object plane, E' the foot of EF perpendicular to it, F'
// and E'1 = F'1 plumb above E'; scene
// 4 reads A', B' and the y of A'1 from its table.
namespace ParticularLines {
using namespace Picture;
// clang-format off
enum : int {
    CImage = PicturePointCount, DImage, CImage1, DImage1, EImage, FImage, EImage1,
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

// The oblique apparatus in units of its scale: the object plane's depth
// edge 110 across (drawn 1.1 times as long) and 50 up, its side edge 50
// across and 30 down (drawn 1.5 times as long); k at 0.3 of the way along
// the depth edges, the picture 100 high, the eye 50 above the object plane.
constexpr double DepthAcross = 110, DepthStretch = 1.1, DepthRise = 50, SideDown = 30, SideStretch = 1.5;
constexpr double BaseShare = 0.3, PictureHeight = 100, ObliqueEyeHeight = 50;

// The oblique apparatus of scenes 1 and 4 at the scale s from the origin,
// with the standing point at stand s from it.
void BuildOblique(const View& d, Pt origin, double s, Pt stand) {
    const double width = DepthAcross * s * DepthStretch;
    const double depth = DepthRise * s;
    const double side = SideDown * s * SideStretch;
    BuildApparatus(d, {origin,
                       {width, -depth},
                       {depth, side},
                       BaseShare,
                       PictureHeight * s,
                       {stand.x * s, stand.y * s},
                       ObliqueEyeHeight * s});
}

// Scene 1, in units of its scale: the apparatus from (10, 320), S1 at (28,
// 15) from it; A 12 right of and 65 above the depth edge's end, B 15 left
// of it and 20 below; A1 100 below A, B1 43 below B.
constexpr Pt Scene1Origin = {10, 320}, Scene1Stand = {28, 15};
constexpr Pt AFromDepthEnd = {12, -65}, BFromDepthEnd = {-15, 20};
constexpr double A1BelowA = 100, B1BelowB = 43;
// The picture view beside it (design units): the horizon at y 380 from 30
// right of the object plane's far corner, 310 long; A' 150 along it, P 20
// left of A'.  The figure sets the perspectives carried over off their
// carried heights (A' 2 higher, B' 2 lower, A'1 5 lower, B'1 7 higher,
// each from the horizon above A'1) and B' 10 nearer A' than A'B' is long.
constexpr double ViewHorizonY = 380, ViewRightOfPlane = 30, ViewHorizonLength = 310, ViewAImageAlong = 150;
constexpr double ViewPLeftOfAImage = 20;
constexpr double ViewAImageLift = 2, ViewBImageDrop = 2, ViewAImage1Drop = 5, ViewBImage1Lift = 7;
constexpr double ViewBImageShortening = 10;
// The ticks of the equal lengths SP = PD: on SP 0.55 of the way from S, D
// on scene 1's horizon 0.08 of the way from its start to P, the view's 0.4
// of the way from its P to its D.
constexpr double TickOnSPShare = 0.55, DOnHorizonShare = 0.08, ViewTickShare = 0.4;

// Scene 1 and the picture view beside it (LineInSpace).
void BuildScene1() {
    using namespace LineInSpace;
    const double s = Scene1Scale;
    BuildOblique(d, Scene1Origin, s, Scene1Stand);
    d.Set(A, Points[PlaneDepthEnd].x + AFromDepthEnd.x * s, Points[PlaneDepthEnd].y + AFromDepthEnd.y * s);  // A
    d.Set(B, Points[PlaneDepthEnd].x + BFromDepthEnd.x * s, Points[PlaneDepthEnd].y + BFromDepthEnd.y * s);  // B
    d.Set(A1, Points[A].x, Points[A].y + A1BelowA * s);                                                      // A1
    d.Set(B1, Points[B].x, Points[B].y + B1BelowB * s);                                                      // B1
    const double kSlope = d.Slope(BaseStart, BaseEnd);
    d.Meet(A1OnBase, BaseStart, kSlope, S1, d.Slope(S1, A1));
    d.Meet(B1OnBase, BaseStart, kSlope, S1, d.Slope(S1, B1));
    d.PointAtX(AImage1, S, d.Slope(S, A1), Points[A1OnBase].x);  // A'1
    d.PointAtX(BImage1, S, d.Slope(S, B1), Points[B1OnBase].x);  // B'1
    d.PointAtX(AImage, S, d.Slope(S, A), Points[A1OnBase].x);    // A'
    d.PointAtX(BImage, S, d.Slope(S, B), Points[B1OnBase].x);    // B'
    d.PointAtX(HorizonAboveA, HorizonStart, d.Slope(HorizonStart, HorizonEnd), Points[A1OnBase].x);
    d.PointAtX(HorizonAboveB, HorizonStart, d.Slope(HorizonStart, HorizonEnd), Points[B1OnBase].x);
    // The picture view: its base line the eye height below its horizon,
    // heights carried over from scene 1's horizon.
    const double h = ViewHorizonY;
    d.Set(ViewHorizonLeft, Points[PlaneFarCorner].x + ViewRightOfPlane, h);
    d.Set(ViewHorizonRight, Points[ViewHorizonLeft].x + ViewHorizonLength, h);
    const double base = h - (Points[S].y - Points[S1].y);
    d.Set(ViewBaseLeft, Points[ViewHorizonLeft].x, base);
    d.Set(ViewBaseRight, Points[ViewHorizonRight].x, base);
    d.Set(ViewAImage, Points[ViewHorizonLeft].x + ViewAImageAlong,
          h + (Points[AImage].y - Points[HorizonAboveA].y) - ViewAImageLift);
    d.Set(ViewBImage, Points[ViewAImage].x + Distance(d, AImage, BImage) - ViewBImageShortening,
          h + (Points[BImage].y - Points[HorizonAboveB].y) + ViewBImageDrop);
    d.Set(ViewAImage1, Points[ViewAImage].x, h + (Points[AImage1].y - Points[HorizonAboveA].y) + ViewAImage1Drop);
    d.Set(ViewBImage1, Points[ViewBImage].x, h + (Points[BImage1].y - Points[HorizonAboveA].y) - ViewBImage1Lift);
    const double rayLSlope = d.Slope(ViewAImage1, ViewBImage1);
    MeetLevel(d, ViewLImage1, ViewAImage1, rayLSlope, h);                                        // L'1
    d.PointAtX(ViewLImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), Points[ViewLImage1].x);  // L'
    MeetLevel(d, ViewNImage1, ViewAImage1, rayLSlope, base);                                     // N'1
    d.PointAtX(ViewNImage, ViewAImage, d.Slope(ViewAImage, ViewBImage), Points[ViewNImage1].x);  // N'
    d.Set(ViewP, Points[ViewAImage].x - ViewPLeftOfAImage, h);                                   // P
    d.Set(ViewD, Points[ViewP].x - Distance(d, P1, S1), h);                                      // D
    d.PointAt(TickOnSP, S, P, TickOnSPShare);
    d.PointAt(D, HorizonStart, P, DOnHorizonShare);
    d.Midpoint(TickOnPD, D, P);
    d.PointAt(ViewTickOnPD, ViewP, ViewD, ViewTickShare);
}

// Scene 2's picture: k from the picture's left end at y 450, 340 long, h
// 150 above it.  The general line: A' 80 right of h's start and 60 above
// h, B' 100 right of A' and 20 below h; A'1 15 and B'1 75 above k.
constexpr double Scene2BaseY = 450, Scene2Width = 340, Scene2EyeHeight = 150;
constexpr Pt GeneralAFromHorizon = {80, -60};
constexpr double GeneralBRightOfA = 100, GeneralBBelowH = 20, GeneralA1AboveK = 15, GeneralB1AboveK = 75;
// The horizontal line: A' and B' 50 left of the general line's, 110 and 30
// above h; B'1 36 below L'.  The line n perpendicular to the picture: N'1 15
// left of k's right end, N' 80 above h, P 65 right of L'.
constexpr double HorizontalShiftLeft = 50, HorizontalAAboveH = 110, HorizontalBAboveH = 30, HorizontalB1BelowL = 36;
constexpr double NLeftOfBaseEnd = 15, NAboveH = 80, PRightOfL = 65;

// Scene 2 at LineInGeneralPosition: a line in general position.
void BuildScene2() {
    using namespace GeneralLine;
    d.Set(BaseLeft, PictureLeft, Scene2BaseY);
    d.Set(BaseRight, Points[BaseLeft].x + Scene2Width, Points[BaseLeft].y);
    d.Set(HorizonLeft, Points[BaseLeft].x, Points[BaseLeft].y - Scene2EyeHeight);
    d.Set(HorizonRight, Points[BaseRight].x, Points[HorizonLeft].y);
    d.Set(AImage, d.Stored(HorizonLeft) + GeneralAFromHorizon);                                  // A'
    d.Set(BImage, Points[AImage].x + GeneralBRightOfA, Points[HorizonLeft].y + GeneralBBelowH);  // B'
    d.Set(AImage1, Points[AImage].x, Points[BaseLeft].y - GeneralA1AboveK);                      // A'1
    d.Set(BImage1, Points[BImage].x, Points[BaseLeft].y - GeneralB1AboveK);                      // B'1
    d.Meet(MImage, AImage, d.Slope(AImage, BImage), AImage1, d.Slope(AImage1, BImage1));         // M' = M'1
    MeetLevel(d, NImage1, AImage1, d.Slope(AImage1, BImage1), Points[BaseLeft].y);               // N'1
    MeetLevel(d, LImage1, AImage1, d.Slope(AImage1, BImage1), Points[HorizonLeft].y);            // L'1
    d.PointAtX(NImage, AImage, d.Slope(AImage, BImage), Points[NImage1].x);                      // N'
    d.PointAtX(LImage, AImage, d.Slope(AImage, BImage), Points[LImage1].x);                      // L'
}

// Scene 2 at HorizontalLineInPicture: a horizontal line, A' and B' left
// of the general line's, and the line n perpendicular to the picture.
void BuildHorizontalLine() {
    using namespace HorizontalLine;
    const double generalAX = Points[HorizonLeft].x + GeneralAFromHorizon.x;
    const double generalBX = generalAX + GeneralBRightOfA;
    d.Set(AImage, generalAX - HorizontalShiftLeft, Points[HorizonLeft].y - HorizontalAAboveH);  // A'
    d.Set(BImage, generalBX - HorizontalShiftLeft, Points[HorizonLeft].y - HorizontalBAboveH);  // B'
    MeetLevel(d, LImage, AImage, d.Slope(AImage, BImage), Points[HorizonLeft].y);               // L' = L'1
    d.Set(BImage1, Points[BImage].x, Points[LImage].y + HorizontalB1BelowL);                    // B'1
    d.PointAtX(AImage1, BImage1, d.Slope(BImage1, LImage), Points[AImage].x);                   // A'1
    d.Set(NImage1, Points[BaseRight].x - NLeftOfBaseEnd, Points[BaseLeft].y);                   // N'1
    d.Set(P, Points[LImage].x + PRightOfL, Points[HorizonLeft].y);                              // P
    d.Set(NImage, Points[NImage1].x, Points[HorizonLeft].y - NAboveH);                          // N'
}

// Scene 3's picture: k from the picture's left end at y 400, 370 long, h
// 180 above it.  Each point is given by its x from the point before and its
// height from h (below h positive): A' 40 right of h's start and 60 above
// h, B' 90 right of A' and 30 below; A'1 and B'1 70 below h; C' 40 right of
// B' and 30 above h, D' 100 right of C'; C'1 and D'1 45 below h; E' 40
// right of D'1 and 80 above h; F' 100 and E'1 = F'1 40 above k.
constexpr double Scene3BaseY = 400, Scene3Width = 370, Scene3EyeHeight = 180;
constexpr Pt ParticularAFromHorizon = {40, -60};
constexpr double ParticularBRightOfA = 90, ParticularBBelowH = 30, ParticularAB1BelowH = 70;
constexpr double ParticularCRightOfB = 40, ParticularCAboveH = 30, ParticularDRightOfC = 100, ParticularCD1BelowH = 45;
constexpr double ParticularERightOfD = 40, ParticularEAboveH = 80, ParticularFAboveK = 100, ParticularE1AboveK = 40;

// Scene 3: lines in particular positions.
void BuildScene3() {
    using namespace ParticularLines;
    d.Set(BaseLeft, PictureLeft, Scene3BaseY);
    d.Set(BaseRight, Points[BaseLeft].x + Scene3Width, Scene3BaseY);
    d.Set(HorizonLeft, Points[BaseLeft].x, Points[BaseLeft].y - Scene3EyeHeight);
    d.Set(HorizonRight, Points[BaseRight].x, Points[BaseRight].y - Scene3EyeHeight);
    const double h = Points[HorizonLeft].y;
    d.Set(AImage, d.Stored(HorizonLeft) + ParticularAFromHorizon);                  // A'
    d.Set(BImage, Points[AImage].x + ParticularBRightOfA, h + ParticularBBelowH);   // B'
    d.Set(AImage1, Points[AImage].x, h + ParticularAB1BelowH);                      // A'1
    d.Set(BImage1, Points[BImage].x, h + ParticularAB1BelowH);                      // B'1
    d.Set(CImage, Points[BImage].x + ParticularCRightOfB, h - ParticularCAboveH);   // C'
    d.Set(DImage, Points[CImage].x + ParticularDRightOfC, Points[CImage].y);        // D'
    d.Set(CImage1, Points[CImage].x, h + ParticularCD1BelowH);                      // C'1
    d.Set(DImage1, Points[DImage].x, Points[CImage1].y);                            // D'1
    d.Set(EImage, Points[DImage1].x + ParticularERightOfD, h - ParticularEAboveH);  // E'
    d.Set(FImage, Points[EImage].x, Points[BaseLeft].y - ParticularFAboveK);        // F'
    d.Set(EImage1, Points[EImage].x, Points[BaseLeft].y - ParticularE1AboveK);      // E'1 = F'1
}

// Scene 4, in units of its scale: the apparatus from (440, 450), S1 at (22,
// 12) from it; S1's rays to A1 and B1 cross k 0.25 and 0.55 of the way
// along it; A1 54 from k on its ray, B1 on the parallel to k through A1; A
// 80 above A1, B 50 above B1.  T divides AB 0.3 of the way from A.
constexpr Pt Scene4Origin = {440, 450}, Scene4Stand = {22, 12};
constexpr double A1RayOnK = 0.25, B1RayOnK = 0.55, A1BeyondK = 54, AAboveA1 = 80, BAboveB1 = 50;
constexpr double TShare = 0.3;

// Scene 4: a segment parallel to the picture, divided in a ratio.
void BuildScene4() {
    using namespace RatioSegment;
    const double s = Scene4Scale;
    BuildOblique(d, Scene4Origin, s, Scene4Stand);
    d.PointAt(A1OnBase, BaseStart, BaseEnd, A1RayOnK);
    d.PointAt(B1OnBase, BaseStart, BaseEnd, B1RayOnK);
    d.Set(A1, LineMeetsCircle(d.Stored(A1OnBase), A1BeyondK * s, d.Stored(S1), d.Slope(S1, A1OnBase)).b);  // A1
    d.Meet(B1, A1, d.Slope(BaseStart, BaseEnd), S1, d.Slope(S1, B1OnBase));                                // B1
    d.Set(A, Points[A1].x, Points[A1].y - AAboveA1 * s);                                                   // A
    d.Set(B, Points[B1].x, Points[B1].y - BAboveB1 * s);                                                   // B
    d.PointAtX(AImage, S, d.Slope(S, A), Points[A1OnBase].x);                                              // A'
    d.PointAtX(BImage, S, d.Slope(S, B), Points[B1OnBase].x);                                              // B'
    d.PointAt(TImage, AImage, BImage, TShare);                                                             // T'
    d.PointAt(T, A, B, TShare);                                                                            // T
    d.Set(TImageOnScene3, PointAt(Scene3AImage(), Scene3BImage(), TShare));  // T' on scene 3
}

void RayPlaneThroughAB() {
    using namespace LineInSpace;
    SetCaption("    15.2  Перспектива  прямой  линии");
    BuildScene1();
    Select(PlaneEdgePen);
    Select(RayPlaneBrush);
    d.Polygon({S, A, B});
    d.Polygon({S, A1, B1});
    Select(LinePen);
    Select(PlaneBrush);
    d.Polygon(EntryRun(d, PlaneOrigin, 4).data(), 4);
    d.Polygon(EntryRun(d, BaseStart, 4).data(), 4);
    d.Line(PlaneOrigin, PlaneDepthEnd);
    d.Line(S1, A1);
    d.Line(S1, B1);
    Select(RayPen);
    for (int i : {A, B, A1, B1}) d.Line(S, i);
    d.Line(LinkPen, A, A1);
    d.Line(LinkPen, B, B1);
    d.Line(LinkPen, A1OnBase, AImage);
    d.Line(LinkPen, B1OnBase, BImage);
    d.Path(LinkPen, {S, S1, P1, P, S});
    d.Dots(LinePen, VanishingDot, {S, S1, A, B, A1, B1, P1, P});
    d.Line(OutlinePen, HorizonStart, HorizonEnd);
    d.Line(OutlinePen, A, B);
    d.Line(OutlinePen, A1, B1);
    d.Line(OutlinePen, BaseStart, BaseEnd);
    d.Line(OutlinePen, AImage1, BImage1);
    d.Line(OutlinePen, AImage, BImage);
    d.Dots(LinePen, OpenDot, {AImage1, BImage1, AImage, BImage}, 2);
    d.Path(LeaderPen, d.Stored(BImage), {{0, 0}, {10, -20}, {27, -20}});
    d.Path(LeaderPen, d.Stored(AImage1), {{0, 0}, {-15, 45}, {-35, 45}});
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
    d.Line(PictureLinePen, ViewHorizonLeft, ViewHorizonRight);
    d.Line(PictureLinePen, ViewBaseLeft, ViewBaseRight);
    d.Line(OutlinePen, ViewAImage, ViewBImage);
    d.Line(OutlinePen, ViewAImage1, ViewBImage1);
    d.Dots(LinePen, OpenDot, {ViewAImage, ViewBImage, ViewAImage1, ViewBImage1});
    d.Dots(LinePen, VanishingDot, {ViewP, ViewD, D});
    Select(PictureLinePen);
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
    d.Line(LinkPen, ViewLImage1, ViewLImage);
    d.Line(LinePen, ViewAImage1, ViewLImage1);
    d.Line(LinePen, ViewAImage, ViewLImage);
    d.Dots(LinePen, OpenDot, {ViewLImage1, ViewLImage}, 2);
    d.Dots(LinePen, OpenDot, {ViewAImage, ViewBImage, ViewAImage1});
    d.Labels(19, Times, Italic, {{ViewLImage1, -10, 4, "L'"}, {ViewLImage, -20, -10, "L'"}});
    d.Labels(13, Times, Regular, {{ViewLImage1, 0, 14, "1"}});
    Text15_2Page2();
}

void OriginPoint() {
    using namespace LineInSpace;
    d.Line(LinkPen, ViewNImage1, ViewNImage);
    d.Line(LinePen, ViewBImage1, ViewNImage1);
    d.Line(LinePen, ViewBImage, ViewNImage);
    d.Dots(LinePen, OpenDot, {ViewNImage1, ViewNImage}, 2);
    d.Dots(LinePen, OpenDot, {ViewBImage, ViewBImage1});
    d.Labels(19, Times, Italic, {{ViewNImage1, -8, 4, "N'"}, {ViewNImage, -5, -25, "N'"}});
    d.Labels(13, Times, Regular, {{ViewNImage1, 2, 14, "1"}});
    Text15_2Page3();
}

// k and h of scene 2 or 3, A'B' with A'1B'1 and their links.
void PictureLines(const View& d, double labelDx) {
    using namespace Picture;
    BaseLineAndHorizon(d);
    d.Line(OutlinePen, AImage, BImage);
    d.Line(OutlinePen, AImage1, BImage1);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {{BaseLeft, labelDx, 3, "k"}, {HorizonLeft, labelDx, 3, "h"}});
}

// The names of A'B' and of A'1B'1 in scene 2, and their indices.
constexpr TableLabel Scene2LineNames[] = {{Picture::AImage, 0, -22, "A'"},
                                          {Picture::BImage, -20, -3, "B'"},
                                          {Picture::AImage1, 7, -8, "A'"},
                                          {Picture::BImage1, -4, 4, "B'"}};
constexpr TableLabel Scene2LineIndices[] = {{Picture::AImage1, 17, 2, "1"}, {Picture::BImage1, 6, 14, "1"}};

void LineInGeneralPosition() {
    using namespace GeneralLine;
    BuildScene2();
    ClearScreen();
    PictureLines(d, 10);
    d.Line(LinkPen, AImage, AImage1);
    d.Line(LinkPen, BImage, BImage1);
    d.Line(LinkPen, NImage1, NImage);
    d.Line(LinkPen, LImage1, LImage);
    d.Line(LinePen, BImage, LImage);
    d.Line(LinePen, AImage, NImage);
    d.Line(LinePen, AImage1, NImage1);
    d.Line(LinePen, BImage1, LImage1);
    d.Dots(LinePen, OpenDot, {AImage, BImage, AImage1, BImage1, MImage, NImage1, LImage1, NImage, LImage}, 2);
    d.Labels(19, Times, Italic, Scene2LineNames);
    d.Labels(19, Times, Italic,
             {{NImage, -5, -21, "N'"},
              {NImage1, -6, 3, "N'"},
              {LImage, 8, -8, "L'"},
              {LImage1, -6, -25, "L'"},
              {MImage, 14, -8, "M' = M'"}});
    d.Labels(13, Times, Regular, Scene2LineIndices);
    d.Labels(13, Times, Regular, {{NImage1, 4, 13, "1"}, {LImage1, 4, -15, "1"}, {MImage, 65, 2, "1"}});
    Text15_2Page4();
}

void HorizontalLineInPicture() {
    using namespace HorizontalLine;
    BuildHorizontalLine();
    WhiteToBottomEdge(0, 0, Points[BaseRight].x);
    PictureLines(d, 5);
    d.Line(LinkPen, AImage, AImage1);
    d.Line(LinkPen, BImage, BImage1);
    d.Line(LinePen, BImage, LImage);
    d.Line(LinePen, BImage1, LImage);
    d.Dots(LinePen, OpenDot, {AImage, BImage, AImage1, BImage1, LImage}, 2);
    d.Labels(19, Times, Italic, Scene2LineNames);
    d.Labels(19, Times, Italic, {{LImage, -2, 3, "L' = L'"}});
    d.Labels(13, Times, Regular, Scene2LineIndices);
    d.Labels(13, Times, Regular, {{LImage, 40, 13, "1"}});
    Text15_2Page5();
}

void PerpendicularToPicture() {
    using namespace HorizontalLine;
    d.Line(LinkPen, NImage1, NImage);
    d.Line(OutlinePen, NImage1, P);
    d.Line(OutlinePen, NImage, P);
    d.Dots(LinePen, OpenDot, {NImage1, NImage}, 2);
    d.Dots(LinePen, OpenDot, {P});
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
    const Pt f = d.Stored(FImage), e1 = d.Stored(EImage1);
    PictureLines(d, 5);
    d.Line(OutlinePen, CImage, DImage);
    d.Line(OutlinePen, CImage1, DImage1);
    d.Line(OutlinePen, d.Stored(EImage), f);
    d.Line(LinkPen, AImage, AImage1);
    d.Line(LinkPen, BImage, BImage1);
    d.Line(LinkPen, CImage, CImage1);
    d.Line(LinkPen, DImage, DImage1);
    d.Line(LinkPen, e1, f);
    d.Dots(LinePen, OpenDot,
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
    Select(PlaneEdgePen);
    Select(RayPlaneBrush);
    d.Polygon({S, A, B});
    Select(LinePen);
    Select(PlaneBrush);
    d.Polygon(EntryRun(d, PlaneOrigin, 4).data(), 4);
    d.Polygon(EntryRun(d, BaseStart, 4).data(), 4);
    d.Line(LinkPen, S, S1);
    d.Line(LinkPen, A1, A);
    d.Line(LinkPen, B1, B);
    d.Line(LinkPen, A1OnBase, AImage);
    d.Line(LinkPen, B1OnBase, BImage);
    d.Line(LinkPen, d.Stored(TImageOnScene3), t1);
    d.Line(RayPen, S, A);
    d.Line(RayPen, S, B);
    d.Line(RayPen, S, T);
    d.Line(OutlinePen, BaseStart, BaseEnd);
    d.Line(OutlinePen, A1, B1);
    d.Line(OutlinePen, A, B);
    d.Line(OutlinePen, AImage, BImage);
    d.Line(LinePen, PlaneOrigin, PlaneDepthEnd);
    d.Line(LinePen, S1, A1);
    d.Line(LinePen, S1, B1);
    d.Dots(LinePen, OpenDot,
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

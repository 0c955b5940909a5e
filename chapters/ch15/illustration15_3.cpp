// Illustration 15.3: the relative position of two lines.  In a sketch of
// the picture, two parallel lines a and b pierce it in A' and B' and the
// ray from S parallel to them in the vanishing point L', where their
// perspectives meet.  Then, in the picture itself: parallel lines in general
// position, lines perpendicular to the picture (vanishing at P), lines
// parallel to the picture, and intersecting lines beside skew ones.  Points
// in the file's own table.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr Brush PlaneBrush = TanBrush;

// The top left corner of the picture plane in the sketch.
constexpr double PictureLeft = 150, PictureTop = 150;

// The picture's k and h of the steps from GeneralParallels to
// CrossingAndSkew (PictureFrame) come first; each scene's
// points follow those of the scene before it, every point an entry of its
// own.

// The steps from TwoParallelLinesInSpace to PerspectivesMeetAtL, the
// sketch: the picture with its horizon and P, the viewpoint
// S, the parallel lines a and b piercing the picture in A' and B', and the
// vanishing point L' of the ray from S parallel to them.
namespace Sketch {
// clang-format off
enum : int {
    PictureTopLeft = PictureFrame::FramePointCount, PictureBottomLeft, PictureBottomRight, PictureTopRight, HorizonLeft, HorizonRight, P, S,   // the picture's corners, the horizon, P and S
    AStart, AEnd, BStart, BEnd, AImage, BImage, LImage,   // a and b, A', B', L'
    End
};
// clang-format on
}  // namespace Sketch

// GeneralParallels: parallel lines a', b' in general position vanishing in L', with
// their piercing points A', B', the secondary projections a'1, b'1 and L'1.
namespace ParallelLines {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImageLineStart = Sketch::End, AImageLineEnd, BImageLineStart, BImageLineEnd, LImage, AImage, AImage1, BImage, BImage1,   // a', b', L', A', A'1, B', B'1
    AImage1LineStart, AImage1LineEnd, BImage1LineStart, BImage1LineEnd, LImage1,   // a'1, b'1, L'1
    End
};
// clang-format on
}  // namespace ParallelLines

// PerpendicularsToPicture: lines a', b' perpendicular to the picture, vanishing in P, and
// their secondary projections.
namespace PerpendicularLines {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImageLineStart = ParallelLines::End, AImageLineEnd, P, BImageLineStart, BImageLineEnd, AImage1LineStart, AImage1LineEnd, BImage1LineStart, BImage1LineEnd,
    End
};
// clang-format on
}  // namespace PerpendicularLines

// ParallelsToPicture: lines parallel to the picture, AB (B' = B'1), CD, EF and GH, and
// the secondary projections A'1, C'1, D'1, E'1 = F'1 and G'1 = H'1.
namespace LinesParallelToPicture {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImage = PerpendicularLines::End, BImage, CImage, DImage, EImage, FImage, GImage, HImage,   // A'-H'
    AImage1, CImage1, DImage1, EFImage1, GHImage1,   // A'1, C'1, D'1, E'1 = F'1, G'1 = H'1
    End
};
// clang-format on
}  // namespace LinesParallelToPicture

// CrossingAndSkew: intersecting lines n' (from N' to L') and m' meeting in E', beside
// the skew lines a' and b' whose perspectives cross at ABMeet.
namespace CrossingLines {
using namespace PictureFrame;
// clang-format off
enum : int {
    NImage1 = LinesParallelToPicture::End, LImage1, NImage, LImage, EImage1, EImage,   // N'1, L'1, n' from N' to L', E'1, E'
    MImageStart, MImageEnd, MImage1Start, MImage1End,   // m' and m'1
    BImageLineStart, BImageLineEnd, AImageLineStart, AImageLineEnd, AImage1LineStart, AImage1LineEnd, BImage1LineStart, BImage1LineEnd, ABMeet,   // b', a', a'1, b'1, where a' and b' cross
    End
};
// clang-format on
}  // namespace CrossingLines

PointTable<CrossingLines::End> Points;
const View d(CentredMarks, Points, Projection::Plan);

// The sketch's givens, in units of u from the picture's top left corner:
// the picture 150 high, its lower edge 70 long rising 40; the horizon
// HorizonShare of the way down the picture's edges; S 80 from P across the ground line's slope; a
// from 30 left of and 25 above the corner to 5 left of and 20 below it, b
// from 15 right of and 25 above a's start, 45 long; A' 55 beyond a's end,
// B' 100 beyond b's end, L' 120 from S, all along a's slope.
namespace Sketch {
constexpr double Unit = 2.5, PictureHeight = 150, LowerEdgeLength = 70, LowerEdgeRise = 40;
constexpr double HorizonShare = 0.47, SFromP = 80;
constexpr Pt AStartFromCorner = {-30, -25}, AEndFromCorner = {-5, 20}, BStartFromA = {15, -25};
constexpr double BLength = 45, ABeyondA = 55, BBeyondB = 100, LFromS = 120;
}  // namespace Sketch

void BuildSketch() {
    using namespace Sketch;
    const double u = Unit;
    d.Set(PictureTopLeft, PictureLeft, PictureTop);
    d.Set(PictureBottomLeft, Points[PictureTopLeft].x, Points[PictureTopLeft].y + PictureHeight * u);
    d.Set(PictureBottomRight, Points[PictureTopLeft].x + LowerEdgeLength * u,
          Points[PictureBottomLeft].y - LowerEdgeRise * u);
    d.Set(PictureTopRight, Points[PictureBottomRight].x,
          Points[PictureBottomRight].y - PictureHeight * u);  // 0-3: the picture
    d.PointAt(HorizonLeft, PictureTopLeft, PictureBottomLeft, HorizonShare);
    d.PointAt(HorizonRight, PictureTopRight, PictureBottomRight, HorizonShare);  // the horizon
    d.Midpoint(P, HorizonLeft, HorizonRight);                                    // P
    const double groundLineSlope = d.Slope(PictureBottomLeft, PictureBottomRight);
    d.PointAlong(S, P, -groundLineSlope, SFromP * u, LargerX);  // S
    d.Set(AStart, Points[PictureTopLeft].x + AStartFromCorner.x * u, Points[PictureTopLeft].y + AStartFromCorner.y * u);
    d.Set(AEnd, Points[PictureTopLeft].x + AEndFromCorner.x * u, Points[PictureTopLeft].y + AEndFromCorner.y * u);
    const double abSlope = d.Slope(AStart, AEnd);  // of a and b
    d.Set(BStart, Points[AStart].x + BStartFromA.x * u, Points[AStart].y + BStartFromA.y * u);
    d.PointAlong(BEnd, BStart, abSlope, BLength * u, LargerX);
    d.PointAlong(AImage, AEnd, abSlope, ABeyondA * u, LargerX);  // A'
    d.PointAlong(BImage, BEnd, abSlope, BBeyondB * u, LargerX);  // B'
    d.PointAlong(LImage, S, abSlope, LFromS * u, SmallerX);      // L'
}

void TwoParallelLinesInSpace() {
    using namespace Sketch;
    SetCaption("    15.3  Взаимное  положение  двух  прямых");
    BuildSketch();
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    d.Polygon(EntryRun(d, PictureTopLeft, 4).data(), 4);
    Select(ThickPen(DarkBlue));
    d.Line(HorizonLeft, HorizonRight);
    d.Line(AStart, AEnd);
    d.Line(BStart, BEnd);
    d.Line(ThinPen(Red), P, S);
    d.Dot(S, DarkBlue);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P});
    SelectTextColour(BlackText);
    d.Labels(25, Symbol, Regular, {{PictureBottomLeft, 10, -50, "P"}});
    d.Labels(14, Times, Regular, {{PictureBottomLeft, 27, -50, "0"}});
    d.Labels(
        19, Times, Italic,
        {{P, -4, 4, "P"}, {HorizonLeft, -13, -7, "h"}, {S, 8, -8, "S"}, {AStart, 22, 15, "a"}, {BStart, 22, 15, "b"}});
    Text15_3Page1();
}

void Piercings() {
    using namespace Sketch;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(AEnd, AImage);
    d.Line(BEnd, BImage);
    d.Dots({AImage, BImage});
    d.Labels(19, Times, Italic, {{AImage, -3, 4, "A'"}, {BImage, -3, 4, "B'"}});
}

void VanishingRay() {
    using namespace Sketch;
    d.Line(ThickPen(Red), S, LImage);
    d.Dot(S, DarkBlue);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LImage});
    d.Labels(19, Times, Italic, {{LImage, -3, -22, "L'"}, {S, -30, -90, "SL' || a, b"}});
}

void PerspectivesMeetAtL() {
    using namespace Sketch;
    Select(ThickPen(DarkBlue));
    d.Line(LImage, AImage);
    d.Line(LImage, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LImage, AImage, BImage});
    d.Labels(19, Times, Italic, {{LImage, -30, 40, "a'"}, {LImage, 17, 80, "b'"}});
    Text15_3Page2();
}

// The base k and the horizon h of the drawings in the picture.
void BaseAndHorizon(double h) {
    using namespace PictureFrame;
    BaseLineAndHorizon(d);
    d.Labels(h, Times, Italic, {{BaseLeft, 10, -20, "k"}, {HorizonLeft, 10, -20, "h"}});
}

// The parallels' givens: k at y 510 and h at y 330, both from x 40 to 410;
// a' from (120, 315) to (215, 235), b' from (200, 310) to (280, 210); A'
// on a' 12 below h, B' on b' 30 below h.
namespace ParallelLines {
constexpr double FrameLeft = 40, FrameRight = 410, BaseY = 510, HorizonY = 330;
constexpr Pt AFrom = {120, 315}, ATo = {215, 235}, BFrom = {200, 310}, BTo = {280, 210};
constexpr double ABelowH = 12, BBelowH = 30;
}  // namespace ParallelLines

// L' where a' and b' meet, A' and B' on them, their secondary projections
// on k and L'1 under L' on h; a'1 and b'1 from L'1 through A'1 and B'1
// over the lengths of a' and b'.
void ComputeGeneralParallels() {
    using namespace ParallelLines;
    d.Set(BaseLeft, FrameLeft, BaseY);
    d.Set(BaseRight, FrameRight, BaseY);
    d.Set(HorizonLeft, FrameLeft, HorizonY);
    d.Set(HorizonRight, FrameRight, HorizonY);
    d.Set(AImageLineStart, AFrom);
    d.Set(AImageLineEnd, ATo);
    d.Set(BImageLineStart, BFrom);
    d.Set(BImageLineEnd, BTo);
    const double aSlope = (Points[AImageLineEnd].y - Points[AImageLineStart].y) /
                          (Points[AImageLineEnd].x - Points[AImageLineStart].x);
    const double bSlope = (Points[BImageLineEnd].y - Points[BImageLineStart].y) /
                          (Points[BImageLineEnd].x - Points[BImageLineStart].x);
    d.Meet(LImage, AImageLineStart, aSlope, BImageLineStart, bSlope);              // L'
    MeetLevel(d, AImage, AImageLineEnd, aSlope, Points[HorizonLeft].y + ABelowH);  // A'
    d.Set(AImage1, Points[AImage].x, Points[BaseLeft].y);                          // A'1
    MeetLevel(d, BImage, BImageLineEnd, bSlope, Points[HorizonLeft].y + BBelowH);  // B'
    d.Set(BImage1, Points[BImage].x, Points[BaseLeft].y);                          // B'1
    d.Set(LImage1, Points[LImage].x, Points[HorizonLeft].y);                       // L'1
    d.PointAtX(AImage1LineStart, LImage1, d.Slope(LImage1, AImage1), Points[AImageLineStart].x);
    d.PointAtX(AImage1LineEnd, LImage1, d.Slope(LImage1, AImage1), Points[AImageLineEnd].x);
    d.PointAtX(BImage1LineStart, LImage1, d.Slope(LImage1, BImage1), Points[BImageLineStart].x);
    d.PointAtX(BImage1LineEnd, LImage1, d.Slope(LImage1, BImage1), Points[BImageLineEnd].x);
}

void GeneralParallels() {
    using namespace ParallelLines;
    ComputeGeneralParallels();
    const Pt l1 = d.Stored(LImage1);
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(20);
    Select(ThickPen(DarkBlue));
    d.Line(AImageLineStart, AImageLineEnd);
    d.Line(BImageLineStart, BImageLineEnd);
    d.Line(AImage1LineStart, AImage1LineEnd);
    d.Line(BImage1LineStart, BImage1LineEnd);
    Select(EmeraldPen);
    d.Line(d.Stored(LImage), l1);
    d.Line(AImage, AImage1);
    d.Line(BImage, BImage1);
    Select(ThinPen(DarkBlue));
    d.Line(AImageLineEnd, LImage);
    d.Line(BImageLineEnd, LImage);
    d.Line(LImage, AImage);
    d.Line(LImage, BImage);
    d.Line(l1, d.Stored(AImage1));
    d.Line(l1, d.Stored(BImage1));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(LImage), l1, d.Stored(AImage), d.Stored(AImage1), d.Stored(BImage), d.Stored(BImage1)});
    d.Labels(
        20, Times, Italic,
        {FreeLabel{d.Stored(AImageLineStart), 40, -60, "a'"}, FreeLabel{d.Stored(BImageLineStart), 45, -50, "b'"},
         FreeLabel{d.Stored(AImage1LineStart), 50, -68, "a'"}, FreeLabel{d.Stored(BImage1LineStart), 45, -40, "b'"},
         FreeLabel{d.Stored(AImage), 7, -5, "A'"}, FreeLabel{d.Stored(BImage), 8, -7, "B'"},
         FreeLabel{d.Stored(AImage1), -3, 4, "A'"}, FreeLabel{d.Stored(BImage1), -3, 4, "B'"},
         FreeLabel{d.Stored(LImage), -20, -12, "L'"}, FreeLabel{l1, -3, 5, "L'"}});
    d.Labels(13, Times, Regular,
             {FreeLabel{d.Stored(AImage1LineStart), 60, -58, "1"}, FreeLabel{d.Stored(BImage1LineStart), 55, -30, "1"},
              FreeLabel{d.Stored(AImage1), 9, 13, "1"}, FreeLabel{d.Stored(BImage1), 9, 13, "1"},
              FreeLabel{l1, 7, 15, "1"}});
    Text15_3Page3();
}

// The perpendiculars' givens, on the parallels' k and h: a' from 40 right
// of k's left end and 160 above h to 100 farther right and 45 above h, P
// where it meets h; b' from 50 right of P and 10 below a's end, 100 long
// across; a'1 from below a's end 35 below h, b'1 from below b's start 20
// below h, both to P.
namespace PerpendicularLines {
constexpr double AStartRight = 40, AStartAboveH = 160, AEndRight = 100, AEndAboveH = 45;
constexpr double BStartRightOfP = 50, BStartBelowAEnd = 10, BAcross = 100, A1BelowH = 35, B1BelowH = 20;
}  // namespace PerpendicularLines

void ComputePerpendiculars() {
    using namespace PerpendicularLines;
    const double h = Points[HorizonLeft].y;
    d.Set(AImageLineStart, Points[BaseLeft].x + AStartRight, h - AStartAboveH);
    d.Set(AImageLineEnd, Points[AImageLineStart].x + AEndRight, h - AEndAboveH);
    MeetLevel(d, P, AImageLineStart, d.Slope(AImageLineStart, AImageLineEnd), h);  // P
    d.Set(BImageLineStart, Points[P].x + BStartRightOfP, Points[AImageLineEnd].y + BStartBelowAEnd);
    d.PointAtX(BImageLineEnd, P, d.Slope(P, BImageLineStart), Points[BImageLineStart].x + BAcross);
    d.Set(AImage1LineStart, Points[AImageLineEnd].x, h + A1BelowH);
    d.PointAtX(AImage1LineEnd, P, d.Slope(P, AImage1LineStart), Points[AImageLineStart].x);
    d.Set(BImage1LineStart, Points[BImageLineStart].x, h + B1BelowH);
    d.PointAtX(BImage1LineEnd, P, d.Slope(P, BImage1LineStart), Points[BImageLineEnd].x);
}

void PerpendicularsToPicture() {
    using namespace PerpendicularLines;
    ComputePerpendiculars();
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(20);
    Select(ThickPen(DarkBlue));
    d.Line(AImageLineStart, AImageLineEnd);
    d.Line(BImageLineStart, BImageLineEnd);
    d.Line(AImage1LineStart, AImage1LineEnd);
    d.Line(BImage1LineStart, BImage1LineEnd);
    Select(EmeraldPen);
    d.Line(AImageLineStart, AImage1LineEnd);
    d.Line(AImageLineEnd, AImage1LineStart);
    d.Line(BImageLineStart, BImage1LineStart);
    d.Line(BImageLineEnd, BImage1LineEnd);
    Select(ThinPen(DarkBlue));
    d.Line(AImageLineEnd, P);
    d.Line(P, BImageLineStart);
    d.Line(P, AImage1LineStart);
    d.Line(P, BImage1LineStart);
    d.Dot(P, DarkBlue);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AImageLineStart, AImageLineEnd, AImage1LineStart, AImage1LineEnd, BImageLineStart, BImageLineEnd,
            BImage1LineStart, BImage1LineEnd},
           2);
    d.Labels(20, Times, Italic,
             {FreeLabel{Pt{Points[P].x, Points[HorizonLeft].y}, 0, -25, "P"},
              FreeLabel{d.Stored(AImageLineStart), 40, 20, "a'"}, FreeLabel{d.Stored(BImageLineStart), 35, -50, "b'"},
              FreeLabel{Pt{Points[AImageLineStart].x, Points[AImage1LineStart].y}, 40, 52, "a'"},
              FreeLabel{Pt{Points[BImageLineStart].x, Points[BImage1LineStart].y}, 35, 22, "b'"}});
    d.Labels(13, Times, Regular,
             {FreeLabel{Pt{Points[AImageLineStart].x, Points[AImage1LineStart].y}, 50, 62, "1"},
              FreeLabel{Pt{Points[BImageLineStart].x, Points[BImage1LineStart].y}, 45, 32, "1"}});
    Text15_3Page3();
}

// The givens of the lines parallel to the picture, on the parallels' k and
// h: A' 40 right of k's left end and 160 above h, B' (= B'1) 90 right of it
// and 30 below h; C' 50 right of and 15 below A', D' on the parallel to AB
// through it 60 below B', C'1 D'1 20 below D'; the upright E'F' 70 right of
// D' from 160 above h to 30 below it, E'1 = F'1 at y 420; the upright G'H'
// 70 farther right from 130 above h to 50 below it, G'1 = H'1 50 below H'.
namespace LinesParallelToPicture {
constexpr double ARight = 40, AAboveH = 160, BRightOfA = 90, BBelowH = 30;
constexpr Pt CFromA = {50, 15};
constexpr double DBelowB = 60, CD1BelowD = 20, ERightOfD = 70, EAboveH = 160, FBelowH = 30, EF1Level = 420;
constexpr double GRightOfE = 70, GAboveH = 130, HBelowH = 50, GH1BelowH = 50;
// The link-line stubs below A' and C' and above their secondary projections.
constexpr double LinkStub = 25;
}  // namespace LinesParallelToPicture

void ComputeParallelsToPicture() {
    using namespace LinesParallelToPicture;
    const double h = Points[HorizonLeft].y;
    d.Set(AImage, Points[BaseLeft].x + ARight, h - AAboveH);                            // A'
    d.Set(BImage, Points[AImage].x + BRightOfA, h + BBelowH);                           // B' = B'1
    d.Set(CImage, Points[AImage].x + CFromA.x, Points[AImage].y + CFromA.y);            // C'
    MeetLevel(d, DImage, CImage, d.Slope(AImage, BImage), Points[BImage].y + DBelowB);  // D'
    d.Set(EImage, Points[DImage].x + ERightOfD, h - EAboveH);                           // E'
    d.Set(FImage, Points[EImage].x, h + FBelowH);                                       // F'
    d.Set(GImage, Points[EImage].x + GRightOfE, h - GAboveH);                           // G'
    d.Set(HImage, Points[GImage].x, h + HBelowH);                                       // H'
    d.Set(AImage1, Points[AImage].x, Points[BImage].y);                                 // A'1, level with B'1
    d.Set(CImage1, Points[CImage].x, Points[DImage].y + CD1BelowD);                     // C'1
    d.Set(DImage1, Points[DImage].x, Points[CImage1].y);                                // D'1
    d.Set(EFImage1, Points[FImage].x, EF1Level);                                        // E'1 = F'1
    d.Set(GHImage1, Points[HImage].x, Points[HImage].y + GH1BelowH);                    // G'1 = H'1
}

void ParallelsToPicture() {
    using namespace LinesParallelToPicture;
    ComputeParallelsToPicture();
    const Pt a1 = d.Stored(AImage1), c1 = d.Stored(CImage1), d1 = d.Stored(DImage1);
    const Pt e1 = d.Stored(EFImage1), g1 = d.Stored(GHImage1);
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(DarkBlue));
    d.Line(AImage, BImage);
    d.Line(d.Stored(BImage), a1);
    d.Line(CImage, DImage);
    d.Line(c1, d1);
    d.Line(EImage, FImage);
    d.Line(GImage, HImage);
    Select(EmeraldPen);
    d.Tick(AImage, 0, 0, 0, LinkStub);
    d.Tick(a1, 0, 0, 0, -LinkStub);
    d.Tick(CImage, 0, 0, 0, LinkStub);
    d.Tick(c1, 0, 0, 0, -LinkStub);
    d.Line(d.Stored(DImage), d1);
    d.Line(d.Stored(FImage), e1);
    d.Line(d.Stored(HImage), g1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {e1, g1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(AImage), d.Stored(BImage), d.Stored(CImage), d.Stored(DImage), a1, c1, d1, d.Stored(EImage),
            d.Stored(FImage), d.Stored(GImage), d.Stored(HImage)},
           2);
    d.Labels(19, Times, Italic,
             {FreeLabel{d.Stored(AImage), -3, -23, "A'"}, FreeLabel{d.Stored(BImage), -30, 3, "B' = B'"},
              FreeLabel{a1, -4, 3, "A'"}, FreeLabel{d.Stored(CImage), -3, -23, "C'"},
              FreeLabel{d.Stored(DImage), 3, -25, "D'"}, FreeLabel{c1, -5, 3, "C'"}, FreeLabel{d1, -5, 3, "D'"},
              FreeLabel{d.Stored(EImage), -3, -23, "E'"}, FreeLabel{d.Stored(FImage), -24, -10, "F'"},
              FreeLabel{d.Stored(GImage), -3, -23, "G'"}, FreeLabel{d.Stored(HImage), -24, -10, "H'"},
              FreeLabel{e1, -24, 4, "E' = F'"}, FreeLabel{g1, -24, 4, "G' = H'"}});
    d.Labels(13, Times, Regular,
             {FreeLabel{d.Stored(BImage), 14, 13, "1"}, FreeLabel{a1, 7, 13, "1"}, FreeLabel{c1, 5, 13, "1"},
              FreeLabel{d1, 6, 13, "1"}, FreeLabel{e1, -14, 14, "1"}, FreeLabel{e1, 20, 14, "1"},
              FreeLabel{g1, -13, 14, "1"}, FreeLabel{g1, 22, 14, "1"}});
    Text15_3Page4();
}

// The givens of the intersecting and the skew lines, on the parallels' k
// and h: N'1 on k 50 right of its left end, L'1 on h 110 right of N'1, n'
// 70 above h; E'1 E1Share of the way from N'1 to L'1, which the figure
// places E1Lower below that line; m' from 10 right of N'1 and 40 above n' through
// E' to 15 right of L'1, m'1 from 20 above E'1 through E'1.  b' from 70
// right of L'1 and 30 above h, 110 across and 30 up; a' from 5 left of and
// 80 above b's start to 10 right of b's end and 15 below b's start; the
// ends of a'1 60 and 120 above k, of b'1 100 and 40 above k.
namespace CrossingLines {
constexpr double N1Right = 50, L1RightOfN1 = 110, NAboveH = 70, E1Share = 0.55, E1Lower = 1;
constexpr Pt MStartFromN = {10, -40};
constexpr double MEndBeyondL1 = 15, M1StartAboveE1 = 20;
constexpr double BStartRightOfL1 = 70, BStartAboveH = 30;
constexpr Pt BEndFromStart = {110, -30}, AStartFromB = {-5, -80};
constexpr double AEndBeyondB = 10, AEndBelowBStart = 15;
constexpr double A1StartAboveK = 60, A1EndAboveK = 120, B1StartAboveK = 100, B1EndAboveK = 40;
}  // namespace CrossingLines

void ComputeCrossingAndSkew() {
    using namespace CrossingLines;
    const double h = Points[HorizonLeft].y;
    d.Set(NImage1, Points[BaseLeft].x + N1Right, Points[BaseLeft].y);                         // N'1
    d.Set(LImage1, Points[NImage1].x + L1RightOfN1, h);                                       // L'1
    d.Set(NImage, Points[NImage1].x, h - NAboveH);                                            // n' from N'
    d.Set(LImage, Points[LImage1].x, Points[NImage].y);                                       // to L'
    d.Set(EImage1, PointAt(d.Stored(NImage1), d.Stored(LImage1), E1Share) + Pt{0, E1Lower});  // E'1
    d.Set(MImageStart, Points[NImage1].x + MStartFromN.x, Points[NImage].y + MStartFromN.y);
    d.Set(EImage, Points[EImage1].x, Points[NImage].y);  // E', for the line m'
    d.PointAtX(MImageEnd, MImageStart, d.Slope(MImageStart, EImage), Points[LImage1].x + MEndBeyondL1);
    d.Set(MImage1Start, Points[MImageStart].x, Points[EImage1].y - M1StartAboveE1);
    d.PointAtX(MImage1End, MImage1Start, d.Slope(MImage1Start, EImage1), Points[MImageEnd].x);
    d.Set(BImageLineStart, Points[LImage1].x + BStartRightOfL1, h - BStartAboveH);
    d.Set(BImageLineEnd, Points[BImageLineStart].x + BEndFromStart.x,
          Points[BImageLineStart].y + BEndFromStart.y);  // b'
    d.Set(AImageLineStart, Points[BImageLineStart].x + AStartFromB.x, Points[BImageLineStart].y + AStartFromB.y);
    d.Set(AImageLineEnd, Points[BImageLineEnd].x + AEndBeyondB, Points[BImageLineStart].y + AEndBelowBStart);  // a'
    d.Set(AImage1LineStart, Points[AImageLineStart].x, Points[BaseLeft].y - A1StartAboveK);
    d.Set(AImage1LineEnd, Points[AImageLineEnd].x, Points[BaseLeft].y - A1EndAboveK);  // a'1
    d.Set(BImage1LineStart, Points[BImageLineStart].x, Points[BaseLeft].y - B1StartAboveK);
    d.Set(BImage1LineEnd, Points[BImageLineEnd].x, Points[BaseLeft].y - B1EndAboveK);  // b'1
    d.Meet(ABMeet, BImageLineStart, d.Slope(BImageLineStart, BImageLineEnd), AImageLineStart,
           d.Slope(AImageLineStart, AImageLineEnd));
}

void CrossingAndSkew() {
    using namespace CrossingLines;
    ComputeCrossingAndSkew();
    const Pt n = d.Stored(NImage), l = d.Stored(LImage), e = d.Stored(EImage);
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(DarkBlue));
    d.Line(NImage1, LImage1);
    d.Line(n, l);
    d.Line(MImageStart, MImageEnd);
    d.Line(MImage1Start, MImage1End);
    d.Line(BImageLineStart, BImageLineEnd);
    d.Line(AImageLineStart, AImageLineEnd);
    d.Line(AImage1LineStart, AImage1LineEnd);
    d.Line(BImage1LineStart, BImage1LineEnd);
    Select(EmeraldPen);
    d.Line(d.Stored(NImage1), n);
    d.Line(d.Stored(LImage1), l);
    d.Line(d.Stored(EImage1), e);
    d.Line({d.Stored(ABMeet), 0, 0}, {Pt{Points[ABMeet].x, Points[BaseLeft].y}, 0, -20});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.Stored(EImage1), e});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(NImage1), d.Stored(LImage1), n, l}, 2);
    d.Labels(19, Times, Italic,
             {FreeLabel{n, 15, 3, "n'"}, FreeLabel{d.Stored(MImageStart), 5, -18, "m'"}, FreeLabel{n, -20, -10, "N'"},
              FreeLabel{l, -3, -22, "L'"}, FreeLabel{e, -2, -23, "E'"}, FreeLabel{d.Stored(NImage1), -5, 3, "N'"},
              FreeLabel{d.Stored(LImage1), 2, 3, "L'"}, FreeLabel{d.Stored(NImage1), 34, -50, "n'"},
              FreeLabel{Pt{Points[MImageStart].x, Points[EImage1].y}, 5, -9, "m'"},
              FreeLabel{d.Stored(EImage1), -2, 8, "E'"}, FreeLabel{d.Stored(AImageLineStart), 5, -17, "a'"},
              FreeLabel{d.Stored(AImage1LineStart), 5, -4, "a'"}, FreeLabel{d.Stored(BImageLineStart), 5, -22, "b'"},
              FreeLabel{d.Stored(BImage1LineStart), 5, -22, "b'"}});
    d.Labels(
        13, Times, Regular,
        {FreeLabel{d.Stored(NImage1), 5, 13, "1"}, FreeLabel{d.Stored(LImage1), 12, 13, "1"},
         FreeLabel{d.Stored(NImage1), 44, -40, "1"},
         FreeLabel{Pt{Points[MImageStart].x, Points[EImage1].y}, 17, 1, "1"}, FreeLabel{d.Stored(EImage1), 8, 18, "1"},
         FreeLabel{d.Stored(AImage1LineStart), 15, 6, "1"}, FreeLabel{d.Stored(BImage1LineStart), 14, -12, "1"}});
    Text15_3Page5();
}

const StepRoutine Steps[] = {TwoParallelLinesInSpace, Piercings,        VanishingRay,
                             PerspectivesMeetAtL,     GeneralParallels, PerpendicularsToPicture,
                             ParallelsToPicture,      CrossingAndSkew};

}  // namespace

void Illustration15_3() { RunStep(Steps); }

// Illustration 15.3: the relative position of two lines.  In a sketch of
// the picture, two parallel lines a and b pierce it in A' and B' and the
// ray from S parallel to them in the vanishing point L', where their
// perspectives meet.  Then, in the picture itself: parallel lines in general
// position, lines perpendicular to the picture (vanishing at P), lines
// parallel to the picture, and intersecting lines beside skew ones.  Points
// in design units in the file's own table, each drawn at its whole device pixel.
#include "chapters/ch15/ch15_1.h"

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 21;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr Brush PlaneBrush = TanBrush;

// The top left corner of the picture plane in the sketch.
constexpr double PictureLeft = 150, PictureTop = 150;

// Steps 0-3, the sketch: the picture with its horizon and P, the viewpoint
// S, the parallel lines a and b piercing the picture in A' and B', and the
// vanishing point L' of the ray from S parallel to them.
namespace Sketch {
// clang-format off
enum : int {
    PictureTopLeft = 0, PictureBottomLeft, PictureBottomRight, PictureTopRight, HorizonLeft, HorizonRight, P, S,   // the picture's corners, the horizon, P and S
    AStart, AEnd, BStart, BEnd, AImage, BImage, LImage   // a and b, A', B', L'
};
// clang-format on
}  // namespace Sketch

// Step 4: parallel lines a', b' in general position vanishing in L', with
// their piercing points A', B', the secondary projections a'1, b'1 and L'1.
namespace ParallelLines {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImageLineStart = 4, AImageLineEnd, BImageLineStart, BImageLineEnd, LImage, AImage, AImage1, BImage, BImage1,   // a', b', L', A', A'1, B', B'1
    AImage1LineStart, AImage1LineEnd, BImage1LineStart, BImage1LineEnd, LImage1   // a'1, b'1, L'1
};
// clang-format on
}  // namespace ParallelLines

// Step 5: lines a', b' perpendicular to the picture, vanishing in P, and
// their secondary projections.
namespace PerpendicularLines {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImageLineStart = 4, AImageLineEnd, P, BImageLineStart, BImageLineEnd, AImage1LineStart, AImage1LineEnd, BImage1LineStart, BImage1LineEnd
};
// clang-format on
}  // namespace PerpendicularLines

// Step 6: lines parallel to the picture, AB (B' = B'1), CD, EF and GH; of
// C'1D'1, E'1 = F'1 and G'1 = H'1 only the y is kept (Y).
namespace LinesParallelToPicture {
using namespace PictureFrame;
// clang-format off
enum : int {
    AImage = 4, BImage, CImage, DImage, CDImage1Level, EImage, FImage, GImage, HImage, EFImage1Level, GHImage1Level
};
// clang-format on
}  // namespace LinesParallelToPicture

// Step 7: intersecting lines n' and m' meeting in E', beside the skew lines
// a' and b' whose perspectives cross at ABMeet; the y of n' is kept alone
// (Y). E' gives its entry to a'1 once m' is drawn.
namespace CrossingLines {
using namespace PictureFrame;
// clang-format off
enum : int {
    NImage1 = 4, LImage1, NLevel, EImage1,   // N'1, L'1, the level of n', E'1
    MImageStart, MImageEnd, MImage1Start, MImage1End,   // m' and m'1
    BImageLineStart, BImageLineEnd, AImageLineStart, AImageLineEnd, AImage1LineStart, AImage1LineEnd, BImage1LineStart, BImage1LineEnd, ABMeet   // b', a', a'1, b'1, where a' and b' cross
};
// clang-format on
enum : int { EImage = AImage1LineStart };  // E' until a'1 takes the entry
}  // namespace CrossingLines

void BuildSketch() {
    using namespace Sketch;
    const double u = 2.5;
    d.Set(PictureTopLeft, PictureLeft, PictureTop);
    d.Set(PictureBottomLeft, X[PictureTopLeft], Y[PictureTopLeft] + 150 * u);
    d.Set(PictureBottomRight, X[PictureTopLeft] + 70 * u, Y[PictureBottomLeft] - 40 * u);
    d.Set(PictureTopRight, X[PictureBottomRight], Y[PictureBottomRight] - 150 * u);  // 0-3: the picture
    d.Set(HorizonLeft, X[PictureTopLeft], 0.53 * Y[PictureTopLeft] + 0.47 * Y[PictureBottomLeft]);
    d.Set(HorizonRight, X[PictureBottomRight],
          0.53 * Y[PictureTopRight] + 0.47 * Y[PictureBottomRight]);                           // the horizon
    d.Set(P, (X[HorizonLeft] + X[HorizonRight]) / 2, (Y[HorizonLeft] + Y[HorizonRight]) / 2);  // P
    const double groundLineSlope = (Y[PictureBottomRight] - Y[PictureBottomLeft]) /
                                   (X[PictureBottomRight] - X[PictureBottomLeft]);
    PointAlong(d, S, P, -groundLineSlope, 80 * u, LargerX);  // S
    d.Set(AStart, X[PictureTopLeft] - 30 * u, Y[PictureTopLeft] - 25 * u);
    d.Set(AEnd, X[PictureTopLeft] - 5 * u, Y[PictureTopLeft] + 20 * u);
    const double abSlope = (Y[AEnd] - Y[AStart]) / (X[AEnd] - X[AStart]);  // of a and b
    d.Set(BStart, X[AStart] + 15 * u, Y[AStart] - 25 * u);
    PointAlong(d, BEnd, BStart, abSlope, 45 * u, LargerX);
    PointAlong(d, AImage, AEnd, abSlope, 55 * u, LargerX);   // A'
    PointAlong(d, BImage, BEnd, abSlope, 100 * u, LargerX);  // B'
    PointAlong(d, LImage, S, abSlope, 120 * u, SmallerX);    // L'
}

void TwoParallelLinesInSpace() {
    using namespace Sketch;
    SetCaption("    15.3  Взаимное  положение  двух  прямых");
    BuildSketch();
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(d, PictureTopLeft, 4));
    Select(ThickPen(DarkBlue));
    d.Line(HorizonLeft, HorizonRight);
    d.Line(AStart, AEnd);
    d.Line(BStart, BEnd);
    d.Line(ThinPen(Red), P, S);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S});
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
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LImage});
    d.Labels(19, Times, Italic, {{LImage, -3, -22, "L'"}, {S, -30, -90, "S L' || a, b"}});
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

void GeneralParallels() {
    using namespace ParallelLines;
    d.Set(BaseLeft, 40, 510);
    d.Set(BaseRight, 410, 510);
    d.Set(HorizonLeft, 40, 330);
    d.Set(HorizonRight, 410, 330);
    d.Set(AImageLineStart, 120, 315);
    d.Set(AImageLineEnd, 215, 235);
    d.Set(BImageLineStart, 200, 310);
    d.Set(BImageLineEnd, 280, 210);
    const double aSlope = (Y[AImageLineEnd] - Y[AImageLineStart]) / (X[AImageLineEnd] - X[AImageLineStart]);
    const double bSlope = (Y[BImageLineEnd] - Y[BImageLineStart]) / (X[BImageLineEnd] - X[BImageLineStart]);
    const Pt lImage = IntersectLines({X[AImageLineStart], Y[AImageLineStart]}, aSlope,
                                     {X[BImageLineStart], Y[BImageLineStart]}, bSlope);
    d.Set(LImage, lImage.x, lImage.y);                                 // L'
    MeetLevel(d, AImage, AImageLineEnd, aSlope, Y[HorizonLeft] + 12);  // A'
    d.Set(AImage1, X[AImage], Y[BaseLeft]);                            // A'1
    MeetLevel(d, BImage, BImageLineEnd, bSlope, Y[HorizonLeft] + 30);  // B'
    d.Set(BImage1, X[BImage], Y[BaseLeft]);                            // B'1
    d.Set(LImage1, X[LImage], Y[HorizonLeft]);                         // L'1
    PointAtX(d, AImage1LineStart, LImage1, d.Slope(LImage1, AImage1), X[AImageLineStart]);
    PointAtX(d, AImage1LineEnd, LImage1, d.Slope(LImage1, AImage1), X[AImageLineEnd]);
    PointAtX(d, BImage1LineStart, LImage1, d.Slope(LImage1, BImage1), X[BImageLineStart]);
    PointAtX(d, BImage1LineEnd, LImage1, d.Slope(LImage1, BImage1), X[BImageLineEnd]);
    const Pt l1 = XOfYOf(d.At(LImage), d.At(HorizonLeft));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(20);
    Select(ThickPen(DarkBlue));
    d.Line(AImageLineStart, AImageLineEnd);
    d.Line(BImageLineStart, BImageLineEnd);
    d.Line(AImage1LineStart, AImage1LineEnd);
    d.Line(BImage1LineStart, BImage1LineEnd);
    Select(EmeraldPen);
    Line(d.At(LImage), l1);
    d.Line(AImage, AImage1);
    d.Line(BImage, BImage1);
    Select(ThinPen(DarkBlue));
    d.Line(AImageLineEnd, LImage);
    d.Line(BImageLineEnd, LImage);
    d.Line(LImage, AImage);
    d.Line(LImage, BImage);
    Line(l1, d.At(AImage1));
    Line(l1, d.At(BImage1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(LImage), l1, d.At(AImage), d.At(AImage1), d.At(BImage), d.At(BImage1)});
    Labels(20, Times, Italic,
           {LabelNear(d.At(AImageLineStart), 40, -60, "a'"), LabelNear(d.At(BImageLineStart), 45, -50, "b'"),
            LabelNear(d.At(AImage1LineStart), 50, -68, "a'"), LabelNear(d.At(BImage1LineStart), 45, -40, "b'"),
            LabelNear(d.At(AImage), 7, -5, "A'"), LabelNear(d.At(BImage), 8, -7, "B'"),
            LabelNear(d.At(AImage1), -3, 4, "A'"), LabelNear(d.At(BImage1), -3, 4, "B'"),
            LabelNear(d.At(LImage), -20, -12, "L'"), LabelNear(l1, -3, 5, "L'")});
    Labels(13, Times, Regular,
           {LabelNear(d.At(AImage1LineStart), 60, -58, "1"), LabelNear(d.At(BImage1LineStart), 55, -30, "1"),
            LabelNear(d.At(AImage1), 9, 13, "1"), LabelNear(d.At(BImage1), 9, 13, "1"), LabelNear(l1, 7, 15, "1")});
    Text15_3Page3();
}

void PerpendicularsToPicture() {
    using namespace PerpendicularLines;
    const double h = Y[HorizonLeft];
    d.Set(AImageLineStart, X[BaseLeft] + 40, h - 160);
    d.Set(AImageLineEnd, X[AImageLineStart] + 100, h - 45);
    MeetLevel(d, P, AImageLineStart, (Y[AImageLineEnd] - Y[AImageLineStart]) / (X[AImageLineEnd] - X[AImageLineStart]),
              h);  // P
    d.Set(BImageLineStart, X[P] + 50, Y[AImageLineEnd] + 10);
    PointAtX(d, BImageLineEnd, P, d.Slope(P, BImageLineStart), X[BImageLineStart] + 100);
    d.Set(AImage1LineStart, X[AImageLineEnd], h + 35);
    PointAtX(d, AImage1LineEnd, P, d.Slope(P, AImage1LineStart), X[AImageLineStart]);
    d.Set(BImage1LineStart, X[BImageLineStart], h + 20);
    PointAtX(d, BImage1LineEnd, P, d.Slope(P, BImage1LineStart), X[BImageLineEnd]);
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
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {AImageLineStart, AImageLineEnd, AImage1LineStart, AImage1LineEnd, BImageLineStart, BImageLineEnd,
            BImage1LineStart, BImage1LineEnd},
           2);
    Labels(20, Times, Italic,
           {LabelNear(XOfYOf(d.At(P), d.At(HorizonLeft)), 0, -25, "P"), LabelNear(d.At(AImageLineStart), 40, 20, "a'"),
            LabelNear(d.At(BImageLineStart), 35, -50, "b'"),
            LabelNear(XOfYOf(d.At(AImageLineStart), d.At(AImage1LineStart)), 40, 52, "a'"),
            LabelNear(XOfYOf(d.At(BImageLineStart), d.At(BImage1LineStart)), 35, 22, "b'")});
    Labels(13, Times, Regular,
           {LabelNear(XOfYOf(d.At(AImageLineStart), d.At(AImage1LineStart)), 50, 62, "1"),
            LabelNear(XOfYOf(d.At(BImageLineStart), d.At(BImage1LineStart)), 45, 32, "1")});
    Text15_3Page3();
}

void ParallelsToPicture() {
    using namespace LinesParallelToPicture;
    const double h = Y[HorizonLeft];
    d.Set(AImage, X[BaseLeft] + 40, h - 160);                                                         // A'
    d.Set(BImage, X[AImage] + 90, h + 30);                                                            // B' = B'1
    d.Set(CImage, X[AImage] + 50, Y[AImage] + 15);                                                    // C'
    MeetLevel(d, DImage, CImage, (Y[BImage] - Y[AImage]) / (X[BImage] - X[AImage]), Y[BImage] + 60);  // D'
    Y[CDImage1Level] = Y[DImage] + 20;       // the y of C'1 D'1
    d.Set(EImage, X[DImage] + 70, h - 160);  // E'
    d.Set(FImage, X[EImage], h + 30);        // F'
    d.Set(GImage, X[EImage] + 70, h - 130);  // G'
    d.Set(HImage, X[GImage], h + 50);        // H'
    Y[EFImage1Level] = 420;                  // E'1 = F'1
    Y[GHImage1Level] = Y[HImage] + 50;       // G'1 = H'1
    const Pt a1 = XOfYOf(d.At(AImage), d.At(BImage)), c1 = XOfYOf(d.At(CImage), d.At(CDImage1Level)),
             d1 = XOfYOf(d.At(DImage), d.At(CDImage1Level));
    const Pt e1 = XOfYOf(d.At(FImage), d.At(EFImage1Level)), g1 = XOfYOf(d.At(HImage), d.At(GHImage1Level));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(DarkBlue));
    d.Line(AImage, BImage);
    Line(d.At(BImage), a1);
    d.Line(CImage, DImage);
    Line(c1, d1);
    d.Line(EImage, FImage);
    d.Line(GImage, HImage);
    Select(EmeraldPen);
    Line(d.At(AImage), ShiftedBy(d.At(AImage), 0, 25));
    Line(a1, ShiftedBy(a1, 0, -25));
    Line(d.At(CImage), ShiftedBy(d.At(CImage), 0, 25));
    Line(c1, ShiftedBy(c1, 0, -25));
    Line(d.At(DImage), d1);
    Line(d.At(FImage), e1);
    Line(d.At(HImage), g1);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {e1, g1});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.At(AImage), d.At(BImage), d.At(CImage), d.At(DImage), a1, c1, d1, d.At(EImage), d.At(FImage), d.At(GImage),
          d.At(HImage)},
         2);
    Labels(
        19, Times, Italic,
        {LabelNear(d.At(AImage), -3, -23, "A'"), LabelNear(d.At(BImage), -30, 3, "B' = B'"), LabelNear(a1, -4, 3, "A'"),
         LabelNear(d.At(CImage), -3, -23, "C'"), LabelNear(d.At(DImage), 3, -25, "D'"), LabelNear(c1, -5, 3, "C'"),
         LabelNear(d1, -5, 3, "D'"), LabelNear(d.At(EImage), -3, -23, "E'"), LabelNear(d.At(FImage), -24, -10, "F'"),
         LabelNear(d.At(GImage), -3, -23, "G'"), LabelNear(d.At(HImage), -24, -10, "H'"),
         LabelNear(e1, -24, 4, "E' = F'"), LabelNear(XOfYOf(d.At(GImage), d.At(GHImage1Level)), -24, 4, "G' = H'")});
    Labels(13, Times, Regular,
           {LabelNear(d.At(BImage), 14, 13, "1"), LabelNear(a1, 7, 13, "1"), LabelNear(c1, 5, 13, "1"),
            LabelNear(d1, 6, 13, "1"), LabelNear(e1, -14, 14, "1"), LabelNear(e1, 20, 14, "1"),
            LabelNear(XOfYOf(d.At(GImage), d.At(GHImage1Level)), -13, 14, "1"),
            LabelNear(XOfYOf(d.At(GImage), d.At(GHImage1Level)), 22, 14, "1")});
    Text15_3Page4();
}

void CrossingAndSkew() {
    using namespace CrossingLines;
    const double h = Y[HorizonLeft];
    d.Set(NImage1, X[BaseLeft] + 50, Y[BaseLeft]);                                                     // N'1
    d.Set(LImage1, X[NImage1] + 110, h);                                                               // L'1
    Y[NLevel] = h - 70;                                                                                // n'
    d.Set(EImage1, 0.45 * X[NImage1] + 0.55 * X[LImage1], 0.45 * Y[NImage1] + 0.55 * Y[LImage1] + 1);  // E'1
    d.Set(MImageStart, X[NImage1] + 10, Y[NLevel] - 40);
    d.Set(EImage, X[EImage1], Y[NLevel]);  // E', for the line m'
    PointAtX(d, MImageEnd, MImageStart, d.Slope(MImageStart, EImage), X[LImage1] + 15);
    d.Set(MImage1Start, X[MImageStart], Y[EImage1] - 20);
    PointAtX(d, MImage1End, MImage1Start, d.Slope(MImage1Start, EImage1), X[MImageEnd]);
    d.Set(BImageLineStart, X[LImage1] + 70, h - 30);
    d.Set(BImageLineEnd, X[BImageLineStart] + 110, Y[BImageLineStart] - 30);  // b'
    d.Set(AImageLineStart, X[BImageLineStart] - 5, Y[BImageLineStart] - 80);
    d.Set(AImageLineEnd, X[BImageLineEnd] + 10, Y[BImageLineStart] + 15);  // a'
    d.Set(AImage1LineStart, X[AImageLineStart], Y[BaseLeft] - 60);
    d.Set(AImage1LineEnd, X[AImageLineEnd], Y[BaseLeft] - 120);  // a'1
    d.Set(BImage1LineStart, X[BImageLineStart], Y[BaseLeft] - 100);
    d.Set(BImage1LineEnd, X[BImageLineEnd], Y[BaseLeft] - 40);  // b'1
    d.Set(ABMeet, IntersectLines({X[BImageLineStart], Y[BImageLineStart]},
                                 (Y[BImageLineEnd] - Y[BImageLineStart]) / (X[BImageLineEnd] - X[BImageLineStart]),
                                 {X[AImageLineStart], Y[AImageLineStart]},
                                 (Y[AImageLineEnd] - Y[AImageLineStart]) / (X[AImageLineEnd] - X[AImageLineStart])));
    const Pt n = XOfYOf(d.At(NImage1), d.At(NLevel)), l = XOfYOf(d.At(LImage1), d.At(NLevel)),
             e = XOfYOf(d.At(EImage1), d.At(NLevel));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(DarkBlue));
    d.Line(NImage1, LImage1);
    Line(n, l);
    d.Line(MImageStart, MImageEnd);
    d.Line(MImage1Start, MImage1End);
    d.Line(BImageLineStart, BImageLineEnd);
    d.Line(AImageLineStart, AImageLineEnd);
    d.Line(AImage1LineStart, AImage1LineEnd);
    d.Line(BImage1LineStart, BImage1LineEnd);
    Select(EmeraldPen);
    Line(d.At(NImage1), n);
    Line(d.At(LImage1), l);
    Line(d.At(EImage1), e);
    Line(d.At(ABMeet), XOfYOf(d.At(ABMeet), ShiftedBy(d.At(BaseLeft), 0, -20)));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(EImage1), e});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(NImage1), d.At(LImage1), n, l}, 2);
    Labels(19, Times, Italic,
           {LabelNear(n, 15, 3, "n'"), LabelNear(d.At(MImageStart), 5, -18, "m'"), LabelNear(n, -20, -10, "N'"),
            LabelNear(l, -3, -22, "L'"), LabelNear(e, -2, -23, "E'"),
            LabelNear(XOfYOf(d.At(NImage1), d.At(BaseLeft)), -5, 3, "N'"),
            LabelNear(XOfYOf(d.At(LImage1), d.At(HorizonLeft)), 2, 3, "L'"),
            LabelNear(XOfYOf(d.At(NImage1), d.At(BaseLeft)), 34, -50, "n'"),
            LabelNear(XOfYOf(d.At(MImageStart), d.At(EImage1)), 5, -9, "m'"), LabelNear(d.At(EImage1), -2, 8, "E'"),
            LabelNear(d.At(AImageLineStart), 5, -17, "a'"), LabelNear(d.At(AImage1LineStart), 5, -4, "a'"),
            LabelNear(d.At(BImageLineStart), 5, -22, "b'"), LabelNear(d.At(BImage1LineStart), 5, -22, "b'")});
    Labels(13, Times, Regular,
           {LabelNear(XOfYOf(d.At(NImage1), d.At(BaseLeft)), 5, 13, "1"),
            LabelNear(XOfYOf(d.At(LImage1), d.At(HorizonLeft)), 12, 13, "1"),
            LabelNear(XOfYOf(d.At(NImage1), d.At(BaseLeft)), 44, -40, "1"),
            LabelNear(XOfYOf(d.At(MImageStart), d.At(EImage1)), 17, 1, "1"), LabelNear(d.At(EImage1), 8, 18, "1"),
            LabelNear(d.At(AImage1LineStart), 15, 6, "1"), LabelNear(d.At(BImage1LineStart), 14, -12, "1")});
    Text15_3Page5();
}

const StepRoutine Steps[] = {TwoParallelLinesInSpace, Piercings,        VanishingRay,
                             PerspectivesMeetAtL,     GeneralParallels, PerpendicularsToPicture,
                             ParallelsToPicture,      CrossingAndSkew};

}  // namespace

void Illustration15_3() { RunStep(Steps); }

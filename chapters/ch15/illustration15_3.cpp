// Illustration 15.3: the relative position of two lines.  In a sketch of
// the picture, two parallel lines a and b pierce it in A' and B' and the
// ray from S parallel to them in the vanishing point L', where their
// perspectives meet.  Then, in the picture itself: parallel lines in general
// position, lines perpendicular to the picture (vanishing at P), lines
// parallel to the picture, and intersecting lines beside skew ones.  Points
// in design units; every step draws from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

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
// C'1D'1, E'1 = F'1 and G'1 = H'1 only the y is kept (ty).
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
// (ty). E' gives its entry to a'1 once m' is drawn.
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
    OriginX = 150;
    OriginY = 150;
    const double u = 2.5;
    d.Set(PictureTopLeft, OriginX, OriginY);
    d.Set(PictureBottomLeft, tx[PictureTopLeft], ty[PictureTopLeft] + 150 * u);
    d.Set(PictureBottomRight, tx[PictureTopLeft] + 70 * u, ty[PictureBottomLeft] - 40 * u);
    d.Set(PictureTopRight, tx[PictureBottomRight], ty[PictureBottomRight] - 150 * u);  // 0-3: the picture
    d.Set(HorizonLeft, tx[PictureTopLeft], 0.53 * ty[PictureTopLeft] + 0.47 * ty[PictureBottomLeft]);
    d.Set(HorizonRight, tx[PictureBottomRight],
          0.53 * ty[PictureTopRight] + 0.47 * ty[PictureBottomRight]);                             // the horizon
    d.Set(P, (tx[HorizonLeft] + tx[HorizonRight]) / 2, (ty[HorizonLeft] + ty[HorizonRight]) / 2);  // P
    const double groundLineSlope = (ty[PictureBottomRight] - ty[PictureBottomLeft]) /
                                   (tx[PictureBottomRight] - tx[PictureBottomLeft]);
    PointAlong(d, S, P, -groundLineSlope, 80 * u, LargerX);  // S
    d.Set(AStart, tx[PictureTopLeft] - 30 * u, ty[PictureTopLeft] - 25 * u);
    d.Set(AEnd, tx[PictureTopLeft] - 5 * u, ty[PictureTopLeft] + 20 * u);
    const double abSlope = (ty[AEnd] - ty[AStart]) / (tx[AEnd] - tx[AStart]);  // of a and b
    d.Set(BStart, tx[AStart] + 15 * u, ty[AStart] - 25 * u);
    PointAlong(d, BEnd, BStart, abSlope, 45 * u, LargerX);
    PointAlong(d, AImage, AEnd, abSlope, 55 * u, LargerX);   // A'
    PointAlong(d, BImage, BEnd, abSlope, 100 * u, LargerX);  // B'
    PointAlong(d, LImage, S, abSlope, 120 * u, SmallerX);    // L'
}

void TwoParallelLinesInSpace() {
    using namespace Sketch;
    SetCaption("    15.3  Взаимное  положение  двух  прямых");
    BuildSketch();
    CopyTableToDevice(0, 14);
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(PictureTopLeft, 4));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(HorizonLeft), DevicePt(HorizonRight));
    Line(DevicePt(AStart), DevicePt(AEnd));
    Line(DevicePt(BStart), DevicePt(BEnd));
    Line(ThinPen(Red), DevicePt(P), DevicePt(S));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P)});
    SelectTextColour(BlackText);
    Labels(25, Symbol, Regular, {LabelNear(DevicePt(PictureBottomLeft), 10, -50, "P")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(PictureBottomLeft), 27, -50, "0")});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(P), -4, 4, "P"), LabelNear(DevicePt(HorizonLeft), -13, -7, "h"),
            LabelNear(DevicePt(S), 8, -8, "S"), LabelNear(DevicePt(AStart), 22, 15, "a"),
            LabelNear(DevicePt(BStart), 22, 15, "b")});
    Text15_3Page1();
}

void Piercings() {
    using namespace Sketch;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(AEnd), DevicePt(AImage));
    Line(DevicePt(BEnd), DevicePt(BImage));
    Dots({DevicePt(AImage), DevicePt(BImage)});
    Labels(19, Times, Italic, {LabelNear(DevicePt(AImage), -3, 4, "A'"), LabelNear(DevicePt(BImage), -3, 4, "B'")});
}

void VanishingRay() {
    using namespace Sketch;
    Line(ThickPen(Red), DevicePt(S), DevicePt(LImage));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(LImage)});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(LImage), -3, -22, "L'"), LabelNear(DevicePt(S), -30, -90, "S L' || a, b")});
}

void PerspectivesMeetAtL() {
    using namespace Sketch;
    Select(ThickPen(DarkBlue));
    Line(DevicePt(LImage), DevicePt(AImage));
    Line(DevicePt(LImage), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(LImage), DevicePt(AImage), DevicePt(BImage)});
    Labels(19, Times, Italic, {LabelNear(DevicePt(LImage), -30, 40, "a'"), LabelNear(DevicePt(LImage), 17, 80, "b'")});
    Text15_3Page2();
}

// The base k and the horizon h of the drawings in the picture.
void BaseAndHorizon(double h) {
    using namespace PictureFrame;
    BaseLineAndHorizon();
    Labels(h, Times, Italic,
           {LabelNear(DevicePt(BaseLeft), 10, -20, "k"), LabelNear(DevicePt(HorizonLeft), 10, -20, "h")});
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
    const double aSlope = (ty[AImageLineEnd] - ty[AImageLineStart]) / (tx[AImageLineEnd] - tx[AImageLineStart]);
    const double bSlope = (ty[BImageLineEnd] - ty[BImageLineStart]) / (tx[BImageLineEnd] - tx[BImageLineStart]);
    const Pt lImage = IntersectLines({tx[AImageLineStart], ty[AImageLineStart]}, aSlope,
                                     {tx[BImageLineStart], ty[BImageLineStart]}, bSlope);
    d.Set(LImage, lImage.x, lImage.y);                               // L'
    MeetLevel(AImage, AImageLineEnd, aSlope, ty[HorizonLeft] + 12);  // A'
    d.Set(AImage1, tx[AImage], ty[BaseLeft]);                        // A'1
    MeetLevel(BImage, BImageLineEnd, bSlope, ty[HorizonLeft] + 30);  // B'
    d.Set(BImage1, tx[BImage], ty[BaseLeft]);                        // B'1
    d.Set(LImage1, tx[LImage], ty[HorizonLeft]);                     // L'1
    PointAtX(d, AImage1LineStart, LImage1, d.Slope(LImage1, AImage1), tx[AImageLineStart]);
    PointAtX(d, AImage1LineEnd, LImage1, d.Slope(LImage1, AImage1), tx[AImageLineEnd]);
    PointAtX(d, BImage1LineStart, LImage1, d.Slope(LImage1, BImage1), tx[BImageLineStart]);
    PointAtX(d, BImage1LineEnd, LImage1, d.Slope(LImage1, BImage1), tx[BImageLineEnd]);
    CopyTableToDevice(0, 19);
    const Pt l1 = XOfYOf(DevicePt(LImage), DevicePt(HorizonLeft));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(20);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(AImageLineStart), DevicePt(AImageLineEnd));
    Line(DevicePt(BImageLineStart), DevicePt(BImageLineEnd));
    Line(DevicePt(AImage1LineStart), DevicePt(AImage1LineEnd));
    Line(DevicePt(BImage1LineStart), DevicePt(BImage1LineEnd));
    Select(EmeraldPen);
    Line(DevicePt(LImage), l1);
    Line(DevicePt(AImage), DevicePt(AImage1));
    Line(DevicePt(BImage), DevicePt(BImage1));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(AImageLineEnd), DevicePt(LImage));
    Line(DevicePt(BImageLineEnd), DevicePt(LImage));
    Line(DevicePt(LImage), DevicePt(AImage));
    Line(DevicePt(LImage), DevicePt(BImage));
    Line(l1, DevicePt(AImage1));
    Line(l1, DevicePt(BImage1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(LImage), l1, DevicePt(AImage), DevicePt(AImage1), DevicePt(BImage), DevicePt(BImage1)});
    Labels(20, Times, Italic,
           {LabelNear(DevicePt(AImageLineStart), 40, -60, "a'"), LabelNear(DevicePt(BImageLineStart), 45, -50, "b'"),
            LabelNear(DevicePt(AImage1LineStart), 50, -68, "a'"), LabelNear(DevicePt(BImage1LineStart), 45, -40, "b'"),
            LabelNear(DevicePt(AImage), 7, -5, "A'"), LabelNear(DevicePt(BImage), 8, -7, "B'"),
            LabelNear(DevicePt(AImage1), -3, 4, "A'"), LabelNear(DevicePt(BImage1), -3, 4, "B'"),
            LabelNear(DevicePt(LImage), -20, -12, "L'"), LabelNear(l1, -3, 5, "L'")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(AImage1LineStart), 60, -58, "1"), LabelNear(DevicePt(BImage1LineStart), 55, -30, "1"),
            LabelNear(DevicePt(AImage1), 9, 13, "1"), LabelNear(DevicePt(BImage1), 9, 13, "1"),
            LabelNear(l1, 7, 15, "1")});
    Text15_3Page3();
}

void PerpendicularsToPicture() {
    using namespace PerpendicularLines;
    const double h = ty[HorizonLeft];
    d.Set(AImageLineStart, tx[BaseLeft] + 40, h - 160);
    d.Set(AImageLineEnd, tx[AImageLineStart] + 100, h - 45);
    MeetLevel(P, AImageLineStart, (ty[AImageLineEnd] - ty[AImageLineStart]) / (tx[AImageLineEnd] - tx[AImageLineStart]),
              h);  // P
    d.Set(BImageLineStart, tx[P] + 50, ty[AImageLineEnd] + 10);
    PointAtX(d, BImageLineEnd, P, d.Slope(P, BImageLineStart), tx[BImageLineStart] + 100);
    d.Set(AImage1LineStart, tx[AImageLineEnd], h + 35);
    PointAtX(d, AImage1LineEnd, P, d.Slope(P, AImage1LineStart), tx[AImageLineStart]);
    d.Set(BImage1LineStart, tx[BImageLineStart], h + 20);
    PointAtX(d, BImage1LineEnd, P, d.Slope(P, BImage1LineStart), tx[BImageLineEnd]);
    CopyTableToDevice(0, 19);
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(20);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(AImageLineStart), DevicePt(AImageLineEnd));
    Line(DevicePt(BImageLineStart), DevicePt(BImageLineEnd));
    Line(DevicePt(AImage1LineStart), DevicePt(AImage1LineEnd));
    Line(DevicePt(BImage1LineStart), DevicePt(BImage1LineEnd));
    Select(EmeraldPen);
    Line(DevicePt(AImageLineStart), DevicePt(AImage1LineEnd));
    Line(DevicePt(AImageLineEnd), DevicePt(AImage1LineStart));
    Line(DevicePt(BImageLineStart), DevicePt(BImage1LineStart));
    Line(DevicePt(BImageLineEnd), DevicePt(BImage1LineEnd));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(AImageLineEnd), DevicePt(P));
    Line(DevicePt(P), DevicePt(BImageLineStart));
    Line(DevicePt(P), DevicePt(AImage1LineStart));
    Line(DevicePt(P), DevicePt(BImage1LineStart));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImageLineStart), DevicePt(AImageLineEnd), DevicePt(AImage1LineStart), DevicePt(AImage1LineEnd),
          DevicePt(BImageLineStart), DevicePt(BImageLineEnd), DevicePt(BImage1LineStart), DevicePt(BImage1LineEnd)},
         2);
    Labels(20, Times, Italic,
           {LabelNear(XOfYOf(DevicePt(P), DevicePt(HorizonLeft)), 0, -25, "P"),
            LabelNear(DevicePt(AImageLineStart), 40, 20, "a'"), LabelNear(DevicePt(BImageLineStart), 35, -50, "b'"),
            LabelNear(XOfYOf(DevicePt(AImageLineStart), DevicePt(AImage1LineStart)), 40, 52, "a'"),
            LabelNear(XOfYOf(DevicePt(BImageLineStart), DevicePt(BImage1LineStart)), 35, 22, "b'")});
    Labels(13, Times, Regular,
           {LabelNear(XOfYOf(DevicePt(AImageLineStart), DevicePt(AImage1LineStart)), 50, 62, "1"),
            LabelNear(XOfYOf(DevicePt(BImageLineStart), DevicePt(BImage1LineStart)), 45, 32, "1")});
    Text15_3Page3();
}

void ParallelsToPicture() {
    using namespace LinesParallelToPicture;
    const double h = ty[HorizonLeft];
    d.Set(AImage, tx[BaseLeft] + 40, h - 160);                                                          // A'
    d.Set(BImage, tx[AImage] + 90, h + 30);                                                             // B' = B'1
    d.Set(CImage, tx[AImage] + 50, ty[AImage] + 15);                                                    // C'
    MeetLevel(DImage, CImage, (ty[BImage] - ty[AImage]) / (tx[BImage] - tx[AImage]), ty[BImage] + 60);  // D'
    ty[CDImage1Level] = ty[DImage] + 20;      // the y of C'1 D'1
    d.Set(EImage, tx[DImage] + 70, h - 160);  // E'
    d.Set(FImage, tx[EImage], h + 30);        // F'
    d.Set(GImage, tx[EImage] + 70, h - 130);  // G'
    d.Set(HImage, tx[GImage], h + 50);        // H'
    ty[EFImage1Level] = 420;                  // E'1 = F'1
    ty[GHImage1Level] = ty[HImage] + 50;      // G'1 = H'1
    CopyTableToDevice(0, 19);
    const Pt a1 = XOfYOf(DevicePt(AImage), DevicePt(BImage)), c1 = XOfYOf(DevicePt(CImage), DevicePt(CDImage1Level)),
             d1 = XOfYOf(DevicePt(DImage), DevicePt(CDImage1Level));
    const Pt e1 = XOfYOf(DevicePt(FImage), DevicePt(EFImage1Level)),
             g1 = XOfYOf(DevicePt(HImage), DevicePt(GHImage1Level));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(AImage), DevicePt(BImage));
    Line(DevicePt(BImage), a1);
    Line(DevicePt(CImage), DevicePt(DImage));
    Line(c1, d1);
    Line(DevicePt(EImage), DevicePt(FImage));
    Line(DevicePt(GImage), DevicePt(HImage));
    Select(EmeraldPen);
    Line(DevicePt(AImage), ShiftedBy(DevicePt(AImage), 0, 25));
    Line(a1, ShiftedBy(a1, 0, -25));
    Line(DevicePt(CImage), ShiftedBy(DevicePt(CImage), 0, 25));
    Line(c1, ShiftedBy(c1, 0, -25));
    Line(DevicePt(DImage), d1);
    Line(DevicePt(FImage), e1);
    Line(DevicePt(HImage), g1);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {e1, g1});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(BImage), DevicePt(CImage), DevicePt(DImage), a1, c1, d1, DevicePt(EImage),
          DevicePt(FImage), DevicePt(GImage), DevicePt(HImage)},
         2);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(AImage), -3, -23, "A'"), LabelNear(DevicePt(BImage), -30, 3, "B' = B'"),
            LabelNear(a1, -4, 3, "A'"), LabelNear(DevicePt(CImage), -3, -23, "C '"),
            LabelNear(DevicePt(DImage), 3, -25, "D'"), LabelNear(c1, -5, 3, "C '"), LabelNear(d1, -5, 3, "D'"),
            LabelNear(DevicePt(EImage), -3, -23, "E'"), LabelNear(DevicePt(FImage), -24, -10, "F '"),
            LabelNear(DevicePt(GImage), -3, -23, "G'"), LabelNear(DevicePt(HImage), -24, -10, "H'"),
            LabelNear(e1, -24, 4, "E' = F '"),
            LabelNear(XOfYOf(DevicePt(GImage), DevicePt(GHImage1Level)), -24, 4, "G' = H'")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(BImage), 14, 13, "1"), LabelNear(a1, 7, 13, "1"), LabelNear(c1, 5, 13, "1"),
            LabelNear(d1, 6, 13, "1"), LabelNear(e1, -14, 14, "1"), LabelNear(e1, 20, 14, "1"),
            LabelNear(XOfYOf(DevicePt(GImage), DevicePt(GHImage1Level)), -13, 14, "1"),
            LabelNear(XOfYOf(DevicePt(GImage), DevicePt(GHImage1Level)), 22, 14, "1")});
    Text15_3Page4();
}

void CrossingAndSkew() {
    using namespace CrossingLines;
    const double h = ty[HorizonLeft];
    d.Set(NImage1, tx[BaseLeft] + 50, ty[BaseLeft]);                                                       // N'1
    d.Set(LImage1, tx[NImage1] + 110, h);                                                                  // L'1
    ty[NLevel] = h - 70;                                                                                   // n'
    d.Set(EImage1, 0.45 * tx[NImage1] + 0.55 * tx[LImage1], 0.45 * ty[NImage1] + 0.55 * ty[LImage1] + 1);  // E'1
    d.Set(MImageStart, tx[NImage1] + 10, ty[NLevel] - 40);
    d.Set(EImage, tx[EImage1], ty[NLevel]);  // E', for the line m'
    PointAtX(d, MImageEnd, MImageStart, d.Slope(MImageStart, EImage), tx[LImage1] + 15);
    d.Set(MImage1Start, tx[MImageStart], ty[EImage1] - 20);
    PointAtX(d, MImage1End, MImage1Start, d.Slope(MImage1Start, EImage1), tx[MImageEnd]);
    d.Set(BImageLineStart, tx[LImage1] + 70, h - 30);
    d.Set(BImageLineEnd, tx[BImageLineStart] + 110, ty[BImageLineStart] - 30);  // b'
    d.Set(AImageLineStart, tx[BImageLineStart] - 5, ty[BImageLineStart] - 80);
    d.Set(AImageLineEnd, tx[BImageLineEnd] + 10, ty[BImageLineStart] + 15);  // a'
    d.Set(AImage1LineStart, tx[AImageLineStart], ty[BaseLeft] - 60);
    d.Set(AImage1LineEnd, tx[AImageLineEnd], ty[BaseLeft] - 120);  // a'1
    d.Set(BImage1LineStart, tx[BImageLineStart], ty[BaseLeft] - 100);
    d.Set(BImage1LineEnd, tx[BImageLineEnd], ty[BaseLeft] - 40);  // b'1
    d.Set(ABMeet,
          IntersectLines({tx[BImageLineStart], ty[BImageLineStart]},
                         (ty[BImageLineEnd] - ty[BImageLineStart]) / (tx[BImageLineEnd] - tx[BImageLineStart]),
                         {tx[AImageLineStart], ty[AImageLineStart]},
                         (ty[AImageLineEnd] - ty[AImageLineStart]) / (tx[AImageLineEnd] - tx[AImageLineStart])));
    CopyTableToDevice(0, 20);
    const Pt n = XOfYOf(DevicePt(NImage1), DevicePt(NLevel)), l = XOfYOf(DevicePt(LImage1), DevicePt(NLevel)),
             e = XOfYOf(DevicePt(EImage1), DevicePt(NLevel));
    ClearScreen();
    SelectTextColour(BlackText);
    BaseAndHorizon(19);
    Select(ThickPen(DarkBlue));
    Line(DevicePt(NImage1), DevicePt(LImage1));
    Line(n, l);
    Line(DevicePt(MImageStart), DevicePt(MImageEnd));
    Line(DevicePt(MImage1Start), DevicePt(MImage1End));
    Line(DevicePt(BImageLineStart), DevicePt(BImageLineEnd));
    Line(DevicePt(AImageLineStart), DevicePt(AImageLineEnd));
    Line(DevicePt(AImage1LineStart), DevicePt(AImage1LineEnd));
    Line(DevicePt(BImage1LineStart), DevicePt(BImage1LineEnd));
    Select(EmeraldPen);
    Line(DevicePt(NImage1), n);
    Line(DevicePt(LImage1), l);
    Line(DevicePt(EImage1), e);
    Line(DevicePt(ABMeet), XOfYOf(DevicePt(ABMeet), ShiftedBy(DevicePt(BaseLeft), 0, -20)));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(EImage1), e});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(NImage1), DevicePt(LImage1), n, l}, 2);
    Labels(19, Times, Italic,
           {LabelNear(n, 15, 3, "n'"), LabelNear(DevicePt(MImageStart), 5, -18, "m'"), LabelNear(n, -20, -10, "N'"),
            LabelNear(l, -3, -22, "L'"), LabelNear(e, -2, -23, "E'"),
            LabelNear(XOfYOf(DevicePt(NImage1), DevicePt(BaseLeft)), -5, 3, "N'"),
            LabelNear(XOfYOf(DevicePt(LImage1), DevicePt(HorizonLeft)), 2, 3, "L'"),
            LabelNear(XOfYOf(DevicePt(NImage1), DevicePt(BaseLeft)), 34, -50, "n'"),
            LabelNear(XOfYOf(DevicePt(MImageStart), DevicePt(EImage1)), 5, -9, "m'"),
            LabelNear(DevicePt(EImage1), -2, 8, "E'"), LabelNear(DevicePt(AImageLineStart), 5, -17, "a'"),
            LabelNear(DevicePt(AImage1LineStart), 5, -4, "a'"), LabelNear(DevicePt(BImageLineStart), 5, -22, "b'"),
            LabelNear(DevicePt(BImage1LineStart), 5, -22, "b'")});
    Labels(13, Times, Regular,
           {LabelNear(XOfYOf(DevicePt(NImage1), DevicePt(BaseLeft)), 5, 13, "1"),
            LabelNear(XOfYOf(DevicePt(LImage1), DevicePt(HorizonLeft)), 12, 13, "1"),
            LabelNear(XOfYOf(DevicePt(NImage1), DevicePt(BaseLeft)), 44, -40, "1"),
            LabelNear(XOfYOf(DevicePt(MImageStart), DevicePt(EImage1)), 17, 1, "1"),
            LabelNear(DevicePt(EImage1), 8, 18, "1"), LabelNear(DevicePt(AImage1LineStart), 15, 6, "1"),
            LabelNear(DevicePt(BImage1LineStart), 14, -12, "1")});
    Text15_3Page5();
}

const StepRoutine Steps[] = {TwoParallelLinesInSpace, Piercings,        VanishingRay,
                             PerspectivesMeetAtL,     GeneralParallels, PerpendicularsToPicture,
                             ParallelsToPicture,      CrossingAndSkew};

}  // namespace

void Illustration15_3() { RunStep(Steps); }

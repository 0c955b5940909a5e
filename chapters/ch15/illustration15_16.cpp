// Illustration 15.16: the perspective dividing scale.  The facade of a
// wall (two windows, a door, a plinth) and the wall's perspective are
// given; the facade's widths, laid off at natural size on the horizontal
// through the near corner, are carried onto the wall's base line from the
// measuring point N; its heights, laid off on an inclined line through the
// upper near corner, come onto the near edge by parallels, and lines from
// L give the plinth, the windows and the door.  Points in design units in
// the file's own table, all computed as the first step draws.
#include "chapters/ch15/ch15_10.h"

#include <cmath>
#include <iterator>

namespace {

// ------------------------------------------------------------- the givens
// Pens and brushes by role: the facade and the wall; the thin lines and
// the marks' rings; the lines that close a scale (S1 to N, the inclined
// scale's foot to E'); the rays that carry the scale's marks; the horizon;
// the white that wipes a ray; the marks of given points filled, of points
// found open.
constexpr Pen OutlinePen = ThickPen(DarkBlue), LinePen = ThinPen(DarkBlue), ScaleEndPen = ThickPen(Red);
constexpr Pen CarryingPen = ThinPen(Red), HorizonPen = ThickPen(Black), WipePen = ThinPen(White);
constexpr Brush MarkFill = ColorBrush(DarkBlue), OpenFill = ColorBrush(White);

// The facade: its near lower corner, its width and height, the plinth; two
// windows as far in from either edge, a door as far in from each window.
constexpr Pt FacadeCorner = {30, 520};
constexpr double FacadeWidth = 300;
constexpr double FacadeHeight = 220;
constexpr double PlinthHeight = 30;
constexpr double WindowInset = 50;
constexpr double WindowWidth = 40;
constexpr double WindowHeight = 80;
constexpr double SillAbovePlinth = 35;
constexpr double DoorFromWindow = 30;
constexpr double DoorHeight = 145;
// The wall's perspective: h right of the facade and above it, to the
// window's right; L on h; the near edge E'C' below and right of L, its
// height a fraction of the facade's; A' the given width left of E' on LE'.
constexpr double HorizonRightOfFacade = 60;
constexpr double HorizonAboveFacade = 30;
constexpr double HorizonRightEnd = 785;
constexpr double LRightOfHorizon = 40;
constexpr double NearEdgeRightOfL = 270;
constexpr double NearEdgeBelowHorizon = 250;
constexpr double NearEdgeShare = 0.9;
constexpr double FarEdgeLeftOfNear = 135;
constexpr double HeightScaleAngle = 70;  // degrees: the inclined scale of heights through C'

constexpr double NumberHeight = 15;   // the scale's numbers and the equation, Times
constexpr double LetterHeight = 18;   // letters of points, Times italic
constexpr double MarkRadius = 2;      // the marks of the scales
constexpr double SillMarkRadius = 3;  // the sills' height on the facade's edge, a size larger
// Where a number stands from its mark: a width's below it, a height's up
// and right of it; the "8 =" of the facade's right corner left of it.
constexpr Pt WidthNumberAt = {-2, 4};
constexpr Pt HeightNumberAt = {7, -7};
constexpr double EightBeforeCornerDx = -20;
// The result alone: the picture cleared from the window's left edge and
// this far above h down to the bottom right.
constexpr double WindowLeftEdge = 0;
constexpr double ResultClearedAboveHorizon = 30;

// ------------------------------------------------------------ the points
// The facade: its near lower corner A and lower right corner E, the
// plinth's ends, the upper corners B and C, the two windows (sill, then
// top) and the door (its right edge up, then its left edge down).  The
// perspective: h, L, the wall E'C'B'A', the natural scale's first point S1
// and the measuring point N, the foot 8 of the inclined scale of heights,
// the plinth's far end on A'B'.
// clang-format off
enum : int {
    A, FacadeLowerRight, PlinthLeft, PlinthRight, B, C,
    Window1SillLeft, Window1SillRight, Window1TopRight, Window1TopLeft,
    Window2SillRight, Window2SillLeft, Window2TopLeft, Window2TopRight,
    DoorRightFoot, DoorRightTop, DoorLeftTop, DoorLeftFoot,
    HorizonLeft, HorizonRight, L, EImage, CImage, BImage, AImage, S1, N, InclinedFoot, PlinthFar, SingleCount
};
// clang-format on

// The heights the scale of heights carries, from the ground up.
enum Level : int { PlinthLevel, SillLevel, WindowTopLevel, DoorTopLevel, LevelCount };
// Each height's mark, numbered on from the inclined scale's foot 8, and
// the point of the facade whose height it is (the plinth's right end, the
// second window's left edge, the door's right top), in the order of Level.
struct HeightMark {
    int from;
    const char* number;
};
constexpr HeightMark HeightMarks[] = {{PlinthRight, "9"},
                                      {Window2SillLeft, "10"},
                                      {Window2TopLeft, "11"},
                                      {DoorRightTop, "12"}};
static_assert(std::size(HeightMarks) == LevelCount, "one mark for each height");

// The scale's marks of widths, numbered from A's 1 to E's 8: the facade's
// feet 2-7 (the window and door edges) in the order of the scale, each with
// the heights its edge rises between on the wall.
struct WidthMark {
    int foot;
    const char* number;
    Level low, high;
};
constexpr WidthMark WidthMarks[] = {
    {Window1SillLeft, "2", SillLevel, WindowTopLevel}, {Window1SillRight, "3", SillLevel, WindowTopLevel},
    {DoorLeftFoot, "4", PlinthLevel, DoorTopLevel},    {DoorRightFoot, "5", PlinthLevel, DoorTopLevel},
    {Window2SillLeft, "6", SillLevel, WindowTopLevel}, {Window2SillRight, "7", SillLevel, WindowTopLevel}};
constexpr int WidthCount = std::size(WidthMarks);

// Per width: its foot on the facade's ground line, its mark on the natural
// scale through E', carried from N onto the wall's base and up to its top,
// and the ends of its edge on the wall.  Per height: its mark on the
// inclined scale, its place on the near edge, and on the facade's right
// edge.
constexpr PointFamily GroundFoot{SingleCount, WidthCount};
constexpr PointFamily ScaleMark{GroundFoot.End(), WidthCount};
constexpr PointFamily WallBase{ScaleMark.End(), WidthCount};
constexpr PointFamily WallTop{WallBase.End(), WidthCount};
constexpr PointFamily EdgeLow{WallTop.End(), WidthCount};
constexpr PointFamily EdgeHigh{EdgeLow.End(), WidthCount};
constexpr PointFamily InclinedMark{EdgeHigh.End(), LevelCount};
constexpr PointFamily NearEdgeHeight{InclinedMark.End(), LevelCount};
constexpr PointFamily RightEdgeHeight{NearEdgeHeight.End(), LevelCount};
constexpr int PointCount = RightEdgeHeight.End();
PointTable<PointCount> P;
// Every mark's dot, its number and the rays through it stand about the
// one place the kit gives the mark (CentredMarks), so that a ray
// leaves its dot at the dot's centre.
const View d(CentredMarks, P, Projection::Plan);

// The width whose foot on the facade is `foot`, found as the program is
// built: a foot of no width does not compile.
consteval int WidthOf(int foot) {
    for (int k = 0; k < WidthCount; ++k)
        if (WidthMarks[k].foot == foot) return k;
    throw "no width rises from this foot";
}

// --------------------------------------------------------- the construction
void ComputeWallAndScale() {
    d.Set(A, FacadeCorner);
    d.Set(PlinthRight, P[A].x + FacadeWidth, P[A].y - PlinthHeight);
    d.Set(FacadeLowerRight, P[PlinthRight].x, P[A].y);
    d.Set(PlinthLeft, P[A].x, P[PlinthRight].y);
    d.Set(B, P[A].x, P[A].y - FacadeHeight);
    d.Set(C, P[PlinthRight].x, P[B].y);
    d.Set(Window1SillLeft, P[A].x + WindowInset, P[PlinthRight].y - SillAbovePlinth);
    d.Set(Window1SillRight, P[Window1SillLeft].x + WindowWidth, P[Window1SillLeft].y);
    d.Set(Window1TopRight, P[Window1SillRight].x, P[Window1SillRight].y - WindowHeight);
    d.Set(Window1TopLeft, P[Window1SillLeft].x, P[Window1TopRight].y);
    d.Set(Window2SillRight, P[PlinthRight].x - WindowInset, P[Window1SillLeft].y);
    d.Set(Window2SillLeft, P[Window2SillRight].x - WindowWidth, P[Window1SillLeft].y);
    d.Set(Window2TopLeft, P[Window2SillLeft].x, P[Window2SillLeft].y - WindowHeight);
    d.Set(Window2TopRight, P[Window2SillRight].x, P[Window2TopLeft].y);
    d.Set(DoorRightFoot, P[Window2SillLeft].x - DoorFromWindow, P[PlinthRight].y);
    d.Set(DoorRightTop, P[DoorRightFoot].x, P[DoorRightFoot].y - DoorHeight);
    d.Set(DoorLeftTop, P[Window1SillRight].x + DoorFromWindow, P[DoorRightTop].y);
    d.Set(DoorLeftFoot, P[DoorLeftTop].x, P[PlinthRight].y);
    for (int k = 0; k < WidthCount; ++k) d.Set(GroundFoot(k), P[WidthMarks[k].foot].x, P[A].y);
    for (int level = 0; level < LevelCount; ++level)
        d.Set(RightEdgeHeight(level), P[PlinthRight].x, P[HeightMarks[level].from].y);
    d.Set(HorizonLeft, P[PlinthRight].x + HorizonRightOfFacade, P[B].y - HorizonAboveFacade);
    d.Set(HorizonRight, HorizonRightEnd, P[HorizonLeft].y);
    d.Set(L, P[HorizonLeft].x + LRightOfHorizon, P[HorizonLeft].y);
    d.Set(EImage, P[L].x + NearEdgeRightOfL, P[HorizonLeft].y + NearEdgeBelowHorizon);
    d.Set(CImage, P[EImage].x, P[EImage].y - NearEdgeShare * (P[A].y - P[B].y));
    d.PointAtX(AImage, L, d.Slope(L, EImage), P[EImage].x - FarEdgeLeftOfNear);
    d.PointAtX(BImage, L, d.Slope(L, CImage), P[AImage].x);
    // The widths at natural size on the horizontal through E', from E' back.
    d.Set(S1, P[EImage].x - (P[FacadeLowerRight].x - P[A].x), P[EImage].y);
    for (int k = 0; k < WidthCount; ++k)
        d.Set(ScaleMark(k), P[EImage].x - (P[FacadeLowerRight].x - P[WidthMarks[k].foot].x), P[EImage].y);
    // N on h, where the line from S1 through A' meets it; the scale carried
    // from N onto the wall's base, and up to its top.
    d.Meet(N, S1, d.Slope(AImage, S1), L, 0);
    for (int k = 0; k < WidthCount; ++k) {
        d.Meet(WallBase(k), N, d.Slope(N, ScaleMark(k)), L, d.Slope(L, EImage));
        d.PointAtX(WallTop(k), L, d.Slope(L, CImage), P[WallBase(k)].x);
    }
    // The heights on the inclined scale through C', from its foot 8 the
    // facade's height down it, then carried onto the near edge parallel to 8E'.
    const double scaleSlope = std::tan(Radians(HeightScaleAngle));
    d.Set(InclinedFoot, PointsAlong(d.Stored(CImage), scaleSlope, P[A].y - P[B].y).b);
    for (int level = 0; level < LevelCount; ++level) {
        const double height = P[A].y - P[HeightMarks[level].from].y;
        d.Set(InclinedMark(level), PointsAlong(d.Stored(InclinedFoot), scaleSlope, height).a);
    }
    const double parallelTo8E = d.Slope(InclinedFoot, EImage);
    for (int level = 0; level < LevelCount; ++level)
        d.PointAtX(NearEdgeHeight(level), InclinedMark(level), parallelTo8E, P[EImage].x);
    // The lines from L through the heights on the near edge give the
    // plinth's far end and each edge's ends on the wall.
    d.PointAtX(PlinthFar, L, d.Slope(L, NearEdgeHeight(PlinthLevel)), P[AImage].x);
    for (int k = 0; k < WidthCount; ++k) {
        const double x = P[WallBase(k)].x;
        d.PointAtX(EdgeLow(k), L, d.Slope(L, NearEdgeHeight(WidthMarks[k].low)), x);
        d.PointAtX(EdgeHigh(k), L, d.Slope(L, NearEdgeHeight(WidthMarks[k].high)), x);
    }
}

// ------------------------------------------------------------ figures
void Facade() {
    Select(OutlinePen);
    Select(OpenFill);
    d.Line(A, FacadeLowerRight);
    d.Line(PlinthLeft, PlinthRight);
    d.Line(A, B);
    d.Line(FacadeLowerRight, C);
    d.Line(B, C);
    d.Polygon({Window1SillLeft, Window1SillRight, Window1TopRight, Window1TopLeft});
    d.Polygon({Window2SillRight, Window2SillLeft, Window2TopLeft, Window2TopRight});
    d.Path(OutlinePen, {DoorRightFoot, DoorRightTop, DoorLeftTop, DoorLeftFoot});
}

void WallPerspective() {
    Select(OutlinePen);
    Select(OpenFill);
    d.Polygon({EImage, CImage, BImage, AImage});
}

void HorizonAndL() {
    d.Line(HorizonPen, HorizonLeft, HorizonRight);
    d.Line(LinePen, L, AImage);
    d.Line(LinePen, L, BImage);
    d.Dots(LinePen, MarkFill, {L}, MarkRadius);
}

// The letters B and C above their corners, on the facade and on the wall
// alike; the letters of L and N above their points on h.  C' is named
// again where the rays wiped from N cross its letter.
constexpr Pt BLetterAt = {-5, -19};
constexpr Pt CLetterAt = {-4, -19};
constexpr Pt OnHorizonLetterAt = {-3, -20};
constexpr TableLabel CImageLetter = {CImage, CLetterAt.x, CLetterAt.y, "C"};

void FacadeAndWallLetters() {
    SelectTextColour(BlackText);
    d.Labels(LetterHeight, Times, Italic,
             {{A, -13, 2, "A"},
              {B, BLetterAt.x, BLetterAt.y, "B"},
              {C, CLetterAt.x, CLetterAt.y, "C"},
              {AImage, -6, 4, "A"},
              {BImage, BLetterAt.x, BLetterAt.y, "B"},
              CImageLetter,
              {EImage, -2, 3, "E"},
              {L, OnHorizonLetterAt.x, OnHorizonLetterAt.y, "L"},
              {FacadeLowerRight, 0, 2, "E"},
              {HorizonRight, -10, -18, "h"}});
}

// A window or the door in the wall's perspective, between the edges rising
// at the widths left and right: a window closed along its sill, the door
// open at its foot.
void WindowOnWall(int left, int right) {
    d.Path(OutlinePen, {EdgeLow(left), EdgeLow(right), EdgeHigh(right), EdgeHigh(left), EdgeLow(left)});
}

void DoorOnWall(int left, int right) {
    d.Path(OutlinePen, {EdgeLow(right), EdgeHigh(right), EdgeHigh(left), EdgeLow(left)});
}

void WindowsAndDoorOnWall() {
    WindowOnWall(WidthOf(Window1SillLeft), WidthOf(Window1SillRight));
    WindowOnWall(WidthOf(Window2SillLeft), WidthOf(Window2SillRight));
    DoorOnWall(WidthOf(DoorLeftFoot), WidthOf(DoorRightFoot));
}

void PlinthOnWall() { d.Line(OutlinePen, NearEdgeHeight(PlinthLevel), PlinthFar); }

void FacadeAndWall() {
    SetCaption("    15.16   Построение  с  делительным  масштабом ");
    ComputeWallAndScale();
    Facade();
    WallPerspective();
    HorizonAndL();
    FacadeAndWallLetters();
    Text15_16Page1();
}

void FacadeFeetLinked() {
    Select(LinkPen);
    for (int k = 0; k < WidthCount; ++k) d.Line(WidthMarks[k].foot, GroundFoot(k));
    Select(LinePen);
    Select(OpenFill);
    SelectTextColour(BlackText);
    LabelFont(NumberHeight, Times, Regular);
    d.Label(d.Stored(A), WidthNumberAt.x, WidthNumberAt.y, "= 1");
    for (int k = 0; k < WidthCount; ++k) {
        d.Dot(GroundFoot(k), MarkRadius);
        d.Label(d.Stored(GroundFoot(k)), WidthNumberAt.x, WidthNumberAt.y, WidthMarks[k].number);
    }
    d.Label(d.Stored(FacadeLowerRight), EightBeforeCornerDx, WidthNumberAt.y, "8 =");
    ReleaseFont();
    Text15_16Page2();
}

// Every point of a family marked with an open dot.
void OpenMarksOf(PointFamily family) {
    Select(LinePen);
    Select(OpenFill);
    for (int i : family) d.Dot(i, MarkRadius);
}

// The marks of the natural scale from S2 on (S1 is A's mark, 1).
void ScaleMarks() { OpenMarksOf(ScaleMark); }

void NaturalScale() {
    d.Line(LinePen, EImage, S1);
    d.Dots(LinePen, OpenFill, {S1}, MarkRadius);
    ScaleMarks();
    SelectTextColour(BlackText);
    LabelFont(NumberHeight, Times, Regular);
    d.Label(d.Stored(S1), WidthNumberAt.x, WidthNumberAt.y, "1");
    for (int k = 0; k < WidthCount; ++k)
        d.Label(d.Stored(ScaleMark(k)), WidthNumberAt.x, WidthNumberAt.y, WidthMarks[k].number);
    ReleaseFont();
}

void MeasuringPointN() {
    d.Line(ScaleEndPen, S1, N);
    d.Dots(LinePen, MarkFill, {N}, MarkRadius);
    d.Dots(LinePen, OpenFill, {S1}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(LetterHeight, Times, Italic, {{N, OnHorizonLetterAt.x, OnHorizonLetterAt.y, "N"}});
}

void RaysToN(Pen pen) {
    Select(pen);
    for (int i : ScaleMark) d.Line(i, N);
}

void ScaleToMeasuringPoint() {
    RaysToN(CarryingPen);
    d.Dots(LinePen, MarkFill, {N}, MarkRadius);
    ScaleMarks();
}

void WallBaseMarks() { OpenMarksOf(WallBase); }

// The rays to N wiped in white, and the letter C' they crossed written
// again.
void RaysToNWiped() {
    RaysToN(WipePen);
    SelectTextColour(BlackText);
    d.Labels(LetterHeight, Times, Italic, {CImageLetter});
}

// The rays to N wiped, the rays from the scale to the wall's base drawn
// instead, the marks they cross on top.
void RaysToWallBaseInPlaceOfRaysToN() {
    RaysToNWiped();
    Select(CarryingPen);
    for (int k = 0; k < WidthCount; ++k) d.Line(ScaleMark(k), WallBase(k));
    d.Dots(LinePen, MarkFill, {N}, MarkRadius);
    ScaleMarks();
    WallBaseMarks();
}

void WidthsOnWallBase() {
    Select(LinePen);
    for (int k = 0; k < WidthCount; ++k) d.Line(WallBase(k), WallTop(k));
    WallBaseMarks();
}

void FacadeHeightsAcross() {
    Select(LinkPen);
    // The plinth's height is a point of the right edge already.
    for (int level = 0; level < LevelCount; ++level)
        if (HeightMarks[level].from != PlinthRight) d.Line(HeightMarks[level].from, RightEdgeHeight(level));
    Select(LinePen);
    Select(OpenFill);
    SelectTextColour(BlackText);
    LabelFont(NumberHeight, Times, Regular);
    for (int level = 0; level < LevelCount; ++level) {
        d.Dot(RightEdgeHeight(level), level == SillLevel ? SillMarkRadius : MarkRadius);
        d.Label(d.Stored(RightEdgeHeight(level)), HeightNumberAt.x, HeightNumberAt.y, HeightMarks[level].number);
    }
    ReleaseFont();
    Text15_16Page3();
}

void InclinedMarks() {
    d.Dots(LinePen, OpenFill, {InclinedFoot}, MarkRadius);
    OpenMarksOf(InclinedMark);
}

void InclinedHeightScale() {
    d.Line(LinePen, CImage, InclinedFoot);
    InclinedMarks();
    SelectTextColour(BlackText);
    LabelFont(NumberHeight, Times, Regular);
    d.Label(d.Stored(InclinedFoot), HeightNumberAt.x, HeightNumberAt.y, "8");
    for (int level = 0; level < LevelCount; ++level)
        d.Label(d.Stored(InclinedMark(level)), HeightNumberAt.x, HeightNumberAt.y, HeightMarks[level].number);
    ReleaseFont();
}

void InclinedScaleClosed() {
    d.Line(ScaleEndPen, InclinedFoot, EImage);
    d.Dots(LinePen, OpenFill, {InclinedFoot}, MarkRadius);
}

void NearEdgeMarks() { OpenMarksOf(NearEdgeHeight); }

void HeightsOntoNearEdge() {
    Select(CarryingPen);
    for (int level = 0; level < LevelCount; ++level) d.Line(InclinedMark(level), NearEdgeHeight(level));
    InclinedMarks();
    NearEdgeMarks();
}

void HeightLinesFromL() {
    Select(LinePen);
    for (int i : NearEdgeHeight) d.Line(L, i);
    NearEdgeMarks();
}

void Plinth() {
    PlinthOnWall();
    d.Dots(LinePen, OpenFill, {NearEdgeHeight(PlinthLevel)}, MarkRadius);
}

void ResultAlone() {
    d.WhiteBox({Pt{WindowLeftEdge, P[HorizonLeft].y}, 0, -ResultClearedAboveHorizon},
               AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    Facade();
    WallPerspective();
    WindowsAndDoorOnWall();
    PlinthOnWall();
    HorizonAndL();
    FacadeAndWallLetters();
}

const StepRoutine Steps[] = {FacadeAndWall,
                             FacadeFeetLinked,
                             NaturalScale,
                             MeasuringPointN,
                             ScaleToMeasuringPoint,
                             WallBaseMarks,
                             RaysToWallBaseInPlaceOfRaysToN,
                             WidthsOnWallBase,
                             FacadeHeightsAcross,
                             InclinedHeightScale,
                             InclinedScaleClosed,
                             HeightsOntoNearEdge,
                             HeightLinesFromL,
                             Plinth,
                             WindowsAndDoorOnWall,
                             ResultAlone};

}  // namespace

void Illustration15_16() { RunStep(Steps); }

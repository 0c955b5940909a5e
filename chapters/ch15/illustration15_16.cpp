// Illustration 15.16: the perspective dividing scale.  The facade of a
// wall (two windows, a door, a plinth) and the wall's perspective are
// given; the facade's widths, laid off at natural size on the horizontal
// through the near corner, are carried onto the wall's base line from the
// measuring point N; its heights, laid off on an inclined line through the
// upper near corner, come onto the near edge by parallels, and lines from
// L give the plinth, the windows and the door.  Points in design units in
// the file's own table, all computed at step 0.
#include "chapters/ch15/ch15_10.h"

#include <cmath>
#include <iterator>

namespace {

// ------------------------------------------------------------- the givens
// The facade: its near lower corner, its width and height, the plinth; two
// windows as far in from either edge, a door as far in from each window.
constexpr Pt FacadeCorner = {30, 520};
constexpr double FacadeWidth = 300, FacadeHeight = 220, PlinthHeight = 30;
constexpr double WindowInset = 50, WindowWidth = 40, WindowHeight = 80, SillAbovePlinth = 35;
constexpr double DoorFromWindow = 30, DoorHeight = 145;
// The wall's perspective: h right of the facade and above it, to the
// window's right; L on h; the near edge E'C' below and right of L, its
// height a fraction of the facade's; A' the given width left of E' on LE'.
constexpr double HorizonRightOfFacade = 60, HorizonAboveFacade = 30, HorizonRightEnd = 785;
constexpr double LRightOfHorizon = 40, NearEdgeRightOfL = 270, NearEdgeBelowHorizon = 250;
constexpr double NearEdgeShare = 0.9, FarEdgeLeftOfNear = 135;
constexpr double HeightScaleAngle = 70;  // degrees: the inclined scale of heights through C'

constexpr double NumberHeight = 15;   // the scale's numbers and the equation, Times
constexpr double LetterHeight = 18;   // letters of points, Times italic
constexpr double MarkRadius = 2;      // the marks of the scales
constexpr double SillMarkRadius = 3;  // the sills' height on the facade's edge, a size larger

// ------------------------------------------------------------ the points
// The facade: its near lower corner A, the plinth's right end (its x the
// facade's right edge), the upper corners B and C, the two windows (sill,
// then top) and the door (its right edge up, then its left edge down).
// The perspective: h, L, the wall E'C'B'A', the natural scale's first
// point S1 and the measuring point N, the foot 8 of the inclined scale
// of heights; the plinth's far end (y only).
// clang-format off
enum : int {
    A, PlinthRight, B, C, Window1SillLeft, Window1SillRight, Window1TopRight, Window1TopLeft,
    Window2SillRight, Window2SillLeft, Window2TopLeft, Window2TopRight, DoorRightFoot, DoorRightTop, DoorLeftTop, DoorLeftFoot,
    HorizonLeft, HorizonRight, L, EImage, CImage, BImage, AImage, S1, N, InclinedFoot, PlinthFar, SingleCount
};
// clang-format on
// The scale's marks of widths, numbered from A's 1 to E's 8: the facade's
// feet 2-7 (the window and door edges on the ground line), in the order of
// the scale.
struct WidthMark {
    int foot;
    const char* number;
};
const WidthMark WidthMarks[] = {{Window1SillLeft, "2"}, {Window1SillRight, "3"}, {DoorLeftFoot, "4"},
                                {DoorRightFoot, "5"},   {Window2SillLeft, "6"},  {Window2SillRight, "7"}};
// The scale's marks of heights above the ground, numbered on from the
// inclined scale's foot 8: the plinth, the sills, the windows' tops and the
// door's top, each the height of a point of the facade (the plinth's right
// end, the second window's left edge, the door's right top) carried across
// to its right edge.
struct HeightMark {
    int from;
    const char* number;
};
const HeightMark HeightMarks[] = {{PlinthRight, "9"},
                                  {Window2SillLeft, "10"},
                                  {Window2TopLeft, "11"},
                                  {DoorRightTop, "12"}};
constexpr int WidthCount = std::size(WidthMarks), HeightCount = std::size(HeightMarks);
// The facade's widths at natural size on the scale through E' (2-7, x only,
// all at the y of the first), carried from N onto the wall's base (W2-W7)
// and up to its top (T2-T7); the marks 9-12 of the inclined scale of
// heights (its foot 8 an entry of its own), their heights on the near edge
// (9-12, y only); the sills and tops of the
// windows' edges and the door's feet and tops (y only).
constexpr PointFamily ScaleMark{SingleCount, WidthCount}, WallBase{ScaleMark.End(), WidthCount},
    WallTop{WallBase.End(), WidthCount}, InclinedMark{WallTop.End(), HeightCount},
    NearEdgeHeight{InclinedMark.End(), HeightCount}, Sill{NearEdgeHeight.End(), 4}, WindowTop{Sill.End(), 4},
    DoorFoot{WindowTop.End(), 2}, DoorTop{DoorFoot.End(), 2};
constexpr int PointCount = DoorTop.End();
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);

// The windows' edges among the wall's widths (the first window's two, the
// second's two) and the door's.
const int WindowEdges[] = {WallBase(0), WallBase(1), WallBase(4), WallBase(5)};
const int DoorEdges[] = {WallBase(2), WallBase(3)};

// The k-th width's mark on the natural scale (at the y of the first) and
// its foot on the facade's ground line.
Pt ScalePoint(int k) { return Pt{P[ScaleMark(k)].x, P[ScaleMark(0)].y}; }
Pt FootOnGround(int k) { return Pt{P[WidthMarks[k].foot].x, P[A].y}; }
// The k-th height on the wall's near edge, and on the facade's right edge.
Pt NearEdge(int k) { return Pt{P[EImage].x, P[NearEdgeHeight(k)].y}; }
Pt FacadeHeightPoint(int k) { return Pt{P[PlinthRight].x, P[HeightMarks[k].from].y}; }

// --------------------------------------------------------- the construction
void ComputeWallAndScale() {
    d.Set(A, FacadeCorner);
    d.Set(PlinthRight, P[A].x + FacadeWidth, P[A].y - PlinthHeight);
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
    d.Set(HorizonLeft, P[PlinthRight].x + HorizonRightOfFacade, P[B].y - HorizonAboveFacade);
    P[HorizonRight].x = HorizonRightEnd;
    d.Set(L, P[HorizonLeft].x + LRightOfHorizon, P[HorizonLeft].y);
    d.Set(EImage, P[L].x + NearEdgeRightOfL, P[HorizonLeft].y + NearEdgeBelowHorizon);
    d.Set(CImage, P[EImage].x, P[EImage].y - NearEdgeShare * (P[A].y - P[B].y));
    PointAtX(d, AImage, L, d.Slope(L, EImage), P[EImage].x - FarEdgeLeftOfNear);
    PointAtX(d, BImage, L, d.Slope(L, CImage), P[AImage].x);
    // The widths at natural size on the horizontal through E', from E' back.
    d.Set(S1, P[EImage].x - (P[PlinthRight].x - P[A].x), P[EImage].y);
    for (int k = 0; k < WidthCount; ++k) P[ScaleMark(k)].x = P[EImage].x - (P[PlinthRight].x - P[WidthMarks[k].foot].x);
    P[ScaleMark(0)].y = P[EImage].y;
    // N on h, where the line from S1 through A' meets it; the scale carried
    // from N onto the wall's base, and up to its top.
    d.Meet(N, S1, (P[S1].y - P[AImage].y) / (P[S1].x - P[AImage].x), L, 0);
    for (int k = 0; k < WidthCount; ++k) {
        d.Meet(WallBase(k), N, (P[ScaleMark(0)].y - P[N].y) / (P[ScaleMark(k)].x - P[N].x), L, d.Slope(L, EImage));
        PointAtX(d, WallTop(k), L, d.Slope(L, CImage), P[WallBase(k)].x);
    }
    // The heights on the inclined scale through C', from its foot 8 the
    // facade's height down it, then carried onto the near edge parallel to 8E'.
    const double scaleSlope = std::tan(Radians(HeightScaleAngle));
    const Crossings pointsToI8 = PointsAlong({P[CImage].x, P[CImage].y}, scaleSlope, P[A].y - P[B].y);
    d.Set(InclinedFoot, pointsToI8.b);
    for (int k = 0; k < HeightCount; ++k) {
        const double height = P[A].y - P[HeightMarks[k].from].y;
        const Crossings heightOnScale = PointsAlong({P[InclinedFoot].x, P[InclinedFoot].y}, scaleSlope, height);
        d.Set(InclinedMark(k), heightOnScale.a);
    }
    const double m = d.Slope(InclinedFoot, EImage);
    for (int k = 0; k < HeightCount; ++k)
        P[NearEdgeHeight(k)].y = P[InclinedMark(k)].y + (P[EImage].x - P[InclinedMark(k)].x) * m;
    // The lines from L through the heights on the near edge, at an x.
    auto fromL = [](int v, double x) { return P[L].y + (P[v].y - P[L].y) / (P[EImage].x - P[L].x) * (x - P[L].x); };
    const int plinth = NearEdgeHeight(0), sill = NearEdgeHeight(1), windowTop = NearEdgeHeight(2),
              doorTop = NearEdgeHeight(3);
    P[PlinthFar].y = fromL(plinth, P[AImage].x);
    for (int k = 0; k < Sill.count; ++k) {
        P[Sill(k)].y = fromL(sill, P[WindowEdges[k]].x);
        P[WindowTop(k)].y = fromL(windowTop, P[WindowEdges[k]].x);
    }
    for (int k = 0; k < DoorFoot.count; ++k) {
        P[DoorFoot(k)].y = fromL(plinth, P[DoorEdges[k]].x);
        P[DoorTop(k)].y = fromL(doorTop, P[DoorEdges[k]].x);
    }
}

// ------------------------------------------------------------ figures
void Facade() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(d.Stored(A), Pt{P[PlinthRight].x, P[A].y});
    d.Line(Pt{P[A].x, P[PlinthRight].y}, d.Stored(PlinthRight));
    d.Line(A, B);
    d.Line(Pt{P[PlinthRight].x, P[A].y}, d.Stored(C));
    d.Line(B, C);
    d.Polygon(EntryRun(d, Window1SillLeft, 4).data(), 4);
    d.Polygon(EntryRun(d, Window2SillRight, 4).data(), 4);
    d.Path(ThickPen(DarkBlue), {DoorRightFoot, DoorRightTop, DoorLeftTop, DoorLeftFoot});
}

void WallPerspective() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({EImage, CImage, BImage, AImage});
}

void HorizonAndL() {
    Select(ThickPen(Black));
    d.Line(d.Stored(HorizonLeft), Pt{P[HorizonRight].x, P[HorizonLeft].y});
    d.Line(ThinPen(DarkBlue), L, AImage);
    d.Line(L, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L}, MarkRadius);
}

void Labels0() {
    const Pt h{P[HorizonRight].x, P[HorizonLeft].y}, e{P[PlinthRight].x, P[A].y};
    d.Labels(LetterHeight, Times, Italic,
             {{A, -13, 2, "A"},
              {B, -5, -19, "B"},
              {C, -4, -19, "C"},
              {AImage, -6, 4, "A"},
              {BImage, -5, -19, "B"},
              {CImage, -4, -19, "C"},
              {EImage, -2, 3, "E"},
              {L, -3, -20, "L"}});
    d.Labels(LetterHeight, Times, Italic, {FreeLabel{e, 0, 2, "E"}, FreeLabel{h, -10, -18, "h"}});
}

// The windows and the door in the wall's perspective.
void Results() {
    Select(ThickPen(DarkBlue));
    for (int w : {0, 2}) {  // the two windows: edges w and w + 1
        const double left = P[WindowEdges[w]].x, right = P[WindowEdges[w + 1]].x;
        d.Path({Pt{left, P[Sill(w)].y}, Pt{right, P[Sill(w + 1)].y}, Pt{right, P[WindowTop(w + 1)].y},
                Pt{left, P[WindowTop(w)].y}, Pt{left, P[Sill(w)].y}});
    }
    const double doorLeft = P[DoorEdges[0]].x, doorRight = P[DoorEdges[1]].x;
    d.Path({Pt{doorRight, P[DoorFoot(1)].y}, Pt{doorRight, P[DoorTop(1)].y}, Pt{doorLeft, P[DoorTop(0)].y},
            Pt{doorLeft, P[DoorFoot(0)].y}});
}

void FacadeAndWall() {
    SetCaption("    15.16   Построение  с  делительным  масштабом ");
    ComputeWallAndScale();
    Facade();
    WallPerspective();
    HorizonAndL();
    SelectTextColour(BlackText);
    Labels0();
    Text15_16Page1();
}

void FacadeFeetLinked() {
    Select(LinkPen);
    for (const WidthMark& mark : WidthMarks) d.Line(d.Stored(mark.foot), Pt{P[mark.foot].x, P[A].y});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(NumberHeight, Times, Regular);
    const Pt a = d.Stored(A), e{P[PlinthRight].x, P[A].y};
    d.Label(a, -2, 4, "= 1");
    for (int k = 0; k < WidthCount; ++k) {
        d.Dot(FootOnGround(k), MarkRadius);
        d.Label(FootOnGround(k), -2, 4, WidthMarks[k].number);
    }
    d.Label(e, -20, 4, "8 =");
    ReleaseFont();
    Text15_16Page2();
}

// The marks of the natural scale, from S1 or from S2 on.
void ScaleMarks(bool fromS1) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (fromS1) d.Dot(S1, MarkRadius);
    for (int k = 0; k < WidthCount; ++k) d.Dot(ScalePoint(k), MarkRadius);
}

void NaturalScale() {
    d.Line(ThinPen(DarkBlue), EImage, S1);
    ScaleMarks(true);
    LabelFont(NumberHeight, Times, Regular);
    d.Label(d.Stored(S1), -2, 4, "1");
    for (int k = 0; k < WidthCount; ++k) d.Label(ScalePoint(k), -2, 4, WidthMarks[k].number);
    ReleaseFont();
}

void MeasuringPointN() {
    d.Line(ThickPen(Red), S1, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N}, MarkRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S1}, MarkRadius);
    d.Labels(LetterHeight, Times, Italic, {{N, -3, -20, "N"}});
}

void ScaleToN() {
    for (int k = 0; k < WidthCount; ++k) d.Line(ScalePoint(k), d.Stored(N));
}

void ScaleToMeasuringPoint() {
    Select(ThinPen(Red));
    ScaleToN();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N}, MarkRadius);
    ScaleMarks(false);
}

void ScalePointsOnBase() {
    for (int i : WallBase) d.Dot(i, MarkRadius);
}

void WallBaseMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    ScalePointsOnBase();
}

void ScaleRaysWiped() {
    Select(ThinPen(White));
    ScaleToN();
    // The white lines cross the letter of CImage: it is printed again.
    d.Labels(LetterHeight, Times, Italic, {{CImage, -4, -19, "C"}});
    Select(ThinPen(Red));
    for (int k = 0; k < WidthCount; ++k) d.Line(ScalePoint(k), d.Stored(WallBase(k)));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N}, MarkRadius);
    ScaleMarks(false);
    WallBaseMarks();
}

void WidthsOnWallBase() {
    for (int k = 0; k < WidthCount; ++k) d.Line(WallBase(k), WallTop(k));
    WallBaseMarks();
}

void FacadeHeightsAcross() {
    Select(LinkPen);
    // The plinth's height is a point of the right edge already.
    for (int k = 0; k < HeightCount; ++k)
        if (HeightMarks[k].from != PlinthRight) d.Line(d.Stored(HeightMarks[k].from), FacadeHeightPoint(k));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(NumberHeight, Times, Regular);
    for (int k = 0; k < HeightCount; ++k) {
        d.Dot(FacadeHeightPoint(k), HeightMarks[k].from == Window2SillLeft ? SillMarkRadius : MarkRadius);
        d.Label(FacadeHeightPoint(k), 7, -7, HeightMarks[k].number);
    }
    ReleaseFont();
    Text15_16Page3();
}

void InclinedMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot(InclinedFoot, MarkRadius);
    for (int i : InclinedMark) d.Dot(i, MarkRadius);
}

void InclinedHeightScale() {
    d.Line(ThinPen(DarkBlue), CImage, InclinedFoot);
    InclinedMarks();
    LabelFont(NumberHeight, Times, Regular);
    d.Label(d.Stored(InclinedFoot), 7, -7, "8");
    for (int k = 0; k < HeightCount; ++k) d.Label(d.Stored(InclinedMark(k)), 7, -7, HeightMarks[k].number);
    ReleaseFont();
}

void InclinedScaleClosed() {
    d.Line(ThickPen(Red), InclinedFoot, EImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {InclinedFoot}, MarkRadius);
}

void NearEdgeMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 0; k < HeightCount; ++k) d.Dot(NearEdge(k), MarkRadius);
}

void HeightsOntoNearEdge() {
    Select(ThinPen(Red));
    for (int k = 0; k < HeightCount; ++k) d.Line(d.Stored(InclinedMark(k)), NearEdge(k));
    InclinedMarks();
    NearEdgeMarks();
}

void HeightLinesFromL() {
    for (int k = 0; k < HeightCount; ++k) d.Line(d.Stored(L), NearEdge(k));
    NearEdgeMarks();
}

void Plinth() {
    Select(ThickPen(DarkBlue));
    d.Line(NearEdge(0), Pt{P[AImage].x, P[PlinthFar].y});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot(NearEdge(0), MarkRadius);
}

void ResultAlone() {
    d.WhiteBoxToBottomRight(Pt{0, P[HorizonLeft].y}, 0, -30);
    Facade();
    WallPerspective();
    Results();
    d.Line(NearEdge(0), Pt{P[AImage].x, P[PlinthFar].y});
    HorizonAndL();
    Labels0();
}

const StepRoutine Steps[] = {FacadeAndWall,
                             FacadeFeetLinked,
                             NaturalScale,
                             MeasuringPointN,
                             ScaleToMeasuringPoint,
                             ScalePointsOnBase,
                             ScaleRaysWiped,
                             WidthsOnWallBase,
                             FacadeHeightsAcross,
                             InclinedHeightScale,
                             InclinedScaleClosed,
                             HeightsOntoNearEdge,
                             HeightLinesFromL,
                             Plinth,
                             Results,
                             ResultAlone};

}  // namespace

void Illustration15_16() { RunStep(Steps); }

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

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);

constexpr double NumberHeight = 15;  // the scale's numbers and the equation, Times

// Slots of the facade: its near lower corner A, the plinth's right end (its
// x the facade's right edge), the upper corners B and C, the two windows
// (sill, then top) and the door (its right edge up, then its left edge down).
// clang-format off
enum FacadeSlot {
    A, PlinthRight, B, C, Window1SillLeft, Window1SillRight, Window1TopRight, Window1TopLeft,
    Window2SillRight, Window2SillLeft, Window2TopLeft, Window2TopRight, DoorRightFoot, DoorRightTop, DoorLeftTop, DoorLeftFoot
};
// clang-format on

// Slots of the perspective: h, L, the wall EImage, CImage, BImage, AImage, the scale S1,
// S2 (S3 to S7 carry only x), N, W2-W7, T2-T7, the inclined scale I8-I12,
// the heights V9-V12 on the near edge (y only) and the results (y only).
// clang-format off
enum Slot {
    HorizonLeft = 16, HorizonRight, L, EImage, CImage, BImage, AImage, S1, S2, I8 = 30, N = 35, W2 = 36, T2 = 42,
    V9 = 50, PlinthFar = 54, SillsAt = 55, TopsAt = 59, DoorFoot = 63, DoorTop = 65
};
// clang-format on
const char* const Digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// The facade's feet F2-F7 (the window and door edges on the ground line),
// in the order of the scale.
const int FeetOf[6] = {Window1SillLeft, Window1SillRight, DoorLeftFoot,
                       DoorRightFoot,   Window2SillLeft,  Window2SillRight};

Pt Scale(int k) { return Pt{P[S2 + k - 2].x, P[S2].y}; }         // Sk, k = 2..7
Pt FootF(int k) { return Pt{P[FeetOf[k - 2]].x, P[A].y}; }       // Fk, k = 2..7
Pt NearEdge(int k) { return Pt{P[EImage].x, P[V9 + k - 9].y}; }  // Vk, k = 9..12
Pt FacadeHeight(int k) {                                         // Hk, k = 9..12
    static const int From[] = {PlinthRight, Window1SillLeft, Window1TopRight, DoorRightTop};
    return Pt{P[PlinthRight].x, P[From[k - 9]].y};
}

void ComputeWallAndScale() {
    d.Set(A, 30, 520);
    d.Set(PlinthRight, P[A].x + 300, P[A].y - 30);
    d.Set(B, P[A].x, P[A].y - 220);
    d.Set(C, P[PlinthRight].x, P[B].y);
    d.Set(Window1SillLeft, P[A].x + 50, P[PlinthRight].y - 35);
    d.Set(Window1SillRight, P[Window1SillLeft].x + 40, P[Window1SillLeft].y);
    d.Set(Window1TopRight, P[Window1SillRight].x, P[Window1SillRight].y - 80);
    d.Set(Window1TopLeft, P[Window1SillLeft].x, P[Window1TopRight].y);
    d.Set(Window2SillRight, P[PlinthRight].x - 50, P[Window1SillLeft].y);
    d.Set(Window2SillLeft, P[Window2SillRight].x - 40, P[Window1SillLeft].y);
    d.Set(Window2TopLeft, P[Window2SillLeft].x, P[Window2SillLeft].y - 80);
    d.Set(Window2TopRight, P[Window2SillRight].x, P[Window2TopLeft].y);
    d.Set(DoorRightFoot, P[Window2SillLeft].x - 30, P[PlinthRight].y);
    d.Set(DoorRightTop, P[DoorRightFoot].x, P[DoorRightFoot].y - 145);
    d.Set(DoorLeftTop, P[Window1SillRight].x + 30, P[DoorRightTop].y);
    d.Set(DoorLeftFoot, P[DoorLeftTop].x, P[PlinthRight].y);
    d.Set(HorizonLeft, P[PlinthRight].x + 60, P[B].y - 30);
    P[HorizonRight].x = 785;
    d.Set(L, P[HorizonLeft].x + 40, P[HorizonLeft].y);
    d.Set(EImage, P[L].x + 270, P[HorizonLeft].y + 250);
    d.Set(CImage, P[EImage].x, P[EImage].y - 0.9 * (P[A].y - P[B].y));
    PointAtX(d, AImage, L, d.Slope(L, EImage), P[EImage].x - 135);
    PointAtX(d, BImage, L, d.Slope(L, CImage), P[AImage].x);
    d.Set(S1, P[EImage].x - (P[PlinthRight].x - P[A].x), P[EImage].y);
    for (int k = 0; k < 6; ++k) P[S2 + k].x = P[EImage].x - (P[PlinthRight].x - P[FeetOf[k]].x);
    P[S2].y = P[EImage].y;
    d.Meet(N, S1, (P[S1].y - P[AImage].y) / (P[S1].x - P[AImage].x), L, 0);
    for (int k = 0; k < 6; ++k) {
        d.Meet(W2 + k, N, (P[S2].y - P[N].y) / (P[S2 + k].x - P[N].x), L, d.Slope(L, EImage));
        PointAtX(d, T2 + k, L, d.Slope(L, CImage), P[W2 + k].x);
    }
    const double scaleSlope = std::tan(Radians(70));
    const Crossings pointsToI8 = PointsAlong({P[CImage].x, P[CImage].y}, scaleSlope, P[A].y - P[B].y);
    d.Set(I8, pointsToI8.b);
    const double heights[4] = {P[A].y - P[PlinthRight].y, P[A].y - P[Window1SillLeft].y, P[A].y - P[Window1TopRight].y,
                               P[A].y - P[DoorRightTop].y};
    for (int k = 0; k < 4; ++k) {
        const Crossings heightOnScale = PointsAlong({P[I8].x, P[I8].y}, scaleSlope, heights[k]);
        d.Set(I8 + 1 + k, heightOnScale.a);
    }
    const double m = d.Slope(I8, EImage);
    for (int k = 0; k < 4; ++k) P[V9 + k].y = P[I8 + 1 + k].y + (P[EImage].x - P[I8 + 1 + k].x) * m;
    // The lines from L through the heights on the near edge, at an x.
    auto fromL = [](int v, double x) { return P[L].y + (P[v].y - P[L].y) / (P[EImage].x - P[L].x) * (x - P[L].x); };
    P[PlinthFar].y = fromL(V9, P[AImage].x);
    const int windowEdges[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    for (int k = 0; k < 4; ++k) {
        P[SillsAt + k].y = fromL(V9 + 1, P[windowEdges[k]].x);
        P[TopsAt + k].y = fromL(V9 + 2, P[windowEdges[k]].x);
    }
    for (int k = 0; k < 2; ++k) {
        P[DoorFoot + k].y = fromL(V9, P[W2 + 2 + k].x);
        P[DoorTop + k].y = fromL(V9 + 3, P[W2 + 2 + k].x);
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
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L}, 2);
}

void Labels0() {
    const Pt h{P[HorizonRight].x, P[HorizonLeft].y}, e{P[PlinthRight].x, P[A].y};
    d.Labels(18, Times, Italic,
             {{A, -13, 2, "A"},
              {B, -5, -19, "B"},
              {C, -4, -19, "C"},
              {AImage, -6, 4, "A"},
              {BImage, -5, -19, "B"},
              {CImage, -4, -19, "C"},
              {EImage, -2, 3, "E"},
              {L, -3, -20, "L"}});
    d.Labels(18, Times, Italic, {FreeLabel{e, 0, 2, "E"}, FreeLabel{h, -10, -18, "h"}});
}

void Results() {
    Select(ThickPen(DarkBlue));
    const int w[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    d.Path({Pt{P[w[0]].x, P[SillsAt].y}, Pt{P[w[1]].x, P[SillsAt + 1].y}, Pt{P[w[1]].x, P[TopsAt + 1].y},
            Pt{P[w[0]].x, P[TopsAt].y}, Pt{P[w[0]].x, P[SillsAt].y}});
    d.Path({Pt{P[w[2]].x, P[SillsAt + 2].y}, Pt{P[w[3]].x, P[SillsAt + 3].y}, Pt{P[w[3]].x, P[TopsAt + 3].y},
            Pt{P[w[2]].x, P[TopsAt + 2].y}, Pt{P[w[2]].x, P[SillsAt + 2].y}});
    d.Path({Pt{P[W2 + 3].x, P[DoorFoot + 1].y}, Pt{P[W2 + 3].x, P[DoorTop + 1].y}, Pt{P[W2 + 2].x, P[DoorTop].y},
            Pt{P[W2 + 2].x, P[DoorFoot].y}});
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
    for (int k = 2; k <= 7; ++k) d.Line(d.Stored(FeetOf[k - 2]), FootF(k));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(NumberHeight, Times, Regular);
    const Pt a = d.Stored(A), e{P[PlinthRight].x, P[A].y};
    d.Label(a, -2, 4, "= 1");
    for (int k = 2; k <= 7; ++k) {
        d.Dot(FootF(k), 2);
        d.Label(FootF(k), -2, 4, Digits[k - 1]);
    }
    d.Label(e, -20, 4, "8 =");
    ReleaseFont();
    Text15_16Page2();
}

void ScaleMarks(int from) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (from == 1) d.Dot(S1, 2);
    for (int k = 2; k <= 7; ++k) d.Dot(Scale(k), 2);
}

void NaturalScale() {
    d.Line(ThinPen(DarkBlue), EImage, S1);
    ScaleMarks(1);
    LabelFont(NumberHeight, Times, Regular);
    d.Label(d.Stored(S1), -2, 4, "1");
    for (int k = 2; k <= 7; ++k) d.Label(Scale(k), -2, 4, Digits[k - 1]);
    ReleaseFont();
}

void MeasuringPointN() {
    d.Line(ThickPen(Red), S1, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S1}, 2);
    d.Labels(18, Times, Italic, {{N, -3, -20, "N"}});
}

void ScaleToN() {
    for (int k = 2; k <= 7; ++k) d.Line(Scale(k), d.Stored(N));
}

void ScaleToMeasuringPoint() {
    Select(ThinPen(Red));
    ScaleToN();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N}, 2);
    ScaleMarks(2);
}

void WallBaseMarks() { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {W2, W2 + 1, W2 + 2, W2 + 3, W2 + 4, W2 + 5}, 2); }

void ScalePointsOnBase() { d.Dots({W2, W2 + 1, W2 + 2, W2 + 3, W2 + 4, W2 + 5}, 2); }

void ScaleRaysWiped() {
    Select(ThinPen(White));
    ScaleToN();
    // The white lines cross the letter of CImage: it is printed again.
    d.Labels(18, Times, Italic, {{CImage, -4, -19, "C"}});
    Select(ThinPen(Red));
    for (int k = 2; k <= 7; ++k) d.Line(Scale(k), d.Stored(W2 + k - 2));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N}, 2);
    ScaleMarks(2);
    WallBaseMarks();
}

void WidthsOnWallBase() {
    for (int k = 0; k < 6; ++k) d.Line(W2 + k, T2 + k);
    WallBaseMarks();
}

void FacadeHeightsAcross() {
    Select(LinkPen);
    d.Line(d.Stored(Window2SillLeft), FacadeHeight(10));
    d.Line(d.Stored(Window2TopLeft), FacadeHeight(11));
    d.Line(d.Stored(DoorRightTop), FacadeHeight(12));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(NumberHeight, Times, Regular);
    for (int k = 9; k <= 12; ++k) {
        d.Dot(FacadeHeight(k), k == 10 ? 3 : 2);
        d.Label(FacadeHeight(k), 7, -7, Digits[k - 1]);
    }
    ReleaseFont();
    Text15_16Page3();
}

void InclinedMarks() { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {I8, I8 + 1, I8 + 2, I8 + 3, I8 + 4}, 2); }

void InclinedHeightScale() {
    d.Line(ThinPen(DarkBlue), CImage, I8);
    InclinedMarks();
    d.Labels(
        NumberHeight, Times, Regular,
        {{I8, 7, -7, "8"}, {I8 + 1, 7, -7, "9"}, {I8 + 2, 7, -7, "10"}, {I8 + 3, 7, -7, "11"}, {I8 + 4, 7, -7, "12"}});
}

void InclinedScaleClosed() {
    d.Line(ThickPen(Red), I8, EImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {I8}, 2);
}

void NearEdgeMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 9; k <= 12; ++k) d.Dot(NearEdge(k), 2);
}

void HeightsOntoNearEdge() {
    Select(ThinPen(Red));
    for (int k = 9; k <= 12; ++k) d.Line(d.Stored(I8 + k - 8), NearEdge(k));
    InclinedMarks();
    NearEdgeMarks();
}

void HeightLinesFromL() {
    for (int k = 9; k <= 12; ++k) d.Line(d.Stored(L), NearEdge(k));
    NearEdgeMarks();
}

void Plinth() {
    Select(ThickPen(DarkBlue));
    d.Line(NearEdge(9), Pt{P[AImage].x, P[PlinthFar].y});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot(NearEdge(9), 2);
}

void ResultAlone() {
    d.WhiteBoxToBottomRight(Pt{0, P[HorizonLeft].y}, 0, -30);
    Facade();
    WallPerspective();
    Results();
    d.Line(NearEdge(9), Pt{P[AImage].x, P[PlinthFar].y});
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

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
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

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

Pt Scale(int k) { return d.XOfYOf(S2 + k - 2, S2); }         // Sk, k = 2..7
Pt FootF(int k) { return d.XOfYOf(FeetOf[k - 2], A); }       // Fk, k = 2..7
Pt NearEdge(int k) { return d.XOfYOf(EImage, V9 + k - 9); }  // Vk, k = 9..12
Pt FacadeHeight(int k) {                                     // Hk, k = 9..12
    static const int From[] = {PlinthRight, Window1SillLeft, Window1TopRight, DoorRightTop};
    return d.XOfYOf(PlinthRight, From[k - 9]);
}

void ComputeWallAndScale() {
    d.Set(A, 30, 520);
    d.Set(PlinthRight, X[A] + 300, Y[A] - 30);
    d.Set(B, X[A], Y[A] - 220);
    d.Set(C, X[PlinthRight], Y[B]);
    d.Set(Window1SillLeft, X[A] + 50, Y[PlinthRight] - 35);
    d.Set(Window1SillRight, X[Window1SillLeft] + 40, Y[Window1SillLeft]);
    d.Set(Window1TopRight, X[Window1SillRight], Y[Window1SillRight] - 80);
    d.Set(Window1TopLeft, X[Window1SillLeft], Y[Window1TopRight]);
    d.Set(Window2SillRight, X[PlinthRight] - 50, Y[Window1SillLeft]);
    d.Set(Window2SillLeft, X[Window2SillRight] - 40, Y[Window1SillLeft]);
    d.Set(Window2TopLeft, X[Window2SillLeft], Y[Window2SillLeft] - 80);
    d.Set(Window2TopRight, X[Window2SillRight], Y[Window2TopLeft]);
    d.Set(DoorRightFoot, X[Window2SillLeft] - 30, Y[PlinthRight]);
    d.Set(DoorRightTop, X[DoorRightFoot], Y[DoorRightFoot] - 145);
    d.Set(DoorLeftTop, X[Window1SillRight] + 30, Y[DoorRightTop]);
    d.Set(DoorLeftFoot, X[DoorLeftTop], Y[PlinthRight]);
    d.Set(HorizonLeft, X[PlinthRight] + 60, Y[B] - 30);
    X[HorizonRight] = 785;
    d.Set(L, X[HorizonLeft] + 40, Y[HorizonLeft]);
    d.Set(EImage, X[L] + 270, Y[HorizonLeft] + 250);
    d.Set(CImage, X[EImage], Y[EImage] - 0.9 * (Y[A] - Y[B]));
    PointAtX(d, AImage, L, d.Slope(L, EImage), X[EImage] - 135);
    PointAtX(d, BImage, L, d.Slope(L, CImage), X[AImage]);
    d.Set(S1, X[EImage] - (X[PlinthRight] - X[A]), Y[EImage]);
    for (int k = 0; k < 6; ++k) X[S2 + k] = X[EImage] - (X[PlinthRight] - X[FeetOf[k]]);
    Y[S2] = Y[EImage];
    d.Meet(N, S1, (Y[S1] - Y[AImage]) / (X[S1] - X[AImage]), L, 0);
    for (int k = 0; k < 6; ++k) {
        d.Meet(W2 + k, N, (Y[S2] - Y[N]) / (X[S2 + k] - X[N]), L, d.Slope(L, EImage));
        PointAtX(d, T2 + k, L, d.Slope(L, CImage), X[W2 + k]);
    }
    const double scaleSlope = std::tan(Radians(70));
    const Crossings pointsToI8 = PointsAlong({X[CImage], Y[CImage]}, scaleSlope, Y[A] - Y[B]);
    d.Set(I8, pointsToI8.b);
    const double heights[4] = {Y[A] - Y[PlinthRight], Y[A] - Y[Window1SillLeft], Y[A] - Y[Window1TopRight],
                               Y[A] - Y[DoorRightTop]};
    for (int k = 0; k < 4; ++k) {
        const Crossings heightOnScale = PointsAlong({X[I8], Y[I8]}, scaleSlope, heights[k]);
        d.Set(I8 + 1 + k, heightOnScale.a);
    }
    const double m = d.Slope(I8, EImage);
    for (int k = 0; k < 4; ++k) Y[V9 + k] = Y[I8 + 1 + k] + (X[EImage] - X[I8 + 1 + k]) * m;
    // The lines from L through the heights on the near edge, at an x.
    auto fromL = [](int v, double x) { return Y[L] + (Y[v] - Y[L]) / (X[EImage] - X[L]) * (x - X[L]); };
    Y[PlinthFar] = fromL(V9, X[AImage]);
    const int windowEdges[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    for (int k = 0; k < 4; ++k) {
        Y[SillsAt + k] = fromL(V9 + 1, X[windowEdges[k]]);
        Y[TopsAt + k] = fromL(V9 + 2, X[windowEdges[k]]);
    }
    for (int k = 0; k < 2; ++k) {
        Y[DoorFoot + k] = fromL(V9, X[W2 + 2 + k]);
        Y[DoorTop + k] = fromL(V9 + 3, X[W2 + 2 + k]);
    }
}

// ------------------------------------------------------------ figures
void Facade() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Line(d.At(A), d.XOfYOf(PlinthRight, A));
    Line(d.XOfYOf(A, PlinthRight), d.At(PlinthRight));
    d.Line(A, B);
    Line(d.XOfYOf(PlinthRight, A), d.At(C));
    d.Line(B, C);
    DrawPolygon(DeviceCorners(d, Window1SillLeft, 4));
    DrawPolygon(DeviceCorners(d, Window2SillRight, 4));
    d.Path(ThickPen(DarkBlue), {DoorRightFoot, DoorRightTop, DoorLeftTop, DoorLeftFoot});
}

void WallPerspective() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({EImage, CImage, BImage, AImage});
}

void HorizonAndL() {
    Select(ThickPen(Black));
    Line(d.At(HorizonLeft), d.XOfYOf(HorizonRight, HorizonLeft));
    d.Line(ThinPen(DarkBlue), L, AImage);
    d.Line(L, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L}, 2);
}

void Labels0() {
    const Pt h = d.XOfYOf(HorizonRight, HorizonLeft), e = d.XOfYOf(PlinthRight, A);
    d.Labels(18, Times, Italic,
             {{A, -13, 2, "A"},
              {B, -5, -19, "B"},
              {C, -4, -19, "C"},
              {AImage, -6, 4, "A"},
              {BImage, -5, -19, "B"},
              {CImage, -4, -19, "C"},
              {EImage, -2, 3, "E"},
              {L, -3, -20, "L"}});
    Labels(18, Times, Italic, {LabelNear(e, 0, 2, "E"), LabelNear(h, -10, -18, "h")});
}

void Results() {
    Select(ThickPen(DarkBlue));
    const int w[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    Path({d.XOfYOf(w[0], SillsAt), d.XOfYOf(w[1], SillsAt + 1), d.XOfYOf(w[1], TopsAt + 1), d.XOfYOf(w[0], TopsAt),
          d.XOfYOf(w[0], SillsAt)});
    Path({d.XOfYOf(w[2], SillsAt + 2), d.XOfYOf(w[3], SillsAt + 3), d.XOfYOf(w[3], TopsAt + 3),
          d.XOfYOf(w[2], TopsAt + 2), d.XOfYOf(w[2], SillsAt + 2)});
    Path({d.XOfYOf(W2 + 3, DoorFoot + 1), d.XOfYOf(W2 + 3, DoorTop + 1), d.XOfYOf(W2 + 2, DoorTop),
          d.XOfYOf(W2 + 2, DoorFoot)});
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
    for (int k = 2; k <= 7; ++k) Line(d.At(FeetOf[k - 2]), FootF(k));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(NumberHeight, Times, Regular);
    const Pt a = d.At(A), e = d.XOfYOf(PlinthRight, A);
    Label(a.x, a.y, -2, 4, "= 1");
    for (int k = 2; k <= 7; ++k) {
        Dot(FootF(k), 2);
        Label(FootF(k).x, FootF(k).y, -2, 4, Digits[k - 1]);
    }
    Label(e.x, e.y, -20, 4, "8 =");
    ReleaseFont();
    Text15_16Page2();
}

void ScaleMarks(int from) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (from == 1) Dot(d.At(S1), 2);
    for (int k = 2; k <= 7; ++k) Dot(Scale(k), 2);
}

void NaturalScale() {
    d.Line(ThinPen(DarkBlue), EImage, S1);
    ScaleMarks(1);
    LabelFont(NumberHeight, Times, Regular);
    Label(d.At(S1).x, d.At(S1).y, -2, 4, "1");
    for (int k = 2; k <= 7; ++k) Label(Scale(k).x, Scale(k).y, -2, 4, Digits[k - 1]);
    ReleaseFont();
}

void MeasuringPointN() {
    d.Line(ThickPen(Red), S1, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S1}, 2);
    d.Labels(18, Times, Italic, {{N, -3, -20, "N"}});
}

void ScaleToN() {
    for (int k = 2; k <= 7; ++k) Line(Scale(k), d.At(N));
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
    for (int k = 2; k <= 7; ++k) Line(Scale(k), d.At(W2 + k - 2));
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
    Line(d.At(Window2SillLeft), FacadeHeight(10));
    Line(d.At(Window2TopLeft), FacadeHeight(11));
    Line(d.At(DoorRightTop), FacadeHeight(12));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(NumberHeight, Times, Regular);
    for (int k = 9; k <= 12; ++k) {
        Dot(FacadeHeight(k), k == 10 ? 3 : 2);
        Label(FacadeHeight(k).x, FacadeHeight(k).y, 7, -7, Digits[k - 1]);
    }
    ReleaseFont();
    Text15_16Page3();
}

void InclinedMarks() { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {I8, I8 + 1, I8 + 2, I8 + 3, I8 + 4}, 2); }

void InclinedHeightScale() {
    d.Line(ThinPen(DarkBlue), CImage, I8);
    InclinedMarks();
    Labels(NumberHeight, Times, Regular,
           {LabelNear(d.At(I8), 7, -7, "8"), LabelNear(d.At(I8 + 1), 7, -7, "9"), LabelNear(d.At(I8 + 2), 7, -7, "10"),
            LabelNear(d.At(I8 + 3), 7, -7, "11"), LabelNear(d.At(I8 + 4), 7, -7, "12")});
}

void InclinedScaleClosed() {
    d.Line(ThickPen(Red), I8, EImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {I8}, 2);
}

void NearEdgeMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 9; k <= 12; ++k) Dot(NearEdge(k), 2);
}

void HeightsOntoNearEdge() {
    Select(ThinPen(Red));
    for (int k = 9; k <= 12; ++k) Line(d.At(I8 + k - 8), NearEdge(k));
    InclinedMarks();
    NearEdgeMarks();
}

void HeightLinesFromL() {
    for (int k = 9; k <= 12; ++k) Line(d.At(L), NearEdge(k));
    NearEdgeMarks();
}

void Plinth() {
    Select(ThickPen(DarkBlue));
    Line(NearEdge(9), d.XOfYOf(AImage, PlinthFar));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(NearEdge(9), 2);
}

void ResultAlone() {
    WhiteRectPx(MovedBy({0, d.At(HorizonLeft).y}, 0, -30),
                {static_cast<double>(ScreenWidth), static_cast<double>(ScreenHeight)});
    Facade();
    WallPerspective();
    Results();
    Line(NearEdge(9), d.XOfYOf(AImage, PlinthFar));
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

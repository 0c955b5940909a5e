// Illustration 15.16: the perspective dividing scale.  The facade of a
// wall (two windows, a door, a plinth) and the wall's perspective are
// given; the facade's widths, laid off at natural size on the horizontal
// through the near corner, are carried onto the wall's base line from the
// measuring point N; its heights, laid off on an inclined line through the
// upper near corner, come onto the near edge by parallels, and lines from
// L give the plinth, the windows and the door.  Points in design units in
// tx, ty; every step draws from the device copy of step 0.
#include "chapters/ch15/ch15_10.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

#define R15 15, Times, Regular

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

Pt Scale(int k) { return DeviceXY(S2 + k - 2, S2); }         // Sk, k = 2..7
Pt FootF(int k) { return DeviceXY(FeetOf[k - 2], A); }       // Fk, k = 2..7
Pt NearEdge(int k) { return DeviceXY(EImage, V9 + k - 9); }  // Vk, k = 9..12
Pt FacadeHeight(int k) {                                     // Hk, k = 9..12
    static const int From[] = {PlinthRight, Window1SillLeft, Window1TopRight, DoorRightTop};
    return DeviceXY(PlinthRight, From[k - 9]);
}

void ComputeWallAndScale() {
    d.Set(A, 30, 520);
    d.Set(PlinthRight, tx[A] + 300, ty[A] - 30);
    d.Set(B, tx[A], ty[A] - 220);
    d.Set(C, tx[PlinthRight], ty[B]);
    d.Set(Window1SillLeft, tx[A] + 50, ty[PlinthRight] - 35);
    d.Set(Window1SillRight, tx[Window1SillLeft] + 40, ty[Window1SillLeft]);
    d.Set(Window1TopRight, tx[Window1SillRight], ty[Window1SillRight] - 80);
    d.Set(Window1TopLeft, tx[Window1SillLeft], ty[Window1TopRight]);
    d.Set(Window2SillRight, tx[PlinthRight] - 50, ty[Window1SillLeft]);
    d.Set(Window2SillLeft, tx[Window2SillRight] - 40, ty[Window1SillLeft]);
    d.Set(Window2TopLeft, tx[Window2SillLeft], ty[Window2SillLeft] - 80);
    d.Set(Window2TopRight, tx[Window2SillRight], ty[Window2TopLeft]);
    d.Set(DoorRightFoot, tx[Window2SillLeft] - 30, ty[PlinthRight]);
    d.Set(DoorRightTop, tx[DoorRightFoot], ty[DoorRightFoot] - 145);
    d.Set(DoorLeftTop, tx[Window1SillRight] + 30, ty[DoorRightTop]);
    d.Set(DoorLeftFoot, tx[DoorLeftTop], ty[PlinthRight]);
    d.Set(HorizonLeft, tx[PlinthRight] + 60, ty[B] - 30);
    tx[HorizonRight] = 785;
    d.Set(L, tx[HorizonLeft] + 40, ty[HorizonLeft]);
    d.Set(EImage, tx[L] + 270, ty[HorizonLeft] + 250);
    d.Set(CImage, tx[EImage], ty[EImage] - 0.9 * (ty[A] - ty[B]));
    PointAtX(d, AImage, L, d.Slope(L, EImage), tx[EImage] - 135);
    PointAtX(d, BImage, L, d.Slope(L, CImage), tx[AImage]);
    d.Set(S1, tx[EImage] - (tx[PlinthRight] - tx[A]), ty[EImage]);
    for (int k = 0; k < 6; ++k) tx[S2 + k] = tx[EImage] - (tx[PlinthRight] - tx[FeetOf[k]]);
    ty[S2] = ty[EImage];
    d.Meet(N, S1, (ty[S1] - ty[AImage]) / (tx[S1] - tx[AImage]), L, 0);
    for (int k = 0; k < 6; ++k) {
        d.Meet(W2 + k, N, (ty[S2] - ty[N]) / (tx[S2 + k] - tx[N]), L, d.Slope(L, EImage));
        PointAtX(d, T2 + k, L, d.Slope(L, CImage), tx[W2 + k]);
    }
    const double scaleSlope = std::tan(Radians(70));
    const Crossings pointsToI8 = PointsAlong({tx[CImage], ty[CImage]}, scaleSlope, ty[A] - ty[B]);
    d.Set(I8, pointsToI8.b);
    const double heights[4] = {ty[A] - ty[PlinthRight], ty[A] - ty[Window1SillLeft], ty[A] - ty[Window1TopRight],
                               ty[A] - ty[DoorRightTop]};
    for (int k = 0; k < 4; ++k) {
        const Crossings heightOnScale = PointsAlong({tx[I8], ty[I8]}, scaleSlope, heights[k]);
        d.Set(I8 + 1 + k, heightOnScale.a);
    }
    const double m = d.Slope(I8, EImage);
    for (int k = 0; k < 4; ++k) ty[V9 + k] = ty[I8 + 1 + k] + (tx[EImage] - tx[I8 + 1 + k]) * m;
    // The lines from L through the heights on the near edge, at an x.
    auto fromL = [](int v, double x) { return ty[L] + (ty[v] - ty[L]) / (tx[EImage] - tx[L]) * (x - tx[L]); };
    ty[PlinthFar] = fromL(V9, tx[AImage]);
    const int windowEdges[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    for (int k = 0; k < 4; ++k) {
        ty[SillsAt + k] = fromL(V9 + 1, tx[windowEdges[k]]);
        ty[TopsAt + k] = fromL(V9 + 2, tx[windowEdges[k]]);
    }
    for (int k = 0; k < 2; ++k) {
        ty[DoorFoot + k] = fromL(V9, tx[W2 + 2 + k]);
        ty[DoorTop + k] = fromL(V9 + 3, tx[W2 + 2 + k]);
    }
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ figures
void Facade() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(A), DeviceXY(PlinthRight, A));
    Line(DeviceXY(A, PlinthRight), DevicePt(PlinthRight));
    Line(DevicePt(A), DevicePt(B));
    Line(DeviceXY(PlinthRight, A), DevicePt(C));
    Line(DevicePt(B), DevicePt(C));
    DrawPolygon(DeviceCorners(Window1SillLeft, 4));
    DrawPolygon(DeviceCorners(Window2SillRight, 4));
    Path(ThickPen(DarkBlue),
         {DevicePt(DoorRightFoot), DevicePt(DoorRightTop), DevicePt(DoorLeftTop), DevicePt(DoorLeftFoot)});
}

void WallPerspective() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    PolygonOf({DevicePt(EImage), DevicePt(CImage), DevicePt(BImage), DevicePt(AImage)});
}

void HorizonAndL() {
    Select(ThickPen(Black));
    Line(DevicePt(HorizonLeft), DeviceXY(HorizonRight, HorizonLeft));
    Line(ThinPen(DarkBlue), DevicePt(L), DevicePt(AImage));
    Line(DevicePt(L), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(L)}, 2);
}

void Labels0() {
    const Pt h = DeviceXY(HorizonRight, HorizonLeft), e = DeviceXY(PlinthRight, A);
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(A), -13, 2, "A"), LabelNear(DevicePt(B), -5, -19, "B"),
            LabelNear(DevicePt(C), -4, -19, "C"), LabelNear(DevicePt(AImage), -6, 4, "A"),
            LabelNear(DevicePt(BImage), -5, -19, "B"), LabelNear(DevicePt(CImage), -4, -19, "C"),
            LabelNear(DevicePt(EImage), -2, 3, "E"), LabelNear(DevicePt(L), -3, -20, "L")});
    Labels(18, Times, Italic, {LabelNear(e, 0, 2, "E"), LabelNear(h, -10, -18, "h")});
}

void Results() {
    Select(ThickPen(DarkBlue));
    const int w[4] = {W2, W2 + 1, W2 + 4, W2 + 5};
    Path({DeviceXY(w[0], SillsAt), DeviceXY(w[1], SillsAt + 1), DeviceXY(w[1], TopsAt + 1), DeviceXY(w[0], TopsAt),
          DeviceXY(w[0], SillsAt)});
    Path({DeviceXY(w[2], SillsAt + 2), DeviceXY(w[3], SillsAt + 3), DeviceXY(w[3], TopsAt + 3),
          DeviceXY(w[2], TopsAt + 2), DeviceXY(w[2], SillsAt + 2)});
    Path({DeviceXY(W2 + 3, DoorFoot + 1), DeviceXY(W2 + 3, DoorTop + 1), DeviceXY(W2 + 2, DoorTop),
          DeviceXY(W2 + 2, DoorFoot)});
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
    for (int k = 2; k <= 7; ++k) Line(DevicePt(FeetOf[k - 2]), FootF(k));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(R15);
    const Pt a = DevicePt(A), e = DeviceXY(PlinthRight, A);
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
    if (from == 1) Dot(DevicePt(S1), 2);
    for (int k = 2; k <= 7; ++k) Dot(Scale(k), 2);
}

void NaturalScale() {
    Line(ThinPen(DarkBlue), DevicePt(EImage), DevicePt(S1));
    ScaleMarks(1);
    LabelFont(R15);
    Label(DevicePt(S1).x, DevicePt(S1).y, -2, 4, "1");
    for (int k = 2; k <= 7; ++k) Label(Scale(k).x, Scale(k).y, -2, 4, Digits[k - 1]);
    ReleaseFont();
}

void MeasuringPointN() {
    Line(ThickPen(Red), DevicePt(S1), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(N)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S1)}, 2);
    Labels(18, Times, Italic, {LabelNear(DevicePt(N), -3, -20, "N")});
}

void ScaleToN() {
    for (int k = 2; k <= 7; ++k) Line(Scale(k), DevicePt(N));
}

void ScaleToMeasuringPoint() {
    Select(ThinPen(Red));
    ScaleToN();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(N)}, 2);
    ScaleMarks(2);
}

void WallBaseMarks() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(W2), DevicePt(W2 + 1), DevicePt(W2 + 2), DevicePt(W2 + 3), DevicePt(W2 + 4), DevicePt(W2 + 5)}, 2);
}

void ScalePointsOnBase() {
    Dots({DevicePt(W2), DevicePt(W2 + 1), DevicePt(W2 + 2), DevicePt(W2 + 3), DevicePt(W2 + 4), DevicePt(W2 + 5)}, 2);
}

void ScaleRaysWiped() {
    Select(ThinPen(White));
    ScaleToN();
    // The white lines cross the letter of CImage: it is printed again.
    Labels(18, Times, Italic, {LabelNear(DevicePt(CImage), -4, -19, "C")});
    Select(ThinPen(Red));
    for (int k = 2; k <= 7; ++k) Line(Scale(k), DevicePt(W2 + k - 2));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(N)}, 2);
    ScaleMarks(2);
    WallBaseMarks();
}

void WidthsOnWallBase() {
    for (int k = 0; k < 6; ++k) Line(DevicePt(W2 + k), DevicePt(T2 + k));
    WallBaseMarks();
}

void FacadeHeightsAcross() {
    Select(LinkPen);
    Line(DevicePt(Window2SillLeft), FacadeHeight(10));
    Line(DevicePt(Window2TopLeft), FacadeHeight(11));
    Line(DevicePt(DoorRightTop), FacadeHeight(12));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    LabelFont(R15);
    for (int k = 9; k <= 12; ++k) {
        Dot(FacadeHeight(k), k == 10 ? 3 : 2);
        Label(FacadeHeight(k).x, FacadeHeight(k).y, 7, -7, Digits[k - 1]);
    }
    ReleaseFont();
    Text15_16Page3();
}

void InclinedMarks() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(I8), DevicePt(I8 + 1), DevicePt(I8 + 2), DevicePt(I8 + 3), DevicePt(I8 + 4)}, 2);
}

void InclinedHeightScale() {
    Line(ThinPen(DarkBlue), DevicePt(CImage), DevicePt(I8));
    InclinedMarks();
    Labels(R15, {LabelNear(DevicePt(I8), 7, -7, "8"), LabelNear(DevicePt(I8 + 1), 7, -7, "9"),
                 LabelNear(DevicePt(I8 + 2), 7, -7, "10"), LabelNear(DevicePt(I8 + 3), 7, -7, "11"),
                 LabelNear(DevicePt(I8 + 4), 7, -7, "12")});
}

void InclinedScaleClosed() {
    Line(ThickPen(Red), DevicePt(I8), DevicePt(EImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(I8)}, 2);
}

void NearEdgeMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 9; k <= 12; ++k) Dot(NearEdge(k), 2);
}

void HeightsOntoNearEdge() {
    Select(ThinPen(Red));
    for (int k = 9; k <= 12; ++k) Line(DevicePt(I8 + k - 8), NearEdge(k));
    InclinedMarks();
    NearEdgeMarks();
}

void HeightLinesFromL() {
    for (int k = 9; k <= 12; ++k) Line(DevicePt(L), NearEdge(k));
    NearEdgeMarks();
}

void Plinth() {
    Select(ThickPen(DarkBlue));
    Line(NearEdge(9), DeviceXY(AImage, PlinthFar));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(NearEdge(9), 2);
}

void ResultAlone() {
    WhiteRectPx(0, Trunc(DevicePt(HorizonLeft).y - Sy(30)), ScreenWidth, ScreenHeight);
    Facade();
    WallPerspective();
    Results();
    Line(NearEdge(9), DeviceXY(AImage, PlinthFar));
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

// Illustration 15.26: central axonometry as the perspective of a natural
// coordinate system.  X lies on the base line, Z stands in the picture
// plane, Y runs to the principal point P; scale segments along X and Z and
// the distance point D give the horizontal grid of unit squares (steps
// 1-8), the distance point D' on the vanishing line of the vertical plane
// serves as well (9-10), the diagonals refine a cell (11); then a point B is
// built from A of the object plane by a coordinate polyline, 4 units to the
// left, 3 farther and 5 higher, its units read off the grids at its depth
// (12-16).  Points in design units in tx, ty, drawn from their device copy.
#include "chapters/ch15/ch15_20.h"

namespace {

const Drawing d(DesignUnits);

// The slots of the point table; families are numbered from 1.
// clang-format off
enum : int {
    P, D, O, ZTop, XEnd, Height0, Width0 = Height0 + 8, Diag0 = Width0 + 8, Depth0 = Diag0 + 8,
    Right0 = Depth0 + 8, Top0 = Right0 + 8, Wall0 = Top0 + 8, Floor0 = Wall0 + 7,
    YNear = Floor0 + 8, DPrime, HalfPD, HalfPDPrime, NearL, NearR, FarL, FarR, NearMid, FarMid, Centre, MidL, MidR,
    A, LeftOfA, Centre2, FootB, WallB, B, HLeft, HRight, KLeft, KRight, HorizonNear, HorizonFar, HorizonO,
    XEnd2, WallAtB, Cell2NL, Cell2NR, Cell2FL, Cell2FR, SlotCount
};
// clang-format on
static_assert(SlotCount <= 100, "the device copy holds slots 0-99");
constexpr int HeightEntry(int i) { return Height0 + i - 1; }
constexpr int Width(int i) { return Width0 + i - 1; }
constexpr int Diag(int i) { return Diag0 + i - 1; }
constexpr int Depth(int i) { return Depth0 + i - 1; }
constexpr int RightEntry(int i) { return Right0 + i - 1; }
constexpr int TopEntry(int i) { return Top0 + i - 1; }
constexpr int WallEntry(int i) { return Wall0 + i - 1; }
constexpr int Floor(int i) { return Floor0 + i - 1; }

// Slot into := where the line through P towards slot j meets the level y.
void FromPAtLevel(int into, int j, double y) { MeetLevel(into, P, d.Slope(P, j), y); }

void ComputeAxonometry() {
    d.Set(P, 280, 240);
    d.Set(D, 500, 240);
    d.Set(O, 115, 530);
    d.Set(ZTop, 115, 140);
    for (int i = 1; i <= 8; ++i) {
        d.Set(HeightEntry(i), 115, 530 - 45 * i);
        d.Set(Width(i), 115 + 45 * i, 530);
    }
    d.Set(XEnd, 115 + (530 - 140), 530);
    for (int i = 1; i <= 8; ++i) d.Meet(Diag(i), D, d.Slope(O, D), P, d.Slope(P, Width(i)));
    for (int i = 1; i <= 8; ++i) {
        FromPAtLevel(Depth(i), O, ty[Diag(i)]);
        d.Set(TopEntry(i), tx[Depth(i)], ty[P] + (tx[Depth(i)] - tx[P]) * d.Slope(P, HeightEntry(8)));
        if (i < 8) FromPAtLevel(RightEntry(i), Width(8), ty[Diag(i)]);
        else d.Set(RightEntry(8), tx[Diag(8)], ty[Diag(8)]);
    }
    d.Set(YNear, tx[O] * 1.1 - tx[P] * 0.1, ty[O] * 1.1 - ty[P] * 0.1);
    FromPAtLevel(HorizonFar, O, 350);
    const double farEdge = tx[HorizonFar];
    for (int i = 1; i <= 7; ++i) {
        FromPAtLevel(Floor(i), Width(i), 350);
        d.Set(WallEntry(i), farEdge, ty[P] + (farEdge - tx[P]) * d.Slope(P, HeightEntry(i)));
    }
    d.Set(DPrime, tx[P], 240 - (tx[D] - tx[P]));
    d.Set(HalfPD, (tx[P] + tx[D]) / 2, 240);
    d.Set(HalfPDPrime, tx[P], 240 - (tx[D] - tx[P]) / 2);
    FromPAtLevel(NearL, Width(5), ty[Diag(1)]);
    FromPAtLevel(NearR, Width(6), ty[Diag(1)]);
    FromPAtLevel(FarL, Width(5), ty[Diag(2)]);
    FromPAtLevel(FarR, Width(6), ty[Diag(2)]);
    d.Set(NearMid, (tx[NearL] + tx[NearR]) / 2, ty[NearL]);
    d.Set(FarMid, (tx[FarL] + tx[FarR]) / 2, ty[FarL]);
    d.Meet(Centre, NearL, d.Slope(NearL, FarR), NearR, d.Slope(NearR, FarL));
    FromPAtLevel(MidL, Width(5), ty[Centre]);
    FromPAtLevel(MidR, Width(6), ty[Centre]);
    d.Set(A, tx[Centre] + 30, ty[Centre]);
    const double unit = tx[MidR] - tx[MidL];
    d.Set(LeftOfA, tx[A] - 4 * unit, ty[A]);
    FromPAtLevel(Cell2NL, Width(2), ty[Diag(4)]);
    FromPAtLevel(Cell2NR, Width(3), ty[Diag(4)]);
    FromPAtLevel(Cell2FL, Width(2), ty[Diag(5)]);
    FromPAtLevel(Cell2FR, Width(3), ty[Diag(5)]);
    d.Meet(Centre2, Cell2NR, d.Slope(Cell2NR, Cell2FL), Cell2NL, d.Slope(Cell2NL, Cell2FR));
    FromPAtLevel(FootB, LeftOfA, ty[Centre2]);
    FromPAtLevel(WallB, O, ty[Centre2]);
    const double heightUnit = ty[WallB] - (ty[P] + (tx[WallB] - tx[P]) * d.Slope(P, HeightEntry(1)));
    d.Set(B, tx[FootB], ty[WallB] - 5 * heightUnit);
    d.Set(WallAtB, tx[WallB], ty[B]);
    d.Set(HLeft, 20, 240);
    d.Set(HRight, 790, 240);
    d.Set(KLeft, 20, 530);
    d.Set(KRight, 790, 530);
    d.Set(HorizonNear, tx[Diag(8)], 240);
    d.Set(HorizonFar, farEdge, 240);
    d.Set(HorizonO, 115, 240);
    d.Set(XEnd2, tx[XEnd] + 2, 530);
    CopyTableToDevice(0, SlotCount - 1);
}

// ------------------------------------------------------------ labels
void LettersXYZ() {
    Labels(18, Times, Regular,
           {LabelNear(DevicePt(ZTop), -15, -2, "Z"), LabelNear(DevicePt(YNear), -10, -20, "Y"),
            LabelNear(DevicePt(XEnd), -7, 3, "X")});
}
const char* const Numerals[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
void ScaleNumerals() {
    LabelFont(15, Times, Regular);
    Label(DevicePt(O).x, DevicePt(O).y, -12, -17, "0");
    for (int i = 1; i <= 8; ++i) {
        Label(DevicePt(HeightEntry(i)).x, DevicePt(HeightEntry(i)).y, -10, -6, Numerals[i - 1]);
        Label(DevicePt(Width(i)).x, DevicePt(Width(i)).y, -2, 3, Numerals[i - 1]);
    }
    ReleaseFont();
}
void LettersPDhk() {
    Labels(16, Times, Italic,
           {LabelNear(DevicePt(P), 4, -20, "P"), LabelNear(DevicePt(D), -4, -20, "D"),
            LabelNear(DevicePt(HLeft), 10, 3, "h"), LabelNear(DevicePt(KLeft), 10, -18, "k")});
}

// ------------------------------------------------------------- marks
void Scales() {
    for (int i = 1; i <= 8; ++i) Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(HeightEntry(i)), DevicePt(Width(i))}, 2);
}

// ------------------------------------------------------------- steps
void PictureAndHorizon() {
    SetCaption("    15.26    Центральная  аксонометрия");
    ComputeAxonometry();
    SelectTextColour(BlackText);
    Line(ThinPen(Black), DevicePt(HLeft), DevicePt(HRight));
    Line(DevicePt(KLeft), DevicePt(KRight));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D)}, 3);
    LettersPDhk();
    Text15_26Page1();
}

void AxisZAndDepthToP() {
    Line(ThickPen(DarkBlue), DevicePt(O), DevicePt(ZTop));
    Line(DevicePt(O), DevicePt(P));
    Line(ThinPen(DarkBlue), DevicePt(ZTop), DevicePt(P));
}

void AxisXAndScales() {
    Line(ThickPen(DarkBlue), DevicePt(O), DevicePt(XEnd));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(O)}, 2);
    Scales();
    ScaleNumerals();
}

void DepthLinesToP() {
    Line(ThinPen(White), DevicePt(ZTop), DevicePt(P));
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 8; ++i) {
        Line(DevicePt(HeightEntry(i)), DevicePt(P));
        Line(DevicePt(Width(i)), DevicePt(P));
    }
    Scales();
}

void DiagonalToD() {
    Line(ThinPen(DarkBlue), DevicePt(O), DevicePt(D));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(O)}, 2);
}

void DiagonalCrossings() {
    for (int i = 1; i <= 8; ++i) Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Diag(i))}, 2);
}

void DepthRows() {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 8; ++i) Line(DevicePt(RightEntry(i)), DevicePt(Depth(i)));
    for (int i = 1; i <= 8; ++i) Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Diag(i))}, 2);
}

void GridAndAxisY() {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 8; ++i) Line(DevicePt(Depth(i)), DevicePt(TopEntry(i)));
    Line(ThickPen(DarkBlue), DevicePt(O), DevicePt(YNear));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(O)}, 2);
    LettersXYZ();
}

void HeightLinesWiped() {
    Select(ThinPen(White));
    for (int i = 1; i <= 7; ++i) {
        Line(DevicePt(HeightEntry(i)), DevicePt(P));
        Line(DevicePt(Width(i)), DevicePt(P));
    }
    Line(DevicePt(HorizonNear), DevicePt(HorizonO));
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 7; ++i) {
        Line(DevicePt(HeightEntry(i)), DevicePt(WallEntry(i)));
        Line(DevicePt(Width(i)), DevicePt(Floor(i)));
    }
    Line(ThinPen(Black), DevicePt(HorizonNear), DevicePt(HorizonFar));
    Line(ThickPen(DarkBlue), DevicePt(O), DevicePt(P));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Diag(8)), DevicePt(O)}, 2);
}

void DistancePointDPrime() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(130 * ScaleY));
    Select(ThinPen(Black));
    Line(DevicePt(HalfPD, 2, 5), DevicePt(HalfPD, -2, -5));
    Line(DevicePt(HalfPDPrime, 5, 2), DevicePt(HalfPDPrime, -5, -2));
    Line(ThinPen(DarkBlue), DevicePt(P, 0, 60), DevicePt(DPrime));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(DPrime)}, 3);
    Labels(16, Times, Italic, {LabelNear(DevicePt(DPrime), -26, -10, "D '")});
    Text15_26Page2();
}

void DiagonalToDPrime() {
    Line(DevicePt(DPrime), DevicePt(O));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(O)}, 2);
}

void CellDiagonals() {
    Line(DevicePt(NearL), DevicePt(FarR));
    Line(DevicePt(NearR), DevicePt(FarL));
    Line(ThinPen(DarkBlue), DevicePt(NearMid), DevicePt(FarMid));
    Line(DevicePt(MidL), DevicePt(MidR));
    Text15_26Page3();
}

void PointA() {
    ClearScreen();
    SelectTextColour(BlackText);
    Line(ThinPen(Black), DevicePt(HLeft), DevicePt(HorizonO));
    Line(DevicePt(HRight), DevicePt(HorizonFar));
    Line(DevicePt(KLeft), DevicePt(O));
    Line(DevicePt(KRight), DevicePt(XEnd2));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D)}, 3);
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 7; ++i) {
        Line(DevicePt(HeightEntry(i)), DevicePt(WallEntry(i)));
        Line(DevicePt(Width(i)), DevicePt(Floor(i)));
    }
    for (int i = 1; i <= 8; ++i) {
        Line(DevicePt(Depth(i)), DevicePt(TopEntry(i)));
        Line(DevicePt(RightEntry(i)), DevicePt(Depth(i)));
    }
    Line(DevicePt(P), DevicePt(Width(8)));
    Line(DevicePt(P), DevicePt(HeightEntry(8)));
    Line(ThickPen(DarkBlue), DevicePt(YNear), DevicePt(P));
    Line(DevicePt(O), DevicePt(ZTop));
    Line(DevicePt(O), DevicePt(XEnd));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(A)}, 2);
    LettersPDhk();
    Labels(16, Times, Italic, {LabelNear(DevicePt(A), 6, -1, "A")});
    LettersXYZ();
    ScaleNumerals();
    LabelFont(15, Times, Regular);
    for (int i = 1; i <= 7; ++i) Label(DevicePt(RightEntry(i)).x, DevicePt(RightEntry(i)).y, 8, -7, Numerals[i - 1]);
    Label(DevicePt(Diag(8)).x, DevicePt(Diag(8)).y, 6, -10, "8");
    ReleaseFont();
    Text15_26Page4();
}

void FourUnitsLeft() {
    Line(ThickPen(Red), DevicePt(A), DevicePt(LeftOfA));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(LeftOfA)}, 2);
}

void ThreeUnitsFarther() {
    Dots({DevicePt(FootB)}, 2);
    Line(ThickPen(Red), DevicePt(LeftOfA), DevicePt(FootB));
    Line(DottedPen(Red), DevicePt(FootB), DevicePt(P));
}

void FiveUnitsHigher() {
    Path(DottedPen(Red), {DevicePt(FootB), DevicePt(WallB), DevicePt(WallAtB), DevicePt(B)});
    Line(ThickPen(Red), DevicePt(B), DevicePt(FootB));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(B)}, 2);
    Labels(16, Times, Italic, {LabelNear(DevicePt(B), -3, -20, "B")});
}

void LastPage() {
    WhiteRectPx(Trunc(300 * ScaleX), 0, ScreenWidth, Trunc(150 * ScaleY));
    Text15_26Page5();
}

const StepRoutine Steps[] = {PictureAndHorizon, AxisZAndDepthToP, AxisXAndScales, DepthLinesToP,    DiagonalToD,
                             DiagonalCrossings, DepthRows,        GridAndAxisY,   HeightLinesWiped, DistancePointDPrime,
                             DiagonalToDPrime,  CellDiagonals,    PointA,         FourUnitsLeft,    ThreeUnitsFarther,
                             FiveUnitsHigher,   LastPage};

}  // namespace

void Illustration15_26() { RunStep(Steps); }

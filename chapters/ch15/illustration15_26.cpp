// Illustration 15.26: central axonometry as the perspective of a natural
// coordinate system.  X lies on the base line, Z stands in the picture
// plane, Y runs to the principal point P; scale segments along X and Z and
// the distance point D give the horizontal grid of unit squares (steps
// 1-8), the distance point D' on the vanishing line of the vertical plane
// serves as well (9-10), the diagonals refine a cell (11); then a point B is
// built from A of the object plane by a coordinate polyline, 4 units to the
// left, 3 farther and 5 higher, its units read off the grids at its depth
// (12-16).  Points in design units in the file's own table.
#include "chapters/ch15/ch15_20.h"

namespace {


// The construction's points: its single points, then its families of
// numbered entries, each k-th entry (from 0) the point k + 1 units along
// its scale: HeightEntry and Width the marks of the scales on Z and X,
// Diag the diagonal through D meeting the depth lines, Depth and RightEntry
// the rows' ends on the left and right, TopEntry the height lines' ends over
// them, WallEntry and Floor the height and depth lines' ends on the far edge.
// clang-format off
enum : int {
    P, D, O, ZTop, XEnd,
    YNear, DPrime, HalfPD, HalfPDPrime, NearL, NearR, FarL, FarR, NearMid, FarMid, Centre, MidL, MidR,
    A, LeftOfA, Centre2, FootB, WallB, B, HLeft, HRight, KLeft, KRight, HorizonNear, HorizonFar, HorizonO,
    XEnd2, WallAtB, Cell2NL, Cell2NR, Cell2FL, Cell2FR, SingleCount
};
// clang-format on
constexpr PointFamily HeightEntry{SingleCount, 8}, Width{HeightEntry.End(), 8}, Diag{Width.End(), 8},
    Depth{Diag.End(), 8}, RightEntry{Depth.End(), 8}, TopEntry{RightEntry.End(), 8}, WallEntry{TopEntry.End(), 7},
    Floor{WallEntry.End(), 7};
// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
PointTable<Floor.End()> Points;
const View d(CentredMarks, Points, Projection::Plan);

// Entry into: where the line through P towards entry j meets the level y.
void FromPAtLevel(int into, int j, double y) { MeetLevel(d, into, P, d.Slope(P, j), y); }

void ComputeAxonometry() {
    d.Set(P, 280, 240);
    d.Set(D, 500, 240);
    d.Set(O, 115, 530);
    d.Set(ZTop, 115, 140);
    for (int i = 1; i <= 8; ++i) {
        d.Set(HeightEntry(i - 1), 115, 530 - 45 * i);
        d.Set(Width(i - 1), 115 + 45 * i, 530);
    }
    d.Set(XEnd, 115 + (530 - 140), 530);
    for (int i = 1; i <= 8; ++i) d.Meet(Diag(i - 1), D, d.Slope(O, D), P, d.Slope(P, Width(i - 1)));
    for (int i = 1; i <= 8; ++i) {
        FromPAtLevel(Depth(i - 1), O, Points[Diag(i - 1)].y);
        d.Set(TopEntry(i - 1), Points[Depth(i - 1)].x,
              Points[P].y + (Points[Depth(i - 1)].x - Points[P].x) * d.Slope(P, HeightEntry(7)));
        if (i < 8) FromPAtLevel(RightEntry(i - 1), Width(7), Points[Diag(i - 1)].y);
        else d.Set(RightEntry(7), Points[Diag(7)].x, Points[Diag(7)].y);
    }
    d.Set(YNear, Points[O].x * 1.1 - Points[P].x * 0.1, Points[O].y * 1.1 - Points[P].y * 0.1);
    FromPAtLevel(HorizonFar, O, 350);
    const double farEdge = Points[HorizonFar].x;
    for (int i = 1; i <= 7; ++i) {
        FromPAtLevel(Floor(i - 1), Width(i - 1), 350);
        d.Set(WallEntry(i - 1), farEdge, Points[P].y + (farEdge - Points[P].x) * d.Slope(P, HeightEntry(i - 1)));
    }
    d.Set(DPrime, Points[P].x, 240 - (Points[D].x - Points[P].x));
    d.Set(HalfPD, (Points[P].x + Points[D].x) / 2, 240);
    d.Set(HalfPDPrime, Points[P].x, 240 - (Points[D].x - Points[P].x) / 2);
    FromPAtLevel(NearL, Width(4), Points[Diag(0)].y);
    FromPAtLevel(NearR, Width(5), Points[Diag(0)].y);
    FromPAtLevel(FarL, Width(4), Points[Diag(1)].y);
    FromPAtLevel(FarR, Width(5), Points[Diag(1)].y);
    d.Set(NearMid, (Points[NearL].x + Points[NearR].x) / 2, Points[NearL].y);
    d.Set(FarMid, (Points[FarL].x + Points[FarR].x) / 2, Points[FarL].y);
    d.Meet(Centre, NearL, d.Slope(NearL, FarR), NearR, d.Slope(NearR, FarL));
    FromPAtLevel(MidL, Width(4), Points[Centre].y);
    FromPAtLevel(MidR, Width(5), Points[Centre].y);
    d.Set(A, Points[Centre].x + 30, Points[Centre].y);
    const double unit = Points[MidR].x - Points[MidL].x;
    d.Set(LeftOfA, Points[A].x - 4 * unit, Points[A].y);
    FromPAtLevel(Cell2NL, Width(1), Points[Diag(3)].y);
    FromPAtLevel(Cell2NR, Width(2), Points[Diag(3)].y);
    FromPAtLevel(Cell2FL, Width(1), Points[Diag(4)].y);
    FromPAtLevel(Cell2FR, Width(2), Points[Diag(4)].y);
    d.Meet(Centre2, Cell2NR, d.Slope(Cell2NR, Cell2FL), Cell2NL, d.Slope(Cell2NL, Cell2FR));
    FromPAtLevel(FootB, LeftOfA, Points[Centre2].y);
    FromPAtLevel(WallB, O, Points[Centre2].y);
    const double heightUnit = Points[WallB].y -
                              (Points[P].y + (Points[WallB].x - Points[P].x) * d.Slope(P, HeightEntry(0)));
    d.Set(B, Points[FootB].x, Points[WallB].y - 5 * heightUnit);
    d.Set(WallAtB, Points[WallB].x, Points[B].y);
    d.Set(HLeft, 20, 240);
    d.Set(HRight, 790, 240);
    d.Set(KLeft, 20, 530);
    d.Set(KRight, 790, 530);
    d.Set(HorizonNear, Points[Diag(7)].x, 240);
    d.Set(HorizonFar, farEdge, 240);
    d.Set(HorizonO, 115, 240);
    d.Set(XEnd2, Points[XEnd].x + 2, 530);
}

// ------------------------------------------------------------ labels
void LettersXYZ() { d.Labels(18, Times, Regular, {{ZTop, -15, -2, "Z"}, {YNear, -10, -20, "Y"}, {XEnd, -7, 3, "X"}}); }
const char* const Numerals[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
void ScaleNumerals() {
    LabelFont(15, Times, Regular);
    d.Label(d.Stored(O), -12, -17, "0");
    for (int i = 1; i <= 8; ++i) {
        d.Label(d.Stored(HeightEntry(i - 1)), -10, -6, Numerals[i - 1]);
        d.Label(d.Stored(Width(i - 1)), -2, 3, Numerals[i - 1]);
    }
    ReleaseFont();
}
void LettersPDhk() {
    d.Labels(16, Times, Italic, {{P, 4, -20, "P"}, {D, -4, -20, "D"}, {HLeft, 10, 3, "h"}, {KLeft, 10, -18, "k"}});
}

// ------------------------------------------------------------- marks
void Scales() {
    for (int i = 1; i <= 8; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {HeightEntry(i - 1), Width(i - 1)}, 2);
}

// ------------------------------------------------------------- steps
void PictureAndHorizon() {
    SetCaption("    15.26    Центральная  аксонометрия");
    ComputeAxonometry();
    SelectTextColour(BlackText);
    d.Line(ThinPen(Black), HLeft, HRight);
    d.Line(KLeft, KRight);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D}, 3);
    LettersPDhk();
    Text15_26Page1();
}

void AxisZAndDepthToP() {
    d.Line(ThickPen(DarkBlue), O, ZTop);
    d.Line(O, P);
    d.Line(ThinPen(DarkBlue), ZTop, P);
}

void AxisXAndScales() {
    d.Line(ThickPen(DarkBlue), O, XEnd);
    d.Dots(ThinPen(Red), ColorBrush(Red), {O}, 2);
    Scales();
    ScaleNumerals();
}

void DepthLinesToP() {
    d.Line(ThinPen(White), ZTop, P);
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 8; ++i) {
        d.Line(HeightEntry(i - 1), P);
        d.Line(Width(i - 1), P);
    }
    Scales();
}

void DiagonalToD() {
    d.Line(ThinPen(DarkBlue), O, D);
    d.Dots(ThinPen(Red), ColorBrush(Red), {O}, 2);
}

void DiagonalCrossings() {
    for (int i = 1; i <= 8; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {Diag(i - 1)}, 2);
}

void DepthRows() {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 8; ++i) d.Line(RightEntry(i - 1), Depth(i - 1));
    for (int i = 1; i <= 8; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {Diag(i - 1)}, 2);
}

void GridAndAxisY() {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 8; ++i) d.Line(Depth(i - 1), TopEntry(i - 1));
    d.Line(ThickPen(DarkBlue), O, YNear);
    d.Dots(ThinPen(Red), ColorBrush(Red), {O}, 2);
    LettersXYZ();
}

void HeightLinesWiped() {
    Select(ThinPen(White));
    for (int i = 1; i <= 7; ++i) {
        d.Line(HeightEntry(i - 1), P);
        d.Line(Width(i - 1), P);
    }
    d.Line(HorizonNear, HorizonO);
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 7; ++i) {
        d.Line(HeightEntry(i - 1), WallEntry(i - 1));
        d.Line(Width(i - 1), Floor(i - 1));
    }
    d.Line(ThinPen(Black), HorizonNear, HorizonFar);
    d.Line(ThickPen(DarkBlue), O, P);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Diag(7), O}, 2);
}

void DistancePointDPrime() {
    WhiteToRightEdge(0, 0, 130);
    Select(ThinPen(Black));
    d.Tick(HalfPD, 2, 5, -2, -5);
    d.Tick(HalfPDPrime, 5, 2, -5, -2);
    d.Line(ThinPen(DarkBlue), OffsetPoint(P, 0, 60), OffsetPoint(DPrime, 0, 0));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DPrime}, 3);
    d.Labels(16, Times, Italic, {{DPrime, -26, -10, "D'"}});
    Text15_26Page2();
}

void DiagonalToDPrime() {
    d.Line(DPrime, O);
    d.Dots(ThinPen(Red), ColorBrush(Red), {O}, 2);
}

void CellDiagonals() {
    d.Line(NearL, FarR);
    d.Line(NearR, FarL);
    d.Line(ThinPen(DarkBlue), NearMid, FarMid);
    d.Line(MidL, MidR);
    Text15_26Page3();
}

void PointA() {
    ClearScreen();
    SelectTextColour(BlackText);
    d.Line(ThinPen(Black), HLeft, HorizonO);
    d.Line(HRight, HorizonFar);
    d.Line(KLeft, O);
    d.Line(KRight, XEnd2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D}, 3);
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 7; ++i) {
        d.Line(HeightEntry(i - 1), WallEntry(i - 1));
        d.Line(Width(i - 1), Floor(i - 1));
    }
    for (int i = 1; i <= 8; ++i) {
        d.Line(Depth(i - 1), TopEntry(i - 1));
        d.Line(RightEntry(i - 1), Depth(i - 1));
    }
    d.Line(P, Width(7));
    d.Line(P, HeightEntry(7));
    d.Line(ThickPen(DarkBlue), YNear, P);
    d.Line(O, ZTop);
    d.Line(O, XEnd);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A}, 2);
    LettersPDhk();
    d.Labels(16, Times, Italic, {{A, 6, -1, "A"}});
    LettersXYZ();
    ScaleNumerals();
    LabelFont(15, Times, Regular);
    for (int i = 1; i <= 7; ++i) d.Label(d.Stored(RightEntry(i - 1)), 8, -7, Numerals[i - 1]);
    d.Label(d.Stored(Diag(7)), 6, -10, "8");
    ReleaseFont();
    Text15_26Page4();
}

void FourUnitsLeft() {
    d.Line(ThickPen(Red), A, LeftOfA);
    d.Dots(ThinPen(Red), ColorBrush(Red), {LeftOfA}, 2);
}

void ThreeUnitsFarther() {
    d.Dots({FootB}, 2);
    d.Line(ThickPen(Red), LeftOfA, FootB);
    d.Line(DottedPen(Red), FootB, P);
}

void FiveUnitsHigher() {
    d.Path(DottedPen(Red), {FootB, WallB, WallAtB, B});
    d.Line(ThickPen(Red), B, FootB);
    d.Dots(ThinPen(Red), ColorBrush(Red), {B}, 2);
    d.Labels(16, Times, Italic, {{B, -3, -20, "B"}});
}

void LastPage() {
    WhiteToRightEdge(300, 0, 150);
    Text15_26Page5();
}

const StepRoutine Steps[] = {PictureAndHorizon, AxisZAndDepthToP, AxisXAndScales, DepthLinesToP,    DiagonalToD,
                             DiagonalCrossings, DepthRows,        GridAndAxisY,   HeightLinesWiped, DistancePointDPrime,
                             DiagonalToDPrime,  CellDiagonals,    PointA,         FourUnitsLeft,    ThreeUnitsFarther,
                             FiveUnitsHigher,   LastPage};

}  // namespace

void Illustration15_26() { RunStep(Steps); }

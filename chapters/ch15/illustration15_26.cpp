// Illustration 15.26: central axonometry as the perspective of a natural
// coordinate system.  X lies on the base line, Z stands in the picture
// plane, Y runs to the principal point P; scale segments along X and Z and
// the distance point D give the horizontal grid of unit squares (steps
// 1-8), the distance point D' on the vanishing line of the vertical plane
// serves as well (9-10), the diagonals refine a cell (11); then a point B is
// built from A of the object plane by a coordinate polyline, 4 units to the
// left, 3 farther and 5 higher, its units read off the grids at its depth
// (12-16).  Points in the file's own table, computed from the givens below.
#include "chapters/ch15/ch15_20.h"

namespace {

// The givens: the horizon h at y 240 and the base line k at y 530, both
// drawn from x 20 to 790; P at x 280 and D at x 500 on h; the origin O at x
// 115 on k; Z up to y 140 and X as long along k; the scales' unit 45, 8
// units along each; the grids' far edge at y 350; Y drawn a tenth of OP
// below O.  A stands 30 right of the centre of the cell 5 units along X in
// the nearest row; B is 4 units left of A, 3 farther (its depth read off
// the cell 2 units along X, 3 rows farther) and 5 higher.  The figure draws
// X's second mark 2 right of its end.
constexpr double HorizonY = 240, BaseY = 530, LinesLeft = 20, LinesRight = 790;
constexpr double PX = 280, DX = 500, OX = 115, ZTopY = 140, ScaleUnit = 45, FarEdgeY = 350, YBeyondO = 0.1;
constexpr int Units = 8;
// A grid cell by its column along X and its row along Y, from 0.
struct Cell {
    int column, row;
};
constexpr Cell ACell = {4, 0};
constexpr int BCellColumn = 1, BRowsFarther = 3;
constexpr double ARightOfCentre = 30, BUnitsLeft = 4, BUnitsHigher = 5, XEndMarkBeyond = 2;

// Pens and brushes by role: the horizon and the base line, the axes, the
// grid's lines, the marks of the scales and the found points, B's
// coordinate polyline and its traces, and the white that wipes a line;
// the diagonals of A's cell are drawn in the marks' red.
constexpr Pen PictureLinePen = ThinPen(Black);
constexpr Pen AxisPen = ThickPen(DarkBlue);
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Brush VanishingBrush = ColorBrush(DarkBlue);
constexpr Pen MarkPen = ThinPen(Red);
constexpr Brush MarkBrush = ColorBrush(Red);
constexpr Pen CoordinatePen = ThickPen(Red);
constexpr Pen TracePen = DottedPen(Red);
constexpr Pen ErasePen = ThinPen(White);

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
constexpr PointFamily HeightEntry{SingleCount, Units}, Width{HeightEntry.End(), Units}, Diag{Width.End(), Units},
    Depth{Diag.End(), Units}, RightEntry{Depth.End(), Units}, TopEntry{RightEntry.End(), Units},
    WallEntry{TopEntry.End(), Units - 1}, Floor{WallEntry.End(), Units - 1};
PointTable<Floor.End()> Points;
const View d(CentredMarks, Points, Projection::Plan);

// Entry into: where the line through P towards entry j meets the level y.
void FromPAtLevel(int into, int j, double y) { MeetLevel(d, into, P, d.Slope(P, j), y); }

// The entries of a cell's corners, near and far, left and right.
struct CellEntries {
    int nearLeft, nearRight, farLeft, farRight;
};
constexpr CellEntries ACorners = {NearL, NearR, FarL, FarR};
constexpr CellEntries BCorners = {Cell2NL, Cell2NR, Cell2FL, Cell2FR};
// A cell's corners: the depth lines of its column's edges meet the rows'
// levels of its near and far edges.
void CellCorners(CellEntries into, Cell cell) {
    const double nearY = Points[Diag(cell.row)].y, farY = Points[Diag(cell.row + 1)].y;
    FromPAtLevel(into.nearLeft, Width(cell.column), nearY);
    FromPAtLevel(into.nearRight, Width(cell.column + 1), nearY);
    FromPAtLevel(into.farLeft, Width(cell.column), farY);
    FromPAtLevel(into.farRight, Width(cell.column + 1), farY);
}
// The centre of a cell: where its diagonals meet.
void CellCentre(int into, CellEntries cell) {
    d.Meet(into, cell.nearLeft, d.Slope(cell.nearLeft, cell.farRight), cell.nearRight,
           d.Slope(cell.nearRight, cell.farLeft));
}

void ComputeAxonometry() {
    d.Set(P, PX, HorizonY);
    d.Set(D, DX, HorizonY);
    d.Set(O, OX, BaseY);
    d.Set(ZTop, OX, ZTopY);
    for (int i = 1; i <= Units; ++i) {
        d.Set(HeightEntry(i - 1), OX, BaseY - ScaleUnit * i);
        d.Set(Width(i - 1), OX + ScaleUnit * i, BaseY);
    }
    d.Set(XEnd, OX + (BaseY - ZTopY), BaseY);
    for (int i = 1; i <= Units; ++i) d.Meet(Diag(i - 1), D, d.Slope(O, D), P, d.Slope(P, Width(i - 1)));
    for (int i = 1; i <= Units; ++i) {
        FromPAtLevel(Depth(i - 1), O, Points[Diag(i - 1)].y);
        d.PointAtX(TopEntry(i - 1), P, d.Slope(P, HeightEntry(Units - 1)), Points[Depth(i - 1)].x);
        if (i < Units) FromPAtLevel(RightEntry(i - 1), Width(Units - 1), Points[Diag(i - 1)].y);
        else d.Set(RightEntry(Units - 1), d.Stored(Diag(Units - 1)));
    }
    d.PointAt(YNear, P, O, 1 + YBeyondO);
    // The grids' far edge: the depth line through O at the far level.
    const double farEdge = Meet({0, FarEdgeY}, 0, d.Stored(P), d.Slope(P, O)).x;
    for (int i = 1; i < Units; ++i) {
        FromPAtLevel(Floor(i - 1), Width(i - 1), FarEdgeY);
        d.PointAtX(WallEntry(i - 1), P, d.Slope(P, HeightEntry(i - 1)), farEdge);
    }
    d.Set(DPrime, Points[P].x, HorizonY - (Points[D].x - Points[P].x));
    d.Midpoint(HalfPD, P, D);
    d.Set(HalfPDPrime, Points[P].x, HorizonY - (Points[D].x - Points[P].x) / 2);
    // A's cell: its near and far corners, left and right.
    CellCorners(ACorners, ACell);
    d.Set(NearMid, Midpoint(d.Stored(NearL), d.Stored(NearR)).x, Points[NearL].y);
    d.Set(FarMid, Midpoint(d.Stored(FarL), d.Stored(FarR)).x, Points[FarL].y);
    CellCentre(Centre, ACorners);
    FromPAtLevel(MidL, Width(ACell.column), Points[Centre].y);
    FromPAtLevel(MidR, Width(ACell.column + 1), Points[Centre].y);
    d.Set(A, Points[Centre].x + ARightOfCentre, Points[Centre].y);
    const double unit = Points[MidR].x - Points[MidL].x;
    d.Set(LeftOfA, Points[A].x - BUnitsLeft * unit, Points[A].y);
    // The cell where B's depth is read off.
    constexpr int bRow = ACell.row + BRowsFarther;
    CellCorners(BCorners, {BCellColumn, bRow});
    CellCentre(Centre2, BCorners);
    FromPAtLevel(FootB, LeftOfA, Points[Centre2].y);
    FromPAtLevel(WallB, O, Points[Centre2].y);
    const double heightUnit = Points[WallB].y - PointAtX(d.Stored(P), d.Slope(P, HeightEntry(0)), Points[WallB].x).y;
    d.Set(B, Points[FootB].x, Points[WallB].y - BUnitsHigher * heightUnit);
    d.Set(WallAtB, Points[WallB].x, Points[B].y);
    d.Set(HLeft, LinesLeft, HorizonY);
    d.Set(HRight, LinesRight, HorizonY);
    d.Set(KLeft, LinesLeft, BaseY);
    d.Set(KRight, LinesRight, BaseY);
    d.Set(HorizonNear, Points[Diag(Units - 1)].x, HorizonY);
    d.Set(HorizonFar, farEdge, HorizonY);
    d.Set(HorizonO, OX, HorizonY);
    d.Set(XEnd2, Points[XEnd].x + XEndMarkBeyond, BaseY);
}

// ------------------------------------------------------------ labels
// The letters of the axes (Times of AxisLetterHeight), of the points and
// lines (Times italic of LetterHeight) and the numerals of the scales and
// rows (Times of NumeralHeight), each at its place from its point.
constexpr double AxisLetterHeight = 18, LetterHeight = 16, NumeralHeight = 15;
constexpr TableLabel AxisLetters[] = {{ZTop, -15, -2, "Z"}, {YNear, -10, -20, "Y"}, {XEnd, -7, 3, "X"}};
constexpr TableLabel PictureLetters[] = {{P, 4, -20, "P"},
                                         {D, -4, -20, "D"},
                                         {HLeft, 10, 3, "h"},
                                         {KLeft, 10, -18, "k"}};
constexpr TableLabel DPrimeName[] = {{DPrime, -26, -10, "D'"}}, AName[] = {{A, 6, -1, "A"}},
                     BName[] = {{B, -3, -20, "B"}};
constexpr TableLabel OriginNumeral = {O, -12, -17, "0"}, LastRowNumeral = {Diag(Units - 1), 6, -10, "8"};
// The places of a numeral from its mark on Z, on X and at a row's right end.
constexpr Pt OnZ = {-10, -6}, OnX = {-2, 3}, AtRowEnd = {8, -7};
// The radius of the marks of the scales and of the constructed points, and
// of the vanishing points' dots.
constexpr double MarkRadius = 2, VanishingDotRadius = 3;
// The visual line to D' is drawn from below P, this far under it; the
// equal halves of P D and P D' are marked by short strokes across them.
constexpr double DPrimeLineBelowP = 60;
constexpr Pt HalfStrokeOnH = {2, 5}, HalfStrokeOnUpright = {5, 2};

void LettersXYZ() { d.Labels(AxisLetterHeight, Times, Regular, AxisLetters); }
const char* const Numerals[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
void ScaleNumerals() {
    LabelFont(NumeralHeight, Times, Regular);
    d.Label(d.Stored(OriginNumeral.point), OriginNumeral.dx, OriginNumeral.dy, OriginNumeral.text);
    for (int k = 0; k < Units; ++k) {
        d.Label(d.Stored(HeightEntry(k)), OnZ.x, OnZ.y, Numerals[k]);
        d.Label(d.Stored(Width(k)), OnX.x, OnX.y, Numerals[k]);
    }
    ReleaseFont();
}
void LettersPDhk() { d.Labels(LetterHeight, Times, Italic, PictureLetters); }

// ------------------------------------------------------------- marks
void Scales() {
    for (int k = 0; k < Units; ++k) d.Dots(MarkPen, MarkBrush, {HeightEntry(k), Width(k)}, MarkRadius);
}

// ------------------------------------------------------------- steps
void PictureAndHorizon() {
    SetCaption("    15.26    Центральная  аксонометрия");
    ComputeAxonometry();
    SelectTextColour(BlackText);
    d.Line(PictureLinePen, HLeft, HRight);
    d.Line(PictureLinePen, KLeft, KRight);
    d.Dots(LinePen, VanishingBrush, {P, D}, VanishingDotRadius);
    LettersPDhk();
    Text15_26Page1();
}

void AxisZAndDepthToP() {
    d.Line(AxisPen, O, ZTop);
    d.Line(AxisPen, O, P);
    d.Line(LinePen, ZTop, P);
}

void AxisXAndScales() {
    d.Line(AxisPen, O, XEnd);
    d.Dots(MarkPen, MarkBrush, {O}, MarkRadius);
    Scales();
    ScaleNumerals();
}

void DepthLinesToP() {
    d.Line(ErasePen, ZTop, P);
    Select(LinePen);
    for (int k = 0; k < Units; ++k) {
        d.Line(HeightEntry(k), P);
        d.Line(Width(k), P);
    }
    Scales();
}

void DiagonalToD() {
    d.Line(LinePen, O, D);
    d.Dots(MarkPen, MarkBrush, {O}, MarkRadius);
}

void DiagonalCrossings() {
    for (int k = 0; k < Units; ++k) d.Dots(MarkPen, MarkBrush, {Diag(k)}, MarkRadius);
}

void DepthRows() {
    Select(LinePen);
    for (int k = 0; k < Units; ++k) d.Line(RightEntry(k), Depth(k));
    DiagonalCrossings();
}

void GridAndAxisY() {
    Select(LinePen);
    for (int k = 0; k < Units; ++k) d.Line(Depth(k), TopEntry(k));
    d.Line(AxisPen, O, YNear);
    d.Dots(MarkPen, MarkBrush, {O}, MarkRadius);
    LettersXYZ();
}

void HeightLinesWiped() {
    Select(ErasePen);
    for (int k = 0; k < Units - 1; ++k) {
        d.Line(HeightEntry(k), P);
        d.Line(Width(k), P);
    }
    d.Line(HorizonNear, HorizonO);
    Select(LinePen);
    for (int k = 0; k < Units - 1; ++k) {
        d.Line(HeightEntry(k), WallEntry(k));
        d.Line(Width(k), Floor(k));
    }
    d.Line(PictureLinePen, HorizonNear, HorizonFar);
    d.Line(AxisPen, O, P);
    d.Dots(MarkPen, MarkBrush, {Diag(Units - 1), O}, MarkRadius);
}

void DistancePointDPrime() {
    WhiteToRightEdge(0, 0, 130);
    Select(PictureLinePen);
    d.Tick(HalfPD, HalfStrokeOnH.x, HalfStrokeOnH.y, -HalfStrokeOnH.x, -HalfStrokeOnH.y);
    d.Tick(HalfPDPrime, HalfStrokeOnUpright.x, HalfStrokeOnUpright.y, -HalfStrokeOnUpright.x, -HalfStrokeOnUpright.y);
    d.Line(LinePen, OffsetPoint(P, 0, DPrimeLineBelowP), OffsetPoint(DPrime, 0, 0));
    d.Dots(LinePen, VanishingBrush, {DPrime}, VanishingDotRadius);
    d.Labels(LetterHeight, Times, Italic, DPrimeName);
    Text15_26Page2();
}

void DiagonalToDPrime() {
    d.Line(LinePen, DPrime, O);
    d.Dots(MarkPen, MarkBrush, {O}, MarkRadius);
}

void CellDiagonals() {
    d.Line(MarkPen, NearL, FarR);
    d.Line(MarkPen, NearR, FarL);
    d.Line(LinePen, NearMid, FarMid);
    d.Line(LinePen, MidL, MidR);
    Text15_26Page3();
}

void PointA() {
    ClearScreen();
    SelectTextColour(BlackText);
    d.Line(PictureLinePen, HLeft, HorizonO);
    d.Line(PictureLinePen, HRight, HorizonFar);
    d.Line(PictureLinePen, KLeft, O);
    d.Line(PictureLinePen, KRight, XEnd2);
    d.Dots(LinePen, VanishingBrush, {P, D}, VanishingDotRadius);
    Select(LinePen);
    for (int k = 0; k < Units - 1; ++k) {
        d.Line(HeightEntry(k), WallEntry(k));
        d.Line(Width(k), Floor(k));
    }
    for (int k = 0; k < Units; ++k) {
        d.Line(Depth(k), TopEntry(k));
        d.Line(RightEntry(k), Depth(k));
    }
    d.Line(P, Width(Units - 1));
    d.Line(P, HeightEntry(Units - 1));
    d.Line(AxisPen, YNear, P);
    d.Line(AxisPen, O, ZTop);
    d.Line(AxisPen, O, XEnd);
    d.Dots(MarkPen, MarkBrush, {A}, MarkRadius);
    LettersPDhk();
    d.Labels(LetterHeight, Times, Italic, AName);
    LettersXYZ();
    ScaleNumerals();
    LabelFont(NumeralHeight, Times, Regular);
    for (int k = 0; k < Units - 1; ++k) d.Label(d.Stored(RightEntry(k)), AtRowEnd.x, AtRowEnd.y, Numerals[k]);
    d.Label(d.Stored(LastRowNumeral.point), LastRowNumeral.dx, LastRowNumeral.dy, LastRowNumeral.text);
    ReleaseFont();
    Text15_26Page4();
}

void FourUnitsLeft() {
    d.Line(CoordinatePen, A, LeftOfA);
    d.Dots(MarkPen, MarkBrush, {LeftOfA}, MarkRadius);
}

void ThreeUnitsFarther() {
    d.Dots(MarkPen, MarkBrush, {FootB}, MarkRadius);
    d.Line(CoordinatePen, LeftOfA, FootB);
    d.Line(TracePen, FootB, P);
}

void FiveUnitsHigher() {
    d.Path(TracePen, {FootB, WallB, WallAtB, B});
    d.Line(CoordinatePen, B, FootB);
    d.Dots(MarkPen, MarkBrush, {B}, MarkRadius);
    d.Labels(LetterHeight, Times, Italic, BName);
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

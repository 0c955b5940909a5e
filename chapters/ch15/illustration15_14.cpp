// Illustration 15.14: perspective grids.  A free curve of the object plane
// is covered with a grid of square cells (the plan, left); in the picture
// (right) the grid's lines perpendicular to the base line run to P, its
// diagonals to the distance points D and D2, and its depth lines follow
// from where a diagonal crosses the lines to P.  The finished grid carries
// a triangle, a refined cell, three single points and at last 23 points of
// the curve into perspective.  Points in design units in the file's own table; the grid's
// points are computed when the item opens, the curve's at PointsOfCurve.
#include "chapters/ch15/ch15_10.h"

#include <iterator>

namespace {

// Label heights: points and the horizon in Times italic, the grid's row and transversal numbers and the point indices in Times regular.
constexpr double PointLabelHeight = 19;
constexpr double ImageLabelHeight = 15;
constexpr double RowNumberHeight = 16;
constexpr double TransversalNumberHeight = 14;
constexpr double IndexHeight = 13;

constexpr double Base = 520;     // the base lines of plan and picture
constexpr double Shift = 409.5;  // from the plan's base line to the picture's
constexpr double Row7 = 205;     // the plan's last row line
// The plan's grid: cells CellSide square, its columns A..H from
// FirstColumnFromMiddle beside the plan's middle PlanMiddleX (where P1
// stands), its right edge at PlanRightX, k drawn from BaseLeftX.  The
// picture: its horizon from HorizonGap right of the plan's edge and
// HorizonAboveK above k, HorizonLength long, P1' P1Along along it, D
// PrincipalDistance right of P and D2 its mirror in P.  The curve's control
// points are given halved (CurveControls), drawn at CurveScale about the
// plan's middle and lowered by CurveLift.
constexpr double CellSide = 45, FirstColumnFromMiddle = -120, PlanMiddleX = 155.5, PlanRightX = 315;
constexpr double BaseLeftX = 10, HorizonGap = 100, HorizonAboveK = 260, HorizonLength = 370, P1Along = 150;
constexpr double PrincipalDistance = 160, CurveScale = 2, CurveLift = 240;
// The base line k runs from the window's left edge to PlanBaseEndX under
// the plan and from PictureBaseStartX to PictureBaseEndX under the picture.
constexpr double PlanBaseEndX = 345, PictureBaseStartX = 415, PictureBaseEndX = 785;

// Pens and brushes by role: the grid's thin lines and marks (its nodes on
// the base lines open, P, D, D2 filled), the base lines and horizon, the
// diagonals being drawn, the figures carried over (triangle, curve), the
// points carried and their marks, and the white that wipes a line or mark.
constexpr Pen GridPen = ThinPen(DarkBlue), LinePen = ThickPen(Black), DiagonalPen = ThickPen(DarkGreen);
constexpr Pen FigurePen = ThickPen(DarkBlue), PlanCurvePen = ThickPen(Red), CarriedPen = ThinPen(Red);
constexpr Pen ThinWipe = ThinPen(White), ThickWipe = ThickPen(White);
constexpr Brush MarkFill = ColorBrush(DarkBlue), OpenFill = ColorBrush(White), CarriedFill = ColorBrush(Red);

// The file's points: the base level (y of BaseLevel), P1 of the plan, the
// horizon's ends, P1', P, D, D2; the ends of the transversals 1-7 on the
// lines P-A0' (Left) and P-H0' (Right).
// The points the steps from PictureCleared to PerspectiveOfK carry into
// perspective: the triangle's
// corners; the refined cell's diagonals' ends, its centre M' and the row line through it, the middle M0' of its
// base and the line from it to row 1; R and T of the plan, their base
// points in the picture and their perspectives, with E3' and G4'; K, its
// base point K0 and their perspectives; the foot of a curve point's ray
// and of its column's diagonal (CurveK0, CurveK0Image).
// clang-format off
enum : int {
    BaseLevel, P1, HorizonLeft, HorizonRight, P1Image, P, D, D2,
    T1Right, T1Left, T2Right, T2Left, T3Right, T3Left, T4Right, T4Left, T5Right, T5Left,
    T6Right, T6Left, T7Right, T7Left,
    C4Image, G3Image, B2Image,
    CellDiagonal1End, CellDiagonal2End, CellCentre, CellRowLeft, CellRowRight, CellBaseMiddle, CellMiddleOnRow1,
    R, T, R0Image, T0Image, RImage, E3Image, G4Image, TImage,
    K, K0, K0Image, KImage,
    Foot, CurveK0, CurveK0Image, SingleCount
};
// clang-format on
// The curve's control points, halved about the plan's middle (two Bezier
// arcs of seven points, the seventh shared).
constexpr double CurveControls[][2] = {{-40, 300}, {-50, 305}, {-70, 315}, {-30, 345}, {-10, 370}, {20, 340}, {30, 320},
                                       {35, 300},  {50, 220},  {20, 250},  {20, 270},  {-45, 300}, {-40, 300}};
constexpr int ColumnCount = 6, LastColumn = ColumnCount - 1;
// The transversals: 1 to LastColumn found on diagonal 1, the rest on
// diagonal 2 (from transversal 2's left end).
constexpr int TransversalCount = 7;
constexpr int CurvePointCount = 23;  // the curve's points carried into perspective
// The curve's control points; the columns A..H at rows 1..6; their base
// points in the picture; the curve's plan points and picture points, each
// closed by its first again.
constexpr PointFamily Control{SingleCount, static_cast<int>(std::size(CurveControls))},
    Column{Control.End(), ColumnCount}, BasePoint{Column.End(), ColumnCount},
    CurvePlan{BasePoint.End(), CurvePointCount + 1}, CurvePicture{CurvePlan.End(), CurvePointCount + 1};
constexpr int PointCount = CurvePicture.End();
PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
// The same points in design units: the marks and letters set about a
// point's exact place.
const View scaled(DesignUnits, Points, Projection::Plan);
const char* const ColumnNames[ColumnCount] = {"A", "B", "C", "E", "G", "H"};
const double ColumnLabelDx[ColumnCount] = {-2, -2, -2, 1, 0, 0};
// The ends of transversals 1 to 7, on the lines P-A0' and P-H0'.
const int LeftEnd[TransversalCount + 1] = {0, T1Left, T2Left, T3Left, T4Left, T5Left, T6Left, T7Left};
const int RightEnd[TransversalCount + 1] = {0, T1Right, T2Right, T3Right, T4Right, T5Right, T6Right, T7Right};

double ColumnX(int i) { return PlanMiddleX + FirstColumnFromMiddle + CellSide * i; }
double RowY(int j) { return Base - CellSide * j; }
// The plan's node of column i and row j, and its perspective.
Pt Node(int i, int j) { return {ColumnX(i), RowY(j)}; }
// Where the line P-(x, Base) meets the horizontal y, in design units.
Pt RayAt(double baseX, double y) { return PointAtY(d.Stored(P), Slope(d.Stored(P), {baseX, Base}), y); }
// Where the line at 45 degrees through the plan point p falls, to the
// left, on the plan's base line.
Pt Foot45(Pt p) { return {p.x - (Base - p.y), Base}; }
Pt NodePicture(int i, int j) { return RayAt(ColumnX(i) + Shift, Points[LeftEnd[j]].y); }

void ComputeGrid() {
    d.Set(BaseLevel, BaseLeftX, Base);
    d.Set(P1, PlanMiddleX, Base);
    d.Set(HorizonLeft, PlanRightX + HorizonGap, Base - HorizonAboveK);
    d.Set(HorizonRight, Points[HorizonLeft].x + HorizonLength, Points[HorizonLeft].y);
    d.Set(P1Image, Points[HorizonLeft].x + P1Along, Base);
    d.Set(P, Points[P1Image].x, Points[HorizonLeft].y);
    d.Set(D, Points[P].x + PrincipalDistance, Points[P].y);
    d.Set(D2, MirrorInPoint(d.Stored(D), d.Stored(P)));
    for (int i = 0; i < Control.count; ++i)
        d.Set(Control(i), PlanMiddleX + CurveScale * CurveControls[i][0], CurveScale * CurveControls[i][1] - CurveLift);
    for (int i = 0; i < ColumnCount; ++i) {
        d.Set(Column(i), ColumnX(i), RowY(i + 1));
        d.Set(BasePoint(i), ColumnX(i) + Shift, Base);
    }
    // Depth points: diagonal 1 (A0'-D) on the rays to B0'..H0'; the ends of
    // each transversal on P-A0' and P-H0'.
    const double diagonal1 = d.Slope(BasePoint(0), D);
    for (int j = 1; j <= LastColumn; ++j) {
        const Pt depth = Meet(d.Stored(P), d.Slope(P, BasePoint(j)), d.Stored(D), diagonal1);
        d.Set(LeftEnd[j], RayAt(Points[BasePoint(0)].x, depth.y));
        d.Set(RightEnd[j], j == LastColumn ? depth : RayAt(Points[BasePoint(LastColumn)].x, depth.y));
    }
    const double diagonal2 = d.Slope(LeftEnd[2], D);
    for (int j = LastColumn + 1; j <= TransversalCount; ++j) {
        const Pt depth = Meet(d.Stored(P), d.Slope(P, BasePoint(j - 2)), d.Stored(D), diagonal2);
        d.Set(LeftEnd[j], RayAt(Points[BasePoint(0)].x, depth.y));
        d.Set(RightEnd[j], j == TransversalCount ? depth : RayAt(Points[BasePoint(LastColumn)].x, depth.y));
    }
}

// ------------------------------------------------ the drawing groups
// Column i's foot on the plan's base line.
Pt PlanBase(int i) { return {Points[Column(i)].x, Points[BaseLevel].y}; }
// Entry i's column on row 7.
Pt OnRow7(int i) { return {Points[i].x, Row7}; }

// The picture's part of k, and h.
void PictureBaseAndHorizon() {
    d.Line(LinePen, Pt{PictureBaseStartX, Base}, Pt{PictureBaseEndX, Base});
    d.Line(LinePen, HorizonLeft, HorizonRight);
}

void BrokenBaseAndHorizon() {
    d.Line(LinePen, Pt{0, Points[BaseLevel].y}, Pt{PlanBaseEndX, Base});
    PictureBaseAndHorizon();
}

void Marks() { d.Dots(GridPen, MarkFill, {P1, P1Image, P, D}); }

void Curve() {
    Select(FigurePen);
    const std::vector<Pt> curve = EntryRun(d, Control.first, Control.count);
    d.Bezier(curve.data(), 7);
    d.Bezier(curve.data() + 6, 7);
}

void ColumnLines() {
    for (int i = 0; i < ColumnCount; ++i) {
        d.Line(GridPen, PlanBase(i), OnRow7(Column(i)));
        d.Dots(GridPen, OpenFill, {PlanBase(i)});
    }
}

void Rays() {
    for (int i = 0; i < ColumnCount; ++i) {
        d.Line(GridPen, BasePoint(i), P);
        d.Dots(GridPen, OpenFill, {BasePoint(i)});
    }
}

void Rows(int last) {
    for (int j = 1; j <= 6 && j <= last; ++j)
        d.Line(GridPen, Pt{Points[Column(0)].x, Points[Column(j - 1)].y},
               Pt{Points[Column(5)].x, Points[Column(j - 1)].y});
    if (last >= 7) d.Line(GridPen, OnRow7(Column(0)), OnRow7(Column(5)));
}

void Transversals(int first, int last) {
    for (int j = first; j <= last; ++j) d.Line(GridPen, LeftEnd[j], RightEnd[j]);
}

void TransversalNumber(int j) {
    static const char* const GridNumbers[] = {"", "1", "2", "3", "4", "5", "6"};
    d.Labels(TransversalNumberHeight, Times, Regular, {{LeftEnd[j], -12, j == 6 ? -9.0 : -8.0, GridNumbers[j]}});
}

// The columns' letters under their feet in the picture, and in the plan
// too where withPlan.
void ColumnLetters(bool withPlan) {
    LabelFont(18, Times, Italic);
    if (withPlan)
        for (int i = 0; i < ColumnCount; ++i) d.Label(PlanBase(i), ColumnLabelDx[i], 4, ColumnNames[i]);
    for (int i = 0; i < ColumnCount; ++i) d.Label(d.Stored(BasePoint(i)), ColumnLabelDx[i], 4, ColumnNames[i]);
    ReleaseFont();
}

void RowNumbers() {
    static const char* const GridNumbers[] = {"1", "2", "3", "4", "5", "6"};
    LabelFont(RowNumberHeight, Times, Regular);
    for (int j = 0; j < 6; ++j) {
        d.Label(Pt{Points[Column(0)].x, Points[Column(j)].y}, -12, -8, GridNumbers[j]);
    }
    ReleaseFont();
}

void GridNumbers() {
    for (int j = 1; j <= 6; ++j) TransversalNumber(j);
    RowNumbers();
    ColumnLetters(true);
}

void LettersHKDP() {
    d.Labels(PointLabelHeight, Times, Italic,
             {{Pt{770, Points[HorizonLeft].y}, 0, 4, "h"},
              {Pt{770, Points[BaseLevel].y}, 0, 4, "k"},
              {Pt{315 + 20, Points[BaseLevel].y}, 0, 4, "k"}});
    d.Labels(PointLabelHeight, Times, Italic,
             {{D, -3, -22, "D"}, {P, -3, -22, "P"}, {P, 62, -22, "|SP|"}, {P1Image, -5, 4, "P"}, {P1, -5, 4, "P"}});
    d.Labels(IndexHeight, Times, Regular, {{P1Image, 3, 14, "1"}, {P1, 3, 14, "1"}});
}

// The whole grid again on a cleared screen.
void Grid() {
    ClearScreen();
    BrokenBaseAndHorizon();
    Marks();
    ColumnLines();
    Rays();
    Rows(7);
    Transversals(1, 7);
    GridNumbers();
    LettersHKDP();
}

// ------------------------------------------------------------- steps
void PlanOfCurve() {
    SetCaption("    15.14    Перспективные  сетки");
    ComputeGrid();
    ClearScreen();
    BrokenBaseAndHorizon();
    Curve();
    Marks();
    SelectTextColour(BlackText);
    LettersHKDP();
    Text15_14Page1();
}

void ColumnLinesToP() {
    ColumnLines();
    Rays();
    ColumnLetters(true);
}

void RowsOfPlan() {
    Rows(7);
    RowNumbers();
}

void PlanDiagonal() {
    d.Line(DiagonalPen, PlanBase(0), Pt{Points[Column(5)].x, Points[Column(4)].y});  // A0 to H5
    d.Dots(GridPen, OpenFill, {PlanBase(0)});
}

void DiagonalToD() {
    d.Line(DiagonalPen, BasePoint(0), D);
    d.Dots(GridPen, OpenFill, {BasePoint(0)});
    d.Dot(D, DarkBlue);
}

void Transversal(int j) {
    Transversals(j, j);
    TransversalNumber(j);
}
void TransversalRow1() { Transversal(1); }
void TransversalRow2() { Transversal(2); }
void TransversalRow3() { Transversal(3); }
void TransversalRow4() { Transversal(4); }
void TransversalRow5() { Transversal(5); }

void DiagonalOnRow7() { d.Line(DiagonalPen, Pt{Points[Column(0)].x, Points[Column(1)].y}, OnRow7(Column(5))); }

void SecondDiagonalToD() {
    d.Line(DiagonalPen, LeftEnd[2], D);
    d.Dot(D, DarkBlue);
}

void TransversalRows6And7() {
    Transversals(6, 7);
    TransversalNumber(6);
}

void FinishedGrid() {
    Grid();
    Text15_14Page1();
}

// DiagonalsToD and DiagonalsToD2 draw in the pen and brush that
// FinishedGrid left: its page's
// black ring pen, or the grid's blue pen when the text is hidden.
void DiagonalsToD() {
    for (int i = 0; i < 5; ++i) {
        d.Line(BasePoint(i), D);
        d.Dots({BasePoint(i)});
    }
    for (int j = 1; j <= 5; ++j) d.Line(LeftEnd[j], D);
}

void DiagonalsToD2() {
    for (int i = 1; i < ColumnCount; ++i) {
        d.Line(BasePoint(i), D2);
        d.Dots({BasePoint(i)});
    }
    d.Line(LinePen, {d.Stored(HorizonLeft), 0, 0}, {d.Stored(D2), -15, 0});
    for (int j = 1; j <= 4; ++j) d.Line(GridPen, RightEnd[j], D2);
    d.Dots(GridPen, MarkFill, {D2});
    d.Labels(PointLabelHeight, Times, Italic, {{D2, -3, -22, "D"}, {P, -100, -22, "|SP|"}});
}

// The triangle C4, G3, B2 on the plan's grid and its perspective, each a
// closed path from its first corner, in pen.
void GridTriangles(Pen pen) {
    Select(pen);
    d.Path({Node(2, 4), Node(4, 3), Node(1, 2), Node(2, 4)});
    d.Path({d.Stored(C4Image), d.Stored(G3Image), d.Stored(B2Image), d.Stored(C4Image)});
}

// The triangle's corners in plan and picture, marked in pen and brush.
void TriangleCorners(Pen pen, Brush brush) {
    scaled.Dots(pen, brush,
                {Node(2, 4), Node(4, 3), Node(1, 2), d.Stored(C4Image), d.Stored(G3Image), d.Stored(B2Image)});
}

void PictureCleared() {
    d.WhiteBox({Pt{Points[D2].x, Points[P].y}, -20, -20}, AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    PictureBaseAndHorizon();
    d.Dots(GridPen, MarkFill, {P1Image, P, D});
    Rays();
    Rows(7);
    Transversals(1, 7);
    d.Set(C4Image, NodePicture(2, 4));
    d.Set(G3Image, NodePicture(4, 3));
    d.Set(B2Image, NodePicture(1, 2));
    GridTriangles(FigurePen);
    TriangleCorners(CarriedPen, CarriedFill);
    for (int j = 1; j <= 6; ++j) TransversalNumber(j);
    ColumnLetters(false);
    LettersHKDP();
    Text15_14Page1();
    Text15_14Page2();
}

void TriangleCarried() {
    GridTriangles(ThickWipe);
    TriangleCorners(ThinWipe, OpenFill);
    Rays();
    Rows(6);
    Transversals(1, 4);
    ColumnLines();
    // The cell between columns B and C, rows 0 and 1: its diagonals, its
    // centre M' and the line through it, and the middle M0' of its base.
    const int b0 = BasePoint(1), c0 = BasePoint(2);
    d.Set(CellDiagonal1End, Meet(d.Stored(P), d.Slope(P, c0), d.Stored(D), d.Slope(b0, D)));
    d.Set(CellDiagonal2End, Meet(d.Stored(P), d.Slope(P, b0), d.Stored(D2), d.Slope(c0, D2)));
    d.Set(CellCentre, Meet(d.Stored(b0), d.Slope(b0, D), d.Stored(c0), d.Slope(c0, D2)));
    d.Set(CellRowLeft, RayAt(Points[b0].x, Points[CellCentre].y));
    d.Set(CellRowRight, MirrorInPoint(d.Stored(CellRowLeft), d.Stored(CellCentre)));
    d.PointAt(CellBaseMiddle, b0, c0, 0.5);
    d.Line(GridPen, d.Stored(b0), d.Stored(CellDiagonal1End));
    d.Line(GridPen, d.Stored(c0), d.Stored(CellDiagonal2End));
    d.Line(GridPen, d.Stored(CellRowRight), d.Stored(CellRowLeft));
    d.Line(GridPen, d.Stored(P), d.Stored(CellBaseMiddle));
    d.Dots(GridPen, OpenFill, {b0, c0});
}

void RefinedCell() {
    d.Set(CellMiddleOnRow1, RayAt(Points[CellBaseMiddle].x, Points[LeftEnd[1]].y));
    d.Line(ThinWipe, d.Stored(BasePoint(1)), d.Stored(CellDiagonal1End));
    d.Line(ThinWipe, d.Stored(BasePoint(2)), d.Stored(CellDiagonal2End));
    d.Line(ThinWipe, d.Stored(P), d.Stored(CellBaseMiddle));
    d.Line(GridPen, d.Stored(CellMiddleOnRow1), d.Stored(CellBaseMiddle));
}

void ThreePointsInPlan() {
    d.Set(R, 0.4 * ColumnX(1) + 0.6 * ColumnX(2), RowY(3));
    const Pt e3 = Node(3, 3), g4 = Node(4, 4);
    d.Set(T, PointAt(e3, g4, 0.65));
    d.Line(ThinWipe, d.Stored(CellRowRight), d.Stored(CellRowLeft));
    d.Line(ThinWipe, d.Stored(CellMiddleOnRow1), d.Stored(CellBaseMiddle));
    d.Line(GridPen, e3, g4);
    scaled.Dots(CarriedPen, CarriedFill, {d.Stored(R), d.Stored(T)});
    Text15_14Page3();
}

void PointsOnBase() {
    d.Set(R0Image, Points[R].x + Shift, Base);
    d.Set(T0Image, Points[T].x + Shift, Base);
    const Pt r0 = {Points[R].x, Base}, t0 = {Points[T].x, Base};
    d.Line(GridPen, d.Stored(R), r0);
    d.Line(GridPen, d.Stored(T), t0);
    scaled.Dots(CarriedPen, CarriedFill, {d.Stored(R), d.Stored(T), r0, t0, d.Stored(R0Image), d.Stored(T0Image)});
    scaled.Labels(ImageLabelHeight, Times, Italic,
                  {{r0, -14, -15, "R"},
                   {t0, -14, -15, "T"},
                   {d.Stored(R0Image), -14, -15, "R"},
                   {d.Stored(T0Image), -14, -15, "T"}});
}

void ThreePointsInPicture() {
    d.Set(RImage, RayAt(Points[R0Image].x, Points[LeftEnd[3]].y));
    d.Set(E3Image, NodePicture(3, 3));
    d.Set(G4Image, NodePicture(4, 4));
    d.Set(TImage, Meet(d.Stored(P), d.Slope(P, T0Image), d.Stored(E3Image), d.Slope(E3Image, G4Image)));
    d.Line(GridPen, d.Stored(R0Image), d.Stored(P));
    d.Line(GridPen, d.Stored(E3Image), d.Stored(G4Image));
    d.Line(GridPen, d.Stored(T0Image), d.Stored(P));
    scaled.Dots(CarriedPen, CarriedFill, {d.Stored(R0Image), d.Stored(RImage), d.Stored(TImage)});
}

void PointK() {
    d.Set(K, ColumnX(2), 0.68 * RowY(1) + 0.32 * RowY(2));
    d.Set(K0, Foot45(d.Stored(K)));
    d.Set(K0Image, Points[K0].x + Shift, Base);
    d.Line(GridPen, d.Stored(K0), d.Stored(K));
    scaled.Dots(CarriedPen, CarriedFill, {d.Stored(K), d.Stored(K0), d.Stored(K0Image)});
    scaled.Labels(ImageLabelHeight, Times, Italic, {{d.Stored(K0), -14, -15, "K"}, {d.Stored(K0Image), -14, -15, "K"}});
}

void PerspectiveOfK() {
    d.Set(KImage, Meet(d.Stored(P), d.Slope(P, BasePoint(2)), d.Stored(D), d.Slope(K0Image, D)));
    d.Line(GridPen, d.Stored(K0Image), d.Stored(D));
    scaled.Dots(CarriedPen, CarriedFill, {d.Stored(K0Image), d.Stored(KImage)});
}

void GridWithCurve() {
    Grid();
    Curve();
    Text15_14Page1();
    Text15_14Page4();
}

// The curve's characteristic points: each an offset from a node of the
// plan, carried along the grid line or diagonal it lies on.
struct CurvePoint {
    int column, row;  // the node
    double dx, dy;
    char on;       // 'r' its row line, 'c' its column line, 'd' a diagonal
    int line = 0;  // the diagonal: 1, 2 (to D from A0', A2'), 4 (to D2 from A4'), 6 (to D from H6')
};
// clang-format off
const CurvePoint CurvePoints[CurvePointCount] = {
    {1, 2, -9, 0, 'r'},   {0, 2, 19, -19, 'd', 2}, {0, 3, 13, 0, 'r'},   {0, 3, 27, -17, 'd', 4},
    {1, 4, 0, 16, 'c'},   {1, 4, 27, 0, 'r'},      {2, 4, 0, -10, 'c'},  {3, 5, 0, 2, 'c'},
    {3, 5, 2, 0, 'r'},    {4, 6, -8, 0, 'r'},      {4, 6, 0, -3, 'c'},   {4, 6, 9, 0, 'r'},
    {4, 0, 16, -241, 'd', 6}, {4, 5, 16, 0, 'r'},  {4, 4, 11, 0, 'r'},   {4, 3, 4, 0, 'r'},
    {4, 3, 0, 15, 'c'},   {3, 2, 25, 0, 'r'},      {3, 2, 0, 24, 'c'},   {3, 1, -13, -13, 'd', 4},
    {2, 1, 0, -6, 'c'},   {2, 1, -26, -19, 'd', 1}, {1, 2, 0, 8, 'c'},
};
// clang-format on

void ComputeCurvePoints() {
    for (int n = 0; n < CurvePointCount; ++n) {
        const CurvePoint& curvePoint = CurvePoints[n];
        const Pt node = Node(curvePoint.column, curvePoint.row);
        const Pt plan = {node.x + curvePoint.dx, node.y + curvePoint.dy};
        d.Set(CurvePlan(n), plan);
        d.Set(Foot, plan.x + Shift, Base);
        const double ray = d.Slope(P, Foot);
        Pt picture = {0, 0};
        switch (curvePoint.on) {
        case 'r': picture = RayAt(Points[Foot].x, Points[LeftEnd[curvePoint.row]].y); break;
        case 'c':
            d.Set(CurveK0, Foot45(plan));
            d.Set(CurveK0Image, Points[CurveK0].x + Shift, Base);
            picture = Meet(d.Stored(P), d.Slope(P, BasePoint(curvePoint.column)), d.Stored(D),
                           d.Slope(CurveK0Image, D));
            break;
        default: {
            Pt through = d.Stored(D);
            double k = d.Slope(BasePoint(0), D);
            if (curvePoint.line == 2) through = d.Stored(LeftEnd[2]), k = d.Slope(LeftEnd[2], D);
            if (curvePoint.line == 4) through = d.Stored(LeftEnd[4]), k = d.Slope(D2, LeftEnd[4]);
            if (curvePoint.line == 6) through = d.Stored(RightEnd[6]), k = d.Slope(RightEnd[6], D);
            picture = Meet(d.Stored(P), ray, through, k);
        }
        }
        d.Set(CurvePicture(n), picture);
    }
    d.Set(CurvePlan(CurvePointCount), d.Stored(CurvePlan(0)));
    d.Set(CurvePicture(CurvePointCount), d.Stored(CurvePicture(0)));
}

void PlanCurveDots() {
    for (int n = 0; n < CurvePointCount; ++n) d.Dots(GridPen, OpenFill, {CurvePlan(n)});
}

void PictureCurveDots() {
    for (int i : CurvePicture) d.Dots(GridPen, OpenFill, {i}, 2);
}

// The curve through its points carried, in plan or picture, in pen.
void CurveThrough(const PointFamily& points, Pen pen) {
    Select(pen);
    d.Path(EntryRun(d, points.first, points.count).data(), points.count, PathStroke::AsOneFigure);
}

void PointsOfCurve() {
    ComputeCurvePoints();
    PlanCurveDots();
}

void CurveInPlan() {
    CurveThrough(CurvePlan, PlanCurvePen);
    PlanCurveDots();
}

void CurvePointsInPicture() { PictureCurveDots(); }

void CurveInPicture() {
    CurveThrough(CurvePicture, FigurePen);
    PictureCurveDots();
}

void PlanCurveWiped() {
    CurveThrough(CurvePlan, ThickWipe);
    Curve();
    PlanCurveDots();
}

const StepRoutine Steps[] = {
    PlanOfCurve,          ColumnLinesToP,    RowsOfPlan,      PlanDiagonal,         DiagonalToD,    TransversalRow1,
    TransversalRow2,      TransversalRow3,   TransversalRow4, TransversalRow5,      DiagonalOnRow7, SecondDiagonalToD,
    TransversalRows6And7, FinishedGrid,      DiagonalsToD,    DiagonalsToD2,        PictureCleared, TriangleCarried,
    RefinedCell,          ThreePointsInPlan, PointsOnBase,    ThreePointsInPicture, PointK,         PerspectiveOfK,
    GridWithCurve,        PointsOfCurve,     CurveInPlan,     CurvePointsInPicture, CurveInPicture, PlanCurveWiped};

}  // namespace

void Illustration15_14() { RunStep(Steps); }

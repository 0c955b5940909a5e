// Illustration 15.27: the reconstruction of a perspective.  A convex
// quadrilateral whose opposite sides meet on the horizon is taken as the
// perspective of a given parallelogram (from ParallelogramGiven) and of a
// given square (from SquareGiven): from the drawing alone the steps find the true ratio on a
// side by a point of the horizon, the plan S1 of the viewpoint, the picture
// base in plan and in perspective and the principal point.  Then (from
// ConeGiven to ConeAsSeen) the perspective of a right circular cone is built on a given base
// ellipse, from the trapezium of its tangents taken as a square.  Points in
// design units, each scene's in a table of its own, computed at the first
// step of each construction.
#include "chapters/ch15/ch15_27.h"

#include <vector>

namespace {

constexpr double R = 2.5;  // the radius of a point mark

// Pens and brushes by role: construction lines, given outlines, the
// horizon and the picture base, the lengths found true (red), the points
// and marks a step points out, the vertical through P of the square, the
// cone's hidden base and its axis, the white that wipes; a point's dot is
// open (white), a vanishing point's filled.
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen BaseLinePen = ThickPen(Black);
constexpr Pen FoundPen = ThickPen(Red);
constexpr Pen HighlightPen = ThinPen(Red);
constexpr Pen VerticalPen = ThinPen(DarkGreen);
constexpr Pen AxisPen = DashDotPen(Black);
constexpr Pen ErasePen = ThinPen(White);
constexpr Pen ThickErasePen = ThickPen(White);
constexpr Brush OpenDot = ColorBrush(White);
constexpr Brush VanishingDot = ColorBrush(DarkBlue);

// The right part of the text band, where each new page of the right
// column goes (blanked also while the text is hidden), right of the column
// rule; on a window smaller than the design, where the pages stand
// unshifted and their lines start at the column's margin left of the
// rule, from that margin.
void BlankRightPart() { WhiteToRightEdge(BelowDesignClient() ? 363 : 370, 0, 150); }

// ------------------------------------------ the quadrilateral and its plan
namespace Quadrilateral {
using namespace perspective_reconstruction::quadrilateral;  // its points (chapters/ch15/ch15_27.h)

PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);

// The given data of a reconstruction: the left end of the horizon, from
// which the quadrilateral is laid out; the plan A'B'C'E' as A' below E and
// the sides from A' and B' (times the scale); where the auxiliary drawing
// of the frontal line starts.  A square has B'C' and A'E' vertical.
struct Given {
    Pt origin;
    double planDrop;
    Pt side, fromB, fromA;
    bool square;
    double frameX;
};
const Given Parallelogram = {{15, 160}, 20, {175, 0}, {-30, 100}, {-30, 100}, false, 60};
const Given Square = {{30, 60}, 30, {140, 0}, {0, 140}, {0, 140}, true, 70};
// What both reconstructions share, in units of QuadScale: the horizon's
// far end HorizonEndFromOrigin from its start, L and F LAlong and FAlong
// along it, A AFromOrigin from its start and C CFromA from A; the copies of
// B, C and 1 moved MovedRight to the right; K KRightOfF right of F; the
// plan's A' PlanARightOfF right of F.
constexpr double QuadScale = 0.98;
constexpr Pt HorizonEndFromOrigin = {410, 230}, AFromOrigin = {100, 100}, CFromA = {110, 10};
constexpr double LAlong = 30, FAlong = 350, MovedRight = 240, KRightOfF = 40, PlanARightOfF = 30;
// In design units: the slope of the line from B' that carries 2-3 and 3-1
// onto the plan; E'1', the plan of the frontal line, drawn from
// FrontalBefore beyond the foot of the perpendicular from A' to
// FrontalBeyond beyond 1'; the auxiliary drawing's E at the height CopyY;
// the picture base in plan PlanBaseHalf either side of 7'.
constexpr double CarrySlope = 1.0 / 3, FrontalBefore = 40, FrontalBeyond = 20, CopyY = 395, PlanBaseHalf = 180;

// The second task, the square, runs from SquareGiven on.
void SquareGiven();
bool SquareTask() { return StepReached(SquareGiven); }

void ComputeQuadrilateral(const Given& g) {
    const double s = QuadScale;
    d.Set(HorizonStart, g.origin);
    d.Set(HorizonEnd, g.origin.x + HorizonEndFromOrigin.x * s, g.origin.y + HorizonEndFromOrigin.y * s);
    d.Set(VanishL, g.origin.x + LAlong * s, g.origin.y);
    d.Set(VanishF, g.origin.x + FAlong * s, g.origin.y);
    d.Set(A, g.origin.x + AFromOrigin.x * s, g.origin.y + AFromOrigin.y * s);
    d.Set(C, Table[A].x + CFromA.x * s, Table[A].y + CFromA.y * s);
    d.Meet(B, VanishL, d.Slope(VanishL, C), VanishF, d.Slope(VanishF, A));
    d.Meet(E, VanishL, d.Slope(VanishL, A), VanishF, d.Slope(VanishF, C));
    // Point 1 on BC at the height of E; B, C and 1 moved right, projected
    // from K onto the frontal line through 1 (points 2 and 3).
    MeetLevel(d, One, VanishL, d.Slope(VanishL, C), Table[E].y);
    d.Set(BMoved, Table[B].x + MovedRight * s, Table[B].y);
    d.Set(CMoved, Table[C].x + MovedRight * s, Table[C].y);
    d.Set(OneMoved, Table[One].x + MovedRight * s, Table[One].y);
    d.Set(K, Table[VanishF].x + KRightOfF * s, g.origin.y);
    MeetLevel(d, Two, K, d.Slope(K, BMoved), Table[OneMoved].y);
    MeetLevel(d, Three, K, d.Slope(K, CMoved), Table[OneMoved].y);
    // The plan, and on it 1', dividing B'C' as 1 divides BC.
    d.Set(A1, Table[VanishF].x + PlanARightOfF * s, Table[E].y + g.planDrop * s);
    d.Set(B1, Table[A1].x + g.side.x * s, Table[A1].y + g.side.y * s);
    d.Set(C1, Table[B1].x + g.fromB.x * s, Table[B1].y + g.fromB.y * s);
    d.Set(E1, Table[A1].x + g.fromA.x * s, Table[A1].y + g.fromA.y * s);
    d.PointAlong(PlanThree, B1, CarrySlope, Table[Three].x - Table[Two].x, LargerX);
    d.PointAlong(PlanOne, PlanThree, CarrySlope, Table[OneMoved].x - Table[Three].x, LargerX);
    const double slopeFromThree = d.Slope(PlanThree, C1);
    if (g.square) d.PointAtX(PlanOnePrime, PlanOne, slopeFromThree, Table[C1].x);
    else d.Meet(PlanOnePrime, B1, d.Slope(B1, C1), PlanOne, slopeFromThree);
    // E'1', the plan of the frontal line.
    const double m = d.Slope(E1, PlanOnePrime);
    d.Meet(FrontalFoot, A1, -1 / m, E1, m);
    d.PointAlong(FrontalStart, FrontalFoot, m, FrontalBefore, SmallerX);
    d.PointAlong(FrontalEnd, PlanOnePrime, m, FrontalBeyond, LargerX);
    // The auxiliary drawing: the frontal line E1 with 5 and 4 copied from
    // CopyE, carried onto a copy of E'1' by parallels to 1-1'.
    d.Set(CopyE, g.frameX, CopyY);
    d.Set(CopyOnePrime, Table[CopyE].x + Table[PlanOnePrime].x - Table[E1].x,
          Table[CopyE].y + Table[PlanOnePrime].y - Table[E1].y);
    d.Set(CopyOne, Table[CopyE].x + Table[One].x - Table[E].x, Table[CopyE].y);
    d.Set(CopyFive, Table[CopyE].x + Table[A].x - Table[E].x, Table[CopyE].y);
    d.Set(CopyFour, Table[CopyE].x + Table[C].x - Table[E].x, Table[CopyE].y);
    const double copySlope = d.Slope(CopyOne, CopyOnePrime);
    d.Meet(CopyFourPrime, CopyFour, copySlope, CopyE, m);
    d.Meet(CopyFivePrime, CopyFive, copySlope, CopyE, m);
    d.Set(FourPrime, Table[CopyFourPrime].x - Table[CopyE].x + Table[E1].x,
          Table[CopyFourPrime].y - Table[CopyE].y + Table[E1].y);
    d.Set(FivePrime, Table[CopyFivePrime].x - Table[CopyE].x + Table[E1].x,
          Table[CopyFivePrime].y - Table[CopyE].y + Table[E1].y);
    const double toA = d.Slope(A1, FivePrime), toC = d.Slope(C1, FourPrime);
    d.Meet(S1, FivePrime, toA, FourPrime, toC);
    // 6' and 7' fix the picture base in plan; 8', 9', point 8, P1.
    d.PointAlong(SixPrime, FivePrime, m, Table[C].x - Table[A].x, LargerX);
    d.Meet(SevenPrime, SixPrime, toA, FourPrime, toC);
    d.PointAlong(PlanBaseStart, SevenPrime, m, PlanBaseHalf, SmallerX);
    d.PointAlong(PlanBaseEnd, SevenPrime, m, PlanBaseHalf, LargerX);
    if (g.square) d.PointAtX(EightPrime, SevenPrime, m, Table[E1].x);
    else d.Meet(EightPrime, E1, d.Slope(E1, A1), SevenPrime, m);
    d.Meet(NinePrime, S1, d.Slope(S1, EightPrime), FourPrime, m);
    double carried = Distance(d, EightPrime, SevenPrime);
    d.PointAtX(Eight, A, d.Slope(A, E), Table[C].x - carried);
    d.Meet(P1Plan, S1, -1 / m, SevenPrime, m);
    carried = Distance(d, P1Plan, EightPrime);
    d.Set(P1, Table[Eight].x - carried, Table[Eight].y);
}

// The points of the perspective that have no entry.
Pt PointFour() { return AtLevelOf(Table, C, E); }
Pt PointFive() { return AtLevelOf(Table, A, E); }
Pt PointNine() { return AtLevelOf(Table, Eight, E); }
Pt PointP() { return AtLevelOf(Table, P1, HorizonStart); }

// The given figure: horizon, vanishing points, the quadrilateral and the
// plan filled pale green.
void GivenQuadrilateral() {
    const bool square = SquareTask();
    d.Line(BaseLinePen, d.Stored(HorizonStart), AtLevelOf(Table, HorizonEnd, HorizonStart));
    d.Dots(LinePen, VanishingDot, {VanishL, VanishF}, R);
    d.Line(A, VanishL);
    d.Line(B, VanishL);
    d.Line(B, VanishF);
    d.Line(C, VanishF);
    Select(OutlinePen);
    Select(PaleGreenBrush);
    d.Polygon({A, B, C, E});
    d.Polygon({A1, B1, C1, E1});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{HorizonStart, -2, 3, "h"}});
    d.Labels(16, Times, Italic,
             {{A, -15, -6, "A"},
              {B, -2, -20, "B"},
              {C, -3, -20, "C"},
              {E, -2, -21, "E"},
              {VanishL, -6, 4, "L"},
              {VanishF, -2, 4, "F"},
              {A1, square ? 5.0 : 3.0, 3, "A'"},
              {B1, -18, 3, "B'"},
              {C1, square ? -20.0 : -17.0, -18, "C'"},
              {E1, 8, -18, "E'"}});
}

void ParallelogramGiven() {
    SetCaption("    15.27    Реконструкция  перспективы");
    ComputeQuadrilateral(Parallelogram);
    GivenQuadrilateral();
    Text15_27Page1();
    Text15_27Page2();
}

void SquareGiven() {
    ComputeQuadrilateral(Square);
    ClearScreen();
    GivenQuadrilateral();
    Text15_27Page15();
}

void HorizonPoint1() {
    if (!SquareTask()) WhiteToRightEdge(0, 0, 130);
    Select(LinePen);
    Select(OpenDot);
    d.Line(E, One);
    d.Line(C, One);
    d.Dots({One}, R);
    d.Labels(15, Times, Regular, {{One, -3, -18, "1"}});
    if (SquareTask()) return;
    Text15_27Page3();
    Text15_27Page4();
}

void SideBCMoved() {
    d.Line(OutlinePen, BMoved, CMoved);
    Select(LinePen);
    d.PathTo(OneMoved);
    d.Dots(LinePen, OpenDot, {BMoved, CMoved, OneMoved}, R);
    d.Labels(16, Times, Italic, {{BMoved, -15, -17, "B"}, {CMoved, 2, -18, "C"}});
    d.Labels(15, Times, Regular, {{OneMoved, -3, -18, "1"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page5();
}

void PointsKAnd2() {
    d.Path(LinePen, {K, Two, OneMoved});
    d.Dots(LinePen, OpenDot, {OneMoved, Two, K, BMoved}, R);
    d.Labels(16, Times, Italic, {{K, -13, 4, "K"}});
    d.Labels(15, Times, Regular, {{Two, -12, -17, "2"}});
}

void Point3() {
    d.Line(LinePen, K, Three);
    d.Dots(LinePen, OpenDot, {K, CMoved, Three}, R);
    d.Labels(15, Times, Regular, {{Three, 2, -17, "3"}});
}

void TrueRatio() {
    d.Line(OutlinePen, Two, Three);
    d.Line(FoundPen, OneMoved, Three);
    d.Dots(LinePen, OpenDot, {OneMoved, Two, Three}, R);
}

void PlanRatio() {
    d.Line(OutlinePen, B1, PlanThree);
    d.Line(FoundPen, PlanThree, PlanOne);
    d.Dots(LinePen, OpenDot, {B1, PlanThree, PlanOne}, R);
    d.Labels(15, Times, Regular, {{PlanOne, 2, -17, "1"}, {PlanThree, 2, -17, "3"}});
}

void PlanLine3C() {
    d.Line(LinePen, PlanThree, C1);
    d.Dots(LinePen, OpenDot, {PlanThree, C1}, R);
}

void PlanPoint1Prime() {
    d.Line(FoundPen, C1, PlanOnePrime);
    d.Line(LinePen, PlanOne, PlanOnePrime);
    d.Dots(LinePen, OpenDot, {PlanOne, PlanOnePrime, C1}, R);
    if (SquareTask()) d.Labels(15, Times, Regular, {{PlanOnePrime, 8, -9, "1'"}});
    else d.Labels(15, Times, Regular, {{PlanOnePrime, -8, -18, "1'"}});
}

void PlanFrontal() {
    d.Line(LinePen, FrontalStart, FrontalEnd);
    d.Dots(LinePen, OpenDot, {E1, PlanOnePrime}, R);
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page6();
}

void Points4And5() {
    Select(LinePen);
    Select(OpenDot);
    d.Line(d.Stored(A), PointFive());
    d.Line(d.Stored(C), PointFour());
    d.Line(PointFive(), d.Stored(E));
    d.Dots({PointFive(), d.Stored(E), PointFour()}, R);
    d.Labels(15, Times, Regular, {{PointFour(), 6, -16, "4"}, {PointFive(), -10, -16, "5"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page7();
}

void CopiedE() {
    Select(OpenDot);
    d.Line(LinePen, CopyE, CopyOnePrime);
    d.Line(d.Stored(CopyE), AtLevelOf(Table, CopyOne, CopyE));
    d.Dots({CopyE, CopyOnePrime, CopyOne}, R);
    d.Labels(15, Times, Regular, {{CopyOnePrime, -3, 4, "1'"}, {CopyOne, -3, -18, "1"}});
    d.Labels(16, Times, Italic, {{CopyE, -2, -20, SquareTask() ? "E'" : "E'"}});
}

void CopiedPoints4And5() {
    Select(OpenDot);
    d.Line(LinePen, d.Stored(CopyE), AtLevelOf(Table, CopyFive, CopyE));
    d.Dots({d.Stored(CopyE), AtLevelOf(Table, CopyFive, CopyE), AtLevelOf(Table, CopyFour, CopyE)}, R);
    d.Labels(15, Times, Regular, {{CopyFive, -3, 4, "5"}, {CopyFour, -3, -18, "4"}});
}

void CopiedPoint1Ordinate() {
    d.Line(LinePen, CopyOne, CopyOnePrime);
    d.Dots(LinePen, OpenDot, {CopyOne, CopyOnePrime}, R);
}

void CopiedPrimes4And5() {
    d.Line(LinePen, CopyFour, CopyFourPrime);
    d.Line(CopyFive, CopyFivePrime);
    d.Line(CopyE, CopyFivePrime);
    d.Dots(LinePen, OpenDot, {CopyFour, CopyFourPrime, CopyFive, CopyFivePrime, CopyE}, R);
    d.Labels(15, Times, Regular, {{CopyFourPrime, -3, 4, "4'"}, {CopyFivePrime, -3, -18, "5'"}});
}

// The figure sets the marks of 4' and 6' (in the first task), of 6' again
// beside 7', and of 7' and 8' a little off the points found.
constexpr Pt FourPrimeMarkOff = {2, 1}, SixPrimeMarkOff = {1, 0}, SevenPrimeMarkOff = {0, 1},
             EightPrimeMarkOff = {0, 1};
OffsetPoint MarkOff(int i, Pt off) { return OffsetPoint(i, off.x, off.y); }
OffsetPoint MarkFourPrime() {
    return SquareTask() ? OffsetPoint(FourPrime, 0, 0) : MarkOff(FourPrime, FourPrimeMarkOff);
}

void PlanPoints4And5() {
    d.Dots(LinePen, OpenDot, {MarkFourPrime(), OffsetPoint(FivePrime, 0, 0)}, R);
    if (SquareTask()) d.Labels(15, Times, Regular, {{FourPrime, -2, 4, "4'"}, {FivePrime, -15, -5, "5'"}});
    else d.Labels(15, Times, Regular, {{FourPrime, 1, -17, "4'"}, {FivePrime, -3, -20, "5'"}});
}

void PlanViewpointS1() {
    d.Line(LinePen, A1, S1);
    d.Line(C1, S1);
    d.Dots(LinePen, OpenDot,
           {OffsetPoint(C1, 0, 0), MarkFourPrime(), OffsetPoint(FivePrime, 0, 0), OffsetPoint(S1, 0, 0)}, R);
    d.Labels(18, Times, Italic, {{S1, -18, -10, "S"}});
    d.Labels(13, Times, Regular, {{S1, -10, 0, "1"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page8();
}

OffsetPoint MarkSixPrime() { return SquareTask() ? OffsetPoint(SixPrime, 0, 0) : MarkOff(SixPrime, SixPrimeMarkOff); }

void PlanPoint6() {
    d.Dots(HighlightPen, OpenDot, {MarkSixPrime()}, R);
    d.Dots(LinePen, OpenDot, {PointFour(), PointFive()}, R);
    d.Labels(15, Times, Regular, {{SixPrime, -3, -18, "6'"}});
}

void PlanPoint7() {
    d.Line(LinePen, SixPrime, SevenPrime);
    d.Dots(HighlightPen, OpenDot, {MarkOff(SixPrime, SixPrimeMarkOff)}, R);
    d.Dots(LinePen, OpenDot, {MarkOff(SevenPrime, SevenPrimeMarkOff)}, R);
    d.Labels(15, Times, Regular, {{SevenPrime, -5, 5, "7'"}});
}

void PlanBase() {
    d.Line(BaseLinePen, PlanBaseStart, PlanBaseEnd);
    d.Dots(LinePen, OpenDot, {SevenPrime}, R);
    d.Labels(18, Times, Italic, {{PlanBaseStart, -8, 3, "k"}});
}

void PlanPoint8() {
    d.Line(LinePen, E1, EightPrime);
    d.Dots(LinePen, OpenDot, {MarkOff(EightPrime, EightPrimeMarkOff)}, R);
    d.Labels(15, Times, Regular, {{EightPrime, -2, SquareTask() ? 6.0 : 5.0, "8'"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page9();
}

void Point9() {
    d.Dots(HighlightPen, OpenDot, {PointNine()}, R);
    d.Labels(15, Times, Regular, {{PointNine(), 4, 2, "9"}});
}

void Point8() {
    d.Path(LinePen, {d.Stored(E), d.Stored(Eight), PointNine()});
    d.Dots(LinePen, OpenDot, {Eight}, R);
    d.Dots(HighlightPen, OpenDot, {PointNine()}, R);
    d.Labels(15, Times, Regular, {{Eight, 0, 2, "8"}});
}

void PlanPoint9() {
    d.Line(LinePen, S1, NinePrime);
    if (SquareTask()) {
        d.Dots(LinePen, OpenDot, {EightPrime, S1}, R);
        d.Dots(HighlightPen, OpenDot, {NinePrime}, R);
        d.Labels(15, Times, Regular, {{NinePrime, -2, 4, "9'"}});
    } else {
        d.Dots(LinePen, OpenDot,
               {MarkOff(EightPrime, EightPrimeMarkOff), OffsetPoint(NinePrime, 0, 0), OffsetPoint(S1, 0, 0)}, R);
        d.Labels(15, Times, Regular, {{NinePrime, -2, 2, "9'"}});
    }
}

void PictureBase() {
    d.Line(BaseLinePen, AtLevelOf(Table, HorizonStart, Eight), AtLevelOf(Table, VanishF, Eight));
    d.Dots(LinePen, OpenDot, {Eight}, R);
    d.Labels(18, Times, Italic, {{AtLevelOf(Table, HorizonStart, Eight), 2, -18, "k"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page10();
}

void PlanPrincipalPoint() {
    d.Line(LinePen, S1, P1Plan);
    d.Dots(LinePen, OpenDot, {S1, P1Plan}, R);
    if (SquareTask()) {
        d.Labels(18, Times, Italic, {{P1Plan, -10, -27, "P"}});
        d.Labels(13, Times, Regular, {{P1Plan, -1, -17, "1"}});
    } else {
        d.Labels(18, Times, Italic, {{P1Plan, 2, -20, "P"}});
        d.Labels(13, Times, Regular, {{P1Plan, 11, -10, "1"}});
    }
}

void PrincipalPointP1() {
    d.Dots(LinePen, OpenDot, {P1}, R);
    if (SquareTask()) {
        d.Labels(18, Times, Italic, {{P1, -15, 3, "P"}});
        d.Labels(13, Times, Regular, {{P1, -6, 13, "1"}});
    } else {
        d.Labels(18, Times, Italic, {{P1, 5, -23, "P"}});
        d.Labels(13, Times, Regular, {{P1, 15, -13, "1"}});
    }
}

void PrincipalPoint() {
    if (SquareTask()) {
        // Only two stubs of the vertical: under P and over P1.
        d.Line(VerticalPen, OffsetPoint(PointP(), 0, 0), OffsetPoint(PointP(), 0, 30));
        d.Line(OffsetPoint(P1, 0, 0), OffsetPoint(P1, 0, -12));
    } else {
        d.Line(LinePen, d.Stored(P1), PointP());
    }
    d.Dots(LinePen, OpenDot, {PointP(), d.Stored(P1)}, R);
    if (SquareTask()) d.Labels(18, Times, Italic, {{PointP(), -2, -22, "P"}});
    else d.Labels(18, Times, Italic, {{PointP(), 2, -20, "P"}});
}

}  // namespace Quadrilateral

// ------------------------------------------------------------ the cone
namespace Cone {
using namespace perspective_reconstruction::cone;  // its points (chapters/ch15/ch15_27.h)

// The scene's points in design units, drawn as the quadrilateral's are.
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);

// The cone's base: an ellipse of semi-axes a and b (the scene's scale
// times its sizes) about Centre, its axis towards AxisEnd, sampled at
// BaseSampleCount points.
constexpr double ConeSceneScale = 1.2;
constexpr double BaseSemiAxisA = 60 * ConeSceneScale;
constexpr double BaseSemiAxisB = 45 * ConeSceneScale;
constexpr int BaseHalfSamples = 500;
constexpr int BaseSampleCount = 2 * BaseHalfSamples + 1;
// The figure's samples of the base (of BaseSampleCount, counted as
// EllipsePoints counts them) where the tangent c through P touches it, the
// tangent d, the level tangents b and a, and where the generators of the
// outline end: the figure takes them near the tangencies, a few samples off
// the sample whose ray turns furthest (345, 739, 74, 574 and 433, 804), and
// the picture keeps its samples.  The base runs visible from the first
// sample to GeneratorEnd1Sample and from GeneratorEnd2Sample to the last,
// hidden between them.
constexpr int TouchCSample = 346;
constexpr int TouchDSample = 724;
constexpr int TouchBSample = 76;
constexpr int TouchASample = 575;
constexpr int GeneratorEnd1Sample = 425;
constexpr int GeneratorEnd2Sample = 761;
// The base's samples where the tangents touch and the generators end.
struct EllipsePoint {
    int slot, sample;
};
constexpr EllipsePoint Touching[] = {{TouchC, TouchCSample},
                                     {TouchD, TouchDSample},
                                     {TouchB, TouchBSample},
                                     {TouchA, TouchASample},
                                     {GeneratorEnd1, GeneratorEnd1Sample},
                                     {GeneratorEnd2, GeneratorEnd2Sample}};

// The scene's layout: the horizon from ConeHorizonStart ConeHorizonLength
// long, P PAlong along it; the base's centre CentreFromHorizon (times the
// scale) from the horizon's start and its axis towards AxisEndFromCentre
// from it.  The figure keeps D DShortOfDiagonal left of where the diagonal
// E-B meets h.  The sides through P are drawn on to BeyondShare of the way
// to E and C (and the plan's rays likewise); the cone's radius and height
// are RadiusToHalfSide and HeightToHalfSide times half the square's side,
// their bars drawn from RadiusBarPlace and HeightBarPlace; the plan of the
// square stands from x PlanLeftX.
constexpr Pt ConeHorizonStart = {20, 140}, CentreFromHorizon = {100, 150}, AxisEndFromCentre = {-30, -40};
constexpr double ConeHorizonLength = 330, PAlong = 30, DShortOfDiagonal = 2, BeyondShare = 1.3;
constexpr double RadiusToHalfSide = 1.25, HeightToHalfSide = 2.75;
constexpr Pt RadiusBarPlace = {70, 500}, HeightBarPlace = {70, 535};
constexpr double PlanLeftX = 500;

std::vector<POINT> ConeBase() {
    return EllipsePoints(Table[Centre].x, Table[Centre].y, BaseSemiAxisA, BaseSemiAxisB, d.Slope(Centre, AxisEnd),
                         BaseHalfSamples);
}

void ComputeConeScene() {
    const double s = ConeSceneScale;
    d.Set(HorizonStart, ConeHorizonStart);
    Table[HorizonEnd].x = Table[HorizonStart].x + ConeHorizonLength;
    d.Set(P, Table[HorizonStart].x + PAlong, ConeHorizonStart.y);
    d.Set(Centre, ConeHorizonStart.x + CentreFromHorizon.x * s, ConeHorizonStart.y + CentreFromHorizon.y * s);
    d.Set(AxisEnd, d.Stored(Centre) + AxisEndFromCentre);
    const std::vector<POINT> base = ConeBase();
    for (const EllipsePoint& e : Touching) d.Set(e.slot, base[e.sample].x, base[e.sample].y);
    // The trapezium of the tangents: a, b horizontal, c, d through P.
    const double tangentCSlope = d.Slope(P, TouchC);
    const double tangentDSlope = d.Slope(P, TouchD);
    MeetLevel(d, ConeE, P, tangentCSlope, Table[TouchB].y);
    MeetLevel(d, ConeA, P, tangentCSlope, Table[TouchA].y);
    MeetLevel(d, ConeC, P, tangentDSlope, Table[TouchB].y);
    MeetLevel(d, ConeB, P, tangentDSlope, Table[TouchA].y);
    // The diagonal E-B gives the distance point.
    const double diagonalSlope = d.Slope(ConeE, ConeB);
    MeetLevel(d, D, ConeE, diagonalSlope, ConeHorizonStart.y);
    Table[D].x -= DShortOfDiagonal;
    d.PointAt(EBeyond, P, ConeE, BeyondShare);
    d.PointAt(CBeyond, P, ConeC, BeyondShare);
    // Half the side, the radius and the height of the cone.
    const double halfSide = (Table[ConeC].x - Table[ConeE].x) / 2;
    const double radius = RadiusToHalfSide * halfSide;
    const double height = HeightToHalfSide * halfSide;
    MeetLevel(d, OneAndHeight, ConeE, diagonalSlope, Table[CBeyond].y);
    Table[OneAndHeight].y = Table[CBeyond].y - height;
    const double sideSlope = d.Slope(ConeA, ConeC);
    d.Meet(BaseCentre, ConeE, diagonalSlope, ConeA, sideSlope);
    const double slopeToD = d.Slope(OneAndHeight, D);
    Table[ApexLevel].y = PointAtX(d.Stored(OneAndHeight), slopeToD, Table[BaseCentre].x).y;
    d.Set(RadiusBarStart, RadiusBarPlace);
    d.Set(RadiusBarEnd, RadiusBarPlace.x + 2 * radius, RadiusBarPlace.y);
    d.Set(HeightBarStart, HeightBarPlace);
    d.Set(HeightBarEnd, HeightBarPlace.x + height, HeightBarPlace.y);
    // The plan of the square with E'C' on the picture base, and S1 the
    // principal distance PD below it.
    d.Set(PlanE, PlanLeftX, Table[ConeC].y);
    d.Set(PlanA, PlanLeftX, Table[PlanE].y - 2 * halfSide);
    d.Set(PlanB, PlanLeftX + 2 * halfSide, Table[PlanA].y);
    d.Set(PlanC, Table[PlanB].x, Table[PlanE].y);
    d.Set(PlanS, Table[PlanE].x - (Table[ConeE].x - Table[P].x), Table[PlanE].y + (Table[D].x - Table[P].x));
    d.PointAt(PlanE1, PlanS, PlanE, BeyondShare);
    d.PointAt(PlanC1, PlanS, PlanC, BeyondShare);
    d.Set(PlanO, (Table[PlanE1].x + Table[PlanC1].x) / 2, Table[PlanE1].y - (Table[PlanC1].x - Table[PlanE1].x) / 2);
    const Pt plan1 = Meet(d.Stored(PlanO), d.Slope(PlanO, PlanE1), {0, Table[PlanE].y}, 0);
    Table[Plan1].x = plan1.x;
}

Pt PointU() { return AtLevelOf(Table, P, ConeE); }
Pt ConeApex() { return AtLevelOf(Table, BaseCentre, ApexLevel); }
Pt PlanP() { return AtLevelOf(Table, PlanS, PlanE); }            // the foot of S1 on the picture base
Pt BaseP() { return AtLevelOf(Table, P, CBeyond); }              // P on the picture base in perspective
Pt Point1() { return AtLevelOf(Table, OneAndHeight, CBeyond); }  // point 1 on the picture base

void ConeGiven() {
    ComputeConeScene();
    ClearScreen();
    d.Line(BaseLinePen, d.Stored(HorizonStart), AtLevelOf(Table, HorizonEnd, HorizonStart));
    d.Dots(LinePen, VanishingDot, {P}, R);
    for (int i : {RadiusBarStart, RadiusBarEnd, HeightBarStart, HeightBarEnd}) d.Tick(i, 0, -5, 0, 5);
    Select(OutlinePen);
    DrawPointPathScaled(ConeBase());
    d.Line(RadiusBarStart, RadiusBarEnd);
    d.Line(HeightBarStart, HeightBarEnd);
    d.Labels(18, Times, Italic,
             {{HorizonStart, -4, 4, "h"},
              {P, -2, -22, "P"},
              {RadiusBarStart, 80, -20, "2R"},
              {HeightBarStart, 100, -20, "H"}});
    Text15_27Page11();
}

void TangentTrapezium() {
    Select(LinePen);
    Select(OpenDot);
    d.Line(P, ConeE);
    d.Line(P, ConeC);
    d.Line(OffsetPoint(ConeE, 0, 0), OffsetPoint(ConeC, 60, 0));
    d.Line(OffsetPoint(ConeA, 0, 0), OffsetPoint(ConeB, 60, 0));
    d.Dots({ConeE, ConeC, ConeA, ConeB}, R);
    d.Labels(18, Times, Italic, {{ConeB, 50, -20, "a"}, {ConeC, 50, -20, "b"}, {P, 14, 30, "c"}, {P, 35, 18, "d"}});
    d.Labels(17, Times, Italic, {{ConeA, 5, -17, "A"}, {ConeB, -6, -22, "B"}, {ConeC, -8, 3, "C"}, {ConeE, 6, 3, "E"}});
    Text15_27Page12();
}

void ConeDiagonals() {
    d.Line(LinePen, ConeE, D);
    d.Line(ConeA, ConeC);
    d.Dots(LinePen, OpenDot, {ConeC, ConeA, BaseCentre, ConeE, ConeB}, R);
    d.Dots(LinePen, VanishingDot, {D}, R);
    d.Labels(18, Times, Italic, {{D, -2, -20, "D"}});
    d.Labels(17, Times, Italic, {{BaseCentre, -3, 5, "0"}});
}

void ConeSquarePlan() {
    Select(OpenDot);
    d.Path(LinePen, {PlanE, PlanA, PlanB, PlanC, PlanE});
    d.Dots({PlanE, PlanA, PlanB, PlanC}, R);
    d.Labels(17, Times, Italic,
             {{PlanA, -18, -10, "A'"}, {PlanB, 7, -10, "B'"}, {PlanC, 2, 3, "C'"}, {PlanE, 3, 3, "E'"}});
    BlankRightPart();
    Text15_27Page13();
}

// The ticks that mark |E'P̄| = |UE| (red in ConePlanViewpoint, drawn over in
// white in ConePlanCentre).
void EqualTicks() {
    d.Tick(PointU(), 22, 5, 18, -5);
    d.Tick(PlanP(), 22, 5, 18, -5);
}

void ConePlanViewpoint() {
    Select(BaseLinePen);
    d.Line(OffsetPoint(PlanP(), 0, 0), OffsetPoint(PlanP(), -30, 0));
    d.Line(OffsetPoint(PlanE, 0, 0), OffsetPoint(PlanC, 70, 0));
    d.Line(HighlightPen, d.Stored(PlanE), PlanP());
    d.Line(PointU(), d.Stored(ConeE));
    EqualTicks();
    d.Line(LinePen, OffsetPoint(PlanP(), 0, 0), OffsetPoint(PlanP(), -20, 0));
    d.Line(d.Stored(P), PointU());
    d.Dots(LinePen, OpenDot, {PlanE, ConeE, PlanC}, R);
    d.Line(PlanP(), d.Stored(PlanS));
    d.Tick(PlanS, 5, -68, -5, -72);
    d.Tick(P, 72, 5, 68, -5);
    d.Dots(LinePen, VanishingDot, {PlanP(), d.Stored(PlanS)}, R);
    d.LabelBar(PlanP(), -5, 5, -21);
    d.Labels(18, Times, Italic, {{PlanP(), -5, -21, "P"}, {d.Stored(PlanS), -25, -12, "S"}, {PlanP(), -30, -20, "k"}});
    d.Labels(13, Times, Regular, {{PlanS, -15, -4, "1"}});
}

void ConePlanRays() {
    Select(LinePen);
    Select(OpenDot);
    d.Line(PlanS, PlanE);
    d.Line(PlanS, PlanC);
    d.Dots({PlanE, PlanC}, R);
}

void ConePlanDiameter() {
    d.Line(LinePen, PlanE, PlanE1);
    d.Line(PlanC, PlanC1);
    d.Line(PlanE1, PlanC1);
    d.Dots(LinePen, OpenDot, {PlanE, PlanC, PlanE1, PlanC1}, R);
    d.Labels(17, Times, Italic, {{PlanE1, 3, 3, "E"}, {PlanC1, 2, 3, "C"}, {PlanE1, 80, -20, "2R"}});
    d.Labels(13, Times, Regular, {{PlanE1, 13, 11, "1"}, {PlanC1, 12, 11, "1"}});
}

void ConePlanCentre() {
    d.Line(LinePen, AtLevelOf(Table, PlanO, PlanE1), d.Stored(PlanO));
    d.Dots(LinePen, OpenDot, {PlanO}, R);
    Select(ErasePen);
    EqualTicks();
    d.Dots(LinePen, OpenDot, {PlanE, PlanC}, R);
    d.Labels(17, Times, Italic, {{PlanO, 8, -6, "O"}});
    d.Labels(13, Times, Regular, {{PlanO, 18, 2, "1"}});
    BlankRightPart();
    Text15_27Page14();
}

void ConePlanPoint1() {
    const Pt plan1 = AtLevelOf(Table, Plan1, PlanE);
    d.Line(LinePen, d.Stored(PlanO), plan1);
    d.Dots(LinePen, OpenDot, {plan1, d.Stored(PlanO), d.Stored(PlanE1)}, R);
    d.Labels(16, Times, Regular, {{plan1, -3, 3, "1"}});
    d.Labels(13, Times, Regular, {{plan1, 5, 10, "1"}});
}

void ConeDiameterBeyond() {
    d.Line(LinePen, ConeE, EBeyond);
    d.Line(ConeC, CBeyond);
    d.Line(EBeyond, CBeyond);
    d.Dots(LinePen, OpenDot, {ConeE, ConeC, EBeyond, CBeyond}, R);
    d.Labels(17, Times, Italic, {{EBeyond, 80, -20, "2R"}});
}

void ConePictureBase() {
    d.Line(LinePen, PointU(), BaseP());
    d.Line(BaseLinePen, OffsetPoint(AtLevelOf(Table, HorizonStart, CBeyond), 0, 0), OffsetPoint(CBeyond, 30, 0));
    d.Dots(LinePen, OpenDot, {EBeyond, CBeyond}, R);
    d.Dots(LinePen, VanishingDot, {BaseP()}, R);
    d.LabelBar(BaseP(), -8, 2, 7);
    d.Labels(17, Times, Italic, {{BaseP(), -8, 7, "P"}});
    d.Labels(18, Times, Italic, {{AtLevelOf(Table, HorizonStart, CBeyond), -2, -20, "k"}});
}

void ConePoint1() {
    Select(LinePen);
    Select(OpenDot);
    d.Line(d.Stored(ConeE), Point1());
    d.Line(d.Stored(EBeyond), AtLevelOf(Table, HorizonStart, EBeyond));
    d.Dots({d.Stored(EBeyond), d.Stored(ConeE), Point1()}, R);
    d.Labels(16, Times, Regular, {{Point1(), 12, -17, "1"}});
}

void ConeTrueHeight() {
    d.Line(FoundPen, Point1(), d.Stored(OneAndHeight));
    d.Line(HeightBarStart, HeightBarEnd);
    d.Dots(LinePen, OpenDot, {Point1()}, R);
}

void ConeHeightToD() { d.Line(LinePen, OneAndHeight, D); }

void ConeAxis() {
    d.Line(FoundPen, d.Stored(BaseCentre), ConeApex());
    d.Dots(LinePen, OpenDot, {Point1(), d.Stored(BaseCentre), ConeApex()}, R);
}

void ConeGenerators() {
    d.Line(FoundPen, ConeApex(), d.Stored(GeneratorEnd1));
    d.Line(ConeApex(), d.Stored(GeneratorEnd2));
    d.Dots(LinePen, OpenDot, {ConeApex()}, R);
}

// The cone as it is seen: the red construction and the ellipse drawn over
// in white, then the visible base and the generators, the hidden base
// dashed and the axis dash-dotted.
void ConeAsSeen() {
    d.Line(ThickErasePen, ConeApex(), d.Stored(GeneratorEnd1));
    d.Line(ConeApex(), d.Stored(GeneratorEnd2));
    d.Line(ConeApex(), d.Stored(BaseCentre));
    const std::vector<POINT> base = ConeBase();
    DrawPointPathScaled(base);
    Select(OutlinePen);
    DrawPointPathScaled(base.data(), GeneratorEnd1Sample + 1);
    DrawPointPathScaled(&base[GeneratorEnd2Sample], BaseSampleCount - GeneratorEnd2Sample);
    d.Line(ConeApex(), d.Stored(GeneratorEnd1));
    d.Line(ConeApex(), d.Stored(GeneratorEnd2));
    Select(HiddenPen);
    DrawPointPathScaled(&base[GeneratorEnd1Sample], GeneratorEnd2Sample - GeneratorEnd1Sample + 1);
    d.Line(AxisPen, ConeApex(), d.Stored(BaseCentre));
    d.Dots(LinePen, OpenDot, {ConeApex(), d.Stored(BaseCentre)}, R);
}

}  // namespace Cone

using namespace Quadrilateral;
using namespace Cone;

// clang-format off
const StepRoutine Steps[] = {
    ParallelogramGiven, HorizonPoint1, SideBCMoved, PointsKAnd2, Point3, TrueRatio, PlanRatio, PlanLine3C,
    PlanPoint1Prime, PlanFrontal, Points4And5, CopiedE, CopiedPoints4And5, CopiedPoint1Ordinate, CopiedPrimes4And5,
    PlanPoints4And5, PlanViewpointS1, PlanPoint6, PlanPoint7, PlanBase, PlanPoint8, Point9, Point8, PlanPoint9,
    PictureBase, PlanPrincipalPoint, PrincipalPointP1, PrincipalPoint,
    // The square: the same steps, with 9' found before 9 and 8.
    SquareGiven, HorizonPoint1, SideBCMoved, PointsKAnd2, Point3, TrueRatio, PlanRatio, PlanLine3C, PlanPoint1Prime,
    PlanFrontal, Points4And5, CopiedE, CopiedPoints4And5, CopiedPoint1Ordinate, CopiedPrimes4And5, PlanPoints4And5,
    PlanViewpointS1, PlanPoint6, PlanPoint7, PlanBase, PlanPoint8, PlanPoint9, Point9, Point8, PictureBase,
    PlanPrincipalPoint, PrincipalPointP1, PrincipalPoint,
    // The cone.
    ConeGiven, TangentTrapezium, ConeDiagonals, ConeSquarePlan, ConePlanViewpoint, ConePlanRays, ConePlanDiameter,
    ConePlanCentre, ConePlanPoint1, ConeDiameterBeyond, ConePictureBase, ConePoint1, ConeTrueHeight, ConeHeightToD,
    ConeAxis, ConeGenerators, ConeAsSeen};
// clang-format on

}  // namespace

const Drawing& perspective_reconstruction::quadrilateral::Points() { return Quadrilateral::d; }
const Drawing& perspective_reconstruction::cone::Points() { return Cone::d; }

void Illustration15_27() { RunStep(Steps); }

// Illustration 15.28: the reconstruction of a perspective drawn freely.  A
// rectangle ABCE on a given horizon with vanishing points chosen at will is
// completed (RectangleGiven to FacadeOverPlan): the true ratio on a side, the plan S1 of the
// viewpoint, the picture plane's trace k in plan, the base line k, the
// principal point P, the distance point D and the measuring point N of
// E-C.  Then (ElementGiven to FinishedWall) the scene is laid out again larger and a wall
// with a rectangular and a triangular opening is drawn in perspective from
// its facade, by the measuring point and a height scale on the picture
// plane.  Points in design units, the layout's, the facade's and the
// element's each in a table of their own, computed at the first step of
// each construction.
#include "chapters/ch15/ch15_27.h"

#include <cmath>
#include <utility>

namespace {

constexpr double R = 2.5;  // the radius of a point mark
// The scale the layout is drawn at for the rectangle's reconstruction.
constexpr double RectangleLayoutScale = 0.87;

// The layout: the given perspective and its plan, the construction of the
// viewpoint (free_perspective_reconstruction::layout).
namespace Layout {
using namespace free_perspective_reconstruction::layout;  // its points (chapters/ch15/ch15_27.h)

PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Layout

// The facade below the plan (free_perspective_reconstruction::facade), laid out with the scene and
// moved beside the building element; drawn as the layout's points are.
namespace Elevation {
using namespace free_perspective_reconstruction::facade;  // its points (chapters/ch15/ch15_27.h)

PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);

// The facade's givens, in units of the scale: the wall's lower left corner
// E'' 370 below A', the wall 250 wide and 300 high; the opening's lower left
// corner 30 right of and 30 above E'', the opening 90 wide and 100 high; the
// triangle's base 20 above the opening and as wide, its apex 45 right of
// its left end and 110 above it.
constexpr double WallBelowA1 = 370, WallWidth = 250, WallHeight = 300;
constexpr Pt OpeningFromE = {30, -30};
constexpr double OpeningWidth = 90, OpeningHeight = 100;
constexpr double TriangleAboveOpening = 20, ApexAlong = 45, ApexHeight = 110;

// The wall, the opening and the triangle at the scale s.
void LayOut(Pt a1, double s) {
    d.Set(FacadeE, a1.x, a1.y + WallBelowA1 * s);
    d.Set(FacadeC, Table[FacadeE].x + WallWidth * s, Table[FacadeE].y);
    d.Set(FacadeTop, Table[FacadeC].x, Table[FacadeC].y - WallHeight * s);
    d.Set(FacadeH, Table[FacadeE].x, Table[FacadeTop].y);
    d.Set(OpeningBottomLeft, Table[FacadeE].x + OpeningFromE.x * s, Table[FacadeE].y + OpeningFromE.y * s);
    d.Set(OpeningBottomRight, Table[OpeningBottomLeft].x + OpeningWidth * s, Table[OpeningBottomLeft].y);
    d.Set(OpeningTopRight, Table[OpeningBottomRight].x, Table[OpeningBottomRight].y - OpeningHeight * s);
    d.Set(OpeningTopLeft, Table[OpeningBottomLeft].x, Table[OpeningTopRight].y);
    d.Set(TriangleLeft, Table[OpeningBottomLeft].x, Table[OpeningTopRight].y - TriangleAboveOpening * s);
    d.Set(TriangleRight, Table[OpeningBottomRight].x, Table[TriangleLeft].y);
    d.Set(TriangleApex, Table[OpeningBottomLeft].x + ApexAlong * s, Table[TriangleLeft].y - ApexHeight * s);
}
}  // namespace Elevation

// The layout's radius |F 10| (from F to the point 10 below P) and its
// principal distance |S1 P1|, read from its table.
ReconstructionLengths LayoutLengths() {
    using namespace Layout;
    const double principalDistance = Distance(d, S1, P1Plan);
    return {std::hypot(Table[VanishF].x - Table[P1].x, Table[VanishF].y - Table[Dist].y), principalDistance};
}

// The layout's givens: h at y 40 from O at x 30; L 30 and F 720 (times the
// scale) along h, E 150 along and 160 below it; C a quarter of the way from
// E to F, A 0.22 of the way from E to L; K 50 left of B on h.  The plan: A'
// 220 right of C and 20 below E, the plan's rectangle 250 by 100, the
// lengths carried from B' at the slope 1.5; the frontal line 40 beyond its
// foot and 20 beyond 1'; the auxiliary frame at W (70, 395); the trace of
// the picture plane 180 either side of 7'; the tick of S1 P1 0.4 of the way.
constexpr Pt LayoutOrigin = {30, 40};
constexpr double LAlongH = 30, FAlongH = 720;
constexpr Pt EFromO = {150, 160};
constexpr double CShare = 0.25, AShare = 0.22, KLeftOfB = 50;
constexpr Pt A1FromCAndE = {220, 20};
constexpr double PlanWidth = 250, PlanDepth = 100, CarrySlope = 1.5;
constexpr double FrontalBeyondFoot = 40, FrontalBeyondOne = 20;
constexpr Pt FrameW = {70, 395};
constexpr double TraceHalf = 180, TickShare = 0.4;

// Entry i moved as entry `from` moves to entry `to`: a point of the plan
// carried into the auxiliary frame at W, and back.
Pt MovedWith(int i, int from, int to) {
    using namespace Layout;
    return {Table[to].x + Table[i].x - Table[from].x, Table[to].y + Table[i].y - Table[from].y};
}

// The left edge of the window at the height of a point.
Pt LeftEdgeAt(Pt p) { return {0, p.y}; }

}  // namespace

ReconstructionLengths free_perspective_reconstruction::LayOutScene(double s) {
    using namespace Layout;
    d.Set(O, LayoutOrigin);
    d.Set(VanishL, LayoutOrigin.x + LAlongH * s, LayoutOrigin.y);
    d.Set(VanishF, LayoutOrigin.x + FAlongH * s, LayoutOrigin.y);
    d.Set(E, LayoutOrigin.x + EFromO.x * s, LayoutOrigin.y + EFromO.y * s);
    d.PointAt(C, E, VanishF, CShare);
    d.PointAt(A, E, VanishL, AShare);
    d.Meet(B, VanishL, d.Slope(VanishL, C), VanishF, d.Slope(VanishF, A));
    // Point 1 on C-B at the height of E; B and C projected from K onto the
    // frontal line through E (points 2 and 3).
    MeetLevel(d, One, VanishL, d.Slope(VanishL, C), Table[E].y);
    d.Set(K, Table[B].x - KLeftOfB * s, LayoutOrigin.y);
    MeetLevel(d, Two, K, d.Slope(K, B), Table[One].y);
    MeetLevel(d, Three, K, d.Slope(K, C), Table[One].y);
    // The plan, true lengths: E'C' of E-C, E'A' of E-A.
    d.Set(A1, Table[C].x + A1FromCAndE.x * s, Table[E].y + A1FromCAndE.y * s);
    d.Set(B1, Table[A1].x + PlanWidth * s, Table[A1].y);
    d.Set(C1, Table[B1].x, Table[B1].y + PlanDepth * s);
    d.Set(E1, Table[A1].x, Table[C1].y);
    d.PointAlong(PlanThree, B1, CarrySlope, Table[Three].x - Table[Two].x, LargerX);
    d.PointAlong(PlanOne, PlanThree, CarrySlope, Table[One].x - Table[Three].x, LargerX);
    d.Set(PlanOnePrime, Table[C1].x, PointAtX(d.Stored(PlanOne), d.Slope(PlanThree, C1), Table[C1].x).y);
    const double m = d.Slope(E1, PlanOnePrime);
    d.Meet(FrontalFoot, A1, -1 / m, E1, m);
    d.PointAlong(FrontalStart, FrontalFoot, m, FrontalBeyondFoot, SmallerX);
    d.PointAlong(FrontalEnd, PlanOnePrime, m, FrontalBeyondOne, LargerX);
    // The auxiliary frame at W carries 4 and 5 into the plan.
    d.Set(W, FrameW);
    d.Set(CopyOnePrime, MovedWith(PlanOnePrime, E1, W));
    d.Set(CopyOne, Table[W].x + Table[One].x - Table[E].x, Table[W].y);
    d.Set(CopyFive, Table[W].x + Table[A].x - Table[E].x, Table[W].y);
    d.Set(CopyFour, Table[W].x + Table[C].x - Table[E].x, Table[W].y);
    const double copySlope = d.Slope(CopyOne, CopyOnePrime);
    d.Meet(CopyFourPrime, CopyFour, copySlope, W, m);
    d.Meet(CopyFivePrime, CopyFive, copySlope, W, m);
    d.Set(FourPrime, MovedWith(CopyFourPrime, W, E1));
    d.Set(FivePrime, MovedWith(CopyFivePrime, W, E1));
    const double slopeFromA = d.Slope(FivePrime, A1);
    const double toC = d.Slope(FourPrime, C1);
    d.Meet(S1, FivePrime, slopeFromA, FourPrime, toC);
    // 6', 7' and the trace of the picture plane through 7'.
    d.PointAlong(Six, FivePrime, m, Table[C].x - Table[A].x, LargerX);
    d.Meet(Seven, Six, slopeFromA, FourPrime, toC);
    d.PointAlong(Trace1, Seven, m, TraceHalf, SmallerX);
    d.PointAlong(Trace2, Seven, m, TraceHalf, LargerX);
    d.PointAtX(Eight1, Seven, m, Table[E1].x);
    d.Meet(Nine1, S1, d.Slope(S1, Eight1), E1, m);
    const double carried = Distance(d, Seven, Eight1);
    d.Set(Eight, Table[C].x - carried, PointAtX(d.Stored(A), d.Slope(A, E), Table[C].x - carried).y);
    d.Meet(P1Plan, S1, -1 / m, Seven, m);
    const double toP1 = Distance(d, Eight1, P1Plan);
    d.Set(P1, Table[Eight].x - toP1, Table[Eight].y);
    // The principal distance: D on h, point 10 below P; N, the measuring
    // point of E-C, as far left of F as point 10 lies from it.
    const double principalDistance = LayoutLengths().principalDistance;
    d.Set(Dist, Table[P1].x + principalDistance, Table[O].y + principalDistance);
    const double measureRadius = LayoutLengths().measureRadius;
    d.Set(N, Table[VanishF].x - measureRadius, Table[O].y);
    Table[TickD].x = Table[P1].x + principalDistance / 2;
    d.PointAt(TickS, P1Plan, S1, TickShare);
    // The facade below the plan: the wall, the opening, the triangle.
    Elevation::LayOut(d.Stored(A1), s);
    return LayoutLengths();
}

namespace {

namespace Layout {
// Points on h (OnH: the point of h over an entry; L, F and N stand on it),
// on the base line k, and those that have no entry.
Pt OnH(int i) { return AtLevelOf(Table, i, O); }
Pt PointFour() { return AtLevelOf(Table, C, E); }
Pt PointFive() { return AtLevelOf(Table, A, E); }
Pt PointNine() { return AtLevelOf(Table, Eight, E); }
Pt PointTen() { return AtLevelOf(Table, P1, Dist); }
Pt PointP() { return OnH(P1); }
Pt PointD() { return OnH(Dist); }

// The perspective of the base: rays to L and F, the quadrilateral.
void BaseRays() {
    Select(ThinPen(DarkBlue));
    d.Line(d.Stored(A), OnH(VanishL));
    d.Line(d.Stored(C), OnH(VanishF));
    d.Line(d.Stored(B), OnH(VanishF));
    d.Line(d.Stored(B), OnH(VanishL));
}
void BaseOutline() { d.Path(ThickPen(DarkBlue), {E, C, B, A, E}); }

void PerspectiveLabels() {
    d.Labels(18, Times, Italic, {{LeftEdgeAt(d.Stored(O)), 10, 3, "h"}});
    d.Labels(16, Times, Italic,
             {{d.Stored(A), 2, -20, "A"},
              {d.Stored(B), -2, -20, "B"},
              {d.Stored(C), -3, -20, "C"},
              {d.Stored(E), 2, -21, "E"},
              {OnH(VanishL), -6, 4, "L"},
              {OnH(VanishF), -2, 4, "F"}});
}
void PlanLetters() {
    d.Labels(16, Times, Italic, {{A1, 5, 3, "A'"}, {B1, -18, 3, "B'"}, {C1, -20, -18, "C'"}, {E1, 8, -18, "E'"}});
}
void PlanPolygon() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({A1, B1, C1, E1});
}
void Label1() { d.Labels(15, Times, Regular, {{One, 5, -18, "1"}}); }

void RectangleGiven() {
    SetCaption("    15.28    Реконструкция  перспективы");
    free_perspective_reconstruction::LayOutScene(RectangleLayoutScale);
    d.LineAcross(ThickPen(Black), Table[O].y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {OnH(VanishL), OnH(VanishF)}, R);
    BaseRays();
    BaseOutline();
    PlanPolygon();
    SelectTextColour(BlackText);
    PerspectiveLabels();
    PlanLetters();
    Text15_28Page1();
}

void HorizonPoint1() {
    d.Line(ThinPen(DarkBlue), E, One);
    d.Line(C, One);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {One}, R);
    Label1();
}

void TrueRatio() {
    d.Line(ThickPen(DarkBlue), Two, Three);
    d.Line(ThickPen(Red), Three, One);
    Select(ThinPen(DarkBlue));
    d.Line(OnH(K), d.Stored(Two));
    d.Line(OnH(K), d.Stored(Three));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(K), d.Stored(Two), d.Stored(Three), d.Stored(One)}, R);
    d.Labels(16, Times, Italic, {{OnH(K), -13, 4, "K"}});
    d.Labels(15, Times, Regular, {{Two, 2, -17, "2"}, {Three, 2, -17, "3"}});
}

// A press that adds nothing: the true ratio stays on the screen alone.
void TrueRatioHeld() {}

void PlanRatio() {
    d.Line(ThickPen(DarkBlue), B1, PlanThree);
    d.Line(ThickPen(Red), PlanThree, PlanOne);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B1, PlanThree, PlanOne}, R);
    d.Labels(15, Times, Regular, {{PlanOne, 4, -17, "1"}, {PlanThree, 4, -17, "3"}});
}

void PlanLine3C() {
    d.Line(ThinPen(DarkBlue), PlanThree, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanThree, C1}, R);
}

void PlanPoint1Prime() {
    d.Line(ThickPen(Red), C1, PlanOnePrime);
    d.Line(ThinPen(DarkBlue), PlanOne, PlanOnePrime);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanOne, PlanOnePrime, C1}, R);
    d.Labels(15, Times, Regular, {{PlanOnePrime, 8, -14, "1'"}});
}

void PlanFrontal() {
    d.Line(ThinPen(DarkBlue), FrontalStart, FrontalEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E1, PlanOnePrime}, R);
}

// The band above the base is painted over and its perspective drawn again
// without K, 2, 3 and their lines.
void PerspectiveRedrawn() {
    d.WhiteBox(OffsetPoint(Pt{0, 0}, 0, 0), AtWindowEdge(OffsetPoint(E, 0, 10), WindowEdge::Right));
    d.LineAcross(ThinPen(Black), Table[O].y);
    BaseRays();
    d.Line(E, One);
    d.Line(C, One);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(VanishL), OnH(VanishF), d.Stored(One)}, R);
    BaseOutline();
    PerspectiveLabels();
    Label1();
}

void Points4And5() {
    Select(ThinPen(DarkBlue));
    d.Line(d.Stored(A), PointFive());
    d.Line(d.Stored(C), PointFour());
    d.Line(PointFive(), d.Stored(E));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFive(), d.Stored(E), PointFour()}, R);
    d.Labels(15, Times, Regular, {{PointFour(), 6, -16, "4"}, {PointFive(), -15, -6, "5"}});
}

// The lower left corner, where page 1 stood, is painted over for the
// auxiliary frame.
void CopiedE() {
    WhiteToBottomEdge(0, 400, 500);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(W, CopyOnePrime);
    d.Line(d.Stored(W), AtLevelOf(Table, CopyOne, W));
    d.Dots({W, CopyOnePrime, CopyOne}, R);
    d.Labels(15, Times, Regular, {{CopyOnePrime, -3, 4, "1'"}, {CopyOne, -3, -18, "1"}});
    d.Labels(16, Times, Italic, {{W, -2, -20, "E'"}});
}

void CopiedPoints4And5() {
    d.Line(ThinPen(DarkBlue), d.Stored(W), AtLevelOf(Table, CopyFive, W));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(W), AtLevelOf(Table, CopyFive, W), AtLevelOf(Table, CopyFour, W)}, R);
    d.Labels(15, Times, Regular, {{CopyFive, -3, 4, "5"}, {CopyFour, -3, -18, "4"}});
}

void CopiedPoint1Ordinate() {
    d.Line(ThinPen(DarkBlue), CopyOne, CopyOnePrime);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CopyOne, CopyOnePrime}, R);
}

void CopiedPrimes4And5() {
    d.Line(ThinPen(DarkBlue), CopyFour, CopyFourPrime);
    d.Line(CopyFive, CopyFivePrime);
    d.Line(W, CopyFivePrime);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CopyFour, CopyFourPrime, CopyFive, CopyFivePrime, W, C1}, R);
    d.Labels(15, Times, Regular, {{CopyFourPrime, -3, 4, "4'"}, {CopyFivePrime, -3, -18, "5'"}});
}

void PlanPoints4And5() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FourPrime, FivePrime}, R);
    d.Labels(15, Times, Regular, {{FourPrime, -2, 4, "4'"}, {FivePrime, -15, -3, "5'"}});
}

void PlanViewpointS1() {
    d.Line(ThinPen(DarkBlue), A1, S1);
    d.Line(C1, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, FourPrime, FivePrime, S1}, R);
    d.Labels(18, Times, Italic, {{S1, -18, -10, "S"}});
    d.Labels(13, Times, Regular, {{S1, -10, 0, "1"}});
}

void PlanPoint6() {
    d.Dots(ThinPen(Red), ColorBrush(White), {Six}, R);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFour(), PointFive()}, R);
    d.Labels(15, Times, Regular, {{Six, -3, -18, "6'"}});
}

void PlanPoint7() {
    d.Line(ThinPen(DarkBlue), Six, Seven);
    d.Dots(ThinPen(Red), ColorBrush(White), {OffsetPoint(Six, 1, 0)}, R);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OffsetPoint(Seven, 0, 1)}, R);
    d.Labels(15, Times, Regular, {{Seven, -5, 5, "7'"}});
}

void PlanTrace() {
    d.Line(ThickPen(Black), Trace1, Trace2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Seven}, R);
    d.Labels(18, Times, Italic, {{Trace1, -8, 3, "k"}});
}

void PlanPoint8() {
    d.Line(ThinPen(DarkBlue), E1, Eight1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OffsetPoint(Eight1, 0, 1)}, R);
    d.Labels(15, Times, Regular, {{Eight1, -2, 6, "8'"}});
}

void PlanPoint9() {
    d.Line(ThinPen(DarkBlue), S1, Nine1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Eight1, S1}, R);
    d.Dots(ThinPen(Red), ColorBrush(White), {Nine1}, R);
    d.Labels(15, Times, Regular, {{Nine1, -2, 4, "9'"}});
}

void Point9() {
    d.Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    d.Labels(15, Times, Regular, {{PointNine(), 4, 2, "9"}});
}

void Point8() {
    d.Path(ThinPen(DarkBlue), {d.Stored(E), d.Stored(Eight), PointNine()});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Eight}, R);
    d.Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    d.Labels(15, Times, Regular, {{Eight, 0, 2, "8"}});
}

// The base line k of the picture, through 8.
void BaseLine() {
    d.Line(ThickPen(Black), OffsetPoint(LeftEdgeAt(d.Stored(Eight)), 0, 0),
           OffsetPoint(AtLevelOf(Table, One, Eight), 50, 0));
}
void BaseLabel() { d.Labels(18, Times, Italic, {{LeftEdgeAt(d.Stored(Eight)), 10, -18, "k"}}); }

void PictureBase() {
    BaseLine();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Eight}, R);
    BaseLabel();
}

void PlanPrincipalPoint() {
    d.Line(ThinPen(DarkBlue), S1, P1Plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S1, P1Plan}, R);
    d.Labels(18, Times, Italic, {{P1Plan, -10, -27, "P"}});
    d.Labels(13, Times, Regular, {{P1Plan, -1, -17, "1"}});
}

void PrincipalPointP1() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1}, R);
    d.Labels(18, Times, Italic, {{P1, -16, 3, "P"}});
    d.Labels(13, Times, Regular, {{P1, -7, 13, "1"}});
}

void LabelP() { d.Labels(18, Times, Italic, {{PointP(), -2, -22, "P"}}); }
void LabelD() { d.Labels(18, Times, Italic, {{PointD(), -2, -22, "D"}}); }

void PrincipalPoint() {
    Select(ThinPen(DarkGreen));
    d.Line(OffsetPoint(PointP(), 0, 0), OffsetPoint(PointP(), 0, 30));
    d.Line(OffsetPoint(P1, 0, 0), OffsetPoint(P1, 0, -12));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PointP(), d.Stored(P1)}, R);
    LabelP();
}

void DistancePointD() {
    Select(ThickPen(Red));
    const Pt tickD = AtLevelOf(Table, TickD, O);
    d.Tick(tickD, -2, -5, 2, 5);
    d.Tick(TickS, -2, -5, 2, 5);
    d.Dots(ThinPen(Red), ColorBrush(Red), {PointD(), d.Stored(S1), d.Stored(P1Plan), PointP()}, R);
    LabelD();
    Text15_28Page2();
}

void DistanceArcTo10() {
    Select(ThinPen(Red));
    const double principalDistance = LayoutLengths().principalDistance;
    d.Arc(PointP(), principalDistance, principalDistance, PointTen(), PointD());
    d.Line(ThinPen(DarkGreen), d.Stored(P1), PointTen());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(P1), PointTen()}, R);
    d.Labels(15, Times, Regular, {{AtLevelOf(Table, P1, Dist), -8, 4, "10"}});
}

void MeasuringPointN() {
    d.Line(ThinPen(Red), OnH(VanishF), PointTen());
    const double measureRadius = LayoutLengths().measureRadius;
    d.Arc(OnH(VanishF), measureRadius, measureRadius, OnH(N), PointTen());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(VanishF), PointTen(), OnH(N)}, R);
    d.Labels(18, Times, Italic, {{OnH(N), -5, -20, "N"}});
}

void CompletedScene() {
    ClearScreen();
    d.LineAcross(ThickPen(Black), Table[O].y);
    BaseLine();
    BaseRays();
    Select(ColorBrush(White));
    d.Dots({OnH(VanishL), OnH(VanishF), OnH(N), PointP(), PointD()}, R);
    BaseOutline();
    PlanPolygon();
    d.Labels(18, Times, Italic, {{LeftEdgeAt(d.Stored(O)), 10, 3, "h"}});
    BaseLabel();
    d.Labels(16, Times, Italic,
             {{d.Stored(A), 2, -20, "A"},
              {d.Stored(B), -2, -20, "B"},
              {d.Stored(C), -3, -20, "C"},
              {d.Stored(E), 2, -21, "E"},
              {OnH(VanishL), -6, 4, "L"},
              {OnH(VanishF), -2, 4, "F"},
              {d.Stored(A1), 5, 3, "A'"},
              {d.Stored(B1), -18, 3, "B'"},
              {d.Stored(C1), -20, -18, "C'"},
              {d.Stored(E1), 8, -18, "E'"},
              {OnH(N), -5, -20, "N"},
              {PointD(), -2, -22, "D"},
              {PointP(), -2, -22, "P"}});
}

}  // namespace Layout

// ------------------------------------------------------------ the facade
namespace Elevation {
// The wall, its opening and the triangle, with the lines that carry their
// corners to the facade's left and lower edges and the marks there.
void Facade() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({FacadeE, FacadeC, FacadeTop, FacadeH});
    d.Polygon({OpeningBottomLeft, OpeningBottomRight, OpeningTopRight, OpeningTopLeft});
    d.Polygon({TriangleLeft, TriangleRight, TriangleApex});
    Select(ThinPen(DarkBlue));
    for (int i : {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex})
        d.Line(d.Stored(i), AtLevelOf(Table, FacadeE, i));
    for (int i : {OpeningBottomLeft, TriangleApex, OpeningBottomRight})
        d.Line(d.Stored(i), AtLevelOf(Table, i, FacadeE));
    d.Dots({d.Stored(FacadeE), d.Stored(FacadeC), AtLevelOf(Table, FacadeE, OpeningBottomLeft),
            AtLevelOf(Table, FacadeE, OpeningTopLeft), AtLevelOf(Table, FacadeE, TriangleLeft),
            AtLevelOf(Table, FacadeE, TriangleApex), d.Stored(FacadeH), AtLevelOf(Table, TriangleLeft, FacadeE),
            AtLevelOf(Table, TriangleRight, FacadeE), AtLevelOf(Table, TriangleApex, FacadeE)},
           R);
    d.Labels(16, Times, Italic, {{FacadeE, -2, 4, "E''"}, {FacadeC, -15, 4, "C''"}, {FacadeH, -2, -22, "H''"}});
}

// The facade moved by (dx, dy): set beside the building element.
void MoveBy(double dx, double dy) {
    for (int i : {FacadeE, FacadeC, FacadeTop, FacadeH, OpeningBottomLeft, OpeningBottomRight, OpeningTopRight,
                  OpeningTopLeft, TriangleLeft, TriangleRight, TriangleApex})
        d.Set(i, Table[i].x + dx, Table[i].y + dy);
}
}  // namespace Elevation

namespace Layout {
void FacadeOverPlan() {
    d.WhiteBox(OffsetPoint(A1, -5, -5), OffsetPoint(C1, 5, 5));
    Elevation::Facade();
}
}  // namespace Layout

// ------------------------------------------------ the building element
namespace Element {
using namespace free_perspective_reconstruction::element;  // its points (chapters/ch15/ch15_27.h)
using namespace free_perspective_reconstruction::facade;   // the facade's names, read from Elevation::Table

// The scene's points in design units, drawn as the layout's are.
PointTable<free_perspective_reconstruction::element::PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
// The point of the line through p and entry i at design x.
Pt Toward(Pt p, int i, double x) { return PointAtX(p, Slope(p, d.Stored(i)), x); }

// The layout's points the element is built on, moved: the perspective 30
// left and 270 down (h and k only down, L, F and N only left).
struct MovedPoint {
    int entry, fromLayout;
    double dx, dy;
};
const MovedPoint FromLayout[] = {
    {O, Layout::O, 0, 270},   {VanishL, Layout::VanishL, -30, 0}, {VanishF, Layout::VanishF, -30, 0},
    {A, Layout::A, -30, 270}, {C, Layout::C, -30, 270},           {B, Layout::B, -30, 270},
    {E, Layout::E, -30, 270}, {Eight, Layout::Eight, 0, 270},     {N, Layout::N, -30, 0}};

// The element's givens: the layout laid out at ElementLayoutScale; the
// facade moved by FacadeMove beside it; E-C drawn on to CPlusShare of the
// way from E to C, A-B to BPlusShare of the way from A to B; the wall's top
// edge drawn on to FarBeyondC right of C, its height lines and the
// reveals' back edges to FaceBeyondC.
constexpr double ElementLayoutScale = 1.13, CPlusShare = 1.7, BPlusShare = 2.1, FarBeyondC = 100, FaceBeyondC = 90;
constexpr Pt FacadeMove = {-105, -134};

void ComputeElement() {
    free_perspective_reconstruction::LayOutScene(ElementLayoutScale);
    for (const MovedPoint& m : FromLayout)
        d.Set(m.entry, Layout::Table[m.fromLayout].x + m.dx, Layout::Table[m.fromLayout].y + m.dy);
    Elevation::MoveBy(FacadeMove.x, FacadeMove.y);
    const auto& facade = Elevation::Table;
    d.PointAt(CPlus, E, C, CPlusShare);
    d.PointAt(BPlus, A, B, BPlusShare);
    const double k = Table[Eight].y, h = Table[O].y;
    const Pt l = {Table[VanishL].x, h}, f = {Table[VanishF].x, h}, n = {Table[N].x, h};
    // E-C brought onto the base line from N; the facade's edges measured
    // off there and carried back onto E-C.
    const double kEC = d.Slope(E, C);
    d.Set(EOnBase, Meet(n, Slope(n, d.Stored(E)), {0, k}, 0));
    d.Set(COnBase, Meet(n, Slope(n, d.Stored(C)), {0, k}, 0));
    d.Set(K1, Table[EOnBase].x + facade[OpeningBottomLeft].x - facade[FacadeE].x, k);
    d.Set(K2, Table[EOnBase].x + facade[TriangleApex].x - facade[FacadeE].x, k);
    d.Set(K3, Table[EOnBase].x + facade[TriangleRight].x - facade[FacadeE].x, k);
    // Each width on the base line (its entry) carried from N onto E-C (the
    // entry it gives).
    const int widths[][2] = {{K1, OnEC1}, {K2, OnEC2}, {K3, OnEC3}};
    for (const auto& w : widths) d.Set(w[1], Meet(n, Slope(n, d.Stored(w[0])), d.Stored(E), kEC));
    // The height scale at COnBase, its marks carried to the vertical through C.
    Table[HeightOnBase].y = k - (facade[FacadeE].y - facade[FacadeH].y);
    d.Set(CTop, PointAtX(n, Slope(n, {Table[COnBase].x, Table[HeightOnBase].y}), Table[C].x));
    // Each height of the facade (its entry there) and the mark it gives.
    const int heights[][2] = {{OpeningBottomLeft, C4}, {OpeningTopLeft, C5}, {TriangleLeft, C6}, {TriangleApex, C7}};
    for (const auto& e : heights) {
        const Pt mark = {Table[COnBase].x, facade[e[0]].y};
        d.Set(e[1], PointAtX(n, Slope(n, mark), Table[C].x));
    }
    // The wall's top edges.
    d.Set(ETop, Toward(f, CTop, Table[E].x));
    d.Set(Far, Toward(f, CTop, Table[C].x + FarBeyondC));
    d.Set(ATop, Toward(l, ETop, Table[A].x));
    for (const auto& e : {std::pair{OnEC1, T1}, std::pair{OnEC2, T2}, std::pair{OnEC3, T3}})
        d.Set(e.second, Toward(f, CTop, Table[e.first].x));
    // The heights along the wall face: lines to F through C4 to C7.
    const int ends[][3] = {{C4, E4, R4}, {C5, E5, R5}, {C6, E6, R6}, {C7, E7, R7}};
    for (const auto& e : ends) {
        d.Set(e[1], Toward(f, e[0], Table[E].x));
        d.Set(e[2], Toward(f, e[0], Table[C].x + FaceBeyondC));
    }
    d.Set(Open1, Toward(f, C4, Table[OnEC1].x));
    d.Set(Open2, Toward(f, C4, Table[OnEC3].x));
    d.Set(Open4, Toward(f, C5, Table[OnEC1].x));
    d.Set(Open3, Toward(f, C5, Table[OnEC3].x));
    d.Set(Tri1, Toward(f, C6, Table[OnEC1].x));
    d.Set(Tri2, Toward(f, C6, Table[OnEC3].x));
    d.Set(TriApex, Toward(f, C7, Table[OnEC2].x));
    // The reveals: back corners on the back edge A-B.
    const double kFA = Slope(f, d.Stored(A));
    d.Set(Back1, Meet(l, Slope(l, d.Stored(OnEC3)), f, kFA));
    d.Set(Back2, Toward(l, Open2, Table[Back1].x));
    d.Set(Back3, Toward(l, Tri2, Table[Back1].x));
    d.Set(BTop, Meet(l, Slope(l, d.Stored(CTop)), f, Slope(f, d.Stored(ATop))));
    d.Set(Back4, Toward(f, Back2, Table[OnEC1].x));
    d.Set(Back5, Toward(f, Back2, Table[C].x + FaceBeyondC));
    d.Set(Back6, Toward(f, Open3, Table[Back1].x));
    d.Set(Back7, Meet(l, Slope(l, d.Stored(OnEC2)), f, kFA));
    d.Set(BackApex, Toward(l, TriApex, Table[Back7].x));
    const double kApex = d.Slope(Tri1, TriApex);
    d.Set(Back8, Meet(d.Stored(TriApex), kApex, f, Slope(f, d.Stored(Back3))));
    d.Set(Back9, Toward(f, Back3, Table[C].x + FaceBeyondC));
    d.Set(Back10, Meet(d.Stored(TriApex), kApex, d.Stored(BackApex), d.Slope(Back3, BackApex)));
}

Pt OnH(int i) { return AtLevelOf(Table, i, O); }
Pt OnK(int i) { return AtLevelOf(Table, i, Eight); }
Pt ScaleTop() { return AtLevelOf(Table, COnBase, HeightOnBase); }
// The mark on the height scale at the height of the facade's entry i.
Pt ScaleMark(int i) { return {Table[COnBase].x, Elevation::Table[i].y}; }
// The end of a line at the height of entry `level`, 35 beyond C+.
OffsetPoint LineEnd(int level) { return OffsetPoint(AtLevelOf(Table, CPlus, level), 35, 0); }

// h and k from the left edge to 35 beyond C+.
void HorizonAndBaseLines() {
    Select(ThickPen(Black));
    d.Line(OffsetPoint(LeftEdgeAt(d.Stored(O)), 0, 0), LineEnd(O));
    d.Line(OffsetPoint(LeftEdgeAt(d.Stored(Eight)), 0, 0), LineEnd(Eight));
}
void HLabels() {
    d.Labels(18, Times, Italic, {{LeftEdgeAt(d.Stored(O)), 10, 3, "h"}, {LeftEdgeAt(d.Stored(Eight)), 10, -18, "k"}});
}
void ElementLabels(bool nearB, double nDy) {
    HLabels();
    const FreeLabel toF = nearB ? FreeLabel{d.Stored(BPlus), -80, -16, "к  точке  F"}
                                : FreeLabel{d.Stored(CPlus), -80, 23, "к  точке  F"};
    d.Labels(16, Times, Italic,
             {{d.Stored(C), -8, 4, "C"},
              {d.Stored(E), -12, 2, "E"},
              {OnH(VanishL), -5, -22, "L"},
              {OnH(N), -5, nDy, "N"},
              toF});
}
void ToL() {
    Select(ThinPen(DarkBlue));
    d.Line(C, CPlus);
    d.Line(d.Stored(A), OnH(VanishL));
}
// The wall's front and top, the two openings, the hidden edges dashed.
void Openings() {
    d.Path(ThickPen(DarkBlue), {Open1, Open2, Open3, Open4, Open1});
    d.Path(ThickPen(DarkBlue), {Tri1, Tri2, TriApex, Tri1});
}
void HiddenBlockEdges() {
    d.Path(DashedPen(Blue), {C, B, A});
    d.Path(DashedPen(Blue), {CTop, BTop, ATop});
    d.Line(B, BTop);
}
void WallOutline() {
    d.Path(ThickPen(DarkBlue), {A, E, C});
    d.Line(C, CTop);
    d.Line(E, ETop);
    d.Path(ThickPen(DarkBlue), {A, ATop, ETop, CTop});
    Openings();
}

void ElementGiven() {
    ComputeElement();
    ClearScreen();
    HorizonAndBaseLines();
    d.Path(ThickPen(DarkBlue), {E, C, B, A, E});
    Elevation::Facade();
    Select(ThinPen(DarkBlue));
    d.Line(C, CPlus);
    d.Line(B, BPlus);
    d.Line(d.Stored(A), OnH(VanishL));
    d.Line(d.Stored(B), OnH(VanishL));
    d.Dots({OnH(VanishL), OnH(N)}, R);
    ElementLabels(true, -20);
    Elevation::d.Labels(15, Times, Regular,
                        {{AtLevelOf(Elevation::Table, OpeningBottomLeft, FacadeE), -2, 4, "1"},
                         {AtLevelOf(Elevation::Table, TriangleApex, FacadeE), -2, 4, "2"},
                         {AtLevelOf(Elevation::Table, OpeningBottomRight, FacadeE), -2, 4, "3"},
                         {AtLevelOf(Elevation::Table, FacadeE, OpeningBottomLeft), 6, -17, "4"},
                         {AtLevelOf(Elevation::Table, FacadeE, OpeningTopLeft), 6, -17, "5"},
                         {AtLevelOf(Elevation::Table, FacadeE, TriangleLeft), 6, -17, "6"},
                         {AtLevelOf(Elevation::Table, FacadeE, TriangleApex), 6, -17, "7"}});
    Text15_28Page3();
}

void EdgeECOnBase() {
    Select(ThinPen(DarkBlue));
    d.Line(OnH(N), OnK(EOnBase));
    d.Line(OnH(N), OnK(COnBase));
    d.Dots({OnK(EOnBase), OnK(COnBase), OnH(N)}, R);
    d.LabelBar(OnK(EOnBase), -4, 15, 7);
    d.LabelBar(OnK(COnBase), -5, 14, 7);
    d.Labels(16, Times, Italic, {{OnK(EOnBase), -4, 8, "E''"}, {OnK(COnBase), -5, 8, "C''"}});
}

void FacadeWidthsOnBase() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnK(K1), OnK(K2), OnK(K3)}, R);
    d.Labels(15, Times, Regular, {{OnK(K1), -2, 4, "1"}, {OnK(K2), -2, 4, "2"}, {OnK(K3), -2, 4, "3"}});
}

void WidthsOnEC() {
    Select(ThinPen(DarkBlue));
    for (int i : {K1, K2, K3}) d.Line(OnH(N), OnK(i));
    d.Dots({OnK(K1), OnK(K2), OnK(K3), d.Stored(OnEC1), d.Stored(OnEC2), d.Stored(OnEC3), OnH(N)}, R);
}

void HeightScale() {
    d.Line(ThickPen(DarkBlue), OnK(COnBase), ScaleTop());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnK(COnBase), ScaleTop()}, R);
    d.LabelBar(ScaleTop(), -2, 16, -22);
    d.Labels(16, Times, Italic, {{ScaleTop(), -2, -22, "H''"}});
}

// HeightMarks and WallCornerHeight draw in the black pen that the bar over "H''" left.
void HeightMarks() {
    d.Dots({ScaleMark(OpeningBottomLeft), ScaleMark(OpeningTopLeft), ScaleMark(TriangleLeft), ScaleMark(TriangleApex)},
           R);
}

void WallCornerHeight() {
    d.Line(ThinPen(Black), ScaleTop(), OnH(N));
    d.Line(ThickPen(DarkBlue), C, CTop);
}

void HeightsOnCorner() {
    Select(ThinPen(DarkBlue));
    for (int i : {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex}) d.Line(ScaleMark(i), OnH(N));
    d.Dots({ScaleMark(OpeningBottomLeft), d.Stored(C4), ScaleMark(OpeningTopLeft), d.Stored(C5),
            ScaleMark(TriangleLeft), d.Stored(C6), ScaleMark(TriangleApex), d.Stored(C7), OnH(N)},
           R);
}

// The construction left of the facade painted over: the facade and the
// page stay.
void WipeLeftPart() {
    Elevation::d.WhiteBox(OffsetPoint(LeftEdgeAt(Elevation::d.Stored(FacadeH)), 0, -23),
                          AtWindowEdge(OffsetPoint(FacadeE, -8, 0), WindowEdge::Bottom));
}

void LeftPartRedrawn() {
    WipeLeftPart();
    HorizonAndBaseLines();
    d.Path(ThickPen(DarkBlue), {E, C, B, A, E});
    d.Line(C, CTop);
    Select(ThinPen(DarkBlue));
    d.Line(C, CPlus);
    d.Line(B, BPlus);
    d.Line(d.Stored(A), OnH(VanishL));
    d.Line(d.Stored(B), OnH(VanishL));
    d.Dots({OnH(VanishL), OnH(N), d.Stored(OnEC1), d.Stored(OnEC2), d.Stored(OnEC3), d.Stored(C4), d.Stored(C5),
            d.Stored(C6), d.Stored(C7)},
           R);
    ElementLabels(true, -22);
}

void WallEdgeAtE() {
    d.Line(ThinPen(DarkBlue), Far, ETop);
    d.Line(ThickPen(DarkBlue), E, ETop);
}

void WallEdgeAtA() {
    d.Line(ThinPen(DarkBlue), OnH(VanishL), d.Stored(ETop));
    d.Line(ThickPen(DarkBlue), A, ATop);
}

void WallTop() {
    d.Path(ThickPen(DarkBlue), {ATop, ETop, CTop});
    d.Path(ThickPen(White), {C, B, A});
    HiddenBlockEdges();
}

void WallFaceLines() {
    Select(ThinPen(DarkBlue));
    d.Line(R4, E4);
    d.Line(R5, E5);
    d.Line(R6, E6);
    d.Line(R7, E7);
    d.Line(OnEC1, T1);
    d.Line(OnEC2, T2);
    d.Line(OnEC3, T3);
    d.Dots({C4, C5, C6, C7, OnEC1, OnEC2, OnEC3}, R);
}


void WallRedrawn() {
    WipeLeftPart();
    HorizonAndBaseLines();
    WallOutline();
    HiddenBlockEdges();
    ToL();
    d.Dots({OnH(VanishL), OnH(N), d.Stored(OnEC1), d.Stored(OnEC2), d.Stored(OnEC3)}, R);
    ElementLabels(false, -20);
}

void RevealLinesToL() {
    Select(ThinPen(DarkBlue));
    d.Line(d.Stored(OnEC3), OnH(VanishL));
    d.Line(d.Stored(Open2), OnH(VanishL));
    d.Line(Back1, Back2);
    d.Line(d.Stored(Tri2), OnH(VanishL));
    d.Line(Back2, Back3);
    d.Line(d.Stored(TriApex), OnH(VanishL));
    d.Dots({d.Stored(OnEC3), OnH(VanishL), d.Stored(Back1), d.Stored(Back2), d.Stored(Back3)}, R);
}

void OpeningReveal() {
    d.Path(ThickPen(DarkBlue), {Open2, Back2, Back4});
    d.Line(Back2, Back6);
    d.Line(ThinPen(DarkBlue), Back2, Back5);
    d.Dots({Back2}, R);
}

void TriangleRevealLines() {
    Select(ThinPen(DarkBlue));
    d.Line(d.Stored(OnEC2), OnH(VanishL));
    d.Line(d.Stored(TriApex), OnH(VanishL));
    d.Line(Back7, BackApex);
    d.Line(BackApex, Back3);
    d.Line(Back8, Back9);
    d.Dots({d.Stored(Back3), OnH(VanishL), d.Stored(Back7), d.Stored(BackApex)}, R);
}

void Reveals() {
    d.Path(ThickPen(DarkBlue), {Tri2, Back3, Back8});
    d.Line(Back10, Back3);
}

void TriangleReveal() {
    Reveals();
    d.Dots(ThinPen(DarkBlue), NoBrush, {Back3}, R);
}

// The result: the wall with its openings and reveals, and the facade.
void FinishedWall() {
    ClearScreen();
    Reveals();
    d.Path(ThickPen(DarkBlue), {Open2, Back2, Back4});
    d.Line(Back2, Back6);
    WallOutline();
    Select(ColorBrush(White));
    Elevation::d.Polygon({FacadeE, FacadeC, FacadeTop, FacadeH});
    Elevation::d.Polygon({OpeningBottomLeft, OpeningBottomRight, OpeningTopRight, OpeningTopLeft});
    Elevation::d.Polygon({TriangleLeft, TriangleRight, TriangleApex});
    Select(ThickPen(Black));
    d.Line(LeftEdgeAt(d.Stored(O)), OnH(A));
    d.Line(OffsetPoint(OnH(C), 0, 0), LineEnd(O));
    d.Line(OffsetPoint(LeftEdgeAt(d.Stored(Eight)), 0, 0), LineEnd(Eight));
    ToL();
    d.Dots({OnH(VanishL)}, R);
    d.Labels(16, Times, Italic, {{OnH(VanishL), -5, -22, "L"}, {d.Stored(CPlus), -80, 23, "к  точке  F"}});
    HLabels();
}

}  // namespace Element

using namespace Layout;
using namespace Element;

// clang-format off
const StepRoutine Steps[] = {
    RectangleGiven, HorizonPoint1, TrueRatio, TrueRatioHeld, PlanRatio, PlanLine3C, PlanPoint1Prime, PlanFrontal,
    PerspectiveRedrawn, Points4And5, CopiedE, CopiedPoints4And5, CopiedPoint1Ordinate, CopiedPrimes4And5,
    PlanPoints4And5, PlanViewpointS1, PlanPoint6, PlanPoint7, PlanTrace, PlanPoint8, PlanPoint9, Point9, Point8,
    PictureBase, PlanPrincipalPoint, PrincipalPointP1, PrincipalPoint, DistancePointD, DistanceArcTo10, MeasuringPointN,
    CompletedScene, FacadeOverPlan, ElementGiven, EdgeECOnBase, FacadeWidthsOnBase, WidthsOnEC, HeightScale,
    HeightMarks, WallCornerHeight, HeightsOnCorner, LeftPartRedrawn, WallEdgeAtE, WallEdgeAtA, WallTop, WallFaceLines,
    Openings, WallRedrawn, RevealLinesToL, OpeningReveal, TriangleRevealLines, TriangleReveal, FinishedWall};
// clang-format on

}  // namespace

const Drawing& free_perspective_reconstruction::layout::Points() { return Layout::d; }
const Drawing& free_perspective_reconstruction::facade::Points() { return Elevation::d; }
const Drawing& free_perspective_reconstruction::element::Points() { return Element::d; }

void Illustration15_28() { RunStep(Steps); }

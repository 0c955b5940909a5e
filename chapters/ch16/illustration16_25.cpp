// Illustration 16.25: the shadow that the abacus, a square slab, casts on
// the column that carries it, in linear perspective with the light source
// in front of the viewer.  The view looks up at the abacus (the horizon lies
// below it); secondary projections are taken in the lower plane of the
// abacus.  The shadow A* of the corner A is found on the front face of the
// column, the shadows of the two edges through A follow (one to the
// vanishing point F, one through point 3, where its edge meets the plane of
// the face), then the cast shadow and the faces in own shadow are filled.
// The points are kept in design units in the drawing's own table
// (ch16_24.h).
#include "chapters/ch16/ch16_24.h"

namespace abacus {
PointTable<PointCount> P;
}  // namespace abacus
using namespace abacus;

namespace {

constexpr Pen CastPen = ThinPen(Grey);
constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

const View d(CentredMarks, P, Projection::Plan);

// The point where the line through i and j meets the horizon.
Pt HorizonMeet(int i, int j) { return PointAtY(d.Stored(i), d.Slope(i, j), P[Horizon].y); }

// The slopes of the secondary projection's arrow and of the ray's arrow.
double SecondaryArrowSlope() { return d.Slope(A, Point1); }
double RayArrowSlope() { return d.Slope(L, A); }

// The givens (the figure's measures at the scale FigureScale): the
// horizon's start and height, the light's height above it; the abacus's
// corner A right of the start and above the horizon, B right of A and
// above it, the right corner right of B and below A, the abacus's
// thickness.  The column: its left edge this share of the way from A to
// the centre, its height below the abacus.  Point 1 this share along the
// top's left edge from its left corner; the secondary ray's arrow this
// many times Point1-A from Point 1.
constexpr double FigureScale = 3.2;
constexpr double HorizonStartX = 20, HorizonY = 420, LAboveHorizon = 2100;
constexpr double ARightOfStart = 50 * FigureScale, AAboveHorizon = 50 * FigureScale;
constexpr double BRightOfA = 50 * FigureScale, BAboveA = 10 * FigureScale;
constexpr double RightRightOfB = 30 * FigureScale, RightBelowA = 10 * FigureScale;
constexpr double AbacusThickness = 15 * FigureScale;
constexpr double ColumnShare = 0.28, ColumnHeight = 80 * FigureScale;
constexpr double Point1Share = 0.75, SecondaryArrowAlong = 2.1;

void ComputeAbacus() {
    d.Set(Horizon, HorizonStartX, HorizonY);
    P[Height].y = HorizonY - LAboveHorizon;
    d.Set(A, HorizonStartX + ARightOfStart, HorizonY - AAboveHorizon);
    d.Set(B, P[A].x + BRightOfA, P[A].y - BAboveA);
    d.Set(RightLow, P[B].x + RightRightOfB, P[A].y + RightBelowA);
    d.Set(F, HorizonMeet(A, B));
    d.Set(E, HorizonMeet(B, RightLow));
    d.Set(NearHigh, P[B].x, P[B].y - AbacusThickness);
    d.PointAtX(LeftHigh, F, d.Slope(F, NearHigh), P[A].x);
    d.PointAtX(RightHigh, E, d.Slope(E, NearHigh), P[RightLow].x);
    d.Meet(FarLow, RightLow, d.Slope(RightLow, F), A, d.Slope(A, E));
    d.Meet(Centre, A, d.Slope(A, RightLow), B, d.Slope(B, FarLow));
    d.PointAt(TopLeft, A, Centre, ColumnShare);
    d.Meet(TopNear, TopLeft, d.Slope(TopLeft, F), B, d.Slope(B, FarLow));
    d.Meet(TopFar, TopLeft, d.Slope(TopLeft, E), B, d.Slope(B, FarLow));
    d.Meet(TopRight, TopNear, d.Slope(TopNear, E), A, d.Slope(A, RightLow));
    d.Set(FootLeft, P[TopLeft].x, P[TopLeft].y + ColumnHeight);
    d.PointAtX(FootNear, F, d.Slope(F, FootLeft), P[TopNear].x);
    d.PointAtX(FootRight, E, d.Slope(E, FootNear), P[TopRight].x);
    d.PointAt(Point1, TopLeft, TopNear, Point1Share);
    // L1 is where the secondary ray through A meets the horizon; L stands
    // straight above it.
    d.Set(L, HorizonMeet(Point1, A).x, P[Height].y);
    d.Set(L1, P[L].x, P[Horizon].y);
    // The seat of the secondary ray's arrow, beyond A.
    d.PointAt(SecondaryArrow, Point1, A, SecondaryArrowAlong);
    d.PointAtX(AStar, L, d.Slope(L, A), P[Point1].x);
    d.PointAtX(RayArrow, L, d.Slope(L, A), P[SecondaryArrow].x);
    d.PointAtX(Point2, F, d.Slope(F, AStar), P[TopNear].x);
    d.Meet(Point3, TopLeft, d.Slope(TopLeft, TopNear), A, d.Slope(A, FarLow));
    d.PointAtX(Point4, Point3, d.Slope(Point3, AStar), P[TopLeft].x);
    d.PointAtX(BackLeftEnd, A, d.Slope(A, FarLow), P[TopLeft].x);
    d.PointAtX(BackRightEnd, RightLow, d.Slope(RightLow, FarLow), P[TopRight].x);
}

// ------------------------------------------------------------ marks, labels
// The horizon and the leader to 3 in thin black; the needles that mark the
// rays' directions, of radius NeedleRadius; the names of points in italic,
// their numbers upright.
constexpr Pen HorizonPen = ThinPen(Black), LeaderPen = ThinPen(Black);
constexpr Brush MarkBrush = ColorBrush(White);
constexpr double NeedleRadius = 12, MarkRadius = 3;
constexpr double LetterHeight = 18, NumberHeight = 16, IndexHeight = 13;
// The leader from 3 to its number, its corners as offsets from 3.
constexpr Pt Point3Leader[] = {{0, 0}, {-30, 30}, {-42, 30}};
const TableLabel PointNumbers[] = {{Point1, 6, 4, "1"},
                                   {Point2, 7, -7, "2"},
                                   {Point3, -38, 13, "3"},
                                   {Point4, 7, -9, "4"}};
const TableLabel CornerNames[] = {{A, 7, -22, "A"}, {B, -15, -18, "B"}};
const TableLabel RayNames[] = {{RayArrow, -30, -60, "из  L"}, {AStar, -7, 4, "A*"}};

// The numbers of the points given, from the table of numbers.
void Numbers(std::initializer_list<int> points) { d.Labels(NumberHeight, Times, Regular, PointNumbers, points); }
void Marks(std::initializer_list<int> points) { d.Dots(BuildPen, MarkBrush, points, MarkRadius); }

// The frame both the first drawing and the redrawn one label: h, F off the
// screen to the left (level with the far corner of the column's top), E.
void FrameLetters() {
    d.Labels(LetterHeight, Times, Italic,
             {{d.Stored(Horizon), 2, 4, "h"}, {{P[Horizon].x, P[TopFar].y}, 2, 10, "к  F"}, {d.Stored(E), -2, 4, "E"}});
}
void ColumnEdges() {
    d.Line(OutlinePen, TopLeft, FootLeft);
    d.Line(OutlinePen, TopNear, FootNear);
    d.Line(OutlinePen, TopRight, FootRight);
}
void CastMarks() { Marks({Point3, AStar, Point1, Point2, Point4}); }

// ------------------------------------------------------------------- steps
void Given() {
    SetCaption("    16.25   Тень  от  абака");
    ComputeAbacus();
    SelectTextColour(BlackText);
    d.LineAcross(HorizonPen, P[Horizon].y);
    d.Path(OutlinePen, {A, B, RightLow});
    d.Line(OutlinePen, B, NearHigh);
    d.Path(OutlinePen, {A, LeftHigh, NearHigh, RightHigh, RightLow, FarLow, A});
    d.Path(OutlinePen, {TopLeft, TopNear, TopRight, TopFar, TopLeft});
    d.Line(BuildPen, A, RightLow);
    d.Line(BuildPen, FarLow, B);
    d.Line(BuildPen, TopNear, F);
    d.Line(BuildPen, TopNear, E);
    d.Line(BuildPen, TopLeft, E);
    d.Line(BuildPen, TopRight, F);
    d.Line(BuildPen, A, F);
    d.Line(BuildPen, RightLow, E);
    Marks({Centre, E});
    FrameLetters();
    Text16_25Page1();
}

void Column() { ColumnEdges(); }

// The drawing again as seen from below: the horizon broken by the column,
// the abacus's edges seen from below it, the column.
void AbacusFromBelow() {
    ClearScreen();
    d.Line(HorizonPen, Pt{0, P[Horizon].y}, Pt{P[TopLeft].x, P[Horizon].y});
    d.Line(HorizonPen, Pt{P[TopRight].x, P[Horizon].y}, WindowEdge::Right);
    d.Path(OutlinePen, {A, B, RightLow});
    d.Line(OutlinePen, B, NearHigh);
    d.Path(OutlinePen, {BackLeftEnd, A, LeftHigh, NearHigh, RightHigh, RightLow, BackRightEnd});
    d.Path(OutlinePen, {TopLeft, TopNear, TopRight});
    ColumnEdges();
    d.Line(BuildPen, A, F);
    d.Line(BuildPen, RightLow, E);
    Marks({E, A});
    FrameLetters();
    d.Labels(LetterHeight, Times, Italic, CornerNames);
    Text16_25Page2();
}

void SecondaryRayTo1() {
    d.Line(RayPen, L1, Point1);
    DrawCircleNeedle(P[SecondaryArrow].x, P[SecondaryArrow].y, NeedleRadius, SecondaryArrowSlope(), 0);
    Marks({Point1, A});
    // "из  L" with its index, which follows the measured letter at every
    // size, 8 units lower.
    const SetFont letters = LabelRunFont(LetterHeight, Times, Italic),
                  index = LabelRunFont(IndexHeight, Times, Regular);
    d.SetLabelAbout(d.Stored(SecondaryArrow), -30, -27, {{letters, 0, "из  L"}, {index, 1, "1", 8}});
    Numbers({Point1});
}

void ShadowOfA() {
    d.Line(RayPen, L, AStar);
    DrawCircleNeedle(P[RayArrow].x, P[RayArrow].y, NeedleRadius, RayArrowSlope(), 0);
    d.Line(LinkPen, Point1, AStar);
    Marks({A, AStar, Point1});
    d.Labels(LetterHeight, Times, Italic, RayNames);
}

// The shadow of AB, a construction line like the others.
void ShadowOfAB() {
    d.Line(BuildPen, F, Point2);
    Marks({AStar, Point2});
    Numbers({Point2});
    Text16_25Page3();
}

void Point3OfEdge() {
    d.Path(LeaderPen, d.Stored(Point3), {Point3Leader[0], Point3Leader[1], Point3Leader[2]});
    d.Line(BuildPen, TopLeft, Point3);
    Marks({Point3});
    Numbers({Point3});
    Text16_25Page4();
}

void ShadowThrough3() {
    d.Line(BuildPen, Point3, AStar);
    Marks({Point3, AStar, Point4});
    Numbers({Point4});
}

// The cast shadow on the column.  The fill's edges from point 4 and point
// 2 to A* do not cover the lines 3-A* and F-2 beneath them exactly, so
// those lines are drawn again whole rather than left broken along the
// shadow's edges.
void CastShadow() {
    Select(CastPen);
    Select(CastBrush);
    d.Polygon({TopLeft, Point4, AStar, Point2, TopNear});
    d.Line(BuildPen, Point3, AStar);
    d.Line(BuildPen, F, Point2);
    d.Line(LinkPen, Point1, AStar);
    CastMarks();
    Numbers({Point4, Point1});
}

// The own shadow; its edge along the abacus is drawn again after the
// column's edges.
void OwnShadow() {
    Select(OwnPen);
    Select(OwnBrush);
    d.Polygon({BackLeftEnd, A, B, NearHigh, RightHigh, RightLow, BackRightEnd, FootRight, FootNear, TopNear, TopLeft});
    ColumnEdges();
    d.Path(OutlinePen, {TopLeft, TopNear, TopRight});
    d.Path(OutlinePen, {BackLeftEnd, A, B, NearHigh, RightHigh, RightLow, BackRightEnd});
    d.Line(OutlinePen, RightLow, B);
    d.Line(RayPen, L1, Point1);
    d.Line(BuildPen, TopLeft, Point3);
    Marks({Point3, AStar, Point1, Point2, Point4, A});
    Numbers({Point2});
}

const StepRoutine Steps[] = {Given,      Column,       AbacusFromBelow, SecondaryRayTo1, ShadowOfA,
                             ShadowOfAB, Point3OfEdge, ShadowThrough3,  CastShadow,      OwnShadow};

}  // namespace

void Illustration16_25() { RunStep(Steps); }

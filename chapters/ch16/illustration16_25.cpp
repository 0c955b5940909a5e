// Illustration 16.25: the shadow that the abacus, a square slab, casts on
// the column that carries it, in linear perspective with the light source
// in front of the viewer.  The view looks up at the abacus (the horizon lies
// below it); secondary projections are taken in the lower plane of the
// abacus.  The shadow A* of the corner A is found on the front face of the
// column, the shadows of the two edges through A follow (one to the
// vanishing point F, one through point 3, where its edge meets the plane of
// the face), then the cast shadow and the faces in own shadow are filled.
// The points are kept in design units in the drawing's own table
// (ch16_24.h), each drawn at its whole device pixel.
#include "chapters/ch16/ch16_24.h"

namespace abacus {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace abacus
using namespace abacus;

namespace {

constexpr Pen CastPen = ThinPen(Grey);
constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

const Drawing d(DesignUnitsOnPixels, X, Y);

// The x where the line through i and j meets the horizon.
double HorizonX(int i, int j) { return X[i] + (Y[Horizon] - Y[i]) / d.Slope(i, j); }

// The slopes of the secondary projection's arrow and of the ray's arrow.
double SecondaryArrowSlope, RayArrowSlope;

void ComputeAbacus() {
    const double s = 3.2;
    d.Set(Horizon, 20, 420);
    Y[Height] = 420 - 2100;
    d.Set(A, 20 + 50 * s, 420 - 50 * s);
    d.Set(B, X[A] + 50 * s, Y[A] - 10 * s);
    d.Set(RightLow, X[B] + 30 * s, Y[A] + 10 * s);
    d.Set(F, HorizonX(A, B), 420);
    d.Set(E, HorizonX(B, RightLow), 420);
    d.Set(NearHigh, X[B], Y[B] - 15 * s);
    PointAtX(d, LeftHigh, F, d.Slope(F, NearHigh), X[A]);
    PointAtX(d, RightHigh, E, d.Slope(E, NearHigh), X[RightLow]);
    d.Meet(FarLow, RightLow, d.Slope(RightLow, F), A, d.Slope(A, E));
    d.Meet(Centre, A, d.Slope(A, RightLow), B, d.Slope(B, FarLow));
    Lerp(d, TopLeft, A, Centre, 0.28);
    d.Meet(TopNear, TopLeft, d.Slope(TopLeft, F), B, d.Slope(B, FarLow));
    d.Meet(TopFar, TopLeft, d.Slope(TopLeft, E), B, d.Slope(B, FarLow));
    d.Meet(TopRight, TopNear, d.Slope(TopNear, E), A, d.Slope(A, RightLow));
    d.Set(FootLeft, X[TopLeft], Y[TopLeft] + 80 * s);
    PointAtX(d, FootNear, F, d.Slope(F, FootLeft), X[TopNear]);
    PointAtX(d, FootRight, E, d.Slope(E, FootNear), X[TopRight]);
    Lerp(d, Point1, TopLeft, TopNear, 0.75);
    // L1 is where the secondary ray through A meets the horizon; L stands
    // straight above it.
    d.Set(L, HorizonX(Point1, A), Y[Height]);
    // The seat of the secondary ray's arrow, beyond A.
    Lerp(d, SecondaryArrow, Point1, A, 2.1);
    PointAtX(d, AStar, L, d.Slope(L, A), X[Point1]);
    PointAtX(d, RayArrow, L, d.Slope(L, A), X[SecondaryArrow]);
    PointAtX(d, Point2, F, d.Slope(F, AStar), X[TopNear]);
    d.Meet(Point3, TopLeft, d.Slope(TopLeft, TopNear), A, d.Slope(A, FarLow));
    PointAtX(d, Point4, Point3, d.Slope(Point3, AStar), X[TopLeft]);
    PointAtX(d, BackLeftEnd, A, d.Slope(A, FarLow), X[TopLeft]);
    PointAtX(d, BackRightEnd, RightLow, d.Slope(RightLow, FarLow), X[TopRight]);
    SecondaryArrowSlope = d.Slope(A, Point1);
    RayArrowSlope = d.Slope(L, A);
}

// ------------------------------------------------------------ marks, labels

// The frame both the first drawing and the redrawn one label: h, F off the
// screen to the left (level with the far corner of the column's top), E.
void FrameLetters(std::initializer_list<OffsetLabel> more) {
    Labels(18, Times, Italic,
           {LabelNear(d.At(Horizon), 2, 4, "h"),
            {d.X(Horizon), d.Y(TopFar), 2, 10, "к  F"},
            {d.XOfYOf(E, Horizon).x, d.XOfYOf(E, Horizon).y, -2, 4, "E"}});
    if (more.size()) Labels(18, Times, Italic, more);
}
void ColumnEdges() {
    Select(ThickPen(DarkBlue));
    d.Line(TopLeft, FootLeft);
    d.Line(TopNear, FootNear);
    d.Line(TopRight, FootRight);
}
void CastMarks() { d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3, AStar, Point1, Point2, Point4}); }

// ------------------------------------------------------------------- steps
void Given() {
    SetCaption("    16.25   Тень  от  абака");
    ComputeAbacus();
    SelectTextColour(BlackText);
    LineAcross(ThinPen(Black), d.Y(Horizon));
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Path({A, B, RightLow});
    d.Line(B, NearHigh);
    d.Path({A, LeftHigh, NearHigh, RightHigh, RightLow, FarLow, A});
    d.Path({TopLeft, TopNear, TopRight, TopFar, TopLeft});
    Select(ThinPen(DarkBlue));
    d.Line(A, RightLow);
    d.Line(FarLow, B);
    Line(d.At(TopNear), d.XOfYOf(F, Horizon));
    Line(d.At(TopNear), d.XOfYOf(E, Horizon));
    Line(d.At(TopLeft), d.XOfYOf(E, Horizon));
    Line(d.At(TopRight), d.XOfYOf(F, Horizon));
    Line(d.At(A), d.XOfYOf(F, Horizon));
    Line(d.At(RightLow), d.XOfYOf(E, Horizon));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Centre});
    Dot(d.XOfYOf(E, Horizon), 3);
    FrameLetters({});
    Text16_25Page1();
}

void Column() { ColumnEdges(); }

void AbacusFromBelow() {
    ClearScreen();
    const double h = d.Y(Horizon);
    Line(ThinPen(Black), {0, h}, {d.X(TopLeft), h});
    LineToRightEdge(ThinPen(Black), {d.X(TopRight), h});
    Select(ThickPen(DarkBlue));
    d.Path({A, B, RightLow});
    d.Line(B, NearHigh);
    d.Path({BackLeftEnd, A, LeftHigh, NearHigh, RightHigh, RightLow, BackRightEnd});
    d.Path({TopLeft, TopNear, TopRight});
    ColumnEdges();
    Select(ThinPen(DarkBlue));
    Line(d.At(A), d.XOfYOf(F, Horizon));
    Line(d.At(RightLow), d.XOfYOf(E, Horizon));
    Dot(d.XOfYOf(E, Horizon), 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    FrameLetters({LabelNear(d.At(A), 7, -22, "A"), LabelNear(d.At(B), -15, -18, "B")});
    Text16_25Page2();
}

void SecondaryRayTo1() {
    Line(ThinPen(Red), d.XOfYOf(L, Horizon), d.At(Point1));
    DrawCircleNeedle(X[SecondaryArrow], Y[SecondaryArrow], 12, SecondaryArrowSlope, 0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, A});
    // "из  L" with its index, which follows the measured letter at every
    // size, 8 units lower.
    const SetFont letters = LabelRunFont(18, Times, Italic), index = LabelRunFont(13, Times, Regular);
    const Pt at = d.At(SecondaryArrow);
    PrintSetLabel(MovedBy(at, -30, -27), {{letters, 0, "из  L"}, {index, 1, "1", 8}});
    d.Labels(16, Times, Regular, {{Point1, 6, 4, "1"}});
}

void ShadowOfA() {
    d.Line(ThinPen(Red), L, AStar);
    DrawCircleNeedle(X[RayArrow], Y[RayArrow], 12, RayArrowSlope, 0);
    d.Line(ThinPen(DarkGreen), Point1, AStar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, AStar, Point1});
    d.Labels(18, Times, Italic, {{RayArrow, -30, -60, "из  L"}, {AStar, -7, 4, "A*"}});
}

void ShadowOfAB() {
    // The shadow of AB, a construction line like the others.
    Line(ThinPen(DarkBlue), d.XOfYOf(F, Horizon), d.At(Point2));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AStar, Point2});
    d.Labels(16, Times, Regular, {{Point2, 7, -7, "2"}});
    Text16_25Page3();
}

void Point3OfEdge() {
    const Pt p3 = d.At(Point3);
    Select(ThinPen(Black));
    Path({p3, MovedBy(p3, -30, 30), MovedBy(p3, -42, 30)});
    d.Line(ThinPen(DarkBlue), TopLeft, Point3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3});
    d.Labels(16, Times, Regular, {{Point3, -38, 13, "3"}});
    Text16_25Page4();
}

void ShadowThrough3() {
    d.Line(ThinPen(DarkBlue), Point3, AStar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3, AStar, Point4});
    d.Labels(16, Times, Regular, {{Point4, 7, -9, "4"}});
}

void CastShadow() {
    // The cast shadow on the ground, in device corners.
    const POINT cast[] = {PixelPoint(d.At(TopLeft)), PixelPoint(d.At(Point4)), PixelPoint(d.At(AStar)),
                          PixelPoint(d.At(Point2)), PixelPoint(d.At(TopNear))};
    Select(CastPen);
    Select(CastBrush);
    DrawPolygon(cast);
    // The fill's edges from point 4 and point 2 to A* do not take the very
    // pixels of the lines 3-A* and F-2 beneath them, so those lines are
    // drawn again whole rather than left as scattered pixels along the
    // shadow's edges.
    d.Line(ThinPen(DarkBlue), Point3, AStar);
    Line(d.XOfYOf(F, Horizon), d.At(Point2));
    d.Line(ThinPen(DarkGreen), Point1, AStar);
    CastMarks();
    d.Labels(16, Times, Regular, {{Point4, 7, -9, "4"}, {Point1, 6, 4, "1"}});
}

void OwnShadow() {
    // The own shadow in device corners; its edge through the first seven
    // is drawn again after the column's edges.
    // clang-format off
    const int corners[] = {BackLeftEnd, A, B, NearHigh, RightHigh, RightLow, BackRightEnd,
                           FootRight, FootNear, TopNear, TopLeft};
    // clang-format on
    POINT own[11];
    int n = 0;
    for (int i : corners) own[n++] = PixelPoint(d.At(i));
    Select(OwnPen);
    Select(OwnBrush);
    DrawPolygon(own);
    ColumnEdges();
    d.Path({TopLeft, TopNear, TopRight});
    DrawPolyline(own, 7);
    d.Line(RightLow, B);
    Line(ThinPen(Red), d.XOfYOf(L, Horizon), d.At(Point1));
    Select(ColorBrush(White));
    d.Line(ThinPen(DarkBlue), TopLeft, Point3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3, AStar, Point1, Point2, Point4, A});
    d.Labels(16, Times, Regular, {{Point2, 7, -7, "2"}});
}

const StepRoutine Steps[] = {Given,      Column,       AbacusFromBelow, SecondaryRayTo1, ShadowOfA,
                             ShadowOfAB, Point3OfEdge, ShadowThrough3,  CastShadow,      OwnShadow};

}  // namespace

void Illustration16_25() { RunStep(Steps); }

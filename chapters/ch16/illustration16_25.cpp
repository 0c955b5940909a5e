// Illustration 16.25: the shadow that the abacus, a square slab, casts on
// the column that carries it, in linear perspective with the light source
// in front of the viewer.  The view looks up at the abacus (the horizon lies
// below it); secondary projections are taken in the lower plane of the
// abacus.  The shadow A* of the corner A is found on the front face of the
// column, the shadows of the two edges through A follow (one to the
// vanishing point F, one through point 3, where its edge meets the plane of
// the face), then the cast shadow and the faces in own shadow are filled.
// Points in design units in tx, ty, drawn from their device copy.
#include "chapters/ch16/ch16_24.h"

namespace {

const Drawing d(DesignUnits);

constexpr Pen CastPen = ThinPen(Grey);
constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

// The slots of the point table.  F, E and L keep their x only; on the
// screen they stand on the horizon (the y of slot 0), L at the height of
// slot 1.
// clang-format off
enum : int {
    Horizon = 0, Height = 1,
    A = 2, B, RightLow = 4, LeftHigh = 5, NearHigh, RightHigh, FarLow = 8, F = 9, E = 10, Centre = 11,
    TopLeft = 12, TopNear, TopFar, TopRight, FootLeft = 16, FootNear, FootRight,
    L = 19, Point1 = 20, SecondaryArrow = 21, AStar = 22, RayArrow = 23, Point3 = 24, Point2 = 25,
    Point4 = 26, BackLeftEnd = 30, BackRightEnd = 31,
};
// clang-format on

// The x where the line through i and j meets the horizon.
double HorizonX(int i, int j) { return tx[i] + (ty[Horizon] - ty[i]) / d.Slope(i, j); }

// The slopes of the secondary projection's arrow and of the ray's arrow.
double SecondaryArrowSlope, RayArrowSlope;

void ComputeAbacus() {
    const double s = 3.2;
    d.Set(Horizon, 20, 420);
    ty[Height] = 420 - 2100;
    d.Set(A, 20 + 50 * s, 420 - 50 * s);
    d.Set(B, tx[A] + 50 * s, ty[A] - 10 * s);
    d.Set(RightLow, tx[B] + 30 * s, ty[A] + 10 * s);
    d.Set(F, HorizonX(A, B), 420);
    d.Set(E, HorizonX(B, RightLow), 420);
    d.Set(NearHigh, tx[B], ty[B] - 15 * s);
    PointAtX(d, LeftHigh, F, d.Slope(F, NearHigh), tx[A]);
    PointAtX(d, RightHigh, E, d.Slope(E, NearHigh), tx[RightLow]);
    d.Meet(FarLow, RightLow, d.Slope(RightLow, F), A, d.Slope(A, E));
    d.Meet(Centre, A, d.Slope(A, RightLow), B, d.Slope(B, FarLow));
    Lerp(d, TopLeft, A, Centre, 0.28);
    d.Meet(TopNear, TopLeft, d.Slope(TopLeft, F), B, d.Slope(B, FarLow));
    d.Meet(TopFar, TopLeft, d.Slope(TopLeft, E), B, d.Slope(B, FarLow));
    d.Meet(TopRight, TopNear, d.Slope(TopNear, E), A, d.Slope(A, RightLow));
    d.Set(FootLeft, tx[TopLeft], ty[TopLeft] + 80 * s);
    PointAtX(d, FootNear, F, d.Slope(F, FootLeft), tx[TopNear]);
    PointAtX(d, FootRight, E, d.Slope(E, FootNear), tx[TopRight]);
    Lerp(d, Point1, TopLeft, TopNear, 0.75);
    // L1 is where the secondary ray through A meets the horizon; L stands
    // straight above it.
    d.Set(L, HorizonX(Point1, A), ty[Height]);
    // The seat of the secondary ray's arrow, beyond A.
    Lerp(d, SecondaryArrow, Point1, A, 2.1);
    PointAtX(d, AStar, L, d.Slope(L, A), tx[Point1]);
    PointAtX(d, RayArrow, L, d.Slope(L, A), tx[SecondaryArrow]);
    PointAtX(d, Point2, F, d.Slope(F, AStar), tx[TopNear]);
    d.Meet(Point3, TopLeft, d.Slope(TopLeft, TopNear), A, d.Slope(A, FarLow));
    PointAtX(d, Point4, Point3, d.Slope(Point3, AStar), tx[TopLeft]);
    PointAtX(d, BackLeftEnd, A, d.Slope(A, FarLow), tx[TopLeft]);
    PointAtX(d, BackRightEnd, RightLow, d.Slope(RightLow, FarLow), tx[TopRight]);
    SecondaryArrowSlope = d.Slope(A, Point1);
    RayArrowSlope = d.Slope(L, A);
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ marks, labels

// The frame both the first drawing and the redrawn one label: h, F off the
// screen to the left (level with the far corner of the column's top), E.
void FrameLetters(std::initializer_list<OffsetLabel> more) {
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(Horizon), 2, 4, "h"),
            {DevicePt(Horizon).x, DevicePt(TopFar).y, 2, 10, "к  F"},
            {DeviceXY(E, Horizon).x, DeviceXY(E, Horizon).y, -2, 4, "E"}});
    if (more.size()) Labels(18, Times, Italic, more);
}
void ColumnEdges() {
    Select(ThickPen(DarkBlue));
    Line(DevicePt(TopLeft), DevicePt(FootLeft));
    Line(DevicePt(TopNear), DevicePt(FootNear));
    Line(DevicePt(TopRight), DevicePt(FootRight));
}
void CastMarks() {
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point3), DevicePt(AStar), DevicePt(Point1), DevicePt(Point2), DevicePt(Point4)});
}

// ------------------------------------------------------------------- steps
void Given() {
    SetCaption("    16.25   Тень  от  абака");
    ComputeAbacus();
    SelectTextColour(BlackText);
    LineAcross(ThinPen(Black), DevicePt(Horizon).y);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Path({DevicePt(A), DevicePt(B), DevicePt(RightLow)});
    Line(DevicePt(B), DevicePt(NearHigh));
    Path({DevicePt(A), DevicePt(LeftHigh), DevicePt(NearHigh), DevicePt(RightHigh), DevicePt(RightLow),
          DevicePt(FarLow), DevicePt(A)});
    Path({DevicePt(TopLeft), DevicePt(TopNear), DevicePt(TopRight), DevicePt(TopFar), DevicePt(TopLeft)});
    Select(ThinPen(DarkBlue));
    Line(DevicePt(A), DevicePt(RightLow));
    Line(DevicePt(FarLow), DevicePt(B));
    Line(DevicePt(TopNear), DeviceXY(F, Horizon));
    Line(DevicePt(TopNear), DeviceXY(E, Horizon));
    Line(DevicePt(TopLeft), DeviceXY(E, Horizon));
    Line(DevicePt(TopRight), DeviceXY(F, Horizon));
    Line(DevicePt(A), DeviceXY(F, Horizon));
    Line(DevicePt(RightLow), DeviceXY(E, Horizon));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Centre)});
    Dot(DeviceXY(E, Horizon), 3);
    FrameLetters({});
    Text16_25Page1();
}

void Column() { ColumnEdges(); }

void AbacusFromBelow() {
    ClearScreen();
    const double h = DevicePt(Horizon).y;
    Line(ThinPen(Black), {0, h}, {DevicePt(TopLeft).x, h});
    LineToRightEdge(ThinPen(Black), {DevicePt(TopRight).x, h});
    Select(ThickPen(DarkBlue));
    Path({DevicePt(A), DevicePt(B), DevicePt(RightLow)});
    Line(DevicePt(B), DevicePt(NearHigh));
    Path({DevicePt(BackLeftEnd), DevicePt(A), DevicePt(LeftHigh), DevicePt(NearHigh), DevicePt(RightHigh),
          DevicePt(RightLow), DevicePt(BackRightEnd)});
    Path({DevicePt(TopLeft), DevicePt(TopNear), DevicePt(TopRight)});
    ColumnEdges();
    Select(ThinPen(DarkBlue));
    Line(DevicePt(A), DeviceXY(F, Horizon));
    Line(DevicePt(RightLow), DeviceXY(E, Horizon));
    Dot(DeviceXY(E, Horizon), 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)});
    FrameLetters({LabelNear(DevicePt(A), 7, -22, "A"), LabelNear(DevicePt(B), -15, -18, "B")});
    Text16_25Page2();
}

void SecondaryRayTo1() {
    Line(ThinPen(Red), DeviceXY(L, Horizon), DevicePt(Point1));
    DrawCircleNeedle(tx[SecondaryArrow], ty[SecondaryArrow], 12, SecondaryArrowSlope, 0);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point1), DevicePt(A)});
    // "из  L" with its index, which follows the measured letter at every
    // size, 8 units lower.
    const PageFont letters{Trunc(18 * Sy()), Times, Italic}, index{Trunc(13 * Sy()), Times, Regular};
    const Pt at = DevicePt(SecondaryArrow);
    PrintRuns(at.x + Sx(-30), at.y + Sy(-27), {{letters, 0, "из  L"}, {index, 1, "1", 8}});
    Labels(16, Times, Regular, {LabelNear(DevicePt(Point1), 6, 4, "1")});
}

void ShadowOfA() {
    Line(ThinPen(Red), DevicePt(L), DevicePt(AStar));
    DrawCircleNeedle(tx[RayArrow], ty[RayArrow], 12, RayArrowSlope, 0);
    Line(ThinPen(DarkGreen), DevicePt(Point1), DevicePt(AStar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(AStar), DevicePt(Point1)});
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(RayArrow), -30, -60, "из  L"), LabelNear(DevicePt(AStar), -7, 4, "A*")});
}

void ShadowOfAB() {
    // The shadow of AB, a construction line like the others.
    Line(ThinPen(DarkBlue), DeviceXY(F, Horizon), DevicePt(Point2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AStar), DevicePt(Point2)});
    Labels(16, Times, Regular, {LabelNear(DevicePt(Point2), 7, -7, "2")});
    Text16_25Page3();
}

void Point3OfEdge() {
    const Pt p3 = DevicePt(Point3);
    Select(ThinPen(Black));
    Path({p3, {p3.x + Sx(-30), p3.y + Sy(30)}, {p3.x + Sx(-42), p3.y + Sy(30)}});
    Line(ThinPen(DarkBlue), DevicePt(TopLeft), DevicePt(Point3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point3)});
    Labels(16, Times, Regular, {LabelNear(DevicePt(Point3), -38, 13, "3")});
    Text16_25Page4();
}

void ShadowThrough3() {
    Line(ThinPen(DarkBlue), DevicePt(Point3), DevicePt(AStar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point3), DevicePt(AStar), DevicePt(Point4)});
    Labels(16, Times, Regular, {LabelNear(DevicePt(Point4), 7, -9, "4")});
}

void CastShadow() {
    // The cast shadow on the ground, in device corners.
    const POINT cast[] = {PixelPoint(DevicePt(TopLeft)), PixelPoint(DevicePt(Point4)), PixelPoint(DevicePt(AStar)),
                          PixelPoint(DevicePt(Point2)), PixelPoint(DevicePt(TopNear))};
    Select(CastPen);
    Select(CastBrush);
    DrawPolygon(cast);
    // The fill's edges from point 4 and point 2 to A* do not take the very
    // pixels of the lines 3-A* and F-2 beneath them, so those lines are
    // drawn again whole rather than left as scattered pixels along the
    // shadow's edges.
    Line(ThinPen(DarkBlue), DevicePt(Point3), DevicePt(AStar));
    Line(DeviceXY(F, Horizon), DevicePt(Point2));
    Line(ThinPen(DarkGreen), DevicePt(Point1), DevicePt(AStar));
    CastMarks();
    Labels(16, Times, Regular, {LabelNear(DevicePt(Point4), 7, -9, "4"), LabelNear(DevicePt(Point1), 6, 4, "1")});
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
    for (int i : corners) own[n++] = PixelPoint(DevicePt(i));
    Select(OwnPen);
    Select(OwnBrush);
    DrawPolygon(own);
    ColumnEdges();
    Path({DevicePt(TopLeft), DevicePt(TopNear), DevicePt(TopRight)});
    DrawPolyline(own, 7);
    Line(DevicePt(RightLow), DevicePt(B));
    Line(ThinPen(Red), DeviceXY(L, Horizon), DevicePt(Point1));
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), DevicePt(TopLeft), DevicePt(Point3));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Point3), DevicePt(AStar), DevicePt(Point1), DevicePt(Point2), DevicePt(Point4), DevicePt(A)});
    Labels(16, Times, Regular, {LabelNear(DevicePt(Point2), 7, -7, "2")});
}

const StepRoutine Steps[] = {Given,      Column,       AbacusFromBelow, SecondaryRayTo1, ShadowOfA,
                             ShadowOfAB, Point3OfEdge, ShadowThrough3,  CastShadow,      OwnShadow};

}  // namespace

void Illustration16_25() { RunStep(Steps); }

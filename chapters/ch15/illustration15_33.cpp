// Illustration 15.33: four further problems, each on a cleared screen.
// 1. The perspective, the secondary projection, the trace and the vanishing
//    point of a segment given by its orthogonal projections (the picture
//    drawn twice as large beside the views).
// 2. An angle of 60 degrees in a plane given by a line and a point: the
//    vanishing line of the plane as the axis about which the viewpoint is
//    rabatted into the picture.
// 3. The principal distance for which a given angle is right: the
//    rabatted viewpoint on the half circle over the vanishing line.
// 4. The principal point and distance from the perspective of a square.
// Points in design units in tx, ty; every drawing reads their device copy.
#include "chapters/ch15/ch15_32.h"

#include <cmath>

namespace {

constexpr double R = 2.5;  // the radius of every point mark

const Drawing d(DesignUnits);

#define Symbol17 17, Symbol, Regular
#define Symbol18 18, Symbol, Regular

// Problem 1: the segment AB given by its front view (index 2) and plan
// (index 1) with S and P, and its perspective drawn M1 times as large beside
// the views.
namespace Problem1 {
// clang-format off
enum : int {
    O = 0, XEnd, YEnd, FieldTopLeft, FieldBottomRight, ZEnd,   // the origin, the axis's ends, the field, the Z axis's end
    A2, A1, B2, B1, S2, S1, P2, P1,   // A2, A1, B2, B1, S2, S1, P2, P1
    SImage1, PImage1, BaseLeft, P,   // S'1, P'1 (the principal vertical's foot on k), k's left end, P on the horizon
    Plan1, Plan2, Plan3, Plan4, Picture1, Picture2, Picture3, Picture4, HeightTopA, HeightTopB,   // the plan points 1-4 on the plan trace k, the picture points 1-4, the tops of the true heights
    AImage1, BImage1, AImage, BImage, TraceN1, VanishingF1, TraceN, VanishingF   // A'1, B'1, A', B', the trace N and the vanishing point F with their secondary projections
};
// clang-format on
}  // namespace Problem1

// Problem 2: the 60-degree angle in the plane of the line AB and the point
// T; the viewpoint rabatted about the vanishing line EF into S bar and S
// double bar.
namespace Problem2 {
// clang-format off
enum : int {
    P = 0, D, A, B, A1, B1, T, T1, E, F,   // P, D, A, B, A1, B1, T, T1, E and F (E1, F1 below them on h)
    M, SBar, SDoubleBar, Point1, ArrowTip,   // M, S bar, S double bar, the point 1, the arrow's tip on the arc D S bar
    MCorner1, MCorner2, MCorner3, PCorner1, PCorner2, PCorner3, ArcStart, ArcEnd, C, C1   // the corner marks at M and at P, the ends of the 60-degree arc, C, C1
};
// clang-format on
}  // namespace Problem2

// Problem 3: the principal distance for which the angle ABC is right: S
// double bar on the half circle over EF about O.
namespace Problem3 {
// clang-format off
enum : int {
    P = 0, D, A, B, C, A1, B1, C1, E, F,   // P, D, A, B, C, A1, B1, C1, E, F (E1, F1 below them on h)
    M, O, SDoubleBar, SBar, BaseLeft,   // M, O, S double bar, S bar, the left end of k
    MCorner1 = 20, MCorner2, MCorner3, SCorner1, SCorner2, SCorner3, PCorner1, PCorner2, PCorner3   // the corner marks at M, at S double bar and at P
};
// clang-format on
}  // namespace Problem3

// Problem 4: the principal point and distance from the perspective ABCG of a
// square: its sides vanish in 1 and 2, its diagonal BG in 3; S bar on the
// half circle over 1-2 about O.
namespace Problem4 {
// clang-format off
enum : int {
    HorizonMark = 0, A = 2, B, C, G,   // the base point (its y is h), A, B, C, G
    Point1 = 10, Point2, O, Point3, D, SBar,   // 1, 2, O, 3, D, S bar
    FirstArcOn1, FirstArcOn3, SecondArcAcross, SecondArcOn3   // the ends of the two 45-degree arcs: the first on S bar 1 and S bar 3, the second across S bar 1 and on S bar 3
};
// clang-format on
}  // namespace Problem4

// ===================================== problem 1: the perspective of AB
// Entries: 0 the origin O; 1, 2 the axis's ends (X, Y); 3 the field's top
// left, 4 its bottom right; 5 the end of the Z axis; 6-9 A2, A1, B2, B1;
// 10-13 S2, S1, P2, P1; 14 S'1, 15 P'1 (the foot of the principal vertical
// on k), 16 the left end of k, 17 P on the horizon; 18-21 the plan points
// 1-4 on the plan trace k; 22-25 the picture points 1-4; 26, 27 the tops of
// the true heights; 28 A'1, 29 B'1, 30 A', 31 B'; 32 N1, 33 F1, 34 N, 35 F.
constexpr double M1 = 1.9;  // the picture's magnification

void ComputeProblem1() {
    using namespace Problem1;
    const double s = 1.1;
    d.Set(O, 205, 285);
    d.Set(XEnd, tx[O] - 170 * s, ty[O]);
    d.Set(YEnd, tx[O] + 170 * s, ty[O]);
    d.Set(FieldTopLeft, tx[XEnd], ty[O] + 30 * s);
    d.Set(FieldBottomRight, tx[YEnd], ty[FieldTopLeft] + 180 * s);
    d.Set(ZEnd, tx[O], ty[O] - 180 * s);
    d.Set(A2, tx[O] + 30 * s, ty[O] - 35 * s);
    d.Set(A1, tx[A2], ty[FieldTopLeft] + 30 * s);
    d.Set(B2, tx[A2] + 110 * s, ty[A2] - 80 * s);
    d.Set(B1, tx[B2], ty[A1] + 90 * s);
    d.Set(S2, tx[O] - 100 * s, ty[O] - 60 * s);
    d.Set(S1, tx[S2], ty[FieldTopLeft] + 80 * s);
    d.Set(P2, tx[O], ty[S2]);
    d.Set(P1, tx[O], ty[S1]);
    // The picture: base line k at y 335 from x 407, the principal vertical
    // 190 to its right; plan ordinates and heights magnified M1 times.
    const double kY = 335, kX = tx[YEnd] + 15, px = kX + 190;
    d.Set(SImage1, px, kY + (tx[O] - tx[S2]) * M1);
    d.Set(PImage1, px, kY);
    d.Set(BaseLeft, kX, kY);
    d.Set(P, px, kY - (ty[O] - ty[S2] - 2) * M1);
    d.Set(Plan1, tx[O], ty[A1]);
    d.Set(Plan2, tx[O], ty[S1] + (tx[O] - tx[S1]) * d.Slope(S1, A1));
    d.Set(Plan3, tx[O], ty[S1] + (tx[O] - tx[S1]) * d.Slope(S1, B1));
    d.Set(Plan4, tx[O], ty[B1]);
    for (int i = 0; i < 4; ++i) d.Set(Picture1 + i, px - (ty[S1] - ty[Plan1 + i]) * M1, kY);
    d.Set(HeightTopA, tx[Picture1], kY - (ty[O] - ty[A2]) * M1);
    d.Set(HeightTopB, tx[Picture4], kY - (ty[O] - ty[B2]) * M1);
    PointAtX(d, AImage1, P, d.Slope(P, Picture1), tx[Picture2]);
    PointAtX(d, BImage1, P, d.Slope(P, Picture4), tx[Picture3]);
    PointAtX(d, AImage, P, d.Slope(P, HeightTopA), tx[Picture2]);
    PointAtX(d, BImage, P, d.Slope(P, HeightTopB), tx[Picture3]);
    const double secondarySlope = d.Slope(AImage1, BImage1);
    const Pt traceN1 = IntersectLines({tx[AImage1], ty[AImage1]}, secondarySlope, {0, kY}, 0);
    d.Set(TraceN1, traceN1.x, traceN1.y);
    const Pt vanishingF1 = IntersectLines({tx[AImage1], ty[AImage1]}, secondarySlope, {0, ty[P]}, 0);
    d.Set(VanishingF1, vanishingF1.x, vanishingF1.y);
    PointAtX(d, TraceN, BImage, d.Slope(BImage, AImage), tx[TraceN1]);
    PointAtX(d, VanishingF, BImage, d.Slope(BImage, AImage), tx[VanishingF1]);
    CopyTableToDevice(0, 99);
}

void Problem1Given() {
    using namespace Problem1;
    SetCaption("    15.33  Разные  задачи");
    SelectTextColour(BlackText);
    ComputeProblem1();
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    DrawRectangle(DevicePt(FieldTopLeft).x, DevicePt(FieldTopLeft).y, DevicePt(FieldBottomRight).x,
                  DevicePt(FieldBottomRight).y);
    Line(ThinPen(Black), DevicePt(XEnd), DevicePt(YEnd));
    Line(DeviceXY(O, FieldTopLeft), ShiftedBy(DeviceXY(O, FieldBottomRight), 0, 30));
    Line(DevicePt(O), DevicePt(ZEnd));
    Line(ThickPen(Black), DeviceXY(O, FieldTopLeft), DeviceXY(O, FieldBottomRight));
    Line(ThickPen(DarkBlue), DevicePt(A2), DevicePt(B2));
    Line(DevicePt(A1), DevicePt(B1));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(S2), DevicePt(P2));
    Line(DevicePt(S1), DevicePt(P1));
    Dots({DevicePt(S2), DevicePt(S1)}, R);
    Line(ThinPen(DarkGreen), DevicePt(A2), DevicePt(A1));
    Line(DevicePt(B2), DevicePt(B1));
    Line(DevicePt(S2), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A2), DevicePt(A1), DevicePt(B2), DevicePt(B1), DevicePt(P2), DevicePt(P1)}, R);
    const Pt axisLeft = DevicePt(XEnd), axisRight = DevicePt(YEnd), fieldLeftBottom = DeviceXY(XEnd, FieldBottomRight),
             oBottom = DeviceXY(O, FieldBottomRight);
    Labels(18, Regular,
           {LabelNear(axisLeft, 5, -20, "X"), LabelNear(DeviceXY(O, ZEnd), -15, 3, "Z"),
            LabelNear(axisRight, -15, -20, "Y"), LabelNear(fieldLeftBottom, 10, -25, "П"),
            LabelNear(oBottom, -15, 12, "Y")});
    Labels(18, Italic,
           {LabelNear(DevicePt(A2), -5, -30, "A"), LabelNear(DevicePt(A1), -5, 6, "A"),
            LabelNear(DevicePt(B2), -5, -25, "B"), LabelNear(DevicePt(B1), -5, 6, "B"),
            LabelNear(DevicePt(S2), -24, -12, "S"), LabelNear(DevicePt(S1), -24, -12, "S"),
            LabelNear(DevicePt(P2), -19, -25, "P"), LabelNear(DevicePt(P1), -19, -25, "P"),
            LabelNear(oBottom, 8, -25, "k")});
    Labels(14, Regular,
           {LabelNear(fieldLeftBottom, 22, -16, "1"), LabelNear(DevicePt(A1), 5, 16, "1"),
            LabelNear(DevicePt(B1), 5, 16, "1"), LabelNear(DevicePt(A2), 5, -20, "2"),
            LabelNear(DevicePt(B2), 5, -15, "2"), LabelNear(DevicePt(S2), -14, -2, "2"),
            LabelNear(DevicePt(S1), -14, -2, "1"), LabelNear(DevicePt(P2), -10, -15, "2"),
            LabelNear(DevicePt(P1), -10, -15, "1")});
    Text15_33Page1();
}

void Problem1PictureBase() {
    using namespace Problem1;
    LineToRightEdge(ThickPen(Black), DevicePt(BaseLeft));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(SImage1), DevicePt(PImage1));
    Dots({DevicePt(SImage1)}, R);
    Select(ColorBrush(White));
    Dots({DevicePt(PImage1)}, R);
    const Pt mark = DeviceXY(YEnd, P);
    Labels(18, Italic, {LabelNear(DevicePt(BaseLeft), 5, 4, "k")});
    Labels(17, Italic,
           {LabelNear(DevicePt(SImage1), -21, -15, "S"), LabelNear(DevicePt(PImage1), -20, 4, "P"),
            LabelNear(mark, 100, -100, "M")});
    Labels(14, Regular, {LabelNear(DevicePt(SImage1), -12, -5, "1"), LabelNear(DevicePt(PImage1), -11, 14, "1")});
    Labels(17, Regular, {LabelNear(mark, 120, -100, "2 : 1")});
}

void Problem1Horizon() {
    using namespace Problem1;
    LineToRightEdge(ThickPen(Black), DeviceXY(BaseLeft, P));
    Labels(18, Italic, {LabelNear(DeviceXY(BaseLeft, P), 5, -20, "h")});
}

void Problem1PlanRays() {
    using namespace Problem1;
    Line(ThinPen(Red), DevicePt(A1), DevicePt(S1));
    Line(DevicePt(B1), DevicePt(S1));
    Line(ThinPen(DarkGreen), DevicePt(A1), DevicePt(Plan1));
    Line(DevicePt(B1), DevicePt(Plan4));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A1), DevicePt(B1), DevicePt(Plan1), DevicePt(Plan4), DevicePt(Plan2), DevicePt(Plan3)}, R);
    Labels(16, Regular,
           {LabelNear(DevicePt(Plan1), 5, -15, "1"), LabelNear(DevicePt(Plan2), 5, 3, "2"),
            LabelNear(DevicePt(Plan3), 5, -15, "3"), LabelNear(DevicePt(Plan4), 5, 3, "4")});
}

void Problem1PicturePoints() {
    using namespace Problem1;
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Picture1), DevicePt(Picture2), DevicePt(Picture3), DevicePt(Picture4)}, R);
    Labels(16, Regular,
           {LabelNear(DevicePt(Picture1), -4, 3, "1"), LabelNear(DevicePt(Picture2), -2, 3, "2"),
            LabelNear(DevicePt(Picture3), -2, 3, "3"), LabelNear(DevicePt(Picture4), -2, 3, "4")});
}

void Problem1PrincipalVertical() {
    using namespace Problem1;
    Line(ThinPen(DarkBlue), DevicePt(PImage1), DevicePt(P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P), DevicePt(PImage1)}, R);
    Labels(16, Italic, {LabelNear(DevicePt(P), -7, -18, "P")});
}

void Problem1SecondaryRays() {
    using namespace Problem1;
    Line(ThinPen(DarkGreen), DevicePt(Picture1), DevicePt(P));
    Line(DevicePt(Picture4), DevicePt(P));
    Line(ThinPen(Red), DevicePt(Picture2), DevicePt(AImage1));
    Line(DevicePt(Picture3), DevicePt(BImage1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage1), DevicePt(BImage1), DevicePt(P), DevicePt(Picture1), DevicePt(Picture2), DevicePt(Picture3),
          DevicePt(Picture4)},
         R);
}

void Problem1SecondaryProjection() {
    using namespace Problem1;
    Line(ThickPen(DarkBlue), DevicePt(AImage1), DevicePt(BImage1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(AImage1), DevicePt(BImage1)}, R);
    Labels(17, Italic, {LabelNear(DevicePt(AImage1), 7, 0, "A"), LabelNear(DevicePt(BImage1), -18, 8, "B")});
    Labels(14, Regular, {LabelNear(DevicePt(AImage1), 17, 9, "1"), LabelNear(DevicePt(BImage1), -8, 17, "1")});
}

void Problem1TrueHeights() {
    using namespace Problem1;
    Line(ThickPen(DarkGreen), DevicePt(Picture1), DevicePt(HeightTopA));
    Line(DevicePt(Picture4), DevicePt(HeightTopB));
    Line(DevicePt(A2), DeviceXY(A2, O));
    Line(DevicePt(B2), DeviceXY(B2, O));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Picture1), DevicePt(Picture4), DevicePt(A2), DevicePt(B2)}, R);
    Labels(Symbol17, {LabelNear(DevicePt(Picture1), -20, -40, "D"), LabelNear(DevicePt(Picture4), 8, -50, "D"),
                      LabelNear(DeviceXY(A2, O), 8, -30, "D"), LabelNear(DeviceXY(B2, O), -20, -50, "D")});
    Labels(14, Regular,
           {LabelNear(DevicePt(Picture1), -10, -31, "1"), LabelNear(DevicePt(Picture4), 18, -41, "2"),
            LabelNear(DeviceXY(A2, O), 18, -21, "1"), LabelNear(DeviceXY(B2, O), -10, -41, "2")});
}

void Problem1HeightRays() {
    using namespace Problem1;
    Line(ThinPen(DarkBlue), DevicePt(HeightTopA), DevicePt(P));
    Line(DevicePt(HeightTopB), DevicePt(P));
}

void Problem1Perspective() {
    using namespace Problem1;
    Line(ThickPen(DarkBlue), DevicePt(AImage), DevicePt(BImage));
    Line(ThinPen(DarkBlue), DevicePt(AImage1), DevicePt(AImage));
    Line(DevicePt(BImage1), DevicePt(BImage));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(BImage), DevicePt(AImage1), DevicePt(BImage1)}, R);
    Labels(17, Italic, {LabelNear(DevicePt(AImage), -7, -21, "A"), LabelNear(DevicePt(BImage), -7, -21, "B")});
}

// The line A'1 B'1 carried to the base line and the horizon, in the pen
// Problem1Perspective left.
void Problem1SecondaryTraceAndVanishingPoint() {
    using namespace Problem1;
    Line(DevicePt(AImage1), DevicePt(TraceN1));
    Line(DevicePt(BImage1), DevicePt(VanishingF1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage1), DevicePt(BImage1), DevicePt(TraceN1), DevicePt(VanishingF1)}, R);
    Labels(17, Italic, {LabelNear(DevicePt(TraceN1), -7, 4, "N"), LabelNear(DevicePt(VanishingF1), -7, 4, "F")});
    Labels(14, Regular, {LabelNear(DevicePt(TraceN1), 4, 13, "1"), LabelNear(DevicePt(VanishingF1), 3, 13, "1")});
}

void Problem1TraceAndVanishingPoint() {
    using namespace Problem1;
    Line(ThickPen(DarkBlue), DevicePt(AImage), DevicePt(TraceN));
    Line(DevicePt(BImage), DevicePt(VanishingF));
    Line(ThinPen(DarkBlue), DevicePt(TraceN), DevicePt(TraceN1));
    Line(DevicePt(VanishingF), DevicePt(VanishingF1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(AImage), DevicePt(BImage), DevicePt(TraceN1), DevicePt(VanishingF1), DevicePt(TraceN),
          DevicePt(VanishingF)},
         R);
    Labels(17, Italic, {LabelNear(DevicePt(TraceN), -7, -21, "N"), LabelNear(DevicePt(VanishingF), -14, 12, "F")});
}

// ================================ problem 2: a 60-degree angle in a plane
// Entries: 0 P, 1 D, 2-7 A, B, A1, B1, T, T1; 8 E (E1 below it on h), 9 F
// (F1 below it); 10 M, 11 S̄, 12 S̿, 13 the point 1; 14 the arrow's tip on
// the arc D S̄; 15-17 and 18-20 the corner marks at M and at P; 21, 22 the
// ends of the 60-degree arc; 23 C, 24 C1.
double Distance2;  // the principal distance PD (PS̄)

void ComputeProblem2() {
    using namespace Problem2;
    const double s = 1.2;
    d.Set(P, 270, 390);
    Distance2 = 150 * s;
    d.Set(D, tx[P] - Distance2, ty[P]);
    d.Set(A, tx[P] + 200 * s, ty[P] - 60 * s);
    d.Set(B, tx[A] - 100 * s, ty[A] + 10 * s);
    d.Set(A1, tx[A], ty[P] + 120 * s);
    d.Set(B1, tx[B], ty[A1] - 40 * s);
    d.Set(T, tx[A] - 40 * s, ty[A] - 50 * s);
    d.Set(T1, tx[T], ty[A1] - 40 * s);
    MeetLevel(E, A1, d.Slope(A1, B1), ty[P]);
    PointAtX(d, E, B, d.Slope(B, A), tx[E]);
    MeetLevel(F, A1, d.Slope(A1, T1), ty[P]);
    PointAtX(d, F, T, d.Slope(T, A), tx[F]);
    const double kEF = d.Slope(E, F);
    d.Meet(M, E, kEF, P, -1 / kEF);
    const Crossings sBarCrossings = PointsAlong({tx[P], ty[P]}, kEF, Distance2);
    d.Set(SBar, sBarCrossings.a);
    const double r = Distance(d, M, SBar) - 27;  // the radius of the rabatment, kept 27 short
    const Crossings sDoubleBarCrossings = PointsAlong({tx[M], ty[M]}, -1 / kEF, r);
    d.Set(SDoubleBar, sDoubleBarCrossings.a);
    const double kSE = d.Slope(SDoubleBar, E);
    const double k2 = std::tan(std::atan(kSE) - Radians(60));
    d.Meet(Point1, SDoubleBar, k2, E, kEF);
    PointAlong(d, MCorner1, M, kEF, 13, LargerX);
    PointAlong(d, MCorner2, M, -1 / kEF, 13, LargerX);
    PointAlong(d, MCorner3, MCorner1, -1 / kEF, 13, LargerX);
    PointAlong(d, PCorner1, P, kEF, 17, SmallerX);
    PointAlong(d, PCorner2, P, -1 / kEF, 13, SmallerX);
    PointAlong(d, PCorner3, PCorner1, -1 / kEF, 13, SmallerX);
    d.Set(ArrowTip, tx[P] + Distance2 * std::cos(Radians(155)), ty[P] + Distance2 * std::sin(Radians(155)));
    PointAlong(d, ArcStart, SDoubleBar, kSE, 50, LargerX);
    PointAlong(d, ArcEnd, SDoubleBar, k2, 50, LargerX);
    d.Set(C, 0.2 * tx[A] + 0.8 * tx[Point1], 0.2 * ty[A] + 0.8 * ty[Point1]);
    d.Set(C1, tx[C], 0.2 * ty[A1] + 0.8 * ty[P]);
    CopyTableToDevice(0, 99);
}

Pt E1() {
    using namespace Problem2;
    return DeviceXY(E, P);
}
Pt F1() {
    using namespace Problem2;
    return DeviceXY(F, P);
}
Pt Foot1() {
    using namespace Problem2;
    return DeviceXY(Point1, P);
}
// The horizon of problems 2 and 3, from the left edge to design x 600.
void ShortHorizon(double y) { Line(ThinPen(Black), {0, y}, {Sx(600), y}); }

void Problem2Given() {
    using namespace Problem2;
    ComputeProblem2();
    ClearScreen();
    ShortHorizon(DevicePt(P).y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D), DevicePt(T), DevicePt(T1)}, R);
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(B));
    Line(DevicePt(A1), DevicePt(B1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(B), DevicePt(A1), DevicePt(B1)}, R);
    Labels(
        18, Italic,
        {LabelNear({0, DevicePt(P).y}, 10, 3, "h"), LabelNear(DevicePt(P), -2, -21, "P"),
         LabelNear(DevicePt(D), -10, -21, "D"), LabelNear(DevicePt(A), 10, -8, "A"), LabelNear(DevicePt(B), -4, 4, "B"),
         LabelNear(DevicePt(T), 10, -8, "T"), LabelNear(DevicePt(A1), 10, -8, "A"), LabelNear(DevicePt(B1), -4, 4, "B"),
         LabelNear(DevicePt(T1), 10, -10, "T")});
    Labels(14, Regular,
           {LabelNear(DevicePt(A1), 20, 2, "1"), LabelNear(DevicePt(B1), 6, 14, "1"),
            LabelNear(DevicePt(T1), 19, 0, "1")});
    Text15_33Page2();
}

void Problem2SecondaryVanishingPoints() {
    using namespace Problem2;
    Select(ThinPen(DarkBlue));
    Line(DevicePt(B1), E1());
    Line(DevicePt(A1), F1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(B1), E1(), F1()}, R);
    Labels(18, Italic, {LabelNear(E1(), -5, 5, "E"), LabelNear(F1(), 7, -23, "F")});
    Labels(14, Regular, {LabelNear(E1(), 5, 15, "1"), LabelNear(F1(), 17, -13, "1")});
    Text15_33Page3();
}

void Problem2VanishingPoints() {
    using namespace Problem2;
    Line(ThinPen(DarkGreen), E1(), DevicePt(E));
    Line(F1(), DevicePt(F));
    Line(ThinPen(DarkBlue), DevicePt(B), DevicePt(E));
    Line(DevicePt(A), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(B), E1(), F1(), DevicePt(E), DevicePt(F)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(E), -17, -7, "E"), LabelNear(DevicePt(F), 10, -10, "F")});
}

void Problem2VanishingLine() {
    using namespace Problem2;
    Line(ThickPen(Teal), DevicePt(E), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(F)}, R);
}

void Problem2PerpendicularPM() {
    using namespace Problem2;
    Line(ThinPen(DarkBlue), DevicePt(P), DevicePt(M));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M)}, R);
    Path(ThinPen(Black), {DevicePt(MCorner1), DevicePt(MCorner3), DevicePt(MCorner2)});
    Labels(17, Italic, {LabelNear(DevicePt(M), -7, -27, "M")});
}

void Problem2PrincipalDistanceArc() {
    using namespace Problem2;
    Path(ThinPen(Black), {DevicePt(PCorner1), DevicePt(PCorner3), DevicePt(PCorner2)});
    Line(ThinPen(DarkBlue), DevicePt(P), DevicePt(SBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SBar)}, R);
    Select(ThinPen(Red));
    const Pt p = DevicePt(P);
    DrawArc(CurveBox::Pixels(Trunc(DevicePt(D).x), Trunc(p.y - Sy(Distance2)), Trunc(p.x + Sx(Distance2)),
                             Trunc(p.y + Sy(Distance2))),
            DevicePt(D), DevicePt(SBar));
    DrawCircleNeedle(tx[ArrowTip], ty[ArrowTip], 13, -1 / std::tan(Radians(155)) + 0.46, 0);
}

void Problem2RadiusToSBar() {
    using namespace Problem2;
    Line(ThickPen(Red), DevicePt(M), DevicePt(SBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M), DevicePt(SBar)}, R);
    LabelBar(DevicePt(SBar), -3, 9, 7);
    Labels(18, Italic, {LabelNear(DevicePt(SBar), 22, -70, "R"), LabelNear(DevicePt(SBar), -3, 7, "S")});
}

// The doubly barred S̿: two bars over its letter.
void DoubleBarOver(int i) {
    using namespace Problem2;
    LabelBar(DevicePt(i), -15, -3, -15);
    LabelBar(DevicePt(i), -15, -3, -18);
}

void Problem2RabattedViewpoint() {
    using namespace Problem2;
    Line(ThickPen(Red), DevicePt(M), DevicePt(SDoubleBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M), DevicePt(SDoubleBar)}, R);
    DoubleBarOver(SDoubleBar);
    Labels(18, Italic, {LabelNear(DevicePt(M), -47, -70, "R"), LabelNear(DevicePt(SDoubleBar), -15, -15, "S")});
}

void Problem2SideThroughE() {
    using namespace Problem2;
    Line(ThickPen(DarkBlue), DevicePt(E), DevicePt(SDoubleBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SDoubleBar), DevicePt(E)}, R);
}

void Problem2SixtyDegreeSide() {
    using namespace Problem2;
    Line(ThickPen(DarkBlue), DevicePt(SDoubleBar), DevicePt(Point1));
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawArc(CurveBox::AboutDevice(DevicePt(SDoubleBar), Sx(50), Sy(50)), DevicePt(ArcStart), DevicePt(ArcEnd));
    const Pt ring = ShiftedBy(DevicePt(ArcStart), 41, -16);
    DrawCircle(ring.x, ring.y, Sy(3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point1), DevicePt(SDoubleBar)}, R);
    Labels(16, Regular, {LabelNear(DevicePt(ArcStart), 22, -21, "60"), LabelNear(DevicePt(Point1), -3, -22, "1")});
}

void Problem2SideToPoint1() {
    using namespace Problem2;
    Line(ThinPen(DarkBlue), DevicePt(A), DevicePt(Point1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point1), DevicePt(A)}, R);
}

void Problem2FootOfPoint1() {
    using namespace Problem2;
    Line(ThinPen(DarkGreen), DevicePt(Point1), Foot1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point1), Foot1()}, R);
}

// The secondary projection of the second side, in the pen
// Problem2FootOfPoint1 left.
void Problem2SecondarySide() {
    using namespace Problem2;
    Line(DevicePt(A1), Foot1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), Foot1()}, R);
}

void Problem2SideAC() {
    using namespace Problem2;
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(C));
    Line(DevicePt(A1), DevicePt(C1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C), DevicePt(C1), DevicePt(A1), DevicePt(A)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(C), -4, -23, "C"), LabelNear(DevicePt(C1), -6, 5, "C")});
    Labels(14, Regular, {LabelNear(DevicePt(C1), 4, 15, "1")});
}

// ============================ problem 3: the principal distance of a right angle
// Entries: 0 P, 1 D, 2-4 A, B, C, 5-7 A1, B1, C1; 8 E, 9 F (E1, F1 below
// them on h); 10 M, 11 O, 12 S̿, 13 S̄; 14 the left end of the base line k;
// 20-22, 23-25 and 26-28 the corner marks at M, at S̿ and at P.
double HalfCircleRadius3, Distance3;

void ComputeProblem3() {
    using namespace Problem3;
    const double s = 1.3;
    d.Set(P, 200, 385);
    d.Set(BaseLeft, 0, ty[P] + 110 * s);
    d.Set(A, tx[P] + 210 * s, ty[P] - 60 * s);
    d.Set(B, tx[A] - 100 * s, ty[A] + 10 * s);
    d.Set(C, tx[A] - 40 * s, ty[A] - 45 * s);
    d.Set(A1, tx[A], ty[BaseLeft]);
    d.Set(B1, tx[B], ty[BaseLeft] - 34 * s);
    d.Set(C1, tx[C], ty[BaseLeft] - 40 * s);
    MeetLevel(E, A1, d.Slope(A1, B1), ty[P]);
    PointAtX(d, E, B, d.Slope(B, A), tx[E]);
    MeetLevel(F, A1, d.Slope(A1, C1), ty[P]);
    PointAtX(d, F, C, d.Slope(C, A), tx[F]);
    const double kEF = d.Slope(E, F);
    d.Meet(M, E, kEF, P, -1 / kEF);
    Lerp(d, O, E, F, 0.5);
    HalfCircleRadius3 = Distance(d, O, E);
    const Crossings sDoubleBarCrossings = IntersectLineCircle({tx[O], ty[O]}, HalfCircleRadius3, {tx[M], ty[M]},
                                                              -1 / kEF);
    d.Set(SDoubleBar, sDoubleBarCrossings.a);
    const double r = Distance(d, M, SDoubleBar);
    // The viewpoint turned about PM is laid off 15 beyond the radius.
    const Crossings sBarCrossings = IntersectLineCircle({tx[M], ty[M]}, r + 15, {tx[P], ty[P]}, kEF);
    d.Set(SBar, sBarCrossings.a);
    Distance3 = Distance(d, P, SBar);
    d.Set(D, tx[P] - Distance3, ty[P]);
    PointAlong(d, MCorner1, M, kEF, 13, LargerX);
    PointAlong(d, MCorner2, M, -1 / kEF, 13, LargerX);
    PointAlong(d, MCorner3, MCorner2, kEF, 13, LargerX);
    const double kSE = d.Slope(SDoubleBar, E);
    PointAlong(d, SCorner1, SDoubleBar, kSE, 13, LargerX);
    PointAlong(d, SCorner2, SDoubleBar, -1 / kSE, 13, LargerX);
    PointAlong(d, SCorner3, SCorner2, kSE, 13, LargerX);
    PointAlong(d, PCorner1, P, kEF, 13, SmallerX);
    PointAlong(d, PCorner2, P, -1 / kEF, 13, SmallerX);
    PointAlong(d, PCorner3, PCorner2, kEF, 13, SmallerX);
    CopyTableToDevice(0, 99);
}

void Problem3Given() {
    using namespace Problem3;
    ComputeProblem3();
    ClearScreen();
    ShortHorizon(DevicePt(P).y);
    ShortHorizon(DevicePt(BaseLeft).y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P)}, R);
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(B));
    Line(DevicePt(A), DevicePt(C));
    Line(DevicePt(A1), DevicePt(B1));
    Line(DevicePt(A1), DevicePt(C1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(A1), DevicePt(B1), DevicePt(C1)}, R);
    Labels(
        18, Italic,
        {LabelNear(DeviceXY(BaseLeft, P), 10, 3, "h"), LabelNear(DevicePt(BaseLeft), 10, -20, "k"),
         LabelNear(DevicePt(P), 0, -21, "P"), LabelNear(DevicePt(A), 10, -8, "A"), LabelNear(DevicePt(B), -4, 4, "B"),
         LabelNear(DevicePt(C), 10, -8, "C"), LabelNear(DevicePt(A1), 2, -25, "A"), LabelNear(DevicePt(B1), -4, 4, "B"),
         LabelNear(DevicePt(C1), 10, -10, "C")});
    Labels(14, Regular,
           {LabelNear(DevicePt(A1), 12, -15, "1"), LabelNear(DevicePt(B1), 6, 14, "1"),
            LabelNear(DevicePt(C1), 19, 0, "1")});
    Text15_33Page4();
}

void Problem3SecondaryVanishingPoints() {
    using namespace Problem3;
    Select(ThinPen(DarkBlue));
    Line(DevicePt(B1), E1());
    Line(DevicePt(C1), F1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1), DevicePt(C1), E1(), F1()}, R);
    Labels(18, Italic, {LabelNear(E1(), -5, 5, "E"), LabelNear(F1(), 7, -23, "F")});
    Labels(14, Regular, {LabelNear(E1(), 5, 15, "1"), LabelNear(F1(), 17, -13, "1")});
    Text15_33Page5();
}

void Problem3VanishingPoints() {
    using namespace Problem3;
    Line(ThinPen(DarkGreen), E1(), DevicePt(E));
    Line(F1(), DevicePt(F));
    Line(ThinPen(DarkBlue), DevicePt(B), DevicePt(E));
    Line(DevicePt(C), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {E1(), F1(), DevicePt(E), DevicePt(F), DevicePt(B), DevicePt(C)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(E), -17, -7, "E"), LabelNear(DevicePt(F), 10, -10, "F")});
}

void Problem3VanishingLine() {
    using namespace Problem3;
    Line(ThickPen(Teal), DevicePt(E), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(F)}, R);
}

void Problem3PerpendicularPM() {
    using namespace Problem3;
    Line(ThinPen(DarkBlue), DevicePt(P), DevicePt(M));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M)}, R);
    Path(ThinPen(Black), {DevicePt(MCorner1), DevicePt(MCorner3), DevicePt(MCorner2)});
    Labels(18, Italic, {LabelNear(DevicePt(M), -3, -27, "M")});
}

void Problem3HalfCircle() {
    using namespace Problem3;
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDevice(DevicePt(O), Sx(HalfCircleRadius3), Sy(HalfCircleRadius3)), DevicePt(F), DevicePt(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O), DevicePt(E), DevicePt(F)}, R);
}

void Problem3RabattedViewpoint() {
    using namespace Problem3;
    Line(ThickPen(Red), DevicePt(M), DevicePt(SDoubleBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M), DevicePt(SDoubleBar)}, R);
    DoubleBarOver(SDoubleBar);
    Labels(18, Italic, {LabelNear(DevicePt(M), -32, -70, "R"), LabelNear(DevicePt(SDoubleBar), -15, -15, "S")});
}

void Problem3RightAngle() {
    using namespace Problem3;
    Path(ThickPen(DarkBlue), {DevicePt(E), DevicePt(SDoubleBar), DevicePt(F)});
    Path(ThinPen(Black), {DevicePt(SCorner1), DevicePt(SCorner3), DevicePt(SCorner2)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E), DevicePt(SDoubleBar), DevicePt(F)}, R);
}

void Problem3PrincipalDistance() {
    using namespace Problem3;
    Line(ThickPen(Red), DevicePt(M), DevicePt(SBar));
    Line(ThinPen(DarkBlue), DevicePt(P), DevicePt(SBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M), DevicePt(SBar)}, R);
    Path(ThinPen(Black), {DevicePt(PCorner1), DevicePt(PCorner3), DevicePt(PCorner2)});
    LabelBar(DevicePt(SBar), -3, 9, 8);
    Labels(18, Italic, {LabelNear(DevicePt(SBar), 25, -100, "R"), LabelNear(DevicePt(SBar), -3, 8, "S")});
}

// The principal distance carried onto the horizon: the arc from D to S̄.
void Problem3DistancePointD() {
    using namespace Problem3;
    Select(ThinPen(Red));
    const Pt p = DevicePt(P);
    DrawArc(CurveBox::AboutDevice(p, Sx(Distance3), Sy(Distance3)), {Trunc(p.x - Sx(Distance3)) + 0.0, p.y},
            DevicePt(SBar));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(D)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(D), -5, -21, "D")});
}

// ========================== problem 4: the principal point from a square
// Entries: 0 the base point (its y is h); 2-5 A, B, C, G; 10, 11 the points
// 1 and 2; 12 O, 5 above h; 13 the point 3; 14 D; 15 S̄; 16-19 the ends of
// the two 45-degree arcs.
double HalfCircleRadius4;
constexpr double FirstArcR = 50, SecondArcR = 40;

void ComputeProblem4() {
    using namespace Problem4;
    const double s = 2.3;
    d.Set(HorizonMark, 350, 520);
    d.Set(A, tx[HorizonMark] + 50 * s, ty[HorizonMark] - 50 * s);
    d.Set(B, tx[A] + 50 * s, ty[A] - 15 * s);
    d.Set(C, tx[B] + 30 * s, ty[A] + 10 * s);
    MeetLevel(Point1, B, d.Slope(A, B), ty[HorizonMark]);
    MeetLevel(Point2, B, d.Slope(B, C), ty[HorizonMark]);
    d.Meet(G, A, d.Slope(A, Point2), C, d.Slope(C, Point1));
    d.Set(O, (tx[Point1] + tx[Point2]) / 2, ty[HorizonMark] - 5);
    HalfCircleRadius4 = tx[Point2] - tx[O];
    MeetLevel(Point3, B, d.Slope(B, G), ty[HorizonMark]);
    // The rabatted viewpoint: on the half circle over 1-2, at the distance
    // a from 1 for which the line to 3 halves the right angle.
    const double twoR = tx[Point2] - tx[Point1], delta = tx[Point3] - tx[Point1];
    const double a = twoR / std::sqrt((twoR / delta - 1) * (twoR / delta - 1) + 1);
    const Crossings sBarCrossings = IntersectCircles({tx[O], ty[O]}, HalfCircleRadius4, {tx[Point1], ty[Point1]}, a);
    d.Set(SBar, sBarCrossings.a);
    const double dist = ty[HorizonMark] - ty[SBar];
    d.Set(D, tx[SBar] - dist + 20, ty[HorizonMark]);
    const double k1 = d.Slope(SBar, Point1), k3 = d.Slope(SBar, Point3);
    PointAlong(d, FirstArcOn1, SBar, k1, FirstArcR, SmallerX);
    PointAlong(d, FirstArcOn3, SBar, k3, FirstArcR, SmallerX);
    PointAlong(d, SecondArcOn3, SBar, k3, SecondArcR, SmallerX);
    PointAlong(d, SecondArcAcross, SBar, -1 / k1, SecondArcR, LargerX);
    CopyTableToDevice(0, 99);
}

Pt PrincipalP4() {
    using namespace Problem4;
    return DeviceXY(SBar, HorizonMark);
}

void Problem4Given() {
    using namespace Problem4;
    ComputeProblem4();
    ClearScreen();
    LineAcross(ThinPen(Black), DevicePt(HorizonMark).y);
    Select(ThickPen(DarkBlue));
    Select(GridBrush);
    PolygonOf({DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(G)});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(A), DevicePt(Point1));
    Line(DevicePt(C), DevicePt(Point2));
    Line(DevicePt(G), DevicePt(Point2));
    Line(DevicePt(G), DevicePt(Point1));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(G), DevicePt(Point1), DevicePt(Point2)}, R);
    Labels(18, Italic,
           {LabelNear({0, DevicePt(HorizonMark).y}, 10, 3, "h"), LabelNear(DevicePt(A), -3, -22, "A"),
            LabelNear(DevicePt(B), -8, -20, "B"), LabelNear(DevicePt(C), 0, -21, "C"),
            LabelNear(DevicePt(G), -19, 7, "G")});
    Labels(16, Regular, {LabelNear(DevicePt(Point1), -3, 4, "1"), LabelNear(DevicePt(Point2), -2, 4, "2")});
    Text15_33Page6();
}

void Problem4HalfCircle() {
    using namespace Problem4;
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDevice(DevicePt(O), Sx(HalfCircleRadius4), Sy(HalfCircleRadius4)), DevicePt(Point2),
            DevicePt(Point1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point1), DevicePt(Point2), DeviceXY(O, HorizonMark)}, R);
    Labels(18, Italic, {LabelNear(DeviceXY(O, HorizonMark), -6, 5, "O"), LabelNear(DevicePt(Point1), 70, -200, "R")});
    Text15_33Page7();
}

// The diagonal BG carried to its vanishing point 3, in the pen the step
// before left (black after the page, blue while the text is hidden).
void Problem4DiagonalVanishingPoint() {
    using namespace Problem4;
    Line(DevicePt(Point3), DevicePt(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point3), DevicePt(G), DevicePt(B)}, R);
    Labels(16, Regular, {LabelNear(DevicePt(Point3), -3, 4, "3")});
    Labels(Symbol18, {LabelNear(DevicePt(Point1), 220, 3, "D")});
}

void Problem4SideToSBar() {
    using namespace Problem4;
    Line(ThinPen(Red), DevicePt(Point1), DevicePt(SBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SBar)}, R);
    LabelBar(DevicePt(SBar), 9, 21, -13);
    const Pt mid = {(DevicePt(Point1).x + DevicePt(SBar).x) / 2, (DevicePt(Point1).y + DevicePt(SBar).y) / 2};
    Labels(18, Italic, {LabelNear(DevicePt(SBar), 9, -13, "S"), LabelNear(mid, 9, -30, "a")});
}

void Problem4HalvedRightAngle() {
    using namespace Problem4;
    Path(ThickPen(Red), {DevicePt(Point1), DevicePt(SBar), DevicePt(Point2)});
    Line(ThinPen(Red), DevicePt(Point3), DevicePt(SBar));
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawArc(CurveBox::AboutDevice(DevicePt(SBar), Sx(FirstArcR), Sy(FirstArcR)), DevicePt(FirstArcOn1),
            DevicePt(FirstArcOn3));
    DrawArc(CurveBox::AboutDevice(DevicePt(SBar), Sx(SecondArcR), Sy(SecondArcR)), DevicePt(SecondArcOn3),
            DevicePt(SecondArcAcross));
    const Pt ring = ShiftedBy(DevicePt(FirstArcOn1), 16, 27);
    DrawCircle(ring.x, ring.y, Sy(3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Point1), DevicePt(Point2), DevicePt(SBar), DevicePt(Point3)},
         R);
    Labels(16, Regular, {LabelNear(DevicePt(FirstArcOn1), -3, 22, "45")});
}

void Problem4PrincipalPoint() {
    using namespace Problem4;
    Line(ThinPen(DarkGreen), DevicePt(SBar), PrincipalP4());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SBar)}, R);
    Select(ColorBrush(DarkBlue));
    Dot(PrincipalP4(), R);
    Labels(18, Italic, {LabelNear(PrincipalP4(), -5, 5, "P")});
}

// D and the two equal ticks on S̄P and DP, in the pen and brush
// Problem4PrincipalPoint left.
void Problem4PrincipalDistance() {
    using namespace Problem4;
    Dots({DevicePt(D)}, R);
    Select(ThickPen(Black));
    Tick(DevicePt(SBar), -5, 102, 5, 98);
    Tick(DevicePt(D), 102, -5, 98, 5);
    Labels(18, Italic, {LabelNear(DevicePt(D), -5, 5, "D")});
}

// clang-format off
const StepRoutine Steps[] = {
    Problem1Given, Problem1PictureBase, Problem1Horizon, Problem1PlanRays, Problem1PicturePoints,
    Problem1PrincipalVertical, Problem1SecondaryRays, Problem1SecondaryProjection, Problem1TrueHeights,
    Problem1HeightRays, Problem1Perspective, Problem1SecondaryTraceAndVanishingPoint, Problem1TraceAndVanishingPoint,
    Problem2Given, Problem2SecondaryVanishingPoints, Problem2VanishingPoints, Problem2VanishingLine,
    Problem2PerpendicularPM, Problem2PrincipalDistanceArc, Problem2RadiusToSBar, Problem2RabattedViewpoint,
    Problem2SideThroughE, Problem2SixtyDegreeSide, Problem2SideToPoint1, Problem2FootOfPoint1, Problem2SecondarySide,
    Problem2SideAC, Problem3Given, Problem3SecondaryVanishingPoints, Problem3VanishingPoints, Problem3VanishingLine,
    Problem3PerpendicularPM, Problem3HalfCircle, Problem3RabattedViewpoint, Problem3RightAngle,
    Problem3PrincipalDistance, Problem3DistancePointD, Problem4Given, Problem4HalfCircle,
    Problem4DiagonalVanishingPoint, Problem4SideToSBar, Problem4HalvedRightAngle, Problem4PrincipalPoint,
    Problem4PrincipalDistance};
// clang-format on

}  // namespace

void Illustration15_33() { RunStep(Steps); }

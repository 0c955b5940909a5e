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
// Points in design units in the file's own table.
#include "chapters/ch15/ch15_32.h"

#include <cmath>

namespace {

constexpr double R = 2.5;  // the radius of every point mark

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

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
    d.Set(XEnd, X[O] - 170 * s, Y[O]);
    d.Set(YEnd, X[O] + 170 * s, Y[O]);
    d.Set(FieldTopLeft, X[XEnd], Y[O] + 30 * s);
    d.Set(FieldBottomRight, X[YEnd], Y[FieldTopLeft] + 180 * s);
    d.Set(ZEnd, X[O], Y[O] - 180 * s);
    d.Set(A2, X[O] + 30 * s, Y[O] - 35 * s);
    d.Set(A1, X[A2], Y[FieldTopLeft] + 30 * s);
    d.Set(B2, X[A2] + 110 * s, Y[A2] - 80 * s);
    d.Set(B1, X[B2], Y[A1] + 90 * s);
    d.Set(S2, X[O] - 100 * s, Y[O] - 60 * s);
    d.Set(S1, X[S2], Y[FieldTopLeft] + 80 * s);
    d.Set(P2, X[O], Y[S2]);
    d.Set(P1, X[O], Y[S1]);
    // The picture: base line k at y 335 from x 407, the principal vertical
    // 190 to its right; plan ordinates and heights magnified M1 times.
    const double kY = 335, kX = X[YEnd] + 15, px = kX + 190;
    d.Set(SImage1, px, kY + (X[O] - X[S2]) * M1);
    d.Set(PImage1, px, kY);
    d.Set(BaseLeft, kX, kY);
    d.Set(P, px, kY - (Y[O] - Y[S2] - 2) * M1);
    d.Set(Plan1, X[O], Y[A1]);
    d.Set(Plan2, X[O], Y[S1] + (X[O] - X[S1]) * d.Slope(S1, A1));
    d.Set(Plan3, X[O], Y[S1] + (X[O] - X[S1]) * d.Slope(S1, B1));
    d.Set(Plan4, X[O], Y[B1]);
    for (int i = 0; i < 4; ++i) d.Set(Picture1 + i, px - (Y[S1] - Y[Plan1 + i]) * M1, kY);
    d.Set(HeightTopA, X[Picture1], kY - (Y[O] - Y[A2]) * M1);
    d.Set(HeightTopB, X[Picture4], kY - (Y[O] - Y[B2]) * M1);
    PointAtX(d, AImage1, P, d.Slope(P, Picture1), X[Picture2]);
    PointAtX(d, BImage1, P, d.Slope(P, Picture4), X[Picture3]);
    PointAtX(d, AImage, P, d.Slope(P, HeightTopA), X[Picture2]);
    PointAtX(d, BImage, P, d.Slope(P, HeightTopB), X[Picture3]);
    const double secondarySlope = d.Slope(AImage1, BImage1);
    const Pt traceN1 = IntersectLines({X[AImage1], Y[AImage1]}, secondarySlope, {0, kY}, 0);
    d.Set(TraceN1, traceN1.x, traceN1.y);
    const Pt vanishingF1 = IntersectLines({X[AImage1], Y[AImage1]}, secondarySlope, {0, Y[P]}, 0);
    d.Set(VanishingF1, vanishingF1.x, vanishingF1.y);
    PointAtX(d, TraceN, BImage, d.Slope(BImage, AImage), X[TraceN1]);
    PointAtX(d, VanishingF, BImage, d.Slope(BImage, AImage), X[VanishingF1]);
}

void Problem1Given() {
    using namespace Problem1;
    SetCaption("    15.33  Разные  задачи");
    SelectTextColour(BlackText);
    ComputeProblem1();
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    DrawRectangle(d.At(FieldTopLeft).x, d.At(FieldTopLeft).y, d.At(FieldBottomRight).x, d.At(FieldBottomRight).y);
    d.Line(ThinPen(Black), XEnd, YEnd);
    Line(d.XOfYOf(O, FieldTopLeft), ShiftedBy(d.XOfYOf(O, FieldBottomRight), 0, 30));
    d.Line(O, ZEnd);
    Line(ThickPen(Black), d.XOfYOf(O, FieldTopLeft), d.XOfYOf(O, FieldBottomRight));
    d.Line(ThickPen(DarkBlue), A2, B2);
    d.Line(A1, B1);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(S2, P2);
    d.Line(S1, P1);
    d.Dots({S2, S1}, R);
    d.Line(ThinPen(DarkGreen), A2, A1);
    d.Line(B2, B1);
    d.Line(S2, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A2, A1, B2, B1, P2, P1}, R);
    const Pt axisLeft = d.At(XEnd), axisRight = d.At(YEnd), fieldLeftBottom = d.XOfYOf(XEnd, FieldBottomRight),
             oBottom = d.XOfYOf(O, FieldBottomRight);
    Labels(18, Regular,
           {LabelNear(axisLeft, 5, -20, "X"), LabelNear(d.XOfYOf(O, ZEnd), -15, 3, "Z"),
            LabelNear(axisRight, -15, -20, "Y"), LabelNear(fieldLeftBottom, 10, -25, "П"),
            LabelNear(oBottom, -15, 12, "Y")});
    Labels(18, Italic,
           {LabelNear(d.At(A2), -5, -30, "A"), LabelNear(d.At(A1), -5, 6, "A"), LabelNear(d.At(B2), -5, -25, "B"),
            LabelNear(d.At(B1), -5, 6, "B"), LabelNear(d.At(S2), -24, -12, "S"), LabelNear(d.At(S1), -24, -12, "S"),
            LabelNear(d.At(P2), -19, -25, "P"), LabelNear(d.At(P1), -19, -25, "P"), LabelNear(oBottom, 8, -25, "k")});
    Labels(14, Regular,
           {LabelNear(fieldLeftBottom, 22, -16, "1"), LabelNear(d.At(A1), 5, 16, "1"), LabelNear(d.At(B1), 5, 16, "1"),
            LabelNear(d.At(A2), 5, -20, "2"), LabelNear(d.At(B2), 5, -15, "2"), LabelNear(d.At(S2), -14, -2, "2"),
            LabelNear(d.At(S1), -14, -2, "1"), LabelNear(d.At(P2), -10, -15, "2"), LabelNear(d.At(P1), -10, -15, "1")});
    Text15_33Page1();
}

void Problem1PictureBase() {
    using namespace Problem1;
    LineToRightEdge(ThickPen(Black), d.At(BaseLeft));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(SImage1, PImage1);
    d.Dots({SImage1}, R);
    Select(ColorBrush(White));
    d.Dots({PImage1}, R);
    const Pt mark = d.XOfYOf(YEnd, P);
    d.Labels(18, Times, Italic, {{BaseLeft, 5, 4, "k"}});
    Labels(17, Italic,
           {LabelNear(d.At(SImage1), -21, -15, "S"), LabelNear(d.At(PImage1), -20, 4, "P"),
            LabelNear(mark, 100, -100, "M")});
    d.Labels(14, Times, Regular, {{SImage1, -12, -5, "1"}, {PImage1, -11, 14, "1"}});
    Labels(17, Regular, {LabelNear(mark, 120, -100, "2 : 1")});
}

void Problem1Horizon() {
    using namespace Problem1;
    LineToRightEdge(ThickPen(Black), d.XOfYOf(BaseLeft, P));
    Labels(18, Italic, {LabelNear(d.XOfYOf(BaseLeft, P), 5, -20, "h")});
}

void Problem1PlanRays() {
    using namespace Problem1;
    d.Line(ThinPen(Red), A1, S1);
    d.Line(B1, S1);
    d.Line(ThinPen(DarkGreen), A1, Plan1);
    d.Line(B1, Plan4);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, Plan1, Plan4, Plan2, Plan3}, R);
    d.Labels(16, Times, Regular, {{Plan1, 5, -15, "1"}, {Plan2, 5, 3, "2"}, {Plan3, 5, -15, "3"}, {Plan4, 5, 3, "4"}});
}

void Problem1PicturePoints() {
    using namespace Problem1;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture1, Picture2, Picture3, Picture4}, R);
    d.Labels(16, Times, Regular,
             {{Picture1, -4, 3, "1"}, {Picture2, -2, 3, "2"}, {Picture3, -2, 3, "3"}, {Picture4, -2, 3, "4"}});
}

void Problem1PrincipalVertical() {
    using namespace Problem1;
    d.Line(ThinPen(DarkBlue), PImage1, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P, PImage1}, R);
    d.Labels(16, Times, Italic, {{P, -7, -18, "P"}});
}

void Problem1SecondaryRays() {
    using namespace Problem1;
    d.Line(ThinPen(DarkGreen), Picture1, P);
    d.Line(Picture4, P);
    d.Line(ThinPen(Red), Picture2, AImage1);
    d.Line(Picture3, BImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage1, BImage1, P, Picture1, Picture2, Picture3, Picture4}, R);
}

void Problem1SecondaryProjection() {
    using namespace Problem1;
    d.Line(ThickPen(DarkBlue), AImage1, BImage1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage1, BImage1}, R);
    d.Labels(17, Times, Italic, {{AImage1, 7, 0, "A"}, {BImage1, -18, 8, "B"}});
    d.Labels(14, Times, Regular, {{AImage1, 17, 9, "1"}, {BImage1, -8, 17, "1"}});
}

void Problem1TrueHeights() {
    using namespace Problem1;
    d.Line(ThickPen(DarkGreen), Picture1, HeightTopA);
    d.Line(Picture4, HeightTopB);
    Line(d.At(A2), d.XOfYOf(A2, O));
    Line(d.At(B2), d.XOfYOf(B2, O));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture1, Picture4, A2, B2}, R);
    Labels(Symbol17, {LabelNear(d.At(Picture1), -20, -40, "D"), LabelNear(d.At(Picture4), 8, -50, "D"),
                      LabelNear(d.XOfYOf(A2, O), 8, -30, "D"), LabelNear(d.XOfYOf(B2, O), -20, -50, "D")});
    Labels(14, Regular,
           {LabelNear(d.At(Picture1), -10, -31, "1"), LabelNear(d.At(Picture4), 18, -41, "2"),
            LabelNear(d.XOfYOf(A2, O), 18, -21, "1"), LabelNear(d.XOfYOf(B2, O), -10, -41, "2")});
}

void Problem1HeightRays() {
    using namespace Problem1;
    d.Line(ThinPen(DarkBlue), HeightTopA, P);
    d.Line(HeightTopB, P);
}

void Problem1Perspective() {
    using namespace Problem1;
    d.Line(ThickPen(DarkBlue), AImage, BImage);
    d.Line(ThinPen(DarkBlue), AImage1, AImage);
    d.Line(BImage1, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, BImage, AImage1, BImage1}, R);
    d.Labels(17, Times, Italic, {{AImage, -7, -21, "A"}, {BImage, -7, -21, "B"}});
}

// The line A'1 B'1 carried to the base line and the horizon, in the pen
// Problem1Perspective left.
void Problem1SecondaryTraceAndVanishingPoint() {
    using namespace Problem1;
    d.Line(AImage1, TraceN1);
    d.Line(BImage1, VanishingF1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage1, BImage1, TraceN1, VanishingF1}, R);
    d.Labels(17, Times, Italic, {{TraceN1, -7, 4, "N"}, {VanishingF1, -7, 4, "F"}});
    d.Labels(14, Times, Regular, {{TraceN1, 4, 13, "1"}, {VanishingF1, 3, 13, "1"}});
}

void Problem1TraceAndVanishingPoint() {
    using namespace Problem1;
    d.Line(ThickPen(DarkBlue), AImage, TraceN);
    d.Line(BImage, VanishingF);
    d.Line(ThinPen(DarkBlue), TraceN, TraceN1);
    d.Line(VanishingF, VanishingF1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, BImage, TraceN1, VanishingF1, TraceN, VanishingF}, R);
    d.Labels(17, Times, Italic, {{TraceN, -7, -21, "N"}, {VanishingF, -14, 12, "F"}});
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
    d.Set(D, X[P] - Distance2, Y[P]);
    d.Set(A, X[P] + 200 * s, Y[P] - 60 * s);
    d.Set(B, X[A] - 100 * s, Y[A] + 10 * s);
    d.Set(A1, X[A], Y[P] + 120 * s);
    d.Set(B1, X[B], Y[A1] - 40 * s);
    d.Set(T, X[A] - 40 * s, Y[A] - 50 * s);
    d.Set(T1, X[T], Y[A1] - 40 * s);
    MeetLevel(d, E, A1, d.Slope(A1, B1), Y[P]);
    PointAtX(d, E, B, d.Slope(B, A), X[E]);
    MeetLevel(d, F, A1, d.Slope(A1, T1), Y[P]);
    PointAtX(d, F, T, d.Slope(T, A), X[F]);
    const double kEF = d.Slope(E, F);
    d.Meet(M, E, kEF, P, -1 / kEF);
    const Crossings sBarCrossings = PointsAlong({X[P], Y[P]}, kEF, Distance2);
    d.Set(SBar, sBarCrossings.a);
    const double r = Distance(d, M, SBar) - 27;  // the radius of the rabatment, kept 27 short
    const Crossings sDoubleBarCrossings = PointsAlong({X[M], Y[M]}, -1 / kEF, r);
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
    d.Set(ArrowTip, X[P] + Distance2 * std::cos(Radians(155)), Y[P] + Distance2 * std::sin(Radians(155)));
    PointAlong(d, ArcStart, SDoubleBar, kSE, 50, LargerX);
    PointAlong(d, ArcEnd, SDoubleBar, k2, 50, LargerX);
    d.Set(C, 0.2 * X[A] + 0.8 * X[Point1], 0.2 * Y[A] + 0.8 * Y[Point1]);
    d.Set(C1, X[C], 0.2 * Y[A1] + 0.8 * Y[P]);
}

Pt E1() {
    using namespace Problem2;
    return d.XOfYOf(E, P);
}
Pt F1() {
    using namespace Problem2;
    return d.XOfYOf(F, P);
}
Pt Foot1() {
    using namespace Problem2;
    return d.XOfYOf(Point1, P);
}
// The horizon of problems 2 and 3, from the left edge to design x 600.
void ShortHorizon(double y) { Line(ThinPen(Black), {0, y}, MovedBy({0, y}, 600, 0)); }

void Problem2Given() {
    using namespace Problem2;
    ComputeProblem2();
    ClearScreen();
    ShortHorizon(d.At(P).y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, T, T1}, R);
    d.Line(ThickPen(DarkBlue), A, B);
    d.Line(A1, B1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, A1, B1}, R);
    Labels(18, Italic,
           {LabelNear({0, d.At(P).y}, 10, 3, "h"), LabelNear(d.At(P), -2, -21, "P"), LabelNear(d.At(D), -10, -21, "D"),
            LabelNear(d.At(A), 10, -8, "A"), LabelNear(d.At(B), -4, 4, "B"), LabelNear(d.At(T), 10, -8, "T"),
            LabelNear(d.At(A1), 10, -8, "A"), LabelNear(d.At(B1), -4, 4, "B"), LabelNear(d.At(T1), 10, -10, "T")});
    d.Labels(14, Times, Regular, {{A1, 20, 2, "1"}, {B1, 6, 14, "1"}, {T1, 19, 0, "1"}});
    Text15_33Page2();
}

void Problem2SecondaryVanishingPoints() {
    using namespace Problem2;
    Select(ThinPen(DarkBlue));
    Line(d.At(B1), E1());
    Line(d.At(A1), F1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A1), d.At(B1), E1(), F1()}, R);
    Labels(18, Italic, {LabelNear(E1(), -5, 5, "E"), LabelNear(F1(), 7, -23, "F")});
    Labels(14, Regular, {LabelNear(E1(), 5, 15, "1"), LabelNear(F1(), 17, -13, "1")});
    Text15_33Page3();
}

void Problem2VanishingPoints() {
    using namespace Problem2;
    Line(ThinPen(DarkGreen), E1(), d.At(E));
    Line(F1(), d.At(F));
    d.Line(ThinPen(DarkBlue), B, E);
    d.Line(A, F);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A), d.At(B), E1(), F1(), d.At(E), d.At(F)}, R);
    d.Labels(18, Times, Italic, {{E, -17, -7, "E"}, {F, 10, -10, "F"}});
}

void Problem2VanishingLine() {
    using namespace Problem2;
    d.Line(ThickPen(Teal), E, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, F}, R);
}

void Problem2PerpendicularPM() {
    using namespace Problem2;
    d.Line(ThinPen(DarkBlue), P, M);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M}, R);
    d.Path(ThinPen(Black), {MCorner1, MCorner3, MCorner2});
    d.Labels(17, Times, Italic, {{M, -7, -27, "M"}});
}

void Problem2PrincipalDistanceArc() {
    using namespace Problem2;
    d.Path(ThinPen(Black), {PCorner1, PCorner3, PCorner2});
    d.Line(ThinPen(DarkBlue), P, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar}, R);
    Select(ThinPen(Red));
    const Pt p = d.At(P), r = d.Radii(Distance2, Distance2);
    DrawArc(CurveBox::Pixels(Trunc(d.At(D).x), Trunc(p.y - r.y), Trunc(p.x + r.x), Trunc(p.y + r.y)), d.At(D),
            d.At(SBar));
    DrawCircleNeedle(X[ArrowTip], Y[ArrowTip], 13, -1 / std::tan(Radians(155)) + 0.46, 0);
}

void Problem2RadiusToSBar() {
    using namespace Problem2;
    d.Line(ThickPen(Red), M, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, SBar}, R);
    LabelBar(d.At(SBar), -3, 9, 7);
    d.Labels(18, Times, Italic, {{SBar, 22, -70, "R"}, {SBar, -3, 7, "S"}});
}

// The doubly barred S̿: two bars over its letter.
void DoubleBarOver(int i) {
    using namespace Problem2;
    LabelBar(d.At(i), -15, -3, -15);
    LabelBar(d.At(i), -15, -3, -18);
}

void Problem2RabattedViewpoint() {
    using namespace Problem2;
    d.Line(ThickPen(Red), M, SDoubleBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, SDoubleBar}, R);
    DoubleBarOver(SDoubleBar);
    d.Labels(18, Times, Italic, {{M, -47, -70, "R"}, {SDoubleBar, -15, -15, "S"}});
}

void Problem2SideThroughE() {
    using namespace Problem2;
    d.Line(ThickPen(DarkBlue), E, SDoubleBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SDoubleBar, E}, R);
}

void Problem2SixtyDegreeSide() {
    using namespace Problem2;
    d.Line(ThickPen(DarkBlue), SDoubleBar, Point1);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawArc(CurveBox::AboutDevice(d.At(SDoubleBar), d.Length(50), d.Length(50)), d.At(ArcStart), d.At(ArcEnd));
    const Pt ring = ShiftedBy(d.At(ArcStart), 41, -16);
    DrawCircle(ring.x, ring.y, d.Length(3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, SDoubleBar}, R);
    d.Labels(16, Times, Regular, {{ArcStart, 22, -21, "60"}, {Point1, -3, -22, "1"}});
}

void Problem2SideToPoint1() {
    using namespace Problem2;
    d.Line(ThinPen(DarkBlue), A, Point1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, A}, R);
}

void Problem2FootOfPoint1() {
    using namespace Problem2;
    Line(ThinPen(DarkGreen), d.At(Point1), Foot1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(Point1), Foot1()}, R);
}

// The secondary projection of the second side, in the pen
// Problem2FootOfPoint1 left.
void Problem2SecondarySide() {
    using namespace Problem2;
    Line(d.At(A1), Foot1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A1), Foot1()}, R);
}

void Problem2SideAC() {
    using namespace Problem2;
    d.Line(ThickPen(DarkBlue), A, C);
    d.Line(A1, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, C1, A1, A}, R);
    d.Labels(18, Times, Italic, {{C, -4, -23, "C"}, {C1, -6, 5, "C"}});
    d.Labels(14, Times, Regular, {{C1, 4, 15, "1"}});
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
    d.Set(BaseLeft, 0, Y[P] + 110 * s);
    d.Set(A, X[P] + 210 * s, Y[P] - 60 * s);
    d.Set(B, X[A] - 100 * s, Y[A] + 10 * s);
    d.Set(C, X[A] - 40 * s, Y[A] - 45 * s);
    d.Set(A1, X[A], Y[BaseLeft]);
    d.Set(B1, X[B], Y[BaseLeft] - 34 * s);
    d.Set(C1, X[C], Y[BaseLeft] - 40 * s);
    MeetLevel(d, E, A1, d.Slope(A1, B1), Y[P]);
    PointAtX(d, E, B, d.Slope(B, A), X[E]);
    MeetLevel(d, F, A1, d.Slope(A1, C1), Y[P]);
    PointAtX(d, F, C, d.Slope(C, A), X[F]);
    const double kEF = d.Slope(E, F);
    d.Meet(M, E, kEF, P, -1 / kEF);
    Lerp(d, O, E, F, 0.5);
    HalfCircleRadius3 = Distance(d, O, E);
    const Crossings sDoubleBarCrossings = IntersectLineCircle({X[O], Y[O]}, HalfCircleRadius3, {X[M], Y[M]}, -1 / kEF);
    d.Set(SDoubleBar, sDoubleBarCrossings.a);
    const double r = Distance(d, M, SDoubleBar);
    // The viewpoint turned about PM is laid off 15 beyond the radius.
    const Crossings sBarCrossings = IntersectLineCircle({X[M], Y[M]}, r + 15, {X[P], Y[P]}, kEF);
    d.Set(SBar, sBarCrossings.a);
    Distance3 = Distance(d, P, SBar);
    d.Set(D, X[P] - Distance3, Y[P]);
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
}

void Problem3Given() {
    using namespace Problem3;
    ComputeProblem3();
    ClearScreen();
    ShortHorizon(d.At(P).y);
    ShortHorizon(d.At(BaseLeft).y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P}, R);
    d.Line(ThickPen(DarkBlue), A, B);
    d.Line(A, C);
    d.Line(A1, B1);
    d.Line(A1, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, A1, B1, C1}, R);
    Labels(18, Italic,
           {LabelNear(d.XOfYOf(BaseLeft, P), 10, 3, "h"), LabelNear(d.At(BaseLeft), 10, -20, "k"),
            LabelNear(d.At(P), 0, -21, "P"), LabelNear(d.At(A), 10, -8, "A"), LabelNear(d.At(B), -4, 4, "B"),
            LabelNear(d.At(C), 10, -8, "C"), LabelNear(d.At(A1), 2, -25, "A"), LabelNear(d.At(B1), -4, 4, "B"),
            LabelNear(d.At(C1), 10, -10, "C")});
    d.Labels(14, Times, Regular, {{A1, 12, -15, "1"}, {B1, 6, 14, "1"}, {C1, 19, 0, "1"}});
    Text15_33Page4();
}

void Problem3SecondaryVanishingPoints() {
    using namespace Problem3;
    Select(ThinPen(DarkBlue));
    Line(d.At(B1), E1());
    Line(d.At(C1), F1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(B1), d.At(C1), E1(), F1()}, R);
    Labels(18, Italic, {LabelNear(E1(), -5, 5, "E"), LabelNear(F1(), 7, -23, "F")});
    Labels(14, Regular, {LabelNear(E1(), 5, 15, "1"), LabelNear(F1(), 17, -13, "1")});
    Text15_33Page5();
}

void Problem3VanishingPoints() {
    using namespace Problem3;
    Line(ThinPen(DarkGreen), E1(), d.At(E));
    Line(F1(), d.At(F));
    d.Line(ThinPen(DarkBlue), B, E);
    d.Line(C, F);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {E1(), F1(), d.At(E), d.At(F), d.At(B), d.At(C)}, R);
    d.Labels(18, Times, Italic, {{E, -17, -7, "E"}, {F, 10, -10, "F"}});
}

void Problem3VanishingLine() {
    using namespace Problem3;
    d.Line(ThickPen(Teal), E, F);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, F}, R);
}

void Problem3PerpendicularPM() {
    using namespace Problem3;
    d.Line(ThinPen(DarkBlue), P, M);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M}, R);
    d.Path(ThinPen(Black), {MCorner1, MCorner3, MCorner2});
    d.Labels(18, Times, Italic, {{M, -3, -27, "M"}});
}

void Problem3HalfCircle() {
    using namespace Problem3;
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDevice(d.At(O), d.Length(HalfCircleRadius3), d.Length(HalfCircleRadius3)), d.At(F), d.At(E));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O, E, F}, R);
}

void Problem3RabattedViewpoint() {
    using namespace Problem3;
    d.Line(ThickPen(Red), M, SDoubleBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, SDoubleBar}, R);
    DoubleBarOver(SDoubleBar);
    d.Labels(18, Times, Italic, {{M, -32, -70, "R"}, {SDoubleBar, -15, -15, "S"}});
}

void Problem3RightAngle() {
    using namespace Problem3;
    d.Path(ThickPen(DarkBlue), {E, SDoubleBar, F});
    d.Path(ThinPen(Black), {SCorner1, SCorner3, SCorner2});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, SDoubleBar, F}, R);
}

void Problem3PrincipalDistance() {
    using namespace Problem3;
    d.Line(ThickPen(Red), M, SBar);
    d.Line(ThinPen(DarkBlue), P, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, SBar}, R);
    d.Path(ThinPen(Black), {PCorner1, PCorner3, PCorner2});
    LabelBar(d.At(SBar), -3, 9, 8);
    d.Labels(18, Times, Italic, {{SBar, 25, -100, "R"}, {SBar, -3, 8, "S"}});
}

// The principal distance carried onto the horizon: the arc from D to S̄.
void Problem3DistancePointD() {
    using namespace Problem3;
    Select(ThinPen(Red));
    const Pt p = d.At(P), r = d.Radii(Distance3, Distance3);
    DrawArc(CurveBox::AboutDevice(p, d.Length(Distance3), d.Length(Distance3)), {Trunc(p.x - r.x) + 0.0, p.y},
            d.At(SBar));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, R);
    d.Labels(18, Times, Italic, {{D, -5, -21, "D"}});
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
    d.Set(A, X[HorizonMark] + 50 * s, Y[HorizonMark] - 50 * s);
    d.Set(B, X[A] + 50 * s, Y[A] - 15 * s);
    d.Set(C, X[B] + 30 * s, Y[A] + 10 * s);
    MeetLevel(d, Point1, B, d.Slope(A, B), Y[HorizonMark]);
    MeetLevel(d, Point2, B, d.Slope(B, C), Y[HorizonMark]);
    d.Meet(G, A, d.Slope(A, Point2), C, d.Slope(C, Point1));
    d.Set(O, (X[Point1] + X[Point2]) / 2, Y[HorizonMark] - 5);
    HalfCircleRadius4 = X[Point2] - X[O];
    MeetLevel(d, Point3, B, d.Slope(B, G), Y[HorizonMark]);
    // The rabatted viewpoint: on the half circle over 1-2, at the distance
    // a from 1 for which the line to 3 halves the right angle.
    const double twoR = X[Point2] - X[Point1], delta = X[Point3] - X[Point1];
    const double a = twoR / std::sqrt((twoR / delta - 1) * (twoR / delta - 1) + 1);
    const Crossings sBarCrossings = IntersectCircles({X[O], Y[O]}, HalfCircleRadius4, {X[Point1], Y[Point1]}, a);
    d.Set(SBar, sBarCrossings.a);
    const double dist = Y[HorizonMark] - Y[SBar];
    d.Set(D, X[SBar] - dist + 20, Y[HorizonMark]);
    const double k1 = d.Slope(SBar, Point1), k3 = d.Slope(SBar, Point3);
    PointAlong(d, FirstArcOn1, SBar, k1, FirstArcR, SmallerX);
    PointAlong(d, FirstArcOn3, SBar, k3, FirstArcR, SmallerX);
    PointAlong(d, SecondArcOn3, SBar, k3, SecondArcR, SmallerX);
    PointAlong(d, SecondArcAcross, SBar, -1 / k1, SecondArcR, LargerX);
}

Pt PrincipalP4() {
    using namespace Problem4;
    return d.XOfYOf(SBar, HorizonMark);
}

void Problem4Given() {
    using namespace Problem4;
    ComputeProblem4();
    ClearScreen();
    LineAcross(ThinPen(Black), d.At(HorizonMark).y);
    Select(ThickPen(DarkBlue));
    Select(GridBrush);
    d.Polygon({A, B, C, G});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(A, Point1);
    d.Line(C, Point2);
    d.Line(G, Point2);
    d.Line(G, Point1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, G, Point1, Point2}, R);
    Labels(18, Italic,
           {LabelNear({0, d.At(HorizonMark).y}, 10, 3, "h"), LabelNear(d.At(A), -3, -22, "A"),
            LabelNear(d.At(B), -8, -20, "B"), LabelNear(d.At(C), 0, -21, "C"), LabelNear(d.At(G), -19, 7, "G")});
    d.Labels(16, Times, Regular, {{Point1, -3, 4, "1"}, {Point2, -2, 4, "2"}});
    Text15_33Page6();
}

void Problem4HalfCircle() {
    using namespace Problem4;
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDevice(d.At(O), d.Length(HalfCircleRadius4), d.Length(HalfCircleRadius4)), d.At(Point2),
            d.At(Point1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(Point1), d.At(Point2), d.XOfYOf(O, HorizonMark)}, R);
    Labels(18, Italic, {LabelNear(d.XOfYOf(O, HorizonMark), -6, 5, "O"), LabelNear(d.At(Point1), 70, -200, "R")});
    Text15_33Page7();
}

// The diagonal BG carried to its vanishing point 3, in the pen the step
// before left (black after the page, blue while the text is hidden).
void Problem4DiagonalVanishingPoint() {
    using namespace Problem4;
    d.Line(Point3, B);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3, G, B}, R);
    d.Labels(16, Times, Regular, {{Point3, -3, 4, "3"}});
    Labels(Symbol18, {LabelNear(d.At(Point1), 220, 3, "D")});
}

void Problem4SideToSBar() {
    using namespace Problem4;
    d.Line(ThinPen(Red), Point1, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar}, R);
    LabelBar(d.At(SBar), 9, 21, -13);
    const Pt mid = {(d.At(Point1).x + d.At(SBar).x) / 2, (d.At(Point1).y + d.At(SBar).y) / 2};
    Labels(18, Italic, {LabelNear(d.At(SBar), 9, -13, "S"), LabelNear(mid, 9, -30, "a")});
}

void Problem4HalvedRightAngle() {
    using namespace Problem4;
    d.Path(ThickPen(Red), {Point1, SBar, Point2});
    d.Line(ThinPen(Red), Point3, SBar);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawArc(CurveBox::AboutDevice(d.At(SBar), d.Length(FirstArcR), d.Length(FirstArcR)), d.At(FirstArcOn1),
            d.At(FirstArcOn3));
    DrawArc(CurveBox::AboutDevice(d.At(SBar), d.Length(SecondArcR), d.Length(SecondArcR)), d.At(SecondArcOn3),
            d.At(SecondArcAcross));
    const Pt ring = ShiftedBy(d.At(FirstArcOn1), 16, 27);
    DrawCircle(ring.x, ring.y, d.Length(3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, Point2, SBar, Point3}, R);
    d.Labels(16, Times, Regular, {{FirstArcOn1, -3, 22, "45"}});
}

void Problem4PrincipalPoint() {
    using namespace Problem4;
    Line(ThinPen(DarkGreen), d.At(SBar), PrincipalP4());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar}, R);
    Select(ColorBrush(DarkBlue));
    Dot(PrincipalP4(), R);
    Labels(18, Italic, {LabelNear(PrincipalP4(), -5, 5, "P")});
}

// D and the two equal ticks on S̄P and DP, in the pen and brush
// Problem4PrincipalPoint left.
void Problem4PrincipalDistance() {
    using namespace Problem4;
    d.Dots({D}, R);
    Select(ThickPen(Black));
    Tick(d.At(SBar), -5, 102, 5, 98);
    Tick(d.At(D), 102, -5, 98, 5);
    d.Labels(18, Times, Italic, {{D, -5, 5, "D"}});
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

const Drawing& ill15_33::Points() { return d; }

void Illustration15_33() { RunStep(Steps); }

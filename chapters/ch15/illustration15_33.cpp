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

// Each problem keeps its points in a table of its own, computed from its
// givens by its Compute routine at its first step.

// Problem 1: the segment AB given by its front view (index 2) and plan
// (index 1) with S and P, and its perspective drawn M1 times as large beside
// the views.
namespace Problem1 {
// clang-format off
enum : int {
    O, XEnd, YEnd, FieldTopLeft, FieldBottomRight, ZEnd,   // the origin, the axis's ends, the field, the Z axis's end
    A2, A1, B2, B1, S2, S1, P2, P1,   // A2, A1, B2, B1, S2, S1, P2, P1
    SImage1, PImage1, BaseLeft, P,   // S'1, P'1 (the principal vertical's foot on k), k's left end, P on the horizon
    Plan1, Plan2, Plan3, Plan4, Picture1, Picture2, Picture3, Picture4, HeightTopA, HeightTopB,   // the plan points 1-4 on the plan trace k, the picture points 1-4, the tops of the true heights
    AImage1, BImage1, AImage, BImage, TraceN1, VanishingF1, TraceN, VanishingF, PointCount   // A'1, B'1, A', B', the trace N and the vanishing point F with their secondary projections
};
// clang-format on
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Problem1

// Problem 2: the 60-degree angle in the plane of the line AB and the point
// T; the viewpoint rabatted about the vanishing line EF into S bar and S
// double bar.
namespace Problem2 {
// clang-format off
enum : int {
    P, D, A, B, A1, B1, T, T1, E, F,   // P, D, A, B, A1, B1, T, T1, E and F (E1, F1 below them on h)
    M, SBar, SDoubleBar, Point1, ArrowTip,   // M, S bar, S double bar, the point 1, the arrow's tip on the arc D S bar
    MCorner1, MCorner2, MCorner3, PCorner1, PCorner2, PCorner3, ArcStart, ArcEnd, C, C1, PointCount   // the corner marks at M and at P, the ends of the 60-degree arc, C, C1
};
// clang-format on
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Problem2

// Problem 3: the principal distance for which the angle ABC is right: S
// double bar on the half circle over EF about O.
namespace Problem3 {
using namespace further_perspective_problems::problem3;  // its points (chapters/ch15/ch15_32.h)
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Problem3

// Problem 4: the principal point and distance from the perspective ABCG of a
// square: its sides vanish in 1 and 2, its diagonal BG in 3; S bar on the
// half circle over 1-2 about O.
namespace Problem4 {
using namespace further_perspective_problems::problem4;  // its points (chapters/ch15/ch15_32.h)
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Problem4

// The view of the problem on the screen, set as each problem lays out its
// points: what the tests read.
const View* Shown = &Problem1::d;

// ===================================== problem 1: the perspective of AB
constexpr double M1 = 1.9;  // the picture's magnification

// The givens, in units of the views' scale from O at (205, 285) on the
// axis: the axis 170 either side of O, the plan's field 30 below it and
// 180 deep, the Z axis 180 up; A'' 30 right of and 35 above O, A' 30 into
// the field; B'' 110 right of and 80 above A'', B' 90 below A'; S'' 100
// left of and 60 above O, S' 80 into the field.  The picture: k at y 335
// from 15 right of the axis's end, the principal vertical 190 right of
// k's start; the figure sets P 2 units (of the views) lower than S''.
constexpr double ViewsScale = 1.1;
constexpr Pt Origin1 = {205, 285};
constexpr double AxisHalf = 170, FieldBelowAxis = 30, FieldDepth = 180, ZAxisLength = 180;
constexpr Pt A2FromO = {30, -35}, B2FromA2 = {110, -80}, S2FromO = {-100, -60};
constexpr double A1IntoField = 30, B1BelowA1 = 90, S1IntoField = 80;
constexpr double PictureBaseY1 = 335, PictureGap = 15, PrincipalVerticalAlong = 190, PBelowS2 = 2;

void ComputeProblem1() {
    using namespace Problem1;
    Shown = &d;
    const double s = ViewsScale;
    d.Set(O, Origin1);
    d.Set(XEnd, Table[O].x - AxisHalf * s, Table[O].y);
    d.Set(YEnd, Table[O].x + AxisHalf * s, Table[O].y);
    d.Set(FieldTopLeft, Table[XEnd].x, Table[O].y + FieldBelowAxis * s);
    d.Set(FieldBottomRight, Table[YEnd].x, Table[FieldTopLeft].y + FieldDepth * s);
    d.Set(ZEnd, Table[O].x, Table[O].y - ZAxisLength * s);
    d.Set(A2, Table[O].x + A2FromO.x * s, Table[O].y + A2FromO.y * s);
    d.Set(A1, Table[A2].x, Table[FieldTopLeft].y + A1IntoField * s);
    d.Set(B2, Table[A2].x + B2FromA2.x * s, Table[A2].y + B2FromA2.y * s);
    d.Set(B1, Table[B2].x, Table[A1].y + B1BelowA1 * s);
    d.Set(S2, Table[O].x + S2FromO.x * s, Table[O].y + S2FromO.y * s);
    d.Set(S1, Table[S2].x, Table[FieldTopLeft].y + S1IntoField * s);
    d.Set(P2, Table[O].x, Table[S2].y);
    d.Set(P1, Table[O].x, Table[S1].y);
    // The picture: plan ordinates and heights magnified M1 times.
    const double kY = PictureBaseY1, kX = Table[YEnd].x + PictureGap, px = kX + PrincipalVerticalAlong;
    d.Set(SImage1, px, kY + (Table[O].x - Table[S2].x) * M1);
    d.Set(PImage1, px, kY);
    d.Set(BaseLeft, kX, kY);
    d.Set(P, px, kY - (Table[O].y - Table[S2].y - PBelowS2) * M1);
    d.Set(Plan1, Table[O].x, Table[A1].y);
    d.Set(Plan2, Table[O].x, Table[S1].y + (Table[O].x - Table[S1].x) * d.Slope(S1, A1));
    d.Set(Plan3, Table[O].x, Table[S1].y + (Table[O].x - Table[S1].x) * d.Slope(S1, B1));
    d.Set(Plan4, Table[O].x, Table[B1].y);
    for (int i = 0; i < 4; ++i) d.Set(Picture1 + i, px - (Table[S1].y - Table[Plan1 + i].y) * M1, kY);
    d.Set(HeightTopA, Table[Picture1].x, kY - (Table[O].y - Table[A2].y) * M1);
    d.Set(HeightTopB, Table[Picture4].x, kY - (Table[O].y - Table[B2].y) * M1);
    d.PointAtX(AImage1, P, d.Slope(P, Picture1), Table[Picture2].x);
    d.PointAtX(BImage1, P, d.Slope(P, Picture4), Table[Picture3].x);
    d.PointAtX(AImage, P, d.Slope(P, HeightTopA), Table[Picture2].x);
    d.PointAtX(BImage, P, d.Slope(P, HeightTopB), Table[Picture3].x);
    const double secondarySlope = d.Slope(AImage1, BImage1);
    MeetLevel(d, TraceN1, AImage1, secondarySlope, kY);
    MeetLevel(d, VanishingF1, AImage1, secondarySlope, Table[P].y);
    d.PointAtX(TraceN, BImage, d.Slope(BImage, AImage), Table[TraceN1].x);
    d.PointAtX(VanishingF, BImage, d.Slope(BImage, AImage), Table[VanishingF1].x);
}

void Problem1Given() {
    using namespace Problem1;
    SetCaption("    15.33  Разные  задачи");
    SelectTextColour(BlackText);
    ComputeProblem1();
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    d.Rectangle(d.Stored(FieldTopLeft), d.Stored(FieldBottomRight));
    d.Line(ThinPen(Black), XEnd, YEnd);
    d.Line(OffsetPoint(AtLevelOf(Table, O, FieldTopLeft), 0, 0),
           OffsetPoint(AtLevelOf(Table, O, FieldBottomRight), 0, 30));
    d.Line(O, ZEnd);
    d.Line(ThickPen(Black), AtLevelOf(Table, O, FieldTopLeft), AtLevelOf(Table, O, FieldBottomRight));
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
    const Pt axisLeft = d.Stored(XEnd), axisRight = d.Stored(YEnd),
             fieldLeftBottom = AtLevelOf(Table, XEnd, FieldBottomRight),
             oBottom = AtLevelOf(Table, O, FieldBottomRight);
    d.Labels(18, Times, Regular,
             {{axisLeft, 5, -20, "X"},
              {AtLevelOf(Table, O, ZEnd), -15, 3, "Z"},
              {axisRight, -15, -20, "Y"},
              {fieldLeftBottom, 10, -25, "П"},
              {oBottom, -15, 12, "Y"}});
    d.Labels(18, Times, Italic,
             {{d.Stored(A2), -5, -30, "A"},
              {d.Stored(A1), -5, 6, "A"},
              {d.Stored(B2), -5, -25, "B"},
              {d.Stored(B1), -5, 6, "B"},
              {d.Stored(S2), -24, -12, "S"},
              {d.Stored(S1), -24, -12, "S"},
              {d.Stored(P2), -19, -25, "P"},
              {d.Stored(P1), -19, -25, "P"},
              {oBottom, 8, -25, "k"}});
    d.Labels(14, Times, Regular,
             {{fieldLeftBottom, 22, -16, "1"},
              {d.Stored(A1), 5, 16, "1"},
              {d.Stored(B1), 5, 16, "1"},
              {d.Stored(A2), 5, -20, "2"},
              {d.Stored(B2), 5, -15, "2"},
              {d.Stored(S2), -14, -2, "2"},
              {d.Stored(S1), -14, -2, "1"},
              {d.Stored(P2), -10, -15, "2"},
              {d.Stored(P1), -10, -15, "1"}});
    Text15_33Page1();
}

void Problem1PictureBase() {
    using namespace Problem1;
    d.Line(ThickPen(Black), d.Stored(BaseLeft), WindowEdge::Right);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(SImage1, PImage1);
    d.Dots({SImage1}, R);
    Select(ColorBrush(White));
    d.Dots({PImage1}, R);
    const Pt mark = AtLevelOf(Table, YEnd, P);
    d.Labels(18, Times, Italic, {{BaseLeft, 5, 4, "k"}});
    d.Labels(17, Times, Italic,
             {{d.Stored(SImage1), -21, -15, "S"}, {d.Stored(PImage1), -20, 4, "P"}, {mark, 100, -100, "M"}});
    d.Labels(14, Times, Regular, {{SImage1, -12, -5, "1"}, {PImage1, -11, 14, "1"}});
    d.Labels(17, Times, Regular, {{mark, 120, -100, "2 : 1"}});
}

void Problem1Horizon() {
    using namespace Problem1;
    d.Line(ThickPen(Black), AtLevelOf(Table, BaseLeft, P), WindowEdge::Right);
    d.Labels(18, Times, Italic, {{AtLevelOf(Table, BaseLeft, P), 5, -20, "h"}});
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
    d.Line(d.Stored(A2), AtLevelOf(Table, A2, O));
    d.Line(d.Stored(B2), AtLevelOf(Table, B2, O));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Picture1, Picture4, A2, B2}, R);
    d.Labels(17, Symbol, Regular,
             {{d.Stored(Picture1), -20, -40, "D"},
              {d.Stored(Picture4), 8, -50, "D"},
              {AtLevelOf(Table, A2, O), 8, -30, "D"},
              {AtLevelOf(Table, B2, O), -20, -50, "D"}});
    d.Labels(14, Times, Regular,
             {{d.Stored(Picture1), -10, -31, "1"},
              {d.Stored(Picture4), 18, -41, "2"},
              {AtLevelOf(Table, A2, O), 18, -21, "1"},
              {AtLevelOf(Table, B2, O), -10, -41, "2"}});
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
// The givens, in units of the figure's scale from P at (270, 390): the
// principal distance 150; A 200 right of and 60 above P, B 100 left of and
// 10 below A; A1 120 below P, B1 40 above A1; T 40 left of and 50 above A,
// T1 40 above A1.  The figure keeps the rabatment's radius 27 (design units)
// short of |M S̄|; its corner marks have sides of 13, but 17 along the
// vanishing line at P; the swing's arrow stands at 155° about P, the
// 60-degree arc has radius 50; C lies 0.8 of the way from A to the point 1,
// C1 as far from A1 towards h.
constexpr double Scale2 = 1.2, AngleDegrees = 60;
constexpr Pt PrincipalPoint2 = {270, 390};
constexpr double Distance2Given = 150;
constexpr double Distance2 = Distance2Given * Scale2;  // the principal distance PD (PS̄) as drawn
constexpr Pt AFromP2 = {200, -60}, BFromA2 = {-100, 10}, TFromA2 = {-40, -50};
constexpr double A1BelowP2 = 120, B1AboveA1 = 40, T1AboveA1 = 40;
constexpr double RabatmentShort = 27, CornerSide = 13, PCornerAlongM = 17, ArrowDegrees = 155, AngleArcR = 50;
constexpr double CShare = 0.8;

void ComputeProblem2() {
    using namespace Problem2;
    Shown = &d;
    const double s = Scale2;
    d.Set(P, PrincipalPoint2);
    d.Set(D, Table[P].x - Distance2, Table[P].y);
    d.Set(A, Table[P].x + AFromP2.x * s, Table[P].y + AFromP2.y * s);
    d.Set(B, Table[A].x + BFromA2.x * s, Table[A].y + BFromA2.y * s);
    d.Set(A1, Table[A].x, Table[P].y + A1BelowP2 * s);
    d.Set(B1, Table[B].x, Table[A1].y - B1AboveA1 * s);
    d.Set(T, Table[A].x + TFromA2.x * s, Table[A].y + TFromA2.y * s);
    d.Set(T1, Table[T].x, Table[A1].y - T1AboveA1 * s);
    MeetLevel(d, E, A1, d.Slope(A1, B1), Table[P].y);
    d.PointAtX(E, B, d.Slope(B, A), Table[E].x);
    MeetLevel(d, F, A1, d.Slope(A1, T1), Table[P].y);
    d.PointAtX(F, T, d.Slope(T, A), Table[F].x);
    const double kEF = d.Slope(E, F);
    d.Meet(M, E, kEF, P, -1 / kEF);
    d.Set(SBar, PointsAlong(d.Stored(P), kEF, Distance2).a);
    const double r = Distance(d, M, SBar) - RabatmentShort;  // the radius of the rabatment
    d.Set(SDoubleBar, PointsAlong(d.Stored(M), -1 / kEF, r).a);
    const double kSE = d.Slope(SDoubleBar, E);
    const double k2 = std::tan(std::atan(kSE) - Radians(AngleDegrees));
    d.Meet(Point1, SDoubleBar, k2, E, kEF);
    d.PointAlong(MCorner1, M, kEF, CornerSide, LargerX);
    d.PointAlong(MCorner2, M, -1 / kEF, CornerSide, LargerX);
    d.PointAlong(MCorner3, MCorner1, -1 / kEF, CornerSide, LargerX);
    d.PointAlong(PCorner1, P, kEF, PCornerAlongM, SmallerX);
    d.PointAlong(PCorner2, P, -1 / kEF, CornerSide, SmallerX);
    d.PointAlong(PCorner3, PCorner1, -1 / kEF, CornerSide, SmallerX);
    d.Set(ArrowTip, Table[P].x + Distance2 * std::cos(Radians(ArrowDegrees)),
          Table[P].y + Distance2 * std::sin(Radians(ArrowDegrees)));
    d.PointAlong(ArcStart, SDoubleBar, kSE, AngleArcR, LargerX);
    d.PointAlong(ArcEnd, SDoubleBar, k2, AngleArcR, LargerX);
    d.PointAt(C, A, Point1, CShare);
    d.Set(C1, Table[C].x, PointAt(d.Stored(A1), d.Stored(P), CShare).y);
}

// The horizon of problems 2 and 3, from the left edge to design x 600.
void ShortHorizon(const View& v, double y) { v.Line(ThinPen(Black), Pt{0, y}, Pt{600, y}); }

void Problem2Given() {
    using namespace Problem2;
    ComputeProblem2();
    ClearScreen();
    ShortHorizon(d, Table[P].y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, T, T1}, R);
    d.Line(ThickPen(DarkBlue), A, B);
    d.Line(A1, B1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, A1, B1}, R);
    d.Labels(18, Times, Italic,
             {{Pt{0, Table[P].y}, 10, 3, "h"},
              {d.Stored(P), -2, -21, "P"},
              {d.Stored(D), -10, -21, "D"},
              {d.Stored(A), 10, -8, "A"},
              {d.Stored(B), -4, 4, "B"},
              {d.Stored(T), 10, -8, "T"},
              {d.Stored(A1), 10, -8, "A"},
              {d.Stored(B1), -4, 4, "B"},
              {d.Stored(T1), 10, -10, "T"}});
    d.Labels(14, Times, Regular, {{A1, 20, 2, "1"}, {B1, 6, 14, "1"}, {T1, 19, 0, "1"}});
    Text15_33Page2();
}

// The vanishing points E and F of the sides of the angle at B in problems 2
// and 3: the sides' secondary projections from B1 and from the other
// side's end (second1) to E1 and F1 on h below E and F, then the sides
// from B and from `second` to E and F, and the links E1 E and F1 F.
struct AngleSides {
    int b, b1, second, second1, e, f, p;
};
void SecondaryVanishingPoints(const View& d, const AngleSides& s) {
    const Pt e1 = AtLevelOf(d, s.e, s.p), f1 = AtLevelOf(d, s.f, s.p);
    Select(ThinPen(DarkBlue));
    d.Line(d.Stored(s.b1), e1);
    d.Line(d.Stored(s.second1), f1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(s.b1), d.Stored(s.second1), e1, f1}, R);
    d.Labels(18, Times, Italic, {{e1, -5, 5, "E"}, {f1, 7, -23, "F"}});
    d.Labels(14, Times, Regular, {{e1, 5, 15, "1"}, {f1, 17, -13, "1"}});
}
void VanishingPoints(const View& d, const AngleSides& s) {
    const Pt e1 = AtLevelOf(d, s.e, s.p), f1 = AtLevelOf(d, s.f, s.p);
    d.Line(ThinPen(DarkGreen), e1, d.Stored(s.e));
    d.Line(f1, d.Stored(s.f));
    d.Line(ThinPen(DarkBlue), s.b, s.e);
    d.Line(s.second, s.f);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {d.Stored(s.b), d.Stored(s.second), e1, f1, d.Stored(s.e), d.Stored(s.f)}, R);
    d.Labels(18, Times, Italic, {{s.e, -17, -7, "E"}, {s.f, 10, -10, "F"}});
}

constexpr AngleSides Problem2Sides = {Problem2::B, Problem2::B1, Problem2::A, Problem2::A1,
                                      Problem2::E, Problem2::F,  Problem2::P};
void Problem2SecondaryVanishingPoints() {
    SecondaryVanishingPoints(Problem2::d, Problem2Sides);
    Text15_33Page3();
}
void Problem2VanishingPoints() { VanishingPoints(Problem2::d, Problem2Sides); }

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
    d.Arc({Pt{d.Stored(D).x, d.Stored(P).y}, 0, -Distance2}, {d.Stored(P), Distance2, Distance2}, d.Stored(D),
          d.Stored(SBar));
    DrawCircleNeedle(Table[ArrowTip].x, Table[ArrowTip].y, 13, -1 / std::tan(Radians(ArrowDegrees)) + 0.46, 0);
}

void Problem2RadiusToSBar() {
    using namespace Problem2;
    d.Line(ThickPen(Red), M, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, SBar}, R);
    d.LabelBar(SBar, -3, 9, 7);
    d.Labels(18, Times, Italic, {{SBar, 22, -70, "R"}, {SBar, -3, 7, "S"}});
}

// The doubly barred S̿: two bars over its letter.
void DoubleBarOver(const View& v, int i) {
    v.LabelBar(i, -15, -3, -15);
    v.LabelBar(i, -15, -3, -18);
}

void Problem2RabattedViewpoint() {
    using namespace Problem2;
    d.Line(ThickPen(Red), M, SDoubleBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, SDoubleBar}, R);
    DoubleBarOver(d, SDoubleBar);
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
    d.Arc(d.Stored(SDoubleBar), 50, 50, d.Stored(ArcStart), d.Stored(ArcEnd));
    d.Dot(LabelPlace(ArcStart, 41, -16), 3);  // the degree ring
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
    d.Line(ThinPen(DarkGreen), d.Stored(Point1), AtLevelOf(Table, Point1, P));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(Point1), AtLevelOf(Table, Point1, P)}, R);
}

// The secondary projection of the second side, in the pen
// Problem2FootOfPoint1 left.
void Problem2SecondarySide() {
    using namespace Problem2;
    d.Line(d.Stored(A1), AtLevelOf(Table, Point1, P));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(A1), AtLevelOf(Table, Point1, P)}, R);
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
// Its points (further_perspective_problems::problem3): P, D, A, B, C, A1, B1, C1; E, F (E1, F1
// below them on h); M, O, S̿, S̄; the left end of the base line k; the
// corner marks at M, at S̿ and at P.
// The radius |O E| of the half circle over EF, and the principal distance
// |P S̄| laid off from P to D.
double HalfCircleRadius3() {
    using namespace Problem3;
    return Distance(d, O, E);
}
double Distance3() {
    using namespace Problem3;
    return Distance(d, P, SBar);
}

// The givens, in units of the figure's scale from P at (200, 385): k 110
// below P; A 210 right of and 60 above P, B 100 left of and 10 below A, C
// 40 left of and 45 above A; A1 on k, B1 34 and C1 40 above it.  The
// figure lays the viewpoint turned about PM off 15 (design units) beyond
// the rabatment's radius; its corner marks have sides of 13.
constexpr double Scale3 = 1.3;
constexpr Pt PrincipalPoint3 = {200, 385};
constexpr double BaseBelowP3 = 110, B1AboveK = 34, C1AboveK = 40, TurnedBeyond = 15, CornerSide3 = 13;
constexpr Pt AFromP3 = {210, -60}, BFromA3 = {-100, 10}, CFromA3 = {-40, -45};

void ComputeProblem3() {
    using namespace Problem3;
    Shown = &d;
    const double s = Scale3;
    d.Set(P, PrincipalPoint3);
    d.Set(BaseLeft, 0, Table[P].y + BaseBelowP3 * s);
    d.Set(A, Table[P].x + AFromP3.x * s, Table[P].y + AFromP3.y * s);
    d.Set(B, Table[A].x + BFromA3.x * s, Table[A].y + BFromA3.y * s);
    d.Set(C, Table[A].x + CFromA3.x * s, Table[A].y + CFromA3.y * s);
    d.Set(A1, Table[A].x, Table[BaseLeft].y);
    d.Set(B1, Table[B].x, Table[BaseLeft].y - B1AboveK * s);
    d.Set(C1, Table[C].x, Table[BaseLeft].y - C1AboveK * s);
    MeetLevel(d, E, A1, d.Slope(A1, B1), Table[P].y);
    d.PointAtX(E, B, d.Slope(B, A), Table[E].x);
    MeetLevel(d, F, A1, d.Slope(A1, C1), Table[P].y);
    d.PointAtX(F, C, d.Slope(C, A), Table[F].x);
    const double kEF = d.Slope(E, F);
    d.Meet(M, E, kEF, P, -1 / kEF);
    d.Midpoint(O, E, F);
    d.Set(SDoubleBar, LineMeetsCircle(d.Stored(O), HalfCircleRadius3(), d.Stored(M), -1 / kEF).a);
    const double r = Distance(d, M, SDoubleBar);
    d.Set(SBar, LineMeetsCircle(d.Stored(M), r + TurnedBeyond, d.Stored(P), kEF).a);
    d.Set(D, Table[P].x - Distance3(), Table[P].y);
    d.PointAlong(MCorner1, M, kEF, CornerSide3, LargerX);
    d.PointAlong(MCorner2, M, -1 / kEF, CornerSide3, LargerX);
    d.PointAlong(MCorner3, MCorner2, kEF, CornerSide3, LargerX);
    const double kSE = d.Slope(SDoubleBar, E);
    d.PointAlong(SCorner1, SDoubleBar, kSE, CornerSide3, LargerX);
    d.PointAlong(SCorner2, SDoubleBar, -1 / kSE, CornerSide3, LargerX);
    d.PointAlong(SCorner3, SCorner2, kSE, CornerSide3, LargerX);
    d.PointAlong(PCorner1, P, kEF, CornerSide3, SmallerX);
    d.PointAlong(PCorner2, P, -1 / kEF, CornerSide3, SmallerX);
    d.PointAlong(PCorner3, PCorner2, kEF, CornerSide3, SmallerX);
}

void Problem3Given() {
    using namespace Problem3;
    ComputeProblem3();
    ClearScreen();
    ShortHorizon(d, Table[P].y);
    ShortHorizon(d, Table[BaseLeft].y);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P}, R);
    d.Line(ThickPen(DarkBlue), A, B);
    d.Line(A, C);
    d.Line(A1, B1);
    d.Line(A1, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, A1, B1, C1}, R);
    d.Labels(18, Times, Italic,
             {{AtLevelOf(Table, BaseLeft, P), 10, 3, "h"},
              {d.Stored(BaseLeft), 10, -20, "k"},
              {d.Stored(P), 0, -21, "P"},
              {d.Stored(A), 10, -8, "A"},
              {d.Stored(B), -4, 4, "B"},
              {d.Stored(C), 10, -8, "C"},
              {d.Stored(A1), 2, -25, "A"},
              {d.Stored(B1), -4, 4, "B"},
              {d.Stored(C1), 10, -10, "C"}});
    d.Labels(14, Times, Regular, {{A1, 12, -15, "1"}, {B1, 6, 14, "1"}, {C1, 19, 0, "1"}});
    Text15_33Page4();
}

constexpr AngleSides Problem3Sides = {Problem3::B, Problem3::B1, Problem3::C, Problem3::C1,
                                      Problem3::E, Problem3::F,  Problem3::P};
void Problem3SecondaryVanishingPoints() {
    SecondaryVanishingPoints(Problem3::d, Problem3Sides);
    Text15_33Page5();
}
void Problem3VanishingPoints() { VanishingPoints(Problem3::d, Problem3Sides); }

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
    d.Arc(d.Stored(O), HalfCircleRadius3(), HalfCircleRadius3(), d.Stored(F), d.Stored(E));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O, E, F}, R);
}

void Problem3RabattedViewpoint() {
    using namespace Problem3;
    d.Line(ThickPen(Red), M, SDoubleBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, SDoubleBar}, R);
    DoubleBarOver(d, SDoubleBar);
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
    d.LabelBar(SBar, -3, 9, 8);
    d.Labels(18, Times, Italic, {{SBar, 25, -100, "R"}, {SBar, -3, 8, "S"}});
}

// The principal distance carried onto the horizon: the arc from D to S̄.
void Problem3DistancePointD() {
    using namespace Problem3;
    Select(ThinPen(Red));
    // From the ray to the left along h, on which D lies.
    d.Arc(d.Stored(P), Distance3(), Distance3(), d.Stored(D), d.Stored(SBar));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, R);
    d.Labels(18, Times, Italic, {{D, -5, -21, "D"}});
}

// ========================== problem 4: the principal point from a square
// Its points (further_perspective_problems::problem4): the base point (its y is h); A, B, C,
// G; the points 1 and 2; O, 5 above h; the point 3; D; S̄; the ends of the
// two 45-degree arcs.
// The radius |O 2| of the half circle about O.
double HalfCircleRadius4() {
    using namespace Problem4;
    return Table[Point2].x - Table[O].x;
}
constexpr double FirstArcR = 50, SecondArcR = 40;

// The givens, in units of the figure's scale from the mark at (350, 520) on
// h: the square's corner A 50 right of and 50 above it, B 50 right of and
// 15 above A, C 30 right of B and 10 below A.  The figure draws O 5 above h
// and D 20 nearer S̄'s foot than the principal distance.
constexpr double Scale4 = 2.3;
constexpr Pt HorizonMarkAt = {350, 520};
constexpr Pt AFromMark = {50, -50}, BFromA4 = {50, -15};
constexpr double CRightOfB = 30, CBelowA = 10, OAboveH = 5, DNearer = 20;

void ComputeProblem4() {
    using namespace Problem4;
    Shown = &d;
    const double s = Scale4;
    d.Set(HorizonMark, HorizonMarkAt);
    d.Set(A, Table[HorizonMark].x + AFromMark.x * s, Table[HorizonMark].y + AFromMark.y * s);
    d.Set(B, Table[A].x + BFromA4.x * s, Table[A].y + BFromA4.y * s);
    d.Set(C, Table[B].x + CRightOfB * s, Table[A].y + CBelowA * s);
    MeetLevel(d, Point1, B, d.Slope(A, B), Table[HorizonMark].y);
    MeetLevel(d, Point2, B, d.Slope(B, C), Table[HorizonMark].y);
    d.Meet(G, A, d.Slope(A, Point2), C, d.Slope(C, Point1));
    d.Set(O, (Table[Point1].x + Table[Point2].x) / 2, Table[HorizonMark].y - OAboveH);
    MeetLevel(d, Point3, B, d.Slope(B, G), Table[HorizonMark].y);
    // The rabatted viewpoint: on the half circle over 1-2, at the distance
    // a from 1 for which the line to 3 halves the right angle.
    const double twoR = Table[Point2].x - Table[Point1].x, delta = Table[Point3].x - Table[Point1].x;
    const double a = twoR / std::sqrt((twoR / delta - 1) * (twoR / delta - 1) + 1);
    d.Set(SBar, CircleMeetsCircle(d.Stored(O), HalfCircleRadius4(), d.Stored(Point1), a).a);
    const double dist = Table[HorizonMark].y - Table[SBar].y;
    d.Set(D, Table[SBar].x - dist + DNearer, Table[HorizonMark].y);
    const double k1 = d.Slope(SBar, Point1), k3 = d.Slope(SBar, Point3);
    d.PointAlong(FirstArcOn1, SBar, k1, FirstArcR, SmallerX);
    d.PointAlong(FirstArcOn3, SBar, k3, FirstArcR, SmallerX);
    d.PointAlong(SecondArcOn3, SBar, k3, SecondArcR, SmallerX);
    d.PointAlong(SecondArcAcross, SBar, -1 / k1, SecondArcR, LargerX);
}

Pt PrincipalP4() {
    using namespace Problem4;
    return AtLevelOf(Table, SBar, HorizonMark);
}

void Problem4Given() {
    using namespace Problem4;
    ComputeProblem4();
    ClearScreen();
    d.LineAcross(ThinPen(Black), Table[HorizonMark].y);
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
    d.Labels(18, Times, Italic,
             {{Pt{0, Table[HorizonMark].y}, 10, 3, "h"},
              {d.Stored(A), -3, -22, "A"},
              {d.Stored(B), -8, -20, "B"},
              {d.Stored(C), 0, -21, "C"},
              {d.Stored(G), -19, 7, "G"}});
    d.Labels(16, Times, Regular, {{Point1, -3, 4, "1"}, {Point2, -2, 4, "2"}});
    Text15_33Page6();
}

void Problem4HalfCircle() {
    using namespace Problem4;
    Select(ThinPen(Red));
    d.Arc(d.Stored(O), HalfCircleRadius4(), HalfCircleRadius4(), d.Stored(Point2), d.Stored(Point1));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(Point1), d.Stored(Point2), AtLevelOf(Table, O, HorizonMark)},
           R);
    d.Labels(18, Times, Italic, {{AtLevelOf(Table, O, HorizonMark), -6, 5, "O"}, {d.Stored(Point1), 70, -200, "R"}});
    Text15_33Page7();
}

// The diagonal BG carried to its vanishing point 3, in the pen the step
// before left (black after the page, blue while the text is hidden).
void Problem4DiagonalVanishingPoint() {
    using namespace Problem4;
    d.Line(Point3, B);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3, G, B}, R);
    d.Labels(16, Times, Regular, {{Point3, -3, 4, "3"}});
    d.Labels(18, Symbol, Regular, {{Point1, 220, 3, "D"}});
}

void Problem4SideToSBar() {
    using namespace Problem4;
    d.Line(ThinPen(Red), Point1, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar}, R);
    d.LabelBar(SBar, 9, 21, -13);
    d.Labels(18, Times, Italic, {{SBar, 9, -13, "S"}});
    // The side's name at its middle.
    const Pt sideMiddle = ProjectionOf(PointAt(Table[Point1], Table[SBar], 0.5), Projection::Plan);
    d.Labels(18, Times, Italic, {{sideMiddle, 9, -30, "a"}});
}

void Problem4HalvedRightAngle() {
    using namespace Problem4;
    d.Path(ThickPen(Red), {Point1, SBar, Point2});
    d.Line(ThinPen(Red), Point3, SBar);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    d.Arc(d.Stored(SBar), FirstArcR, FirstArcR, d.Stored(FirstArcOn1), d.Stored(FirstArcOn3));
    d.Arc(d.Stored(SBar), SecondArcR, SecondArcR, d.Stored(SecondArcOn3), d.Stored(SecondArcAcross));
    d.Dot(LabelPlace(FirstArcOn1, 16, 27), 3);  // the degree ring
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1, Point2, SBar, Point3}, R);
    d.Labels(16, Times, Regular, {{FirstArcOn1, -3, 22, "45"}});
}

void Problem4PrincipalPoint() {
    using namespace Problem4;
    d.Line(ThinPen(DarkGreen), d.Stored(SBar), PrincipalP4());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar}, R);
    Select(ColorBrush(DarkBlue));
    d.Dot(PrincipalP4(), R);
    d.Labels(18, Times, Italic, {{PrincipalP4(), -5, 5, "P"}});
}

// D and the two equal ticks on S̄P and DP, in the pen and brush
// Problem4PrincipalPoint left.
void Problem4PrincipalDistance() {
    using namespace Problem4;
    d.Dots({D}, R);
    Select(ThickPen(Black));
    d.Tick(SBar, -5, 102, 5, 98);
    d.Tick(D, 102, -5, 98, 5);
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

const Drawing& further_perspective_problems::Points() { return *Shown; }

void Illustration15_33() { RunStep(Steps); }

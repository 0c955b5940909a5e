// Illustration 13.3: the affinity of projections.  The axis of affinity of
// the two projections of a plane given by its traces (through the traces'
// meeting point P and the point A where the projections of a horizontal
// meet); then the missing frontal projection of a quadrilateral's vertex
// found with the axis of affinity.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// Figure 1: the plane Σ by its traces f0 and h0 from their
// meeting point P on the axis X, the horizontal h through the point 1 of
// f0, the point A where h' meets h'', and the axis of affinity m through P
// and A.  Each point of space one entry (x, y the horizontal view's height,
// z the frontal view's); the frontal trace lies in the frontal plane (its
// plan on the axis), the horizontal trace in the horizontal plane.
namespace Traces {
// The projection axis's height; P's x; the traces' far ends; the height of
// 1'' above the axis; the x where h' ends and where the names of h' and h''
// stand; m drawn from AxisAhead right of P to AxisBehind left of it (its
// ends are points of the horizontal view only).
constexpr double AxisY = 230, AxisRight = 460, PX = 150;
constexpr Pt3 FTraceEndAt = {450, AxisY, AxisY - 180}, HTraceEndAt = {370, AxisY + 300, AxisY};
constexpr double Point1Height = 70, HPlanEndX = 440, HPlanNameX = 400, HFrontNameX = 410;
constexpr double AxisAhead = 190, AxisBehind = 130;

enum : int { P, FTraceEnd, HTraceEnd, Point1, HPlanEnd, A, AxisStart, AxisEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// The slopes of the traces from P, in their views, and of m in the plan.
double FrontalTraceSlope() { return (Points[FTraceEnd].z - AxisY) / (Points[FTraceEnd].x - Points[P].x); }
double HorizontalTraceSlope() { return (Points[HTraceEnd].y - AxisY) / (Points[HTraceEnd].x - Points[P].x); }

void Construct() {
    Points[P] = {PX, AxisY, AxisY};
    Points[FTraceEnd] = FTraceEndAt;
    Points[HTraceEnd] = HTraceEndAt;
    // 1 on f0 (1' on the axis), h through it: h'' level, h' parallel to h0.
    const double hSlope = HorizontalTraceSlope();
    Points[Point1].y = AxisY;
    Points[Point1].z = AxisY - Point1Height;
    Points[Point1].x = PointAtY(front.Stored(FTraceEnd), FrontalTraceSlope(), Points[Point1].z).x;
    plan.PointAtX(HPlanEnd, Point1, hSlope, HPlanEndX);
    Points[HPlanEnd].z = Points[Point1].z;
    // A: h' meets h''; both its views stand there.
    Points[A] = {PointAtY(plan.Stored(Point1), hSlope, Points[Point1].z).x, Points[Point1].z, Points[Point1].z};
    const double axisSlope = (Points[A].y - AxisY) / (Points[A].x - Points[P].x);
    plan.PointAtX(AxisStart, P, axisSlope, Points[P].x + AxisAhead);
    plan.PointAtX(AxisEnd, P, axisSlope, Points[P].x - AxisBehind);
}
}  // namespace Traces

// Figure 2: the quadrilateral ABCD, its horizontal view whole
// and its frontal view but D''; K and L where A'B' meets A''B'' and B'C'
// meets B''C'' (the axis of affinity m = KL), M where C'D' meets m, and D''
// on the ray from M through C''.
namespace Quadrilateral {
constexpr double AxisY = 265, AxisRight = 460;
enum : int { A, B, D, C, K, L, M, PointCount };
// The vertices A, B, D and C from the axis: x, then the horizontal view's
// and the frontal view's offsets from it (D's frontal one is found).
constexpr Pt3 VertexFromAxis[] = {{86, 48, -102}, {182, 264, -252}, {266, 108, 0}, {338, 169, -55}};
PointTable<PointCount> Points;
const View Plan(DesignUnits, Points, Projection::Plan);
const View Front(DesignUnits, Points, Projection::Front);

// The slopes of the axis of affinity m = KL and of the ray from M through C''.
double AffinityAxisSlope() { return Plan.Slope(K, L); }
double ImageRaySlope() { return Slope(Plan.Stored(M), Front.Stored(C)); }

void Construct() {
    for (int i : {A, B, D, C}) {
        Points[i].x = VertexFromAxis[i].x;
        Points[i].z = AxisY + VertexFromAxis[i].z;
        Points[i].y = AxisY + VertexFromAxis[i].y;
    }
    Plan.Set(K, Meet(Plan.Stored(A), Plan.Slope(A, B), Front.Stored(A), Front.Slope(A, B)));
    Plan.Set(L, Meet(Plan.Stored(B), Plan.Slope(B, C), Front.Stored(B), Front.Slope(B, C)));
    Plan.Set(M, Meet(Plan.Stored(D), Plan.Slope(D, C), Plan.Stored(K), AffinityAxisSlope()));
    Points[D].z = Points[C].z + (Points[D].x - Points[C].x) * ImageRaySlope();
}
}  // namespace Quadrilateral

void Given() {
    using namespace Traces;
    Construct();
    Quadrilateral::Construct();
    SetCaption("    13.3   Родственное  соответствие  проекций");
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    const Pt fEnd = front.Stored(FTraceEnd), hEnd = plan.Stored(HTraceEnd);
    plan.Path({fEnd, plan.Stored(P), hEnd});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {FreeLabel{fEnd, -82, -3, "f"}, {hEnd, -68, -25, "h"}});
    plan.Labels(22, Times, Regular, {FreeLabel{{15, AxisY}, 0, -22, "X"}});
    plan.Labels(17, Times, Regular, {FreeLabel{fEnd, -75, 7, "0"}, {hEnd, -58, -15, "0"}});
    plan.Labels(24, Symbol, Regular, {FreeLabel{fEnd, -64, -6, "(S)"}, {hEnd, -48, -28, "(S)"}});
    Text13_3Page1();
}

void GivenQuadrilateral() {
    using namespace Quadrilateral;
    WhiteToBottomEdge(0, 0, 500);
    // The lower part of the text column goes from y 255, so that the plane
    // letter standing a little above its row of the first page goes too.
    WhiteToBottomRight(490, 255);
    Plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    // A', B', C', D' in the order of the outline.
    Plan.Polygon({A, B, C, D});
    Front.Path({A, B, C});
    Select(ColorBrush(White));
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {A, B, D, C}, 3);
    Front.Dots({A, B, C}, 3);
    SelectTextColour(BlackText);
    Plan.Labels(21, Times, Italic,
                {FreeLabel{Plan.Stored(A), -22, -8, "A'"},
                 {Plan.Stored(B), -3, 4, "B'"},
                 {Plan.Stored(D), 8, -17, "D'"},
                 {Plan.Stored(C), 3, -2, "C'"},
                 {Front.Stored(A), -24, -12, "A''"},
                 {Front.Stored(B), 9, -11, "B''"},
                 {Front.Stored(C), 8, -10, "C''"}});
    Plan.Labels(21, Times, Regular, {FreeLabel{{13, AxisY}, 0, 3, "X"}});
    Text13_3Page3();
}

}  // namespace

namespace {

void VanishingPointP() {
    using namespace Traces;
    Select(ColorBrush(Red));
    plan.Dots(ThinPen(Red), NoBrush, {plan.Stored(P)}, 3);
    plan.Labels(21, Times, Italic, {FreeLabel{plan.Stored(P), -12, -23, "P"}});
    Text13_3Page2();
}

void HorizontalOfPlane() {
    using namespace Traces;
    const Pt front1 = front.Stored(Point1), plan1 = plan.Stored(Point1);
    plan.Line(ThickPen(Green), front1, plan1);
    plan.Line(ThickPen(Teal), front.Stored(HPlanEnd), front1);
    plan.Line(plan1, plan.Stored(HPlanEnd));
    plan.Dots(ThinPen(Red), NoBrush, {plan1, front1}, 3);
    plan.Labels(
        21, Times, Italic,
        {FreeLabel{{HPlanNameX, Points[HPlanEnd].y}, 0, -23, "h'"}, {{HFrontNameX, Points[Point1].z}, 0, -23, "h''"}});
    plan.Labels(18, Times, Regular, {FreeLabel{front1, -7, -20, "1''"}, {plan1, -19, 3, "1'"}});
}

void TracePointA() {
    using namespace Traces;
    const Pt front1 = front.Stored(Point1), plan1 = plan.Stored(Point1), pointA = plan.Stored(A);
    plan.Line(ThickPen(Teal), plan1, pointA);
    plan.Line(front1, pointA);
    plan.Dots(ThinPen(Red), NoBrush, {pointA, plan1, front1}, 3);
    plan.Labels(21, Times, Italic, {FreeLabel{pointA, -22, -12, "A"}});
}

void AxisOfAffinity() {
    using namespace Traces;
    plan.Line(ThickPen(Purple), AxisStart, AxisEnd);
    plan.Dots(ThinPen(Red), NoBrush, {plan.Stored(P), plan.Stored(A)}, 3);
    plan.Labels(22, Times, Italic, {{AxisStart, -53, 15, "m"}});
}

void PointK() {
    using namespace Quadrilateral;
    Select(ColorBrush(Red));
    Plan.Line(ThinPen(Red), Front.Stored(A), Plan.Stored(K));
    Plan.Line(A, K);
    Plan.Dot(K, 3);
    Select(ColorBrush(White));
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {Plan.Stored(A), Front.Stored(A)}, 3);
    Plan.Labels(21, Times, Italic, {{K, -20, -20, "K"}});
}

void PointL() {
    using namespace Quadrilateral;
    Select(ColorBrush(Red));
    Plan.Line(ThinPen(Red), Front.Stored(C), Plan.Stored(L));
    Plan.Line(C, L);
    Plan.Dot(L, 3);
    Select(ColorBrush(White));
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {Plan.Stored(C), Front.Stored(C)}, 3);
    Plan.Labels(21, Times, Italic, {{L, -5, 5, "L"}});
}

void AxisKL() {
    using namespace Quadrilateral;
    Plan.Line(ThickPen(Purple), K, L);
    Select(ColorBrush(Red));
    Plan.Dots(ThinPen(Red), NoBrush, {K, L}, 3);
    Plan.Labels(21, Times, Italic, {{L, -100, -30, "m"}});
}

void PointM() {
    using namespace Quadrilateral;
    Select(ColorBrush(White));
    Plan.Line(ThinPen(Red), D, M);
    Plan.Dot(M, 3);
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {D}, 3);
    Plan.Labels(21, Times, Italic, {{M, -7, -24, "M"}});
}

void RayMC() {
    using namespace Quadrilateral;
    Plan.Line(ThinPen(Red), Plan.Stored(M), Front.Stored(C));
    Plan.Dot(M, 3);
    Front.Dots(ThinPen(DarkBlue), NoBrush, {C}, 3);
}

void FrontOfD() {
    using namespace Quadrilateral;
    Plan.Line(ThickPen(Green), Plan.Stored(D), Front.Stored(D));
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {Front.Stored(D), Plan.Stored(D)}, 3);
    Front.Labels(21, Times, Italic, {FreeLabel{Front.Stored(D) + Pt{7, 2}, 0, 0, "D''"}});
}

void SideDC() {
    using namespace Quadrilateral;
    Front.Line(ThickPen(DarkBlue), D, C);
    Front.Dots(ThinPen(DarkBlue), NoBrush, {D, C}, 3);
}

void SideAD() {
    using namespace Quadrilateral;
    Front.Line(ThickPen(DarkBlue), A, D);
    Front.Dots(ThinPen(DarkBlue), NoBrush, {A, D}, 3);
}

void FrontOutline() {
    using namespace Quadrilateral;
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    Front.Polygon({A, B, C, D});
    Select(ColorBrush(White));
    Front.Dots(ThinPen(DarkBlue), NoBrush, {D, B, A, C}, 3);
    Text13_3Page4();
}

const StepRoutine Steps[] = {
    Given,  VanishingPointP, HorizontalOfPlane, TracePointA, AxisOfAffinity, GivenQuadrilateral, PointK, PointL, AxisKL,
    PointM, RayMC,           FrontOfD,          SideDC,      SideAD,         FrontOutline,
};

}  // namespace

void Illustration13_3() { RunStep(Steps); }

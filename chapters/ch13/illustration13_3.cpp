// Illustration 13.3: the affinity of projections.  The axis of affinity of
// the two projections of a plane given by its traces (through the traces'
// meeting point P and the point A where the projections of a horizontal
// meet); then the missing frontal projection of a quadrilateral's vertex
// found with the axis of affinity.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// Points found in red, a given vertex in dark blue on white.
constexpr Pen FoundPen = ThinPen(Red), VertexPen = ThinPen(DarkBlue);
constexpr Brush FoundBrush = ColorBrush(Red), VertexBrush = ColorBrush(White);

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
double FrontalTraceSlope() { return front.Slope(P, FTraceEnd); }
double HorizontalTraceSlope() { return plan.Slope(P, HTraceEnd); }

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
    const double axisSlope = plan.Slope(P, A);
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
    Points[D].z = PointAtX(Front.Stored(C), ImageRaySlope(), Points[D].x).y;
}

// The names of the given vertices in both views (D'' is found), K, L, M
// and m, at design offsets from their points; the axis X's name.
const LabelInView VertexNames[] = {{&Plan, {A, -22, -8, "A'"}},    {&Plan, {B, -3, 4, "B'"}},
                                   {&Plan, {D, 8, -17, "D'"}},     {&Plan, {C, 3, -2, "C'"}},
                                   {&Front, {A, -24, -12, "A''"}}, {&Front, {B, 9, -11, "B''"}},
                                   {&Front, {C, 8, -10, "C''"}}};
constexpr TableLabel KName = {K, -20, -20, "K"}, LName = {L, -5, 5, "L"}, MName = {M, -7, -24, "M"},
                     AxisName = {L, -100, -30, "m"}, FoundDName = {D, 7, 2, "D''"};
constexpr Pt AxisNameAt = {13, AxisY};
// The figure is cleared up to DrawingRight, and the text column from
// LowerTextFrom down, so that the plane letter standing a little above
// its row of the first page goes too.
constexpr double DrawingRight = 500;
constexpr Pt LowerTextFrom = {490, 255};
}  // namespace Quadrilateral

namespace Traces {
// The traces' names, their indices and the plane's name beside them, each
// at its design offset from the trace's far end; P, A, 1'' and 1'.
const LabelInView TraceNames[] = {{&front, {FTraceEnd, -82, -3, "f"}}, {&plan, {HTraceEnd, -68, -25, "h"}}};
const LabelInView TraceIndices[] = {{&front, {FTraceEnd, -75, 7, "0"}}, {&plan, {HTraceEnd, -58, -15, "0"}}};
const LabelInView PlaneNames[] = {{&front, {FTraceEnd, -64, -6, "(S)"}}, {&plan, {HTraceEnd, -48, -28, "(S)"}}};
const LabelInView Point1Names[] = {{&front, {Point1, -7, -20, "1''"}}, {&plan, {Point1, -19, 3, "1'"}}};
constexpr TableLabel PName = {P, -12, -23, "P"}, AName = {A, -22, -12, "A"}, MName = {AxisStart, -53, 15, "m"};
constexpr Pt AxisNameAt = {15, AxisY};
}  // namespace Traces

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
    LabelsInViews(21, Times, Italic, TraceNames);
    plan.Labels(22, Times, Regular, {FreeLabel{AxisNameAt, 0, -22, "X"}});
    LabelsInViews(17, Times, Regular, TraceIndices);
    LabelsInViews(24, Symbol, Regular, PlaneNames);
    Text13_3Page1();
}

void GivenQuadrilateral() {
    using namespace Quadrilateral;
    WhiteToBottomEdge(0, 0, DrawingRight);
    WhiteToBottomRight(LowerTextFrom.x, LowerTextFrom.y);
    Plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    // A', B', C', D' in the order of the outline.
    Plan.Polygon({A, B, C, D});
    Front.Path({A, B, C});
    Plan.Dots(VertexPen, VertexBrush, {A, B, D, C}, 3);
    Front.Dots(VertexPen, VertexBrush, {A, B, C}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, VertexNames);
    Plan.Labels(21, Times, Regular, {FreeLabel{AxisNameAt, 0, 3, "X"}});
    Text13_3Page3();
}

}  // namespace

namespace {

void VanishingPointP() {
    using namespace Traces;
    plan.Dots(FoundPen, FoundBrush, {P}, 3);
    plan.Labels(21, Times, Italic, {PName});
    Text13_3Page2();
}

void HorizontalOfPlane() {
    using namespace Traces;
    const Pt front1 = front.Stored(Point1), plan1 = plan.Stored(Point1);
    plan.Line(ThickPen(Green), front1, plan1);
    plan.Line(ThickPen(Teal), front.Stored(HPlanEnd), front1);
    plan.Line(ThickPen(Teal), plan1, plan.Stored(HPlanEnd));
    plan.Dots(FoundPen, FoundBrush, {plan1, front1}, 3);
    plan.Labels(
        21, Times, Italic,
        {FreeLabel{{HPlanNameX, Points[HPlanEnd].y}, 0, -23, "h'"}, {{HFrontNameX, Points[Point1].z}, 0, -23, "h''"}});
    LabelsInViews(18, Times, Regular, Point1Names);
}

void TracePointA() {
    using namespace Traces;
    const Pt front1 = front.Stored(Point1), plan1 = plan.Stored(Point1), pointA = plan.Stored(A);
    plan.Line(ThickPen(Teal), plan1, pointA);
    plan.Line(ThickPen(Teal), front1, pointA);
    plan.Dots(FoundPen, FoundBrush, {pointA, plan1, front1}, 3);
    plan.Labels(21, Times, Italic, {AName});
}

void AxisOfAffinity() {
    using namespace Traces;
    plan.Line(ThickPen(Purple), AxisStart, AxisEnd);
    plan.Dots(FoundPen, FoundBrush, {P, A}, 3);
    plan.Labels(22, Times, Italic, {MName});
}

// A point of the axis of affinity: where the side from `vertex` meets its
// other projection, in red, the vertex's two views marked again over it.
void AffinityAxisPoint(int vertex, int point, const TableLabel& name) {
    using namespace Quadrilateral;
    Plan.Line(FoundPen, Front.Stored(vertex), Plan.Stored(point));
    Plan.Line(FoundPen, vertex, point);
    Plan.Dots(FoundPen, FoundBrush, {point}, 3);
    Plan.Dots(VertexPen, VertexBrush, {Plan.Stored(vertex), Front.Stored(vertex)}, 3);
    Plan.Labels(21, Times, Italic, {name});
}
void PointK() { AffinityAxisPoint(Quadrilateral::A, Quadrilateral::K, Quadrilateral::KName); }
void PointL() { AffinityAxisPoint(Quadrilateral::C, Quadrilateral::L, Quadrilateral::LName); }

void AxisKL() {
    using namespace Quadrilateral;
    Plan.Line(ThickPen(Purple), K, L);
    Plan.Dots(FoundPen, FoundBrush, {K, L}, 3);
    Plan.Labels(21, Times, Italic, {AxisName});
}

void PointM() {
    using namespace Quadrilateral;
    Plan.Line(FoundPen, D, M);
    Plan.Dots(FoundPen, VertexBrush, {M}, 3);
    Plan.Dots(VertexPen, VertexBrush, {D}, 3);
    Plan.Labels(21, Times, Italic, {MName});
}

void RayMC() {
    using namespace Quadrilateral;
    Plan.Line(FoundPen, Plan.Stored(M), Front.Stored(C));
    Plan.Dots(FoundPen, VertexBrush, {M}, 3);
    Front.Dots(VertexPen, VertexBrush, {C}, 3);
}

void FrontOfD() {
    using namespace Quadrilateral;
    Plan.Line(ThickPen(Green), Plan.Stored(D), Front.Stored(D));
    Plan.Dots(VertexPen, VertexBrush, {Front.Stored(D), Plan.Stored(D)}, 3);
    Front.Labels(21, Times, Italic, {FoundDName});
}

// A side of the frontal view through D'', its ends marked again.
void FrontSide(int from, int to) {
    using namespace Quadrilateral;
    Front.Line(ThickPen(DarkBlue), from, to);
    Front.Dots(VertexPen, VertexBrush, {from, to}, 3);
}
void SideDC() { FrontSide(Quadrilateral::D, Quadrilateral::C); }
void SideAD() { FrontSide(Quadrilateral::A, Quadrilateral::D); }

void FrontOutline() {
    using namespace Quadrilateral;
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    Front.Polygon({A, B, C, D});
    Front.Dots(VertexPen, VertexBrush, {D, B, A, C}, 3);
    Text13_3Page4();
}

const StepRoutine Steps[] = {
    Given,  VanishingPointP, HorizontalOfPlane, TracePointA, AxisOfAffinity, GivenQuadrilateral, PointK, PointL, AxisKL,
    PointM, RayMC,           FrontOfD,          SideDC,      SideAD,         FrontOutline,
};

}  // namespace

void Illustration13_3() { RunStep(Steps); }

// Illustration 13.3: the affinity of projections.  The axis of affinity of
// the two projections of a plane given by its traces (through the traces'
// meeting point P and the point A where the projections of a horizontal
// meet); then the missing frontal projection of a quadrilateral's vertex
// found with the axis of affinity.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// Figure 1: the slope of the horizontal trace h0 (steps 2 and 3).  Figure 2:
// the slopes of the axis of affinity m through K and L and of the line from
// M to C'' on which D'' lies.
double HorizontalTraceSlope, AffinityAxisSlope, ImageRaySlope;

// Figure 1 (steps 0-4), design units (X in both views, Y in the horizontal
// view, Z in the frontal one): the traces' meeting point P (X, on the axis
// X); the far ends of f0 (X, Z) and h0 (X, Y); the point 1 of the
// horizontal h (1'' at Z, 1' on the axis X); the y of h' where it ends
// (its x fixed); the point A where h' meets h'' (X; its y is that of 1'');
// the ends of the axis of affinity m.
namespace Traces {
enum : int { P, FTraceEnd, HTraceEnd, Point1, HPlanEnd, A, AxisStart, AxisEnd, PointCount };
PointTable<PointCount> Points;
// The figure's views share one scale; its points are drawn as free design
// points through this drawing.
const View d(DesignUnits, Points, Projection::Plan);
// The projection axis's height and the x where h' ends.
constexpr double AxisY = 230, HPlanEndX = 440;
}  // namespace Traces
// Figure 2 (steps 5-14): the quadrilateral's vertices, each with the x
// Points[i].x, the frontal y Points[i].z and the horizontal y Points[i].y; the points K and L
// (X, Y) where A'B' meets A''B'' and B'C' meets B''C'', and M where C'D'
// meets m.
namespace Quadrilateral {
enum : int { A, B, D, C, K, L, M, PointCount };
PointTable<PointCount> Points;
const View Plan(DesignUnits, Points, Projection::Plan);
const View Front(DesignUnits, Points, Projection::Front);
constexpr double AxisY = 265;
}  // namespace Quadrilateral

void Given() {
    using namespace Traces;
    SetCaption("    13.3   Родственное  соответствие  проекций");
    Points[P].x = 150;
    Points[FTraceEnd].x = 450;
    Points[FTraceEnd].z = AxisY - 180;
    Points[HTraceEnd].x = 370;
    Points[HTraceEnd].y = AxisY + 300;
    d.ProjectionAxis(AxisY, 460);
    Select(ThickPen(DarkBlue));
    const Pt fEnd{Points[FTraceEnd].x, Points[FTraceEnd].z}, hEnd{Points[HTraceEnd].x, Points[HTraceEnd].y};
    d.Path({fEnd, {Points[P].x, AxisY}, hEnd});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{fEnd, -82, -3, "f"}, {hEnd, -68, -25, "h"}});
    d.Labels(22, Times, Regular, {FreeLabel{{15, AxisY}, 0, -22, "X"}});
    d.Labels(17, Times, Regular, {FreeLabel{fEnd, -75, 7, "0"}, {hEnd, -58, -15, "0"}});
    d.Labels(24, Symbol, Regular, {FreeLabel{fEnd, -64, -6, "(S)"}, {hEnd, -48, -28, "(S)"}});
    Text13_3Page1();
}

void GivenQuadrilateral() {
    using namespace Quadrilateral;
    static const double vertices[4][3] = {{86, -102, 48}, {182, -252, 264}, {266, 0, 108}, {338, -55, 169}};
    for (int i : {A, B, D, C}) {
        Points[i].x = vertices[i][0];
        Points[i].z = AxisY + vertices[i][1];
        Points[i].y = AxisY + vertices[i][2];
    }
    WhiteToBottomEdge(0, 0, 500);
    // The lower part of the text column goes from y 255, so that the plane
    // letter standing a little above its row of the first page goes too.
    WhiteToBottomRight(490, 255);
    Plan.ProjectionAxis(AxisY, 460);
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
    d.Dots(ThinPen(Red), NoBrush, {Pt{Points[P].x, AxisY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{Points[P].x, AxisY}, -12, -23, "P"}});
    Text13_3Page2();
}

void HorizontalOfPlane() {
    using namespace Traces;
    const double frontalTraceSlope = (Points[FTraceEnd].z - AxisY) / (Points[FTraceEnd].x - Points[P].x);
    HorizontalTraceSlope = (Points[HTraceEnd].y - AxisY) / (Points[HTraceEnd].x - Points[P].x);
    Points[Point1].z = AxisY - 70;
    Points[Point1].x = Points[FTraceEnd].x + (Points[Point1].z - Points[FTraceEnd].z) / frontalTraceSlope;
    Points[HPlanEnd].y = AxisY + (HPlanEndX - Points[Point1].x) * HorizontalTraceSlope;
    const Pt front1{Points[Point1].x, Points[Point1].z}, plan1{Points[Point1].x, AxisY};
    d.Line(ThickPen(Green), front1, plan1);
    d.Line(ThickPen(Teal), {HPlanEndX, Points[Point1].z}, front1);
    d.Line(plan1, {HPlanEndX, Points[HPlanEnd].y});
    d.Dots(ThinPen(Red), NoBrush, {plan1, front1}, 3);
    d.Labels(21, Times, Italic,
             {FreeLabel{{400, Points[HPlanEnd].y}, 0, -23, "h'"}, {{410, Points[Point1].z}, 0, -23, "h''"}});
    d.Labels(18, Times, Regular, {FreeLabel{front1, -7, -20, "1''"}, {plan1, -19, 3, "1'"}});
}

void TracePointA() {
    using namespace Traces;
    Points[A].x = Points[Point1].x + (Points[Point1].z - AxisY) / HorizontalTraceSlope;
    const Pt front1{Points[Point1].x, Points[Point1].z}, plan1{Points[Point1].x, AxisY},
        pointA{Points[A].x, Points[Point1].z};
    d.Line(ThickPen(Teal), plan1, pointA);
    d.Line(front1, pointA);
    d.Dots(ThinPen(Red), NoBrush, {pointA, plan1, front1}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{pointA, -22, -12, "A"}});
}

void AxisOfAffinity() {
    using namespace Traces;
    const double axisSlope = (Points[Point1].z - AxisY) / (Points[A].x - Points[P].x);
    Points[AxisStart].x = Points[P].x + 190;
    Points[AxisStart].y = AxisY + axisSlope * (Points[AxisStart].x - Points[P].x);
    Points[AxisEnd].x = Points[P].x - 130;
    Points[AxisEnd].y = AxisY + axisSlope * (Points[AxisEnd].x - Points[P].x);
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    d.Dots(ThinPen(Red), NoBrush, {Pt{Points[P].x, AxisY}, Pt{Points[A].x, Points[Point1].z}}, 3);
    d.Labels(22, Times, Italic, {{AxisStart, -53, 15, "m"}});
}

void PointK() {
    using namespace Quadrilateral;
    const Pt pointK = IntersectLines(Plan.Stored(A), Plan.Slope(A, B), Front.Stored(A), Front.Slope(A, B));
    Plan.Set(K, pointK);
    Select(ColorBrush(Red));
    Plan.Line(ThinPen(Red), Front.Stored(A), pointK);
    Plan.Line(A, K);
    Plan.Dot(K, 3);
    Select(ColorBrush(White));
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {Plan.Stored(A), Front.Stored(A)}, 3);
    Plan.Labels(21, Times, Italic, {{K, -20, -20, "K"}});
}

void PointL() {
    using namespace Quadrilateral;
    const Pt pointL = IntersectLines(Plan.Stored(B), Plan.Slope(B, C), Front.Stored(B), Front.Slope(B, C));
    Plan.Set(L, pointL);
    Select(ColorBrush(Red));
    Plan.Line(ThinPen(Red), Front.Stored(C), pointL);
    Plan.Line(C, L);
    Plan.Dot(L, 3);
    Select(ColorBrush(White));
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {Plan.Stored(C), Front.Stored(C)}, 3);
    Plan.Labels(21, Times, Italic, {{L, -5, 5, "L"}});
}

void AxisKL() {
    using namespace Quadrilateral;
    AffinityAxisSlope = Plan.Slope(K, L);
    Plan.Line(ThickPen(Purple), K, L);
    Select(ColorBrush(Red));
    Plan.Dots(ThinPen(Red), NoBrush, {K, L}, 3);
    Plan.Labels(21, Times, Italic, {{L, -100, -30, "m"}});
}

void PointM() {
    using namespace Quadrilateral;
    Plan.Set(M, IntersectLines(Plan.Stored(D), Plan.Slope(D, C), Plan.Stored(K), AffinityAxisSlope));
    Select(ColorBrush(White));
    Plan.Line(ThinPen(Red), D, M);
    Plan.Dot(M, 3);
    Plan.Dots(ThinPen(DarkBlue), NoBrush, {D}, 3);
    Plan.Labels(21, Times, Italic, {{M, -7, -24, "M"}});
}

void RayMC() {
    using namespace Quadrilateral;
    ImageRaySlope = Slope(Plan.Stored(M), Front.Stored(C));
    Plan.Line(ThinPen(Red), Plan.Stored(M), Front.Stored(C));
    Plan.Dot(M, 3);
    Front.Dots(ThinPen(DarkBlue), NoBrush, {C}, 3);
}

void FrontOfD() {
    using namespace Quadrilateral;
    Points[D].z = Points[C].z + (Points[D].x - Points[C].x) * ImageRaySlope;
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

// Illustration 13.3: the affinity of projections.  The axis of affinity of
// the two projections of a plane given by its traces (through the traces'
// meeting point P and the point A where the projections of a horizontal
// meet); then the missing frontal projection of a quadrilateral's vertex
// found with the axis of affinity.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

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
CheckedArray<double, PointCount> X{}, Y{}, Z{};
// The figure's views share one scale; its points are drawn as free design
// points through this drawing.
const Drawing d(DesignUnits, X, Y);
// The projection axis's height and the x where h' ends.
constexpr double AxisY = 230, HPlanEndX = 440;
}  // namespace Traces
// Figure 2 (steps 5-14): the quadrilateral's vertices, each with the x
// X[i], the frontal y Z[i] and the horizontal y Y[i]; the points K and L
// (X, Y) where A'B' meets A''B'' and B'C' meets B''C'', and M where C'D'
// meets m.
namespace Quadrilateral {
enum : int { A, B, D, C, K, L, M, PointCount };
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing Plan(DesignUnits, X, Y);
const Drawing Front(DesignUnits, X, Z);
constexpr double AxisY = 265;
}  // namespace Quadrilateral

void Given() {
    using namespace Traces;
    SetCaption("    13.3   Родственное  соответствие  проекций");
    X[P] = 150;
    X[FTraceEnd] = 450;
    Z[FTraceEnd] = AxisY - 180;
    X[HTraceEnd] = 370;
    Y[HTraceEnd] = AxisY + 300;
    d.ProjectionAxis(AxisY, 460);
    Select(ThickPen(DarkBlue));
    const Pt fEnd{X[FTraceEnd], Z[FTraceEnd]}, hEnd{X[HTraceEnd], Y[HTraceEnd]};
    d.Path({fEnd, {X[P], AxisY}, hEnd});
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
        X[i] = vertices[i][0];
        Z[i] = AxisY + vertices[i][1];
        Y[i] = AxisY + vertices[i][2];
    }
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Plan.PixelPoint({500, 0}).x, ScreenHeight);
    // The lower part of the text column goes from y 255, so that the plane
    // letter standing a little above its row of the first page goes too.
    const POINT columnCorner = Plan.PixelPoint({490, 255});
    DrawRectangle(columnCorner.x, columnCorner.y, ScreenWidth, ScreenHeight);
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
    d.Dots(ThinPen(Red), NoBrush, {Pt{X[P], AxisY}}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{X[P], AxisY}, -12, -23, "P"}});
    Text13_3Page2();
}

void HorizontalOfPlane() {
    using namespace Traces;
    const double frontalTraceSlope = (Z[FTraceEnd] - AxisY) / (X[FTraceEnd] - X[P]);
    HorizontalTraceSlope = (Y[HTraceEnd] - AxisY) / (X[HTraceEnd] - X[P]);
    Z[Point1] = AxisY - 70;
    X[Point1] = X[FTraceEnd] + (Z[Point1] - Z[FTraceEnd]) / frontalTraceSlope;
    Y[HPlanEnd] = AxisY + (HPlanEndX - X[Point1]) * HorizontalTraceSlope;
    const Pt front1{X[Point1], Z[Point1]}, plan1{X[Point1], AxisY};
    d.Line(ThickPen(Green), front1, plan1);
    d.Line(ThickPen(Teal), {HPlanEndX, Z[Point1]}, front1);
    d.Line(plan1, {HPlanEndX, Y[HPlanEnd]});
    d.Dots(ThinPen(Red), NoBrush, {plan1, front1}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{{400, Y[HPlanEnd]}, 0, -23, "h'"}, {{410, Z[Point1]}, 0, -23, "h''"}});
    d.Labels(18, Times, Regular, {FreeLabel{front1, -7, -20, "1''"}, {plan1, -19, 3, "1'"}});
}

void TracePointA() {
    using namespace Traces;
    X[A] = X[Point1] + (Z[Point1] - AxisY) / HorizontalTraceSlope;
    const Pt front1{X[Point1], Z[Point1]}, plan1{X[Point1], AxisY}, pointA{X[A], Z[Point1]};
    d.Line(ThickPen(Teal), plan1, pointA);
    d.Line(front1, pointA);
    d.Dots(ThinPen(Red), NoBrush, {pointA, plan1, front1}, 3);
    d.Labels(21, Times, Italic, {FreeLabel{pointA, -22, -12, "A"}});
}

void AxisOfAffinity() {
    using namespace Traces;
    const double axisSlope = (Z[Point1] - AxisY) / (X[A] - X[P]);
    X[AxisStart] = X[P] + 190;
    Y[AxisStart] = AxisY + axisSlope * (X[AxisStart] - X[P]);
    X[AxisEnd] = X[P] - 130;
    Y[AxisEnd] = AxisY + axisSlope * (X[AxisEnd] - X[P]);
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    d.Dots(ThinPen(Red), NoBrush, {Pt{X[P], AxisY}, Pt{X[A], Z[Point1]}}, 3);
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
    Z[D] = Z[C] + (X[D] - X[C]) * ImageRaySlope;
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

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
// M to C'' on which D'' lies.  Device pixels.
double HorizontalTraceSlope, AffinityAxisSlope, ImageRaySlope;


// Figure 1 (steps 0-4): the traces' meeting point P (tx, on the axis X);
// the far ends of f0 (tx, tz) and h0 (tx, ty); the point 1 of the
// horizontal h (1'' at tz, 1' on the axis X); the y of h' where it ends
// (its x fixed); the point A where h' meets h'' (tx; its y is that of
// 1''); the ends of the axis of affinity m.
namespace Traces {
enum : int { P, FTraceEnd, HTraceEnd, Point1, HPlanEnd, A, AxisStart, AxisEnd };
}
// Figure 2 (steps 5-14): the quadrilateral's vertices, each with the x
// tx[i], the frontal y tz[i] and the horizontal y ty[i]; the points K and
// L (tx, ty) where A'B' meets A''B'' and B'C' meets B''C'', and M where
// C'D' meets m.
namespace Quadrilateral {
enum : int { A, B, D, C, K, L, M };
}
double Fy(int i) { return tz[i]; }
double Hy(int i) { return ty[i]; }

void Given() {
    using namespace Traces;
    SetCaption("    13.3   Родственное  соответствие  проекций");
    OriginY = 230 * ScaleY;
    tx[P] = 150 * ScaleX;
    tx[FTraceEnd] = 450 * ScaleX;
    tz[FTraceEnd] = OriginY - 180 * ScaleY;
    tx[HTraceEnd] = 370 * ScaleX;
    ty[HTraceEnd] = OriginY + 300 * ScaleY;
    ProjectionAxis(460 * ScaleX);
    Select(ThickPen(DarkBlue));
    Path({{tx[FTraceEnd], tz[FTraceEnd]}, {tx[P], OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[FTraceEnd], tz[FTraceEnd], -82, -3, "f"}, {tx[HTraceEnd], ty[HTraceEnd], -68, -25, "h"}});
    Labels(22, Times, Regular, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Labels(17, Times, Regular,
           {{tx[FTraceEnd], tz[FTraceEnd], -75, 7, "0"}, {tx[HTraceEnd], ty[HTraceEnd], -58, -15, "0"}});
    Labels(24, Symbol, Regular,
           {{tx[FTraceEnd], tz[FTraceEnd], -64, -6, "(S)"}, {tx[HTraceEnd], ty[HTraceEnd], -48, -28, "(S)"}});
    Text13_3Page1();
}

void GivenQuadrilateral() {
    using namespace Quadrilateral;
    OriginY = 265 * ScaleY;
    static const double vertices[4][3] = {{86, -102, 48}, {182, -252, 264}, {266, 0, 108}, {338, -55, 169}};
    for (int i = A; i <= C; ++i) {
        tx[i] = vertices[i][0] * ScaleX;
        tz[i] = OriginY + vertices[i][1] * ScaleY;
        ty[i] = OriginY + vertices[i][2] * ScaleY;
    }
    // A', B', C', D' in the order of the outline.
    static const int outline[4] = {A, B, C, D};
    POINT plan[4];
    for (int k = 0; k < 4; ++k) plan[k] = {Trunc(tx[outline[k]]), Trunc(Hy(outline[k]))};
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(500 * ScaleX), ScreenHeight);
    // The lower part of the text column goes from y 255, so that the plane
    // letter standing a little above its row of the first page goes too.
    DrawRectangle(Trunc(490 * ScaleX), Trunc(255 * ScaleY), ScreenWidth, ScreenHeight);
    ProjectionAxis(460 * ScaleX);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(plan, 4);
    Path({{tx[A], Fy(A)}, {tx[B], Fy(B)}, {tx[C], Fy(C)}});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush,
         {{tx[A], Hy(A)},
          {tx[B], Hy(B)},
          {tx[D], Hy(D)},
          {tx[C], Hy(C)},
          {tx[A], Fy(A)},
          {tx[B], Fy(B)},
          {tx[C], Fy(C)}},
         FloatScaled{3});
    Labels(21, Times, Italic,
           {{tx[A], Hy(A), -22, -8, "A'"},
            {tx[B], Hy(B), -3, 4, "B'"},
            {tx[D], Hy(D), 8, -17, "D '"},
            {tx[C], Hy(C), 3, -2, "C '"},
            {tx[A], Fy(A), -24, -12, "A''"},
            {tx[B], Fy(B), 9, -11, "B''"},
            {tx[C], Fy(C), 8, -10, "C ''"}});
    Labels(21, Times, Regular, {{13 * ScaleX, OriginY, 0, 3, "X"}});
    Text13_3Page3();
}

}  // namespace

namespace {

void VanishingPointP() {
    using namespace Traces;
    Select(ColorBrush(Red));
    Dots(ThinPen(Red), NoBrush, {{tx[P], OriginY}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[P], OriginY, -12, -23, "P"}});
    Text13_3Page2();
}

void HorizontalOfPlane() {
    using namespace Traces;
    const double frontalTraceSlope = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - tx[P]);
    HorizontalTraceSlope = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[P]);
    tz[Point1] = OriginY - 70 * ScaleY;
    tx[Point1] = tx[FTraceEnd] + (tz[Point1] - tz[FTraceEnd]) / frontalTraceSlope;
    ty[HPlanEnd] = OriginY + (440 * ScaleX - tx[Point1]) * HorizontalTraceSlope;
    Line(ThickPen(Green), tx[Point1], tz[Point1], tx[Point1], OriginY);
    Line(ThickPen(Teal), 440 * ScaleX, tz[Point1], tx[Point1], tz[Point1]);
    DrawLine(tx[Point1], OriginY, 440 * ScaleX, ty[HPlanEnd]);
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], OriginY}, {tx[Point1], tz[Point1]}}, FloatScaled{3});
    Labels(21, Times, Italic, {{400 * ScaleX, ty[HPlanEnd], 0, -23, "h'"}, {410 * ScaleX, tz[Point1], 0, -23, "h''"}});
    Labels(18, Times, Regular, {{tx[Point1], tz[Point1], -7, -20, "1 ''"}, {tx[Point1], OriginY, -19, 3, "1 '"}});
}

void TracePointA() {
    using namespace Traces;
    tx[A] = tx[Point1] + (tz[Point1] - OriginY) / HorizontalTraceSlope;
    Line(ThickPen(Teal), tx[Point1], OriginY, tx[A], tz[Point1]);
    DrawLine(tx[Point1], tz[Point1], tx[A], tz[Point1]);
    Dots(ThinPen(Red), NoBrush, {{tx[A], tz[Point1]}, {tx[Point1], OriginY}, {tx[Point1], tz[Point1]}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[A], tz[Point1], -22, -12, "A"}});
}

void AxisOfAffinity() {
    using namespace Traces;
    const double axisSlope = (tz[Point1] - OriginY) / (tx[A] - tx[P]);
    tx[AxisStart] = tx[P] + 190 * ScaleX;
    ty[AxisStart] = OriginY + axisSlope * (tx[AxisStart] - tx[P]);
    tx[AxisEnd] = tx[P] - 130 * ScaleX;
    ty[AxisEnd] = OriginY + axisSlope * (tx[AxisEnd] - tx[P]);
    Line(ThickPen(Purple), tx[AxisStart], ty[AxisStart], tx[AxisEnd], ty[AxisEnd]);
    Dots(ThinPen(Red), NoBrush, {{tx[P], OriginY}, {tx[A], tz[Point1]}}, FloatScaled{3});
    Labels(22, Times, Italic, {{tx[AxisStart], ty[AxisStart], -53, 15, "m"}});
}

void PointK() {
    using namespace Quadrilateral;
    const double frontSlope = (Fy(B) - Fy(A)) / (tx[B] - tx[A]);
    const double planSlope = (Hy(B) - Hy(A)) / (tx[B] - tx[A]);
    const Pt pointK = IntersectLines({tx[A], Hy(A)}, planSlope, {tx[A], Fy(A)}, frontSlope);
    tx[K] = pointK.x;
    ty[K] = pointK.y;
    Select(ColorBrush(Red));
    Line(ThinPen(Red), tx[A], Fy(A), tx[K], ty[K]);
    DrawLine(tx[A], Hy(A), tx[K], ty[K]);
    Dot(tx[K], ty[K], FloatScaled{3});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[A], Hy(A)}, {tx[A], Fy(A)}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[K], ty[K], -20, -20, "K"}});
}

void PointL() {
    using namespace Quadrilateral;
    const double frontSlope = (Fy(C) - Fy(B)) / (tx[C] - tx[B]);
    const double planSlope = (Hy(C) - Hy(B)) / (tx[C] - tx[B]);
    const Pt pointL = IntersectLines({tx[B], Hy(B)}, planSlope, {tx[B], Fy(B)}, frontSlope);
    tx[L] = pointL.x;
    ty[L] = pointL.y;
    Select(ColorBrush(Red));
    Line(ThinPen(Red), tx[C], Fy(C), tx[L], ty[L]);
    DrawLine(tx[C], Hy(C), tx[L], ty[L]);
    Dot(tx[L], ty[L], FloatScaled{3});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[C], Hy(C)}, {tx[C], Fy(C)}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[L], ty[L], -5, 5, "L"}});
}

void AxisKL() {
    using namespace Quadrilateral;
    AffinityAxisSlope = (ty[L] - ty[K]) / (tx[L] - tx[K]);
    Line(ThickPen(Purple), tx[K], ty[K], tx[L], ty[L]);
    Select(ColorBrush(Red));
    Dots(ThinPen(Red), NoBrush, {{tx[K], ty[K]}, {tx[L], ty[L]}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[L], ty[L], -100, -30, "m"}});
}

void PointM() {
    using namespace Quadrilateral;
    const double sideCDSlope = (Hy(C) - Hy(D)) / (tx[C] - tx[D]);
    const Pt pointM = IntersectLines({tx[D], Hy(D)}, sideCDSlope, {tx[K], ty[K]}, AffinityAxisSlope);
    tx[M] = pointM.x;
    ty[M] = pointM.y;
    Select(ColorBrush(White));
    Line(ThinPen(Red), tx[D], Hy(D), tx[M], ty[M]);
    Dot(tx[M], ty[M], FloatScaled{3});
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[D], Hy(D)}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[M], ty[M], -7, -24, "M"}});
}

void RayMC() {
    using namespace Quadrilateral;
    ImageRaySlope = (Fy(C) - ty[M]) / (tx[C] - tx[M]);
    Line(ThinPen(Red), tx[M], ty[M], tx[C], Fy(C));
    Dot(tx[M], ty[M], FloatScaled{3});
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[C], Fy(C)}}, FloatScaled{3});
}

void FrontOfD() {
    using namespace Quadrilateral;
    tz[D] = Fy(C) + (tx[D] - tx[C]) * ImageRaySlope;
    Line(ThickPen(Green), tx[D], Hy(D), tx[D], Fy(D));
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[D], Fy(D)}, {tx[D], Hy(D)}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[D] + 7 * ScaleX, Fy(D) + 2 * ScaleY, 0, 0, "D ''"}});
}

void SideDC() {
    using namespace Quadrilateral;
    Line(ThickPen(DarkBlue), tx[D], Fy(D), tx[C], Fy(C));
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[D], Fy(D)}, {tx[C], Fy(C)}}, FloatScaled{3});
}

void SideAD() {
    using namespace Quadrilateral;
    Line(ThickPen(DarkBlue), tx[A], Fy(A), tx[D], Fy(D));
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[A], Fy(A)}, {tx[D], Fy(D)}}, FloatScaled{3});
}

void FrontOutline() {
    using namespace Quadrilateral;
    static const int outline[4] = {A, B, C, D};
    POINT front[4];
    for (int k = 0; k < 4; ++k) front[k] = {Trunc(tx[outline[k]]), Trunc(Fy(outline[k]))};
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(front, 4);
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {{tx[D], Fy(D)}, {tx[B], Fy(B)}, {tx[A], Fy(A)}, {tx[C], Fy(C)}}, FloatScaled{3});
    Text13_3Page4();
}

const StepRoutine Steps[] = {
    Given,  VanishingPointP, HorizontalOfPlane, TracePointA, AxisOfAffinity, GivenQuadrilateral, PointK, PointL, AxisKL,
    PointM, RayMC,           FrontOfD,          SideDC,      SideAD,         FrontOutline,
};

}  // namespace

void Illustration13_3() { RunStep(Steps); }

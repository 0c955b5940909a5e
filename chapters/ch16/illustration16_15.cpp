// Illustration 16.15: the shadows of a composite solid of revolution (from
// the top a ball, a cylindrical neck, a truncated cone widening downwards
// and an inverted cone) in one frontal view with half-plans, the light
// along the standard ray.  Steps 0-16 build the own shadows of the parts on
// the whole solid, steps 17-23 the ball's shadow on the cylinder and steps
// 24-32 the cylinder's shadow on the truncated cone, each in an enlarged
// view; step 33 shows the whole solid with all its shadows.  Steps 19-20
// run five times and 26-29 three times: the picture ends after 50 presses.
//
// A half-plan is the lower half of a horizontal circle turned into the
// drawing about its level: a point d in front of the axis lies d below that
// level, and the plan of a ray runs up to the right at 45 degrees.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>

#include "kit/checked.h"
#include "kit/drawing.h"

namespace {

const Drawing d(DesignUnits);

// The composite solid laid out in design units for scale s and ball centre
// (x0, y0), with its device copy and the ball's own-shadow ellipse; the
// solid of the last layout drawn with all its own shadows.
void LayoutSolid(double s, double x0, double y0);
void DrawSolid();

// The ball's own-shadow line as the layout finds it: the 1001 points of
// its ellipse (device pixels), from the upper right end of its major axis
// through the front half to the lower left end and back.
std::array<POINT, 1001> BallOwnShadowLine;
// The own-shadow triangle of the inverted cone and quadrilateral of the
// truncated one (device pixels), set by the layout.
std::array<POINT, 3> InvertedConeOwnShadow;
std::array<POINT, 4> TruncatedConeOwnShadow;
// The two cast-shadow polylines (device pixels): the ball's shadow on the
// cylinder (BuildBallShadow) and the cylinder's on the truncated cone, one
// point a pass (steps 26-29) and the ends the steps after them add.
std::array<POINT, 28> BallShadowOnNeck;
CheckedArray<POINT, 6> NeckShadowOnCone;

// Pens and brushes of the palette (OutlinePen, ColorBrush(9) and ColorBrush(14) are
// the chapter's).
constexpr Brush ShadowBrush = MidGreyBrush;

// The pass counter of the two repeated stretches (steps 19-20, 26-29).
int Pass = 0;

// ------------------------------------------------------- the layout
double X0() { return tx[0]; }
// The radii of the ball, of the neck and of the cones' common base, and the
// slope of the truncated cone's left generator, set by the layout; the
// radius of the cone's parallel at the current sample and the step between
// samples of the cylinder's shadow on the cone (design units).
double BallRadius, NeckRadius, BaseRadius, TruncatedGeneratorSlope;
double ConeParallelRadius, SampleStep;

// The ball's box: its device centre less and plus the scaled radius, each
// corner truncated.
struct Box {
    int l, t, r, b;
};
Box BallBox() {
    const Pt c = DevicePt(0);
    return {Trunc(c.x - Sx(BallRadius)), Trunc(c.y - Sy(BallRadius)), Trunc(c.x + Sx(BallRadius)), Trunc(c.y + Sy(BallRadius))};
}

// A half-plan circle: the lower half of the circle of radius rho (design
// units) centred half a unit right of the axis at the device level y.
void HalfPlan(double rho, double y) {
    DrawEllipseArcBetweenSlopes(DevicePt(0).x + 0.5 * Sx(), y, Sx(rho), Sy(rho), 0, 0, SecondToFirst);
}

// The own-shadow generators of the cylinder and the two cones.
void OwnShadowGenerators() {
    Select(ThinPen(4));
    Line(DeviceXY(10, 2), DeviceXY(10, 1));
    Line(DeviceXY(8, 3), DeviceXY(9, 2));
    Line(DeviceXY(6, 3), DeviceXY(0, 4));
}

// The cones' outline: the truncated cone from the neck's foot down to the
// common base and back up, then the inverted cone down to its apex.
void ConesOutline() {
    Path({DeviceXY(1, 2), DevicePt(3), DeviceXY(4, 3), DevicePt(2)});
    Path({DevicePt(3), DeviceXY(0, 4), DeviceXY(4, 3)});
}

// The axis and the ball's horizontal centre line, dash-dot.
void AxisAndBallCentreLine() {
    Select(DashDotPen(0));
    const Pt c = DevicePt(0);
    DrawLine(c.x, c.y - Sy(BallRadius) - 10 * Sy(), c.x, DevicePt(4).y + 10 * Sy());
    DrawLine(c.x - Sx(BallRadius) - 10 * Sx(), c.y, c.x + Sx(BallRadius) + 10 * Sx(), c.y);
}

// The outline view of steps 0 and 15: the whole circle of the ball, hidden
// inside the neck by the neck's white rectangle, the cones, the own-shadow
// lines (step 15 only) and the centre lines.
void OutlineView(bool ownShadows) {
    Select(OutlinePen);
    EllipseOutline({DevicePt(0).x, DevicePt(0).y}, Sx(BallRadius), Sy(BallRadius));
    DrawRectangle(Trunc(DevicePt(1).x), Trunc(DevicePt(1).y), Trunc(DevicePt(2).x), Trunc(DevicePt(2).y));
    ConesOutline();
    if (ownShadows) {
        Select(ThinPen(4));
        Line(DeviceXY(10, 2), DeviceXY(10, 1));
        DrawPointPath(BallOwnShadowLine.data(), 372);
        Line(DeviceXY(8, 3), DeviceXY(9, 2));
        Line(DeviceXY(6, 3), DeviceXY(0, 4));
    }
    AxisAndBallCentreLine();
}

// ------------------------------------------- the ball's shadow on the cylinder
// Point M of the ball's own-shadow line (ellipse point 304 + c / 2, back in
// design units), the parallel through it, its plan M' and the plan and the
// frontal view of its shadow M* on the cylinder.
// In design units also the parallel's radius and its ends in the front
// view, and M*.
struct BallSample {
    Pt m, mPlan, starPlan, star;
    double parallelRadius;
    Pt parallelLeft, parallelRight, starDesign;
};
BallSample SampleBall(int c) {
    const int k = 304 + c / 2;
    const double mx = BallOwnShadowLine[k].x / Sx();
    const double my = BallOwnShadowLine[k].y / Sy();
    const double x0 = X0();
    const double r = ClampedRoot(BallRadius * BallRadius - (ty[0] - my) * (ty[0] - my));
    const double left = x0 - r;
    const double right = 2 * x0 - left;
    const double planY = ty[2] + ClampedRoot(r * r - (x0 - mx) * (x0 - mx)) - 1;
    const Crossings hits = IntersectLineCircle(x0, ty[2], NeckRadius, mx, planY, -1);
    const double starX = hits.a.x;
    const double starPlanY = hits.a.y - 2;
    const double starY = starX - mx + my;
    return {Dev(mx, my), Dev(mx, planY), Dev(starX, starPlanY), Dev(starX, starY), r, {left, my}, {right, my}, {starX, starY}};
}

// The 28 points of the ball's shadow polyline: the start on the cylinder's
// own-shadow generator, the shadows of ellipse points 305-330, and a corner
// on the cylinder's top edge 5 units right of that generator.
void BuildBallShadow() {
    for (int c = 2; c <= 52; c += 2) {
        const BallSample s = SampleBall(c);
        BallShadowOnNeck[c / 2] = {Trunc(Sx(s.starDesign.x)), Trunc(Sy(s.starDesign.y))};
    }
    BallShadowOnNeck[0] = {Trunc(Sx(tx[10])), Trunc(BallShadowOnNeck[1].y + 14 * Sy())};
    BallShadowOnNeck[27] = {Trunc(Sx(tx[10]) + 5 * Sx()), Trunc(Sy(ty[1]))};
}

// The neck's top and bottom edges, drawn again over the cast shadows that
// reach them.
void NeckTopEdge() { Line(OutlinePen, DevicePt(1), DeviceXY(2, 1)); }
void NeckBottomEdge() { Line(OutlinePen, DeviceXY(1, 2), DevicePt(2)); }

void FillBallShadow() {
    Select(ThinPen(0));
    Select(ShadowBrush);
    FillPointPath(BallShadowOnNeck);
    DrawPointPath(BallShadowOnNeck.data(), 27);
    NeckTopEdge();
}

// ------------------------------------------ the cylinder's shadow on the cone
// One sample at x = tx[14] on the base level of the cylinder: G on the
// cylinder's own-shadow generator whose ray reaches that level there, the
// ray's plan on the trace from point 10, the cone's parallel at the plan's
// distance from the axis, and the shadow point where the ray continued
// meets that parallel (tx[18], ty[16]).
void SampleCone() {
    const double x0 = X0();
    const double dx = tx[14] - tx[10];
    ty[14] = ty[2] - dx;
    ty[15] = ty[10] - dx;
    ConeParallelRadius = std::hypot(tx[14] - x0, ty[15] - ty[2]);
    tx[16] = x0 - ConeParallelRadius - 0.5;
    ty[16] = ty[2] + (tx[16] - tx[1]) * TruncatedGeneratorSlope;
    tx[17] = 2 * x0 - tx[16];
    const Pt meet = IntersectLines(tx[14], ty[2], 1, 0, ty[16], 0);
    tx[18] = meet.x;
}

void StoreConePoint(int n, double x, double y) { NeckShadowOnCone[n] = {Trunc(x), Trunc(y)}; }
int ConeX(int n) { return NeckShadowOnCone[n].x; }
int ConeY(int n) { return NeckShadowOnCone[n].y; }

// ------------------------------------------------------------- steps
void Step0() {
    SetCaption("    16.15   Составное  тело  вращения");
    LayoutSolid(1.41, 170, 95);
    OutlineView(false);
    Text16_15Page1();
}
void Step1() {
    Select(ThickPen(6));
    HalfPlan(BaseRadius, DevicePt(3).y);
}
void Step2() { Line(DeviceXY(0, 5), DeviceXY(5, 3)); }
void Step3() { Line(DeviceXY(5, 3), DevicePt(6)); }
void Step4() { Line(DevicePt(6), DeviceXY(6, 3)); }
void Step5() {
    Select(ThinPen(4));
    Line(DeviceXY(6, 3), DeviceXY(0, 4));
}
void Step6() {
    Select(ThickPen(5));
    Line(DeviceXY(0, 5), DeviceXY(7, 3));
}
void Step7() { Line(DeviceXY(7, 3), DevicePt(8)); }
void Step8() { Line(DevicePt(8), DeviceXY(8, 3)); }
// The right generator prolonged to the apex, and the line from the apex to
// the projection of the point of contact.
void ApexLines(Pen prolongedPen, Pen pen) {
    Select(prolongedPen);
    Line(DeviceXY(0, 9), DevicePt(2));
    Select(pen);
    Line(DeviceXY(0, 9), DeviceXY(8, 3));
}
void Step9() { ApexLines(ThinPen(5), ThinPen(4)); }
void Step10() {
    ApexLines(ThinPen(14), ThinPen(14));
    Select(ThinPen(4));
    Line(DeviceXY(8, 3), DeviceXY(9, 2));
}
void Step11() {
    Select(ThickPen(6));
    HalfPlan(NeckRadius, DevicePt(2).y);
}
void Step12() { Line(DeviceXY(0, 2), DevicePt(10)); }
void Step13() {
    Line(DevicePt(10), DeviceXY(10, 2));
    Select(ThinPen(4));
    Line(DeviceXY(10, 2), DeviceXY(10, 1));
}
void Step14() { DrawPointPath(BallOwnShadowLine.data(), 372); }
void Step15() {
    ClearScreen();
    OutlineView(true);
    Text16_15Page1();
}
void Step16() {
    ClearScreen();
    DrawSolid();
    Text16_15Page1();
}
void Step17() {
    ClearScreen();
    LayoutSolid(3.5, 200, -50);
    DrawSolid();
    Text16_15Page2();
}
void Step18() {
    Select(ThickPen(6));
    HalfPlan(NeckRadius, DevicePt(2).y);
    HalfPlan(BallRadius, DevicePt(2).y);
    Select(ThinPen(4));
    Line(DeviceXY(0, 2), DevicePt(10));
    Select(DashDotPen(0));
    DrawLine(Sx(X0() - BallRadius - 10), DevicePt(2).y, Sx(X0() + BallRadius + 10), DevicePt(2).y);
    Pass = 0;
}
void Step19() {
    const BallSample s = SampleBall(Pass);
    Select(ThinPen(4));
    Line(Dev(s.parallelLeft), Dev(s.parallelRight));
    HalfPlan(s.parallelRadius, DevicePt(2).y);
    Dots(ThinPen(9), ColorBrush(9), {s.m, s.mPlan}, 2);
}
void Step20() {
    const BallSample s = SampleBall(Pass);
    Select(ThinPen(9));
    Line(s.m, s.star);
    Line(s.mPlan, s.starPlan);
    Select(ThinPen(2));
    Line(s.starPlan, {s.starPlan.x, s.starPlan.y - 15 * Sy()});
    Line(s.star, {s.star.x, s.star.y + 10 * Sy()});
    Dots(ThinPen(9), ColorBrush(9), {s.m, s.mPlan, s.star, s.starPlan}, 2);
    if (Pass < 47) {
        Pass += 14;
        GoToStep(StepIndex - 1);
    }
}
void Step21() {
    BuildBallShadow();
    Select(ThinPen(4));
    DrawPointPath(BallShadowOnNeck.data(), 27);
}
void Step22() { FillBallShadow(); }
void Step23() {
    ClearScreen();
    DrawSolid();
    FillBallShadow();
    Text16_15Page2();
}
// The white field above the enlarged cone that the page stands in.
void PageField() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(DevX(400), 0, ScreenWidth, DevY(100));
}
void Step24() {
    ClearScreen();
    LayoutSolid(8, 300, -450);
    DrawSolid();
    PageField();
    Text16_15Page3();
}
void Step25() {
    Select(ThinPen(0));
    DrawLine(Sx(tx[1] - 10), DevicePt(2).y, Sx(tx[2] + 10), DevicePt(2).y);
    Select(ThickPen(6));
    HalfPlan(NeckRadius, DevicePt(2).y);
    Line(DeviceXY(0, 2), DevicePt(10));
    Line(DevicePt(10), DevicePt(13));
    Pass = 2;
    SampleStep = (tx[9] - tx[10]) / 4;
    tx[14] = tx[9];
}
void Step26() {
    tx[14] -= SampleStep;
    SampleCone();
    StoreConePoint(Pass / 2, Sx(tx[18]), Sy(ty[16]));
    const Pt g = Dev(tx[10], ty[14]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Line(g, Dev(tx[14], ty[2]));
    Dots(ThinPen(9), ColorBrush(9), {g}, 2);
}
void Step27() {
    Select(ThinPen(2));
    Line(Dev(tx[14], ty[2]), Dev(tx[14], ty[15]));
    Dots(ThinPen(9), ColorBrush(9), {Dev(tx[14], ty[15])}, 2);
}
void Step28() {
    Select(ThinPen(4));
    DrawEllipseArcBetweenSlopes(DevicePt(0).x + 0.5, DevicePt(2).y, Sx(ConeParallelRadius), Sy(ConeParallelRadius), 0, 0, SecondToFirst);
    Line(Dev(tx[16], ty[16]), Dev(tx[17], ty[16]));
}
void Step29() {
    Select(ThinPen(9));
    Line(Dev(tx[14], ty[2]), Dev(tx[18], ty[16]));
    Dots(ThinPen(9), ColorBrush(9), {Dev(tx[18], ty[16])}, 2);
    if (Pass < 5) {
        Pass += 2;
        GoToStep(StepIndex - 3);
    }
}
void Step30() {
    StoreConePoint(1, ConeX(1), ConeY(1) + Sy());
    StoreConePoint(3, ConeX(3), ConeY(3) - Sy());
    StoreConePoint(0, ConeX(1) + 5 * Sx(), ConeY(1) + 5 * Sy());
    StoreConePoint(4, Sx(tx[10]), Sy(ty[2]));
    StoreConePoint(5, Sx(tx[9]) + 7 * Sx(), Sy(ty[2]));
    Select(ThinPen(4));
    DrawPointPath(NeckShadowOnCone.data(), 5);
}
void Step31() {
    Select(ThinPen(0));
    Select(ShadowBrush);
    FillPointPath(NeckShadowOnCone.data(), 6);
    NeckBottomEdge();
}
void Step32() {
    ClearScreen();
    LayoutSolid(8, 300, -450);
    DrawSolid();
    Select(ThinPen(0));
    Select(ShadowBrush);
    FillPointPath(NeckShadowOnCone.data(), 6);
    NeckBottomEdge();
    PageField();
    Text16_15Page3();
}
// Both cast shadows on the whole solid: the ball's as at step 21, the
// cylinder's from one sample a quarter of the way from tx[9] to tx[10], in
// the brush (and pen) the solid's drawing left selected, without outlines
// of their own; the neck's edges they reach are drawn again.
void Step33() {
    ClearScreen();
    LayoutSolid(1.41, 170, 95);
    DrawSolid();
    BuildBallShadow();
    tx[14] = tx[9] - (tx[9] - tx[10]) / 4;
    SampleCone();
    StoreConePoint(1, Sx(tx[18]), Sy(ty[16]));
    StoreConePoint(0, ConeX(1) + 2 * Sx(), ConeY(1) + 3 * Sy());
    StoreConePoint(2, Sx(tx[10]), Sy(ty[2]));
    StoreConePoint(3, Sx(tx[9] + 2), Sy(ty[2]));
    FillPointPath(NeckShadowOnCone.data(), 4);
    FillPointPath(BallShadowOnNeck);
    NeckTopEdge();
    NeckBottomEdge();
    Text16_15Page1();
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
    Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33,
};

void LayoutSolid(double s, double x0, double y0) {
    // the ball, the neck and the common base of the two cones
    const double r = 50 * s;
    BallRadius = r;
    NeckRadius = 0.65 * r;
    d.Set(0, x0, y0);
    d.Set(1, x0 - NeckRadius + 0.5, y0 + std::sqrt(r * r - NeckRadius * NeckRadius));
    d.Set(2, x0 + NeckRadius - 0.5, ty[1] + 60 * s);
    BaseRadius = 1.25 * r;
    const double b = BaseRadius;
    d.Set(3, x0 - b, ty[2] + 70 * s);
    d.Set(4, x0 + b, ty[3] + 3 * r);
    const double invertedGeneratorSlope = (ty[4] - ty[3]) / (x0 - tx[3]);
    ty[5] = ty[3] + b;
    // the inverted cone: the foot of the helping line parallel to its left
    // generator, and the point of contact on the base's half-plan
    const Pt meet = IntersectLines(x0, ty[5], invertedGeneratorSlope, 0, ty[3], 0);
    tx[5] = meet.x;
    const Crossings hits = IntersectLineCircle(x0, ty[3], b, tx[5], ty[3], 1);
    d.Set(6, hits.b);
    // the truncated cone, the same way with its left generator
    TruncatedGeneratorSlope = (ty[2] - ty[3]) / (tx[1] - tx[3]);
    const Pt meet2 = IntersectLines(x0, ty[5], TruncatedGeneratorSlope, 0, ty[3], 0);
    tx[7] = meet2.x;
    const Crossings hits2 = IntersectLineCircle(x0, ty[3], b, tx[7], ty[3], 1);
    d.Set(8, hits2.b);
    // its apex, and its own-shadow generator cut at the neck's foot
    ty[9] = ty[3] - (x0 - tx[4]) * TruncatedGeneratorSlope;
    const double ownShadowSlope = (ty[9] - ty[3]) / (x0 - tx[8]);
    const Pt meet3 = IntersectLines(tx[8], ty[3], ownShadowSlope, 0, ty[2], 0);
    tx[9] = meet3.x;
    // the cylinder's own-shadow generator, the ball's own-shadow axis and
    // the trace of the ray plane through the cylinder's generator
    const Crossings hits3 = IntersectLineCircle(x0, ty[2], NeckRadius, x0, ty[2], 1);
    d.Set(10, hits3.b);
    const Crossings hits4 = IntersectLineCircle(x0, y0, r, x0, y0, -1);
    d.Set(11, hits4.a);
    d.Set(12, hits4.b);
    const Crossings hits5 = IntersectLineCircle(tx[10], ty[10], 70 * Sy(), tx[10], ty[10], -1);
    d.Set(13, hits5.b);
    CopyTableToDevice(0, 49);
    // the own-shadow triangle of the inverted cone and quadrilateral of the
    // truncated one
    InvertedConeOwnShadow = {PixelPoint(DeviceXY(0, 4)), PixelPoint(DeviceXY(6, 3)), PixelPoint(DeviceXY(4, 3))};
    TruncatedConeOwnShadow = {PixelPoint(DeviceXY(8, 3)), PixelPoint(DeviceXY(9, 2)), PixelPoint(DeviceXY(2, 2)),
                              PixelPoint(DeviceXY(4, 3))};
    // the ball's own-shadow line
    EllipseToPoints(DevicePt(0).x, DevicePt(0).y, Sx(r) - 1, Sy(r) / std::sqrt(3.0), -1, 500, BallOwnShadowLine.data());
}

void DrawSolid() {
    const Box box = BallBox();
    // the ball all grey, then the lit parts white: inside the own-shadow
    // ellipse, the upper left half and the neck
    Select(ThinPen(0));
    Select(ShadowBrush);
    DrawEllipse(CurveBox::Pixels(box.l, box.t, box.r, box.b));
    Select(ThinPen(14));
    Select(ColorBrush(14));
    FillPointPath(BallOwnShadowLine);
    DrawChord(CurveBox::Pixels(box.l, box.t, box.r, box.b), DevicePt(12), DevicePt(11));
    DrawRectangle(Trunc(DevicePt(1).x), Trunc(DevicePt(1).y), Trunc(DevicePt(2).x), Trunc(DevicePt(2).y));
    // the own shadows of the cones and the neck, the visible own-shadow line
    Select(ThinPen(0));
    Select(ShadowBrush);
    DrawPolygon(InvertedConeOwnShadow);
    DrawPolygon(TruncatedConeOwnShadow);
    DrawRectangle(Trunc(DevicePt(10).x), Trunc(DevicePt(2).y), Trunc(DevicePt(2).x), Trunc(DevicePt(1).y));
    DrawPointPath(BallOwnShadowLine.data(), 359);
    // the outline
    Select(OutlinePen);
    DrawArc(CurveBox::Pixels(box.l, box.t, box.r, box.b), DeviceXY(2, 1), DevicePt(1));
    Path({DevicePt(1), DeviceXY(2, 1), DevicePt(2), DeviceXY(1, 2), DevicePt(1)});
    ConesOutline();
    OwnShadowGenerators();
    AxisAndBallCentreLine();
    Select(ShadowBrush);
}

}  // namespace

void Illustration16_15() { RunStep(Steps); }

// Illustration 9.13: completing the views of solids with compound cut-outs.
// First a right circular cone with a slot at the bottom (a profile plane, a
// horizontal plane and the profile plane through the axis) and a V-notch of
// two frontal-projecting planes: the circle, the hyperbola, the parabola and
// the ellipse of the cuts are built from their characteristic points and the
// cone's parallels.  Then a sphere with a cut-out of an inclined, a
// horizontal and a profile plane, whose sections show as arcs of circles and
// of ellipses.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int StepCount = 33;

const TextLine Page1Lines[] = {
    {500, 10, "Проекции  вырезов  конуса"},
    {491, 30, "строят,  отмечая  сначала"},
    {491, 50, "крайние  и  характерные"},
    {547, 70, "точки,  а  затем,  если"},
    {539, 90, "нужно,  промежуточные"},
    {537, 110, "точки  на  параллелях"},
    {650, 130, "конуса."},
};
const TextLine Page2Lines[] = {
    {405, 340, "Проекции  вырезов  сферы  строят,"},
    {380, 360, "отмечая  крайние  и  характерные  точки."},
    {405, 380, "Проекции  плоских  сечений  сферы  -"},
    {379, 400, "дуги  эллипсов,  их  строят  по  большой"},
    {379, 420, "и  малой  полуосям  обычным  способом."},
};

// The square root of r^2 - d^2, never of a negative value, so that rounding
// at a curve's ends gives zero instead of NaN.

// A point mark with the pen and brush in use.
void Poly3(double x1, double y1, double x2, double y2, double x3, double y3) {
    Path({{x1, y1}, {x2, y2}, {x3, y3}});
}
// Stores point i of a curve at PolyBuf[start + 2i].

// ------------------------------------------------------------------ cone

void FrontalPolygon() {
    Select(ThickPen(4));
    DrawPolygon(&QuadPts[0], 10);
}
// The removed parts of the outline, the base circle and the profile triangle.
void RemovedOutline() {
    Select(ThinPen(6));
    DrawLine(tx[1], tz[1], tx[3], tz[3]);
    DrawLine(tx[5], tz[5], tx[8], tz[8]);
    EllipseOutline({tx[0], ty[0]}, Length1);
    Path({{tx[10], tz[0]}, {tx[11], tz[4]}, {tx[12], tz[4]}, {tx[10], tz[0]}});
}
void SolidAxes(bool vertical) {
    Select(DashDotPen(0));
    DrawLine(tx[0], tz[0] - 5 * ScaleY, tx[0], tz[4] + 5 * ScaleY);
    DrawLine(tx[10], tz[0] - 5 * ScaleY, tx[10], tz[4] + 5 * ScaleY);
    if (vertical) DrawLine(tx[0], ty[0] - Length1 - 5 * ScaleY, tx[0], ty[0] + Length1 + 5 * ScaleY);
    DrawLine(tx[0] - Length1 - 5 * ScaleX, ty[0], tx[0] + Length1 + 5 * ScaleX, ty[0]);
}
// The horizontal view of the slot: solid arcs and walls with the current
// pen, the wall parts inside the floor's circle dashed.
void SlotSolid() {
    DrawCircleArcBetweenSlopes(tx[0], ty[0], Length1, -200, 200, 3);
    DrawCircleArcBetweenSlopes(tx[0], ty[0], Length1, Slope4, -Slope4, 3);
    DrawCircleArcBetweenSlopes(tx[0], ty[0], Length3, 200, Slope3, 3);
    DrawCircleArcBetweenSlopes(tx[0], ty[0], Length3, -Slope3, -200, 3);
    DrawLine(tx[0], ty[0] - Length3, tx[0], ty[0] - Length1);
    DrawLine(tx[0], ty[0] + Length3, tx[0], ty[0] + Length1);
    DrawLine(tx[5], ty[6], tx[5], ty[5]);
    DrawLine(tx[5], ty[8], tx[5], ty[7]);
}
void SlotDashed() {
    Select(DashedPen(12));
    DrawLine(tx[0], ty[0] - Length3, tx[0], ty[0] + Length3);
    DrawLine(tx[5], ty[6], tx[5], ty[8]);
}
void Hyperbola() {
    DrawPolyBuf(20, 0);
    DrawPolyBuf(20, 100);
}
void ProfileBelowFloor() {
    DrawLine(tx[22], tz[7], tx[11], tz[4]);
    DrawLine(tx[23], tz[7], tx[12], tz[4]);
    DrawLine(tx[22], tz[7], tx[24], tz[7]);
    DrawLine(tx[23], tz[7], tx[25], tz[7]);
}
// The state of step 6 in its finished pens (without its link lines).
void SlotFinished(bool removed) {
    FrontalPolygon();
    Hyperbola();
    SlotSolid();
    DrawLine(tx[11], tz[4], tx[12], tz[4]);
    ProfileBelowFloor();
    SlotDashed();
    Select(DashedPen(12));
    DrawLine(tx[24], tz[7], tx[25], tz[7]);
    if (removed) RemovedOutline();
    SolidAxes(false);
}
void Parabola() {
    for (int start : {200, 300, 400, 500}) DrawPolyBuf(40, start);
}
// The notch's upper plane in its finished pens, on top of SlotFinished.
void ParabolaFinished() {
    Select(ThickPen(4));
    Parabola();
    DrawLine(tx[31], tz[2], tx[32], tz[2]);
    DrawLine(tx[10], tz[0], tx[33], tz[33]);
    DrawLine(tx[10], tz[0], tx[34], tz[33]);
    Select(DashedPen(12));
    DrawLine(tx[2], ty[2], tx[2], ty[3]);
}
void EllipseHorizontal() {
    DrawArc(CurveBox::AboutDevice({tx[40], ty[0]}, EllipseA, EllipseB), {tx[2], ty[3]}, {tx[2], ty[2]});
}
void EllipseProfile() {
    DrawArc(CurveBox::Pixels(Trunc(tx[10] - EllipseB + ScaleX), Trunc(tz[40] - Length6),
                             Trunc(tx[10] + EllipseB - ScaleX), Trunc(tz[40] + Length6)),
            {tx[31], tz[2]}, {tx[32], tz[2]});
}

void ConeGiven() {
    static const double Design[10][2] = {{176, 22},  {158, 57},  {198, 143}, {92, 191},  {55, 264},
                                         {110, 264}, {110, 220}, {176, 220}, {176, 264}, {297, 264}};
    for (int i = 0; i < 10; ++i) {
        tx[i] = Design[i][0] * ScaleX;
        tz[i] = Design[i][1] * ScaleY;
        QuadPts[i].x = Trunc(tx[i]);
        QuadPts[i].y = Trunc(tz[i]);
    }
    Length1 = tx[0] - tx[4];
    WorkX8 = 40 * ScaleX;
    WorkY8 = 35 * ScaleY;
    ty[0] = tz[4] + Length1 + WorkY8;
    tx[10] = tx[0] + 2 * Length1 + WorkX8;
    tx[11] = tx[10] - Length1;
    tx[12] = tx[10] + Length1;
    ty[11] = ty[0] - Length1;
    ty[12] = ty[0] + Length1;
    Slope2 = (tz[4] - tz[0]) / (tx[4] - tx[0]);
}

void Step0() {
    SetCaption("    9.13  Комплексные  вырезы  плоскостями");
    ConeGiven();
    Select(ColorBrush(14));
    FrontalPolygon();
    RemovedOutline();
    SolidAxes(true);
    Text9_13Page1();
}

void Step1() {
    tx[20] = (tz[6] - tz[4]) / Slope2 + tx[4];
    tx[21] = 2 * tx[0] - tx[20];
    tx[22] = tx[20] - tx[0] + tx[10];
    tx[23] = 2 * tx[10] - tx[22];
    Length3 = tx[0] - tx[20];
    Select(ThinPen(2));
    DrawLine(tx[21], tz[7], tx[21], ty[0]);
    DrawLine(tx[21], tz[7], tx[22], tz[7]);
    Select(ThickPen(9));
    DrawLine(tx[20], tz[6], tx[6], tz[6]);
    DrawLine(tx[21], tz[7], tx[7], tz[7]);
    DrawLine(tx[22], tz[7], tx[23], tz[7]);
    EllipseOutline({tx[0], ty[0]}, Length3);
}

void Step2() {
    ty[5] = ty[0] - HalfChordAt(Length1, tx[5] - tx[0]);
    ty[6] = ty[0] - HalfChordAt(Length3, tx[5] - tx[0]);
    ty[7] = 2 * ty[0] - ty[5];
    ty[8] = 2 * ty[0] - ty[6];
    Slope3 = (ty[6] - ty[0]) / (tx[5] - tx[0]);
    Slope4 = (ty[5] - ty[0]) / (tx[5] - tx[0]);
    // The slot removes the horizontal view's vertical centre line.
    Select(ThickPen(14));
    DrawLine(tx[0], ty[0] - Length1 - 5 * ScaleY, tx[0], ty[0] + Length1 + 5 * ScaleY);
    Select(ThickPen(4));
    SlotSolid();
    SlotDashed();
    Select(ThinPen(4));
    Dot(tx[0], ty[0] - Length3, FloatScaled{3});
    Dot(tx[0], ty[0] + Length3, FloatScaled{3});
    Dot(tx[5], ty[6], FloatScaled{3});
    Dot(tx[5], ty[8], FloatScaled{3});
    Dot(tx[6], tz[6], FloatScaled{3});
    Dot(tx[7], tz[7], FloatScaled{3});
}

void Step3() {
    tx[24] = tx[10] - (ty[0] - ty[6]);
    tx[25] = tx[10] + (ty[8] - ty[0]);
    Select(ThinPen(0));
    DrawLine(tx[11], ty[11], tx[12], ty[12]);
    Select(EmeraldPen);
    Poly3(tx[5], ty[6], tx[24], ty[6], tx[24], tz[7]);
    Poly3(tx[5], ty[8], tx[25], ty[8], tx[25], tz[7]);
    Select(ThickPen(4));
    ProfileBelowFloor();
    Select(ThinPen(4));
    for (int i = 22; i <= 25; ++i) Dot(tx[i], tz[7], FloatScaled{3});
}

void Step4() {
    tx[26] = tx[10] - (ty[0] - ty[5]);
    tx[27] = tx[10] + (ty[7] - ty[0]);
    Select(EmeraldPen);
    Poly3(tx[5], ty[5], tx[26], ty[5], tx[26], tz[4]);
    Poly3(tx[5], ty[7], tx[27], ty[7], tx[27], tz[4]);
    Select(ThickPen(4));
    DrawLine(tx[11], tz[4], tx[12], tz[4]);
    Select(ThinPen(4));
    Dot(tx[26], tz[4], FloatScaled{3});
    Dot(tx[27], tz[4], FloatScaled{3});
    Dot(tx[5], ty[5], FloatScaled{3});
    Dot(tx[5], ty[6], FloatScaled{3});
    Dot(tx[5], tz[5], FloatScaled{3});
}

void Step5() {
    WorkY9 = (tz[4] - tz[7]) * 0.025;
    StorePolyPoint(0 + 2 * 0, {tx[26], tz[4]});
    StorePolyPoint(100 + 2 * 0, {tx[27], tz[4]});
    for (int k = 1; k <= 19; ++k) {
        const double y = tz[4] - 2 * k * WorkY9;
        const double rho = tx[0] - ((y - tz[4]) / Slope2 + tx[4]);
        const double w = HalfChordAt(rho, tx[5] - tx[0]);
        StorePolyPoint(0 + 2 * k, {tx[10] - w, y});
        StorePolyPoint(100 + 2 * k, {tx[10] + w, y});
    }
    StorePolyPoint(0 + 2 * 20, {tx[24], tz[7]});
    StorePolyPoint(100 + 2 * 20, {tx[25], tz[7]});
    Select(ThickPen(4));
    Hyperbola();
    Select(ThinPen(4));
    Dot(tx[26], tz[4], FloatScaled{3});
    Dot(tx[27], tz[4], FloatScaled{3});
    Dot(tx[24], tz[7], FloatScaled{3});
    Dot(tx[25], tz[7], FloatScaled{3});
}

void Step6() {
    ClearScreen();
    SlotFinished(true);
    Select(EmeraldPen);
    DrawLine(tx[1], tz[1], tx[1], ty[0]);
    DrawLine(tx[1], tz[1], tx[10], tz[1]);
    Select(ThinPen(4));
    Dot(tx[1], tz[1], FloatScaled{3});
    Dot(tx[1], ty[0], FloatScaled{3});
    Dot(tx[10], tz[1], FloatScaled{3});
    Text9_13Page1();
}

void Step7() {
    tx[28] = (tz[0] - tz[2]) / Slope2 + tx[0];
    Length5 = tx[28] - tx[0];
    tx[29] = tx[10] - Length5;
    tx[30] = tx[10] + Length5;
    Select(ThickPen(9));
    DrawLine(tx[2], tz[2], tx[28], tz[2]);
    DrawLine(tx[29], tz[2], tx[30], tz[2]);
    EllipseOutline({tx[0], ty[0]}, Length5);
    Select(ThinPen(9));
    DrawLine(tx[2], tz[2], 2 * tx[0] - tx[28], tz[2]);
    Select(EmeraldPen);
    DrawLine(tx[28], tz[2], tx[28], ty[0]);
    DrawLine(tx[28], tz[2], tx[29], tz[2]);
}

void Step8() {
    ty[2] = ty[0] + HalfChordAt(Length5, tx[2] - tx[0]);
    ty[3] = 2 * ty[0] - ty[2];
    Select(EmeraldPen);
    DrawLine(tx[2], tz[2], tx[2], ty[2]);
    Select(ThinPen(4));
    Dot(tx[2], tz[2], FloatScaled{3});
    Dot(tx[2], ty[2], FloatScaled{3});
    Dot(tx[2], ty[3], FloatScaled{3});
}

void Step9() {
    tx[31] = tx[10] - (ty[0] - ty[3]);
    tx[32] = tx[10] + (ty[2] - ty[0]);
    Select(ThinPen(0));
    DrawLine(tx[11], ty[11], tx[12], ty[12]);
    Select(EmeraldPen);
    Poly3(tx[2], ty[3], tx[31], ty[3], tx[31], tz[2]);
    Poly3(tx[2], ty[2], tx[32], ty[2], tx[32], tz[2]);
    Select(ThinPen(4));
    Dot(tx[2], ty[2], FloatScaled{3});
    Dot(tx[2], ty[3], FloatScaled{3});
    Dot(tx[31] + ScaleX, tz[2], FloatScaled{3});
    Dot(tx[32] - ScaleX, tz[2], FloatScaled{3});
}

void Step10() {
    tz[33] = tz[1] - (tx[0] - tx[1]) * Slope2;
    tx[33] = (tz[33] - tz[0]) / Slope2 + tx[10];
    tx[34] = 2 * tx[10] - tx[33];
    Select(EmeraldPen);
    DrawLine(tx[0], tz[33], tx[34], tz[33]);
    Select(ThinPen(4));
    Dot(tx[0], tz[33], FloatScaled{3});
    Dot(tx[33], tz[33], FloatScaled{3});
    Dot(tx[34], tz[33], FloatScaled{3});
}

void Step11() {
    ty[33] = ty[0] - (tx[10] - tx[33]);
    ty[34] = 2 * ty[0] - ty[33];
    Select(EmeraldPen);
    Poly3(tx[33], tz[33], tx[33], ty[33], tx[0], ty[33]);
    Poly3(tx[34], tz[33], tx[34], ty[34], tx[0], ty[34]);
    Select(ThinPen(4));
    Dot(tx[33], ty[33], FloatScaled{3});
    Dot(tx[0], ty[33], FloatScaled{3});
    Dot(tx[34], ty[34], FloatScaled{3});
    Dot(tx[0], ty[34], FloatScaled{3});
}

void Step12() {
    WorkY9 = (tz[2] - tz[1]) * 0.0125;
    StorePolyPoint(200 + 2 * 0, {tx[1], ty[0]});
    StorePolyPoint(300 + 2 * 0, {tx[1], ty[0]});
    StorePolyPoint(400 + 2 * 0, {tx[10], tz[1]});
    StorePolyPoint(500 + 2 * 0, {tx[10], tz[1]});
    for (int k = 1; k <= 39; ++k) {
        const double y = tz[1] + 2 * k * WorkY9;
        const double g = (y - tz[0]) / Slope2 + tx[0];
        const double u = tx[1] - (y - tz[1]) / Slope2;
        const double w = HalfChordAt(tx[0] - g, u - tx[0]);
        StorePolyPoint(200 + 2 * k, {u, ty[0] - w});
        StorePolyPoint(300 + 2 * k, {u, ty[0] + w});
        StorePolyPoint(400 + 2 * k, {tx[10] - w, y});
        StorePolyPoint(500 + 2 * k, {tx[10] + w, y});
    }
    StorePolyPoint(200 + 2 * 40, {tx[2], ty[3]});
    StorePolyPoint(300 + 2 * 40, {tx[2], ty[2]});
    StorePolyPoint(400 + 2 * 40, {tx[31] + ScaleX, tz[2]});
    StorePolyPoint(500 + 2 * 40, {tx[32] - ScaleX, tz[2]});
    Select(ThickPen(4));
    Parabola();
    Select(ThinPen(4));
    Dot(tx[33], tz[33], FloatScaled{3});
    Dot(tx[34], tz[33], FloatScaled{3});
    Dot(tx[0], ty[33], FloatScaled{3});
    Dot(tx[0], ty[34], FloatScaled{3});
    Dot(tx[2], ty[2], FloatScaled{3});
    Dot(tx[2], ty[3], FloatScaled{3});
    Dot(tx[31] + ScaleX, tz[2], FloatScaled{3});
    Dot(tx[32] - ScaleX, tz[2], FloatScaled{3});
    Dot(tx[1], ty[0], FloatScaled{3});
    Dot(tx[10], tz[1], FloatScaled{3});
}

void Step13() {
    Slope5 = (tz[2] - tz[3]) / (tx[2] - tx[3]);
    tz[35] = (tx[0] - tx[3]) * Slope5 + tz[3];
    tx[35] = (tz[35] - tz[0]) / Slope2 + tx[10];
    tx[36] = 2 * tx[10] - tx[35];
    ClearScreen();
    SlotFinished(true);
    ParabolaFinished();
    Select(EmeraldPen);
    DrawLine(tx[3], tz[3], tx[3], ty[0]);
    DrawLine(tx[3], tz[3], tx[10], tz[3]);
    DrawLine(tx[0], tz[35], tx[36], tz[35]);
    Select(ThinPen(4));
    Dot(tx[3], tz[3], FloatScaled{3});
    Dot(tx[3], ty[0], FloatScaled{3});
    Dot(tx[10], tz[3], FloatScaled{3});
    Dot(tx[35], tz[35], FloatScaled{3});
    Dot(tx[36], tz[35], FloatScaled{3});
    Dot(tx[0], tz[35], FloatScaled{3});
    Text9_13Page1();
}

void Step14() {
    IntersectLines(tx[0], tz[0], -Slope2, tx[3], tz[3], Slope5);
    tx[37] = LineIsectX;
    tz[37] = LineIsectY;
    tx[40] = (tx[3] + tx[37]) / 2;
    tz[40] = (tz[3] + tz[37]) / 2;
    tx[41] = (tz[40] - tz[0]) / Slope2 + tx[0];
    tx[42] = 2 * tx[0] - tx[41];
    Length5 = tx[0] - tx[41];
    EllipseA = tx[40] - tx[3];
    EllipseB = HalfChordAt(Length5, tx[40] - tx[0]);
    Select(ThinPen(9));
    DrawLine(tx[2], tz[2], tx[37], tz[37]);
    Dot(tx[40], tz[40], FloatScaled{3});
}

void Step15() {
    Select(EmeraldPen);
    DrawLine(tx[40], tz[40], tx[40], ty[0]);
    DrawLine(tx[42], tz[40], tx[10], tz[40]);
    DrawLine(tx[42], tz[40], tx[42], ty[0]);
    Select(ThickPen(9));
    DrawLine(tx[40], ty[0], tx[40], ty[0] - EllipseB);
    DrawLine(tx[40], ty[0], tx[40] - EllipseA, ty[0]);
    Select(ThinPen(9));
    DrawLine(tx[41], tz[40], tx[42], tz[40]);
    EllipseOutline({tx[0], ty[0]}, Length5);
    Dot(tx[40], ty[0], FloatScaled{3});
    Dot(tx[40], tz[40], FloatScaled{3});
    Dot(tx[10], tz[40], FloatScaled{3});
    Select(ThinPen(4));
    Dot(tx[3], ty[0], FloatScaled{3});
}

void Step16() {
    Select(ThickPen(4));
    EllipseHorizontal();
    Select(ThinPen(4));
    Dot(tx[3], ty[0], FloatScaled{3});
}

void Step17() {
    Length6 = tz[3] - tz[40];
    Select(ThickPen(4));
    EllipseProfile();
    Select(ThinPen(4));
    Dot(tx[10], tz[3], FloatScaled{3});
    Dot(tx[35], tz[35], FloatScaled{3});
    Dot(tx[36], tz[35], FloatScaled{3});
}

void Step18() {
    Select(ThickPen(4));
    DrawLine(tx[11], tz[4], tx[35], tz[35]);
    DrawLine(tx[12], tz[4], tx[36], tz[35]);
    Select(ThinPen(4));
    Dot(tx[35], tz[35], FloatScaled{3});
    Dot(tx[36], tz[35], FloatScaled{3});
}

void Step19() {
    ClearScreen();
    SlotFinished(false);
    ParabolaFinished();
    Select(ThickPen(4));
    DrawLine(tx[11], tz[4], tx[35], tz[35]);
    DrawLine(tx[12], tz[4], tx[36], tz[35]);
    EllipseHorizontal();
    EllipseProfile();
    Text9_13Page1();
}


// ---------------------------------------------------------------- sphere

// The frontal outline that remains: the arc from K4 over the top to K1 and
// the polyline K1-K2-K3-K4.
void SphereFrontal() {
    DrawCircleArcBetweenSlopes(WorkX1, WorkY1, Length1, Slope3, Slope2, 1);
    Path({{RandomValue, WorkY12}, {WorkX13, WorkY13}, {WorkX14, WorkY14}, {WorkX15, WorkY15}});
}
void SphereCutCentreLines() {
    Select(DashDotPen(0));
    const double ex = Length1 + 5 * ScaleX;
    const double ey = Length1 + 5 * ScaleY;
    DrawLine(WorkX1, WorkY1 - ey, WorkX1, WorkY1 + ey);
    DrawLine(WorkX2, WorkY1 - ey, WorkX2, WorkY1 + ey);
    DrawLine(WorkX1, WorkY2 - ey, WorkX1, WorkY2 + ey);
    DrawLine(WorkX1 - ex, WorkY1, WorkX1 + ex, WorkY1);
    DrawLine(WorkX2 - ex, WorkY1, WorkX2 + ex, WorkY1);
    DrawLine(WorkX1 - ex, WorkY2, WorkX1 + ex, WorkY2);
}
void HorizontalCircleArcs() {
    DrawCircleArcBetweenSlopes(WorkX1, WorkY2, Length3, Slope5, Slope4, 1);
    DrawCircleArcBetweenSlopes(WorkX1, WorkY2, Length3, -Slope4, -Slope5, 2);
}
void HorizontalEdges() {
    DrawLine(WorkX13, ty[0], WorkX13, 2 * WorkY2 - ty[0]);
    DrawLine(WorkX15, ty[1], WorkX15, 2 * WorkY2 - ty[1]);
}
void ProfilePlaneSegments() {
    DrawLine(WorkX15, ty[1], WorkX15, ty[2]);
    DrawLine(WorkX15, 2 * WorkY2 - ty[1], WorkX15, 2 * WorkY2 - ty[2]);
}
void EllipseSolid() {
    DrawEllipseArcBetweenSlopes(tx[6], WorkY2, Length5, Length4, Slope9, Slope10, 0);
    DrawEllipseArcBetweenSlopes(tx[6], WorkY2, Length5, Length4, -Slope10, -Slope9, 3);
}
void EllipseDashed() { DrawEllipseArcBetweenSlopes(tx[6], WorkY2, Length5, Length4, Slope10, -Slope10, 1); }
void ProfileArcUnder() { DrawCircleArcBetweenSlopes(WorkX2, WorkY1, Length6, Slope11, -Slope11, 2); }
void ProfileArcVisible() { DrawCircleArcBetweenSlopes(WorkX2, WorkY1, Length6, Slope20, -Slope20, 2); }
void TraceSolid() {
    DrawLine(tx[0], WorkY14, tx[7], WorkY14);
    DrawLine(2 * WorkX2 - tx[0], WorkY14, 2 * WorkX2 - tx[7], WorkY14);
}
void TraceMiddle() { DrawLine(tx[7], WorkY14, 2 * WorkX2 - tx[7], WorkY14); }

void SphereGiven() {
    OriginY = 280 * ScaleY;
    Length1 = 130 * ScaleY;
    const double r = Length1;
    WorkX1 = 170 * ScaleX;
    WorkY1 = OriginY - r - 10 * ScaleY;
    WorkY2 = OriginY + r + 10 * ScaleY;
    WorkX2 = WorkX1 + 2 * r + 30 * ScaleY;
    WorkY12 = WorkY1 + 0.4 * r;
    RandomValue = WorkX1 - HalfChordAt(r, 0.4 * r);
    WorkX13 = WorkX1 - 0.35 * r;
    WorkY13 = WorkY1 - 0.6 * r;
    WorkX14 = WorkX1 + 0.5 * r;
    WorkY14 = WorkY13;
    WorkX15 = WorkX14;
    WorkY15 = WorkY1 + HalfChordAt(r, 0.5 * r);
    Slope2 = (WorkY12 - WorkY1) / (RandomValue - WorkX1);
    Slope3 = (WorkY15 - WorkY1) / (WorkX15 - WorkX1);
}


// The pages' body height: 21 design pixels, or 19.5 (page 1) or 20.5
// (page 2) above ScaleY 1.65.
const PageDescription Page1 = {.height = TwoLevelHeight(21, 19.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.13", Page1);

const PageDescription Page2 = {.height = TwoLevelHeight(21, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.13", Page2);

}  // namespace

void Text9_13Page1() { PrintPage(Page1); }

void Text9_13Page2() { PrintPage(Page2); }

namespace {

void Step20() {
    ClearScreen();
    SphereGiven();
    Select(ThickPen(4));
    SphereFrontal();
    Select(ThinPen(6));
    DrawCircleArcBetweenSlopes(WorkX1, WorkY1, Length1, Slope2, Slope3, 2);
    EllipseOutline({WorkX1, WorkY2}, Length1);
    EllipseOutline({WorkX2, WorkY1}, Length1);
    SphereCutCentreLines();
    Text9_13Page2();
}

void Step21() {
    tx[0] = WorkX2 - HalfChordAt(Length1, WorkY1 - WorkY14);
    tx[1] = 2 * WorkX2 - tx[0];
    Length3 = WorkX2 - tx[0];
    Slope13 = (WorkY14 - WorkY1) / (tx[0] - WorkX2);
    Select(EmeraldPen);
    DrawLine(WorkX1 + Length3, WorkY14, WorkX1 + Length3, WorkY2);
    DrawLine(WorkX1 + Length3, WorkY14, tx[0], WorkY14);
    Select(ThickPen(9));
    DrawLine(WorkX1 - Length3, WorkY13, WorkX13, WorkY13);
    DrawLine(WorkX1 + Length3, WorkY14, WorkX14, WorkY14);
    DrawLine(tx[0], WorkY14, tx[1], WorkY14);
    EllipseOutline({WorkX1, WorkY2}, Length3);
    DrawCircleArcBetweenSlopes(WorkX2, WorkY1, Length1, -Slope13, Slope13, 1);
}

void Step22() {
    ty[0] = WorkY2 - HalfChordAt(Length3, WorkX13 - WorkX1);
    ty[1] = WorkY2 - HalfChordAt(Length3, WorkX15 - WorkX1);
    Slope4 = (ty[0] - WorkY2) / (WorkX13 - WorkX1);
    Slope5 = (ty[1] - WorkY2) / (WorkX15 - WorkX1);
    Select(EmeraldPen);
    DrawLine(RandomValue, WorkY12, RandomValue, WorkY2);
    DrawLine(WorkX13, WorkY13, WorkX13, ty[0]);
    DrawLine(WorkX15, WorkY15, WorkX15, ty[1]);
    Select(ThickPen(14));
    EllipseOutline({WorkX1, WorkY2}, Length3);
    Select(ThinPen(14));
    DrawLine(WorkX1 + Length3, WorkY14, WorkX1 + Length3, WorkY2);
    Select(ThickPen(9));
    HorizontalCircleArcs();
    Select(DashedPen(9));
    HorizontalEdges();
    Dots(ThinPen(9), ColorBrush(9), {{RandomValue, WorkY2}}, FloatScaled{3});
}

void Step23() {
    ty[2] = WorkY2 - HalfChordAt(Length1, WorkX15 - WorkX1);
    Slope6 = (ty[2] - WorkY2) / (WorkX15 - WorkX1);
    Select(ThickPen(9));
    ProfilePlaneSegments();
    DrawCircleArcBetweenSlopes(WorkX1, WorkY2, Length1, -Slope6, Slope6, 0);
}

void Step24() {
    Slope7 = (WorkY13 - WorkY12) / (WorkX13 - RandomValue);
    tx[4] = (WorkY1 - WorkY12) / Slope7 + RandomValue;
    ty[4] = WorkY2 + HalfChordAt(Length1, tx[4] - WorkX1);
    Select(EmeraldPen);
    DrawLine(tx[4], WorkY1, tx[4], ty[4]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[4]}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], 2 * WorkY2 - ty[4]}}, FloatScaled{3});
}

void Step25() {
    Slope8 = (ty[4] - WorkY2) / (tx[4] - WorkX1);
    Select(ThickPen(9));
    DrawCircleArcBetweenSlopes(WorkX1, WorkY2, Length1, -Slope8, Slope8, 3);
}

void Step26() {
    IntersectLineCircle(WorkX1, WorkY1, Length1, RandomValue, WorkY12, Slope7);
    tx[5] = IsectBX;
    ty[5] = IsectBY;
    tx[6] = (RandomValue + tx[5]) / 2;
    ty[6] = (WorkY12 + ty[5]) / 2;
    Length4 = std::hypot(tx[6] - RandomValue, ty[6] - WorkY12);
    Length5 = tx[6] - RandomValue;
    Slope9 = (ty[0] - WorkY2) / (WorkX13 - tx[6]);
    Slope10 = ((2 * WorkY2 - ty[4]) - WorkY2) / (tx[4] - tx[6]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], ty[6]}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], WorkY2}}, FloatScaled{3});
    Select(ThickPen(9));
    EllipseSolid();
    Select(DashedPen(9));
    EllipseDashed();
}

void Step27() {
    Length6 = WorkY15 - WorkY1;
    tx[7] = WorkX2 - HalfChordAt(Length6, WorkY1 - WorkY14);
    Slope11 = (WorkY14 - WorkY1) / (tx[7] - WorkX2);
    Select(EmeraldPen);
    DrawLine(WorkX15, WorkY15, WorkX2, WorkY15);
    Dots(ThinPen(9), ColorBrush(9), {{WorkX2, WorkY15}}, FloatScaled{3});
    Select(ThickPen(9));
    ProfileArcUnder();
}

void Step28() {
    tx[7] = WorkX2 - (WorkY2 - ty[0]);
    Dots(ThinPen(9), ColorBrush(14), {{WorkX2, WorkY12}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {{tx[7], WorkY13}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {{2 * WorkX2 - tx[7], WorkY13}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX2, ty[6]}}, FloatScaled{3});
}

void Step29() {
    Length7 = WorkY12 - ty[6];
    Slope12 = (WorkY14 - ty[6]) / (tx[0] - WorkX2);
    Select(ThickPen(9));
    DrawEllipseArcBetweenSlopes(WorkX2, ty[6], Length4, Length7, Slope12, -Slope12, 0);
}

void Step30() {
    Select(ThickPen(14));
    DrawLine(tx[0], WorkY14, 2 * WorkX2 - tx[0], WorkY14);
    Select(ThickPen(9));
    TraceSolid();
    Select(DashedPen(9));
    TraceMiddle();
}

void Step31() {
    tx[8] = 2 * WorkX1 - WorkX14;
    ty[8] = (tx[8] - RandomValue) * Slope7 + WorkY12;
    tx[9] = WorkX2 - HalfChordAt(Length6, ty[8] - WorkY1);
    Slope20 = (ty[8] - WorkY1) / (tx[9] - WorkX2);
    Select(ThickPen(14));
    ProfileArcUnder();
    Select(ThickPen(9));
    ProfileArcVisible();
    Select(DashedPen(9));
    ProfileArcUnder();
}

void Step32() {
    ClearScreen();
    Select(ThickPen(4));
    SphereFrontal();
    HorizontalCircleArcs();
    ProfilePlaneSegments();
    DrawCircleArcBetweenSlopes(WorkX1, WorkY2, Length1, -Slope6, Slope6, 0);
    DrawCircleArcBetweenSlopes(WorkX1, WorkY2, Length1, -Slope8, Slope8, 3);
    EllipseSolid();
    DrawCircleArcBetweenSlopes(WorkX2, WorkY1, Length1, -Slope13, Slope13, 1);
    ProfileArcVisible();
    DrawArc(CurveBox::AboutDevice({WorkX2, ty[6]}, Length4, Length7), {tx[7], WorkY14},
            {2 * WorkX2 - tx[7], WorkY14});
    TraceSolid();
    Select(DashedPen(12));
    HorizontalEdges();
    EllipseDashed();
    ProfileArcUnder();
    TraceMiddle();
    SphereCutCentreLines();
    Text9_13Page2();
}

const StepRoutine Steps[StepCount] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
    Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32
};

}  // namespace

void Illustration9_13() { RunStep(Steps); }

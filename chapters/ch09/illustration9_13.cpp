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

#include <array>
#include <cmath>

namespace {

// The cone, device pixels: its base radius and the slope of its left
// outline generator in the frontal view; the radius of the slot's floor
// circle and the slopes from the horizontal view's centre to where the
// slot's profile wall meets that circle and the base; the radius of the
// parallel in use; the slope of the notch's lower plane, the semi-axes of
// its ellipse in the horizontal view and its half-height in the profile one.
double BaseRadius, GeneratorSlope, FloorRadius, SlotFloorSlope, SlotBaseSlope, ParallelRadius;
double NotchSlope, NotchSemiX, NotchSemiY, NotchProfileSemi;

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

// ------------------------------------------------------------------ cone
// The frontal view's outline of the cut cone, whole device pixels.
POINT ConeOutline[10];
// The curves of the cuts, whole device pixels: the hyperbola of the slot's profile wall
// in the profile view, left and right of the axis (21 points each); the
// parabola of the notch's upper plane in the horizontal view, above and
// below the centre line, and in the profile view, left and right of the
// axis (41 points each).
std::array<POINT, 21> HyperbolaLeft, HyperbolaRight;
std::array<POINT, 41> ParabolaPlanAbove, ParabolaPlanBelow, ParabolaProfileLeft, ParabolaProfileRight;

void FrontalPolygon() {
    Select(ThickPen(4));
    DrawPolygon(ConeOutline, 10);
}
// The removed parts of the outline, the base circle and the profile triangle.
void RemovedOutline() {
    Select(ThinPen(6));
    DrawLine(tx[1], tz[1], tx[3], tz[3]);
    DrawLine(tx[5], tz[5], tx[8], tz[8]);
    EllipseOutline({tx[0], ty[0]}, BaseRadius);
    Path({{tx[10], tz[0]}, {tx[11], tz[4]}, {tx[12], tz[4]}, {tx[10], tz[0]}});
}
void SolidAxes(bool vertical) {
    Select(DashDotPen(0));
    DrawLine(tx[0], tz[0] - 5 * ScaleY, tx[0], tz[4] + 5 * ScaleY);
    DrawLine(tx[10], tz[0] - 5 * ScaleY, tx[10], tz[4] + 5 * ScaleY);
    if (vertical) DrawLine(tx[0], ty[0] - BaseRadius - 5 * ScaleY, tx[0], ty[0] + BaseRadius + 5 * ScaleY);
    DrawLine(tx[0] - BaseRadius - 5 * ScaleX, ty[0], tx[0] + BaseRadius + 5 * ScaleX, ty[0]);
}
// The horizontal view of the slot: solid arcs and walls with the current
// pen, the wall parts inside the floor's circle dashed.
void SlotSolid() {
    DrawCircleArcBetweenSlopes(tx[0], ty[0], BaseRadius, -UprightSlope, UprightSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[0], ty[0], BaseRadius, SlotBaseSlope, -SlotBaseSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[0], ty[0], FloorRadius, UprightSlope, SlotFloorSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[0], ty[0], FloorRadius, -SlotFloorSlope, -UprightSlope, SecondToSecond);
    DrawLine(tx[0], ty[0] - FloorRadius, tx[0], ty[0] - BaseRadius);
    DrawLine(tx[0], ty[0] + FloorRadius, tx[0], ty[0] + BaseRadius);
    DrawLine(tx[5], ty[6], tx[5], ty[5]);
    DrawLine(tx[5], ty[8], tx[5], ty[7]);
}
void SlotDashed() {
    Select(DashedPen(12));
    DrawLine(tx[0], ty[0] - FloorRadius, tx[0], ty[0] + FloorRadius);
    DrawLine(tx[5], ty[6], tx[5], ty[8]);
}
void Hyperbola() {
    DrawPointPath(HyperbolaLeft);
    DrawPointPath(HyperbolaRight);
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
    for (const auto* half : {&ParabolaPlanAbove, &ParabolaPlanBelow, &ParabolaProfileLeft, &ParabolaProfileRight})
        DrawPointPath(*half);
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
    DrawArc(CurveBox::AboutDevice({tx[40], ty[0]}, NotchSemiX, NotchSemiY), {tx[2], ty[3]}, {tx[2], ty[2]});
}
void EllipseProfile() {
    DrawArc(CurveBox::Pixels(Trunc(tx[10] - NotchSemiY + ScaleX), Trunc(tz[40] - NotchProfileSemi),
                             Trunc(tx[10] + NotchSemiY - ScaleX), Trunc(tz[40] + NotchProfileSemi)),
            {tx[31], tz[2]}, {tx[32], tz[2]});
}

void ConeGiven() {
    static const double Design[10][2] = {{176, 22},  {158, 57},  {198, 143}, {92, 191},  {55, 264},
                                         {110, 264}, {110, 220}, {176, 220}, {176, 264}, {297, 264}};
    for (int i = 0; i < 10; ++i) {
        tx[i] = Design[i][0] * ScaleX;
        tz[i] = Design[i][1] * ScaleY;
        ConeOutline[i].x = Trunc(tx[i]);
        ConeOutline[i].y = Trunc(tz[i]);
    }
    BaseRadius = tx[0] - tx[4];
    const double gapX = 40 * ScaleX;
    const double gapY = 35 * ScaleY;
    ty[0] = tz[4] + BaseRadius + gapY;
    tx[10] = tx[0] + 2 * BaseRadius + gapX;
    tx[11] = tx[10] - BaseRadius;
    tx[12] = tx[10] + BaseRadius;
    ty[11] = ty[0] - BaseRadius;
    ty[12] = ty[0] + BaseRadius;
    GeneratorSlope = (tz[4] - tz[0]) / (tx[4] - tx[0]);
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
    tx[20] = (tz[6] - tz[4]) / GeneratorSlope + tx[4];
    tx[21] = 2 * tx[0] - tx[20];
    tx[22] = tx[20] - tx[0] + tx[10];
    tx[23] = 2 * tx[10] - tx[22];
    FloorRadius = tx[0] - tx[20];
    Select(ThinPen(2));
    DrawLine(tx[21], tz[7], tx[21], ty[0]);
    DrawLine(tx[21], tz[7], tx[22], tz[7]);
    Select(ThickPen(9));
    DrawLine(tx[20], tz[6], tx[6], tz[6]);
    DrawLine(tx[21], tz[7], tx[7], tz[7]);
    DrawLine(tx[22], tz[7], tx[23], tz[7]);
    EllipseOutline({tx[0], ty[0]}, FloorRadius);
}

void Step2() {
    ty[5] = ty[0] - HalfChordAt(BaseRadius, tx[5] - tx[0]);
    ty[6] = ty[0] - HalfChordAt(FloorRadius, tx[5] - tx[0]);
    ty[7] = 2 * ty[0] - ty[5];
    ty[8] = 2 * ty[0] - ty[6];
    SlotFloorSlope = (ty[6] - ty[0]) / (tx[5] - tx[0]);
    SlotBaseSlope = (ty[5] - ty[0]) / (tx[5] - tx[0]);
    // The slot removes the horizontal view's vertical centre line.
    Select(ThickPen(14));
    DrawLine(tx[0], ty[0] - BaseRadius - 5 * ScaleY, tx[0], ty[0] + BaseRadius + 5 * ScaleY);
    Select(ThickPen(4));
    SlotSolid();
    SlotDashed();
    Select(ThinPen(4));
    Dot(tx[0], ty[0] - FloorRadius, FloatScaled{3});
    Dot(tx[0], ty[0] + FloorRadius, FloatScaled{3});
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
    const double levelStep = (tz[4] - tz[7]) * 0.025;
    HyperbolaLeft[0] = PixelPoint({tx[26], tz[4]});
    HyperbolaRight[0] = PixelPoint({tx[27], tz[4]});
    for (int k = 1; k <= 19; ++k) {
        const double y = tz[4] - 2 * k * levelStep;
        const double rho = tx[0] - ((y - tz[4]) / GeneratorSlope + tx[4]);
        const double w = HalfChordAt(rho, tx[5] - tx[0]);
        HyperbolaLeft[k] = PixelPoint({tx[10] - w, y});
        HyperbolaRight[k] = PixelPoint({tx[10] + w, y});
    }
    HyperbolaLeft[20] = PixelPoint({tx[24], tz[7]});
    HyperbolaRight[20] = PixelPoint({tx[25], tz[7]});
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
    tx[28] = (tz[0] - tz[2]) / GeneratorSlope + tx[0];
    ParallelRadius = tx[28] - tx[0];
    tx[29] = tx[10] - ParallelRadius;
    tx[30] = tx[10] + ParallelRadius;
    Select(ThickPen(9));
    DrawLine(tx[2], tz[2], tx[28], tz[2]);
    DrawLine(tx[29], tz[2], tx[30], tz[2]);
    EllipseOutline({tx[0], ty[0]}, ParallelRadius);
    Select(ThinPen(9));
    DrawLine(tx[2], tz[2], 2 * tx[0] - tx[28], tz[2]);
    Select(EmeraldPen);
    DrawLine(tx[28], tz[2], tx[28], ty[0]);
    DrawLine(tx[28], tz[2], tx[29], tz[2]);
}

void Step8() {
    ty[2] = ty[0] + HalfChordAt(ParallelRadius, tx[2] - tx[0]);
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
    tz[33] = tz[1] - (tx[0] - tx[1]) * GeneratorSlope;
    tx[33] = (tz[33] - tz[0]) / GeneratorSlope + tx[10];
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
    const double levelStep = (tz[2] - tz[1]) * 0.0125;
    ParabolaPlanAbove[0] = PixelPoint({tx[1], ty[0]});
    ParabolaPlanBelow[0] = PixelPoint({tx[1], ty[0]});
    ParabolaProfileLeft[0] = PixelPoint({tx[10], tz[1]});
    ParabolaProfileRight[0] = PixelPoint({tx[10], tz[1]});
    for (int k = 1; k <= 39; ++k) {
        const double y = tz[1] + 2 * k * levelStep;
        const double g = (y - tz[0]) / GeneratorSlope + tx[0];
        const double u = tx[1] - (y - tz[1]) / GeneratorSlope;
        const double w = HalfChordAt(tx[0] - g, u - tx[0]);
        ParabolaPlanAbove[k] = PixelPoint({u, ty[0] - w});
        ParabolaPlanBelow[k] = PixelPoint({u, ty[0] + w});
        ParabolaProfileLeft[k] = PixelPoint({tx[10] - w, y});
        ParabolaProfileRight[k] = PixelPoint({tx[10] + w, y});
    }
    ParabolaPlanAbove[40] = PixelPoint({tx[2], ty[3]});
    ParabolaPlanBelow[40] = PixelPoint({tx[2], ty[2]});
    ParabolaProfileLeft[40] = PixelPoint({tx[31] + ScaleX, tz[2]});
    ParabolaProfileRight[40] = PixelPoint({tx[32] - ScaleX, tz[2]});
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
    NotchSlope = (tz[2] - tz[3]) / (tx[2] - tx[3]);
    tz[35] = (tx[0] - tx[3]) * NotchSlope + tz[3];
    tx[35] = (tz[35] - tz[0]) / GeneratorSlope + tx[10];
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
    const Pt meet = IntersectLines(tx[0], tz[0], -GeneratorSlope, tx[3], tz[3], NotchSlope);
    tx[37] = meet.x;
    tz[37] = meet.y;
    tx[40] = (tx[3] + tx[37]) / 2;
    tz[40] = (tz[3] + tz[37]) / 2;
    tx[41] = (tz[40] - tz[0]) / GeneratorSlope + tx[0];
    tx[42] = 2 * tx[0] - tx[41];
    ParallelRadius = tx[0] - tx[41];
    NotchSemiX = tx[40] - tx[3];
    NotchSemiY = HalfChordAt(ParallelRadius, tx[40] - tx[0]);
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
    DrawLine(tx[40], ty[0], tx[40], ty[0] - NotchSemiY);
    DrawLine(tx[40], ty[0], tx[40] - NotchSemiX, ty[0]);
    Select(ThinPen(9));
    DrawLine(tx[41], tz[40], tx[42], tz[40]);
    EllipseOutline({tx[0], ty[0]}, ParallelRadius);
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
    NotchProfileSemi = tz[3] - tz[40];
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

// The sphere, device pixels: its radius, its centre x in the frontal and
// horizontal views, their centre heights and the profile view's centre x;
// the cut-out's corners K1-K4 in the frontal view and the slopes from the
// centre to K1 and K4.  The horizontal plane's circle (radius, the slopes
// of its arcs' ends at K2 and K4, the slope of its profile arc), the
// profile plane's arc, the inclined plane's circle (radius, the semi-axis x
// of its ellipse, its arcs' end slopes) and the profile view's arcs and
// ellipse.
double SphereRadius, SphereX, FrontY, PlanY, ProfileX;
double K1X, K1Y, K2X, K2Y, K3X, K3Y, K4X, K4Y, K1Slope, K4Slope;
double LevelRadius, LevelArcK2Slope, LevelArcK4Slope, LevelProfileSlope, ProfileWallSlope;
double InclinedSlope, InclinedArcSlope, InclinedRadius, InclinedSemiX, InclinedArcFrom, InclinedArcTo;
double ProfileRadius, ProfileArcUnderSlope, ProfileArcVisibleSlope, ProfileSemiY;

// The frontal outline that remains: the arc from K4 over the top to K1 and
// the polyline K1-K2-K3-K4.
void SphereFrontal() {
    DrawCircleArcBetweenSlopes(SphereX, FrontY, SphereRadius, K4Slope, K1Slope, FirstToSecond);
    Path({{K1X, K1Y}, {K2X, K2Y}, {K3X, K3Y}, {K4X, K4Y}});
}
void SphereCutCentreLines() {
    Select(DashDotPen(0));
    const double ex = SphereRadius + 5 * ScaleX;
    const double ey = SphereRadius + 5 * ScaleY;
    DrawLine(SphereX, FrontY - ey, SphereX, FrontY + ey);
    DrawLine(ProfileX, FrontY - ey, ProfileX, FrontY + ey);
    DrawLine(SphereX, PlanY - ey, SphereX, PlanY + ey);
    DrawLine(SphereX - ex, FrontY, SphereX + ex, FrontY);
    DrawLine(ProfileX - ex, FrontY, ProfileX + ex, FrontY);
    DrawLine(SphereX - ex, PlanY, SphereX + ex, PlanY);
}
void HorizontalCircleArcs() {
    DrawCircleArcBetweenSlopes(SphereX, PlanY, LevelRadius, LevelArcK4Slope, LevelArcK2Slope, FirstToSecond);
    DrawCircleArcBetweenSlopes(SphereX, PlanY, LevelRadius, -LevelArcK2Slope, -LevelArcK4Slope, SecondToFirst);
}
void HorizontalEdges() {
    DrawLine(K2X, ty[0], K2X, 2 * PlanY - ty[0]);
    DrawLine(K4X, ty[1], K4X, 2 * PlanY - ty[1]);
}
void ProfilePlaneSegments() {
    DrawLine(K4X, ty[1], K4X, ty[2]);
    DrawLine(K4X, 2 * PlanY - ty[1], K4X, 2 * PlanY - ty[2]);
}
void EllipseSolid() {
    DrawEllipseArcBetweenSlopes(tx[6], PlanY, InclinedSemiX, InclinedRadius, InclinedArcFrom, InclinedArcTo, FirstToFirst);
    DrawEllipseArcBetweenSlopes(tx[6], PlanY, InclinedSemiX, InclinedRadius, -InclinedArcTo, -InclinedArcFrom, SecondToSecond);
}
void EllipseDashed() { DrawEllipseArcBetweenSlopes(tx[6], PlanY, InclinedSemiX, InclinedRadius, InclinedArcTo, -InclinedArcTo, FirstToSecond); }
void ProfileArcUnder() { DrawCircleArcBetweenSlopes(ProfileX, FrontY, ProfileRadius, ProfileArcUnderSlope, -ProfileArcUnderSlope, SecondToFirst); }
void ProfileArcVisible() { DrawCircleArcBetweenSlopes(ProfileX, FrontY, ProfileRadius, ProfileArcVisibleSlope, -ProfileArcVisibleSlope, SecondToFirst); }
void TraceSolid() {
    DrawLine(tx[0], K3Y, tx[7], K3Y);
    DrawLine(2 * ProfileX - tx[0], K3Y, 2 * ProfileX - tx[7], K3Y);
}
void TraceMiddle() { DrawLine(tx[7], K3Y, 2 * ProfileX - tx[7], K3Y); }

void SphereGiven() {
    OriginY = 280 * ScaleY;
    SphereRadius = 130 * ScaleY;
    const double r = SphereRadius;
    SphereX = 170 * ScaleX;
    FrontY = OriginY - r - 10 * ScaleY;
    PlanY = OriginY + r + 10 * ScaleY;
    ProfileX = SphereX + 2 * r + 30 * ScaleY;
    K1Y = FrontY + 0.4 * r;
    K1X = SphereX - HalfChordAt(r, 0.4 * r);
    K2X = SphereX - 0.35 * r;
    K2Y = FrontY - 0.6 * r;
    K3X = SphereX + 0.5 * r;
    K3Y = K2Y;
    K4X = K3X;
    K4Y = FrontY + HalfChordAt(r, 0.5 * r);
    K1Slope = (K1Y - FrontY) / (K1X - SphereX);
    K4Slope = (K4Y - FrontY) / (K4X - SphereX);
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
    DrawCircleArcBetweenSlopes(SphereX, FrontY, SphereRadius, K1Slope, K4Slope, SecondToFirst);
    EllipseOutline({SphereX, PlanY}, SphereRadius);
    EllipseOutline({ProfileX, FrontY}, SphereRadius);
    SphereCutCentreLines();
    Text9_13Page2();
}

void Step21() {
    tx[0] = ProfileX - HalfChordAt(SphereRadius, FrontY - K3Y);
    tx[1] = 2 * ProfileX - tx[0];
    LevelRadius = ProfileX - tx[0];
    LevelProfileSlope = (K3Y - FrontY) / (tx[0] - ProfileX);
    Select(EmeraldPen);
    DrawLine(SphereX + LevelRadius, K3Y, SphereX + LevelRadius, PlanY);
    DrawLine(SphereX + LevelRadius, K3Y, tx[0], K3Y);
    Select(ThickPen(9));
    DrawLine(SphereX - LevelRadius, K2Y, K2X, K2Y);
    DrawLine(SphereX + LevelRadius, K3Y, K3X, K3Y);
    DrawLine(tx[0], K3Y, tx[1], K3Y);
    EllipseOutline({SphereX, PlanY}, LevelRadius);
    DrawCircleArcBetweenSlopes(ProfileX, FrontY, SphereRadius, -LevelProfileSlope, LevelProfileSlope, FirstToSecond);
}

void Step22() {
    ty[0] = PlanY - HalfChordAt(LevelRadius, K2X - SphereX);
    ty[1] = PlanY - HalfChordAt(LevelRadius, K4X - SphereX);
    LevelArcK2Slope = (ty[0] - PlanY) / (K2X - SphereX);
    LevelArcK4Slope = (ty[1] - PlanY) / (K4X - SphereX);
    Select(EmeraldPen);
    DrawLine(K1X, K1Y, K1X, PlanY);
    DrawLine(K2X, K2Y, K2X, ty[0]);
    DrawLine(K4X, K4Y, K4X, ty[1]);
    Select(ThickPen(14));
    EllipseOutline({SphereX, PlanY}, LevelRadius);
    Select(ThinPen(14));
    DrawLine(SphereX + LevelRadius, K3Y, SphereX + LevelRadius, PlanY);
    Select(ThickPen(9));
    HorizontalCircleArcs();
    Select(DashedPen(9));
    HorizontalEdges();
    Dots(ThinPen(9), ColorBrush(9), {{K1X, PlanY}}, FloatScaled{3});
}

void Step23() {
    ty[2] = PlanY - HalfChordAt(SphereRadius, K4X - SphereX);
    ProfileWallSlope = (ty[2] - PlanY) / (K4X - SphereX);
    Select(ThickPen(9));
    ProfilePlaneSegments();
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -ProfileWallSlope, ProfileWallSlope, FirstToFirst);
}

void Step24() {
    InclinedSlope = (K2Y - K1Y) / (K2X - K1X);
    tx[4] = (FrontY - K1Y) / InclinedSlope + K1X;
    ty[4] = PlanY + HalfChordAt(SphereRadius, tx[4] - SphereX);
    Select(EmeraldPen);
    DrawLine(tx[4], FrontY, tx[4], ty[4]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[4]}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], 2 * PlanY - ty[4]}}, FloatScaled{3});
}

void Step25() {
    InclinedArcSlope = (ty[4] - PlanY) / (tx[4] - SphereX);
    Select(ThickPen(9));
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -InclinedArcSlope, InclinedArcSlope, SecondToSecond);
}

void Step26() {
    const Crossings onCircle = IntersectLineCircle(SphereX, FrontY, SphereRadius, K1X, K1Y, InclinedSlope);
    tx[5] = onCircle.b.x;
    ty[5] = onCircle.b.y;
    tx[6] = (K1X + tx[5]) / 2;
    ty[6] = (K1Y + ty[5]) / 2;
    InclinedRadius = std::hypot(tx[6] - K1X, ty[6] - K1Y);
    InclinedSemiX = tx[6] - K1X;
    InclinedArcFrom = (ty[0] - PlanY) / (K2X - tx[6]);
    InclinedArcTo = ((2 * PlanY - ty[4]) - PlanY) / (tx[4] - tx[6]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], ty[6]}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], PlanY}}, FloatScaled{3});
    Select(ThickPen(9));
    EllipseSolid();
    Select(DashedPen(9));
    EllipseDashed();
}

void Step27() {
    ProfileRadius = K4Y - FrontY;
    tx[7] = ProfileX - HalfChordAt(ProfileRadius, FrontY - K3Y);
    ProfileArcUnderSlope = (K3Y - FrontY) / (tx[7] - ProfileX);
    Select(EmeraldPen);
    DrawLine(K4X, K4Y, ProfileX, K4Y);
    Dots(ThinPen(9), ColorBrush(9), {{ProfileX, K4Y}}, FloatScaled{3});
    Select(ThickPen(9));
    ProfileArcUnder();
}

void Step28() {
    tx[7] = ProfileX - (PlanY - ty[0]);
    Dots(ThinPen(9), ColorBrush(14), {{ProfileX, K1Y}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {{tx[7], K2Y}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {{2 * ProfileX - tx[7], K2Y}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {{ProfileX, ty[6]}}, FloatScaled{3});
}

void Step29() {
    ProfileSemiY = K1Y - ty[6];
    const double arcSlope = (K3Y - ty[6]) / (tx[0] - ProfileX);
    Select(ThickPen(9));
    DrawEllipseArcBetweenSlopes(ProfileX, ty[6], InclinedRadius, ProfileSemiY, arcSlope, -arcSlope, FirstToFirst);
}

void Step30() {
    Select(ThickPen(14));
    DrawLine(tx[0], K3Y, 2 * ProfileX - tx[0], K3Y);
    Select(ThickPen(9));
    TraceSolid();
    Select(DashedPen(9));
    TraceMiddle();
}

void Step31() {
    tx[8] = 2 * SphereX - K3X;
    ty[8] = (tx[8] - K1X) * InclinedSlope + K1Y;
    tx[9] = ProfileX - HalfChordAt(ProfileRadius, ty[8] - FrontY);
    ProfileArcVisibleSlope = (ty[8] - FrontY) / (tx[9] - ProfileX);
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
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -ProfileWallSlope, ProfileWallSlope, FirstToFirst);
    DrawCircleArcBetweenSlopes(SphereX, PlanY, SphereRadius, -InclinedArcSlope, InclinedArcSlope, SecondToSecond);
    EllipseSolid();
    DrawCircleArcBetweenSlopes(ProfileX, FrontY, SphereRadius, -LevelProfileSlope, LevelProfileSlope, FirstToSecond);
    ProfileArcVisible();
    DrawArc(CurveBox::AboutDevice({ProfileX, ty[6]}, InclinedRadius, ProfileSemiY), {tx[7], K3Y},
            {2 * ProfileX - tx[7], K3Y});
    TraceSolid();
    Select(DashedPen(12));
    HorizontalEdges();
    EllipseDashed();
    ProfileArcUnder();
    TraceMiddle();
    SphereCutCentreLines();
    Text9_13Page2();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
    Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32
};

}  // namespace

void Illustration9_13() { RunStep(Steps); }

// Illustration 8.2: the half-meridian of a surface of revolution through a
// given point A.  A vase-shaped body with a vertical axis in Monge's drawing;
// the parallel through A'' gives A'; the radial segment m' through A' is the
// horizontal projection of the half-meridian; six points on it are carried
// up to the frontal view along the parallels, and the curve m'' through their
// frontal projections is the answer.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

std::array<POINT, 164> FrontalHalfMeridian;

namespace {

// The body (device pixels, computed at step 0).
double BaseY, BigR, EquatorY, C1x, C2x, SmallR, NeckY, C3x, C4x, TopEdgeY;
double BottomLeft, BottomRight, TopLeft, TopRight, AxisX, Ox, Oy;
double EquatorR, BottomR, TopR, NeckR;
// The point A and the construction.
double Afx, Afy, Ahx, Ahy, RadiusA, SlopeA;
double P1x, P1y, P2x, P2y, P3x, P3y, P4x, P4y, P5x, P5y, P6x, P6y, Lx, Ly;
double Y2, Y3, R5, Y5, Y5b, R6, Y6, Y6b;

void MeridianHalf(double r) { DrawCircleArcBetweenSlopes(Ox, Oy, r, 0, 0, SecondToFirst); }

void PointNames(double x, double y, double dx, double dy, const char* text) {
    Labels(20, Times, Italic, {{x, y, dx, dy, text}});
}
void IndexNumber(double h, double x, double y, double dx, double dy, const char* text) {
    Labels(h, Times, Regular, {{x, y, dx, dy, text}});
}

void ComputeBody() {
    BaseY = 340 * ScaleY;
    BigR = 160 * ScaleY;
    EquatorY = BaseY - 0.55 * BigR;
    C1x = 150 * ScaleX;
    C2x = 210 * ScaleX;
    SmallR = 70 * ScaleX;
    NeckY = 80 * ScaleY;
    const Crossings c3Crossings = IntersectLineCircle({C1x, EquatorY}, BigR + SmallR, {0, NeckY}, 0);
    C3x = c3Crossings.b.x;
    const Crossings c4Crossings = IntersectLineCircle({C2x, EquatorY}, BigR + SmallR, {0, NeckY}, 0);
    C4x = c4Crossings.a.x;
    TopEdgeY = NeckY - 0.8 * SmallR;
    const Crossings bottomLeftCrossings = IntersectLineCircle({C2x, EquatorY}, BigR, {0, BaseY}, 0);
    BottomLeft = bottomLeftCrossings.a.x;
    const Crossings bottomRightCrossings = IntersectLineCircle({C1x, EquatorY}, BigR, {0, BaseY}, 0);
    BottomRight = bottomRightCrossings.b.x;
    const Crossings topLeftCrossings = IntersectLineCircle({C4x, NeckY}, SmallR, {0, TopEdgeY}, 0);
    TopLeft = topLeftCrossings.b.x;
    const Crossings topRightCrossings = IntersectLineCircle({C3x, NeckY}, SmallR, {0, TopEdgeY}, 0);
    TopRight = topRightCrossings.a.x;
    AxisX = 180 * ScaleX;
    Ox = AxisX;
    Oy = 400 * ScaleY;
    EquatorR = 160 * ScaleY - 30 * ScaleX;
    BottomR = (BottomRight - BottomLeft) / 2;
    TopR = (TopRight - TopLeft) / 2;
    NeckR = (C3x - SmallR) - AxisX;
    Afx = 245 * ScaleX;
    Afy = 150 * ScaleY;
}

// The outline of the body, its edges and the three parallels of the top
// view, in the current pen.
void BodyOutline() {
    DrawCircleArcBetweenSlopes(C1x, EquatorY, BigR, Slope(C1x, EquatorY, BottomRight, BaseY),
                               Slope(C1x, EquatorY, C3x, NeckY), FirstToFirst);
    DrawCircleArcBetweenSlopes(C2x, EquatorY, BigR, Slope(C2x, EquatorY, C4x, NeckY),
                               Slope(C2x, EquatorY, BottomLeft, BaseY), SecondToSecond);
    DrawCircleArcBetweenSlopes(C3x, NeckY, SmallR, Slope(C3x, NeckY, TopRight, TopEdgeY),
                               Slope(C1x, EquatorY, C3x, NeckY), SecondToSecond);
    DrawCircleArcBetweenSlopes(C4x, NeckY, SmallR, Slope(C2x, EquatorY, C4x, NeckY),
                               Slope(C4x, NeckY, TopLeft, TopEdgeY), FirstToFirst);
    DrawLine(BottomRight, BaseY, BottomLeft, BaseY);
    DrawLine(TopLeft, TopEdgeY, TopRight, TopEdgeY);
    MeridianHalf(EquatorR);
    MeridianHalf(TopR);
    MeridianHalf(NeckR);
}

// The hidden bottom circle and the centre lines.
void VaseCentreLines() {
    Select(DashedPen(Blue));
    MeridianHalf(BottomR);
    Select(CentrePen);
    DrawLine(Ox, Oy, AxisX - EquatorR - 25 * ScaleX, Oy);
    DrawLine(Ox, Oy, AxisX + EquatorR + 25 * ScaleX, Oy);
    DrawLine(AxisX, BaseY + 10 * ScaleY, AxisX, TopEdgeY - 20 * ScaleY);
    DrawLine(AxisX, Oy - 10 * ScaleY, AxisX, Oy + EquatorR + 20 * ScaleY);
}

void LeaderOfA() { LeaderToShelf(Afx, Afy, 35, -15, 55); }
void LeaderOfM() { LeaderToShelf(Lx, Ly, 50, -40, 70); }

// ------------------------------------------------ the pairs of steps 6-20
struct Parallel {
    int step;
    double* radius;
    double* upTo;
    double* segments[2];
    Pen pen;
    double* rings[3];
};
struct PointStep {
    int step;
    double *x, *y;
    double* frontal[2];
};

const Parallel Parallels[] = {
    {6, &EquatorR, &EquatorY, {&EquatorY, nullptr}, ThickPen(DarkBlue), {&Oy, &EquatorY, nullptr}},
    {8, &BottomR, &Y2, {&Y2, nullptr}, ThinPen(DarkBlue), {&Oy, &BaseY, &Y2}},
    {10, &TopR, &TopEdgeY, {&Y3, nullptr}, ThinPen(DarkBlue), {&Oy, &TopEdgeY, &Y3}},
    {12, &NeckR, &NeckY, {&NeckY, nullptr}, ThickPen(DarkBlue), {&Oy, &NeckY, nullptr}},
    {16, &R5, &Y5, {&Y5b, &Y5}, ThickPen(Olive), {&Oy, &Y5, &Y5b}},
    {19, &R6, &Y6, {&Y6b, &Y6}, ThickPen(Olive), {&Y6b, &Y6, &Oy}},
};
// clang-format off
const PointStep Points[] = {
    {7, &P1x, &P1y, {&EquatorY, nullptr}}, {9, &P2x, &P2y, {&BaseY, &Y2}},
    {11, &P3x, &P3y, {&TopEdgeY, &Y3}},    {13, &P4x, &P4y, {&NeckY, nullptr}},
    {17, &P5x, &P5y, {&Y5, &Y5b}},         {20, &P6x, &P6y, {&Y6, &Y6b}},
};
// clang-format on

double Highest(const PointStep& p) {
    double y = *p.frontal[0];
    if (p.frontal[1] && *p.frontal[1] < y) y = *p.frontal[1];
    return y;
}

void ParallelLine(const Parallel& p) { DrawLine(AxisX - *p.radius, Oy, AxisX - *p.radius, *p.upTo); }
void PointLine(const PointStep& p) { DrawLine(*p.x, *p.y, *p.x, Highest(p)); }

void ParallelSegments(const Parallel& p) {
    Select(p.pen);
    for (double* y : p.segments)
        if (y) DrawLine(AxisX + *p.radius, *y, AxisX - *p.radius, *y);
}
void ParallelRings(const Parallel& p) {
    for (double* y : p.rings)
        if (y) Dots(ThinPen(Red), ColorBrush(White), {{AxisX - *p.radius, *y}}, 2);
}
void PointRings(const PointStep& p) {
    for (double* y : p.frontal)
        if (y) Dots(ThinPen(Red), ColorBrush(White), {{*p.x, *y}});
    Dots(ThinPen(Red), ColorBrush(White), {{*p.x, *p.y}});
}

void DrawParallelStep(const Parallel& p) {
    Select(ThinPen(DarkGreen));
    ParallelLine(p);
    ParallelSegments(p);
    ParallelRings(p);
}

void DrawPointStep(const PointStep& p) {
    Select(ThinPen(DarkGreen));
    PointLine(p);
    if (p.step == 11) LeaderToShelf(P3x, Y3, 40, -40, 60);
    PointRings(p);
    switch (p.step) {
    case 7: IndexNumber(16, P1x, EquatorY, 5, 2, "1''"); break;
    case 9:
        IndexNumber(16, P2x, Y2, 9, 1, "2''");
        IndexNumber(15, P2x, BaseY, 3, 2, "2''");
        IndexNumber(13, P2x, BaseY, 10, 10, "1");
        break;
    case 11:
        IndexNumber(16, P3x, TopEdgeY, -3, -18, "3''");
        IndexNumber(16, P3x, Y3, 44, -63, "3''");
        IndexNumber(14, P3x, Y3, 51, -55, "1");
        break;
    case 13: IndexNumber(16, P4x, NeckY, -18, 2, "4''"); break;
    case 17:
        IndexNumber(16, P5x, Y5, -17, 2, "5''");
        IndexNumber(16, P5x, Y5b, -17, 1, "5''");
        IndexNumber(13, P5x, Y5b, -10, 8, "1");
        break;
    case 20:
        IndexNumber(16, P6x, Y6, -17, 2, "6''");
        IndexNumber(16, P6x, Y6b, -21, 1, "6''");
        IndexNumber(13, P6x, Y6b, -14, 8, "1");
        break;
    default: break;
    }
}

// What stands on the drawing after step `upTo`, drawn again after a white
// erase has cut through it: the body, the centre lines, the parallel through
// A, m', the parallels found so far and the rings and dots.
void RedrawStanding(int upTo) {
    Select(ThickPen(DarkBlue));
    BodyOutline();
    VaseCentreLines();
    Select(ThickPen(Teal));
    DrawLine(AxisX + RadiusA, Afy, AxisX - RadiusA, Afy);
    MeridianHalf(RadiusA);
    if (upTo >= 4) {
        Select(ThickPen(Red));
        DrawLine(P1x, P1y, P4x, P4y);
    }
    if (upTo >= 15) {
        Select(ThickPen(Olive));
        MeridianHalf(R5);
    }
    if (upTo >= 18) {
        Select(ThickPen(Olive));
        MeridianHalf(R6);
    }
    for (const Parallel& p : Parallels)
        if (p.step <= upTo) ParallelSegments(p);
    for (const Parallel& p : Parallels)
        if (p.step <= upTo) ParallelRings(p);
    for (const PointStep& p : Points)
        if (p.step <= upTo) PointRings(p);
    if (upTo >= 5) {
        Dots(ThinPen(Red), ColorBrush(White), {{P1x, P1y}});
        Dots(ThinPen(Red), ColorBrush(White), {{P2x, P2y}});
        Dots(ThinPen(Red), ColorBrush(White), {{P3x, P3y}});
        Dots(ThinPen(Red), ColorBrush(White), {{P4x, P4y}});
    }
    if (upTo >= 15) Dots(ThinPen(Red), ColorBrush(White), {{P5x, P5y}});
    if (upTo >= 18) Dots(ThinPen(Red), ColorBrush(White), {{P6x, P6y}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Ahx, Ahy}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Afx, Afy}});
}

// The frontal projections in the order of the broken line.
void FrontalRings() {
    // clang-format off
    const double xy[10][2] = {{P5x, Y5}, {P5x, Y5b}, {P6x, Y6}, {P6x, Y6b}, {P3x, TopEdgeY},
                              {P3x, Y3}, {P4x, NeckY}, {P2x, BaseY}, {P2x, Y2}, {P1x, EquatorY}};
    // clang-format on
    for (const auto& p : xy) Dots(ThinPen(Red), ColorBrush(White), {{p[0], p[1]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Afx, Afy}});
}

// The broken line through the frontal projections, whole device pixels:
// drawn at step 22, drawn white again at step 23.
std::array<POINT, 11> FrontalBrokenLine;

void FillBrokenLine() {
    // clang-format off
    const double xy[11][2] = {{P3x, TopEdgeY}, {P5x, Y5}, {P4x, NeckY}, {P5x, Y5b}, {P3x, Y3},
                              {Afx, Afy},      {P2x, Y2}, {P6x, Y6},    {P1x, EquatorY},
                              {P6x, Y6b},      {P2x, BaseY}};
    // clang-format on
    for (int i = 0; i < 11; ++i) FrontalBrokenLine[i] = {Trunc(xy[i][0]), Trunc(xy[i][1])};
}

// The 164 points of m'': the neck part on the left small circle, mirrored
// about the neck, and the belly part on the left big circle, mirrored about
// the equator.
void FillMeridian() {
    FrontalHalfMeridian[0] = PixelPoint({P3x, TopEdgeY});
    for (int i = 1; i <= 39; ++i) {
        const double t = 0.025 * i;
        const double qx = t * P4x + (1 - t) * P3x, qy = t * P4y + (1 - t) * P3y;
        const double p = std::hypot(qx - Ox, qy - Oy);
        const double d = AxisX - p - C4x;
        FrontalHalfMeridian[i] = PixelPoint({qx, NeckY - ClampedRoot(SmallR * SmallR - d * d)});
    }
    FrontalHalfMeridian[40] = PixelPoint({P4x, NeckY});
    for (int j = 1; j <= 39; ++j) {
        const POINT& above = FrontalHalfMeridian[40 - j];
        FrontalHalfMeridian[40 + j] = {above.x, Trunc(2 * NeckY - above.y)};
    }
    FrontalHalfMeridian[80] = PixelPoint({P3x - ScaleX, Y3});
    FrontalHalfMeridian[81] = PixelPoint({Afx, Afy});
    FrontalHalfMeridian[82] = PixelPoint({P2x, Y2});
    for (int i = 1; i <= 40; ++i) {
        const double t = 0.025 * i;
        const double qx = t * P1x + (1 - t) * P2x, qy = t * P1y + (1 - t) * P2y;
        const double p = std::hypot(qx - Ox, qy - Oy);
        const double d = AxisX - p - C2x;
        FrontalHalfMeridian[82 + i] = PixelPoint({qx, EquatorY - ClampedRoot(BigR * BigR - d * d)});
    }
    FrontalHalfMeridian[123] = PixelPoint({P1x, EquatorY});
    for (int j = 1; j <= 40; ++j) {
        const POINT& above = FrontalHalfMeridian[123 - j];
        FrontalHalfMeridian[123 + j] = {above.x, Trunc(2 * EquatorY - above.y)};
    }
}

// The point at distance r from O on the ray of slope SlopeA towards A.
Pt PointOnRay(double r) {
    const Crossings rayCrossings = PointsAlong({Ox, Oy}, SlopeA, r);
    return rayCrossings.b;
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    8.2  Построение  полумеридиана");
    ComputeBody();
    SelectTextColour(BlackText);
    Select(ThickPen(DarkBlue));
    BodyOutline();
    LeaderOfA();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Afx, Afy}});
    VaseCentreLines();
    PointNames(Afx, Afy, 41, -35, "A''");
    Text8_2Page1();
}

void Step1() {
    const Crossings levelCrossings = IntersectLineCircle({C1x, EquatorY}, BigR, {0, Afy}, 0);
    RadiusA = levelCrossings.b.x - AxisX;
    Ahx = Afx;
    // Beyond a width-to-height ratio of 1.2976 the parallel through A''
    // no longer reaches the x of A'': A' then goes to the front point of
    // the parallel's circle at its nearest.
    Ahy = Oy + ClampedRoot(RadiusA * RadiusA - (Afx - AxisX) * (Afx - AxisX));
    Select(ThinPen(DarkGreen));
    DrawLine(AxisX - RadiusA, Afy, AxisX - RadiusA, Oy);
    Select(ThickPen(Teal));
    DrawLine(AxisX + RadiusA, Afy, AxisX - RadiusA, Afy);
    MeridianHalf(RadiusA);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Afx, Afy}});
    Dots(ThinPen(Red), ColorBrush(White), {{AxisX - RadiusA, Afy}}, 2);
    Dots(ThinPen(Red), ColorBrush(White), {{AxisX - RadiusA, Oy}}, 2);
    Text8_2Page2();
}

void Step2() {
    Select(ThinPen(DarkGreen));
    DrawLine(Afx, Afy, Ahx, Ahy);
    LeaderToShelf(Ahx, Ahy, -20, 80, -40);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Ahx, Ahy}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Afx, Afy}});
    PointNames(Ahx, Ahy, -35, 60, "A'");
}

void Step3() {
    Select(ThinPen(White));
    DrawLine(AxisX - RadiusA, Afy, AxisX - RadiusA, Oy);
    DrawLine(Afx, Afy, Ahx, Ahy);
    RedrawStanding(2);
}

void Step4() {
    SlopeA = Slope(Ox, Oy, Ahx, Ahy);
    const Pt point1 = PointOnRay(EquatorR), point4 = PointOnRay(NeckR);
    const Pt point3 = PointOnRay(TopR), point2 = PointOnRay(BottomR);
    P1x = point1.x;
    P1y = point1.y;
    P4x = point4.x;
    P4y = point4.y;
    P3x = point3.x;
    P3y = point3.y;
    P2x = point2.x;
    P2y = point2.y;
    Lx = 0.9 * P1x + 0.1 * P4x;
    Ly = 0.9 * P1y + 0.1 * P4y;
    LeaderOfM();
    Select(ThickPen(Red));
    DrawLine(P1x, P1y, P4x, P4y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Ahx, Ahy}});
    PointNames(Lx, Ly, 55, -60, "m'");
    Text8_2Page3();
}

void Step5() {
    Dots(ThinPen(Red), ColorBrush(White), {{P1x, P1y}});
    Dots(ThinPen(Red), ColorBrush(White), {{P2x, P2y}});
    Dots(ThinPen(Red), ColorBrush(White), {{P3x, P3y}});
    Dots(ThinPen(Red), ColorBrush(White), {{P4x, P4y}});
    IndexNumber(16, P1x, P1y, 6, -3, "1'");
    IndexNumber(16, P4x, P4y, -15, -14, "4'");
    IndexNumber(15, P2x, P2y, -6, 3, "2'");
    IndexNumber(15, P3x, P3y, -17, -7, "3'");
}

void Step6() { DrawParallelStep(Parallels[0]); }

void Step7() { DrawPointStep(Points[0]); }

void Step8() {
    Y2 = 2 * EquatorY - BaseY;
    DrawParallelStep(Parallels[1]);
}

void Step9() { DrawPointStep(Points[1]); }

void Step10() {
    const double d = AxisX + TopR - C1x;
    Y3 = EquatorY - ClampedRoot(BigR * BigR - d * d);
    DrawParallelStep(Parallels[2]);
}

void Step11() { DrawPointStep(Points[2]); }

void Step12() { DrawParallelStep(Parallels[3]); }

void Step13() { DrawPointStep(Points[3]); }

void Step14() {
    Select(ThinPen(White));
    for (int k = 3; k >= 0; --k) {
        PointLine(Points[k]);
        ParallelLine(Parallels[k]);
    }
    RedrawStanding(13);
}

void Step15() {
    P5x = 0.65 * P4x + 0.35 * P3x;
    P5y = 0.65 * P4y + 0.35 * P3y;
    R5 = std::hypot(P5x - Ox, P5y - Oy);
    Select(ThickPen(Olive));
    MeridianHalf(R5);
    Dots(ThinPen(Red), ColorBrush(White), {{P5x, P5y}});
    IndexNumber(15, P4x, P5y, 13, -9, "5'");
}

void Step16() {
    const double d = AxisX - R5 - C4x;
    Y5 = NeckY - ClampedRoot(SmallR * SmallR - d * d);
    Y5b = 2 * NeckY - Y5;
    DrawParallelStep(Parallels[4]);
}

void Step17() { DrawPointStep(Points[4]); }

void Step18() {
    P6x = (P1x + P2x) / 2;
    P6y = (P1y + P2y) / 2;
    R6 = std::hypot(P6x - Ox, P6y - Oy);
    Select(ThickPen(Olive));
    MeridianHalf(R6);
    Dots(ThinPen(Red), ColorBrush(White), {{P6x, P6y}});
    IndexNumber(15, P6x, P6y, -6, 3, "6'");
}

void Step19() {
    const double d = AxisX - R6 - C2x;
    Y6 = EquatorY - ClampedRoot(BigR * BigR - d * d);
    Y6b = 2 * EquatorY - Y6;
    DrawParallelStep(Parallels[5]);
}

void Step20() { DrawPointStep(Points[5]); }

void Step21() {
    Select(ThinPen(White));
    PointLine(Points[5]);
    ParallelLine(Parallels[5]);
    PointLine(Points[4]);
    ParallelLine(Parallels[4]);
    RedrawStanding(20);
    IndexNumber(15, P2x, BaseY, 3, 2, "2''");
    IndexNumber(13, P2x, BaseY, 10, 10, "1");
}

void Step22() {
    FillBrokenLine();
    Select(ThickPen(Red));
    DrawPointPath(FrontalBrokenLine);
    FrontalRings();
}

void Step23() {
    Select(ThickPen(White));
    DrawPointPath(FrontalBrokenLine);
    RedrawStanding(22);
    FillMeridian();
    Select(ThickPen(Red));
    Select(ColorBrush(White));
    DrawPointPath(FrontalHalfMeridian);
    FrontalRings();
    PointNames(Afx, Afy, -3, 70, "m''");
}

void Step24() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    LeaderOfM();
    Select(ThickPen(DarkBlue));
    BodyOutline();
    DrawLine(P1x, P1y, P4x, P4y);
    DrawPointPath(FrontalHalfMeridian);
    VaseCentreLines();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Ahx, Ahy}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Afx, Afy}});
    PointNames(Lx, Ly, 55, -60, "m'");
    PointNames(Afx, Afy, -3, 70, "m''");
    PointNames(Afx, Afy, -26, -5, "A''");
    PointNames(Ahx, Ahy, -20, -3, "A'");
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24,
};
// clang-format on

}  // namespace

void Illustration8_2() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The numbers of the stages in blue, the text in black, one height.
constexpr HeightRule Body = FixedHeight(21.5);

const TextLine Page1Title[] = {{435, 40, "Задача:"}};
const TextLine Page1Lines[] = {
    {506, 40, "построить  полумеридиан"},
    {435, 63, "поверхности  вращения,  проходящий"},
    {435, 86, "через  заданную  точку  поверхности."},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Title,
                               .headingColour = BlueText};
MORLIN_PAGE("8.2", Page1);

const TextLine Page2Number[] = {{435, 116, "1)"}};
const TextLine Page2Lines[] = {
    {462, 117, "Находим  вторую  проекцию  точки"},
    {440, 140, "A  из  условия  её  принадлежности"},
    {440, 163, "параллели  поверхности."},
};
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Number,
                               .headingColour = BlueText};
MORLIN_PAGE("8.2", Page2);

const TextLine Page3Numbers[] = {{435, 186, "2)"}, {435, 279, "3)"}};
// clang-format off
const TextLine Page3Lines[] = {
    {462, 187, "Строим  горизонтальную  проекцию"},
    {440, 210, "полумеридиана  m,  проходящего"},
    {440, 233, "через  точку  A,  -  радиальный"},
    {440, 256, "отрезок  m'  через  точку  A'."},
    {462, 280, "Выбрав  на  m'  точки  1',  2',  ...,"},
    {440, 303, "находим  с  помощью  соответствую-"},
    {440, 326, "щих  параллелей  их  фронтальные"},
    {440, 349, "проекции  1'',  2'',  ...,  через  ко-"},
    {440, 372, "торые  проходит  фронтальная  про-"},
    {440, 395, "екция  m''  искомого  полумеридиана."},
};
// clang-format on
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .heading = Page3Numbers,
                               .headingColour = BlueText};
MORLIN_PAGE("8.2", Page3);

}  // namespace

void Text8_2Page1() { PrintPage(Page1); }

void Text8_2Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(435 * ScaleX, 110 * ScaleY, ScreenWidth, 110 * ScaleY);
}

void Text8_2Page3() { PrintPage(Page3); }

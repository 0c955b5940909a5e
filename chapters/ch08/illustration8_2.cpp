// Illustration 8.2: the half-meridian of a surface of revolution through a
// given point A.  A vase-shaped body with a vertical axis in Monge's drawing;
// the parallel through A'' gives A'; the radial segment m' through A' is the
// horizontal projection of the half-meridian; six points on it are carried
// up to the frontal view along the parallels, and the curve m'' through their
// frontal projections is the answer.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

std::array<Pt, 164> FrontalHalfMeridian;

namespace {

// Every value in design units, drawn through one Drawing.
const View d(DesignUnits);

// The givens: the body's base, its belly arcs' radius and centres, its
// neck arcs' radius and height, the axis and the plan's centre, and the
// point A''.
constexpr double BaseY = 340, RadiusOfBellyArc = 160, RightBellyCentreX = 150, LeftBellyCentreX = 210;
constexpr double RadiusOfNeckArc = 70, NeckY = 80;
constexpr double AxisX = 180, PlanCentreX = AxisX, PlanCentreY = 400;
constexpr double AFrontX = 245, AFrontY = 150;
// The equator stands 0.55 of the belly radius above the base, the top edge
// 0.8 of the neck radius above the neck; the equator's radius is the belly
// radius less the belly centres' half spread.
constexpr double EquatorY = BaseY - 0.55 * RadiusOfBellyArc, TopEdgeY = NeckY - 0.8 * RadiusOfNeckArc;
constexpr double RadiusOfEquator = RadiusOfBellyArc - (LeftBellyCentreX - RightBellyCentreX) / 2;

// The x where a level line at y meets a circle: its left (a) or right (b)
// crossing.
double LevelCrossingA(Pt centre, double r, double y) { return IntersectLineCircle(centre, r, {0, y}, 0).a.x; }
double LevelCrossingB(Pt centre, double r, double y) { return IntersectLineCircle(centre, r, {0, y}, 0).b.x; }

// The neck arcs touch the belly arcs at the neck's height; the base and
// the top edge end on the arcs.
const double RightNeckCentreX = LevelCrossingB({RightBellyCentreX, EquatorY}, RadiusOfBellyArc + RadiusOfNeckArc,
                                               NeckY);
const double LeftNeckCentreX = LevelCrossingA({LeftBellyCentreX, EquatorY}, RadiusOfBellyArc + RadiusOfNeckArc, NeckY);
const double BottomLeft = LevelCrossingA({LeftBellyCentreX, EquatorY}, RadiusOfBellyArc, BaseY);
const double BottomRight = LevelCrossingB({RightBellyCentreX, EquatorY}, RadiusOfBellyArc, BaseY);
const double TopLeft = LevelCrossingB({LeftNeckCentreX, NeckY}, RadiusOfNeckArc, TopEdgeY);
const double TopRight = LevelCrossingA({RightNeckCentreX, NeckY}, RadiusOfNeckArc, TopEdgeY);
const double RadiusOfBottom = (BottomRight - BottomLeft) / 2;
const double RadiusOfTopEdge = (TopRight - TopLeft) / 2;
const double RadiusOfNeck = (RightNeckCentreX - RadiusOfNeckArc) - AxisX;
// The point A and the construction.
double APlanX, APlanY, RadiusOfParallelA, SlopeOfMPlan;
double P1PlanX, P1PlanY, P2PlanX, P2PlanY, P3PlanX, P3PlanY, P4PlanX, P4PlanY, P5PlanX, P5PlanY, P6PlanX, P6PlanY,
    MLeaderX, MLeaderY;
double P2UpperFrontY, P3LowerFrontY, RadiusOfParallel5, P5UpperFrontY, P5LowerFrontY, RadiusOfParallel6, P6UpperFrontY,
    P6LowerFrontY;

void MeridianHalf(double r) { d.CircleArc({PlanCentreX, PlanCentreY}, r, 0, 0, SecondToFirst); }

void PointNames(double x, double y, double dx, double dy, const char* text) {
    d.Labels(20, Times, Italic, {{{x, y}, dx, dy, text}});
}
void IndexNumber(double h, double x, double y, double dx, double dy, const char* text) {
    d.Labels(h, Times, Regular, {{{x, y}, dx, dy, text}});
}

// The outline of the body, its edges and the three parallels of the top
// view, in the current pen.
void BodyOutline() {
    d.CircleArc({RightBellyCentreX, EquatorY}, RadiusOfBellyArc, Slope(RightBellyCentreX, EquatorY, BottomRight, BaseY),
                Slope(RightBellyCentreX, EquatorY, RightNeckCentreX, NeckY), FirstToFirst);
    d.CircleArc({LeftBellyCentreX, EquatorY}, RadiusOfBellyArc,
                Slope(LeftBellyCentreX, EquatorY, LeftNeckCentreX, NeckY),
                Slope(LeftBellyCentreX, EquatorY, BottomLeft, BaseY), SecondToSecond);
    d.CircleArc({RightNeckCentreX, NeckY}, RadiusOfNeckArc, Slope(RightNeckCentreX, NeckY, TopRight, TopEdgeY),
                Slope(RightBellyCentreX, EquatorY, RightNeckCentreX, NeckY), SecondToSecond);
    d.CircleArc({LeftNeckCentreX, NeckY}, RadiusOfNeckArc, Slope(LeftBellyCentreX, EquatorY, LeftNeckCentreX, NeckY),
                Slope(LeftNeckCentreX, NeckY, TopLeft, TopEdgeY), FirstToFirst);
    d.Line(Pt{BottomRight, BaseY}, Pt{BottomLeft, BaseY});
    d.Line(Pt{TopLeft, TopEdgeY}, Pt{TopRight, TopEdgeY});
    MeridianHalf(RadiusOfEquator);
    MeridianHalf(RadiusOfTopEdge);
    MeridianHalf(RadiusOfNeck);
}

// The hidden bottom circle and the centre lines.
void VaseCentreLines() {
    Select(DashedPen(Blue));
    MeridianHalf(RadiusOfBottom);
    Select(CentrePen);
    d.Line(Pt{PlanCentreX, PlanCentreY}, Pt{AxisX - RadiusOfEquator - 25, PlanCentreY});
    d.Line(Pt{PlanCentreX, PlanCentreY}, Pt{AxisX + RadiusOfEquator + 25, PlanCentreY});
    d.Line(Pt{AxisX, BaseY + 10}, Pt{AxisX, TopEdgeY - 20});
    d.Line(Pt{AxisX, PlanCentreY - 10}, Pt{AxisX, PlanCentreY + RadiusOfEquator + 20});
}

void LeaderOfA() { LeaderToShelf(d, {AFrontX, AFrontY}, 35, -15, 55); }
void LeaderOfM() { LeaderToShelf(d, {MLeaderX, MLeaderY}, 50, -40, 70); }

// ------------------------------------------------ the pairs of steps 6-20
struct Parallel {
    int step;
    const double* radius;
    const double* upTo;
    const double* segments[2];
    Pen pen;
    const double* rings[3];
};
struct PointStep {
    int step;
    const double *x, *y;
    const double* frontal[2];
};

const Parallel Parallels[] = {
    {6, &RadiusOfEquator, &EquatorY, {&EquatorY, nullptr}, ThickPen(DarkBlue), {&PlanCentreY, &EquatorY, nullptr}},
    {8,
     &RadiusOfBottom,
     &P2UpperFrontY,
     {&P2UpperFrontY, nullptr},
     ThinPen(DarkBlue),
     {&PlanCentreY, &BaseY, &P2UpperFrontY}},
    {10,
     &RadiusOfTopEdge,
     &TopEdgeY,
     {&P3LowerFrontY, nullptr},
     ThinPen(DarkBlue),
     {&PlanCentreY, &TopEdgeY, &P3LowerFrontY}},
    {12, &RadiusOfNeck, &NeckY, {&NeckY, nullptr}, ThickPen(DarkBlue), {&PlanCentreY, &NeckY, nullptr}},
    {16,
     &RadiusOfParallel5,
     &P5UpperFrontY,
     {&P5LowerFrontY, &P5UpperFrontY},
     ThickPen(Olive),
     {&PlanCentreY, &P5UpperFrontY, &P5LowerFrontY}},
    {19,
     &RadiusOfParallel6,
     &P6UpperFrontY,
     {&P6LowerFrontY, &P6UpperFrontY},
     ThickPen(Olive),
     {&P6LowerFrontY, &P6UpperFrontY, &PlanCentreY}},
};
// clang-format off
const PointStep Points[] = {
    {7, &P1PlanX, &P1PlanY, {&EquatorY, nullptr}}, {9, &P2PlanX, &P2PlanY, {&BaseY, &P2UpperFrontY}},
    {11, &P3PlanX, &P3PlanY, {&TopEdgeY, &P3LowerFrontY}},    {13, &P4PlanX, &P4PlanY, {&NeckY, nullptr}},
    {17, &P5PlanX, &P5PlanY, {&P5UpperFrontY, &P5LowerFrontY}},         {20, &P6PlanX, &P6PlanY, {&P6UpperFrontY, &P6LowerFrontY}},
};
// clang-format on

double Highest(const PointStep& p) {
    double y = *p.frontal[0];
    if (p.frontal[1] && *p.frontal[1] < y) y = *p.frontal[1];
    return y;
}

void ParallelLine(const Parallel& p) { d.Line(Pt{AxisX - *p.radius, PlanCentreY}, Pt{AxisX - *p.radius, *p.upTo}); }
void PointLine(const PointStep& p) { d.Line(Pt{*p.x, *p.y}, Pt{*p.x, Highest(p)}); }

void ParallelSegments(const Parallel& p) {
    Select(p.pen);
    for (const double* y : p.segments)
        if (y) d.Line(Pt{AxisX + *p.radius, *y}, Pt{AxisX - *p.radius, *y});
}
void ParallelRings(const Parallel& p) {
    for (const double* y : p.rings)
        if (y) d.Dots(ThinPen(Red), ColorBrush(White), {{AxisX - *p.radius, *y}}, 2);
}
void PointRings(const PointStep& p) {
    for (const double* y : p.frontal)
        if (y) d.Dots(ThinPen(Red), ColorBrush(White), {{*p.x, *y}});
    d.Dots(ThinPen(Red), ColorBrush(White), {{*p.x, *p.y}});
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
    if (p.step == 11) LeaderToShelf(d, {P3PlanX, P3LowerFrontY}, 40, -40, 60);
    PointRings(p);
    switch (p.step) {
    case 7: IndexNumber(16, P1PlanX, EquatorY, 5, 2, "1''"); break;
    case 9:
        IndexNumber(16, P2PlanX, P2UpperFrontY, 9, 1, "2''");
        IndexNumber(15, P2PlanX, BaseY, 3, 2, "2''");
        IndexNumber(13, P2PlanX, BaseY, 10, 10, "1");
        break;
    case 11:
        IndexNumber(16, P3PlanX, TopEdgeY, -3, -18, "3''");
        IndexNumber(16, P3PlanX, P3LowerFrontY, 44, -63, "3''");
        IndexNumber(14, P3PlanX, P3LowerFrontY, 51, -55, "1");
        break;
    case 13: IndexNumber(16, P4PlanX, NeckY, -18, 2, "4''"); break;
    case 17:
        IndexNumber(16, P5PlanX, P5UpperFrontY, -17, 2, "5''");
        IndexNumber(16, P5PlanX, P5LowerFrontY, -17, 1, "5''");
        IndexNumber(13, P5PlanX, P5LowerFrontY, -10, 8, "1");
        break;
    case 20:
        IndexNumber(16, P6PlanX, P6UpperFrontY, -17, 2, "6''");
        IndexNumber(16, P6PlanX, P6LowerFrontY, -21, 1, "6''");
        IndexNumber(13, P6PlanX, P6LowerFrontY, -14, 8, "1");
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
    d.Line(Pt{AxisX + RadiusOfParallelA, AFrontY}, Pt{AxisX - RadiusOfParallelA, AFrontY});
    MeridianHalf(RadiusOfParallelA);
    if (upTo >= 4) {
        Select(ThickPen(Red));
        d.Line(Pt{P1PlanX, P1PlanY}, Pt{P4PlanX, P4PlanY});
    }
    if (upTo >= 15) {
        Select(ThickPen(Olive));
        MeridianHalf(RadiusOfParallel5);
    }
    if (upTo >= 18) {
        Select(ThickPen(Olive));
        MeridianHalf(RadiusOfParallel6);
    }
    for (const Parallel& p : Parallels)
        if (p.step <= upTo) ParallelSegments(p);
    for (const Parallel& p : Parallels)
        if (p.step <= upTo) ParallelRings(p);
    for (const PointStep& p : Points)
        if (p.step <= upTo) PointRings(p);
    if (upTo >= 5) {
        d.Dots(ThinPen(Red), ColorBrush(White),
               {{P1PlanX, P1PlanY}, {P2PlanX, P2PlanY}, {P3PlanX, P3PlanY}, {P4PlanX, P4PlanY}});
    }
    if (upTo >= 15) d.Dots(ThinPen(Red), ColorBrush(White), {{P5PlanX, P5PlanY}});
    if (upTo >= 18) d.Dots(ThinPen(Red), ColorBrush(White), {{P6PlanX, P6PlanY}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{APlanX, APlanY}, {AFrontX, AFrontY}});
}

// The frontal projections in the order of the broken line.
void FrontalRings() {
    // clang-format off
    const double xy[10][2] = {{P5PlanX, P5UpperFrontY}, {P5PlanX, P5LowerFrontY}, {P6PlanX, P6UpperFrontY}, {P6PlanX, P6LowerFrontY}, {P3PlanX, TopEdgeY},
                              {P3PlanX, P3LowerFrontY}, {P4PlanX, NeckY}, {P2PlanX, BaseY}, {P2PlanX, P2UpperFrontY}, {P1PlanX, EquatorY}};
    // clang-format on
    for (const auto& p : xy) d.Dots(ThinPen(Red), ColorBrush(White), {{p[0], p[1]}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{AFrontX, AFrontY}});
}

// The broken line through the frontal projections, design units:
// drawn at step 22, drawn white again at step 23.
std::array<Pt, 11> FrontalBrokenLine;

void FillBrokenLine() {
    // clang-format off
    const double xy[11][2] = {{P3PlanX, TopEdgeY}, {P5PlanX, P5UpperFrontY}, {P4PlanX, NeckY}, {P5PlanX, P5LowerFrontY}, {P3PlanX, P3LowerFrontY},
                              {AFrontX, AFrontY},      {P2PlanX, P2UpperFrontY}, {P6PlanX, P6UpperFrontY},    {P1PlanX, EquatorY},
                              {P6PlanX, P6LowerFrontY},      {P2PlanX, BaseY}};
    // clang-format on
    for (int i = 0; i < 11; ++i) FrontalBrokenLine[i] = {xy[i][0], xy[i][1]};
}

// The 164 points of m'': the neck part on the left small circle, mirrored
// about the neck, and the belly part on the left big circle, mirrored about
// the equator.
void FillMeridian() {
    std::array<Pt, 164> meridian;
    meridian[0] = {P3PlanX, TopEdgeY};
    for (int i = 1; i <= 39; ++i) {
        const double t = 0.025 * i;
        const double qx = t * P4PlanX + (1 - t) * P3PlanX, qy = t * P4PlanY + (1 - t) * P3PlanY;
        const double p = std::hypot(qx - PlanCentreX, qy - PlanCentreY);
        const double off = AxisX - p - LeftNeckCentreX;
        meridian[i] = {qx, NeckY - ClampedRoot(RadiusOfNeckArc * RadiusOfNeckArc - off * off)};
    }
    meridian[40] = {P4PlanX, NeckY};
    for (int j = 1; j <= 39; ++j) meridian[40 + j] = {meridian[40 - j].x, 2 * NeckY - meridian[40 - j].y};
    // 3'' below the neck one unit left of its upright.
    meridian[80] = {P3PlanX - 1, P3LowerFrontY};
    meridian[81] = {AFrontX, AFrontY};
    meridian[82] = {P2PlanX, P2UpperFrontY};
    for (int i = 1; i <= 40; ++i) {
        const double t = 0.025 * i;
        const double qx = t * P1PlanX + (1 - t) * P2PlanX, qy = t * P1PlanY + (1 - t) * P2PlanY;
        const double p = std::hypot(qx - PlanCentreX, qy - PlanCentreY);
        const double off = AxisX - p - LeftBellyCentreX;
        meridian[82 + i] = {qx, EquatorY - ClampedRoot(RadiusOfBellyArc * RadiusOfBellyArc - off * off)};
    }
    meridian[123] = {P1PlanX, EquatorY};
    for (int j = 1; j <= 40; ++j) meridian[123 + j] = {meridian[123 - j].x, 2 * EquatorY - meridian[123 - j].y};
    for (std::size_t i = 0; i < meridian.size(); ++i) FrontalHalfMeridian[i] = meridian[i];
}

// The point at distance r from O on the ray of slope SlopeA towards A.
Pt PointOnRay(double r) {
    const Crossings rayCrossings = PointsAlong({PlanCentreX, PlanCentreY}, SlopeOfMPlan, r);
    return rayCrossings.b;
}

}  // namespace

namespace {

// The height of a circle's upper half at x (its centre's height where x
// misses the circle).
double UpperArcY(Pt centre, double r, double x) {
    const double off = x - centre.x;
    return centre.y - ClampedRoot(r * r - off * off);
}

// The construction from the givens: A', m' and its points, the parallels'
// frontal points, the broken line and the curve m''.
void Construct() {
    // A' on the parallel through A''.
    const Crossings levelCrossings = IntersectLineCircle({RightBellyCentreX, EquatorY}, RadiusOfBellyArc, {0, AFrontY},
                                                         0);
    RadiusOfParallelA = levelCrossings.b.x - AxisX;
    APlanX = AFrontX;
    // Beyond a width-to-height ratio of 1.2976 the parallel through A''
    // no longer reaches the x of A'': A' then goes to the front point of
    // the parallel's circle at its nearest.
    APlanY = PlanCentreY + ClampedRoot(RadiusOfParallelA * RadiusOfParallelA - (AFrontX - AxisX) * (AFrontX - AxisX));
    // m' from O through A', and its points 1' to 4' on the parallels of
    // the equator, the neck, the top edge and the bottom.
    SlopeOfMPlan = Slope(PlanCentreX, PlanCentreY, APlanX, APlanY);
    const Pt point1 = PointOnRay(RadiusOfEquator), point4 = PointOnRay(RadiusOfNeck);
    const Pt point3 = PointOnRay(RadiusOfTopEdge), point2 = PointOnRay(RadiusOfBottom);
    P1PlanX = point1.x;
    P1PlanY = point1.y;
    P4PlanX = point4.x;
    P4PlanY = point4.y;
    P3PlanX = point3.x;
    P3PlanY = point3.y;
    P2PlanX = point2.x;
    P2PlanY = point2.y;
    MLeaderX = 0.9 * P1PlanX + 0.1 * P4PlanX;
    MLeaderY = 0.9 * P1PlanY + 0.1 * P4PlanY;
    // 2'' above the equator, mirrored from the base.
    P2UpperFrontY = 2 * EquatorY - BaseY;
    // 3'' on the belly below the top edge's parallel.
    P3LowerFrontY = UpperArcY({RightBellyCentreX, EquatorY}, RadiusOfBellyArc, AxisX + RadiusOfTopEdge);
    // 5' between 4' and 3', and its parallel on the neck.
    P5PlanX = 0.65 * P4PlanX + 0.35 * P3PlanX;
    P5PlanY = 0.65 * P4PlanY + 0.35 * P3PlanY;
    RadiusOfParallel5 = std::hypot(P5PlanX - PlanCentreX, P5PlanY - PlanCentreY);
    P5UpperFrontY = UpperArcY({LeftNeckCentreX, NeckY}, RadiusOfNeckArc, AxisX - RadiusOfParallel5);
    P5LowerFrontY = 2 * NeckY - P5UpperFrontY;
    // 6' halfway between 1' and 2', and its parallel on the belly.
    P6PlanX = (P1PlanX + P2PlanX) / 2;
    P6PlanY = (P1PlanY + P2PlanY) / 2;
    RadiusOfParallel6 = std::hypot(P6PlanX - PlanCentreX, P6PlanY - PlanCentreY);
    P6UpperFrontY = UpperArcY({LeftBellyCentreX, EquatorY}, RadiusOfBellyArc, AxisX - RadiusOfParallel6);
    P6LowerFrontY = 2 * EquatorY - P6UpperFrontY;
    FillBrokenLine();
    FillMeridian();
}

void GivenVaseAndPointA() {
    SetCaption("    8.2  Построение  полумеридиана");
    Construct();
    SelectTextColour(BlackText);
    Select(ThickPen(DarkBlue));
    BodyOutline();
    LeaderOfA();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{AFrontX, AFrontY}});
    VaseCentreLines();
    PointNames(AFrontX, AFrontY, 41, -35, "A''");
    Text8_2Page1();
}

void ParallelOfA() {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{AxisX - RadiusOfParallelA, AFrontY}, Pt{AxisX - RadiusOfParallelA, PlanCentreY});
    Select(ThickPen(Teal));
    d.Line(Pt{AxisX + RadiusOfParallelA, AFrontY}, Pt{AxisX - RadiusOfParallelA, AFrontY});
    MeridianHalf(RadiusOfParallelA);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{AFrontX, AFrontY}});
    d.Dots(ThinPen(Red), ColorBrush(White),
           {{AxisX - RadiusOfParallelA, AFrontY}, {AxisX - RadiusOfParallelA, PlanCentreY}}, 2);
    Text8_2Page2();
}

void PointAPlan() {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{AFrontX, AFrontY}, Pt{APlanX, APlanY});
    LeaderToShelf(d, {APlanX, APlanY}, -20, 80, -40);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{APlanX, APlanY}, {AFrontX, AFrontY}});
    PointNames(APlanX, APlanY, -35, 60, "A'");
}

void ParallelLinksErased() {
    Select(ThinPen(White));
    d.Line(Pt{AxisX - RadiusOfParallelA, AFrontY}, Pt{AxisX - RadiusOfParallelA, PlanCentreY});
    d.Line(Pt{AFrontX, AFrontY}, Pt{APlanX, APlanY});
    RedrawStanding(2);
}

void HalfMeridianPlan() {
    LeaderOfM();
    Select(ThickPen(Red));
    d.Line(Pt{P1PlanX, P1PlanY}, Pt{P4PlanX, P4PlanY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{APlanX, APlanY}});
    PointNames(MLeaderX, MLeaderY, 55, -60, "m'");
    Text8_2Page3();
}

void PointsOnMeridianPlan() {
    d.Dots(ThinPen(Red), ColorBrush(White),
           {{P1PlanX, P1PlanY}, {P2PlanX, P2PlanY}, {P3PlanX, P3PlanY}, {P4PlanX, P4PlanY}});
    IndexNumber(16, P1PlanX, P1PlanY, 6, -3, "1'");
    IndexNumber(16, P4PlanX, P4PlanY, -15, -14, "4'");
    IndexNumber(15, P2PlanX, P2PlanY, -6, 3, "2'");
    IndexNumber(15, P3PlanX, P3PlanY, -17, -7, "3'");
}

void Parallel1() { DrawParallelStep(Parallels[0]); }

void Point1Front() { DrawPointStep(Points[0]); }

void Parallel2() { DrawParallelStep(Parallels[1]); }

void Point2Front() { DrawPointStep(Points[1]); }

void Parallel3() { DrawParallelStep(Parallels[2]); }

void Point3Front() { DrawPointStep(Points[2]); }

void Parallel4() { DrawParallelStep(Parallels[3]); }

void Point4Front() { DrawPointStep(Points[3]); }

void FirstLinksErased() {
    Select(ThinPen(White));
    for (int k = 3; k >= 0; --k) {
        PointLine(Points[k]);
        ParallelLine(Parallels[k]);
    }
    RedrawStanding(13);
}

void Point5Plan() {
    Select(ThickPen(Olive));
    MeridianHalf(RadiusOfParallel5);
    d.Dots(ThinPen(Red), ColorBrush(White), {{P5PlanX, P5PlanY}});
    IndexNumber(15, P4PlanX, P5PlanY, 13, -9, "5'");
}

void Parallel5() { DrawParallelStep(Parallels[4]); }

void Point5Front() { DrawPointStep(Points[4]); }

void Point6Plan() {
    Select(ThickPen(Olive));
    MeridianHalf(RadiusOfParallel6);
    d.Dots(ThinPen(Red), ColorBrush(White), {{P6PlanX, P6PlanY}});
    IndexNumber(15, P6PlanX, P6PlanY, -6, 3, "6'");
}

void Parallel6() { DrawParallelStep(Parallels[5]); }

void Point6Front() { DrawPointStep(Points[5]); }

void LaterLinksErased() {
    Select(ThinPen(White));
    PointLine(Points[5]);
    ParallelLine(Parallels[5]);
    PointLine(Points[4]);
    ParallelLine(Parallels[4]);
    RedrawStanding(20);
    IndexNumber(15, P2PlanX, BaseY, 3, 2, "2''");
    IndexNumber(13, P2PlanX, BaseY, 10, 10, "1");
}

void BrokenLineThroughPoints() {
    Select(ThickPen(Red));
    d.PointPath(FrontalBrokenLine);
    FrontalRings();
}

void HalfMeridianFront() {
    Select(ThickPen(White));
    d.PointPath(FrontalBrokenLine);
    RedrawStanding(22);
    Select(ThickPen(Red));
    Select(ColorBrush(White));
    d.PointPath(FrontalHalfMeridian);
    FrontalRings();
    PointNames(AFrontX, AFrontY, -3, 70, "m''");
}

void CleanResult() {
    WhiteToBottomEdge(0, 0, 400);
    LeaderOfM();
    Select(ThickPen(DarkBlue));
    BodyOutline();
    d.Line(Pt{P1PlanX, P1PlanY}, Pt{P4PlanX, P4PlanY});
    d.PointPath(FrontalHalfMeridian);
    VaseCentreLines();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{APlanX, APlanY}, {AFrontX, AFrontY}});
    PointNames(MLeaderX, MLeaderY, 55, -60, "m'");
    PointNames(AFrontX, AFrontY, -3, 70, "m''");
    PointNames(AFrontX, AFrontY, -26, -5, "A''");
    PointNames(APlanX, APlanY, -20, -3, "A'");
}

// clang-format off
const StepRoutine Steps[] = {
    GivenVaseAndPointA, ParallelOfA, PointAPlan, ParallelLinksErased, HalfMeridianPlan, PointsOnMeridianPlan, Parallel1, Point1Front, Parallel2, Point2Front, Parallel3, Point3Front, Parallel4, Point4Front, FirstLinksErased,
    Point5Plan, Parallel5, Point5Front, Point6Plan, Parallel6, Point6Front, LaterLinksErased, BrokenLineThroughPoints, HalfMeridianFront, CleanResult,
};
// clang-format on

}  // namespace

void Illustration8_2() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The numbers of the stages in blue, the text in black, one height.
constexpr Banded Body = FixedHeight(21.5);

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
    {440, 233, "через  точку  A,  –  радиальный"},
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
    d.LineToRightEdge(ThinPen(DarkBlue), Pt{435, 110});
}

void Text8_2Page3() { PrintPage(Page3); }

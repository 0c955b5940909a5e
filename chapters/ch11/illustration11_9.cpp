// Illustration 11.9: the conventional development of a sphere by
// meridians.  Six meridians cut the sphere into sectors of 60 degrees; each
// is replaced by the piece of a cylinder touching the sphere along the
// sector's middle meridian, developed by its normal section, the middle
// meridian itself.  Everything is in design units, drawn through d, so
// that the development's stations are measured in the radius's unit.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The sphere's centre in the front view and in the plan, and its radius;
// the development's station 0 stands this far right of the plan, the
// stations a sixteenth of the meridian apart.
constexpr Pt FrontCentre = {160, 140}, PlanCentre = {160, 420};
constexpr double RadiusOfSphere = 130;
constexpr double StationZeroX = PlanCentre.x + RadiusOfSphere + 280, StationSpacing = RadiusOfSphere * Pi / 8;
// The parallels every sixteenth of the meridian from the equator to the
// pole (0 to 4), and the gore's 17 outline points.
constexpr int ParallelCount = 5, OutlinePoints = 17;

// ---------------------------------------------------------- construction
// The parallels: their right ends below the equator, their radii and the
// half lengths of their tangents across a sector of 60 degrees (none at
// the pole); the tangent of 30 degrees and a gore's width.
struct Parallels {
    double tan30, goreWidth;
    Pt end[ParallelCount];
    double radius[ParallelCount], tangentHalfLength[ParallelCount];
};
Parallels FindParallels() {
    Parallels f{};
    f.tan30 = std::tan(Pi / 6);
    for (int k = 0; k < ParallelCount; ++k) {
        const double t = k * Pi / 8;
        f.end[k] = {FrontCentre.x + RadiusOfSphere * std::cos(t), FrontCentre.y + RadiusOfSphere * std::sin(t)};
        f.radius[k] = RadiusOfSphere * std::cos(t);
        f.tangentHalfLength[k] = f.radius[k] * f.tan30;
    }
    f.tangentHalfLength[ParallelCount - 1] = 0;
    f.goreWidth = 2 * RadiusOfSphere * f.tan30;
    return f;
}
const Parallels Sphere = FindParallels();
const double Tan30 = Sphere.tan30;
const auto& ParallelEnd = Sphere.end;
const auto& ParallelRadius = Sphere.radius;
const auto& TangentHalfLength = Sphere.tangentHalfLength;

double Station(int k) { return StationZeroX + k * StationSpacing; }

// A tick across the axis piece whose middle is c.
void AxisTick(double middleX) { d.Line(Pt{middleX - 2, PlanCentre.y - 7}, Pt{middleX + 2, PlanCentre.y + 7}); }

// The segment of parallel k (0 to 3) at station x, on the axis at y.
void ParallelSegment(double x, double y, int k) {
    d.Line(Pt{x, y - TangentHalfLength[k]}, Pt{x, y + TangentHalfLength[k]});
}

// The projection lines of parallel k from the horizontal projection to its
// station on the right.
void TransferLines(int k) {
    const double from = PlanCentre.x + ParallelRadius[k], to = Station(k);
    d.Line(Pt{from, PlanCentre.y - TangentHalfLength[k]}, Pt{to, PlanCentre.y - TangentHalfLength[k]});
    d.Line(Pt{from, PlanCentre.y + TangentHalfLength[k]}, Pt{to, PlanCentre.y + TangentHalfLength[k]});
}

// Stations +-k: the new axis pieces with their ticks, and the parallel's
// segments at both stations (none at the poles).
void Stations(int k) {
    Select(ThickPen(Teal));
    d.Line(Pt{Station(k - 1), PlanCentre.y}, Pt{Station(k), PlanCentre.y});
    d.Line(Pt{Station(-(k - 1)), PlanCentre.y}, Pt{Station(-k), PlanCentre.y});
    Select(ThinPen(Black));
    AxisTick(Station(k) - StationSpacing / 2);
    AxisTick(Station(-k) + StationSpacing / 2);
    if (k == 4) return;
    Select(ThickPen(Red));
    ParallelSegment(Station(k), PlanCentre.y, k);
    ParallelSegment(Station(-k), PlanCentre.y, k);
    Select(ThinPen(Green));
    d.Line(Pt{PlanCentre.x + ParallelRadius[k], PlanCentre.y - TangentHalfLength[k]},
           Pt{Station(k), PlanCentre.y - TangentHalfLength[k]});
    d.Line(Pt{PlanCentre.x + ParallelRadius[k], PlanCentre.y + TangentHalfLength[k]},
           Pt{Station(k), PlanCentre.y + TangentHalfLength[k]});
}

// The 17 outline points of the gore lifted by `lift` from the first:
// station 0's upper end, the upper ends of stations 1 to 3, the right pole,
// the lower ends back to station 0 and on to -3, the left pole, the upper
// ends of -3 to -1 and station 0's upper end.  Kept out of line: each
// gore's step draws from it, and its body copied into each would only make
// the program larger.
using GoreOutline = std::array<Pt, OutlinePoints>;
[[gnu::noinline]] GoreOutline MeridianOutline(double lift) {
    GoreOutline outline{};
    for (int n = 0; n < OutlinePoints; ++n) {
        const int k = n <= 4 ? n : n <= 8 ? 8 - n : n <= 12 ? -(n - 8) : -(16 - n);
        const int a = k < 0 ? -k : k;
        const bool upper = n <= 3 || n >= 13;
        const double y = a == 4  ? PlanCentre.y
                         : upper ? PlanCentre.y - TangentHalfLength[a]
                                 : PlanCentre.y + TangentHalfLength[a];
        outline[n] = {Station(k), y - lift};
    }
    return outline;
}

// The seven segments of a gore drawn from the outline's points: stations
// 0, 1, 2, 3 on the right and -1, -2, -3 on the left.
void OutlineSegments(const GoreOutline& outline) {
    static const int pairs[7][2] = {{0, 8}, {1, 7}, {2, 6}, {3, 5}, {15, 9}, {14, 10}, {13, 11}};
    for (const auto& p : pairs) d.Line(outline[p[0]], outline[p[1]]);
}

void Gore(const GoreOutline& outline, bool copy) {
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    d.Polygon(outline, PolygonOutline::NotDrawn);
    if (!copy) {
        Select(ThinPen(Red));
        OutlineSegments(outline);
        Select(ThinPen(Black));
        for (int k = 1; k <= 4; ++k) {
            AxisTick(Station(k) - StationSpacing / 2);
            AxisTick(Station(-k) + StationSpacing / 2);
        }
        Select(ThinPen(Green));
        for (int k = 0; k <= 3; ++k) TransferLines(k);
        d.Line(ThickPen(Teal), Pt{Station(-4), PlanCentre.y}, Pt{Station(4), PlanCentre.y});
        Select(ThickPen(DarkBlue));
        d.PointPath(outline);
        return;
    }
    d.PointPath(outline);
    d.Line(ThickPen(Teal), outline[4], outline[12]);
    Select(ThinPen(Red));
    OutlineSegments(outline);
}


}  // namespace

namespace {

void Given() {
    SetCaption("    11.9  Условная  развёртка  сферы  способом  меридианов");
    d.Line(ThinPen(Black), Pt{0, 280}, Pt{315, 280});
    for (const Pt& c : {FrontCentre, PlanCentre}) d.CentreLines(AxisPen, c, RadiusOfSphere + 10, RadiusOfSphere + 10);
    Select(ThickPen(DarkBlue));
    d.Circle(FrontCentre, RadiusOfSphere);
    d.Circle(PlanCentre, RadiusOfSphere);
    Text11_9Page1();
}

void Meridians() {
    d.Line(ThinPen(White), Pt{PlanCentre.x, PlanCentre.y - RadiusOfSphere - 10},
           Pt{PlanCentre.x, PlanCentre.y + RadiusOfSphere + 10});
    Select(ThickPen(DarkBlue));
    for (int m = 1; m <= 6; ++m) {
        const double a = Pi / 6 + (m - 1) * Pi / 3;
        d.Line(Pt{PlanCentre.x, PlanCentre.y},
               Pt{PlanCentre.x + RadiusOfSphere * std::cos(a), PlanCentre.y + RadiusOfSphere * std::sin(a)});
    }
}

void Parallels() {
    Select(ThinPen(White));
    d.Line(Pt{FrontCentre.x - RadiusOfSphere - 10, FrontCentre.y},
           Pt{FrontCentre.x + RadiusOfSphere + 10, FrontCentre.y});
    Select(ThinPen(DarkBlue));
    for (int k = 0; k <= 4; ++k) {
        d.Line(Pt{FrontCentre.x - ParallelRadius[k], ParallelEnd[k].y},
               Pt{FrontCentre.x + ParallelRadius[k], ParallelEnd[k].y});
        d.Line(Pt{FrontCentre.x - ParallelRadius[k], 2 * FrontCentre.y - ParallelEnd[k].y},
               Pt{FrontCentre.x + ParallelRadius[k], 2 * FrontCentre.y - ParallelEnd[k].y});
    }
    double m[4], mm[4];
    for (int k = 0; k < 4; ++k) {
        m[k] = (ParallelEnd[k].y + ParallelEnd[k + 1].y) / 2;
        mm[k] = 2 * FrontCentre.y - m[k];
    }
    struct Tick {
        int k;
        double dx1, dy1, dx2, dy2;
        int base;  // 0 Pk.y, 1 the lower middle, 2 the upper middle
    };
    // clang-format off
    static const Tick ticks[] = {{0, -11, -25, 6, -25, 0}, {0, -11, 0, 6, 0, 1},  {1, -18, -5, 0, -2, 1},
                                 {2, -27, -1, -11, 3, 1},  {3, -33, -1, -19, 6, 1}, {1, -22, -2, -4, -5, 2},
                                 {2, -25, 3, -9, -1, 2},   {3, -32, 2, -18, -5, 2}};
    // clang-format on
    Select(ThinPen(Black));
    for (const Tick& t : ticks) {
        const double y = t.base == 0 ? ParallelEnd[t.k].y : t.base == 1 ? m[t.k] : mm[t.k];
        d.Line(Pt{ParallelEnd[t.k].x + t.dx1, y + t.dy1}, Pt{ParallelEnd[t.k].x + t.dx2, y + t.dy2});
    }
}

void ParallelsInPlan() {
    for (int k = 0; k <= 3; ++k) {
        const double x = FrontCentre.x - ParallelRadius[k], y = 2 * FrontCentre.y - ParallelEnd[k].y;
        d.Line(ThinPen(Green), Pt{x, y}, Pt{x, PlanCentre.y});
        Select(ThinPen(DarkBlue));
        d.Circle(PlanCentre, ParallelRadius[k]);
        Select(ColorBrush(White));
        d.Dots({Pt{x, y}, Pt{x, PlanCentre.y}});
    }
}

void GoreInPlan() {
    Select(ThickPen(Red));
    d.Path({{PlanCentre.x, PlanCentre.y},
            {PlanCentre.x + RadiusOfSphere, PlanCentre.y + RadiusOfSphere * Tan30},
            {PlanCentre.x + RadiusOfSphere, PlanCentre.y - RadiusOfSphere * Tan30},
            {PlanCentre.x, PlanCentre.y}});
    for (int k = 1; k <= 3; ++k) ParallelSegment(PlanCentre.x + ParallelRadius[k], PlanCentre.y, k);
}

void MiddleMeridian() {
    Select(ThickPen(Teal));
    d.Line(Pt{PlanCentre.x, PlanCentre.y}, Pt{PlanCentre.x + RadiusOfSphere, PlanCentre.y});
    d.Arc(FrontCentre, RadiusOfSphere, RadiusOfSphere, FrontCentre + Pt{0, RadiusOfSphere},
          FrontCentre - Pt{0, RadiusOfSphere});
}

void FirstStation() {
    Select(ThickPen(Red));
    ParallelSegment(StationZeroX, PlanCentre.y, 0);
    Select(ThinPen(Green));
    TransferLines(0);
    Text11_9Page2();
}

void NextStation() { Stations(StepRepeat() + 1); }

void HalfGore() {
    Select(ThickPen(Red));
    d.PointPath(MeridianOutline(0));
}

void WholeGore() { Gore(MeridianOutline(0), false); }

// The next two gores up, each a gore's width higher than the one before.
void NeighbouringGores() {
    const double lift1 = 0 + Sphere.goreWidth, lift2 = lift1 + Sphere.goreWidth;
    WhiteToRightEdge(365, 0, 320);
    Gore(MeridianOutline(lift1), true);
    Gore(MeridianOutline(lift2), true);
}

// clang-format off
constexpr StepRoutine Drawn[] = {
    Given, Meridians, Parallels, ParallelsInPlan, GoreInPlan, MiddleMeridian, FirstStation, NextStation, NextStation, NextStation, NextStation, HalfGore,
    WholeGore, NeighbouringGores,
};
// clang-format on
// The drawing stands for two presses more.
constexpr auto Steps = StepsThenIdlePresses<2>(Drawn);

}  // namespace

void Illustration11_9() { RunStep(Steps); }

namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {400, 10, "Выполним развёртку сферы методом"},
    {377, 30, "аппроксимирующих цилиндров. Сферу делят"},
    {377, 50, "меридианами на равные части, и каждую"},
    {377, 70, "часть заменяют отсеком цилиндра."},
    {400, 90, "Цилиндрические отсеки развёртывают"},
    {377, 110, "приближённо способом нормального сечения."},
};
// clang-format on
const PageDescription Page1 = {.height = Body11, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("11.9", Page1);

const TextLine Page2Lines[] = {
    {400, 135, "Расстояния  вдоль линии  нормального"},
    {377, 155, "сечения на развёртке измеряют по фронталь-"},
    {377, 175, "ной проекции сферы (длины дуг или заменя-"},
    {377, 195, "ющих их хорд)."},
    {400, 215, "Расстояния от этой линии берут с горизон-"},
    {377, 235, "тальной проекции, где они не искажены: это"},
    {377, 255, "отрезки касательных к параллелям в точках"},
    {377, 275, "их пересечения со средним меридианом"},
    {377, 295, "отсека."},
};
const PageDescription Page2 = {.height = Body11, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("11.9", Page2);

}  // namespace

void Text11_9Page1() { PrintPage(Page1); }

void Text11_9Page2() { PrintPage(Page2); }

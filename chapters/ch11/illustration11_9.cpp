// Illustration 11.9: the conventional development of a sphere by
// meridians.  Six meridians cut the sphere into sectors of 60 degrees; each
// is replaced by the piece of a cylinder touching the sphere along the
// sector's middle meridian, developed by its normal section, the middle
// meridian itself.  Everything is in design units, drawn through d, so
// that the development's stations are measured in the radius's unit.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

const View d(DesignUnits);

Pt FrontCentre, PlanCentre;
double RadiusOfSphere, Tan30, StationZeroX, StationSpacing, GoreWidth;
// How far up the gore being drawn stands from the first one (design units).
double GoreLift;
double ParallelRadius[5], TangentHalfLength[5];  // the parallels' radii and tangent half-lengths
Pt ParallelEnd[5];                               // the parallels' right ends below the equator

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

// The 17 outline points: station 0's upper end, the upper ends of stations
// 1 to 3, the right pole, the lower ends back to station 0 and on to -3,
// the left pole, the upper ends of -3 to -1 and station 0's upper end.
Pt GoreOutline[17];
void MeridianOutline() {
    for (int n = 0; n < 17; ++n) {
        const int k = n <= 4 ? n : n <= 8 ? 8 - n : n <= 12 ? -(n - 8) : -(16 - n);
        const int a = k < 0 ? -k : k;
        const bool upper = n <= 3 || n >= 13;
        const double y = a == 4  ? PlanCentre.y
                         : upper ? PlanCentre.y - TangentHalfLength[a]
                                 : PlanCentre.y + TangentHalfLength[a];
        GoreOutline[n] = {Station(k), y - GoreLift};
    }
}

// The seven segments of a gore drawn from the outline's points: stations
// 0, 1, 2, 3 on the right and -1, -2, -3 on the left.
void OutlineSegments() {
    static const int pairs[7][2] = {{0, 8}, {1, 7}, {2, 6}, {3, 5}, {15, 9}, {14, 10}, {13, 11}};
    for (const auto& p : pairs) d.Line(GoreOutline[p[0]], GoreOutline[p[1]]);
}

void Gore(bool copy) {
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    d.FilledPointPath(GoreOutline);
    if (!copy) {
        Select(ThinPen(Red));
        OutlineSegments();
        Select(ThinPen(Black));
        for (int k = 1; k <= 4; ++k) {
            AxisTick(Station(k) - StationSpacing / 2);
            AxisTick(Station(-k) + StationSpacing / 2);
        }
        Select(ThinPen(Green));
        for (int k = 0; k <= 3; ++k) TransferLines(k);
        Select(ThickPen(Teal));
        d.Line(Pt{Station(-4), PlanCentre.y}, Pt{Station(4), PlanCentre.y});
        Select(ThickPen(DarkBlue));
        d.PointPath(GoreOutline);
        return;
    }
    d.PointPath(GoreOutline);
    Select(ThickPen(Teal));
    d.Line(GoreOutline[4], GoreOutline[12]);
    Select(ThinPen(Red));
    OutlineSegments();
}

// The next gore up: the outline again, a gore's width higher.
void ShiftUp() {
    GoreLift += GoreWidth;
    MeridianOutline();
}

void GivenSphere() {
    FrontCentre = {160, 140};
    PlanCentre = {160, 420};
    RadiusOfSphere = 130;
    Tan30 = std::tan(Pi / 6);
    for (int k = 0; k <= 4; ++k) {
        const double t = k * Pi / 8;
        ParallelEnd[k] = {FrontCentre.x + RadiusOfSphere * std::cos(t), FrontCentre.y + RadiusOfSphere * std::sin(t)};
        ParallelRadius[k] = RadiusOfSphere * std::cos(t);
        TangentHalfLength[k] = ParallelRadius[k] * Tan30;
    }
    TangentHalfLength[4] = 0;
    StationSpacing = RadiusOfSphere * Pi / 8;
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.9  Условная  развёртка  сферы  способом  меридианов");
    GivenSphere();
    Select(ThinPen(Black));
    d.Line(Pt{0, 280}, Pt{315, 280});
    Select(AxisPen);
    for (const Pt& c : {FrontCentre, PlanCentre}) {
        d.Line(Pt{c.x - RadiusOfSphere - 10, c.y}, Pt{c.x + RadiusOfSphere + 10, c.y});
        d.Line(Pt{c.x, c.y - RadiusOfSphere - 10}, Pt{c.x, c.y + RadiusOfSphere + 10});
    }
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(FrontCentre, RadiusOfSphere);
    d.EllipseOutline(PlanCentre, RadiusOfSphere);
    Text11_9Page1();
}

void Meridians() {
    Select(ThinPen(White));
    d.Line(Pt{PlanCentre.x, PlanCentre.y - RadiusOfSphere - 10}, Pt{PlanCentre.x, PlanCentre.y + RadiusOfSphere + 10});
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
        Select(ThinPen(Green));
        d.Line(Pt{x, y}, Pt{x, PlanCentre.y});
        Select(ThinPen(DarkBlue));
        d.EllipseOutline(PlanCentre, ParallelRadius[k]);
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
    StationZeroX = PlanCentre.x + RadiusOfSphere + 280;
    Select(ThickPen(Red));
    ParallelSegment(StationZeroX, PlanCentre.y, 0);
    Select(ThinPen(Green));
    TransferLines(0);
    Text11_9Page2();
}

void NextStation() { Stations(StepRepeat() + 1); }

void HalfGore() {
    GoreLift = 0;
    MeridianOutline();
    Select(ThickPen(Red));
    d.PointPath(GoreOutline);
}

void WholeGore() { Gore(false); }

void NeighbouringGores() {
    GoreWidth = 2 * RadiusOfSphere * Tan30;
    ShiftUp();
    WhiteToRightEdge(365, 0, 320);
    Gore(true);
    ShiftUp();
    Gore(true);
}

// clang-format off
const StepRoutine Steps[] = {
    Given, Meridians, Parallels, ParallelsInPlan, GoreInPlan, MiddleMeridian, FirstStation, NextStation, NextStation, NextStation, NextStation, HalfGore,
    WholeGore, NeighbouringGores, nullptr, nullptr,
};
// clang-format on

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

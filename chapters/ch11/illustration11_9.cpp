// Illustration 11.9: the conventional development of a sphere by
// meridians.  Six meridians cut the sphere into sectors of 60 degrees; each
// is replaced by the piece of a cylinder touching the sphere along the
// sector's middle meridian, developed by its normal section, the middle
// meridian itself: its stations a sixteenth of the meridian apart, the
// tangents to the parallels across the sector laid off at each.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// ---------------------------------------------------------------- givens
// The sphere: its centre (plan (160, 420), front (160, 140)) and radius;
// six meridians; the parallels every sixteenth of the meridian, from the
// equator (0) down to the pole (4), and the same above the equator.
constexpr Pt3 SphereCentre = {160, 420, 140};
constexpr double RadiusOfSphere = 130;
constexpr int MeridianCount = 6;
constexpr double SectorHalfAngle = Pi / MeridianCount;
constexpr int ParallelCount = 5;
constexpr double ParallelAngle = Pi / 8;  // between neighbouring parallels, at the centre
// The development's station 0 stands this far right of the plan's
// outline; the stations stand the arcs between parallels apart.
constexpr double StationZeroX = SphereCentre.x + RadiusOfSphere + 280;
constexpr double StationSpacing = RadiusOfSphere * ParallelAngle;
// The centre lines run past the outline by this much; the axis between
// the views, midway between them, runs from the window's left to here.
constexpr double CentreLineOverhang = 10, ProjectionAxisEndX = 315;
constexpr double ProjectionAxisY = (SphereCentre.y + SphereCentre.z) / 2;
// The first page stands right of x 365 and above y 320: the gores drawn
// above the first clear it.
constexpr double PageLeftX = 365, PageBottomY = 320;

constexpr Pen OutlinePen = ThickPen(DarkBlue);  // the sphere, its meridians, a gore
constexpr Pen ParallelPen = ThinPen(DarkBlue);
constexpr Pen TangentPen = ThickPen(Red);         // a tangent across the sector
constexpr Pen SegmentPen = ThinPen(Red);          // the tangents within a gore
constexpr Pen NormalSectionPen = ThickPen(Teal);  // the middle meridian, developed
constexpr Pen LinkPen = ThinPen(Green);
constexpr Pen MarkPen = ThinPen(Black);
constexpr Pen ErasingPen = ThinPen(White);  // a centre line painted over to its end

// ---------------------------------------------------------------- points
// The sphere's points in space.  Parallel k's right end below the equator
// lies on the sector's middle meridian (the sphere's front outline); its
// left end, and both ends above the equator, are its mirror images.  The
// tangent to parallel k at the middle meridian ends on the sector's two
// bounding meridians, near (smaller y) and far.  The marks of the equal
// arcs stand level with each arc's middle, at its upper parallel's end.
enum : int { Centre, SingleCount };
constexpr PointFamily BelowRight{SingleCount, ParallelCount}, BelowLeft{BelowRight.End(), ParallelCount},
    AboveRight{BelowLeft.End(), ParallelCount}, AboveLeft{AboveRight.End(), ParallelCount},
    TangentNear{AboveLeft.End(), ParallelCount}, TangentFar{TangentNear.End(), ParallelCount},
    ArcMarkBelow{TangentFar.End(), ParallelCount - 1}, ArcMarkAbove{ArcMarkBelow.End(), ParallelCount - 1},
    MeridianEnd{ArcMarkAbove.End(), MeridianCount};
PointTable<MeridianEnd.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The development's points on the sheet, by station from the left pole
// (-4) to the right pole (4): the station on the developed middle
// meridian, and the ends of its tangent laid off above and below it.
constexpr int PoleStation = ParallelCount - 1, StationCount = 2 * PoleStation + 1;
constexpr PointFamily OnAxis{0, StationCount}, Upper{OnAxis.End(), StationCount}, Lower{Upper.End(), StationCount};
PointTable<Lower.End()> G;
const View sheet(DesignUnits, G, Projection::Plan);
// The entry of station k (-4 to 4) of a family of the development.
constexpr int AtStation(PointFamily f, int k) { return f(k + PoleStation); }

// The point of the sphere's front, mirrored in the equator's plane.
Pt3 MirrorInEquator(Pt3 p) {
    return FromProjection(MirrorInLevel(ProjectionOf(p, Projection::Front), SphereCentre.z), Projection::Front, p.y);
}

// ---------------------------------------------------------- construction
// The radius of parallel k, and a gore's width: the equator's tangent
// across the sector.
double ParallelRadius(int k) { return RadiusOfSphere * std::cos(k * ParallelAngle); }
double GoreWidth() { return 2 * RadiusOfSphere * std::tan(SectorHalfAngle); }

void Construct() {
    P[Centre] = SphereCentre;
    const double tangentShare = std::tan(SectorHalfAngle);
    for (int k = 0; k < ParallelCount; ++k) {
        const double radius = ParallelRadius(k);
        const double depth = RadiusOfSphere * std::sin(k * ParallelAngle);
        const double halfTangent = k == PoleStation ? 0 : radius * tangentShare;  // none at the pole
        P[BelowRight(k)] = SphereCentre + Pt3{radius, 0, depth};
        P[BelowLeft(k)] = SphereCentre + Pt3{-radius, 0, depth};
        P[AboveRight(k)] = MirrorInEquator(P[BelowRight(k)]);
        P[AboveLeft(k)] = MirrorInEquator(P[BelowLeft(k)]);
        P[TangentNear(k)] = P[BelowRight(k)] - Pt3{0, halfTangent, 0};
        P[TangentFar(k)] = P[BelowRight(k)] + Pt3{0, halfTangent, 0};
    }
    for (int k = 0; k < ArcMarkBelow.count; ++k) {
        const double middle = (P[BelowRight(k)].z + P[BelowRight(k + 1)].z) / 2;
        P[ArcMarkBelow(k)] = Pt3{P[BelowRight(k)].x, SphereCentre.y, middle};
        P[ArcMarkAbove(k)] = MirrorInEquator(P[ArcMarkBelow(k)]);
    }
    for (int m = 0; m < MeridianCount; ++m) {
        const double a = SectorHalfAngle + m * (2 * Pi) / MeridianCount;
        P[MeridianEnd(m)] = SphereCentre + Pt3{RadiusOfSphere * std::cos(a), RadiusOfSphere * std::sin(a), 0};
    }
    // Each station keeps the distances of its tangent's ends from the axis
    // as the plan shows them.
    for (int k = -PoleStation; k <= PoleStation; ++k) {
        const double x = StationZeroX + k * StationSpacing;
        const int parallel = std::abs(k);
        G[AtStation(OnAxis, k)] = Pt3{x, SphereCentre.y, 0};
        G[AtStation(Upper, k)] = Pt3{x, P[TangentNear(parallel)].y, 0};
        G[AtStation(Lower, k)] = Pt3{x, P[TangentFar(parallel)].y, 0};
    }
}

// The marks of the equal arcs across the front outline: each a stroke
// about its point of the table, fitted to the figure.
struct ArcMark {
    int at;
    Pt from, to;  // the stroke's ends, as offsets from the point
};
// clang-format off
const ArcMark ArcMarks[] = {
    {BelowRight(0), {-11, -25}, {6, -25}},  {ArcMarkBelow(0), {-11, 0}, {6, 0}},
    {ArcMarkBelow(1), {-18, -5}, {0, -2}},  {ArcMarkBelow(2), {-27, -1}, {-11, 3}},
    {ArcMarkBelow(3), {-33, -1}, {-19, 6}}, {ArcMarkAbove(1), {-22, -2}, {-4, -5}},
    {ArcMarkAbove(2), {-25, 3}, {-9, -1}},  {ArcMarkAbove(3), {-32, 2}, {-18, -5}},
};
// clang-format on
// The tick across the developed meridian between two stations.
constexpr Pt AxisTickFrom = {-2, -7}, AxisTickTo = {2, 7};

// The gore's outline, from station 0's upper end on round the right half
// (the upper ends to the right pole, the lower ends back to station 0),
// the left half the same way, and back to station 0's upper end.
// clang-format off
constexpr int GoreRoute[] = {
    AtStation(Upper, 0),  AtStation(Upper, 1),  AtStation(Upper, 2),  AtStation(Upper, 3),  AtStation(OnAxis, 4),
    AtStation(Lower, 3),  AtStation(Lower, 2),  AtStation(Lower, 1),  AtStation(Lower, 0),  AtStation(Lower, -1),
    AtStation(Lower, -2), AtStation(Lower, -3), AtStation(OnAxis, -4), AtStation(Upper, -3), AtStation(Upper, -2),
    AtStation(Upper, -1), AtStation(Upper, 0),
};
// clang-format on
// An entry of the development raised by `lift`: a gore drawn again above
// the first.
Pt Raised(int entry, double lift) { return sheet.Stored(entry) - Pt{0, lift}; }
using GoreOutline = std::array<Pt, std::size(GoreRoute)>;
GoreOutline GoreRaisedBy(double lift) {
    GoreOutline outline{};
    for (std::size_t n = 0; n < outline.size(); ++n) outline[n] = Raised(GoreRoute[n], lift);
    return outline;
}

// ------------------------------------------------------------ drawing parts
// The tick across the developed meridian halfway between stations a and b.
void AxisTick(int a, int b) {
    const Pt middle = Midpoint(sheet.Stored(AtStation(OnAxis, a)), sheet.Stored(AtStation(OnAxis, b)));
    sheet.Line(MarkPen, middle + AxisTickFrom, middle + AxisTickTo);
}
// The projection lines of parallel k's tangent from the plan to station k.
void TransferLines(int k) {
    LineBetweenViews(LinkPen, plan, TangentNear(k), sheet, AtStation(Upper, k));
    LineBetweenViews(LinkPen, plan, TangentFar(k), sheet, AtStation(Lower, k));
}
// The tangents within a gore raised by `lift`, at the stations between
// the poles, each from its upper end to its lower one.
void GoreSegments(double lift) {
    for (int k = 1 - PoleStation; k < PoleStation; ++k)
        sheet.Line(SegmentPen, Raised(AtStation(Upper, k), lift), Raised(AtStation(Lower, k), lift));
}

}  // namespace

namespace {

void Given() {
    Construct();
    SetCaption("    11.9  Условная  развёртка  сферы  способом  меридианов");
    front.Line(MarkPen, Pt{0, ProjectionAxisY}, Pt{ProjectionAxisEndX, ProjectionAxisY});
    const double half = RadiusOfSphere + CentreLineOverhang;
    for (const View* view : {&front, &plan}) view->CentreLines(AxisPen, view->Stored(Centre), half, half);
    for (const View* view : {&front, &plan}) view->Circle(OutlinePen, view->Stored(Centre), RadiusOfSphere);
    Text11_9Page1();
}

// The meridians from the centre in the plan, in place of its upright
// centre line.
void Meridians() {
    const Pt centre = plan.Stored(Centre), overhang = {0, RadiusOfSphere + CentreLineOverhang};
    plan.Line(ErasingPen, centre - overhang, centre + overhang);
    Select(OutlinePen);
    for (int m : MeridianEnd) plan.Line(Centre, m);
}

// The parallels in the front, in place of its level centre line, and the
// marks of the equal arcs between them.
void Parallels() {
    const Pt centre = front.Stored(Centre), overhang = {RadiusOfSphere + CentreLineOverhang, 0};
    front.Line(ErasingPen, centre - overhang, centre + overhang);
    Select(ParallelPen);
    for (int k = 0; k < ParallelCount; ++k) {
        front.Line(BelowLeft(k), BelowRight(k));
        front.Line(AboveLeft(k), AboveRight(k));
    }
    Select(MarkPen);
    for (const ArcMark& mark : ArcMarks) {
        const Pt at = front.Stored(mark.at);
        front.Line(at + mark.from, at + mark.to);
    }
}

// The parallels above the equator carried to the plan as circles.
void ParallelsInPlan() {
    for (int k = 0; k < PoleStation; ++k) {
        LineBetweenViews(LinkPen, front, AboveLeft(k), plan, AboveLeft(k));
        plan.Circle(ParallelPen, plan.Stored(Centre), ParallelRadius(k));
        front.Dots(ParallelPen, ColorBrush(White), {AboveLeft(k)});
        plan.Dots(ParallelPen, ColorBrush(White), {AboveLeft(k)});
    }
}

// One sector in the plan: its bounding meridians to the equator's tangent,
// and the tangents to the parallels across it.
void GoreInPlan() {
    plan.Path(TangentPen, {Centre, TangentFar(0), TangentNear(0), Centre});
    for (int k = 1; k < PoleStation; ++k) plan.Line(TangentPen, TangentNear(k), TangentFar(k));
}

// The sector's middle meridian: in the plan, and the front's outline from
// pole to pole, right of the axis.
void MiddleMeridian() {
    Select(NormalSectionPen);
    plan.Line(Centre, BelowRight(0));
    front.Arc(front.Stored(Centre), RadiusOfSphere, RadiusOfSphere, front.Stored(BelowRight(PoleStation)),
              front.Stored(AboveRight(PoleStation)));
}

// Station 0: the equator's tangent laid off, its ends carried over.
void FirstStation() {
    sheet.Line(TangentPen, AtStation(Upper, 0), AtStation(Lower, 0));
    TransferLines(0);
    Text11_9Page2();
}

// Stations k and -k, a press each: the developed meridian on to them,
// its tick halfway, and parallel k's tangent laid off at both (none at
// the poles), its ends carried over to station k.
void NextStation() {
    const int k = StepRepeat() + 1;
    Select(NormalSectionPen);
    sheet.Line(AtStation(OnAxis, k - 1), AtStation(OnAxis, k));
    sheet.Line(AtStation(OnAxis, 1 - k), AtStation(OnAxis, -k));
    AxisTick(k - 1, k);
    AxisTick(1 - k, -k);
    if (k == PoleStation) return;
    for (int station : {k, -k}) sheet.Line(TangentPen, AtStation(Upper, station), AtStation(Lower, station));
    TransferLines(k);
}

void HalfGore() {
    Select(TangentPen);
    sheet.Path(GoreRaisedBy(0));
}

// The gore filled and outlined, over its tangents, ticks and projection
// lines drawn again.
void WholeGore() {
    const GoreOutline outline = GoreRaisedBy(0);
    Select(LavenderGreyBrush);
    sheet.Polygon(outline, PolygonOutline::NotDrawn);
    GoreSegments(0);
    for (int k = 1; k <= PoleStation; ++k) {
        AxisTick(k - 1, k);
        AxisTick(1 - k, -k);
    }
    for (int k = 0; k < PoleStation; ++k) TransferLines(k);
    sheet.Line(NormalSectionPen, AtStation(OnAxis, -PoleStation), AtStation(OnAxis, PoleStation));
    Select(OutlinePen);
    sheet.Path(outline);
}

// The next two gores up, each a gore's width higher than the one before,
// over the first page.
void NeighbouringGores() {
    WhiteToRightEdge(PageLeftX, 0, PageBottomY);
    for (double lift : {GoreWidth(), 2 * GoreWidth()}) {
        Select(LavenderGreyBrush);
        sheet.Polygon(GoreRaisedBy(lift), PolygonOutline::NotDrawn);
        Select(OutlinePen);
        sheet.Path(GoreRaisedBy(lift));
        sheet.Line(NormalSectionPen, Raised(AtStation(OnAxis, PoleStation), lift),
                   Raised(AtStation(OnAxis, -PoleStation), lift));
        GoreSegments(lift);
    }
}

constexpr StepRoutine Opening[] = {Given,      Meridians,      Parallels,   ParallelsInPlan,
                                   GoreInPlan, MiddleMeridian, FirstStation};
constexpr StepRoutine EachStation[] = {NextStation};
constexpr StepRoutine Closing[] = {HalfGore, WholeGore, NeighbouringGores};
// The drawing stands for two presses more.
constexpr auto Steps = StepsThenIdlePresses<2>(StepsWithRepeatedGroup<PoleStation>(Opening, EachStation, Closing));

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

// Illustration 13.5: the plane section of a cylinder.  The frontal
// projection of the section of a vertical right circular cylinder by a
// plane given by its traces is the ellipse affine to the base circle; the
// axis of affinity runs through P and T, and the ellipse's axes lie along
// the principal directions found as in 13.4.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {475, 10, "Родственное соответствие позволяет  найти"},
    {455, 30, "полуоси эллипса, в который проецируется"},
    {455, 50, "сечение цилиндра пл. общего положения."},
    {475, 70, "Ось родства между проекциями точек се-"},
    {455, 90, "кущей плоскости проходит через точку"},
    {455, 110, "схода следов и точку на фронтали."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {475, 140, "После того, как найдена ось родства,  нахо-"},
    {455, 160, "дим главные направления так же, как"},
    {455, 180, "это сделано в иллюстрации 13.4."},
    {475, 200, "Оси эллипса (искомой проекции сече-"},
    {455, 220, "ния) лежат на главных направлениях."},
    {475, 240, "Остальное ясно из построения."},
};
const PageDescription Page1 = {.height = Body13C, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.5", Page1);
const PageDescription Page2 = {.height = Body13C, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.5", Page2);

// ---------------------------------------------------------------- givens
// The projection axis's height and the point P where the traces meet on it.
constexpr double AxisY = 300, PX = 100, AxisRight = 400;
// The cylinder: its axis x and radius, its base BaseGap below the axis (C'
// its centre), its top in the front view; its centre lines run on
// CentreLineOverhang past the outlines.
constexpr double AxisX = 300, Radius = 100, BaseGap = 10, CentreLineOverhang = 10;
constexpr double BaseCentreY = AxisY + Radius + BaseGap, CylinderTopY = AxisY - 250;
// The far ends of the traces: f0's 20 inside the outline's right side and 20
// above its top, h0's 0.6 R right of its left side and 50 beyond the base.
constexpr Pt3 FTraceEndAt = {AxisX + Radius - 20, AxisY, CylinderTopY - 20};
constexpr Pt3 HTraceEndAt = {AxisX - Radius + 0.6 * Radius, BaseCentreY + Radius + 50, AxisY};
// The axis of affinity m drawn from AxisBeyondT left of T to AxisPastP
// right of P.
constexpr double AxisBeyondT = 50, AxisPastP = 120;

// ---------------------------------------------------------- construction
// The point table, design units (x, y the horizontal view's height, z the
// frontal view's): P where the traces meet; the base's ends 2 and 3 (their
// fronts on the frontal f through 1); the far ends of the traces f0 and h0;
// the point 1 (its plan on the base's centre line, its front view on the
// axis X); C, the base's centre C' and the section's centre C''; T on the
// centre line; the ends of the axis of affinity m; K halfway from C' to
// C'', the ticks halfway from K to C' and to C'', O where the level through
// K meets m, and the ends N and M of the principal directions (points of the
// horizontal view); the base circle's points 4 and 5 on the lines from C'
// to M and N and their opposites, their fronts on C''M and C''N.
// clang-format off
enum : int {
    TracesMeet, Point2, Point3, FTraceEnd, HTraceEnd, Point1, C, T, AxisStart, AxisEnd, K, TickBelowK, TickAboveK, O,
    N, M, Point4Opposite, Point4, Point5, Point5Opposite, PointCount,
};
// clang-format on
PointTable<PointCount> P;
// The plan and the front view, one scale; the free points of both views
// are drawn through the plan.
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slopes of the frontal trace f0, of the axis of affinity m (through P
// and T) and of the ellipse's axis through M; the radius of the circle
// about O through C' and C''.
double FrontalTraceSlope() { return front.Slope(TracesMeet, FTraceEnd); }
double AffinityAxisSlope() { return d.Slope(T, TracesMeet); }
double AxisMSlope() { return Slope(d.Stored(M), front.Stored(C)); }
double CircleRadius() { return std::hypot(AxisX - P[O].x, BaseCentreY - P[K].y); }
// The height in the front view of the frontal f'' through 1'' at x.
double FrontalY(double x) { return PointAtX(front.Stored(Point1), FrontalTraceSlope(), x).y; }

// The base circle's two points on the line from C' of slope k.
Crossings OnBase(double k) { return LineMeetsEllipse({AxisX, BaseCentreY}, Radius, Radius, {AxisX, BaseCentreY}, k); }

void Construct() {
    P[TracesMeet] = {PX, AxisY, AxisY};
    P[FTraceEnd] = FTraceEndAt;
    P[HTraceEnd] = HTraceEndAt;
    // 1: h0 meets the base's centre line; the frontal f through it.
    const double horizontalTraceSlope = d.Slope(TracesMeet, HTraceEnd);
    P[Point1] = {PointAtY(d.Stored(TracesMeet), horizontalTraceSlope, BaseCentreY).x, BaseCentreY, AxisY};
    P[C] = {AxisX, BaseCentreY, FrontalY(AxisX)};
    P[Point2] = {AxisX - Radius, BaseCentreY, 0};
    P[Point3] = {AxisX + Radius, BaseCentreY, 0};
    P[Point2].z = FrontalY(P[Point2].x);
    P[Point3].z = FrontalY(P[Point3].x);
    // T: f0's parallel through C'' meets the centre line; m through P and T.
    P[T] = {PointAtY(front.Stored(C), FrontalTraceSlope(), BaseCentreY).x, BaseCentreY, 0};
    const double axisSlope = AffinityAxisSlope();
    d.PointAtX(AxisStart, TracesMeet, axisSlope, P[T].x - AxisBeyondT);
    d.PointAtX(AxisEnd, TracesMeet, axisSlope, PX + AxisPastP);
    // K halfway from C' to C'' with the ticks of its halves; O on m at K's
    // level; N and M where the circle about O through C' meets m.
    d.Set(K, Midpoint(d.Stored(C), front.Stored(C)));
    d.Set(TickBelowK, Midpoint(d.Stored(C), d.Stored(K)));
    d.Set(TickAboveK, Midpoint(d.Stored(K), front.Stored(C)));
    d.Set(O, PointAtY(d.Stored(TracesMeet), axisSlope, P[K].y));
    const double r = CircleRadius();
    const Crossings pointsNAndM = LineMeetsEllipse({P[O].x, P[O].y}, r, r, {PX, AxisY}, axisSlope);
    d.Set(N, pointsNAndM.a);
    d.Set(M, pointsNAndM.b);
    // 4 and 5 on the base along C'M and C'N, their fronts on C''M and C''N.
    const Crossings point4And4Opposite = OnBase(d.Slope(C, M));
    d.Set(Point4Opposite, point4And4Opposite.a);
    d.Set(Point4, point4And4Opposite.b);
    const Crossings point5And5Opposite = OnBase(d.Slope(C, N));
    d.Set(Point5, point5And5Opposite.a);
    d.Set(Point5Opposite, point5And5Opposite.b);
    const double axisMSlope = AxisMSlope();
    for (int i : {Point4, Point4Opposite}) P[i].z = PointAtX(d.Stored(M), axisMSlope, P[i].x).y;
    const double axisNSlope = Slope(d.Stored(N), front.Stored(C));
    for (int i : {Point5, Point5Opposite}) P[i].z = PointAtX(d.Stored(N), axisNSlope, P[i].x).y;
}

// ----------------------------------------------------------------- steps
// The points' rings: the given ones dark blue on white, the found ones red,
// filled red or white.
constexpr Pen RingPen = ThinPen(DarkBlue), FoundPen = ThinPen(Red);
constexpr Brush OpenBrush = ColorBrush(White), FoundBrush = ColorBrush(Red);

// The names, at design offsets from their points in their views: the
// traces f0 and h0 with their indices and the plane's name; the frontal
// f through 1 and C; the points 1 to 5; P, T, m, K, O, N and M.
const LabelInView TraceNames[] = {{&front, {FTraceEnd, -20, -25, "f"}}, {&d, {HTraceEnd, 6, -25, "h"}}};
const LabelInView TraceIndices[] = {{&front, {FTraceEnd, -13, -15, "0"}}, {&d, {HTraceEnd, 18, -15, "0"}}};
const LabelInView PlaneNames[] = {{&front, {FTraceEnd, -3, -26, "(S)"}}, {&d, {HTraceEnd, 28, -26, "(S)"}}};
const LabelInView FrontalAndCNames[] = {{&d, {C, 50, 4, "f'"}},
                                        {&front, {C, 50, -47, "f''"}},
                                        {&d, {C, 8, 3, "C'"}},
                                        {&front, {C, 8, -12, "C''"}}};
const LabelInView BasePointNames[] = {{&d, {Point1, -10, 4, "1'"}},   {&front, {Point1, -5, 6, "1''"}},
                                      {&d, {Point2, -14, -17, "2'"}}, {&front, {Point2, -18, -12, "2''"}},
                                      {&d, {Point3, 7, -16, "3'"}},   {&front, {Point3, 8, -10, "3''"}}};
const TableLabel SectionPointFrontNames[] = {{Point4, -50, -26, "4''"}, {Point5, -18, -56, "5''"}};
const TableLabel SectionPointPlanNames[] = {{Point4, 9, -2, "4'"}, {Point5, -11, 6, "5'"}};
const TableLabel PName[] = {{TracesMeet, -20, 3, "P"}}, TName[] = {{T, -17, -12, "T"}},
                 MAxisName[] = {{AxisEnd, -80, 130, "m"}}, KName[] = {{K, 6, -12, "K"}}, OName[] = {{O, -20, -13, "O"}},
                 NMNames[] = {{N, -23, -2, "N"}, {M, 1, 6, "M"}};
// The links of 1 run down from its views to these depths below the axis;
// the leaders of 4'' and 5'' bend and end at these offsets from them; the
// ticks of K's halves, about the axis x at the ticks' points.
constexpr double Link1PlanEnd = 22, Link1FrontEnd = 7;
constexpr Pt Leader4Bend = {-40, -10}, Leader4End = {-55, -10}, Leader5Bend = {-20, -40}, Leader5End = {-5, -40};
constexpr TickStroke TickAbove = {-6, 5, 6, 9}, TickBelow = {-6, -2, 6, 2};

void Given() {
    Construct();
    SetCaption("    13.5  Плоский  срез  цилиндра");
    d.Line(ThinPen(Black), Pt{0, AxisY}, Pt{AxisRight, AxisY});
    Select(ThickPen(DarkBlue));
    d.Ellipse(d.Stored(C), Radius, Radius);
    // The cylinder's frontal outline, from the base on the axis to the top.
    const double outlineLeft = P[Point2].x, outlineRight = P[Point3].x;
    d.Path({Pt{outlineLeft, AxisY}, Pt{outlineLeft, CylinderTopY}, Pt{outlineRight, CylinderTopY},
            Pt{outlineRight, AxisY}, Pt{outlineLeft, AxisY}});
    d.Path({front.Stored(FTraceEnd), d.Stored(TracesMeet), d.Stored(HTraceEnd)});
    Select(AxisPen);
    d.Line(Pt{AxisX, CylinderTopY - CentreLineOverhang}, Pt{AxisX, BaseCentreY + Radius + CentreLineOverhang});
    d.Line(Pt{AxisX - Radius - CentreLineOverhang, BaseCentreY}, Pt{AxisX + Radius + CentreLineOverhang, BaseCentreY});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, TraceNames);
    LabelsInViews(15, Times, Regular, TraceIndices);
    LabelsInViews(22, Symbol, Regular, PlaneNames);
    Text13_5Page1();
    Text13_5Page2();
}

void PlaneTraces() {
    Select(ThickPen(Teal));
    d.Line(d.Stored(Point3), d.Stored(Point1));
    d.Line(front.Stored(Point1), front.Stored(Point3));
    Select(ThickPen(Green));
    d.Line(d.Stored(Point1), Pt{P[Point1].x, AxisY + Link1PlanEnd});
    d.Line(front.Stored(Point1), Pt{P[Point1].x, AxisY + Link1FrontEnd});
    d.Dots(RingPen, OpenBrush,
           {d.Stored(C), d.Stored(Point1), front.Stored(Point1), front.Stored(C), d.Stored(Point3), d.Stored(Point2),
            front.Stored(Point3), front.Stored(Point2)},
           3);
    LabelsInViews(20, Times, Italic, FrontalAndCNames);
    LabelsInViews(16, Times, Regular, BasePointNames);
}

void ImagesOnSection() {
    Select(ThickPen(Green));
    d.Line(d.Stored(Point4), front.Stored(Point4));
    d.Line(d.Stored(Point5), front.Stored(Point5));
    Select(ThinPen(Black));
    const Pt four = front.Stored(Point4), five = front.Stored(Point5);
    d.Path({four, four + Leader4Bend, four + Leader4End});
    d.Path({five, five + Leader5Bend, five + Leader5End});
    d.Dots(FoundPen, OpenBrush, {d.Stored(Point4), front.Stored(Point4), d.Stored(Point5), front.Stored(Point5)}, 3);
    front.Labels(16, Times, Regular, SectionPointFrontNames);
}

void Ellipse() {
    const double semiAxisM = std::hypot(P[Point4].x - AxisX, P[Point4].z - P[C].z);
    const double semiAxisN = std::hypot(P[Point5].x - AxisX, P[Point5].z - P[C].z);
    const std::vector<POINT> section = EllipsePoints(AxisX, P[C].z, semiAxisM, semiAxisN, AxisMSlope(), 500);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(section);
    Select(ThickPen(Purple));
    d.Line(front.Stored(Point5), front.Stored(Point5Opposite));
    d.Line(front.Stored(Point4), front.Stored(Point4Opposite));
    d.Dots(FoundPen, OpenBrush,
           {d.Stored(Point4), front.Stored(Point4), d.Stored(Point5), front.Stored(Point5),
            front.Stored(Point5Opposite), front.Stored(Point4Opposite)},
           3);
    d.Dots(RingPen, OpenBrush, {front.Stored(Point3), front.Stored(Point2), front.Stored(C)}, 3);
}

}  // namespace

// Neither page sets a colour: they print in the black the step has set.
void Text13_5Page1() { PrintPage(Page1); }

void Text13_5Page2() { PrintPage(Page2); }

namespace {

void VanishingPointP() {
    d.Dots(FoundPen, FoundBrush, {d.Stored(TracesMeet)}, 3);
    d.Labels(20, Times, Italic, PName);
}

void PointT() {
    Select(ThickPen(Teal));
    d.Line(front.Stored(Point1), d.Stored(T));
    d.Line(d.Stored(Point1), d.Stored(T));
    d.Dots(RingPen, OpenBrush, {d.Stored(Point1), front.Stored(Point1)}, 3);
    d.Dots(FoundPen, FoundBrush, {d.Stored(T)}, 3);
    d.Labels(20, Times, Italic, TName);
}

void AxisOfAffinity() {
    d.Line(ThickPen(Purple), d.Stored(AxisStart), d.Stored(AxisEnd));
    d.Dots(FoundPen, FoundBrush, {d.Stored(T), d.Stored(TracesMeet)}, 3);
    d.Labels(20, Times, Italic, MAxisName);
}

void MidpointK() {
    d.Line(ThickPen(DarkGreen), d.Stored(C), front.Stored(C));
    d.Dots(RingPen, OpenBrush, {d.Stored(C), front.Stored(C)}, 3);
    d.Dots(FoundPen, OpenBrush, {d.Stored(K)}, 3);
    Select(ThickPen(Black));
    for (const auto& [tick, at] : {std::pair{TickAbove, TickAboveK}, std::pair{TickBelow, TickBelowK}})
        d.Line(Pt{AxisX + tick.dx1, P[at].y + tick.dy1}, Pt{AxisX + tick.dx2, P[at].y + tick.dy2});
    d.Labels(20, Times, Italic, KName);
}

void CircleAboutO() {
    d.Line(ThickPen(DarkGreen), d.Stored(K), d.Stored(O));
    d.Dots(FoundPen, OpenBrush, {d.Stored(K), d.Stored(O)}, 3);
    d.Labels(20, Times, Italic, OName);
}

void PointsNM() {
    Select(ThickPen(Red));
    Select(OpenBrush);
    d.Ellipse(d.Stored(O), CircleRadius(), CircleRadius());
    d.Dots(RingPen, OpenBrush, {d.Stored(C), front.Stored(C)}, 3);
    d.Dots(FoundPen, OpenBrush, {d.Stored(N), d.Stored(M)}, 3);
    d.Labels(20, Times, Italic, NMNames);
}

void PrincipalDirections() {
    d.Path(ThickPen(Red), {d.Stored(M), front.Stored(C), d.Stored(N)});
    d.Dots(RingPen, OpenBrush, {front.Stored(C)}, 3);
    d.Dots(FoundPen, OpenBrush, {d.Stored(N), d.Stored(M)}, 3);
}

void PointsOnBase() {
    d.Path(ThickPen(Red), {d.Stored(M), d.Stored(C), d.Stored(N)});
    d.Dots(RingPen, OpenBrush, {d.Stored(C)}, 3);
    d.Dots(FoundPen, OpenBrush, {d.Stored(Point4), d.Stored(Point5), d.Stored(N), d.Stored(M)}, 3);
    d.Labels(16, Times, Regular, SectionPointPlanNames);
}

const StepRoutine Steps[] = {
    Given,        VanishingPointP, PlaneTraces,         PointT,       AxisOfAffinity,  MidpointK,
    CircleAboutO, PointsNM,        PrincipalDirections, PointsOnBase, ImagesOnSection, Ellipse};

}  // namespace

void Illustration13_5() { RunStep(Steps); }

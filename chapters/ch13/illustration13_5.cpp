// Illustration 13.5: the plane section of a cylinder.  The frontal
// projection of the section of a vertical right circular cylinder by a
// plane given by its traces is the ellipse affine to the base circle; the
// axis of affinity runs through P and T, and the ellipse's axes lie along
// the principal directions found as in 13.4.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

// The cylinder's top in the front view, design units.
double CylinderTopY = 0;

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

// The cylinder: its axis x and radius; the plan C' of the base centre and
// the frontal projection C'' of the section's centre (design units).
double AxisX, Radius, BaseCentreY, SectionCentreY;
// The slopes of the frontal trace f0 and of the axis of affinity m (through
// P and T); the radius of the circle about O through the ends of the
// principal directions; the slope of the ellipse's axis through M.
double FrontalTraceSlope, AffinityAxisSlope, CircleRadius, AxisMSlope;
// The point table, design units (X in both views, Y in the horizontal view,
// Z in the frontal one): the base's ends 2 and 3 (Z their frontal y on
// f0); the far ends of the traces f0 (X, Z) and h0 (X, Y); the point 1 (its
// plan on the base's centre line, its front view on the axis X); the point
// T of the centre line (its x); the ends of the axis of affinity m (X, Y);
// O (its x; its y is K's); the ends N and M of the principal directions;
// the base circle's points 4 and 5 on the lines from C' to M and N and
// their opposites (Z their frontal y's); K on the cylinder's axis and the
// ticks halfway from K to C' and to C'' (their Z).
// clang-format off
enum : int {
    Point2, Point3, FTraceEnd, HTraceEnd, Point1, T, AxisStart, AxisEnd, O, N, M, Point4Opposite, Point4, Point5,
    Point5Opposite, K, TickBelowK, TickAboveK, PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{}, Z{};
// The front and plan views share one scale: every point is drawn through
// this drawing as a free design point.
const Drawing d(DesignUnits, X, Y);

// The projection axis's height and the point P where the traces meet on it.
constexpr double AxisY = 300, PX = 100;

double FrontalY(double x) { return AxisY + (x - X[Point1]) * FrontalTraceSlope; }

void Given() {
    SetCaption("    13.5  Плоский  срез  цилиндра");
    Radius = 100;
    AxisX = 300;
    BaseCentreY = AxisY + Radius + 10;
    CylinderTopY = AxisY - 250;
    X[Point2] = AxisX - Radius;
    X[Point3] = AxisX + Radius;
    X[FTraceEnd] = X[Point3] - 20;
    Z[FTraceEnd] = CylinderTopY - 20;
    X[HTraceEnd] = X[Point2] + 0.6 * Radius;
    Y[HTraceEnd] = BaseCentreY + Radius + 50;
    Select(ThinPen(Black));
    d.Line(Pt{0, AxisY}, Pt{400, AxisY});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({AxisX, BaseCentreY}, Radius, Radius);
    d.Path({Pt{200, 300}, Pt{200, 50}, Pt{400, 50}, Pt{400, 300}, Pt{200, 300}});
    d.Path({Pt{X[FTraceEnd], Z[FTraceEnd]}, Pt{PX, AxisY}, Pt{X[HTraceEnd], Y[HTraceEnd]}});
    Select(AxisPen);
    d.Line(Pt{AxisX, CylinderTopY - 10}, Pt{AxisX, BaseCentreY + Radius + 10});
    d.Line(Pt{AxisX - Radius - 10, BaseCentreY}, Pt{AxisX + Radius + 10, BaseCentreY});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {FreeLabel{{X[FTraceEnd], Z[FTraceEnd]}, -20, -25, "f"}, {{X[HTraceEnd], Y[HTraceEnd]}, 6, -25, "h"}});
    d.Labels(15, Times, Regular,
             {FreeLabel{{X[FTraceEnd], Z[FTraceEnd]}, -13, -15, "0"}, {{X[HTraceEnd], Y[HTraceEnd]}, 18, -15, "0"}});
    d.Labels(22, Symbol, Regular,
             {FreeLabel{{X[FTraceEnd], Z[FTraceEnd]}, -3, -26, "(S)"}, {{X[HTraceEnd], Y[HTraceEnd]}, 28, -26, "(S)"}});
    Text13_5Page1();
    Text13_5Page2();
}

void PlaneTraces() {
    FrontalTraceSlope = (Z[FTraceEnd] - AxisY) / (X[FTraceEnd] - PX);
    const double horizontalTraceSlope = (Y[HTraceEnd] - AxisY) / (X[HTraceEnd] - PX);
    X[Point1] = PX + (BaseCentreY - AxisY) / horizontalTraceSlope;
    SectionCentreY = FrontalY(AxisX);
    Z[Point2] = FrontalY(X[Point2]);
    Z[Point3] = FrontalY(X[Point3]);
    Select(ThickPen(Teal));
    d.Line(Pt{X[Point3], BaseCentreY}, Pt{X[Point1], BaseCentreY});
    d.Line(Pt{X[Point1], AxisY}, Pt{X[Point3], Z[Point3]});
    Select(ThickPen(Green));
    d.Line(Pt{X[Point1], BaseCentreY}, Pt{X[Point1], AxisY + 22});
    d.Line(Pt{X[Point1], AxisY}, Pt{X[Point1], AxisY + 7});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush,
           {Pt{AxisX, BaseCentreY}, Pt{X[Point1], BaseCentreY}, Pt{X[Point1], AxisY}, Pt{AxisX, SectionCentreY},
            Pt{X[Point3], BaseCentreY}, Pt{X[Point2], BaseCentreY}, Pt{X[Point3], Z[Point3]}, Pt{X[Point2], Z[Point2]}},
           3);
    d.Labels(20, Times, Italic,
             {FreeLabel{{AxisX, BaseCentreY}, 50, 4, "f'"},
              {{AxisX, SectionCentreY}, 50, -47, "f''"},
              {{AxisX, BaseCentreY}, 8, 3, "C'"},
              {{AxisX, SectionCentreY}, 8, -12, "C''"}});
    d.Labels(16, Times, Regular,
             {FreeLabel{{X[Point1], BaseCentreY}, -10, 4, "1'"},
              {{X[Point1], AxisY}, -5, 6, "1''"},
              {{X[Point2], BaseCentreY}, -14, -17, "2'"},
              {{X[Point2], Z[Point2]}, -18, -12, "2''"},
              {{X[Point3], BaseCentreY}, 7, -16, "3'"},
              {{X[Point3], Z[Point3]}, 8, -10, "3''"}});
}

void ImagesOnSection() {
    AxisMSlope = (SectionCentreY - Y[M]) / (AxisX - X[M]);
    Z[Point4] = Y[M] + AxisMSlope * (X[Point4] - X[M]);
    Z[Point4Opposite] = Y[M] + AxisMSlope * (X[Point4Opposite] - X[M]);
    const double axisNSlope = (SectionCentreY - Y[N]) / (AxisX - X[N]);
    Z[Point5] = Y[N] + axisNSlope * (X[Point5] - X[N]);
    Z[Point5Opposite] = Y[N] + axisNSlope * (X[Point5Opposite] - X[N]);
    Select(ThickPen(Green));
    d.Line(Pt{X[Point4], Y[Point4]}, Pt{X[Point4], Z[Point4]});
    d.Line(Pt{X[Point5], Y[Point5]}, Pt{X[Point5], Z[Point5]});
    Select(ThinPen(Black));
    d.Path({Pt{X[Point4], Z[Point4]}, Pt{X[Point4] - 40, Z[Point4] - 10}, Pt{X[Point4] - 55, Z[Point4] - 10}});
    d.Path({Pt{X[Point5], Z[Point5]}, Pt{X[Point5] - 20, Z[Point5] - 40}, Pt{X[Point5] - 5, Z[Point5] - 40}});
    d.Dots(ThinPen(Red), NoBrush,
           {Pt{X[Point4], Y[Point4]}, Pt{X[Point4], Z[Point4]}, Pt{X[Point5], Y[Point5]}, Pt{X[Point5], Z[Point5]}}, 3);
    d.Labels(16, Times, Regular,
             {FreeLabel{{X[Point4], Z[Point4]}, -50, -26, "4''"}, {{X[Point5], Z[Point5]}, -18, -56, "5''"}});
}

void Ellipse() {
    const double semiAxisM = std::hypot(X[Point4] - AxisX, Z[Point4] - SectionCentreY);
    const double semiAxisN = std::hypot(X[Point5] - AxisX, Z[Point5] - SectionCentreY);
    const std::vector<POINT> section = EllipsePoints(AxisX, SectionCentreY, semiAxisM, semiAxisN, AxisMSlope, 500);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(section);
    Select(ThickPen(Purple));
    d.Line(Pt{X[Point5], Z[Point5]}, Pt{X[Point5Opposite], Z[Point5Opposite]});
    d.Line(Pt{X[Point4], Z[Point4]}, Pt{X[Point4Opposite], Z[Point4Opposite]});
    d.Dots(ThinPen(Red), NoBrush,
           {Pt{X[Point4], Y[Point4]}, Pt{X[Point4], Z[Point4]}, Pt{X[Point5], Y[Point5]}, Pt{X[Point5], Z[Point5]},
            Pt{X[Point5Opposite], Z[Point5Opposite]}, Pt{X[Point4Opposite], Z[Point4Opposite]}},
           3);
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{X[Point3], Z[Point3]}, Pt{X[Point2], Z[Point2]}, Pt{AxisX, SectionCentreY}},
           3);
}

}  // namespace

// Neither page sets a colour: they print in the black the step has set.
void Text13_5Page1() { PrintPage(Page1); }

void Text13_5Page2() { PrintPage(Page2); }

namespace {

void VanishingPointP() {
    Select(ColorBrush(Red));
    d.Dots(ThinPen(Red), NoBrush, {Pt{PX, AxisY}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{PX, AxisY}, -20, 3, "P"}});
}

void PointT() {
    X[T] = (BaseCentreY - SectionCentreY) / FrontalTraceSlope + AxisX;
    Select(ThickPen(Teal));
    d.Line(Pt{X[Point1], AxisY}, Pt{X[T], BaseCentreY});
    d.Line(Pt{X[Point1], BaseCentreY}, Pt{X[T], BaseCentreY});
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{X[Point1], BaseCentreY}, Pt{X[Point1], AxisY}}, 3);
    Select(ColorBrush(Red));
    d.Dots(ThinPen(Red), NoBrush, {Pt{X[T], BaseCentreY}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{X[T], BaseCentreY}, -17, -12, "T"}});
}

void AxisOfAffinity() {
    AffinityAxisSlope = (AxisY - BaseCentreY) / (PX - X[T]);
    X[AxisStart] = X[T] - 50;
    Y[AxisStart] = AxisY + AffinityAxisSlope * (X[AxisStart] - PX);
    X[AxisEnd] = PX + 120;
    Y[AxisEnd] = AxisY + AffinityAxisSlope * (X[AxisEnd] - PX);
    Select(ThickPen(Purple));
    d.Line(Pt{X[AxisStart], Y[AxisStart]}, Pt{X[AxisEnd], Y[AxisEnd]});
    d.Dots(ThinPen(Red), NoBrush, {Pt{X[T], BaseCentreY}, Pt{PX, AxisY}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{X[AxisEnd], Y[AxisEnd]}, -80, 130, "m"}});
}

void MidpointK() {
    Z[K] = (BaseCentreY + SectionCentreY) / 2;
    Z[TickBelowK] = (BaseCentreY + Z[K]) / 2;
    Z[TickAboveK] = (Z[K] + SectionCentreY) / 2;
    Select(ThickPen(DarkGreen));
    d.Line(Pt{AxisX, BaseCentreY}, Pt{AxisX, SectionCentreY});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, BaseCentreY}, Pt{AxisX, SectionCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {Pt{AxisX, Z[K]}}, 3);
    Select(ThickPen(Black));
    d.Line(Pt{AxisX - 6, Z[TickAboveK] + 5}, Pt{AxisX + 6, Z[TickAboveK] + 9});
    d.Line(Pt{AxisX - 6, Z[TickBelowK] - 2}, Pt{AxisX + 6, Z[TickBelowK] + 2});
    d.Labels(20, Times, Italic, {FreeLabel{{AxisX, Z[K]}, 6, -12, "K"}});
}

void CircleAboutO() {
    X[O] = (Z[K] - AxisY) / AffinityAxisSlope + PX;
    CircleRadius = std::hypot(AxisX - X[O], BaseCentreY - Z[K]);
    Select(ThickPen(DarkGreen));
    d.Line(Pt{AxisX, Z[K]}, Pt{X[O], Z[K]});
    d.Dots(ThinPen(Red), NoBrush, {Pt{AxisX, Z[K]}, Pt{X[O], Z[K]}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{X[O], Z[K]}, -20, -13, "O"}});
}

void PointsNM() {
    const Crossings pointsNAndM = IntersectLineEllipse(X[O], Z[K], CircleRadius, CircleRadius, PX, AxisY,
                                                       AffinityAxisSlope);
    X[N] = pointsNAndM.a.x;
    Y[N] = pointsNAndM.a.y;
    X[M] = pointsNAndM.b.x;
    Y[M] = pointsNAndM.b.y;
    Select(ThickPen(Red));
    d.EllipseOutline({X[O], Z[K]}, CircleRadius, CircleRadius);
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, BaseCentreY}, Pt{AxisX, SectionCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {Pt{X[N], Y[N]}, Pt{X[M], Y[M]}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{X[N], Y[N]}, -23, -2, "N"}, {{X[M], Y[M]}, 1, 6, "M"}});
}

void PrincipalDirections() {
    Select(ThickPen(Red));
    d.Path({Pt{X[M], Y[M]}, Pt{AxisX, SectionCentreY}, Pt{X[N], Y[N]}});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, SectionCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {Pt{X[N], Y[N]}, Pt{X[M], Y[M]}}, 3);
}

void PointsOnBase() {
    const double slopeToM = (Y[M] - BaseCentreY) / (X[M] - AxisX);
    const Crossings point4And4Opposite = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY,
                                                              slopeToM);
    X[Point4Opposite] = point4And4Opposite.a.x;
    Y[Point4Opposite] = point4And4Opposite.a.y;
    X[Point4] = point4And4Opposite.b.x;
    Y[Point4] = point4And4Opposite.b.y;
    const double slopeToN = (Y[N] - BaseCentreY) / (X[N] - AxisX);
    const Crossings point5And5Opposite = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY,
                                                              slopeToN);
    X[Point5] = point5And5Opposite.a.x;
    Y[Point5] = point5And5Opposite.a.y;
    X[Point5Opposite] = point5And5Opposite.b.x;
    Y[Point5Opposite] = point5And5Opposite.b.y;
    Select(ThickPen(Red));
    d.Path({Pt{X[M], Y[M]}, Pt{AxisX, BaseCentreY}, Pt{X[N], Y[N]}});
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, BaseCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {Pt{X[Point4], Y[Point4]}, Pt{X[Point5], Y[Point5]}, Pt{X[N], Y[N]}, Pt{X[M], Y[M]}},
           3);
    d.Labels(16, Times, Regular,
             {FreeLabel{{X[Point4], Y[Point4]}, 9, -2, "4'"}, {{X[Point5], Y[Point5]}, -11, 6, "5'"}});
}

const StepRoutine Steps[] = {
    Given,        VanishingPointP, PlaneTraces,         PointT,       AxisOfAffinity,  MidpointK,
    CircleAboutO, PointsNM,        PrincipalDirections, PointsOnBase, ImagesOnSection, Ellipse};

}  // namespace

void Illustration13_5() { RunStep(Steps); }

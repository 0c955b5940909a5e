// Illustration 13.5: the plane section of a cylinder.  The frontal
// projection of the section of a vertical right circular cylinder by a
// plane given by its traces is the ellipse affine to the base circle; the
// axis of affinity runs through P and T, and the ellipse's axes lie along
// the principal directions found as in 13.4.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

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
PointTable<PointCount> P;
// The plan and the front view, one scale; the free points of both views
// are drawn through the plan.
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height and the point P where the traces meet on it.
constexpr double AxisY = 300, PX = 100;

double FrontalY(double x) { return AxisY + (x - P[Point1].x) * FrontalTraceSlope; }

void Given() {
    SetCaption("    13.5  Плоский  срез  цилиндра");
    Radius = 100;
    AxisX = 300;
    BaseCentreY = AxisY + Radius + 10;
    CylinderTopY = AxisY - 250;
    P[Point2].x = AxisX - Radius;
    P[Point3].x = AxisX + Radius;
    P[FTraceEnd].x = P[Point3].x - 20;
    P[FTraceEnd].z = CylinderTopY - 20;
    P[HTraceEnd].x = P[Point2].x + 0.6 * Radius;
    P[HTraceEnd].y = BaseCentreY + Radius + 50;
    Select(ThinPen(Black));
    d.Line(Pt{0, AxisY}, Pt{400, AxisY});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({AxisX, BaseCentreY}, Radius, Radius);
    // The cylinder's frontal outline, from the base on the axis to the top.
    const double outlineLeft = P[Point2].x, outlineRight = P[Point3].x;
    d.Path({Pt{outlineLeft, AxisY}, Pt{outlineLeft, CylinderTopY}, Pt{outlineRight, CylinderTopY},
            Pt{outlineRight, AxisY}, Pt{outlineLeft, AxisY}});
    d.Path({front.Stored(FTraceEnd), Pt{PX, AxisY}, d.Stored(HTraceEnd)});
    Select(AxisPen);
    d.Line(Pt{AxisX, CylinderTopY - 10}, Pt{AxisX, BaseCentreY + Radius + 10});
    d.Line(Pt{AxisX - Radius - 10, BaseCentreY}, Pt{AxisX + Radius + 10, BaseCentreY});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {FreeLabel{front.Stored(FTraceEnd), -20, -25, "f"}, {d.Stored(HTraceEnd), 6, -25, "h"}});
    d.Labels(15, Times, Regular,
             {FreeLabel{front.Stored(FTraceEnd), -13, -15, "0"}, {d.Stored(HTraceEnd), 18, -15, "0"}});
    d.Labels(22, Symbol, Regular,
             {FreeLabel{front.Stored(FTraceEnd), -3, -26, "(S)"}, {d.Stored(HTraceEnd), 28, -26, "(S)"}});
    Text13_5Page1();
    Text13_5Page2();
}

void PlaneTraces() {
    FrontalTraceSlope = (P[FTraceEnd].z - AxisY) / (P[FTraceEnd].x - PX);
    const double horizontalTraceSlope = (P[HTraceEnd].y - AxisY) / (P[HTraceEnd].x - PX);
    P[Point1].x = PX + (BaseCentreY - AxisY) / horizontalTraceSlope;
    SectionCentreY = FrontalY(AxisX);
    P[Point2].z = FrontalY(P[Point2].x);
    P[Point3].z = FrontalY(P[Point3].x);
    Select(ThickPen(Teal));
    d.Line(Pt{P[Point3].x, BaseCentreY}, Pt{P[Point1].x, BaseCentreY});
    d.Line(Pt{P[Point1].x, AxisY}, front.Stored(Point3));
    Select(ThickPen(Green));
    d.Line(Pt{P[Point1].x, BaseCentreY}, Pt{P[Point1].x, AxisY + 22});
    d.Line(Pt{P[Point1].x, AxisY}, Pt{P[Point1].x, AxisY + 7});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush,
           {Pt{AxisX, BaseCentreY}, Pt{P[Point1].x, BaseCentreY}, Pt{P[Point1].x, AxisY}, Pt{AxisX, SectionCentreY},
            Pt{P[Point3].x, BaseCentreY}, Pt{P[Point2].x, BaseCentreY}, front.Stored(Point3), front.Stored(Point2)},
           3);
    d.Labels(20, Times, Italic,
             {FreeLabel{{AxisX, BaseCentreY}, 50, 4, "f'"},
              {{AxisX, SectionCentreY}, 50, -47, "f''"},
              {{AxisX, BaseCentreY}, 8, 3, "C'"},
              {{AxisX, SectionCentreY}, 8, -12, "C''"}});
    d.Labels(16, Times, Regular,
             {FreeLabel{{P[Point1].x, BaseCentreY}, -10, 4, "1'"},
              {{P[Point1].x, AxisY}, -5, 6, "1''"},
              {{P[Point2].x, BaseCentreY}, -14, -17, "2'"},
              {front.Stored(Point2), -18, -12, "2''"},
              {{P[Point3].x, BaseCentreY}, 7, -16, "3'"},
              {front.Stored(Point3), 8, -10, "3''"}});
}

void ImagesOnSection() {
    AxisMSlope = (SectionCentreY - P[M].y) / (AxisX - P[M].x);
    P[Point4].z = P[M].y + AxisMSlope * (P[Point4].x - P[M].x);
    P[Point4Opposite].z = P[M].y + AxisMSlope * (P[Point4Opposite].x - P[M].x);
    const double axisNSlope = (SectionCentreY - P[N].y) / (AxisX - P[N].x);
    P[Point5].z = P[N].y + axisNSlope * (P[Point5].x - P[N].x);
    P[Point5Opposite].z = P[N].y + axisNSlope * (P[Point5Opposite].x - P[N].x);
    Select(ThickPen(Green));
    d.Line(d.Stored(Point4), front.Stored(Point4));
    d.Line(d.Stored(Point5), front.Stored(Point5));
    Select(ThinPen(Black));
    d.Path({front.Stored(Point4), Pt{P[Point4].x - 40, P[Point4].z - 10}, Pt{P[Point4].x - 55, P[Point4].z - 10}});
    d.Path({front.Stored(Point5), Pt{P[Point5].x - 20, P[Point5].z - 40}, Pt{P[Point5].x - 5, P[Point5].z - 40}});
    d.Dots(ThinPen(Red), NoBrush, {d.Stored(Point4), front.Stored(Point4), d.Stored(Point5), front.Stored(Point5)}, 3);
    d.Labels(16, Times, Regular,
             {FreeLabel{front.Stored(Point4), -50, -26, "4''"}, {front.Stored(Point5), -18, -56, "5''"}});
}

void Ellipse() {
    const double semiAxisM = std::hypot(P[Point4].x - AxisX, P[Point4].z - SectionCentreY);
    const double semiAxisN = std::hypot(P[Point5].x - AxisX, P[Point5].z - SectionCentreY);
    const std::vector<POINT> section = EllipsePoints(AxisX, SectionCentreY, semiAxisM, semiAxisN, AxisMSlope, 500);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(section);
    Select(ThickPen(Purple));
    d.Line(front.Stored(Point5), front.Stored(Point5Opposite));
    d.Line(front.Stored(Point4), front.Stored(Point4Opposite));
    d.Dots(ThinPen(Red), NoBrush,
           {d.Stored(Point4), front.Stored(Point4), d.Stored(Point5), front.Stored(Point5),
            front.Stored(Point5Opposite), front.Stored(Point4Opposite)},
           3);
    d.Dots(ThinPen(DarkBlue), NoBrush, {front.Stored(Point3), front.Stored(Point2), Pt{AxisX, SectionCentreY}}, 3);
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
    P[T].x = (BaseCentreY - SectionCentreY) / FrontalTraceSlope + AxisX;
    Select(ThickPen(Teal));
    d.Line(Pt{P[Point1].x, AxisY}, Pt{P[T].x, BaseCentreY});
    d.Line(Pt{P[Point1].x, BaseCentreY}, Pt{P[T].x, BaseCentreY});
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{P[Point1].x, BaseCentreY}, Pt{P[Point1].x, AxisY}}, 3);
    Select(ColorBrush(Red));
    d.Dots(ThinPen(Red), NoBrush, {Pt{P[T].x, BaseCentreY}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{P[T].x, BaseCentreY}, -17, -12, "T"}});
}

void AxisOfAffinity() {
    AffinityAxisSlope = (AxisY - BaseCentreY) / (PX - P[T].x);
    P[AxisStart].x = P[T].x - 50;
    P[AxisStart].y = AxisY + AffinityAxisSlope * (P[AxisStart].x - PX);
    P[AxisEnd].x = PX + 120;
    P[AxisEnd].y = AxisY + AffinityAxisSlope * (P[AxisEnd].x - PX);
    Select(ThickPen(Purple));
    d.Line(d.Stored(AxisStart), d.Stored(AxisEnd));
    d.Dots(ThinPen(Red), NoBrush, {Pt{P[T].x, BaseCentreY}, Pt{PX, AxisY}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{d.Stored(AxisEnd), -80, 130, "m"}});
}

void MidpointK() {
    P[K].z = (BaseCentreY + SectionCentreY) / 2;
    P[TickBelowK].z = (BaseCentreY + P[K].z) / 2;
    P[TickAboveK].z = (P[K].z + SectionCentreY) / 2;
    Select(ThickPen(DarkGreen));
    d.Line(Pt{AxisX, BaseCentreY}, Pt{AxisX, SectionCentreY});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, BaseCentreY}, Pt{AxisX, SectionCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {Pt{AxisX, P[K].z}}, 3);
    Select(ThickPen(Black));
    d.Line(Pt{AxisX - 6, P[TickAboveK].z + 5}, Pt{AxisX + 6, P[TickAboveK].z + 9});
    d.Line(Pt{AxisX - 6, P[TickBelowK].z - 2}, Pt{AxisX + 6, P[TickBelowK].z + 2});
    d.Labels(20, Times, Italic, {FreeLabel{{AxisX, P[K].z}, 6, -12, "K"}});
}

void CircleAboutO() {
    P[O].x = (P[K].z - AxisY) / AffinityAxisSlope + PX;
    CircleRadius = std::hypot(AxisX - P[O].x, BaseCentreY - P[K].z);
    Select(ThickPen(DarkGreen));
    d.Line(Pt{AxisX, P[K].z}, Pt{P[O].x, P[K].z});
    d.Dots(ThinPen(Red), NoBrush, {Pt{AxisX, P[K].z}, Pt{P[O].x, P[K].z}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{P[O].x, P[K].z}, -20, -13, "O"}});
}

void PointsNM() {
    const Crossings pointsNAndM = IntersectLineEllipse(P[O].x, P[K].z, CircleRadius, CircleRadius, PX, AxisY,
                                                       AffinityAxisSlope);
    P[N].x = pointsNAndM.a.x;
    P[N].y = pointsNAndM.a.y;
    P[M].x = pointsNAndM.b.x;
    P[M].y = pointsNAndM.b.y;
    Select(ThickPen(Red));
    d.EllipseOutline({P[O].x, P[K].z}, CircleRadius, CircleRadius);
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, BaseCentreY}, Pt{AxisX, SectionCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {d.Stored(N), d.Stored(M)}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{d.Stored(N), -23, -2, "N"}, {d.Stored(M), 1, 6, "M"}});
}

void PrincipalDirections() {
    Select(ThickPen(Red));
    d.Path({d.Stored(M), Pt{AxisX, SectionCentreY}, d.Stored(N)});
    Select(ColorBrush(White));
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, SectionCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {d.Stored(N), d.Stored(M)}, 3);
}

void PointsOnBase() {
    const double slopeToM = (P[M].y - BaseCentreY) / (P[M].x - AxisX);
    const Crossings point4And4Opposite = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY,
                                                              slopeToM);
    P[Point4Opposite].x = point4And4Opposite.a.x;
    P[Point4Opposite].y = point4And4Opposite.a.y;
    P[Point4].x = point4And4Opposite.b.x;
    P[Point4].y = point4And4Opposite.b.y;
    const double slopeToN = (P[N].y - BaseCentreY) / (P[N].x - AxisX);
    const Crossings point5And5Opposite = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY,
                                                              slopeToN);
    P[Point5].x = point5And5Opposite.a.x;
    P[Point5].y = point5And5Opposite.a.y;
    P[Point5Opposite].x = point5And5Opposite.b.x;
    P[Point5Opposite].y = point5And5Opposite.b.y;
    Select(ThickPen(Red));
    d.Path({d.Stored(M), Pt{AxisX, BaseCentreY}, d.Stored(N)});
    d.Dots(ThinPen(DarkBlue), NoBrush, {Pt{AxisX, BaseCentreY}}, 3);
    d.Dots(ThinPen(Red), NoBrush, {d.Stored(Point4), d.Stored(Point5), d.Stored(N), d.Stored(M)}, 3);
    d.Labels(16, Times, Regular, {FreeLabel{d.Stored(Point4), 9, -2, "4'"}, {d.Stored(Point5), -11, 6, "5'"}});
}

const StepRoutine Steps[] = {
    Given,        VanishingPointP, PlaneTraces,         PointT,       AxisOfAffinity,  MidpointK,
    CircleAboutO, PointsNM,        PrincipalDirections, PointsOnBase, ImagesOnSection, Ellipse};

}  // namespace

void Illustration13_5() { RunStep(Steps); }

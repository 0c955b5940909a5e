// Illustration 13.5: the plane section of a cylinder.  The frontal
// projection of the section of a vertical right circular cylinder by a
// plane given by its traces is the ellipse affine to the base circle; the
// axis of affinity runs through P and T, and the ellipse's axes lie along
// the principal directions found as in 13.4.  Points are kept in design
// units and scaled at each drawing call (Dev, Sx, Sy).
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
// The point table, design units: the base's ends 2 and 3 (tz their frontal
// y on f0); the far ends of the traces f0 (tx, tz) and h0 (tx, ty); the
// point 1 (its plan on the base's centre line, its front view on the axis
// X); the point T of the centre line (its x) and in tz the y of K on the
// cylinder's axis; the ends of the axis of affinity m (tx, ty) and in tz
// the ticks halfway from K to C' and to C''; O (its x; its y is K's); the
// ends N and M of the principal directions; the base circle's points 4 and
// 5 on the lines from C' to M and N and their opposites (tz their frontal
// y's).
// clang-format off
enum : int {
    Point2, Point3, FTraceEnd, HTraceEnd, Point1, T, AxisStart, AxisEnd, O, N = 10, M, Point4Opposite, Point4, Point5,
    Point5Opposite,
    K = T, TickBelowK = AxisStart, TickAboveK = AxisEnd,
};
// clang-format on
double FrontalY(double x) { return OriginY + (x - tx[Point1]) * FrontalTraceSlope; }

void Given() {
    SetCaption("    13.5  Плоский  срез  цилиндра");
    OriginY = 300;
    OriginX = 100;
    Radius = 100;
    AxisX = 300;
    BaseCentreY = OriginY + Radius + 10;
    CylinderTopY = OriginY - 250;
    tx[Point2] = AxisX - Radius;
    tx[Point3] = AxisX + Radius;
    tx[FTraceEnd] = tx[Point3] - 20;
    tz[FTraceEnd] = CylinderTopY - 20;
    tx[HTraceEnd] = tx[Point2] + 0.6 * Radius;
    ty[HTraceEnd] = BaseCentreY + Radius + 50;
    Select(ThinPen(Black));
    Line(Dev(0, OriginY), Dev(400, OriginY));
    Select(ThickPen(DarkBlue));
    EllipseOutline(Dev(AxisX, BaseCentreY), Sx(Radius), Sy(Radius));
    Path({Dev(200, 300), Dev(200, 50), Dev(400, 50), Dev(400, 300), Dev(200, 300)});
    Path({Dev(tx[FTraceEnd], tz[FTraceEnd]), Dev(OriginX, OriginY), Dev(tx[HTraceEnd], ty[HTraceEnd])});
    Select(AxisPen);
    Line(Dev(AxisX, CylinderTopY - 10), Dev(AxisX, BaseCentreY + Radius + 10));
    Line(Dev(AxisX - Radius - 10, BaseCentreY), Dev(AxisX + Radius + 10, BaseCentreY));
    SelectTextColour(BlackText);
    Labels(
        20, Times, Italic,
        {{Sx(tx[FTraceEnd]), Sy(tz[FTraceEnd]), -20, -25, "f"}, {Sx(tx[HTraceEnd]), Sy(ty[HTraceEnd]), 6, -25, "h"}});
    Labels(
        15, Times, Regular,
        {{Sx(tx[FTraceEnd]), Sy(tz[FTraceEnd]), -13, -15, "0"}, {Sx(tx[HTraceEnd]), Sy(ty[HTraceEnd]), 18, -15, "0"}});
    Labels(22, Symbol, Regular,
           {{Sx(tx[FTraceEnd]), Sy(tz[FTraceEnd]), -3, -26, "(S)"},
            {Sx(tx[HTraceEnd]), Sy(ty[HTraceEnd]), 28, -26, "(S)"}});
    Text13_5Page1();
    Text13_5Page2();
}

void PlaneTraces() {
    FrontalTraceSlope = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - OriginX);
    const double horizontalTraceSlope = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - OriginX);
    tx[Point1] = OriginX + (BaseCentreY - OriginY) / horizontalTraceSlope;
    SectionCentreY = FrontalY(AxisX);
    tz[Point2] = FrontalY(tx[Point2]);
    tz[Point3] = FrontalY(tx[Point3]);
    Select(ThickPen(Teal));
    Line(Dev(tx[Point3], BaseCentreY), Dev(tx[Point1], BaseCentreY));
    Line(Dev(tx[Point1], OriginY), Dev(tx[Point3], tz[Point3]));
    Select(ThickPen(Green));
    Line(Dev(tx[Point1], BaseCentreY), Dev(tx[Point1], OriginY + 22));
    Line(Dev(tx[Point1], OriginY), Dev(tx[Point1], OriginY + 7));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush,
         {Dev(AxisX, BaseCentreY), Dev(tx[Point1], BaseCentreY), Dev(tx[Point1], OriginY), Dev(AxisX, SectionCentreY),
          Dev(tx[Point3], BaseCentreY), Dev(tx[Point2], BaseCentreY), Dev(tx[Point3], tz[Point3]),
          Dev(tx[Point2], tz[Point2])},
         FloatScaled{3});
    Labels(20, Times, Italic,
           {{Sx(AxisX), Sy(BaseCentreY), 50, 4, "f '"},
            {Sx(AxisX), Sy(SectionCentreY), 50, -47, "f ''"},
            {Sx(AxisX), Sy(BaseCentreY), 8, 3, "C '"},
            {Sx(AxisX), Sy(SectionCentreY), 8, -12, "C ''"}});
    Labels(16, Times, Regular,
           {{Sx(tx[Point1]), Sy(BaseCentreY), -10, 4, "1'"},
            {Sx(tx[Point1]), Sy(OriginY), -5, 6, "1''"},
            {Sx(tx[Point2]), Sy(BaseCentreY), -14, -17, "2'"},
            {Sx(tx[Point2]), Sy(tz[Point2]), -18, -12, "2''"},
            {Sx(tx[Point3]), Sy(BaseCentreY), 7, -16, "3'"},
            {Sx(tx[Point3]), Sy(tz[Point3]), 8, -10, "3''"}});
}

void ImagesOnSection() {
    AxisMSlope = (SectionCentreY - ty[M]) / (AxisX - tx[M]);
    tz[Point4] = ty[M] + AxisMSlope * (tx[Point4] - tx[M]);
    tz[Point4Opposite] = ty[M] + AxisMSlope * (tx[Point4Opposite] - tx[M]);
    const double axisNSlope = (SectionCentreY - ty[N]) / (AxisX - tx[N]);
    tz[Point5] = ty[N] + axisNSlope * (tx[Point5] - tx[N]);
    tz[Point5Opposite] = ty[N] + axisNSlope * (tx[Point5Opposite] - tx[N]);
    Select(ThickPen(Green));
    Line(Dev(tx[Point4], ty[Point4]), Dev(tx[Point4], tz[Point4]));
    Line(Dev(tx[Point5], ty[Point5]), Dev(tx[Point5], tz[Point5]));
    Select(ThinPen(Black));
    Path({Dev(tx[Point4], tz[Point4]), Dev(tx[Point4] - 40, tz[Point4] - 10), Dev(tx[Point4] - 55, tz[Point4] - 10)});
    Path({Dev(tx[Point5], tz[Point5]), Dev(tx[Point5] - 20, tz[Point5] - 40), Dev(tx[Point5] - 5, tz[Point5] - 40)});
    Dots(ThinPen(Red), NoBrush,
         {Dev(tx[Point4], ty[Point4]), Dev(tx[Point4], tz[Point4]), Dev(tx[Point5], ty[Point5]),
          Dev(tx[Point5], tz[Point5])},
         FloatScaled{3});
    Labels(16, Times, Regular,
           {{Sx(tx[Point4]), Sy(tz[Point4]), -50, -26, "4''"}, {Sx(tx[Point5]), Sy(tz[Point5]), -18, -56, "5''"}});
}

void Ellipse() {
    const double semiAxisM = std::hypot(tx[Point4] - AxisX, tz[Point4] - SectionCentreY);
    const double semiAxisN = std::hypot(tx[Point5] - AxisX, tz[Point5] - SectionCentreY);
    const std::vector<POINT> section = EllipsePoints(AxisX, SectionCentreY, semiAxisM, semiAxisN, AxisMSlope, 500);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(section);
    Select(ThickPen(Purple));
    Line(Dev(tx[Point5], tz[Point5]), Dev(tx[Point5Opposite], tz[Point5Opposite]));
    Line(Dev(tx[Point4], tz[Point4]), Dev(tx[Point4Opposite], tz[Point4Opposite]));
    Dots(ThinPen(Red), NoBrush,
         {Dev(tx[Point4], ty[Point4]), Dev(tx[Point4], tz[Point4]), Dev(tx[Point5], ty[Point5]),
          Dev(tx[Point5], tz[Point5]), Dev(tx[Point5Opposite], tz[Point5Opposite]),
          Dev(tx[Point4Opposite], tz[Point4Opposite])},
         FloatScaled{3});
    Dots(ThinPen(DarkBlue), NoBrush,
         {Dev(tx[Point3], tz[Point3]), Dev(tx[Point2], tz[Point2]), Dev(AxisX, SectionCentreY)}, FloatScaled{3});
}

}  // namespace

// Neither page sets a colour: they print in the black the step has set.
void Text13_5Page1() { PrintPage(Page1); }

void Text13_5Page2() { PrintPage(Page2); }

namespace {

void VanishingPointP() {
    Select(ColorBrush(Red));
    Dots(ThinPen(Red), NoBrush, {Dev(OriginX, OriginY)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(OriginX), Sy(OriginY), -20, 3, "P"}});
}

void PointT() {
    tx[T] = (BaseCentreY - SectionCentreY) / FrontalTraceSlope + AxisX;
    Select(ThickPen(Teal));
    Line(Dev(tx[Point1], OriginY), Dev(tx[T], BaseCentreY));
    Line(Dev(tx[Point1], BaseCentreY), Dev(tx[T], BaseCentreY));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(tx[Point1], BaseCentreY), Dev(tx[Point1], OriginY)}, FloatScaled{3});
    Select(ColorBrush(Red));
    Dots(ThinPen(Red), NoBrush, {Dev(tx[T], BaseCentreY)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[T]), Sy(BaseCentreY), -17, -12, "T"}});
}

void AxisOfAffinity() {
    AffinityAxisSlope = (OriginY - BaseCentreY) / (OriginX - tx[T]);
    tx[AxisStart] = tx[T] - 50;
    ty[AxisStart] = OriginY + AffinityAxisSlope * (tx[AxisStart] - OriginX);
    tx[AxisEnd] = OriginX + 120;
    ty[AxisEnd] = OriginY + AffinityAxisSlope * (tx[AxisEnd] - OriginX);
    Select(ThickPen(Purple));
    Line(Dev(tx[AxisStart], ty[AxisStart]), Dev(tx[AxisEnd], ty[AxisEnd]));
    Dots(ThinPen(Red), NoBrush, {Dev(tx[T], BaseCentreY), Dev(OriginX, OriginY)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[AxisEnd]), Sy(ty[AxisEnd]), -80, 130, "m"}});
}

void MidpointK() {
    tz[K] = (BaseCentreY + SectionCentreY) / 2;
    tz[TickBelowK] = (BaseCentreY + tz[K]) / 2;
    tz[TickAboveK] = (tz[K] + SectionCentreY) / 2;
    Select(ThickPen(DarkGreen));
    Line(Dev(AxisX, BaseCentreY), Dev(AxisX, SectionCentreY));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(AxisX, BaseCentreY), Dev(AxisX, SectionCentreY)}, FloatScaled{3});
    Dots(ThinPen(Red), NoBrush, {Dev(AxisX, tz[K])}, FloatScaled{3});
    Select(ThickPen(Black));
    Line(Dev(AxisX - 6, tz[TickAboveK] + 5), Dev(AxisX + 6, tz[TickAboveK] + 9));
    Line(Dev(AxisX - 6, tz[TickBelowK] - 2), Dev(AxisX + 6, tz[TickBelowK] + 2));
    Labels(20, Times, Italic, {{Sx(AxisX), Sy(tz[K]), 6, -12, "K"}});
}

void CircleAboutO() {
    tx[O] = (tz[K] - OriginY) / AffinityAxisSlope + OriginX;
    CircleRadius = std::hypot(AxisX - tx[O], BaseCentreY - tz[K]);
    Select(ThickPen(DarkGreen));
    Line(Dev(AxisX, tz[K]), Dev(tx[O], tz[K]));
    Dots(ThinPen(Red), NoBrush, {Dev(AxisX, tz[K]), Dev(tx[O], tz[K])}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[O]), Sy(tz[K]), -20, -13, "O"}});
}

void PointsNM() {
    const Crossings pointsNAndM = IntersectLineEllipse(tx[O], tz[K], CircleRadius, CircleRadius, OriginX, OriginY,
                                                       AffinityAxisSlope);
    tx[N] = pointsNAndM.a.x;
    ty[N] = pointsNAndM.a.y;
    tx[M] = pointsNAndM.b.x;
    ty[M] = pointsNAndM.b.y;
    Select(ThickPen(Red));
    EllipseOutline(Dev(tx[O], tz[K]), Sx(CircleRadius), Sy(CircleRadius));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(AxisX, BaseCentreY), Dev(AxisX, SectionCentreY)}, FloatScaled{3});
    Dots(ThinPen(Red), NoBrush, {Dev(tx[N], ty[N]), Dev(tx[M], ty[M])}, FloatScaled{3});
    Labels(20, Times, Italic, {{Sx(tx[N]), Sy(ty[N]), -23, -2, "N"}, {Sx(tx[M]), Sy(ty[M]), 1, 6, "M"}});
}

void PrincipalDirections() {
    Select(ThickPen(Red));
    Path({Dev(tx[M], ty[M]), Dev(AxisX, SectionCentreY), Dev(tx[N], ty[N])});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(AxisX, SectionCentreY)}, FloatScaled{3});
    Dots(ThinPen(Red), NoBrush, {Dev(tx[N], ty[N]), Dev(tx[M], ty[M])}, FloatScaled{3});
}

void PointsOnBase() {
    const double slopeToM = (ty[M] - BaseCentreY) / (tx[M] - AxisX);
    const Crossings point4And4Opposite = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY,
                                                              slopeToM);
    tx[Point4Opposite] = point4And4Opposite.a.x;
    ty[Point4Opposite] = point4And4Opposite.a.y;
    tx[Point4] = point4And4Opposite.b.x;
    ty[Point4] = point4And4Opposite.b.y;
    const double slopeToN = (ty[N] - BaseCentreY) / (tx[N] - AxisX);
    const Crossings point5And5Opposite = IntersectLineEllipse(AxisX, BaseCentreY, Radius, Radius, AxisX, BaseCentreY,
                                                              slopeToN);
    tx[Point5] = point5And5Opposite.a.x;
    ty[Point5] = point5And5Opposite.a.y;
    tx[Point5Opposite] = point5And5Opposite.b.x;
    ty[Point5Opposite] = point5And5Opposite.b.y;
    Select(ThickPen(Red));
    Path({Dev(tx[M], ty[M]), Dev(AxisX, BaseCentreY), Dev(tx[N], ty[N])});
    Dots(ThinPen(DarkBlue), NoBrush, {Dev(AxisX, BaseCentreY)}, FloatScaled{3});
    Dots(ThinPen(Red), NoBrush,
         {Dev(tx[Point4], ty[Point4]), Dev(tx[Point5], ty[Point5]), Dev(tx[N], ty[N]), Dev(tx[M], ty[M])},
         FloatScaled{3});
    Labels(16, Times, Regular,
           {{Sx(tx[Point4]), Sy(ty[Point4]), 9, -2, "4'"}, {Sx(tx[Point5]), Sy(ty[Point5]), -11, 6, "5'"}});
}

const StepRoutine Steps[] = {
    Given,        VanishingPointP, PlaneTraces,         PointT,       AxisOfAffinity,  MidpointK,
    CircleAboutO, PointsNM,        PrincipalDirections, PointsOnBase, ImagesOnSection, Ellipse};

}  // namespace

void Illustration13_5() { RunStep(Steps); }

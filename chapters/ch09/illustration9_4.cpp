// Illustration 9.4: a line meets a solid of revolution, a spherical bowl
// under a cap whose meridian is a quarter circle.  The frontal-projecting
// plane through m cuts the solid in a curve: on the bowl a circle (an
// ellipse in the horizontal view) through points 1, 2, 3, on the cap a
// curve through the parallels of points 4-8; A and B are where that curve
// crosses m'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The level of the cap's parallel in work, device pixels.
double CapLevelY = 0;

// The point table, device pixels (tx, ty the horizontal view, tz the
// frontal one): points 1-4 of the section, Far the second point where m''
// meets the bowl's sphere (later where m' enters the rim's circle), the
// centre of the section's ellipse, the meeting points A and B, and for
// points 5-8 each the cap's meridian point at its level before it.
// clang-format off
enum : int {
    Far = 0, P1 = 1, P2 = 2, P3 = 3, P4 = 4, SectionCentre = 5, A = 6,
    MeridianAt5 = 11, P5 = 12, MeridianAt6 = 13, P6 = 14, MeridianAt7 = 15, P7 = 16, MeridianAt8 = 17, P8 = 18, B = 20,
};
// clang-format on

// The solid, device pixels: its axis x and the centre y of its horizontal
// view; the axis between the views.  The bowl is the sphere about
// (AxisX, BowlCentreY) of BowlRadius in the front view, cut by the rim
// plane OriginY at RimRadius, RimSlope the slope of the bowl's radius to
// the rim; the cap's meridian is the quarter circle of CapRadius.
double AxisX, PlanCentreY, ViewAxisY, BowlCentreY, BowlRadius, RimSlope, RimRadius, CapRadius;
// The line m: m'' from (MLeftX, MFrontLeftY) to (MRightX, MFrontRightY), m'
// from (MLeftX, MPlanLeftY) to (MRightX, MPlanRightY), and their slopes.
double MLeftX, MRightX, MFrontLeftY, MFrontRightY, MPlanLeftY, MPlanRightY, MFrontSlope, MPlanSlope;
// The ellipse arc of the bowl's circle in the horizontal view (centre x
// tx[SectionCentre]): its semi-axes and the slope of its end at 2'.
double SectionSemiX, SectionSemiY, SectionEndSlope;
// The radius of the parallel last found, and the spacing of the cap's
// parallels (a twentieth of it for the curve's points).
double ParallelRadius, CapLevelStep;
// The section's curve on the cap in the horizontal view, from 2' to 4',
// whole device pixels.
POINT CapCurve[101];

const TextLine PageLines[] = {
    {498, 20, "Чтобы  найти  точки  пересечения"},
    {480, 40, "прямой  с  поверхностью  вращения"},
    {480, 60, "общего  вида,  через  прямую  прово-"},
    {480, 80, "дят  проецирующую  плоскость  и"},
    {480, 100, "строят  линию,  по  которой  она"},
    {480, 120, "пересекает  поверхность.  Точки"},
    {480, 140, "этой  линии  находят  с  помощью"},
    {480, 160, "параллелей  поверхности."},
    {498, 180, "Искомые  точки  –  это  точки"},
    {480, 200, "пересечения  построенной  линии"},
    {480, 220, "с  проекцией  прямой."},
    {498, 240, "Линию  сечения  строят  не  всю,"},
    {480, 260, "а  только  те  её  части,  которые"},
    {480, 280, "нужны  для  нахождения  точек."},
    {498, 300, "Видимость  прямой  определяют"},
    {480, 320, "по  положению  её  проекций  отно-"},
    {480, 340, "сительно  горизонтальной  и  фрон-"},
    {480, 360, "тальной  линий  видимости."},
};

double MFrontalY(double x) { return MFrontLeftY + MFrontSlope * (x - MLeftX); }
double MFrontalX(double y) { return (y - MFrontLeftY) / MFrontSlope + MLeftX; }
double FrontY2() { return 2 * PlanCentreY - ty[P2]; }
// A half-chord, nought where rounding leaves the radicand below zero.

// The outline of the solid and its centre lines, without the line m.
void DrawSolid() {
    Line(ThinPen(Black), 0, ViewAxisY, 440 * ScaleY, ViewAxisY);
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(AxisX, BowlCentreY, BowlRadius, RimSlope - 1.53, RimSlope, SecondToFirst);
    DrawCircleArcBetweenSlopes(AxisX - RimRadius, OriginY - CapRadius, CapRadius, UprightSlope, 0, FirstToFirst);
    DrawCircleArcBetweenSlopes(AxisX + RimRadius - ScaleX, OriginY - CapRadius, CapRadius, 0, UprightSlope,
                               SecondToFirst);
    DrawLine(AxisX - RimRadius + CapRadius, OriginY - CapRadius, AxisX + RimRadius - CapRadius, OriginY - CapRadius);
    DrawLine(AxisX - RimRadius, OriginY, AxisX + RimRadius, OriginY);
    EllipseOutline({AxisX, PlanCentreY}, RimRadius);
    EllipseOutline({AxisX, PlanCentreY}, RimRadius - CapRadius);
}
void DrawCentreLines() {
    Select(DashDotPen(Black));
    DrawLine(AxisX - RimRadius - 20, PlanCentreY, AxisX + RimRadius + 10, PlanCentreY);
    DrawLine(AxisX, 3 * ScaleY, AxisX, ScreenHeight - 5 * ScaleY);
}
void DrawM(Pen pen) {
    Select(pen);
    DrawLine(MLeftX, MFrontLeftY, MRightX, MFrontRightY);
    DrawLine(MLeftX, MPlanLeftY, MRightX, MPlanRightY);
}
void DrawFigure() {
    DrawSolid();
    DrawM(ThickPen(DarkBlue));
    DrawCentreLines();
}
void MLabels() {
    LabelsIn(BlackText, 21, Times, Italic,
             {{MLeftX + 3 * ScaleX, MFrontLeftY - 28 * ScaleY, 0, 0, "m''"},
              {MLeftX + 3 * ScaleX, MPlanLeftY + 18 * ScaleY, 0, 0, "m'"}});
}

// The ellipse arc from 2' to 1': the horizontal view of the bowl's circle.
void EllipseArc() {
    DrawEllipseArcBetweenSlopes(tx[SectionCentre], PlanCentreY, SectionSemiX, SectionSemiY, SectionEndSlope, 0,
                                FirstToSecond);
}

// The parallel through a point of the frontal view at level y of
// half-width r: its frontal chord and its full circle.
void BowlParallel(double y, double r) {
    DrawLine(AxisX - r, y, AxisX + r, y);
    EllipseOutline({AxisX, PlanCentreY}, r);
}

// The parallel of the cap at level y: ParallelRadius its radius, the meridian
// point's x returned.
double CapParallel(double y) {
    const Crossings meridianAtLevel = IntersectLineCircle({AxisX - RimRadius, OriginY - CapRadius}, CapRadius, {0, y},
                                                          0);
    ParallelRadius = AxisX - meridianAtLevel.b.x;
    return meridianAtLevel.b.x;
}

void BarUnder2() {
    const double y = FrontY2() + 8 * ScaleY;
    Line(ThinPen(Black), tx[P2] - 3 * ScaleX, y, tx[P2] + 8 * ScaleX, y);
}

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.4", Page1);

}  // namespace

void Text9_4Page1() { PrintPage(Page1); }

namespace {

void GivenSolidAndLine() {
    SetCaption("    9.4  Прямая  и  тело  вращения");
    ViewAxisY = 215 * ScaleY;
    AxisX = 240 * ScaleX;
    PlanCentreY = 385 * ScaleY;
    BowlRadius = 195 * ScaleY;
    BowlCentreY = 200 * ScaleY - BowlRadius;
    RimRadius = 155 * ScaleY;
    RimSlope = std::sqrt(BowlRadius * BowlRadius - RimRadius * RimRadius) / RimRadius;
    OriginY = std::sqrt(BowlRadius * BowlRadius - RimRadius * RimRadius) + BowlCentreY;
    CapRadius = 105 * ScaleY;
    MLeftX = 30 * ScaleX;
    MFrontLeftY = 200 * ScaleY;
    MRightX = 240 * ScaleX + RimRadius;
    MFrontRightY = 10 * ScaleY;
    MPlanLeftY = 255 * ScaleY;
    MPlanRightY = 555 * ScaleY;
    DrawFigure();
    SelectTextColour(BlackText);
    MLabels();
    Text9_4Page1();
}

void CuttingPlane() {
    MFrontSlope = (MFrontLeftY - MFrontRightY) / (MLeftX - MRightX);
    MPlanSlope = (MPlanLeftY - MPlanRightY) / (MLeftX - MRightX);
    const Crossings p1AndFar = IntersectLineCircle({AxisX, BowlCentreY}, BowlRadius, {MLeftX, MFrontLeftY},
                                                   MFrontSlope);
    tx[P1] = p1AndFar.a.x;
    tz[P1] = p1AndFar.a.y;
    tx[Far] = p1AndFar.b.x;
    tz[Far] = p1AndFar.b.y;
    tx[P2] = MFrontalX(OriginY);
    ty[P2] = PlanCentreY - HalfChordAt(RimRadius, AxisX - tx[P2]);
    const Crossings pointsToP4 = IntersectLineCircle({AxisX + RimRadius - ScaleX, OriginY - CapRadius}, CapRadius,
                                                     {MLeftX, MFrontLeftY}, MFrontSlope);
    tx[P4] = pointsToP4.a.x;
    tz[P4] = pointsToP4.a.y;
    Line(ThickPen(Magenta), tx[P1], tz[P1], tx[P4], tz[P4]);
}

void Points1And2() {
    Select(ThinPen(DarkGreen));
    DrawLine(tx[P1], tz[P1], tx[P1], PlanCentreY);
    DrawLine(tx[P2], OriginY, tx[P2], ty[P2]);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    BowlParallel(tz[P1], AxisX - tx[P1]);
    Dot(tx[P1], tz[P1], FloatScaled{3});
    Dot(tx[P2], OriginY, FloatScaled{3});
    Dot(tx[P1], PlanCentreY, FloatScaled{3});
    Dot(tx[P2], ty[P2], FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular,
             {{tx[P1], tz[P1], -23, -8, "1''"},
              {tx[P2], OriginY, 5, 1, "2''"},
              {tx[P1], PlanCentreY, 5, 3, "1'"},
              {tx[P2], ty[P2], 5, -20, "2'"}});
}

void Point3() {
    tx[P3] = (tx[P1] + tx[P2]) / 2;
    tz[P3] = (tz[P1] + OriginY) / 2;
    const Crossings bowlAtLevel3 = IntersectLineCircle({AxisX, BowlCentreY}, BowlRadius, {0, tz[P3]}, 0);
    ParallelRadius = AxisX - bowlAtLevel3.a.x;
    ty[P3] = PlanCentreY - HalfChordAt(ParallelRadius, AxisX - tx[P3]);
    Select(ThinPen(DarkGreen));
    DrawLine(tx[P3], tz[P3], tx[P3], ty[P3]);
    DrawLine(AxisX + ParallelRadius, tz[P3], AxisX + ParallelRadius, PlanCentreY);
    Select(ThinPen(Red));
    BowlParallel(tz[P3], ParallelRadius);
    Dot(tx[P3], tz[P3], FloatScaled{3});
    Dot(tx[P3], ty[P3], FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[P3], tz[P3], 5, 1, "3''"}, {tx[P3], ty[P3], 5, -2, "3'"}});
}

void BowlSectionEllipse() {
    tx[SectionCentre] = (tx[P1] + tx[Far]) / 2;
    SectionSemiX = tx[SectionCentre] - tx[P1];
    tz[SectionCentre] = MFrontalY(AxisX);
    const Crossings bowlAtCentreLevel = IntersectLineCircle({AxisX, BowlCentreY}, BowlRadius, {0, tz[SectionCentre]},
                                                            0);
    SectionSemiY = (AxisX - bowlAtCentreLevel.a.x) + 7 * ScaleX;
    SectionEndSlope = (ty[P2] - PlanCentreY) / (tx[P2] - tx[SectionCentre]);
    Select(ThickPen(Magenta));
    EllipseArc();
    Select(ThinPen(Red));
    Dot(tx[P3], ty[P3], FloatScaled{3});
    Dot(tx[P2], ty[P2], FloatScaled{3});
    Dot(tx[P1], PlanCentreY, FloatScaled{3});
}

void PointAPlan() {
    const Crossings aOnSectionPlan = IntersectLineEllipse(tx[SectionCentre], PlanCentreY, SectionSemiX, SectionSemiY,
                                                          MLeftX, MPlanLeftY, MPlanSlope);
    tx[A] = aOnSectionPlan.a.x;
    ty[A] = aOnSectionPlan.a.y;
    tz[A] = MFrontalY(tx[A]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A], FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], ty[A], 12, -12, "A'"}});
}

void PointAFront() {
    Line(ThinPen(DarkGreen), tx[A], ty[A], tx[A], tz[A]);
    Select(ThinPen(Black));
    Path({{tx[A], tz[A]}, {tx[A] - 30 * ScaleX, tz[A] - 50 * ScaleY}, {tx[A] - 50 * ScaleX, tz[A] - 50 * ScaleY}});
    Select(ThinPen(Red));
    Dot(tx[A], ty[A], FloatScaled{3});
    Dot(tx[A], tz[A], FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], tz[A], -45, -70, "A''"}});
}

void BowlConstructionErased() {
    // The construction lines of points 1-3 and A go in white; where they
    // crossed the axis and the outlines small gaps stay until the redraw.
    Select(ThinPen(White));
    BowlParallel(tz[P3], ParallelRadius);
    BowlParallel(tz[P1], AxisX - tx[P1]);
    DrawLine(tx[A], ty[A], tx[A], tz[A]);
    DrawLine(tx[P3], tz[P3], tx[P3], ty[P3]);
    DrawLine(AxisX + ParallelRadius, tz[P3], AxisX + ParallelRadius, PlanCentreY);
    DrawLine(tx[P1], tz[P1], tx[P1], PlanCentreY);
    DrawLine(tx[P2], OriginY, tx[P2], ty[P2]);
    Select(ThickPen(Magenta));
    EllipseArc();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A], FloatScaled{3});
    Dot(tx[A], tz[A], FloatScaled{3});
    Select(ColorBrush(White));
    Dot(tx[P3], ty[P3], FloatScaled{3});
    Dot(tx[P2], ty[P2], FloatScaled{3});
    Dot(tx[P1], PlanCentreY, FloatScaled{3});
}

void Point4() {
    Select(ThinPen(DarkGreen));
    DrawLine(tx[P4], tz[P4], tx[P4], PlanCentreY);
    DrawLine(tx[P2], OriginY, tx[P2], FrontY2());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(tx[P4], tz[P4], FloatScaled{3});
    Dot(tx[P4], PlanCentreY, FloatScaled{3});
    Dot(tx[P2], OriginY, FloatScaled{3});
    Dot(tx[P2], FrontY2(), FloatScaled{3});
    BarUnder2();
    const double y = FrontY2() + 8 * ScaleY;
    LabelsIn(
        BlackText, 17, Times, Regular,
        {{tx[P4], tz[P4], 10, -3, "4''"}, {tx[P4], PlanCentreY, 5, 3, "4'"}, {tx[P2] - 3 * ScaleX, y, 0, 0, "2'"}});
}

void CapParallelOfLevel() {
    const int level = (StepIndex - 9) / 2;
    if (level == 0) {
        CapLevelStep = 0.2 * (OriginY - tz[P4]);
        CapLevelY = OriginY - CapLevelStep;
    } else {
        CapLevelY -= CapLevelStep;
    }
    const int i = MeridianAt5 + 2 * level;
    tx[i] = CapParallel(CapLevelY);
    tz[i] = CapLevelY;
    Line(ThinPen(DarkGreen), 2 * AxisX - tx[i], tz[i], 2 * AxisX - tx[i], PlanCentreY);
    Select(ThinPen(Red));
    BowlParallel(tz[i], ParallelRadius);
}

void CapPointOfLevel() {
    const int level = (StepIndex - 10) / 2;
    const int i = P5 + 2 * level;
    tz[i] = tz[i - 1];
    tx[i] = MFrontalX(tz[i]);
    ty[i] = PlanCentreY + HalfChordAt(ParallelRadius, tx[i] - AxisX);
    Line(ThinPen(DarkGreen), tx[i], tz[i], tx[i], ty[i]);
    Select(ThinPen(Red));
    Dot(tx[i], tz[i], FloatScaled{3});
    Dot(tx[i], ty[i], FloatScaled{3});
    static const char* const Names[4][2] = {{"5''", "5'"}, {"6''", "6'"}, {"7''", "7'"}, {"8''", "8'"}};
    SelectTextColour(BlackText);
    if (level < 2)
        Labels(15, Times, Regular, {{tx[i], tz[i], -13, -13, Names[level][0]}, {tx[i], ty[i], -2, 4, Names[level][1]}});
    else Labels(15, Times, Regular, {{tx[i], tz[i], 4, 0, Names[level][0]}, {tx[i], ty[i], 4, -3, Names[level][1]}});
}

void CapSectionCurve() {
    CapCurve[0] = {Trunc(tx[P2]), Trunc(FrontY2())};
    CapLevelStep *= 0.05;
    for (int i = 2; i <= 198; i += 2) {
        const double y = OriginY - (i / 2) * CapLevelStep;
        tx[B] = CapParallel(y);
        const int x = Trunc(MFrontalX(y));
        CapCurve[i / 2] = {x, Trunc(HalfChordAt(ParallelRadius, x - AxisX) + PlanCentreY)};
    }
    CapCurve[100] = {Trunc(tx[P4]), Trunc(PlanCentreY)};
    Select(ThickPen(Magenta));
    DrawPointPath(CapCurve);
    Select(ThinPen(Red));
    for (int i : {P8, P7, P6, P5}) Dot(tx[i], ty[i], FloatScaled{3});
    Dot(tx[P2], FrontY2(), FloatScaled{3});
    Dot(tx[P4], PlanCentreY, FloatScaled{3});
}

void PointBPlan() {
    tx[B] = CapCurve[73].x + ScaleX;
    ty[B] = CapCurve[73].y;
    tz[B] = MFrontalY(tx[B]);
    Select(ThinPen(Black));
    Path({{tx[B], ty[B]}, {tx[B] + 15 * ScaleX, ty[B] + 60 * ScaleY}, {tx[B] + 35 * ScaleX, ty[B] + 60 * ScaleY}});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[B], ty[B], FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[B], ty[B], 20, 40, "B'"}});
}

void PointBFront() {
    Line(ThinPen(DarkGreen), tx[B], ty[B], tx[B], tz[B]);
    Select(ThinPen(Red));
    Dot(tx[B], ty[B], FloatScaled{3});
    Dot(tx[B], tz[B], FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[B], tz[B], -8, -23, "B''"}});
}

void CleanWithPoints() {
    WhiteRectPx(0, 0, 450 * ScaleX, ScreenHeight);
    DrawFigure();
    Select(ThickPen(Magenta));
    DrawLine(tx[P1], tz[P1], tx[P4], tz[P4]);
    EllipseArc();
    DrawPointPath(CapCurve);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : {A, B}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
    Select(ColorBrush(White));
    Dot(tx[P2], ty[P2], FloatScaled{3});
    Dot(tx[P2], OriginY, FloatScaled{3});
    Dot(tx[P3], ty[P3], FloatScaled{3});
    Dot(tx[P3], tz[P3], FloatScaled{3});
    Dot(tx[P1], PlanCentreY, FloatScaled{3});
    Dot(tx[P1], tz[P1], FloatScaled{3});
    for (int i : {P8, P7, P6, P5}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
    Dot(tx[P2], FrontY2(), FloatScaled{3});
    Dot(tx[P4], PlanCentreY, FloatScaled{3});
    Dot(tx[P4], tz[P4], FloatScaled{3});
    BarUnder2();
    MLabels();
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[B], tz[B], -8, -23, "B''"},
              {tx[B], ty[B], -10, 5, "B'"},
              {tx[A], ty[A], 12, -12, "A'"},
              {tx[A], tz[A], -5, -23, "A''"}});
    Labels(15, Times, Regular,
           {{tx[P8], tz[P8], 4, 0, "8''"},
            {tx[P8], ty[P8], 4, -3, "8'"},
            {tx[P7], tz[P7], 4, 0, "7''"},
            {tx[P7], ty[P7], -6, 4, "7'"},
            {tx[P6], tz[P6], -13, -13, "6''"},
            {tx[P6], ty[P6], -2, 4, "6'"},
            {tx[P5], tz[P5], -13, -13, "5''"},
            {tx[P5], ty[P5], -2, 4, "5'"}});
    const double y = FrontY2() + 8 * ScaleY;
    LabelsIn(BlackText, 17, Times, Regular,
             {{tx[P4], tz[P4], 10, -3, "4''"},
              {tx[P4], PlanCentreY, 5, 3, "4'"},
              {tx[P2] - 3 * ScaleX, y, 0, 0, "2'"},
              {tx[P3], tz[P3], 5, 1, "3''"},
              {tx[P3], ty[P3], 5, -2, "3'"},
              {tx[P1], tz[P1], -23, -8, "1''"},
              {tx[P2], OriginY, 5, 1, "2''"},
              {tx[P1], PlanCentreY, 5, 3, "1'"},
              {tx[P2], ty[P2], 5, -20, "2'"}});
}

void CleanWithAAndB() {
    WhiteRectPx(0, 0, 450 * ScaleX, ScreenHeight);
    DrawFigure();
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    for (int i : {A, B}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
    MLabels();
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[B], tz[B], -8, -23, "B''"},
              {tx[B], ty[B], -12, 5, "B'"},
              {tx[A], ty[A], 12, -12, "A'"},
              {tx[A], tz[A], -5, -23, "A''"}});
}

void VisibilityFront() {
    Line(ThickPen(White), MLeftX, MFrontLeftY, MRightX, MFrontRightY);
    // The white line notched the outline where m'' crossed it.
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(DarkBlue));
    DrawLine(MLeftX, MFrontLeftY, tx[P1], tz[P1]);
    DrawLine(tx[B], tz[B], MRightX, MFrontRightY);
    Line(DashedPen(Blue), tx[B], tz[B], tx[P1], tz[P1]);
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    Dot(tx[A], tz[A], FloatScaled{3});
    Dot(tx[B], tz[B], FloatScaled{3});
}

void VisibilityPlan() {
    const Crossings farCrossings = IntersectLineCircle({AxisX, PlanCentreY}, RimRadius, {MLeftX, MPlanLeftY},
                                                       MPlanSlope);
    tx[Far] = farCrossings.a.x;
    ty[Far] = farCrossings.a.y;
    Line(ThickPen(White), MLeftX, MPlanLeftY, MRightX, MPlanRightY);
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(DarkBlue));
    DrawLine(MLeftX, MFrontLeftY, tx[P1], tz[P1]);
    DrawLine(tx[B], tz[B], MRightX, MFrontRightY);
    DrawLine(MLeftX, MPlanLeftY, tx[Far], ty[Far]);
    DrawLine(tx[B], ty[B], MRightX, MPlanRightY);
    Select(DashedPen(Blue));
    DrawLine(tx[B], tz[B], tx[P1], tz[P1]);
    DrawLine(tx[B], ty[B], tx[Far], ty[Far]);
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    for (int i : {A, B}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
}

// clang-format off
const StepRoutine Steps[] = {
    GivenSolidAndLine, CuttingPlane, Points1And2, Point3, BowlSectionEllipse, PointAPlan, PointAFront, BowlConstructionErased, Point4, CapParallelOfLevel, CapPointOfLevel, CapParallelOfLevel,
    CapPointOfLevel, CapParallelOfLevel, CapPointOfLevel, CapParallelOfLevel, CapPointOfLevel, CapSectionCurve, PointBPlan, PointBFront,
    CleanWithPoints, CleanWithAAndB, VisibilityFront, VisibilityPlan,
};
// clang-format on

}  // namespace

void Illustration9_4() { RunStep(Steps); }

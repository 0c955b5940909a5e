// Illustration 9.4: a line meets a solid of revolution, a spherical bowl
// under a cap whose meridian is a quarter circle.  The frontal-projecting
// plane through m cuts the solid in a curve: on the bowl a circle (an
// ellipse in the horizontal view) through points 1, 2, 3, on the cap a
// curve through the parallels of points 4-8; A and B are where that curve
// crosses m'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// The level of the cap's parallel in work, design units.
double CapLevelY = 0;

// The point table, design units (X, Y the horizontal view, Z the frontal
// one): points 1-4 of the section, Far the second point where m'' meets the
// bowl's sphere, the centre of the section's ellipse, the meeting points A
// and B, for points 5-8 each the cap's meridian point at its level before
// it, and where m' enters the rim's circle.
// clang-format off
enum : int {
    Far, P1, P2, P3, P4, SectionCentre, A, MeridianAt5, P5, MeridianAt6, P6, MeridianAt7, P7, MeridianAt8, P8, B,
    RimEntry, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Free points of either view, through the one scale.
const View& d = plan;

// The solid, design units: its axis x and the centre y of its horizontal
// view; the axis between the views.  The bowl is the sphere about
// (AxisX, BowlCentreY) of BowlRadius in the front view, cut by the rim
// plane RimY at RimRadius, RimSlope the slope of the bowl's radius to the
// rim; the cap's meridian is the quarter circle of CapRadius.
double AxisX, PlanCentreY, ViewAxisY, BowlCentreY, BowlRadius, RimSlope, RimRadius, CapRadius, RimY;
// The line m: m'' from (MLeftX, MFrontLeftY) to (MRightX, MFrontRightY), m'
// from (MLeftX, MPlanLeftY) to (MRightX, MPlanRightY), and their slopes.
double MLeftX, MRightX, MFrontLeftY, MFrontRightY, MPlanLeftY, MPlanRightY, MFrontSlope, MPlanSlope;
// The ellipse arc of the bowl's circle in the horizontal view (centre x
// P[SectionCentre].x): its semi-axes and the slope of its end at 2'.
double SectionSemiX, SectionSemiY, SectionEndSlope;
// The radius of the parallel last found, and the spacing of the cap's
// parallels (a twentieth of it for the curve's points).
double ParallelRadius, CapLevelStep;
// The section's curve on the cap in the horizontal view, from 2' to 4', in
// design units, drawn through its points at their whole device pixels.
std::array<Pt, 101> CapPoints;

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
double FrontY2() { return 2 * PlanCentreY - P[P2].y; }
// The right quarter of the cap's meridian has its centre one unit left of
// the rim's end.
double RightCapCentreX() { return AxisX + RimRadius - 1; }

// The outline of the solid and its centre lines, without the line m.
void DrawSolid() {
    d.Line(ThinPen(Black), Pt{0, ViewAxisY}, Pt{440, ViewAxisY});
    Select(ThickPen(DarkBlue));
    d.CircleArc({AxisX, BowlCentreY}, BowlRadius, RimSlope - 1.53, RimSlope, SecondToFirst);
    d.CircleArc({AxisX - RimRadius, RimY - CapRadius}, CapRadius, UprightSlope, 0, FirstToFirst);
    d.CircleArc({RightCapCentreX(), RimY - CapRadius}, CapRadius, 0, UprightSlope, SecondToFirst);
    d.Line(Pt{AxisX - RimRadius + CapRadius, RimY - CapRadius}, Pt{AxisX + RimRadius - CapRadius, RimY - CapRadius});
    d.Line(Pt{AxisX - RimRadius, RimY}, Pt{AxisX + RimRadius, RimY});
    d.EllipseOutline({AxisX, PlanCentreY}, RimRadius);
    d.EllipseOutline({AxisX, PlanCentreY}, RimRadius - CapRadius);
}
void DrawCentreLines() {
    Select(DashDotPen(Black));
    // The plan's level centre line runs twenty pixels past the rim on the
    // left and ten on the right.
    LineAcross(d.MovedOnScreen(-20, 0), Pt{AxisX - RimRadius, PlanCentreY}, d.MovedOnScreen(10, 0),
               Pt{AxisX + RimRadius, PlanCentreY});
    d.Line(Pt{AxisX, 3}, Pt{AxisX, 600 - 5});
}
void DrawM(Pen pen) {
    Select(pen);
    d.Line(Pt{MLeftX, MFrontLeftY}, Pt{MRightX, MFrontRightY});
    d.Line(Pt{MLeftX, MPlanLeftY}, Pt{MRightX, MPlanRightY});
}
void DrawFigure() {
    DrawSolid();
    DrawM(ThickPen(DarkBlue));
    DrawCentreLines();
}
void MLabels() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic,
             {FreeLabel{{MLeftX + 3, MFrontLeftY - 28}, 0, 0, "m''"}, {{MLeftX + 3, MPlanLeftY + 18}, 0, 0, "m'"}});
}

// The ellipse arc from 2' to 1': the horizontal view of the bowl's circle.
void EllipseArc() {
    d.EllipseArc({P[SectionCentre].x, PlanCentreY}, SectionSemiX, SectionSemiY, SectionEndSlope, 0, FirstToSecond);
}

// The parallel through a point of the frontal view at level y of
// half-width r: its frontal chord and its full circle.
void BowlParallel(double y, double r) {
    d.Line(Pt{AxisX - r, y}, Pt{AxisX + r, y});
    d.EllipseOutline({AxisX, PlanCentreY}, r);
}

// The parallel of the cap at level y: ParallelRadius its radius, the meridian
// point's x returned.
double CapParallel(double y) {
    const Crossings meridianAtLevel = IntersectLineCircle({AxisX - RimRadius, RimY - CapRadius}, CapRadius, {0, y}, 0);
    ParallelRadius = AxisX - meridianAtLevel.b.x;
    return meridianAtLevel.b.x;
}

// The far horizontal view of 2, below the near one's mirror, with a bar
// under its label.
Pt Far2() { return {P[P2].x, FrontY2()}; }
void BarUnder2() { d.Line(ThinPen(Black), Far2() + Pt{-3, 8}, Far2() + Pt{8, 8}); }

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
    ViewAxisY = 215;
    AxisX = 240;
    PlanCentreY = 385;
    BowlRadius = 195;
    BowlCentreY = 200 - BowlRadius;
    RimRadius = 155;
    RimSlope = std::sqrt(BowlRadius * BowlRadius - RimRadius * RimRadius) / RimRadius;
    RimY = std::sqrt(BowlRadius * BowlRadius - RimRadius * RimRadius) + BowlCentreY;
    CapRadius = 105;
    MLeftX = 30;
    MFrontLeftY = 200;
    MRightX = 240 + RimRadius;
    MFrontRightY = 10;
    MPlanLeftY = 255;
    MPlanRightY = 555;
    DrawFigure();
    MLabels();
    Text9_4Page1();
}

void CuttingPlane() {
    MFrontSlope = (MFrontLeftY - MFrontRightY) / (MLeftX - MRightX);
    MPlanSlope = (MPlanLeftY - MPlanRightY) / (MLeftX - MRightX);
    const Crossings p1AndFar = IntersectLineCircle({AxisX, BowlCentreY}, BowlRadius, {MLeftX, MFrontLeftY},
                                                   MFrontSlope);
    front.Set(P1, p1AndFar.a);
    P[P1].y = PlanCentreY;
    front.Set(Far, p1AndFar.b);
    P[P2].x = MFrontalX(RimY);
    P[P2].z = RimY;
    P[P2].y = PlanCentreY - HalfChordAt(RimRadius, AxisX - P[P2].x);
    const Crossings pointsToP4 = IntersectLineCircle({RightCapCentreX(), RimY - CapRadius}, CapRadius,
                                                     {MLeftX, MFrontLeftY}, MFrontSlope);
    front.Set(P4, pointsToP4.a);
    P[P4].y = PlanCentreY;
    front.Line(ThickPen(Magenta), P1, P4);
}

void Points1And2() {
    Select(ThinPen(DarkGreen));
    d.Line(front.Stored(P1), plan.Stored(P1));
    d.Line(front.Stored(P2), plan.Stored(P2));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    BowlParallel(P[P1].z, AxisX - P[P1].x);
    d.Dots({front.Stored(P1), front.Stored(P2), plan.Stored(P1), plan.Stored(P2)});
    SelectTextColour(BlackText);
    d.Labels(17, Times, Regular,
             {FreeLabel{front.Stored(P1), -23, -8, "1''"},
              {front.Stored(P2), 5, 1, "2''"},
              {plan.Stored(P1), 5, 3, "1'"},
              {plan.Stored(P2), 5, -20, "2'"}});
}

void Point3() {
    P[P3].x = (P[P1].x + P[P2].x) / 2;
    P[P3].z = (P[P1].z + RimY) / 2;
    const Crossings bowlAtLevel3 = IntersectLineCircle({AxisX, BowlCentreY}, BowlRadius, {0, P[P3].z}, 0);
    ParallelRadius = AxisX - bowlAtLevel3.a.x;
    P[P3].y = PlanCentreY - HalfChordAt(ParallelRadius, AxisX - P[P3].x);
    Select(ThinPen(DarkGreen));
    d.Line(front.Stored(P3), plan.Stored(P3));
    d.Line(Pt{AxisX + ParallelRadius, P[P3].z}, Pt{AxisX + ParallelRadius, PlanCentreY});
    Select(ThinPen(Red));
    BowlParallel(P[P3].z, ParallelRadius);
    d.Dots({front.Stored(P3), plan.Stored(P3)});
    SelectTextColour(BlackText);
    d.Labels(17, Times, Regular, {FreeLabel{front.Stored(P3), 5, 1, "3''"}, {plan.Stored(P3), 5, -2, "3'"}});
}

void BowlSectionEllipse() {
    P[SectionCentre].x = (P[P1].x + P[Far].x) / 2;
    SectionSemiX = P[SectionCentre].x - P[P1].x;
    P[SectionCentre].z = MFrontalY(AxisX);
    const Crossings bowlAtCentreLevel = IntersectLineCircle({AxisX, BowlCentreY}, BowlRadius, {0, P[SectionCentre].z},
                                                            0);
    SectionSemiY = (AxisX - bowlAtCentreLevel.a.x) + 7;
    SectionEndSlope = (P[P2].y - PlanCentreY) / (P[P2].x - P[SectionCentre].x);
    Select(ThickPen(Magenta));
    EllipseArc();
    Select(ThinPen(Red));
    d.Dots({plan.Stored(P3), plan.Stored(P2), plan.Stored(P1)});
}

void PointAPlan() {
    const Crossings aOnSectionPlan = IntersectLineEllipse(P[SectionCentre].x, PlanCentreY, SectionSemiX, SectionSemiY,
                                                          MLeftX, MPlanLeftY, MPlanSlope);
    plan.Set(A, aOnSectionPlan.a);
    P[A].z = MFrontalY(P[A].x);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {A});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, 12, -12, "A'"}});
}

void PointAFront() {
    d.Line(ThinPen(DarkGreen), plan.Stored(A), front.Stored(A));
    d.Path(ThinPen(Black), {front.Stored(A), front.Stored(A) + Pt{-30, -50}, front.Stored(A) + Pt{-50, -50}});
    Select(ThinPen(Red));
    d.Dots({plan.Stored(A), front.Stored(A)});
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{A, -45, -70, "A''"}});
}

void BowlConstructionErased() {
    // The construction lines of points 1-3 and A go in white; where they
    // crossed the axis and the outlines small gaps stay until the redraw.
    Select(ThinPen(White));
    BowlParallel(P[P3].z, ParallelRadius);
    BowlParallel(P[P1].z, AxisX - P[P1].x);
    d.Line(plan.Stored(A), front.Stored(A));
    d.Line(front.Stored(P3), plan.Stored(P3));
    d.Line(Pt{AxisX + ParallelRadius, P[P3].z}, Pt{AxisX + ParallelRadius, PlanCentreY});
    d.Line(front.Stored(P1), plan.Stored(P1));
    d.Line(front.Stored(P2), plan.Stored(P2));
    Select(ThickPen(Magenta));
    EllipseArc();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({plan.Stored(A), front.Stored(A)});
    Select(ColorBrush(White));
    d.Dots({plan.Stored(P3), plan.Stored(P2), plan.Stored(P1)});
}

void Point4() {
    Select(ThinPen(DarkGreen));
    d.Line(front.Stored(P4), plan.Stored(P4));
    d.Line(front.Stored(P2), Far2());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({front.Stored(P4), plan.Stored(P4), front.Stored(P2), Far2()});
    BarUnder2();
    SelectTextColour(BlackText);
    d.Labels(
        17, Times, Regular,
        {FreeLabel{front.Stored(P4), 10, -3, "4''"}, {plan.Stored(P4), 5, 3, "4'"}, {Far2() + Pt{-3, 8}, 0, 0, "2'"}});
}

void CapParallelOfLevel() {
    const int level = StepRepeat();
    if (level == 0) {
        CapLevelStep = 0.2 * (RimY - P[P4].z);
        CapLevelY = RimY - CapLevelStep;
    } else {
        CapLevelY -= CapLevelStep;
    }
    const int i = MeridianAt5 + 2 * level;
    P[i].x = CapParallel(CapLevelY);
    P[i].z = CapLevelY;
    d.Line(ThinPen(DarkGreen), Pt{2 * AxisX - P[i].x, P[i].z}, Pt{2 * AxisX - P[i].x, PlanCentreY});
    Select(ThinPen(Red));
    BowlParallel(P[i].z, ParallelRadius);
}

void CapPointOfLevel() {
    const int level = StepRepeat();
    const int i = P5 + 2 * level;
    P[i].z = P[i - 1].z;
    P[i].x = MFrontalX(P[i].z);
    P[i].y = PlanCentreY + HalfChordAt(ParallelRadius, P[i].x - AxisX);
    d.Line(ThinPen(DarkGreen), front.Stored(i), plan.Stored(i));
    Select(ThinPen(Red));
    d.Dots({front.Stored(i), plan.Stored(i)});
    static const char* const Names[4][2] = {{"5''", "5'"}, {"6''", "6'"}, {"7''", "7'"}, {"8''", "8'"}};
    SelectTextColour(BlackText);
    if (level < 2)
        d.Labels(15, Times, Regular,
                 {FreeLabel{front.Stored(i), -13, -13, Names[level][0]}, {plan.Stored(i), -2, 4, Names[level][1]}});
    else
        d.Labels(15, Times, Regular,
                 {FreeLabel{front.Stored(i), 4, 0, Names[level][0]}, {plan.Stored(i), 4, -3, Names[level][1]}});
}

void CapSectionCurve() {
    CapPoints[0] = Far2();
    CapLevelStep *= 0.05;
    for (int i = 2; i <= 198; i += 2) {
        const double y = RimY - (i / 2) * CapLevelStep;
        CapParallel(y);
        const double x = MFrontalX(y);
        CapPoints[i / 2] = {x, HalfChordAt(ParallelRadius, x - AxisX) + PlanCentreY};
    }
    CapPoints[100] = plan.Stored(P4);
    Select(ThickPen(Magenta));
    d.PointPath(CapPoints);
    Select(ThinPen(Red));
    for (int i : {P8, P7, P6, P5}) plan.Dots({i});
    d.Dots({Far2(), plan.Stored(P4)});
}

void PointBPlan() {
    // B' one unit right of the curve's 73rd point, where the curve crosses m'.
    plan.Set(B, CapPoints[73] + Pt{1, 0});
    P[B].z = MFrontalY(P[B].x);
    d.Path(ThinPen(Black), {plan.Stored(B), plan.Stored(B) + Pt{15, 60}, plan.Stored(B) + Pt{35, 60}});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {B});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{B, 20, 40, "B'"}});
}

void PointBFront() {
    d.Line(ThinPen(DarkGreen), plan.Stored(B), front.Stored(B));
    Select(ThinPen(Red));
    d.Dots({plan.Stored(B), front.Stored(B)});
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{B, -8, -23, "B''"}});
}

void CleanWithPoints() {
    ClearUpToPage(450, 0);
    DrawFigure();
    Select(ThickPen(Magenta));
    front.Line(P1, P4);
    EllipseArc();
    d.PointPath(CapPoints);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : {A, B}) d.Dots({plan.Stored(i), front.Stored(i)});
    Select(ColorBrush(White));
    d.Dots({plan.Stored(P2), front.Stored(P2), plan.Stored(P3), front.Stored(P3), plan.Stored(P1), front.Stored(P1)});
    for (int i : {P8, P7, P6, P5}) d.Dots({plan.Stored(i), front.Stored(i)});
    d.Dots({Far2(), plan.Stored(P4), front.Stored(P4)});
    BarUnder2();
    MLabels();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic,
             {FreeLabel{front.Stored(B), -8, -23, "B''"},
              {plan.Stored(B), -10, 5, "B'"},
              {plan.Stored(A), 12, -12, "A'"},
              {front.Stored(A), -5, -23, "A''"}});
    d.Labels(15, Times, Regular,
             {FreeLabel{front.Stored(P8), 4, 0, "8''"},
              {plan.Stored(P8), 4, -3, "8'"},
              {front.Stored(P7), 4, 0, "7''"},
              {plan.Stored(P7), -6, 4, "7'"},
              {front.Stored(P6), -13, -13, "6''"},
              {plan.Stored(P6), -2, 4, "6'"},
              {front.Stored(P5), -13, -13, "5''"},
              {plan.Stored(P5), -2, 4, "5'"}});
    d.Labels(17, Times, Regular,
             {FreeLabel{front.Stored(P4), 10, -3, "4''"},
              {plan.Stored(P4), 5, 3, "4'"},
              {Far2() + Pt{-3, 8}, 0, 0, "2'"},
              {front.Stored(P3), 5, 1, "3''"},
              {plan.Stored(P3), 5, -2, "3'"},
              {front.Stored(P1), -23, -8, "1''"},
              {front.Stored(P2), 5, 1, "2''"},
              {plan.Stored(P1), 5, 3, "1'"},
              {plan.Stored(P2), 5, -20, "2'"}});
}

void CleanWithAAndB() {
    ClearUpToPage(450, 0);
    DrawFigure();
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    for (int i : {A, B}) d.Dots({plan.Stored(i), front.Stored(i)});
    MLabels();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic,
             {FreeLabel{front.Stored(B), -8, -23, "B''"},
              {plan.Stored(B), -12, 5, "B'"},
              {plan.Stored(A), 12, -12, "A'"},
              {front.Stored(A), -5, -23, "A''"}});
}

void VisibilityFront() {
    d.Line(ThickPen(White), Pt{MLeftX, MFrontLeftY}, Pt{MRightX, MFrontRightY});
    // The white line notched the outline where m'' crossed it.
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(DarkBlue));
    d.Line(Pt{MLeftX, MFrontLeftY}, front.Stored(P1));
    d.Line(front.Stored(B), Pt{MRightX, MFrontRightY});
    front.Line(DashedPen(Blue), B, P1);
    front.Dots(ThinPen(Blue), ColorBrush(White), {A, B});
}

void VisibilityPlan() {
    plan.Set(RimEntry, IntersectLineCircle({AxisX, PlanCentreY}, RimRadius, {MLeftX, MPlanLeftY}, MPlanSlope).a);
    d.Line(ThickPen(White), Pt{MLeftX, MPlanLeftY}, Pt{MRightX, MPlanRightY});
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(DarkBlue));
    d.Line(Pt{MLeftX, MFrontLeftY}, front.Stored(P1));
    d.Line(front.Stored(B), Pt{MRightX, MFrontRightY});
    d.Line(Pt{MLeftX, MPlanLeftY}, plan.Stored(RimEntry));
    d.Line(plan.Stored(B), Pt{MRightX, MPlanRightY});
    Select(DashedPen(Blue));
    front.Line(B, P1);
    plan.Line(B, RimEntry);
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    for (int i : {A, B}) d.Dots({plan.Stored(i), front.Stored(i)});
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

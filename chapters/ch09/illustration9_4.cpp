// Illustration 9.4: a line meets a solid of revolution, a spherical bowl
// under a cap whose meridian is a quarter circle.  The frontal-projecting
// plane through m cuts the solid in a curve: on the bowl a circle (an
// ellipse in the horizontal view) through points 1, 2, 3, on the cap a
// curve through the parallels of points 4-8; A and B are where that curve
// crosses m'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <array>
#include <cmath>

namespace {

// ---------------------------------------------------------------- givens
// The solid, design units: its axis x and the centre y of its horizontal
// view; the axis between the views.  The bowl is the sphere about
// (AxisX, BowlCentreY) of BowlRadius in the front view, cut by the rim
// plane at RimRadius; the cap's meridian is the quarter circle of
// CapRadius.
constexpr double ViewAxisY = 215, AxisX = 240, PlanCentreY = 385;
constexpr double BowlRadius = 195, BowlCentreY = 200 - BowlRadius, RimRadius = 155, CapRadius = 105;
// The line m: m'' from (MLeftX, MFrontLeftY) to (MRightX, MFrontRightY), m'
// from (MLeftX, MPlanLeftY) to (MRightX, MPlanRightY), and their slopes.
constexpr double MLeftX = 30, MRightX = AxisX + RimRadius;
constexpr double MFrontLeftY = 200, MFrontRightY = 10, MPlanLeftY = 255, MPlanRightY = 555;
constexpr double MFrontSlope = (MFrontLeftY - MFrontRightY) / (MLeftX - MRightX);
constexpr double MPlanSlope = (MPlanLeftY - MPlanRightY) / (MLeftX - MRightX);
// The cap's parallels of points 5-8 stand a fifth of the way from the rim
// to point 4 apart, the curve's samples a twentieth of that.
constexpr int CapLevels = 4, CapSamples = 100;
constexpr double CapLevelShare = 0.2, CapSampleShare = 0.05;
// As the figure draws them: the bowl's outline arc starts at a slope this
// much below the rim's; the right quarter of the cap's meridian has its
// centre one unit left of the rim's end; the section's ellipse is drawn
// this much wider across than the bowl's parallel through its centre; the
// figure places B' 1.01 to the right of where the cap's curve crosses m'.
constexpr double BowlArcStartBelowRim = 1.53, CapCentreInset = 1, SectionWidening = 7;
constexpr Pt BRightOfCrossing = {1.01, 0};
// The solid's axis runs from this height down to this one.
constexpr double AxisTop = 3, AxisBottom = 600 - 5;

// The rim plane's height and the slope of the bowl's radius to the rim.
const double RimY = HalfChordAt(BowlRadius, RimRadius) + BowlCentreY;
const double RimSlope = HalfChordAt(BowlRadius, RimRadius) / RimRadius;

// ---------------------------------------------------------- construction
// The point table, design units (X, Y the horizontal view, Z the frontal
// one): points 1-4 of the section, Far the second point where m'' meets the
// bowl's sphere, the centre of the section's ellipse, the meeting points A
// and B, and where m' enters the rim's circle; for points 5-8 the cap's
// meridian point at each one's level, and the points themselves.
enum : int { Far, P1, P2, P3, P4, SectionCentre, A, B, RimEntry, SingleCount };
constexpr PointFamily CapMeridian{SingleCount, CapLevels}, CapPoint{CapMeridian.End(), CapLevels};
constexpr int PointCount = CapPoint.End();

// The points of m'' at x and at height y.
constexpr Pt MFrontLeft = {MLeftX, MFrontLeftY};
double MFrontalY(double x) { return PointAtX(MFrontLeft, MFrontSlope, x).y; }
double MFrontalX(double y) { return PointAtY(MFrontLeft, MFrontSlope, y).x; }
double RightCapCentreX() { return AxisX + RimRadius - CapCentreInset; }
// The radius of the bowl's parallel at frontal height y.
double BowlParallelRadius(double y) { return AxisX - LineMeetsCircle({AxisX, BowlCentreY}, BowlRadius, {0, y}, 0).a.x; }
// The x where the cap's parallel at frontal height y meets the meridian's
// left quarter.
double CapMeridianX(double y) {
    return LineMeetsCircle({AxisX - RimRadius, RimY - CapRadius}, CapRadius, {0, y}, 0).b.x;
}
// The spacing of the cap's parallels.
double CapLevelStep(const PointTable<PointCount>& t) { return CapLevelShare * (RimY - t[P4].z); }
// Sample k of the section's curve on the cap in the horizontal view: on
// m'' at the k-th fine level below the rim, carried by its parallel.
Pt CapSample(const PointTable<PointCount>& t, int k) {
    const double y = RimY - k * (CapLevelStep(t) * CapSampleShare);
    const double x = MFrontalX(y);
    return {x, HalfChordAt(AxisX - CapMeridianX(y), x - AxisX) + PlanCentreY};
}
// The ellipse arc of the bowl's circle in the horizontal view, about
// SectionCentre: its semi-axes and the slope of its end at 2'.
double SectionSemiX(const PointTable<PointCount>& t) { return t[SectionCentre].x - t[P1].x; }
double SectionSemiY(const PointTable<PointCount>& t) {
    return BowlParallelRadius(t[SectionCentre].z) + SectionWidening;
}
double SectionEndSlope(const PointTable<PointCount>& t) {
    return (t[P2].y - PlanCentreY) / (t[P2].x - t[SectionCentre].x);
}

// m'' meets the bowl's sphere in 1 (and Far) and the rim plane in 2, the
// cap's right quarter in 4; 3 halfway between 1 and the rim; the bowl's
// circle through 1, 2, 3 is the ellipse about the centre of 1 and Far, and
// meets m' in A; the cap's parallels carry 5-8 and the curve on to 4,
// which meets m' in B; m' enters the rim's circle for the visibility.  It
// runs once, as the program starts.
PointTable<PointCount> Construct() {
    PointTable<PointCount> t;
    const Crossings p1AndFar = LineMeetsCircle({AxisX, BowlCentreY}, BowlRadius, {MLeftX, MFrontLeftY}, MFrontSlope);
    t[P1] = Pt3{p1AndFar.a.x, PlanCentreY, p1AndFar.a.y};
    t[Far] = Pt3{p1AndFar.b.x, 0, p1AndFar.b.y};
    const double x2 = MFrontalX(RimY);
    t[P2] = Pt3{x2, PlanCentreY - HalfChordAt(RimRadius, AxisX - x2), RimY};
    const Crossings pointsToP4 = LineMeetsCircle({RightCapCentreX(), RimY - CapRadius}, CapRadius,
                                                 {MLeftX, MFrontLeftY}, MFrontSlope);
    t[P4] = Pt3{pointsToP4.a.x, PlanCentreY, pointsToP4.a.y};
    // 3 on m'' midway between 1'' and 2''.
    const Pt front3 = Midpoint(ProjectionOf(t[P1], Projection::Front), {t[P2].x, RimY});
    t[P3] = {front3.x, PlanCentreY - HalfChordAt(BowlParallelRadius(front3.y), AxisX - front3.x), front3.y};

    t[SectionCentre] = {Midpoint(ProjectionOf(t[P1], Projection::Front), ProjectionOf(t[Far], Projection::Front)).x, 0,
                        MFrontalY(AxisX)};
    const Crossings aOnSectionPlan = LineMeetsEllipse({t[SectionCentre].x, PlanCentreY}, SectionSemiX(t),
                                                      SectionSemiY(t), {MLeftX, MPlanLeftY}, MPlanSlope);
    t[A] = Pt3{aOnSectionPlan.a.x, aOnSectionPlan.a.y, MFrontalY(aOnSectionPlan.a.x)};

    const double levelStep = CapLevelStep(t);
    double level = RimY;
    for (int k = 0; k < CapLevels; ++k) {
        level -= levelStep;
        const double meridianX = CapMeridianX(level);
        t[CapMeridian(k)] = Pt3{meridianX, 0, level};
        const double x = MFrontalX(level);
        t[CapPoint(k)] = Pt3{x, PlanCentreY + HalfChordAt(AxisX - meridianX, x - AxisX), level};
    }
    // B: where the cap's curve (its samples between 2' and 4') crosses m'.
    std::array<Pt, CapSamples - 1> samples{};
    for (int k = 1; k < CapSamples; ++k) samples[k - 1] = CapSample(t, k);
    const Pt crossing = PathMeetsLine(samples.data(), CapSamples - 1, {MLeftX, MPlanLeftY}, MPlanSlope).a;
    const Pt b = crossing + BRightOfCrossing;
    t[B] = Pt3{b.x, b.y, MFrontalY(b.x)};
    const Pt rimEntry = LineMeetsCircle({AxisX, PlanCentreY}, RimRadius, {MLeftX, MPlanLeftY}, MPlanSlope).a;
    t[RimEntry] = Pt3{rimEntry.x, rimEntry.y, 0};
    return t;
}
PointTable<PointCount> P = Construct();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Free points of either view, through the one scale.
const View& d = plan;

// The far horizontal view of 2, below the near one's mirror.
Pt Far2() { return {P[P2].x, 2 * PlanCentreY - P[P2].y}; }

// The section's curve on the cap in the horizontal view, from 2' (its far
// view) to 4', drawn through its points.
using CapCurve = std::array<Pt, CapSamples + 1>;
CapCurve TraceCapCurve() {
    CapCurve c{};
    c[0] = Far2();
    for (int k = 1; k < CapSamples; ++k) c[k] = CapSample(P, k);
    c[CapSamples] = plan.Stored(P4);
    return c;
}
const CapCurve CapPoints = TraceCapCurve();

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

// The outline of the solid and its centre lines, without the line m.
void DrawSolid() {
    d.Line(ThinPen(Black), Pt{0, ViewAxisY}, Pt{440, ViewAxisY});
    Select(ThickPen(DarkBlue));
    d.Arc({AxisX, BowlCentreY}, BowlRadius, RimSlope - BowlArcStartBelowRim, RimSlope, SecondToFirst);
    d.Arc({AxisX - RimRadius, RimY - CapRadius}, CapRadius, UprightSlope, 0, FirstToFirst);
    d.Arc({RightCapCentreX(), RimY - CapRadius}, CapRadius, 0, UprightSlope, SecondToFirst);
    d.Line(Pt{AxisX - RimRadius + CapRadius, RimY - CapRadius}, Pt{AxisX + RimRadius - CapRadius, RimY - CapRadius});
    d.Line(Pt{AxisX - RimRadius, RimY}, Pt{AxisX + RimRadius, RimY});
    d.Circle({AxisX, PlanCentreY}, RimRadius);
    d.Circle({AxisX, PlanCentreY}, RimRadius - CapRadius);
}
void DrawCentreLines() {
    Select(DashDotPen(Black));
    // The plan's level centre line runs past the rim by steps of the
    // screen: twenty on the left, ten on the right.
    LineBetweenViews(MovedOnScreen(d, {-20, 0}), Pt{AxisX - RimRadius, PlanCentreY}, MovedOnScreen(d, {10, 0}),
                     Pt{AxisX + RimRadius, PlanCentreY});
    d.Line(Pt{AxisX, AxisTop}, Pt{AxisX, AxisBottom});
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
    d.Arc({P[SectionCentre].x, PlanCentreY}, SectionSemiX(P), SectionSemiY(P), SectionEndSlope(P), 0, FirstToSecond);
}

// The parallel through a point of the frontal view at level y of
// half-width r: its frontal chord and its full circle.
void BowlParallel(double y, double r) {
    d.Line(Pt{AxisX - r, y}, Pt{AxisX + r, y});
    d.Circle({AxisX, PlanCentreY}, r);
}

// The bar under the label of the far horizontal view of 2.
void BarUnder2() { d.Line(ThinPen(Black), Far2() + Pt{-3, 8}, Far2() + Pt{8, 8}); }

const PageDescription Page1 = {.height = HeightAbove165(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.4", Page1);

}  // namespace

void Text9_4Page1() { PrintPage(Page1); }

namespace {

// The names of points 1 to 3 in both views.
const LabelInView Points1And2Names[] = {{&front, {P1, -23, -8, "1''"}},
                                        {&front, {P2, 5, 1, "2''"}},
                                        {&plan, {P1, 5, 3, "1'"}},
                                        {&plan, {P2, 5, -20, "2'"}}};
const LabelInView Point3Names[] = {{&front, {P3, 5, 1, "3''"}}, {&plan, {P3, 5, -2, "3'"}}};

void GivenSolidAndLine() {
    SetCaption("    9.4  Прямая  и  тело  вращения");
    DrawFigure();
    MLabels();
    Text9_4Page1();
}

void CuttingPlane() { front.Line(ThickPen(Magenta), P1, P4); }

void Points1And2() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, P1);
    TwoViewLink(ThinPen(DarkGreen), front, plan, P2);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    BowlParallel(P[P1].z, AxisX - P[P1].x);
    d.Dots({front.Stored(P1), front.Stored(P2), plan.Stored(P1), plan.Stored(P2)});
    SelectTextColour(BlackText);
    LabelsInViews(17, Times, Regular, Points1And2Names);
}

void Point3() {
    const double radius3 = BowlParallelRadius(P[P3].z);
    TwoViewLink(ThinPen(DarkGreen), front, plan, P3);
    d.Line(Pt{AxisX + radius3, P[P3].z}, Pt{AxisX + radius3, PlanCentreY});
    Select(ThinPen(Red));
    BowlParallel(P[P3].z, radius3);
    d.Dots({front.Stored(P3), plan.Stored(P3)});
    SelectTextColour(BlackText);
    LabelsInViews(17, Times, Regular, Point3Names);
}

void BowlSectionEllipse() {
    Select(ThickPen(Magenta));
    EllipseArc();
    Select(ThinPen(Red));
    d.Dots({plan.Stored(P3), plan.Stored(P2), plan.Stored(P1)});
}

const TableLabel PointAPlanNames[] = {{A, 12, -12, "A'"}};
void PointAPlan() {
    plan.Dot(A, Red);
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, PointAPlanNames);
}

const TableLabel PointAFrontNames[] = {{A, -45, -70, "A''"}};
void PointAFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, A);
    d.Path(ThinPen(Black), {front.Stored(A), front.Stored(A) + Pt{-30, -50}, front.Stored(A) + Pt{-50, -50}});
    Select(ThinPen(Red));
    d.Dots({plan.Stored(A), front.Stored(A)});
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, PointAFrontNames);
}

void BowlConstructionErased() {
    // The construction lines of points 1-3 and A go in white; where they
    // crossed the axis and the outlines small gaps stay until the redraw.
    const double radius3 = BowlParallelRadius(P[P3].z);
    Select(ThinPen(White));
    BowlParallel(P[P3].z, radius3);
    BowlParallel(P[P1].z, AxisX - P[P1].x);
    d.Line(plan.Stored(A), front.Stored(A));
    d.Line(front.Stored(P3), plan.Stored(P3));
    d.Line(Pt{AxisX + radius3, P[P3].z}, Pt{AxisX + radius3, PlanCentreY});
    d.Line(front.Stored(P1), plan.Stored(P1));
    d.Line(front.Stored(P2), plan.Stored(P2));
    Select(ThickPen(Magenta));
    EllipseArc();
    d.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(A), front.Stored(A)});
    Select(ColorBrush(White));
    d.Dots({plan.Stored(P3), plan.Stored(P2), plan.Stored(P1)});
}

void Point4() {
    Select(ThinPen(DarkGreen));
    d.Line(front.Stored(P4), plan.Stored(P4));
    d.Line(front.Stored(P2), Far2());
    d.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(P4), plan.Stored(P4), front.Stored(P2), Far2()});
    BarUnder2();
    SelectTextColour(BlackText);
    d.Labels(
        17, Times, Regular,
        {FreeLabel{front.Stored(P4), 10, -3, "4''"}, {plan.Stored(P4), 5, 3, "4'"}, {Far2() + Pt{-3, 8}, 0, 0, "2'"}});
}

// The parallel of the cap at the level of point 5, 6, 7 or 8, one a press:
// the link from its right end down to the plan's centre line, its chord
// and its circle.
void CapParallelOfLevel() {
    const int m = CapMeridian(StepRepeat());
    const double rightX = 2 * AxisX - P[m].x;
    d.Line(ThinPen(DarkGreen), Pt{rightX, P[m].z}, Pt{rightX, PlanCentreY});
    Select(ThinPen(Red));
    BowlParallel(P[m].z, AxisX - P[m].x);
}

// Point 5, 6, 7 or 8 where m'' crosses that parallel, carried to the plan.
void CapPointOfLevel() {
    const int level = StepRepeat();
    const int i = CapPoint(level);
    d.Line(ThinPen(DarkGreen), front.Stored(i), plan.Stored(i));
    Select(ThinPen(Red));
    d.Dots({front.Stored(i), plan.Stored(i)});
    static const char* const Names[CapLevels][2] = {{"5''", "5'"}, {"6''", "6'"}, {"7''", "7'"}, {"8''", "8'"}};
    SelectTextColour(BlackText);
    if (level < 2)
        d.Labels(15, Times, Regular,
                 {FreeLabel{front.Stored(i), -13, -13, Names[level][0]}, {plan.Stored(i), -2, 4, Names[level][1]}});
    else
        d.Labels(15, Times, Regular,
                 {FreeLabel{front.Stored(i), 4, 0, Names[level][0]}, {plan.Stored(i), 4, -3, Names[level][1]}});
}

void CapSectionCurve() {
    Select(ThickPen(Magenta));
    d.Path(CapPoints);
    Select(ThinPen(Red));
    for (int k = CapLevels - 1; k >= 0; --k) plan.Dots({CapPoint(k)});
    d.Dots({Far2(), plan.Stored(P4)});
}

const TableLabel PointBPlanNames[] = {{B, 20, 40, "B'"}};
void PointBPlan() {
    d.Path(ThinPen(Black), {plan.Stored(B), plan.Stored(B) + Pt{15, 60}, plan.Stored(B) + Pt{35, 60}});
    plan.Dot(B, Red);
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, PointBPlanNames);
}

const TableLabel PointBFrontNames[] = {{B, -8, -23, "B''"}};
void PointBFront() {
    d.Line(ThinPen(DarkGreen), plan.Stored(B), front.Stored(B));
    Select(ThinPen(Red));
    d.Dots({plan.Stored(B), front.Stored(B)});
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, PointBFrontNames);
}

void CleanWithPoints() {
    ClearUpToPage(450, 0);
    DrawFigure();
    Select(ThickPen(Magenta));
    front.Line(P1, P4);
    EllipseArc();
    d.Path(CapPoints);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : {A, B}) d.Dots({plan.Stored(i), front.Stored(i)});
    Select(ColorBrush(White));
    d.Dots({plan.Stored(P2), front.Stored(P2), plan.Stored(P3), front.Stored(P3), plan.Stored(P1), front.Stored(P1)});
    for (int k = CapLevels - 1; k >= 0; --k) d.Dots({plan.Stored(CapPoint(k)), front.Stored(CapPoint(k))});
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
             {FreeLabel{front.Stored(CapPoint(3)), 4, 0, "8''"},
              {plan.Stored(CapPoint(3)), 4, -3, "8'"},
              {front.Stored(CapPoint(2)), 4, 0, "7''"},
              {plan.Stored(CapPoint(2)), -6, 4, "7'"},
              {front.Stored(CapPoint(1)), -13, -13, "6''"},
              {plan.Stored(CapPoint(1)), -2, 4, "6'"},
              {front.Stored(CapPoint(0)), -13, -13, "5''"},
              {plan.Stored(CapPoint(0)), -2, 4, "5'"}});
    d.Labels(
        17, Times, Regular,
        {FreeLabel{front.Stored(P4), 10, -3, "4''"}, {plan.Stored(P4), 5, 3, "4'"}, {Far2() + Pt{-3, 8}, 0, 0, "2'"}});
    LabelsInViews(17, Times, Regular, Point3Names);
    LabelsInViews(17, Times, Regular, Points1And2Names);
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

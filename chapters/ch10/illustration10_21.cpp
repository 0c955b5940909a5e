// Illustration 10.21: the circular sections of an elliptic cone.  An
// oblique circular cone has a second family of circular sections besides its
// parallels: the sphere on a parallel as a great circle meets the cone in a
// second circle, seen in the front view as a chord of the sphere's outline.
// The steps find its centre, radius and plan (an ellipse), the frontally
// projecting plane S2 carrying it and the level plane S1 of the parallel,
// and end with a clean picture.
//
// Design units: the cone's lengths and its table of points; the kit scales
// them when it draws.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace ill10_21 {
// The plan tangents from the apex to the base, and the slope of the first.
Pt Tangent1{}, Tangent2{};
double TangentSlope = 0;
// The parallel (its centre and radius) that is a great circle of the
// sphere; the second circle: its radius, the radius of the level section
// through its centre, the plan ellipse's semi-axis in depth and the slope
// of the plan tangent to it.
Pt ParallelCentre{};  // in the front view; in the plan it lies at PlanCentreY
double ParallelRadius = 0;
double SecondCircleRadius = 0, LevelCircleRadius = 0, PlanSemiAxis = 0, EllipseTangentSlope = 0;
// The slope of the second circle's chord (the trace of S2) in the front view.
double ChordSlope = 0;
PointTable<PointCount> P;
}  // namespace ill10_21

using namespace ill10_21;

namespace {

// Free points of both views and the table's plan (X, Y); the front view's
// entries are at (X, Z).
const View d(DesignUnits, P, Projection::Plan);

// The projection axis x: its height, and its right end beyond the cone.
double AxisY = 0, AxisRight = 0;


// The cone: its base circle (centre in the plan, radius, ends on the axis),
// its apex, the slopes of its contour generators in the front view.
double BaseRadius = 0, BaseCentreX = 0, PlanCentreY = 0, BaseLeft = 0, BaseRight = 0;
Pt Apex{};  // in the front view; in the plan it lies at PlanCentreY
double LeftGeneratorSlope = 0, RightGeneratorSlope = 0;

// The named points.
double Point1X() { return ParallelCentre.x - ParallelRadius; }  // 1''
double Point2X() { return ParallelCentre.x + ParallelRadius; }  // 2''

void BaseFarArc() { d.CircleArc({BaseCentreX, PlanCentreY}, BaseRadius, TangentSlope, -TangentSlope, FirstToFirst); }
void BaseNearArc() { d.CircleArc({BaseCentreX, PlanCentreY}, BaseRadius, -TangentSlope, TangentSlope, FirstToFirst); }
void ParallelFarArc() {
    d.CircleArc({ParallelCentre.x, PlanCentreY}, ParallelRadius, TangentSlope, -TangentSlope, FirstToFirst);
}
void ParallelNearArc() {
    d.CircleArc({ParallelCentre.x, PlanCentreY}, ParallelRadius, -TangentSlope, TangentSlope, FirstToFirst);
}
void EllipseFarArc() {
    d.EllipseArc({P[SecondCentre].x, PlanCentreY}, SecondCircleRadius, PlanSemiAxis, EllipseTangentSlope,
                 -EllipseTangentSlope, FirstToSecond);
}
void EllipseNearArc() {
    d.EllipseArc({P[SecondCentre].x, PlanCentreY}, SecondCircleRadius, PlanSemiAxis, EllipseTangentSlope,
                 -EllipseTangentSlope, SecondToFirst);
}
void TangentGenerators() {
    d.Line(Pt{Apex.x, PlanCentreY}, Tangent1);
    d.Line(Pt{Apex.x, PlanCentreY}, Tangent2);
}
void AxisBesideGap() {
    d.ProjectionAxis(AxisY, BaseLeft);
    d.Line(Pt{BaseRight, AxisY}, Pt{AxisRight, AxisY});
}
void ConeAxes() {
    d.Line(Pt{BaseCentreX, AxisY}, Apex);
    d.Line(Pt{BaseCentreX, PlanCentreY}, Pt{Apex.x, PlanCentreY});
}
void VertexMarks() {
    d.Dots({{Apex.x - 1, PlanCentreY}}, 2);
    d.Dots({{Apex.x, Apex.y + 1}}, 2);
}
void ApexLabelsOfSurfaces() {
    d.Labels(20, Times, Italic, {FreeLabel{{345, 8}, 0, 0, "S''"}, {{357, 425}, 0, 0, "S'"}});
}
void Chord() { d.Line(Pt{P[Point3].x, P[Point3].z}, Pt{P[Point4].x, P[Point4].z}); }
void TracesOfS2() { d.Path({{P[TraceEnd].x, P[TraceEnd].z}, {P[TraceFoot].x, AxisY}, {P[TraceFoot].x, 330}}); }
// A leader from (x, y) to the corner (cx, cy) and a shelf on to (ex, cy).
void ShelfLeader(double x, double y, double cx, double cy, double ex) { d.Path({{x, y}, {cx, cy}, {ex, cy}}); }

// ------------------------------------------------------------ text pages

const TextLine Page1Lines[] = {
    {460, 10, "Рассмотрим  наклонный  круговой конус."},
    {425, 30, "Его  плоскость  симметрии  можно  считать"},
    {425, 50, "фронтальной  плоскостью  уровня.  Такой"},
    {425, 70, "конус  –  квадрика:  его  нормальное  сече-"},
    {425, 90, "ние  –  эллипс."},
};
const TextLine Page2Lines[] = {
    {460, 115, "Через параллель конуса  проведём сферу."},
    {425, 135, "Она  пересекает  конус  ещё  по  одной  кони-"},
    {425, 155, "ке  –  окружности  меньшего  радиуса,  кото-"},
    {425, 175, "рая  проецируется  на  фронтальную  плос-"},
    {425, 195, "кость  хордой  очерка  сферы."},
    {460, 215, "Таким образом, эллиптический конус мо-"},
    {425, 235, "жет  соединять  две  трубы  разного  диа-"},
    {425, 255, "метра,  идущие  в  разных  направлениях."},
};
const PageDescription Page1 = {.height = SteppedBody10, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("10.21", Page1);
const PageDescription Page2 = {.height = SteppedHeight(20.5, 21.5, 21.5, 21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines};
MORLIN_PAGE("10.21", Page2);

}  // namespace

void Text10_21Page1() { PrintPage(Page1); }

void Text10_21Page2() { PrintPage(Page2); }

namespace {

void GivenCone() {
    SetCaption("10.21  Круговые  сечения  эллиптического  конуса");
    AxisY = 280;
    AxisRight = 380;
    BaseRadius = 115;
    BaseCentreX = 150;
    PlanCentreY = AxisY + BaseRadius + 40;
    BaseLeft = BaseCentreX - BaseRadius;
    BaseRight = BaseCentreX + BaseRadius;
    const double apexDX = 200, apexDY = 250;
    Apex = {BaseCentreX + apexDX, AxisY - apexDY};
    const Crossings contourTangents = EllipseTangentsFromPoint(BaseCentreX, PlanCentreY, BaseRadius, BaseRadius, Apex.x,
                                                               PlanCentreY);
    Tangent1 = contourTangents.a;
    Tangent2 = contourTangents.b;
    TangentSlope = (Tangent1.y - PlanCentreY) / (Tangent1.x - BaseCentreX);
    Select(ThickPen(DarkBlue));
    BaseFarArc();
    { d.Path({{BaseLeft, AxisY}, {BaseRight, AxisY}, Apex, {BaseLeft, AxisY}}); }
    TangentGenerators();
    Select(DashedPen(Blue));
    BaseNearArc();
    Select(AxisPen);
    ConeAxes();
    Select(ThinPen(Black));
    AxisBesideGap();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    VertexMarks();
    d.Dots({{BaseCentreX, PlanCentreY}}, 2);
    d.Dots({{BaseCentreX, AxisY}}, 2);
    SelectTextColour(BlackText);
    ApexLabelsOfSurfaces();
    Text10_21Page1();
}

void ParallelOfCone() {
    const double ratio = 0.65;
    ParallelCentre.x = ratio * BaseCentreX + (1 - ratio) * Apex.x;
    ParallelCentre.y = ratio * AxisY + (1 - ratio) * Apex.y;
    ParallelRadius = ratio * BaseRadius;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Rectangle({185, 194.5}, {230, 217.5});
    Select(ThickPen(DarkBlue));
    d.Line(Pt{Point1X(), ParallelCentre.y}, Pt{Point2X(), ParallelCentre.y});
    ParallelFarArc();
    Select(DashedPen(Blue));
    ParallelNearArc();
    Select(EmeraldPen);
    d.Line(ParallelCentre, Pt{ParallelCentre.x, PlanCentreY});
    Select(ThinPen(DarkBlue));
    d.Dots({ParallelCentre}, 2);
    d.Dots({{ParallelCentre.x, PlanCentreY}}, 2);
    Select(ThinPen(Red));
    d.Dots({{Point1X(), ParallelCentre.y}}, 3);
    d.Dots({{Point2X(), ParallelCentre.y}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{195, 194.5}, 0, 0, "O''"}, {{198, 437}, 0, 0, "O'"}});
    d.Labels(14, Times, Regular, {FreeLabel{{207, 204.5}, 0, 0, "1"}, {{210, 447}, 0, 0, "1"}});
    d.Labels(16, Times, Regular, {FreeLabel{{127.25, 184.5}, 0, 0, "1''"}, {{301.75, 184.5}, 0, 0, "2''"}});
    Text10_21Page2();
}

void SphereOnParallel() {
    Select(ThickPen(Red));
    d.EllipseOutline(ParallelCentre, ParallelRadius);
    Select(ThinPen(Red));
    d.Dots({{Point1X(), ParallelCentre.y}}, 3);
    d.Dots({{Point2X(), ParallelCentre.y}}, 3);
}

void SecondCircleChord() {
    LeftGeneratorSlope = (Apex.y - AxisY) / (Apex.x - BaseLeft);
    RightGeneratorSlope = (Apex.y - AxisY) / (Apex.x - BaseRight);
    const Crossings leftGeneratorOnParallel = IntersectLineCircle(ParallelCentre, ParallelRadius, Apex,
                                                                  LeftGeneratorSlope);
    P[Point3].x = leftGeneratorOnParallel.b.x, P[Point3].z = leftGeneratorOnParallel.b.y;
    const Crossings rightGeneratorOnParallel = IntersectLineCircle(ParallelCentre, ParallelRadius, Apex,
                                                                   RightGeneratorSlope);
    P[Point4].x = rightGeneratorOnParallel.a.x, P[Point4].z = rightGeneratorOnParallel.a.y;
    Select(ThinPen(White));
    d.Line(ParallelCentre, Pt{ParallelCentre.x, PlanCentreY});
    Select(ThickPen(Red));
    Chord();
    Select(ThinPen(Red));
    d.Dots({{P[Point3].x, P[Point3].z}}, 3);
    d.Dots({{P[Point4].x, P[Point4].z}}, 3);
    d.Labels(16, Times, Regular,
             {FreeLabel{{P[Point3].x - 1, P[Point3].z - 20}, 0, 0, "3''"},
              {{P[Point4].x + 7, P[Point4].z - 6}, 0, 0, "4''"}});
}

void SecondCircleCentre() {
    SecondCircleRadius = (P[Point4].x - P[Point3].x) / 2;
    P[SecondCentre].x = (P[Point3].x + P[Point4].x) / 2, P[SecondCentre].z = (P[Point3].z + P[Point4].z) / 2;
    const Pt levelLeft = IntersectLines({BaseLeft, AxisY}, LeftGeneratorSlope, {0, P[SecondCentre].z}, 0);
    P[LevelLeft].x = levelLeft.x;
    const Pt levelRight = IntersectLines({BaseRight, AxisY}, RightGeneratorSlope, {0, P[SecondCentre].z}, 0);
    P[LevelRight].x = levelRight.x;
    LevelCircleRadius = (P[LevelRight].x - P[LevelLeft].x) / 2;
    P[LevelCentre].x = (P[LevelRight].x + P[LevelLeft].x) / 2;
    P[HalfMark1].x = 0.55 * P[Point3].x + 0.45 * P[SecondCentre].x,
    P[HalfMark1].z = 0.55 * P[Point3].z + 0.45 * P[SecondCentre].z;
    P[HalfMark2].x = 0.6 * P[Point4].x + 0.4 * P[SecondCentre].x,
    P[HalfMark2].z = 0.6 * P[Point4].z + 0.4 * P[SecondCentre].z;
    Select(ThinPen(Black));
    ShelfLeader(P[SecondCentre].x, P[SecondCentre].z, P[SecondCentre].x + 80, P[SecondCentre].z - 50,
                P[SecondCentre].x + 105);
    for (int k : {HalfMark1, HalfMark2}) d.Line(Pt{P[k].x - 7, P[k].z + 2}, Pt{P[k].x + 7, P[k].z - 2});
    ShelfLeader(P[SecondCentre].x, PlanCentreY, P[SecondCentre].x + 80, 495, P[SecondCentre].x + 105);
    Select(EmeraldPen);
    d.Line(Pt{P[SecondCentre].x, P[SecondCentre].z}, Pt{P[SecondCentre].x, PlanCentreY});
    Select(ThinPen(DarkBlue));
    d.Dots({{P[SecondCentre].x, P[SecondCentre].z}}, 2);
    d.Dots({{P[SecondCentre].x, PlanCentreY}}, 2);
    d.Labels(20, Times, Italic,
             {FreeLabel{{P[SecondCentre].x + 85, P[SecondCentre].z - 73}, 0, 0, "O''"},
              {{P[SecondCentre].x + 85, 472}, 0, 0, "O'"}});
    d.Labels(14, Times, Regular,
             {FreeLabel{{P[SecondCentre].x + 98, P[SecondCentre].z - 63}, 0, 0, "2"},
              {{P[SecondCentre].x + 98, 482}, 0, 0, "2"}});
}

void LevelThroughCentre() {
    Select(ThickPen(Purple));
    d.Line(Pt{P[LevelLeft].x, P[SecondCentre].z}, Pt{P[LevelRight].x, P[SecondCentre].z});
    Select(ThinPen(DarkBlue));
    d.Dots({{P[SecondCentre].x, P[SecondCentre].z}}, 2);
    d.Dots({{P[SecondCentre].x, PlanCentreY}}, 2);
}

void LevelCirclePlan() {
    Select(EmeraldPen);
    d.Line(Pt{P[LevelCentre].x, P[SecondCentre].z}, Pt{P[LevelCentre].x, PlanCentreY});
    Select(ThickPen(Purple));
    d.EllipseOutline({P[LevelCentre].x, PlanCentreY}, LevelCircleRadius);
    Select(ThinPen(Purple));
    d.Dots({{P[LevelCentre].x, P[SecondCentre].z}}, 2);
    d.Dots({{P[LevelCentre].x, PlanCentreY}}, 2);
}

void SecondCirclePlanAxes() {
    PlanSemiAxis = ClampedRoot(LevelCircleRadius * LevelCircleRadius -
                               (P[SecondCentre].x - P[LevelCentre].x) * (P[SecondCentre].x - P[LevelCentre].x));
    const Crossings touchesInPlan = EllipseTangentsFromPoint(P[SecondCentre].x, PlanCentreY, SecondCircleRadius,
                                                             PlanSemiAxis, Apex.x, PlanCentreY);
    P[TouchPlan1].x = touchesInPlan.a.x, P[TouchPlan1].y = touchesInPlan.a.y;
    P[TouchPlan2].x = touchesInPlan.b.x, P[TouchPlan2].y = touchesInPlan.b.y;
    EllipseTangentSlope = (P[TouchPlan1].y - PlanCentreY) / (P[TouchPlan1].x - P[SecondCentre].x);
    Select(EmeraldPen);
    d.Line(Pt{P[SecondCentre].x, PlanCentreY - PlanSemiAxis}, Pt{P[SecondCentre].x, PlanCentreY + PlanSemiAxis});
    Select(ThinPen(Red));
    d.Dots({{P[SecondCentre].x, PlanCentreY - PlanSemiAxis + 1}}, 2);
    d.Dots({{P[SecondCentre].x, PlanCentreY + PlanSemiAxis}}, 2);
    d.Labels(16, Times, Regular,
             {FreeLabel{{P[SecondCentre].x + 4, PlanCentreY - PlanSemiAxis - 17}, 0, 0, "6'"},
              {{P[SecondCentre].x - 3, PlanCentreY + PlanSemiAxis + 4}, 0, 0, "5'"}});
}

void SecondCirclePlan() {
    Select(ThickPen(Red));
    EllipseFarArc();
    Select(DashedPen(Red));
    EllipseNearArc();
    Select(ThinPen(Black));
    ShelfLeader(P[Point4].x, PlanCentreY, P[Point4].x + 30, 385, P[Point4].x + 45);
    ShelfLeader(P[Point3].x, PlanCentreY, P[Point3].x - 20, 410, P[Point3].x - 35);
    Select(ThinPen(Red));
    d.Dots({{P[SecondCentre].x, PlanCentreY - PlanSemiAxis + 1}}, 2);
    d.Dots({{P[SecondCentre].x, PlanCentreY + PlanSemiAxis}}, 2);
    d.Dots({{P[Point3].x, PlanCentreY}}, 3);
    d.Dots({{P[Point4].x, PlanCentreY}}, 3);
    d.Labels(16, Times, Regular,
             {FreeLabel{{P[Point3].x - 30, 393}, 0, 0, "3'"}, {{P[Point4].x + 35, 369}, 0, 0, "4'"}});
}

void PlaneS2() {
    ChordSlope = (P[Point4].z - P[Point3].z) / (P[Point4].x - P[Point3].x);
    P[TraceFoot].x = P[Point3].x + (AxisY - P[Point3].z) / ChordSlope;
    P[TraceEnd].x = P[Point3].x - 25;
    P[TraceEnd].z = P[Point3].z - 25 * ChordSlope;
    Select(ThickPen(DarkBlue));
    TracesOfS2();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.RightAngleSign(SignOnAxes{{P[TraceFoot].x, AxisY}, 1, 1, 13, 6.5, 6.5}, 2, NoPen, NoBrush);
    Select(ThickPen(Red));
    Chord();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{P[Point3].x, P[Point3].z}}, 3);
    d.Dots({{P[Point4].x, P[Point4].z}}, 3);
    Select(ThinPen(DarkBlue));
    d.Dots({{P[SecondCentre].x, P[SecondCentre].z}}, 2);
    d.Labels(22, Symbol, Regular, {FreeLabel{{P[TraceEnd].x - 15, P[TraceEnd].z + 2}, 0, 0, "S"}});
}

void DefaultStep() {
    const double chordEndSlope2 = (P[Point4].z - ParallelCentre.y) / (P[Point4].x - ParallelCentre.x);
    const double chordEndSlope1 = (P[Point3].z - ParallelCentre.y) / (P[Point3].x - ParallelCentre.x);
    WhiteToBottomEdge(0, 0, AxisRight);
    Select(ThickPen(DarkBlue));
    BaseFarArc();
    d.Path({{Point1X(), ParallelCentre.y}, {BaseLeft, AxisY}, {BaseRight, AxisY}, {P[Point4].x, P[Point4].z}});
    d.Path({{P[Point3].x, P[Point3].z}, Apex, {Point2X(), ParallelCentre.y}});
    TangentGenerators();
    d.Line(Pt{Point1X() - 70, ParallelCentre.y}, Pt{Point2X() + 40, ParallelCentre.y});
    ParallelFarArc();
    TracesOfS2();
    EllipseFarArc();
    d.CircleArc(ParallelCentre, ParallelRadius, chordEndSlope1, 0, FirstToSecond);
    d.CircleArc(ParallelCentre, ParallelRadius, chordEndSlope2, 0, FirstToFirst);
    Select(DashedPen(Blue));
    d.EllipseOutline(ParallelCentre, ParallelRadius);
    BaseNearArc();
    ParallelNearArc();
    EllipseNearArc();
    Select(AxisPen);
    ConeAxes();
    d.Line(Pt{P[Point3].x, P[Point3].z}, Pt{Point1X(), ParallelCentre.y});
    d.Line(Pt{P[Point4].x, P[Point4].z}, Pt{Point2X(), ParallelCentre.y});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    VertexMarks();
    d.Dots({{P[Point3].x, P[Point3].z}}, 3);
    d.Dots({{P[Point4].x, P[Point4].z}}, 3);
    d.Dots({{Point1X(), ParallelCentre.y}}, 3);
    d.Dots({{Point2X(), ParallelCentre.y}}, 3);
    d.Dots({{P[TouchPlan1].x, P[TouchPlan1].y}}, 3);
    d.Dots({{P[TouchPlan2].x, P[TouchPlan2].y}}, 3);
    d.Dots({{P[TouchPlan1].x, ParallelCentre.y}}, 3);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    AxisBesideGap();
    d.RightAngleSign(SignOnAxes{{P[TraceFoot].x, AxisY}, 1, 1, 13, 6.5, 6.5}, 2, NoPen, NoBrush);
    ApexLabelsOfSurfaces();
    d.Labels(20, Times, Italic,
             {FreeLabel{{P[TouchPlan1].x - 2, P[TouchPlan2].y + 1}, 0, 0, "A'"},
              {{P[TouchPlan1].x - 2, P[TouchPlan1].y - 22}, 0, 0, "B'"},
              {{P[TouchPlan1].x - 22, 194.5}, 0, 0, "A''"}});
    d.Labels(16, Times, Regular,
             {FreeLabel{{P[Point3].x, P[Point3].z - 21}, 0, 0, "3''"},
              {{P[Point4].x + 7, P[Point4].z - 6}, 0, 0, "4''"},
              {{129.25, 174.5}, 0, 0, "1''"},
              {{302.75, 174.5}, 0, 0, "2''"}});
    d.Labels(22, Symbol, Regular,
             {FreeLabel{{P[TraceEnd].x - 16, P[TraceEnd].z + 2}, 0, 0, "S"}, {{75.25, 194.5}, 0, 0, "S"}});
    d.Labels(15, Times, Regular,
             {FreeLabel{{P[TraceEnd].x - 3, P[TraceEnd].z + 13}, 0, 0, "2"}, {{87.25, 205.5}, 0, 0, "1"}});
}

const StepRoutine Steps[] = {
    GivenCone,       ParallelOfCone,       SphereOnParallel, SecondCircleChord, SecondCircleCentre, LevelThroughCentre,
    LevelCirclePlan, SecondCirclePlanAxes, SecondCirclePlan, PlaneS2,           DefaultStep};

}  // namespace

void Illustration10_21() { RunStep(Steps); }

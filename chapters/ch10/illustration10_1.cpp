// Illustration 10.1: the line of intersection of a right circular cone and a
// sphere by horizontal level planes.  A and B, the highest and the lowest
// point, lie in the common plane of symmetry and are found in the front
// view; eight level planes follow, four presses each (parallels, plan
// points, front point, erasing); then the whole line from 198 dense levels,
// plain and with its visibility.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

using namespace ch10;

namespace {

// The drawing's points, design units: the frame's cone and sphere, then the
// centre and the ends of the cone's parallel at the level solved last (x;
// the centre's plan on the axis of the plan), its section point in the plan
// (X, Y) and the section point's mirror image (X, Y) with its front view (Z).
enum : int { ParallelCentre = ConeEntries, ParallelLeft, ParallelRight, SectionPoint, SectionMirror, PointCount };
}  // namespace

namespace ill10_1 {
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
}  // namespace ill10_1

using ill10_1::P, ill10_1::Plan, ill10_1::Front;

namespace {

// The section points of the shown planes are marked at their whole device
// pixels, and the plan's outlines end at those pixels.
const View OnPixels(DesignUnitsOnPixels, P, Projection::Plan);

// The projection axis: the level of the cone's base in the front view.
constexpr double AxisY = 270;

void DrawFigure(int mode);
void SolveLevelPlane();

// The points of the shown planes, design units (three per plane: the plan
// point, its mirror image, the front point).
CheckedArray<Pt, 24> SectionPoints;

// The level of the plane solved last (set by the steps and the dense
// sweep, read by SolveLevelPlane), the spacing of the levels, and the
// radii of the cone's and the sphere's parallels at that level.
double Level = 0;
double PlaneSpacing = 0;
double ConeParallelRadius = 0;
double SphereParallelRadius = 0;

// How many of SectionPoints the shown planes have filled.
int StoredPoints = 0;

// The dense line's samples 1..DenseCount, design units drawn at their whole
// device pixels: plan of the first point, plan of its mirror image, front
// projection.
constexpr int DenseCount = 198;
std::array<Pt, DenseCount + 1> FirstPlan{}, SecondPlan{}, FrontProjection{};

// C, where the dense line's plan crosses the sphere's equator: its sample
// in the middle of the line.
constexpr int EquatorSample = 101;

void ApexAndCentreLabels(double h) {
    Front.Labels(h, Times, Italic, {{Apex, -10, -26, "S''"}, {SurfaceCentre, 8, 3, "O''"}});
    Plan.Labels(h, Times, Italic, {{Apex, -18, 3, "S'"}, {SurfaceCentre, 8, 3, "O'"}});
}
void FrontEndLabels() { Front.Labels(20, Times, Italic, {{ContourA, 0, -26, "A''"}, {ContourB, 11, -7, "B''"}}); }
void PlanEndLabels() { Plan.Labels(20, Times, Italic, {{ContourA, 5, -20, "A'"}, {ContourB, 12, -20, "B'"}}); }

// The level of plane j of the shown ones (PlaneSpacing is set at plane 0).
double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return P[SurfaceCentre].z;
    case 1: return P[ContourA].z + 0.4 * PlaneSpacing;
    case 2: return P[ContourA].z + 1.7 * PlaneSpacing;
    case 3: return P[ContourA].z + 2.3 * PlaneSpacing;
    case 4: return P[SurfaceCentre].z + 1.4 * PlaneSpacing;
    case 5: return P[SurfaceCentre].z + 2 * PlaneSpacing;
    case 6: return previous + PlaneSpacing;
    default: return previous + 0.6 * PlaneSpacing;
    }
}

// The dense line: 198 levels from A down towards B.
void SampleSectionLine() {
    PlaneSpacing = std::fabs(P[ContourA].z - P[ContourB].z) / 200;
    Level = P[ContourA].z;
    for (int k = 1; k <= DenseCount; ++k) {
        Level += PlaneSpacing;
        SolveLevelPlane();
        FirstPlan[k] = Plan.Stored(SectionPoint);
        SecondPlan[k] = Plan.Stored(SectionMirror);
        FrontProjection[k] = Front.Stored(SectionMirror);
    }
}

void FrontLine() {
    Front.PathFrom(ContourA);
    Front.PointRun(FrontProjection.data(), 1, DenseCount, RunStart::FromPen);
    Front.PathTo(ContourB);
}

// One plan branch by its visibility: thick to the equator, thin runs with
// gaps for the hidden part below it.
void PlanBranch(bool mirror) {
    // The plan is mirrored pixel for pixel about the axis of the plan; the
    // mirrored branch's hidden runs from sample 101 to 179 are drawn a unit
    // higher.
    const auto run = [mirror](int first, int last, RunStart start, double lift) {
        if (mirror) Plan.PointRun(FirstPlan.data(), first, last, start, {SampleMirror::Level, P[Apex].y, lift});
        else Plan.PointRun(FirstPlan.data(), first, last, start);
    };
    Select(ThickPen(DarkBlue));
    Plan.PathFrom(ContourA);
    run(1, 99, RunStart::FromPen, 0);
    Select(ThinPen(DarkBlue));
    run(101, 139, RunStart::FromPen, 1);
    run(149, 161, RunStart::AtFirst, 1);
    run(165, 179, RunStart::AtFirst, 1);
    run(182, 191, RunStart::AtFirst, 0);
    run(193, 196, RunStart::AtFirst, 0);
    run(197, 198, RunStart::AtFirst, 0);
    // The run's end joined to a point 2 units left of B' and 5 units lower
    // (the mirrored branch) or higher than the end's pixel; from B' a stroke
    // of 10 units the other way.
    const double down = mirror ? 1 : -1;
    const Pt runEnd = mirror ? Plan.AsDrawn(FirstPlan[198], {SampleMirror::Level, P[Apex].y})
                             : Plan.AsDrawn(FirstPlan[198]);
    Plan.PathTo(Pt{P[ContourB].x - 2, runEnd.y + 5 * down});
    Plan.Line(Plan.Stored(ContourB), Plan.Stored(ContourB) - Pt{0, 10 * down});
}

// clang-format off
const TextLine PageLines[] = {
    {480, 40, "Для построения  линии пересечения"},
    {460, 63, "кругового  конуса  и  сферы  ис-"},
    {460, 86, "пользуют  ряд  сечений  горизон-"},
    {460, 109, "тальными  плоскостями  уровня."},
    {480, 132, "Каждая  плоскость  уровня  пере-"},
    {460, 155, "секает  конус  и  сферу  по  окруж-"},
    {460, 178, "ностям  –  параллелям,  которые  на"},
    {460, 201, "плане  видны  без  искажения."},
    {480, 224, "Точки  пересечения  этих  окруж-"},
    {460, 247, "ностей  принадлежат  обеим  по-"},
    {460, 270, "верхностям,  а  значит,  и  иско-"},
    {460, 293, "мой  линии  пересечения."},
    {480, 316, "Фронтальные  проекции  точек"},
    {460, 339, "находят  по  линиям  связи  на"},
    {460, 362, "следе  секущей  плоскости,  кото-"},
    {460, 385, "рой  эти  точки  принадлежат."},
    {480, 408, "Плоскость  уровня,  проходящая"},
    {460, 431, "через  экватор  сферы,  даёт  точ-"},
    {460, 454, "ки  C,  разделяющие  видимую  и  не-"},
    {460, 477, "видимую  на  плане  части  линии."},
};
// clang-format on
const PageDescription Page = {.height = LargeBody10,
                              .colour = BlackText,
                              .lines = PageLines,
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.1", Page);

}  // namespace

void Text10_1Page1() { PrintPage(Page); }

namespace {

void SolveLevelPlane() {
    const double h = Level;
    P[ParallelLeft].x = GeneratorXAtHeight(Front, BaseLeft, h);
    P[ParallelRight].x = GeneratorXAtHeight(Front, BaseRight, h);
    Plan.Set(ParallelCentre, (P[ParallelLeft].x + P[ParallelRight].x) / 2, P[Apex].y);
    ConeParallelRadius = std::fabs(P[ParallelRight].x - P[ParallelLeft].x) / 2;
    SphereParallelRadius = HalfChordAt(SurfaceRadius, P[SurfaceCentre].z - h);
    // Two parallels that do not meet (only on clients far from 4:3) give
    // the point on the sphere's parallel nearest the cone's.
    Crossings parallels = IntersectCircles(Plan.Stored(ParallelCentre), ConeParallelRadius, Plan.Stored(SurfaceCentre),
                                           SphereParallelRadius);
    if (parallels.count == 0) {
        parallels.a.x = P[ParallelCentre].x +
                        (P[SurfaceCentre].x > P[ParallelCentre].x ? ConeParallelRadius : -ConeParallelRadius);
        parallels.a.y = P[Apex].y;
    }
    Plan.Set(SectionPoint, parallels.a);
    Plan.Set(SectionMirror, parallels.a.x, 2 * P[Apex].y - parallels.a.y);
    P[SectionMirror].z = h;
}

void DrawFigure(int mode) {
    const Pt apexPlan = Plan.Stored(Apex), apexFront = Front.Stored(Apex);
    const Pt centrePlan = Plan.Stored(SurfaceCentre), centreFront = Front.Stored(SurfaceCentre);
    Select(AxisPen);
    Front.Line(Pt{apexPlan.x, AxisY + 5}, apexFront - Pt{0, 10});
    Plan.Line(apexPlan - Pt{0, ConeRadius + 5}, apexPlan + Pt{0, ConeRadius + 5});
    Front.Line(centreFront - Pt{SurfaceRadius + 5, 0}, centreFront + Pt{SurfaceRadius + 5, 0});
    Plan.Line(Pt{P[BaseLeft].x - 5, centrePlan.y}, centrePlan + Pt{SurfaceRadius + 5, 0});
    Front.Line(centreFront - Pt{0, SurfaceRadius + 5}, centreFront + Pt{0, SurfaceRadius + 5});
    Plan.Line(centrePlan - Pt{0, SurfaceRadius + 5}, centrePlan + Pt{0, SurfaceRadius + 5});
    if (mode == 0) {
        Select(ThickPen(DarkBlue));
        Select(ColorBrush(DarkBlue));
        Plan.EllipseOutline(apexPlan, ConeRadius);
        Front.Line(Apex, BaseLeft);
        Front.Path({Apex, BaseRight, BaseLeft});
        Plan.EllipseOutline(centrePlan, SurfaceRadius);
        Front.EllipseOutline(centreFront, SurfaceRadius);
        Plan.Dots({Apex}, 2);
        return;
    }
    // The slopes from the sphere's centre to A and B in the front view, to
    // the equator points C in the plan, and from the cone's base centre to
    // the points where the plan outlines meet.
    const double frontSlopeA = Front.Slope(SurfaceCentre, ContourA);
    const double frontSlopeB = Front.Slope(SurfaceCentre, ContourB);
    const Pt equatorC = Plan.AsDrawn(SectionPoints[0]), equatorCMirror = Plan.AsDrawn(SectionPoints[1]);
    const double planSlopeC = Slope(centrePlan, equatorC);
    const double planSlopeCMirror = Slope(centrePlan, Pt{equatorC.x, equatorCMirror.y});
    const Crossings baseCrossings = IntersectCircles(apexPlan, ConeRadius, centrePlan, SurfaceRadius);
    const double baseSlopeNear = Slope(apexPlan, baseCrossings.a);
    const double baseSlopeMirror = Slope(apexPlan, Pt{baseCrossings.a.x, baseCrossings.b.y});
    Select(DashedPen(Blue));
    Front.CircleArc(centreFront, SurfaceRadius, frontSlopeA, frontSlopeB, SecondToFirst);
    Front.Line(ContourA, ContourB);
    Plan.CircleArc(centrePlan, SurfaceRadius, planSlopeCMirror, planSlopeC, SecondToSecond);
    Plan.CircleArc(apexPlan, ConeRadius, baseSlopeNear, baseSlopeMirror, FirstToFirst);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Plan.CircleArc(apexPlan, ConeRadius, baseSlopeMirror, baseSlopeNear, FirstToFirst);
    Front.Path({ContourA, Apex, BaseLeft, BaseRight, ContourB});
    Plan.CircleArc(centrePlan, SurfaceRadius, planSlopeC, planSlopeCMirror, SecondToSecond);
    Front.CircleArc(centreFront, SurfaceRadius, frontSlopeB, frontSlopeA, FirstToSecond);
    Plan.Dots({Apex}, 2);
}

void GivenConeAndSphere() {
    SetCaption("10.1  Конус  и  сфера");
    PlaceConeAndContourPoints(Plan, Front, AxisY);
    StoredPoints = 0;
    DrawFigure(0);
    SelectTextColour(BlackText);
    ApexAndCentreLabels(19);
    Text10_1Page1();
}

void HighestAndLowestFront() {
    Front.Dots(ThinPen(Red), ColorBrush(Red), {ContourA, ContourB});
    FrontEndLabels();
}

void HighestAndLowestPlan() {
    TwoViewLink(ThinPen(DarkGreen), Front, Plan, ContourA);
    TwoViewLink(ThinPen(DarkGreen), Front, Plan, ContourB);
    Select(ThinPen(Red));
    Plan.Dots({ContourA, ContourB});
    Front.Dots({ContourA, ContourB});
    PlanEndLabels();
}

void EndLinksWiped() {
    WipeEndLinks(Plan, Front);
    Select(ThinPen(Red));
    ContourPointDots(Plan, Front);
}

void LevelPlanes() {
    // Four presses a level plane j.
    const int press = StepRepeat(), j = press / 4;
    const double h = Level;
    // Where the level meets the cone's left generator and the sphere's
    // parallel's right end, in the front view and in the plan; the level's
    // trace from the cone's base to 30 units beyond the sphere.
    const auto coneOnLevel = [](double level) { return Pt{P[ParallelLeft].x, level}; };
    const auto sphereOnLevel = [](double level) { return Pt{P[SurfaceCentre].x + SphereParallelRadius, level}; };
    const auto trace = [](double level) {
        Front.Line(Pt{P[BaseLeft].x, level}, Pt{P[SurfaceCentre].x + SurfaceRadius + 30, level});
    };
    switch (press % 4) {
    case 0: {
        if (j == 0) PlaneSpacing = (P[ContourB].z - P[ContourA].z) / 8;
        Level = PlaneLevel(j, Level);
        SolveLevelPlane();
        const double level = Level;
        SectionPoints[3 * j] = Plan.Stored(SectionPoint);
        SectionPoints[3 * j + 1] = Plan.Stored(SectionMirror);
        SectionPoints[3 * j + 2] = Front.Stored(SectionMirror);
        StoredPoints = 3 * (j + 1);
        Select(ThickPen(Teal));
        Select(PaleGreenBrush);
        Plan.FilledEllipse(Plan.Stored(ParallelCentre), ConeParallelRadius, ConeParallelRadius);
        Plan.FilledEllipse(Plan.Stored(SurfaceCentre), SphereParallelRadius, SphereParallelRadius);
        Plan.EllipseOutline(Plan.Stored(ParallelCentre), ConeParallelRadius);
        Plan.EllipseOutline(Plan.Stored(SurfaceCentre), SphereParallelRadius);
        trace(level);
        DrawFigure(0);
        Select(ThinPen(DarkGreen));
        Front.Line(coneOnLevel(level), coneOnLevel(P[Apex].y));
        Front.Line(sphereOnLevel(level), sphereOnLevel(P[Apex].y));
        Front.Dots(ThinPen(Red), ColorBrush(Red),
                   {coneOnLevel(level), sphereOnLevel(level), coneOnLevel(P[Apex].y), sphereOnLevel(P[Apex].y)});
        ContourPointDots(Plan, Front);
        SectionPointDots(OnPixels, std::span(SectionPoints.items).first(3 * j));
        break;
    }
    case 1: Plan.Dots(ThinPen(Red), ColorBrush(Red), {SectionPoint, SectionMirror}); break;
    case 2:
        TwoViewLink(ThinPen(DarkGreen), Front, Plan, SectionMirror);
        Select(ThinPen(Red));
        Front.Dots({SectionMirror});
        Plan.Dots({SectionMirror});
        break;
    default:
        Select(ThickPen(White));
        Select(ColorBrush(White));
        Plan.FilledEllipse(Plan.Stored(ParallelCentre), ConeParallelRadius, ConeParallelRadius);
        Plan.FilledEllipse(Plan.Stored(SurfaceCentre), SphereParallelRadius, SphereParallelRadius);
        trace(h);
        Front.Line(coneOnLevel(h), coneOnLevel(P[Apex].y));
        Front.Line(sphereOnLevel(h), sphereOnLevel(P[Apex].y));
        Front.Line(Front.Stored(SectionMirror), Plan.Stored(SectionMirror));
        Select(ThinPen(White));
        Front.Dots({coneOnLevel(P[Apex].y), sphereOnLevel(P[Apex].y), coneOnLevel(h), sphereOnLevel(h)});
        DrawFigure(0);
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        SectionPointDots(OnPixels, std::span(SectionPoints.items).first(3 * j + 3));
        ContourPointDots(Plan, Front);
        Front.Labels(20, Times, Italic, {{ContourB, 11, -7, "B''"}});
        break;
    }
}

void WholeLineAndVisibility() {
    // Twice: the whole line first, then with its visibility.
    const bool wholeLine = StepRepeat() == 0;
    if (wholeLine) SampleSectionLine();
    ClearUpToPage(450, 0);
    DrawFigure(wholeLine ? 0 : 1);
    if (wholeLine) {
        Plan.PathFrom(ContourA);
        Plan.PointRun(FirstPlan.data(), 1, DenseCount, RunStart::FromPen);
        Plan.PathTo(ContourB);
        Plan.PointRun(SecondPlan.data(), DenseCount, 1, RunStart::FromPen);
        Plan.PathTo(ContourA);
        FrontLine();
    } else {
        PlanBranch(false);
        PlanBranch(true);
        Select(ThickPen(DarkBlue));
        FrontLine();
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    SectionPointDots(OnPixels, std::span(SectionPoints.items).first(StoredPoints));
    ContourPointDots(Plan, Front);
    ApexAndCentreLabels(20);
    FrontEndLabels();
    if (!wholeLine) {
        PlanEndLabels();
        // C, where the plan crosses the sphere's equator: its plan, the
        // mirror image about the axis of the plan (barred), its front view.
        const Pt c = FirstPlan[EquatorSample];
        const SampleMirror mirrored = {SampleMirror::Level, P[Apex].y, 0, false};
        OnPixels.Labels(20, Times, Italic, {FreeLabel{c, -28, -10, "C'"}});
        Plan.Labels(20, Times, Italic, {FreeLabel{c, -25, -10, "C'"}}, mirrored);
        Plan.Labels(20, Times, Italic, {FreeLabel{{c.x, P[SurfaceCentre].z}, -21, 5, "C''"}}, BySample::Plumb);
        Plan.LabelBar(c, -25, -10, -10, mirrored);
    }
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndSphere, HighestAndLowestFront, HighestAndLowestPlan, EndLinksWiped, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    WholeLineAndVisibility, WholeLineAndVisibility
};
// clang-format on

}  // namespace

void Illustration10_1() { RunStep(Steps); }

Pt ill10_1::EquatorCrossing() { return FirstPlan[EquatorSample]; }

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

// ----------------------------------------------------------------- givens
// The projection axis: the level of the cone's base in the front view (the
// cone and the sphere stand in the chapter's frame over it).
constexpr double AxisY = 270;
// The eight planes shown: each at a number of spacings (the height from A
// to B over PlaneDivisions) below the sphere's centre, below A, or below
// the plane before.
constexpr int ShownPlanes = 8;
struct PlanePlace {
    enum From { SphereCentre, PointA, PlaneBefore } from;
    double spacings;
};
constexpr PlanePlace PlanePlaces[ShownPlanes] = {{PlanePlace::SphereCentre, 0},   {PlanePlace::PointA, 0.4},
                                                 {PlanePlace::PointA, 1.7},       {PlanePlace::PointA, 2.3},
                                                 {PlanePlace::SphereCentre, 1.4}, {PlanePlace::SphereCentre, 2},
                                                 {PlanePlace::PlaneBefore, 1},    {PlanePlace::PlaneBefore, 0.6}};
constexpr int PlaneDivisions = 8;
// The dense line samples the height from A to B in DenseDivisions, at the
// DenseCount levels between.
constexpr int DenseCount = 198, DenseDivisions = 200;
// C, where the dense line's plan crosses the sphere's equator: its sample
// in the middle of the line.
constexpr int EquatorSample = 101;
// A level's trace runs this far beyond the sphere; the centre lines this
// far past the outlines, the cone's axis this far above the apex.
constexpr double TraceBeyondSphere = 30, CentreLineOverhang = 5, ApexOverhang = 10;

// ------------------------------------------------------------------ points
// The drawing's points in space (x; y in the plan; z the front view's
// design y): the frame's cone and sphere, then for each plane shown the
// centre and the ends of the cone's parallel, the section point in the
// plan and its mirror image about the plan's axis.
constexpr PointFamily ParallelCentre{ConeEntries, ShownPlanes}, ParallelLeft{ParallelCentre.End(), ShownPlanes},
    ParallelRight{ParallelLeft.End(), ShownPlanes}, SectionPoint{ParallelRight.End(), ShownPlanes},
    SectionMirror{SectionPoint.End(), ShownPlanes};
constexpr int PointCount = SectionMirror.End();

}  // namespace

namespace cone_and_sphere {
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
}  // namespace cone_and_sphere

using cone_and_sphere::P, cone_and_sphere::Plan, cone_and_sphere::Front;

namespace {

// The section points of the shown planes are marked about their points as
// drawn, and the plan's outlines end at those places.
const View centred(CentredMarks, P, Projection::Plan);

// ----------------------------------------------------------- construction
// A level plane at the height h: the ends and centre of the cone's
// parallel, and the section point where it meets the sphere's parallel in
// the plan, with its mirror image.  Two parallels that do not meet (only on
// clients far from 4:3) give the point on the sphere's parallel nearest
// the cone's.
struct LevelSection {
    Pt3 centre, left, right, point, mirror;
};
double ConeParallelRadius(const LevelSection& s) { return std::fabs(s.right.x - s.left.x) / 2; }
double SphereParallelRadius(double h) { return HalfChordAt(SurfaceRadius, P[SurfaceCentre].z - h); }
[[gnu::noinline]] LevelSection SectionAt(double h) {
    LevelSection s{};
    const double axisY = P[Apex].y;
    s.left = {GeneratorXAtHeight(Front, BaseLeft, h), axisY, h};
    s.right = {GeneratorXAtHeight(Front, BaseRight, h), axisY, h};
    s.centre = {(s.left.x + s.right.x) / 2, axisY, h};
    const double coneRadius = ConeParallelRadius(s);
    Crossings parallels = CircleMeetsCircle({s.centre.x, axisY}, coneRadius, Plan.Stored(SurfaceCentre),
                                            SphereParallelRadius(h));
    if (parallels.count == 0) {
        parallels.a.x = s.centre.x + (P[SurfaceCentre].x > s.centre.x ? coneRadius : -coneRadius);
        parallels.a.y = axisY;
    }
    s.point = {parallels.a.x, parallels.a.y, h};
    s.mirror = {parallels.a.x, 2 * axisY - parallels.a.y, h};
    return s;
}

// The dense line's samples 1..DenseCount, design units: plan of the first
// point, plan of its mirror image, front projection.
struct DenseLine {
    std::array<Pt, DenseCount + 1> firstPlan, secondPlan, frontProjection;
};

// The frame's cone and sphere with A and B; the planes shown; the dense
// line, from A down towards B.
DenseLine Construct() {
    DenseLine f{};
    PlaceConeAndContourPoints(Plan, Front, AxisY);
    const double spacing = (P[ContourB].z - P[ContourA].z) / PlaneDivisions;
    double h = 0;
    for (int j = 0; j < ShownPlanes; ++j) {
        const PlanePlace& place = PlanePlaces[j];
        const double from = place.from == PlanePlace::SphereCentre ? P[SurfaceCentre].z
                            : place.from == PlanePlace::PointA     ? P[ContourA].z
                                                                   : h;
        h = from + place.spacings * spacing;
        const LevelSection s = SectionAt(h);
        P[ParallelCentre(j)] = s.centre;
        P[ParallelLeft(j)] = s.left;
        P[ParallelRight(j)] = s.right;
        P[SectionPoint(j)] = s.point;
        P[SectionMirror(j)] = s.mirror;
    }
    const double denseSpacing = std::fabs(P[ContourA].z - P[ContourB].z) / DenseDivisions;
    h = P[ContourA].z;
    for (int k = 1; k <= DenseCount; ++k) {
        h += denseSpacing;
        const LevelSection s = SectionAt(h);
        f.firstPlan[k] = {s.point.x, s.point.y};
        f.secondPlan[k] = {s.mirror.x, s.mirror.y};
        f.frontProjection[k] = {s.mirror.x, s.mirror.z};
    }
    return f;
}
const DenseLine Dense = Construct();

// ---------------------------------------------------------------- drawing
const TableLabel ApexAndCentreFrontNames[] = {{Apex, -10, -26, "S''"}, {SurfaceCentre, 8, 3, "O''"}};
const TableLabel ApexAndCentrePlanNames[] = {{Apex, -18, 3, "S'"}, {SurfaceCentre, 8, 3, "O'"}};
void ApexAndCentreLabels(double h) {
    Front.Labels(h, Times, Italic, ApexAndCentreFrontNames);
    Plan.Labels(h, Times, Italic, ApexAndCentrePlanNames);
}
void FrontEndLabels() { Front.Labels(20, Times, Italic, {{ContourA, 0, -26, "A''"}, {ContourB, 11, -7, "B''"}}); }
void PlanEndLabels() { Plan.Labels(20, Times, Italic, {{ContourA, 5, -20, "A'"}, {ContourB, 12, -20, "B'"}}); }

// The dots of the points of the planes shown, the first `planes` of them:
// each plane's plan point, its mirror image and its front point.
void ShownPointDots(int planes) {
    std::array<Pt, 3 * ShownPlanes> shown;
    for (int j = 0; j < planes; ++j) {
        shown[3 * j] = Plan.Stored(SectionPoint(j));
        shown[3 * j + 1] = Plan.Stored(SectionMirror(j));
        shown[3 * j + 2] = Front.Stored(SectionMirror(j));
    }
    SectionPointDots(centred, std::span(shown).first(3 * planes));
}

void FrontLine() {
    Front.PathFrom(ContourA);
    Front.Path(Dense.frontProjection.data(), 1, DenseCount, RunStart::FromPen);
    Front.PathTo(ContourB);
}

// One plan branch by its visibility: thick to the equator, thin runs with
// gaps for the hidden part below it, each run of samples from first to
// last (the mirrored branch's runs lifted by mirrorLift).
struct PlanRun {
    int first, last;
    RunStart start;
    double mirrorLift;
};
constexpr PlanRun SeenRun = {1, 99, RunStart::FromPen, 0};
constexpr PlanRun HiddenRuns[] = {{101, 139, RunStart::FromPen, 1}, {149, 161, RunStart::AtFirst, 1},
                                  {165, 179, RunStart::AtFirst, 1}, {182, 191, RunStart::AtFirst, 0},
                                  {193, 196, RunStart::AtFirst, 0}, {197, DenseCount, RunStart::AtFirst, 0}};
// The last run's end is joined to a point BranchEndShift.x left of B' and
// BranchEndShift.y lower (the mirrored branch) or higher than the end as
// drawn; from B' a stroke of BStroke the other way.
constexpr Pt BranchEndShift = {2, 5};
constexpr double BStroke = 10;
void PlanBranch(bool mirror) {
    // The plan is mirrored as drawn about the axis of the plan.
    const auto run = [mirror](const PlanRun& r) {
        if (mirror)
            Plan.Path(Dense.firstPlan.data(), r.first, r.last, r.start,
                      SymmetricHalf{SymmetricHalf::Level, P[Apex].y, r.mirrorLift});
        else Plan.Path(Dense.firstPlan.data(), r.first, r.last, r.start);
    };
    Select(ThickPen(DarkBlue));
    Plan.PathFrom(ContourA);
    run(SeenRun);
    Select(ThinPen(DarkBlue));
    for (const PlanRun& r : HiddenRuns) run(r);
    const double down = mirror ? 1 : -1;
    const Pt runEnd = mirror ? Plan.WhereDrawn(Dense.firstPlan[DenseCount], {SymmetricHalf::Level, P[Apex].y})
                             : Plan.WhereDrawn(Dense.firstPlan[DenseCount]);
    Plan.PathTo(Pt{P[ContourB].x - BranchEndShift.x, runEnd.y + BranchEndShift.y * down});
    Plan.Line(Plan.Stored(ContourB), Plan.Stored(ContourB) - Pt{0, BStroke * down});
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

void DrawFigure(int mode) {
    const Pt apexPlan = Plan.Stored(Apex), apexFront = Front.Stored(Apex);
    const Pt centrePlan = Plan.Stored(SurfaceCentre), centreFront = Front.Stored(SurfaceCentre);
    Select(AxisPen);
    Front.Line(Pt{apexPlan.x, AxisY + CentreLineOverhang}, apexFront - Pt{0, ApexOverhang});
    Plan.Line(apexPlan - Pt{0, ConeRadius + CentreLineOverhang}, apexPlan + Pt{0, ConeRadius + CentreLineOverhang});
    Front.Line(centreFront - Pt{SurfaceRadius + CentreLineOverhang, 0},
               centreFront + Pt{SurfaceRadius + CentreLineOverhang, 0});
    Plan.Line(Pt{P[BaseLeft].x - CentreLineOverhang, centrePlan.y},
              centrePlan + Pt{SurfaceRadius + CentreLineOverhang, 0});
    Front.Line(centreFront - Pt{0, SurfaceRadius + CentreLineOverhang},
               centreFront + Pt{0, SurfaceRadius + CentreLineOverhang});
    Plan.Line(centrePlan - Pt{0, SurfaceRadius + CentreLineOverhang},
              centrePlan + Pt{0, SurfaceRadius + CentreLineOverhang});
    if (mode == 0) {
        Select(ThickPen(DarkBlue));
        Select(ColorBrush(DarkBlue));
        Plan.Circle(apexPlan, ConeRadius);
        Front.Line(Apex, BaseLeft);
        Front.Path({Apex, BaseRight, BaseLeft});
        Plan.Circle(centrePlan, SurfaceRadius);
        Front.Circle(centreFront, SurfaceRadius);
        Plan.Dots({Apex}, 2);
        return;
    }
    // The slopes from the sphere's centre to A and B in the front view, to
    // the equator points C in the plan, and from the cone's base centre to
    // the points where the plan outlines meet.
    const double frontSlopeA = Front.Slope(SurfaceCentre, ContourA);
    const double frontSlopeB = Front.Slope(SurfaceCentre, ContourB);
    const Pt equatorC = Plan.WhereDrawn(Plan.Stored(SectionPoint(0))),
             equatorCMirror = Plan.WhereDrawn(Plan.Stored(SectionMirror(0)));
    const double planSlopeC = Slope(centrePlan, equatorC);
    const double planSlopeCMirror = Slope(centrePlan, Pt{equatorC.x, equatorCMirror.y});
    const Crossings baseCrossings = CircleMeetsCircle(apexPlan, ConeRadius, centrePlan, SurfaceRadius);
    const double baseSlopeNear = Slope(apexPlan, baseCrossings.a);
    const double baseSlopeMirror = Slope(apexPlan, Pt{baseCrossings.a.x, baseCrossings.b.y});
    Select(DashedPen(Blue));
    Front.Arc(centreFront, SurfaceRadius, frontSlopeA, frontSlopeB, SecondToFirst);
    Front.Line(ContourA, ContourB);
    Plan.Arc(centrePlan, SurfaceRadius, planSlopeCMirror, planSlopeC, SecondToSecond);
    Plan.Arc(apexPlan, ConeRadius, baseSlopeNear, baseSlopeMirror, FirstToFirst);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Plan.Arc(apexPlan, ConeRadius, baseSlopeMirror, baseSlopeNear, FirstToFirst);
    Front.Path({ContourA, Apex, BaseLeft, BaseRight, ContourB});
    Plan.Arc(centrePlan, SurfaceRadius, planSlopeC, planSlopeCMirror, SecondToSecond);
    Front.Arc(centreFront, SurfaceRadius, frontSlopeB, frontSlopeA, FirstToSecond);
    Plan.Dots({Apex}, 2);
}

// ------------------------------------------------------------------ steps
void GivenConeAndSphere() {
    SetCaption("10.1  Конус  и  сфера");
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

const TableLabel LevelPlanesNames[] = {{ContourB, 11, -7, "B''"}};
void LevelPlanes() {
    // Four presses a level plane j.
    const int press = StepRepeat(), j = press / 4;
    const int centre = ParallelCentre(j), left = ParallelLeft(j), mirror = SectionMirror(j);
    const double h = P[centre].z;
    const double coneRadius = std::fabs(P[ParallelRight(j)].x - P[left].x) / 2, sphereRadius = SphereParallelRadius(h);
    // Where the level meets the sphere's parallel's right end, in the front
    // view and in the plan; the level's trace from the cone's base to beyond
    // the sphere.
    const auto sphereOnLevel = [sphereRadius](double level) { return Pt{P[SurfaceCentre].x + sphereRadius, level}; };
    const auto trace = [](double level) {
        Front.Line(Pt{P[BaseLeft].x, level}, Pt{P[SurfaceCentre].x + SurfaceRadius + TraceBeyondSphere, level});
    };
    switch (press % 4) {
    case 0: {
        Select(ThickPen(Teal));
        Select(PaleGreenBrush);
        Plan.FilledEllipse(Plan.Stored(centre), coneRadius, coneRadius);
        Plan.FilledEllipse(Plan.Stored(SurfaceCentre), sphereRadius, sphereRadius);
        Plan.Circle(Plan.Stored(centre), coneRadius);
        Plan.Circle(Plan.Stored(SurfaceCentre), sphereRadius);
        trace(h);
        DrawFigure(0);
        Select(ThinPen(DarkGreen));
        LineBetweenViews(Front, left, Plan, left);
        Front.Line(sphereOnLevel(h), sphereOnLevel(P[Apex].y));
        Front.Dots(ThinPen(Red), ColorBrush(Red),
                   {Front.Stored(left), sphereOnLevel(h), Plan.Stored(left), sphereOnLevel(P[Apex].y)});
        ContourPointDots(Plan, Front);
        ShownPointDots(j);
        break;
    }
    case 1: Plan.Dots(ThinPen(Red), ColorBrush(Red), {SectionPoint(j), mirror}); break;
    case 2:
        TwoViewLink(ThinPen(DarkGreen), Front, Plan, mirror);
        Select(ThinPen(Red));
        Front.Dots({mirror});
        Plan.Dots({mirror});
        break;
    default:
        Select(ThickPen(White));
        Select(ColorBrush(White));
        Plan.FilledEllipse(Plan.Stored(centre), coneRadius, coneRadius);
        Plan.FilledEllipse(Plan.Stored(SurfaceCentre), sphereRadius, sphereRadius);
        trace(h);
        LineBetweenViews(Front, left, Plan, left);
        Front.Line(sphereOnLevel(h), sphereOnLevel(P[Apex].y));
        Front.Line(Front.Stored(mirror), Plan.Stored(mirror));
        Select(ThinPen(White));
        Front.Dots({Plan.Stored(left), sphereOnLevel(P[Apex].y), Front.Stored(left), sphereOnLevel(h)});
        DrawFigure(0);
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        ShownPointDots(j + 1);
        ContourPointDots(Plan, Front);
        Front.Labels(20, Times, Italic, LevelPlanesNames);
        break;
    }
}

void WholeLineAndVisibility() {
    // Twice: the whole line first, then with its visibility.
    const bool wholeLine = StepRepeat() == 0;
    ClearUpToPage(450, 0);
    DrawFigure(wholeLine ? 0 : 1);
    if (wholeLine) {
        Plan.PathFrom(ContourA);
        Plan.Path(Dense.firstPlan.data(), 1, DenseCount, RunStart::FromPen);
        Plan.PathTo(ContourB);
        Plan.Path(Dense.secondPlan.data(), DenseCount, 1, RunStart::FromPen);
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
    ShownPointDots(ShownPlanes);
    ContourPointDots(Plan, Front);
    ApexAndCentreLabels(20);
    FrontEndLabels();
    if (!wholeLine) {
        PlanEndLabels();
        // C, where the plan crosses the sphere's equator: its plan, the
        // mirror image about the axis of the plan (barred), its front view.
        const Pt c = Dense.firstPlan[EquatorSample];
        const SymmetricHalf mirrored = {SymmetricHalf::Level, P[Apex].y, 0, SymmetricHalf::AsReflected};
        centred.Labels(20, Times, Italic, {FreeLabel{c, -28, -10, "C'"}});
        Plan.Labels(20, Times, Italic, {FreeLabel{c, -25, -10, "C'"}}, mirrored);
        Plan.Labels(20, Times, Italic, {FreeLabel{{c.x, P[SurfaceCentre].z}, -21, 5, "C''"}}, MarkOnCurve::Plumb);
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

Pt cone_and_sphere::EquatorCrossing() { return Dense.firstPlan[EquatorSample]; }

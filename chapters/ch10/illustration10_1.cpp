// Illustration 10.1: the line of intersection of a right circular cone and a
// sphere by horizontal level planes.  A and B, the highest and the lowest
// point, lie in the common plane of symmetry and are found in the front
// view; eight level planes follow, four presses each (parallels, plan
// points, front point, erasing); then the whole line from 198 dense levels,
// plain and with its visibility.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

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
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing Plan(DesignUnits, X, Y);
const Drawing Front(DesignUnits, X, Z);
}  // namespace ill10_1

using ill10_1::X, ill10_1::Y, ill10_1::Z, ill10_1::Plan, ill10_1::Front;

namespace {

// The section points of the shown planes are marked at their whole device
// pixels, and the plan's outlines end at those pixels.
const Drawing OnPixels(DesignUnitsOnPixels, X, Y);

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

// The dense line's samples 1..DenseCount in whole device pixels: plan of the
// first point, plan of its mirror image, front projection.
constexpr int DenseCount = 198;
std::array<POINT, DenseCount + 1> FirstPlan{}, SecondPlan{}, FrontProjection{};

void ApexAndCentreLabels(double h) {
    Front.Labels(h, Times, Italic, {{Apex, -10, -26, "S''"}, {SurfaceCentre, 8, 3, "O''"}});
    Plan.Labels(h, Times, Italic, {{Apex, -18, 3, "S'"}, {SurfaceCentre, 8, 3, "O'"}});
}
void FrontEndLabels() { Front.Labels(20, Times, Italic, {{ContourA, 0, -26, "A''"}, {ContourB, 11, -7, "B''"}}); }
void PlanEndLabels() { Plan.Labels(20, Times, Italic, {{ContourA, 5, -20, "A'"}, {ContourB, 12, -20, "B'"}}); }

// The level of plane j of the shown ones (PlaneSpacing is set at plane 0).
double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return Z[SurfaceCentre];
    case 1: return Z[ContourA] + 0.4 * PlaneSpacing;
    case 2: return Z[ContourA] + 1.7 * PlaneSpacing;
    case 3: return Z[ContourA] + 2.3 * PlaneSpacing;
    case 4: return Z[SurfaceCentre] + 1.4 * PlaneSpacing;
    case 5: return Z[SurfaceCentre] + 2 * PlaneSpacing;
    case 6: return previous + PlaneSpacing;
    default: return previous + 0.6 * PlaneSpacing;
    }
}

// The dense line: 198 levels from A down towards B.
void SampleSectionLine() {
    PlaneSpacing = std::fabs(Z[ContourA] - Z[ContourB]) / 200;
    Level = Z[ContourA];
    for (int k = 1; k <= DenseCount; ++k) {
        Level += PlaneSpacing;
        SolveLevelPlane();
        FirstPlan[k] = Plan.PixelPoint(Plan.Stored(SectionPoint));
        SecondPlan[k] = Plan.PixelPoint(Plan.Stored(SectionMirror));
        FrontProjection[k] = Front.PixelPoint(Front.Stored(SectionMirror));
    }
}

void FrontLine() {
    PathFrom(Front.At(ContourA));
    ContinueSampleRun({FrontProjection, 1, DenseCount});
    PathTo(Front.At(ContourB));
}

// One plan branch by its visibility: thick to the equator, thin runs with
// gaps for the hidden part below it.
void PlanBranch(bool mirror) {
    // The plan is mirrored about the pixel row of the axis of the plan; the
    // mirrored branch's hidden runs from sample 101 to 179 are drawn a unit
    // higher.
    const double axis = Plan.Y(Apex);
    const SampleView10 view = {mirror, axis, 0};
    const SampleView10 lifted = {mirror, axis, mirror ? Plan.Length(1) : 0};
    Select(ThickPen(DarkBlue));
    PathFrom(Plan.At(ContourA));
    ContinueSampleRun({FirstPlan, 1, 99}, view);
    Select(ThinPen(DarkBlue));
    ContinueSampleRun({FirstPlan, 101, 139}, lifted);
    DrawSampleRun({FirstPlan, 149, 161}, lifted);
    DrawSampleRun({FirstPlan, 165, 179}, lifted);
    DrawSampleRun({FirstPlan, 182, 191}, view);
    DrawSampleRun({FirstPlan, 193, 196}, view);
    DrawSampleRun({FirstPlan, 197, 198}, view);
    // The run's end joined to a point 2 units left of B' and 5 units lower
    // (the mirrored branch) or higher; from B' a stroke of 10 units the other
    // way.
    const Pt runEnd = SamplePoint10(FirstPlan, 198, view);
    const double down = mirror ? 1 : -1;
    Line(runEnd, XOfYOf(MovedBy(Plan.At(ContourB), -2, 0), MovedBy(runEnd, 0, 5 * down)));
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
    X[ParallelLeft] = (h - Z[Apex]) / LeftGeneratorSlope + X[Apex];
    X[ParallelRight] = (h - Z[Apex]) / RightGeneratorSlope + X[Apex];
    X[ParallelCentre] = (X[ParallelLeft] + X[ParallelRight]) / 2;
    Y[ParallelCentre] = Y[Apex];
    ConeParallelRadius = std::fabs(X[ParallelRight] - X[ParallelLeft]) / 2;
    SphereParallelRadius = HalfChordAt(SurfaceRadius, Z[SurfaceCentre] - h);
    // Two parallels that do not meet (only on clients far from 4:3) give
    // the point on the sphere's parallel nearest the cone's.
    Crossings parallels = IntersectCircles(Plan.Stored(ParallelCentre), ConeParallelRadius, Plan.Stored(SurfaceCentre),
                                           SphereParallelRadius);
    if (parallels.count == 0) {
        parallels.a.x = X[ParallelCentre] +
                        (X[SurfaceCentre] > X[ParallelCentre] ? ConeParallelRadius : -ConeParallelRadius);
        parallels.a.y = Y[Apex];
    }
    Plan.Set(SectionPoint, parallels.a);
    Plan.Set(SectionMirror, parallels.a.x, 2 * Y[Apex] - parallels.a.y);
    Z[SectionMirror] = h;
}

void DrawFigure(int mode) {
    const Pt apexPlan = Plan.Stored(Apex), apexFront = Front.Stored(Apex);
    const Pt centrePlan = Plan.Stored(SurfaceCentre), centreFront = Front.Stored(SurfaceCentre);
    Select(AxisPen);
    Front.Line(Pt{apexPlan.x, AxisY + 5}, apexFront - Pt{0, 10});
    Plan.Line(apexPlan - Pt{0, ConeRadius + 5}, apexPlan + Pt{0, ConeRadius + 5});
    Front.Line(centreFront - Pt{SurfaceRadius + 5, 0}, centreFront + Pt{SurfaceRadius + 5, 0});
    Plan.Line(Pt{X[BaseLeft] - 5, centrePlan.y}, centrePlan + Pt{SurfaceRadius + 5, 0});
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
    const Pt equatorC = OnPixels.At(SectionPoints[0]), equatorCMirror = OnPixels.At(SectionPoints[1]);
    const double planSlopeC = Slope(Plan.At(SurfaceCentre), equatorC);
    const double planSlopeCMirror = Slope(Plan.At(SurfaceCentre), XOfYOf(equatorC, equatorCMirror));
    const Crossings baseCrossings = IntersectCircles(apexPlan, ConeRadius, centrePlan, SurfaceRadius);
    const double baseSlopeNear = Slope(apexPlan, baseCrossings.a);
    const double baseSlopeMirror = Slope(apexPlan, XOfYOf(baseCrossings.a, baseCrossings.b));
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
    const auto coneOnLevel = [](double level) { return Pt{X[ParallelLeft], level}; };
    const auto sphereOnLevel = [](double level) { return Pt{X[SurfaceCentre] + SphereParallelRadius, level}; };
    const auto trace = [](double level) {
        Front.Line(Pt{X[BaseLeft], level}, Pt{X[SurfaceCentre] + SurfaceRadius + 30, level});
    };
    switch (press % 4) {
    case 0: {
        if (j == 0) PlaneSpacing = (Z[ContourB] - Z[ContourA]) / 8;
        Level = PlaneLevel(j, Level);
        SolveLevelPlane();
        const double level = Level;
        SectionPoints[3 * j] = Plan.Stored(SectionPoint);
        SectionPoints[3 * j + 1] = Plan.Stored(SectionMirror);
        SectionPoints[3 * j + 2] = Front.Stored(SectionMirror);
        StoredPoints = 3 * (j + 1);
        Select(ThickPen(Teal));
        Select(PaleGreenBrush);
        DrawEllipse(Plan.BoxAbout(ParallelCentre, ConeParallelRadius, ConeParallelRadius));
        DrawEllipse(Plan.BoxAbout(SurfaceCentre, SphereParallelRadius, SphereParallelRadius));
        Plan.EllipseOutline(Plan.Stored(ParallelCentre), ConeParallelRadius);
        Plan.EllipseOutline(Plan.Stored(SurfaceCentre), SphereParallelRadius);
        trace(level);
        DrawFigure(0);
        Select(ThinPen(DarkGreen));
        Front.Line(coneOnLevel(level), coneOnLevel(Y[Apex]));
        Front.Line(sphereOnLevel(level), sphereOnLevel(Y[Apex]));
        Front.Dots(ThinPen(Red), ColorBrush(Red),
                   {coneOnLevel(level), sphereOnLevel(level), coneOnLevel(Y[Apex]), sphereOnLevel(Y[Apex])});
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
        DrawEllipse(Plan.BoxAbout(ParallelCentre, ConeParallelRadius, ConeParallelRadius));
        DrawEllipse(Plan.BoxAbout(SurfaceCentre, SphereParallelRadius, SphereParallelRadius));
        trace(h);
        Front.Line(coneOnLevel(h), coneOnLevel(Y[Apex]));
        Front.Line(sphereOnLevel(h), sphereOnLevel(Y[Apex]));
        Front.Line(Front.Stored(SectionMirror), Plan.Stored(SectionMirror));
        Select(ThinPen(White));
        Front.Dots({coneOnLevel(Y[Apex]), sphereOnLevel(Y[Apex]), coneOnLevel(h), sphereOnLevel(h)});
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
        PathFrom(Plan.At(ContourA));
        ContinueSampleRun({FirstPlan, 1, DenseCount});
        PathTo(Plan.At(ContourB));
        ContinueSampleRun({SecondPlan, DenseCount, 1});
        PathTo(Plan.At(ContourA));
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
        const Pt c = SamplePoint10(FirstPlan, 101);
        const Pt mirrored = {c.x, 2 * Plan.Y(Apex) - c.y};
        Labels(20, Italic,
               {LabelNear(c, -28, -10, "C'"), LabelNear(mirrored, -25, -10, "C'"),
                LabelNear(XOfYOf(c, Front.At(SurfaceCentre)), -21, 5, "C''")});
        LabelBar(mirrored, -25, -10, -10);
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

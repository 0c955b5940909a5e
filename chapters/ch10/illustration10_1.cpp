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

// The point table's entries of this illustration (besides the frame's):
// the centre and the ends of the cone's parallel at the level solved last
// (x), its section point in the plan (ty) with its front view (tz) and its
// mirror image (ty of SectionMirror), and where the base circle meets the
// sphere's plan outline (ty and tz the two crossings).
enum : int { ParallelCentre = 4, ParallelLeft, ParallelRight, SectionPoint, SectionMirror, BaseCrossing = 20 };

void DrawFigure(int mode);
void SolveLevelPlane();

// The points of the shown planes, device pixels (three per plane: the
// plan point, its mirror image, the front point).
CheckedArray<POINT, 24> SectionPoints;

// The level of the plane solved last (set by the steps and the dense
// sweep, read by SolveLevelPlane), the spacing of the levels, and the
// radii of the cone's and the sphere's parallels at that level.
double Level = 0;
double PlaneSpacing = 0;
double ConeParallelRadius = 0;
double SphereParallelRadius = 0;

// How many of SectionPoints the shown planes have filled.
int StoredPoints = 0;

// The dense line's samples 1..DenseCount: plan of the first point, plan of
// its mirror image, front projection.
constexpr int DenseCount = 198;
std::array<POINT, DenseCount + 1> FirstPlan{}, SecondPlan{}, FrontProjection{};

void ApexAndCentreLabels() {
    Label(tx[Apex], tz[Apex], -10, -26, "S''");
    Label(tx[SurfaceCentre], tz[SurfaceCentre], 8, 3, "O''");
    Label(tx[Apex], ty[Apex], -18, 3, "S'");
    Label(tx[SurfaceCentre], ty[Apex], 8, 3, "O'");
}
void FrontEndLabels() {
    Label(tx[ContourA], tz[ContourA], 0, -26, "A''");
    Label(tx[ContourB], tz[ContourB], 11, -7, "B''");
}
void PlanEndLabels() {
    Label(tx[ContourA], ty[Apex], 5, -20, "A'");
    Label(tx[ContourB], ty[Apex], 12, -20, "B'");
}

// The level of plane j of the shown ones (PlaneSpacing is set at plane 0).
double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return tz[SurfaceCentre];
    case 1: return tz[ContourA] + 0.4 * PlaneSpacing;
    case 2: return tz[ContourA] + 1.7 * PlaneSpacing;
    case 3: return tz[ContourA] + 2.3 * PlaneSpacing;
    case 4: return tz[SurfaceCentre] + 1.4 * PlaneSpacing;
    case 5: return tz[SurfaceCentre] + 2 * PlaneSpacing;
    case 6: return previous + PlaneSpacing;
    default: return previous + 0.6 * PlaneSpacing;
    }
}

void LevelCircles(double h) {
    EllipseOutline({tx[ParallelCentre], ty[Apex]}, ConeParallelRadius);
    EllipseOutline({tx[SurfaceCentre], ty[Apex]}, SphereParallelRadius);
    (void)h;
}

// The dense line: 198 levels from A down towards B.
void SampleSectionLine() {
    PlaneSpacing = std::fabs(tz[ContourA] - tz[ContourB]) / 200;
    Level = tz[ContourA];
    for (int k = 1; k <= DenseCount; ++k) {
        Level += PlaneSpacing;
        SolveLevelPlane();
        FirstPlan[k] = DeviceSample(tx[SectionPoint], ty[SectionPoint]);
        SecondPlan[k] = DeviceSample(tx[SectionMirror], ty[SectionMirror]);
        FrontProjection[k] = DeviceSample(tx[SectionMirror], tz[SectionMirror]);
    }
}

void FrontLine() {
    DrawLine(tx[ContourA], tz[ContourA], SampleX10(FrontProjection, 1), SampleY10(FrontProjection, 1));
    ContinueSampleRun({FrontProjection, 2, DenseCount});
    PathTo({tx[ContourB], tz[ContourB]});
}

// One plan branch by its visibility: thick to the equator, thin runs with
// gaps for the hidden part below it.
void PlanBranch(bool mirror) {
    const double axis = ty[Apex];
    const double lift = ScaleY;
    // The mirrored branch's hidden runs from sample 101 to 179 are drawn a
    // unit (ScaleY) higher.
    const SampleView10 view = {mirror, axis, 0};
    const SampleView10 lifted = {mirror, axis, mirror ? lift : 0};
    Select(ThickPen(DarkBlue));
    DrawLine(tx[ContourA], ty[Apex], SampleX10(FirstPlan, 1),
             mirror ? Trunc(2 * axis - SampleY10(FirstPlan, 1)) : SampleY10(FirstPlan, 1));
    ContinueSampleRun({FirstPlan, 2, 99}, view);
    Select(ThinPen(DarkBlue));
    ContinueSampleRun({FirstPlan, 101, 139}, lifted);
    DrawSampleRun({FirstPlan, 149, 161}, lifted);
    DrawSampleRun({FirstPlan, 165, 179}, lifted);
    DrawSampleRun({FirstPlan, 182, 191}, view);
    DrawSampleRun({FirstPlan, 193, 196}, view);
    DrawSampleRun({FirstPlan, 197, 198}, view);
    const double runEndX = SampleX10(FirstPlan, 198);
    const double runEndY = SampleY10(FirstPlan, 198);
    if (mirror) {
        const double mirroredEndY = Trunc(2 * axis - runEndY);
        DrawLine(runEndX, mirroredEndY, tx[ContourB] - 2 * ScaleX, mirroredEndY + 5 * ScaleY);
        DrawLine(tx[ContourB], ty[Apex], tx[ContourB], ty[Apex] - 10 * ScaleY);
    } else {
        DrawLine(runEndX, runEndY, tx[ContourB] - 2 * ScaleX, runEndY - 5 * ScaleY);
        DrawLine(tx[ContourB], ty[Apex], tx[ContourB], ty[Apex] + 10 * ScaleY);
    }
}

// clang-format off
const TextLine PageLines[] = {
    {480, 40, "Для построения  линии пересечения"},
    {460, 63, "кругового  конуса  и  сферы  ис-"},
    {460, 86, "пользуют  ряд  сечений  горизон-"},
    {460, 109, "тальными  плоскостями  уровня."},
    {480, 132, "Каждая  плоскость  уровня  пере-"},
    {460, 155, "секает  конус  и  сферу  по  окруж-"},
    {460, 178, "ностям  -  параллелям,  которые  на"},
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
    tx[ParallelLeft] = (h - tz[Apex]) / LeftGeneratorSlope + tx[Apex];
    tx[ParallelRight] = (h - tz[Apex]) / RightGeneratorSlope + tx[Apex];
    tx[ParallelCentre] = (tx[ParallelLeft] + tx[ParallelRight]) / 2;
    ConeParallelRadius = std::fabs(tx[ParallelRight] - tx[ParallelLeft]) / 2;
    SphereParallelRadius = ClampedRoot(SurfaceRadius * SurfaceRadius -
                                       (tz[SurfaceCentre] - h) * (tz[SurfaceCentre] - h));
    // Two parallels that do not meet (only on clients far from 4:3) give
    // the point on the sphere's parallel nearest the cone's.
    Crossings parallels = IntersectCircles({tx[ParallelCentre], ty[Apex]}, ConeParallelRadius,
                                           {tx[SurfaceCentre], ty[Apex]}, SphereParallelRadius);
    if (parallels.count == 0) {
        parallels.a.x = tx[ParallelCentre] +
                        (tx[SurfaceCentre] > tx[ParallelCentre] ? ConeParallelRadius : -ConeParallelRadius);
        parallels.a.y = ty[Apex];
    }
    tx[SectionPoint] = tx[SectionMirror] = parallels.a.x;
    ty[SectionPoint] = parallels.a.y;
    ty[SectionMirror] = 2 * ty[Apex] - parallels.a.y;
    tz[SectionMirror] = h;
}

void DrawFigure(int mode) {
    Select(AxisPen);
    DrawLine(tx[Apex], OriginY + 5 * ScaleX, tx[Apex], tz[Apex] - 10 * ScaleX);
    DrawLine(tx[Apex], ty[Apex] - ConeRadius - 5 * ScaleX, tx[Apex], ty[Apex] + ConeRadius + 5 * ScaleX);
    DrawLine(tx[SurfaceCentre] - SurfaceRadius - 5 * ScaleX, tz[SurfaceCentre],
             tx[SurfaceCentre] + SurfaceRadius + 5 * ScaleX, tz[SurfaceCentre]);
    DrawLine(tx[BaseLeft] - 5 * ScaleX, ty[SurfaceCentre], tx[SurfaceCentre] + SurfaceRadius + 5 * ScaleX,
             ty[SurfaceCentre]);
    DrawLine(tx[SurfaceCentre], tz[SurfaceCentre] - SurfaceRadius - 5 * ScaleX, tx[SurfaceCentre],
             tz[SurfaceCentre] + SurfaceRadius + 5 * ScaleX);
    DrawLine(tx[SurfaceCentre], ty[SurfaceCentre] - SurfaceRadius - 5 * ScaleX, tx[SurfaceCentre],
             ty[SurfaceCentre] + SurfaceRadius + 5 * ScaleX);
    if (mode == 0) {
        Select(ThickPen(DarkBlue));
        Select(ColorBrush(DarkBlue));
        EllipseOutline({tx[Apex], ty[Apex]}, ConeRadius);
        DrawLine(tx[Apex], tz[Apex], tx[BaseLeft], OriginY);
        Path({{tx[Apex], tz[Apex]}, {tx[BaseRight], OriginY}, {tx[BaseLeft], OriginY}});
        EllipseOutline({tx[SurfaceCentre], ty[SurfaceCentre]}, SurfaceRadius);
        EllipseOutline({tx[SurfaceCentre], tz[SurfaceCentre]}, SurfaceRadius);
        DrawCircle(tx[Apex], ty[Apex], 2 * ScaleY);
        return;
    }
    // The slopes from the sphere's centre to A and B in the front view, to
    // the equator points C in the plan, and from the cone's base centre to
    // the points where the plan outlines meet.
    const double frontSlopeA = (tz[ContourA] - tz[SurfaceCentre]) / (tx[ContourA] - tx[SurfaceCentre]);
    const double frontSlopeB = (tz[ContourB] - tz[SurfaceCentre]) / (tx[ContourB] - tx[SurfaceCentre]);
    const double planSlopeC = (SectionPoints[0].y - ty[Apex]) / (SectionPoints[0].x - tx[SurfaceCentre]);
    const double planSlopeCMirror = (SectionPoints[1].y - ty[Apex]) / (SectionPoints[0].x - tx[SurfaceCentre]);
    const Crossings baseCrossings = IntersectCircles({tx[Apex], ty[Apex]}, ConeRadius, {tx[SurfaceCentre], ty[Apex]},
                                                     SurfaceRadius);
    tx[BaseCrossing] = baseCrossings.a.x;
    ty[BaseCrossing] = baseCrossings.a.y;
    tz[BaseCrossing] = baseCrossings.b.y;
    const double baseSlopeNear = (ty[BaseCrossing] - ty[Apex]) / (tx[BaseCrossing] - tx[Apex]);
    const double baseSlopeMirror = (tz[BaseCrossing] - ty[Apex]) / (tx[BaseCrossing] - tx[Apex]);
    Select(DashedPen(Blue));
    DrawCircleArcBetweenSlopes(tx[SurfaceCentre], tz[SurfaceCentre], SurfaceRadius, frontSlopeA, frontSlopeB,
                               SecondToFirst);
    DrawLine(tx[ContourA], tz[ContourA], tx[ContourB], tz[ContourB]);
    DrawCircleArcBetweenSlopes(tx[SurfaceCentre], ty[SurfaceCentre], SurfaceRadius, planSlopeCMirror, planSlopeC,
                               SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], ConeRadius, baseSlopeNear, baseSlopeMirror, FirstToFirst);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], ConeRadius, baseSlopeMirror, baseSlopeNear, FirstToFirst);
    Path({{tx[ContourA], tz[ContourA]},
          {tx[Apex], tz[Apex]},
          {tx[BaseLeft], OriginY},
          {tx[BaseRight], OriginY},
          {tx[ContourB], tz[ContourB]}});
    DrawCircleArcBetweenSlopes(tx[SurfaceCentre], ty[SurfaceCentre], SurfaceRadius, planSlopeC, planSlopeCMirror,
                               SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[SurfaceCentre], tz[SurfaceCentre], SurfaceRadius, frontSlopeB, frontSlopeA,
                               FirstToSecond);
    DrawCircle(tx[Apex], ty[Apex], 2 * ScaleY);
}

void GivenConeAndSphere() {
    SetCaption("10.1  Конус  и  сфера");
    OriginY = 270 * ScaleY;
    PlaceConeAndContourPoints();
    StoredPoints = 0;
    DrawFigure(0);
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    ApexAndCentreLabels();
    ReleaseFont();
    Text10_1Page1();
}

void HighestAndLowestFront() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DrawCircle(tx[ContourA], tz[ContourA], 3 * ScaleY);
    DrawCircle(tx[ContourB], tz[ContourB], 3 * ScaleY);
    LabelFont(20, Times, Italic);
    FrontEndLabels();
    ReleaseFont();
}

void HighestAndLowestPlan() {
    Select(ThinPen(DarkGreen));
    DrawLine(tx[ContourA], tz[ContourA], tx[ContourA], ty[Apex]);
    DrawLine(tx[ContourB], tz[ContourB], tx[ContourB], ty[Apex]);
    Select(ThinPen(Red));
    DrawCircle(tx[ContourA], ty[Apex], 3 * ScaleY);
    DrawCircle(tx[ContourB], ty[Apex], 3 * ScaleY);
    DrawCircle(tx[ContourA], tz[ContourA], 3 * ScaleY);
    DrawCircle(tx[ContourB], tz[ContourB], 3 * ScaleY);
    LabelFont(20, Times, Italic);
    PlanEndLabels();
    ReleaseFont();
}

void EndLinksWiped() {
    WipeEndLinks();
    Select(ThinPen(Red));
    ContourPointDots();
}

void LevelPlanes() {
    const int step = StepIndex;
    const int j = (step - 4) / 4;
    const double h = Level;
    switch ((step - 4) % 4) {
    case 0: {
        if (j == 0) PlaneSpacing = (tz[ContourB] - tz[ContourA]) / 8;
        Level = PlaneLevel(j, Level);
        SolveLevelPlane();
        const double level = Level;
        SectionPoints[3 * j] = {Trunc(tx[SectionPoint]), Trunc(ty[SectionPoint])};
        SectionPoints[3 * j + 1] = {Trunc(tx[SectionMirror]), Trunc(ty[SectionMirror])};
        SectionPoints[3 * j + 2] = {Trunc(tx[SectionMirror]), Trunc(tz[SectionMirror])};
        StoredPoints = 3 * (j + 1);
        Select(ThickPen(Teal));
        Select(PaleGreenBrush);
        DrawCircle(tx[ParallelCentre], ty[Apex], ConeParallelRadius);
        DrawCircle(tx[SurfaceCentre], ty[Apex], SphereParallelRadius);
        LevelCircles(level);
        DrawLine(tx[BaseLeft], level, tx[SurfaceCentre] + SurfaceRadius + 30 * ScaleX, level);
        DrawFigure(0);
        Select(ThinPen(DarkGreen));
        DrawLine(tx[ParallelLeft], level, tx[ParallelLeft], ty[Apex]);
        DrawLine(tx[SurfaceCentre] + SphereParallelRadius, level, tx[SurfaceCentre] + SphereParallelRadius, ty[Apex]);
        RedDot({tx[ParallelLeft], level});
        RedDot({tx[SurfaceCentre] + SphereParallelRadius, level});
        RedDot({tx[ParallelLeft], ty[Apex]});
        RedDot({tx[SurfaceCentre] + SphereParallelRadius, ty[Apex]});
        ContourPointDots();
        SectionPointDots(SectionPoints, 3 * j);
        break;
    }
    case 1:
        RedDot({tx[SectionPoint], ty[SectionPoint]});
        RedDot({tx[SectionPoint], ty[SectionMirror]});
        break;
    case 2:
        Select(ThinPen(DarkGreen));
        DrawLine(tx[SectionMirror], h, tx[SectionMirror], ty[SectionMirror]);
        Select(ThinPen(Red));
        DrawCircle(tx[SectionPoint], tz[SectionMirror], 3 * ScaleY);
        DrawCircle(tx[SectionPoint], ty[SectionMirror], 3 * ScaleY);
        break;
    default:
        Select(ThickPen(White));
        Select(ColorBrush(White));
        DrawCircle(tx[ParallelCentre], ty[Apex], ConeParallelRadius);
        DrawCircle(tx[SurfaceCentre], ty[Apex], SphereParallelRadius);
        DrawLine(tx[BaseLeft], h, tx[SurfaceCentre] + SurfaceRadius + 30 * ScaleX, h);
        DrawLine(tx[ParallelLeft], h, tx[ParallelLeft], ty[Apex]);
        DrawLine(tx[SurfaceCentre] + SphereParallelRadius, h, tx[SurfaceCentre] + SphereParallelRadius, ty[Apex]);
        DrawLine(tx[SectionMirror], h, tx[SectionMirror], ty[SectionMirror]);
        Select(ThinPen(White));
        DrawCircle(tx[ParallelLeft], ty[Apex], 3 * ScaleY);
        DrawCircle(tx[SurfaceCentre] + SphereParallelRadius, ty[Apex], 3 * ScaleY);
        DrawCircle(tx[ParallelLeft], h, 3 * ScaleY);
        DrawCircle(tx[SurfaceCentre] + SphereParallelRadius, h, 3 * ScaleY);
        DrawFigure(0);
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        SectionPointDots(SectionPoints, 3 * j + 3);
        ContourPointDots();
        LabelFont(20, Times, Italic);
        Label(tx[ContourB], tz[ContourB], 11, -7, "B''");
        ReleaseFont();
        break;
    }
}

void WholeLineAndVisibility() {
    const int step = StepIndex;
    if (step == 36) SampleSectionLine();
    WhiteRectPx(0, 0, 450 * ScaleX, ScreenHeight);
    DrawFigure(step == 36 ? 0 : 1);
    if (step == 36) {
        DrawLine(tx[ContourA], ty[Apex], SampleX10(FirstPlan, 1), SampleY10(FirstPlan, 1));
        ContinueSampleRun({FirstPlan, 2, DenseCount});
        PathTo({tx[ContourB], ty[Apex]});
        ContinueSampleRun({SecondPlan, DenseCount, 1});
        PathTo({tx[ContourA], ty[Apex]});
        FrontLine();
    } else {
        PlanBranch(false);
        PlanBranch(true);
        Select(ThickPen(DarkBlue));
        FrontLine();
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    SectionPointDots(SectionPoints, StoredPoints);
    ContourPointDots();
    LabelFont(20, Times, Italic);
    ApexAndCentreLabels();
    FrontEndLabels();
    if (step == 37) {
        PlanEndLabels();
        const double cPlanX = SampleX10(FirstPlan, 101);
        const double cPlanY = SampleY10(FirstPlan, 101);
        const double cMirroredY = 2 * ty[Apex] - cPlanY;
        Label(cPlanX, cPlanY, -28, -10, "C'");
        Label(cPlanX, cMirroredY, -25, -10, "C'");
        Label(cPlanX, tz[SurfaceCentre], -21, 5, "C''");
        ReleaseFont();
        Select(ThinPen(Black));
        DrawLine(cPlanX - 25 * ScaleX, cMirroredY - 10 * ScaleY, cPlanX - 10 * ScaleX, cMirroredY - 10 * ScaleY);
    } else {
        ReleaseFont();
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

// Illustration 10.1: the line of intersection of a right circular cone and a
// sphere by horizontal level planes.  A and B, the highest and the lowest
// point, lie in the common plane of symmetry and are found in the front
// view; eight level planes follow, four presses each (parallels, plan
// points, front point, erasing); then the whole line from 198 dense levels,
// plain and with its visibility.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <cmath>

using namespace ch10;

namespace {

// The level of the plane solved last (set by the steps and the dense
// sweep, read by SolveLevelPlane10_1), the spacing of the levels, and the
// radii of the cone's and the sphere's parallels at that level.
double Level = 0;
double PlaneSpacing = 0;
double ConeParallelRadius = 0;
double SphereParallelRadius = 0;

// The points of the shown planes stored in QuadPts (three per plane).
int StoredPoints = 0;

// Stretches of the dense line in PolyBuf: plan of the first point, plan of
// its mirror image, front projection.
constexpr int FirstPlan = 0;
constexpr int SecondPlan = 400;
constexpr int Front = 800;
constexpr int DenseCount = 198;

void ApexAndCentreLabels() {
    Label(tx[0], tz[0], -10, -26, "S''");
    Label(tx[3], tz[3], 8, 3, "O''");
    Label(tx[0], ty[0], -18, 3, "S'");
    Label(tx[3], ty[0], 8, 3, "O'");
}
void FrontEndLabels() {
    Label(tx[10], tz[10], 0, -26, "A''");
    Label(tx[11], tz[11], 11, -7, "B''");
}
void PlanEndLabels() {
    Label(tx[10], ty[0], 5, -20, "A'");
    Label(tx[11], ty[0], 12, -20, "B'");
}

// The level of plane j of the shown ones (PlaneSpacing is set at plane 0).
double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return tz[3];
    case 1: return tz[10] + 0.4 * PlaneSpacing;
    case 2: return tz[10] + 1.7 * PlaneSpacing;
    case 3: return tz[10] + 2.3 * PlaneSpacing;
    case 4: return tz[3] + 1.4 * PlaneSpacing;
    case 5: return tz[3] + 2 * PlaneSpacing;
    case 6: return previous + PlaneSpacing;
    default: return previous + 0.6 * PlaneSpacing;
    }
}

void LevelCircles(double h) {
    EllipseOutline({tx[4], ty[0]}, ConeParallelRadius);
    EllipseOutline({tx[3], ty[0]}, SphereParallelRadius);
    (void)h;
}

// The dense line: 198 levels from A down towards B.
void SampleSectionLine() {
    PlaneSpacing = std::fabs(tz[10] - tz[11]) / 200;
    Level = tz[10];
    for (int k = 1; k <= DenseCount; ++k) {
        Level += PlaneSpacing;
        SolveLevelPlane10_1();
        PolyBuf[FirstPlan + 2 * k] = Trunc(tx[7]);
        PolyBuf[FirstPlan + 2 * k + 1] = Trunc(ty[7]);
        PolyBuf[SecondPlan + 2 * k] = Trunc(tx[8]);
        PolyBuf[SecondPlan + 2 * k + 1] = Trunc(ty[8]);
        PolyBuf[Front + 2 * k] = Trunc(tx[8]);
        PolyBuf[Front + 2 * k + 1] = Trunc(tz[8]);
    }
}

void FrontLine() {
    DrawLine(tx[10], tz[10], SampleX10(Front, 1), SampleY10(Front, 1));
    SampleRun10(Front, 2, DenseCount, false, 0, 0, true);
    PathTo({tx[11], tz[11]});
}

// One plan branch by its visibility: thick to the equator, thin runs with
// gaps for the hidden part below it.
void PlanBranch(bool mirror) {
    const double axis = ty[0];
    const double lift = ScaleY;
    Select(ThickPen(4));
    DrawLine(tx[10], ty[0], SampleX10(FirstPlan, 1),
             mirror ? Trunc(2 * axis - SampleY10(FirstPlan, 1)) : SampleY10(FirstPlan, 1));
    SampleRun10(FirstPlan, 2, 99, mirror, axis, 0, true);
    Select(ThinPen(4));
    SampleRun10(FirstPlan, 101, 139, mirror, axis, mirror ? lift : 0, true);
    SampleRun10(FirstPlan, 149, 161, mirror, axis, mirror ? lift : 0, false);
    SampleRun10(FirstPlan, 165, 179, mirror, axis, mirror ? lift : 0, false);
    SampleRun10(FirstPlan, 182, 191, mirror, axis, 0, false);
    SampleRun10(FirstPlan, 193, 196, mirror, axis, 0, false);
    SampleRun10(FirstPlan, 197, 198, mirror, axis, 0, false);
    const double x198 = SampleX10(FirstPlan, 198);
    const double y198 = SampleY10(FirstPlan, 198);
    if (mirror) {
        const double m198 = Trunc(2 * axis - y198);
        DrawLine(x198, m198, tx[11] - 2 * ScaleX, m198 + 5 * ScaleY);
        DrawLine(tx[11], ty[0], tx[11], ty[0] - 10 * ScaleY);
    } else {
        DrawLine(x198, y198, tx[11] - 2 * ScaleX, y198 - 5 * ScaleY);
        DrawLine(tx[11], ty[0], tx[11], ty[0] + 10 * ScaleY);
    }
}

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
const PageDescription Page = {.height = LargeBody10,
                              .colour = BlackText,
                              .lines = PageLines,
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.1", Page);

}  // namespace

void Text10_1Page1() { PrintPage(Page); }

void SolveLevelPlane10_1() {
    const double h = Level;
    tx[5] = (h - tz[0]) / LeftGeneratorSlope + tx[0];
    tx[6] = (h - tz[0]) / RightGeneratorSlope + tx[0];
    tx[4] = (tx[5] + tx[6]) / 2;
    ConeParallelRadius = std::fabs(tx[6] - tx[5]) / 2;
    SphereParallelRadius = ClampedRoot(SurfaceRadius * SurfaceRadius - (tz[3] - h) * (tz[3] - h));
    // Two parallels that do not meet (only on clients far from 4:3) give
    // the point on the sphere's parallel nearest the cone's.
    if (IntersectCircles(tx[4], ty[0], ConeParallelRadius, tx[3], ty[0], SphereParallelRadius) == 0) {
        IsectAX = tx[4] + (tx[3] > tx[4] ? ConeParallelRadius : -ConeParallelRadius);
        IsectAY = ty[0];
    }
    tx[7] = tx[8] = IsectAX;
    ty[7] = IsectAY;
    ty[8] = 2 * ty[0] - IsectAY;
    tz[8] = h;
}

void DrawFigure10_1(int mode) {
    Select(AxisPen);
    DrawLine(tx[0], OriginY + 5 * ScaleX, tx[0], tz[0] - 10 * ScaleX);
    DrawLine(tx[0], ty[0] - ConeRadius - 5 * ScaleX, tx[0], ty[0] + ConeRadius + 5 * ScaleX);
    DrawLine(tx[3] - SurfaceRadius - 5 * ScaleX, tz[3], tx[3] + SurfaceRadius + 5 * ScaleX, tz[3]);
    DrawLine(tx[1] - 5 * ScaleX, ty[3], tx[3] + SurfaceRadius + 5 * ScaleX, ty[3]);
    DrawLine(tx[3], tz[3] - SurfaceRadius - 5 * ScaleX, tx[3], tz[3] + SurfaceRadius + 5 * ScaleX);
    DrawLine(tx[3], ty[3] - SurfaceRadius - 5 * ScaleX, tx[3], ty[3] + SurfaceRadius + 5 * ScaleX);
    if (mode == 0) {
        Select(ThickPen(4));
        Select(ColorBrush(4));
        EllipseOutline({tx[0], ty[0]}, ConeRadius);
        DrawLine(tx[0], tz[0], tx[1], OriginY);
        Path({{tx[0], tz[0]}, {tx[2], OriginY}, {tx[1], OriginY}});
        EllipseOutline({tx[3], ty[3]}, SurfaceRadius);
        EllipseOutline({tx[3], tz[3]}, SurfaceRadius);
        DrawCircle(tx[0], ty[0], 2 * ScaleY);
        return;
    }
    // The slopes from the sphere's centre to A and B in the front view, to
    // the equator points C in the plan, and from the cone's base centre to
    // the points where the plan outlines meet.
    const double frontSlopeA = (tz[10] - tz[3]) / (tx[10] - tx[3]);
    const double frontSlopeB = (tz[11] - tz[3]) / (tx[11] - tx[3]);
    const double planSlopeC = (QuadPts[0].y - ty[0]) / (QuadPts[0].x - tx[3]);
    const double planSlopeCMirror = (QuadPts[1].y - ty[0]) / (QuadPts[0].x - tx[3]);
    IntersectCircles(tx[0], ty[0], ConeRadius, tx[3], ty[0], SurfaceRadius);
    tx[20] = IsectAX;
    ty[20] = IsectAY;
    tz[20] = IsectBY;
    const double baseSlopeNear = (ty[20] - ty[0]) / (tx[20] - tx[0]);
    const double baseSlopeMirror = (tz[20] - ty[0]) / (tx[20] - tx[0]);
    Select(DashedPen(12));
    DrawCircleArcBetweenSlopes(tx[3], tz[3], SurfaceRadius, frontSlopeA, frontSlopeB, 2);
    DrawLine(tx[10], tz[10], tx[11], tz[11]);
    DrawCircleArcBetweenSlopes(tx[3], ty[3], SurfaceRadius, planSlopeCMirror, planSlopeC, 3);
    DrawCircleArcBetweenSlopes(tx[0], ty[0], ConeRadius, baseSlopeNear, baseSlopeMirror, 0);
    Select(ThickPen(4));
    Select(ColorBrush(4));
    DrawCircleArcBetweenSlopes(tx[0], ty[0], ConeRadius, baseSlopeMirror, baseSlopeNear, 0);
    Path({{tx[10], tz[10]}, {tx[0], tz[0]}, {tx[1], OriginY}, {tx[2], OriginY}, {tx[11], tz[11]}});
    DrawCircleArcBetweenSlopes(tx[3], ty[3], SurfaceRadius, planSlopeC, planSlopeCMirror, 3);
    DrawCircleArcBetweenSlopes(tx[3], tz[3], SurfaceRadius, frontSlopeB, frontSlopeA, 1);
    DrawCircle(tx[0], ty[0], 2 * ScaleY);
}

namespace {

void Step0() {
    SetCaption("10.1  Конус  и  сфера");
    OriginY = 270 * ScaleY;
    PlaceConeAndContourPoints();
    StoredPoints = 0;
    DrawFigure10_1(0);
    SelectTextColour(BlackText);
    LabelFont(19, 0, 3);
    ApexAndCentreLabels();
    ReleaseFont();
    Text10_1Page1();
}

void Step1() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawCircle(tx[10], tz[10], 3 * ScaleY);
    DrawCircle(tx[11], tz[11], 3 * ScaleY);
    LabelFont(20, 0, 3);
    FrontEndLabels();
    ReleaseFont();
}

void Step2() {
    Select(ThinPen(2));
    DrawLine(tx[10], tz[10], tx[10], ty[0]);
    DrawLine(tx[11], tz[11], tx[11], ty[0]);
    Select(ThinPen(9));
    DrawCircle(tx[10], ty[0], 3 * ScaleY);
    DrawCircle(tx[11], ty[0], 3 * ScaleY);
    DrawCircle(tx[10], tz[10], 3 * ScaleY);
    DrawCircle(tx[11], tz[11], 3 * ScaleY);
    LabelFont(20, 0, 3);
    PlanEndLabels();
    ReleaseFont();
}

void Step3() {
    WipeEndLinks();
    Select(ThinPen(9));
    ContourPointDots();
}

void Steps4To35() {
    const int step = StepIndex;
    const int j = (step - 4) / 4;
    const double h = Level;
    switch ((step - 4) % 4) {
    case 0: {
        if (j == 0) PlaneSpacing = (tz[11] - tz[10]) / 8;
        Level = PlaneLevel(j, Level);
        SolveLevelPlane10_1();
        const double level = Level;
        QuadPts[3 * j] = {Trunc(tx[7]), Trunc(ty[7])};
        QuadPts[3 * j + 1] = {Trunc(tx[8]), Trunc(ty[8])};
        QuadPts[3 * j + 2] = {Trunc(tx[8]), Trunc(tz[8])};
        StoredPoints = 3 * (j + 1);
        Select(ThickPen(6));
        Select(PaleGreenBrush);
        DrawCircle(tx[4], ty[0], ConeParallelRadius);
        DrawCircle(tx[3], ty[0], SphereParallelRadius);
        LevelCircles(level);
        DrawLine(tx[1], level, tx[3] + SurfaceRadius + 30 * ScaleX, level);
        DrawFigure10_1(0);
        Select(ThinPen(2));
        DrawLine(tx[5], level, tx[5], ty[0]);
        DrawLine(tx[3] + SphereParallelRadius, level, tx[3] + SphereParallelRadius, ty[0]);
        RedDot({tx[5], level});
        RedDot({tx[3] + SphereParallelRadius, level});
        RedDot({tx[5], ty[0]});
        RedDot({tx[3] + SphereParallelRadius, ty[0]});
        ContourPointDots();
        SectionPointDots(3 * j);
        break;
    }
    case 1:
        RedDot({tx[7], ty[7]});
        RedDot({tx[7], ty[8]});
        break;
    case 2:
        Select(ThinPen(2));
        DrawLine(tx[8], h, tx[8], ty[8]);
        Select(ThinPen(9));
        DrawCircle(tx[7], tz[8], 3 * ScaleY);
        DrawCircle(tx[7], ty[8], 3 * ScaleY);
        break;
    default:
        Select(ThickPen(14));
        Select(ColorBrush(14));
        DrawCircle(tx[4], ty[0], ConeParallelRadius);
        DrawCircle(tx[3], ty[0], SphereParallelRadius);
        DrawLine(tx[1], h, tx[3] + SurfaceRadius + 30 * ScaleX, h);
        DrawLine(tx[5], h, tx[5], ty[0]);
        DrawLine(tx[3] + SphereParallelRadius, h, tx[3] + SphereParallelRadius, ty[0]);
        DrawLine(tx[8], h, tx[8], ty[8]);
        Select(ThinPen(14));
        DrawCircle(tx[5], ty[0], 3 * ScaleY);
        DrawCircle(tx[3] + SphereParallelRadius, ty[0], 3 * ScaleY);
        DrawCircle(tx[5], h, 3 * ScaleY);
        DrawCircle(tx[3] + SphereParallelRadius, h, 3 * ScaleY);
        DrawFigure10_1(0);
        Select(ThinPen(9));
        Select(ColorBrush(9));
        SectionPointDots(3 * j + 3);
        ContourPointDots();
        LabelFont(20, 0, 3);
        Label(tx[11], tz[11], 11, -7, "B''");
        ReleaseFont();
        break;
    }
}

void Steps36To37() {
    const int step = StepIndex;
    if (step == 36) SampleSectionLine();
    WhiteRectPx(0, 0, 450 * ScaleX, ScreenHeight);
    DrawFigure10_1(step == 36 ? 0 : 1);
    if (step == 36) {
        DrawLine(tx[10], ty[0], SampleX10(FirstPlan, 1), SampleY10(FirstPlan, 1));
        SampleRun10(FirstPlan, 2, DenseCount, false, 0, 0, true);
        PathTo({tx[11], ty[0]});
        SampleRun10(SecondPlan, DenseCount, 1, false, 0, 0, true);
        PathTo({tx[10], ty[0]});
        FrontLine();
    } else {
        PlanBranch(false);
        PlanBranch(true);
        Select(ThickPen(4));
        FrontLine();
    }
    Select(ThinPen(4));
    Select(ColorBrush(14));
    SectionPointDots(StoredPoints);
    ContourPointDots();
    LabelFont(20, 0, 3);
    ApexAndCentreLabels();
    FrontEndLabels();
    if (step == 37) {
        PlanEndLabels();
        const double x101 = SampleX10(FirstPlan, 101);
        const double y101 = SampleY10(FirstPlan, 101);
        const double m101 = 2 * ty[0] - y101;
        Label(x101, y101, -28, -10, "C'");
        Label(x101, m101, -25, -10, "C'");
        Label(x101, tz[3], -21, 5, "C''");
        ReleaseFont();
        Select(ThinPen(0));
        DrawLine(x101 - 25 * ScaleX, m101 - 10 * ScaleY, x101 - 10 * ScaleX, m101 - 10 * ScaleY);
    } else {
        ReleaseFont();
    }
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Steps4To35, Steps4To35,
    Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35,
    Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35,
    Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35,
    Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35,
    Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35, Steps4To35,
    Steps36To37, Steps36To37
};

}  // namespace

void Illustration10_1() { RunStep(Steps); }

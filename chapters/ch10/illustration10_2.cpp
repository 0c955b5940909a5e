// Illustration 10.2: the line of intersection of a right circular cone and a
// cylinder whose axis is perpendicular to the front plane, by horizontal
// level planes.  A level plane cuts the cone in a parallel and the cylinder
// in two generators; ten planes are shown, three presses each, then the
// whole line from a dense sweep, plain and with its visibility in the plan.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

using namespace ch10;

namespace ill10_2 {
// The points of the shown planes, device pixels (two per plane: the plan
// point and its mirror image; the right branch's pair at 20, 21).
CheckedArray<POINT, 22> SectionPoints;
double CutHalfLength = 0;
}  // namespace ill10_2

using namespace ill10_2;

namespace {

// The point table's entries of this illustration (besides the frame's):
// the ends and the centre of the cone's parallel at the level solved last
// (x); the cylinder's section there, its left and right generator (x) with
// the left one's points on the parallel (ty of LeftCut and RightCut) and the
// right one's (ty of RightCutUpper, RightCutLower); where the base circle
// meets the plan line of the cylinder's outline.
enum : int {
    ParallelLeft = 4,
    ParallelRight,
    ParallelCentre,
    LeftCut,
    RightCut,
    RightCutUpper = 17,
    RightCutLower,
    BaseCutUpper = 20,
    BaseCutLower,
};

void DrawFigure(int mode);
void SolveLeftLevelPlane();
void SolveRightLevelPlane();

// The level of the plane solved last, the spacing of the levels, the
// radius of the cone's parallel at that level and the half-width of the
// cylinder's section there.
double Level = 0;
double PlaneSpacing = 0;
double ConeParallelRadius = 0;
double CylinderHalfWidth = 0;

// How many of SectionPoints the shown planes have filled.
int StoredPoints = 0;

// The dense line's plan, sampled from the contour points A (LeftCount
// samples of each branch) and B (RightCount): each branch and its mirror.
constexpr int LeftCount = 200;
constexpr int RightCount = 100;
std::array<POINT, LeftCount> LeftFirst{}, LeftSecond{};
std::array<POINT, RightCount> RightFirst{}, RightSecond{};

void ApexFrontAndPlanLabels() {
    Label(tx[Apex], tz[Apex], -10, -26, "S''");
    Label(tx[Apex], ty[Apex], -18, 3, "S'");
}
void FrontEndLabels() {
    Label(tx[ContourA], tz[ContourA], 0, -26, "A''");
    Label(tx[ContourB], tz[ContourB], 11, -7, "B''");
}
void FinalPlanLabels() {
    Label(tx[ContourA], ty[Apex], 2, 2, "A'");
    Label(tx[ContourB], ty[Apex], -18, 2, "B'");
}
void LabelB() {
    LabelFont(20, Times, Italic);
    Label(tx[ContourB], tz[ContourB], 11, -7, "B''");
    ReleaseFont();
}

// The cone's parallel and the cylinder's section at the level Level.
void CommonSection() {
    const double h = Level;
    tx[ParallelLeft] = (h - tz[Apex]) / LeftGeneratorSlope + tx[Apex];
    tx[ParallelRight] = (h - tz[Apex]) / RightGeneratorSlope + tx[Apex];
    tx[ParallelCentre] = (tx[ParallelLeft] + tx[ParallelRight]) / 2;
    ConeParallelRadius = std::fabs(tx[ParallelLeft] - tx[ParallelRight]) / 2;
    CylinderHalfWidth = tz[SurfaceCentre] + SurfaceRadius == h
                            ? 0
                            : ClampedRoot(SurfaceRadius * SurfaceRadius -
                                          (tz[SurfaceCentre] - h) * (tz[SurfaceCentre] - h));
}

// The right section line's points at the level solved last.
void RightPoints() {
    ty[RightCutUpper] = ty[Apex] -
                        ClampedRoot(ConeParallelRadius * ConeParallelRadius -
                                    (tx[RightCut] - tx[ParallelCentre]) * (tx[RightCut] - tx[ParallelCentre]));
    ty[RightCutLower] = 2 * ty[Apex] - ty[RightCutUpper];
}

double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return tz[SurfaceCentre];
    case 1: return tz[SurfaceCentre] + SurfaceRadius;
    case 2: return tz[ContourA] + 5 * ScaleY;
    case 3: return tz[ContourA] + PlaneSpacing;
    case 4: return previous + PlaneSpacing;
    case 5: return tz[SurfaceCentre] + 1.8 * PlaneSpacing;
    case 6:
    case 7: return previous + PlaneSpacing;
    default: return previous + 0.5 * PlaneSpacing;
    }
}

void SampleSectionLine() {
    PlaneSpacing = std::fabs(tz[ContourA] - tz[SurfaceCentre] - SurfaceRadius) / 200;
    Level = tz[ContourA];
    // The last sample of each run lies on the lowest generator, where the
    // section has no real width; it is never drawn, so it is not computed.
    for (int k = 0; k < LeftCount - 1; ++k) {
        Level += PlaneSpacing;
        SolveLeftLevelPlane();
        LeftFirst[k] = DeviceSample(tx[LeftCut], ty[LeftCut]);
        LeftSecond[k] = DeviceSample(tx[LeftCut], ty[RightCut]);
    }
    PlaneSpacing = std::fabs(tz[ContourB] - tz[SurfaceCentre] - SurfaceRadius) / 100;
    Level = tz[ContourB];
    for (int k = 0; k < RightCount - 1; ++k) {
        Level += PlaneSpacing;
        SolveRightLevelPlane();
        RightFirst[k] = DeviceSample(tx[RightCut], ty[RightCutUpper]);
        RightSecond[k] = DeviceSample(tx[RightCut], ty[RightCutLower]);
    }
}

// Joining polylines 1-4: the plan of the line, closed through the points D.
// Polylines 1 and 2 switch to pen `lowerPen` at sample `split`.
void LeftBranch(std::span<const POINT> line, Pen upperPen, Pen lowerPen, int split) {
    Select(upperPen);
    DrawLine(tx[ContourA], ty[Apex], SampleX10(line, 0), SampleY10(line, 0));
    ContinueSampleRun({line, 1, split});
    Select(lowerPen);
    ContinueSampleRun({line, split, 198});
}
void RightBranch(std::span<const POINT> line, int d, std::span<const POINT> leftLine) {
    DrawLine(tx[ContourB], ty[Apex], SampleX10(line, 0), SampleY10(line, 0));
    ContinueSampleRun({line, 1, 98});
    PathTo(PixelPt(SectionPoints[d].x, SectionPoints[d].y));
    PathTo({SampleX10(leftLine, 198), SampleY10(leftLine, 198)});
}

const TextLine PageLines[] = {
    {475, 50, "Пересекая круговой конус и цилиндр"},
    {450, 73, "горизонтальными  плоскостями  уров-"},
    {450, 96, "ня,  получают  на  плане  окружности"},
    {450, 119, "(сечения  конуса)  и  прямые  линии"},
    {450, 142, "(сечения  цилиндра)."},
    {475, 165, "Соответственно,  точки  пересече-"},
    {450, 188, "ния  линий  уровня  конуса  с  линия-"},
    {450, 211, "ми  уровня  цилиндра  дают  точки"},
    {450, 234, "искомой  линии  пересечения  по-"},
    {450, 257, "верхностей."},
};
const PageDescription Page = {.height = LargeBody10,
                              .colour = BlackText,
                              .lines = PageLines,
                              .title = {503, 20, "Способ плоскостей уровня", 24, BlueText},
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.2", Page);

}  // namespace

void Text10_2Page1() { PrintPage(Page); }

namespace {

void SolveLeftLevelPlane() {
    CommonSection();
    tx[LeftCut] = tx[SurfaceCentre] - CylinderHalfWidth;
    tx[RightCut] = tx[SurfaceCentre] + CylinderHalfWidth;
    ty[LeftCut] = ty[Apex] - ClampedRoot(ConeParallelRadius * ConeParallelRadius -
                                         (tx[LeftCut] - tx[ParallelCentre]) * (tx[LeftCut] - tx[ParallelCentre]));
    ty[RightCut] = 2 * ty[Apex] - ty[LeftCut];
}

void SolveRightLevelPlane() {
    CommonSection();
    tx[RightCut] = tx[SurfaceCentre] + CylinderHalfWidth;
    RightPoints();
}

void DrawFigure(int mode) {
    Select(AxisPen);
    DrawLine(tx[Apex], OriginY + 5 * ScaleX, tx[Apex], tz[Apex] - 10 * ScaleX);
    DrawLine(tx[Apex], ty[Apex] - ConeRadius - 5 * ScaleX, tx[Apex], ty[Apex] + ConeRadius + 5 * ScaleX);
    DrawLine(tx[SurfaceCentre] - SurfaceRadius - 8 * ScaleX, tz[SurfaceCentre],
             tx[SurfaceCentre] + SurfaceRadius + 10 * ScaleX, tz[SurfaceCentre]);
    DrawLine(tx[BaseLeft] - 8 * ScaleX, ty[Apex], tx[BaseRight] + 10 * ScaleX, ty[Apex]);
    DrawLine(tx[SurfaceCentre], tz[SurfaceCentre] - SurfaceRadius - 8 * ScaleX, tx[SurfaceCentre],
             tz[SurfaceCentre] + SurfaceRadius + 8 * ScaleX);
    DrawLine(tx[SurfaceCentre], ty[SurfaceCentre] - CutHalfLength - 5 * ScaleX, tx[SurfaceCentre],
             ty[SurfaceCentre] + CutHalfLength + 5 * ScaleX);
    const double left = tx[SurfaceCentre] - SurfaceRadius, right = tx[SurfaceCentre] + SurfaceRadius;
    const double top = ty[SurfaceCentre] - CutHalfLength, bottom = ty[SurfaceCentre] + CutHalfLength;
    Select(ThickPen(DarkBlue));
    if (mode == 0) {
        DrawLine(tx[Apex], tz[Apex], tx[BaseLeft], OriginY);
        DrawLine(tx[Apex], tz[Apex], tx[BaseRight], OriginY);
        DrawLine(tx[BaseLeft], OriginY, tx[BaseRight], OriginY);
        EllipseOutline({tx[SurfaceCentre], tz[SurfaceCentre]}, SurfaceRadius);
        Path({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
        EllipseOutline({tx[Apex], ty[Apex]}, ConeRadius);
    } else {
        const double cx = SectionPoints[0].x;
        ty[BaseCutUpper] = ty[Apex] - ClampedRoot(ConeRadius * ConeRadius - (tx[Apex] - cx) * (tx[Apex] - cx));
        ty[BaseCutLower] = 2 * ty[Apex] - ty[BaseCutUpper];
        // The slopes from the base centre to the points where the base
        // meets the plan line of the cylinder's outline through C.
        const double baseSlopeNear = (ty[BaseCutUpper] - ty[Apex]) / (cx - tx[Apex]);
        const double baseSlopeMirror = (ty[BaseCutLower] - ty[Apex]) / (cx - tx[Apex]);
        DrawLine(tx[Apex], tz[Apex], tx[BaseLeft], OriginY);
        Path({{tx[Apex], tz[Apex]}, {tx[BaseRight], OriginY}, {tx[BaseLeft], OriginY}});
        EllipseOutline({tx[SurfaceCentre], tz[SurfaceCentre]}, SurfaceRadius);
        Path({PixelPt(SectionPoints[0].x, SectionPoints[0].y),
              {left, top},
              {right, top},
              {right, bottom},
              {left, bottom},
              PixelPt(SectionPoints[1].x, SectionPoints[1].y)});
        DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], ConeRadius, baseSlopeNear, baseSlopeMirror, SecondToSecond);
        Select(DashedPen(Blue));
        DrawLine(SectionPoints[0].x, SectionPoints[0].y, SectionPoints[1].x, SectionPoints[1].y);
        DrawCircleArcBetweenSlopes(tx[Apex], ty[Apex], ConeRadius, baseSlopeMirror, baseSlopeNear, SecondToSecond);
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DrawCircle(tx[Apex], ty[Apex], 2 * ScaleY);
}

void GivenConeAndCylinder() {
    SetCaption("10.2  Конус  и  цилиндр");
    OriginY = 260 * ScaleY;
    PlaceConeAndContourPoints();
    CutHalfLength = ConeRadius + 10 * ScaleY;
    StoredPoints = 0;
    DrawFigure(0);
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    ApexFrontAndPlanLabels();
    ReleaseFont();
    Text10_2Page1();
}

void ContourPointsFront() {
    RedDot({tx[ContourA], tz[ContourA]});
    RedDot({tx[ContourB], tz[ContourB]});
    LabelFont(20, Times, Italic);
    FrontEndLabels();
    ReleaseFont();
}

void ContourPointsPlan() {
    Select(EmeraldPen);
    DrawLine(tx[ContourA], tz[ContourA], tx[ContourA], ty[Apex]);
    DrawLine(tx[ContourB], tz[ContourB], tx[ContourB], ty[Apex]);
    Select(ThinPen(Red));
    ContourPointDots();
    LabelFont(20, Times, Italic);
    Label(tx[ContourA], ty[Apex], -5, 3, "A'");
    Label(tx[ContourB], ty[Apex], -10, 3, "B'");
    ReleaseFont();
}

void EndLinksWiped() {
    WipeEndLinks();
    Select(ThinPen(Red));
    ContourPointDots();
}

void LevelPlanes() {
    const int step = StepIndex;
    const int j = (step - 4) / 3;
    const double h = Level;
    switch ((step - 4) % 3) {
    case 0: {
        // The planes below the cylinder's axis take their offsets in the
        // radius's unit, so that they stay above its lowest generator.
        if (j == 3) PlaneSpacing = 20 * ScaleY;
        if (j == 5) PlaneSpacing = 20 * ScaleX;
        Level = PlaneLevel(j, Level);
        SolveLeftLevelPlane();
        if (j == 9) RightPoints();
        const double level = Level;
        SectionPoints[2 * j] = {Trunc(tx[LeftCut]), Trunc(ty[LeftCut])};
        SectionPoints[2 * j + 1] = {Trunc(tx[LeftCut]), Trunc(ty[RightCut])};
        StoredPoints = 2 * (j + 1);
        if (j == 9) {
            SectionPoints[20] = {Trunc(tx[RightCut]), Trunc(ty[RightCutUpper])};
            SectionPoints[21] = {Trunc(tx[RightCut]), Trunc(ty[RightCutLower])};
            StoredPoints = 20;
        }
        const double top = ty[Apex] - CutHalfLength, bottom = ty[Apex] + CutHalfLength;
        Select(EmeraldPen);
        DrawLine(tx[ParallelLeft], level, tx[ParallelLeft], ty[Apex]);
        DrawLine(tx[RightCut], level, tx[RightCut], top);
        Select(PaleGreenPen);
        Select(PaleGreenBrush);
        DrawRectangle(Trunc(tx[LeftCut]), Trunc(top), Trunc(tx[RightCut]), Trunc(bottom));
        DrawCircle(tx[ParallelCentre], ty[Apex], ConeParallelRadius);
        DrawLine(tx[LeftCut], top, tx[LeftCut], bottom);
        DrawLine(tx[RightCut], top, tx[RightCut], bottom);
        DrawFigure(0);
        Select(ThickPen(Teal));
        DrawLine(tx[BaseLeft], level, tx[SurfaceCentre] + SurfaceRadius + 20 * ScaleX, level);
        EllipseOutline({tx[ParallelCentre], ty[Apex]}, ConeParallelRadius);
        DrawLine(tx[LeftCut], top, tx[LeftCut], bottom);
        DrawLine(tx[RightCut], top, tx[RightCut], bottom);
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        SectionPointDots(SectionPoints, StoredPoints - 2);
        Dot(tx[ParallelLeft], level, FloatScaled{3});
        Dot(tx[RightCut], level, FloatScaled{3});
        Dot(tx[ContourA], ty[Apex], FloatScaled{3});
        Dot(tx[ContourB], ty[Apex], FloatScaled{3});
        Dot(tx[ContourA], tz[ContourA], FloatScaled{3});
        Dot(tx[ContourB], tz[ContourB], FloatScaled{3});
        LabelB();
        break;
    }
    case 1: {
        const double x = SectionPoints[StoredPoints - 1].x;
        Dot(x, ty[LeftCut], FloatScaled{3});
        Dot(x, ty[RightCut], FloatScaled{3});
        if (StoredPoints == 20) {
            Dot(tx[RightCut], ty[RightCutUpper], FloatScaled{3});
            Dot(tx[RightCut], ty[RightCutLower], FloatScaled{3});
        }
        break;
    }
    default:
        Select(ThickPen(White));
        Select(ColorBrush(White));
        DrawRectangle(Trunc(tx[SurfaceCentre] - SurfaceRadius), Trunc(ty[Apex] - CutHalfLength),
                      Trunc(tx[SurfaceCentre] + SurfaceRadius), Trunc(ty[Apex] + CutHalfLength));
        DrawCircle(tx[ParallelCentre], ty[Apex], ConeParallelRadius);
        DrawLine(tx[ParallelLeft], h, tx[ParallelLeft], ty[Apex]);
        DrawLine(tx[RightCut], h, tx[RightCut], ty[Apex] - CutHalfLength);
        DrawLine(tx[BaseLeft], h, tx[SurfaceCentre] + SurfaceRadius + 20 * ScaleX, h);
        Select(ThinPen(White));
        Dot(tx[ParallelLeft], h, FloatScaled{3});
        Dot(tx[RightCut], h, FloatScaled{3});
        DrawFigure(0);
        if (StoredPoints == 20) StoredPoints = 22;
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        SectionPointDots(SectionPoints, StoredPoints);
        ContourPointDots();
        LabelB();
        break;
    }
}

void WholeLineAndVisibility() {
    const int step = StepIndex;
    if (step == 34) SampleSectionLine();
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    DrawFigure(step == 34 ? 0 : 1);
    if (step == 34) {
        Select(ThickPen(DarkBlue));
        LeftBranch(LeftFirst, ThickPen(DarkBlue), ThickPen(DarkBlue), 198);
        LeftBranch(LeftSecond, ThickPen(DarkBlue), ThickPen(DarkBlue), 198);
        RightBranch(RightFirst, 2, LeftFirst);
        RightBranch(RightSecond, 3, LeftSecond);
        Select(ThinPen(DarkBlue));
        Select(ColorBrush(White));
    } else {
        LeftBranch(LeftFirst, ThickPen(DarkBlue), ThinPen(DarkBlue), 96);
        LeftBranch(LeftSecond, ThickPen(DarkBlue), ThinPen(DarkBlue), 96);
        Select(ThinPen(DarkBlue));
        RightBranch(RightFirst, 2, LeftFirst);
        RightBranch(RightSecond, 3, LeftSecond);
        Select(ThinPen(White));
        Select(ColorBrush(White));
        struct Gap {
            std::span<const POINT> line;
            int sample;
        };
        const Gap gaps[] = {{LeftFirst, 198},  {LeftSecond, 198}, {RightFirst, 90},  {RightFirst, 60},
                            {RightFirst, 20},  {RightFirst, 1},   {RightSecond, 90}, {RightSecond, 60},
                            {RightSecond, 23}, {RightSecond, 3}};
        for (const Gap& g : gaps) DrawCircle(SampleX10(g.line, g.sample), SampleY10(g.line, g.sample), 4 * ScaleY);
        Select(ThinPen(DarkBlue));
    }
    SectionPointDots(SectionPoints, 22);
    ContourPointDots();
    if (step == 35) {
        Dot(SectionPoints[0].x + 1 * ScaleX, tz[SurfaceCentre], FloatScaled{3});
        Dot(SectionPoints[2].x, tz[SurfaceCentre] + SurfaceRadius - 1 * ScaleY, FloatScaled{3});
    }
    LabelFont(20, Times, Italic);
    ApexFrontAndPlanLabels();
    FrontEndLabels();
    FinalPlanLabels();
    if (step == 35) {
        const double cPlanX = SampleX10(LeftFirst, 112);
        const double cPlanY = SampleY10(LeftFirst, 112);
        Label(SectionPoints[0].x, tz[SurfaceCentre], -24, 2, "C''");
        Label(cPlanX, cPlanY, -24, 2, "C'");
        Label(cPlanX, 2 * ty[Apex] - cPlanY, -24, -24, "C'");
        Label(SectionPoints[2].x, tz[SurfaceCentre] + SurfaceRadius, 5, -22, "D''");
        Label(SectionPoints[2].x, SectionPoints[2].y, -20, 3, "D'");
        Label(SectionPoints[3].x, SectionPoints[3].y, -20, -15, "D'");
        ReleaseFont();
        Select(ThinPen(Black));
        DrawLine(cPlanX - 24 * ScaleX, cPlanY + 2 * ScaleY, cPlanX - 9 * ScaleX, cPlanY + 2 * ScaleY);
        DrawLine(SectionPoints[2].x - 20 * ScaleX, SectionPoints[2].y + 3 * ScaleY, SectionPoints[2].x - 5 * ScaleX,
                 SectionPoints[2].y + 3 * ScaleY);
    } else {
        ReleaseFont();
    }
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndCylinder, ContourPointsFront, ContourPointsPlan, EndLinksWiped, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes,
    LevelPlanes, LevelPlanes, LevelPlanes, LevelPlanes, WholeLineAndVisibility, WholeLineAndVisibility
};
// clang-format on

}  // namespace

void Illustration10_2() { RunStep(Steps); }

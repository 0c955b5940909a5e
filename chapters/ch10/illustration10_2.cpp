// Illustration 10.2: the line of intersection of a right circular cone and a
// cylinder whose axis is perpendicular to the front plane, by horizontal
// level planes.  A level plane cuts the cone in a parallel and the cylinder
// in two generators; ten planes are shown, three presses each, then the
// whole line from a dense sweep, plain and with its visibility in the plan.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

using namespace ch10;

namespace {

// The drawing's points, design units: the frame's cone and cylinder, then
// the ends and the centre of the cone's parallel at the level solved last
// (x; the centre's plan on the axis of the plan); the cylinder's section
// there, its left generator's points on the parallel (LeftCutUpper and its
// mirror image LeftCutLower) and its right one's (RightCutUpper,
// RightCutLower), each in the plan.
enum : int {
    ParallelLeft = ConeEntries,
    ParallelRight,
    ParallelCentre,
    LeftCutUpper,
    LeftCutLower,
    RightCutUpper,
    RightCutLower,
    PointCount,
};
}  // namespace

namespace ill10_2 {
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
CheckedArray<Pt, 22> SectionPoints;
}  // namespace ill10_2

using namespace ill10_2;

namespace {

// The section points of the shown planes are marked and named at their
// whole device pixels, and the plan's outlines end at those pixels.
const View OnPixels(DesignUnitsOnPixels, P, Projection::Plan);

// The projection axis: the level of the cone's base in the front view.
constexpr double AxisY = 260;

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

// The dense line's plan, design units drawn at their whole device pixels,
// sampled from the contour points A (LeftCount samples of each branch) and B
// (RightCount): each branch and its mirror.
constexpr int LeftCount = 200;
constexpr int RightCount = 100;
std::array<Pt, LeftCount> LeftFirst{}, LeftSecond{};
std::array<Pt, RightCount> RightFirst{}, RightSecond{};

void ApexFrontAndPlanLabels() {
    Front.Labels(20, Times, Italic, {{Apex, -10, -26, "S''"}});
    Plan.Labels(20, Times, Italic, {{Apex, -18, 3, "S'"}});
}
void FrontEndLabels() { Front.Labels(20, Times, Italic, {{ContourA, 0, -26, "A''"}, {ContourB, 11, -7, "B''"}}); }
void FinalPlanLabels() { Plan.Labels(20, Times, Italic, {{ContourA, 2, 2, "A'"}, {ContourB, -18, 2, "B'"}}); }
void LabelB() { Front.Labels(20, Times, Italic, {{ContourB, 11, -7, "B''"}}); }

// The cone's parallel and the cylinder's section at the level Level.
void CommonSection() {
    const double h = Level;
    P[ParallelLeft].x = GeneratorXAtHeight(Front, BaseLeft, h);
    P[ParallelRight].x = GeneratorXAtHeight(Front, BaseRight, h);
    Plan.Set(ParallelCentre, (P[ParallelLeft].x + P[ParallelRight].x) / 2, P[Apex].y);
    ConeParallelRadius = std::fabs(P[ParallelLeft].x - P[ParallelRight].x) / 2;
    CylinderHalfWidth = P[SurfaceCentre].z + SurfaceRadius == h ? 0
                                                                : HalfChordAt(SurfaceRadius, P[SurfaceCentre].z - h);
}

// The right section line's points at the level solved last.
void RightPoints() {
    P[RightCutUpper].y = P[Apex].y - HalfChordAt(ConeParallelRadius, P[RightCutUpper].x - P[ParallelCentre].x);
    P[RightCutLower].y = 2 * P[Apex].y - P[RightCutUpper].y;
}

double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return P[SurfaceCentre].z;
    case 1: return P[SurfaceCentre].z + SurfaceRadius;
    case 2: return P[ContourA].z + 5;
    case 3: return P[ContourA].z + PlaneSpacing;
    case 4: return previous + PlaneSpacing;
    case 5: return P[SurfaceCentre].z + 1.8 * PlaneSpacing;
    case 6:
    case 7: return previous + PlaneSpacing;
    default: return previous + 0.5 * PlaneSpacing;
    }
}

void SampleSectionLine() {
    PlaneSpacing = std::fabs(P[ContourA].z - P[SurfaceCentre].z - SurfaceRadius) / 200;
    Level = P[ContourA].z;
    // The last sample of each run lies on the lowest generator, where the
    // section has no real width; it is never drawn, so it is not computed.
    for (int k = 0; k < LeftCount - 1; ++k) {
        Level += PlaneSpacing;
        SolveLeftLevelPlane();
        LeftFirst[k] = Plan.Stored(LeftCutUpper);
        LeftSecond[k] = Plan.Stored(LeftCutLower);
    }
    PlaneSpacing = std::fabs(P[ContourB].z - P[SurfaceCentre].z - SurfaceRadius) / 100;
    Level = P[ContourB].z;
    for (int k = 0; k < RightCount - 1; ++k) {
        Level += PlaneSpacing;
        SolveRightLevelPlane();
        RightFirst[k] = Plan.Stored(RightCutUpper);
        RightSecond[k] = Plan.Stored(RightCutLower);
    }
}

// Joining polylines 1-4: the plan of the line, closed through the points D.
// Polylines 1 and 2 switch to pen `lowerPen` at sample `split`.
void LeftBranch(std::span<const Pt> line, Pen upperPen, Pen lowerPen, int split) {
    Select(upperPen);
    Plan.PathFrom(ContourA);
    Plan.PointRun(line.data(), 0, split, RunStart::FromPen);
    Select(lowerPen);
    Plan.PointRun(line.data(), split, 198, RunStart::FromPen);
}
void RightBranch(std::span<const Pt> line, int d, std::span<const Pt> leftLine) {
    Plan.PathFrom(ContourB);
    Plan.PointRun(line.data(), 0, 98, RunStart::FromPen);
    OnPixels.PathTo(SectionPoints[d]);
    Plan.PathTo(leftLine[198]);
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
    const double leftX = P[SurfaceCentre].x - CylinderHalfWidth;
    const double upperY = P[Apex].y - HalfChordAt(ConeParallelRadius, leftX - P[ParallelCentre].x);
    Plan.Set(LeftCutUpper, leftX, upperY);
    Plan.Set(LeftCutLower, leftX, 2 * P[Apex].y - upperY);
    P[RightCutUpper].x = P[RightCutLower].x = P[SurfaceCentre].x + CylinderHalfWidth;
}

void SolveRightLevelPlane() {
    CommonSection();
    P[RightCutUpper].x = P[RightCutLower].x = P[SurfaceCentre].x + CylinderHalfWidth;
    RightPoints();
}

void DrawFigure(int mode) {
    const Pt apexPlan = Plan.Stored(Apex), apexFront = Front.Stored(Apex);
    const Pt centrePlan = Plan.Stored(SurfaceCentre), centreFront = Front.Stored(SurfaceCentre);
    Select(AxisPen);
    Front.Line(Pt{apexPlan.x, AxisY + 5}, apexFront - Pt{0, 10});
    Plan.Line(apexPlan - Pt{0, ConeRadius + 5}, apexPlan + Pt{0, ConeRadius + 5});
    Front.Line(centreFront - Pt{SurfaceRadius + 8, 0}, centreFront + Pt{SurfaceRadius + 10, 0});
    Plan.Line(Pt{P[BaseLeft].x - 8, apexPlan.y}, Pt{P[BaseRight].x + 10, apexPlan.y});
    Front.Line(centreFront - Pt{0, SurfaceRadius + 8}, centreFront + Pt{0, SurfaceRadius + 8});
    Plan.Line(centrePlan - Pt{0, CutHalfLength + 5}, centrePlan + Pt{0, CutHalfLength + 5});
    // The cylinder's plan: the rectangle of its outline generators.
    const double left = centrePlan.x - SurfaceRadius, right = centrePlan.x + SurfaceRadius;
    const double top = centrePlan.y - CutHalfLength, bottom = centrePlan.y + CutHalfLength;
    Select(ThickPen(DarkBlue));
    if (mode == 0) {
        Front.Line(Apex, BaseLeft);
        Front.Line(Apex, BaseRight);
        Front.Line(BaseLeft, BaseRight);
        Front.EllipseOutline(centreFront, SurfaceRadius);
        Plan.Path({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
        Plan.EllipseOutline(apexPlan, ConeRadius);
    } else {
        // The slopes from the base centre to the points where the base
        // meets the plan line of the cylinder's outline through C', at C''s
        // pixel.
        const Pt c = Plan.AsDrawn(SectionPoints[0]);
        const double halfChord = HalfChordAt(ConeRadius, apexPlan.x - c.x);
        const double baseSlopeNear = Slope(apexPlan, Pt{c.x, apexPlan.y - halfChord});
        const double baseSlopeMirror = Slope(apexPlan, Pt{c.x, apexPlan.y + halfChord});
        Front.Line(Apex, BaseLeft);
        Front.Path({Apex, BaseRight, BaseLeft});
        Front.EllipseOutline(centreFront, SurfaceRadius);
        Plan.Path({SectionPoints[0], {left, top}, {right, top}, {right, bottom}, {left, bottom}, SectionPoints[1]});
        Plan.CircleArc(apexPlan, ConeRadius, baseSlopeNear, baseSlopeMirror, SecondToSecond);
        Select(DashedPen(Blue));
        Plan.Line(SectionPoints[0], SectionPoints[1]);
        Plan.CircleArc(apexPlan, ConeRadius, baseSlopeMirror, baseSlopeNear, SecondToSecond);
    }
    Plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Apex}, 2);
}

void GivenConeAndCylinder() {
    SetCaption("10.2  Конус  и  цилиндр");
    PlaceConeAndContourPoints(Plan, Front, AxisY);
    StoredPoints = 0;
    DrawFigure(0);
    SelectTextColour(BlackText);
    ApexFrontAndPlanLabels();
    Text10_2Page1();
}

void ContourPointsFront() {
    Front.Dots(ThinPen(Red), ColorBrush(Red), {ContourA, ContourB});
    FrontEndLabels();
}

void ContourPointsPlan() {
    TwoViewLink(EmeraldPen, Front, Plan, ContourA);
    TwoViewLink(EmeraldPen, Front, Plan, ContourB);
    Select(ThinPen(Red));
    ContourPointDots(Plan, Front);
    Plan.Labels(20, Times, Italic, {{ContourA, -5, 3, "A'"}, {ContourB, -10, 3, "B'"}});
}

void EndLinksWiped() {
    WipeEndLinks(Plan, Front);
    Select(ThinPen(Red));
    ContourPointDots(Plan, Front);
}

void LevelPlanes() {
    // Three presses a level plane j.
    const int press = StepRepeat(), j = press / 3;
    const double h = Level;
    // The level's trace from the cone's base to 20 units beyond the
    // cylinder; the cylinder's generators of the section in the plan.
    const auto trace = [](double level) {
        Front.Line(Pt{P[BaseLeft].x, level}, Pt{P[SurfaceCentre].x + SurfaceRadius + 20, level});
    };
    const double top = P[Apex].y - CutHalfLength, bottom = P[Apex].y + CutHalfLength;
    const auto generators = [top, bottom] {
        Plan.Line(Pt{P[LeftCutUpper].x, top}, Pt{P[LeftCutUpper].x, bottom});
        Plan.Line(Pt{P[RightCutUpper].x, top}, Pt{P[RightCutUpper].x, bottom});
    };
    switch (press % 3) {
    case 0: {
        // The planes from the fourth on stand 20 units apart (half that
        // from the ninth).
        if (j == 3) PlaneSpacing = 20;
        Level = PlaneLevel(j, Level);
        SolveLeftLevelPlane();
        if (j == 9) RightPoints();
        const double level = Level;
        SectionPoints[2 * j] = Plan.Stored(LeftCutUpper);
        SectionPoints[2 * j + 1] = Plan.Stored(LeftCutLower);
        StoredPoints = 2 * (j + 1);
        if (j == 9) {
            SectionPoints[20] = Plan.Stored(RightCutUpper);
            SectionPoints[21] = Plan.Stored(RightCutLower);
            StoredPoints = 20;
        }
        Select(EmeraldPen);
        Front.Line(Pt{P[ParallelLeft].x, level}, Pt{P[ParallelLeft].x, P[Apex].y});
        Front.Line(Pt{P[RightCutUpper].x, level}, Pt{P[RightCutUpper].x, top});
        Select(PaleGreenPen);
        Select(PaleGreenBrush);
        Plan.Rectangle(Pt{P[LeftCutUpper].x, top}, Pt{P[RightCutUpper].x, bottom});
        Plan.FilledEllipse(Plan.Stored(ParallelCentre), ConeParallelRadius, ConeParallelRadius);
        generators();
        DrawFigure(0);
        Select(ThickPen(Teal));
        trace(level);
        Plan.EllipseOutline(Plan.Stored(ParallelCentre), ConeParallelRadius);
        generators();
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        SectionPointDots(OnPixels, std::span(SectionPoints.items).first(StoredPoints - 2));
        Front.Dots({Pt{P[ParallelLeft].x, level}, Pt{P[RightCutUpper].x, level}});
        Plan.Dots({ContourA, ContourB});
        Front.Dots({ContourA, ContourB});
        LabelB();
        break;
    }
    case 1: {
        // The plane's plan points, on the upright of the pixel of the last
        // point stored.
        const double storedX = SectionPoints[StoredPoints - 1].x;
        Plan.Dots({{storedX, P[LeftCutUpper].y}, {storedX, P[LeftCutLower].y}}, 3, BySample::Plumb);
        if (StoredPoints == 20) Plan.Dots({RightCutUpper, RightCutLower});
        break;
    }
    default:
        Select(ThickPen(White));
        Select(ColorBrush(White));
        Plan.Rectangle(Pt{P[SurfaceCentre].x - SurfaceRadius, top}, Pt{P[SurfaceCentre].x + SurfaceRadius, bottom});
        Plan.FilledEllipse(Plan.Stored(ParallelCentre), ConeParallelRadius, ConeParallelRadius);
        Front.Line(Pt{P[ParallelLeft].x, h}, Pt{P[ParallelLeft].x, P[Apex].y});
        Front.Line(Pt{P[RightCutUpper].x, h}, Pt{P[RightCutUpper].x, top});
        trace(h);
        Select(ThinPen(White));
        Front.Dots({Pt{P[ParallelLeft].x, h}, Pt{P[RightCutUpper].x, h}});
        DrawFigure(0);
        if (StoredPoints == 20) StoredPoints = 22;
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        SectionPointDots(OnPixels, std::span(SectionPoints.items).first(StoredPoints));
        ContourPointDots(Plan, Front);
        LabelB();
        break;
    }
}

void WholeLineAndVisibility() {
    // Twice: the whole line first, then with its visibility.
    const bool wholeLine = StepRepeat() == 0;
    if (wholeLine) SampleSectionLine();
    ClearUpToPage(400, 0);
    DrawFigure(wholeLine ? 0 : 1);
    if (wholeLine) {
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
        // The hidden stretches shown by gaps: white discs over the line.
        Select(ThinPen(White));
        Select(ColorBrush(White));
        struct Gap {
            std::span<const Pt> line;
            int sample;
        };
        const Gap gaps[] = {{LeftFirst, 198},  {LeftSecond, 198}, {RightFirst, 90},  {RightFirst, 60},
                            {RightFirst, 20},  {RightFirst, 1},   {RightSecond, 90}, {RightSecond, 60},
                            {RightSecond, 23}, {RightSecond, 3}};
        for (const Gap& g : gaps) OnPixels.Dot(g.line[g.sample], 4);
        Select(ThinPen(DarkBlue));
    }
    SectionPointDots(OnPixels, std::span(SectionPoints.items));
    ContourPointDots(Plan, Front);
    // C'' on the cylinder's axis and D'' on its lowest generator, each
    // above its plan's pixel (C'' a unit right of it, D'' a unit above the
    // generator).
    const Pt cOnAxis{SectionPoints[0].x, P[SurfaceCentre].z};
    const Pt dOnGenerator{SectionPoints[2].x, P[SurfaceCentre].z + SurfaceRadius};
    if (!wholeLine) {
        Plan.Dots({cOnAxis}, 3, BySample::Plumb, {1, 0});
        Plan.Dots({dOnGenerator}, 3, BySample::Plumb, {0, -1});
    }
    ApexFrontAndPlanLabels();
    FrontEndLabels();
    FinalPlanLabels();
    if (!wholeLine) {
        // C' at the pixel of its sample, its mirror image about the axis of
        // the plan; D' and its mirror at the pixels of their section points.
        const Pt cPlan = LeftFirst[112];
        const SampleMirror mirrored = {SampleMirror::Level, P[Apex].y, 0, false};
        Plan.Labels(20, Times, Italic, {FreeLabel{cOnAxis, -24, 2, "C''"}}, BySample::Plumb);
        OnPixels.Labels(20, Times, Italic, {FreeLabel{cPlan, -24, 2, "C'"}});
        Plan.Labels(20, Times, Italic, {FreeLabel{cPlan, -24, -24, "C'"}}, mirrored);
        Plan.Labels(20, Times, Italic, {FreeLabel{dOnGenerator, 5, -22, "D''"}}, BySample::Plumb);
        OnPixels.Labels(20, Times, Italic,
                        {FreeLabel{SectionPoints[2], -20, 3, "D'"}, FreeLabel{SectionPoints[3], -20, -15, "D'"}});
        OnPixels.LabelBar(cPlan, -24, -9, 2);
        OnPixels.LabelBar(SectionPoints[2], -20, -5, 3);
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

// Illustration 10.2: the line of intersection of a right circular cone and a
// cylinder whose axis is perpendicular to the front plane, by horizontal
// level planes.  A level plane cuts the cone in a parallel and the cylinder
// in two generators; ten planes are shown, three presses each, then the
// whole line from a dense sweep, plain and with its visibility in the plan.
// The planes' points are the table's families; the dense sweep's samples
// are the plan's polylines of the line's four branches.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

using namespace ch10;

namespace cone_and_frontal_cylinder {
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
}  // namespace cone_and_frontal_cylinder

using namespace cone_and_frontal_cylinder;

namespace {

// ----------------------------------------------------------------- givens
// The projection axis: the level of the cone's base in the front view (the
// cone and the cylinder stand in the chapter's frame over it).
constexpr double AxisY = 260;
// The planes shown from the fourth on stand PlaneSpacing apart (half that
// from the ninth); the third stands ThirdPlaneBelowA below A.
constexpr double PlaneSpacing = 20, ThirdPlaneBelowA = 5;
// The dense line's plan, sampled from the contour points A (LeftCount
// samples of each branch) and B (RightCount); the last sample of each run
// lies on the lowest generator, where the section has no real width: it is
// never drawn, so it is not computed.
constexpr int LeftCount = 200, RightCount = 100;
constexpr int LeftLast = LeftCount - 2, RightLast = RightCount - 2;
// The plan's first two polylines switch to the thin pen at this sample
// (where they pass under the cone); C' is the sample where the plan crosses
// the cylinder's axis.
constexpr int LeftSeenTo = 96, CSample = 112;
// A level's trace runs this far beyond the cylinder; the centre lines past
// the outlines, the cone's axis above the apex.
constexpr double TraceBeyondCylinder = 20, ShortOverhang = 5, MidOverhang = 8, LongOverhang = 10;

// The section points of the shown planes are marked and named centred on
// them as drawn, and the plan's outlines end at those drawn points.
const View centred(CentredMarks, P, Projection::Plan);

// ----------------------------------------------------------- construction
// The level of plane j of the shown ones, below the plane before it at
// `previous`.
double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return P[SurfaceCentre].z;
    case 1: return P[SurfaceCentre].z + SurfaceRadius;
    case 2: return P[ContourA].z + ThirdPlaneBelowA;
    case 3: return P[ContourA].z + PlaneSpacing;
    case 4: return previous + PlaneSpacing;
    case 5: return P[SurfaceCentre].z + 1.8 * PlaneSpacing;
    case 6:
    case 7: return previous + PlaneSpacing;
    default: return previous + 0.5 * PlaneSpacing;
    }
}

// A level plane at the height h: the ends and centre of the cone's
// parallel and the cylinder's generators there (half their distance apart),
// the points where the generators meet the parallel in the plan, the upper
// ones and their mirror images about the plan's axis.
struct LevelSection {
    Pt3 left, right, centre, leftUpper, leftLower, rightUpper, rightLower;
};
double ConeParallelRadius(const LevelSection& s) { return std::fabs(s.left.x - s.right.x) / 2; }
double CylinderHalfWidth(double h) {
    return P[SurfaceCentre].z + SurfaceRadius == h ? 0 : HalfChordAt(SurfaceRadius, P[SurfaceCentre].z - h);
}
LevelSection SectionAt(double h) {
    LevelSection s{};
    const double axisY = P[Apex].y;
    s.left = {GeneratorXAtHeight(Front, BaseLeft, h), axisY, h};
    s.right = {GeneratorXAtHeight(Front, BaseRight, h), axisY, h};
    s.centre = {(s.left.x + s.right.x) / 2, axisY, h};
    const double r = ConeParallelRadius(s), w = CylinderHalfWidth(h);
    const double leftX = P[SurfaceCentre].x - w, rightX = P[SurfaceCentre].x + w;
    const double leftY = axisY - HalfChordAt(r, leftX - s.centre.x);
    const double rightY = axisY - HalfChordAt(r, rightX - s.centre.x);
    s.leftUpper = {leftX, leftY, h};
    s.leftLower = {leftX, 2 * axisY - leftY, h};
    s.rightUpper = {rightX, rightY, h};
    s.rightLower = {rightX, 2 * axisY - rightY, h};
    return s;
}

// The dense line's plan, design units: the branch from A and its mirror,
// the branch from B and its mirror.
struct DenseLine {
    std::array<Pt, LeftCount> leftFirst, leftSecond;
    std::array<Pt, RightCount> rightFirst, rightSecond;
};

// The frame's cone and cylinder with A and B; the planes shown; the dense
// line from A and from B down towards the cylinder's lowest generator.
DenseLine Construct() {
    DenseLine f{};
    PlaceConeAndContourPoints(Plan, Front, AxisY);
    double h = 0;
    for (int j = 0; j < ShownPlanes; ++j) {
        h = PlaneLevel(j, h);
        const LevelSection s = SectionAt(h);
        P[ParallelLeft(j)] = s.left;
        P[ParallelRight(j)] = s.right;
        P[ParallelCentre(j)] = s.centre;
        P[LeftCutUpper(j)] = s.leftUpper;
        P[LeftCutLower(j)] = s.leftLower;
        P[RightCutUpper(j)] = s.rightUpper;
        P[RightCutLower(j)] = s.rightLower;
    }

    double spacing = std::fabs(P[ContourA].z - P[SurfaceCentre].z - SurfaceRadius) / LeftCount;
    h = P[ContourA].z;
    for (int k = 0; k < LeftCount - 1; ++k) {
        h += spacing;
        const LevelSection s = SectionAt(h);
        f.leftFirst[k] = {s.leftUpper.x, s.leftUpper.y};
        f.leftSecond[k] = {s.leftLower.x, s.leftLower.y};
    }
    spacing = std::fabs(P[ContourB].z - P[SurfaceCentre].z - SurfaceRadius) / RightCount;
    h = P[ContourB].z;
    for (int k = 0; k < RightCount - 1; ++k) {
        h += spacing;
        const LevelSection s = SectionAt(h);
        f.rightFirst[k] = {s.rightUpper.x, s.rightUpper.y};
        f.rightSecond[k] = {s.rightLower.x, s.rightLower.y};
    }
    return f;
}
const DenseLine Built = Construct();

// The plan points of the planes before plane `planes` (the left
// generator's pair of each), and of the last plane's right generator once
// all are shown, in the pen and brush in force.
void ShownPointDots(int planes) {
    for (int j = 0; j < planes; ++j) centred.Dots({LeftCutUpper(j), LeftCutLower(j)});
    if (planes == ShownPlanes) centred.Dots({RightCutUpper(LastPlane), RightCutLower(LastPlane)});
}

// ---------------------------------------------------------------- drawing
// The names of the apex in both views, of A and B in the front, in the
// plan as they are first found and in the finished plan.
const LabelInView ApexNames[] = {{&Front, {Apex, -10, -26, "S''"}}, {&Plan, {Apex, -18, 3, "S'"}}};
const TableLabel FrontAName[] = {{ContourA, 0, -26, "A''"}}, FrontBName[] = {{ContourB, 11, -7, "B''"}};
const TableLabel FoundPlanNames[] = {{ContourA, -5, 3, "A'"}, {ContourB, -10, 3, "B'"}};
const TableLabel FinalPlanNames[] = {{ContourA, 2, 2, "A'"}, {ContourB, -18, 2, "B'"}};
void ApexFrontAndPlanLabels() { LabelsInViews(20, Times, Italic, ApexNames); }
void LabelB() { Front.Labels(20, Times, Italic, FrontBName); }
void FrontEndLabels() {
    Front.Labels(20, Times, Italic, FrontAName);
    LabelB();
}
void FinalPlanLabels() { Plan.Labels(20, Times, Italic, FinalPlanNames); }

// Joining polylines 1-4: the plan of the line, closed through the points D.
// Polylines 1 and 2 switch to pen `lowerPen` at sample `split`.
void LeftBranch(std::span<const Pt> line, Pen upperPen, Pen lowerPen, int split) {
    Select(upperPen);
    Plan.PathFrom(ContourA);
    Plan.Path(line.data(), 0, split, RunStart::FromPen);
    Select(lowerPen);
    Plan.Path(line.data(), split, LeftLast, RunStart::FromPen);
}
void RightBranch(std::span<const Pt> line, int d, std::span<const Pt> leftLine) {
    Plan.PathFrom(ContourB);
    Plan.Path(line.data(), 0, RightLast, RunStart::FromPen);
    centred.PathTo(Plan.Stored(d));
    Plan.PathTo(leftLine[LeftLast]);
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

void DrawFigure(int mode) {
    const Pt apexPlan = Plan.Stored(Apex), apexFront = Front.Stored(Apex);
    const Pt centrePlan = Plan.Stored(SurfaceCentre), centreFront = Front.Stored(SurfaceCentre);
    Select(AxisPen);
    Front.Line(Pt{apexPlan.x, AxisY + ShortOverhang}, apexFront - Pt{0, LongOverhang});
    Plan.Line(apexPlan - Pt{0, ConeRadius + ShortOverhang}, apexPlan + Pt{0, ConeRadius + ShortOverhang});
    Front.Line(centreFront - Pt{SurfaceRadius + MidOverhang, 0}, centreFront + Pt{SurfaceRadius + LongOverhang, 0});
    Plan.Line(Pt{P[BaseLeft].x - MidOverhang, apexPlan.y}, Pt{P[BaseRight].x + LongOverhang, apexPlan.y});
    Front.Line(centreFront - Pt{0, SurfaceRadius + MidOverhang}, centreFront + Pt{0, SurfaceRadius + MidOverhang});
    Plan.Line(centrePlan - Pt{0, CutHalfLength + ShortOverhang}, centrePlan + Pt{0, CutHalfLength + ShortOverhang});
    // The cylinder's plan: the rectangle of its outline generators.
    const double left = centrePlan.x - SurfaceRadius, right = centrePlan.x + SurfaceRadius;
    const double top = centrePlan.y - CutHalfLength, bottom = centrePlan.y + CutHalfLength;
    Select(ThickPen(DarkBlue));
    if (mode == 0) {
        Front.Line(Apex, BaseLeft);
        Front.Line(Apex, BaseRight);
        Front.Line(BaseLeft, BaseRight);
        Front.Circle(centreFront, SurfaceRadius);
        Plan.Path({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
        Plan.Circle(apexPlan, ConeRadius);
    } else {
        // The slopes from the base centre to the points where the base
        // meets the plan line of the cylinder's outline through C', at C' as
        // drawn.
        const Pt cPlan = Plan.Stored(LeftCutUpper(0)), cMirror = Plan.Stored(LeftCutLower(0));
        const Pt c = Plan.WhereDrawn(cPlan);
        const double halfChord = HalfChordAt(ConeRadius, apexPlan.x - c.x);
        const double baseSlopeNear = Slope(apexPlan, Pt{c.x, apexPlan.y - halfChord});
        const double baseSlopeMirror = Slope(apexPlan, Pt{c.x, apexPlan.y + halfChord});
        Front.Line(Apex, BaseLeft);
        Front.Path({Apex, BaseRight, BaseLeft});
        Front.Circle(centreFront, SurfaceRadius);
        Plan.Path({cPlan, {left, top}, {right, top}, {right, bottom}, {left, bottom}, cMirror});
        Plan.Arc(apexPlan, ConeRadius, baseSlopeNear, baseSlopeMirror, SecondToSecond);
        Select(DashedPen(Blue));
        Plan.Line(cPlan, cMirror);
        Plan.Arc(apexPlan, ConeRadius, baseSlopeMirror, baseSlopeNear, SecondToSecond);
    }
    Plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Apex}, 2);
}

// ------------------------------------------------------------------ steps
void GivenConeAndCylinder() {
    SetCaption("10.2  Конус  и  цилиндр");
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
    Plan.Labels(20, Times, Italic, FoundPlanNames);
}

void EndLinksWiped() {
    WipeEndLinks(Plan, Front);
    Select(ThinPen(Red));
    ContourPointDots(Plan, Front);
}

// A level plane j, three presses (the StepRepeat()-th plane of the group):
// its entries, the level's trace from the cone's base to beyond the
// cylinder, the cylinder's generators of the section in the plan.
struct Level {
    int j, left, centre, leftUpper, leftLower, rightUpper;
    double h, coneRadius, top, bottom;
};
Level LevelOfStep() {
    const int j = StepRepeat();
    return {j,
            ParallelLeft(j),
            ParallelCentre(j),
            LeftCutUpper(j),
            LeftCutLower(j),
            RightCutUpper(j),
            P[ParallelCentre(j)].z,
            std::fabs(P[ParallelLeft(j)].x - P[ParallelRight(j)].x) / 2,
            P[Apex].y - CutHalfLength,
            P[Apex].y + CutHalfLength};
}
void Trace(double level) {
    Front.Line(Pt{P[BaseLeft].x, level}, Pt{P[SurfaceCentre].x + SurfaceRadius + TraceBeyondCylinder, level});
}
void Generators(const Level& l) {
    Plan.Line(Pt{P[l.leftUpper].x, l.top}, Pt{P[l.leftUpper].x, l.bottom});
    Plan.Line(Pt{P[l.rightUpper].x, l.top}, Pt{P[l.rightUpper].x, l.bottom});
}

// The plane's trace, its section of the cone and of the cylinder shaded in
// the plan, and the points found so far.
void LevelPlane() {
    const Level l = LevelOfStep();
    Select(EmeraldPen);
    LineBetweenViews(Front, l.left, Plan, l.left);
    Front.Line(Front.Stored(l.rightUpper), Pt{P[l.rightUpper].x, l.top});
    Select(PaleGreenPen);
    Select(PaleGreenBrush);
    Plan.Rectangle(Pt{P[l.leftUpper].x, l.top}, Pt{P[l.rightUpper].x, l.bottom});
    Plan.FilledEllipse(Plan.Stored(l.centre), l.coneRadius, l.coneRadius);
    Generators(l);
    DrawFigure(0);
    Select(ThickPen(Teal));
    Trace(l.h);
    Plan.Circle(Plan.Stored(l.centre), l.coneRadius);
    Generators(l);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    ShownPointDots(l.j);
    Front.Dots({l.left, l.rightUpper});
    Plan.Dots({ContourA, ContourB});
    Front.Dots({ContourA, ContourB});
    LabelB();
}

// The plane's plan points, plumb under its points as drawn.
void PlanePoints() {
    const Level l = LevelOfStep();
    const double x = P[l.leftLower].x;
    Plan.Dots({{x, P[l.leftUpper].y}, {x, P[l.leftLower].y}}, 3, MarkOnCurve::Plumb);
    if (l.j == LastPlane) Plan.Dots({l.rightUpper, RightCutLower(l.j)});
}

// The plane and its sections taken away, the points found kept.
void PlaneErased() {
    const Level l = LevelOfStep();
    Select(ThickPen(White));
    Select(ColorBrush(White));
    Plan.Rectangle(Pt{P[SurfaceCentre].x - SurfaceRadius, l.top}, Pt{P[SurfaceCentre].x + SurfaceRadius, l.bottom});
    Plan.FilledEllipse(Plan.Stored(l.centre), l.coneRadius, l.coneRadius);
    LineBetweenViews(Front, l.left, Plan, l.left);
    Front.Line(Front.Stored(l.rightUpper), Pt{P[l.rightUpper].x, l.top});
    Trace(l.h);
    Select(ThinPen(White));
    Front.Dots({l.left, l.rightUpper});
    DrawFigure(0);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    ShownPointDots(l.j + 1);
    ContourPointDots(Plan, Front);
    LabelB();
}

// The whole line, or the line with its visibility in the plan.
void LineOfIntersection(bool wholeLine) {
    const DenseLine& f = Built;
    // The second plane's points D', on the cylinder's lowest generator.
    const int d1 = LeftCutUpper(1), d2 = LeftCutLower(1);
    ClearUpToPage(400, 0);
    DrawFigure(wholeLine ? 0 : 1);
    if (wholeLine) {
        Select(ThickPen(DarkBlue));
        LeftBranch(f.leftFirst, ThickPen(DarkBlue), ThickPen(DarkBlue), LeftLast);
        LeftBranch(f.leftSecond, ThickPen(DarkBlue), ThickPen(DarkBlue), LeftLast);
        RightBranch(f.rightFirst, d1, f.leftFirst);
        RightBranch(f.rightSecond, d2, f.leftSecond);
        Select(ThinPen(DarkBlue));
        Select(ColorBrush(White));
    } else {
        LeftBranch(f.leftFirst, ThickPen(DarkBlue), ThinPen(DarkBlue), LeftSeenTo);
        LeftBranch(f.leftSecond, ThickPen(DarkBlue), ThinPen(DarkBlue), LeftSeenTo);
        Select(ThinPen(DarkBlue));
        RightBranch(f.rightFirst, d1, f.leftFirst);
        RightBranch(f.rightSecond, d2, f.leftSecond);
        // The hidden stretches shown by gaps: white discs over the line.
        Select(ThinPen(White));
        Select(ColorBrush(White));
        struct Gap {
            std::span<const Pt> line;
            int sample;
        };
        const Gap gaps[] = {{f.leftFirst, LeftLast}, {f.leftSecond, LeftLast}, {f.rightFirst, 90},  {f.rightFirst, 60},
                            {f.rightFirst, 20},      {f.rightFirst, 1},        {f.rightSecond, 90}, {f.rightSecond, 60},
                            {f.rightSecond, 23},     {f.rightSecond, 3}};
        for (const Gap& g : gaps) centred.Dot(g.line[g.sample], 4);
        Select(ThinPen(DarkBlue));
    }
    ShownPointDots(ShownPlanes);
    ContourPointDots(Plan, Front);
    // C'' on the cylinder's axis (the first plane's) and D'' on its lowest
    // generator (the second plane's), each plumb above its plan as drawn
    // (C'' a unit right of it, D'' a unit above the generator).
    const Pt d = Plan.Stored(d1);
    const Pt cOnAxis{P[LeftCutUpper(0)].x, P[SurfaceCentre].z};
    const Pt dOnGenerator{d.x, P[SurfaceCentre].z + SurfaceRadius};
    if (!wholeLine) {
        Plan.Dots({cOnAxis}, 3, MarkOnCurve::Plumb, {1, 0});
        Plan.Dots({dOnGenerator}, 3, MarkOnCurve::Plumb, {0, -1});
    }
    ApexFrontAndPlanLabels();
    FrontEndLabels();
    FinalPlanLabels();
    if (!wholeLine) {
        // C' where its sample is drawn, its mirror image about the axis of
        // the plan; D' and its mirror where their section points are drawn.
        const Pt cPlan = f.leftFirst[CSample];
        const SymmetricHalf mirrored = {SymmetricHalf::Level, P[Apex].y, 0, SymmetricHalf::AsReflected};
        Plan.Labels(20, Times, Italic, {FreeLabel{cOnAxis, -24, 2, "C''"}}, MarkOnCurve::Plumb);
        centred.Labels(20, Times, Italic, {FreeLabel{cPlan, -24, 2, "C'"}});
        Plan.Labels(20, Times, Italic, {FreeLabel{cPlan, -24, -24, "C'"}}, mirrored);
        Plan.Labels(20, Times, Italic, {FreeLabel{dOnGenerator, 5, -22, "D''"}}, MarkOnCurve::Plumb);
        centred.Labels(20, Times, Italic, {FreeLabel{d, -20, 3, "D'"}, FreeLabel{Plan.Stored(d2), -20, -15, "D'"}});
        centred.LabelBar(cPlan, -24, -9, 2);
        centred.LabelBar(d, -20, -5, 3);
    }
}

void WholeLine() { LineOfIntersection(true); }
void LineWithVisibility() { LineOfIntersection(false); }

constexpr StepRoutine Opening[] = {GivenConeAndCylinder, ContourPointsFront, ContourPointsPlan, EndLinksWiped};
constexpr StepRoutine EachPlane[] = {LevelPlane, PlanePoints, PlaneErased};
constexpr StepRoutine Closing[] = {WholeLine, LineWithVisibility};
constexpr auto Steps = StepsWithRepeatedGroup<ShownPlanes>(Opening, EachPlane, Closing);

}  // namespace

void Illustration10_2() { RunStep(Steps); }

// Illustration 10.3: the line of intersection of an oblique circular cone
// and a vertical circular cylinder by horizontal level planes.  The lowest
// points lie on the common base plane; nine level planes follow, each
// showing its section circles and, where they meet, two points; the
// highest point comes from the level at which the cone's section touches
// the cylinder; then the whole line from a fine pass, with its visibility.
// The steps from LevelSectionCircles to LevelPaintedOver run once for each
// of the nine planes (painting the plane over goes back to
// LevelSectionCircles for the next); a plane that gives no points is
// painted over at LevelCirclesCross, and the cycle goes on with the next.
#include <algorithm>

#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>

namespace {

// ----------------------------------------------------------------- givens
// The projection axis: the level of the common base plane in the front
// view.
constexpr double AxisY = 250;
// The cylinder: its axis (z its top) and radius; the cone: its apex, its
// base's centre on the base plane and its radius.
constexpr Pt3 CylinderAxisAt = {190, AxisY + 220, AxisY - 220};
constexpr double CylinderRadius = 68;
constexpr Pt3 ApexAt = {300, AxisY + 120, AxisY - 200}, BaseCentreAt = {210, AxisY + 150, AxisY};
constexpr double BaseRadius = 130;
// The cycle's planes and the coarse pass's levels stand CycleSpacing
// apart, the fine pass's FineSpacing, from the first level down: the cycle
// shows CyclePlanes planes, the passes CoarseLevels and FineLevels levels
// (ch10.h), each counted rather than compared with the axis so that the
// counts hold at every size.
constexpr double CycleSpacing = 20, FineSpacing = 2;
// The line with its visibility draws the last LastStretches stretches of
// the first branch and the last SecondSegments segments of the second.
constexpr int LastStretches = 10, SecondSegments = 32;
// The eleven dashes of the hidden part of the line: on which branch, from
// which point, how many segments.
struct HiddenDash {
    bool second;
    int first, segments;
};
const HiddenDash HiddenDashes[] = {{false, 0, 2},  {true, 0, 2},   {false, 4, 5},  {true, 4, 4},
                                   {false, 13, 5}, {true, 13, 5},  {false, 20, 5}, {false, 27, 5},
                                   {false, 34, 5}, {false, 41, 5}, {false, 48, 5}};
// The cylinder's front outlines are hidden below these heights above the
// axis (the left one behind the cone's base, the right one behind the cone).
constexpr double LeftOutlineHidden = 8, RightOutlineHidden = 58;
// How far the level lines run past the outlines; the half length of a
// centre's cross; the drawing's right edge, and the projection axis's.
constexpr double LevelLineOverhang = 10, CrossHalf = 15;
constexpr double DrawingRight = 400, AxisRight = 420;

}  // namespace

namespace cone_and_cylinder {
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
}  // namespace cone_and_cylinder

using namespace cone_and_cylinder;

namespace {

// The pass's dots stand centred on their points as drawn.
const View centredFront(CentredMarks, P, Projection::Front);

// ----------------------------------------------------------- construction
double FirstLevel() { return std::fmax(P[CylinderAxis].z, P[Apex].z); }
double CycleLevel(int plane) { return FirstLevel() + (plane + 1) * CycleSpacing; }
double LevelLineLeft() { return std::fmin(P[CylinderLeft].x, P[BaseLeft].x) - LevelLineOverhang; }
double LevelLineRight() { return std::fmax(P[CylinderRight].x, P[BaseRight].x) + LevelLineOverhang; }

// The centre (plan, and front at the level w) and the radius of the cone's
// section at the level w.
Pt3 SectionCentreAt(double w) {
    const double x = PointAtY(Front.Stored(Apex), Front.Slope(BaseCentre, Apex), w).x;
    return {x, PointAtX(Plan.Stored(Apex), Plan.Slope(Apex, BaseCentre), x).y, w};
}
double SectionRadiusAt(double w) { return (w - P[Apex].z) * BaseRadius / (AxisY - P[Apex].z); }
// Where the level's section circle meets the cylinder's (two points or none
// of the line).
Crossings CommonPointsOnLevel(double w) {
    const Pt3 c = SectionCentreAt(w);
    return CircleMeetsCircle({c.x, c.y}, SectionRadiusAt(w), Plan.Stored(CylinderAxis), CylinderRadius);
}

// One pass of levels from the first one down into its branches: the
// highest point, then its points from 1 on; the fine pass closes both
// branches with the base points, or without them at their last points.
Pass FindPass(PointFamily a, PointFamily b, int levels, double spacing, bool fine, bool basePointsFound) {
    P[a(0)] = P[b(0)] = P[HighestPoint];
    int n = 0;
    for (int k = 0; k < levels; ++k) {
        const double w = FirstLevel() + k * spacing;
        const Crossings common = CommonPointsOnLevel(w);
        if (common.count != 2) continue;
        ++n;
        P[a(n)] = {common.a.x, common.a.y, w};
        P[b(n)] = {common.b.x, common.b.y, w};
    }
    if (!fine) return {a, b, n};
    P[a(n + 1)] = basePointsFound ? P[BasePoint1] : P[a(n)];
    P[b(n + 1)] = basePointsFound ? P[BasePoint2] : P[b(n)];
    return {a, b, n + 1};
}

// The roots t of one touching condition, appended to the list.
void TouchingRoots(double e, double f, double g, std::array<double, 4>& roots, int& count) {
    const double q = f * f - e * g;
    if (q < 0) return;
    roots[count++] = (-f + std::sqrt(q)) / e;
    roots[count++] = (-f - std::sqrt(q)) / e;
}

// The section touching the cylinder: the first root along the cone's axis
// from the apex to the base; its centre goes into TouchCentre.
double TouchingFraction() {
    const double axisDX = P[CylinderAxis].x - P[Apex].x, axisDY = P[CylinderAxis].y - P[Apex].y;
    const double baseDX = P[BaseCentre].x - P[Apex].x, baseDY = P[BaseCentre].y - P[Apex].y;
    const double r = CylinderRadius, R = BaseRadius;
    const double e = R * R - baseDX * baseDX - baseDY * baseDY;
    const double g = r * r - axisDX * axisDX - axisDY * axisDY;
    std::array<double, 4> roots{};
    int count = 0;
    TouchingRoots(e, r * R + axisDX * baseDX + axisDY * baseDY, g, roots, count);
    TouchingRoots(e, -r * R + axisDX * baseDX + axisDY * baseDY, g, roots, count);
    for (int n = 0; n < count; ++n) {
        const double t = roots[n];
        if (t <= 0 || t > 1) continue;
        P[TouchCentre] = PointAt(P[Apex], P[BaseCentre], t);
        return t;
    }
    return 0;
}

// The cylinder and the cone; the base points where their base circles
// meet; each plane of the cycle; the touching section and the highest
// point; the coarse and fine passes; where the cone's left generator
// crosses the cylinder's outlines.
Construction Construct() {
    Construction f{};
    P[CylinderAxis] = CylinderAxisAt;
    P[CylinderLeft].x = CylinderAxisAt.x - CylinderRadius;
    P[CylinderRight].x = CylinderAxisAt.x + CylinderRadius;
    P[Apex] = ApexAt;
    P[BaseCentre] = BaseCentreAt;
    Front.Set(BaseLeft, P[BaseCentre].x - BaseRadius, AxisY);
    Front.Set(BaseRight, P[BaseCentre].x + BaseRadius, AxisY);

    const Crossings basePoints = CircleMeetsCircle(Plan.Stored(BaseCentre), BaseRadius, Plan.Stored(CylinderAxis),
                                                   CylinderRadius);
    f.basePointsFound = basePoints.count == 1 || basePoints.count == 2;
    if (f.basePointsFound) {
        P[BasePoint1] = {basePoints.a.x, basePoints.a.y, AxisY};
        P[BasePoint2] = {basePoints.b.x, basePoints.b.y, AxisY};
    }

    for (int p = 0; p < CyclePlanes; ++p) {
        const double w = CycleLevel(p);
        P[SectionCentre(p)] = SectionCentreAt(w);
        const Crossings common = CommonPointsOnLevel(w);
        f.planeHasPoints[p] = common.count == 2;
        if (!f.planeHasPoints[p]) continue;
        P[LevelPoint1(p)] = {common.a.x, common.a.y, w};
        P[LevelPoint2(p)] = {common.b.x, common.b.y, w};
    }

    f.touchFraction = TouchingFraction();
    const Crossings highest = LineMeetsCircle(Plan.Stored(CylinderAxis), CylinderRadius, Plan.Stored(TouchCentre),
                                              Plan.Slope(CylinderAxis, TouchCentre));
    P[HighestPoint] = {highest.b.x, highest.b.y, P[TouchCentre].z};

    f.coarse = FindPass(CoarseBranch1, CoarseBranch2, CoarseLevels, CycleSpacing, false, f.basePointsFound);
    f.fine = FindPass(FineBranch1, FineBranch2, FineLevels, FineSpacing, true, f.basePointsFound);

    const double leftGeneratorSlope = Front.Slope(BaseLeft, Apex);
    for (int end : {CylinderLeft, CylinderRight})
        P[end].z = PointAtX(Front.Stored(Apex), leftGeneratorSlope, P[end].x).y;
    return f;
}

}  // namespace

const Construction cone_and_cylinder::Built = Construct();

namespace {

// ---------------------------------------------------------------- drawing
// The centre lines of a circle's centre in the plan: the level one and the
// upright one, or only its part below the centre.
void CrossAtCentre(Pt centre, bool downOnly) {
    Plan.Line(centre - Pt{CrossHalf, 0}, centre + Pt{CrossHalf, 0});
    Plan.Line(downOnly ? centre : centre - Pt{0, CrossHalf}, centre + Pt{0, CrossHalf});
}

// The drawing's side cleared up to a step of the screen past design x
// `right`.
void ClearDrawingSide(double right) { WhiteToBottomEdge(0, 0, right, ScreenLength{1}); }

const LabelInView ApexNames[] = {{&Front, {Apex, -10, -20, "S''"}}, {&Plan, {Apex, -10, -20, "S'"}}};
void ApexFrontAndPlanLabels() { LabelsInViews(20, Times, Italic, ApexNames); }
void PlanLevelLabels() {
    if (Built.basePointsFound) Plan.Labels(16, Times, Regular, {{BasePoint1, -12, 2, "1'"}, {BasePoint2, 3, 2, "2'"}});
}
const TableLabel FrontLevelLabelsNames[] = {{BasePoint1, -18, 2, "1''"}, {BasePoint2, 5, 2, "2''"}};
void FrontLevelLabels() {
    if (Built.basePointsFound) Front.Labels(16, Times, Regular, FrontLevelLabelsNames);
}
void LevelPointDots() {
    if (!Built.basePointsFound) return;
    Plan.Dots({BasePoint1, BasePoint2});
    Front.Dots({BasePoint1, BasePoint2});
}

void ConeAndCylinderAxes() {
    Select(AxisPen);
    Front.Line(Apex, BaseCentre);
    Plan.Line(Apex, BaseCentre);
    Front.Line(Front.Stored(CylinderAxis), Pt{P[CylinderAxis].x, AxisY});
}

// The level line across both views at the level y.
void LevelLine(double y) { Front.Line(Pt{LevelLineLeft(), y}, Pt{LevelLineRight(), y}); }

void DrawFigure() {
    Front.ProjectionAxis(AxisY, AxisRight);
    CrossAtCentre(Plan.Stored(CylinderAxis), false);
    CrossAtCentre(Plan.Stored(BaseCentre), false);
    ConeAndCylinderAxes();
    Select(ThickPen(DarkBlue));
    Front.Path({{P[CylinderLeft].x, AxisY},
                {P[CylinderLeft].x, P[CylinderAxis].z},
                {P[CylinderRight].x, P[CylinderAxis].z},
                {P[CylinderRight].x, AxisY}});
    Plan.Circle(Plan.Stored(CylinderAxis), CylinderRadius);
    Front.Path({Apex, BaseLeft, BaseRight, Apex});
    Plan.Circle(Plan.Stored(BaseCentre), BaseRadius);
    Plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Apex}, 2);
    SelectTextColour(BlackText);
    ApexFrontAndPlanLabels();
}

const TextLine PageLines[] = {
    {458, 30, "Пересекая круговой конус (прямой или"},
    {440, 50, "наклонный)  и  круговой  цилиндр  (пря-"},
    {440, 70, "мой  или  наклонный)  горизонтальны-"},
    {440, 90, "ми  плоскостями  уровня,  получают  на"},
    {440, 110, "горизонтальной  проекции  две  окруж-"},
    {440, 130, "ности,  центры  которых  лежат  на  осях"},
    {440, 150, "конуса  и  цилиндра."},
    {458, 170, "Общие  точки  этих  окружностей  яв-"},
    {440, 190, "ляются  точками  линии  пересечения"},
    {440, 210, "конуса  и  цилиндра."},
};
const PageDescription Page = {.height = LargeBody10,
                              .colour = BlackText,
                              .lines = PageLines,
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.3", Page);

}  // namespace

void Text10_3Page1() { PrintPage(Page); }

namespace {

// ------------------------------------------------------------------ steps
// What a press changes: the plane of the cycle shown, from 0.
struct State {
    int plane = 0;
};
State S;

void LevelSectionCircles();

// LevelPaintedOver: the plane painted over, the figure again, and the cycle
// test.
void PaintOverPlane() {
    const int p = S.plane;
    const int centre = SectionCentre(p), one = LevelPoint1(p), two = LevelPoint2(p);
    const double w = P[centre].z, r = SectionRadiusAt(w);
    Select(ThickPen(White));
    LevelLine(w);
    Plan.Circle(Plan.Stored(centre), r);
    Plan.Dots(ThinPen(White), ColorBrush(White), {centre}, 2);
    Front.Dots({centre}, 2);
    if (Built.planeHasPoints[p]) {
        Plan.Dots({one, two});
        TwoViewLink(Plan, Front, one);
        TwoViewLink(Plan, Front, two);
    }
    LevelLine(w);
    Plan.Circle(Plan.Stored(centre), r);
    TwoViewLink(Front, Plan, centre);
    Front.Line(Front.Stored(centre) + Pt{r, 0}, Plan.Stored(centre) + Pt{r, 0});
    CrossAtCentre(Plan.Stored(centre), true);
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    if (Built.planeHasPoints[p]) Front.Dots({one, two}, 2);
    LevelPointDots();
    // The lines painted over may cross the labels of the base points: they
    // are written again over their own ink.
    PlanLevelLabels();
    FrontLevelLabels();
    if (p + 1 < CyclePlanes) {
        ++S.plane;
        GoToStep(LevelSectionCircles);
    }
}

void GivenConeAndCylinder() {
    SetCaption("10.3  Цилиндр  и  конус");
    S = State{};
    DrawFigure();
    Text10_3Page1();
}

void LowestPointsPlan() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    if (Built.basePointsFound) Plan.Dots({BasePoint1, BasePoint2});
    PlanLevelLabels();
}

void LowestPointsFront() {
    if (Built.basePointsFound) {
        TwoViewLink(EmeraldPen, Plan, Front, BasePoint1);
        TwoViewLink(Plan, Front, BasePoint2);
    }
    Select(ThinPen(Red));
    LevelPointDots();
    FrontLevelLabels();
}

void LowestLinksErased() {
    S = State{};
    if (Built.basePointsFound) {
        TwoViewLink(ThinPen(White), Plan, Front, BasePoint1);
        TwoViewLink(Plan, Front, BasePoint2);
    }
    Select(ThinPen(Red));
    LevelPointDots();
}

void LevelSectionCircles() {
    const int p = S.plane;
    const int centre = SectionCentre(p);
    const double w = P[centre].z, r = SectionRadiusAt(w);
    TwoViewLink(EmeraldPen, Front, Plan, centre);
    Front.Line(Front.Stored(centre) + Pt{r, 0}, Plan.Stored(centre) + Pt{r, 0});
    Select(ThinPen(Black));
    CrossAtCentre(Plan.Stored(centre), true);
    Select(ThickPen(Teal));
    LevelLine(w);
    Plan.Circle(Plan.Stored(centre), r);
    Plan.Circle(Plan.Stored(CylinderAxis), CylinderRadius);
    Plan.Dots(ThinPen(Red), ColorBrush(White), {centre}, 2);
    Front.Dots({centre}, 2);
}

void TouchingLevel();

void LevelCirclesCross() {
    const int p = S.plane;
    if (Built.planeHasPoints[p]) {
        Plan.Dots(ThinPen(Red), ColorBrush(Red), {LevelPoint1(p), LevelPoint2(p)}, 2);
    } else {
        GoToStep(TouchingLevel);
        PaintOverPlane();
    }
}

void LevelPointsFront() {
    const int p = S.plane;
    const int one = LevelPoint1(p), two = LevelPoint2(p);
    TwoViewLink(ThinPen(DarkGreen), Plan, Front, one);
    TwoViewLink(Plan, Front, two);
    Select(ThinPen(Red));
    Front.Dots({one, two}, 2);
    Plan.Dots({one, two}, 2);
}

void LevelPaintedOver() { PaintOverPlane(); }

void TouchingLevel() {
    const double r = BaseRadius * Built.touchFraction;
    TwoViewLink(EmeraldPen, Plan, Front, TouchCentre);
    Front.Line(Plan.Stored(TouchCentre) + Pt{r, 0}, Front.Stored(TouchCentre) + Pt{r, 0});
    Select(ThinPen(Black));
    CrossAtCentre(Plan.Stored(TouchCentre), true);
    Select(ThickPen(Teal));
    Select(ColorBrush(White));
    LevelLine(P[TouchCentre].z);
    Plan.Circle(Plan.Stored(TouchCentre), r);
    Plan.Circle(Plan.Stored(CylinderAxis), CylinderRadius);
    Select(ThinPen(Red));
    Plan.Dots({TouchCentre}, 2);
    Front.Dots({TouchCentre}, 2);
}

void HighestPointPlan() { Plan.Dots(ThinPen(Red), ColorBrush(Red), {HighestPoint}, 2); }

void HighestPointFront() {
    TwoViewLink(ThinPen(DarkGreen), Plan, Front, HighestPoint);
    Select(ThinPen(Red));
    Front.Dots({HighestPoint}, 2);
}

// The entries from..to of a pass's branch.
PointFamily Stretch(PointFamily branch, int from, int to) { return {branch(from), to - from + 1}; }

// Dots of radius 2 at the coarse pass's points from the first, centred on
// them as drawn.
void PassDots(int first) {
    const Pass& pass = Built.coarse;
    for (int i = first; i <= pass.last; ++i) {
        centredFront.Dot(pass.a(i), 2);
        centredFront.Dot(pass.b(i), 2);
    }
}

void FinePass() {
    ClearDrawingSide(DrawingRight);
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    PassDots(1);
    Front.Dots({HighestPoint}, 2);
    if (Built.basePointsFound) {
        Front.Dots({BasePoint1, BasePoint2}, 2);
        Plan.Dots({BasePoint1, BasePoint2}, 2);
    }
    FrontLevelLabels();
    PlanLevelLabels();
}

void WholeLine() {
    const Pass& fine = Built.fine;
    ClearDrawingSide(DrawingRight);
    DrawFigure();
    Select(ThickPen(DarkBlue));
    Front.Path(Stretch(fine.a, 0, fine.last));
    Front.Path(Stretch(fine.b, 0, fine.last));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    PassDots(0);
    if (Built.basePointsFound) Front.Dots({BasePoint1, BasePoint2}, 2);
}

void LineWithVisibility() {
    const Pass& fine = Built.fine;
    const int last = fine.last;
    ClearDrawingSide(AxisRight);
    Select(ThinPen(Black));
    CrossAtCentre(Plan.Stored(CylinderAxis), false);
    CrossAtCentre(Plan.Stored(BaseCentre), false);
    ConeAndCylinderAxes();
    Plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Apex}, 2);
    Front.Line(Pt{P[CylinderLeft].x, AxisY}, Pt{P[CylinderLeft].x, AxisY - LeftOutlineHidden});
    Select(ThickPen(DarkBlue));
    Front.Path({{P[CylinderLeft].x, AxisY - LeftOutlineHidden},
                {P[CylinderLeft].x, P[CylinderAxis].z},
                {P[CylinderRight].x, P[CylinderAxis].z},
                {P[CylinderRight].x, AxisY - RightOutlineHidden}});
    Plan.Circle(Plan.Stored(CylinderAxis), CylinderRadius);
    Plan.Circle(Plan.Stored(BaseCentre), BaseRadius);
    Front.Path({CylinderLeft, BaseLeft, BaseRight, Apex, CylinderRight});
    // The last stretches of the first branch; on a client so tall that the
    // pass found fewer levels, as many as it found.
    const int from = std::max(1, last - LastStretches);
    if (last > from) Front.Path(Stretch(fine.a, from, last));
    // The second branch's last segments; as many as the pass found where it
    // found fewer.
    const int secondFrom = std::max(0, last - SecondSegments);
    Front.Path(Stretch(fine.b, secondFrom, last));
    Select(DashedPen(Blue));
    Front.Line(Pt{P[CylinderRight].x, AxisY}, Pt{P[CylinderRight].x, AxisY - RightOutlineHidden});
    Front.Line(CylinderRight, CylinderLeft);
    Select(ThinPen(DarkBlue));
    for (const HiddenDash& dash : HiddenDashes)
        Front.Path(Stretch(dash.second ? fine.b : fine.a, dash.first, dash.first + dash.segments));
    ApexFrontAndPlanLabels();
}

const StepRoutine Steps[] = {
    GivenConeAndCylinder, LowestPointsPlan, LowestPointsFront, LowestLinksErased,  LevelSectionCircles,
    LevelCirclesCross,    LevelPointsFront, LevelPaintedOver,  TouchingLevel,      HighestPointPlan,
    HighestPointFront,    FinePass,         WholeLine,         LineWithVisibility,
};

}  // namespace

void Illustration10_3() { RunStep(Steps); }

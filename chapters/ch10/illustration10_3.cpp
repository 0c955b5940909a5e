// Illustration 10.3: the line of intersection of an oblique circular cone
// and a vertical circular cylinder by horizontal level planes.  The lowest
// points lie on the common base plane; nine level planes follow, each
// showing its section circles and, where they meet, two points; the
// highest point comes from the level at which the cone's section touches
// the cylinder; then the whole line from a fine pass, with its visibility.
// The steps from LevelSectionCircles to LevelPaintedOver run once for each
// of the nine planes (painting the plane over goes back to
// LevelSectionCircles); a plane that gives no points ends at
// LevelCirclesCross.
#include <algorithm>

#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace ill10_3 {
std::array<Pt, BranchPoints> BranchA{}, BranchB{};
PointTable<PointCount> P;
const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);
double TouchFraction = 0;
}  // namespace ill10_3

using namespace ill10_3;

namespace {

// The pass's dots stand about the whole device pixels of their points.
const View OnPixels(DesignUnitsOnPixels);

// The projection axis: the level of the common base plane in the front
// view.
constexpr double AxisY = 250;

void DrawFigure();
void SolveTangentLevels();

// The cylinder's radius and the radius of the cone's base; the slopes of
// the cone's axis in the front view and in the plan; the ends of the level
// lines drawn across both views.
constexpr double CylinderRadius = 68, BaseRadius = 130;
double AxisFrontSlope = 0, AxisPlanSlope = 0;
double LevelLineLeft = 0, LevelLineRight = 0;
// The level of the plane shown or solved last, the spacing of the levels and
// the radius of the cone's section circle there.
double Level = 0, PlaneSpacing = 0, SectionRadius = 0;

// The cycle shows nine planes, the coarse pass runs ten levels and the fine
// pass a hundred, each counted rather than compared with the axis so that
// the counts hold at every size.
constexpr int CyclePlanes = 9;
constexpr int CoarseLevels = 10;
constexpr int FineLevels = 100;

bool PlaneHasPoints = false;
// Whether the base circles meet, so that the lowest points 1 and 2 exist.
bool BasePointsFound = false;
int PlanesShown = 0;
int PassEnd = 2;  // twice the point after the last pass's ones

// The centre lines of a circle's centre in the plan: the level one and the
// upright one, or only its part below the centre.
void CrossAtCentre(Pt centre, bool downOnly) {
    Plan.Line(centre - Pt{15, 0}, centre + Pt{15, 0});
    Plan.Line(downOnly ? centre : centre - Pt{0, 15}, centre + Pt{0, 15});
}

// The drawing's side cleared up to a pixel past design x `right`.
void ClearDrawingSide(double right) { WhiteToBottomEdge(0, 0, right, ScreenLength{1}); }

void ApexFrontAndPlanLabels() {
    Front.Labels(20, Times, Italic, {{Apex, -10, -20, "S''"}});
    Plan.Labels(20, Times, Italic, {{Apex, -10, -20, "S'"}});
}
void PlanLevelLabels() {
    if (BasePointsFound) Plan.Labels(16, Times, Regular, {{BasePoint1, -12, 2, "1'"}, {BasePoint2, 3, 2, "2'"}});
}
void FrontLevelLabels() {
    if (BasePointsFound) Front.Labels(16, Times, Regular, {{BasePoint1, -18, 2, "1''"}, {BasePoint2, 5, 2, "2''"}});
}
void LevelPointDots() {
    if (!BasePointsFound) return;
    Plan.Dots({BasePoint1, BasePoint2});
    Front.Dots({BasePoint1, BasePoint2});
}

void BasePoints() {
    const Crossings basePoints = IntersectCircles(Plan.Stored(BaseCentre), BaseRadius, Plan.Stored(CylinderAxis),
                                                  CylinderRadius);
    BasePointsFound = basePoints.count == 1 || basePoints.count == 2;
    if (!BasePointsFound) return;
    Plan.Set(BasePoint1, basePoints.a);
    Plan.Set(BasePoint2, basePoints.b);
    P[BasePoint1].z = P[BasePoint2].z = AxisY;
}

// The centre (plan, and front at the level w) and the radius of the cone's
// section at the level w.
void SectionCircle(double w) {
    P[SectionCentre].x = P[Apex].x + (w - P[Apex].z) / AxisFrontSlope;
    P[SectionCentre].y = P[Apex].y + (P[SectionCentre].x - P[Apex].x) * AxisPlanSlope;
    P[SectionCentre].z = w;
    SectionRadius = (w - P[Apex].z) * BaseRadius / (AxisY - P[Apex].z);
}

// Whether the level's section circle meets the cylinder's in two points,
// kept in LevelCut.
Crossings LevelCut = {};
bool LevelCirclesMeet() {
    LevelCut = IntersectCircles(Plan.Stored(SectionCentre), SectionRadius, Plan.Stored(CylinderAxis), CylinderRadius);
    return LevelCut.count == 2;
}

double FirstLevel() { return std::fmax(P[CylinderAxis].z, P[Apex].z); }

// One pass of levels from the first one down; the fine pass closes both
// branches with the base points.
void Pass(int levels, double spacing, bool fine) {
    PlaneSpacing = spacing;
    int index = 2;
    for (int k = 0; k < levels; ++k) {
        Level = FirstLevel() + k * PlaneSpacing;
        SectionCircle(Level);
        if (!LevelCirclesMeet()) continue;
        BranchA[index / 2] = {LevelCut.a.x, Level};
        BranchB[index / 2] = {LevelCut.b.x, Level};
        index += 2;
    }
    if (fine && BasePointsFound) {
        BranchA[index / 2] = Front.Stored(BasePoint1);
        BranchB[index / 2] = Front.Stored(BasePoint2);
    } else if (fine) {
        // No base points: each branch ends at its last point.
        BranchA[index / 2] = BranchA[index / 2 - 1];
        BranchB[index / 2] = BranchB[index / 2 - 1];
    }
    PassEnd = index;
}

void ConeAndCylinderAxes() {
    Select(AxisPen);
    Front.Line(Apex, BaseCentre);
    Plan.Line(Apex, BaseCentre);
    Front.Line(Front.Stored(CylinderAxis), Pt{P[CylinderAxis].x, AxisY});
}

// The roots t of one touching condition, appended to the list.
void TouchingRoots(double e, double f, double g, std::array<double, 4>& roots, int& count) {
    const double q = f * f - e * g;
    if (q < 0) return;
    roots[count++] = (-f + std::sqrt(q)) / e;
    roots[count++] = (-f - std::sqrt(q)) / e;
}

// The level line across both views at the level y.
void LevelLine(double y) { Front.Line(Pt{LevelLineLeft, y}, Pt{LevelLineRight, y}); }

void LevelSectionCircles();

// Step 7: the plane painted over, the figure again, and the cycle test.
void PaintOverPlane() {
    Select(ThickPen(White));
    LevelLine(Level);
    Plan.EllipseOutline(Plan.Stored(SectionCentre), SectionRadius);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Plan.Dots({SectionCentre}, 2);
    Front.Dots({SectionCentre}, 2);
    if (PlaneHasPoints) {
        Plan.Dots({LevelPoint1, LevelPoint2});
        TwoViewLink(Plan, Front, LevelPoint1);
        TwoViewLink(Plan, Front, LevelPoint2);
    }
    LevelLine(Level);
    Plan.EllipseOutline(Plan.Stored(SectionCentre), SectionRadius);
    TwoViewLink(Front, Plan, SectionCentre);
    Front.Line(Front.Stored(SectionCentre) + Pt{SectionRadius, 0}, Plan.Stored(SectionCentre) + Pt{SectionRadius, 0});
    CrossAtCentre(Plan.Stored(SectionCentre), true);
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    if (PlaneHasPoints) Front.Dots({LevelPoint1, LevelPoint2}, 2);
    LevelPointDots();
    // The lines painted over may cross the labels of the base points: they
    // are written again over their own ink.
    PlanLevelLabels();
    FrontLevelLabels();
    if (PlanesShown < CyclePlanes) GoToStep(LevelSectionCircles);
}

// The eleven dashes of the hidden part of the line: on which branch, from
// which point, how many segments.
struct HiddenDash {
    bool second;
    int first, segments;
};
const HiddenDash HiddenDashes[] = {{false, 0, 2},  {true, 0, 2},   {false, 4, 5},  {true, 4, 4},
                                   {false, 13, 5}, {true, 13, 5},  {false, 20, 5}, {false, 27, 5},
                                   {false, 34, 5}, {false, 41, 5}, {false, 48, 5}};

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

void SolveTangentLevels() {
    const double axisDX = P[CylinderAxis].x - P[Apex].x, axisDY = P[CylinderAxis].y - P[Apex].y;
    const double baseDX = P[BaseCentre].x - P[Apex].x, baseDY = P[BaseCentre].y - P[Apex].y;
    const double r = CylinderRadius, R = BaseRadius;
    const double e = R * R - baseDX * baseDX - baseDY * baseDY;
    const double g = r * r - axisDX * axisDX - axisDY * axisDY;
    std::array<double, 4> roots{};
    int count = 0;
    TouchingRoots(e, r * R + axisDX * baseDX + axisDY * baseDY, g, roots, count);
    TouchingRoots(e, -r * R + axisDX * baseDX + axisDY * baseDY, g, roots, count);
    // The first root along the cone's axis from the apex to the base.
    for (int n = 0; n < count; ++n) {
        const double t = roots[n];
        if (t <= 0 || t > 1) continue;
        TouchFraction = t;
        P[TouchCentre] = {(1 - t) * P[Apex].x + t * P[BaseCentre].x, (1 - t) * P[Apex].y + t * P[BaseCentre].y,
                          (1 - t) * P[Apex].z + t * AxisY};
        return;
    }
}

void DrawFigure() {
    Front.ProjectionAxis(AxisY, 420);
    CrossAtCentre(Plan.Stored(CylinderAxis), false);
    CrossAtCentre(Plan.Stored(BaseCentre), false);
    ConeAndCylinderAxes();
    Select(ThickPen(DarkBlue));
    Front.Path({{P[CylinderLeft].x, AxisY},
                {P[CylinderLeft].x, P[CylinderAxis].z},
                {P[CylinderRight].x, P[CylinderAxis].z},
                {P[CylinderRight].x, AxisY}});
    Plan.EllipseOutline(Plan.Stored(CylinderAxis), CylinderRadius);
    Front.Path({Apex, BaseLeft, BaseRight, Apex});
    Plan.EllipseOutline(Plan.Stored(BaseCentre), BaseRadius);
    Plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Apex}, 2);
    SelectTextColour(BlackText);
    ApexFrontAndPlanLabels();
}

void GivenConeAndCylinder() {
    SetCaption("10.3  Цилиндр  и  конус");
    Plan.Set(CylinderAxis, 190, AxisY + 220);
    P[CylinderAxis].z = AxisY - 220;
    P[CylinderLeft].x = P[CylinderAxis].x - CylinderRadius;
    P[CylinderRight].x = P[CylinderAxis].x + CylinderRadius;
    Plan.Set(Apex, 300, AxisY + 120);
    P[Apex].z = AxisY - 200;
    Plan.Set(BaseCentre, 210, AxisY + 150);
    P[BaseCentre].z = AxisY;
    Front.Set(BaseLeft, P[BaseCentre].x - BaseRadius, AxisY);
    Front.Set(BaseRight, P[BaseCentre].x + BaseRadius, AxisY);
    AxisFrontSlope = Front.Slope(BaseCentre, Apex);
    AxisPlanSlope = Plan.Slope(Apex, BaseCentre);
    LevelLineLeft = std::fmin(P[CylinderLeft].x, P[BaseLeft].x) - 10;
    LevelLineRight = std::fmax(P[CylinderRight].x, P[BaseRight].x) + 10;
    PlanesShown = 0;
    PlaneHasPoints = false;
    DrawFigure();
    Text10_3Page1();
}

void LowestPointsPlan() {
    BasePoints();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    if (BasePointsFound) Plan.Dots({BasePoint1, BasePoint2});
    PlanLevelLabels();
}

void LowestPointsFront() {
    BasePoints();
    if (BasePointsFound) {
        TwoViewLink(EmeraldPen, Plan, Front, BasePoint1);
        TwoViewLink(Plan, Front, BasePoint2);
    }
    Select(ThinPen(Red));
    LevelPointDots();
    FrontLevelLabels();
}

void LowestLinksErased() {
    Level = FirstLevel();
    PlaneSpacing = 20;
    PlanesShown = 0;
    if (BasePointsFound) {
        TwoViewLink(ThinPen(White), Plan, Front, BasePoint1);
        TwoViewLink(Plan, Front, BasePoint2);
    }
    Select(ThinPen(Red));
    LevelPointDots();
}

void LevelSectionCircles() {
    ++PlanesShown;
    Level = FirstLevel() + PlanesShown * PlaneSpacing;
    PlaneHasPoints = false;
    SectionCircle(Level);
    TwoViewLink(EmeraldPen, Front, Plan, SectionCentre);
    Front.Line(Front.Stored(SectionCentre) + Pt{SectionRadius, 0}, Plan.Stored(SectionCentre) + Pt{SectionRadius, 0});
    Select(ThinPen(Black));
    CrossAtCentre(Plan.Stored(SectionCentre), true);
    Select(ThickPen(Teal));
    LevelLine(Level);
    Plan.EllipseOutline(Plan.Stored(SectionCentre), SectionRadius);
    Plan.EllipseOutline(Plan.Stored(CylinderAxis), CylinderRadius);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Plan.Dots({SectionCentre}, 2);
    Front.Dots({SectionCentre}, 2);
}

void TouchingLevel();

void LevelCirclesCross() {
    if (LevelCirclesMeet()) {
        Plan.Set(LevelPoint1, LevelCut.a);
        Plan.Set(LevelPoint2, LevelCut.b);
        P[LevelPoint1].z = P[LevelPoint2].z = Level;
        Plan.Dots(ThinPen(Red), ColorBrush(Red), {LevelPoint1, LevelPoint2}, 2);
        PlaneHasPoints = true;
    } else {
        GoToStep(TouchingLevel);
        PaintOverPlane();
    }
}

void LevelPointsFront() {
    TwoViewLink(ThinPen(DarkGreen), Plan, Front, LevelPoint1);
    TwoViewLink(Plan, Front, LevelPoint2);
    Select(ThinPen(Red));
    Front.Dots({LevelPoint1, LevelPoint2}, 2);
    Plan.Dots({LevelPoint1, LevelPoint2}, 2);
}

void LevelPaintedOver() { PaintOverPlane(); }

void TouchingLevel() {
    SolveTangentLevels();
    SectionRadius = BaseRadius * TouchFraction;
    TwoViewLink(EmeraldPen, Plan, Front, TouchCentre);
    Front.Line(Plan.Stored(TouchCentre) + Pt{SectionRadius, 0}, Front.Stored(TouchCentre) + Pt{SectionRadius, 0});
    Select(ThinPen(Black));
    CrossAtCentre(Plan.Stored(TouchCentre), true);
    Select(ThickPen(Teal));
    Select(ColorBrush(White));
    LevelLine(P[TouchCentre].z);
    Plan.EllipseOutline(Plan.Stored(TouchCentre), SectionRadius);
    Plan.EllipseOutline(Plan.Stored(CylinderAxis), CylinderRadius);
    Select(ThinPen(Red));
    Plan.Dots({TouchCentre}, 2);
    Front.Dots({TouchCentre}, 2);
}

void HighestPointPlan() {
    const double centreLineSlope = Plan.Slope(CylinderAxis, TouchCentre);
    const Crossings highestPointCrossings = IntersectLineCircle(Plan.Stored(CylinderAxis), CylinderRadius,
                                                                Plan.Stored(TouchCentre), centreLineSlope);
    Plan.Set(HighestPoint, highestPointCrossings.b);
    P[HighestPoint].z = P[TouchCentre].z;
    Plan.Dots(ThinPen(Red), ColorBrush(Red), {HighestPoint}, 2);
}

void HighestPointFront() {
    TwoViewLink(ThinPen(DarkGreen), Plan, Front, HighestPoint);
    Select(ThinPen(Red));
    Front.Dots({HighestPoint}, 2);
}

// Dots of radius 2 at the pass's points from the first, about their whole
// pixels.
void PassDots(int first) {
    for (int i = first; i <= PassEnd - 2; i += 2) {
        OnPixels.Dot(BranchA[i / 2], 2);
        OnPixels.Dot(BranchB[i / 2], 2);
    }
}

void FinePass() {
    Pass(CoarseLevels, 20, false);
    ClearDrawingSide(400);
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    PassDots(2);
    Front.Dots({HighestPoint}, 2);
    if (BasePointsFound) {
        Front.Dots({BasePoint1, BasePoint2}, 2);
        Plan.Dots({BasePoint1, BasePoint2}, 2);
    }
    FrontLevelLabels();
    PlanLevelLabels();
}

void WholeLine() {
    BranchA[0] = BranchB[0] = Front.Stored(HighestPoint);
    Pass(FineLevels, 2, true);
    ClearDrawingSide(400);
    DrawFigure();
    Select(ThickPen(DarkBlue));
    Front.PointPath(BranchA.data(), PassEnd / 2 + 1);
    Front.PointPath(BranchB.data(), PassEnd / 2 + 1);
    Pass(CoarseLevels, 20, false);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    PassDots(0);
    if (BasePointsFound) Front.Dots({BasePoint1, BasePoint2}, 2);
}

void LineWithVisibility() {
    Pass(FineLevels, 2, true);
    const int end = PassEnd;
    // Where the cone's left generator crosses the cylinder's outlines.
    const double leftGeneratorSlope = Front.Slope(BaseLeft, Apex);
    P[CylinderLeft].z = P[Apex].z + (P[CylinderLeft].x - P[Apex].x) * leftGeneratorSlope;
    P[CylinderRight].z = P[Apex].z + (P[CylinderRight].x - P[Apex].x) * leftGeneratorSlope;
    ClearDrawingSide(420);
    Select(ThinPen(Black));
    CrossAtCentre(Plan.Stored(CylinderAxis), false);
    CrossAtCentre(Plan.Stored(BaseCentre), false);
    ConeAndCylinderAxes();
    Plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Apex}, 2);
    Front.Line(Pt{P[CylinderLeft].x, AxisY}, Pt{P[CylinderLeft].x, AxisY - 8});
    Select(ThickPen(DarkBlue));
    Front.Path({{P[CylinderLeft].x, AxisY - 8},
                {P[CylinderLeft].x, P[CylinderAxis].z},
                {P[CylinderRight].x, P[CylinderAxis].z},
                {P[CylinderRight].x, AxisY - 58}});
    Plan.EllipseOutline(Plan.Stored(CylinderAxis), CylinderRadius);
    Plan.EllipseOutline(Plan.Stored(BaseCentre), BaseRadius);
    Front.Path({CylinderLeft, BaseLeft, BaseRight, Apex, CylinderRight});
    // The last ten stretches of the pass; on a client so tall that the
    // pass found fewer levels, as many as it found.
    const int from = std::max(2, end - 20);
    if (end > from) Front.PointPath(BranchA.data() + from / 2, (end - from) / 2 + 1);
    // The second branch's last 32 segments; as many as the pass found
    // where it found fewer.
    const int secondFrom = std::max(0, end / 2 - 32);
    Front.PointPath(BranchB.data() + secondFrom, end / 2 - secondFrom + 1);
    Select(DashedPen(Blue));
    Front.Line(Pt{P[CylinderRight].x, AxisY}, Pt{P[CylinderRight].x, AxisY - 58});
    Front.Line(CylinderRight, CylinderLeft);
    Select(ThinPen(DarkBlue));
    for (const HiddenDash& dash : HiddenDashes)
        Front.PointPath((dash.second ? BranchB : BranchA).data() + dash.first, dash.segments + 1);
    ApexFrontAndPlanLabels();
}

const StepRoutine Steps[] = {
    GivenConeAndCylinder, LowestPointsPlan, LowestPointsFront, LowestLinksErased,  LevelSectionCircles,
    LevelCirclesCross,    LevelPointsFront, LevelPaintedOver,  TouchingLevel,      HighestPointPlan,
    HighestPointFront,    FinePass,         WholeLine,         LineWithVisibility,
};

}  // namespace

void Illustration10_3() { RunStep(Steps); }

// Illustration 10.3: the line of intersection of an oblique circular cone
// and a vertical circular cylinder by horizontal level planes.  The lowest
// points lie on the common base plane; nine level planes follow, each
// showing its section circles and, where they meet, two points; the
// highest point comes from the level at which the cone's section touches
// the cylinder; then the whole line from a fine pass, with its visibility.
// Steps 4 to 7 run once for each of the nine planes (painting the plane
// over goes back to step 4); a plane that gives no points ends at step 5.
#include <algorithm>

#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill10_3 {
std::array<POINT, BranchPoints> BranchA{}, BranchB{};
}  // namespace ill10_3

using ill10_3::BranchA;
using ill10_3::BranchB;

namespace {

// The point table's entries: the cylinder's axis (tx, ty its plan, tz its
// top) and its outlines (x; tz where the cone's left generator crosses
// them); the cone's apex (tx, ty plan, tz front), its base's centre and
// ends; where the two base circles cross; the centre of the cone's section
// at the level shown last and the two points it gives; the centres of the
// sections that touch the cylinder (TouchCentre on) and the fractions of
// the axis they lie at (tz from TouchRoot on); the highest point.
enum : int {
    CylinderAxis,
    CylinderLeft,
    CylinderRight,
    Apex,
    BaseCentre,
    BaseLeft,
    BaseRight,
    BasePoint1,
    BasePoint2,
    SectionCentre = 10,
    LevelPoint1,
    LevelPoint2,
    TouchCentre = 21,
    TouchRoot = 31,
    HighestPoint = 40,
};

void DrawFigure();
void SolveTangentLevels();

// The cylinder's radius and the radius of the cone's base; the slopes of
// the cone's axis in the front view and in the plan; the ends of the level
// lines drawn across both views.
double CylinderRadius = 0, BaseRadius = 0;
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

bool PlaneHasPoints10_3 = false;
// Whether the base circles meet, so that the lowest points 1 and 2 exist:
// on a client whose ScaleX and ScaleY differ enough they need not, and then
// nothing of them is drawn and the line ends at its lowest level.
bool BasePointsFound = false;
int PlanesShown = 0;
int PassEnd = 2;  // twice the point after the last pass's ones

void CrossAtCentre(double x, double y, bool downOnly) {
    if (downOnly) {
        DrawLine(x - 15 * ScaleX, y, x + 15 * ScaleX, y);
        DrawLine(x, y, x, y + 15 * ScaleY);
    } else {
        DrawLine(x - 15 * ScaleX, y, x + 15 * ScaleY, y);
        DrawLine(x, y - 15 * ScaleY, x, y + 15 * ScaleY);
    }
}

void ApexFrontAndPlanLabels() {
    LabelFont(20, Times, Italic);
    Label(tx[Apex], tz[Apex], -10, -20, "S''");
    Label(tx[Apex], ty[Apex], -10, -20, "S'");
    ReleaseFont();
}
void PlanLevelLabels() {
    if (!BasePointsFound) return;
    Label(tx[BasePoint1], ty[BasePoint1], -12, 2, "1'");
    Label(tx[BasePoint2], ty[BasePoint2], 3, 2, "2'");
}
void FrontLevelLabels() {
    if (!BasePointsFound) return;
    Label(tx[BasePoint1], OriginY, -18, 2, "1''");
    Label(tx[BasePoint2], OriginY, 5, 2, "2''");
}
void LevelPointDots() {
    if (!BasePointsFound) return;
    Dot(tx[BasePoint1], ty[BasePoint1], 3);
    Dot(tx[BasePoint2], ty[BasePoint2], 3);
    Dot(tx[BasePoint1], OriginY, 3);
    Dot(tx[BasePoint2], OriginY, 3);
}

void BasePoints() {
    const Crossings basePoints = IntersectCircles({tx[BaseCentre], ty[BaseCentre]}, BaseRadius,
                                                  {tx[CylinderAxis], ty[CylinderAxis]}, CylinderRadius);
    BasePointsFound = basePoints.count == 1 || basePoints.count == 2;
    if (!BasePointsFound) return;
    tx[BasePoint1] = basePoints.a.x;
    ty[BasePoint1] = basePoints.a.y;
    tx[BasePoint2] = basePoints.b.x;
    ty[BasePoint2] = basePoints.b.y;
}

void SectionCircle(double w) {
    tx[SectionCentre] = tx[Apex] + (w - tz[Apex]) / AxisFrontSlope;
    ty[SectionCentre] = ty[Apex] + (tx[SectionCentre] - tx[Apex]) * AxisPlanSlope;
    SectionRadius = (w - tz[Apex]) * BaseRadius / (OriginY - tz[Apex]);
}

// Whether the level's section circle meets the cylinder's in two points,
// kept in LevelCut.
Crossings LevelCut = {};
bool LevelCirclesMeet() {
    LevelCut = IntersectCircles({tx[SectionCentre], ty[SectionCentre]}, SectionRadius,
                                {tx[CylinderAxis], ty[CylinderAxis]}, CylinderRadius);
    return LevelCut.count == 2;
}

double FirstLevel() { return std::fmax(tz[CylinderAxis], tz[Apex]); }

// One pass of levels from the first one down; the fine pass closes both
// branches with the base points.
void Pass(int levels, double spacing, bool fine) {
    PlaneSpacing = spacing;
    int index = 2;
    for (int k = 0; k < levels; ++k) {
        Level = FirstLevel() + k * PlaneSpacing;
        SectionCircle(Level);
        if (!LevelCirclesMeet()) continue;
        BranchA[index / 2] = DeviceSample(LevelCut.a.x, Level);
        BranchB[index / 2] = DeviceSample(LevelCut.b.x, Level);
        index += 2;
    }
    if (fine && BasePointsFound) {
        BranchA[index / 2] = DeviceSample(tx[BasePoint1], OriginY);
        BranchB[index / 2] = DeviceSample(tx[BasePoint2], OriginY);
    } else if (fine) {
        // No base points: each branch ends at its last point.
        BranchA[index / 2] = BranchA[index / 2 - 1];
        BranchB[index / 2] = BranchB[index / 2 - 1];
    }
    PassEnd = index;
}

void ConeAndCylinderAxes() {
    Select(AxisPen);
    DrawLine(tx[Apex], tz[Apex], tx[BaseCentre], OriginY);
    DrawLine(tx[Apex], ty[Apex], tx[BaseCentre], ty[BaseCentre]);
    DrawLine(tx[CylinderAxis], tz[CylinderAxis], tx[CylinderAxis], OriginY);
}

// The roots t of one touching condition, appended to the list.
void TouchingRoots(double e, double f, double g, int& count) {
    const double q = f * f - e * g;
    if (q < 0) return;
    tz[TouchRoot + count++] = (-f + std::sqrt(q)) / e;
    tz[TouchRoot + count++] = (-f - std::sqrt(q)) / e;
}

// Step 7: the plane painted over, the figure again, and the cycle test.
void PaintOverPlane() {
    Select(ThickPen(White));
    DrawLine(LevelLineLeft, Level, LevelLineRight, Level);
    EllipseOutline({tx[SectionCentre], ty[SectionCentre]}, SectionRadius);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(tx[SectionCentre], ty[SectionCentre], 2);
    Dot(tx[SectionCentre], Level, 2);
    if (PlaneHasPoints10_3) {
        Dot(tx[LevelPoint1], ty[LevelPoint1], 3);
        Dot(tx[LevelPoint2], ty[LevelPoint2], 3);
        DrawLine(tx[LevelPoint1], ty[LevelPoint1], tx[LevelPoint1], Level);
        DrawLine(tx[LevelPoint2], ty[LevelPoint2], tx[LevelPoint2], Level);
    }
    DrawLine(LevelLineLeft, Level, LevelLineRight, Level);
    EllipseOutline({tx[SectionCentre], ty[SectionCentre]}, SectionRadius);
    DrawLine(tx[SectionCentre], Level, tx[SectionCentre], ty[SectionCentre]);
    DrawLine(tx[SectionCentre] + SectionRadius, Level, tx[SectionCentre] + SectionRadius, ty[SectionCentre]);
    CrossAtCentre(tx[SectionCentre], ty[SectionCentre], true);
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    if (PlaneHasPoints10_3) {
        Dot(tx[LevelPoint1], Level, 2);
        Dot(tx[LevelPoint2], Level, 2);
    }
    LevelPointDots();
    // The lines painted over may cross the labels of the base points: they
    // are written again over their own ink.
    LabelFont(16, Times, Regular);
    PlanLevelLabels();
    FrontLevelLabels();
    ReleaseFont();
    if (PlanesShown < CyclePlanes) GoToStep(4);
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
    const double axisDX = tx[CylinderAxis] - tx[Apex], axisDY = ty[CylinderAxis] - ty[Apex];
    const double baseDX = tx[BaseCentre] - tx[Apex], baseDY = ty[BaseCentre] - ty[Apex];
    const double r = CylinderRadius, R = BaseRadius;
    const double e = R * R - baseDX * baseDX - baseDY * baseDY;
    const double g = r * r - axisDX * axisDX - axisDY * axisDY;
    int count = 0;
    TouchingRoots(e, r * R + axisDX * baseDX + axisDY * baseDY, g, count);
    TouchingRoots(e, -r * R + axisDX * baseDX + axisDY * baseDY, g, count);
    int kept = 0;
    for (int n = 0; n < count; ++n) {
        const double t = tz[TouchRoot + n];
        if (t > 0 && t <= 1) tz[TouchRoot + kept++] = t;
    }
    for (int n = 0; n < kept; ++n) {
        const double t = tz[TouchRoot + n];
        tx[TouchCentre + n] = (1 - t) * tx[Apex] + t * tx[BaseCentre];
        ty[TouchCentre + n] = (1 - t) * ty[Apex] + t * ty[BaseCentre];
        tz[TouchCentre + n] = (1 - t) * tz[Apex] + t * OriginY;
    }
}

void DrawFigure() {
    ProjectionAxis(420 * ScaleX);
    CrossAtCentre(tx[CylinderAxis], ty[CylinderAxis], false);
    CrossAtCentre(tx[BaseCentre], ty[BaseCentre], false);
    ConeAndCylinderAxes();
    Select(ThickPen(DarkBlue));
    Path({{tx[CylinderLeft], OriginY},
          {tx[CylinderLeft], tz[CylinderAxis]},
          {tx[CylinderRight], tz[CylinderAxis]},
          {tx[CylinderRight], OriginY}});
    EllipseOutline({tx[CylinderAxis], ty[CylinderAxis]}, CylinderRadius);
    Path({{tx[Apex], tz[Apex]}, {tx[BaseLeft], OriginY}, {tx[BaseRight], OriginY}, {tx[Apex], tz[Apex]}});
    EllipseOutline({tx[BaseCentre], ty[BaseCentre]}, BaseRadius);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(tx[Apex], ty[Apex], 2);
    SelectTextColour(BlackText);
    ApexFrontAndPlanLabels();
}

void GivenConeAndCylinder() {
    SetCaption("10.3  Цилиндр  и  конус");
    OriginY = 250 * ScaleY;
    CylinderRadius = 68 * ScaleX;
    tx[CylinderAxis] = 190 * ScaleX;
    ty[CylinderAxis] = OriginY + 220 * ScaleY;
    tz[CylinderAxis] = OriginY - 220 * ScaleY;
    tx[CylinderLeft] = tx[CylinderAxis] - CylinderRadius;
    tx[CylinderRight] = tx[CylinderAxis] + CylinderRadius;
    BaseRadius = 130 * ScaleX;
    tx[Apex] = 300 * ScaleX;
    ty[Apex] = OriginY + 120 * ScaleY;
    tz[Apex] = OriginY - 200 * ScaleY;
    tx[BaseCentre] = 210 * ScaleX;
    ty[BaseCentre] = OriginY + 150 * ScaleY;
    tx[BaseLeft] = tx[BaseCentre] - BaseRadius;
    tx[BaseRight] = tx[BaseCentre] + BaseRadius;
    AxisFrontSlope = (tz[Apex] - OriginY) / (tx[Apex] - tx[BaseCentre]);
    AxisPlanSlope = (ty[BaseCentre] - ty[Apex]) / (tx[BaseCentre] - tx[Apex]);
    LevelLineLeft = std::fmin(tx[CylinderLeft], tx[BaseLeft]) - 10 * ScaleX;
    LevelLineRight = std::fmax(tx[CylinderRight], tx[BaseRight]) + 10 * ScaleX;
    PlanesShown = 0;
    PlaneHasPoints10_3 = false;
    DrawFigure();
    Text10_3Page1();
}

void LowestPointsPlan() {
    BasePoints();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    if (BasePointsFound) {
        Dot(tx[BasePoint1], ty[BasePoint1], 3);
        Dot(tx[BasePoint2], ty[BasePoint2], 3);
    }
    LabelFont(16, Times, Regular);
    PlanLevelLabels();
    ReleaseFont();
}

void LowestPointsFront() {
    BasePoints();
    Select(EmeraldPen);
    if (BasePointsFound) {
        DrawLine(tx[BasePoint1], ty[BasePoint1], tx[BasePoint1], OriginY);
        DrawLine(tx[BasePoint2], ty[BasePoint2], tx[BasePoint2], OriginY);
    }
    Select(ThinPen(Red));
    LevelPointDots();
    LabelFont(16, Times, Regular);
    FrontLevelLabels();
    ReleaseFont();
}

void LowestLinksErased() {
    Level = FirstLevel();
    PlaneSpacing = 20 * ScaleY;
    PlanesShown = 0;
    Select(ThinPen(White));
    if (BasePointsFound) {
        DrawLine(tx[BasePoint1], ty[BasePoint1], tx[BasePoint1], OriginY);
        DrawLine(tx[BasePoint2], ty[BasePoint2], tx[BasePoint2], OriginY);
    }
    Select(ThinPen(Red));
    LevelPointDots();
}

void LevelSectionCircles() {
    ++PlanesShown;
    Level = FirstLevel() + PlanesShown * PlaneSpacing;
    PlaneHasPoints10_3 = false;
    SectionCircle(Level);
    Select(EmeraldPen);
    DrawLine(tx[SectionCentre], Level, tx[SectionCentre], ty[SectionCentre]);
    DrawLine(tx[SectionCentre] + SectionRadius, Level, tx[SectionCentre] + SectionRadius, ty[SectionCentre]);
    Select(ThinPen(Black));
    CrossAtCentre(tx[SectionCentre], ty[SectionCentre], true);
    Select(ThickPen(Teal));
    DrawLine(LevelLineLeft, Level, LevelLineRight, Level);
    EllipseOutline({tx[SectionCentre], ty[SectionCentre]}, SectionRadius);
    EllipseOutline({tx[CylinderAxis], ty[CylinderAxis]}, CylinderRadius);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(tx[SectionCentre], ty[SectionCentre], 2);
    Dot(tx[SectionCentre], Level, 2);
}

void LevelCirclesCross() {
    if (LevelCirclesMeet()) {
        tx[LevelPoint1] = LevelCut.a.x;
        ty[LevelPoint1] = LevelCut.a.y;
        tx[LevelPoint2] = LevelCut.b.x;
        ty[LevelPoint2] = LevelCut.b.y;
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        Dot(tx[LevelPoint1], ty[LevelPoint1], 2);
        Dot(tx[LevelPoint2], ty[LevelPoint2], 2);
        PlaneHasPoints10_3 = true;
    } else {
        GoToStep(8);
        PaintOverPlane();
    }
}

void LevelPointsFront() {
    Select(ThinPen(DarkGreen));
    DrawLine(tx[LevelPoint1], ty[LevelPoint1], tx[LevelPoint1], Level);
    DrawLine(tx[LevelPoint2], ty[LevelPoint2], tx[LevelPoint2], Level);
    Select(ThinPen(Red));
    Dot(tx[LevelPoint1], Level, 2);
    Dot(tx[LevelPoint2], Level, 2);
    Dot(tx[LevelPoint1], ty[LevelPoint1], 2);
    Dot(tx[LevelPoint2], ty[LevelPoint2], 2);
}

void LevelPaintedOver() { PaintOverPlane(); }

void TouchingLevel() {
    SolveTangentLevels();
    SectionRadius = BaseRadius * tz[TouchRoot];
    Select(EmeraldPen);
    DrawLine(tx[TouchCentre], ty[TouchCentre], tx[TouchCentre], tz[TouchCentre]);
    DrawLine(tx[TouchCentre] + SectionRadius, ty[TouchCentre], tx[TouchCentre] + SectionRadius, tz[TouchCentre]);
    Select(ThinPen(Black));
    CrossAtCentre(tx[TouchCentre], ty[TouchCentre], true);
    Select(ThickPen(Teal));
    Select(ColorBrush(White));
    DrawLine(LevelLineLeft, tz[TouchCentre], LevelLineRight, tz[TouchCentre]);
    EllipseOutline({tx[TouchCentre], ty[TouchCentre]}, SectionRadius);
    EllipseOutline({tx[CylinderAxis], ty[CylinderAxis]}, CylinderRadius);
    Select(ThinPen(Red));
    Dot(tx[TouchCentre], ty[TouchCentre], 2);
    Dot(tx[TouchCentre], tz[TouchCentre], 2);
}

void HighestPointPlan() {
    const double centreLineSlope = (ty[TouchCentre] - ty[CylinderAxis]) / (tx[TouchCentre] - tx[CylinderAxis]);
    const Crossings highestPointCrossings = IntersectLineCircle({tx[CylinderAxis], ty[CylinderAxis]}, CylinderRadius,
                                                                {tx[TouchCentre], ty[TouchCentre]}, centreLineSlope);
    tx[HighestPoint] = highestPointCrossings.b.x;
    ty[HighestPoint] = highestPointCrossings.b.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(tx[HighestPoint], ty[HighestPoint], 2);
}

void HighestPointFront() {
    Select(ThinPen(DarkGreen));
    DrawLine(tx[HighestPoint], ty[HighestPoint], tx[HighestPoint], tz[TouchCentre]);
    Select(ThinPen(Red));
    Dot(tx[HighestPoint], tz[TouchCentre], 2);
}

void FinePass() {
    Pass(CoarseLevels, 20 * ScaleY, false);
    WhiteRectPx(0, 0, Trunc((400) * ScaleX) + 1, ScreenHeight);
    DrawFigure();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 2; i <= PassEnd - 2; i += 2) {
        Dot(BranchA[i / 2].x, BranchA[i / 2].y, 2);
        Dot(BranchB[i / 2].x, BranchB[i / 2].y, 2);
    }
    Dot(tx[HighestPoint], tz[TouchCentre], 2);
    if (BasePointsFound) {
        Dot(tx[BasePoint1], OriginY, 2);
        Dot(tx[BasePoint2], OriginY, 2);
        Dot(tx[BasePoint1], ty[BasePoint1], 2);
        Dot(tx[BasePoint2], ty[BasePoint2], 2);
    }
    LabelFont(16, Times, Regular);
    FrontLevelLabels();
    PlanLevelLabels();
    ReleaseFont();
}

void WholeLine() {
    BranchA[0] = BranchB[0] = DeviceSample(tx[HighestPoint], tz[TouchCentre]);
    Pass(FineLevels, 2 * ScaleY, true);
    WhiteRectPx(0, 0, Trunc((400) * ScaleX) + 1, ScreenHeight);
    DrawFigure();
    Select(ThickPen(DarkBlue));
    DrawPointPath(BranchA.data(), PassEnd / 2 + 1);
    DrawPointPath(BranchB.data(), PassEnd / 2 + 1);
    Pass(CoarseLevels, 20 * ScaleY, false);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i = 0; i <= PassEnd - 2; i += 2) {
        Dot(BranchA[i / 2].x, BranchA[i / 2].y, 2);
        Dot(BranchB[i / 2].x, BranchB[i / 2].y, 2);
    }
    if (BasePointsFound) {
        Dot(tx[BasePoint1], OriginY, 2);
        Dot(tx[BasePoint2], OriginY, 2);
    }
}

void LineWithVisibility() {
    Pass(FineLevels, 2 * ScaleY, true);
    const int end = PassEnd;
    const double leftGeneratorSlope = (tz[Apex] - OriginY) / (tx[Apex] - tx[BaseLeft]);
    tz[CylinderLeft] = tz[Apex] + (tx[CylinderLeft] - tx[Apex]) * leftGeneratorSlope;
    tz[CylinderRight] = tz[Apex] + (tx[CylinderRight] - tx[Apex]) * leftGeneratorSlope;
    WhiteRectPx(0, 0, Trunc((420) * ScaleX) + 1, ScreenHeight);
    Select(ThinPen(Black));
    CrossAtCentre(tx[CylinderAxis], ty[CylinderAxis], false);
    CrossAtCentre(tx[BaseCentre], ty[BaseCentre], false);
    ConeAndCylinderAxes();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(tx[Apex], ty[Apex], 2);
    DrawLine(tx[CylinderLeft], OriginY, tx[CylinderLeft], OriginY - 8 * ScaleY);
    Select(ThickPen(DarkBlue));
    Path({{tx[CylinderLeft], OriginY - 8 * ScaleY},
          {tx[CylinderLeft], tz[CylinderAxis]},
          {tx[CylinderRight], tz[CylinderAxis]},
          {tx[CylinderRight], OriginY - 58 * ScaleY}});
    EllipseOutline({tx[CylinderAxis], ty[CylinderAxis]}, CylinderRadius);
    EllipseOutline({tx[BaseCentre], ty[BaseCentre]}, BaseRadius);
    Path({{tx[CylinderLeft], tz[CylinderLeft]},
          {tx[BaseLeft], OriginY},
          {tx[BaseRight], OriginY},
          {tx[Apex], tz[Apex]},
          {tx[CylinderRight], tz[CylinderRight]}});
    // The last ten stretches of the pass; on a client so tall that the
    // pass found fewer levels, as many as it found.
    const int from = std::max(2, end - 20);
    if (end > from) DrawPointPath(BranchA.data() + from / 2, (end - from) / 2 + 1);
    // The second branch's last 32 segments; as many as the pass found
    // where it found fewer.
    const int secondFrom = std::max(0, end / 2 - 32);
    DrawPointPath(BranchB.data() + secondFrom, end / 2 - secondFrom + 1);
    Select(DashedPen(Blue));
    DrawLine(tx[CylinderRight], OriginY, tx[CylinderRight], OriginY - 58 * ScaleY);
    DrawLine(tx[CylinderRight], tz[CylinderRight], tx[CylinderLeft], tz[CylinderLeft]);
    Select(ThinPen(DarkBlue));
    for (const HiddenDash& dash : HiddenDashes)
        DrawPointPath((dash.second ? BranchB : BranchA).data() + dash.first, dash.segments + 1);
    ApexFrontAndPlanLabels();
}

const StepRoutine Steps[] = {
    GivenConeAndCylinder, LowestPointsPlan, LowestPointsFront, LowestLinksErased,  LevelSectionCircles,
    LevelCirclesCross,    LevelPointsFront, LevelPaintedOver,  TouchingLevel,      HighestPointPlan,
    HighestPointFront,    FinePass,         WholeLine,         LineWithVisibility,
};

}  // namespace

void Illustration10_3() { RunStep(Steps); }

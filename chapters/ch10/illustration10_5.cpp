// Illustration 10.5: the line of intersection of two oblique circular cones
// standing on one horizontal plane, by level planes.  A level plane cuts
// each cone in a circle centred on its axis; where the two circles meet in
// the top view lie points of the line.  Six planes are shown, five presses
// each; then a denser set gives the whole curve, drawn with its visibility.
// The steps from LevelPlane to NextLevelPlane run once a plane
// (NextLevelPlane goes back to LevelPlane while the next level lies above
// the crossing of the inner contours).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>

namespace {

// The projection axis (design y) and the right edge of the drawing's side.
constexpr double AxisY = 240, DrawingRight = 460;

// The drawing's points (x in X, plan y in Y): the points 1' and 2' where
// the two bases cross; the centres of the section circles of the level
// solved last and the outline points on them (x); the two points of the
// dense pass's level; the coarse planes from FirstPlane on, two entries a
// plane (Z the level), room for CoarsePlanes of them.
constexpr int CoarsePlanes = 8;
enum : int {
    Base1,
    Base2,
    Section1Centre,
    Section2Centre,
    Section1Left,
    Section2Right,
    DensePointA,
    DensePointB,
    FirstPlane,
    PointCount = FirstPlane + 2 * CoarsePlanes,
};
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The line's marks stand about the whole device pixels of its points.
const View OnPixels(DesignUnitsOnPixels);

void DrawFigure(int mode);
void SetUpFigure();

// The dense line's two branches from the base points 1 and 2 to the point
// where they meet (samples 0..19), in the plan and in the front view.
constexpr int DenseSamples = 20;
std::array<Pt, DenseSamples> PlanFirst{}, PlanSecond{}, FrontFirst{}, FrontSecond{};

// The two cones in design units: the ends of their bases on the axis, the
// bases' centres in the plan and their radii, the apexes in the front view
// and in the plan (one above the other).
double Base1Left = 0, Base1Right = 0, Base2Left = 0, Base2Right = 0;
Pt Centre1{}, Centre2{};
double Radius1 = 0, Radius2 = 0;
Pt Apex1Front{}, Apex1Plan{}, Apex2Front{}, Apex2Plan{};
// The slopes of the cones' contour generators and axes in the front view
// and of the axes in the plan; where the inner contour generators cross.
double Left1Slope = 0, Right1Slope = 0, Left2Slope = 0, Right2Slope = 0;
double Axis1FrontSlope = 0, Axis2FrontSlope = 0, Axis1PlanSlope = 0, Axis2PlanSlope = 0;
double ContourCrossY = 0;
// The level of the current plane, the spacing of the levels, and the radii
// of the two section circles at the level solved last.
double PlaneLevel = 0, PlaneSpacing = 0;
double Section1Radius = 0, Section2Radius = 0;

int PlaneK = FirstPlane;  // the table's entry of the current coarse plane

// The section of the level y: centres, contour points and radii.
void SectionAtLevel(double y) {
    P[Section1Centre].x = (y - AxisY) / Axis1FrontSlope + Centre1.x;
    P[Section1Centre].y = (P[Section1Centre].x - Centre1.x) * Axis1PlanSlope + Centre1.y;
    P[Section2Centre].x = (y - AxisY) / Axis2FrontSlope + Centre2.x;
    P[Section2Centre].y = (P[Section2Centre].x - Centre2.x) * Axis2PlanSlope + Centre2.y;
    d.Set(Section1Left, (y - AxisY) / Left1Slope + 30, P[Section1Centre].y);
    d.Set(Section2Right, (y - AxisY) / Right2Slope + 355, P[Section2Centre].y);
    Section1Radius = P[Section1Centre].x - P[Section1Left].x;
    Section2Radius = P[Section2Right].x - P[Section2Centre].x;
}

Crossings MeetSections() {
    return IntersectCircles({P[Section1Centre].x, P[Section1Centre].y}, Section1Radius,
                            {P[Section2Centre].x, P[Section2Centre].y}, Section2Radius);
}

// The drawing's side white up to two pixels right of x DrawingRight, where the
// page stands.
void ClearDrawingSide() { WhiteToBottomEdge(0, 0, DrawingRight, Pixels{2}); }

void BaseDots() {
    d.Dots({{P[Base1].x, P[Base1].y}}, 2);
    d.Dots({{P[Base2].x, P[Base2].y}}, 2);
    d.Dots({{P[Base1].x, AxisY}}, 2);
    d.Dots({{P[Base2].x, AxisY}}, 2);
}

// clang-format off
const TextLine PageLines[] = {
    {530, 20, "Линию пересечения наклонных"},
    {515, 40, "круговых  конусов  можно  по-"},
    {515, 60, "строить  плоскостями  уровня."},
    {530, 80, "Линии уровня наклонного кру-"},
    {515, 100, "гового  конуса  –  окружности,"},
    {515, 120, "центры  которых  лежат  на  пря-"},
    {515, 140, "мой,  соединяющей  вершину  с"},
    {515, 160, "центром  основания."},
    {530, 180, "Пересечение  между  собой  ли-"},
    {515, 200, "ний  уровня  обоих  конусов"},
    {515, 220, "даёт  искомые  точки  линии"},
    {515, 240, "пересечения."},
};
// clang-format on
const PageDescription Page = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("10.5", Page);

}  // namespace

void Text10_5Page1() { PrintPage(Page); }

namespace {

void SetUpFigure() {
    Base1Left = 30;
    Base1Right = 310;
    Base2Left = 115;
    Base2Right = 355;
    Centre1.x = (Base1Left + Base1Right) / 2;
    Centre2.x = (Base2Left + Base2Right) / 2;
    Radius1 = Base1Right - Centre1.x;
    Radius2 = Base2Right - Centre2.x;
    Centre1.y = AxisY + 165;
    Centre2.y = AxisY + 170;
    Apex1Front = {90, AxisY - 220};
    Apex1Plan = {Apex1Front.x, AxisY + 140};
    Apex2Front = {315, AxisY - 200};
    Apex2Plan = {Apex2Front.x, AxisY + 110};
}

void DrawFigure(int mode) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Dots({Apex1Plan}, 2);
    d.Dots({Apex2Plan}, 2);
    Select(AxisPen);
    d.Line(Centre1, Apex1Plan);
    d.Line(Centre2, Apex2Plan);
    d.Line(Pt{Centre1.x, AxisY}, Apex1Front);
    d.Line(Pt{Centre2.x, AxisY}, Apex2Front);
    Select(ThinPen(Black));
    if (mode == 0) {
        d.Line(Pt{0, AxisY}, Pt{30, AxisY});
        d.Line(Pt{DrawingRight, AxisY}, Pt{355, AxisY});
    }
    d.Line(Pt{Centre1.x - 10, Centre1.y}, Pt{Centre1.x + 10, Centre1.y});
    d.Line(Pt{Centre1.x, Centre1.y - 10}, Pt{Centre1.x, Centre1.y + 10});
    d.Line(Pt{Centre2.x - 10, Centre2.y}, Pt{Centre2.x + 10, Centre2.y});
    d.Line(Pt{Centre2.x, Centre2.y - 10}, Pt{Centre2.x, Centre2.y + 10});
    Select(ThickPen(DarkBlue));
    if (mode == 0) {
        d.EllipseOutline(Centre1, Radius1, Radius1);
        d.EllipseOutline(Centre2, Radius2, Radius2);
        d.Path({Pt{310, AxisY}, Apex1Front, Pt{30, AxisY}, Pt{355, AxisY}, Apex2Front, Pt{115, AxisY}});
    } else {
        const Pt cross = IntersectLines(Apex1Front, Right1Slope, Apex2Front, Left2Slope);
        const double crossX = cross.x;
        const double crossY = cross.y;
        const double hiddenX = 0.35 * P[DensePointA].x + 0.65 * P[DensePointB].x;
        const double hiddenY = (hiddenX - 90) * Right1Slope + Apex1Front.y;
        d.Arc(Centre1, Radius1, Radius1, {P[Base2].x, P[Base2].y}, {P[Base1].x, P[Base1].y});
        d.Arc(Centre2, Radius2, Radius2, {P[Base1].x, P[Base1].y}, {P[Base2].x, P[Base2].y});
        d.Path({Pt{crossX, crossY}, Apex2Front, Pt{355, AxisY}, Pt{30, AxisY}, Apex1Front, Pt{hiddenX, hiddenY}});
        Select(DashedPen(Blue));
        d.Line(Pt{hiddenX, hiddenY}, Pt{310, AxisY});
        d.Line(Pt{crossX, crossY}, Pt{115, AxisY});
        d.Arc(Centre2, Radius2, Radius2, {P[Base2].x, P[Base2].y}, {P[Base1].x, P[Base1].y});
        d.Arc(Centre1, Radius1, Radius1, {P[Base1].x, P[Base1].y}, {P[Base2].x, P[Base2].y});
    }
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    d.Label(Apex1Front, 5, -17, "S''");
    d.Label(Apex1Plan, -5, 4, "S'");
    d.Label(Apex2Front, -3, -22, "S''");
    d.Label(Apex2Plan, 5, 3, "S'");
    if (mode == 0) {
        d.Label(Centre1, 5, 3, "O'");
        d.Label(Centre2, 5, 3, "O'");
    }
    ReleaseFont();
    LabelFont(14, Times, Regular);
    d.Label(Apex1Front, 15, -7, "1");
    d.Label(Apex1Plan, 5, 14, "1");
    d.Label(Apex2Front, 6, -12, "2");
    d.Label(Apex2Plan, 14, 13, "2");
    if (mode == 0) {
        d.Label(Centre1, 17, 13, "1");
        d.Label(Centre2, 17, 13, "2");
    }
    ReleaseFont();
}

void GivenCones() {
    SetCaption("10.5  Конусы");
    PlaneK = FirstPlane;
    SetUpFigure();
    DrawFigure(0);
    Text10_5Page1();
}

void BasesMeetInPlan() {
    const Crossings basePoints = IntersectCircles(Centre1, Radius1, Centre2, Radius2);
    d.Set(Base1, basePoints.a);
    d.Set(Base2, basePoints.b);
    PlanFirst[0] = {P[Base1].x, P[Base1].y};
    PlanSecond[0] = {P[Base2].x, P[Base2].y};
    FrontFirst[0] = {P[Base1].x, AxisY};
    FrontSecond[0] = {P[Base2].x, AxisY};
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[Base1].x, P[Base1].y}}, 2);
    d.Dots({{P[Base2].x, P[Base2].y}}, 2);
    LabelFont(16, Times, Regular);
    d.Label({P[Base1].x, P[Base1].y}, -3, 3, "1'");
    d.Label({P[Base2].x, P[Base2].y}, 5, -15, "2'");
    ReleaseFont();
}

void BasePointsFront() {
    Select(EmeraldPen);
    d.Line(Pt{P[Base1].x, P[Base1].y}, Pt{P[Base1].x, AxisY});
    d.Line(Pt{P[Base2].x, P[Base2].y}, Pt{P[Base2].x, AxisY});
    Select(ThinPen(Red));
    BaseDots();
    LabelFont(16, Times, Regular);
    d.Label({P[Base1].x, AxisY}, 4, 2, "1''");
    d.Label({P[Base2].x, AxisY}, 4, 2, "2''");
    ReleaseFont();
}

void LevelPlanesSpaced() {
    Left1Slope = (Apex1Front.y - AxisY) / (Apex1Front.x - 30);
    Right1Slope = (Apex1Front.y - AxisY) / (Apex1Front.x - 310);
    Left2Slope = (Apex2Front.y - AxisY) / (Apex2Front.x - 115);
    Right2Slope = (Apex2Front.y - AxisY) / (Apex2Front.x - 355);
    Axis1FrontSlope = (Apex1Front.y - AxisY) / (Apex1Front.x - Centre1.x);
    Axis2FrontSlope = (Apex2Front.y - AxisY) / (Apex2Front.x - Centre2.x);
    Axis1PlanSlope = (Apex1Plan.y - Centre1.y) / (Apex1Front.x - Centre1.x);
    Axis2PlanSlope = (Apex2Plan.y - Centre2.y) / (Apex2Front.x - Centre2.x);
    const Pt contourCross = IntersectLines(Apex1Front, Right1Slope, Apex2Front, Left2Slope);
    ContourCrossY = contourCross.y;
    PlaneSpacing = 0.15 * (AxisY - ContourCrossY);
    PlaneK = FirstPlane;
    PlaneLevel = AxisY - PlaneSpacing;
    P[FirstPlane].z = PlaneLevel;
    Select(ThinPen(White));
    d.Line(Pt{P[Base1].x, P[Base1].y}, Pt{P[Base1].x, AxisY});
    d.Line(Pt{P[Base2].x, P[Base2].y}, Pt{P[Base2].x, AxisY});
    Select(ThinPen(Red));
    BaseDots();
}

void LevelPlane() {
    Select(ThickPen(Teal));
    d.Line(Pt{5, PlaneLevel}, Pt{DrawingRight, PlaneLevel});
}

void SectionCircles() {
    SectionAtLevel(PlaneLevel);
    Select(ThickPen(Teal));
    d.EllipseOutline({P[Section1Centre].x, P[Section1Centre].y}, Section1Radius, Section1Radius);
    d.EllipseOutline({P[Section2Centre].x, P[Section2Centre].y}, Section2Radius, Section2Radius);
    Select(EmeraldPen);
    d.Line(Pt{P[Section1Centre].x, PlaneLevel}, Pt{P[Section1Centre].x, P[Section1Centre].y});
    d.Line(Pt{P[Section2Centre].x, PlaneLevel}, Pt{P[Section2Centre].x, P[Section2Centre].y});
    d.Line(Pt{P[Section1Left].x, PlaneLevel}, Pt{P[Section1Left].x, P[Section1Centre].y});
    d.Line(Pt{P[Section2Right].x, PlaneLevel}, Pt{P[Section2Right].x, P[Section2Centre].y});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{P[Section1Centre].x, PlaneLevel}}, 2);
    d.Dots({{P[Section2Centre].x, PlaneLevel}}, 2);
    d.Dots({{P[Section1Centre].x, P[Section1Centre].y}}, 2);
    d.Dots({{P[Section2Centre].x, P[Section2Centre].y}}, 2);
    d.Dots({{P[Section1Left].x, PlaneLevel}}, 2);
    d.Dots({{P[Section2Right].x, PlaneLevel}}, 2);
    d.Dots({{P[Section1Left].x, P[Section1Left].y}}, 2);
    d.Dots({{P[Section2Right].x, P[Section2Right].y}}, 2);
}

void SectionsMeet() {
    const int k = PlaneK;
    const Crossings sections = MeetSections();
    d.Set(k, sections.a);
    P[k + 1].x = sections.b.x;
    P[k + 1].y = sections.b.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{P[k].x, P[k].y}}, 2);
    d.Dots({{P[k + 1].x, P[k + 1].y}}, 2);
}

void PointsFront() {
    const int k = PlaneK;
    Select(EmeraldPen);
    d.Line(Pt{P[k].x, P[k].y}, Pt{P[k].x, PlaneLevel});
    d.Line(Pt{P[k + 1].x, P[k + 1].y}, Pt{P[k + 1].x, PlaneLevel});
    Select(ThinPen(Red));
    d.Dots({{P[k].x, PlaneLevel}}, 2);
    d.Dots({{P[k + 1].x, PlaneLevel}}, 2);
    d.Dots({{P[k].x, P[k].y}}, 2);
    d.Dots({{P[k + 1].x, P[k + 1].y}}, 2);
}

void NextLevelPlane() {
    const int k = PlaneK;
    ClearDrawingSide();
    DrawFigure(0);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BaseDots();
    for (int i = FirstPlane; i <= k; i += 2) {
        d.Dots({{P[i].x, P[i].z}}, 2);
        d.Dots({{P[i + 1].x, P[i].z}}, 2);
        d.Dots({{P[i].x, P[i].y}}, 2);
        d.Dots({{P[i + 1].x, P[i + 1].y}}, 2);
    }
    if (ContourCrossY + PlaneSpacing < PlaneLevel) {
        PlaneK = k + 2;
        PlaneLevel -= PlaneSpacing;
        P[PlaneK].z = PlaneLevel;
        GoToStep(LevelPlane);
    }
}

void DenserPlanes() {
    PlaneSpacing = 0.05 * (AxisY - ContourCrossY);
    PlaneLevel = AxisY - PlaneSpacing;
    for (int j = 1; j <= 18; ++j) {
        SectionAtLevel(PlaneLevel);
        const Crossings sections = MeetSections();
        d.Set(DensePointA, sections.a);
        d.Set(DensePointB, sections.b);
        const int first = P[DensePointB].y < P[DensePointA].y ? DensePointA : DensePointB;
        const int second = DensePointA + DensePointB - first;
        PlanFirst[j] = {P[first].x, P[first].y};
        PlanSecond[j] = {P[second].x, P[second].y};
        FrontFirst[j] = {P[first].x, PlaneLevel};
        FrontSecond[j] = {P[second].x, PlaneLevel};
        PlaneLevel -= PlaneSpacing;
    }
    const double cx = 0.35 * P[DensePointA].x + 0.65 * P[DensePointB].x;
    const double cy = 0.35 * P[DensePointA].y + 0.65 * P[DensePointB].y;
    const double fy = (cx - 90) * Right1Slope + Apex1Front.y;
    PlanFirst[19] = {cx, cy};
    PlanSecond[19] = {cx, cy};
    FrontFirst[19] = {cx, fy};
    FrontSecond[19] = {cx, fy};
    Select(ThinPen(Red));
    d.PointPath(PlanFirst);
    d.PointPath(PlanSecond);
    d.PointPath(FrontFirst);
    d.PointPath(FrontSecond);
    OnPixels.Dots({PlanFirst[19], FrontFirst[19]}, 2);
}

void LineWithVisibility() {
    ClearDrawingSide();
    DrawFigure(1);
    Select(ThickPen(DarkBlue));
    d.PointPath(PlanFirst);
    d.PointPath(PlanSecond);
    d.PointPath(FrontFirst);
    Select(DashedPen(Blue));
    d.PointPath(FrontSecond);
}

const StepRoutine Steps[] = {GivenCones,     BasesMeetInPlan, BasePointsFront,   LevelPlanesSpaced,
                             LevelPlane,     SectionCircles,  SectionsMeet,      PointsFront,
                             NextLevelPlane, DenserPlanes,    LineWithVisibility};

}  // namespace

void Illustration10_5() { RunStep(Steps); }

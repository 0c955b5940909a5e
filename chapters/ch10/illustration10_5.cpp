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
#include "kit/fixed_on_screen.h"

#include <array>

namespace {

// ---------------------------------------------------------------- givens
// The projection axis (design y) and the right edge of the drawing's side.
constexpr double AxisY = 240, DrawingRight = 460;
// The two cones: the ends of their bases on the axis, the bases' centres
// in the plan (their depths behind the axis), the apexes in space (x, the
// plan's y, the front's y), seen in the front view and in the plan.
constexpr double Base1Left = 30, Base1Right = 310, Base2Left = 115, Base2Right = 355;
constexpr Pt Centre1 = {(Base1Left + Base1Right) / 2, AxisY + 165},
             Centre2 = {(Base2Left + Base2Right) / 2, AxisY + 170};
constexpr double Radius1 = Base1Right - Centre1.x, Radius2 = Base2Right - Centre2.x;
// How far each arm of the small cross marking a base's centre reaches.
constexpr double CentreCrossHalf = 10;
constexpr Pt3 Apex1 = {90, AxisY + 140, AxisY - 220}, Apex2 = {315, AxisY + 110, AxisY - 200};
constexpr Pt Apex1Front = ProjectionOf(Apex1, Projection::Front), Apex1Plan = ProjectionOf(Apex1, Projection::Plan);
constexpr Pt Apex2Front = ProjectionOf(Apex2, Projection::Front), Apex2Plan = ProjectionOf(Apex2, Projection::Plan);
// The level planes: the coarse ones shown 0.15 of the height of the inner
// contours' crossing apart, the dense ones 0.05; the dense line closes at
// this share between the last dense level's two points.
constexpr double CoarseShare = 0.15, DenseShare = 0.05, ClosingShare = 0.35;

// The slopes of the cones' contour generators and axes in the front view
// (from the bases' ends and centres on the axis to the apexes) and of the
// axes in the plan.
const double Left1Slope = Slope(Pt{Base1Left, AxisY}, Apex1Front);
const double Right1Slope = Slope(Pt{Base1Right, AxisY}, Apex1Front);
const double Left2Slope = Slope(Pt{Base2Left, AxisY}, Apex2Front);
const double Right2Slope = Slope(Pt{Base2Right, AxisY}, Apex2Front);
const double Axis1FrontSlope = Slope(Pt{Centre1.x, AxisY}, Apex1Front);
const double Axis2FrontSlope = Slope(Pt{Centre2.x, AxisY}, Apex2Front);
const double Axis1PlanSlope = Slope(Centre1, Apex1Plan);
const double Axis2PlanSlope = Slope(Centre2, Apex2Plan);

// ---------------------------------------------------------- construction
// The drawing's points in space (x; y in the plan; z the front view's
// design y): the points 1' and 2' where the two bases cross; the coarse
// planes, the two points of each at its level, room for CoarsePlanes of
// them.
constexpr int CoarsePlanes = 8;
enum : int { Base1, Base2, SingleCount };
constexpr PointFamily CoarsePoint{SingleCount, 2 * CoarsePlanes};
PointTable<CoarsePoint.End()> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The line's marks stand centred on its points as drawn.
const View centred(CentredMarks);

void DrawFigure(bool given);

// Where the inner contour generators cross in the front view, and the
// spacing of the coarse level planes below it.
double ContourCrossY() { return Meet(Apex1Front, Right1Slope, Apex2Front, Left2Slope).y; }
double CoarseSpacing() { return CoarseShare * (AxisY - ContourCrossY()); }

// The section of the level y: the centres of its two circles, the outline
// points on them (the first's left, the second's right) and their radii.
struct LevelSection {
    Pt centre1, centre2, left1, right2;
    double radius1, radius2;
};
LevelSection SectionAtLevel(double y) {
    LevelSection s{};
    s.centre1 = PointAtX(Centre1, Axis1PlanSlope, PointAtY(Pt{Centre1.x, AxisY}, Axis1FrontSlope, y).x);
    s.centre2 = PointAtX(Centre2, Axis2PlanSlope, PointAtY(Pt{Centre2.x, AxisY}, Axis2FrontSlope, y).x);
    s.left1 = {PointAtY(Pt{Base1Left, AxisY}, Left1Slope, y).x, s.centre1.y};
    s.right2 = {PointAtY(Pt{Base2Right, AxisY}, Right2Slope, y).x, s.centre2.y};
    s.radius1 = s.centre1.x - s.left1.x;
    s.radius2 = s.right2.x - s.centre2.x;
    return s;
}
Crossings MeetSections(const LevelSection& s) { return CircleMeetsCircle(s.centre1, s.radius1, s.centre2, s.radius2); }

// The first point of coarse plane i (the second follows it).
int PlanePoint(int i) { return CoarsePoint(2 * i); }
// Whether another coarse plane follows the one at level y.
bool PlaneBelow(double y) { return ContourCrossY() + CoarseSpacing() < y; }

// The base points, then the coarse planes from the axis up while one more
// fits below the contours' crossing.
void Construct() {
    const Crossings basePoints = CircleMeetsCircle(Centre1, Radius1, Centre2, Radius2);
    d.Set(Base1, basePoints.a);
    d.Set(Base2, basePoints.b);
    const double spacing = CoarseSpacing();
    double level = AxisY - spacing;
    for (int i = 0; i < CoarsePlanes; ++i) {
        const int k = PlanePoint(i);
        const Crossings sections = MeetSections(SectionAtLevel(level));
        P[k] = FromProjection(sections.a, Projection::Plan, level);
        P[k + 1] = FromProjection(sections.b, Projection::Plan, level);
        if (!PlaneBelow(level)) break;
        level -= spacing;
    }
}

// The dense line's two branches from the base points 1 and 2 to the point
// where they meet (samples 0..19), in the plan and in the front view.
constexpr int DenseSamples = 20;
struct DenseLine {
    std::array<Pt, DenseSamples> planFirst, planSecond, frontFirst, frontSecond;
};
DenseLine TraceDenseLine() {
    DenseLine f{};
    const Crossings basePoints = CircleMeetsCircle(Centre1, Radius1, Centre2, Radius2);
    f.planFirst[0] = basePoints.a;
    f.planSecond[0] = basePoints.b;
    f.frontFirst[0] = {basePoints.a.x, AxisY};
    f.frontSecond[0] = {basePoints.b.x, AxisY};
    const double spacing = DenseShare * (AxisY - ContourCrossY());
    double level = AxisY - spacing;
    Pt a{}, b{};
    for (int j = 1; j < DenseSamples - 1; ++j) {
        const Crossings sections = MeetSections(SectionAtLevel(level));
        a = sections.a;
        b = sections.b;
        const Pt first = b.y < a.y ? a : b, second = b.y < a.y ? b : a;
        f.planFirst[j] = first;
        f.planSecond[j] = second;
        f.frontFirst[j] = {first.x, level};
        f.frontSecond[j] = {second.x, level};
        level -= spacing;
    }
    const Pt closing = PointAt(b, a, ClosingShare);
    f.planFirst[DenseSamples - 1] = f.planSecond[DenseSamples - 1] = closing;
    f.frontFirst[DenseSamples - 1] = f.frontSecond[DenseSamples - 1] = PointAtX(Apex1Front, Right1Slope, closing.x);
    return f;
}
const DenseLine Dense = TraceDenseLine();

// ------------------------------------------------------------- the steps
// The coarse plane the presses have reached.
struct Progress {
    int plane;
};
Progress S;

// The drawing's side white up to two steps of the screen right of x
// DrawingRight, where the page stands.
void ClearDrawingSide() { WhiteToBottomEdge(0, 0, DrawingRight, ScreenLength{2}); }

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

// The cones, with their bases whole and the centres named as given, or
// with the visibility the line gives them.
void DrawFigure(bool given) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Apex1Plan}, 2);
    d.Dots({Apex2Plan}, 2);
    Select(AxisPen);
    d.Line(Centre1, Apex1Plan);
    d.Line(Centre2, Apex2Plan);
    d.Line(Pt{Centre1.x, AxisY}, Apex1Front);
    d.Line(Pt{Centre2.x, AxisY}, Apex2Front);
    Select(ThinPen(Black));
    if (given) {
        d.Line(Pt{0, AxisY}, Pt{Base1Left, AxisY});
        d.Line(Pt{DrawingRight, AxisY}, Pt{Base2Right, AxisY});
    }
    for (const Pt c : {Centre1, Centre2}) d.CentreLines(c, CentreCrossHalf, CentreCrossHalf);
    Select(ThickPen(DarkBlue));
    if (given) {
        d.Ellipse(Centre1, Radius1, Radius1);
        d.Ellipse(Centre2, Radius2, Radius2);
        d.Path({Pt{Base1Right, AxisY}, Apex1Front, Pt{Base1Left, AxisY}, Pt{Base2Right, AxisY}, Apex2Front,
                Pt{Base2Left, AxisY}});
    } else {
        const Pt cross = Meet(Apex1Front, Right1Slope, Apex2Front, Left2Slope);
        const double crossX = cross.x;
        const double crossY = cross.y;
        // Where the dense line closes, on the first cone's right contour.
        const Pt hidden = Dense.frontFirst[DenseSamples - 1];
        const double hiddenX = hidden.x, hiddenY = hidden.y;
        d.Arc(Centre1, Radius1, Radius1, {P[Base2].x, P[Base2].y}, {P[Base1].x, P[Base1].y});
        d.Arc(Centre2, Radius2, Radius2, {P[Base1].x, P[Base1].y}, {P[Base2].x, P[Base2].y});
        d.Path({Pt{crossX, crossY}, Apex2Front, Pt{Base2Right, AxisY}, Pt{Base1Left, AxisY}, Apex1Front,
                Pt{hiddenX, hiddenY}});
        Select(DashedPen(Blue));
        d.Line(Pt{hiddenX, hiddenY}, Pt{Base1Right, AxisY});
        d.Line(Pt{crossX, crossY}, Pt{Base2Left, AxisY});
        d.Arc(Centre2, Radius2, Radius2, {P[Base2].x, P[Base2].y}, {P[Base1].x, P[Base1].y});
        d.Arc(Centre1, Radius1, Radius1, {P[Base1].x, P[Base1].y}, {P[Base2].x, P[Base2].y});
    }
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    d.Label(Apex1Front, 5, -17, "S''");
    d.Label(Apex1Plan, -5, 4, "S'");
    d.Label(Apex2Front, -3, -22, "S''");
    d.Label(Apex2Plan, 5, 3, "S'");
    if (given) {
        d.Label(Centre1, 5, 3, "O'");
        d.Label(Centre2, 5, 3, "O'");
    }
    ReleaseFont();
    LabelFont(14, Times, Regular);
    d.Label(Apex1Front, 15, -7, "1");
    d.Label(Apex1Plan, 5, 14, "1");
    d.Label(Apex2Front, 6, -12, "2");
    d.Label(Apex2Plan, 14, 13, "2");
    if (given) {
        d.Label(Centre1, 17, 13, "1");
        d.Label(Centre2, 17, 13, "2");
    }
    ReleaseFont();
}

void GivenCones() {
    SetCaption("10.5  Конусы");
    S = Progress{};
    Construct();
    DrawFigure(true);
    Text10_5Page1();
}

void BasesMeetInPlan() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {{P[Base1].x, P[Base1].y}}, 2);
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
    Select(ThinPen(White));
    d.Line(Pt{P[Base1].x, P[Base1].y}, Pt{P[Base1].x, AxisY});
    d.Line(Pt{P[Base2].x, P[Base2].y}, Pt{P[Base2].x, AxisY});
    Select(ThinPen(Red));
    BaseDots();
}

// The level of the coarse plane the presses have reached.
double PlaneLevel() { return P[PlanePoint(S.plane)].z; }

void LevelPlane() { d.Line(ThickPen(Teal), Pt{5, PlaneLevel()}, Pt{DrawingRight, PlaneLevel()}); }

void SectionCircles() {
    const double level = PlaneLevel();
    const LevelSection s = SectionAtLevel(level);
    Select(ThickPen(Teal));
    d.Ellipse(s.centre1, s.radius1, s.radius1);
    d.Ellipse(s.centre2, s.radius2, s.radius2);
    Select(EmeraldPen);
    d.Line(Pt{s.centre1.x, level}, s.centre1);
    d.Line(Pt{s.centre2.x, level}, s.centre2);
    d.Line(Pt{s.left1.x, level}, Pt{s.left1.x, s.centre1.y});
    d.Line(Pt{s.right2.x, level}, Pt{s.right2.x, s.centre2.y});
    d.Dots(ThinPen(Red), ColorBrush(White), {{s.centre1.x, level}}, 2);
    d.Dots({{s.centre2.x, level}}, 2);
    d.Dots({s.centre1}, 2);
    d.Dots({s.centre2}, 2);
    d.Dots({{s.left1.x, level}}, 2);
    d.Dots({{s.right2.x, level}}, 2);
    d.Dots({s.left1}, 2);
    d.Dots({s.right2}, 2);
}

void SectionsMeet() {
    const int k = PlanePoint(S.plane);
    d.Dots(ThinPen(Red), ColorBrush(Red), {k, k + 1}, 2);
}

void PointsFront() {
    const int k = PlanePoint(S.plane);
    Select(EmeraldPen);
    d.Line(d.Stored(k), front.Stored(k));
    d.Line(d.Stored(k + 1), front.Stored(k + 1));
    Select(ThinPen(Red));
    front.Dots({k, k + 1}, 2);
    d.Dots({k, k + 1}, 2);
}

void NextLevelPlane() {
    const int k = PlanePoint(S.plane);
    ClearDrawingSide();
    DrawFigure(true);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BaseDots();
    for (int i = PlanePoint(0); i <= k; i += 2) {
        front.Dots({i, i + 1}, 2);
        d.Dots({i, i + 1}, 2);
    }
    if (PlaneBelow(P[k].z)) {
        ++S.plane;
        GoToStep(LevelPlane);
    }
}

void DenserPlanes() {
    Select(ThinPen(Red));
    d.Path(Dense.planFirst);
    d.Path(Dense.planSecond);
    d.Path(Dense.frontFirst);
    d.Path(Dense.frontSecond);
    centred.Dots({Dense.planFirst[DenseSamples - 1], Dense.frontFirst[DenseSamples - 1]}, 2);
}

void LineWithVisibility() {
    ClearDrawingSide();
    DrawFigure(false);
    Select(ThickPen(DarkBlue));
    d.Path(Dense.planFirst);
    d.Path(Dense.planSecond);
    d.Path(Dense.frontFirst);
    Select(DashedPen(Blue));
    d.Path(Dense.frontSecond);
}

const StepRoutine Steps[] = {GivenCones,     BasesMeetInPlan, BasePointsFront,   LevelPlanesSpaced,
                             LevelPlane,     SectionCircles,  SectionsMeet,      PointsFront,
                             NextLevelPlane, DenserPlanes,    LineWithVisibility};

}  // namespace

void Illustration10_5() { RunStep(Steps); }

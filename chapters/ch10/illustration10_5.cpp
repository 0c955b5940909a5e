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
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing d(DesignUnits, X, Y);

void DrawFigure(int mode);
void SetUpFigure();

// The dense line's two branches from the base points 1 and 2 to the point
// where they meet (samples 0..19), in the plan and in the front view.
constexpr int DenseSamples = 20;
std::array<POINT, DenseSamples> PlanFirst{}, PlanSecond{}, FrontFirst{}, FrontSecond{};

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
    X[Section1Centre] = (y - AxisY) / Axis1FrontSlope + Centre1.x;
    Y[Section1Centre] = (X[Section1Centre] - Centre1.x) * Axis1PlanSlope + Centre1.y;
    X[Section2Centre] = (y - AxisY) / Axis2FrontSlope + Centre2.x;
    Y[Section2Centre] = (X[Section2Centre] - Centre2.x) * Axis2PlanSlope + Centre2.y;
    X[Section1Left] = (y - AxisY) / Left1Slope + 30;
    Y[Section1Left] = Y[Section1Centre];
    X[Section2Right] = (y - AxisY) / Right2Slope + 355;
    Y[Section2Right] = Y[Section2Centre];
    Section1Radius = X[Section1Centre] - X[Section1Left];
    Section2Radius = X[Section2Right] - X[Section2Centre];
}

Crossings MeetSections() {
    return IntersectCircles({X[Section1Centre], Y[Section1Centre]}, Section1Radius,
                            {X[Section2Centre], Y[Section2Centre]}, Section2Radius);
}

// The drawing's side white up to two pixels right of x DrawingRight, where the
// page stands.
void ClearDrawingSide() { WhiteRectPx(0, 0, MovedByPixels(d.At({DrawingRight, 0}), 2, 0).x, ScreenHeight); }

void BaseDots() {
    d.Dots({{X[Base1], Y[Base1]}}, 2);
    d.Dots({{X[Base2], Y[Base2]}}, 2);
    d.Dots({{X[Base1], AxisY}}, 2);
    d.Dots({{X[Base2], AxisY}}, 2);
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
        const double hiddenX = 0.35 * X[DensePointA] + 0.65 * X[DensePointB];
        const double hiddenY = (hiddenX - 90) * Right1Slope + Apex1Front.y;
        d.Arc(Centre1, Radius1, Radius1, {X[Base2], Y[Base2]}, {X[Base1], Y[Base1]});
        d.Arc(Centre2, Radius2, Radius2, {X[Base1], Y[Base1]}, {X[Base2], Y[Base2]});
        d.Path({Pt{crossX, crossY}, Apex2Front, Pt{355, AxisY}, Pt{30, AxisY}, Apex1Front, Pt{hiddenX, hiddenY}});
        Select(DashedPen(Blue));
        d.Line(Pt{hiddenX, hiddenY}, Pt{310, AxisY});
        d.Line(Pt{crossX, crossY}, Pt{115, AxisY});
        d.Arc(Centre2, Radius2, Radius2, {X[Base2], Y[Base2]}, {X[Base1], Y[Base1]});
        d.Arc(Centre1, Radius1, Radius1, {X[Base1], Y[Base1]}, {X[Base2], Y[Base2]});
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
    X[Base1] = basePoints.a.x;
    Y[Base1] = basePoints.a.y;
    X[Base2] = basePoints.b.x;
    Y[Base2] = basePoints.b.y;
    PlanFirst[0] = d.PixelPoint({X[Base1], Y[Base1]});
    PlanSecond[0] = d.PixelPoint({X[Base2], Y[Base2]});
    FrontFirst[0] = d.PixelPoint({X[Base1], AxisY});
    FrontSecond[0] = d.PixelPoint({X[Base2], AxisY});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{X[Base1], Y[Base1]}}, 2);
    d.Dots({{X[Base2], Y[Base2]}}, 2);
    LabelFont(16, Times, Regular);
    d.Label({X[Base1], Y[Base1]}, -3, 3, "1'");
    d.Label({X[Base2], Y[Base2]}, 5, -15, "2'");
    ReleaseFont();
}

void BasePointsFront() {
    Select(EmeraldPen);
    d.Line(Pt{X[Base1], Y[Base1]}, Pt{X[Base1], AxisY});
    d.Line(Pt{X[Base2], Y[Base2]}, Pt{X[Base2], AxisY});
    Select(ThinPen(Red));
    BaseDots();
    LabelFont(16, Times, Regular);
    d.Label({X[Base1], AxisY}, 4, 2, "1''");
    d.Label({X[Base2], AxisY}, 4, 2, "2''");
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
    Z[FirstPlane] = PlaneLevel;
    Select(ThinPen(White));
    d.Line(Pt{X[Base1], Y[Base1]}, Pt{X[Base1], AxisY});
    d.Line(Pt{X[Base2], Y[Base2]}, Pt{X[Base2], AxisY});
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
    d.EllipseOutline({X[Section1Centre], Y[Section1Centre]}, Section1Radius, Section1Radius);
    d.EllipseOutline({X[Section2Centre], Y[Section2Centre]}, Section2Radius, Section2Radius);
    Select(EmeraldPen);
    d.Line(Pt{X[Section1Centre], PlaneLevel}, Pt{X[Section1Centre], Y[Section1Centre]});
    d.Line(Pt{X[Section2Centre], PlaneLevel}, Pt{X[Section2Centre], Y[Section2Centre]});
    d.Line(Pt{X[Section1Left], PlaneLevel}, Pt{X[Section1Left], Y[Section1Centre]});
    d.Line(Pt{X[Section2Right], PlaneLevel}, Pt{X[Section2Right], Y[Section2Centre]});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{X[Section1Centre], PlaneLevel}}, 2);
    d.Dots({{X[Section2Centre], PlaneLevel}}, 2);
    d.Dots({{X[Section1Centre], Y[Section1Centre]}}, 2);
    d.Dots({{X[Section2Centre], Y[Section2Centre]}}, 2);
    d.Dots({{X[Section1Left], PlaneLevel}}, 2);
    d.Dots({{X[Section2Right], PlaneLevel}}, 2);
    d.Dots({{X[Section1Left], Y[Section1Left]}}, 2);
    d.Dots({{X[Section2Right], Y[Section2Right]}}, 2);
}

void SectionsMeet() {
    const int k = PlaneK;
    const Crossings sections = MeetSections();
    X[k] = sections.a.x;
    Y[k] = sections.a.y;
    X[k + 1] = sections.b.x;
    Y[k + 1] = sections.b.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{X[k], Y[k]}}, 2);
    d.Dots({{X[k + 1], Y[k + 1]}}, 2);
}

void PointsFront() {
    const int k = PlaneK;
    Select(EmeraldPen);
    d.Line(Pt{X[k], Y[k]}, Pt{X[k], PlaneLevel});
    d.Line(Pt{X[k + 1], Y[k + 1]}, Pt{X[k + 1], PlaneLevel});
    Select(ThinPen(Red));
    d.Dots({{X[k], PlaneLevel}}, 2);
    d.Dots({{X[k + 1], PlaneLevel}}, 2);
    d.Dots({{X[k], Y[k]}}, 2);
    d.Dots({{X[k + 1], Y[k + 1]}}, 2);
}

void NextLevelPlane() {
    const int k = PlaneK;
    ClearDrawingSide();
    DrawFigure(0);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BaseDots();
    for (int i = FirstPlane; i <= k; i += 2) {
        d.Dots({{X[i], Z[i]}}, 2);
        d.Dots({{X[i + 1], Z[i]}}, 2);
        d.Dots({{X[i], Y[i]}}, 2);
        d.Dots({{X[i + 1], Y[i + 1]}}, 2);
    }
    if (ContourCrossY + PlaneSpacing < PlaneLevel) {
        PlaneK = k + 2;
        PlaneLevel -= PlaneSpacing;
        Z[PlaneK] = PlaneLevel;
        GoToStep(LevelPlane);
    }
}

void DenserPlanes() {
    PlaneSpacing = 0.05 * (AxisY - ContourCrossY);
    PlaneLevel = AxisY - PlaneSpacing;
    for (int j = 1; j <= 18; ++j) {
        SectionAtLevel(PlaneLevel);
        const Crossings sections = MeetSections();
        X[DensePointA] = sections.a.x;
        Y[DensePointA] = sections.a.y;
        X[DensePointB] = sections.b.x;
        Y[DensePointB] = sections.b.y;
        const int first = Y[DensePointB] < Y[DensePointA] ? DensePointA : DensePointB;
        const int second = DensePointA + DensePointB - first;
        PlanFirst[j] = d.PixelPoint({X[first], Y[first]});
        PlanSecond[j] = d.PixelPoint({X[second], Y[second]});
        FrontFirst[j] = d.PixelPoint({X[first], PlaneLevel});
        FrontSecond[j] = d.PixelPoint({X[second], PlaneLevel});
        PlaneLevel -= PlaneSpacing;
    }
    const double cx = 0.35 * X[DensePointA] + 0.65 * X[DensePointB];
    const double cy = 0.35 * Y[DensePointA] + 0.65 * Y[DensePointB];
    const double fy = (cx - 90) * Right1Slope + Apex1Front.y;
    PlanFirst[19] = d.PixelPoint({cx, cy});
    PlanSecond[19] = d.PixelPoint({cx, cy});
    FrontFirst[19] = d.PixelPoint({cx, fy});
    FrontSecond[19] = d.PixelPoint({cx, fy});
    Select(ThinPen(Red));
    DrawPointPath(PlanFirst);
    DrawPointPath(PlanSecond);
    DrawPointPath(FrontFirst);
    DrawPointPath(FrontSecond);
    Dots({PixelPt(PlanFirst[19]), PixelPt(FrontFirst[19])}, 2);
}

void LineWithVisibility() {
    ClearDrawingSide();
    DrawFigure(1);
    Select(ThickPen(DarkBlue));
    DrawPointPath(PlanFirst);
    DrawPointPath(PlanSecond);
    DrawPointPath(FrontFirst);
    Select(DashedPen(Blue));
    DrawPointPath(FrontSecond);
}

const StepRoutine Steps[] = {GivenCones,     BasesMeetInPlan, BasePointsFront,   LevelPlanesSpaced,
                             LevelPlane,     SectionCircles,  SectionsMeet,      PointsFront,
                             NextLevelPlane, DenserPlanes,    LineWithVisibility};

}  // namespace

void Illustration10_5() { RunStep(Steps); }

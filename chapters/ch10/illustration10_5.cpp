// Illustration 10.5: the line of intersection of two oblique circular cones
// standing on one horizontal plane, by level planes.  A level plane cuts
// each cone in a circle centred on its axis; where the two circles meet in
// the top view lie points of the line.  Six planes are shown, five presses
// each; then a denser set gives the whole curve, drawn with its visibility.
// Steps 4 to 8 run once a plane (step 8 goes back to step 4 while the next
// level lies above the crossing of the inner contours).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <array>

namespace {

// The point table's entries: the points 1' and 2' where the two bases
// cross; the centres of the section circles of the level solved last and
// the outline points on them (x); the two points of the dense pass's level;
// the coarse planes from FirstPlane on, two entries a plane (tz the level).
enum : int {
    Base1,
    Base2,
    Section1Centre,
    Section2Centre,
    Section1Left,
    Section2Right,
    DensePointA = 8,
    DensePointB,
    FirstPlane,
};

void DrawFigure(int mode);
void SetUpFigure();

// The dense line's two branches from the base points 1 and 2 to the point
// where they meet (samples 0..19), in the plan and in the front view.
constexpr int DenseSamples = 20;
std::array<POINT, DenseSamples> PlanFirst{}, PlanSecond{}, FrontFirst{}, FrontSecond{};

// The two cones in design units: the ends of their bases on the axis, the
// bases' centres in the plan and their radii, the apexes (one x, the front
// and the plan y).
double Base1Left = 0, Base1Right = 0, Base2Left = 0, Base2Right = 0;
double Centre1X = 0, Centre1Y = 0, Centre2X = 0, Centre2Y = 0;
double Radius1 = 0, Radius2 = 0;
double Apex1X = 0, Apex1FrontY = 0, Apex1PlanY = 0;
double Apex2X = 0, Apex2FrontY = 0, Apex2PlanY = 0;
// The slopes of the cones' contour generators and axes in the front view
// and of the axes in the plan; where the inner contour generators cross.
double Left1Slope = 0, Right1Slope = 0, Left2Slope = 0, Right2Slope = 0;
double Axis1FrontSlope = 0, Axis2FrontSlope = 0, Axis1PlanSlope = 0, Axis2PlanSlope = 0;
double ContourCrossY = 0;
// The level of the current plane, the spacing of the levels, and the radii
// of the two section circles at the level solved last.
double PlaneLevel = 0, PlaneSpacing = 0;
double Section1Radius = 0, Section2Radius = 0;

int PlaneK = FirstPlane;  // the point-table index of the current coarse plane

// The section of the level y: centres, contour points and radii.
void SectionAtLevel(double y) {
    tx[Section1Centre] = (y - OriginY) / Axis1FrontSlope + Centre1X;
    ty[Section1Centre] = (tx[Section1Centre] - Centre1X) * Axis1PlanSlope + Centre1Y;
    tx[Section2Centre] = (y - OriginY) / Axis2FrontSlope + Centre2X;
    ty[Section2Centre] = (tx[Section2Centre] - Centre2X) * Axis2PlanSlope + Centre2Y;
    tx[Section1Left] = (y - OriginY) / Left1Slope + 30;
    ty[Section1Left] = ty[Section1Centre];
    tx[Section2Right] = (y - OriginY) / Right2Slope + 355;
    ty[Section2Right] = ty[Section2Centre];
    Section1Radius = tx[Section1Centre] - tx[Section1Left];
    Section2Radius = tx[Section2Right] - tx[Section2Centre];
}

Crossings MeetSections() {
    return IntersectCircles({tx[Section1Centre], ty[Section1Centre]}, Section1Radius,
                            {tx[Section2Centre], ty[Section2Centre]}, Section2Radius);
}

void BaseDots() {
    Dot(Dev(tx[Base1], ty[Base1]), 2);
    Dot(Dev(tx[Base2], ty[Base2]), 2);
    Dot(Dev(tx[Base1], OriginY), 2);
    Dot(Dev(tx[Base2], OriginY), 2);
}

// clang-format off
const TextLine PageLines[] = {
    {530, 20, "Линию пересечения наклонных"},
    {515, 40, "круговых  конусов  можно  по-"},
    {515, 60, "строить  плоскостями  уровня."},
    {530, 80, "Линии уровня наклонного кру-"},
    {515, 100, "гового  конуса  -  окружности,"},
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
    Centre1X = (Base1Left + Base1Right) / 2;
    Centre2X = (Base2Left + Base2Right) / 2;
    Radius1 = Base1Right - Centre1X;
    Radius2 = Base2Right - Centre2X;
    Centre1Y = OriginY + 165;
    Centre2Y = OriginY + 170;
    Apex1X = 90;
    Apex1FrontY = OriginY - 220;
    Apex1PlanY = OriginY + 140;
    Apex2X = 315;
    Apex2FrontY = OriginY - 200;
    Apex2PlanY = OriginY + 110;
}

void DrawFigure(int mode) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(Dev(Apex1X, Apex1PlanY), 2);
    Dot(Dev(Apex2X, Apex2PlanY), 2);
    Select(AxisPen);
    Line(Dev(Centre1X, Centre1Y), Dev(Apex1X, Apex1PlanY));
    Line(Dev(Centre2X, Centre2Y), Dev(Apex2X, Apex2PlanY));
    Line(Dev(Centre1X, OriginY), Dev(Apex1X, Apex1FrontY));
    Line(Dev(Centre2X, OriginY), Dev(Apex2X, Apex2FrontY));
    Select(ThinPen(Black));
    if (mode == 0) {
        Line(Dev(0, OriginY), Dev(30, OriginY));
        Line(Dev(OriginX, OriginY), Dev(355, OriginY));
    }
    Line(Dev(Centre1X - 10, Centre1Y), Dev(Centre1X + 10, Centre1Y));
    Line(Dev(Centre1X, Centre1Y - 10), Dev(Centre1X, Centre1Y + 10));
    Line(Dev(Centre2X - 10, Centre2Y), Dev(Centre2X + 10, Centre2Y));
    Line(Dev(Centre2X, Centre2Y - 10), Dev(Centre2X, Centre2Y + 10));
    Select(ThickPen(DarkBlue));
    if (mode == 0) {
        EllipseOutline(Dev(Centre1X, Centre1Y), Radius1 * ScaleX, Radius1 * ScaleY);
        EllipseOutline(Dev(Centre2X, Centre2Y), Radius2 * ScaleX, Radius2 * ScaleY);
        Path({Dev(310, OriginY),
              Dev(Apex1X, Apex1FrontY),
              {Sx(30), Sy(OriginY)},
              {Sx(355), Sy(OriginY)},
              {Sx(Apex2X), Sy(Apex2FrontY)},
              {Sx(115), Sy(OriginY)}});
    } else {
        const Pt cross = IntersectLines({Apex1X, Apex1FrontY}, Right1Slope, {Apex2X, Apex2FrontY}, Left2Slope);
        const double crossX = cross.x;
        const double crossY = cross.y;
        const double hiddenX = 0.35 * tx[DensePointA] + 0.65 * tx[DensePointB];
        const double hiddenY = (hiddenX - 90) * Right1Slope + Apex1FrontY;
        DrawArc(CurveBox::AboutDevice(Dev(Centre1X, Centre1Y), Sx(Radius1), Sy(Radius1)), Dev(tx[Base2], ty[Base2]),
                Dev(tx[Base1], ty[Base1]));
        DrawArc(CurveBox::AboutDevice(Dev(Centre2X, Centre2Y), Sx(Radius2), Sy(Radius2)), Dev(tx[Base1], ty[Base1]),
                Dev(tx[Base2], ty[Base2]));
        Path({Dev(crossX, crossY),
              Dev(Apex2X, Apex2FrontY),
              {Sx(355), Sy(OriginY)},
              {Sx(30), Sy(OriginY)},
              {Sx(Apex1X), Sy(Apex1FrontY)},
              {Sx(hiddenX), Sy(hiddenY)}});
        Select(DashedPen(Blue));
        Line(Dev(hiddenX, hiddenY), Dev(310, OriginY));
        Line(Dev(crossX, crossY), Dev(115, OriginY));
        DrawArc(CurveBox::AboutDevice(Dev(Centre2X, Centre2Y), Sx(Radius2), Sy(Radius2)), Dev(tx[Base2], ty[Base2]),
                Dev(tx[Base1], ty[Base1]));
        DrawArc(CurveBox::AboutDevice(Dev(Centre1X, Centre1Y), Sx(Radius1), Sy(Radius1)), Dev(tx[Base1], ty[Base1]),
                Dev(tx[Base2], ty[Base2]));
    }
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    Label(Sx(Apex1X), Sy(Apex1FrontY), 5, -17, "S''");
    Label(Sx(Apex1X), Sy(Apex1PlanY), -5, 4, "S'");
    Label(Sx(Apex2X), Sy(Apex2FrontY), -3, -22, "S''");
    Label(Sx(Apex2X), Sy(Apex2PlanY), 5, 3, "S'");
    if (mode == 0) {
        Label(Sx(Centre1X), Sy(Centre1Y), 5, 3, "O'");
        Label(Sx(Centre2X), Sy(Centre2Y), 5, 3, "O'");
    }
    ReleaseFont();
    LabelFont(14, Times, Regular);
    Label(Sx(Apex1X), Sy(Apex1FrontY), 15, -7, "1");
    Label(Sx(Apex1X), Sy(Apex1PlanY), 5, 14, "1");
    Label(Sx(Apex2X), Sy(Apex2FrontY), 6, -12, "2");
    Label(Sx(Apex2X), Sy(Apex2PlanY), 14, 13, "2");
    if (mode == 0) {
        Label(Sx(Centre1X), Sy(Centre1Y), 17, 13, "1");
        Label(Sx(Centre2X), Sy(Centre2Y), 17, 13, "2");
    }
    ReleaseFont();
}

void GivenCones() {
    SetCaption("10.5  Конусы");
    OriginY = 240;
    OriginX = 460;
    PlaneK = FirstPlane;
    SetUpFigure();
    DrawFigure(0);
    Text10_5Page1();
}

void BasesMeetInPlan() {
    const Crossings basePoints = IntersectCircles({Centre1X, Centre1Y}, Radius1, {Centre2X, Centre2Y}, Radius2);
    tx[Base1] = basePoints.a.x;
    ty[Base1] = basePoints.a.y;
    tx[Base2] = basePoints.b.x;
    ty[Base2] = basePoints.b.y;
    PlanFirst[0] = DesignSample(tx[Base1], ty[Base1]);
    PlanSecond[0] = DesignSample(tx[Base2], ty[Base2]);
    FrontFirst[0] = DesignSample(tx[Base1], OriginY);
    FrontSecond[0] = DesignSample(tx[Base2], OriginY);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[Base1], ty[Base1]), 2);
    Dot(Dev(tx[Base2], ty[Base2]), 2);
    LabelFont(16, Times, Regular);
    Label(Sx(tx[Base1]), Sy(ty[Base1]), -3, 3, "1'");
    Label(Sx(tx[Base2]), Sy(ty[Base2]), 5, -15, "2'");
    ReleaseFont();
}

void BasePointsFront() {
    Select(EmeraldPen);
    Line(Dev(tx[Base1], ty[Base1]), Dev(tx[Base1], OriginY));
    Line(Dev(tx[Base2], ty[Base2]), Dev(tx[Base2], OriginY));
    Select(ThinPen(Red));
    BaseDots();
    LabelFont(16, Times, Regular);
    Label(Sx(tx[Base1]), Sy(OriginY), 4, 2, "1''");
    Label(Sx(tx[Base2]), Sy(OriginY), 4, 2, "2''");
    ReleaseFont();
}

void LevelPlanesSpaced() {
    Left1Slope = (Apex1FrontY - OriginY) / (Apex1X - 30);
    Right1Slope = (Apex1FrontY - OriginY) / (Apex1X - 310);
    Left2Slope = (Apex2FrontY - OriginY) / (Apex2X - 115);
    Right2Slope = (Apex2FrontY - OriginY) / (Apex2X - 355);
    Axis1FrontSlope = (Apex1FrontY - OriginY) / (Apex1X - Centre1X);
    Axis2FrontSlope = (Apex2FrontY - OriginY) / (Apex2X - Centre2X);
    Axis1PlanSlope = (Apex1PlanY - Centre1Y) / (Apex1X - Centre1X);
    Axis2PlanSlope = (Apex2PlanY - Centre2Y) / (Apex2X - Centre2X);
    const Pt contourCross = IntersectLines({Apex1X, Apex1FrontY}, Right1Slope, {Apex2X, Apex2FrontY}, Left2Slope);
    ContourCrossY = contourCross.y;
    PlaneSpacing = 0.15 * (OriginY - ContourCrossY);
    PlaneK = FirstPlane;
    PlaneLevel = OriginY - PlaneSpacing;
    tz[FirstPlane] = PlaneLevel;
    Select(ThinPen(White));
    Line(Dev(tx[Base1], ty[Base1]), Dev(tx[Base1], OriginY));
    Line(Dev(tx[Base2], ty[Base2]), Dev(tx[Base2], OriginY));
    Select(ThinPen(Red));
    BaseDots();
}

void LevelPlane() {
    Select(ThickPen(Teal));
    Line(Dev(5, PlaneLevel), Dev(OriginX, PlaneLevel));
}

void SectionCircles() {
    SectionAtLevel(PlaneLevel);
    Select(ThickPen(Teal));
    EllipseOutline(Dev(tx[Section1Centre], ty[Section1Centre]), Section1Radius * ScaleX, Section1Radius * ScaleY);
    EllipseOutline(Dev(tx[Section2Centre], ty[Section2Centre]), Section2Radius * ScaleX, Section2Radius * ScaleY);
    Select(EmeraldPen);
    Line(Dev(tx[Section1Centre], PlaneLevel), Dev(tx[Section1Centre], ty[Section1Centre]));
    Line(Dev(tx[Section2Centre], PlaneLevel), Dev(tx[Section2Centre], ty[Section2Centre]));
    Line(Dev(tx[Section1Left], PlaneLevel), Dev(tx[Section1Left], ty[Section1Centre]));
    Line(Dev(tx[Section2Right], PlaneLevel), Dev(tx[Section2Right], ty[Section2Centre]));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(Dev(tx[Section1Centre], PlaneLevel), 2);
    Dot(Dev(tx[Section2Centre], PlaneLevel), 2);
    Dot(Dev(tx[Section1Centre], ty[Section1Centre]), 2);
    Dot(Dev(tx[Section2Centre], ty[Section2Centre]), 2);
    Dot(Dev(tx[Section1Left], PlaneLevel), 2);
    Dot(Dev(tx[Section2Right], PlaneLevel), 2);
    Dot(Dev(tx[Section1Left], ty[Section1Left]), 2);
    Dot(Dev(tx[Section2Right], ty[Section2Right]), 2);
}

void SectionsMeet() {
    const int k = PlaneK;
    const Crossings sections = MeetSections();
    tx[k] = sections.a.x;
    ty[k] = sections.a.y;
    tx[k + 1] = sections.b.x;
    ty[k + 1] = sections.b.y;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[k], ty[k]), 2);
    Dot(Dev(tx[k + 1], ty[k + 1]), 2);
}

void PointsFront() {
    const int k = PlaneK;
    Select(EmeraldPen);
    Line(Dev(tx[k], ty[k]), Dev(tx[k], PlaneLevel));
    Line(Dev(tx[k + 1], ty[k + 1]), Dev(tx[k + 1], PlaneLevel));
    Select(ThinPen(Red));
    Dot(Dev(tx[k], PlaneLevel), 2);
    Dot(Dev(tx[k + 1], PlaneLevel), 2);
    Dot(Dev(tx[k], ty[k]), 2);
    Dot(Dev(tx[k + 1], ty[k + 1]), 2);
}

void NextLevelPlane() {
    const int k = PlaneK;
    WhiteRectPx(0, 0, Trunc(Sx(OriginX)) + 2, ScreenHeight);
    DrawFigure(0);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BaseDots();
    for (int i = FirstPlane; i <= k; i += 2) {
        Dot(Dev(tx[i], tz[i]), 2);
        Dot(Dev(tx[i + 1], tz[i]), 2);
        Dot(Dev(tx[i], ty[i]), 2);
        Dot(Dev(tx[i + 1], ty[i + 1]), 2);
    }
    if (ContourCrossY + PlaneSpacing < PlaneLevel) {
        PlaneK = k + 2;
        PlaneLevel -= PlaneSpacing;
        tz[PlaneK] = PlaneLevel;
        GoToStep(4);
    }
}

void DenserPlanes() {
    PlaneSpacing = 0.05 * (OriginY - ContourCrossY);
    PlaneLevel = OriginY - PlaneSpacing;
    for (int j = 1; j <= 18; ++j) {
        SectionAtLevel(PlaneLevel);
        const Crossings sections = MeetSections();
        tx[DensePointA] = sections.a.x;
        ty[DensePointA] = sections.a.y;
        tx[DensePointB] = sections.b.x;
        ty[DensePointB] = sections.b.y;
        const int first = ty[DensePointB] < ty[DensePointA] ? DensePointA : DensePointB;
        const int second = DensePointA + DensePointB - first;
        PlanFirst[j] = DesignSample(tx[first], ty[first]);
        PlanSecond[j] = DesignSample(tx[second], ty[second]);
        FrontFirst[j] = DesignSample(tx[first], PlaneLevel);
        FrontSecond[j] = DesignSample(tx[second], PlaneLevel);
        PlaneLevel -= PlaneSpacing;
    }
    const double cx = 0.35 * tx[DensePointA] + 0.65 * tx[DensePointB];
    const double cy = 0.35 * ty[DensePointA] + 0.65 * ty[DensePointB];
    const double fy = (cx - 90) * Right1Slope + Apex1FrontY;
    PlanFirst[19] = DesignSample(cx, cy);
    PlanSecond[19] = DesignSample(cx, cy);
    FrontFirst[19] = DesignSample(cx, fy);
    FrontSecond[19] = DesignSample(cx, fy);
    Select(ThinPen(Red));
    DrawPointPath(PlanFirst);
    DrawPointPath(PlanSecond);
    DrawPointPath(FrontFirst);
    DrawPointPath(FrontSecond);
    DrawCircle(PlanFirst[19].x, PlanFirst[19].y, 2 * ScaleY);
    DrawCircle(FrontFirst[19].x, FrontFirst[19].y, 2 * ScaleY);
}

void LineWithVisibility() {
    WhiteRectPx(0, 0, Trunc(Sx(OriginX)) + 2, ScreenHeight);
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

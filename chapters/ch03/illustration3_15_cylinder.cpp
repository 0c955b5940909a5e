// Illustration 3.15, steps 7-19: a right circular cylinder standing on the
// horizontal plane.  A horizontally projecting plane cuts it along two
// generators (steps 7-10); a plane in general position cuts it along an
// ellipse whose frontal projection is found point by point with frontal
// lines of the plane (steps 11-19).
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace ill3_15 {
namespace {

// The horizontal trace of the horizontally projecting plane (step 7); the
// traces of the plane in general position (step 11).
double FirstTraceSlope, HorizontalTraceSlope, FrontalTraceSlope;
// The frontal projection of the section in whole pixels, its front and its
// rear half, set when the section is found and drawn with each frame.
POINT SectionFrontHalf[17], SectionRearHalf[33];


// The point table of the horizontally projecting plane (steps 7-10): its
// traces meet at the x of TracesMeet and h0' ends at HTraceEnd; it cuts the
// base circle in 1' and 2', the feet of the two generators of the section.
namespace ProjectingPlaneScene {
enum : int { TracesMeet, HTraceEnd, Generator1, Generator2 };
}
// The point table of the plane in general position (steps 11-19): its
// traces meet at the x of TracesMeet, h0' ends at HTraceEnd and f0'' at
// FTraceEnd; FTraceAtLeftContour and FTraceAtRightContour keep (in z alone)
// the heights of f0'' over the cylinder's contour generators.  Point1 to
// Point7 are the points of the ellipse: 1 and 2 on h0' (on the axis in the
// front view), 3 on the right contour, 4 at the front (its x is AxisX, its
// z alone in Point4Front), 5 and 6 at 45 degrees (6 shares the y of 5, its
// z alone in Point6Front) and 7.  FrontalOnH3, FrontalOnH4, FrontalOnH56
// and FrontalOnH7 keep (in x) where the frontal lines through those points
// meet h0'.
namespace SectionScene {
// clang-format off
enum : int { TracesMeet, HTraceEnd, FTraceEnd, FTraceAtLeftContour, FTraceAtRightContour, Point1, Point2, Point3,
             FrontalOnH3, FrontalOnH4, Point5 = 11, FrontalOnH56, Point6, Point7, FrontalOnH7 };
// clang-format on
constexpr int Point4Front = FrontalOnH4, Point6Front = FrontalOnH56;
}  // namespace SectionScene

double CylinderRx() { return FigureRadius * ScaleX; }
double CylinderRy() { return FigureRadius * ScaleY; }

// The cylinder in OutlinePen (left selected): its frontal outline and its
// plan, the circle about (AxisX, PlanCentreY).
void FrontAndPlanOfCylinder() {
    Path(OutlinePen, {{AxisX - CylinderRx(), OriginY},
                      {AxisX - CylinderRx(), FigureTopY},
                      {AxisX + CylinderRx(), FigureTopY},
                      {AxisX + CylinderRx(), OriginY},
                      {AxisX - CylinderRx(), OriginY}});
    EllipseOutline({AxisX, PlanCentreY}, CylinderRx(), CylinderRy());
}

void CylinderCentreLines() {
    VerticalCentreLine();
    HorizontalCentreLine(PlanCentreY);
}

// ------------------------------------------------------------ first plane

void FirstTraces() {
    using namespace ProjectingPlaneScene;
    Path(OutlinePen,
         {{tx[HTraceEnd], ty[HTraceEnd]}, {tx[TracesMeet], OriginY}, {tx[TracesMeet], FigureTopY - 25 * ScaleY}});
}

void FirstTraceLabels() {
    using namespace ProjectingPlaneScene;
    Labels(23, Times, Italic,
           {{tx[TracesMeet], FigureTopY, -30, 0, "f ''"}, {tx[HTraceEnd], ty[HTraceEnd], 5, -10, "h '"}});
    Labels(14, Times, Regular,
           {{tx[TracesMeet], FigureTopY, -20, 15, "0"}, {tx[HTraceEnd], ty[HTraceEnd], 17, 3, "0"}});
}

// ----------------------------------------------------------- second plane

// The x of h' at the device height y.
double HAt(double y) {
    using namespace SectionScene;
    return (y - ty[HTraceEnd]) / HorizontalTraceSlope + tx[HTraceEnd];
}

// The frame of the second plane: the cylinder, h' and f'' with its hidden
// piece behind the cylinder; the section polylines follow the visible and
// the hidden pieces when withSection.
void SecondFrame(bool withSection) {
    using namespace SectionScene;
    ClearScreen();
    ProjectionAxis(OriginX);
    FrontAndPlanOfCylinder();
    DrawLine(tx[HTraceEnd], ty[HTraceEnd], tx[TracesMeet], OriginY);
    DrawLine(tx[FTraceEnd], tz[FTraceEnd], AxisX + CylinderRx(), tz[FTraceAtRightContour]);
    DrawLine(tx[TracesMeet], OriginY, AxisX - CylinderRx(), tz[FTraceAtLeftContour]);
    if (withSection) DrawPointPath(SectionFrontHalf);
    Select(HiddenPen);
    DrawLine(AxisX - CylinderRx(), tz[FTraceAtLeftContour], AxisX + CylinderRx(), tz[FTraceAtRightContour]);
    if (withSection) DrawPointPath(SectionRearHalf);
}

void SecondTraceLabels() {
    using namespace SectionScene;
    Labels(23, Times, Italic,
           {{tx[FTraceEnd], tz[FTraceEnd], -20, -24, "f ''"}, {tx[HTraceEnd], ty[HTraceEnd], 5, -10, "h '"}});
    Labels(14, Times, Regular,
           {{tx[FTraceEnd], tz[FTraceEnd], -13, -9, "0"}, {tx[HTraceEnd], ty[HTraceEnd], 17, 3, "0"}});
}

// Points 1 to 7 of the ellipse in both views.
struct TwoViews {
    double planX, planY, frontX, frontY;
};
TwoViews CylinderPoint(int n) {
    using namespace SectionScene;
    switch (n) {
    case 1: return {tx[Point1], ty[Point1], tx[Point1], OriginY};
    case 2: return {tx[Point2], ty[Point2], tx[Point2], OriginY};
    case 3: return {tx[Point3], PlanCentreY, tx[Point3], tz[Point3]};
    case 4: return {AxisX, PlanCentreY - CylinderRy(), AxisX, tz[Point4Front]};
    case 5: return {tx[Point5], ty[Point5], tx[Point5], tz[Point5]};
    case 6: return {tx[Point6], ty[Point5], tx[Point6], tz[Point6Front]};
    default: return {tx[Point7], ty[Point7], tx[Point7], tz[Point7]};
    }
}

// Offsets of the labels of point n: horizontal view, then frontal view.
// clang-format off
const PointLabel PointLabels[7][2] = {
    {{-17, -5, "1'"}, {-17, 3, "1''"}}, {{-10, 3, "2'"}, {5, 3, "2''"}},   {{6, -18, "3'"}, {7, -8, "3''"}},
    {{5, -17, "4'"}, {-17, -13, "4''"}}, {{6, -13, "5'"}, {-3, -19, "5''"}}, {{-14, -17, "6'"}, {-10, -17, "6''"}},
    {{6, -3, "7'"}, {-13, -15, "7''"}},
};
// clang-format on

// The views in which points are marked or named.
enum Views { PlanView = 1, FrontView = 2, BothViews = 3 };

void LabelPoints(std::initializer_list<int> points, Views views) {
    LabelFont(16, Times, Regular);
    for (int n : points) {
        const TwoViews p = CylinderPoint(n);
        const PointLabel* l = PointLabels[n - 1];
        if (views & PlanView) Label(p.planX, p.planY, l[0].dx, l[0].dy, l[0].text);
        if (views & FrontView) Label(p.frontX, p.frontY, l[1].dx, l[1].dy, l[1].text);
    }
    ReleaseFont();
}

void MarkPoints(std::initializer_list<int> points, Views views) {
    for (int n : points) {
        const TwoViews p = CylinderPoint(n);
        if (views & PlanView) Dots(ThinPen(Red), NoBrush, {{p.planX, p.planY}});
        if (views & FrontView) Dots(ThinPen(Red), NoBrush, {{p.frontX, p.frontY}});
    }
}

// The frontal line through point n: from n' to h' at the device point
// (onHX, onHY), the linking line up to the axis, and on to n''.
void FrontalLine(int n, double onHX, double onHY) {
    const TwoViews p = CylinderPoint(n);
    Select(ThickPen(Teal));
    DrawLine(p.planX, p.planY, onHX, onHY);
    Select(EmeraldPen);
    DrawLine(onHX, onHY, onHX, OriginY);
    Select(ThickPen(Teal));
    DrawLine(onHX, OriginY, p.frontX, p.frontY);
}

void LinkPoint(int n) {
    const TwoViews p = CylinderPoint(n);
    Select(EmeraldPen);
    DrawLine(p.planX, p.planY, p.frontX, p.frontY);
}

// The redraw of steps 16-19: frame, centre lines, marks and labels of the
// points found so far.
void RedrawFoundPoints(std::initializer_list<int> points) {
    CylinderCentreLines();
    MarkPoints(points, BothViews);
    SecondTraceLabels();
    LabelPoints(points, BothViews);
    Text3_15Page2();
}

// The frontal projection of the section, sampled every 5 degrees: the
// front half from 3'' to 80 degrees into SectionFrontHalf, the rear half
// from 3'' to 160 degrees into SectionRearHalf.
void SectionPolylines() {
    using namespace SectionScene;
    constexpr double angleStep = 5;
    auto store = [](int i, double sign, POINT& at) {
        const double a = Radians(i * angleStep);
        const double planX = std::cos(a) * CylinderRx() + AxisX;
        const double planY = PlanCentreY + sign * std::sin(a) * CylinderRy();
        const double traceX = (planY - OriginY) / HorizontalTraceSlope + tx[TracesMeet];
        const double frontY = (planX - traceX) * FrontalTraceSlope + OriginY;
        at = {Trunc(planX), Trunc(frontY)};
    };
    for (int i = 0; i <= 16; ++i) store(i, 1, SectionFrontHalf[i]);
    for (int i = 0; i <= 32; ++i) store(i, -1, SectionRearHalf[i]);
}

// clang-format off
const TextLine Page2Lines[] = {
    {439, 20, "Прямой круговой цилиндр пересекается плос-"},
    {420, 40, "костью  по прямолинейным образующим (если"},
    {421, 60, "плоскость им параллельна) или по эллипсу (ес-"},
    {420, 80, "ли плоскость не параллельна образующим)."},
    {439, 100, "Соответствующие построения приводятся."},
};
// clang-format on
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page2);

}  // namespace

// ------------------------------------ a horizontally projecting plane
void GivenCylinder() {
    using namespace ProjectingPlaneScene;
    AxisX = 250 * ScaleX;
    FigureRadius = 90;
    FigureTopY = 50 * ScaleY;
    tx[HTraceEnd] = 350 * ScaleX;
    ty[HTraceEnd] = OriginY + 250 * ScaleY;
    tx[TracesMeet] = 70 * ScaleX;
    FirstTraceSlope = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    DrawRectangle(Trunc(AxisX - CylinderRx()), Trunc(FigureTopY), Trunc(AxisX + CylinderRx()), Trunc(OriginY));
    EllipseOutline({AxisX, PlanCentreY}, CylinderRy());
    FirstTraces();
    CylinderCentreLines();
    FirstTraceLabels();
    Text3_15Page2();
}

void GeneratorsOfProjectingSection() {
    using namespace ProjectingPlaneScene;
    const Crossings generators = IntersectLineCircle({AxisX, PlanCentreY}, CylinderRy(), {tx[HTraceEnd], ty[HTraceEnd]},
                                                     FirstTraceSlope);
    tx[Generator1] = generators.a.x;
    ty[Generator1] = generators.a.y;
    tx[Generator2] = generators.b.x;
    ty[Generator2] = generators.b.y;
    Dots(ThinPen(Red), NoBrush, {{tx[Generator1], ty[Generator1]}, {tx[Generator2], ty[Generator2]}});
    Labels(16, Times, Regular,
           {{tx[Generator1], ty[Generator1], -16, -5, "1'"}, {tx[Generator2], ty[Generator2], -6, 5, "2'"}});
}

void GeneratorsInFront() {
    using namespace ProjectingPlaneScene;
    Select(EmeraldPen);
    DrawLine(tx[Generator1], ty[Generator1], tx[Generator1], OriginY);
    DrawLine(tx[Generator2], ty[Generator2], tx[Generator2], OriginY);
    Select(OutlinePen);
    DrawLine(tx[Generator2], OriginY, tx[Generator2], FigureTopY);
    Select(HiddenPen);
    DrawLine(tx[Generator1], OriginY, tx[Generator1], FigureTopY);
    for (int k : {Generator1, Generator2}) {
        Dots(ThinPen(Red), NoBrush, {{tx[k], ty[k]}, {tx[k], OriginY}, {tx[k], FigureTopY}});
    }
    Labels(16, Times, Regular,
           {{tx[Generator1], OriginY, 5, 3, "1''"},
            {tx[Generator2], OriginY, 5, 3, "2''"},
            {tx[Generator1], FigureTopY, -3, -23, "1''"},
            {tx[Generator2], FigureTopY, -3, -23, "2''"}});
    Labels(14, Times, Regular,
           {{tx[Generator1], OriginY, 12, 11, "1"},
            {tx[Generator2], OriginY, 12, 11, "1"},
            {tx[Generator1], FigureTopY, 4, -15, "2"},
            {tx[Generator2], FigureTopY, 5, -15, "2"}});
}

void ProjectingSectionAnswer() {
    using namespace ProjectingPlaneScene;
    const double toGenerator1 = Slope(AxisX, PlanCentreY, tx[Generator1], ty[Generator1]);
    const double toGenerator2 = Slope(AxisX, PlanCentreY, tx[Generator2], ty[Generator2]);
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    Select(MistBrush);
    DrawRectangle(Trunc(tx[Generator1]), Trunc(OriginY), Trunc(tx[Generator2]), Trunc(FigureTopY));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(tx[Generator2]), Trunc(OriginY), Trunc(AxisX + CylinderRx()), Trunc(FigureTopY));
    DrawCircleArcBetweenSlopes(AxisX, PlanCentreY, CylinderRy(), toGenerator2, toGenerator1, FirstToSecond);
    FirstTraces();
    CylinderCentreLines();
    FirstTraceLabels();
    Text3_15Page2();
}

// ------------------------------------------ a plane in general position
void PlaneInGeneralPosition() {
    using namespace SectionScene;
    tx[FTraceEnd] = 380 * ScaleX;
    tz[FTraceEnd] = 70 * ScaleY;
    tx[HTraceEnd] = 280 * ScaleX;
    ty[HTraceEnd] = 535 * ScaleY;
    HorizontalTraceSlope = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    FrontalTraceSlope = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - tx[TracesMeet]);
    tz[FTraceAtLeftContour] = tz[FTraceEnd] + (AxisX - CylinderRx() - tx[FTraceEnd]) * FrontalTraceSlope;
    tz[FTraceAtRightContour] = tz[FTraceEnd] + (AxisX + CylinderRx() - tx[FTraceEnd]) * FrontalTraceSlope;
    ClearScreen();
    ProjectionAxis(OriginX);
    FrontAndPlanOfCylinder();
    Path({{tx[HTraceEnd], ty[HTraceEnd]}, {tx[TracesMeet], OriginY}, {tx[FTraceEnd], tz[FTraceEnd]}});
    CylinderCentreLines();
    SecondTraceLabels();
    Text3_15Page2();
}

void FrontalTraceOnCylinder() {
    using namespace SectionScene;
    Select(ErasePen);
    DrawLine(tx[FTraceEnd], tz[FTraceEnd], tx[TracesMeet], OriginY);
    Select(OutlinePen);
    DrawLine(tx[FTraceEnd], tz[FTraceEnd], AxisX + CylinderRx(), tz[FTraceAtRightContour]);
    DrawLine(tx[TracesMeet], OriginY, AxisX - CylinderRx(), tz[FTraceAtLeftContour]);
    Select(HiddenPen);
    DrawLine(AxisX - CylinderRx(), tz[FTraceAtLeftContour], AxisX + CylinderRx(), tz[FTraceAtRightContour]);
}

void SectionPointsOneAndTwo() {
    using namespace SectionScene;
    const Crossings points12 = IntersectLineEllipse(AxisX, PlanCentreY, CylinderRx(), CylinderRy(), tx[HTraceEnd],
                                                    ty[HTraceEnd], HorizontalTraceSlope);
    tx[Point1] = points12.a.x;
    ty[Point1] = points12.a.y;
    tx[Point2] = points12.b.x;
    ty[Point2] = points12.b.y;
    MarkPoints({1, 2}, PlanView);
    LabelPoints({1, 2}, PlanView);
}

void LinksOfPointsOneAndTwo() {
    using namespace SectionScene;
    Select(EmeraldPen);
    DrawLine(tx[Point1], ty[Point1], tx[Point1], OriginY);
    DrawLine(tx[Point2], ty[Point2], tx[Point2], OriginY);
    MarkPoints({1, 2}, BothViews);
    LabelPoints({1, 2}, FrontView);
}

void PointThreeByFrontal() {
    using namespace SectionScene;
    tx[Point3] = AxisX + CylinderRx();
    tx[FrontalOnH3] = HAt(PlanCentreY);
    tz[Point3] = (tx[Point3] - tx[FrontalOnH3]) * FrontalTraceSlope + OriginY;
    // The frontal line and its linking line as one path.
    Select(ThickPen(Teal));
    DrawLine(tx[Point3], PlanCentreY, tx[FrontalOnH3], PlanCentreY);
    Select(EmeraldPen);
    PathTo({tx[FrontalOnH3], OriginY});
    Select(ThickPen(Teal));
    PathTo({tx[Point3], tz[Point3]});
    MarkPoints({3}, BothViews);
    LabelPoints({3}, BothViews);
}

void PointFourByFrontal() {
    using namespace SectionScene;
    tx[FrontalOnH4] = HAt(PlanCentreY - CylinderRy());
    tz[Point4Front] = (AxisX - tx[FrontalOnH4]) * FrontalTraceSlope + OriginY;
    SecondFrame(false);
    FrontalLine(4, tx[FrontalOnH4], PlanCentreY - CylinderRy());
    RedrawFoundPoints({4, 1, 2, 3});
}

void PointsFiveAndSixByFrontal() {
    using namespace SectionScene;
    tx[Point5] = std::cos(Radians(-45)) * CylinderRx() + AxisX;
    ty[Point5] = std::sin(Radians(-45)) * CylinderRy() + PlanCentreY;
    tx[FrontalOnH56] = HAt(ty[Point5]);
    tz[Point5] = (tx[Point5] - tx[FrontalOnH56]) * FrontalTraceSlope + OriginY;
    tx[Point6] = 2 * AxisX - tx[Point5];
    tz[Point6Front] = (tx[Point6] - tx[FrontalOnH56]) * FrontalTraceSlope + OriginY;
    SecondFrame(false);
    Path(ThickPen(Teal), {{tx[Point5], ty[Point5]}, {tx[Point6], ty[Point5]}, {tx[FrontalOnH56], ty[Point5]}});
    DrawLine(tx[FrontalOnH56], OriginY, tx[Point5], tz[Point5]);
    Select(EmeraldPen);
    DrawLine(tx[FrontalOnH56], ty[Point5], tx[FrontalOnH56], OriginY);
    LinkPoint(5);
    LinkPoint(6);
    RedrawFoundPoints({5, 6, 4, 1, 2, 3});
}

void PointSevenByFrontal() {
    using namespace SectionScene;
    tx[Point7] = std::cos(Radians(45)) * CylinderRx() + AxisX;
    ty[Point7] = std::sin(Radians(45)) * CylinderRy() + PlanCentreY;
    tx[FrontalOnH7] = HAt(ty[Point7]);
    tz[Point7] = (tx[Point7] - tx[FrontalOnH7]) * FrontalTraceSlope + OriginY;
    SecondFrame(false);
    Select(ThickPen(Teal));
    DrawLine(tx[Point7], ty[Point7], tx[FrontalOnH7], ty[Point7]);
    DrawLine(tx[FrontalOnH7], OriginY, tx[Point7], tz[Point7]);
    Select(EmeraldPen);
    DrawLine(tx[FrontalOnH7], ty[Point7], tx[FrontalOnH7], OriginY);
    LinkPoint(7);
    RedrawFoundPoints({7, 5, 6, 4, 1, 2, 3});
}

void SectionCurveThroughFoundPoints() {
    using namespace SectionScene;
    SectionPolylines();
    SecondFrame(true);
    RedrawFoundPoints({7, 5, 6, 4, 1, 2, 3});
}

}  // namespace ill3_15

void Text3_15Page2() { PrintPage(ill3_15::Page2); }

// Illustration 3.15, the cylinder: a right circular cylinder standing on the
// horizontal plane.  A horizontally projecting plane cuts it along two
// generators; a plane in general position cuts it along an ellipse whose
// frontal projection is found point by point with frontal lines of the
// plane.
#include <array>
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace sections_of_revolution {

namespace cylinder {
PointTable<PointCount> P;
}  // namespace cylinder

namespace {

using namespace cylinder;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The horizontally projecting plane: its traces meet on the axis at
// FirstTracesMeetX; its horizontal trace ends at FirstHTraceEndAt.
constexpr double FirstTracesMeetX = 70;
constexpr Pt FirstHTraceEndAt = {350, ProjectionAxisY + 250};
// The plane in general position: its traces meet where the first plane's
// do; the frontal trace ends at FTraceEndAt (x, z), the horizontal one at
// HTraceEndAt (x, y).
constexpr Pt FTraceEndAt = {380, 70}, HTraceEndAt = {280, 535};
// The points 5 and 7 of the section lie on the base at this angle from
// the axis's right, before and behind; 6 mirrors 5 about the axis.
constexpr double SectionPointAngle = 45;

// The points found on the sections, and the frontal lines that find them.
constexpr Pen SectionPointPen = ThinPen(Red);
constexpr Pen FrontalPen = ThickPen(Teal);

// The traces of the plane in general position, as slopes in the plan and in
// the front view.
double TraceSlopeInPlan() { return plan.Slope(TracesMeet, HTraceEnd); }
double TraceSlopeInFront() { return front.Slope(TracesMeet, FTraceEnd); }

// The cylinder's base, centred on the axis in the plan; its contour in the
// front view from the projection axis up to its top.
constexpr double AxisX = CylinderAxis.x, Radius = CylinderAxis.radius, TopY = CylinderTopY;
Pt PlanCentre() { return {AxisX, PlanCentreY}; }
double LeftContourX() { return AxisX - Radius; }
double RightContourX() { return AxisX + Radius; }

// A point on the projection axis (its front view, or a plan point on the
// horizontal plane).
void OnAxis(int k, double x) { P[k] = Pt3{x, ProjectionAxisY, ProjectionAxisY}; }

// The cylinder in OutlinePen (left selected): its frontal outline and its
// plan, the circle about the plan's centre.
void FrontAndPlanOfCylinder() {
    front.Path(OutlinePen, {Pt{LeftContourX(), ProjectionAxisY}, Pt{LeftContourX(), TopY}, Pt{RightContourX(), TopY},
                            Pt{RightContourX(), ProjectionAxisY}, Pt{LeftContourX(), ProjectionAxisY}});
    plan.Ellipse(PlanCentre(), Radius, Radius);
}

void CylinderCentreLines() {
    VerticalCentreLine(CylinderAxis);
    HorizontalCentreLine(CylinderAxis, PlanCentreY);
}

// ------------------------------------------------------------ first plane

void FirstTraces() {
    plan.Path(OutlinePen,
              {plan.Stored(FirstHTraceEnd), plan.Stored(FirstTracesMeet), Pt{P[FirstTracesMeet].x, TopY - 25}});
}

void FirstTraceLabels() {
    const Pt top{P[FirstTracesMeet].x, TopY};
    front.Labels(23, Times, Italic, {FreeLabel{top, -30, 0, "f''"}});
    plan.Labels(23, Times, Italic, {{FirstHTraceEnd, 5, -10, "h'"}});
    front.Labels(14, Times, Regular, {FreeLabel{top, -20, 15, "0"}});
    plan.Labels(14, Times, Regular, {{FirstHTraceEnd, 17, 3, "0"}});
}

// ----------------------------------------------------------- second plane

// The x of h' at the plan's height y.
double HAt(double y) { return PointAtY(plan.Stored(HTraceEnd), TraceSlopeInPlan(), y).x; }

// The frontal projection of the section, sampled every 5 degrees from 3''
// on: the front half (sign 1) to 80 degrees, the rear half (sign -1) to 160
// degrees.
template <int N>
std::array<Pt, N> SectionHalf(double sign) {
    constexpr double angleStep = 5;
    std::array<Pt, N> half{};
    for (int i = 0; i < N; ++i) {
        const double a = Radians(i * angleStep);
        const double planX = std::cos(a) * Radius + AxisX;
        const double planY = PlanCentreY + sign * std::sin(a) * Radius;
        const double traceX = PointAtY(plan.Stored(TracesMeet), TraceSlopeInPlan(), planY).x;
        const double frontY = PointAtX({traceX, ProjectionAxisY}, TraceSlopeInFront(), planX).y;
        half[i] = {planX, frontY};
    }
    return half;
}

// The frontal trace over the cylinder: visible from its end to the right
// contour and from the axis to the left contour, hidden between the
// contours (the pen of the hidden piece is left selected).
void FrontalTraceOverCylinder() {
    front.Line(FTraceEnd, FTraceAtRightContour);
    front.Line(TracesMeet, FTraceAtLeftContour);
    front.Line(HiddenPen, FTraceAtLeftContour, FTraceAtRightContour);
}

// The frame of the second plane: the cylinder, h' and f'' with its hidden
// piece behind the cylinder; the section polylines follow the visible and
// the hidden pieces when withSection.
void SecondFrame(bool withSection) {
    ClearScreen();
    FigureProjectionAxis();
    FrontAndPlanOfCylinder();
    plan.Line(HTraceEnd, TracesMeet);
    front.Line(FTraceEnd, FTraceAtRightContour);
    front.Line(TracesMeet, FTraceAtLeftContour);
    if (withSection) front.Path(SectionHalf<17>(1));
    front.Line(HiddenPen, FTraceAtLeftContour, FTraceAtRightContour);
    if (withSection) front.Path(SectionHalf<33>(-1));
}

// The second plane's traces f0'' and h0': their names, then their indices.
const LabelInView SecondTraceNames[] = {{&front, {FTraceEnd, -20, -24, "f''"}}, {&plan, {HTraceEnd, 5, -10, "h'"}}};
const LabelInView SecondTraceIndices[] = {{&front, {FTraceEnd, -13, -9, "0"}}, {&plan, {HTraceEnd, 17, 3, "0"}}};
constexpr double TraceNameHeight = 23, TraceIndexHeight = 14;

void SecondTraceLabels() {
    LabelsInViews(TraceNameHeight, Times, Italic, SecondTraceNames);
    LabelsInViews(TraceIndexHeight, Times, Regular, SecondTraceIndices);
}

// Offsets of the labels of the points 1 to 7: horizontal view, then frontal
// view.
// clang-format off
const PointLabel PointLabels[7][2] = {
    {{-17, -5, "1'"}, {-17, 3, "1''"}}, {{-10, 3, "2'"}, {5, 3, "2''"}},   {{6, -18, "3'"}, {7, -8, "3''"}},
    {{5, -17, "4'"}, {-17, -13, "4''"}}, {{6, -13, "5'"}, {-3, -19, "5''"}}, {{-14, -17, "6'"}, {-10, -17, "6''"}},
    {{6, -3, "7'"}, {-13, -15, "7''"}},
};
// clang-format on

// The generators' names in the plan.
const TableLabel GeneratorNamesInPlan[] = {{Generator1, -16, -5, "1'"}, {Generator2, -6, 5, "2'"}};
constexpr double PointNameHeight = 16;

// The views in which points are marked or named.
enum Views { PlanView = 1 << 0, FrontView = 1 << 1, BothViews = PlanView | FrontView };

void LabelPoints(std::initializer_list<int> points, Views views) {
    LabelFont(PointNameHeight, Times, Regular);
    for (int k : points) {
        const PointLabel* l = PointLabels[k - Point1];
        if (views & PlanView) plan.Label(plan.Stored(k), l[0].dx, l[0].dy, l[0].text);
        if (views & FrontView) front.Label(front.Stored(k), l[1].dx, l[1].dy, l[1].text);
    }
    ReleaseFont();
}

void MarkPoints(std::initializer_list<int> points, Views views) {
    for (int k : points) {
        if (views & PlanView) plan.Dots(SectionPointPen, NoBrush, {k});
        if (views & FrontView) front.Dots(SectionPointPen, NoBrush, {k});
    }
}

// The frontal line through point k: from k' to h' at `onH`, the linking
// line up to the axis, and on to k''.
void FrontalLine(int k, int onH) {
    plan.Line(FrontalPen, k, onH);
    TwoViewLink(EmeraldPen, plan, front, onH);
    front.Line(FrontalPen, onH, k);
}

void LinkPoint(int k) { TwoViewLink(EmeraldPen, plan, front, k); }

// The redraw of the steps from PointFourByFrontal to
// SectionCurveThroughFoundPoints: frame, centre lines, marks and labels of the
// points found so far.
void RedrawFoundPoints(std::initializer_list<int> points) {
    CylinderCentreLines();
    MarkPoints(points, BothViews);
    SecondTraceLabels();
    LabelPoints(points, BothViews);
    Text3_15Page2();
}

// Point k of the section in the front view, from its plan: the frontal
// line through it meets h0' at onH (at its plan's height) and the axis
// below, and k'' lies on it, at k's x.
void ByFrontal(int k, int onH) {
    OnAxis(onH, HAt(P[k].y));
    plan.Set(onH, P[onH].x, P[k].y);
    P[k].z = PointAtX({P[onH].x, ProjectionAxisY}, TraceSlopeInFront(), P[k].x).y;
}

// A point of the base circle at `degrees` from the axis's right, in the
// plan.
Pt OnBase(double degrees) {
    return {std::cos(Radians(degrees)) * Radius + AxisX, std::sin(Radians(degrees)) * Radius + PlanCentreY};
}

// The first plane's traces and the generators 1 and 2 where it cuts the
// base; the second plane's traces, where its frontal trace crosses the
// contours, and the points 1 to 7 of its section: 1 and 2 on h', the others
// each by its frontal line.
void Construct() {
    OnAxis(FirstTracesMeet, FirstTracesMeetX);
    plan.Set(FirstHTraceEnd, FirstHTraceEndAt);
    const Crossings generators = LineMeetsCircle(PlanCentre(), Radius, plan.Stored(FirstHTraceEnd),
                                                 plan.Slope(FirstTracesMeet, FirstHTraceEnd));
    plan.Set(Generator1, generators.a);
    plan.Set(Generator2, generators.b);
    for (int k : {Generator1, Generator2}) P[k].z = ProjectionAxisY;

    OnAxis(TracesMeet, P[FirstTracesMeet].x);
    front.Set(FTraceEnd, FTraceEndAt);
    plan.Set(HTraceEnd, HTraceEndAt);
    const double traceSlopeInFront = TraceSlopeInFront();
    front.Set(FTraceAtLeftContour, LeftContourX(),
              PointAtX(front.Stored(FTraceEnd), traceSlopeInFront, LeftContourX()).y);
    front.Set(FTraceAtRightContour, RightContourX(),
              PointAtX(front.Stored(FTraceEnd), traceSlopeInFront, RightContourX()).y);

    const Crossings points12 = LineMeetsEllipse({AxisX, PlanCentreY}, Radius, Radius, {P[HTraceEnd].x, P[HTraceEnd].y},
                                                TraceSlopeInPlan());
    P[Point1] = Pt3{points12.a.x, points12.a.y, ProjectionAxisY};
    P[Point2] = Pt3{points12.b.x, points12.b.y, ProjectionAxisY};
    plan.Set(Point3, RightContourX(), PlanCentreY);
    ByFrontal(Point3, FrontalOnH3);
    plan.Set(Point4, AxisX, PlanCentreY - Radius);
    ByFrontal(Point4, FrontalOnH4);
    plan.Set(Point5, OnBase(-SectionPointAngle));
    ByFrontal(Point5, FrontalOnH56);
    plan.Set(Point6, 2 * AxisX - P[Point5].x, P[Point5].y);
    P[Point6].z = PointAtX({P[FrontalOnH56].x, ProjectionAxisY}, TraceSlopeInFront(), P[Point6].x).y;
    plan.Set(Point7, OnBase(SectionPointAngle));
    ByFrontal(Point7, FrontalOnH7);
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
    Construct();
    ClearScreen();
    FigureProjectionAxis();
    Select(OutlinePen);
    front.Rectangle(Pt{LeftContourX(), TopY}, Pt{RightContourX(), ProjectionAxisY});
    plan.Circle(PlanCentre(), Radius);
    FirstTraces();
    CylinderCentreLines();
    FirstTraceLabels();
    Text3_15Page2();
}

void GeneratorsOfProjectingSection() {
    plan.Dots(SectionPointPen, NoBrush, {Generator1, Generator2});
    plan.Labels(PointNameHeight, Times, Regular, GeneratorNamesInPlan);
}

void GeneratorsInFront() {
    for (int k : {Generator1, Generator2}) TwoViewLink(EmeraldPen, plan, front, k);
    const Pt top1{P[Generator1].x, TopY}, top2{P[Generator2].x, TopY};
    front.Line(OutlinePen, front.Stored(Generator2), top2);
    front.Line(HiddenPen, front.Stored(Generator1), top1);
    for (int k : {Generator1, Generator2}) {
        plan.Dots(SectionPointPen, NoBrush, {plan.Stored(k)});
        front.Dots(SectionPointPen, NoBrush, {front.Stored(k), Pt{P[k].x, TopY}});
    }
    front.Labels(PointNameHeight, Times, Regular,
                 {FreeLabel{front.Stored(Generator1), 5, 3, "1''"},
                  {front.Stored(Generator2), 5, 3, "2''"},
                  {top1, -3, -23, "1''"},
                  {top2, -3, -23, "2''"}});
    front.Labels(14, Times, Regular,
                 {FreeLabel{front.Stored(Generator1), 12, 11, "1"},
                  {front.Stored(Generator2), 12, 11, "1"},
                  {top1, 4, -15, "2"},
                  {top2, 5, -15, "2"}});
}

void ProjectingSectionAnswer() {
    const double toGenerator1 = Slope(PlanCentre(), plan.Stored(Generator1));
    const double toGenerator2 = Slope(PlanCentre(), plan.Stored(Generator2));
    ClearScreen();
    FigureProjectionAxis();
    Select(OutlinePen);
    Select(MistBrush);
    front.Rectangle(Pt{P[Generator1].x, ProjectionAxisY}, Pt{P[Generator2].x, TopY});
    Select(ColorBrush(White));
    front.Rectangle(Pt{P[Generator2].x, ProjectionAxisY}, Pt{RightContourX(), TopY});
    plan.Arc(PlanCentre(), Radius, toGenerator2, toGenerator1, FirstToSecond);
    FirstTraces();
    CylinderCentreLines();
    FirstTraceLabels();
    Text3_15Page2();
}

// ------------------------------------------ a plane in general position
void PlaneInGeneralPosition() {
    ClearScreen();
    FigureProjectionAxis();
    FrontAndPlanOfCylinder();
    plan.Path({plan.Stored(HTraceEnd), plan.Stored(TracesMeet), front.Stored(FTraceEnd)});
    CylinderCentreLines();
    SecondTraceLabels();
    Text3_15Page2();
}

void FrontalTraceOnCylinder() {
    front.Line(ErasePen, FTraceEnd, TracesMeet);
    Select(OutlinePen);
    FrontalTraceOverCylinder();
}

void SectionPointsOneAndTwo() {
    MarkPoints({Point1, Point2}, PlanView);
    LabelPoints({Point1, Point2}, PlanView);
}

void LinksOfPointsOneAndTwo() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, Point1);
    TwoViewLink(plan, front, Point2);
    MarkPoints({Point1, Point2}, BothViews);
    LabelPoints({Point1, Point2}, FrontView);
}

void PointThreeByFrontal() {
    // The frontal line and its linking line as one path.
    plan.Line(FrontalPen, Point3, FrontalOnH3);
    Select(EmeraldPen);
    front.PathTo(FrontalOnH3);
    Select(FrontalPen);
    front.PathTo(Point3);
    MarkPoints({Point3}, BothViews);
    LabelPoints({Point3}, BothViews);
}

void PointFourByFrontal() {
    SecondFrame(false);
    FrontalLine(Point4, FrontalOnH4);
    RedrawFoundPoints({Point4, Point1, Point2, Point3});
}

void PointsFiveAndSixByFrontal() {
    SecondFrame(false);
    plan.Path(FrontalPen, {Point5, Point6, FrontalOnH56});
    front.Line(FrontalPen, FrontalOnH56, Point5);
    TwoViewLink(EmeraldPen, plan, front, FrontalOnH56);
    LinkPoint(Point5);
    LinkPoint(Point6);
    RedrawFoundPoints({Point5, Point6, Point4, Point1, Point2, Point3});
}

void PointSevenByFrontal() {
    SecondFrame(false);
    plan.Line(FrontalPen, Point7, FrontalOnH7);
    front.Line(FrontalPen, FrontalOnH7, Point7);
    TwoViewLink(EmeraldPen, plan, front, FrontalOnH7);
    LinkPoint(Point7);
    RedrawFoundPoints({Point7, Point5, Point6, Point4, Point1, Point2, Point3});
}

void SectionCurveThroughFoundPoints() {
    SecondFrame(true);
    RedrawFoundPoints({Point7, Point5, Point6, Point4, Point1, Point2, Point3});
}

}  // namespace sections_of_revolution

void Text3_15Page2() { PrintPage(sections_of_revolution::Page2); }

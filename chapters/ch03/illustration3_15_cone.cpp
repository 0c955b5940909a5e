// Illustration 3.15, the cone: a right circular cone standing on the
// horizontal plane, cut by two frontally projecting planes.  Through the
// apex the section is the triangle of two generators; a plane meeting every
// generator cuts an ellipse, whose major axis 12 lies in the frontal plane
// of symmetry and whose minor axis comes from the parallel through the
// centre C.
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace sections_of_revolution {

// The cone's points in design units, for each plane a table of its own: x
// with y in the horizontal view (plan) and z in the frontal view (front).
// Both planes: the traces meet on the projection axis at TracesMeet, f0''
// ends at FTraceEnd; the apex S.  The plane through the apex cuts the base
// in Generator1 and Generator2 (1' and 2').  The plane cutting an ellipse:
// Point1 and Point2 (1'' and 2'') end the major axis, C is its midpoint; the
// parallel through C runs from ParallelLeft to Point3 (3''); Point4 and
// Point5 are 4' and 5', the ends of the minor axis.  Points of the major
// axis and of the parallel lie in the plan on the horizontal centre line.
namespace cone {
PointTable<PointCount> TriangleCase, EllipseCase;
}  // namespace cone

namespace {

using namespace cone;
constexpr Pen CutPen = ThinPen(DarkBlue);
constexpr Pen AxisLinePen = ThinPen(Red);
constexpr Pen ParallelPen = ThickPen(Teal);
constexpr Pen SmallMarkPen = ThinPen(Teal);

constexpr double AxisX = ConeAxis.x, Radius = ConeAxis.radius;
// The plane through the apex: its traces meet the axis this far left of the
// cone's axis, f0'' runs on through the apex to this far right of it.  The
// plane cutting an ellipse: where its traces meet the axis, where f0'' ends.
constexpr double ApexTraceLeftOfAxis = 85, ApexTraceRightOfAxis = 15;
constexpr double EllipseTracesMeetX = 110;
constexpr Pt EllipseFTraceEnd = {350, 40};
// h0' runs upright below the axis to this depth; its name stands beside it.
constexpr double PlanTraceBottom = 550, PlanTraceNameY = 530, PlanTraceIndexY = 543;

const View trianglePlan(DesignUnits, TriangleCase, Projection::Plan);
const View triangleFront(DesignUnits, TriangleCase, Projection::Front);
const View plan(DesignUnits, EllipseCase, Projection::Plan);
const View front(DesignUnits, EllipseCase, Projection::Front);

Pt PlanCentre() { return {AxisX, PlanCentreY}; }

// The slopes in the front view of the outline generators of the cone whose
// apex stands in the table of `front`.
double LeftGeneratorSlope(const View& front) { return (front.Stored(Apex).y - ProjectionAxisY) / Radius; }
double RightGeneratorSlope(const View& front) { return -LeftGeneratorSlope(front); }

// The traces of a plane: they meet on the axis at x, f0'' ends at
// (endX, endZ); the apex at the height topY.
void SetPlaneAndApex(const View& plan, const View& front, double x, double endX, double endZ, double topY) {
    plan.Set(TracesMeet, x, ProjectionAxisY);
    front.Set(TracesMeet, x, ProjectionAxisY);
    front.Set(FTraceEnd, endX, endZ);
    plan.Set(Apex, AxisX, PlanCentreY);
    front.Set(Apex, AxisX, topY);
}

// The horizontal view of a point of the major axis or of the parallel:
// on the horizontal centre line below it.
void OnCentreLine(int k) { plan.Set(k, EllipseCase[k].x, PlanCentreY); }

// The plane through the apex: f0'' from the foot of its traces through S'';
// it cuts the base in 1' and 2' on h0'.  The plane cutting an ellipse: 1''
// and 2'' where f0'' meets the outline generators, C'' their midpoint; the
// parallel through C from the left generator to 3'', its mirror; 4' and 5'
// where the vertical through C' meets the parallel in the plan.
void Construct() {
    {
        const double traceX = AxisX - ApexTraceLeftOfAxis;
        const Pt traceOnAxis = {traceX, ProjectionAxisY};
        const double planeTrace = Slope(traceOnAxis, Pt{AxisX, ApexOfTriangleCase});
        const double endX = AxisX + ApexTraceRightOfAxis;
        SetPlaneAndApex(trianglePlan, triangleFront, traceX, endX, PointAtX(traceOnAxis, planeTrace, endX).y,
                        ApexOfTriangleCase);
        const double halfChord = HalfChordAt(Radius, TriangleCase[TracesMeet].x - AxisX);
        trianglePlan.Set(Generator1, TriangleCase[TracesMeet].x, PlanCentreY + halfChord);
        trianglePlan.Set(Generator2, TriangleCase[TracesMeet].x, PlanCentreY - halfChord);
    }
    PointTable<PointCount>& P = EllipseCase;
    SetPlaneAndApex(plan, front, EllipseTracesMeetX, EllipseFTraceEnd.x, EllipseFTraceEnd.y, ApexOfEllipseCase);
    const double frontTraceSlope = front.Slope(TracesMeet, FTraceEnd);
    front.Set(Point1, Meet(front.Stored(Apex), LeftGeneratorSlope(front), front.Stored(TracesMeet), frontTraceSlope));
    front.Set(Point2, Meet(front.Stored(Apex), RightGeneratorSlope(front), front.Stored(TracesMeet), frontTraceSlope));
    OnCentreLine(Point1);
    OnCentreLine(Point2);
    front.Set(C, Midpoint(front.Stored(Point1), front.Stored(Point2)));
    OnCentreLine(C);
    front.Set(ParallelLeft, Meet(front.Stored(Apex), LeftGeneratorSlope(front), {0, P[C].z}, 0).x, P[C].z);
    front.Set(Point3, 2 * AxisX - P[ParallelLeft].x, P[C].z);
    OnCentreLine(Point3);
    plan.Set(Point4, P[C].x, PlanCentreY - SectionAxisB());
    plan.Set(Point5, P[C].x, PlanCentreY + SectionAxisB());
}

void ConeCentreLines() {
    VerticalCentreLine(ConeAxis);
    HorizontalCentreLine(ConeAxis, PlanCentreY);
}

void FrontalOutline(const View& front) {
    front.Path({Pt{AxisX - Radius, ProjectionAxisY}, front.Stored(Apex), Pt{AxisX + Radius, ProjectionAxisY},
                Pt{AxisX - Radius, ProjectionAxisY}});
}

// The traces of a plane: f0'' down to the axis, h0' upright below it.
void ConeTraces(const View& front) {
    front.Path(OutlinePen,
               {front.Stored(FTraceEnd), front.Stored(TracesMeet), Pt{front.Stored(TracesMeet).x, PlanTraceBottom}});
}

void TraceAndApexLabels(const View& plan, const View& front) {
    const double hX = front.Stored(TracesMeet).x;
    front.Labels(23, Times, Italic, {{FTraceEnd, 8, -9, "f''"}});
    plan.Labels(23, Times, Italic, {FreeLabel{{hX, PlanTraceNameY}, -27, 0, "h'"}});
    front.Labels(14, Times, Regular, {{FTraceEnd, 15, 6, "0"}});
    plan.Labels(14, Times, Regular, {FreeLabel{{hX, PlanTraceIndexY}, -15, 0, "0"}});
    plan.Labels(19, Times, Italic, {{Apex, 6, 3, "S'"}});
    front.Labels(19, Times, Italic, {{Apex, 7, -11, "S''"}});
}

void ConeBase() { plan.Ellipse(PlanCentre(), Radius, Radius); }

// The start of each plane: the cone and its base, the traces, the centre
// lines and the labels.
void ConeFrame(const View& plan, const View& front) {
    ClearScreen();
    FigureProjectionAxis();
    Select(OutlinePen);
    FrontalOutline(front);
    ConeBase();
    ConeTraces(front);
    ConeCentreLines();
    TraceAndApexLabels(plan, front);
}

// 1'' and 2'' of the second plane, with 1', 2' below them.
void MarksOfAxisEnds() {
    front.Dots(ThinPen(Red), NoBrush, {Point1});
    front.Dots(ThinPen(Red), NoBrush, {Point2});
    plan.Dots(ThinPen(Red), NoBrush, {Point1});
    plan.Dots(ThinPen(Red), NoBrush, {Point2});
}

// The parallel through C, from ParallelLeft to 3''.
void ConeParallel() { front.Line(ParallelPen, ParallelLeft, Point3); }

// Lines that pages 4 and 5 print again in grey: the first case (page 3)
// and the first paragraph of the second case (page 4).
const TextLine FirstCase[] = {
    {440, 20, "Если секущая плоскость проходит через вер-"},
    {422, 40, "шину конуса,  она пересекает его по прямоли-"},
    {422, 60, "нейным образующим."},
};
const TextLine SecondCase[] = {
    {440, 90, "Если секущая плоскость не проходит через"},
    {420, 110, "вершину прямого кругового конуса и пересека-"},
    {420, 130, "ет все его образующие,  в сечении получается"},
    {420, 150, "эллипс."},
};
const TextLine SecondCaseMore[] = {
    {440, 170, "На рис. показано построение горизонтальной"},
    {421, 190, "проекции эллиптического среза прямого круго-"},
    {420, 210, "вого  конуса  фронтально проецирующей плос-"},
    {420, 230, "костью."},
};

const PageDescription Page3 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = FirstCase,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page3);

// Page 4: the first case again in grey, the second in black; page 5: the
// first paragraph of the second case in grey, and grey stays current.
// clang-format off
const PageBlock SecondCaseBlack[] = {{PageHeight, BlackText, SecondCase},
                                     {PageHeight, BlackText, SecondCaseMore}};
// clang-format on
const PageDescription Page4 = {.height = PageHeight,
                               .colour = DarkGreyText,
                               .lines = FirstCase,
                               .blocks = SecondCaseBlack,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page4);

const PageDescription Page5 = {.height = PageHeight,
                               .colour = DarkGreyText,
                               .lines = SecondCase,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page5);

}  // namespace

double SectionAxisA() { return (cone::EllipseCase[Point2].x - cone::EllipseCase[Point1].x) / 2; }
double ParallelRadius() { return ConeAxis.x - cone::EllipseCase[ParallelLeft].x; }
double SectionAxisB() { return HalfChordAt(ParallelRadius(), ConeAxis.x - cone::EllipseCase[C].x); }

// ---------------------------------------------- a plane through the apex
void GivenConeAndPlaneThroughApex() {
    Construct();
    ConeFrame(trianglePlan, triangleFront);
    Text3_15Page3();
}

void GeneratorsInPlan() {
    const View &plan = trianglePlan, &front = triangleFront;
    plan.Line(OutlinePen, Apex, Generator1);
    plan.Line(Apex, Generator2);
    plan.Dots(ThinPen(Red), NoBrush, {Apex});
    plan.Dots(ThinPen(Red), NoBrush, {Generator1});
    plan.Dots(ThinPen(Red), NoBrush, {Generator2});
    front.Dots(ThinPen(Red), NoBrush, {TracesMeet});
    front.Dots(ThinPen(Red), NoBrush, {Apex});
    plan.Labels(16, Times, Regular, {{Generator2, 11, -9, "2'"}, {Generator1, 11, -9, "1'"}});
    front.Labels(16, Times, Regular, {{TracesMeet, 7, 3, "1''"}});
}

// The triangle filled: the base's part behind it and the outline it crosses
// are wiped, and drawn again around the fill.
void TriangleSectionAnswer() {
    const View &plan = trianglePlan, &front = triangleFront;
    const Pt baseLeft{AxisX - Radius, ProjectionAxisY}, baseRight{AxisX + Radius, ProjectionAxisY};
    Select(ErasePen);
    Select(ColorBrush(White));
    plan.Rectangle(Pt{AxisX - Radius, TriangleCase[Generator2].y}, plan.Stored(Generator1));
    front.Line(baseLeft, front.Stored(Apex));
    front.Line(baseLeft, baseRight);
    Select(OutlinePen);
    Select(LavenderGreyBrush);
    plan.Polygon({Apex, Generator1, Generator2});
    front.Line(front.Stored(TracesMeet), baseRight);
    HorizontalCentreLine(ConeAxis, PlanCentreY);
    Select(CutPen);
    Select(ColorBrush(White));
    plan.Ellipse(PlanCentre(), Radius, Radius);
    front.Path({front.Stored(TracesMeet), baseLeft, front.Stored(Apex)});
    plan.Dots(ThinPen(Red), NoBrush, {Apex});
    plan.Dots(ThinPen(Red), NoBrush, {Generator1});
    plan.Dots(ThinPen(Red), NoBrush, {Generator2});
    front.Dots(ThinPen(Red), NoBrush, {TracesMeet});
    front.Dots(ThinPen(Red), NoBrush, {Apex});
}

// ------------------------------------------ a plane cutting an ellipse
void PlaneMeetingEveryGenerator() {
    ConeFrame(plan, front);
    Text3_15Page4();
}

void MajorAxisEndsInFront() {
    front.Dots(ThinPen(Red), NoBrush, {Point1});
    front.Dots(ThinPen(Red), NoBrush, {Point2});
    front.Labels(16, Times, Regular, {{Point1, -15, -16, "1''"}, {Point2, 9, -8, "2''"}});
}

void MajorAxisInPlan() {
    Select(EmeraldPen);
    TwoViewLink(front, plan, Point1);
    TwoViewLink(front, plan, Point2);
    plan.Line(AxisLinePen, Point1, Point2);
    MarksOfAxisEnds();
    plan.Labels(16, Times, Regular, {{Point1, 5, -17, "1'"}, {Point2, 5, -17, "2'"}});
}

void SectionCentreOfCone() {
    ConeParallel();
    front.Dots(ThinPen(Red), NoBrush, {C});
    front.Labels(19, Times, Italic, {{C, 5, 3, "C''"}});
}

void PointThreeOnParallel() {
    TwoViewLink(EmeraldPen, front, plan, Point3);
    ConeParallel();
    plan.Ellipse(PlanCentre(), ParallelRadius(), ParallelRadius());
    Select(SmallMarkPen);
    front.Dots({front.Stored(Point3)}, 2);
    plan.Dots({plan.Stored(Point3)}, 2);
    front.Dots(ThinPen(Red), NoBrush, {C});
    front.Labels(16, Times, Regular, {{Point3, 4, -16, "3''"}});
    plan.Labels(16, Times, Regular, {{Point3, 5, -16, "3'"}});
}

void MinorAxisOnParallel() {
    front.Line(EmeraldPen, front.Stored(C), plan.Stored(Point4));
    plan.Line(AxisLinePen, Point4, Point5);
    plan.Dots(ThinPen(Red), NoBrush, {Point4});
    plan.Dots(ThinPen(Red), NoBrush, {Point5});
    front.Dots(ThinPen(Red), NoBrush, {C});
    plan.Dots(ThinPen(Red), NoBrush, {C});
    plan.Labels(19, Times, Italic, {{C, 5, -21, "C'"}});
    plan.Labels(16, Times, Regular, {{Point4, -14, -16, "4'"}, {Point5, -14, 3, "5'"}});
}

void ConeSectionEllipse() {
    Select(OutlinePen);
    plan.Ellipse(plan.Stored(C), SectionAxisA(), SectionAxisB());
    plan.Dots(ThinPen(Red), NoBrush, {Point4});
    plan.Dots(ThinPen(Red), NoBrush, {Point5});
    plan.Dots(ThinPen(Red), NoBrush, {Point1});
    plan.Dots(ThinPen(Red), NoBrush, {Point2});
    front.Dots(ThinPen(Red), NoBrush, {C});
}

void ConeSectionAnswer() {
    ClearScreen();
    FigureProjectionAxis();
    Select(OutlinePen);
    Select(LavenderGreyBrush);
    plan.FilledEllipse(plan.Stored(C), SectionAxisA(), SectionAxisB());
    ConeBase();
    ConeTraces(front);
    front.Path({front.Stored(Point1), Pt{AxisX - Radius, ProjectionAxisY}, Pt{AxisX + Radius, ProjectionAxisY},
                front.Stored(Point2)});
    front.Path(CutPen, {Point1, Apex, Point2});
    ConeCentreLines();
    Text3_15Page5();
}

}  // namespace sections_of_revolution

void Text3_15Page3() { PrintPage(sections_of_revolution::Page3); }

void Text3_15Page4() { PrintPage(sections_of_revolution::Page4); }

void Text3_15Page5() { PrintPage(sections_of_revolution::Page5); }

// Illustration 3.15, steps 20-30: a right circular cone standing on the
// horizontal plane, cut by two frontally projecting planes.  Through the
// apex the section is the triangle of two generators (steps 20-22); a plane
// meeting every generator cuts an ellipse, whose major axis 12 lies in the
// frontal plane of symmetry and whose minor axis comes from the parallel
// through the centre C (steps 23-30).
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace ill3_15 {
namespace {

constexpr Pen CutPen = ThinPen(DarkBlue);
constexpr Pen AxisLinePen = ThinPen(Red);
constexpr Pen ParallelPen = ThickPen(Teal);
constexpr Pen SmallMarkPen = ThinPen(Teal);

// The second plane's frontal trace and the cone's two outline generators
// in the front view (step 23).
double TraceSlope, LeftGeneratorSlope, RightGeneratorSlope;


// The point table.  Both planes: the traces meet at the x of TracesMeet,
// f0'' ends at FTraceEnd.
enum : int { TracesMeet, FTraceEnd };
// The plane through the apex cuts the base in 1' and 2', which stand at
// the x of TracesMeet: 1' at its y, 2' at the y of FTraceEnd.
namespace ApexPlaneScene {
constexpr int Point1 = TracesMeet, Point2 = FTraceEnd;
}
// The plane cutting an ellipse: Point1 and Point2 (1'' and 2'') end the
// major axis; the parallel through C runs from the x of ParallelLeft to
// that of Point3 (3''), at the height kept in the z of C; the ends 4' and
// 5' of the minor axis keep their y in Point4 and Point5.
namespace EllipseScene {
enum : int { Point1 = 2, Point2, ParallelLeft, Point3 };
constexpr int C = ParallelLeft, Point4 = ParallelLeft, Point5 = Point3;
}  // namespace EllipseScene

double ConeRx() { return FigureRadius * ScaleX; }
double ConeRy() { return FigureRadius * ScaleY; }

void ConeCentreLines() {
    VerticalCentreLine();
    HorizontalCentreLine(PlanCentreY);
}

void FrontalOutline() {
    Path({{AxisX - ConeRx(), OriginY}, {AxisX, FigureTopY}, {AxisX + ConeRx(), OriginY}, {AxisX - ConeRx(), OriginY}});
}

void ConeTraces() {
    Path(OutlinePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {tx[TracesMeet], OriginY}, {tx[TracesMeet], 550 * ScaleY}});
}

void TraceAndApexLabels() {
    LabelFont(23, Times, Italic);
    Label(tx[FTraceEnd], tz[FTraceEnd], 8, -9, "f ''");
    TextAt(Trunc(tx[TracesMeet] - 27 * ScaleX), Trunc(530 * ScaleY), "h '");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    Label(tx[FTraceEnd], tz[FTraceEnd], 15, 6, "0");
    TextAt(Trunc(tx[TracesMeet] - 15 * ScaleX), Trunc(540 * ScaleY + 3 * ScaleY), "0");
    ReleaseFont();
    Labels(19, Times, Italic, {{AxisX, PlanCentreY, 6, 3, "S'"}, {AxisX, FigureTopY, 7, -11, "S''"}});
}

// Horizontal views are drawn with their widths in ScaleX, like the frontal
// outline above them, and their depths in ScaleY: on a 4:3 window circles,
// on a wider one ellipses, so that the section stays inside the base.
double DepthFactor() { return static_cast<double>(ScaleY) / ScaleX; }

void ConeBase() { EllipseOutline({AxisX, PlanCentreY}, ConeRx(), ConeRy()); }

// The start of each plane: the cone and its base, the traces, the centre
// lines and the labels.
void ConeFrame() {
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    FrontalOutline();
    ConeBase();
    ConeTraces();
    ConeCentreLines();
    TraceAndApexLabels();
}

// 1'' and 2'' of the second plane, with 1', 2' below them; C'' at
// (CentreCX, tz[C]); the parallel through C from ParallelLeft to Point3.
void MarksOfAxisEnds() {
    using namespace EllipseScene;
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], tz[Point1]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point2], tz[Point2]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], PlanCentreY}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point2], PlanCentreY}});
}

void ConeParallel() {
    using namespace EllipseScene;
    Select(ParallelPen);
    DrawLine(tx[ParallelLeft], tz[C], tx[Point3], tz[C]);
}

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
                               .runs = SecondCaseBlack,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page4);

const PageDescription Page5 = {.height = PageHeight,
                               .colour = DarkGreyText,
                               .lines = SecondCase,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page5);

}  // namespace

// ---------------------------------------------- a plane through the apex
void GivenConeAndPlaneThroughApex() {
    FigureRadius = 120;
    tx[TracesMeet] = AxisX - 85 * ScaleX;
    const double planeTrace = (FigureTopY - OriginY) / (AxisX - tx[TracesMeet]);
    tx[FTraceEnd] = AxisX + 15 * ScaleX;
    tz[FTraceEnd] = (tx[FTraceEnd] - tx[TracesMeet]) * planeTrace + OriginY;
    ConeFrame();
    Text3_15Page3();
}

void GeneratorsInPlan() {
    using namespace ApexPlaneScene;
    const double halfChord = std::sqrt(FigureRadius * FigureRadius -
                                       (tx[Point1] - AxisX) * (tx[Point1] - AxisX) / (ScaleX * ScaleX)) *
                             ScaleY;
    ty[Point1] = PlanCentreY + halfChord;
    ty[Point2] = PlanCentreY - halfChord;
    Select(OutlinePen);
    DrawLine(AxisX, PlanCentreY, tx[Point1], ty[Point1]);
    DrawLine(AxisX, PlanCentreY, tx[Point1], ty[Point2]);
    Dots(ThinPen(Red), NoBrush, {{AxisX, PlanCentreY}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], ty[Point2]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], OriginY}});
    Dots(ThinPen(Red), NoBrush, {{AxisX, FigureTopY}});
    Labels(16, Times, Regular,
           {{tx[Point1], ty[Point2], 11, -9, "2'"},
            {tx[Point1], ty[Point1], 11, -9, "1'"},
            {tx[Point1], OriginY, 7, 3, "1''"}});
}

void TriangleSectionAnswer() {
    using namespace ApexPlaneScene;
    const POINT section[3] = {{Trunc(AxisX), Trunc(PlanCentreY)},
                              {Trunc(tx[Point1]), Trunc(ty[Point1])},
                              {Trunc(tx[Point1]), Trunc(ty[Point2])}};
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawRectangle(Trunc(AxisX - ConeRx()), Trunc(ty[Point2]), Trunc(tx[Point1]), Trunc(ty[Point1]));
    DrawLine(AxisX - ConeRx(), OriginY, AxisX, FigureTopY);
    DrawLine(AxisX - ConeRx(), OriginY, AxisX + ConeRx(), OriginY);
    Select(OutlinePen);
    Select(LavenderGreyBrush);
    DrawPolygon(section, 3);
    DrawLine(tx[Point1], OriginY, AxisX + ConeRx(), OriginY);
    HorizontalCentreLine(PlanCentreY);
    Select(CutPen);
    Select(ColorBrush(White));
    EllipseOutline({AxisX, PlanCentreY}, ConeRx(), ConeRy());
    Path({{tx[Point1], OriginY}, {AxisX - ConeRx(), OriginY}, {AxisX, FigureTopY}});
    Dots(ThinPen(Red), NoBrush, {{AxisX, PlanCentreY}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], ty[Point2]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], OriginY}});
    Dots(ThinPen(Red), NoBrush, {{AxisX, FigureTopY}});
}

// ------------------------------------------ a plane cutting an ellipse
void PlaneMeetingEveryGenerator() {
    using namespace EllipseScene;
    FigureTopY = 30 * ScaleY;
    tx[TracesMeet] = 110 * ScaleX;
    tx[FTraceEnd] = 350 * ScaleX;
    tz[FTraceEnd] = 40 * ScaleY;
    TraceSlope = (40 * ScaleY - OriginY) / (tx[FTraceEnd] - tx[TracesMeet]);
    LeftGeneratorSlope = (FigureTopY - OriginY) / ConeRx();
    RightGeneratorSlope = -(FigureTopY - OriginY) / ConeRx();
    ConeFrame();
    Text3_15Page4();
}

void MajorAxisEndsInFront() {
    using namespace EllipseScene;
    const Pt point1Front = IntersectLines({AxisX, FigureTopY}, LeftGeneratorSlope, {tx[TracesMeet], OriginY},
                                          TraceSlope);
    tx[Point1] = point1Front.x;
    tz[Point1] = point1Front.y;
    const Pt point2Front = IntersectLines({AxisX, FigureTopY}, RightGeneratorSlope, {tx[TracesMeet], OriginY},
                                          TraceSlope);
    tx[Point2] = point2Front.x;
    tz[Point2] = point2Front.y;
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], tz[Point1]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point2], tz[Point2]}});
    Labels(16, Times, Regular, {{tx[Point1], tz[Point1], -15, -16, "1''"}, {tx[Point2], tz[Point2], 9, -8, "2''"}});
}

void MajorAxisInPlan() {
    using namespace EllipseScene;
    SectionAxisA = (tx[Point2] - tx[Point1]) / 2;
    CentreCX = (tx[Point1] + tx[Point2]) / 2;
    tz[C] = (tz[Point1] + tz[Point2]) / 2;
    Select(EmeraldPen);
    DrawLine(tx[Point1], tz[Point1], tx[Point1], PlanCentreY);
    DrawLine(tx[Point2], tz[Point2], tx[Point2], PlanCentreY);
    Select(AxisLinePen);
    DrawLine(tx[Point1], PlanCentreY, tx[Point2], PlanCentreY);
    MarksOfAxisEnds();
    Labels(16, Times, Regular, {{tx[Point1], PlanCentreY, 5, -17, "1'"}, {tx[Point2], PlanCentreY, 5, -17, "2'"}});
}

void SectionCentreOfCone() {
    using namespace EllipseScene;
    const Pt parallelLeft = IntersectLines({AxisX, FigureTopY}, LeftGeneratorSlope, {0, tz[C]}, 0);
    tx[ParallelLeft] = parallelLeft.x;
    tx[Point3] = 2 * AxisX - tx[ParallelLeft];
    ParallelRadius = AxisX - tx[ParallelLeft];
    ConeParallel();
    Dots(ThinPen(Red), NoBrush, {{CentreCX, tz[C]}});
    Labels(19, Times, Italic, {{CentreCX, tz[C], 5, 3, "C''"}});
}

void PointThreeOnParallel() {
    using namespace EllipseScene;
    Select(EmeraldPen);
    DrawLine(tx[Point3], tz[C], tx[Point3], PlanCentreY);
    ConeParallel();
    EllipseOutline({AxisX, PlanCentreY}, ParallelRadius, ParallelRadius * DepthFactor());
    Select(SmallMarkPen);
    Dot(tx[Point3], tz[C], 2);
    Dot(tx[Point3], PlanCentreY, 2);
    Dots(ThinPen(Red), NoBrush, {{CentreCX, tz[C]}});
    Labels(16, Times, Regular, {{tx[Point3], tz[C], 4, -16, "3''"}, {tx[Point3], PlanCentreY, 5, -16, "3'"}});
}

void MinorAxisOnParallel() {
    using namespace EllipseScene;
    SectionAxisB = std::sqrt(ParallelRadius * ParallelRadius - (AxisX - CentreCX) * (AxisX - CentreCX)) * DepthFactor();
    ty[Point4] = PlanCentreY - SectionAxisB;
    ty[Point5] = PlanCentreY + SectionAxisB;
    Select(EmeraldPen);
    DrawLine(CentreCX, tz[C], CentreCX, ty[Point4]);
    Select(AxisLinePen);
    DrawLine(CentreCX, ty[Point4], CentreCX, ty[Point5]);
    Dots(ThinPen(Red), NoBrush, {{CentreCX, ty[Point4]}});
    Dots(ThinPen(Red), NoBrush, {{CentreCX, ty[Point5]}});
    Dots(ThinPen(Red), NoBrush, {{CentreCX, tz[C]}});
    Dots(ThinPen(Red), NoBrush, {{CentreCX, PlanCentreY}});
    Labels(19, Times, Italic, {{CentreCX, PlanCentreY, 5, -21, "C'"}});
    Labels(16, Times, Regular, {{CentreCX, ty[Point4], -14, -16, "4'"}, {CentreCX, ty[Point5], -14, 3, "5'"}});
}

void ConeSectionEllipse() {
    using namespace EllipseScene;
    Select(OutlinePen);
    EllipseOutline({CentreCX, PlanCentreY}, SectionAxisA, SectionAxisB);
    Dots(ThinPen(Red), NoBrush, {{CentreCX, ty[Point4]}});
    Dots(ThinPen(Red), NoBrush, {{CentreCX, ty[Point5]}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point1], PlanCentreY}});
    Dots(ThinPen(Red), NoBrush, {{tx[Point2], PlanCentreY}});
    Dots(ThinPen(Red), NoBrush, {{CentreCX, tz[C]}});
}

void ConeSectionAnswer() {
    using namespace EllipseScene;
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    Select(LavenderGreyBrush);
    FilledEllipse(CentreCX, PlanCentreY, SectionAxisA, SectionAxisB);
    ConeBase();
    ConeTraces();
    Path(
        {{tx[Point1], tz[Point1]}, {AxisX - ConeRx(), OriginY}, {AxisX + ConeRx(), OriginY}, {tx[Point2], tz[Point2]}});
    Path(CutPen, {{tx[Point1], tz[Point1]}, {AxisX, FigureTopY}, {tx[Point2], tz[Point2]}});
    ConeCentreLines();
    Text3_15Page5();
}

}  // namespace ill3_15

void Text3_15Page3() { PrintPage(ill3_15::Page3); }

void Text3_15Page4() { PrintPage(ill3_15::Page4); }

void Text3_15Page5() { PrintPage(ill3_15::Page5); }

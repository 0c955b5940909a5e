// Illustration 3.15: plane sections of a sphere, a cylinder and a cone, in
// 31 steps.  This file holds the step function, the figures the three
// problems share, and the sphere (steps 0-6): a frontally projecting plane
// cuts it in a circle, seen as the segment 1''2'' in the frontal view and as
// an ellipse in the horizontal view, with the minor axis 1'2' from the
// linking lines and the major axis 3'4' on the vertical through C'.
// The cylinder and the cone are in illustration3_15_cylinder.cpp and
// illustration3_15_cone.cpp.
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace ill3_15 {

double AxisX = 0, PlanCentreY = 0, FrontCentreY = 0, FigureRadius = 0, FigureTopY = 0;
double SectionAxisA = 0, SectionAxisB = 0, ParallelRadius = 0, CentreCX = 0;

void VerticalCentreLine() {
    Select(CentrePen);
    DrawLine(AxisX, FrontCentreY - (FigureRadius + 5) * ScaleY, AxisX, PlanCentreY + (FigureRadius + 5) * ScaleY);
}

void HorizontalCentreLine(double y) {
    Select(CentrePen);
    DrawLine(AxisX - (FigureRadius + 15) * ScaleX, y, AxisX + (FigureRadius + 15) * ScaleX, y);
}

void FilledEllipse(double cx, double cy, double a, double b) { DrawEllipse(CurveBox::AboutDevice({cx, cy}, a, b)); }

namespace {

constexpr Pen TickPen = ThickPen(Black);

// The cutting plane's traces meet the axis at the x of TracesMeet (off the
// left of the screen) and f0'' ends at FTraceEnd; 1'', 2'', C'' and the
// quarter points Q1, Q2 between them; 1', 2' and C' lie below them on the
// horizontal centre line.
enum : int { TracesMeet, FTraceEnd, P1, P2, C, Q1 = 14, Q2 };

void SphereOutlines() {
    Select(OutlinePen);
    EllipseOutline({AxisX, PlanCentreY}, FigureRadius * ScaleY);
    EllipseOutline({AxisX, FrontCentreY}, FigureRadius * ScaleY);
}

void SectionTrace() {
    Select(OutlinePen);
    DrawLine(tx[P1], tz[P1], tx[P2], tz[P2]);
}

void CentreLinesOfSphere() {
    VerticalCentreLine();
    HorizontalCentreLine(FrontCentreY);
    HorizontalCentreLine(PlanCentreY);
}

void LabelsOfCentreO() {
    Labels(19, Times, Italic, {{AxisX, PlanCentreY, -20, 3, "O'"}, {AxisX, FrontCentreY, -24, 3, "O''"}});
}

// The cap of the frontal circle above the plane goes white.
void CapRemoval() {
    Select(ThinErasePen);
    Select(ColorBrush(White));
    DrawRectangle(Trunc(tx[P1]), Trunc(tz[P1] + 5 * ScaleY), Trunc(tx[P2]), 0);
}

// A tick centred on (x, y), reaching (dx, dy) design units to either side.
void CentredTick(double x, double y, double dx, double dy) {
    Select(TickPen);
    Tick({x, y}, -dx, -dy, dx, dy);
}

const TextLine Page1Lines[] = {
    {480, 20, "Если сферу пересекает плоскость, полу-"},
    {460, 40, "чаем  в  любом случае окружность."},
    {480, 60, "Радиус окружности определяется ради-"},
    {461, 80, "усом сферы и расстоянием от центра пос-"},
    {461, 100, "ледней  до  секущей плоскости."},
    {480, 120, "На рис. получен срез сферы фронтально"},
    {460, 140, "проецирующей плоскостью.  На горизон-"},
    {461, 160, "тальной  плоскости проекций срез виден"},
    {461, 180, "как эллипс."},
};
const PageDescription Page1 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page1);

}  // namespace

void GivenSphere() {
    SetCaption("    3.15  Сечение  плоскостью  сферы,  цилиндра,  конуса");
    FigureRadius = 130;
    OriginY = 285 * ScaleY;
    OriginX = 440 * ScaleX;
    PlanCentreY = (FigureRadius + 10) * ScaleY + OriginY;
    FrontCentreY = OriginY - (FigureRadius + 10) * ScaleY;
    AxisX = 220 * ScaleX;
    tx[TracesMeet] = -230 * ScaleX;
    tx[FTraceEnd] = 230 * ScaleX;
    tz[FTraceEnd] = 25 * ScaleY;
    const double planeTrace = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - tx[TracesMeet]);
    const Crossings points12Front = IntersectLineCircle({AxisX, FrontCentreY}, FigureRadius * ScaleY,
                                                        {tx[TracesMeet], OriginY}, planeTrace);
    tx[P1] = points12Front.a.x;
    tz[P1] = points12Front.a.y;
    tx[P2] = points12Front.b.x;
    tz[P2] = points12Front.b.y;
    ProjectionAxis(OriginX, AxisPen);
    SphereOutlines();
    SectionTrace();
    CentreLinesOfSphere();
    SelectTextColour(BlackText);
    LabelsOfCentreO();
    Text3_15Page1();
}

void CapRemoved() {
    CapRemoval();
    SectionTrace();
    VerticalCentreLine();
}

void SectionEndsOneAndTwo() {
    Select(LinkPen);
    DrawLine(tx[P1], tz[P1], tx[P1], PlanCentreY);
    DrawLine(tx[P2], tz[P2], tx[P2], PlanCentreY);
    Select(PointPen);
    DrawLine(tx[P1], PlanCentreY, tx[P2], PlanCentreY);
    for (int k : {P1, P2}) Dots(PointPen, NoBrush, {{tx[k], tz[k]}});
    for (int k : {P1, P2}) Dots(PointPen, NoBrush, {{tx[k], PlanCentreY}});
    Labels(16, Times, Regular,
           {{tx[P1], tz[P1], -2, -20, "1''"},
            {tx[P2], tz[P2], 5, -15, "2''"},
            {tx[P1], PlanCentreY, 5, -17, "1'"},
            {tx[P2], PlanCentreY, -15, -17, "2'"}});
}

void SectionCentreC() {
    tx[C] = (tx[P1] + tx[P2]) / 2;
    tz[C] = (tz[P1] + tz[P2]) / 2;
    tx[Q1] = (tx[P1] + tx[C]) / 2;
    tz[Q1] = (tz[P1] + tz[C]) / 2;
    tx[Q2] = (tx[C] + tx[P2]) / 2;
    tz[Q2] = (tz[C] + tz[P2]) / 2;
    CentredTick(tx[Q1], tz[Q1], 2, 6);
    CentredTick(tx[Q2], tz[Q2], 2, 6);
    Select(LinkPen);
    DrawLine(tx[C], tz[C], tx[C], PlanCentreY);
    Dots(PointPen, NoBrush, {{tx[C], tz[C]}});
    Dots(PointPen, NoBrush, {{tx[C], PlanCentreY}});
    Labels(19, Times, Italic, {{tx[C], tz[C], -5, -22, "C''"}, {tx[C], PlanCentreY, 5, -19, "C'"}});
}

void MinorAxisOfSectionEllipse() {
    SectionAxisA = tx[C] - tx[P1];
    // Kept at 0.92 of the half-length of 1''2'' as the drawing has it.
    SectionAxisB = 0.92 * std::sqrt((tz[C] - tz[P1]) * (tz[C] - tz[P1]) + SectionAxisA * SectionAxisA);
    ty[Q1] = PlanCentreY - SectionAxisB / 2;
    ty[Q2] = PlanCentreY + SectionAxisB / 2;
    Select(PointPen);
    DrawLine(tx[C], PlanCentreY - SectionAxisB, tx[C], PlanCentreY + SectionAxisB);
    Dots(PointPen, NoBrush, {{tx[C], PlanCentreY - SectionAxisB}});
    Dots(PointPen, NoBrush, {{tx[C], PlanCentreY + SectionAxisB}});
    Dots(PointPen, NoBrush, {{tx[C], PlanCentreY}});
    CentredTick(tx[C], ty[Q1], 6, 4);
    CentredTick(tx[C], ty[Q2], 6, 4);
    Labels(16, Times, Regular,
           {{tx[C], PlanCentreY - SectionAxisB, 5, -20, "4'"}, {tx[C], PlanCentreY + SectionAxisB, -2, 3, "3'"}});
}

void SectionEllipseInPlan() {
    Select(OutlinePen);
    EllipseOutline({tx[C], PlanCentreY}, SectionAxisA, SectionAxisB);
    Dots(PointPen, NoBrush, {{tx[C], PlanCentreY - SectionAxisB}});
    Dots(PointPen, NoBrush, {{tx[C], PlanCentreY + SectionAxisB}});
    Dots(PointPen, NoBrush, {{tx[P1], PlanCentreY}});
    Dots(PointPen, NoBrush, {{tx[P2], PlanCentreY}});
}

void SphereAnswer() {
    SectionAxisB = 1.01 * SectionAxisB;
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    SphereOutlines();
    CapRemoval();
    SectionTrace();
    Select(LavenderGreyBrush);
    FilledEllipse(tx[C], PlanCentreY, SectionAxisA, SectionAxisB);
    Select(ColorBrush(White));
    CentreLinesOfSphere();
    LabelsOfCentreO();
    Text3_15Page1();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenSphere, CapRemoved, SectionEndsOneAndTwo, SectionCentreC, MinorAxisOfSectionEllipse, SectionEllipseInPlan, SphereAnswer, GivenCylinder, GeneratorsOfProjectingSection, GeneratorsInFront, ProjectingSectionAnswer, PlaneInGeneralPosition, FrontalTraceOnCylinder, SectionPointsOneAndTwo,
    LinksOfPointsOneAndTwo, PointThreeByFrontal, PointFourByFrontal, PointsFiveAndSixByFrontal, PointSevenByFrontal, SectionCurveThroughFoundPoints, GivenConeAndPlaneThroughApex, GeneratorsInPlan, TriangleSectionAnswer, PlaneMeetingEveryGenerator, MajorAxisEndsInFront, MajorAxisInPlan,
    SectionCentreOfCone, PointThreeOnParallel, MinorAxisOnParallel, ConeSectionEllipse, ConeSectionAnswer,
};
// clang-format on

}  // namespace ill3_15

void Text3_15Page1() { PrintPage(ill3_15::Page1); }

void Illustration3_15() { RunStep(ill3_15::Steps); }

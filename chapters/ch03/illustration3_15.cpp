// Illustration 3.15: plane sections of a sphere, a cylinder and a cone.
// This file holds the step function, the figures the three problems share,
// and the sphere: a frontally projecting plane
// cuts it in a circle, seen as the segment 1''2'' in the frontal view and as
// an ellipse in the horizontal view, with the minor axis 1'2' from the
// linking lines and the major axis 3'4' on the vertical through C'.
// The cylinder and the cone are in illustration3_15_cylinder.cpp and
// illustration3_15_cone.cpp.
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace sections_of_revolution {

namespace {

constexpr Pen TickPen = ThickPen(Black);

// The sphere's construction in design units: O'' and O', the centres of its
// frontal and horizontal views on the vertical axis; the cutting plane's
// traces meet the projection axis at TracesMeet (off the left of the screen)
// and f0'' ends at FTraceEnd; 1'', 2'', C'' and the quarter points Q1, Q2
// between them on the trace.  1', 2' and C' lie below them at the level of
// O'; MinorEnd4 and MinorEnd3 are 4' and 3', the ends of the section's axis
// on the vertical through C'.
enum : int { FrontO, PlanO, TracesMeet, FTraceEnd, P1, P2, C, Q1, Q2, MinorEnd4, MinorEnd3, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

// The cutting plane's traces meet the projection axis this far left of the
// screen's edge; f0'' ends at a given point.  The section's semi-axis along
// the vertical through C' is kept at this share of the half-length of
// 1''2'' as the drawing has it, and the answer fills it a little wider.
constexpr double TracesMeetX = -230;
constexpr Pt GivenFTraceEnd = {230, 25};
constexpr double SemiAxisBShare = 0.92, AnswerSemiAxisBGrowth = 1.01;

// O'' and O' on the sphere's axis; 1'' and 2'' where the trace cuts the
// frontal outline; C'' their midpoint and the quarter points between; 4'
// and 3' on the vertical through C', the section's semi-axis B above and
// below O'.
void Construct() {
    d.Set(FrontO, SphereAxis.x, FrontCentreY);
    d.Set(PlanO, SphereAxis.x, PlanCentreY);
    d.Set(TracesMeet, TracesMeetX, ProjectionAxisY);
    d.Set(FTraceEnd, GivenFTraceEnd);
    const Crossings points12Front = LineMeetsCircle(d.Stored(FrontO), SphereRadius, d.Stored(TracesMeet),
                                                    d.Slope(TracesMeet, FTraceEnd));
    d.Set(P1, points12Front.a);
    d.Set(P2, points12Front.b);
    d.Set(C, Midpoint(d.Stored(P1), d.Stored(P2)));
    d.Set(Q1, Midpoint(d.Stored(P1), d.Stored(C)));
    d.Set(Q2, Midpoint(d.Stored(C), d.Stored(P2)));
    d.Set(MinorEnd4, P[C].x, P[PlanO].y - SphereSectionB());
    d.Set(MinorEnd3, P[C].x, P[PlanO].y + SphereSectionB());
}

// The horizontal view of a point of the trace: below it at the level of O'.
Pt InPlan(int k) { return {P[k].x, P[PlanO].y}; }

void SphereOutlines() {
    Select(OutlinePen);
    d.Circle(d.Stored(PlanO), SphereRadius);
    d.Circle(d.Stored(FrontO), SphereRadius);
}

void SectionTrace() { d.Line(OutlinePen, P1, P2); }

void CentreLinesOfSphere() {
    VerticalCentreLine(SphereAxis);
    HorizontalCentreLine(SphereAxis, P[FrontO].y);
    HorizontalCentreLine(SphereAxis, P[PlanO].y);
}

void LabelsOfCentreO() { d.Labels(19, Times, Italic, {{PlanO, -20, 3, "O'"}, {FrontO, -24, 3, "O''"}}); }

// The cap of the frontal circle above the plane goes white.
void CapRemoval() {
    Select(ThinErasePen);
    Select(ColorBrush(White));
    d.Rectangle(Pt{P[P1].x, P[P1].y + 5}, Pt{P[P2].x, 0});
}

// A tick centred on the design point p, reaching (dx, dy) design units to
// either side.
void CentredTick(Pt p, double dx, double dy) {
    Select(TickPen);
    d.Tick(p, -dx, -dy, dx, dy);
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

double SphereSectionA() { return P[C].x - P[P1].x; }
double SphereSectionB() {
    const double a = SphereSectionA();
    return SemiAxisBShare * std::sqrt((P[C].y - P[P1].y) * (P[C].y - P[P1].y) + a * a);
}
double SphereAnswerSectionB() { return AnswerSemiAxisBGrowth * SphereSectionB(); }

void VerticalCentreLine(FigureAxis axis) {
    d.Line(CentrePen, Pt{axis.x, FrontCentreY - (axis.radius + 5)}, Pt{axis.x, PlanCentreY + (axis.radius + 5)});
}

void HorizontalCentreLine(FigureAxis axis, double y) {
    d.Line(CentrePen, Pt{axis.x - (axis.radius + 15), y}, Pt{axis.x + (axis.radius + 15), y});
}

void FigureProjectionAxis() { d.ProjectionAxis(ProjectionAxisY, ProjectionAxisRight, AxisPen); }

void GivenSphere() {
    SetCaption("    3.15  Сечение  плоскостью  сферы,  цилиндра,  конуса");
    Construct();
    FigureProjectionAxis();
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
    VerticalCentreLine(SphereAxis);
}

void SectionEndsOneAndTwo() {
    Select(LinkPen);
    for (int k : {P1, P2}) d.Line(d.Stored(k), InPlan(k));
    d.Line(PointPen, InPlan(P1), InPlan(P2));
    d.Dots(PointPen, NoBrush, {P1, P2});
    d.Dots(PointPen, NoBrush, {InPlan(P1), InPlan(P2)});
    d.Labels(16, Times, Regular, {{P1, -2, -20, "1''"}, {P2, 5, -15, "2''"}});
    d.Labels(16, Times, Regular, {FreeLabel{InPlan(P1), 5, -17, "1'"}, FreeLabel{InPlan(P2), -15, -17, "2'"}});
}

void SectionCentreC() {
    CentredTick(d.Stored(Q1), 2, 6);
    CentredTick(d.Stored(Q2), 2, 6);
    d.Line(LinkPen, d.Stored(C), InPlan(C));
    d.Dots(PointPen, NoBrush, {C});
    d.Dots(PointPen, NoBrush, {InPlan(C)});
    d.Labels(19, Times, Italic, {{C, -5, -22, "C''"}});
    d.Labels(19, Times, Italic, {FreeLabel{InPlan(C), 5, -19, "C'"}});
}

void MinorAxisOfSectionEllipse() {
    const double b = SphereSectionB();
    d.Line(PointPen, MinorEnd4, MinorEnd3);
    d.Dots(PointPen, NoBrush, {MinorEnd4, MinorEnd3});
    d.Dots(PointPen, NoBrush, {InPlan(C)});
    CentredTick({P[C].x, P[PlanO].y - b / 2}, 6, 4);
    CentredTick({P[C].x, P[PlanO].y + b / 2}, 6, 4);
    d.Labels(16, Times, Regular, {{MinorEnd4, 5, -20, "4'"}, {MinorEnd3, -2, 3, "3'"}});
}

void SectionEllipseInPlan() {
    Select(OutlinePen);
    d.Ellipse(InPlan(C), SphereSectionA(), SphereSectionB());
    d.Dots(PointPen, NoBrush, {MinorEnd4, MinorEnd3});
    d.Dots(PointPen, NoBrush, {InPlan(P1), InPlan(P2)});
}

void SphereAnswer() {
    ClearScreen();
    FigureProjectionAxis();
    SphereOutlines();
    CapRemoval();
    SectionTrace();
    Select(LavenderGreyBrush);
    d.FilledEllipse(InPlan(C), SphereSectionA(), SphereAnswerSectionB());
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

}  // namespace sections_of_revolution

void Text3_15Page1() { PrintPage(sections_of_revolution::Page1); }

void Illustration3_15() { RunStep(sections_of_revolution::Steps); }

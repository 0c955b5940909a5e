// Chapter 3, items 10-15: the step functions and text pages of the polyhedra
// and surfaces cut by planes and lines (3.10 to 3.15).
#pragma once

#include "chapters/ch03/ch03.h"

// ------------------------------------------------------- step functions
void Illustration3_10();
void Illustration3_11();
void Illustration3_12();
void Illustration3_13();
void Illustration3_14();
void Illustration3_15();

// ------------------------------------------------------------ text pages
void Text3_10Page1();
void Text3_11Page1();
// The points of 3.10 and 3.11 in design units (their illustration file
// says what they are).
namespace pentagonal_pyramid_cut {
enum : int { H0End, A, B, C, D, E, S10, F0End, Section1, Section2, Section3, Section4, Section5, PointCount };
extern PointTable<PointCount> P;
}  // namespace pentagonal_pyramid_cut
namespace line_meets_pyramid {
enum : int { S11, A, B, C, M1, M2, TraceEnd, Section1, Section2, Section3, PM, PN, PointCount };
extern PointTable<PointCount> P;
}  // namespace line_meets_pyramid
void Text3_12Page1();
void Text3_12Page2();
void Text3_12Page3();
// 3.12's points in design units: the apex S and the base ABC, the free
// ends of the traces, 1'' (P1) where f0 meets S''A'' and FC where it meets
// S''C'', 2', K, the points 3' to 6' of the projecting plane through the
// apex (3' on A'C', 4' on A'B', 5' on h0', 6 on f0), 7' and 8', L and M.
namespace pyramid_cut_by_traced_plane {
// clang-format off
enum : int { S, A, B, C, HEnd, FEnd, P1, FC, P2, K, P3, P4, P5, P6, P7, P8, L, M, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace pyramid_cut_by_traced_plane
void Text3_13Page1();
// 3.13's points in design units: the oblique prism's bases ABC and A1B1C1,
// the points 1 to 6 of the broken line, the auxiliary L, N1, N, L1, the right
// prism's vertical edges D, E, F (their plans, their feet on the axis), and
// where the front views of BB1 and CC1 cross the edges D and F.
namespace prisms_meet {
// clang-format off
enum : int { A, B, C, A1, B1, C1, P1, P4, P2, P3, L, N1, N, L1, P5, P6, D, E, F, BB1AtD, CC1AtD, BB1AtF, CC1AtF,
             PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace prisms_meet
void Text3_14Page1();
void Text3_14Page2();
void Text3_14Page3();
void Text3_15Page1();
void Text3_15Page2();
void Text3_15Page3();
void Text3_15Page4();
void Text3_15Page5();

// ------------------------------------------------------------------ 3.14
// 3.14's points in design units: the ends P and Q of the line a, kept by
// all three problems; the cylinder's A and B where a meets it and
// ContourPoint where a'' passes behind its left contour generator; the
// point 1 of the cone's or the sphere's level section, A and B where a
// meets that solid, and Equator1, Equator2 where a' crosses the sphere's
// equator.  The centre of the horizontal views, the radius of the
// surface's base, both set with each surface, and the radius of the circle
// cut by the horizontal plane through the line on the cone and the sphere.
namespace line_meets_surface_of_revolution {
// clang-format off
enum : int { P, Q, CylinderA, CylinderB, ContourPoint, Point1, A, B, Equator1, Equator2, PointCount };
// clang-format on
extern PointTable<PointCount> Points;
// The projection axis's design height; the surfaces' common axis, its plan
// below the projection axis; the cylinder's radius, and the cone's base and
// the sphere's, 15 units more; the radius of the section of the cone or the
// sphere through the line a, from the point 1 of its outline.
constexpr double AxisY = 290, CentreX = 220, PlanCentreY = AxisY + 140;
constexpr double CylinderRadius = 105, ConeBaseRadius = CylinderRadius + 15, SphereRadius = ConeBaseRadius;
double SectionRadius();
}  // namespace line_meets_surface_of_revolution

// ------------------------------------------- 3.15, shared by its three files
// The sphere, the cylinder and the cone each draw their steps; the frame and
// the figures they share live with the sphere.
namespace sections_of_revolution {
// The steps: the sphere's (illustration3_15.cpp), the cylinder's
// (_cylinder.cpp) and the cone's (_cone.cpp), in turn.
void GivenSphere(), CapRemoved(), SectionEndsOneAndTwo(), SectionCentreC(), MinorAxisOfSectionEllipse(),
    SectionEllipseInPlan(), SphereAnswer();
void GivenCylinder(), GeneratorsOfProjectingSection(), GeneratorsInFront(), ProjectingSectionAnswer(),
    PlaneInGeneralPosition(), FrontalTraceOnCylinder(), SectionPointsOneAndTwo(), LinksOfPointsOneAndTwo(),
    PointThreeByFrontal(), PointFourByFrontal(), PointsFiveAndSixByFrontal(), PointSevenByFrontal(),
    SectionCurveThroughFoundPoints();
void GivenConeAndPlaneThroughApex(), GeneratorsInPlan(), TriangleSectionAnswer(), PlaneMeetingEveryGenerator(),
    MajorAxisEndsInFront(), MajorAxisInPlan(), SectionCentreOfCone(), PointThreeOnParallel(), MinorAxisOnParallel(),
    ConeSectionEllipse(), ConeSectionAnswer();
// The projection axis, at the same height for the three figures, and where
// it ends on the right.
constexpr double ProjectionAxisY = 285, ProjectionAxisRight = 440;
// The frame the three figures share, in design units: the plan's centre and
// the front view's (the sphere's centre) stand the same distance below and
// above the projection axis for all three.
constexpr double SphereRadius = 130;
constexpr double PlanCentreY = ProjectionAxisY + (SphereRadius + 10);
constexpr double FrontCentreY = ProjectionAxisY - (SphereRadius + 10);
// A figure's vertical axis: its x and the figure's radius, which the centre
// lines reach past.
struct FigureAxis {
    double x, radius;
};
constexpr FigureAxis SphereAxis = {220, SphereRadius}, CylinderAxis = {250, 90}, ConeAxis = {250, 120};
// The cylinder's top in the front view; the cone's apex stands there for the
// plane through the apex, then lower for the plane cutting an ellipse.
constexpr double CylinderTopY = 50, ApexOfTriangleCase = CylinderTopY, ApexOfEllipseCase = 30;
// The sphere's section in plan, an ellipse: its semi-axis across (from the
// trace), its semi-axis along the vertical through C' as the construction
// finds it and as the answer fills it.
double SphereSectionA();
double SphereSectionB();
double SphereAnswerSectionB();
// The cone's section in plan, an ellipse of semi-axes SectionAxisA (across)
// and SectionAxisB; the radius of the cone's parallel through C.
double SectionAxisA();
double SectionAxisB();
double ParallelRadius();
// The vertical centre line of a figure's axis and the horizontal one
// through the design height y, reaching 5 and 15 units beyond its radius.
void VerticalCentreLine(FigureAxis axis);
void HorizontalCentreLine(FigureAxis axis, double y);
// The projection axis in AxisPen.
void FigureProjectionAxis();
namespace cylinder {
// The cylinder's points in design units: x with y in the horizontal view
// (plan) and z in the frontal view (front).  The horizontally projecting
// plane: its traces meet on the projection axis at
// FirstTracesMeet and h0' ends at FirstHTraceEnd; it cuts the base circle
// in 1' and 2', Generator1 and Generator2, the feet of the two generators
// of the section.  The plane in general position: its traces
// meet at TracesMeet, h0' ends at HTraceEnd and f0'' at FTraceEnd;
// FTraceAtLeftContour and FTraceAtRightContour are where f0'' crosses the
// cylinder's contour generators.  Point1 to Point7 are the points of the
// ellipse: 1 and 2 on h0' (on the axis in the front view), 3 on the right
// contour, 4 at the front, 5 and 6 at 45 degrees, 6 level with 5 in the
// plan, and 7.  FrontalOnH3, FrontalOnH4, FrontalOnH56 and FrontalOnH7 are
// where the frontal lines through those points meet h0' (in the plan) and
// the projection axis (in the front view).
// clang-format off
enum : int { FirstTracesMeet, FirstHTraceEnd, Generator1, Generator2, TracesMeet, HTraceEnd, FTraceEnd,
             FTraceAtLeftContour, FTraceAtRightContour, Point1, Point2, Point3, Point4, Point5, Point6, Point7,
             FrontalOnH3, FrontalOnH4, FrontalOnH56, FrontalOnH7, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace cylinder
// The cone's points in design units (illustration3_15_cone.cpp says what
// they are).
namespace cone {
// clang-format off
enum : int { TracesMeet, FTraceEnd, Apex, Generator1, Generator2, Point1, Point2, C, ParallelLeft, Point3, Point4,
             Point5, PointCount };
// clang-format on
// The plane through the apex and the plane cutting an ellipse, each with a
// table of its own.
extern PointTable<PointCount> TriangleCase, EllipseCase;
}  // namespace cone
// The body height shared by the five pages.
constexpr Banded PageHeight = Height15From(20, 21, 21, 21, 19.5);
}  // namespace sections_of_revolution

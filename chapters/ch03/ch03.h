// Chapter 3, positional problems: the cards of all eighteen items, and the
// step functions and text pages of illustrations 3.1 to 3.9.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// The pen roles of the chapter: the projection axis, linking lines, hidden
// lines, points found (red) and sought (blue), the given figures, their
// outlines and contours, centre lines, auxiliary lines, results, painting
// over in white, and the brush of a section.
constexpr Pen AxisPen = ThinPen(Black);
constexpr Pen LinkPen = ThinPen(DarkGreen);
constexpr Pen HiddenPen = DashedPen(Blue);
constexpr Pen PointPen = ThinPen(Red);
constexpr Pen GivenPen = ThickPen(DarkBlue);
constexpr Pen SoughtPen = ThinPen(DarkBlue);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen ContourPen = ThickPen(DarkBlue);
constexpr Pen CentrePen = DashDotPen(Black);
constexpr Pen AuxPen = ThickPen(Red);
constexpr Pen ResultPen = ThickPen(Purple);
constexpr Pen ErasePen = ThickPen(White);
constexpr Pen ThinErasePen = ThinPen(White);
constexpr Brush SectionBrush = PlaneQuadBrush;

// ---------------------------------------------------------------- cards
void Card3_1();
void Card3_2();
void Card3_3();
void Card3_4();
void Card3_5();
void Card3_6();
void Card3_7();
void Card3_8();
void Card3_9();
void Card3_10();
void Card3_11();
void Card3_12();
void Card3_13();
void Card3_14();
void Card3_15();
void Card3_16();
void Card3_17();
void Card3_18();

// ------------------------------------------------------- step functions
void Illustration3_1();
// The points of 3.1's first problem (the triangle ABC and the line m) in
// design units, here for the chapter's tests (the illustration file says
// what they are).
namespace line_meets_plane::Triangle {
// clang-format off
enum : int { A, B, C, MStart, MEnd, FrontTraceStart, TraceOnAxis, PlanTraceEnd, OnAB, OnAC, N, OnBC, OnMBelowBC,
             OnMBelowAB, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace line_meets_plane::Triangle
void Illustration3_2();
void Illustration3_3();
void Illustration3_4();
void Illustration3_5();
void Illustration3_6();
void Illustration3_7();
void Illustration3_8();
void Illustration3_9();

// ------------------------------------------------------------ text pages
// The body heights the chapter's pages share: banded from 21 pixels (22,
// 22, 21.5, then 21 or 20 above 1.65), and banded from 20 (21, then 21.5 or
// 21, 21, then 19.5 or 20; 3.15's own rule is sections_of_revolution::PageHeight).
constexpr Banded PageBody3 = Height15From(21, 22, 22, 21.5, 21);
constexpr Banded PageBody3Tall20 = Height15From(21, 22, 22, 21.5, 20);
constexpr Banded SmallPageBody3 = Height15From(20, 21, 21.5, 21, 19.5);
constexpr Banded SmallPageBody3Tall20 = Height15From(20, 21, 21, 21, 20);

void Text3_1Page1();
void Text3_1Page2();
void Text3_1Page3();
void Text3_1Page4();
void Text3_2Page1();
void Text3_3Page1();
void Text3_4Page1();
// 3.4's points in design units: the triangles ABC and DEF, the points 1 to
// 4 of the auxiliary planes, L and N, and the points of the visibility
// steps: P5OnAB the competing point 5' of AB under 5'' (= 1''), P6 and
// P6OnAC the competing points 6 of DF and AC, ABMeetsDF, ABMeetsDE and
// ACMeetsDE where the plans of those sides cross.
namespace planes_meet_first_algorithm {
// clang-format off
enum : int {
    A, B, C, D, E, F, P1, P2, L, P3, P4, N, P5OnAB, P6, P6OnAC, ABMeetsDF, ABMeetsDE, ACMeetsDE, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace planes_meet_first_algorithm
void Text3_5Page1();
// 3.5's construction in design units: the intersecting lines a (from AEnd)
// and b (to BEnd) through ABMeet, the parallels n (NStart to NEnd) and m
// (MStart to MEnd); Point1 to Point4 are where the first level cuts a, b, n
// and m, N where their section lines meet; Point5 to Point8 and M the same
// at the second level; PastM and PastN end the line MN beyond M and N.  X
// is an entry's x in both views, Y its y in the plan, Z its y in the front
// view.
namespace planes_meet_by_level_planes {
// clang-format off
enum : int {
    AEnd, ABMeet, BEnd, NStart, NEnd, MStart, MEnd, Point1, Point2, Point3, Point4, N,
    Point5, Point6, Point7, Point8, M, PastM, PastN, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace planes_meet_by_level_planes
void Text3_6Page1();
void Text3_6Page2();
void Text3_6Page3();
// 3.6's points in design units: the triangles ABC and DEF, the points 1 to
// 6 of the auxiliary planes (3 is N), M, the ends of the long line through
// N and M, and the points of the visibility steps: ABFrontAtD, ACFrontAtD,
// ACPlanAtD and ABPlanAtD where the views of AB and AC cross the linking
// line through D, ACMeetsEF and BCMeetsEF where A'C' and B'C' cross E'F'.
namespace planes_meet_combined {
// clang-format off
enum : int {
    A, B, C, D, E, F, P1, P2, N, P5, P4, P6, M, ABFrontAtD, ACFrontAtD, ACPlanAtD, ACMeetsEF, BCMeetsEF, ABPlanAtD,
    NMStart, NMEnd, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
// The blink cycles of the common segment, counted by CommonSegmentBlinks.
extern short SegmentBlinks;
}  // namespace planes_meet_combined
void Text3_7Page1();
void Text3_8Page1();
// The points of 3.7 and 3.8 in design units (their illustration file says
// what they are).
namespace traced_planes_meet {
// clang-format off
enum : int { SigmaMeet, SigmaFrontalEnd, SigmaHorizontalEnd, OmegaMeet, OmegaFrontalEnd, OmegaHorizontalEnd, M, N,
             PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace traced_planes_meet
namespace traced_planes_meet_below_axis {
// clang-format off
enum : int { SigmaFrontalEnd, SigmaMeet, OmegaFrontalEnd, OmegaMeet, SigmaHorizontalEnd, OmegaHorizontalEnd, Point2,
             Point1, APlanHiddenEnd, APlanEnd, AFrontHiddenEnd, AFrontEnd, Point1Front, Point2Plan, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace traced_planes_meet_below_axis
void Text3_9Page1();
// 3.9's points in design units (its illustration file says what they are).
namespace prism_cut_by_traced_plane {
// clang-format off
enum : int {
    TracesMeet, Vertex1, Vertex2, Vertex5, Vertex3, Vertex4, F0End, H0End,
    FrontalOnH1, FrontalOnH2, FrontalOnH5, FrontalOnH3, FrontalOnH4, F0AtVertex1, F0AtVertex4, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace prism_cut_by_traced_plane

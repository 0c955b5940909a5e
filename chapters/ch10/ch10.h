// Chapter 10, the intersection of surfaces: the cards, step functions and
// text pages of illustrations 10.1 to 10.13, and the pen roles and values
// several of them share.
#pragma once

#include "browser/browser.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/kit.h"

#include "platform/win.h"

#include <array>
#include <span>

// ---------------------------------------------------------------- cards
void Card10_1();
void Card10_2();
void Card10_3();
void Card10_4();
void Card10_5();
void Card10_6();
void Card10_7();
void Card10_8();
void Card10_9();
void Card10_10();
void Card10_11();
void Card10_12();
void Card10_13();

// ------------------------------------------------------- step functions
void Illustration10_1();
void Illustration10_2();
void Illustration10_3();
void Illustration10_4();
void Illustration10_5();
void Illustration10_6();
void Illustration10_7();
void Illustration10_8();
void Illustration10_9();
void Illustration10_10();
void Illustration10_11();
void Illustration10_12();
void Illustration10_13();

// ------------------------------------------------------------ text pages
// The body of the pages of 10.1 to 10.3: trunc(TextScaleY * 22), 21 above
// the scale 1.65.
constexpr Banded LargeBody10 = HeightAbove165(22, 21);

void Text10_1Page1();
void Text10_2Page1();
void Text10_3Page1();
void Text10_4Page1();
void Text10_5Page1();
void Text10_6Page1();
void Text10_6Page2();
void Text10_7Page1();
void Text10_8Page1();
void Text10_9Page1();
void Text10_9Page2();
void Text10_9Page3();
void Text10_10Page1();
void Text10_11Page1();
void Text10_11Page2();
void Text10_11Page3();
void Text10_11Page4();
void Text10_12Page1();
void Text10_12Page2();
void Text10_13Page1();
void Text10_13Page2();
void Text10_13Page3();

// ------------------------------------------------------------ pen roles
// Axes and centre lines.
constexpr Pen AxisPen = DashDotPen(Black);

// Illustration 10.12: its points in space (x, plan y, front y as z), which
// a test reads.  S, the cone's vertex; the ends of its base's level
// diameter and the points where the tangents from S' touch the base; the
// cylinder's contour generators' feet and tops; A, on both contours; B,
// where the base meets the cylinder (BMirror, its image across the plan
// axis); C, where the first plane touches the cylinder, and 1, where that
// plane's cone generator leaves the base; the second plane's foot and its
// two cylinder points; the line's two branches, from C through the
// cylinder points of each plane of a dense family to A and to B.
namespace cone_and_elliptic_cylinder {
// A branch of the line holds at most BranchRoom points.
constexpr int BranchRoom = 149;
// clang-format off
enum : int {
    Apex, BaseCentre, BaseLeft, BaseRight, Tangent1, Tangent2, CylinderCentre, CylinderTop, CylinderLeftFoot,
    CylinderLeftTop, CylinderRightFoot, CylinderRightTop, A, B, BMirror, C, FirstFoot, SecondFoot, SecondPoint1,
    SecondPoint2, SingleCount,
};
// clang-format on
constexpr PointFamily Branch1{SingleCount, BranchRoom}, Branch2{Branch1.End(), BranchRoom};
extern PointTable<Branch2.End()> P;
// How many points each branch has, C and the closing A or B included.
int BranchPoints();
}  // namespace cone_and_elliptic_cylinder

// Illustration 10.13: the points of the line on the two limiting planes,
// in design units (x, plan y, front y as z).
namespace cones_through_both_vertices {
Pt3 FirstLimitPoint();
Pt3 SecondLimitPoint();
}  // namespace cones_through_both_vertices

// Illustration 10.11: each sub-figure keeps its points in a table of its
// own (design units, X and Y of the one pictorial view).  In every figure
// HiddenLeft and HiddenRight are the ends of the back edge's hidden piece.
namespace rotating_plane {
// Two cones: the vertices S1, S2 and their contour generators' feet on the
// bases; K, where the line of the vertices meets the base plane; M and N,
// where the limiting traces from K touch the second and the first base;
// LastTrace, where KN meets the back edge.  The first plane's trace KM
// crosses the first cone's base at 1 and 2, whose generators meet the
// second cone's generator through M at two points of the intersection; the
// next plane's trace crosses the first base at 5, 6 and the second at 3, 4,
// and the four generators meet at the points named after their feet.
namespace TwoCones {
// clang-format off
enum : int {
    Apex1, Apex2, Cone1ContourA, Cone1ContourB, Cone2ContourA, Cone2ContourB, HiddenLeft, HiddenRight, K, M, N,
    LastTrace, P1, P2, Cross1M, Cross2M, P5, P6, P3, P4, Cross53, Cross54, Cross63, Cross64, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace TwoCones
// A cone and a cylinder: the cone's vertex Apex and its contour generators'
// feet; the cylinder's contour generators' ends on its base and its top; K,
// where the line through the vertex parallel to the cylinder meets the base
// plane, and M, N, where the limiting traces from K touch the cone's base.
// The trace KM crosses the cylinder's base at 1 and 2 (their generators'
// top ends 1Top, 2Top), which meet the cone's generator through M; the next
// plane's trace crosses the cylinder's base at 5, 6 and the cone's at 3, 4,
// with the generators' crossings named after their feet.
namespace ConeCylinder {
// clang-format off
enum : int {
    Apex, ConeContourA, ConeContourB, CylinderBaseA, CylinderBaseB, CylinderTopA, CylinderTopB, HiddenLeft,
    HiddenRight, K, M, N, P1, P2, P1Top, P2Top, Cross1M, Cross2M, P5, P6, P3, P4, Cross53, Cross54, Cross63, Cross64,
    P5Top, P6Top, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace ConeCylinder
// Two cylinders: their contour generators' ends on the bases and the tops;
// L, the point the lines parallel to both cylinders run through, and K1, K2
// their traces.  N and M, where the planes' traces touch the first base;
// the trace through N reaches the second base at NTraceOnBase2, the one
// through M crosses it at 1 and 2; MTop, 1Top, 2Top the generators' top
// ends and CrossM1, CrossM2 where they meet.  The next plane's trace
// crosses the first base at 4, 3 and the second at 6, 5, with their top
// ends and the four crossings named after the generators' feet.
namespace TwoCylinders {
// clang-format off
enum : int {
    Cylinder1BaseA, Cylinder1BaseB, Cylinder1TopA, Cylinder1TopB, Cylinder2BaseA, Cylinder2BaseB, Cylinder2TopA,
    Cylinder2TopB, HiddenLeft, HiddenRight, L, K1, K2, N, M, NTraceOnBase2, P1, P2, MTop, P1Top, P2Top, CrossM1,
    CrossM2, P4, P3, P4Top, P3Top, P6, P5, P6Top, P5Top, Cross46, Cross45, Cross36, Cross35, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace TwoCylinders
}  // namespace rotating_plane

// Illustration 10.1: the plan and the front view of its table of points.
namespace cone_and_sphere {
extern const View Plan, Front;
// C', where the plan of the line crosses the sphere's equator, design units.
Pt EquatorCrossing();
}  // namespace cone_and_sphere

// Illustration 10.3: what its tests read.  The construction's points in
// space (x; y in the plan; z the front view's design y): the cylinder's
// axis (z its top) and the ends of its front outline (z where the cone's
// left generator crosses that outline); the cone's apex, its base's centre
// and ends; the lowest points 1 and 2 on the base plane; the centre of the
// section that touches the cylinder and the highest point; then for each
// level plane of the cycle its section circle's centre and the two points
// it gives (where it gives them).
namespace cone_and_cylinder {
constexpr int CyclePlanes = 9;
enum : int {
    CylinderAxis,
    CylinderLeft,
    CylinderRight,
    Apex,
    BaseCentre,
    BaseLeft,
    BaseRight,
    BasePoint1,
    BasePoint2,
    TouchCentre,
    HighestPoint,
    SingleCount,
};
// A pass of level planes down from the first level: the points of its
// planes whose section circles meet the cylinder's, in two branches
// (through the first and the second crossing), each a family of the table
// from 1 to last; both start at the highest point, 0, and the fine pass
// closes them on the base points.  The coarse pass runs CoarseLevels
// levels, the fine pass FineLevels.
constexpr int CoarseLevels = 10, FineLevels = 100;
constexpr PointFamily SectionCentre{SingleCount, CyclePlanes}, LevelPoint1{SectionCentre.End(), CyclePlanes},
    LevelPoint2{LevelPoint1.End(), CyclePlanes}, CoarseBranch1{LevelPoint2.End(), CoarseLevels + 1},
    CoarseBranch2{CoarseBranch1.End(), CoarseLevels + 1}, FineBranch1{CoarseBranch2.End(), FineLevels + 2},
    FineBranch2{FineBranch1.End(), FineLevels + 2};
constexpr int PointCount = FineBranch2.End();
extern const View Plan, Front;

struct Pass {
    PointFamily a, b;
    int last;
};
// What the construction finds besides its points: whether the base circles
// meet (so that the base points exist); which planes of the cycle give
// points; the fraction of the cone's axis from the apex at which the
// touching section lies; the coarse and the fine pass.
struct Construction {
    bool basePointsFound;
    std::array<bool, CyclePlanes> planeHasPoints;
    double touchFraction;
    Pass coarse, fine;
};
extern const Construction Built;
}  // namespace cone_and_cylinder

// Illustration 10.4: what its tests read.  The construction's points in
// space (x; y in the plan; z the front view's design y): the pyramid's apex
// and base corners; the centre of the cylinder inscribed in the base (its
// top's height in z) and its points of touching on the sides 12, 13, 23;
// where the edges from the apex to the corners pierce the cylinder; where
// the plan tangents from the apex to the circle meet the base (the contour
// generators' feet) and the tops of those generators (7'', 8''); then for
// each level plane of the cycle the edges' points at its level and the
// level points of the line's six stretches (StretchFamily(s), a point of
// the plane only where the plane finds it).
namespace pyramid_and_cylinder {
constexpr int CyclePlanes = 11, StretchCount = 6;
enum : int {
    Apex,
    Corner1,
    Corner2,
    Corner3,
    CylinderCentre,
    Touch12,
    Touch13,
    Touch23,
    Pierce1,
    Pierce2,
    Pierce3,
    Contour1,
    Contour2,
    ContourTop1,
    ContourTop2,
    SingleCount,
};
constexpr PointFamily EdgeAtLevel1{SingleCount, CyclePlanes}, EdgeAtLevel2{EdgeAtLevel1.End(), CyclePlanes},
    EdgeAtLevel3{EdgeAtLevel2.End(), CyclePlanes};
constexpr PointFamily StretchFamily(int s) { return {EdgeAtLevel3.End() + s * CyclePlanes, CyclePlanes}; }
constexpr int PointCount = StretchFamily(StretchCount).first;
extern const View Plan, Front;

// A stretch of the line from the fine pass, front view, design units drawn
// at their whole device pixels: from its piercing point (0) to its point of
// touching (last).
constexpr int StretchCapacity = 100;
struct StretchLine {
    std::array<Pt, StretchCapacity> points;
    int last;
};
// What the construction finds besides its points: which stretches each
// plane of the cycle finds a point of, and the fine pass's six stretches.
struct Construction {
    std::array<std::array<bool, StretchCount>, CyclePlanes> found;
    std::array<StretchLine, StretchCount> fine;
};
extern const Construction Built;
}  // namespace pyramid_and_cylinder

// Illustration 10.2: what its tests read.  The construction's points in
// space (x; y in the plan; z the front view's design y): the frame's cone
// and cylinder, then for each plane shown the ends and the centre of the
// cone's parallel, and the points where the cylinder's left and right
// generators in the plane meet the parallel in the plan (the upper ones and
// their mirror images about the plan's axis; the right ones a point of the
// line in the last plane only).
namespace cone_and_frontal_cylinder {
constexpr int ShownPlanes = 10, LastPlane = ShownPlanes - 1;
constexpr PointFamily ParallelLeft{ch10::ConeEntries, ShownPlanes}, ParallelRight{ParallelLeft.End(), ShownPlanes},
    ParallelCentre{ParallelRight.End(), ShownPlanes}, LeftCutUpper{ParallelCentre.End(), ShownPlanes},
    LeftCutLower{LeftCutUpper.End(), ShownPlanes}, RightCutUpper{LeftCutLower.End(), ShownPlanes},
    RightCutLower{RightCutUpper.End(), ShownPlanes};
constexpr int PointCount = RightCutLower.End();
extern PointTable<PointCount> P;
extern const View Plan, Front;
// The half length of the cutting planes' traces about the axis of the plan,
// ten units beyond the cone's base.
constexpr double CutHalfLength = 130;
}  // namespace cone_and_frontal_cylinder

// Illustration 10.10: the points of the line's two branches, design units
// drawn at their whole device pixels, each from its first point at 0 (a
// branch holds at most BranchRoom), and how many each holds.
namespace eccentric_spheres {
constexpr int BranchRoom = 150;
struct Branches {
    CheckedArray<Pt, BranchRoom> one, two;
    int count1, count2;
};
const Branches& LineBranches();
}  // namespace eccentric_spheres

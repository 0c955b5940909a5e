// Chapter 10, the intersection of surfaces, second part: the cards, step
// functions and text pages of illustrations 10.14 to 10.21.
#pragma once

#include "browser/browser.h"
#include "chapters/ch10/ch10.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

#include <array>

// ---------------------------------------------------------------- cards
void Card10_14();
void Card10_15();
void Card10_16();
void Card10_17();
void Card10_18();
void Card10_19();
void Card10_20();
void Card10_21();

// ------------------------------------------------------- step functions
void Illustration10_14();
void Illustration10_15();
void Illustration10_16();
void Illustration10_17();
void Illustration10_18();
void Illustration10_19();
void Illustration10_20();
void Illustration10_21();

// ------------------------------------------------------------ text pages
// The body of the pages of 10.20 and 10.21: trunc(TextScaleY * 20.5) up to
// the scale 1.15, 21.5 above it, 20 above 1.65.
constexpr Banded SteppedBody10 = Height15Scaled(20.5, 21.5, 21.5, 21.5, 20);

void Text10_14Page1();
void Text10_14Page2();
void Text10_15Page1();
void Text10_15Page2();
void Text10_16Page1();
void Text10_17Page1();
void Text10_17Page2();
void Text10_18Page1();
void Text10_18Page2();
void Text10_18Page3();
void Text10_18Page4();
void Text10_19Page1();
void Text10_20Page1();
void Text10_20Page2();
void Text10_20Page3();
void Text10_20Page4();
void Text10_21Page1();
void Text10_21Page2();

// Illustration 10.14's points, which its test reads, stand in its own header.
#include "chapters/ch10/illustration10_14.h"

// Illustration 10.15: what its tests read.  The construction's points in
// space (x; y in the plan; z the front view's design y): A and B, where the
// cylinder's right contour generator meets the spheroid's outline; then
// each level plane of the cycle a pass of its own: the ends of the
// spheroid's parallel in the plane, the generators through them at the top
// of the figure and on the lower base's plane (the outlines of the
// auxiliary cylinder), the common points of its base and the lower base,
// the top of the generator through the first, and the point of the line.
// A cycle holds at most PassRoom planes.
namespace auxiliary_cylinders {
// Givens of the file: the plan's axis, the spheroid's plan radius.
extern const double PlanAxisY, SpheroidA;
constexpr int PassRoom = 16;
enum : int { PointA, PointB, SingleCount };
constexpr PointFamily ParallelRight{SingleCount, PassRoom}, ParallelLeft{ParallelRight.End(), PassRoom};
constexpr PointFamily OutlineTopRight{ParallelLeft.End(), PassRoom}, OutlineTopLeft{OutlineTopRight.End(), PassRoom};
constexpr PointFamily ShadowRight{OutlineTopLeft.End(), PassRoom}, ShadowLeft{ShadowRight.End(), PassRoom};
constexpr PointFamily Common1{ShadowLeft.End(), PassRoom}, Common2{Common1.End(), PassRoom};
constexpr PointFamily GeneratorTop{Common2.End(), PassRoom}, LinePoint{GeneratorTop.End(), PassRoom};
extern PointTable<LinePoint.End()> P;
// The centre and radius of the auxiliary cylinder's base in pass k, on the
// lower base's plane.
double AuxBaseX(int k);
double AuxBaseRadius(int k);

// The finished line, design units drawn at their whole device pixels, from
// A (point 0) to B (point last): its front view, its plan, and the plan's
// mirror image about the plan axis (the other half of the spheroid).
constexpr int RunRoom = 150;
struct LineRuns {
    std::array<Pt, RunRoom> front, upper, lower;
    int last;
};
// What the construction finds besides its points: the slopes from the
// spheroid's centre to A'' and B''; how many planes the cycle reaches, and
// how many of them (the first ones) cut the lower base, with the number of
// common points of each; the finished line.
struct Construction {
    double slopeToA, slopeToB;
    int planes, passes;
    std::array<int, PassRoom> commonPoints;
    LineRuns line;
};
extern const Construction Built;

// What a press changes: the pass shown.
struct State {
    int pass = 0;
};
extern State S;
}  // namespace auxiliary_cylinders

// Illustration 10.16: what its tests read.  The construction's points in
// space (x; y in the plan; z the front view's design y), each level plane
// of the cycle a pass of its own: the ends of the spheroid's parallel in
// the plane; where the auxiliary cone's generators through the parallel's
// left end and through the spheroid's axis meet the base line (the second
// is the centre K of the auxiliary base circle); the common point of that
// circle and the cone's base, and its mirror image in the plan; the point
// of the line, and its plan's mirror image.  A cycle holds at most
// PassRoom planes (the given figure stops at its ninth).
namespace auxiliary_cones {
// Givens of the file: the plan's centre line, the spheroid's front centre
// and semi-axes.
extern const double PlanCentreY, SpheroidA, SpheroidB;
extern const Pt SpheroidCentre;
constexpr int PassRoom = 51;
enum : int { Apex, PointA, PointB, BaseCentre, BaseLeft, BaseRight, Tangent1, Tangent2, SingleCount };
constexpr PointFamily ParallelRight{SingleCount, PassRoom}, ParallelLeft{ParallelRight.End(), PassRoom};
constexpr PointFamily AuxBaseEdge{ParallelLeft.End(), PassRoom}, AuxBaseCentre{AuxBaseEdge.End(), PassRoom};
constexpr PointFamily Common{AuxBaseCentre.End(), PassRoom}, CommonMirror{Common.End(), PassRoom};
constexpr PointFamily LinePoint{CommonMirror.End(), PassRoom}, LinePointMirror{LinePoint.End(), PassRoom};
// The finished line, two branches of at most RunRoom points each: the
// branch through A and the branch through B (closed on the first's end),
// each point with its plan on the side of the centre line nearer the front
// view, and its mirror image about that line.
constexpr int RunRoom = 200;
constexpr PointFamily ThroughA{LinePointMirror.End(), RunRoom}, ThroughAMirror{ThroughA.End(), RunRoom};
constexpr PointFamily ThroughB{ThroughAMirror.End(), RunRoom}, ThroughBMirror{ThroughB.End(), RunRoom};
extern PointTable<ThroughBMirror.End()> P;
// The radius of the spheroid's parallel in pass k, and of the auxiliary
// cone's base circle.
double ParallelRadius(int k);
double AuxBaseRadius(int k);

// What the construction finds besides its points: the slopes from the
// spheroid's centre to A'' and B'' and from the base's centre to the plan
// tangents and crossings, the number of passes whose base circle meets the
// base, and the last point of each branch of the finished line: the branch
// through A from the first common point of each plane, the branch through B
// from the second, closed on the first branch's end.
struct Construction {
    double slopeToA, slopeToB, tangent1Slope, cross1Slope, cross2Slope;
    int passes;
    int lastThroughA, lastThroughB;
};
extern const Construction Built;

// What a press changes: the pass shown last (-1 before the first), and
// whether the finished picture was shown alone.
struct State {
    int pass = -1;
    bool finishedShown = false;
};
extern State S;
}  // namespace auxiliary_cones

// Illustration 10.17: the values its steps set and read.
namespace quadrics_sharing_a_conic {
// The plan b' of the second conic: its semi-axes, and the slope from its
// centre to where it meets the base circle (read from the table the
// construction sets; the chapter's test reads them and the points).
double ConicA();
double ConicB();
double ConicEndSlope();
// The construction's points in space (x; y in the plan; z the front view's
// design y): the vertices S1 and S2; where
// the plan tangents from S1' and S2' touch the base; 1'', where the outline
// generators cross, and 2'', where the other pair of them crosses; where the line 1''2'' (b'')
// meets the base line; 3'' on b'' with its plan the centre of b'; 4'', where
// the auxiliary generator k meets the base, with its plan on a'; the common
// points of a and b in the plan; the points that the labels of a and b lead
// from (b'''s while it is found and in the finished picture).
// clang-format off
enum : int {
    Apex1, Apex2, Tangent1a, Tangent1b, Tangent2a, Tangent2b, Point1, Point2, TraceB, Point3, Point4, Common1, Common2,
    LabelOnA, LeaderOnB, LeaderOnBFinished, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace quadrics_sharing_a_conic

// Illustration 10.18: the points its tests read.  The drawing's own table
// of points, design units, and the entries of the pipes (their front view
// stored as (x, y)): where the inclined pipe's upper and lower generators
// join the vertical pipe's right outline, the corners of its end face, the
// generators' points on the left outline, the axis at the end face and at
// the left outline and the ends of its drawn line, the ends of the
// extension lines and of the dimension line, and its middle, A'' where the
// pipes' axes cross; then the first figure's points in space (x, y, z): the
// corners 1 to 4 where the front outlines cross, and the points of contact
// A and B.
namespace quadrics_in_contact {
enum : int {
    UpperJoin,
    EndUpper,
    EndLower,
    LowerJoin,
    LowerLeft,
    UpperLeft,
    EndCentre,
    AxisLeft,
    AxisFrom,
    AxisTo,
    ExtensionUpper,
    ExtensionLower,
    DimensionUpper,
    DimensionLower,
    DimensionMiddle,
    AxesCross,
    Corner1,
    Corner2,
    Corner3,
    Corner4,
    ContactA,
    ContactB,
    PointCount,
};
extern PointTable<PointCount> P;
}  // namespace quadrics_in_contact

// Illustration 10.19: its points, the front view (x, z) of the cones and the
// sphere, in design units.
namespace monge_cones {
// The sphere's centre and the cones' apexes; the points where the cones'
// contour generators touch the sphere (a and b); the ends of those
// generators on the bases and the centres of the bases on the axes; A'',
// where the chords of contact cross; 1'', 2'', 3'', where the contour
// generators of the two cones cross; where the chord from 3'' meets the
// first base; where generator 1b meets the second base, generator 2b the
// first, and the two bases each other.
enum : int {
    Sphere,
    Apex1,
    Apex2,
    Touch1a,
    Touch1b,
    Touch2a,
    Touch2b,
    End1a,
    End1b,
    End2a,
    End2b,
    Base1Centre,
    Base2Centre,
    PointA,
    Point1,
    Point2,
    Point3,
    Chord3End,
    Gen1bOnBase2,
    Gen2bOnBase1,
    BasesCross,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace monge_cones

// Illustration 10.20: what its tests read.  The givens of its file: the
// cylinder's axis and left outline, the sphere's centre and radius (the
// normal section's major semi-axis).  The construction's points in space (x;
// z the front view's design y): 1'', 2'' (upper) and 3'', 4'' (lower) where
// the circles meet the outlines; where the plane S1 meets the axis x, and
// the end of its trace beside its sign S1 (left of the cylinder); the same
// of S2 (its trace's end right of the cylinder); the sphere's centre and
// its points of contact A and B.
namespace elliptic_cylinder_sections {
extern const double AxisX, CylinderLeft, SphereCentreY, MajorSemiAxis;
// clang-format off
enum : int {
    Point1, Point2, Point3, Point4, S1Foot, S1End, S2Foot, S2End, SphereCentre, ContactA, ContactB,
    PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
// The joint's sketch: the section's four corners in order, and the ends of
// the pipe's edges behind them.
struct JointSketch {
    std::array<Pt, 4> section, behind;
};
// What the construction finds besides its points: the slope of the circular
// section S1 in the front view (S2 is its mirror image), the joint's sketch.
struct Construction {
    double circleSlope;
    JointSketch joint;
};
extern const Construction Built;
}  // namespace elliptic_cylinder_sections

// Illustration 10.21: what its tests read.  The construction's points in
// space (x; y in the plan; z the front view's design y): the cone's apex
// S, its base's centre and ends on the axis x, the plan tangents from S' to
// the base; the parallel's centre O1 and its ends 1 and 2; the ends 3 and 4
// of the second circle's chord and its centre O2; the level section
// through O2 (its ends and centre); the marks of the chord's equal halves;
// the plan's tangent points A' and B' on the vertical of A''; where the
// trace of S2 meets the axis x and where its drawn line ends; the ends 6'
// and 5' of the plan ellipse's axis in depth; the drawn ends of the trace
// of S1.
namespace elliptic_cone_sections {
enum : int {
    Apex,
    BaseCentre,
    BaseLeft,
    BaseRight,
    Tangent1,
    Tangent2,
    ParallelCentre,
    Point1,
    Point2,
    Point3,
    Point4,
    SecondCentre,
    LevelLeft,
    LevelRight,
    LevelCentre,
    HalfMark1,
    HalfMark2,
    TouchPlan1,
    TouchPlan2,
    TraceFoot,
    TraceEnd,
    PlanAxisTop,
    PlanAxisBottom,
    S1Left,
    S1Right,
    PointCount,
};
extern PointTable<PointCount> P;
// What the construction finds besides its points: the slope from the
// base's centre to the first plan tangent point; the parallel's radius; the
// second circle's radius, the radius of the level section through its
// centre, its plan ellipse's semi-axis in depth and the slope from its
// centre to the plan tangent point; the slope of the chord 3''4'' (the
// trace of S2) in the front view.
struct Construction {
    double tangentSlope, parallelRadius;
    double secondCircleRadius, levelCircleRadius, planSemiAxis, ellipseTangentSlope;
    double chordSlope;
};
extern const Construction Built;
}  // namespace elliptic_cone_sections

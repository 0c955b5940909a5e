// Chapter 5, transformations of the drawing: the cards of items 1-17, the
// step functions and text pages of illustrations 5.1 to 5.17.
#pragma once

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- roles
// The pens the chapter's drawings give a role; a drawing whose link, axis or
// level is another pen names that pen or a role of its own.
constexpr Pen LinkPen = EmeraldPen;          // the link lines between the views
constexpr Pen AxisPen = ThinPen(Black);      // the projection axis
constexpr Pen LinePen = ThickPen(DarkBlue);  // the given lines
constexpr Pen HiddenPen = DashedPen(Blue);

// ---------------------------------------------------------------- cards
void Card5_1();
void Card5_2();
void Card5_3();
void Card5_4();
void Card5_5();
void Card5_6();
void Card5_7();
void Card5_8();
void Card5_9();
void Card5_10();
void Card5_11();
void Card5_12();
void Card5_13();
void Card5_14();
void Card5_15();
void Card5_16();
void Card5_17();

// ------------------------------------------------------- step functions
void Illustration5_1();
// 5.1: its two problems' points in design units (X in both views, Y in the
// plan and the new views drawn over it, Z in the front view).  The segment
// AB: the ends of the first new axis X1, the feet of A' and B' on it, the
// new front views A1 and B1; a point of the second new axis X2 and its two
// ends, the foot of B1 on X2 and the point view A2 (= B2) of the segment.
// The triangle ABC: where its horizontal h meets AB and the end of h; the
// foot of C' on the first new axis X1 (square to h') and the ends of X1,
// the feet of A' and B' on it; the new front views A1, B1, C1 (the edge
// view); their feet on the second new axis X2, the ends of X2, and the true
// shape A2B2C2.
namespace change_of_projection_planes {
namespace Segment {
enum : int { A, B, X1Start, X1End, AOnX1, BOnX1, A1, B1, X2Centre, X2Start, X2End, B1OnX2, A2, PointCount };
extern PointTable<PointCount> P;
}  // namespace Segment
namespace Triangle {
enum : int {
    A,
    B,
    C,
    HOnAB,
    HEnd,
    COnX1,
    X1Start,
    X1End,
    AOnX1,
    BOnX1,
    A1,
    B1,
    C1,
    A1OnX2,
    B1OnX2,
    C1OnX2,
    X2Start,
    X2End,
    A2,
    B2,
    C2,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace Triangle
}  // namespace change_of_projection_planes
void Illustration5_2();
// 5.2, the two-view drawing: its points in design units (X in both views, Y
// in the plan, Z in the front view): AB, moved into the frontal A1B1, then
// into the horizontally projecting A2B2 (both plans one point).
namespace plane_parallel_displacement {
enum : int { A, B, A1, B1, A2, B2, PointCount };
extern PointTable<PointCount> P;
}  // namespace plane_parallel_displacement
void Illustration5_3();
// 5.3: each scene's points in design units (X in both views, Y in the plan
// or the horizontal plane, Z in the front view or the frontal plane); each
// scene sets its points afresh.
namespace rotation_about_projecting_line {
// A point A turning about an upright axis i, pictorially: A,
// the axis's point on the frontal trace (its front view i'' runs from there
// down to X) and the circle's centre on i (Y: where i meets the horizontal
// plane).
namespace UprightAxis {
enum : int { A, AxisFront, Centre, PointCount };
extern PointTable<PointCount> P;
}  // namespace UprightAxis
// The two-view drawings of the two turns: the ends
// of the axis X and the centre of the turn.
namespace TwoViews {
enum : int { XStart, XEnd, Centre, PointCount };
extern PointTable<PointCount> P;
}  // namespace TwoViews
// A point A turning about an axis perpendicular to the frontal plane,
// pictorially: the circle's centre, where the axis meets the
// frontal plane, the circle's lowest point, and A, the right end of its
// horizontal diameter, all on the frontal plane of the pictorial (X and Z;
// the plans lie on one line along X, drawn at free points).
namespace FrontalAxis {
enum : int { Centre, AxisFront, CircleBottom, A, PointCount };
extern PointTable<PointCount> P;
}  // namespace FrontalAxis
// The true length of AB: B, A and B1, where the first turn
// about the axis through A takes B (B1' level with A', B1'' with B'').  The
// second turn, about the axis through B1, takes A to A2 on that axis's
// line (A2' = B1').
namespace TrueLength {
enum : int { B, A, B1, A2, PointCount };
extern PointTable<PointCount> P;
}  // namespace TrueLength
// The true shape of ABC: the triangle, the end of its
// horizontal h on the upright through C and the point L where h meets BC;
// the first turn, about the axis through A, takes L to L1 (on the upright
// through A'), C to C1 and B to B1, each keeping its height; the second,
// about the axis through B1, takes A to A2 and C1 to C2, each keeping its
// plan's y.
namespace TrueShape {
enum : int { A, B, C, HEnd, L, L1, C1, B1, A2, C2, PointCount };
extern PointTable<PointCount> P;
}  // namespace TrueShape
}  // namespace rotation_about_projecting_line
void Illustration5_4();
// 5.4: its two examples' points in design units (X in both views, Y in the
// plan, Z in the front view).  The triangle ABC turned about its horizontal
// h: the end of h, the fixed point 1 where h meets BC, the centre O of the
// turn of C, the end of the leg z laid off from C' along h' (the hypotenuse
// is the radius R), the turned C1 and B1 (h, 1, O, C1 and B1 at A's
// height), the foot of the perpendicular from B' on h', the ends of B's
// path and of the line through C1 and 1 past B1, where AC meets B1C1.  The
// parallelogram ABCD turned about its frontal AD: the turned B1 and C1, the
// ends of the paths of B and C, the foot of the perpendicular from B'' on
// the axis A''D'', and the leader of the radius's name R (its foot on AB,
// its knee, its end) in the plan and in the front.
namespace rotation_about_level_line {
namespace LevelLineTurn {
enum : int { A, B, C, HEnd, Fixed1, O, ZLegEnd, C1, B1, BFootOnH, BPathEnd, LineThrough1End, ACMeetsB1C1, PointCount };
extern PointTable<PointCount> P;
}  // namespace LevelLineTurn
namespace FrontalTurn {
enum : int {
    A,
    B,
    C,
    D,
    B1,
    BPathEnd,
    C1,
    CPathEnd,
    BFootOnAxis,
    RPlanFoot,
    RPlanKnee,
    RPlanEnd,
    RFrontFoot,
    RFrontKnee,
    RFrontEnd,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace FrontalTurn
}  // namespace rotation_about_level_line
void Illustration5_5();
// 5.5, in design units (X in both views, Y in the plan, Z in the front
// view).  Scene 1, the pyramid: its apex S and base ABCDE (on the
// horizontal plane), the section points 1-5 on the edges SA-SE, and their
// turned positions, of which only X is kept (their Y is the section
// point's).  Scene 2, the cylinder: the section points 1 (where the trace
// meets the top; 2 is its mirror), 3 (on the left generator), 5 (on the
// axis' generator), 7 and 9; for 1, 7 and 9 Y keeps half the chord of the
// base circle through them, their plans lying that far either side of the
// centre's y.  Each scene's first step builds its points.  Then the
// cylinder's axis x and radius, and the radius of a section point's turn
// about O''.
namespace rotation_about_trace {
namespace Pyramid {
enum : int {
    S,
    A,
    B,
    C,
    D,
    E,
    Section1,
    Section2,
    Section3,
    Section4,
    Section5,
    Turned1,
    Turned2,
    Turned3,
    Turned4,
    Turned5,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace Pyramid
namespace Cylinder {
enum : int { One, Three, Five, Seven, Nine, PointCount };
extern PointTable<PointCount> P;
}  // namespace Cylinder
// The cylinder's axis x and radius.
constexpr double CylinderX = 410;
constexpr double CylinderRadius = 90;
namespace Cylinder {
// The radius of section point i's turn about O'' in the front view.
double TurnRadius(int i);
}  // namespace Cylinder
}  // namespace rotation_about_trace
void Illustration5_6();
// 5.6: its two constructions' points in design units (X in both views, Y
// in the plan and the coincided plane, Z in the front view).  The first: A
// on f0 (A' on X), the end of its path (the perpendicular from A' to h0'),
// the centre OA of its turn on h0', the end of the leg A'A'' laid off from
// A' along h0', A coincided and the end of the coincided f0.  The second: A
// of the plane (A' on the horizontal h through it), the point 1 where h
// meets f0 (1'' at A's height, 1' on X), the end of h, the end of 1's path,
// 1 coincided, the end of the coincided f0 and of the coincided h, A
// coincided, and the centre of 1's turn on h0'.
namespace method_of_coincidence {
namespace FromPointOfTrace {
enum : int { A, PathEnd, OA, HeightLegEnd, ACoincided, FTraceCoincidedEnd, PointCount };
extern PointTable<PointCount> P;
}  // namespace FromPointOfTrace
namespace ByHorizontal {
enum : int {
    A,
    One,
    HEnd,
    OnePathEnd,
    OneCoincided,
    FTraceCoincidedEnd,
    HCoincidedEnd,
    ACoincided,
    CentreOfOne,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace ByHorizontal
}  // namespace method_of_coincidence
void Illustration5_7();
// 5.7: its points in design units (X in both views, Y in the plan and the
// turned plane, Z in the front view): where the traces meet on the axis, the
// top of f0 and the end of h0; the triangle ABC; the points 1, 2, 3 where
// the level lines through A, B, C meet the axis (1' on the axis, 1'' at A's
// height); the turned 3, the end of the turned f0, the end of the turned
// level line through 3, the same for 2 and 1; the turned C, B and A.
namespace triangle_true_shape_by_coincidence {
enum : int {
    TracesMeet,
    FTraceTop,
    HTraceEnd,
    A,
    B,
    C,
    One,
    Two,
    Three,
    ThreeTurned,
    FTraceTurnedEnd,
    LevelThreeEnd,
    TwoTurned,
    LevelTwoEnd,
    OneTurned,
    LevelOneEnd,
    CTurned,
    BTurned,
    ATurned,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace triangle_true_shape_by_coincidence
void Illustration5_8();
// 5.8: its points in design units (X in both views, Y in the plan and the
// coincided plane, Z in the front view): the point of X where the traces
// meet, the end of h0, the top of f0; A on f0 (A' on X), A coincided and the
// end of the coincided f0; the centre of the circle drawn in the coincided
// plane, and a point of the line square to h0' on which the horizontals'
// plans end.  For the point K of the circle being restored: K coincided,
// the coincided N where its horizontal meets the coincided f0, N (N' on X,
// N'' at K's height), the end of the horizontal (h' and h'') and K itself;
// a cycle that carries a pair keeps its other point, restored first, in
// Mate and its coincided point in MateCoincided.
namespace coincidence_backwards {
enum : int {
    TracesMeet,
    HTraceEnd,
    FTraceTop,
    A,
    ACoincided,
    FTraceCoincidedEnd,
    CircleCentre,
    HEndsLine,
    SingleCount
};
// The cycles that restore the circle's points, one entry of each family a
// cycle.
constexpr int CycleCount = 7;
constexpr PointFamily KCoincided{SingleCount, CycleCount}, NCoincided{KCoincided.End(), CycleCount},
    N{NCoincided.End(), CycleCount}, HEnd{N.End(), CycleCount}, K{HEnd.End(), CycleCount}, Mate{K.End(), CycleCount},
    MateCoincided{Mate.End(), CycleCount};
constexpr int PointCount = MateCoincided.End();
extern PointTable<PointCount> P;
}  // namespace coincidence_backwards
void Illustration5_9();
// 5.9: its two problems' points in design units (X in both views, Y in the
// plan and the new views drawn over it, Z in the front view).  Problem 1: A
// turns about
// the frontal f (from FStart to FEnd).  The new axis X1 crosses f'' at
// right angles at X1OnF; in the new view f is the point j (FNew) about which
// A (its foot on X1 and its new view) turns to A1New, whose link meets X1
// (A1OnX1) and whose front view A1 lies on the normal from A1'' to f''
// (its foot on f''); the path of A'' runs along that normal to PathEnd.
namespace compound_moves {
namespace AboutFrontal {
enum : int {
    A,
    FStart,
    FEnd,
    X1OnF,
    X1Start,
    X1End,
    FNew,
    AOnX1,
    ANew,
    A1New,
    A1,
    A1OnX1,
    A1FootOnF,
    PathEnd,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace AboutFrontal
// Problem 2: AB turns about the line n (from NStart to NEnd).  The first
// new view (over X1) shows n, A and B from their feet on X1; the second
// (over X2, at right angles to n at X2OnN) shows n as a point, about which A
// and B turn to A1 and B1 (their second and first new views, the feet of
// those on X2 and on X1); the feet of A and B on n in the first view.
namespace AboutGeneralLine {
enum : int {
    NStart,
    NEnd,
    A,
    B,
    X1Start,
    X1End,
    NStartOnX1,
    NEndOnX1,
    AOnX1,
    BOnX1,
    NStartView1,
    NEndView1,
    AView1,
    BView1,
    X2OnN,
    X2Start,
    X2End,
    AOnX2,
    BOnX2,
    AView2,
    BView2,
    NView2,
    A1View2,
    B1View2,
    A1View1,
    B1View1,
    AFootOnN,
    BFootOnN,
    A1OnX2,
    B1OnX2,
    A1OnX1,
    B1OnX1,
    A1,
    B1,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace AboutGeneralLine
}  // namespace compound_moves
void Illustration5_10();
// 5.10: its points in design units (X in every view, Y in the plan, Z in the
// front views): the pyramid's apex S and base ABC; K, where the horizontal
// h through C meets AB; P, the point of X where the first new axis X1
// starts, and the end of X1; the feet of S, A, B, C on X1 (the points 4, 1,
// 2, 3) and their new frontal views S''1..C''1 (their plans: the feet turned
// with X1 onto X); the foot L''1 of the height in that view (its plan: its
// foot on X); the true shape A'2, C'2, B'2 and S'2 over X2 (their plans:
// their feet on X2); the point 5, L''1's foot turned back onto X1; the foot
// L of the height.
namespace pyramid_height_by_compound_moves {
enum : int {
    S,
    A,
    B,
    C,
    K,
    P,
    X1End,
    SOnX1,
    AOnX1,
    BOnX1,
    COnX1,
    S1,
    A1,
    B1,
    C1,
    L1,
    A2,
    C2,
    B2,
    S2,
    Five,
    L,
    PointCount
};
extern PointTable<PointCount> Points;
}  // namespace pyramid_height_by_compound_moves
void Illustration5_11();
// 5.11: its points in design units (X in both views, Y in the plan and
// the new views, Z in the front view): A and the points 1, 2 of a; the axis
// X1 (through X1Point), the feet on it and the first new views; the axis X2
// and the foot on it of A's new view; the point view of a and A in the
// second new view; the equality ticks on the heights and on the new links;
// the right-angle signs at 2' on X1 and on X2; the marks of equal
// distances; the drawn ends of a'', a' and a''1.
namespace point_to_line_distance {
enum : int {
    A,
    P1,
    P2,
    X1Point,
    X1Start,
    X1End,
    FootP2,
    FootA,
    NewP1,
    NewP2,
    NewA,
    X2Point,
    X2End,
    X2Start,
    FootX2,
    PointViewA,
    A2,
    HeightTickP1,
    HeightTickP2,
    HeightTickA,
    LinkTickP1,
    LinkTickP2,
    LinkTickA,
    SignP2a,
    SignP2b,
    SignP2c,
    AfStart,
    AfEnd,
    AhStart,
    AhEnd,
    SignX2a,
    SignX2b,
    SignX2c,
    MarkA,
    MarkA2,
    MarkP1,
    MarkNewP1,
    NewLineStart,
    NewLineEnd,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace point_to_line_distance
void Illustration5_12();
// 5.12: its points in design units (X in both views, Y in the plan and
// the new views, Z in the front view): a by A1, A2 and b by B1, B2 (B3, B4
// between them); the axis X1, the points' feet on it and their first new
// views; the axis X2 and the foot on it of NewB2's line; the point views of
// a and b.
namespace parallel_lines_distance {
enum : int {
    A1,
    A2,
    B1,
    B2,
    X1Start,
    X1End,
    FootA1,
    FootA2,
    FootB1,
    FootB2,
    NewA1,
    NewA2,
    NewB1,
    NewB2,
    X2Mid,
    X2End,
    X2Start,
    FootX2,
    PointA,
    PointB,
    B3,
    B4,
    FootB3,
    FootB4,
    NewB3,
    NewB4,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace parallel_lines_distance
void Illustration5_13();
// 5.13: its points in design units: plans in X/Y, front views in X/Z;
// the new axes and the new views stand on the sheet, in X/Y (a view of the
// sheet draws them).  The points 1, 2 of a and 3, 4 of b; a point of the
// first new axis X1 (parallel to a') and its ends; the feet of 1-4 on X1
// and their new views; where a''1 crosses the second new axis X2 and the
// ends of X2; the feet of the new views of 3 and 4 on X2; the point view of
// a, and 3 and 4, in the second new view; the ends of the common
// perpendicular d: B2 on b'2, B1 and A1 in the first new view, B and A in
// the given views.  Declared here for the test that reads d's length.
namespace skew_lines_distance {
enum : int {
    Point1,
    Point2,
    Point3,
    Point4,
    X1Through,
    X1Start,
    X1End,
    Point1OnX1,
    Point2OnX1,
    Point3OnX1,
    Point4OnX1,
    Point1View1,
    Point2View1,
    Point3View1,
    Point4View1,
    X2OnA,
    X2Start,
    X2End,
    Point3OnX2,
    Point4OnX2,
    AView2,
    Point3View2,
    Point4View2,
    B2,
    B1,
    A1,
    B,
    A,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace skew_lines_distance
void Illustration5_14();
// 5.14: its points in design units (X in both views, Y in the plan and the
// new view over X1, Z in the front view): the point L and the triangle's
// corners C, B, A; the point 1 where the horizontal h through A meets CB;
// where X1 crosses h' and the ends of X1; B's foot on X1, the new views A1
// and B1, L's foot on X1 and its new view L1; the ends of the plane's edge
// view; the foot N1 of the perpendicular d from L1; N, the end of N's
// link past N'; the foot of N1 on X1.  Declared here for the test that
// reads d's length.
namespace point_to_plane_distance {
enum : int {
    L,
    C,
    B,
    A,
    One,
    X1OnH,
    X1Start,
    X1End,
    BOnX1,
    A1,
    B1,
    LOnX1,
    L1,
    EdgeStart,
    EdgeEnd,
    N1,
    N,
    NLinkEnd,
    N1OnX1,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace point_to_plane_distance
void Illustration5_15();
// 5.15: the given distance d between the planes, set by the first step,
// and its points in design units (X in both views, Y in the plan and the
// new view over X1, Z in the front view).  The plane S: the point of X
// where its traces meet, the top of f0, the end of h0, through which X1
// runs; the given segment d (its ends at its height); a point L of f0 (L'
// on X), the ends of X1, L's foot on X1 and its new view; the end of S's
// edge view, the foot of d on it, the tip of d, the end of W's edge view
// and the point D where it meets X1; the point of X where W's traces meet
// and the top of W's f0; the middle of L''L' for its tick; the ends and
// corner of a right-angle sign.
namespace parallel_plane_at_distance {
enum : int {
    STracesMeet,
    SFTraceTop,
    SHTraceEnd,
    DStart,
    DEnd,
    L,
    X1Start,
    X1End,
    LOnX1,
    L1,
    SEdgeEnd,
    EdgeFoot,
    DTip,
    WEdgeEnd,
    D,
    WTracesMeet,
    WFTraceTop,
    MidLHeight,
    SignSide,
    SignOtherSide,
    SignCorner,
    PointCount
};
extern PointTable<PointCount> P;
// The given distance d between the planes.
constexpr double DistanceD = 70;
}  // namespace parallel_plane_at_distance
void Illustration5_16();
// 5.16: its points in design units (X in both views, Y in the plan and
// the new view over X1, Z in the front view): the point D and the triangle
// ABC; the point 1 where the horizontal h through A meets BC; the ends of
// X1; the feet of D, B and C on X1 and the end of h' where X1 crosses it
// (A's foot); where the image of S meets X1 (the end of S's horizontal
// trace) and the far end of that image; the point of X where S's traces
// meet and the top of its frontal trace; the new views D1, A1, B1, C1
// (ABC's edge view); the ends and corner of the right-angle sign at the end
// of h'.
namespace parallel_plane_through_point {
enum : int {
    D,
    A,
    B,
    C,
    One,
    X1Start,
    X1End,
    DOnX1,
    HOnX1,
    BOnX1,
    COnX1,
    HTraceEnd,
    SEdgeEnd,
    TracesMeet,
    FTraceTop,
    D1,
    A1,
    B1,
    C1,
    SignSide,
    SignOtherSide,
    SignCorner,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace parallel_plane_through_point
void Illustration5_17();

// 5.17: its points in design units (X in both views, Y in the plan and
// the new view over X1, Z in the front view): the triangle ABC; the point 1
// where the horizontal h through C meets AB and the end of h; the point
// where X1 crosses h' (C's foot on X1); A's foot on X1, the new views C1
// and A1, the ends of ABC's edge view S'' and where its label's leader
// starts; the triangle DEF, the feet of D, E, F on X1 and their new views;
// where DEF's edge view W'' meets X1, its far end and where its label's
// leader starts; the ends of the common perpendicular d on W'' and on S'',
// the ends and corner of its right-angle sign; the ends of X1.
namespace parallel_planes_distance {
enum : int {
    A,
    B,
    C,
    One,
    HEnd,
    COnX1,
    AOnX1,
    C1,
    A1,
    SStart,
    SEnd,
    SLabelAt,
    D,
    E,
    F,
    DOnX1,
    EOnX1,
    FOnX1,
    D1,
    E1,
    F1,
    WOnX1,
    WEnd,
    WLabelAt,
    PerpOnW,
    PerpOnS,
    SignSide,
    SignOtherSide,
    SignCorner,
    X1Start,
    X1End,
    PointCount
};
extern PointTable<PointCount> P;
}  // namespace parallel_planes_distance

// ------------------------------------------------------------ text pages
void Text5_1Page1();
void Text5_1Page2();
void Text5_2Page1();
void Text5_2Page2();
void Text5_2Page3();
void Text5_2Page4();
void Text5_3Page1();
void Text5_3Page2();
void Text5_3Page3();
void Text5_3Page4();
void Text5_3Page5();
void Text5_4Page1();
void Text5_4Page2();
void Text5_4Page3();
void Text5_4Page4();
void Text5_4Page5();
void Text5_5Page1();
void Text5_6Page1();
void Text5_6Page2();
void Text5_6Page3();
void Text5_7Page1();
void Text5_8Page1();
void Text5_8Page2();
void Text5_8Page3();
void Text5_9Page1();
void Text5_9Page2();
void Text5_9Page3();
void Text5_9Page4();
void Text5_9Page5();
void Text5_10Page1();
void Text5_10Page2();
void Text5_10Page3();
void Text5_10Page4();
void Text5_11Page1();
void Text5_12Page1();
void Text5_13Page1();
void Text5_14Page1();
void Text5_15Page1();
void Text5_15Page2();
void Text5_16Page1();
void Text5_16Page2();
void Text5_17Page1();
void Text5_17Page2();

// --------------------------------------------- constructions of the chapter
// The normal of length r to a line of slope k that points up the screen
// (towards smaller y).
Pt UpwardNormal(double k, double r);
// A point marker of radius 3 at entry i of a view: ThinPen(DarkBlue)
// outline, ColorBrush brush fill.
void MarkPoint(const View& view, int i, Brush brush);
// An open point at entry i of a view, or at a free point of it: a circle of
// radius 3 design units in `pen`, filled with the white brush.
void OpenPoint(const View& view, int i, Pen pen = ThinPen(DarkBlue));
void OpenPoint(const View& view, Pt p, Pen pen = ThinPen(DarkBlue));
// The design corners of the right-angle sign at the foot F (a point of a
// view) on a line of slope k, for the view's RightAngleSign: P =
// F + v (or F - v when flip), Q = F - w, the corner R = P - w, v the normal
// and w the line's vector of 13 units; the sign runs from P, lift units
// higher, through R to Q, its dot midway between F and R.
RightAngleCorners RightAngleCornersAtFoot(Pt foot, double k, bool flip, double lift);
// How equal-length ticks cross their segment: slanted strokes across a
// sloping segment, strokes for an upright one, or (a triple tick across a
// steep segment) three level strokes.
enum class TickStrokes { Slanted, ForUpright, Level };
// Equal-length ticks in the current pen at the middle of the segment a-b
// of a view (in its units): count 1-3 strokes, laid as `strokes` says
// (Level only for three).
void EqualLengthTicks(const View& view, Pt a, Pt b, int count, TickStrokes strokes);

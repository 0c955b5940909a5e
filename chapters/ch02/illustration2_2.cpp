// Illustration 2.2: line and point in a plane.  In turn: the second
// projection of a line of the plane ABC; the second projection of a point
// of ABC through an auxiliary line; a point of the plane of two parallel
// lines; a point of a projecting plane; lines of a plane with parallel
// projections; profile lines and their profile projections built with the
// Monge line.
#include <array>
#include <initializer_list>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// Every problem keeps its points in design units, in a table of its own
// (an entry's x in both views, its y in the plan, its z in the front view).
// The problems drawn in the plane of a triangle ABC hold its corners first.
enum : int { A, B, C, TriangleCorners };

// A corner of the triangle in both views, and the triangles the problems
// take: problem 1's (also of problems 2 and 4), problem 5's (problem 1's
// with B 30 further left) and problem 6's (also of problem 7).
struct Corner {
    double x, y, z;
};
using Triangle = std::array<Corner, 3>;
constexpr Triangle FirstTriangle = {{{50, 500, 60}, {150, 320, 210}, {370, 300, 140}}};
constexpr Triangle NarrowTriangle = {{{50, 500, 60}, {120, 320, 210}, {370, 300, 140}}};
constexpr Triangle SecondTriangle = {{{50, 340, 150}, {210, 530, 240}, {370, 430, 30}}};

// The axis of problems 1 to 5, and the lower one of problems 6 and 7.
constexpr double AxisY = 250, LowerAxisY = 300;

// Problem 1: the line m of ABC, given by its frontal projection from
// MStart to MEnd, meets AB and AC at the points 1 and 2.
namespace LineScene {
enum : int { MStart = TriangleCorners, MEnd, MOnAB, MOnAC, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace LineScene
// Problem 2: the point N of ABC, given by N', and the auxiliary line m
// through it from MStart to MEnd, which meets AB at 2 and BC at 1.
namespace PointScene {
enum : int { N = TriangleCorners, MStart, MEnd, MOnAB, MOnBC, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace PointScene
// Problem 3: the point N of the plane of the parallels a and b (each from
// its start to its end) and the auxiliary line through N that meets a at
// 1 and b at 2, drawn past N and 1 in the frontal view and past 2 and 1 in
// the horizontal view.
namespace ParallelsScene {
// clang-format off
enum : int { N, AStart, AEnd, BStart, BEnd, AuxOnA, AuxOnB, AuxFrontPastN, AuxFrontPastA, AuxPlanPastB,
             AuxPlanPastA, PointCount };
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace ParallelsScene
// Problem 4: the projecting plane ABC and its point N'.  The triangle's
// horizontal projection A'B'C' is a line: its points keep the xs of A, B, C;
// A' and C' lie at the design heights of a' and b' in problem 3, so that
// A'C' takes the place of those lines, and B' and N' lie on A'C'.
namespace ProjectingScene {
enum : int { N = TriangleCorners, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double APlanY = 350, CPlanY = 440;
}  // namespace ProjectingScene
// Problems 5 and 6: three lines of ABC with parallel frontal projections,
// each from its point on one side to its point on another.
namespace ParallelLinesScene {
enum : int { Line1OnAB = TriangleCorners, Line1OnCB, Line2OnAB, Line2OnCB, Line3OnCA, Line3OnCB, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace ParallelLinesScene
// Problem 7: the profile lines KL and MN of ABC (K on AB, L and M on CA,
// N on CB), the Monge line from its start on the axis to its end and the
// profile projections of K, L, M, N.
namespace ProfileScene {
// clang-format off
enum : int { K = TriangleCorners, L, M, N, MongeStart, MongeEnd, KProfile, LProfile, MProfile, NProfile,
             PointCount };
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Each point of the profile lines with its profile projection.
struct WithProfile {
    int point, profile;
};
constexpr WithProfile Profiles[] = {{K, KProfile}, {L, LProfile}, {M, MProfile}, {N, NProfile}};
}  // namespace ProfileScene

constexpr Pen MongePen = ThickPen(Black);
constexpr Brush FieldBrush = ButtonBrush;
constexpr Pen GivenPointPen = ThinPen(DarkBlue);
constexpr Pen FoundPointPen = ThinPen(Red);
// A given point is an open dot, a found one a red disc.
constexpr Brush GivenPointBrush = ColorBrush(White), FoundPointBrush = ColorBrush(Red);

void SetTriangle(const View& plan, const View& front, const Triangle& corners) {
    for (int k : {A, B, C}) {
        plan.Set(k, corners[k].x, corners[k].y);
        front.Set(k, corners[k].x, corners[k].z);
    }
}

// Entry k at the share t of the way from entry `from` to entry `to`, in both
// views, as the weighted sum (1 - t) from + t to (the kit's PointAt computes
// from + t (to - from), which rounds otherwise).
void PointAtShare(const View& plan, const View& front, int k, int from, int to, double t) {
    plan.Set(k, t * plan.Stored(to) + (1 - t) * plan.Stored(from));
    front.Set(k, t * front.Stored(to) + (1 - t) * front.Stored(from));
}

// The point of the side from p to q at the design x, in both views.
void PointOnSide(const View& plan, const View& front, int into, int p, int q, double x) {
    front.PointAtX(into, p, front.Slope(p, q), x);
    plan.PointAtX(into, p, plan.Slope(p, q), x);
}

// The point beyond a on the line from b through a, past a by the share
// `over` of ba: (1 + over) a - over b.
Pt Beyond(Pt a, Pt b, double over) { return (1 + over) * a - over * b; }

// The triangles A''B''C'' and (unless the plane projects onto a line in
// the plan) A'B'C'.
void DrawTriangles(const View& plan, const View& front, bool horizontal) {
    Select(LinePen);
    Select(PlaneBrush);
    front.Polygon({A, B, C});
    if (horizontal) plan.Polygon({A, B, C});
}

// The labels of A, B, C in both views; offsets (dx, dy) per label, in the
// order A', B', C', A'', B'', C''.
struct TriangleLabels {
    const char* text[6];
    double offset[6][2];
};

void LabelTriangle(const View& plan, const View& front, const TriangleLabels& t) {
    plan.Labels(22, Times, Italic,
                {{A, t.offset[0][0], t.offset[0][1], t.text[0]},
                 {B, t.offset[1][0], t.offset[1][1], t.text[1]},
                 {C, t.offset[2][0], t.offset[2][1], t.text[2]}});
    front.Labels(22, Times, Italic,
                 {{A, t.offset[3][0], t.offset[3][1], t.text[3]},
                  {B, t.offset[4][0], t.offset[4][1], t.text[4]},
                  {C, t.offset[5][0], t.offset[5][1], t.text[5]}});
}

const TriangleLabels FirstLabels = {{"A'", "B'", "C'", "A''", "B''", "C''"},
                                    {{-15, 3}, {-5, -25}, {-5, 3}, {-23, -15}, {-5, 5}, {8, -13}}};
const TriangleLabels ParallelLabels5 = {{"A'", "B'", "C'", "A''", "B''", "C''"},
                                        {{-15, 3}, {-18, -18}, {-5, 3}, {-23, -15}, {-20, 2}, {8, -13}}};
const TriangleLabels ParallelLabels6 = {{"A'", "B'", "C'", "A''", "B''", "C''"},
                                        {{-15, 3}, {-4, 3}, {-5, 3}, {-23, -15}, {-20, 2}, {8, -13}}};
const TriangleLabels ProfileLabels = {{"A'", "B'", "C'", "A''", "B''", "C''"},
                                      {{-15, 3}, {-7, 3}, {-5, 3}, {-23, -15}, {-10, 3}, {8, -13}}};

// The axis's name at its left end.
void AxisName(const View& plan, double axisY) { plan.Labels(22, Times, Regular, {{Pt{10, axisY}, 0, -25, "X"}}); }

// The first line meets BA at the share 0.45 of the way from B to A and BC
// at 0.3 of the way from B to C; the second and the third pass 40 and 80
// design units above the first's point on AB in the frontal view.
constexpr double Line1ShareOfBA = 0.45, Line1ShareOfBC = 0.3;
constexpr double Line2Above = 40, Line3Above = 80;

// Entry `into` := where the frontal line `above` units above the first
// line's point on AB, parallel to the first line, meets the side from p to
// q in the front view, carried to the side's plan.
void ParallelMeetsSide(int into, int p, int q, double above) {
    using namespace ParallelLinesScene;
    const double parallelFront = front.Slope(Line1OnAB, Line1OnCB);
    front.Set(into, Meet(front.Stored(p), front.Slope(q, p), front.Stored(Line1OnAB) - Pt{0, above}, parallelFront));
    plan.PointAtX(into, p, plan.Slope(q, p), P[into].x);
}

// ParallelFrontals and ParallelFrontalsAgain: the ends of the three lines
// with parallel frontal projections in the plane ABC.
void ComputeParallelLines() {
    using namespace ParallelLinesScene;
    PointAtShare(plan, front, Line1OnAB, B, A, Line1ShareOfBA);
    PointAtShare(plan, front, Line1OnCB, B, C, Line1ShareOfBC);
    ParallelMeetsSide(Line2OnAB, B, A, Line2Above);
    ParallelMeetsSide(Line2OnCB, B, C, Line2Above);
    ParallelMeetsSide(Line3OnCA, C, A, Line3Above);
    ParallelMeetsSide(Line3OnCB, C, B, Line3Above);
}

// A line's name "m''" or "m'" with its index as a separate smaller label.
void LineNameWithIndex(const View& view, Pt at, Pt nameOffset, const char* name, Pt indexOffset, const char* index) {
    view.Labels(22, Times, Italic, {{at, nameOffset.x, nameOffset.y, name}});
    view.Labels(15, Times, Regular, {{at, indexOffset.x, indexOffset.y, index}});
}

// The plans of the frontals, one a step, then all in ParallelPlans: the
// horizontal projection of the line from point p to point q with its links
// and points.
void CarryDown(int p, int q) {
    using namespace ParallelLinesScene;
    TwoViewLink(ThickLinkPen, front, plan, p);
    TwoViewLink(ThickLinkPen, front, plan, q);
    plan.Line(LinePen, p, q);
    front.Dots(GivenPointPen, NoBrush, {p, q});
    plan.Dots(GivenPointPen, NoBrush, {p, q});
}

// Problem 7's givens: K on AB lies KRightOfA design units to the right of
// A, L on CA below it; M on CA lies MRightOfA to the right of A, N on CB
// below it.  The Monge line runs from the axis at MongeStartX down to the
// right, MongeRun units in each direction.
constexpr double KRightOfA = 100, MRightOfA = 180;
constexpr double MongeStartX = 260, MongeRun = 230;

// ProfileLinesInFront: the triangle ABC, the profile lines KL and MN in
// both views, the Monge line, and each point's profile projection at the x
// where the Monge line reaches the level of its plan, at its own height.
void ComputeProfileLines() {
    using namespace ProfileScene;
    SetTriangle(plan, front, SecondTriangle);
    PointOnSide(plan, front, K, A, B, P[A].x + KRightOfA);
    PointOnSide(plan, front, L, A, C, P[K].x);
    PointOnSide(plan, front, M, A, C, P[A].x + MRightOfA);
    PointOnSide(plan, front, N, B, C, P[M].x);
    plan.Set(MongeStart, MongeStartX, LowerAxisY);
    plan.Set(MongeEnd, Pt{MongeStartX, LowerAxisY} + Pt{MongeRun, MongeRun});
    const double mongeSlope = plan.Slope(MongeStart, MongeEnd);
    for (const WithProfile& p : Profiles) {
        plan.Meet(p.profile, p.point, 0, MongeStart, mongeSlope);
        P[p.profile].z = P[p.point].z;
    }
}

}  // namespace

// The card: the axis in the thin pen; the plane's two views and a line of
// it in the thick pen; a point of the line in the thin pen.
void Card2_2() {
    static const CardStroke Sketch[] = {
        {'t', 'L', 2, {280, 100, 510, 100}},
        {'T', 'Q', 3, {315, 35, 360, 90, 460, 70}},
        {0, 'Q', 3, {315, 165, 360, 120, 460, 110}},
        {0, 'L', 2, {310, 55, 460, 81}},
        {'t', 'D', 0, {401, 71, 3}},
    };
    DrawCard(2, 277, 12, "2.2  Прямая и точка в плоскости", 0, 0, nullptr, Sketch);
}

namespace {

// ---------------------------------------------- problem 1: line m
// The axis of problems 1, 2 and 4 runs to AxisRight.
constexpr double AxisRight = 390;

// A side of the triangle from corner `from` to corner `to`, and the entry
// where a line of the plane meets it.
struct SideMeeting {
    int from, to, meet;
};
// A line of the plane ABC given in the view `given` through entry
// `through` of slope k: where it meets two sides there, each point carried
// to its side in the view `other` (by its x), and the entries `onLine` set
// at their x on the line through those two points in `other`.
void LineOfPlaneInOtherView(const View& given, const View& other, int through, double k, SideMeeting first,
                            SideMeeting second, std::initializer_list<int> onLine) {
    for (const SideMeeting& s : {first, second}) given.Meet(s.meet, s.from, given.Slope(s.from, s.to), through, k);
    for (const SideMeeting& s : {first, second})
        other.PointAtX(s.meet, s.from, other.Slope(s.from, s.to), given.Stored(s.meet).x);
    const double kOther = other.Slope(first.meet, second.meet);
    for (int i : onLine) other.PointAtX(i, first.meet, kOther, other.Stored(i).x);
}
// m'' from its start to its end; m meets AB and AC in the front, the points
// carried to the sides' plans, and m' through them from m'''s start to its
// end.
constexpr Pt MStartInFront = {70, 180}, MEndInFront = {320, 50};
void ConstructLineScene() {
    using namespace LineScene;
    SetTriangle(plan, front, FirstTriangle);
    front.Set(MStart, MStartInFront);
    front.Set(MEnd, MEndInFront);
    LineOfPlaneInOtherView(front, plan, MStart, front.Slope(MStart, MEnd), {A, B, MOnAB}, {A, C, MOnAC},
                           {MStart, MEnd});
}

void LineOfPlaneABC() {
    using namespace LineScene;
    SetCaption("    2.2  Прямая  и  точка  в  плоскости");
    ConstructLineScene();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    DrawTriangles(plan, front, true);
    front.Line(LinePen, MStart, MEnd);
    SelectTextColour(BlackText);
    LabelTriangle(plan, front, FirstLabels);
    front.Labels(22, Times, Italic, {{MEnd, -30, -15, "m''"}});
    AxisName(plan, AxisY);
    Text2_2Page1();
}

void LineMeetsSidesInFront() {
    using namespace LineScene;
    front.Dots(FoundPointPen, FoundPointBrush, {MOnAB, MOnAC});
    front.Labels(18, Times, Regular, {{MOnAB, 0, -21, "1''"}, {MOnAC, -3, -21, "2''"}});
    Text2_2Page2();
}

void MeetingPointsInPlan() {
    using namespace LineScene;
    TwoViewLink(ThickLinkPen, front, plan, MOnAB);
    TwoViewLink(ThickLinkPen, front, plan, MOnAC);
    // The red brush of LineMeetsSidesInFront is still selected.
    plan.Dots(FoundPointPen, NoBrush, {MOnAB, MOnAC});
    front.Dots(FoundPointPen, NoBrush, {MOnAB, MOnAC});
    plan.Labels(18, Times, Regular, {{MOnAB, 0, 5, "1'"}, {MOnAC, -3, 5, "2'"}});
}

void PlanOfLineM() {
    using namespace LineScene;
    plan.Line(LinePen, MStart, MEnd);
    plan.Dots(FoundPointPen, NoBrush, {MOnAB, MOnAC});
    plan.Labels(22, Times, Italic, {{MEnd, -30, 5, "m'"}});
}

// --------------------------------------------- problem 2: point N
// N' given; the auxiliary line m' through it from MStartInPlan to the x
// MEndX; where m' meets A'B' and B'C', those points carried to the sides'
// fronts, and m'' through them, with N'' on it.
constexpr Pt NInPlan = {190, 350}, MStartInPlan = {60, 420};
constexpr double MEndX = 330;
void ConstructPointScene() {
    using namespace PointScene;
    SetTriangle(plan, front, FirstTriangle);
    plan.Set(N, NInPlan);
    plan.Set(MStart, MStartInPlan);
    const double mPlan = plan.Slope(MStart, N);
    plan.PointAtX(MEnd, MStart, mPlan, MEndX);
    LineOfPlaneInOtherView(plan, front, N, mPlan, {A, B, MOnAB}, {B, C, MOnBC}, {N, MStart, MEnd});
}

void PointOfPlaneABC() {
    using namespace PointScene;
    ConstructPointScene();
    ClearScreen();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    DrawTriangles(plan, front, true);
    plan.Dots(GivenPointPen, GivenPointBrush, {N});
    LabelTriangle(plan, front, FirstLabels);
    plan.Labels(22, Times, Italic, {{N, -5, 5, "N'"}});
    AxisName(plan, AxisY);
    Text2_2Page3();
}

void AuxiliaryLineInPlan() {
    using namespace PointScene;
    plan.Line(LinePen, MStart, MEnd);
    plan.Dots(GivenPointPen, GivenPointBrush, {N});
    plan.Labels(22, Times, Italic, {{MStart, -30, 5, "m'"}});
}

void AuxiliaryLineMeetsSidesInPlan() {
    using namespace PointScene;
    plan.Dots(FoundPointPen, FoundPointBrush, {MOnAB, MOnBC});
    plan.Labels(18, Times, Regular, {{MOnBC, -5, 5, "1'"}, {MOnAB, 5, 5, "2'"}});
}

void MeetingPointsOfAuxiliaryLineInFront() {
    using namespace PointScene;
    TwoViewLink(ThickLinkPen, plan, front, MOnAB);
    TwoViewLink(ThickLinkPen, plan, front, MOnBC);
    // The red brush of AuxiliaryLineMeetsSidesInPlan is still selected.
    front.Dots(FoundPointPen, NoBrush, {MOnAB, MOnBC});
    plan.Dots(FoundPointPen, NoBrush, {MOnAB, MOnBC});
    front.Labels(18, Times, Regular, {{MOnBC, -10, -21, "1''"}, {MOnAB, 5, -21, "2''"}});
}

void FrontOfAuxiliaryLine() {
    using namespace PointScene;
    front.Line(LinePen, MStart, MEnd);
    front.Dots(FoundPointPen, NoBrush, {MOnAB, MOnBC});
    front.Labels(22, Times, Italic, {{MStart, -25, -22, "m''"}});
}

void FrontOfN() {
    using namespace PointScene;
    TwoViewLink(ThickLinkPen, plan, front, N);
    front.Dots(GivenPointPen, GivenPointBrush, {N});
    plan.Dots(GivenPointPen, GivenPointBrush, {N});
    front.Labels(22, Times, Italic, {{N, -10, -25, "N''"}});
}

// ------------------------------- problem 3: plane of two parallels
// a from its start to its end, b from its start parallel to a up to the x
// BEndX, and N''.
constexpr Pt3 AStartGiven = {50, 350, 180}, AEndGiven = {210, 410, 50}, BStartGiven = {90, 440, 230};
constexpr double BEndX = 330;
constexpr Pt NInFront = {230, 160};

void ConstructParallelsScene();

void PlaneOfParallels() {
    using namespace ParallelsScene;
    ConstructParallelsScene();
    Select(ThinPen(White));
    Select(ColorBrush(White));
    // Blank the drawing of problem 2: up to x 405 above the lines of
    // page 3, which begin at x 400, and up to x 400 beside them down to the
    // window's bottom edge, so the first letters of those lines stay whole.
    plan.Rectangle(Pt{0, 0}, Pt{405, 315});
    plan.Rectangle(Pt{0, 315}, AtWindowEdge(Pt{400, 0}, WindowEdge::Bottom));
    Select(FieldBrush);
    front.Rectangle(Pt{P[AStart].x - 20, P[BEnd].z - 20}, Pt{P[BEnd].x + 30, P[BStart].z + 20});
    plan.Rectangle(Pt{P[AStart].x - 20, P[AStart].y - 20}, Pt{P[BEnd].x + 30, P[BEnd].y + 25});
    plan.Line(LinePen, AStart, AEnd);
    front.Line(AStart, AEnd);
    plan.Line(BStart, BEnd);
    front.Line(BStart, BEnd);
    front.Dots(GivenPointPen, GivenPointBrush, {N});
    front.Labels(20, Times, Italic, {{AStart, 0, -28, "a''"}, {BStart, 0, -28, "b''"}});
    plan.Labels(20, Times, Italic, {{AStart, 0, 7, "a'"}, {BStart, 0, 7, "b'"}});
    front.Labels(20, Times, Italic, {{N, 8, -14, "N''"}});
}

// The auxiliary line of problem 3 meets a at the share 0.4 of the way from
// its end to its start; its frontal projection is drawn past N'' and 1'' by
// 0.2 of N''1'', its horizontal one past 2' by 0.65 and past 1' by 0.3 of
// 1'2'.
constexpr double AuxShareOfA = 0.4;
constexpr double AuxFrontOverhang = 0.2, AuxPlanOverhangPastB = 0.65, AuxPlanOverhangPastA = 0.3;

// The parallels, and the auxiliary line through N'' meeting a at 1 and b at
// 2 in both views, its ends past them, and N' on its plan.
void ConstructParallelsScene() {
    using namespace ParallelsScene;
    P[AStart] = AStartGiven;
    P[AEnd] = AEndGiven;
    P[BStart] = BStartGiven;
    front.Set(N, NInFront);
    plan.PointAtX(BEnd, BStart, plan.Slope(AStart, AEnd), BEndX);
    front.PointAtX(BEnd, BStart, front.Slope(AStart, AEnd), BEndX);
    PointAtShare(plan, front, AuxOnA, AEnd, AStart, AuxShareOfA);
    front.Meet(AuxOnB, BStart, front.Slope(AStart, AEnd), N, front.Slope(N, AuxOnA));
    plan.PointAtX(AuxOnB, BStart, plan.Slope(AStart, AEnd), P[AuxOnB].x);
    front.Set(AuxFrontPastA, Beyond(front.Stored(AuxOnA), front.Stored(N), AuxFrontOverhang));
    front.Set(AuxFrontPastN, Beyond(front.Stored(N), front.Stored(AuxOnA), AuxFrontOverhang));
    plan.Set(AuxPlanPastB, Beyond(plan.Stored(AuxOnB), plan.Stored(AuxOnA), AuxPlanOverhangPastB));
    plan.Set(AuxPlanPastA, Beyond(plan.Stored(AuxOnA), plan.Stored(AuxOnB), AuxPlanOverhangPastA));
    plan.PointAtX(N, AuxPlanPastB, plan.Slope(AuxPlanPastB, AuxPlanPastA), P[N].x);
}

void AuxiliaryLineMeetsParallelsInFront() {
    using namespace ParallelsScene;
    front.Line(LinePen, AuxFrontPastA, AuxFrontPastN);
    front.Dots(FoundPointPen, FoundPointBrush, {AuxOnA, AuxOnB});
    front.Dots(GivenPointPen, GivenPointBrush, {N});
    front.Labels(17, Times, Regular, {{AuxOnA, 0, -23, "1''"}, {AuxOnB, 0, -23, "2''"}});
}

void MeetingPointsOnParallelsInPlan() {
    using namespace ParallelsScene;
    TwoViewLink(ThickLinkPen, front, plan, AuxOnA);
    TwoViewLink(ThickLinkPen, front, plan, AuxOnB);
    front.Dots(FoundPointPen, FoundPointBrush, {AuxOnA, AuxOnB});
    plan.Dots(FoundPointPen, FoundPointBrush, {AuxOnA, AuxOnB});
    plan.Labels(17, Times, Regular, {{AuxOnA, 5, -17, "1'"}, {AuxOnB, 5, -17, "2'"}});
}

void AuxiliaryLineOfParallelsInPlan() {
    using namespace ParallelsScene;
    plan.Line(LinePen, AuxPlanPastB, AuxPlanPastA);
    plan.Dots(FoundPointPen, FoundPointBrush, {AuxOnA, AuxOnB});
}

void PlanOfNOnParallels() {
    using namespace ParallelsScene;
    TwoViewLink(ThickLinkPen, front, plan, N);
    front.Dots(GivenPointPen, GivenPointBrush, {N});
    plan.Dots(GivenPointPen, GivenPointBrush, {N});
    plan.Labels(20, Times, Italic, {{N, 8, -14, "N'"}});
}

// ---------------------------------- problem 4: a projecting plane
// N' on A'C' at the x NX.
constexpr double NX = 220;
void ConstructProjectingScene() {
    using namespace ProjectingScene;
    SetTriangle(plan, front, FirstTriangle);
    plan.Set(A, P[A].x, APlanY);
    plan.Set(C, P[C].x, CPlanY);
    const double planSlope = plan.Slope(A, C);
    plan.PointAtX(B, A, planSlope, P[B].x);
    plan.PointAtX(N, A, planSlope, NX);
}

void ProjectingPlane() {
    using namespace ProjectingScene;
    ConstructProjectingScene();
    ClearScreen();
    DrawTriangles(plan, front, false);
    plan.Line(LinePen, A, C);
    for (int k : {A, B, C}) TwoViewLink(ThickLinkPen, plan, front, k);
    front.Dots(GivenPointPen, GivenPointBrush, {A, B, C});
    plan.Dots(GivenPointPen, GivenPointBrush, {A, B, C});
    plan.Dots(FoundPointPen, FoundPointBrush, {N});
    plan.Labels(22, Times, Italic, {{A, -15, 3, "A'"}, {B, 5, -25, "B'"}, {C, -8, 5, "C'"}});
    front.Labels(22, Times, Italic, {{A, -23, -15, "A''"}, {B, 5, 5, "B''"}, {C, 8, -13, "C''"}});
    plan.Labels(22, Times, Italic, {{N, -5, 5, "N'"}});
    Text2_2Page3();
    Text2_2Page4();
}

void PlanOfNOnProjectingPlane() {
    using namespace ProjectingScene;
    plan.Line(ThickLinkPen, plan.Stored(N), Pt{P[N].x, 20});
    plan.Dots(FoundPointPen, NoBrush, {N});
}

// ------------------------- problem 5: lines with parallel projections
void ParallelFrontals() {
    using namespace ParallelLinesScene;
    SetTriangle(plan, front, NarrowTriangle);
    ComputeParallelLines();
    ClearScreen();
    plan.ProjectionAxis(AxisY, 430, AxisPen);
    DrawTriangles(plan, front, true);
    front.Line(LinePen, Line1OnAB, Line1OnCB);
    front.Dots(GivenPointPen, GivenPointBrush, {Line1OnAB, Line1OnCB});
    LabelTriangle(plan, front, ParallelLabels5);
    LineNameWithIndex(front, front.Stored(Line1OnAB), {45, 30}, "m''", {60, 40}, "1");
    AxisName(plan, AxisY);
    Text2_2Page5();
}

void SecondFrontal() {
    using namespace ParallelLinesScene;
    front.Line(LinePen, Line2OnAB, Line2OnCB);
    front.Dots(GivenPointPen, NoBrush, {Line2OnAB, Line2OnCB});
    LineNameWithIndex(front, Pt{P[Line1OnAB].x, P[Line2OnAB].z}, {60, 47}, "m''", {75, 57}, "2");
}

void ThirdFrontal() {
    using namespace ParallelLinesScene;
    front.Line(LinePen, Line3OnCA, Line3OnCB);
    front.Dots(GivenPointPen, NoBrush, {Line3OnCA, Line3OnCB});
    LineNameWithIndex(front, Pt{P[Line1OnAB].x, P[Line3OnCA].z}, {120, 45}, "m''", {135, 55}, "3");
}

void PlanOfFirstFrontal() {
    using namespace ParallelLinesScene;
    CarryDown(Line1OnAB, Line1OnCB);
    LineNameWithIndex(plan, Pt{P[Line1OnAB].x, P[Line1OnCB].y}, {44, 9}, "m'", {58, 19}, "1");
}

void PlanOfSecondFrontal() {
    using namespace ParallelLinesScene;
    CarryDown(Line2OnAB, Line2OnCB);
    LineNameWithIndex(plan, Pt{P[Line1OnAB].x, P[Line2OnCB].y}, {60, 42}, "m'", {75, 52}, "2");
}

void PlanOfThirdFrontal() {
    using namespace ParallelLinesScene;
    CarryDown(Line3OnCA, Line3OnCB);
    LineNameWithIndex(plan, Pt{P[Line3OnCA].x, P[Line3OnCB].y}, {63, 55}, "m'", {78, 65}, "3");
}

// ----------------------------- problem 6: the same in another plane
void ParallelFrontalsAgain() {
    using namespace ParallelLinesScene;
    SetTriangle(plan, front, SecondTriangle);
    ComputeParallelLines();
    ClearScreen();
    plan.ProjectionAxis(LowerAxisY, 430, AxisPen);
    DrawTriangles(plan, front, true);
    front.Line(LinePen, Line1OnAB, Line1OnCB);
    front.Line(Line2OnAB, Line2OnCB);
    front.Line(Line3OnCA, Line3OnCB);
    front.Dots(GivenPointPen, GivenPointBrush, {Line1OnAB, Line1OnCB, Line2OnAB, Line2OnCB, Line3OnCA, Line3OnCB});
    LabelTriangle(plan, front, ParallelLabels6);
    LineNameWithIndex(front, front.Stored(Line1OnAB), {45, -10}, "m''", {60, 0}, "1");
    LineNameWithIndex(front, Pt{P[Line1OnAB].x, P[Line2OnAB].z}, {60, -22}, "m''", {76, -12}, "2");
    LineNameWithIndex(front, Pt{P[Line1OnAB].x, P[Line3OnCA].z}, {100, -21}, "m''", {115, -11}, "3");
    Text2_2Page5();
}

void ParallelPlans() {
    using namespace ParallelLinesScene;
    CarryDown(Line1OnAB, Line1OnCB);
    CarryDown(Line2OnAB, Line2OnCB);
    CarryDown(Line3OnCA, Line3OnCB);
    LineNameWithIndex(plan, Pt{P[Line1OnAB].x, P[Line1OnCB].y}, {50, -23}, "m'", {65, -13}, "1");
    LineNameWithIndex(plan, Pt{P[Line1OnAB].x, P[Line2OnCB].y}, {60, -35}, "m'", {75, -25}, "2");
    LineNameWithIndex(plan, Pt{P[Line3OnCA].x, P[Line3OnCB].y}, {65, -55}, "m'", {80, -45}, "3");
}

// --------------------------------------- problem 7: profile lines
void ProfileLinesInFront() {
    using namespace ProfileScene;
    ComputeProfileLines();
    ClearScreen();
    plan.ProjectionAxis(LowerAxisY, 430, AxisPen);
    DrawTriangles(plan, front, true);
    front.Line(LinePen, K, L);
    front.Dots(GivenPointPen, GivenPointBrush, {K, L});
    LabelTriangle(plan, front, ProfileLabels);
    front.Labels(18, Times, Italic, {{K, 5, -18, "K''"}, {L, -6, -22, "L''"}});
    Text2_2Page6();
}

void ProfileLinesInPlan() {
    using namespace ProfileScene;
    // K and L share their x: one link from K'' down to L'.
    LineBetweenViews(ThickLinkPen, front, K, plan, L);
    plan.Line(LinePen, K, L);
    plan.Dots(GivenPointPen, NoBrush, {K, L});
    front.Dots(GivenPointPen, NoBrush, {K, L});
    plan.Labels(18, Times, Italic, {{K, -20, 2, "K'"}, {L, 6, -18, "L'"}});
}

void PointsOfProfileLinesInFront() {
    using namespace ProfileScene;
    front.Line(LinePen, M, N);
    front.Dots(GivenPointPen, NoBrush, {M, N});
    front.Labels(18, Times, Italic, {{M, -10, -22, "M''"}, {N, 6, 2, "N''"}});
}

void PointsOfProfileLinesInPlan() {
    using namespace ProfileScene;
    TwoViewLink(ThickLinkPen, front, plan, N);
    plan.Line(LinePen, M, N);
    plan.Dots(GivenPointPen, NoBrush, {M, N});
    front.Dots(GivenPointPen, NoBrush, {M, N});
    plan.Labels(18, Times, Italic, {{M, 6, -20, "M'"}, {N, 2, 4, "N'"}});
}

void MongeLine() {
    using namespace ProfileScene;
    plan.Line(MongePen, MongeStart, MongeEnd);
    plan.Labels(21, Times, Italic, {{MongeEnd, 10, -20, "прямая Монжа"}});
}

void ProfileProjections() {
    using namespace ProfileScene;
    Select(ThickLinkPen);
    for (const WithProfile& p : Profiles) MongeLink(plan, front, p.point, P[p.profile].x);
    front.Line(LinePen, KProfile, LProfile);
    front.Line(MProfile, NProfile);
    front.Dots(GivenPointPen, GivenPointBrush, {KProfile, LProfile, MProfile, NProfile});
    plan.Dots(GivenPointPen, GivenPointBrush, {M, N});
    front.Dots(GivenPointPen, GivenPointBrush, {M, N});
    plan.Dots(GivenPointPen, GivenPointBrush, {K, L});
    front.Dots(GivenPointPen, GivenPointBrush, {K, L});
    front.Labels(18, Times, Italic,
                 {{KProfile, 5, -18, "K'''"},
                  {LProfile, -5, -21, "L'''"},
                  {MProfile, -2, -22, "M'''"},
                  {NProfile, -32, 3, "N'''"}});
}

// clang-format off
const StepRoutine Steps[] = {LineOfPlaneABC, LineMeetsSidesInFront, MeetingPointsInPlan, PlanOfLineM, PointOfPlaneABC, AuxiliaryLineInPlan, AuxiliaryLineMeetsSidesInPlan, MeetingPointsOfAuxiliaryLineInFront, FrontOfAuxiliaryLine, FrontOfN, PlaneOfParallels,
                              AuxiliaryLineMeetsParallelsInFront, MeetingPointsOnParallelsInPlan, AuxiliaryLineOfParallelsInPlan, PlanOfNOnParallels, ProjectingPlane, PlanOfNOnProjectingPlane, ParallelFrontals, SecondFrontal, ThirdFrontal, PlanOfFirstFrontal,
                              PlanOfSecondFrontal, PlanOfThirdFrontal, ParallelFrontalsAgain, ParallelPlans, ProfileLinesInFront, ProfileLinesInPlan, PointsOfProfileLinesInFront, PointsOfProfileLinesInPlan, MongeLine, ProfileProjections};
// clang-format on

}  // namespace

void Illustration2_2() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// No heading and no colour of their own: they print in the black of
// LineOfPlaneABC.

namespace {

// Page 6: 22 units high, 23 above scale 1 and 21.5 units of the text's
// scale above 1.65.
constexpr Banded Page6Height = Height1Unfitted(22, 23, 21.5);

const TextLine Page1Lines[] = {
    {460, 320, "Если прямая принадлежит"},
    {440, 340, "плоскости и задана одна ее"},
    {440, 360, "проекция, то вторую проекцию"},
    {440, 380, "находят с помощью линий связи."},
};
const PageDescription Page1 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {460, 400, "На чертеже прямая m лежит"},
    {440, 420, "в плоскости ABC и поэтому"},
    {440, 440, "пересекает прямые AB и AC."},
    {440, 460, "Отмечаем проекции 1'' и 2''"},
    {440, 480, "точек пересечения, по линиям"},
    {440, 500, "связи находим 1' и 2' и через"},
    {440, 520, "них проводим проекцию m'."},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page2);

// clang-format off
const TextLine Page3Lines[] = {
    {415, 320, "Если точка принадлежит плоскости"},
    {400, 340, "и известна одна ее проекция, то"},
    {400, 360, "вторую проекцию находят с помощью"},
    {400, 380, "любой прямой этой плоскости,"},
    {400, 400, "проходящей через точку. Способ"},
    {400, 420, "задания плоскости роли не играет."},
};
// clang-format on
const PageDescription Page3 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page3);

const TextLine Page4Lines[] = {
    {425, 440, "Однако если плоскость ABC"},
    {400, 460, "проецирующая, как на чертеже, то"},
    {400, 480, "вторая проекция N'' не определена."},
};
const PageDescription Page4 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page4);

// clang-format off
const TextLine Page5Lines[] = {
    {425, 310, "Если одноименные проекции"},
    {400, 330, "прямых, лежащих в одной плоскости,"},
    {400, 350, "параллельны, то параллельны и их"},
    {400, 370, "вторые проекции, а сами прямые"},
    {400, 390, "параллельны в пространстве."},
    {428, 410, "Это верно как для прямых общего"},
    {400, 430, "положения, так и для прямых уровня."},
};
// clang-format on
const PageDescription Page5 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page5);

// clang-format off
const TextLine Page6Lines[] = {
    {455, 10, "Прямые плоскости, одноименные"},
    {442, 30, "проекции которых параллельны,"},
    {441, 50, "параллельны и в пространстве;"},
    {442, 70, "параллельны и их вторые проекции."},
    {455, 90, "Это относится и к профильным"},
    {445, 110, "прямым плоскости."},
    {516, 150, "На чертеже одна проекция"},
    {501, 170, "профильной прямой плоскости"},
    {500, 190, "сразу определяет вторую."},
    {500, 210, "Две профильные прямые одной"},
    {500, 230, "плоскости параллельны,"},
    {500, 250, "как и их профильные проекции."},
};
// clang-format on
const PageDescription Page6 = {.height = Page6Height,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page6);

}  // namespace

void Text2_2Page1() { PrintPage(Page1); }
void Text2_2Page2() { PrintPage(Page2); }
void Text2_2Page3() { PrintPage(Page3); }
void Text2_2Page4() { PrintPage(Page4); }
void Text2_2Page5() { PrintPage(Page5); }
void Text2_2Page6() { PrintPage(Page6); }

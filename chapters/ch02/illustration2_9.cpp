// Illustration 2.9: constructing the traces of a plane given by a triangle
// ABC, three ways.  Example 1: from one trace point, a frontal
// and a horizontal; example 2: from two trace points and a
// frontal; example 3: from three points of the two traces.
// The text column lists the way's stages and shows the current one in black.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/solvers.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The axis, at one design height in all three examples.
constexpr double AxisY = 235;

// The given triangles: each corner's x, its depth in front of the frontal
// plane (drawn below the axis in the plan) and its height above the
// horizontal plane (drawn above it in the front view); then the offsets of
// the labels A'', B'', C'', A', B', C', the triangle's brush, the right end
// of the axis and the labels' height.
struct Example {
    double corner[3][3];
    double labels[6][2];
    Brush brush;
    double axisEnd;
    double labelHeight;
};
// clang-format off
const Example Examples[3] = {
    {{{30, 260, 40}, {110, 50, 180}, {320, 50, 40}},
     {{-5, 4}, {-12, -22}, {8, -14}, {-5, 4}, {-12, -22}, {-5, -22}}, PlaneQuadBrush, 470, 20},
    {{{60, 70, 160}, {160, 200, 190}, {260, 110, 70}},
     {{-23, -13}, {-8, -22}, {5, -18}, {-5, -22}, {-12, 4}, {-2, 5}}, CreamBrush, 470, 20},
    {{{90, 130, 40}, {175, 190, 200}, {275, 65, 110}},
     {{-23, -13}, {-8, -22}, {-2, -25}, {-20, 2}, {-10, 3}, {0, 2}}, PaleGreenBrush, 480, 22},
};
// clang-format on

// Where the traces drawn past their points end: example 1's h' at x 70 and
// f'' at x 160; example 2's h' 40 beyond 1', its f'' 260 long and its
// frontal 20 left of A; example 3's f'' 75 beyond 1'' and its h' 50 left of
// 3'.  The leader of example 2's h' leaves the trace 0.05 of the way from
// its end to K.
constexpr double FirstHTraceEndX = 70, FirstFTraceEndX = 160;
constexpr double SecondHTraceBeyond = 40, SecondFTraceLength = 260, SecondFrontalBeyondA = 20;
constexpr double SecondLeaderShare = 0.05;
constexpr double ThirdFTraceBeyond = 75, ThirdHTraceBeyond = 50;

// ------------------------------------------------------------------ points
// Each example's points in a table of its own: x an entry's x in both
// views, y its y in the plan (the axis plus its depth), z its y in the
// front view (the axis less its height).  The triangle ABC comes first.
// Example 1: the point 1 where BC meets the horizontal plane, the point K
// of the axis where the horizontal trace h' ends, and the far ends of h'
// and of the frontal trace f''.
namespace FirstExample {
enum : int { A, B, C, BCTrace, K, HTraceEnd, FTraceEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace FirstExample
// Example 2: the points 1 and 2 where AC and BC meet the horizontal plane,
// the point K, the point 3 where the frontal through C meets AB, the ends
// of the traces, the left end of the frontal, and HLeaderStart where the
// leader of h''s label leaves h'.
namespace SecondExample {
enum : int { A, B, C, ACTrace, BCTrace, K, FrontalOnAB, FTraceEnd, HTraceEnd, FrontalEnd, HLeaderStart, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace SecondExample
// Example 3: the points 1, 2 and 3 where AC, BC and AB meet the frontal
// plane, the point K and the ends of the traces.
namespace ThirdExample {
enum : int { A, B, C, ACTrace, BCTrace, K, ABTrace, FTraceEnd, HTraceEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace ThirdExample

// The corners of example e, as the entries a, b and c of its table.
template <std::size_t N>
void SetTriangle(PointTable<N>& p, int e, int a, int b, int c) {
    const int corners[3] = {a, b, c};
    for (int k = 0; k < 3; k++) {
        const double(&given)[3] = Examples[e].corner[k];
        p[corners[k]] = Pt3{given[0], AxisY + given[1], AxisY - given[2]};
    }
}
// The point of the axis where the trace through `from` of the given slope in
// `seen` ends (the plane's traces meet there), as an entry of the table.
Pt3 TracesMeet(Pt from, double slope, Projection seen) {
    return FromProjection(PointAtY(from, slope, AxisY), seen, AxisY);
}

// Every point of the three examples from the triangles: where a side meets
// a plane of projection (its front view reaches the axis for the horizontal
// plane, its plan for the frontal one), the traces through those points and
// the point K where they meet on the axis.
void Construct() {
    {
        using namespace FirstExample;
        SetTriangle(P, 0, A, B, C);
        P[BCTrace] = PointAtZ(P[B], P[C], AxisY);
        // h' runs through 1 parallel to the horizontal AC, f'' from K
        // parallel to B''C''.
        const double acPlan = plan.Slope(A, C);
        P[K] = TracesMeet(plan.Stored(BCTrace), acPlan, Projection::Plan);
        P[HTraceEnd] = FromProjection(PointAtX(plan.Stored(BCTrace), acPlan, FirstHTraceEndX), Projection::Plan, AxisY);
        P[FTraceEnd] = FromProjection(PointAtX(front.Stored(K), front.Slope(B, C), FirstFTraceEndX), Projection::Front,
                                      AxisY);
    }
    {
        using namespace SecondExample;
        SetTriangle(P, 1, A, B, C);
        P[ACTrace] = PointAtZ(P[A], P[C], AxisY);
        P[BCTrace] = PointAtZ(P[B], P[C], AxisY);
        const double tracePlan = plan.Slope(ACTrace, BCTrace);
        P[K] = TracesMeet(plan.Stored(ACTrace), tracePlan, Projection::Plan);
        P[HTraceEnd] = FromProjection(plan.Stored(ACTrace) + SlopeVector(tracePlan, SecondHTraceBeyond),
                                      Projection::Plan, AxisY);
        P[HLeaderStart] = PointAt(P[HTraceEnd], P[K], SecondLeaderShare);
        // The frontal through C (its plan parallel to the axis) meets AB at 3;
        // f'' runs from K parallel to its front view.
        P[FrontalOnAB] = PointAtX(P[A], P[B], PointAtY(plan.Stored(A), plan.Slope(A, B), P[C].y).x);
        P[FrontalEnd] = PointAtX(P[C], P[FrontalOnAB], P[A].x - SecondFrontalBeyondA);
        P[FTraceEnd] = FromProjection(PointsAlong(front.Stored(K), front.Slope(C, FrontalOnAB), SecondFTraceLength).a,
                                      Projection::Front, AxisY);
    }
    {
        using namespace ThirdExample;
        SetTriangle(P, 2, A, B, C);
        // 1 and 2 stand above the points where the plans of AC and BC reach
        // the axis.
        P[ACTrace] = PointAtX(P[A], P[C], PointAtY(plan.Stored(C), plan.Slope(A, C), AxisY).x);
        P[BCTrace] = PointAtX(P[B], P[C], PointAtY(plan.Stored(C), plan.Slope(B, C), AxisY).x);
        P[ABTrace] = PointAtZ(P[B], P[A], AxisY);
        const double traceFront = front.Slope(ACTrace, BCTrace);
        P[K] = TracesMeet(front.Stored(ACTrace), traceFront, Projection::Front);
        P[FTraceEnd] = FromProjection(front.Stored(ACTrace) + SlopeVector(traceFront, ThirdFTraceBeyond),
                                      Projection::Front, AxisY);
        P[HTraceEnd] = FromProjection(
            PointAtX(plan.Stored(K), plan.Slope(K, ABTrace), P[ABTrace].x - ThirdHTraceBeyond), Projection::Plan,
            AxisY);
    }
}

constexpr Pen FrontalPen = ThickPen(Purple);
constexpr Pen ProlongPen = ThickPen(Magenta);
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Pen ParallelMarkPen = ThickPen(Black);
constexpr Brush PointBrush = ColorBrush(White);

// The axis and the triangle of example e, whose corners are the entries a,
// b and c of the views.
void DrawExample(int e, const View& plan, const View& front, int a, int b, int c) {
    const Example& ex = Examples[e];
    plan.ProjectionAxis(AxisY, ex.axisEnd, AxisPen);
    Select(OutlinePen);
    Select(ex.brush);
    plan.Polygon({a, b, c});
    front.Polygon({a, b, c});
    plan.Dots(PointPen, PointBrush, {a, b, c});
    front.Dots(PointPen, PointBrush, {a, b, c});
    SelectTextColour(BlackText);
    const auto& o = ex.labels;
    front.Labels(ex.labelHeight, Times, Italic,
                 {{a, o[0][0], o[0][1], "A''"}, {b, o[1][0], o[1][1], "B''"}, {c, o[2][0], o[2][1], "C''"}});
    plan.Labels(ex.labelHeight, Times, Italic,
                {{a, o[3][0], o[3][1], "A'"}, {b, o[4][0], o[4][1], "B'"}, {c, o[5][0], o[5][1], "C'"}});
}

// Two short strokes beside each of two parallel lines: the stroke Q - P of
// the first line, drawn at P and at M of the second, each shifted by its
// offset.
void ParallelMarks(const View& view, Pt p, Pt q, Pt m, const double (&o)[4][2]) {
    const Pt stroke = q - p;
    for (int i = 0; i < 4; i++) {
        const Pt s = (i < 2 ? p : m) + Pt{o[i][0], o[i][1]};
        view.Line(ParallelMarkPen, s, s + stroke);
    }
}

// The name of a trace (h' or f'') offset from entry i of the view.
void NameTrace(const View& view, int i, double dx, double dy, const char* base, double subDx) {
    view.Labels(22, Times, Italic, {{i, dx, dy, base}});
    view.Labels(15, Times, Regular, {{i, dx + subDx, dy + 10, "0"}});
}

// The side from the corner `from` prolonged in `view` to its trace point,
// the point red, the corner hollow, and the point's name.
void TracePointFound(const View& view, int from, int trace, const TableLabel& name) {
    view.Line(ProlongPen, from, trace);
    view.Dot(trace, Red);
    view.Dots(PointPen, PointBrush, {from});
    view.Labels(16, Times, Regular, {name});
}
// Whether the trace point's mark in the view it came from is drawn again
// over its link.
enum class MarkAgain { No, Yes };
// The same side prolonged in `view` to the trace point carried along its
// link from `other`.
void TracePointCarried(const View& other, const View& view, int from, int trace, const TableLabel& name,
                       MarkAgain again) {
    view.Line(ProlongPen, from, trace);
    TwoViewLink(LinkPen, other, view, trace);
    view.Dots(PointPen, PointBrush, {from});
    view.Dot(trace, Red);
    if (again == MarkAgain::Yes) other.Dot(trace, Red);
    view.Labels(16, Times, Regular, {name});
}

}  // namespace

// The card: two triangles and the traces in the thick pen; the axis, the
// links and the points in the thin pen.
void Card2_9() {
    static const CardStroke Sketch[] = {
        {'T', 'Q', 3, {570, 525, 680, 475, 600, 475}},
        {0, 'Q', 3, {570, 440, 680, 440, 600, 395}},
        {0, 'L', 2, {585, 530, 751, 455}},
        {0, 'L', 2, {751, 455, 640, 393}},
        {'t', 'L', 2, {535, 455, 767, 455}},
        {0, 'L', 2, {680, 440, 707, 455}},
        {0, 'L', 2, {680, 475, 707, 475}},
        {0, 'L', 2, {707, 455, 707, 475}},
        {0, 'M', 2, {707, 475, 707, 455}},
    };
    DrawCard(9, 535, 372, "2.9  Построение следа плоскости", 0, 0, nullptr, Sketch);
}

namespace {

// ------------------------- example 1: a trace point and level lines
void FromOneTracePoint() {
    using namespace FirstExample;
    Construct();
    SetCaption("    2.9  Построение  следа  плоскости");
    DrawExample(0, plan, front, A, B, C);
    Text2_9Page1();
}

void TracePointOfBCInFront() {
    using namespace FirstExample;
    TracePointFound(front, C, BCTrace, {BCTrace, -3, -22, "1''"});
    Text2_9Page2(1);
}

void TracePointOfBCInPlan() {
    using namespace FirstExample;
    TracePointCarried(front, plan, C, BCTrace, {BCTrace, -3, 5, "1'"}, MarkAgain::Yes);
}

void HorizontalTrace() {
    using namespace FirstExample;
    plan.Line(OutlinePen, HTraceEnd, K);
    static const double Offsets[4][2] = {{-11, 0}, {-3, 10}, {-11, -1}, {-3, 9}};
    const Pt end = plan.Stored(HTraceEnd), k = plan.Stored(K);
    ParallelMarks(plan, PointAt(end, k, 0.3), PointAt(end, k, 0.26), Midpoint(plan.Stored(A), plan.Stored(C)), Offsets);
    plan.Dot(K, Red);
    plan.Dot(BCTrace, Red);
    NameTrace(plan, HTraceEnd, 30, -17, "h'", 12);
    Text2_9Page1();
    Text2_9Page2(2);
}

void TracesMeetK() {
    using namespace FirstExample;
    front.Labels(20, Times, Italic, {{K, -3, -22, "K"}});
    Text2_9Page1();
    Text2_9Page2(3);
}

void FrontalTraceByFrontal() {
    using namespace FirstExample;
    front.Line(OutlinePen, K, FTraceEnd);
    static const double Offsets[4][2] = {{-11, 0}, {-3, -9}, {-11, -1}, {-4, -9}};
    const Pt k = front.Stored(K), end = front.Stored(FTraceEnd);
    ParallelMarks(front, PointAt(k, end, 0.4), PointAt(k, end, 0.45), Midpoint(front.Stored(B), front.Stored(C)),
                  Offsets);
    front.Dot(K, Red);
    NameTrace(front, FTraceEnd, 48, 0, "f''", 7);
    Text2_9Page1();
    Text2_9Page2(4);
}

// ----------------------- example 2: two trace points and a frontal
void FromTwoTracePoints() {
    using namespace SecondExample;
    ClearScreen();
    DrawExample(1, plan, front, A, B, C);
    Text2_9Page3();
}

void TracePointOfACInFront() {
    using namespace SecondExample;
    TracePointFound(front, C, ACTrace, {ACTrace, -5, -21, "1''"});
    Text2_9Page4(1);
}

void TracePointOfACInPlan() {
    using namespace SecondExample;
    TracePointCarried(front, plan, C, ACTrace, {ACTrace, 8, -15, "1'"}, MarkAgain::Yes);
}

void SecondTracePointOfBCInFront() {
    using namespace SecondExample;
    TracePointFound(front, C, BCTrace, {BCTrace, 2, -21, "2''"});
}

void SecondTracePointOfBCInPlan() {
    using namespace SecondExample;
    TracePointCarried(front, plan, C, BCTrace, {BCTrace, 8, -15, "2'"}, MarkAgain::No);
}

void HorizontalTraceThroughTwoPoints() {
    using namespace SecondExample;
    const Pt leader = plan.Stored(HLeaderStart);
    plan.Line(OutlinePen, HTraceEnd, K);
    plan.Dot(K, Red);
    plan.Dot(BCTrace, Red);
    plan.Dot(ACTrace, Red);
    plan.Path(AxisPen, {leader, leader + Pt{-50, 40}, leader + Pt{-80, 40}});
    NameTrace(plan, HLeaderStart, -75, 15, "h'", 12);
    Text2_9Page3();
    Text2_9Page4(2);
}

void SecondTracesMeetK() {
    using namespace SecondExample;
    plan.Labels(20, Times, Italic, {{K, -12, 4, "K"}});
}

void FrontalInPlan() {
    using namespace SecondExample;
    plan.Line(FrontalPen, C, FrontalEnd);
    plan.Dots(PointPen, PointBrush, {C});
    plan.Dots(PointPen, PointBrush, {FrontalOnAB});
    plan.Labels(19, Times, Italic, {{Pt{P[A].x, P[C].y}, 75, 4, "f'"}});
    plan.Labels(16, Times, Regular, {{FrontalOnAB, -10, 4, "3'"}});
    Text2_9Page3();
    Text2_9Page4(3);
}

void FrontalMeetsABInFront() {
    using namespace SecondExample;
    TwoViewLink(LinkPen, plan, front, FrontalOnAB);
    front.Dots(PointPen, PointBrush, {FrontalOnAB});
    plan.Dots(PointPen, PointBrush, {FrontalOnAB});
    front.Labels(16, Times, Regular, {{FrontalOnAB, -2, -20, "3''"}});
}

void FrontalInFront() {
    using namespace SecondExample;
    front.Line(FrontalPen, C, FrontalEnd);
    front.Dots(PointPen, PointBrush, {FrontalOnAB});
    front.Dots(PointPen, PointBrush, {C});
    front.Labels(19, Times, Italic, {{FrontalOnAB, 60, 10, "f''"}});
}

void FrontalTraceParallelToFrontal() {
    using namespace SecondExample;
    const Pt k = front.Stored(K);
    const Pt end = front.Stored(FTraceEnd);
    static const double Offsets[4][2] = {{-11, 0}, {-3, -9}, {-11, -1}, {-4, -9}};
    ParallelMarks(front, PointAt(k, end, 0.5), PointAt(k, end, 0.58),
                  PointAt(front.Stored(C), front.Stored(FrontalEnd), 0.55), Offsets);
    front.Line(OutlinePen, K, FTraceEnd);
    front.Dot(K, Red);
    NameTrace(front, FTraceEnd, 18, 25, "f''", 7);
}

// --------------------- example 3: three points of the two traces
void FromThreeTracePoints() {
    using namespace ThirdExample;
    ClearScreen();
    DrawExample(2, plan, front, A, B, C);
    Text2_9Page5();
}

void ThirdTracePointOfACInPlan() {
    using namespace ThirdExample;
    TracePointFound(plan, C, ACTrace, {ACTrace, -5, 5, "1'"});
    Text2_9Page6(1);
}

void ThirdTracePointOfACInFront() {
    using namespace ThirdExample;
    TracePointCarried(plan, front, C, ACTrace, {ACTrace, 9, -5, "1''"}, MarkAgain::Yes);
}

void ThirdTracePointOfBCInPlan() {
    using namespace ThirdExample;
    TracePointFound(plan, C, BCTrace, {BCTrace, 2, 4, "2'"});
}

void ThirdTracePointOfBCInFront() {
    using namespace ThirdExample;
    TracePointCarried(plan, front, C, BCTrace, {BCTrace, 9, -4, "2''"}, MarkAgain::No);
}

void TracePointOfABInFront() {
    using namespace ThirdExample;
    TracePointFound(front, A, ABTrace, {ABTrace, 12, -18, "3''"});
}

void TracePointOfABInPlan() {
    using namespace ThirdExample;
    TracePointCarried(front, plan, A, ABTrace, {ABTrace, -20, -12, "3'"}, MarkAgain::Yes);
}

void FrontalTraceThroughPoints() {
    using namespace ThirdExample;
    front.Line(OutlinePen, FTraceEnd, K);
    front.Dot(K, Red);
    front.Dot(BCTrace, Red);
    front.Dot(ACTrace, Red);
    NameTrace(front, FTraceEnd, -2, 5, "f''", 7);
    Text2_9Page5();
    Text2_9Page6(2);
}

void ThirdTracesMeetK() {
    using namespace ThirdExample;
    plan.Labels(20, Times, Italic, {{K, -8, 4, "K"}});
}

void HorizontalTraceThroughK() {
    using namespace ThirdExample;
    plan.Line(OutlinePen, K, HTraceEnd);
    plan.Dot(ABTrace, Red);
    plan.Dot(K, Red);
    NameTrace(plan, HTraceEnd, 3, 3, "h'", 12);
    Text2_9Page5();
    Text2_9Page6(3);
}

// clang-format off
const StepRoutine Steps[] = {FromOneTracePoint, TracePointOfBCInFront, TracePointOfBCInPlan, HorizontalTrace, TracesMeetK, FrontalTraceByFrontal, FromTwoTracePoints, TracePointOfACInFront, TracePointOfACInPlan, SecondTracePointOfBCInFront, SecondTracePointOfBCInPlan,
                              HorizontalTraceThroughTwoPoints, SecondTracesMeetK, FrontalInPlan, FrontalMeetsABInFront, FrontalInFront, FrontalTraceParallelToFrontal, FromThreeTracePoints, ThirdTracePointOfACInPlan, ThirdTracePointOfACInFront, ThirdTracePointOfBCInPlan,
                              ThirdTracePointOfBCInFront, TracePointOfABInFront, TracePointOfABInPlan, FrontalTraceThroughPoints, ThirdTracesMeetK, HorizontalTraceThroughK};
// clang-format on

}  // namespace

void Illustration2_9() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// An odd page prints every stage of its way in grey and the introduction in
// black; its even page prints one stage again in black over the grey, from
// the same table.

namespace {

// 21 units high; 23 above scale 1 and 22 units of the text's scale above
// 1.65.
constexpr Banded PageHeight = Height1Unfitted(21, 23, 22);

// The stages of the three ways, up to three lines each.
const TextLine Way1Stage1[] = {{463, 335, "– с помощью прямой плоскости"}, {475, 355, "находим точку следа;"}};
const TextLine Way1Stage2[] = {{463, 375, "– через нее проводим след"}, {475, 395, "параллельно прямой уровня;"}};
const TextLine Way1Stage3[] = {{463, 415, "– на оси X получаем точку"}, {475, 435, "схода следов;"}};
const TextLine Way1Stage4[] = {{463, 455, "– через точку схода проводим"},
                               {475, 475, "второй след параллельно второй"},
                               {475, 495, "прямой уровня плоскости."}};
const TextLine Way2Stage1[] = {{463, 380, "– с помощью двух прямых"},
                               {475, 400, "плоскости находим две точки"},
                               {475, 420, "одного следа (или двух следов);"}};
const TextLine Way2Stage2[] = {{463, 440, "– через них проводим след и на"}, {475, 460, "оси получаем точку схода;"}};
const TextLine Way2Stage3[] = {{463, 480, "– через точку схода проводим"},
                               {475, 500, "второй след параллельно прямой"},
                               {475, 520, "уровня плоскости."}};
const TextLine Way3Stage1[] = {{463, 405, "– с помощью трех прямых"},
                               {475, 425, "находим две точки одного следа"},
                               {475, 445, "и одну точку другого;"}};
const TextLine Way3Stage2[] = {{463, 465, "– через две точки проводим след"},
                               {475, 485, "и на оси получаем точку схода;"}};
const TextLine Way3Stage3[] = {{463, 505, "– через точку схода и третью"}, {475, 525, "точку проводим второй след."}};

// The introduction, up to the way of its page.
const TextLine Way1Intro[] = {
    {500, 250, "Построить следы плоскости"},
    {475, 270, "можно следующими способами:"},
    {463, 295, "1) по точке следа, фронтали и"},
    {490, 315, "горизонтали плоскости"},
};
// clang-format off
const TextLine Way2Intro[] = {
    {500, 250, "Построить следы плоскости"},
    {470, 270, "можно следующими способами:"},
    {463, 295, "1) по точке следа, фронтали и"},
    {490, 315, "горизонтали плоскости;"},
    {463, 340, "2) по двум точкам следов и"},
    {490, 360, "фронтали или горизонтали"},
};
// clang-format on
// clang-format off
const TextLine Way3Intro[] = {
    {500, 250, "Построить следы плоскости"},
    {470, 270, "можно следующими способами:"},
    {463, 295, "1) по точке следа, фронтали и"},
    {490, 315, "горизонтали плоскости;"},
    {463, 340, "2) по двум точкам следов и"},
    {490, 360, "фронтали или горизонтали;"},
    {463, 385, "3) по трем точкам двух следов."},
};
// clang-format on

constexpr PageBlock ColourBlock(const PageItems<TextLine>& lines, COLORREF colour) {
    return {.height = PageHeight, .colour = colour, .lines = lines};
}
// The odd page of a way: its first stage, then the blocks (the further
// stages in grey, the introduction in black).
constexpr PageDescription WayPage(const PageItems<TextLine>& first, const PageItems<PageBlock>& blocks) {
    return {.height = PageHeight, .colour = GreyText, .lines = first, .blocks = blocks, .setsTextFontHeight = true};
}
// The even page: one stage in black.
constexpr PageDescription StagePage(const PageItems<TextLine>& stage) {
    return {.height = PageHeight, .colour = BlackText, .lines = stage, .setsTextFontHeight = true};
}

const PageBlock Way1Blocks[] = {ColourBlock(Way1Stage2, GreyText), ColourBlock(Way1Stage3, GreyText),
                                ColourBlock(Way1Stage4, GreyText), ColourBlock(Way1Intro, BlackText)};
const PageDescription Page1 = WayPage(Way1Stage1, Way1Blocks);
MORLIN_PAGE("2.9", Page1);
const PageDescription Page2Stages[] = {StagePage(Way1Stage1), StagePage(Way1Stage2), StagePage(Way1Stage3),
                                       StagePage(Way1Stage4)};
MORLIN_PAGE("2.9", Page2Stages[0]);
MORLIN_PAGE("2.9", Page2Stages[1]);
MORLIN_PAGE("2.9", Page2Stages[2]);
MORLIN_PAGE("2.9", Page2Stages[3]);

const PageBlock Way2Blocks[] = {ColourBlock(Way2Stage2, GreyText), ColourBlock(Way2Stage3, GreyText),
                                ColourBlock(Way2Intro, BlackText)};
const PageDescription Page3 = WayPage(Way2Stage1, Way2Blocks);
MORLIN_PAGE("2.9", Page3);
const PageDescription Page4Stages[] = {StagePage(Way2Stage1), StagePage(Way2Stage2), StagePage(Way2Stage3)};
MORLIN_PAGE("2.9", Page4Stages[0]);
MORLIN_PAGE("2.9", Page4Stages[1]);
MORLIN_PAGE("2.9", Page4Stages[2]);

const PageBlock Way3Blocks[] = {ColourBlock(Way3Stage2, GreyText), ColourBlock(Way3Stage3, GreyText),
                                ColourBlock(Way3Intro, BlackText)};
const PageDescription Page5 = WayPage(Way3Stage1, Way3Blocks);
MORLIN_PAGE("2.9", Page5);
const PageDescription Page6Stages[] = {StagePage(Way3Stage1), StagePage(Way3Stage2), StagePage(Way3Stage3)};
MORLIN_PAGE("2.9", Page6Stages[0]);
MORLIN_PAGE("2.9", Page6Stages[1]);
MORLIN_PAGE("2.9", Page6Stages[2]);

}  // namespace

// The odd pages print their way; the even ones stage n (from 1) of it,
// nothing for any other n.
void Text2_9Page1() { PrintPage(Page1); }
void Text2_9Page2(int n) {
    if (n >= 1 && n <= 4) PrintPage(Page2Stages[n - 1]);
}
void Text2_9Page3() { PrintPage(Page3); }
void Text2_9Page4(int n) {
    if (n >= 1 && n <= 3) PrintPage(Page4Stages[n - 1]);
}
void Text2_9Page5() { PrintPage(Page5); }
void Text2_9Page6(int n) {
    if (n >= 1 && n <= 3) PrintPage(Page6Stages[n - 1]);
}

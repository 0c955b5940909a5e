// Illustration 2.9: constructing the traces of a plane given by a triangle
// ABC, three ways.  Example 1 (steps 0-5): from one trace point, a frontal
// and a horizontal; example 2 (steps 6-16): from two trace points and a
// frontal; example 3 (steps 17-26): from three points of the two traces.
// The text column lists the way's stages and shows the current one in black.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table, example by example: each example sets its entries
// afresh over the triangle ABC (entries 1-3) that DrawExample stores.
namespace Triangle {
enum : int { A = 1, B, C };
}
// Example 1: the point 1 where BC meets the horizontal plane, the point K
// of the axis where the horizontal trace h' ends, and the far ends of h'
// and of the frontal trace f''.
namespace FirstExample {
enum : int { A = 1, B, C, BCTrace, K, HTraceEnd, FTraceEnd };
}
// Example 2: the points 1 and 2 where AC and BC meet the horizontal plane,
// the point K, the point 3 where the frontal through C meets AB, and the
// ends of the traces; HLeaderStart is where the leader of h''s label
// leaves h', and FrontalEnd keeps only the z of the frontal's left end.
namespace SecondExample {
enum : int { HLeaderStart, A, B, C, ACTrace, BCTrace, K, FrontalOnAB, FTraceEnd, HTraceEnd, FrontalEnd };
}
// Example 3: the points 1, 2 and 3 where AC, BC and AB meet the frontal
// plane, the point K and the ends of the traces.
namespace ThirdExample {
enum : int { A = 1, B, C, ACTrace, BCTrace, K, ABTrace, FTraceEnd = 9, HTraceEnd };
}

// The slope of B''C'' (example 1, step 1), which step 5 takes again for
// the frontal trace; the front view of the frontal through C (example 2,
// step 13), to which the frontal trace drawn by step 16 is parallel.
double SlopeOfBCFront, FrontalSlope;

constexpr Pen FrontalPen = ThickPen(Purple);
constexpr Pen ProlongPen = ThickPen(Magenta);

// The given triangles: x, offsets of the horizontal and frontal projections
// from the axis, and the label offsets A'', B'', C'', A', B', C'.
struct Example {
    double v[3][3];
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

void DrawExample(int e) {
    using namespace Triangle;
    const Example& ex = Examples[e];
    POINT plan[3], front[3];
    for (int k = 0; k < 3; k++) {
        tx[A + k] = ex.v[k][0] * ScaleX;
        ty[A + k] = OriginY + ex.v[k][1] * ScaleY;
        tz[A + k] = OriginY - ex.v[k][2] * ScaleY;
        plan[k] = {Trunc(tx[A + k]), Trunc(ty[A + k])};
        front[k] = {Trunc(tx[A + k]), Trunc(tz[A + k])};
    }
    ProjectionAxis(ex.axisEnd * ScaleX, AxisPen);
    Select(OutlinePen);
    Select(ex.brush);
    DrawPolygon(plan, 3);
    DrawPolygon(front, 3);
    for (int k = A; k <= C; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    for (int k = A; k <= C; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    if (e == 0) SelectTextColour(BlackText);
    const auto& o = ex.labels;
    Labels(ex.labelHeight, Italic,
           {{tx[A], tz[A], o[0][0], o[0][1], "A''"},
            {tx[B], tz[B], o[1][0], o[1][1], "B''"},
            {tx[C], tz[C], o[2][0], o[2][1], "C ''"},
            {tx[A], ty[A], o[3][0], o[3][1], "A'"},
            {tx[B], ty[B], o[4][0], o[4][1], "B'"},
            {tx[C], ty[C], o[5][0], o[5][1], "C '"}});
}

// Two short strokes beside each of two parallel lines: the stroke vector
// Q - P of the first line, drawn at P and at M of the second, each shifted
// by its design offset.
void ParallelMarks(double px, double py, double qx, double qy, double mx, double my, const double (&o)[4][2]) {
    const double vx = qx - px, vy = qy - py;
    Select(ThickPen(Black));
    for (int i = 0; i < 4; i++) {
        const double sx = (i < 2 ? px : mx) + o[i][0] * ScaleX;
        const double sy = (i < 2 ? py : my) + o[i][1] * ScaleY;
        DrawLine(sx, sy, sx + vx, sy + vy);
    }
}

}  // namespace

void Card2_9() {
    if (!CardShown(9)) return;
    DrawCardFrame(2, 2);
    CardTextAt(535, 372, "2.9  Построение следа плоскости");
    static const CardPoint Lower[] = {{570, 525}, {680, 475}, {600, 475}};
    static const CardPoint Upper[] = {{570, 440}, {680, 440}, {600, 395}};
    static const CardSegment Traces[] = {{585, 530, 751, 455}, {751, 455, 640, 393}};
    static const CardSegment Thin[] = {
        {535, 455, 767, 455}, {680, 440, 707, 455}, {680, 475, 707, 475}, {707, 455, 707, 475}};
    static const CardDisc Points[] = {{707, 475, 2}, {707, 455, 2}};
    Select(ColorBrush(White));
    Select(CardThickPen2(9));
    DrawCardPolygon(Lower);
    DrawCardPolygon(Upper);
    DrawCardSegments(Traces);
    Select(CardThinPen2(9));
    DrawCardSegments(Thin);
    DrawCardDiscs(Points);
}

namespace {

// ------------------------- example 1: a trace point and level lines
void FromOneTracePoint() {
    SetCaption("    2.9  Построение  следа  плоскости");
    OriginY = 235 * ScaleY;
    DrawExample(0);
    Text2_9Page1();
}

void TracePointOfBCInFront() {
    using namespace FirstExample;
    SlopeOfBCFront = (tz[C] - tz[B]) / (tx[C] - tx[B]);
    tx[BCTrace] = tx[C] + (OriginY - tz[C]) / SlopeOfBCFront;
    tz[BCTrace] = OriginY;
    Line(ProlongPen, tx[C], tz[C], tx[BCTrace], tz[BCTrace]);
    RedDot({tx[BCTrace], tz[BCTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Labels(16, Regular, {{tx[BCTrace], tz[BCTrace], -3, -22, "1''"}});
    Text2_9Page2(1);
}

void TracePointOfBCInPlan() {
    using namespace FirstExample;
    ty[BCTrace] = ty[C];
    Line(ProlongPen, tx[C], ty[C], tx[BCTrace], ty[BCTrace]);
    Line(LinkPen, tx[BCTrace], tz[BCTrace], tx[BCTrace], ty[BCTrace]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    RedDot({tx[BCTrace], ty[BCTrace]});
    RedDot({tx[BCTrace], tz[BCTrace]});
    Labels(16, Regular, {{tx[BCTrace], ty[BCTrace], -3, 5, "1'"}});
}

void HorizontalTrace() {
    using namespace FirstExample;
    const double acPlan = (ty[C] - ty[A]) / (tx[C] - tx[A]);
    tx[K] = tx[BCTrace] + (OriginY - ty[BCTrace]) / acPlan;
    tx[HTraceEnd] = 70 * ScaleX;
    ty[HTraceEnd] = ty[BCTrace] + (tx[HTraceEnd] - tx[BCTrace]) * acPlan;
    Line(OutlinePen, tx[HTraceEnd], ty[HTraceEnd], tx[K], OriginY);
    static const double Offsets[4][2] = {{-11, 0}, {-3, 10}, {-11, -1}, {-3, 9}};
    ParallelMarks(0.7 * tx[HTraceEnd] + 0.3 * tx[K], 0.7 * ty[HTraceEnd] + 0.3 * OriginY,
                  0.74 * tx[HTraceEnd] + 0.26 * tx[K], 0.74 * ty[HTraceEnd] + 0.26 * OriginY, 0.5 * (tx[A] + tx[C]),
                  0.5 * (ty[A] + ty[C]), Offsets);
    RedDot({tx[K], OriginY});
    RedDot({tx[BCTrace], ty[BCTrace]});
    TraceLabel(tx[HTraceEnd], ty[HTraceEnd], 30, -17, "h'", 12, nullptr, 0, 22, 15, 0);
    Text2_9Page1();
    Text2_9Page2(2);
}

void TracesMeetK() {
    using namespace FirstExample;
    Labels(20, Italic, {{tx[K], OriginY, -3, -22, "K"}});
    Text2_9Page1();
    Text2_9Page2(3);
}

void FrontalTraceByFrontal() {
    using namespace FirstExample;
    tx[FTraceEnd] = 160 * ScaleX;
    tz[FTraceEnd] = OriginY + (tx[FTraceEnd] - tx[K]) * SlopeOfBCFront;
    Line(OutlinePen, tx[K], OriginY, tx[FTraceEnd], tz[FTraceEnd]);
    static const double Offsets[4][2] = {{-11, 0}, {-3, -9}, {-11, -1}, {-4, -9}};
    ParallelMarks(0.6 * tx[K] + 0.4 * tx[FTraceEnd], 0.6 * OriginY + 0.4 * tz[FTraceEnd],
                  0.55 * tx[K] + 0.45 * tx[FTraceEnd], 0.55 * OriginY + 0.45 * tz[FTraceEnd], 0.5 * (tx[B] + tx[C]),
                  0.5 * (tz[B] + tz[C]), Offsets);
    RedDot({tx[K], OriginY});
    TraceLabel(tx[FTraceEnd], tz[FTraceEnd], 48, 0, "f ''", 7, nullptr, 0, 22, 15, 0);
    Text2_9Page1();
    Text2_9Page2(4);
}

void FromTwoTracePoints() {
    ClearScreen();
    DrawExample(1);
    Text2_9Page3();
}

void TracePointOfACInFront() {
    using namespace SecondExample;
    const double acFront = (tz[C] - tz[A]) / (tx[C] - tx[A]);
    const double acPlan = (ty[C] - ty[A]) / (tx[C] - tx[A]);
    tx[ACTrace] = tx[C] + (OriginY - tz[C]) / acFront;
    tz[ACTrace] = OriginY;
    ty[ACTrace] = ty[C] + (tx[ACTrace] - tx[C]) * acPlan;
    Line(ProlongPen, tx[C], tz[C], tx[ACTrace], tz[ACTrace]);
    RedDot({tx[ACTrace], tz[ACTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Labels(16, Regular, {{tx[ACTrace], tz[ACTrace], -5, -21, "1''"}});
    Text2_9Page4(1);
}

void TracePointOfACInPlan() {
    using namespace SecondExample;
    Line(ProlongPen, tx[C], ty[C], tx[ACTrace], ty[ACTrace]);
    Line(LinkPen, tx[ACTrace], tz[ACTrace], tx[ACTrace], ty[ACTrace]);
    RedDot({tx[ACTrace], ty[ACTrace]});
    RedDot({tx[ACTrace], tz[ACTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Labels(16, Regular, {{tx[ACTrace], ty[ACTrace], 8, -15, "1'"}});
}

void SecondTracePointOfBCInFront() {
    using namespace SecondExample;
    const double bcFront = (tz[C] - tz[B]) / (tx[C] - tx[B]);
    const double bcPlan = (ty[C] - ty[B]) / (tx[C] - tx[B]);
    tx[BCTrace] = tx[C] + (OriginY - tz[C]) / bcFront;
    tz[BCTrace] = OriginY;
    ty[BCTrace] = ty[C] + (tx[BCTrace] - tx[C]) * bcPlan;
    Line(ProlongPen, tx[C], tz[C], tx[BCTrace], tz[BCTrace]);
    RedDot({tx[BCTrace], tz[BCTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Labels(16, Regular, {{tx[BCTrace], tz[BCTrace], 2, -21, "2''"}});
}

void SecondTracePointOfBCInPlan() {
    using namespace SecondExample;
    Line(ProlongPen, tx[C], ty[C], tx[BCTrace], ty[BCTrace]);
    Line(LinkPen, tx[BCTrace], tz[BCTrace], tx[BCTrace], ty[BCTrace]);
    RedDot({tx[BCTrace], ty[BCTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Labels(16, Regular, {{tx[BCTrace], ty[BCTrace], 8, -15, "2'"}});
}

void HorizontalTraceThroughTwoPoints() {
    using namespace SecondExample;
    const double tracePlan = (ty[BCTrace] - ty[ACTrace]) / (tx[BCTrace] - tx[ACTrace]);
    tx[K] = tx[ACTrace] + (OriginY - ty[ACTrace]) / tracePlan;
    const Pt step = SlopeVector(tracePlan, 40 * ScaleY);
    tx[HTraceEnd] = tx[ACTrace] + step.x;
    ty[HTraceEnd] = ty[ACTrace] + step.y;
    tx[HLeaderStart] = 0.95 * tx[HTraceEnd] + 0.05 * tx[K];
    ty[HLeaderStart] = 0.95 * ty[HTraceEnd] + 0.05 * OriginY;
    Line(OutlinePen, tx[HTraceEnd], ty[HTraceEnd], tx[K], OriginY);
    RedDot({tx[K], OriginY});
    RedDot({tx[BCTrace], ty[BCTrace]});
    RedDot({tx[ACTrace], ty[ACTrace]});
    Path(AxisPen, {{tx[HLeaderStart], ty[HLeaderStart]},
                   {tx[HLeaderStart] - 50 * ScaleX, ty[HLeaderStart] + 40 * ScaleY},
                   {tx[HLeaderStart] - 80 * ScaleX, ty[HLeaderStart] + 40 * ScaleY}});
    TraceLabel(tx[HLeaderStart], ty[HLeaderStart], -75, 15, "h'", 12, nullptr, 0, 22, 15, 0);
    Text2_9Page3();
    Text2_9Page4(2);
}

void SecondTracesMeetK() {
    using namespace SecondExample;
    Labels(20, Italic, {{tx[K], OriginY, -12, 4, "K"}});
}

void FrontalInPlan() {
    using namespace SecondExample;
    const double abPlan = (ty[B] - ty[A]) / (tx[B] - tx[A]);
    const double abFront = (tz[B] - tz[A]) / (tx[B] - tx[A]);
    tx[FrontalOnAB] = tx[A] + (ty[C] - ty[A]) / abPlan;
    ty[FrontalOnAB] = ty[C];
    tz[FrontalOnAB] = tz[A] + (tx[FrontalOnAB] - tx[A]) * abFront;
    FrontalSlope = (tz[FrontalOnAB] - tz[C]) / (tx[FrontalOnAB] - tx[C]);
    tz[FrontalEnd] = tz[C] + (tx[A] - 20 * ScaleX - tx[C]) * FrontalSlope;
    Line(FrontalPen, tx[C], ty[C], tx[A] - 20 * ScaleX, ty[C]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[FrontalOnAB], ty[FrontalOnAB]}});
    Labels(19, Italic, {{tx[A], ty[C], 75, 4, "f '"}});
    Labels(16, Regular, {{tx[FrontalOnAB], ty[FrontalOnAB], -10, 4, "3'"}});
    Text2_9Page3();
    Text2_9Page4(3);
}

void FrontalMeetsABInFront() {
    using namespace SecondExample;
    Line(LinkPen, tx[FrontalOnAB], ty[FrontalOnAB], tx[FrontalOnAB], tz[FrontalOnAB]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[FrontalOnAB], tz[FrontalOnAB]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[FrontalOnAB], ty[FrontalOnAB]}});
    Labels(16, Regular, {{tx[FrontalOnAB], tz[FrontalOnAB], -2, -20, "3''"}});
}

void FrontalInFront() {
    using namespace SecondExample;
    Line(FrontalPen, tx[C], tz[C], tx[A] - 20 * ScaleX, tz[FrontalEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[FrontalOnAB], tz[FrontalOnAB]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Labels(19, Italic, {{tx[FrontalOnAB], tz[FrontalOnAB], 60, 10, "f ''"}});
}

void FrontalTraceParallelToFrontal() {
    using namespace SecondExample;
    const Crossings fTraceEnds = PointsAlong({tx[K], OriginY}, FrontalSlope, 260 * ScaleY);
    tx[FTraceEnd] = fTraceEnds.a.x;
    tz[FTraceEnd] = fTraceEnds.a.y;
    const double gx = tx[A] - 20 * ScaleX, gz = tz[FrontalEnd];
    static const double Offsets[4][2] = {{-11, 0}, {-3, -9}, {-11, -1}, {-4, -9}};
    ParallelMarks(0.5 * tx[K] + 0.5 * tx[FTraceEnd], 0.5 * OriginY + 0.5 * tz[FTraceEnd],
                  0.42 * tx[K] + 0.58 * tx[FTraceEnd], 0.42 * OriginY + 0.58 * tz[FTraceEnd], 0.45 * tx[C] + 0.55 * gx,
                  0.45 * tz[C] + 0.55 * gz, Offsets);
    Line(OutlinePen, tx[K], OriginY, tx[FTraceEnd], tz[FTraceEnd]);
    RedDot({tx[K], OriginY});
    TraceLabel(tx[FTraceEnd], tz[FTraceEnd], 18, 25, "f ''", 7, nullptr, 0, 22, 15, 0);
}

void FromThreeTracePoints() {
    ClearScreen();
    DrawExample(2);
    Text2_9Page5();
}

void ThirdTracePointOfACInPlan() {
    using namespace ThirdExample;
    const double acPlan = (ty[C] - ty[A]) / (tx[C] - tx[A]);
    const double acFront = (tz[C] - tz[A]) / (tx[C] - tx[A]);
    tx[ACTrace] = tx[C] + (OriginY - ty[C]) / acPlan;
    ty[ACTrace] = OriginY;
    tz[ACTrace] = tz[C] + (tx[ACTrace] - tx[C]) * acFront;
    Line(ProlongPen, tx[C], ty[C], tx[ACTrace], ty[ACTrace]);
    RedDot({tx[ACTrace], ty[ACTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Labels(16, Regular, {{tx[ACTrace], ty[ACTrace], -5, 5, "1'"}});
    Text2_9Page6(1);
}

void ThirdTracePointOfACInFront() {
    using namespace ThirdExample;
    Line(ProlongPen, tx[C], tz[C], tx[ACTrace], tz[ACTrace]);
    Line(LinkPen, tx[ACTrace], ty[ACTrace], tx[ACTrace], tz[ACTrace]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    RedDot({tx[ACTrace], tz[ACTrace]});
    RedDot({tx[ACTrace], ty[ACTrace]});
    Labels(16, Regular, {{tx[ACTrace], tz[ACTrace], 9, -5, "1''"}});
}

void ThirdTracePointOfBCInPlan() {
    using namespace ThirdExample;
    const double bcPlan = (ty[C] - ty[B]) / (tx[C] - tx[B]);
    const double bcFront = (tz[C] - tz[B]) / (tx[C] - tx[B]);
    tx[BCTrace] = tx[C] + (OriginY - ty[C]) / bcPlan;
    ty[BCTrace] = OriginY;
    tz[BCTrace] = tz[C] + (tx[BCTrace] - tx[C]) * bcFront;
    Line(ProlongPen, tx[C], ty[C], tx[BCTrace], ty[BCTrace]);
    RedDot({tx[BCTrace], ty[BCTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Labels(16, Regular, {{tx[BCTrace], ty[BCTrace], 2, 4, "2'"}});
}

void ThirdTracePointOfBCInFront() {
    using namespace ThirdExample;
    Line(ProlongPen, tx[C], tz[C], tx[BCTrace], tz[BCTrace]);
    Line(LinkPen, tx[BCTrace], ty[BCTrace], tx[BCTrace], tz[BCTrace]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    RedDot({tx[BCTrace], tz[BCTrace]});
    Labels(16, Regular, {{tx[BCTrace], tz[BCTrace], 9, -4, "2''"}});
}

void TracePointOfABInFront() {
    using namespace ThirdExample;
    const double abFront = (tz[B] - tz[A]) / (tx[B] - tx[A]);
    const double abPlan = (ty[B] - ty[A]) / (tx[B] - tx[A]);
    tx[ABTrace] = tx[A] + (OriginY - tz[A]) / abFront;
    tz[ABTrace] = OriginY;
    ty[ABTrace] = ty[A] + (tx[ABTrace] - tx[A]) * abPlan;
    Line(ProlongPen, tx[A], tz[A], tx[ABTrace], tz[ABTrace]);
    RedDot({tx[ABTrace], tz[ABTrace]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Labels(16, Regular, {{tx[ABTrace], tz[ABTrace], 12, -18, "3''"}});
}

void TracePointOfABInPlan() {
    using namespace ThirdExample;
    Line(ProlongPen, tx[A], ty[A], tx[ABTrace], ty[ABTrace]);
    Line(LinkPen, tx[ABTrace], tz[ABTrace], tx[ABTrace], ty[ABTrace]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    RedDot({tx[ABTrace], tz[ABTrace]});
    RedDot({tx[ABTrace], ty[ABTrace]});
    Labels(16, Regular, {{tx[ABTrace], ty[ABTrace], -20, -12, "3'"}});
}

void FrontalTraceThroughPoints() {
    using namespace ThirdExample;
    const double traceFront = (tz[BCTrace] - tz[ACTrace]) / (tx[BCTrace] - tx[ACTrace]);
    tx[K] = tx[ACTrace] + (OriginY - tz[ACTrace]) / traceFront;
    const Pt step = SlopeVector(traceFront, 75 * ScaleY);
    tx[FTraceEnd] = tx[ACTrace] + step.x;
    tz[FTraceEnd] = tz[ACTrace] + step.y;
    Line(OutlinePen, tx[FTraceEnd], tz[FTraceEnd], tx[K], OriginY);
    RedDot({tx[K], OriginY});
    RedDot({tx[BCTrace], tz[BCTrace]});
    RedDot({tx[ACTrace], tz[ACTrace]});
    TraceLabel(tx[FTraceEnd], tz[FTraceEnd], -2, 5, "f ''", 7, nullptr, 0, 22, 15, 0);
    Text2_9Page5();
    Text2_9Page6(2);
}

void ThirdTracesMeetK() {
    using namespace ThirdExample;
    Labels(20, Italic, {{tx[K], OriginY, -8, 4, "K"}});
}

void HorizontalTraceThroughK() {
    using namespace ThirdExample;
    const double tracePlan = (ty[ABTrace] - OriginY) / (tx[ABTrace] - tx[K]);
    tx[HTraceEnd] = tx[ABTrace] - 50 * ScaleX;
    ty[HTraceEnd] = OriginY + (tx[HTraceEnd] - tx[K]) * tracePlan;
    Line(OutlinePen, tx[K], OriginY, tx[HTraceEnd], ty[HTraceEnd]);
    RedDot({tx[ABTrace], ty[ABTrace]});
    RedDot({tx[K], OriginY});
    TraceLabel(tx[HTraceEnd], ty[HTraceEnd], 3, 3, "h'", 12, nullptr, 0, 22, 15, 0);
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

// 21 * ScaleY; 23 * ScaleY above 1 and 22 * TextScaleY above 1.65.
constexpr HeightRule PageHeight = UnfittedHeight(21, 23, 22);

// The stages of the three ways, up to three lines each.
const TextLine Way1Stage1[] = {{463, 335, "- с помощью прямой плоскости"}, {475, 355, "находим точку следа;"}};
const TextLine Way1Stage2[] = {{463, 375, "- через нее проводим след"}, {475, 395, "параллельно прямой уровня;"}};
const TextLine Way1Stage3[] = {{463, 415, "- на оси X получаем точку"}, {475, 435, "схода следов;"}};
const TextLine Way1Stage4[] = {{463, 455, "- через точку схода проводим"},
                               {475, 475, "второй след параллельно второй"},
                               {475, 495, "прямой уровня плоскости."}};
const TextLine Way2Stage1[] = {{463, 380, "- с помощью двух прямых"},
                               {475, 400, "плоскости находим две точки"},
                               {475, 420, "одного следа (или двух следов);"}};
const TextLine Way2Stage2[] = {{463, 440, "- через них проводим след и на"}, {475, 460, "оси получаем точку схода;"}};
const TextLine Way2Stage3[] = {{463, 480, "- через точку схода проводим"},
                               {475, 500, "второй след параллельно прямой"},
                               {475, 520, "уровня плоскости."}};
const TextLine Way3Stage1[] = {{463, 405, "- с помощью трех прямых"},
                               {475, 425, "находим две точки одного следа"},
                               {475, 445, "и одну точку другого;"}};
const TextLine Way3Stage2[] = {{463, 465, "- через две точки проводим след"},
                               {475, 485, "и на оси получаем точку схода;"}};
const TextLine Way3Stage3[] = {{463, 505, "- через точку схода и третью"}, {475, 525, "точку проводим второй след."}};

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
    return {.height = PageHeight, .colour = GreyText, .lines = first, .runs = blocks, .setsTextFontHeight = true};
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

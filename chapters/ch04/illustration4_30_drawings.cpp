// Exercise 4.30: the four small two-view drawings of each of questions 2 to 8,
// drawing k in answer box k wherever the layout has put that box.  A point
// (x, h, d) of a drawing has its frontal projection at (BoxLeft + x,
// AxisY - h) and its horizontal projection at (BoxLeft + x, AxisY + d),
// BoxLeft the left edge of the box and AxisY its middle (the level of the
// drawing's axis), all in design units.  Each drawing keeps its points in a table of its own (points in
// space, (x, y) in the plan, (x, z) in the front view), set afresh whenever it
// is drawn.
#include <cmath>
#include <initializer_list>
#include <span>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// Free points of the boxes, in design units.
const View Box(DesignUnits);

constexpr Pen ObjectPen = ThickPen(Black);

double BoxLeft = 0, AxisY = 0;  // the box's left edge and middle, design units

void UseSlot(int k) {
    BoxLeft = AnswerLayout().board4.left[k];
    AxisY = AnswerLayout().board4.midY[k];
}
// A free point of the box's drawing: x units from its left edge, h above the
// axis or d below it.
double SlotX(double x) { return BoxLeft + x; }
Pt Up(double x, double h) { return {BoxLeft + x, AxisY - h}; }
Pt Down(double x, double d) { return {BoxLeft + x, AxisY + d}; }

// Point i of a drawing x units from the box's left edge, h above the axis in
// the front view and d below it in the plan.
void PlacePoint(const View& plan, const View& front, int i, double x, double h, double d) {
    front.Set(i, SlotX(x), AxisY - h);
    plan.Set(i, SlotX(x), AxisY + d);
}
// A drawing's points as its table gives them: each entry x units from the
// box's left edge, h above the axis and d below it.
struct BoxPoint {
    int point;
    double x, h, d;
};
void PlacePoints(const View& plan, const View& front, std::span<const BoxPoint> points) {
    for (const BoxPoint& p : points) PlacePoint(plan, front, p.point, p.x, p.h, p.d);
}

void SlotAxis(double from = 10, double to = -10) {
    Box.Line(ThinPen(Black), Up(from, 0), Up(to < 0 ? AnswerLayout().board4.width + to : to, 0));
}
void ShortAxis() { SlotAxis(15, 225); }

// Link ticks from both projections of i towards the axis, len units long.
void LinkTicks(const View& plan, const View& front, int i, double len = 10) {
    Box.Line(ThinPen(Black), front.Stored(i), front.Stored(i) + Pt{0, len});
    Box.Line(ThinPen(Black), plan.Stored(i), plan.Stored(i) - Pt{0, len});
}

// Hollow marks (white, or the brush given) at points of one view, and at both
// projections of i.
void Hollow(const View& view, std::initializer_list<int> points, Brush brush = ColorBrush(White), double r = 2) {
    view.Dots(ThinPen(Black), brush, points, r);
}
void HollowBoth(const View& plan, const View& front, int i, Brush brush = ColorBrush(White), double r = 2) {
    Hollow(front, {i}, brush, r);
    Hollow(plan, {i}, brush, r);
}

void Name(Pt at, double dx, double dy, const char* text, double h) {
    Box.Labels(h, Times, Italic, {{at, dx, dy, text}});
}
void Index(Pt at, double dx, double dy, const char* text, double h = 15) {
    Box.Labels(h, Times, Regular, {{at, dx, dy, text}});
}

// The right-angle mark at the foot f: P1 11 units from the foot towards a on
// the first line, P3 11 units towards b on the perpendicular, P2 their far
// corner; the sign P1-P2-P3 with its dot of radius 1.5 at the midpoint of P1
// and P3.
void RightAngleTowards(Pt f, Pt a, Pt b, bool dotAtP1 = false) {
    constexpr double Side = 11;
    const double la = Distance(a, f), lb = Distance(b, f);
    if (la <= 0 || lb <= 0) return;
    const Pt p1 = f + (a - f) / la * Side, p3 = f + (b - f) / lb * Side;
    const Pt p2 = p1 + p3 - f;
    Box.RightAngleSign({p1, p2, p3, Midpoint(p1, p3)}, 1.5);
    if (dotAtP1) Box.Dots(ThinPen(Black), ColorBrush(Black), {p1}, 1.5);
}


// A face through points of one view, outlined in pen and filled in brush.
void Face(const View& view, std::initializer_list<int> corners, Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
    view.Polygon(corners);
}

// A trace name: the letter, its subscript "0" and, when given, the plane.
void TraceName(Pt at, double dx, double dy, const char* letter, const char* plane) {
    Name(at, dx, dy, letter, 21);
    Index(at, dx + 9, dy + 9, "0");
    if (plane) Box.Labels(26, Times, Regular, {{at, dx + 18, dy - 4, plane}});
}
// A plane name "S" or "Q" in the Symbol face with its primes after it.
void PlaneName(Pt at, const char* plane, const char* primes) {
    Box.Labels(26, Symbol, Regular, {{at, 0, 0, plane}});
    Box.Labels(21, Times, Italic, {{at, 17, 0, primes}});
}

// Each drawing's points are declared before its question, one namespace per
// drawing (or per kind of drawing, where several draw the same figure), with
// the table they index and its two views.

// ---------------------------------------------------------------- question 2
// Every drawing of question 2 shows a segment AB.
namespace SegmentAB {
enum : int { A, B, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace SegmentAB

// The segment AB in both views over the axis, the ticks of its ends and their
// hollow marks.
void TickedSegment() {
    using namespace SegmentAB;
    front.Line(ObjectPen, A, B);
    plan.Line(ObjectPen, A, B);
    SlotAxis();
    LinkTicks(plan, front, A);
    LinkTicks(plan, front, B);
    HollowBoth(plan, front, A);
    HollowBoth(plan, front, B);
}

// The names drawing k of question 2 sets, its case's tables.
const TableLabel Q2Drawing1FrontNames[] = {{SegmentAB::A, 5, -22, "A''"}, {SegmentAB::B, -20, -22, "B''"}};
const TableLabel Q2Drawing1PlanNames[] = {{SegmentAB::A, 5, 0, "A'"}, {SegmentAB::B, -20, 0, "B'"}};
const TableLabel Q2Drawing2FrontNames[] = {{SegmentAB::A, 6, -12, "A''"}, {SegmentAB::B, 6, -12, "B''"}};
const TableLabel Q2Drawing2PlanNames[] = {{SegmentAB::A, 8, -4, "A' = B'"}};
const TableLabel Q2Drawing3FrontNames[] = {{SegmentAB::A, 6, -12, "A''"}, {SegmentAB::B, 6, -12, "B''"}};
const TableLabel Q2Drawing3PlanNames[] = {{SegmentAB::A, 6, -12, "A'"}, {SegmentAB::B, 6, -12, "B'"}};
const TableLabel Q2Drawing4FrontNames[] = {{SegmentAB::A, 5, -20, "A''"}, {SegmentAB::B, -10, -24, "B''"}};
const TableLabel Q2Drawing4PlanNames[] = {{SegmentAB::A, 5, -4, "A'"}, {SegmentAB::B, -22, -12, "B'"}};

// The points of drawing k of question 2: x from the box's left edge, height over
// and depth under its axis.
constexpr BoxPoint Q2Drawing1Points[] = {{SegmentAB::A, 180, 65, 20}, {SegmentAB::B, 60, 65, 70}};
constexpr BoxPoint Q2Drawing2Points[] = {{SegmentAB::A, 120, 85, 30}, {SegmentAB::B, 120, 10, 30}};
constexpr BoxPoint Q2Drawing3Points[] = {{SegmentAB::A, 120, 85, 70}, {SegmentAB::B, 120, 10, 30}};
constexpr BoxPoint Q2Drawing4Points[] = {{SegmentAB::A, 170, 30, 80}, {SegmentAB::B, 40, 80, 30}};

void Q2(int k) {
    using namespace SegmentAB;
    UseSlot(k);
    switch (k) {
    case 1:
        PlacePoints(plan, front, Q2Drawing1Points);
        TickedSegment();
        front.Labels(20, Times, Italic, Q2Drawing1FrontNames);
        plan.Labels(20, Times, Italic, Q2Drawing1PlanNames);
        break;
    case 2:
        PlacePoints(plan, front, Q2Drawing2Points);
        front.Line(ObjectPen, A, B);
        SlotAxis();
        Hollow(front, {A, B});
        plan.Dots(ThinPen(Black), ColorBrush(Black), {A}, 2);
        front.Labels(20, Times, Italic, Q2Drawing2FrontNames);
        plan.Labels(20, Times, Italic, Q2Drawing2PlanNames);
        break;
    case 3:
        PlacePoints(plan, front, Q2Drawing3Points);
        front.Line(ObjectPen, A, B);
        plan.Line(ObjectPen, A, B);
        SlotAxis();
        HollowBoth(plan, front, A);
        HollowBoth(plan, front, B);
        front.Labels(20, Times, Italic, Q2Drawing3FrontNames);
        plan.Labels(20, Times, Italic, Q2Drawing3PlanNames);
        break;
    case 4:
        PlacePoints(plan, front, Q2Drawing4Points);
        TickedSegment();
        front.Labels(20, Times, Italic, Q2Drawing4FrontNames);
        plan.Labels(20, Times, Italic, Q2Drawing4PlanNames);
        break;
    }
}

// ---------------------------------------------------------------- question 3
// Two lines a and b (drawings 1 and 4; also drawing 2 of question 6), each by
// its left and right ends.
namespace TwoLinesAB {
enum : int { ALeft, ARight, BLeft, BRight, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace TwoLinesAB
// Two lines m and n perpendicular to the horizontal plane (drawing 2): each
// point is a line's upper end, whose horizontal projection is the whole line.
namespace UprightLinesMN {
enum : int { MTop, NTop, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace UprightLinesMN
// Two horizontal lines m and n (drawing 3), each by its left and right ends.
namespace LevelLinesMN {
enum : int { MLeft, MRight, NLeft, NRight, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace LevelLinesMN

// The names drawing k of question 3 sets, its case's tables.
const TableLabel Q3Drawing1FrontNames[] = {{TwoLinesAB::ARight, 2, -20, "a''"}};
const TableLabel Q3Drawing1PlanNames[] = {{TwoLinesAB::ARight, 2, -10, "a'"}};
const TableLabel Q3Drawing1FrontNames2[] = {{TwoLinesAB::BRight, -6, 0, "b''"}};
const TableLabel Q3Drawing1PlanNames2[] = {{TwoLinesAB::BRight, 2, -18, "b'"}};
const TableLabel Q3Drawing2FrontNames[] = {{UprightLinesMN::MTop, 5, -8, "m''"}};
const TableLabel Q3Drawing2PlanNames[] = {{UprightLinesMN::MTop, 6, -4, "m'"}};
const TableLabel Q3Drawing2FrontNames2[] = {{UprightLinesMN::NTop, 5, -8, "n''"}};
const TableLabel Q3Drawing2PlanNames2[] = {{UprightLinesMN::NTop, 6, -4, "n'"}};
const TableLabel Q3Drawing3FrontNames[] = {{LevelLinesMN::MLeft, 0, -22, "m''"}};
const TableLabel Q3Drawing3PlanNames[] = {{LevelLinesMN::MRight, -20, 0, "m'"}};
const TableLabel Q3Drawing3FrontNames2[] = {{LevelLinesMN::NLeft, 0, -22, "n''"}};
const TableLabel Q3Drawing3PlanNames2[] = {{LevelLinesMN::NRight, -18, 2, "n'"}};
const TableLabel Q3Drawing4FrontNames[] = {{TwoLinesAB::ARight, -10, 2, "a''"}, {TwoLinesAB::BRight, 4, -12, "b''"}};

// The points of drawing k of question 3: x from the box's left edge, height over
// and depth under its axis.
constexpr BoxPoint Q3Drawing1Points[] = {{TwoLinesAB::ALeft, 40, 30, 45},
                                         {TwoLinesAB::ARight, 200, 80, 85},
                                         {TwoLinesAB::BLeft, 30, 80, 15},
                                         {TwoLinesAB::BRight, 210, 30, 60}};
constexpr BoxPoint Q3Drawing2Points[] = {{UprightLinesMN::MTop, 70, 85, 20}, {UprightLinesMN::NTop, 150, 85, 75}};
constexpr BoxPoint Q3Drawing3Points[] = {{LevelLinesMN::MLeft, 25, 25, 40},
                                         {LevelLinesMN::MRight, 185, 25, 80},
                                         {LevelLinesMN::NLeft, 55, 75, 10},
                                         {LevelLinesMN::NRight, 215, 75, 50}};
constexpr BoxPoint Q3Drawing4Points[] = {{TwoLinesAB::ALeft, 60, 15, 30},
                                         {TwoLinesAB::ARight, 210, 50, 85},
                                         {TwoLinesAB::BLeft, 40, 45, 30},
                                         {TwoLinesAB::BRight, 190, 80, 85}};

void Q3(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace TwoLinesAB;
        PlacePoints(plan, front, Q3Drawing1Points);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        plan.Line(ObjectPen, BLeft, BRight);
        SlotAxis();
        front.Labels(20, Times, Italic, Q3Drawing1FrontNames);
        plan.Labels(20, Times, Italic, Q3Drawing1PlanNames);
        front.Labels(20, Times, Italic, Q3Drawing1FrontNames2);
        plan.Labels(20, Times, Italic, Q3Drawing1PlanNames2);
        break;
    }
    case 2: {
        using namespace UprightLinesMN;
        PlacePoints(plan, front, Q3Drawing2Points);
        Box.Line(ObjectPen, front.Stored(MTop), Up(70, 0));
        Box.Line(ObjectPen, front.Stored(NTop), Up(150, 0));
        SlotAxis();
        plan.Dots(ThinPen(Black), ColorBrush(Black), {MTop, NTop}, 2);
        front.Labels(20, Times, Italic, Q3Drawing2FrontNames);
        plan.Labels(20, Times, Italic, Q3Drawing2PlanNames);
        front.Labels(20, Times, Italic, Q3Drawing2FrontNames2);
        plan.Labels(20, Times, Italic, Q3Drawing2PlanNames2);
        break;
    }
    case 3: {
        using namespace LevelLinesMN;
        PlacePoints(plan, front, Q3Drawing3Points);
        front.Line(ObjectPen, MLeft, MRight);
        plan.Line(ObjectPen, MLeft, MRight);
        front.Line(ObjectPen, NLeft, NRight);
        plan.Line(ObjectPen, NLeft, NRight);
        SlotAxis();
        front.Labels(20, Times, Italic, Q3Drawing3FrontNames);
        plan.Labels(20, Times, Italic, Q3Drawing3PlanNames);
        front.Labels(20, Times, Italic, Q3Drawing3FrontNames2);
        plan.Labels(20, Times, Italic, Q3Drawing3PlanNames2);
        break;
    }
    case 4: {
        using namespace TwoLinesAB;
        PlacePoints(plan, front, Q3Drawing4Points);
        front.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        Box.Line(ObjectPen, Down(40, 30), Down(210, 85));
        SlotAxis();
        front.Labels(20, Times, Italic, Q3Drawing4FrontNames);
        Name(Down(210, 85), -60, -4, "a' = b'", 20);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 4
// The horizontal line h by its ends, its midpoint K and the end of the line b
// drawn from K perpendicular to h' (drawing 1).
namespace HorizontalHAndB {
enum : int { HLeft, HRight, K, BEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace HorizontalHAndB
// The line a by its ends, the point where b crosses it and the end of b,
// whose both views are perpendicular to a's (drawing 3).
namespace LinesAAndB {
enum : int { ALeft, ARight, Crossing, BEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace LinesAAndB

// The names drawing k of question 4 sets, its case's tables.
const TableLabel Q4Drawing1FrontNames[] = {{HorizontalHAndB::HLeft, -10, -22, "h''"}};
const TableLabel Q4Drawing1PlanNames[] = {{HorizontalHAndB::HLeft, -18, -12, "h'"}};
const TableLabel Q4Drawing1PlanNames2[] = {{HorizontalHAndB::BEnd, 4, -4, "b'"}};
const TableLabel Q4Drawing3FrontNames[] = {{LinesAAndB::ARight, 2, -18, "a''"}};
const TableLabel Q4Drawing3PlanNames[] = {{LinesAAndB::ARight, 2, -12, "a'"}};
const TableLabel Q4Drawing3FrontNames2[] = {{LinesAAndB::BEnd, 2, -4, "b''"}};
const TableLabel Q4Drawing3PlanNames2[] = {{LinesAAndB::BEnd, 2, -18, "b'"}};

// The points of drawing k of question 4: x from the box's left edge, height over
// and depth under its axis.
constexpr BoxPoint Q4Drawing1Points[] = {{HorizontalHAndB::HLeft, 50, 39, 91}, {HorizontalHAndB::HRight, 180, 39, 6}};
constexpr BoxPoint Q4Drawing1Points2[] = {{HorizontalHAndB::BEnd, 141, 65, 0}};
constexpr BoxPoint Q4Drawing3Points[] = {{LinesAAndB::ALeft, 45, 7, 40}, {LinesAAndB::ARight, 175, 87, 92}};

void Q4(int k) {
    UseSlot(k);
    ShortAxis();
    switch (k) {
    case 1: {
        using namespace HorizontalHAndB;
        PlacePoints(plan, front, Q4Drawing1Points);
        front.Line(ObjectPen, HLeft, HRight);
        plan.Line(ObjectPen, HLeft, HRight);
        front.Midpoint(K, HLeft, HRight);
        plan.Midpoint(K, HLeft, HRight);
        const double slopeH = plan.Slope(HLeft, HRight);
        PlacePoints(plan, front, Q4Drawing1Points2);
        plan.PointAtX(BEnd, K, -1 / slopeH, SlotX(141));
        plan.Line(ObjectPen, K, BEnd);
        Box.Line(ObjectPen, front.Stored(K), Up(161, 65));
        LinkTicks(plan, front, K, 15);
        HollowBoth(plan, front, K, ColorBrush(White), 3);
        RightAngleTowards(plan.Stored(K), plan.Stored(HRight), plan.Stored(BEnd));
        front.Labels(21, Times, Italic, Q4Drawing1FrontNames);
        plan.Labels(21, Times, Italic, Q4Drawing1PlanNames);
        Name(Up(161, 65), 2, -14, "b''", 21);
        plan.Labels(21, Times, Italic, Q4Drawing1PlanNames2);
        break;
    }
    case 2: {
        constexpr double MX = 100;  // m stands 50 units right of f's left end
        Box.Line(ObjectPen, Up(50, 85), Up(190, 20));
        Box.Line(ObjectPen, Down(50, 39), Down(190, 39));
        Box.Line(ObjectPen, Down(MX, 90), Up(MX, 0));
        Box.Dots(ThinPen(Black), ColorBrush(Black), {Up(MX, 45)}, 2);
        Name(Up(190, 20), 2, -18, "f''", 21);
        Name(Down(190, 39), 2, -12, "f'", 21);
        Name(Up(MX, 45), 6, -8, "m''", 21);
        Name(Down(MX, 90), 6, -18, "m'", 21);
        break;
    }
    case 3: {
        using namespace LinesAAndB;
        PlacePoints(plan, front, Q4Drawing3Points);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        // The crossing 0.35 of the way from the right end to the left one.
        front.PointAt(Crossing, ARight, ALeft, 0.35);
        plan.PointAt(Crossing, ARight, ALeft, 0.35);
        const double slopeF = front.Slope(ALeft, ARight);
        const double slopeH = plan.Slope(ALeft, ARight);
        const double endX = front.Stored(Crossing).x + 26;
        front.PointAtX(BEnd, Crossing, -1 / slopeF, endX);
        plan.PointAtX(BEnd, Crossing, -1 / slopeH, endX);
        front.Line(ObjectPen, Crossing, BEnd);
        plan.Line(ObjectPen, Crossing, BEnd);
        LinkTicks(plan, front, Crossing, 15);
        HollowBoth(plan, front, Crossing, ColorBrush(White), 3);
        RightAngleTowards(plan.Stored(Crossing), plan.Stored(ARight), plan.Stored(BEnd));
        RightAngleTowards(front.Stored(Crossing), front.Stored(ARight), front.Stored(BEnd), true);
        front.Labels(21, Times, Italic, Q4Drawing3FrontNames);
        plan.Labels(21, Times, Italic, Q4Drawing3PlanNames);
        front.Labels(21, Times, Italic, Q4Drawing3FrontNames2);
        plan.Labels(21, Times, Italic, Q4Drawing3PlanNames2);
        break;
    }
    case 4: {
        constexpr double MX = 150;  // m stands 60 units right of n
        Box.Line(ObjectPen, Down(90, 75), Up(90, 0));
        Box.Dots(ThinPen(Black), ColorBrush(Black), {Up(90, 65)}, 2);
        Box.Line(ObjectPen, Up(MX, 85), Up(MX, 0));
        Box.Dots(ThinPen(Black), ColorBrush(Black), {Down(MX, 25)}, 2);
        Name(Up(90, 65), -28, -10, "n''", 21);
        Name(Down(90, 75), -22, -12, "n'", 21);
        Name(Up(MX, 85), 6, -4, "m''", 21);
        Name(Down(MX, 25), 6, -8, "m'", 21);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 5
// The line a drawn perpendicular to the traces of a plane (drawing 1): its
// start, from which the perpendiculars to the traces are marked, and its
// labelled end.
namespace LineAAndTracedPlane {
enum : int { LineAStart, LineAEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace LineAAndTracedPlane
// The triangle ABC and the line a (drawings 2 and 3), whose start carries
// its label.
namespace LineAAndTriangle {
enum : int { A, B, C, LineAStart, LineAEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace LineAAndTriangle
// The plane of the parallel lines a and b, each by its left and right ends,
// and the line m (drawing 4).
namespace LineMAndPlaneAB {
enum : int { ALeft, ARight, BLeft, BRight, MStart, MEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace LineMAndPlaneAB

// The names drawing k of question 5 sets, its case's tables.
const TableLabel Q5Drawing1FrontNames[] = {{LineAAndTracedPlane::LineAEnd, -20, -12, "a''"}};
const TableLabel Q5Drawing1PlanNames[] = {{LineAAndTracedPlane::LineAEnd, -18, -6, "a'"}};
const TableLabel Q5Drawing3FrontNames[] = {{LineAAndTriangle::LineAStart, 4, -16, "a''"}};
const TableLabel Q5Drawing3PlanNames[] = {{LineAAndTriangle::LineAStart, 4, -6, "a'"}};
const TableLabel Q5Drawing3FrontNames2[] = {{LineAAndTriangle::A, -20, -10, "A''"},
                                            {LineAAndTriangle::B, 2, -22, "B''"},
                                            {LineAAndTriangle::C, 4, -14, "C''"}};
const TableLabel Q5Drawing3PlanNames2[] = {{LineAAndTriangle::A, -20, -6, "A'"},
                                           {LineAAndTriangle::B, 2, 0, "B'"},
                                           {LineAAndTriangle::C, 4, -14, "C'"}};
const TableLabel Q5Drawing4FrontNames[] = {{LineMAndPlaneAB::ARight, -36, -8, "a''"},
                                           {LineMAndPlaneAB::BRight, 2, -14, "b''"}};
const TableLabel Q5Drawing4PlanNames[] = {{LineMAndPlaneAB::ALeft, -18, -4, "a'"},
                                          {LineMAndPlaneAB::BLeft, -18, -4, "b'"}};
const TableLabel Q5Drawing4FrontNames2[] = {{LineMAndPlaneAB::MEnd, -12, -22, "m''"}};
const TableLabel Q5Drawing4PlanNames2[] = {{LineMAndPlaneAB::MStart, 4, -8, "m'"}};

// The points of drawing k of question 5: x from the box's left edge, height over
// and depth under its axis.
constexpr BoxPoint Q5Drawing1Points[] = {{LineAAndTracedPlane::LineAStart, 160, 75, 80}};
constexpr BoxPoint Q5Drawing3Points[] = {{LineAAndTriangle::A, 60, 30, 10},
                                         {LineAAndTriangle::B, 190, 30, 80},
                                         {LineAAndTriangle::C, 160, 70, 10}};
constexpr BoxPoint Q5Drawing3Points2[] = {{LineAAndTriangle::A, 35, 30, 55},
                                          {LineAAndTriangle::B, 100, 85, 85},
                                          {LineAAndTriangle::C, 175, 15, 10}};
constexpr BoxPoint Q5Drawing4Points[] = {{LineMAndPlaneAB::ALeft, 40, 20, 65},
                                         {LineMAndPlaneAB::ARight, 160, 90, 20},
                                         {LineMAndPlaneAB::BLeft, 90, 5, 80},
                                         {LineMAndPlaneAB::BRight, 210, 75, 35}};
constexpr BoxPoint Q5Drawing4Points2[] = {{LineMAndPlaneAB::MStart, 150, 5, 90}};

void Q5(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace LineAAndTracedPlane;
        const Pt origin = Up(170, 0), fTraceEnd = Up(40, 87), hTraceEnd = Down(70, 80);
        Box.Line(ObjectPen, origin, fTraceEnd);
        Box.Line(ObjectPen, origin, hTraceEnd);
        const double slopeF = Slope(origin, fTraceEnd);
        const double slopeH = Slope(origin, hTraceEnd);
        PlacePoints(plan, front, Q5Drawing1Points);
        front.PointAtX(LineAEnd, LineAStart, -1 / slopeF, SlotX(110));
        plan.PointAtX(LineAEnd, LineAStart, -1 / slopeH, SlotX(110));
        front.Line(ObjectPen, LineAStart, LineAEnd);
        plan.Line(ObjectPen, LineAStart, LineAEnd);
        Pt foot = PerpendicularFoot(front.Stored(LineAStart), origin, slopeF);
        RightAngleTowards(foot, fTraceEnd, front.Stored(LineAStart));
        foot = PerpendicularFoot(plan.Stored(LineAStart), origin, slopeH);
        RightAngleTowards(foot, hTraceEnd, plan.Stored(LineAStart));
        SlotAxis();
        front.Labels(21, Times, Italic, Q5Drawing1FrontNames);
        plan.Labels(21, Times, Italic, Q5Drawing1PlanNames);
        TraceName(fTraceEnd, 4, -2, "f", nullptr);
        TraceName(hTraceEnd, 8, -18, "h", nullptr);
        break;
    }
    case 2:
    case 3: {
        using namespace LineAAndTriangle;
        if (k == 2) {
            PlacePoints(plan, front, Q5Drawing3Points);
        } else {
            PlacePoints(plan, front, Q5Drawing3Points2);
        }
        Face(front, {A, B, C}, ObjectPen, DoneButtonBrush);
        Face(plan, {A, B, C}, ObjectPen, DoneButtonBrush);
        // The frontal perpendicular is taken to the frontal line of the
        // triangle (A''C'' or B''C''), the horizontal one to its horizontal
        // line (A'B' or B'C').
        const int fa = k == 2 ? A : B, fb = C, ha = k == 2 ? A : B, hb = k == 2 ? B : C;
        const double slopeF = front.Slope(fa, fb);
        const double slopeH = plan.Slope(ha, hb);
        if (k == 2) PlacePoint(plan, front, LineAStart, 80, 90, 85);
        else PlacePoint(plan, front, LineAStart, 165, 90, 90);
        const double endX = SlotX(k == 2 ? 80 + 33 : 90);
        front.PointAtX(LineAEnd, LineAStart, -1 / slopeF, endX);
        plan.PointAtX(LineAEnd, LineAStart, -1 / slopeH, endX);
        front.Line(ObjectPen, LineAStart, LineAEnd);
        plan.Line(ObjectPen, LineAStart, LineAEnd);
        Pt foot = PerpendicularFoot(front.Stored(LineAStart), front.Stored(fa), slopeF);
        RightAngleTowards(foot, front.Stored(fb), front.Stored(LineAStart));
        foot = PerpendicularFoot(plan.Stored(LineAStart), plan.Stored(ha), slopeH);
        RightAngleTowards(foot, plan.Stored(hb), plan.Stored(LineAStart));
        if (k == 2) {
            TwoViewLink(ThinPen(Black), front, plan, A);
            LinkTicks(plan, front, B);
            LinkTicks(plan, front, C);
        } else {
            LinkTicks(plan, front, A);
            LinkTicks(plan, front, B);
            TwoViewLink(ThinPen(Black), front, plan, C);
        }
        for (int i : {A, B, C}) HollowBoth(plan, front, i);
        front.Labels(21, Times, Italic, Q5Drawing3FrontNames);
        plan.Labels(21, Times, Italic, Q5Drawing3PlanNames);
        front.Labels(21, Times, Italic, Q5Drawing3FrontNames2);
        plan.Labels(21, Times, Italic, Q5Drawing3PlanNames2);
        break;
    }
    case 4: {
        using namespace LineMAndPlaneAB;
        PlacePoints(plan, front, Q5Drawing4Points);
        Face(front, {ALeft, ARight, BRight, BLeft}, ObjectPen, DoneButtonBrush);
        Face(plan, {ALeft, ARight, BRight, BLeft}, ObjectPen, DoneButtonBrush);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        plan.Line(ObjectPen, BLeft, BRight);
        const double slopeF = front.Slope(ALeft, ARight);
        const double slopeH = plan.Slope(ALeft, ARight);
        PlacePoints(plan, front, Q5Drawing4Points2);
        front.PointAtX(MEnd, MStart, -1 / slopeF, SlotX(120));
        plan.PointAtX(MEnd, MStart, -1 / slopeH, SlotX(120));
        front.Line(ObjectPen, MStart, MEnd);
        plan.Line(ObjectPen, MStart, MEnd);
        Pt foot = PerpendicularFoot(front.Stored(MStart), front.Stored(BLeft), slopeF);
        RightAngleTowards(foot, front.Stored(BRight), front.Stored(MStart));
        foot = PerpendicularFoot(plan.Stored(MStart), plan.Stored(ALeft), slopeH);
        RightAngleTowards(foot, plan.Stored(ARight), plan.Stored(MStart));
        SlotAxis();
        front.Labels(21, Times, Italic, Q5Drawing4FrontNames);
        plan.Labels(21, Times, Italic, Q5Drawing4PlanNames);
        front.Labels(21, Times, Italic, Q5Drawing4FrontNames2);
        plan.Labels(21, Times, Italic, Q5Drawing4PlanNames2);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 6
// The lines a and b from their common point (drawing 1).
namespace LinesFromVertex {
enum : int { Vertex, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace LinesFromVertex
// The frontal f and the horizontal h from their common point, by their far
// ends (drawing 3).
namespace FrontalAndHorizontal {
enum : int { Vertex, FEnd, HEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace FrontalAndHorizontal
// The frontal f by its left and right ends (drawing 4).
namespace FrontalF {
enum : int { FLeft, FRight, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace FrontalF

// The names drawing k of question 6 sets, its case's tables.
const TableLabel Q6Drawing2FrontNames[] = {{TwoLinesAB::ARight, -18, -20, "a''"},
                                           {TwoLinesAB::BRight, -14, -22, "b''"}};
const TableLabel Q6Drawing2PlanNames[] = {{TwoLinesAB::ARight, 2, -12, "a'"}, {TwoLinesAB::BRight, -4, -22, "b'"}};
const TableLabel Q6Drawing3FrontNames[] = {{FrontalAndHorizontal::FEnd, 2, -14, "f''"},
                                           {FrontalAndHorizontal::HEnd, -14, -22, "h''"}};
const TableLabel Q6Drawing3PlanNames[] = {{FrontalAndHorizontal::FEnd, -10, -22, "f'"},
                                          {FrontalAndHorizontal::HEnd, 2, -14, "h'"}};
const TableLabel Q6Drawing4FrontNames[] = {{FrontalF::FRight, -4, -24, "f''"}};
const TableLabel Q6Drawing4PlanNames[] = {{FrontalF::FRight, -12, -22, "f'"}};

// The points of drawing k of question 6: x from the box's left edge, height over
// and depth under its axis.
constexpr BoxPoint Q6Drawing1Points[] = {{LinesFromVertex::Vertex, 70, 45, 20}};
constexpr BoxPoint Q6Drawing2Points[] = {{TwoLinesAB::ALeft, 30, -10, 35},
                                         {TwoLinesAB::ARight, 180, 80, 35},
                                         {TwoLinesAB::BLeft, 45, 15, 75},
                                         {TwoLinesAB::BRight, 210, 50, 75}};
constexpr BoxPoint Q6Drawing3Points[] = {{FrontalAndHorizontal::Vertex, 40, 20, 20},
                                         {FrontalAndHorizontal::FEnd, 160, 80, 20},
                                         {FrontalAndHorizontal::HEnd, 190, 20, 80}};
constexpr BoxPoint Q6Drawing4Points[] = {{FrontalF::FLeft, 50, 20, 60}, {FrontalF::FRight, 200, 70, 60}};

void Q6(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace LinesFromVertex;
        PlacePoints(plan, front, Q6Drawing1Points);
        Box.Line(ObjectPen, front.Stored(Vertex), Up(160, 85));
        Box.Line(ObjectPen, front.Stored(Vertex), Up(180, 15));
        Box.Line(ObjectPen, plan.Stored(Vertex), Down(180, 80));
        SlotAxis();
        TwoViewLink(ThinPen(Black), front, plan, Vertex);
        HollowBoth(plan, front, Vertex, DoneButtonBrush);
        Name(Up(160, 85), 2, -14, "a''", 20);
        Name(Up(180, 15), 2, -14, "b''", 20);
        Name(Down(180, 80), -55, -2, "a' = b'", 20);
        break;
    }
    case 2: {
        using namespace TwoLinesAB;
        PlacePoints(plan, front, Q6Drawing2Points);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        plan.Line(ObjectPen, BLeft, BRight);
        front.Labels(20, Times, Italic, Q6Drawing2FrontNames);
        plan.Labels(20, Times, Italic, Q6Drawing2PlanNames);
        break;
    }
    case 3: {
        using namespace FrontalAndHorizontal;
        PlacePoints(plan, front, Q6Drawing3Points);
        front.Line(ObjectPen, Vertex, FEnd);
        plan.Line(ObjectPen, Vertex, FEnd);
        front.Line(ObjectPen, Vertex, HEnd);
        plan.Line(ObjectPen, Vertex, HEnd);
        SlotAxis();
        TwoViewLink(ThinPen(Black), front, plan, Vertex);
        HollowBoth(plan, front, Vertex, DoneButtonBrush);
        front.Labels(20, Times, Italic, Q6Drawing3FrontNames);
        plan.Labels(20, Times, Italic, Q6Drawing3PlanNames);
        break;
    }
    case 4: {
        using namespace FrontalF;
        Box.Line(ObjectPen, Up(160, 85), Up(160, 0));
        Box.Dots(ThinPen(Black), ColorBrush(Black), {Down(160, 40)}, 2);
        PlacePoints(plan, front, Q6Drawing4Points);
        front.Line(ObjectPen, FLeft, FRight);
        plan.Line(ObjectPen, FLeft, FRight);
        SlotAxis();
        front.Labels(20, Times, Italic, Q6Drawing4FrontNames);
        plan.Labels(20, Times, Italic, Q6Drawing4PlanNames);
        Name(Up(160, 85), 6, -4, "n''", 20);
        Name(Down(160, 40), 6, -8, "n'", 20);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 7
// The line a by its ends and its point 1, whose frontal projection P'' is
// (drawing 1).
namespace PointOnLineA {
enum : int { ALeft, ARight, Point1, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace PointOnLineA
// The point P (drawing 2).
namespace PointP {
enum : int { P, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace PointP
// The line a by its ends, the point P, the points 1 = a x h, 2 = a x f and
// 3 = a' x 1'2', and the end of the leg of the depth difference set off
// from P'' (drawing 3).
namespace PointPAndLineA {
enum : int { ALeft, ARight, P, Point1, Point2, Point3, DepthLegEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace PointPAndLineA
// The horizontal h by its ends, the point P and the foot 1 of the
// perpendicular from P' to h' (drawing 4).
namespace PointPAndHorizontalH {
enum : int { HLeft, HRight, P, Point1, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace PointPAndHorizontalH

// The names drawing k of question 7 sets, its case's tables.
const TableLabel Q7Drawing1FrontNames[] = {{PointOnLineA::ARight, 2, -16, "a''"}};
const TableLabel Q7Drawing1PlanNames[] = {{PointOnLineA::ARight, 2, -10, "a'"}};
const TableLabel Q7Drawing1PlanIndices[] = {{PointOnLineA::Point1, 5, 2, "1'"}};
const TableLabel Q7Drawing2FrontNames[] = {{PointP::P, -26, -12, "P''"}};
const TableLabel Q7Drawing2PlanNames[] = {{PointP::P, -18, -4, "P'"}};
const TableLabel Q7Drawing3FrontNames[] = {{PointPAndLineA::P, 5, -18, "P''"}};
const TableLabel Q7Drawing3PlanNames[] = {{PointPAndLineA::P, 5, -4, "P'"}};
const TableLabel Q7Drawing3FrontNames2[] = {{PointPAndLineA::ARight, 4, -6, "a''"}};
const TableLabel Q7Drawing3PlanNames2[] = {{PointPAndLineA::ARight, 4, -6, "a'"}};
const TableLabel Q7Drawing3FrontIndices[] = {{PointPAndLineA::Point1, -16, -18, "1''"},
                                             {PointPAndLineA::Point2, -14, 2, "2''"}};
const TableLabel Q7Drawing3PlanIndices[] = {{PointPAndLineA::Point1, 4, 0, "1'"},
                                            {PointPAndLineA::Point2, -4, 2, "2'"},
                                            {PointPAndLineA::Point3, 4, -2, "3'"}};
const TableLabel Q7Drawing3FrontIndices2[] = {{PointPAndLineA::Point3, -16, -4, "3''"}};
const TableLabel Q7Drawing4FrontNames[] = {{PointPAndHorizontalH::P, 5, -18, "P''"}};
const TableLabel Q7Drawing4PlanNames[] = {{PointPAndHorizontalH::P, 5, -18, "P'"}};
const TableLabel Q7Drawing4FrontNames2[] = {{PointPAndHorizontalH::HRight, -4, -22, "h''"}};
const TableLabel Q7Drawing4PlanNames2[] = {{PointPAndHorizontalH::HRight, 4, -10, "h'"}};
const TableLabel Q7Drawing4FrontIndices[] = {{PointPAndHorizontalH::Point1, -14, 2, "1''"}};
const TableLabel Q7Drawing4PlanIndices[] = {{PointPAndHorizontalH::Point1, -14, 0, "1'"}};

// The points of drawing k of question 7: x from the box's left edge, height over
// and depth under its axis.
constexpr BoxPoint Q7Drawing1Points[] = {{PointOnLineA::ALeft, 40, 30, 35}, {PointOnLineA::ARight, 190, 80, 75}};
constexpr BoxPoint Q7Drawing2Points[] = {{PointP::P, 100, 50, 70}};
constexpr BoxPoint Q7Drawing3Points[] = {{PointPAndLineA::ALeft, 80, 85, 85},
                                         {PointPAndLineA::ARight, 150, 10, 20},
                                         {PointPAndLineA::P, 160, 55, 77}};
constexpr BoxPoint Q7Drawing4Points[] = {{PointPAndHorizontalH::HLeft, 40, 40, 25},
                                         {PointPAndHorizontalH::HRight, 180, 40, 80},
                                         {PointPAndHorizontalH::P, 130, 70, 10}};

void Q7(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace PointOnLineA;
        PlacePoints(plan, front, Q7Drawing1Points);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        // The point 1, 0.3 of the way from the left end.
        front.PointAt(Point1, ALeft, ARight, 0.3);
        plan.PointAt(Point1, ALeft, ARight, 0.3);
        const Pt pFront = front.Stored(Point1), pPlan = {pFront.x, AxisY + 5};
        Box.Line(ThickPen(DarkGreen), plan.Stored(Point1), pPlan);
        Box.Dots(ThinPen(Black), ColorBrush(Black), {pFront, pPlan}, 3);
        Hollow(plan, {Point1}, ColorBrush(White), 3);
        Name(pFront, -10, -24, "P''", 20);
        Name(pPlan, 5, -20, "P'", 20);
        front.Labels(20, Times, Italic, Q7Drawing1FrontNames);
        plan.Labels(20, Times, Italic, Q7Drawing1PlanNames);
        plan.Labels(16, Times, Regular, Q7Drawing1PlanIndices);
        break;
    }
    case 2: {
        using namespace PointP;
        Box.Line(ObjectPen, Up(120, 80), Up(120, 0));
        Box.Dots(ThinPen(Black), ColorBrush(Black), {Down(120, 40)}, 2);
        PlacePoints(plan, front, Q7Drawing2Points);
        Box.Line(ThickPen(DarkGreen), plan.Stored(P), Down(120, 40));
        Box.Dots(ThinPen(Black), ColorBrush(Black), {front.Stored(P), plan.Stored(P)}, 2);
        SlotAxis();
        front.Labels(20, Times, Italic, Q7Drawing2FrontNames);
        plan.Labels(20, Times, Italic, Q7Drawing2PlanNames);
        Name(Up(120, 80), 6, -4, "a''", 20);
        Name(Down(120, 40), 6, -8, "a'", 20);
        break;
    }
    case 3: {
        using namespace PointPAndLineA;
        PlacePoints(plan, front, Q7Drawing3Points);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        const double ka2 = front.Slope(ALeft, ARight);
        const double ka1 = plan.Slope(ALeft, ARight);
        const Pt pFront = front.Stored(P), pPlan = plan.Stored(P);
        const Pt aFront = front.Stored(ALeft), aPlan = plan.Stored(ALeft);
        // h through P: h'' level, h' perpendicular to a'; f: f'' perpendicular
        // to a'', f' level.
        const double hEnd = SlotX(80), fEnd = SlotX(98);
        const double hY = PointAtX(pPlan, -1 / ka1, fEnd).y;
        const double fY = PointAtX(pFront, -1 / ka2, fEnd).y;
        // 1 = a x h, 2 = a x f, 3 = a' x 1'2'.
        const double x1 = PointAtY(aFront, ka2, pFront.y).x;
        Points[Point1] = {x1, PointAtX(pPlan, -1 / ka1, x1).y, pFront.y};
        const Pt foot = Meet(aFront, ka2, pFront, -1 / ka2);
        Points[Point2] = Pt3{foot.x, pPlan.y, foot.y};
        const double k12 = plan.Slope(Point1, Point2);
        const Pt point3Plan = Meet(aPlan, ka1, plan.Stored(Point1), k12);
        Points[Point3] = {point3Plan.x, point3Plan.y, PointAtX(aFront, ka2, point3Plan.x).y};
        // The right triangle on P''3'': the leg of the depth difference.
        const double dd = std::fabs(pPlan.y - point3Plan.y);
        const double k3 = front.Slope(P, Point3);
        front.Set(DepthLegEnd, AlongSide(pFront, -1 / k3, dd, -1));
        front.Line(ThickPen(DarkGreen), Point3, DepthLegEnd);
        front.Line(EmeraldPen, P, DepthLegEnd);
        const Pt legMid = Midpoint(pFront, front.Stored(DepthLegEnd));
        Box.Line(EmeraldPen, legMid - Pt{4, 0}, legMid + Pt{4, 0});
        const double dimX = SlotX(72);
        const double m = Mid(pPlan.y, point3Plan.y);
        Box.Line(EmeraldPen, {dimX, point3Plan.y - 3}, {dimX, pPlan.y + 3});
        Box.Line(EmeraldPen, {SlotX(68), m - 2}, {SlotX(76), m + 2});
        Box.Line(ThinPen(Black), pFront, {hEnd, pFront.y});
        Box.Line(ThinPen(Black), pFront, {fEnd, fY});
        Box.Line(ThinPen(Black), pPlan, {fEnd, hY});
        Box.Line(ThinPen(Black), pPlan, {SlotX(69), pPlan.y});
        Box.Line(ThinPen(Black), point3Plan, {SlotX(69), point3Plan.y});
        const Pt point1Front = front.Stored(Point1);
        Box.Line(ThinPen(Black), point1Front, point1Front + Pt{0, 15});
        Box.Line(ThinPen(Black), point1Front + Pt{0, 32}, plan.Stored(Point1));
        TwoViewLink(ThinPen(Black), front, plan, Point2);
        TwoViewLink(ThinPen(Black), front, plan, Point3);
        plan.Line(ThinPen(Black), Point2, Point1);
        plan.Line(ThinPen(Black), P, Point3);
        front.Line(ThinPen(Black), P, Point3);
        Box.Dots(ThinPen(Black), ColorBrush(Black), {pFront, pPlan}, 2);
        for (int i : {Point1, Point2, Point3}) HollowBoth(plan, front, i, ColorBrush(White), 3);
        front.Labels(20, Times, Italic, Q7Drawing3FrontNames);
        plan.Labels(20, Times, Italic, Q7Drawing3PlanNames);
        front.Labels(20, Times, Italic, Q7Drawing3FrontNames2);
        plan.Labels(20, Times, Italic, Q7Drawing3PlanNames2);
        front.Labels(15, Times, Regular, Q7Drawing3FrontIndices);
        plan.Labels(15, Times, Regular, Q7Drawing3PlanIndices);
        front.Labels(15, Times, Regular, Q7Drawing3FrontIndices2);
        break;
    }
    case 4: {
        using namespace PointPAndHorizontalH;
        PlacePoints(plan, front, Q7Drawing4Points);
        front.Line(ObjectPen, HLeft, HRight);
        plan.Line(ObjectPen, HLeft, HRight);
        const Pt foot = PerpendicularFoot(plan.Stored(P), plan.Stored(HLeft), plan.Slope(HLeft, HRight));
        Points[Point1] = {foot.x, foot.y, front.Stored(HLeft).y};
        plan.Line(ThickPen(DarkGreen), P, Point1);
        front.Line(ThinPen(Black), P, Point1);
        TwoViewLink(ThinPen(Black), front, plan, Point1);
        Box.Dots(ThinPen(Black), ColorBrush(Black), {plan.Stored(P), front.Stored(P)}, 2);
        HollowBoth(plan, front, Point1, ColorBrush(White), 3);
        front.Labels(20, Times, Italic, Q7Drawing4FrontNames);
        plan.Labels(20, Times, Italic, Q7Drawing4PlanNames);
        front.Labels(20, Times, Italic, Q7Drawing4FrontNames2);
        plan.Labels(20, Times, Italic, Q7Drawing4PlanNames2);
        front.Labels(16, Times, Regular, Q7Drawing4FrontIndices);
        plan.Labels(16, Times, Regular, Q7Drawing4PlanIndices);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 8
// The triangle S by its vertex and the ends of its horizontal and its
// frontal from it, and the triangle Q by the two ends of the line drawn
// perpendicular to those and its third corner (drawing 2).
namespace TrianglesSAndQ {
enum : int { SVertex, SHorizontalEnd, SFrontalEnd, NormalStart, NormalEnd, QApex, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace TrianglesSAndQ
// The triangle S by its vertex and the ends of its horizontal and its
// frontal from it, beside the plane Q given by its traces (drawing 3).
namespace TriangleSAndTracedQ {
enum : int { SVertex, SHorizontalEnd, SFrontalEnd, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace TriangleSAndTracedQ
// The parallelogram S by a side and the opposite side, that side moved, and
// the parallelogram Q the same way (drawing 4).
namespace ParallelogramsSAndQ {
enum : int {
    SSideStart,
    SSideEnd,
    SOppositeEnd,
    SOppositeStart,
    QSideStart,
    QSideEnd,
    QOppositeStart,
    QOppositeEnd,
    PointCount
};
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
}  // namespace ParallelogramsSAndQ

// The points of drawing k of question 8: x from the box's left edge, height over
// and depth under its axis.
constexpr BoxPoint Q8Drawing2Points[] = {{TrianglesSAndQ::SVertex, 70, 20, 10},
                                         {TrianglesSAndQ::SHorizontalEnd, 200, 20, 80},
                                         {TrianglesSAndQ::SFrontalEnd, 170, 65, 10},
                                         {TrianglesSAndQ::NormalStart, 90, 90, 90},
                                         {TrianglesSAndQ::QApex, 40, 70, 20}};
constexpr BoxPoint Q8Drawing3Points[] = {{TriangleSAndTracedQ::SVertex, 150, 40, 10},
                                         {TriangleSAndTracedQ::SHorizontalEnd, 210, 40, 0}};
constexpr BoxPoint Q8Drawing3Points2[] = {{TriangleSAndTracedQ::SFrontalEnd, 190, 0, 10}};
constexpr BoxPoint Q8Drawing4Points[] = {{ParallelogramsSAndQ::SSideStart, 40, 20, 65},
                                         {ParallelogramsSAndQ::SSideEnd, 160, 90, 20}};
constexpr BoxPoint Q8Drawing4Points2[] = {{ParallelogramsSAndQ::QSideStart, 140, 5, 90}};

void Q8(int k) {
    UseSlot(k);
    SlotAxis();
    switch (k) {
    case 1: {
        const Pt origin = Up(180, 0), fQEnd = Up(60, 75), hQEnd = Down(100, 90), fSEnd = Up(150, 85);
        Box.Line(ObjectPen, origin, fQEnd);
        Box.Line(ObjectPen, origin, hQEnd);
        const double kf = Slope(origin, fQEnd);
        const double kh = Slope(origin, hQEnd);
        const Pt sOrigin = {fSEnd.x + (AxisY - fSEnd.y) * kf, AxisY};  // f0(S) meets the axis
        Box.Line(ObjectPen, fSEnd, sOrigin);
        const Pt hSEnd = PointAtX(sOrigin, -1 / kh, SlotX(195));
        Box.Line(ObjectPen, sOrigin, hSEnd);
        TraceName(fQEnd, -4, -24, "f", "(Q)");
        TraceName(hQEnd, -20, -10, "h", "(Q)");
        TraceName(fSEnd, 4, -10, "f", "(S)");
        TraceName(hSEnd, -18, 2, "h", "(S)");
        break;
    }
    case 2: {
        using namespace TrianglesSAndQ;
        PlacePoints(plan, front, Q8Drawing2Points);
        const double slopeF = front.Slope(SVertex, SFrontalEnd);
        const double slopeH = plan.Slope(SVertex, SHorizontalEnd);
        front.PointAtX(NormalEnd, NormalStart, -1 / slopeF, SlotX(90 + 28));
        plan.PointAtX(NormalEnd, NormalStart, -1 / slopeH, SlotX(90 + 28));
        Face(front, {SVertex, SHorizontalEnd, SFrontalEnd}, ObjectPen, DoneButtonBrush);
        Face(plan, {SVertex, SHorizontalEnd, SFrontalEnd}, ObjectPen, DoneButtonBrush);
        Face(front, {NormalStart, NormalEnd, QApex}, ObjectPen, DoneButtonBrush);
        Face(plan, {NormalStart, NormalEnd, QApex}, ObjectPen, DoneButtonBrush);
        front.Line(DottedPen(Blue), SFrontalEnd, SVertex);
        for (int i : {SVertex, SHorizontalEnd, SFrontalEnd, NormalStart, NormalEnd, QApex}) HollowBoth(plan, front, i);
        PlaneName(front.Stored(SHorizontalEnd) + Pt{-10, -30}, "S", "''");
        PlaneName(plan.Stored(SHorizontalEnd) + Pt{-30, -24}, "S", "'");
        PlaneName(front.Stored(QApex) + Pt{-30, -30}, "Q", "''");
        PlaneName(plan.Stored(QApex) + Pt{-30, -10}, "Q", "'");
        break;
    }
    case 3: {
        using namespace TriangleSAndTracedQ;
        const Pt origin = Up(120, 0), fQEnd = Up(170, 85), hQEnd = Down(20, 75);
        Box.Line(ObjectPen, origin, fQEnd);
        Box.Line(ObjectPen, origin, hQEnd);
        const double kf = Slope(origin, fQEnd);
        const double kh = Slope(origin, hQEnd);
        PlacePoints(plan, front, Q8Drawing3Points);
        plan.PointAtX(SHorizontalEnd, SVertex, -1 / kh, SlotX(210));
        PlacePoints(plan, front, Q8Drawing3Points2);
        front.PointAtX(SFrontalEnd, SVertex, -1 / kf, SlotX(190));
        Face(front, {SVertex, SHorizontalEnd, SFrontalEnd}, ObjectPen, ColorBrush(White));
        Face(plan, {SVertex, SHorizontalEnd, SFrontalEnd}, ObjectPen, ColorBrush(White));
        for (int i : {SVertex, SHorizontalEnd, SFrontalEnd}) HollowBoth(plan, front, i);
        TraceName(fQEnd, -26, -10, "f", "(Q)");
        TraceName(hQEnd, 4, -4, "h", "(Q)");
        PlaneName(front.Stored(SHorizontalEnd) + Pt{-6, -34}, "S", "''");
        PlaneName(plan.Stored(SHorizontalEnd) + Pt{2, -30}, "S", "'");
        break;
    }
    case 4: {
        using namespace ParallelogramsSAndQ;
        PlacePoints(plan, front, Q8Drawing4Points);
        PlacePoint(plan, front, SOppositeStart, 90, 5, 80);  // the side's start moved by (50, -15, 15)
        PlacePoint(plan, front, SOppositeEnd, 210, 75, 35);  // its end moved the same
        const double slopeF = front.Slope(SSideStart, SSideEnd);
        const double slopeH = plan.Slope(SSideStart, SSideEnd);
        PlacePoints(plan, front, Q8Drawing4Points2);
        front.PointAtX(QSideEnd, QSideStart, -1 / slopeF, SlotX(110));
        plan.PointAtX(QSideEnd, QSideStart, -1 / slopeH, SlotX(110));
        // Q's opposite side is its first side moved 35 units to the right.
        const Pt shift = {35, 0};
        for (const Drawing* view : {&front, &plan}) {
            view->Set(QOppositeStart, view->Stored(QSideStart) + shift);
            view->Set(QOppositeEnd, view->Stored(QSideEnd) + shift);
        }
        Face(front, {SSideStart, SSideEnd, SOppositeEnd, SOppositeStart}, ThinPen(Black), ColorBrush(White));
        front.Line(ObjectPen, SSideStart, SSideEnd);
        front.Line(ObjectPen, SOppositeStart, SOppositeEnd);
        Face(plan, {QSideStart, QSideEnd, QOppositeEnd, QOppositeStart}, ObjectPen, ColorBrush(White));
        Face(front, {QSideStart, QSideEnd, QOppositeEnd, QOppositeStart}, ObjectPen, ColorBrush(White));
        front.Line(ObjectPen, QSideStart, QSideEnd);
        plan.Line(ObjectPen, QSideStart, QSideEnd);
        front.Line(ObjectPen, QOppositeStart, QOppositeEnd);
        plan.Line(ObjectPen, QOppositeStart, QOppositeEnd);
        Face(plan, {SSideStart, SSideEnd, SOppositeEnd, SOppositeStart}, ObjectPen, ColorBrush(White));
        plan.Line(ObjectPen, SOppositeStart, SOppositeEnd);
        plan.Line(ObjectPen, SSideStart, SSideEnd);
        front.Line(DottedPen(Blue), SOppositeStart, SOppositeEnd);
        plan.Line(DottedPen(Blue), QSideStart, QSideEnd);
        plan.Line(DottedPen(Blue), QOppositeStart, QOppositeEnd);
        PlaneName(front.Stored(SSideStart) + Pt{-4, -34}, "S", "''");
        PlaneName(plan.Stored(SSideStart) + Pt{-4, 4}, "S", "'");
        PlaneName(front.Stored(QOppositeStart) + Pt{4, -30}, "Q", "''");
        PlaneName(plan.Stored(QOppositeStart) + Pt{4, -14}, "Q", "'");
        break;
    }
    }
}

}  // namespace

void metric_quiz::DrawDrawing(int question, int k) {
    SelectTextColour(BlackText);
    switch (question) {
    case 2: Q2(k); break;
    case 3: Q3(k); break;
    case 4: Q4(k); break;
    case 5: Q5(k); break;
    case 6: Q6(k); break;
    case 7: Q7(k); break;
    case 8: Q8(k); break;
    default: break;
    }
}

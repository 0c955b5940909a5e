// Illustration 11.2: the development of a pyramid by triangulation.  The
// true lengths of the lateral edges are found by moving their top views
// parallel to the frontal plane; the development is then built face by
// face, each new vertex where a circle about S of the edge's true length
// meets a circle about the previous vertex of the base edge's length.
// Nothing is erased: every press adds to the picture.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <span>

namespace {

// ---------------------------------------------------------------- givens
// The axis x at AxisY, drawn to AxisRight; the apex S and the base's
// corners A to D in space (the base on the horizontal plane, at the axis in
// the front view).  Each edge's plan is moved parallel to the frontal plane
// to start at MovedApexX, the edges MovedEdgeSpacing apart below the axis;
// the development starts at DevelopedApex, its first edge SA along the slope
// FirstEdgeSlope.
constexpr double AxisY = 230, AxisRight = 420;
constexpr Pt3 SGiven = {135, 340, 30};
constexpr Pt3 BaseGiven[] = {{50, 270, AxisY}, {110, 400, AxisY}, {230, 360, AxisY}, {195, 290, AxisY}};
constexpr double MovedApexX = 270, MovedEdgeSpacing = 30;
constexpr Pt DevelopedApex = {500, 240};
constexpr double FirstEdgeSlope = 5;

// The marks: A''s dot stands off its point by ADotOffset in the figure; the
// leaders of the true lengths leave them at these shares of their length,
// bend at (dx, dy) and end at the shelf's x; the link line of D̄ is broken
// between LinkBreakTop and LinkBreakBottom, where the name of B̄' stands.
constexpr Pt ADotOffset = {1, 1};
constexpr double LeaderShares[] = {0.5, 0.6, 0.7, 0.9};
struct Leader {
    double dx, dy, shelf;
};
constexpr Leader Leaders[] = {{20, -40, 50}, {-50, -30, -80}, {20, -40, 50}, {20, -40, 50}};
constexpr double LinkBreakTop = 274, LinkBreakBottom = 300;
// The bars over the moved points' names (the name's point, the bar from dx
// to dx to at dy): over S̄'', over Ā', over the others; S̄' stands at its
// own place under the moved plans, its bar BarUnderSPlan long.
struct NameBar {
    double from, to, dy;
};
constexpr NameBar BarOverS = {-2, 16, -20}, BarOverA = {9, 23, -10}, BarOverEnd = {8, 22, -10};
constexpr Pt SPlanMovedName = {265, 357};
constexpr double BarUnderSPlan = 14;

// ------------------------------------------------------------------ points
// S and the base's corners A to D; each edge's moved apex and end (their
// plans one below the other, their fronts on a line from S̄''); where the
// leaders of the true lengths leave them; the developed vertices S, A, B,
// C, D and A again.
enum : int { S, SingleCount };
constexpr PointFamily Corner{SingleCount, 4}, MovedApex{Corner.End(), 4}, MovedEnd{MovedApex.End(), 4};
constexpr PointFamily LeaderFoot{MovedEnd.End(), 4}, Developed{LeaderFoot.End(), 6};
PointTable<Developed.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, P, Projection::Plan);

// The names, in one font: the given pyramid's in both views; the moved
// edges', with the true lengths; the developed vertices'.
constexpr double NameHeight = 19;
const TableLabel FrontNames[] = {{S, 2, -20, "S''"},
                                 {Corner(0), -5, 2, "A''"},
                                 {Corner(1), -5, 2, "B''"},
                                 {Corner(2), -5, 2, "C''"},
                                 {Corner(3), -5, 2, "D''"}};
const TableLabel PlanNames[] = {{S, -5, -22, "S'"},
                                {Corner(0), -20, -10, "A'"},
                                {Corner(1), -5, 2, "B'"},
                                {Corner(2), -5, 2, "C'"},
                                {Corner(3), -5, -20, "D'"}};
const TableLabel MovedPlanNames[] = {{MovedEnd(0), 8, -10, "A'"},
                                     {MovedEnd(1), 7, -10, "B'"},
                                     {MovedEnd(2), 7, -10, "C'"},
                                     {MovedEnd(3), 7, -10, "D'"}};
const TableLabel MovedFrontNames[] = {{MovedApex(0), -2, -20, "S''"},
                                      {LeaderFoot(0), 22, -60, "|SA|"},
                                      {LeaderFoot(1), -78, -50, "|SB|"},
                                      {LeaderFoot(2), 22, -60, "|SC|"},
                                      {LeaderFoot(3), 22, -60, "|SD|"}};
const TableLabel DevelopedNames[] = {{Developed(0), -15, -8, "S"}, {Developed(1), -16, -8, "A"},
                                     {Developed(2), 4, -5, "B"},   {Developed(3), 4, -5, "C"},
                                     {Developed(4), 6, -8, "D"},   {Developed(5), -18, -10, "A"}};

// ---------------------------------------------------------- construction
// Each edge SA..SD moved parallel to the frontal plane: its plan level at
// its own depth, its front from S̄'' to the axis, which is its true length;
// the leaders' feet on the true lengths; then the development: the first
// edge along its slope, each next vertex where a circle about S of the
// edge's true length meets a circle about the vertex before of the base
// edge's length (the last, A again, on the other side).
void Construct() {
    P[S] = SGiven;
    for (int j = 0; j < Corner.count; ++j) P[Corner(j)] = BaseGiven[j];
    double trueLength[Corner.count];
    for (int j = 0; j < Corner.count; ++j) {
        const double planLength = Distance(plan.Stored(S), plan.Stored(Corner(j)));
        const double depth = AxisY + MovedEdgeSpacing * (j + 1);
        P[MovedApex(j)] = {MovedApexX, depth, P[S].z};
        P[MovedEnd(j)] = {MovedApexX + planLength, depth, AxisY};
        trueLength[j] = Distance(front.Stored(MovedApex(j)), front.Stored(MovedEnd(j)));
        front.PointAt(LeaderFoot(j), MovedApex(j), MovedEnd(j), LeaderShares[j]);
    }
    sheet.Set(Developed(0), DevelopedApex);
    sheet.Set(Developed(1), PointsAlong(DevelopedApex, FirstEdgeSlope, trueLength[0]).b);
    for (int k = 1; k < Corner.count + 1; ++k) {
        const int edgeEnd = k % Corner.count;  // B, C, D, then A again
        const Pt last = sheet.Stored(Developed(k));
        const double base = Distance(plan.Stored(Corner(k - 1)), plan.Stored(Corner(edgeEnd)));
        sheet.Set(Developed(k + 1),
                  CircleCrossing(DevelopedApex, trueLength[edgeEnd], last, base, k < Corner.count, last));
    }
}

// ----------------------------------------------------------------- steps
// The points' rings: dark blue on white.
constexpr Pen RingPen = ThinPen(DarkBlue);
constexpr Brush RingBrush = ColorBrush(White);

void TwoViews() {
    SelectTextColour(BlackText);
    plan.Line(ThinPen(Black), Pt{0, AxisY}, Pt{AxisRight, AxisY});
    Select(ThickPen(DarkBlue));
    for (int j = 0; j < 3; ++j) front.Line(S, Corner(j));
    front.Line(Corner(0), Corner(2));
    for (int j : Corner) plan.Line(S, j);
    plan.Line(Corner(0), Corner(1));
    for (int j = 2; j <= Corner.count; ++j) plan.PathTo(Corner(j % Corner.count));
    front.Line(DashedPen(Blue), S, Corner(3));
    front.Dots(RingPen, RingBrush, {S, Corner(0), Corner(1), Corner(2), Corner(3)}, 2);
    plan.Dots({plan.Stored(S), plan.Stored(Corner(0)) + ADotOffset, plan.Stored(Corner(1)), plan.Stored(Corner(2)),
               plan.Stored(Corner(3))},
              2);
    // S'' and S' first, then the corners' names in each view.
    front.Labels(NameHeight, Times, Italic, std::span(FrontNames).first(1));
    plan.Labels(NameHeight, Times, Italic, std::span(PlanNames).first(1));
    front.Labels(NameHeight, Times, Italic, std::span(FrontNames).last(Corner.count));
    plan.Labels(NameHeight, Times, Italic, std::span(PlanNames).last(Corner.count));
}

void Bar(const View& in, int i, NameBar bar) {
    const Pt p = in.Stored(i);
    in.Line(p + Pt{bar.from, bar.dy}, p + Pt{bar.to, bar.dy});
}

void TrueLengths() {
    Select(ThickPen(DarkBlue));
    for (int j = 0; j < Corner.count; ++j) plan.Line(MovedApex(j), MovedEnd(j));
    Select(EmeraldPen);
    LineBetweenViews(plan, MovedApex(3), front, MovedApex(3));
    front.Line(S, MovedApex(0));
    for (int j = 0; j < 3; ++j) LineBetweenViews(plan, MovedEnd(j), front, MovedEnd(j));
    const double xd = P[MovedEnd(3)].x;
    plan.Line(plan.Stored(MovedEnd(3)), Pt{xd, LinkBreakBottom});
    plan.Line(Pt{xd, LinkBreakTop}, Pt{xd, AxisY});
    Select(ThickPen(Red));
    for (int j = 0; j < Corner.count; ++j) front.Line(MovedApex(0), MovedEnd(j));
    front.Dots(RingPen, RingBrush, {S, MovedApex(0)}, 2);
    for (int j = 0; j < Corner.count; ++j) {
        plan.Dots({MovedApex(j), MovedEnd(j)}, 2);
        front.Dots({MovedEnd(j)}, 2);
    }

    Select(ThinPen(Black));
    Bar(front, MovedApex(0), BarOverS);
    plan.Line(SPlanMovedName, SPlanMovedName + Pt{BarUnderSPlan, 0});
    Bar(plan, MovedEnd(0), BarOverA);
    for (int j = 1; j < Corner.count; ++j) Bar(plan, MovedEnd(j), BarOverEnd);
    for (int j = 0; j < Corner.count; ++j) {
        const Pt m = front.Stored(LeaderFoot(j));
        const Leader& l = Leaders[j];
        front.Path({m, m + Pt{l.dx, l.dy}, m + Pt{l.shelf, l.dy}});
    }
    front.Labels(NameHeight, Times, Italic, std::span(MovedFrontNames).first(1));
    plan.Labels(NameHeight, Times, Italic, {{SPlanMovedName, 0, 0, "S'"}});
    plan.Labels(NameHeight, Times, Italic, MovedPlanNames);
    front.Labels(NameHeight, Times, Italic, std::span(MovedFrontNames).last(4));
}

void DevelopedName(int k) { sheet.Labels(NameHeight, Times, Italic, std::span(DevelopedNames).subspan(k, 1)); }

void FirstEdge() {
    sheet.Line(ThickPen(Red), Developed(0), Developed(1));
    sheet.Dots(RingPen, RingBrush, {Developed(0), Developed(1)}, 3);
    DevelopedName(0);
    DevelopedName(1);
}

// Face k a press, k = 1 to 4: the vertex k + 1 from the vertex k before.
void NextFace() {
    const int k = StepRepeat() + 1;
    const int s = Developed(0), p = Developed(k), x = Developed(k + 1);
    Select(ThickPen(Red));
    sheet.Line(s, x);
    // Face S B C puts its dots down before its base edge; the dots do not
    // move the end point the red edge left.
    if (k == 2) sheet.Dots(RingPen, RingBrush, {s, p, x}, 3);
    Select(ThickPen(DarkBlue));
    sheet.PathTo(p);
    if (k != 2) sheet.Dots(RingPen, RingBrush, {s, p, x}, 3);
    DevelopedName(k + 1);
}

void Finished() {
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    Pt outline[Developed.count];
    for (int i = 0; i < Developed.count; ++i) outline[i] = sheet.Stored(Developed(i));
    sheet.Polygon(outline, Developed.count);
    Select(DashDotDotPen(Black));
    for (int i = 2; i <= 4; ++i) sheet.Line(Developed(0), Developed(i));
    sheet.Dots(RingPen, RingBrush, {Developed(0), Developed(1), Developed(2), Developed(3), Developed(4), Developed(5)},
               3);
}

void Given() {
    Construct();
    SetCaption("    11.2  Способ  триангуляции");
    TwoViews();
    Text11_2Page1();
}

const StepRoutine Steps[] = {
    Given, TrueLengths, FirstEdge, NextFace, NextFace, NextFace, NextFace, Finished,
};

}  // namespace

void Illustration11_2() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {40, 427, "Для развёртывания пирамиды способом триангуляции"},
    {20, 447, "её ставят основанием на горизонтальную плоскость"},
    {20, 467, "и находят длины боковых рёбер способом плоско-"},
    {20, 487, "параллельного перемещения."},
    {40, 507, "Затем строят боковые грани одну за другой:"},
    {20, 527, "каждая грань — треугольник по трём сторонам."},
};
const PageDescription Page1 = {.height = LargeBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.2", Page1);

}  // namespace

void Text11_2Page1() { PrintPage(Page1); }

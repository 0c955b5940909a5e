// Illustration 3.17, question 2: is A the point where the line a meets the
// given plane?  Six drawings, drawing k in box k of the six-box layout;
// drawings 2, 3 and 4 are right, 1, 5 and 6 wrong.  Drawings 1 to 3 give
// the plane by its traces f0 and h0, drawings 4 to 6 by a triangle SPQ.
// Each drawing keeps its points in space in a table of its own, which its
// box shows in the plan (x, y) below the axis and the front (x, z) above it.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace positional_quiz {
namespace {

// ------------------------------------------------------ the boxes' points
// A point as a drawing gives it, in design units: its x from the box's
// left edge, its depth below the axis and its height above it.
struct BoxPoint {
    double x, depth, height;
};
// The design x of x from the left edge of the box being drawn, and the
// design y of a depth below its axis and of a height above it.
double AtX(double x) { return BoxLeft + x; }
double AtDepth(double depth) { return BoxMiddleY + depth; }
double AtHeight(double height) { return BoxMiddleY - height; }
// The point in space in the box being drawn: its plan (x, y) at its depth,
// its front (x, z) at its height.
Pt3 InBox(BoxPoint p) { return {AtX(p.x), AtDepth(p.depth), AtHeight(p.height)}; }

// The pens: the plane, its triangle and the line a in GivenPen; the axis,
// the link lines and the construction in ConstructionPen, which outlines
// the points' marks too.  The marks are filled in the done button's pale
// cyan in the drawings by traces, in white in the drawings of a triangle.
constexpr Pen GivenPen = ThickPen(Black), ConstructionPen = ThinPen(Black);
constexpr Brush TracesMarkFill = DoneButtonBrush, TriangleMarkFill = ColorBrush(White);
// The marks of the point A and of the triangle's vertices; the heights of
// the names of points and lines, of the traces' index 0 and of the
// triangle's vertices and of A beside them.
constexpr double AMarkRadius = 3, VertexMarkRadius = 2;
constexpr double NameHeight = 20, IndexHeight = 14, VertexNameHeight = 18;

// Marks at the entries in both views, the front's first, outlined in
// ConstructionPen and filled in `fill`.
void Marks(const View& front, const View& plan, Brush fill, std::initializer_list<int> points, double r) {
    front.Dots(ConstructionPen, fill, points, r);
    plan.Dots(ConstructionPen, fill, points, r);
}

// --------------------------------------------------- a plane by its traces
// Drawings 1 to 3: F a point of f0 (in the frontal plane, its plan on the
// axis), X where f0 and h0 meet on the axis, H a point of h0 (in the
// horizontal plane, its front on the axis); each drawing's own points
// follow them in its table.
namespace traces {
enum : int { F, X, H, TracePointCount };
struct Traces {
    BoxPoint f, x, h;
};
template <std::size_t N>
void SetTraces(PointTable<N>& points, const Traces& given) {
    points[F] = InBox(given.f);
    points[X] = InBox(given.x);
    points[H] = InBox(given.h);
}
// f0 from F'' to the axis at X, then h0 on to H', in GivenPen.
void DrawTraces(const View& front, const View& plan) {
    front.Line(GivenPen, F, X);
    plan.PathTo(H);
}
}  // namespace traces

// Wrong: a is a horizontal line parallel to h0, so it is parallel to the
// plane; A'' is merely where a'' crosses f0.
namespace drawing1 {
using namespace traces;
constexpr Traces Plane = {{165, 0, 65}, {110, 0, 0}, {25, 60, 0}};
// a through U, level, its plan parallel to h0: a' drawn from U' to the
// depth APlanDepth, a'' from U'' to the x AFrontX.
constexpr BoxPoint UGiven = {170, 7, 25};
constexpr double APlanDepth = 70, AFrontX = 25;
constexpr double AxisFromX = 15, AxisToX = 190;

// U, the ends of a' and a'' (the points of a at APlanDepth and at
// AFrontX), and A.
enum : int { U = TracePointCount, APlanEnd, AFrontEnd, A, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// The ends of a' and a'', a' parallel to h0 at the height of U; A'' where
// a'' crosses f0, A' on a' below it.
void Construct() {
    SetTraces(Points, Plane);
    Points[U] = InBox(UGiven);
    const Pt uPlan = plan.Stored(U);
    const double aPlanSlope = plan.Slope(X, H);
    Points[APlanEnd] = FromProjection(PointAtY(uPlan, aPlanSlope, AtDepth(APlanDepth)), Projection::Plan, Points[U].z);
    Points[AFrontEnd] = FromProjection(PointAtX(uPlan, aPlanSlope, AtX(AFrontX)), Projection::Plan, Points[U].z);
    front.Set(A, PointAtY(front.Stored(X), front.Slope(X, F), Points[U].z));
    plan.PointAtX(A, U, plan.Slope(U, APlanEnd), Points[A].x);
}

void Draw() {
    UseBox6(1);
    Construct();
    DrawTraces(front, plan);
    plan.Line(GivenPen, U, APlanEnd);
    front.Line(GivenPen, U, AFrontEnd);
    BoxAxis(ConstructionPen, AxisFromX, AxisToX);
    TwoViewLink(ConstructionPen, front, plan, A);
    Marks(front, plan, TracesMarkFill, {A}, AMarkRadius);
    box.Labels(NameHeight, Times, Italic,
               {{front.Stored(F), 8, -4, "f"},
                {plan.Stored(H), 15, -10, "h"},
                {plan.Stored(U), -10, 5, "a'"},
                {front.Stored(AFrontEnd), 30, -22, "a''"},
                {front.Stored(A), -10, -23, "A''"},
                {plan.Stored(A), -6, 5, "A'"}});
    box.Labels(IndexHeight, Times, Regular, {{front.Stored(F), 15, 6, "0"}, {plan.Stored(H), 25, 0, "0"}});
}
}  // namespace drawing1

// Right: the plane is frontally projecting (h0 plumb below X), so A'' lies
// where a'' crosses f0.
namespace drawing2 {
using namespace traces;
constexpr BoxPoint XGiven = {120, 0, 0};
constexpr Traces Plane = {{15, 0, 50}, XGiven, {XGiven.x, 70, 0}};
// a through U and V.
constexpr BoxPoint UGiven = {25, 15, 15}, VGiven = {180, 45, 60};
constexpr double AxisFromX = 10, AxisToX = 195;

enum : int { U = TracePointCount, V, A, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// A'' where a'' crosses f0, A' on a' below it.
void Construct() {
    SetTraces(Points, Plane);
    Points[U] = InBox(UGiven);
    Points[V] = InBox(VGiven);
    MeetInBothViews(front, plan, A, {X, front.Slope(X, F)}, {U, front.Slope(U, V)}, {U, plan.Slope(U, V)});
}

void Draw() {
    UseBox6(2);
    Construct();
    DrawTraces(front, plan);
    plan.Line(GivenPen, U, V);
    front.Line(GivenPen, U, V);
    BoxAxis(ConstructionPen, AxisFromX, AxisToX);
    TwoViewLink(ConstructionPen, front, plan, A);
    Marks(front, plan, TracesMarkFill, {A}, AMarkRadius);
    box.Labels(NameHeight, Times, Italic,
               {{front.Stored(F), 18, -19, "f"},
                {plan.Stored(H), -23, -20, "h"},
                {plan.Stored(V), -30, -28, "a'"},
                {front.Stored(V), -40, 10, "a''"},
                {plan.Stored(A), -6, 5, "A'"},
                {front.Stored(A), -6, -25, "A''"}});
    box.Labels(IndexHeight, Times, Regular, {{front.Stored(F), 24, -7, "0"}, {plan.Stored(H), -13, -10, "0"}});
}
}  // namespace drawing2

// Right: a is a horizontal line; the horizontal of the plane at its height
// gives A'.
namespace drawing3 {
using namespace traces;
constexpr Traces Plane = {{50, 0, 70}, {150, 0, 0}, {80, 70, 0}};
// a through U and V, level.
constexpr BoxPoint UGiven = {15, 15, 30}, VGiven = {185, 65, UGiven.height};
constexpr double AxisFromX = 10, AxisToX = 195;

// N, where the plane's horizontal at the height of a leaves f0; A.
enum : int { U = TracePointCount, V, N, A, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// N on f0 at the height of a, in the frontal plane (its plan on the axis);
// A' where the horizontal's plan, parallel to h0 through N', crosses a',
// A'' on a'' above it.
void Construct() {
    SetTraces(Points, Plane);
    Points[U] = InBox(UGiven);
    Points[V] = InBox(VGiven);
    front.Set(N, PointAtY(front.Stored(X), front.Slope(X, F), Points[U].z));
    Points[N].y = Points[X].y;  // in the frontal plane, as X
    MeetInBothViews(plan, front, A, {N, plan.Slope(X, H)}, {U, plan.Slope(U, V)}, {U, front.Slope(U, V)});
}

void Draw() {
    UseBox6(3);
    Construct();
    DrawTraces(front, plan);
    front.Line(GivenPen, U, V);
    plan.Line(GivenPen, U, V);
    BoxAxis(ConstructionPen, AxisFromX, AxisToX);
    TwoViewLink(ConstructionPen, front, plan, N);
    plan.PathTo(A);
    front.PathTo(A);
    Marks(front, plan, TracesMarkFill, {A}, AMarkRadius);
    box.Labels(NameHeight, Times, Italic,
               {{front.Stored(F), -14, -2, "f"},
                {plan.Stored(H), 18, -18, "h"},
                {front.Stored(V), -20, -23, "a''"},
                {plan.Stored(V), -30, -30, "a'"},
                {front.Stored(A), -23, 4, "A''"},
                {plan.Stored(A), -12, 4, "A'"}});
    box.Labels(IndexHeight, Times, Regular, {{front.Stored(F), -7, 8, "0"}, {plan.Stored(H), 28, -8, "0"}});
}
}  // namespace drawing3

// ------------------------------------------------ a triangle and a line
// Drawings 4 to 6: the triangle's vertices S, P and Q, and U and V on the
// line a; each drawing's own points follow them in its table.
namespace triangle {
enum : int { S, P, Q, U, V, TriangleAndLineCount };
constexpr PointFamily Vertices{S, 3};
struct TriangleAndLine {
    BoxPoint s, p, q, u, v;
};
template <std::size_t N>
void SetTriangleAndLine(PointTable<N>& points, const TriangleAndLine& given) {
    points[S] = InBox(given.s);
    points[P] = InBox(given.p);
    points[Q] = InBox(given.q);
    points[U] = InBox(given.u);
    points[V] = InBox(given.v);
}
// The triangle filled in both views and the line a, in GivenPen.
void DrawTriangleAndLine(const View& front, const View& plan) {
    front.Polygon(GivenPen, Figure, Vertices);
    plan.Polygon(GivenPen, Figure, Vertices);
    front.Line(GivenPen, U, V);
    plan.Line(GivenPen, U, V);
}
}  // namespace triangle

// Right: the frontally projecting plane through a cuts the triangle along
// 1-2, and A' = a' x 1'2'.
namespace drawing4 {
using namespace triangle;
constexpr TriangleAndLine Given = {{40, 15, 45}, {80, 65, 10}, {170, 8, 60}, {25, 45, 65}, {175, 20, 10}};

// 1 on SQ and 2 on PQ, where the plane through a cuts the triangle; A.
enum : int { One = TriangleAndLineCount, Two, A, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// 1'' and 2'' where a'' crosses S''Q'' and P''Q'', 1' and 2' below them;
// A' where 1'2' crosses a', A'' on a'' above it.
void Construct() {
    SetTriangleAndLine(Points, Given);
    MeetInBothViews(front, plan, One, {S, front.Slope(S, Q)}, {U, front.Slope(U, V)}, {S, plan.Slope(S, Q)});
    MeetInBothViews(front, plan, Two, {P, front.Slope(P, Q)}, {U, front.Slope(U, V)}, {P, plan.Slope(P, Q)});
    MeetInBothViews(plan, front, A, {One, plan.Slope(One, Two)}, {U, plan.Slope(U, V)}, {U, front.Slope(U, V)});
}

void Draw() {
    UseBox6(4);
    Construct();
    DrawTriangleAndLine(front, plan);
    TwoViewLink(ConstructionPen, front, plan, One);
    plan.PathTo(Two);
    front.PathTo(Two);
    TwoViewLink(ConstructionPen, front, plan, A);
    Marks(front, plan, TriangleMarkFill, {A}, AMarkRadius);
    Marks(front, plan, TriangleMarkFill, {S, P, Q}, VertexMarkRadius);
    box.Labels(VertexNameHeight, Times, Italic,
               {{front.Stored(S), -20, -10, "S''"},
                {front.Stored(P), -3, 2, "P''"},
                {front.Stored(Q), -5, 4, "Q''"},
                {plan.Stored(S), -17, -10, "S'"},
                {plan.Stored(P), 12, -7, "P'"},
                {plan.Stored(Q), 5, -10, "Q'"},
                {front.Stored(A), -23, 0, "A''"},
                {plan.Stored(A), -17, 3, "A'"}});
    box.Labels(NameHeight, Times, Italic, {{front.Stored(U), 25, -10, "a''"}, {plan.Stored(U), 10, -2, "a'"}});
}
}  // namespace drawing4

// Wrong: a is a frontal line; its frontal plane cuts the triangle along
// 1-2, but 2'' is taken on S''Q'' while 2' lies on P'Q'.
namespace drawing5 {
using namespace triangle;
constexpr BoxPoint UGiven = {15, 35, 41};
constexpr TriangleAndLine Given = {{45, 15, 57}, {115, 65, 9}, {165, 15, 44}, UGiven, {185, UGiven.depth, 16}};

// 1 on SP, and 2, its plan on QP but its front taken on SQ; A.
enum : int { One = TriangleAndLineCount, Two, A, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

// 1' and 2' where a' crosses S'P' and Q'P', 1'' on S''P'' above 1' and
// 2'' on S''Q'' (not on P''Q'') above 2'; A'' where 1''2'' crosses a'',
// A' on a' below it.
void Construct() {
    SetTriangleAndLine(Points, Given);
    plan.Set(One, PointAtY(plan.Stored(S), plan.Slope(S, P), Points[U].y));
    front.PointAtX(One, S, front.Slope(S, P), Points[One].x);
    plan.Set(Two, PointAtY(plan.Stored(Q), plan.Slope(Q, P), Points[U].y));
    front.PointAtX(Two, S, front.Slope(S, Q), Points[Two].x);
    MeetInBothViews(front, plan, A, {One, front.Slope(One, Two)}, {U, front.Slope(U, V)}, {U, plan.Slope(U, V)});
}

void Draw() {
    UseBox6(5);
    Construct();
    DrawTriangleAndLine(front, plan);
    TwoViewLink(ConstructionPen, plan, front, One);
    front.PathTo(Two);
    plan.PathTo(Two);
    front.Line(ConstructionPen, One, A);
    plan.PathTo(A);
    Marks(front, plan, TriangleMarkFill, {A}, AMarkRadius);
    Marks(front, plan, TriangleMarkFill, {S, P, Q}, VertexMarkRadius);
    box.Labels(VertexNameHeight, Times, Italic,
               {{front.Stored(S), -23, -10, "S''"},
                {front.Stored(P), -3, 2, "P''"},
                {front.Stored(Q), 6, -18, "Q''"},
                {plan.Stored(S), -19, -10, "S'"},
                {plan.Stored(P), 10, -10, "P'"},
                {plan.Stored(Q), 6, -10, "Q'"},
                {front.Stored(A), -24, 1, "A''"},
                {plan.Stored(A), -13, 3, "A'"}});
    box.Labels(NameHeight, Times, Italic, {{front.Stored(V), -10, -21, "a''"}, {plan.Stored(V), -15, 2, "a'"}});
}
}  // namespace drawing5

// Wrong: the triangle is frontally projecting (P'' is the midpoint of
// S''Q''), but A is just a point of a and does not lie on S''Q''.
namespace drawing6 {
using namespace triangle;
constexpr BoxPoint SGiven = {40, 10, 65}, QGiven = {170, 10, 25};
constexpr BoxPoint PGiven = {(SGiven.x + QGiven.x) / 2, 60, (SGiven.height + QGiven.height) / 2};
constexpr TriangleAndLine Given = {SGiven, PGiven, QGiven, {20, 45, 20}, {185, 25, 50}};
// A is the point of a this share of the way from U to V.
constexpr double AFromU = 0.4;

enum : int { A = TriangleAndLineCount, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

void Construct() {
    SetTriangleAndLine(Points, Given);
    Points[A] = PointAt(Points[U], Points[V], AFromU);
}

void Draw() {
    UseBox6(6);
    Construct();
    plan.Polygon(GivenPen, Figure, Vertices);
    front.Line(GivenPen, S, Q);
    plan.Line(GivenPen, U, V);
    front.Line(GivenPen, U, V);
    TwoViewLink(ConstructionPen, front, plan, A);
    Marks(front, plan, TriangleMarkFill, {S, P, Q}, VertexMarkRadius);
    Marks(front, plan, TriangleMarkFill, {A}, AMarkRadius);
    box.Labels(VertexNameHeight, Times, Italic,
               {{front.Stored(S), -23, -3, "S''"},
                {front.Stored(P), -5, -20, "P''"},
                {front.Stored(Q), -20, 3, "Q''"},
                {plan.Stored(S), -19, -10, "S'"},
                {plan.Stored(P), 12, -8, "P'"},
                {plan.Stored(Q), 6, -10, "Q'"},
                {front.Stored(A), -23, 5, "A''"},
                {plan.Stored(A), 8, -21, "A'"}});
    box.Labels(NameHeight, Times, Italic, {{front.Stored(U), 10, -23, "a''"}, {plan.Stored(U), 10, 0, "a'"}});
}
}  // namespace drawing6

// The heading's two lines, each a label of runs in Times of HeadingHeight:
// upright words, the italic letter at its own x kept a blank (a fifth of
// the height) clear of the words before it, and the words after it at their
// own x kept a blank clear of the letter.
constexpr double HeadingHeight = 25, HeadingBlank = 0.2 * HeadingHeight;
constexpr SetFont HeadingWords = LabelRunFont(HeadingHeight, Times, Regular),
                  HeadingLetter = LabelRunFont(HeadingHeight, Times, Italic);

void WriteHeading() {
    box.SetLabelAbout({40, 9}, 0, 0,
                      {{HeadingWords, 0, "2. Укажите рисунки,  где точка"},
                       OwnX(335, HeadingLetter, HeadingBlank, "A"),
                       OwnX(360, HeadingWords, HeadingBlank, "является")});
    box.SetLabelAbout({200, 34}, 0, 0,
                      {{HeadingWords, 0, "точкой встречи прямой"},
                       OwnX(420, HeadingLetter, HeadingBlank, "a"),
                       OwnX(440, HeadingWords, HeadingBlank, "с заданной плоскостью")});
}

}  // namespace
}  // namespace positional_quiz

void positional_quiz::DrawQuestion2() {
    using namespace positional_quiz;
    drawing1::Draw();
    drawing2::Draw();
    drawing3::Draw();
    drawing4::Draw();
    drawing5::Draw();
    drawing6::Draw();
    DrawDoneButton(DoneButtonCorner::BottomRight);
    SelectTextColour(BlackText);
    WriteHeading();
}

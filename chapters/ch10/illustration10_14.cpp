// Illustration 10.14: the line of intersection of two oblique cylinders
// standing on the horizontal plane, by auxiliary planes parallel to the
// generators of both.  Two lines through a point L parallel to the two sets
// of generators span the directing plane; the traces of the auxiliary planes
// run parallel to its trace.  Each plane cuts both cylinders along
// generators, whose crossings are points of the line.  Two limiting planes
// touch the second cylinder; five planes between them are shown, then the
// whole line from a dense sweep, with its visibility.
//
// Every point is one entry (x, y, z) of the table P, in design units: the
// plan shows (x, y), the front view (x, z) above the projection axis.  The
// entries are named in illustration10_14.h, which the test reads too.
#include "chapters/ch10/illustration10_14.h"
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace oblique_cylinders {
PointTable<Chain24.End()> P;
}  // namespace oblique_cylinders

using namespace oblique_cylinders;

namespace {

// ----------------------------------------------------------------- givens
// The projection axis (the front view's z of the horizontal plane, on which
// the lower bases stand) and the right edge of the drawing's side.
constexpr double AxisY = 260;
constexpr double DrawingRight = 455;
// The first cylinder: its base an ellipse of semi-axes A1 (along x) and B1,
// its lower base and top centres; the second: its base a circle of radius
// R2, its top and lower base centres.  Both tops stand TopHeight above the
// horizontal plane.
constexpr double A1 = 82;
constexpr double B1 = 70;
constexpr double R2 = 60;
constexpr double TopHeight = 250;
constexpr Pt3 GivenBase1Centre = {145, 352, AxisY};
constexpr Pt3 GivenTop1Centre = {280, 460, AxisY - TopHeight};
constexpr Pt3 GivenTop2Centre = {80, 485, AxisY - TopHeight};
constexpr Pt3 GivenBase2Centre = {370, 330, AxisY};
// The point L through which the directing plane is drawn, its plan below
// the axis and its front view above it (both measured on the sheet from
// the axis's line).
constexpr double LPlanBelowAxis = 220;
constexpr double LFrontAboveAxis = 80;
constexpr Pt3 GivenPointL = {197, AxisY + LPlanBelowAxis, AxisY - LFrontAboveAxis};
// The trace m0' of a plane parallel to the directing plane: its start a
// step right of K1' at the plan's y TraceMY (this far below the axis's
// line), its end a step right of K2'.
constexpr double TraceMPastK1 = 65;
constexpr double TraceMBelowAxis = 285;
constexpr double TraceMY = AxisY + TraceMBelowAxis;
constexpr double TraceMEndPastK2 = 155;
// The shown planes' traces stand a fifth of the band between the limiting
// traces apart, the first a fifth beyond the first limiting trace; the
// others are drawn LaterPlanesBack nearer to it, so that the last stands
// clear of the second limiting trace, on which five fifths would fall.
constexpr double LaterPlanesBack = 12;
// The marks of the line's points, of its points found so far and of the
// cylinders' axes' ends.
constexpr double MarkRadius = 3;
constexpr double SmallMarkRadius = 2;
constexpr double CentreCrossHalf = 5;

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The pens of the figure's lines: the cylinders' seen and hidden lines;
// the lines of the directing plane and the traces parallel to it; the
// shown planes' traces; the generators the auxiliary planes cut; the links
// of the planes' points and of K1, K2; and the pen that wipes a line.
constexpr Pen SeenPen = ThickPen(DarkBlue);
constexpr Pen HiddenPen = DashedPen(Blue);
constexpr Pen DirectingPen = ThickPen(Purple);
constexpr Pen ShownTracePen = ThickPen(Red);
constexpr Pen GeneratorPen = ThickPen(Teal);
constexpr Pen LinkPen = EmeraldPen;
constexpr Pen TraceLinkPen = ThickPen(Green);
constexpr Pen WipePen = ThickPen(White);

// ---------------------------------------------- the figure's visibility
// Where the figure draws its outlines and its line passing in and out of
// sight: as its author read the places off the drawing, not as the
// construction finds them.
//
// The cylinders' outlines, each from an entry moved by dx to another so
// moved, in pieces alternately seen and hidden, the first seen or not as
// `seenFirst` says: split at shares of the outline's length from its first
// end, to hundredths (each within 0.015 of the true point), a share of 1
// (its far end) where it changes but once.  In the front view, the two
// points where the line touches the outline (where the outline's generator
// meets the other cylinder); in the plan, where an outline passes under
// the other cylinder's outline, and the point where the line touches it.
struct Outline {
    const View& view;
    int from, to;
    double dx;
    bool seenFirst;
    double splitAt[2];
};
const Outline Outlines[] = {
    {front, Base1Centre, Top1Centre, -A1, true, {0.58, 0.87}},
    {front, Base1Centre, Top1Centre, A1, true, {0.2, 0.48}},
    {front, Top2Centre, Base2Centre, -R2, true, {0.42, 0.8}},
    {front, Top2Centre, Base2Centre, R2, true, {0.14, 0.52}},
    // Hidden from under the first cylinder's outline A to the line.
    {plan, Base2A, Top2A, 0, true, {0.36, 0.586}},
    // Seen from where it comes out from under the second's outline B.
    {plan, Base1B, Top1B, 0, false, {0.73, 1}},
};
// The line's four chains (below, in the drawing words) are drawn seen from
// their start up to a sample and hidden beyond it: in the front view every
// chain up to FrontSeenUpTo; in the plan the chain 1-3 up to Plan13SeenUpTo
// and the chain 1-4 up to Plan14SeenUpTo, the chains through 2' hidden
// from their start.  Sample numbers along a chain: 0 its start on the
// first limiting plane, then one a plane of the DensePlanes sweep (so they
// move with it).
constexpr int FrontSeenUpTo = 100;
constexpr int Plan13SeenUpTo = 10;
constexpr int Plan14SeenUpTo = 160;
constexpr int HiddenFromStart = 0;

// ----------------------------------------------------------- construction
// A point of the plan on the horizontal plane, on which the lower bases
// stand.
Pt3 OnGround(Pt p) { return FromProjection(p, Projection::Plan, AxisY); }
Pt PlanOf(Pt3 p) { return ProjectionOf(p, Projection::Plan); }
Pt FrontOf(Pt3 p) { return ProjectionOf(p, Projection::Front); }
Pt PlanOf(int k) { return PlanOf(P[k]); }

// The points 1', 2' where the trace of a plane parallel to the directing
// plane crosses the first base and 3', 4' where it crosses the second (1'
// and 3' the ones of larger y, nearer the onlooker), the trace given by its
// y on the vertical through the first limiting plane's touch point.
struct PlaneCuts {
    Pt3 p1, p2, p3, p4;
};
PlaneCuts CutsOfPlane(double traceY) {
    const Pt onTrace = {P[Limit1Touch].x, traceY};
    const Crossings onBase1 = LineMeetsEllipse(PlanOf(Base1Centre), A1, B1, onTrace, TraceSlope());
    const Crossings onBase2 = LineMeetsEllipse(PlanOf(Base2Centre), R2, R2, onTrace, TraceSlope());
    return {OnGround(onBase1.b), OnGround(onBase1.a), OnGround(onBase2.b), OnGround(onBase2.a)};
}

// The crossing of the first cylinder's generator through its base point a
// with the second's through its base point b: where they cross in the front
// view, and the first generator's plan at that x.
Pt3 Crossing(Pt3 a, Pt3 b) {
    const Pt generatorsCross = Meet(FrontOf(a), front.Slope(Base1Centre, Top1Centre), FrontOf(b),
                                    front.Slope(Base2Centre, Top2Centre));
    const Pt planOfCross = PointAtX(PlanOf(a), plan.Slope(Base1Centre, Top1Centre), generatorsCross.x);
    return {generatorsCross.x, planOfCross.y, generatorsCross.y};
}

// The four points of the line on a plane: the crossings of the generators
// through its cuts 1' and 2' with those through its 3' and 4'.
struct PlaneCrossings {
    Pt3 at13, at23, at14, at24;
};
PlaneCrossings CrossingsOfPlane(const PlaneCuts& c) {
    return {Crossing(c.p1, c.p3), Crossing(c.p2, c.p3), Crossing(c.p1, c.p4), Crossing(c.p2, c.p4)};
}

// The crossings of shown plane k on a branch (after the branch's point on
// the first limiting plane, two a plane): with the second cylinder's
// generator through its 3' and through its 4'.
int CrossingAt3(PointFamily branch, int k) { return branch(2 * k + 1); }
int CrossingAt4(PointFamily branch, int k) { return branch(2 * k + 2); }

void Construct() {
    P[Base1Centre] = GivenBase1Centre;
    P[Top1Centre] = GivenTop1Centre;
    P[Top2Centre] = GivenTop2Centre;
    P[Base2Centre] = GivenBase2Centre;
    // The ends of the plan's outline generators on each rim: across its
    // centre, square to the plan's generators (on the first cylinder's
    // elliptic rims the figure takes these for its outline's ends; the true
    // ones lie a little aside).
    struct Rim {
        int centre, a, b;
        double rx, ry;
        int axisFrom, axisTo;
    };
    for (const Rim& r : {Rim{Base1Centre, Base1A, Base1B, A1, B1, Base1Centre, Top1Centre},
                         Rim{Top1Centre, Top1A, Top1B, A1, B1, Base1Centre, Top1Centre},
                         Rim{Top2Centre, Top2A, Top2B, R2, R2, Base2Centre, Top2Centre},
                         Rim{Base2Centre, Base2A, Base2B, R2, R2, Base2Centre, Top2Centre}}) {
        const Crossings rimEnds = LineMeetsEllipse(PlanOf(r.centre), r.rx, r.ry, PlanOf(r.centre),
                                                   -1 / plan.Slope(r.axisFrom, r.axisTo));
        P[r.a] = FromProjection(rimEnds.a, Projection::Plan, P[r.centre].z);
        P[r.b] = FromProjection(rimEnds.b, Projection::Plan, P[r.centre].z);
    }
    const Pt contourCross = Meet(PlanOf(Top2B), plan.Slope(Base2Centre, Top2Centre), PlanOf(Base1B),
                                 plan.Slope(Base1Centre, Top1Centre));
    plan.Set(ContourCross, contourCross);  // a crossing of outlines in the plan alone
    const Crossings top1Cross = LineMeetsEllipse(PlanOf(Top1Centre), A1, B1, PlanOf(Top2B),
                                                 plan.Slope(Base2Centre, Top2Centre));
    plan.Set(Top1Cross, top1Cross.a);  // in the plan alone

    // The lines through L parallel to the generators, to their traces K1, K2.
    P[PointL] = GivenPointL;
    struct TraceThroughL {
        int trace, base, top;
    };
    for (const TraceThroughL& t :
         {TraceThroughL{TraceK1, Base1Centre, Top1Centre}, TraceThroughL{TraceK2, Base2Centre, Top2Centre}}) {
        const Pt frontTrace = PointAtY(FrontOf(P[PointL]), front.Slope(t.base, t.top), AxisY);
        const Pt planTrace = PointAtX(PlanOf(PointL), plan.Slope(t.base, t.top), frontTrace.x);
        P[t.trace] = {frontTrace.x, planTrace.y, AxisY};
    }
    plan.Set(TraceM, P[TraceK1].x + TraceMPastK1, TraceMY);  // the trace m0 lies in the plan
    const Pt traceMEnd = PointAtX(PlanOf(TraceM), TraceSlope(), P[TraceK2].x + TraceMEndPastK2);
    plan.Set(TraceMEnd, traceMEnd);

    // The limiting planes touch the second base; where they cut the first.
    const Crossings touches = EllipsePointsWithSlope(PlanOf(Base2Centre), R2, R2, TraceSlope());
    P[Limit1Touch] = OnGround(touches.a);
    P[Limit2Touch] = OnGround(touches.b);
    struct LimitingPlane {
        int touch, point1, point2;
    };
    for (const LimitingPlane& l : {LimitingPlane{Limit1Touch, Limit1Point1, Limit1Point2},
                                   LimitingPlane{Limit2Touch, Limit2Point1, Limit2Point2}}) {
        const Crossings onBase1 = LineMeetsEllipse(PlanOf(Base1Centre), A1, B1, PlanOf(l.touch), TraceSlope());
        P[l.point1] = OnGround(onBase1.b);
        P[l.point2] = OnGround(onBase1.a);
    }
    P[Branch1(0)] = Crossing(P[Limit1Point1], P[Limit1Touch]);
    P[Branch2(0)] = Crossing(P[Limit1Point2], P[Limit1Touch]);
    P[Branch1End] = Crossing(P[Limit2Point1], P[Limit2Touch]);
    P[Branch2End] = Crossing(P[Limit2Point2], P[Limit2Touch]);

    // The shown planes and the line's points they give.
    const double fifth = (P[Limit2Touch].y - P[Limit1Touch].y) / ShownPlanes;
    for (int k = 0; k < TraceAt.count; ++k) {
        const double traceY = P[Limit1Touch].y + (k + 1) * fifth - (k == 0 ? 0 : LaterPlanesBack);
        P[TraceAt(k)] = {P[Limit1Touch].x, traceY, AxisY};
        const PlaneCuts c = CutsOfPlane(traceY);
        P[Cut1(k)] = c.p1, P[Cut2(k)] = c.p2, P[Cut3(k)] = c.p3, P[Cut4(k)] = c.p4;
        const PlaneCrossings x = CrossingsOfPlane(c);
        P[CrossingAt3(Branch1, k)] = x.at13;
        P[CrossingAt3(Branch2, k)] = x.at23;
        P[CrossingAt4(Branch1, k)] = x.at14;
        P[CrossingAt4(Branch2, k)] = x.at24;
    }

    // The sweep of the whole line: DensePlanes planes stepping evenly from
    // the first limiting plane, the last within rounding of the second.
    const double denseStep = (P[Limit2Touch].y - P[Limit1Touch].y) / DensePlanes;
    double denseTraceY = P[Limit1Touch].y;
    for (int i = 0; i < DensePlanes; ++i) {
        denseTraceY += denseStep;
        const PlaneCrossings x = CrossingsOfPlane(CutsOfPlane(denseTraceY));
        P[Chain13(i)] = x.at13;
        P[Chain23(i)] = x.at23;
        P[Chain14(i)] = x.at14;
        P[Chain24(i)] = x.at24;
    }
}

}  // namespace

double oblique_cylinders::TraceSlope() { return plan.Slope(TraceK1, TraceK2); }

namespace {

// ------------------------------------------------------------ drawing words
// A point found (red, in both views) and a point where a plane's trace cuts
// a base (hollow: red, white inside).
void RedDotsInBothViews(int k, double r = MarkRadius) {
    front.Dot(k, Red, r);
    plan.Dot(k, Red, r);
}
void HollowDot(const View& v, int k) { v.Dots(ThinPen(Red), ColorBrush(White), {k}, MarkRadius); }
void HollowDotsInBothViews(std::initializer_list<int> points) {
    for (int k : points) {
        HollowDot(plan, k);
        HollowDot(front, k);
    }
}
// The link from a point's plan up to its front view on the axis.
void FootLink(Pen pen, int k) { TwoViewLink(pen, plan, front, k); }

// The heights of the names of points and traces, of the trace m0's name,
// and of a plane's point numbers; the numbers 1 to 4 of a plane's points
// in a view.
constexpr double PointNameHeight = 20;
constexpr double TraceMNameHeight = 21;
constexpr double PointNumberHeight = 16;
void PointNumbers(const View& v, std::initializer_list<TableLabel> labels) {
    v.Labels(PointNumberHeight, Times, Regular, labels);
}

// Names with an index (K1, K2, m0): each name at its entry plus its offset
// in Times italic of height h, its index indexRight right of the name and
// IndexDown below it in Times upright of height IndexHeight; the names
// first, then the indices.
constexpr double IndexHeight = 14;
constexpr double IndexDown = 9;
struct IndexedLabel {
    int k;
    Pt offset;
    const char* name;
    const char* index;
};
void IndexedLabels(const View& v, double h, double indexRight, std::initializer_list<IndexedLabel> names) {
    LabelFont(h, Times, Italic);
    for (const IndexedLabel& n : names) v.Label(v.Stored(n.k), n.offset.x, n.offset.y, n.name);
    ReleaseFont();
    LabelFont(IndexHeight, Times, Regular);
    for (const IndexedLabel& n : names)
        v.Label(v.Stored(n.k), n.offset.x + indexRight, n.offset.y + IndexDown, n.index);
    ReleaseFont();
}
// The index of K right of its name.
constexpr double KIndexRight = 12;

// The limiting planes' traces, from 1' to the touch point 3'.
void LimitingTraces() {
    plan.Line(DirectingPen, Limit1Point1, Limit1Touch);
    plan.Line(DirectingPen, Limit2Point1, Limit2Touch);
}

// The generator through base point k of the cylinder whose axis runs from
// `base` to `top`, in both views up to the tops (k moved by that axis), in
// the pen in force.
void GeneratorThrough(int k, int base, int top) {
    const Pt3 end = P[k] + (P[top] - P[base]);
    plan.Line(plan.Stored(k), PlanOf(end));
    front.Line(front.Stored(k), FrontOf(end));
}
void FirstGenerator(int k) { GeneratorThrough(k, Base1Centre, Top1Centre); }
void SecondGenerator(int k) { GeneratorThrough(k, Base2Centre, Top2Centre); }

// The projection axis and the two cylinders, their hidden parts dashed.
void DrawCylinders() {
    plan.ProjectionAxis(AxisY, DrawingRight);
    // The slopes square to each cylinder's plan generators, across which
    // its lower base's far and near halves meet.
    const double square1 = -1 / plan.Slope(Base1Centre, Top1Centre);
    const double square2 = -1 / plan.Slope(Base2Centre, Top2Centre);
    // Each cylinder's front outline: from its lower base's centre to its
    // top's, a semi-axis to each side.
    const auto frontOutline = [](int base, int top, double half) {
        const Pt b = front.Stored(base), t = front.Stored(top), left = {-half, 0}, right = {half, 0};
        front.Path({b + left, t + left, t + right, b + right, b + left});
    };
    Select(SeenPen);
    // First cylinder: the lower base's far half, the top, the front
    // outline and the plan's outlines.
    plan.Arc(plan.Stored(Base1Centre), A1, B1, square1, square1, FirstToSecond);
    plan.Ellipse(Top1Centre, A1, B1);
    frontOutline(Base1Centre, Top1Centre, A1);
    plan.Line(Base1A, Top1A);
    plan.Line(Base1B, Top1B);
    // Second cylinder.
    plan.Arc(plan.Stored(Base2Centre), R2, R2, square2, square2, SecondToFirst);
    plan.Circle(Top2Centre, R2);
    frontOutline(Base2Centre, Top2Centre, R2);
    plan.Line(Top2A, Base2A);
    plan.Line(Top2B, ContourCross);
    plan.Line(Base2B, Top1Cross);
    // Hidden: the outline under the first cylinder and the near halves of
    // the lower bases.
    Select(HiddenPen);
    plan.Line(ContourCross, Top1Cross);
    plan.Arc(plan.Stored(Base1Centre), A1, B1, square1, square1, SecondToFirst);
    plan.Arc(plan.Stored(Base2Centre), R2, R2, square2, square2, FirstToSecond);
}

void RedrawCylinders() {
    ClearScreen();
    DrawCylinders();
    LimitingTraces();
}

// Both limiting planes' points marked in the plan, the first's numbered.
void FirstLimitingMarks() {
    for (int k : {Limit1Touch, Limit2Touch, Limit1Point1, Limit1Point2, Limit2Point1, Limit2Point2}) HollowDot(plan, k);
    PointNumbers(plan, {{Limit1Point1, -15, -15, "1'"}, {Limit1Point2, 5, -18, "2'"}, {Limit1Touch, -5, 3, "3'"}});
}

// A limiting plane's generators (through a and b on the first base, the
// touch point c on the second), their link lines and marks.
void LimitingGenerators(int a, int b, int c) {
    Select(GeneratorPen);
    FirstGenerator(a);
    FirstGenerator(b);
    SecondGenerator(c);
    for (int k : {a, b, c}) FootLink(LinkPen, k);
    HollowDotsInBothViews({a, b, c});
}

// The offsets of the numbers 1'' to 3'' at a plane's points in the front
// view, the same on every shown plane and on the second limiting plane.
constexpr Pt Front1Number = {13, -18};
constexpr Pt Front2Number = {-14, -18};
constexpr Pt Front3Number = {3, -18};
// Label offsets of each shown plane's points: "1'" to "4'" at its cuts in
// the plan and "4''" at the front of its fourth, each set where the
// plane's lines leave it room.
struct PlaneLabels {
    Pt cut1, cut2, cut3, cut4, cut4Front;
};
const CheckedArray<PlaneLabels, ShownPlanes> PlaneOffsets = {{
    {{-15, -12}, {5, -18}, {3, 3}, {5, -15}, {-25, -18}},
    {{-15, -12}, {6, -18}, {3, 3}, {5, -15}, {-30, -18}},
    {{-15, -12}, {-13, 2}, {6, 2}, {5, -15}, {-32, -16}},
    {{-18, -10}, {6, -18}, {6, -17}, {7, -14}, {-32, -15}},
    {{-10, -23}, {-14, -16}, {6, -17}, {7, -4}, {-32, -15}},
}};

// Shown plane k: its trace across both bases, marked and numbered.
void PlaneTrace(int k) {
    const PlaneLabels& o = PlaneOffsets[k];
    plan.Line(ShownTracePen, Cut1(k), Cut4(k));
    for (int s : {Cut1(k), Cut2(k), Cut3(k), Cut4(k)}) HollowDot(plan, s);
    PointNumbers(plan, {LabelAt(Cut1(k), o.cut1, "1'"), LabelAt(Cut2(k), o.cut2, "2'"), LabelAt(Cut3(k), o.cut3, "3'"),
                        LabelAt(Cut4(k), o.cut4, "4'")});
}

// Shown plane k: its generators in both views and the four points of the
// line where they cross.
void PlanePoints(int k) {
    for (int s : {Cut1(k), Cut2(k), Cut3(k), Cut4(k)}) FootLink(LinkPen, s);
    Select(GeneratorPen);
    FirstGenerator(Cut1(k));
    FirstGenerator(Cut2(k));
    SecondGenerator(Cut3(k));
    SecondGenerator(Cut4(k));
    HollowDotsInBothViews({Cut1(k), Cut2(k), Cut3(k), Cut4(k)});
    for (int s : {CrossingAt3(Branch1, k), CrossingAt3(Branch2, k), CrossingAt4(Branch1, k), CrossingAt4(Branch2, k)})
        RedDotsInBothViews(s);
    PointNumbers(front, {LabelAt(Cut1(k), Front1Number, "1''"), LabelAt(Cut2(k), Front2Number, "2''"),
                         LabelAt(Cut3(k), Front3Number, "3''"), LabelAt(Cut4(k), PlaneOffsets[k].cut4Front, "4''")});
}

// The line's points found up to shown plane k, small: each branch's point
// on the first limiting plane and its two a plane up to k.
void PointsUpTo(int k) {
    for (PointFamily branch : {Branch1, Branch2})
        for (int s : PointFamily{branch.first, CrossingAt4(branch, k) - branch.first + 1})
            RedDotsInBothViews(s, SmallMarkRadius);
}

void BothPages() {
    Text10_14Page1();
    Text10_14Page2();
}

// ------------------------------------------------------ the line's visibility
// The whole line's four chains, each from its branch's point on the first
// limiting plane through the sweep's crossings to its branch's end, and
// how far the plan shows it seen; a chain's samples are numbered along it
// from 0 (the start) to LastSample (the end).
struct Chain {
    int start;
    PointFamily sweep;
    int end;
    int planSeenUpTo;
};
constexpr Chain Chains[] = {
    {Branch1(0), Chain13, Branch1End, Plan13SeenUpTo},
    {Branch2(0), Chain23, Branch2End, HiddenFromStart},
    {Branch1(0), Chain14, Branch1End, Plan14SeenUpTo},
    {Branch2(0), Chain24, Branch2End, HiddenFromStart},
};
constexpr int LastSample = DensePlanes + 1;
static_assert(FrontSeenUpTo < LastSample && Plan13SeenUpTo < LastSample && Plan14SeenUpTo < LastSample,
              "the splits lie within the chains");

Pt OutlineEnd(const Outline& o, int k) { return o.view.Stored(k) + Pt{o.dx, 0}; }
// An outline's pieces that are seen, or those that are hidden.
void OutlinePieces(const Outline& o, bool seen) {
    const Pt a = OutlineEnd(o, o.from), b = OutlineEnd(o, o.to);
    double from = 0;
    bool isSeen = o.seenFirst;
    for (double to : {o.splitAt[0], o.splitAt[1], 1.0}) {
        if (isSeen == seen && to > from) o.view.Line(PointAt(a, b, from), PointAt(a, b, to));
        from = to;
        isSeen = !isSeen;
    }
}

// A chain's samples from `first` to `last`, as the view shows them.
void ChainPath(const View& v, const Chain& chain, int first, int last) {
    std::array<Pt, LastSample + 1> shown;
    shown[0] = v.Stored(chain.start);
    for (int i = 0; i < DensePlanes; ++i) shown[i + 1] = v.Stored(chain.sweep(i));
    shown[LastSample] = v.Stored(chain.end);
    v.Path(&shown[first], last - first + 1);
}

// Small marks of the finished line in both views, white inside.
void SmallMarks(int s) {
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {s}, SmallMarkRadius);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {s}, SmallMarkRadius);
}

// A cross at an axis's end in the plan.
void CentreCross(int k) {
    const Pt c = plan.Stored(k);
    plan.Line(c - Pt{CentreCrossHalf, 0}, c + Pt{CentreCrossHalf, 0});
    plan.Line(c - Pt{0, CentreCrossHalf}, c + Pt{0, CentreCrossHalf});
}

// The outlines wiped whole, to be drawn again in their seen and hidden
// pieces.
void WipeOutlines() {
    Select(WipePen);
    for (const Outline& o : Outlines) o.view.Line(OutlineEnd(o, o.from), OutlineEnd(o, o.to));
}

// The whole line, its seen and hidden pieces and the outlines' split where
// the figure splits them; the points found marked small; the cylinders'
// axes and the crosses at their ends.
void LineWithVisibility() {
    WipeOutlines();
    Select(SeenPen);
    for (const Outline& o : Outlines) OutlinePieces(o, true);
    for (const Chain& c : Chains) ChainPath(front, c, 0, FrontSeenUpTo);
    for (const Chain& c : Chains)
        if (c.planSeenUpTo != HiddenFromStart) ChainPath(plan, c, 0, c.planSeenUpTo);
    Select(HiddenPen);
    for (const Outline& o : Outlines) OutlinePieces(o, false);
    for (const Chain& c : Chains) ChainPath(plan, c, c.planSeenUpTo, LastSample);
    for (const Chain& c : Chains) ChainPath(front, c, FrontSeenUpTo, LastSample);
    for (int s : Branch1) SmallMarks(s);
    for (int s : Branch2) SmallMarks(s);
    SmallMarks(Branch1End);
    SmallMarks(Branch2End);
    Select(AxisPen);
    plan.Line(Base1Centre, Top1Centre);
    plan.Line(Top2Centre, Base2Centre);
    front.Line(Base1Centre, Top1Centre);
    front.Line(Top2Centre, Base2Centre);
    Select(ThinPen(Black));
    for (int k : {Base1Centre, Top1Centre, Top2Centre, Base2Centre}) CentreCross(k);
}

// ------------------------------------------------------------------ pages
const TextLine Page1Lines[] = {
    {495, 30, "Чтобы  построить  линию  пересече-"},
    {475, 50, "ния  двух  цилиндров,  через  про-"},
    {475, 70, "извольную  точку  L  проводят  две"},
    {475, 90, "прямые,  параллельные  образую-"},
    {475, 110, "щим  цилиндров.  Эти  прямые  за-"},
    {475, 130, "дают  направляющую  плоскость;"},
    {475, 150, "строят  её  горизонтальный  след."},
    {495, 170, "Вспомогательные  плоскости  вы-"},
    {475, 190, "бирают  параллельными  направ-"},
    {475, 210, "ляющей  (их  следы  параллельны"},
    {475, 230, "её  следу)  и  такими,  чтобы  каж-"},
    {475, 250, "дый  след  пересекал  основания"},
    {475, 270, "обоих  цилиндров."},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("10.14", Page1);

const TextLine Page2Lines[] = {
    {495, 300, "Выбранные так посредники  пересе-"},
    {475, 320, "кают  каждый  цилиндр  по  прямым"},
    {475, 340, "образующим.  Образующие  первого"},
    {475, 360, "цилиндра  пересекаются  с  обра-"},
    {475, 380, "зующими  второго  в  точках,  при-"},
    {475, 400, "надлежащих  искомой  линии  пере-"},
    {475, 420, "сечения  поверхностей."},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("10.14", Page2);

}  // namespace

void Text10_14Page1() { PrintPage(Page1); }

void Text10_14Page2() { PrintPage(Page2); }

namespace {

// ------------------------------------------------------------------ steps
void GivenCylinders() {
    SetCaption("10.14  Два  цилиндра");
    Construct();
    DrawCylinders();
    Text10_14Page1();
}

const LabelInView PointLNames[] = {{&front, {PointL, -24, -14, "L''"}}, {&plan, {PointL, -23, 1, "L'"}}};
void PointLViews() {
    RedDotsInBothViews(PointL);
    SelectTextColour(BlackText);
    LabelsInViews(PointNameHeight, Times, Italic, PointLNames);
}

// The second cylinder's front outline runs through the place of K2''s
// name: a white disc about the name's middle clears it there.
constexpr Pt K2NameMiddle = {6, -12};
constexpr double K2NameClearing = 12;
void ClearPlaceOfK2Name() { front.Dot(front.Stored(TraceK2) + K2NameMiddle, White, K2NameClearing); }

void GeneratorLinesThroughL() {
    front.Line(DirectingPen, PointL, TraceK1);
    front.Line(DirectingPen, PointL, TraceK2);
    front.Dot(TraceK1, Red);
    front.Dot(TraceK2, Red);
    front.Dot(PointL, Red);
    ClearPlaceOfK2Name();
    IndexedLabels(front, PointNameHeight, KIndexRight,
                  {{TraceK1, {-18, -25}, "K''", "1"}, {TraceK2, {-2, -25}, "K''", "2"}});
}

void TracesMarks() {
    for (int k : {TraceK1, TraceK2}) RedDotsInBothViews(k);
}

void TracesOfLinesThroughL() {
    FootLink(TraceLinkPen, TraceK1);
    FootLink(TraceLinkPen, TraceK2);
    plan.Line(DirectingPen, PointL, TraceK1);
    plan.Line(DirectingPen, PointL, TraceK2);
    TracesMarks();
    plan.Dot(PointL, Red);
    IndexedLabels(plan, PointNameHeight, KIndexRight, {{TraceK1, {4, -24}, "K'", "1"}, {TraceK2, {6, -24}, "K'", "2"}});
}

void DirectingPlaneTrace() {
    plan.Line(DirectingPen, TraceK1, TraceK2);
    front.Line(DirectingPen, TraceK1, TraceK2);
    TracesMarks();
}

// The links of K1 and K2 wiped, their marks again.
void WipeTraceLinks() {
    FootLink(WipePen, TraceK1);
    FootLink(WipePen, TraceK2);
    TracesMarks();
}

void LimitingPlanes() {
    LimitingTraces();
    FirstLimitingMarks();
    Text10_14Page2();
}

void LimitingTracesClean() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    DrawCylinders();
    plan.Line(DirectingPen, TraceM, TraceMEnd);
    LimitingTraces();
    FirstLimitingMarks();
    // The index of m right of its wider name.
    constexpr double MIndexRight = 15;
    IndexedLabels(plan, TraceMNameHeight, MIndexRight, {{TraceMEnd, {-40, -22}, "m'", "0"}});
}

void LimitingGeneratorsFront() {
    LimitingGenerators(Limit1Point1, Limit1Point2, Limit1Touch);
    // The first limiting plane's numbers 1'' and 2'' stand left of their
    // points, where its generators leave them room.
    constexpr Pt FirstLimitNumber = {-15, -18};
    PointNumbers(front, {LabelAt(Limit1Point1, FirstLimitNumber, "1''"),
                         LabelAt(Limit1Point2, FirstLimitNumber, "2''"),
                         {Limit1Touch, -2, -18, "3''"}});
}

// Once a limiting plane: the first, then the second.
void LimitingCrossings() {
    const bool first = StepRepeat() == 0;
    RedDotsInBothViews(first ? Branch1(0) : Branch1End);
    RedDotsInBothViews(first ? Branch2(0) : Branch2End);
}

void LimitingPointsShown() {
    RedrawCylinders();
    RedDotsInBothViews(Branch1(0));
    RedDotsInBothViews(Branch2(0));
    BothPages();
}

// Three presses a shown plane: its trace, its generators and points, then
// the cylinders again with the points found so far.
void ShownPlaneTrace() { PlaneTrace(StepRepeat()); }
void ShownPlanePoints() { PlanePoints(StepRepeat()); }
void PointsFoundSoFar() {
    RedrawCylinders();
    PointsUpTo(StepRepeat());
    BothPages();
}

void LastLimitingGenerators() {
    LimitingGenerators(Limit2Point1, Limit2Point2, Limit2Touch);
    PointNumbers(plan, {{Limit2Point1, 6, -20, "1'"}, {Limit2Point2, -14, -18, "2'"}, {Limit2Touch, 6, -19, "3'"}});
    PointNumbers(front, {LabelAt(Limit2Point1, Front1Number, "1''"), LabelAt(Limit2Point2, Front2Number, "2''"),
                         LabelAt(Limit2Touch, Front3Number, "3''")});
}

void AllPointsClean() {
    ClearScreen();
    DrawCylinders();
    PointsUpTo(ShownPlanes - 1);
    RedDotsInBothViews(Branch1End, SmallMarkRadius);
    RedDotsInBothViews(Branch2End, SmallMarkRadius);
    BothPages();
}

constexpr StepRoutine Opening[] = {GivenCylinders,        PointLViews,         GeneratorLinesThroughL,
                                   TracesOfLinesThroughL, DirectingPlaneTrace, WipeTraceLinks,
                                   LimitingPlanes,        LimitingTracesClean, LimitingGeneratorsFront,
                                   LimitingCrossings,     LimitingPointsShown};
// The three presses of one shown plane, run once for each.
constexpr StepRoutine ShownPlanePresses[] = {ShownPlaneTrace, ShownPlanePoints, PointsFoundSoFar};
constexpr StepRoutine Closing[] = {LastLimitingGenerators, LimitingCrossings, AllPointsClean, LineWithVisibility};

// The opening, the shown planes' presses once per plane, the closing.
constexpr auto Steps = StepsWithRepeatedGroup<ShownPlanes>(Opening, ShownPlanePresses, Closing);

}  // namespace

void Illustration10_14() { RunStep(Steps); }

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
// plan shows (x, y), the front view (x, z) above the projection axis.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace oblique_cylinders {
PointTable<Branch2.End()> P;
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
// R2, its top and lower base centres.  Both tops stand at one height.
constexpr double A1 = 82;
constexpr double B1 = 70;
constexpr double R2 = 60;
constexpr Pt3 GivenBase1Centre = {145, 352, AxisY};
constexpr Pt3 GivenTop1Centre = {280, 460, 10};
constexpr Pt3 GivenTop2Centre = {80, 485, GivenTop1Centre.z};
constexpr Pt3 GivenBase2Centre = {370, 330, AxisY};
// The point L through which the directing plane is drawn.
constexpr Pt3 GivenPointL = {197, AxisY + 220, AxisY - 80};
// The trace m' of a plane parallel to the directing plane: its start, a
// step right of K1' at the plan's y TraceMY, and its end a step right of K2'.
constexpr double TraceMPastK1 = 65;
constexpr double TraceMY = AxisY + 285;
constexpr double TraceMEndPastK2 = 155;
// The shown planes divide the band between the limiting traces in fifths,
// but for the second, whose trace is drawn SecondPlaneCloser nearer the
// first; the planes after it keep the even step from there.
constexpr double PlaneShare = 0.2;
constexpr double SecondPlaneCloser = 12;
constexpr int CloserPlane = 1;
// The marks of the line's points, of its points found so far and of the
// cylinders' axes' ends.
constexpr double MarkRadius = 3;
constexpr double SmallMarkRadius = 2;
constexpr double CentreCrossHalf = 5;

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ----------------------------------------------------------- construction
// The slopes of the cylinders' generators from the lower base's centre to
// the top's, in the plan and in the front view.
double PlanSlope(int base, int top) { return (P[top].y - P[base].y) / (P[top].x - P[base].x); }
double FrontSlope(int base, int top) { return (P[top].z - P[base].z) / (P[top].x - P[base].x); }

// The points 1', 2' where a trace of the directing slope crosses the first
// base and 3', 4' where it crosses the second, its trace through
// (Limit1Touch.x, traceY): all on the horizontal plane.
struct PlaneCuts {
    Pt3 p1, p2, p3, p4;
};
Pt3 OnAxis(Pt p) { return {p.x, p.y, AxisY}; }
PlaneCuts CutsOfPlane(double traceY) {
    const Crossings onBase1 = IntersectLineEllipse(P[Base1Centre].x, P[Base1Centre].y, A1, B1, P[Limit1Touch].x, traceY,
                                                   TraceSlope());
    const Crossings onBase2 = IntersectLineEllipse(P[Base2Centre].x, P[Base2Centre].y, R2, R2, P[Limit1Touch].x, traceY,
                                                   TraceSlope());
    return {OnAxis(onBase1.b), OnAxis(onBase1.a), OnAxis(onBase2.b), OnAxis(onBase2.a)};
}

// The crossing of the first cylinder's generator through its base point a
// with the second's through its base point b: where they cross in the front
// view, and the first generator's plan at that x.  Out of line: the
// construction and the sweep of the whole line call it at eight places, and
// their inlined copies would add some 300 bytes to the program's text.
[[gnu::noinline]] Pt3 Crossing(Pt3 a, Pt3 b) {
    const Pt generatorsCross = Meet({a.x, AxisY}, FrontSlope(Base1Centre, Top1Centre), {b.x, AxisY},
                                    FrontSlope(Base2Centre, Top2Centre));
    return {generatorsCross.x, a.y + (generatorsCross.x - a.x) * PlanSlope(Base1Centre, Top1Centre), generatorsCross.y};
}

// The crossings of shown plane k on a branch: with the second cylinder's
// generator through its 3' and through its 4'.
int CrossingAt3(PointFamily branch, int k) { return branch(2 * k + 1); }
int CrossingAt4(PointFamily branch, int k) { return branch(2 * k + 2); }

void Construct() {
    P[Base1Centre] = GivenBase1Centre;
    P[Top1Centre] = GivenTop1Centre;
    P[Top2Centre] = GivenTop2Centre;
    P[Base2Centre] = GivenBase2Centre;
    // The contour points of each rim: across its centre, square to the
    // plan's generators.
    struct Rim {
        int centre, a, b;
    };
    for (const Rim& r : {Rim{Base1Centre, Base1A, Base1B}, Rim{Top1Centre, Top1A, Top1B}}) {
        const Crossings rimEnds = IntersectLineEllipse(P[r.centre].x, P[r.centre].y, A1, B1, P[r.centre].x,
                                                       P[r.centre].y, -1 / PlanSlope(Base1Centre, Top1Centre));
        P[r.a] = {rimEnds.a.x, rimEnds.a.y, P[r.centre].z};
        P[r.b] = {rimEnds.b.x, rimEnds.b.y, P[r.centre].z};
    }
    for (const Rim& r : {Rim{Top2Centre, Top2A, Top2B}, Rim{Base2Centre, Base2A, Base2B}}) {
        const Crossings rimEnds = PointsAlong({P[r.centre].x, P[r.centre].y}, -1 / PlanSlope(Base2Centre, Top2Centre),
                                              R2);
        P[r.a] = {rimEnds.a.x, rimEnds.a.y, P[r.centre].z};
        P[r.b] = {rimEnds.b.x, rimEnds.b.y, P[r.centre].z};
    }
    const Pt contourCross = Meet({P[Top2B].x, P[Top2B].y}, PlanSlope(Base2Centre, Top2Centre),
                                 {P[Base1B].x, P[Base1B].y}, PlanSlope(Base1Centre, Top1Centre));
    P[ContourCross] = {contourCross.x, contourCross.y};
    const Crossings top1Cross = IntersectLineEllipse(P[Top1Centre].x, P[Top1Centre].y, A1, B1, P[Top2B].x, P[Top2B].y,
                                                     PlanSlope(Base2Centre, Top2Centre));
    P[Top1Cross] = {top1Cross.a.x, top1Cross.a.y};

    // The lines through L parallel to the generators, to their traces K1, K2.
    P[PointL] = GivenPointL;
    struct TraceThroughL {
        int trace, base, top;
    };
    for (const TraceThroughL& t :
         {TraceThroughL{TraceK1, Base1Centre, Top1Centre}, TraceThroughL{TraceK2, Base2Centre, Top2Centre}}) {
        const double x = P[PointL].x + (AxisY - P[PointL].z) / FrontSlope(t.base, t.top);
        P[t.trace] = {x, P[PointL].y + (x - P[PointL].x) * PlanSlope(t.base, t.top), AxisY};
    }
    P[TraceM] = {P[TraceK1].x + TraceMPastK1, TraceMY};
    const double traceMEndX = P[TraceK2].x + TraceMEndPastK2;
    P[TraceMEnd] = {traceMEndX, P[TraceM].y + (traceMEndX - P[TraceM].x) * TraceSlope()};

    // The limiting planes touch the second base; where they cut the first.
    const Crossings touches = EllipsePointsWithSlope(P[Base2Centre].x, P[Base2Centre].y, R2, R2, TraceSlope());
    P[Limit1Touch] = OnAxis(touches.a);
    P[Limit2Touch] = OnAxis(touches.b);
    struct LimitingPlane {
        int touch, point1, point2;
    };
    for (const LimitingPlane& l : {LimitingPlane{Limit1Touch, Limit1Point1, Limit1Point2},
                                   LimitingPlane{Limit2Touch, Limit2Point1, Limit2Point2}}) {
        const Crossings onBase1 = IntersectLineEllipse(P[Base1Centre].x, P[Base1Centre].y, A1, B1, P[l.touch].x,
                                                       P[l.touch].y, TraceSlope());
        P[l.point1] = OnAxis(onBase1.b);
        P[l.point2] = OnAxis(onBase1.a);
    }
    P[Branch1(0)] = Crossing(P[Limit1Point1], P[Limit1Touch]);
    P[Branch2(0)] = Crossing(P[Limit1Point2], P[Limit1Touch]);
    P[Branch1End] = Crossing(P[Limit2Point1], P[Limit2Touch]);
    P[Branch2End] = Crossing(P[Limit2Point2], P[Limit2Touch]);

    // The shown planes and the line's points they give: each trace a step
    // beyond the one before, the closer plane's step shortened and the next
    // one's lengthened again.
    const double evenStep = PlaneShare * (P[Limit2Touch].y - P[Limit1Touch].y);
    double step = evenStep, traceY = P[Limit1Touch].y;
    for (int k = 0; k < TraceAt.count; ++k) {
        if (k == CloserPlane) step -= SecondPlaneCloser;
        if (k == CloserPlane + 1) step += SecondPlaneCloser;
        traceY += step;
        P[TraceAt(k)] = {P[Limit1Touch].x, traceY, AxisY};
        const PlaneCuts c = CutsOfPlane(traceY);
        P[Cut1(k)] = c.p1, P[Cut2(k)] = c.p2, P[Cut3(k)] = c.p3, P[Cut4(k)] = c.p4;
        P[CrossingAt3(Branch1, k)] = Crossing(c.p1, c.p3);
        P[CrossingAt3(Branch2, k)] = Crossing(c.p2, c.p3);
        P[CrossingAt4(Branch1, k)] = Crossing(c.p1, c.p4);
        P[CrossingAt4(Branch2, k)] = Crossing(c.p2, c.p4);
    }
}

}  // namespace

double oblique_cylinders::TraceSlope() { return (P[TraceK2].y - P[TraceK1].y) / (P[TraceK2].x - P[TraceK1].x); }

std::array<SectionChain, 4> oblique_cylinders::SectionLine() {
    std::array<SectionChain, 4> line;
    const double step = (P[Limit2Touch].y - P[Limit1Touch].y) / DensePlanes;
    double traceY = P[Limit1Touch].y;
    // Counted, not compared: the last plane lies within rounding of the
    // second limiting plane.
    for (int i = 1; i <= DensePlanes; ++i) {
        traceY += step;
        const PlaneCuts c = CutsOfPlane(traceY);
        line[0][i] = Crossing(c.p1, c.p3);
        line[1][i] = Crossing(c.p2, c.p3);
        line[2][i] = Crossing(c.p1, c.p4);
        line[3][i] = Crossing(c.p2, c.p4);
    }
    line[0].front() = line[2].front() = P[Branch1(0)];
    line[1].front() = line[3].front() = P[Branch2(0)];
    line[0].back() = line[2].back() = P[Branch1End];
    line[1].back() = line[3].back() = P[Branch2End];
    return line;
}

namespace {

// ------------------------------------------------------------ drawing words
// The words below that stand [[gnu::noinline]] are called at many places of
// the steps; inlined, their copies would add some 2.5 kB to the text.
[[gnu::noinline]] void RedDotsInBothViews(int k, double r = MarkRadius) {
    front.RedDot(k, r);
    plan.RedDot(k, r);
}
[[gnu::noinline]] void HollowDot(const View& v, int k) { v.Dots(ThinPen(Red), ColorBrush(White), {k}, MarkRadius); }
// The link from a point's plan up to its front view on the axis.
[[gnu::noinline]] void FootLink(int k) { plan.Line(plan.Stored(k), front.Stored(k)); }

struct ViewLabel {
    const View& view;
    int k;
    double dx, dy;
    const char* text;
};
[[gnu::noinline]] void Labels(double h, FontStyle style, std::initializer_list<ViewLabel> labels) {
    LabelFont(h, Times, style);
    for (const ViewLabel& l : labels) l.view.Label(l.view.Stored(l.k), l.dx, l.dy, l.text);
    ReleaseFont();
}
// The numbers 1 to 4 of a plane's points.
void PointNumbers(std::initializer_list<ViewLabel> labels) { Labels(16, Regular, labels); }

void LimitingTraces() {
    Select(ThickPen(Purple));
    plan.Line(Limit1Point1, Limit1Touch);
    plan.Line(Limit2Point1, Limit2Touch);
}

// The generator through base point k in both views, up to the tops: moved
// by its cylinder's axis, from the lower base's centre to the top's.
void GeneratorThrough(int k, int base, int top) {
    const double x = P[k].x + P[top].x - P[base].x, y = P[k].y + P[top].y - P[base].y;
    plan.Line(plan.Stored(k), Pt{x, y});
    front.Line(front.Stored(k), Pt{x, P[Top1Centre].z});
}
void FirstGenerator(int k) { GeneratorThrough(k, Base1Centre, Top1Centre); }
void SecondGenerator(int k) { GeneratorThrough(k, Base2Centre, Top2Centre); }

void DrawCylinders();

void RedrawCylinders() {
    ClearScreen();
    DrawCylinders();
    LimitingTraces();
}

void FirstLimitingMarks() {
    for (int k : {Limit1Touch, Limit2Touch, Limit1Point1, Limit1Point2, Limit2Point1, Limit2Point2}) HollowDot(plan, k);
    PointNumbers(
        {{plan, Limit1Point1, -15, -15, "1'"}, {plan, Limit1Point2, 5, -18, "2'"}, {plan, Limit1Touch, -5, 3, "3'"}});
}

// A limiting plane's generators (through a and b on the first base, the
// touch point c on the second), their link lines and marks.
void LimitingGenerators(int a, int b, int c) {
    Select(ThickPen(Teal));
    FirstGenerator(a);
    FirstGenerator(b);
    SecondGenerator(c);
    Select(EmeraldPen);
    for (int k : {a, b, c}) FootLink(k);
    for (int k : {a, b, c}) {
        HollowDot(plan, k);
        HollowDot(front, k);
    }
}

// Label offsets of each shown plane's points: "1'" to "4'" at its cuts in
// the plan and "4''" at the front of its fourth.
struct PlaneLabels {
    Pt cut1, cut2, cut3, cut4, cut4Front;
};
const PlaneLabels PlaneOffsets[ShownPlanes] = {
    {{-15, -12}, {5, -18}, {3, 3}, {5, -15}, {-25, -18}},    {{-15, -12}, {6, -18}, {3, 3}, {5, -15}, {-30, -18}},
    {{-15, -12}, {-13, 2}, {6, 2}, {5, -15}, {-32, -16}},    {{-18, -10}, {6, -18}, {6, -17}, {7, -14}, {-32, -15}},
    {{-10, -23}, {-14, -16}, {6, -17}, {7, -4}, {-32, -15}},
};

// Shown plane k: its trace across both bases, marked and numbered.
void PlaneTrace(int k) {
    Select(ThickPen(Red));
    plan.Line(Cut1(k), Cut4(k));
    for (int s : {Cut1(k), Cut2(k), Cut3(k), Cut4(k)}) HollowDot(plan, s);
    const PlaneLabels& o = PlaneOffsets[k];
    PointNumbers({{plan, Cut1(k), o.cut1.x, o.cut1.y, "1'"},
                  {plan, Cut2(k), o.cut2.x, o.cut2.y, "2'"},
                  {plan, Cut3(k), o.cut3.x, o.cut3.y, "3'"},
                  {plan, Cut4(k), o.cut4.x, o.cut4.y, "4'"}});
}

// Shown plane k: its generators in both views and the four points of the
// line where they cross.
void PlanePoints(int k) {
    Select(EmeraldPen);
    for (int s : {Cut1(k), Cut2(k), Cut3(k), Cut4(k)}) FootLink(s);
    Select(ThickPen(Teal));
    FirstGenerator(Cut1(k));
    FirstGenerator(Cut2(k));
    SecondGenerator(Cut3(k));
    SecondGenerator(Cut4(k));
    for (int s : {Cut1(k), Cut2(k), Cut3(k), Cut4(k)}) {
        HollowDot(plan, s);
        HollowDot(front, s);
    }
    for (int s : {CrossingAt3(Branch1, k), CrossingAt3(Branch2, k), CrossingAt4(Branch1, k), CrossingAt4(Branch2, k)})
        RedDotsInBothViews(s);
    PointNumbers({{front, Cut1(k), 13, -18, "1''"},
                  {front, Cut2(k), -14, -18, "2''"},
                  {front, Cut3(k), 3, -18, "3''"},
                  {front, Cut4(k), PlaneOffsets[k].cut4Front.x, PlaneOffsets[k].cut4Front.y, "4''"}});
}

// The line's points found up to shown plane k, small.
void PointsUpTo(int k) {
    for (PointFamily branch : {Branch1, Branch2})
        for (int s : PointFamily{branch.first, 2 * k + 3}) RedDotsInBothViews(s, SmallMarkRadius);
}

void BothPages() {
    Text10_14Page1();
    Text10_14Page2();
}

// ------------------------------------------------------ the line's visibility
// The cylinders' outlines, split where they pass behind the other cylinder
// (at shares of their length from their first end): from an entry moved by
// dx to another so moved, pieces alternately seen and hidden, the first
// seen or not as `seenFirst` says.
struct Outline {
    const View& view;
    int from, to;
    double dx;
    bool seenFirst;
    double splitAt[2];
    int splitCount;
};
const Outline Outlines[] = {
    {front, Base1Centre, Top1Centre, -A1, true, {0.58, 0.87}, 2},
    {front, Base1Centre, Top1Centre, A1, true, {0.2, 0.48}, 2},
    {front, Top2Centre, Base2Centre, -R2, true, {0.42, 0.8}, 2},
    // The right outline of the second cylinder leaves the first one about a
    // seventh of the way down from its upper base.
    {front, Top2Centre, Base2Centre, R2, true, {0.14, 0.52}, 2},
    {plan, Base2A, Top2A, 0, true, {0.36, 0.586}, 2},
    {plan, Base1B, Top1B, 0, false, {0.73}, 1},
};
// Where the chains of the whole line pass out of sight, as samples of the
// sweep (the chains through 2' are hidden whole in the plan):
constexpr int FrontSeenUpTo = 100;   // every chain's front
constexpr int Plan13SeenUpTo = 10;   // the plan of the chain 1-3
constexpr int Plan14SeenUpTo = 160;  // the plan of the chain 1-4

Pt OutlineEnd(const Outline& o, int k) {
    const Pt p = o.view.Stored(k);
    return {p.x + o.dx, p.y};
}
void OutlinePieces(const Outline& o, bool seen) {
    const Pt a = OutlineEnd(o, o.from), b = OutlineEnd(o, o.to);
    double from = 0;
    bool isSeen = o.seenFirst;
    for (int i = 0; i <= o.splitCount; ++i) {
        const double to = i < o.splitCount ? o.splitAt[i] : 1.0;
        if (isSeen == seen) o.view.Line(PointAt(a, b, from), PointAt(a, b, to));
        from = to;
        isSeen = !isSeen;
    }
}

// A chain's samples from `first` to `last`, as the plan or the front shows
// them.
[[gnu::noinline]] void ChainPath(Projection seen, const SectionChain& chain, int first, int last) {
    std::array<Pt, DensePlanes + 2> shown;
    for (int i = first; i <= last; ++i) shown[i] = ProjectionOf(chain[i], seen);
    (seen == Projection::Plan ? plan : front).PointPath(&shown[first], last - first + 1);
}

// Small marks of the finished line in both views, white inside.
[[gnu::noinline]] void SmallMarks(int s) {
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {s}, SmallMarkRadius);
    plan.Dots({s}, SmallMarkRadius);
}

// A cross at an axis's end in the plan.
void CentreCross(int k) {
    const Pt c = plan.Stored(k);
    plan.Line(Pt{c.x - CentreCrossHalf, c.y}, Pt{c.x + CentreCrossHalf, c.y});
    plan.Line(Pt{c.x, c.y - CentreCrossHalf}, Pt{c.x, c.y + CentreCrossHalf});
}

// The outlines wiped whole (in a thick white pen), to be drawn again in
// their seen and hidden pieces.
void WipeOutlines() {
    Select(ThickPen(White));
    for (const Outline& o : Outlines) o.view.Line(OutlineEnd(o, o.from), OutlineEnd(o, o.to));
}

void DrawVisibility(const std::array<SectionChain, 4>& line) {
    constexpr int Last = DensePlanes + 1;
    WipeOutlines();
    Select(ThickPen(DarkBlue));
    for (const Outline& o : Outlines) OutlinePieces(o, true);
    for (const SectionChain& c : line) ChainPath(Projection::Front, c, 0, FrontSeenUpTo);
    ChainPath(Projection::Plan, line[0], 0, Plan13SeenUpTo);
    ChainPath(Projection::Plan, line[2], 0, Plan14SeenUpTo);
    Select(DashedPen(Blue));
    for (const Outline& o : Outlines) OutlinePieces(o, false);
    ChainPath(Projection::Plan, line[3], 0, Last);
    ChainPath(Projection::Plan, line[1], 0, Last);
    ChainPath(Projection::Plan, line[2], Plan14SeenUpTo, Last);
    ChainPath(Projection::Plan, line[0], Plan13SeenUpTo, Last);
    for (const SectionChain& c : line) ChainPath(Projection::Front, c, FrontSeenUpTo, Last);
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

void DrawCylinders() {
    Select(ThinPen(Black));
    plan.Line(Pt{0, AxisY}, Pt{DrawingRight, AxisY});
    const double k1 = -1 / PlanSlope(Base1Centre, Top1Centre), k2 = -1 / PlanSlope(Base2Centre, Top2Centre);
    // Each cylinder's front outline: from its lower base's centre to its
    // top's, a semi-axis to each side.
    const auto frontOutline = [](int base, int top, double half) {
        front.Path({Pt{P[base].x - half, P[base].z}, Pt{P[top].x - half, P[top].z}, Pt{P[top].x + half, P[top].z},
                    Pt{P[base].x + half, P[base].z}, Pt{P[base].x - half, P[base].z}});
    };
    Select(ThickPen(DarkBlue));
    // First cylinder: the lower base's far half, the top, the front
    // outline and the plan's outlines.
    plan.EllipseArc(plan.Stored(Base1Centre), A1, B1, k1, k1, FirstToSecond);
    plan.EllipseOutline(plan.Stored(Top1Centre), A1, B1);
    frontOutline(Base1Centre, Top1Centre, A1);
    plan.Line(Base1A, Top1A);
    plan.Line(Base1B, Top1B);
    // Second cylinder.
    plan.EllipseArc(plan.Stored(Base2Centre), R2, R2, k2, k2, SecondToFirst);
    plan.EllipseOutline(plan.Stored(Top2Centre), R2, R2);
    frontOutline(Base2Centre, Top2Centre, R2);
    plan.Line(Top2A, Base2A);
    plan.Line(Top2B, ContourCross);
    plan.Line(Base2B, Top1Cross);
    // Hidden: the outline under the first cylinder and the near halves of
    // the lower bases.
    Select(DashedPen(Blue));
    plan.Line(ContourCross, Top1Cross);
    plan.EllipseArc(plan.Stored(Base1Centre), A1, B1, k1, k1, SecondToFirst);
    plan.EllipseArc(plan.Stored(Base2Centre), R2, R2, k2, k2, FirstToSecond);
}

// ------------------------------------------------------------------ steps
void GivenCylinders() {
    SetCaption("10.14  Два  цилиндра");
    Construct();
    DrawCylinders();
    Text10_14Page1();
}

void PointLViews() {
    RedDotsInBothViews(PointL);
    SelectTextColour(BlackText);
    Labels(20, Italic, {{front, PointL, -24, -14, "L''"}, {plan, PointL, -23, 1, "L'"}});
}

// A white disc, of the labels' size, wipes the lines where the label of K2
// stands, above and right of the trace.
void WipeWhereK2LabelStands() {
    constexpr double ClearingRight = 6;
    constexpr double ClearingUp = 12;
    constexpr double ClearingRadius = 12;
    front.Dots(ThinPen(White), ColorBrush(White), {Pt{P[TraceK2].x + ClearingRight, AxisY - ClearingUp}},
               ClearingRadius);
}

void GeneratorLinesThroughL() {
    Select(ThickPen(Purple));
    front.Line(PointL, TraceK1);
    front.Line(PointL, TraceK2);
    front.RedDot(TraceK1);
    front.RedDot(TraceK2);
    front.RedDot(PointL);
    WipeWhereK2LabelStands();
    Labels(20, Italic, {{front, TraceK1, -18, -25, "K''"}, {front, TraceK2, -2, -25, "K''"}});
    Labels(14, Regular, {{front, TraceK1, -6, -16, "1"}, {front, TraceK2, 10, -16, "2"}});
}

void TracesMarks() {
    for (int k : {TraceK1, TraceK2}) RedDotsInBothViews(k);
}

void TracesOfLinesThroughL() {
    Select(ThickPen(Green));
    FootLink(TraceK1);
    FootLink(TraceK2);
    Select(ThickPen(Purple));
    plan.Line(PointL, TraceK1);
    plan.Line(PointL, TraceK2);
    TracesMarks();
    plan.RedDot(PointL);
    Labels(20, Italic, {{plan, TraceK1, 4, -24, "K'"}, {plan, TraceK2, 6, -24, "K'"}});
    Labels(14, Regular, {{plan, TraceK1, 16, -15, "1"}, {plan, TraceK2, 18, -15, "2"}});
}

void DirectingPlaneTrace() {
    Select(ThickPen(Purple));
    plan.Line(TraceK1, TraceK2);
    front.Line(TraceK1, TraceK2);
    TracesMarks();
}

// The links of K1 and K2 wiped (in a thick white pen), their marks again.
void WipeTraceLinks() {
    Select(ThickPen(White));
    FootLink(TraceK1);
    FootLink(TraceK2);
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
    Select(ThickPen(Purple));
    plan.Line(TraceM, TraceMEnd);
    LimitingTraces();
    FirstLimitingMarks();
    Labels(21, Italic, {{plan, TraceMEnd, -40, -22, "m'"}});
    Labels(14, Regular, {{plan, TraceMEnd, -25, -13, "0"}});
}

void LimitingGeneratorsFront() {
    LimitingGenerators(Limit1Point1, Limit1Point2, Limit1Touch);
    PointNumbers({{front, Limit1Point1, -15, -18, "1''"},
                  {front, Limit1Point2, -15, -18, "2''"},
                  {front, Limit1Touch, -2, -18, "3''"}});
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
    PointNumbers({{plan, Limit2Point1, 6, -20, "1'"},
                  {plan, Limit2Point2, -14, -18, "2'"},
                  {plan, Limit2Touch, 6, -19, "3'"},
                  {front, Limit2Point1, 13, -18, "1''"},
                  {front, Limit2Point2, -14, -18, "2''"},
                  {front, Limit2Touch, 3, -18, "3''"}});
}

void AllPointsClean() {
    ClearScreen();
    DrawCylinders();
    PointsUpTo(ShownPlanes - 1);
    RedDotsInBothViews(Branch1End, SmallMarkRadius);
    RedDotsInBothViews(Branch2End, SmallMarkRadius);
    BothPages();
}

void LineWithVisibility() { DrawVisibility(SectionLine()); }

constexpr StepRoutine Opening[] = {GivenCylinders,        PointLViews,         GeneratorLinesThroughL,
                                   TracesOfLinesThroughL, DirectingPlaneTrace, WipeTraceLinks,
                                   LimitingPlanes,        LimitingTracesClean, LimitingGeneratorsFront,
                                   LimitingCrossings,     LimitingPointsShown};
// The three presses of one shown plane, run once for each.
constexpr StepRoutine ShownPlanePresses[] = {ShownPlaneTrace, ShownPlanePoints, PointsFoundSoFar};
constexpr StepRoutine Closing[] = {LastLimitingGenerators, LimitingCrossings, AllPointsClean, LineWithVisibility};

constexpr std::size_t StepCount = std::size(Opening) + ShownPlanes * std::size(ShownPlanePresses) + std::size(Closing);

// The opening, the shown planes' presses once per plane, the closing.
constexpr std::array<StepRoutine, StepCount> Steps = [] {
    std::array<StepRoutine, StepCount> all{};
    std::size_t i = 0;
    for (StepRoutine s : Opening) all[i++] = s;
    for (int plane = 0; plane < ShownPlanes; ++plane)
        for (StepRoutine s : ShownPlanePresses) all[i++] = s;
    for (StepRoutine s : Closing) all[i++] = s;
    return all;
}();

}  // namespace

void Illustration10_14() { RunStep(Steps); }

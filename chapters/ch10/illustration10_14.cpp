// Illustration 10.14: the line of intersection of two oblique cylinders
// standing on the horizontal plane, by auxiliary planes parallel to the
// generators of both.  Two lines through a point L parallel to the two sets
// of generators span the directing plane; the traces of the auxiliary planes
// run parallel to its trace.  Each plane cuts both cylinders along
// generators, whose crossings are points of the line.  Two limiting planes
// touch the second cylinder; five planes between them are shown, then the
// whole line from a dense sweep, with its visibility.
//
// The drawing's points are design units (x in X, frontal y in Z, horizontal
// y in Y); everything is scaled when it is drawn.  The dense line is kept
// in device pixels.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace ill10_14 {
// The slope of the directing plane's trace, which every auxiliary plane's
// trace follows.
double TraceSlope = 0;
// The auxiliary plane shown or solved last: where its trace crosses the
// vertical through point 25, the spacing of the traces, and the traces of
// the two limiting planes there.
double TraceY = 0, TraceSpacing = 0, FirstTraceY = 0, LastTraceY = 0;
std::array<SectionChain, 4> ChainLines;
PointTable<PointCount> P;
}  // namespace ill10_14

using namespace ill10_14;

namespace {

// The projection axis (design y), on which the cylinders' lower bases
// stand, and the right edge of the drawing's side.
constexpr double AxisY = 260, DrawingRight = 455;

const View d(DesignUnits, P, Projection::Plan);

void DrawCylinders();
void LimitingPoints();

// The directions of the two cylinders' generators in the plan and in the
// front view.
double Cylinder1PlanSlope = 0, Cylinder1FrontSlope = 0, Cylinder2PlanSlope = 0, Cylinder2FrontSlope = 0;

// The semi-axes A1, B1 of the first cylinder's base ellipse and the radius
// R2 of the second cylinder's base circle, design units.
constexpr double A1 = 82, B1 = 70, R2 = 60;

// Marks at slot k: frontal view, horizontal view, or the foot on the axis.
enum Seen { Frontal, Horizontal, Foot };
double ViewY(int k, Seen v) { return v == Frontal ? P[k].z : v == Horizontal ? P[k].y : AxisY; }

// Point k in the view, design units.
Pt PointInView(int k, Seen v) { return {P[k].x, ViewY(k, v)}; }
void RedDotsInBothViews(int k, double r = 3) {
    d.RedDot(PointInView(k, Frontal), r);
    d.RedDot(PointInView(k, Horizontal), r);
}
void HollowDotInView(int k, Seen v) { d.Dots(ThinPen(Red), ColorBrush(White), {PointInView(k, v)}, 3); }
void HSegment(int a, int b) { d.Line(Pt{P[a].x, P[a].y}, Pt{P[b].x, P[b].y}); }
void FootLink(int k) { d.Line(Pt{P[k].x, P[k].y}, Pt{P[k].x, AxisY}); }

void LabelInView(int k, Seen v, double dx, double dy, const char* text) {
    d.Label({P[k].x, ViewY(k, v)}, dx, dy, text);
}
struct SlotLabel {
    int slot;
    Seen view;
    double dx, dy;
    const char* text;
};
void PointNumbers(std::initializer_list<SlotLabel> labels) {
    LabelFont(16, Times, Regular);
    for (const SlotLabel& l : labels) LabelInView(l.slot, l.view, l.dx, l.dy, l.text);
    ReleaseFont();
}

// The crossing of the frontal generator of the first cylinder through base
// point a with that of the second through base point b, into slot s.
struct SpacePoint {
    double x, front, plan;
};
SpacePoint Crossing(int a, int b) {
    const Pt generatorsCross = IntersectLines({P[a].x, AxisY}, Cylinder1FrontSlope, {P[b].x, AxisY},
                                              Cylinder2FrontSlope);
    return {generatorsCross.x, generatorsCross.y, P[a].y + (generatorsCross.x - P[a].x) * Cylinder1PlanSlope};
}
void CrossGenerators(int s, int a, int b) {
    const SpacePoint p = Crossing(a, b);
    P[s].x = p.x, P[s].z = p.front, P[s].y = p.plan;
}

// The auxiliary plane whose trace crosses x = P[Limit1Touch].x at TraceY: its
// points on the first base (50 below 51) and on the second (70 below 71).
void CutBases() {
    const Crossings traceOnBase1 = IntersectLineEllipse(P[Base1Centre].x, P[Base1Centre].y, A1, B1, P[Limit1Touch].x,
                                                        TraceY, TraceSlope);
    P[Plane1].x = traceOnBase1.b.x, P[Plane1].y = traceOnBase1.b.y;
    P[Plane2].x = traceOnBase1.a.x, P[Plane2].y = traceOnBase1.a.y;
    const Crossings traceOnBase2 = IntersectLineEllipse(P[Base2Centre].x, P[Base2Centre].y, R2, R2, P[Limit1Touch].x,
                                                        TraceY, TraceSlope);
    P[Plane3].x = traceOnBase2.b.x, P[Plane3].y = traceOnBase2.b.y;
    P[Plane4].x = traceOnBase2.a.x, P[Plane4].y = traceOnBase2.a.y;
}

void LimitingTraces() {
    Select(ThickPen(Purple));
    HSegment(Limit1Point1, Limit1Touch);
    HSegment(Limit2Point1, Limit2Touch);
}

void RedrawCylinders() {
    ClearScreen();
    DrawCylinders();
    LimitingTraces();
}

void FirstLimitingMarks() {
    for (int k : {Limit1Touch, Limit2Touch, Limit1Point1, Limit1Point2, Limit2Point1, Limit2Point2})
        HollowDotInView(k, Horizontal);
    PointNumbers({{Limit1Point1, Horizontal, -15, -15, "1'"},
                  {Limit1Point2, Horizontal, 5, -18, "2'"},
                  {Limit1Touch, Horizontal, -5, 3, "3'"}});
}

// The generator through base point k in both views, up to the upper
// bases' height: shifted by the first cylinder's axis (from slot 0 to 1)
// or the second's (from 11 to 10).  Its upper end goes to slot `top` when
// that is not 0.
void GeneratorThrough(int k, int from, int to, int top) {
    const double x = P[k].x + P[to].x - P[from].x, y = P[k].y + P[to].y - P[from].y;
    if (top > 0) P[top].x = x, P[top].y = y;
    d.Line(Pt{P[k].x, P[k].y}, Pt{x, y});
    d.Line(Pt{P[k].x, AxisY}, Pt{x, P[Top1Centre].z});
}
void FirstGenerator(int k, int top = 0) { GeneratorThrough(k, Base1Centre, Top1Centre, top); }
void SecondGenerator(int k, int top = 0) { GeneratorThrough(k, Base2Centre, Top2Centre, top); }

// A limiting plane's generators (through a and b on the first base, c on
// the second), their link lines and marks.
void LimitingGenerators(int a, int b, int c, int topA, int topB, int topC) {
    Select(ThickPen(Teal));
    FirstGenerator(a, topA);
    FirstGenerator(b, topB);
    SecondGenerator(c, topC);
    Select(EmeraldPen);
    for (int k : {a, b, c}) FootLink(k);
    for (int k : {a, b, c}) {
        HollowDotInView(k, Horizontal);
        HollowDotInView(k, Foot);
    }
}

// Label offsets of the five planes: "1'" at 50, "2'" at 51, "3'" at 70,
// "4'" at 71 and "4''" at the foot of 71.
struct PlaneLabels {
    double d1[2], d2[2], d3[2], d4[2], d4f[2];
};
// clang-format off
const PlaneLabels PlaneOffsets[5] = {
    {{-15, -12}, {5, -18}, {3, 3}, {5, -15}, {-25, -18}},
    {{-15, -12}, {6, -18}, {3, 3}, {5, -15}, {-30, -18}},
    {{-15, -12}, {-13, 2}, {6, 2}, {5, -15}, {-32, -16}},
    {{-18, -10}, {6, -18}, {6, -17}, {7, -14}, {-32, -15}},
    {{-10, -23}, {-14, -16}, {6, -17}, {7, -4}, {-32, -15}},
};
// clang-format on

void PlaneTrace(int k) {
    if (k == 2) TraceSpacing -= 12;
    if (k == 3) TraceSpacing += 12;
    TraceY += TraceSpacing;
    CutBases();
    Select(ThickPen(Red));
    HSegment(Plane1, Plane4);
    for (int s : {Plane1, Plane2, Plane3, Plane4}) HollowDotInView(s, Horizontal);
    const PlaneLabels& o = PlaneOffsets[k - 1];
    PointNumbers({{Plane1, Horizontal, o.d1[0], o.d1[1], "1'"},
                  {Plane2, Horizontal, o.d2[0], o.d2[1], "2'"},
                  {Plane3, Horizontal, o.d3[0], o.d3[1], "3'"},
                  {Plane4, Horizontal, o.d4[0], o.d4[1], "4'"}});
}

void PlanePoints(int k) {
    CrossGenerators(Run1Start - 1 + 2 * k, Plane1, Plane3);
    CrossGenerators(Run2Start - 1 + 2 * k, Plane2, Plane3);
    CrossGenerators(Run1Start + 2 * k, Plane1, Plane4);
    CrossGenerators(Run2Start + 2 * k, Plane2, Plane4);
    Select(EmeraldPen);
    for (int s : {Plane1, Plane2, Plane3, Plane4}) FootLink(s);
    Select(ThickPen(Teal));
    FirstGenerator(Plane1);
    FirstGenerator(Plane2);
    SecondGenerator(Plane3);
    SecondGenerator(Plane4);
    for (int s : {Plane1, Plane2, Plane3, Plane4}) {
        HollowDotInView(s, Horizontal);
        HollowDotInView(s, Foot);
    }
    for (int s : {Run1Start - 1 + 2 * k, Run2Start - 1 + 2 * k, Run1Start + 2 * k, Run2Start + 2 * k})
        RedDotsInBothViews(s);
    const PlaneLabels& o = PlaneOffsets[k - 1];
    PointNumbers({{Plane1, Foot, 13, -18, "1''"},
                  {Plane2, Foot, -14, -18, "2''"},
                  {Plane3, Foot, 3, -18, "3''"},
                  {Plane4, Foot, o.d4f[0], o.d4f[1], "4''"}});
}

void PointsSoFar(int k) {
    for (int s = Run1Start; s <= Run1Start + 2 * k; ++s) RedDotsInBothViews(s, 2);
    for (int s = Run2Start; s <= Run2Start + 2 * k; ++s) RedDotsInBothViews(s, 2);
}

void BothPages() {
    Text10_14Page1();
    Text10_14Page2();
}

// ------------------------------------------------------------ dense line

void StoreSectionPoint(SectionChain& chain, int i, const SpacePoint& p) {
    chain.front[i] = {p.x, p.front};
    chain.plan[i] = {p.x, p.plan};
}
SpacePoint SlotPoint(int s) { return {P[s].x, P[s].z, P[s].y}; }

// The four chains of crossings: point 1 x point 3, point 2 x point 3,
// point 1 x point 4, point 2 x point 4, and the slots of their end points.
struct CrossingChain {
    SectionChain& line;
    int a, b, first, last;
};
const CrossingChain Chains[4] = {
    {ChainLines[0], Plane1, Plane3, Run1Start, Run1End},
    {ChainLines[1], Plane2, Plane3, Run2Start, Run2End},
    {ChainLines[2], Plane1, Plane4, Run1Start, Run1End},
    {ChainLines[3], Plane2, Plane4, Run2Start, Run2End},
};

void SampleCylinderSection() {
    TraceSpacing = (LastTraceY - FirstTraceY) / DensePlanes;
    TraceY = FirstTraceY;
    // Counted, not compared: the last plane lies within rounding of the
    // second limiting plane.
    for (int i = 1; i <= DensePlanes; ++i) {
        TraceY += TraceSpacing;
        CutBases();
        for (const CrossingChain& c : Chains) StoreSectionPoint(c.line, i, Crossing(c.a, c.b));
    }
    for (const CrossingChain& c : Chains) {
        StoreSectionPoint(c.line, 0, SlotPoint(c.first));
        StoreSectionPoint(c.line, DensePlanes + 1, SlotPoint(c.last));
    }
}

// An outline from (x1, y1) to (x2, y2), design units, split at fractions:
// pieces alternate solid and dashed, starting as `solidFirst` says.
struct Outline {
    double x1, y1, x2, y2;
    bool solidFirst;
    double splitAt[3];
    int splitCount;
};

void OutlinePieces(const Outline& o, bool solid) {
    double from = 0;
    bool isSolid = o.solidFirst;
    for (int i = 0; i <= o.splitCount; ++i) {
        const double to = i < o.splitCount ? o.splitAt[i] : 1.0;
        if (isSolid == solid)
            d.Line(Pt{o.x1 + (o.x2 - o.x1) * from, o.y1 + (o.y2 - o.y1) * from},
                   Pt{o.x1 + (o.x2 - o.x1) * to, o.y1 + (o.y2 - o.y1) * to});
        from = to;
        isSolid = !isSolid;
    }
}

// Small marks of the finished line in both views, current pen and brush.
void TwoViewMarksAt(int s) {
    d.Dots({{P[s].x, P[s].z}}, 2);
    d.Dots({{P[s].x, P[s].y}}, 2);
}

void DrawVisibility() {
    const Outline outlines[6] = {
        {P[Base1Centre].x - A1, P[Base1Centre].z, P[Top1Centre].x - A1, P[Top1Centre].z, true, {0.58, 0.87}, 2},
        {P[Base1Centre].x + A1, P[Base1Centre].z, P[Top1Centre].x + A1, P[Top1Centre].z, true, {0.2, 0.48}, 2},
        {P[Top2Centre].x - R2, P[Top2Centre].z, P[Base2Centre].x - R2, P[Base2Centre].z, true, {0.42, 0.8}, 2},
        // The right outline of the second cylinder leaves the first one
        // about a seventh of the way down from its upper base.
        {P[Top2Centre].x + R2, P[Top2Centre].z, P[Base2Centre].x + R2, P[Base2Centre].z, true, {0.14, 0.52}, 2},
        {P[Base2A].x, P[Base2A].y, P[Top2A].x, P[Top2A].y, true, {0.36, 0.586}, 2},
        {P[Base1B].x, P[Base1B].y, P[Top1B].x, P[Top1B].y, false, {0.73}, 1},
    };
    Select(ThickPen(White));
    for (const Outline& o : outlines) d.Line(Pt{o.x1, o.y1}, Pt{o.x2, o.y2});
    Select(ThickPen(DarkBlue));
    for (const Outline& o : outlines) OutlinePieces(o, true);
    // Each chain's front view is visible up to its point 100, the first
    // chain's plan up to point 10 and the third's up to point 160.
    for (const SectionChain& c : ChainLines) d.PointPath(c.front.data(), 101);
    d.PointPath(ChainLines[0].plan.data(), 11);
    d.PointPath(ChainLines[2].plan.data(), 161);
    Select(DashedPen(Blue));
    for (const Outline& o : outlines) OutlinePieces(o, false);
    d.PointPath(ChainLines[3].plan);
    d.PointPath(ChainLines[1].plan);
    d.PointPath(&ChainLines[2].plan[160], DensePlanes + 2 - 160);
    d.PointPath(&ChainLines[0].plan[10], DensePlanes + 2 - 10);
    for (const SectionChain& c : ChainLines) d.PointPath(&c.front[100], DensePlanes + 2 - 100);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int s = Run1Start; s <= Run1Start + 10; ++s) TwoViewMarksAt(s);
    for (int s = Run2Start; s <= Run2Start + 10; ++s) TwoViewMarksAt(s);
    TwoViewMarksAt(Run1End);
    TwoViewMarksAt(Run2End);
    Select(AxisPen);
    HSegment(Base1Centre, Top1Centre);
    HSegment(Top2Centre, Base2Centre);
    d.Line(Pt{P[Base1Centre].x, P[Base1Centre].z}, Pt{P[Top1Centre].x, P[Top1Centre].z});
    d.Line(Pt{P[Top2Centre].x, P[Top2Centre].z}, Pt{P[Base2Centre].x, P[Base2Centre].z});
    Select(ThinPen(Black));
    for (int k : {0, 1, 10, 11}) {
        d.Line(Pt{P[k].x - 5, P[k].y}, Pt{P[k].x + 5, P[k].y});
        d.Line(Pt{P[k].x, P[k].y - 5}, Pt{P[k].x, P[k].y + 5});
    }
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
    d.Line(Pt{0, AxisY}, Pt{DrawingRight, AxisY});
    const double k1 = -1 / Cylinder1PlanSlope, k2 = -1 / Cylinder2PlanSlope;
    Select(ThickPen(DarkBlue));
    // First cylinder: the lower base's far half, the upper base, the frontal
    // parallelogram and the horizontal outlines.
    d.EllipseArc(d.Stored(Base1Centre), A1, B1, k1, k1, FirstToSecond);
    d.EllipseOutline({P[Top1Centre].x, P[Top1Centre].y}, A1, B1);
    d.Path({Pt{P[Base1Centre].x - A1, P[Base1Centre].z}, Pt{P[Top1Centre].x - A1, P[Top1Centre].z},
            Pt{P[Top1Centre].x + A1, P[Top1Centre].z}, Pt{P[Base1Centre].x + A1, P[Base1Centre].z},
            Pt{P[Base1Centre].x - A1, P[Base1Centre].z}});
    HSegment(Base1A, Top1A);
    HSegment(Base1B, Top1B);
    // Second cylinder.
    d.EllipseArc(d.Stored(Base2Centre), R2, R2, k2, k2, SecondToFirst);
    d.EllipseOutline({P[Top2Centre].x, P[Top2Centre].y}, R2, R2);
    d.Path({Pt{P[Base2Centre].x - R2, P[Base2Centre].z}, Pt{P[Top2Centre].x - R2, P[Top2Centre].z},
            Pt{P[Top2Centre].x + R2, P[Top2Centre].z}, Pt{P[Base2Centre].x + R2, P[Base2Centre].z},
            Pt{P[Base2Centre].x - R2, P[Base2Centre].z}});
    HSegment(Top2A, Base2A);
    HSegment(Top2B, ContourCross);
    HSegment(Base2B, Top1Cross);
    // Hidden: the outline under the first cylinder and the near halves of
    // the lower bases.
    Select(DashedPen(Blue));
    HSegment(ContourCross, Top1Cross);
    d.EllipseArc(d.Stored(Base1Centre), A1, B1, k1, k1, SecondToFirst);
    d.EllipseArc(d.Stored(Base2Centre), R2, R2, k2, k2, FirstToSecond);
}

void LimitingPoints() {
    const Crossings slopePoints = EllipsePointsWithSlope(P[Base2Centre].x, P[Base2Centre].y, R2, R2, TraceSlope);
    P[Limit1Touch].x = slopePoints.a.x, P[Limit1Touch].y = slopePoints.a.y;
    P[Limit2Touch].x = slopePoints.b.x, P[Limit2Touch].y = slopePoints.b.y;
    P[Limit1Touch].z = P[Limit2Touch].z = AxisY;
}

void GivenCylinders() {
    SetCaption("10.14  Два  цилиндра");
    P[Base1Centre].x = 145, P[Base1Centre].y = 352, P[Base1Centre].z = AxisY;
    P[Top1Centre].x = 280, P[Top1Centre].y = 460, P[Top1Centre].z = 10;
    P[Top2Centre].x = 80, P[Top2Centre].y = 485, P[Top2Centre].z = P[Top1Centre].z;
    P[Base2Centre].x = 370, P[Base2Centre].y = 330, P[Base2Centre].z = AxisY;
    Cylinder1PlanSlope = (P[Top1Centre].y - P[Base1Centre].y) / (P[Top1Centre].x - P[Base1Centre].x);
    Cylinder1FrontSlope = (P[Top1Centre].z - P[Base1Centre].z) / (P[Top1Centre].x - P[Base1Centre].x);
    Cylinder2PlanSlope = (P[Top2Centre].y - P[Base2Centre].y) / (P[Top2Centre].x - P[Base2Centre].x);
    Cylinder2FrontSlope = (P[Top2Centre].z - P[Base2Centre].z) / (P[Top2Centre].x - P[Base2Centre].x);
    // The contour points of each rim: its centre and the points A and B.
    struct Rim {
        int centre, a, b;
    };
    for (const Rim& r : {Rim{Base1Centre, Base1A, Base1B}, Rim{Top1Centre, Top1A, Top1B}}) {
        const Crossings rimEnds = IntersectLineEllipse(P[r.centre].x, P[r.centre].y, A1, B1, P[r.centre].x,
                                                       P[r.centre].y, -1 / Cylinder1PlanSlope);
        P[r.a].x = rimEnds.a.x, P[r.a].y = rimEnds.a.y;
        P[r.b].x = rimEnds.b.x, P[r.b].y = rimEnds.b.y;
    }
    for (const Rim& r : {Rim{Top2Centre, Top2A, Top2B}, Rim{Base2Centre, Base2A, Base2B}}) {
        const Crossings rimEnds = PointsAlong({P[r.centre].x, P[r.centre].y}, -1 / Cylinder2PlanSlope, R2);
        P[r.a].x = rimEnds.a.x, P[r.a].y = rimEnds.a.y;
        P[r.b].x = rimEnds.b.x, P[r.b].y = rimEnds.b.y;
    }
    const Pt contourCross = IntersectLines({P[Top2B].x, P[Top2B].y}, Cylinder2PlanSlope, {P[Base1B].x, P[Base1B].y},
                                           Cylinder1PlanSlope);
    P[ContourCross].x = contourCross.x, P[ContourCross].y = contourCross.y;
    const Crossings top1Cross = IntersectLineEllipse(P[Top1Centre].x, P[Top1Centre].y, A1, B1, P[Top2B].x, P[Top2B].y,
                                                     Cylinder2PlanSlope);
    P[Top1Cross].x = top1Cross.a.x, P[Top1Cross].y = top1Cross.a.y;
    DrawCylinders();
    Text10_14Page1();
}

void PointLViews() {
    P[PointL].x = 197, P[PointL].z = AxisY - 80, P[PointL].y = AxisY + 220;
    RedDotsInBothViews(PointL);
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    LabelInView(PointL, Frontal, -24, -14, "L''");
    LabelInView(PointL, Horizontal, -23, 1, "L'");
    ReleaseFont();
}

void GeneratorLinesThroughL() {
    P[TraceK1].x = P[PointL].x + (AxisY - P[PointL].z) / Cylinder1FrontSlope;
    P[TraceK2].x = P[PointL].x + (AxisY - P[PointL].z) / Cylinder2FrontSlope;
    Select(ThickPen(Purple));
    d.Line(Pt{P[PointL].x, P[PointL].z}, Pt{P[TraceK1].x, AxisY});
    d.Line(Pt{P[PointL].x, P[PointL].z}, Pt{P[TraceK2].x, AxisY});
    d.RedDot(PointInView(TraceK1, Foot));
    d.RedDot(PointInView(TraceK2, Foot));
    d.RedDot(PointInView(PointL, Frontal));
    d.Dots(ThinPen(White), ColorBrush(White), {Pt{P[TraceK2].x + 6, AxisY - 12}}, 12);
    LabelFont(20, Times, Italic);
    LabelInView(TraceK1, Foot, -18, -25, "K''");
    LabelInView(TraceK2, Foot, -2, -25, "K''");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    LabelInView(TraceK1, Foot, -6, -16, "1");
    LabelInView(TraceK2, Foot, 10, -16, "2");
    ReleaseFont();
}

void TracesOfLinesThroughL() {
    P[TraceK1].y = P[PointL].y + (P[TraceK1].x - P[PointL].x) * Cylinder1PlanSlope;
    P[TraceK2].y = P[PointL].y + (P[TraceK2].x - P[PointL].x) * Cylinder2PlanSlope;
    TraceSlope = (P[TraceK2].y - P[TraceK1].y) / (P[TraceK2].x - P[TraceK1].x);
    Select(ThickPen(Green));
    FootLink(TraceK1);
    FootLink(TraceK2);
    Select(ThickPen(Purple));
    HSegment(PointL, TraceK1);
    HSegment(PointL, TraceK2);
    for (int k : {17, 18}) {
        d.RedDot(PointInView(k, Horizontal));
        d.RedDot(PointInView(k, Foot));
    }
    d.RedDot(PointInView(PointL, Horizontal));
    LabelFont(20, Times, Italic);
    LabelInView(TraceK1, Horizontal, 4, -24, "K'");
    LabelInView(TraceK2, Horizontal, 6, -24, "K'");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    LabelInView(TraceK1, Horizontal, 16, -15, "1");
    LabelInView(TraceK2, Horizontal, 18, -15, "2");
    ReleaseFont();
}

// Twice: the trace drawn, then its links erased.
void DirectingPlaneTrace() {
    if (StepRepeat() == 0) {
        Select(ThickPen(Purple));
        HSegment(TraceK1, TraceK2);
        d.Line(Pt{P[TraceK1].x, AxisY}, Pt{P[TraceK2].x, AxisY});
    } else {
        Select(ThickPen(White));
        FootLink(TraceK1);
        FootLink(TraceK2);
    }
    for (int k : {17, 18}) {
        d.RedDot(PointInView(k, Horizontal));
        d.RedDot(PointInView(k, Foot));
    }
}

void LimitingPlanes() {
    LimitingPoints();
    TraceSpacing = 0.2 * (P[Limit2Touch].y - P[Limit1Touch].y);
    FirstTraceY = TraceY = P[Limit1Touch].y;
    LastTraceY = P[Limit2Touch].y;
    const Crossings limit1OnBase1 = IntersectLineEllipse(P[Base1Centre].x, P[Base1Centre].y, A1, B1, P[Limit1Touch].x,
                                                         P[Limit1Touch].y, TraceSlope);
    P[Limit1Point1].x = limit1OnBase1.b.x, P[Limit1Point1].y = limit1OnBase1.b.y;
    P[Limit1Point2].x = limit1OnBase1.a.x, P[Limit1Point2].y = limit1OnBase1.a.y;
    const Crossings limit2OnBase1 = IntersectLineEllipse(P[Base1Centre].x, P[Base1Centre].y, A1, B1, P[Limit2Touch].x,
                                                         P[Limit2Touch].y, TraceSlope);
    P[Limit2Point1].x = limit2OnBase1.b.x, P[Limit2Point1].y = limit2OnBase1.b.y;
    P[Limit2Point2].x = limit2OnBase1.a.x, P[Limit2Point2].y = limit2OnBase1.a.y;
    LimitingTraces();
    FirstLimitingMarks();
    Text10_14Page2();
}

void LimitingTracesClean() {
    d.Set(TraceM, P[TraceK1].x + 65, AxisY + 285);
    P[TraceMEnd].x = P[TraceK2].x + 155;
    P[TraceMEnd].y = P[TraceM].y + (P[TraceMEnd].x - P[TraceM].x) * TraceSlope;
    WhiteToBottomEdge(0, 0, DrawingRight);
    DrawCylinders();
    Select(ThickPen(Purple));
    HSegment(TraceM, TraceMEnd);
    LimitingTraces();
    FirstLimitingMarks();
    LabelFont(21, Times, Italic);
    LabelInView(TraceMEnd, Horizontal, -40, -22, "m'");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    LabelInView(TraceMEnd, Horizontal, -25, -13, "0");
    ReleaseFont();
}

void LimitingGeneratorsFront() {
    LimitingGenerators(Limit1Point1, Limit1Point2, Limit1Touch, Limit1Top1, Limit1Top2, Limit1TouchTop);
    PointNumbers({{Limit1Point1, Foot, -15, -18, "1''"},
                  {Limit1Point2, Foot, -15, -18, "2''"},
                  {Limit1Touch, Foot, -2, -18, "3''"}});
}

// Once a limiting plane: the first, then the second.
void LimitingCrossings() {
    const bool first = StepRepeat() == 0;
    if (first) {
        CrossGenerators(Run1Start, Limit1Point1, Limit1Touch);
        CrossGenerators(Run2Start, Limit1Point2, Limit1Touch);
    } else {
        CrossGenerators(Run1End, Limit2Point1, Limit2Touch);
        CrossGenerators(Run2End, Limit2Point2, Limit2Touch);
    }
    RedDotsInBothViews(first ? Run1Start : Run1End);
    RedDotsInBothViews(first ? Run2Start : Run2End);
}

void LimitingPointsShown() {
    RedrawCylinders();
    RedDotsInBothViews(Run1Start);
    RedDotsInBothViews(Run2Start);
    BothPages();
}

void PlanesBetweenLimits() {
    // Three presses a plane k, from 1 on.
    const int press = StepRepeat();
    const int k = press / 3 + 1;
    const int phase = press % 3;
    if (phase == 0) {
        PlaneTrace(k);
    } else if (phase == 1) {
        PlanePoints(k);
    } else {
        RedrawCylinders();
        PointsSoFar(k);
        BothPages();
    }
}

void LastLimitingGenerators() {
    LimitingGenerators(Limit2Point1, Limit2Point2, Limit2Touch, Limit2Top1, Limit2Top2, Limit2TouchTop);
    PointNumbers({{Limit2Point1, Horizontal, 6, -20, "1'"},
                  {Limit2Point2, Horizontal, -14, -18, "2'"},
                  {Limit2Touch, Horizontal, 6, -19, "3'"},
                  {Limit2Point1, Foot, 13, -18, "1''"},
                  {Limit2Point2, Foot, -14, -18, "2''"},
                  {Limit2Touch, Foot, 3, -18, "3''"}});
}

void AllPointsClean() {
    ClearScreen();
    DrawCylinders();
    PointsSoFar(5);
    RedDotsInBothViews(Run1End, 2);
    RedDotsInBothViews(Run2End, 2);
    BothPages();
}

void LineWithVisibility() {
    SampleCylinderSection();
    DrawVisibility();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCylinders, PointLViews, GeneratorLinesThroughL, TracesOfLinesThroughL, DirectingPlaneTrace, DirectingPlaneTrace,
    LimitingPlanes, LimitingTracesClean, LimitingGeneratorsFront, LimitingCrossings, LimitingPointsShown, PlanesBetweenLimits,
    PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits,
    PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits, PlanesBetweenLimits,
    PlanesBetweenLimits, PlanesBetweenLimits, LastLimitingGenerators, LimitingCrossings, AllPointsClean, LineWithVisibility
};
// clang-format on

}  // namespace

void Illustration10_14() { RunStep(Steps); }

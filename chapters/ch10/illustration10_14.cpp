// Illustration 10.14: the line of intersection of two oblique cylinders
// standing on the horizontal plane, by auxiliary planes parallel to the
// generators of both.  Two lines through a point L parallel to the two sets
// of generators span the directing plane; the traces of the auxiliary planes
// run parallel to its trace.  Each plane cuts both cylinders along
// generators, whose crossings are points of the line.  Two limiting planes
// touch the second cylinder; five planes between them are shown, then the
// whole line from a dense sweep, with its visibility.
//
// The point table holds design units (x in tx, frontal y in tz, horizontal
// y in ty); everything is scaled when it is drawn.  The dense line is kept
// in device pixels.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

namespace ill10_14 {
// The slope of the directing plane's trace, which every auxiliary plane's
// trace follows.
double TraceSlope = 0;
// The auxiliary plane shown or solved last: where its trace crosses the
// vertical through point 25, the spacing of the traces, and the traces of
// the two limiting planes there.
double TraceY = 0, TraceSpacing = 0, FirstTraceY = 0, LastTraceY = 0;
std::array<SectionChain, 4> ChainLines;
}  // namespace ill10_14

using namespace ill10_14;

namespace {

// The point table's entries: the centres of the first cylinder's lower base
// and top (ty plan, tz front), its contour points on them (A, B); where the
// contours cross in the plan and where the second contour meets the first
// top; the trace m of the directing plane (its start and end); the centres
// of the second cylinder's top and base and its contour points on them; L
// and the traces K1, K2 of the lines through it; the points 1', 2' of the
// two limiting planes and the points 3' where they touch; the points 1' to
// 4' of the plane shown last.
enum : int {
    Base1Centre,
    Top1Centre,
    Base1A,
    Base1B,
    Top1A,
    Top1B,
    ContourCross,
    Top1Cross,
    TraceM,
    TraceMEnd,
    Top2Centre,
    Base2Centre,
    Top2A,
    Top2B,
    Base2A,
    Base2B,
    PointL,
    TraceK1,
    TraceK2,
    Limit1Point1 = 20,
    Limit1Point2,
    Limit2Point1,
    Limit2Point2,
    Limit1Touch = 25,
    Limit2Touch,
    // The upper ends of the limiting planes' generators.
    Limit1Top1 = 30,
    Limit1Top2,
    Limit2Top1,
    Limit2Top2,
    Limit1TouchTop = 35,
    Limit2TouchTop,
    Plane1 = 50,
    Plane2,
    Plane3 = 70,
    Plane4,
    // The runs of the line's points the planes give: from the first limiting
    // plane's crossings on, two slots a plane, to the second's.
    Run1Start = 100,
    Run1End = 120,
    Run2Start = 150,
    Run2End = 170,
};

void DrawCylinders();
void LimitingPoints();

// The directions of the two cylinders' generators in the plan and in the
// front view.
double Cylinder1PlanSlope = 0, Cylinder1FrontSlope = 0, Cylinder2PlanSlope = 0, Cylinder2FrontSlope = 0;

// The semi-axes A1, B1 of the first cylinder's base ellipse and the radius
// R2 of the second cylinder's base circle, design units.
constexpr double A1 = 82, B1 = 70, R2 = 60;

// Marks at slot k: frontal view, horizontal view, or the foot on the axis.
enum View { Frontal, Horizontal, Foot };
double ViewY(int k, View v) { return v == Frontal ? tz[k] : v == Horizontal ? ty[k] : OriginY; }

// Point k in the view, in device pixels.
Pt PointInView(int k, View v) { return Pt{Sx(tx[k]), Sy(ViewY(k, v))}; }
void RedDotsInBothViews(int k, double r = 3) {
    RedDot(PointInView(k, Frontal), r);
    RedDot(PointInView(k, Horizontal), r);
}
void HollowDotInView(int k, View v) { Dots(ThinPen(Red), ColorBrush(White), {PointInView(k, v)}, 3); }
void HSegment(int a, int b) { Line(Dev(tx[a], ty[a]), Dev(tx[b], ty[b])); }
void FootLink(int k) { Line(Dev(tx[k], ty[k]), Dev(tx[k], OriginY)); }

void LabelInView(int k, View v, double dx, double dy, const char* text) {
    Label(Sx(tx[k]), Sy(ViewY(k, v)), dx, dy, text);
}
struct SlotLabel {
    int slot;
    View view;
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
    const Pt generatorsCross = IntersectLines({tx[a], OriginY}, Cylinder1FrontSlope, {tx[b], OriginY},
                                              Cylinder2FrontSlope);
    return {generatorsCross.x, generatorsCross.y, ty[a] + (generatorsCross.x - tx[a]) * Cylinder1PlanSlope};
}
void CrossGenerators(int s, int a, int b) {
    const SpacePoint p = Crossing(a, b);
    tx[s] = p.x, tz[s] = p.front, ty[s] = p.plan;
}

// The auxiliary plane whose trace crosses x = tx[Limit1Touch] at TraceY: its
// points on the first base (50 below 51) and on the second (70 below 71).
void CutBases() {
    const Crossings traceOnBase1 = IntersectLineEllipse(tx[Base1Centre], ty[Base1Centre], A1, B1, tx[Limit1Touch],
                                                        TraceY, TraceSlope);
    tx[Plane1] = traceOnBase1.b.x, ty[Plane1] = traceOnBase1.b.y;
    tx[Plane2] = traceOnBase1.a.x, ty[Plane2] = traceOnBase1.a.y;
    const Crossings traceOnBase2 = IntersectLineEllipse(tx[Base2Centre], ty[Base2Centre], R2, R2, tx[Limit1Touch],
                                                        TraceY, TraceSlope);
    tx[Plane3] = traceOnBase2.b.x, ty[Plane3] = traceOnBase2.b.y;
    tx[Plane4] = traceOnBase2.a.x, ty[Plane4] = traceOnBase2.a.y;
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
    const double x = tx[k] + tx[to] - tx[from], y = ty[k] + ty[to] - ty[from];
    if (top > 0) tx[top] = x, ty[top] = y;
    Line(Dev(tx[k], ty[k]), Dev(x, y));
    Line(Dev(tx[k], OriginY), Dev(x, tz[Top1Centre]));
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
    chain.front[i] = {Trunc(Sx(p.x)), Trunc(Sy(p.front))};
    chain.plan[i] = {Trunc(Sx(p.x)), Trunc(Sy(p.plan))};
}
SpacePoint SlotPoint(int s) { return {tx[s], tz[s], ty[s]}; }

// The four chains of crossings: point 1 x point 3, point 2 x point 3,
// point 1 x point 4, point 2 x point 4, and the slots of their end points.
struct Chain {
    SectionChain& line;
    int a, b, first, last;
};
const Chain Chains[4] = {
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
        for (const Chain& c : Chains) StoreSectionPoint(c.line, i, Crossing(c.a, c.b));
    }
    for (const Chain& c : Chains) {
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
            Line(Dev(o.x1 + (o.x2 - o.x1) * from, o.y1 + (o.y2 - o.y1) * from),
                 Dev(o.x1 + (o.x2 - o.x1) * to, o.y1 + (o.y2 - o.y1) * to));
        from = to;
        isSolid = !isSolid;
    }
}

// Small marks of the finished line in both views, current pen and brush.
void TwoViewMarksAt(int s) {
    DrawCircle(Sx(tx[s]), Sy(tz[s]), 2 * ScaleY);
    DrawCircle(Sx(tx[s]), Sy(ty[s]), 2 * ScaleY);
}

void DrawVisibility() {
    const Outline outlines[6] = {
        {tx[Base1Centre] - A1, tz[Base1Centre], tx[Top1Centre] - A1, tz[Top1Centre], true, {0.58, 0.87}, 2},
        {tx[Base1Centre] + A1, tz[Base1Centre], tx[Top1Centre] + A1, tz[Top1Centre], true, {0.2, 0.48}, 2},
        {tx[Top2Centre] - R2, tz[Top2Centre], tx[Base2Centre] - R2, tz[Base2Centre], true, {0.42, 0.8}, 2},
        // The right outline of the second cylinder leaves the first one
        // about a seventh of the way down from its upper base.
        {tx[Top2Centre] + R2, tz[Top2Centre], tx[Base2Centre] + R2, tz[Base2Centre], true, {0.14, 0.52}, 2},
        {tx[Base2A], ty[Base2A], tx[Top2A], ty[Top2A], true, {0.36, 0.586}, 2},
        {tx[Base1B], ty[Base1B], tx[Top1B], ty[Top1B], false, {0.73}, 1},
    };
    Select(ThickPen(White));
    for (const Outline& o : outlines) Line(Dev(o.x1, o.y1), Dev(o.x2, o.y2));
    Select(ThickPen(DarkBlue));
    for (const Outline& o : outlines) OutlinePieces(o, true);
    // Each chain's front view is visible up to its point 100, the first
    // chain's plan up to point 10 and the third's up to point 160.
    for (const SectionChain& c : ChainLines) DrawPointPath(c.front.data(), 101);
    DrawPointPath(ChainLines[0].plan.data(), 11);
    DrawPointPath(ChainLines[2].plan.data(), 161);
    Select(DashedPen(Blue));
    for (const Outline& o : outlines) OutlinePieces(o, false);
    DrawPointPath(ChainLines[3].plan);
    DrawPointPath(ChainLines[1].plan);
    DrawPointPath(&ChainLines[2].plan[160], DensePlanes + 2 - 160);
    DrawPointPath(&ChainLines[0].plan[10], DensePlanes + 2 - 10);
    for (const SectionChain& c : ChainLines) DrawPointPath(&c.front[100], DensePlanes + 2 - 100);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int s = 100; s <= 110; ++s) TwoViewMarksAt(s);
    for (int s = 150; s <= 160; ++s) TwoViewMarksAt(s);
    TwoViewMarksAt(120);
    TwoViewMarksAt(170);
    Select(AxisPen);
    HSegment(Base1Centre, Top1Centre);
    HSegment(Top2Centre, Base2Centre);
    Line(Dev(tx[Base1Centre], tz[Base1Centre]), Dev(tx[Top1Centre], tz[Top1Centre]));
    Line(Dev(tx[Top2Centre], tz[Top2Centre]), Dev(tx[Base2Centre], tz[Base2Centre]));
    Select(ThinPen(Black));
    for (int k : {0, 1, 10, 11}) {
        Line(Dev(tx[k] - 5, ty[k]), Dev(tx[k] + 5, ty[k]));
        Line(Dev(tx[k], ty[k] - 5), Dev(tx[k], ty[k] + 5));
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
    Line(Dev(0, OriginY), Dev(OriginX, OriginY));
    const double k1 = -1 / Cylinder1PlanSlope, k2 = -1 / Cylinder2PlanSlope;
    Select(ThickPen(DarkBlue));
    // First cylinder: the lower base's far half, the upper base, the frontal
    // parallelogram and the horizontal outlines.
    DrawEllipseArcBetweenSlopes(Sx(tx[Base1Centre]), Sy(ty[Base1Centre]), Sx(A1), Sy(B1), k1, k1, FirstToSecond);
    EllipseOutline({Sx(tx[Top1Centre]), Sy(ty[Top1Centre])}, Sx(A1), Sy(B1));
    const double first[] = {Sx(tx[Base1Centre] - A1), Sy(tz[Base1Centre]),     Sx(tx[Top1Centre] - A1),
                            Sy(tz[Top1Centre]),       Sx(tx[Top1Centre] + A1), Sy(tz[Top1Centre]),
                            Sx(tx[Base1Centre] + A1), Sy(tz[Base1Centre]),     Sx(tx[Base1Centre] - A1),
                            Sy(tz[Base1Centre])};
    DrawPath(first, 5);
    HSegment(Base1A, Top1A);
    HSegment(Base1B, Top1B);
    // Second cylinder.
    DrawEllipseArcBetweenSlopes(Sx(tx[Base2Centre]), Sy(ty[Base2Centre]), Sx(R2), Sy(R2), k2, k2, SecondToFirst);
    EllipseOutline({Sx(tx[Top2Centre]), Sy(ty[Top2Centre])}, Sx(R2), Sy(R2));
    const double second[] = {Sx(tx[Base2Centre] - R2), Sy(tz[Base2Centre]),     Sx(tx[Top2Centre] - R2),
                             Sy(tz[Top2Centre]),       Sx(tx[Top2Centre] + R2), Sy(tz[Top2Centre]),
                             Sx(tx[Base2Centre] + R2), Sy(tz[Base2Centre]),     Sx(tx[Base2Centre] - R2),
                             Sy(tz[Base2Centre])};
    DrawPath(second, 5);
    HSegment(Top2A, Base2A);
    HSegment(Top2B, ContourCross);
    HSegment(Base2B, Top1Cross);
    // Hidden: the outline under the first cylinder and the near halves of
    // the lower bases.
    Select(DashedPen(Blue));
    HSegment(ContourCross, Top1Cross);
    DrawEllipseArcBetweenSlopes(Sx(tx[Base1Centre]), Sy(ty[Base1Centre]), Sx(A1), Sy(B1), k1, k1, SecondToFirst);
    DrawEllipseArcBetweenSlopes(Sx(tx[Base2Centre]), Sy(ty[Base2Centre]), Sx(R2), Sy(R2), k2, k2, FirstToSecond);
}

void LimitingPoints() {
    const Crossings slopePoints = EllipsePointsWithSlope(tx[Base2Centre], ty[Base2Centre], R2, R2, TraceSlope);
    tx[Limit1Touch] = slopePoints.a.x, ty[Limit1Touch] = slopePoints.a.y;
    tx[Limit2Touch] = slopePoints.b.x, ty[Limit2Touch] = slopePoints.b.y;
    tz[Limit1Touch] = tz[Limit2Touch] = OriginY;
}

void GivenCylinders() {
    SetCaption("10.14  Два  цилиндра");
    OriginY = 260;
    OriginX = 455;
    tx[Base1Centre] = 145, ty[Base1Centre] = 352, tz[Base1Centre] = OriginY;
    tx[Top1Centre] = 280, ty[Top1Centre] = 460, tz[Top1Centre] = 10;
    tx[Top2Centre] = 80, ty[Top2Centre] = 485, tz[Top2Centre] = tz[Top1Centre];
    tx[Base2Centre] = 370, ty[Base2Centre] = 330, tz[Base2Centre] = OriginY;
    Cylinder1PlanSlope = (ty[Top1Centre] - ty[Base1Centre]) / (tx[Top1Centre] - tx[Base1Centre]);
    Cylinder1FrontSlope = (tz[Top1Centre] - tz[Base1Centre]) / (tx[Top1Centre] - tx[Base1Centre]);
    Cylinder2PlanSlope = (ty[Top2Centre] - ty[Base2Centre]) / (tx[Top2Centre] - tx[Base2Centre]);
    Cylinder2FrontSlope = (tz[Top2Centre] - tz[Base2Centre]) / (tx[Top2Centre] - tx[Base2Centre]);
    for (int c : {0, 1}) {
        const Crossings rimEnds = IntersectLineEllipse(tx[c], ty[c], A1, B1, tx[c], ty[c], -1 / Cylinder1PlanSlope);
        tx[Base1A + 2 * c] = rimEnds.a.x, ty[Base1A + 2 * c] = rimEnds.a.y;
        tx[Base1B + 2 * c] = rimEnds.b.x, ty[Base1B + 2 * c] = rimEnds.b.y;
    }
    for (int c : {0, 1}) {
        const int centre = c == 0 ? Top2Centre : Base2Centre;
        const Crossings rimEnds = PointsAlong({tx[centre], ty[centre]}, -1 / Cylinder2PlanSlope, R2);
        tx[Top2A + 2 * c] = rimEnds.a.x, ty[Top2A + 2 * c] = rimEnds.a.y;
        tx[Top2B + 2 * c] = rimEnds.b.x, ty[Top2B + 2 * c] = rimEnds.b.y;
    }
    const Pt contourCross = IntersectLines({tx[Top2B], ty[Top2B]}, Cylinder2PlanSlope, {tx[Base1B], ty[Base1B]},
                                           Cylinder1PlanSlope);
    tx[ContourCross] = contourCross.x, ty[ContourCross] = contourCross.y;
    const Crossings top1Cross = IntersectLineEllipse(tx[Top1Centre], ty[Top1Centre], A1, B1, tx[Top2B], ty[Top2B],
                                                     Cylinder2PlanSlope);
    tx[Top1Cross] = top1Cross.a.x, ty[Top1Cross] = top1Cross.a.y;
    DrawCylinders();
    Text10_14Page1();
}

void PointLViews() {
    tx[PointL] = 197, tz[PointL] = OriginY - 80, ty[PointL] = OriginY + 220;
    RedDotsInBothViews(PointL);
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    LabelInView(PointL, Frontal, -24, -14, "L''");
    LabelInView(PointL, Horizontal, -23, 1, "L'");
    ReleaseFont();
}

void GeneratorLinesThroughL() {
    tx[TraceK1] = tx[PointL] + (OriginY - tz[PointL]) / Cylinder1FrontSlope;
    tx[TraceK2] = tx[PointL] + (OriginY - tz[PointL]) / Cylinder2FrontSlope;
    Select(ThickPen(Purple));
    Line(Dev(tx[PointL], tz[PointL]), Dev(tx[TraceK1], OriginY));
    Line(Dev(tx[PointL], tz[PointL]), Dev(tx[TraceK2], OriginY));
    RedDot(PointInView(TraceK1, Foot));
    RedDot(PointInView(TraceK2, Foot));
    RedDot(PointInView(PointL, Frontal));
    Dots(ThinPen(White), ColorBrush(White), {{Sx(tx[TraceK2] + 6), Sy(OriginY - 12)}}, 12);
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
    ty[TraceK1] = ty[PointL] + (tx[TraceK1] - tx[PointL]) * Cylinder1PlanSlope;
    ty[TraceK2] = ty[PointL] + (tx[TraceK2] - tx[PointL]) * Cylinder2PlanSlope;
    TraceSlope = (ty[TraceK2] - ty[TraceK1]) / (tx[TraceK2] - tx[TraceK1]);
    Select(ThickPen(Green));
    FootLink(TraceK1);
    FootLink(TraceK2);
    Select(ThickPen(Purple));
    HSegment(PointL, TraceK1);
    HSegment(PointL, TraceK2);
    for (int k : {17, 18}) {
        RedDot(PointInView(k, Horizontal));
        RedDot(PointInView(k, Foot));
    }
    RedDot(PointInView(PointL, Horizontal));
    LabelFont(20, Times, Italic);
    LabelInView(TraceK1, Horizontal, 4, -24, "K'");
    LabelInView(TraceK2, Horizontal, 6, -24, "K'");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    LabelInView(TraceK1, Horizontal, 16, -15, "1");
    LabelInView(TraceK2, Horizontal, 18, -15, "2");
    ReleaseFont();
}

void DirectingPlaneTrace() {
    const int step = StepIndex;
    if (step == 4) {
        Select(ThickPen(Purple));
        HSegment(TraceK1, TraceK2);
        Line(Dev(tx[TraceK1], OriginY), Dev(tx[TraceK2], OriginY));
    } else {
        Select(ThickPen(White));
        FootLink(TraceK1);
        FootLink(TraceK2);
    }
    for (int k : {17, 18}) {
        RedDot(PointInView(k, Horizontal));
        RedDot(PointInView(k, Foot));
    }
}

void LimitingPlanes() {
    LimitingPoints();
    TraceSpacing = 0.2 * (ty[Limit2Touch] - ty[Limit1Touch]);
    FirstTraceY = TraceY = ty[Limit1Touch];
    LastTraceY = ty[Limit2Touch];
    const Crossings limit1OnBase1 = IntersectLineEllipse(tx[Base1Centre], ty[Base1Centre], A1, B1, tx[Limit1Touch],
                                                         ty[Limit1Touch], TraceSlope);
    tx[Limit1Point1] = limit1OnBase1.b.x, ty[Limit1Point1] = limit1OnBase1.b.y;
    tx[Limit1Point2] = limit1OnBase1.a.x, ty[Limit1Point2] = limit1OnBase1.a.y;
    const Crossings limit2OnBase1 = IntersectLineEllipse(tx[Base1Centre], ty[Base1Centre], A1, B1, tx[Limit2Touch],
                                                         ty[Limit2Touch], TraceSlope);
    tx[Limit2Point1] = limit2OnBase1.b.x, ty[Limit2Point1] = limit2OnBase1.b.y;
    tx[Limit2Point2] = limit2OnBase1.a.x, ty[Limit2Point2] = limit2OnBase1.a.y;
    LimitingTraces();
    FirstLimitingMarks();
    Text10_14Page2();
}

void LimitingTracesClean() {
    tx[TraceM] = tx[TraceK1] + 65;
    ty[TraceM] = OriginY + 285;
    tx[TraceMEnd] = tx[TraceK2] + 155;
    ty[TraceMEnd] = ty[TraceM] + (tx[TraceMEnd] - tx[TraceM]) * TraceSlope;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(Sx(OriginX)), ScreenHeight);
    DrawCylinders();
    Select(ThickPen(Purple));
    HSegment(TraceM, TraceMEnd);
    LimitingTraces();
    FirstLimitingMarks();
    LabelFont(21, Times, Italic);
    LabelInView(TraceMEnd, Horizontal, -40, -22, "m '");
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

void LimitingCrossings() {
    const int step = StepIndex;
    if (step == 9) {
        CrossGenerators(Run1Start, Limit1Point1, Limit1Touch);
        CrossGenerators(Run2Start, Limit1Point2, Limit1Touch);
    } else {
        CrossGenerators(Run1End, Limit2Point1, Limit2Touch);
        CrossGenerators(Run2End, Limit2Point2, Limit2Touch);
    }
    RedDotsInBothViews(step == 9 ? Run1Start : Run1End);
    RedDotsInBothViews(step == 9 ? Run2Start : Run2End);
}

void LimitingPointsShown() {
    RedrawCylinders();
    RedDotsInBothViews(Run1Start);
    RedDotsInBothViews(Run2Start);
    BothPages();
}

void PlanesBetweenLimits() {
    const int step = StepIndex;
    const int k = (step - 8) / 3;
    const int phase = (step - 11) % 3;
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

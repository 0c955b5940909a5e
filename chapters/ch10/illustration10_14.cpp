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
// y in ty); everything is scaled when it is drawn.  The dense line lies in
// PolyBuf in device pixels.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

namespace {

// The directions of the two cylinders' generators in the plan and in the
// front view; the slope of the directing plane's trace, which every
// auxiliary plane's trace follows.
double Cylinder1PlanSlope = 0, Cylinder1FrontSlope = 0, Cylinder2PlanSlope = 0, Cylinder2FrontSlope = 0;
double TraceSlope = 0;
// The auxiliary plane shown or solved last: where its trace crosses the
// vertical through point 25, the spacing of the traces, and the traces of
// the two limiting planes there.
double TraceY = 0, TraceSpacing = 0, FirstTraceY = 0, LastTraceY = 0;

constexpr int DensePlanes = 182;
constexpr int ChainLength = 370;   // 185 points a chain
constexpr double A1 = 82, B1 = 70, R2 = 60;

// Marks at slot k: frontal view, horizontal view, or the foot on the axis.
enum View { Frontal, Horizontal, Foot };
double ViewY(int k, View v) { return v == Frontal ? tz[k] : v == Horizontal ? ty[k] : OriginY; }

// The kit's RedDot at point k of the view.
void RedDotInView(int k, View v, double r = 3) { RedDot(Pt{Sx(tx[k]), Sy(ViewY(k, v))}, r); }
void RedDotsInBothViews(int k, double r = 3) {
    RedDotInView(k, Frontal, r);
    RedDotInView(k, Horizontal, r);
}
void HollowDotInView(int k, View v) { Dots(ThinPen(9), ColorBrush(14), {{Sx(tx[k]), Sy(ViewY(k, v))}}, 3); }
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
    LabelFont(16, 0, 0);
    for (const SlotLabel& l : labels) LabelInView(l.slot, l.view, l.dx, l.dy, l.text);
    ReleaseFont();
}

// The crossing of the frontal generator of the first cylinder through base
// point a with that of the second through base point b, into slot s.
struct SpacePoint {
    double x, front, plan;
};
SpacePoint Crossing(int a, int b) {
    IntersectLines(tx[a], OriginY, Cylinder1FrontSlope, tx[b], OriginY, Cylinder2FrontSlope);
    return {LineIsectX, LineIsectY, ty[a] + (LineIsectX - tx[a]) * Cylinder1PlanSlope};
}
void CrossGenerators(int s, int a, int b) {
    const SpacePoint p = Crossing(a, b);
    tx[s] = p.x, tz[s] = p.front, ty[s] = p.plan;
}

// The auxiliary plane whose trace crosses x = tx[25] at TraceY: its
// points on the first base (50 below 51) and on the second (70 below 71).
void CutBases() {
    IntersectLineEllipse(tx[0], ty[0], A1, B1, tx[25], TraceY, TraceSlope);
    tx[50] = IsectBX, ty[50] = IsectBY;
    tx[51] = IsectAX, ty[51] = IsectAY;
    IntersectLineEllipse(tx[11], ty[11], R2, R2, tx[25], TraceY, TraceSlope);
    tx[70] = IsectBX, ty[70] = IsectBY;
    tx[71] = IsectAX, ty[71] = IsectAY;
}

void LimitingTraces() {
    Select(ThickPen(5));
    HSegment(20, 25);
    HSegment(22, 26);
}

void RedrawCylinders() {
    ClearScreen();
    DrawCylinders10_14();
    LimitingTraces();
}

void FirstLimitingMarks() {
    for (int k : {25, 26, 20, 21, 22, 23}) HollowDotInView(k, Horizontal);
    PointNumbers({{20, Horizontal, -15, -15, "1'"}, {21, Horizontal, 5, -18, "2'"}, {25, Horizontal, -5, 3, "3'"}});
}

// The generator through base point k in both views, up to the upper
// bases' height: shifted by the first cylinder's axis (from slot 0 to 1)
// or the second's (from 11 to 10).  Its upper end goes to slot `top` when
// that is not 0.
void GeneratorThrough(int k, int from, int to, int top) {
    const double x = tx[k] + tx[to] - tx[from], y = ty[k] + ty[to] - ty[from];
    if (top > 0) tx[top] = x, ty[top] = y;
    Line(Dev(tx[k], ty[k]), Dev(x, y));
    Line(Dev(tx[k], OriginY), Dev(x, tz[1]));
}
void FirstGenerator(int k, int top = 0) { GeneratorThrough(k, 0, 1, top); }
void SecondGenerator(int k, int top = 0) { GeneratorThrough(k, 11, 10, top); }

// A limiting plane's generators (through a and b on the first base, c on
// the second), their link lines and marks.
void LimitingGenerators(int a, int b, int c, int ta, int tb, int tc) {
    Select(ThickPen(6));
    FirstGenerator(a, ta);
    FirstGenerator(b, tb);
    SecondGenerator(c, tc);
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
const PlaneLabels PlaneOffsets[5] = {
    {{-15, -12}, {5, -18}, {3, 3}, {5, -15}, {-25, -18}},
    {{-15, -12}, {6, -18}, {3, 3}, {5, -15}, {-30, -18}},
    {{-15, -12}, {-13, 2}, {6, 2}, {5, -15}, {-32, -16}},
    {{-18, -10}, {6, -18}, {6, -17}, {7, -14}, {-32, -15}},
    {{-10, -23}, {-14, -16}, {6, -17}, {7, -4}, {-32, -15}},
};

void PlaneTrace(int k) {
    if (k == 2) TraceSpacing -= 12;
    if (k == 3) TraceSpacing += 12;
    TraceY += TraceSpacing;
    CutBases();
    Select(ThickPen(9));
    HSegment(50, 71);
    for (int s : {50, 51, 70, 71}) HollowDotInView(s, Horizontal);
    const PlaneLabels& o = PlaneOffsets[k - 1];
    PointNumbers({{50, Horizontal, o.d1[0], o.d1[1], "1'"},
                  {51, Horizontal, o.d2[0], o.d2[1], "2'"},
                  {70, Horizontal, o.d3[0], o.d3[1], "3'"},
                  {71, Horizontal, o.d4[0], o.d4[1], "4'"}});
}

void PlanePoints(int k) {
    CrossGenerators(99 + 2 * k, 50, 70);
    CrossGenerators(149 + 2 * k, 51, 70);
    CrossGenerators(100 + 2 * k, 50, 71);
    CrossGenerators(150 + 2 * k, 51, 71);
    Select(EmeraldPen);
    for (int s : {50, 51, 70, 71}) FootLink(s);
    Select(ThickPen(6));
    FirstGenerator(50);
    FirstGenerator(51);
    SecondGenerator(70);
    SecondGenerator(71);
    for (int s : {50, 51, 70, 71}) {
        HollowDotInView(s, Horizontal);
        HollowDotInView(s, Foot);
    }
    for (int s : {99 + 2 * k, 149 + 2 * k, 100 + 2 * k, 150 + 2 * k}) RedDotsInBothViews(s);
    const PlaneLabels& o = PlaneOffsets[k - 1];
    PointNumbers({{50, Foot, 13, -18, "1''"},
                  {51, Foot, -14, -18, "2''"},
                  {70, Foot, 3, -18, "3''"},
                  {71, Foot, o.d4f[0], o.d4f[1], "4''"}});
}

void PointsSoFar(int k) {
    for (int s = 100; s <= 100 + 2 * k; ++s) RedDotsInBothViews(s, 2);
    for (int s = 150; s <= 150 + 2 * k; ++s) RedDotsInBothViews(s, 2);
}

void BothPages() {
    Text10_14Page1();
    Text10_14Page2();
}

// ------------------------------------------------------------ dense line

void StoreSectionPoint(int base, int i, const SpacePoint& p) {
    PolyBuf[base + 2 * i] = Trunc(Sx(p.x));
    PolyBuf[base + 2 * i + 1] = Trunc(Sy(p.front));
    PolyBuf[base + ChainLength + 2 * i] = Trunc(Sx(p.x));
    PolyBuf[base + ChainLength + 2 * i + 1] = Trunc(Sy(p.plan));
}
SpacePoint SlotPoint(int s) { return {tx[s], tz[s], ty[s]}; }

// The four chains of crossings, frontal at base and horizontal at base +
// 370: point 1 x point 3, point 2 x point 3, point 1 x point 4, point 2 x
// point 4, and the slots of their end points.
struct Chain {
    int base, a, b, first, last;
};
const Chain Chains[4] = {
    {0, 50, 70, 100, 120},
    {740, 51, 70, 150, 170},
    {1480, 50, 71, 100, 120},
    {2220, 51, 71, 150, 170},
};

void SampleCylinderSection() {
    TraceSpacing = (LastTraceY - FirstTraceY) / DensePlanes;
    TraceY = FirstTraceY;
    // Counted, not compared: the last plane lies within rounding of the
    // second limiting plane.
    for (int i = 1; i <= DensePlanes; ++i) {
        TraceY += TraceSpacing;
        CutBases();
        for (const Chain& c : Chains) StoreSectionPoint(c.base, i, Crossing(c.a, c.b));
    }
    for (const Chain& c : Chains) {
        StoreSectionPoint(c.base, 0, SlotPoint(c.first));
        StoreSectionPoint(c.base, DensePlanes + 1, SlotPoint(c.last));
    }
}

// An outline from (x1, y1) to (x2, y2), design units, split at fractions:
// pieces alternate solid and dashed, starting as `solidFirst` says.
struct Outline {
    double x1, y1, x2, y2;
    bool solidFirst;
    double cut[3];
    int cuts;
};

void OutlinePieces(const Outline& o, bool solid) {
    double from = 0;
    bool isSolid = o.solidFirst;
    for (int i = 0; i <= o.cuts; ++i) {
        const double to = i < o.cuts ? o.cut[i] : 1.0;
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
        {tx[0] - A1, tz[0], tx[1] - A1, tz[1], true, {0.58, 0.87}, 2},
        {tx[0] + A1, tz[0], tx[1] + A1, tz[1], true, {0.2, 0.48}, 2},
        {tx[10] - R2, tz[10], tx[11] - R2, tz[11], true, {0.42, 0.8}, 2},
        // The right outline of the second cylinder leaves the first one
        // about a seventh of the way down from its upper base.
        {tx[10] + R2, tz[10], tx[11] + R2, tz[11], true, {0.14, 0.52}, 2},
        {tx[14], ty[14], tx[12], ty[12], true, {0.36, 0.586}, 2},
        {tx[3], ty[3], tx[5], ty[5], false, {0.73}, 1},
    };
    Select(ThickPen(14));
    for (const Outline& o : outlines) Line(Dev(o.x1, o.y1), Dev(o.x2, o.y2));
    Select(ThickPen(4));
    for (const Outline& o : outlines) OutlinePieces(o, true);
    for (const Chain& c : Chains) DrawPolyBuf(100, c.base);
    DrawPolyBuf(10, 370);
    DrawPolyBuf(160, 1850);
    Select(DashedPen(12));
    for (const Outline& o : outlines) OutlinePieces(o, false);
    DrawPolyBuf(DensePlanes + 1, 2590);
    DrawPolyBuf(DensePlanes + 1, 1110);
    DrawPolyBuf(DensePlanes + 1 - 160, 1850 + 320);
    DrawPolyBuf(DensePlanes + 1 - 10, 370 + 20);
    for (const Chain& c : Chains) DrawPolyBuf(DensePlanes + 1 - 100, c.base + 200);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int s = 100; s <= 110; ++s) TwoViewMarksAt(s);
    for (int s = 150; s <= 160; ++s) TwoViewMarksAt(s);
    TwoViewMarksAt(120);
    TwoViewMarksAt(170);
    Select(AxisPen);
    HSegment(0, 1);
    HSegment(10, 11);
    Line(Dev(tx[0], tz[0]), Dev(tx[1], tz[1]));
    Line(Dev(tx[10], tz[10]), Dev(tx[11], tz[11]));
    Select(ThinPen(0));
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

void DrawCylinders10_14() {
    Select(ThinPen(0));
    Line(Dev(0, OriginY), Dev(OriginX, OriginY));
    const double k1 = -1 / Cylinder1PlanSlope, k2 = -1 / Cylinder2PlanSlope;
    Select(ThickPen(4));
    // First cylinder: the lower base's far half, the upper base, the frontal
    // parallelogram and the horizontal outlines.
    DrawEllipseArcBetweenSlopes(Sx(tx[0]), Sy(ty[0]), Sx(A1), Sy(B1), k1, k1, 1);
    DrawEllipseArcBetweenSlopes(Sx(tx[1]), Sy(ty[1]), Sx(A1), Sy(B1), 0, 0, 0);
    const double first[] = {Sx(tx[0] - A1), Sy(tz[0]), Sx(tx[1] - A1), Sy(tz[1]), Sx(tx[1] + A1), Sy(tz[1]),
                            Sx(tx[0] + A1), Sy(tz[0]), Sx(tx[0] - A1), Sy(tz[0])};
    DrawPath(first, 5);
    HSegment(2, 4);
    HSegment(3, 5);
    // Second cylinder.
    DrawEllipseArcBetweenSlopes(Sx(tx[11]), Sy(ty[11]), Sx(R2), Sy(R2), k2, k2, 2);
    DrawEllipseArcBetweenSlopes(Sx(tx[10]), Sy(ty[10]), Sx(R2), Sy(R2), 0, 0, 0);
    const double second[] = {Sx(tx[11] - R2), Sy(tz[11]), Sx(tx[10] - R2), Sy(tz[10]), Sx(tx[10] + R2), Sy(tz[10]),
                             Sx(tx[11] + R2), Sy(tz[11]), Sx(tx[11] - R2), Sy(tz[11])};
    DrawPath(second, 5);
    HSegment(12, 14);
    HSegment(13, 6);
    HSegment(15, 7);
    // Hidden: the outline under the first cylinder and the near halves of
    // the lower bases.
    Select(DashedPen(12));
    HSegment(6, 7);
    DrawEllipseArcBetweenSlopes(Sx(tx[0]), Sy(ty[0]), Sx(A1), Sy(B1), k1, k1, 2);
    DrawEllipseArcBetweenSlopes(Sx(tx[11]), Sy(ty[11]), Sx(R2), Sy(R2), k2, k2, 1);
}

void LimitingPoints10_14() {
    EllipsePointsWithSlope(tx[11], ty[11], R2, R2, TraceSlope);
    tx[25] = IsectAX, ty[25] = IsectAY;
    tx[26] = IsectBX, ty[26] = IsectBY;
    tz[25] = tz[26] = OriginY;
}

namespace {

void Step0() {
    SetCaption("10.14  Два  цилиндра");
    OriginY = 260;
    OriginX = 455;
    tx[0] = 145, ty[0] = 352, tz[0] = OriginY;
    tx[1] = 280, ty[1] = 460, tz[1] = 10;
    tx[10] = 80, ty[10] = 485, tz[10] = tz[1];
    tx[11] = 370, ty[11] = 330, tz[11] = OriginY;
    Cylinder1PlanSlope = (ty[1] - ty[0]) / (tx[1] - tx[0]);
    Cylinder1FrontSlope = (tz[1] - tz[0]) / (tx[1] - tx[0]);
    Cylinder2PlanSlope = (ty[10] - ty[11]) / (tx[10] - tx[11]);
    Cylinder2FrontSlope = (tz[10] - tz[11]) / (tx[10] - tx[11]);
    for (int c : {0, 1}) {
        IntersectLineEllipse(tx[c], ty[c], A1, B1, tx[c], ty[c], -1 / Cylinder1PlanSlope);
        tx[2 + 2 * c] = IsectAX, ty[2 + 2 * c] = IsectAY;
        tx[3 + 2 * c] = IsectBX, ty[3 + 2 * c] = IsectBY;
    }
    for (int c : {0, 1}) {
        const int centre = c == 0 ? 10 : 11;
        IntersectLineCircle(tx[centre], ty[centre], R2, tx[centre], ty[centre], -1 / Cylinder2PlanSlope);
        tx[12 + 2 * c] = IsectAX, ty[12 + 2 * c] = IsectAY;
        tx[13 + 2 * c] = IsectBX, ty[13 + 2 * c] = IsectBY;
    }
    IntersectLines(tx[13], ty[13], Cylinder2PlanSlope, tx[3], ty[3], Cylinder1PlanSlope);
    tx[6] = LineIsectX, ty[6] = LineIsectY;
    IntersectLineEllipse(tx[1], ty[1], A1, B1, tx[13], ty[13], Cylinder2PlanSlope);
    tx[7] = IsectAX, ty[7] = IsectAY;
    DrawCylinders10_14();
    Text10_14Page1();
}

void Step1() {
    tx[16] = 197, tz[16] = OriginY - 80, ty[16] = OriginY + 220;
    RedDotsInBothViews(16);
    SelectTextColour(BlackText);
    LabelFont(20, 0, 3);
    LabelInView(16, Frontal, -24, -14, "L''");
    LabelInView(16, Horizontal, -23, 1, "L'");
    ReleaseFont();
}

void Step2() {
    tx[17] = tx[16] + (OriginY - tz[16]) / Cylinder1FrontSlope;
    tx[18] = tx[16] + (OriginY - tz[16]) / Cylinder2FrontSlope;
    Select(ThickPen(5));
    Line(Dev(tx[16], tz[16]), Dev(tx[17], OriginY));
    Line(Dev(tx[16], tz[16]), Dev(tx[18], OriginY));
    RedDotInView(17, Foot);
    RedDotInView(18, Foot);
    RedDotInView(16, Frontal);
    Dots(ThinPen(14), ColorBrush(14), {{Sx(tx[18] + 6), Sy(OriginY - 12)}}, 12);
    LabelFont(20, 0, 3);
    LabelInView(17, Foot, -18, -25, "K''");
    LabelInView(18, Foot, -2, -25, "K''");
    ReleaseFont();
    LabelFont(14, 0, 0);
    LabelInView(17, Foot, -6, -16, "1");
    LabelInView(18, Foot, 10, -16, "2");
    ReleaseFont();
}

void Step3() {
    ty[17] = ty[16] + (tx[17] - tx[16]) * Cylinder1PlanSlope;
    ty[18] = ty[16] + (tx[18] - tx[16]) * Cylinder2PlanSlope;
    TraceSlope = (ty[18] - ty[17]) / (tx[18] - tx[17]);
    Select(ThickPen(10));
    FootLink(17);
    FootLink(18);
    Select(ThickPen(5));
    HSegment(16, 17);
    HSegment(16, 18);
    for (int k : {17, 18}) {
        RedDotInView(k, Horizontal);
        RedDotInView(k, Foot);
    }
    RedDotInView(16, Horizontal);
    LabelFont(20, 0, 3);
    LabelInView(17, Horizontal, 4, -24, "K'");
    LabelInView(18, Horizontal, 6, -24, "K'");
    ReleaseFont();
    LabelFont(14, 0, 0);
    LabelInView(17, Horizontal, 16, -15, "1");
    LabelInView(18, Horizontal, 18, -15, "2");
    ReleaseFont();
}

void Steps4To5() {
    const int step = StepIndex;
    if (step == 4) {
        Select(ThickPen(5));
        HSegment(17, 18);
        Line(Dev(tx[17], OriginY), Dev(tx[18], OriginY));
    } else {
        Select(ThickPen(14));
        FootLink(17);
        FootLink(18);
    }
    for (int k : {17, 18}) {
        RedDotInView(k, Horizontal);
        RedDotInView(k, Foot);
    }
}

void Step6() {
    LimitingPoints10_14();
    TraceSpacing = 0.2 * (ty[26] - ty[25]);
    FirstTraceY = TraceY = ty[25];
    LastTraceY = ty[26];
    IntersectLineEllipse(tx[0], ty[0], A1, B1, tx[25], ty[25], TraceSlope);
    tx[20] = IsectBX, ty[20] = IsectBY;
    tx[21] = IsectAX, ty[21] = IsectAY;
    IntersectLineEllipse(tx[0], ty[0], A1, B1, tx[26], ty[26], TraceSlope);
    tx[22] = IsectBX, ty[22] = IsectBY;
    tx[23] = IsectAX, ty[23] = IsectAY;
    LimitingTraces();
    FirstLimitingMarks();
    Text10_14Page2();
}

void Step7() {
    tx[8] = tx[17] + 65;
    ty[8] = OriginY + 285;
    tx[9] = tx[18] + 155;
    ty[9] = ty[8] + (tx[9] - tx[8]) * TraceSlope;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, Trunc(Sx(OriginX)), ScreenHeight);
    DrawCylinders10_14();
    Select(ThickPen(5));
    HSegment(8, 9);
    LimitingTraces();
    FirstLimitingMarks();
    LabelFont(21, 0, 3);
    LabelInView(9, Horizontal, -40, -22, "m '");
    ReleaseFont();
    LabelFont(14, 0, 0);
    LabelInView(9, Horizontal, -25, -13, "0");
    ReleaseFont();
}

void Step8() {
    LimitingGenerators(20, 21, 25, 30, 31, 35);
    PointNumbers({{20, Foot, -15, -18, "1''"}, {21, Foot, -15, -18, "2''"}, {25, Foot, -2, -18, "3''"}});
}

void Steps9And27() {
    const int step = StepIndex;
    if (step == 9) {
        CrossGenerators(100, 20, 25);
        CrossGenerators(150, 21, 25);
    } else {
        CrossGenerators(120, 22, 26);
        CrossGenerators(170, 23, 26);
    }
    RedDotsInBothViews(step == 9 ? 100 : 120);
    RedDotsInBothViews(step == 9 ? 150 : 170);
}

void Step10() {
    RedrawCylinders();
    RedDotsInBothViews(100);
    RedDotsInBothViews(150);
    BothPages();
}

void Steps11To25() {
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

void Step26() {
    LimitingGenerators(22, 23, 26, 32, 33, 36);
    PointNumbers({{22, Horizontal, 6, -20, "1'"},
                  {23, Horizontal, -14, -18, "2'"},
                  {26, Horizontal, 6, -19, "3'"},
                  {22, Foot, 13, -18, "1''"},
                  {23, Foot, -14, -18, "2''"},
                  {26, Foot, 3, -18, "3''"}});
}

void Step28() {
    ClearScreen();
    DrawCylinders10_14();
    PointsSoFar(5);
    RedDotsInBothViews(120, 2);
    RedDotsInBothViews(170, 2);
    BothPages();
}

void Step29() {
    SampleCylinderSection();
    DrawVisibility();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Steps4To5, Steps4To5,
    Step6, Step7, Step8, Steps9And27, Step10, Steps11To25,
    Steps11To25, Steps11To25, Steps11To25, Steps11To25, Steps11To25, Steps11To25,
    Steps11To25, Steps11To25, Steps11To25, Steps11To25, Steps11To25, Steps11To25,
    Steps11To25, Steps11To25, Step26, Steps9And27, Step28, Step29
};

}  // namespace

void Illustration10_14() { RunStep(Steps); }

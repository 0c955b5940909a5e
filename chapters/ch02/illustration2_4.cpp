// Illustration 2.4: a polygon in a plane.  The hexagon ABCDEF is given by
// its horizontal projection and the frontal projections of A, B and F; the
// frontal projections of C, D and E are found through the auxiliary line BF:
// for each vertex P the line AP meets BF in an auxiliary point, whose
// frontal projection lies on B''F'', and P'' lies on the line from A''
// through it.
#include <iterator>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction in design units (each entry's x in both views, its y in
// the top view, its z in the front view): the hexagon ABCDEF, given by its top view and the
// front views of A, B and F, and the auxiliary points 1-3 where AC, AD and
// AE meet BF, each with the far end of the line from A'' through it.
enum : int { A, B, C, D, E, F, Aux1, Aux1End, Aux2, Aux2End, Aux3, Aux3End, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, where it ends on the right, and where the lines from A'' end.
constexpr double AxisY = 250, AxisRight = 410, ThroughAEndX = 400;

constexpr Brush FillBrush = PlaneQuadBrush;
constexpr Pen AuxLinePen = ThickPen(Red);
constexpr Pen ThroughAPen = ThickPen(Teal);

// The givens: A, B and F in both views, C, D and E in the plan only.
constexpr Pt3 GivenA = {50, 400, 160}, GivenB = {200, 510, 50}, GivenF = {135, 310, 200};
constexpr Pt3 GivenCPlan = {330, 450}, GivenDPlan = {370, 375}, GivenEPlan = {260, 310};

// The labels of the horizontal projections A'..F' and of A'', B'', F''.
void LabelGiven() {
    plan.Labels(22, Times, Italic,
                {{plan.Stored(A), -23, -12, "A'"},
                 {plan.Stored(B), -5, 3, "B'"},
                 {plan.Stored(C), 7, -4, "C'"},
                 {plan.Stored(D), 7, -12, "D'"},
                 {plan.Stored(E), 7, -20, "E'"},
                 {plan.Stored(F), -15, -20, "F'"},
                 {front.Stored(A), -26, -14, "A''"},
                 {front.Stored(B), -5, -25, "B''"},
                 {front.Stored(F), -15, 5, "F''"}});
}

// One run of the construction: the vertex P (point p, after the vertex
// `previous`) through the auxiliary point k, and the far end of A''k''.
struct Run {
    int p, previous, k, end;
    const char* kH;
    double kHdx, kHdy;
    const char* kF;
    double kFdx, kFdy;
    const char* pF;
    double pFdx, pFdy;
};
const Run Runs[3] = {
    {C, B, Aux1, Aux1End, "1'", -14, 5, "1''", -14, -15, "C''", -10, -25},
    {D, C, Aux2, Aux2End, "2'", -14, 4, "2''", -16, -13, "D''", 0, -25},
    {E, D, Aux3, Aux3End, "3'", -12, 4, "3''", -14, -16, "E''", 7, 4},
};

// The construction: for each of C, D and E in turn, the point k where the
// line from A' through the vertex's plan meets B'F', carried onto B''F'';
// the line from A'' through k'' to x ThroughAEndX, and the vertex's front
// on it.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenCPlan;
    P[D] = GivenDPlan;
    P[E] = GivenEPlan;
    P[F] = GivenF;
    const double bfFront = front.Slope(B, F), bfPlan = plan.Slope(B, F);
    for (const Run& r : Runs) {
        plan.Meet(r.k, A, plan.Slope(A, r.p), B, bfPlan);
        front.PointAtX(r.k, B, bfFront, P[r.k].x);
        const double throughA = front.Slope(A, r.k);
        front.PointAtX(r.end, A, throughA, ThroughAEndX);
        front.PointAtX(r.p, A, throughA, P[r.p].x);
    }
}

void VertexRunStep(const Run& r, int part) {
    const int p = r.p, k = r.k, end = r.end;
    switch (part) {
    case 0:
        plan.Line(ThroughAPen, A, p);
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, p});
        plan.Dot(k, Red);
        plan.Labels(16, Times, Regular, {{k, r.kHdx, r.kHdy, r.kH}});
        break;
    case 1:
        TwoViewLink(ThickLinkPen, plan, front, k);
        plan.Dot(k, Red);
        front.Dot(k, Red);
        front.Labels(16, Times, Regular, {{k, r.kFdx, r.kFdy, r.kF}});
        break;
    case 2:
        front.Line(ThroughAPen, A, end);
        front.Dot(k, Red);
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
        break;
    case 3:
        TwoViewLink(ThickLinkPen, plan, front, p);
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
        plan.Dots({p});
        front.Labels(22, Times, Italic, {{p, r.pFdx, r.pFdy, r.pF}});
        break;
    case 4:
        front.Line(OutlinePen, r.previous, p);
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {r.previous, p});
        break;
    }
}

}  // namespace

// The card: the axis and the polygon's plan in the thin pen, the edges
// seen in the thick pen.
void Card2_4() {
    // clang-format off
    static const CardStroke Sketch[] = {
        {'t', 'L', 2, {20, 275, 250, 275}},
        {0, 'Q', 6, {65, 315, 120, 350, 165, 335, 180, 310, 145, 285, 90, 285}},
        {'T', 'L', 2, {120, 350, 65, 315}},
        {0, 'L', 2, {65, 315, 90, 285}},
        {0, 'L', 2, {120, 215, 65, 255}},
        {0, 'L', 2, {65, 255, 90, 265}},
    };
    // clang-format on
    DrawCard(4, 17, 192, "2.4  Многоугольник", 0, 0, nullptr, Sketch);
}

namespace {

void Given() {
    SetCaption("    2.4  Многоугольник");
    Construct();
    SelectTextColour(BlackText);
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    Select(OutlinePen);
    Select(FillBrush);
    plan.Polygon({A, B, C, D, E, F});
    front.Line(OutlinePen, A, B);
    front.Line(OutlinePen, A, F);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D, E, F});
    front.Dots({A, B, F});
    LabelGiven();
    Text2_4Page1();
}

void AuxiliaryLineBF() {
    front.Line(AuxLinePen, B, F);
    plan.Line(AuxLinePen, B, F);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, F});
    front.Dots({B, F});
    Text2_4Page2();
}

// The runs of the vertices, PressesPerRun presses each.
constexpr int PressesPerRun = 5;
void VertexRuns() { VertexRunStep(Runs[StepRepeat() / PressesPerRun], StepRepeat() % PressesPerRun); }

void CompletedPolygon() {
    front.Line(OutlinePen, F, E);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {E, F});
    // The completed frontal projection, filled over the lines inside it,
    // and those lines again on top.
    Select(OutlinePen);
    Select(FillBrush);
    front.Polygon({A, B, C, D, E, F});
    front.Line(AuxLinePen, B, F);
    for (int k : {Aux1, C, Aux2, D, Aux3}) TwoViewLink(ThickLinkPen, plan, front, k);
    for (const Run& r : Runs) {
        plan.Line(ThroughAPen, A, r.p);
        front.Line(ThroughAPen, A, r.end);
    }
    for (int k : {Aux1, Aux2, Aux3}) {
        plan.Dot(k, Red);
        front.Dot(k, Red);
    }
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D, E, F});
    front.Dots({A, B, C, D, E, F});
    front.Labels(16, Times, Regular,
                 {{Aux1, Runs[0].kFdx, Runs[0].kFdy, Runs[0].kF},
                  {Aux2, Runs[1].kFdx, Runs[1].kFdy, Runs[1].kF},
                  {Aux3, Runs[2].kFdx, Runs[2].kFdy, Runs[2].kF}});
}

constexpr StepRoutine Opening[] = {Given, AuxiliaryLineBF};
constexpr StepRoutine EachPress[] = {VertexRuns};
constexpr StepRoutine Closing[] = {CompletedPolygon};
constexpr auto Steps = StepsWithRepeatedGroup<std::size(Runs) * PressesPerRun>(Opening, EachPress, Closing);

}  // namespace

void Illustration2_4() { RunStep(Steps); }

// ------------------------------------------------------------ text pages

namespace {

// 21 units high; 22 above scale 1 and 21.5 units of the text's scale above
// 1.65.
constexpr Banded PageHeight = Height1Unfitted(21, 22, 21.5);

const TextLine Page1Heading[] = {{460, 270, "Задача:"}};
const TextLine Page1Lines[] = {
    {535, 270, "достроить фронтальную"},
    {535, 290, "проекцию многоугольника."},
};
const PageDescription Page1 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.4", Page1);

// The statement under a rule from x 455 to the right edge (Text2_4Page2).
const TextLine Page2Lines[] = {
    {487, 320, "Вершины многоугольника лежат в"},
    {455, 340, "одной плоскости, и эта плоскость"},
    {455, 360, "известна: ее задают три точки A, B"},
    {455, 380, "и F, проекции которых даны."},
    {484, 400, "Недостающие фронтальные"},
    {455, 420, "проекции вершин находят с помощью"},
    {455, 440, "вспомогательной прямой BF."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.4", Page2);

}  // namespace

void Text2_4Page1() { PrintPage(Page1); }
void Text2_4Page2() {
    if (!PrintPage(Page2)) return;
    // A rule under the page's first lines, from x 455 to the right edge.
    plan.Line(ThinPen(DarkBlue), Pt{455, 315}, WindowEdge::Right);
}

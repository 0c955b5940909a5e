// Illustration 3.13: the broken line in which an oblique triangular prism
// ABCA1B1C1 meets a right triangular prism DEFD1E1F1.  The points where the
// edges BB1 and CC1 pierce the vertical faces are read off the horizontal
// view; those where the vertical edge EE1 pierces the faces ABB1A1 and
// ACC1A1 come from a projecting plane through EE1 parallel to the oblique
// edges.  The six points are joined face by face, then the edges are split
// and the pieces inside the other solid removed.
#include <iterator>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace prisms_meet {
PointTable<PointCount> P;
}  // namespace prisms_meet

namespace {

using namespace prisms_meet;

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The heights of the right prism's bases in the frontal view: the lower
// stands on the axis, the upper D''E''F'' above it.
constexpr double AxisY = 270;
constexpr double RightPrismTopY = 60;

// The right prism's base DEF on the axis, the oblique prism's base ABC and
// the shift that carries it to the second base A1B1C1, as sheet points (x,
// the plan's y, the front's z).
constexpr Pt3 GivenD = {120, 340, AxisY};
constexpr Pt3 GivenE = {220, 480, AxisY};
constexpr Pt3 GivenF = {300, 380, AxisY};
constexpr Pt3 GivenBase[] = {{30, 462, 180}, {70, 362, 130}, {105, 422, 230}};
constexpr Pt3 TopShift = {290, 65, -50};

// The slopes of the oblique prism's edges in both views, of the right prism's
// faces DE and EF in the plan and of the front view of AC, on which N and N1
// lie.
double FrontSlopeOfEdges() { return front.Slope(A, A1); }
double PlanSlopeOfEdges() { return plan.Slope(A, A1); }
double PlanSlopeOfFaceDE() { return plan.Slope(D, E); }
double PlanSlopeOfFaceEF() { return plan.Slope(E, F); }
double FrontSlopeOfAC() { return front.Slope(A, C); }

constexpr Pen EdgePen = ThickPen(DarkBlue);
constexpr Pen VertexPen = ThinPen(DarkBlue);
constexpr Pen ProjectingPlanePen = ThickPen(Teal);

// The oblique prism's bases and the edges joining them, base corner to top
// corner.
constexpr int Base[] = {A, B, C};
constexpr int Top[] = {A1, B1, C1};

// The right prism's vertical edges in the frontal view: their feet on the
// axis and their tops.
Pt FootOf(int edge) { return {P[edge].x, AxisY}; }
Pt TopOf(int edge) { return {P[edge].x, RightPrismTopY}; }

void FrontalIn(Pen pen, int i, int j) { front.Line(pen, i, j); }
void HorizontalIn(Pen pen, int i, int j) { plan.Line(pen, i, j); }
// A vertical edge of the right prism between two design heights.
void Vertical(int edge, double y1, double y2) { front.Line(Pt{P[edge].x, y1}, Pt{P[edge].x, y2}); }

void ViewTriangleOutline(const View& view, int a, int b, int c) { view.Path({a, b, c, a}); }

// Vertex marks of the oblique prism, horizontal then frontal for each point.
void PrismVertexMarks() {
    Select(VertexPen);
    for (int k : {A, B, C, A1, B1, C1}) {
        plan.Dot(k, 2);
        front.Dot(k, 2);
    }
}

// The six points of the broken line in the frontal view: 1, 2, 4, 3, 5, 6.
void FrontalPointMarks() { front.Dots({P1, P2, P4, P3, P5, P6}); }

// The names of the prisms' vertices and their indices "1", each index
// IndexShift right of and below its letter's place but where the figure
// moves it further (C1'' a unit lower).
constexpr double VertexNameHeight = 19, IndexHeight = 14;
constexpr Pt IndexShift = {10, 10};
constexpr TableLabel A1InPlan = {A1, -6, 3, "A'"}, B1InPlan = {B1, -3, -20, "B'"}, C1InPlan = {C1, 4, -17, "C'"};
constexpr TableLabel A1InFront = {A1, -15, 3, "A''"}, B1InFront = {B1, -3, -20, "B''"}, C1InFront = {C1, -15, 4, "C''"};
constexpr TableLabel IndexOf(TableLabel name, Pt further = {0, 0}) {
    return {name.point, name.dx + IndexShift.x + further.x, name.dy + IndexShift.y + further.y, "1"};
}
// The names of the first base, then (after the right prism's edges) those of
// the right prism in the plan and of the second base.
const LabelInView FirstBaseNames[] = {
    {&plan, {A, -6, 3, "A'"}},    {&plan, {B, -3, -20, "B'"}},   {&plan, {C, 4, -17, "C'"}},
    {&front, {A, -15, 4, "A''"}}, {&front, {B, -3, -20, "B''"}}, {&front, {C, -12, 4, "C''"}},
};
const LabelInView RightPrismAndSecondBaseNames[] = {
    {&plan, {D, -12, -20, "D'"}},
    {&plan, {E, -6, 4, "E'"}},
    {&plan, {F, -4, -21, "F'"}},
    {&plan, A1InPlan},
    {&plan, B1InPlan},
    {&plan, C1InPlan},
    {&front, A1InFront},
    {&front, B1InFront},
    {&front, C1InFront},
};
const LabelInView VertexIndices[] = {
    {&plan, IndexOf(A1InPlan)},   {&plan, IndexOf(B1InPlan)},   {&plan, IndexOf(C1InPlan)},
    {&front, IndexOf(A1InFront)}, {&front, IndexOf(B1InFront)}, {&front, IndexOf(C1InFront, {0, 1})},
};
// The names of the right prism's vertical edges in the front, at their feet
// (NameBelowFoot down) and tops (NameAboveTop up), each `dx` across; the
// index at a foot IndexShift off the name and `indexFurther` more across.
struct EdgeName {
    int edge;
    double dx;
    const char* name;
    double indexFurther;
};
constexpr EdgeName EdgeNames[] = {{D, -15, "D''", 2}, {E, -7, "E''", 0}, {F, -4, "F''", -1}};
constexpr double NameBelowFoot = 4, NameAboveTop = -20;

// The numbers of the points of the broken line: 1 to 4 where BB1 and CC1
// pierce the faces, 5 and 6 on EE1 (5'' written again higher once the
// broken line runs through it, its first place taken back by a box).
constexpr double NumberHeight = 16;
constexpr TableLabel PiercingNumbersInPlan[] = {{P1, -10, 3, "1'"},
                                                {P2, -2, 4, "2'"},
                                                {P4, -10, 3, "4'"},
                                                {P3, -2, 4, "3'"}};
constexpr TableLabel PiercingNumbersInFront[] = {{P1, -8, -20, "1''"},
                                                 {P2, -3, -20, "2''"},
                                                 {P4, -16, 4, "4''"},
                                                 {P3, 5, 2, "3''"}};
constexpr TableLabel NameOf5InFront = {P5, -17, -14, "5''"}, NameOf5Raised = {P5, -17, -21, "5''"};
constexpr TableLabel NameOf6InFront = {P6, 5, -18, "6''"};
const BoxSides FirstNameOf5Box = {-17, -19, -3, 0};

// A line of the projecting plane through EE1 parallel to the oblique edges:
// LL1 on the face ABB1A1, NN1 on ACC1A1.  Its ends in the order each view
// draws it; the end carried from the plan to the front and the plan's dot
// drawn again after the link; the height of its names and their places in
// each view (the second end's index beside its name); the width of the
// white box that takes back a name in the front.
struct PlaneLine {
    int from, to, linked, redotted;
    double nameHeight, nameBoxWidthInFront;
    TableLabel planNames[2], planIndex, frontNames[2], frontIndex;
};
constexpr PlaneLine LL1 = {.from = L,
                           .to = L1,
                           .linked = L,
                           .redotted = L,
                           .nameHeight = 19,
                           .nameBoxWidthInFront = 20,
                           .planNames = {{L, -18, -10, "L'"}, {L1, -16, -25, "L'"}},
                           .planIndex = {L1, -6, -16, "1"},
                           .frontNames = {{L, -20, -14, "L''"}, {L1, -16, -25, "L''"}},
                           .frontIndex = {L1, -6, -16, "1"}};
constexpr PlaneLine NN1 = {.from = N1,
                           .to = N,
                           .linked = N,
                           .redotted = N1,
                           .nameHeight = 18,
                           .nameBoxWidthInFront = 25,
                           .planNames = {{N, -4, 5, "N'"}, {N1, 1, 3, "N'"}},
                           .planIndex = {N1, 12, 12, "1"},
                           .frontNames = {{N, -29, 0, "N''"}, {N1, -18, 6, "N''"}},
                           .frontIndex = {N1, -7, 15, "1"}};
// The white box that takes back a plane line's name: from the name's place,
// `width` across and NameBoxHeight down; in the plan NameBoxWidthInPlan.
constexpr double NameBoxHeight = 20, NameBoxWidthInPlan = 20;
void NameTakenBack(const View& view, const TableLabel& name, double width) {
    view.WhiteBox(ErasePen, name.point, {name.dx, name.dy, name.dx + width, name.dy + NameBoxHeight});
}

void LabelsOfBothPolyhedra() {
    LabelsInViews(VertexNameHeight, Times, Italic, FirstBaseNames);
    for (const EdgeName& n : EdgeNames)
        front.Labels(VertexNameHeight, Times, Italic, {{FootOf(n.edge), n.dx, NameBelowFoot, n.name}});
    for (const EdgeName& n : EdgeNames)
        front.Labels(VertexNameHeight, Times, Italic, {{TopOf(n.edge), n.dx, NameAboveTop, n.name}});
    LabelsInViews(VertexNameHeight, Times, Italic, RightPrismAndSecondBaseNames);
    LabelsInViews(IndexHeight, Times, Regular, VertexIndices);
    for (const EdgeName& n : EdgeNames)
        front.Labels(IndexHeight, Times, Regular,
                     {{FootOf(n.edge), n.dx + IndexShift.x + n.indexFurther, NameBelowFoot + IndexShift.y, "1"}});
}

// The prisms; the points 1-4 where the edges BB1 and CC1 pierce the faces
// DE and EF (read off the plan, then carried up their edges), with the
// edges' crossings of the vertical edges D and F in the front; L, L1 and N,
// N1 where the projecting plane through EE1 parallel to the oblique edges
// cuts the faces ABB1A1 and ACC1A1, and 5 and 6 where EE1 meets LL1 and
// NN1.
void Construct() {
    P[D] = GivenD;
    P[E] = GivenE;
    P[F] = GivenF;
    for (std::size_t k = 0; k < std::size(Base); ++k) {
        P[Base[k]] = GivenBase[k];
        P[Top[k]] = GivenBase[k] + TopShift;
    }
    const double planSlopeOfEdges = PlanSlopeOfEdges();
    const double frontSlopeOfEdges = FrontSlopeOfEdges();
    plan.Meet(P1, B, planSlopeOfEdges, D, PlanSlopeOfFaceDE());
    plan.Meet(P2, B, planSlopeOfEdges, E, PlanSlopeOfFaceEF());
    plan.Meet(P3, C, planSlopeOfEdges, E, PlanSlopeOfFaceEF());
    plan.Meet(P4, C, planSlopeOfEdges, D, PlanSlopeOfFaceDE());
    for (int k : {P1, P2}) P[k].z = PointAtX(front.Stored(B), frontSlopeOfEdges, P[k].x).y;
    for (int k : {P3, P4}) P[k].z = PointAtX(front.Stored(C), frontSlopeOfEdges, P[k].x).y;
    front.PointAtX(BB1AtD, B, frontSlopeOfEdges, P[D].x);
    front.PointAtX(CC1AtD, C, frontSlopeOfEdges, P[D].x);
    front.PointAtX(BB1AtF, B, frontSlopeOfEdges, P[F].x);
    front.PointAtX(CC1AtF, C, frontSlopeOfEdges, P[F].x);

    const double abPlan = plan.Slope(A, B);
    const double acPlan = plan.Slope(A, C);
    plan.Meet(L, A, abPlan, E, planSlopeOfEdges);
    plan.Meet(L1, A1, abPlan, E, planSlopeOfEdges);
    plan.Meet(N, A, acPlan, E, planSlopeOfEdges);
    plan.Meet(N1, A1, acPlan, E, planSlopeOfEdges);
    const double abFront = front.Slope(A, B);
    P[L].z = PointAtX(front.Stored(A), abFront, P[L].x).y;
    P[L1].z = PointAtX(front.Stored(A1), abFront, P[L1].x).y;
    const double frontSlopeOfAC = FrontSlopeOfAC();
    P[N].z = PointAtX(front.Stored(A), frontSlopeOfAC, P[N].x).y;
    P[N1].z = PointAtX(front.Stored(A1), frontSlopeOfAC, P[N1].x).y;
    plan.Set(P5, plan.Stored(E));
    P[P5].z = PointAtX(front.Stored(L), frontSlopeOfEdges, P[E].x).y;
    plan.Set(P6, plan.Stored(P5));
    P[P6].z = PointAtX(front.Stored(N1), frontSlopeOfEdges, P[E].x).y;
}

const TextLine PageLines[] = {
    {448, 20, "Чтобы построить ломаную линию пересече-"},
    {420, 40, "ния двух многогранников, находим пересечение"},
    {420, 60, "рёбер первого многогранника с гранями второго"},
    {417, 80, "и рёбер второго с гранями первого. Далее соеди-"},
    {417, 100, "няем полученные точки, исходя из того, что со-"},
    {417, 120, "седние  точки  лежат  на одной грани."},
    {448, 140, "На рис. задача упрощается тем, что один из"},
    {420, 160, "многогранников – прямая призма."},
};
const PageDescription Page1 = {.height = Height15From(20, 21, 20.5, 21, 19.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.13", Page1);

}  // namespace

void Text3_13Page1() { PrintPage(Page1); }

namespace {

void GivenPrisms() {
    Construct();
    SetCaption("    3.13  Пересечение  многогранников");
    Select(EdgePen);
    for (int edge : {D, E, F}) Vertical(edge, AxisY, RightPrismTopY);
    front.Line(FootOf(D), FootOf(F));
    front.Line(TopOf(D), TopOf(F));
    plan.Path({D, E, F, D});
    ViewTriangleOutline(front, A, B, C);
    ViewTriangleOutline(plan, A, B, C);
    ViewTriangleOutline(front, A1, B1, C1);
    ViewTriangleOutline(plan, A1, B1, C1);
    for (std::size_t k = 0; k < std::size(Base); ++k) front.Line(Base[k], Top[k]);
    for (std::size_t k = 0; k < std::size(Base); ++k) plan.Line(Base[k], Top[k]);
    PrismVertexMarks();
    plan.Dots({D, E, F}, 2);
    for (const auto at : {FootOf, TopOf})
        for (int edge : {D, E, F}) front.Dots({at(edge)}, 2);
    SelectTextColour(BlackText);
    LabelsOfBothPolyhedra();
    Text3_13Page1();
}

void HiddenEdgeBCInFront() {
    FrontalIn(ErasePen, B, C);
    FrontalIn(HiddenPen, B, C);
    Select(VertexPen);
    front.Dots({B, C}, 2);
}

void HiddenEdgeCC1InPlan() {
    HorizontalIn(ErasePen, C, C1);
    HorizontalIn(HiddenPen, C, C1);
    Select(VertexPen);
    plan.Dots({C, C1}, 2);
}

void HiddenBaseEdgesInPlan() {
    Select(ErasePen);
    plan.Line(A, C);
    plan.Line(B, C);
    Select(HiddenPen);
    plan.Line(A, C);
    plan.Line(B, C);
    Select(VertexPen);
    plan.Dots({C, B, A}, 2);
}

// The vertical edges D and F split where BB1 and CC1 pass them in the
// front, and BB1 where it passes through the right prism in the plan.
void HiddenPartsOfCrossingEdges() {
    Select(ErasePen);
    Vertical(D, RightPrismTopY, AxisY);
    Vertical(F, RightPrismTopY, AxisY);
    plan.Line(B, B1);
    Select(EdgePen);
    Vertical(D, RightPrismTopY, P[BB1AtD].z);
    Vertical(D, AxisY, P[CC1AtD].z);
    Vertical(F, RightPrismTopY, P[BB1AtF].z);
    Vertical(F, AxisY, P[CC1AtF].z);
    plan.Line(B, P1);
    plan.Line(P2, B1);
    Select(HiddenPen);
    Vertical(D, P[CC1AtD].z, P[BB1AtD].z);
    Vertical(F, P[BB1AtF].z, P[CC1AtF].z);
    plan.Line(P1, P2);
    Select(VertexPen);
    front.Dots({FootOf(D), FootOf(F), TopOf(D), TopOf(F)}, 2);
}

void PiercingPointsInPlan() {
    plan.Dots(PointPen, ColorBrush(Red), {P1, P4, P2, P3});
    plan.Labels(NumberHeight, Times, Regular, PiercingNumbersInPlan);
}

void PiercingPointsInFront() {
    Select(LinkPen);
    for (int k : {P1, P4, P2, P3}) TwoViewLink(plan, front, k);
    Select(PointPen);
    plan.Dots({P1, P4, P2, P3});
    front.Dots({P1, P4, P2, P3});
    front.Labels(NumberHeight, Times, Regular, PiercingNumbersInFront);
}

void EdgeEAsPoint() { plan.Dot(E); }

// The line of the projecting plane through EE1 in the plan: its trace
// through E' from `from` to `to`, its ends open.
void PlaneLineInPlan(const PlaneLine& line) {
    HorizontalIn(ProjectingPlanePen, line.from, line.to);
    Select(PointPen);
    plan.Dot(E);
    Select(ColorBrush(White));
    plan.Dots({line.from, line.to});
    plan.Labels(line.nameHeight, Times, Italic, line.planNames);
    plan.Labels(IndexHeight, Times, Regular, {line.planIndex});
}

// The same line in the front, its end `linked` carried up from the plan.
void PlaneLineInFront(const PlaneLine& line) {
    Select(LinkPen);
    TwoViewLink(plan, front, line.linked);
    FrontalIn(ProjectingPlanePen, line.from, line.to);
    Select(PointPen);
    plan.Dot(line.redotted);
    front.Dots({line.from, line.to});
    front.Labels(line.nameHeight, Times, Italic, line.frontNames);
    front.Labels(IndexHeight, Times, Regular, {line.frontIndex});
}

// The line taken back in both views, its link, its dots and its names.
void TakeBackPlaneLine(const PlaneLine& line) {
    Select(ErasePen);
    Select(ColorBrush(White));
    plan.Line(line.from, line.to);
    front.Line(line.from, line.to);
    TwoViewLink(plan, front, line.linked);
    front.Dot(line.from);
    plan.Dots({line.from, line.to});
    front.Dot(line.to);
    for (const TableLabel& name : line.planNames) NameTakenBack(plan, name, NameBoxWidthInPlan);
    for (const TableLabel& name : line.frontNames) NameTakenBack(front, name, line.nameBoxWidthInFront);
}

void LineLL1InPlan() { PlaneLineInPlan(LL1); }
void LineLL1InFront() { PlaneLineInFront(LL1); }

void PointFiveInFront() {
    Select(ColorBrush(Red));
    front.Dot(P5);
    front.Labels(NumberHeight, Times, Regular, {NameOf5InFront});
}

void TakeBackLL1() {
    TakeBackPlaneLine(LL1);
    Select(EdgePen);
    plan.Line(A, B);
    front.Line(A, B);
    plan.Line(A1, B1);
    front.Line(A1, B1);
    Select(PointPen);
    Select(ColorBrush(Red));
    plan.Dot(P5);
    front.Dot(P5);
}

void LineNN1InPlan() { PlaneLineInPlan(NN1); }
void LineNN1InFront() { PlaneLineInFront(NN1); }

void PointSixInFront() {
    Select(ColorBrush(Red));
    front.Dot(P6);
    front.Labels(NumberHeight, Times, Regular, {NameOf6InFront});
}

void TakeBackNN1() {
    TakeBackPlaneLine(NN1);
    Select(EdgePen);
    front.Line(A, B);
    front.Line(A, C);
    plan.Line(A, B);
    plan.Line(A1, B1);
    plan.Line(A1, C1);
    front.Line(A1, B1);
    front.Line(A1, C1);
    front.Line(A, A1);
    plan.Line(A, A1);
    FrontalIn(HiddenPen, B, C);
    PrismVertexMarks();
    Select(PointPen);
    Select(ColorBrush(Red));
    plan.Dot(P5);
    front.Dot(P6);
}

// The sides 1-5, 2-5, 4-6 and 3-6 of the broken line, 5'' written again
// clear of them.
void BrokenLineThroughFiveAndSix() {
    front.WhiteBox(P5, FirstNameOf5Box);
    Select(EdgePen);
    front.Line(P1, P5);
    front.Line(P2, P5);
    front.Line(P4, P6);
    front.Line(P3, P6);
    Select(PointPen);
    Select(ColorBrush(Red));
    FrontalPointMarks();
    front.Labels(NumberHeight, Times, Regular, {NameOf5Raised});
}

// The sides 1-4 and 2-3, hidden behind the right prism.
void HiddenSidesOfBrokenLine() {
    Select(HiddenPen);
    front.Line(P1, P4);
    front.Line(P2, P3);
    Select(PointPen);
    front.Dots({P1, P2, P4, P3});
}

void EdgesSplit() {
    Select(ErasePen);
    front.Line(B, B1);
    front.Line(C, C1);
    Vertical(E, AxisY, RightPrismTopY);
    Select(EdgePen);
    front.Line(B, P1);
    front.Line(B1, P2);
    front.Line(C, P4);
    front.Line(C1, P3);
    front.Line(TopOf(E), front.Stored(P5));
    front.Line(FootOf(E), front.Stored(P6));
    Select(HiddenPen);
    front.Line(P2, P1);
    front.Line(P3, P4);
    front.Line(P5, P6);
    Select(PointPen);
    FrontalPointMarks();
    front.Dots(VertexPen, ColorBrush(White), {TopOf(E), FootOf(E)}, 2);
}

void Answer() {
    Select(ThinErasePen);
    front.Line(P2, P1);
    front.Line(P3, P4);
    front.Line(P5, P6);
    plan.Line(P2, P1);
    HorizontalIn(ErasePen, P4, P3);
    Select(EdgePen);
    front.Line(TopOf(E), front.Stored(P5));
    front.Line(FootOf(E), front.Stored(P6));
    Select(VertexPen);
    front.Dots({P1, P2, P4, P3});
    plan.Dots({P1, P2, P4, P3});
    front.Dots({P5, P6});
    plan.Dot(E);
    front.Dots({TopOf(E), FootOf(E)}, 2);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPrisms,     HiddenEdgeBCInFront,         HiddenEdgeCC1InPlan,     HiddenBaseEdgesInPlan,
    HiddenPartsOfCrossingEdges, PiercingPointsInPlan, PiercingPointsInFront, EdgeEAsPoint,
    LineLL1InPlan,        LineLL1InFront,                   PointFiveInFront,        TakeBackLL1,
    LineNN1InPlan,        LineNN1InFront,                   PointSixInFront,         TakeBackNN1,
    BrokenLineThroughFiveAndSix, HiddenSidesOfBrokenLine, EdgesSplit, Answer};
// clang-format on

}  // namespace

void Illustration3_13() { RunStep(Steps); }

// Illustration 5.23: the section of a pyramid by a plane given by its
// traces, through a change of the frontal plane of projection.  The new
// axis is perpendicular to the horizontal trace, so that the plane becomes
// projecting; its new trace cuts the new projections of the edges in the
// section points, which are carried back to both given views.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <utility>

namespace {

// The construction's points in design units: X in every view, Y in the
// plan, Z in the front view and in the new frontal view drawn over the
// plan.  The pyramid's apex S and base ABC (on the horizontal plane, their
// front views on X); the plane's traces: the top of f0, the point of X
// where the traces meet, the end of h0; the ends of the new axis X1, square
// to h0 at its end; the foot of S on X1 and the new view of S; the new
// views of A, B, C (on X1, in the plan and in the new view alike); a point
// K of f0 (K' on X), its foot on X1 and its new view; the section points
// 1, 2, 3 in the new view and in both given views; where f0'' crosses
// S''A'' and S''C''; the right-angle sign at the end of h0: the ends of
// its sides on h0 and on X1 and its corner.
// clang-format off
enum : int {
    S, A, B, C, FTraceTop, TracesMeet, HTraceEnd, X1Start, X1End, SOnX1, SNew, ANew, BNew, CNew, K, KOnX1, KNew,
    Section1New, Section2New, Section3New, Section1, Section2, Section3, FTraceOnSA, FTraceOnSC, SignOnH0, SignOnX1,
    SignCorner, PointCount
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------------ givens
// The projection axis's height, where it ends on the right, and the x up to
// which the answer clears the drawing.  The apex S by its x, its plan's y
// and its front's z; the base's corners by their x and their plans' y (their
// fronts on the axis); the plane by the top of f0'', the point of the axis
// where the traces meet and the end of h0'.  The new axis X1 runs from
// X1Back left of h0's end to X1On right of it; K stands KPastA right of A on
// f0''.  The sign of the right angle at h0's end has sides of SignSide.
constexpr double AxisY = 180, AxisRight = 430, DrawingRight = 410;
constexpr Pt3 GivenS = {235, 290, 20};
struct BaseCorner {
    int point;
    double x, planY;
};
constexpr BaseCorner GivenBase[] = {{A, 135, 240}, {B, 200, 385}, {C, 340, 210}};
constexpr Pt FTraceTopGiven = {125, AxisY - 170}, HTraceEndGiven = {260, AxisY + 270};
constexpr double TracesMeetX = 410, X1Back = 240, X1On = 30, KPastA = 50, SignSide = 13;
// The figure draws the section's point 2 this far right of where the new
// trace's cut carried back meets S'B', and turns the name of X1 by this
// angle (X1 itself runs 29 degrees off the level).
constexpr double Section2DrawnRight = 1, X1NameTurn = -30;

// The pens of the pyramid's edges and the traces, of its hidden edges, of
// the links, of the heights carried to the new view; the points' dots.
constexpr Pen EdgePen = ThickPen(DarkBlue), HiddenEdgePen = DashedPen(Blue), NewLinkPen = ThinPen(DarkGreen),
              HeightPen = ThickPen(Red), DotPen = ThinPen(DarkBlue);
constexpr Brush DotFill = ColorBrush(White);

constexpr FillColour FaceSAB = {248, 245, 245};
constexpr FillColour FaceSAC = {235, 231, 231};
constexpr FillColour FaceSBC = {220, 217, 217};

// The slopes of the plane's horizontal trace h0' (the new axis runs
// perpendicular to it) and of its frontal trace f0''.
double SlopeH0() { return plan.Slope(TracesMeet, HTraceEnd); }
double SlopeF0() { return front.Slope(TracesMeet, FTraceTop); }

// The base corners with their new views and the section points on their
// edges from S.
struct Edge {
    int corner, newView, sectionNew, section;
};
const Edge Edges[] = {{A, ANew, Section1New, Section1},
                      {B, BNew, Section2New, Section2},
                      {C, CNew, Section3New, Section3}};

const LabelInView BaseNames[] = {{&front, {A, -15, -19, "A''"}}, {&front, {B, -5, 3, "B''"}},
                                 {&front, {C, 4, -19, "C''"}},   {&plan, {A, -17, -12, "A'"}},
                                 {&plan, {B, 0, 0, "B'"}},       {&plan, {C, 5, -12, "C'"}}};

void BaseLabels() { LabelsInViews(19, Times, Italic, BaseNames); }
const LabelInView TraceNames[] = {{&front, {FTraceTop, -50, -2, "f"}}, {&plan, {HTraceEnd, 40, -66, "h"}}};
const LabelInView TraceIndices[] = {{&front, {FTraceTop, -42, 8, "0"}}, {&plan, {HTraceEnd, 52, -55, "0"}}};
const LabelInView TraceLabelsSigns[] = {{&front, {FTraceTop, -32, -5, "(S)"}}, {&plan, {HTraceEnd, 61, -69, "(S)"}}};

void TraceLabels() {
    LabelsInViews(21, Times, Italic, TraceNames);
    LabelsInViews(15, Times, Regular, TraceIndices);
    LabelsInViews(24, Symbol, Regular, TraceLabelsSigns);
}
const LabelInView PlanSectionNumbers[] = {{&plan, {Section1, 3, -18, "1'"}},
                                          {&plan, {Section2, -15, 0, "2'"}},
                                          {&plan, {Section3, -13, -13, "3'"}}};

// The names of the section's points 1, 2, 3 in the plan and in the front view.
void PlanSectionLabels() { LabelsInViews(16, Times, Regular, PlanSectionNumbers); }
const LabelInView FrontSectionNumbers[] = {{&front, {Section1, 8, -12, "1''"}},
                                           {&front, {Section2, -17, 0, "2''"}},
                                           {&front, {Section3, -18, 0, "3''"}}};

void FrontSectionLabels() { LabelsInViews(16, Times, Regular, FrontSectionNumbers); }
// -------------------------------------------------------------- construction
// The traces' crossings with the edges in the front; X1 perpendicular to
// h0' at its end; the new views of S, the base and K (each height laid off
// from X1 on its new link); the new trace from K's new view to h0's end
// cuts the edges' new views in the section's points, carried back to the
// plan along the new links and to the front along the edges.
void Construct() {
    P[S] = GivenS;
    for (const BaseCorner& c : GivenBase) P[c.point] = {c.x, c.planY, AxisY};
    front.Set(FTraceTop, FTraceTopGiven);
    P[TracesMeet] = {TracesMeetX, AxisY, AxisY};
    plan.Set(HTraceEnd, HTraceEndGiven);
    const double slopeF0 = SlopeF0(), slopeH0 = SlopeH0();
    front.Meet(FTraceOnSA, TracesMeet, slopeF0, S, front.Slope(A, S));
    front.Meet(FTraceOnSC, TracesMeet, slopeF0, S, front.Slope(C, S));

    P[X1Start].x = P[HTraceEnd].x - X1Back;
    P[X1End].x = P[HTraceEnd].x + X1On;
    for (const int end : {X1Start, X1End}) plan.PointAtX(end, HTraceEnd, -1 / slopeH0, P[end].x);
    for (const auto& [corner, onX1] : {std::pair{S, SOnX1}, std::pair{A, ANew}, std::pair{B, BNew}, std::pair{C, CNew}})
        plan.Set(onX1, Meet(plan.Stored(corner), slopeH0, plan.Stored(HTraceEnd), -1 / slopeH0));
    // The base lies on the horizontal plane: its new views are its feet on X1.
    for (const Edge& e : Edges) P[e.newView].z = P[e.newView].y;
    front.Set(SNew, PointsAlong(plan.Stored(SOnX1), slopeH0, AxisY - P[S].z).a);

    front.PointAtX(K, TracesMeet, slopeF0, P[A].x + KPastA);
    P[K].y = AxisY;
    plan.Set(KOnX1, Meet(plan.Stored(K), slopeH0, plan.Stored(HTraceEnd), -1 / slopeH0));
    front.Set(KNew, PointsAlong(plan.Stored(KOnX1), slopeH0, AxisY - P[K].z).a);

    // The new trace runs from K's new view to the end of h0 (on X1).
    const Pt hEnd = plan.Stored(HTraceEnd);
    const double slopeNewTrace = Slope(front.Stored(KNew), hEnd);
    for (const Edge& e : Edges)
        front.Set(e.sectionNew, Meet(front.Stored(SNew), front.Slope(SNew, e.newView), hEnd, slopeNewTrace));
    for (const Edge& e : Edges)
        plan.Set(e.section, Meet(plan.Stored(S), plan.Slope(S, e.corner), front.Stored(e.sectionNew), slopeH0));
    P[Section2].x += Section2DrawnRight;
    for (const Edge& e : Edges) front.PointAtX(e.section, S, front.Slope(S, e.corner), P[e.section].x);
    plan.Set(SignOnH0, PointsAlong(hEnd, slopeH0, SignSide).b);
    plan.Set(SignOnX1, PointsAlong(hEnd, -1 / slopeH0, SignSide).b);
    plan.Set(SignCorner, PointsAlong(plan.Stored(SignOnX1), slopeH0, SignSide).b);
}

// The traces from the top of f0'' down to X and on to the end of h0', in
// the pen in force; f0'' from `from`.
void PlaneTraces(int from) { plan.Path({front.Stored(from), front.Stored(TracesMeet), plan.Stored(HTraceEnd)}); }

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{420, 250, "Задача:"}};
const TextLine Page1Lines[] = {
    {485, 250, "найти  сечение  пирамиды  плоско-"},
    {420, 273, "стью  общего  положения,  заданной  следами."},
};
const TextLine Page2Lines[] = {
    {440, 305, "Проще  всего  перевести  секущую  плос-"},
    {420, 328, "кость  в  проецирующее  положение  заме-"},
    {420, 351, "ной  плоскостей  проекций.  На  чертеже"},
    {420, 374, "новая  ось  перпендикулярна  горизонталь-"},
    {420, 397, "ному  следу  секущей  плоскости;  новый"},
    {420, 420, "фронтальный  след  построен  по  одной"},
    {420, 443, "его  точке."},
    {440, 466, "Найдя  сечение,  возвращаются  к  исход-"},
    {420, 489, "ной  системе  плоскостей  проекций."},
};

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.23", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("5.23", Page2);

}  // namespace

void Text5_23Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{420, 300}, WindowEdge::Right, 5);
}

void Text5_23Page2() { PrintPage(Page2); }

namespace {

const LabelInView GivenNames[] = {{&front, {S, 5, -15, "S''"}}, {&plan, {S, -6, -23, "S'"}}};

void Given() {
    SetCaption("   5.23  Сечение  пирамиды");
    Construct();
    // Faces: SAB in both views, SAC seen from above, SBC in both.
    Select(EdgePen);
    FilledFaces(FaceSAB, {{plan, {A, B, S}}, {front, {A, B, S}}});
    FilledFaces(FaceSAC, {{plan, {A, C, S}}});
    FilledFaces(FaceSBC, {{plan, {B, C, S}}, {front, {B, C, S}}});
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(EdgePen, FTraceTop, FTraceOnSA);
    PlaneTraces(FTraceOnSC);
    front.Line(HiddenEdgePen, FTraceOnSC, FTraceOnSA);
    plan.Dots(DotPen, DotFill, {S, A, B, C}, 2);
    front.Dots(DotPen, DotFill, {S, A, B, C}, 2);
    SelectTextColour(BlackText);
    BaseLabels();
    LabelsInViews(19, Times, Italic, GivenNames);
    TraceLabels();
    Text5_23Page1();
}

void NewAxis() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    // The right-angle sign at the end of h0 and its dot.
    plan.Path(ThinPen(Black), {SignOnH0, SignCorner, SignOnX1});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {Midpoint(plan.Stored(HTraceEnd), plan.Stored(SignCorner))}, 2);
    plan.TurnedLabel(20, Times, Regular, X1NameTurn, plan.Stored(X1Start), 0, 3, "X");
    plan.TurnedLabel(15, Times, Regular, X1NameTurn, plan.Stored(X1Start), 8, 19, "1");
    Text5_23Page2();
}

const LabelInView NewFrontalViewNames[] = {{&front, {ANew, -14, -28, "A''"}},
                                           {&front, {BNew, -5, 7, "B''"}},
                                           {&front, {CNew, 10, -13, "C''"}},
                                           {&front, {SNew, 10, -8, "S''"}}};
const LabelInView NewFrontalViewIndices[] = {{&front, {ANew, -3, -19, "1"}},
                                             {&front, {BNew, 6, 16, "1"}},
                                             {&front, {CNew, 21, -4, "1"}},
                                             {&front, {SNew, 21, 1, "1"}}};

void NewFrontalView() {
    plan.Line(NewLinkPen, S, SOnX1);
    for (const Edge& e : Edges) plan.Line(e.corner, e.newView);
    Select(EdgePen);
    FilledFaces(FaceSAC, {{front, {ANew, CNew, SNew}}});
    front.Line(HiddenEdgePen, SNew, BNew);
    front.Line(HeightPen, plan.Stored(SOnX1), front.Stored(SNew));
    front.Line(HeightPen, Pt{P[S].x, AxisY}, front.Stored(S));
    plan.Dots(DotPen, DotFill, {S, A, B, C}, 2);
    front.Dots(DotPen, DotFill, {S, SNew}, 2);
    front.Dots(DotPen, DotFill, {ANew, BNew, CNew}, 2);
    LabelsInViews(19, Times, Italic, NewFrontalViewNames);
    LabelsInViews(14, Times, Regular, NewFrontalViewIndices);
}

const LabelInView PointKOfFrontalTraceNames[] = {{&front, {K, -4, -20, "K''"}}, {&plan, {K, -19, -18, "K'"}}};

void PointKOfFrontalTrace() {
    TwoViewLink(NewLinkPen, front, plan, K);
    front.Dots(DotPen, DotFill, {K});
    plan.Dots(DotPen, DotFill, {K});
    LabelsInViews(18, Times, Italic, PointKOfFrontalTraceNames);
}

const LabelInView NewViewOfKNames[] = {{&front, {KNew, -5, 5, "K''"}}};
const LabelInView NewViewOfKIndices[] = {{&front, {KNew, 7, 14, "1"}}};

void NewViewOfK() {
    plan.Line(NewLinkPen, K, KOnX1);
    Select(HeightPen);
    TwoViewLink(plan, front, K);
    plan.Line(front.Stored(KNew), plan.Stored(KOnX1));
    front.Dots(DotPen, DotFill, {KNew, K});
    plan.Dots(DotPen, DotFill, {K});
    LabelsInViews(18, Times, Italic, NewViewOfKNames);
    LabelsInViews(14, Times, Regular, NewViewOfKIndices);
}

const LabelInView SectionInNewViewNumbers[] = {{&front, {Section1New, 4, 2, "1''"}},
                                               {&front, {Section2New, 1, 0, "2''"}},
                                               {&front, {Section3New, 3, 2, "3''"}}};
const LabelInView SectionInNewViewIndices[] = {{&front, {Section1New, 12, 10, "1"}},
                                               {&front, {Section2New, 8, 7, "1"}},
                                               {&front, {Section3New, 11, 10, "1"}}};

void SectionInNewView() {
    // The new trace runs from K's new view to the end of h0 (on X1).
    front.Line(EdgePen, front.Stored(KNew), plan.Stored(HTraceEnd));
    front.Dots(DotPen, DotFill, {Section1New, Section2New, Section3New, KNew});
    LabelsInViews(16, Times, Regular, SectionInNewViewNumbers);
    LabelsInViews(13, Times, Regular, SectionInNewViewIndices);
}

void SectionInPlan() {
    Select(NewLinkPen);
    for (const Edge& e : Edges) plan.Line(front.Stored(e.sectionNew), plan.Stored(e.section));
    plan.Path(EdgePen, {Section1, Section2, Section3, Section1});
    for (const Edge& e : Edges) {
        front.Dots(DotPen, DotFill, {e.sectionNew});
        plan.Dots(DotPen, DotFill, {e.section});
    }
    PlanSectionLabels();
}

void SectionInFront() {
    Select(NewLinkPen);
    for (const Edge& e : Edges) TwoViewLink(front, plan, e.section);
    front.Path(EdgePen, {Section1, Section2, Section3});
    front.Line(HiddenEdgePen, Section3, Section1);
    for (const Edge& e : Edges) {
        front.Dots(DotPen, DotFill, {e.section});
        plan.Dots(DotPen, DotFill, {e.section});
    }
    FrontSectionLabels();
}

void Answer() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    // The pyramid below the section: SAB and SBC in both views, SAC seen
    // from above; then the section in both views.
    Select(EdgePen);
    FilledFaces(FaceSAB, {{front, {A, B, Section2, Section1}}, {plan, {A, B, Section2, Section1}}});
    FilledFaces(FaceSAC, {{plan, {A, C, Section3, Section1}}});
    FilledFaces(FaceSBC, {{front, {B, C, Section3, Section2}}, {plan, {B, C, Section3, Section2}}});
    Select(PlaneQuadBrush);
    plan.Polygon({Section1, Section2, Section3});
    front.Polygon({Section1, Section2, Section3});
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(EdgePen);
    PlaneTraces(FTraceTop);
    SelectTextColour(BlackText);
    BaseLabels();
    TraceLabels();
    PlanSectionLabels();
    FrontSectionLabels();
}

const StepRoutine Steps[] = {Given,      NewAxis,          NewFrontalView, PointKOfFrontalTrace,
                             NewViewOfK, SectionInNewView, SectionInPlan,  SectionInFront,
                             Answer};

}  // namespace

void Illustration5_23() { RunStep(Steps); }

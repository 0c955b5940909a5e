// Illustration 5.19: bringing a segment into a projecting plane by
// rotation.  The line AB meets the horizontally projecting plane Σ at P;
// turned about the projecting line through P, both ends come onto the
// horizontal trace of Σ while their heights stay.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace segment_into_projecting_plane {
PointTable<PointCount> Points;
}  // namespace segment_into_projecting_plane

using namespace segment_into_projecting_plane;

namespace {

const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 228;
constexpr double AxisRight = 500;

// The slopes of the plane's horizontal trace (from the foot of its
// frontal trace on X) and of A'B'.
double SlopeTrace() { return Slope(Pt{Points[FTraceTop].x, AxisY}, plan.Stored(HTraceEnd)); }
double SlopeAB() { return plan.Slope(A, B); }


// The givens: A and B (x, the plan's y, the front's z), the top of the
// frontal trace and the end of the horizontal one.
constexpr Pt3 GivenA = {40, 338, 48}, GivenB = {230, 288, 188};
constexpr Pt FTraceTopGiven = {290, 10}, HTraceEndGiven = {520, 538};

// AB and the plane by its traces; P where A'B' meets the horizontal trace;
// A and B turned about the projecting line through P onto that trace,
// keeping their heights.
void Construct() {
    Points[A] = GivenA;
    Points[B] = GivenB;
    front.Set(FTraceTop, FTraceTopGiven);
    plan.Set(HTraceEnd, HTraceEndGiven);
    plan.Meet(P, A, SlopeAB(), HTraceEnd, SlopeTrace());
    plan.Set(ATurned, PointsAlong(plan.Stored(P), SlopeTrace(), TurnRadius(A)).b);
    plan.Set(BTurned, PointsAlong(plan.Stored(P), SlopeTrace(), TurnRadius(B)).b);
    Points[ATurned].z = Points[A].z;
    Points[BTurned].z = Points[B].z;
}

void Plane() {
    front.Line(ThickPen(Teal), front.Stored(FTraceTop), Pt{Points[FTraceTop].x, AxisY});
    plan.PathTo(HTraceEnd);
}
// The names: A and B in both views, the plane's traces (the stroke of h0'
// and f0'' in italics, the index of f0'', the plane's Σ by each); the
// meeting point P and the axis of turn p''; A and B turned, each under a
// bar as long as the name that begins where its name does, at its top.
const LabelInView GivenNames[] = {{&front, {A, -5, -25, "A''"}},      {&front, {B, -10, 5, "B''"}},
                                  {&plan, {A, -10, -22, "A'"}},       {&plan, {B, -10, -22, "B'"}},
                                  {&plan, {HTraceEnd, 25, -20, "'"}}, {&front, {FTraceTop, -55, 5, "f"}}};
const TableLabel FTraceIndex[] = {{FTraceTop, -47, 15, "0"}};
const LabelInView PlaneNames[] = {{&plan, {HTraceEnd, 10, -20, "S"}}, {&front, {FTraceTop, -35, 2, "(S)"}}};
const TableLabel PName[] = {{P, 10, -12, "P'"}};
const TableLabel TurnedInPlan[] = {{ATurned, 11, -12, "A'"}, {BTurned, 10, -12, "B'"}};
const TableLabel TurnedInFront[] = {{ATurned, -5, -25, "A''"}, {BTurned, 8, 5, "B''"}};
constexpr double PlanBarLength = 15, FrontBarLength = 18;
// The axis of turn is drawn down from this height; the answer clears the
// picture up to this far right of the turned A.
constexpr double AxisOfTurnTop = 10, ClearRightOfATurned = 10;

void GivenLabels() {
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    front.Labels(22, Times, Regular, {{Pt{0, AxisY}, 10, -22, "X"}});
    front.Labels(17, Times, Regular, FTraceIndex);
    LabelsInViews(24, Symbol, Regular, PlaneNames);
}
// The turned points Ā', B̄' in one view: their bars and names.
void TurnedLabels(const View& view, std::span<const TableLabel> names, double barLength) {
    for (const TableLabel& name : names) view.LabelBar(name.point, name.dx, name.dx + barLength, name.dy);
    view.Labels(21, Times, Italic, names);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{535, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {600, 30, "поместить  вращением"},
    {535, 53, "вокруг  проецирующей  прямой"},
};
// The names in italic, the plane's name in the Symbol face and the words
// after them follow the words before them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sigma = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {535, 76, BlackText, {{RunFont::Body, 0, "отрезок"}, {Name, 10, "AB"},
                          {RunFont::Body, 10, "в  проецирующую"}}},
    {535, 99, BlackText, {{RunFont::Body, 0, "плоскость"}, {Sigma, 10, "S.", -4}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {535, 175, "жит  в  этой  плоскости."},
    {535, 235, "вращения  должна  проходить"},
    {535, 255, "через  эту  точку."},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {550, 135, BlackText, {{RunFont::Body, 0, "Отрезок"}, {Name, 10, "AB"},
                           {RunFont::Body, 10, "лежит  в  плоско-"}}},
    {535, 155, BlackText, {{RunFont::Body, 0, "сти,  если  прямая"}, {Name, 10, "AB"},
                           {RunFont::Body, 10, "ле-"}}},
    {550, 195, BlackText, {{RunFont::Body, 0, "Прямая"}, {Name, 10, "AB"},
                           {RunFont::Body, 10, "пересе-"}}},
    {535, 215, BlackText, {{RunFont::Body, 0, "кает"}, {Sigma, 10, "S", -4},
                           {RunFont::Body, 10, "в  точке"}, {Name, 10, "P."},
                           {RunFont::Body, 10, "Ось"}}},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
// clang-format off
const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Rows,
                               .setLines = Page1SetLines};
MORLIN_PAGE("5.19", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SetLines};
MORLIN_PAGE("5.19", Page2);

}  // namespace

void Text5_19Page1() {
    if (!PrintPage(Page1)) return;
    front.Line(ThinPen(DarkBlue), Pt{535, 125}, WindowEdge::Right);
}

void Text5_19Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.19  Совместить  отрезок  с  плоскостью");
    Construct();
    front.ProjectionAxis(AxisY, AxisRight);
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Line(ThickPen(DarkBlue), A, B);
    Plane();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    GivenLabels();
    Text5_19Page1();
}

void MeetingPointP() {
    plan.Line(ThinPen(Red), B, P);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dot(P, Red);
    plan.Labels(21, Times, Italic, PName);
    Text5_19Page2();
}

void AxisOfTurn() {
    front.Line(DashDotPen(Red), Pt{Points[P].x, AxisOfTurnTop}, Pt{Points[P].x, AxisY});
    front.Labels(21, Times, Italic, {{Pt{Points[P].x, Points[FTraceTop].z}, 10, 2, "p''"}});
}

void TurnedPlan() {
    Select(ThinPen(Red));
    for (int i : {A, B}) plan.Arc(ThinPen(Red), plan.Stored(P), TurnRadius(i), SlopeAB(), SlopeTrace(), SecondToFirst);
    plan.Line(ThickPen(DarkBlue), ATurned, BTurned);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, ATurned, BTurned});
    TurnedLabels(plan, TurnedInPlan, PlanBarLength);
}

void TurnedLinks() {
    front.Line(ThinPen(Red), A, ATurned);
    front.Line(ThinPen(Red), B, BTurned);
    plan.Line(ThickPen(Green), plan.Stored(ATurned), front.Stored(ATurned));
    plan.Line(ThickPen(Green), plan.Stored(BTurned), front.Stored(BTurned));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ATurned});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BTurned});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ATurned, BTurned});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    TurnedLabels(front, TurnedInFront, FrontBarLength);
}

void TurnedFront() {
    front.Line(ThickPen(DarkBlue), ATurned, BTurned);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ATurned});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BTurned});
}

void Answer() {
    ClearUpToPage(Points[ATurned].x + ClearRightOfATurned, 0);
    Plane();
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), ATurned, BTurned);
    front.Line(ThickPen(DarkBlue), ATurned, BTurned);
    for (int i : {A, B}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ATurned});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BTurned});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ATurned, BTurned});
    front.ProjectionAxis(AxisY, AxisRight);
    GivenLabels();
    TurnedLabels(plan, TurnedInPlan, PlanBarLength);
    TurnedLabels(front, TurnedInFront, FrontBarLength);
}

const StepRoutine Steps[] = {Given, MeetingPointP, AxisOfTurn, TurnedPlan, TurnedLinks, TurnedFront, Answer};

}  // namespace

void Illustration5_19() { RunStep(Steps); }

// Illustration 5.15: a plane W parallel to a plane S (given by its traces)
// at a given distance d.  A new frontal plane perpendicular to h'0 makes S
// projecting; the image of W is the parallel line at distance d, which
// meets X1 in a point D of W's horizontal trace, and W's traces are drawn
// parallel to those of S.  The last step shows the result alone.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace parallel_plane_at_distance {
PointTable<PointCount> P;
}  // namespace parallel_plane_at_distance

using namespace parallel_plane_at_distance;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 230;
constexpr double AxisRight = 410;

// The slopes of S's frontal trace f0'' and horizontal trace h0' (the axis
// X1 runs perpendicular to it) and of S's edge view in the new frontal view.
double SlopeF0() { return front.Slope(STracesMeet, SFTraceTop); }
double SlopeH0() { return plan.Slope(STracesMeet, SHTraceEnd); }
double SlopeEdge() { return plan.Slope(SHTraceEnd, L1); }

// The givens: S by the point of the axis where its traces meet (its x),
// the top of f0'' and the end of h0'; the segment d drawn from DStartX at
// DHeight; L on f0 LPastMeet right of where the traces meet; X1 through the
// end of h0 perpendicular to it, X1Reach to either side; S's edge view
// drawn SEdgeReach right of h0's end, d square to it from EdgeFootShare of
// the way along it; W's frontal trace drawn WFTraceReach right of where its
// traces meet.
constexpr double STracesMeetX = 160, SFTraceTopX = 390, SFTraceTopZ = 50;
constexpr Pt SHTraceEndGiven = {300, 410};
constexpr double DStartX = 60, DHeight = 30, LPastMeet = 100, X1Reach = 120, SEdgeReach = 230, EdgeFootShare = 0.2;
constexpr double WFTraceReach = 250;
// The end ticks of d run from DTickAbove above it to DTickBelow below it;
// the names of X and d stand at these places.
constexpr double DTickAbove = 5, DTickBelow = 6;
constexpr Pt AxisNameAt = {7, 208}, DNameAt = {90, 37};
// The pens by role: the planes' traces and edge views; the segment d and
// the distance laid off; the link lines; the carried height of L; the
// equal-length strokes; the marks of the points found.
constexpr Pen TracePen = ThickPen(DarkBlue), DistancePen = ThickPen(Teal), LinkLinePen = ThinPen(Green);
constexpr Pen HeightPen = ThickPen(DarkGreen), StrokePen = ThinPen(Black), FoundPen = ThinPen(Red);

// S by its traces and the segment d; L on f0; X1 through the end of h0
// perpendicular to it; L's new view; S's edge view; d square to it; W's
// edge view through d's tip meets X1 in D, and
// W's traces run from D parallel to those of S.
void Construct() {
    P[STracesMeet] = {STracesMeetX, AxisY, AxisY};
    P[SFTraceTop].x = SFTraceTopX;
    P[SFTraceTop].z = SFTraceTopZ;
    P[SHTraceEnd].x = SHTraceEndGiven.x;
    P[SHTraceEnd].y = SHTraceEndGiven.y;
    P[DStart].x = DStartX;
    P[DEnd].x = P[DStart].x + DistanceD;
    P[DStart].z = P[DEnd].z = DHeight;
    const double slopeF0 = SlopeF0(), slopeH0 = SlopeH0();
    P[L].x = P[STracesMeet].x + LPastMeet;
    front.PointAtX(L, STracesMeet, slopeF0, P[L].x);
    P[L].y = AxisY;
    P[X1Start].x = P[SHTraceEnd].x + X1Reach;
    plan.PointAtX(X1Start, SHTraceEnd, -1 / slopeH0, P[X1Start].x);
    P[X1End].x = P[SHTraceEnd].x - X1Reach;
    plan.PointAtX(X1End, SHTraceEnd, -1 / slopeH0, P[X1End].x);
    plan.Set(LOnX1, Meet(plan.Stored(SHTraceEnd), -1 / slopeH0, plan.Stored(L), slopeH0));
    plan.PointAlong(L1, LOnX1, slopeH0, AxisY - P[L].z, LargerX);
    front.Set(MidLHeight, Midpoint(Pt{P[L].x, AxisY}, front.Stored(L)));
    const double slopeEdge = SlopeEdge();
    P[SEdgeEnd].x = P[SHTraceEnd].x + SEdgeReach;
    plan.PointAtX(SEdgeEnd, SHTraceEnd, slopeEdge, P[SEdgeEnd].x);
    plan.Set(EdgeFoot, PointAt(plan.Stored(SHTraceEnd), plan.Stored(SEdgeEnd), EdgeFootShare));
    plan.PointAlong(DTip, EdgeFoot, -1 / slopeEdge, DistanceD, SmallerX);
    plan.Set(WEdgeEnd, plan.Stored(SEdgeEnd) + plan.Stored(DTip) - plan.Stored(EdgeFoot));
    plan.Meet(D, SHTraceEnd, -1 / slopeH0, WEdgeEnd, slopeEdge);
    P[WTracesMeet].x = PointAtY(plan.Stored(D), slopeH0, AxisY).x;
    P[WTracesMeet].y = P[WTracesMeet].z = AxisY;
    P[WFTraceTop].x = P[WTracesMeet].x + WFTraceReach;
    front.PointAtX(WFTraceTop, WTracesMeet, slopeF0, P[WFTraceTop].x);
}

// The trace names: a frontal one ("f''", "0" and the plane) about the end
// of the trace, a horizontal one about its end on h'0.
void FrontalName(Pt end, const char* plane) {
    TraceLabel(front, end, {"f''", -50, -25, plane, -25, -28, -42, -13}, 22, 24, 15);
}
void HorizontalName(Pt end, const char* plane) {
    TraceLabel(plan, end, {"h'", -45, -85, plane, -22, -88, -33, -75}, 22, 24, 15);
}

// Axis, traces of S, the segment d with its end ticks and their labels.
void DrawGiven() {
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(TracePen, SFTraceTop, STracesMeet);
    plan.PathTo(SHTraceEnd);
    front.Line(DistancePen, DStart, DEnd);
    for (int end : {DStart, DEnd})
        front.Line(DistancePen, Pt{P[end].x, DHeight - DTickAbove}, Pt{P[end].x, DHeight + DTickBelow});
    FrontalName(front.Stored(SFTraceTop), "(S)");
    HorizontalName(plan.Stored(SHTraceEnd), "(S)");
    plan.Labels(21, Times, Regular, {{AxisNameAt, 0, 0, "X"}});
    plan.Labels(22, Times, Italic, {{DNameAt, 0, 0, "d"}});
}

// The right-angle mark at p between the slopes k and -1/k, all three
// points on the smaller-x side, into the sign's entries; ThinPen(Black) and a
// black dot.
RightAngleCorners SignCornersAt(Pt p, double k) {
    plan.Set(SignSide, PointAlong(p, k, 13, SmallerX));
    plan.Set(SignOtherSide, PointAlong(p, -1 / k, 13, SmallerX));
    plan.PointAlong(SignCorner, SignOtherSide, k, 13, SmallerX);
    return {plan.Stored(SignSide), plan.Stored(SignCorner), plan.Stored(SignOtherSide),
            Midpoint(p, plan.Stored(SignCorner))};
}

const TextLine Page1Lines[] = {
    {510, 30, "Построить  плоскость,  парал-"},
    {440, 53, "лельную  заданной  и  удалённую  от"},
    {440, 76, "неё  на  заданное  расстояние  d."},
};
const TextLine Page1Heading[] = {{440, 30, "Задача:"}};

// clang-format off
const TextLine Page2Lines[] = {
    {470, 107, "Заданную  плоскость  переводим  в"},
    {440, 130, "проецирующее  положение,  выбирая"},
    {440, 153, "новую  ось  перпендикулярно  следу."},
    {470, 176, "С  помощью  точки  L  находим  след"},
    {440, 199, "плоскости  на  новой  плоскости  проекций."},
    {470, 222, "На  этой  плоскости  след  искомой"},
    {440, 245, "плоскости  отстоит  от  следа  заданной"},
    {440, 268, "на  расстояние  d;  так  находим  точку  D"},
    {440, 291, "горизонтального  следа  искомой  плоскости."},
    {470, 314, "Остальное  ясно  из  построения."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.15", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.15", Page2);

}  // namespace

void Text5_15Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{435, 100}, WindowEdge::Right);
}

void Text5_15Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.15  Плоскость,  удаленная  от  заданной  на  расстояние  d");
    Construct();
    SelectTextColour(BlackText);
    DrawGiven();
    Text5_15Page1();
}

const LabelInView NewAxisLetters[] = {{&plan, {X1End, -25, -3, "X"}}};
const LabelInView NewAxisIndices[] = {{&plan, {X1End, -9, 6, "1"}}};

void NewAxis() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.RightAngleSign(SignCornersAt(plan.Stored(SHTraceEnd), SlopeH0()), 2);
    LabelsInViews(21, Times, Regular, NewAxisLetters);
    LabelsInViews(15, Times, Regular, NewAxisIndices);
    Text5_15Page2();
}

const LabelInView PointLOfSNames[] = {{&front, {L, -10, -24, "L''"}}, {&plan, {L, 8, -22, "L'"}}};

void PointLOfS() {
    TwoViewLink(LinkLinePen, front, plan, L);
    // L'' is marked one screen step below its point.
    Select(FoundPen);
    Select(ColorBrush(Red));
    MovedOnScreen(front, {0, 1}).Dot(L, 3);
    plan.Dots(FoundPen, ColorBrush(Red), {L}, 3);
    LabelsInViews(20, Times, Italic, PointLOfSNames);
}

const LabelInView NewViewOfLNames[] = {{&plan, {L1, -10, 5, "L''"}}};
const LabelInView NewViewOfLIndices[] = {{&plan, {L1, 2, 14, "1"}}};

void NewViewOfL() {
    plan.Line(LinkLinePen, L, LOnX1);
    TwoViewLink(HeightPen, plan, front, L);
    plan.Line(HeightPen, LOnX1, L1);
    const Pt m = Midpoint(plan.Stored(LOnX1), plan.Stored(L1));
    plan.Line(StrokePen, m + Pt{-8, 4}, m + Pt{8, -4});
    front.Line(StrokePen, front.Stored(MidLHeight) + Pt{-8, 3}, front.Stored(MidLHeight) + Pt{8, -3});
    front.Dots(FoundPen, ColorBrush(Red), {L}, 3);
    plan.Dots(FoundPen, ColorBrush(Red), {L, L1}, 3);
    LabelsInViews(20, Times, Italic, NewViewOfLNames);
    LabelsInViews(16, Times, Regular, NewViewOfLIndices);
}

void PlaneSOnEdge() {
    plan.Line(TracePen, SHTraceEnd, SEdgeEnd);
    plan.Dots(FoundPen, ColorBrush(Red), {L1}, 3);
    plan.LabelBar(SEdgeEnd, -20, 0, 10);
    TraceLabel(plan, SEdgeEnd, {"f''", -20, 10, "(S)", 5, 7, -12, 22}, 22, 24, 15);
}

const LabelInView ParallelAtDistanceDNames[] = {{&plan, {EdgeFoot, 5, 25, "d"}}};

void ParallelAtDistanceD() {
    plan.RightAngleSign(SignCornersAt(plan.Stored(EdgeFoot), SlopeEdge()), 2);
    plan.Line(TracePen, WEdgeEnd, D);
    plan.Line(DistancePen, EdgeFoot, DTip);
    plan.LabelBar(WEdgeEnd, -20, 0, 8);
    LabelsInViews(22, Times, Italic, ParallelAtDistanceDNames);
    TraceLabel(plan, WEdgeEnd, {"f''", -20, 8, "(W)", 5, 5, -12, 20}, 22, 24, 15);
}

const LabelInView PointDNames[] = {{&plan, {D, -2, 3, "D"}}};

void PointD() {
    plan.Dots(FoundPen, ColorBrush(Red), {D}, 3);
    LabelsInViews(21, Times, Italic, PointDNames);
}

void HorizontalTraceOfW() {
    plan.Line(TracePen, D, WTracesMeet);
    plan.Dots(FoundPen, ColorBrush(Red), {D}, 3);
    HorizontalName(plan.Stored(D), "(W)");
}

void FrontalTraceOfW() {
    front.Line(TracePen, WTracesMeet, WFTraceTop);
    FrontalName(front.Stored(WFTraceTop), "(W)");
}

void Answer() {
    // The construction is wiped left of x 400 and below y 300, the page kept.
    WhiteToBottomEdge(0, 0, 400);
    WhiteToBottomRight(0, 300);
    DrawGiven();
    front.Line(TracePen, WTracesMeet, WFTraceTop);
    plan.Line(TracePen, D, WTracesMeet);
    HorizontalName(plan.Stored(D), "(W)");
    FrontalName(front.Stored(WFTraceTop), "(W)");
    Text5_15Page1();
    Text5_15Page2();
}

const StepRoutine Steps[] = {
    Given,           NewAxis, PointLOfS, NewViewOfL, PlaneSOnEdge, ParallelAtDistanceD, PointD, HorizontalTraceOfW,
    FrontalTraceOfW, Answer};

}  // namespace

void Illustration5_15() { RunStep(Steps); }

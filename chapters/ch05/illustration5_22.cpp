// Illustration 5.22: the angle between two planes given by traces, by
// perpendiculars from a point and rotation about a frontal.  From L the
// perpendiculars n and m to the planes are dropped; the frontal MN closes
// the triangle LMN, which turned about MN into a frontal position shows the
// angle between the perpendiculars, whose supplement (or itself) is the
// angle between the planes.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <cmath>

namespace angle_between_traced_planes {
PointTable<PointCount> P;
}  // namespace angle_between_traced_planes

using namespace angle_between_traced_planes;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 295;
constexpr double AxisRight = 492;
// The givens: each plane by the top of its frontal trace, the point of the
// axis where its traces meet and the end of its horizontal trace; the point
// L (x, the plan's y, the front's z).  The perpendiculars from L are drawn
// to lengths of their own in each view (n'' NFrontLength, n' NPlanLength,
// m'' MFrontLength, m' MPlanLength); N lies NOnM of the way from L' to m''s
// tip; the angle's side at the turned L is drawn AngleSide long.
constexpr Pt SFTraceTopGiven = {150, AxisY - 260}, SHTraceEndGiven = {210, AxisY + 220};
constexpr Pt WFTraceTopGiven = {290, AxisY - 240}, WHTraceEndGiven = {380, AxisY + 250};
constexpr double SOnXGiven = 50, WOnXGiven = 480;
constexpr Pt3 GivenL = {220, 375, 255};
constexpr double NFrontLength = 200, NPlanLength = 180, MFrontLength = 295, MPlanLength = 290, NOnM = 0.7;
constexpr double AngleSide = 80;
// The marks of the turn's radius: O's link from O'' reaches OLinkPast below
// it; the depth difference y of L and N is laid off DepthLegRightOfN to the
// right of N' between links DepthLinkReach long; its sign Δ stands at
// DepthSignFromN of N', the sign at the leg laid off at L'' on the leader
// from the leg's middle (LegLeaderBend, LegLeaderEnd) at LegSignFromMiddle.
constexpr double OLinkPast = 20, DepthLegRightOfN = 65, DepthLinkReach = 70, DeltaSignSize = 11;
constexpr Pt DepthSignFromN = {75, -35};
constexpr Pt LegLeaderBend = {30, 30}, LegLeaderEnd = {60, 30}, LegSignFromMiddle = {35, 23};
// The equal-length stroke on the radius O''R stands RadiusStrokeAlong of the
// way from O''; the arc of the angle at the turned L has the radius
// AngleArcRadius.
constexpr double RadiusStrokeAlong = 0.45, AngleArcRadius = 60;
// The pens by role: the traces; the perpendiculars n and m and the
// triangle LMN; the frontal MN; the link lines; the turn's radius and arc;
// the legs y; the open dots of the points.
constexpr Pen TracePen = ThickPen(DarkBlue), PerpendicularPen = ThickPen(Red), FrontalPen = DashDotPen(Red);
constexpr Pen LinkLinePen = EmeraldPen, TurnPen = ThinPen(Red), LegPen = ThickPen(Magenta);
constexpr Pen PointPen = ThinPen(DarkBlue);

// The slopes of the traces of the planes S and W, of the frontal M''N'' (the
// axis of the turn) and of the line from the foot on it to L''; the radius
// of L's turn.
double SlopeF0S() { return front.Slope(SOnX, SFTraceTop); }
double SlopeH0S() { return plan.Slope(SOnX, SHTraceEnd); }
double SlopeF0W() { return front.Slope(WOnX, WFTraceTop); }
double SlopeH0W() { return plan.Slope(WOnX, WHTraceEnd); }
double SlopeMN() { return front.Slope(N, M); }
double SlopeLTurn() { return front.Slope(O, YLegEnd); }
double RadiusL() { return Distance(front, O, YLegEnd); }

// The planes S and W by their traces and the point L; the perpendiculars n
// to S and m to W from L; the frontal MN of the plane of n and m (N on m, M
// on n); O, the foot of L on MN; the right triangle of the radius R on
// L''O'' and the difference y of the depths of L and N; L turned about MN
// by R into the frontal through MN, where the angle at L shows; the feet
// of the perpendiculars on the traces, for their right-angle signs.
void Construct() {
    front.Set(SFTraceTop, SFTraceTopGiven);
    P[SOnX] = {SOnXGiven, AxisY, AxisY};
    plan.Set(SHTraceEnd, SHTraceEndGiven);
    front.Set(WFTraceTop, WFTraceTopGiven);
    P[WOnX] = {WOnXGiven, AxisY, AxisY};
    plan.Set(WHTraceEnd, WHTraceEndGiven);
    P[L] = GivenL;
    const double slopeF0S = SlopeF0S(), slopeH0S = SlopeH0S(), slopeF0W = SlopeF0W(), slopeH0W = SlopeH0W();
    front.PointAlong(NFrontTip, L, -1 / slopeF0S, NFrontLength, SmallerX);
    plan.PointAlong(NPlanTip, L, -1 / slopeH0S, NPlanLength, SmallerX);
    front.PointAlong(MFrontTip, L, -1 / slopeF0W, MFrontLength, LargerX);
    plan.PointAlong(MPlanTip, L, -1 / slopeH0W, MPlanLength, LargerX);
    plan.Set(N, PointAt(plan.Stored(L), plan.Stored(MPlanTip), NOnM));
    // M' lies on the frontal through N: at N's y.
    plan.Set(M, PointAtY(plan.Stored(L), -1 / slopeH0S, P[N].y));
    front.PointAtX(N, L, -1 / slopeF0W, P[N].x);
    front.PointAtX(M, L, -1 / slopeF0S, P[M].x);
    const double slopeMN = SlopeMN();
    front.Meet(O, L, -1 / slopeMN, N, slopeMN);
    // O' lies on the frontal M'N': at N's y.
    P[O].y = P[N].y;
    front.PointAlong(YLegEnd, L, slopeMN, P[N].y - P[L].y, LargerX);
    front.PointAlong(LTurned, O, -1 / slopeMN, RadiusL(), SmallerX);
    front.PointAlong(AngleSideEnd, LTurned, front.Slope(LTurned, N), AngleSide, SmallerX);
    front.Set(NFootOnF0, PerpendicularFoot(front.Stored(L), front.Stored(SOnX), slopeF0S));
    plan.Set(NFootOnH0, PerpendicularFoot(plan.Stored(L), plan.Stored(SOnX), slopeH0S));
    front.Set(MFootOnF0, PerpendicularFoot(front.Stored(L), front.Stored(WOnX), slopeF0W));
    plan.Set(MFootOnH0, PerpendicularFoot(plan.Stored(L), plan.Stored(WOnX), slopeH0W));
}

// The corners of the right-angle sign at the foot F (design units) on a
// line of slope k in the view, for RightAngleSign: a across the line, b
// along it, c = a moved along it (each point's side chosen), c moved by
// (cdx, cdy), the dot at the middle of F and c moved by (ddx, ddy).
struct MarkSides {
    bool a, b, c;
    double cdx, cdy, ddx, ddy;
};
RightAngleCorners CornersOfSides(Pt foot, double k, const MarkSides& s) {
    constexpr double Side = 13;
    const Pt a = PointAlong(foot, -1 / k, Side, s.a), b = PointAlong(foot, k, Side, s.b);
    const Pt farCorner = PointAlong(a, k, Side, s.c) + Pt{s.cdx, s.cdy};
    return {a, farCorner, b, Midpoint(foot, farCorner) + Pt{s.ddx, s.ddy}};
}
void SignAt(const View& view, int foot, double k, const MarkSides& s) {
    view.RightAngleSign(CornersOfSides(view.Stored(foot), k, s), 2);
}

// Point marks in both views of entry i: the plan first.
void MarkInBoth(int i) {
    plan.Dots(PointPen, ColorBrush(White), {i});
    front.Dots(PointPen, ColorBrush(White), {i});
}

void TracesOfTwoPlanes() {
    plan.Path(TracePen, {front.Stored(SFTraceTop), plan.Stored(SOnX), plan.Stored(SHTraceEnd)});
    plan.Path(TracePen, {front.Stored(WFTraceTop), plan.Stored(WOnX), plan.Stored(WHTraceEnd)});
}
void TraceLabelsOfTwo() {
    const Pt sf = front.Stored(SFTraceTop), sh = plan.Stored(SHTraceEnd), wf = front.Stored(WFTraceTop),
             wh = plan.Stored(WHTraceEnd);
    plan.Labels(21, Times, Italic, {{sf, -40, -27, "f"}, {sh, -30, 4, "h"}, {wf, 0, -27, "f"}, {wh, 15, -21, "h"}});
    plan.Labels(15, Times, Regular, {{sf, -32, -17, "0"}, {sh, -18, 15, "0"}, {wf, 8, -17, "0"}, {wh, 27, -10, "0"}});
    plan.Labels(24, Symbol, Regular,
                {{sf, -22, -30, "(S)"}, {sh, -9, 1, "(S)"}, {wf, 18, -30, "(W)"}, {wh, 36, -24, "(W)"}});
}
const LabelInView LNames[] = {{&front, {L, -8, 5, "L''"}}, {&plan, {L, -8, -24, "L'"}}};

void LLabels() { LabelsInViews(21, Times, Italic, LNames); }
void NMLabels(bool frontal) {
    if (!frontal) plan.Labels(21, Times, Italic, {{N, -20, 4, "N'"}, {M, -3, 4, "M'"}});
    else front.Labels(21, Times, Italic, {{N, 6, -3, "N''"}, {M, -19, 5, "M''"}});
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{508, 30, "Задача:"}};
const TextLine Page1Lines[] = {{573, 30, "найти угол между плоско-"}};
// The planes' names in the Symbol face, four units above the line, each
// run a blank after the ink before it.
constexpr SetFont PlaneName = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {508, 53, BlackText, {{RunFont::Body, 0, "стями"}, {PlaneName, 4, "S", -4},
                          {RunFont::Body, 5, "и"}, {PlaneName, 5, "W.", -4}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {507, 105, "и  опустим  из  неё  перпендику-"},  {507, 125, "ляры  на  обе  плоскости."},
    {530, 145, "Если  угол  между  перпенди-"},      {507, 185, "угол  между  плоскостями"},
    {530, 230, "Чтобы  найти  угол  между"},         {507, 250, "перпендикулярами  в  истинную"},
    {507, 310, "вращением  переводим  его  в  по-"}, {529, 350, "Остальное  ясно  из  чертежа."},
};

// The task: the heading in blue, the lines in black, a rule under them.
// clang-format off
const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Rows,
                               .setLines = Page1SetLines};
// The names in italic, the angle in the Symbol face, the triangle's sign
// and the words after them follow the words before them; the L of the first
// line a blank after its word, which ends near the right margin.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(21), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {530, 85, BlackText, {{RunFont::Body, 0, "Выберем  произвольную  точку"}, {Name, 5, "L,"}}},
    {507, 165, BlackText, {{RunFont::Body, 0, "кулярами  равен"}, {Sign, 10, "b"},
                           {RunFont::Body, 1, ",  то"}}},
    {507, 270, BlackText, {{RunFont::Body, 0, "величину,  берём"}, SignRun(SignShape::Triangle, 10, 12, 15),
                           {Name, 3, "LMN"}, {RunFont::Body, 1, ","}}},
    {507, 290, BlackText, {{RunFont::Body, 0, "где"}, {Name, 10, "MN"},
                           {RunFont::Body, 10, "–  фронталь,  и"}}},
    {507, 330, BlackText, {{RunFont::Body, 0, "ложение  уровня  вокруг"}, {Name, 10, "MN."}}},
    // The angle as the least of β and its supplement: each term follows
    // the ink before it, the degree ring after "180" and the minus sign
    // a blank clear of the ring.
    {{507, 565}, 206, BlackText, {{Sign, 0, "a  ="}, {Name, 8, "min", 1}, {RunFont::Body, 1, "(", 1},
                                  {Sign, 1, "b", 1}, {RunFont::Body, 1, ", 180", 1}, RingAfterNumber(RingFill::White, 4, 7),
                                  {Sign, 13, "- b", 1}, {RunFont::Body, 1, ").", 1}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SetLines};
MORLIN_PAGE("5.22", Page1);
MORLIN_PAGE("5.22", Page2);

}  // namespace

void Text5_22Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{508, 78}, WindowEdge::Right);
}

void Text5_22Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.22  Определить  угол  между  плоскостями");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    TracesOfTwoPlanes();
    SelectTextColour(BlackText);
    TraceLabelsOfTwo();
    Text5_22Page1();
}

void PointL() {
    MarkInBoth(L);
    LLabels();
    Text5_22Page2();
}

const LabelInView PerpendicularNNames[] = {{&front, {NFrontTip, 5, -19, "n''"}}, {&plan, {NPlanTip, 5, -3, "n'"}}};

void PerpendicularN() {
    front.Line(PerpendicularPen, L, NFrontTip);
    plan.Line(PerpendicularPen, L, NPlanTip);
    MarkInBoth(L);
    SignAt(front, NFootOnF0, SlopeF0S(), {false, true, true, 0, -1, 0, 0});
    SignAt(plan, NFootOnH0, SlopeH0S(), {false, true, true, 0, 0, 1, 1});
    LabelsInViews(21, Times, Italic, PerpendicularNNames);
}

const LabelInView PerpendicularMNames[] = {{&front, {MFrontTip, -20, -18, "m''"}}, {&plan, {MPlanTip, -20, 2, "m'"}}};

void PerpendicularM() {
    front.Line(PerpendicularPen, L, MFrontTip);
    plan.Line(PerpendicularPen, L, MPlanTip);
    MarkInBoth(L);
    SignAt(front, MFootOnF0, SlopeF0W(), {true, true, true, 1, 0, 0, 0});
    SignAt(plan, MFootOnH0, SlopeH0W(), {true, false, false, 0, 1, 1, 0});
    LabelsInViews(21, Times, Italic, PerpendicularMNames);
}

void FrontalMNInPlan() {
    plan.Line(FrontalPen, N, M);
    plan.Dots(PointPen, ColorBrush(White), {N});
    plan.Dots(PointPen, ColorBrush(White), {M});
    NMLabels(false);
}

void FrontalMNInFront() {
    TwoViewLink(LinkLinePen, plan, front, N);
    TwoViewLink(LinkLinePen, plan, front, M);
    front.Line(FrontalPen, N, M);
    front.Dots(PointPen, ColorBrush(White), {N, M});
    plan.Dots(PointPen, ColorBrush(White), {N});
    plan.Dots(PointPen, ColorBrush(White), {M});
    NMLabels(true);
}

void TriangleLMN() {
    ClearScreen();
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThinPen(White));
    Select(MistBrush);
    plan.Polygon({L, M, N});
    front.Polygon({L, M, N});
    TracesOfTwoPlanes();
    plan.Line(FrontalPen, N, M);
    front.Line(FrontalPen, N, M);
    plan.Line(PerpendicularPen, L, M);
    plan.Line(PerpendicularPen, N, L);
    front.Line(PerpendicularPen, L, M);
    front.Line(PerpendicularPen, N, L);
    front.Dots(PointPen, ColorBrush(White), {N, M});
    plan.Dots(PointPen, ColorBrush(White), {N});
    plan.Dots(PointPen, ColorBrush(White), {M});
    MarkInBoth(L);
    SelectTextColour(BlackText);
    TraceLabelsOfTwo();
    LLabels();
    NMLabels(true);
    NMLabels(false);
    Text5_22Page1();
    Text5_22Page2();
}

const LabelInView TurnCentreInFrontNames[] = {{&front, {O, 2, -24, "O''"}}};

void TurnCentreInFront() {
    front.Line(TurnPen, L, O);
    front.Dot(O, Red);
    front.Dots(PointPen, ColorBrush(White), {L});
    SignAt(front, O, SlopeMN(), {true, false, false, 0, 0, 0, 0});
    LabelsInViews(20, Times, Italic, TurnCentreInFrontNames);
}

const LabelInView TurnCentreInPlanNames[] = {{&plan, {O, -2, 3, "O'"}}};

void TurnCentreInPlan() {
    plan.Line(LinkLinePen, front.Stored(O) + Pt{0, OLinkPast}, plan.Stored(O));
    plan.Line(TurnPen, L, O);
    plan.Dot(O, Red);
    plan.Dots(PointPen, ColorBrush(White), {L});
    LabelsInViews(20, Times, Italic, TurnCentreInPlanNames);
}

const LabelInView DifferenceOfYNames[] = {{&plan, {N, 92, -50, "y"}}};

void DifferenceOfY() {
    const Pt n = plan.Stored(N);
    plan.Line(ThinPen(DarkGreen), plan.Stored(L), Pt{P[N].x + DepthLinkReach, P[L].y});
    plan.Line(ThinPen(DarkGreen), n, n + Pt{DepthLinkReach, 0});
    plan.Line(LegPen, n + Pt{DepthLegRightOfN, 0}, Pt{P[N].x + DepthLegRightOfN, P[L].y});
    plan.Dots(PointPen, ColorBrush(White), {L, N});
    Select(ThinPen(Black));
    plan.TriangleSign(n + DepthSignFromN, DeltaSignSize);
    LabelsInViews(22, Times, Italic, DifferenceOfYNames);
}

void RightTriangleOfRadius() {
    const Pt middle = Midpoint(front.Stored(L), front.Stored(YLegEnd));
    front.Line(LegPen, L, YLegEnd);
    front.Dots(PointPen, ColorBrush(White), {L});
    front.Path(ThinPen(Black), {middle, middle + LegLeaderBend, middle + LegLeaderEnd});
    front.TriangleSign(middle + LegSignFromMiddle, DeltaSignSize);
    front.Labels(22, Times, Italic, {{middle, 52, 8, "y"}});
}

const LabelInView TurnRadiusRNames[] = {{&front, {YLegEnd, -40, -40, "R"}}};

void TurnRadiusR() {
    front.Line(TurnPen, O, YLegEnd);
    LabelsInViews(21, Times, Italic, TurnRadiusRNames);
}

const LabelInView TurnedLNames[] = {{&front, {LTurned, -3, -23, "L"}}};

void TurnedL() {
    const Pt o = front.Stored(O), lTurned = front.Stored(LTurned);
    const Pt midRadius = PointAt(o, front.Stored(YLegEnd), RadiusStrokeAlong), midTurnedRadius = Midpoint(o, lTurned);
    front.Arc(TurnPen, o, RadiusL(), SlopeLTurn(), -1 / SlopeMN(), FirstToSecond);
    front.Line(TurnPen, O, LTurned);
    front.Dots(PointPen, ColorBrush(White), {LTurned});
    // The bar over the turned L and the equal-length strokes on both radii.
    front.Line(ThinPen(Black), lTurned + Pt{-3, -23}, lTurned + Pt{9, -23});
    front.Line(ThinPen(Black), midRadius + Pt{3, -6}, midRadius + Pt{-3, 6});
    front.Line(ThinPen(Black), midTurnedRadius + Pt{-6, 3}, midTurnedRadius + Pt{6, -3});
    LabelsInViews(21, Times, Italic, TurnedLNames);
}

void TurnedTriangle() {
    front.Path(PerpendicularPen, {M, LTurned, N});
    front.Dots(PointPen, ColorBrush(White), {LTurned, N, M});
}

const LabelInView AngleBetweenPerpendicularsSigns[] = {{&front, {LTurned, -70, 15, "a"}}};

void AngleBetweenPerpendiculars() {
    const double slopeToN = front.Slope(LTurned, N);
    const double slopeToM = front.Slope(LTurned, M);
    front.Line(ThinPen(Black), LTurned, AngleSideEnd);
    front.Arc(ThinPen(Black), front.Stored(LTurned), AngleArcRadius, slopeToN, slopeToM, SecondToSecond);
    front.Dots(PointPen, ColorBrush(White), {LTurned});
    LabelsInViews(21, Symbol, Regular, AngleBetweenPerpendicularsSigns);
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, PointL, PerpendicularN, PerpendicularM, FrontalMNInPlan, FrontalMNInFront, TriangleLMN, TurnCentreInFront, TurnCentreInPlan, DifferenceOfY, RightTriangleOfRadius,
                              TurnRadiusR, TurnedL, TurnedTriangle, AngleBetweenPerpendiculars,
};
// clang-format on
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace

void Illustration5_22() { RunStep(Steps); }

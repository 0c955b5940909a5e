// Illustration 4.8: the lines of greatest slope of a plane, perpendicular to
// its level lines.  The line of fall (to the horizontal plane, angle alpha)
// and then the line of greatest slope to the frontal plane (angle beta),
// each first in a pictorial view of the planes of projection cut by the
// plane and then on a two-view drawing where the angle is found by the
// right-triangle method.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <limits>
#include "kit/fixed_on_screen.h"

namespace {

// The pictorial view, design units: the origin O, the corners E1 to E4 of
// the planes of projection cut by the plane, the ends of the axes x, y and
// z on the plane's traces; for each of the two lines of greatest slope
// drawn on it, its ends A and B on the traces and their projections.
enum : int {
    O,
    E1,
    E2,
    E3,
    E4,
    XAxisEnd,
    YAxisEnd,
    ZAxisEnd,
    FallA,
    FallB,
    FallAProjected,
    FallBProjected,
    ToFrontalA,
    ToFrontalB,
    ToFrontalAProjected,
    ToFrontalBProjected,
    PictorialCount
};
PointTable<PictorialCount> PictorialPoints;
const View pictorial(DesignUnits, PictorialPoints, Projection::Plan);

// The pictorial view's frame: the origin O on the sheet, the corners E1 to
// E3 of the horizontal plane by their steps from O and from each other, the
// frontal plane's top E4 HorizontalDepthStep times PlaneRise above E3's
// level, and the axes' ends past the planes' corners.
constexpr Pt OriginAt = {375, 365}, E1FromO = {150, 150}, E2FromE1 = {-370, 0}, E3FromE2 = {-130, -150};
constexpr double HorizontalDepthStep = 150, PlaneRise = 1.35, XAxisPast = 60, ZAxisPast = 20;
constexpr Pt YAxisFromE1 = {-20, -20};

// A line of greatest slope on the pictorial view: its ends A and B, each at
// a share of the way from the x axis's end along a trace (the trace on the
// horizontal plane ends at YAxisEnd, the one on the frontal plane at
// ZAxisEnd), and the entries of their projections on the x axis.
struct PictorialLine {
    int a, b, aProjected, bProjected;
    int traceOfA, traceOfB;
    double aShare, bShare;
};
// The line of fall, perpendicular to the horizontal trace, and the line of
// greatest slope to the frontal plane, perpendicular to the frontal trace.
constexpr PictorialLine Fall = {FallA, FallB, FallAProjected, FallBProjected, YAxisEnd, ZAxisEnd, 0.4, 0.85};
constexpr PictorialLine ToFrontal = {
    ToFrontalA, ToFrontalB, ToFrontalAProjected, ToFrontalBProjected, ZAxisEnd, YAxisEnd, 0.3, 0.9};

// A slope that stands plumb on the sheet.
constexpr double Plumb = std::numeric_limits<double>::infinity();

// The point `from` on the trace ending at `trace`, projected onto the x
// axis: plumb from the frontal trace, along the y axis from the horizontal.
void ProjectOntoXAxis(int into, int from, int trace) {
    const double along = trace == ZAxisEnd ? Plumb : pictorial.Slope(O, YAxisEnd);
    pictorial.Meet(into, from, along, XAxisEnd, 0);
}

void ConstructPictorial() {
    pictorial.Set(O, OriginAt);
    pictorial.Set(E1, pictorial.Stored(O) + E1FromO);
    pictorial.Set(E2, pictorial.Stored(E1) + E2FromE1);
    pictorial.Set(E3, pictorial.Stored(E2) + E3FromE2);
    pictorial.Set(E4, PictorialPoints[O].x, PictorialPoints[E3].y - HorizontalDepthStep * PlaneRise);
    pictorial.Set(XAxisEnd, pictorial.Stored(E3) + Pt{XAxisPast, 0});
    pictorial.Set(ZAxisEnd, PictorialPoints[O].x, PictorialPoints[E4].y + ZAxisPast);
    pictorial.Set(YAxisEnd, pictorial.Stored(E1) + YAxisFromE1);
    for (const PictorialLine& line : {Fall, ToFrontal}) {
        pictorial.PointAt(line.a, XAxisEnd, line.traceOfA, line.aShare);
        pictorial.PointAt(line.b, XAxisEnd, line.traceOfB, line.bShare);
        ProjectOntoXAxis(line.aProjected, line.a, line.traceOfA);
        ProjectOntoXAxis(line.bProjected, line.b, line.traceOfB);
    }
}

// The planes' names, П and its index.
struct PlaneName {
    Pt letter, index;
    const char* indexText;
};
constexpr PlaneName FrontalPlaneName = {{35, 165}, {52, 175}, "2"}, HorizontalPlaneName = {{165, 520}, {182, 530}, "1"};

void PiLabel(const PlaneName& name) {
    Labels(24, Times, Regular, {{0, 0, name.letter.x, name.letter.y, "П"}});
    Labels(16, Times, Regular, {{0, 0, name.index.x, name.index.y, name.indexText}});
}

constexpr Pen TracePen = ThickPen(DarkBlue), FrameEdgePen = ThinPen(DarkBlue), HiddenAxisPen = DottedPen(Blue),
              SlopeLinePen = ThickPen(Red), ProjectionPen = ThinPen(Red), AnglePen = ThinPen(Black);

void PictorialView() {
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    pictorial.Polygon({O, E1, E2, E3});
    pictorial.Polygon(ThickCreamPen, CreamBrush,
                      {pictorial.Stored(E3), Pt{PictorialPoints[O].x, PictorialPoints[E3].y}, pictorial.Stored(E4),
                       Pt{PictorialPoints[E3].x, PictorialPoints[E4].y}});
    Select(KhakiPen);
    Select(KhakiBrush);
    pictorial.Polygon({XAxisEnd, ZAxisEnd, O});
    Select(TanPen);
    Select(TanBrush);
    pictorial.Polygon({XAxisEnd, O, YAxisEnd});
    Select(PaleGreenPen);
    Select(PaleGreenBrush);
    pictorial.Polygon({O, YAxisEnd, ZAxisEnd});
    pictorial.Path(TracePen, {ZAxisEnd, XAxisEnd, YAxisEnd});
    pictorial.Line(FrameEdgePen, XAxisEnd, E3);
    pictorial.Line(FrameEdgePen, E4, ZAxisEnd);
    pictorial.Line(FrameEdgePen, YAxisEnd, E1);
    pictorial.Path(HiddenAxisPen, {XAxisEnd, O, YAxisEnd});
    pictorial.Line(HiddenAxisPen, O, ZAxisEnd);
}

// clang-format off
const TextLine PageLines[] = {
    {55, 25, "Прямые,  принадлежащие  плоскости  и"},
    {20, 48, "составляющие  с  плоскостью  проекций"},
    {20, 71, "наибольший  угол,  называются  линиями"},
    {20, 94, "наибольшего  наклона  плоскости.  Линия"},
    {20, 117, "наибольшего  наклона  к  горизонтальной"},
    {440, 25, "плоскости  проекций  называется  ли-"},
    {440, 48, "нией  ската:  по  ней  скатывается"},
    {440, 71, "тяжёлая  точка  на  плоскости."},
    {475, 94, "Линии  плоскости,  перпендикуляр-"},
    {440, 117, "ные  к  её  линиям  уровня,  являются"},
    {440, 140, "линиями  наибольшего  наклона.  С  их"},
    {440, 163, "помощью  определяются  двугранные"},
    {440, 186, "углы  между  плоскостью  и  плоскостя-"},
    {440, 209, "ми  проекций."},
    {475, 232, "Сам  угол  находят  способом  прямо-"},
    {440, 255, "угольного  треугольника  по  отрезку"},
    {440, 278, "линии  наибольшего  наклона."},
};
// clang-format on
const PageDescription Page1 = {.height = HeightAbove165(21, 20),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.8", Page1);

}  // namespace

void Text4_8Page1() { PrintPage(Page1); }

namespace {

// ------------------------------------------- the line of fall, pictorial
// The side of the right-angle signs.
constexpr double SignSide = 15;
// The two-view drawing of the line of fall, cleared from this corner to
// the window's before the line to the frontal plane is drawn.
constexpr double TwoViewsClearedX = 510, TwoViewsClearedY = 325;
// The names on the pictorial view: each line's ends, their projections (A's
// first), the angle it makes.
constexpr double NameHeight = 21;
const TableLabel FallNames[] = {{FallA, -45, 1, "A' = A"}, {FallB, -55, -20, "B'' = B"}};
const TableLabel FallProjectionNames[] = {{FallAProjected, -15, -20, "A''"}, {FallBProjected, -5, 5, "B'"}};
const TableLabel ToFrontalNames[] = {{ToFrontalB, -43, 4, "B' = B"}, {ToFrontalA, -55, -20, "A'' = A"}};
const TableLabel ToFrontalProjectionNames[] = {{ToFrontalAProjected, -15, 1, "A'"},
                                               {ToFrontalBProjected, -5, -20, "B''"}};
constexpr TableLabel AlphaName = {FallA, 20, -45, "a"}, BetaName = {ToFrontalA, 80, 27, "b"};

void Given() {
    SetCaption("   4.8  Линии  наибольшего  наклона");
    ConstructPictorial();
    PictorialView();
    SelectTextColour(BlackText);
    PiLabel(FrontalPlaneName);
    PiLabel(HorizontalPlaneName);
    Text4_8Page1();
}

// The sign of the right angle at the line's A between its trace (sides
// along it `traceSense`) and the segment from A to `to`.
void RightAngleAtA(const PictorialLine& line, int traceSense, int to) {
    pictorial.RightAngleSign(SignOfSlopeVectors{pictorial.Stored(line.a),
                                                {pictorial.Slope(XAxisEnd, line.traceOfA), traceSense},
                                                {pictorial.Slope(line.a, to), 1},
                                                SignSide},
                             2);
}

// The red line AB of the plane, with the right-angle sign at A between the
// line and the trace it is drawn perpendicular to.
void LineOfSlopeToTrace(const PictorialLine& line) {
    pictorial.Line(SlopeLinePen, line.a, line.b);
    RightAngleAtA(line, -1, line.b);
}

// B's projection, linked to B, and the projection of AB through it.
void ProjectionOfBOf(const PictorialLine& line) {
    pictorial.Line(LinkPen, line.b, line.bProjected);
    pictorial.Line(SlopeLinePen, line.a, line.bProjected);
}

// A's projection, linked to A, and the projection of AB through it.
void ProjectionOfAOf(const PictorialLine& line) {
    pictorial.Line(LinkPen, line.a, line.aProjected);
    pictorial.Line(ProjectionPen, line.aProjected, line.b);
}

void LineOfFall() {
    LineOfSlopeToTrace(Fall);
    SelectTextColour(BlackText);
    pictorial.Labels(NameHeight, Times, Italic, FallNames);
}

void ProjectionOfB() {
    ProjectionOfBOf(Fall);
    SelectTextColour(BlackText);
    pictorial.Labels(NameHeight, Times, Italic, {FallProjectionNames[1]});
}

void RightAngleOnPlan() { RightAngleAtA(Fall, 1, Fall.bProjected); }

void ProjectionOfA() {
    ProjectionOfAOf(Fall);
    SelectTextColour(BlackText);
    pictorial.Labels(NameHeight, Times, Italic, {FallProjectionNames[0]});
}

void AngleAlpha() {
    Select(AnglePen);
    pictorial.Arc(pictorial.Stored(FallA), 20, 50, pictorial.Slope(FallA, FallBProjected),
                  pictorial.Slope(FallA, FallB), FirstToFirst);
    pictorial.Labels(23, Symbol, Italic, {AlphaName});
}

void LineOfGreatestSlopeToFrontal() {
    WhiteToBottomRight(TwoViewsClearedX, TwoViewsClearedY);
    PictorialView();
    SelectTextColour(BlackText);
    PiLabel(FrontalPlaneName);
    LineOfSlopeToTrace(ToFrontal);
    SelectTextColour(BlackText);
    pictorial.Labels(NameHeight, Times, Italic, ToFrontalNames);
}

void ProjectionOfBOnFrontal() {
    ProjectionOfBOf(ToFrontal);
    SelectTextColour(BlackText);
    pictorial.Labels(NameHeight, Times, Italic, {ToFrontalProjectionNames[1]});
}

void RightAngleOnFrontal() { RightAngleAtA(ToFrontal, 1, ToFrontal.bProjected); }

void ProjectionOfAOnFrontal() {
    ProjectionOfAOf(ToFrontal);
    SelectTextColour(BlackText);
    pictorial.Labels(NameHeight, Times, Italic, {ToFrontalProjectionNames[0]});
}

void AngleBeta() {
    Select(AnglePen);
    pictorial.Arc(pictorial.Stored(ToFrontalA), 110, 40, pictorial.Slope(ToFrontalA, ToFrontalB),
                  pictorial.Slope(ToFrontalA, ToFrontalBProjected), SecondToSecond);
    pictorial.Labels(19, Symbol, Italic, {BetaName});
}

// ---------------------------------------------------- the two-view drawings
// Each two-view drawing in design units: x in both views, y in the plan, z
// in the front view.  The traces meet on the axis at TracesMeet and end at
// HEnd (h0 in the plan) and FEnd (f0 in the front view); AB, and the end of
// the right triangle's leg on AB (the difference of heights or depths) laid
// off from B.  Each drawing keeps its own table.
namespace TwoViews {
enum : int { TracesMeet, HEnd, FEnd, A, B, LegEnd, PointCount };
PointTable<PointCount> FallP, ToFrontalP;
const View fallPlan(DesignUnits, FallP, Projection::Plan), fallFront(DesignUnits, FallP, Projection::Front);
const View toFrontalPlan(DesignUnits, ToFrontalP, Projection::Plan),
    toFrontalFront(DesignUnits, ToFrontalP, Projection::Front);
constexpr double AxisY = 410, AxisLeft = 510, AxisRight = 770;

// A drawing's givens: where the traces meet on the axis, the ends of h0'
// and f0'', and how far right of the traces' meeting A lies on the trace of
// the view AB is first drawn in (h0 in the plan for the line of fall, f0 in
// the front for the line to the frontal plane); its views, that one first;
// the names of A and B in each; the strokes across the equal legs of its
// right triangle (the leg along the trace, the link of B) and its angle's
// arc (radius, drawn from the hypotenuse or towards it) and name.
struct LineOfSlopeDrawing {
    double tracesMeetX;
    Pt hEnd, fEnd;
    double aRightOfMeet;
    Projection seen;
    const View &onTrace, &other;
    TableLabel onTraceNames[2], otherNames[2];
    TickStroke legMark, linkMark;
    double arcRadius;
    bool arcFromHypotenuse;
    TableLabel angleName;
};
const LineOfSlopeDrawing LineOfFallDrawing = {.tracesMeetX = 550,
                                              .hEnd = {680, 550},
                                              .fEnd = {750, 330},
                                              .aRightOfMeet = 70,
                                              .seen = Projection::Plan,
                                              .onTrace = fallPlan,
                                              .other = fallFront,
                                              .onTraceNames = {{A, -20, 0, "A'"}, {B, 5, -20, "B'"}},
                                              .otherNames = {{A, -7, -20, "A''"}, {B, -5, -20, "B''"}},
                                              .legMark = {-6, 2, 6, -2},
                                              .linkMark = {-6, -2, 6, 2},
                                              .arcRadius = 30,
                                              .arcFromHypotenuse = true,
                                              .angleName = {A, 30, -30, "a"}};
const LineOfSlopeDrawing LineToFrontalDrawing = {.tracesMeetX = 540,
                                                 .hEnd = {670, 550},
                                                 .fEnd = {740, 320},
                                                 .aRightOfMeet = 100,
                                                 .seen = Projection::Front,
                                                 .onTrace = toFrontalFront,
                                                 .other = toFrontalPlan,
                                                 .onTraceNames = {{A, -15, -18, "A''"}, {B, 7, 3, "B''"}},
                                                 .otherNames = {{A, -17, 3, "A'"}, {B, 8, -10, "B'"}},
                                                 .legMark = {-6, -4, 6, 4},
                                                 .linkMark = {-6, -2, 6, 2},
                                                 .arcRadius = 20,
                                                 .arcFromHypotenuse = false,
                                                 .angleName = {A, 20, 5, "b"}};

constexpr Pen AxisPen = ThickPen(Black), LegPen = ThinPen(Magenta), EqualMarkPen = ThickPen(Black);

// A line of greatest slope of the plane to the projection plane that the
// drawing's first view shows: A on that view's trace, AB perpendicular to
// that trace there, so B where the perpendicular reaches the axis, and on
// the other trace in the other view; the leg of B's distance from the axis
// in the other view laid off from B along the trace.
void ConstructLineOfSlope(const LineOfSlopeDrawing& d) {
    const View &onTrace = d.onTrace, &other = d.other;
    const bool inPlan = d.seen == Projection::Plan;
    const View& plan = inPlan ? onTrace : other;
    const View& front = inPlan ? other : onTrace;
    plan.Set(TracesMeet, d.tracesMeetX, AxisY);
    front.Set(TracesMeet, d.tracesMeetX, AxisY);
    plan.Set(HEnd, d.hEnd);
    front.Set(HEnd, d.hEnd.x, AxisY);
    front.Set(FEnd, d.fEnd);
    plan.Set(FEnd, d.fEnd.x, AxisY);
    const double k = onTrace.Slope(TracesMeet, inPlan ? HEnd : FEnd);
    const double otherK = other.Slope(TracesMeet, inPlan ? FEnd : HEnd);
    onTrace.PointAtX(A, TracesMeet, k, d.tracesMeetX + d.aRightOfMeet);
    other.Set(A, d.tracesMeetX + d.aRightOfMeet, AxisY);
    const double bx = Meet(onTrace.Stored(A), -1 / k, onTrace.Stored(TracesMeet), 0).x;
    onTrace.Set(B, bx, AxisY);
    other.PointAtX(B, TracesMeet, otherK, bx);
    onTrace.Set(LegEnd, onTrace.Stored(B) + SlopeVector(k, std::abs(AxisY - other.Stored(B).y)));
}

// The axis and the traces.
void Traces(const LineOfSlopeDrawing& d) {
    const bool inPlan = d.seen == Projection::Plan;
    const View& plan = inPlan ? d.onTrace : d.other;
    const View& front = inPlan ? d.other : d.onTrace;
    plan.Line(AxisPen, Pt{AxisLeft, AxisY}, Pt{AxisRight, AxisY});
    plan.Path(TracePen, {plan.Stored(HEnd), plan.Stored(TracesMeet), front.Stored(FEnd)});
}

// A stroke across the middle of the segment pq, its ends fixed on the
// screen about the middle (MovedOnScreen): the marks of equal segments
// keep their size at every scale.
void EqualSegmentMark(const View& view, Pt p, Pt q, const TickStroke& s) {
    const Pt middle = Midpoint(p, q);
    LineBetweenViews(MovedOnScreen(view, {s.dx1, s.dy1}), middle, MovedOnScreen(view, {s.dx2, s.dy2}), middle);
}

// The traces and AB in the view it is drawn perpendicular to the trace in.
void TracesAndFirstView(const LineOfSlopeDrawing& d) {
    ConstructLineOfSlope(d);
    Traces(d);
    d.onTrace.Line(SlopeLinePen, A, B);
    SelectTextColour(BlackText);
    d.onTrace.Labels(17, Times, Italic, d.onTraceNames);
}

// AB in the other view, by the links of A and B.
void SecondView(const LineOfSlopeDrawing& d) {
    TwoViewLink(LinkPen, d.onTrace, d.other, A);
    TwoViewLink(LinkPen, d.onTrace, d.other, B);
    d.other.Line(SlopeLinePen, B, A);
    SelectTextColour(BlackText);
    d.other.Labels(17, Times, Italic, d.otherNames);
}

// The right triangle on AB: its leg laid off from B along the trace, equal
// to B's link in the other view, its hypotenuse from A, and the angle at A.
void AngleByTheRightTriangle(const LineOfSlopeDrawing& d) {
    const View& v = d.onTrace;
    v.Line(LegPen, B, LegEnd);
    TwoViewLink(LegPen, v, d.other, B);
    Select(EqualMarkPen);
    EqualSegmentMark(v, v.Stored(B), v.Stored(LegEnd), d.legMark);
    EqualSegmentMark(v, v.Stored(B), d.other.Stored(B), d.linkMark);
    v.Line(SlopeLinePen, A, LegEnd);
    const double trace = v.Slope(TracesMeet, d.seen == Projection::Plan ? HEnd : FEnd);
    const double hypotenuse = v.Slope(A, LegEnd), perpendicular = -1 / trace;
    v.Arc(AnglePen, v.Stored(A), d.arcRadius, d.arcFromHypotenuse ? hypotenuse : perpendicular,
          d.arcFromHypotenuse ? perpendicular : hypotenuse, FirstToFirst);
    v.Labels(20, Symbol, Italic, {d.angleName});
}

// ------------------------------------------- the line of fall, two views
void TracesAndPlanOfAB() { TracesAndFirstView(LineOfFallDrawing); }
void FrontalOfAB() { SecondView(LineOfFallDrawing); }
void AlphaByTheRightTriangle() { AngleByTheRightTriangle(LineOfFallDrawing); }

// --------------------- the line to the frontal plane on two views
void TracesAndFrontalOfAB() { TracesAndFirstView(LineToFrontalDrawing); }
void PlanOfAB() { SecondView(LineToFrontalDrawing); }
void BetaByTheRightTriangle() { AngleByTheRightTriangle(LineToFrontalDrawing); }
}  // namespace TwoViews

// clang-format off
const StepRoutine Steps[] = {Given, LineOfFall, ProjectionOfB, RightAngleOnPlan, ProjectionOfA, AngleAlpha, TwoViews::TracesAndPlanOfAB, TwoViews::FrontalOfAB, TwoViews::AlphaByTheRightTriangle, LineOfGreatestSlopeToFrontal, ProjectionOfBOnFrontal,
                              RightAngleOnFrontal, ProjectionOfAOnFrontal, AngleBeta, TwoViews::TracesAndFrontalOfAB, TwoViews::PlanOfAB, TwoViews::BetaByTheRightTriangle};
// clang-format on

}  // namespace

void Illustration4_8() { RunStep(Steps); }

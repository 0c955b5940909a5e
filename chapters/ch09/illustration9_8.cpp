// Illustration 9.8: the section of a conoid by a plane in general position.
// The conoid's directrices are an ellipse in a horizontal plane and a
// segment over its major axis; its plane of parallelism is the profile
// plane, so its generators are profile lines.  A new frontal plane
// perpendicular to the horizontal trace (axis X1) shows the cutting plane
// edge-on; its crossings with the generators there are the section points,
// which are carried back to both views.  InnerGeneratorNewView and
// InnerGeneratorLinksErased stand in the step table once for each of the
// seven inner generators, BackPointCarriedBack and BackLinksErased once for
// each of the seven section points carried back.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

// The construction is in design units; both views and the new one share the
// window's plane (the frontal view above the axis X, the horizontal view and
// the new frontal view below it).
constexpr PlanEllipse ConoidDirectrix = {245, 260, 135, 85};

namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// ---------------------------------------------------------------- givens
// The axis X at AxisY, drawn to AxisEndX; the segment directrix at
// DirectrixFrontY in the frontal view, over the ellipse's major axis.
constexpr double AxisY = 170, AxisEndX = 400, DirectrixFrontY = 10;
constexpr double LeftX = ConoidDirectrix.x - ConoidDirectrix.a, RightX = ConoidDirectrix.x + ConoidDirectrix.a;
// The generators stand a quarter of the directrix's semi-axis apart, the
// first a quarter in from its left end.
constexpr double GeneratorSpacing = ConoidDirectrix.a / 4;
// The plane's traces from their meeting point on the axis X: h' to
// PlanTraceEnd, f'' to FrontTraceEnd.  f'' crosses the conoid's left
// outline at FrontTraceLeft and the directrix segment's height at
// FrontTraceTop.
constexpr Pt TracesMeet{35, AxisY}, PlanTraceEnd{235, 530}, FrontTraceEnd{390, -5};
const double PlanTraceSlope = Slope(TracesMeet, PlanTraceEnd);
const double FrontTraceSlope = Slope(TracesMeet, FrontTraceEnd);
const Pt FrontTraceLeft = PointAtX(FrontTraceEnd, FrontTraceSlope, LeftX);
const Pt FrontTraceTop = PointAtY(FrontTraceEnd, FrontTraceSlope, DirectrixFrontY);
// Point 1 of f'' in the frontal view, Point1Across right of the traces'
// meeting point.
constexpr double Point1Across = 62;
const Pt Point1 = PointAtX(TracesMeet, FrontTraceSlope, TracesMeet.x + Point1Across);
// The new axis X1, perpendicular to h': X1Clearance beyond the ellipse
// along h', drawn X1Reach on from the foot of the traces' meeting point and
// X1Back behind it.
constexpr double X1Clearance = 15, X1Reach = 300, X1Back = 80;
// The new trace of the plane runs on past its crossing with the link from
// X1's end by NewTraceRunOn units for each unit of its slope.
constexpr double NewTraceRunOn = 20;

// The generators but the vertex one (the inner generators), carried to the
// new view a press each; with the right contour generator, the generators
// whose section points the new view shows in order of x.
constexpr int InnerCount = ConoidGeneratorCount - 1, SectionedCount = InnerCount + 1;

// The point of the ellipse's major axis (the directrix segment's horizontal
// view) at x.
Pt OnMajorAxis(double x) { return {x, ConoidDirectrix.y}; }
// The point of the axis X at x.
Pt OnAxisX(double x) { return {x, AxisY}; }

// A generator in the new view: the feet on X1 of its far and near ends and
// its point on the directrix segment.
struct NewViewGenerator {
    Pt farFoot, onDirectrix, nearFoot;
};
// A generator's two section points in the new view: where the plane's new
// trace crosses its visible piece (from the far foot) and its hidden piece.
struct GeneratorSection {
    Pt visible, hidden;
};
// A section point carried back to the upright at x: the heights of the
// outline's two halves in the horizontal view (`out` the half traced from
// the directrix's left end to its right end, `back` the half traced back)
// and in the frontal view.
struct SectionColumn {
    double x, planOut, planBack, frontOut, frontBack;
};

// ---------------------------------------------------------- construction
// The figure's points on the window's plane, design units: the new axis
// X1 (its point on the ellipse's diameter along h', the foot on it of the
// traces' meeting point, its ends); the contour generators' far and near
// ends in the plan (where a line parallel to h' touches the ellipse, and
// their mirror images over the major axis) and their feet and directrix
// points in the new view; the end generators' feet and directrix points in
// the new view, and where the contour generators' hidden pieces cross
// them; point 1 in the new view and the new trace's end; the section points
// in the new view on the left contour generator's near and far pieces, on
// the end generators and on the right contour generator's visible and
// hidden pieces.  Then, as families: each inner generator's new view and
// section points, and the section's columns carried back (the left end,
// the left contour, the inner generators, the right contour, the right
// end), each its four points on its upright.
enum : int {
    X1Point,
    TracesMeetOnX1,
    X1End,
    X1Start,
    ContourLeftFar,
    ContourLeftNear,
    ContourRightFar,
    ContourRightNear,
    ContourLeftFarFoot,
    ContourLeftOnDirectrix,
    ContourLeftNearFoot,
    ContourRightFarFoot,
    ContourRightOnDirectrix,
    ContourRightNearFoot,
    LeftOnX1,
    LeftOnDirectrix,
    RightOnX1,
    RightOnDirectrix,
    ContourLeftCrossing,
    ContourRightCrossing,
    NewPoint1,
    NewTraceEnd,
    SectionOnContourLeftNear,
    SectionOnContourLeftFar,
    SectionLeft,
    SectionRight,
    ContourRightVisible,
    ContourRightHidden,
    SingleCount
};
constexpr PointFamily InnerFarFoot{SingleCount, InnerCount}, InnerOnDirectrix{InnerFarFoot.End(), InnerCount},
    InnerNearFoot{InnerOnDirectrix.End(), InnerCount}, InnerVisible{InnerNearFoot.End(), InnerCount},
    InnerHidden{InnerVisible.End(), InnerCount};
constexpr PointFamily ColumnPlanOut{InnerHidden.End(), SectionColumnCount},
    ColumnPlanBack{ColumnPlanOut.End(), SectionColumnCount}, ColumnFrontOut{ColumnPlanBack.End(), SectionColumnCount},
    ColumnFrontBack{ColumnFrontOut.End(), SectionColumnCount};
// The columns by their place from the left: the left end's, the left
// contour's, the inner generators' from the third on, the right contour's
// and the right end's last.
enum : int { LeftEndColumn, LeftContourColumn, FirstInnerColumn };
constexpr int RightContourColumn = SectionColumnCount - 2, RightEndColumn = SectionColumnCount - 1;
PointTable<ColumnFrontBack.End()> F;
const View sheet(DesignUnits, F, Projection::Plan);
// The generators at the quarters of the major axis, from the givens alone
// (the last at the vertex: its half-chord is nought, whatever rounding
// leaves of 1 - u * u); they and the section's outlines are what the
// chapter's header hands to the tests.
std::array<ConoidGenerator, ConoidGeneratorCount> PlaceGenerators() {
    std::array<ConoidGenerator, ConoidGeneratorCount> g;
    for (int i = 0; i < ConoidGeneratorCount; ++i) {
        const double x = LeftX + (i + 1) * GeneratorSpacing;
        const double u = (x - ConoidDirectrix.x) / ConoidDirectrix.a;
        const double h = i == ConoidGeneratorCount - 1 ? 0 : ConoidDirectrix.b * ClampedRoot(1 - u * u);
        g[static_cast<std::size_t>(i)] = {{x, ConoidDirectrix.y - h}, {x, ConoidDirectrix.y + h}};
    }
    return g;
}
const std::array<ConoidGenerator, ConoidGeneratorCount> Generators = PlaceGenerators();
std::array<Pt, SectionOutlineCount> PlanOutline, FrontOutline;

Pt At(int i) { return ProjectionOf(F[i], Projection::Plan); }
// The contour generators, their new views and the inner ones', the section
// points on a generator of the new view and a column carried back, as the
// table holds them.
ConoidGenerator ContourLeft() { return {At(ContourLeftFar), At(ContourLeftNear)}; }
ConoidGenerator ContourRight() { return {At(ContourRightFar), At(ContourRightNear)}; }
NewViewGenerator ContourLeftNew() {
    return {At(ContourLeftFarFoot), At(ContourLeftOnDirectrix), At(ContourLeftNearFoot)};
}
NewViewGenerator ContourRightNew() {
    return {At(ContourRightFarFoot), At(ContourRightOnDirectrix), At(ContourRightNearFoot)};
}
NewViewGenerator InnerNew(int i) { return {At(InnerFarFoot(i)), At(InnerOnDirectrix(i)), At(InnerNearFoot(i))}; }
GeneratorSection InnerSection(int i) { return {At(InnerVisible(i)), At(InnerHidden(i))}; }
GeneratorSection ContourRightSection() { return {At(ContourRightVisible), At(ContourRightHidden)}; }
SectionColumn Column(int k) {
    return {At(ColumnPlanOut(k)).x, At(ColumnPlanOut(k)).y, At(ColumnPlanBack(k)).y, At(ColumnFrontOut(k)).y,
            At(ColumnFrontBack(k)).y};
}
void SetColumn(int k, const SectionColumn& c) {
    sheet.Set(ColumnPlanOut(k), c.x, c.planOut);
    sheet.Set(ColumnPlanBack(k), c.x, c.planBack);
    sheet.Set(ColumnFrontOut(k), c.x, c.frontOut);
    sheet.Set(ColumnFrontBack(k), c.x, c.frontBack);
}
void SetNewView(int farFoot, int onDirectrix, int nearFoot, const NewViewGenerator& g) {
    sheet.Set(farFoot, g.farFoot);
    sheet.Set(onDirectrix, g.onDirectrix);
    sheet.Set(nearFoot, g.nearFoot);
}
double NewTraceSlope() { return Slope(At(TracesMeetOnX1), At(NewPoint1)); }

// Linking lines: through p with slope PlanTraceSlope onto X1 (through its
// point X1Point) or onto the directrix segment's line in the new view
// (through the left contour generator's point on it): the foot.
Pt OnAxis1(Pt p) { return Meet(p, PlanTraceSlope, At(X1Point), -1 / PlanTraceSlope); }
Pt OnNewDirectrix(Pt p) { return Meet(p, PlanTraceSlope, At(ContourLeftOnDirectrix), -1 / PlanTraceSlope); }

// A section point p of the new view carried back to the upright at x: its
// horizontal y along its link, and its height over the axis (the distance
// from p to its foot on X1).
double BackY(Pt p, double x) { return PointAtX(p, PlanTraceSlope, x).y; }
double BackHeight(Pt p) { return AxisY - Distance(p, OnAxis1(p)); }
// The column at x of the section points p and q: the horizontal view's
// outward half from p, its back half from q; the frontal view's outward
// half from q, its back half from p.
SectionColumn CarryBack(double x, Pt p, Pt q) { return {x, BackY(p, x), BackY(q, x), BackHeight(q), BackHeight(p)}; }

// A generator's section points in the new view: where the plane's new
// trace crosses its visible and its hidden piece.
GeneratorSection SectionOn(const NewViewGenerator& g) {
    const double visiblePart = Slope(g.farFoot, g.onDirectrix);
    const double hiddenPart = Slope(g.nearFoot, g.onDirectrix);
    return {Meet(At(TracesMeetOnX1), NewTraceSlope(), g.onDirectrix, visiblePart),
            Meet(At(TracesMeetOnX1), NewTraceSlope(), g.onDirectrix, hiddenPart)};
}

// The section points of the generators in the new view in order of x (the
// inner ones, then the right contour one).
GeneratorSection SectionOfGenerator(int m) { return m < InnerCount ? InnerSection(m) : ContourRightSection(); }

// The new axis X1; the contour generators and the end generators in the new view; the inner
// generators there; point 1 and the plane's new trace; the section points
// where it crosses the generators, and those points carried back.  It
// runs once, as the item opens, and is built for size (cold).
[[gnu::cold]] void Construct() {
    const Crossings diameterAlongTrace = LineMeetsEllipse({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a,
                                                          ConoidDirectrix.b, {ConoidDirectrix.x, ConoidDirectrix.y},
                                                          PlanTraceSlope);
    sheet.Set(X1Point, PointsAlong(diameterAlongTrace.b, PlanTraceSlope, X1Clearance).b);
    sheet.Set(TracesMeetOnX1, OnAxis1(TracesMeet));
    sheet.Set(X1End, PointsAlong(At(TracesMeetOnX1), -1 / PlanTraceSlope, X1Reach).b);
    sheet.Set(X1Start, PointsAlong(At(TracesMeetOnX1), -1 / PlanTraceSlope, X1Back).a);

    const Crossings touching = EllipsePointsWithSlope({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a,
                                                      ConoidDirectrix.b, PlanTraceSlope);
    sheet.Set(ContourLeftFar, MirrorInLevel(touching.b, ConoidDirectrix.y));
    sheet.Set(ContourLeftNear, touching.b);
    sheet.Set(ContourRightFar, touching.a);
    sheet.Set(ContourRightNear, MirrorInLevel(touching.a, ConoidDirectrix.y));
    sheet.Set(ContourLeftFarFoot, OnAxis1(At(ContourLeftFar)));
    sheet.Set(ContourLeftNearFoot, OnAxis1(At(ContourLeftNear)));
    sheet.Set(ContourRightFarFoot, OnAxis1(At(ContourRightFar)));
    sheet.Set(ContourRightNearFoot, OnAxis1(At(ContourRightNear)));
    const Pt foot = OnAxis1(OnMajorAxis(At(ContourLeftFar).x));
    sheet.Set(ContourLeftOnDirectrix, PointsAlong(foot, PlanTraceSlope, AxisY - DirectrixFrontY).b);
    sheet.Set(ContourRightOnDirectrix, OnNewDirectrix(OnMajorAxis(At(ContourRightFar).x)));
    sheet.Set(LeftOnX1, OnAxis1(OnMajorAxis(LeftX)));
    sheet.Set(LeftOnDirectrix, OnNewDirectrix(OnMajorAxis(LeftX)));
    sheet.Set(ContourLeftCrossing,
              Meet(At(ContourLeftOnDirectrix), Slope(At(ContourLeftOnDirectrix), At(ContourLeftNearFoot)), At(LeftOnX1),
                   PlanTraceSlope));
    sheet.Set(RightOnX1, OnAxis1(OnMajorAxis(RightX)));
    sheet.Set(RightOnDirectrix, OnNewDirectrix(OnMajorAxis(RightX)));
    sheet.Set(ContourRightCrossing,
              Meet(At(ContourRightOnDirectrix), Slope(At(ContourRightFarFoot), At(ContourRightOnDirectrix)),
                   At(RightOnX1), PlanTraceSlope));
    for (int i = 0; i < InnerCount; ++i) {
        const ConoidGenerator& g = Generators[static_cast<std::size_t>(i)];
        SetNewView(InnerFarFoot(i), InnerOnDirectrix(i), InnerNearFoot(i),
                   {OnAxis1(g.far), OnNewDirectrix(OnMajorAxis(g.far.x)), OnAxis1(g.near)});
    }

    const Pt point1Foot = OnAxis1(OnAxisX(Point1.x));
    sheet.Set(NewPoint1, PointsAlong(point1Foot, PlanTraceSlope, AxisY - Point1.y).b);
    const double newTraceSlope = NewTraceSlope();
    const Pt tracesMeetOnX1 = At(TracesMeetOnX1);
    const Pt reach = Meet(tracesMeetOnX1, newTraceSlope, At(X1End), PlanTraceSlope);
    const double length = std::fabs(reach.x - tracesMeetOnX1.x) + std::fabs(reach.y - tracesMeetOnX1.y) +
                          NewTraceRunOn * newTraceSlope;
    sheet.Set(NewTraceEnd, PointsAlong(tracesMeetOnX1, newTraceSlope, length).b);

    const Pt onDirectrix = At(ContourLeftOnDirectrix);
    sheet.Set(SectionOnContourLeftNear,
              Meet(tracesMeetOnX1, newTraceSlope, onDirectrix, Slope(onDirectrix, At(ContourLeftNearFoot))));
    sheet.Set(SectionOnContourLeftFar,
              Meet(tracesMeetOnX1, newTraceSlope, onDirectrix, Slope(onDirectrix, At(ContourLeftFarFoot))));
    sheet.Set(SectionLeft, Meet(tracesMeetOnX1, newTraceSlope, At(ContourLeftCrossing), PlanTraceSlope));
    sheet.Set(SectionRight, Meet(tracesMeetOnX1, newTraceSlope, At(ContourRightCrossing), PlanTraceSlope));
    for (int i = 0; i < InnerCount; ++i) {
        const GeneratorSection section = SectionOn(InnerNew(i));
        sheet.Set(InnerVisible(i), section.visible);
        sheet.Set(InnerHidden(i), section.hidden);
    }
    const GeneratorSection contourRightSection = SectionOn(ContourRightNew());
    sheet.Set(ContourRightVisible, contourRightSection.visible);
    sheet.Set(ContourRightHidden, contourRightSection.hidden);

    SetColumn(LeftContourColumn,
              CarryBack(At(ContourLeftFar).x, At(SectionOnContourLeftNear), At(SectionOnContourLeftFar)));
    const double leftHeight = BackHeight(At(SectionLeft));
    SetColumn(LeftEndColumn, {LeftX, ConoidDirectrix.y, ConoidDirectrix.y, leftHeight, leftHeight});
    for (int j = 0; j < InnerCount; ++j)
        SetColumn(FirstInnerColumn + j,
                  CarryBack(Generators[static_cast<std::size_t>(j)].far.x, At(InnerHidden(j)), At(InnerVisible(j))));
    SetColumn(RightContourColumn, CarryBack(At(ContourRightFar).x, At(ContourRightHidden), At(ContourRightVisible)));
    const double rightHeight = AxisY - Distance(At(SectionRight), At(RightOnX1));
    SetColumn(RightEndColumn, {RightX, ConoidDirectrix.y, ConoidDirectrix.y, rightHeight, rightHeight});

    // The columns left to right; the outlines run out along them and back.
    const int last = SectionColumnCount - 1;
    for (int n = 0; n <= last; ++n) {
        const SectionColumn out = Column(n), back = Column(last - n);
        const auto at = [](int k) { return static_cast<std::size_t>(k); };
        PlanOutline[at(n)] = {out.x, out.planOut};
        PlanOutline[at(last + n)] = {back.x, back.planBack};
        FrontOutline[at(n)] = {out.x, out.frontOut};
        FrontOutline[at(last + n)] = {back.x, back.frontBack};
    }
}

// The inner generator that InnerGeneratorNewView and
// InnerGeneratorLinksErased carry to the new view, or the inner section
// point that BackPointCarriedBack and BackLinksErased carry back: each step
// of a cycle stands in the step table once for each, and which time it
// runs (StepRepeat) is which one it carries.
int CycleIndex() { return StepRepeat(); }

}  // namespace

const std::array<ConoidGenerator, ConoidGeneratorCount>& ConoidGenerators = Generators;
const std::array<Pt, SectionOutlineCount>&SectionPlanOutline = PlanOutline, &SectionFrontOutline = FrontOutline;

namespace {

// clang-format off
const TextLine PageLines[] = {
    {460, 20, "Коноид  (прямой  клин)  имеет  одной"},
    {430, 40, "направляющей  эллипс,  лежащий  в  гори-"},
    {430, 60, "зонтальной  плоскости,  другой  –  отрезок,"},
    {430, 80, "параллельный  большой  оси  эллипса  и"},
    {430, 100, "имеющий  с  ней  одну  горизонтальную"},
    {430, 120, "проекцию.  Плоскость  параллелизма  –"},
    {430, 140, "профильная  плоскость  проекций,  по-"},
    {430, 160, "этому  образующие  –  профильные  прямые."},
    {430, 180, "Требуется  построить  сечение  коноида"},
    {430, 200, "плоскостью  общего  положения."},
};
// clang-format on


const View plan(DesignUnits);

// ----------------------------------------------------------------- steps
// The generator of the new view drawn: its visible piece from the far foot
// to the directrix, its hidden piece dashed on to the near foot.
void NewViewGeneratorLines(const NewViewGenerator& g) {
    plan.Line(ThinPen(DarkBlue), g.farFoot, g.onDirectrix);
    plan.Line(DashedPen(Blue), g.onDirectrix, g.nearFoot);
}
// The circles of a section point carried back, in both views.
void ColumnCircles(const SectionColumn& c) {
    plan.Dots({{c.x, c.planBack}, {c.x, c.planOut}, {c.x, c.frontOut}, {c.x, c.frontBack}});
}

// ------------------------------------------------------- the figure
// The traces' oblique lines from the axis and from the far end of f''
// in the pen in force, the hidden piece between them dashed, and the
// generators in both views (ThinPen(DarkBlue), left selected).
void ObliquesAndGenerators() {
    plan.Line(TracesMeet, FrontTraceLeft);
    plan.Line(FrontTraceEnd, FrontTraceTop);
    plan.Line(DashedPen(Blue), FrontTraceLeft, FrontTraceTop);
    Select(ThinPen(DarkBlue));
    for (const ConoidGenerator& g : Generators) {
        plan.Line(g.far, g.near);
        plan.Line(OnAxisX(g.far.x), Pt{g.far.x, DirectrixFrontY});
    }
}

// The axis X and its name.
void AxisXName() {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Regular, {FreeLabel{{7, AxisY - 20}, 0, 0, "X"}});
}

// The steps that tell how the figure stands.
void NewAxisX1();
void LeftContourGenerator();
void LeftContourLinks();
void LeftContourNewView();
void LeftContourCrossing();
void LeftEndGeneratorNewView();
void RightContourLinks();
void RightContourNewView();
void RightContourCrossing();
void RightEndGeneratorNewView();
void DirectrixSegmentPlan();
void InnerGeneratorNewView();
void PlanePoint1Front();
void NewPlaneTrace();
void SectionPointsOnContours();
void SectionPointsOnGenerators();
void LeftContourPointCarriedBack();
void LeftEndPointCarriedBack();
void BackPointCarriedBack();
void RightContourPointCarriedBack();

// Everything drawn by the end of the running step, drawn again where an
// erasing line crossed it.
void RestoreFigure() {
    plan.ProjectionAxis(AxisY, AxisEndX);
    Select(ThickPen(DarkBlue));
    if (StepReached(NewAxisX1)) plan.Line(TracesMeet, At(TracesMeetOnX1));
    else plan.Line(TracesMeet, PlanTraceEnd);
    plan.Ellipse({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    plan.Line(OnMajorAxis(LeftX), OnMajorAxis(RightX));
    plan.Line(Pt{LeftX, DirectrixFrontY}, Pt{RightX, DirectrixFrontY});
    plan.Line(OnAxisX(LeftX), OnAxisX(RightX));
    plan.Line(Pt{LeftX, DirectrixFrontY}, OnAxisX(LeftX));
    plan.Line(Pt{RightX, DirectrixFrontY}, OnAxisX(RightX));
    ObliquesAndGenerators();
    if (StepReached(NewAxisX1)) plan.Line(ThinPen(Black), At(X1End), At(X1Start));
    if (StepReached(LeftContourGenerator))
        plan.Line(ThickPen(DarkBlue), At(ContourLeftNearFoot), At(ContourRightFarFoot));
    Select(ThinPen(DarkBlue));
    if (StepReached(LeftContourLinks)) plan.Line(At(ContourLeftFar), At(ContourLeftNear));
    if (StepReached(LeftContourNewView)) {
        if (!StepReached(LeftContourCrossing))
            plan.Path({At(ContourLeftFarFoot), At(ContourLeftOnDirectrix), At(ContourLeftNearFoot)});
        else plan.Line(At(ContourLeftFarFoot), At(ContourLeftOnDirectrix));
    }
    if (StepReached(LeftEndGeneratorNewView)) plan.Line(At(LeftOnX1), At(LeftOnDirectrix));
    if (StepReached(LeftContourCrossing)) {
        plan.Line(At(ContourLeftNearFoot), At(ContourLeftCrossing));
        plan.Line(DashedPen(Blue), At(ContourLeftCrossing), At(ContourLeftOnDirectrix));
    }
    Select(ThinPen(DarkBlue));
    if (StepReached(RightContourLinks)) plan.Line(At(ContourRightFar), At(ContourRightNear));
    if (StepReached(RightContourNewView)) {
        if (!StepReached(RightContourCrossing)) plan.Line(At(ContourRightFarFoot), At(ContourRightOnDirectrix));
        plan.Line(At(ContourRightOnDirectrix), At(ContourRightNearFoot));
    }
    if (StepReached(RightEndGeneratorNewView)) plan.Line(At(RightOnX1), At(RightOnDirectrix));
    if (StepReached(RightContourCrossing)) {
        plan.Line(At(ContourRightFarFoot), At(ContourRightCrossing));
        plan.Line(DashedPen(Blue), At(ContourRightCrossing), At(ContourRightOnDirectrix));
    }
    if (StepReached(DirectrixSegmentPlan)) plan.Line(ThickPen(DarkBlue), At(LeftOnDirectrix), At(RightOnDirectrix));
    // The inner generators built so far (all seven once the cycle is over).
    const int last = !StepReached(InnerGeneratorNewView)
                         ? -1
                         : (!StepReached(PlanePoint1Front) ? CycleIndex() : InnerCount - 1);
    for (int i = 0; i <= last; ++i) {
        NewViewGeneratorLines(InnerNew(i));
        if (StepReached(PlanePoint1Front) || i < CycleIndex())
            plan.Dots(ThinPen(Red), ColorBrush(White), {InnerNew(i).onDirectrix}, 2);
    }
    Select(ThickPen(DarkBlue));
    if (StepReached(NewPlaneTrace) && !StepReached(SectionPointsOnContours))
        plan.Line(At(TracesMeetOnX1), At(NewTraceEnd));
    if (StepReached(SectionPointsOnContours)) {
        plan.Line(At(TracesMeetOnX1), At(SectionOnContourLeftNear));
        plan.Line(At(SectionRight), At(NewTraceEnd));
        plan.Line(DashedPen(Blue), At(SectionOnContourLeftNear), At(SectionRight));
    }
    if (StepReached(SectionPointsOnGenerators)) {
        plan.Dots(ThinPen(Red), ColorBrush(Red),
                  {At(SectionOnContourLeftNear), At(SectionLeft), At(SectionOnContourLeftFar)}, 2);
        for (int m = 0; m < SectionedCount; ++m)
            plan.Dots({SectionOfGenerator(m).visible, SectionOfGenerator(m).hidden}, 2);
        plan.Dots({At(SectionRight)}, 2);
    }
    // The circles of the points carried back so far.
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (StepReached(LeftContourPointCarriedBack)) {
        plan.Dots({At(SectionOnContourLeftNear), At(SectionOnContourLeftFar)});
        ColumnCircles(Column(LeftContourColumn));
    }
    if (StepReached(LeftEndPointCarriedBack))
        plan.Dots({At(SectionLeft),
                   {Column(LeftEndColumn).x, Column(LeftEndColumn).planOut},
                   {Column(LeftEndColumn).x, Column(LeftEndColumn).frontBack}});
    if (StepReached(BackPointCarriedBack)) {
        const int lastJ = !StepReached(RightContourPointCarriedBack) ? CycleIndex() : InnerCount - 1;
        for (int j = 0; j <= lastJ; ++j) {
            plan.Dots({InnerSection(j).visible, InnerSection(j).hidden});
            ColumnCircles(Column(FirstInnerColumn + j));
        }
    }
    if (StepReached(RightContourPointCarriedBack)) {
        plan.Dots({At(ContourRightVisible), At(ContourRightHidden)});
        ColumnCircles(Column(RightContourColumn));
    }
    AxisXName();
    if (StepReached(NewAxisX1)) {
        plan.Labels(20, Times, Regular, {FreeLabel{At(X1Start), 5, 3, "X"}});
        plan.Labels(15, Times, Regular, {FreeLabel{At(X1Start), 17, 12, "1"}});
    }
}

const PageDescription Page1 = {.height = HeightAbove165(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.8", Page1);

}  // namespace

void Text9_8Page1() { PrintPage(Page1); }

namespace {

void GivenConoidAndPlane() {
    SetCaption("    9.8  Коноид  и  плоскость");
    Construct();
    Select(ColorBrush(White));
    plan.ProjectionAxis(AxisY, AxisEndX);
    Select(ThickPen(DarkBlue));
    plan.Line(TracesMeet, PlanTraceEnd);
    plan.Ellipse({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    plan.Line(OnMajorAxis(LeftX), OnMajorAxis(RightX));
    plan.Rectangle(Pt{LeftX, DirectrixFrontY}, OnAxisX(RightX));
    ObliquesAndGenerators();
    AxisXName();
    Text9_8Page1();
}

void NewAxisX1() {
    plan.Line(ThickPen(White), TracesMeet, PlanTraceEnd);
    RestoreFigure();
}

void LeftContourGenerator() {
    Select(ThinPen(DarkGreen));
    plan.Line(At(ContourLeftNear), At(ContourLeftNearFoot));
    plan.Line(At(ContourRightFar), At(ContourRightFarFoot));
    plan.Line(ThickPen(DarkBlue), At(ContourLeftNearFoot), At(ContourRightFarFoot));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White),
              {At(ContourLeftNear), At(ContourRightFar), At(ContourLeftNearFoot), At(ContourRightFarFoot)});
}

// A side of the conoid's contour in the new view: its contour generator
// and that generator's new view, the end of it linked at the side's own
// press (the far one on the left, where the near one went with the first
// links; the near one on the right) and the pen of those links; where its
// hidden piece crosses the end generator; the end generator's x, its foot
// on X1 and its point on the directrix in the new view.
struct ContourSide {
    ConoidGenerator generator;
    NewViewGenerator newView;
    bool linksFar;
    Pen linkPen;
    Pt crossing;
    double endX;
    Pt endOnX1, endOnDirectrix;
    Pt LinkedEnd() const { return linksFar ? generator.far : generator.near; }
    Pt LinkedFoot() const { return linksFar ? newView.farFoot : newView.nearFoot; }
    Pt HiddenFoot() const { return linksFar ? newView.nearFoot : newView.farFoot; }
};
ContourSide LeftSide() {
    return {ContourLeft(), ContourLeftNew(),   true, ThinPen(DarkGreen), At(ContourLeftCrossing), LeftX,
            At(LeftOnX1),  At(LeftOnDirectrix)};
}
ContourSide RightSide() {
    return {ContourRight(), ContourRightNew(),   false, ThinPen(Green), At(ContourRightCrossing), RightX,
            At(RightOnX1),  At(RightOnDirectrix)};
}

// The side's contour generator in the plan.
void ContourLinks(const ContourSide& s) {
    plan.Line(ThinPen(DarkBlue), s.generator.far, s.generator.near);
    plan.Dots({OnMajorAxis(s.generator.far.x), s.LinkedEnd()});
}
// Its links to the new view and the generator there.
void ContourNewView(const ContourSide& s) {
    Select(s.linkPen);
    plan.Line(OnMajorAxis(s.generator.far.x), s.newView.onDirectrix);
    plan.Line(s.LinkedEnd(), s.LinkedFoot());
    plan.Path(ThinPen(DarkBlue), {s.newView.farFoot, s.newView.onDirectrix, s.newView.nearFoot});
    plan.Dots({OnMajorAxis(s.generator.far.x), s.LinkedEnd(), s.newView.farFoot, s.newView.onDirectrix});
}
// Its links wiped.
void ContourLinksErased(const ContourSide& s) {
    Select(ErasingPen);
    plan.Line(s.generator.near, s.newView.nearFoot);
    plan.Line(OnMajorAxis(s.generator.far.x), s.newView.onDirectrix);
    plan.Line(s.generator.far, s.newView.farFoot);
    plan.Dots(
        {s.generator.near, OnMajorAxis(s.generator.far.x), s.generator.far, s.LinkedFoot(), s.newView.onDirectrix});
    RestoreFigure();
}
// The end generator in the new view.
void EndGeneratorNewView(const ContourSide& s) {
    plan.Line(ThinPen(Green), OnMajorAxis(s.endX), s.endOnX1);
    plan.Line(ThinPen(DarkBlue), s.endOnX1, s.endOnDirectrix);
}
// The contour generator's hidden piece, dashed beyond the end generator.
void ContourCrossing(const ContourSide& s) {
    plan.Line(ErasingPen, s.newView.onDirectrix, s.HiddenFoot());
    plan.Line(ThinPen(DarkBlue), s.HiddenFoot(), s.crossing);
    plan.Line(DashedPen(Blue), s.crossing, s.newView.onDirectrix);
}
// The end generator's link wiped.
void EndLinkErased(const ContourSide& s) {
    plan.Line(ErasingPen, OnMajorAxis(s.endX), s.endOnX1);
    RestoreFigure();
}

void LeftContourLinks() { ContourLinks(LeftSide()); }
void LeftContourNewView() { ContourNewView(LeftSide()); }
void LeftContourLinksErased() { ContourLinksErased(LeftSide()); }
void LeftEndGeneratorNewView() { EndGeneratorNewView(LeftSide()); }
void LeftContourCrossing() { ContourCrossing(LeftSide()); }
void LeftEndLinkErased() { EndLinkErased(LeftSide()); }
void RightContourLinks() { ContourLinks(RightSide()); }
void RightContourNewView() { ContourNewView(RightSide()); }
void RightContourLinksErased() { ContourLinksErased(RightSide()); }
void RightEndGeneratorNewView() { EndGeneratorNewView(RightSide()); }
void RightContourCrossing() { ContourCrossing(RightSide()); }
void RightEndLinkErased() { EndLinkErased(RightSide()); }

void DirectrixSegmentPlan() { plan.Line(ThickPen(DarkBlue), At(LeftOnDirectrix), At(RightOnDirectrix)); }

void InnerGeneratorNewView() {
    const ConoidGenerator& g = Generators[static_cast<std::size_t>(CycleIndex())];
    const NewViewGenerator& n = InnerNew(CycleIndex());
    Select(ThinPen(DarkGreen));
    plan.Line(g.far, n.farFoot);
    plan.Line(OnMajorAxis(g.far.x), n.onDirectrix);
    plan.Line(g.near, n.nearFoot);
    NewViewGeneratorLines(n);
}

void InnerGeneratorLinksErased() {
    const ConoidGenerator& g = Generators[static_cast<std::size_t>(CycleIndex())];
    const NewViewGenerator& n = InnerNew(CycleIndex());
    Select(ErasingPen);
    plan.Line(g.far, n.farFoot);
    plan.Line(OnMajorAxis(g.far.x), n.onDirectrix);
    plan.Line(g.near, n.nearFoot);
    RestoreFigure();
    plan.Dots(ThinPen(Red), ColorBrush(White), {n.onDirectrix}, 2);
}

void PlanePoint1Front() {
    plan.Dot(Point1, Red);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {FreeLabel{Point1, -15, -20, "1''"}});
}

// The stroke under 1 in the new view.
void Point1NewViewStroke() { plan.Line(At(NewPoint1) + Pt{-7, 8}, At(NewPoint1) + Pt{4, 8}); }

void PlanePoint1NewView() {
    Select(ThinPen(DarkGreen));
    plan.Line(Point1, OnAxisX(Point1.x));
    plan.Line(OnAxisX(Point1.x), At(NewPoint1));
    Select(ThinPen(Black));
    Point1NewViewStroke();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {At(NewPoint1), Point1});
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {FreeLabel{At(NewPoint1), -7, 8, "1''"}});
}

void NewPlaneTrace() {
    plan.Line(ThickPen(DarkBlue), At(TracesMeetOnX1), At(NewTraceEnd));
    Select(ThinPen(Red));
    plan.Dots({At(NewPoint1)});
}

void NewTraceClean() {
    plan.Dots(ErasingPen, ColorBrush(White), {Point1, At(NewPoint1)});
    plan.Line(Point1, OnAxisX(Point1.x));
    plan.Line(OnAxisX(Point1.x), At(NewPoint1));
    Point1NewViewStroke();
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    plan.Labels(17, Times, Regular, {FreeLabel{Point1, -15, -20, "1''"}, FreeLabel{At(NewPoint1), -7, 8, "1''"}});
    RestoreFigure();
    SelectTextColour(WhiteText);
}

void SectionPointsOnContours() {
    plan.Line(ThickPen(White), At(TracesMeetOnX1), At(NewTraceEnd));
    RestoreFigure();
}

void SectionPointsOnGenerators() {
    plan.Dots(ThinPen(Red), ColorBrush(Red),
              {At(SectionOnContourLeftNear), At(SectionLeft), At(SectionOnContourLeftFar)}, 2);
    for (int m = 0; m < SectionedCount; ++m)
        plan.Dots({SectionOfGenerator(m).visible, SectionOfGenerator(m).hidden}, 2);
    plan.Dots({At(SectionRight)}, 2);
}

// The links of the left contour generator's section points carried back.
void LeftContourBackLinks() {
    const SectionColumn& c = Column(LeftContourColumn);
    plan.Line(At(SectionOnContourLeftNear), Pt{c.x, c.planOut});
    plan.Line(At(SectionOnContourLeftFar), Pt{c.x, c.planBack});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontBack});
}

// The links of the left end's section point carried back.
void LeftEndBackLinks() {
    const SectionColumn& c = Column(LeftEndColumn);
    plan.Line(OnAxis1(At(SectionLeft)), Pt{c.x, c.planBack});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontOut});
}

void LeftContourPointCarriedBack() {
    Select(ThinPen(Green));
    LeftContourBackLinks();
    RestoreFigure();
}

void LeftEndPointCarriedBack() {
    Select(ThinPen(Green));
    LeftEndBackLinks();
    RestoreFigure();
}

void LeftLinksErased() {
    Select(ErasingPen);
    LeftContourBackLinks();
    LeftEndBackLinks();
    RestoreFigure();
}

// The links of an inner generator's section points carried back.
void InnerBackLinks() {
    const GeneratorSection& p = InnerSection(CycleIndex());
    const SectionColumn& c = Column(FirstInnerColumn + CycleIndex());
    plan.Line(p.visible, Pt{c.x, c.planBack});
    plan.Line(p.hidden, Pt{c.x, c.planOut});
}

void BackPointCarriedBack() {
    Select(ThinPen(Green));
    InnerBackLinks();
    RestoreFigure();
}

void BackLinksErased() {
    Select(ErasingPen);
    InnerBackLinks();
    RestoreFigure();
}

// The links of the right contour generator's section points carried back.
void RightContourBackLinks() {
    const SectionColumn& c = Column(RightContourColumn);
    plan.Line(At(ContourRightVisible), Pt{c.x, c.planBack});
    plan.Line(At(ContourRightHidden), Pt{c.x, c.planOut});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontBack});
}

void RightContourPointCarriedBack() {
    Select(ThinPen(Green));
    RightContourBackLinks();
    RestoreFigure();
}

void RightLinksErased() {
    Select(ErasingPen);
    RightContourBackLinks();
    RestoreFigure();
}

void RightEndPoint() {
    plan.Line(ThinPen(Green), At(RightOnX1), OnMajorAxis(RightX));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White),
              {At(SectionRight), OnMajorAxis(RightX), Pt{RightX, Column(RightEndColumn).frontOut}});
}

void SectionCurves() {
    Select(ThinPen(Red));
    plan.Path(PlanOutline);
    plan.Path(FrontOutline);
}

void FilledSection() {
    Select(ButtonBrush);
    plan.Polygon(PlanOutline, PolygonOutline::NotDrawn);
    plan.Polygon(FrontOutline, PolygonOutline::NotDrawn);
    // The fill covers half of the thin outlines: they are drawn again.
    Select(ThinPen(Red));
    plan.Path(PlanOutline);
    plan.Path(FrontOutline);
}

// clang-format off
// The outline of the construction: the inner generators carried to the new
// view one a cycle of two presses, later their section points carried back
// one a cycle.
// clang-format off
constexpr StepRoutine ToInnerGenerators[] = {
    GivenConoidAndPlane, NewAxisX1, LeftContourGenerator, LeftContourLinks, LeftContourNewView, LeftContourLinksErased, LeftEndGeneratorNewView, LeftContourCrossing, LeftEndLinkErased, RightContourLinks, RightContourNewView, RightContourLinksErased,
    RightEndGeneratorNewView, RightContourCrossing, RightEndLinkErased, DirectrixSegmentPlan,
};
constexpr StepRoutine EachInnerGenerator[] = {InnerGeneratorNewView, InnerGeneratorLinksErased};
constexpr StepRoutine ToBackPoints[] = {
    PlanePoint1Front, PlanePoint1NewView, NewPlaneTrace, NewTraceClean, SectionPointsOnContours,
    SectionPointsOnGenerators, LeftContourPointCarriedBack, LeftEndPointCarriedBack, LeftLinksErased,
};
constexpr StepRoutine EachBackPoint[] = {BackPointCarriedBack, BackLinksErased};
constexpr StepRoutine Closing[] = {RightContourPointCarriedBack, RightLinksErased, RightEndPoint, SectionCurves, FilledSection};
// clang-format on
constexpr auto Steps = StepsWithRepeatedGroup<InnerCount>(
    StepsWithRepeatedGroup<InnerCount>(ToInnerGenerators, EachInnerGenerator, ToBackPoints), EachBackPoint, Closing);
// clang-format on

}  // namespace

void Illustration9_8() { RunStep(Steps); }

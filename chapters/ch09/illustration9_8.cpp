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
// Everything the steps draw, computed once from the givens.
struct Construction {
    std::array<ConoidGenerator, ConoidGeneratorCount> generators;
    // The new axis X1: the point of it on the ellipse's diameter along h',
    // the foot on it of the traces' meeting point, its ends.
    Pt x1Point, tracesMeetOnX1, x1End, x1Start;
    // The ellipse's points where a line parallel to h' touches it, with
    // their mirror images over the major axis: the generators of the
    // conoid's contour, and those generators in the new view.
    ConoidGenerator contourLeft, contourRight;
    NewViewGenerator contourLeftNew, contourRightNew;
    // The end generators (the directrix segment's ends) in the new view,
    // and where the contour generators' hidden pieces cross them.
    Pt leftOnX1, leftOnDirectrix, rightOnX1, rightOnDirectrix, contourLeftCrossing, contourRightCrossing;
    std::array<NewViewGenerator, InnerCount> innerNew;
    // Point 1 in the new view; the plane's trace there from tracesMeetOnX1
    // through it, of slope newTraceSlope, as far as newTraceEnd.
    Pt newPoint1, newTraceEnd;
    double newTraceSlope;
    // The section points in the new view: on the left contour generator's
    // near and far pieces, on the left and right end generators, and on the
    // inner generators and the right contour one.
    Pt sectionOnContourLeftNear, sectionOnContourLeftFar, sectionLeft, sectionRight;
    std::array<GeneratorSection, InnerCount> innerSection;
    GeneratorSection contourRightSection;
    // The section points carried back: the directrix's left end, the left
    // contour generator, the inner generators, the right contour generator,
    // the right end; and the section's outlines through them.
    SectionColumn leftEndBack, contourLeftBack, contourRightBack, rightEndBack;
    std::array<SectionColumn, InnerCount> innerBack;
    std::array<Pt, SectionOutlineCount> planOutline, frontOutline;
};

// Linking lines: through p with slope PlanTraceSlope onto X1 (through
// x1Point) or onto the directrix segment's line in the new view (through
// the left contour generator's point on it): the foot.
Pt OnAxis1(const Construction& c, Pt p) { return Meet(p, PlanTraceSlope, c.x1Point, -1 / PlanTraceSlope); }
Pt OnNewDirectrix(const Construction& c, Pt p) {
    return Meet(p, PlanTraceSlope, c.contourLeftNew.onDirectrix, -1 / PlanTraceSlope);
}

// A section point p of the new view carried back to the upright at x: its
// horizontal y along its link, and its height over the axis (the distance
// from p to its foot on X1).
double BackY(Pt p, double x) { return PointAtX(p, PlanTraceSlope, x).y; }
double BackHeight(const Construction& c, Pt p) { return AxisY - Distance(p, OnAxis1(c, p)); }
// The column at x of the section points p and q: the horizontal view's
// outward half from p, its back half from q; the frontal view's outward
// half from q, its back half from p.
SectionColumn CarryBack(const Construction& c, double x, Pt p, Pt q) {
    return {x, BackY(p, x), BackY(q, x), BackHeight(c, q), BackHeight(c, p)};
}

// A generator's section points in the new view: where the plane's new
// trace crosses its visible and its hidden piece.
GeneratorSection SectionOn(const Construction& c, const NewViewGenerator& g) {
    const double visiblePart = Slope(g.farFoot, g.onDirectrix);
    const double hiddenPart = Slope(g.nearFoot, g.onDirectrix);
    return {Meet(c.tracesMeetOnX1, c.newTraceSlope, g.onDirectrix, visiblePart),
            Meet(c.tracesMeetOnX1, c.newTraceSlope, g.onDirectrix, hiddenPart)};
}

// The section points of the generators in the new view in order of x (the
// inner ones, then the right contour one).
const GeneratorSection& SectionOfGenerator(const Construction& c, int m) {
    return m < InnerCount ? c.innerSection[m] : c.contourRightSection;
}

// The generators at the quarters of the major axis; the new axis X1; the
// contour generators and the end generators in the new view; the inner
// generators there; point 1 and the plane's new trace; the section points
// where it crosses the generators, and those points carried back.  It runs
// once, as the program starts, so it is built for size (cold).
[[gnu::cold]] Construction Construct() {
    Construction c{};
    for (int i = 0; i < ConoidGeneratorCount; ++i) {
        const double x = LeftX + (i + 1) * GeneratorSpacing;
        const double u = (x - ConoidDirectrix.x) / ConoidDirectrix.a;
        // The last position is the vertex: its half-chord is nought,
        // whatever rounding leaves of 1 - u * u.
        const double h = i == ConoidGeneratorCount - 1 ? 0 : ConoidDirectrix.b * ClampedRoot(1 - u * u);
        c.generators[i] = {{x, ConoidDirectrix.y - h}, {x, ConoidDirectrix.y + h}};
    }
    const Crossings diameterAlongTrace = LineMeetsEllipse({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a,
                                                          ConoidDirectrix.b, {ConoidDirectrix.x, ConoidDirectrix.y},
                                                          PlanTraceSlope);
    c.x1Point = PointsAlong(diameterAlongTrace.b, PlanTraceSlope, X1Clearance).b;
    c.tracesMeetOnX1 = OnAxis1(c, TracesMeet);
    c.x1End = PointsAlong(c.tracesMeetOnX1, -1 / PlanTraceSlope, X1Reach).b;
    c.x1Start = PointsAlong(c.tracesMeetOnX1, -1 / PlanTraceSlope, X1Back).a;

    const Crossings touching = EllipsePointsWithSlope({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a,
                                                      ConoidDirectrix.b, PlanTraceSlope);
    c.contourLeft = {MirrorInLevel(touching.b, ConoidDirectrix.y), touching.b};
    c.contourRight = {touching.a, MirrorInLevel(touching.a, ConoidDirectrix.y)};
    c.contourLeftNew.farFoot = OnAxis1(c, c.contourLeft.far);
    c.contourLeftNew.nearFoot = OnAxis1(c, c.contourLeft.near);
    c.contourRightNew.farFoot = OnAxis1(c, c.contourRight.far);
    c.contourRightNew.nearFoot = OnAxis1(c, c.contourRight.near);
    const Pt foot = OnAxis1(c, OnMajorAxis(c.contourLeft.far.x));
    c.contourLeftNew.onDirectrix = PointsAlong(foot, PlanTraceSlope, AxisY - DirectrixFrontY).b;
    c.contourRightNew.onDirectrix = OnNewDirectrix(c, OnMajorAxis(c.contourRight.far.x));
    c.leftOnX1 = OnAxis1(c, OnMajorAxis(LeftX));
    c.leftOnDirectrix = OnNewDirectrix(c, OnMajorAxis(LeftX));
    c.contourLeftCrossing = Meet(c.contourLeftNew.onDirectrix,
                                 Slope(c.contourLeftNew.onDirectrix, c.contourLeftNew.nearFoot), c.leftOnX1,
                                 PlanTraceSlope);
    c.rightOnX1 = OnAxis1(c, OnMajorAxis(RightX));
    c.rightOnDirectrix = OnNewDirectrix(c, OnMajorAxis(RightX));
    c.contourRightCrossing = Meet(c.contourRightNew.onDirectrix,
                                  Slope(c.contourRightNew.farFoot, c.contourRightNew.onDirectrix), c.rightOnX1,
                                  PlanTraceSlope);
    for (int i = 0; i < InnerCount; ++i) {
        const ConoidGenerator& g = c.generators[i];
        c.innerNew[i] = {OnAxis1(c, g.far), OnNewDirectrix(c, OnMajorAxis(g.far.x)), OnAxis1(c, g.near)};
    }

    const Pt point1Foot = OnAxis1(c, OnAxisX(Point1.x));
    c.newPoint1 = PointsAlong(point1Foot, PlanTraceSlope, AxisY - Point1.y).b;
    c.newTraceSlope = Slope(c.tracesMeetOnX1, c.newPoint1);
    const Pt reach = Meet(c.tracesMeetOnX1, c.newTraceSlope, c.x1End, PlanTraceSlope);
    const double length = std::fabs(reach.x - c.tracesMeetOnX1.x) + std::fabs(reach.y - c.tracesMeetOnX1.y) +
                          NewTraceRunOn * c.newTraceSlope;
    c.newTraceEnd = PointsAlong(c.tracesMeetOnX1, c.newTraceSlope, length).b;

    const Pt onDirectrix = c.contourLeftNew.onDirectrix;
    c.sectionOnContourLeftNear = Meet(c.tracesMeetOnX1, c.newTraceSlope, onDirectrix,
                                      Slope(onDirectrix, c.contourLeftNew.nearFoot));
    c.sectionOnContourLeftFar = Meet(c.tracesMeetOnX1, c.newTraceSlope, onDirectrix,
                                     Slope(onDirectrix, c.contourLeftNew.farFoot));
    c.sectionLeft = Meet(c.tracesMeetOnX1, c.newTraceSlope, c.contourLeftCrossing, PlanTraceSlope);
    c.sectionRight = Meet(c.tracesMeetOnX1, c.newTraceSlope, c.contourRightCrossing, PlanTraceSlope);
    for (int i = 0; i < InnerCount; ++i) c.innerSection[i] = SectionOn(c, c.innerNew[i]);
    c.contourRightSection = SectionOn(c, c.contourRightNew);

    c.contourLeftBack = CarryBack(c, c.contourLeft.far.x, c.sectionOnContourLeftNear, c.sectionOnContourLeftFar);
    const double leftHeight = BackHeight(c, c.sectionLeft);
    c.leftEndBack = {LeftX, ConoidDirectrix.y, ConoidDirectrix.y, leftHeight, leftHeight};
    for (int j = 0; j < InnerCount; ++j)
        c.innerBack[j] = CarryBack(c, c.generators[j].far.x, c.innerSection[j].hidden, c.innerSection[j].visible);
    c.contourRightBack = CarryBack(c, c.contourRight.far.x, c.contourRightSection.hidden,
                                   c.contourRightSection.visible);
    const double rightHeight = AxisY - Distance(c.sectionRight, c.rightOnX1);
    c.rightEndBack = {RightX, ConoidDirectrix.y, ConoidDirectrix.y, rightHeight, rightHeight};

    // The columns left to right: the left end, the left contour, the inner
    // generators, the right contour, the right end; the outlines run out
    // along them and back.
    std::array<SectionColumn, SectionColumnCount> columns{};
    columns.front() = c.leftEndBack;
    columns[1] = c.contourLeftBack;
    for (int j = 0; j < InnerCount; ++j) columns[2 + j] = c.innerBack[j];
    columns[SectionColumnCount - 2] = c.contourRightBack;
    columns.back() = c.rightEndBack;
    const int last = SectionColumnCount - 1;
    for (int n = 0; n <= last; ++n) {
        const SectionColumn& out = columns[n];
        const SectionColumn& back = columns[last - n];
        c.planOutline[n] = {out.x, out.planOut};
        c.planOutline[last + n] = {back.x, back.planBack};
        c.frontOutline[n] = {out.x, out.frontOut};
        c.frontOutline[last + n] = {back.x, back.frontBack};
    }
    return c;
}
const Construction Figure = Construct();

// The inner generator that InnerGeneratorNewView and
// InnerGeneratorLinksErased carry to the new view, or the inner section
// point that BackPointCarriedBack and BackLinksErased carry back: each step
// of a cycle stands in the step table once for each, and which time it
// runs (StepRepeat) is which one it carries.
int CycleIndex() { return StepRepeat(); }

}  // namespace

const std::array<ConoidGenerator, ConoidGeneratorCount>& ConoidGenerators = Figure.generators;
const std::array<Pt, SectionOutlineCount>&SectionPlanOutline = Figure.planOutline,
                     &SectionFrontOutline = Figure.frontOutline;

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
    for (const ConoidGenerator& g : Figure.generators) {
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
    if (StepReached(NewAxisX1)) plan.Line(TracesMeet, Figure.tracesMeetOnX1);
    else plan.Line(TracesMeet, PlanTraceEnd);
    plan.Ellipse({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    plan.Line(OnMajorAxis(LeftX), OnMajorAxis(RightX));
    plan.Line(Pt{LeftX, DirectrixFrontY}, Pt{RightX, DirectrixFrontY});
    plan.Line(OnAxisX(LeftX), OnAxisX(RightX));
    plan.Line(Pt{LeftX, DirectrixFrontY}, OnAxisX(LeftX));
    plan.Line(Pt{RightX, DirectrixFrontY}, OnAxisX(RightX));
    ObliquesAndGenerators();
    if (StepReached(NewAxisX1)) plan.Line(ThinPen(Black), Figure.x1End, Figure.x1Start);
    if (StepReached(LeftContourGenerator))
        plan.Line(ThickPen(DarkBlue), Figure.contourLeftNew.nearFoot, Figure.contourRightNew.farFoot);
    Select(ThinPen(DarkBlue));
    if (StepReached(LeftContourLinks)) plan.Line(Figure.contourLeft.far, Figure.contourLeft.near);
    if (StepReached(LeftContourNewView)) {
        if (!StepReached(LeftContourCrossing))
            plan.Path(
                {Figure.contourLeftNew.farFoot, Figure.contourLeftNew.onDirectrix, Figure.contourLeftNew.nearFoot});
        else plan.Line(Figure.contourLeftNew.farFoot, Figure.contourLeftNew.onDirectrix);
    }
    if (StepReached(LeftEndGeneratorNewView)) plan.Line(Figure.leftOnX1, Figure.leftOnDirectrix);
    if (StepReached(LeftContourCrossing)) {
        plan.Line(Figure.contourLeftNew.nearFoot, Figure.contourLeftCrossing);
        plan.Line(DashedPen(Blue), Figure.contourLeftCrossing, Figure.contourLeftNew.onDirectrix);
    }
    Select(ThinPen(DarkBlue));
    if (StepReached(RightContourLinks)) plan.Line(Figure.contourRight.far, Figure.contourRight.near);
    if (StepReached(RightContourNewView)) {
        if (!StepReached(RightContourCrossing))
            plan.Line(Figure.contourRightNew.farFoot, Figure.contourRightNew.onDirectrix);
        plan.Line(Figure.contourRightNew.onDirectrix, Figure.contourRightNew.nearFoot);
    }
    if (StepReached(RightEndGeneratorNewView)) plan.Line(Figure.rightOnX1, Figure.rightOnDirectrix);
    if (StepReached(RightContourCrossing)) {
        plan.Line(Figure.contourRightNew.farFoot, Figure.contourRightCrossing);
        plan.Line(DashedPen(Blue), Figure.contourRightCrossing, Figure.contourRightNew.onDirectrix);
    }
    if (StepReached(DirectrixSegmentPlan))
        plan.Line(ThickPen(DarkBlue), Figure.leftOnDirectrix, Figure.rightOnDirectrix);
    // The inner generators built so far (all seven once the cycle is over).
    const int last = !StepReached(InnerGeneratorNewView)
                         ? -1
                         : (!StepReached(PlanePoint1Front) ? CycleIndex() : InnerCount - 1);
    for (int i = 0; i <= last; ++i) {
        NewViewGeneratorLines(Figure.innerNew[i]);
        if (StepReached(PlanePoint1Front) || i < CycleIndex())
            plan.Dots(ThinPen(Red), ColorBrush(White), {Figure.innerNew[i].onDirectrix}, 2);
    }
    Select(ThickPen(DarkBlue));
    if (StepReached(NewPlaneTrace) && !StepReached(SectionPointsOnContours))
        plan.Line(Figure.tracesMeetOnX1, Figure.newTraceEnd);
    if (StepReached(SectionPointsOnContours)) {
        plan.Line(Figure.tracesMeetOnX1, Figure.sectionOnContourLeftNear);
        plan.Line(Figure.sectionRight, Figure.newTraceEnd);
        plan.Line(DashedPen(Blue), Figure.sectionOnContourLeftNear, Figure.sectionRight);
    }
    if (StepReached(SectionPointsOnGenerators)) {
        plan.Dots(ThinPen(Red), ColorBrush(Red),
                  {Figure.sectionOnContourLeftNear, Figure.sectionLeft, Figure.sectionOnContourLeftFar}, 2);
        for (int m = 0; m < SectionedCount; ++m)
            plan.Dots({SectionOfGenerator(Figure, m).visible, SectionOfGenerator(Figure, m).hidden}, 2);
        plan.Dots({Figure.sectionRight}, 2);
    }
    // The circles of the points carried back so far.
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (StepReached(LeftContourPointCarriedBack)) {
        plan.Dots({Figure.sectionOnContourLeftNear, Figure.sectionOnContourLeftFar});
        ColumnCircles(Figure.contourLeftBack);
    }
    if (StepReached(LeftEndPointCarriedBack))
        plan.Dots({Figure.sectionLeft,
                   {Figure.leftEndBack.x, Figure.leftEndBack.planOut},
                   {Figure.leftEndBack.x, Figure.leftEndBack.frontBack}});
    if (StepReached(BackPointCarriedBack)) {
        const int lastJ = !StepReached(RightContourPointCarriedBack) ? CycleIndex() : InnerCount - 1;
        for (int j = 0; j <= lastJ; ++j) {
            plan.Dots({Figure.innerSection[j].visible, Figure.innerSection[j].hidden});
            ColumnCircles(Figure.innerBack[j]);
        }
    }
    if (StepReached(RightContourPointCarriedBack)) {
        plan.Dots({Figure.contourRightSection.visible, Figure.contourRightSection.hidden});
        ColumnCircles(Figure.contourRightBack);
    }
    AxisXName();
    if (StepReached(NewAxisX1)) {
        plan.Labels(20, Times, Regular, {FreeLabel{Figure.x1Start, 5, 3, "X"}});
        plan.Labels(15, Times, Regular, {FreeLabel{Figure.x1Start, 17, 12, "1"}});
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
    plan.Line(Figure.contourLeft.near, Figure.contourLeftNew.nearFoot);
    plan.Line(Figure.contourRight.far, Figure.contourRightNew.farFoot);
    plan.Line(ThickPen(DarkBlue), Figure.contourLeftNew.nearFoot, Figure.contourRightNew.farFoot);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White),
              {Figure.contourLeft.near, Figure.contourRight.far, Figure.contourLeftNew.nearFoot,
               Figure.contourRightNew.farFoot});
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
    return {Figure.contourLeft, Figure.contourLeftNew, true, ThinPen(DarkGreen), Figure.contourLeftCrossing, LeftX,
            Figure.leftOnX1,    Figure.leftOnDirectrix};
}
ContourSide RightSide() {
    return {Figure.contourRight, Figure.contourRightNew, false, ThinPen(Green), Figure.contourRightCrossing, RightX,
            Figure.rightOnX1,    Figure.rightOnDirectrix};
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
    Select(ThinPen(White));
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
    plan.Line(ThinPen(White), s.newView.onDirectrix, s.HiddenFoot());
    plan.Line(ThinPen(DarkBlue), s.HiddenFoot(), s.crossing);
    plan.Line(DashedPen(Blue), s.crossing, s.newView.onDirectrix);
}
// The end generator's link wiped.
void EndLinkErased(const ContourSide& s) {
    plan.Line(ThinPen(White), OnMajorAxis(s.endX), s.endOnX1);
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

void DirectrixSegmentPlan() { plan.Line(ThickPen(DarkBlue), Figure.leftOnDirectrix, Figure.rightOnDirectrix); }

void InnerGeneratorNewView() {
    const ConoidGenerator& g = Figure.generators[CycleIndex()];
    const NewViewGenerator& n = Figure.innerNew[CycleIndex()];
    Select(ThinPen(DarkGreen));
    plan.Line(g.far, n.farFoot);
    plan.Line(OnMajorAxis(g.far.x), n.onDirectrix);
    plan.Line(g.near, n.nearFoot);
    NewViewGeneratorLines(n);
}

void InnerGeneratorLinksErased() {
    const ConoidGenerator& g = Figure.generators[CycleIndex()];
    const NewViewGenerator& n = Figure.innerNew[CycleIndex()];
    Select(ThinPen(White));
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
void Point1NewViewStroke() { plan.Line(Figure.newPoint1 + Pt{-7, 8}, Figure.newPoint1 + Pt{4, 8}); }

void PlanePoint1NewView() {
    Select(ThinPen(DarkGreen));
    plan.Line(Point1, OnAxisX(Point1.x));
    plan.Line(OnAxisX(Point1.x), Figure.newPoint1);
    Select(ThinPen(Black));
    Point1NewViewStroke();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Figure.newPoint1, Point1});
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {FreeLabel{Figure.newPoint1, -7, 8, "1''"}});
}

void NewPlaneTrace() {
    plan.Line(ThickPen(DarkBlue), Figure.tracesMeetOnX1, Figure.newTraceEnd);
    Select(ThinPen(Red));
    plan.Dots({Figure.newPoint1});
}

void NewTraceClean() {
    plan.Dots(ThinPen(White), ColorBrush(White), {Point1, Figure.newPoint1});
    plan.Line(Point1, OnAxisX(Point1.x));
    plan.Line(OnAxisX(Point1.x), Figure.newPoint1);
    Point1NewViewStroke();
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    plan.Labels(17, Times, Regular, {FreeLabel{Point1, -15, -20, "1''"}, FreeLabel{Figure.newPoint1, -7, 8, "1''"}});
    RestoreFigure();
    SelectTextColour(WhiteText);
}

void SectionPointsOnContours() {
    plan.Line(ThickPen(White), Figure.tracesMeetOnX1, Figure.newTraceEnd);
    RestoreFigure();
}

void SectionPointsOnGenerators() {
    plan.Dots(ThinPen(Red), ColorBrush(Red),
              {Figure.sectionOnContourLeftNear, Figure.sectionLeft, Figure.sectionOnContourLeftFar}, 2);
    for (int m = 0; m < SectionedCount; ++m)
        plan.Dots({SectionOfGenerator(Figure, m).visible, SectionOfGenerator(Figure, m).hidden}, 2);
    plan.Dots({Figure.sectionRight}, 2);
}

// The links of the left contour generator's section points carried back.
void LeftContourBackLinks() {
    const SectionColumn& c = Figure.contourLeftBack;
    plan.Line(Figure.sectionOnContourLeftNear, Pt{c.x, c.planOut});
    plan.Line(Figure.sectionOnContourLeftFar, Pt{c.x, c.planBack});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontBack});
}

// The links of the left end's section point carried back.
void LeftEndBackLinks() {
    const SectionColumn& c = Figure.leftEndBack;
    plan.Line(OnAxis1(Figure, Figure.sectionLeft), Pt{c.x, c.planBack});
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
    Select(ThinPen(White));
    LeftContourBackLinks();
    LeftEndBackLinks();
    RestoreFigure();
}

// The links of an inner generator's section points carried back.
void InnerBackLinks() {
    const GeneratorSection& p = Figure.innerSection[CycleIndex()];
    const SectionColumn& c = Figure.innerBack[CycleIndex()];
    plan.Line(p.visible, Pt{c.x, c.planBack});
    plan.Line(p.hidden, Pt{c.x, c.planOut});
}

void BackPointCarriedBack() {
    Select(ThinPen(Green));
    InnerBackLinks();
    RestoreFigure();
}

void BackLinksErased() {
    Select(ThinPen(White));
    InnerBackLinks();
    RestoreFigure();
}

// The links of the right contour generator's section points carried back.
void RightContourBackLinks() {
    const SectionColumn& c = Figure.contourRightBack;
    plan.Line(Figure.contourRightSection.visible, Pt{c.x, c.planBack});
    plan.Line(Figure.contourRightSection.hidden, Pt{c.x, c.planOut});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontBack});
}

void RightContourPointCarriedBack() {
    Select(ThinPen(Green));
    RightContourBackLinks();
    RestoreFigure();
}

void RightLinksErased() {
    Select(ThinPen(White));
    RightContourBackLinks();
    RestoreFigure();
}

void RightEndPoint() {
    plan.Line(ThinPen(Green), Figure.rightOnX1, OnMajorAxis(RightX));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White),
              {Figure.sectionRight, OnMajorAxis(RightX), Pt{RightX, Figure.rightEndBack.frontOut}});
}

void SectionCurves() {
    Select(ThinPen(Red));
    plan.PointPath(Figure.planOutline);
    plan.PointPath(Figure.frontOutline);
}

void FilledSection() {
    Select(ButtonBrush);
    plan.Polygon(Figure.planOutline, PolygonOutline::NotDrawn);
    plan.Polygon(Figure.frontOutline, PolygonOutline::NotDrawn);
    // The fill covers half of the thin outlines: they are drawn again.
    Select(ThinPen(Red));
    plan.PointPath(Figure.planOutline);
    plan.PointPath(Figure.frontOutline);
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

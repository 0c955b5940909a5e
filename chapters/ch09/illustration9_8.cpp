// Illustration 9.8: the section of a conoid by a plane in general position.
// The conoid's directrices are an ellipse in a horizontal plane and a
// segment over its major axis; its plane of parallelism is the profile
// plane, so its generators are profile lines.  A new frontal plane
// perpendicular to the horizontal trace (axis X1) shows the cutting plane
// edge-on; its crossings with the generators there are the section points,
// which are carried back to both views.  Steps 16 and 17 run once for each
// of the seven inner generators, steps 27 and 28 once for each of the seven
// section points carried back.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

// The construction is in design units; both views and the new one share the
// window's plane (the frontal view above the axis X, the horizontal view and
// the new frontal view below it).
constexpr PlanEllipse ConoidDirectrix = {245, 260, 135, 85};
std::array<ConoidGenerator, 8> ConoidGenerators;
std::array<Pt, 21> SectionPlanOutline, SectionFrontOutline;

namespace {

// The axis X at AxisY, drawn to AxisEndX; the segment directrix at
// DirectrixFrontY in the frontal view, over the ellipse's major axis.
constexpr double AxisY = 170, AxisEndX = 400, DirectrixFrontY = 10;
constexpr double LeftX = ConoidDirectrix.x - ConoidDirectrix.a, RightX = ConoidDirectrix.x + ConoidDirectrix.a;
// The plane's traces from their meeting point on the axis X: h' to
// PlanTraceEnd, f'' to FrontTraceEnd.  f'' crosses the conoid's left
// outline at FrontTraceLeft and the directrix segment's height at
// FrontTraceTop.
constexpr Pt TracesMeet{35, AxisY}, PlanTraceEnd{235, 530}, FrontTraceEnd{390, -5};
const double PlanTraceSlope = Slope(TracesMeet, PlanTraceEnd);
const double FrontTraceSlope = Slope(TracesMeet, FrontTraceEnd);
const Pt FrontTraceLeft{LeftX, (LeftX - FrontTraceEnd.x) * FrontTraceSlope + FrontTraceEnd.y};
const Pt FrontTraceTop{(DirectrixFrontY - FrontTraceEnd.y) / FrontTraceSlope + FrontTraceEnd.x, DirectrixFrontY};
// Point 1 of f'' in the frontal view.
const Pt Point1{TracesMeet.x + 62, 62 * FrontTraceSlope + AxisY};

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

// The new axis X1: the point of it on the ellipse's diameter along h', the
// foot on it of the traces' meeting point, its ends.
Pt X1Point, TracesMeetOnX1, X1End, X1Start;
// The ellipse's points where a line parallel to h' touches it, with their
// mirror images over the major axis: the generators of the conoid's
// contour, and those generators in the new view.
ConoidGenerator ContourLeft, ContourRight;
NewViewGenerator ContourLeftNew, ContourRightNew;
// The end generators (the directrix segment's ends) in the new view, and
// where the contour generators' hidden pieces cross them.
Pt LeftOnX1, LeftOnDirectrix, RightOnX1, RightOnDirectrix, ContourLeftCrossing, ContourRightCrossing;
// The seven inner generators in the new view; InnerGenerator counts the
// cycle that carries them, a press each.
std::array<NewViewGenerator, 7> InnerNew;
int InnerGenerator = 0;
// Point 1 in the new view; the plane's trace there from TracesMeetOnX1
// through it, as far as NewTraceEnd (NewTraceReach the crossing that sets
// its length).
Pt NewPoint1, NewTraceReach, NewTraceEnd;
double NewTraceSlope;
// The section points in the new view: on the left contour generator's
// near and far pieces, on the left and right end generators, and on the
// inner generators and the right contour one.
Pt SectionOnContourLeftNear, SectionOnContourLeftFar, SectionLeft, SectionRight;
std::array<GeneratorSection, 7> InnerSection;
GeneratorSection ContourRightSection;
// The section points carried back: the directrix's left end, the left
// contour generator, the inner generators, the right contour generator,
// the right end; BackPoint counts the cycle that carries the inner ones.
SectionColumn LeftEndBack, ContourLeftBack, ContourRightBack, RightEndBack;
std::array<SectionColumn, 7> InnerBack;
int BackPoint = 0;

// The generators in the new view in order of x (the inner ones, then the
// right contour one) and their section points.
const NewViewGenerator& GeneratorInNewView(int m) { return m < 7 ? InnerNew[m] : ContourRightNew; }
GeneratorSection& SectionOfGenerator(int m) { return m < 7 ? InnerSection[m] : ContourRightSection; }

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

// Linking lines: through p with slope PlanTraceSlope onto X1 (through
// X1Point) or onto the directrix segment's line in the new view (through
// ContourLeftNew.onDirectrix): the foot.
Pt OnAxis1(Pt p) { return Meet(p, PlanTraceSlope, X1Point, -1 / PlanTraceSlope); }
Pt OnNewDirectrix(Pt p) { return Meet(p, PlanTraceSlope, ContourLeftNew.onDirectrix, -1 / PlanTraceSlope); }

// A section point p of the new view carried back to the upright at x: its
// horizontal y; its foot on X1, and its height over the axis (the
// distance from p to X1).
double BackY(Pt p, double x) { return p.y + (x - p.x) * PlanTraceSlope; }
Pt FootOnX1(Pt p) { return IntersectLines(p, PlanTraceSlope, X1Point, -1 / PlanTraceSlope); }
double BackHeight(Pt p) { return AxisY - Distance(p, FootOnX1(p)); }
// The column at x of the section points p and q: the horizontal view's
// outward half from p, its back half from q; the frontal view's outward
// half from q, its back half from p.
SectionColumn CarryBack(double x, Pt p, Pt q) { return {x, BackY(p, x), BackY(q, x), BackHeight(q), BackHeight(p)}; }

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
    for (const ConoidGenerator& g : ConoidGenerators) {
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
    if (StepReached(NewAxisX1)) plan.Line(TracesMeet, TracesMeetOnX1);
    else plan.Line(TracesMeet, PlanTraceEnd);
    plan.EllipseOutline({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    plan.Line(OnMajorAxis(LeftX), OnMajorAxis(RightX));
    plan.Line(Pt{LeftX, DirectrixFrontY}, Pt{RightX, DirectrixFrontY});
    plan.Line(OnAxisX(LeftX), OnAxisX(RightX));
    plan.Line(Pt{LeftX, DirectrixFrontY}, OnAxisX(LeftX));
    plan.Line(Pt{RightX, DirectrixFrontY}, OnAxisX(RightX));
    ObliquesAndGenerators();
    if (StepReached(NewAxisX1)) plan.Line(ThinPen(Black), X1End, X1Start);
    if (StepReached(LeftContourGenerator))
        plan.Line(ThickPen(DarkBlue), ContourLeftNew.nearFoot, ContourRightNew.farFoot);
    Select(ThinPen(DarkBlue));
    if (StepReached(LeftContourLinks)) plan.Line(ContourLeft.far, ContourLeft.near);
    if (StepReached(LeftContourNewView)) {
        if (!StepReached(LeftContourCrossing))
            plan.Path({ContourLeftNew.farFoot, ContourLeftNew.onDirectrix, ContourLeftNew.nearFoot});
        else plan.Line(ContourLeftNew.farFoot, ContourLeftNew.onDirectrix);
    }
    if (StepReached(LeftEndGeneratorNewView)) plan.Line(LeftOnX1, LeftOnDirectrix);
    if (StepReached(LeftContourCrossing)) {
        plan.Line(ContourLeftNew.nearFoot, ContourLeftCrossing);
        plan.Line(DashedPen(Blue), ContourLeftCrossing, ContourLeftNew.onDirectrix);
    }
    Select(ThinPen(DarkBlue));
    if (StepReached(RightContourLinks)) plan.Line(ContourRight.far, ContourRight.near);
    if (StepReached(RightContourNewView)) {
        if (!StepReached(RightContourCrossing)) plan.Line(ContourRightNew.farFoot, ContourRightNew.onDirectrix);
        plan.Line(ContourRightNew.onDirectrix, ContourRightNew.nearFoot);
    }
    if (StepReached(RightEndGeneratorNewView)) plan.Line(RightOnX1, RightOnDirectrix);
    if (StepReached(RightContourCrossing)) {
        plan.Line(ContourRightNew.farFoot, ContourRightCrossing);
        plan.Line(DashedPen(Blue), ContourRightCrossing, ContourRightNew.onDirectrix);
    }
    if (StepReached(DirectrixSegmentPlan)) plan.Line(ThickPen(DarkBlue), LeftOnDirectrix, RightOnDirectrix);
    // The inner generators built so far (all seven once the cycle is over).
    const int last = !StepReached(InnerGeneratorNewView) ? -1 : (!StepReached(PlanePoint1Front) ? InnerGenerator : 6);
    for (int i = 0; i <= last; ++i) {
        NewViewGeneratorLines(InnerNew[i]);
        if (StepReached(PlanePoint1Front) || i < InnerGenerator)
            plan.Dots(ThinPen(Red), ColorBrush(White), {InnerNew[i].onDirectrix}, 2);
    }
    Select(ThickPen(DarkBlue));
    if (StepReached(NewPlaneTrace) && !StepReached(SectionPointsOnContours)) plan.Line(TracesMeetOnX1, NewTraceEnd);
    if (StepReached(SectionPointsOnContours)) {
        plan.Line(TracesMeetOnX1, SectionOnContourLeftNear);
        plan.Line(SectionRight, NewTraceEnd);
        plan.Line(DashedPen(Blue), SectionOnContourLeftNear, SectionRight);
    }
    if (StepReached(SectionPointsOnGenerators)) {
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        plan.Dots({SectionOnContourLeftNear, SectionLeft, SectionOnContourLeftFar}, 2);
        for (int m = 0; m <= 7; ++m) plan.Dots({SectionOfGenerator(m).visible, SectionOfGenerator(m).hidden}, 2);
        plan.Dots({SectionRight}, 2);
    }
    // The circles of the points carried back so far.
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (StepReached(LeftContourPointCarriedBack)) {
        plan.Dots({SectionOnContourLeftNear, SectionOnContourLeftFar});
        ColumnCircles(ContourLeftBack);
    }
    if (StepReached(LeftEndPointCarriedBack))
        plan.Dots({SectionLeft, {LeftEndBack.x, LeftEndBack.planOut}, {LeftEndBack.x, LeftEndBack.frontBack}});
    if (StepReached(BackPointCarriedBack)) {
        const int lastJ = !StepReached(RightContourPointCarriedBack) ? BackPoint : 6;
        for (int j = 0; j <= lastJ; ++j) {
            plan.Dots({InnerSection[j].visible, InnerSection[j].hidden});
            ColumnCircles(InnerBack[j]);
        }
    }
    if (StepReached(RightContourPointCarriedBack)) {
        plan.Dots({ContourRightSection.visible, ContourRightSection.hidden});
        ColumnCircles(ContourRightBack);
    }
    AxisXName();
    if (StepReached(NewAxisX1)) {
        plan.Labels(20, Times, Regular, {FreeLabel{X1Start, 5, 3, "X"}});
        plan.Labels(15, Times, Regular, {FreeLabel{X1Start, 17, 12, "1"}});
    }
}

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.8", Page1);

}  // namespace

void Text9_8Page1() { PrintPage(Page1); }

namespace {

void GivenConoidAndPlane() {
    SetCaption("    9.8  Коноид  и  плоскость");
    for (int i = 0; i < 8; ++i) {
        const double x = LeftX + (i + 1) * ConoidDirectrix.a / 4;
        const double u = (x - ConoidDirectrix.x) / ConoidDirectrix.a;
        // The last position is the vertex: its half-chord is nought,
        // whatever rounding leaves of 1 - u * u.
        const double h = i == 7 ? 0 : ConoidDirectrix.b * ClampedRoot(1 - u * u);
        ConoidGenerators[i] = {{x, ConoidDirectrix.y - h}, {x, ConoidDirectrix.y + h}};
    }
    Select(ColorBrush(White));
    plan.ProjectionAxis(AxisY, AxisEndX);
    Select(ThickPen(DarkBlue));
    plan.Line(TracesMeet, PlanTraceEnd);
    plan.EllipseOutline({ConoidDirectrix.x, ConoidDirectrix.y}, ConoidDirectrix.a, ConoidDirectrix.b);
    plan.Line(OnMajorAxis(LeftX), OnMajorAxis(RightX));
    plan.Rectangle(Pt{LeftX, DirectrixFrontY}, OnAxisX(RightX));
    ObliquesAndGenerators();
    AxisXName();
    Text9_8Page1();
}

void NewAxisX1() {
    const Crossings diameterAlongTrace = IntersectLineEllipse(ConoidDirectrix.x, ConoidDirectrix.y, ConoidDirectrix.a,
                                                              ConoidDirectrix.b, ConoidDirectrix.x, ConoidDirectrix.y,
                                                              PlanTraceSlope);
    X1Point = PointsAlong(diameterAlongTrace.b, PlanTraceSlope, 15).b;
    TracesMeetOnX1 = OnAxis1(TracesMeet);
    X1End = PointsAlong(TracesMeetOnX1, -1 / PlanTraceSlope, 300).b;
    X1Start = PointsAlong(TracesMeetOnX1, -1 / PlanTraceSlope, 80).a;
    plan.Line(ThickPen(White), TracesMeet, PlanTraceEnd);
    RestoreFigure();
}

void LeftContourGenerator() {
    const Crossings touching = EllipsePointsWithSlope(ConoidDirectrix.x, ConoidDirectrix.y, ConoidDirectrix.a,
                                                      ConoidDirectrix.b, PlanTraceSlope);
    ContourLeft = {{touching.b.x, 2 * ConoidDirectrix.y - touching.b.y}, touching.b};
    ContourRight = {touching.a, {touching.a.x, 2 * ConoidDirectrix.y - touching.a.y}};
    ContourLeftNew.farFoot = OnAxis1(ContourLeft.far);
    ContourLeftNew.nearFoot = OnAxis1(ContourLeft.near);
    ContourRightNew.farFoot = OnAxis1(ContourRight.far);
    ContourRightNew.nearFoot = OnAxis1(ContourRight.near);
    const Pt foot = IntersectLines(OnMajorAxis(ContourLeft.far.x), PlanTraceSlope, X1Point, -1 / PlanTraceSlope);
    ContourLeftNew.onDirectrix = PointsAlong(foot, PlanTraceSlope, AxisY - DirectrixFrontY).b;
    ContourRightNew.onDirectrix = OnNewDirectrix(OnMajorAxis(ContourRight.far.x));
    Select(ThinPen(DarkGreen));
    plan.Line(ContourLeft.near, ContourLeftNew.nearFoot);
    plan.Line(ContourRight.far, ContourRightNew.farFoot);
    plan.Line(ThickPen(DarkBlue), ContourLeftNew.nearFoot, ContourRightNew.farFoot);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White),
              {ContourLeft.near, ContourRight.far, ContourLeftNew.nearFoot, ContourRightNew.farFoot});
}

void LeftContourLinks() {
    plan.Line(ThinPen(DarkBlue), ContourLeft.far, ContourLeft.near);
    plan.Dots({OnMajorAxis(ContourLeft.far.x), ContourLeft.far});
}

void LeftContourNewView() {
    Select(ThinPen(DarkGreen));
    plan.Line(OnMajorAxis(ContourLeft.far.x), ContourLeftNew.onDirectrix);
    plan.Line(ContourLeft.far, ContourLeftNew.farFoot);
    plan.Path(ThinPen(DarkBlue), {ContourLeftNew.farFoot, ContourLeftNew.onDirectrix, ContourLeftNew.nearFoot});
    plan.Dots({OnMajorAxis(ContourLeft.far.x), ContourLeft.far, ContourLeftNew.farFoot, ContourLeftNew.onDirectrix});
}

void LeftContourLinksErased() {
    Select(ThinPen(White));
    plan.Line(ContourLeft.near, ContourLeftNew.nearFoot);
    plan.Line(OnMajorAxis(ContourLeft.far.x), ContourLeftNew.onDirectrix);
    plan.Line(ContourLeft.far, ContourLeftNew.farFoot);
    plan.Dots({ContourLeft.near, OnMajorAxis(ContourLeft.far.x), ContourLeft.far, ContourLeftNew.farFoot,
               ContourLeftNew.onDirectrix});
    RestoreFigure();
}

void LeftEndGeneratorNewView() {
    LeftOnX1 = OnAxis1(OnMajorAxis(LeftX));
    LeftOnDirectrix = OnNewDirectrix(OnMajorAxis(LeftX));
    plan.Line(ThinPen(Green), OnMajorAxis(LeftX), LeftOnX1);
    plan.Line(ThinPen(DarkBlue), LeftOnX1, LeftOnDirectrix);
}

void LeftContourCrossing() {
    ContourLeftCrossing = Meet(ContourLeftNew.onDirectrix, Slope(ContourLeftNew.onDirectrix, ContourLeftNew.nearFoot),
                               LeftOnX1, PlanTraceSlope);
    plan.Line(ThinPen(White), ContourLeftNew.onDirectrix, ContourLeftNew.nearFoot);
    plan.Line(ThinPen(DarkBlue), ContourLeftNew.nearFoot, ContourLeftCrossing);
    plan.Line(DashedPen(Blue), ContourLeftCrossing, ContourLeftNew.onDirectrix);
}

void LeftEndLinkErased() {
    plan.Line(ThinPen(White), OnMajorAxis(LeftX), LeftOnX1);
    RestoreFigure();
}

void RightContourLinks() {
    plan.Line(ThinPen(DarkBlue), ContourRight.far, ContourRight.near);
    plan.Dots({OnMajorAxis(ContourRight.far.x), ContourRight.near});
}

void RightContourNewView() {
    Select(ThinPen(Green));
    plan.Line(OnMajorAxis(ContourRight.far.x), ContourRightNew.onDirectrix);
    plan.Line(ContourRight.near, ContourRightNew.nearFoot);
    plan.Path(ThinPen(DarkBlue), {ContourRightNew.farFoot, ContourRightNew.onDirectrix, ContourRightNew.nearFoot});
    plan.Dots(
        {OnMajorAxis(ContourRight.far.x), ContourRight.near, ContourRightNew.farFoot, ContourRightNew.onDirectrix});
}

void RightContourLinksErased() {
    Select(ThinPen(White));
    plan.Line(ContourRight.near, ContourRightNew.nearFoot);
    plan.Line(OnMajorAxis(ContourRight.far.x), ContourRightNew.onDirectrix);
    plan.Line(ContourRight.far, ContourRightNew.farFoot);
    plan.Dots({ContourRight.near, OnMajorAxis(ContourRight.far.x), ContourRight.far, ContourRightNew.nearFoot,
               ContourRightNew.onDirectrix});
    RestoreFigure();
}

void RightEndGeneratorNewView() {
    RightOnX1 = OnAxis1(OnMajorAxis(RightX));
    RightOnDirectrix = OnNewDirectrix(OnMajorAxis(RightX));
    plan.Line(ThinPen(Green), OnMajorAxis(RightX), RightOnX1);
    plan.Line(ThinPen(DarkBlue), RightOnX1, RightOnDirectrix);
}

void RightContourCrossing() {
    ContourRightCrossing = Meet(ContourRightNew.onDirectrix,
                                Slope(ContourRightNew.farFoot, ContourRightNew.onDirectrix), RightOnX1, PlanTraceSlope);
    plan.Line(ThinPen(White), ContourRightNew.onDirectrix, ContourRightNew.farFoot);
    plan.Line(ThinPen(DarkBlue), ContourRightNew.farFoot, ContourRightCrossing);
    plan.Line(DashedPen(Blue), ContourRightCrossing, ContourRightNew.onDirectrix);
}

void RightEndLinkErased() {
    plan.Line(ThinPen(White), OnMajorAxis(RightX), RightOnX1);
    RestoreFigure();
}

void DirectrixSegmentPlan() {
    plan.Line(ThickPen(DarkBlue), LeftOnDirectrix, RightOnDirectrix);
    InnerGenerator = 0;
}

void InnerGeneratorNewView() {
    const ConoidGenerator& g = ConoidGenerators[InnerGenerator];
    NewViewGenerator& n = InnerNew[InnerGenerator];
    n = {OnAxis1(g.far), OnNewDirectrix(OnMajorAxis(g.far.x)), OnAxis1(g.near)};
    Select(ThinPen(DarkGreen));
    plan.Line(g.far, n.farFoot);
    plan.Line(OnMajorAxis(g.far.x), n.onDirectrix);
    plan.Line(g.near, n.nearFoot);
    NewViewGeneratorLines(n);
}

void InnerGeneratorLinksErased() {
    const ConoidGenerator& g = ConoidGenerators[InnerGenerator];
    const NewViewGenerator& n = InnerNew[InnerGenerator];
    Select(ThinPen(White));
    plan.Line(g.far, n.farFoot);
    plan.Line(OnMajorAxis(g.far.x), n.onDirectrix);
    plan.Line(g.near, n.nearFoot);
    RestoreFigure();
    plan.Dots(ThinPen(Red), ColorBrush(White), {n.onDirectrix}, 2);
    if (InnerGenerator < 6) {
        ++InnerGenerator;
        GoToStep(InnerGeneratorNewView);
    }
}

void PlanePoint1Front() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point1});
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {FreeLabel{Point1, -15, -20, "1''"}});
}

// The stroke under 1 in the new view.
void Point1NewViewStroke() { plan.Line(NewPoint1 + Pt{-7, 8}, NewPoint1 + Pt{4, 8}); }

void PlanePoint1NewView() {
    const Pt foot = IntersectLines(OnAxisX(Point1.x), PlanTraceSlope, X1Point, -1 / PlanTraceSlope);
    NewPoint1 = PointsAlong(foot, PlanTraceSlope, AxisY - Point1.y).b;
    Select(ThinPen(DarkGreen));
    plan.Line(Point1, OnAxisX(Point1.x));
    plan.Line(OnAxisX(Point1.x), NewPoint1);
    Select(ThinPen(Black));
    Point1NewViewStroke();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {NewPoint1, Point1});
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {FreeLabel{NewPoint1, -7, 8, "1''"}});
}

void NewPlaneTrace() {
    NewTraceSlope = Slope(TracesMeetOnX1, NewPoint1);
    NewTraceReach = Meet(TracesMeetOnX1, NewTraceSlope, X1End, PlanTraceSlope);
    const double reach = std::fabs(NewTraceReach.x - TracesMeetOnX1.x) + std::fabs(NewTraceReach.y - TracesMeetOnX1.y) +
                         20 * NewTraceSlope;
    NewTraceEnd = PointsAlong(TracesMeetOnX1, NewTraceSlope, reach).b;
    plan.Line(ThickPen(DarkBlue), TracesMeetOnX1, NewTraceEnd);
    Select(ThinPen(Red));
    plan.Dots({NewPoint1});
}

void NewTraceClean() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.Dots({Point1, NewPoint1});
    plan.Line(Point1, OnAxisX(Point1.x));
    plan.Line(OnAxisX(Point1.x), NewPoint1);
    Point1NewViewStroke();
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    plan.Labels(17, Times, Regular, {FreeLabel{Point1, -15, -20, "1''"}, FreeLabel{NewPoint1, -7, 8, "1''"}});
    RestoreFigure();
    SelectTextColour(WhiteText);
}

void SectionPointsOnContours() {
    const Pt onDirectrix = ContourLeftNew.onDirectrix;
    SectionOnContourLeftNear = Meet(TracesMeetOnX1, NewTraceSlope, onDirectrix,
                                    Slope(onDirectrix, ContourLeftNew.nearFoot));
    SectionOnContourLeftFar = Meet(TracesMeetOnX1, NewTraceSlope, onDirectrix,
                                   Slope(onDirectrix, ContourLeftNew.farFoot));
    SectionLeft = Meet(TracesMeetOnX1, NewTraceSlope, ContourLeftCrossing, PlanTraceSlope);
    SectionRight = Meet(TracesMeetOnX1, NewTraceSlope, ContourRightCrossing, PlanTraceSlope);
    plan.Line(ThickPen(White), TracesMeetOnX1, NewTraceEnd);
    RestoreFigure();
}

void SectionPointsOnGenerators() {
    for (int m = 0; m <= 7; ++m) {
        const NewViewGenerator& g = GeneratorInNewView(m);
        const double visiblePart = Slope(g.farFoot, g.onDirectrix);
        const double hiddenPart = Slope(g.nearFoot, g.onDirectrix);
        SectionOfGenerator(m) = {Meet(TracesMeetOnX1, NewTraceSlope, g.onDirectrix, visiblePart),
                                 Meet(TracesMeetOnX1, NewTraceSlope, g.onDirectrix, hiddenPart)};
    }
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Dots({SectionOnContourLeftNear, SectionLeft, SectionOnContourLeftFar}, 2);
    for (int m = 0; m <= 7; ++m) plan.Dots({SectionOfGenerator(m).visible, SectionOfGenerator(m).hidden}, 2);
    plan.Dots({SectionRight}, 2);
}

// The links of the left contour generator's section points carried back.
void LeftContourBackLinks() {
    const SectionColumn& c = ContourLeftBack;
    plan.Line(SectionOnContourLeftNear, Pt{c.x, c.planOut});
    plan.Line(SectionOnContourLeftFar, Pt{c.x, c.planBack});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontBack});
}

// The links of the left end's section point carried back.
void LeftEndBackLinks() {
    const SectionColumn& c = LeftEndBack;
    plan.Line(FootOnX1(SectionLeft), Pt{c.x, c.planBack});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontOut});
}

void LeftContourPointCarriedBack() {
    ContourLeftBack = CarryBack(ContourLeft.far.x, SectionOnContourLeftNear, SectionOnContourLeftFar);
    Select(ThinPen(Green));
    LeftContourBackLinks();
    RestoreFigure();
}

void LeftEndPointCarriedBack() {
    const double h = BackHeight(SectionLeft);
    LeftEndBack = {LeftX, ConoidDirectrix.y, ConoidDirectrix.y, h, h};
    Select(ThinPen(Green));
    LeftEndBackLinks();
    RestoreFigure();
}

void LeftLinksErased() {
    Select(ThinPen(White));
    LeftContourBackLinks();
    LeftEndBackLinks();
    BackPoint = 0;
    RestoreFigure();
}

// The links of an inner generator's section points carried back.
void InnerBackLinks() {
    const GeneratorSection& p = InnerSection[BackPoint];
    const SectionColumn& c = InnerBack[BackPoint];
    plan.Line(p.visible, Pt{c.x, c.planBack});
    plan.Line(p.hidden, Pt{c.x, c.planOut});
}

void BackPointCarriedBack() {
    const GeneratorSection& p = InnerSection[BackPoint];
    InnerBack[BackPoint] = CarryBack(ConoidGenerators[BackPoint].far.x, p.hidden, p.visible);
    Select(ThinPen(Green));
    InnerBackLinks();
    RestoreFigure();
}

void BackLinksErased() {
    Select(ThinPen(White));
    InnerBackLinks();
    RestoreFigure();
    if (BackPoint < 6) {
        ++BackPoint;
        GoToStep(BackPointCarriedBack);
    }
}

// The links of the right contour generator's section points carried back.
void RightContourBackLinks() {
    const SectionColumn& c = ContourRightBack;
    plan.Line(ContourRightSection.visible, Pt{c.x, c.planBack});
    plan.Line(ContourRightSection.hidden, Pt{c.x, c.planOut});
    plan.Line(Pt{c.x, c.planOut}, Pt{c.x, c.frontBack});
}

void RightContourPointCarriedBack() {
    ContourRightBack = CarryBack(ContourRight.far.x, ContourRightSection.hidden, ContourRightSection.visible);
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
    const double h = AxisY - Distance(SectionRight, RightOnX1);
    RightEndBack = {RightX, ConoidDirectrix.y, ConoidDirectrix.y, h, h};
    plan.Line(ThinPen(Green), RightOnX1, OnMajorAxis(RightX));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {SectionRight, OnMajorAxis(RightX), Pt{RightX, h}});
}

void SectionCurves() {
    // The columns left to right: the left end, the left contour, the inner
    // generators, the right contour, the right end.
    std::array<SectionColumn, 11> columns{};
    columns[0] = LeftEndBack;
    columns[1] = ContourLeftBack;
    for (int j = 0; j < 7; ++j) columns[2 + j] = InnerBack[j];
    columns[9] = ContourRightBack;
    columns[10] = RightEndBack;
    for (int n = 0; n <= 10; ++n) {
        const SectionColumn& out = columns[n];
        const SectionColumn& back = columns[10 - n];
        SectionPlanOutline[n] = {out.x, out.planOut};
        SectionPlanOutline[10 + n] = {back.x, back.planBack};
        SectionFrontOutline[n] = {out.x, out.frontOut};
        SectionFrontOutline[10 + n] = {back.x, back.frontBack};
    }
    Select(ThinPen(Red));
    plan.PointPath(SectionPlanOutline);
    plan.PointPath(SectionFrontOutline);
}

void FilledSection() {
    Select(ButtonBrush);
    plan.FilledPointPath(SectionPlanOutline);
    plan.FilledPointPath(SectionFrontOutline);
    // The fill covers half of the 1-pixel outlines: they are drawn again.
    Select(ThinPen(Red));
    plan.PointPath(SectionPlanOutline);
    plan.PointPath(SectionFrontOutline);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConoidAndPlane, NewAxisX1, LeftContourGenerator, LeftContourLinks, LeftContourNewView, LeftContourLinksErased, LeftEndGeneratorNewView, LeftContourCrossing, LeftEndLinkErased, RightContourLinks, RightContourNewView, RightContourLinksErased,
    RightEndGeneratorNewView, RightContourCrossing, RightEndLinkErased, DirectrixSegmentPlan, InnerGeneratorNewView, InnerGeneratorLinksErased, PlanePoint1Front, PlanePoint1NewView, NewPlaneTrace, NewTraceClean, SectionPointsOnContours,
    SectionPointsOnGenerators, LeftContourPointCarriedBack, LeftEndPointCarriedBack, LeftLinksErased, BackPointCarriedBack, BackLinksErased, RightContourPointCarriedBack, RightLinksErased, RightEndPoint, SectionCurves, FilledSection
};
// clang-format on

}  // namespace

void Illustration9_8() { RunStep(Steps); }

// Illustration 10.21: the circular sections of an elliptic cone.  An
// oblique circular cone has a second family of circular sections besides its
// parallels: the sphere on a parallel as a great circle meets the cone in a
// second circle, seen in the front view as a chord of the sphere's outline.
// The steps find its centre, radius and plan (an ellipse), the frontally
// projecting plane S2 carrying it and the level plane S1 of the parallel,
// and end with a clean picture.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace elliptic_cone_sections {
PointTable<PointCount> P;
}  // namespace elliptic_cone_sections

using namespace elliptic_cone_sections;

namespace {

// ----------------------------------------------------------------- givens
// The projection axis x (its height, and its right end beyond the cone);
// the cone's base circle, its centre on the axis and its plan centre this
// far below the base's near edge; the apex S'' up and right of the base's
// centre.
constexpr double AxisY = 280, AxisRight = 380;
constexpr double BaseRadius = 115, BaseCentreX = 150, PlanGap = 40;
constexpr Pt ApexFromBase = {200, 250};
// The parallel of the cone through which the sphere passes divides the
// generators from the apex in this share (0 at the apex, 1 at the base).
constexpr double ParallelShare = 0.65;
// The marks of the chord's equal halves stand between its ends and its
// centre, at these weights of end and centre.
constexpr double HalfMark1End = 0.55, HalfMark1Centre = 0.45;
constexpr double HalfMark2End = 0.6, HalfMark2Centre = 0.4;
// The trace of S2 runs this far left of 3'' in x, and in the plan down to
// this height.
constexpr double TraceRunLeft = 25, TracePlanEnd = 330;
// The trace of S1 runs past 1'' and 2'' by these lengths.
constexpr double S1OverhangLeft = 70, S1OverhangRight = 40;
// The vertex marks stand a unit off S' (left) and S'' (down), clear of the
// generators' ends; the mark of 6' a unit inside the plan ellipse.
constexpr double MarkInset = 1;
// The place of the label O1'' cleared of the cone's axis: its sides' offsets
// from O1''.
const BoxSides O1LabelBox = {-35, 2, 10, 25};

constexpr double PlanCentreY = AxisY + BaseRadius + PlanGap;
constexpr double BaseLeftX = BaseCentreX - BaseRadius, BaseRightX = BaseCentreX + BaseRadius;
constexpr Pt ApexFront = {BaseCentreX + ApexFromBase.x, AxisY - ApexFromBase.y};
// The slopes of the cone's contour generators in the front view.
const double LeftGeneratorSlope = Slope({BaseLeftX, AxisY}, ApexFront);
const double RightGeneratorSlope = Slope({BaseRightX, AxisY}, ApexFront);

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ----------------------------------------------------------- construction
Pt3 Between(Pt3 a, double aShare, Pt3 b, double bShare) {
    return {aShare * a.x + bShare * b.x, a.y, aShare * a.z + bShare * b.z};
}

// The cone and its plan tangents; the parallel and its ends; the chord 3''4''
// where the contour generators meet the sphere on the parallel, its centre
// O2'' and the level section through O2''; the plan ellipse of the second
// circle (its semi-axis in depth from the level section) and the tangents
// to it from S'; the trace of S2.
Construction Construct() {
    Construction f{};
    P[Apex] = {ApexFront.x, PlanCentreY, ApexFront.y};
    P[BaseCentre] = {BaseCentreX, PlanCentreY, AxisY};
    P[BaseLeft] = {BaseLeftX, PlanCentreY, AxisY};
    P[BaseRight] = {BaseRightX, PlanCentreY, AxisY};
    const Crossings contourTangents = EllipseTangentsFromPoint({BaseCentreX, PlanCentreY}, BaseRadius, BaseRadius,
                                                               {ApexFront.x, PlanCentreY});
    P[Tangent1] = {contourTangents.a.x, contourTangents.a.y, AxisY};
    P[Tangent2] = {contourTangents.b.x, contourTangents.b.y, AxisY};
    f.tangentSlope = Slope(plan.Stored(BaseCentre), contourTangents.a);

    const Pt o1 = PointAt(ApexFront, {BaseCentreX, AxisY}, ParallelShare);
    f.parallelRadius = ParallelShare * BaseRadius;
    P[ParallelCentre] = {o1.x, PlanCentreY, o1.y};
    P[Point1] = {o1.x - f.parallelRadius, PlanCentreY, o1.y};
    P[Point2] = {o1.x + f.parallelRadius, PlanCentreY, o1.y};

    const Pt p3 = LineMeetsCircle(o1, f.parallelRadius, ApexFront, LeftGeneratorSlope).b;
    const Pt p4 = LineMeetsCircle(o1, f.parallelRadius, ApexFront, RightGeneratorSlope).a;
    P[Point3] = {p3.x, PlanCentreY, p3.y};
    P[Point4] = {p4.x, PlanCentreY, p4.y};
    f.secondCircleRadius = (p4.x - p3.x) / 2;
    const Pt o2 = Midpoint(p3, p4);
    P[SecondCentre] = {o2.x, PlanCentreY, o2.y};
    const double levelLeft = Meet({BaseLeftX, AxisY}, LeftGeneratorSlope, {0, o2.y}, 0).x;
    const double levelRight = Meet({BaseRightX, AxisY}, RightGeneratorSlope, {0, o2.y}, 0).x;
    P[LevelLeft] = {levelLeft, PlanCentreY, o2.y};
    P[LevelRight] = {levelRight, PlanCentreY, o2.y};
    f.levelCircleRadius = (levelRight - levelLeft) / 2;
    P[LevelCentre] = {(levelLeft + levelRight) / 2, PlanCentreY, o2.y};
    P[HalfMark1] = Between(P[Point3], HalfMark1End, P[SecondCentre], HalfMark1Centre);
    P[HalfMark2] = Between(P[Point4], HalfMark2End, P[SecondCentre], HalfMark2Centre);

    f.planSemiAxis = HalfChordAt(f.levelCircleRadius, o2.x - P[LevelCentre].x);
    P[PlanAxisTop] = {o2.x, PlanCentreY - f.planSemiAxis, o2.y};
    P[PlanAxisBottom] = {o2.x, PlanCentreY + f.planSemiAxis, o2.y};
    const Crossings touchesInPlan = EllipseTangentsFromPoint({o2.x, PlanCentreY}, f.secondCircleRadius, f.planSemiAxis,
                                                             {ApexFront.x, PlanCentreY});
    P[TouchPlan1] = {touchesInPlan.a.x, touchesInPlan.a.y, o1.y};
    P[TouchPlan2] = {touchesInPlan.b.x, touchesInPlan.b.y, o1.y};
    f.ellipseTangentSlope = Slope(plan.Stored(SecondCentre), touchesInPlan.a);

    f.chordSlope = Slope(p3, p4);
    P[TraceFoot] = {p3.x + (AxisY - p3.y) / f.chordSlope, TracePlanEnd, AxisY};
    P[TraceEnd] = {p3.x - TraceRunLeft, PlanCentreY, p3.y - TraceRunLeft * f.chordSlope};
    P[S1Left] = {P[Point1].x - S1OverhangLeft, PlanCentreY, o1.y};
    P[S1Right] = {P[Point2].x + S1OverhangRight, PlanCentreY, o1.y};
    return f;
}

}  // namespace

const Construction elliptic_cone_sections::Built = Construct();

namespace {

// ---------------------------------------------------------------- labels
// The names of the points, a table per font, each at its design offset
// from its point in its view.  The finished picture sets 1'', 2'' and 3''
// higher than the steps that find them, clear of the generators it draws
// through them, and the trace's name S one unit further left.
const LabelInView ApexLabels[] = {{&front, {Apex, -5, -22, "S''"}}, {&plan, {Apex, 7, -10, "S'"}}};
const LabelInView ParallelCentreNames[] = {{&front, {ParallelCentre, -25, 2, "O''"}},
                                           {&plan, {ParallelCentre, -22, 2, "O'"}}};
const LabelInView ParallelCentreIndices[] = {{&front, {ParallelCentre, -13, 12, "1"}},
                                             {&plan, {ParallelCentre, -10, 12, "1"}}};
const TableLabel ParallelEndLabels[] = {{Point1, -18, -8, "1''"}, {Point2, 7, -8, "2''"}};
const TableLabel ChordEndLabels[] = {{Point3, -1, -20, "3''"}, {Point4, 7, -6, "4''"}};
const LabelInView SecondCentreNames[] = {{&front, {SecondCentre, 85, -73, "O''"}},
                                         {&plan, {SecondCentre, 85, 37, "O'"}}};
const LabelInView SecondCentreIndices[] = {{&front, {SecondCentre, 98, -63, "2"}},
                                           {&plan, {SecondCentre, 98, 47, "2"}}};
const TableLabel PlanAxisEndLabels[] = {{PlanAxisTop, 4, -17, "6'"}, {PlanAxisBottom, -3, 4, "5'"}};
const TableLabel PlanChordEndLabels[] = {{Point3, -30, -42, "3'"}, {Point4, 35, -66, "4'"}};
const TableLabel TraceS2Name[] = {{TraceEnd, -15, 2, "S"}};
const LabelInView TouchLabels[] = {{&plan, {TouchPlan2, -2, 1, "A'"}},
                                   {&plan, {TouchPlan1, -2, -22, "B'"}},
                                   {&front, {TouchPlan1, -22, 2, "A''"}}};
const TableLabel FinishedEndLabels[] = {{Point3, 0, -21, "3''"},
                                        {Point4, 7, -6, "4''"},
                                        {Point1, -16, -18, "1''"},
                                        {Point2, 8, -18, "2''"}};
const TableLabel FinishedTraceNames[] = {{TraceEnd, -16, 2, "S"}, {S1Left, 0, 2, "S"}};
const TableLabel FinishedTraceIndices[] = {{TraceEnd, -3, 13, "2"}, {S1Left, 12, 13, "1"}};

// A leader from a point to its label's shelf: the corner's offset from the
// point, and the shelf's end across from the point.
struct ShelfLeaderOffsets {
    Pt corner;
    double shelfEnd;
};
constexpr ShelfLeaderOffsets SecondCentreLeader = {{80, -50}, 105}, SecondCentrePlanLeader = {{80, 60}, 105};
constexpr ShelfLeaderOffsets Point4PlanLeader = {{30, -50}, 45}, Point3PlanLeader = {{-20, -25}, -35};

// ---------------------------------------------------------------- drawing
// The far (seen) and near (hidden) arcs of a circle of the plan between the
// cone's tangents.
void PlanArc(int centre, double r, bool far) {
    const double k = Built.tangentSlope;
    plan.Arc(plan.Stored(centre), r, far ? k : -k, far ? -k : k, FirstToFirst);
}
void BaseFarArc() { PlanArc(BaseCentre, BaseRadius, true); }
void BaseNearArc() { PlanArc(BaseCentre, BaseRadius, false); }
void ParallelFarArc() { PlanArc(ParallelCentre, Built.parallelRadius, true); }
void ParallelNearArc() { PlanArc(ParallelCentre, Built.parallelRadius, false); }
void EllipseArc(ArcEnds which) {
    const Construction& f = Built;
    plan.Arc(plan.Stored(SecondCentre), f.secondCircleRadius, f.planSemiAxis, f.ellipseTangentSlope,
             -f.ellipseTangentSlope, which);
}
void EllipseFarArc() { EllipseArc(FirstToSecond); }
void EllipseNearArc() { EllipseArc(SecondToFirst); }
void TangentGenerators() {
    plan.Line(Apex, Tangent1);
    plan.Line(Apex, Tangent2);
}
void AxisBesideGap() {
    front.ProjectionAxis(AxisY, BaseLeftX);
    front.Line(front.Stored(BaseRight), Pt{AxisRight, AxisY});
}
void ConeAxes() {
    front.Line(BaseCentre, Apex);
    plan.Line(BaseCentre, Apex);
}
void VertexMarks() {
    plan.Dots({Pt{ApexFront.x - MarkInset, PlanCentreY}}, 2);
    front.Dots({Pt{ApexFront.x, ApexFront.y + MarkInset}}, 2);
}
void ApexLabelsOfSurfaces() { LabelsInViews(20, Times, Italic, ApexLabels); }
void Chord() { front.Line(Point3, Point4); }
// The traces of S2: from its drawn end to the axis x, and down into the plan.
void TracesOfS2() { front.Path({front.Stored(TraceEnd), front.Stored(TraceFoot), plan.Stored(TraceFoot)}); }
// A leader from the point `at` of a view to its shelf, in the pen in force.
void ShelfLeader(const View& v, int at, const ShelfLeaderOffsets& o) {
    const Pt p = v.Stored(at), corner = {p.x + o.corner.x, p.y + o.corner.y};
    v.Path({p, corner, {p.x + o.shelfEnd, corner.y}});
}
// The plan's mark of 6' (a unit inside the ellipse) and 5'.
void PlanAxisEnds() {
    const Pt top = plan.Stored(PlanAxisTop);
    plan.Dots({{top.x, top.y + MarkInset}}, 2);
    plan.Dots({PlanAxisBottom}, 2);
}

// ------------------------------------------------------------ text pages

const TextLine Page1Lines[] = {
    {460, 10, "Рассмотрим  наклонный  круговой конус."},
    {425, 30, "Его  плоскость  симметрии  можно  считать"},
    {425, 50, "фронтальной  плоскостью  уровня.  Такой"},
    {425, 70, "конус  –  квадрика:  его  нормальное  сече-"},
    {425, 90, "ние  –  эллипс."},
};
const TextLine Page2Lines[] = {
    {460, 115, "Через параллель конуса  проведём сферу."},
    {425, 135, "Она  пересекает  конус  ещё  по  одной  кони-"},
    {425, 155, "ке  –  окружности  меньшего  радиуса,  кото-"},
    {425, 175, "рая  проецируется  на  фронтальную  плос-"},
    {425, 195, "кость  хордой  очерка  сферы."},
    {460, 215, "Таким образом, эллиптический конус мо-"},
    {425, 235, "жет  соединять  две  трубы  разного  диа-"},
    {425, 255, "метра,  идущие  в  разных  направлениях."},
};
const PageDescription Page1 = {.height = SteppedBody10, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("10.21", Page1);
const PageDescription Page2 = {.height = Height15Scaled(20.5, 21.5, 21.5, 21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines};
MORLIN_PAGE("10.21", Page2);

}  // namespace

void Text10_21Page1() { PrintPage(Page1); }

void Text10_21Page2() { PrintPage(Page2); }

namespace {

// ------------------------------------------------------------------ steps
// The chord's half marks: short strokes across it.
constexpr double TickAcross = 7, TickDown = 2;
// The thin white line that paints a link line out.
constexpr Pen ErasePen = ThinPen(White);

void GivenCone() {
    SetCaption("10.21  Круговые  сечения  эллиптического  конуса");
    Select(ThickPen(DarkBlue));
    BaseFarArc();
    front.Path({BaseLeft, BaseRight, Apex, BaseLeft});
    TangentGenerators();
    Select(DashedPen(Blue));
    BaseNearArc();
    Select(AxisPen);
    ConeAxes();
    Select(ThinPen(Black));
    AxisBesideGap();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    VertexMarks();
    plan.Dots({BaseCentre}, 2);
    front.Dots({BaseCentre}, 2);
    SelectTextColour(BlackText);
    ApexLabelsOfSurfaces();
    Text10_21Page1();
}

void ParallelOfCone() {
    front.WhiteBox(ParallelCentre, O1LabelBox);
    Select(ThickPen(DarkBlue));
    front.Line(Point1, Point2);
    ParallelFarArc();
    Select(DashedPen(Blue));
    ParallelNearArc();
    Select(EmeraldPen);
    LineBetweenViews(front, ParallelCentre, plan, ParallelCentre);
    Select(ThinPen(DarkBlue));
    front.Dots({ParallelCentre}, 2);
    plan.Dots({ParallelCentre}, 2);
    Select(ThinPen(Red));
    front.Dots({Point1}, 3);
    front.Dots({Point2}, 3);
    LabelsInViews(20, Times, Italic, ParallelCentreNames);
    LabelsInViews(14, Times, Regular, ParallelCentreIndices);
    front.Labels(16, Times, Regular, ParallelEndLabels);
    Text10_21Page2();
}

void SphereOnParallel() {
    Select(ThickPen(Red));
    front.Circle(front.Stored(ParallelCentre), Built.parallelRadius);
    Select(ThinPen(Red));
    front.Dots({Point1}, 3);
    front.Dots({Point2}, 3);
}

void SecondCircleChord() {
    LineBetweenViews(ErasePen, front, ParallelCentre, plan, ParallelCentre);
    Select(ThickPen(Red));
    Chord();
    Select(ThinPen(Red));
    front.Dots({Point3}, 3);
    front.Dots({Point4}, 3);
    front.Labels(16, Times, Regular, ChordEndLabels);
}

void SecondCircleCentre() {
    Select(ThinPen(Black));
    ShelfLeader(front, SecondCentre, SecondCentreLeader);
    for (int k : {HalfMark1, HalfMark2})
        front.Line(Pt{P[k].x - TickAcross, P[k].z + TickDown}, Pt{P[k].x + TickAcross, P[k].z - TickDown});
    ShelfLeader(plan, SecondCentre, SecondCentrePlanLeader);
    Select(EmeraldPen);
    LineBetweenViews(front, SecondCentre, plan, SecondCentre);
    Select(ThinPen(DarkBlue));
    front.Dots({SecondCentre}, 2);
    plan.Dots({SecondCentre}, 2);
    LabelsInViews(20, Times, Italic, SecondCentreNames);
    LabelsInViews(14, Times, Regular, SecondCentreIndices);
}

void LevelThroughCentre() {
    front.Line(ThickPen(Purple), LevelLeft, LevelRight);
    Select(ThinPen(DarkBlue));
    front.Dots({SecondCentre}, 2);
    plan.Dots({SecondCentre}, 2);
}

void LevelCirclePlan() {
    Select(EmeraldPen);
    LineBetweenViews(front, LevelCentre, plan, LevelCentre);
    Select(ThickPen(Purple));
    plan.Circle(plan.Stored(LevelCentre), Built.levelCircleRadius);
    Select(ThinPen(Purple));
    front.Dots({LevelCentre}, 2);
    plan.Dots({LevelCentre}, 2);
}

void SecondCirclePlanAxes() {
    plan.Line(EmeraldPen, PlanAxisTop, PlanAxisBottom);
    Select(ThinPen(Red));
    PlanAxisEnds();
    plan.Labels(16, Times, Regular, PlanAxisEndLabels);
}

void SecondCirclePlan() {
    Select(ThickPen(Red));
    EllipseFarArc();
    Select(DashedPen(Red));
    EllipseNearArc();
    Select(ThinPen(Black));
    ShelfLeader(plan, Point4, Point4PlanLeader);
    ShelfLeader(plan, Point3, Point3PlanLeader);
    Select(ThinPen(Red));
    PlanAxisEnds();
    plan.Dots({Point3}, 3);
    plan.Dots({Point4}, 3);
    plan.Labels(16, Times, Regular, PlanChordEndLabels);
}

// The right angle of S2's traces at the axis x.
void TraceRightAngle() {
    front.RightAngleSign(SignOnAxes{front.Stored(TraceFoot), 1, 1, 13, 6.5, 6.5}, 2, NoPen, NoBrush);
}

void PlaneS2() {
    Select(ThickPen(DarkBlue));
    TracesOfS2();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    TraceRightAngle();
    Select(ThickPen(Red));
    Chord();
    front.Dots(ThinPen(Red), ColorBrush(White), {Point3}, 3);
    front.Dots({Point4}, 3);
    Select(ThinPen(DarkBlue));
    front.Dots({SecondCentre}, 2);
    front.Labels(22, Symbol, Regular, TraceS2Name);
}

void FinishedPicture() {
    const Pt o1 = front.Stored(ParallelCentre);
    const double r = Built.parallelRadius;
    const double chordEndSlope2 = Slope(o1, front.Stored(Point4));
    const double chordEndSlope1 = Slope(o1, front.Stored(Point3));
    WhiteToBottomEdge(0, 0, AxisRight);
    Select(ThickPen(DarkBlue));
    BaseFarArc();
    front.Path({Point1, BaseLeft, BaseRight, Point4});
    front.Path({Point3, Apex, Point2});
    TangentGenerators();
    front.Line(S1Left, S1Right);
    ParallelFarArc();
    TracesOfS2();
    EllipseFarArc();
    front.Arc(o1, r, chordEndSlope1, 0, FirstToSecond);
    front.Arc(o1, r, chordEndSlope2, 0, FirstToFirst);
    Select(DashedPen(Blue));
    front.Circle(o1, r);
    BaseNearArc();
    ParallelNearArc();
    EllipseNearArc();
    Select(AxisPen);
    ConeAxes();
    front.Line(Point3, Point1);
    front.Line(Point4, Point2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    VertexMarks();
    for (int i : {Point3, Point4, Point1, Point2}) front.Dots({i}, 3);
    plan.Dots({TouchPlan1}, 3);
    plan.Dots({TouchPlan2}, 3);
    front.Dots({TouchPlan1}, 3);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    AxisBesideGap();
    TraceRightAngle();
    ApexLabelsOfSurfaces();
    LabelsInViews(20, Times, Italic, TouchLabels);
    front.Labels(16, Times, Regular, FinishedEndLabels);
    front.Labels(22, Symbol, Regular, FinishedTraceNames);
    front.Labels(15, Times, Regular, FinishedTraceIndices);
}

const StepRoutine Steps[] = {
    GivenCone,       ParallelOfCone,       SphereOnParallel, SecondCircleChord, SecondCircleCentre, LevelThroughCentre,
    LevelCirclePlan, SecondCirclePlanAxes, SecondCirclePlan, PlaneS2,           FinishedPicture};

}  // namespace

void Illustration10_21() { RunStep(Steps); }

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
// A leader to a centre's label: across and up to its shelf, the shelf's end.
constexpr double LeaderAcross = 80, LeaderUp = 50, ShelfEnd = 105;
// The place of the label O1'' cleared of the cone's axis.
constexpr Pt O1LabelBoxTopLeft = {185, 194.5}, O1LabelBoxBottomRight = {230, 217.5};

constexpr double PlanCentreY = AxisY + BaseRadius + PlanGap;
constexpr double BaseLeftX = BaseCentreX - BaseRadius, BaseRightX = BaseCentreX + BaseRadius;
constexpr Pt ApexFront = {BaseCentreX + ApexFromBase.x, AxisY - ApexFromBase.y};
// The slopes of the cone's contour generators in the front view.
constexpr double LeftGeneratorSlope = (ApexFront.y - AxisY) / (ApexFront.x - BaseLeftX);
constexpr double RightGeneratorSlope = (ApexFront.y - AxisY) / (ApexFront.x - BaseRightX);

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

    const double share = ParallelShare;
    const Pt o1 = {share * BaseCentreX + (1 - share) * ApexFront.x, share * AxisY + (1 - share) * ApexFront.y};
    f.parallelRadius = share * BaseRadius;
    P[ParallelCentre] = {o1.x, PlanCentreY, o1.y};
    P[Point1] = {o1.x - f.parallelRadius, PlanCentreY, o1.y};
    P[Point2] = {o1.x + f.parallelRadius, PlanCentreY, o1.y};

    const Pt p3 = LineMeetsCircle(o1, f.parallelRadius, ApexFront, LeftGeneratorSlope).b;
    const Pt p4 = LineMeetsCircle(o1, f.parallelRadius, ApexFront, RightGeneratorSlope).a;
    P[Point3] = {p3.x, PlanCentreY, p3.y};
    P[Point4] = {p4.x, PlanCentreY, p4.y};
    f.secondCircleRadius = (p4.x - p3.x) / 2;
    const Pt o2 = {(p3.x + p4.x) / 2, (p3.y + p4.y) / 2};
    P[SecondCentre] = {o2.x, PlanCentreY, o2.y};
    const double levelLeft = Meet({BaseLeftX, AxisY}, LeftGeneratorSlope, {0, o2.y}, 0).x;
    const double levelRight = Meet({BaseRightX, AxisY}, RightGeneratorSlope, {0, o2.y}, 0).x;
    P[LevelLeft] = {levelLeft, PlanCentreY, o2.y};
    P[LevelRight] = {levelRight, PlanCentreY, o2.y};
    f.levelCircleRadius = (levelRight - levelLeft) / 2;
    P[LevelCentre] = {(levelRight + levelLeft) / 2, PlanCentreY, o2.y};
    P[HalfMark1] = Between(P[Point3], HalfMark1End, P[SecondCentre], HalfMark1Centre);
    P[HalfMark2] = Between(P[Point4], HalfMark2End, P[SecondCentre], HalfMark2Centre);

    f.planSemiAxis = HalfChordAt(f.levelCircleRadius, o2.x - P[LevelCentre].x);
    const Crossings touchesInPlan = EllipseTangentsFromPoint({o2.x, PlanCentreY}, f.secondCircleRadius, f.planSemiAxis,
                                                             {ApexFront.x, PlanCentreY});
    P[TouchPlan1] = {touchesInPlan.a.x, touchesInPlan.a.y, o1.y};
    P[TouchPlan2] = {touchesInPlan.b.x, touchesInPlan.b.y, o1.y};
    f.ellipseTangentSlope = Slope(plan.Stored(SecondCentre), touchesInPlan.a);

    f.chordSlope = Slope(p3, p4);
    P[TraceFoot] = {p3.x + (AxisY - p3.y) / f.chordSlope, TracePlanEnd, AxisY};
    P[TraceEnd] = {p3.x - TraceRunLeft, PlanCentreY, p3.y - TraceRunLeft * f.chordSlope};
    return f;
}

}  // namespace

const Construction elliptic_cone_sections::Built = Construct();

namespace {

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
void ApexLabelsOfSurfaces() {
    front.Labels(20, Times, Italic, {FreeLabel{{345, 8}, 0, 0, "S''"}, {{357, 425}, 0, 0, "S'"}});
}
void Chord() { front.Line(Point3, Point4); }
// The traces of S2: from its drawn end to the axis x, and down into the plan.
void TracesOfS2() { front.Path({front.Stored(TraceEnd), front.Stored(TraceFoot), plan.Stored(TraceFoot)}); }
// A leader from (x, y) to the corner (cx, cy) and a shelf on to (ex, cy).
void ShelfLeader(double x, double y, double cx, double cy, double ex) { front.Path({{x, y}, {cx, cy}, {ex, cy}}); }
// The plan's mark of 6' (a unit inside the ellipse) and 5'.
void PlanAxisEnds() {
    const double x = P[SecondCentre].x, b = Built.planSemiAxis;
    plan.Dots({{x, PlanCentreY - b + MarkInset}}, 2);
    plan.Dots({{x, PlanCentreY + b}}, 2);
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
// The shelf of the label O2' in the plan.
constexpr double PlanShelfY = 495;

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
    Select(ThinPen(White));
    Select(ColorBrush(White));
    front.Rectangle(O1LabelBoxTopLeft, O1LabelBoxBottomRight);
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
    front.Labels(20, Times, Italic, {FreeLabel{{195, 194.5}, 0, 0, "O''"}, {{198, 437}, 0, 0, "O'"}});
    front.Labels(14, Times, Regular, {FreeLabel{{207, 204.5}, 0, 0, "1"}, {{210, 447}, 0, 0, "1"}});
    front.Labels(16, Times, Regular, {FreeLabel{{127.25, 184.5}, 0, 0, "1''"}, {{301.75, 184.5}, 0, 0, "2''"}});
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
    Select(ThinPen(White));
    LineBetweenViews(front, ParallelCentre, plan, ParallelCentre);
    Select(ThickPen(Red));
    Chord();
    Select(ThinPen(Red));
    front.Dots({Point3}, 3);
    front.Dots({Point4}, 3);
    front.Labels(16, Times, Regular,
                 {FreeLabel{{P[Point3].x - 1, P[Point3].z - 20}, 0, 0, "3''"},
                  {{P[Point4].x + 7, P[Point4].z - 6}, 0, 0, "4''"}});
}

void SecondCircleCentre() {
    const Pt o2 = front.Stored(SecondCentre);
    Select(ThinPen(Black));
    ShelfLeader(o2.x, o2.y, o2.x + LeaderAcross, o2.y - LeaderUp, o2.x + ShelfEnd);
    for (int k : {HalfMark1, HalfMark2})
        front.Line(Pt{P[k].x - TickAcross, P[k].z + TickDown}, Pt{P[k].x + TickAcross, P[k].z - TickDown});
    ShelfLeader(o2.x, PlanCentreY, o2.x + LeaderAcross, PlanShelfY, o2.x + ShelfEnd);
    Select(EmeraldPen);
    LineBetweenViews(front, SecondCentre, plan, SecondCentre);
    Select(ThinPen(DarkBlue));
    front.Dots({SecondCentre}, 2);
    plan.Dots({SecondCentre}, 2);
    front.Labels(20, Times, Italic, {FreeLabel{{o2.x + 85, o2.y - 73}, 0, 0, "O''"}, {{o2.x + 85, 472}, 0, 0, "O'"}});
    front.Labels(14, Times, Regular, {FreeLabel{{o2.x + 98, o2.y - 63}, 0, 0, "2"}, {{o2.x + 98, 482}, 0, 0, "2"}});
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
    const double x = P[SecondCentre].x, b = Built.planSemiAxis;
    plan.Line(EmeraldPen, Pt{x, PlanCentreY - b}, Pt{x, PlanCentreY + b});
    Select(ThinPen(Red));
    PlanAxisEnds();
    plan.Labels(16, Times, Regular,
                {FreeLabel{{x + 4, PlanCentreY - b - 17}, 0, 0, "6'"}, {{x - 3, PlanCentreY + b + 4}, 0, 0, "5'"}});
}

void SecondCirclePlan() {
    const double x3 = P[Point3].x, x4 = P[Point4].x;
    Select(ThickPen(Red));
    EllipseFarArc();
    Select(DashedPen(Red));
    EllipseNearArc();
    Select(ThinPen(Black));
    ShelfLeader(x4, PlanCentreY, x4 + 30, 385, x4 + 45);
    ShelfLeader(x3, PlanCentreY, x3 - 20, 410, x3 - 35);
    Select(ThinPen(Red));
    PlanAxisEnds();
    plan.Dots({Point3}, 3);
    plan.Dots({Point4}, 3);
    plan.Labels(16, Times, Regular, {FreeLabel{{x3 - 30, 393}, 0, 0, "3'"}, {{x4 + 35, 369}, 0, 0, "4'"}});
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
    front.Labels(22, Symbol, Regular, {FreeLabel{{P[TraceEnd].x - 15, P[TraceEnd].z + 2}, 0, 0, "S"}});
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
    front.Line(Pt{P[Point1].x - S1OverhangLeft, o1.y}, Pt{P[Point2].x + S1OverhangRight, o1.y});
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
    front.Labels(20, Times, Italic,
                 {FreeLabel{{P[TouchPlan1].x - 2, P[TouchPlan2].y + 1}, 0, 0, "A'"},
                  {{P[TouchPlan1].x - 2, P[TouchPlan1].y - 22}, 0, 0, "B'"},
                  {{P[TouchPlan1].x - 22, 194.5}, 0, 0, "A''"}});
    front.Labels(16, Times, Regular,
                 {FreeLabel{{P[Point3].x, P[Point3].z - 21}, 0, 0, "3''"},
                  {{P[Point4].x + 7, P[Point4].z - 6}, 0, 0, "4''"},
                  {{129.25, 174.5}, 0, 0, "1''"},
                  {{302.75, 174.5}, 0, 0, "2''"}});
    front.Labels(22, Symbol, Regular,
                 {FreeLabel{{P[TraceEnd].x - 16, P[TraceEnd].z + 2}, 0, 0, "S"}, {{75.25, 194.5}, 0, 0, "S"}});
    front.Labels(15, Times, Regular,
                 {FreeLabel{{P[TraceEnd].x - 3, P[TraceEnd].z + 13}, 0, 0, "2"}, {{87.25, 205.5}, 0, 0, "1"}});
}

const StepRoutine Steps[] = {
    GivenCone,       ParallelOfCone,       SphereOnParallel, SecondCircleChord, SecondCircleCentre, LevelThroughCentre,
    LevelCirclePlan, SecondCirclePlanAxes, SecondCirclePlan, PlaneS2,           FinishedPicture};

}  // namespace

void Illustration10_21() { RunStep(Steps); }

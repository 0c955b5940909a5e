// Illustration 9.7: a plane in general position cuts a right cylinder that
// stands on the horizontal plane.  The cylinder's surface projects onto its
// base curve, so every point of the section comes from a point of the base
// curve, whose frontal line in the cutting plane gives its frontal
// projection.  The first example, a circular cylinder, is cut in a whole
// ellipse (twenty points one press after another: NextSectionPoint and
// SectionPointCleared stand twenty times in the step table); the second, an
// elliptic cylinder whose base the horizontal trace crosses, in a truncated
// one (the same two steps fourteen times).
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace right_cylinder_cut;

// ---------------------------------------------------------------- givens
// The projection axis's height and its right end, and the height of the
// cylinder's top in the front view, design units.
constexpr double AxisY = 250, AxisRight = 450, TopY = 30;
// Both examples' frontal traces end this far above the top, their
// horizontal ones at this x.
constexpr double FrontTraceEndY = TopY - 25, PlanTraceEndX = 210;
// The centre lines run out past the outlines by this length.
constexpr double CentreLineRunOut = 5;
// The cylinder's outlines, the traces and the visible section.
constexpr Pen OutlinePen = ThickPen(DarkBlue);
// What lies behind the cylinder, and the hatching of the section's face.
constexpr Pen HiddenPen = DashedPen(Blue), HatchPen = ThickPen(DarkRed);
// The links between the views, and what takes them back.
// The points' dots.
constexpr Pen DotPen = ThinPen(Red);
constexpr Brush DotBrush = ColorBrush(Red);
constexpr Pen LinkPen = ThinPen(Green), LinkErasingPen = ThinPen(White);

// An example's cylinder, design units: its base curve, an ellipse about
// (baseX, baseY) of semi-axes baseA and baseB in the horizontal view.  The
// plane's traces meet the axis X at tracesMeetX: h' runs to (PlanTraceEndX,
// planTraceEndY), f'' to (frontTraceEndX, FrontTraceEndY), crossing the
// cylinder's right outline at outlineCrossY and its top at topCrossX.
struct Cylinder {
    double baseX, baseY, baseA, baseB;
    double frontTraceEndX, tracesMeetX, planTraceEndY;
    double planTraceSlope, frontTraceSlope, outlineCrossY, topCrossX;
};
Cylinder CutCylinder(double baseX, double baseY, double baseA, double baseB, double frontTraceEndX, double tracesMeetX,
                     double planTraceEndY) {
    const Pt tracesMeet = {tracesMeetX, AxisY}, frontTraceEnd = {frontTraceEndX, FrontTraceEndY};
    const double planTraceSlope = Slope(tracesMeet, {PlanTraceEndX, planTraceEndY});
    const double frontTraceSlope = Slope(tracesMeet, frontTraceEnd);
    return {baseX,
            baseY,
            baseA,
            baseB,
            frontTraceEndX,
            tracesMeetX,
            planTraceEndY,
            planTraceSlope,
            frontTraceSlope,
            PointAtX(tracesMeet, frontTraceSlope, baseX + baseA).y,
            PointAtY(frontTraceEnd, frontTraceSlope, TopY).x};
}
// The first example, a circular cylinder whose base h' passes by, and the
// second, an elliptic one whose base it crosses.
const Cylinder Circular = CutCylinder(180, AxisY + 140, 110, 110, 180 - 110 - 10, 180 + 110 + 150, 560);
const Cylinder Elliptic = CutCylinder(205, AxisY + 150, 150, 100, 45, 205 + 150 + 75, 550);

// The cycles' points: the first example's from the base's right end on,
// back round the curve a tenth of a turn a point; the second's from A on
// towards B a fifth of the arc from A to B a point.  The whole sections
// sample the curve four times as finely.
constexpr double CycleTurn = 0.1 * Pi, SampleTurn = 0.025 * Pi;
constexpr double ArcShare = 0.2, SampleShare = 0.25;
// The first sample of each whole section drawn solid and hatched: the
// circular one's half way round, at the base's left end; the truncated
// one's the figure's choice, where its curve turns back towards B''.
constexpr int CircularDrawnFrom = CircularSamples / 2, EllipticDrawnFrom = 34;

// ---------------------------------------------------------- construction
// The parameter on the base curve of a point of it.
double AngleOf(const Cylinder& c, Pt3 p) { return std::atan((p.y - c.baseY) * c.baseA / (p.x - c.baseX) / c.baseB); }

// The section point over the base point at parameter `angle`: the frontal
// through M' meets h' at N', whose link to the axis and the frontal's
// frontal projection give M''.  The point M, and N.
struct SectionPointAndFoot {
    Pt3 m, n;
};
SectionPointAndFoot SectionPoint(const Cylinder& c, double angle) {
    const Pt m = {c.baseX + c.baseA * std::cos(angle), c.baseY + c.baseB * std::sin(angle)};
    const double footX = PointAtY({PlanTraceEndX, c.planTraceEndY}, c.planTraceSlope, m.y).x;
    return {{m.x, m.y, PointAtX({footX, AxisY}, c.frontTraceSlope, m.x).y}, {footX, m.y, AxisY}};
}

// A and B on the second example's base curve; each cycle's points and
// their feet, the first example's from the base's right end on a tenth of
// a turn back each, the second's from A towards B a fifth of the arc each;
// the whole sections sampled four times as finely.  It runs once, as the
// program starts.
PointTable<EllipticSection.End()> Construct() {
    PointTable<EllipticSection.End()> t;
    const Cylinder& c = Elliptic;
    const Crossings aAndBOnBase = LineMeetsEllipse({c.baseX, c.baseY}, c.baseA, c.baseB, {c.tracesMeetX, AxisY},
                                                   c.planTraceSlope);
    t[A] = Pt3{aAndBOnBase.a.x, aAndBOnBase.a.y, AxisY};
    t[B] = Pt3{aAndBOnBase.b.x, aAndBOnBase.b.y, AxisY};

    double angle = 0;
    for (int k = 0; k < CircularCycleCount; ++k) {
        const SectionPointAndFoot q = SectionPoint(Circular, angle);
        t[CircularCycle(k)] = q.m;
        t[CircularFeet(k)] = q.n;
        angle -= CycleTurn;
    }
    angle = 0;
    for (int i = 0; i < CircularSamples; ++i) {
        t[CircularSection(i)] = SectionPoint(Circular, angle).m;
        angle -= SampleTurn;
    }
    t[CircularSection(CircularSamples)] = t[CircularSection(0)];

    const double angleAtA = AngleOf(Elliptic, t[A]);
    const double arcFifth = (angleAtA - AngleOf(Elliptic, t[B])) * ArcShare;
    angle = angleAtA + arcFifth;
    for (int k = 0; k < EllipticCycleCount; ++k) {
        const SectionPointAndFoot q = SectionPoint(Elliptic, angle);
        t[EllipticCycle(k)] = q.m;
        t[EllipticFeet(k)] = q.n;
        angle += arcFifth;
    }
    angle = angleAtA;
    const double sampleStep = arcFifth * SampleShare;
    for (int i = 0; i < EllipticSamples; ++i) {
        t[EllipticSection(i)] = SectionPoint(Elliptic, angle).m;
        angle += sampleStep;
    }
    t[EllipticSection(EllipticSamples)] = t[B];
    t[EllipticSection(EllipticSamples + 1)] = t[EllipticSection(0)];
    return t;
}

}  // namespace

namespace right_cylinder_cut {
PointTable<EllipticSection.End()> P = Construct();
}  // namespace right_cylinder_cut

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The section's points and curves, drawn with each point's dot and labels
// centred on it, so that the lines of its construction meet at the dot.
const View sectionMarks(CentredMarks, P, Projection::Plan);

// clang-format off
const TextLine Page1Lines[] = {
    {465, 20, "Плоскость  пересекает  прямой"},
    {438, 40, "круговой  цилиндр  либо  по  прямым  –"},
    {438, 60, "образующим,  либо  по  эллипсу."},
    {465, 80, "По  образующим  –  только  тогда,"},
    {438, 100, "когда  плоскость  параллельна"},
    {438, 120, "образующим  цилиндра."},
    {465, 140, "Эллипс  сечения  просто  построить"},
    {438, 160, "с  помощью  фронталей  (или  горизон-"},
    {438, 180, "талей)  секущей  плоскости."},
};
// clang-format on
// clang-format off
const TextLine Page2Lines[] = {
    {465, 10, "Прямой  эллиптический  цилиндр"},
    {438, 30, "плоскость  также  пересекает  либо  по"},
    {438, 50, "прямым  –  образующим,  либо  по  эл-"},
    {438, 70, "липсу."},
    {465, 90, "Эллипс  сечения  может  быть  пол-"},
    {438, 110, "ным  или  усечённым.  На  чертеже"},
    {438, 130, "показан  усечённый  эллипс."},
    {465, 150, "Сечение  цилиндра  общего  вида,"},
    {438, 170, "занимающего  проецирующее  поло-"},
    {438, 190, "жение,  просто  построить  с  помощью"},
    {438, 210, "фронталей  (или  горизонталей)."},
};
// clang-format on

// The labels of the cycle points: offsets of the one-prime label from M'
// and of the two-prime label from M''.
struct PointLabels {
    double dx1, dy1, dx2, dy2;
};
// clang-format off
const PointLabels CircularLabels[CircularCycleCount] = {
    {6, 5, 6, -13},     {-15, 3, -12, 3},   {-15, 3, -12, 3},   {-15, 3, -12, 3},   {-15, 3, -12, 3},
    {-4, 5, -10, 6},    {-1, 5, -10, 6},    {-1, 5, -10, 6},    {-1, 5, -10, 6},    {-27, -6, -30, -10},
    {-27, -6, -30, -8}, {-27, -6, -30, -8}, {-22, 0, -15, 6},   {-15, 5, -15, 6},   {-10, 5, -15, 6},
    {-10, 5, -15, 6},   {-10, 5, -15, 6},   {-5, 4, -10, -18},  {-23, -10, -10, -18}, {-23, -10, 8, -9},
};
// clang-format on
// clang-format off
const PointLabels EllipticLabels[EllipticCycleCount] = {
    {-6, 5, -6, 5},      {-4, 5, -6, 5},    {-4, 5, -6, 5},   {-4, 5, -6, 5},   {-4, 5, -6, 5},
    {-4, 5, -6, 5},      {-1, 5, -6, 5},    {-15, -10, -20, -11}, {-16, -10, -20, -8}, {-22, -6, -12, 5},
    {-20, 0, -12, 5},    {-20, 0, -12, 5},  {-20, 0, -12, 5}, {-20, 2, -12, -18},
};
// clang-format on

void GivenEllipticCylinder();
bool SecondExample() { return StepReached(GivenEllipticCylinder); }
// The example drawn, its cycle and its whole section's points.
const Cylinder& Example() { return SecondExample() ? Elliptic : Circular; }
PointFamily CycleOf() { return SecondExample() ? EllipticCycle : CircularCycle; }
PointFamily FeetOf() { return SecondExample() ? EllipticFeet : CircularFeet; }

void BaseCurve() {
    const Cylinder& c = Example();
    plan.Ellipse(OutlinePen, {c.baseX, c.baseY}, c.baseA, c.baseB);
}
void CylinderCentreLines() {
    const Cylinder& c = Example();
    constexpr Pen CentreLinePen = DashDotPen(Black);
    plan.Line(CentreLinePen, Pt{c.baseX, TopY - CentreLineRunOut}, Pt{c.baseX, AxisY + CentreLineRunOut});
    plan.Line(CentreLinePen, Pt{c.baseX, c.baseY - c.baseB - CentreLineRunOut},
              Pt{c.baseX, c.baseY + c.baseB + CentreLineRunOut});
    plan.Line(CentreLinePen, Pt{c.baseX - c.baseA - CentreLineRunOut, c.baseY},
              Pt{c.baseX + c.baseA + CentreLineRunOut, c.baseY});
}
// The traces with the frontal trace's part behind the cylinder dashed.
void PlaneTraces() {
    const Cylinder& c = Example();
    plan.Line(OutlinePen, Pt{c.frontTraceEndX, FrontTraceEndY}, Pt{c.topCrossX, TopY});
    plan.Path(OutlinePen,
              {{c.baseX + c.baseA, c.outlineCrossY}, {c.tracesMeetX, AxisY}, {PlanTraceEndX, c.planTraceEndY}});
    plan.Line(HiddenPen, Pt{c.topCrossX, TopY}, Pt{c.baseX + c.baseA, c.outlineCrossY});
}
void WholeTraces() {
    const Cylinder& c = Example();
    plan.Path(OutlinePen,
              {{c.frontTraceEndX, FrontTraceEndY}, {c.tracesMeetX, AxisY}, {PlanTraceEndX, c.planTraceEndY}});
}

void AxisLabel() {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Regular, {FreeLabel{{0, 0}, 10, AxisY - 20, "X"}});
}

void CylinderAndPlane() {
    const Cylinder& c = Example();
    plan.ProjectionAxis(AxisY, AxisRight);
    BaseCurve();
    plan.Rectangle(OutlinePen, ColorBrush(White), {c.baseX - c.baseA, AxisY}, {c.baseX + c.baseA, TopY});
    PlaneTraces();
    CylinderCentreLines();
    AxisLabel();
}

// ------------------------------------------------------------ the points
// The construction of the cycle's current point: M'N', the link N'N'',
// N''M'' and the link M''M' (in the given pens, or all white).
void PointPath(int k, bool erase) {
    const int q = CycleOf()(k), n = FeetOf()(k);
    const Pt m = plan.Stored(q);
    const Pt path[] = {m, plan.Stored(n), front.Stored(n), front.Stored(q), m};
    const Pen pens[] = {ThinPen(DarkBlue), ThinPen(Green), ThinPen(DarkBlue), ThinPen(Green)};
    for (std::size_t i = 0; i < std::size(pens); ++i) {
        if (erase) plan.WhiteLine(path[i], path[i + 1]);
        else plan.Line(pens[i], path[i], path[i + 1]);
    }
}

// The labels of cycle point k, numbered k + 1.
void CyclePointLabel(int k) {
    const PointLabels& l = SecondExample() ? EllipticLabels[k] : CircularLabels[k];
    const int q = CycleOf()(k);
    char one[8], two[8];
    FormatText(one, "%i'", k + 1);
    FormatText(two, "%i''", k + 1);
    SelectTextColour(BlackText);
    sectionMarks.Labels(17, Times, Regular,
                        {FreeLabel{plan.Stored(q), l.dx1, l.dy1, one}, {front.Stored(q), l.dx2, l.dy2, two}});
}

// The dots (and the labels, printed again over themselves where an erasing
// line crossed them) of every point built so far.
void BuiltPoints(int last, bool labels) {
    for (int k = 0; k <= last; ++k)
        sectionMarks.Dots(DotPen, DotBrush, {plan.Stored(CycleOf()(k)), front.Stored(CycleOf()(k))});
    if (labels)
        for (int k = 0; k <= last; ++k) CyclePointLabel(k);
}

void MeetingDots() {
    for (int i : {A, B}) plan.Dots(DotPen, DotBrush, {plan.Stored(i), front.Stored(i)});
}
void MeetingLabels() {
    SelectTextColour(BlackText);
    plan.Labels(18, Times, Italic, {{A, 9, -8, "A'"}, {B, 4, 0, "B'"}});
    front.Labels(18, Times, Italic, {{A, 6, 3, "A''"}, {B, 6, 3, "B''"}});
}

// SectionPointCleared, in either example: the current point's construction
// goes, what it crossed is
// drawn again.
void ClearPoint(int k) {
    const Cylinder& c = Example();
    PointPath(k, true);
    plan.ProjectionAxis(AxisY, AxisRight);
    BaseCurve();
    plan.Path(
        OutlinePen,
        {{c.baseX - c.baseA, TopY}, {c.baseX - c.baseA, AxisY}, {c.baseX + c.baseA, AxisY}, {c.baseX + c.baseA, TopY}});
    plan.Line(OutlinePen, Pt{PlanTraceEndX, c.planTraceEndY}, Pt{c.tracesMeetX, AxisY});
    PlaneTraces();
    CylinderCentreLines();
    if (SecondExample()) {
        MeetingDots();
        MeetingLabels();
    }
    BuiltPoints(k, true);
    AxisLabel();
}

// A whole section's frontal projection: its points (the samples, then in
// the truncated one B'', then the first again), how many are samples of
// the base curve, and the first sample drawn solid, the ones before it
// dashed.
struct SectionOutline {
    std::vector<Pt> frontOf;
    const Pt* points;
    int count, samples, visibleFrom;
};
SectionOutline Outline() {
    const bool second = SecondExample();
    SectionOutline s;
    for (int i : second ? EllipticSection : CircularSection) s.frontOf.push_back(front.Stored(i));
    s.points = s.frontOf.data();
    s.count = static_cast<int>(s.frontOf.size());
    s.samples = second ? EllipticSamples : CircularSamples;
    s.visibleFrom = second ? EllipticDrawnFrom : CircularDrawnFrom;
    return s;
}
// The section's hidden part dashed, its visible part through the last
// sample's successor (the first again, or B''), every fourth sample's dot.
void SectionCurve() {
    const SectionOutline s = Outline();
    Select(HiddenPen);
    sectionMarks.Path(s.points, s.visibleFrom + 1);
    Select(OutlinePen);
    sectionMarks.Path(s.points + s.visibleFrom, s.samples - s.visibleFrom + 1);
    for (int p = 0; p < s.samples; p += 4) sectionMarks.Dots(DotPen, DotBrush, {s.points[p]});
}
// The section's visible face hatched by the plumb lines of its samples.
void SectionHatching() {
    const SectionOutline s = Outline();
    for (int p = s.visibleFrom; p < s.samples; ++p) sectionMarks.Line(HatchPen, s.points[p], Pt{s.points[p].x, AxisY});
}

// CutSolid, in either example: the cylinder below the plane with the
// section filled.
void CutSolid() {
    const SectionOutline s = Outline();
    const Cylinder& c = Example();
    ClearUpToPage(AxisRight - 40, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(OutlinePen);
    Select(BlushBrush);
    sectionMarks.Polygon(s.points, s.count, PolygonOutline::NotDrawn);
    if (SecondExample()) plan.Chord({c.baseX, c.baseY}, c.baseA, c.baseB, plan.Stored(A), plan.Stored(B));
    else plan.FilledEllipse({c.baseX, c.baseY}, c.baseA, c.baseB);
    WholeTraces();
    const Pt v = s.points[s.visibleFrom];
    if (SecondExample()) {
        sectionMarks.Path(OutlinePen, {v, {v.x, AxisY}, {P[B].x, AxisY}});
    } else {
        const Pt first = s.points[0];
        sectionMarks.Path(OutlinePen, {first, {first.x, AxisY}, {v.x, AxisY}, v});
    }
    Select(OutlinePen);
    sectionMarks.Path(s.points, s.count);
    SectionHatching();
    AxisLabel();
}

}  // namespace

namespace {

const PageDescription Page1 = {.height = HeightAbove165(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.7", Page1);
const PageDescription Page2 = {.height = HeightAbove165(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.7", Page2);

}  // namespace

void Text9_7Page1() { PrintPage(Page1); }

void Text9_7Page2() { PrintPage(Page2); }

namespace {

void GivenCircularCylinder() {
    SetCaption("    9.7  Цилиндр  и  плоскость");
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThinPen(Black));
    plan.Dots({{Circular.topCrossX, TopY}, {Circular.baseX + Circular.baseA, Circular.outlineCrossY}});
    CylinderAndPlane();
    Text9_7Page1();
}

// Which point of its example's cycle the running step builds: each step of
// a point stands once for every point in the table (StepRepeat), the first
// example's before the second's.
int CyclePointDue() { return StepRepeat() - (SecondExample() ? CircularCycleCount : 0); }

void NextSectionPoint() {
    const int k = CyclePointDue();
    const int q = CycleOf()(k);
    PointPath(k, false);
    plan.Dots(DotPen, DotBrush, {plan.Stored(q)});
    sectionMarks.Dots(DotPen, DotBrush, {front.Stored(q)});
    CyclePointLabel(k);
}

// The point's construction cleared.
void SectionPointCleared() { ClearPoint(CyclePointDue()); }

void GivenEllipticCylinder() {
    ClearScreen();
    CylinderAndPlane();
    Text9_7Page2();
}

void BaseMeetsTrace() {
    TwoViewLink(LinkPen, front, plan, A);
    TwoViewLink(LinkPen, front, plan, B);
    MeetingDots();
    MeetingLabels();
}

void MeetingPointsFront() {
    TwoViewLink(LinkErasingPen, front, plan, A);
    TwoViewLink(LinkErasingPen, front, plan, B);
    plan.ProjectionAxis(AxisY, AxisRight);
    BaseCurve();
    plan.Line(OutlinePen, Pt{PlanTraceEndX, Elliptic.planTraceEndY}, Pt{Elliptic.tracesMeetX, AxisY});
    MeetingDots();
    MeetingLabels();
}

void TruncatedEllipse() {
    SectionCurve();
    MeetingDots();
}

// Each example's cycle: a point built, then cleared, once for each point.
constexpr StepRoutine Opening[] = {GivenCircularCylinder};
constexpr StepRoutine EachPoint[] = {NextSectionPoint, SectionPointCleared};
constexpr StepRoutine BetweenExamples[] = {SectionCurve,          CutSolid,       SectionHatching,
                                           GivenEllipticCylinder, BaseMeetsTrace, MeetingPointsFront};
constexpr StepRoutine Closing[] = {TruncatedEllipse, CutSolid};
constexpr auto Drawn = StepsWithRepeatedGroup<EllipticCycleCount>(
    StepsWithRepeatedGroup<CircularCycleCount>(Opening, EachPoint, BetweenExamples), EachPoint, Closing);
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace

void Illustration9_7() { RunStep(Steps); }

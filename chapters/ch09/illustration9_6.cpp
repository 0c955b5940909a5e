// Illustration 9.6: the plane section of a right circular cone.  The
// cutting plane, given by its traces, is made frontal-projecting by a new
// frontal plane perpendicular to its horizontal trace; there the section
// shows as a segment, which gives the axes of its horizontal projection,
// an ellipse; the frontal projection is then built point by point with
// frontal lines of the plane.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"
#include "kit/page_letters.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// ---------------------------------------------------------------- givens
// The projection axis's height and its right end.
constexpr double AxisY = 195, AxisRight = 380;
// The cone, design units: its axis x, the base's centre y in the
// horizontal view and radius, the apex's y in the frontal view and the
// slope there of the left outline generator (the right one's is its
// negative).
constexpr double ConeAxisX = 200, BasePlanY = AxisY + 95, BaseRadius = 75, ApexFrontY = AxisY - 185;
constexpr double GeneratorSlope = (ApexFrontY - AxisY) / BaseRadius;
// The plane's traces f'' and h' from their meeting point on the axis X
// (TracesMeetX) to their far ends, and their slopes.
constexpr double TracesMeetX = 65, FrontTraceEndX = 245, FrontTraceEndY = AxisY - 190;
constexpr double PlanTraceEndX = 190, PlanTraceEndY = AxisY + 290;
constexpr double FrontTraceSlope = (FrontTraceEndY - AxisY) / (FrontTraceEndX - TracesMeetX);
constexpr double PlanTraceSlope = (PlanTraceEndY - AxisY) / (PlanTraceEndX - TracesMeetX);
// The new axis X1, square to h', crosses the line of h' through the base's
// centre this far beyond the base; it starts X1Back left of h' and runs
// X1Reach beyond that crossing.  Point 1 of f'' lies Point1Clearance left
// of the cone's base.  The right-angle sign's sides.
constexpr double X1Beyond = 20, X1Back = 80, X1Reach = 70, Point1Clearance = 10, SignSide = 13;
// The centre lines turned square to and along h' run past the base by
// TurnedRunOut, the given ones by CentreLineRunOut; the cone's axis in the
// frontal view runs AxisPastApex above the apex and CentreLineRunOut below
// the base.
constexpr double TurnedRunOut = 10, CentreLineRunOut = 5, AxisPastApex = 7;
// The label a of the major semi-axis stands between O' and 3', this share
// of the way from 3' to O'.
constexpr double SemiMajorLabelFromEnd = 0.3;

// ------------------------------------------- samples of the section's plan
// The section's horizontal projection is an ellipse, sampled at
// SamplesPerHalfTurn points to a half turn of its parameter angle, from the
// end of its major axis round.  The figure marks its contour points and the
// points its frontal lines pass through at samples of the curve as drawn,
// picked near where those points lie (the contour points where the section
// crosses the plane of the outline generators, in the plan the base's level
// centre line).  Each pick is given by its parameter angle in degrees and
// SampleAt finds its sample; an angle between two samples does not compile,
// so that a pick stays on the drawn curve if the sampling changes.
constexpr int SamplesPerHalfTurn = 100, SectionSamples = 2 * SamplesPerHalfTurn + 1;
consteval int SampleAt(double degrees) {
    const double at = degrees / 180 * SamplesPerHalfTurn;
    const int sample = static_cast<int>(at + 0.5);
    if (at < sample - 1e-9 || at > sample + 1e-9) throw "the angle falls between two samples";
    return sample;
}
constexpr int ContourRightSample = SampleAt(18), ContourLeftSample = SampleAt(217.8);

// ---------------------------------------------------------- construction
// The point table, design units (X in every view; Y the horizontal view and
// the new frontal one drawn beside it, Z the frontal view).  The traces'
// meeting point on the axis X and their far ends; the base's centre, the
// apex and the base's ends on the axis X; where f'' crosses the cone's
// outline generators; the new view of the base centre on the new axis X1,
// X1's crossing with h' and its ends; the point 1 of f'' (its horizontal
// view on the axis X), its foot on X1 and its new view, and the new trace's
// end; the base diameter along X1 and its new view, the apex's new view and
// the section's ends 2 and 3 there; the ends of the centre lines turned
// square to and along h'; the section's ends 2' and 3', its centre O'' and
// O', the parallel through O'' (new view and foot); the minor axis' ends;
// the right-angle sign at X1OnPlanTrace; the anchors of the labels b and a;
// the contour points on the outline generators; six frontal lines of the
// plane, two entries each: N (on h', its frontal view on the axis X) and
// M (on the section).
// clang-format off
enum : int {
    TracesMeet, FrontTraceEnd, PlanTraceEnd, BaseCentre, Apex, BaseLeft, BaseRight,
    TraceOnLeftGenerator, TraceOnRightGenerator, BaseCentreOnX1, X1OnPlanTrace, X1Start, X1End, Point1, Point1Foot,
    Point1New, NewTraceEnd, BaseDiameterStart, BaseDiameterEnd, BaseStartNew, BaseEndNew, ApexNew, Point2New, Point3New,
    TurnedLine1Start, TurnedLine1End, TurnedLine2Start, TurnedLine2End, Point2, Point3, CentreNew, Centre,
    ParallelStartNew, ParallelEndNew, ParallelStart, ParallelEnd, MinorAxisStart, MinorAxisEnd, SignOnX1, SignOnTrace,
    SignCorner, SignDot, SemiMinorLabel, SemiMajorLabel, ContourRight, ContourLeft,
    FrontalN1, FrontalM1, FrontalN2, FrontalM2, FrontalN3, FrontalM3, FrontalN4, FrontalM4, FrontalN5, FrontalM5,
    FrontalN6, FrontalM6, PointCount,
};
// clang-format on
// A frontal line of the plane: its N on h' and its M on the section, at
// the section's sample `sample`.
struct FrontalSlot {
    int n, m, sample;
};
// The frontal lines shown at one press, two: both drawn with their frontal
// views, or only the second, where the first passes so near it that one
// line serves both points.
struct FrontalPair {
    FrontalSlot first, second;
    bool firstWithFrontal;
};
// The pairs by their press: the frontal lines near those touching the
// ellipse (at the ends of one diameter), then two points near one frontal
// line, the one nearer the axis X, then the one farther from it.
enum : int { TouchingPair, NearerPair, FartherPair, FrontalPairCount };
constexpr FrontalPair FrontalPairs[FrontalPairCount] = {
    {{FrontalN1, FrontalM1, SampleAt(117)}, {FrontalN2, FrontalM2, SampleAt(297)}, true},
    {{FrontalN3, FrontalM3, SampleAt(248.4)}, {FrontalN4, FrontalM4, SampleAt(342)}, false},
    {{FrontalN5, FrontalM5, SampleAt(167.4)}, {FrontalN6, FrontalM6, SampleAt(63)}, false},
};

// The frontal line of the plane through the point m of the section's
// horizontal projection: its N on h' level with m (its frontal view N'' on
// the axis X), and the section's point M, whose frontal view lies on the
// line through N'' parallel to f''.
struct FrontalLine {
    Pt3 n, m;
};
FrontalLine FrontalLineThrough(Pt m, Pt tracesMeet) {
    const double nx = Meet(tracesMeet, PlanTraceSlope, m, 0).x;
    return {{nx, m.y, AxisY}, {m.x, m.y, PointAtX({nx, AxisY}, FrontTraceSlope, m.x).y}};
}

// The section's samples, after the named points: each a point of the
// section in space, its plan on the ellipse, its front found by the plane's
// frontal line through it.
constexpr PointFamily Sample{PointCount, SectionSamples};
using Table = PointTable<Sample.End()>;
// The section's semi-axes in the horizontal view: half the parallel through
// O'' (its true diameter) and half the chord of that parallel's circle
// along h' through O''.
double SectionSemiMajor(const Table& t) {
    return Distance(ProjectionOf(t[ParallelEndNew], Projection::Plan),
                    ProjectionOf(t[ParallelStartNew], Projection::Plan)) /
           2;
}
double SectionSemiMinor(const Table& t) {
    return Distance(ProjectionOf(t[MinorAxisEnd], Projection::Plan),
                    ProjectionOf(t[MinorAxisStart], Projection::Plan)) /
           2;
}

// f'' meets the outline generators; the new axis X1 square to h'; point 1
// of f'' carried to the new view gives the new trace, which cuts the new
// view of the cone in 2 and 3; carried back they and their midpoint O give
// the major axis, the parallel through O the minor one; the ellipse about
// them, its frontal points by frontal lines of the plane; the contour
// points and the frontal lines shown at samples of the ellipse.  It runs
// once, as the program starts.
Table Construct() {
    Table t;
    const View plan(DesignUnits, t, Projection::Plan), front(DesignUnits, t, Projection::Front);
    t[TracesMeet] = {TracesMeetX, AxisY, AxisY};
    t[FrontTraceEnd] = {FrontTraceEndX, AxisY, FrontTraceEndY};
    t[PlanTraceEnd] = {PlanTraceEndX, PlanTraceEndY, AxisY};
    t[BaseCentre] = {ConeAxisX, BasePlanY, AxisY};
    t[Apex] = {ConeAxisX, BasePlanY, ApexFrontY};
    t[BaseLeft] = {ConeAxisX - BaseRadius, BasePlanY, AxisY};
    t[BaseRight] = {ConeAxisX + BaseRadius, BasePlanY, AxisY};
    const Pt baseCentre = plan.Stored(BaseCentre), tracesMeet = plan.Stored(TracesMeet);

    for (int i : {TraceOnLeftGenerator, TraceOnRightGenerator}) {
        front.Set(i, Meet(tracesMeet, FrontTraceSlope, front.Stored(Apex),
                          i == TraceOnLeftGenerator ? GeneratorSlope : -GeneratorSlope));
    }
    plan.Set(BaseCentreOnX1, PointsAlong(baseCentre, PlanTraceSlope, BaseRadius + X1Beyond).b);
    plan.Set(X1OnPlanTrace, Meet(plan.Stored(BaseCentreOnX1), -1 / PlanTraceSlope, tracesMeet, PlanTraceSlope));
    plan.Set(X1Start, PointAtX(plan.Stored(X1OnPlanTrace), -1 / PlanTraceSlope, t[X1OnPlanTrace].x - X1Back));
    plan.Set(X1End, PointsAlong(plan.Stored(BaseCentreOnX1), -1 / PlanTraceSlope, BaseRadius + X1Reach).b);
    const Pt alongX1 = SlopeVector(-1 / PlanTraceSlope, SignSide);
    const Pt alongTrace = SlopeVector(PlanTraceSlope, SignSide);
    plan.Set(SignOnX1, plan.Stored(X1OnPlanTrace) - alongX1);
    plan.Set(SignOnTrace, plan.Stored(X1OnPlanTrace) - alongTrace);
    plan.Set(SignCorner, plan.Stored(SignOnX1) - alongTrace);
    plan.Set(SignDot, Midpoint(plan.Stored(X1OnPlanTrace), plan.Stored(SignCorner)));

    front.Set(Point1,
              PointAtX(front.Stored(TraceOnLeftGenerator), FrontTraceSlope, ConeAxisX - BaseRadius - Point1Clearance));
    t[Point1].y = AxisY;
    plan.Set(Point1Foot, Meet(plan.Stored(Point1), PlanTraceSlope, plan.Stored(X1End), -1 / PlanTraceSlope));
    plan.Set(Point1New, PointsAlong(plan.Stored(Point1Foot), PlanTraceSlope, AxisY - t[Point1].z).b);
    const double newTraceSlope = plan.Slope(X1OnPlanTrace, Point1New);
    plan.Set(NewTraceEnd, PointAtX(plan.Stored(X1OnPlanTrace), newTraceSlope, AxisRight));

    const Crossings baseDiameterStartAndEnd = PointsAlong(baseCentre, -1 / PlanTraceSlope, BaseRadius);
    plan.Set(BaseDiameterStart, baseDiameterStartAndEnd.a);
    plan.Set(BaseDiameterEnd, baseDiameterStartAndEnd.b);
    for (auto [onX1, onBase] : {std::pair{BaseStartNew, BaseDiameterStart}, std::pair{BaseEndNew, BaseDiameterEnd}})
        plan.Meet(onX1, onBase, PlanTraceSlope, X1End, -1 / PlanTraceSlope);
    plan.Set(ApexNew, PointsAlong(plan.Stored(BaseCentreOnX1), PlanTraceSlope, AxisY - ApexFrontY).b);
    const double newGenerator12Slope = plan.Slope(BaseStartNew, ApexNew);
    const double newGenerator13Slope = plan.Slope(BaseEndNew, ApexNew);
    plan.Meet(Point2New, ApexNew, newGenerator12Slope, X1OnPlanTrace, newTraceSlope);
    plan.Meet(Point3New, ApexNew, newGenerator13Slope, X1OnPlanTrace, newTraceSlope);
    const Crossings turnedLine1StartAndEnd = PointsAlong(baseCentre, -1 / PlanTraceSlope, BaseRadius + TurnedRunOut);
    plan.Set(TurnedLine1Start, turnedLine1StartAndEnd.a);
    plan.Set(TurnedLine1End, turnedLine1StartAndEnd.b);
    const Crossings turnedLine2StartAndEnd = PointsAlong(baseCentre, PlanTraceSlope, BaseRadius + TurnedRunOut);
    plan.Set(TurnedLine2Start, turnedLine2StartAndEnd.a);
    plan.Set(TurnedLine2End, turnedLine2StartAndEnd.b);

    for (auto [back, inNew] : {std::pair{Point2, Point2New}, std::pair{Point3, Point3New}})
        plan.Set(back, Meet(plan.Stored(inNew), PlanTraceSlope, baseCentre, -1 / PlanTraceSlope));
    plan.Set(CentreNew, Midpoint(plan.Stored(Point2New), plan.Stored(Point3New)));
    plan.Set(Centre, Midpoint(plan.Stored(Point2), plan.Stored(Point3)));
    for (auto [inNew, back, slope] : {std::tuple{ParallelStartNew, ParallelStart, newGenerator12Slope},
                                      std::tuple{ParallelEndNew, ParallelEnd, newGenerator13Slope}}) {
        plan.Meet(inNew, CentreNew, -1 / PlanTraceSlope, ApexNew, slope);
        plan.Set(back, Meet(plan.Stored(inNew), PlanTraceSlope, baseCentre, -1 / PlanTraceSlope));
    }
    const Crossings minorAxisStartAndEnd = LineMeetsCircle(baseCentre, SectionSemiMajor(t), plan.Stored(CentreNew),
                                                           PlanTraceSlope);
    plan.Set(MinorAxisStart, minorAxisStartAndEnd.a);
    plan.Set(MinorAxisEnd, minorAxisStartAndEnd.b);
    plan.Set(SemiMinorLabel, Midpoint(plan.Stored(Centre), plan.Stored(MinorAxisStart)));
    plan.PointAt(SemiMajorLabel, Point3, Centre, SemiMajorLabelFromEnd);

    // The ellipse about O', its major axis square to h', and each sample's
    // frontal point.
    std::array<Pt, SectionSamples> ellipse;
    EllipsePoints(t[Centre].x, t[Centre].y, SectionSemiMajor(t), SectionSemiMinor(t), -1 / PlanTraceSlope,
                  SamplesPerHalfTurn, ellipse.data());
    for (int j = 0; j < SectionSamples; ++j)
        t[Sample(j)] = FrontalLineThrough(ellipse[static_cast<std::size_t>(j)], tracesMeet).m;
    for (auto [contour, sample, slope] : {std::tuple{ContourRight, ContourRightSample, -GeneratorSlope},
                                          std::tuple{ContourLeft, ContourLeftSample, GeneratorSlope}}) {
        plan.Set(contour, plan.Stored(Sample(sample)));
        front.Set(contour, PointAtX(front.Stored(Apex), slope, t[Sample(sample)].x));
    }
    for (const FrontalPair& pair : FrontalPairs)
        for (const FrontalSlot& slot : {pair.first, pair.second}) {
            const FrontalLine f = FrontalLineThrough(plan.Stored(Sample(slot.sample)), tracesMeet);
            t[slot.n] = f.n;
            t[slot.m] = f.m;
        }
    return t;
}
Table Built = Construct();
const View plan(DesignUnits, Built, Projection::Plan), front(DesignUnits, Built, Projection::Front);

// The section's samples as one view shows them: the corners of its shading.
std::array<Pt, SectionSamples> SectionAsSeen(const View& v) {
    std::array<Pt, SectionSamples> corners;
    for (int j = 0; j < SectionSamples; ++j) corners[static_cast<std::size_t>(j)] = v.Stored(Sample(j));
    return corners;
}

const TextLine PageLines[] = {
    {502, 30, "построить  проекции  сечения"},
    {435, 50, "конуса  плоскостью  общего  положения."},
    {444, 80, "Заменив  фронтальную  плоскость  про-"},
    {430, 100, "екций,  переводим  секущую  плоскость"},
    {430, 120, "в  проецирующее  положение."},
    {444, 140, "Теперь  видно,  что  сечение  конуса"},
    {430, 160, "этой  плоскостью  –  эллипс."},
    {444, 180, "Большую  и  малую  полуоси  эллипса"},
    {430, 200, "находят  на  горизонтальной  плоскости"},
    {430, 220, "проекций  обычным  путём  и  строят"},
    {430, 240, "горизонтальную  проекцию  эллипса."},
    {444, 260, "Фронтальную  проекцию  сечения  стро-"},
    {430, 280, "ят  по  точкам  с  помощью  фронталей"},
    {430, 300, "секущей  плоскости."},
};
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("9.6", Page1);

// ------------------------------------------------------------ the drawing
// The pens of the given figure and its lines: the traces and outlines, the
// centre lines and axes, the link lines, the lines that carry point 1 to
// the new view, the frontal lines of the plane, the section, the rings of
// the points found on it and the cone's axis drawn whole.
constexpr Pen OutlinePen = ThickPen(DarkBlue), CentreLinePen = DashDotPen(Black), LinkPen = ThinPen(DarkGreen);
constexpr Pen CarryPen = ThinPen(Magenta), FrontalPen = ThinPen(DarkBlue), SectionPen = ThickPen(Red);
constexpr Pen RingPen = ThinPen(Red), ConeAxisPen = ThinPen(Red);

// How a step's lines, marks and names are drawn: in their own pens and
// colours, or erased in white over themselves.
enum class Look { Inked, Erased };
constexpr Pen In(Look look, Pen pen) { return look == Look::Inked ? pen : ErasingPen; }
constexpr Colour In(Look look, Colour colour) { return look == Look::Inked ? colour : White; }
constexpr TextColour TextIn(Look look) { return look == Look::Inked ? BlackText : WhiteText; }

// The names of the traces, each in its view: the letter at its place, the
// index "0" and the plane's "(S)" (in the Symbol face, Σ) at their offsets
// from it; f'' at the far end of the frontal trace, h' beside the
// horizontal one.
struct TraceName {
    const View& view;
    Pt at;
    const char* letter;
    Pt index, plane;
};
constexpr Pt PlanTraceNameAt = {90, 375};
// The axis X, which runs from the window's left edge, is named above its
// left end.
constexpr Pt AxisNameOffset = {10, -20};

// The leaders of the semi-axes' names b and a: from the label's anchor to
// the bend, then LeaderRun level on; the name NameOverLeader from the bend.
constexpr Pt SemiMinorLeaderBend = {100, -60}, SemiMajorLeaderBend = {90, 25}, NameOverLeader = {5, -20};
constexpr double LeaderRun = 15;
// The given figure marks the base's centre a unit below it; the later steps
// mark it on the centre.
constexpr Pt GivenCentreMarkBelow = {0, 1};
// The clearing of the new view runs a little past the new trace's end,
// which its thick pen draws wider than the line.
constexpr double ClearingPastNewTrace = 3;

void FrontalTrace() {
    front.Line(DashedPen(Blue), TraceOnLeftGenerator, TraceOnRightGenerator);
    Select(OutlinePen);
    front.Line(TracesMeet, TraceOnLeftGenerator);
    front.Line(TraceOnRightGenerator, FrontTraceEnd);
}
// h' from the axis X to `end`: its far end, or X1 once the new view stands.
void HorizontalTrace(Pen pen, int end) { plan.Line(pen, TracesMeet, end); }
void ConeOutline() {
    front.Path(OutlinePen, {Apex, BaseLeft, BaseRight, Apex});
    plan.Circle(BaseCentre, BaseRadius);
}
// The axis, the traces (h' up to `planTraceEnd`) and the cone.
void PlaneAndCone(int planTraceEnd) {
    plan.ProjectionAxis(AxisY, AxisRight);
    FrontalTrace();
    HorizontalTrace(OutlinePen, planTraceEnd);
    ConeOutline();
}
void GivenCentreLines(Pen pen) {
    plan.CentreLines(pen, plan.Stored(BaseCentre), BaseRadius + CentreLineRunOut, BaseRadius + CentreLineRunOut);
}
void TurnedCentreLines(Pen pen) {
    Select(pen);
    plan.Line(TurnedLine1Start, TurnedLine1End);
    plan.Line(TurnedLine2Start, TurnedLine2End);
}
// The cone's axis in the frontal view.
void FrontalAxisLine(Pen pen) {
    front.Line(pen, front.Stored(Apex) - Pt{0, AxisPastApex}, front.Stored(BaseCentre) + Pt{0, CentreLineRunOut});
}

void LabelsOfTraces() {
    const TraceName names[] = {{front, front.Stored(FrontTraceEnd), "f''", {8, 11}, {20, 0}},
                               {plan, PlanTraceNameAt, "h'", {12, 10}, {22, 0}}};
    SelectTextColour(BlackText);
    for (const TraceName& n : names) n.view.Labels(21, Times, Italic, {FreeLabel{n.at, 0, 0, n.letter}});
    for (const TraceName& n : names) n.view.Labels(14, Times, Regular, {FreeLabel{n.at + n.index, 0, 0, "0"}});
    for (const TraceName& n : names) n.view.Labels(21, Symbol, Regular, {FreeLabel{n.at + n.plane, 0, 0, "(S)"}});
    plan.Labels(21, Times, Regular, {FreeLabel{Pt{0, AxisY} + AxisNameOffset, 0, 0, "X"}});
}

// The new axis X1 and the right-angle sign's sides at h'.
void NewAxisAndSign() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Line(X1Start, X1End);
    plan.Path({SignOnX1, SignCorner, SignOnTrace});
}
void NewTrace() { plan.Line(OutlinePen, X1OnPlanTrace, NewTraceEnd); }
void ConeInNewViewOutline() { plan.Path(OutlinePen, {BaseStartNew, ApexNew, BaseEndNew, BaseStartNew}); }
// The figure while the new view stands: the plane, the cone, X1 and the
// new trace.
void FigureWithNewView() {
    PlaneAndCone(X1OnPlanTrace);
    NewAxisAndSign();
    NewTrace();
}
void SectionPlan() {
    Select(SectionPen);
    plan.Path(Sample);
}
// The new view cleared, up to the page.
void ClearNewView() { ClearUpToPage(Built[NewTraceEnd].x + ClearingPastNewTrace, 0); }
// The mark of the base's centre once the new view is cleared.
void BaseCentreMark() { plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {BaseCentre}, 2); }
// The figure once the new view is cleared: the plane, the cone, their
// centre lines and the section's horizontal projection.
void FigureWithSectionPlan() {
    PlaneAndCone(X1OnPlanTrace);
    FrontalAxisLine(CentreLinePen);
    GivenCentreLines(CentreLinePen);
    SectionPlan();
}

const TableLabel Point1FrontNameLabels[] = {{Point1, -12, -15, "1''"}};
// ------------------------------------------------------- point 1 of f''
// Its names in the frontal, horizontal and new view.
void Point1FrontName(Look look) {
    SelectTextColour(TextIn(look));
    front.Labels(17, Times, Regular, Point1FrontNameLabels);
}
const TableLabel Point1PlanNameLabels[] = {{Point1, -12, -18, "1'"}};
void Point1PlanName(Look look) {
    SelectTextColour(TextIn(look));
    plan.Labels(17, Times, Regular, Point1PlanNameLabels);
}
void Point1NewName(Look look) {
    plan.LabelBar(17, Times, Regular, In(look, Black), plan.Stored(Point1New), -10, 7, "1''");
}
// 1' to its foot on X1 in the link pen, and in the pen that carries it the
// link 1''1' and the foot on to 1 in the new view.
void Point1Carried(Look look) {
    plan.Line(In(look, LinkPen), Point1, Point1Foot);
    Select(In(look, CarryPen));
    TwoViewLink(front, plan, Point1);
    plan.Line(Point1Foot, Point1New);
}

// ------------------------------------------------ the cone in the new view
// The links of the base's diameter and centre to the new view, and the
// cone's axis there and in the frontal view.
void ConeCarried(Look look) {
    Select(In(look, LinkPen));
    plan.Line(BaseDiameterStart, BaseStartNew);
    plan.Line(BaseDiameterEnd, BaseEndNew);
    plan.Line(BaseCentreOnX1, BaseCentre);
    TwoViewLink(front, plan, BaseCentre);
    Select(In(look, ConeAxisPen));
    plan.Line(BaseCentreOnX1, ApexNew);
    front.Line(Apex, BaseCentre);
}

// ---------------------------------------------- frontal lines of the plane
// The lines of a frontal line: the link M'M''; with withFrontal also M'N'
// and N''M'' and the link N'N''.
void FrontalLineLines(const FrontalSlot& f, bool withFrontal, Look look) {
    if (withFrontal) {
        Select(In(look, FrontalPen));
        plan.Line(f.m, f.n);
        front.Line(f.n, f.m);
    }
    Select(In(look, LinkPen));
    if (withFrontal) TwoViewLink(plan, front, f.n);
    TwoViewLink(plan, front, f.m);
}
void FrontalLineRings(const FrontalSlot& f) {
    plan.Dots(RingPen, ColorBrush(White), {f.m});
    front.Dots(RingPen, ColorBrush(White), {f.m});
}
// The rings of the contour points, then those of the frontal pairs before
// `pairsShown`.
void FoundPointRings(int pairsShown) {
    plan.Dots(RingPen, ColorBrush(White), {ContourRight, ContourLeft});
    front.Dots(RingPen, ColorBrush(White), {ContourRight, ContourLeft});
    for (int p = 0; p < pairsShown; ++p) {
        FrontalLineRings(FrontalPairs[p].first);
        FrontalLineRings(FrontalPairs[p].second);
    }
}
// A pair's lines and the dots at N' of those drawn with their frontal
// views.
void FrontalPairLines(const FrontalPair& pair, Look look) {
    FrontalLineLines(pair.first, pair.firstWithFrontal, look);
    FrontalLineLines(pair.second, true, look);
    if (pair.firstWithFrontal) plan.Dot(pair.first.n, In(look, Red), 2);
    plan.Dot(pair.second.n, In(look, Red), 2);
}
void ShowFrontalPair(int pair) {
    FrontalPairLines(FrontalPairs[pair], Look::Inked);
    FrontalLineRings(FrontalPairs[pair].first);
    FrontalLineRings(FrontalPairs[pair].second);
}
void EraseFrontalPair(int pair) {
    FrontalPairLines(FrontalPairs[pair], Look::Erased);
    FigureWithSectionPlan();
    FoundPointRings(pair + 1);
}

}  // namespace

// The blue "Задача:" on its row, then the body.  It is written apart from
// the description: as the page's heading (PageDescription::heading) it would
// count among the texts of the page's rows and move the lines under it.
void Text9_6Page1() {
    AddToPage(Page1, PageFont::ByRule(PageBody, Times, Regular), BlueText, {435, 30}, "Задача:");
    PrintPage(Page1);
}

namespace {

void GivenConeAndPlane() {
    SetCaption("    9.6  Конус  и  плоскость");
    PlaneAndCone(PlanTraceEnd);
    plan.Dots(ThinPen(Blue), ColorBrush(Blue), {plan.Stored(BaseCentre) + GivenCentreMarkBelow}, 2);
    GivenCentreLines(CentreLinePen);
    FrontalAxisLine(CentreLinePen);
    LabelsOfTraces();
    Text9_6Page1();
}

const TableLabel NewAxisX1Labels[] = {{X1Start, 10, 0, "X"}};
const TableLabel NewAxisX1Indices[] = {{X1Start, 24, 9, "1"}};
void NewAxisX1() {
    NewAxisAndSign();
    plan.Dot(SignDot, 2);
    plan.Labels(21, Times, Regular, NewAxisX1Labels);
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
}

// h' erased whole and drawn again up to X1.
void TracePoint1Front() {
    HorizontalTrace(ThickPen(White), PlanTraceEnd);
    HorizontalTrace(OutlinePen, X1OnPlanTrace);
    front.Dot(Point1, Red);
    Point1FrontName(Look::Inked);
}

void TracePoint1Plan() {
    TwoViewLink(LinkPen, front, plan, Point1);
    plan.Dot(Point1, Red);
    Point1PlanName(Look::Inked);
}

void Point1NewView() {
    Point1Carried(Look::Inked);
    plan.Dot(Point1New, Red);
    plan.Dot(Point1, Red);
    Point1NewName(Look::Inked);
}

void NewFrontalTrace() {
    NewTrace();
    plan.Dot(Point1New, Red);
}

// Point 1, its lines and names erased.
void NewTraceClean() {
    front.Dot(Point1, White);
    plan.Dot(Point1New, White);
    plan.Dot(Point1, White);
    Point1Carried(Look::Erased);
    FigureWithNewView();
    FrontalAxisLine(CentreLinePen);
    GivenCentreLines(CentreLinePen);
    for (auto name : {Point1FrontName, Point1PlanName, Point1NewName}) name(Look::Erased);
}

// The dash-dot axis in the frontal view gives way to the cone's axis drawn
// whole.
void ConeInNewView() {
    FrontalAxisLine(ErasingPen);
    ConeCarried(Look::Inked);
    ConeInNewViewOutline();
}

// The links give way to the centre lines turned square to and along h',
// and the cone's axis in the new view to a dash-dot one.
void ConeLinksErased() {
    ConeCarried(Look::Erased);
    GivenCentreLines(ErasingPen);
    FigureWithNewView();
    ConeInNewViewOutline();
    FrontalAxisLine(CentreLinePen);
    TurnedCentreLines(CentreLinePen);
    plan.Line(CentreLinePen, BaseCentreOnX1, ApexNew);
}

void SectionSegmentNew() { plan.Line(SectionPen, Point2New, Point3New); }

const TableLabel SectionEndsCarriedBackLabels[] = {{Point2, 2, -19, "2'"},
                                                   {Point3, 2, -18, "3'"},
                                                   {Centre, -13, 6, "O'"}};
void SectionEndsCarriedBack() {
    Select(LinkPen);
    plan.Line(Point2New, Point2);
    plan.Line(Point3New, Point3);
    plan.Line(CentreNew, Centre);
    plan.Dots(RingPen, ColorBrush(White), {Point2New, Point3New, Point3, Point2, CentreNew, Centre});
    plan.LabelBar(17, Times, Regular, Black, plan.Stored(Point2New), -12, 6, "2''");
    plan.LabelBar(17, Times, Regular, Black, plan.Stored(Point3New), 8, -15, "3''");
    plan.LabelBar(17, Times, Regular, Black, plan.Stored(CentreNew), -7, 7, "O''");
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, SectionEndsCarriedBackLabels);
}

void ParallelThroughCentre() {
    Select(LinkPen);
    plan.Line(ParallelStartNew, ParallelStart);
    plan.Line(ParallelEndNew, ParallelEnd);
    Select(ThickPen(DarkRed));
    plan.Line(ParallelStartNew, ParallelEndNew);
    plan.Circle(BaseCentre, SectionSemiMajor(Built));
    plan.Dots(RingPen, ColorBrush(White), {CentreNew});
}

void MinorAxisPlan() {
    Select(SectionPen);
    plan.Line(Point2, Point3);
    plan.Line(MinorAxisStart, MinorAxisEnd);
    plan.Dots(RingPen, ColorBrush(White),
              {MinorAxisStart, MinorAxisEnd, Point2New, Point3New, Point3, Point2, CentreNew, Centre});
}

void SectionEllipsePlan() {
    SectionPlan();
    plan.Dots(RingPen, ColorBrush(White), {MinorAxisStart, MinorAxisEnd, Point3, Point2});
    const Pt b = plan.Stored(SemiMinorLabel), a = plan.Stored(SemiMajorLabel);
    plan.Path(ThinPen(Black), {b, b + SemiMinorLeaderBend, b + (SemiMinorLeaderBend + Pt{LeaderRun, 0})});
    plan.Path({a, a + SemiMajorLeaderBend, a + (SemiMajorLeaderBend + Pt{LeaderRun, 0})});
    const Pt bAt = SemiMinorLeaderBend + NameOverLeader, aAt = SemiMajorLeaderBend + NameOverLeader;
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{SemiMinorLabel, bAt.x, bAt.y, "b"}, {SemiMajorLabel, aAt.x, aAt.y, "a"}});
}

void SectionPlanClean() {
    ClearNewView();
    PlaneAndCone(X1OnPlanTrace);
    FrontalAxisLine(CentreLinePen);
    TurnedCentreLines(CentreLinePen);
    SectionPlan();
    BaseCentreMark();
    LabelsOfTraces();
}

void TurnedCentreLinesErased() {
    TurnedCentreLines(ErasingPen);
    FigureWithSectionPlan();
    BaseCentreMark();
}

// The links from the plan's contour points to the outline generators.
void ContourLinkLines(Look look) {
    Select(In(look, LinkPen));
    for (int contour : {ContourRight, ContourLeft}) TwoViewLink(plan, front, contour);
}

void ContourPointsFront() {
    ContourLinkLines(Look::Inked);
    FoundPointRings(TouchingPair);
}

void ContourLinksErased() {
    ContourLinkLines(Look::Erased);
    FigureWithSectionPlan();
    FoundPointRings(TouchingPair);
}

void FrontalLine1() { ShowFrontalPair(TouchingPair); }

void FrontalLine1Erased() { EraseFrontalPair(TouchingPair); }

void FrontalLine2() { ShowFrontalPair(NearerPair); }

void FrontalLine2Erased() { EraseFrontalPair(NearerPair); }

void FrontalLine3() { ShowFrontalPair(FartherPair); }

void FrontalLine3Erased() { EraseFrontalPair(FartherPair); }

void SectionFrontCurve() {
    SectionPlan();
    front.Path(Sample);
    FoundPointRings(FrontalPairCount);
}

// The section shaded in both views, with the centre lines of the base and
// the turned one square to h'.
void Result() {
    ClearNewView();
    PlaneAndCone(X1OnPlanTrace);
    Select(SectionPen);
    Select(BlushBrush);
    plan.Polygon(SectionAsSeen(plan), PolygonOutline::NotDrawn);
    plan.Path(Sample);
    front.Polygon(SectionAsSeen(front), PolygonOutline::NotDrawn);
    front.Path(Sample);
    plan.Line(CentreLinePen, TurnedLine1Start, TurnedLine1End);
    GivenCentreLines(CentreLinePen);
    LabelsOfTraces();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndPlane, NewAxisX1, TracePoint1Front, TracePoint1Plan, Point1NewView, NewFrontalTrace, NewTraceClean, ConeInNewView, ConeLinksErased, SectionSegmentNew, SectionEndsCarriedBack, ParallelThroughCentre,
    MinorAxisPlan, SectionEllipsePlan, SectionPlanClean, TurnedCentreLinesErased, ContourPointsFront, ContourLinksErased, FrontalLine1, FrontalLine1Erased, FrontalLine2, FrontalLine2Erased, FrontalLine3,
    FrontalLine3Erased, SectionFrontCurve, Result
};
// clang-format on

}  // namespace

void Illustration9_6() { RunStep(Steps); }

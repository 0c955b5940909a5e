// Illustration 9.6: the plane section of a right circular cone.  The
// cutting plane, given by its traces, is made frontal-projecting by a new
// frontal plane perpendicular to its horizontal trace; there the section
// shows as a segment, which gives the axes of its horizontal projection,
// an ellipse; the frontal projection is then built point by point with
// frontal lines of the plane.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/page_letters.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// ---------------------------------------------------------------- givens
// The projection axis's height and its right end.
constexpr double AxisY = 195, AxisRight = 380;
// The cone, design units: its axis x, the base's centre y in the
// horizontal view and radius, the apex's y in the frontal view and the
// slope of the outline generators there.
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
// X1Reach beyond that crossing.  Point 1 of f'' lies X1PointClearance left
// of the cone's base.  The right-angle sign's sides.
constexpr double X1Beyond = 20, X1Back = 80, X1Reach = 70, Point1Clearance = 10, SignSide = 13;
// The centre lines turned square to and along h' run past the base by this.
constexpr double TurnedRunOut = 10, CentreLineRunOut = 5;
// The section's horizontal projection is sampled in 200 steps round; the
// samples at the outline generators' contact in the plan, and those the
// six frontal lines of the plane pass through, as the figure picks them.
constexpr int EllipseQuarterSamples = 100, SectionSamples = 2 * EllipseQuarterSamples + 1;
constexpr int ContourRightSample = 10, ContourLeftSample = 121;
// The label a of the major semi-axis stands between O' and 3', these
// shares of the way from each.
constexpr double SemiMajorLabelFromEnd = 0.3, SemiMajorLabelFromCentre = 0.7;

// ---------------------------------------------------------- construction
// The point table, design units (X in every view; Y the horizontal view and
// the new frontal one drawn beside it, Z the frontal view).  Where f''
// crosses the cone's outline generators (X, Z); the new view of the base
// centre on the new axis X1, X1's crossing with h' and its ends; the point
// 1 of f'' (Z its frontal y, its horizontal view on the axis X), its foot
// on X1 and its new view, and the new trace's end; the base diameter along
// X1 and its new view, the apex's new view and the section's ends 2 and 3
// there; the ends of the centre lines turned square to and along h'; the
// section's ends 2' and 3', its centre O'' and O', the parallel through O''
// (new view and foot); the minor axis' ends; the right-angle sign at
// X1OnPlanTrace; the anchors of the labels b and a; the contour points on
// the outline generators (X, Z); six frontal lines of the plane, two
// entries each: N' (X, Y) and M (X, Y its plan, Z its frontal y).
// clang-format off
enum : int {
    TraceOnLeftGenerator, TraceOnRightGenerator, BaseCentreOnX1, X1OnPlanTrace, X1Start, X1End, Point1, Point1Foot,
    Point1New, NewTraceEnd, BaseDiameterStart, BaseDiameterEnd, BaseStartNew, BaseEndNew, ApexNew, Point2New, Point3New,
    TurnedLine1Start, TurnedLine1End, TurnedLine2Start, TurnedLine2End, Point2, Point3, CentreNew, Centre,
    ParallelStartNew, ParallelEndNew, ParallelStart, ParallelEnd, MinorAxisStart, MinorAxisEnd, SignOnX1, SignOnTrace,
    SignCorner, SignDot, SemiMinorLabel, SemiMajorLabel, ContourRight, ContourLeft,
    FrontalN1, FrontalM1, FrontalN2, FrontalM2, FrontalN3, FrontalM3, FrontalN4, FrontalM4, FrontalN5, FrontalM5,
    FrontalN6, FrontalM6, PointCount,
};
// clang-format on
// A frontal line of the plane: its N' on h' and its M on the section, at
// the section's sample `sample`.
struct FrontalSlot {
    int n, m, sample;
};
// The six frontal lines, two a press.
constexpr FrontalSlot FrontalLines[] = {
    {FrontalN1, FrontalM1, 65},  {FrontalN2, FrontalM2, 165}, {FrontalN3, FrontalM3, 138},
    {FrontalN4, FrontalM4, 190}, {FrontalN5, FrontalM5, 93},  {FrontalN6, FrontalM6, 35},
};

// The ellipse point at sample (x, y) of the horizontal projection: the N'
// on the horizontal trace at the same y, and the frontal y of M.
struct FrontalLine {
    double x, y, nx, fy;
};
FrontalLine FrontalLineAt(Pt m) {
    FrontalLine f;
    f.x = m.x;
    f.y = m.y;
    const Pt nOnTrace = Meet({TracesMeetX, AxisY}, PlanTraceSlope, {f.x, f.y}, 0);
    f.nx = nOnTrace.x;
    f.fy = AxisY + (f.x - f.nx) * FrontTraceSlope;
    return f;
}

using Table = PointTable<PointCount>;
// The section's semi-axes in the horizontal view: half the parallel through
// O'' (its true diameter) and half the chord of that parallel's circle
// along h' through O''.
double SectionSemiMajor(const Table& t) {
    return std::hypot(t[ParallelEndNew].x - t[ParallelStartNew].x, t[ParallelEndNew].y - t[ParallelStartNew].y) / 2;
}
double SectionSemiMinor(const Table& t) {
    return std::hypot(t[MinorAxisEnd].x - t[MinorAxisStart].x, t[MinorAxisEnd].y - t[MinorAxisStart].y) / 2;
}
using SectionCurve = std::array<Pt, SectionSamples>;
// The ellipse of the horizontal projection about O', its major axis square
// to h'.
void SectionPlanSamples(const Table& t, SectionCurve& into) {
    EllipsePoints(t[Centre].x, t[Centre].y, SectionSemiMajor(t), SectionSemiMinor(t), -1 / PlanTraceSlope,
                  EllipseQuarterSamples, into.data());
}

// f'' meets the outline generators; the new axis X1 square to h'; point 1
// of f'' carried to the new view gives the new trace, which cuts the new
// view of the cone in 2 and 3; carried back they and their midpoint O give
// the major axis, the parallel through O the minor one; the contour points
// and the frontal lines of the plane at samples of the ellipse.  It runs
// once, as the program starts.
[[gnu::cold]] Table Construct() {
    Table t;
    const View plan(DesignUnits, t, Projection::Plan), front(DesignUnits, t, Projection::Front);
    for (int i : {TraceOnLeftGenerator, TraceOnRightGenerator}) {
        front.Set(i, Meet({TracesMeetX, AxisY}, FrontTraceSlope, {ConeAxisX, ApexFrontY},
                          i == TraceOnLeftGenerator ? GeneratorSlope : -GeneratorSlope));
    }
    plan.Set(BaseCentreOnX1, PointsAlong({ConeAxisX, BasePlanY}, PlanTraceSlope, BaseRadius + X1Beyond).b);
    plan.Set(X1OnPlanTrace,
             Meet(plan.Stored(BaseCentreOnX1), -1 / PlanTraceSlope, {TracesMeetX, AxisY}, PlanTraceSlope));
    t[X1Start].x = t[X1OnPlanTrace].x - X1Back;
    t[X1Start].y = t[X1OnPlanTrace].y - (t[X1Start].x - t[X1OnPlanTrace].x) / PlanTraceSlope;
    plan.Set(X1End, PointsAlong(plan.Stored(BaseCentreOnX1), -1 / PlanTraceSlope, BaseRadius + X1Reach).b);
    const Pt alongX1 = SlopeVector(-1 / PlanTraceSlope, SignSide);
    const Pt alongTrace = SlopeVector(PlanTraceSlope, SignSide);
    plan.Set(SignOnX1, plan.Stored(X1OnPlanTrace) - alongX1);
    plan.Set(SignOnTrace, plan.Stored(X1OnPlanTrace) - alongTrace);
    plan.Set(SignCorner, plan.Stored(SignOnX1) - alongTrace);
    plan.Set(SignDot, Midpoint(plan.Stored(X1OnPlanTrace), plan.Stored(SignCorner)));

    t[Point1].x = ConeAxisX - BaseRadius - Point1Clearance;
    t[Point1].z = t[TraceOnLeftGenerator].z + (t[Point1].x - t[TraceOnLeftGenerator].x) * FrontTraceSlope;
    t[Point1].y = AxisY;
    plan.Set(Point1Foot, Meet(plan.Stored(Point1), PlanTraceSlope, plan.Stored(X1End), -1 / PlanTraceSlope));
    plan.Set(Point1New, PointsAlong(plan.Stored(Point1Foot), PlanTraceSlope, AxisY - t[Point1].z).b);
    const double newTraceSlope = plan.Slope(X1OnPlanTrace, Point1New);
    t[NewTraceEnd].x = AxisRight;
    t[NewTraceEnd].y = t[X1OnPlanTrace].y + (AxisRight - t[X1OnPlanTrace].x) * newTraceSlope;

    const Crossings baseDiameterStartAndEnd = PointsAlong({ConeAxisX, BasePlanY}, -1 / PlanTraceSlope, BaseRadius);
    plan.Set(BaseDiameterStart, baseDiameterStartAndEnd.a);
    plan.Set(BaseDiameterEnd, baseDiameterStartAndEnd.b);
    for (auto [onX1, onBase] : {std::pair{BaseStartNew, BaseDiameterStart}, std::pair{BaseEndNew, BaseDiameterEnd}})
        plan.Meet(onX1, onBase, PlanTraceSlope, X1End, -1 / PlanTraceSlope);
    plan.Set(ApexNew, PointsAlong(plan.Stored(BaseCentreOnX1), PlanTraceSlope, AxisY - ApexFrontY).b);
    const double newGenerator12Slope = plan.Slope(BaseStartNew, ApexNew);
    const double newGenerator13Slope = plan.Slope(BaseEndNew, ApexNew);
    plan.Meet(Point2New, ApexNew, newGenerator12Slope, X1OnPlanTrace, newTraceSlope);
    plan.Meet(Point3New, ApexNew, newGenerator13Slope, X1OnPlanTrace, newTraceSlope);
    const Crossings turnedLine1StartAndEnd = PointsAlong({ConeAxisX, BasePlanY}, -1 / PlanTraceSlope,
                                                         BaseRadius + TurnedRunOut);
    plan.Set(TurnedLine1Start, turnedLine1StartAndEnd.a);
    plan.Set(TurnedLine1End, turnedLine1StartAndEnd.b);
    const Crossings turnedLine2StartAndEnd = PointsAlong({ConeAxisX, BasePlanY}, PlanTraceSlope,
                                                         BaseRadius + TurnedRunOut);
    plan.Set(TurnedLine2Start, turnedLine2StartAndEnd.a);
    plan.Set(TurnedLine2End, turnedLine2StartAndEnd.b);

    for (auto [back, inNew] : {std::pair{Point2, Point2New}, std::pair{Point3, Point3New}})
        plan.Set(back, Meet(plan.Stored(inNew), PlanTraceSlope, {ConeAxisX, BasePlanY}, -1 / PlanTraceSlope));
    plan.Set(CentreNew, Midpoint(plan.Stored(Point2New), plan.Stored(Point3New)));
    plan.Set(Centre, Midpoint(plan.Stored(Point2), plan.Stored(Point3)));
    for (auto [inNew, back, slope] : {std::tuple{ParallelStartNew, ParallelStart, newGenerator12Slope},
                                      std::tuple{ParallelEndNew, ParallelEnd, newGenerator13Slope}}) {
        plan.Meet(inNew, CentreNew, -1 / PlanTraceSlope, ApexNew, slope);
        plan.Set(back, Meet(plan.Stored(inNew), PlanTraceSlope, {ConeAxisX, BasePlanY}, -1 / PlanTraceSlope));
    }
    const Crossings minorAxisStartAndEnd = LineMeetsCircle({ConeAxisX, BasePlanY}, SectionSemiMajor(t),
                                                           plan.Stored(CentreNew), PlanTraceSlope);
    plan.Set(MinorAxisStart, minorAxisStartAndEnd.a);
    plan.Set(MinorAxisEnd, minorAxisStartAndEnd.b);
    plan.Set(SemiMinorLabel, Midpoint(plan.Stored(Centre), plan.Stored(MinorAxisStart)));
    plan.Set(SemiMajorLabel,
             SemiMajorLabelFromEnd * plan.Stored(Centre) + SemiMajorLabelFromCentre * plan.Stored(Point3));

    SectionCurve section{};
    SectionPlanSamples(t, section);
    t[ContourRight].x = section[ContourRightSample].x;
    t[ContourRight].z = ApexFrontY - (t[ContourRight].x - ConeAxisX) * GeneratorSlope;
    t[ContourLeft].x = section[ContourLeftSample].x;
    t[ContourLeft].z = ApexFrontY + (t[ContourLeft].x - ConeAxisX) * GeneratorSlope;
    for (const FrontalSlot& s : FrontalLines) {
        const FrontalLine f = FrontalLineAt(section[s.sample]);
        plan.Set(s.n, f.nx, f.y);
        plan.Set(s.m, f.x, f.y);
        t[s.m].z = f.fy;
    }
    return t;
}
PointTable<PointCount> P = Construct();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Free points of every view, through the one scale.
const View& d = plan;

// The section's two projections as polylines in design units, drawn through
// their whole device pixels: the ellipse in the horizontal view, and the
// frontal points built from them one by one with the plane's frontal lines.
struct Section {
    SectionCurve plan, front;
};
[[gnu::cold]] Section TraceSection() {
    Section s{};
    SectionPlanSamples(P, s.plan);
    for (int j = 0; j < SectionSamples; ++j) {
        const FrontalLine f = FrontalLineAt(s.plan[j]);
        s.front[j] = {f.x, f.fy};
    }
    return s;
}
const Section Traced = TraceSection();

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

// ------------------------------------------------------- the given views
void FrontalTrace() {
    front.Line(DashedPen(Blue), TraceOnLeftGenerator, TraceOnRightGenerator);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{TracesMeetX, AxisY}, front.Stored(TraceOnLeftGenerator));
    d.Line(front.Stored(TraceOnRightGenerator), Pt{FrontTraceEndX, FrontTraceEndY});
}
void HorizontalTrace(bool shortened) {
    Select(ThickPen(DarkBlue));
    if (shortened) d.Line(Pt{TracesMeetX, AxisY}, plan.Stored(X1OnPlanTrace));
    else d.Line(Pt{TracesMeetX, AxisY}, Pt{PlanTraceEndX, PlanTraceEndY});
}
void ConeOutline() {
    Select(ThickPen(DarkBlue));
    d.Path({{ConeAxisX, ApexFrontY},
            {ConeAxisX - BaseRadius, AxisY},
            {ConeAxisX + BaseRadius, AxisY},
            {ConeAxisX, ApexFrontY}});
    d.Circle({ConeAxisX, BasePlanY}, BaseRadius);
}
void GivenCentreLines() {
    Select(DashDotPen(Black));
    d.Line(Pt{ConeAxisX - BaseRadius - CentreLineRunOut, BasePlanY},
           Pt{ConeAxisX + BaseRadius + CentreLineRunOut, BasePlanY});
    d.Line(Pt{ConeAxisX, BasePlanY - BaseRadius - CentreLineRunOut},
           Pt{ConeAxisX, BasePlanY + BaseRadius + CentreLineRunOut});
}
void TurnedCentreLines() {
    plan.Line(TurnedLine1Start, TurnedLine1End);
    plan.Line(TurnedLine2Start, TurnedLine2End);
}
void FrontalAxisLine() { d.Line(Pt{ConeAxisX, 3}, Pt{ConeAxisX, 200}); }

void LabelsOfTraces() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{{0, 0}, 245, 5, "f''"}, {{0, 0}, 90, 375, "h'"}});
    d.Labels(14, Times, Regular, {FreeLabel{{0, 0}, 253, 16, "0"}, {{0, 0}, 102, 385, "0"}});
    d.Labels(21, Symbol, Regular, {FreeLabel{{0, 0}, 265, 5, "(S)"}, {{0, 0}, 112, 375, "(S)"}});
    d.Labels(21, Times, Regular, {FreeLabel{{0, 0}, 10, 175, "X"}});
}

// The steps that tell how the figure stands.
void TracePoint1Front();
void NewAxisX1();
void SectionPlanClean();
void NewFrontalTrace();
void ConeInNewView();
void ConeNewViewLinks();
void CentreLinesTurned();
void SectionSegmentNew();
void SectionEllipsePlan();
void SectionFrontCurve();
void ContourPointsFront();
void FrontalLine1();
void FrontalLine2();
void FrontalLine3();

// The figure as it stands after the running step, drawn again where an
// erasing line crossed it.
void RedrawFigure() {
    plan.ProjectionAxis(AxisY, AxisRight);
    FrontalTrace();
    HorizontalTrace(StepReached(TracePoint1Front));
    ConeOutline();
    if (StepReached(NewAxisX1) && !StepReached(SectionPlanClean)) {
        Select(ThinPen(Black));
        Select(ColorBrush(Black));
        plan.Line(X1Start, X1End);
        plan.Path({SignOnX1, SignCorner, SignOnTrace});
    }
    if (StepReached(NewFrontalTrace) && !StepReached(SectionPlanClean))
        plan.Line(ThickPen(DarkBlue), X1OnPlanTrace, NewTraceEnd);
    if (StepReached(ConeInNewView) && !StepReached(SectionPlanClean))
        plan.Path(ThickPen(DarkBlue), {BaseStartNew, ApexNew, BaseEndNew, BaseStartNew});
    Select(DashDotPen(Black));
    if (!StepReached(ConeInNewView) || StepReached(ConeNewViewLinks)) FrontalAxisLine();
    if (!StepReached(ConeNewViewLinks) || StepReached(CentreLinesTurned)) GivenCentreLines();
    if (StepReached(ConeNewViewLinks) && !StepReached(CentreLinesTurned)) {
        Select(DashDotPen(Black));
        TurnedCentreLines();
    }
    if (StepReached(ConeNewViewLinks) && !StepReached(SectionPlanClean))
        plan.Line(DashDotPen(Black), BaseCentreOnX1, ApexNew);
    if (StepReached(SectionSegmentNew) && !StepReached(SectionPlanClean))
        plan.Line(ThickPen(Red), Point2New, Point3New);
    Select(ThickPen(Red));
    if (StepReached(SectionEllipsePlan)) d.PointPath(Traced.plan);
    if (StepReached(SectionFrontCurve)) d.PointPath(Traced.front);
}

// ---------------------------------------------- frontal lines of the plane
// The lines of a frontal line: the link M'M'' in linkPen; with withFrontal
// also M'N' and N''M'' in linePen (pen 185, or the white pen) and the link
// N'N''.
void FrontalLineLines(const FrontalSlot& f, bool withFrontal, Pen linePen, Pen linkPen) {
    if (withFrontal) {
        Select(linePen);
        plan.Line(f.m, f.n);
        d.Line(Pt{P[f.n].x, AxisY}, front.Stored(f.m));
    }
    Select(linkPen);
    if (withFrontal) d.Line(plan.Stored(f.n), Pt{P[f.n].x, AxisY});
    d.Line(plan.Stored(f.m), front.Stored(f.m));
}
void FrontalLineRings(const FrontalSlot& f) {
    plan.Dots(ThinPen(Red), ColorBrush(White), {f.m});
    front.Dots(ThinPen(Red), ColorBrush(White), {f.m});
}
// The rings of the frontal lines and contour points shown after the running
// step.
void Rings() {
    if (StepReached(ContourPointsFront)) {
        d.Dots(ThinPen(Red), ColorBrush(White), {Traced.plan[ContourRightSample]});
        d.Dots(ThinPen(Red), ColorBrush(White), {Traced.plan[ContourLeftSample]});
        front.Dots(ThinPen(Red), ColorBrush(White), {ContourRight});
        front.Dots(ThinPen(Red), ColorBrush(White), {ContourLeft});
    }
    if (StepReached(FrontalLine1)) FrontalLineRings(FrontalLines[0]), FrontalLineRings(FrontalLines[1]);
    if (StepReached(FrontalLine2)) FrontalLineRings(FrontalLines[2]), FrontalLineRings(FrontalLines[3]);
    if (StepReached(FrontalLine3)) FrontalLineRings(FrontalLines[4]), FrontalLineRings(FrontalLines[5]);
}

// The two frontal lines of FrontalLine1 to 3, from FrontalLines[first]:
// both with their frontal views, or only the second.
void ShowFrontalLines(int first, bool both) {
    for (int j = 0; j < 2; ++j)
        FrontalLineLines(FrontalLines[first + j], both || j == 1, ThinPen(DarkBlue), ThinPen(DarkGreen));
    for (int j = 0; j < 2; ++j)
        if (both || j == 1) plan.Dots(ThinPen(Red), ColorBrush(Red), {FrontalLines[first + j].n}, 2);
    FrontalLineRings(FrontalLines[first]);
    FrontalLineRings(FrontalLines[first + 1]);
}
void EraseFrontalLines(int first, bool both) {
    for (int j = 0; j < 2; ++j) {
        const FrontalSlot& f = FrontalLines[first + j];
        FrontalLineLines(f, both || j == 1, ThinPen(White), ThinPen(White));
        if (both || j == 1) {
            Select(ColorBrush(White));
            plan.Dot(f.n, 2);
        }
    }
    RedrawFigure();
    Rings();
}

}  // namespace

// The blue "Задача:" on its row, then the body.  It is written apart from
// the description: as the page's heading (PageDescription::heading) it would
// count among the texts of the page's rows and move the lines under it.
void Text9_6Page1() {
    if (TextHidden) return;
    PrintAtPagePlace(PageFont::ByRule(PageBody, Times, Regular), BlueText, {435, 30}, "Задача:");
    PrintPage(Page1);
}

namespace {

void GivenConeAndPlane() {
    SetCaption("    9.6  Конус  и  плоскость");
    plan.ProjectionAxis(AxisY, AxisRight);
    FrontalTrace();
    HorizontalTrace(false);
    ConeOutline();
    // The base's centre, a dot one unit below it.
    d.Dots(ThinPen(Blue), ColorBrush(Blue), {{ConeAxisX, BasePlanY + 1}}, 2);
    GivenCentreLines();
    FrontalAxisLine();
    LabelsOfTraces();
    Text9_6Page1();
}

void NewAxisX1() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Line(X1Start, X1End);
    plan.Path({SignOnX1, SignCorner, SignOnTrace});
    plan.Dot(SignDot, 2);
    plan.Labels(21, Times, Regular, {{X1Start, 10, 0, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 24, 9, "1"}});
}

void TracePoint1Front() {
    d.Line(ThickPen(White), Pt{TracesMeetX, AxisY}, Pt{PlanTraceEndX, PlanTraceEndY});
    HorizontalTrace(true);
    front.Dot(Point1, Red);
    SelectTextColour(BlackText);
    front.Labels(17, Times, Regular, {{Point1, -12, -15, "1''"}});
}

void TracePoint1Plan() {
    d.Line(ThinPen(DarkGreen), front.Stored(Point1), plan.Stored(Point1));
    plan.Dot(Point1, Red);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Regular, {FreeLabel{plan.Stored(Point1) + Pt{-12, -18}, 0, 0, "1'"}});
}

void Point1NewView() {
    plan.Line(ThinPen(DarkGreen), Point1, Point1Foot);
    Select(ThinPen(Magenta));
    d.Line(front.Stored(Point1), plan.Stored(Point1));
    plan.Line(Point1Foot, Point1New);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point1New, Point1});
    plan.LabelBar(17, Times, Regular, Black, plan.Stored(Point1New), -10, 7, "1''");
}

void NewFrontalTrace() {
    plan.Line(ThickPen(DarkBlue), X1OnPlanTrace, NewTraceEnd);
    plan.Dot(Point1New, Red);
}

void NewTraceClean() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    front.Dot(Point1, 3);
    plan.Dot(Point1New, 3);
    plan.Dot(Point1, 3);
    plan.Line(Point1, Point1Foot);
    d.Line(front.Stored(Point1), plan.Stored(Point1));
    plan.Line(Point1Foot, Point1New);
    RedrawFigure();
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    front.Labels(17, Times, Regular, {{Point1, -12, -15, "1''"}});
    d.Labels(17, Times, Regular, {FreeLabel{plan.Stored(Point1) + Pt{-12, -18}, 0, 0, "1'"}});
    plan.LabelBar(17, Times, Regular, White, plan.Stored(Point1New), -10, 7, "1''");
}

void ConeInNewView() {
    d.Line(ThinPen(White), Pt{ConeAxisX, 0}, Pt{ConeAxisX, 200});
    Select(ThinPen(DarkGreen));
    plan.Line(BaseDiameterStart, BaseStartNew);
    plan.Line(BaseDiameterEnd, BaseEndNew);
    d.Line(plan.Stored(BaseCentreOnX1), Pt{ConeAxisX, BasePlanY});
    d.Line(Pt{ConeAxisX, AxisY}, Pt{ConeAxisX, BasePlanY});
    Select(ThinPen(Red));
    plan.Line(BaseCentreOnX1, ApexNew);
    d.Line(Pt{ConeAxisX, ApexFrontY}, Pt{ConeAxisX, AxisY});
    plan.Path(ThickPen(DarkBlue), {BaseStartNew, ApexNew, BaseEndNew, BaseStartNew});
}

void ConeNewViewLinks() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.Line(BaseDiameterStart, BaseStartNew);
    plan.Line(BaseDiameterEnd, BaseEndNew);
    d.Line(Pt{ConeAxisX - BaseRadius - CentreLineRunOut, BasePlanY},
           Pt{ConeAxisX + BaseRadius + CentreLineRunOut, BasePlanY});
    d.Line(Pt{ConeAxisX, BasePlanY - BaseRadius - CentreLineRunOut},
           Pt{ConeAxisX, BasePlanY + BaseRadius + CentreLineRunOut});
    d.Line(plan.Stored(BaseCentreOnX1), Pt{ConeAxisX, BasePlanY});
    d.Line(Pt{ConeAxisX, AxisY}, Pt{ConeAxisX, BasePlanY});
    plan.Line(BaseCentreOnX1, ApexNew);
    d.Line(Pt{ConeAxisX, ApexFrontY}, Pt{ConeAxisX, AxisY});
    RedrawFigure();
}

void SectionSegmentNew() { plan.Line(ThickPen(Red), Point2New, Point3New); }

void SectionEndsCarriedBack() {
    Select(ThinPen(DarkGreen));
    plan.Line(Point2New, Point2);
    plan.Line(Point3New, Point3);
    plan.Line(CentreNew, Centre);
    for (int i : {Point2New, Point3New, Point3, Point2, CentreNew, Centre})
        plan.Dots(ThinPen(Red), ColorBrush(White), {i});
    plan.LabelBar(17, Times, Regular, Black, plan.Stored(Point2New), -12, 6, "2''");
    plan.LabelBar(17, Times, Regular, Black, plan.Stored(Point3New), 8, -15, "3''");
    plan.LabelBar(17, Times, Regular, Black, plan.Stored(CentreNew), -7, 7, "O''");
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {{Point2, 2, -19, "2'"}, {Point3, 2, -18, "3'"}, {Centre, -13, 6, "O'"}});
}

void ParallelThroughCentre() {
    Select(ThinPen(DarkGreen));
    plan.Line(ParallelStartNew, ParallelStart);
    plan.Line(ParallelEndNew, ParallelEnd);
    Select(ThickPen(DarkRed));
    plan.Line(ParallelStartNew, ParallelEndNew);
    d.Circle({ConeAxisX, BasePlanY}, SectionSemiMajor(P));
    plan.Dots(ThinPen(Red), ColorBrush(White), {CentreNew});
}

void MinorAxisPlan() {
    Select(ThickPen(Red));
    plan.Line(Point2, Point3);
    plan.Line(MinorAxisStart, MinorAxisEnd);
    for (int i : {MinorAxisStart, MinorAxisEnd, Point2New, Point3New, Point3, Point2, CentreNew, Centre})
        plan.Dots(ThinPen(Red), ColorBrush(White), {i});
}

void SectionEllipsePlan() {
    Select(ThickPen(Red));
    d.PointPath(Traced.plan);
    for (int i : {MinorAxisStart, MinorAxisEnd, Point3, Point2}) plan.Dots(ThinPen(Red), ColorBrush(White), {i});
    const Pt b = plan.Stored(SemiMinorLabel), a = plan.Stored(SemiMajorLabel);
    d.Path(ThinPen(Black), {b, b + Pt{100, -60}, b + Pt{115, -60}});
    d.Path({a, a + Pt{90, 25}, a + Pt{105, 25}});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{SemiMinorLabel, 105, -80, "b"}, {SemiMajorLabel, 95, 5, "a"}});
}

void SectionPlanClean() {
    // The new projection's edge line ends on x 380 with a 2-pixel pen:
    // the clearing reaches a little past it.
    ClearUpToPage(AxisRight + 3, 0);
    RedrawFigure();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{ConeAxisX, BasePlanY}}, 2);
    LabelsOfTraces();
}

void CentreLinesTurned() {
    Select(ThinPen(White));
    TurnedCentreLines();
    RedrawFigure();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{ConeAxisX, BasePlanY}}, 2);
}

// The links from the plan's contour points to the outline generators.
void ContourLinkLines() {
    d.Line(Traced.plan[ContourRightSample], front.Stored(ContourRight));
    d.Line(Traced.plan[ContourLeftSample], front.Stored(ContourLeft));
}

void ContourPointsFront() {
    Select(ThinPen(DarkGreen));
    ContourLinkLines();
    Rings();
}

void ContourLinks() {
    Select(ThinPen(White));
    ContourLinkLines();
    RedrawFigure();
    Rings();
}

void FrontalLine1() { ShowFrontalLines(0, true); }

void FrontalLine1Erased() { EraseFrontalLines(0, true); }

void FrontalLine2() { ShowFrontalLines(2, false); }

void FrontalLine2Erased() { EraseFrontalLines(2, false); }

void FrontalLine3() { ShowFrontalLines(4, false); }

void FrontalLine3Erased() { EraseFrontalLines(4, false); }

void SectionFrontCurve() {
    Select(ThickPen(Red));
    d.PointPath(Traced.plan);
    d.PointPath(Traced.front);
    Rings();
}

void Result() {
    ClearUpToPage(AxisRight + 3, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
    FrontalTrace();
    HorizontalTrace(true);
    ConeOutline();
    Select(ThickPen(Red));
    Select(BlushBrush);
    d.Polygon(Traced.plan, PolygonOutline::NotDrawn);
    d.PointPath(Traced.plan);
    d.Polygon(Traced.front, PolygonOutline::NotDrawn);
    d.PointPath(Traced.front);
    Select(DashDotPen(Black));
    plan.Line(TurnedLine1Start, TurnedLine1End);
    GivenCentreLines();
    LabelsOfTraces();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndPlane, NewAxisX1, TracePoint1Front, TracePoint1Plan, Point1NewView, NewFrontalTrace, NewTraceClean, ConeInNewView, ConeNewViewLinks, SectionSegmentNew, SectionEndsCarriedBack, ParallelThroughCentre,
    MinorAxisPlan, SectionEllipsePlan, SectionPlanClean, CentreLinesTurned, ContourPointsFront, ContourLinks, FrontalLine1, FrontalLine1Erased, FrontalLine2, FrontalLine2Erased, FrontalLine3,
    FrontalLine3Erased, SectionFrontCurve, Result
};
// clang-format on

}  // namespace

void Illustration9_6() { RunStep(Steps); }

// Illustration 10.16: the method of auxiliary cones.  The line in which an
// oblique cone meets an oblate spheroid with a vertical axis is found with
// inclined circular cones that share the given cone's vertex S and pass
// through the parallels of the spheroid.  Each meets the base plane in a
// circle; where that circle crosses the base ellipse, the generators from S
// belong to both cones, and each meets the parallel in a point of the line.
// The steps from LevelPlaneCut to PassErased run once a plane (PassErased
// goes back to LevelPlaneCut, nine passes); when the base circle misses the
// base, LevelPlaneCut draws the whole line and the next press shows the
// finished picture alone.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"

#include <cmath>

namespace auxiliary_cones {

// ----------------------------------------------------------------- givens
// The cone: the front view's base line (design y), its vertex S'' and its
// base ellipse, whose plan centre lies on the plan's centre line.
constexpr double BasePlaneY = 290;
constexpr Pt ApexFront = {30, 15};
constexpr double BaseCentreX = 220, BaseA = 145, BaseB = 85;
constexpr double PlanCentreY = 430;
// The spheroid: its centre in the front view (its plan centre on the plan's
// centre line too) and its semi-axes.
constexpr Pt SpheroidCentre = {205, 195};
constexpr double SpheroidA = 110, SpheroidB = 85;
// The cycle's planes stand this share of the height from A'' to B'' apart,
// from A'' down.
constexpr double PlaneSpacingShare = 0.12;
// The finished line samples the height from A'' to B'' in this many planes
// for the branch through A and for the branch through B; the plan of the
// branch through A is seen up to its point ThroughASeenTo, hidden under the
// cone beyond it.
constexpr double ThroughASteps = 130, ThroughBSteps = 194;
constexpr int ThroughASeenTo = 80;
// How far the centre lines run past the outlines they cross.
constexpr double CentreLineOverhang = 5, LongOverhang = 10, ApexOverhang = 15;
// The spheroid's plan outline stands this far outside its equator.
constexpr double PlanOutlineMargin = 2;

constexpr double BaseLeftX = BaseCentreX - BaseA, BaseRightX = BaseCentreX + BaseA;
// The slope of the cone's right contour generator in the front view.
constexpr double ContourSlope = (ApexFront.y - BasePlaneY) / (ApexFront.x - BaseRightX);

PointTable<ThroughBMirror.End()> P;
State S;

double ParallelRadius(int k) { return SpheroidCentre.x - P[ParallelLeft(k)].x; }
double AuxBaseRadius(int k) { return P[AuxBaseCentre(k)].x - P[AuxBaseEdge(k)].x; }

}  // namespace auxiliary_cones

using namespace auxiliary_cones;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ----------------------------------------------------------- construction
double MirroredY(double y) { return 2 * PlanCentreY - y; }

// A level plane at the front height y: the ends of the spheroid's parallel
// in it, where the auxiliary cone's generators from S'' through the
// parallel's left end and through the spheroid's axis meet the base line,
// and the crossings of that cone's base circle with the cone's base (none
// when the plane misses the spheroid).
struct LevelCut {
    double parallelRight, parallelLeft, auxBaseEdge, auxBaseCentre;
    Crossings common;
    int Found() const { return common.count > 0 ? common.count : 0; }
};
LevelCut CutAt(double y) {
    LevelCut c{};
    const Crossings parallelEnds = LineMeetsEllipse({SpheroidCentre.x, SpheroidCentre.y}, SpheroidA, SpheroidB, {0, y},
                                                    0);
    if (parallelEnds.count == 0) return c;
    const Pt s = ApexFront;
    c.parallelRight = parallelEnds.a.x;
    c.parallelLeft = parallelEnds.b.x;
    c.auxBaseEdge = s.x + (BasePlaneY - s.y) * (c.parallelLeft - s.x) / (y - s.y);
    c.auxBaseCentre = s.x + (BasePlaneY - s.y) * (SpheroidCentre.x - s.x) / (y - s.y);
    c.common = EllipseMeetsCircle({BaseCentreX, PlanCentreY}, BaseA, BaseB, c.auxBaseCentre,
                                  c.auxBaseCentre - c.auxBaseEdge);
    return c;
}

// The point of the line on the generator from S through the base point at
// x = bx, at the height y: its x, and its plan y on the parallel of radius
// r (on the side of the plan's centre line nearer the front view).
double LineX(double y, double bx) {
    return ApexFront.x + (y - ApexFront.y) * (bx - ApexFront.x) / (BasePlaneY - ApexFront.y);
}
double LinePlanY(double x, double r) { return PlanCentreY - HalfChordAt(r, x - SpheroidCentre.x); }

// Point k of a branch of the finished line (its family and its mirror's).
void StoreRunPoint(PointFamily branch, PointFamily mirror, int k, double x, double frontY, double planY) {
    P[branch(k)] = Pt3{x, planY, frontY};
    P[mirror(k)] = Pt3{x, MirroredY(planY), frontY};
}
// Each branch keeps room for its next point and for the branch through B's
// two closing points.
constexpr int ClosingPoints = 2;
constexpr bool RoomAfter(int n) { return n + 1 + ClosingPoints < RunRoom; }

// The finished line: the branch through A from the first common point of
// each dense plane; the branch through B from the second, then the
// midpoint of the two branches' ends and the first branch's end.
void FindLine(Construction& f) {
    const Pt a = {P[PointA].x, P[PointA].z}, b = {P[PointB].x, P[PointB].z};
    const double band = b.y - a.y;
    double step = band / ThroughASteps;
    StoreRunPoint(ThroughA, ThroughAMirror, 0, a.x, a.y, PlanCentreY);
    int n = 0;
    double lastX = a.x, lastFront = a.y, lastPlan = PlanCentreY;
    for (int k = 1; RoomAfter(n); ++k) {
        const double y = a.y + k * step;
        const LevelCut c = CutAt(y);
        if (c.Found() == 0) break;
        const double x = LineX(y, c.common.a.x);
        lastX = x, lastFront = y, lastPlan = LinePlanY(x, SpheroidCentre.x - c.parallelLeft);
        StoreRunPoint(ThroughA, ThroughAMirror, ++n, lastX, lastFront, lastPlan);
    }
    f.lastThroughA = n;

    step = band / ThroughBSteps;
    StoreRunPoint(ThroughB, ThroughBMirror, 0, b.x, b.y, PlanCentreY);
    n = 0;
    double endX = b.x, endPlan = PlanCentreY, y = a.y;
    for (int k = 1; RoomAfter(n); ++k) {
        y = a.y + k * step;
        const LevelCut c = CutAt(y);
        const int found = c.Found();
        if (found == 0) break;
        if (found != 2) continue;
        endX = LineX(y, c.common.b.x);
        endPlan = LinePlanY(endX, SpheroidCentre.x - c.parallelLeft);
        StoreRunPoint(ThroughB, ThroughBMirror, ++n, endX, y, endPlan);
    }
    StoreRunPoint(ThroughB, ThroughBMirror, ++n, (endX + lastX) / 2, y - step / 2, (endPlan + lastPlan) / 2);
    StoreRunPoint(ThroughB, ThroughBMirror, ++n, lastX, lastFront, lastPlan);
    f.lastThroughB = n;
}

// The cone, A and B where its right contour generator meets the
// spheroid's outline, the plan tangents from S' to the base; then each
// plane of the cycle from A'' down until its base circle misses the base,
// and the finished line.
Construction Construct() {
    Construction f{};
    P[Apex] = {ApexFront.x, PlanCentreY, ApexFront.y};
    P[BaseCentre] = {BaseCentreX, PlanCentreY, BasePlaneY};
    P[BaseLeft] = {BaseLeftX, PlanCentreY, BasePlaneY};
    P[BaseRight] = {BaseRightX, PlanCentreY, BasePlaneY};
    const Crossings pointsAB = LineMeetsEllipse({SpheroidCentre.x, SpheroidCentre.y}, SpheroidA, SpheroidB,
                                                {ApexFront.x, ApexFront.y}, ContourSlope);
    P[PointA] = {pointsAB.a.x, PlanCentreY, pointsAB.a.y};
    P[PointB] = {pointsAB.b.x, PlanCentreY, pointsAB.b.y};
    f.slopeToA = Slope(SpheroidCentre, pointsAB.a);
    f.slopeToB = Slope(SpheroidCentre, pointsAB.b);
    const Pt baseCentre = {BaseCentreX, PlanCentreY};
    const Crossings contourTangents = EllipseTangentsFromPoint({BaseCentreX, PlanCentreY}, BaseA, BaseB,
                                                               {ApexFront.x, PlanCentreY});
    P[Tangent1] = {contourTangents.a.x, contourTangents.a.y, BasePlaneY};
    P[Tangent2] = {contourTangents.b.x, contourTangents.b.y, BasePlaneY};
    f.tangent1Slope = Slope(baseCentre, contourTangents.a);
    const Crossings spheroidOnBase = EllipseMeetsCircle({BaseCentreX, PlanCentreY}, BaseA, BaseB, SpheroidCentre.x,
                                                        SpheroidA);
    f.cross1Slope = Slope(baseCentre, spheroidOnBase.a);
    f.cross2Slope = Slope(baseCentre, spheroidOnBase.b);

    const double spacing = PlaneSpacingShare * (pointsAB.b.y - pointsAB.a.y);
    double y = pointsAB.a.y;
    int k = 0;
    for (; k < PassRoom; ++k) {
        y += spacing;
        const LevelCut c = CutAt(y);
        if (c.Found() == 0) break;
        const Pt common = c.common.a;
        P[ParallelRight(k)] = {c.parallelRight, PlanCentreY, y};
        P[ParallelLeft(k)] = {c.parallelLeft, PlanCentreY, y};
        P[AuxBaseEdge(k)] = {c.auxBaseEdge, PlanCentreY, BasePlaneY};
        P[AuxBaseCentre(k)] = {c.auxBaseCentre, PlanCentreY, BasePlaneY};
        P[Common(k)] = {common.x, common.y, BasePlaneY};
        P[CommonMirror(k)] = {common.x, MirroredY(common.y), BasePlaneY};
        const double x = LineX(y, common.x);
        const double planY = LinePlanY(x, ParallelRadius(k));
        P[LinePoint(k)] = {x, planY, y};
        P[LinePointMirror(k)] = {x, MirroredY(planY), y};
    }
    f.passes = k;
    FindLine(f);
    return f;
}
}  // namespace

const Construction auxiliary_cones::Built = Construct();

namespace {

// ---------------------------------------------------------------- drawing
// The six labels, each at its own offset from its point.
enum LabelSet { VertexLabels = 1 << 0, FrontLabels = 1 << 1, PlanLabels = 1 << 2 };
void LabelsOfSet(int set) {
    LabelFont(19, Times, Italic);
    if (set & VertexLabels) {
        front.Label(front.Stored(Apex), -18, -12, "S''");
        plan.Label(plan.Stored(Apex), -7, 7, "S'");
    }
    if (set & FrontLabels) {
        front.Label(front.Stored(PointA), -2, -23, "A''");
        front.Label(front.Stored(PointB), 10, -12, "B''");
    }
    if (set & PlanLabels) {
        plan.Label(plan.Stored(PointA), 3, 3, "A'");
        plan.Label(plan.Stored(PointB), -10, 3, "B'");
    }
    ReleaseFont();
}

void EndPoints() {
    front.Dot(PointA, Red);
    front.Dot(PointB, Red);
    plan.Dot(PointA, Red);
    plan.Dot(PointB, Red);
}

void EndLinks() {
    LineBetweenViews(front, PointA, plan, PointA);
    LineBetweenViews(front, PointB, plan, PointB);
}

// Points from..to of a run of the finished line, through the view, in the
// pen in force.
void RunPiece(const View& view, PointFamily run, int from, int to) {
    if (to <= from) return;
    std::array<Pt, RunRoom> points{};
    for (int k = from; k <= to; ++k) points[k - from] = view.Stored(run(k));
    view.Path(points.data(), to - from + 1);
}

void FinishedLine() {
    const int lastA = Built.lastThroughA, lastB = Built.lastThroughB;
    const int seenTo = lastA < ThroughASeenTo ? lastA : ThroughASeenTo;
    Select(ThickPen(DarkBlue));
    RunPiece(front, ThroughA, 0, lastA);
    RunPiece(plan, ThroughA, 0, seenTo);
    RunPiece(plan, ThroughAMirror, 0, seenTo);
    Select(DashedPen(Blue));
    RunPiece(plan, ThroughA, seenTo, lastA);
    RunPiece(plan, ThroughAMirror, seenTo, lastA);

    Select(ThickPen(DarkBlue));
    RunPiece(front, ThroughB, 0, lastB);
    Select(DashedPen(Blue));
    RunPiece(plan, ThroughB, 0, lastB);
    RunPiece(plan, ThroughBMirror, 0, lastB);

    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const View* v : {&front, &plan}) v->Dots({PointA}, 3);
    for (const View* v : {&front, &plan}) v->Dots({PointB}, 3);
    LabelsOfSet(VertexLabels | FrontLabels | PlanLabels);
}

const TextLine Markers[] = {
    {450, 160, "1)"},
    {450, 205, "2)"},
};
const TextLine Page[] = {
    {465, 15, "Линию пересечения конуса общего вида"},
    {450, 35, "с  поверхностью  вращения  строят  с"},
    {450, 55, "помощью  наклонных  круговых  кону-"},
    {450, 75, "сов-посредников.  Их  вершины  сов-"},
    {450, 95, "падают  с  вершиной  данного  конуса,"},
    {450, 115, "а  направляющими  служат  паралле-"},
    {450, 135, "ли  поверхности  вращения."},
    {470, 160, "По  параллели  находят  основание"},
    {450, 180, "вспомогательного  конуса."},
    {470, 205, "Находят  образующие  конуса,  на"},
    {450, 225, "которых  лежат  точки  линии  пере-"},
    {450, 245, "сечения  поверхностей."},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page,
                               .setsTextFontHeight = true,
                               .heading = Markers,
                               .headingColour = BlueText};
MORLIN_PAGE("10.16", Page1);

void DrawFigure() {
    const Pt spheroidPlan = {SpheroidCentre.x, PlanCentreY};
    Select(ThinPen(Black));
    front.LineAcross(BasePlaneY);
    Select(AxisPen);
    plan.Line(Pt{ApexFront.x - ApexOverhang, PlanCentreY}, Pt{BaseRightX + CentreLineOverhang, PlanCentreY});
    plan.Line(Pt{SpheroidCentre.x, PlanCentreY - SpheroidA - CentreLineOverhang},
              Pt{SpheroidCentre.x, PlanCentreY + SpheroidA + LongOverhang});
    plan.Line(Pt{BaseCentreX, PlanCentreY - BaseB - CentreLineOverhang},
              Pt{BaseCentreX, PlanCentreY + BaseB + CentreLineOverhang});
    front.Line(Pt{SpheroidCentre.x - SpheroidA - LongOverhang, SpheroidCentre.y},
               Pt{SpheroidCentre.x + SpheroidA, SpheroidCentre.y});
    front.Line(Pt{SpheroidCentre.x, SpheroidCentre.y - SpheroidB - CentreLineOverhang},
               Pt{SpheroidCentre.x, SpheroidCentre.y + SpheroidB + LongOverhang});
    front.Line(Apex, BaseCentre);
    // Hidden: the right generator inside the spheroid, the base under the
    // spheroid and the cone, the spheroid's outline behind the cone.
    Select(DashedPen(Blue));
    front.Line(PointA, PointB);
    plan.Ellipse(plan.Stored(BaseCentre), BaseA, BaseB);
    front.Arc(SpheroidCentre, SpheroidA, SpheroidB, Built.slopeToA, Built.slopeToB, FirstToSecond);
    Select(ThickPen(DarkBlue));
    front.Line(BaseLeft, Apex);
    front.Line(BaseLeft, BaseRight);
    front.Line(Apex, PointA);
    front.Line(PointB, BaseRight);
    const Pt base = plan.Stored(BaseCentre);
    plan.Arc(base, BaseA, BaseB, Built.cross1Slope, Built.tangent1Slope, FirstToFirst);
    plan.Arc(base, BaseA, BaseB, -Built.tangent1Slope, -Built.cross1Slope, SecondToSecond);
    plan.Arc(base, BaseA, BaseB, -Built.cross2Slope, Built.cross2Slope, SecondToFirst);
    plan.Line(Apex, Tangent1);
    plan.Line(Apex, Tangent2);
    front.Arc(SpheroidCentre, SpheroidA, SpheroidB, Built.slopeToB, Built.slopeToA, SecondToFirst);
    plan.Circle(spheroidPlan, SpheroidA + PlanOutlineMargin);
}

}  // namespace

void Text10_16Page1() { PrintPage(Page1); }

namespace {

// ------------------------------------------------------------------ steps
void GivenConeAndSpheroid() {
    SetCaption("10.16  Метод  конусов");
    DrawFigure();
    SelectTextColour(BlackText);
    LabelsOfSet(VertexLabels);
    Text10_16Page1();
}

void EndPointsFront() {
    front.Dot(PointA, Red);
    front.Dot(PointB, Red);
    LabelsOfSet(FrontLabels);
}

void EndPointsPlan() {
    Select(ThinPen(DarkGreen));
    EndLinks();
    EndPoints();
    LabelsOfSet(PlanLabels);
}

void EndLinksErased() {
    Select(ThinPen(White));
    EndLinks();
    EndPoints();
    S = State{};
}

void FinishedPictureAlone();

void LevelPlaneCut() {
    ++S.pass;
    if (S.pass >= Built.passes) {
        // The base circle misses the base: the whole line, now.
        GoToStep(FinishedPictureAlone);
        FinishedLine();
        return;
    }
    const int k = S.pass;
    Select(ThinPen(DarkGreen));
    LineBetweenViews(front, ParallelRight(k), plan, ParallelRight(k));
    Select(ThickPen(Teal));
    front.Line(ParallelRight(k), ParallelLeft(k));
    plan.Circle(Pt{SpheroidCentre.x, PlanCentreY}, ParallelRadius(k));
}

void AuxiliaryConeFront() {
    const int k = S.pass;
    front.Line(Apex, AuxBaseEdge(k));
    Select(AxisPen);
    front.Line(Apex, AuxBaseCentre(k));
    plan.Line(Apex, AuxBaseCentre(k));
    front.Dots(ThinPen(Red), ColorBrush(White),
               {front.Stored(ParallelLeft(k)), Pt{SpheroidCentre.x, P[ParallelLeft(k)].z}, front.Stored(AuxBaseEdge(k)),
                front.Stored(AuxBaseCentre(k))});
}

void AuxiliaryBaseCircle() {
    const int k = S.pass;
    Select(ThinPen(DarkGreen));
    LineBetweenViews(front, AuxBaseCentre(k), plan, AuxBaseCentre(k));
    LineBetweenViews(front, AuxBaseEdge(k), plan, AuxBaseEdge(k));
    Select(ThickPen(Teal));
    plan.Arc(plan.Stored(AuxBaseCentre(k)), AuxBaseRadius(k), -UprightSlope, UprightSlope, FirstToFirst);
    plan.Dots(ThinPen(Red), ColorBrush(White), {AuxBaseCentre(k), AuxBaseEdge(k)});
    LabelFont(19, Times, Italic);
    plan.Label(plan.Stored(AuxBaseCentre(k)), 6, 3, "K'");
    ReleaseFont();
}

void BasesCross() { plan.Dots(ThinPen(Red), ColorBrush(White), {Common(S.pass), CommonMirror(S.pass)}); }

void CommonBasePointsFront() {
    const int k = S.pass;
    if (k > 0) {
        Select(ThinPen(DarkGreen));
        LineBetweenViews(plan, CommonMirror(k), front, CommonMirror(k));
    }
    front.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(Common(k)), plan.Stored(CommonMirror(k))});
}

void CommonGeneratorFront() {
    front.Line(ThickPen(Teal), Common(S.pass), Apex);
    front.Dots(ThinPen(Red), ColorBrush(White), {Common(S.pass)});
}

void LinePointFront() { front.Dots(ThinPen(Red), ColorBrush(Red), {LinePoint(S.pass)}); }

void LinePointPlan() {
    const int k = S.pass;
    Select(ThinPen(DarkGreen));
    LineBetweenViews(front, LinePoint(k), plan, LinePointMirror(k));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {LinePoint(k)});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {LinePointMirror(k)});
}

void PassErased() {
    ClearScreen();
    Text10_16Page1();
    DrawFigure();
    EndPoints();
    for (int k = 0; k <= S.pass; ++k) {
        front.Dots(ThinPen(Red), ColorBrush(Red), {LinePoint(k)}, 2);
        plan.Dots(ThinPen(Red), ColorBrush(Red), {LinePoint(k)}, 2);
        plan.Dots(ThinPen(Red), ColorBrush(Red), {LinePointMirror(k)}, 2);
    }
    LabelsOfSet(VertexLabels | FrontLabels);
    S.finishedShown = false;
    GoToStep(LevelPlaneCut);
}

void FinishedPictureAlone() {
    // The finished picture once more, alone on a clear screen.
    if (!S.finishedShown) {
        S.finishedShown = true;
        ClearScreen();
        Text10_16Page1();
        DrawFigure();
        FinishedLine();
        HoldStep();
    }
}

// PassErased always goes back to LevelPlaneCut, so no press reaches the
// entry after it; LevelPlaneCut's last plane goes on to the finished
// picture.
// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndSpheroid, EndPointsFront, EndPointsPlan, EndLinksErased, LevelPlaneCut, AuxiliaryConeFront,
    AuxiliaryBaseCircle, BasesCross, CommonBasePointsFront, CommonGeneratorFront, LinePointFront, LinePointPlan,
    PassErased, nullptr, FinishedPictureAlone
};
// clang-format on

}  // namespace

void Illustration10_16() { RunStep(Steps); }

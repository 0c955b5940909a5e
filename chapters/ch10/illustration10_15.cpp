// Illustration 10.15: the method of auxiliary cylinders.  The line in which
// an oblique cylinder with elliptic bases meets a spheroid with a vertical
// axis is found with inclined circular cylinders whose generators run
// parallel to the given cylinder's and which pass through the parallels of
// the spheroid.  Each one stands on the plane of the lower base, so it
// meets the given cylinder along the generators that start where the two
// bases cross; where such a generator meets the parallel lies a point of the
// line.  One pass of nine presses per plane, then the whole line.
// The steps from LevelPlaneTrace to PassErased run once a plane (PassErased
// goes back to LevelPlaneTrace while the next plane lies above B'', eight
// passes); a plane whose auxiliary base misses the lower base goes from
// LevelPlaneTrace on to the whole line, FinalCurve.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace auxiliary_cylinders {

// ----------------------------------------------------------------- givens
// The cylinder: the centres of its upper and lower bases in the front view
// (the lower on the base line), the plan's axis through both plan centres,
// the semi-axes of its elliptic bases.
constexpr Pt UpperBaseCentre = {100, 10}, LowerBaseCentre = {325, 305};
constexpr double PlanAxisY = 435;
constexpr double BaseA = 80, BaseB = 100;
// The spheroid: its centre in the front view (its plan centre on the plan's
// axis) and its semi-axes.
constexpr Pt SpheroidCentre = {275, 150};
constexpr double SpheroidA = 90, SpheroidB = 130;
// The cycle's planes stand this share of the height from A'' to B'' apart,
// from A'' down; the finished line divides that height into LineDivisions.
constexpr double PlaneSpacingShare = 0.12;
constexpr int LineDivisions = 100;
// The plan of the finished line is hidden from its point HiddenFromEnd
// before B on, drawn dashed in pieces (counted back from B) with blanks
// where it passes under the cylinder's outline.
constexpr int HiddenFromEnd = 40;
constexpr int HiddenPieces[][2] = {{40, 16}, {13, 6}, {5, 3}, {2, 0}};
// How far the centre lines run past the outlines they cross.
constexpr double ShortOverhang = 5, LongOverhang = 10;

constexpr double UpperBaseLeft = UpperBaseCentre.x - BaseA, UpperBaseRight = UpperBaseCentre.x + BaseA;
constexpr double LowerBaseLeft = LowerBaseCentre.x - BaseA, LowerBaseRight = LowerBaseCentre.x + BaseA;
// The slope of the cylinder's generators in the front view.
constexpr double GeneratorSlope = (UpperBaseCentre.y - LowerBaseCentre.y) / (UpperBaseLeft - LowerBaseLeft);
constexpr double BaseLineY = LowerBaseCentre.y;

PointTable<LinePoint.End()> P;
State S;

double AuxBaseX(int k) { return (P[ShadowRight(k)].x + P[ShadowLeft(k)].x) / 2; }
double AuxBaseRadius(int k) { return std::fabs(P[ParallelLeft(k)].x - P[ParallelRight(k)].x) / 2; }

}  // namespace auxiliary_cylinders

using namespace auxiliary_cylinders;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ----------------------------------------------------------- construction
double MirroredY(double y) { return 2 * PlanAxisY - y; }
// A point's plan mirrored about the plan's axis.
Pt PlanMirror(int i) { return {P[i].x, MirroredY(P[i].y)}; }

// The spheroid's parallel at the height y, carried along the generators:
// its ends, where the generators through them cross the top of the figure
// (y = 0) and the lower base's plane; the base circle of the auxiliary
// cylinder there (its centre and radius); and that circle's crossings with
// the lower base.
struct ParallelCut {
    double right, left, topRight, topLeft, shadowRight, shadowLeft, auxBaseX, auxBaseRadius;
    Crossings common;
};
ParallelCut ParallelAt(double y) {
    ParallelCut c{};
    const Crossings parallelEnds = LineMeetsEllipse({SpheroidCentre.x, SpheroidCentre.y}, SpheroidA, SpheroidB, {0, y},
                                                    0);
    c.right = parallelEnds.a.x;
    c.left = parallelEnds.b.x;
    c.topRight = c.right - y / GeneratorSlope;
    c.topLeft = c.left - y / GeneratorSlope;
    c.shadowRight = c.right + (BaseLineY - y) / GeneratorSlope;
    c.shadowLeft = c.left + (BaseLineY - y) / GeneratorSlope;
    c.auxBaseX = (c.shadowRight + c.shadowLeft) / 2;
    c.auxBaseRadius = std::fabs(c.left - c.right) / 2;
    c.common = EllipseMeetsCircle({LowerBaseCentre.x, PlanAxisY}, BaseA, BaseB, c.auxBaseX, c.auxBaseRadius);
    return c;
}
// The x on the generator from the lower base's point at x = bx, at the
// height y.
double GeneratorX(double bx, double y) { return bx + (y - BaseLineY) / GeneratorSlope; }

void StoreRunPoint(LineRuns& r, int k, double x, double frontY, double planY) {
    r.front[k] = {x, frontY};
    r.upper[k] = {x, planY};
    r.lower[k] = {x, MirroredY(planY)};
}

// The finished line: planes from A'' down to B'', while the auxiliary base
// still meets the lower base; the runs have room for no more than the
// divisions.
void FindLine(LineRuns& r, Pt a, Pt b) {
    const double spacing = (b.y - a.y) / LineDivisions;
    StoreRunPoint(r, 0, a.x, a.y, PlanAxisY);
    int n = 1;
    for (; n <= LineDivisions && n < RunRoom - 1; ++n) {
        const double y = a.y + n * spacing;
        const ParallelCut c = ParallelAt(y);
        if (c.common.count == 0) break;
        StoreRunPoint(r, n, GeneratorX(c.common.a.x, y), y, c.common.a.y);
    }
    StoreRunPoint(r, n, b.x, b.y, PlanAxisY);
    r.last = n;
}


// A and B on the cylinder's right contour generator; each plane of the
// cycle from A'' down while it lies above B'' and its auxiliary base meets
// the lower base; the finished line.
Construction Construct() {
    Construction f{};
    const Crossings pointsAB = LineMeetsEllipse({SpheroidCentre.x, SpheroidCentre.y}, SpheroidA, SpheroidB,
                                                {UpperBaseRight, UpperBaseCentre.y}, GeneratorSlope);
    const Pt a = pointsAB.a, b = pointsAB.b;
    P[PointA] = {a.x, PlanAxisY, a.y};
    P[PointB] = {b.x, PlanAxisY, b.y};
    f.slopeToB = Slope(SpheroidCentre, b);
    f.slopeToA = Slope(SpheroidCentre, a);

    const double spacing = PlaneSpacingShare * (b.y - a.y);
    double y = a.y + spacing;
    f.passes = PassRoom;
    for (int k = 0; k < PassRoom; ++k) {
        f.planes = k + 1;
        const ParallelCut c = ParallelAt(y);
        f.commonPoints[k] = c.common.count;
        if (c.common.count <= 0) {
            f.commonPoints[k] = 0;
            f.passes = k;
            break;
        }
        P[ParallelRight(k)] = {c.right, PlanAxisY, y};
        P[ParallelLeft(k)] = {c.left, PlanAxisY, y};
        P[OutlineTopRight(k)] = {c.topRight, PlanAxisY, 0};
        P[OutlineTopLeft(k)] = {c.topLeft, PlanAxisY, 0};
        P[ShadowRight(k)] = {c.shadowRight, PlanAxisY, BaseLineY};
        P[ShadowLeft(k)] = {c.shadowLeft, PlanAxisY, BaseLineY};
        const Pt common = c.common.a;
        P[Common1(k)] = {common.x, common.y, BaseLineY};
        if (c.common.count == 2) P[Common2(k)] = {c.common.b.x, c.common.b.y, BaseLineY};
        P[GeneratorTop(k)] = {common.x - BaseLineY / GeneratorSlope, common.y, 0};
        P[LinePoint(k)] = {GeneratorX(common.x, y), common.y, y};
        if (!(b.y - spacing > y)) {
            f.passes = k + 1;
            break;
        }
        y += spacing;
    }
    FindLine(f.line, a, b);
    return f;
}

}  // namespace

const Construction auxiliary_cylinders::Built = Construct();

namespace {

// ---------------------------------------------------------------- drawing
void FrontLabelsOfAandB() {
    LabelFont(20, Times, Italic);
    front.Label(front.Stored(PointA), 11, -7, "A''");
    front.Label(front.Stored(PointB), 11, -7, "B''");
    ReleaseFont();
}
void PlanLabelsOfAandB() {
    LabelFont(20, Times, Italic);
    plan.Label(plan.Stored(PointA), 6, 2, "A'");
    plan.Label(plan.Stored(PointB), -19, 2, "B'");
    ReleaseFont();
}

void EndPoints(bool withPlan) {
    front.Dot(PointA, Red);
    front.Dot(PointB, Red);
    if (!withPlan) return;
    plan.Dot(PointA, Red);
    plan.Dot(PointB, Red);
}

void EndLinks() {
    LineBetweenViews(front, PointA, plan, PointA);
    LineBetweenViews(front, PointB, plan, PointB);
}

// The steps from LevelPlaneTrace to LinePointPlan draw these for pass k;
// PassErased draws them again in white.
void PlaneTrace(int k) { front.Line(ParallelRight(k), ParallelLeft(k)); }
void AuxiliaryOutlines(int k) {
    front.Line(OutlineTopRight(k), ShadowRight(k));
    front.Line(OutlineTopLeft(k), ShadowLeft(k));
}
void AuxiliaryLinks(int k) {
    LineBetweenViews(front, ShadowRight(k), plan, ShadowRight(k));
    LineBetweenViews(front, ShadowLeft(k), plan, ShadowLeft(k));
}
void AuxiliaryBase(int k) { plan.Ellipse({AuxBaseX(k), PlanAxisY}, AuxBaseRadius(k), AuxBaseRadius(k)); }
bool HasSecondCommon(int k) { return Built.commonPoints[k] == 2; }
void BasePointMarks(int k) {
    plan.Dots(ThinPen(Red), ColorBrush(White), {plan.Stored(Common1(k)), PlanMirror(Common1(k))});
    if (HasSecondCommon(k))
        plan.Dots(ThinPen(Red), ColorBrush(White), {plan.Stored(Common2(k)), PlanMirror(Common2(k))});
}
void BasePointLinks(int k) {
    LineBetweenViews(plan, Common1(k), front, Common1(k));
    if (HasSecondCommon(k)) LineBetweenViews(plan, Common2(k), front, Common2(k));
}
void FrontGenerator(int k) { front.Line(Common1(k), GeneratorTop(k)); }
void PlanGenerator(int k) { plan.Line(Common1(k), LinePoint(k)); }
void LinePointLink(int k) { LineBetweenViews(front, LinePoint(k), plan, LinePoint(k)); }

void EraseOnePass(int k) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PlanGenerator(k);
    LinePointLink(k);
    FrontGenerator(k);
    AuxiliaryLinks(k);
    AuxiliaryBase(k);
    AuxiliaryOutlines(k);
    PlaneTrace(k);
    BasePointLinks(k);
    for (int i : {Common1(k), Common2(k)}) {
        if (i == Common2(k) && !HasSecondCommon(k)) continue;
        plan.Dots({i}, 3);
        plan.Dots({PlanMirror(i)}, 3);
    }
    front.Dots({Common1(k)}, 3);
}

// The run's points from..to in the current pen.
void RunPiece(const std::array<Pt, RunRoom>& run, int from, int to) { plan.Path(&run[from], to - from + 1); }

// The page: its first line, the method, and two items whose first lines
// leave room for the blue markers.
// clang-format off
const TextLine Page1Lines[] = {
    {485, 15, "Линию пересечения общего цилиндра"},
    {470, 35, "с  поверхностью  вращения  находят"},
    {470, 55, "с  помощью  наклонных  круговых  ци-"},
    {470, 75, "линдров-посредников.  Их  образую-"},
    {470, 95, "щие  параллельны  образующим  дан-"},
    {470, 115, "ного  цилиндра,  а  проходят  они  че-"},
    {470, 135, "рез  параллели  поверхности  вращения."},
    {470, 160, "    По  параллели  и  направлению", LineOpens::AfterMarker},
    {470, 180, "образующих  строят  основание  ци-"},
    {470, 200, "линдра-посредника."},
};
// clang-format on
// Item 2, at the foot of the column, below the horizontal view: higher up,
// every pass's auxiliary cylinder crosses the column, its outlines in the
// frontal view, its links and base circle in the horizontal one.  The end
// of every pass prints it again as the second page.
const TextLine Item2Lines[] = {
    {470, 530, "    Находят  образующие  цилиндра,  на", LineOpens::AfterMarker},
    {470, 550, "которых  лежат  точки  линии  пе-"},
    {470, 570, "ресечения  поверхностей."},
};
const TextLine Item1Marker[] = {{470, 160, "1)"}};
const TextLine Item2Marker[] = {{470, 530, "2)"}};
const PageBlock Page1Runs[] = {
    {PageBody, BlackText, Item2Lines},
    {PageBody, BlueText, Item1Marker},
    {PageBody, BlueText, Item2Marker},
};
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = Page1Lines, .blocks = Page1Runs};
MORLIN_PAGE("10.15", Page1);

const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Item2Lines,
                               .heading = Item2Marker,
                               .headingColour = BlueText};
MORLIN_PAGE("10.15", Page2);

void DrawFigure() {
    Select(ThinPen(Black));
    front.LineAcross(BaseLineY);
    // Centre lines and axes.
    Select(AxisPen);
    plan.Line(Pt{UpperBaseLeft - LongOverhang, PlanAxisY}, Pt{LowerBaseRight + LongOverhang, PlanAxisY});
    for (double x : {SpheroidCentre.x, LowerBaseCentre.x, UpperBaseCentre.x})
        plan.Line(Pt{x, PlanAxisY - BaseB - ShortOverhang}, Pt{x, PlanAxisY + BaseB + LongOverhang});
    front.Line(Pt{SpheroidCentre.x - SpheroidA - LongOverhang, SpheroidCentre.y},
               Pt{SpheroidCentre.x + SpheroidA + ShortOverhang, SpheroidCentre.y});
    front.Line(Pt{SpheroidCentre.x, SpheroidCentre.y - SpheroidB - ShortOverhang},
               Pt{SpheroidCentre.x, SpheroidCentre.y + SpheroidB + LongOverhang});
    front.Line(UpperBaseCentre, LowerBaseCentre);
    // The cylinder's front outline; the right generator is hidden inside
    // the spheroid.
    Select(ThickPen(DarkBlue));
    front.Line(Pt{LowerBaseLeft, BaseLineY}, Pt{UpperBaseLeft, UpperBaseCentre.y});
    front.Line(Pt{UpperBaseLeft, UpperBaseCentre.y}, Pt{UpperBaseRight, UpperBaseCentre.y});
    front.Line(Pt{UpperBaseRight, UpperBaseCentre.y}, front.Stored(PointA));
    front.Line(front.Stored(PointB), Pt{LowerBaseRight, BaseLineY});
    Select(DashedPen(Blue));
    front.Line(PointA, PointB);
    front.Arc(SpheroidCentre, SpheroidA, SpheroidB, Built.slopeToA, Built.slopeToB, FirstToSecond);
    Select(ThickPen(DarkBlue));
    front.Line(Pt{LowerBaseLeft, BaseLineY}, Pt{LowerBaseRight, BaseLineY});
    front.Arc(SpheroidCentre, SpheroidA, SpheroidB, Built.slopeToB, Built.slopeToA, SecondToFirst);
    // The plan.
    plan.Ellipse({UpperBaseCentre.x, PlanAxisY}, BaseA, BaseB);
    plan.Line(Pt{UpperBaseCentre.x, PlanAxisY - BaseB}, Pt{LowerBaseCentre.x, PlanAxisY - BaseB});
    plan.Line(Pt{UpperBaseCentre.x, PlanAxisY + BaseB}, Pt{LowerBaseCentre.x, PlanAxisY + BaseB});
    plan.Ellipse({SpheroidCentre.x, PlanAxisY}, SpheroidA, SpheroidA);
    const Pt base = {LowerBaseCentre.x, PlanAxisY}, baseFront = {LowerBaseCentre.x, PlanAxisY + BaseB},
             baseRear = {LowerBaseCentre.x, PlanAxisY - BaseB};
    plan.Arc(base, BaseA, BaseB, baseFront, baseRear);
    Select(DashedPen(Blue));
    plan.Arc(base, BaseA, BaseB, baseRear, baseFront);
}

}  // namespace

void Text10_15Page1() { PrintPage(Page1); }

// Item 2 again, where the passes' white lines crossed it.
void Text10_15Page2() { PrintPage(Page2); }

namespace {

// ------------------------------------------------------------------ steps
void GivenCylinderAndSpheroid() {
    SetCaption("10.15  Метод  цилиндров");
    DrawFigure();
    Text10_15Page1();
}

void EndPointsFront() {
    EndPoints(false);
    SelectTextColour(BlackText);
    FrontLabelsOfAandB();
}

void EndPointsPlan() {
    Select(ThinPen(DarkGreen));
    EndLinks();
    EndPoints(true);
    PlanLabelsOfAandB();
}

void EndLinksErased() {
    Select(ThinPen(White));
    EndLinks();
    EndPoints(true);
    S = State{};
}

// The whole line, solid in the front view; in the plan seen up to
// HiddenFromEnd points before B, hidden beyond.
void FinalCurve() {
    const LineRuns& r = Built.line;
    const int n = r.last;
    Select(ThickPen(DarkBlue));
    RunPiece(r.front, 0, n);
    const int dashFrom = n > HiddenFromEnd ? n - HiddenFromEnd : 0;
    RunPiece(r.upper, 0, dashFrom);
    RunPiece(r.lower, 0, dashFrom);
    Select(DashedPen(Blue));
    if (n > HiddenFromEnd) {
        for (const auto& p : HiddenPieces) {
            RunPiece(r.upper, n - p[0], n - p[1]);
            RunPiece(r.lower, n - p[0], n - p[1]);
        }
    }
    Select(ColorBrush(White));
    for (int k = 0; k < Built.passes; ++k) {
        plan.Dots({LinePoint(k)}, 3);
        plan.Dots({PlanMirror(LinePoint(k))}, 3);
        front.Dots({LinePoint(k)}, 3);
    }
    for (const View* v : {&front, &plan}) v->Dots({PointA}, 3);
    for (const View* v : {&front, &plan}) v->Dots({PointB}, 3);
    FrontLabelsOfAandB();
    PlanLabelsOfAandB();
}

void LevelPlaneTrace() {
    if (S.pass >= Built.passes) {
        // No common base point: the cycle is over, the next press draws
        // the whole line.
        GoToStep(FinalCurve);
        return;
    }
    Select(ThickPen(Teal));
    PlaneTrace(S.pass);
}

void AuxiliaryCylinderOutlines() {
    Select(ThickPen(Magenta));
    AuxiliaryOutlines(S.pass);
}

void AuxiliaryCylinderBase() {
    Select(ThinPen(DarkGreen));
    AuxiliaryLinks(S.pass);
    Select(ThickPen(Magenta));
    AuxiliaryBase(S.pass);
}

void BasesCross() { BasePointMarks(S.pass); }

void BasePointsFront() {
    Select(ThinPen(DarkGreen));
    BasePointLinks(S.pass);
    BasePointMarks(S.pass);
    front.Dots(ThinPen(Red), ColorBrush(White), {Common1(S.pass)});
}

void GeneratorFront() {
    Select(ThinPen(Magenta));
    FrontGenerator(S.pass);
    front.Dots(ThinPen(Red), ColorBrush(White), {Common1(S.pass)});
}

void LinePointFront() { front.Dot(LinePoint(S.pass), Red); }

void LinePointPlan() {
    const int k = S.pass;
    Select(ThinPen(Magenta));
    PlanGenerator(k);
    Select(ThinPen(DarkGreen));
    LinePointLink(k);
    plan.Dot(LinePoint(k), Red);
    front.Dot(LinePoint(k), Red);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Common1(k)});
}

void PassErased() {
    EraseOnePass(S.pass);
    DrawFigure();
    // The white lines of the pass may cross the end points and their
    // labels: both come back with the figure.
    EndPoints(true);
    FrontLabelsOfAandB();
    PlanLabelsOfAandB();
    for (int k = 0; k <= S.pass; ++k) {
        plan.Dot(LinePoint(k), Red);
        front.Dot(LinePoint(k), Red);
    }
    Text10_15Page2();
    if (S.pass + 1 < Built.planes) {
        ++S.pass;
        GoToStep(LevelPlaneTrace);
    }
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCylinderAndSpheroid, EndPointsFront, EndPointsPlan, EndLinksErased, LevelPlaneTrace, AuxiliaryCylinderOutlines,
    AuxiliaryCylinderBase, BasesCross, BasePointsFront, GeneratorFront, LinePointFront, LinePointPlan,
    PassErased, FinalCurve
};
// clang-format on

}  // namespace

void Illustration10_15() { RunStep(Steps); }

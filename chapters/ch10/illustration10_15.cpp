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
//
// All values are design units; every drawing call scales them.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace ill10_15 {
// The cylinder: the centres of its upper and lower bases in the front view,
// and the plan's axis y.
Pt UpperBaseCentre{}, LowerBaseCentre{};
double PlanAxisY = 0;
// The spheroid's centre and semi-axes in the front view; A and B, where the
// cylinder's contour generators meet its outline, and the slopes to them
// from its centre.
Pt SpheroidCentre{};
double SpheroidA = 0, SpheroidB = 0;
Pt PointA{}, PointB{};
double SlopeToA = 0, SlopeToB = 0;
// The plane shown last (its level and the spacing of the levels), the base
// of its auxiliary cylinder on the lower plane, the number of points where
// that base meets the cylinder's, and the index of the last point found.
double PlaneY = 0, PlaneSpacing = 0, AuxBaseX = 0, AuxBaseRadius = 0;
int CommonPoints = 0, LastCurvePoint = 0;
std::array<Pt, RunRoom> FrontRun, UpperRun, LowerRun;
PointTable<PointCount> P;
}  // namespace ill10_15

using namespace ill10_15;

namespace {

const View d(DesignUnits, P, Projection::Plan);

void PrepareFigure();
void DrawFigure();

double BaseA = 0, BaseB = 0;
double UpperBaseLeft = 0, UpperBaseRight = 0, LowerBaseLeft = 0, LowerBaseRight = 0, GeneratorSlope = 0;

double MirroredY(double y) { return 2 * PlanAxisY - y; }

void FrontLabelsOfAandB() {
    LabelFont(20, Times, Italic);
    d.Label(PointA, 11, -7, "A''");
    d.Label(PointB, 11, -7, "B''");
    ReleaseFont();
}
void PlanLabelsOfAandB() {
    LabelFont(20, Times, Italic);
    d.Label({PointA.x, PlanAxisY}, 6, 2, "A'");
    d.Label({PointB.x, PlanAxisY}, -19, 2, "B'");
    ReleaseFont();
}

void EndPoints(bool plan) {
    d.RedDot(PointA);
    d.RedDot(PointB);
    if (!plan) return;
    d.RedDot({PointA.x, PlanAxisY});
    d.RedDot({PointB.x, PlanAxisY});
}

void EndLinks() {
    d.Line(PointA, Pt{PointA.x, PlanAxisY});
    d.Line(PointB, Pt{PointB.x, PlanAxisY});
}

// The parallel of the spheroid at the height y, carried along the
// generators: its ends (ParallelRight, ParallelLeft), their shadows on the
// lower and the upper plane, and the base circle of the auxiliary cylinder.
void ParallelAt(double y) {
    const Crossings parallelEnds = IntersectLineEllipse(SpheroidCentre.x, SpheroidCentre.y, SpheroidA, SpheroidB, 0, y,
                                                        0);
    P[ParallelRight].x = parallelEnds.a.x;
    P[ParallelLeft].x = parallelEnds.b.x;
    P[ShadowRight].y = P[ParallelRight].x - y / GeneratorSlope;
    P[ShadowLeft].y = P[ParallelLeft].x - y / GeneratorSlope;
    P[ShadowRight].x = P[ParallelRight].x + (LowerBaseCentre.y - y) / GeneratorSlope;
    P[ShadowLeft].x = P[ParallelLeft].x + (LowerBaseCentre.y - y) / GeneratorSlope;
    AuxBaseX = (P[ShadowRight].x + P[ShadowLeft].x) / 2;
    AuxBaseRadius = std::fabs(P[ParallelLeft].x - P[ParallelRight].x) / 2;
}

// Steps 4-11 draw these; the end of a pass draws them again in white.
void PlaneTrace() { d.Line(Pt{P[ParallelRight].x, PlaneY}, Pt{P[ParallelLeft].x, PlaneY}); }
void AuxiliaryOutlines() {
    d.Line(Pt{P[ShadowRight].y, 0}, Pt{P[ShadowRight].x, LowerBaseCentre.y});
    d.Line(Pt{P[ShadowLeft].y, 0}, Pt{P[ShadowLeft].x, LowerBaseCentre.y});
}
void AuxiliaryLinks() {
    d.Line(Pt{P[ShadowRight].x, LowerBaseCentre.y}, Pt{P[ShadowRight].x, PlanAxisY});
    d.Line(Pt{P[ShadowLeft].x, LowerBaseCentre.y}, Pt{P[ShadowLeft].x, PlanAxisY});
}
void AuxiliaryBase() { d.EllipseOutline({AuxBaseX, PlanAxisY}, AuxBaseRadius, AuxBaseRadius); }
void BasePointMarks() {
    d.Dots(ThinPen(Red), ColorBrush(White),
           {Pt{P[Common1].x, P[Common1].y}, Pt{P[Common1].x, MirroredY(P[Common1].y)}});
    if (CommonPoints == 2) {
        d.Dots(ThinPen(Red), ColorBrush(White),
               {Pt{P[Common2].x, P[Common2].y}, Pt{P[Common2].x, MirroredY(P[Common2].y)}});
    }
}
void BasePointLinks() {
    d.Line(Pt{P[Common1].x, P[Common1].y}, Pt{P[Common1].x, LowerBaseCentre.y});
    if (CommonPoints == 2) d.Line(Pt{P[Common2].x, P[Common2].y}, Pt{P[Common2].x, LowerBaseCentre.y});
}
void FrontGenerator() { d.Line(Pt{P[Common1].x, LowerBaseCentre.y}, Pt{P[GeneratorTop].x, 0}); }
void PlanGenerator(int i) { d.Line(Pt{P[Common1].x, P[Common1].y}, Pt{P[i].x, P[i].y}); }
void CurvePointLink(int i) { d.Line(Pt{P[i].x, P[i].z}, Pt{P[i].x, P[i].y}); }

void EraseOnePass(int i) {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    PlanGenerator(i);
    CurvePointLink(i);
    FrontGenerator();
    AuxiliaryLinks();
    AuxiliaryBase();
    AuxiliaryOutlines();
    PlaneTrace();
    BasePointLinks();
    for (int k : {Common1, Common2}) {
        if (k == Common2 && CommonPoints != 2) continue;
        d.Dots({{P[k].x, P[k].y}}, 3);
        d.Dots({{P[k].x, MirroredY(P[k].y)}}, 3);
    }
    d.Dots({{P[Common1].x, LowerBaseCentre.y}}, 3);
}

// One point of the final line, stored scaled in the three runs.
void StoreRunPoint(int k, double x, double front, double plan) {
    FrontRun[k] = {x, front};
    UpperRun[k] = {x, plan};
    LowerRun[k] = {x, MirroredY(plan)};
}

// The run's points from..to in the current pen.
void RunPiece(const std::array<Pt, RunRoom>& run, int from, int to) { d.PointPath(&run[from], to - from + 1); }

void FinalCurve() {
    const short divisions = 100;
    PlaneSpacing = (PointB.y - PointA.y) / divisions;
    StoreRunPoint(0, PointA.x, PointA.y, PlanAxisY);
    // Planes down to B'', while the auxiliary base still meets the lower
    // base; the runs have room for no more than the divisions.
    int n = 1;
    for (; n <= divisions && n < RunRoom - 1; ++n) {
        PlaneY = PointA.y + n * PlaneSpacing;
        ParallelAt(PlaneY);
        const Crossings auxBaseOnBase = IntersectEllipseCircle(LowerBaseCentre.x, PlanAxisY, BaseA, BaseB, AuxBaseX,
                                                               AuxBaseRadius);
        if (auxBaseOnBase.count == 0) break;
        StoreRunPoint(n, auxBaseOnBase.a.x + (PlaneY - LowerBaseCentre.y) / GeneratorSlope, PlaneY, auxBaseOnBase.a.y);
    }
    StoreRunPoint(n, PointB.x, PointB.y, PlanAxisY);
    Select(ThickPen(DarkBlue));
    RunPiece(FrontRun, 0, n);
    const int dashFrom = n > 40 ? n - 40 : 0;
    RunPiece(UpperRun, 0, dashFrom);
    RunPiece(LowerRun, 0, dashFrom);
    // The hidden rest of the plan, with blanks where it passes under the
    // cylinder's outline.
    Select(DashedPen(Blue));
    if (n > 40) {
        const int pieces[4][2] = {{n - 40, n - 16}, {n - 13, n - 6}, {n - 5, n - 3}, {n - 2, n}};
        for (const auto& p : pieces) {
            RunPiece(UpperRun, p[0], p[1]);
            RunPiece(LowerRun, p[0], p[1]);
        }
    }
    Select(ColorBrush(White));
    for (int i = FirstCurvePoint; i <= LastCurvePoint; ++i) {
        d.Dots({{P[i].x, P[i].y}}, 3);
        d.Dots({{P[i].x, MirroredY(P[i].y)}}, 3);
        d.Dots({{P[i].x, P[i].z}}, 3);
    }
    for (double y : {PointA.y, PlanAxisY}) d.Dots({{PointA.x, y}}, 3);
    for (double y : {PointB.y, PlanAxisY}) d.Dots({{PointB.x, y}}, 3);
    FrontLabelsOfAandB();
    PlanLabelsOfAandB();
}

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
    {470, 160, "    По  параллели  и  направлению"},
    {470, 180, "образующих  строят  основание  ци-"},
    {470, 200, "линдра-посредника."},
};
// clang-format on
// Item 2, at the foot of the column, below the horizontal view: higher up,
// every pass's auxiliary cylinder crosses the column, its outlines in the
// frontal view, its links and base circle in the horizontal one.  The end
// of every pass prints it again as the second page.
const TextLine Item2Lines[] = {
    {470, 530, "    Находят  образующие  цилиндра,  на"},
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
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = Page1Lines, .runs = Page1Runs};
MORLIN_PAGE("10.15", Page1);

const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Item2Lines,
                               .heading = Item2Marker,
                               .headingColour = BlueText};
MORLIN_PAGE("10.15", Page2);

void PrepareFigure() {
    UpperBaseLeft = UpperBaseCentre.x - BaseA;
    UpperBaseRight = UpperBaseCentre.x + BaseA;
    LowerBaseLeft = LowerBaseCentre.x - BaseA;
    LowerBaseRight = LowerBaseCentre.x + BaseA;
    GeneratorSlope = (UpperBaseCentre.y - LowerBaseCentre.y) / (UpperBaseLeft - LowerBaseLeft);
    const Crossings pointsAB = IntersectLineEllipse(SpheroidCentre.x, SpheroidCentre.y, SpheroidA, SpheroidB,
                                                    UpperBaseRight, UpperBaseCentre.y, GeneratorSlope);
    PointA = pointsAB.a;
    PointB = pointsAB.b;
    SlopeToB = (PointB.y - SpheroidCentre.y) / (PointB.x - SpheroidCentre.x);
    SlopeToA = (PointA.y - SpheroidCentre.y) / (PointA.x - SpheroidCentre.x);
}

void DrawFigure() {
    Select(ThinPen(Black));
    d.LineAcross(LowerBaseCentre.y);
    // Centre lines and axes.
    Select(AxisPen);
    d.Line(Pt{UpperBaseLeft - 10, PlanAxisY}, Pt{LowerBaseRight + 10, PlanAxisY});
    for (double x : {SpheroidCentre.x, LowerBaseCentre.x, UpperBaseCentre.x})
        d.Line(Pt{x, PlanAxisY - BaseB - 5}, Pt{x, PlanAxisY + BaseB + 10});
    d.Line(Pt{SpheroidCentre.x - SpheroidA - 10, SpheroidCentre.y},
           Pt{SpheroidCentre.x + SpheroidA + 5, SpheroidCentre.y});
    d.Line(Pt{SpheroidCentre.x, SpheroidCentre.y - SpheroidB - 5},
           Pt{SpheroidCentre.x, SpheroidCentre.y + SpheroidB + 10});
    d.Line(UpperBaseCentre, LowerBaseCentre);
    // The cylinder's front outline; the right generator is hidden inside
    // the spheroid.
    Select(ThickPen(DarkBlue));
    d.Line(Pt{LowerBaseLeft, LowerBaseCentre.y}, Pt{UpperBaseLeft, UpperBaseCentre.y});
    d.Line(Pt{UpperBaseLeft, UpperBaseCentre.y}, Pt{UpperBaseRight, UpperBaseCentre.y});
    d.Line(Pt{UpperBaseRight, UpperBaseCentre.y}, PointA);
    d.Line(PointB, Pt{LowerBaseRight, LowerBaseCentre.y});
    Select(DashedPen(Blue));
    d.Line(PointA, PointB);
    const Pt spheroid = SpheroidCentre;
    d.EllipseArc(spheroid, SpheroidA, SpheroidB, SlopeToA, SlopeToB, FirstToSecond);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{LowerBaseLeft, LowerBaseCentre.y}, Pt{LowerBaseRight, LowerBaseCentre.y});
    d.EllipseArc(spheroid, SpheroidA, SpheroidB, SlopeToB, SlopeToA, SecondToFirst);
    // The plan.
    d.EllipseOutline({UpperBaseCentre.x, PlanAxisY}, BaseA, BaseB);
    d.Line(Pt{UpperBaseCentre.x, PlanAxisY - BaseB}, Pt{LowerBaseCentre.x, PlanAxisY - BaseB});
    d.Line(Pt{UpperBaseCentre.x, PlanAxisY + BaseB}, Pt{LowerBaseCentre.x, PlanAxisY + BaseB});
    d.EllipseOutline({SpheroidCentre.x, PlanAxisY}, SpheroidA, SpheroidA);
    const Pt base = {LowerBaseCentre.x, PlanAxisY}, baseFront = {LowerBaseCentre.x, PlanAxisY + BaseB},
             baseRear = {LowerBaseCentre.x, PlanAxisY - BaseB};
    d.Arc(base, BaseA, BaseB, baseFront, baseRear);
    Select(DashedPen(Blue));
    d.Arc(base, BaseA, BaseB, baseRear, baseFront);
}

}  // namespace

void Text10_15Page1() { PrintPage(Page1); }

// Item 2 again, where the passes' white lines crossed it.
void Text10_15Page2() { PrintPage(Page2); }

namespace {

void GivenCylinderAndSpheroid() {
    SetCaption("10.15  Метод  цилиндров");
    UpperBaseCentre.x = 100, LowerBaseCentre.x = 325;
    LowerBaseCentre.y = 305, UpperBaseCentre.y = 10, PlanAxisY = 435;
    BaseA = 80, BaseB = 100;
    SpheroidCentre.x = 275, SpheroidCentre.y = 150;
    SpheroidA = 90, SpheroidB = 130;
    PrepareFigure();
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
    PlaneSpacing = 0.12 * (PointB.y - PointA.y);
    PlaneY = PointA.y + PlaneSpacing;
    LastCurvePoint = FirstCurvePoint;
}

void LevelPlaneTrace() {
    const int i = LastCurvePoint;
    ParallelAt(PlaneY);
    const Crossings auxBaseOnBase = IntersectEllipseCircle(LowerBaseCentre.x, PlanAxisY, BaseA, BaseB, AuxBaseX,
                                                           AuxBaseRadius);
    CommonPoints = auxBaseOnBase.count;
    if (CommonPoints <= 0) {
        // No common base point: the cycle is over, the next press
        // draws the whole line.  The plane found no point, so the
        // points stored end one index lower.
        CommonPoints = 0;
        --LastCurvePoint;
        GoToStep(FinalCurve);
        return;
    }
    P[Common1].x = auxBaseOnBase.a.x, P[Common1].y = auxBaseOnBase.a.y;
    if (CommonPoints == 2) P[Common2].x = auxBaseOnBase.b.x, P[Common2].y = auxBaseOnBase.b.y;
    P[GeneratorTop].x = P[Common1].x - LowerBaseCentre.y / GeneratorSlope;
    P[i] = {P[Common1].x + (PlaneY - LowerBaseCentre.y) / GeneratorSlope, P[Common1].y, PlaneY};
    Select(ThickPen(Teal));
    PlaneTrace();
}

void AuxiliaryCylinderOutlines() {
    Select(ThickPen(Magenta));
    AuxiliaryOutlines();
}

void AuxiliaryCylinderBase() {
    Select(ThinPen(DarkGreen));
    AuxiliaryLinks();
    Select(ThickPen(Magenta));
    AuxiliaryBase();
}

void BasesCross() { BasePointMarks(); }

void BasePointsFront() {
    Select(ThinPen(DarkGreen));
    BasePointLinks();
    BasePointMarks();
    d.Dots(ThinPen(Red), ColorBrush(White), {Pt{P[Common1].x, LowerBaseCentre.y}});
}

void GeneratorFront() {
    Select(ThinPen(Magenta));
    FrontGenerator();
    d.Dots(ThinPen(Red), ColorBrush(White), {Pt{P[Common1].x, LowerBaseCentre.y}});
}

void CurvePointFront() {
    const int i = LastCurvePoint;
    d.RedDot({P[i].x, P[i].z});
}

void CurvePointPlan() {
    const int i = LastCurvePoint;
    Select(ThinPen(Magenta));
    PlanGenerator(i);
    Select(ThinPen(DarkGreen));
    CurvePointLink(i);
    d.RedDot({P[i].x, P[i].y});
    d.RedDot({P[i].x, P[i].z});
    d.Dots(ThinPen(Red), ColorBrush(White), {Pt{P[Common1].x, P[Common1].y}});
}

void PassErased() {
    const int i = LastCurvePoint;
    EraseOnePass(i);
    DrawFigure();
    // The white lines of the pass may cross the end points and their
    // labels: both come back with the figure.
    EndPoints(true);
    FrontLabelsOfAandB();
    PlanLabelsOfAandB();
    for (int k = FirstCurvePoint; k <= i; ++k) {
        d.RedDot({P[k].x, P[k].y});
        d.RedDot({P[k].x, P[k].z});
    }
    Text10_15Page2();
    if (PointB.y - PlaneSpacing > PlaneY) {
        PlaneY += PlaneSpacing;
        ++LastCurvePoint;
        GoToStep(LevelPlaneTrace);
    }
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCylinderAndSpheroid, EndPointsFront, EndPointsPlan, EndLinksErased, LevelPlaneTrace, AuxiliaryCylinderOutlines,
    AuxiliaryCylinderBase, BasesCross, BasePointsFront, GeneratorFront, CurvePointFront, CurvePointPlan,
    PassErased, FinalCurve
};
// clang-format on

}  // namespace

void Illustration10_15() { RunStep(Steps); }

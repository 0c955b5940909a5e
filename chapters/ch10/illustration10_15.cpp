// Illustration 10.15: the method of auxiliary cylinders.  The line in which
// an oblique cylinder with elliptic bases meets a spheroid with a vertical
// axis is found with inclined circular cylinders whose generators run
// parallel to the given cylinder's and which pass through the parallels of
// the spheroid.  Each one stands on the plane of the lower base, so it
// meets the given cylinder along the generators that start where the two
// bases cross; where such a generator meets the parallel lies a point of the
// line.  One pass of nine presses per plane, then the whole line.
// Steps 4 to 12 run once a plane (step 12 goes back to step 4 while the
// next plane lies above B'', eight passes); a plane whose auxiliary base
// misses the lower base goes from step 4 on to the whole line, step 13.
//
// All values are design units; every drawing call scales them.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill10_15 {
// The cylinder: the centres of its bases (x; the front view's y of the
// lower and upper base, the plan's axis y), their semi-axes, the ends of
// both bases in the front view and the slope of the generators there.
double UpperBaseX = 0, LowerBaseX = 0, LowerBaseY = 0, UpperBaseY = 0, PlanAxisY = 0;
// The spheroid's centre and semi-axes in the front view; A and B, where the
// cylinder's contour generators meet its outline, and the slopes to them
// from its centre.
double SpheroidX = 0, SpheroidY = 0, SpheroidA = 0, SpheroidB = 0;
double PointAX = 0, PointAY = 0, PointBX = 0, PointBY = 0, SlopeToA = 0, SlopeToB = 0;
// The plane shown last (its level and the spacing of the levels), the base
// of its auxiliary cylinder on the lower plane, the number of points where
// that base meets the cylinder's, and the index of the last point found.
double PlaneY = 0, PlaneSpacing = 0, AuxBaseX = 0, AuxBaseRadius = 0;
int CommonPoints = 0, LastCurvePoint = 0;
std::array<POINT, RunRoom> FrontRun, UpperRun, LowerRun;
}  // namespace ill10_15

using namespace ill10_15;

namespace {

// The point table's entries: the ends of the parallel shown last, carried
// along the generators to the lower plane (ShadowRight, ShadowLeft; ty holds
// their x on the upper plane); the common points of the auxiliary base and
// the lower base, and the top of the generator through the first; the
// points of the line from FirstCurvePoint on.
enum : int { ParallelRight, ParallelLeft, ShadowRight, ShadowLeft, Common1, Common2, GeneratorTop };

void PrepareFigure();
void DrawFigure();

double BaseA = 0, BaseB = 0;
double UpperBaseLeft = 0, UpperBaseRight = 0, LowerBaseLeft = 0, LowerBaseRight = 0, GeneratorSlope = 0;

constexpr int FirstCurvePoint = 10;

double MirroredY(double y) { return 2 * PlanAxisY - y; }

void FrontLabelsOfAandB() {
    LabelFont(20, Times, Italic);
    Label(Sx(PointAX), Sy(PointAY), 11, -7, "A''");
    Label(Sx(PointBX), Sy(PointBY), 11, -7, "B''");
    ReleaseFont();
}
void PlanLabelsOfAandB() {
    LabelFont(20, Times, Italic);
    Label(Sx(PointAX), Sy(PlanAxisY), 6, 2, "A'");
    Label(Sx(PointBX), Sy(PlanAxisY), -19, 2, "B'");
    ReleaseFont();
}

void EndPoints(bool plan) {
    RedDot(Dev(PointAX, PointAY));
    RedDot(Dev(PointBX, PointBY));
    if (!plan) return;
    RedDot(Dev(PointAX, PlanAxisY));
    RedDot(Dev(PointBX, PlanAxisY));
}

void EndLinks() {
    Line(Dev(PointAX, PointAY), Dev(PointAX, PlanAxisY));
    Line(Dev(PointBX, PointBY), Dev(PointBX, PlanAxisY));
}

// The parallel of the spheroid at the height y, carried along the
// generators: its ends (ParallelRight, ParallelLeft), their shadows on the
// lower and the upper plane, and the base circle of the auxiliary cylinder.
void ParallelAt(double y) {
    const Crossings parallelEnds = IntersectLineEllipse(SpheroidX, SpheroidY, SpheroidA, SpheroidB, 0, y, 0);
    tx[ParallelRight] = parallelEnds.a.x;
    tx[ParallelLeft] = parallelEnds.b.x;
    ty[ShadowRight] = tx[ParallelRight] - y / GeneratorSlope;
    ty[ShadowLeft] = tx[ParallelLeft] - y / GeneratorSlope;
    tx[ShadowRight] = tx[ParallelRight] + (LowerBaseY - y) / GeneratorSlope;
    tx[ShadowLeft] = tx[ParallelLeft] + (LowerBaseY - y) / GeneratorSlope;
    AuxBaseX = (tx[ShadowRight] + tx[ShadowLeft]) / 2;
    AuxBaseRadius = std::fabs(tx[ParallelLeft] - tx[ParallelRight]) / 2;
}

// Steps 4-11 draw these; the end of a pass draws them again in white.
void PlaneTrace() { Line(Dev(tx[ParallelRight], PlaneY), Dev(tx[ParallelLeft], PlaneY)); }
void AuxiliaryOutlines() {
    Line(Dev(ty[ShadowRight], 0), Dev(tx[ShadowRight], LowerBaseY));
    Line(Dev(ty[ShadowLeft], 0), Dev(tx[ShadowLeft], LowerBaseY));
}
void AuxiliaryLinks() {
    Line(Dev(tx[ShadowRight], LowerBaseY), Dev(tx[ShadowRight], PlanAxisY));
    Line(Dev(tx[ShadowLeft], LowerBaseY), Dev(tx[ShadowLeft], PlanAxisY));
}
void AuxiliaryBase() { EllipseOutline(Dev(AuxBaseX, PlanAxisY), Sx(AuxBaseRadius), Sy(AuxBaseRadius)); }
void BasePointMarks() {
    Dots(ThinPen(Red), ColorBrush(White), {Dev(tx[Common1], ty[Common1]), Dev(tx[Common1], MirroredY(ty[Common1]))});
    if (CommonPoints == 2) {
        Dots(ThinPen(Red), ColorBrush(White),
             {Dev(tx[Common2], ty[Common2]), Dev(tx[Common2], MirroredY(ty[Common2]))});
    }
}
void BasePointLinks() {
    Line(Dev(tx[Common1], ty[Common1]), Dev(tx[Common1], LowerBaseY));
    if (CommonPoints == 2) Line(Dev(tx[Common2], ty[Common2]), Dev(tx[Common2], LowerBaseY));
}
void FrontGenerator() { Line(Dev(tx[Common1], LowerBaseY), Dev(tx[GeneratorTop], 0)); }
void PlanGenerator(int i) { Line(Dev(tx[Common1], ty[Common1]), Dev(tx[i], ty[i])); }
void CurvePointLink(int i) { Line(Dev(tx[i], tz[i]), Dev(tx[i], ty[i])); }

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
    for (int k = 4; k <= (CommonPoints == 2 ? 5 : 4); ++k) {
        DrawCircle(Sx(tx[k]), Sy(ty[k]), 3 * ScaleY);
        DrawCircle(Sx(tx[k]), Sy(MirroredY(ty[k])), 3 * ScaleY);
    }
    DrawCircle(Sx(tx[Common1]), Sy(LowerBaseY), 3 * ScaleY);
}

// One point of the final line, stored scaled in the three runs.
void StoreRunPoint(int k, double x, double front, double plan) {
    FrontRun[k] = {Trunc(Sx(x)), Trunc(Sy(front))};
    UpperRun[k] = {Trunc(Sx(x)), Trunc(Sy(plan))};
    LowerRun[k] = {Trunc(Sx(x)), Trunc(Sy(MirroredY(plan)))};
}

// The run's points from..to in the current pen.
void RunPiece(const std::array<POINT, RunRoom>& run, int from, int to) { DrawPointPath(&run[from], to - from + 1); }

void FinalCurve() {
    const short divisions = 100;
    PlaneSpacing = (PointBY - PointAY) / divisions;
    StoreRunPoint(0, PointAX, PointAY, PlanAxisY);
    // Planes down to B'', while the auxiliary base still meets the lower
    // base; the runs have room for no more than the divisions.
    int n = 1;
    for (; n <= divisions && n < RunRoom - 1; ++n) {
        PlaneY = PointAY + n * PlaneSpacing;
        ParallelAt(PlaneY);
        const Crossings auxBaseOnBase = IntersectEllipseCircle(LowerBaseX, PlanAxisY, BaseA, BaseB, AuxBaseX,
                                                               AuxBaseRadius);
        if (auxBaseOnBase.count == 0) break;
        StoreRunPoint(n, auxBaseOnBase.a.x + (PlaneY - LowerBaseY) / GeneratorSlope, PlaneY, auxBaseOnBase.a.y);
    }
    StoreRunPoint(n, PointBX, PointBY, PlanAxisY);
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
        DrawCircle(Sx(tx[i]), Sy(ty[i]), 3 * ScaleY);
        DrawCircle(Sx(tx[i]), Sy(MirroredY(ty[i])), 3 * ScaleY);
        DrawCircle(Sx(tx[i]), Sy(tz[i]), 3 * ScaleY);
    }
    for (double y : {PointAY, PlanAxisY}) DrawCircle(Sx(PointAX), Sy(y), 3 * ScaleY);
    for (double y : {PointBY, PlanAxisY}) DrawCircle(Sx(PointBX), Sy(y), 3 * ScaleY);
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
    UpperBaseLeft = UpperBaseX - BaseA;
    UpperBaseRight = UpperBaseX + BaseA;
    LowerBaseLeft = LowerBaseX - BaseA;
    LowerBaseRight = LowerBaseX + BaseA;
    GeneratorSlope = (UpperBaseY - LowerBaseY) / (UpperBaseLeft - LowerBaseLeft);
    const Crossings pointsAB = IntersectLineEllipse(SpheroidX, SpheroidY, SpheroidA, SpheroidB, UpperBaseRight,
                                                    UpperBaseY, GeneratorSlope);
    PointAX = pointsAB.a.x, PointAY = pointsAB.a.y;
    PointBX = pointsAB.b.x, PointBY = pointsAB.b.y;
    SlopeToB = (PointBY - SpheroidY) / (PointBX - SpheroidX);
    SlopeToA = (PointAY - SpheroidY) / (PointAX - SpheroidX);
}

void DrawFigure() {
    Select(ThinPen(Black));
    DrawLine(0, Sy(LowerBaseY), ScreenWidth, Sy(LowerBaseY));
    // Centre lines and axes.
    Select(AxisPen);
    Line(Dev(UpperBaseLeft - 10, PlanAxisY), Dev(LowerBaseRight + 10, PlanAxisY));
    for (double x : {SpheroidX, LowerBaseX, UpperBaseX})
        Line(Dev(x, PlanAxisY - BaseB - 5), Dev(x, PlanAxisY + BaseB + 10));
    Line(Dev(SpheroidX - SpheroidA - 10, SpheroidY), Dev(SpheroidX + SpheroidA + 5, SpheroidY));
    Line(Dev(SpheroidX, SpheroidY - SpheroidB - 5), Dev(SpheroidX, SpheroidY + SpheroidB + 10));
    Line(Dev(UpperBaseX, UpperBaseY), Dev(LowerBaseX, LowerBaseY));
    // The cylinder's front outline; the right generator is hidden inside
    // the spheroid.
    Select(ThickPen(DarkBlue));
    Line(Dev(LowerBaseLeft, LowerBaseY), Dev(UpperBaseLeft, UpperBaseY));
    Line(Dev(UpperBaseLeft, UpperBaseY), Dev(UpperBaseRight, UpperBaseY));
    Line(Dev(UpperBaseRight, UpperBaseY), Dev(PointAX, PointAY));
    Line(Dev(PointBX, PointBY), Dev(LowerBaseRight, LowerBaseY));
    Select(DashedPen(Blue));
    Line(Dev(PointAX, PointAY), Dev(PointBX, PointBY));
    const double cx = Sx(SpheroidX), cy = Sy(SpheroidY), a = Sx(SpheroidA), b = Sy(SpheroidB);
    DrawEllipseArcBetweenSlopes(cx, cy, a, b, SlopeToA, SlopeToB, FirstToSecond);
    Select(ThickPen(DarkBlue));
    Line(Dev(LowerBaseLeft, LowerBaseY), Dev(LowerBaseRight, LowerBaseY));
    DrawEllipseArcBetweenSlopes(cx, cy, a, b, SlopeToB, SlopeToA, SecondToFirst);
    // The plan.
    EllipseOutline(Dev(UpperBaseX, PlanAxisY), Sx(BaseA), Sy(BaseB));
    Line(Dev(UpperBaseX, PlanAxisY - BaseB), Dev(LowerBaseX, PlanAxisY - BaseB));
    Line(Dev(UpperBaseX, PlanAxisY + BaseB), Dev(LowerBaseX, PlanAxisY + BaseB));
    EllipseOutline(Dev(SpheroidX, PlanAxisY), Sx(SpheroidA), Sy(SpheroidA));
    const double bx = Sx(LowerBaseX), by = Sy(PlanAxisY), ba = Sx(BaseA), bb = Sy(BaseB);
    DrawArc(CurveBox::AboutDevice({bx, by}, ba, bb), {bx, by + bb}, {bx, by - bb});
    Select(DashedPen(Blue));
    DrawArc(CurveBox::AboutDevice({bx, by}, ba, bb), {bx, by - bb}, {bx, by + bb});
}

}  // namespace

void Text10_15Page1() { PrintPage(Page1); }

// Item 2 again, where the passes' white lines crossed it.
void Text10_15Page2() { PrintPage(Page2); }

namespace {

void GivenCylinderAndSpheroid() {
    SetCaption("10.15  Метод  цилиндров");
    UpperBaseX = 100, LowerBaseX = 325;
    LowerBaseY = 305, UpperBaseY = 10, PlanAxisY = 435;
    BaseA = 80, BaseB = 100;
    SpheroidX = 275, SpheroidY = 150;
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
    PlaneSpacing = 0.12 * (PointBY - PointAY);
    PlaneY = PointAY + PlaneSpacing;
    LastCurvePoint = FirstCurvePoint;
}

void LevelPlaneTrace() {
    const int i = LastCurvePoint;
    ParallelAt(PlaneY);
    const Crossings auxBaseOnBase = IntersectEllipseCircle(LowerBaseX, PlanAxisY, BaseA, BaseB, AuxBaseX,
                                                           AuxBaseRadius);
    CommonPoints = auxBaseOnBase.count;
    if (CommonPoints <= 0) {
        // No common base point: the cycle is over, the next press
        // draws the whole line.  The plane found no point, so the
        // points stored end one index lower.
        CommonPoints = 0;
        --LastCurvePoint;
        GoToStep(13);
        return;
    }
    tx[Common1] = auxBaseOnBase.a.x, ty[Common1] = auxBaseOnBase.a.y;
    if (CommonPoints == 2) tx[Common2] = auxBaseOnBase.b.x, ty[Common2] = auxBaseOnBase.b.y;
    tx[GeneratorTop] = tx[Common1] - LowerBaseY / GeneratorSlope;
    tx[i] = tx[Common1] + (PlaneY - LowerBaseY) / GeneratorSlope;
    tz[i] = PlaneY;
    ty[i] = ty[Common1];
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
    Dots(ThinPen(Red), ColorBrush(White), {Dev(tx[Common1], LowerBaseY)});
}

void GeneratorFront() {
    Select(ThinPen(Magenta));
    FrontGenerator();
    Dots(ThinPen(Red), ColorBrush(White), {Dev(tx[Common1], LowerBaseY)});
}

void CurvePointFront() {
    const int i = LastCurvePoint;
    RedDot(Dev(tx[i], tz[i]));
}

void CurvePointPlan() {
    const int i = LastCurvePoint;
    Select(ThinPen(Magenta));
    PlanGenerator(i);
    Select(ThinPen(DarkGreen));
    CurvePointLink(i);
    RedDot(Dev(tx[i], ty[i]));
    RedDot(Dev(tx[i], tz[i]));
    Dots(ThinPen(Red), ColorBrush(White), {Dev(tx[Common1], ty[Common1])});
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
        RedDot(Dev(tx[k], ty[k]));
        RedDot(Dev(tx[k], tz[k]));
    }
    Text10_15Page2();
    if (PointBY - PlaneSpacing > PlaneY) {
        PlaneY += PlaneSpacing;
        ++LastCurvePoint;
        GoToStep(4);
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

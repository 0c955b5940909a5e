// Illustration 10.16: the method of auxiliary cones.  The line in which an
// oblique cone meets an oblate spheroid with a vertical axis is found with
// inclined circular cones that share the given cone's vertex S and pass
// through the parallels of the spheroid.  Each meets the base plane in a
// circle; where that circle crosses the base ellipse, the generators from S
// belong to both cones, and each meets the parallel in a point of the line.
// Nine presses per plane until the base circle misses the base, then the
// whole line in two branches.
//
// All values are device pixels: x positions times ScaleX, y positions and
// every length (along x too) times ScaleY.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The cone: the front view's base line, the vertex S (front; its plan y is
// OriginY), the base ellipse about its plan centre with its ends on the
// base line and the slope of the right contour generator; the plan tangents
// from S' to the base (the first one's slope).
double BasePlaneY = 0, ApexX = 0, ApexY = 0;
double BaseA = 0, BaseB = 0, BaseCentreX = 0, PlanCentreY = 0, BaseLeft = 0, BaseRight = 0, ContourSlope = 0;
double Tangent1X = 0, Tangent1Y = 0, Tangent2X = 0, Tangent2Y = 0, Tangent1Slope = 0;
// The spheroid: its centre and semi-axes in the front view, its plan
// centre's y; A and B where the contour generators meet its outline, the
// slopes to them from its centre; where its plan circle crosses the base
// ellipse, and the slopes to those crossings from the base's centre.
double SpheroidX = 0, SpheroidY = 0, SpheroidA = 0, SpheroidB = 0, SpheroidPlanY = 0;
double PointAX = 0, PointAY = 0, PointBX = 0, PointBY = 0, SlopeToA = 0, SlopeToB = 0;
double Cross1X = 0, Cross1Y = 0, Cross2X = 0, Cross2Y = 0, Cross1Slope = 0, Cross2Slope = 0;
// The plane shown last: the radius of its parallel, the radius of its
// auxiliary cone's base circle, the spacing of the planes; the index of the
// last point found; whether the finished picture was shown alone.
double ParallelRadius = 0, AuxBaseRadius = 0, PlaneSpacing = 0;
int CurvePoint = 0;
short FinishedShown = 0;

constexpr int FirstCurvePoint = 10;
constexpr int LastCurvePoint = 60;   // a guard: the given figure stops at 18
constexpr int RunRoom = 200;         // points a run of PolyBuf holds
constexpr int FrontRun = 0, UpperRun = 400, LowerRun = 800;

double MirroredY(double y) { return 2 * PlanCentreY - y; }

// The six labels, each at its own offset from its point.
enum LabelSet { VertexLabels = 1, FrontLabels = 2, PlanLabels = 4 };
void LabelsOfSet(int set) {
    LabelFont(19, 0, 3);
    if (set & VertexLabels) {
        Label(ApexX, ApexY, -18, -12, "S''");
        Label(ApexX, OriginY, -7, 7, "S'");
    }
    if (set & FrontLabels) {
        Label(PointAX, PointAY, -2, -23, "A''");
        Label(PointBX, PointBY, 10, -12, "B''");
    }
    if (set & PlanLabels) {
        Label(PointAX, PlanCentreY, 3, 3, "A'");
        Label(PointBX, PlanCentreY, -10, 3, "B'");
    }
    ReleaseFont();
}

void EndPoints() {
    RedDot({PointAX, PointAY});
    RedDot({PointBX, PointBY});
    RedDot({PointAX, PlanCentreY});
    RedDot({PointBX, PlanCentreY});
}

void EndLinks() {
    DrawLine(PointAX, PointAY, PointAX, PlanCentreY);
    DrawLine(PointBX, PointBY, PointBX, PlanCentreY);
}

// The spheroid's parallel at the height y and its projection from S'' on
// the base plane, the base circle of the auxiliary cone; then that circle
// against the base ellipse.  Returns the number of common points (0: none).
int CutAt(double y) {
    if (IntersectLineEllipse(SpheroidX, SpheroidY, SpheroidA, SpheroidB, 0, y, 0) == 0) return 0;
    tx[2] = IsectAX;
    tx[3] = IsectBX;
    ParallelRadius = SpheroidX - tx[3];
    tx[4] = ApexX + (BasePlaneY - ApexY) * (tx[3] - ApexX) / (y - ApexY);
    tx[5] = ApexX + (BasePlaneY - ApexY) * (SpheroidX - ApexX) / (y - ApexY);
    AuxBaseRadius = tx[5] - tx[4];
    const int n = IntersectEllipseCircle(BaseCentreX, PlanCentreY, BaseA, BaseB, tx[5], AuxBaseRadius);
    return n > 0 ? n : 0;
}

// The point of the line on the generator from S through the base point at
// x = bx, at the height y: its x, and its plan y on the parallel (y <= PlanCentreY
// side).
double CurveX(double y, double bx) {
    return ApexX + (y - ApexY) * (bx - ApexX) / (BasePlaneY - ApexY);
}
double CurvePlanY(double x) { return PlanCentreY - ClampedRoot(ParallelRadius * ParallelRadius - (x - SpheroidX) * (x - SpheroidX)); }

void StoreRunPoint(int k, double x, double front, double plan) {
    PolyBuf[FrontRun + 2 * k] = Trunc(x);
    PolyBuf[FrontRun + 2 * k + 1] = Trunc(front);
    PolyBuf[UpperRun + 2 * k] = Trunc(x);
    PolyBuf[UpperRun + 2 * k + 1] = Trunc(plan);
    PolyBuf[LowerRun + 2 * k] = Trunc(x);
    PolyBuf[LowerRun + 2 * k + 1] = Trunc(MirroredY(plan));
}
void RunPiece(int base, int from, int to) {
    if (to > from) DrawPolyBuf(to - from, base + 2 * from);
}

// The whole line: the branch through A from the first base point of each
// plane, the branch through B from the second, closed between their ends.
void FinalCurve() {
    const double band = PointBY - PointAY;
    double step = band / 130;
    StoreRunPoint(0, PointAX, PointAY, PlanCentreY);
    int n = 0;
    double lastX = PointAX, lastFront = PointAY, lastPlan = PlanCentreY;
    for (int k = 1; n < RunRoom - 3; ++k) {
        const double y = PointAY + k * step;
        if (CutAt(y) == 0) break;
        const double x = CurveX(y, IsectAX);
        lastX = x, lastFront = y, lastPlan = CurvePlanY(x);
        StoreRunPoint(++n, lastX, lastFront, lastPlan);
    }
    const int firstEnd = n;
    Select(ThickPen(4));
    RunPiece(FrontRun, 0, firstEnd);
    const int split = firstEnd < 80 ? firstEnd : 80;
    RunPiece(UpperRun, 0, split);
    RunPiece(LowerRun, 0, split);
    Select(DashedPen(12));
    RunPiece(UpperRun, split, firstEnd);
    RunPiece(LowerRun, split, firstEnd);

    step = band / 194;
    StoreRunPoint(0, PointBX, PointBY, PlanCentreY);
    n = 0;
    double endX = PointBX, endPlan = PlanCentreY, y = PointAY;
    for (int k = 1; n < RunRoom - 3; ++k) {
        y = PointAY + k * step;
        const int found = CutAt(y);
        if (found == 0) break;
        if (found != 2) continue;
        endX = CurveX(y, IsectBX);
        endPlan = CurvePlanY(endX);
        StoreRunPoint(++n, endX, y, endPlan);
    }
    StoreRunPoint(++n, (endX + lastX) / 2, y - step / 2, (endPlan + lastPlan) / 2);
    StoreRunPoint(++n, lastX, lastFront, lastPlan);
    Select(ThickPen(4));
    RunPiece(FrontRun, 0, n);
    Select(DashedPen(12));
    RunPiece(UpperRun, 0, n);
    RunPiece(LowerRun, 0, n);

    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (double y0 : {PointAY, PlanCentreY}) DrawCircle(PointAX, y0, 3 * ScaleY);
    for (double y0 : {PointBY, PlanCentreY}) DrawCircle(PointBX, y0, 3 * ScaleY);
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

}  // namespace

void SetFigure10_16() {
    BasePlaneY = 290 * ScaleY;
    ApexX = 30 * ScaleX;
    ApexY = 15 * ScaleY;
    BaseA = 145 * ScaleY;
    BaseB = 85 * ScaleY;
    PlanCentreY = 430 * ScaleY;
    BaseCentreX = 220 * ScaleX;
    SpheroidA = 110 * ScaleY;
    SpheroidB = 85 * ScaleY;
    SpheroidX = 205 * ScaleX;
    SpheroidY = 195 * ScaleY;
}

void PrepareFigure10_16() {
    BaseLeft = BaseCentreX - BaseA;
    BaseRight = BaseCentreX + BaseA;
    OriginY = SpheroidPlanY = PlanCentreY;
    ContourSlope = (ApexY - BasePlaneY) / (ApexX - BaseRight);
    IntersectLineEllipse(SpheroidX, SpheroidY, SpheroidA, SpheroidB, ApexX, ApexY, ContourSlope);
    PointAX = IsectAX, PointAY = IsectAY;
    PointBX = IsectBX, PointBY = IsectBY;
    SlopeToA = (PointAY - SpheroidY) / (PointAX - SpheroidX);
    SlopeToB = (PointBY - SpheroidY) / (PointBX - SpheroidX);
    EllipseTangentsFromPoint(BaseCentreX, PlanCentreY, BaseA, BaseB, ApexX, OriginY);
    Tangent1X = IsectAX, Tangent1Y = IsectAY;
    Tangent2X = IsectBX, Tangent2Y = IsectBY;
    Tangent1Slope = (Tangent1Y - PlanCentreY) / (Tangent1X - BaseCentreX);
    IntersectEllipseCircle(BaseCentreX, PlanCentreY, BaseA, BaseB, SpheroidX, SpheroidA);
    Cross1X = IsectAX, Cross1Y = IsectAY;
    Cross2X = IsectBX, Cross2Y = IsectBY;
    Cross1Slope = (Cross1Y - PlanCentreY) / (Cross1X - BaseCentreX);
    Cross2Slope = (Cross2Y - PlanCentreY) / (Cross2X - BaseCentreX);
}

void DrawFigure10_16() {
    Select(ThinPen(0));
    DrawLine(0, BasePlaneY, ScreenWidth, BasePlaneY);
    Select(AxisPen);
    DrawLine(ApexX - 15 * ScaleX, PlanCentreY, BaseCentreX + BaseA + 5 * ScaleX, PlanCentreY);
    DrawLine(SpheroidX, SpheroidPlanY - SpheroidA - 5 * ScaleY, SpheroidX, SpheroidPlanY + SpheroidA + 10 * ScaleY);
    DrawLine(BaseCentreX, PlanCentreY - BaseB - 5 * ScaleY, BaseCentreX, PlanCentreY + BaseB + 5 * ScaleY);
    DrawLine(SpheroidX - SpheroidA - 10 * ScaleX, SpheroidY, SpheroidX + SpheroidA, SpheroidY);
    DrawLine(SpheroidX, SpheroidY - SpheroidB - 5 * ScaleY, SpheroidX, SpheroidY + SpheroidB + 10 * ScaleY);
    DrawLine(ApexX, ApexY, BaseCentreX, BasePlaneY);
    // Hidden: the right generator inside the spheroid, the base under the
    // spheroid and the cone, the spheroid's outline behind the cone.
    Select(DashedPen(12));
    DrawLine(PointAX, PointAY, PointBX, PointBY);
    DrawEllipseArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseA, BaseB, 0, 0, 0);
    DrawEllipseArcBetweenSlopes(SpheroidX, SpheroidY, SpheroidA, SpheroidB, SlopeToA, SlopeToB, 1);
    Select(ThickPen(4));
    DrawLine(BaseLeft, BasePlaneY, ApexX, ApexY);
    DrawLine(BaseLeft, BasePlaneY, BaseRight, BasePlaneY);
    DrawLine(ApexX, ApexY, PointAX, PointAY);
    DrawLine(PointBX, PointBY, BaseRight, BasePlaneY);
    DrawEllipseArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseA, BaseB, Cross1Slope, Tangent1Slope, 0);
    DrawEllipseArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseA, BaseB, -Tangent1Slope, -Cross1Slope, 3);
    DrawEllipseArcBetweenSlopes(BaseCentreX, PlanCentreY, BaseA, BaseB, -Cross2Slope, Cross2Slope, 2);
    DrawLine(ApexX, OriginY, Tangent1X, Tangent1Y);
    DrawLine(ApexX, OriginY, Tangent2X, Tangent2Y);
    DrawEllipseArcBetweenSlopes(SpheroidX, SpheroidY, SpheroidA, SpheroidB, SlopeToB, SlopeToA, 2);
    DrawCircleArcBetweenSlopes(SpheroidX, SpheroidPlanY, SpheroidA + 2 * ScaleY, 0, 0, 0);
}

void Text10_16Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("10.16  Метод  конусов");
    SetFigure10_16();
    PrepareFigure10_16();
    DrawFigure10_16();
    SelectTextColour(BlackText);
    LabelsOfSet(VertexLabels);
    Text10_16Page1();
}

void Step1() {
    RedDot({PointAX, PointAY});
    RedDot({PointBX, PointBY});
    LabelsOfSet(FrontLabels);
}

void Step2() {
    Select(ThinPen(2));
    EndLinks();
    EndPoints();
    LabelsOfSet(PlanLabels);
}

void Step3() {
    Select(ThinPen(14));
    EndLinks();
    EndPoints();
    PlaneSpacing = 0.12 * (PointBY - PointAY);
    ty[1] = PointAY;
    CurvePoint = FirstCurvePoint - 1;
    FinishedShown = 0;
}

void Step4() {
    ty[1] += PlaneSpacing;
    ++CurvePoint;
    const int commonPoints = CurvePoint > LastCurvePoint ? 0 : CutAt(ty[1]);
    if (commonPoints == 0) {
        // The base circle misses the base: the whole line, now.
        StepIndex = 13;
        FinalCurve();
        return;
    }
    const int k = CurvePoint;
    tx[6] = IsectAX, ty[6] = IsectAY;
    tx[7] = IsectAX, ty[7] = MirroredY(IsectAY);
    tx[k] = CurveX(ty[1], tx[6]);
    tz[k] = ty[1];
    ty[k] = CurvePlanY(tx[k]);
    Select(ThinPen(2));
    DrawLine(tx[2], ty[1], tx[2], SpheroidPlanY);
    Select(ThickPen(6));
    DrawLine(tx[2], ty[1], tx[3], ty[1]);
    DrawCircleArcBetweenSlopes(SpheroidX, SpheroidPlanY, ParallelRadius, 0, 0, 0);
}

void Step5() {
    DrawLine(ApexX, ApexY, tx[4], BasePlaneY);
    Select(AxisPen);
    DrawLine(ApexX, ApexY, tx[5], BasePlaneY);
    DrawLine(ApexX, OriginY, tx[5], PlanCentreY);
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], ty[1]}, {SpheroidX, ty[1]}, {tx[4], BasePlaneY}, {tx[5], BasePlaneY}});
}

void Step6() {
    Select(ThinPen(2));
    DrawLine(tx[5], BasePlaneY, tx[5], PlanCentreY);
    DrawLine(tx[4], BasePlaneY, tx[4], PlanCentreY);
    Select(ThickPen(6));
    DrawCircleArcBetweenSlopes(tx[5], PlanCentreY, AuxBaseRadius, -200, 200, 0);
    Dots(ThinPen(9), ColorBrush(14), {{tx[5], PlanCentreY}, {tx[4], PlanCentreY}});
    LabelFont(19, 0, 3);
    Label(tx[5], PlanCentreY, 6, 3, "K '");
    ReleaseFont();
}

void Step7() {
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], ty[6]}, {tx[7], ty[7]}});
}

void Step8() {
    const int i = CurvePoint;
    if (i > FirstCurvePoint) {
        Select(ThinPen(2));
        DrawLine(tx[7], ty[7], tx[7], BasePlaneY);
    }
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], BasePlaneY}, {tx[7], ty[7]}});
}

void Step9() {
    Select(ThickPen(6));
    DrawLine(tx[6], BasePlaneY, ApexX, ApexY);
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], BasePlaneY}});
}

void Step10() {
    const int i = CurvePoint;
    RedDot({tx[i], tz[i]});
}

void Step11() {
    const int i = CurvePoint;
    Select(ThinPen(2));
    DrawLine(tx[i], tz[i], tx[i], MirroredY(ty[i]));
    RedDot({tx[i], ty[i]});
    RedDot({tx[i], MirroredY(ty[i])});
}

void Step12() {
    const int i = CurvePoint;
    ClearScreen();
    Text10_16Page1();
    DrawFigure10_16();
    EndPoints();
    for (int k = FirstCurvePoint; k <= i; ++k) {
        RedDot({tx[k], tz[k]}, 2);
        RedDot({tx[k], ty[k]}, 2);
        RedDot({tx[k], MirroredY(ty[k])}, 2);
    }
    LabelsOfSet(VertexLabels | FrontLabels);
    FinishedShown = 0;
    StepIndex = 3;
}

void FinishedPictureAlone() {
    // The finished picture once more, alone on a clear screen.
    if (FinishedShown == 0) {
        FinishedShown = 1;
        ClearScreen();
        Text10_16Page1();
        DrawFigure10_16();
        FinalCurve();
        StepIndex = 13;
    }
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5,
    Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, FinishedPictureAlone, FinishedPictureAlone
};

}  // namespace

void Illustration10_16() { RunStep(Steps); }

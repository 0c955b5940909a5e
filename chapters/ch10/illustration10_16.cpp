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

constexpr int FirstCurvePoint = 10;
constexpr int LastCurvePoint = 60;   // a guard: the given figure stops at 18
constexpr int RunRoom = 200;         // points a run of PolyBuf holds
constexpr int FrontRun = 0, UpperRun = 400, LowerRun = 800;

double MirroredY(double y) { return 2 * WorkY1 - y; }

// The six labels, each at its own offset from its point.
enum LabelSet { VertexLabels = 1, FrontLabels = 2, PlanLabels = 4 };
void LabelsOfSet(int set) {
    LabelFont(19, 0, 3);
    if (set & VertexLabels) {
        Label(RandomValue, WorkY12, -18, -12, "S''");
        Label(RandomValue, OriginY, -7, 7, "S'");
    }
    if (set & FrontLabels) {
        Label(WorkX16, WorkY16, -2, -23, "A''");
        Label(WorkX17, WorkY17, 10, -12, "B''");
    }
    if (set & PlanLabels) {
        Label(WorkX16, WorkY1, 3, 3, "A'");
        Label(WorkX17, WorkY1, -10, 3, "B'");
    }
    ReleaseFont();
}

void EndPoints() {
    RedDot({WorkX16, WorkY16});
    RedDot({WorkX17, WorkY17});
    RedDot({WorkX16, WorkY1});
    RedDot({WorkX17, WorkY1});
}

void EndLinks() {
    DrawLine(WorkX16, WorkY16, WorkX16, WorkY1);
    DrawLine(WorkX17, WorkY17, WorkX17, WorkY1);
}

// The spheroid's parallel at the height y and its projection from S'' on
// the base plane, the base circle of the auxiliary cone; then that circle
// against the base ellipse.  Returns the number of common points (0: none).
int CutAt(double y) {
    if (IntersectLineEllipse(WorkX2, WorkY2, Length3, Length4, 0, y, 0) == 0) return 0;
    tx[2] = IsectAX;
    tx[3] = IsectBX;
    Length1 = WorkX2 - tx[3];
    tx[4] = RandomValue + (WorkY11 - WorkY12) * (tx[3] - RandomValue) / (y - WorkY12);
    tx[5] = RandomValue + (WorkY11 - WorkY12) * (WorkX2 - RandomValue) / (y - WorkY12);
    Length5 = tx[5] - tx[4];
    const int n = IntersectEllipseCircle(WorkX1, WorkY1, EllipseA, EllipseB, tx[5], Length5);
    return n > 0 ? n : 0;
}

// The point of the line on the generator from S through the base point at
// x = bx, at the height y: its x, and its plan y on the parallel (y <= WorkY1
// side).
double CurveX(double y, double bx) {
    return RandomValue + (y - WorkY12) * (bx - RandomValue) / (WorkY11 - WorkY12);
}
double CurvePlanY(double x) { return WorkY1 - ClampedRoot(Length1 * Length1 - (x - WorkX2) * (x - WorkX2)); }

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
    const double band = WorkY17 - WorkY16;
    double step = band / 130;
    StoreRunPoint(0, WorkX16, WorkY16, WorkY1);
    int n = 0;
    double lastX = WorkX16, lastFront = WorkY16, lastPlan = WorkY1;
    for (int k = 1; n < RunRoom - 3; ++k) {
        const double y = WorkY16 + k * step;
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
    StoreRunPoint(0, WorkX17, WorkY17, WorkY1);
    n = 0;
    double endX = WorkX17, endPlan = WorkY1, y = WorkY16;
    for (int k = 1; n < RunRoom - 3; ++k) {
        y = WorkY16 + k * step;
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
    for (double y0 : {WorkY16, WorkY1}) DrawCircle(WorkX16, y0, 3 * ScaleY);
    for (double y0 : {WorkY17, WorkY1}) DrawCircle(WorkX17, y0, 3 * ScaleY);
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
    WorkY11 = 290 * ScaleY;
    RandomValue = 30 * ScaleX;
    WorkY12 = 15 * ScaleY;
    EllipseA = 145 * ScaleY;
    EllipseB = 85 * ScaleY;
    WorkY1 = 430 * ScaleY;
    WorkX1 = 220 * ScaleX;
    Length3 = 110 * ScaleY;
    Length4 = 85 * ScaleY;
    WorkX2 = 205 * ScaleX;
    WorkY2 = 195 * ScaleY;
}

void PrepareFigure10_16() {
    WorkX11 = WorkX1 - EllipseA;
    WorkX13 = WorkX1 + EllipseA;
    OriginY = WorkY3 = WorkY1;
    Slope25 = (WorkY12 - WorkY11) / (RandomValue - WorkX13);
    IntersectLineEllipse(WorkX2, WorkY2, Length3, Length4, RandomValue, WorkY12, Slope25);
    WorkX16 = IsectAX, WorkY16 = IsectAY;
    WorkX17 = IsectBX, WorkY17 = IsectBY;
    Slope2 = (WorkY16 - WorkY2) / (WorkX16 - WorkX2);
    Slope3 = (WorkY17 - WorkY2) / (WorkX17 - WorkX2);
    EllipseTangentsFromPoint(WorkX1, WorkY1, EllipseA, EllipseB, RandomValue, OriginY);
    WorkX14 = IsectAX, WorkY14 = IsectAY;
    WorkX15 = IsectBX, WorkY15 = IsectBY;
    Slope4 = (WorkY14 - WorkY1) / (WorkX14 - WorkX1);
    IntersectEllipseCircle(WorkX1, WorkY1, EllipseA, EllipseB, WorkX2, Length3);
    WorkX18 = IsectAX, WorkY18 = IsectAY;
    WorkX19 = IsectBX, WorkY19 = IsectBY;
    Slope5 = (WorkY18 - WorkY1) / (WorkX18 - WorkX1);
    Slope6 = (WorkY19 - WorkY1) / (WorkX19 - WorkX1);
}

void DrawFigure10_16() {
    Select(ThinPen(0));
    DrawLine(0, WorkY11, ScreenWidth, WorkY11);
    Select(AxisPen);
    DrawLine(RandomValue - 15 * ScaleX, WorkY1, WorkX1 + EllipseA + 5 * ScaleX, WorkY1);
    DrawLine(WorkX2, WorkY3 - Length3 - 5 * ScaleY, WorkX2, WorkY3 + Length3 + 10 * ScaleY);
    DrawLine(WorkX1, WorkY1 - EllipseB - 5 * ScaleY, WorkX1, WorkY1 + EllipseB + 5 * ScaleY);
    DrawLine(WorkX2 - Length3 - 10 * ScaleX, WorkY2, WorkX2 + Length3, WorkY2);
    DrawLine(WorkX2, WorkY2 - Length4 - 5 * ScaleY, WorkX2, WorkY2 + Length4 + 10 * ScaleY);
    DrawLine(RandomValue, WorkY12, WorkX1, WorkY11);
    // Hidden: the right generator inside the spheroid, the base under the
    // spheroid and the cone, the spheroid's outline behind the cone.
    Select(DashedPen(12));
    DrawLine(WorkX16, WorkY16, WorkX17, WorkY17);
    DrawEllipseArcBetweenSlopes(WorkX1, WorkY1, EllipseA, EllipseB, 0, 0, 0);
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, Length3, Length4, Slope2, Slope3, 1);
    Select(ThickPen(4));
    DrawLine(WorkX11, WorkY11, RandomValue, WorkY12);
    DrawLine(WorkX11, WorkY11, WorkX13, WorkY11);
    DrawLine(RandomValue, WorkY12, WorkX16, WorkY16);
    DrawLine(WorkX17, WorkY17, WorkX13, WorkY11);
    DrawEllipseArcBetweenSlopes(WorkX1, WorkY1, EllipseA, EllipseB, Slope5, Slope4, 0);
    DrawEllipseArcBetweenSlopes(WorkX1, WorkY1, EllipseA, EllipseB, -Slope4, -Slope5, 3);
    DrawEllipseArcBetweenSlopes(WorkX1, WorkY1, EllipseA, EllipseB, -Slope6, Slope6, 2);
    DrawLine(RandomValue, OriginY, WorkX14, WorkY14);
    DrawLine(RandomValue, OriginY, WorkX15, WorkY15);
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, Length3, Length4, Slope3, Slope2, 2);
    DrawCircleArcBetweenSlopes(WorkX2, WorkY3, Length3 + 2 * ScaleY, 0, 0, 0);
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
    RedDot({WorkX16, WorkY16});
    RedDot({WorkX17, WorkY17});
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
    WorkY8 = 0.12 * (WorkY17 - WorkY16);
    ty[1] = WorkY16;
    ScratchI = FirstCurvePoint - 1;
    ScratchK = 0;
}

void Step4() {
    ty[1] += WorkY8;
    ++ScratchI;
    ScratchJ = static_cast<short>(ScratchI > LastCurvePoint ? 0 : CutAt(ty[1]));
    if (ScratchJ == 0) {
        // The base circle misses the base: the whole line, now.
        StepIndex = 13;
        FinalCurve();
        return;
    }
    const int k = ScratchI;
    tx[6] = IsectAX, ty[6] = IsectAY;
    tx[7] = IsectAX, ty[7] = MirroredY(IsectAY);
    tx[k] = CurveX(ty[1], tx[6]);
    tz[k] = ty[1];
    ty[k] = CurvePlanY(tx[k]);
    Select(ThinPen(2));
    DrawLine(tx[2], ty[1], tx[2], WorkY3);
    Select(ThickPen(6));
    DrawLine(tx[2], ty[1], tx[3], ty[1]);
    DrawCircleArcBetweenSlopes(WorkX2, WorkY3, Length1, 0, 0, 0);
}

void Step5() {
    DrawLine(RandomValue, WorkY12, tx[4], WorkY11);
    Select(AxisPen);
    DrawLine(RandomValue, WorkY12, tx[5], WorkY11);
    DrawLine(RandomValue, OriginY, tx[5], WorkY1);
    Dots(ThinPen(9), ColorBrush(14), {{tx[3], ty[1]}, {WorkX2, ty[1]}, {tx[4], WorkY11}, {tx[5], WorkY11}});
}

void Step6() {
    Select(ThinPen(2));
    DrawLine(tx[5], WorkY11, tx[5], WorkY1);
    DrawLine(tx[4], WorkY11, tx[4], WorkY1);
    Select(ThickPen(6));
    DrawCircleArcBetweenSlopes(tx[5], WorkY1, Length5, -200, 200, 0);
    Dots(ThinPen(9), ColorBrush(14), {{tx[5], WorkY1}, {tx[4], WorkY1}});
    LabelFont(19, 0, 3);
    Label(tx[5], WorkY1, 6, 3, "K '");
    ReleaseFont();
}

void Step7() {
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], ty[6]}, {tx[7], ty[7]}});
}

void Step8() {
    const int i = ScratchI;
    if (i > FirstCurvePoint) {
        Select(ThinPen(2));
        DrawLine(tx[7], ty[7], tx[7], WorkY11);
    }
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], WorkY11}, {tx[7], ty[7]}});
}

void Step9() {
    Select(ThickPen(6));
    DrawLine(tx[6], WorkY11, RandomValue, WorkY12);
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], WorkY11}});
}

void Step10() {
    const int i = ScratchI;
    RedDot({tx[i], tz[i]});
}

void Step11() {
    const int i = ScratchI;
    Select(ThinPen(2));
    DrawLine(tx[i], tz[i], tx[i], MirroredY(ty[i]));
    RedDot({tx[i], ty[i]});
    RedDot({tx[i], MirroredY(ty[i])});
}

void Step12() {
    const int i = ScratchI;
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
    ScratchK = 0;
    StepIndex = 3;
}

void FinishedPictureAlone() {
    // The finished picture once more, alone on a clear screen.
    if (ScratchK == 0) {
        ScratchK = 1;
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

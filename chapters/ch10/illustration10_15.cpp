// Illustration 10.15: the method of auxiliary cylinders.  The line in which
// an oblique cylinder with elliptic bases meets a spheroid with a vertical
// axis is found with inclined circular cylinders whose generators run
// parallel to the given cylinder's and which pass through the parallels of
// the spheroid.  Each one stands on the plane of the lower base, so it
// meets the given cylinder along the generators that start where the two
// bases cross; where such a generator meets the parallel lies a point of the
// line.  One pass of nine presses per plane, then the whole line.
//
// All values are design units; every drawing call scales them.
#include "chapters/ch10/ch10_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int FirstCurvePoint = 10;
constexpr int RunRoom = 150;   // points a run of PolyBuf holds
constexpr int FrontRun = 0, UpperRun = 300, LowerRun = 600;

double MirroredY(double y) { return 2 * WorkY2 - y; }

void LabelsOfAandB(bool frontal, bool plan) {
    LabelFont(20, 0, 3);
    if (frontal) {
        Label(Sx(WorkX17), Sy(WorkY17), 11, -7, "A''");
        Label(Sx(WorkX18), Sy(WorkY18), 11, -7, "B''");
    }
    if (plan) {
        Label(Sx(WorkX17), Sy(WorkY2), 6, 2, "A'");
        Label(Sx(WorkX18), Sy(WorkY2), -19, 2, "B'");
    }
    ReleaseFont();
}

void EndPoints(bool plan) {
    RedDot(Dev(WorkX17, WorkY17));
    RedDot(Dev(WorkX18, WorkY18));
    if (!plan) return;
    RedDot(Dev(WorkX17, WorkY2));
    RedDot(Dev(WorkX18, WorkY2));
}

void EndLinks() {
    Line(Dev(WorkX17, WorkY17), Dev(WorkX17, WorkY2));
    Line(Dev(WorkX18, WorkY18), Dev(WorkX18, WorkY2));
}

// The parallel of the spheroid at the height y, carried along the
// generators: its ends (tx[0] right, tx[1] left), their shadows on the
// lower and the upper plane, and the base circle of the auxiliary cylinder.
void ParallelAt(double y) {
    IntersectLineEllipse(WorkX1, WorkY1, Length3, Length4, 0, y, 0);
    tx[0] = IsectAX;
    tx[1] = IsectBX;
    ty[2] = tx[0] - y / Slope25;
    ty[3] = tx[1] - y / Slope25;
    tx[2] = tx[0] + (WorkY11 - y) / Slope25;
    tx[3] = tx[1] + (WorkY11 - y) / Slope25;
    WorkX2 = (tx[2] + tx[3]) / 2;
    Length1 = std::fabs(tx[1] - tx[0]) / 2;
}

// Steps 4-11 draw these; the end of a pass draws them again in white.
void PlaneTrace() { Line(Dev(tx[0], WorkY19), Dev(tx[1], WorkY19)); }
void AuxiliaryOutlines() {
    Line(Dev(ty[2], 0), Dev(tx[2], WorkY11));
    Line(Dev(ty[3], 0), Dev(tx[3], WorkY11));
}
void AuxiliaryLinks() {
    Line(Dev(tx[2], WorkY11), Dev(tx[2], WorkY2));
    Line(Dev(tx[3], WorkY11), Dev(tx[3], WorkY2));
}
void AuxiliaryBase() { EllipseOutline(Dev(WorkX2, WorkY2), Sx(Length1), Sy(Length1)); }
void BasePointMarks() {
    Dots(ThinPen(9), ColorBrush(14), {Dev(tx[4], ty[4]), Dev(tx[4], MirroredY(ty[4]))});
    if (ScratchJ == 2) {
        Dots(ThinPen(9), ColorBrush(14), {Dev(tx[5], ty[5]), Dev(tx[5], MirroredY(ty[5]))});
    }
}
void BasePointLinks() {
    Line(Dev(tx[4], ty[4]), Dev(tx[4], WorkY11));
    if (ScratchJ == 2) Line(Dev(tx[5], ty[5]), Dev(tx[5], WorkY11));
}
void FrontGenerator() { Line(Dev(tx[4], WorkY11), Dev(tx[6], 0)); }
void PlanGenerator(int i) { Line(Dev(tx[4], ty[4]), Dev(tx[i], ty[i])); }
void CurvePointLink(int i) { Line(Dev(tx[i], tz[i]), Dev(tx[i], ty[i])); }

void EraseOnePass(int i) {
    Select(ThickPen(14));
    Select(ColorBrush(14));
    PlanGenerator(i);
    CurvePointLink(i);
    FrontGenerator();
    AuxiliaryLinks();
    AuxiliaryBase();
    AuxiliaryOutlines();
    PlaneTrace();
    BasePointLinks();
    for (int k = 4; k <= (ScratchJ == 2 ? 5 : 4); ++k) {
        DrawCircle(Sx(tx[k]), Sy(ty[k]), 3 * ScaleY);
        DrawCircle(Sx(tx[k]), Sy(MirroredY(ty[k])), 3 * ScaleY);
    }
    DrawCircle(Sx(tx[4]), Sy(WorkY11), 3 * ScaleY);
}

// One point of the final line, stored scaled in the three runs.
void StoreRunPoint(int k, double x, double front, double plan) {
    PolyBuf[FrontRun + 2 * k] = Trunc(Sx(x));
    PolyBuf[FrontRun + 2 * k + 1] = Trunc(Sy(front));
    PolyBuf[UpperRun + 2 * k] = Trunc(Sx(x));
    PolyBuf[UpperRun + 2 * k + 1] = Trunc(Sy(plan));
    PolyBuf[LowerRun + 2 * k] = Trunc(Sx(x));
    PolyBuf[LowerRun + 2 * k + 1] = Trunc(Sy(MirroredY(plan)));
}

// The run's points from..to (indices) in the current pen.
void RunPiece(int base, int from, int to) { DrawPolyBuf(to - from, base + 2 * from); }

void FinalCurve() {
    ScratchP = 100;
    WorkY8 = (WorkY18 - WorkY17) / ScratchP;
    StoreRunPoint(0, WorkX17, WorkY17, WorkY2);
    // Planes down to B'', while the auxiliary base still meets the lower
    // base; the runs have room for no more than the divisions.
    int n = 1;
    for (; n <= ScratchP && n < RunRoom - 1; ++n) {
        WorkY19 = WorkY17 + n * WorkY8;
        ParallelAt(WorkY19);
        if (IntersectEllipseCircle(WorkX16, WorkY2, EllipseA, EllipseB, WorkX2, Length1) == 0) break;
        StoreRunPoint(n, IsectAX + (WorkY19 - WorkY11) / Slope25, WorkY19, IsectAY);
    }
    StoreRunPoint(n, WorkX18, WorkY18, WorkY2);
    Select(ThickPen(4));
    RunPiece(FrontRun, 0, n);
    const int dashFrom = n > 40 ? n - 40 : 0;
    RunPiece(UpperRun, 0, dashFrom);
    RunPiece(LowerRun, 0, dashFrom);
    // The hidden rest of the plan, with blanks where it passes under the
    // cylinder's outline.
    Select(DashedPen(12));
    if (n > 40) {
        const int pieces[4][2] = {{n - 40, n - 16}, {n - 13, n - 6}, {n - 5, n - 3}, {n - 2, n}};
        for (const auto& p : pieces) {
            RunPiece(UpperRun, p[0], p[1]);
            RunPiece(LowerRun, p[0], p[1]);
        }
    }
    Select(ColorBrush(14));
    for (int i = FirstCurvePoint; i <= ScratchI; ++i) {
        DrawCircle(Sx(tx[i]), Sy(ty[i]), 3 * ScaleY);
        DrawCircle(Sx(tx[i]), Sy(MirroredY(ty[i])), 3 * ScaleY);
        DrawCircle(Sx(tx[i]), Sy(tz[i]), 3 * ScaleY);
    }
    for (double y : {WorkY17, WorkY2}) DrawCircle(Sx(WorkX17), Sy(y), 3 * ScaleY);
    for (double y : {WorkY18, WorkY2}) DrawCircle(Sx(WorkX18), Sy(y), 3 * ScaleY);
    LabelsOfAandB(true, true);
}

// The page: its first line, the method, and two items whose first lines
// leave room for the blue markers.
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
// Item 2, which the white overdrawing of the first passes crosses; the
// second page prints it again.
const TextLine Item2Lines[] = {
    {470, 225, "    Находят  образующие  цилиндра,  на"},
    {470, 245, "которых  лежат  точки  линии  пе-"},
    {470, 265, "ресечения  поверхностей."},
};
const TextLine Item1Marker[] = {{470, 160, "1)"}};
const TextLine Item2Marker[] = {{470, 225, "2)"}};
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

}  // namespace

void PrepareFigure10_15() {
    RandomValue = WorkX15 - EllipseA;
    WorkX13 = WorkX15 + EllipseA;
    WorkX11 = WorkX16 - EllipseA;
    WorkX14 = WorkX16 + EllipseA;
    Slope25 = (WorkY12 - WorkY11) / (RandomValue - WorkX11);
    IntersectLineEllipse(WorkX1, WorkY1, Length3, Length4, WorkX13, WorkY12, Slope25);
    WorkX17 = IsectAX, WorkY17 = IsectAY;
    WorkX18 = IsectBX, WorkY18 = IsectBY;
    Slope2 = (WorkY18 - WorkY1) / (WorkX18 - WorkX1);
    Slope3 = (WorkY17 - WorkY1) / (WorkX17 - WorkX1);
}

void DrawFigure10_15() {
    Select(ThinPen(0));
    DrawLine(0, Sy(WorkY11), ScreenWidth, Sy(WorkY11));
    // Centre lines and axes.
    Select(AxisPen);
    Line(Dev(RandomValue - 10, WorkY2), Dev(WorkX14 + 10, WorkY2));
    for (double x : {WorkX1, WorkX16, WorkX15}) Line(Dev(x, WorkY2 - EllipseB - 5), Dev(x, WorkY2 + EllipseB + 10));
    Line(Dev(WorkX1 - Length3 - 10, WorkY1), Dev(WorkX1 + Length3 + 5, WorkY1));
    Line(Dev(WorkX1, WorkY1 - Length4 - 5), Dev(WorkX1, WorkY1 + Length4 + 10));
    Line(Dev(WorkX15, WorkY12), Dev(WorkX16, WorkY11));
    // The cylinder's front outline; the right generator is hidden inside
    // the spheroid.
    Select(ThickPen(4));
    Line(Dev(WorkX11, WorkY11), Dev(RandomValue, WorkY12));
    Line(Dev(RandomValue, WorkY12), Dev(WorkX13, WorkY12));
    Line(Dev(WorkX13, WorkY12), Dev(WorkX17, WorkY17));
    Line(Dev(WorkX18, WorkY18), Dev(WorkX14, WorkY11));
    Select(DashedPen(12));
    Line(Dev(WorkX17, WorkY17), Dev(WorkX18, WorkY18));
    const double cx = Sx(WorkX1), cy = Sy(WorkY1), a = Sx(Length3), b = Sy(Length4);
    DrawEllipseArcBetweenSlopes(cx, cy, a, b, Slope3, Slope2, 1);
    Select(ThickPen(4));
    Line(Dev(WorkX11, WorkY11), Dev(WorkX14, WorkY11));
    DrawEllipseArcBetweenSlopes(cx, cy, a, b, Slope2, Slope3, 2);
    // The plan.
    EllipseOutline(Dev(WorkX15, WorkY2), Sx(EllipseA), Sy(EllipseB));
    Line(Dev(WorkX15, WorkY2 - EllipseB), Dev(WorkX16, WorkY2 - EllipseB));
    Line(Dev(WorkX15, WorkY2 + EllipseB), Dev(WorkX16, WorkY2 + EllipseB));
    EllipseOutline(Dev(WorkX1, WorkY2), Sx(Length3), Sy(Length3));
    const double bx = Sx(WorkX16), by = Sy(WorkY2), ba = Sx(EllipseA), bb = Sy(EllipseB);
    DrawArc(CurveBox::AboutDevice({bx, by}, ba, bb), {bx, by + bb}, {bx, by - bb});
    Select(DashedPen(12));
    DrawArc(CurveBox::AboutDevice({bx, by}, ba, bb), {bx, by - bb}, {bx, by + bb});
}

void Text10_15Page1() { PrintPage(Page1); }

// Item 2 again, where the passes' white lines crossed it.
void Text10_15Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("10.15  Метод  цилиндров");
    WorkX15 = 100, WorkX16 = 325;
    WorkY11 = 305, WorkY12 = 10, WorkY2 = 435;
    EllipseA = 80, EllipseB = 100;
    WorkX1 = 275, WorkY1 = 150;
    Length3 = 90, Length4 = 130;
    PrepareFigure10_15();
    DrawFigure10_15();
    Text10_15Page1();
}

void Step1() {
    EndPoints(false);
    SelectTextColour(BlackText);
    LabelsOfAandB(true, false);
}

void Step2() {
    Select(ThinPen(2));
    EndLinks();
    EndPoints(true);
    LabelsOfAandB(false, true);
}

void Step3() {
    Select(ThinPen(14));
    EndLinks();
    EndPoints(true);
    WorkY8 = 0.12 * (WorkY18 - WorkY17);
    WorkY19 = WorkY17 + WorkY8;
    ScratchI = FirstCurvePoint;
}

void Step4() {
    const int i = ScratchI;
    ParallelAt(WorkY19);
    ScratchJ = static_cast<short>(IntersectEllipseCircle(WorkX16, WorkY2, EllipseA, EllipseB, WorkX2, Length1));
    if (ScratchJ <= 0) {
        // No common base point: the cycle is over, the next press
        // draws the whole line.  The plane found no point, so the
        // points stored end one index lower.
        ScratchJ = 0;
        --ScratchI;
        StepIndex = 12;
        return;
    }
    tx[4] = IsectAX, ty[4] = IsectAY;
    if (ScratchJ == 2) tx[5] = IsectBX, ty[5] = IsectBY;
    tx[6] = tx[4] - WorkY11 / Slope25;
    tx[i] = tx[4] + (WorkY19 - WorkY11) / Slope25;
    tz[i] = WorkY19;
    ty[i] = ty[4];
    Select(ThickPen(6));
    PlaneTrace();
}

void Step5() {
    Select(ThickPen(13));
    AuxiliaryOutlines();
}

void Step6() {
    Select(ThinPen(2));
    AuxiliaryLinks();
    Select(ThickPen(13));
    AuxiliaryBase();
}

void Step7() {
    BasePointMarks();
}

void Step8() {
    Select(ThinPen(2));
    BasePointLinks();
    BasePointMarks();
    Dots(ThinPen(9), ColorBrush(14), {Dev(tx[4], WorkY11)});
}

void Step9() {
    Select(ThinPen(13));
    FrontGenerator();
    Dots(ThinPen(9), ColorBrush(14), {Dev(tx[4], WorkY11)});
}

void Step10() {
    const int i = ScratchI;
    RedDot(Dev(tx[i], tz[i]));
}

void Step11() {
    const int i = ScratchI;
    Select(ThinPen(13));
    PlanGenerator(i);
    Select(ThinPen(2));
    CurvePointLink(i);
    RedDot(Dev(tx[i], ty[i]));
    RedDot(Dev(tx[i], tz[i]));
    Dots(ThinPen(9), ColorBrush(14), {Dev(tx[4], ty[4])});
}

void Step12() {
    const int i = ScratchI;
    EraseOnePass(i);
    DrawFigure10_15();
    // The white lines of the pass may cross the end points and their
    // labels: both come back with the figure.
    EndPoints(true);
    LabelsOfAandB(true, true);
    for (int k = FirstCurvePoint; k <= i; ++k) {
        RedDot(Dev(tx[k], ty[k]));
        RedDot(Dev(tx[k], tz[k]));
    }
    Text10_15Page2();
    if (WorkY18 - WorkY8 > WorkY19) {
        WorkY19 += WorkY8;
        ++ScratchI;
        StepIndex = 3;
    }
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5,
    Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, FinalCurve
};

}  // namespace

void Illustration10_15() { RunStep(Steps); }

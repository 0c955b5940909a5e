// Illustration 3.1: the point where a line meets a plane.
// Problem 1 (steps 0-12): the plane of a triangle ABC, the line m enclosed in
// a frontally projecting plane; visibility by competing points.
// Problem 2 (steps 13-19): the plane of two parallel lines a and b, the line
// m enclosed in a horizontally projecting plane.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"

namespace {

// The views of the line m, set where each problem gives it; the line a of
// problem 2 in both views (step 13).
double MFront, MPlan, AFront, APlan;
// The plane's outline in whole pixels: its front view and its plan (the
// triangle of problem 1, the patch of the parallels of problem 2).
POINT FrontOutline[4], PlanOutline[4];

constexpr Brush PlaneBrush = PlaneQuadBrush;

void Use(Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
}

// Clears the drawing area (the text pages stay) and draws the axis.
void ClearDrawingAndAxis() {
    WhiteRectPx(0, 0, Trunc(425 * ScaleX), ScreenHeight);
    ProjectionAxis(425 * ScaleX, AxisPen);
}
// Problem 1: both projections of the triangle, filled.
void DrawTriangles() {
    Use(GivenPen, PlaneBrush);
    DrawPolygon(FrontOutline, 3);
    DrawPolygon(PlanOutline, 3);
}

void LabelsOfTriangle(bool withN) {
    Labels(20, 0, 3,
           {{tx[1], ty[1], -20, -15, "A'"},
            {tx[2], ty[2], 0, 0, "B'"},
            {tx[3], ty[3], 8, -12, "C '"},
            {tx[1], tz[1], -22, -15, "A''"},
            {tx[2], tz[2], 0, -23, "B''"},
            {tx[3], tz[3], 8, -12, "C ''"}});
    if (withN) Labels(20, 0, 3, {{tx[12], tz[12], 5, -23, "N ''"}, {tx[12], ty[12], -5, 5, "N '"}});
    Labels(22, 0, 3, {{tx[4], ty[4], 15, -3, "m'"}, {tx[4], tz[4], 15, -15, "m''"}});
}

// The redrawn picture of problem 1 after a clear: axis, triangles, the
// visible parts of m (as far as settled), hidden parts dashed, N and labels.
void RedrawProblem1(int settled) {
    ClearDrawingAndAxis();
    DrawTriangles();
    Select(GivenPen);
    if (settled == 0) {
        DrawLine(tx[4], tz[4], tx[5], tz[5]);
        DrawLine(tx[4], ty[4], tx[5], ty[5]);
    } else {
        DrawLine(tx[4], tz[4], tx[10], tz[10]);
        DrawLine(tx[12], tz[12], tx[5], tz[5]);
        if (settled == 1) {
            DrawLine(tx[4], ty[4], tx[5], ty[5]);
        } else {
            DrawLine(tx[4], ty[4], tx[12], ty[12]);
            DrawLine(tx[5], ty[5], tx[13], ty[13]);
        }
        Line(HiddenPen, tx[10], tz[10], tx[12], tz[12]);
        if (settled == 2) DrawLine(tx[13], ty[13], tx[12], ty[12]);
    }
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], tz[12]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[12]}});
    LabelsOfTriangle(true);
}

// Problem 2: the two parallelogram patches, outlined in white.
void DrawPatches() {
    Use(ThinPen(14), PlaneBrush);
    DrawPolygon(FrontOutline, 4);
    DrawPolygon(PlanOutline, 4);
}

void DrawParallels() {
    Select(GivenPen);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[3], tz[3], tx[4], tz[4]);
    DrawLine(tx[3], ty[3], tx[4], ty[4]);
}

void LabelsOfParallels() {
    Labels(22, 0, 3,
           {{tx[5], ty[5], 5, -3, "m'"},
            {tx[5], tz[5], 4, 0, "m''"},
            {tx[2], ty[2], -15, 2, "a'"},
            {tx[2], tz[2], -5, -27, "a''"},
            {tx[4], ty[4], -15, -28, "b'"},
            {tx[2], tz[4], -5, -10, "b''"}});
}

const TextLine Page1Lines[] = {
    {470, 30, "Для того, чтобы найти точку пересече-"},
    {450, 53, "ния  прямой  и  плоскости :"},
    {450, 78, "1)  поместим прямую  в  проецирующую"},
    {475, 101, "плоскость"},
};
const TextLine Page2Lines[] = {
    {450, 126, "2)  найдем линию пересечения этой  про-"},
    {475, 149, "ецирующей  плоскости с плоскостью,"},
    {475, 172, "заданной  в  условиях  задачи"},
};
const TextLine Page3Lines[] = {
    {450, 197, "3)  прямая  пересекается с найденной ли-"},
    {475, 220, "нией - это и есть искомая точка встре-"},
    {475, 243, "чи  прямой  с  плоскостью."},
};
const TextLine Page4Lines[] = {
    {460, 300, "Видимость определяем методом конку-"},
    {440, 323, "рирующих точек - из двух точек  видимой"},
    {440, 346, "является  та,  что  ближе  к  наблюдателю."},
};

const PageDescription Page1 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page1);

const PageDescription Page2 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page2);

const PageDescription Page3 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page3);

const PageDescription Page4 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page4);

}  // namespace

void Text3_1Page1() { PrintPage(Page1); }
void Text3_1Page2() { PrintPage(Page2); }
void Text3_1Page3() { PrintPage(Page3); }
void Text3_1Page4() { PrintPage(Page4); }

namespace {

// ------------------------------------------- problem 1: triangle ABC
void Step0() {
    SetCaption("    3.1  Прямая  и  плоскость");
    OriginY = 260 * ScaleY;
    StoreAxisPoint(1, 55, 50, 80);
    StoreAxisPoint(2, 245, 210, 250);
    StoreAxisPoint(3, 345, 90, 45);
    StoreAxisPoint(4, 60, 180, 160);
    StoreAxisPoint(5, 375, 20, 80);
    for (int k = 0; k < 3; ++k) {
        FrontOutline[k] = {Trunc(tx[k + 1]), Trunc(tz[k + 1])};
        PlanOutline[k] = {Trunc(tx[k + 1]), Trunc(ty[k + 1])};
    }
    ProjectionAxis(425 * ScaleX, AxisPen);
    DrawTriangles();
    DrawLine(tx[4], tz[4], tx[5], tz[5]);
    DrawLine(tx[4], ty[4], tx[5], ty[5]);
    SelectTextColour(BlackText);
    LabelsOfTriangle(false);
    Text3_1Page1();
}

void Step1() {
    MFront = Slope(tx[4], tz[4], tx[5], tz[5]);
    MPlan = Slope(tx[4], ty[4], tx[5], ty[5]);
    tx[6] = tx[5] + (OriginY - tz[5]) / MFront;
    ty[6] = OriginY + 270 * ScaleY;
    tx[10] = tx[4] - 50 * ScaleX;
    tz[10] = LineYAt(tx[4], tz[4], MFront, tx[10]);
    Path(AuxPen, {{tx[5], tz[5]}, {tx[6], OriginY}, {tx[6], ty[6]}});
    DrawLine(tx[4], tz[4], tx[10], tz[10]);
}

void Step2() {
    const double abFront = Slope(tx[1], tz[1], tx[2], tz[2]);
    const double abPlan = Slope(tx[1], ty[1], tx[2], ty[2]);
    const double acFront = Slope(tx[1], tz[1], tx[3], tz[3]);
    const double acPlan = Slope(tx[1], ty[1], tx[3], ty[3]);
    const Pt meet = IntersectLines(tx[4], tz[4], MFront, tx[1], tz[1], abFront);
    tx[10] = meet.x;
    tz[10] = meet.y;
    ty[10] = LineYAt(tx[1], ty[1], abPlan, tx[10]);
    const Pt meet2 = IntersectLines(tx[4], tz[4], MFront, tx[1], tz[1], acFront);
    tx[11] = meet2.x;
    tz[11] = meet2.y;
    ty[11] = LineYAt(tx[1], ty[1], acPlan, tx[11]);
    RedDot({tx[10], tz[10]});
    RedDot({tx[11], tz[11]});
    Labels(16, 0, 0, {{tx[10], tz[10], -10, -20, "1''"}, {tx[11], tz[11], -5, -20, "2''"}});
    Text3_1Page2();
}

void Step3() {
    Select(LinkPen);
    DrawLine(tx[10], tz[10], tx[10], ty[10]);
    DrawLine(tx[11], tz[11], tx[11], ty[11]);
    Select(PointPen);
    Dot(tx[10], ty[10], 3);
    Dot(tx[11], ty[11], 3);
    Dot(tx[10], tz[10], 3);
    Dot(tx[11], tz[11], 3);
    Labels(16, 0, 0, {{tx[10], ty[10], -11, 6, "1'"}, {tx[11], ty[11], 10, -20, "2'"}});
}

void Step4() {
    const double line1011Plan = Slope(tx[10], ty[10], tx[11], ty[11]);
    const Pt meet = IntersectLines(tx[4], ty[4], MPlan, tx[10], ty[10], line1011Plan);
    tx[12] = meet.x;
    ty[12] = meet.y;
    tz[12] = LineYAt(tx[4], tz[4], MFront, tx[12]);
    Line(AuxPen, tx[10], ty[10], tx[11], ty[11]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[12]}});
    Labels(20, 0, 3, {{tx[12], ty[12], -5, 5, "N '"}});
    Text3_1Page3();
}

void Step5() {
    Line(LinkPen, tx[12], ty[12], tx[12], tz[12]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], tz[12]}});
    Dot(tx[12], ty[12], 3);
    Labels(20, 0, 3, {{tx[12], tz[12], 5, -23, "N ''"}});
}

void Step6() {
    RedrawProblem1(0);
    Text3_1Page4();
}

void Step7() {
    // Competing points on the linking line through 1'': the point of AB
    // and the point of m below it.
    ty[11] = LineYAt(tx[4], ty[4], MPlan, tx[10]);
    Line(LinkPen, tx[10], tz[10], tx[10], ty[10]);
    RedDot({tx[10], tz[10]});
    Dot(tx[10], ty[10], 3);
    Dots(ThinPen(9), ColorBrush(14), {{tx[10], ty[11]}});
    Select(PointPen);
    SightArrow(tx[10], ty[10], 45, 70, 55, 4, false);
    Labels(16, 0, 0,
           {{tx[10], tz[10], -5, -22, "1''"},
            {tx[10], ty[11], -15, -24, "1'"},
            {tx[10], ty[10], -5, 5, "1'"}});
    Labels(13, 0, 0, {{tx[10], ty[11], -8, -16, "2"}, {tx[10], ty[10], 2, 13, "1"}});
}

void Step8() {
    Use(GivenPen, PlaneBrush);
    DrawPolygon(FrontOutline, 3);
    DrawLine(tx[12], tz[12], tx[5], tz[5]);
    Line(HiddenPen, tx[10], tz[10], tx[12], tz[12]);
    Line(LinkPen, tx[10], tz[10], tx[10], ty[10]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], tz[12]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[10], ty[11]}});
    RedDot({tx[10], tz[10]});
    Dot(tx[10], ty[10], 3);
    Labels(20, 0, 3, {{tx[12], tz[12], 5, -23, "N ''"}});
}

void Step9() {
    RedrawProblem1(1);
}

void Step10() {
    // Competing points on the linking line through 2': the point of m
    // and the point of BC above it.
    const double bcPlan = Slope(tx[2], ty[2], tx[3], ty[3]);
    const double bcFront = Slope(tx[2], tz[2], tx[3], tz[3]);
    const Pt meet = IntersectLines(tx[4], ty[4], MPlan, tx[2], ty[2], bcPlan);
    tx[13] = meet.x;
    ty[13] = meet.y;
    tz[13] = LineYAt(tx[2], tz[2], bcFront, tx[13]);
    tz[14] = LineYAt(tx[4], tz[4], MFront, tx[13]);
    Line(LinkPen, tx[13], ty[13], tx[13], tz[13]);
    Select(PointPen);
    SightArrow(tx[13], tz[13], -45, -70, -55, 4, true);
    Dots(ThinPen(9), ColorBrush(14), {{tx[13], tz[14]}});
    RedDot({tx[13], ty[13]});
    Dot(tx[13], tz[13], 3);
    Labels(
        16, 0, 0,
        {{tx[13], ty[13], 0, 3, "2'"}, {tx[13], tz[14], 5, -19, "2''"}, {tx[13], tz[13], 5, -20, "2''"}});
    Labels(13, 0, 0, {{tx[13], tz[14], 14, -11, "1"}, {tx[13], tz[13], 14, -12, "2"}});
}

void Step11() {
    Use(GivenPen, PlaneBrush);
    DrawPolygon(PlanOutline, 3);
    DrawLine(tx[4], ty[4], tx[12], ty[12]);
    Line(LinkPen, tx[13], ty[13], tx[13], tz[13]);
    Line(HiddenPen, tx[13], ty[13], tx[12], ty[12]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[12]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[13], tz[14]}});
    RedDot({tx[13], ty[13]});
    Dot(tx[13], tz[13], 3);
    Labels(20, 0, 3, {{tx[12], ty[12], -5, 5, "N '"}});
}

void Step12() {
    RedrawProblem1(2);
}

// -------------------------------- problem 2: parallel lines a and b
void Step13() {
    StoreAxisPoint(1, 100, 180, 50);
    StoreAxisPoint(2, 300, 30, 150);
    StoreAxisPoint(3, 130, 230, 160);
    StoreAxisPoint(5, 90, 80, 250);
    StoreAxisPoint(6, 340, 130, 40);
    AFront = Slope(tx[1], tz[1], tx[2], tz[2]);
    APlan = Slope(tx[1], ty[1], tx[2], ty[2]);
    tx[4] = 330 * ScaleX;
    tz[4] = tz[3] + (tx[4] - tx[3]) * AFront;
    ty[4] = ty[3] + (tx[4] - tx[3]) * APlan;
    MFront = Slope(tx[5], tz[5], tx[6], tz[6]);
    MPlan = Slope(tx[5], ty[5], tx[6], ty[6]);
    FrontOutline[0] = {Trunc(tx[1] - 40 * ScaleX), Trunc(tz[1] - 10 * ScaleY)};
    FrontOutline[1] = {Trunc(tx[2] + 3 * ScaleX),
                  Trunc(tz[1] + 3 * ScaleY + (tx[2] - tx[1] + 28 * ScaleX) * AFront)};
    FrontOutline[3] = {Trunc(tx[3]), Trunc(tz[3] - 20 * ScaleY)};
    FrontOutline[2] = {FrontOutline[1].x + FrontOutline[3].x - FrontOutline[0].x, FrontOutline[1].y + FrontOutline[3].y - FrontOutline[0].y};
    PlanOutline[0] = {FrontOutline[0].x, Trunc(ty[1] - 35 * ScaleY)};
    PlanOutline[1] = {FrontOutline[1].x, Trunc(ty[1] - 35 * ScaleY + (tx[2] + 43 * ScaleX - tx[1]) * APlan)};
    PlanOutline[3] = {Trunc(tx[3]), Trunc(ty[3] + 10 * ScaleY)};
    PlanOutline[2] = {FrontOutline[2].x, Trunc(ty[3] + 10 * ScaleY + (FrontOutline[2].x - tx[3]) * APlan)};
    ClearDrawingAndAxis();
    DrawPatches();
    DrawParallels();
    DrawLine(tx[5], tz[5], tx[6], tz[6]);
    DrawLine(tx[5], ty[5], tx[6], ty[6]);
    SelectTextColour(BlackText);
    LabelsOfParallels();
}

void Step14() {
    tx[0] = tx[5] + (OriginY - ty[5]) / MPlan;
    tx[20] = 1.2 * tx[5] - 0.2 * tx[6];
    ty[20] = 1.2 * ty[5] - 0.2 * ty[6];
    Path(AuxPen, {{tx[6], ty[6]}, {tx[0], OriginY}, {tx[0], OriginY - 160 * ScaleY}});
    DrawLine(tx[5], ty[5], tx[20], ty[20]);
}

void Step15() {
    const Pt meet = IntersectLines(tx[5], ty[5], MPlan, tx[1], ty[1], APlan);
    tx[10] = meet.x;
    ty[10] = meet.y;
    tz[10] = LineYAt(tx[1], tz[1], AFront, tx[10]);
    const Pt meet2 = IntersectLines(tx[5], ty[5], MPlan, tx[3], ty[3], APlan);
    tx[11] = meet2.x;
    ty[11] = meet2.y;
    tz[11] = LineYAt(tx[3], tz[3], AFront, tx[11]);
    RedDot({tx[10], ty[10]});
    Dot(tx[11], ty[11], 3);
    Labels(16, 0, 0, {{tx[10], ty[10], -5, 6, "2'"}, {tx[11], ty[11], -5, 5, "1'"}});
}

void Step16() {
    Select(LinkPen);
    DrawLine(tx[10] + ScaleX, ty[10], tx[10] + ScaleX, tz[10]);
    DrawLine(tx[11], ty[11], tx[11], tz[11]);
    RedDot({tx[10], tz[10]});
    Dot(tx[11], tz[11], 3);
    Dot(tx[10], ty[10], 3);
    Dot(tx[11], ty[11], 3);
    Labels(16, 0, 0, {{tx[10], tz[10], 0, -20, "2''"}, {tx[11], tz[11], -3, -22, "1''"}});
}

void Step17() {
    const double line1011Front = Slope(tx[10], tz[10], tx[11], tz[11]);
    const Pt meet = IntersectLines(tx[10], tz[10], line1011Front, tx[5], tz[5], MFront);
    tx[12] = meet.x;
    tz[12] = meet.y;
    ty[12] = LineYAt(tx[5], ty[5], MPlan, tx[12]);
    Line(AuxPen, tx[11], tz[11], tx[10], tz[10]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], tz[12]}});
    Labels(20, 0, 3, {{tx[12], tz[12], 2, -23, "N ''"}});
}

void Step18() {
    Line(LinkPen, tx[12], tz[12], tx[12], ty[12]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], tz[12]}});
    Dot(tx[12], ty[12], 3);
    Labels(20, 0, 3, {{tx[12], ty[12], -10, 8, "N '"}});
}

void Step19() {
    ty[13] = LineYAt(tx[5], ty[5], MPlan, tx[11] - 6 * ScaleX);
    const Pt meet = IntersectLines(tx[5], tz[5], MFront, tx[3], tz[3], AFront);
    tx[14] = meet.x;
    tz[15] = LineYAt(tx[5], tz[5], MFront, tx[14] + 17 * ScaleX);
    ClearDrawingAndAxis();
    Select(GivenPen);
    DrawLine(tx[5], ty[5], tx[12], ty[12]);
    DrawLine(tx[12], tz[12], tx[6], tz[6]);
    DrawPatches();
    DrawParallels();
    DrawLine(tx[5], tz[5], tx[12], tz[12]);
    DrawLine(tx[6], ty[6], tx[12], ty[12]);
    Select(HiddenPen);
    DrawLine(tx[11] - 6 * ScaleX, ty[13], tx[12], ty[12]);
    DrawLine(tx[14] + 17 * ScaleX, tz[15], tx[12], tz[12]);
    Select(SoughtPen);
    Dot(tx[12], tz[12], 3);
    Dot(tx[12], ty[12], 3);
    LabelsOfParallels();
    Labels(20, 0, 3, {{tx[12], tz[12], 2, -23, "N ''"}, {tx[12], ty[12], -10, 8, "N '"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19};

}  // namespace

void Illustration3_1() { RunStep(Steps); }

// Illustration 5.16: the plane S, by its traces, through a point D parallel
// to the plane of a triangle ABC.  A horizontal h of ABC and a new frontal
// plane perpendicular to it make ABC projecting; the image of S is the
// parallel line through D1, whose meeting with X1 starts the horizontal
// trace (parallel to h'); the frontal trace is parallel to the frontal AB.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans and the new view over X1 in tx/ty, front views in
// tx/tz.  The point D and the triangle ABC; the point 1 where the
// horizontal h through A meets BC; the ends of X1; the feet of D, B and C
// on X1 and the end of h' where X1 crosses it (A's foot); where the image
// of S meets X1 (the end of S's horizontal trace) and the far end of that
// image; the point of X where S's traces meet (only x) and the top of its
// frontal trace; the new views D1, A1, B1, C1 (ABC's edge view); the ends
// and corner of the right-angle sign at the end of h'.
// clang-format off
enum : int {
    D, A, B, C, One, X1Start, X1End, DOnX1 = 10, HOnX1, BOnX1, COnX1, HTraceEnd = 16, SEdgeEnd, TracesMeet, FTraceTop,
    D1, A1, B1, C1, SignSide = 31, SignOtherSide, SignCorner,
};
// clang-format on

// The slope of ABC's horizontal h' (the axis X1 runs perpendicular to it);
// the triangle's views in whole pixels, set by the first step.
double SlopeH;
POINT TriangleFront[3], TrianglePlan[3];


// Axis, both triangles, the dots of D, A, B, C and their labels.
void DrawGiven() {
    ProjectionAxis(400 * ScaleX);
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[D], ty[D]}, {tx[D], tz[D]}});
    for (int i = A; i <= C; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], ty[i]}});
    for (int i = A; i <= C; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], tz[i]}});
    Labels(20, Times, Italic,
           {{tx[A], tz[A], -18, -18, "A''"},
            {tx[B], tz[B], 5, -17, "B''"},
            {tx[C], tz[C], 5, -18, "C''"},
            {tx[A], ty[A], -8, -20, "A'"},
            {tx[B], ty[B], 5, -20, "B'"},
            {tx[C], ty[C], 7, -11, "C'"},
            {tx[D], tz[D], -26, -13, "D''"},
            {tx[D], ty[D], -26, -13, "D'"}});
}
void HorizontalName() {
    DrawTracePieces(tx[HTraceEnd], ty[HTraceEnd], {"h'", -165, -85, "(S)", -142, -88, -153, -75}, 22, 24, 15);
}
void FrontalName() {
    DrawTracePieces(tx[FTraceTop], tz[FTraceTop], {"f ''", -70, -5, "(S)", -45, -8, -62, 7}, 22, 24, 15);
}

const TextLine Page1Heading[] = {{440, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {510, 20, "Построить  плоскость,  заданную"},
    {440, 43, "следами,  проходящую  через  точку  D"},
    {440, 66, "параллельно  плоскости  ABC."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {464, 100, "Следы  искомой  плоскости  не  про-"},
    {440, 123, "ходят  через  точку  D.  Но  если  пере-"},
    {439, 146, "вести  ABC  в  проецирующее  положение,"},
    {439, 169, "то  след  искомой  плоскости  на  соответ-"},
    {439, 192, "ствующей  плоскости  пройдёт  через  D."},
    {463, 215, "Возвращаясь  к  исходной  системе"},
    {439, 238, "плоскостей  проекций,  проводим  следы"},
    {439, 261, "параллельно  фронтали  и  горизонтали"},
    {439, 284, "плоскости  ABC  (отрезок  AB  -  фрон-"},
    {439, 307, "таль)."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.16", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.16", Page2);

}  // namespace

void Text5_16Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(435 * ScaleX, 90 * ScaleY, ScreenWidth, 90 * ScaleY);
}

void Text5_16Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.16  Плоскость,  параллельная заданной");
    OriginY = 240 * ScaleY;
    const double data[4][3] = {{150, 160, 290}, {200, 140, 280}, {290, 30, 280}, {360, 190, 430}};
    for (int i = 0; i < 4; ++i) {
        tx[D + i] = data[i][0] * ScaleX;
        tz[D + i] = data[i][1] * ScaleY;
        ty[D + i] = data[i][2] * ScaleY;
    }
    for (int i = 0; i < 3; ++i) {
        TriangleFront[i] = {Trunc(tx[A + i]), Trunc(tz[A + i])};
        TrianglePlan[i] = {Trunc(tx[A + i]), Trunc(ty[A + i])};
    }
    SelectTextColour(BlackText);
    DrawGiven();
    Text5_16Page1();
}

void HorizontalInFront() {
    const double slopeBCFront = front.Slope(B, C);
    const double slopeBCPlan = plan.Slope(B, C);
    tx[One] = tx[B] + (tz[A] - tz[B]) / slopeBCFront;
    ty[One] = LineYAt(tx[B], ty[B], slopeBCPlan, tx[One]);
    SlopeH = plan.Slope(A, One);
    tx[HOnX1] = tx[C] + 50 * ScaleX;
    ty[HOnX1] = LineYAt(tx[A], ty[A], SlopeH, tx[HOnX1]);
    Line(ThickPen(Olive), tx[A], tz[A], tx[C] + 10 * ScaleX, tz[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[One], tz[A]}}, 2);
    Labels(21, Times, Italic, {{tx[C] + 20 * ScaleX, tz[A], 0, -10, "h''"}});
    Labels(16, Times, Regular, {{tx[One], tz[A], 2, -18, "1''"}});
    Text5_16Page2();
}

void HorizontalInPlan() {
    plan.Line(ThickPen(Olive), A, HOnX1);
    Line(ThinPen(Green), tx[One], tz[A], tx[One], ty[One]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[One], tz[A]}}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    plan.Labels(16, Times, Regular, {{One, 5, -16, "1'"}});
    plan.Labels(21, Times, Italic, {{HOnX1, -40, -50, "h'"}});
}

void NewAxis() {
    PointAlong(plan, SignSide, HOnX1, SlopeH, 13 * ScaleY, SmallerX);
    PointAlong(plan, SignOtherSide, HOnX1, -1 / SlopeH, 13 * ScaleY, LargerX);
    tx[SignCorner] = tx[SignSide] + tx[SignOtherSide] - tx[HOnX1];
    ty[SignCorner] = ty[SignSide] + ty[SignOtherSide] - ty[HOnX1];
    tx[X1Start] = tx[HOnX1] - 70 * ScaleX;
    ty[X1Start] = LineYAt(tx[HOnX1], ty[HOnX1], -1 / SlopeH, tx[X1Start]);
    tx[X1End] = tx[HOnX1] + 70 * ScaleX;
    ty[X1End] = LineYAt(tx[HOnX1], ty[HOnX1], -1 / SlopeH, tx[X1End]);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path({SignSide, SignCorner, SignOtherSide});
    Dot((tx[SignCorner] + tx[HOnX1]) / 2 + ScaleX, (ty[SignCorner] + ty[HOnX1]) / 2, 2);
    plan.Line(X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, 10, -3, "X"}});
    plan.Labels(15, Times, Italic, {{X1Start, 24, 7, "1"}});
}

void LinksToNewAxis() {
    plan.Meet(DOnX1, D, SlopeH, HOnX1, -1 / SlopeH);
    plan.Meet(BOnX1, B, SlopeH, HOnX1, -1 / SlopeH);
    plan.Meet(COnX1, C, SlopeH, HOnX1, -1 / SlopeH);
    Select(ThinPen(Green));
    plan.Line(D, DOnX1);
    plan.Line(B, BOnX1);
    plan.Line(C, COnX1);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[D], ty[D]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[B]}, {tx[C], ty[C]}});
}

void TriangleOnEdge() {
    PointAlong(plan, D1, DOnX1, SlopeH, OriginY - tz[D], LargerX);
    PointAlong(plan, A1, HOnX1, SlopeH, OriginY - tz[A], LargerX);
    PointAlong(plan, B1, BOnX1, SlopeH, OriginY - tz[B], LargerX);
    PointAlong(plan, C1, COnX1, SlopeH, OriginY - tz[C], LargerX);
    Select(ThickPen(Magenta));
    plan.Line(DOnX1, D1);
    plan.Line(BOnX1, B1);
    plan.Line(COnX1, C1);
    plan.Line(HOnX1, A1);
    for (int i : {D, B, C, A}) DrawLine(tx[i], tz[i], tx[i], OriginY);
    plan.Line(ThickPen(DarkBlue), B1, C1);
    for (int i = A1; i <= C1; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], ty[i]}});
    for (int i = A; i <= C; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], tz[i]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[D1], ty[D1]}});
    plan.Labels(20, Times, Italic,
                {{A1, 4, -22, "A''"}, {B1, 6, -18, "B''"}, {C1, -8, -22, "C''"}, {D1, -5, 4, "D''"}});
    plan.Labels(15, Times, Regular, {{A1, 16, -12, "1"}, {B1, 18, -8, "1"}, {D1, 9, 14, "1"}, {C1, 5, -13, "1"}});
}

void ParallelThroughD() {
    const double slopeEdge = plan.Slope(B1, C1);
    plan.Meet(HTraceEnd, D1, slopeEdge, HOnX1, -1 / SlopeH);
    tx[SEdgeEnd] = tx[B1];
    ty[SEdgeEnd] = LineYAt(tx[D1], ty[D1], slopeEdge, tx[SEdgeEnd]);
    plan.Line(ThickPen(DarkBlue), SEdgeEnd, HTraceEnd);
}

void HorizontalTraceOfS() {
    tx[TracesMeet] = tx[HTraceEnd] + (OriginY - ty[HTraceEnd]) / SlopeH;
    DrawLine(tx[HTraceEnd], ty[HTraceEnd], tx[TracesMeet], OriginY);
    HorizontalName();
}

void FrontalTraceOfS() {
    const double slopeABFront = front.Slope(B, A);
    tx[FTraceTop] = 200 * ScaleX;
    tz[FTraceTop] = LineYAt(tx[TracesMeet], OriginY, slopeABFront, tx[FTraceTop]);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[TracesMeet], OriginY, tx[FTraceTop], tz[FTraceTop]);
    FrontalName();
}

void Answer() {
    ClearScreen();
    DrawGiven();
    Select(ThickPen(DarkBlue));
    DrawLine(tx[HTraceEnd], ty[HTraceEnd], tx[TracesMeet], OriginY);
    PathTo({tx[FTraceTop], tz[FTraceTop]});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[D], ty[D]}, {tx[D], tz[D]}});
    HorizontalName();
    FrontalName();
    Text5_16Page1();
    Text5_16Page2();
}

const StepRoutine Steps[] = {Given,          HorizontalInFront, HorizontalInPlan,   NewAxis,         LinksToNewAxis,
                             TriangleOnEdge, ParallelThroughD,  HorizontalTraceOfS, FrontalTraceOfS, Answer};

}  // namespace

void Illustration5_16() { RunStep(Steps); }

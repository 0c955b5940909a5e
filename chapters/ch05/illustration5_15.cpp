// Illustration 5.15: a plane W parallel to a plane S (given by its traces)
// at a given distance d.  A new frontal plane perpendicular to h'0 makes S
// projecting; the image of W is the parallel line at distance d, which
// meets X1 in a point D of W's horizontal trace, and W's traces are drawn
// parallel to those of S.  The last step shows the result alone.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace ill5_15 {
double DistanceD;
}  // namespace ill5_15

using namespace ill5_15;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans and the new view over X1 in tx/ty, front views in
// tx/tz.  The plane S: the point of X where its traces meet, the top of f0
// (only x and z), the end of h0, through which X1 runs; the given segment d
// (its left end at its height, of its right end only the x); a point L of
// f0 (L' on X), the ends of X1, L's foot on X1 and its new view; the end of
// S's edge view, the foot of d on it, the tip of d, the end of W's edge
// view and the point D where it meets X1; the point of X where W's traces
// meet and the top of W's f0; the middle of L''L' (only z) for its tick;
// the ends and corner of a right-angle sign.
// clang-format off
enum : int {
    STracesMeet, SFTraceTop, SHTraceEnd, DStart, DEnd, L, X1Start, X1End, LOnX1, L1, SEdgeEnd, EdgeFoot, DTip,
    WEdgeEnd, D, WTracesMeet, WFTraceTop, MidLHeight = 21, SignSide = 30, SignOtherSide, SignCorner,
};
// clang-format on

// The slopes of S's frontal trace f0'' and horizontal trace h0' (the axis
// X1 runs perpendicular to it) and of S's edge view in the new frontal view.
double SlopeF0, SlopeH0, SlopeEdge;

// The trace names: a frontal one ("f ''", "0" and the plane) about the end
// of the trace, a horizontal one about its end on h'0.
void FrontalName(double x, double y, const char* plane) {
    DrawTracePieces(x, y, {"f ''", -50, -25, plane, -25, -28, -42, -13}, 22, 24, 15);
}
void HorizontalName(double x, double y, const char* plane) {
    DrawTracePieces(x, y, {"h'", -45, -85, plane, -22, -88, -33, -75}, 22, 24, 15);
}

// Axis, traces of S, the segment d with its end ticks and their labels.
void DrawGiven() {
    ProjectionAxis(410 * ScaleX);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[SFTraceTop], tz[SFTraceTop], tx[STracesMeet], OriginY);
    PathTo({tx[SHTraceEnd], ty[SHTraceEnd]});
    Select(ThickPen(Teal));
    DrawLine(tx[DStart], tz[DStart], tx[DEnd], tz[DStart]);
    DrawLine(tx[DStart], 25 * ScaleY, tx[DStart], 36 * ScaleY);
    DrawLine(tx[DEnd], 25 * ScaleY, tx[DEnd], 36 * ScaleY);
    FrontalName(tx[SFTraceTop], tz[SFTraceTop], "(S)");
    HorizontalName(tx[SHTraceEnd], ty[SHTraceEnd], "(S)");
    Labels(21, Times, Regular, {{7 * ScaleX, 208 * ScaleY, 0, 0, "X"}});
    Labels(22, Times, Italic, {{90 * ScaleX, 37 * ScaleY, 0, 0, "d"}});
}

// The right-angle mark at (x, y) between the slopes k and -1/k, all three
// points on the smaller-x side, into the sign's entries; ThinPen(Black) and a
// black dot.
RightAngleCorners SignCornersAt(double x, double y, double k) {
    plan.Set(SignSide, PointAlong({x, y}, k, 13 * ScaleY, SmallerX));
    plan.Set(SignOtherSide, PointAlong({x, y}, -1 / k, 13 * ScaleY, SmallerX));
    PointAlong(plan, SignCorner, SignOtherSide, k, 13 * ScaleY, SmallerX);
    return {plan.At(SignSide),
            plan.At(SignCorner),
            plan.At(SignOtherSide),
            {(x + tx[SignCorner]) / 2, (y + ty[SignCorner]) / 2}};
}

const TextLine Page1Lines[] = {
    {510, 30, "Построить  плоскость,  парал-"},
    {440, 53, "лельную  заданной  и  удалённую  от"},
    {440, 76, "неё  на  заданное  расстояние  d."},
};
const TextLine Page1Heading[] = {{440, 30, "Задача:"}};

// clang-format off
const TextLine Page2Lines[] = {
    {470, 107, "Заданную  плоскость  переводим  в"},
    {440, 130, "проецирующее  положение,  выбирая"},
    {440, 153, "новую  ось  перпендикулярно  следу."},
    {470, 176, "С  помощью  точки  L  находим  след"},
    {440, 199, "плоскости  на  новой  плоскости  проекций."},
    {470, 222, "На  этой  плоскости  след  искомой"},
    {440, 245, "плоскости  отстоит  от  следа  заданной"},
    {440, 268, "на  расстояние  d;  так  находим  точку  D"},
    {440, 291, "горизонтального  следа  искомой  плоскости."},
    {470, 314, "Остальное  ясно  из  построения."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.15", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.15", Page2);

}  // namespace

void Text5_15Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(435 * ScaleX, 100 * ScaleY, ScreenWidth, 100 * ScaleY);
}

void Text5_15Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.15  Плоскость,  удаленная  от  заданной  на  расстояние  d");
    OriginY = 230 * ScaleY;
    tx[STracesMeet] = 160 * ScaleX;
    tx[SFTraceTop] = 390 * ScaleX;
    tz[SFTraceTop] = 50 * ScaleY;
    tx[SHTraceEnd] = 300 * ScaleX;
    ty[SHTraceEnd] = 410 * ScaleY;
    DistanceD = 70 * ScaleX;
    tx[DStart] = 60 * ScaleX;
    tx[DEnd] = tx[DStart] + DistanceD;
    tz[DStart] = 30 * ScaleY;
    SlopeF0 = (tz[SFTraceTop] - OriginY) / (tx[SFTraceTop] - tx[STracesMeet]);
    SlopeH0 = (ty[SHTraceEnd] - OriginY) / (tx[SHTraceEnd] - tx[STracesMeet]);
    SelectTextColour(BlackText);
    DrawGiven();
    Text5_15Page1();
}

void NewAxis() {
    tx[L] = tx[STracesMeet] + 100 * ScaleX;
    tz[L] = LineYAt(tx[STracesMeet], OriginY, SlopeF0, tx[L]);
    tx[X1Start] = tx[SHTraceEnd] + 120 * ScaleX;
    ty[X1Start] = LineYAt(tx[SHTraceEnd], ty[SHTraceEnd], -1 / SlopeH0, tx[X1Start]);
    tx[X1End] = tx[SHTraceEnd] - 120 * ScaleX;
    ty[X1End] = LineYAt(tx[SHTraceEnd], ty[SHTraceEnd], -1 / SlopeH0, tx[X1End]);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Line(X1Start, X1End);
    RightAngleSign(SignCornersAt(tx[SHTraceEnd], ty[SHTraceEnd], SlopeH0), Sy(2));
    plan.Labels(21, Times, Regular, {{X1End, -25, -3, "X"}});
    plan.Labels(15, Times, Regular, {{X1End, -9, 6, "1"}});
    Text5_15Page2();
}

void PointLOfS() {
    Line(ThinPen(Green), tx[L], tz[L], tx[L], OriginY);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[L], tz[L] + 1}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[L], OriginY}}, FloatScaled{3});
    Labels(20, Times, Italic, {{tx[L], tz[L], -10, -24, "L''"}, {tx[L], OriginY, 8, -22, "L'"}});
}

void NewViewOfL() {
    plan.Set(LOnX1, Meet({tx[SHTraceEnd], ty[SHTraceEnd]}, -1 / SlopeH0, {tx[L], OriginY}, SlopeH0));
    PointAlong(plan, L1, LOnX1, SlopeH0, OriginY - tz[L], LargerX);
    Line(ThinPen(Green), tx[L], OriginY, tx[LOnX1], ty[LOnX1]);
    Select(ThickPen(DarkGreen));
    DrawLine(tx[L], OriginY, tx[L], tz[L]);
    plan.Line(LOnX1, L1);
    Select(ThinPen(Black));
    const double mx = (tx[LOnX1] + tx[L1]) / 2, my = (ty[LOnX1] + ty[L1]) / 2;
    DrawLine(mx - 8 * ScaleX, my + 4 * ScaleY, mx + 8 * ScaleX, my - 4 * ScaleY);
    tz[MidLHeight] = (OriginY + tz[L]) / 2;
    DrawLine(tx[L] - 8 * ScaleX, tz[MidLHeight] + 3 * ScaleY, tx[L] + 8 * ScaleX, tz[MidLHeight] - 3 * ScaleY);
    Dots(ThinPen(Red), ColorBrush(Red), {front.At(L)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[L], OriginY}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(L1)}, FloatScaled{3});
    plan.Labels(20, Times, Italic, {{L1, -10, 5, "L''"}});
    plan.Labels(16, Times, Regular, {{L1, 2, 14, "1"}});
}

void PlaneSOnEdge() {
    SlopeEdge = plan.Slope(SHTraceEnd, L1);
    tx[SEdgeEnd] = tx[SHTraceEnd] + 230 * ScaleX;
    ty[SEdgeEnd] = LineYAt(tx[SHTraceEnd], ty[SHTraceEnd], SlopeEdge, tx[SEdgeEnd]);
    plan.Line(ThickPen(DarkBlue), SHTraceEnd, SEdgeEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(L1)}, FloatScaled{3});
    Line(ThinPen(Black), tx[SEdgeEnd] - 20 * ScaleX, ty[SEdgeEnd] + 10 * ScaleY, tx[SEdgeEnd],
         ty[SEdgeEnd] + 10 * ScaleY);
    DrawTracePieces(tx[SEdgeEnd], ty[SEdgeEnd], {"f ''", -20, 10, "(S)", 5, 7, -12, 22}, 22, 24, 15);
}

void ParallelAtDistanceD() {
    tx[EdgeFoot] = 0.8 * tx[SHTraceEnd] + 0.2 * tx[SEdgeEnd];
    ty[EdgeFoot] = 0.8 * ty[SHTraceEnd] + 0.2 * ty[SEdgeEnd];
    PointAlong(plan, DTip, EdgeFoot, -1 / SlopeEdge, DistanceD, SmallerX);
    tx[WEdgeEnd] = tx[SEdgeEnd] + tx[DTip] - tx[EdgeFoot];
    ty[WEdgeEnd] = ty[SEdgeEnd] + ty[DTip] - ty[EdgeFoot];
    plan.Meet(D, SHTraceEnd, -1 / SlopeH0, WEdgeEnd, SlopeEdge);
    RightAngleSign(SignCornersAt(tx[EdgeFoot], ty[EdgeFoot], SlopeEdge), Sy(2));
    plan.Line(ThickPen(DarkBlue), WEdgeEnd, D);
    plan.Line(ThickPen(Teal), EdgeFoot, DTip);
    Line(ThinPen(Black), tx[WEdgeEnd] - 20 * ScaleX, ty[WEdgeEnd] + 8 * ScaleY, tx[WEdgeEnd],
         ty[WEdgeEnd] + 8 * ScaleY);
    plan.Labels(22, Times, Italic, {{EdgeFoot, 5, 25, "d"}});
    DrawTracePieces(tx[WEdgeEnd], ty[WEdgeEnd], {"f ''", -20, 8, "(W)", 5, 5, -12, 20}, 22, 24, 15);
}

void PointD() {
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(D)}, FloatScaled{3});
    plan.Labels(21, Times, Italic, {{D, -2, 3, "D"}});
}

void HorizontalTraceOfW() {
    tx[WTracesMeet] = tx[D] + (OriginY - ty[D]) / SlopeH0;
    ty[WTracesMeet] = OriginY;
    plan.Line(ThickPen(DarkBlue), D, WTracesMeet);
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(D)}, FloatScaled{3});
    HorizontalName(tx[D], ty[D], "(W)");
}

void FrontalTraceOfW() {
    tx[WFTraceTop] = tx[WTracesMeet] + 250 * ScaleX;
    tz[WFTraceTop] = LineYAt(tx[WTracesMeet], OriginY, SlopeF0, tx[WFTraceTop]);
    Line(ThickPen(DarkBlue), tx[WTracesMeet], OriginY, tx[WFTraceTop], tz[WFTraceTop]);
    FrontalName(tx[WFTraceTop], tz[WFTraceTop], "(W)");
}

void Answer() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    WhiteRectPx(0, 300 * ScaleY, ScreenWidth, ScreenHeight);
    DrawGiven();
    Select(ThickPen(DarkBlue));
    DrawLine(tx[WTracesMeet], OriginY, tx[WFTraceTop], tz[WFTraceTop]);
    DrawLine(tx[D], ty[D], tx[WTracesMeet], OriginY);
    HorizontalName(tx[D], ty[D], "(W)");
    FrontalName(tx[WFTraceTop], tz[WFTraceTop], "(W)");
    Text5_15Page1();
    Text5_15Page2();
}

const StepRoutine Steps[] = {
    Given,           NewAxis, PointLOfS, NewViewOfL, PlaneSOnEdge, ParallelAtDistanceD, PointD, HorizontalTraceOfW,
    FrontalTraceOfW, Answer};

}  // namespace

void Illustration5_15() { RunStep(Steps); }

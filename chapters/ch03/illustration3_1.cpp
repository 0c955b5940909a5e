// Illustration 3.1: the point where a line meets a plane.
// Problem 1 (steps 0-12): the plane of a triangle ABC, the line m enclosed in
// a frontally projecting plane; visibility by competing points.
// Problem 2 (steps 13-19): the plane of two parallel lines a and b, the line
// m enclosed in a horizontally projecting plane.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"

namespace {

// The plan (tx, ty) and the front view (tx, tz) of the table, in pixels.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table, problem by problem (each problem sets its entries afresh).
// Problem 1: the triangle ABC and the line m from MStart to MEnd; TraceEnd
// keeps at its x where the front trace of the frontally projecting plane
// through m meets the axis and at its y the end of its plan trace; OnAB and
// OnAC are the points 1 and 2 where that plane cuts AB and AC; N is the point
// sought; OnBC and OnMBelowBC (whose z alone is set) are the competing
// points on the linking line through 2', and OnMBelowAB (whose y alone is set)
// is the point of m on the linking line through 1''.
namespace TriangleScene {
enum : int { A = 1, B, C, MStart, MEnd, TraceEnd, OnAB = 10, OnAC, N, OnBC, OnMBelowBC };
constexpr int OnMBelowAB = OnAC;
}  // namespace TriangleScene
// Problem 2: the parallels a and b and the line m, each from its start to
// its end; TraceEnd keeps at its x where the plan trace of the horizontally
// projecting plane through m meets the axis; OnA and OnB are the points 2
// and 1 where that plane cuts a and b; N is the point sought; MPlanStart
// starts m' a little before MStart; the hidden parts of m start at y
// HiddenPlanStart (its y alone is set) and at z HiddenFrontStart (its z
// alone), this one past x MMeetsBFront (its x alone) where m'' meets b''.
namespace ParallelsScene {
// clang-format off
enum : int { TraceEnd, AStart, AEnd, BStart, BEnd, MStart, MEnd, OnA = 10, OnB, N, HiddenPlanStart, MMeetsBFront,
             HiddenFrontStart, MPlanStart = 20 };
// clang-format on
}  // namespace ParallelsScene

// The views of the line m, set where each problem gives it; the line a of
// problem 2 in both views (step 13).
double SlopeMFront, SlopeMPlan, SlopeAFront, SlopeAPlan;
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
    using namespace TriangleScene;
    Labels(20, Times, Italic,
           {{tx[A], ty[A], -20, -15, "A'"},
            {tx[B], ty[B], 0, 0, "B'"},
            {tx[C], ty[C], 8, -12, "C '"},
            {tx[A], tz[A], -22, -15, "A''"},
            {tx[B], tz[B], 0, -23, "B''"},
            {tx[C], tz[C], 8, -12, "C ''"}});
    if (withN) Labels(20, Times, Italic, {{tx[N], tz[N], 5, -23, "N ''"}, {tx[N], ty[N], -5, 5, "N '"}});
    Labels(22, Times, Italic, {{tx[MStart], ty[MStart], 15, -3, "m'"}, {tx[MStart], tz[MStart], 15, -15, "m''"}});
}

// The redrawn picture of problem 1 after a clear: axis, triangles, the
// visible parts of m (as far as settled), hidden parts dashed, N and labels.
void RedrawProblem1(int settled) {
    using namespace TriangleScene;
    ClearDrawingAndAxis();
    DrawTriangles();
    Select(GivenPen);
    if (settled == 0) {
        DrawLine(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
        DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    } else {
        DrawLine(tx[MStart], tz[MStart], tx[OnAB], tz[OnAB]);
        DrawLine(tx[N], tz[N], tx[MEnd], tz[MEnd]);
        if (settled == 1) {
            DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
        } else {
            DrawLine(tx[MStart], ty[MStart], tx[N], ty[N]);
            DrawLine(tx[MEnd], ty[MEnd], tx[OnBC], ty[OnBC]);
        }
        Line(HiddenPen, tx[OnAB], tz[OnAB], tx[N], tz[N]);
        if (settled == 2) DrawLine(tx[OnBC], ty[OnBC], tx[N], ty[N]);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}, {tx[N], ty[N]}});
    LabelsOfTriangle(true);
}

// Problem 2: the two parallelogram patches, outlined in white.
void DrawPatches() {
    Use(ThinPen(White), PlaneBrush);
    DrawPolygon(FrontOutline, 4);
    DrawPolygon(PlanOutline, 4);
}

void DrawParallels() {
    using namespace ParallelsScene;
    Select(GivenPen);
    DrawLine(tx[AStart], tz[AStart], tx[AEnd], tz[AEnd]);
    DrawLine(tx[AStart], ty[AStart], tx[AEnd], ty[AEnd]);
    DrawLine(tx[BStart], tz[BStart], tx[BEnd], tz[BEnd]);
    DrawLine(tx[BStart], ty[BStart], tx[BEnd], ty[BEnd]);
}

void LabelsOfParallels() {
    using namespace ParallelsScene;
    Labels(22, Times, Italic,
           {{tx[MStart], ty[MStart], 5, -3, "m'"},
            {tx[MStart], tz[MStart], 4, 0, "m''"},
            {tx[AEnd], ty[AEnd], -15, 2, "a'"},
            {tx[AEnd], tz[AEnd], -5, -27, "a''"},
            {tx[BEnd], ty[BEnd], -15, -28, "b'"},
            {tx[AEnd], tz[BEnd], -5, -10, "b''"}});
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
void FirstProblem() {
    using namespace TriangleScene;
    SetCaption("    3.1  Прямая  и  плоскость");
    OriginY = 260 * ScaleY;
    StoreAxisPoint(A, 55, 50, 80);
    StoreAxisPoint(B, 245, 210, 250);
    StoreAxisPoint(C, 345, 90, 45);
    StoreAxisPoint(MStart, 60, 180, 160);
    StoreAxisPoint(MEnd, 375, 20, 80);
    for (int k = 0; k < 3; ++k) {
        FrontOutline[k] = {Trunc(tx[A + k]), Trunc(tz[A + k])};
        PlanOutline[k] = {Trunc(tx[A + k]), Trunc(ty[A + k])};
    }
    ProjectionAxis(425 * ScaleX, AxisPen);
    DrawTriangles();
    DrawLine(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    SelectTextColour(BlackText);
    LabelsOfTriangle(false);
    Text3_1Page1();
}

void ProjectingPlaneThroughM() {
    using namespace TriangleScene;
    SlopeMFront = Slope(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    SlopeMPlan = Slope(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    tx[TraceEnd] = tx[MEnd] + (OriginY - tz[MEnd]) / SlopeMFront;
    ty[TraceEnd] = OriginY + 270 * ScaleY;
    tx[OnAB] = tx[MStart] - 50 * ScaleX;
    tz[OnAB] = LineYAt(tx[MStart], tz[MStart], SlopeMFront, tx[OnAB]);
    Path(AuxPen, {{tx[MEnd], tz[MEnd]}, {tx[TraceEnd], OriginY}, {tx[TraceEnd], ty[TraceEnd]}});
    DrawLine(tx[MStart], tz[MStart], tx[OnAB], tz[OnAB]);
}

void PlaneMeetsABAndACInFront() {
    using namespace TriangleScene;
    const double abFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const double acFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    const double acPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    MeetInBothViews(front, plan, OnAB, {MStart, SlopeMFront}, {A, abFront}, {A, abPlan});
    MeetInBothViews(front, plan, OnAC, {MStart, SlopeMFront}, {A, acFront}, {A, acPlan});
    RedDot({tx[OnAB], tz[OnAB]});
    RedDot({tx[OnAC], tz[OnAC]});
    Labels(16, Times, Regular, {{tx[OnAB], tz[OnAB], -10, -20, "1''"}, {tx[OnAC], tz[OnAC], -5, -20, "2''"}});
    Text3_1Page2();
}

void PointsOneAndTwoInPlan() {
    using namespace TriangleScene;
    Select(LinkPen);
    DrawLine(tx[OnAB], tz[OnAB], tx[OnAB], ty[OnAB]);
    DrawLine(tx[OnAC], tz[OnAC], tx[OnAC], ty[OnAC]);
    Select(PointPen);
    Dot(tx[OnAB], ty[OnAB], 3);
    Dot(tx[OnAC], ty[OnAC], 3);
    Dot(tx[OnAB], tz[OnAB], 3);
    Dot(tx[OnAC], tz[OnAC], 3);
    Labels(16, Times, Regular, {{tx[OnAB], ty[OnAB], -11, 6, "1'"}, {tx[OnAC], ty[OnAC], 10, -20, "2'"}});
}

void PlanOfN() {
    using namespace TriangleScene;
    const double line12Plan = Slope(tx[OnAB], ty[OnAB], tx[OnAC], ty[OnAC]);
    MeetInBothViews(plan, front, N, {MStart, SlopeMPlan}, {OnAB, line12Plan}, {MStart, SlopeMFront});
    Line(AuxPen, tx[OnAB], ty[OnAB], tx[OnAC], ty[OnAC]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Labels(20, Times, Italic, {{tx[N], ty[N], -5, 5, "N '"}});
    Text3_1Page3();
}

void FrontOfN() {
    using namespace TriangleScene;
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    Labels(20, Times, Italic, {{tx[N], tz[N], 5, -23, "N ''"}});
}

void FirstProblemRedrawn() {
    using namespace TriangleScene;
    RedrawProblem1(0);
    Text3_1Page4();
}

void CompetingPointsOnAB() {
    using namespace TriangleScene;
    // Competing points on the linking line through 1'': the point of AB
    // and the point of m below it.
    ty[OnMBelowAB] = LineYAt(tx[MStart], ty[MStart], SlopeMPlan, tx[OnAB]);
    Line(LinkPen, tx[OnAB], tz[OnAB], tx[OnAB], ty[OnAB]);
    RedDot({tx[OnAB], tz[OnAB]});
    Dot(tx[OnAB], ty[OnAB], 3);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[OnAB], ty[OnMBelowAB]}});
    Select(PointPen);
    SightArrow(tx[OnAB], ty[OnAB], 45, 70, 55, 4, false);
    Labels(16, Times, Regular,
           {{tx[OnAB], tz[OnAB], -5, -22, "1''"},
            {tx[OnAB], ty[OnMBelowAB], -15, -24, "1'"},
            {tx[OnAB], ty[OnAB], -5, 5, "1'"}});
    Labels(13, Times, Regular, {{tx[OnAB], ty[OnMBelowAB], -8, -16, "2"}, {tx[OnAB], ty[OnAB], 2, 13, "1"}});
}

void VisibilityInFront() {
    using namespace TriangleScene;
    Use(GivenPen, PlaneBrush);
    DrawPolygon(FrontOutline, 3);
    DrawLine(tx[N], tz[N], tx[MEnd], tz[MEnd]);
    Line(HiddenPen, tx[OnAB], tz[OnAB], tx[N], tz[N]);
    Line(LinkPen, tx[OnAB], tz[OnAB], tx[OnAB], ty[OnAB]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[OnAB], ty[OnMBelowAB]}});
    RedDot({tx[OnAB], tz[OnAB]});
    Dot(tx[OnAB], ty[OnAB], 3);
    Labels(20, Times, Italic, {{tx[N], tz[N], 5, -23, "N ''"}});
}

void RedrawnForPlanVisibility() {
    using namespace TriangleScene;
    RedrawProblem1(1);
}

void CompetingPointsOnBC() {
    using namespace TriangleScene;
    // Competing points on the linking line through 2': the point of m
    // and the point of BC above it.
    const double bcPlan = Slope(tx[B], ty[B], tx[C], ty[C]);
    const double bcFront = Slope(tx[B], tz[B], tx[C], tz[C]);
    MeetInBothViews(plan, front, OnBC, {MStart, SlopeMPlan}, {B, bcPlan}, {B, bcFront});
    tz[OnMBelowBC] = LineYAt(tx[MStart], tz[MStart], SlopeMFront, tx[OnBC]);
    Line(LinkPen, tx[OnBC], ty[OnBC], tx[OnBC], tz[OnBC]);
    Select(PointPen);
    SightArrow(tx[OnBC], tz[OnBC], -45, -70, -55, 4, true);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[OnBC], tz[OnMBelowBC]}});
    RedDot({tx[OnBC], ty[OnBC]});
    Dot(tx[OnBC], tz[OnBC], 3);
    Labels(16, Times, Regular,
           {{tx[OnBC], ty[OnBC], 0, 3, "2'"},
            {tx[OnBC], tz[OnMBelowBC], 5, -19, "2''"},
            {tx[OnBC], tz[OnBC], 5, -20, "2''"}});
    Labels(13, Times, Regular, {{tx[OnBC], tz[OnMBelowBC], 14, -11, "1"}, {tx[OnBC], tz[OnBC], 14, -12, "2"}});
}

void VisibilityInPlan() {
    using namespace TriangleScene;
    Use(GivenPen, PlaneBrush);
    DrawPolygon(PlanOutline, 3);
    DrawLine(tx[MStart], ty[MStart], tx[N], ty[N]);
    Line(LinkPen, tx[OnBC], ty[OnBC], tx[OnBC], tz[OnBC]);
    Line(HiddenPen, tx[OnBC], ty[OnBC], tx[N], ty[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[OnBC], tz[OnMBelowBC]}});
    RedDot({tx[OnBC], ty[OnBC]});
    Dot(tx[OnBC], tz[OnBC], 3);
    Labels(20, Times, Italic, {{tx[N], ty[N], -5, 5, "N '"}});
}

void FirstProblemAnswer() {
    using namespace TriangleScene;
    RedrawProblem1(2);
}

// -------------------------------- problem 2: parallel lines a and b
void SecondProblem() {
    using namespace ParallelsScene;
    StoreAxisPoint(AStart, 100, 180, 50);
    StoreAxisPoint(AEnd, 300, 30, 150);
    StoreAxisPoint(BStart, 130, 230, 160);
    StoreAxisPoint(MStart, 90, 80, 250);
    StoreAxisPoint(MEnd, 340, 130, 40);
    SlopeAFront = Slope(tx[AStart], tz[AStart], tx[AEnd], tz[AEnd]);
    SlopeAPlan = Slope(tx[AStart], ty[AStart], tx[AEnd], ty[AEnd]);
    tx[BEnd] = 330 * ScaleX;
    PointAtX(front, BEnd, BStart, SlopeAFront, tx[BEnd]);
    PointAtX(plan, BEnd, BStart, SlopeAPlan, tx[BEnd]);
    SlopeMFront = Slope(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    SlopeMPlan = Slope(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    FrontOutline[0] = {Trunc(tx[AStart] - 40 * ScaleX), Trunc(tz[AStart] - 10 * ScaleY)};
    // clang-format off
    FrontOutline[1] = {Trunc(tx[AEnd] + 3 * ScaleX),
                  Trunc(tz[AStart] + 3 * ScaleY + (tx[AEnd] - tx[AStart] + 28 * ScaleX) * SlopeAFront)};
    // clang-format on
    FrontOutline[3] = {Trunc(tx[BStart]), Trunc(tz[BStart] - 20 * ScaleY)};
    FrontOutline[2] = {FrontOutline[1].x + FrontOutline[3].x - FrontOutline[0].x,
                       FrontOutline[1].y + FrontOutline[3].y - FrontOutline[0].y};
    PlanOutline[0] = {FrontOutline[0].x, Trunc(ty[AStart] - 35 * ScaleY)};
    PlanOutline[1] = {FrontOutline[1].x,
                      Trunc(ty[AStart] - 35 * ScaleY + (tx[AEnd] + 43 * ScaleX - tx[AStart]) * SlopeAPlan)};
    PlanOutline[3] = {Trunc(tx[BStart]), Trunc(ty[BStart] + 10 * ScaleY)};
    PlanOutline[2] = {FrontOutline[2].x,
                      Trunc(ty[BStart] + 10 * ScaleY + (FrontOutline[2].x - tx[BStart]) * SlopeAPlan)};
    ClearDrawingAndAxis();
    DrawPatches();
    DrawParallels();
    DrawLine(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    SelectTextColour(BlackText);
    LabelsOfParallels();
}

void HorizontallyProjectingPlaneThroughM() {
    using namespace ParallelsScene;
    tx[TraceEnd] = tx[MStart] + (OriginY - ty[MStart]) / SlopeMPlan;
    tx[MPlanStart] = 1.2 * tx[MStart] - 0.2 * tx[MEnd];
    ty[MPlanStart] = 1.2 * ty[MStart] - 0.2 * ty[MEnd];
    Path(AuxPen, {{tx[MEnd], ty[MEnd]}, {tx[TraceEnd], OriginY}, {tx[TraceEnd], OriginY - 160 * ScaleY}});
    DrawLine(tx[MStart], ty[MStart], tx[MPlanStart], ty[MPlanStart]);
}

void PlaneMeetsAAndBInPlan() {
    using namespace ParallelsScene;
    MeetInBothViews(plan, front, OnA, {MStart, SlopeMPlan}, {AStart, SlopeAPlan}, {AStart, SlopeAFront});
    MeetInBothViews(plan, front, OnB, {MStart, SlopeMPlan}, {BStart, SlopeAPlan}, {BStart, SlopeAFront});
    RedDot({tx[OnA], ty[OnA]});
    Dot(tx[OnB], ty[OnB], 3);
    Labels(16, Times, Regular, {{tx[OnA], ty[OnA], -5, 6, "2'"}, {tx[OnB], ty[OnB], -5, 5, "1'"}});
}

void PointsOneAndTwoInFront() {
    using namespace ParallelsScene;
    Select(LinkPen);
    DrawLine(tx[OnA] + ScaleX, ty[OnA], tx[OnA] + ScaleX, tz[OnA]);
    DrawLine(tx[OnB], ty[OnB], tx[OnB], tz[OnB]);
    RedDot({tx[OnA], tz[OnA]});
    Dot(tx[OnB], tz[OnB], 3);
    Dot(tx[OnA], ty[OnA], 3);
    Dot(tx[OnB], ty[OnB], 3);
    Labels(16, Times, Regular, {{tx[OnA], tz[OnA], 0, -20, "2''"}, {tx[OnB], tz[OnB], -3, -22, "1''"}});
}

void FrontOfNInSecondProblem() {
    using namespace ParallelsScene;
    const double line12Front = Slope(tx[OnA], tz[OnA], tx[OnB], tz[OnB]);
    MeetInBothViews(front, plan, N, {OnA, line12Front}, {MStart, SlopeMFront}, {MStart, SlopeMPlan});
    Line(AuxPen, tx[OnB], tz[OnB], tx[OnA], tz[OnA]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Labels(20, Times, Italic, {{tx[N], tz[N], 2, -23, "N ''"}});
}

void PlanOfNInSecondProblem() {
    using namespace ParallelsScene;
    Line(LinkPen, tx[N], tz[N], tx[N], ty[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    Labels(20, Times, Italic, {{tx[N], ty[N], -10, 8, "N '"}});
}

void SecondProblemAnswer() {
    using namespace ParallelsScene;
    ty[HiddenPlanStart] = LineYAt(tx[MStart], ty[MStart], SlopeMPlan, tx[OnB] - 6 * ScaleX);
    const Pt mMeetsBFront = IntersectLines({tx[MStart], tz[MStart]}, SlopeMFront, {tx[BStart], tz[BStart]},
                                           SlopeAFront);
    tx[MMeetsBFront] = mMeetsBFront.x;
    tz[HiddenFrontStart] = LineYAt(tx[MStart], tz[MStart], SlopeMFront, tx[MMeetsBFront] + 17 * ScaleX);
    ClearDrawingAndAxis();
    Select(GivenPen);
    DrawLine(tx[MStart], ty[MStart], tx[N], ty[N]);
    DrawLine(tx[N], tz[N], tx[MEnd], tz[MEnd]);
    DrawPatches();
    DrawParallels();
    DrawLine(tx[MStart], tz[MStart], tx[N], tz[N]);
    DrawLine(tx[MEnd], ty[MEnd], tx[N], ty[N]);
    Select(HiddenPen);
    DrawLine(tx[OnB] - 6 * ScaleX, ty[HiddenPlanStart], tx[N], ty[N]);
    DrawLine(tx[MMeetsBFront] + 17 * ScaleX, tz[HiddenFrontStart], tx[N], tz[N]);
    Select(SoughtPen);
    Dot(tx[N], tz[N], 3);
    Dot(tx[N], ty[N], 3);
    LabelsOfParallels();
    Labels(20, Times, Italic, {{tx[N], tz[N], 2, -23, "N ''"}, {tx[N], ty[N], -10, 8, "N '"}});
}

// clang-format off
const StepRoutine Steps[] = {FirstProblem, ProjectingPlaneThroughM, PlaneMeetsABAndACInFront, PointsOneAndTwoInPlan, PlanOfN, FrontOfN, FirstProblemRedrawn, CompetingPointsOnAB, VisibilityInFront, RedrawnForPlanVisibility, CompetingPointsOnBC,
                              VisibilityInPlan, FirstProblemAnswer, SecondProblem, HorizontallyProjectingPlaneThroughM, PlaneMeetsAAndBInPlan, PointsOneAndTwoInFront, FrontOfNInSecondProblem, PlanOfNInSecondProblem, SecondProblemAnswer};
// clang-format on

}  // namespace

void Illustration3_1() { RunStep(Steps); }

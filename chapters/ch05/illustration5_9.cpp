// Illustration 5.9: compound moves.  A rotation about a line that is not
// projecting: first the point A is turned about a frontal line f (a new
// horizontal plane perpendicular to f makes it projecting), then the
// segment AB about a line n in general position (two changes of planes);
// each time the turned position is carried back to the given planes.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_9 {
namespace AboutFrontal {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing plan(DesignUnits, X, Y), front(DesignUnits, X, Z);
}  // namespace AboutFrontal
}  // namespace ill5_9

using namespace ill5_9;

namespace {

// Problem 1's axis height (design units).
constexpr double FrontalAxisY = 360;

// Problem 2 (steps 8-17), on the shared point table: plan views (and the
// new views drawn over the plan) in tx/ty, front views in tx/tz.  AB turns
// about the line n.  The first new view (over X1) shows n, A and B from
// their feet on X1; the second (over X2, at right angles to n there) shows
// n as a point, about which A and B turn to A1 and B1; those go back to the
// first view and then to the plan and the front view.  Steps 13-14 keep
// marks in entries 33-37 and 41: the middles of AB and of A1B1 in the
// second view, points on the links of A1 and B1 where their arrows sit, and
// the feet of A and B on n; steps 15-17 reuse 33-37 for the feet of the
// links of A1 and B1 on X2 and on X1 and for A1 itself, and 39-40 for
// points on the links where arrows sit.
namespace AboutGeneralLine {
// clang-format off
enum : int {
    NStart = 1, NEnd, A, B, X1Start = 6, X1End, NStartOnX1 = 11, NEndOnX1, AOnX1, BOnX1,
    NStartView1 = 16, NEndView1, AView1, BView1, X2OnN = 21, X2Start, X2End, AOnX2, BOnX2, AView2, BView2, NView2,
    A1View2, B1View2, A1View1, B1View1, MidAB, MidA1B1, A1ArrowOnLink, B1ArrowOnLink, AFootOnN, B1, A1Arrow,
    B1Arrow, BFootOnN,
    // steps 15-17
    A1OnX2 = MidAB, B1OnX2 = MidA1B1, A1OnX1 = A1ArrowOnLink, A1 = B1ArrowOnLink, B1OnX1 = AFootOnN,
};
// clang-format on
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);
}  // namespace AboutGeneralLine

// Problem 1: the slope of the frontal f''.  Problem 2: the slopes of the
// first new axis X1 and of n in the first new view (the second new axis runs
// perpendicular to it).
double SlopeF, SlopeX1, SlopeN1;

// The end of a right-angle sign's side: `side` units (times ScaleY) from the
// vertex v along the slope k, towards the larger or the smaller x.
Pt SideEnd(Pt v, double k, double side, bool largerX) { return PointAlong(v, k, side * ScaleY, largerX); }

// Where the sign's dot sits before its offset: midway between the two side
// ends, or midway along the diagonal from the corner to the vertex.
enum class SignDot { BetweenEnds, OnDiagonal };

// The sign at v with the side ends e1 and e2: the corner e1 + e2 - v, the
// dot where `dot` says, moved (dotDx, dotDy) units.
RightAngleCorners CornersFromSideEnds(Pt v, Pt e1, Pt e2, SignDot dot, double dotDx, double dotDy) {
    const Pt corner = {e1.x + e2.x - v.x, e1.y + e2.y - v.y};
    const Pt mid = dot == SignDot::OnDiagonal ? Pt{(corner.x + v.x) / 2, (corner.y + v.y) / 2}
                                              : Pt{(e1.x + e2.x) / 2, (e1.y + e2.y) / 2};
    return {e1, corner, e2, {mid.x + dotDx * ScaleX, mid.y + dotDy * ScaleY}};
}

// The right-angle sign at v between a line of slope k and its normal, both
// sides `side` units long (the side along k towards the larger x
// (LargerX) or the smaller (SmallerX), the normal's towards the smaller x),
// its dot of radius 2 moved by the design offset dotShift.
void SignAtNormal(Pt v, double k, bool alongLarger, double side, SignDot dot, Pt dotShift = {}) {
    const double dotDx = dotShift.x, dotDy = dotShift.y;
    const Pt alongEnd = SideEnd(v, k, side, alongLarger);
    const Pt normalEnd = SideEnd(v, -1 / k, side, false);
    RightAngleSign(CornersFromSideEnds(v, alongEnd, normalEnd, dot, dotDx, dotDy), 2 * Sy());
}

// The same sign at v, a point of a view in design units.
void SignAtNormal(const Drawing& view, Pt v, double k, bool alongLarger, double side, SignDot dot, Pt dotShift = {}) {
    const Pt alongEnd = PointAlong(v, k, side, alongLarger), normalEnd = PointAlong(v, -1 / k, side, SmallerX);
    const Pt corner = alongEnd + normalEnd - v;
    const Pt mid = dot == SignDot::OnDiagonal ? Midpoint(corner, v) : Midpoint(alongEnd, normalEnd);
    RightAngleSign({view.At(alongEnd), view.At(corner), view.At(normalEnd), view.At(mid + dotShift)}, view.Length(2));
}

// The arrowhead of problem 1 with its tip at the point tip of a view on a
// line of slope k, its barbs 16 units back on the smaller- or larger-x
// side, the last barb's end lastDy units lower.
void Arrow(const Drawing& view, Pt tip, double k, bool largerX, double lastDy) {
    const Pt barbsFoot = PointAlong(tip, k, 16, largerX);
    const Pt barb1 = PointAlong(barbsFoot, -1 / k, 4, SmallerX);
    const Pt barb2 = PointAlong(barbsFoot, -1 / k, 4, LargerX);
    view.Path(ThinPen(Black), {barb1, tip, barb2 + Pt{0, lastDy}});
}
void RedDots(const Drawing& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(Red), ColorBrush(Red), points, 3);
}
// The fixed arrowheads of problem 2: two strokes from the tip.
void ArrowDown(double x, double y) {
    Tick({x, y}, 0, 0, 3, 15);
    Tick({x, y}, 0, 0, 11, 12);
}
void ArrowUp(double x, double y) {
    Tick({x, y}, 0, 0, 4, 14);
    Tick({x, y}, 0, 0, -4, 14);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{430, 150, "Задача:"}};
const TextLine Page1Lines[] = {
    {495, 150, "повернуть  точку  A  вокруг"},
    {430, 173, "фронтали  f  на  заданный  угол."},
};
const TextLine Page2Lines[] = {
    {462, 205, "Заменой  горизонтальной  плоскости"},
    {430, 228, "проекций  фронталь  переводится  в  проеци-"},
    {430, 251, "рующее  положение."},
    {462, 274, "В  новой  системе  плоскостей  новое"},
    {430, 297, "положение  точки  находится  вращением"},
    {430, 320, "вокруг  проецирующей  прямой."},
    {464, 343, "Затем  выполняется  возврат  к  исход-"},
    {430, 366, "ной  системе  плоскостей  проекций."},
};
const TextLine Page3Lines[] = {
    {460, 395, "Непосредственное  вращение  точки"},
    {430, 418, "вокруг  фронтали  было  бы  неудобным,"},
    {430, 441, "так  как  её  горизонтальная  проекция"},
    {432, 464, "перемещалась  бы  при  этом  по  дуге"},
    {430, 487, "эллипса."},
};
const TextLine Page4Heading[] = {{470, 150, "Задача:"}};
// clang-format off
const TextLine Page4Lines[] = {
    {535, 150, "повернуть  отрезок  AB  вокруг"},
    {470, 173, "прямой  n  общего  положения."},
    {500, 205, "Двумя  заменами  плоскостей  проек-"},
    {470, 228, "ций  прямая  n  переводится  в  прое-"},
    {468, 251, "цирующее  положение,  и  отрезок  AB"},
    {470, 274, "поворачивается  вокруг  неё  на  угол."},
    {500, 297, "Затем  выполняется  возврат  к"},
    {470, 320, "исходным  плоскостям  проекций."},
    {502, 343, "На  чертеже  отрезок  повёрнут"},
    {470, 366, "на  71  градус  по  часовой  стрелке."},
};
// clang-format on
// clang-format off
const TextLine Page5Lines[] = {
    {500, 395, "Все  преобразования  выполняются"},
    {470, 418, "обычным  способом."},
    {500, 441, "В  исходных  плоскостях  проекций"},
    {470, 464, "концы  отрезка  перемещаются  по  дугам"},
    {470, 487, "четырёх  различных  эллипсов."},
};
// clang-format on

constexpr COLORREF Crimson = 3276950;
// A task: the heading in blue, the rows in black, and a rule under them
// (TaskRule); a crimson page leaves its crimson as the text colour.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const PageDescription Page3 = {.height = PageBody, .colour = Crimson, .lines = Page3Lines, .setsTextFontHeight = true};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
const PageDescription Page5 = {.height = PageBody, .colour = Crimson, .lines = Page5Lines, .setsTextFontHeight = true};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.9", Page1);
MORLIN_PAGE("5.9", Page2);
MORLIN_PAGE("5.9", Page3);
MORLIN_PAGE("5.9", Page4);
MORLIN_PAGE("5.9", Page5);
// The rule at y 198 from x under a task, in ThinPen(DarkBlue) (left selected).
void TaskRule(double ruleX) {
    Select(ThinPen(DarkBlue));
    DrawLine(ruleX * ScaleX, 198 * ScaleY, ScreenWidth, 198 * ScaleY);
}

// Problem 2's given data and labels (steps 8 and 17).
void DrawGiven2(double axisEnd) {
    using namespace AboutGeneralLine;
    ProjectionAxis(axisEnd * ScaleX);
    Select(ThickPen(DarkBlue));
    plan.Line(NStart, NEnd);
    front.Line(NStart, NEnd);
    plan.Line(A, B);
    front.Line(A, B);
    for (int i : {A, B}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    for (int i : {A, B}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], tz[i]}}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, Italic, {{tx[NStart], ty[NStart], 8, -30, "n'"}, {tx[NStart], tz[NStart], 8, 21, "n''"}});
}
void TurnedLabels() {
    using namespace AboutGeneralLine;
    Labels(19, Italic,
           {{tx[A1], tz[A1], -22, -9, "A''"},
            {tx[B1], tz[B1], 5, 4, "B''"},
            {tx[A1], ty[A1], -18, -9, "A'"},
            {tx[B1], ty[B1], 6, -12, "B'"}});
    Labels(14, Regular,
           {{tx[A1], tz[A1], -11, 1, "1"},
            {tx[B1], tz[B1], 15, 14, "1"},
            {tx[A1], ty[A1], -7, 1, "1"},
            {tx[B1], ty[B1], 16, -2, "1"}});
}

}  // namespace

// Leaves ThinPen(DarkBlue) selected.
void Text5_9Page1() {
    if (!PrintPage(Page1)) return;
    TaskRule(430);
}
void Text5_9Page2() { PrintPage(Page2); }
void Text5_9Page3() { PrintPage(Page3); }
// Leaves ThinPen(DarkBlue) selected.
void Text5_9Page4() {
    if (!PrintPage(Page4)) return;
    TaskRule(470);
}
void Text5_9Page5() { PrintPage(Page5); }

namespace {

void GivenPointAndFrontal() {
    using namespace AboutFrontal;
    SetCaption("   5.9  Сложные  перемещения");
    plan.Set(A, 200, 420);
    front.Set(A, 200, 260);
    plan.Set(FStart, 80, 470);
    front.Set(FStart, 80, 300);
    plan.Set(FEnd, 250, 470);
    front.Set(FEnd, 250, 160);
    plan.ProjectionAxis(FrontalAxisY, 350);
    Select(ThickPen(DarkBlue));
    plan.Line(FStart, FEnd);
    front.Line(FStart, FEnd);
    RedDots(plan, {A});
    RedDots(front, {A});
    Text5_9Page1();
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Regular, {{Pt{7, 340}, 0, 0, "X"}});
    plan.Labels(20, Times, Italic,
                {{plan.Stored(A), 8, -6, "A'"},
                 {front.Stored(A), 8, -6, "A''"},
                 {plan.Stored(FStart), 20, 5, "f '"},
                 {front.Stored(FStart), 20, -12, "f ''"}});
}

void NewAxisNormalToFrontal() {
    using namespace AboutFrontal;
    SlopeF = front.Slope(FStart, FEnd);
    X[X1OnF] = X[FEnd] + 40;
    Z[X1OnF] = Z[FEnd] + 40 * SlopeF;
    X[X1Start] = X[X1OnF] - 70;
    Z[X1Start] = Z[X1OnF] - (X[X1Start] - X[X1OnF]) / SlopeF;
    X[X1End] = X[X1OnF] + 70;
    Z[X1End] = Z[X1OnF] - (X[X1End] - X[X1OnF]) / SlopeF;
    front.Line(ThinPen(Black), X1Start, X1End);
    LabelBar(front.At(X1Start), 14, 30, -7);
    front.Labels(20, Times, Regular, {{X1Start, 15, -7, "X"}});
    Text5_9Page2();
}

void FrontalAsPoint() {
    using namespace AboutFrontal;
    plan.Set(FNew, PointAlong(front.Stored(X1OnF), SlopeF, Y[FStart] - FrontalAxisY, LargerX));
    const Pt fOnX{X[FStart], FrontalAxisY};
    const Pt middleOfNew = Midpoint(front.Stored(X1OnF), plan.Stored(FNew));
    Select(ThickPen(Green));
    front.Line(FEnd, X1OnF);
    front.Line(front.Stored(FStart), fOnX);
    Select(ThickPen(Magenta));
    plan.Line(fOnX, plan.Stored(FStart));
    plan.Line(front.Stored(X1OnF), plan.Stored(FNew));
    Tick(plan.At(Midpoint(fOnX, plan.Stored(FStart))), -9, -2, 9, 2);
    Tick(plan.At(middleOfNew), -9, -4, 9, 4);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FNew}, 3);
    SignAtNormal(front, front.Stored(X1OnF), SlopeF, SmallerX, 13, SignDot::BetweenEnds, {0, 1});
    LabelBar(plan.At(FNew), -8, 10, -30);
    plan.Labels(20, Times, Italic, {{FNew, -7, -29, "f '"}});
}

void NewViewOfA() {
    using namespace AboutFrontal;
    front.Meet(AOnX1, A, SlopeF, X1OnF, -1 / SlopeF);
    plan.Set(ANew, PointAlong(front.Stored(AOnX1), SlopeF, Y[A] - FrontalAxisY, LargerX));
    const Pt aOnX{X[A], FrontalAxisY};
    const Pt arrowTip = 0.4 * front.Stored(A) + 0.6 * front.Stored(AOnX1);
    const Pt middleOfTurn = Midpoint(front.Stored(AOnX1), plan.Stored(ANew));
    const Pt middleOfDepth = Midpoint(plan.Stored(A), aOnX);
    Select(ThickPen(Green));
    front.Line(A, AOnX1);
    front.Line(front.Stored(A), aOnX);
    Arrow(front, arrowTip, SlopeF, false, 1);
    Select(ThickPen(Magenta));
    plan.Line(aOnX, plan.Stored(A));
    plan.Line(front.Stored(AOnX1), plan.Stored(ANew));
    Tick(plan.At(middleOfDepth), -9, 1, 9, 5);
    Tick(plan.At(middleOfDepth), -9, -5, 9, -1);
    Tick(plan.At(middleOfTurn), -6, -6, 12, 2);
    Tick(plan.At(middleOfTurn), -12, -2, 6, 6);
    RedDots(plan, {ANew, A});
    RedDots(front, {A});
    LabelBar(plan.At(ANew), 0, 15, 6);
    plan.Labels(20, Times, Italic, {{ANew, -2, 5, "A'"}});
}

void TurnedAInNewView() {
    using namespace AboutFrontal;
    const double slopeToA = plan.Slope(FNew, ANew);
    const double radius = Distance(plan, FNew, ANew);
    const double angle = -Pi / 9;
    plan.Set(A1New, plan.Stored(FNew) + radius * Pt{std::cos(angle), std::sin(angle)});
    const double slopeTurned = plan.Slope(FNew, A1New);
    front.Set(A1, Meet(front.Stored(A), -1 / SlopeF, plan.Stored(A1New), SlopeF));
    front.Set(A1OnX1, Meet(plan.Stored(A1New), SlopeF, front.Stored(X1OnF), -1 / SlopeF));
    front.Meet(A1FootOnF, A1, -1 / SlopeF, FStart, SlopeF);
    PointAlong(front, PathEnd, A1FootOnF, -1 / SlopeF, radius, SmallerX);
    Select(ThickPen(Teal));
    plan.CircleArc(plan.Stored(FNew), radius, slopeToA, slopeTurned, SecondToFirst);
    Select(ThinPen(Red));
    plan.CircleArc(plan.Stored(FNew), 20, slopeToA, slopeTurned, SecondToFirst);
    plan.Line(FNew, ANew);
    plan.Line(FNew, A1New);
    RedDots(plan, {A1New, ANew});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FNew}, 3);
    LabelBar(plan.At(A1New), 11, 26, -10);
    plan.Labels(20, Times, Italic, {{A1New, 9, -11, "A'"}});
    plan.Labels(14, Times, Regular, {{A1New, 21, -1, "1"}});
    SelectTextColour(RedText);
    plan.Labels(23, Symbol, Regular, {{FNew, 17, 10, "j"}});
}

void FrontOfTurnedA() {
    using namespace AboutFrontal;
    SignAtNormal(front, front.Stored(A1FootOnF), SlopeF, LargerX, 13, SignDot::OnDiagonal);
    front.Line(ThickPen(Green), front.Stored(A1), plan.Stored(A1New));
    front.Line(ThickPen(Teal), PathEnd, A);
    RedDots(plan, {A1New});
    RedDots(front, {A1, A});
    Arrow(front, 0.4 * front.Stored(A1) + 0.6 * front.Stored(A1OnX1), SlopeF, true, 0);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A1, -26, -8, "A''"}});
    front.Labels(14, Times, Regular, {{A1, -14, 2, "1"}});
}

void PlanOfTurnedA() {
    using namespace AboutFrontal;
    const double depth = Distance(plan.Stored(A1New), front.Stored(A1OnX1));
    Y[A1] = FrontalAxisY + depth;
    const Pt a1OnX{X[A1], FrontalAxisY};
    const Pt middleOfDepth = Midpoint(plan.Stored(A1), a1OnX);
    const Pt onNewLink = 0.25 * plan.Stored(A1New) + 0.75 * front.Stored(A1OnX1);
    front.Line(EmeraldPen, front.Stored(A1), a1OnX);
    plan.Line(ThickPen(White), plan.Stored(A1New), front.Stored(A1OnX1));
    Select(ThickPen(Magenta));
    plan.Line(a1OnX, plan.Stored(A1));
    plan.Line(plan.Stored(A1New), front.Stored(A1OnX1));
    for (double d : {3.0, -2.0, -7.0}) Tick(plan.At(middleOfDepth), -9, d, 9, d + 4);
    Tick(plan.At(onNewLink), -6, -6, 12, 2);
    Tick(plan.At(onNewLink), -12, -2, 6, 6);
    Tick(plan.At(onNewLink), -18, 2, 0, 10);
    RedDots(plan, {A1});
    RedDots(front, {A1});
    RedDots(plan, {A1New});
    plan.Labels(20, Times, Italic, {{A1, 9, -11, "A'"}});
    plan.Labels(14, Times, Regular, {{A1, 21, -1, "1"}});
}

void GivenSegmentAndLine() {
    using namespace AboutGeneralLine;
    OriginY = 190 * ScaleY;
    const double data[4][3] = {{65, 345, 20}, {210, 275, 130}, {80, 255, 94}, {140, 275, 165}};
    for (int i = 0; i < 4; ++i) {
        tx[NStart + i] = data[i][0] * ScaleX;
        ty[NStart + i] = data[i][1] * ScaleY;
        tz[NStart + i] = data[i][2] * ScaleY;
    }
    ClearScreen();
    DrawGiven2(250);
    Labels(19, Italic,
           {{tx[A], ty[A], 6, -18, "A'"},
            {tx[B], ty[B], -14, 2, "B'"},
            {tx[A], tz[A], -5, -20, "A''"},
            {tx[B], tz[B], 0, -22, "B''"}});
    Labels(20, Regular, {{7 * ScaleX, 168 * ScaleY, 0, 0, "X"}});
    Text5_9Page4();
}

void FirstNewAxis() {
    using namespace AboutGeneralLine;
    SlopeX1 = plan.Slope(NStart, NEnd);
    tx[X1Start] = tx[NStart] - 20 * ScaleY;
    ty[X1Start] = ty[NStart] + 60 * ScaleY;
    tx[X1End] = tx[NEnd] + 30 * ScaleX;
    PointAtX(plan, X1End, X1Start, SlopeX1, tx[X1End]);
    plan.Line(ThinPen(Black), X1Start, X1End);
    LabelBar({tx[X1Start], ty[X1Start]}, -5, 8, -26);
    plan.Labels(20, Times, Regular, {{X1Start, -5, -26, "X"}});
}

void NewFrontalView() {
    using namespace AboutGeneralLine;
    for (int i = 0; i < 4; ++i) {
        plan.Meet(NStartOnX1 + i, NStart + i, -1 / SlopeX1, X1Start, SlopeX1);
        plan.Set(NStartView1 + i,
                 PointAlong(plan.Stored(NStartOnX1 + i), -1 / SlopeX1, OriginY - tz[NStart + i], LargerX));
        Select(ThinPen(DarkGreen));
        DrawLine(tx[NStart + i], ty[NStart + i], tx[NStart + i], OriginY);
        plan.Line(NStart + i, NStartOnX1 + i);
        Select(ThinPen(Magenta));
        plan.Line(NStartOnX1 + i, NStartView1 + i);
        DrawLine(tx[NStart + i], OriginY, tx[NStart + i], tz[NStart + i]);
    }
    Select(ThickPen(DarkBlue));
    plan.Line(NStartView1, NEndView1);
    plan.Line(AView1, BView1);
    for (int i : {A, B}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    for (int i : {A, B}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], tz[i]}}, FloatScaled{3});
    for (int i : {AView1, BView1}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    LabelBar({tx[NStartView1], ty[NStartView1]}, 12, 30, -6);
    LabelBar({tx[BView1], ty[BView1]}, -26, -10, -6);
    LabelBar({tx[AView1], ty[AView1]}, -13, 3, 6);
    plan.Labels(20, Times, Italic, {{NStartView1, 12, -6, "n''"}});
    plan.Labels(19, Times, Italic, {{AView1, -15, 6, "A''"}, {BView1, -26, -6, "B''"}});
}

void SecondNewAxis() {
    using namespace AboutGeneralLine;
    SlopeN1 = plan.Slope(NStartView1, NEndView1);
    tx[X2OnN] = tx[NEndView1] + 60 * ScaleX;
    PointAtX(plan, X2OnN, NStartView1, SlopeN1, tx[X2OnN]);
    plan.Set(X2Start, PointAlong(plan.Stored(X2OnN), -1 / SlopeN1, 90 * ScaleY, SmallerX));
    plan.Set(X2End, PointAlong(plan.Stored(X2OnN), -1 / SlopeN1, 90 * ScaleY, LargerX));
    plan.Line(ThinPen(Black), X2Start, X2End);
    LabelBar({tx[X2End], ty[X2End]}, -2, 11, -25);
    LabelBar({tx[X2End], ty[X2End]}, -2, 11, -28);
    plan.Labels(20, Times, Regular, {{X2End, -2, -25, "X"}});
}

void LineNAsPoint() {
    using namespace AboutGeneralLine;
    plan.Meet(AOnX2, AView1, SlopeN1, X2Start, -1 / SlopeN1);
    plan.Meet(BOnX2, BView1, SlopeN1, X2Start, -1 / SlopeN1);
    plan.Set(AView2, PointAlong(plan.Stored(AOnX2), SlopeN1, Distance(plan.Stored(A), plan.Stored(AOnX1)), LargerX));
    plan.Set(BView2, PointAlong(plan.Stored(BOnX2), SlopeN1, Distance(plan.Stored(B), plan.Stored(BOnX1)), LargerX));
    plan.Set(NView2,
             PointAlong(plan.Stored(X2OnN), SlopeN1, Distance(plan.Stored(NStart), plan.Stored(NStartOnX1)), LargerX));
    Select(EmeraldPen);
    plan.Line(AView1, AOnX2);
    plan.Line(BView1, BOnX2);
    plan.Line(NEndView1, X2OnN);
    Select(ThinPen(Red));
    plan.Line(AOnX2, AView2);
    plan.Line(BOnX2, BView2);
    plan.Line(X2OnN, NView2);
    for (int i = 0; i < 4; ++i) plan.Line(NStart + i, NStartOnX1 + i);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[NView2] + ScaleX, ty[NView2]}}, FloatScaled{3});
    plan.Line(ThickPen(DarkBlue), AView2, BView2);
    for (int i : {AView2, BView2, AView1, BView1})
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    for (double dy : {-5.0, -8.0}) LabelBar({tx[NView2], ty[NView2]}, -21, -10, dy);
    for (double dy : {-19.0, -22.0}) LabelBar({tx[AView2], ty[AView2]}, -1, 11, dy);
    for (double dy : {-21.0, -24.0}) LabelBar({tx[BView2], ty[BView2]}, -1, 11, dy);
    plan.Labels(20, Times, Italic, {{NView2, -21, -6, "n'"}});
    plan.Labels(19, Times, Italic, {{AView2, -3, -20, "A'"}, {BView2, -3, -22, "B'"}});
}

void TurnedSegmentInSecondView() {
    using namespace AboutGeneralLine;
    const double angle = Radians(-71);
    const double cosTurn = std::cos(angle), sinTurn = std::sin(angle);
    for (int k = 0; k < 2; ++k) {
        const double dx = tx[AView2 + k] - tx[NView2], dy = ty[AView2 + k] - ty[NView2];
        tx[A1View2 + k] = tx[NView2] + dx * cosTurn + dy * sinTurn;
        ty[A1View2 + k] = ty[NView2] - dx * sinTurn + dy * cosTurn;
    }
    const double slopeA = plan.Slope(NView2, AView2);
    const double slopeB = plan.Slope(NView2, BView2);
    const double slopeATurned = plan.Slope(NView2, A1View2);
    const double slopeBTurned = plan.Slope(NView2, B1View2);
    plan.Meet(A1View1, AView1, -1 / SlopeN1, A1View2, SlopeN1);
    plan.Meet(B1View1, BView1, -1 / SlopeN1, B1View2, SlopeN1);
    tx[MidAB] = (tx[AView2] + tx[BView2]) / 2;
    ty[MidAB] = (ty[AView2] + ty[BView2]) / 2;
    tx[MidA1B1] = (tx[A1View2] + tx[B1View2]) / 2;
    ty[MidA1B1] = (ty[A1View2] + ty[B1View2]) / 2;
    tx[A1ArrowOnLink] = 0.5 * tx[A1View1] + 0.5 * tx[A1View2];
    ty[A1ArrowOnLink] = 0.5 * ty[A1View1] + 0.5 * ty[A1View2];
    tx[B1ArrowOnLink] = 0.65 * tx[B1View1] + 0.35 * tx[B1View2];
    ty[B1ArrowOnLink] = 0.65 * ty[B1View1] + 0.35 * ty[B1View2];
    plan.Meet(AFootOnN, AView1, -1 / SlopeN1, NStartView1, SlopeN1);
    plan.Meet(BFootOnN, BView1, -1 / SlopeN1, NStartView1, SlopeN1);
    plan.Line(ThickPen(Teal), A1View2, B1View2);
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[NView2], ty[NView2], 20 * ScaleY, slopeATurned, slopeA, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[NView2], ty[NView2], 26 * ScaleY, slopeBTurned, slopeB, FirstToSecond);
    for (int i : {AView2, BView2, A1View2, B1View2}) plan.Line(NView2, i);
    Tick({tx[NView2], ty[NView2]}, -5, -26, -5, -110);
    PathTo({tx[NView2] - 25 * ScaleX, ty[NView2] - 110 * ScaleY});
    Dots(ThinPen(Teal), ColorBrush(White), {{tx[A1View2], ty[A1View2]}, {tx[B1View2], ty[B1View2]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[AView2], ty[AView2]}, {tx[BView2], ty[BView2]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[NView2] + ScaleX, ty[NView2]}}, FloatScaled{3});
    Select(ThinPen(Black));
    Tick({tx[MidAB], ty[MidAB]}, -7, -4, 7, 4);
    Tick({tx[MidA1B1], ty[MidA1B1]}, -8, 2, 9, -2);
    for (double dy : {-19.0, -22.0}) LabelBar({tx[A1View2], ty[A1View2]}, 4, 17, dy);
    for (double dy : {-20.0, -23.0}) LabelBar({tx[B1View2], ty[B1View2]}, 1, 15, dy);
    plan.Labels(19, Times, Italic, {{A1View2, 2, -19, "A'"}, {B1View2, -1, -20, "B'"}});
    plan.Labels(14, Times, Regular, {{A1View2, 13, -9, "1"}, {B1View2, 9, -10, "1"}});
    SelectTextColour(RedText);
    plan.Labels(21, Symbol, Italic, {{NView2, -20, -135, "j"}});
}

void TurnedSegmentInFirstView() {
    using namespace AboutGeneralLine;
    plan.Line(ThickPen(Teal), A1View1, B1View1);
    Select(EmeraldPen);
    plan.Line(A1View2, A1View1);
    plan.Line(B1View2, B1View1);
    for (const int tip : {A1ArrowOnLink, B1ArrowOnLink}) {
        Tick(plan.At(tip), 0, 0, 3, -13);
        Tick(plan.At(tip), 1, 0, 10, -9);
    }
    plan.Line(A1View2, B1View2);
    Select(ThinPen(Red));
    plan.Line(A1View1, AView1);
    plan.Line(B1View1, BView1);
    for (int i : {A1View1, B1View1, A1View2, B1View2})
        Dots(ThinPen(Teal), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    SignAtNormal({tx[AFootOnN], ty[AFootOnN]}, SlopeN1, SmallerX, 11, SignDot::BetweenEnds, {1, 0});
    SignAtNormal({tx[BFootOnN], ty[BFootOnN]}, SlopeN1, SmallerX, 11, SignDot::BetweenEnds);
    LabelBar({tx[A1View1], ty[A1View1]}, 14, 30, -8);
    LabelBar({tx[B1View1], ty[B1View1]}, 11, 28, -7);
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{A1View1, 12, -8, "A''"}, {B1View1, 10, -7, "B''"}});
    plan.Labels(14, Times, Regular, {{A1View1, 23, 2, "1"}, {B1View1, 20, 3, "1"}});
}

void PlanOfTurnedSegment() {
    using namespace AboutGeneralLine;
    plan.Meet(A1OnX2, A1View2, SlopeN1, X2Start, -1 / SlopeN1);
    const double lengthA1 = Distance(plan.Stored(A1View2), plan.Stored(A1OnX2));
    plan.Meet(A1OnX1, A1View1, -1 / SlopeX1, X1Start, SlopeX1);
    const double heightA = Distance(plan.Stored(A1View1), plan.Stored(A1OnX1));
    plan.Set(A1, PointAlong(plan.Stored(A1OnX1), -1 / SlopeX1, lengthA1, SmallerX));
    tz[A1] = OriginY - heightA;
    plan.Meet(B1OnX2, B1View2, SlopeN1, X2Start, -1 / SlopeN1);
    const double lengthB1 = Distance(plan.Stored(B1View2), plan.Stored(B1OnX2));
    plan.Meet(B1OnX1, B1View1, -1 / SlopeX1, X1Start, SlopeX1);
    const double heightB = Distance(plan.Stored(B1View1), plan.Stored(B1OnX1));
    plan.Set(B1, PointAlong(plan.Stored(B1OnX1), -1 / SlopeX1, lengthB1, SmallerX));
    tz[B1] = OriginY - heightB;
    tx[A1Arrow] = 0.43 * tx[A1View1] + 0.57 * tx[A1OnX1];
    ty[A1Arrow] = 0.43 * ty[A1View1] + 0.57 * ty[A1OnX1];
    tx[B1Arrow] = 0.5 * tx[B1View1] + 0.5 * tx[B1OnX1];
    ty[B1Arrow] = 0.5 * ty[B1View1] + 0.5 * ty[B1OnX1];
    Select(ThinPen(DarkGreen));
    plan.Line(A1OnX1, A1View1);
    plan.Line(B1OnX1, B1View1);
    ArrowDown(tx[A1Arrow], ty[A1Arrow]);
    ArrowDown(tx[B1Arrow], ty[B1Arrow]);
    Select(ThinPen(DarkRed));
    plan.Line(B1View2, B1OnX2);
    plan.Line(A1View2, A1OnX2);
    plan.Line(A1OnX1, A1);
    plan.Line(B1OnX1, B1);
    plan.Line(ThickPen(Teal), A1, B1);
    for (int i : {A1, B1, A1View1, B1View1}) Dots(ThinPen(Teal), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    plan.Labels(19, Times, Italic, {{A1, -18, -9, "A'"}, {B1, 6, -12, "B'"}});
    plan.Labels(14, Times, Regular, {{A1, -7, 1, "1"}, {B1, 16, -2, "1"}});
}

void FrontOfTurnedSegment() {
    using namespace AboutGeneralLine;
    tz[A1Arrow] = 0.5 * OriginY + 0.5 * tz[A1];
    tz[B1Arrow] = 0.6 * OriginY + 0.4 * tz[B1];
    Select(EmeraldPen);
    DrawLine(tx[A1], ty[A1], tx[A1], OriginY);
    DrawLine(tx[B1], ty[B1], tx[B1], OriginY);
    Select(ThinPen(Magenta));
    DrawLine(tx[A1], OriginY, tx[A1], tz[A1]);
    DrawLine(tx[B1], OriginY, tx[B1], tz[B1]);
    plan.Line(A1OnX1, A1View1);
    plan.Line(B1OnX1, B1View1);
    ArrowDown(tx[A1Arrow], ty[A1Arrow]);
    ArrowDown(tx[B1Arrow], ty[B1Arrow]);
    ArrowUp(tx[A1], tz[A1Arrow]);
    ArrowUp(tx[B1], tz[B1Arrow]);
    front.Line(ThickPen(Teal), A1, B1);
    for (int i : {A1, B1}) Dots(ThinPen(Teal), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    for (int i : {A1, B1}) Dots(ThinPen(Teal), ColorBrush(White), {{tx[i], tz[i]}}, FloatScaled{3});
    front.Labels(19, Times, Italic, {{A1, -22, -9, "A''"}, {B1, 5, 4, "B''"}});
    front.Labels(14, Times, Regular, {{A1, -11, 1, "1"}, {B1, 15, 14, "1"}});
}

void Answer() {
    using namespace AboutGeneralLine;
    // The area of the construction, left of design x 440 (the right
    // part keeps the text of step 8).
    WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
    DrawGiven2(300);
    Select(ThickPen(Teal));
    front.Line(A1, B1);
    plan.Line(A1, B1);
    for (int i : {A1, B1}) Dots(ThinPen(Teal), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    for (int i : {A1, B1}) Dots(ThinPen(Teal), ColorBrush(White), {{tx[i], tz[i]}}, FloatScaled{3});
    TurnedLabels();
    Labels(19, Italic,
           {{tx[A], ty[A], 6, -18, "A'"},
            {tx[B], ty[B], -14, 1, "B'"},
            {tx[A], tz[A], -5, -20, "A''"},
            {tx[B], tz[B], 0, -22, "B''"}});
    Text5_9Page5();
}

// clang-format off
const StepRoutine Steps[] = {GivenPointAndFrontal, NewAxisNormalToFrontal, FrontalAsPoint, NewViewOfA, TurnedAInNewView, FrontOfTurnedA, PlanOfTurnedA, Text5_9Page3, GivenSegmentAndLine, FirstNewAxis,
                              NewFrontalView, SecondNewAxis, LineNAsPoint, TurnedSegmentInSecondView, TurnedSegmentInFirstView, PlanOfTurnedSegment, FrontOfTurnedSegment, Answer};
// clang-format on

}  // namespace

void Illustration5_9() { RunStep(Steps); }

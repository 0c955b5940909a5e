// Illustration 5.9: compound moves.  A rotation about a line that is not
// projecting: first the point A is turned about a frontal line f (a new
// horizontal plane perpendicular to f makes it projecting), then the
// segment AB about a line n in general position (two changes of planes);
// each time the turned position is carried back to the given planes.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace compound_moves {
namespace AboutFrontal {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace AboutFrontal
namespace AboutGeneralLine {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace AboutGeneralLine
}  // namespace compound_moves

using namespace compound_moves;

namespace {

// Problem 1's axis height (design units).
constexpr double FrontalAxisY = 360;

// Problem 2's axis height (design units), and each given point of it with
// its foot on X1 and its view over X1.
constexpr double LineAxisY = 190;
struct FirstViews {
    int given, onX1, view1;
};
const FirstViews GivenPoints[] = {
    {AboutGeneralLine::NStart, AboutGeneralLine::NStartOnX1, AboutGeneralLine::NStartView1},
    {AboutGeneralLine::NEnd, AboutGeneralLine::NEndOnX1, AboutGeneralLine::NEndView1},
    {AboutGeneralLine::A, AboutGeneralLine::AOnX1, AboutGeneralLine::AView1},
    {AboutGeneralLine::B, AboutGeneralLine::BOnX1, AboutGeneralLine::BView1},
};

// ------------------------------------------------------------------ givens
// Problem 1: the point A and the frontal f by its ends, each by its x, its
// plan's y and its front's z; the new axis X1 perpendicular to f'' at
// X1PastF right of f's end, reaching X1Reach either side; A turned in the
// new view by TurnOfA.  Problem 2: n's ends, A and B the same way; X1
// from X1StartFromN off n's start to X1EndPastN right of n's end; X2
// perpendicular to n in the first new view at X2PastN right of its end,
// reaching X2Reach either side; the segment turned about n by
// SegmentTurnDegrees.
constexpr Pt3 GivenA1 = {200, 420, 260}, GivenFStart = {80, 470, 300}, GivenFEnd = {250, 470, 160};
constexpr double X1PastF = 40, X1Reach = 70, TurnOfA = -Pi / 9;
struct GivenPoint {
    int point;
    Pt3 at;
};
const GivenPoint GivensOf2[] = {{AboutGeneralLine::NStart, {65, 345, 20}},
                                {AboutGeneralLine::NEnd, {210, 275, 130}},
                                {AboutGeneralLine::A, {80, 255, 94}},
                                {AboutGeneralLine::B, {140, 275, 165}}};
constexpr Pt X1StartFromN = {-20, 60};
constexpr double X1EndPastN = 30, X2PastN = 60, X2Reach = 90, SegmentTurnDegrees = -71;

// Problem 1: the slope of the frontal f''.  Problem 2: the slopes of the
// first new axis X1 and of n in the first new view (the second new axis runs
// perpendicular to it).
double SlopeF() { return AboutFrontal::front.Slope(AboutFrontal::FStart, AboutFrontal::FEnd); }
double SlopeX1() { return AboutGeneralLine::plan.Slope(AboutGeneralLine::NStart, AboutGeneralLine::NEnd); }
double SlopeN1() { return AboutGeneralLine::plan.Slope(AboutGeneralLine::NStartView1, AboutGeneralLine::NEndView1); }

// Where the sign's dot sits before its offset: midway between the two side
// ends, or midway along the diagonal from the corner to the vertex.
enum class SignDot { BetweenEnds, OnDiagonal };

// The right-angle sign at v (a point of a view, design units) between a
// line of slope k and its normal, both sides `side` units long (the side
// along k towards the larger x (LargerX) or the smaller (SmallerX), the
// normal's towards the smaller x): the corner is the sum of the side ends
// less v, the dot of radius 2 where `dot` says, moved by dotShift.
void SignAtNormal(const View& view, Pt v, double k, bool alongLarger, double side, SignDot dot, Pt dotShift = {}) {
    const Pt alongEnd = PointAlong(v, k, side, alongLarger), normalEnd = PointAlong(v, -1 / k, side, SmallerX);
    const Pt corner = alongEnd + normalEnd - v;
    const Pt mid = dot == SignDot::OnDiagonal ? Midpoint(corner, v) : Midpoint(alongEnd, normalEnd);
    view.RightAngleSign({alongEnd, corner, normalEnd, mid + dotShift}, 2);
}

// The arrowhead of problem 1 with its tip at the point tip of a view on a
// line of slope k, its barbs 16 units back on the smaller- or larger-x
// side, the last barb's end lastDy units lower.
void Arrow(const View& view, Pt tip, double k, bool largerX, double lastDy) {
    const Pt barbsFoot = PointAlong(tip, k, 16, largerX);
    const Pt barb1 = PointAlong(barbsFoot, -1 / k, 4, SmallerX);
    const Pt barb2 = PointAlong(barbsFoot, -1 / k, 4, LargerX);
    view.Path(ThinPen(Black), {barb1, tip, barb2 + Pt{0, lastDy}});
}
// -------------------------------------------------------------- construction
// Problem 1: X1 perpendicular to f''; f seen as a point and A's new view
// over X1; A turned about f in the new view, carried back to the front
// (A''1 on the perpendicular from A'' to f'') and to the plan at its depth
// from X1.
void BuildAboutFrontal() {
    using namespace AboutFrontal;
    P[A] = GivenA1;
    P[FStart] = GivenFStart;
    P[FEnd] = GivenFEnd;
    const double slopeF = SlopeF();
    P[X1OnF].x = P[FEnd].x + X1PastF;
    P[X1OnF].z = P[FEnd].z + X1PastF * slopeF;
    front.PointAtX(X1Start, X1OnF, -1 / slopeF, P[X1OnF].x - X1Reach);
    front.PointAtX(X1End, X1OnF, -1 / slopeF, P[X1OnF].x + X1Reach);
    plan.Set(FNew, PointAlong(front.Stored(X1OnF), slopeF, P[FStart].y - FrontalAxisY, LargerX));
    front.Meet(AOnX1, A, slopeF, X1OnF, -1 / slopeF);
    plan.Set(ANew, PointAlong(front.Stored(AOnX1), slopeF, P[A].y - FrontalAxisY, LargerX));
    const double radius = Distance(plan, FNew, ANew);
    plan.Set(A1New, plan.Stored(FNew) + radius * Pt{std::cos(TurnOfA), std::sin(TurnOfA)});
    front.Set(A1, Meet(front.Stored(A), -1 / slopeF, plan.Stored(A1New), slopeF));
    front.Set(A1OnX1, Meet(plan.Stored(A1New), slopeF, front.Stored(X1OnF), -1 / slopeF));
    front.Meet(A1FootOnF, A1, -1 / slopeF, FStart, slopeF);
    front.PointAlong(PathEnd, A1FootOnF, -1 / slopeF, radius, SmallerX);
    P[A1].y = FrontalAxisY + Distance(plan.Stored(A1New), front.Stored(A1OnX1));
}

// Problem 2: X1 parallel to n' and the first new views; X2 perpendicular
// to n in them and the second new views, n a point; A and B turned about
// it, carried back to the first new view, to the plan and to the front.
void BuildAboutGeneralLine() {
    using namespace AboutGeneralLine;
    for (const GivenPoint& g : GivensOf2) P[g.point] = g.at;
    const double slopeX1 = SlopeX1();
    plan.Set(X1Start, plan.Stored(NStart) + X1StartFromN);
    plan.PointAtX(X1End, X1Start, slopeX1, P[NEnd].x + X1EndPastN);
    for (const FirstViews& p : GivenPoints) {
        plan.Meet(p.onX1, p.given, -1 / slopeX1, X1Start, slopeX1);
        plan.Set(p.view1, PointAlong(plan.Stored(p.onX1), -1 / slopeX1, LineAxisY - P[p.given].z, LargerX));
    }
    const double slopeN1 = SlopeN1();
    plan.PointAtX(X2OnN, NStartView1, slopeN1, P[NEndView1].x + X2PastN);
    plan.Set(X2Start, PointAlong(plan.Stored(X2OnN), -1 / slopeN1, X2Reach, SmallerX));
    plan.Set(X2End, PointAlong(plan.Stored(X2OnN), -1 / slopeN1, X2Reach, LargerX));
    plan.Meet(AOnX2, AView1, slopeN1, X2Start, -1 / slopeN1);
    plan.Meet(BOnX2, BView1, slopeN1, X2Start, -1 / slopeN1);
    plan.Set(AView2, PointAlong(plan.Stored(AOnX2), slopeN1, Distance(plan, A, AOnX1), LargerX));
    plan.Set(BView2, PointAlong(plan.Stored(BOnX2), slopeN1, Distance(plan, B, BOnX1), LargerX));
    plan.Set(NView2, PointAlong(plan.Stored(X2OnN), slopeN1, Distance(plan, NStart, NStartOnX1), LargerX));
    const double angle = Radians(SegmentTurnDegrees);
    const double cosTurn = std::cos(angle), sinTurn = std::sin(angle);
    for (auto [view, turned] : {std::pair{AView2, A1View2}, std::pair{BView2, B1View2}}) {
        const double dx = P[view].x - P[NView2].x, dy = P[view].y - P[NView2].y;
        P[turned].x = P[NView2].x + dx * cosTurn + dy * sinTurn;
        P[turned].y = P[NView2].y - dx * sinTurn + dy * cosTurn;
    }
    plan.Meet(A1View1, AView1, -1 / slopeN1, A1View2, slopeN1);
    plan.Meet(B1View1, BView1, -1 / slopeN1, B1View2, slopeN1);
    plan.Meet(AFootOnN, AView1, -1 / slopeN1, NStartView1, slopeN1);
    plan.Meet(BFootOnN, BView1, -1 / slopeN1, NStartView1, slopeN1);
    for (auto [view2, onX2, view1, onX1, turned] :
         {std::array{A1View2, A1OnX2, A1View1, A1OnX1, A1}, std::array{B1View2, B1OnX2, B1View1, B1OnX1, B1}}) {
        plan.Meet(onX2, view2, slopeN1, X2Start, -1 / slopeN1);
        const double depth = Distance(plan, view2, onX2);
        plan.Meet(onX1, view1, -1 / slopeX1, X1Start, slopeX1);
        const double height = Distance(plan, view1, onX1);
        plan.Set(turned, PointAlong(plan.Stored(onX1), -1 / slopeX1, depth, SmallerX));
        P[turned].z = LineAxisY - height;
    }
}

void RedDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(Red), ColorBrush(Red), points, 3);
}
// The fixed arrowheads of problem 2: two strokes from the tip (a point of
// the plan's drawing).
void ArrowDown(Pt tip) {
    AboutGeneralLine::plan.Tick(tip, 0, 0, 3, 15);
    AboutGeneralLine::plan.Tick(tip, 0, 0, 11, 12);
}
void ArrowUp(Pt tip) {
    AboutGeneralLine::plan.Tick(tip, 0, 0, 4, 14);
    AboutGeneralLine::plan.Tick(tip, 0, 0, -4, 14);
}
// Problem 2's open marks, in the given or the turned colour.
void OpenDots(const View& view, std::initializer_list<int> points, Pen pen = ThinPen(DarkBlue)) {
    view.Dots(pen, ColorBrush(White), points, 3);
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

constexpr TextColour Crimson = WineText;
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
void TaskRule(double ruleX) { AboutFrontal::plan.Line(ThinPen(DarkBlue), Pt{ruleX, 198}, WindowEdge::Right); }

// Problem 2's given data and labels (GivenSegmentAndLine and Answer).
void DrawGiven2(double axisEnd) {
    using namespace AboutGeneralLine;
    plan.ProjectionAxis(LineAxisY, axisEnd);
    plan.Line(ThickPen(DarkBlue), NStart, NEnd);
    front.Line(ThickPen(DarkBlue), NStart, NEnd);
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Line(ThickPen(DarkBlue), A, B);
    OpenDots(plan, {A, B});
    OpenDots(front, {A, B});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{plan.Stored(NStart), 8, -30, "n'"}, {front.Stored(NStart), 8, 21, "n''"}});
}
// The names and indices of the turned segment A1B1 in the plan and the
// front, each set as its view is found and again with the answer.
constexpr double TurnedNameHeight = 19, TurnedIndexHeight = 14;
constexpr TableLabel TurnedNamesInFront[] = {{AboutGeneralLine::A1, -22, -9, "A''"},
                                             {AboutGeneralLine::B1, 5, 4, "B''"}};
constexpr TableLabel TurnedNamesInPlan[] = {{AboutGeneralLine::A1, -18, -9, "A'"},
                                            {AboutGeneralLine::B1, 6, -12, "B'"}};
constexpr TableLabel TurnedIndicesInFront[] = {{AboutGeneralLine::A1, -11, 1, "1"},
                                               {AboutGeneralLine::B1, 15, 14, "1"}};
constexpr TableLabel TurnedIndicesInPlan[] = {{AboutGeneralLine::A1, -7, 1, "1"}, {AboutGeneralLine::B1, 16, -2, "1"}};
void TurnedLabels() {
    using namespace AboutGeneralLine;
    front.Labels(TurnedNameHeight, Times, Italic, TurnedNamesInFront);
    plan.Labels(TurnedNameHeight, Times, Italic, TurnedNamesInPlan);
    front.Labels(TurnedIndexHeight, Times, Regular, TurnedIndicesInFront);
    plan.Labels(TurnedIndexHeight, Times, Regular, TurnedIndicesInPlan);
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
    BuildAboutFrontal();
    plan.ProjectionAxis(FrontalAxisY, 350);
    plan.Line(ThickPen(DarkBlue), FStart, FEnd);
    front.Line(ThickPen(DarkBlue), FStart, FEnd);
    RedDots(plan, {A});
    RedDots(front, {A});
    Text5_9Page1();
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Regular, {{Pt{7, 340}, 0, 0, "X"}});
    plan.Labels(20, Times, Italic,
                {{plan.Stored(A), 8, -6, "A'"},
                 {front.Stored(A), 8, -6, "A''"},
                 {plan.Stored(FStart), 20, 5, "f'"},
                 {front.Stored(FStart), 20, -12, "f''"}});
}

const LabelInView NewAxisNormalToFrontalLetters[] = {{&AboutFrontal::front, {AboutFrontal::X1Start, 15, -7, "X"}}};

void NewAxisNormalToFrontal() {
    using namespace AboutFrontal;
    front.Line(ThinPen(Black), X1Start, X1End);
    front.LabelBar(X1Start, 14, 30, -7);
    LabelsInViews(20, Times, Regular, NewAxisNormalToFrontalLetters);
    Text5_9Page2();
}

const LabelInView FrontalAsPointNames[] = {{&AboutFrontal::plan, {AboutFrontal::FNew, -7, -29, "f'"}}};

void FrontalAsPoint() {
    using namespace AboutFrontal;
    const double slopeF = SlopeF();
    const Pt fOnX{P[FStart].x, FrontalAxisY};
    const Pt middleOfNew = Midpoint(front.Stored(X1OnF), plan.Stored(FNew));
    front.Line(ThickPen(Green), FEnd, X1OnF);
    front.Line(ThickPen(Green), front.Stored(FStart), fOnX);
    plan.Line(ThickPen(Magenta), fOnX, plan.Stored(FStart));
    plan.Line(ThickPen(Magenta), front.Stored(X1OnF), plan.Stored(FNew));
    plan.Tick(Midpoint(fOnX, plan.Stored(FStart)), -9, -2, 9, 2);
    plan.Tick(middleOfNew, -9, -4, 9, 4);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FNew}, 3);
    SignAtNormal(front, front.Stored(X1OnF), slopeF, SmallerX, 13, SignDot::BetweenEnds, {0, 1});
    plan.LabelBar(FNew, -8, 10, -30);
    LabelsInViews(20, Times, Italic, FrontalAsPointNames);
}

const LabelInView NewViewOfANames[] = {{&AboutFrontal::plan, {AboutFrontal::ANew, -2, 5, "A'"}}};

void NewViewOfA() {
    using namespace AboutFrontal;
    const double slopeF = SlopeF();
    const Pt aOnX{P[A].x, FrontalAxisY};
    const Pt arrowTip = PointAt(front.Stored(A), front.Stored(AOnX1), 0.6);
    const Pt middleOfTurn = Midpoint(front.Stored(AOnX1), plan.Stored(ANew));
    const Pt middleOfDepth = Midpoint(plan.Stored(A), aOnX);
    front.Line(ThickPen(Green), A, AOnX1);
    front.Line(ThickPen(Green), front.Stored(A), aOnX);
    Arrow(front, arrowTip, slopeF, false, 1);
    plan.Line(ThickPen(Magenta), aOnX, plan.Stored(A));
    plan.Line(ThickPen(Magenta), front.Stored(AOnX1), plan.Stored(ANew));
    plan.Tick(middleOfDepth, -9, 1, 9, 5);
    plan.Tick(middleOfDepth, -9, -5, 9, -1);
    plan.Tick(middleOfTurn, -6, -6, 12, 2);
    plan.Tick(middleOfTurn, -12, -2, 6, 6);
    RedDots(plan, {ANew, A});
    RedDots(front, {A});
    plan.LabelBar(ANew, 0, 15, 6);
    LabelsInViews(20, Times, Italic, NewViewOfANames);
}

const LabelInView TurnedAInNewViewNames[] = {{&AboutFrontal::plan, {AboutFrontal::A1New, 9, -11, "A'"}}};
const LabelInView TurnedAInNewViewIndices[] = {{&AboutFrontal::plan, {AboutFrontal::A1New, 21, -1, "1"}}};
const LabelInView TurnedAInNewViewSigns[] = {{&AboutFrontal::plan, {AboutFrontal::FNew, 17, 10, "j"}}};

void TurnedAInNewView() {
    using namespace AboutFrontal;
    const double slopeToA = plan.Slope(FNew, ANew);
    const double radius = Distance(plan, FNew, ANew);
    const double slopeTurned = plan.Slope(FNew, A1New);
    Select(ThickPen(Teal));
    plan.Arc(ThickPen(Teal), plan.Stored(FNew), radius, slopeToA, slopeTurned, SecondToFirst);
    Select(ThinPen(Red));
    plan.Arc(ThinPen(Red), plan.Stored(FNew), 20, slopeToA, slopeTurned, SecondToFirst);
    plan.Line(ThinPen(Red), FNew, ANew);
    plan.Line(ThinPen(Red), FNew, A1New);
    RedDots(plan, {A1New, ANew});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FNew}, 3);
    plan.LabelBar(A1New, 11, 26, -10);
    LabelsInViews(20, Times, Italic, TurnedAInNewViewNames);
    LabelsInViews(14, Times, Regular, TurnedAInNewViewIndices);
    SelectTextColour(RedText);
    LabelsInViews(23, Symbol, Regular, TurnedAInNewViewSigns);
}

const LabelInView FrontOfTurnedANames[] = {{&AboutFrontal::front, {AboutFrontal::A1, -26, -8, "A''"}}};
const LabelInView FrontOfTurnedAIndices[] = {{&AboutFrontal::front, {AboutFrontal::A1, -14, 2, "1"}}};

void FrontOfTurnedA() {
    using namespace AboutFrontal;
    const double slopeF = SlopeF();
    SignAtNormal(front, front.Stored(A1FootOnF), slopeF, LargerX, 13, SignDot::OnDiagonal);
    front.Line(ThickPen(Green), front.Stored(A1), plan.Stored(A1New));
    front.Line(ThickPen(Teal), PathEnd, A);
    RedDots(plan, {A1New});
    RedDots(front, {A1, A});
    Arrow(front, PointAt(front.Stored(A1), front.Stored(A1OnX1), 0.6), slopeF, true, 0);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, FrontOfTurnedANames);
    LabelsInViews(14, Times, Regular, FrontOfTurnedAIndices);
}

const LabelInView PlanOfTurnedANames[] = {{&AboutFrontal::plan, {AboutFrontal::A1, 9, -11, "A'"}}};
const LabelInView PlanOfTurnedAIndices[] = {{&AboutFrontal::plan, {AboutFrontal::A1, 21, -1, "1"}}};

void PlanOfTurnedA() {
    using namespace AboutFrontal;
    const Pt a1OnX{P[A1].x, FrontalAxisY};
    const Pt middleOfDepth = Midpoint(plan.Stored(A1), a1OnX);
    const Pt onNewLink = PointAt(plan.Stored(A1New), front.Stored(A1OnX1), 0.75);
    front.Line(EmeraldPen, front.Stored(A1), a1OnX);
    plan.Line(ThickPen(White), plan.Stored(A1New), front.Stored(A1OnX1));
    plan.Line(ThickPen(Magenta), a1OnX, plan.Stored(A1));
    plan.Line(ThickPen(Magenta), plan.Stored(A1New), front.Stored(A1OnX1));
    for (double d : {3.0, -2.0, -7.0}) plan.Tick(middleOfDepth, -9, d, 9, d + 4);
    plan.Tick(onNewLink, -6, -6, 12, 2);
    plan.Tick(onNewLink, -12, -2, 6, 6);
    plan.Tick(onNewLink, -18, 2, 0, 10);
    RedDots(plan, {A1});
    RedDots(front, {A1});
    RedDots(plan, {A1New});
    LabelsInViews(20, Times, Italic, PlanOfTurnedANames);
    LabelsInViews(14, Times, Regular, PlanOfTurnedAIndices);
}

void GivenSegmentAndLine() {
    using namespace AboutGeneralLine;
    BuildAboutGeneralLine();
    ClearScreen();
    DrawGiven2(250);
    plan.Labels(19, Times, Italic,
                {{plan.Stored(A), 6, -18, "A'"},
                 {plan.Stored(B), -14, 2, "B'"},
                 {front.Stored(A), -5, -20, "A''"},
                 {front.Stored(B), 0, -22, "B''"}});
    plan.Labels(20, Times, Regular, {{Pt{7, 168}, 0, 0, "X"}});
    Text5_9Page4();
}

const LabelInView FirstNewAxisLetters[] = {{&AboutGeneralLine::plan, {AboutGeneralLine::X1Start, -5, -26, "X"}}};

void FirstNewAxis() {
    using namespace AboutGeneralLine;
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.LabelBar(X1Start, -5, 8, -26);
    LabelsInViews(20, Times, Regular, FirstNewAxisLetters);
}

const LabelInView NewFrontalViewNames[] = {{&AboutGeneralLine::plan, {AboutGeneralLine::NStartView1, 12, -6, "n''"}}};
const LabelInView NewFrontalViewNames2[] = {{&AboutGeneralLine::plan, {AboutGeneralLine::AView1, -15, 6, "A''"}},
                                            {&AboutGeneralLine::plan, {AboutGeneralLine::BView1, -26, -6, "B''"}}};

void NewFrontalView() {
    using namespace AboutGeneralLine;
    for (const FirstViews& p : GivenPoints) {
        const Pt onX{P[p.given].x, LineAxisY};
        plan.Line(ThinPen(DarkGreen), plan.Stored(p.given), onX);
        plan.Line(ThinPen(DarkGreen), p.given, p.onX1);
        plan.Line(ThinPen(Magenta), p.onX1, p.view1);
        plan.Line(ThinPen(Magenta), onX, front.Stored(p.given));
    }
    plan.Line(ThickPen(DarkBlue), NStartView1, NEndView1);
    plan.Line(ThickPen(DarkBlue), AView1, BView1);
    OpenDots(plan, {A, B});
    OpenDots(front, {A, B});
    OpenDots(plan, {AView1, BView1});
    plan.LabelBar(NStartView1, 12, 30, -6);
    plan.LabelBar(BView1, -26, -10, -6);
    plan.LabelBar(AView1, -13, 3, 6);
    LabelsInViews(20, Times, Italic, NewFrontalViewNames);
    LabelsInViews(19, Times, Italic, NewFrontalViewNames2);
}

const LabelInView SecondNewAxisLetters[] = {{&AboutGeneralLine::plan, {AboutGeneralLine::X2End, -2, -25, "X"}}};

void SecondNewAxis() {
    using namespace AboutGeneralLine;
    plan.Line(ThinPen(Black), X2Start, X2End);
    plan.LabelBar(X2End, -2, 11, -25);
    plan.LabelBar(X2End, -2, 11, -28);
    LabelsInViews(20, Times, Regular, SecondNewAxisLetters);
}

// The mark of n's point view, a unit right of it.
void NPointMark() {
    using namespace AboutGeneralLine;
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {plan.Stored(NView2) + Pt{1, 0}}, 3);
}

const LabelInView LineNAsPointNames[] = {{&AboutGeneralLine::plan, {AboutGeneralLine::NView2, -21, -6, "n'"}}};
const LabelInView LineNAsPointNames2[] = {{&AboutGeneralLine::plan, {AboutGeneralLine::AView2, -3, -20, "A'"}},
                                          {&AboutGeneralLine::plan, {AboutGeneralLine::BView2, -3, -22, "B'"}}};

void LineNAsPoint() {
    using namespace AboutGeneralLine;
    plan.Line(EmeraldPen, AView1, AOnX2);
    plan.Line(EmeraldPen, BView1, BOnX2);
    plan.Line(EmeraldPen, NEndView1, X2OnN);
    plan.Line(ThinPen(Red), AOnX2, AView2);
    plan.Line(ThinPen(Red), BOnX2, BView2);
    plan.Line(ThinPen(Red), X2OnN, NView2);
    for (const FirstViews& p : GivenPoints) plan.Line(p.given, p.onX1);
    NPointMark();
    plan.Line(ThickPen(DarkBlue), AView2, BView2);
    OpenDots(plan, {AView2, BView2, AView1, BView1});
    for (double dy : {-5.0, -8.0}) plan.LabelBar(NView2, -21, -10, dy);
    for (double dy : {-19.0, -22.0}) plan.LabelBar(AView2, -1, 11, dy);
    for (double dy : {-21.0, -24.0}) plan.LabelBar(BView2, -1, 11, dy);
    LabelsInViews(20, Times, Italic, LineNAsPointNames);
    LabelsInViews(19, Times, Italic, LineNAsPointNames2);
}

// Where the arrows on the links of the turned A and B sit in the first new
// view.
Pt A1ArrowOnLink() {
    using namespace AboutGeneralLine;
    return Midpoint(plan.Stored(A1View1), plan.Stored(A1View2));
}
Pt B1ArrowOnLink() {
    using namespace AboutGeneralLine;
    return PointAt(plan.Stored(B1View1), plan.Stored(B1View2), 0.35);
}

const LabelInView TurnedSegmentInSecondViewNames[] = {
    {&AboutGeneralLine::plan, {AboutGeneralLine::A1View2, 2, -19, "A'"}},
    {&AboutGeneralLine::plan, {AboutGeneralLine::B1View2, -1, -20, "B'"}}};
const LabelInView TurnedSegmentInSecondViewIndices[] = {
    {&AboutGeneralLine::plan, {AboutGeneralLine::A1View2, 13, -9, "1"}},
    {&AboutGeneralLine::plan, {AboutGeneralLine::B1View2, 9, -10, "1"}}};
const LabelInView TurnedSegmentInSecondViewSigns[] = {
    {&AboutGeneralLine::plan, {AboutGeneralLine::NView2, -20, -135, "j"}}};

void TurnedSegmentInSecondView() {
    using namespace AboutGeneralLine;
    const double slopeA = plan.Slope(NView2, AView2);
    const double slopeB = plan.Slope(NView2, BView2);
    const double slopeATurned = plan.Slope(NView2, A1View2);
    const double slopeBTurned = plan.Slope(NView2, B1View2);
    const Pt midAB = Midpoint(plan.Stored(AView2), plan.Stored(BView2));
    const Pt midA1B1 = Midpoint(plan.Stored(A1View2), plan.Stored(B1View2));
    plan.Line(ThickPen(Teal), A1View2, B1View2);
    Select(ThinPen(Red));
    plan.Arc(ThinPen(Red), plan.Stored(NView2), 20, slopeATurned, slopeA, FirstToFirst);
    plan.Arc(ThinPen(Red), plan.Stored(NView2), 26, slopeBTurned, slopeB, FirstToSecond);
    for (int i : {AView2, BView2, A1View2, B1View2}) plan.Line(ThinPen(Red), NView2, i);
    plan.Tick(NView2, -5, -26, -5, -110);
    plan.PathTo(plan.Stored(NView2) - Pt{25, 110});
    OpenDots(plan, {A1View2, B1View2}, ThinPen(Teal));
    OpenDots(plan, {AView2, BView2});
    NPointMark();
    Select(ThinPen(Black));
    plan.Tick(midAB, -7, -4, 7, 4);
    plan.Tick(midA1B1, -8, 2, 9, -2);
    for (double dy : {-19.0, -22.0}) plan.LabelBar(A1View2, 4, 17, dy);
    for (double dy : {-20.0, -23.0}) plan.LabelBar(B1View2, 1, 15, dy);
    LabelsInViews(19, Times, Italic, TurnedSegmentInSecondViewNames);
    LabelsInViews(14, Times, Regular, TurnedSegmentInSecondViewIndices);
    SelectTextColour(RedText);
    LabelsInViews(21, Symbol, Italic, TurnedSegmentInSecondViewSigns);
}

const LabelInView TurnedSegmentInFirstViewNames[] = {
    {&AboutGeneralLine::plan, {AboutGeneralLine::A1View1, 12, -8, "A''"}},
    {&AboutGeneralLine::plan, {AboutGeneralLine::B1View1, 10, -7, "B''"}}};
const LabelInView TurnedSegmentInFirstViewIndices[] = {
    {&AboutGeneralLine::plan, {AboutGeneralLine::A1View1, 23, 2, "1"}},
    {&AboutGeneralLine::plan, {AboutGeneralLine::B1View1, 20, 3, "1"}}};

void TurnedSegmentInFirstView() {
    using namespace AboutGeneralLine;
    const double slopeN1 = SlopeN1();
    plan.Line(ThickPen(Teal), A1View1, B1View1);
    plan.Line(EmeraldPen, A1View2, A1View1);
    plan.Line(EmeraldPen, B1View2, B1View1);
    for (const Pt tip : {A1ArrowOnLink(), B1ArrowOnLink()}) {
        plan.Tick(tip, 0, 0, 3, -13);
        plan.Tick(tip, 1, 0, 10, -9);
    }
    plan.Line(A1View2, B1View2);
    plan.Line(ThinPen(Red), A1View1, AView1);
    plan.Line(ThinPen(Red), B1View1, BView1);
    OpenDots(plan, {A1View1, B1View1, A1View2, B1View2}, ThinPen(Teal));
    SignAtNormal(plan, plan.Stored(AFootOnN), slopeN1, SmallerX, 11, SignDot::BetweenEnds, {1, 0});
    SignAtNormal(plan, plan.Stored(BFootOnN), slopeN1, SmallerX, 11, SignDot::BetweenEnds);
    plan.LabelBar(A1View1, 14, 30, -8);
    plan.LabelBar(B1View1, 11, 28, -7);
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, TurnedSegmentInFirstViewNames);
    LabelsInViews(14, Times, Regular, TurnedSegmentInFirstViewIndices);
}

// Where the arrows on the links of the turned A and B sit between the first
// new view and X1.
Pt A1Arrow() {
    using namespace AboutGeneralLine;
    return PointAt(plan.Stored(A1View1), plan.Stored(A1OnX1), 0.57);
}
Pt B1Arrow() {
    using namespace AboutGeneralLine;
    return Midpoint(plan.Stored(B1View1), plan.Stored(B1OnX1));
}

void PlanOfTurnedSegment() {
    using namespace AboutGeneralLine;
    plan.Line(ThinPen(DarkGreen), A1OnX1, A1View1);
    plan.Line(ThinPen(DarkGreen), B1OnX1, B1View1);
    ArrowDown(A1Arrow());
    ArrowDown(B1Arrow());
    plan.Line(ThinPen(DarkRed), B1View2, B1OnX2);
    plan.Line(ThinPen(DarkRed), A1View2, A1OnX2);
    plan.Line(ThinPen(DarkRed), A1OnX1, A1);
    plan.Line(ThinPen(DarkRed), B1OnX1, B1);
    plan.Line(ThickPen(Teal), A1, B1);
    OpenDots(plan, {A1, B1, A1View1, B1View1}, ThinPen(Teal));
    plan.Labels(TurnedNameHeight, Times, Italic, TurnedNamesInPlan);
    plan.Labels(TurnedIndexHeight, Times, Regular, TurnedIndicesInPlan);
}

void FrontOfTurnedSegment() {
    using namespace AboutGeneralLine;
    const Pt a1OnX{P[A1].x, LineAxisY}, b1OnX{P[B1].x, LineAxisY};
    plan.Line(EmeraldPen, plan.Stored(A1), a1OnX);
    plan.Line(EmeraldPen, plan.Stored(B1), b1OnX);
    plan.Line(ThinPen(Magenta), a1OnX, front.Stored(A1));
    plan.Line(ThinPen(Magenta), b1OnX, front.Stored(B1));
    plan.Line(ThinPen(Magenta), A1OnX1, A1View1);
    plan.Line(ThinPen(Magenta), B1OnX1, B1View1);
    ArrowDown(A1Arrow());
    ArrowDown(B1Arrow());
    ArrowUp(Midpoint(a1OnX, front.Stored(A1)));
    ArrowUp(PointAt(b1OnX, front.Stored(B1), 0.4));
    front.Line(ThickPen(Teal), A1, B1);
    OpenDots(plan, {A1, B1}, ThinPen(Teal));
    OpenDots(front, {A1, B1}, ThinPen(Teal));
    front.Labels(TurnedNameHeight, Times, Italic, TurnedNamesInFront);
    front.Labels(TurnedIndexHeight, Times, Regular, TurnedIndicesInFront);
}

void Answer() {
    using namespace AboutGeneralLine;
    // The area of the construction, left of design x 440 (the right
    // part keeps the text GivenSegmentAndLine printed).
    ClearUpToPage(440, 0);
    DrawGiven2(300);
    front.Line(ThickPen(Teal), A1, B1);
    plan.Line(ThickPen(Teal), A1, B1);
    OpenDots(plan, {A1, B1}, ThinPen(Teal));
    OpenDots(front, {A1, B1}, ThinPen(Teal));
    TurnedLabels();
    plan.Labels(19, Times, Italic,
                {{plan.Stored(A), 6, -18, "A'"},
                 {plan.Stored(B), -14, 1, "B'"},
                 {front.Stored(A), -5, -20, "A''"},
                 {front.Stored(B), 0, -22, "B''"}});
    Text5_9Page5();
}

// clang-format off
const StepRoutine Steps[] = {GivenPointAndFrontal, NewAxisNormalToFrontal, FrontalAsPoint, NewViewOfA, TurnedAInNewView, FrontOfTurnedA, PlanOfTurnedA, Text5_9Page3, GivenSegmentAndLine, FirstNewAxis,
                              NewFrontalView, SecondNewAxis, LineNAsPoint, TurnedSegmentInSecondView, TurnedSegmentInFirstView, PlanOfTurnedSegment, FrontOfTurnedSegment, Answer};
// clang-format on

}  // namespace

void Illustration5_9() { RunStep(Steps); }

// Illustration 2.1: problems on three lines.  Problem 1: through
// a point A draw a line a meeting the lines m and n, m being perpendicular to
// the horizontal plane.  Problem 2: through A, given by A'', draw
// a horizontal h meeting the skew lines m and n, and find A'.
#include <array>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The axis, at one design height in both problems.
constexpr double AxisY = 250;

// Each problem's points in design units, in a table of its own (an
// entry's x in both views, its y in the plan, its z in the front view).
// Problem 1: the line m, whose plan is the point m' and whose front view
// runs from m'' down to the axis; the line n from its start to its end; the
// point A; and the points 1 and 2 where the sought line a meets n and m.
namespace ProjectingLineScene {
// The givens: m (m' and the top end of m''), n's ends and A.
constexpr Pt3 GivenM = {70, 400, 40}, GivenNStart = {160, 310, 205}, GivenNEnd = {340, 470, 105},
              GivenA = {410, 330, 190};
// The figure draws the red disc of the point 1 a design unit off the point
// itself: to the right of 1' and below 1''.
constexpr Pt OnePlanDiscOffset = {1, 0}, OneFrontDiscOffset = {0, 1};

enum : int { M, NStart, NEnd, A, AOnN, AOnM, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The construction: a' runs from A' through the point m'; 1' where it meets
// n', carried onto n''; a'' from A'' through 1'' to 2'' on m.
void Construct() {
    P[M] = GivenM;
    P[NStart] = GivenNStart;
    P[NEnd] = GivenNEnd;
    P[A] = GivenA;
    plan.Meet(AOnN, M, plan.Slope(M, A), NStart, plan.Slope(NStart, NEnd));
    front.PointAtX(AOnN, NStart, front.Slope(NStart, NEnd), P[AOnN].x);
    front.PointAtX(AOnM, A, front.Slope(A, AOnN), P[M].x);
}
}  // namespace ProjectingLineScene
// Problem 2: the point A, the lines m and n from start to end, the sought
// horizontal h from start to end and the points 1 and 2 where it meets m
// and n.
namespace HorizontalScene {
// The givens: A'' (A' is sought), the ends of m and of n, and the ends of
// h'' across the drawing.
constexpr Pt3 GivenA = {240, 0, 150}, GivenMStart = {70, 350, 200}, GivenMEnd = {220, 500, 110},
              GivenNStart = {290, 320, 80}, GivenNEnd = {440, 420, 210};
constexpr double HStartX = 20, HEndX = 450;

enum : int { A, MStart, MEnd, NStart, NEnd, HStart, HEnd, HOnM, HOnN, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The construction: h'' level through A''; 1'' and 2'' where it meets m''
// and n'', carried onto m' and n'; h' through 1' and 2', and A' on it.
void Construct() {
    P[A] = GivenA;
    P[MStart] = GivenMStart;
    P[MEnd] = GivenMEnd;
    P[NStart] = GivenNStart;
    P[NEnd] = GivenNEnd;
    front.Set(HStart, HStartX, P[A].z);
    front.Set(HEnd, HEndX, P[A].z);
    front.Set(HOnM, PointAtY(front.Stored(MStart), front.Slope(MStart, MEnd), P[A].z));
    front.Set(HOnN, PointAtY(front.Stored(NStart), front.Slope(NStart, NEnd), P[A].z));
    plan.PointAtX(HOnM, MStart, plan.Slope(MStart, MEnd), P[HOnM].x);
    plan.PointAtX(HOnN, NStart, plan.Slope(NStart, NEnd), P[HOnN].x);
    const double hPlan = plan.Slope(HOnM, HOnN);
    plan.PointAtX(HStart, HOnM, hPlan, P[HStart].x);
    plan.PointAtX(HEnd, HOnM, hPlan, P[HEnd].x);
    plan.PointAtX(A, HOnM, hPlan, P[A].x);
}
}  // namespace HorizontalScene

constexpr Pen FoundPointPen = ThinPen(Red);

// A found point's disc, red, with the brush that is still selected, about a
// point of a view.
void FoundDiscKeepBrush(const View& view, Pt p) {
    Select(FoundPointPen);
    view.Dot(p, 3);
}

// The axis across the window, and its label.
void AxisLabel(const View& view) { view.Labels(20, Times, Regular, {{Pt{15, AxisY}, 0, -22, "X"}}); }

}  // namespace

// The card: the three lines in the thick pen; the axis and the points in
// the thin pen.
void Card2_1() {
    static const CardStroke Sketch[] = {
        {'T', 'L', 2, {80, 33, 80, 95}},
        {0, 'L', 2, {110, 85, 180, 50}},
        {0, 'L', 2, {110, 110, 180, 160}},
        {0, 'L', 2, {210, 120, 80, 140}},
        {0, 'L', 2, {210, 80, 80, 62}},
        {'t', 'L', 2, {17, 95, 247, 95}},
        {0, 'M', 4, {80, 63, 80, 141, 210, 120, 210, 80}},
    };
    DrawCard(1, 14, 12, "2.1   Задачи  о  трёх  прямых", 0, 0, nullptr, Sketch);
}

namespace {

void FirstProblem() {
    using namespace ProjectingLineScene;
    SetCaption("    2.1  Задачи  о  трех  прямых");
    Construct();
    SelectTextColour(BlackText);
    plan.LineAcross(AxisPen, AxisY);
    plan.Line(LinePen, NStart, NEnd);
    front.Line(LinePen, NStart, NEnd);
    front.Line(LinePen, front.Stored(M), Pt{P[M].x, AxisY});
    plan.Dot(M, DarkBlue);
    plan.Dot(A, DarkBlue);
    front.Dot(A, DarkBlue);
    front.Labels(22, Times, Italic, {{M, 10, 5, "m''"}, {NEnd, -20, -20, "n''"}, {A, -5, -27, "A''"}});
    plan.Labels(22, Times, Italic, {{M, -5, -27, "m'"}, {NEnd, -10, -35, "n'"}, {A, -5, -27, "A'"}});
    AxisLabel(plan);
    Text2_1Page1();
}

void PlanOfLineA() {
    using namespace ProjectingLineScene;
    plan.Line(LinePen, A, M);
    plan.Labels(22, Times, Italic, {{M, 80, -18, "a'"}});
    Text2_1Page2();
}

void PointOneOnN() {
    using namespace ProjectingLineScene;
    plan.Dot(plan.Stored(AOnN) + OnePlanDiscOffset, Red);
    plan.Labels(16, Times, Regular, {{AOnN, 8, -21, "1'"}});
}

void FrontOfPointOne() {
    using namespace ProjectingLineScene;
    TwoViewLink(ThickLinkPen, plan, front, AOnN);
    // The red brush PointOneOnN's dot left selected is still in force.
    FoundDiscKeepBrush(front, front.Stored(AOnN) + OneFrontDiscOffset);
    FoundDiscKeepBrush(plan, plan.Stored(AOnN) + OnePlanDiscOffset);
    front.Labels(16, Times, Regular, {{AOnN, -2, -21, "1''"}});
}

void FrontOfLineA() {
    using namespace ProjectingLineScene;
    front.Line(LinePen, A, AOnM);
    FoundDiscKeepBrush(front, front.Stored(AOnM));
    FoundDiscKeepBrush(front, front.Stored(AOnN) + OneFrontDiscOffset);
    front.Labels(16, Times, Regular, {{AOnM, 5, -20, "2''"}});
    front.Labels(22, Times, Italic, {{AOnM, 75, -15, "a''"}});
}

void SecondProblem() {
    using namespace HorizontalScene;
    Construct();
    ClearScreen();
    plan.LineAcross(AxisPen, AxisY);
    plan.Line(LinePen, MStart, MEnd);
    plan.Line(LinePen, NStart, NEnd);
    front.Line(LinePen, MStart, MEnd);
    front.Line(LinePen, NStart, NEnd);
    front.Dot(A, DarkBlue);
    AxisLabel(plan);
    front.Labels(22, Times, Italic, {{MStart, 10, -8, "m''"}, {NStart, 15, -14, "n''"}, {A, -5, -27, "A''"}});
    plan.Labels(22, Times, Italic, {{MStart, 15, -13, "m'"}, {NStart, 15, -14, "n'"}});
    Text2_1Page3();
}

void FrontOfHorizontal() {
    using namespace HorizontalScene;
    front.Line(LinePen, HStart, HEnd);
    front.Labels(22, Times, Italic, {{HStart, 25, -22, "h''"}});
    Text2_1Page4();
}

void HorizontalMeetsMAndN() {
    using namespace HorizontalScene;
    front.Dot(HOnM, Red);
    front.Dot(HOnN, Red);
    front.Labels(16, Times, Regular, {{HOnM, -9, -18, "1''"}, {HOnN, 4, -18, "2''"}});
}

void PlansOfMeetingPoints() {
    using namespace HorizontalScene;
    TwoViewLink(ThickLinkPen, front, plan, HOnM);
    TwoViewLink(ThickLinkPen, front, plan, HOnN);
    FoundDiscKeepBrush(plan, plan.Stored(HOnM));
    FoundDiscKeepBrush(plan, plan.Stored(HOnN));
    FoundDiscKeepBrush(front, front.Stored(HOnM));
    FoundDiscKeepBrush(front, front.Stored(HOnN));
    plan.Labels(16, Times, Regular, {{HOnM, -12, 6, "1'"}, {HOnN, -12, 6, "2'"}});
}

void PlanOfHorizontal() {
    using namespace HorizontalScene;
    plan.Line(LinePen, HStart, HEnd);
    FoundDiscKeepBrush(plan, plan.Stored(HOnM));
    FoundDiscKeepBrush(plan, plan.Stored(HOnN));
    plan.Labels(22, Times, Italic, {{HStart, 25, -32, "h'"}});
}

void PlanOfA() {
    using namespace HorizontalScene;
    TwoViewLink(LinkPen, front, plan, A);
    plan.Dot(A, DarkBlue);
    plan.Labels(22, Times, Italic, {{A, -5, 5, "A'"}});
}

const StepRoutine Steps[] = {
    FirstProblem,      PlanOfLineA,          PointOneOnN,          FrontOfPointOne,  FrontOfLineA, SecondProblem,
    FrontOfHorizontal, HorizontalMeetsMAndN, PlansOfMeetingPoints, PlanOfHorizontal, PlanOfA};

}  // namespace

void Illustration2_1() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// Each page: a blue heading at x 490 and black lines, the first on the
// heading's row.

namespace {

const TextLine Page1Heading[] = {{490, 300, "Задача:"}};
const TextLine Page1Lines[] = {
    {565, 300, "через точку A"},
    {490, 323, "провести прямую a, которая"},
    {490, 346, "пересекает прямые m и n."},
};
const PageDescription Page1 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page1);

const TextLine Page2Heading[] = {{490, 375, "Решение:"}};
// clang-format off
const TextLine Page2Lines[] = {
    {580, 375, "горизонтальная"},
    {490, 398, "проекция a' искомой прямой"},
    {490, 421, "проходит через A' и m'."},
    {520, 444, "Фронтальную проекцию a''"},
    {490, 467, "строим через точку 1"},
    {490, 490, "пересечения прямых a и n."},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page2);

const TextLine Page3Heading[] = {{490, 280, "Задача:"}};
const TextLine Page3Lines[] = {
    {560, 280, "через точку A"},
    {490, 303, "провести горизонталь h,"},
    {490, 326, "пересекающую скрещивающиеся"},
    {490, 349, "прямые m и n, и найти"},
    {490, 372, "недостающую проекцию A'."},
};
const PageDescription Page3 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page3);

const TextLine Page4Heading[] = {{490, 400, "Решение:"}};
const TextLine Page4Lines[] = {
    {575, 400, "фронтальная"},
    {490, 423, "проекция h'' горизонтали"},
    {490, 446, "сразу проводится через A''"},
    {490, 469, "параллельно оси X. Линии"},
    {490, 492, "связи дают точки 1', 2', затем"},
    {490, 515, "h' и на ней точку A'."},
};
const PageDescription Page4 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page4);

}  // namespace

void Text2_1Page1() { PrintPage(Page1); }
void Text2_1Page2() { PrintPage(Page2); }
void Text2_1Page3() { PrintPage(Page3); }
void Text2_1Page4() { PrintPage(Page4); }

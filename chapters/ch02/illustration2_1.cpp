// Illustration 2.1: problems on three lines.  Problem 1 (steps 0-4): through
// a point A draw a line a meeting the lines m and n, m being perpendicular to
// the horizontal plane.  Problem 2 (steps 5-10): through A, given by A'', draw
// a horizontal h meeting the skew lines m and n, and find A'.
#include <array>

#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table, problem by problem.  Problem 1: the line m, whose plan
// is the point m' and whose front view runs from m'' down to the axis; the
// line n from its start to its end; the point A; and the points 1 and 2
// where the sought line a meets n and m.
namespace ProjectingLineScene {
enum : int { M = 1, NStart, NEnd, A, AOnN, AOnM };
}
// Problem 2: the point A, the lines m and n from start to end, the sought
// horizontal h from start to end and the points 1 and 2 where it meets m
// and n.
namespace HorizontalScene {
enum : int { A, MStart, MEnd, NStart, NEnd, HStart, HEnd, HOnM, HOnN };
}

// The front view's slope of the line n (step 2), on which step 3 finds
// 1''; the slope of a' (step 2), and then of the horizontal's plan h'
// (step 9), on which step 10 finds the point's plan.
double SlopeOfNFront, HorizontalPlanSlope;

// A red disc with the brush that is still selected.
void FoundDiscKeepBrush(double x, double y) {
    Select(ThinPen(Red));
    Dot(x, y, 3);
}

}  // namespace

void Card2_1() {
    if (!CardShown(1)) return;
    DrawCardFrame(0, 0);
    TextAt(DevX(14), Trunc(12 * ScaleY - ScrollPixels), "2.1   Задачи  о  трёх  прямых");
    static const CardSegment Lines[] = {
        {80, 33, 80, 95}, {110, 85, 180, 50}, {110, 110, 180, 160}, {210, 120, 80, 140}, {210, 80, 80, 62}};
    static const CardSegment Axis[] = {{17, 95, 247, 95}};
    static const CardDisc Discs[] = {{80, 63, 2}, {80, 141, 2}, {210, 120, 2}, {210, 80, 2}};
    Select(ColorBrush(White));
    Select(CardThickPen2(1));
    DrawCardSegments(Lines);
    Select(CardThinPen2(1));
    DrawCardSegments(Axis);
    DrawCardDiscs(Discs);
}

namespace {

void FirstProblem() {
    using namespace ProjectingLineScene;
    SetCaption("    2.1  Задачи  о  трех  прямых");
    OriginY = 250 * ScaleY;
    StoreDesignPoint(M, 70, 400, 40);
    StoreDesignPoint(NStart, 160, 310, 205);
    StoreDesignPoint(NEnd, 340, 470, 105);
    StoreDesignPoint(A, 410, 330, 190);
    SelectTextColour(BlackText);
    ProjectionAxis(ScreenWidth, AxisPen);
    Select(LinePen);
    DrawLine(tx[NStart], ty[NStart], tx[NEnd], ty[NEnd]);
    DrawLine(tx[NStart], tz[NStart], tx[NEnd], tz[NEnd]);
    DrawLine(tx[M], tz[M], tx[M], OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[M], ty[M]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], ty[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], tz[A]}});
    Labels(22, Italic,
           {{tx[M], tz[M], 10, 5, "m''"},
            {tx[NEnd], tz[NEnd], -20, -20, "n''"},
            {tx[A], tz[A], -5, -27, "A''"},
            {tx[M], ty[M], -5, -27, "m'"},
            {tx[NEnd], ty[NEnd], -10, -35, "n'"},
            {tx[A], ty[A], -5, -27, "A'"}});
    Labels(20, Regular, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Text2_1Page1();
}

void PlanOfLineA() {
    using namespace ProjectingLineScene;
    Select(LinePen);
    DrawLine(tx[A], ty[A], tx[M], ty[M]);
    Labels(22, Italic, {{tx[M], ty[M], 80, -18, "a'"}});
    Text2_1Page2();
}

void PointOneOnN() {
    using namespace ProjectingLineScene;
    const double nPlan = (ty[NEnd] - ty[NStart]) / (tx[NEnd] - tx[NStart]);
    SlopeOfNFront = (tz[NEnd] - tz[NStart]) / (tx[NEnd] - tx[NStart]);
    HorizontalPlanSlope = (ty[A] - ty[M]) / (tx[A] - tx[M]);
    const Pt aOnNPlan = IntersectLines({tx[M], ty[M]}, HorizontalPlanSlope, {tx[NStart], ty[NStart]}, nPlan);
    tx[AOnN] = aOnNPlan.x;
    ty[AOnN] = aOnNPlan.y;
    RedDot({tx[AOnN] + ScaleX, ty[AOnN]});
    Labels(16, Regular, {{tx[AOnN], ty[AOnN], 8, -21, "1'"}});
}

void FrontOfPointOne() {
    using namespace ProjectingLineScene;
    tz[AOnN] = tz[NStart] + (tx[AOnN] - tx[NStart]) * SlopeOfNFront;
    Select(ThickLinkPen);
    DrawLine(tx[AOnN], ty[AOnN], tx[AOnN], tz[AOnN]);
    // The red brush of step 2 is still selected.
    FoundDiscKeepBrush(tx[AOnN], tz[AOnN] + ScaleY);
    FoundDiscKeepBrush(tx[AOnN] + ScaleX, ty[AOnN]);
    Labels(16, Regular, {{tx[AOnN], tz[AOnN], -2, -21, "1''"}});
}

void FrontOfLineA() {
    using namespace ProjectingLineScene;
    const double hFront = (tz[AOnN] - tz[A]) / (tx[AOnN] - tx[A]);
    tx[AOnM] = tx[M];
    tz[AOnM] = tz[A] + (tx[AOnM] - tx[A]) * hFront;
    Select(LinePen);
    DrawLine(tx[A], tz[A], tx[AOnM], tz[AOnM]);
    FoundDiscKeepBrush(tx[AOnM], tz[AOnM]);
    FoundDiscKeepBrush(tx[AOnN], tz[AOnN] + ScaleY);
    Labels(16, Regular, {{tx[AOnM], tz[AOnM], 5, -20, "2''"}});
    Labels(22, Italic, {{tx[AOnM], tz[AOnM], 75, -15, "a''"}});
}

void SecondProblem() {
    using namespace HorizontalScene;
    StoreDesignPoint(A, 240, 0, 150);
    StoreDesignPoint(MStart, 70, 350, 200);
    StoreDesignPoint(MEnd, 220, 500, 110);
    StoreDesignPoint(NStart, 290, 320, 80);
    StoreDesignPoint(NEnd, 440, 420, 210);
    ClearScreen();
    ProjectionAxis(ScreenWidth, AxisPen);
    Select(LinePen);
    DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    DrawLine(tx[NStart], ty[NStart], tx[NEnd], ty[NEnd]);
    DrawLine(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    DrawLine(tx[NStart], tz[NStart], tx[NEnd], tz[NEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], tz[A]}});
    Labels(20, Regular, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Labels(22, Italic,
           {{tx[MStart], tz[MStart], 10, -8, "m''"},
            {tx[NStart], tz[NStart], 15, -14, "n''"},
            {tx[A], tz[A], -5, -27, "A''"},
            {tx[MStart], ty[MStart], 15, -13, "m'"},
            {tx[NStart], ty[NStart], 15, -14, "n'"}});
    Text2_1Page3();
}

void FrontOfHorizontal() {
    using namespace HorizontalScene;
    tx[HStart] = 20 * ScaleX;
    tx[HEnd] = 450 * ScaleX;
    Select(LinePen);
    DrawLine(tx[HStart], tz[A], tx[HEnd], tz[A]);
    Labels(22, Italic, {{tx[HStart], tz[A], 25, -22, "h''"}});
    Text2_1Page4();
}

void HorizontalMeetsMAndN() {
    using namespace HorizontalScene;
    const double mFront = (tz[MEnd] - tz[MStart]) / (tx[MEnd] - tx[MStart]);
    const double mPlan = (ty[MEnd] - ty[MStart]) / (tx[MEnd] - tx[MStart]);
    const double nFront = (tz[NEnd] - tz[NStart]) / (tx[NEnd] - tx[NStart]);
    const double nPlan = (ty[NEnd] - ty[NStart]) / (tx[NEnd] - tx[NStart]);
    tx[HOnM] = tx[MStart] + (tz[A] - tz[MStart]) / mFront;
    tx[HOnN] = tx[NStart] + (tz[A] - tz[NStart]) / nFront;
    ty[HOnM] = ty[MStart] + (tx[HOnM] - tx[MStart]) * mPlan;
    ty[HOnN] = ty[NStart] + (tx[HOnN] - tx[NStart]) * nPlan;
    tz[HOnM] = tz[A];
    tz[HOnN] = tz[A];
    RedDot({tx[HOnM], tz[HOnM]});
    RedDot({tx[HOnN], tz[HOnN]});
    Labels(16, Regular, {{tx[HOnM], tz[HOnM], -9, -18, "1''"}, {tx[HOnN], tz[HOnN], 4, -18, "2''"}});
}

void PlansOfMeetingPoints() {
    using namespace HorizontalScene;
    Select(ThickLinkPen);
    DrawLine(tx[HOnM], tz[HOnM], tx[HOnM], ty[HOnM]);
    DrawLine(tx[HOnN], tz[HOnN], tx[HOnN], ty[HOnN]);
    FoundDiscKeepBrush(tx[HOnM], ty[HOnM]);
    FoundDiscKeepBrush(tx[HOnN], ty[HOnN]);
    FoundDiscKeepBrush(tx[HOnM], tz[HOnM]);
    FoundDiscKeepBrush(tx[HOnN], tz[HOnN]);
    Labels(16, Regular, {{tx[HOnM], ty[HOnM], -12, 6, "1'"}, {tx[HOnN], ty[HOnN], -12, 6, "2'"}});
}

void PlanOfHorizontal() {
    using namespace HorizontalScene;
    HorizontalPlanSlope = (ty[HOnN] - ty[HOnM]) / (tx[HOnN] - tx[HOnM]);
    ty[HStart] = ty[HOnM] + (tx[HStart] - tx[HOnM]) * HorizontalPlanSlope;
    ty[HEnd] = ty[HOnM] + (tx[HEnd] - tx[HOnM]) * HorizontalPlanSlope;
    Select(LinePen);
    DrawLine(tx[HStart], ty[HStart], tx[HEnd], ty[HEnd]);
    FoundDiscKeepBrush(tx[HOnM], ty[HOnM]);
    FoundDiscKeepBrush(tx[HOnN], ty[HOnN]);
    Labels(22, Italic, {{tx[HStart], ty[HStart], 25, -32, "h'"}});
}

void PlanOfA() {
    using namespace HorizontalScene;
    ty[A] = ty[HOnM] + (tx[A] - tx[HOnM]) * HorizontalPlanSlope;
    Select(LinkPen);
    DrawLine(tx[A], tz[A], tx[A], ty[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], ty[A]}});
    Labels(22, Italic, {{tx[A], ty[A], -5, 5, "A'"}});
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

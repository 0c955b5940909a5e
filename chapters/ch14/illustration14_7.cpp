// Problem 14.7: the point M of the line a (m in the result) equidistant from
// two parallel horizontals h1 and h2.  A frontal segment f joins them; its
// midpoint L lies on the mid-plane Ω, spanned by the horizontal h3 through L
// and the perpendicular b through L to the plane Σ of h1 and h2; the
// frontally projecting plane through the line cuts Ω along 1-2, and M' lies
// where 1'2' meets the line's horizontal view.  The points are the
// problem's own, in design units: a point's plan is (X, Y), its frontal view
// (X, Z).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"


namespace equidistant_point {
PointTable<PointCount> P;
}  // namespace equidistant_point
using namespace equidistant_point;

namespace {


// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{425, 60, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {490, 60, BlackText, {{RunFont::Body, 0, "Найти точку прямой"},
                          WithinBlanks(RunFont::Italic, " a", -1, GivenBlue),
                          {RunFont::Body, 0.5, ", равноудалён-"}}},
    {430, 83, BlackText, {{RunFont::Body, 0, "ную от двух горизонталей"},
                          WithinBlanks(RunFont::Italic, " h", 0, GivenBlue),
                          {RunFont::Index, 0.5, "1", 10, GivenBlue},
                          WithinBlanks(RunFont::Italic, " ||", 0, GivenBlue),
                          WithinBlanks(RunFont::Italic, " h", 0, GivenBlue),
                          {RunFont::Index, 0.5, "2", 10, GivenBlue}, {RunFont::Italic, 0.5, ".", 0, GivenBlue}}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.index = 14, .space = RunSpace::OneBlank};
const PageDescription Page1 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(430, 110),
                               .runStyle = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.7", Page1);

// Red at its first showing, black when the result is shown: one table.
// clang-format off
const SetLine Page2Lines[] = {
    {455, 120, PageColour, {{RunFont::Body, 0, "Искомая  точка  принадлежит  плоскости,"}}},
    {431, 143, PageColour, {{RunFont::Body, 0, "проходящей через середину отрезка, сое-"}}},
    {430, 166, PageColour, {{RunFont::Body, 0, "диняющего прямые"}, WithinBlanks(RunFont::Italic, " h", -1),
                            {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ",", -1},
                            WithinBlanks(RunFont::Italic, " h", -1), {RunFont::Index, 1, "2", 9},
                            {RunFont::Italic, 1, ",", -1}, WithinBlanks(RunFont::Body, " и пер-")}},
    {430, 189, PageColour, {{RunFont::Body, 0, "пендикулярной плоскости"},
                            WithinBlanks(RunFont::Symbol, " S", -3), {RunFont::Body, 1, "(", -2},
                            {RunFont::Italic, 1, "h", -1}, {RunFont::Index, 1, "1", 8},
                            WithinBlanks(RunFont::Italic, " ||", -1), WithinBlanks(RunFont::Italic, " h", -1),
                            {RunFont::Index, 1, "2", 8}, {RunFont::Body, 1, ").", -2}}},
};
// clang-format on
constexpr RunStyle Page2Runs = {.sign = 24, .index = 15, .italic = 22, .space = RunSpace::OneBlank};
const PageDescription Page2 = ProblemPage(Page2Lines, {.height = Ch14BodyWide, .runStyle = Page2Runs});
const PageDescription Page2Red = {.height = Ch14BodyWide,
                                  .colour = RedText,
                                  .lines = {},
                                  .setsTextFontHeight = true,
                                  .colourAfter = BlackText,
                                  .runStyle = Page2Runs,
                                  .setLines = Page2Lines};
MORLIN_PAGE("14.7", Page2);
MORLIN_PAGE("14.7", Page2Red);

const TextLine Page3Number[] = {{430, 215, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {452, 215, BlackText, {{RunFont::Body, 0, "Соединим прямые"}, WithinBlanks(RunFont::Italic, " h", -1),
                           {RunFont::Index, 0.5, "1", 8}, {RunFont::Italic, 0.5, ",", -1},
                           WithinBlanks(RunFont::Italic, " h", -1), {RunFont::Index, 0.5, "2", 8},
                           WithinBlanks(RunFont::Body, " произволь-")}},
    {450, 238, BlackText, {{RunFont::Body, 0, "ным фронтальным отрезком"}, WithinBlanks(RunFont::Italic, " f", -1),
                           WithinBlanks(RunFont::Body, " и отметим")}},
    {450, 261, BlackText, {{RunFont::Body, 0, "его середину N."}}},
};
// clang-format on
constexpr RunStyle Page3Runs = {.index = 14, .italic = 22, .space = RunSpace::OneBlank};
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, Page3Runs, Ch14BodyWide);
MORLIN_PAGE("14.7", Page3);

const TextLine Page4Number[] = {{430, 286, "2)"}};
// A bracket or comma after an index stands a whole unit clear of its ink,
// so that they never touch at any size ("h₃(", "h'₃,").
// clang-format off
const SetLine Page4Lines[] = {
    {451, 286, BlackText, {{RunFont::Body, 0, "Через  срединную точку  N  проводим  го-"}}},
    {450, 309, BlackText, {{RunFont::Body, 0, "ризонталь"}, WithinBlanks(RunFont::Italic, " h", -1),
                           {RunFont::Index, 0.5, "3", 9}, {RunFont::Italic, 1, "(", -1},
                           {RunFont::Italic, 1, "h'", -1}, {RunFont::Index, 0.5, "3", 9},
                           WithinBlanks(RunFont::Italic, " ||", -1), WithinBlanks(RunFont::Italic, " h'", -1),
                           {RunFont::Index, 0.5, "1", 9}, {RunFont::Italic, 1, ",", -1},
                           WithinBlanks(RunFont::Italic, " h'", -1), {RunFont::Index, 0.5, "2", 9},
                           {RunFont::Italic, 1, ")", -1}}},
    {450, 332, BlackText, {{RunFont::Body, 0, "плоскости"}, WithinBlanks(RunFont::Symbol, " S", -3),
                           WithinBlanks(RunFont::Body, " и перпендикуляр"),
                           WithinBlanks(RunFont::Italic, " b", -1), WithinBlanks(RunFont::Body, " к ней:")}},
    // The formula b' ⊥ h3', b'' ⊥ f'', each sign a word space from the
    // names beside it.
    {576, 357, BlackText, {{RunFont::Italic, 0, "b'"}, SignRun(SignShape::Perpendicular, 5, 14, 16),
                           {RunFont::Italic, 5, "h'"}, {RunFont::Index, 0.5, "3", 9},
                           {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " b''"),
                           SignRun(SignShape::Perpendicular, 5, 14, 16), {RunFont::Italic, 5, "f''."}}},
};
// clang-format on
constexpr RunStyle Page4Runs = {.sign = 24, .index = 14, .italic = 22, .space = RunSpace::OneBlank};
const PageDescription Page4 = NumberedStepPage(Page4Number, Page4Lines, Page4Runs, Ch14BodyWide);
MORLIN_PAGE("14.7", Page4);

const TextLine Page5Number[] = {{430, 380, "3)"}};
// clang-format off
const SetLine Page5Lines[] = {
    {452, 380, BlackText, {{RunFont::Body, 0, "Все точки срединной плоскости"},
                           WithinBlanks(RunFont::Symbol, " W", -4), {RunFont::Body, 1, "("},
                           {RunFont::Italic, 1, "b", -2}, {RunFont::Italic, 1, ", h", -2},
                           {RunFont::Index, 1, "3", 8}, {RunFont::Body, 1, ")"}}},
    {450, 403, BlackText, {{RunFont::Body, 0, "равноудалены от горизонталей"},
                           WithinBlanks(RunFont::Italic, " h", -2), {RunFont::Index, 1, "1", 8},
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " h", -2),
                           {RunFont::Index, 1, "2", 8}, {RunFont::Italic, 1, ".", -2}}},
    {450, 426, BlackText, {{RunFont::Body, 0, "Остаётся найти точку M ="},
                           WithinBlanks(RunFont::Symbol, " W З", -4), WithinBlanks(RunFont::Italic, " m.", -1)}},
};
// clang-format on
constexpr RunStyle Page5Runs = {.sign = 24, .index = 14, .italic = 22, .space = RunSpace::OneBlank};
const PageDescription Page5 = NumberedStepPage(Page5Number, Page5Lines, Page5Runs, Ch14BodyWide);
MORLIN_PAGE("14.7", Page5);

// ---------------------------------------------------------------- drawing
// ------------------------------------------------------------------ givens
// The height of the axis X, the plan below it and the frontal view above,
// and where the axis ends; the given lines h1, h2 and a by their ends: x,
// height above X and depth below it (h2''s end takes its depth from h2' ∥
// h1').
constexpr double AxisY = 250, AxisEnd = 400;
struct GivenEnd {
    int entry;
    double x, height, depth;
};
constexpr GivenEnd GivenEnds[] = {{H1Start, 70, 25, 230}, {H1End, 220, 25, 130},      {H2Start, 40, 85, 180},
                                  {H2End, 200, 85, 0},    {LineAStart, 230, 140, 55}, {LineAEnd, 350, 35, 200}};
// b' drawn down to the plan's level y BEndY; a'' drawn on to this far short
// of 1''; the right-angle signs: their sides and dots, the dot of the sign
// at L'' set a unit right of the square's middle.
constexpr double BEndY = 560, AFrontShortOfOne = 20, SignSide = 13, SignDot = 2;
constexpr Pt FrontSignDotShift = {1, 0};
// The two views of the problem's points: the plan (X, Y) and the frontal
// view (X, Z).
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Read off the table: h1' and h2', parallel in the plan; f''; a'' and a'.
double PlanSlopeH1() { return plan.Slope(H1Start, H1End); }
double FrontSlopeF() { return front.Slope(H2Start, FEnd); }
double FrontSlopeA() { return front.Slope(LineAStart, LineAEnd); }

// -------------------------------------------------------------- construction
// f from h2's first end across to h1 (level in the plan), L its midpoint;
// h3 through L ∥ h1, h2 and b through L ⊥ them (b' ⊥ h3', b'' ⊥ f''); the
// plane of h3 and b cuts a in 1 (on b) and 2 (on h3), and 1'2' meets a' in
// M.
void Construct() {
    for (const GivenEnd& end : GivenEnds) P[end.entry] = {end.x, AxisY + end.depth, AxisY - end.height};
    const double k = PlanSlopeH1();
    plan.PointAtX(H2End, H2Start, k, P[H2End].x);
    plan.Set(FEnd, PointAtY(plan.Stored(H1End), k, P[H2Start].y));
    P[FEnd].z = P[H1Start].z;
    plan.Midpoint(L, H2Start, FEnd);
    front.Midpoint(L, H2Start, FEnd);
    plan.PointAtX(H3End, L, k, P[LineAEnd].x);
    P[H3End].z = P[L].z;
    plan.Set(BEnd, Meet(plan.Stored(L), -1 / k, Pt{0, BEndY}, 0));
    const double kF = FrontSlopeF(), kA = FrontSlopeA();
    front.PointAtX(BEnd, L, -1 / kF, P[BEnd].x);  // b'' ⊥ f''
    front.Set(One, Meet(front.Stored(L), -1 / kF, front.Stored(LineAStart), kA));
    front.PointAtX(LineAFrontEnd, One, kA, P[One].x - AFrontShortOfOne);
    front.Set(Two, PointAtY(front.Stored(LineAStart), kA, P[L].z));
    plan.PointAtX(One, L, -1 / k, P[One].x);
    plan.PointAtX(Two, L, k, P[Two].x);
    plan.Set(M,
             Meet(plan.Stored(One), plan.Slope(One, Two), plan.Stored(LineAStart), plan.Slope(LineAStart, LineAEnd)));
    front.PointAtX(M, LineAStart, kA, P[M].x);
}

// -------------------------------------------------------------------- steps

const TableLabel GivenThreeLinesFrontNames[] = {{H1Start, 3, 0, "h''"}, {H2Start, 7, -30, "h''"}};
const TableLabel GivenThreeLinesFrontLabels[] = {{H1Start, 13, 10, "1"}, {H2Start, 17, -20, "2"}};
void GivenThreeLines() {
    Select(ThickPen(DarkBlue));
    for (const View* view : {&plan, &front}) {
        view->Line(ThickPen(DarkBlue), H1Start, H1End);
        view->Line(ThickPen(DarkBlue), H2Start, H2End);
        view->Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    }
}
void LabelsH(double dxH2) {
    front.Labels(21, Times, Italic, GivenThreeLinesFrontNames);
    plan.Labels(21, Times, Italic, {{H1Start, 0, 2, "h'"}, {H2Start, dxH2, -36, "h'"}});
}
void SubscriptsH(double dxH2) {
    front.Labels(14, Times, Regular, GivenThreeLinesFrontLabels);
    plan.Labels(14, Times, Regular, {{H1Start, 10, 12, "1"}, {H2Start, dxH2, -26, "2"}});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {LineAStart, 14, -12, "a''"}}, {&plan, {LineAStart, 14, -10, "a'"}}};
const LabelInView FrontalFPlanNames[] = {{&plan, {H2Start, 3, 3, "f'"}}};
const LabelInView FrontalFFrontNames[] = {{&front, {H2Start, 7, 15, "f''"}}};
const LabelInView MidpointLNames[] = {{&plan, {L, -14, 4, "L'"}}, {&front, {L, -12, 4, "L''"}}};
const LabelInView HorizontalH3Names[] = {{&front, {L, 95, -25, "h''"}}, {&plan, {L, 95, -65, "h'"}}};
const LabelInView HorizontalH3Indices[] = {{&front, {L, 105, -15, "3"}}, {&plan, {L, 105, -55, "3"}}};
const LabelInView PerpendicularBPlanNames[] = {{&plan, {L, 30, 70, "b'"}}};
const LabelInView PerpendicularBFrontNames[] = {{&front, {L, 25, -90, "b''"}}};
const LabelInView PointsOneTwoFrontNames[] = {{&front, {One, 11, -11, "1''"}}, {&front, {Two, 5, -18, "2''"}}};
const LabelInView PointsOneTwoPlanNames[] = {{&plan, {One, 10, -5, "1'"}}, {&plan, {Two, 8, -2, "2'"}}};
const LabelInView PointMPlanNames[] = {{&plan, {M, 12, -10, "M'"}}};
const LabelInView PointMFrontNames[] = {{&front, {M, 7, -17, "M''"}}};
const LabelInView ResultNames[] = {{&front, {LineAStart, 14, -10, "m''"}},
                                   {&plan, {LineAStart, 14, -10, "m'"}},
                                   {&plan, {M, 12, -10, "M'"}},
                                   {&front, {M, 7, -17, "M''"}}};

void Given() {
    Construct();
    SetCaption("    14.7  Эквидистантная  точка  прямой");
    plan.ProjectionAxis(AxisY, AxisEnd);
    GivenThreeLines();
    SelectTextColour(BlackText);
    LabelsH(4);
    LabelsInViews(21, Times, Italic, GivenNames);
    SubscriptsH(14);
    Text14_7Page1();
}

void Idea() { Text14_7Page2(1); }
void Method() { Text14_7Page3(); }

// f: from the first end of h2 across to h1, parallel to the axis in the
// horizontal view.
void FrontalFPlan() {
    plan.Line(ThickPen(Teal), H2Start, FEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {H2Start, FEnd});
    LabelsInViews(20, Times, Italic, FrontalFPlanNames);
}

void FrontalFFront() {
    TwoViewLink(EmeraldPen, plan, front, FEnd);
    TwoViewLink(EmeraldPen, plan, front, H2Start);
    front.Line(ThickPen(Teal), H2Start, FEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {H2Start, FEnd});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {H2Start, FEnd});
    LabelsInViews(20, Times, Italic, FrontalFFrontNames);
}

// L, the midpoint of f.
void MidpointL() {
    front.Dots(ThinPen(Red), ColorBrush(White), {L});
    plan.Dots(ThinPen(Red), ColorBrush(White), {L});
    LabelsInViews(19, Times, Italic, MidpointLNames);
}

// h3 through L, parallel to the horizontals; b's end drawn on the plan's
// level y 560.
void HorizontalH3() {
    plan.Line(ThickPen(Red), L, H3End);
    front.Line(ThickPen(Red), L, H3End);
    front.Dots(ThinPen(Red), ColorBrush(White), {L});
    plan.Dots(ThinPen(Red), ColorBrush(White), {L});
    LabelsInViews(21, Times, Italic, HorizontalH3Names);
    LabelsInViews(14, Times, Italic, HorizontalH3Indices);
    Text14_7Page4();
}

// b' perpendicular to the horizontals' projections.
void PerpendicularBPlan() {
    const double k = PlanSlopeH1();
    const Pt q = Meet(plan.Stored(H1Start), k, plan.Stored(L), -1 / k);
    plan.Line(ThickPen(Magenta), BEnd, L);
    plan.Dots(ThinPen(Red), ColorBrush(White), {L});
    plan.RightAngleSign(SignOnRoots{q, -1 / k, k, SignSide, {LargerX, LargerX, LargerX}}, SignDot);
    LabelsInViews(21, Times, Italic, PerpendicularBPlanNames);
}

// b'' perpendicular to f''; its sign's dot stands one unit right of the
// square's middle.
void PerpendicularBFront() {
    const double kF = FrontSlopeF();
    const Pt l = front.Stored(L);
    const Pt signStart = PointAlong(l, -1 / kF, SignSide, LargerX);
    const Pt signCorner = PointAlong(signStart, kF, SignSide, SmallerX);
    const Pt signEnd = PointAlong(l, kF, SignSide, SmallerX);
    front.Line(ThickPen(Magenta), L, BEnd);
    front.Dots(ThinPen(Red), ColorBrush(White), {L});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.Path(ThinPen(Black), {signStart, signCorner, signEnd});
    front.Dots({Midpoint(signStart, signEnd) + FrontSignDotShift}, SignDot);
    LabelsInViews(21, Times, Italic, PerpendicularBFrontNames);
    Text14_7Page5();
}

// 1'' where b'' meets a'', 2'' where h3'' meets it; a'' drawn on to 20
// units short of 1''.
void PointsOneTwoFront() {
    front.Line(ThickPen(DarkBlue), LineAStart, LineAFrontEnd);
    front.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    LabelsInViews(16, Times, Regular, PointsOneTwoFrontNames);
}

void PointsOneTwoPlan() {
    TwoViewLink(ThinPen(Green), front, plan, One);
    TwoViewLink(ThinPen(Green), front, plan, Two);
    plan.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    front.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    LabelsInViews(16, Times, Regular, PointsOneTwoPlanNames);
}

// M' where 1'2' meets a'.
void PointMPlan() {
    plan.Line(ThickPen(Red), One, Two);
    plan.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    LabelsInViews(20, Times, Italic, PointMPlanNames);
}

void PointMFront() {
    TwoViewLink(EmeraldPen, plan, front, M);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    LabelsInViews(20, Times, Italic, PointMFrontNames);
}

// The result alone, with the statement and the idea.
void Result() {
    ClearScreen();
    plan.ProjectionAxis(AxisY, AxisEnd);
    GivenThreeLines();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    LabelsH(2);
    LabelsInViews(21, Times, Italic, ResultNames);
    SubscriptsH(12);
    Text14_7Page1();
    Text14_7Page2(2);
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, Method,  FrontalFPlan,  FrontalFFront,  MidpointL,  HorizontalH3,
                             PerpendicularBPlan, PerpendicularBFront, PointsOneTwoFront, PointsOneTwoPlan, PointMPlan, PointMFront, Result};
// clang-format on

}  // namespace

void Text14_7Page1() { PrintPage(Page1); }

// Red at its first showing (mode 1), black otherwise (the colour every
// path that reaches it leaves in force); it ends black.
void Text14_7Page2(int mode) {
    const PageDescription& page = mode == 1 ? Page2Red : Page2;
    PrintPage(page);
}

void Text14_7Page3() { PrintPage(Page3); }

void Text14_7Page4() { PrintPage(Page4); }

void Text14_7Page5() { PrintPage(Page5); }

void Illustration14_7() { RunStep(Steps); }

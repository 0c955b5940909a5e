// Illustration 14.31: the horizontal projection of the frontal f that is
// equidistant from the points A and B of equal height.  The common
// perpendicular CK of AB and f bisects AB: C''K'' ⊥ f'' (a right angle with
// a frontal shows in the frontal view), C'K' ⊥ A'B' (AB is horizontal), and
// f' runs through K' parallel to the axis.  Points in design units, scaled
// when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_frontal {
PointTable<PointCount> P;
}  // namespace equidistant_frontal
using namespace equidistant_frontal;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 280, LeftX = 50;

constexpr double Unit = 2;  // design units per unit of the construction
// The givens: A and B, and the frontal f by its ends' x and heights (x,
// depth below GroundY, height above it).
constexpr Pt3 A0 = {LeftX + 40 * Unit, GroundY + 50 * Unit, GroundY - 100 * Unit};
constexpr Pt3 B0 = {LeftX + 120 * Unit, GroundY + 30 * Unit, A0.z};
constexpr Pt FStartSeen = {A0.x - 40 * Unit, A0.z + 80 * Unit}, FEndSeen = {B0.x + 50 * Unit, A0.z + 10 * Unit};


const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

// f'' and A'B'.
double FrontSlopeF() { return front.Slope(FStart, FEnd); }
double PlanSlopeAB() { return plan.Slope(A, B); }


// clang-format off
const SetLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Фронталь равноудалена от точек", 0, BlackText)}},
    {455, 30, GivenBlue, {{RunFont::Italic, 0, "A"}, WithinBlanks(RunFont::Body, " и", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " B"), WithinBlanks(RunFont::Body, " (", 0, BlackText),
                          {RunFont::Italic, 1, "z"}, {RunFont::SmallItalic, 1, "A", 10},
                          WithinBlanks(RunFont::Italic, " =  z"), {RunFont::SmallItalic, 1, "B", 10},
                          {RunFont::Body, 1, ")", 0, BlackText},
                          {RunFont::Body, 1, ".  Найти  горизонталь-", 0, BlackText}}},
    {455, 52, BlackText, {{RunFont::Body, 0, "ную проекцию фронтали,"},
                          WithinBlanks(RunFont::Italic, " f'.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(440, 80), .runStyle = Ch14Runs});
MORLIN_PAGE("14.31", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 90, BlackText, {{RunFont::Body, 0, "Точки"}, WithinBlanks(RunFont::Italic, " A"),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " B"),
                          WithinBlanks(RunFont::Body, " равноудалены от прямой")}},
    {450, 110, BlackText, {{RunFont::Italic, 0, "f"},
                           {RunFont::Body, 1, ",  если общий перпендикуляр  к  отрезку"}}},
    {450, 130, BlackText, {{RunFont::Italic, 0, "AB"}, WithinBlanks(RunFont::Body, " и  прямой"),
                           WithinBlanks(RunFont::Italic, " f"),
                           WithinBlanks(RunFont::Body, " делит отрезок пополам.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.31", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {450, 160, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " C"),
                           WithinBlanks(RunFont::SymbolBody, " О", -3),
                           WithinBlanks(RunFont::Italic, " AB,  |AC| = |BC|")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.31", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {450, 190, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " K"),
                           WithinBlanks(RunFont::SymbolBody, " О", -3), WithinBlanks(RunFont::Italic, " f"),
                           {RunFont::Italic, 1, ",  CK"}, WithinBlanks(RunFont::SymbolBody, " ^"),
                           WithinBlanks(RunFont::Italic, " f")}},
    {570, 215, BlackText, {{RunFont::Italic, 0, "=>   C''K''"}, WithinBlanks(RunFont::SymbolBody, " ^"),
                           WithinBlanks(RunFont::Italic, " f''   =>   K''")}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.31", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {450, 245, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " CK"),
                           WithinBlanks(RunFont::SymbolBody, " ^"), WithinBlanks(RunFont::Italic, " AB"),
                           WithinBlanks(RunFont::Italic, " =>   C'K'"), WithinBlanks(RunFont::SymbolBody, " ^"),
                           WithinBlanks(RunFont::Italic, " A'B'   =>   K'")}},
    {450, 275, BlackText, {{RunFont::Body, 0, "4)"}, WithinBlanks(RunFont::Italic, " K'"),
                           WithinBlanks(RunFont::SymbolBody, " О", -3),
                           WithinBlanks(RunFont::Italic, " f'   =>   f'")}},
};
// clang-format on
const PageDescription Page5 = ProblemPage(Page5Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.31", Page5);

// -------------------------------------------------------------- construction
// A, B of equal height and f'' given; C halves AB (its halves ticked); K''
// is the foot of C'' on f'', and K' lies on the perpendicular to A'B' at C'.
void Construct() {
    P[A] = A0;
    P[B] = B0;
    front.Set(FStart, FStartSeen);
    front.Set(FEnd, FEndSeen);
    front.Midpoint(C, A, B);
    plan.Midpoint(C, A, B);
    front.Midpoint(TickA, A, C);
    front.Midpoint(TickB, B, C);
    const double frontSlopeF = FrontSlopeF();
    front.Meet(K, C, -1 / frontSlopeF, FStart, frontSlopeF);  // K''
    plan.PointAtX(K, C, -1 / PlanSlopeAB(), P[K].x);          // K'
}

// -------------------------------------------------------------------- steps

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -27, -12, "A''"}},
                                  {&front, {B, 12, -12, "B''"}},
                                  {&front, {FStart, 12, -1, "f''"}},
                                  {&plan, {A, -22, -10, "A'"}},
                                  {&plan, {B, 12, -12, "B'"}}};
const LabelInView MidpointCNames[] = {{&front, {C, -7, -24, "C''"}}, {&plan, {C, -7, -24, "C'"}}};
const LabelInView FootKFrontNames[] = {{&front, {K, 7, 2, "K''"}}};
const LabelInView FootKPlanNames[] = {{&plan, {K, 7, 2, "K'"}}};

void Given() {
    Construct();
    SetCaption("    14.31  Найти  равноудалённую  фронталь");
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Line(GivenPen, FStart, FEnd);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_31Page1();
}

void SegmentAB() {
    front.Line(ThickPen(Teal), A, B);
    plan.Line(ThickPen(Teal), A, B);
    Select(ThinPen(DarkBlue));
    front.Dots({A, B});
    plan.Dots({A, B});
    Text14_31Page2();
}

void MidpointC() {
    front.Dots(ThinPen(Red), ColorBrush(Red), {C});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {C});
    Select(TickPen);
    front.Tick(TickA, -3, 6, 3, -6);
    front.Tick(TickB, -3, 6, 3, -6);
    LabelsInViews(20, Times, Italic, MidpointCNames);
    Text14_31Page3();
}

void FootKFront() {
    const double frontSlopeF = FrontSlopeF();
    front.Line(ThickPen(Purple), C, K);
    Select(ThinPen(Red));
    front.Dots({C, K});
    front.RightAngleSign(
        CornersIntoTable(front, K, {frontSlopeF, SmallerX}, {-1 / frontSlopeF, SmallerX}, FrontSign, 13), 2);
    LabelsInViews(20, Times, Italic, FootKFrontNames);
    Text14_31Page4();
}

void FootKPlan() {
    const double planSlopeAB = PlanSlopeAB();
    TwoViewLink(ThickLinkPen, front, plan, K);
    plan.Line(ThickPen(Purple), C, K);
    plan.RightAngleSign(CornersIntoTable(plan, C, {planSlopeAB, SmallerX}, {-1 / planSlopeAB, LargerX}, PlanSign, 13),
                        2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {C, K});
    front.Dots(ThinPen(Red), ColorBrush(Red), {K});
    LabelsInViews(20, Times, Italic, FootKPlanNames);
    Text14_31Page5();
}

void FrontalPlan() {
    plan.Line(GivenPen, Pt{P[FStart].x, P[K].y}, Pt{P[FEnd].x, P[K].y});
    Select(ThinPen(Red));
    plan.Dots({K});
    plan.Labels(20, Times, Italic, {{Pt{P[FStart].x + 10, P[K].y + 4}, 0, 0, "f'"}});
}

const StepRoutine Steps[] = {Given, SegmentAB, MidpointC, FootKFront, FootKPlan, FrontalPlan};

}  // namespace

void Text14_31Page1() { PrintPage(Page1); }
void Text14_31Page2() { PrintPage(Page2); }
void Text14_31Page3() { PrintPage(Page3); }
void Text14_31Page4() { PrintPage(Page4); }
void Text14_31Page5() { PrintPage(Page5); }

void Illustration14_31() { RunStep(Steps); }

// Illustration 4.11: a line perpendicular to a plane.  Its horizontal
// projection is perpendicular to the horizontal projection of a horizontal
// of the plane, its frontal projection to the frontal projection of a
// frontal.  Example 1 erects the perpendicular from the vertex A
// of a triangle ABC; example 2 drops it from a point onto a
// plane given by its traces.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"
#include "kit/page_letters.h"

namespace {

// Each example's points in design units, in a table of its own: points in
// space, (x, y) in the plan and (x, z) in the front view.  Example 1: the
// triangle ABC, the points 1 and 2 of BC on the frontal f and the
// horizontal h through A, the right ends of f and h, and the end of the
// perpendicular a from A.
enum : int { A, B, C, One, Two, FEnd, HEnd, LineAEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Example 2: the traces' common point on the axis and their far ends, the
// given point A, the feet of the perpendicular from it on the traces and
// its far ends, in the plan and in the front view (each its own x).
namespace Traces {
enum : int {
    TracesMeet,
    FTraceEnd,
    HTraceEnd,
    GivenA,
    PlanFoot,
    FrontFoot,
    PlanPerpendicularEnd,
    FrontPerpendicularEnd,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace Traces

// ------------------------------------------------------------------ givens
// The axis and where each example draws it to; the triangle ABC, each
// corner by its x and its distances above and below the axis; the
// perpendicular a ends this far left of A.  The traces meet the axis at a
// given x and end at given points; the given A by its x and distances; the
// perpendicular from it runs this far.  The sides of the right-angle signs
// at A and at the feet on the traces.
constexpr double AxisY = 250, AxisRight = 410, TracesAxisRight = 400;
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Corners[] = {{A, 80, 175, 200}, {B, 240, 230, 45}, {C, 350, 35, 285}};
constexpr double LineALeftOfA = 50;
constexpr double TracesMeetX = 340, PerpendicularToTracesLength = 215;
constexpr Pt GivenFTraceEnd = {50, AxisY - 170}, GivenHTraceEnd = {130, AxisY + 260};
constexpr AxisGiven GivenPoint = {Traces::GivenA, 340, 190, 170};
constexpr double SignSide = 17, TraceSignSide = 15;

// The pens by what they draw: the given plane (the triangle, the traces),
// the frontal f, the horizontal h and the perpendicular a; the points'
// marks, white rings.  The names' heights: of the points, of the lines, of
// the points 1 and 2; in example 2 of the traces, of the plane's name and
// the perpendicular's, and of the traces' index 0.
constexpr Pen PlanePen = ThickPen(DarkBlue), FrontalPen = ThickPen(Teal), HorizontalPen = ThickPen(Olive),
              PerpendicularPen = ThickPen(Red), MarkPen = ThinPen(DarkBlue);
constexpr Brush MarkBrush = ColorBrush(White);
constexpr double PointNameHeight = 20, LineNameHeight = 22, NumberHeight = 16;
constexpr double TraceNameHeight = 22, PlaneNameHeight = 24, TraceIndexHeight = 15;
constexpr double PerpendicularToTracesNameHeight = 24;

// The slopes of f'' and of h' (the perpendicular's a'' and a' are square
// to them), and of the traces f''0 and h'0.
double SlopeF() { return front.Slope(One, A); }
double SlopeH() { return plan.Slope(Two, A); }
double SlopeFrontTrace() { return Traces::front.Slope(Traces::TracesMeet, Traces::FTraceEnd); }
double SlopePlanTrace() { return Traces::plan.Slope(Traces::TracesMeet, Traces::HTraceEnd); }

// The red sign of the right angle at a vertex between the sides along u
// and w, `side` units long, its dot of radius SignDotRadius moved
// SignDotShift right and down off the sign's middle.
constexpr double SignDotRadius = 2, SignDotShift = 1;
void RedRightAngleSign(const View& view, Pt vertex, SideOnSlope u, SideOnSlope w, double side) {
    view.RightAngleSign(SignOfSlopeVectors{vertex, u, w, side, SignDotShift, SignDotShift}, SignDotRadius, ThinPen(Red),
                        ColorBrush(Red));
}

// -------------------------------------------------------------- construction
// Example 1: the frontal f through A (f' level, 1 where it meets B'C', 1''
// on B''C'' by its link) and the horizontal h through A (h'' level, 2 where
// it meets B''C'', 2' on B'C' by its link); the perpendicular a from A, a''
// square to f'' and a' square to h'.
void ConstructOnTriangle() {
    constexpr double Level = 0;  // the slope of f' and of h''
    for (const AxisGiven& g : Corners) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    const double slopeBCPlan = plan.Slope(B, C), slopeBCFront = front.Slope(B, C);
    const Pt onePlan = Meet(plan.Stored(B), slopeBCPlan, plan.Stored(A), Level);
    P[One] = {onePlan.x, P[A].y, PointAtX(front.Stored(B), slopeBCFront, onePlan.x).y};
    const Pt twoFront = Meet(front.Stored(B), slopeBCFront, front.Stored(A), Level);
    P[Two] = {twoFront.x, PointAtX(plan.Stored(B), slopeBCPlan, twoFront.x).y, P[A].z};
    const double f = SlopeF(), h = SlopeH();
    P[FEnd] = {P[C].x, P[A].y, PointAtX(front.Stored(A), f, P[C].x).y};
    P[HEnd] = {P[C].x, PointAtX(plan.Stored(A), h, P[C].x).y, P[A].z};
    const double endX = P[A].x - LineALeftOfA;
    P[LineAEnd] = {endX, PointAtX(plan.Stored(A), -1 / h, endX).y, PointAtX(front.Stored(A), -1 / f, endX).y};
}

// Example 2: the traces, the given point and the perpendicular from it
// square to each trace, its feet where it meets them.
void ConstructOnTraces() {
    using namespace Traces;
    PointTable<Traces::PointCount>& P = Traces::P;
    const View &plan = Traces::plan, &front = Traces::front;
    P[TracesMeet] = {TracesMeetX, AxisY, AxisY};
    front.Set(FTraceEnd, GivenFTraceEnd);
    plan.Set(HTraceEnd, GivenHTraceEnd);
    P[GivenA] = {GivenPoint.x, AxisY + GivenPoint.below, AxisY - GivenPoint.above};
    const double planTrace = SlopePlanTrace(), frontTrace = SlopeFrontTrace();
    plan.Meet(PlanFoot, GivenA, -1 / planTrace, HTraceEnd, planTrace);
    front.Meet(FrontFoot, GivenA, -1 / frontTrace, FTraceEnd, frontTrace);
    plan.Set(PlanPerpendicularEnd, plan.Stored(GivenA) - SlopeVector(-1 / planTrace, PerpendicularToTracesLength));
    front.Set(FrontPerpendicularEnd, front.Stored(GivenA) - SlopeVector(-1 / frontTrace, PerpendicularToTracesLength));
}

void Construct() {
    ConstructOnTriangle();
    ConstructOnTraces();
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {495, 30, "Прямая  перпендикулярна  плоско-"},
    {450, 53, "сти,  если  она  перпендикулярна  двум"},
    {450, 76, "пересекающимся  прямым  плоскости."},
    {495, 99, "На  чертеже  перпендикуляр  к"},
    {450, 122, "плоскости  строят  с  помощью  её  фрон-"},
    {450, 145, "тали  и  горизонтали:  горизонтальная"},
    {450, 168, "проекция  перпендикуляра  должна  быть"},
    {450, 191, "перпендикулярна  горизонтальной  про-"},
    {450, 214, "екции  горизонтали,  а  фронтальная"},
    {450, 237, "проекция  перпендикуляра –  фронталь-"},
    {450, 260, "ной  проекции  фронтали.  Прямая  a"},
    {450, 283, "перпендикулярна  горизонтали  и  фрон-"},
    {450, 306, "тали  плоскости,  то  есть"},
};
// a ⊥ Σ(f, h) <=> a' ⊥ h', a'' ⊥ f'': the letters in italic, the Symbol
// signs two units up, each sign of the perpendicular five units after the
// ink of the letter before it and the run after it four units after the
// sign, the brackets a unit from the letters they enclose.
constexpr Banded LetterHeight = FixedHeight(22);
constexpr SetFont Letter = SetFont(LetterHeight, Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(25), Symbol, Regular);
constexpr double PerpendicularWidth = 14, PerpendicularDrop = 16;  // the sign ⊥: its width, its base below the line
constexpr SetRun Perpendicular = SignRun(SignShape::Perpendicular, 5, PerpendicularWidth, PerpendicularDrop);
// clang-format off
const SetLine Page1Formula[] = {
    {462, 329, BlackText, {{Letter, 0, "a"}, Perpendicular, {Sign, 4, "S (", -2}, {Letter, 1, "f, h"},
                           {Sign, 1, ")  <=>", -2}, {Letter, 6, "a'"}, Perpendicular, {Letter, 4, "h',  a''"},
                           Perpendicular, {Letter, 4, "f''."}}},
};
// clang-format on
const TextLine Page3Lines[] = {
    {470, 420, "Направления  проекций  перпендику-"},
    {450, 443, "ляра  задают  проекции  фронтали  и"},
    {450, 466, "горизонтали  плоскости,  которые  стро-"},
    {450, 489, "им  сначала;  затем  из  A  восставим  a:"},
};
// Under them the right side of page 1's formula, a' ⊥ h',  a'' ⊥ f''., in
// page 1's letters and signs, each text and sign at the design x this
// remark gives it, in the remark's colour.
struct FormulaPiece {
    double x;
    const char* text;  // none: the sign ⊥
};
constexpr double Page3FormulaY = 514;
const FormulaPiece Page3Formula[] = {{619, "a'"}, {638, nullptr}, {660, "h',  a''"}, {720, nullptr}, {744, "f''."}};
// clang-format off
const TextLine Page5Lines[] = {
    {470, 420, "Прямая  перпендикулярна  плоскости"},
    {450, 443, "тогда  и  только  тогда,  когда  её"},
    {450, 466, "горизонтальная  проекция  перпенди-"},
    {450, 489, "кулярна  горизонтальному,  а  фрон-"},
    {450, 512, "тальная – фронтальному  следу."},
};
// clang-format on

// Every page's body: the lines' height, and that the labels after it take.
constexpr Banded BodyHeight = HeightAbove165(21, 20);
const PageDescription Page1 = {.height = BodyHeight,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Formula};
MORLIN_PAGE("4.11", Page1);

// The two examples: the heading in blue, the statement in black.
const TextLine Page2Heading[] = {{450, 370, "Пример 1:"}};
const TextLine Page2Lines[] = {{540, 370, "Из точки  A  восстановим пер-"},
                               {450, 393, "пендикуляр  к  плоскости  ABC."}};
const PageDescription Page2 = {.height = BodyHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("4.11", Page2);

const TextLine Page4Heading[] = {{450, 370, "Пример 2:"}};
const TextLine Page4Lines[] = {{545, 370, "Из  точки  A  опустим  перпен-"},
                               {450, 393, "дикуляр на плоскость,  заданную следами."}};
const PageDescription Page4 = {.height = BodyHeight,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("4.11", Page4);

// The remarks on the examples in deep red.
constexpr COLORREF RemarkColour = DeepRedText;
const PageDescription Page3 = {.height = BodyHeight,
                               .colour = RemarkColour,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.11", Page3);
const PageDescription Page5 = {.height = BodyHeight,
                               .colour = RemarkColour,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.11", Page5);

// Page 3's formula stands 50 left of its design places, fixed on the
// screen at every size of the window: a move the screen keeps (its texts by the shift of
// their place, its signs through a view moved on the screen).
constexpr double Page3FormulaMoveLeft = 50;
constexpr Banded Page3FormulaShift = Everywhere(InPixels(-Page3FormulaMoveLeft));
const View page3Signs = MovedOnScreen(View(DesignUnits), {-Page3FormulaMoveLeft, 0});

}  // namespace

void Text4_11Page1() { PrintPage(Page1); }

void Text4_11Page2() { PrintPage(Page2); }

void Text4_11Page3() {
    if (!PrintPage(Page3)) return;
    const PageFont letters = PageFont::ByRule(LetterHeight, Times, Italic);
    for (const FormulaPiece& piece : Page3Formula)
        if (piece.text)
            PrintAtPagePlace(letters, RemarkColour, {piece.x, Page3FormulaY, Page3FormulaShift}, piece.text);
    Select(ThinPen(DarkRed));
    for (const FormulaPiece& piece : Page3Formula)
        if (!piece.text) page3Signs.PerpSign({piece.x, Page3FormulaY + PerpendicularDrop}, PerpendicularWidth);
}

void Text4_11Page4() { PrintPage(Page4); }

void Text4_11Page5() { PrintPage(Page5); }

namespace {

// ----------------------------------------------------------- example 1
void Given() {
    SetCaption("   4.11  Перпендикуляр  к  плоскости");
    Construct();
    front.ProjectionAxis(AxisY, AxisRight);
    Select(PlanePen);
    Select(PlaneQuadBrush);
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
    plan.Dots(MarkPen, MarkBrush, {A, B, C});
    front.Dots({A, B, C});
    SelectTextColour(BlackText);
    plan.Labels(PointNameHeight, Times, Italic,
                {{front.Stored(A), -23, -12, "A''"},
                 {plan.Stored(A), -25, -10, "A'"},
                 {front.Stored(B), 7, -15, "B''"},
                 {plan.Stored(B), -10, -20, "B'"},
                 {front.Stored(C), 7, -5, "C''"},
                 {plan.Stored(C), 7, -5, "C'"}});
    Text4_11Page1();
    Text4_11Page2();
}

const LabelInView FrontalOnPlanNames[] = {{&plan, {FEnd, 5, -10, "f'"}}};

void FrontalOnPlan() {
    plan.Line(FrontalPen, A, FEnd);
    plan.Dots(MarkPen, MarkBrush, {A});
    LabelsInViews(LineNameHeight, Times, Italic, FrontalOnPlanNames);
    Text4_11Page3();
}

const LabelInView FrontalOnFrontalNames[] = {{&front, {FEnd, 5, -10, "f''"}}};
const LabelInView FrontalOnFrontalNumbers[] = {{&front, {One, 6, -17, "1''"}}, {&plan, {One, 7, -17, "1'"}}};

void FrontalOnFrontal() {
    TwoViewLink(EmeraldPen, plan, front, One);
    front.Line(FrontalPen, A, FEnd);
    plan.Dots(MarkPen, MarkBrush, {One});
    front.Dots({One, A});
    SelectTextColour(BlackText);
    LabelsInViews(LineNameHeight, Times, Italic, FrontalOnFrontalNames);
    LabelsInViews(NumberHeight, Times, Regular, FrontalOnFrontalNumbers);
}

const LabelInView HorizontalOnFrontalNames[] = {{&front, {HEnd, 5, -10, "h''"}}};

void HorizontalOnFrontal() {
    front.Line(HorizontalPen, A, HEnd);
    front.Dots(MarkPen, MarkBrush, {A});
    SelectTextColour(BlackText);
    LabelsInViews(LineNameHeight, Times, Italic, HorizontalOnFrontalNames);
}

const LabelInView HorizontalOnPlanNames[] = {{&plan, {HEnd, 5, -10, "h'"}}};
const LabelInView HorizontalOnPlanNumbers[] = {{&front, {Two, 6, -17, "2''"}}, {&plan, {Two, 8, -3, "2'"}}};

void HorizontalOnPlan() {
    TwoViewLink(EmeraldPen, front, plan, Two);
    plan.Line(HorizontalPen, A, HEnd);
    front.Dots(MarkPen, MarkBrush, {Two});
    plan.Dots({Two, A});
    SelectTextColour(BlackText);
    LabelsInViews(LineNameHeight, Times, Italic, HorizontalOnPlanNames);
    LabelsInViews(NumberHeight, Times, Regular, HorizontalOnPlanNumbers);
}

// The perpendicular a in one view, square to the line of slope k through
// A there (f'' in the front view, h' in the plan): the sign of the right
// angle at A, the line, A's mark and the name.
void PerpendicularInView(const View& view, double k, const TableLabel& name) {
    RedRightAngleSign(view, view.Stored(A), {-1 / k, -1}, {k, 1}, SignSide);
    view.Line(PerpendicularPen, A, LineAEnd);
    view.Dots(MarkPen, MarkBrush, {A});
    SelectTextColour(RedText);
    view.Labels(LineNameHeight, Times, Italic, {name});
}

void PerpendicularOnFrontal() { PerpendicularInView(front, SlopeF(), {LineAEnd, 18, -40, "a''"}); }

void PerpendicularOnPlan() { PerpendicularInView(plan, SlopeH(), {LineAEnd, 30, 27, "a'"}); }

// ----------------------------------------------------------- example 2
void PlaneByItsTraces() {
    using namespace Traces;
    const View &plan = Traces::plan, &front = Traces::front;
    ClearScreen();
    front.ProjectionAxis(AxisY, TracesAxisRight);
    front.Line(PlanePen, TracesMeet, FTraceEnd);
    plan.Line(PlanePen, TracesMeet, HTraceEnd);
    plan.Dots(MarkPen, MarkBrush, {GivenA});
    front.Dots({GivenA});
    SelectTextColour(BlackText);
    const Pt fEnd = front.Stored(FTraceEnd), hEnd = plan.Stored(HTraceEnd);
    plan.Labels(TraceNameHeight, Times, Italic,
                {{fEnd, 20, -25, "f''"},
                 {hEnd, 15, 0, "h'"},
                 {front.Stored(GivenA), 1, 0, "A''"},
                 {plan.Stored(GivenA), 1, 0, "A'"}});
    plan.Labels(TraceIndexHeight, Times, Regular, {{fEnd, 28, -13, "0"}, {hEnd, 27, 10, "0"}});
    plan.Labels(PlaneNameHeight, Symbol, Regular, {{fEnd, 45, -28, "(S)"}, {hEnd, 38, -3, "(S)"}});
    Text4_11Page1();
    Text4_11Page4();
}

void PerpendicularToTheTraces() {
    using namespace Traces;
    const View &plan = Traces::plan, &front = Traces::front;
    const double planTrace = SlopePlanTrace(), frontTrace = SlopeFrontTrace();
    RedRightAngleSign(plan, plan.Stored(PlanFoot), {-1 / planTrace, 1}, {planTrace, 1}, TraceSignSide);
    RedRightAngleSign(front, front.Stored(FrontFoot), {-1 / frontTrace, 1}, {frontTrace, 1}, TraceSignSide);
    plan.Line(PerpendicularPen, GivenA, PlanPerpendicularEnd);
    front.Line(PerpendicularPen, GivenA, FrontPerpendicularEnd);
    plan.Dots(MarkPen, MarkBrush, {GivenA});
    front.Dots({GivenA});
    SelectTextColour(RedText);
    front.Labels(PerpendicularToTracesNameHeight, Times, Italic, {{GivenA, -65, 45, "a''"}});
    plan.Labels(PerpendicularToTracesNameHeight, Times, Italic, {{GivenA, -65, -35, "a'"}});
    Text4_11Page5();
}

const StepRoutine Steps[] = {Given,
                             FrontalOnPlan,
                             FrontalOnFrontal,
                             HorizontalOnFrontal,
                             HorizontalOnPlan,
                             PerpendicularOnFrontal,
                             PerpendicularOnPlan,
                             PlaneByItsTraces,
                             PerpendicularToTheTraces};

}  // namespace

void Illustration4_11() { RunStep(Steps); }

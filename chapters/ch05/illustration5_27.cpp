// Illustration 5.27: a plane that cuts a right parallelepiped along a rhombus
// ABCD whose diagonal AC rises at 45 degrees.  The lateral edges are
// horizontally projecting, so the base rectangle is the horizontal
// projection of the section.  A is taken on the edge a; the frontal line f
// through A at 45 degrees, turned about a into the vertical plane of A'C',
// meets the edge c in C.  The plane through the midpoint O of AC normal to
// AC (its horizontal h1 and frontal f1) meets the edges b and d in B and D.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace rhombus_section_of_parallelepiped {
PointTable<PointCount> P;
}  // namespace rhombus_section_of_parallelepiped

using namespace rhombus_section_of_parallelepiped;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);


// The top of the box, 240 units over the axis; the right end of the axis
// and of the erased drawing in the answer.
constexpr double BoxTop = AxisY - 240;
constexpr double AxisRight = 370;
constexpr double DrawingRight = 400;

// The slope of A'C'.
double SlopeACPlan() { return plan.Slope(C, A); }
// The radius of the frontal's turn about the edge a: A'' from 1'' at 45
// degrees.
double FrontalTurnRadius() { return P[A].x - P[One].x; }

// The givens: the x of the edges c, b, d and a; the depths of C' and D'
// below the axis; the foot 1 of the frontal at OneX; f1 drawn F1PastA right
// of A; h1's plan drawn to H1PlanShortOfA left of A, its front view
// H1FrontPastA right of A; f2's front view F2HalfLength either side of 2''.
constexpr double EdgeX[] = {110, 160, 240, 290};
constexpr double CDepth = 170, DDepth = 30, OneX = 60, F1PastA = 30;
constexpr double H1PlanShortOfA = 10, H1FrontPastA = 40, F2HalfLength = 130;

// The marks: the 45 degree angle at 1'' (its arc, the leader from the arc
// to the angle's name with its dot), the leader of O'', the equal-length
// ticks at a quarter and three quarters of A'C', the right-angle signs at O
// (their dot a unit lower, as the figure draws it).
constexpr double AngleArcRadius = 20;
constexpr Pt AngleLeader[] = {{18, -7}, {26, -45}, {5, -45}}, AngleLeaderDot = {26, -57};
constexpr Pt OLeader[] = {{0, 0}, {-10, -20}, {-33, -20}};
constexpr double TickShares[] = {0.25, 0.75};
constexpr Pt TickHalf = {5, 5};
constexpr double SignSide = 13;
constexpr Pt SignDotDrop = {0, 1};
// The grey links left where a link was erased: O''s up from O' and 2''s
// from below the axis.
constexpr double OLinkLeft = 51, TwoLinkBelowAxis = 30;

// The pens by role.
constexpr Pen EdgePen = ThickPen(DarkBlue), HiddenEdgePen = DashedPen(Blue), FrontalPen = ThickPen(Magenta);
constexpr Pen TurnedPen = ThickPen(Red), NewLinkPen = ThinPen(DarkGreen), MarkPen = ThinPen(Black);
constexpr Pen HorizontalPen = ThickPen(Olive), SecondFrontalPen = ThickPen(Teal), GreyLinkPen = ThinPen(LightGrey);
constexpr Pen ErasingPen = ThinPen(White);

// The names, a table per step that names them.
constexpr double NameHeight = 21, NumberHeight = 16, IndexHeight = 15;
// clang-format off
constexpr TableLabel BasePlanNames[] = {{C, -19, -17, "C'"}, {B, -3, 3, "B'"}, {A, 10, -10, "A'"}, {D, 7, -17, "D'"}};
constexpr TableLabel AFrontName[] = {{A, 10, -5, "A''"}};
constexpr TableLabel OneFrontNumber[] = {{One, -11, -18, "1''"}}, AngleName[] = {{One, 5, -62, "45"}};
constexpr TableLabel OnePlanNumber[] = {{One, -15, 3, "1'"}}, FPlanName[] = {{One, 50, -24, "f'"}};
constexpr TableLabel OneTurnedPlanNumber[] = {{OneTurned, -3, 10, "1'"}};
constexpr TableLabel OneTurnedFrontNumber[] = {{OneTurned, 4, 7, "1''"}};
constexpr TableLabel CFrontName[] = {{C, 5, -2, "C''"}};
const LabelInView ONames[] = {{&front, {O, -32, -40, "O''"}}, {&plan, {O, -28, -12, "O'"}}};
const LabelInView H1Names[] = {{&front, {H1FrontEnd, -15, -25, "h''"}}, {&plan, {H1PlanEnd, 5, -25, "h'"}}};
const LabelInView H1Indices[] = {{&front, {H1FrontEnd, -4, -15, "1"}}, {&plan, {H1PlanEnd, 15, -15, "1"}}};
const LabelInView F1Names[] = {{&front, {F1End, -7, -32, "f''"}}, {&plan, {F1End, -7, 2, "f'"}}};
const LabelInView F1Indices[] = {{&front, {F1End, -1, -22, "1"}}, {&plan, {F1End, -1, 12, "1"}}};
constexpr TableLabel F2PlanName[] = {{F2PlanEnd, -20, -25, "f'"}}, F2PlanIndex[] = {{F2PlanEnd, -14, -15, "2"}};
constexpr TableLabel TwoPlanNumber[] = {{Two, 7, -17, "2'"}}, TwoFrontNumber[] = {{Two, -2, -20, "2''"}};
constexpr TableLabel F2FrontName[] = {{F1End, 8, -62, "f''"}}, F2FrontIndex[] = {{F1End, 15, -52, "2"}};
constexpr TableLabel BFrontName[] = {{B, 6, -22, "B''"}};
constexpr TableLabel DPlanName[] = {{D, 7, -17, "D'"}}, DFrontName[] = {{D, 6, 3, "D''"}};
constexpr TableLabel AnswerFrontNames[] = {{A, 10, -5, "A''"}, {B, 5, -23, "B''"}, {C, 8, 0, "C''"}, {D, 6, 3, "D''"}};
// clang-format on

// The base rectangle, its corners on the edges c, b, d and a (B' on the
// perpendicular to C'D' at C', A' on the parallel through B'); A at 45
// degrees over the foot 1 of the frontal f; f turned about a into the
// vertical plane of A'C' meets c in C; O, the midpoint of AC; the frontal
// f1 through O and 2, where the frontal f2 through B meets the normal to
// A'C' at O'; B and D in the plane through O normal to AC.
void Construct() {
    for (int i : {C, B, D, A}) P[i].x = EdgeX[i - C];
    P[C].y = AxisY + CDepth;
    P[D].y = AxisY + DDepth;
    const double slopeCD = plan.Slope(C, D);
    plan.PointAtX(B, C, -1 / slopeCD, P[B].x);
    plan.PointAtX(A, B, slopeCD, P[A].x);
    P[One] = {OneX, P[A].y, AxisY};
    P[A].z = AxisY - (P[A].x - P[One].x);
    const double slopeACPlan = SlopeACPlan();
    const Pt turned = PointsAlong(plan.Stored(A), slopeACPlan, FrontalTurnRadius()).a;
    P[OneTurned] = Pt3{turned.x, turned.y, AxisY};
    const double slopeACFront = SlopeACFront();
    front.PointAtX(C, OneTurned, slopeACFront, P[C].x);
    P[O] = 0.5 * (P[C] + P[A]);  // the midpoint of AC
    const double f1EndX = P[A].x + F1PastA;
    front.PointAtX(F1End, O, -1 / slopeACFront, f1EndX);
    P[F1End].y = P[O].y;
    const Pt point2 = Meet(plan.Stored(O), -1 / slopeACPlan, {0, P[B].y}, 0);
    P[Two] = Pt3{point2.x, P[B].y, P[O].z};
    front.PointAtX(B, Two, -1 / slopeACFront, P[B].x);
    front.PointAtX(D, C, front.Slope(B, A), P[D].x);
    plan.PointAtX(H1PlanEnd, O, -1 / slopeACPlan, P[A].x - H1PlanShortOfA);
    P[H1PlanEnd].z = P[O].z;
    P[H1FrontEnd] = Pt3{P[A].x + H1FrontPastA, P[O].y, P[O].z};
    P[F2PlanEnd] = Pt3{P[F1End].x, P[B].y, P[B].z};
    const Crossings f2 = PointsAlong(front.Stored(Two), -1 / slopeACFront, F2HalfLength);
    front.Set(F2FrontStart, f2.a);
    front.Set(F2FrontEnd, f2.b);
}

// Point marks: ThinPen(Red) over the brush in force.
void MarkAt(const View& view, int i) { view.Dots(ThinPen(Red), NoBrush, {i}); }
void RedMarkAt(const View& view, int i) { view.Dot(i, Red); }
void WhiteMark(const View& view, int i) { view.Dots(ThinPen(Red), ColorBrush(White), {i}); }

// The point of the front view on the axis at the x of entry i.
Pt OnAxis(int i) { return {P[i].x, AxisY}; }
// The axis drawn again, one step of the screen right of where an erased
// link crossed it at x of entry i: the axis is whole again.
void AxisAgainPastLink(int i) {
    Select(ThinPen(Black));
    LineBetweenViews(front, OnAxis(i), MovedOnScreen(front, {1, 0}), OnAxis(i));
}

// The greys of the parallelepiped's two side faces seen in the front view:
// the face from C to B, and the lighter one from B to A.
constexpr FillColour FaceCB{217, 215, 215}, FaceBA{238, 235, 235};

// A rectangle of the front view between two free corners, filled with a
// solid brush made for it, outlined in the pen in force; the brush is
// deleted once the white one has replaced it.
void TempFilledRect(FillColour colour, Pt a, Pt b) {
    SelectTempBrush(colour);
    front.Rectangle(a, b);
    ReleaseTempBrush(ColorBrush(White));
}

// The pages' rows: the words at their own x; where a row holds a name, a Π
// or a Σ with its index, or a degree ring, those and the words after them
// follow the ink before, two blanks of the body after words and touching
// the letter an index belongs to.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Pi = SetFont(FixedHeight(24), Symbol, Regular);
constexpr SetFont PiIndex = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont NameIndex = SetFont(FixedHeight(15), Times, Regular);
constexpr double WordGap = 9;

const TextLine Page1Heading[] = {{410, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {480, 30, "Построить  ромбическое  сечение"},
    {410, 53, "параллелепипеда,  у  которого  диагональ"},
};
// clang-format off
const SetLine Page1SetLines[] = {
    {410, 76, BlackText, {{Words, 0, "AC  наклонена  к"}, {Pi, WordGap, "Х", -4}, {PiIndex, 1, "1", 7},
                          {Words, WordGap, "под  углом  45"}, RingAfterInk(RingFill::Open, 2, 5)}},
};
// clang-format on

const TextLine Page2Heading[] = {{410, 105, "Решение:"}};
// clang-format off
const TextLine Page2Lines[] = {
    {410, 125, "рующие  прямые,  горизонтальная"},
    {410, 145, "проекция  сечения  известна  –  это"},
    {410, 165, "прямоугольник  основания.  Остаётся"},
    {410, 185, "построить  фронтальную  проекцию."},
    {410, 225, "точку  A  и  строим  диагональ  AC."},
};
// clang-format on
// clang-format off
const SetLine Page2SetLines[] = {
    {490, 105, PageColour, {{Words, 0, "Поскольку"}, {Name, WordGap, "a, b, c, d"},
                            {Words, WordGap, "–  проеци-"}}},
    {410, 205, PageColour, {{Words, 0, "На  ребре"}, {Name, WordGap, "a"},
                            {Words, WordGap, "выбираем  произвольную"}}},
};
// clang-format on

const TextLine Page3Lines[] = {
    {426, 250, "Для  этого  через  точку  A  проводим"},
    {410, 270, "фронталь  f,  наклонённую  к  плоскости"},
    {410, 310, "её  вокруг  проецирующего"},
};
// clang-format off
const SetLine Page3SetLines[] = {
    {410, 290, PageColour, {{Words, 0, "проекций"}, {Pi, WordGap, "Х", -3}, {PiIndex, 1, "1", 11},
                            {Words, WordGap, "под углом 45"}, RingAfterInk(RingFill::Open, 2, 5), {Words, 1, ",  и  вращаем"}}},
    {410, 330, PageColour, {{Words, 0, "ребра"}, {Name, WordGap, "a"},
                            {Words, WordGap, "  до  пересечения  с  ребром"}, {Name, WordGap, "c."}}},
};
// clang-format on

const TextLine Page4Lines[] = {
    {426, 355, "Диагональ  BD  лежит  в  плоскости,"},
    {411, 375, "проходящей  через  середину  O  отрезка"},
    {411, 395, "AC  перпендикулярно  к  нему,  заданной"},
    {410, 455, "–  вершинах  ромба  ABCD."},
};
// clang-format off
const SetLine Page4SetLines[] = {
    {411, 415, PageColour, {{Words, 0, "горизонталью"}, {Name, WordGap, "h"}, {NameIndex, 1, "1", 9},
                            {Words, WordGap, "и  фронталью"}, {Name, WordGap, "f"}, {NameIndex, 1, "1", 9},
                            {Words, 1, ".  Она"}}},
    {410, 435, PageColour, {{Words, 0, "пересекает  рёбра"}, {Name, WordGap, "b, d"},
                            {Words, WordGap, "в  точках  B,  D"}}},
};
// clang-format on

const TextLine Page5Lines[] = {
    {425, 500, "Решение  единственно  с  точностью  до"},
    {411, 520, "выбора  точки  A  на  ребре  a."},
};
// The plane's name a blank after the ink of its word, the pair that gives
// it after the name's.
// clang-format off
const SetLine Page5SetLines[] = {
    {426, 480, BlackText, {{Words, 0, "Плоскость"}, {Pi, 5, "S", -3},
                           {Words, 4, "(AC, BD)  – искомая.", -1}}},
};
// clang-format on

// The degree rings in the pen of their page's text.
constexpr RunStyle BlackRings = {.rulePen = ThinPen(Black)};
constexpr RunStyle GreyRings = {.rulePen = ThinPen(LightGrey)};

// A page set back once the next is shown: the same page in grey, its
// degree rings in the pen given (a page without rings keeps its style),
// the text colour black again once it is printed.
PageDescription InGrey(PageDescription page) {
    page.colour = GreyText;
    page.colourAfter = BlackText;
    return page;
}
PageDescription InGrey(PageDescription page, RunStyle rings) {
    page.runStyle = rings;
    return InGrey(page);
}

// The task: the heading in blue, its rows in black.  The solution opens
// with its heading in blue, its rows in black or, once the next page is
// shown, in grey.
const PageBlock Page1Rows[] = {{.height = PageBody, .colour = BlackText, .lines = Page1Lines}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Rows,
                               .setsTextFontHeight = true,
                               .runStyle = BlackRings,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
const PageDescription Page2Grey = InGrey(Page2);
MORLIN_PAGE("5.27", Page1);
MORLIN_PAGE("5.27", Page2);
MORLIN_PAGE("5.27", Page2Grey);

// Pages 3 and 4 in black or, for the last step, in grey (the text colour
// black again once the grey page is printed).
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .runStyle = BlackRings,
                               .setLines = Page3SetLines};
const PageDescription Page3Grey = InGrey(Page3, GreyRings);
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page4SetLines};
const PageDescription Page4Grey = InGrey(Page4);
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5SetLines};
MORLIN_PAGE("5.27", Page3);
MORLIN_PAGE("5.27", Page3Grey);
MORLIN_PAGE("5.27", Page4);
MORLIN_PAGE("5.27", Page4Grey);
MORLIN_PAGE("5.27", Page5);

}  // namespace

void rhombus_section_of_parallelepiped::DrawParallelepiped() {
    Select(ErasingPen);
    TempFilledRect(FaceCB, OnAxis(C), Pt{P[B].x, BoxTop});
    TempFilledRect(FaceBA, OnAxis(B), Pt{P[A].x, BoxTop});
    Select(EdgePen);
    Select(ColorBrush(LightGrey));
    for (int i : {C, B, A}) front.Line(OnAxis(i), Pt{P[i].x, BoxTop});
    front.Line(Pt{P[C].x, BoxTop}, Pt{P[A].x, BoxTop});
    front.Line(OnAxis(C), OnAxis(A));
    plan.Polygon({C, D, A, B});
    front.Line(HiddenEdgePen, OnAxis(D), Pt{P[D].x, BoxTop});
    front.ProjectionAxis(AxisY, AxisRight);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, BasePlanNames);
    // The edges' names over the box's top.
    front.Labels(NameHeight, Times, Italic,
                 {FreeLabel{{P[C].x, BoxTop}, 0, -20, "c''"},
                  {{P[B].x, BoxTop}, 0, -20, "b''"},
                  {{P[A].x, BoxTop}, 0, -20, "a''"},
                  {{P[D].x, BoxTop}, 0, -20, "d''"}});
}

// The pages with a degree ring leave the white brush selected, as the
// marks drawn after them expect.
void Text5_27Page1() {
    if (PrintPage(Page1)) Select(ColorBrush(White));
}

void Text5_27Page2(int grey) {
    if (PrintPage(grey == 1 ? Page2Grey : Page2)) SelectTextColour(BlackText);
}

void Text5_27Page3(int grey) {
    if (PrintPage(grey == 1 ? Page3Grey : Page3)) Select(ColorBrush(White));
}

void Text5_27Page4(int grey) { PrintPage(grey == 1 ? Page4Grey : Page4); }

void Text5_27Page5() { PrintPage(Page5); }

namespace {

void Given() {
    SetCaption("   5.27  Построить  ромбическое  сечение  параллелепипеда");
    Construct();
    DrawParallelepiped();
    Text5_27Page1();
}

void SectionInPlan() {
    Select(ColorBrush(Red));
    for (int i : {C, B, D, A}) MarkAt(plan, i);
    Text5_27Page2(0);
}

void FrontOfA() {
    RedMarkAt(front, A);
    front.Labels(NameHeight, Times, Italic, AFrontName);
}

void FrontalAt45Degrees() {
    const Pt foot = front.Stored(One);
    front.Line(FrontalPen, One, A);
    MarkAt(plan, A);
    WhiteMark(front, One);
    Select(MarkPen);
    front.Arc(foot, AngleArcRadius, 0, -1, FirstToFirst);
    front.Path({foot + AngleLeader[0], foot + AngleLeader[1], foot + AngleLeader[2]});
    Select(ColorBrush(White));
    front.Dots({foot + AngleLeaderDot});
    front.Labels(17, Times, Regular, AngleName);
    front.Labels(NameHeight, Times, Italic, {FreeLabel{OnAxis(C), 25, -105, "f''"}});
    front.Labels(NumberHeight, Times, Regular, OneFrontNumber);
    Text5_27Page2(1);
    Text5_27Page3(0);
}

void PlanOfFrontal() {
    plan.Line(FrontalPen, A, One);
    TwoViewLink(NewLinkPen, plan, front, One);
    MarkAt(plan, One);
    MarkAt(front, One);
    plan.Labels(NameHeight, Times, Italic, FPlanName);
    plan.Labels(NumberHeight, Times, Regular, OnePlanNumber);
}

void FrontalTurnedAboutEdgeA() {
    Select(NewLinkPen);
    plan.Arc(plan.Stored(A), FrontalTurnRadius(), 0, SlopeACPlan(), SecondToSecond);
    plan.Line(TurnedPen, A, OneTurned);
    RedMarkAt(plan, A);
    MarkAt(plan, C);
    WhiteMark(plan, OneTurned);
    MarkAt(plan, One);
    plan.LabelBar(OneTurned, -3, 10, 9);
    plan.Labels(NumberHeight, Times, Regular, OneTurnedPlanNumber);
}

void FrontOfTurnedPoint() {
    TwoViewLink(NewLinkPen, plan, front, OneTurned);
    WhiteMark(front, OneTurned);
    MarkAt(plan, OneTurned);
    front.LabelBar(OneTurned, 4, 20, 6);
    front.Labels(NumberHeight, Times, Regular, OneTurnedFrontNumber);
}

void TurnedFrontal() {
    front.Line(TurnedPen, OneTurned, A);
    WhiteMark(front, OneTurned);
    MarkAt(plan, OneTurned);
    front.LabelBar(OnAxis(C), 68, 83, -95);
    front.Labels(NameHeight, Times, Italic, {FreeLabel{OnAxis(C), 66, -95, "f''"}});
}

void FrontOfC() {
    RedMarkAt(front, C);
    front.Labels(NameHeight, Times, Italic, CFrontName);
}

void MidpointO() {
    TwoViewLink(NewLinkPen, front, plan, O);
    Select(MarkPen);
    const Pt o = front.Stored(O);
    front.Path({o + OLeader[0], o + OLeader[1], o + OLeader[2]});
    // The equal-length ticks on A'C' either side of O'.
    for (double t : TickShares) {
        const Pt tick = PointAt(plan.Stored(C), plan.Stored(A), t);
        plan.Line(tick - TickHalf, tick + TickHalf);
    }
    RedMarkAt(front, O);
    MarkAt(plan, O);
    LabelsInViews(20, Times, Italic, ONames);
    Text5_27Page3(1);
    Text5_27Page4(0);
}

void LinkOfO() {
    TwoViewLink(ErasingPen, front, plan, O);
    plan.Line(GreyLinkPen, plan.Stored(O), plan.Stored(O) - Pt{0, OLinkLeft});
    front.Line(GreyLinkPen, front.Stored(O), OnAxis(O));
    AxisAgainPastLink(O);
    RedMarkAt(front, O);
    MarkAt(plan, O);
}

// A right-angle sign with its dot moved by a design offset.
RightAngleCorners WithDotMoved(RightAngleCorners c, Pt by) {
    c.dot = c.dot + by;
    return c;
}

void HorizontalThroughO() {
    plan.RightAngleSign(WithDotMoved(RightAngleCornersAt(plan.Stored(O), SlopeACPlan(), SignSide), SignDotDrop), 2);
    front.Line(HorizontalPen, O, H1FrontEnd);
    plan.Line(HorizontalPen, O, H1PlanEnd);
    RedMarkAt(front, O);
    MarkAt(plan, O);
    LabelsInViews(NameHeight, Times, Italic, H1Names);
    LabelsInViews(IndexHeight, Times, Regular, H1Indices);
}

void FrontalThroughO() {
    front.RightAngleSign(WithDotMoved(RightAngleCornersAt(front.Stored(O), SlopeACFront(), SignSide), SignDotDrop), 2);
    plan.Line(SecondFrontalPen, O, F1End);
    front.Line(SecondFrontalPen, O, F1End);
    RedMarkAt(front, O);
    MarkAt(plan, O);
    LabelsInViews(NameHeight, Times, Italic, F1Names);
    LabelsInViews(IndexHeight, Times, Regular, F1Indices);
}

void PlanOfSecondFrontal() {
    plan.Line(SecondFrontalPen, B, F2PlanEnd);
    MarkAt(plan, B);
    plan.Labels(NameHeight, Times, Italic, F2PlanName);
    plan.Labels(IndexHeight, Times, Regular, F2PlanIndex);
}

void PlanOfPointTwo() {
    MarkAt(plan, Two);
    plan.Labels(NumberHeight, Times, Regular, TwoPlanNumber);
}

void FrontOfPointTwo() {
    TwoViewLink(NewLinkPen, plan, front, Two);
    MarkAt(front, Two);
    MarkAt(plan, Two);
    front.Labels(NumberHeight, Times, Regular, TwoFrontNumber);
}

void FrontOfSecondFrontal() {
    front.Line(SecondFrontalPen, F2FrontStart, F2FrontEnd);
    MarkAt(front, Two);
    front.Labels(NameHeight, Times, Italic, F2FrontName);
    front.Labels(IndexHeight, Times, Regular, F2FrontIndex);
}

void FrontOfB() {
    MarkAt(front, B);
    front.Labels(NameHeight, Times, Italic, BFrontName);
}

void PlanOfD() {
    TwoViewLink(ErasingPen, plan, front, Two);
    front.Line(GreyLinkPen, front.Stored(Two), OnAxis(Two));
    plan.Line(GreyLinkPen, OnAxis(Two) + Pt{0, TwoLinkBelowAxis}, Pt{P[Two].x, P[O].y});
    // What the erased link crossed: the axis beside it, f1' at its end, the red dot at 2' and the label of D' beside it.
    AxisAgainPastLink(Two);
    const Pt onF1{P[Two].x, P[O].y};
    Select(SecondFrontalPen);
    LineBetweenViews(MovedOnScreen(plan, {-1, 0}), onF1, MovedOnScreen(plan, {2, 0}), onF1);
    MarkAt(plan, Two);
    plan.Labels(NameHeight, Times, Italic, DPlanName);
}

void SidesCBAInFront() {
    front.Path(EdgePen, {C, B, A});
    MarkAt(front, B);
    MarkAt(front, A);
    MarkAt(front, C);
}

void FrontOfDAndSideCD() {
    front.Line(HiddenEdgePen, C, D);
    MarkAt(front, D);
    MarkAt(front, C);
    MarkAt(plan, D);
    front.Labels(NameHeight, Times, Italic, DFrontName);
}

void SideDA() {
    front.Line(HiddenEdgePen, D, A);
    MarkAt(front, D);
    MarkAt(front, A);
    Text5_27Page4(0);
    Text5_27Page5();
}

void Answer() {
    ClearUpToPage(DrawingRight, 0);
    DrawParallelepiped();
    front.Line(HiddenEdgePen, C, D);
    front.Line(HiddenEdgePen, D, A);
    front.Line(EdgePen, B, C);
    front.Line(EdgePen, B, A);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B, D, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B, D, A});
    front.Labels(NameHeight, Times, Italic, AnswerFrontNames);
}

// clang-format off
const StepRoutine Steps[] = {Given, SectionInPlan, FrontOfA, FrontalAt45Degrees, PlanOfFrontal, FrontalTurnedAboutEdgeA, FrontOfTurnedPoint, TurnedFrontal, FrontOfC, MidpointO, LinkOfO,
                              HorizontalThroughO, FrontalThroughO, PlanOfSecondFrontal, PlanOfPointTwo, FrontOfPointTwo, FrontOfSecondFrontal, FrontOfB, PlanOfD, SidesCBAInFront, FrontOfDAndSideCD,
                              SideDA, Answer};
// clang-format on

}  // namespace

void Illustration5_27() { RunStep(Steps); }

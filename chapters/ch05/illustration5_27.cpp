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
// of A.
constexpr double EdgeX[] = {110, 160, 240, 290};
constexpr double CDepth = 170, DDepth = 30, OneX = 60, F1PastA = 30;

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
    P[O] = {(P[C].x + P[A].x) / 2, (P[A].y + P[C].y) / 2, (P[C].z + P[A].z) / 2};
    const double f1EndX = P[A].x + F1PastA;
    front.PointAtX(F1End, O, -1 / slopeACFront, f1EndX);
    P[F1End].y = P[O].y;
    const Pt point2 = Meet(plan.Stored(O), -1 / slopeACPlan, {0, P[B].y}, 0);
    P[Two] = Pt3{point2.x, P[B].y, P[O].z};
    front.PointAtX(B, Two, -1 / slopeACFront, P[B].x);
    front.PointAtX(D, C, front.Slope(B, A), P[D].x);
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
const PageDescription Page2Grey = {.height = PageBody,
                                   .colour = GreyText,
                                   .lines = Page2Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .heading = Page2Heading,
                                   .headingColour = BlueText,
                                   .setLines = Page2SetLines};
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
const PageDescription Page3Grey = {.height = PageBody,
                                   .colour = GreyText,
                                   .lines = Page3Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .runStyle = GreyRings,
                                   .setLines = Page3SetLines};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page4SetLines};
const PageDescription Page4Grey = {.height = PageBody,
                                   .colour = GreyText,
                                   .lines = Page4Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .setLines = Page4SetLines};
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
    Select(ThinPen(White));
    TempFilledRect(FaceCB, OnAxis(C), Pt{P[B].x, BoxTop});
    TempFilledRect(FaceBA, OnAxis(B), Pt{P[A].x, BoxTop});
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(LightGrey));
    for (int i : {C, B, A}) front.Line(OnAxis(i), Pt{P[i].x, BoxTop});
    front.Line(Pt{P[C].x, BoxTop}, Pt{P[A].x, BoxTop});
    front.Line(OnAxis(C), OnAxis(A));
    plan.Polygon({C, D, A, B});
    front.Line(DashedPen(Blue), OnAxis(D), Pt{P[D].x, BoxTop});
    front.ProjectionAxis(AxisY, AxisRight);
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{C, -19, -17, "C'"}, {B, -3, 3, "B'"}, {A, 10, -10, "A'"}, {D, 7, -17, "D'"}});
    front.Labels(21, Times, Italic,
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
    front.Labels(21, Times, Italic, {{A, 10, -5, "A''"}});
}

void FrontalAt45Degrees() {
    const Pt foot = front.Stored(One);
    front.Line(ThickPen(Magenta), One, A);
    MarkAt(plan, A);
    WhiteMark(front, One);
    Select(ThinPen(Black));
    front.Arc(foot, 20, 0, -1, FirstToFirst);
    front.Path({foot + Pt{18, -7}, foot + Pt{26, -45}, foot + Pt{5, -45}});
    Select(ColorBrush(White));
    front.Dots({foot + Pt{26, -57}});
    front.Labels(17, Times, Regular, {{One, 5, -62, "45"}});
    front.Labels(21, Times, Italic, {FreeLabel{OnAxis(C), 25, -105, "f''"}});
    front.Labels(16, Times, Regular, {{One, -11, -18, "1''"}});
    Text5_27Page2(1);
    Text5_27Page3(0);
}

void PlanOfFrontal() {
    plan.Line(ThickPen(Magenta), A, One);
    TwoViewLink(ThinPen(DarkGreen), plan, front, One);
    MarkAt(plan, One);
    MarkAt(front, One);
    plan.Labels(21, Times, Italic, {{One, 50, -24, "f'"}});
    plan.Labels(16, Times, Regular, {{One, -15, 3, "1'"}});
}

void FrontalTurnedAboutEdgeA() {
    Select(ThinPen(DarkGreen));
    plan.Arc(plan.Stored(A), FrontalTurnRadius(), 0, SlopeACPlan(), SecondToSecond);
    plan.Line(ThickPen(Red), A, OneTurned);
    RedMarkAt(plan, A);
    MarkAt(plan, C);
    WhiteMark(plan, OneTurned);
    MarkAt(plan, One);
    plan.LabelBar(OneTurned, -3, 10, 9);
    plan.Labels(16, Times, Regular, {{OneTurned, -3, 10, "1'"}});
}

void FrontOfTurnedPoint() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, OneTurned);
    WhiteMark(front, OneTurned);
    MarkAt(plan, OneTurned);
    front.LabelBar(OneTurned, 4, 20, 6);
    front.Labels(16, Times, Regular, {{OneTurned, 4, 7, "1''"}});
}

void TurnedFrontal() {
    front.Line(ThickPen(Red), OneTurned, A);
    WhiteMark(front, OneTurned);
    MarkAt(plan, OneTurned);
    front.LabelBar(OnAxis(C), 68, 83, -95);
    front.Labels(21, Times, Italic, {FreeLabel{OnAxis(C), 66, -95, "f''"}});
}

void FrontOfC() {
    RedMarkAt(front, C);
    front.Labels(21, Times, Italic, {{C, 5, -2, "C''"}});
}

void MidpointO() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, O);
    Select(ThinPen(Black));
    const Pt o = front.Stored(O);
    front.Path({o, o + Pt{-10, -20}, o + Pt{-33, -20}});
    // The equal-length ticks on A'C' either side of O'.
    for (double t : {0.25, 0.75}) {
        const Pt tick = PointAt(plan.Stored(C), plan.Stored(A), t);
        plan.Line(tick - Pt{5, 5}, tick + Pt{5, 5});
    }
    RedMarkAt(front, O);
    MarkAt(plan, O);
    front.Labels(20, Times, Italic, {{O, -32, -40, "O''"}});
    plan.Labels(20, Times, Italic, {{O, -28, -12, "O'"}});
    Text5_27Page3(1);
    Text5_27Page4(0);
}

void LinkOfO() {
    TwoViewLink(ThinPen(White), front, plan, O);
    plan.Line(ThinPen(LightGrey), plan.Stored(O), plan.Stored(O) - Pt{0, 51});
    front.Line(ThinPen(LightGrey), front.Stored(O), OnAxis(O));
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
    const double h1EndX = P[A].x - 10;
    const Pt h1End = {h1EndX, P[O].y - (h1EndX - P[O].x) / SlopeACPlan()};
    plan.RightAngleSign(WithDotMoved(RightAngleCornersAt(plan.Stored(O), SlopeACPlan(), 13), {0, 1}), 2);
    Select(ThickPen(Olive));
    const Pt h1FrontEnd = {P[A].x, P[O].z};
    front.Line(front.Stored(O), h1FrontEnd + Pt{40, 0});
    plan.Line(plan.Stored(O), h1End);
    RedMarkAt(front, O);
    MarkAt(plan, O);
    front.Labels(21, Times, Italic, {FreeLabel{h1FrontEnd, 25, -25, "h''"}});
    plan.Labels(21, Times, Italic, {FreeLabel{h1End, 5, -25, "h'"}});
    front.Labels(15, Times, Regular, {FreeLabel{h1FrontEnd, 36, -15, "1"}});
    plan.Labels(15, Times, Regular, {FreeLabel{h1End, 15, -15, "1"}});
}

void FrontalThroughO() {
    front.RightAngleSign(WithDotMoved(RightAngleCornersAt(front.Stored(O), SlopeACFront(), 13), {0, 1}), 2);
    Select(ThickPen(Teal));
    plan.Line(O, F1End);
    front.Line(O, F1End);
    RedMarkAt(front, O);
    MarkAt(plan, O);
    front.Labels(21, Times, Italic, {{F1End, -7, -32, "f''"}});
    plan.Labels(21, Times, Italic, {{F1End, -7, 2, "f'"}});
    front.Labels(15, Times, Regular, {{F1End, -1, -22, "1"}});
    plan.Labels(15, Times, Regular, {{F1End, -1, 12, "1"}});
}

void PlanOfSecondFrontal() {
    const Pt f2PlanEnd = {P[F1End].x, P[B].y};
    plan.Line(ThickPen(Teal), plan.Stored(B), f2PlanEnd);
    MarkAt(plan, B);
    plan.Labels(21, Times, Italic, {FreeLabel{f2PlanEnd, -20, -25, "f'"}});
    plan.Labels(15, Times, Regular, {FreeLabel{f2PlanEnd, -14, -15, "2"}});
}

void PlanOfPointTwo() {
    MarkAt(plan, Two);
    plan.Labels(16, Times, Regular, {{Two, 7, -17, "2'"}});
}

void FrontOfPointTwo() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, Two);
    MarkAt(front, Two);
    MarkAt(plan, Two);
    front.Labels(16, Times, Regular, {{Two, -2, -20, "2''"}});
}

void FrontOfSecondFrontal() {
    const Crossings ends = PointsAlong(front.Stored(Two), -1 / SlopeACFront(), 130);
    front.Line(ThickPen(Teal), ends.a, ends.b);
    MarkAt(front, Two);
    front.Labels(21, Times, Italic, {{F1End, 8, -62, "f''"}});
    front.Labels(15, Times, Regular, {{F1End, 15, -52, "2"}});
}

void FrontOfB() {
    MarkAt(front, B);
    front.Labels(21, Times, Italic, {{B, 6, -22, "B''"}});
}

void PlanOfD() {
    TwoViewLink(ThinPen(White), plan, front, Two);
    front.Line(ThinPen(LightGrey), front.Stored(Two), OnAxis(Two));
    plan.Line(ThinPen(LightGrey), OnAxis(Two) + Pt{0, 30}, Pt{P[Two].x, P[O].y});
    // What the erased link crossed: the axis beside it, f1' at its end, the red dot at 2' and the label of D' beside it.
    AxisAgainPastLink(Two);
    const Pt onF1{P[Two].x, P[O].y};
    Select(ThickPen(Teal));
    LineBetweenViews(MovedOnScreen(plan, {-1, 0}), onF1, MovedOnScreen(plan, {2, 0}), onF1);
    MarkAt(plan, Two);
    plan.Labels(21, Times, Italic, {{D, 7, -17, "D'"}});
}

void SidesCBAInFront() {
    front.Path(ThickPen(DarkBlue), {C, B, A});
    MarkAt(front, B);
    MarkAt(front, A);
    MarkAt(front, C);
}

void FrontOfDAndSideCD() {
    front.Line(DashedPen(Blue), C, D);
    MarkAt(front, D);
    MarkAt(front, C);
    MarkAt(plan, D);
    front.Labels(21, Times, Italic, {{D, 6, 3, "D''"}});
}

void SideDA() {
    front.Line(DashedPen(Blue), D, A);
    MarkAt(front, D);
    MarkAt(front, A);
    Text5_27Page4(0);
    Text5_27Page5();
}

void Answer() {
    ClearUpToPage(DrawingRight, 0);
    DrawParallelepiped();
    Select(DashedPen(Blue));
    front.Line(C, D);
    front.Line(D, A);
    Select(ThickPen(DarkBlue));
    front.Line(B, C);
    front.Line(B, A);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B, D, A});
    front.Dots({C, B, D, A});
    front.Labels(21, Times, Italic, {{A, 10, -5, "A''"}, {B, 5, -23, "B''"}, {C, 8, 0, "C''"}, {D, 6, 3, "D''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, SectionInPlan, FrontOfA, FrontalAt45Degrees, PlanOfFrontal, FrontalTurnedAboutEdgeA, FrontOfTurnedPoint, TurnedFrontal, FrontOfC, MidpointO, LinkOfO,
                              HorizontalThroughO, FrontalThroughO, PlanOfSecondFrontal, PlanOfPointTwo, FrontOfPointTwo, FrontOfSecondFrontal, FrontOfB, PlanOfD, SidesCBAInFront, FrontOfDAndSideCD,
                              SideDA, Answer};
// clang-format on

}  // namespace

void Illustration5_27() { RunStep(Steps); }

// Illustration 6.14: the points of line a equidistant from the intersecting
// lines m and n.  Such points fill the two bisector planes of the angles
// between m and n, perpendicular to their plane Σ.  A horizontal h of Σ
// gives a new frontal plane in which Σ projects to a line; a new horizontal
// plane parallel to that line shows the angle of m and n in true size.
// There the bisectors b1, b2 are the edge views of the bisector planes and
// meet a'2 in A'2 and B'2, which are carried back to both given views.
#include "chapters/ch06/ch06.h"

#include <utility>

namespace {

// Where the new axes' names stand.
constexpr AxisNamePlace AxisNames = {-2, 4, 19, 11, 12};

// ---------------------------------------------------------------- givens
// The ends of the given lines m, n and a (x, plan y, front z, in design
// units); n1 is given by its front, its plan lying on the line from n0'
// through the crossing P' of m and n; the axis X at AxisY, drawn to
// AxisRight.
constexpr Pt3 GivenM0 = {70, 275, 200};
constexpr Pt3 GivenM1 = {245, 440, 90};
constexpr Pt3 GivenN0 = {50, 365, 80};
constexpr Pt GivenN1Front = {290, 170};
constexpr Pt3 GivenA0 = {30, 410, 140};
constexpr Pt3 GivenA1 = {310, 295, 185};
constexpr double AxisY = 230;
constexpr double AxisRight = 360;
// The new axis X1, square to the horizontal h': through the point of h' at
// X1AtX, X1Before back and X1After on from it.
constexpr double X1AtX = 290;
constexpr double X1Before = 70;
constexpr double X1After = 190;
// The new axis X2, parallel to the edge view of the plane: through the
// point at X2AtX of the normal to it from n''1 (n0), X2Before back and
// X2After on from it.
constexpr double X2AtX = 530;
constexpr double X2Before = 190;
constexpr double X2After = 40;
// The bisectors in view 2: b1 through the middles of the points this far
// from P'2 on m'2 and n'2, b2 square to it, this far to either side of P'2.
constexpr double BisectorAidRadius = 110;
constexpr double B2HalfLength = 90;
// The column the second new view clears before it prints the third page in
// the second page's place: from its left and top to the bottom.
constexpr double ClearedColumnLeft = 395;
constexpr double ClearedColumnTop = 57;
constexpr double ClearedColumnBottom = 268;

// ---------------------------------------------------------- the points
// The ends of the given lines: m0, m1, n0, n1, a0, a1; the crossing P of m
// and n, the point 1 of n level with m1 (on the horizontal of the plane),
// the answers A and B on a; the ends of the bisectors b1, b2 (in view 2)
// and of the new axes, kept with the feet on them.
enum : int {
    M0,
    M1,
    N0,
    N1,
    A0,
    A1,
    P,
    P1,
    A,
    B,
    B1End1,
    B1End2,
    B2End1,
    B2End2,
    X1Start,
    X1End,
    X2Start,
    X2End,
    Count
};
PointTable<Count> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
// The two new systems: the lines' ends on the first new frontal plane
// (m''1, n''1, a''1) with their feet on the axis X1, and on the second new
// horizontal plane (m'2, n'2, a'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The sheet: links and labels between stored points.
const View sheet(DesignUnits);

// The slopes of h' (the links into view 1) and of the plane's edge view
// Σ''1 (into view 2).
double HPlanSlope() { return plan.Slope(M1, P1); }
double SigmaNewFrontSlope() { return newFront.Slope(M0, M1); }

// Every further point from the givens: P and n1's plan, the horizontal
// through m1 and its point 1 on n, X1 and view 1 (the plane as an edge),
// X2 and view 2 (the angle of m and n in true size), the bisectors there
// and their crossings A, B with a'2, carried back to every view.
void Construct() {
    Points[M0] = GivenM0;
    Points[M1] = GivenM1;
    Points[N0] = GivenN0;
    front.Set(N1, GivenN1Front);
    Points[A0] = GivenA0;
    Points[A1] = GivenA1;
    front.Set(P, Meet(front.Stored(M0), front.Slope(M0, M1), front.Stored(N0), front.Slope(N0, N1)));
    plan.Set(P, PointAtX(plan.Stored(M0), plan.Slope(M0, M1), Points[P].x));
    plan.Set(N1, PointAtX(plan.Stored(N0), plan.Slope(N0, P), Points[N1].x));
    front.Set(P1, PointAtY(front.Stored(N0), front.Slope(N0, N1), Points[M1].z));
    plan.Set(P1, PointAtX(plan.Stored(N0), plan.Slope(N0, N1), Points[P1].x));
    const double h = HPlanSlope();
    const Pt q1 = PointAtX(plan.Stored(M1), h, X1AtX);
    footOnX1.Set(X1Start, PointAlong(q1, -1 / h, X1Before, SmallerX));
    footOnX1.Set(X1End, PointAlong(q1, -1 / h, X1After, LargerX));
    for (int e : {M0, M1, N0, N1, A0, A1}) {
        footOnX1.Set(e, Meet(plan.Stored(e), h, footOnX1.Stored(X1Start), -1 / h));
        newFront.Set(e, PointAlong(footOnX1.Stored(e), h, AxisY - Points[e].z, LargerX));
    }
    const double sigma = SigmaNewFrontSlope();
    const Pt q2 = PointAtX(newFront.Stored(N0), -1 / sigma, X2AtX);
    footOnX2.Set(X2Start, PointAlong(q2, sigma, X2Before, SmallerX));
    footOnX2.Set(X2End, PointAlong(q2, sigma, X2After, LargerX));
    for (int e : {M0, M1, N0, N1, A0, A1}) {
        footOnX2.Set(e, Meet(newFront.Stored(e), -1 / sigma, footOnX2.Stored(X2End), sigma));
        newPlan.Set(e,
                    PointAlong(footOnX2.Stored(e), -1 / sigma, Distance(plan.Stored(e), footOnX1.Stored(e)), LargerX));
    }
    const double m2 = newPlan.Slope(M0, M1), n2 = newPlan.Slope(N0, N1);
    newPlan.Set(P, Meet(newPlan.Stored(M0), m2, newPlan.Stored(N0), n2));
    const Pt p2 = newPlan.Stored(P);
    const Pt u = PointAlong(p2, m2, BisectorAidRadius, SmallerX);
    const Pt uu = PointAlong(p2, m2, BisectorAidRadius, LargerX);
    const Pt v = PointAlong(p2, n2, BisectorAidRadius, SmallerX);
    const Pt vv = PointAlong(p2, n2, BisectorAidRadius, LargerX);
    newPlan.Set(B1End1, PointAt(u, v, 0.5));
    newPlan.Set(B1End2, PointAt(uu, vv, 0.5));
    const double b2 = -1 / newPlan.Slope(B1End1, B1End2);
    newPlan.Set(B2End1, PointAlong(p2, b2, B2HalfLength, SmallerX));
    newPlan.Set(B2End2, PointAlong(p2, b2, B2HalfLength, LargerX));
    const double aNewPlan = newPlan.Slope(A0, A1);
    newPlan.Set(A, Meet(newPlan.Stored(A0), aNewPlan, p2, newPlan.Slope(B1End1, B1End2)));
    newPlan.Set(B, Meet(newPlan.Stored(A0), aNewPlan, p2, newPlan.Slope(B2End1, B2End2)));
    const double aNewFront = newFront.Slope(A0, A1);
    const double aPlan = plan.Slope(A0, A1), aFront = front.Slope(A0, A1);
    for (int i : {A, B}) {
        newFront.Set(i, Meet(newPlan.Stored(i), -1 / sigma, newFront.Stored(A0), aNewFront));
        plan.Set(i, Meet(newFront.Stored(i), h, plan.Stored(A0), aPlan));
        front.Set(i, PointAtX(front.Stored(A0), aFront, Points[i].x));
    }
}

// ----------------------------------------------------------------- labels
// A name in Times italic and its subscript in Times normal, each at its own
// offset from p.
void Named(Pt p, const PointLabel& name, const PointLabel& sub) {
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic, {{p, name.dx, name.dy, name.text}});
    sheet.Labels(14, Times, Regular, {{p, sub.dx, sub.dy, sub.text}});
}

void LabelsOfMNAP() {
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic,
                 {{front.Stored(M0), -16, -18, "m''"},
                  {plan.Stored(M0), -15, 4, "m'"},
                  {front.Stored(N0), -22, -10, "n''"},
                  {plan.Stored(N0), -16, -10, "n'"},
                  {front.Stored(A0), -5, -20, "a''"},
                  {plan.Stored(A0), 5, -26, "a'"},
                  {front.Stored(P), -5, -23, "P''"},
                  {plan.Stored(P), -14, 4, "P'"}});
}
void PNewPlanLabel() { Named(newPlan.Stored(P), {0, 4, "P'"}, {9, 14, "2"}); }
void LabelsOfView2MN() {
    Named(newPlan.Stored(M0), {-2, 10, "m'"}, {12, 20, "2"});
    Named(newPlan.Stored(N0), {-10, 4, "n'"}, {1, 14, "2"});
    PNewPlanLabel();
}
void ANewFrontLineLabel() { Named(newFront.Stored(A1), {5, 3, "a''"}, {15, 13, "1"}); }
void ANewPlanLineLabel() { Named(newPlan.Stored(A1), {5, 4, "a'"}, {15, 14, "2"}); }

// The given lines in both views.
void GivenLines() {
    for (const auto& [from, to] : {std::pair{M0, M1}, std::pair{N0, N1}, std::pair{A0, A1}}) {
        front.Line(ThickPen(DarkBlue), from, to);
        plan.Line(ThickPen(DarkBlue), from, to);
    }
}
// The picture ViewsRedrawn draws twice: the axes, the given lines, the edge view
// of Σ, m'2 and n'2 (and, with `withA`, a''1 and a'2), P in three views and
// every label; with a''1 and a'2 the second time.
void ViewsPicture(bool withA) {
    sheet.ProjectionAxis(AxisY, AxisRight);
    footOnX1.Line(ThinPen(Black), X1Start, X1End);
    footOnX2.Line(ThinPen(Black), X2Start, X2End);
    front.Line(ThickPen(DarkBlue), M0, M1);
    plan.Line(ThickPen(DarkBlue), M0, M1);
    front.Line(ThickPen(DarkBlue), N0, N1);
    plan.Line(ThickPen(DarkBlue), N0, N1);
    newFront.Line(ThickPen(DarkBlue), M0, N0);
    newPlan.Line(ThickPen(DarkBlue), M0, M1);
    newPlan.Line(ThickPen(DarkBlue), N0, N1);
    front.Line(ThickPen(DarkBlue), A0, A1);
    plan.Line(ThickPen(DarkBlue), A0, A1);
    if (withA) {
        newFront.Line(ThickPen(DarkBlue), A0, A1);
        newPlan.Line(ThickPen(DarkBlue), A0, A1);
    }
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P), plan.Stored(P), newPlan.Stored(P)}, 3);
    LabelsOfMNAP();
    AxisName(sheet, footOnX1.Stored(X1Start), "1", AxisNames);
    AxisName(sheet, footOnX2.Stored(X2End), "2", AxisNames);
    LabelsOfView2MN();
    if (withA) {
        ANewFrontLineLabel();
        ANewPlanLineLabel();
    }
}

// ------------------------------------------------------------ the pages

// The task: the heading in blue, the lines in black with the names in
// italic, a rule under them; the solution's words, names and signs set into
// its lines.  A name follows the ink of the word before it with a word
// space (5 units where the line has single blanks, 8 where it has two), a
// comma or a bracket touches what it follows.
constexpr Banded LetterHeight = FixedHeight(23);
constexpr SetFont Letter = {LetterHeight, Times, Italic};
constexpr SetFont Sign = {LetterHeight, Symbol, Regular};
const SetLine Page1Set[] = {
    {465,
     10,
     BlackText,
     {{RunFont::Body, 0, "Найти  точки  прямой"}, {Letter, 8, "a", -2}, {RunFont::Body, 1, ",  равноудалённые"}}},
    {400, 30, BlackText, {{RunFont::Body, 0, "от  двух  пересекающихся  прямых"}, {Letter, 8, "m,  n.", -2}}},
};

const TextLine Page2Lines[] = {
    {398, 80, "няют две плоскости, проходящие через биссектри-"},
    {398, 140, "биссекторными плоскостями определит иско-"},
    {398, 160, "мые равноудалённые точки прямой."},
};
const SetLine Page2Set[] = {
    {420,
     60,
     BlackText,
     {{RunFont::Body, 0, "Точки, равноудалённые от"}, {Letter, 5, "m,  n", -2}, {RunFont::Body, 5, "запол-"}}},
    {398,
     100,
     BlackText,
     {{RunFont::Body, 0, "сы углов между"},
      {Letter, 5, "m", -2},
      {RunFont::Body, 5, "и"},
      {Letter, 5, "n", -2},
      {RunFont::Body, 5, "перпендикулярно"}}},
    {398,
     120,
     BlackText,
     {{RunFont::Body, 0, "пл."},
      {Sign, 5, "S", -2},
      {Letter, 1, "(m, n).", -2},
      {RunFont::Body, 5, "Встреча прямой"},
      {Letter, 5, "a", -2},
      {RunFont::Body, 5, "с указанными"}}},
};

// The third page, its first line at design y `First`: 185 where
// PlanOfTheSolution prints it, under the second page; 60 where the second new view, whose
// lines and links fill its first place, moves it into the second page's
// place.
template <int First>
const TextLine Page3LinesFrom[] = {
    {398, First + 20, "биссекторные  плоскости  займут  проеци-"},
    {398, First + 40, "рующее  положение,  и  легко  найти  точки"},
};
template <int First>
const SetLine Page3SetFrom[] = {
    {420,
     First,
     BlackText,
     {{RunFont::Body, 0, "Переводим пл."}, {Sign, 5, "S", -2}, {RunFont::Body, 8, "в  положение  уровня,  тогда"}}},
    {398, First + 60, BlackText, {{RunFont::Body, 0, "их  встречи  с  прямой"}, {Letter, 8, "a.", -2}}},
};
constexpr int Page3Top = 185;
constexpr int Page3TopInPage2sPlace = 60;

const TextLine Page1Heading[] = {{400, 10, "Задача:"}};
const PageDescription Page1 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {400, 55, ThinPen(DarkBlue)},
                               .setLines = Page1Set};
const PageDescription Page2 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Set};
const PageDescription Page3 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page3LinesFrom<Page3Top>,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetFrom<Page3Top>};
const PageDescription Page3InPage2sPlace = {.height = Body6_14,
                                            .colour = BlackText,
                                            .lines = Page3LinesFrom<Page3TopInPage2sPlace>,
                                            .setsTextFontHeight = true,
                                            .setLines = Page3SetFrom<Page3TopInPage2sPlace>};
MORLIN_PAGE("6.14", Page1);
MORLIN_PAGE("6.14", Page2);
MORLIN_PAGE("6.14", Page3);
MORLIN_PAGE("6.14", Page3InPage2sPlace);

}  // namespace

void Text6_14Page1() { PrintPage(Page1); }
void Text6_14Page2() { PrintPage(Page2); }
void Text6_14Page3() { PrintPage(Page3); }

namespace {

void GivenLinesAndLineA() {
    SetCaption("    6.14  Равноудалённая точка относительно двух пересекающихся прямых");
    Construct();
    GivenLines();
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P), plan.Stored(P)}, 3);
    LabelsOfMNAP();
    Text6_14Page1();
}

void AxisAndMethod() {
    sheet.ProjectionAxis(AxisY, AxisRight);
    Text6_14Page2();
}

void PlanOfTheSolution() { Text6_14Page3(); }

void HorizontalOfThePlane() {
    front.Line(ThinPen(Red), M1, P1);
    plan.Line(ThinPen(Red), M1, P1);
    sheet.Line(LinkPen, front.Stored(P1), plan.Stored(P1));
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P1), plan.Stored(P1)}, 3);
    SelectTextColour(BlackText);
    sheet.Labels(16, Times, Regular, {{front.Stored(P1), 4, -17, "1''"}, {plan.Stored(P1), 6, -18, "1'"}});
}

void FirstNewAxis() {
    footOnX1.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    AxisName(sheet, footOnX1.Stored(X1Start), "1", AxisNames);
}

void NewFrontalViews() {
    for (int e : {M0, M1, N0, N1}) sheet.Path(LinkPen, {front.Stored(e), plan.Stored(e), newFront.Stored(e)});
    newFront.Line(ThickPen(DarkBlue), M0, N0);
}

void SecondNewAxis() {
    footOnX2.Line(ThinPen(Black), X2Start, X2End);
    SelectTextColour(BlackText);
    AxisName(sheet, footOnX2.Stored(X2End), "2", AxisNames);
}

void NewPlanViews() {
    // The second new view fills the third page's place with its lines and
    // links: the page, which explains this very step, moves up into the
    // second page's place, under the task's rule, where the view leaves the
    // column free.  The second page comes back with the next step's picture.
    WhiteToRightEdge(ClearedColumnLeft, ClearedColumnTop, ClearedColumnBottom);
    for (int e : {M0, M1, N0, N1}) sheet.Path(LinkPen, {newFront.Stored(e), footOnX2.Stored(e), newPlan.Stored(e)});
    newPlan.Line(ThickPen(DarkBlue), M0, M1);
    newPlan.Line(ThickPen(DarkBlue), N0, N1);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P}, 3);
    SelectTextColour(BlackText);
    LabelsOfView2MN();
    PrintPage(Page3InPage2sPlace);
}

void ViewsRedrawn() {
    ClearScreen();
    ViewsPicture(StepRepeat() > 0);
    Text6_14Page1();
    Text6_14Page2();
}

void LineAInNewFront() {
    sheet.Path(LinkPen, {front.Stored(A0), plan.Stored(A0), newFront.Stored(A0)});
    sheet.Path(LinkPen, {front.Stored(A1), plan.Stored(A1), newFront.Stored(A1)});
    newFront.Line(ThickPen(DarkBlue), A0, A1);
    SelectTextColour(BlackText);
    ANewFrontLineLabel();
}

void LineAInNewPlan() {
    sheet.Path(LinkPen, {newFront.Stored(A0), footOnX2.Stored(A0), newPlan.Stored(A0)});
    sheet.Path(LinkPen, {newFront.Stored(A1), footOnX2.Stored(A1), newPlan.Stored(A1)});
    newPlan.Line(ThickPen(DarkBlue), A0, A1);
    SelectTextColour(BlackText);
    ANewPlanLineLabel();
}

void Bisectors() {
    newPlan.Line(ThickPen(Red), B1End1, B1End2);
    newPlan.Line(ThickPen(Red), B2End1, B2End2);
    // The label's place under P'2 is cleared of the bisectors and the
    // label written again.
    sheet.WhiteBox(newPlan.Stored(P), {0, 4, 20, 27});
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P}, 3);
    SelectTextColour(BlackText);
    PNewPlanLabel();
}

void PointsInNewPlan() {
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {A, B}, 3);
    SelectTextColour(BlackText);
    Named(newPlan.Stored(A), {-15, -26, "A'"}, {-5, -16, "2"});
    Named(newPlan.Stored(B), {1, -22, "B'"}, {11, -12, "2"});
}

void PointsInNewFront() {
    sheet.Line(LinkPen, newPlan.Stored(A), newFront.Stored(A));
    sheet.Line(LinkPen, newPlan.Stored(B), newFront.Stored(B));
    sheet.Dots(ThinPen(Red), ColorBrush(White),
               {newFront.Stored(A), newFront.Stored(B), newPlan.Stored(A), newPlan.Stored(B)}, 3);
    SelectTextColour(BlackText);
    Named(newFront.Stored(A), {4, 1, "A''"}, {14, 10, "1"});
    Named(newFront.Stored(B), {4, 1, "B''"}, {14, 10, "1"});
}

const TableLabel AnswerNamesInPlanNames[] = {{A, -6, 4, "A'"}, {B, -5, 4, "B'"}};
// The names of the answers in the plan and in the front.
void AnswerNamesInPlan() {
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, AnswerNamesInPlanNames);
}
const TableLabel AnswerNamesInFrontNames[] = {{A, -4, -21, "A''"}, {B, 6, 5, "B''"}};
void AnswerNamesInFront() {
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, AnswerNamesInFrontNames);
}

void PointsInPlan() {
    sheet.Line(LinkPen, newFront.Stored(A), plan.Stored(A));
    sheet.Line(LinkPen, newFront.Stored(B), plan.Stored(B));
    sheet.Dots(ThinPen(Red), ColorBrush(White),
               {plan.Stored(A), plan.Stored(B), newFront.Stored(A), newFront.Stored(B)}, 3);
    AnswerNamesInPlan();
}

void PointsInFront() {
    sheet.Line(LinkPen, plan.Stored(A), front.Stored(A));
    sheet.Line(LinkPen, plan.Stored(B), front.Stored(B));
    sheet.Dots(ThinPen(Red), ColorBrush(White), {plan.Stored(A), plan.Stored(B), front.Stored(A), front.Stored(B)}, 3);
    AnswerNamesInFront();
}

void Answer() {
    ClearScreen();
    GivenLines();
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P), plan.Stored(P)}, 3);
    sheet.Dots(ThinPen(Red), ColorBrush(White), {plan.Stored(A), plan.Stored(B), front.Stored(A), front.Stored(B)}, 3);
    LabelsOfMNAP();
    AnswerNamesInPlan();
    AnswerNamesInFront();
    Text6_14Page1();
    Text6_14Page2();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenLinesAndLineA, AxisAndMethod, PlanOfTheSolution, HorizontalOfThePlane, FirstNewAxis, NewFrontalViews, SecondNewAxis, NewPlanViews, ViewsRedrawn, LineAInNewFront, LineAInNewPlan, ViewsRedrawn, Bisectors, PointsInNewPlan,
    PointsInNewFront, PointsInPlan, PointsInFront, Answer,
};
// clang-format on

}  // namespace

void Illustration6_14() { RunStep(Steps); }

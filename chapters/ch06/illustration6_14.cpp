// Illustration 6.14: the points of line a equidistant from the intersecting
// lines m and n.  Such points fill the two bisector planes of the angles
// between m and n, perpendicular to their plane Σ.  A horizontal h of Σ
// gives a new frontal plane in which Σ projects to a line; a new horizontal
// plane parallel to that line shows the angle of m and n in true size.
// There the bisectors b1, b2 are the edge views of the bisector planes and
// meet a'2 in A'2 and B'2, which are carried back to both given views.
#include "chapters/ch06/ch06.h"

namespace {

// Where the new axes' names stand.
constexpr AxisNamePlace AxisNames = {-2, 4, 19, 11, 12};

// The ends of the given lines: m0, m1, n0, n1, a0, a1; then the crossing P
// of m and n, the point 1 of n level with m1 (on the horizontal of the
// plane), and the answers A and B on a.
enum { M0, M1, N0, N1, A0, A1, Ends, P = Ends, P1, A, B, Count };

// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);
// The ends in space, seen through the plan and the front (n1' is computed).
PointTable<Count> Points{{70, 275, 200}, {245, 440, 90}, {50, 365, 80}, {290, 0, 170}, {30, 410, 140}, {310, 295, 185}};
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);

double AxisY, SlopeHPlan, SlopeSigmaNewFront;
// The two new systems: the lines' ends on the first new frontal plane
// (m''1, n''1, a''1) with their feet on the axis X1, and on the second new
// horizontal plane (m'2, n'2, a'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
Pt X1Start, X1End, X2Start, X2End, BisectorB1End1, BisectorB1End2, BisectorB2End1, BisectorB2End2;

// ----------------------------------------------------------------- labels
// A name in Times italic and its subscript in Times normal, each at its own
// offset from p.
void Named(Pt p, const PointLabel& name, const PointLabel& sub) {
    Views.Labels(19, Times, Italic, {{p, name.dx, name.dy, name.text}});
    Views.Labels(14, Times, Regular, {{p, sub.dx, sub.dy, sub.text}});
}

void LabelsOfMNAP() {
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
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
void Given() {
    for (int e : {M0, N0, A0}) {
        front.Line(ThickPen(DarkBlue), e, e + 1);
        plan.Line(ThickPen(DarkBlue), e, e + 1);
    }
}
// The picture ViewsRedrawn draws twice: the axes, the given lines, the edge view
// of Σ, m'2 and n'2 (and, with `withA`, a''1 and a'2), P in three views and
// every label; with a''1 and a'2 the second time.
void ViewsPicture(bool withA) {
    Views.ProjectionAxis(AxisY, 360);
    Views.Line(ThinPen(Black), X1Start, X1End);
    Views.Line(ThinPen(Black), X2Start, X2End);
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
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P), plan.Stored(P), newPlan.Stored(P)}, 3);
    LabelsOfMNAP();
    AxisName(Views, X1Start, "1", AxisNames);
    AxisName(Views, X2End, "2", AxisNames);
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
constexpr SetFont Letter = {LetterHeight, Times, Italic}, Sign = {LetterHeight, Symbol, Regular};
const SetLine Page1Set[] = {
    {465,
     465,
     10,
     BlackText,
     {{RunFont::Body, 0, "Найти  точки  прямой"}, {Letter, 8, "a", -2}, {RunFont::Body, 1, ",  равноудалённые"}}},
    {400, 400, 30, BlackText, {{RunFont::Body, 0, "от  двух  пересекающихся  прямых"}, {Letter, 8, "m,  n.", -2}}},
};

const TextLine Page2Lines[] = {
    {398, 80, "няют две плоскости, проходящие через биссектри-"},
    {398, 140, "биссекторными плоскостями определит иско-"},
    {398, 160, "мые равноудалённые точки прямой."},
};
const SetLine Page2Set[] = {
    {420,
     420,
     60,
     BlackText,
     {{RunFont::Body, 0, "Точки, равноудалённые от"}, {Letter, 5, "m,  n", -2}, {RunFont::Body, 5, "запол-"}}},
    {398,
     398,
     100,
     BlackText,
     {{RunFont::Body, 0, "сы углов между"},
      {Letter, 5, "m", -2},
      {RunFont::Body, 5, "и"},
      {Letter, 5, "n", -2},
      {RunFont::Body, 5, "перпендикулярно"}}},
    {398,
     398,
     120,
     BlackText,
     {{RunFont::Body, 0, "пл."},
      {Sign, 5, "S", -2},
      {Letter, 1, "(m, n).", -2},
      {RunFont::Body, 5, "Встреча прямой"},
      {Letter, 5, "a", -2},
      {RunFont::Body, 5, "с указанными"}}},
};

// The third page, its first line at design y `First`: 185 where step 2
// prints it, under the second page; 60 where the second new view, whose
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
     420,
     First,
     BlackText,
     {{RunFont::Body, 0, "Переводим пл."}, {Sign, 5, "S", -2}, {RunFont::Body, 8, "в  положение  уровня,  тогда"}}},
    {398, 398, First + 60, BlackText, {{RunFont::Body, 0, "их  встречи  с  прямой"}, {Letter, 8, "a.", -2}}},
};
constexpr int Page3Top = 185, Page3TopInPage2sPlace = 60;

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
    AxisY = 230;
    // m1 stands 130 + 10 units above the axis.
    Points[M1].z = AxisY - 130 - 10;
    front.Set(P, Meet(front.Stored(M0), front.Slope(M0, M1), front.Stored(N0), front.Slope(N0, N1)));
    plan.Set(P, {Points[P].x, Points[M0].y + (Points[P].x - Points[M0].x) * plan.Slope(M0, M1)});
    Points[N1].y = Points[N0].y + (Points[N1].x - Points[N0].x) * Slope(plan.Stored(N0), plan.Stored(P));
    Given();
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P), plan.Stored(P)}, 3);
    LabelsOfMNAP();
    Text6_14Page1();
}

void AxisAndMethod() {
    Views.ProjectionAxis(AxisY, 360);
    Text6_14Page2();
}

void PlanOfTheSolution() { Text6_14Page3(); }

void HorizontalOfThePlane() {
    front.Set(P1, {Points[N0].x + (Points[M1].z - Points[N0].z) / front.Slope(N0, N1), Points[M1].z});
    plan.Set(P1, {Points[P1].x, Points[N0].y + (Points[P1].x - Points[N0].x) * plan.Slope(N0, N1)});
    front.Line(ThinPen(Red), M1, P1);
    plan.Line(ThinPen(Red), M1, P1);
    Views.Line(LinkPen, front.Stored(P1), plan.Stored(P1));
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P1), plan.Stored(P1)}, 3);
    SelectTextColour(BlackText);
    Views.Labels(16, Times, Regular, {{front.Stored(P1), 4, -17, "1''"}, {plan.Stored(P1), 6, -18, "1'"}});
}

void FirstNewAxis() {
    SlopeHPlan = Slope(plan.Stored(M1), plan.Stored(P1));
    const Pt q = PointAtX(plan.Stored(M1), SlopeHPlan, 290);
    X1Start = LineCircleCrossing(q, 70, q, -1 / SlopeHPlan, false);
    X1End = LineCircleCrossing(q, 190, q, -1 / SlopeHPlan, true);
    Views.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    AxisName(Views, X1Start, "1", AxisNames);
}

void NewFrontalViews() {
    for (int e = 0; e < Ends; ++e) {
        footOnX1.Set(e, Meet(plan.Stored(e), SlopeHPlan, X1Start, -1 / SlopeHPlan));
        newFront.Set(e,
                     LineCircleCrossing(footOnX1.Stored(e), AxisY - Points[e].z, footOnX1.Stored(e), SlopeHPlan, true));
    }
    for (int e : {M0, M1, N0, N1}) Views.Path(LinkPen, {front.Stored(e), plan.Stored(e), newFront.Stored(e)});
    newFront.Line(ThickPen(DarkBlue), M0, N0);
}

void SecondNewAxis() {
    SlopeSigmaNewFront = Slope(newFront.Stored(M0), newFront.Stored(M1));
    const Pt q = PointAtX(newFront.Stored(N0), -1 / SlopeSigmaNewFront, 530);
    X2Start = LineCircleCrossing(q, 190, q, SlopeSigmaNewFront, false);
    X2End = LineCircleCrossing(q, 40, q, SlopeSigmaNewFront, true);
    Views.Line(ThinPen(Black), X2Start, X2End);
    SelectTextColour(BlackText);
    AxisName(Views, X2End, "2", AxisNames);
}

void NewPlanViews() {
    // The second new view fills the third page's place with its lines and
    // links: the page, which explains this very step, moves up into the
    // second page's place, under the task's rule, where the view leaves the
    // column free.  The second page comes back with the next step's picture.
    WhiteToRightEdge(395, 57, 268);
    for (int e = 0; e < Ends; ++e) {
        footOnX2.Set(e, Meet(newFront.Stored(e), -1 / SlopeSigmaNewFront, X2End, SlopeSigmaNewFront));
        newPlan.Set(e, LineCircleCrossing(footOnX2.Stored(e), Distance(plan.Stored(e), footOnX1.Stored(e)),
                                          footOnX2.Stored(e), -1 / SlopeSigmaNewFront, true));
    }
    newPlan.Set(P, Meet(newPlan.Stored(M0), Slope(newPlan.Stored(M0), newPlan.Stored(M1)), newPlan.Stored(N0),
                        Slope(newPlan.Stored(N0), newPlan.Stored(N1))));
    for (int e : {M0, M1, N0, N1}) Views.Path(LinkPen, {newFront.Stored(e), footOnX2.Stored(e), newPlan.Stored(e)});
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
    Views.Path(LinkPen, {front.Stored(A0), plan.Stored(A0), newFront.Stored(A0)});
    Views.Path(LinkPen, {front.Stored(A1), plan.Stored(A1), newFront.Stored(A1)});
    newFront.Line(ThickPen(DarkBlue), A0, A1);
    SelectTextColour(BlackText);
    ANewFrontLineLabel();
}

void LineAInNewPlan() {
    Views.Path(LinkPen, {newFront.Stored(A0), footOnX2.Stored(A0), newPlan.Stored(A0)});
    Views.Path(LinkPen, {newFront.Stored(A1), footOnX2.Stored(A1), newPlan.Stored(A1)});
    newPlan.Line(ThickPen(DarkBlue), A0, A1);
    SelectTextColour(BlackText);
    ANewPlanLineLabel();
}

void Bisectors() {
    const double slopeMNewPlan = Slope(newPlan.Stored(M0), newPlan.Stored(M1)),
                 slopeNNewPlan = Slope(newPlan.Stored(N0), newPlan.Stored(N1));
    const double r = 110;
    const Pt u = LineCircleCrossing(newPlan.Stored(P), r, newPlan.Stored(P), slopeMNewPlan, false),
             uu = LineCircleCrossing(newPlan.Stored(P), r, newPlan.Stored(P), slopeMNewPlan, true);
    const Pt v = LineCircleCrossing(newPlan.Stored(P), r, newPlan.Stored(P), slopeNNewPlan, false),
             vv = LineCircleCrossing(newPlan.Stored(P), r, newPlan.Stored(P), slopeNNewPlan, true);
    BisectorB1End1 = PointAt(u, v, 0.5);
    BisectorB1End2 = PointAt(uu, vv, 0.5);
    const double slopeB2NewPlan = -1 / Slope(BisectorB1End1, BisectorB1End2);
    BisectorB2End1 = LineCircleCrossing(newPlan.Stored(P), 90, newPlan.Stored(P), slopeB2NewPlan, false);
    BisectorB2End2 = LineCircleCrossing(newPlan.Stored(P), 90, newPlan.Stored(P), slopeB2NewPlan, true);
    Views.Line(ThickPen(Red), BisectorB1End1, BisectorB1End2);
    Views.Line(ThickPen(Red), BisectorB2End1, BisectorB2End2);
    // The label's place under P'2 is cleared of the bisectors and the
    // label written again.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Views.RectangleAbout(newPlan.Stored(P), 0, 4, 20, 27);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P}, 3);
    SelectTextColour(BlackText);
    PNewPlanLabel();
}

void PointsInNewPlan() {
    const double slopeANewPlan = Slope(newPlan.Stored(A0), newPlan.Stored(A1));
    newPlan.Set(A, Meet(newPlan.Stored(A0), slopeANewPlan, newPlan.Stored(P), Slope(BisectorB1End1, BisectorB1End2)));
    newPlan.Set(B, Meet(newPlan.Stored(A0), slopeANewPlan, newPlan.Stored(P), Slope(BisectorB2End1, BisectorB2End2)));
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {A, B}, 3);
    SelectTextColour(BlackText);
    Named(newPlan.Stored(A), {-15, -26, "A'"}, {-5, -16, "2"});
    Named(newPlan.Stored(B), {1, -22, "B'"}, {11, -12, "2"});
}

void PointsInNewFront() {
    const double slopeANewFront = Slope(newFront.Stored(A0), newFront.Stored(A1));
    newFront.Set(A, Meet(newPlan.Stored(A), -1 / SlopeSigmaNewFront, newFront.Stored(A0), slopeANewFront));
    newFront.Set(B, Meet(newPlan.Stored(B), -1 / SlopeSigmaNewFront, newFront.Stored(A0), slopeANewFront));
    Views.Line(LinkPen, newPlan.Stored(A), newFront.Stored(A));
    Views.Line(LinkPen, newPlan.Stored(B), newFront.Stored(B));
    Views.Dots(ThinPen(Red), ColorBrush(White),
               {newFront.Stored(A), newFront.Stored(B), newPlan.Stored(A), newPlan.Stored(B)}, 3);
    SelectTextColour(BlackText);
    Named(newFront.Stored(A), {4, 1, "A''"}, {14, 10, "1"});
    Named(newFront.Stored(B), {4, 1, "B''"}, {14, 10, "1"});
}

void PointsInPlan() {
    const double slopeAPlan = plan.Slope(A0, A1), slopeAFront = front.Slope(A0, A1);
    plan.Set(A, Meet(newFront.Stored(A), SlopeHPlan, plan.Stored(A0), slopeAPlan));
    plan.Set(B, Meet(newFront.Stored(B), SlopeHPlan, plan.Stored(A0), slopeAPlan));
    front.Set(A, {Points[A].x, Points[A0].z + (Points[A].x - Points[A0].x) * slopeAFront});
    front.Set(B, {Points[B].x, Points[A0].z + (Points[B].x - Points[A0].x) * slopeAFront});
    Views.Line(LinkPen, newFront.Stored(A), plan.Stored(A));
    Views.Line(LinkPen, newFront.Stored(B), plan.Stored(B));
    Views.Dots(ThinPen(Red), ColorBrush(White),
               {plan.Stored(A), plan.Stored(B), newFront.Stored(A), newFront.Stored(B)}, 3);
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{A, -6, 4, "A'"}});
    plan.Labels(19, Times, Italic, {{B, -5, 4, "B'"}});
}

void PointsInFront() {
    Views.Line(LinkPen, plan.Stored(A), front.Stored(A));
    Views.Line(LinkPen, plan.Stored(B), front.Stored(B));
    Views.Dots(ThinPen(Red), ColorBrush(White), {plan.Stored(A), plan.Stored(B), front.Stored(A), front.Stored(B)}, 3);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{A, -4, -21, "A''"}});
    front.Labels(19, Times, Italic, {{B, 6, 5, "B''"}});
}

void Answer() {
    ClearScreen();
    Given();
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(P), plan.Stored(P)}, 3);
    Views.Dots(ThinPen(Red), ColorBrush(White), {plan.Stored(A), plan.Stored(B), front.Stored(A), front.Stored(B)}, 3);
    LabelsOfMNAP();
    plan.Labels(19, Times, Italic, {{A, -6, 4, "A'"}});
    plan.Labels(19, Times, Italic, {{B, -5, 4, "B'"}});
    front.Labels(19, Times, Italic, {{A, -4, -21, "A''"}});
    front.Labels(19, Times, Italic, {{B, 6, 5, "B''"}});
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

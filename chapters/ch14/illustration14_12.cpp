// Problem 14.12: the centre of a sphere of radius R touching three lines, a
// frontal f and two parallel horizontals h1 and h2 (h2 in the horizontal
// plane).  Each line is the axis of a cylinder of radius R; the centres are
// their common points.  A new frontal plane (X1 perpendicular to h1') makes
// h1 and h2 projecting: their cylinders are circles meeting in a and b, the
// common generators; a new horizontal plane (X2 perpendicular to f'') makes
// f projecting, and a meets its circle in O1 and O2 (b misses it).  Design
// units: an entry keeps x, the horizontal or auxiliary view's y and the
// frontal view's (z).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The given f, h1 and h2 by their ends; in the first new view h̄2 and h̄1 with
// the ends of X1 and h1's foot on it, b̄ and ā where the circles meet, and
// their feet on the line through h̄2 along X1; the ends of b and a in plan
// and front; in the second new view the point of f'' through which X2 runs,
// the ends of X2 and f̄', the ends of b'' and a'' carried to X2 and the ends
// of b and a there, O1 and O2 and the ends drawn of a and b; the leader of
// R; O1 and O2 in plan and front.
// clang-format off
enum Point : int { FStart, FEnd, H1Start, H1End, H2Start, H2End, H2New, X1Start, X1End, H1OnX1, H1New, BNew, ANew, BStart,
             BEnd, AStart, AEnd, BFoot, AFoot, FOnX2, X2Start, X2End, FNew, BStartOnX2, BEndOnX2,
             AStartOnX2, AEndOnX2, BStartNew, BEndNew, AStartNew, AEndNew, RArrowTip, RLeaderBend,
             O1New, O2New, ANewEnd, BNewEnd, O1, O2, PointCount };
// clang-format on
PointTable<PointCount> P;

// The axis X (design y).
constexpr double AxisY = 290;

// The design units per unit of the construction; R, the sphere and the
// cylinders about the three lines.
constexpr double Unit = 1.4, R = 40 * Unit;
// The givens in units of the construction: f from FStart rising to FEnd;
// h1 and h2 parallel in the plan, h2 in the horizontal plane (on the axis
// X), H2Length its run along x.
constexpr double FStartX = 95, H2Length = 80 * Unit;
constexpr Pt3 FStart0 = {FStartX, AxisY + 70 * Unit, AxisY - 45 * Unit};
constexpr Pt3 FEnd0 = {FStartX + 40 * Unit, FStart0.y, AxisY - 80 * Unit};
constexpr Pt3 H1Start0 = {FStartX + 30 * Unit, AxisY + 30 * Unit, AxisY - 30 * Unit};
constexpr Pt3 H1End0 = {H1Start0.x + 70 * Unit, AxisY + 55 * Unit, H1Start0.z};
constexpr Pt3 H2Start0 = {FStartX + 55 * Unit, AxisY + 90 * Unit, AxisY};
// The figure's choices: X1 through h2's new view, X1Beyond along x past
// h2's end, X1HalfLength either side; R's leader at RLeaderAngle degrees,
// its bend RLeaderOverhang beyond the circle and its shelf RShelf long;
// a' and b' drawn within h2's run, their ends inset from its ends; X2
// X2Beyond along f'' past its end, from X2Before before it to X2After
// after; the new a drawn a fifth (AReach) of its length past O1 and b one
// and a half (BReach) past its start; a'' drawn AOverO1 past O1''.
constexpr double X1Beyond = 80 * Unit, X1HalfLength = 140;
constexpr double RLeaderAngle = 50, RLeaderOverhang = 20, RShelf = 25;
constexpr double BStartInset = 15, BEndInset = 5, AStartInset = 40, AEndInset = 15;
constexpr double X2Beyond = 60, X2Before = 120, X2After = 185;
constexpr double AReach = 0.2, BReach = 1.5, AOverO1 = 15;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{405, 20, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {471, 20, BlackText, {{RunFont::Body, 0, "Найти центр сферы радиуса"},
                          WithinBlanks(RunFont::Italic, " R", 0, GivenBlue), {RunFont::Body, 0.5, ","}}},
    {405, 40, BlackText, {{RunFont::Body, 0, "касающейся трёх заданных прямых."}}},
    {425, 60, BlackText, {{RunFont::Body, 0, "Сколько решений может иметь задача?"}}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.space = RunSpace::OneBlank};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(405, 85),
                               .runStyle = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.12", Page1);

const TextLine Page2Lines[] = {
    {420, 90, "Заданные прямые можно принять за оси"},
    {405, 110, "цилиндров вращения радиуса R. Общие"},
    {405, 130, "точки этих цилиндров — центры сфер,"},
    {405, 150, "касающихся заданных прямых."},
};
const PageDescription Page2 = {PageBody, BlackText, Page2Lines};
MORLIN_PAGE("14.12", Page2);

const TextLine Page3Number[] = {{412, 180, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {435, 180, BlackText, {{RunFont::Body, 0, "Заменой плоскостей проекций переведём"}}},
    {435, 200, BlackText, {{RunFont::Body, 0, "горизонтали"}, WithinBlanks(RunFont::Italic, " h"),
                           {RunFont::Index, 0.5, "1", 10}, {RunFont::Italic, 0.5, ", h"},
                           {RunFont::Index, 0.5, "2", 10}, WithinBlanks(RunFont::Body, " в проецирующее")}},
    {435, 220, BlackText, {{RunFont::Body, 0, "положение; соответствующие цилиндры"}}},
    {435, 240, BlackText, {{RunFont::Body, 0, "пересекутся по прямым образующим"},
                           WithinBlanks(RunFont::Italic, " a, b.")}},
};
// clang-format on
constexpr RunStyle Page3Runs = {.index = 14, .italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, Page3Runs, PageBody);
MORLIN_PAGE("14.12", Page3);

const TextLine Page4Number[] = {{412, 260, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {435, 260, BlackText, {{RunFont::Body, 0, "Переведём фронталь"}, WithinBlanks(RunFont::Italic, " f"),
                           WithinBlanks(RunFont::Body, " в проецирующее")}},
    {435, 280, BlackText, {{RunFont::Body, 0, "положение; соответствующий цилиндр ста-"}}},
    {435, 300, BlackText, {{RunFont::Body, 0, "нет проецирующим, а его точки на"},
                           WithinBlanks(RunFont::Italic, " a, b")}},
    {435, 320, BlackText, {{RunFont::Body, 0, "и есть искомые центры сфер."}}},
};
// clang-format on
constexpr RunStyle Page4Runs = {.italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page4 = NumberedStepPage(Page4Number, Page4Lines, Page4Runs, PageBody);
MORLIN_PAGE("14.12", Page4);

// The answer, in blue; the colour stays blue.
const TextLine Page5Lines[] = {{520, 345, "Ответ: не более четырёх решений."}};
const PageDescription Page5 = {PageBody, GivenBlue, Page5Lines};
MORLIN_PAGE("14.12", Page5);

// ---------------------------------------------------------------- drawing

const View plan(DesignUnits, P, Projection::Plan);    // horizontal and auxiliary views
const View front(DesignUnits, P, Projection::Front);  // frontal view

// The ends of b'' and a'' on X2 and in the second auxiliary view, in the
// order b's start, b's end, a's start, a's end; the centres O1, O2 and
// their second auxiliary views.
const int EndsOnX2Of[] = {BStartOnX2, BEndOnX2, AStartOnX2, AEndOnX2};
const int EndsNewOf[] = {BStartNew, BEndNew, AStartNew, AEndNew};
const int EndsOf[] = {BStart, BEnd, AStart, AEnd};
const int Centres[] = {O1, O2}, CentresNew[] = {O1New, O2New};

void EndMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(Teal));
    Select(ColorBrush(White));
    for (const Pt& p : design) plan.Dot(p, 2.2);
}
void RedMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Pt& p : design) plan.Dot(p);
}

// The slopes of h1' and h2' and of f''.
double PlanSlopeOfH() { return plan.Slope(H1Start, H1End); }
double FrontSlopeOfF() { return front.Slope(FStart, FEnd); }

// Every further point from the givens: h2's end on h2' parallel to h1';
// X1 perpendicular to h1' at H2New beyond h2's end, h1 and h2 as points in
// the first new view and the cylinders' common generators a and b where
// their circles meet; a' and b' parallel to the horizontals at their
// distances from X1; X2 perpendicular to f'' beyond its end, f as a point
// and a's and b's ends in the second new view; the centres O1 and O2 where
// a meets f's circle, carried back to a'' and a'.
void Construct() {
    P[FStart] = FStart0;
    P[FEnd] = FEnd0;
    P[H1Start] = H1Start0;
    P[H1End] = H1End0;
    P[H2Start] = H2Start0;
    const double planSlopeH = PlanSlopeOfH();
    plan.PointAtX(H2End, H2Start, planSlopeH, H2Start0.x + H2Length);
    P[H2End].z = H2Start0.z;
    plan.PointAtX(H2New, H2End, planSlopeH, P[H2End].x + X1Beyond);
    const Crossings x1StartAndEnd = PointsAlong(plan.Stored(H2New), -1 / planSlopeH, X1HalfLength);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    plan.Set(H1OnX1, Meet(plan.Stored(H1End), planSlopeH, plan.Stored(H2New), -1 / planSlopeH));
    plan.Set(H1New, PointAlong(plan.Stored(H1OnX1), planSlopeH, P[H2Start].z - P[H1Start].z, LargerX));
    const Crossings common2 = CircleMeetsCircle(plan.Stored(H2New), R, plan.Stored(H1New), R);
    plan.Set(BNew, common2.a);
    plan.Set(ANew, common2.b);
    plan.Set(RArrowTip, PointOnEllipse(plan.Stored(H1New), R, R, RLeaderAngle));
    plan.Set(RLeaderBend, PointOnEllipse(plan.Stored(H1New), R + RLeaderOverhang, R + RLeaderOverhang, RLeaderAngle));

    plan.Set(BFoot, Meet(plan.Stored(BNew), planSlopeH, plan.Stored(H2New), -1 / planSlopeH));
    const double distanceB = Distance(plan, BFoot, BNew);
    plan.Set(AFoot, Meet(plan.Stored(ANew), planSlopeH, plan.Stored(H2New), -1 / planSlopeH));
    const double distanceA = Distance(plan, AFoot, ANew);
    plan.PointAtX(BStart, BNew, planSlopeH, P[H2Start].x + BStartInset);
    plan.PointAtX(BEnd, BNew, planSlopeH, P[H2End].x - BEndInset);
    plan.PointAtX(AStart, ANew, planSlopeH, P[H2Start].x + AStartInset);
    plan.PointAtX(AEnd, ANew, planSlopeH, P[H2End].x - AEndInset);
    P[BStart].z = P[BEnd].z = AxisY + distanceB;
    P[AStart].z = P[AEnd].z = AxisY - distanceA;

    const double frontSlopeF = FrontSlopeOfF();
    plan.Set(FOnX2, PointAlong(front.Stored(FEnd), frontSlopeF, X2Beyond, LargerX));
    plan.Set(X2Start, PointAlong(plan.Stored(FOnX2), -1 / frontSlopeF, X2Before, SmallerX));
    plan.Set(X2End, PointAlong(plan.Stored(FOnX2), -1 / frontSlopeF, X2After, LargerX));
    plan.Set(FNew, PointAlong(plan.Stored(FOnX2), frontSlopeF, P[FStart].y - AxisY, LargerX));
    for (int k = 0; k < 4; ++k) {
        plan.Set(EndsOnX2Of[k], Meet(front.Stored(EndsOf[k]), frontSlopeF, plan.Stored(FOnX2), -1 / frontSlopeF));
        plan.Set(EndsNewOf[k], PointAlong(plan.Stored(EndsOnX2Of[k]), frontSlopeF, P[EndsOf[k]].y - AxisY, LargerX));
    }
    const Crossings o1NewAnd2New = LineMeetsCircle(plan.Stored(FNew), R, plan.Stored(AStartNew),
                                                   plan.Slope(AStartNew, AEndNew));
    plan.Set(O1New, o1NewAnd2New.a);
    plan.Set(O2New, o1NewAnd2New.b);
    plan.Set(ANewEnd, (1 + AReach) * P[O1New].x - AReach * P[AEndNew].x,
             (1 + AReach) * P[O1New].y - AReach * P[AEndNew].y);
    plan.Set(BNewEnd, (1 + BReach) * P[BStartNew].x - BReach * P[BEndNew].x,
             (1 + BReach) * P[BStartNew].y - BReach * P[BEndNew].y);
    for (const int k : {0, 1}) {
        P[Centres[k]].x = Meet(plan.Stored(CentresNew[k]), frontSlopeF, {0, P[AStart].z}, 0).x;
        P[Centres[k]].z = P[AStart].z;
        P[Centres[k]].y = P[AStart].y + (P[Centres[k]].x - P[AStart].x) * planSlopeH;
    }
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {H1Start, 8, 3, "h''"}},   {&front, {H2Start, 15, -24, "h''"}},
                                  {&plan, {H1Start, 8, 8, "h'"}},     {&plan, {H2Start, 15, 10, "h'"}},
                                  {&front, {FStart, 13, -50, "f''"}}, {&plan, {FStart, 15, 4, "f'"}}};
const LabelInView GivenIndices[] = {{&front, {H1Start, 18, 13, "1"}},
                                    {&plan, {H1Start, 18, 18, "1"}},
                                    {&front, {H2Start, 25, -14, "2"}},
                                    {&plan, {H2Start, 25, 20, "2"}}};
const LabelInView NewAxisX1Names[] = {{&plan, {H2New, 8, 3, "h''"}}, {&plan, {H1New, 12, -20, "h''"}}};
const LabelInView NewAxisX1Indices[] = {{&plan, {H2New, 18, 13, "2"}},
                                        {&plan, {H1New, 22, -10, "1"}},
                                        {&plan, {X1End, -12, 4, "1"}}};
const LabelInView NameOfX1[] = {{&plan, {X1End, -25, -5, "X"}}};
const LabelInView CylindersOnNewViewNames[] = {{&plan, {RLeaderBend, 4, -18, "R"}},
                                               {&plan, {BNew, -21, 7, "b''"}},
                                               {&plan, {ANew, 4, 3, "a''"}}};
const LabelInView LinesABPlanNames[] = {{&plan, {AStart, 25, -13, "a'"}}};
const LabelInView NewAxisX2Names[] = {{&plan, {X2Start, -25, -5, "X"}}};
const LabelInView NewAxisX2Indices[] = {{&plan, {X2Start, -12, 4, "2"}}};
const LabelInView FrontalOnSecondViewNames[] = {{&plan, {FNew, -5, -25, "f'"}}};
const LabelInView LinesABOnSecondViewNames[] = {{&plan, {BStartNew, 10, 20, "b'"}},
                                                {&plan, {AStartNew, 15, -15, "a'"}}};
const LabelInView CentresOnSecondViewNames[] = {{&plan, {O1New, 7, -17, "O'"}}, {&plan, {O2New, 9, -17, "O'"}}};
const LabelInView CentresOnSecondViewIndices[] = {{&plan, {O1New, 20, -8, "1"}}, {&plan, {O2New, 22, -8, "2"}}};
const LabelInView CentresFrontNames[] = {{&front, {O1, 7, 3, "O''"}}, {&front, {O2, -16, -25, "O''"}}};
const LabelInView CentresFrontIndices[] = {{&front, {O1, 20, 12, "1"}}, {&front, {O2, -3, -16, "2"}}};
const LabelInView CentresPlanNames[] = {{&plan, {O1, 7, -20, "O'"}}, {&plan, {O2, 6, -18, "O'"}}};
const LabelInView CentresPlanIndices[] = {{&plan, {O1, 20, -11, "1"}}, {&plan, {O2, 19, -9, "2"}}};

void Given() {
    Construct();
    SetCaption("    14.12  Сфера,  касательная  к  трём  прямым");
    Select(ColorBrush(White));
    front.Line(ThickPen(DarkBlue), FStart, FEnd);
    plan.Line(ThickPen(DarkBlue), FStart, FEnd);
    front.Line(ThickPen(DarkBlue), H1Start, H1End);
    plan.Line(ThickPen(DarkBlue), H1Start, H1End);
    front.Line(ThickPen(DarkBlue), H2Start, H2End);
    plan.Line(ThickPen(DarkBlue), H2Start, H2End);
    for (const int i : {FStart, H1Start, H2Start}) TwoViewLink(ThinPen(DarkGreen), front, plan, i);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {FStart, H1Start, H2Start});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {FStart, H1Start, H2Start});
    SelectTextColour(BlackText);
    // The names front and plan in turn, the indices after them.
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(14, Times, Regular, GivenIndices);
    Text14_12Page1();
}

// The axis X along h2''.
void AxisAlongH2() {
    front.Line(ThinPen(Black), Pt{10, AxisY}, front.Stored(H2Start));
    plan.Line(ThinPen(Black), Pt{P[H2End].x, AxisY}, Pt{320, AxisY});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {H2Start});
    plan.Labels(19, Times, Regular, {{Pt{10, AxisY}, 0, -18, "X"}});
    Text14_12Page2();
}

// X1 perpendicular to h1' and h2': both become points.
void NewAxisX1() {
    plan.Line(ThinPen(DarkGreen), H2End, H2New);
    plan.Line(ThinPen(DarkGreen), H1End, H1New);
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {H2New, H1New});
    LabelsInViews(20, Times, Italic, NewAxisX1Names);
    plan.LabelBar(H2New, 8, 28, 3);
    plan.LabelBar(H1New, 12, 32, -20);
    LabelsInViews(14, Times, Regular, NewAxisX1Indices);
    LabelsInViews(19, Times, Regular, NameOfX1);
    Text14_12Page3();
}

// The two cylinders as circles; a and b where they meet.
void CylindersOnNewView() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path(ThinPen(Black),
              {plan.Stored(H1New), plan.Stored(RLeaderBend), Pt{P[RLeaderBend].x + RShelf, P[RLeaderBend].y}});
    plan.ArrowHead(plan.Stored(RArrowTip), std::tan(Radians(RLeaderAngle)), 9, View::BackTowardsSmallerX,
                   View::WholeHead);
    plan.LabelBar(ANew, 5, 21, 4);
    plan.LabelBar(BNew, -19, -5, 7);
    plan.Circle(ThickPen(Teal), plan.Stored(H2New), R);
    plan.Circle(ThickPen(Teal), plan.Stored(H1New), R);
    plan.Dots(ThinPen(Teal), ColorBrush(White), {BNew, ANew});
    LabelsInViews(20, Times, Italic, CylindersOnNewViewNames);
}

// a' and b', parallel to the horizontals, at their distances from X1.
void LinesABPlan() {
    plan.Line(ThinPen(DarkGreen), BNew, BEnd);
    plan.Line(ThinPen(DarkGreen), ANew, AEnd);
    plan.Line(ThickPen(Teal), BStart, BEnd);
    plan.Line(ThickPen(Teal), AStart, AEnd);
    plan.Dots(ThinPen(Teal), ColorBrush(White), {BNew, ANew});
    EndMarks({plan.Stored(BStart), plan.Stored(BEnd), plan.Stored(AStart), plan.Stored(AEnd)});
    plan.Labels(20, Times, Italic, {FreeLabel{{P[AStart].x + 15, P[BStart].y + 20}, 0, 0, "b'"}});
    LabelsInViews(20, Times, Italic, LinesABPlanNames);
}

void LineBFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, BStart);
    TwoViewLink(ThinPen(DarkGreen), plan, front, BEnd);
    front.Line(ThickPen(Teal), BStart, BEnd);
    EndMarks({plan.Stored(BStart), plan.Stored(BEnd), front.Stored(BStart), front.Stored(BEnd)});
    front.Labels(20, Times, Italic, {{Pt{P[AStart].x + 15, P[BStart].z + 4}, 0, 0, "b''"}});
}

const TableLabel LineAFrontNames[] = {{AStart, 30, -20, "a''"}};
void LineAFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, AStart);
    TwoViewLink(ThinPen(DarkGreen), plan, front, AEnd);
    front.Line(ThickPen(Teal), AStart, AEnd);
    EndMarks({plan.Stored(AStart), plan.Stored(AEnd), front.Stored(AStart), front.Stored(AEnd)});
    front.Labels(20, Times, Italic, LineAFrontNames);
}

// X2 perpendicular to f'', beyond its end.
void NewAxisX2() {
    plan.Line(ThinPen(Black), X2Start, X2End);
    LabelsInViews(19, Times, Regular, NewAxisX2Names);
    LabelsInViews(14, Times, Regular, NewAxisX2Indices);
    Text14_12Page4();
}

void FrontalOnSecondView() {
    LineBetweenViews(ThinPen(DarkGreen), front, FEnd, plan, FNew);
    plan.Dot(FNew, DarkBlue);
    LabelsInViews(20, Times, Italic, FrontalOnSecondViewNames);
    DoubleLabelBar(plan, FNew, -5, 10, -25, -25 - 3);
}

void CylinderOfF() { plan.Circle(ThickPen(Teal), plan.Stored(FNew), R); }

// The ends of b'' and a'' carried to X2.
void EndsOnX2() {
    for (int k = 0; k < 4; ++k) LineBetweenViews(ThinPen(DarkGreen), front, EndsOf[k], plan, EndsOnX2Of[k]);
    EndMarks({front.Stored(BStart), front.Stored(BEnd), front.Stored(AStart), front.Stored(AEnd)});
}

// b and a in the second auxiliary view, at their ends' distances from X.
void LinesABOnSecondView() {
    for (int k = 0; k < 4; ++k) plan.Line(ThinPen(DarkGreen), EndsOnX2Of[k], EndsNewOf[k]);
    plan.Line(ThickPen(Teal), BStartNew, BEndNew);
    plan.Line(ThickPen(Teal), AStartNew, AEndNew);
    EndMarks({plan.Stored(BStartNew), plan.Stored(BEndNew), plan.Stored(AStartNew), plan.Stored(AEndNew)});
    LabelsInViews(20, Times, Italic, LinesABOnSecondViewNames);
    DoubleLabelBar(plan, BStartNew, 10, 23, 19, 19 - 3);
    DoubleLabelBar(plan, AStartNew, 15, 28, -15, -15 - 3);
    Text14_12Page5();
}

// The centres: a meets the cylinder of f; b misses it.
void CentresOnSecondView() {
    plan.Line(ThickPen(Teal), AStartNew, ANewEnd);
    plan.Line(ThickPen(Teal), BStartNew, BNewEnd);
    EndMarks({plan.Stored(AStartNew), plan.Stored(BStartNew)});
    RedMarks({plan.Stored(O1New), plan.Stored(O2New)});
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, CentresOnSecondViewNames);
    DoubleLabelBar(plan, O1New, 9, 25, -17, -17 - 3);
    DoubleLabelBar(plan, O2New, 11, 28, -17, -17 - 3);
    LabelsInViews(14, Times, Regular, CentresOnSecondViewIndices);
}

void CentresFront() {
    front.Line(ThickPen(Teal), Pt{P[O1].x - AOverO1, P[AStart].z}, front.Stored(AStart));
    LineBetweenViews(ThinPen(DarkGreen), plan, O1New, front, O1);
    LineBetweenViews(ThinPen(DarkGreen), plan, O2New, front, O2);
    RedMarks({plan.Stored(O1New), plan.Stored(O2New), front.Stored(O1), front.Stored(O2)});
    EndMarks({front.Stored(AStart)});
    LabelsInViews(19, Times, Italic, CentresFrontNames);
    LabelsInViews(14, Times, Regular, CentresFrontIndices);
}

void CentresPlan() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, O1);
    TwoViewLink(ThinPen(DarkGreen), front, plan, O2);
    plan.Line(ThickPen(Teal), O1, AStart);
    RedMarks({plan.Stored(O1), front.Stored(O1), plan.Stored(O2), front.Stored(O2)});
    EndMarks({plan.Stored(AStart)});
    LabelsInViews(19, Times, Italic, CentresPlanNames);
    LabelsInViews(14, Times, Regular, CentresPlanIndices);
}

// clang-format off
const StepRoutine Steps[] = {Given, AxisAlongH2,  NewAxisX1,  CylindersOnNewView,  LinesABPlan,  LineBFront,  LineAFront, NewAxisX2,
                             FrontalOnSecondView, CylinderOfF, EndsOnX2, LinesABOnSecondView, CentresOnSecondView, CentresFront, CentresPlan};
// clang-format on

}  // namespace

void Text14_12Page1() { PrintPage(Page1); }

void Text14_12Page2() { PrintPage(Page2); }

void Text14_12Page3() { PrintPage(Page3); }

void Text14_12Page4() { PrintPage(Page4); }

// It leaves the text colour blue.
void Text14_12Page5() { PrintPage(Page5); }

void Illustration14_12() { RunStep(Steps); }

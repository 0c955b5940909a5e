// Illustration 6.11: in the plane Σ given by its traces, the frontal f
// equidistant from the lines m and n.  A new horizontal plane perpendicular
// to Σ (its axis perpendicular to the frontal trace) makes Σ projecting:
// every frontal of Σ becomes a point of the new trace, and the sought one is
// where the bisector of the angle between the new projections of m and n
// meets that trace.  It is then carried back to both views.
#include "chapters/ch06/ch06.h"


namespace {

// The ends of the given lines in space: A, B on m, C, D on n, in design
// units (x, y in the plan, z in the front view); the drawing d is the
// front view and draws the free points, plan the plan view.
enum : int { A, B, C, D, PointCount };
PointTable<PointCount> P{{55, 364, 221}, {273, 442, 294}, {208, 533, 227}, {351, 468, 297}};
const View d(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);

// The plane's traces meet the axis at O; everything found is in design
// units, carried from step to step.
const Pt O{65, 312}, SFront{286, 130}, SPlan{195, 546};
double SlopeFrontTrace, SlopePlanTrace, SlopeNewPlanTrace, SlopeBisectorB;
Pt NewAxisStart, NewAxisEnd, Point1Plan, NewAxisFoot1, Point1NewPlan, NewPlanTraceEnd, Point2NewPlan, BisectorEnd,
    FNewPlan, NewAxisFootF, Point3Front, Point3Plan;
Pt NewAxisFootOf[PointCount], NewPlanOf[PointCount];


const TextLine Page2Lines[] = {
    {533, 272, "На  новой  горизонтальной"},
    {451, 312, "искомая  фронталь  проецируется  в  точку,"},
};

const TextLine Page3Lines[] = {
    {471, 408, "Выбираем новую горизонтальную плос-"},
};

const TextLine Page4Lines[] = {
    {471, 527, "Так  определяется  искомая  фронталь."},
};

// Each page: its heading in blue, its lines in black, the signs, names and
// indices set into them; the bars over the names follow.  On the first two
// pages the names and the words after them follow the words before them (a
// word space after a word, an index, a comma or a full stop touching the
// run before), the bars over the names with them.
constexpr Banded ItalicHeight = FixedHeight(23), SubHeight = FixedHeight(15), GreekHeight = FixedHeight(24);
constexpr SetFont ItalicName = SetFont(ItalicHeight, Times, Italic), Sub = SetFont(SubHeight, Times, Regular),
                  Greek = SetFont(GreekHeight, Symbol, Regular);
const TextLine Page1Heading[] = {{468, 220, "Задача:"}};
// clang-format off
const SetLine Page1SetLines[] = {
    {468, 532, 220, BlackText, {{RunFont::Body, 0, "В  плоскости"},
                                {Greek, 10, "S", -4},
                                {RunFont::Body, 10, "провести  фрон-"}}},
    {468, 468, 240, BlackText, {{RunFont::Body, 0, "таль, равноудалённую от прямых"},
                                {ItalicName, 5, "m", -2}, {RunFont::Body, 5, "и"},
                                {ItalicName, 5, "n", -2}}},
};
const SetLine Page2SetLines[] = {
    {451, 451, 292, BlackText, {{RunFont::Body, 0, "плоскости,  перпендикулярной  к"}, {Greek, 4, "S,", -4}}},
    {451, 451, 335, BlackText, {{RunFont::Body, 0, "лежащую  на"},
                                {ItalicName, 10, "h'", -1}, {Sub, 1, "0", 8}, {Greek, 1, "(S)", -4},
                                BarOverRuns(3, -1),
                                {RunFont::Body, 1, ".  Эта  точка  равно-"}}},
    {451, 451, 358, BlackText, {{RunFont::Body, 0, "удалена  от"},
                                {ItalicName, 10, "m'", -1}, BarOverRuns(1, 0),
                                {RunFont::Body, 10, "и"},
                                {ItalicName, 10, "n'", -1}, BarOverRuns(1, 0),
                                {RunFont::Body, 1, ",  т. е.  ле-"}}},
    {451, 451, 381, BlackText, {{RunFont::Body, 0, "жит  на  биссектрисе  угла"},
                                {ItalicName, 10, "m'", -1}, BarOverRuns(1, 0),
                                {RunFont::Body, 10, "и"},
                                {ItalicName, 10, "n'.", -1}, BarOverLetters(0, 2)}},
};
// The first step's plane, signs and names follow the words before them,
// their bars with them, a comma or a full stop touching what it follows.
const SetLine Page3SetLines[] = {
    {471, 471, 431, BlackText, {{RunFont::Body, 0, "кость  проекций"},
                                {Greek, 8, "P", -4}, {Sub, 1, "1", 7}, BarOverRuns(2, -1),
                                {Greek, 5, "^ S", -4},
                                {Greek, 1, ".", -4}}},
    {471, 471, 454, BlackText, {{RunFont::Body, 0, "получаем"},
                                {ItalicName, 10, "h'", -1}, {Sub, 1, "0", 9}, {Greek, 1, "(S)", -4},
                                BarOverRuns(3, -1),
                                {ItalicName, 1, ", m'", -1}, BarOverLetters(2, 2, -1),
                                {ItalicName, 1, ", n'", -1}, BarOverLetters(2, 2, -1),
                                {ItalicName, 1, ".", -1}}},
};
// The second step's names follow the words before them, their bars with
// them, as on page 2.
const SetLine Page4SetLines[] = {
    {471, 471, 481, BlackText, {{RunFont::Body, 0, "Строим  биссектрису  угла  между"},
                                {ItalicName, 10, "m'", -1}, BarOverRuns(1, -1),
                                {ItalicName, 1, ", n'", -1}, BarOverLetters(2, 2, -1)}},
    {471, 471, 504, BlackText, {{RunFont::Body, 0, "находим  её  пересечение  с"},
                                {ItalicName, 10, "h'", -1}, {Sub, 1, "0", 9}, {Greek, 1, "(S)", -4},
                                BarOverRuns(3, -1),
                                {Greek, 1, ".", -4}}},
};
// clang-format on
const PageDescription Page1 = HeadedPage(Page1Heading, {}, Page1SetLines);
// The "Σ," after the second line follows its ink, a run of its set line.
const TextLine Page2Heading[] = {{451, 272, "Решение:"}};
const PageDescription Page2 = HeadedPage(Page2Heading, Page2Lines, Page2SetLines);
const TextLine Page3Heading[] = {{451, 408, "1)"}};
const PageDescription Page3 = HeadedPage(Page3Heading, Page3Lines, Page3SetLines);
const TextLine Page4Heading[] = {{451, 481, "2)"}};
const PageDescription Page4 = HeadedPage(Page4Heading, Page4Lines, Page4SetLines);
MORLIN_PAGE("6.11", Page1);
MORLIN_PAGE("6.11", Page2);
MORLIN_PAGE("6.11", Page3);
MORLIN_PAGE("6.11", Page4);

void HorizontalTrace() { d.Line(ThickPen(DarkBlue), SPlan, O); }
void LabelsOfPlaneSMN() {
    SelectTextColour(BlackText);
    d.Labels(24, Symbol, Regular, {{SFront, -46, -8, "(S)"}, {SPlan, -40, -20, "(S)"}});
    d.Labels(21, Times, Italic,
             {{SFront, -66, -5, "f''"},
              {SPlan, -60, -16, "h'"},
              {d.Stored(A), 25, -10, "m''"},
              {plan.Stored(B), -50, -10, "m'"},
              {d.Stored(C), 60, 5, "n''"},
              {plan.Stored(D), -30, 12, "n'"}});
    d.Labels(15, Times, Regular, {{SFront, -58, 5, "0"}, {SPlan, -49, -6, "0"}});
}
void NewTraceLabel() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{NewPlanTraceEnd, -10, 12, "h'"}});
    d.Labels(15, Times, Regular, {{NewPlanTraceEnd, 1, 21, "0"}});
    d.Labels(24, Symbol, Regular, {{NewPlanTraceEnd, 10, 7, "(S)"}});
}
void NewLineLabels(bool n) {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{NewPlanOf[A], 28, -4, "m'"}});
    if (n) d.Labels(21, Times, Italic, {{NewPlanOf[C], 15, 6, "n'"}});
}
// The link lines that carry the points of a pair into the new view.
void PairLinks(int p, Pen pen1, Pen pen2) {
    for (int i : {p, p + 1}) d.Path(pen1, {OnLevel(d.Stored(i), O.y), d.Stored(i), NewAxisFootOf[i]});
    for (int i : {p, p + 1}) {
        d.Line(pen2, plan.Stored(i), OnLevel(plan.Stored(i), O.y));
        d.Line(pen2, NewAxisFootOf[i], NewPlanOf[i]);
    }
}
void PointOneLinks(Pen pen1, Pen pen2) {
    d.Line(pen1, OnLevel(Point1Plan, O.y), NewAxisFoot1);
    d.Line(pen2, Point1Plan, OnLevel(Point1Plan, O.y));
    d.Line(pen2, NewAxisFoot1, Point1NewPlan);
}

}  // namespace

void Text6_11Page1() { PrintPage(Page1); }
void Text6_11Page2() {
    if (TextHidden) return;
    d.LineToRightEdge(ThinPen(DarkBlue), Pt{468, 265});
    PrintPage(Page2);
}
void Text6_11Page3() { PrintPage(Page3); }
void Text6_11Page4() { PrintPage(Page4); }

namespace {

void GivenPlaneAndLines() {
    SetCaption("    6.11  Эквидистантная  фронталь");
    d.Line(ThinPen(Black), {0, O.y}, {400, O.y});
    d.Path(ThickPen(DarkBlue), {SFront, O, SPlan});
    d.Line(A, B);
    d.Line(C, D);
    plan.Line(A, B);
    plan.Line(C, D);
    LabelsOfPlaneSMN();
    Text6_11Page1();
}

void Method() { Text6_11Page2(); }

void NewAxisAcrossTheTrace() {
    SlopeFrontTrace = Slope(O, SFront);
    NewAxisStart = LineCircleCrossing(SFront, 150, SFront, -1 / SlopeFrontTrace, false);
    NewAxisEnd = LineCircleCrossing(SFront, 185, SFront, -1 / SlopeFrontTrace, true);
    // The right-angle sign at SFront, its sides 13 long.
    const double s = 13;
    const Pt r1 = LineCircleCrossing(SFront, s, SFront, -1 / SlopeFrontTrace, true);
    const Pt r2 = LineCircleCrossing(SFront, s, SFront, SlopeFrontTrace, false);
    const Pt r3 = LineCircleCrossing(r2, s, r2, -1 / SlopeFrontTrace, true);
    d.Line(ThinPen(Black), NewAxisStart, NewAxisEnd);
    d.Path({r1, r3, r2});
    Select(ColorBrush(Black));
    d.Dots({Midpoint(r1, r2)}, 2);
    d.LabelBar(NewAxisStart, -21, -5, 5);
    SelectTextColour(BlackText);
    d.Labels(22, Times, Regular, {{NewAxisStart, -20, 5, "X"}});
    Text6_11Page3();
}

void Point1InPlan() {
    SlopePlanTrace = Slope(O, SPlan);
    Point1Plan = O + Pt{73, 73 * SlopePlanTrace};
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Plan}, 3);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Regular, {{Point1Plan, -20, -8, "1'"}});
}

void Point1InNewPlan() {
    NewAxisFoot1 = Meet(OnLevel(Point1Plan, O.y), SlopeFrontTrace, SFront, -1 / SlopeFrontTrace);
    Point1NewPlan = LineCircleCrossing(NewAxisFoot1, Point1Plan.y - O.y, NewAxisFoot1, SlopeFrontTrace, true);
    SlopeNewPlanTrace = Slope(SFront, Point1NewPlan);
    NewPlanTraceEnd = LineCircleCrossing(SFront, 300, SFront, SlopeNewPlanTrace, true);
    PointOneLinks(DottedPen(Red), ThinPen(DarkGreen));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1NewPlan, Point1Plan}, 3);
    d.LabelBar(Point1NewPlan, -5, 8, -24);
    SelectTextColour(BlackText);
    d.Labels(19, Times, Regular, {{Point1NewPlan, -5, -24, "1'"}});
}

void NewPlanTrace() {
    d.Line(ThickPen(DarkBlue), SFront, NewPlanTraceEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1NewPlan}, 3);
    d.LabelBar(NewPlanTraceEnd, -10, 36, 9);
    NewTraceLabel();
}

void NewPlansOfMThenN() {
    const int p = StepRepeat() == 0 ? A : C;
    for (int i : {p, p + 1}) {
        NewAxisFootOf[i] = Meet(SFront, -1 / SlopeFrontTrace, d.Stored(i), SlopeFrontTrace);
        NewPlanOf[i] = LineCircleCrossing(NewAxisFootOf[i], P[i].y - O.y, NewAxisFootOf[i], SlopeFrontTrace, true);
    }
    PairLinks(p, DottedPen(Red), ThinPen(DarkGreen));
    d.Line(ThickPen(DarkBlue), NewPlanOf[p], NewPlanOf[p + 1]);
    if (p == A) d.LabelBar(NewPlanOf[A], 28, 45, -3);
    else d.LabelBar(NewPlanOf[C], 15, 29, 7);
    NewLineLabels(p == C);
}

void LinksWiped() {
    d.WhiteBox(Point1NewPlan + Pt{-5, -24}, Point1NewPlan + Pt{13, -6});
    d.WhiteBox(Point1Plan + Pt{-20, -8}, Point1Plan + Pt{-2, 10});
    PairLinks(C, ThinPen(White), ThinPen(White));
    PairLinks(A, ThinPen(White), ThinPen(White));
    PointOneLinks(ThinPen(White), ThinPen(White));
    Select(ThinPen(White));
    d.Dots({Point1NewPlan, Point1Plan}, 3);
    d.Line(ThinPen(White), Point1NewPlan + Pt{-5, -24}, Point1NewPlan + Pt{8, -24});
    HorizontalTrace();
    d.Line(ThickPen(DarkBlue), SFront, NewPlanTraceEnd);
    // The labels the white lines crossed are written again.
    LabelsOfPlaneSMN();
    NewTraceLabel();
    NewLineLabels(true);
    Text6_11Page4();
}

void NewProjectionsMeet() {
    const double slopeMNewPlan = Slope(NewPlanOf[A], NewPlanOf[B]), slopeNNewPlan = Slope(NewPlanOf[C], NewPlanOf[D]);
    Point2NewPlan = Meet(NewPlanOf[A], slopeMNewPlan, NewPlanOf[C], slopeNNewPlan);
    BisectorEnd = Midpoint(LineCircleCrossing(Point2NewPlan, 190, Point2NewPlan, slopeMNewPlan, false),
                           LineCircleCrossing(Point2NewPlan, 190, Point2NewPlan, slopeNNewPlan, false));
    SlopeBisectorB = Slope(Point2NewPlan, BisectorEnd);
    d.Line(ThinPen(Red), NewPlanOf[B], Point2NewPlan);
    d.Line(ThinPen(Red), NewPlanOf[D], Point2NewPlan);
    Select(ColorBrush(White));
    d.Dots({Point2NewPlan}, 3);
    d.LabelBar(Point2NewPlan, -5, 5, 7);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{Point2NewPlan, -5, 7, "2'"}});
}

void Bisector() {
    d.Line(ThickPen(Red), Point2NewPlan, BisectorEnd);
    d.Dots(ThinPen(Red), ColorBrush(White), {Point2NewPlan}, 3);
    Select(ThinPen(Black));
    d.CircleArc(Point2NewPlan, 38, Slope(NewPlanOf[C], NewPlanOf[D]), Slope(NewPlanOf[A], NewPlanOf[B]),
                SecondToSecond);
    d.LabelBar(BisectorEnd, 3, 18, -21);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{BisectorEnd, 3, -20, "b'"}});
}

void FrontalInNewPlan() {
    FNewPlan = Meet(Point2NewPlan, SlopeBisectorB, SFront, SlopeNewPlanTrace);
    const Pt q = FNewPlan + Pt{-50, -20};
    d.Path(ThinPen(Black), {FNewPlan, q, q - Pt{28, 0}});
    // The bar over the name: 15 device pixels long at every size.
    const Pt bar = FNewPlan + Pt{-67, -44};
    LineAcross(d.NudgedByPixels(0, 0), bar, d.NudgedByPixels(15, 0), bar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FNewPlan}, 3);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{FNewPlan, -67, -44, "f'"}});
}

void FrontalInFront() {
    NewAxisFootF = Meet(FNewPlan, SlopeFrontTrace, SFront, -1 / SlopeFrontTrace);
    Point3Front = Meet(FNewPlan, SlopeFrontTrace, {0, O.y}, 0);
    d.Line(DottedPen(Red), FNewPlan, NewAxisFootF);
    d.Line(ThickPen(Teal), NewAxisFootF, OnLevel(Point3Front, O.y));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FNewPlan}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnLevel(Point3Front, O.y)}, 3);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{NewAxisFootF, -60, 17, "f''"}});
    d.Labels(16, Times, Regular, {{OnLevel(Point3Front, O.y), 5, 2, "3''"}});
}

void FrontalInPlan() {
    Point3Plan = {Point3Front.x, O.y + Distance(FNewPlan, NewAxisFootF)};
    d.Line(DottedPen(Red), OnLevel(Point3Front, O.y), Point3Plan);
    d.Line(ThickPen(Teal), Point3Plan, {NewAxisFootF.x, Point3Plan.y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3Plan}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OnLevel(Point3Front, O.y)}, 3);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{Pt{250, Point3Plan.y}, 0, 5, "f'"}});
    d.Labels(16, Times, Regular, {{Point3Plan, -16, -9, "3'"}});
}

const StepRoutine Steps[] = {
    GivenPlaneAndLines, Method,           NewAxisAcrossTheTrace, Point1InPlan,  Point1InNewPlan,
    NewPlanTrace,       NewPlansOfMThenN, NewPlansOfMThenN,      LinksWiped,    NewProjectionsMeet,
    Bisector,           FrontalInNewPlan, FrontalInFront,        FrontalInPlan,
};

}  // namespace

void Illustration6_11() { RunStep(Steps); }

// Illustration 6.11: in the plane Σ given by its traces, the frontal f
// equidistant from the lines m and n.  A new horizontal plane perpendicular
// to Σ (its axis perpendicular to the frontal trace) makes Σ projecting:
// every frontal of Σ becomes a point of the new trace, and the sought one is
// where the bisector of the angle between the new projections of m and n
// meets that trace.  It is then carried back to both views.
#include "chapters/ch06/ch06.h"

#include <cstring>

namespace {

enum { A, B, C, D, Count };

double SlopeFrontTrace, SlopePlanTrace, SlopeNewPlanTrace, SlopeBisectorB;
Pt SFront, SPlan, O, NewAxisStart, NewAxisEnd, Point1Plan, NewAxisFoot1, Point1NewPlan, NewPlanTraceEnd, Point2NewPlan,
    BisectorEnd, FNewPlan, NewAxisFootF, Point3Front, Point3Plan;
Pt FrontOf[Count], PlanOf[Count], NewAxisFootOf[Count], NewPlanOf[Count];

const double GivenX[Count] = {55, 273, 208, 351};
const double GivenF[Count] = {221, 294, 227, 297};
const double GivenH[Count] = {364, 442, 533, 468};


const TextLine Page2Lines[] = {
    {533, 272, "На  новой  горизонтальной"},
    {451, 292, "плоскости,  перпендикулярной  к"},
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
constexpr HeightRule ItalicHeight = FixedHeight(23), SubHeight = FixedHeight(15), GreekHeight = FixedHeight(24);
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
                                {ItalicName, 10, "n' .", -1}, BarOverLetters(0, 2)}},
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
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .setLines = Page1SetLines};
// The "Σ ," after the second line is measured (Text6_11Page2).
const TextLine Page2Heading[] = {{451, 272, "Решение:"}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
const TextLine Page3Heading[] = {{451, 408, "1)"}};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = BlueText,
                               .setLines = Page3SetLines};
const TextLine Page4Heading[] = {{451, 481, "2)"}};
// clang-format off
// clang-format on
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText,
                               .setLines = Page4SetLines};
MORLIN_PAGE("6.11", Page1);
MORLIN_PAGE("6.11", Page2);
MORLIN_PAGE("6.11", Page3);
MORLIN_PAGE("6.11", Page4);

void HorizontalTrace() {
    Select(ThickPen(DarkBlue));
    DrawLine(SPlan.x, SPlan.y, O.x, O.y);
}
void LabelsOfPlaneSMN() {
    LabelsIn(BlackText, 24, Symbol, Regular, {LabelNear(SFront, -46, -8, "(S)")});
    LabelsIn(BlackText, 24, Symbol, Regular, {LabelNear(SPlan, -40, -20, "(S)")});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{SFront.x, SFront.y, -66, -5, "f ''"},
            {SPlan.x, SPlan.y, -60, -16, "h'"},
            {FrontOf[A].x, FrontOf[A].y, 25, -10, "m''"},
            {PlanOf[B].x, PlanOf[B].y, -50, -10, "m'"},
            {FrontOf[C].x, FrontOf[C].y, 60, 5, "n''"},
            {PlanOf[D].x, PlanOf[D].y, -30, 12, "n'"}});
    Labels(15, Times, Regular, {{SFront.x, SFront.y, -58, 5, "0"}, {SPlan.x, SPlan.y, -49, -6, "0"}});
}
void NewTraceLabel() {
    LabelsIn(BlackText, 21, Times, Italic, {LabelNear(NewPlanTraceEnd, -10, 12, "h'")});
    LabelsIn(BlackText, 15, Times, Regular, {LabelNear(NewPlanTraceEnd, 1, 21, "0")});
    LabelsIn(BlackText, 24, Symbol, Regular, {LabelNear(NewPlanTraceEnd, 10, 7, "(S)")});
}
void NewLineLabels(bool n) {
    LabelsIn(BlackText, 21, Times, Italic, {LabelNear(NewPlanOf[A], 28, -4, "m'")});
    if (n) LabelsIn(BlackText, 21, Times, Italic, {LabelNear(NewPlanOf[C], 15, 6, "n'")});
}
// The link lines that carry the points of a pair into the new view.
void PairLinks(int p, Pen pen1, Pen pen2) {
    for (int i : {p, p + 1}) {
        Select(pen1);
        DrawLine(FrontOf[i].x, O.y, FrontOf[i].x, FrontOf[i].y);
        PathTo({NewAxisFootOf[i].x, NewAxisFootOf[i].y});
    }
    for (int i : {p, p + 1}) {
        Line(pen2, PlanOf[i], OnLevel(PlanOf[i], O.y));
        Line(pen2, NewAxisFootOf[i], NewPlanOf[i]);
    }
}
void PointOneLinks(Pen pen1, Pen pen2) {
    Line(pen1, OnLevel(Point1Plan, O.y), NewAxisFoot1);
    Line(pen2, Point1Plan, OnLevel(Point1Plan, O.y));
    Line(pen2, NewAxisFoot1, Point1NewPlan);
}

}  // namespace

void Text6_11Page1() { PrintPage(Page1); }
void Text6_11Page2() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(468 * ScaleX, 265 * ScaleY, ScreenWidth, 265 * ScaleY);
    PrintPage(Page2);
    // "Σ ," follows the second line, four units clear of its ink.
    PieceAfterHead(PageBodyFont(Page2), Trunc(451 * ScaleX), Page2Lines[1].text, std::strlen(Page2Lines[1].text),
                   {GreekHeight.Pixels(), Symbol, Regular}, "S ,", Trunc(288 * ScaleY), 4);
}
void Text6_11Page3() { PrintPage(Page3); }
void Text6_11Page4() { PrintPage(Page4); }

namespace {

void GivenPlaneAndLines() {
    SetCaption("    6.11  Эквидистантная  фронталь");
    OriginY = 312 * ScaleY;
    OriginX = 65 * ScaleX;
    O = {OriginX, OriginY};
    SFront = {286 * ScaleX, 130 * ScaleY};
    SPlan = {195 * ScaleX, 546 * ScaleY};
    for (int i = 0; i < Count; ++i) {
        FrontOf[i] = {GivenX[i] * ScaleX, GivenF[i] * ScaleY};
        PlanOf[i] = {GivenX[i] * ScaleX, GivenH[i] * ScaleY};
    }
    Line(ThinPen(Black), {0, O.y}, {400 * ScaleX, O.y});
    Select(ThickPen(DarkBlue));
    DrawLine(SFront.x, SFront.y, O.x, O.y);
    PathTo({SPlan.x, SPlan.y});
    DrawLine(FrontOf[A].x, FrontOf[A].y, FrontOf[B].x, FrontOf[B].y);
    DrawLine(PlanOf[A].x, PlanOf[A].y, PlanOf[B].x, PlanOf[B].y);
    DrawLine(FrontOf[C].x, FrontOf[C].y, FrontOf[D].x, FrontOf[D].y);
    DrawLine(PlanOf[C].x, PlanOf[C].y, PlanOf[D].x, PlanOf[D].y);
    LabelsOfPlaneSMN();
    Text6_11Page1();
}

void Method() { Text6_11Page2(); }

void NewAxisAcrossTheTrace() {
    SlopeFrontTrace = (SFront.y - O.y) / (SFront.x - O.x);
    NewAxisStart = LineCircleCrossing(SFront, 150 * ScaleY, SFront, -1 / SlopeFrontTrace, false);
    NewAxisEnd = LineCircleCrossing(SFront, 185 * ScaleY, SFront, -1 / SlopeFrontTrace, true);
    const double s = 13 * ScaleY;
    const Pt r1 = LineCircleCrossing(SFront, s, SFront, -1 / SlopeFrontTrace, true);
    const Pt r2 = LineCircleCrossing(SFront, s, SFront, SlopeFrontTrace, false);
    const Pt r3 = LineCircleCrossing(r2, s, r2, -1 / SlopeFrontTrace, true);
    Line(ThinPen(Black), NewAxisStart, NewAxisEnd);
    DrawLine(r1.x, r1.y, r3.x, r3.y);
    PathTo({r2.x, r2.y});
    Select(ColorBrush(Black));
    Dot(PointAt(r1, r2, 0.5), 2);
    LabelBar(NewAxisStart, -21, -5, 5);
    LabelsIn(BlackText, 22, Times, Regular, {LabelNear(NewAxisStart, -20, 5, "X")});
    Text6_11Page3();
}

void Point1InPlan() {
    SlopePlanTrace = (SPlan.y - O.y) / (SPlan.x - O.x);
    Point1Plan = {O.x + 73 * ScaleX, O.y + 73 * ScaleX * SlopePlanTrace};
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Plan}, 3);
    LabelsIn(BlackText, 19, Times, Regular, {LabelNear(Point1Plan, -20, -8, "1'")});
}

void Point1InNewPlan() {
    NewAxisFoot1 = Meet(OnLevel(Point1Plan, O.y), SlopeFrontTrace, SFront, -1 / SlopeFrontTrace);
    Point1NewPlan = LineCircleCrossing(NewAxisFoot1, Point1Plan.y - O.y, NewAxisFoot1, SlopeFrontTrace, true);
    SlopeNewPlanTrace = Slope(SFront, Point1NewPlan);
    NewPlanTraceEnd = LineCircleCrossing(SFront, 300 * ScaleY, SFront, SlopeNewPlanTrace, true);
    PointOneLinks(DottedPen(Red), ThinPen(DarkGreen));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1NewPlan, Point1Plan}, 3);
    LabelBar(Point1NewPlan, -5, 8, -24);
    LabelsIn(BlackText, 19, Times, Regular, {LabelNear(Point1NewPlan, -5, -24, "1'")});
}

void NewPlanTrace() {
    Line(ThickPen(DarkBlue), SFront, NewPlanTraceEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1NewPlan}, 3);
    LabelBar(NewPlanTraceEnd, -10, 36, 9);
    NewTraceLabel();
}

void NewPlansOfMThenN() {
    const int p = StepIndex == 6 ? A : C;
    for (int i : {p, p + 1}) {
        NewAxisFootOf[i] = Meet(SFront, -1 / SlopeFrontTrace, FrontOf[i], SlopeFrontTrace);
        NewPlanOf[i] = LineCircleCrossing(NewAxisFootOf[i], PlanOf[i].y - O.y, NewAxisFootOf[i], SlopeFrontTrace, true);
    }
    PairLinks(p, DottedPen(Red), ThinPen(DarkGreen));
    Line(ThickPen(DarkBlue), NewPlanOf[p], NewPlanOf[p + 1]);
    if (p == A) LabelBar(NewPlanOf[A], 28, 45, -3);
    else LabelBar(NewPlanOf[C], 15, 29, 7);
    NewLineLabels(p == C);
}

void LinksWiped() {
    WhiteRectPx(Point1NewPlan.x - 5 * ScaleX, Point1NewPlan.y - 24 * ScaleY, Point1NewPlan.x + 13 * ScaleX,
                Point1NewPlan.y - 6 * ScaleY);
    WhiteRectPx(Point1Plan.x - 20 * ScaleX, Point1Plan.y - 8 * ScaleY, Point1Plan.x - 2 * ScaleX,
                Point1Plan.y + 10 * ScaleY);
    PairLinks(C, ThinPen(White), ThinPen(White));
    PairLinks(A, ThinPen(White), ThinPen(White));
    PointOneLinks(ThinPen(White), ThinPen(White));
    Select(ThinPen(White));
    Dot(Point1NewPlan, 3);
    Dot(Point1Plan, 3);
    Line(ThinPen(White), MovedBy(Point1NewPlan, -5, -24), MovedBy(Point1NewPlan, 8, -24));
    HorizontalTrace();
    Line(ThickPen(DarkBlue), SFront, NewPlanTraceEnd);
    // The labels the white lines crossed are written again.
    LabelsOfPlaneSMN();
    NewTraceLabel();
    NewLineLabels(true);
    Text6_11Page4();
}

void NewProjectionsMeet() {
    const double slopeMNewPlan = Slope(NewPlanOf[A], NewPlanOf[B]), slopeNNewPlan = Slope(NewPlanOf[C], NewPlanOf[D]);
    Point2NewPlan = Meet(NewPlanOf[A], slopeMNewPlan, NewPlanOf[C], slopeNNewPlan);
    BisectorEnd = PointAt(LineCircleCrossing(Point2NewPlan, 190 * ScaleY, Point2NewPlan, slopeMNewPlan, false),
                          LineCircleCrossing(Point2NewPlan, 190 * ScaleY, Point2NewPlan, slopeNNewPlan, false), 0.5);
    SlopeBisectorB = Slope(Point2NewPlan, BisectorEnd);
    Line(ThinPen(Red), NewPlanOf[B], Point2NewPlan);
    Line(ThinPen(Red), NewPlanOf[D], Point2NewPlan);
    Select(ColorBrush(White));
    Dot(Point2NewPlan, 3);
    LabelBar(Point2NewPlan, -5, 5, 7);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point2NewPlan, -5, 7, "2'")});
}

void Bisector() {
    Line(ThickPen(Red), Point2NewPlan, BisectorEnd);
    Dots(ThinPen(Red), ColorBrush(White), {Point2NewPlan}, 3);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(Point2NewPlan.x, Point2NewPlan.y, 38 * ScaleY, Slope(NewPlanOf[C], NewPlanOf[D]),
                               Slope(NewPlanOf[A], NewPlanOf[B]), SecondToSecond);
    LabelBar(BisectorEnd, 3, 18, -21);
    LabelsIn(BlackText, 21, Times, Italic, {LabelNear(BisectorEnd, 3, -20, "b'")});
}

void FrontalInNewPlan() {
    FNewPlan = Meet(Point2NewPlan, SlopeBisectorB, SFront, SlopeNewPlanTrace);
    Select(ThinPen(Black));
    const Pt q = MovedBy(FNewPlan, -50, -20);
    DrawLine(FNewPlan.x, FNewPlan.y, q.x, q.y);
    PathTo({q.x - 28 * ScaleX, q.y});
    const Pt b = MovedBy(FNewPlan, -67, -44);
    DrawLine(b.x, b.y, b.x + 15, b.y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {FNewPlan}, 3);
    LabelsIn(BlackText, 20, Times, Italic, {LabelNear(FNewPlan, -67, -44, "f '")});
}

void FrontalInFront() {
    NewAxisFootF = Meet(FNewPlan, SlopeFrontTrace, SFront, -1 / SlopeFrontTrace);
    Point3Front = Meet(FNewPlan, SlopeFrontTrace, {0, O.y}, 0);
    Line(DottedPen(Red), FNewPlan, NewAxisFootF);
    Line(ThickPen(Teal), NewAxisFootF, OnLevel(Point3Front, O.y));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {FNewPlan}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnLevel(Point3Front, O.y)}, 3);
    LabelsIn(BlackText, 20, Times, Italic, {LabelNear(NewAxisFootF, -60, 17, "f ''")});
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(OnLevel(Point3Front, O.y), 5, 2, "3''")});
}

void FrontalInPlan() {
    const double d = Distance(FNewPlan, NewAxisFootF);
    Point3Plan = {Point3Front.x, O.y + d};
    Line(DottedPen(Red), OnLevel(Point3Front, O.y), Point3Plan);
    Line(ThickPen(Teal), Point3Plan, {NewAxisFootF.x, Point3Plan.y});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3Plan}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnLevel(Point3Front, O.y)}, 3);
    LabelsIn(BlackText, 20, Times, Italic, {LabelNear({250 * ScaleX, Point3Plan.y}, 0, 5, "f '")});
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(Point3Plan, -16, -9, "3'")});
}

const StepRoutine Steps[] = {
    GivenPlaneAndLines, Method,           NewAxisAcrossTheTrace, Point1InPlan,  Point1InNewPlan,
    NewPlanTrace,       NewPlansOfMThenN, NewPlansOfMThenN,      LinksWiped,    NewProjectionsMeet,
    Bisector,           FrontalInNewPlan, FrontalInFront,        FrontalInPlan,
};

}  // namespace

void Illustration6_11() { RunStep(Steps); }

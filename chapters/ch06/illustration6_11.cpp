// Illustration 6.11: in the plane Σ given by its traces, the frontal f
// equidistant from the lines m and n.  A new horizontal plane perpendicular
// to Σ (its axis perpendicular to the frontal trace) makes Σ projecting:
// every frontal of Σ becomes a point of the new trace, and the sought one is
// where the bisector of the angle between the new projections of m and n
// meets that trace.  It is then carried back to both views.
#include "chapters/ch06/ch06.h"
#include "kit/fixed_on_screen.h"


namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// ---------------------------------------------------------------- givens
// The ends of the given lines in space: A, B on m, C, D on n, in design
// units (x, y in the plan, z in the front view); the plane Σ by its traces,
// which meet the axis at O: the frontal trace f0 through its point OnF0, the
// horizontal one h0 through OnH0.
constexpr Pt3 GivenA = {55, 364, 221};
constexpr Pt3 GivenB = {273, 442, 294};
constexpr Pt3 GivenC = {208, 533, 227};
constexpr Pt3 GivenD = {351, 468, 297};
constexpr double AxisY = 312;
constexpr double AxisEndX = 400;
constexpr Pt3 GivenO = {65, AxisY, AxisY};
constexpr Pt3 GivenOnF0 = {286, 0, 130};
constexpr Pt3 GivenOnH0 = {195, 546, 0};
// The new axis X1, square to f0 at OnF0, runs this far to either side.
constexpr double NewAxisBeforeOnF0 = 150;
constexpr double NewAxisAfterOnF0 = 185;
// The point 1 of h0 is taken this far right of O; the new trace h0 is drawn
// this long from OnF0.
constexpr double Point1RightOfO = 73;
constexpr double NewTraceLength = 300;
// The bisector of m'1 and n'1 through the middle of two points this far from
// their crossing 2'1 on them.
constexpr double BisectorAidRadius = 190;
// The sides of the right-angle sign between X1 and f0 at OnF0.
constexpr double SignSide = 13;

// ---------------------------------------------------------- the points
// A, B, C, D; O and the traces' points; 1, the point of h0 carried into the
// new system to give the new trace; 2, where m'1 and n'1 meet; the end of
// the bisector b'1; F, the sought frontal, where b'1 meets the new trace;
// 3, the frontal's point on the axis (3'') and in the plan (3'); the new
// axis's ends and the new trace's end, kept with the feet and the new plan;
// the right-angle sign at OnF0 in the front: its side's ends on X1 and on
// f0, its corner and its dot.
enum : int {
    A,
    B,
    C,
    D,
    O,
    OnF0,
    OnH0,
    Point1,
    Point2,
    BisectorEnd,
    F,
    Point3,
    NewAxisStart,
    NewAxisEnd,
    NewTraceEnd,
    SignOnNewAxis,
    SignOnTrace,
    SignCorner,
    SignDot,
    PointCount
};
PointTable<PointCount> P;
const View front(DesignUnits, P, Projection::Front), plan(DesignUnits, P, Projection::Plan);
// The new system of planes: the points on the new horizontal plane with
// their feet on the new axis.
NewSystem<PointCount> System1;
const View &newPlan = System1.view, &footOnX1 = System1.foot;
// The sheet: the linking lines and names that join or stand beside points
// of the views, drawn between their stored points.
const View sheet(DesignUnits);

// The slope of the frontal trace f0'' (the direction of every link into the
// new system).
double FrontTraceSlope() { return front.Slope(O, OnF0); }

void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[D] = GivenD;
    P[O] = GivenO;
    P[OnF0] = GivenOnF0;
    P[OnH0] = GivenOnH0;
    const double fTrace = FrontTraceSlope();
    const Pt onF0 = front.Stored(OnF0), o = front.Stored(O);
    footOnX1.Set(NewAxisStart, PointAlong(onF0, -1 / fTrace, NewAxisBeforeOnF0, SmallerX));
    footOnX1.Set(NewAxisEnd, PointAlong(onF0, -1 / fTrace, NewAxisAfterOnF0, LargerX));
    // The new trace of Σ through OnF0 and the new view of the point 1.
    const double hTrace = plan.Slope(O, OnH0);
    plan.Set(Point1, PointAtX(o, hTrace, o.x + Point1RightOfO));
    P[Point1].z = AxisY;
    const Pt point1Plan = plan.Stored(Point1);
    footOnX1.Set(Point1, Meet(OnLevel(point1Plan, AxisY), fTrace, onF0, -1 / fTrace));
    newPlan.Set(Point1, PointAlong(footOnX1.Stored(Point1), fTrace, point1Plan.y - AxisY, LargerX));
    front.Set(SignOnNewAxis, PointAlong(onF0, -1 / fTrace, SignSide, LargerX));
    front.Set(SignOnTrace, PointAlong(onF0, fTrace, SignSide, SmallerX));
    front.Set(SignCorner, PointAlong(front.Stored(SignOnTrace), -1 / fTrace, SignSide, LargerX));
    front.Set(SignDot, Midpoint(front.Stored(SignOnNewAxis), front.Stored(SignOnTrace)));
    const double newTrace = Slope(onF0, newPlan.Stored(Point1));
    newPlan.Set(NewTraceEnd, PointAlong(onF0, newTrace, NewTraceLength, LargerX));
    // m'1 and n'1.
    for (int i : {A, B, C, D}) {
        footOnX1.Set(i, Meet(onF0, -1 / fTrace, front.Stored(i), fTrace));
        newPlan.Set(i, PointAlong(footOnX1.Stored(i), fTrace, P[i].y - AxisY, LargerX));
    }
    // Their crossing 2'1 and the bisector of their angle there.
    const double mNew = newPlan.Slope(A, B), nNew = newPlan.Slope(C, D);
    newPlan.Set(Point2, Meet(newPlan.Stored(A), mNew, newPlan.Stored(C), nNew));
    const Pt point2 = newPlan.Stored(Point2);
    newPlan.Set(BisectorEnd, Midpoint(PointAlong(point2, mNew, BisectorAidRadius, SmallerX),
                                      PointAlong(point2, nNew, BisectorAidRadius, SmallerX)));
    // The frontal F: a point of the new trace, carried back to both views.
    newPlan.Set(F, Meet(point2, Slope(point2, newPlan.Stored(BisectorEnd)), onF0, newTrace));
    const Pt fNew = newPlan.Stored(F);
    footOnX1.Set(F, Meet(fNew, fTrace, onF0, -1 / fTrace));
    const Pt point3Front = Meet(fNew, fTrace, {0, AxisY}, 0);
    P[Point3] = {point3Front.x, AxisY + Distance(fNew, footOnX1.Stored(F)), AxisY};
}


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
constexpr Banded ItalicHeight = FixedHeight(23);
constexpr Banded SubHeight = FixedHeight(15);
constexpr Banded GreekHeight = FixedHeight(24);
constexpr SetFont ItalicName = SetFont(ItalicHeight, Times, Italic);
constexpr SetFont Sub = SetFont(SubHeight, Times, Regular);
constexpr SetFont Greek = SetFont(GreekHeight, Symbol, Regular);
const TextLine Page1Heading[] = {{468, 220, "Задача:"}};
// clang-format off
const SetLine Page1SetLines[] = {
    {{468, 532}, 220, BlackText, {{RunFont::Body, 0, "В  плоскости"},
                                  {Greek, 10, "S", -4},
                                  {RunFont::Body, 10, "провести  фрон-"}}},
    {468, 240, BlackText, {{RunFont::Body, 0, "таль, равноудалённую от прямых"},
                           {ItalicName, 5, "m", -2}, {RunFont::Body, 5, "и"},
                           {ItalicName, 5, "n", -2}}},
};
const SetLine Page2SetLines[] = {
    {451, 292, BlackText, {{RunFont::Body, 0, "плоскости,  перпендикулярной  к"}, {Greek, 4, "S,", -4}}},
    {451, 335, BlackText, {{RunFont::Body, 0, "лежащую  на"},
                           {ItalicName, 10, "h'", -1}, {Sub, 1, "0", 8}, {Greek, 1, "(S)", -4},
                           BarOverRuns(3, -1),
                           {RunFont::Body, 1, ".  Эта  точка  равно-"}}},
    {451, 358, BlackText, {{RunFont::Body, 0, "удалена  от"},
                           {ItalicName, 10, "m'", -1}, BarOverRuns(1, 0),
                           {RunFont::Body, 10, "и"},
                           {ItalicName, 10, "n'", -1}, BarOverRuns(1, 0),
                           {RunFont::Body, 1, ",  т. е.  ле-"}}},
    {451, 381, BlackText, {{RunFont::Body, 0, "жит  на  биссектрисе  угла"},
                           {ItalicName, 10, "m'", -1}, BarOverRuns(1, 0),
                           {RunFont::Body, 10, "и"},
                           {ItalicName, 10, "n'.", -1}, BarOverLetters(0, 2)}},
};
// The first step's plane, signs and names follow the words before them,
// their bars with them, a comma or a full stop touching what it follows.
const SetLine Page3SetLines[] = {
    {471, 431, BlackText, {{RunFont::Body, 0, "кость  проекций"},
                           {Greek, 8, "P", -4}, {Sub, 1, "1", 7}, BarOverRuns(2, -1),
                           {Greek, 5, "^ S", -4},
                           {Greek, 1, ".", -4}}},
    {471, 454, BlackText, {{RunFont::Body, 0, "получаем"},
                           {ItalicName, 10, "h'", -1}, {Sub, 1, "0", 9}, {Greek, 1, "(S)", -4},
                           BarOverRuns(3, -1),
                           {ItalicName, 1, ", m'", -1}, BarOverLetters(2, 2, -1),
                           {ItalicName, 1, ", n'", -1}, BarOverLetters(2, 2, -1),
                           {ItalicName, 1, ".", -1}}},
};
// The second step's names follow the words before them, their bars with
// them, as on page 2.
const SetLine Page4SetLines[] = {
    {471, 481, BlackText, {{RunFont::Body, 0, "Строим  биссектрису  угла  между"},
                           {ItalicName, 10, "m'", -1}, BarOverRuns(1, -1),
                           {ItalicName, 1, ", n'", -1}, BarOverLetters(2, 2, -1)}},
    {471, 504, BlackText, {{RunFont::Body, 0, "находим  её  пересечение  с"},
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

void HorizontalTrace() { plan.Line(ThickPen(DarkBlue), OnH0, O); }
// The names of Σ's traces, of m and of n in the plan and the front.
const LabelInView PlaneNames[] = {{&front, {OnF0, -46, -8, "(S)"}}, {&plan, {OnH0, -40, -20, "(S)"}}};
const LabelInView LineNames[] = {{&front, {OnF0, -66, -5, "f''"}}, {&plan, {OnH0, -60, -16, "h'"}},
                                 {&front, {A, 25, -10, "m''"}},    {&plan, {B, -50, -10, "m'"}},
                                 {&front, {C, 60, 5, "n''"}},      {&plan, {D, -30, 12, "n'"}}};
const LabelInView TraceIndices[] = {{&front, {OnF0, -58, 5, "0"}}, {&plan, {OnH0, -49, -6, "0"}}};
void LabelsOfPlaneSMN() {
    SelectTextColour(BlackText);
    LabelsInViews(24, Symbol, Regular, PlaneNames);
    LabelsInViews(21, Times, Italic, LineNames);
    LabelsInViews(15, Times, Regular, TraceIndices);
}
const TableLabel NewTraceLabelNames[] = {{NewTraceEnd, -10, 12, "h'"}};
const TableLabel NewTraceLabelIndices[] = {{NewTraceEnd, 1, 21, "0"}};
const TableLabel NewTraceLabelLabels[] = {{NewTraceEnd, 10, 7, "(S)"}};
void NewTraceLabel() {
    SelectTextColour(BlackText);
    newPlan.Labels(21, Times, Italic, NewTraceLabelNames);
    newPlan.Labels(15, Times, Regular, NewTraceLabelIndices);
    newPlan.Labels(24, Symbol, Regular, NewTraceLabelLabels);
}
const TableLabel NewLineLabelsNames[] = {{A, 28, -4, "m'"}};
void NewLineLabels(bool n) {
    SelectTextColour(BlackText);
    newPlan.Labels(21, Times, Italic, NewLineLabelsNames);
    if (n) newPlan.Labels(21, Times, Italic, {{C, 15, 6, "n'"}});
}
// The link lines that carry the points of a line (first and first + 1)
// into the new view.
void PairLinks(int first, Pen pen1, Pen pen2) {
    for (int i : {first, first + 1})
        sheet.Path(pen1, {OnLevel(front.Stored(i), AxisY), front.Stored(i), footOnX1.Stored(i)});
    for (int i : {first, first + 1}) {
        sheet.Line(pen2, plan.Stored(i), OnLevel(plan.Stored(i), AxisY));
        sheet.Line(pen2, footOnX1.Stored(i), newPlan.Stored(i));
    }
}
void PointOneLinks(Pen pen1, Pen pen2) {
    const Pt point1Plan = plan.Stored(Point1);
    sheet.Line(pen1, OnLevel(point1Plan, AxisY), footOnX1.Stored(Point1));
    sheet.Line(pen2, point1Plan, OnLevel(point1Plan, AxisY));
    sheet.Line(pen2, footOnX1.Stored(Point1), newPlan.Stored(Point1));
}

}  // namespace

void Text6_11Page1() { PrintPage(Page1); }
void Text6_11Page2() {
    if (TextHidden) return;
    sheet.Line(ThinPen(DarkBlue), Pt{468, 265}, WindowEdge::Right);
    PrintPage(Page2);
}
void Text6_11Page3() { PrintPage(Page3); }
void Text6_11Page4() { PrintPage(Page4); }

namespace {

void GivenPlaneAndLines() {
    SetCaption("    6.11  Эквидистантная  фронталь");
    Construct();
    front.Line(ThinPen(Black), {0, AxisY}, {AxisEndX, AxisY});
    sheet.Path(ThickPen(DarkBlue), {front.Stored(OnF0), front.Stored(O), plan.Stored(OnH0)});
    front.Line(A, B);
    front.Line(C, D);
    plan.Line(A, B);
    plan.Line(C, D);
    LabelsOfPlaneSMN();
    Text6_11Page1();
}

void Method() { Text6_11Page2(); }

const TableLabel NewAxisAcrossTheTraceLabels[] = {{NewAxisStart, -20, 5, "X"}};
void NewAxisAcrossTheTrace() {
    footOnX1.Line(ThinPen(Black), NewAxisStart, NewAxisEnd);
    front.Path({SignOnNewAxis, SignCorner, SignOnTrace});
    Select(ColorBrush(Black));
    front.Dots({SignDot}, 2);
    footOnX1.LabelBar(footOnX1.Stored(NewAxisStart), -21, -5, 5);
    SelectTextColour(BlackText);
    footOnX1.Labels(22, Times, Regular, NewAxisAcrossTheTraceLabels);
    Text6_11Page3();
}

const TableLabel Point1InPlanLabels[] = {{Point1, -20, -8, "1'"}};
void Point1InPlan() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1}, 3);
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Regular, Point1InPlanLabels);
}

const TableLabel Point1InNewPlanLabels[] = {{Point1, -5, -24, "1'"}};
void Point1InNewPlan() {
    PointOneLinks(DottedPen(Red), ThinPen(DarkGreen));
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {newPlan.Stored(Point1), plan.Stored(Point1)}, 3);
    newPlan.LabelBar(newPlan.Stored(Point1), -5, 8, -24);
    SelectTextColour(BlackText);
    newPlan.Labels(19, Times, Regular, Point1InNewPlanLabels);
}

// The new trace h0 of Σ, from OnF0.
void NewTraceLine() { sheet.Line(ThickPen(DarkBlue), front.Stored(OnF0), newPlan.Stored(NewTraceEnd)); }

void NewPlanTrace() {
    NewTraceLine();
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1}, 3);
    newPlan.LabelBar(newPlan.Stored(NewTraceEnd), -10, 36, 9);
    NewTraceLabel();
}

// m'1 at the first press, n'1 at the second.
void NewPlansOfMThenN() {
    const int first = StepRepeat() == 0 ? A : C;
    PairLinks(first, DottedPen(Red), ThinPen(DarkGreen));
    newPlan.Line(ThickPen(DarkBlue), first, first + 1);
    if (first == A) newPlan.LabelBar(newPlan.Stored(A), 28, 45, -3);
    else newPlan.LabelBar(newPlan.Stored(C), 15, 29, 7);
    NewLineLabels(first == C);
}

void LinksWiped() {
    const Pt point1New = newPlan.Stored(Point1), point1Plan = plan.Stored(Point1);
    sheet.WhiteBox(point1New + Pt{-5, -24}, point1New + Pt{13, -6});
    sheet.WhiteBox(point1Plan + Pt{-20, -8}, point1Plan + Pt{-2, 10});
    PairLinks(C, ErasingPen, ErasingPen);
    PairLinks(A, ErasingPen, ErasingPen);
    PointOneLinks(ErasingPen, ErasingPen);
    Select(ErasingPen);
    sheet.Dots({point1New, point1Plan}, 3);
    sheet.Line(ErasingPen, point1New + Pt{-5, -24}, point1New + Pt{8, -24});
    HorizontalTrace();
    NewTraceLine();
    // The labels the white lines crossed are written again.
    LabelsOfPlaneSMN();
    NewTraceLabel();
    NewLineLabels(true);
    Text6_11Page4();
}

const TableLabel NewProjectionsMeetLabels[] = {{Point2, -5, 7, "2'"}};
void NewProjectionsMeet() {
    newPlan.Line(ThinPen(Red), B, Point2);
    newPlan.Line(ThinPen(Red), D, Point2);
    Select(ColorBrush(White));
    newPlan.Dots({Point2}, 3);
    newPlan.LabelBar(newPlan.Stored(Point2), -5, 5, 7);
    SelectTextColour(BlackText);
    newPlan.Labels(16, Times, Regular, NewProjectionsMeetLabels);
}

const TableLabel BisectorNames[] = {{BisectorEnd, 3, -20, "b'"}};
void Bisector() {
    newPlan.Line(ThickPen(Red), Point2, BisectorEnd);
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {Point2}, 3);
    Select(ThinPen(Black));
    newPlan.Arc(newPlan.Stored(Point2), 38, newPlan.Slope(C, D), newPlan.Slope(A, B), SecondToSecond);
    newPlan.LabelBar(newPlan.Stored(BisectorEnd), 3, 18, -21);
    SelectTextColour(BlackText);
    newPlan.Labels(21, Times, Italic, BisectorNames);
}

const TableLabel FrontalInNewPlanNames[] = {{F, -67, -44, "f'"}};
void FrontalInNewPlan() {
    const Pt fNew = newPlan.Stored(F);
    const Pt q = fNew + Pt{-50, -20};
    sheet.Path(ThinPen(Black), {fNew, q, q - Pt{28, 0}});
    // The bar over the name: of one length on screen at every size.
    const Pt bar = fNew + Pt{-67, -44};
    LineBetweenViews(sheet, bar, MovedOnScreen(sheet, {15, 0}), bar);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {F}, 3);
    SelectTextColour(BlackText);
    newPlan.Labels(20, Times, Italic, FrontalInNewPlanNames);
}

const TableLabel FrontalInFrontNames[] = {{F, -60, 17, "f''"}};
const TableLabel FrontalInFrontLabels[] = {{Point3, 5, 2, "3''"}};
void FrontalInFront() {
    sheet.Line(DottedPen(Red), newPlan.Stored(F), footOnX1.Stored(F));
    sheet.Line(ThickPen(Teal), footOnX1.Stored(F), front.Stored(Point3));
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {F}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3}, 3);
    SelectTextColour(BlackText);
    footOnX1.Labels(20, Times, Italic, FrontalInFrontNames);
    front.Labels(16, Times, Regular, FrontalInFrontLabels);
}

const TableLabel FrontalInPlanLabels[] = {{Point3, -16, -9, "3'"}};
void FrontalInPlan() {
    const Pt point3Plan = plan.Stored(Point3);
    sheet.Line(DottedPen(Red), front.Stored(Point3), point3Plan);
    sheet.Line(ThickPen(Teal), point3Plan, {footOnX1.Stored(F).x, point3Plan.y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3}, 3);
    SelectTextColour(BlackText);
    sheet.Labels(20, Times, Italic, {{Pt{250, point3Plan.y}, 0, 5, "f'"}});
    plan.Labels(16, Times, Regular, FrontalInPlanLabels);
}

const StepRoutine Steps[] = {
    GivenPlaneAndLines, Method,           NewAxisAcrossTheTrace, Point1InPlan,  Point1InNewPlan,
    NewPlanTrace,       NewPlansOfMThenN, NewPlansOfMThenN,      LinksWiped,    NewProjectionsMeet,
    Bisector,           FrontalInNewPlan, FrontalInFront,        FrontalInPlan,
};

}  // namespace

void Illustration6_11() { RunStep(Steps); }

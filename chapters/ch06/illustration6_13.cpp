// Illustration 6.13: the point N of line m equidistant from points A and B.
// The points equidistant from A and B form the plane Σ through the midpoint
// C of AB perpendicular to it, given here by its frontal f and horizontal h
// through C.  The frontally projecting plane through m cuts f in 1 and h in
// 2, and the line 1'2' meets m' in N'.
#include "chapters/ch06/ch06.h"

namespace {

// The givens: the ends M0, M1 of the line m and the points A and B; the
// frontal f and the horizontal h through C are drawn that far to the right
// of C.
constexpr Pt3 M0Given = {60, 485, 225}, M1Given = {310, 295, 80};
constexpr Pt3 AGiven = {160, 360, 35}, BGiven = {230, 505, 225};
constexpr double FrontalRun = 130, HorizontalRun = 150;

// The ends M0, M1 of the line m, the points A and B and the midpoint C of
// AB, the far ends of the frontal f and the horizontal h through C, the
// points 1 and 2 where the frontally projecting plane through m cuts f and
// h, and the answer N, seen through the plan and the front.
enum { M0, M1, A, B, C, FrontalEnd, HorizontalEnd, Point1, Point2, N, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The plane of the points equidistant from A and B: through C, its frontal
// perpendicular to A''B'', its horizontal perpendicular to A'B'.  The
// plane through m cuts f in 1 and h in 2 (in the front: where m'' meets f''
// and h''); the line 1'2' meets m' in N'.
void Construct() {
    P[M0] = M0Given;
    P[M1] = M1Given;
    P[A] = AGiven;
    P[B] = BGiven;
    P[C] = PointAt(P[A], P[B], 0.5);
    const double slopeABFront = Slope(front.Stored(A), front.Stored(B)),
                 slopeABPlan = Slope(plan.Stored(A), plan.Stored(B));
    P[FrontalEnd] = {P[C].x + FrontalRun, P[C].y, P[C].z - FrontalRun / slopeABFront};
    P[HorizontalEnd] = {P[C].x + HorizontalRun, P[C].y - HorizontalRun / slopeABPlan, P[C].z};
    const double slopeMFront = Slope(front.Stored(M0), front.Stored(M1));
    front.Set(Point1, Meet(front.Stored(M0), slopeMFront, front.Stored(C), -1 / slopeABFront));
    P[Point1].y = P[C].y;
    front.Set(Point2, Meet(front.Stored(M0), slopeMFront, front.Stored(C), 0));
    P[Point2].y = P[C].y - (P[Point2].x - P[C].x) / slopeABPlan;
    plan.Set(N, Meet(plan.Stored(M0), Slope(plan.Stored(M0), plan.Stored(M1)), plan.Stored(Point1),
                     Slope(plan.Stored(Point1), plan.Stored(Point2))));
    P[N].z = PointAtX(front.Stored(M0), slopeMFront, P[N].x).y;
}

const TextLine Page1Lines[] = {
    {525, 20, "Найти точку прямой, равноудалён-"},
    {460, 40, "ную от двух данных точек."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {490, 80, "Множество  точек,  равноудалённых"},
    {460, 100, "от  точек  A  и  B,  есть  плоскость,  про-"},
    {460, 120, "ходящая  через  середину  отрезка  AB"},
    {460, 140, "перпендикулярно  к  нему."},
    {490, 160, "Точка  пересечения  прямой  m  с  этой"},
    {460, 180, "плоскостью  и  есть  точка  прямой,"},
    {460, 200, "равноудалённая  от  точек  A  и  B."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
constexpr Banded Body = Height1Scaled(20.5, 21, 19.5);
const TextLine Page1Heading[] = {{460, 20, "Задача:"}};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {460, 65, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("6.13", Page1);
MORLIN_PAGE("6.13", Page2);

// The pens and brushes of the figure's dots: the givens' and N's in dark
// blue, the construction's in red; a ring is a dot filled white.
constexpr Pen GivenDotPen = ThinPen(DarkBlue), BuiltDotPen = ThinPen(Red);
constexpr Brush GivenDotBrush = ColorBrush(DarkBlue), RingBrush = ColorBrush(White);

void GivenLineMAndPoints() {
    front.Line(ThickPen(DarkBlue), M0, M1);
    plan.Line(ThickPen(DarkBlue), M0, M1);
    front.Dots(GivenDotPen, GivenDotBrush, {A}, 3);
    plan.Dots(GivenDotPen, GivenDotBrush, {A}, 3);
    front.Dots(GivenDotPen, GivenDotBrush, {B}, 3);
    plan.Dots(GivenDotPen, GivenDotBrush, {B}, 3);
}
// The names of the givens in each view, in the order the figure names them.
const LabelInView GivenLabels[] = {
    {&front, {A, -6, -22, "A''"}}, {&plan, {A, -21, -12, "A'"}},   {&front, {B, 8, -10, "B''"}},
    {&plan, {B, -5, 3, "B'"}},     {&front, {M0, 10, -35, "m''"}}, {&plan, {M0, 10, -37, "m'"}},
};
void LabelsOfABM() {
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, GivenLabels);
}
// The names of the points built, in the steps that build them.
const LabelInView CLabels[] = {{&front, {C, -28, -12, "C''"}}, {&plan, {C, -21, 2, "C'"}}};
const LabelInView FrontPointLabels[] = {{&front, {Point1, 5, 2, "1''"}}, {&front, {Point2, 5, 2, "2''"}}};
const LabelInView PlanPointLabels[] = {{&plan, {Point1, 5, -18, "1'"}}, {&plan, {Point2, 5, -22, "2'"}}};
const LabelInView NPlanLabel[] = {{&plan, {N, -24, -14, "N'"}}};
const LabelInView NFrontLabel[] = {{&front, {N, -20, -17, "N''"}}};
void NLabelH() { LabelsInViews(19, Times, Italic, NPlanLabel); }
void NLabelF() { LabelsInViews(19, Times, Italic, NFrontLabel); }

}  // namespace

void Text6_13Page1() { PrintPage(Page1); }
void Text6_13Page2() { PrintPage(Page2); }

namespace {

void GivenLineAndPoints() {
    SetCaption("   6.13  Равноудалённая  точка  прямой  относительно  двух  точек");
    Construct();
    GivenLineMAndPoints();
    LabelsOfABM();
    Text6_13Page1();
}

void Method() { Text6_13Page2(); }

void MidpointOfAB() {
    front.Line(ThickPen(Purple), A, B);
    plan.Line(ThickPen(Purple), A, B);
    front.Dots(GivenDotPen, GivenDotBrush, {A, B}, 3);
    plan.Dots(GivenDotPen, GivenDotBrush, {A, B}, 3);
    front.Dots(ThinPen(Purple), RingBrush, {C}, 3);
    plan.Dots(ThinPen(Purple), RingBrush, {C}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, CLabels);
}

void LinesOfTheMidPlane() {
    front.Line(ThickPen(Teal), C, FrontalEnd);
    plan.Line(ThickPen(Teal), C, FrontalEnd);
    front.Line(ThickPen(Olive), C, HorizontalEnd);
    plan.Line(ThickPen(Olive), C, HorizontalEnd);
}

void PointsInFront() {
    front.Dots(BuiltDotPen, RingBrush, {Point1, Point2}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(16, Times, Regular, FrontPointLabels);
}

void PointsInPlan() {
    TwoViewLink(LinkPen, front, plan, Point1);
    TwoViewLink(LinkPen, front, plan, Point2);
    front.Dots(BuiltDotPen, RingBrush, {Point1, Point2}, 3);
    plan.Dots(BuiltDotPen, RingBrush, {Point1, Point2}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(16, Times, Regular, PlanPointLabels);
}

void NInPlan() {
    plan.Line(ThickPen(Red), Point1, N);
    plan.Dots(BuiltDotPen, RingBrush, {Point1, Point2}, 3);
    plan.Dots(GivenDotPen, RingBrush, {N}, 3);
    SelectTextColour(BlackText);
    NLabelH();
}

void NInFront() {
    TwoViewLink(LinkPen, front, plan, N);
    plan.Dots(GivenDotPen, RingBrush, {N}, 3);
    front.Dots(GivenDotPen, RingBrush, {N}, 3);
    SelectTextColour(BlackText);
    NLabelF();
}

void Answer() {
    ClearScreen();
    GivenLineMAndPoints();
    plan.Dots(GivenDotPen, RingBrush, {N}, 3);
    front.Dots(GivenDotPen, RingBrush, {N}, 3);
    LabelsOfABM();
    NLabelH();
    NLabelF();
    Text6_13Page1();
    Text6_13Page2();
}

const StepRoutine Steps[] = {
    GivenLineAndPoints, Method, MidpointOfAB, LinesOfTheMidPlane, PointsInFront, PointsInPlan, NInPlan,
    NInFront,           Answer};

}  // namespace

void Illustration6_13() { RunStep(Steps); }

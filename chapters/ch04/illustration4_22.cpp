// Illustration 4.22: in a horizontally projecting plane S, the line of the
// points equidistant from the ends of a segment AB.  Those points form the
// plane through the midpoint L of AB perpendicular to AB, given here by a
// frontal f and a horizontal h through L; the points 1 and 2 where f and h
// pierce S give the line m.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// ------------------------------------------------------------------ givens
// The axis, and where it ends on the right.  The segment AB.  The plane S
// projects horizontally: its trace on the horizontal plane runs from
// TraceLowEnd to the axis at TraceOnAxisX, its trace on the frontal plane
// up from there to FrontTraceTopZ; the frontal plane left of that trace is
// the faint field.
constexpr double AxisY = 295, AxisRight = 450;
constexpr Pt3 GivenA = {35, 335, 220}, GivenB = {315, 505, 50};
constexpr Pt TraceLowEnd = {105, 505};
constexpr double TraceOnAxisX = 415, FrontTraceTopZ = 15;
constexpr Pt TraceOnAxisPoint = {TraceOnAxisX, AxisY};
// How far each view draws f and h either side of L in x, and m before 2
// and past 1.
struct Reach {
    double from, to;
};
constexpr Reach FrontalInFront = {-70, 90}, FrontalInPlan = {-120, 130};
constexpr Reach HorizontalInPlan = {-75, 65}, HorizontalInFront = {-115, 135};
constexpr double MBeforeTwo = 70, MPastOne = 56;
// The right angle between S's two traces at the axis: its sides, and its
// dot's offset from the corner on the axis.
constexpr SignOnAxes TraceRightAngle = {TraceOnAxisPoint, -1, -1, 13, -6, -6};
// Where the name of S's horizontal trace stands, below the trace.
constexpr Pt TraceNamePlace = {323, 365};

// ------------------------------------------------------------------ points
// Each point in space shows as (x, y) in the plan and as (x, z) in the
// front view.  AMid and BMid halve LA and LB (the marks of equal halves);
// FFrontFrom .. FPlanTo are the points of f where its front and its plan
// end, HPlanFrom .. HFrontTo those of h; MStart and MEnd the ends of m.
// clang-format off
enum : int {
    A, B, L, AMid, BMid, P1, P2, MStart, MEnd,
    FFrontFrom, FFrontTo, FPlanFrom, FPlanTo, HPlanFrom, HPlanTo, HFrontFrom, HFrontTo,
    PointCount
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

constexpr Brush FieldBrush = FaintBlueBrush;
constexpr Pen FieldEdgePen = ThinPen(White), GivenPen = ThickPen(DarkBlue), PlanePen = ThickPen(Teal);
constexpr Pen MarkPen = ThinPen(Black), FoundPen = ThickPen(Red);

// The marks of equal halves: two strokes across L'A' and L'B' in the plan,
// one across L''A'' and L''B'' in the front.
constexpr TickStroke PlanHalfMarks[] = {{-9, 5, 9, -5}, {-2, 9, 16, -1}};
constexpr TickStroke FrontHalfMark = {-9, -5, 9, 5};

// The names of the points, a table per step that names them.
// clang-format off
const LabelInView ABLabels[] = {
    {&front, {A, -22, 5, "A''"}}, {&front, {B, 10, -8, "B''"}},
    {&plan, {A, -20, -17, "A'"}}, {&plan, {B, 10, -13, "B'"}},
};
const LabelInView LLabels[] = {{&front, {L, 10, 0, "L''"}}, {&plan, {L, 9, -18, "L'"}}};
const LabelInView FLabels[] = {{&front, {FFrontFrom, 23, -5, "f''"}}, {&plan, {L, -140, -13, "f'"}}};
const LabelInView HLabels[] = {{&front, {L, 145, -10, "h''"}}, {&plan, {HPlanFrom, 18, -20, "h'"}}};
const TableLabel PiercingPlanLabels[] = {{P1, 0, 3, "1'"}, {P2, 1, 3, "2'"}};
const TableLabel PiercingFrontLabels[] = {{P1, 8, -15, "1''"}, {P2, -20, 3, "2''"}};
const TableLabel MFrontLabels[] = {{MStart, 10, -15, "m''"}};
const TableLabel MPlanLabels[] = {{MStart, 5, -35, "m'"}};
// clang-format on

// The slopes of A'B' and A''B'' and of the trace of S on the horizontal
// plane.
double SlopeABPlan() { return plan.Slope(A, B); }
double SlopeABFront() { return front.Slope(A, B); }
double SlopeS() { return Slope(TraceLowEnd, TraceOnAxisPoint); }

// -------------------------------------------------------------- construction
// The point of the frontal f through L (f'' square to A''B'') whose x is L's
// plus dx, and the point of the horizontal h through L (h' square to A'B').
Pt3 OnFrontal(double dx) {
    return FromProjection(PointAtX(front.Stored(L), -1 / SlopeABFront(), P[L].x + dx), Projection::Front, P[L].y);
}
Pt3 OnHorizontal(double dx) {
    return FromProjection(PointAtX(plan.Stored(L), -1 / SlopeABPlan(), P[L].x + dx), Projection::Plan, P[L].z);
}
// L the midpoint of AB; the plane square to AB through L by its frontal f
// and horizontal h; 1 where f pierces S (on S's trace at L's depth), 2
// where h does; m through 2 and 1, its plan on S's trace.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[L] = 0.5 * (P[A] + P[B]);  // the midpoints in space
    P[AMid] = 0.5 * (P[L] + P[A]);
    P[BMid] = 0.5 * (P[L] + P[B]);
    const double s = SlopeS();
    plan.Set(P1, PointAtY(TraceOnAxisPoint, s, P[L].y));
    front.PointAtX(P1, L, -1 / SlopeABFront(), P[P1].x);
    plan.Set(P2, Meet(plan.Stored(L), -1 / SlopeABPlan(), TraceOnAxisPoint, s));
    P[P2].z = P[L].z;
    P[MStart] = PointAtX(P[P2], P[P1], P[P2].x - MBeforeTwo);
    P[MEnd] = PointAtX(P[P2], P[P1], P[P1].x + MPastOne);
    P[FFrontFrom] = OnFrontal(FrontalInFront.from);
    P[FFrontTo] = OnFrontal(FrontalInFront.to);
    P[FPlanFrom] = OnFrontal(FrontalInPlan.from);
    P[FPlanTo] = OnFrontal(FrontalInPlan.to);
    P[HPlanFrom] = OnHorizontal(HorizontalInPlan.from);
    P[HPlanTo] = OnHorizontal(HorizontalInPlan.to);
    P[HFrontFrom] = OnHorizontal(HorizontalInFront.from);
    P[HFrontTo] = OnHorizontal(HorizontalInFront.to);
}

// ------------------------------------------------------------------- steps

const TextLine Page1Lines[] = {
    {450, 40, "как множество точек, равноудалённых"},
    {450, 60, "от концов отрезка AB."},
};

// clang-format off
const TextLine Page2Lines[] = {
    {527, 85, "Множеством точек, равноуда-"},
    {445, 105, "лённых от концов отрезка AB, яв-"},
    {445, 125, "ляется плоскость, перпендикулярная"},
    {445, 145, "AB и проходящая через его середину."},
    {468, 165, "Зададим эту плоскость фронталью"},
    {445, 185, "и горизонталью и найдём линию её"},
    {468, 225, "Это и есть искомая прямая."},
};
// clang-format on


// The plane's name Σ (the Symbol face's "S") a word space after the words
// before it and before the words after it.
// clang-format off
const SetLine Page1SetLines[] = {
    {515, 20, BlackText, {{RunFont::Body, 0, "В плоскости"}, {SetFont(FixedHeight(25), Symbol, Regular), 5, "S", -4},
                          {RunFont::Body, 5, "построить прямую"}}},
};
const SetLine Page2SetLines[] = {
    {445, 205, BlackText, {{SetFont(PageBody, Times, Regular), 0, "пересечения с плоскостью"},
                           {SetFont(FixedHeight(25), Symbol, Regular), 5, "S.", -3}}},
};
// clang-format on
// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
const TextLine Page1Heading[] = {{450, 20, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page1Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = HeadingBlue,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.22", Page1);

const TextLine Page2Heading[] = {{445, 85, "Решение:"}};
const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.22", Page2);

}  // namespace

void Text4_22Page1() { PrintPage(Page1); }

void Text4_22Page2() { PrintPage(Page2); }

namespace {

// Points found, as open dots in both views.
void OpenDots(Pen pen, std::initializer_list<int> points) {
    front.Dots(pen, ColorBrush(White), points);
    plan.Dots(pen, ColorBrush(White), points);
}
void GivenDots() { OpenDots(ThinPen(DarkBlue), {A, B}); }
void LDots() { OpenDots(ThinPen(DarkBlue), {L}); }
void PiercingDots() { OpenDots(ThinPen(Red), {P1, P2}); }

void Given() {
    SetCaption("   4.22  Множество  равноудалённых  точек");
    Construct();
    front.Rectangle(FieldEdgePen, FieldBrush, Pt{0, 0}, TraceOnAxisPoint);
    plan.ProjectionAxis(AxisY, AxisRight);
    plan.Line(GivenPen, A, B);
    front.Line(GivenPen, A, B);
    plan.Path(GivenPen, {TraceLowEnd, TraceOnAxisPoint, Pt{TraceOnAxisX, FrontTraceTopZ}});
    GivenDots();
    front.RightAngleSign(TraceRightAngle, 2, MarkPen);
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, ABLabels);
    // The trace's name h'₀(Σ) as one label of runs: the index a unit after
    // the prime, the bracket two after the index, Σ and the closing bracket
    // a unit after the ink before them (in the Symbol face "S" is Σ).
    plan.SetLabelAbout(TraceNamePlace, 0, 0,
                       {{LabelRunFont(22, Times, Italic), 0, "h'"},
                        {LabelRunFont(17, Times, Regular), 1, "0", 10},
                        {LabelRunFont(21, Times, Regular), 2, "("},
                        {LabelRunFont(24, Symbol, Regular), 1, "S", -1},
                        {LabelRunFont(21, Times, Regular), 1, ")"}});
    Text4_22Page1();
}

void MidpointL() {
    TwoViewLink(LinkPen, plan, front, L);
    Select(MarkPen);
    for (int half : {AMid, BMid}) {
        for (const TickStroke& mark : PlanHalfMarks) plan.Tick(half, mark);
        front.Tick(half, FrontHalfMark);
    }
    LDots();
    LabelsInViews(19, Times, Italic, LLabels);
    Text4_22Page2();
}

void FrontalThroughL() {
    const double ab = SlopeABFront();
    front.Line(PlanePen, FFrontFrom, FFrontTo);
    plan.Line(PlanePen, FPlanFrom, FPlanTo);
    front.RightAngleSign(CornersAlong(front.Stored(L), {-1 / ab, -1}, {ab, 1}, 15), 2);
    LDots();
    LabelsInViews(21, Times, Italic, FLabels);
}

void HorizontalThroughL() {
    const double ab = SlopeABPlan();
    plan.RightAngleSign(CornersAlong(plan.Stored(L), {-1 / ab, -1}, {ab, 1}, 15), 2);
    plan.Line(PlanePen, HPlanFrom, HPlanTo);
    front.Line(PlanePen, HFrontFrom, HFrontTo);
    LDots();
    LabelsInViews(22, Times, Italic, HLabels);
}

void PiercingPointsOnPlan() {
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    plan.Labels(16, Times, Regular, PiercingPlanLabels);
}

void PiercingPointsOnFrontal() {
    TwoViewLink(LinkPen, plan, front, P1);
    TwoViewLink(LinkPen, plan, front, P2);
    PiercingDots();
    front.Labels(16, Times, Regular, PiercingFrontLabels);
}

void LineMOnFrontal() {
    front.Line(FoundPen, MStart, MEnd);
    PiercingDots();
    front.Labels(23, Times, Italic, MFrontLabels);
}

void LineMOnPlan() {
    plan.Line(FoundPen, MStart, MEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2, P1});
    plan.Labels(23, Times, Italic, MPlanLabels);
}

const StepRoutine Steps[] = {
    Given,          MidpointL,  FrontalThroughL, HorizontalThroughL, PiercingPointsOnPlan, PiercingPointsOnFrontal,
    LineMOnFrontal, LineMOnPlan};

}  // namespace

void Illustration4_22() { RunStep(Steps); }

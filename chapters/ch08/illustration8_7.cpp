// Illustration 8.7: torses.  Over a pair of axonometric axes the tangents of
// a space curve m, drawn forward to one limiting curve and backward to
// another, build the sheet of a torse with its visible and hidden parts;
// then in Monge's drawing the missing view A' of a point of the torse is
// found with the generator a through A.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// An ellipse about its centre with its semi-axes across and down.
struct Ellipse {
    double cx, cy, a, b;
    Pt Centre() const { return {cx, cy}; }
};

// ----------------------------------------------------------------- givens
// The sheet: the three axes from their origin; the curve m an arc of
// CurveM, its points every PointAngleStep degrees from FirstPointAngle,
// the arc drawn from the direction of CurveStartSlope from its centre on
// to CurveEndAngle; the name m at (255, 244); the limiting curves the tangents run
// forward and backward to.
constexpr Pt AxesOrigin = {330, 300};
constexpr Pt AxisEnds[] = {{330, 40}, {13, 340}, {555, 498}};
constexpr Ellipse CurveM = {400, 264, 160, 172};
constexpr Ellipse ForwardLimit = {340, 264, 320, 275};
constexpr Ellipse BackwardLimit = {340, 264, 300, 255};
constexpr double FirstPointAngle = 105;
constexpr double PointAngleStep = 20;
constexpr double CurveEndAngle = 290;
constexpr double CurveStartSlope = 100;
constexpr FreeLabel CurveMName = {{0, 0}, 255, 244, "m"};
// Monge's drawing: the ground line, m'' the lower and m' the upper half of
// their ellipses between MLeftX and MRightX, the given front of A; the
// generator a drawn LineAOverhang past its point of tangency 1, its plan
// on past A by LineAPlanPastA; the dot of 1' stands a unit under its point.
constexpr double GroundY = 300;
constexpr double GroundRight = 500;
constexpr Ellipse MFront = {95, 40, 260, 220};
constexpr Ellipse MPlan = {80, 520, 280, 185};
constexpr double MLeftX = 70;
constexpr double MRightX = 350;
constexpr Pt GivenAFront = {410, 140};
constexpr double LineAOverhang = 100;
constexpr double LineAPlanPastA = 50;
constexpr Pt P1PlanDot = {0, 1};

// ------------------------------------------------------------------ points
// The sheet, in the picture's plane: the points of m, the tangents' forward
// and backward ends on the limiting curves; where the tangent at the first
// point, run on, meets the backward limit; where the forward tangent at the
// last but one point crosses the backward one at the last; where the
// backward tangents of the points 1 to HiddenTangents cross the tangent at
// the first point (hidden beyond it).  The backward tangents of the points
// after them are hidden whole, the last one's beyond the crossing of the
// two tangents above.
constexpr int PointsOfM = 10;
constexpr int HiddenTangents = 6;
enum : int { FirstTangentOnBackward, LastTangentsCrossing, SheetSingles };
constexpr PointFamily OnM{SheetSingles, PointsOfM};
constexpr PointFamily ForwardEnd{OnM.End(), PointsOfM};
constexpr PointFamily BackwardEnd{ForwardEnd.End(), PointsOfM};
constexpr PointFamily BehindFirstTangent{BackwardEnd.End(), HiddenTangents};
PointTable<BehindFirstTangent.End()> Sheet;
const View d(DesignUnits, Sheet, Projection::Plan);

// Monge's drawing, points in space seen in its plan and front: the ends of
// m, the point A, the point 1 where a touches m, the far end of a and the
// end of its plan past A.
enum : int { MLeft, MRight, A, P1, AFar, APlanEnd, MongeCount };
PointTable<MongeCount> Q;
const View plan(DesignUnits, Q, Projection::Plan), front(DesignUnits, Q, Projection::Front);

// The slope of the tangent of an ellipse at its point p.
double TangentSlope(const Ellipse& e, Pt p) { return -(p.x - e.cx) * e.b * e.b / ((p.y - e.cy) * e.a * e.a); }
// Where the line through p of slope k meets the ellipse: the second
// crossing (lower) or the first.
Pt MeetEllipse(const Ellipse& e, Pt p, double k, bool lower) {
    const Crossings crossings = LineMeetsEllipse({e.cx, e.cy}, e.a, e.b, {p.x, p.y}, k);
    return lower ? Pt{crossings.b.x, crossings.b.y} : Pt{crossings.a.x, crossings.a.y};
}
// The ellipse's point at x on its upper or its lower half.
double HalfRoot(const Ellipse& e, double x) { return (e.b / e.a) * HalfChordAt(e.a, x - e.cx); }
double UpperY(const Ellipse& e, double x) { return e.cy - HalfRoot(e, x); }
double LowerY(const Ellipse& e, double x) { return e.cy + HalfRoot(e, x); }

// The construction from the givens.
void Construct() {
    // The sheet: each point of m, and its tangent's ends on the limits.
    for (int i = 0; i < PointsOfM; ++i) {
        const double t = Radians(FirstPointAngle + PointAngleStep * i);
        d.Set(OnM(i), {CurveM.cx + CurveM.a * std::cos(t), CurveM.cy - CurveM.b * std::sin(t)});
        const Pt p = d.Stored(OnM(i));
        const double k = TangentSlope(CurveM, p);
        d.Set(ForwardEnd(i), MeetEllipse(ForwardLimit, p, k, true));
        d.Set(BackwardEnd(i), MeetEllipse(BackwardLimit, p, k, i == PointsOfM - 1));
    }
    const int first = OnM(0), last = OnM(PointsOfM - 1), lastButOne = OnM(PointsOfM - 2);
    d.Set(FirstTangentOnBackward, MeetEllipse(BackwardLimit, d.Stored(first), d.Slope(first, ForwardEnd(0)), true));
    d.Meet(LastTangentsCrossing, lastButOne, d.Slope(lastButOne, ForwardEnd(PointsOfM - 2)), last,
           d.Slope(last, BackwardEnd(PointsOfM - 1)));
    for (int k = 0; k < BehindFirstTangent.count; ++k) {
        const int i = k + 1;
        d.Meet(BehindFirstTangent(k), OnM(i), d.Slope(OnM(i), BackwardEnd(i)), first, d.Slope(first, ForwardEnd(0)));
    }
    // Monge's drawing: m's ends; 1 where the tangent from A'' touches m'',
    // 1' on m' under it; a' along the tangent of m' at 1', A' on it under A''.
    Q[MLeft] = {MLeftX, UpperY(MPlan, MLeftX), LowerY(MFront, MLeftX)};
    Q[MRight] = {MRightX, UpperY(MPlan, MRightX), LowerY(MFront, MRightX)};
    const Crossings tangents = EllipseTangentsFromPoint({MFront.cx, MFront.cy}, MFront.a, MFront.b,
                                                        {GivenAFront.x, GivenAFront.y});
    Q[P1] = {tangents.b.x, UpperY(MPlan, tangents.b.x), tangents.b.y};
    const double kFront = Slope(GivenAFront, front.Stored(P1));
    const double kPlan = TangentSlope(MPlan, plan.Stored(P1));
    const double farX = Q[P1].x - LineAOverhang;
    Q[A] = {GivenAFront.x, PointAtX(plan.Stored(P1), kPlan, GivenAFront.x).y, GivenAFront.y};
    Q[AFar] = {farX, PointAtX(plan.Stored(P1), kPlan, farX).y, PointAtX(GivenAFront, kFront, farX).y};
    Q[APlanEnd] = {GivenAFront.x + LineAPlanPastA, PointAtX(plan.Stored(P1), kPlan, GivenAFront.x + LineAPlanPastA).y};
}

// The arc of an ellipse from the direction of entry i to that of entry j.
void ArcBetween(const Ellipse& e, int i, int j, ArcEnds which) {
    d.Arc(e.Centre(), e.a, e.b, Slope(e.Centre(), d.Stored(i)), Slope(e.Centre(), d.Stored(j)), which);
}
// The tangents of the points first to last of m to one of their families of
// ends, in the pen in force.
void Tangents(PointFamily ends, int first, int last) {
    for (int i = first; i <= last; ++i) d.Line(OnM(i), ends(i));
}

// The three axes of the first picture in ThinPen(Black), and the curve m in
// ThickPen(DarkBlue).
void AxesAndCurveM() {
    Select(ThinPen(Black));
    for (const Pt& end : AxisEnds) d.Line(AxesOrigin, end);
    Select(ThickPen(DarkBlue));
    const double t = Radians(CurveEndAngle);
    d.Arc(CurveM.Centre(), CurveM.a, CurveM.b, CurveStartSlope,
          Slope({CurveM.cx, CurveM.cy}, {CurveM.cx + CurveM.a * std::cos(t), CurveM.cy - CurveM.b * std::sin(t)}),
          FirstToSecond);
}

void SheetPoints() {
    for (int i : OnM) d.Dot(i, Red);
}

// What stands in the first picture under the backward halves: the axes,
// the curve m with its label, the forward halves and the points.  Drawn
// again after each white erase cut through it.
void SheetStanding(bool edge) {
    AxesAndCurveM();
    Select(ThinPen(DarkBlue));
    Tangents(ForwardEnd, 0, PointsOfM - 2);
    if (edge) ArcBetween(ForwardLimit, ForwardEnd(0), ForwardEnd(PointsOfM - 2), FirstToSecond);
    SheetPoints();
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {CurveMName});
}

void GivenCurveM() {
    SetCaption("    8.7  Торсы");
    Construct();
    AxesAndCurveM();
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {CurveMName});
    Text8_7Page1();
}

void ForwardAndBackwardTangents() {
    Select(ThinPen(DarkBlue));
    Tangents(ForwardEnd, 0, PointsOfM - 2);
    Tangents(BackwardEnd, 0, PointsOfM - 1);
}

// The backward tangents wiped in white and drawn again dashed: the sheet
// lies under the forward one.
void LyingSheet() {
    Select(ThinPen(White));
    Tangents(BackwardEnd, 0, PointsOfM - 1);
    SheetStanding(false);
    Select(DashedPen(Blue));
    Tangents(BackwardEnd, 0, PointsOfM - 1);
}

void LimitingCurves() {
    Select(ThinPen(DarkBlue));
    ArcBetween(ForwardLimit, ForwardEnd(0), ForwardEnd(PointsOfM - 2), FirstToSecond);
    ArcBetween(BackwardLimit, BackwardEnd(0), BackwardEnd(PointsOfM - 1), FirstToSecond);
}

// The backward sheet wiped in white and drawn again standing: hidden
// (dashed) behind the tangent at the first point, seen before it.
void StandingSheet() {
    const int first = OnM(0), last = OnM(PointsOfM - 1);
    Select(ThinPen(White));
    ArcBetween(BackwardLimit, BackwardEnd(0), BackwardEnd(PointsOfM - 1), FirstToSecond);
    d.Line(BackwardEnd(0), first);
    d.Line(BackwardEnd(PointsOfM - 1), last);
    for (int k = 0; k < BehindFirstTangent.count; ++k) d.Line(BackwardEnd(k + 1), OnM(k + 1));
    SheetStanding(true);
    Select(DashedPen(Blue));
    Tangents(BackwardEnd, BehindFirstTangent.count + 1, PointsOfM - 2);
    ArcBetween(BackwardLimit, FirstTangentOnBackward, BackwardEnd(PointsOfM - 1), FirstToSecond);
    d.Line(LastTangentsCrossing, BackwardEnd(PointsOfM - 1));
    for (int k = 0; k < BehindFirstTangent.count; ++k) d.Line(BehindFirstTangent(k), OnM(k + 1));
    Select(ThinPen(DarkBlue));
    ArcBetween(BackwardLimit, BackwardEnd(0), FirstTangentOnBackward, FirstToFirst);
    d.Line(BackwardEnd(0), first);
    d.Line(LastTangentsCrossing, last);
    for (int k = 0; k < BehindFirstTangent.count; ++k) d.Line(BackwardEnd(k + 1), BehindFirstTangent(k));
}

void MongeDrawing() {
    ClearScreen();
    d.Line(ThinPen(Black), Pt{0, GroundY}, Pt{GroundRight, GroundY});
    Select(ThickPen(DarkBlue));
    front.Arc(MFront.Centre(), MFront.a, MFront.b, Slope(MFront.Centre(), front.Stored(MLeft)),
              Slope(MFront.Centre(), front.Stored(MRight)), SecondToSecond);
    plan.Arc(MPlan.Centre(), MPlan.a, MPlan.b, Slope(MPlan.Centre(), plan.Stored(MRight)),
             Slope(MPlan.Centre(), plan.Stored(MLeft)), FirstToFirst);
    front.Dot(A, DarkBlue);
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic,
             {FreeLabel{front.Stored(MRight), -50, 30, "m''"},
              {front.Stored(A), -5, -25, "A''"},
              {plan.Stored(MRight), -53, -40, "m'"}});
    Text8_7Page2();
}

const TableLabel GeneratorFrontNames[] = {{A, -50, 25, "a''"}};
const TableLabel GeneratorFrontLabels[] = {{P1, -8, -25, "1''"}};
void GeneratorFront() {
    front.Line(ThinPen(DarkBlue), A, AFar);
    front.Dot(P1, Red);
    front.Labels(22, Times, Italic, GeneratorFrontNames);
    front.Labels(19, Times, Regular, GeneratorFrontLabels);
}

// The red dots of 1'' and 1'.
void P1Dots() {
    Select(ThinPen(Red));
    d.Dots({front.Stored(P1)}, 3);
    d.Dots({plan.Stored(P1) + P1PlanDot}, 3);
}

const TableLabel TangencyPointPlanLabels[] = {{P1, -8, 5, "1'"}};
void TangencyPointPlan() {
    LineBetweenViews(ThinPen(DarkGreen), front, P1, plan, P1);
    P1Dots();
    plan.Labels(19, Times, Regular, TangencyPointPlanLabels);
}

const TableLabel GeneratorPlanNames[] = {{A, -45, -42, "a'"}};
void GeneratorPlan() {
    Select(ThinPen(DarkBlue));
    plan.Line(AFar, APlanEnd);
    P1Dots();
    plan.Labels(22, Times, Italic, GeneratorPlanNames);
}

const TableLabel PointAPlanNames[] = {{A, -6, 7, "A'"}};
void PointAPlan() {
    LineBetweenViews(ThinPen(DarkGreen), front, A, plan, A);
    plan.Dot(A, DarkBlue);
    plan.Labels(22, Times, Italic, PointAPlanNames);
}

const StepRoutine Steps[] = {
    GivenCurveM,  SheetPoints,    ForwardAndBackwardTangents, LyingSheet,    LimitingCurves, StandingSheet,
    MongeDrawing, GeneratorFront, TangencyPointPlan,          GeneratorPlan, PointAPlan};

}  // namespace

void Illustration8_7() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {


const TextLine Page1Heading[] = {{600, 100, "ТОРСЫ"}};
// clang-format off
const TextLine Page1Lines[] = {
    {480, 125, "Линейчатую  поверхность,  образо-"},
    {452, 145, "ванную  касательными  к  простран-"},
    {452, 165, "ственной  кривой,  называют  торсом"},
    {452, 185, "(поверхностью  с  ребром  возврата)."},
    {480, 205, "Направляющая  торса  является"},
    {452, 225, "его  ребром  возврата.  Торс  полу-"},
    {452, 245, "чается  в  пределе,  когда  три  на-"},
    {452, 265, "правляющие  сближаются."},
    {480, 285, "Если  ребро  возврата  –  кривая  по-"},
};
// The lines that name the order: the italic n a word space after the words
// before it, the words after it close after its ink.
constexpr SetFont OrderItalic = {FixedHeight(22), Times, Italic};
const SetLine Page1Orders[] = {
    {452, 305, BlackText, {{RunFont::Body, 0, "рядка"},
                           {OrderItalic, 5, "n"},
                           {RunFont::Body, 1, ",  то  и  торс  имеет  тот  же"}}},
    {452, 325, BlackText, {{RunFont::Body, 0, "порядок"}, {OrderItalic, 5, "n."}}},
};
// clang-format on
const PageBlock Page1Runs[] = {{.height = LargeBody8Tall21, .colour = BlackText, .lines = Page1Lines}};
const PageDescription Page1 = {.height = LargeBody8Tall21,
                               .colour = NavyText,
                               .lines = Page1Heading,
                               .blocks = Page1Runs,
                               .setLines = Page1Orders};
MORLIN_PAGE("8.7", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {545, 20, "Линейчатая  поверхность,"},
    {530, 40, "образованная  касательными"},
    {530, 60, "к  пространственной  кривой,"},
    {530, 80, "называется  торсом."},
    {545, 105, "Образующие  торса  удобно"},
    {530, 125, "использовать  для  построе-"},
    {530, 145, "ния  недостающих  проекций"},
    {530, 165, "его  точек."},
};
// clang-format on
const PageDescription Page2 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("8.7", Page2);

}  // namespace

void Text8_7Page1() { PrintPage(Page1); }

void Text8_7Page2() { PrintPage(Page2); }

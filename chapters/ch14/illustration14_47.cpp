// 14.47: the line through A parallel to the plane Sigma(h, f) at the
// distance d from B: a tangent from A to the sphere of radius d about B.
// Pi4 (perpendicular to h) shows Sigma edge-on, the plane through A parallel
// to it and the sphere, which that plane cuts in the circle m; Pi5 (parallel
// to Sigma), laid out on a horizontal axis at the right, shows m in true
// size with the two tangents from A, carried back through Pi4.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace tangent_line {
PointTable<PointCount> P;
}  // namespace tangent_line
using namespace tangent_line;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 175, LeftX = 70, Unit = 2.2;
constexpr double D = 32 * Unit;  // d, the radius of the sphere about B
// Σ by its corner on X and the ends of f and h from it, A and B from
// (LeftX, GroundY, GroundY), in units (x, depth, height down).
constexpr Pt3 CornerFromGround = {0, 40, 0}, CornerToFEnd = {100, 0, -50}, CornerToHEnd = {90, 50, 0};
constexpr Pt3 AFromGround = {15, 90, -30}, BFromGround = {70, 60, -50};
// How far the drawing carries its lines, in design units: X1's half length,
// k4 from A4, X2 from A4 and its ends from there; A5's x and the height of
// the copy of X2 (the view of Pi5 is laid off from it); the
// solutions past their contacts, as shares.
constexpr double X1Half = 130, K4Length = 200, X2FromA4 = 40, X2Back = 50, X2Ahead = 220;
constexpr double A5X = 600, X2CopyY = 280, K2Reach = 1.15, K1Reach = 1.25;
// The point of f at PointOnFShare of the way from f's end to Σ's corner;
// Σ4 drawn from X1 past that point's new view to Sigma4Reach of the way.
constexpr double PointOnFShare = 0.1, Sigma4Reach = 1.8;

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double PlanSlopeH() { return plan.Slope(SigmaCorner, LineHEnd); }  // h', and the link lines to Pi4 parallel to it
double MRadius() { return Distance(plan, BOnX2, M4StartOnX2); }    // the radius of m, from B's projector to m's end


// clang-format off
const SetLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Через  точку  "),
                          WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  провести  пря-")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "мую,  параллельную  плоскости  "},
                          WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "h,  f", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                          {RunFont::Body, 1, ","}}},
    {450, 50, BlackText, {{RunFont::Body, 0, "удалённую  от  точки  "},
                          WithinBlanks(RunFont::Italic, "B", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  на  расстояние  "),
                          WithinBlanks(RunFont::Italic, "d.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {482, 80, BlackText, {{RunFont::Body, 0, "Искомая  прямая  касается  сферы"}}},
    {455, 100, BlackText, {{RunFont::Body, 0, "радиуса  "}, WithinBlanks(RunFont::Italic, "d"),
                           WithinBlanks(RunFont::Body, "  с  центром  в  точке  "),
                           WithinBlanks(RunFont::Italic, "B.")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {455, 130, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Small, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ S", -2),
                           WithinBlanks(RunFont::Italic, "  =>"), WithinBlanks(RunFont::Symbol, "  S", -2),
                           {RunFont::Italic, 1, "''"}, BarOverRuns(2, 0, 0), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, "  A''"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, "  B''"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, "  =>  "), WithinBlanks(RunFont::Italic, "k''"),
                           BarOverRuns(1, 0, 0)}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {455, 160, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Small, 1, "5", 10}, WithinBlanks(RunFont::Symbol, " || S", -2),
                           WithinBlanks(RunFont::Italic, "  =>  "), WithinBlanks(RunFont::Italic, "A'"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, "  B'"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, "  m'"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, "  –  параллель")}},
    {725, 180, BlackText, {{RunFont::Body, 0, "сферы"}}},
    {455, 210, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "k'"), BarOverRuns(1, 0, 0),
                           {RunFont::Small, 1, "1", 10}, {RunFont::Italic, 1, ",  "},
                           WithinBlanks(RunFont::Italic, "k'"), BarOverRuns(1, 0, 0),
                           {RunFont::Small, 1, "2", 10},
                           WithinBlanks(RunFont::Body, "  –  искомые  касательные")}},
    {600, 230, BlackText, {{RunFont::Body, 0, "(два варианта)"}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 77)});
MORLIN_PAGE("14.47", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.47", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.47", Page3Text);

const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.47", Page4Text);

// The laid-out axis X2 of Pi5, level at X2CopyY: entry i's foot on it.
Pt OnX2(int i) { return {P[i].x, X2CopyY}; }
// Entry i in the view of Pi5: (P[i].x, P[i].y).

// Entry foot := where the link line of entry from (parallel to h') meets
// X1; entry into := the point on Pi4 at the height above the axis.
void OnPi4(int foot, int into, int from, double height) {
    const double planSlopeH = PlanSlopeH();
    plan.Meet(foot, from, planSlopeH, X1OnH, -1 / planSlopeH);
    plan.PointAlong(into, foot, planSlopeH, height, LargerX);
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[SigmaCorner] = {LeftX, GroundY + CornerFromGround.y * Unit, GroundY};
    P[LineFEnd] = {P[SigmaCorner].x + CornerToFEnd.x * Unit, P[SigmaCorner].y,
                   P[SigmaCorner].z + CornerToFEnd.z * Unit};
    P[LineHEnd] = Pt3{P[SigmaCorner].x + CornerToHEnd.x * Unit, P[SigmaCorner].y + CornerToHEnd.y * Unit,
                      P[SigmaCorner].z};
    P[A] = {LeftX + AFromGround.x * Unit, GroundY + AFromGround.y * Unit, GroundY + AFromGround.z * Unit};
    P[B] = {LeftX + BFromGround.x * Unit, GroundY + BFromGround.y * Unit, GroundY + BFromGround.z * Unit};
    // Pi4 perpendicular to h: X1 through h's end, A4, B4 and Σ4 seen edge-on.
    const double planSlopeH = plan.Slope(SigmaCorner, LineHEnd);
    plan.Set(X1OnH, plan.Stored(LineHEnd));
    const Crossings x1StartAndEnd = PointsAlong(plan.Stored(X1OnH), -1 / planSlopeH, X1Half);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    OnPi4(AOnX1, A4, A, P[SigmaCorner].z - P[A].z);
    OnPi4(BOnX1, B4, B, P[SigmaCorner].z - P[B].z);
    front.PointAt(PointOnF, LineFEnd, SigmaCorner, PointOnFShare);
    P[PointOnF].y = P[SigmaCorner].y;
    OnPi4(PointOnFOnX1, PointOnF4, PointOnF, P[SigmaCorner].z - P[PointOnF].z);
    plan.PointAt(Sigma4End, X1OnH, PointOnF4, Sigma4Reach);
    // k4 through A4 parallel to Σ4; Pi5 parallel to it, X2 at the foot of A4.
    const double slopeSigma4 = plan.Slope(X1OnH, PointOnF4);
    plan.PointAlong(K4End, A4, slopeSigma4, K4Length, LargerX);
    plan.PointAlong(AOnX2, A4, -1 / slopeSigma4, X2FromA4, LargerX);
    plan.PointAlong(X2Start, AOnX2, slopeSigma4, X2Back, SmallerX);
    plan.PointAlong(X2End, AOnX2, slopeSigma4, X2Ahead, LargerX);
    // The sphere about B meets the plane of k in the circle m: its diameter
    // on Pi4, its true size on Pi5.
    plan.Meet(BOnX2, B4, -1 / slopeSigma4, AOnX2, slopeSigma4);
    const Crossings m4StartAndEnd = LineMeetsCircle(plan.Stored(B4), D, plan.Stored(A4), slopeSigma4);
    plan.Set(M4Start, m4StartAndEnd.a);
    plan.Set(M4End, m4StartAndEnd.b);
    plan.Meet(M4StartOnX2, M4Start, -1 / slopeSigma4, AOnX2, slopeSigma4);
    plan.Meet(M4EndOnX2, M4End, -1 / slopeSigma4, AOnX2, slopeSigma4);
    P[A5].x = A5X;
    const double aToMStartAlongX2 = Distance(plan, AOnX2, M4StartOnX2);
    P[M5Start].x = P[A5].x + aToMStartAlongX2;
    const double mRadius = Distance(plan, BOnX2, M4StartOnX2);
    P[B5].x = P[M5Start].x + mRadius;
    P[M5End].x = P[B5].x + mRadius;
    const double aToX1 = Distance(plan, AOnX1, A);
    P[A5].y = X2CopyY + aToX1;
    const double bToX1 = Distance(plan, BOnX1, B);
    P[M5End].y = P[B5].y = P[M5Start].y = X2CopyY + bToX1;
    // The tangents from A5 to m touch it in 1 and 2, carried back to Pi4,
    // the plan and the front; the solutions drawn past them.
    const Crossings contact = EllipseTangentsFromPoint(plan.Stored(B5), mRadius, mRadius, plan.Stored(A5));
    plan.Set(Touch2In5, contact.a);
    plan.Set(Touch1In5, contact.b);
    // Each contact: its foot on X2 and its image on Pi4 as far along as it
    // stands from A5 in Pi5, its foot on X1, its plan as far from X1 as it
    // stands from X2 in Pi5, its height that of Pi4's image from X1; the
    // solution through A and it, drawn past it.
    struct Contact {
        int in5, onX2, in4, onX1, touch, solutionEnd;
        double reach;
    };
    for (const Contact& c : {Contact{Touch2In5, Touch2OnX2, Touch2In4, Touch2OnX1, Touch2, K2End, K2Reach},
                             Contact{Touch1In5, Touch1OnX2, Touch1In4, Touch1OnX1, Touch1, K1End, K1Reach}}) {
        const double alongX2 = P[c.in5].x - P[A5].x;
        plan.PointAlong(c.onX2, AOnX2, slopeSigma4, alongX2, LargerX);
        plan.PointAlong(c.in4, A4, slopeSigma4, alongX2, LargerX);
        plan.Meet(c.onX1, c.in4, planSlopeH, X1OnH, -1 / planSlopeH);
        plan.PointAlong(c.touch, c.onX1, planSlopeH, P[c.in5].y - X2CopyY, SmallerX);
        P[c.touch].z = P[SigmaCorner].z - Distance(plan, c.in4, c.onX1);
        front.PointAt(c.solutionEnd, A, c.touch, c.reach);
        plan.PointAt(c.solutionEnd, A, c.touch, c.reach);
    }
}

void Given() {
    SetCaption("    14.47  Дистантная  параллельная  прямая");
    Construct();
    front.Path(ThickPen(DarkBlue),
               {front.Stored(LineFEnd), front.Stored(SigmaCorner), Pt{P[LineFEnd].x, P[SigmaCorner].z}});
    plan.Path(ThickPen(DarkBlue), {LineHEnd, SigmaCorner, LineFEnd});
    for (int i : {SigmaCorner, A, B}) TwoViewLink(EmeraldPen, front, plan, i);
    front.Dots(DotPen, NoBrush, {SigmaCorner, A, B}, 3);
    plan.Dots(DotPen, NoBrush, {SigmaCorner, A, B}, 3);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{front.Stored(A), -25, -12, "A''"},
                  {plan.Stored(A), -20, -12, "A'"},
                  {front.Stored(B), 9, -12, "B''"},
                  {plan.Stored(B), 9, -18, "B'"},
                  {front.Stored(LineFEnd), 9, -12, "f''"},
                  {Pt{P[LineFEnd].x, P[SigmaCorner].y}, 12, -15, "f'"},
                  {Pt{P[LineFEnd].x, P[SigmaCorner].z}, 9, -22, "h''"},
                  {plan.Stored(SigmaCorner), 70, 17, "h'"}});
    Text14_47Page1();
}

void Idea() { Text14_47Page2(); }

// The labels of the points, in the order the steps set them.
const LabelInView NewAxisX1Names[] = {{&plan, {X1Start, -25, -12, "X"}}};
const LabelInView NewAxisX1Indices[] = {{&plan, {X1Start, -12, -2, "1"}}};
const LabelInView ImagesOfABOnPi4Names[] = {{&plan, {A4, -25, 3, "A''"}}, {&plan, {B4, 8, -12, "B''"}}};
const LabelInView PlaneEdgeOnPi4Names[] = {{&plan, {Sigma4End, -7, 10, "''"}}};
const LabelInView PlaneEdgeOnPi4Names2[] = {{&plan, {Sigma4End, -20, 10, "S"}}};
const LabelInView ParallelPlaneOnPi4Names[] = {{&plan, {K4End, -7, 10, "k''"}}};
const LabelInView NewAxisX2Names[] = {{&plan, {X2Start, -25, -12, "X"}}};
const LabelInView NewAxisX2Indices[] = {{&plan, {X2Start, -12, -2, "2"}}};
const LabelInView ImagesOnPi5Names[] = {{&plan, {A5, -7, 10, "A'"}},
                                        {&plan, {B5, -7, 10, "B'"}},
                                        {&plan, {B5, 48, 15, "m'"}}};
const LabelInView TangentsOnPi5Names[] = {{&plan, {A5, 60, -18, "k'"}}, {&plan, {A5, 19, -81, "k'"}}};
const LabelInView TangentsOnPi5Indices[] = {{&plan, {A5, 70, -8, "2"}}, {&plan, {A5, 28, -71, "1"}}};
const LabelInView TangentsOnPi5Indices2[] = {{&plan, {Touch2In5, -4, 8, "2'"}}, {&plan, {Touch1In5, 5, 5, "1'"}}};
const LabelInView ContactsOnPi4Names[] = {{&plan, {Touch2In4, -4, -20, "2''"}}, {&plan, {Touch1In4, -4, -20, "1''"}}};
const LabelInView ContactsOnX1Names[] = {{&plan, {Touch2, -14, -14, "2'"}}, {&plan, {Touch1, -4, 5, "1'"}}};
const LabelInView ContactsFrontNames[] = {{&front, {Touch2, 6, 3, "2''"}}, {&front, {Touch1, -4, -20, "1''"}}};
const LabelInView SolutionsNames[] = {{&plan, {A, 50, 3, "k'"}},
                                      {&plan, {A, 40, -35, "k'"}},
                                      {&front, {A, 40, -17, "k''"}},
                                      {&front, {A, 20, -78, "k''"}}};
const LabelInView SolutionsIndices[] = {{&plan, {A, 59, 13, "1"}},
                                        {&plan, {A, 49, -25, "2"}},
                                        {&front, {A, 49, -7, "1"}},
                                        {&front, {A, 29, -68, "2"}}};

void NewAxisX1() {
    front.Line(ThinPen(Black), Pt{10, P[SigmaCorner].z}, front.Stored(SigmaCorner));
    front.Line(ThinPen(Black), Pt{P[LineFEnd].x, P[SigmaCorner].z}, Pt{P[LineFEnd].x + 30, P[SigmaCorner].z});
    plan.Line(ThinPen(Black), X1Start, X1End);
    front.Dots(DotPen, NoBrush, {SigmaCorner});
    front.Labels(20, Times, Regular, {{Pt{10, P[SigmaCorner].z}, 0, -22, "X"}});
    LabelsInViews(20, Times, Regular, NewAxisX1Names);
    LabelsInViews(15, Times, Regular, NewAxisX1Indices);
    Text14_47Page3();
}


void ImagesOfABOnPi4() {
    plan.Line(EmeraldPen, A, A4);
    plan.Line(EmeraldPen, B, B4);
    plan.Dots(DotPen, NoBrush, {A, B, A4, B4});
    plan.LabelBar(A4, -25, -6, 3);
    plan.LabelBar(B4, 8, 27, -12);
    LabelsInViews(20, Times, Italic, ImagesOfABOnPi4Names);
}

void PlaneEdgeOnPi4() {
    plan.Path(EmeraldPen, {front.Stored(PointOnF), plan.Stored(PointOnF), plan.Stored(PointOnF4)});
    plan.Line(ThickPen(DarkBlue), X1OnH, Sigma4End);
    front.Dots(DotPen, NoBrush, {PointOnF});
    plan.Dots(DotPen, NoBrush, {PointOnF, X1OnH, PointOnF4});
    plan.LabelBar(Sigma4End, -20, 1, 10);
    LabelsInViews(20, Times, Italic, PlaneEdgeOnPi4Names);
    LabelsInViews(22, Symbol, Regular, PlaneEdgeOnPi4Names2);
}

void ParallelPlaneOnPi4() {
    plan.Line(ThickPen(Teal), A4, K4End);
    plan.Dots(DotPen, NoBrush, {A4});
    plan.LabelBar(K4End, -7, 10, 10);
    LabelsInViews(20, Times, Italic, ParallelPlaneOnPi4Names);
}

void DistanceD() {
    Select(ThickPen(Purple));
    plan.Arc(plan.Stored(B4), D, D, Pt{P[B4].x, P[B4].y + D}, Pt{P[B4].x, P[B4].y + D});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt tip = {P[B4].x + D, P[B4].y};
    plan.Line(ThinPen(Black), tip, Pt{P[B4].x + D + 40, P[B4].y});
    plan.ArrowHead(tip, 0.01, 12, View::BackTowardsLargerX, View::WholeHead);
    plan.Labels(20, Times, Italic, {{tip, 20, -22, "d"}});
}

void NewAxisX2() {
    plan.Line(ThinPen(Black), X2Start, X2End);
    LabelsInViews(20, Times, Regular, NewAxisX2Names);
    LabelsInViews(15, Times, Regular, NewAxisX2Indices);
    Text14_47Page4();
}

void FeetOnX2() {
    plan.Line(EmeraldPen, B4, BOnX2);
    plan.Line(EmeraldPen, A4, AOnX2);
    plan.Line(EmeraldPen, M4Start, M4StartOnX2);
    plan.Line(EmeraldPen, M4End, M4EndOnX2);
    plan.Dots(ThinPen(DarkGreen), ColorBrush(DarkGreen), {AOnX2, BOnX2, M4StartOnX2, M4EndOnX2}, 2);
    plan.Dots(DotPen, ColorBrush(White), {A4, B4});
}

void AxisOnPi5() {
    front.Line(ThinPen(Black), Pt{P[A5].x - 50, X2CopyY}, WindowEdge::Right, 10);  // the axis X2
    front.Dots(ThinPen(DarkGreen), ColorBrush(DarkGreen), {OnX2(A5), OnX2(M5Start), OnX2(B5), OnX2(M5End)}, 2);
    front.Labels(20, Times, Regular, {{OnX2(A5), -45, 3, "X"}});
    front.Labels(15, Times, Regular, {{OnX2(A5), -32, 13, "2"}});
}

void ImagesOnPi5() {
    front.Line(EmeraldPen, OnX2(A5), plan.Stored(A5));
    for (int i : {M5Start, B5, M5End}) front.Line(EmeraldPen, OnX2(i), Pt{P[i].x, P[M5Start].y});
    plan.Dots(DotPen, ColorBrush(White), {A5, B5});
    Select(ThickPen(Olive));
    plan.Arc(plan.Stored(B5), MRadius(), MRadius(), Pt{P[B5].x, P[B5].y + MRadius()}, Pt{P[B5].x, P[B5].y + MRadius()});
    plan.Line(M4Start, M4End);
    plan.LabelBar(A5, -7, 10, 10);
    plan.LabelBar(B5, -7, 10, 10);
    plan.LabelBar(B5, 49, 64, 15);
    LabelsInViews(20, Times, Italic, ImagesOnPi5Names);
}

void TangentsOnPi5() {
    plan.Line(ThickPen(Teal), A5, Touch2In5);
    plan.Line(ThickPen(Teal), A5, Touch1In5);
    plan.Dots(DotPen, NoBrush, {A5});
    plan.Dots(ThinPen(Red), NoBrush, {Touch2In5, Touch1In5});
    plan.LabelBar(Touch2In5, -5, 6, 8);
    plan.LabelBar(Touch1In5, 5, 15, 5);
    plan.LabelBar(A5, 60, 74, -18);
    plan.LabelBar(A5, 19, 33, -81);
    LabelsInViews(20, Times, Italic, TangentsOnPi5Names);
    LabelsInViews(15, Times, Regular, TangentsOnPi5Indices);
    LabelsInViews(16, Times, Regular, TangentsOnPi5Indices2);
}

void ContactsOnX2() {
    plan.Line(EmeraldPen, plan.Stored(Touch2In5), OnX2(Touch2In5));
    plan.Line(EmeraldPen, plan.Stored(Touch1In5), OnX2(Touch1In5));
    plan.Dots(ThinPen(Red), NoBrush, {Touch2In5, Touch1In5});
    plan.Dots(ThinPen(Red), ColorBrush(Red),
              {OnX2(Touch2In5), OnX2(Touch1In5), plan.Stored(Touch2OnX2), plan.Stored(Touch1OnX2)}, 2);
}

void ContactsOnPi4() {
    plan.Line(EmeraldPen, Touch1OnX2, Touch1In4);
    plan.Line(EmeraldPen, Touch2OnX2, Touch2In4);
    plan.Dots(ThinPen(Red), NoBrush, {Touch2OnX2, Touch1OnX2}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Touch2In4, Touch1In4});
    plan.LabelBar(Touch2In4, -4, 10, -20);
    plan.LabelBar(Touch1In4, -4, 10, -20);
    LabelsInViews(16, Times, Regular, ContactsOnPi4Names);
}

void ContactsOnX1() {
    plan.Line(EmeraldPen, Touch2In4, Touch2);
    plan.Line(EmeraldPen, Touch1In4, Touch1);
    plan.Dots(ThinPen(Red), NoBrush, {Touch2In4, Touch1In4, Touch2, Touch1});
    LabelsInViews(16, Times, Regular, ContactsOnX1Names);
}

void ContactsFront() {
    TwoViewLink(EmeraldPen, plan, front, Touch2);
    TwoViewLink(EmeraldPen, plan, front, Touch1);
    front.Dots(ThinPen(Red), NoBrush, {Touch2, Touch1});
    plan.Dots(ThinPen(Red), NoBrush, {Touch2, Touch1});
    LabelsInViews(16, Times, Regular, ContactsFrontNames);
}

void Solutions() {
    front.Line(ThickPen(Teal), A, K2End);
    front.Line(ThickPen(Teal), A, K1End);
    plan.Line(ThickPen(Teal), A, K2End);
    plan.Line(ThickPen(Teal), A, K1End);
    front.Dots(ThinPen(Red), NoBrush, {Touch2, Touch1});
    plan.Dots(ThinPen(Red), NoBrush, {Touch2, Touch1});
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {A});
    LabelsInViews(20, Times, Italic, SolutionsNames);
    LabelsInViews(15, Times, Regular, SolutionsIndices);
}

// clang-format off
const StepRoutine Steps[] = {Given,  Idea,  NewAxisX1,  ImagesOfABOnPi4,  PlaneEdgeOnPi4,  ParallelPlaneOnPi4,  DistanceD,  NewAxisX2, FeetOnX2,
                             AxisOnPi5, ImagesOnPi5, TangentsOnPi5, ContactsOnX2, ContactsOnPi4, ContactsOnX1, ContactsFront, Solutions};
// clang-format on

}  // namespace

tangent_line::Findings tangent_line::Found() { return {D}; }

void Text14_47Page1() { PrintPage(Page1Text); }
void Text14_47Page2() { PrintPage(Page2Text); }
void Text14_47Page3() { PrintPage(Page3Text); }
void Text14_47Page4() { PrintPage(Page4Text); }

void Illustration14_47() { RunStep(Steps); }

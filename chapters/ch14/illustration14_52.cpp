// 14.52: the frontal projection of the line a of the plane Sigma(A, a),
// which meets the plane Gamma(b, c) at 30 degrees along parallel frontals.
// On Pi4 perpendicular to the frontals both planes are lines and their
// angle is true: Gamma on Pi4 through f and the point 1, Sigma on Pi4 at 30
// degrees to it through A; a second point 3 of a is carried back.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "kit/space.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, the design units of a unit
// of the construction, and the axis X through A' (f' on it).
constexpr double GroundY = 310, LeftX = 30, Unit = 2.25, AxisY = 404.5;
// In units: a' from its start (x, depth) to its end; A; the start of c'
// and b'' and its end; the start of b' and c'' left of the first and deeper
// and lower than the second (1 halves c, b runs through it 1.1 times as far
// beyond).
constexpr Pt3 LineAStartFromGround = {0, 100, 0}, LineAStartToEnd = {50, -70, 0};
constexpr Pt3 AFromGround = {70, 42, -60};
constexpr Pt3 CStartFromGround = {90, 35, 0}, CStartToEnd = {50, 55, -50};
constexpr double BStartLeftOfC = 5, BStartDeeperThanCEnd = 2, BStartLowerThanCEnd = 5;
constexpr double BBeyondOne = 1.1;
constexpr double DepthOfThree = 40;  // the second point 3 of a, below the axis X
// The new view: f's new point this far along f'' from its end on b, X1
// drawn this far either side of it; Gamma's line drawn 1.3 times 1'f' beyond
// the new 1; Sigma's line this long from the new A; the angle's arc and the
// foot of its leader on the bisector this far from the vertex; the
// dimension of 3's depth this far beside 3' and across X1's parallel, that
// parallel drawn this long.
constexpr double FNewAlongF = 50, X1HalfLength = 110, GammaBeyondOne = 1.3, SigmaNewLength = 90;
constexpr double AngleArcRadius = 35, LeaderFootFromVertex = 34;
constexpr double DepthDimensionBeside3 = 63, NewDimensionFromX1 = 15, NewDepthLength = 80;
// The axis X drawn from the window's left to this far right of b'.
constexpr double AxisXFrom = 10, AxisXBeyondB = 10;


// The table in design units: X, Y the plan and the new view (on Pi4), X, Z
// the frontal view.

// The ends of a' and A; the ends of the lines b and c (CB: of c' and of b'',
// BC: of b' and of c''), their common point 1; f meeting c and b on the
// axis X.  The new view: the point of f on X1 and the ends of X1, the foot on
// X1 of the link line of 1'' and the new 1, the end drawn of Gamma's line;
// the new A (also of f1 and of 2), the end of Sigma's line, the vertex of
// their angle; the points 2 and 3 of a, the ends of the depth 40 laid off in
// the new view (the parallel to X1 and the dimension line); the ends drawn
// of a'' and of f1''; the ends of the angle's arc on both lines, their
// midpoint and the foot of the 30's leader on the bisector.
// clang-format off
enum : int { LineAStart, LineAEnd, A, CBStart, CBEnd, One, BCStart, BCEnd,
             FOnC, FOnB, FNew, X1Start, X1End, OneLinkOnX1, OneNew, GammaNewEnd,
             ANew, SigmaNewEnd, AngleVertex, Two, NewDepthStart, Three, NewDepthEnd, ThreeNew,
             LineAFrontStart, LineAFrontEnd, F1FrontEnd, ArcOnGamma, ArcOnSigma, ArcMiddle,
             LeaderFoot, NewDimensionStart, NewDimensionEnd, PointCount };
// clang-format on

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------ the points' names
// The given lines and points named in both views, in the order the figure
// names them; then each view's names in the groups the steps add them (the
// new view's points stand in the plan's table, barred).
const LabelInView GivenNames[] = {{&plan, {LineAStart, 15, -60, "a'"}},
                                  {&front, {One, -70, 35, "b''"}},
                                  {&plan, {One, -50, 53, "b'"}},
                                  {&front, {One, 65, 21, "c''"}},
                                  {&plan, {One, 55, 58, "c'"}},
                                  {&front, {A, -6, -25, "A''"}},
                                  {&plan, {A, -6, 5, "A'"}}};
const LabelInView OneNames[] = {{&plan, {One, -6, 7, "1'"}}, {&front, {One, -6, -21, "1''"}}};
constexpr TableLabel FFrontName[] = {{FOnB, -45, -16, "f''"}};
constexpr TableLabel X1Name[] = {{X1Start, -5, -25, "X"}};
constexpr TableLabel X1Index[] = {{X1Start, 8, -15, "1"}};
constexpr TableLabel OneNewName = {OneNew, -4, -21, "1'"};
constexpr TableLabel GammaNewName = {GammaNewEnd, -15, 6, "G"}, GammaNewPrime = {GammaNewEnd, -4, 6, "'"};
constexpr TableLabel SigmaNewName = {SigmaNewEnd, -25, -21, "S"}, SigmaNewPrime = {SigmaNewEnd, -14, -21, "'"};
constexpr TableLabel AngleName[] = {{LeaderFoot, -55, -61, "30"}};
constexpr TableLabel F1FrontName[] = {{F1FrontEnd, -45, -21, "f''"}};
constexpr TableLabel F1FrontIndex[] = {{F1FrontEnd, -36, -11, "1"}};
constexpr TableLabel TwoNewName = {ANew, 5, -19, "2'"};
constexpr TableLabel ThreeNewName = {ThreeNew, 8, 5, "3'"};
constexpr TableLabel ThreeFrontName[] = {{Three, -8, -21, "3''"}};
constexpr TableLabel LineAFrontName[] = {{LineAFrontEnd, 3, -28, "a''"}};
// The axis X's name and f' on it at these design offsets from its start and
// from b''s end; f1' and its index at F1PlanNameX on the axis.
constexpr Pt AxisXName = {5, -22}, FPlanName = {-5, 4};
constexpr double F1PlanNameX = 50;
constexpr Pt F1PlanName = {0, 4}, F1PlanIndex = {9, 14};
// The bars over the new view's names: the point, the bar's start and end
// and its height as design offsets from the point.
struct NameBar {
    int point;
    double from, to, dy;
};
constexpr NameBar OneNewBar = {OneNew, -5, 6, -21}, GammaNewBar = {GammaNewEnd, -16, 2, 7},
                  SigmaNewBar = {SigmaNewEnd, -26, -9, -20}, TwoNewBar = {ANew, 5, 16, -19},
                  ThreeNewBar = {ThreeNew, 8, 19, 5};
void BarOver(const NameBar& bar) { plan.LabelBar(bar.point, bar.from, bar.to, bar.dy); }
// 2 named in the front, the plan and the new view.
const LabelInView TwoNames[] = {{&front, {Two, -8, -21, "2''"}}, {&plan, {Two, 3, 3, "2'"}}, {&plan, TwoNewName}};

// The point numbers inside the formulas, upright on the line.

// The statement's first row continues its heading a word space after its
// ink; the planes' signs and names follow as the runs below do: a word
// space after a blank, touching the ink before otherwise, the signs raised.
constexpr double WordGap = 8, TouchGap = 1, SignRaise = -2;
// clang-format off
const SetLine Page1[] = {
    {470, 30, BlackText, {{RunFont::Body, 0, "фронтали  которых  параллельны,"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "пересекаются  под  углом  "},
                          WithinBlanks(RunFont::Body, "30", 0, GivenBlue), RingAfterInk(RingFill::White, 1, 4, GivenBlue),
                          {RunFont::Body, 1, "."}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "Найти  вторую  проекцию  прямой  "},
                          WithinBlanks(RunFont::Italic, "a.", 0, GivenBlue)}},
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue}, {RunFont::Body, WordGap, "Плоскости  "},
                          {RunFont::Symbol, WordGap, "S (", SignRaise, GivenBlue},
                          {RunFont::Italic, TouchGap, "A, a", 0, GivenBlue},
                          {RunFont::Symbol, TouchGap, ")", SignRaise, GivenBlue},
                          {RunFont::Body, WordGap, "  и  "},
                          {RunFont::Symbol, WordGap, "G (", SignRaise, GivenBlue},
                          {RunFont::Italic, TouchGap, "b, c", 0, GivenBlue},
                          {RunFont::Symbol, TouchGap, "),", SignRaise, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {527, 105, BlackText, {{RunFont::Body, 0, "На  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, " f"), {RunFont::Symbol, 1, "(G)", -2},
                           WithinBlanks(RunFont::Body, "  угол  между")}},
    {495, 125, BlackText, {{RunFont::Body, 0, "плоскостями  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                           WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Symbol, "G", -2),
                           WithinBlanks(RunFont::Body, "  виден  в  нату-")}},
    {495, 145, BlackText, {{RunFont::Body, 0, "ральную  величину:"}}},
    {560, 170, BlackText, {{RunFont::Body, 0, "1)  X"}, WithinBlanks(RunFont::Symbol, " ' ", -2),
                           WithinBlanks(RunFont::Italic, " A'  =>  f''  =>  X"), {RunFont::Index, 1, "1", 10}}},
    {560, 195, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Body, "1"),
                           WithinBlanks(RunFont::Italic, " = c"), WithinBlanks(RunFont::Symbol, " З ", -2),
                           WithinBlanks(RunFont::Italic, " b,  f  =>"), WithinBlanks(RunFont::Symbol, "  G", -2),
                           {RunFont::Italic, 1, "'"}, BarOverRuns(2, 0, 0)}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {560, 220, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "f"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " ||  f,"),
                           WithinBlanks(RunFont::Italic, "  f"), {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " A  =>"),
                           WithinBlanks(RunFont::Symbol, "  S", -2), {RunFont::Italic, 1, "'"},
                           BarOverRuns(2, 0, 0)}},
    {560, 245, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Body, "2,  3"),
                           WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " a  =>  a''")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(460, 97)});
MORLIN_PAGE("14.52", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.52", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.52", Page3Text);

// Slopes read off the table: f'', to which the link lines to the new view
// are parallel (X1 perpendicular); Gamma in the new view; Sigma there,
// Gamma's turned by the angle of the planes; a'.
double FrontSlopeF() { return front.Slope(FOnC, FOnB); }
double NewSlopeGamma() { return plan.Slope(FNew, OneNew); }
// Turned by 30 degrees: tan(θ - 30°) = (√3 tan θ - 1) / (√3 + tan θ).
double NewSlopeSigma() {
    const double k = NewSlopeGamma(), r3 = std::sqrt(3.0);
    return (r3 * k - 1) / (r3 + k);
}
double PlanSlopeA() { return plan.Slope(LineAStart, LineAEnd); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    const Pt3 ground = {LeftX, GroundY, GroundY};
    plan.Set(LineAStart, LeftX + LineAStartFromGround.x * Unit, GroundY + LineAStartFromGround.y * Unit);
    plan.Set(LineAEnd, P[LineAStart].x + LineAStartToEnd.x * Unit, P[LineAStart].y + LineAStartToEnd.y * Unit);
    P[A] = ground + Unit * AFromGround;
    P[CBStart] = ground + Unit * CStartFromGround;
    P[CBEnd] = P[CBStart] + Unit * CStartToEnd;
    P[One] = 0.5 * (Pt3(P[CBStart]) + Pt3(P[CBEnd]));  // halving is exact
    P[BCStart] = {P[CBStart].x - BStartLeftOfC * Unit, P[CBEnd].y + BStartDeeperThanCEnd * Unit,
                  P[CBEnd].z + BStartLowerThanCEnd * Unit};
    P[BCEnd] = PointAt(P[One], P[BCStart], -BBeyondOne);
    // The frontal f of Gamma, f' on the axis X: its points on c and on b.
    const double planSlopeC = plan.Slope(CBStart, CBEnd), frontSlopeC = front.Slope(BCStart, BCEnd);
    const double planSlopeB = plan.Slope(BCStart, BCEnd), frontSlopeB = front.Slope(CBStart, CBEnd);
    const double fOnCX = PointAtY(plan.Stored(CBStart), planSlopeC, AxisY).x;
    P[FOnC] = {fOnCX, AxisY, PointAtX(front.Stored(BCStart), frontSlopeC, fOnCX).y};
    const double fOnBX = PointAtY(plan.Stored(BCStart), planSlopeB, AxisY).x;
    P[FOnB] = {fOnBX, AxisY, PointAtX(front.Stored(CBStart), frontSlopeB, fOnBX).y};
    // Pi4 perpendicular to f: X1 across f'' at f's new point, 1 carried over.
    const double slopeF = FrontSlopeF(), acrossF = -1 / slopeF;
    plan.Set(FNew, PointAlong(front.Stored(FOnB), slopeF, FNewAlongF, LargerX));
    plan.PointAlong(X1Start, FNew, acrossF, X1HalfLength, SmallerX);
    plan.PointAlong(X1End, FNew, acrossF, X1HalfLength, LargerX);
    plan.Set(OneLinkOnX1, Meet(front.Stored(One), slopeF, plan.Stored(FNew), acrossF));
    plan.PointAlong(OneNew, OneLinkOnX1, slopeF, P[One].y - AxisY, LargerX);
    plan.PointAt(GammaNewEnd, FNew, OneNew, 1 + GammaBeyondOne);
    // The frontal f1 of Sigma through A, drawn halfway to the new A.
    plan.Set(ANew, Meet(front.Stored(A), slopeF, plan.Stored(FNew), acrossF));
    front.Set(F1FrontEnd, Midpoint(front.Stored(A), plan.Stored(ANew)));
    // Sigma in the new view through the new A at 30 degrees to Gamma; the
    // arc of the angle at their vertex and the foot of its leader.
    const double gamma = NewSlopeGamma(), sigma = NewSlopeSigma();
    plan.PointAlong(SigmaNewEnd, ANew, sigma, SigmaNewLength, LargerX);
    plan.Set(AngleVertex, Meet(plan.Stored(FNew), gamma, plan.Stored(ANew), sigma));
    plan.PointAlong(ArcOnGamma, AngleVertex, gamma, AngleArcRadius, LargerX);
    plan.PointAlong(ArcOnSigma, AngleVertex, sigma, AngleArcRadius, LargerX);
    plan.Set(ArcMiddle, Midpoint(plan.Stored(ArcOnGamma), plan.Stored(ArcOnSigma)));
    plan.PointAlong(LeaderFoot, AngleVertex, plan.Slope(AngleVertex, ArcMiddle), LeaderFootFromVertex, LargerX);
    // 2 of a on f1, where a' crosses the axis X (f').
    const double twoX = PointAtY(plan.Stored(LineAStart), PlanSlopeA(), AxisY).x;
    P[Two] = {twoX, AxisY, PointAtX(front.Stored(A), slopeF, twoX).y};
    // 3 of a at its depth below X; the same depth laid off from X1 in the
    // new view gives 3 on Sigma there, and its height carried back.
    const double threeY = AxisY + DepthOfThree;
    plan.Set(Three, PointAtY(plan.Stored(LineAStart), PlanSlopeA(), threeY));
    plan.PointAlong(NewDepthStart, FNew, slopeF, DepthOfThree, LargerX);
    plan.PointAlong(NewDepthEnd, NewDepthStart, acrossF, NewDepthLength, SmallerX);
    plan.PointAlong(NewDimensionStart, NewDepthStart, acrossF, NewDimensionFromX1, SmallerX);
    plan.Set(NewDimensionEnd, Meet(plan.Stored(NewDimensionStart), slopeF, plan.Stored(FNew), acrossF));
    plan.Set(ThreeNew, Meet(plan.Stored(NewDepthStart), acrossF, plan.Stored(ANew), sigma));
    P[Three].z = PointAtX(plan.Stored(ThreeNew), slopeF, P[Three].x).y;
    // a'' through 2'' and 3'', drawn past both as far as they lie apart.
    front.PointAt(LineAFrontStart, Three, Two, 2);
    front.PointAt(LineAFrontEnd, Two, Three, 3);
}

// ---------------------------------------------------------------- steps
void Given() {
    SetCaption("    14.52  Доопределить  плоскость");
    Construct();
    plan.Line(GivenPen, LineAStart, LineAEnd);
    plan.Line(GivenPen, CBStart, CBEnd);
    front.Line(GivenPen, BCStart, BCEnd);
    front.Line(GivenPen, CBStart, CBEnd);
    plan.Line(GivenPen, BCStart, BCEnd);
    TwoViewLink(EmeraldPen, front, plan, A);
    TwoViewLink(EmeraldPen, plan, front, One);
    plan.Dots(DotPen, NoBrush, {A});
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots(DotPen, NoBrush, {One});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(16, Times, Regular, OneNames);
    Text14_52Page1();
}

// The axis X, on which f' lies.
void FrontalPlan() {
    plan.Line(SignPen, Pt{AxisXFrom, AxisY}, Pt{P[BCEnd].x + AxisXBeyondB, AxisY});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Labels(20, Times, Regular, {{Pt{AxisXFrom, AxisY}, AxisXName.x, AxisXName.y, "X"}});
    plan.Labels(20, Times, Italic, {{Pt{P[BCEnd].x, AxisY}, FPlanName.x, FPlanName.y, "f'"}});
    Text14_52Page2();
}

// f'' between its points on c and b.
void FrontalFront() {
    TwoViewLink(EmeraldPen, plan, front, FOnC);
    TwoViewLink(EmeraldPen, plan, front, FOnB);
    front.Line(FrontalPen, FOnC, FOnB);
    front.Labels(20, Times, Italic, FFrontName);
}

void NewAxisX1() {
    const double slopeF = FrontSlopeF();
    plan.Line(SignPen, X1Start, X1End);
    plan.RightAngleSign(SignOnRoots{plan.Stored(FNew), -1 / slopeF, slopeF, 11, {LargerX, SmallerX, SmallerX}}, 2);
    LineBetweenViews(ThinLink, front, FOnB, plan, FNew);
    plan.Dots(DotPen, ColorBrush(White), {FNew});
    plan.Labels(20, Times, Regular, X1Name);
    plan.Labels(15, Times, Regular, X1Index);
}

// Gamma on Pi4: the line through f's point and the new 1.
void PlaneGammaOnPi4() {
    LineBetweenViews(ThinLink, front, One, plan, OneLinkOnX1);
    plan.Line(ThickLinkPen, OneLinkOnX1, OneNew);
    plan.Line(ThickLinkPen, plan.Stored(One), Pt{P[One].x, AxisY});
    plan.Line(GivenPen, FNew, GammaNewEnd);
    plan.Dots(DotPen, NoBrush, {FNew, OneNew, One});
    front.Dots(DotPen, NoBrush, {One});
    BarOver(OneNewBar);
    BarOver(GammaNewBar);
    plan.Labels(16, Times, Regular, {OneNewName});
    plan.Labels(20, Symbol, Regular, {GammaNewName});
    plan.Labels(20, Times, Italic, {GammaNewPrime});
}

// The frontal f1 of Sigma through A.
void FrontalF1() {
    front.Line(FrontalPen, A, F1FrontEnd);
    LineBetweenViews(EmeraldPen, front, F1FrontEnd, plan, ANew);
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {ANew});
    front.Labels(20, Times, Italic, F1FrontName);
    plan.Labels(20, Times, Italic, {{Pt{F1PlanNameX, AxisY}, F1PlanName.x, F1PlanName.y, "f'"}});
    front.Labels(15, Times, Regular, F1FrontIndex);
    plan.Labels(15, Times, Regular, {{Pt{F1PlanNameX + F1PlanIndex.x, AxisY}, 0, F1PlanIndex.y, "1"}});
    Text14_52Page3();
}

// Sigma on Pi4 at 30 degrees to Gamma, the angle marked.
void PlaneSigmaOnPi4() {
    plan.Line(GivenPen, ANew, SigmaNewEnd);
    plan.Path(DashedPen(Blue), {ANew, AngleVertex, FNew});
    plan.Dots(DotPen, NoBrush, {FNew, ANew});
    Select(SignPen);
    BarOver(SigmaNewBar);
    plan.Arc(plan.Stored(AngleVertex), AngleArcRadius, AngleArcRadius, plan.Stored(ArcOnGamma), plan.Stored(ArcOnSigma),
             BoxCut::AtDesignSums);
    // The leader from the bisector to its shelf, each bend at design offsets
    // from its foot as it lies on the device; the degree sign over the shelf.
    plan.Tick(LeaderFoot, 0, 0, -30, -40);
    plan.Tick(LeaderFoot, -30, -40, -60, -40);
    plan.Dot(Pt{P[LeaderFoot].x - 33, P[LeaderFoot].y - 55});
    plan.Labels(20, Symbol, Regular, {SigmaNewName});
    plan.Labels(20, Times, Italic, {SigmaNewPrime});
    plan.Labels(20, Times, Regular, AngleName);
}

// 2 of a: 2'' on f1'', 2' on f' (the axis X).
void PointsTwoThree() {
    front.Path(EmeraldPen, {front.Stored(A), front.Stored(Two), plan.Stored(Two)});
    BarOver(TwoNewBar);
    front.Dots(DotPen, NoBrush, {front.Stored(A), front.Stored(Two), plan.Stored(Two)});
    LabelsInViews(16, Times, Regular, TwoNames);
}

// The depth of 3 measured from X and laid off from X1: its lines and heads.
constexpr Pen DimensionPen = ThinPen(Red);

// The depth of 3 below X, and the same depth from X1 in the new view.
void DimensionOnPi4() {
    const double slopeF = FrontSlopeF();
    Select(DimensionPen);
    Select(ColorBrush(Red));
    // The level line through 3' and the depth of 3 from the axis X beside it.
    plan.Tick(Three, -30, 0, 70, 0);
    plan.Line(DimensionPen, NewDepthStart, NewDepthEnd);
    const Pt low = {P[Three].x + DepthDimensionBeside3, P[Three].y};
    const Pt high = {P[Three].x + DepthDimensionBeside3, AxisY};
    plan.Line(DimensionPen, low, high);
    // The dimension line is upright: its slope is infinite.
    plan.ArrowHead(low, Slope(low, high), 7, View::BackTowardsSmallerX, View::WholeHead);
    plan.ArrowHead(high, Slope(low, high), 7, View::BackTowardsLargerX, View::WholeHead);
    plan.Line(NewDimensionStart, NewDimensionEnd);
    plan.ArrowHead(plan.Stored(NewDimensionStart), slopeF, 7, View::BackTowardsSmallerX, View::WholeHead);
    plan.ArrowHead(plan.Stored(NewDimensionEnd), slopeF, 7, View::BackTowardsLargerX, View::WholeHead);
}

// 3 on Sigma in the new view, and 3' on a'.
void PointThreePlan() {
    plan.Dots(DotPen, ColorBrush(White), {ThreeNew, Three});
    BarOver(ThreeNewBar);
    plan.Labels(16, Times, Regular, {ThreeNewName, {Three, 3, 3, "3'"}});
}

// 3'' carried back from the new view.
void PointThreeFront() {
    plan.Path(EmeraldPen, {plan.Stored(ThreeNew), front.Stored(Three), plan.Stored(Three)});
    front.Dots(DotPen, NoBrush, {Three});
    plan.Dots(DotPen, NoBrush, {ThreeNew, Three});
    front.Labels(16, Times, Regular, ThreeFrontName);
}

// a'' through 2'' and 3''.
void FrontOfA() {
    front.Line(GivenPen, LineAFrontStart, LineAFrontEnd);
    front.Dots(DotPen, NoBrush, {Three, Two});
    front.Labels(20, Times, Italic, LineAFrontName);
}

// clang-format off
const StepRoutine Steps[] = {Given, FrontalPlan, FrontalFront, NewAxisX1, PlaneGammaOnPi4,  FrontalF1,
                             PlaneSigmaOnPi4, PointsTwoThree, DimensionOnPi4, PointThreePlan, PointThreeFront, FrontOfA};
// clang-format on

}  // namespace

void Text14_52Page1() { PrintPage(Page1Text); }
void Text14_52Page2() { PrintPage(Page2Text); }
void Text14_52Page3() { PrintPage(Page3Text); }

void Illustration14_52() { RunStep(Steps); }

// 14.41: the line through A at 30 degrees to the lines a and b: a common
// generator of the two cones of revolution with apex A whose axes i, j run
// through A parallel to a, b.  Two changes of plane (Pi4 perpendicular to a
// horizontal h of the plane of i and j, then Pi5 parallel to that plane)
// show i and j in true size; there the two cones meet along k and l, which
// are carried back to the horizontal and frontal projections.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace lines_at_thirty_degrees {
PointTable<PointCount> P;
}  // namespace lines_at_thirty_degrees
using namespace lines_at_thirty_degrees;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.  The points are given in such units from
// (LeftX, GroundY, GroundY): x to the right, y down in the plan, z in front
// (negative upwards).
constexpr double GroundY = 190, LeftX = 50, Unit = 2.55;
constexpr Pt3 AStartFromGround = {0, 15, -20}, AStartToEnd = {60, 30, -55};
constexpr Pt3 BStartFromGround = {15, 60, -15}, BStartToEnd = {60, -30, -20};
constexpr Pt3 AFromGround = {85, 62, -20};
constexpr double AxisLength = 60;  // i and j drawn from A, in units
// How far the drawing carries its lines, in design units: h's point on X1
// from j's end, X1's and X2's half lengths, X2 from X1 along h, the
// outline generators of the cones from A5, the right-angle sign's side.
constexpr double HOnX1FromJ = 20, X1Half = 120, X1ToX2 = 280, X2Half = 100, OutlineLength = 90, SignSide = 11;
// h'' drawn past j'' and i'', and the axis X past a'' on the left and A'' on
// the right, in design units.
constexpr double HFrontOverhang = 20, AxisXLeftOverhang = 35, AxisXRightOverhang = 40;
// The solutions drawn as shares of AK and AL: k', l', k'', l''.
constexpr double KPlanReach = 2.2, LPlanReach = 3.3, KFrontReach = 1.8, LFrontReach = 1.3;
// The right-angle sign's dot a little past its middle; the leader's foot
// on A5K5; the ticks of K4L4's halves, as shares from the first point named.
constexpr double SignDotShare = 0.51, LeaderFootShare = 0.6, K4TickShare = 0.4, L4TickShare = 0.57;

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// F(n) = (X, Z), the frontal projection; H(n) = (X, Y), the horizontal
// projection or the place of the point on Pi4 or Pi5.

// The slopes of the outline generators at 30 degrees above (up) and below
// (down) an axis of slope m.
struct Outline {
    double up, down;
};
Outline GeneratorSlopes(double m) {
    const double t = 1 / std::sqrt(3.0);
    return {SlopeTurnedBy(m, t), SlopeTurnedBy(m, -t)};
}

Pt3 FromGround(Pt3 units) { return {LeftX + units.x * Unit, GroundY + units.y * Unit, GroundY + units.z * Unit}; }
Pt3 Along(Pt3 from, Pt3 units) { return {from.x + units.x * Unit, from.y + units.y * Unit, from.z + units.z * Unit}; }

double HeightOfH() { return P[JEnd].z; }                                 // h'' and the axis X, which runs along it
double PhiBaseRadius() { return Distance(plan, PhiBaseCentre, PhiUp); }  // Phi's base, turned into Pi5

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[LineAStart] = FromGround(AStartFromGround);
    P[LineAEnd] = Along(P[LineAStart], AStartToEnd);
    P[LineBStart] = FromGround(BStartFromGround);
    P[LineBEnd] = Along(P[LineBStart], BStartToEnd);
    P[A] = FromGround(AFromGround);

    // i || a and j || b through A; the horizontal h through j's end meets i.
    const double frontSlopeA = front.Slope(LineAStart, LineAEnd), planSlopeA = plan.Slope(LineAStart, LineAEnd);
    const double frontSlopeB = front.Slope(LineBStart, LineBEnd), planSlopeB = plan.Slope(LineBStart, LineBEnd);
    front.Set(IEnd, PointAlong(front.Stored(A), frontSlopeA, AxisLength * Unit, SmallerX));
    plan.PointAtX(IEnd, A, planSlopeA, P[IEnd].x);
    front.Set(JEnd, PointAlong(front.Stored(A), frontSlopeB, AxisLength * Unit, SmallerX));
    plan.PointAtX(JEnd, A, planSlopeB, P[JEnd].x);
    P[HOnI].x = P[A].x + (P[JEnd].z - P[A].z) / frontSlopeA;
    P[HOnI].z = P[JEnd].z;
    plan.PointAtX(HOnI, A, planSlopeA, P[HOnI].x);

    // Pi4 perpendicular to h: X1 across h, A4 at A's height over h.
    const double planSlopeH = plan.Slope(JEnd, HOnI);
    plan.PointAlong(HOnX1, JEnd, planSlopeH, HOnX1FromJ, SmallerX);
    const Crossings x1StartAndEnd = PointsAlong(plan.Stored(HOnX1), -1 / planSlopeH, X1Half);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    plan.Meet(AOnX1, A, planSlopeH, HOnX1, -1 / planSlopeH);
    plan.Set(A4, PointAlong(plan.Stored(AOnX1), planSlopeH, P[JEnd].z - P[A].z, SmallerX));

    // Pi5 parallel to i4 = j4: X2, and A5, i, j there at their distances from X1.
    const double slopeI4 = plan.Slope(A4, HOnX1);
    plan.PointAlong(HOnX2, HOnX1, -1 / slopeI4, X1ToX2, LargerX);
    const Crossings x2StartAndEnd = PointsAlong(plan.Stored(HOnX2), slopeI4, X2Half);
    plan.Set(X2Start, x2StartAndEnd.a);
    plan.Set(X2End, x2StartAndEnd.b);
    plan.Meet(AOnX2, A4, -1 / slopeI4, HOnX2, slopeI4);
    plan.PointAlong(JEnd5, HOnX2, -1 / slopeI4, Distance(plan, HOnX1, JEnd), LargerX);
    plan.PointAlong(HOnI5, HOnX2, -1 / slopeI4, Distance(plan, HOnX1, HOnI), LargerX);
    plan.PointAlong(A5, AOnX2, -1 / slopeI4, Distance(plan, AOnX1, A), LargerX);

    // The cones Phi about j and Theta about i, their bases meeting.
    const Outline phi = GeneratorSlopes(plan.Slope(JEnd5, A5));
    plan.PointAlong(PhiUp, A5, phi.up, OutlineLength, LargerX);
    plan.PointAlong(PhiDown, A5, phi.down, OutlineLength, LargerX);
    const Outline theta = GeneratorSlopes(plan.Slope(HOnI5, A5));
    plan.PointAlong(ThetaUp, A5, theta.up, OutlineLength, SmallerX);
    plan.PointAlong(ThetaDown, A5, theta.down, OutlineLength, LargerX);
    const double slopePhiBase = plan.Slope(PhiUp, PhiDown);
    plan.Meet(BasesMeet, PhiUp, slopePhiBase, ThetaUp, plan.Slope(ThetaUp, ThetaDown));

    // D: the half chord of Phi's base through the bases' meeting point.
    plan.Midpoint(PhiBaseCentre, PhiDown, PhiUp);
    plan.Set(D,
             LineMeetsCircle(plan.Stored(PhiBaseCentre), PhiBaseRadius(), plan.Stored(BasesMeet), -1 / slopePhiBase).b);
    plan.PointAlong(SignOnBase, BasesMeet, slopePhiBase, SignSide, SmallerX);
    plan.PointAlong(SignOnD, BasesMeet, -1 / slopePhiBase, SignSide, LargerX);
    plan.PointAlong(SignCorner, SignOnD, slopePhiBase, SignSide, SmallerX);
    plan.PointAt(SignDot, BasesMeet, SignCorner, SignDotShare);

    // K5 = L5 beyond A5; K4, L4 at D's depth either side of i4.
    plan.PointAt(KL5, BasesMeet, A5, 2);
    plan.Midpoint(MarkA5ToBases, BasesMeet, A5);
    plan.Midpoint(MarkA5ToKL5, A5, KL5);
    plan.PointAt(LeaderFoot, A5, KL5, LeaderFootShare);
    plan.Meet(KL4Mid, KL5, -1 / slopeI4, HOnX1, slopeI4);
    const Crossings pointsK4AndL4 = PointsAlong(plan.Stored(KL4Mid), -1 / slopeI4, Distance(plan, D, BasesMeet));
    plan.Set(K4, pointsK4AndL4.a);
    plan.Set(L4, pointsK4AndL4.b);
    plan.PointAt(MarkK4Half, K4, L4, K4TickShare);
    plan.PointAt(MarkL4Half, K4, L4, L4TickShare);
    plan.Midpoint(MarkD, BasesMeet, D);

    // K and L back in the plan and in front, and the solutions drawn.
    plan.Meet(K4OnX1, K4, planSlopeH, HOnX1, -1 / planSlopeH);
    plan.Meet(KL5OnX2, KL5, -1 / slopeI4, HOnX2, slopeI4);
    plan.PointAlong(K, K4OnX1, planSlopeH, Distance(plan, KL5, KL5OnX2), LargerX);
    plan.Meet(L, L4, planSlopeH, K, -1 / planSlopeH);
    plan.PointAt(KPlanEnd, A, K, KPlanReach);
    plan.PointAt(LPlanEnd, A, L, LPlanReach);
    P[K].z = P[JEnd].z - Distance(plan, K4, K4OnX1);
    plan.Meet(L4OnX1, L4, planSlopeH, HOnX1, -1 / planSlopeH);
    P[L].z = P[JEnd].z + Distance(plan, L4, L4OnX1);
    const double xKFrontEnd = P[A].x + KFrontReach * (P[K].x - P[A].x);
    front.Set(KFrontEnd, xKFrontEnd, P[A].z + KFrontReach * (P[K].z - P[A].z));
    front.Set(LFrontEnd, P[A].x + LFrontReach * (P[L].x - P[A].x), P[A].z + LFrontReach * (P[L].z - P[A].z));
}

// clang-format off
const SetLine Page1[] = {
    {470, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Через  точку  "),
                          WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  провести")}},
    {480, 30, BlackText, {{RunFont::Body, 0, "прямую  "}, WithinBlanks(RunFont::Italic, "k", 0, GivenBlue),
                          {RunFont::Body, 1, ",  наклонённую  к  прямым"}}},
    {480, 50, GivenBlue, {{RunFont::Italic, 0, "a"}, WithinBlanks(RunFont::Body, "  и  ", 0, BlackText),
                          WithinBlanks(RunFont::Italic, "b"),
                          WithinBlanks(RunFont::Body, "  под  углом  ", 0, BlackText),
                          WithinBlanks(RunFont::Body, "30"), RingAfterInk(RingFill::White, 1, 4), {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {490, 85, BlackText, {{RunFont::Body, 0, "Искомая  прямая  является  общей"}}},
    {468, 105, BlackText, {{RunFont::Body, 0, "образующей  двух  конусов  вращения"}}},
    {468, 125, BlackText, {{RunFont::Body, 0, "с  общей  вершиной  в  точке  "},
                           WithinBlanks(RunFont::Italic, "A"), WithinBlanks(RunFont::Body, "  и  осями,")}},
    {468, 145, BlackText, {{RunFont::Body, 0, "параллельными  данным  прямым."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 170, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "A"),
                           WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " i || a"),
                           {RunFont::Italic, 1, ",  A"}, WithinBlanks(RunFont::Symbol, " О ", -2),
                           WithinBlanks(RunFont::Italic, " j || b")}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {490, 195, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Small, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ S (", -2),
                           {RunFont::Italic, 1, "i,  j"}, {RunFont::Symbol, 1, ")", -2},
                           WithinBlanks(RunFont::Italic, "  =>  i"), {RunFont::Index, 1, "4", 10},
                           WithinBlanks(RunFont::Italic, " = j"), {RunFont::Index, 1, "4", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {490, 220, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Small, 1, "5", 10}, WithinBlanks(RunFont::Italic, " || "),
                           WithinBlanks(RunFont::Symbol, "S", -2), WithinBlanks(RunFont::Italic, "  =>  i"),
                           {RunFont::Index, 1, "5", 10}, WithinBlanks(RunFont::Symbol, " З "),
                           WithinBlanks(RunFont::Italic, " j"), {RunFont::Index, 1, "5", 10},
                           WithinBlanks(RunFont::Italic, " =  A"), {RunFont::Index, 1, "5", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {490, 245, BlackText, {{RunFont::Body, 0, "4)  строим  проекции  конусов  "},
                           WithinBlanks(RunFont::Symbol, "F,  Q", -2)}},
    {512, 265, BlackText, {{RunFont::Body, 0, "с  углами  при  вершинах  60"}, RingAfterInk(RingFill::White, 1, 4),
                           {RunFont::Body, 1, ";"}}},
    {490, 290, BlackText, {{RunFont::Body, 0, "5)  "}, WithinBlanks(RunFont::Symbol, "F З Q", -2),
                           WithinBlanks(RunFont::Italic, "  =  k, l")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(458, 77)});
MORLIN_PAGE("14.41", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.41", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.41", Page3Text);

const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.41", Page4Text);

const PageDescription Page5Text = ProblemPage(Page5);
MORLIN_PAGE("14.41", Page5Text);

const PageDescription Page6Text = ProblemPage(Page6);
MORLIN_PAGE("14.41", Page6Text);

// The labels of the points, in the order the steps set them.
const LabelInView LinesABAndANames[] = {{&front, {LineAStart, 5, -38, "a''"}}, {&front, {LineBStart, 5, -28, "b''"}},
                                        {&plan, {LineAStart, 5, 16, "a'"}},    {&plan, {LineBStart, 5, 3, "b'"}},
                                        {&front, {A, 8, -12, "A''"}},          {&plan, {A, 8, -12, "A'"}}};
const LabelInView AxisIParallelToANames[] = {{&front, {IEnd, -2, -25, "i''"}}, {&plan, {A, -25, -34, "i'"}}};
const LabelInView AxisJParallelToBNames[] = {{&front, {A, -50, -7, "j''"}}, {&plan, {A, -50, 2, "j'"}}};
const LabelInView FrontalOfHorizontalHNames[] = {{&front, {JEnd, 20, 3, "h''"}}};
const LabelInView PlanOfHorizontalHNames[] = {{&plan, {JEnd, 20, -50, "h'"}}};
const LabelInView AxisX1AcrossHNames[] = {{&plan, {X1Start, 5, -19, "X"}}};
const LabelInView AxisX1AcrossHIndices[] = {{&plan, {X1Start, 19, -9, "1"}}};
const LabelInView PlaneOfAxesAsEdgeNames[] = {{&plan, {A4, -8, 6, "A''"}}};
const LabelInView AxisX2Names[] = {{&plan, {X2Start, 8, 0, "X"}}};
const LabelInView AxisX2Indices[] = {{&plan, {X2Start, 23, 10, "2"}}};
const LabelInView AxesInTrueSizeNames[] = {{&plan, {HOnI5, 14, 3, "i'"}},
                                           {&plan, {JEnd5, 0, 8, "j'"}},
                                           {&plan, {A5, 0, -27, "A'"}}};
const LabelInView ConesAboutIAndJNames[] = {{&plan, {PhiDown, -30, -6, "F"}}, {&plan, {ThetaUp, -5, -30, "Q"}}};
const LabelInView HalfChordToDNames[] = {{&plan, {D, -30, -6, "D"}}};
const LabelInView GeneratorsKLOnPi5Names[] = {{&plan, {LeaderFoot, 65, -90, "k' = l'"}}};
const LabelInView GeneratorsKLOnPi4Names[] = {{&plan, {K4, 12, 15, "k''"}}, {&plan, {L4, -5, 10, "l''"}}};

void LabelsOfLinesABAndA() { LabelsInViews(20, Times, Italic, LinesABAndANames); }

const TableLabel SolutionFrontalLabelsFrontNames[] = {{KFrontEnd, 5, 10, "k''"}, {LFrontEnd, -15, -50, "l''"}};
void SolutionFrontalLabels() { front.Labels(20, Times, Italic, SolutionFrontalLabelsFrontNames); }
void SolutionHorizontalLabels() { plan.Labels(20, Times, Italic, {{KPlanEnd, 2, 8, "k'"}, {LPlanEnd, 12, -35, "l'"}}); }

void Given() {
    SetCaption("    14.41  Равнонаклонённая к данным прямым прямая");
    Construct();
    GivenLinesAB(front, plan, LineAStart, LineAEnd, LineBStart, LineBEnd);
    TwoViewLink(ThinPen(Green), front, plan, A);
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots({A});
    SelectTextColour(BlackText);
    LabelsOfLinesABAndA();
    Text14_41Page1();
}

void IdeaOfTwoCones() { Text14_41Page2(); }

void AxisIParallelToA() {
    front.Line(ThickPen(Teal), A, IEnd);
    plan.Line(ThickPen(Teal), A, IEnd);
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots({A});
    LabelsInViews(20, Times, Italic, AxisIParallelToANames);
    Text14_41Page3();
}

void AxisJParallelToB() {
    front.Line(ThickPen(Purple), A, JEnd);
    plan.Line(ThickPen(Purple), A, JEnd);
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots({A});
    LabelsInViews(20, Times, Italic, AxisJParallelToBNames);
}

void FrontalOfHorizontalH() {
    front.Line(ThickPen(Purple), Pt{P[JEnd].x - HFrontOverhang, HeightOfH()},
               Pt{P[HOnI].x + HFrontOverhang, HeightOfH()});
    front.Dots(ThinPen(DarkBlue), NoBrush, {HOnI, JEnd});
    LabelsInViews(20, Times, Italic, FrontalOfHorizontalHNames);
    Text14_41Page4();
}

void PlanOfHorizontalH() {
    front.Line(ThinPen(Green), front.Stored(HOnI), plan.Stored(HOnI));
    TwoViewLink(ThinPen(Green), front, plan, JEnd);
    plan.Line(ThickPen(Purple), JEnd, HOnI);
    front.Dots(ThinPen(DarkBlue), NoBrush, {HOnI, JEnd});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {HOnI, JEnd});
    LabelsInViews(20, Times, Italic, PlanOfHorizontalHNames);
}

void AxisX1AcrossH() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    front.Line(ThinPen(Black), Pt{P[JEnd].x - HFrontOverhang, HeightOfH()},
               Pt{P[LineAStart].x - AxisXLeftOverhang, HeightOfH()});
    front.Line(ThinPen(Black), Pt{P[HOnI].x + HFrontOverhang, HeightOfH()},
               Pt{P[A].x + AxisXRightOverhang, HeightOfH()});
    front.Dots(ThinPen(DarkBlue), NoBrush, {HOnI, JEnd});
    front.Labels(20, Times, Regular, {{Pt{P[LineAStart].x, HeightOfH()}, -30, -22, "X"}});
    LabelsInViews(20, Times, Regular, AxisX1AcrossHNames);
    LabelsInViews(15, Times, Regular, AxisX1AcrossHIndices);
}

void PlaneOfAxesAsEdge() {
    plan.Line(ThinPen(Green), JEnd, HOnX1);
    plan.Path(ThinPen(Green), {Pt{P[A].x, HeightOfH()}, plan.Stored(A), plan.Stored(AOnX1)});
    plan.Line(EmeraldPen, AOnX1, A4);
    front.Line(EmeraldPen, front.Stored(A), Pt{P[A].x, HeightOfH()});
    plan.Line(ThickPen(Teal), A4, HOnX1);
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots({A, A4, JEnd, HOnX1, HOnI});
    plan.LabelBar(A4, -8, 10, 6);
    LabelsInViews(20, Times, Italic, PlaneOfAxesAsEdgeNames);
}

void AxisX2() {
    plan.Line(ThinPen(Black), X2Start, X2End);
    LabelsInViews(20, Times, Regular, AxisX2Names);
    LabelsInViews(15, Times, Regular, AxisX2Indices);
    Text14_41Page5();
}

void AxesInTrueSize() {
    plan.Line(ThinPen(Green), HOnX1, HOnX2);
    plan.Line(ThinPen(Green), A4, AOnX2);
    plan.Line(EmeraldPen, HOnI5, HOnX2);
    plan.Line(EmeraldPen, A5, AOnX2);
    plan.Line(ThickPen(Teal), A5, HOnI5);
    plan.Line(ThickPen(Purple), A5, JEnd5);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {HOnX1, A4, A5, HOnI5, JEnd5});
    plan.Tick(HOnI5, 14, 3, 26, 3);
    plan.Tick(JEnd5, 0, 9, 12, 9);
    plan.Tick(A5, 0, -27, 15, -27);
    LabelsInViews(20, Times, Italic, AxesInTrueSizeNames);
}

void ConesAboutIAndJ() {
    plan.Line(ThickPen(Purple), A5, PhiDown);
    plan.Line(ThickPen(Purple), A5, PhiUp);
    plan.Line(ThinPen(Purple), PhiDown, PhiUp);
    plan.Line(ThickPen(Teal), A5, ThetaDown);
    plan.Line(ThickPen(Teal), A5, ThetaUp);
    plan.Line(ThinPen(Teal), ThetaUp, ThetaDown);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A5});
    LabelsInViews(20, Symbol, Regular, ConesAboutIAndJNames);
    Text14_41Page6();
}

void CommonChordOfBases() {
    plan.Line(ThickPen(Olive), A5, BasesMeet);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A5, BasesMeet});
}

void BaseOfConePhi() {
    Select(ThinPen(Olive));
    plan.Arc(plan.Stored(PhiBaseCentre), PhiBaseRadius(), PhiBaseRadius(), plan.Stored(PhiUp), plan.Stored(PhiDown),
             BoxCut::AtDesignSums);
}

void HalfChordToD() {
    plan.Line(ThickPen(Red), BasesMeet, D);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path(ThinPen(Black), {SignOnBase, SignCorner, SignOnD});
    plan.Dot(SignDot, 2);
    Select(ColorBrush(White));
    plan.Dots(ThinPen(DarkBlue), NoBrush, {BasesMeet});
    SelectTextColour(RedText);
    LabelsInViews(20, Symbol, Regular, HalfChordToDNames);
}

void GeneratorsKLOnPi5() {
    plan.Line(ThickPen(Olive), A5, KL5);
    Select(ThinPen(Black));
    plan.Tick(MarkA5ToBases, -5, 0, 5, 0);
    plan.Tick(MarkA5ToKL5, -5, 0, 5, 0);
    // The leader to the name, bent at design offsets from its foot as it
    // lies on the device, and the bars over the name's letters.
    plan.Tick(LeaderFoot, 0, 0, 60, -70);
    plan.Tick(LeaderFoot, 60, -70, 110, -70);
    plan.Tick(LeaderFoot, 65, -90, 77, -90);
    plan.Tick(LeaderFoot, 97, -90, 109, -90);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A5, KL5});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GeneratorsKLOnPi5Names);
}

void GeneratorsKLOnPi4() {
    plan.Line(ThinPen(Green), KL5, L4);
    plan.Line(ThickPen(Red), K4, L4);
    plan.Line(ThickPen(Olive), K4, A4);
    plan.Line(ThickPen(Olive), L4, A4);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {K4, L4, KL5});
    Select(ThinPen(Red));
    plan.Tick(MarkK4Half, -2, 7, 2, -7);
    plan.Tick(MarkK4Half, -7, 8, -3, -6);
    plan.Tick(MarkL4Half, -2, 7, 2, -7);
    plan.Tick(MarkL4Half, 3, 6, 7, -8);
    plan.Tick(MarkD, -2, 7, 2, -7);
    plan.Tick(MarkD, -6, 5, -2, -9);
    plan.LabelBar(K4, 12, 27, 15);
    plan.LabelBar(L4, -5, 10, 10);
    LabelsInViews(20, Times, Italic, GeneratorsKLOnPi4Names);
}

void PointsKLInPlan() {
    plan.Line(ThinPen(Green), K4, K4OnX1);
    plan.Line(ThinPen(Green), L4, L);
    plan.Line(EmeraldPen, K, K4OnX1);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {K4, K, L4, L});
}

void PlanOfGeneratorsKL() {
    plan.Line(ThickPen(Olive), A, KPlanEnd);
    plan.Line(ThickPen(Olive), A, LPlanEnd);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, K, L});
    SolutionHorizontalLabels();
}

void PointsKLInFrontal() {
    TwoViewLink(ThinPen(Green), plan, front, K);
    TwoViewLink(ThinPen(Green), plan, front, L);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {K, L});
    front.Dots({K, L});
}

void FrontalOfGeneratorsKL() {
    front.Line(ThickPen(Olive), A, KFrontEnd);
    front.Line(ThickPen(Olive), A, LFrontEnd);
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, K, L});
    SolutionFrontalLabels();
}

void GivenWithGeneratorsKL() {
    ClearScreen();
    GivenLinesAB(front, plan, LineAStart, LineAEnd, LineBStart, LineBEnd);
    front.Line(ThickPen(Olive), A, KFrontEnd);
    front.Line(ThickPen(Olive), A, LFrontEnd);
    plan.Line(ThickPen(Olive), A, KPlanEnd);
    plan.Line(ThickPen(Olive), A, LPlanEnd);
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots({A});
    SelectTextColour(BlackText);
    LabelsOfLinesABAndA();
    SolutionFrontalLabels();
    SolutionHorizontalLabels();
    Text14_41Page1();
    Text14_41Page2();
    Text14_41Page3();
    Text14_41Page4();
    Text14_41Page5();
    Text14_41Page6();
}

const StepRoutine Steps[] = {Given,
                             IdeaOfTwoCones,
                             AxisIParallelToA,
                             AxisJParallelToB,
                             FrontalOfHorizontalH,
                             PlanOfHorizontalH,
                             AxisX1AcrossH,
                             PlaneOfAxesAsEdge,
                             AxisX2,
                             AxesInTrueSize,
                             ConesAboutIAndJ,
                             CommonChordOfBases,
                             BaseOfConePhi,
                             HalfChordToD,
                             GeneratorsKLOnPi5,
                             GeneratorsKLOnPi4,
                             PointsKLInPlan,
                             PlanOfGeneratorsKL,
                             PointsKLInFrontal,
                             FrontalOfGeneratorsKL,
                             GivenWithGeneratorsKL};

}  // namespace

void Text14_41Page1() { PrintPage(Page1Text); }
void Text14_41Page2() { PrintPage(Page2Text); }
void Text14_41Page3() { PrintPage(Page3Text); }
void Text14_41Page4() { PrintPage(Page4Text); }
void Text14_41Page5() { PrintPage(Page5Text); }
void Text14_41Page6() { PrintPage(Page6Text); }

void Illustration14_41() { RunStep(Steps); }

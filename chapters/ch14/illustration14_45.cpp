// 14.45: a line equidistant from the planes Sigma(ABC), Gamma and the line
// b.  It runs parallel to m, the line of the two planes, so on Pi4
// perpendicular to m it projects as a point: the centre of the circle
// tangent to the traces of the planes and to the projection of b, found
// where two bisectors meet.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_line {
PointTable<PointCount> P;
}  // namespace equidistant_line
using namespace equidistant_line;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, the design units of a unit
// of the construction and the axis X below GroundY.  The points are given
// in units, each from the one before (x, depth, height down).
constexpr double GroundY = 190, LeftX = 55, Unit = 3, AxisXLevel = GroundY + 15 * Unit;
constexpr Pt3 AFromGround = {0, 50, 0}, AToB = {40, -15, -45}, BToC = {20, 40, 30};
constexpr double GammaPastC = 8, GammaLength = 50;                         // Г'' from past C'' at A''s height
constexpr Pt3 BStartFromGamma = {15, 5, -5}, BStartToEnd = {30, -10, 12};  // b: x from Г'', depth from A, height from C
// How far the drawing carries its lines, in units: m' from A, X1 on m' from A
// and its ends; in design units, Г4 from A4, the feet of the bisectors' ends
// from their corners, n' past m''s end and n's length.
constexpr double MLength = 90, X1Along = 100, X1Back = 20, X1Ahead = 90;
constexpr double AxisBeforeA = 40, AxisPastGamma = 20;  // the axis X drawn before A and past Г''
constexpr double Gamma4Length = 260, BisectorFoot = 50, NPastM = 60, NLength = 215;
// b4 drawn past the planes' corners on it, Γ4 and Σ4 past A4, as shares of
// the way from the first point named.
constexpr double B4PastCorner = 1.4, PlanesPastA4 = 1.1;

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double PlanSlopeH() { return plan.Slope(C, HOnAB); }  // h', and m' parallel to it
double RadiusOnPi4() {
    return Distance(plan, TouchOnGamma4, N4);
}  // |N4 TouchOnGamma4|, the distance of n from the planes and b

// A slope is that of its line in the plan (Plan, Pi4 included) or the
// frontal view (Front).


// clang-format off
const SetLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Найти  одну  из  прямых,  равно-")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "удалённых  от  плоскостей  "},
                          WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "ABC", 0, GivenBlue}, {RunFont::Symbol, 1, "),", -2, GivenBlue}}},
    {470, 50, GivenBlue, {{RunFont::Symbol, 0, "G", -2},
                          WithinBlanks(RunFont::Body, "  и  прямой  ", 0, BlackText),
                          WithinBlanks(RunFont::Italic, "b.")}},
    {480, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений?"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {482, 100, BlackText, {{RunFont::Body, 0, "На  плоскости  проекций,  перпенди-"}}},
    {455, 120, BlackText, {{RunFont::Body, 0, "кулярной  линии  пересечения  плоскостей"}}},
    {455, 140, BlackText, {{RunFont::Italic, 0, "m"}, WithinBlanks(RunFont::Symbol, " =  S (", -2),
                           {RunFont::Italic, 1, "ABC"}, {RunFont::Symbol, 1, ") З G", -2},
                           {RunFont::Body, 1, ",  искомая  прямая  про-"}}},
    {455, 160, BlackText, {{RunFont::Body, 0, "ецируется  в  центр  окружности,  каса-"}}},
    {455, 180, BlackText, {{RunFont::Body, 0, "ющейся  следов  плоскостей  и  прямой"},
                           WithinBlanks(RunFont::Italic, "  b.")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {483, 205, BlackText, {{RunFont::Body, 0, "1)  Линия  пересечения  плоскостей  "},
                           WithinBlanks(RunFont::Italic, "m")}},
    {483, 225, BlackText, {{RunFont::Body, 0, "проходит  через  точку  "}, WithinBlanks(RunFont::Italic, "A"),
                           WithinBlanks(RunFont::Body, "  параллель-")}},
    {483, 245, BlackText, {{RunFont::Body, 0, "но  горизонталям  плоскости  "},
                           WithinBlanks(RunFont::Symbol, "S", -2), {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {507, 270, BlackText, {{RunFont::Body, 0, "2)  Центр  касательной  окружности"}}},
    {507, 290, BlackText, {{RunFont::Body, 0, "лежит  на  пересечении  биссектрис."}}},
    {550, 315, BlackText, {{RunFont::Body, 0, "Решений – четыре."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 97)});
MORLIN_PAGE("14.45", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.45", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.45", Page3Text);

const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.45", Page4Text);

void GivenTriangleAndLineB() {
    front.Path(ThickPen(DarkBlue), {A, B, C, A});
    plan.Path(ThickPen(DarkBlue), {A, B, C, A});
    front.Line(ThickPen(DarkBlue), GammaFrontStart, GammaFrontEnd);
    front.Line(ThickPen(DarkBlue), LineBStart, LineBEnd);
    plan.Line(ThickPen(DarkBlue), LineBStart, LineBEnd);
    for (int i : {A, B, C, LineBStart}) TwoViewLink(ThinPen(Green), front, plan, i);
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C, LineBStart});
    plan.Dots({A, B, C, LineBStart});
}

// The labels of the points, in the order the steps set them.
const LabelInView ABCAndBNames[] = {{&front, {A, -20, -18, "A''"}},         {&plan, {A, -12, 5, "A'"}},
                                    {&front, {B, -5, -24, "B''"}},          {&plan, {B, 10, -15, "B'"}},
                                    {&front, {C, 3, -20, "C''"}},           {&plan, {C, 10, -12, "C'"}},
                                    {&front, {LineBStart, 25, -13, "b''"}}, {&plan, {LineBStart, 25, -31, "b'"}}};
const LabelInView HorizontalPlanNames[] = {{&plan, {HOnAB, 30, -5, "h'"}}};
const LabelInView LineMPlanNames[] = {{&plan, {LineMEnd, -60, -20, "m'"}}};
const LabelInView NewAxisX1Names[] = {{&plan, {X1Start, -25, -20, "X"}}};
const LabelInView NewAxisX1Indices[] = {{&plan, {X1Start, -12, -10, "1"}}};
const LabelInView GammaOnPi4Names[] = {{&plan, {Gamma4End, -70, 60, "Г''"}}};
const LabelInView SigmaOnPi4Names[] = {{&plan, {B4, -42, 10, "S"}}};
const LabelInView SigmaOnPi4Indices[] = {{&plan, {B4, -29, 10, "''"}}};
const LabelInView LineBOnPi4Names[] = {{&plan, {LineBEnd4, 3, 35, "b''"}}};
const LabelInView CentreOnPi4Names[] = {{&plan, {N4, -12, 8, "n''"}}};
const LabelInView LineNPlanNames[] = {{&plan, {LineNEnd, -40, -15, "n'"}}};

void LabelsOfABCAndB() {
    LabelsInViews(20, Times, Italic, ABCAndBNames);
    front.Labels(20, Times, Regular, {{GammaFrontEnd, -20, 3, "Г''"}});
}

void Solution() {
    front.Line(ThickPen(Red), LineNStart, LineNEnd);
    plan.Line(ThickPen(Red), LineNEnd, LineNStart);
}

// Entry into := the point of Pi4 of the point given by entry from (its
// horizontal projection) and its frontal y: the foot of its link line on
// X1 (entry foot), then its height above X laid off beyond X1.
void OnPi4(int foot, int into, int from, double frontalY) {
    const double planSlopeH = PlanSlopeH();
    plan.Set(foot, Meet(plan.Stored(from), planSlopeH, plan.Stored(X1OnM), -1 / planSlopeH));
    plan.PointAlong(into, foot, planSlopeH, AxisXLevel - frontalY, LargerX);
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = {LeftX + AFromGround.x * Unit, GroundY + AFromGround.y * Unit, GroundY + AFromGround.z * Unit};
    P[B] = {P[A].x + AToB.x * Unit, P[A].y + AToB.y * Unit, P[A].z + AToB.z * Unit};
    P[C] = {P[B].x + BToC.x * Unit, P[B].y + BToC.y * Unit, P[B].z + BToC.z * Unit};
    P[GammaFrontStart].x = P[C].x + GammaPastC * Unit;
    P[GammaFrontStart].z = P[A].z;
    P[GammaFrontEnd].x = P[GammaFrontStart].x + GammaLength * Unit;
    P[GammaFrontEnd].z = P[GammaFrontStart].z;  // Г'' level
    P[LineBStart] = {P[GammaFrontStart].x + BStartFromGamma.x * Unit, P[A].y + BStartFromGamma.y * Unit,
                     P[C].z + BStartFromGamma.z * Unit};
    P[LineBEnd] = {P[LineBStart].x + BStartToEnd.x * Unit, P[LineBStart].y + BStartToEnd.y * Unit,
                   P[LineBStart].z + BStartToEnd.z * Unit};

    // The horizontal h of ABC through C, and m through A parallel to it.
    const double frontSlopeAB = front.Slope(A, B);
    const double planSlopeAB = plan.Slope(A, B);
    P[HOnAB].x = (P[C].z - P[A].z) / frontSlopeAB + P[A].x;
    plan.PointAtX(HOnAB, A, planSlopeAB, P[HOnAB].x);
    const double planSlopeH = plan.Slope(C, HOnAB);
    plan.PointAlong(LineMEnd, A, planSlopeH, MLength * Unit, LargerX);

    // Pi4 perpendicular to m: Г, Σ and b seen edge-on or as lines on it.
    plan.PointAlong(X1OnM, A, planSlopeH, X1Along * Unit, LargerX);
    plan.PointAlong(X1Start, X1OnM, -1 / planSlopeH, X1Back * Unit, SmallerX);
    plan.PointAlong(X1End, X1OnM, -1 / planSlopeH, X1Ahead * Unit, LargerX);
    OnPi4(AFootOnX1, A4, A, P[A].z);
    plan.PointAlong(Gamma4End, A4, -1 / planSlopeH, Gamma4Length, LargerX);
    OnPi4(BFootOnX1, B4, B, P[B].z);
    OnPi4(LineBStartFootOnX1, LineBStart4, LineBStart, P[LineBStart].z);
    OnPi4(LineBEndFootOnX1, LineBEnd4, LineBEnd, P[LineBEnd].z);

    // The bisectors of the angles of Г4 and Σ4 at A4 and of Σ4 and b4 meet in
    // n4, equally far from the planes and b.
    const double planSlopeGamma4 = plan.Slope(Gamma4End, A4);
    const double planSlopeSigma4 = plan.Slope(B4, A4);
    const double planSlopeB4 = plan.Slope(LineBEnd4, LineBStart4);
    plan.Set(GammaBCorner, Meet(plan.Stored(LineBStart4), planSlopeB4, plan.Stored(A4), planSlopeGamma4));
    plan.Set(SigmaBCorner, Meet(plan.Stored(LineBStart4), planSlopeB4, plan.Stored(A4), planSlopeSigma4));
    plan.PointAt(B4PastGammaBCorner, LineBEnd4, GammaBCorner, B4PastCorner);
    plan.PointAt(B4PastSigmaBCorner, LineBStart4, SigmaBCorner, B4PastCorner);
    plan.PointAt(Gamma4PastA4, Gamma4End, A4, PlanesPastA4);
    plan.PointAt(Sigma4PastA4, B4, A4, PlanesPastA4);
    plan.PointAlong(OnGamma4NearA4, A4, -1 / planSlopeH, BisectorFoot, LargerX);
    plan.PointAlong(OnSigma4NearA4, A4, planSlopeSigma4, BisectorFoot, LargerX);
    plan.Midpoint(BisectorAtA4, OnGamma4NearA4, OnSigma4NearA4);
    const double planSlopeBisectorAtA4 = plan.Slope(A4, BisectorAtA4);
    plan.PointAlong(OnSigma4NearSigmaBCorner, SigmaBCorner, planSlopeSigma4, BisectorFoot, SmallerX);
    plan.PointAlong(OnB4NearSigmaBCorner, SigmaBCorner, planSlopeB4, BisectorFoot, LargerX);
    plan.Midpoint(BisectorAtSigmaBCorner, OnSigma4NearSigmaBCorner, OnB4NearSigmaBCorner);
    const double planSlopeBisectorAtSigmaBCorner = plan.Slope(SigmaBCorner, BisectorAtSigmaBCorner);
    plan.Set(N4,
             Meet(plan.Stored(SigmaBCorner), planSlopeBisectorAtSigmaBCorner, plan.Stored(A4), planSlopeBisectorAtA4));
    plan.Set(TouchOnGamma4, Meet(plan.Stored(N4), planSlopeH, plan.Stored(A4), -1 / planSlopeH));

    // n parallel to m through n4, at the height of n4 above X1.
    P[LineNEnd].x = P[LineMEnd].x + NPastM;
    plan.PointAtX(LineNEnd, N4, planSlopeH, P[LineNEnd].x);
    plan.PointAlong(LineNStart, LineNEnd, planSlopeH, NLength, SmallerX);
    const double heightOfN = RadiusOnPi4() + AxisXLevel - P[A].z;
    P[LineNStart].z = AxisXLevel - heightOfN;
    P[LineNEnd].z = P[LineNStart].z;  // n'' level, n being a horizontal
}

void Given() {
    SetCaption("    14.45  Равноудалённая  от  плоскостей  и  прямой  прямая");
    Construct();
    GivenTriangleAndLineB();
    SelectTextColour(BlackText);
    LabelsOfABCAndB();
    Text14_45Page1();
}

void AxisX() {
    plan.Line(ThinPen(Black), Pt{P[A].x - AxisBeforeA, AxisXLevel}, Pt{P[GammaFrontEnd].x + AxisPastGamma, AxisXLevel});
    plan.Labels(20, Times, Regular, {{Pt{P[A].x, AxisXLevel}, -35, 3, "X"}});
    Text14_45Page2();
}

void HorizontalFront() {
    const Pt h1 = {P[HOnAB].x, P[C].z};  // where h'' through C'' meets A''B''
    front.Line(ThickPen(Teal), front.Stored(C), h1);
    front.Dots(ThinPen(DarkBlue), NoBrush, {h1, front.Stored(C)});
    front.Labels(20, Times, Italic, {{h1, 30, -22, "h''"}});
    Text14_45Page3();
}

void HorizontalPlan() {
    const Pt h1 = {P[HOnAB].x, P[C].z};
    front.Line(ThinPen(Green), h1, plan.Stored(HOnAB));
    plan.Line(ThickPen(Teal), C, HOnAB);
    front.Dots(ThinPen(DarkBlue), NoBrush, {h1});
    plan.Dots({HOnAB, C});
    LabelsInViews(20, Times, Italic, HorizontalPlanNames);
}

void LineMPlan() {
    front.Line(ThickPen(DarkBlue), GammaFrontStart, A);
    plan.Line(ThickPen(DarkBlue), A, LineMEnd);
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots({A});
    LabelsInViews(20, Times, Italic, LineMPlanNames);
}

void NewAxisX1() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    LabelsInViews(20, Times, Regular, NewAxisX1Names);
    LabelsInViews(15, Times, Regular, NewAxisX1Indices);
}


void GammaOnPi4() {
    plan.Line(ThinPen(Green), LineMEnd, A4);
    plan.Line(ThickPen(DarkBlue), A4, Gamma4End);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A4});
    plan.LabelBar(Gamma4End, -71, -51, 60);
    LabelsInViews(20, Times, Regular, GammaOnPi4Names);
}

void SigmaOnPi4() {
    plan.Line(ThinPen(Green), B, B4);
    plan.Line(ThickPen(DarkBlue), A4, B4);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A4, B4, B});
    plan.LabelBar(B4, -43, -23, 10);
    LabelsInViews(22, Symbol, Regular, SigmaOnPi4Names);
    LabelsInViews(20, Times, Regular, SigmaOnPi4Indices);
}

void LineBOnPi4() {
    plan.Line(ThinPen(Green), LineBStart, LineBStart4);
    plan.Line(ThinPen(Green), LineBEnd, LineBEnd4);
    plan.Line(ThickPen(DarkBlue), LineBStart4, LineBEnd4);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {LineBStart4, LineBStart});
    plan.LabelBar(LineBEnd4, 3, 16, 35);
    LabelsInViews(20, Times, Italic, LineBOnPi4Names);
}

void Bisectors() {
    plan.Line(ThickPen(DarkBlue), LineBStart4, B4PastSigmaBCorner);
    plan.Line(ThickPen(DarkBlue), LineBEnd4, B4PastGammaBCorner);
    plan.Line(ThickPen(DarkBlue), A4, Gamma4PastA4);
    plan.Line(ThickPen(DarkBlue), A4, Sigma4PastA4);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A4, LineBStart4});
    Text14_45Page4();
}

void CentreOnPi4() {
    plan.Line(ThinPen(Purple), A4, N4);
    plan.Line(ThinPen(Purple), SigmaBCorner, N4);
    Select(ThickPen(Red));
    const double r = RadiusOnPi4();
    const Pt start = {P[N4].x, P[N4].y + r};
    plan.Arc(plan.Stored(N4), r, r, start, start, BoxCut::AtDesignSums);
    plan.Dot(N4, Red);
    plan.LabelBar(N4, -11, 4, 9);
    LabelsInViews(20, Times, Italic, CentreOnPi4Names);
}

void LineNPlan() {
    plan.Line(ThinPen(Green), N4, LineNEnd);
    plan.Line(ThickPen(Red), LineNEnd, LineNStart);
    plan.Dots(ThinPen(Red), NoBrush, {N4});
    LabelsInViews(20, Times, Italic, LineNPlanNames);
}

void LineNFront() {
    TwoViewLink(ThinPen(Green), plan, front, LineNStart);
    front.Line(ThickPen(Red), LineNStart, LineNEnd);
    front.Labels(20, Times, Italic, {{LineNEnd, -80, 3, "n''"}});
}

void Result() {
    ClearScreen();
    GivenTriangleAndLineB();
    Solution();
    LabelsInViews(20, Times, Italic, LineNPlanNames);
    front.Labels(20, Times, Italic, {{LineNEnd, -80, 3, "n''"}});
    LabelsOfABCAndB();
    Text14_45Page1();
    Text14_45Page2();
    Text14_45Page3();
    Text14_45Page4();
}

const StepRoutine Steps[] = {Given,      AxisX,      HorizontalFront, HorizontalPlan, LineMPlan, NewAxisX1,  GammaOnPi4,
                             SigmaOnPi4, LineBOnPi4, Bisectors,       CentreOnPi4,    LineNPlan, LineNFront, Result};

}  // namespace

void Text14_45Page1() { PrintPage(Page1Text); }
void Text14_45Page2() { PrintPage(Page2Text); }
void Text14_45Page3() { PrintPage(Page3Text); }
void Text14_45Page4() { PrintPage(Page4Text); }

void Illustration14_45() { RunStep(Steps); }

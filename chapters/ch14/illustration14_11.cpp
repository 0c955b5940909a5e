// Problem 14.11: the sphere tangent to the plane Σ(a, h) whose top point
// is M.  It touches the level plane Γ through M at M, so its centre O lies
// on the vertical through M and in the bisector plane of the dihedral angle
// of Σ and Γ.  A new frontal plane (X1 perpendicular to h') makes Σ
// projecting: Σ and Γ show as lines meeting in k, the bisector as a line,
// and O where it meets the perpendicular to Γ at M.  Design units: an
// entry keeps x in X, the horizontal view's y in Y, the frontal view's in
// Z; the auxiliary view's points are (X, Y).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {


// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{405, 20, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {471, 20, BlackText, {{RunFont::Body, 0, "Построить сферу, касательную плос-"}}},
    {405, 40, BlackText, {{RunFont::Body, 0, "кости"}, WithinBlanks(RunFont::Symbol, " S (", -1, GivenBlue),
                          {RunFont::Italic, 1, "a, h", -0.5, GivenBlue},
                          {RunFont::Symbol, 1, ")", -1, GivenBlue}, {RunFont::Body, 1, ", если"},
                          WithinBlanks(RunFont::Italic, " M", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " — верхняя точка сферы.")}},
};
// clang-format on
// The runs of pages 1 and 3 set their signs at 22; those of pages 2, 4
// and 5 their italic names at 21 as well.
constexpr RunStyle SignRuns = {.sign = 22, .space = RunSpace::OneBlank};
constexpr RunStyle SignItalicRuns = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(405, 65),
                               .runStyle = SignRuns,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.11", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {415, 70, BlackText, {{RunFont::Body, 0, "Центр сферы лежит в биссекторной плос-"}}},
    {405, 90, BlackText, {{RunFont::Body, 0, "кости угла между плоскостью"},
                          WithinBlanks(RunFont::Symbol, " S", -1), WithinBlanks(RunFont::Body, " и")}},
    {405, 110, BlackText, {{RunFont::Body, 0, "плоскостью"}, WithinBlanks(RunFont::Symbol, " G", -1),
                           {RunFont::Body, 0.5, ", касающейся сферы в точке"},
                           WithinBlanks(RunFont::Italic, " M.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines, {.height = PageBody, .runStyle = SignItalicRuns});
MORLIN_PAGE("14.11", Page2);

const TextLine Page3Number[] = {{405, 140, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {428, 140, BlackText, {{RunFont::Body, 0, "Переведём плоскость"}, WithinBlanks(RunFont::Symbol, " S", -1),
                           WithinBlanks(RunFont::Body, " в проецирую-")}},
    {428, 160, BlackText, {{RunFont::Body, 0, "щее положение, а плоскость"},
                           WithinBlanks(RunFont::Symbol, " G", -1), WithinBlanks(RunFont::Body, " — в поло-")}},
    {428, 180, BlackText, {{RunFont::Body, 0, "жение плоскости уровня."}}},
};
// clang-format on
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, SignRuns, PageBody);
MORLIN_PAGE("14.11", Page3);

const TextLine Page4Number[] = {{405, 200, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {428, 200, BlackText, {{RunFont::Body, 0, "Найдя линию пересечения"}, WithinBlanks(RunFont::Italic, " k ="),
                           WithinBlanks(RunFont::Symbol, " S З G", -1)}},
    {428, 220, BlackText, {{RunFont::Body, 0, "(прямая"}, WithinBlanks(RunFont::Italic, " k"),
                           WithinBlanks(RunFont::Body, " — проецирующая), про-")}},
    {428, 240, BlackText, {{RunFont::Body, 0, "ведём биссекторную плоскость двугран-"}}},
    {428, 260, BlackText, {{RunFont::Body, 0, "ного угла между"}, WithinBlanks(RunFont::Symbol, " S", -1),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Symbol, " G", -1),
                           {RunFont::Body, 2, "."}}},
};
// clang-format on
const PageDescription Page4 = NumberedStepPage(Page4Number, Page4Lines, SignItalicRuns, PageBody);
MORLIN_PAGE("14.11", Page4);

const TextLine Page5Number[] = {{405, 280, "3)"}};
// clang-format off
const SetLine Page5Lines[] = {
    {428, 280, BlackText, {{RunFont::Body, 0, "Восставив перпендикуляр к плоскости"},
                           WithinBlanks(RunFont::Symbol, " G", -1)}},
    {428, 300, BlackText, {{RunFont::Body, 0, "в точке"}, WithinBlanks(RunFont::Italic, " M"),
                           {RunFont::Body, 0.5, ", найдём центр сферы в точке"}}},
    {428, 320, BlackText, {{RunFont::Body, 0, "его пересечения с биссекторной плос-"}}},
    {428, 340, BlackText, {{RunFont::Body, 0, "костью, а также радиус сферы."}}},
};
// clang-format on
const PageDescription Page5 = NumberedStepPage(Page5Number, Page5Lines, SignItalicRuns, PageBody);
MORLIN_PAGE("14.11", Page5);

// ---------------------------------------------------------------- drawing
// a (LineAStart-Two in front, LineAPlanStart-Two in plan) with its points 1
// and 2 (h passes through 1, h'' at its height), the ends of h', M; in the
// new view 1̄ (X1 runs through it) and the ends of X1, the feet and new
// views of M and 2, the ends of Σ̄ and Γ̄, k̄'' where they meet, the points
// that build the bisector and its end, the sphere's point of contact with
// Σ̄, Ō and its foot; the anchors of the planes' leaders, the tick on Ō's
// height in the new view; the sphere's centre O in space (O' = M', O'' at
// Ō's height) and the tick on the height of O''; the ends of h''.
// clang-format off
enum : int { LineAStart, Two, One, LineAPlanStart, HStart, HEnd, M, OneNew, X1Start, X1End, MFoot, MNew, TwoFoot,
             TwoNew, SigmaStart, SigmaEnd, GammaEnd, GammaStart, K, OnGamma, OnSigma, BisectorEnd, Touch, O,
             OFoot, SigmaLeader, GammaLeader, TickHeightO, Centre, FrontTickHeightO, HFrontStart, HFrontEnd, PointCount };
// clang-format on
PointTable<PointCount> P;

const View plan(DesignUnits, P, Projection::Plan);    // horizontal and auxiliary views
const View front(DesignUnits, P, Projection::Front);  // frontal view

// ------------------------------------------------------------------- givens
constexpr double AxisY = 215;  // the axis X of the two given views
// a from its start (above the axis) to 2; 1 three tenths of the way along
// a'', AxisY + OneDepth deep; a' drawn a fifth on before 1; h' from before
// the start of a' to short of 2; M right of a's start, nearer than the end of h',
// above 2.
constexpr double AStartX = 100, AStartRise = 10, TwoRight = 110, TwoDepth = 10, TwoRise = 100, OneDepth = 70;
constexpr double HBeforeA = 15, HShortOfTwo = 50, MRight = 20, MNearer = 5, MAboveTwo = 65;
// Design lengths: X1 each way from 1̄; the axis X each side of a''; Σ̄ before
// 1̄ and past 2̄, Γ̄ before and past M̄; the arms that build the bisector.
constexpr double X1Reach = 130, AxisReach = 80, SigmaBefore = 40, SigmaPast = 20, GammaBefore = 30, GammaPast = 150;
constexpr double BisectorArm = 280;
// 1 at OneOnA of the way along a'' from its start to 2; a' drawn from 2
// through 1 to APlanReach of that way; 1̄ on the line from 1' through h's
// end at OneNewReach of that way.
constexpr double OneOnA = 0.3, APlanReach = 1.2, OneNewReach = 3.2;

// a' (h' is perpendicular to it, X1 parallel); Σ̄, projecting in the new view.
double PlanSlopeA() { return plan.Slope(One, Two); }
double NewSlopeSigma() { return plan.Slope(OneNew, TwoNew); }
// |ŌM̄|, the sphere's radius.
double SphereRadius() { return Distance(plan.Stored(O), plan.Stored(MNew)); }

// The plan y of h' at x.
double HPrimeY(double x) { return P[One].y - (x - P[One].x) / PlanSlopeA(); }
// The foot on X1 of the link from p, and the point beyond it at distance d.
void ToAuxiliary(int foot, int into, Pt p, double d) {
    const double planSlopeA = PlanSlopeA();
    plan.Set(foot, Meet(p, -1 / planSlopeA, plan.Stored(OneNew), planSlopeA));
    plan.Set(into, PointAlong(plan.Stored(foot), -1 / planSlopeA, d, LargerX));
}

// -------------------------------------------------------------- construction
// a, h (through 1 of a) and M given.  The new view (X1 ⊥ h' through 1̄ on h'
// extended) shows Σ as the line Σ̄ through 1̄ and 2̄ and Γ as the level line
// through M̄; the bisector of their angle at k̄'' meets the perpendicular to
// Γ̄ at M̄ in Ō, and O'' stands at Ō's height above X1.
void Construct() {
    P[LineAStart] = Pt3{AStartX, 0, AxisY - AStartRise};  // a'' from here; a' from LineAPlanStart
    P[Two] = Pt3{P[LineAStart].x + TwoRight, AxisY + TwoDepth, P[LineAStart].z - TwoRise};
    front.PointAt(One, LineAStart, Two, OneOnA);
    P[One].y = AxisY + OneDepth;
    plan.PointAt(LineAPlanStart, Two, One, APlanReach);
    P[HStart].x = P[LineAPlanStart].x - HBeforeA;
    P[HStart].y = HPrimeY(P[HStart].x);
    P[HEnd].x = P[Two].x - HShortOfTwo;
    P[HEnd].y = HPrimeY(P[HEnd].x);
    P[HFrontStart] = Pt3{P[LineAStart].x, 0, P[One].z};  // h'' level through 1'', drawn over a's run
    P[HFrontEnd] = Pt3{P[Two].x, 0, P[One].z};
    P[M] = Pt3{P[LineAStart].x + MRight, P[HEnd].y - MNearer, P[Two].z - MAboveTwo};
    // The new view: X1 through 1̄, M̄ and 2̄ at their heights above h.
    const double planSlopeA = PlanSlopeA();
    plan.PointAt(OneNew, One, HEnd, OneNewReach);
    const Crossings x1StartAndEnd = PointsAlong(plan.Stored(OneNew), planSlopeA, X1Reach);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    ToAuxiliary(MFoot, MNew, plan.Stored(M), P[One].z - P[M].z);
    ToAuxiliary(TwoFoot, TwoNew, plan.Stored(Two), P[One].z - P[Two].z);
    // Σ̄, Γ̄ and k̄'' where they meet.
    const double newSlopeSigma = NewSlopeSigma();
    plan.PointAtX(SigmaStart, OneNew, newSlopeSigma, P[OneNew].x - SigmaBefore);
    plan.PointAtX(SigmaEnd, OneNew, newSlopeSigma, P[TwoNew].x + SigmaPast);
    plan.Set(SigmaLeader, Midpoint(plan.Stored(SigmaStart), plan.Stored(SigmaEnd)));
    plan.PointAtX(GammaStart, MNew, planSlopeA, P[MNew].x - GammaBefore);
    plan.PointAtX(GammaEnd, MNew, planSlopeA, P[MNew].x + GammaPast);
    plan.Set(GammaLeader, Midpoint(plan.Stored(GammaEnd), plan.Stored(GammaStart)));
    plan.Set(K, Meet(plan.Stored(MNew), planSlopeA, plan.Stored(OneNew), newSlopeSigma));
    // The bisector of the angle that opens towards smaller x, Ō on it and
    // the point of contact on Σ̄.
    plan.Set(OnGamma, PointAlong(plan.Stored(K), planSlopeA, BisectorArm, SmallerX));
    plan.Set(OnSigma, PointAlong(plan.Stored(K), newSlopeSigma, BisectorArm, SmallerX));
    plan.Set(BisectorEnd, Midpoint(plan.Stored(OnGamma), plan.Stored(OnSigma)));
    plan.Set(O, Meet(plan.Stored(K), plan.Slope(K, BisectorEnd), plan.Stored(MNew), -1 / planSlopeA));
    plan.Set(Touch, Meet(plan.Stored(K), newSlopeSigma, plan.Stored(O), -1 / newSlopeSigma));
    // O in space: over M, at Ō's height above h; the ticks halfway up.
    plan.Set(OFoot, Meet(plan.Stored(O), -1 / planSlopeA, plan.Stored(OneNew), planSlopeA));
    const double heightO = Distance(plan.Stored(OFoot), plan.Stored(O));
    P[Centre] = Pt3{P[M].x, P[M].y, P[One].z - heightO};
    plan.Set(TickHeightO, Midpoint(plan.Stored(MFoot), plan.Stored(O)));
    P[FrontTickHeightO] = Pt3{P[M].x, 0, P[One].z - heightO / 2};
}

// A plane's name with its primes and bar, with a leader from entry `from`
// of the new view.
void NameOfPlaneWithLeader(int from, double leadDy, double nameDy, const char* letter) {
    const Pt start = plan.Stored(from);
    plan.Path(ThinPen(Black), {start, Pt{start.x + 80, start.y + leadDy}, Pt{start.x + 105, start.y + leadDy}});
    plan.LabelBar(from, 85, 105, nameDy);
    plan.Labels(20, Symbol, Regular, {{from, 85, nameDy, letter}});
    plan.Labels(20, Times, Regular, {{from, 97, nameDy, "''"}});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenLineNames[] = {{&front, {One, 20, -50, "a''"}},        {&plan, {Two, -31, -7, "a'"}},
                                      {&front, {HFrontEnd, -30, -20, "h''"}}, {&plan, {HEnd, 0, -25, "h'"}},
                                      {&front, {M, -10, -25, "M''"}},         {&plan, {M, -25, 4, "M'"}}};
const LabelInView GivenNames[] = {{&front, {One, -6, -21, "1''"}}, {&plan, {One, -6, 6, "1'"}}};
const LabelInView NewAxisX1Names[] = {{&plan, {OneNew, -3, -23, "1''"}}};
const LabelInView NumbersOnNewView[] = {{&front, {Two, -3, -21, "2''"}},
                                        {&plan, {Two, 6, -15, "2'"}},
                                        {&plan, {TwoNew, -3, -23, "2''"}}};
const LabelInView NameOfMNew[] = {{&plan, {MNew, -3, 8, "M''"}}};
const LabelInView CrossingKNames[] = {{&plan, {K, 6, -8, "k''"}}};
const LabelInView CentreONames[] = {{&plan, {O, -17, 10, "O''"}}};
const LabelInView SphereOnNewViewNames[] = {{&plan, {O, 27, 10, "R"}}};
const LabelInView SpherePlanNames[] = {{&plan, {M, -61, 4, "O' ="}}};

void Given() {
    Construct();
    SetCaption("    14.11  Сфера,  касательная  заданной  плоскости");
    front.Line(EdgePen, LineAStart, Two);
    front.Line(EdgePen, HFrontStart, HFrontEnd);
    plan.Line(EdgePen, LineAPlanStart, Two);
    plan.Line(EdgePen, HStart, HEnd);
    TwoViewLink(ThinPen(DarkGreen), front, plan, M);
    TwoViewLink(ThinPen(DarkGreen), front, plan, One);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    front.Dot(One);
    plan.Dot(One);
    front.Dot(M);
    plan.Dot(M);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenLineNames);
    LabelsInViews(16, Times, Regular, GivenNames);
    Text14_11Page1();
}

// X1 perpendicular to h', through 1̄ on h' extended.
void NewAxisX1() {
    plan.Line(ThinPen(DarkGreen), HEnd, OneNew);
    front.Line(ThinPen(Black), Pt{P[LineAStart].x - AxisReach, P[One].z}, Pt{P[LineAStart].x, P[One].z});
    front.Line(ThinPen(Black), Pt{P[Two].x, P[One].z}, Pt{P[Two].x + AxisReach, P[One].z});
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {OneNew});
    front.Labels(20, Times, Regular, {FreeLabel{Pt{P[LineAStart].x - 70, P[One].z - 21}, 0, 0, "X"}});
    // X1's name turned along it.
    plan.TurnedLabel(20, Times, Regular, 40.0, plan.Stored(X1Start), -10, -30, "X");
    plan.TurnedLabel(14, Times, Regular, 45.0, plan.Stored(X1Start), 8, -28, "1");
    LabelsInViews(16, Times, Regular, NewAxisX1Names);
    plan.LabelBar(OneNew, -3, 9, -23);
    Text14_11Page2();
}

// M and 2 carried to the auxiliary view at their heights above plan.
void PointsOnNewView() {
    plan.Line(ThinPen(DarkGreen), M, MNew);
    TwoViewLink(ThinPen(DarkGreen), front, plan, Two);
    plan.Line(ThinPen(DarkGreen), Two, TwoNew);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, MNew});
    front.Dot(Two);
    plan.Dots({Two, TwoNew});
    LabelsInViews(16, Times, Regular, NumbersOnNewView);
    LabelsInViews(20, Times, Italic, NameOfMNew);
    plan.LabelBar(TwoNew, -3, 9, -23);
    plan.LabelBar(MNew, -2, 23, 8);
    Text14_11Page3();
}

// Σ projecting: the line through 1̄ and 2̄.
void PlaneSigmaEdgeOn() {
    plan.Line(EdgePen, SigmaStart, SigmaEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {OneNew, TwoNew});
    NameOfPlaneWithLeader(SigmaLeader, -90, -110, "S");
}

// Γ, the level plane through M, parallel to X1.
void LevelPlaneGamma() {
    plan.Line(EdgePen, GammaStart, GammaEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNew});
    NameOfPlaneWithLeader(GammaLeader, 60, 40, "G");
}

void CrossingK() {
    plan.Line(EdgePen, SigmaEnd, K);
    plan.Line(EdgePen, GammaEnd, K);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    LabelsInViews(20, Times, Italic, CrossingKNames);
    plan.LabelBar(K, 8, 29, -8);
    Text14_11Page4();
}

// The bisector of the angle that opens towards smaller x.
void Bisector() { plan.Line(EdgePen, K, BisectorEnd); }

// O on the bisector and on the perpendicular to Γ at M.
void CentreO() {
    const double planSlopeA = PlanSlopeA();
    plan.Line(ThickPen(Red), MNew, O);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNew, O});
    plan.RightAngleSign(SignOnRoots{plan.Stored(MNew), -1 / planSlopeA, planSlopeA, 13, {SmallerX, LargerX, LargerX}},
                        2);
    LabelsInViews(20, Times, Italic, CentreONames);
    plan.LabelBar(O, -16, 4, 10);
    Text14_11Page5();
}

void SphereOnNewView() {
    plan.Circle(ThickPen(Red), plan.Stored(O), SphereRadius());
    plan.Line(ThickPen(Red), O, Touch);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNew, Touch, O});
    SelectTextColour(RedText);
    LabelsInViews(20, Times, Italic, SphereOnNewViewNames);
}

// O' = M'.
void SpherePlan() {
    plan.Circle(ThickPen(Red), plan.Stored(Centre), SphereRadius());
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, SpherePlanNames);
}

// O'' at O's height above h, carried from the auxiliary view.
void SphereFront() {
    const Pt o = front.Stored(Centre);
    front.Circle(ThickPen(Red), o, SphereRadius());
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {o});
    front.Dot(M);
    // The ticks that carry Ō's height: across the new view's link at its
    // middle, and slanted across the link of O'' at half the height.
    const Pt tick = plan.Stored(TickHeightO);
    plan.Line(ThinPen(Black), Pt{tick.x - 8, tick.y}, Pt{tick.x + 8, tick.y});
    front.Line(ThinPen(Black), Pt{P[FrontTickHeightO].x - 8, P[FrontTickHeightO].z + 2},
               Pt{P[FrontTickHeightO].x + 8, P[FrontTickHeightO].z - 2});
    front.Labels(20, Times, Italic, {FreeLabel{o, -28, -11, "O''"}});
}

const StepRoutine Steps[] = {Given,    NewAxisX1, PointsOnNewView, PlaneSigmaEdgeOn, LevelPlaneGamma, CrossingK,
                             Bisector, CentreO,   SphereOnNewView, SpherePlan,       SphereFront};

}  // namespace

void Text14_11Page1() { PrintPage(Page1); }

void Text14_11Page2() { PrintPage(Page2); }

void Text14_11Page3() { PrintPage(Page3); }

void Text14_11Page4() { PrintPage(Page4); }

void Text14_11Page5() { PrintPage(Page5); }

void Illustration14_11() { RunStep(Steps); }

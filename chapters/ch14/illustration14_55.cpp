// 14.55: the missing projections B', a', f'' of two perpendicular planes
// Sigma(a, B) and Gamma(b, f) with the common points A and B.  A frontal f1
// of Gamma through A gives the direction of f''; the frontal f2 through B
// gives B'; the horizontal h of Gamma through B and the perpendicular n to
// Gamma from B (n'' perpendicular to f'', n' to h') lie in Sigma, and n
// meets a in N, which gives a'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace perpendicular_planes {
PointTable<PointCount> P;
}  // namespace perpendicular_planes
using namespace perpendicular_planes;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 250, LeftX = 30, Unit = 2.8;
// In units: A (at LeftX, its depth and height); the end of a'' from A; B''
// right of it, above A''; C (right of B'', deeper than A, below a'''s end);
// b's end from C (its front below B''); f' from C to right of b's end.
constexpr double ADepth = 10, AHeight = 55;
constexpr Pt AToAFrontEnd = {50, 55};
constexpr double BRightOfAEnd = 10, BAboveA = 5;
constexpr double CRightOfB = 25, CDeeperThanA = 10, CBelowAEnd = 20;
constexpr double BEndRightOfC = 50, BEndDeeperThanC = 70, BEndBelowB = 5, FPlanBeyondBEnd = 10;
// f1'' drawn a twentieth beyond K'', f'' from C'' this far back and this far
// on; f2'' a fifth beyond 1'', n'' a tenth beyond N'', n' a fifth, a' a
// tenth.
constexpr double F1Beyond = 1.05, FFrontBack = 20, FFrontOn = 180;
constexpr double F2Beyond = 1.2, NFrontBeyond = 1.1, NPlanBeyond = 1.2, APlanBeyond = 1.1;
// f1' drawn to this far right of C'; h'' this far past 2''; f2' this far
// past B'; the stub of B's link line.
constexpr double F1PlanBeyondC = 10, HFrontBeyondTwo = 20, F2PlanBeyondB = 20, BLinkStub = 30;

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);


// clang-format off
const SetLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                          {RunFont::Italic, 1, "a, B"}, {RunFont::Symbol, 1, ") ^ G (", -2},
                          {RunFont::Italic, 1, "b, f"}, {RunFont::Symbol, 1, ")", -2},
                          {RunFont::Body, 1, ";  точки  ", 0, BlackText}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  и  ", 0, BlackText), WithinBlanks(RunFont::Italic, "B")}},
    {450, 32, BlackText, {{RunFont::Body, 0, "–  общие.  Найти  проекции  "},
                          WithinBlanks(RunFont::Italic, "B',  a',  f''.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {490, 65, BlackText, {{RunFont::Body, 0, "Так  как  точка  "}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  общая,  найдём")}},
    {450, 85, BlackText, {{RunFont::Body, 0, "недостающую  проекцию  фронтали  плос-"}}},
    {450, 105, BlackText, {{RunFont::Body, 0, "кости  "}, WithinBlanks(RunFont::Symbol, "G", -2),
                           {RunFont::Body, 1, ",  а  затем  и  проекцию  точки  "},
                           WithinBlanks(RunFont::Italic, "B.")}},
    {490, 130, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "f"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " ' ", -2),
                           WithinBlanks(RunFont::Italic, " A,  f"), {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " М G", -2), WithinBlanks(RunFont::Italic, "  =>  f''")}},
    {490, 155, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Italic, "f"),
                           {RunFont::Index, 1, "2", 10}, WithinBlanks(RunFont::Symbol, " ' ", -2),
                           WithinBlanks(RunFont::Italic, " B,  f"), {RunFont::Index, 1, "2", 10},
                           WithinBlanks(RunFont::Symbol, " М G", -2), WithinBlanks(RunFont::Italic, "  =>  B'")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 180, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "h"),
                           WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " B,  h"),
                           WithinBlanks(RunFont::Symbol, " М G", -2)}},
    {490, 205, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "n"),
                           WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " B,  n"),
                           WithinBlanks(RunFont::Symbol, " ^ G", -2), WithinBlanks(RunFont::Body, "  ("),
                           {RunFont::Italic, 1, "n''"}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, " f'',  n'"), WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, " h'"), {RunFont::Body, 1, ")"}}},
    {490, 230, BlackText, {{RunFont::Body, 0, "5)  "}, WithinBlanks(RunFont::Italic, "n"),
                           WithinBlanks(RunFont::Symbol, " М S", -2), WithinBlanks(RunFont::Italic, "  =>  N = n"),
                           WithinBlanks(RunFont::Symbol, " З ", -2), WithinBlanks(RunFont::Italic, " a  =>  a'")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 57)});
MORLIN_PAGE("14.55", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.55", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.55", Page3Text);


// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = {LeftX, GroundY + ADepth * Unit, GroundY - AHeight * Unit};
    front.Set(LineAFrontEnd, P[A].x + AToAFrontEnd.x * Unit, P[A].z + AToAFrontEnd.y * Unit);
    front.Set(B, P[LineAFrontEnd].x + BRightOfAEnd * Unit, P[A].z - BAboveA * Unit);
    P[C] = {P[B].x + CRightOfB * Unit, P[A].y + CDeeperThanA * Unit, P[LineAFrontEnd].z - CBelowAEnd * Unit};
    P[LineBEnd] = {P[C].x + BEndRightOfC * Unit, P[C].y + BEndDeeperThanC * Unit, P[B].z - BEndBelowB * Unit};
    plan.Set(FPlanEnd, P[LineBEnd].x + FPlanBeyondBEnd * Unit, P[C].y);
    const double planSlopeB = plan.Slope(C, LineBEnd), frontSlopeB = front.Slope(C, LineBEnd);
    // The frontal f1 of Gamma through A meets b in K; f'' ∥ f1'' through C.
    plan.Set(K, PointAtY(plan.Stored(C), planSlopeB, P[A].y));
    P[K].z = PointAtX(front.Stored(C), frontSlopeB, P[K].x).y;
    front.PointAt(F1FrontEnd, A, K, F1Beyond);
    const double frontSlopeF1 = front.Slope(A, K);
    front.Set(FFrontStart, PointAlong(front.Stored(C), frontSlopeF1, FFrontBack, SmallerX));
    front.Set(FFrontEnd, PointAlong(front.Stored(C), frontSlopeF1, FFrontOn, LargerX));
    // The frontal f2 through B meets b in 1, which gives B'.
    front.Meet(F2OnB, B, frontSlopeF1, C, frontSlopeB);
    plan.PointAtX(F2OnB, C, planSlopeB, P[F2OnB].x);
    P[B].y = P[F2OnB].y;
    front.PointAt(F2FrontEnd, B, F2OnB, F2Beyond);
    // The horizontal h of Gamma through B meets b in 2.
    P[HOnB].z = P[B].z;
    P[HOnB].x = PointAtY(front.Stored(C), frontSlopeB, P[B].z).x;
    plan.PointAtX(HOnB, C, planSlopeB, P[HOnB].x);
    // The perpendicular n to Gamma from B (n'' ⊥ f'', n' ⊥ h') meets a in N.
    front.Meet(N, B, -1 / frontSlopeF1, A, front.Slope(A, LineAFrontEnd));
    front.PointAt(NFrontEnd, B, N, NFrontBeyond);
    front.Meet(NFrontFootOnF1, B, -1 / frontSlopeF1, A, frontSlopeF1);
    plan.PointAtX(N, B, -1 / plan.Slope(B, HOnB), P[N].x);
    plan.PointAt(NPlanEnd, B, N, NPlanBeyond);
    plan.PointAt(LineAPlanEnd, A, N, APlanBeyond);
}

// ---------------------------------------------------------------- steps
// The given points' and lines' names in both views.
const LabelInView GivenLabels[] = {
    {&front, {A, -4, -24, "A''"}},     {&plan, {A, -16, 4, "A'"}},
    {&front, {B, -4, -24, "B''"}},     {&front, {LineAFrontEnd, -97, -81, "a''"}},
    {&front, {C, 90, -77, "b''"}},     {&plan, {C, 90, 97, "b'"}},
    {&plan, {FPlanEnd, -15, 3, "f'"}}, {&front, {C, -8, -24, "C''"}},
    {&plan, {C, -20, 2, "C'"}},
};

void Given() {
    SetCaption("    14.55  Найти  недостающие  проекции");
    Construct();
    front.Line(ThickPen(DarkBlue), A, LineAFrontEnd);
    front.Line(ThickPen(DarkBlue), C, LineBEnd);
    plan.Line(ThickPen(DarkBlue), C, LineBEnd);
    plan.Line(ThickPen(DarkBlue), C, FPlanEnd);
    TwoViewLink(EmeraldPen, front, plan, A);
    TwoViewLink(EmeraldPen, front, plan, C);
    front.Line(EmeraldPen, front.Stored(B), Pt{P[B].x, P[B].z + BLinkStub});
    front.Dots(DotPen, NoBrush, {A, B, C});
    plan.Dots(DotPen, NoBrush, {A, C});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenLabels);
    Text14_55Page1();
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel FrontalF1PlanNames[] = {{A, 40, 3, "f'"}};
constexpr TableLabel FrontalF1PlanIndices[] = {{A, 48, 13, "1"}};
constexpr TableLabel PointKPlanNames[] = {{K, -22, -23, "K'"}};
constexpr TableLabel PointKFrontNames[] = {{K, -25, 3, "K''"}};
constexpr TableLabel FrontalF1FrontNames[] = {{A, 60, 3, "f''"}};
constexpr TableLabel FrontalF1FrontIndices[] = {{A, 68, 13, "1"}};
constexpr TableLabel FrontOfFNames[] = {{FFrontEnd, -65, -63, "f''"}};
constexpr TableLabel FrontalF2FrontNames[] = {{F2FrontEnd, -60, -60, "f''"}};
constexpr TableLabel FrontalF2FrontIndices[] = {{F2FrontEnd, -52, -50, "2"}};
constexpr TableLabel FrontalF2FrontNumbers[] = {{F2OnB, -5, -21, "1''"}};
constexpr TableLabel PointOnePlanNumbers[] = {{F2OnB, 5, -18, "1'"}};
constexpr TableLabel FrontalF2PlanNames[] = {{F2OnB, -60, -25, "f'"}};
constexpr TableLabel FrontalF2PlanIndices[] = {{F2OnB, -52, -15, "2"}};
constexpr TableLabel PlanOfBNames[] = {{B, 6, -22, "B'"}};
constexpr TableLabel HorizontalFrontNames[] = {{B, 80, -22, "h''"}};
constexpr TableLabel HorizontalFrontNumbers[] = {{HOnB, -6, -19, "2''"}};
constexpr TableLabel PointTwoPlanNumbers[] = {{HOnB, 6, -18, "2'"}};
constexpr TableLabel HorizontalPlanNames[] = {{HOnB, -90, -70, "h'"}};
constexpr TableLabel PerpendicularNFrontNames[] = {{B, -43, 30, "n''"}, {N, 10, -12, "N''"}};
constexpr TableLabel PerpendicularNPlanNames[] = {{B, -40, 30, "n'"}};
constexpr TableLabel PlanOfNNames[] = {{N, 8, -12, "N'"}};
constexpr TableLabel PlanOfANames[] = {{A, 50, 75, "a'"}};

void FrontalF1Plan() {
    plan.Line(ThickPen(Teal), plan.Stored(A), Pt{P[C].x + F1PlanBeyondC, P[A].y});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Labels(20, Times, Italic, FrontalF1PlanNames);
    plan.Labels(15, Times, Regular, FrontalF1PlanIndices);
    Text14_55Page2();
}

void PointKPlan() {
    plan.Line(ThickPen(DarkBlue), C, K);
    plan.Dots(DotPen, NoBrush, {C, K});
    plan.Labels(20, Times, Italic, PointKPlanNames);
}

void PointKFront() {
    front.Line(ThickPen(DarkBlue), C, K);
    TwoViewLink(EmeraldPen, plan, front, K);
    front.Dots(DotPen, NoBrush, {C, K});
    plan.Dots(DotPen, NoBrush, {K});
    front.Labels(20, Times, Italic, PointKFrontNames);
}

void FrontalF1Front() {
    front.Line(ThickPen(Teal), A, F1FrontEnd);
    front.Dots(DotPen, NoBrush, {A, K});
    front.Labels(20, Times, Italic, FrontalF1FrontNames);
    front.Labels(15, Times, Regular, FrontalF1FrontIndices);
}

void FrontOfF() {
    front.Line(ThickPen(DarkBlue), FFrontStart, FFrontEnd);
    front.Dots(DotPen, NoBrush, {K, C});
    front.Labels(20, Times, Italic, FrontOfFNames);
}

void FrontalF2Front() {
    front.Line(ThickPen(Olive), B, F2FrontEnd);
    front.Dots(DotPen, NoBrush, {B, F2OnB});
    front.Labels(20, Times, Italic, FrontalF2FrontNames);
    front.Labels(15, Times, Regular, FrontalF2FrontIndices);
    front.Labels(16, Times, Regular, FrontalF2FrontNumbers);
}

void PointOnePlan() {
    TwoViewLink(EmeraldPen, front, plan, F2OnB);
    plan.Dots(DotPen, NoBrush, {F2OnB});
    front.Dots(DotPen, NoBrush, {F2OnB});
    plan.Labels(16, Times, Regular, PointOnePlanNumbers);
}

void FrontalF2Plan() {
    plan.Line(ThickPen(Olive), Pt{P[F2FrontEnd].x, P[F2OnB].y}, Pt{P[B].x - F2PlanBeyondB, P[F2OnB].y});
    plan.Dots(DotPen, NoBrush, {F2OnB});
    plan.Labels(20, Times, Italic, FrontalF2PlanNames);
    plan.Labels(15, Times, Regular, FrontalF2PlanIndices);
}

void PlanOfB() {
    TwoViewLink(EmeraldPen, front, plan, B);
    plan.Dots(DotPen, NoBrush, {B});
    front.Dots(DotPen, NoBrush, {B});
    plan.Labels(20, Times, Italic, PlanOfBNames);
}

void HorizontalFront() {
    front.Line(ThickPen(Red), front.Stored(B), Pt{P[HOnB].x + HFrontBeyondTwo, P[B].z});
    front.Dots(DotPen, NoBrush, {HOnB, B});
    front.Labels(20, Times, Italic, HorizontalFrontNames);
    front.Labels(16, Times, Regular, HorizontalFrontNumbers);
    Text14_55Page3();
}

void PointTwoPlan() {
    TwoViewLink(EmeraldPen, front, plan, HOnB);
    front.Dots(DotPen, NoBrush, {HOnB});
    plan.Dots(DotPen, NoBrush, {HOnB});
    plan.Labels(16, Times, Regular, PointTwoPlanNumbers);
}

void HorizontalPlan() {
    plan.Line(ThickPen(Red), HOnB, B);
    plan.Dots(DotPen, NoBrush, {B, HOnB});
    plan.Labels(20, Times, Italic, HorizontalPlanNames);
}

void PerpendicularNFront() {
    const double frontSlopeF1 = front.Slope(A, K);
    front.Line(ThickPen(Purple), B, NFrontEnd);
    front.RightAngleSign(
        SignOnRoots{front.Stored(NFrontFootOnF1), frontSlopeF1, -1 / frontSlopeF1, 13, {SmallerX, LargerX, LargerX}},
        2);
    front.Dots(DotPen, ColorBrush(White), {N, B});
    front.Labels(20, Times, Italic, PerpendicularNFrontNames);
}

void PerpendicularNPlan() {
    const double planSlopeH = plan.Slope(B, HOnB);
    plan.Line(ThickPen(Purple), B, NPlanEnd);
    plan.RightAngleSign(SignOnRoots{plan.Stored(B), planSlopeH, -1 / planSlopeH, 13, {LargerX, SmallerX, SmallerX}}, 2);
    plan.Dots(DotPen, ColorBrush(White), {B});
    plan.Labels(20, Times, Italic, PerpendicularNPlanNames);
}

void PlanOfN() {
    TwoViewLink(EmeraldPen, front, plan, N);
    plan.Dots(DotPen, NoBrush, {N});
    front.Dots(DotPen, NoBrush, {N});
    plan.Labels(20, Times, Italic, PlanOfNNames);
}

void PlanOfA() {
    plan.Line(ThickPen(DarkBlue), A, LineAPlanEnd);
    plan.Dots(DotPen, NoBrush, {A, N});
    plan.Labels(20, Times, Italic, PlanOfANames);
}

// clang-format off
const StepRoutine Steps[] = {Given,  FrontalF1Plan,  PointKPlan,  PointKFront,  FrontalF1Front,  FrontOfF,  FrontalF2Front,  PointOnePlan, FrontalF2Plan,
                             PlanOfB, HorizontalFront, PointTwoPlan, HorizontalPlan, PerpendicularNFront, PerpendicularNPlan, PlanOfN, PlanOfA};
// clang-format on

}  // namespace

void Text14_55Page1() { PrintPage(Page1Text); }
void Text14_55Page2() { PrintPage(Page2Text); }
void Text14_55Page3() { PrintPage(Page3Text); }

void Illustration14_55() { RunStep(Steps); }

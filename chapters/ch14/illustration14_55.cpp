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

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);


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
    F.Set(LineAFrontEnd, P[A].x + AToAFrontEnd.x * Unit, P[A].z + AToAFrontEnd.y * Unit);
    F.Set(B, P[LineAFrontEnd].x + BRightOfAEnd * Unit, P[A].z - BAboveA * Unit);
    P[C] = {P[B].x + CRightOfB * Unit, P[A].y + CDeeperThanA * Unit, P[LineAFrontEnd].z - CBelowAEnd * Unit};
    P[LineBEnd] = {P[C].x + BEndRightOfC * Unit, P[C].y + BEndDeeperThanC * Unit, P[B].z - BEndBelowB * Unit};
    H.Set(FPlanEnd, P[LineBEnd].x + FPlanBeyondBEnd * Unit, P[C].y);
    const double planSlopeB = H.Slope(C, LineBEnd), frontSlopeB = F.Slope(C, LineBEnd);
    // The frontal f1 of Gamma through A meets b in K; f'' ∥ f1'' through C.
    H.Set(K, PointAtY(H.Stored(C), planSlopeB, P[A].y));
    P[K].z = PointAtX(F.Stored(C), frontSlopeB, P[K].x).y;
    F.PointAt(F1FrontEnd, A, K, F1Beyond);
    const double frontSlopeF1 = F.Slope(A, K);
    F.Set(FFrontStart, PointAlong(F.Stored(C), frontSlopeF1, FFrontBack, SmallerX));
    F.Set(FFrontEnd, PointAlong(F.Stored(C), frontSlopeF1, FFrontOn, LargerX));
    // The frontal f2 through B meets b in 1, which gives B'.
    F.Meet(F2OnB, B, frontSlopeF1, C, frontSlopeB);
    H.PointAtX(F2OnB, C, planSlopeB, P[F2OnB].x);
    P[B].y = P[F2OnB].y;
    F.PointAt(F2FrontEnd, B, F2OnB, F2Beyond);
    // The horizontal h of Gamma through B meets b in 2.
    P[HOnB].z = P[B].z;
    P[HOnB].x = PointAtY(F.Stored(C), frontSlopeB, P[B].z).x;
    H.PointAtX(HOnB, C, planSlopeB, P[HOnB].x);
    // The perpendicular n to Gamma from B (n'' ⊥ f'', n' ⊥ h') meets a in N.
    F.Meet(N, B, -1 / frontSlopeF1, A, F.Slope(A, LineAFrontEnd));
    F.PointAt(NFrontEnd, B, N, NFrontBeyond);
    F.Meet(NFrontFootOnF1, B, -1 / frontSlopeF1, A, frontSlopeF1);
    H.PointAtX(N, B, -1 / H.Slope(B, HOnB), P[N].x);
    H.PointAt(NPlanEnd, B, N, NPlanBeyond);
    H.PointAt(LineAPlanEnd, A, N, APlanBeyond);
}

// ---------------------------------------------------------------- steps
// The given points' and lines' names in both views.
const LabelInView GivenLabels[] = {
    {&F, {A, -4, -24, "A''"}},      {&H, {A, -16, 4, "A'"}},
    {&F, {B, -4, -24, "B''"}},      {&F, {LineAFrontEnd, -97, -81, "a''"}},
    {&F, {C, 90, -77, "b''"}},      {&H, {C, 90, 97, "b'"}},
    {&H, {FPlanEnd, -15, 3, "f'"}}, {&F, {C, -8, -24, "C''"}},
    {&H, {C, -20, 2, "C'"}},
};

void Given() {
    SetCaption("    14.55  Найти  недостающие  проекции");
    Construct();
    F.Line(ThickPen(DarkBlue), A, LineAFrontEnd);
    F.Line(ThickPen(DarkBlue), C, LineBEnd);
    H.Line(ThickPen(DarkBlue), C, LineBEnd);
    H.Line(ThickPen(DarkBlue), C, FPlanEnd);
    TwoViewLink(EmeraldPen, F, H, A);
    TwoViewLink(EmeraldPen, F, H, C);
    F.Line(EmeraldPen, F.Stored(B), Pt{P[B].x, P[B].z + BLinkStub});
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, C});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenLabels);
    Text14_55Page1();
}

void FrontalF1Plan() {
    H.Line(ThickPen(Teal), H.Stored(A), Pt{P[C].x + F1PlanBeyondC, P[A].y});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Labels(20, Times, Italic, {{A, 40, 3, "f'"}});
    H.Labels(15, Times, Regular, {{A, 48, 13, "1"}});
    Text14_55Page2();
}

void PointKPlan() {
    H.Line(ThickPen(DarkBlue), C, K);
    H.Dots(ThinPen(DarkBlue), NoBrush, {C, K});
    H.Labels(20, Times, Italic, {{K, -22, -23, "K'"}});
}

void PointKFront() {
    F.Line(ThickPen(DarkBlue), C, K);
    TwoViewLink(EmeraldPen, H, F, K);
    F.Dots(ThinPen(DarkBlue), NoBrush, {C, K});
    H.Dots({K});
    F.Labels(20, Times, Italic, {{K, -25, 3, "K''"}});
}

void FrontalF1Front() {
    F.Line(ThickPen(Teal), A, F1FrontEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, K});
    F.Labels(20, Times, Italic, {{A, 60, 3, "f''"}});
    F.Labels(15, Times, Regular, {{A, 68, 13, "1"}});
}

void FrontOfF() {
    F.Line(ThickPen(DarkBlue), FFrontStart, FFrontEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {K, C});
    F.Labels(20, Times, Italic, {{FFrontEnd, -65, -63, "f''"}});
}

void FrontalF2Front() {
    F.Line(ThickPen(Olive), B, F2FrontEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {B, F2OnB});
    F.Labels(20, Times, Italic, {{F2FrontEnd, -60, -60, "f''"}});
    F.Labels(15, Times, Regular, {{F2FrontEnd, -52, -50, "2"}});
    F.Labels(16, Times, Regular, {{F2OnB, -5, -21, "1''"}});
}

void PointOnePlan() {
    TwoViewLink(EmeraldPen, F, H, F2OnB);
    H.Dots(ThinPen(DarkBlue), NoBrush, {F2OnB});
    F.Dots({F2OnB});
    H.Labels(16, Times, Regular, {{F2OnB, 5, -18, "1'"}});
}

void FrontalF2Plan() {
    H.Line(ThickPen(Olive), Pt{P[F2FrontEnd].x, P[F2OnB].y}, Pt{P[B].x - F2PlanBeyondB, P[F2OnB].y});
    H.Dots(ThinPen(DarkBlue), NoBrush, {F2OnB});
    H.Labels(20, Times, Italic, {{F2OnB, -60, -25, "f'"}});
    H.Labels(15, Times, Regular, {{F2OnB, -52, -15, "2"}});
}

void PlanOfB() {
    TwoViewLink(EmeraldPen, F, H, B);
    H.Dots(ThinPen(DarkBlue), NoBrush, {B});
    F.Dots({B});
    H.Labels(20, Times, Italic, {{B, 6, -22, "B'"}});
}

void HorizontalFront() {
    F.Line(ThickPen(Red), F.Stored(B), Pt{P[HOnB].x + HFrontBeyondTwo, P[B].z});
    F.Dots(ThinPen(DarkBlue), NoBrush, {HOnB, B});
    F.Labels(20, Times, Italic, {{B, 80, -22, "h''"}});
    F.Labels(16, Times, Regular, {{HOnB, -6, -19, "2''"}});
    Text14_55Page3();
}

void PointTwoPlan() {
    TwoViewLink(EmeraldPen, F, H, HOnB);
    F.Dots(ThinPen(DarkBlue), NoBrush, {HOnB});
    H.Dots({HOnB});
    H.Labels(16, Times, Regular, {{HOnB, 6, -18, "2'"}});
}

void HorizontalPlan() {
    H.Line(ThickPen(Red), HOnB, B);
    H.Dots(ThinPen(DarkBlue), NoBrush, {B, HOnB});
    H.Labels(20, Times, Italic, {{HOnB, -90, -70, "h'"}});
}

void PerpendicularNFront() {
    const double frontSlopeF1 = F.Slope(A, K);
    F.Line(ThickPen(Purple), B, NFrontEnd);
    F.RightAngleSign(
        SignOnRoots{F.Stored(NFrontFootOnF1), frontSlopeF1, -1 / frontSlopeF1, 13, {SmallerX, LargerX, LargerX}}, 2);
    F.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, B});
    F.Labels(20, Times, Italic, {{B, -43, 30, "n''"}, {N, 10, -12, "N''"}});
}

void PerpendicularNPlan() {
    const double planSlopeH = H.Slope(B, HOnB);
    H.Line(ThickPen(Purple), B, NPlanEnd);
    H.RightAngleSign(SignOnRoots{H.Stored(B), planSlopeH, -1 / planSlopeH, 13, {LargerX, SmallerX, SmallerX}}, 2);
    H.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    H.Labels(20, Times, Italic, {{B, -40, 30, "n'"}});
}

void PlanOfN() {
    TwoViewLink(EmeraldPen, F, H, N);
    H.Dots(ThinPen(DarkBlue), NoBrush, {N});
    F.Dots({N});
    H.Labels(20, Times, Italic, {{N, 8, -12, "N'"}});
}

void PlanOfA() {
    H.Line(ThickPen(DarkBlue), A, LineAPlanEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, N});
    H.Labels(20, Times, Italic, {{A, 50, 75, "a'"}});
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

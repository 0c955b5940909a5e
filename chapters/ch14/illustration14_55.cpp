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

namespace perpendicular_planes14_55 {
PointTable<PointCount> P;
}  // namespace perpendicular_planes14_55
using namespace perpendicular_planes14_55;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 250, LeftX = 30;

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// A slope is that of its line in the plan (Plan) or the frontal view (Front).
double PlanSlopeB;
double FrontSlopeB;
double FrontSlopeF1;  // f1'', and f'' and f2'' parallel to it
double FrontSlopeA;
double PlanSlopeH;

constexpr int StepCount = 17;


// clang-format off
const SetLine Page1[] = {
    {440, 440, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                               {RunFont::Italic, 1, "a, B"}, {RunFont::Symbol, 1, ") ^ G (", -2},
                               {RunFont::Italic, 1, "b, f"}, {RunFont::Symbol, 1, ")", -2},
                               {RunFont::Body, 1, ";  точки  ", 0, BlackText}, WithinBlanks(RunFont::Italic, "A"),
                               WithinBlanks(RunFont::Body, "  и  ", 0, BlackText), WithinBlanks(RunFont::Italic, "B")}},
    {450, 450, 32, BlackText, {{RunFont::Body, 0, "–  общие.  Найти  проекции  "},
                               WithinBlanks(RunFont::Italic, "B',  a',  f''.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {490, 490, 65, BlackText, {{RunFont::Body, 0, "Так  как  точка  "}, WithinBlanks(RunFont::Italic, "A"),
                               WithinBlanks(RunFont::Body, "  общая,  найдём")}},
    {450, 450, 85, BlackText, {{RunFont::Body, 0, "недостающую  проекцию  фронтали  плос-"}}},
    {450, 450, 105, BlackText, {{RunFont::Body, 0, "кости  "}, WithinBlanks(RunFont::Symbol, "G", -2),
                                {RunFont::Body, 1, ",  а  затем  и  проекцию  точки  "},
                                WithinBlanks(RunFont::Italic, "B.")}},
    {490, 490, 130, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "f"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " ' ", -2),
                                WithinBlanks(RunFont::Italic, " A,  f"), {RunFont::Index, 1, "1", 10},
                                WithinBlanks(RunFont::Symbol, " М G", -2), WithinBlanks(RunFont::Italic, "  =>  f''")}},
    {490, 490, 155, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Italic, "f"),
                                {RunFont::Index, 1, "2", 10}, WithinBlanks(RunFont::Symbol, " ' ", -2),
                                WithinBlanks(RunFont::Italic, " B,  f"), {RunFont::Index, 1, "2", 10},
                                WithinBlanks(RunFont::Symbol, " М G", -2), WithinBlanks(RunFont::Italic, "  =>  B'")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 490, 180, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "h"),
                                WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " B,  h"),
                                WithinBlanks(RunFont::Symbol, " М G", -2)}},
    {490, 490, 205, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "n"),
                                WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " B,  n"),
                                WithinBlanks(RunFont::Symbol, " ^ G", -2), WithinBlanks(RunFont::Body, "  ("),
                                {RunFont::Italic, 1, "n''"}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                                WithinBlanks(RunFont::Italic, " f'',  n'"), WithinBlanks(RunFont::Symbol, " ^ ", -2),
                                WithinBlanks(RunFont::Italic, " h'"), {RunFont::Body, 1, ")"}}},
    {490, 490, 230, BlackText, {{RunFont::Body, 0, "5)  "}, WithinBlanks(RunFont::Italic, "n"),
                                WithinBlanks(RunFont::Symbol, " М S", -2), WithinBlanks(RunFont::Italic, "  =>  N = n"),
                                WithinBlanks(RunFont::Symbol, " З ", -2), WithinBlanks(RunFont::Italic, " a  =>  a'")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(440, 57),
                                   .setLines = Page1};
MORLIN_PAGE("14.55", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.55", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.55", Page3Text);


void Given() {
    SetCaption("    14.55  Найти  недостающие  проекции");
    const double u = 2.8;  // design units per unit of the construction
    P[A].x = LeftX;
    P[A].y = GroundY + 10 * u;
    P[A].z = GroundY - 55 * u;
    F.Set(LineAFrontEnd, P[A].x + 50 * u, P[A].z + 55 * u);
    F.Set(B, P[LineAFrontEnd].x + 10 * u, P[A].z - 5 * u);
    P[C].x = P[B].x + 25 * u;
    P[C].y = P[A].y + 10 * u;
    P[C].z = P[LineAFrontEnd].z - 20 * u;
    P[LineBEnd].x = P[C].x + 50 * u;
    P[LineBEnd].y = P[C].y + 70 * u;
    P[LineBEnd].z = P[B].z - 5 * u;
    H.Set(FPlanEnd, P[LineBEnd].x + 10 * u, P[C].y);
    Select(ThickPen(DarkBlue));
    F.Line(A, LineAFrontEnd);
    F.Line(C, LineBEnd);
    H.Line(C, LineBEnd);
    H.Line(C, FPlanEnd);
    Select(EmeraldPen);
    TwoViewLink(F, H, A);
    TwoViewLink(F, H, C);
    F.Line(F.Stored(B), Pt{P[B].x, P[B].z + 30});
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C});
    H.Dots({A, C});
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{A, -4, -24, "A''"}});
    H.Labels(20, Times, Italic, {{A, -16, 4, "A'"}});
    F.Labels(20, Times, Italic, {{B, -4, -24, "B''"}, {LineAFrontEnd, -97, -81, "a''"}, {C, 90, -77, "b''"}});
    H.Labels(20, Times, Italic, {{C, 90, 97, "b'"}, {FPlanEnd, -15, 3, "f'"}});
    F.Labels(20, Times, Italic, {{C, -8, -24, "C''"}});
    H.Labels(20, Times, Italic, {{C, -20, 2, "C'"}});
    Text14_55Page1();
}

void FrontalF1Plan() {
    H.Line(ThickPen(Teal), H.Stored(A), Pt{P[C].x + 10, P[A].y});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Labels(20, Times, Italic, {{A, 40, 3, "f'"}});
    H.Labels(15, Times, Regular, {{A, 48, 13, "1"}});
    Text14_55Page2();
}

void PointKPlan() {
    PlanSlopeB = H.Slope(C, LineBEnd);
    FrontSlopeB = F.Slope(C, LineBEnd);
    P[K].y = P[A].y;
    P[K].x = (P[K].y - P[C].y) / PlanSlopeB + P[C].x;
    H.Line(ThickPen(DarkBlue), C, K);
    H.Dots(ThinPen(DarkBlue), NoBrush, {C, K});
    H.Labels(20, Times, Italic, {{K, -22, -23, "K'"}});
}

void PointKFront() {
    P[K].z = (P[K].x - P[C].x) * FrontSlopeB + P[C].z;
    F.Line(ThickPen(DarkBlue), C, K);
    TwoViewLink(EmeraldPen, H, F, K);
    F.Dots(ThinPen(DarkBlue), NoBrush, {C, K});
    H.Dots({K});
    F.Labels(20, Times, Italic, {{K, -25, 3, "K''"}});
}

void FrontalF1Front() {
    Lerp(F, F1FrontEnd, A, K, 1.05);
    F.Line(ThickPen(Teal), A, F1FrontEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, K});
    F.Labels(20, Times, Italic, {{A, 60, 3, "f''"}});
    F.Labels(15, Times, Regular, {{A, 68, 13, "1"}});
}

void FrontOfF() {
    FrontSlopeF1 = F.Slope(A, K);
    F.Set(FFrontStart, PointAlong({P[C].x, P[C].z}, FrontSlopeF1, 20, SmallerX));
    F.Set(FFrontEnd, PointAlong({P[C].x, P[C].z}, FrontSlopeF1, 180, LargerX));
    F.Line(ThickPen(DarkBlue), FFrontStart, FFrontEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {K, C});
    F.Labels(20, Times, Italic, {{FFrontEnd, -65, -63, "f''"}});
}

void FrontalF2Front() {
    F.Meet(F2OnB, B, FrontSlopeF1, C, FrontSlopeB);
    P[F2OnB].y = (P[F2OnB].x - P[C].x) * PlanSlopeB + P[C].y;
    P[B].y = P[F2OnB].y;
    Lerp(F, F2FrontEnd, B, F2OnB, 1.2);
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
    H.Line(ThickPen(Olive), Pt{P[F2FrontEnd].x, P[F2OnB].y}, Pt{P[B].x - 20, P[F2OnB].y});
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
    P[HOnB].z = P[B].z;
    P[HOnB].x = (P[HOnB].z - P[C].z) / FrontSlopeB + P[C].x;
    P[HOnB].y = (P[HOnB].x - P[C].x) * PlanSlopeB + P[C].y;
    F.Line(ThickPen(Red), F.Stored(B), Pt{P[HOnB].x + 20, P[B].z});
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
    FrontSlopeA = F.Slope(A, LineAFrontEnd);
    F.Meet(N, B, -1 / FrontSlopeF1, A, FrontSlopeA);
    Lerp(F, NFrontEnd, B, N, 1.1);
    F.Meet(NFrontFootOnF1, B, -1 / FrontSlopeF1, A, FrontSlopeF1);
    F.Line(ThickPen(Purple), B, NFrontEnd);
    F.RightAngleSign(
        SignOnRoots{F.Stored(NFrontFootOnF1), FrontSlopeF1, -1 / FrontSlopeF1, 13, {SmallerX, LargerX, LargerX}}, 2);
    F.Dots(ThinPen(DarkBlue), ColorBrush(White), {N, B});
    F.Labels(20, Times, Italic, {{B, -43, 30, "n''"}, {N, 10, -12, "N''"}});
}

void PerpendicularNPlan() {
    PlanSlopeH = H.Slope(B, HOnB);
    P[N].y = P[B].y - (P[N].x - P[B].x) / PlanSlopeH;
    Lerp(H, NPlanEnd, B, N, 1.2);
    H.Line(ThickPen(Purple), B, NPlanEnd);
    H.RightAngleSign(SignOnRoots{H.Stored(B), PlanSlopeH, -1 / PlanSlopeH, 13, {LargerX, SmallerX, SmallerX}}, 2);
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
    Lerp(H, LineAPlanEnd, A, N, 1.1);
    H.Line(ThickPen(DarkBlue), A, LineAPlanEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, N});
    H.Labels(20, Times, Italic, {{A, 50, 75, "a'"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  FrontalF1Plan,  PointKPlan,  PointKFront,  FrontalF1Front,  FrontOfF,  FrontalF2Front,  PointOnePlan, FrontalF2Plan,
                             PlanOfB, HorizontalFront, PointTwoPlan, HorizontalPlan, PerpendicularNFront, PerpendicularNPlan, PlanOfN, PlanOfA};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_55Page1() { PrintPage(Page1Text); }
void Text14_55Page2() { PrintPage(Page2Text); }
void Text14_55Page3() { PrintPage(Page3Text); }

void Illustration14_55() { RunStep(Steps); }

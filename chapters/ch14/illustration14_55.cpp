// 14.55: the missing projections B', a', f'' of two perpendicular planes
// Sigma(a, B) and Gamma(b, f) with the common points A and B.  A frontal f1
// of Gamma through A gives the direction of f''; the frontal f2 through B
// gives B'; the horizontal h of Gamma through B and the perpendicular n to
// Gamma from B (n'' perpendicular to f'', n' to h') lie in Sigma, and n
// meets a in N, which gives a'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// A and B, the end of a'' from A; C on b, b's end, the end of the given f'
// from C; K, where the frontal f1 through A meets b, and the end of f1'';
// the ends of f'' drawn through C parallel to f1''; 1, where the frontal f2
// through B meets b, and the end of f2''; N, where the perpendicular n from
// B meets a; 2, where the horizontal h through B meets b; the ends drawn of
// a', n'' and n', and the foot on f1'' of the right angle n'' makes.
// clang-format off
enum : int { A, LineAFrontEnd, B, C, LineBEnd, FPlanEnd, K = 10, F1FrontEnd, FFrontStart, FFrontEnd, F2OnB = 15,
             F2FrontEnd, N = 20, HOnB, LineAPlanEnd, NFrontEnd = 25, NPlanEnd, NFrontFootOnF1 = 30 };
// clang-format on

// A slope is that of its line in the plan (Plan) or the frontal view (Front).
double PlanSlopeB;
double FrontSlopeB;
double FrontSlopeF1;  // f1'', and f'' and f2'' parallel to it
double FrontSlopeA;
double PlanSlopeH;

constexpr int StepCount = 17;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


// clang-format off
const RunLine Page1[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Symbol, " S ("}, {RunFont::Italic, "a, B"}, {RunFont::Symbol, ") ^ G ("}, {RunFont::Italic, "b, f"}, {RunFont::Symbol, ")"}, {RunFont::Body, ";  точки  ", BlackText},
                          {RunFont::Italic, "A"}, {RunFont::Body, "  и  ", BlackText}, {RunFont::Italic, "B"}}},
    {450, 32, BlackText, {{RunFont::Body, "-  общие.  Найти  проекции  "},
                          {RunFont::Italic, "B',  a',  f''.", GivenBlue}}},
};
// clang-format on

// clang-format off
const RunLine Page2[] = {
    {490, 65, BlackText, {{RunFont::Body, "Так  как  точка  "}, {RunFont::Italic, "A"},
                          {RunFont::Body, "  общая,  найдём"}}},
    {450, 85, BlackText, {{RunFont::Body, "недостающую  проекцию  фронтали  плос-"}}},
    {450, 105, BlackText, {{RunFont::Body, "кости  "}, {RunFont::Symbol, "G"},
                           {RunFont::Body, ",  а  затем  и  проекцию  точки  "}, {RunFont::Italic, "B."}}},
    {490, 130, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "f"}, {RunFont::Index, "1"}, {RunFont::Symbol, " ' "}, {RunFont::Italic, " A ,  f"}, {RunFont::Index, "1"}, {RunFont::Symbol, " М G"},
                           {RunFont::Italic, "  =>  f''"}}},
    {490, 155, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Italic, "f"}, {RunFont::Index, "2"}, {RunFont::Symbol, " ' "}, {RunFont::Italic, " B ,  f"}, {RunFont::Index, "2"}, {RunFont::Symbol, " М G"},
                           {RunFont::Italic, "  =>  B'"}}},
};
// clang-format on

// clang-format off
const RunLine Page3[] = {
    {490, 180, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "h"}, {RunFont::Symbol, " ' "},
                           {RunFont::Italic, " B ,  h"}, {RunFont::Symbol, " М G"}}},
    {490, 205, BlackText, {{RunFont::Body, "4)  "}, {RunFont::Italic, "n"}, {RunFont::Symbol, " ' "}, {RunFont::Italic, " B ,  n"}, {RunFont::Symbol, " ^ G"}, {RunFont::Body, "  ("}, {RunFont::Italic, "n''"},
                           {RunFont::Symbol, " ^ "}, {RunFont::Italic, " f'',  n'"}, {RunFont::Symbol, " ^ "}, {RunFont::Italic, " h'"}, {RunFont::Body, ")"}}},
    {490, 230, BlackText, {{RunFont::Body, "5)  "}, {RunFont::Italic, "n"}, {RunFont::Symbol, " М S"},
                           {RunFont::Italic, "  =>  N = n"}, {RunFont::Symbol, " З "},
                           {RunFont::Italic, " a  =>  a'"}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .rule = StatementRule(440, 57),
                                   .flow = Page1};
MORLIN_PAGE("14.55", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.55", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.55", Page3Text);


void Given() {
    SetCaption("    14.55  Найти  недостающие  проекции");
    OriginX = 30;
    OriginY = 250;
    const double u = 2.8;  // design units per unit of the construction
    tx[A] = OriginX;
    ty[A] = OriginY + 10 * u;
    tz[A] = OriginY - 55 * u;
    F.Set(LineAFrontEnd, tx[A] + 50 * u, tz[A] + 55 * u);
    F.Set(B, tx[LineAFrontEnd] + 10 * u, tz[A] - 5 * u);
    tx[C] = tx[B] + 25 * u;
    ty[C] = ty[A] + 10 * u;
    tz[C] = tz[LineAFrontEnd] - 20 * u;
    tx[LineBEnd] = tx[C] + 50 * u;
    ty[LineBEnd] = ty[C] + 70 * u;
    tz[LineBEnd] = tz[B] - 5 * u;
    H.Set(FPlanEnd, tx[LineBEnd] + 10 * u, ty[C]);
    Select(ThickPen(DarkBlue));
    F.Line(A, LineAFrontEnd);
    F.Line(C, LineBEnd);
    H.Line(C, LineBEnd);
    H.Line(C, FPlanEnd);
    Select(EmeraldPen);
    Line(F.At(A), H.At(A));
    Line(F.At(C), H.At(C));
    Line(F.At(B), Dev(tx[B], tz[B] + 30));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), H.At(A), F.At(B), F.At(C), H.At(C)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(A), F.Y(A), -4, -24, "A''"},
            {H.X(A), H.Y(A), -16, 4, "A'"},
            {F.X(B), F.Y(B), -4, -24, "B''"},
            {F.X(LineAFrontEnd), F.Y(LineAFrontEnd), -97, -81, "a''"},
            {F.X(C), F.Y(C), 90, -77, "b''"},
            {H.X(C), H.Y(C), 90, 97, "b'"},
            {H.X(FPlanEnd), H.Y(FPlanEnd), -15, 3, "f '"},
            {F.X(C), F.Y(C), -8, -24, "C''"},
            {H.X(C), H.Y(C), -20, 2, "C'"}});
    Text14_55Page1();
}

void FrontalF1Plan() {
    Line(ThickPen(Teal), H.At(A), Dev(tx[C] + 10, ty[A]));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{A, 40, 3, "f '"}});
    H.Labels(15, Times, Regular, {{A, 48, 13, "1"}});
    Text14_55Page2();
}

void PointKPlan() {
    PlanSlopeB = H.Slope(C, LineBEnd);
    FrontSlopeB = F.Slope(C, LineBEnd);
    ty[K] = ty[A];
    tx[K] = (ty[K] - ty[C]) / PlanSlopeB + tx[C];
    H.Line(ThickPen(DarkBlue), C, K);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(C), H.At(K)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{K, -22, -23, "K'"}});
}

void PointKFront() {
    tz[K] = (tx[K] - tx[C]) * FrontSlopeB + tz[C];
    F.Line(ThickPen(DarkBlue), C, K);
    Line(EmeraldPen, H.At(K), F.At(K));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(C), H.At(K), F.At(K)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{K, -25, 3, "K''"}});
}

void FrontalF1Front() {
    Lerp(F, F1FrontEnd, A, K, 1.05);
    F.Line(ThickPen(Teal), A, F1FrontEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), F.At(K)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{A, 60, 3, "f ''"}});
    F.Labels(15, Times, Regular, {{A, 68, 13, "1"}});
}

void FrontOfF() {
    FrontSlopeF1 = F.Slope(A, K);
    F.Set(FFrontStart, PointAlong({tx[C], tz[C]}, FrontSlopeF1, 20, SmallerX));
    F.Set(FFrontEnd, PointAlong({tx[C], tz[C]}, FrontSlopeF1, 180, LargerX));
    F.Line(ThickPen(DarkBlue), FFrontStart, FFrontEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(K), F.At(C)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{FFrontEnd, -65, -63, "f ''"}});
}

void FrontalF2Front() {
    F.Meet(F2OnB, B, FrontSlopeF1, C, FrontSlopeB);
    ty[F2OnB] = (tx[F2OnB] - tx[C]) * PlanSlopeB + ty[C];
    ty[B] = ty[F2OnB];
    Lerp(F, F2FrontEnd, B, F2OnB, 1.2);
    F.Line(ThickPen(Olive), B, F2FrontEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(B), F.At(F2OnB)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{F2FrontEnd, -60, -60, "f ''"}});
    F.Labels(15, Times, Regular, {{F2FrontEnd, -52, -50, "2"}});
    F.Labels(16, Times, Regular, {{F2OnB, -5, -21, "1''"}});
}

void PointOnePlan() {
    Line(EmeraldPen, F.At(F2OnB), H.At(F2OnB));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(F2OnB), F.At(F2OnB)}, FloatScaled{3});
    H.Labels(16, Times, Regular, {{F2OnB, 5, -18, "1'"}});
}

void FrontalF2Plan() {
    Line(ThickPen(Olive), Dev(tx[F2FrontEnd], ty[F2OnB]), Dev(tx[B] - 20, ty[F2OnB]));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(F2OnB)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{F2OnB, -60, -25, "f '"}});
    H.Labels(15, Times, Regular, {{F2OnB, -52, -15, "2"}});
}

void PlanOfB() {
    Line(EmeraldPen, F.At(B), H.At(B));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), F.At(B)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{B, 6, -22, "B'"}});
}

void HorizontalFront() {
    tz[HOnB] = tz[B];
    tx[HOnB] = (tz[HOnB] - tz[C]) / FrontSlopeB + tx[C];
    ty[HOnB] = (tx[HOnB] - tx[C]) * PlanSlopeB + ty[C];
    Line(ThickPen(Red), F.At(B), Dev(tx[HOnB] + 20, tz[B]));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(HOnB), F.At(B)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{B, 80, -22, "h''"}});
    F.Labels(16, Times, Regular, {{HOnB, -6, -19, "2''"}});
    Text14_55Page3();
}

void PointTwoPlan() {
    Line(EmeraldPen, F.At(HOnB), H.At(HOnB));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(HOnB), H.At(HOnB)}, FloatScaled{3});
    H.Labels(16, Times, Regular, {{HOnB, 6, -18, "2'"}});
}

void HorizontalPlan() {
    H.Line(ThickPen(Red), HOnB, B);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), H.At(HOnB)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{HOnB, -90, -70, "h'"}});
}

void PerpendicularNFront() {
    FrontSlopeA = F.Slope(A, LineAFrontEnd);
    F.Meet(N, B, -1 / FrontSlopeF1, A, FrontSlopeA);
    Lerp(F, NFrontEnd, B, N, 1.1);
    F.Meet(NFrontFootOnF1, B, -1 / FrontSlopeF1, A, FrontSlopeF1);
    F.Line(ThickPen(Purple), B, NFrontEnd);
    RightAngleSign(
        CornersOnRoots(F.At(NFrontFootOnF1), FrontSlopeF1, -1 / FrontSlopeF1, 13, {SmallerX, LargerX, LargerX}), Sy(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F.At(N), F.At(B)}, FloatScaled{3});
    F.Labels(20, Times, Italic, {{B, -43, 30, "n''"}, {N, 10, -12, "N''"}});
}

void PerpendicularNPlan() {
    PlanSlopeH = H.Slope(B, HOnB);
    ty[N] = ty[B] - (tx[N] - tx[B]) / PlanSlopeH;
    Lerp(H, NPlanEnd, B, N, 1.2);
    H.Line(ThickPen(Purple), B, NPlanEnd);
    RightAngleSign(CornersOnRoots(H.At(B), PlanSlopeH, -1 / PlanSlopeH, 13, {LargerX, SmallerX, SmallerX}), Sy(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(B)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{B, -40, 30, "n'"}});
}

void PlanOfN() {
    Line(EmeraldPen, F.At(N), H.At(N));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(N), F.At(N)}, FloatScaled{3});
    H.Labels(20, Times, Italic, {{N, 8, -12, "N'"}});
}

void PlanOfA() {
    Lerp(H, LineAPlanEnd, A, N, 1.1);
    H.Line(ThickPen(DarkBlue), A, LineAPlanEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), H.At(N)}, FloatScaled{3});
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

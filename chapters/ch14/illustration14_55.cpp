// 14.55: the missing projections B', a', f'' of two perpendicular planes
// Sigma(a, B) and Gamma(b, f) with the common points A and B.  A frontal f1
// of Gamma through A gives the direction of f''; the frontal f2 through B
// gives B'; the horizontal h of Gamma through B and the perpendicular n to
// Gamma from B (n'' perpendicular to f'', n' to h') lie in Sigma, and n
// meets a in N, which gives a'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace perpendicular_planes14_55 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace perpendicular_planes14_55
using namespace perpendicular_planes14_55;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 250, LeftX = 30;

const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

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
    X[A] = LeftX;
    Y[A] = GroundY + 10 * u;
    Z[A] = GroundY - 55 * u;
    F.Set(LineAFrontEnd, X[A] + 50 * u, Z[A] + 55 * u);
    F.Set(B, X[LineAFrontEnd] + 10 * u, Z[A] - 5 * u);
    X[C] = X[B] + 25 * u;
    Y[C] = Y[A] + 10 * u;
    Z[C] = Z[LineAFrontEnd] - 20 * u;
    X[LineBEnd] = X[C] + 50 * u;
    Y[LineBEnd] = Y[C] + 70 * u;
    Z[LineBEnd] = Z[B] - 5 * u;
    H.Set(FPlanEnd, X[LineBEnd] + 10 * u, Y[C]);
    Select(ThickPen(DarkBlue));
    F.Line(A, LineAFrontEnd);
    F.Line(C, LineBEnd);
    H.Line(C, LineBEnd);
    H.Line(C, FPlanEnd);
    Select(EmeraldPen);
    Line(F.At(A), H.At(A));
    Line(F.At(C), H.At(C));
    Line(F.At(B), F.At(Pt{X[B], Z[B] + 30}));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), H.At(A), F.At(B), F.At(C), H.At(C)});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(A), F.Y(A), -4, -24, "A''"},
            {H.X(A), H.Y(A), -16, 4, "A'"},
            {F.X(B), F.Y(B), -4, -24, "B''"},
            {F.X(LineAFrontEnd), F.Y(LineAFrontEnd), -97, -81, "a''"},
            {F.X(C), F.Y(C), 90, -77, "b''"},
            {H.X(C), H.Y(C), 90, 97, "b'"},
            {H.X(FPlanEnd), H.Y(FPlanEnd), -15, 3, "f'"},
            {F.X(C), F.Y(C), -8, -24, "C''"},
            {H.X(C), H.Y(C), -20, 2, "C'"}});
    Text14_55Page1();
}

void FrontalF1Plan() {
    Line(ThickPen(Teal), H.At(A), H.At(Pt{X[C] + 10, Y[A]}));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A)});
    H.Labels(20, Times, Italic, {{A, 40, 3, "f'"}});
    H.Labels(15, Times, Regular, {{A, 48, 13, "1"}});
    Text14_55Page2();
}

void PointKPlan() {
    PlanSlopeB = H.Slope(C, LineBEnd);
    FrontSlopeB = F.Slope(C, LineBEnd);
    Y[K] = Y[A];
    X[K] = (Y[K] - Y[C]) / PlanSlopeB + X[C];
    H.Line(ThickPen(DarkBlue), C, K);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(C), H.At(K)});
    H.Labels(20, Times, Italic, {{K, -22, -23, "K'"}});
}

void PointKFront() {
    Z[K] = (X[K] - X[C]) * FrontSlopeB + Z[C];
    F.Line(ThickPen(DarkBlue), C, K);
    Line(EmeraldPen, H.At(K), F.At(K));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(C), H.At(K), F.At(K)});
    F.Labels(20, Times, Italic, {{K, -25, 3, "K''"}});
}

void FrontalF1Front() {
    Lerp(F, F1FrontEnd, A, K, 1.05);
    F.Line(ThickPen(Teal), A, F1FrontEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), F.At(K)});
    F.Labels(20, Times, Italic, {{A, 60, 3, "f''"}});
    F.Labels(15, Times, Regular, {{A, 68, 13, "1"}});
}

void FrontOfF() {
    FrontSlopeF1 = F.Slope(A, K);
    F.Set(FFrontStart, PointAlong({X[C], Z[C]}, FrontSlopeF1, 20, SmallerX));
    F.Set(FFrontEnd, PointAlong({X[C], Z[C]}, FrontSlopeF1, 180, LargerX));
    F.Line(ThickPen(DarkBlue), FFrontStart, FFrontEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(K), F.At(C)});
    F.Labels(20, Times, Italic, {{FFrontEnd, -65, -63, "f''"}});
}

void FrontalF2Front() {
    F.Meet(F2OnB, B, FrontSlopeF1, C, FrontSlopeB);
    Y[F2OnB] = (X[F2OnB] - X[C]) * PlanSlopeB + Y[C];
    Y[B] = Y[F2OnB];
    Lerp(F, F2FrontEnd, B, F2OnB, 1.2);
    F.Line(ThickPen(Olive), B, F2FrontEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(B), F.At(F2OnB)});
    F.Labels(20, Times, Italic, {{F2FrontEnd, -60, -60, "f''"}});
    F.Labels(15, Times, Regular, {{F2FrontEnd, -52, -50, "2"}});
    F.Labels(16, Times, Regular, {{F2OnB, -5, -21, "1''"}});
}

void PointOnePlan() {
    Line(EmeraldPen, F.At(F2OnB), H.At(F2OnB));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(F2OnB), F.At(F2OnB)});
    H.Labels(16, Times, Regular, {{F2OnB, 5, -18, "1'"}});
}

void FrontalF2Plan() {
    Line(ThickPen(Olive), H.XOfYOf(F2FrontEnd, F2OnB), H.At(Pt{X[B] - 20, Y[F2OnB]}));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(F2OnB)});
    H.Labels(20, Times, Italic, {{F2OnB, -60, -25, "f'"}});
    H.Labels(15, Times, Regular, {{F2OnB, -52, -15, "2"}});
}

void PlanOfB() {
    Line(EmeraldPen, F.At(B), H.At(B));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), F.At(B)});
    H.Labels(20, Times, Italic, {{B, 6, -22, "B'"}});
}

void HorizontalFront() {
    Z[HOnB] = Z[B];
    X[HOnB] = (Z[HOnB] - Z[C]) / FrontSlopeB + X[C];
    Y[HOnB] = (X[HOnB] - X[C]) * PlanSlopeB + Y[C];
    Line(ThickPen(Red), F.At(B), F.At(Pt{X[HOnB] + 20, Z[B]}));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(HOnB), F.At(B)});
    F.Labels(20, Times, Italic, {{B, 80, -22, "h''"}});
    F.Labels(16, Times, Regular, {{HOnB, -6, -19, "2''"}});
    Text14_55Page3();
}

void PointTwoPlan() {
    Line(EmeraldPen, F.At(HOnB), H.At(HOnB));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(HOnB), H.At(HOnB)});
    H.Labels(16, Times, Regular, {{HOnB, 6, -18, "2'"}});
}

void HorizontalPlan() {
    H.Line(ThickPen(Red), HOnB, B);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), H.At(HOnB)});
    H.Labels(20, Times, Italic, {{HOnB, -90, -70, "h'"}});
}

void PerpendicularNFront() {
    FrontSlopeA = F.Slope(A, LineAFrontEnd);
    F.Meet(N, B, -1 / FrontSlopeF1, A, FrontSlopeA);
    Lerp(F, NFrontEnd, B, N, 1.1);
    F.Meet(NFrontFootOnF1, B, -1 / FrontSlopeF1, A, FrontSlopeF1);
    F.Line(ThickPen(Purple), B, NFrontEnd);
    RightAngleSign(
        CornersOnRoots(F.At(NFrontFootOnF1), FrontSlopeF1, -1 / FrontSlopeF1, 13, {SmallerX, LargerX, LargerX}),
        H.Length(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {F.At(N), F.At(B)});
    F.Labels(20, Times, Italic, {{B, -43, 30, "n''"}, {N, 10, -12, "N''"}});
}

void PerpendicularNPlan() {
    PlanSlopeH = H.Slope(B, HOnB);
    Y[N] = Y[B] - (X[N] - X[B]) / PlanSlopeH;
    Lerp(H, NPlanEnd, B, N, 1.2);
    H.Line(ThickPen(Purple), B, NPlanEnd);
    RightAngleSign(CornersOnRoots(H.At(B), PlanSlopeH, -1 / PlanSlopeH, 13, {LargerX, SmallerX, SmallerX}),
                   H.Length(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(B)});
    H.Labels(20, Times, Italic, {{B, -40, 30, "n'"}});
}

void PlanOfN() {
    Line(EmeraldPen, F.At(N), H.At(N));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(N), F.At(N)});
    H.Labels(20, Times, Italic, {{N, 8, -12, "N'"}});
}

void PlanOfA() {
    Lerp(H, LineAPlanEnd, A, N, 1.1);
    H.Line(ThickPen(DarkBlue), A, LineAPlanEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), H.At(N)});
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

// 14.46: a plane through M equally inclined to the lines a, f and h.  It is
// parallel to the base of a circular cone whose generators are parallel to
// the three lines: from a point F of f the segments FA (along f), FB
// (parallel to h) and FC (parallel to a) of one true length d end in the
// points A, B, C of such a base.  Through M, m || AB and n || BC span the
// plane.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace equal_plane14_46 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equal_plane14_46
using namespace equal_plane14_46;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 290, LeftX = 50;

const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

// A slope is that of its line in the plan (Plan) or the frontal view (Front).
double TrueLengthD;  // |K''-DepthLegEnd| in the frontal view, the true length d of KL
double FrontSlopeA;
double FrontSlopeF;  // from f's end to F
double PlanSlopeH;   // h' (to the x of its end, LineHPlanEnd)
double PlanSlopeAB;
double FrontSlopeAB;
double PlanSlopeBC;
double FrontSlopeBC;

constexpr int StepCount = 10;


// clang-format off
const SetLine Page1[] = {
    {440, 440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Через  точку  "),
                               WithinBlanks(RunFont::Italic, "M", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  провести  одну")}},
    {440, 440, 30, BlackText, {{RunFont::Body, 0, "из  плоскостей,  равнонаклонённых  к"}}},
    {440, 440, 50, BlackText, {{RunFont::Body, 0, "прямым  "}, WithinBlanks(RunFont::Italic, "a,  f", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "h.", 0, GivenBlue)}},
    {475, 475, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений ?"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {475, 475, 100, BlackText, {{RunFont::Body, 0, "Искомая  плоскость  параллельна"}}},
    {460, 460, 120, BlackText, {{RunFont::Body, 0, "основанию  конуса  вращения,  образую-"}}},
    {460, 460, 140, BlackText, {{RunFont::Body, 0, "щие  которого  параллельны  прямым."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {460, 460, 165, BlackText, {{RunFont::Body, 0, "1)  На  прямой  "}, WithinBlanks(RunFont::Italic, "a"),
                                WithinBlanks(RunFont::Body, "  берём  отрезок  "), WithinBlanks(RunFont::Italic, "KL")}},
    {460, 460, 185, BlackText, {{RunFont::Body, 0, "и  находим  его  длину  "}, WithinBlanks(RunFont::Italic, "d"),
                                {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {460, 460, 210, BlackText, {{RunFont::Body, 0, "2)  Отложив  на  фронтали  "}, WithinBlanks(RunFont::Italic, "f"),
                                WithinBlanks(RunFont::Body, "  отрезок")}},
    {460, 460, 232, BlackText, {{RunFont::Italic, 0, "FA"}, WithinBlanks(RunFont::Body, "  длины  "),
                                WithinBlanks(RunFont::Italic, "d"), {RunFont::Body, 1, ",  проводим  отрезки"}}},
    {460, 460, 254, BlackText, {{RunFont::Italic, 0, "FB || h,"}, WithinBlanks(RunFont::Italic, "  FC || a "),
                                WithinBlanks(RunFont::Body, "  ("), {RunFont::Italic, 1, "|FB|  =  |FC|  =  d"},
                                {RunFont::Body, 1, ")."}}},
    {465, 465, 275, BlackText, {{RunFont::Body, 0, "Возможны  восемь  вариантов  взаим-"}}},
    {465, 465, 295, BlackText, {{RunFont::Body, 0, "ного  расположения  отрезков."}}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {460, 460, 320, BlackText, {{RunFont::Body, 0, "3)  Соединив  концы  отрезков,  полу-"}}},
    {460, 460, 340, BlackText, {{RunFont::Body, 0, "чим  треугольник  "}, WithinBlanks(RunFont::Italic, "ABC"),
                                {RunFont::Body, 1, ",  плоскость"}}},
    {460, 460, 360, BlackText, {{RunFont::Body, 0, "которого  равнонаклонена  к  прямым."}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {460, 460, 385, BlackText, {{RunFont::Body, 0, "4)  Через  точку  "}, WithinBlanks(RunFont::Italic, "M"),
                                WithinBlanks(RunFont::Body, "  проводим  прямые")}},
    {460, 460, 405, BlackText, {{RunFont::Italic, 0, "m"}, WithinBlanks(RunFont::Body, "  и  "),
                                WithinBlanks(RunFont::Italic, "n"), {RunFont::Body, 1, ",  параллельные  отрезкам"}}},
    {460, 460, 425, BlackText, {{RunFont::Italic, 0, "AB,  BC."}, WithinBlanks(RunFont::Body, "  Плоскость  "),
                                WithinBlanks(RunFont::Symbol, "S (", -2), {RunFont::Italic, 1, "m"},
                                WithinBlanks(RunFont::Symbol, " З ", -2), WithinBlanks(RunFont::Italic, " n"),
                                {RunFont::Symbol, 1, ")", -2}}},
    {460, 460, 445, BlackText, {{RunFont::Body, 0, "равнонаклонена  к  данным  прямым."}}},
    {482, 482, 475, BlackText, {{RunFont::Body, 0, "Всего  существует  четыре  различных"}}},
    {460, 460, 495, BlackText, {{RunFont::Body, 0, "положения  искомой  плоскости."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(440, 97),
                                   .setLines = Page1};
MORLIN_PAGE("14.46", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.46", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.46", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page4};
MORLIN_PAGE("14.46", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page5};
MORLIN_PAGE("14.46", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page6};
MORLIN_PAGE("14.46", Page6Text);

// The link-line stubs of point i: down from its frontal projection, up
// from its horizontal one, each of its own length.
void LinkStubs(int i, double down, double up) {
    Select(EmeraldPen);
    Line(F.At(i), F.At(Pt{X[i], Z[i] + down}));
    Line(H.At(i), H.At(Pt{X[i], Y[i] - up}));
}

void Given() {
    SetCaption("    14.46  Равнонаклонённая  плоскость");
    const double s = 2.3;  // design units per unit of the construction
    X[M] = LeftX + 25;
    Z[M] = GroundY - 30 * s;
    Y[M] = GroundY + 90 * s;
    X[K] = LeftX + 20 * s;
    Z[K] = GroundY - 70 * s;
    Y[K] = GroundY + 25 * s;
    X[LineAEnd] = X[K] + 60 * s;
    Z[LineAEnd] = Z[K] - 30 * s;
    Y[LineAEnd] = Y[K] + 55 * s;
    X[LineHStart] = LeftX + 50 * s;
    Z[LineHStart] = GroundY - 75 * s;
    Y[LineHStart] = GroundY - 20 * s;
    X[LineHEnd] = X[LineHStart] + 90 * s;
    Z[LineHEnd] = Z[LineHStart];
    X[LineHPlanEnd] = X[LineHEnd] - 50 * s;
    Y[LineHEnd] = Y[LineHStart] + 100 * s;
    X[FPoint] = LeftX + 90 * s;
    Z[FPoint] = GroundY - 50 * s;
    Y[FPoint] = GroundY + 47 * s;
    X[LineFEnd] = X[FPoint] + 60 * s;
    Z[LineFEnd] = Z[FPoint] - 50 * s;
    Y[LineFEnd] = Y[FPoint];
    Select(ThickPen(DarkBlue));
    F.Line(K, LineAEnd);
    H.Line(K, LineAEnd);
    F.Line(LineHStart, LineHEnd);
    Line(H.At(LineHStart), H.XOfYOf(LineHPlanEnd, LineHEnd));
    F.Line(FPoint, LineFEnd);
    H.Line(FPoint, LineFEnd);
    LinkStubs(M, 30, 30);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(M), H.At(M)});
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{M, -30, -15, "M''"}});
    H.Labels(20, Times, Italic, {{M, -28, -15, "M'"}});
    F.Labels(20, Times, Italic, {{LineAEnd, 7, -15, "a''"}});
    H.Labels(20, Times, Italic, {{LineAEnd, -20, -2, "a'"}});
    F.Labels(20, Times, Italic, {{LineHEnd, -100, -22, "h''"}});
    H.Labels(20, Times, Italic, {{Pt{X[LineHPlanEnd], Y[LineHEnd]}, -40, -55, "h'"}});
    F.Labels(20, Times, Italic, {{LineFEnd, -2, 3, "f''"}});
    H.Labels(20, Times, Italic, {{LineFEnd, -15, -24, "f'"}});
    Text14_46Page1();
}

void Idea() { Text14_46Page2(); }

void PointsKL() {
    for (auto* t : {&X, &Y, &Z}) (*t)[L] = 0.35 * (*t)[K] + 0.65 * (*t)[LineAEnd];
    FrontSlopeA = F.Slope(K, LineAEnd);
    Select(ThickPen(White));
    H.Line(K, L);
    F.Line(K, L);
    Select(ThickPen(Purple));
    H.Line(K, L);
    F.Line(K, L);
    Select(ThickPen(DarkBlue));
    H.Line(LineAEnd, L);
    F.Line(LineAEnd, L);
    LinkStubs(L, 25, 30);
    LinkStubs(K, 30, 30);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(L), H.At(L), F.At(K), H.At(K)});
    Labels(20, Times, Italic,
           {{F.X(K), F.Y(K), -30, -15, "K''"},
            {F.X(L), F.Y(L), 2, -25, "L''"},
            {H.X(K), H.Y(K), -28, -13, "K'"},
            {H.X(L), H.Y(L), -15, 5, "L'"}});
    Text14_46Page3();
}

void DepthDifference() {
    const Pt corner = H.XOfYOf(K, L);
    Line(ThinPen(Purple), H.At(L), corner);
    Line(ThickPen(DarkGreen), H.At(K), corner);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(L), H.At(K)});
    H.Labels(20, Symbol, Regular, {{K, -35, 30, "D"}});
    H.Labels(20, Times, Italic, {{K, -20, 30, "y"}});
}

void LengthD() {
    // The radius is the signed depth difference: a negative one acts as its
    // length, and the point of smaller x is the leg's end.
    F.Set(DepthLegEnd, PointAlong({X[L], Z[L]}, -1 / FrontSlopeA, Y[K] - Y[L], SmallerX));
    TrueLengthD = std::hypot(X[DepthLegEnd] - X[K], Z[DepthLegEnd] - Z[K]);
    F.Line(ThickPen(DarkGreen), L, DepthLegEnd);
    F.Line(ThickPen(Red), K, DepthLegEnd);
    RightAngleSign(CornersOnRoots(F.At(L), FrontSlopeA, -1 / FrontSlopeA, 11, {SmallerX, SmallerX, SmallerX}),
                   H.Length(2));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(L), F.At(K)});
    Labels(20, Times, Italic, {{F.X(K), F.Y(K), 10, -70, "d"}});
    Text14_46Page4();
}

void PointAOnF() {
    FrontSlopeF = F.Slope(LineFEnd, FPoint);
    PlanSlopeH = (Y[LineHEnd] - Y[LineHStart]) / (X[LineHPlanEnd] - X[LineHStart]);
    F.Set(A, PointAlong({X[FPoint], Z[FPoint]}, FrontSlopeF, TrueLengthD, LargerX));
    Y[A] = Y[FPoint];
    H.Set(DOnH, PointAlong({X[LineHStart], Y[LineHStart]}, PlanSlopeH, TrueLengthD, LargerX));
    Select(ThickPen(White));
    F.Line(FPoint, LineFEnd);
    H.Line(FPoint, LineFEnd);
    Select(ThickPen(DarkBlue));
    F.Line(LineHStart, LineHEnd);  // h'' again, where the white f'' crossed it
    F.Line(LineFEnd, A);
    H.Line(LineFEnd, A);
    Select(ThickPen(Red));
    F.Line(FPoint, A);
    H.Line(FPoint, A);
    LinkStubs(A, 15, 30);
    LinkStubs(FPoint, 30, 30);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(FPoint), F.At(A), H.At(FPoint), H.At(A)});
    Labels(20, Times, Italic,
           {{F.X(FPoint), F.Y(FPoint), -23, -15, "F''"},
            {F.X(A), F.Y(A), -8, -25, "A''"},
            {H.X(FPoint), H.Y(FPoint), -22, -13, "F'"},
            {H.X(A), H.Y(A), 6, 3, "A'"},
            {F.X(FPoint), F.Y(FPoint), 20, -45, "d"}});
}

void PointBOnH() {
    X[B] = X[DOnH] - X[LineHStart] + X[FPoint];
    Y[B] = Y[DOnH] - Y[LineHStart] + Y[FPoint];
    Z[B] = Z[FPoint];
    LinkStubs(B, 30, 30);
    Select(ThickPen(Red));
    H.Line(FPoint, B);
    F.Line(FPoint, B);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(FPoint), F.At(B), H.At(FPoint), H.At(B)});
    Labels(20, Times, Italic,
           {{H.X(FPoint), H.Y(FPoint), 20, 83, "d"}, {F.X(B), F.Y(B), 8, 0, "B''"}, {H.X(B), H.Y(B), -3, 5, "B'"}});
}

void PointCOnA() {
    X[C] = X[L] - X[K] + X[FPoint];
    Y[C] = Y[L] - Y[K] + Y[FPoint];
    Z[C] = Z[L] - Z[K] + Z[FPoint];
    Select(ThickPen(Purple));
    H.Line(FPoint, C);
    F.Line(FPoint, C);
    LinkStubs(C, 30, 30);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(FPoint), F.At(FPoint), F.At(C), H.At(C)});
    Labels(20, Times, Italic, {{F.X(C), F.Y(C), 6, 0, "C''"}, {H.X(C), H.Y(C), -3, 5, "C'"}});
    Text14_46Page5();
}

void TriangleABC() {
    Select(ThickPen(Teal));
    H.Path({A, C, B, A});
    F.Path({A, C, B, A});
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), H.At(B), H.At(C), F.At(A), F.At(B), F.At(C)});
}

void LinesMN() {
    PlanSlopeAB = H.Slope(A, B);
    FrontSlopeAB = F.Slope(A, B);
    PlanSlopeBC = H.Slope(B, C);
    FrontSlopeBC = F.Slope(B, C);
    const Crossings lineMStartAndEnd = PointsAlong({X[M], Y[M]}, PlanSlopeAB, 65);
    H.Set(LineMStart, lineMStartAndEnd.a);
    H.Set(LineMEnd, lineMStartAndEnd.b);
    PointAtX(F, LineMStart, M, FrontSlopeAB, X[LineMStart]);
    PointAtX(F, LineMEnd, M, FrontSlopeAB, X[LineMEnd]);
    const Crossings lineNStartAndEnd = PointsAlong({X[M], Y[M]}, PlanSlopeBC, 65);
    H.Set(LineNStart, lineNStartAndEnd.a);
    H.Set(LineNEnd, lineNStartAndEnd.b);
    PointAtX(F, LineNStart, M, FrontSlopeBC, X[LineNStart]);
    PointAtX(F, LineNEnd, M, FrontSlopeBC, X[LineNEnd]);
    Select(ThickPen(Teal));
    H.Line(LineMStart, LineMEnd);
    H.Line(LineNStart, LineNEnd);
    F.Line(LineMStart, LineMEnd);
    F.Line(LineNStart, LineNEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(M), H.At(M)});
    Labels(20, Times, Italic,
           {{F.X(LineNEnd), F.Y(LineNEnd), 2, 0, "n''"},
            {H.X(LineNEnd), H.Y(LineNEnd), -4, 5, "n'"},
            {F.X(LineMStart), F.Y(LineMStart), -35, -15, "m''"},
            {H.X(LineMStart), H.Y(LineMStart), 12, -20, "m'"}});
    Text14_46Page6();
}

const StepRoutine Steps[] = {Given,     Idea,      PointsKL,  DepthDifference, LengthD,
                             PointAOnF, PointBOnH, PointCOnA, TriangleABC,     LinesMN};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_46Page1() { PrintPage(Page1Text); }
void Text14_46Page2() { PrintPage(Page2Text); }
void Text14_46Page3() { PrintPage(Page3Text); }
void Text14_46Page4() { PrintPage(Page4Text); }
void Text14_46Page5() { PrintPage(Page5Text); }
void Text14_46Page6() { PrintPage(Page6Text); }

void Illustration14_46() { RunStep(Steps); }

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

namespace {

// The given point M; the line a from K to LineAEnd, the horizontal h from
// LineHStart to LineHEnd in the frontal view and to LineHPlanEnd in the plan
// (that entry keeps only the x of h's end in the plan, its y is LineHEnd's),
// the frontal f from its point F (FPoint) to LineFEnd; L on a, the end of
// the depth-difference leg drawn at L'' (its hypotenuse from K'' is the true
// length d of KL), the point of h' at d from its start; A, B, C at d from F
// along f, parallel to h and parallel to a; the ends of m and n drawn
// through M.
// clang-format off
enum : int { M, K, LineAEnd, LineHStart, LineHEnd, FPoint, LineFEnd, LineHPlanEnd, L, DepthLegEnd = 10, A, DOnH,
             B, C, LineMStart, LineMEnd, LineNStart, LineNEnd };
// clang-format on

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

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);

// clang-format off
const RunLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, "Задача:", GivenBlue}, {RunFont::Body, " Через  точку  "}, {RunFont::Italic, "M", GivenBlue},
                          {RunFont::Body, "  провести  одну"}}},
    {440, 30, BlackText, {{RunFont::Body, "из  плоскостей,  равнонаклонённых  к"}}},
    {440, 50, BlackText, {{RunFont::Body, "прямым  "}, {RunFont::Italic, "a,  f", GivenBlue}, {RunFont::Body, "  и  "},
                          {RunFont::Italic, "h.", GivenBlue}}},
    {475, 70, BlackText, {{RunFont::Body, "Сколько  возможно  решений ?"}}},
};
// clang-format on

const RunLine Page2[] = {
    {475, 100, BlackText, {{RunFont::Body, "Искомая  плоскость  параллельна"}}},
    {460, 120, BlackText, {{RunFont::Body, "основанию  конуса  вращения,  образую-"}}},
    {460, 140, BlackText, {{RunFont::Body, "щие  которого  параллельны  прямым."}}},
};

// clang-format off
const RunLine Page3[] = {
    {460, 165, BlackText, {{RunFont::Body, "1)  На  прямой  "}, {RunFont::Italic, "a"},
                           {RunFont::Body, "  берём  отрезок  "}, {RunFont::Italic, "KL"}}},
    {460, 185, BlackText, {{RunFont::Body, "и  находим  его  длину  "}, {RunFont::Italic, "d"}, {RunFont::Body, "."}}},
};
// clang-format on

// clang-format off
const RunLine Page4[] = {
    {460, 210, BlackText, {{RunFont::Body, "2)  Отложив  на  фронтали  "}, {RunFont::Italic, "f"},
                           {RunFont::Body, "  отрезок"}}},
    {460, 232, BlackText, {{RunFont::Italic, "FA"}, {RunFont::Body, "  длины  "}, {RunFont::Italic, "d"},
                           {RunFont::Body, ",  проводим  отрезки"}}},
    {460, 254, BlackText, {{RunFont::Italic, "FB || h ,"}, {RunFont::Italic, "  FC || a "}, {RunFont::Body, "  ("},
                           {RunFont::Italic, "| FB |  =  | FC |  =  d"}, {RunFont::Body, ")."}}},
    {465, 275, BlackText, {{RunFont::Body, "Возможны  восемь  вариантов  взаим-"}}},
    {465, 295, BlackText, {{RunFont::Body, "ного  расположения  отрезков."}}},
};
// clang-format on

// clang-format off
const RunLine Page5[] = {
    {460, 320, BlackText, {{RunFont::Body, "3)  Соединив  концы  отрезков,  полу-"}}},
    {460, 340, BlackText, {{RunFont::Body, "чим  треугольник  "}, {RunFont::Italic, "ABC"},
                           {RunFont::Body, ",  плоскость"}}},
    {460, 360, BlackText, {{RunFont::Body, "которого  равнонаклонена  к  прямым."}}},
};
// clang-format on

// clang-format off
const RunLine Page6[] = {
    {460, 385, BlackText, {{RunFont::Body, "4)  Через  точку  "}, {RunFont::Italic, "M"},
                           {RunFont::Body, "  проводим  прямые"}}},
    {460, 405, BlackText, {{RunFont::Italic, "m"}, {RunFont::Body, "  и  "}, {RunFont::Italic, "n"},
                           {RunFont::Body, ",  параллельные  отрезкам"}}},
    {460, 425, BlackText, {{RunFont::Italic, "AB ,  BC."}, {RunFont::Body, "  Плоскость  "}, {RunFont::Symbol, "S ("}, {RunFont::Italic, "m"}, {RunFont::Symbol, " З "}, {RunFont::Italic, " n"},
                           {RunFont::Symbol, ")"}}},
    {460, 445, BlackText, {{RunFont::Body, "равнонаклонена  к  данным  прямым."}}},
    {482, 475, BlackText, {{RunFont::Body, "Всего  существует  четыре  различных"}}},
    {460, 495, BlackText, {{RunFont::Body, "положения  искомой  плоскости."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .rule = StatementRule(440, 97),
                                   .flow = Page1};
MORLIN_PAGE("14.46", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.46", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.46", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.46", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page5};
MORLIN_PAGE("14.46", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page6};
MORLIN_PAGE("14.46", Page6Text);

// The link-line stubs of point i: down from its frontal projection, up
// from its horizontal one, each of its own length.
void LinkStubs(int i, double down, double up) {
    Select(EmeraldPen);
    Line(F.At(i), Dev(tx[i], tz[i] + down));
    Line(H.At(i), Dev(tx[i], ty[i] - up));
}

void Given() {
    SetCaption("    14.46  Равнонаклонённая  плоскость");
    OriginX = 50;
    OriginY = 290;
    const double s = 2.3;  // design units per unit of the construction
    tx[M] = OriginX + 25;
    tz[M] = OriginY - 30 * s;
    ty[M] = OriginY + 90 * s;
    tx[K] = OriginX + 20 * s;
    tz[K] = OriginY - 70 * s;
    ty[K] = OriginY + 25 * s;
    tx[LineAEnd] = tx[K] + 60 * s;
    tz[LineAEnd] = tz[K] - 30 * s;
    ty[LineAEnd] = ty[K] + 55 * s;
    tx[LineHStart] = OriginX + 50 * s;
    tz[LineHStart] = OriginY - 75 * s;
    ty[LineHStart] = OriginY - 20 * s;
    tx[LineHEnd] = tx[LineHStart] + 90 * s;
    tz[LineHEnd] = tz[LineHStart];
    tx[LineHPlanEnd] = tx[LineHEnd] - 50 * s;
    ty[LineHEnd] = ty[LineHStart] + 100 * s;
    tx[FPoint] = OriginX + 90 * s;
    tz[FPoint] = OriginY - 50 * s;
    ty[FPoint] = OriginY + 47 * s;
    tx[LineFEnd] = tx[FPoint] + 60 * s;
    tz[LineFEnd] = tz[FPoint] - 50 * s;
    ty[LineFEnd] = ty[FPoint];
    Select(ThickPen(DarkBlue));
    F.Line(K, LineAEnd);
    H.Line(K, LineAEnd);
    F.Line(LineHStart, LineHEnd);
    Line(H.At(LineHStart), Dev(tx[LineHPlanEnd], ty[LineHEnd]));
    F.Line(FPoint, LineFEnd);
    H.Line(FPoint, LineFEnd);
    LinkStubs(M, 30, 30);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(M), H.At(M)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(M), F.Y(M), -30, -15, "M ''"},
            {H.X(M), H.Y(M), -28, -15, "M '"},
            {F.X(LineAEnd), F.Y(LineAEnd), 7, -15, "a''"},
            {H.X(LineAEnd), H.Y(LineAEnd), -20, -2, "a'"},
            {F.X(LineHEnd), F.Y(LineHEnd), -100, -22, "h''"},
            {Sx(tx[LineHPlanEnd]), Sy(ty[LineHEnd]), -40, -55, "h'"},
            {F.X(LineFEnd), F.Y(LineFEnd), -2, 3, "f ''"},
            {H.X(LineFEnd), H.Y(LineFEnd), -15, -24, "f '"}});
    Text14_46Page1();
}

void Idea() { Text14_46Page2(); }

void PointsKL() {
    for (auto* t : {&tx, &ty, &tz}) (*t)[L] = 0.35 * (*t)[K] + 0.65 * (*t)[LineAEnd];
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
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(L), H.At(L), F.At(K), H.At(K)}, FloatScaled{3});
    Labels(20, Times, Italic,
           {{F.X(K), F.Y(K), -30, -15, "K ''"},
            {F.X(L), F.Y(L), 2, -25, "L''"},
            {H.X(K), H.Y(K), -28, -13, "K '"},
            {H.X(L), H.Y(L), -15, 5, "L'"}});
    Text14_46Page3();
}

void DepthDifference() {
    const Pt corner = Dev(tx[K], ty[L]);
    Line(ThinPen(Purple), H.At(L), corner);
    Line(ThickPen(DarkGreen), H.At(K), corner);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(L), H.At(K)}, FloatScaled{3});
    H.Labels(20, Symbol, Regular, {{K, -35, 30, "D"}});
    H.Labels(20, Times, Italic, {{K, -20, 30, "y"}});
}

void LengthD() {
    // The radius is the signed depth difference: a negative one acts as its
    // length, and the point of smaller x is the leg's end.
    F.Set(DepthLegEnd, PointAlong({tx[L], tz[L]}, -1 / FrontSlopeA, ty[K] - ty[L], SmallerX));
    TrueLengthD = std::hypot(tx[DepthLegEnd] - tx[K], tz[DepthLegEnd] - tz[K]);
    F.Line(ThickPen(DarkGreen), L, DepthLegEnd);
    F.Line(ThickPen(Red), K, DepthLegEnd);
    RightAngleSign(CornersOnRoots(F.At(L), FrontSlopeA, -1 / FrontSlopeA, 11, {SmallerX, SmallerX, SmallerX}), Sy(2));
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(L), F.At(K)}, FloatScaled{3});
    Labels(20, Times, Italic, {{F.X(K), F.Y(K), 10, -70, "d"}});
    Text14_46Page4();
}

void PointAOnF() {
    FrontSlopeF = F.Slope(LineFEnd, FPoint);
    PlanSlopeH = (ty[LineHEnd] - ty[LineHStart]) / (tx[LineHPlanEnd] - tx[LineHStart]);
    F.Set(A, PointAlong({tx[FPoint], tz[FPoint]}, FrontSlopeF, TrueLengthD, LargerX));
    ty[A] = ty[FPoint];
    H.Set(DOnH, PointAlong({tx[LineHStart], ty[LineHStart]}, PlanSlopeH, TrueLengthD, LargerX));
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
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(FPoint), F.At(A), H.At(FPoint), H.At(A)}, FloatScaled{3});
    Labels(20, Times, Italic,
           {{F.X(FPoint), F.Y(FPoint), -23, -15, "F''"},
            {F.X(A), F.Y(A), -8, -25, "A''"},
            {H.X(FPoint), H.Y(FPoint), -22, -13, "F'"},
            {H.X(A), H.Y(A), 6, 3, "A'"},
            {F.X(FPoint), F.Y(FPoint), 20, -45, "d"}});
}

void PointBOnH() {
    tx[B] = tx[DOnH] - tx[LineHStart] + tx[FPoint];
    ty[B] = ty[DOnH] - ty[LineHStart] + ty[FPoint];
    tz[B] = tz[FPoint];
    LinkStubs(B, 30, 30);
    Select(ThickPen(Red));
    H.Line(FPoint, B);
    F.Line(FPoint, B);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(FPoint), F.At(B), H.At(FPoint), H.At(B)}, FloatScaled{3});
    Labels(20, Times, Italic,
           {{H.X(FPoint), H.Y(FPoint), 20, 83, "d"}, {F.X(B), F.Y(B), 8, 0, "B''"}, {H.X(B), H.Y(B), -3, 5, "B'"}});
}

void PointCOnA() {
    tx[C] = tx[L] - tx[K] + tx[FPoint];
    ty[C] = ty[L] - ty[K] + ty[FPoint];
    tz[C] = tz[L] - tz[K] + tz[FPoint];
    Select(ThickPen(Purple));
    H.Line(FPoint, C);
    F.Line(FPoint, C);
    LinkStubs(C, 30, 30);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(FPoint), F.At(FPoint), F.At(C), H.At(C)}, FloatScaled{3});
    Labels(20, Times, Italic, {{F.X(C), F.Y(C), 6, 0, "C ''"}, {H.X(C), H.Y(C), -3, 5, "C '"}});
    Text14_46Page5();
}

void TriangleABC() {
    Select(ThickPen(Teal));
    H.Path({A, C, B, A});
    F.Path({A, C, B, A});
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), H.At(B), H.At(C), F.At(A), F.At(B), F.At(C)}, FloatScaled{3});
}

void LinesMN() {
    PlanSlopeAB = H.Slope(A, B);
    FrontSlopeAB = F.Slope(A, B);
    PlanSlopeBC = H.Slope(B, C);
    FrontSlopeBC = F.Slope(B, C);
    const Crossings lineMStartAndEnd = PointsAlong({tx[M], ty[M]}, PlanSlopeAB, 65);
    H.Set(LineMStart, lineMStartAndEnd.a);
    H.Set(LineMEnd, lineMStartAndEnd.b);
    PointAtX(F, LineMStart, M, FrontSlopeAB, tx[LineMStart]);
    PointAtX(F, LineMEnd, M, FrontSlopeAB, tx[LineMEnd]);
    const Crossings lineNStartAndEnd = PointsAlong({tx[M], ty[M]}, PlanSlopeBC, 65);
    H.Set(LineNStart, lineNStartAndEnd.a);
    H.Set(LineNEnd, lineNStartAndEnd.b);
    PointAtX(F, LineNStart, M, FrontSlopeBC, tx[LineNStart]);
    PointAtX(F, LineNEnd, M, FrontSlopeBC, tx[LineNEnd]);
    Select(ThickPen(Teal));
    H.Line(LineMStart, LineMEnd);
    H.Line(LineNStart, LineNEnd);
    F.Line(LineMStart, LineMEnd);
    F.Line(LineNStart, LineNEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(M), H.At(M)}, FloatScaled{3});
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

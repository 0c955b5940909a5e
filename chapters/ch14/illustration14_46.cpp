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
#include "kit/space.h"

namespace equal_plane14_46 {
PointTable<PointCount> P;
}  // namespace equal_plane14_46
using namespace equal_plane14_46;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 290, LeftX = 50;

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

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
    {475, 475, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений?"}}},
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
    F.Line(F.Stored(i), Pt{P[i].x, P[i].z + down});
    H.Line(H.Stored(i), Pt{P[i].x, P[i].y - up});
}

void Given() {
    SetCaption("    14.46  Равнонаклонённая  плоскость");
    const double s = 2.3;  // design units per unit of the construction
    P[M].x = LeftX + 25;
    P[M].z = GroundY - 30 * s;
    P[M].y = GroundY + 90 * s;
    P[K].x = LeftX + 20 * s;
    P[K].z = GroundY - 70 * s;
    P[K].y = GroundY + 25 * s;
    P[LineAEnd].x = P[K].x + 60 * s;
    P[LineAEnd].z = P[K].z - 30 * s;
    P[LineAEnd].y = P[K].y + 55 * s;
    P[LineHStart].x = LeftX + 50 * s;
    P[LineHStart].z = GroundY - 75 * s;
    P[LineHStart].y = GroundY - 20 * s;
    P[LineHEnd].x = P[LineHStart].x + 90 * s;
    P[LineHEnd].z = P[LineHStart].z;
    P[LineHPlanEnd].x = P[LineHEnd].x - 50 * s;
    P[LineHEnd].y = P[LineHStart].y + 100 * s;
    P[FPoint].x = LeftX + 90 * s;
    P[FPoint].z = GroundY - 50 * s;
    P[FPoint].y = GroundY + 47 * s;
    P[LineFEnd].x = P[FPoint].x + 60 * s;
    P[LineFEnd].z = P[FPoint].z - 50 * s;
    P[LineFEnd].y = P[FPoint].y;
    Select(ThickPen(DarkBlue));
    F.Line(K, LineAEnd);
    H.Line(K, LineAEnd);
    F.Line(LineHStart, LineHEnd);
    H.Line(H.Stored(LineHStart), Pt{P[LineHPlanEnd].x, P[LineHEnd].y});
    F.Line(FPoint, LineFEnd);
    H.Line(FPoint, LineFEnd);
    LinkStubs(M, 30, 30);
    F.Dots(ThinPen(DarkBlue), NoBrush, {M});
    H.Dots({M});
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{M, -30, -15, "M''"}});
    H.Labels(20, Times, Italic, {{M, -28, -15, "M'"}});
    F.Labels(20, Times, Italic, {{LineAEnd, 7, -15, "a''"}});
    H.Labels(20, Times, Italic, {{LineAEnd, -20, -2, "a'"}});
    F.Labels(20, Times, Italic, {{LineHEnd, -100, -22, "h''"}});
    H.Labels(20, Times, Italic, {{Pt{P[LineHPlanEnd].x, P[LineHEnd].y}, -40, -55, "h'"}});
    F.Labels(20, Times, Italic, {{LineFEnd, -2, 3, "f''"}});
    H.Labels(20, Times, Italic, {{LineFEnd, -15, -24, "f'"}});
    Text14_46Page1();
}

void Idea() { Text14_46Page2(); }

void PointsKL() {
    P[L] = 0.35 * Pt3(P[K]) + 0.65 * Pt3(P[LineAEnd]);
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
    F.Dots(ThinPen(DarkBlue), NoBrush, {L, K});
    H.Dots({L, K});
    F.Labels(20, Times, Italic, {{K, -30, -15, "K''"}, {L, 2, -25, "L''"}});
    H.Labels(20, Times, Italic, {{K, -28, -13, "K'"}, {L, -15, 5, "L'"}});
    Text14_46Page3();
}

void DepthDifference() {
    const Pt corner = {P[K].x, P[L].y};  // the right angle of the triangle of depths
    H.Line(ThinPen(Purple), H.Stored(L), corner);
    H.Line(ThickPen(DarkGreen), H.Stored(K), corner);
    H.Dots(ThinPen(DarkBlue), NoBrush, {L, K});
    H.Labels(20, Symbol, Regular, {{K, -35, 30, "D"}});
    H.Labels(20, Times, Italic, {{K, -20, 30, "y"}});
}

void LengthD() {
    // The radius is the signed depth difference: a negative one acts as its
    // length, and the point of smaller x is the leg's end.
    F.Set(DepthLegEnd, PointAlong({P[L].x, P[L].z}, -1 / FrontSlopeA, P[K].y - P[L].y, SmallerX));
    TrueLengthD = std::hypot(P[DepthLegEnd].x - P[K].x, P[DepthLegEnd].z - P[K].z);
    F.Line(ThickPen(DarkGreen), L, DepthLegEnd);
    F.Line(ThickPen(Red), K, DepthLegEnd);
    F.RightAngleSign(SignOnRoots{F.Stored(L), FrontSlopeA, -1 / FrontSlopeA, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    Select(ColorBrush(White));
    F.Dots(ThinPen(DarkBlue), NoBrush, {L, K});
    F.Labels(20, Times, Italic, {{K, 10, -70, "d"}});
    Text14_46Page4();
}

void PointAOnF() {
    FrontSlopeF = F.Slope(LineFEnd, FPoint);
    PlanSlopeH = (P[LineHEnd].y - P[LineHStart].y) / (P[LineHPlanEnd].x - P[LineHStart].x);
    F.Set(A, PointAlong({P[FPoint].x, P[FPoint].z}, FrontSlopeF, TrueLengthD, LargerX));
    P[A].y = P[FPoint].y;
    H.Set(DOnH, PointAlong({P[LineHStart].x, P[LineHStart].y}, PlanSlopeH, TrueLengthD, LargerX));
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
    F.Dots(ThinPen(DarkBlue), NoBrush, {FPoint, A});
    H.Dots({FPoint, A});
    F.Labels(20, Times, Italic, {{FPoint, -23, -15, "F''"}, {A, -8, -25, "A''"}});
    H.Labels(20, Times, Italic, {{FPoint, -22, -13, "F'"}, {A, 6, 3, "A'"}});
    F.Labels(20, Times, Italic, {{FPoint, 20, -45, "d"}});
}

void PointBOnH() {
    P[B].x = P[DOnH].x - P[LineHStart].x + P[FPoint].x;
    P[B].y = P[DOnH].y - P[LineHStart].y + P[FPoint].y;
    P[B].z = P[FPoint].z;
    LinkStubs(B, 30, 30);
    Select(ThickPen(Red));
    H.Line(FPoint, B);
    F.Line(FPoint, B);
    F.Dots(ThinPen(DarkBlue), NoBrush, {FPoint, B});
    H.Dots({FPoint, B});
    H.Labels(20, Times, Italic, {{FPoint, 20, 83, "d"}});
    F.Labels(20, Times, Italic, {{B, 8, 0, "B''"}});
    H.Labels(20, Times, Italic, {{B, -3, 5, "B'"}});
}

void PointCOnA() {
    P[C].x = P[L].x - P[K].x + P[FPoint].x;
    P[C].y = P[L].y - P[K].y + P[FPoint].y;
    P[C].z = P[L].z - P[K].z + P[FPoint].z;
    Select(ThickPen(Purple));
    H.Line(FPoint, C);
    F.Line(FPoint, C);
    LinkStubs(C, 30, 30);
    H.Dots(ThinPen(DarkBlue), NoBrush, {FPoint, C});
    F.Dots({FPoint, C});
    F.Labels(20, Times, Italic, {{C, 6, 0, "C''"}});
    H.Labels(20, Times, Italic, {{C, -3, 5, "C'"}});
    Text14_46Page5();
}

void TriangleABC() {
    Select(ThickPen(Teal));
    H.Path({A, C, B, A});
    F.Path({A, C, B, A});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C});
    F.Dots({A, B, C});
}

void LinesMN() {
    PlanSlopeAB = H.Slope(A, B);
    FrontSlopeAB = F.Slope(A, B);
    PlanSlopeBC = H.Slope(B, C);
    FrontSlopeBC = F.Slope(B, C);
    const Crossings lineMStartAndEnd = PointsAlong({P[M].x, P[M].y}, PlanSlopeAB, 65);
    H.Set(LineMStart, lineMStartAndEnd.a);
    H.Set(LineMEnd, lineMStartAndEnd.b);
    PointAtX(F, LineMStart, M, FrontSlopeAB, P[LineMStart].x);
    PointAtX(F, LineMEnd, M, FrontSlopeAB, P[LineMEnd].x);
    const Crossings lineNStartAndEnd = PointsAlong({P[M].x, P[M].y}, PlanSlopeBC, 65);
    H.Set(LineNStart, lineNStartAndEnd.a);
    H.Set(LineNEnd, lineNStartAndEnd.b);
    PointAtX(F, LineNStart, M, FrontSlopeBC, P[LineNStart].x);
    PointAtX(F, LineNEnd, M, FrontSlopeBC, P[LineNEnd].x);
    Select(ThickPen(Teal));
    H.Line(LineMStart, LineMEnd);
    H.Line(LineNStart, LineNEnd);
    F.Line(LineMStart, LineMEnd);
    F.Line(LineNStart, LineNEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {M});
    H.Dots({M});
    F.Labels(20, Times, Italic, {{LineNEnd, 2, 0, "n''"}});
    H.Labels(20, Times, Italic, {{LineNEnd, -4, 5, "n'"}});
    F.Labels(20, Times, Italic, {{LineMStart, -35, -15, "m''"}});
    H.Labels(20, Times, Italic, {{LineMStart, 12, -20, "m'"}});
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

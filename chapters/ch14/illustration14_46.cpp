// 14.46: a plane through M equally inclined to the lines a, f and h.  It is
// parallel to the base of a circular cone whose generators are parallel to
// the three lines: from a point F of f the segments FA (along f), FB
// (parallel to h) and FC (parallel to a) of one true length d end in the
// points A, B, C of such a base.  Through M, m || AB and n || BC span the
// plane.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equally_inclined_plane {
PointTable<PointCount> P;
}  // namespace equally_inclined_plane
using namespace equally_inclined_plane;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 290, LeftX = 50, Unit = 2.3;
constexpr Pt3 Ground = {LeftX, GroundY, GroundY};
// In units from the ground point (x right, depth down, height up as -z):
// K, the start of a, and a's end from K; h's start, and its end from there
// (h' ends HPlanShort units left of h''); F on f, and f's end from F.  M
// stands MFromLeft design units right of LeftX, at its depth and height.
constexpr Pt3 KFromGround = {20, 25, -70}, KToAEnd = {60, 55, -30};
constexpr Pt3 HStartFromGround = {50, -20, -75}, HStartToEnd = {90, 100, 0};
constexpr double HPlanShort = 50;
constexpr Pt3 FFromGround = {90, 47, -50}, FToEnd = {60, 0, -50};
constexpr double MFromLeft = 25, MDepth = 90, MHeight = 30;
// L on a: the weights of K and of a's end.
constexpr double LWeightOfK = 0.35, LWeightOfAEnd = 0.65;
constexpr double MNHalfLength = 65;  // m and n drawn this far either side of M

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// The true length d of KL: the hypotenuse from K'' to the depth leg's end.
double TrueLengthD() { return Distance(F, K, DepthLegEnd); }

// --------------------------------------------------------- construction
// Entries `start` and `end` := the ends of the line through M parallel to
// the segment pq, drawn MNHalfLength either side of M in the plan.
void LineThroughM(int start, int end, int p, int q) {
    const Crossings ends = PointsAlong(H.Stored(M), H.Slope(p, q), MNHalfLength);
    H.Set(start, ends.a);
    H.Set(end, ends.b);
    const double frontSlope = F.Slope(p, q);
    F.PointAtX(start, M, frontSlope, P[start].x);
    F.PointAtX(end, M, frontSlope, P[end].x);
}

// Every point from the givens, in the order the steps show them.
void Construct() {
    P[M] = {LeftX + MFromLeft, GroundY + MDepth * Unit, GroundY - MHeight * Unit};
    P[K] = Ground + Unit * KFromGround;
    P[LineAEnd] = P[K] + Unit * KToAEnd;
    P[LineHStart] = Ground + Unit * HStartFromGround;
    P[LineHEnd] = P[LineHStart] + Unit * HStartToEnd;
    P[LineHPlanEnd] = {P[LineHEnd].x - HPlanShort * Unit, P[LineHEnd].y, P[LineHEnd].z};
    P[FPoint] = Ground + Unit * FFromGround;
    P[LineFEnd] = P[FPoint] + Unit * FToEnd;
    // The true length d of a segment KL of a, by the right triangle on
    // K''L'' with the difference of depths (signed: a negative one acts as
    // its length, and the point of smaller x is the leg's end).
    P[L] = LWeightOfK * Pt3(P[K]) + LWeightOfAEnd * Pt3(P[LineAEnd]);
    const double frontSlopeA = F.Slope(K, LineAEnd);
    F.Set(DepthLegEnd, PointAlong(F.Stored(L), -1 / frontSlopeA, P[K].y - P[L].y, SmallerX));
    const double d = TrueLengthD();
    // From F: A at d along f, B at d parallel to h (as D is from h's start),
    // C parallel to a (as L is from K).
    F.Set(A, PointAlong(F.Stored(FPoint), F.Slope(LineFEnd, FPoint), d, LargerX));
    P[A].y = P[FPoint].y;
    H.Set(DOnH, PointAlong(H.Stored(LineHStart), H.Slope(LineHStart, LineHPlanEnd), d, LargerX));
    P[B] = {P[DOnH].x - P[LineHStart].x + P[FPoint].x, P[DOnH].y - P[LineHStart].y + P[FPoint].y, P[FPoint].z};
    P[C] = P[L] - P[K] + P[FPoint];
    // Through M, m ∥ AB and n ∥ BC.
    LineThroughM(LineMStart, LineMEnd, A, B);
    LineThroughM(LineNStart, LineNEnd, B, C);
}


// clang-format off
const SetLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Через  точку  "),
                          WithinBlanks(RunFont::Italic, "M", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  провести  одну")}},
    {440, 30, BlackText, {{RunFont::Body, 0, "из  плоскостей,  равнонаклонённых  к"}}},
    {440, 50, BlackText, {{RunFont::Body, 0, "прямым  "}, WithinBlanks(RunFont::Italic, "a,  f", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "h.", 0, GivenBlue)}},
    {475, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений?"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {475, 100, BlackText, {{RunFont::Body, 0, "Искомая  плоскость  параллельна"}}},
    {460, 120, BlackText, {{RunFont::Body, 0, "основанию  конуса  вращения,  образую-"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "щие  которого  параллельны  прямым."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {460, 165, BlackText, {{RunFont::Body, 0, "1)  На  прямой  "}, WithinBlanks(RunFont::Italic, "a"),
                           WithinBlanks(RunFont::Body, "  берём  отрезок  "), WithinBlanks(RunFont::Italic, "KL")}},
    {460, 185, BlackText, {{RunFont::Body, 0, "и  находим  его  длину  "}, WithinBlanks(RunFont::Italic, "d"),
                           {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {460, 210, BlackText, {{RunFont::Body, 0, "2)  Отложив  на  фронтали  "}, WithinBlanks(RunFont::Italic, "f"),
                           WithinBlanks(RunFont::Body, "  отрезок")}},
    {460, 232, BlackText, {{RunFont::Italic, 0, "FA"}, WithinBlanks(RunFont::Body, "  длины  "),
                           WithinBlanks(RunFont::Italic, "d"), {RunFont::Body, 1, ",  проводим  отрезки"}}},
    {460, 254, BlackText, {{RunFont::Italic, 0, "FB || h,"}, WithinBlanks(RunFont::Italic, "  FC || a "),
                           WithinBlanks(RunFont::Body, "  ("), {RunFont::Italic, 1, "|FB|  =  |FC|  =  d"},
                           {RunFont::Body, 1, ")."}}},
    {465, 275, BlackText, {{RunFont::Body, 0, "Возможны  восемь  вариантов  взаим-"}}},
    {465, 295, BlackText, {{RunFont::Body, 0, "ного  расположения  отрезков."}}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {460, 320, BlackText, {{RunFont::Body, 0, "3)  Соединив  концы  отрезков,  полу-"}}},
    {460, 340, BlackText, {{RunFont::Body, 0, "чим  треугольник  "}, WithinBlanks(RunFont::Italic, "ABC"),
                           {RunFont::Body, 1, ",  плоскость"}}},
    {460, 360, BlackText, {{RunFont::Body, 0, "которого  равнонаклонена  к  прямым."}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {460, 385, BlackText, {{RunFont::Body, 0, "4)  Через  точку  "}, WithinBlanks(RunFont::Italic, "M"),
                           WithinBlanks(RunFont::Body, "  проводим  прямые")}},
    {460, 405, BlackText, {{RunFont::Italic, 0, "m"}, WithinBlanks(RunFont::Body, "  и  "),
                           WithinBlanks(RunFont::Italic, "n"), {RunFont::Body, 1, ",  параллельные  отрезкам"}}},
    {460, 425, BlackText, {{RunFont::Italic, 0, "AB,  BC."}, WithinBlanks(RunFont::Body, "  Плоскость  "),
                           WithinBlanks(RunFont::Symbol, "S (", -2), {RunFont::Italic, 1, "m"},
                           WithinBlanks(RunFont::Symbol, " З ", -2), WithinBlanks(RunFont::Italic, " n"),
                           {RunFont::Symbol, 1, ")", -2}}},
    {460, 445, BlackText, {{RunFont::Body, 0, "равнонаклонена  к  данным  прямым."}}},
    {482, 475, BlackText, {{RunFont::Body, 0, "Всего  существует  четыре  различных"}}},
    {460, 495, BlackText, {{RunFont::Body, 0, "положения  искомой  плоскости."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 97)});
MORLIN_PAGE("14.46", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.46", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.46", Page3Text);

const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.46", Page4Text);

const PageDescription Page5Text = ProblemPage(Page5);
MORLIN_PAGE("14.46", Page5Text);

const PageDescription Page6Text = ProblemPage(Page6);
MORLIN_PAGE("14.46", Page6Text);

// The link-line stubs of point i: down from its frontal projection, up
// from its horizontal one, each of its own length.
void LinkStubs(int i, double down, double up) {
    F.Line(EmeraldPen, F.Stored(i), Pt{P[i].x, P[i].z + down});
    H.Line(EmeraldPen, H.Stored(i), Pt{P[i].x, P[i].y - up});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&F, {M, -30, -15, "M''"}},         {&H, {M, -28, -15, "M'"}},
                                  {&F, {LineAEnd, 7, -15, "a''"}},    {&H, {LineAEnd, -20, -2, "a'"}},
                                  {&F, {LineHEnd, -100, -22, "h''"}}, {&H, {LineHPlanEnd, -40, -55, "h'"}},
                                  {&F, {LineFEnd, -2, 3, "f''"}},     {&H, {LineFEnd, -15, -24, "f'"}}};
const LabelInView PointsKLNames[] = {{&F, {K, -30, -15, "K''"}},
                                     {&F, {L, 2, -25, "L''"}},
                                     {&H, {K, -28, -13, "K'"}},
                                     {&H, {L, -15, 5, "L'"}}};
const LabelInView DepthDifferenceNames[] = {{&H, {K, -35, 30, "D"}}};
const LabelInView DepthDifferenceNames2[] = {{&H, {K, -20, 30, "y"}}};
const LabelInView LengthDNames[] = {{&F, {K, 10, -70, "d"}}};
const LabelInView PointAOnFNames[] = {{&F, {FPoint, -23, -15, "F''"}},
                                      {&F, {A, -8, -25, "A''"}},
                                      {&H, {FPoint, -22, -13, "F'"}},
                                      {&H, {A, 6, 3, "A'"}},
                                      {&F, {FPoint, 20, -45, "d"}}};
const LabelInView PointBOnHNames[] = {{&H, {FPoint, 20, 83, "d"}}, {&F, {B, 8, 0, "B''"}}, {&H, {B, -3, 5, "B'"}}};
const LabelInView PointCOnANames[] = {{&F, {C, 6, 0, "C''"}}, {&H, {C, -3, 5, "C'"}}};
const LabelInView LinesMNNames[] = {{&F, {LineNEnd, 2, 0, "n''"}},
                                    {&H, {LineNEnd, -4, 5, "n'"}},
                                    {&F, {LineMStart, -35, -15, "m''"}},
                                    {&H, {LineMStart, 12, -20, "m'"}}};

void Given() {
    SetCaption("    14.46  Равнонаклонённая  плоскость");
    Construct();
    F.Line(ThickPen(DarkBlue), K, LineAEnd);
    H.Line(ThickPen(DarkBlue), K, LineAEnd);
    F.Line(ThickPen(DarkBlue), LineHStart, LineHEnd);
    H.Line(ThickPen(DarkBlue), LineHStart, LineHPlanEnd);
    F.Line(ThickPen(DarkBlue), FPoint, LineFEnd);
    H.Line(ThickPen(DarkBlue), FPoint, LineFEnd);
    LinkStubs(M, 30, 30);
    F.Dots(ThinPen(DarkBlue), NoBrush, {M});
    H.Dots({M});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_46Page1();
}

void Idea() { Text14_46Page2(); }

void PointsKL() {
    H.Line(ThickPen(White), K, L);
    F.Line(ThickPen(White), K, L);
    H.Line(ThickPen(Purple), K, L);
    F.Line(ThickPen(Purple), K, L);
    H.Line(ThickPen(DarkBlue), LineAEnd, L);
    F.Line(ThickPen(DarkBlue), LineAEnd, L);
    LinkStubs(L, 25, 30);
    LinkStubs(K, 30, 30);
    F.Dots(ThinPen(DarkBlue), NoBrush, {L, K});
    H.Dots({L, K});
    LabelsInViews(20, Times, Italic, PointsKLNames);
    Text14_46Page3();
}

void DepthDifference() {
    const Pt corner = {P[K].x, P[L].y};  // the right angle of the triangle of depths
    H.Line(ThinPen(Purple), H.Stored(L), corner);
    H.Line(ThickPen(DarkGreen), H.Stored(K), corner);
    H.Dots(ThinPen(DarkBlue), NoBrush, {L, K});
    LabelsInViews(20, Symbol, Regular, DepthDifferenceNames);
    LabelsInViews(20, Times, Italic, DepthDifferenceNames2);
}

void LengthD() {
    const double frontSlopeA = F.Slope(K, LineAEnd);
    F.Line(ThickPen(DarkGreen), L, DepthLegEnd);
    F.Line(ThickPen(Red), K, DepthLegEnd);
    F.RightAngleSign(SignOnRoots{F.Stored(L), frontSlopeA, -1 / frontSlopeA, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    Select(ColorBrush(White));
    F.Dots(ThinPen(DarkBlue), NoBrush, {L, K});
    LabelsInViews(20, Times, Italic, LengthDNames);
    Text14_46Page4();
}

void PointAOnF() {
    F.Line(ThickPen(White), FPoint, LineFEnd);
    H.Line(ThickPen(White), FPoint, LineFEnd);
    F.Line(ThickPen(DarkBlue), LineHStart, LineHEnd);  // h'' again, where the white f'' crossed it
    F.Line(ThickPen(DarkBlue), LineFEnd, A);
    H.Line(ThickPen(DarkBlue), LineFEnd, A);
    F.Line(ThickPen(Red), FPoint, A);
    H.Line(ThickPen(Red), FPoint, A);
    LinkStubs(A, 15, 30);
    LinkStubs(FPoint, 30, 30);
    F.Dots(ThinPen(DarkBlue), NoBrush, {FPoint, A});
    H.Dots({FPoint, A});
    LabelsInViews(20, Times, Italic, PointAOnFNames);
}

void PointBOnH() {
    LinkStubs(B, 30, 30);
    H.Line(ThickPen(Red), FPoint, B);
    F.Line(ThickPen(Red), FPoint, B);
    F.Dots(ThinPen(DarkBlue), NoBrush, {FPoint, B});
    H.Dots({FPoint, B});
    LabelsInViews(20, Times, Italic, PointBOnHNames);
}

void PointCOnA() {
    H.Line(ThickPen(Purple), FPoint, C);
    F.Line(ThickPen(Purple), FPoint, C);
    LinkStubs(C, 30, 30);
    H.Dots(ThinPen(DarkBlue), NoBrush, {FPoint, C});
    F.Dots({FPoint, C});
    LabelsInViews(20, Times, Italic, PointCOnANames);
    Text14_46Page5();
}

void TriangleABC() {
    H.Path(ThickPen(Teal), {A, C, B, A});
    F.Path(ThickPen(Teal), {A, C, B, A});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C});
    F.Dots({A, B, C});
}

void LinesMN() {
    H.Line(ThickPen(Teal), LineMStart, LineMEnd);
    H.Line(ThickPen(Teal), LineNStart, LineNEnd);
    F.Line(ThickPen(Teal), LineMStart, LineMEnd);
    F.Line(ThickPen(Teal), LineNStart, LineNEnd);
    F.Dots(ThinPen(DarkBlue), NoBrush, {M});
    H.Dots({M});
    LabelsInViews(20, Times, Italic, LinesMNNames);
    Text14_46Page6();
}

const StepRoutine Steps[] = {Given,     Idea,      PointsKL,  DepthDifference, LengthD,
                             PointAOnF, PointBOnH, PointCOnA, TriangleABC,     LinesMN};

}  // namespace

void Text14_46Page1() { PrintPage(Page1Text); }
void Text14_46Page2() { PrintPage(Page2Text); }
void Text14_46Page3() { PrintPage(Page3Text); }
void Text14_46Page4() { PrintPage(Page4Text); }
void Text14_46Page5() { PrintPage(Page5Text); }
void Text14_46Page6() { PrintPage(Page6Text); }

void Illustration14_46() { RunStep(Steps); }

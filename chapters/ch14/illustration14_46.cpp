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
// L on a: its share of the way from K to a's end.
constexpr double LAlongA = 0.65;
constexpr double MNHalfLength = 65;  // m and n drawn this far either side of M

// The pens beside the chapter's: KL on a and FC parallel to it, the
// segments of the true length d, the link that closes the triangle of
// depths.
constexpr Pen ASegmentPen = ThickPen(Purple), LengthDPen = ThickPen(Red), DepthLinkPen = ThinPen(Purple);

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The true length d of KL: the hypotenuse from K'' to the depth leg's end.
double TrueLengthD() { return Distance(front, K, DepthLegEnd); }

// --------------------------------------------------------- construction
// Entries `start` and `end` := the ends of the line through M parallel to
// the segment pq, drawn MNHalfLength either side of M in the plan.
void LineThroughM(int start, int end, int p, int q) {
    const Crossings ends = PointsAlong(plan.Stored(M), plan.Slope(p, q), MNHalfLength);
    plan.Set(start, ends.a);
    plan.Set(end, ends.b);
    const double frontSlope = front.Slope(p, q);
    front.PointAtX(start, M, frontSlope, P[start].x);
    front.PointAtX(end, M, frontSlope, P[end].x);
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
    P[L] = PointAt(P[K], P[LineAEnd], LAlongA);
    const double frontSlopeA = front.Slope(K, LineAEnd);
    front.Set(DepthLegEnd, PointAlong(front.Stored(L), -1 / frontSlopeA, P[K].y - P[L].y, SmallerX));
    const double d = TrueLengthD();
    // From F: A at d along f, B at d parallel to h (as D is from h's start),
    // C parallel to a (as L is from K).
    front.Set(A, PointAlong(front.Stored(FPoint), front.Slope(LineFEnd, FPoint), d, LargerX));
    P[A].y = P[FPoint].y;
    plan.Set(DOnH, PointAlong(plan.Stored(LineHStart), plan.Slope(LineHStart, LineHPlanEnd), d, LargerX));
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
    front.Line(EmeraldPen, front.Stored(i), Pt{P[i].x, P[i].z + down});
    plan.Line(EmeraldPen, plan.Stored(i), Pt{P[i].x, P[i].y - up});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {M, -30, -15, "M''"}},         {&plan, {M, -28, -15, "M'"}},
                                  {&front, {LineAEnd, 7, -15, "a''"}},    {&plan, {LineAEnd, -20, -2, "a'"}},
                                  {&front, {LineHEnd, -100, -22, "h''"}}, {&plan, {LineHPlanEnd, -40, -55, "h'"}},
                                  {&front, {LineFEnd, -2, 3, "f''"}},     {&plan, {LineFEnd, -15, -24, "f'"}}};
const LabelInView PointsKLNames[] = {{&front, {K, -30, -15, "K''"}},
                                     {&front, {L, 2, -25, "L''"}},
                                     {&plan, {K, -28, -13, "K'"}},
                                     {&plan, {L, -15, 5, "L'"}}};
const LabelInView DepthDifferenceNames[] = {{&plan, {K, -35, 30, "D"}}};
const LabelInView DepthDifferenceNames2[] = {{&plan, {K, -20, 30, "y"}}};
const LabelInView LengthDNames[] = {{&front, {K, 10, -70, "d"}}};
const LabelInView PointAOnFNames[] = {{&front, {FPoint, -23, -15, "F''"}},
                                      {&front, {A, -8, -25, "A''"}},
                                      {&plan, {FPoint, -22, -13, "F'"}},
                                      {&plan, {A, 6, 3, "A'"}},
                                      {&front, {FPoint, 20, -45, "d"}}};
const LabelInView PointBOnHNames[] = {{&plan, {FPoint, 20, 83, "d"}},
                                      {&front, {B, 8, 0, "B''"}},
                                      {&plan, {B, -3, 5, "B'"}}};
const LabelInView PointCOnANames[] = {{&front, {C, 6, 0, "C''"}}, {&plan, {C, -3, 5, "C'"}}};
const LabelInView LinesMNNames[] = {{&front, {LineNEnd, 2, 0, "n''"}},
                                    {&plan, {LineNEnd, -4, 5, "n'"}},
                                    {&front, {LineMStart, -35, -15, "m''"}},
                                    {&plan, {LineMStart, 12, -20, "m'"}}};

void Given() {
    SetCaption("    14.46  Равнонаклонённая  плоскость");
    Construct();
    front.Line(GivenPen, K, LineAEnd);
    plan.Line(GivenPen, K, LineAEnd);
    front.Line(GivenPen, LineHStart, LineHEnd);
    plan.Line(GivenPen, LineHStart, LineHPlanEnd);
    front.Line(GivenPen, FPoint, LineFEnd);
    plan.Line(GivenPen, FPoint, LineFEnd);
    LinkStubs(M, 30, 30);
    front.Dots(DotPen, NoBrush, {M});
    plan.Dots(DotPen, NoBrush, {M});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_46Page1();
}

void Idea() { Text14_46Page2(); }

void PointsKL() {
    plan.Line(ErasePen, K, L);
    front.Line(ErasePen, K, L);
    plan.Line(ASegmentPen, K, L);
    front.Line(ASegmentPen, K, L);
    plan.Line(GivenPen, LineAEnd, L);
    front.Line(GivenPen, LineAEnd, L);
    LinkStubs(L, 25, 30);
    LinkStubs(K, 30, 30);
    front.Dots(DotPen, NoBrush, {L, K});
    plan.Dots(DotPen, NoBrush, {L, K});
    LabelsInViews(20, Times, Italic, PointsKLNames);
    Text14_46Page3();
}

void DepthDifference() {
    const Pt corner = {P[K].x, P[L].y};  // the right angle of the triangle of depths
    plan.Line(DepthLinkPen, plan.Stored(L), corner);
    plan.Line(LegPen, plan.Stored(K), corner);
    plan.Dots(DotPen, NoBrush, {L, K});
    LabelsInViews(20, Symbol, Regular, DepthDifferenceNames);
    LabelsInViews(20, Times, Italic, DepthDifferenceNames2);
}

void LengthD() {
    const double frontSlopeA = front.Slope(K, LineAEnd);
    front.Line(LegPen, L, DepthLegEnd);
    front.Line(LengthDPen, K, DepthLegEnd);
    front.RightAngleSign(
        SignOnRoots{front.Stored(L), frontSlopeA, -1 / frontSlopeA, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    front.Dots(DotPen, ColorBrush(White), {L, K});
    LabelsInViews(20, Times, Italic, LengthDNames);
    Text14_46Page4();
}

void PointAOnF() {
    front.Line(ErasePen, FPoint, LineFEnd);
    plan.Line(ErasePen, FPoint, LineFEnd);
    front.Line(GivenPen, LineHStart, LineHEnd);  // h'' again, where the white f'' crossed it
    front.Line(GivenPen, LineFEnd, A);
    plan.Line(GivenPen, LineFEnd, A);
    front.Line(LengthDPen, FPoint, A);
    plan.Line(LengthDPen, FPoint, A);
    LinkStubs(A, 15, 30);
    LinkStubs(FPoint, 30, 30);
    front.Dots(DotPen, NoBrush, {FPoint, A});
    plan.Dots(DotPen, NoBrush, {FPoint, A});
    LabelsInViews(20, Times, Italic, PointAOnFNames);
}

void PointBOnH() {
    LinkStubs(B, 30, 30);
    plan.Line(LengthDPen, FPoint, B);
    front.Line(LengthDPen, FPoint, B);
    front.Dots(DotPen, NoBrush, {FPoint, B});
    plan.Dots(DotPen, NoBrush, {FPoint, B});
    LabelsInViews(20, Times, Italic, PointBOnHNames);
}

void PointCOnA() {
    plan.Line(ASegmentPen, FPoint, C);
    front.Line(ASegmentPen, FPoint, C);
    LinkStubs(C, 30, 30);
    plan.Dots(DotPen, NoBrush, {FPoint, C});
    front.Dots(DotPen, NoBrush, {FPoint, C});
    LabelsInViews(20, Times, Italic, PointCOnANames);
    Text14_46Page5();
}

void TriangleABC() {
    plan.Path(SoughtPen, {A, C, B, A});
    front.Path(SoughtPen, {A, C, B, A});
    plan.Dots(DotPen, NoBrush, {A, B, C});
    front.Dots(DotPen, NoBrush, {A, B, C});
}

void LinesMN() {
    plan.Line(SoughtPen, LineMStart, LineMEnd);
    plan.Line(SoughtPen, LineNStart, LineNEnd);
    front.Line(SoughtPen, LineMStart, LineMEnd);
    front.Line(SoughtPen, LineNStart, LineNEnd);
    front.Dots(DotPen, NoBrush, {M});
    plan.Dots(DotPen, NoBrush, {M});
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

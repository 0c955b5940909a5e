// Illustration 4.23: on a line m, the point M equidistant from the sides of
// an angle BAC.  That locus is the plane through the bisector b of the angle
// perpendicular to the angle's plane: (1) b through the midpoint L of BK,
// where |AK| = |AB| is laid off on AC by true lengths; (2) the perpendicular
// a through A from a horizontal h and a frontal f; (3) the plane (b, a) cut
// with the horizontally projecting plane through m gives 3 and 4, and 3''4''
// crosses m'' at M''.
#include <cmath>

#include <span>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.
// The feet of a on f'' (FootOnFrontal, in the front) and on h'
// (FootOnHorizontal, in the plan) are two points, each of one view.
enum : int {
    B,
    A,
    C,
    M1,
    M2,
    DepthLegEndAtB,
    DepthLegEndAtC,
    TrueACLabelPoint,
    BOnTrueAC,
    K,
    L,
    TildeOnBL,
    TildeOnLC,
    BisectorPlanEnd,
    BisectorFrontEnd,
    P1,
    H,
    P2,
    F,
    LineAFrontEnd,
    FootOnFrontal,
    LineAPlanEnd,
    FootOnHorizontal,
    P3,
    P4,
    M,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr Brush TriangleBrush = BoxFrontBrush;
// The pens by role: the given angle and m; the lines of the locus (the
// bisector b, the perpendicular a, the plane's line A3); the depth legs
// and the lines that carry a length (1-K, 3-4); the true lengths of AB and
// AC; the horizontal h and frontal f through B; the dots.
constexpr Pen GivenPen = ThickPen(DarkBlue), LocusPen = ThickPen(Red), LegPen = ThickPen(Magenta);
constexpr Pen TrueABPen = ThickPen(Olive), TrueACPen = ThickPen(Teal), LevelLinePen = ThinPen(DarkBlue);
constexpr Pen PointPen = ThinPen(DarkBlue);

// ------------------------------------------------------------------ givens
// The axis; the angle's corners B, A, C and the ends of m, each by its x and
// its distances above and below the axis.
constexpr double AxisY = 330;
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{B, 85, 145, 100},
                                {A, 235, 180, 40},
                                {C, 330, 25, 160},
                                {M1, 20, 230, 155},
                                {M2, 350, 255, 200}};
// The depth legs are measured this far left of B' and right of C'; the
// label of |AC| hangs from this share of the hypotenuse; the bisector, the
// horizontal, the frontal and the perpendicular a run these lengths.
constexpr double DepthLegLeftOfB = 35, DepthLegRightOfC = 30, TrueACLabelShare = 0.88;
// The marks of equal lengths across the middles of the depth legs: one
// stroke for AB's (on its leg in the front and in the plan), two for AC's.
constexpr TickStroke ABMarkInFront[] = {{-7, 0, 7, 0}}, ABMarkInPlan[] = {{-7, -2, 7, 2}};
constexpr TickStroke ACMarkInFront[] = {{-4, -5, 10, 1}, {-10, -1, 4, 5}};
constexpr TickStroke ACMarkInPlan[] = {{-7, -5, 7, -1}, {-7, 1, 7, 5}};
// The leader of |AC| from its point: its bend and its end.
constexpr Pt ACLeaderBend = {-50, -100}, ACLeaderEnd = {-2, -100};
constexpr double BisectorPlanLength = 200, BisectorFrontLength = 190;
constexpr double HorizontalPastOne = 80, FrontalPastTwo = 90;
constexpr double PerpendicularFrontLength = 170, PerpendicularPlanLength = 185;

// The slopes of A''C'' and A'C', of the horizontal h' (B'1') and the
// frontal f'' (B''2''), of m' and m''.
double SlopeACFront() { return front.Slope(A, C); }
double SlopeACPlan() { return plan.Slope(A, C); }
double SlopeH() { return plan.Slope(B, P1); }
double SlopeF() { return front.Slope(B, P2); }
double SlopeMPlan() { return plan.Slope(M1, M2); }
double SlopeMFront() { return front.Slope(M1, M2); }

// -------------------------------------------------------------- construction
// (1) |AB| from the depth difference of A and B on A''B'', |AC| likewise;
// |AB| laid off on the true |AC| gives K'' square to A''C'', the midpoint L
// of BK gives the bisector b = AL.  (2) The horizontal h through B (1 on
// AC) and the frontal f through B (2 on AC); the perpendicular a from A
// square to h' and f''.  (3) 3 where a' crosses m', on a; 4 where b'
// crosses m', on b; M'' where 3''4'' crosses m''.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};

    const double slopeABFront = front.Slope(B, A);
    front.Set(DepthLegEndAtB, PointsAlong(front.Stored(B), -1 / slopeABFront, P[B].y - P[A].y).a);
    const double trueLengthAB = Distance(front, DepthLegEndAtB, A);
    front.Set(DepthLegEndAtC, PointsAlong(front.Stored(C), -1 / SlopeACFront(), P[C].y - P[A].y).b);
    front.PointAt(TrueACLabelPoint, A, DepthLegEndAtC, TrueACLabelShare);
    front.Set(BOnTrueAC, PointsAlong(front.Stored(A), front.Slope(A, DepthLegEndAtC), trueLengthAB).b);
    front.Set(K, Meet(front.Stored(BOnTrueAC), -1 / SlopeACFront(), front.Stored(A), SlopeACFront()));
    plan.PointAtX(K, A, SlopeACPlan(), P[K].x);
    front.Midpoint(L, B, K);
    plan.Midpoint(L, B, K);
    front.Midpoint(TildeOnBL, B, L);
    front.Midpoint(TildeOnLC, L, C);
    plan.Set(BisectorPlanEnd, PointsAlong(plan.Stored(A), plan.Slope(A, L), BisectorPlanLength).a);
    front.Set(BisectorFrontEnd, PointsAlong(front.Stored(A), front.Slope(A, L), BisectorFrontLength).a);

    front.Set(P1, PointAtY(front.Stored(A), SlopeACFront(), P[B].z));
    plan.PointAtX(P1, A, SlopeACPlan(), P[P1].x);
    P[H].x = P[P1].x + HorizontalPastOne;
    P[H].z = P[B].z;
    plan.PointAtX(H, B, SlopeH(), P[H].x);
    plan.Set(P2, PointAtY(plan.Stored(A), SlopeACPlan(), P[B].y));
    front.PointAtX(P2, A, SlopeACFront(), P[P2].x);
    P[F].x = P[P2].x + FrontalPastTwo;
    P[F].y = P[B].y;
    front.PointAtX(F, B, SlopeF(), P[F].x);
    front.Set(LineAFrontEnd, PointsAlong(front.Stored(A), -1 / SlopeF(), PerpendicularFrontLength).a);
    front.Set(FootOnFrontal, Meet(front.Stored(A), -1 / SlopeF(), front.Stored(B), SlopeF()));
    plan.Set(LineAPlanEnd, PointsAlong(plan.Stored(A), -1 / SlopeH(), PerpendicularPlanLength).b);
    plan.Set(FootOnHorizontal, Meet(plan.Stored(A), -1 / SlopeH(), plan.Stored(B), SlopeH()));

    plan.Set(P3, Meet(plan.Stored(A), -1 / SlopeH(), plan.Stored(M1), SlopeMPlan()));
    front.PointAtX(P3, A, -1 / SlopeF(), P[P3].x);
    plan.Set(P4, Meet(plan.Stored(A), plan.Slope(A, BisectorPlanEnd), plan.Stored(M1), SlopeMPlan()));
    front.PointAtX(P4, A, front.Slope(A, BisectorFrontEnd), P[P4].x);
    front.Set(M, Meet(front.Stored(M1), SlopeMFront(), front.Stored(P3), front.Slope(P4, P3)));
    plan.PointAtX(M, M1, SlopeMPlan(), P[M].x);
}

// ------------------------------------------------------------------- steps

// The names of the constructed points in each view, in the order the steps
// set them: K and L as each is found, and once more, a size larger and K''
// and L'' closer in, on the drawing of the bisector alone; the points 1-4
// by their numbers; the perpendicular a and the answer M.
constexpr double SmallNameHeight = 20, NameHeight = 21, NumberHeight = 16;
constexpr TableLabel NameOfKInFront[] = {{K, -2, -24, "K''"}};
constexpr TableLabel NameOfKInPlan[] = {{K, 5, -20, "K'"}};
constexpr TableLabel NameOfLInFront[] = {{L, 4, 7, "L''"}};
constexpr TableLabel NameOfLInPlan[] = {{L, 0, 5, "L'"}};
constexpr LabelInView NamesOfKLWithBisector[] = {{&plan, NameOfKInPlan[0]},
                                                 {&front, {K, 0, -24, "K''"}},
                                                 {&front, {L, -4, 7, "L''"}},
                                                 {&plan, NameOfLInPlan[0]}};
constexpr LabelInView NumbersOf1[] = {{&front, {P1, 4, -19, "1''"}}, {&plan, {P1, 4, -20, "1'"}}};
constexpr LabelInView NumbersOf2[] = {{&front, {P2, 4, -18, "2''"}}, {&plan, {P2, 4, -18, "2'"}}};
constexpr TableLabel NumbersOf34InPlan[] = {{P3, 5, -18, "3'"}, {P4, -16, -19, "4'"}};
constexpr TableLabel NumbersOf34InFront[] = {{P3, 8, -10, "3''"}, {P4, 8, -8, "4''"}};
constexpr TableLabel NameOfAInFront[] = {{LineAFrontEnd, 8, -15, "a''"}};
constexpr TableLabel NameOfAInPlan[] = {{LineAPlanEnd, 8, -15, "a'"}};
constexpr TableLabel NameOfMInFront[] = {{M, -28, -21, "M''"}};
constexpr TableLabel NameOfMInPlan[] = {{M, -15, 4, "M'"}};

// The angle and the line m with their markers.
void GivenTriangleAndM() {
    plan.Path(GivenPen, {B, A, C});
    front.Path(GivenPen, {B, A, C});
    front.Line(GivenPen, M1, M2);
    plan.Line(GivenPen, M1, M2);
    front.Dots(PointPen, ColorBrush(White), {B, A, C});
    plan.Dots(PointPen, ColorBrush(White), {B, A, C});
}

// The labels of the given data; the label of A'' stands aDx right of it.
void LabelsOfMAndABC(double aDx) {
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{M1, 10, -24, "m''"}});
    plan.Labels(21, Times, Italic, {{M1, 10, 8, "m'"}});
    front.Labels(21, Times, Italic, {{B, -14, 5, "B''"}, {A, aDx, -22, "A''"}, {C, 0, 2, "C''"}});
    plan.Labels(21, Times, Italic, {{B, -11, 4, "B'"}, {A, -15, -22, "A'"}, {C, 0, 4, "C'"}});
}

// The names of the bisector, each beside the end of its other view's line.
void BisectorLabels(double h) {
    front.Labels(h, Times, Italic,
                 {{Pt{P[BisectorPlanEnd].x - 16, P[BisectorFrontEnd].z}, 0, -20, "b''"},
                  {Pt{P[BisectorFrontEnd].x - 23, P[BisectorPlanEnd].y}, 0, -12, "b'"}});
}

// The marks of the equal halves BL and LC, turned along the base.
void Tildes() {
    front.TurnedLabel(30, Times, Italic, 32.0, TildeOnBL, -15, -14, "~");
    front.TurnedLabel(30, Times, Italic, 32.0, TildeOnLC, -30, -34, "~");
}

// The isosceles triangle BAK in both views.
void FillTriangles() {
    Select(GivenPen);
    Select(TriangleBrush);
    front.Polygon({B, A, K});
    plan.Polygon({B, A, K});
}

// The drawing area cleared to design x w and the axis drawn again to axisEnd.
void ClearWithAxis(double w, double axisEnd) {
    ClearUpToPage(w, 0);
    plan.ProjectionAxis(AxisY, axisEnd);
}

const TextLine Page1Lines[] = {
    {445, 43, "равноудалённую от сторон угла ABC."},
};

const TextLine Page2Lines[] = {
    {441, 90, "равноудалённых от сторон угла, – плос-"},
    {441, 110, "кость, проходящая через биссектрису"},
    {441, 130, "угла перпендикулярно плоскости угла."},
    {450, 150, "Пересечение этой биссекторной плос-"},
};

const TextLine Page3Lines[] = {
    {479, 200, "На сторонах угла откладываем один"},
    {478, 220, "и тот же отрезок |AB|. В полученном"},
    {478, 240, "равнобедренном треугольнике ABK"},
    {478, 260, "биссектриса проходит через середину"},
    {478, 280, "основания BK."},
};

const TextLine Page4Lines[] = {
    {480, 310, "В плоскости угла проводим фронталь"},
    {478, 330, "и горизонталь и по ним строим пер-"},
    {478, 350, "пендикуляр к плоскости угла:"},
};

const TextLine Page5Lines[] = {
    {475, 400, "Находим точку пересечения"},
};

// The names set into the lines, each after the ink of the run before: a
// name a word space after a word, a bracket touching what it encloses.
// In the Symbol face "S" is Σ.
constexpr SetFont Name = SetFont(FixedHeight(25), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {510, 20, BlackText, {{RunFont::Body, 0, "На прямой"}, {Name, 5, "m", -2}, {RunFont::Body, 5, "найти точку,"}}},
};
const SetLine Page2SetLines[] = {
    {435, 70, BlackText, {{SetFont(PageBody, Times, Regular), 0, "Решение:", 0, HeadingBlue},
                          {SetFont(FixedHeight(21.5), Times, Regular), 5, "Геометрическое место точек,"}}},
    {441, 170, BlackText, {{SetFont(FixedHeight(21.5), Times, Regular), 0, "кости с прямой"}, {Name, 5, "m", -2},
                           {SetFont(FixedHeight(21.5), Times, Regular), 5, "даёт искомую точку."}}},
};
const SetLine Page5SetLines[] = {
    {477, 420, BlackText, {{SetFont(PageBody, Times, Regular), 0, "плоскости"},
                           {SetFont(FixedHeight(25), Symbol, Regular), 5, "S", -3},
                           {SetFont(PageBody, Times, Regular), 2, "("}, {Name, 1, "b, a", -2},
                           {SetFont(PageBody, Times, Regular), 1, ")"},
                           {SetFont(PageBody, Times, Regular), 5, "с  прямой"}, {Name, 5, "m.", -2}}},
};
// The plane through A perpendicular to the angle's plane, A ∈ α(a'' ⊥ f'',
// a' ⊥ h'): each sign a word space from the names beside it, the bracket
// touching the plane's name and what it encloses, the full stop at the
// bracket.  In the Symbol face "О" is ∈ and "^" is ⊥.  In the page's
// colour: black, or grey when the step is shown again.
constexpr SetFont FormulaSign = SetFont(FixedHeight(25), Symbol, Regular);
const SetLine Page4Formula[] = {
    {478, 375, PageColour, {{RunFont::Body, 0, "A"}, {FormulaSign, 5, "О", -3}, {Name, 5, "a", -2},
                            {RunFont::Body, 1, "("}, {Name, 1, "a''", -2}, {FormulaSign, 5, "^", -3},
                            {Name, 5, "f'',  a'", -2}, {FormulaSign, 5, "^", -3}, {Name, 5, "h'", -2},
                            {RunFont::Body, 1, ")."}}},
};
// clang-format on
const TextLine Page3Number[] = {{455, 200, "1)"}};
const TextLine Page4Number[] = {{455, 310, "2)"}};
const TextLine Page5Number[] = {{455, 400, "3)"}};
// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
// A step already done is shown again in grey.
const TextLine Page1Heading[] = {{445, 20, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page1Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = HeadingBlue,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.23", Page1);

const PageBlock Page2Text[] = {
    {FixedHeight(21.5), BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.23", Page2);

const PageBlock Page3Text[] = {
    {PageBody, BlackText, Page3Lines},
};
const PageDescription Page3 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page3Number,
                               .blocks = Page3Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page3);

const PageBlock Page3GreyText[] = {
    {PageBody, SilverText, Page3Lines},
};
const PageDescription Page3Grey = {.height = PageBody,
                                   .colour = HeadingBlue,
                                   .lines = Page3Number,
                                   .blocks = Page3GreyText,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("4.23", Page3Grey);

// The item's number in blue, then the text in the page's colour.
const PageBlock Page4Text[] = {
    {PageBody, HeadingBlue, Page4Number},
    {PageBody, BlackText, Page4Lines},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = Page4Text,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page4Formula};
MORLIN_PAGE("4.23", Page4);

const PageBlock Page4GreyText[] = {
    {PageBody, HeadingBlue, Page4Number},
    {PageBody, SilverText, Page4Lines},
};
const PageDescription Page4Grey = {.height = PageBody,
                                   .colour = SilverText,
                                   .lines = {},
                                   .blocks = Page4GreyText,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .setLines = Page4Formula};
MORLIN_PAGE("4.23", Page4Grey);

const PageBlock Page5Text[] = {
    {PageBody, BlackText, Page5Lines},
};
const PageDescription Page5 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page5Number,
                               .blocks = Page5Text,
                               .setsTextFontHeight = true,
                               .setLines = Page5SetLines};
MORLIN_PAGE("4.23", Page5);

}  // namespace

void Text4_23Page1() { PrintPage(Page1); }

void Text4_23Page2() {
    // The solution's text is a little larger than the heading.
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(FixedHeight(21.5).Height());
}

void Text4_23Page3(int variant) { PrintPage(variant == 0 ? Page3 : Page3Grey); }

void Text4_23Page4(int variant) { PrintPage(variant == 0 ? Page4 : Page4Grey); }

void Text4_23Page5() { PrintPage(Page5); }

namespace {

void Given() {
    SetCaption("   4.23   Равноудаленная  от  сторон  угла  точка  на  прямой");
    Construct();
    plan.ProjectionAxis(AxisY, 390);
    GivenTriangleAndM();
    LabelsOfMAndABC(10);
    Text4_23Page1();
}

void DepthDifferenceOfAB() {
    const double legBX = P[B].x - DepthLegLeftOfB;
    plan.Line(LinkPen, plan.Stored(B), Pt{legBX, P[B].y});
    plan.Line(LinkPen, plan.Stored(A), Pt{legBX, P[A].y});
    plan.Line(LegPen, Pt{legBX, P[A].y}, Pt{legBX, P[B].y});
    plan.Dots(PointPen, ColorBrush(White), {B});
    plan.Dots(PointPen, ColorBrush(White), {A});
    Text4_23Page3(0);
}

// The strokes of a mark of equal lengths about a free point of a view, in
// thin black.
void EqualMarks(const View& view, Pt at, std::span<const TickStroke> strokes) {
    for (const TickStroke& t : strokes) view.Line(ThinPen(Black), at + Pt{t.dx1, t.dy1}, at + Pt{t.dx2, t.dy2});
}

const LabelInView TrueLengthOfABNames[] = {{&front, {DepthLegEndAtB, 50, -15, "|AB|"}}};

void TrueLengthOfAB() {
    const double slopeABFront = front.Slope(B, A);
    front.Line(LegPen, B, DepthLegEndAtB);
    Select(ColorBrush(Black));
    EqualMarks(front, Midpoint(front.Stored(B), front.Stored(DepthLegEndAtB)), ABMarkInFront);
    EqualMarks(plan, {P[B].x - DepthLegLeftOfB, Mid(P[B].y, P[A].y)}, ABMarkInPlan);
    front.RightAngleSign(CornersAlong(front.Stored(B), {-1 / slopeABFront, -1}, {slopeABFront, 1}, 13, {.dotDx = 1}),
                         2);
    front.Line(TrueABPen, A, DepthLegEndAtB);
    front.Dots(PointPen, ColorBrush(White), {B});
    front.Dots(PointPen, ColorBrush(White), {A});
    LabelsInViews(20, Times, Italic, TrueLengthOfABNames);
}

void DepthDifferenceOfAC() {
    const double legCX = P[C].x + DepthLegRightOfC;
    plan.Line(LinkPen, plan.Stored(C), Pt{legCX, P[C].y});
    plan.Line(LinkPen, plan.Stored(A), Pt{legCX, P[A].y});
    plan.Line(LegPen, Pt{legCX, P[A].y}, Pt{legCX, P[C].y});
    plan.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {C});
}

const LabelInView TrueLengthOfACNames[] = {{&front, {TrueACLabelPoint, -47, -122, "|AC|"}}};

void TrueLengthOfAC() {
    const double slopeACFront = SlopeACFront();
    front.Line(LegPen, C, DepthLegEndAtC);
    front.Line(TrueACPen, A, DepthLegEndAtC);
    Select(ColorBrush(Black));
    EqualMarks(front, Midpoint(front.Stored(C), front.Stored(DepthLegEndAtC)), ACMarkInFront);
    EqualMarks(plan, {P[C].x + DepthLegRightOfC, Mid(P[C].y, P[A].y)}, ACMarkInPlan);
    front.RightAngleSign(CornersAlong(front.Stored(C), {-1 / slopeACFront, 1}, {slopeACFront, -1}, 13, {.dotDx = 1}),
                         2);
    const Pt labelPoint = front.Stored(TrueACLabelPoint);
    front.Path(ThinPen(Black), {labelPoint, labelPoint + ACLeaderBend, labelPoint + ACLeaderEnd});
    front.Dots(PointPen, ColorBrush(White), {A});
    front.Dots(PointPen, ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, TrueLengthOfACNames);
}

const LabelInView ABLaidOffOnACNames[] = {{&front, {BOnTrueAC, -80, -63, "|AB|"}}};

void ABLaidOffOnAC() {
    front.Line(TrueABPen, A, BOnTrueAC);
    front.Dots(PointPen, ColorBrush(White), {A});
    LabelsInViews(20, Times, Italic, ABLaidOffOnACNames);
}

void PointKOnFrontal() {
    front.Line(LegPen, BOnTrueAC, K);
    front.Dots(PointPen, ColorBrush(White), {K});
    SelectTextColour(BlackText);
    front.Labels(SmallNameHeight, Times, Italic, NameOfKInFront);
}

void PointKOnPlan() {
    TwoViewLink(LinkPen, front, plan, K);
    front.Dots(PointPen, ColorBrush(White), {K});
    plan.Dots(PointPen, ColorBrush(White), {K});
    plan.Labels(SmallNameHeight, Times, Italic, NameOfKInPlan);
}

void IsoscelesTriangleABK() {
    FillTriangles();
    front.Dots(PointPen, ColorBrush(White), {K, B, A});
    plan.Dots(PointPen, ColorBrush(White), {K, B, A});
}

void MidpointLOnFrontal() {
    front.Dots(PointPen, ColorBrush(White), {L});
    front.Labels(SmallNameHeight, Times, Italic, NameOfLInFront);
    Tildes();
}

void MidpointLOnPlan() {
    TwoViewLink(LinkPen, front, plan, L);
    plan.Dots(PointPen, ColorBrush(White), {L});
    front.Dots(PointPen, ColorBrush(White), {L});
    plan.Labels(SmallNameHeight, Times, Italic, NameOfLInPlan);
}

void Bisector() {
    plan.Line(LocusPen, A, BisectorPlanEnd);
    front.Line(LocusPen, A, BisectorFrontEnd);
    plan.Dots(PointPen, ColorBrush(White), {L, A});
    front.Dots(PointPen, ColorBrush(White), {L, A});
    BisectorLabels(20);
}

void BisectorAlone() {
    ClearWithAxis(440, 390);
    FillTriangles();
    front.Line(GivenPen, K, C);
    plan.Line(GivenPen, K, C);
    front.Line(GivenPen, M1, M2);
    plan.Line(GivenPen, M1, M2);
    plan.Line(LocusPen, A, BisectorPlanEnd);
    front.Line(LocusPen, A, BisectorFrontEnd);
    front.Dots(PointPen, ColorBrush(White), {B, A, C});
    plan.Dots(PointPen, ColorBrush(White), {B, A, C, K});
    front.Dots(PointPen, ColorBrush(White), {K});
    plan.Dots(PointPen, ColorBrush(White), {L});
    front.Dots(PointPen, ColorBrush(White), {L});
    LabelsOfMAndABC(10);
    BisectorLabels(21);
    LabelsInViews(NameHeight, Times, Italic, NamesOfKLWithBisector);
    Tildes();
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page3(1);
    Text4_23Page4(0);
}

const LabelInView HorizontalThroughBNames[] = {{&plan, {H, -5, 4, "h'"}}};

void HorizontalThroughB() {
    TwoViewLink(LinkPen, front, plan, P1);
    front.Line(LevelLinePen, B, H);
    plan.Line(LevelLinePen, B, H);
    front.Dots(PointPen, ColorBrush(White), {P1, B});
    plan.Dots(PointPen, ColorBrush(White), {P1, B});
    LabelsInViews(NumberHeight, Times, Regular, NumbersOf1);
    front.Labels(20, Times, Italic, {{Pt{P[H].x - 10, P[B].z}, 0, -22, "h''"}});
    LabelsInViews(20, Times, Italic, HorizontalThroughBNames);
}

const LabelInView FrontalThroughBNames[] = {{&front, {F, -10, 3, "f''"}}};

void FrontalThroughB() {
    TwoViewLink(LinkPen, front, plan, P2);
    plan.Line(LevelLinePen, B, F);
    front.Line(LevelLinePen, B, F);
    front.Dots(PointPen, ColorBrush(White), {P2, B});
    plan.Dots(PointPen, ColorBrush(White), {P2, B});
    LabelsInViews(NumberHeight, Times, Regular, NumbersOf2);
    plan.Labels(20, Times, Italic, {{Pt{P[F].x - 10, P[B].y}, 0, 4, "f'"}});
    LabelsInViews(20, Times, Italic, FrontalThroughBNames);
}

void PerpendicularOnFrontal() {
    const double slopeF = SlopeF();
    front.RightAngleSign(CornersAlong(front.Stored(FootOnFrontal), {-1 / slopeF, 1}, {slopeF, 1}, 13, {.dotDx = 1}), 2);
    front.Line(LocusPen, A, LineAFrontEnd);
    front.Dots(PointPen, ColorBrush(White), {A});
    front.Labels(NameHeight, Times, Italic, NameOfAInFront);
}

void PerpendicularOnPlan() {
    const double slopeH = SlopeH();
    plan.Line(LocusPen, A, LineAPlanEnd);
    plan.RightAngleSign(
        CornersAlong(plan.Stored(FootOnHorizontal), {-1 / slopeH, 1}, {slopeH, -1}, 13, {.dotDx = 1, .dotDy = 1}), 2);
    plan.Dots(PointPen, ColorBrush(White), {A});
    plan.Labels(NameHeight, Times, Italic, NameOfAInPlan);
}

void PlaneOfBisectorAndPerpendicular() {
    ClearWithAxis(450, 390);
    front.Line(LocusPen, A, LineAFrontEnd);
    plan.Line(LocusPen, A, LineAPlanEnd);
    plan.Line(LocusPen, A, BisectorPlanEnd);
    front.Line(LocusPen, A, BisectorFrontEnd);
    GivenTriangleAndM();
    plan.Labels(NameHeight, Times, Italic, NameOfAInPlan);
    front.Labels(NameHeight, Times, Italic, NameOfAInFront);
    LabelsOfMAndABC(8);
    BisectorLabels(21);
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page4(1);
    Text4_23Page5();
}

void PointsThreeFourOnPlan() {
    plan.Dots(PointPen, ColorBrush(White), {P3, P4});
    plan.Labels(NumberHeight, Times, Regular, NumbersOf34InPlan);
}

void PointsThreeFourOnFrontal() {
    TwoViewLink(LinkPen, front, plan, P3);
    TwoViewLink(LinkPen, front, plan, P4);
    front.Line(LocusPen, A, P3);
    front.Dots(PointPen, ColorBrush(White), {P3, P4, A});
    front.Labels(NumberHeight, Times, Regular, NumbersOf34InFront);
}

void PointMOnFrontal() {
    front.Line(LegPen, P4, P3);
    front.Dots(PointPen, ColorBrush(White), {M});
    front.Labels(SmallNameHeight, Times, Italic, NameOfMInFront);
}

void PointMOnPlan() {
    TwoViewLink(LinkPen, front, plan, M);
    plan.Dots(PointPen, ColorBrush(White), {M});
    front.Dots(PointPen, ColorBrush(White), {M});
    plan.Labels(SmallNameHeight, Times, Italic, NameOfMInPlan);
}

void FinishedDrawing() {
    ClearWithAxis(450, 400);
    GivenTriangleAndM();
    plan.Dot(M, Red);
    front.Dot(M, Red);
    front.Labels(SmallNameHeight, Times, Italic, NameOfMInFront);
    plan.Labels(SmallNameHeight, Times, Italic, NameOfMInPlan);
    LabelsOfMAndABC(8);
    Text4_23Page1();
    Text4_23Page2();
    Text4_23Page3(0);
    Text4_23Page4(0);
}

// clang-format off
const StepRoutine Steps[] = {Given, Text4_23Page2, DepthDifferenceOfAB, TrueLengthOfAB, DepthDifferenceOfAC, TrueLengthOfAC, ABLaidOffOnAC, PointKOnFrontal, PointKOnPlan, IsoscelesTriangleABK,
                              MidpointLOnFrontal, MidpointLOnPlan, Bisector, BisectorAlone, HorizontalThroughB, FrontalThroughB, PerpendicularOnFrontal, PerpendicularOnPlan, PlaneOfBisectorAndPerpendicular, PointsThreeFourOnPlan,
                              PointsThreeFourOnFrontal, PointMOnFrontal, PointMOnPlan, FinishedDrawing};
// clang-format on

}  // namespace

void Illustration4_23() { RunStep(Steps); }

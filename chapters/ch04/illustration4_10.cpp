// Illustration 4.10: the inclinations of the plane of a triangle ABC to the
// horizontal plane (alpha, the steps from HorizontalOfABC to AngleAlpha, by
// the line of greatest slope MN perpendicular to a horizontal h) and to the
// frontal plane (beta, the steps from FrontalOfABC to AngleBeta, by the
// line LK perpendicular to a frontal f), each by the right-triangle method.
// AlphaAlone redraws the first result on a cleared drawing, BothAngles the
// whole final picture with its three pages.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The axis, drawn to AxisRight, and to the page's edge PageLeft when a
// result is drawn again; the triangle ABC, each vertex by its x and its
// depth below and height above the axis.  h is drawn to HEndBeforeC left of
// C, f to FEndPastC right of it; M lies MOnAC of the way from A to C, L
// LOnAC.  The height difference of MN is measured on a link
// MeasureZPastC right of C in the front, the depth difference of LK on one
// MeasureYPastC right of C in the plan, its tick DepthTickOnLeg of the way
// from L's level to K's.
constexpr double AxisY = 252, AxisRight = 410, PageLeft = 400;
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenA = {60, 230, 175}, GivenB = {240, 35, 230}, GivenC = {330, 285, 35};
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
constexpr double HEndBeforeC = 25, FEndPastC = 20, MOnAC = 0.4, LOnAC = 0.57;
constexpr double MeasureZPastC = 10, MeasureYPastC = 30, DepthTickOnLeg = 0.65;
// The marks: the arcs of α at N and β at L; the triangle signs of the
// differences (their left base corners) and their letters, from the
// measured leg's first end; the ticks of equal legs, about the measured
// leg's point or the leg's middle; the signs and letters of the final
// picture, from the legs' ends.
constexpr double AlphaArc = 37, BetaArc = 27, TriangleSide = 10;
constexpr Pt ZSignFromM = {9, -35}, ZLetterFromM = {25, -50}, YSignFromL = {9, -80}, YLetterFromL = {25, -95};
constexpr TickStroke ZTickOnMeasure = {-7, -48, 7, -52}, ZTickOnLeg = {-7, -3, 7, 3};
constexpr TickStroke YTickOnMeasure = {-7, -2, 7, 2}, YTickOnLeg = {-7, 3, 7, -3};
constexpr Pt ZSignFromLegEnd = {-42, 38}, ZLetterFromLegEnd = {-29, 23}, YSignFromLegEnd = {-100, -45};

// The drawing's points in space: (x, y) in the plan, (x, z) in the frontal
// view.  The triangle ABC; 1 and 2, where the horizontal h and the frontal
// f through A cross BC; the ends of h and f; the line of greatest slope MN
// (to the horizontal plane) and LK (to the frontal plane); the points where
// their coordinate differences are measured (MN's in the front, LK's in the
// plan); the ends and middles of the right triangles' legs, on the plan
// for MN and on the frontal view for LK, and the tick on LK's measured
// difference.
enum : int {
    A,
    B,
    C,
    One,
    Two,
    HEnd,
    FEnd,
    M,
    N,
    L,
    K,
    MeasureM,
    MeasureN,
    MeasureL,
    MeasureK,
    HeightLegEnd,
    HeightLegMiddle,
    DepthLegEnd,
    DepthLegMiddle,
    DepthTick,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

double SlopeBCFront() { return front.Slope(B, C); }
// The slopes of h on the plan and of f on the frontal view.
double SlopeH() { return plan.Slope(A, One); }
double SlopeF() { return front.Slope(A, Two); }

// -------------------------------------------------------------- construction
// α: the horizontal h through A (1 on BC at A's height); MN in the plane,
// M' on A'C', N' on A'B' with M'N' perpendicular to h'; the height
// difference of M and N set off from M' along h' as the leg of the right
// triangle on M'N'.  β: the frontal f through A (2 on BC at A's depth); LK,
// L'' on A''C'', K'' on B''C'' with L''K'' perpendicular to f''; the depth
// difference set off from K'' along f''.
void Construct() {
    P[A] = InViews(GivenA);
    P[B] = InViews(GivenB);
    P[C] = InViews(GivenC);

    P[One] = PointAtZ(P[B], P[C], P[A].z);
    P[HEnd] = PointAtX(P[A], P[One], P[C].x - HEndBeforeC);
    P[M] = PointAt(P[A], P[C], MOnAC);
    plan.Set(N, Meet(plan.Stored(M), -1 / SlopeH(), plan.Stored(A), plan.Slope(A, B)));
    P[N].z = PointAtX(P[A], P[B], P[N].x).z;
    front.Set(MeasureM, {P[C].x + MeasureZPastC, P[M].z});
    front.Set(MeasureN, {P[C].x + MeasureZPastC, P[N].z});
    plan.Set(HeightLegEnd, plan.Stored(M) + SlopeVector(SlopeH(), P[M].z - P[N].z));
    plan.Set(HeightLegMiddle, Midpoint(plan.Stored(M), plan.Stored(HeightLegEnd)));

    P[Two] = PointAt(P[B], P[C], (P[A].y - P[B].y) / (P[C].y - P[B].y));
    P[FEnd] = PointAtX(P[A], P[Two], P[C].x + FEndPastC);
    P[L] = PointAt(P[A], P[C], LOnAC);
    front.Set(K, Meet(front.Stored(L), -1 / SlopeF(), front.Stored(B), SlopeBCFront()));
    P[K].y = PointAtX(P[B], P[C], P[K].x).y;
    plan.Set(MeasureL, {P[C].x + MeasureYPastC, P[L].y});
    plan.Set(MeasureK, {P[C].x + MeasureYPastC, P[K].y});
    const double depthDifference = P[L].y - P[K].y;
    front.Set(DepthLegEnd, front.Stored(K) + SlopeVector(SlopeF(), depthDifference));
    front.Set(DepthLegMiddle, Midpoint(front.Stored(K), front.Stored(DepthLegEnd)));
    plan.Set(DepthTick, {P[C].x + MeasureYPastC, P[L].y - DepthTickOnLeg * depthDifference});
}

// ------------------------------------------------------------------ labels
// A point's names in both views, drawn one after the other (the frontal
// view's first).
struct TwoViewNames {
    TableLabel inFront, inPlan;
};
constexpr double VertexName = 20, LineName = 19, DifferenceLetter = 22, AlphaName = 20, BetaName = 19;
// The final picture writes β and f'' a size larger than their steps did.
constexpr double BetaNameRedrawn = 20, RedrawnName = 20;
const TwoViewNames VertexNames[] = {{{A, -23, -12, "A''"}, {A, -22, -12, "A'"}},
                                    {{B, 7, -15, "B''"}, {B, -10, -20, "B'"}},
                                    {{C, 7, -5, "C''"}, {C, 7, -5, "C'"}}};
const TableLabel MNInPlan[] = {{M, -5, 5, "M'"}, {N, -25, -12, "N'"}};
const TableLabel MNInFront[] = {{M, -28, 1, "M''"}, {N, -8, -20, "N''"}};
const TableLabel LKInPlan[] = {{L, -10, 3, "L'"}, {K, 7, -20, "K'"}};
const TableLabel LKInFront[] = {{L, -26, 0, "L''"}, {K, 5, -18, "K''"}};
const TableLabel HInPlan[] = {{HEnd, -15, 10, "h'"}}, HInFront[] = {{HEnd, -19, 3, "h''"}};
const TableLabel FInFront[] = {{FEnd, -14, -29, "f''"}}, FInPlan[] = {{FEnd, -15, 3, "f'"}};
const TableLabel AlphaInPlan[] = {{N, 31, 15, "a"}}, BetaInFront[] = {{L, 25, -36, "b"}};
const TableLabel ZAtLegEnd[] = {{HeightLegEnd, ZLetterFromLegEnd.x, ZLetterFromLegEnd.y, "z"}};
const TableLabel YAtLegEnd[] = {{DepthLegEnd, -87, -60, "y"}};

constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Brush PointBrush = ColorBrush(White);
constexpr Pen TrianglePen = ThickPen(DarkBlue), HorizontalPen = ThickPen(Teal), FrontalPen = ThickPen(Olive);
constexpr Pen SlopeLinePen = ThickPen(Red), LegPen = ThickPen(Magenta);

void ViewTriangles() {
    Select(TrianglePen);
    Select(PlaneQuadBrush);
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
}

// Each point's dots on both views, the plan's first.
void PointMarks(std::initializer_list<int> points) {
    Select(PointPen);
    Select(PointBrush);
    for (int p : points) {
        plan.Dots({p});
        front.Dots({p});
    }
}

void VertexMarks() { PointMarks({A, B, C}); }

void VertexLabels() {
    SelectTextColour(BlackText);
    for (const TwoViewNames& names : VertexNames) {
        front.Labels(VertexName, Times, Italic, {names.inFront});
        plan.Labels(VertexName, Times, Italic, {names.inPlan});
    }
}

void LabelsMN() {
    SelectTextColour(BlackText);
    plan.Labels(LineName, Times, Italic, MNInPlan);
    front.Labels(LineName, Times, Italic, MNInFront);
}
void LabelsLK() {
    SelectTextColour(BlackText);
    plan.Labels(LineName, Times, Italic, LKInPlan);
    front.Labels(LineName, Times, Italic, LKInFront);
}
void LabelH() {
    SelectTextColour(BlackText);
    plan.Labels(VertexName, Times, Italic, HInPlan);
}

// The sign of a difference at the free point sign (its left base corner),
// the coordinate's letter at the free point letterAt.
void DifferenceSign(const View& view, Pt sign, Pt letterAt, const char* letter) {
    Select(ThinPen(Black));
    view.TriangleSign(sign, TriangleSide);
    SelectTextColour(BlackText);
    view.Labels(DifferenceLetter, Times, Italic, {FreeLabel{letterAt, 0, 0, letter}});
}

void ArcAlpha() {
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(N), AlphaArc, -1 / SlopeH(), plan.Slope(N, HeightLegEnd), FirstToFirst);
}
void ArcBeta() {
    Select(ThinPen(Black));
    front.Arc(front.Stored(L), BetaArc, front.Slope(L, DepthLegEnd), -1 / SlopeF(), FirstToFirst);
}

// A link line of point p from the plan to the frontal view.
void Link(int p) { TwoViewLink(plan, front, p); }

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {521, 230, "Найти наклон плоскости  ABC  к"},
    {448, 253, "горизонтальной  и  фронтальной  плос-"},
    {449, 276, "костям  проекций  с  помощью  линий"},
    {449, 299, "наибольшего  наклона  плоскости  ABC."},
};

// One formula page: the item number, the level line in the plane, the
// perpendicular projection, the coordinate difference and the angle, each
// in its own font; the bracket after the angle and its subscript are placed
// by measure (FormulaEnd).
constexpr PageBlock FormulaBlock(const PageItems<TextLine>& lines, double h, FontFace face, FontStyle style) {
    return {.height = FixedHeight(h), .colour = BlackText, .lines = lines, .face = face, .style = style};
}

const TextLine Formula2Number[] = {{447, 349, "1)"}};
const TextLine Formula2Line[] = {{475, 350, "h"}};
const TextLine Formula2Plane[] = {{492, 348, "М"}};
// clang-format off
const TextLine Formula2Words[] = {{515, 350, "пл. ABC,"}};
// clang-format on

const TextLine Formula3Number[] = {{447, 424, "2)"}};
const TextLine Formula3Line[] = {{475, 425, "f"}};
const TextLine Formula3Plane[] = {{492, 423, "М"}};
// clang-format off
const TextLine Formula3Words[] = {{515, 425, "пл. ABC,"}};
// clang-format on

// The formulas' second and third rows: the sign of the perpendicular after
// the projections' names, the words after it; the sign of the difference
// opening its row, the angle two blanks after the words before it, the
// bracket after it and the index close after its П, the bracket and stop
// after the index.
constexpr SetFont Names = SetFont(FixedHeight(21), Times, Italic), Angle = SetFont(FixedHeight(22), Symbol, Bold),
                  Index = SetFont(FixedHeight(16), Times, Regular);
constexpr SetRun Perpendicular = SignRun(SignShape::Perpendicular, 6, 12, 15);
constexpr SetRun Difference = SignRun(SignShape::Triangle, 0, 10, 15);
// clang-format off
const SetLine Formula2Rows[] = {
    {475, 373, BlackText, {{Names, 0, "M'N'"}, Perpendicular, {Names, 6, "h'  =>  M''N'',"}}},
    {{475, 476}, 396, BlackText, {Difference, {Names, 3, "z  =>"}, {Angle, 8, "a = Р", -3},
                                  {Names, 2, "(пл. ABC, П"}, {Index, 0, "1", 7}, {Names, 1, ")."}}},
};
const SetLine Formula3Rows[] = {
    {475, 448, BlackText, {{Names, 0, "K''L''"}, Perpendicular, {Names, 6, "f''  =>  K'L',"}}},
    {{475, 476}, 471, BlackText, {Difference, {Names, 3, "y  =>"}, {Angle, 8, "b = Р", -3},
                                  {Names, 2, "(пл. ABC, П"}, {Index, 0, "2", 7}, {Names, 1, ")."}}},
};
// clang-format on

// The statement opens with its heading in blue, the text in black; the
// solution's heading stands above its first formula.
const TextLine Page1Heading[] = {{445, 228, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text};
MORLIN_PAGE("4.10", Page1);

const TextLine Page2Heading[] = {{445, 323, "Решение:"}};
const PageBlock Page2Formula[] = {
    FormulaBlock(Formula2Number, 22, Times, Regular),
    FormulaBlock(Formula2Line, 21, Times, Italic),
    FormulaBlock(Formula2Plane, 22, Symbol, Bold),
    FormulaBlock(Formula2Words, 21, Times, Italic),
};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .blocks = Page2Formula,
                               .setLines = Formula2Rows};
MORLIN_PAGE("4.10", Page2);

const PageBlock Page3Formula[] = {
    FormulaBlock(Formula3Line, 21, Times, Italic),
    FormulaBlock(Formula3Plane, 22, Symbol, Bold),
    FormulaBlock(Formula3Words, 21, Times, Italic),
};
const PageDescription Page3 = {.height = FixedHeight(22),
                               .colour = BlackText,
                               .lines = Formula3Number,
                               .blocks = Page3Formula,
                               .setLines = Formula3Rows};
MORLIN_PAGE("4.10", Page3);

}  // namespace

void Text4_10Page1() { PrintPage(Page1); }

void Text4_10Page2() { PrintPage(Page2); }

void Text4_10Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   4.10  Наклон  плоскости  +");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    ViewTriangles();
    VertexMarks();
    VertexLabels();
    Text4_10Page1();
}

// ------------------------------------------------------------- alpha
void HorizontalOfABC() {
    front.Line(HorizontalPen, A, HEnd);
    plan.Line(HorizontalPen, A, HEnd);
    Select(EmeraldPen);
    TwoViewLink(EmeraldPen, plan, front, One);
    PointMarks({A, One});
    SelectTextColour(BlackText);
    front.Labels(VertexName, Times, Italic, HInFront);
    LabelH();
    Text4_10Page2();
}

void LineOfFallOnPlan() {
    plan.Line(SlopeLinePen, M, N);
    plan.Dots(PointPen, PointBrush, {M, N});
    SelectTextColour(BlackText);
    plan.Labels(LineName, Times, Italic, MNInPlan);
}

void LineOfFallOnFrontal() {
    Select(EmeraldPen);
    Link(N);
    Link(M);
    front.Line(SlopeLinePen, M, N);
    PointMarks({M, N});
    SelectTextColour(BlackText);
    front.Labels(LineName, Times, Italic, MNInFront);
}

void HeightDifference() {
    front.Line(EmeraldPen, M, MeasureM);
    front.Line(EmeraldPen, N, MeasureN);
    front.Line(LegPen, MeasureM, MeasureN);
    front.Dots(PointPen, PointBrush, {M, N});
    const Pt measure = front.Stored(MeasureM);
    DifferenceSign(front, measure + ZSignFromM, measure + ZLetterFromM, "z");
}

void HeightLeg() {
    plan.Line(LegPen, M, HeightLegEnd);
    plan.Dots(PointPen, PointBrush, {M});
    Select(ThinPen(Black));
    front.Tick(MeasureM, ZTickOnMeasure);
    plan.Tick(HeightLegMiddle, ZTickOnLeg);
}

void AngleAlpha() {
    plan.Line(SlopeLinePen, N, HeightLegEnd);
    ArcAlpha();
    plan.Labels(AlphaName, Symbol, Italic, AlphaInPlan);
}

void AlphaAlone() {
    ClearUpToPage(PageLeft, 0);
    plan.ProjectionAxis(AxisY, PageLeft);
    ViewTriangles();
    plan.Line(HorizontalPen, A, HEnd);
    plan.Line(SlopeLinePen, M, N);
    front.Line(SlopeLinePen, M, N);
    plan.Line(SlopeLinePen, N, HeightLegEnd);
    plan.Line(LegPen, M, HeightLegEnd);
    PointMarks({M, N});
    plan.Dots({One});
    VertexMarks();
    ArcAlpha();
    const Pt legEnd = plan.Stored(HeightLegEnd);
    DifferenceSign(plan, legEnd + ZSignFromLegEnd, legEnd + ZLetterFromLegEnd, "z");
    plan.Labels(AlphaName, Symbol, Italic, AlphaInPlan);
    VertexLabels();
    LabelH();
    LabelsMN();
}

// -------------------------------------------------------------- beta
void FrontalOfABC() {
    plan.Line(FrontalPen, A, FEnd);
    front.Line(FrontalPen, A, FEnd);
    Select(EmeraldPen);
    TwoViewLink(EmeraldPen, plan, front, Two);
    front.Dots(PointPen, PointBrush, {A});
    plan.Dots({A, Two});
    front.Dots({Two});
    SelectTextColour(BlackText);
    front.Labels(LineName, Times, Italic, FInFront);
    plan.Labels(LineName, Times, Italic, FInPlan);
    Text4_10Page3();
}

void LineOfSlopeToFrontalOnFrontal() {
    front.Line(SlopeLinePen, L, K);
    front.Dots(PointPen, PointBrush, {L, K});
    SelectTextColour(BlackText);
    front.Labels(LineName, Times, Italic, LKInFront);
}

void LineOfSlopeToFrontalOnPlan() {
    Select(EmeraldPen);
    Link(L);
    Link(K);
    plan.Line(SlopeLinePen, L, K);
    front.Dots(PointPen, PointBrush, {L, K});
    plan.Dots({L, K});
    SelectTextColour(BlackText);
    plan.Labels(LineName, Times, Italic, LKInPlan);
}

void DepthDifference() {
    plan.Line(EmeraldPen, L, MeasureL);
    plan.Line(EmeraldPen, K, MeasureK);
    plan.Line(LegPen, MeasureL, MeasureK);
    plan.Dots(PointPen, PointBrush, {L, K});
    const Pt measure = plan.Stored(MeasureL);
    DifferenceSign(plan, measure + YSignFromL, measure + YLetterFromL, "y");
}

void DepthLeg() {
    front.Line(LegPen, K, DepthLegEnd);
    front.Dots(PointPen, PointBrush, {K});
    Select(ThinPen(Black));
    plan.Tick(DepthTick, YTickOnMeasure);
    front.Tick(DepthLegMiddle, YTickOnLeg);
}

void AngleBeta() {
    front.Line(SlopeLinePen, L, DepthLegEnd);
    front.Dots(PointPen, PointBrush, {L});
    ArcBeta();
    front.Labels(BetaName, Symbol, Italic, BetaInFront);
}

// ------------------------------------------------------ final picture
void BothAngles() {
    ClearScreen();
    ClearUpToPage(PageLeft, 0);
    plan.ProjectionAxis(AxisY, PageLeft);
    ViewTriangles();
    plan.Line(HorizontalPen, A, HEnd);
    front.Line(FrontalPen, A, FEnd);
    plan.Line(SlopeLinePen, M, N);
    front.Line(SlopeLinePen, M, N);
    plan.Line(SlopeLinePen, N, HeightLegEnd);
    plan.Line(SlopeLinePen, L, K);
    front.Line(SlopeLinePen, L, K);
    front.Line(SlopeLinePen, L, DepthLegEnd);
    plan.Line(LegPen, M, HeightLegEnd);
    front.Line(LegPen, K, DepthLegEnd);
    PointMarks({M, N});
    plan.Dots({One});
    front.Dots({Two});
    PointMarks({L, K});
    VertexMarks();
    ArcAlpha();
    ArcBeta();
    Select(ThinPen(Black));
    plan.TriangleSign(plan.Stored(HeightLegEnd) + ZSignFromLegEnd, TriangleSide);
    front.TriangleSign(front.Stored(DepthLegEnd) + YSignFromLegEnd, TriangleSide);
    plan.Labels(AlphaName, Symbol, Italic, AlphaInPlan);
    front.Labels(BetaNameRedrawn, Symbol, Italic, BetaInFront);
    SelectTextColour(BlackText);
    plan.Labels(DifferenceLetter, Times, Italic, ZAtLegEnd);
    front.Labels(DifferenceLetter, Times, Italic, YAtLegEnd);
    VertexLabels();
    LabelH();
    front.Labels(RedrawnName, Times, Italic, FInFront);
    LabelsMN();
    LabelsLK();
    Text4_10Page1();
    Text4_10Page2();
    Text4_10Page3();
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, HorizontalOfABC, LineOfFallOnPlan, LineOfFallOnFrontal, HeightDifference, HeightLeg, AngleAlpha, AlphaAlone, FrontalOfABC, LineOfSlopeToFrontalOnFrontal, LineOfSlopeToFrontalOnPlan,
                              DepthDifference, DepthLeg, AngleBeta, BothAngles,
};
// clang-format on
// The drawing stands for three presses more.
constexpr auto Steps = StepsThenIdlePresses<3>(Drawn);

}  // namespace

void Illustration4_10() { RunStep(Steps); }

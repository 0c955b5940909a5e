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

// The drawing in design units: the triangle ABC; 1 and 2, where the horizontal
// h and the frontal f through A cross BC; the line of greatest slope MN (to the
// horizontal plane) and LK (to the frontal plane); the ends of the right
// triangles' legs, on the plan for MN and on the frontal view for LK; the ends
// of h on the plan and f on the frontal view.  Points in space: (x, y) in the
// plan, (x, z) in the frontal view.
enum : int { A, B, C, One, Two, M, N, L, K, HeightLegEnd, DepthLegEnd, HEnd, FEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 252;

double SlopeBCFront() { return front.Slope(B, C); }
double SlopeBCPlan() { return plan.Slope(B, C); }
// The slopes of h on the plan and of f on the frontal view.
double SlopeH() { return plan.Slope(A, One); }
double SlopeF() { return front.Slope(A, Two); }
// Where the depth difference of LK is measured, right of C.
double MeasureX() { return P[C].x + 30; }

void ViewTriangles() {
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
}

// Each point's dots on both views, the plan's first.
void PointMarks(std::initializer_list<int> points) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int p : points) {
        plan.Dots({p});
        front.Dots({p});
    }
}

void VertexMarks() { PointMarks({A, B, C}); }

void VertexLabels() {
    SelectTextColour(BlackText);
    // Each vertex's two names in turn, the frontal view's first.
    front.Labels(20, Times, Italic, {{A, -23, -12, "A''"}});
    plan.Labels(20, Times, Italic, {{A, -22, -12, "A'"}});
    front.Labels(20, Times, Italic, {{B, 7, -15, "B''"}});
    plan.Labels(20, Times, Italic, {{B, -10, -20, "B'"}});
    front.Labels(20, Times, Italic, {{C, 7, -5, "C''"}});
    plan.Labels(20, Times, Italic, {{C, 7, -5, "C'"}});
}

void LabelsMN() {
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{M, -5, 5, "M'"}, {N, -25, -12, "N'"}});
    front.Labels(19, Times, Italic, {{M, -28, 1, "M''"}, {N, -8, -20, "N''"}});
}
void LabelsLK() {
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{L, -10, 3, "L'"}, {K, 7, -20, "K'"}});
    front.Labels(19, Times, Italic, {{L, -26, 0, "L''"}, {K, 5, -18, "K''"}});
}
void LabelH() {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {FreeLabel{{P[C].x, P[HEnd].y}, -40, 10, "h'"}});
}

// The sign of a difference at the free point sign (its left base corner),
// the coordinate's letter at the free point letterAt.
void DeltaLabel2(const View& view, Pt sign, Pt letterAt, const char* letter) {
    Select(ThinPen(Black));
    view.TriangleSign(sign, 10);
    SelectTextColour(BlackText);
    view.Labels(22, Times, Italic, {FreeLabel{letterAt, 0, 0, letter}});
}

void ArcAlpha() {
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(N), 37, -1 / SlopeH(), plan.Slope(N, HeightLegEnd), FirstToFirst);
}
void ArcBeta() {
    Select(ThinPen(Black));
    front.Arc(front.Stored(L), 27, front.Slope(L, DepthLegEnd), -1 / SlopeF(), FirstToFirst);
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
    P[A].x = 60, P[A].z = AxisY - 175, P[A].y = AxisY + 230;
    P[B].x = 240, P[B].z = AxisY - 230, P[B].y = AxisY + 35;
    P[C].x = 330, P[C].z = AxisY - 35, P[C].y = AxisY + 285;
    plan.ProjectionAxis(AxisY, 410);
    ViewTriangles();
    VertexMarks();
    VertexLabels();
    Text4_10Page1();
}

// ------------------------------------------------------------- alpha
void HorizontalOfABC() {
    P[One].x = P[B].x + (P[A].z - P[B].z) / SlopeBCFront();
    P[One].z = P[A].z;
    P[One].y = P[B].y + (P[One].x - P[B].x) * SlopeBCPlan();
    P[HEnd].x = P[C].x - 25;
    P[HEnd].y = P[A].y + (P[HEnd].x - P[A].x) * SlopeH();
    Select(ThickPen(Teal));
    front.Line(front.Stored(A), Pt{P[HEnd].x, P[A].z});
    plan.Line(A, HEnd);
    Select(EmeraldPen);
    TwoViewLink(plan, front, One);
    PointMarks({A, One});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {FreeLabel{{P[C].x, P[A].z}, -44, 3, "h''"}});
    LabelH();
    Text4_10Page2();
}

void LineOfFallOnPlan() {
    plan.PointAt(M, A, C, 0.4);
    plan.Set(N, Meet(plan.Stored(M), -1 / SlopeH(), plan.Stored(A), plan.Slope(A, B)));
    plan.Line(ThickPen(Red), M, N);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{M, -5, 5, "M'"}, {N, -25, -12, "N'"}});
}

void LineOfFallOnFrontal() {
    P[M].z = P[A].z + (P[M].x - P[A].x) * front.Slope(A, C);
    P[N].z = P[A].z + (P[N].x - P[A].x) * front.Slope(A, B);
    Select(EmeraldPen);
    Link(N);
    Link(M);
    front.Line(ThickPen(Red), M, N);
    PointMarks({M, N});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{M, -28, 1, "M''"}, {N, -8, -20, "N''"}});
}

void HeightDifference() {
    plan.Set(HeightLegEnd, plan.Stored(M) + SlopeVector(SlopeH(), P[M].z - P[N].z));
    const double measureX = P[C].x + 10;
    Select(EmeraldPen);
    front.Line(front.Stored(M), Pt{measureX, P[M].z});
    front.Line(front.Stored(N), Pt{measureX, P[N].z});
    front.Line(ThickPen(Magenta), Pt{measureX, P[M].z}, Pt{measureX, P[N].z});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    DeltaLabel2(front, {P[C].x + 19, P[M].z - 35}, {P[C].x + 35, P[M].z - 50}, "z");
}

void HeightLeg() {
    plan.Line(ThickPen(Magenta), M, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    Select(ThinPen(Black));
    front.Line(Pt{P[C].x + 3, P[M].z - 48}, Pt{P[C].x + 17, P[M].z - 52});
    const Pt middle = Midpoint(plan.Stored(M), plan.Stored(HeightLegEnd));
    plan.Line(middle + Pt{-7, -3}, middle + Pt{7, 3});
}

void AngleAlpha() {
    plan.Line(ThickPen(Red), N, HeightLegEnd);
    ArcAlpha();
    plan.Labels(20, Symbol, Italic, {{N, 31, 15, "a"}});
}

void AlphaAlone() {
    ClearUpToPage(400, 0);
    plan.ProjectionAxis(AxisY, 400);
    ViewTriangles();
    plan.Line(ThickPen(Teal), A, HEnd);
    Select(ThickPen(Red));
    plan.Line(M, N);
    front.Line(M, N);
    plan.Line(N, HeightLegEnd);
    plan.Line(ThickPen(Magenta), M, HeightLegEnd);
    PointMarks({M, N});
    plan.Dots({One});
    VertexMarks();
    ArcAlpha();
    DeltaLabel2(plan, plan.Stored(HeightLegEnd) + Pt{-42, 38}, plan.Stored(HeightLegEnd) + Pt{-29, 23}, "z");
    plan.Labels(20, Symbol, Italic, {{N, 31, 15, "a"}});
    VertexLabels();
    LabelH();
    LabelsMN();
}

// -------------------------------------------------------------- beta
void FrontalOfABC() {
    P[Two].x = P[B].x + (P[A].y - P[B].y) / SlopeBCPlan();
    P[Two].y = P[A].y;
    P[Two].z = P[B].z + (P[Two].x - P[B].x) * SlopeBCFront();
    P[FEnd].x = P[C].x + 20;
    P[FEnd].z = P[A].z + (P[FEnd].x - P[A].x) * SlopeF();
    Select(ThickPen(Olive));
    plan.Line(plan.Stored(A), Pt{P[FEnd].x, P[A].y});
    front.Line(A, FEnd);
    Select(EmeraldPen);
    TwoViewLink(plan, front, Two);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots({A, Two});
    front.Dots({Two});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {FreeLabel{{P[C].x, P[FEnd].z}, 6, -29, "f''"}});
    plan.Labels(19, Times, Italic, {FreeLabel{{P[C].x, P[A].y}, 5, 3, "f'"}});
    Text4_10Page3();
}

void LineOfSlopeToFrontalOnFrontal() {
    front.PointAt(L, A, C, 0.57);
    front.Set(K, Meet(front.Stored(L), -1 / SlopeF(), front.Stored(B), SlopeBCFront()));
    front.Line(ThickPen(Red), L, K);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{L, -26, 0, "L''"}, {K, 5, -18, "K''"}});
}

void LineOfSlopeToFrontalOnPlan() {
    P[L].y = 0.43 * P[A].y + 0.57 * P[C].y;
    P[K].y = P[B].y + (P[K].x - P[B].x) * SlopeBCPlan();
    Select(EmeraldPen);
    Link(L);
    Link(K);
    plan.Line(ThickPen(Red), L, K);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K});
    plan.Dots({L, K});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{L, -10, 3, "L'"}, {K, 7, -20, "K'"}});
}

void DepthDifference() {
    Select(EmeraldPen);
    plan.Line(plan.Stored(L), Pt{MeasureX(), P[L].y});
    plan.Line(plan.Stored(K), Pt{MeasureX(), P[K].y});
    plan.Line(ThickPen(Magenta), Pt{MeasureX(), P[L].y}, Pt{MeasureX(), P[K].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K});
    DeltaLabel2(plan, {MeasureX() + 9, P[L].y - 80}, {MeasureX() + 25, P[L].y - 95}, "y");
}

void DepthLeg() {
    const double depthDifference = P[L].y - P[K].y;
    front.Set(DepthLegEnd, front.Stored(K) + SlopeVector(SlopeF(), depthDifference));
    const double depthTickY = P[L].y - 0.65 * depthDifference;
    front.Line(ThickPen(Magenta), K, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    Select(ThinPen(Black));
    plan.Line(Pt{MeasureX() - 7, depthTickY - 2}, Pt{MeasureX() + 7, depthTickY + 2});
    const Pt middle = Midpoint(front.Stored(K), front.Stored(DepthLegEnd));
    front.Line(middle + Pt{-7, 3}, middle + Pt{7, -3});
}

void AngleBeta() {
    front.Line(ThickPen(Red), L, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    ArcBeta();
    front.Labels(19, Symbol, Italic, {{L, 25, -36, "b"}});
}

// ------------------------------------------------------ final picture
void BothAngles() {
    ClearScreen();
    ClearUpToPage(400, 0);
    plan.ProjectionAxis(AxisY, 400);
    ViewTriangles();
    plan.Line(ThickPen(Teal), A, HEnd);
    front.Line(ThickPen(Olive), A, FEnd);
    Select(ThickPen(Red));
    plan.Line(M, N);
    front.Line(M, N);
    plan.Line(N, HeightLegEnd);
    plan.Line(L, K);
    front.Line(L, K);
    front.Line(L, DepthLegEnd);
    Select(ThickPen(Magenta));
    plan.Line(M, HeightLegEnd);
    front.Line(K, DepthLegEnd);
    PointMarks({M, N});
    plan.Dots({One});
    front.Dots({Two});
    PointMarks({L, K});
    VertexMarks();
    ArcAlpha();
    ArcBeta();
    Select(ThinPen(Black));
    plan.TriangleSign(plan.Stored(HeightLegEnd) + Pt{-42, 38}, 10);
    front.TriangleSign(front.Stored(DepthLegEnd) + Pt{-100, -45}, 10);
    plan.Labels(20, Symbol, Italic, {{N, 31, 15, "a"}});
    front.Labels(20, Symbol, Italic, {{L, 25, -36, "b"}});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{HeightLegEnd, -29, 23, "z"}});
    front.Labels(22, Times, Italic, {{DepthLegEnd, -87, -60, "y"}});
    VertexLabels();
    LabelH();
    front.Labels(20, Times, Italic, {FreeLabel{{P[C].x, P[FEnd].z}, 6, -29, "f''"}});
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

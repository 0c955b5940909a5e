// 14.108: the frontal projection of the line n through the point S of the
// frontal m, such that the angle of m and n projects onto П1 in true size.
// The lines through S at the angle ϕ to m are the generators of a cone of
// revolution about m; its base lies in the frontally projecting plane Γ
// perpendicular to m.  On a new horizontal plane perpendicular to m the
// base is seen in true size, and the horizontally projecting plane Λ
// through n cuts it in the points 5 and 6 of the two solutions.  The point
// table is in design units: x, the horizontal projection's y as y, the frontal one's as z; points of a single view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/solvers.h"

#include <cmath>

namespace {

using namespace angle_projecting_true;

// ------------------------------------------------------------- givens
// S, the end M of m and the end of n' in units of Unit design units from
// the line SX and the axis x at AxisY: S' below the axis and S'' above it,
// M right of S with M'' lower, n' to a little left of M' and below S'; 1
// at OneShare of the way from S to M; the arcs of ϕ of radius PhiArc, the
// cone's arc at S'' from ConeArcFrom degrees.
constexpr double Unit = 4.25, SX = 220, AxisY = 365;
constexpr double SDepth = 10, SHeight = 50, MRight = 40, MDrop = 25, NLeftOfM = 5, NBelowS = 30;
constexpr double OneShare = 0.62, PhiArc = 40, ConePhiArc = 35, ConeArcFrom = 8;
// How far lines are drawn, in units: Γ'' before and past 1'', the new axis
// x1 before and past S''; as shares of the way: the cone's generator past
// 2'' from S'', Λ's trace past 6̄ from 3̄, the solutions n'' past 5'' and
// 6'' from S''.
constexpr double GammaBefore = 80, GammaPast = 35, X1Before = 90, X1Past = 50;
constexpr double GeneratorPast = 1.2, LambdaTracePast = 1.1, SolutionPast = 1.25;

// The pens of the figure's roles.
constexpr Pen AxesPen = ThinPen(Black);           // the axes x and x1
constexpr Pen PlaneEdgePen = ThickPen(DarkBlue);  // Γ through S'' and Λ through S', edge lines
constexpr Pen NewViewLinkPen = ThickPen(Purple);  // the distances carried to the new view
constexpr Pen ConeBasePen = ThickPen(Teal);       // the cone's base in true size on the new view
constexpr Pen SolutionPen = ThickPen(DarkBlue);   // n'', the two solutions

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

// n' and m''; the radius of the cone's base, seen in true size on the new
// view.
double PlanSlopeN() { return h.Slope(S, N); }
double FrontSlopeM() { return v.Slope(S, M); }
double R() { return std::hypot(P[K2].x - P[K1].x, P[K2].y - P[K1].z); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[S] = {SX, AxisY + SDepth * Unit, AxisY - SHeight * Unit};
    P[M] = {SX + MRight * Unit, P[S].y, P[S].z + MDrop * Unit};
    h.Set(N, P[M].x - NLeftOfM * Unit, P[S].y + NBelowS * Unit);
    const double planSlopeN = PlanSlopeN();
    h.Set(PhiMark, PointAlong(h.Stored(S), planSlopeN, PhiArc, LargerX));

    // The point 1 of m and the frontal trace of Γ square to m through it.
    P[K1] = PointAt(P[S], P[M], OneShare);
    const double frontSlopeM = FrontSlopeM();
    h.Set(F1, PointAlong(v.Stored(K1), -1 / frontSlopeM, GammaBefore * Unit, SmallerX));
    h.Set(F2, PointAlong(v.Stored(K1), -1 / frontSlopeM, GammaPast * Unit, LargerX));

    // The cone's generator at ϕ to m: |S'1'| and |1'Q| give the triangle
    // S B D, whose side SD meets Γ'' in 2''.
    const double r1 = P[K1].x - P[S].x;
    h.Set(Q, PointAlong(h.Stored(S), planSlopeN, r1, LargerX));
    const double c = std::hypot(P[Q].x - P[K1].x, P[Q].y - P[K1].y);
    h.Set(B, PointAlong(v.Stored(S), frontSlopeM, r1, LargerX));
    h.Set(D, CircleMeetsCircle({P[S].x, P[S].z}, r1, {P[B].x, P[B].y}, c).b);
    const double kd = Slope({P[S].x, P[S].z}, {P[D].x, P[D].y});
    h.Set(K2, Meet({P[S].x, P[S].z}, kd, {P[K1].x, P[K1].z}, -1 / frontSlopeM));
    h.Set(E, PointAt(v.Stored(S), h.Stored(K2), GeneratorPast));
    h.Set(L0, P[S].x + ConePhiArc * std::cos(Radians(ConeArcFrom)),
          P[S].z + ConePhiArc * std::sin(Radians(ConeArcFrom)));

    // The new axis x1 square to m'' through S''; 1 and the base circle on
    // the new view.
    h.Set(N1, PointAlong(v.Stored(S), -1 / frontSlopeM, X1Before * Unit, SmallerX));
    h.Set(N2, PointAlong(v.Stored(S), -1 / frontSlopeM, X1Past * Unit, LargerX));
    h.Set(K1b, PointAlong(v.Stored(S), frontSlopeM, P[S].y - AxisY, SmallerX));
    const Crossings pointsC1And2 = PointsAlong({P[K1b].x, P[K1b].y}, -1 / frontSlopeM, R());
    h.Set(C1, pointsC1And2.a);
    h.Set(C2, pointsC1And2.b);

    // Λ through n: its traces 3 and 4 on Γ, carried to the new view.
    P[K3].x = P[S].x + (AxisY - P[S].y) / planSlopeN;
    P[K3].y = AxisY;
    P[K3].z = P[F2].y - (P[K3].x - P[F2].x) / frontSlopeM;
    P[K4].x = P[F2].x - frontSlopeM * (AxisY - P[F2].y);
    P[K4].z = AxisY;
    h.PointAtX(K4, S, planSlopeN, P[K4].x);
    h.Set(K3b, Meet({P[S].x, P[S].z}, -1 / frontSlopeM, {P[K3].x, P[K3].z}, frontSlopeM));
    h.Set(T, Meet({P[K4].x, P[K4].z}, frontSlopeM, {P[S].x, P[S].z}, -1 / frontSlopeM));
    h.Set(K4b, PointAlong(h.Stored(T), frontSlopeM, P[K4].y - AxisY, SmallerX));

    // Λ's trace 3̄4̄ cuts the base circle in 5̄ and 6̄; 5'' and 6'' on Γ''
    // and the solutions n'' through them.
    const Crossings p5bAnd6b = LineMeetsCircle({P[K1b].x, P[K1b].y}, R(), {P[K4b].x, P[K4b].y}, h.Slope(K3b, K4b));
    h.Set(P5b, p5bAnd6b.a);
    h.Set(P6b, p5bAnd6b.b);
    h.PointAt(End3, K3b, P6b, LambdaTracePast);
    for (const auto& [from, into] : {std::pair{P5b, P5}, std::pair{P6b, P6}})
        v.Set(into, Meet({P[from].x, P[from].y}, frontSlopeM, {P[K1].x, P[K1].z}, -1 / frontSlopeM));
    for (const auto& [through, end] : {std::pair{P5, End5}, std::pair{P6, End6}})
        h.Set(end, PointAt(v.Stored(S), v.Stored(through), SolutionPast));
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{M, 8, -8, "m''"}};
constexpr TableLabel GivenHNames[] = {{M, 8, -10, "m'"}, {N, 8, -8, "n'"}};
constexpr TableLabel GivenHSigns[] = {{PhiMark, 10, -22, "j"}};
constexpr TableLabel PointOneVNumbers[] = {{K1, 10, -12, "1''"}};
constexpr TableLabel PointOneHNumbers[] = {{K1, -4, 2, "1'"}};
constexpr TableLabel FrontalTraceOfGammaNames[] = {{F2, -15, -25, "f''"}};
constexpr TableLabel FrontalTraceOfGammaIndices[] = {{F2, -7, -15, "0"}};
constexpr TableLabel FrontalTraceOfGammaSigns[] = {{F2, 3, -26, "(G)"}};
constexpr TableLabel ConeBaseSigns[] = {{L0, 30, -52, "j"}};
constexpr TableLabel ConeBaseNumbers[] = {{K2, 2, 2, "2''"}};
constexpr TableLabel NewAxisX1Names[] = {{N1, 7, -5, "X"}};
constexpr TableLabel NewAxisX1Indices[] = {{N1, 20, 5, "1"}};
constexpr TableLabel PointOneOnNewViewNumbers[] = {{K1b, -18, -8, "1'"}};
constexpr TableLabel PointTwoOnNewViewNumbers[] = {{C2, 11, -10, "2'"}};
constexpr TableLabel PlaneLambdaPlanNames[] = {{N, 26, -8, "= h'"}};
constexpr TableLabel PlaneLambdaPlanIndices[] = {{N, 51, 2, "0"}};
constexpr TableLabel PlaneLambdaPlanSigns[] = {{N, 60, -11, "(L)"}};
constexpr TableLabel PlaneLambdaPlanNumbers[] = {{K3, 7, -18, "3'"}};
constexpr TableLabel PointFourHNames[] = {{K4, -8, 63, "h'"}};
constexpr TableLabel PointFourHIndices[] = {{K4, 1, 73, "0"}};
constexpr TableLabel PointFourHSigns[] = {{K4, 9, 62, "(G)"}};
constexpr TableLabel PointFourVNumbers[] = {{K4, 7, 3, "4''"}};
constexpr TableLabel PointFourHNumbers[] = {{K4, -17, -4, "4'"}};
constexpr TableLabel PointThreeNames[] = {{K3, -8, 63, "f'"}};
constexpr TableLabel PointThreeIndices[] = {{K3, 1, 73, "0"}};
constexpr TableLabel PointThreeSigns[] = {{K3, 9, 62, "(L)"}};
constexpr TableLabel PointThreeNumbers[] = {{K3, 7, -6, "3''"}};
constexpr TableLabel PointThreeOnNewViewNumbers[] = {{K3b, -17, -6, "3'"}};
constexpr TableLabel PointFourOnNewViewNumbers[] = {{K4b, -17, -6, "4'"}};
constexpr TableLabel PointsFiveSixOnNewViewNumbers[] = {{P5b, -17, -6, "5'"}, {P6b, -17, -6, "6'"}};
constexpr TableLabel PointsFiveSixFrontNumbers[] = {{P5, 8, -6, "5''"}, {P6, 9, -12, "6''"}};
constexpr TableLabel SolutionsNames[] = {{End5, 8, -10, "n''"}, {End6, 9, -10, "n''"}};
constexpr TableLabel SolutionsIndices[] = {{End6, 19, 0, "1"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.108  Построить  заданный  угол");
    v.Line(GivenPen, S, M);
    h.Line(GivenPen, S, M);
    h.Line(GivenPen, S, N);
    TwoViewLink(LinkPen, v, h, S);
    h.Line(AxesPen, Pt{10, AxisY}, Pt{410, AxisY});
    h.Arc(SignPen, h.Stored(S), PhiArc, PhiArc, h.Stored(PhiMark), Pt{P[S].x + PhiArc, P[S].y});
    v.Dots(DotPen, NoBrush, {S}, 3);
    h.Dots(DotPen, NoBrush, {S}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    h.Labels(20, Times, Regular, {{{18, 345}, 0, 0, "X"}});
    h.Labels(20, Symbol, Italic, GivenHSigns);
    Text14_108Page1();
}

void PointOne() {
    TwoViewLink(LinkPen, v, h, K1);
    v.Dots(DotPen, NoBrush, {K1}, 3);
    h.Dots(DotPen, NoBrush, {K1}, 3);
    v.Labels(16, Times, Regular, PointOneVNumbers);
    h.Labels(16, Times, Regular, PointOneHNumbers);
    Text14_108Page2();
}

void FrontalTraceOfGamma() {
    const double slopeM = FrontSlopeM();
    v.RightAngleSign(SignOnRoots{v.Stored(K1), slopeM, -1 / slopeM, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    h.Line(GammaPen, F1, F2);
    v.Dots(DotPen, ColorBrush(White), {K1}, 3);
    h.Labels(19, Times, Italic, FrontalTraceOfGammaNames);
    h.Labels(14, Times, Regular, FrontalTraceOfGammaIndices);
    h.Labels(21, Symbol, Regular, FrontalTraceOfGammaSigns);
}

void ConeBase() {
    const double kd = Slope({P[S].x, P[S].z}, {P[D].x, P[D].y});
    const Pt onM = PointAlong(v.Stored(S), FrontSlopeM(), ConePhiArc, LargerX);
    const Pt onD = PointAlong(v.Stored(S), kd, ConePhiArc, LargerX);
    v.Arc(SignPen, v.Stored(S), ConePhiArc, ConePhiArc, onM, onD);
    h.Path(SignPen, h.Stored(L0), {{0, 0}, {25, -30}, {45, -30}});
    LineBetweenViews(PlaneEdgePen, v, S, h, E);
    h.Dots(DotPen, NoBrush, {K2}, 3);
    h.Labels(20, Symbol, Italic, ConeBaseSigns);
    h.Labels(16, Times, Regular, ConeBaseNumbers);
}

void NewAxisX1() {
    h.Line(AxesPen, N1, N2);
    v.Dots(DotPen, NoBrush, {S}, 3);
    h.Labels(20, Times, Regular, NewAxisX1Names);
    h.Labels(14, Times, Regular, NewAxisX1Indices);
}

void PointOneOnNewView() {
    h.Line(NewViewLinkPen, Pt{P[K1].x, AxisY}, h.Stored(K1));
    LineBetweenViews(NewViewLinkPen, h, K1b, v, S);
    v.Dots(DotPen, NoBrush, {S}, 3);
    h.Dots(DotPen, NoBrush, {K1, K1b}, 3);
    h.LabelBar(K1b, -18, -8, -8);
    h.Labels(16, Times, Regular, PointOneOnNewViewNumbers);
}

void PointTwoOnNewView() {
    h.Line(CentreLine, Pt{1.2 * P[C1].x - 0.2 * P[K1b].x, 1.2 * P[C1].y - 0.2 * P[K1b].y},
           Pt{1.2 * P[C2].x - 0.2 * P[K1b].x, 1.2 * P[C2].y - 0.2 * P[K1b].y});
    h.Line(LinkPen, K2, C2);
    const double r = R();
    h.Arc(ConeBasePen, h.Stored(K1b), r, r, h.Stored(C2), h.Stored(C1));
    h.Dots(DotPen, NoBrush, {K2, C2}, 3);
    h.LabelBar(C2, 11, 21, -10);
    h.Labels(16, Times, Regular, PointTwoOnNewViewNumbers);
}

void PlaneLambdaPlan() {
    h.Path(PlaneEdgePen, {h.Stored(S), h.Stored(K3), Pt{P[K3].x, 345}});
    h.Dots(DotPen, NoBrush, {K3, S}, 3);
    h.Labels(19, Times, Italic, PlaneLambdaPlanNames);
    h.Labels(14, Times, Regular, PlaneLambdaPlanIndices);
    h.Labels(21, Symbol, Regular, PlaneLambdaPlanSigns);
    h.Labels(16, Times, Regular, PlaneLambdaPlanNumbers);
}

void PointFour() {
    h.Line(ErasePen, F2, F1);
    LineBetweenViews(GammaPen, h, F2, v, K4);
    LineBetweenViews(GammaPen, h, Pt{P[K4].x, P[K4].y + 60}, v, v.Stored(K4));
    Select(DashedCyanPen);
    h.PathTo(F1);
    h.Dots(DotPen, NoBrush, {K4}, 3);
    v.Dots(DotPen, NoBrush, {K4}, 3);
    h.Dots(DotPen, NoBrush, {K2}, 3);
    v.Dots(DotPen, NoBrush, {K1}, 3);
    h.Labels(19, Times, Italic, PointFourHNames);
    h.Labels(14, Times, Regular, PointFourHIndices);
    h.Labels(21, Symbol, Regular, PointFourHSigns);
    v.Labels(16, Times, Regular, PointFourVNumbers);
    h.Labels(16, Times, Regular, PointFourHNumbers);
}

void PointThree() {
    LineBetweenViews(HiddenPen, h, h.Stored(K3), v, Pt{P[K3].x, P[K3].z + 60});
    h.Dots(DotPen, NoBrush, {K3}, 3);
    v.Dots(DotPen, NoBrush, {K3}, 3);
    v.Labels(19, Times, Italic, PointThreeNames);
    v.Labels(14, Times, Regular, PointThreeIndices);
    v.Labels(21, Symbol, Regular, PointThreeSigns);
    v.Labels(16, Times, Regular, PointThreeNumbers);
}

void PointThreeOnNewView() {
    LineBetweenViews(LinkPen, v, K3, h, K3b);
    h.Dots(DotPen, NoBrush, {K3b}, 3);
    v.Dots(DotPen, NoBrush, {K3}, 3);
    h.LabelBar(K3b, -17, -7, -6);
    h.Labels(16, Times, Regular, PointThreeOnNewViewNumbers);
}

void PointFourOnNewView() {
    LineBetweenViews(LinkPen, v, K4, h, T);
    TwoViewLink(NewViewLinkPen, v, h, K4);
    h.Line(NewViewLinkPen, T, K4b);
    h.Dots(DotPen, NoBrush, {K4}, 3);
    v.Dots(DotPen, NoBrush, {K4}, 3);
    h.Dots(DotPen, NoBrush, {K4b}, 3);
    h.LabelBar(K4b, -17, -7, -6);
    h.Labels(16, Times, Regular, PointFourOnNewViewNumbers);
}

void PointsFiveSixOnNewView() {
    h.Line(PlaneEdgePen, K3b, End3);
    h.Dots(DotPen, NoBrush, {K3b, K4b, P5b, P6b}, 3);
    h.LabelBar(P5b, -17, -7, -6);
    h.LabelBar(P6b, -17, -7, -6);
    h.Labels(16, Times, Regular, PointsFiveSixOnNewViewNumbers);
}

void PointsFiveSixFront() {
    LineBetweenViews(LinkPen, h, P5b, v, P5);
    LineBetweenViews(LinkPen, h, P6b, v, P6);
    h.Dots(DotPen, NoBrush, {P5b, P6b}, 3);
    v.Dots(DotPen, NoBrush, {P5, P6}, 3);
    v.Labels(16, Times, Regular, PointsFiveSixFrontNumbers);
}

void Solutions() {
    LineBetweenViews(SolutionPen, v, S, h, End5);
    LineBetweenViews(SolutionPen, v, S, h, End6);
    v.Dots(DotPen, NoBrush, {S, P5, P6}, 3);
    h.Labels(19, Times, Italic, SolutionsNames);
    h.Labels(14, Times, Regular, SolutionsIndices);
}

const StepRoutine Steps[] = {Given,
                             PointOne,
                             FrontalTraceOfGamma,
                             ConeBase,
                             NewAxisX1,
                             PointOneOnNewView,
                             PointTwoOnNewView,
                             PlaneLambdaPlan,
                             PointFour,
                             PointThree,
                             PointThreeOnNewView,
                             PointFourOnNewView,
                             PointsFiveSixOnNewView,
                             PointsFiveSixFront,
                             Solutions};

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.42"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 25, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Построить  фронтальную проек-"}}},
    {470, 45, BlackText, {{RunFont::Body, 0, "цию  прямой"},
                          {RunFont::Italic, 5, "n", 0, GivenBlue},
                          {RunFont::Body, 1, ",  пересекающей"}}},
    {470, 65, BlackText, {{RunFont::Body, 0, "прямую"},
                          {RunFont::Italic, 5, "m", 0, GivenBlue},
                          {RunFont::Body, 1, ",  при  условии,  что"}}},
    {470, 85, BlackText, {{RunFont::Body, 0, "угол  между  этими  прямыми"}}},
    {470, 105, BlackText, {{RunFont::Body, 0, "проецируется  на  горизонтальную"}}},
    {470, 125, BlackText, {{RunFont::Body, 0, "плоскость  без  искажения."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(460, 152),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.108", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {485, 160, BlackText, {{RunFont::Body, 0, "Множеством всех прямых, наклонён-"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "ных  к  прямой"},
                           {RunFont::Italic, 5, "m"},
                           {RunFont::Body, 5, "под  углом"},
                           {RunFont::Symbol, 5, "j", -2},
                           {RunFont::Body, 1, ","}}},
    {470, 200, BlackText, {{RunFont::Body, 0, "является  множество  образующих"}}},
    {470, 220, BlackText, {{RunFont::Body, 0, "конуса  вращения  с  осью"}, {RunFont::Italic, 5, "m."}}},
    {485, 240, BlackText, {{RunFont::Body, 0, "Выбрав  новую  горизонтальную"}}},
    {470, 260, BlackText, {{RunFont::Body, 0, "плоскость  проекций,  перпендику-"}}},
    {470, 280, BlackText, {{RunFont::Body, 0, "лярную  оси  конуса,  проведём"}}},
    {470, 300, BlackText, {{RunFont::Body, 0, "горизонтально  проецирующую"}}},
    {470, 320, BlackText, {{RunFont::Body, 0, "плоскость  через"},
                           {RunFont::Italic, 5, "n"},
                           {RunFont::Body, 1, ":  она  задаёт  об-"}}},
    {470, 340, BlackText, {{RunFont::Body, 0, "разующие.  Решений – два."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.108", Page2);

}  // namespace

angle_projecting_true::Findings angle_projecting_true::Found() { return {PlanSlopeN()}; }

void Illustration14_108() { RunStep(Steps); }

// The statement, under its source box: the lines n and m given.  It leaves
// the white brush selected, which the marks of the next step take.
void Text14_108Page1() { PrintPage(Page1); }

// The idea: the cone of the lines at the angle ϕ to m, cut by the plane
// through n; two solutions.
void Text14_108Page2() { PrintPage(Page2); }

ProblemPoints angle_projecting_true::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }

// Problem 14.6: the square ABCD with the vertex A on the line a and the side
// BC on the line b (a and b skew), its side AB parallel to the plane Σ(M, m).
// AB is perpendicular to b and parallel to Σ, so it is parallel to the line
// k = Ω ∩ Σ, Ω the plane through a point N of b perpendicular to b (by its
// frontal f and horizontal h), k found with the level planes Г1 through M
// and Г2 through m.  A new frontal plane parallel to k (X1 ∥ k') shows AB
// in true length; a new horizontal plane parallel to b (X2) shows BC in true
// length and A, B as one point where a and b cross.  From there B, A, C go
// back to the main views and D completes the square.  All points are kept in
// design units.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace square_on_skew_lines {
PointTable<PointCount> P;
}  // namespace square_on_skew_lines
using namespace square_on_skew_lines;

namespace {

// ------------------------------------------------------------------ givens
// The axis X (design y), the x the given points are laid out from and the
// design units per unit of the construction; the heights of the drawn ends
// of f'' and h' of Ω and of the horizontals of Ω through 1.
constexpr double AxisY = 228, LeftX = 18, Unit = 1.1;
constexpr double FrontalEndZ = AxisY - 140, HorizontalEndY = AxisY + 30;
// The given points in units: right of LeftX, below the axis in the plan,
// above it in the front (m's ends, b's ends, a's ends and M).
struct GivenPoint {
    int point;
    double right, depth, height;
};
constexpr GivenPoint GivenPoints[] = {{MStart, 0, 100, 70}, {MEnd, 85, 120, 70},  {BStart, 15, 50, 140},
                                      {BEnd, 125, 100, 60}, {AStart, 85, 60, 25}, {AEnd, 50, 140, 80},
                                      {M, 65, 50, 120}};
// N on b past its end, as a share of the way from its start; the line k
// drawn from a share of the way from 4 to its end, which lies past 2 from 4.
constexpr double NOnB = 1.15, KEndPastTwo = 1.5, KStartOnK = 0.1;
// How far lines are drawn: the horizontal of Σ past 2 from M (a share of
// the way), the horizontal of Ω through 3 either side of it; X1 from the
// start of k and X2 from the end of b in the first new view, each drawn
// before and past that point.
constexpr double SigmaHorizontalDrawn = 1.15, ThreeHorizontalHalf = 50;
constexpr double X1FromK = 15, X1Before = 130, X1Past = 110, X2FromB = 40, X2Before = 77, X2Past = 120;
// The axis X drawn to this x; f' and h'' of Ω drawn this far right of N;
// the level planes' traces from this x, their names just left of it; m'
// drawn on to this x.
constexpr double AxisXEnd = 300, OmegaParallelLength = 85, LevelTraceX = 320, MPlanDrawnToX = 220;

const View plan(DesignUnits, P, Projection::Plan);  // the plan, and the new views on the sheet
const View front(DesignUnits, P, Projection::Front);

// A given end of b or a and its images: its foot on X1, its first new view,
// its foot on X2, its second new view.
struct EndImages {
    int given, foot1, new1, foot2, new2;
};
constexpr EndImages GivenEnds[] = {{BStart, BStartFoot1, BStartNew1, BStartFoot2, BStartNew2},
                                   {BEnd, BEndFoot1, BEndNew1, BEndFoot2, BEndNew2},
                                   {AStart, AStartFoot1, AStartNew1, AStartFoot2, AStartNew2},
                                   {AEnd, AEndFoot1, AEndNew1, AEndFoot2, AEndNew2}};

// The square's side, |B̄''Ā''| in the first new view.
double Side() { return Distance(plan, BNew1, ANew1); }

// -------------------------------------------------------------- construction
// N on b beyond its second point; Ω through N by f (f'' ⊥ b'') and h (h' ⊥
// b'); Г1 through M cuts f in 1, the horizontals of Σ and Ω through it meet
// in 2; Г2 through m cuts f in 3, the horizontal of Ω through 3 meets m in 4;
// k = 42.  X1 ∥ k', each end of a and b keeps its height in the first new
// view; X2 ∥ b there, each end keeps its distance from the first new plane;
// a and b cross in A = B of the second new view, B and A go back to the
// first (AB in true length), C at |AB| from B on b, then A, B, C back to the
// plan and the frontal view, and D by the parallels to the sides.
void Construct() {
    for (const GivenPoint& g : GivenPoints)
        P[g.point] = {LeftX + g.right * Unit, AxisY + g.depth * Unit, AxisY - g.height * Unit};
    P[N] = PointAt(P[BStart], P[BEnd], NOnB);
    const double planSlopeB = plan.Slope(BStart, BEnd), frontSlopeB = front.Slope(BStart, BEnd);
    front.Set(FrontalEnd, Meet(front.Stored(N), -1 / frontSlopeB, {0, FrontalEndZ}, 0).x, FrontalEndZ);
    plan.Set(HorizontalEnd, Meet(plan.Stored(N), -1 / planSlopeB, {0, HorizontalEndY}, 0).x, HorizontalEndY);
    const Pt one = Meet(front.Stored(N), -1 / frontSlopeB, {0, P[M].z}, 0);
    P[One] = Pt3{one.x, P[N].y, one.y};
    const double planSlopeM = plan.Slope(MStart, MEnd);
    plan.Set(OneHorizontalEnd, Meet(plan.Stored(One), -1 / planSlopeB, {0, HorizontalEndY}, 0).x, HorizontalEndY);
    plan.Meet(Two, M, planSlopeM, One, -1 / planSlopeB);
    P[Two].z = P[M].z;
    plan.PointAt(SigmaHorizontalEnd, M, Two, SigmaHorizontalDrawn);
    P[Three] = Pt3{Meet({0, P[MEnd].z}, 0, front.Stored(N), -1 / frontSlopeB).x, P[N].y, P[MEnd].z};
    const Crossings threeHorizontal = PointsAlong(plan.Stored(Three), -1 / planSlopeB, ThreeHorizontalHalf);
    plan.Set(ThreeHorizontalStart, threeHorizontal.a);
    plan.Set(ThreeHorizontalEnd, threeHorizontal.b);
    plan.Meet(Four, ThreeHorizontalStart, -1 / planSlopeB, MEnd, planSlopeM);
    P[Four].z = P[MEnd].z;
    P[KEnd] = PointAt(P[Four], P[Two], KEndPastTwo);
    P[KStart] = PointAt(P[Four], P[KEnd], KStartOnK);
    const double planSlopeK = plan.Slope(Four, Two);
    plan.PointAlong(X1Through, KStart, -1 / planSlopeK, X1FromK, LargerX);
    plan.PointAlong(X1Start, X1Through, planSlopeK, X1Before, SmallerX);
    plan.PointAlong(X1End, X1Through, planSlopeK, X1Past, LargerX);
    for (const EndImages& e : GivenEnds) {
        plan.Meet(e.foot1, e.given, -1 / planSlopeK, X1Through, planSlopeK);
        plan.PointAlong(e.new1, e.foot1, -1 / planSlopeK, AxisY - P[e.given].z, LargerX);
    }
    const double view1SlopeB = plan.Slope(BStartNew1, BEndNew1);
    plan.PointAlong(X2Through, BEndNew1, -1 / view1SlopeB, X2FromB, LargerX);
    plan.PointAlong(X2Start, X2Through, view1SlopeB, X2Before, SmallerX);
    plan.PointAlong(X2End, X2Through, view1SlopeB, X2Past, LargerX);
    for (const EndImages& e : GivenEnds) {
        plan.Meet(e.foot2, e.new1, -1 / view1SlopeB, X2Through, view1SlopeB);
        plan.PointAlong(e.new2, e.foot2, -1 / view1SlopeB, Distance(plan, e.given, e.foot1), LargerX);
    }
    const double view2SlopeB = plan.Slope(BStartNew2, BEndNew2);
    plan.Meet(ABNew2, BStartNew2, view2SlopeB, AStartNew2, plan.Slope(AStartNew2, AEndNew2));
    plan.Meet(BNew1, ABNew2, -1 / view1SlopeB, BStartNew1, view1SlopeB);
    plan.Meet(ANew1, ABNew2, -1 / view1SlopeB, AStartNew1, plan.Slope(AStartNew1, AEndNew1));
    plan.PointAlong(CNew2, ABNew2, view2SlopeB, Side(), LargerX);
    plan.Midpoint(TickAB, BNew1, ANew1);
    plan.Midpoint(TickBC, ABNew2, CNew2);
    plan.Meet(CNew1, CNew2, -1 / view1SlopeB, BNew1, view1SlopeB);
    const double planSlopeBC = plan.Slope(BEnd, BStart);
    plan.Meet(A, AStart, plan.Slope(AStart, AEnd), ANew1, -1 / planSlopeK);
    plan.Meet(B, BStart, planSlopeBC, BNew1, -1 / planSlopeK);
    plan.Meet(C, BStart, planSlopeBC, CNew1, -1 / planSlopeK);
    const double frontSlopeBC = front.Slope(BEnd, BStart);
    front.PointAtX(A, AStart, front.Slope(AEnd, AStart), P[A].x);
    front.PointAtX(B, BStart, frontSlopeBC, P[B].x);
    front.PointAtX(C, BStart, frontSlopeBC, P[C].x);
    plan.Meet(D, A, planSlopeBC, C, plan.Slope(B, A));
    front.PointAtX(D, C, front.Slope(B, A), P[D].x);
}


// ------------------------------------------------------------------ pages
// The runs of pages 1 to 4 set their signs (Σ, Ω, ⊥) at 22; those of pages 5
// and 6 have none; each run one blank after the ink before it.
constexpr RunStyle SignRuns = {.sign = 22, .space = RunSpace::OneBlank};
constexpr RunStyle PlainRuns = {.space = RunSpace::OneBlank};

// clang-format off
const SetLine Page1Lines[] = {
    {380, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Построить квадрат"),
                          WithinBlanks(RunFont::Italic, " ABCD", 0, GivenBlue), {RunFont::Body, 1, ", вершина"},
                          WithinBlanks(RunFont::Italic, " A", 0, GivenBlue)}},
    {385, 30, BlackText, {{RunFont::Body, 0, "которого лежит на"},
                          WithinBlanks(RunFont::Italic, " a", 0, GivenBlue), {RunFont::Body, 1, ", сторона"},
                          WithinBlanks(RunFont::Italic, " BC", 0, GivenBlue), WithinBlanks(RunFont::Body, " — на"),
                          WithinBlanks(RunFont::Italic, " b", 0, GivenBlue), {RunFont::Body, 1, ","}}},
    {385, 50, BlackText, {{RunFont::Body, 0, "а сторона"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " параллельна плоскости"),
                          WithinBlanks(RunFont::Symbol, " S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "M,  m", 0, GivenBlue},
                          {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(
    Page1Lines, {.height = PageBody, .rule = StatementRule(382, 75), .runStyle = SignRuns, .colourAfter = BlackText});
MORLIN_PAGE("14.6", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {400, 80, BlackText, {{RunFont::Body, 0, "На прямых"}, WithinBlanks(RunFont::Italic, " a"),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " b"),
                          WithinBlanks(RunFont::Body, " найдём точки"), WithinBlanks(RunFont::Italic, " A"),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " B"),
                          {RunFont::Body, 2, ","}}},
    {385, 100, BlackText, {{RunFont::Body, 0, "удовлетворяющие условиям:"}, WithinBlanks(RunFont::Italic, " AB"),
                           WithinBlanks(RunFont::Symbol, " ^", -1), WithinBlanks(RunFont::Italic, " b"),
                           {RunFont::Italic, 2, ",  AB ||"}, {RunFont::Symbol, 2, "S.", -1}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines, {.height = PageBody, .runStyle = SignRuns});
MORLIN_PAGE("14.6", Page2);

const TextLine Page3Number[] = {{385, 125, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {408, 125, BlackText, {{RunFont::Body, 0, "Выбрав точку"}, WithinBlanks(RunFont::Italic, " N"),
                           WithinBlanks(RunFont::Body, " на прямой"), WithinBlanks(RunFont::Italic, " b"),
                           {RunFont::Body, 0.5, ", по-"}}},
    {400, 145, BlackText, {{RunFont::Body, 0, "строим"}, WithinBlanks(RunFont::Symbol, " W", -1),
                           WithinBlanks(RunFont::Body, " ("), {RunFont::Italic, 1, "h, f"},
                           {RunFont::Body, 0.5, "), проходящую через точку"}, WithinBlanks(RunFont::Italic, " N"),
                           {RunFont::Body, 0.5, ","}}},
    {400, 165, BlackText, {{RunFont::Body, 0, "перпендикулярную прямой"}, WithinBlanks(RunFont::Italic, " b"),
                           {RunFont::Body, 0.5, "."}}},
};
// clang-format on
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, SignRuns, PageBody);
MORLIN_PAGE("14.6", Page3);

const TextLine Page4Number[] = {{385, 190, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {408, 190, BlackText, {{RunFont::Body, 0, "Используя горизонтальные плоскости уровня,"}}},
    {400, 210, BlackText, {{RunFont::Body, 0, "найдём линию пересечения"}, WithinBlanks(RunFont::Italic, " k ="),
                           WithinBlanks(RunFont::Symbol, " W З S.", -1)}},
    {400, 230, BlackText, {{RunFont::Body, 0, "Сторона квадрата"}, WithinBlanks(RunFont::Italic, " AB"),
                           WithinBlanks(RunFont::Body, " параллельна"), WithinBlanks(RunFont::Italic, " k"),
                           {RunFont::Body, 0.5, "."}}},
};
// clang-format on
const PageDescription Page4 = NumberedStepPage(Page4Number, Page4Lines, SignRuns, PageBody);
MORLIN_PAGE("14.6", Page4);

const TextLine Page5Number[] = {{385, 255, "3)"}};
// clang-format off
const SetLine Page5Lines[] = {
    {408, 255, BlackText, {{RunFont::Body, 0, "Выберем новую  фронтальную  плоскость  па-"}}},
    {400, 275, BlackText, {{RunFont::Body, 0, "раллельно"}, WithinBlanks(RunFont::Italic, " k"),
                           {RunFont::Body, 0.5, ", в этой проекции сторона"},
                           WithinBlanks(RunFont::Italic, " AB")}},
    {400, 295, BlackText, {{RunFont::Body, 0, "квадрата видна без искажения."}}},
};
// clang-format on
const PageDescription Page5 = NumberedStepPage(Page5Number, Page5Lines, PlainRuns, PageBody);
MORLIN_PAGE("14.6", Page5);

const TextLine Page6Number[] = {{385, 320, "4)"}};
// clang-format off
const SetLine Page6Lines[] = {
    {410, 320, BlackText, {{RunFont::Body, 0, "Выберем  новую  горизонтальную  плоскость"}}},
    {400, 340, BlackText, {{RunFont::Body, 0, "параллельно"}, WithinBlanks(RunFont::Italic, " b"),
                           {RunFont::Body, 0.5, ", в ней сторона"}, WithinBlanks(RunFont::Italic, " BC"),
                           WithinBlanks(RunFont::Body, " видна")}},
    {400, 360, BlackText, {{RunFont::Body, 0, "без искажения, а вершины"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " B"),
                           WithinBlanks(RunFont::Body, " сов-")}},
    {400, 380, BlackText, {{RunFont::Body, 0, "падают."}}},
};
// clang-format on
const PageDescription Page6 = NumberedStepPage(Page6Number, Page6Lines, PlainRuns, PageBody);
MORLIN_PAGE("14.6", Page6);

const TextLine Page7Lines[] = {
    {500, 407, "Далее используем параллельность"},
    {480, 427, "противоположных сторон квадрата."},
};
const PageDescription Page7 = {.height = PageBody, .colour = BlackText, .lines = Page7Lines};
MORLIN_PAGE("14.6", Page7);

// ------------------------------------------------------------------ steps
// The bars over the names of the new views, w long from a design offset
// (dx, dy) from entry i: one over a name of the first, two (the second
// NameBarsGap higher) over a name of the second.
constexpr double NameBarsGap = 3;
// The leader to the name of A = B in the second new view, bent and ended at
// these offsets from the point; the strokes that mark AB and BC as equal.
constexpr Pt ABLeaderBend = {-20, -65}, ABLeaderEnd = {-75, -65};
constexpr TickStroke EqualSidesTick = {3, -5, -3, 5};
void NameBarAt(int i, double dx, double dy, double w) { plan.LabelBar(i, dx, dx + w, dy); }
void TwoNameBarsAt(int i, double dx, double dy, double w) { DoubleLabelBar(plan, i, dx, dx + w, dy, dy - NameBarsGap); }

void DotsOfM() {
    front.Dot(M, DarkBlue);
    plan.Dot(M, DarkBlue);
}
void GivenLinesMAB() {
    Select(ThickPen(DarkBlue));
    for (const int i : {MStart, BStart, AStart}) {
        plan.Line(ThickPen(DarkBlue), i, i + 1);
        front.Line(ThickPen(DarkBlue), i, i + 1);
    }
}
void LineK() {
    front.Line(ThickPen(Red), KStart, KEnd);
    plan.Line(ThickPen(Red), KStart, KEnd);
}
// The labels of the points, in the order the steps set them.
const LabelInView LinesABMNames[] = {{&plan, {M, -5, -23, "M'"}}, {&front, {M, -5, -23, "M''"}}};
const LabelInView LinesABMNames2[] = {{&front, {BStart, 10, -16, "b''"}}, {&front, {MStart, 0, 3, "m''"}},
                                      {&front, {AStart, -19, 0, "a''"}},  {&plan, {BStart, 10, -16, "b'"}},
                                      {&plan, {MStart, 0, 6, "m'"}},      {&plan, {AEnd, -17, -12, "a'"}}};
const LabelInView KNames[] = {{&front, {KEnd, 8, -10, "k''"}}, {&plan, {KEnd, 8, -10, "k'"}}};
const LabelInView X1Names[] = {{&plan, {X1Start, -10, 5, "X"}}};
const LabelInView X1Indices[] = {{&plan, {X1Start, 5, 14, "1"}}};
const LabelInView X2Names[] = {{&plan, {X2Start, 5, -18, "X"}}};
const LabelInView X2Indices[] = {{&plan, {X2Start, 20, -7, "2"}}};
const LabelInView AuxLinesNames[] = {{&plan, {BStartNew1, -10, 5, "b''"}},
                                     {&plan, {AEndNew1, -25, 2, "a''"}},
                                     {&plan, {BStartNew2, -10, 10, "b'"}},
                                     {&plan, {AEndNew2, -15, 10, "a'"}}};
const LabelInView PointNNames[] = {{&front, {N, -17, 4, "N''"}}, {&plan, {N, -17, 3, "N'"}}};
const LabelInView FrontalOfOmegaNames[] = {{&plan, {N, 93, -10, "f'"}}};
const LabelInView HorizontalOfOmegaNames[] = {{&front, {N, 93, -10, "h''"}}};
const LabelInView LevelPlaneThroughMNames[] = {{&front, {One, -12, -18, "1''"}}};
const LabelInView PointOnePlanNames[] = {{&plan, {One, -5, 5, "1'"}}};
const LabelInView HorizontalsOfSigmaOmegaNames[] = {{&plan, {Two, 0, 5, "2'"}}};
const LabelInView PointTwoFrontNames[] = {{&front, {Two, 5, 3, "2''"}}};
const LabelInView PointFourPlanNames[] = {{&plan, {Four, 1, 3, "4'"}}};
const LabelInView PointFourFrontNames[] = {{&front, {Four, -5, -20, "4''"}}};
const LabelInView LinesOnFirstViewNames[] = {{&plan, {BStartNew1, -10, 5, "b''"}}, {&plan, {AEndNew1, -25, 2, "a''"}}};
const LabelInView LinesOnSecondViewNames[] = {{&plan, {BStartNew2, -10, 10, "b'"}}, {&plan, {AEndNew2, -15, 10, "a'"}}};
const LabelInView TrueLengthABNames[] = {{&plan, {BNew1, 3, -23, "B''"}}, {&plan, {ANew1, -25, -5, "A''"}}};
const LabelInView PointCOnSecondViewNames[] = {{&plan, {ABNew2, 18, -15, "|BC|"}}, {&plan, {CNew2, 10, -10, "C'"}}};
const LabelInView PointCOnFirstViewNames[] = {{&plan, {CNew1, 4, -20, "C''"}}};
const LabelInView PlansOfABNames[] = {{&plan, {A, -5, 8, "A'"}}, {&plan, {B, 6, -18, "B'"}}};
const LabelInView PlanOfCNames[] = {{&plan, {C, 8, -15, "C'"}}};
const LabelInView FrontalProjectionsNames[] = {{&front, {A, 5, -6, "A''"}},
                                               {&front, {B, 3, -19, "B''"}},
                                               {&front, {C, -27, -7, "C''"}}};
const LabelInView VertexDNames[] = {{&plan, {D, -18, -13, "D'"}}, {&front, {D, -21, -13, "D''"}}};

void LabelsOfLinesABM() {
    LabelsInViews(18, Times, Italic, LinesABMNames);
    LabelsInViews(20, Times, Italic, LinesABMNames2);
}
void LabelsK() { LabelsInViews(20, Times, Italic, KNames); }
// The first auxiliary view: X1 and its name, a and b with their labels.
void NameX1() {
    LabelsInViews(20, Times, Regular, X1Names);
    LabelsInViews(15, Times, Regular, X1Indices);
}
void LabelsView1() {
    NameBarAt(BStartNew1, -10, 5, 18);
    NameBarAt(AEndNew1, -25, 2, 18);
}
void AxisX2() { plan.Line(ThinPen(Black), X2Start, X2End); }
void NameX2() {
    LabelsInViews(20, Times, Regular, X2Names);
    LabelsInViews(15, Times, Regular, X2Indices);
}
void BarsView2() {
    TwoNameBarsAt(BStartNew2, -10, 10, 16);
    TwoNameBarsAt(AEndNew2, -15, 10, 16);
}
void LeaderAB() {
    plan.Path(ThinPen(Black), plan.Stored(ABNew2), {{0, 0}, ABLeaderBend, ABLeaderEnd});
    TwoNameBarsAt(ABNew2, -70, -85, 16);
    TwoNameBarsAt(ABNew2, -33, -85, 16);
}
void LabelAB() { plan.Labels(19, Times, Italic, {{ABNew2, -70, -85, "A'  = B'"}}); }
void LabelsAuxLines() { LabelsInViews(20, Times, Italic, AuxLinesNames); }
void Given() {
    Construct();
    SetCaption("    14.6  Квадрат  на  скрещивающихся  прямых");
    plan.ProjectionAxis(AxisY, AxisXEnd);
    DotsOfM();
    GivenLinesMAB();
    SelectTextColour(BlackText);
    LabelsOfLinesABM();
    Text14_6Page1();
}

void Idea() { Text14_6Page2(); }

// N on b beyond its second point.
void PointN() {
    plan.Line(ThickPen(DarkBlue), BEnd, N);
    front.Line(ThickPen(DarkBlue), BEnd, N);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    LabelsInViews(18, Times, Italic, PointNNames);
    Text14_6Page3();
}

// The dots of N in both views.
void DotsOfN() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
}

// The frontal f of Ω: f'' perpendicular to b'', f' parallel to the axis.
void FrontalOfOmega() {
    const double frontSlopeB = front.Slope(BStart, BEnd);
    front.RightAngleSign(SignOnRoots{front.Stored(N), -1 / frontSlopeB, frontSlopeB, 11, {LargerX, SmallerX, SmallerX}},
                         2);
    plan.Line(ThickPen(Teal), plan.Stored(N), plan.Stored(N) + Pt{OmegaParallelLength, 0});
    front.Line(ThickPen(Teal), front.Stored(N), front.Stored(FrontalEnd));
    DotsOfN();
    front.Labels(19, Times, Italic, {FreeLabel{front.Stored(FrontalEnd), -5, -25, "f''"}});
    LabelsInViews(19, Times, Italic, FrontalOfOmegaNames);
}

// The horizontal h of Ω: h' perpendicular to b', h'' parallel to the axis.
void HorizontalOfOmega() {
    const double planSlopeB = plan.Slope(BStart, BEnd);
    plan.RightAngleSign(SignOnRoots{plan.Stored(N), -1 / planSlopeB, planSlopeB, 11, {LargerX, SmallerX, SmallerX}}, 2);
    front.Line(ThickPen(Teal), front.Stored(N), front.Stored(N) + Pt{OmegaParallelLength, 0});
    plan.Line(ThickPen(Teal), plan.Stored(N), plan.Stored(HorizontalEnd));
    DotsOfN();
    plan.Labels(20, Times, Italic, {FreeLabel{plan.Stored(HorizontalEnd), -10, -20, "h'"}});
    LabelsInViews(20, Times, Italic, HorizontalOfOmegaNames);
}

void Method() { Text14_6Page4(); }

// The trace of a level plane Г'' at the height z, and its name with index.
void LevelPlaneTrace(double z, int to) { front.Line(ThickPen(Purple), Pt{LevelTraceX, z}, front.Stored(to)); }
void LevelPlaneName(double z, const char* index) {
    front.Labels(20, Times, Regular, {FreeLabel{{LevelTraceX, z}, -10, 3, "Г''"}});
    front.Labels(14, Times, Regular, {FreeLabel{{LevelTraceX, z}, 0, 13, index}});
}

// Г1 through M: point 1 on f, point 2 where the horizontals of Σ and Ω
// through it meet.
void LevelPlaneThroughM() {
    LevelPlaneTrace(P[M].z, M);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    front.Dot(M, DarkBlue);
    LevelPlaneName(P[M].z, "1");
    LabelsInViews(16, Times, Regular, LevelPlaneThroughMNames);
}

void PointOnePlan() {
    TwoViewLink(EmeraldPen, front, plan, One);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    LabelsInViews(16, Times, Regular, PointOnePlanNames);
}

void HorizontalsOfSigmaOmega() {
    plan.Line(ThickPen(Purple), M, SigmaHorizontalEnd);
    plan.Line(ThickPen(Teal), plan.Stored(One), plan.Stored(OneHorizontalEnd));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {Two});
    plan.Dot(M, DarkBlue);
    LabelsInViews(16, Times, Regular, HorizontalsOfSigmaOmegaNames);
}

void PointTwoFront() {
    TwoViewLink(EmeraldPen, plan, front, Two);
    front.Dots(ThinPen(Red), ColorBrush(White), {Two});
    plan.Dots(ThinPen(Red), ColorBrush(White), {Two});
    LabelsInViews(16, Times, Regular, PointTwoFrontNames);
}

const TableLabel LevelPlaneThroughLineMFrontLabels[] = {{Three, 12, -16, "3''"}};
// Г2 through m: point 3 on f.
void LevelPlaneThroughLineM() {
    LevelPlaneTrace(P[MEnd].z, MEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Three});
    LevelPlaneName(P[MEnd].z, "2");
    front.Labels(16, Times, Regular, LevelPlaneThroughLineMFrontLabels);
}

const TableLabel PointThreePlanLabels[] = {{Three, 9, -18, "3'"}};
void PointThreePlan() {
    front.Line(EmeraldPen, front.Stored(Three), plan.Stored(Three));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Three});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Three});
    plan.Labels(16, Times, Regular, PointThreePlanLabels);
}

// Point 4: m met by the horizontal of Ω through 3.
void PointFourPlan() {
    plan.Line(ThickPen(Teal), plan.Stored(ThreeHorizontalStart), plan.Stored(ThreeHorizontalEnd));
    plan.Line(ThickPen(Purple), plan.Stored(MEnd),
              PointAtX(plan.Stored(MEnd), plan.Slope(MStart, MEnd), MPlanDrawnToX));
    Select(ColorBrush(White));
    plan.Dots(ThinPen(Red), NoBrush, {Four});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {Three});
    LabelsInViews(16, Times, Regular, PointFourPlanNames);
}

void PointFourFront() {
    TwoViewLink(EmeraldPen, plan, front, Four);
    front.Dots(ThinPen(Red), ColorBrush(White), {Four});
    plan.Dots(ThinPen(Red), ColorBrush(White), {Four});
    LabelsInViews(16, Times, Regular, PointFourFrontNames);
}

// k from 4 through 2, drawn on beyond 2.
void LineKThroughTwoFour() {
    front.Line(ThickPen(Red), Four, KEnd);
    plan.Line(ThickPen(Red), Four, KEnd);
    front.Dots(ThinPen(Red), ColorBrush(White), {Four, Two});
    plan.Dots(ThinPen(Red), ColorBrush(White), {Four, Two});
    LabelsK();
}

// A clean drawing of the given data and k (from a little past 4 on), and
// the pages so far.
void GivenWithK() {
    ClearScreen();
    plan.ProjectionAxis(AxisY, AxisXEnd);
    DotsOfM();
    GivenLinesMAB();
    LineK();
    LabelsOfLinesABM();
    LabelsK();
    Text14_6Page1();
    Text14_6Page2();
    Text14_6Page3();
    Text14_6Page4();
}

// X1 parallel to k', 15 units from the near end of k.
void NewAxisX1() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    NameX1();
    Text14_6Page5();
}

// a and b in the first auxiliary view: each point keeps its height.
void LinesOnFirstView() {
    for (const EndImages& e : GivenEnds) plan.Line(EmeraldPen, e.given, e.foot1);
    for (const EndImages& e : GivenEnds) plan.Line(ThickPen(Green), e.foot1, e.new1);
    plan.Line(ThickPen(DarkBlue), BStartNew1, BEndNew1);
    plan.Line(ThickPen(DarkBlue), AStartNew1, AEndNew1);
    LabelsView1();
    LabelsInViews(20, Times, Italic, LinesOnFirstViewNames);
}

// X2 parallel to b in the first auxiliary view.
void NewAxisX2() {
    AxisX2();
    NameX2();
    Text14_6Page6();
}

// a and b in the second auxiliary view: each point keeps its distance from
// the first auxiliary plane.
void LinesOnSecondView() {
    for (const EndImages& e : GivenEnds) plan.Line(EmeraldPen, e.new1, e.foot2);
    for (const EndImages& e : GivenEnds) plan.Line(ThickPen(DarkGreen), e.new2, e.foot2);
    for (const EndImages& e : GivenEnds) plan.Line(ThickPen(DarkGreen), e.given, e.foot1);
    plan.Line(ThickPen(DarkBlue), AStartNew2, AEndNew2);
    plan.Line(ThickPen(DarkBlue), BStartNew2, BEndNew2);
    BarsView2();
    LabelsInViews(20, Times, Italic, LinesOnSecondViewNames);
}

// A and B as one point where a and b cross in the second auxiliary view.
void PointAB() {
    LeaderAB();
    plan.Dot(ABNew2, Red);
    LabelAB();
}

// A clean drawing with both auxiliary views, and the pages so far.
void BothAuxiliaryViews() {
    ClearScreen();
    plan.ProjectionAxis(AxisY, AxisXEnd);
    DotsOfM();
    GivenLinesMAB();
    plan.Line(BStartNew1, BEndNew1);
    plan.Line(AStartNew1, AEndNew1);
    plan.Line(AStartNew2, AEndNew2);
    plan.Line(BStartNew2, BEndNew2);
    LineK();
    plan.Dot(ABNew2, Red);
    plan.Line(ThinPen(Black), X1Start, X1End);
    LabelsView1();
    AxisX2();
    BarsView2();
    LeaderAB();
    LabelsOfLinesABM();
    LabelsK();
    LabelsAuxLines();
    LabelAB();
    NameX1();
    NameX2();
    Text14_6Page1();
    Text14_6Page2();
    Text14_6Page3();
    Text14_6Page4();
    Text14_6Page5();
    Text14_6Page6();
}

// B and A in the first auxiliary view: AB in true length.
void TrueLengthAB() {
    plan.Line(EmeraldPen, ABNew2, BNew1);
    plan.Line(ThickPen(Red), BNew1, ANew1);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {ABNew2, BNew1, ANew1});
    NameBarAt(BNew1, 3, -23, 18);
    NameBarAt(ANew1, -25, -5, 18);
    LabelsInViews(19, Times, Italic, TrueLengthABNames);
}

// C on b at |AB| from B in the second auxiliary view.
void PointCOnSecondView() {
    plan.Line(ThickPen(Red), ABNew2, CNew2);
    plan.Dots(ThinPen(Red), NoBrush, {CNew2});
    Select(ThinPen(Black));
    for (const int i : {TickAB, TickBC}) plan.Tick(i, EqualSidesTick);
    TwoNameBarsAt(CNew2, 10, -10, 18);
    LabelsInViews(19, Times, Italic, PointCOnSecondViewNames);
}

void PointCOnFirstView() {
    plan.Line(ThickPen(Red), BNew1, CNew1);
    plan.Line(EmeraldPen, CNew2, CNew1);
    plan.Dots(ThinPen(Red), NoBrush, {CNew2, CNew1});
    NameBarAt(CNew1, 4, -20, 18);
    LabelsInViews(19, Times, Italic, PointCOnFirstViewNames);
}

// A' and B' back in the horizontal view.
void PlansOfAB() {
    plan.Line(EmeraldPen, ANew1, A);
    plan.Line(EmeraldPen, BNew1, B);
    plan.Dots(ThinPen(Red), NoBrush, {A, B});
    plan.Line(ThickPen(Red), A, B);
    LabelsInViews(19, Times, Italic, PlansOfABNames);
}

void PlanOfC() {
    plan.Line(EmeraldPen, CNew1, C);
    plan.Line(ThickPen(Red), B, C);
    plan.Dots(ThinPen(Red), NoBrush, {C});
    LabelsInViews(19, Times, Italic, PlanOfCNames);
}

// The frontal projections straight above, on a'' and b''.
void FrontalProjections() {
    for (const int i : {A, B, C}) TwoViewLink(EmeraldPen, plan, front, i);
    front.Path(ThickPen(Red), {A, B, C});
    Select(ThinPen(Red));
    plan.Dots({A, B, C});
    front.Dots({A, B, C});
    LabelsInViews(19, Times, Italic, FrontalProjectionsNames);
    Text14_6Page7();
}

// D by the parallels to the sides.
void VertexD() {
    plan.Path(ThickPen(Red), {A, D, C});
    front.Path(ThickPen(Red), {A, D, C});
    Select(ThinPen(Red));
    plan.Dots({D});
    front.Dots({D});
    LabelsInViews(19, Times, Italic, VertexDNames);
}

const StepRoutine Steps[] = {Given,
                             Idea,
                             PointN,
                             FrontalOfOmega,
                             HorizontalOfOmega,
                             Method,
                             LevelPlaneThroughM,
                             PointOnePlan,
                             HorizontalsOfSigmaOmega,
                             PointTwoFront,
                             LevelPlaneThroughLineM,
                             PointThreePlan,
                             PointFourPlan,
                             PointFourFront,
                             LineKThroughTwoFour,
                             GivenWithK,
                             NewAxisX1,
                             LinesOnFirstView,
                             NewAxisX2,
                             LinesOnSecondView,
                             PointAB,
                             BothAuxiliaryViews,
                             TrueLengthAB,
                             PointCOnSecondView,
                             PointCOnFirstView,
                             PlansOfAB,
                             PlanOfC,
                             FrontalProjections,
                             VertexD};

}  // namespace

square_on_skew_lines::Findings square_on_skew_lines::Found() { return {Side()}; }

void Text14_6Page1() { PrintPage(Page1); }

void Text14_6Page2() {
    if (TextHidden) return;
    SelectTextColour(BlackText);
    PrintPage(Page2);
}

void Text14_6Page3() { PrintPage(Page3); }

void Text14_6Page4() { PrintPage(Page4); }

void Text14_6Page5() { PrintPage(Page5); }

void Text14_6Page6() { PrintPage(Page6); }

void Text14_6Page7() { PrintPage(Page7); }

void Illustration14_6() { RunStep(Steps); }

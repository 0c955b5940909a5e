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

#include <cmath>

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

const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and the auxiliary views
const View f(DesignUnits, P, Projection::Front);  // frontal view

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
double Side() { return std::hypot(P[ANew1].x - P[BNew1].x, P[ANew1].y - P[BNew1].y); }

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
    const double planSlopeB = h.Slope(BStart, BEnd), frontSlopeB = f.Slope(BStart, BEnd);
    f.Set(FrontalEnd, Meet(f.Stored(N), -1 / frontSlopeB, {0, FrontalEndZ}, 0).x, FrontalEndZ);
    h.Set(HorizontalEnd, Meet(h.Stored(N), -1 / planSlopeB, {0, HorizontalEndY}, 0).x, HorizontalEndY);
    const Pt one = Meet(f.Stored(N), -1 / frontSlopeB, {0, P[M].z}, 0);
    P[One] = Pt3{one.x, P[N].y, one.y};
    const double planSlopeM = h.Slope(MStart, MEnd);
    h.Set(OneHorizontalEnd, Meet(h.Stored(One), -1 / planSlopeB, {0, HorizontalEndY}, 0).x, HorizontalEndY);
    h.Meet(Two, M, planSlopeM, One, -1 / planSlopeB);
    P[Two].z = P[M].z;
    h.PointAt(SigmaHorizontalEnd, M, Two, SigmaHorizontalDrawn);
    P[Three] = Pt3{Meet({0, P[MEnd].z}, 0, f.Stored(N), -1 / frontSlopeB).x, P[N].y, P[MEnd].z};
    const Crossings threeHorizontal = PointsAlong(h.Stored(Three), -1 / planSlopeB, ThreeHorizontalHalf);
    h.Set(ThreeHorizontalStart, threeHorizontal.a);
    h.Set(ThreeHorizontalEnd, threeHorizontal.b);
    h.Meet(Four, ThreeHorizontalStart, -1 / planSlopeB, MEnd, planSlopeM);
    P[Four].z = P[MEnd].z;
    P[KEnd] = PointAt(P[Four], P[Two], KEndPastTwo);
    P[KStart] = PointAt(P[Four], P[KEnd], KStartOnK);
    const double planSlopeK = h.Slope(Four, Two);
    h.PointAlong(X1Through, KStart, -1 / planSlopeK, X1FromK, LargerX);
    h.PointAlong(X1Start, X1Through, planSlopeK, X1Before, SmallerX);
    h.PointAlong(X1End, X1Through, planSlopeK, X1Past, LargerX);
    for (const EndImages& e : GivenEnds) {
        h.Meet(e.foot1, e.given, -1 / planSlopeK, X1Through, planSlopeK);
        h.PointAlong(e.new1, e.foot1, -1 / planSlopeK, AxisY - P[e.given].z, LargerX);
    }
    const double view1SlopeB = h.Slope(BStartNew1, BEndNew1);
    h.PointAlong(X2Through, BEndNew1, -1 / view1SlopeB, X2FromB, LargerX);
    h.PointAlong(X2Start, X2Through, view1SlopeB, X2Before, SmallerX);
    h.PointAlong(X2End, X2Through, view1SlopeB, X2Past, LargerX);
    for (const EndImages& e : GivenEnds) {
        h.Meet(e.foot2, e.new1, -1 / view1SlopeB, X2Through, view1SlopeB);
        const double dx = P[e.given].x - P[e.foot1].x, dy = P[e.given].y - P[e.foot1].y;
        h.PointAlong(e.new2, e.foot2, -1 / view1SlopeB, std::hypot(dx, dy), LargerX);
    }
    const double view2SlopeB = h.Slope(BStartNew2, BEndNew2);
    h.Meet(ABNew2, BStartNew2, view2SlopeB, AStartNew2, h.Slope(AStartNew2, AEndNew2));
    h.Meet(BNew1, ABNew2, -1 / view1SlopeB, BStartNew1, view1SlopeB);
    h.Meet(ANew1, ABNew2, -1 / view1SlopeB, AStartNew1, h.Slope(AStartNew1, AEndNew1));
    h.PointAlong(CNew2, ABNew2, view2SlopeB, Side(), LargerX);
    h.Midpoint(TickAB, BNew1, ANew1);
    h.Midpoint(TickBC, ABNew2, CNew2);
    h.Meet(CNew1, CNew2, -1 / view1SlopeB, BNew1, view1SlopeB);
    const double planSlopeBC = h.Slope(BEnd, BStart);
    h.Meet(A, AStart, h.Slope(AStart, AEnd), ANew1, -1 / planSlopeK);
    h.Meet(B, BStart, planSlopeBC, BNew1, -1 / planSlopeK);
    h.Meet(C, BStart, planSlopeBC, CNew1, -1 / planSlopeK);
    const double frontSlopeBC = f.Slope(BEnd, BStart);
    f.PointAtX(A, AStart, f.Slope(AEnd, AStart), P[A].x);
    f.PointAtX(B, BStart, frontSlopeBC, P[B].x);
    f.PointAtX(C, BStart, frontSlopeBC, P[C].x);
    h.Meet(D, A, planSlopeBC, C, h.Slope(B, A));
    f.PointAtX(D, C, f.Slope(B, A), P[D].x);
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
void NameBar(Pt design, double w) { h.Line(ThinPen(Black), design, Pt{design.x + w, design.y}); }
void TwoNameBars(Pt design, double w) {
    NameBar(design, w);
    NameBar({design.x, design.y - 3}, w);
}
// The bars over the names of the auxiliary views, at design offsets from
// entry i.
void NameBarAt(int i, double dx, double dy, double w) { NameBar(h.Stored(i) + Pt{dx, dy}, w); }
void TwoNameBarsAt(int i, double dx, double dy, double w) { TwoNameBars(h.Stored(i) + Pt{dx, dy}, w); }

void DotsOfM() {
    f.Dot(M, DarkBlue);
    h.Dots({M});
}
void GivenLinesMAB() {
    Select(ThickPen(DarkBlue));
    for (const int i : {MStart, BStart, AStart}) {
        h.Line(ThickPen(DarkBlue), i, i + 1);
        f.Line(ThickPen(DarkBlue), i, i + 1);
    }
}
void LineK() {
    f.Line(ThickPen(Red), KStart, KEnd);
    h.Line(ThickPen(Red), KStart, KEnd);
}
// The labels of the points, in the order the steps set them.
const LabelInView LinesABMNames[] = {{&h, {M, -5, -23, "M'"}}, {&f, {M, -5, -23, "M''"}}};
const LabelInView LinesABMNames2[] = {{&f, {BStart, 10, -16, "b''"}}, {&f, {MStart, 0, 3, "m''"}},
                                      {&f, {AStart, -19, 0, "a''"}},  {&h, {BStart, 10, -16, "b'"}},
                                      {&h, {MStart, 0, 6, "m'"}},     {&h, {AEnd, -17, -12, "a'"}}};
const LabelInView KNames[] = {{&f, {KEnd, 8, -10, "k''"}}, {&h, {KEnd, 8, -10, "k'"}}};
const LabelInView X1Names[] = {{&h, {X1Start, -10, 5, "X"}}};
const LabelInView X1Indices[] = {{&h, {X1Start, 5, 14, "1"}}};
const LabelInView X2Names[] = {{&h, {X2Start, 5, -18, "X"}}};
const LabelInView X2Indices[] = {{&h, {X2Start, 20, -7, "2"}}};
const LabelInView AuxLinesNames[] = {{&h, {BStartNew1, -10, 5, "b''"}},
                                     {&h, {AEndNew1, -25, 2, "a''"}},
                                     {&h, {BStartNew2, -10, 10, "b'"}},
                                     {&h, {AEndNew2, -15, 10, "a'"}}};
const LabelInView PointNNames[] = {{&f, {N, -17, 4, "N''"}}, {&h, {N, -17, 3, "N'"}}};
const LabelInView FrontalOfOmegaNames[] = {{&h, {N, 93, -10, "f'"}}};
const LabelInView HorizontalOfOmegaNames[] = {{&f, {N, 93, -10, "h''"}}};
const LabelInView LevelPlaneThroughMNames[] = {{&f, {One, -12, -18, "1''"}}};
const LabelInView PointOnePlanNames[] = {{&h, {One, -5, 5, "1'"}}};
const LabelInView HorizontalsOfSigmaOmegaNames[] = {{&h, {Two, 0, 5, "2'"}}};
const LabelInView PointTwoFrontNames[] = {{&f, {Two, 5, 3, "2''"}}};
const LabelInView PointFourPlanNames[] = {{&h, {Four, 1, 3, "4'"}}};
const LabelInView PointFourFrontNames[] = {{&f, {Four, -5, -20, "4''"}}};
const LabelInView LinesOnFirstViewNames[] = {{&h, {BStartNew1, -10, 5, "b''"}}, {&h, {AEndNew1, -25, 2, "a''"}}};
const LabelInView LinesOnSecondViewNames[] = {{&h, {BStartNew2, -10, 10, "b'"}}, {&h, {AEndNew2, -15, 10, "a'"}}};
const LabelInView TrueLengthABNames[] = {{&h, {BNew1, 3, -23, "B''"}}, {&h, {ANew1, -25, -5, "A''"}}};
const LabelInView PointCOnSecondViewNames[] = {{&h, {ABNew2, 18, -15, "|BC|"}}, {&h, {CNew2, 10, -10, "C'"}}};
const LabelInView PointCOnFirstViewNames[] = {{&h, {CNew1, 4, -20, "C''"}}};
const LabelInView PlansOfABNames[] = {{&h, {A, -5, 8, "A'"}}, {&h, {B, 6, -18, "B'"}}};
const LabelInView PlanOfCNames[] = {{&h, {C, 8, -15, "C'"}}};
const LabelInView FrontalProjectionsNames[] = {{&f, {A, 5, -6, "A''"}},
                                               {&f, {B, 3, -19, "B''"}},
                                               {&f, {C, -27, -7, "C''"}}};
const LabelInView VertexDNames[] = {{&h, {D, -18, -13, "D'"}}, {&f, {D, -21, -13, "D''"}}};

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
void AxisX2() { h.Line(ThinPen(Black), X2Start, X2End); }
void NameX2() {
    LabelsInViews(20, Times, Regular, X2Names);
    LabelsInViews(15, Times, Regular, X2Indices);
}
void BarsView2() {
    TwoNameBarsAt(BStartNew2, -10, 10, 16);
    TwoNameBarsAt(AEndNew2, -15, 10, 16);
}
void LeaderAB() {
    const Pt ab = h.Stored(ABNew2);
    h.Path(ThinPen(Black), {ab, ab + Pt{-20, -65}, ab + Pt{-75, -65}});
    TwoNameBarsAt(ABNew2, -70, -85, 16);
    TwoNameBarsAt(ABNew2, -33, -85, 16);
}
void LabelAB() { h.Labels(19, Times, Italic, {{ABNew2, -70, -85, "A'  = B'"}}); }
void LabelsAuxLines() { LabelsInViews(20, Times, Italic, AuxLinesNames); }
void Given() {
    Construct();
    SetCaption("    14.6  Квадрат  на  скрещивающихся  прямых");
    h.ProjectionAxis(AxisY, AxisXEnd);
    DotsOfM();
    GivenLinesMAB();
    SelectTextColour(BlackText);
    LabelsOfLinesABM();
    Text14_6Page1();
}

void Idea() { Text14_6Page2(); }

// N on b beyond its second point.
void PointN() {
    h.Line(ThickPen(DarkBlue), BEnd, N);
    f.Line(ThickPen(DarkBlue), BEnd, N);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    f.Dots({N});
    LabelsInViews(18, Times, Italic, PointNNames);
    Text14_6Page3();
}

// The dots of N in both views.
void DotsOfN() {
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    f.Dots({N});
}

// The frontal f of Ω: f'' perpendicular to b'', f' parallel to the axis.
void FrontalOfOmega() {
    const double frontSlopeB = f.Slope(BStart, BEnd);
    f.RightAngleSign(SignOnRoots{f.Stored(N), -1 / frontSlopeB, frontSlopeB, 11, {LargerX, SmallerX, SmallerX}}, 2);
    h.Line(ThickPen(Teal), h.Stored(N), h.Stored(N) + Pt{OmegaParallelLength, 0});
    f.Line(ThickPen(Teal), f.Stored(N), f.Stored(FrontalEnd));
    DotsOfN();
    f.Labels(19, Times, Italic, {FreeLabel{f.Stored(FrontalEnd), -5, -25, "f''"}});
    LabelsInViews(19, Times, Italic, FrontalOfOmegaNames);
}

// The horizontal h of Ω: h' perpendicular to b', h'' parallel to the axis.
void HorizontalOfOmega() {
    const double planSlopeB = h.Slope(BStart, BEnd);
    h.RightAngleSign(SignOnRoots{h.Stored(N), -1 / planSlopeB, planSlopeB, 11, {LargerX, SmallerX, SmallerX}}, 2);
    f.Line(ThickPen(Teal), f.Stored(N), f.Stored(N) + Pt{OmegaParallelLength, 0});
    h.Line(ThickPen(Teal), h.Stored(N), h.Stored(HorizontalEnd));
    DotsOfN();
    h.Labels(20, Times, Italic, {FreeLabel{h.Stored(HorizontalEnd), -10, -20, "h'"}});
    LabelsInViews(20, Times, Italic, HorizontalOfOmegaNames);
}

void Method() { Text14_6Page4(); }

// The trace of a level plane Г'' at the height z, and its name with index.
void LevelPlaneTrace(double z, int to) { f.Line(ThickPen(Purple), Pt{LevelTraceX, z}, f.Stored(to)); }
void LevelPlaneName(double z, const char* index) {
    f.Labels(20, Times, Regular, {FreeLabel{{LevelTraceX, z}, -10, 3, "Г''"}});
    f.Labels(14, Times, Regular, {FreeLabel{{LevelTraceX, z}, 0, 13, index}});
}

// Г1 through M: point 1 on f, point 2 where the horizontals of Σ and Ω
// through it meet.
void LevelPlaneThroughM() {
    LevelPlaneTrace(P[M].z, M);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    f.Dot(M, DarkBlue);
    LevelPlaneName(P[M].z, "1");
    LabelsInViews(16, Times, Regular, LevelPlaneThroughMNames);
}

void PointOnePlan() {
    TwoViewLink(EmeraldPen, f, h, One);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    f.Dots({One});
    LabelsInViews(16, Times, Regular, PointOnePlanNames);
}

void HorizontalsOfSigmaOmega() {
    h.Line(ThickPen(Purple), M, SigmaHorizontalEnd);
    h.Line(ThickPen(Teal), h.Stored(One), h.Stored(OneHorizontalEnd));
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    h.Dots(ThinPen(Red), ColorBrush(White), {Two});
    h.Dot(M, DarkBlue);
    LabelsInViews(16, Times, Regular, HorizontalsOfSigmaOmegaNames);
}

void PointTwoFront() {
    TwoViewLink(EmeraldPen, h, f, Two);
    f.Dots(ThinPen(Red), ColorBrush(White), {Two});
    h.Dots({Two});
    LabelsInViews(16, Times, Regular, PointTwoFrontNames);
}

// Г2 through m: point 3 on f.
void LevelPlaneThroughLineM() {
    LevelPlaneTrace(P[MEnd].z, MEnd);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.Stored(Three)});
    LevelPlaneName(P[MEnd].z, "2");
    f.Labels(16, Times, Regular, {FreeLabel{{P[Three].x + 12, P[Three].z - 16}, 0, 0, "3''"}});
}

void PointThreePlan() {
    f.Line(EmeraldPen, f.Stored(Three), h.Stored(Three));
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.Stored(Three), h.Stored(Three)});
    h.Labels(16, Times, Regular, {FreeLabel{{P[Three].x + 9, P[Three].y - 18}, 0, 0, "3'"}});
}

// Point 4: m met by the horizontal of Ω through 3.
void PointFourPlan() {
    h.Line(ThickPen(Teal), h.Stored(ThreeHorizontalStart), h.Stored(ThreeHorizontalEnd));
    h.Line(ThickPen(Purple), h.Stored(MEnd), PointAtX(h.Stored(MEnd), h.Slope(MStart, MEnd), MPlanDrawnToX));
    Select(ColorBrush(White));
    h.Dots(ThinPen(Red), NoBrush, {Four});
    h.Dots(ThinPen(DarkBlue), NoBrush, {h.Stored(Three)});
    LabelsInViews(16, Times, Regular, PointFourPlanNames);
}

void PointFourFront() {
    TwoViewLink(EmeraldPen, h, f, Four);
    f.Dots(ThinPen(Red), ColorBrush(White), {Four});
    h.Dots({Four});
    LabelsInViews(16, Times, Regular, PointFourFrontNames);
}

// k from 4 through 2, drawn on beyond 2.
void LineKThroughTwoFour() {
    f.Line(ThickPen(Red), Four, KEnd);
    h.Line(ThickPen(Red), Four, KEnd);
    f.Dots(ThinPen(Red), ColorBrush(White), {Four});
    h.Dots({Four, Two});
    f.Dots({Two});
    LabelsK();
}

// A clean drawing of the given data and k (from a little past 4 on), and
// the pages so far.
void GivenWithK() {
    ClearScreen();
    h.ProjectionAxis(AxisY, AxisXEnd);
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
    h.Line(ThinPen(Black), X1Start, X1End);
    NameX1();
    Text14_6Page5();
}

// a and b in the first auxiliary view: each point keeps its height.
void LinesOnFirstView() {
    for (const EndImages& e : GivenEnds) h.Line(EmeraldPen, e.given, e.foot1);
    for (const EndImages& e : GivenEnds) h.Line(ThickPen(Green), e.foot1, e.new1);
    h.Line(ThickPen(DarkBlue), BStartNew1, BEndNew1);
    h.Line(ThickPen(DarkBlue), AStartNew1, AEndNew1);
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
    for (const EndImages& e : GivenEnds) h.Line(EmeraldPen, e.new1, e.foot2);
    for (const EndImages& e : GivenEnds) h.Line(ThickPen(DarkGreen), e.new2, e.foot2);
    for (const EndImages& e : GivenEnds) h.Line(ThickPen(DarkGreen), e.given, e.foot1);
    h.Line(ThickPen(DarkBlue), AStartNew2, AEndNew2);
    h.Line(ThickPen(DarkBlue), BStartNew2, BEndNew2);
    BarsView2();
    LabelsInViews(20, Times, Italic, LinesOnSecondViewNames);
}

// A and B as one point where a and b cross in the second auxiliary view.
void PointAB() {
    LeaderAB();
    h.Dot(ABNew2, Red);
    LabelAB();
}

// A clean drawing with both auxiliary views, and the pages so far.
void BothAuxiliaryViews() {
    ClearScreen();
    h.ProjectionAxis(AxisY, AxisXEnd);
    DotsOfM();
    GivenLinesMAB();
    h.Line(BStartNew1, BEndNew1);
    h.Line(AStartNew1, AEndNew1);
    h.Line(AStartNew2, AEndNew2);
    h.Line(BStartNew2, BEndNew2);
    LineK();
    h.Dot(ABNew2, Red);
    h.Line(ThinPen(Black), X1Start, X1End);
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
    h.Line(EmeraldPen, ABNew2, BNew1);
    h.Line(ThickPen(Red), BNew1, ANew1);
    h.Dots(ThinPen(Red), ColorBrush(Red), {ABNew2, BNew1, ANew1});
    NameBarAt(BNew1, 3, -23, 18);
    NameBarAt(ANew1, -25, -5, 18);
    LabelsInViews(19, Times, Italic, TrueLengthABNames);
}

// C on b at |AB| from B in the second auxiliary view.
void PointCOnSecondView() {
    h.Line(ThickPen(Red), ABNew2, CNew2);
    h.Dots(ThinPen(Red), NoBrush, {CNew2});
    for (const int i : {TickAB, TickBC}) h.Line(ThinPen(Black), h.Stored(i) + Pt{3, -5}, h.Stored(i) + Pt{-3, 5});
    TwoNameBarsAt(CNew2, 10, -10, 18);
    LabelsInViews(19, Times, Italic, PointCOnSecondViewNames);
}

void PointCOnFirstView() {
    h.Line(ThickPen(Red), BNew1, CNew1);
    h.Line(EmeraldPen, CNew2, CNew1);
    h.Dots(ThinPen(Red), NoBrush, {CNew2, CNew1});
    NameBarAt(CNew1, 4, -20, 18);
    LabelsInViews(19, Times, Italic, PointCOnFirstViewNames);
}

// A' and B' back in the horizontal view.
void PlansOfAB() {
    h.Line(EmeraldPen, ANew1, A);
    h.Line(EmeraldPen, BNew1, B);
    h.Dots(ThinPen(Red), NoBrush, {A, B});
    h.Line(ThickPen(Red), A, B);
    LabelsInViews(19, Times, Italic, PlansOfABNames);
}

void PlanOfC() {
    h.Line(EmeraldPen, CNew1, C);
    h.Line(ThickPen(Red), B, C);
    h.Dots(ThinPen(Red), NoBrush, {C});
    LabelsInViews(19, Times, Italic, PlanOfCNames);
}

// The frontal projections straight above, on a'' and b''.
void FrontalProjections() {
    for (const int i : {A, B, C}) TwoViewLink(EmeraldPen, h, f, i);
    f.Path(ThickPen(Red), {A, B, C});
    Select(ThinPen(Red));
    h.Dots({A, B, C});
    f.Dots({A, B, C});
    LabelsInViews(19, Times, Italic, FrontalProjectionsNames);
    Text14_6Page7();
}

// D by the parallels to the sides.
void VertexD() {
    h.Path(ThickPen(Red), {A, D, C});
    f.Path(ThickPen(Red), {A, D, C});
    Select(ThinPen(Red));
    h.Dots({D});
    f.Dots({D});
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

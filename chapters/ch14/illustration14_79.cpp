// 14.79: the regular quadrilateral pyramid ABCDS of height |OS| with the
// centre O of its base given and the edge AB on the line a.  The foot M of
// the perpendicular from O to a is the midpoint of AB; |MA| = |MB| = |OM| is
// laid off in true size by right triangles, the square is closed by BC, AD
// parallel to OM, and the apex lies on the perpendicular n to the base at O.
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, all in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double Height;            // |OS|, the height laid off
double TrueOM;            // |OM| from the right triangle
double PlanAD;            // AD and BC in the plan, twice O'M'
double FrontAD;           // AD and BC in the frontal view, twice O''M''
double FrontSlopeA;       // a''
double PlanSlopeA;        // a'
double FrontSlope12;      // 1''2'', the line of both planes
double FrontSlopeOM;      // O''M''
double PlanSlopeOM;       // O'M'
double TurnedOM;          // |OM| turned onto a
double FrontSlopeN;       // n''
double PlanSlopeN;        // n'
double HeightHypotenuse;  // the hypotenuse the height is laid off on


using namespace regular_pyramid_on_line;
constexpr double AxisY = 155;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 200;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);   // P' = (PointX, PointY)
const Drawing front(DesignUnits, PointX, PointZ);  // P'' = (PointX, PointZ)

constexpr int StepCount = 31;

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {452, 452, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить правильную четырёх-", 0, BlackText)}},
    {465, 465, 30, BlackText, {{RunFont::Body, 0, "угольную  пирамиду"},
                               WithinBlanks(RunFont::Italic, " ABCDS", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " высотой")}},
    {465, 465, 50, GivenBlue, {{RunFont::Body, 0, "60"}, {RunFont::Body, 1, ",  если", 0, BlackText},
                               WithinBlanks(RunFont::Italic, " O"),
                               WithinBlanks(RunFont::Body, " – центр основания,  а  реб-", 0, BlackText)}},
    {465, 465, 70, BlackText, {{RunFont::Body, 0, "ро"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " принадлежит  прямой"),
                               WithinBlanks(RunFont::Italic, " a.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(452, 97),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.79", Page1);

// ∈, ⊥ and ⊂ in the Symbol face, two units higher or less.
// clang-format off
const SetLine Page2Runs[] = {
    {480, 480, 100, BlackText, {{RunFont::Body, 0, "Строим основание пирамиды"},
                                WithinBlanks(RunFont::Italic, " ABCD.")}},
    {465, 465, 120, BlackText, {{RunFont::Body, 0, "Из точки"}, WithinBlanks(RunFont::Italic, " O"),
                                WithinBlanks(RunFont::Body, " опускаем  перпендикуляр")}},
    {465, 465, 140, BlackText, {{RunFont::Body, 0, "на  прямую"}, WithinBlanks(RunFont::Italic, " a"),
                                {RunFont::Body, 1, ".  Вершина  пирамиды"}, WithinBlanks(RunFont::Italic, " S")}},
    {465, 465, 160, BlackText, {{RunFont::Body, 0, "лежит  на  перпендикуляре"}, WithinBlanks(RunFont::Italic, " n"),
                                {RunFont::Body, 1, ",  восста-"}}},
    {465, 465, 180, BlackText, {{RunFont::Body, 0, "новленном  из  точки"}, WithinBlanks(RunFont::Italic, " O"),
                                WithinBlanks(RunFont::Body, " к  плоскости")}},
    {465, 465, 200, BlackText, {{RunFont::Body, 0, "основания"}, WithinBlanks(RunFont::Italic, " ABCD.")}},
    {465, 465, 225, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " M"),
                                WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " a,  OM"),
                                WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " a")}},
    {465, 465, 245, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " |OM|  =  |AB| /"),
                                {RunFont::Body, 1, "2"}, WithinBlanks(RunFont::Italic, " =>  A, B"),
                                WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " a")}},
    {465, 465, 265, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " BC,  AD  ||  OM  =>  ABCD")}},
    {465, 465, 285, BlackText, {{RunFont::Body, 0, "4)"}, WithinBlanks(RunFont::Italic, " n"),
                                WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " ABCD,  OS"),
                                WithinBlanks(RunFont::Symbol, " М", -2), WithinBlanks(RunFont::Italic, " n")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.79", Page2);

// ------------------------------------------------------------- figures

// The height bar |OS| = 190 at y 500 with its ends and legend.
void HeightBarLine() { plan.Line(ThickPen(Red), BarLeft, BarRight); }
void HeightBarEnds() {
    Select(ThinPen(Red));
    for (int i : {BarLeft, BarRight}) plan.Line(Pt{PointX[i], 495}, Pt{PointX[i], 505});
}
void HeightBarLegend() {
    plan.Labels(20, Times, Italic, {{{602, 505}, 0, 0, "|OS| ="}});
    plan.Labels(20, Times, Regular, {{{665, 505}, 0, 0, "60"}});
}

// The given line a in both views.
void GivenLine() {
    front.Line(ThickPen(DarkBlue), L, LineAEnd);
    plan.Line(ThickPen(DarkBlue), L, LineAEnd);
}

// The base ABCD in both views, AB lying on a.
void BaseABCD() {
    GivenLine();
    plan.Path(ThickPen(DarkBlue), {A, D, C, B});
    front.Path({A, D, C, B});
}
void BaseMarks() {
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O, A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(MarkPen, ColorBrush(White), {B});
    front.Dots(MarkPen, ColorBrush(White), {B});
    plan.Dots(MarkPen, ColorBrush(White), {C, D});
    front.Dots(MarkPen, ColorBrush(White), {C, D});
}
// The labels of a and of the base that stay in place from step 17 on.
void LabelsOfBase() {
    plan.Labels(20, Times, Italic,
                {{O, -9, -23, "O'"},
                 {LineAEnd, -18, -11, "a'"},
                 {A, 6, -20, "A'"},
                 {B, 4, -23, "B'"},
                 {C, -20, -12, "C'"},
                 {D, -8, 3, "D'"}});
    front.Labels(20, Times, Italic,
                 {{LineAEnd, -23, -11, "a''"}, {B, -15, 6, "B''"}, {C, -23, -12, "C''"}, {D, -12, 3, "D''"}});
}

void PrintPages1And2() {
    Text14_79Page1();
    Text14_79Page2();
}

// ----------------------------------------------------------- stage 1
void Given() {
    SetCaption("    14.79  Построить  пирамиду");
    const double k = 3.15;  // design units per unit of the construction
    PointX[O] = LeftX;
    PointY[O] = AxisY + 80 * k;
    PointZ[O] = AxisY;
    PointX[L] = LeftX + 55 * k;
    PointY[L] = AxisY + 85 * k;
    PointZ[L] = AxisY + 30 * k;
    PointX[LineAEnd] = PointX[L] - 60 * k;
    PointY[LineAEnd] = PointY[L] - 45 * k;
    PointZ[LineAEnd] = PointZ[L] - 65 * k;
    Height = 190;
    PointX[BarLeft] = 540;
    PointX[BarRight] = PointX[BarLeft] + Height;
    PointY[BarLeft] = PointY[BarRight] = 500;
    GivenLine();
    HeightBarLine();
    HeightBarEnds();
    Line(LinkPen, plan.At(L), front.At(L));
    Line(LinkPen, plan.At(O), front.At(O));
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Dots(MarkPen, ColorBrush(White), {L});
    plan.Dots(MarkPen, ColorBrush(White), {L});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{O, -28, -12, "O''"}, {LineAEnd, -23, -11, "a''"}, {L, 10, -10, "L''"}});
    plan.Labels(20, Times, Italic, {{O, -23, -12, "O'"}, {LineAEnd, -18, -11, "a'"}, {L, 10, -8, "L'"}});
    HeightBarLegend();
    Text14_79Page1();
}

// The plane through O perpendicular to a, by its horizontal h and frontal f.
void PlaneThroughO() {
    FrontSlopeA = (PointZ[L] - PointZ[LineAEnd]) / (PointX[L] - PointX[LineAEnd]);
    PlanSlopeA = (PointY[L] - PointY[LineAEnd]) / (PointX[L] - PointX[LineAEnd]);
    plan.Meet(One, O, -1 / PlanSlopeA, L, PlanSlopeA);
    PointZ[One] = PointZ[O];
    PointX[HEnd] = 1.4 * PointX[One] - 0.4 * PointX[O];
    PointY[HEnd] = 1.4 * PointY[One] - 0.4 * PointY[O];
    front.Meet(FootOnA, O, -1 / FrontSlopeA, L, FrontSlopeA);
    PointY[FootOnA] = PointY[O];
    PointX[FEnd] = 1.8 * PointX[FootOnA] - 0.8 * PointX[O];
    PointZ[FEnd] = 1.8 * PointZ[FootOnA] - 0.8 * PointZ[O];
    RightAngleSign(CornersOnRoots(plan.At(One), -1 / PlanSlopeA, PlanSlopeA, 11, {SmallerX, SmallerX, SmallerX}),
                   plan.Length(2));
    RightAngleSign(CornersOnRoots(front.At(FootOnA), -1 / FrontSlopeA, FrontSlopeA, 11, {SmallerX, SmallerX, SmallerX}),
                   plan.Length(2));
    front.Line(ThickPen(Teal), front.Stored(O), Pt{PointX[L] - 5, PointZ[O]});
    plan.Line(HEnd, O);
    plan.Line(ThickPen(Purple), plan.Stored(O), Pt{PointX[L] + 15, PointY[O]});
    front.Line(O, FEnd);
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Labels(20, Times, Italic, {{{PointX[L] + 5, PointZ[O] - 12}, 0, 0, "h''"}});
    plan.Labels(20, Times, Italic, {{{PointX[HEnd], PointY[HEnd]}, 10, -12, "h'"}});
    front.Labels(20, Times, Italic, {{{PointX[FEnd], PointZ[FEnd]}, -7, -25, "f''"}});
    plan.Labels(20, Times, Italic, {{{PointX[L] - 80, PointY[O] + 3}, 0, 0, "f'"}});
    Text14_79Page2();
}

// The horizontally projecting plane Γ through a meets h in 1 and f in 2.
void ProjectingPlaneGamma() {
    plan.Meet(Two, L, PlanSlopeA, O, 0);
    PointZ[Two] = PointZ[O] - (PointX[Two] - PointX[O]) / FrontSlopeA;
    front.Line(ThickPen(Purple), Two, FEnd);
    // The link of point 1 leaves room for its label "1'".
    plan.Line(LinkPen, plan.Stored(One), Pt{PointX[One], PointY[One] - 13});
    Line(plan.At(Pt{PointX[One], PointY[One] - 25}), front.At(One));
    Line(LinkPen, plan.At(Two), front.At(Two));
    plan.Dots(MarkPen, ColorBrush(White), {One});
    front.Dots(MarkPen, ColorBrush(White), {One});
    plan.Dots(MarkPen, ColorBrush(White), {Two});
    front.Dots(MarkPen, ColorBrush(White), {Two});
    front.Labels(16, Times, Regular, {{One, -15, 2, "1''"}, {Two, 8, -10, "2''"}});
    plan.Labels(16, Times, Regular, {{One, -11, -24, "1'"}, {Two, -8, 3, "2'"}});
    plan.Labels(20, Symbol, Regular, {{LineAEnd, -55, -11, "G"}});
    plan.Labels(20, Times, Italic, {{LineAEnd, -44, -11, "' ="}});
}

// The line 1-2 of both planes meets a in M.
void FootMPlan() {
    FrontSlope12 = (PointZ[Two] - PointZ[One]) / (PointX[Two] - PointX[One]);
    front.Meet(M, Two, FrontSlope12, L, FrontSlopeA);
    PointAtX(plan, M, L, PlanSlopeA, PointX[M]);
    front.Line(ThickPen(Red), Two, One);
    front.Dots(MarkPen, ColorBrush(White), {One, M, Two});
    front.Labels(20, Times, Italic, {{M, 10, -13, "M''"}});
}

void FootMFront() {
    Line(LinkPen, plan.At(M), front.At(M));
    plan.Dots(MarkPen, ColorBrush(White), {M});
    front.Dots(MarkPen, ColorBrush(White), {M});
    plan.Labels(20, Times, Italic, {{M, 10, -16, "M'"}});
}

void SegmentOM() {
    front.Line(ThickPen(Red), O, M);
    plan.Line(O, M);
    plan.Dots(MarkPen, ColorBrush(White), {M});
    front.Dots(MarkPen, ColorBrush(White), {M});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Dots(MarkPen, ColorBrush(White), {O});
}

// ----------------------------------------------------------- stage 2
void SecondStage() {
    ClearScreen();
    GivenLine();
    Line(LinkPen, plan.At(L), front.At(L));
    Line(LinkPen, plan.At(O), front.At(O));
    front.Line(ThickPen(Teal), O, M);
    plan.Line(O, M);
    HeightBarLine();
    HeightBarEnds();
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O, L});
    front.Dots(MarkPen, ColorBrush(White), {L});
    plan.Dots(MarkPen, ColorBrush(White), {M});
    front.Dots(MarkPen, ColorBrush(White), {M});
    front.Labels(20, Times, Italic,
                 {{O, -28, -12, "O''"}, {LineAEnd, -23, -11, "a''"}, {M, 9, -20, "M''"}, {L, 10, -10, "L''"}});
    plan.Labels(20, Times, Italic,
                {{O, -23, -12, "O'"}, {LineAEnd, -18, -11, "a'"}, {M, 10, -16, "M'"}, {L, 10, -8, "L'"}});
    HeightBarLegend();
    PrintPages1And2();
}

// The difference of the heights of O and M.
void HeightDifferenceOM() {
    front.Line(ThickPen(Purple), front.Stored(M), Pt{PointX[M], PointZ[O]});
    front.Line(LinkPen, Pt{PointX[M], PointZ[O]}, front.Stored(O));
    front.Dots(MarkPen, ColorBrush(White), {M, O});
}

// The true length of OM by the right triangle on O'M'.
void TrueLengthOM() {
    FrontSlopeOM = (PointZ[M] - PointZ[O]) / (PointX[M] - PointX[O]);
    PlanSlopeOM = (PointY[M] - PointY[O]) / (PointX[M] - PointX[O]);
    plan.Set(OMLegEnd, PointAlong({PointX[O], PointY[O]}, -1 / PlanSlopeOM, PointZ[O] - PointZ[M], LargerX));
    const Pt tick1 = front.At(Pt{PointX[M], (PointZ[O] + PointZ[M]) / 2});
    const Pt tick2 = plan.At(Pt{0.6 * PointX[OMLegEnd] + 0.4 * PointX[O], 0.6 * PointY[OMLegEnd] + 0.4 * PointY[O]});
    plan.Line(ThickPen(Purple), O, OMLegEnd);
    plan.Line(ThickPen(Red), OMLegEnd, M);
    Select(SignPen);
    Tick(tick1, -5, -2, 5, 2);
    Tick(tick2, -5, 2, 5, -2);
    // A smaller sign, its dot white and one unit to the right.
    const Pt u = plan.At(SlopeVector(-1 / PlanSlopeOM, 7));
    const Pt w = plan.At(SlopeVector(PlanSlopeOM, 7));
    RightAngleSign(CornersOfVectors(plan.At(O), u, w, 1, 0), plan.Length(1), ThinPen(Black), ColorBrush(White));
    plan.Dots(MarkPen, ColorBrush(White), {M, O});
    TurnedLabel(19, Times, Italic, 565, plan.At(O), 27, -5, "|OM|");
}

// The difference of the heights of L and M.
void HeightDifferenceLM() {
    front.Line(ThickPen(Purple), front.Stored(L), Pt{PointX[L], PointZ[M]});
    front.Line(LinkPen, Pt{PointX[L], PointZ[M]}, front.Stored(M));
    front.Dots(MarkPen, ColorBrush(White), {M, L});
    front.Labels(20, Symbol, Regular, {{L, 8, -80, "D"}});
    front.Labels(20, Times, Italic, {{L, 23, -80, "z"}});
}

// The true size of LM by the right triangle on L'M'.
void TrueLengthLM() {
    plan.Set(LMLegEnd, PointAlong({PointX[L], PointY[L]}, -1 / PlanSlopeA, PointZ[L] - PointZ[M], SmallerX));
    const Pt tick1 = front.At(Pt{PointX[L], PointZ[L] - 55});
    const Pt tick2 = plan.At(Pt{(PointX[L] + PointX[LMLegEnd]) / 2, (PointY[L] + PointY[LMLegEnd]) / 2});
    Select(SignPen);
    Select(ColorBrush(Black));
    Tick(tick1, -5, -2, 5, 2);
    Tick(tick1, -5, 3, 5, 7);
    Tick(tick2, -5, -2, 5, 2);
    Tick(tick2, -7, 2, 3, 6);
    RightAngleSign(CornersOnRoots(plan.At(L), -1 / PlanSlopeA, PlanSlopeA, 11, {SmallerX, SmallerX, SmallerX}),
                   plan.Length(2));
    plan.Line(ThickPen(Purple), L, LMLegEnd);
    plan.Line(ThickPen(Teal), LMLegEnd, M);
    plan.Dots(MarkPen, ColorBrush(White), {M, L});
}

// |OM| turned onto the true size of a.
void LengthOMOnA() {
    TrueOM = std::hypot(PointX[M] - PointX[OMLegEnd], PointY[M] - PointY[OMLegEnd]);
    TurnedOM = (PointY[M] - PointY[LMLegEnd]) / (PointX[M] - PointX[LMLegEnd]);
    plan.Set(OMOnA, PointAlong({PointX[M], PointY[M]}, TurnedOM, TrueOM, LargerX));
    plan.Line(ThickPen(White), M, LMLegEnd);
    plan.Line(ThickPen(Teal), LMLegEnd, OMOnA);
    plan.Line(ThickPen(Red), M, OMOnA);
    Select(ThinPen(Red));
    plan.Arc(plan.Stored(M), TrueOM, TrueOM, plan.Stored(OMLegEnd), plan.Stored(OMOnA));
    plan.Dots(ThinPen(Red), ColorBrush(White), {OMOnA, OMLegEnd}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {M});
}

void VertexAPlan() {
    plan.Meet(A, OMOnA, -1 / PlanSlopeA, M, PlanSlopeA);
    RightAngleSign(CornersOnRoots(plan.At(A), -1 / PlanSlopeA, PlanSlopeA, 11, {SmallerX, SmallerX, SmallerX}),
                   plan.Length(2));
    plan.Line(ThickPen(Purple), OMOnA, A);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(ThinPen(Red), ColorBrush(White), {OMOnA}, 2);
    plan.Labels(20, Times, Italic, {{A, 6, -20, "A'"}});
}

void VertexBPlan() {
    plan.Set(B, 2 * PointX[M] - PointX[A], 2 * PointY[M] - PointY[A]);
    plan.Dots(MarkPen, ColorBrush(White), {B});
    plan.Labels(20, Times, Italic, {{B, 4, -23, "B'"}});
}

void VerticesABFront() {
    PointAtX(front, A, M, FrontSlopeA, PointX[A]);
    PointAtX(front, B, M, FrontSlopeA, PointX[B]);
    Line(LinkPen, plan.At(A), front.At(A));
    Line(LinkPen, plan.At(B), front.At(B));
    plan.Dots(MarkPen, ColorBrush(White), {B, A});
    front.Dots(MarkPen, ColorBrush(White), {B, A});
    front.Labels(20, Times, Italic, {{A, 2, -23, "A''"}, {B, 2, -23, "B''"}});
}

// AD and BC parallel to MO and twice as long.
void SidesADBC() {
    PlanAD = 2 * std::hypot(PointX[M] - PointX[O], PointY[M] - PointY[O]);
    FrontAD = 2 * std::hypot(PointX[M] - PointX[O], PointZ[M] - PointZ[O]);
    plan.Set(D, PointAlong({PointX[A], PointY[A]}, PlanSlopeOM, PlanAD, SmallerX));
    plan.Set(C, PointAlong({PointX[B], PointY[B]}, PlanSlopeOM, PlanAD, SmallerX));
    PointZ[D] = PointAlong({PointX[A], PointZ[A]}, FrontSlopeOM, FrontAD, SmallerX).y;
    PointZ[C] = PointAlong({PointX[B], PointZ[B]}, FrontSlopeOM, FrontAD, SmallerX).y;
    plan.Line(ThickPen(DarkBlue), A, D);
    plan.Line(B, C);
    front.Line(A, D);
    front.Line(B, C);
    plan.Dots(MarkPen, ColorBrush(White), {B, A});
    front.Dots(MarkPen, ColorBrush(White), {B, A});
    plan.Dots(MarkPen, ColorBrush(White), {C, D});
    front.Dots(MarkPen, ColorBrush(White), {C, D});
    plan.Labels(20, Times, Italic, {{C, -20, -12, "C'"}, {D, -8, 3, "D'"}});
    front.Labels(20, Times, Italic, {{C, -23, -12, "C''"}, {D, -12, 3, "D''"}});
}

void SideDC() {
    plan.Line(ThickPen(DarkBlue), D, C);
    front.Line(D, C);
    plan.Dots(MarkPen, ColorBrush(White), {C, D});
    front.Dots(MarkPen, ColorBrush(White), {C, D});
}

// ----------------------------------------------------------- stage 3
void ThirdStage() {
    ClearScreen();
    BaseABCD();
    HeightBarLine();
    HeightBarEnds();
    BaseMarks();
    LabelsOfBase();
    front.Labels(20, Times, Italic, {{O, -12, 3, "O''"}, {A, 2, -23, "A''"}});
    HeightBarLegend();
    PrintPages1And2();
}

// The frontal f1 of the base plane through O, in the plan.
void FrontalF1Plan() {
    PointX[F1Two] = PointX[A] + (PointY[O] - PointY[A]) / PlanSlopeOM;
    PointX[F1One] = 2 * PointX[O] - PointX[F1Two];
    PointY[F1Two] = PointY[F1One] = PointY[O];
    plan.Line(ThickPen(Teal), Pt{PointX[F1One] - 45, PointY[O]}, Pt{PointX[F1Two] + 20, PointY[O]});
    plan.Dots(MarkPen, ColorBrush(White), {F1Two, F1One, O});
    plan.Labels(20, Times, Italic, {{F1One, -38, -27, "f'"}});
    plan.Labels(15, Times, Regular, {{F1One, -29, -16, "1"}});
    plan.Labels(16, Times, Regular, {{F1One, 0, 3, "1'"}, {F1Two, 0, 3, "2'"}});
}

void FrontalF1Front() {
    PointAtX(front, F1Two, A, FrontSlopeOM, PointX[F1Two]);
    PointAtX(front, F1One, B, FrontSlopeOM, PointX[F1One]);
    PointX[F1End] = 1.2 * PointX[F1One] - 0.2 * PointX[F1Two];
    PointZ[F1End] = 1.2 * PointZ[F1One] - 0.2 * PointZ[F1Two];
    Line(LinkPen, plan.At(F1Two), front.At(F1Two));
    Line(LinkPen, plan.At(F1One), front.At(F1One));
    front.Line(ThickPen(Teal), F1Two, F1End);
    plan.Dots(MarkPen, ColorBrush(White), {F1Two, F1One});
    front.Dots(MarkPen, ColorBrush(White), {F1Two, F1One, O});
    front.Labels(20, Times, Italic, {{F1End, 5, -26, "f''"}});
    front.Labels(15, Times, Regular, {{F1End, 14, -14, "1"}});
    front.Labels(16, Times, Regular, {{F1One, -2, -20, "1''"}, {F1Two, 4, 3, "2''"}});
}

// The horizontal h1 of the base plane through O, in the frontal view.
void HorizontalH1Front() {
    PointX[H1Four] = PointX[A] + (PointZ[O] - PointZ[A]) / FrontSlopeA;
    PointX[H1Three] = 2 * PointX[O] - PointX[H1Four];
    PointZ[H1Four] = PointZ[H1Three] = PointZ[O];
    front.Line(ThickPen(Purple), Pt{PointX[H1Three] - 60, PointZ[O]}, Pt{PointX[H1Four] + 25, PointZ[O]});
    front.Dots(MarkPen, ColorBrush(White), {H1Four, H1Three, O});
    front.Labels(16, Times, Regular, {{H1Three, 0, -19, "3''"}, {H1Four, 0, -19, "4''"}});
    front.Labels(20, Times, Italic, {{H1Three, -55, 4, "h''"}});
    front.Labels(15, Times, Regular, {{H1Three, -45, 14, "1"}});
}

void HorizontalH1Plan() {
    PointAtX(plan, H1Four, A, PlanSlopeA, PointX[H1Four]);
    PointAtX(plan, H1Three, D, PlanSlopeA, PointX[H1Three]);
    PointX[H1End] = 1.4 * PointX[H1Four] - 0.4 * PointX[H1Three];
    PointY[H1End] = 1.4 * PointY[H1Four] - 0.4 * PointY[H1Three];
    Line(LinkPen, plan.At(H1Four), front.At(H1Four));
    Line(LinkPen, plan.At(H1Three), front.At(H1Three));
    plan.Line(ThickPen(Purple), H1Three, H1End);
    front.Dots(MarkPen, ColorBrush(White), {H1Four, H1Three});
    plan.Dots(MarkPen, ColorBrush(White), {O, H1Four, H1Three});
    plan.Labels(16, Times, Regular, {{H1Three, -8, 3, "3'"}, {H1Four, -5, 3, "4'"}});
    plan.Labels(20, Times, Italic, {{H1End, -5, 3, "h'"}});
    plan.Labels(15, Times, Regular, {{H1End, 5, 13, "1"}});
}

// The perpendicular n to the base plane at O.
void NormalN() {
    FrontSlopeN = (PointZ[F1Two] - PointZ[F1One]) / (PointX[F1Two] - PointX[F1One]);
    PlanSlopeN = (PointY[H1Four] - PointY[H1Three]) / (PointX[H1Four] - PointX[H1Three]);
    front.Set(N, PointAlong({PointX[O], PointZ[O]}, -1 / FrontSlopeN, 115, LargerX));
    PointY[N] = PointY[O] - (PointX[N] - PointX[O]) / PlanSlopeN;
    RightAngleSign(CornersOnRoots(plan.At(O), -1 / PlanSlopeN, PlanSlopeN, 11, {LargerX, SmallerX, SmallerX}),
                   plan.Length(2));
    RightAngleSign(CornersOnRoots(front.At(O), -1 / FrontSlopeN, FrontSlopeN, 11, {LargerX, SmallerX, SmallerX}),
                   plan.Length(2));
    Line(LinkPen, plan.At(N), front.At(N));
    front.Line(ThickPen(DarkBlue), O, N);
    plan.Line(O, N);
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Dots(MarkPen, ColorBrush(White), {N});
    plan.Dots(MarkPen, ColorBrush(White), {N});
    front.Labels(20, Times, Italic, {{N, -21, -19, "N''"}});
    plan.Labels(20, Times, Italic, {{N, -24, -6, "N'"}});
}

// The true length of ON by the right triangle on O'N'.
void TrueLengthON() {
    plan.Set(ONLegEnd, PointAlong({PointX[N], PointY[N]}, PlanSlopeN, PointZ[O] - PointZ[N], LargerX));
    RightAngleSign(CornersOnRoots(plan.At(N), -1 / PlanSlopeN, PlanSlopeN, 11, {SmallerX, LargerX, LargerX}),
                   plan.Length(2));
    plan.Line(ThickPen(Olive), O, ONLegEnd);
    plan.Line(ThickPen(Purple), ONLegEnd, N);
    front.Line(front.Stored(N), Pt{PointX[N], PointZ[O]});
    front.Dots(MarkPen, ColorBrush(White), {N});
    plan.Dots(MarkPen, ColorBrush(White), {N, O});
}

// The height 190 laid off on the hypotenuse.
void HeightOnHypotenuse() {
    HeightHypotenuse = (PointY[O] - PointY[ONLegEnd]) / (PointX[O] - PointX[ONLegEnd]);
    plan.Set(HeightEnd, PointAlong({PointX[O], PointY[O]}, HeightHypotenuse, Height, LargerX));
    const Pt leaderFoot = plan.At(
        Pt{0.4 * PointX[O] + 0.6 * PointX[HeightEnd], 0.4 * PointY[O] + 0.6 * PointY[HeightEnd]});
    Path(SignPen, {leaderFoot,
                   {leaderFoot.x + plan.Length(60), leaderFoot.y - plan.Length(30)},
                   {leaderFoot.x + plan.Length(100), leaderFoot.y - plan.Length(30)}});
    plan.Line(ThickPen(Red), O, HeightEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {HeightEnd}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {O});
    Labels(20, Italic, {{leaderFoot.x, leaderFoot.y, 65, -52, "|OS|"}});
}

// S' where the line through the height's end parallel to the leg meets n'.
void ApexPlan() {
    plan.Meet(S, HeightEnd, PlanSlopeN, O, -1 / PlanSlopeN);
    PointZ[S] = PointZ[O] - (PointX[S] - PointX[O]) / FrontSlopeN;
    RightAngleSign(CornersOnRoots(plan.At(S), -1 / PlanSlopeN, PlanSlopeN, 11, {SmallerX, LargerX, LargerX}),
                   plan.Length(2));
    plan.Line(ThickPen(Purple), HeightEnd, S);
    plan.Line(ThickPen(DarkBlue), N, S);
    plan.Dots(ThinPen(Red), ColorBrush(White), {HeightEnd, ONLegEnd}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {S, N});
    plan.Labels(20, Times, Italic, {{S, -8, 3, "S'"}});
}

void ApexFront() {
    Line(LinkPen, plan.At(S), front.At(S));
    front.Line(ThickPen(DarkBlue), N, S);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S, N});
    front.Labels(20, Times, Italic, {{S, 10, -11, "S''"}});
}

// ----------------------------------------------------------- stage 4
void FourthStage() {
    ClearScreen();
    BaseABCD();
    HeightBarLine();
    front.Line(ThinPen(Red), O, S);
    plan.Line(O, S);
    HeightBarEnds();
    BaseMarks();
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S});
    LabelsOfBase();
    front.Labels(20, Times, Italic, {{O, -15, 3, "O''"}, {A, 3, -23, "A''"}, {S, 10, -11, "S''"}});
    plan.Labels(20, Times, Italic, {{S, -8, 3, "S'"}});
    HeightBarLegend();
    PrintPages1And2();
}

// The lateral edges.
void LateralEdges() {
    Select(ThickPen(DarkBlue));
    for (int i : {A, B, D, C}) front.Line(S, i);
    for (int i : {A, B, D, C}) plan.Line(S, i);
    BaseMarks();
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S});
}

// The three edges at B'' are hidden in the frontal view: wiped, then dashed.
void HiddenEdgesFront() {
    for (Pen pen : {ThickPen(White), DashedPen(Blue)}) {
        front.Path(pen, {S, B, C});
        front.Line(A, B);
    }
    front.Dots(MarkPen, ColorBrush(White), {A, B, C, S});
}

// A'D' is hidden in the plan.
void HiddenEdgePlan() {
    plan.Line(ThickPen(White), A, D);
    plan.Line(DashedPen(Blue), A, D);
    plan.Dots(MarkPen, ColorBrush(White), {A, D});
}

// clang-format off
const StepRoutine Steps[] = {Given,  PlaneThroughO,  ProjectingPlaneGamma,  FootMPlan,  FootMFront,  SegmentOM,  SecondStage,  HeightDifferenceOM,
                             TrueLengthOM,  HeightDifferenceLM,  TrueLengthLM, LengthOMOnA, VertexAPlan, VertexBPlan, VerticesABFront, SidesADBC,
                             SideDC, ThirdStage, FrontalF1Plan, FrontalF1Front, HorizontalH1Front, HorizontalH1Plan, NormalN, TrueLengthON,
                             HeightOnHypotenuse, ApexPlan, ApexFront, FourthStage, LateralEdges, HiddenEdgesFront, HiddenEdgePlan};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount, "one routine per step");

}  // namespace

void Text14_79Page1() { PrintPage(Page1); }

void Text14_79Page2() { PrintPage(Page2); }

void Illustration14_79() { RunStep(Steps); }

ProblemPoints regular_pyramid_on_line::Points() { return {PointX, PointY, PointZ}; }

// Illustration 14.26: the square ABCD on the diagonal AC with the vertex B
// in the plane Σ(A, h) below A.  B and D lie on the circle of radius |AO|
// in the plane Γ through the midpoint O perpendicular to AC, and B on the
// line m = Γ ∩ Σ.  A new frontal plane parallel to AC makes Γ projecting
// (m from 2 = h ∩ Γ and 3 = h1 ∩ Γ); a new horizontal plane perpendicular
// to AC shows the circle in true shape, where m meets it in B.  Points in
// design units, scaled when drawn; the new views share X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace square_by_changes14_26 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace square_by_changes14_26
using namespace square_by_changes14_26;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 93, LeftX = 100;

double SpanAToX1;     // A' from the axis X1: A's height above the new plane
double R;             // R, the circle's radius
double SpanTwoToX2;   // 2 on the first new plane from 2': its distance from X2 on the second
double PlanSlopeAC;   // A'C' (and h', X1)
double NewSlopeAC;    // AC on the first new plane
double SecondSlopeM;  // m on the second new plane
double PlanSlopeM;    // m' = 2'3'
double FrontSlopeM;   // m'' = 3''2''

// The axis X runs at the height of 1 (h'' lies on it).

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view and the new views
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

constexpr double Unit = 1.25;

constexpr Pen SecondLink = ThinPen(DarkGreen);
constexpr Pen H1Pen = ThickPen(Olive);
constexpr Pen MPen = ThickPen(Purple);
constexpr Pen LevelLine = DashDotPen(Black);
constexpr Pen ThinRedCirclePen = ThinPen(Red);

// clang-format off
const SetLine Page1Runs[] = {
    {455, 455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABCD"),
                               WithinBlanks(RunFont::Body, " с  диа-", 0, BlackText)}},
    {460, 460, 30, BlackText, {{RunFont::Body, 0, "гональю"}, WithinBlanks(RunFont::Italic, " AC", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " и вершиной"),
                               WithinBlanks(RunFont::Italic, " B", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " в плоскости")}},
    {460, 460, 50, GivenBlue, {{RunFont::Symbol, 0, "S (", -2}, {RunFont::Italic, 1, "A, h"},
                               {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, " ниже точки", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " A"), {RunFont::Body, 1, ", если", 0, BlackText},
                               WithinBlanks(RunFont::Italic, " h' || A'C'.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 75),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.26", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 470, 85, BlackText, {{RunFont::Body, 0, "Искомые точки"}, WithinBlanks(RunFont::Italic, " B"),
                               WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " D"),
                               WithinBlanks(RunFont::Body, " квадрата"), WithinBlanks(RunFont::Italic, " ABCD")}},
    {460, 460, 105, BlackText, {{RunFont::Body, 0, "лежат на окружности  радиуса"},
                                WithinBlanks(RunFont::Italic, " R = AO"), WithinBlanks(RunFont::Body, " в")}},
    {460, 460, 125, BlackText, {{RunFont::Body, 0, "плоскости"}, WithinBlanks(RunFont::Symbol, " G", -2),
                                {RunFont::Body, 1, ",  перпендикулярной диаго-"}}},
    {460, 460, 145, BlackText, {{RunFont::Body, 0, "нали"}, WithinBlanks(RunFont::Italic, " AC."),
                                WithinBlanks(RunFont::Body, " Плоскость"), WithinBlanks(RunFont::Symbol, " G", -2),
                                WithinBlanks(RunFont::Body, " проходит  через")}},
    {460, 460, 165, BlackText, {{RunFont::Body, 0, "середину  диагонали"}, WithinBlanks(RunFont::Italic, " AC."),
                                WithinBlanks(RunFont::Body, " Так  как  вер-")}},
    {460, 460, 185, BlackText, {{RunFont::Body, 0, "шина"}, WithinBlanks(RunFont::Italic, " B"),
                                WithinBlanks(RunFont::Body, " лежит в плоскости"),
                                WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "A, h"},
                                {RunFont::Symbol, 1, ")", -2}, {RunFont::Body, 1, ", то"}}},
    {460, 460, 205, BlackText, {{RunFont::Body, 0, "она  определится  как  пересечение  пря-"}}},
    {460, 460, 225, BlackText, {{RunFont::Body, 0, "мой"}, WithinBlanks(RunFont::Italic, " m ="),
                                WithinBlanks(RunFont::Symbol, " G З S", -2),
                                WithinBlanks(RunFont::Body, " с  вышеупомянутой  ок-")}},
    {460, 460, 245, BlackText, {{RunFont::Body, 0, "ружностью  радиуса"}, WithinBlanks(RunFont::Italic, " R.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.26", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 275, BlackText, {{RunFont::Body, 0, "1)  в новой  фронтальной плоскости,  па-"}}},
    {460, 460, 295, BlackText, {{RunFont::Body, 0, "раллельной"}, WithinBlanks(RunFont::Italic, " AC"),
                                {RunFont::Body, 1, ",  длина"}, WithinBlanks(RunFont::Italic, " |AO| = R"),
                                WithinBlanks(RunFont::Body, " видна")}},
    {460, 460, 315, BlackText, {{RunFont::Body, 0, "без искажения,  а  плоскость"},
                                WithinBlanks(RunFont::Symbol, " G", -2), WithinBlanks(RunFont::Body, " является")}},
    {460, 460, 335, BlackText, {{RunFont::Body, 0, "проецирующей.  Находим"}}},
    {460, 460, 360, BlackText, {{RunFont::Body, 0, "2 ="}, WithinBlanks(RunFont::Italic, " h"),
                                WithinBlanks(RunFont::Symbol, " З G", -2), {RunFont::Body, 1, ",  3 ="},
                                WithinBlanks(RunFont::Italic, " h"), {RunFont::Index2, 1, "1", 10},
                                WithinBlanks(RunFont::Symbol, " З G", -2), WithinBlanks(RunFont::Body, " =>"),
                                WithinBlanks(RunFont::Italic, " m ="), WithinBlanks(RunFont::Symbol, " S З G", -2)}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.26", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 390, BlackText, {{RunFont::Body, 0, "2)  заменив  горизонтальную   плоскость"}}},
    {460, 460, 410, BlackText, {{RunFont::Body, 0, "проекций, переводим"}, WithinBlanks(RunFont::Italic, " AC"),
                                WithinBlanks(RunFont::Body, " в проецирую-")}},
    {460, 460, 430, BlackText, {{RunFont::Body, 0, "щее положение, а плоскость"},
                                WithinBlanks(RunFont::Symbol, " G", -2), WithinBlanks(RunFont::Body, " –  в поло-")}},
    {460, 460, 450, BlackText, {{RunFont::Body, 0, "жение  уровня.  Воспроизведя  здесь  вы-"}}},
    {460, 460, 470, BlackText, {{RunFont::Body, 0, "шеуказанную  окружность  радиуса"},
                                WithinBlanks(RunFont::Italic, " |AO|")}},
    {460, 460, 490, BlackText, {{RunFont::Body, 0, "и прямую"}, WithinBlanks(RunFont::Italic, " m"),
                                {RunFont::Body, 1, ",  находим  вершину"}, WithinBlanks(RunFont::Italic, " B"),
                                {RunFont::Body, 1, ",  от-"}}},
    {460, 460, 510, BlackText, {{RunFont::Body, 0, "вечающую условиям задачи."}}},
    {480, 480, 530, BlackText, {{RunFont::Body, 0, "Дальнейшее ясно из построения."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.26", Page4);

// A label at a design place in Times (italic 3 or normal 0), with a bar
// from its x + bar0 to x + bar1 at its own y when bar1 > 0; the escapement
// in tenths of a degree.
void TextAtDesign(double height, FontStyle style, Pt at, const char* text, int escapement = 0) {
    SelectTextColour(BlackText);
    TurnedLabel(height, Times, style, escapement, h.At(at), 0, 0, text);
}
// The same with a bar over it from design x at.x + bar0 to at.x + bar1.
void BarredTextAtDesign(double height, FontStyle style, Pt at, const char* text, double bar0, double bar1) {
    TextAtDesign(height, style, at, text);
    Line(ThinPen(Black), h.At(Pt{at.x + bar0, at.y}), h.At(Pt{at.x + bar1, at.y}));
}

Pt AxisAt(int i) { return f.XOfYOf(i, One); }   // the foot on the axis X
Pt ThreeFront() { return f.XOfYOf(Three, A); }  // 3'', at the height of A

void GivenLinesACH() {
    Select(GivenPen);
    f.Line(A, C);
    h.Line(A, C);
    Line(f.At(One), f.XOfYOf(HEnd, One));
    h.Line(One, HEnd);
}

void TicksOnFrontAB() {
    Select(TickPen);
    Tick(f.At(TickAO), 0, -6, 0, 6);
    Tick(f.At(TickOC), 0, -6, 0, 6);
}

void AxesX12() {
    Select(ThinPen(Black));
    Line(f.At(Pt{X[A] - 60, Z[One]}), f.At(Pt{X[HEnd] + 30, Z[One]}));
    h.Line(X1Start, X1End);
}

void NamesOfX12() {
    TextAtDesign(19, Regular, {X[A] - 60, Z[One] + 3}, "X");
    TextAtDesign(19, Regular, {X[X1Start] - 18, Y[X1Start] - 15}, "X", -200);
    TextAtDesign(15, Regular, {X[X1Start] - 9, Y[X1Start] - 3}, "1", -200);
}

void LabelsOfACH() {
    TextAtDesign(20, Italic, {X[A] - 22, Y[A] - 12}, "A'");
    TextAtDesign(20, Italic, {X[C] + 10, Y[C] - 8}, "C'");
    TextAtDesign(20, Italic, {X[A] - 22, Z[A] - 12}, "A''");
    TextAtDesign(20, Italic, {X[C] + 8, Z[C] - 10}, "C''");
    TextAtDesign(20, Italic, {X[HEnd] + 5, Y[HEnd] - 10}, "h'");
    TextAtDesign(20, Italic, {X[HEnd] + 5, Z[HEnd] - 20}, "h''");
}

void LabelsOfO() {
    TextAtDesign(19, Italic, {X[O] - 3, Z[O] - 23}, "O''");
    TextAtDesign(19, Italic, {X[O] - 8, Y[O] - 22}, "O'");
}

// The labels of the first new plane with their bars.
void NewPlaneLabels() {
    BarredTextAtDesign(20, Italic, {X[ANew] - 25, Y[ANew] - 12}, "A''", 0, 18);
    BarredTextAtDesign(20, Italic, {X[CNew] - 15, Y[CNew] + 8}, "C''", 0, 18);
    BarredTextAtDesign(20, Italic, {X[HNewEnd] + 5, Y[HNewEnd] - 20}, "h''", 0, 18);
    BarredTextAtDesign(19, Italic, {X[ONew] - 30, Y[ONew] - 2}, "O''", 0, 18);
}

void NewPlaneLines() {
    Select(GivenPen);
    h.Line(ANew, CNew);
    h.Line(OneNew, HNewEnd);
}

void Given() {
    SetCaption("    14.26  Построить  квадрат");
    X[A] = LeftX;
    Z[A] = GroundY;
    Y[A] = Z[A] + 100 * Unit;
    X[C] = X[A] + 100 * Unit;
    Z[C] = Z[A] - 50 * Unit;
    Y[C] = Y[A] + 30 * Unit;
    PlanSlopeAC = (Y[A] - Y[C]) / (X[A] - X[C]);
    X[One] = X[C] - 20 * Unit;
    Z[One] = Z[A] + 20 * Unit;
    Y[One] = Z[One] + 20 * Unit;
    X[HEnd] = X[C] + 40 * Unit;
    Z[HEnd] = Z[One];
    PointAtX(h, HEnd, One, PlanSlopeAC, X[HEnd]);
    GivenLinesACH();
    Line(LinkPen, h.At(One), f.At(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C), f.At(One), h.At(One)}, 3);
    LabelsOfACH();
    TextAtDesign(15, Regular, {X[One] + 5, Y[One] - 15}, "1'");
    TextAtDesign(15, Regular, {X[One] + 5, Z[One] - 20}, "1''");
    Text14_26Page1();
}

void MidpointOOfAC() {
    X[O] = (X[A] + X[C]) / 2;
    Z[O] = (Z[A] + Z[C]) / 2;
    Y[O] = (Y[A] + Y[C]) / 2;
    f.Set(TickAO, (X[A] + X[O]) / 2, (Z[A] + Z[O]) / 2);
    f.Set(TickOC, (X[O] + X[C]) / 2, (Z[O] + Z[C]) / 2);
    TicksOnFrontAB();
    Line(ThickLinkPen, f.At(O), h.At(Pt{X[O], Y[O] - 25}));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)});
    LabelsOfO();
    Text14_26Page2();
}

void NewFrontalAxis() {
    h.Set(X1Start, X[A] - 50, Y[C] + 28);
    X[X1End] = X[C] + 20;
    PointAtX(h, X1End, X1Start, PlanSlopeAC, X[X1End]);
    AxesX12();
    Line(GivenPen, f.At(One), f.XOfYOf(HEnd, One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(One)});
    NamesOfX12();
    Text14_26Page3();
}

void NewFrontalView() {
    h.Meet(OneNew, One, -1 / PlanSlopeAC, X1Start, PlanSlopeAC);  // 1 on the new plane
    X[HNewEnd] = X[OneNew] + 60 * Unit;
    PointAtX(h, HNewEnd, OneNew, PlanSlopeAC, X[HNewEnd]);
    h.Meet(AOnX1, A, -1 / PlanSlopeAC, X1Start, PlanSlopeAC);
    h.Meet(COnX1, C, -1 / PlanSlopeAC, X1Start, PlanSlopeAC);
    PointAlong(h, ANew, AOnX1, -1 / PlanSlopeAC, Z[One] - Z[A], SmallerX);
    PointAlong(h, CNew, COnX1, -1 / PlanSlopeAC, Z[One] - Z[C], SmallerX);
    h.Set(ONew, (X[ANew] + X[CNew]) / 2, (Y[ANew] + Y[CNew]) / 2);
    Select(ThickLinkPen);
    Line(f.At(A), AxisAt(A));
    h.Line(AOnX1, ANew);
    Line(f.At(C), AxisAt(C));
    h.Line(COnX1, CNew);
    h.Line(O, ONew);
    Path(LinkPen, {AxisAt(A), h.At(A), h.At(AOnX1)});
    Path({AxisAt(C), h.At(C), h.At(COnX1)});
    h.Line(One, OneNew);
    NewPlaneLines();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {f.At(A), f.At(C), h.At(A), h.At(C), f.At(One), h.At(One), h.At(OneNew), h.At(ANew), h.At(CNew)}, 3);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O), h.At(ONew)});
    NewPlaneLabels();
    BarredTextAtDesign(15, Regular, {X[OneNew] + 9, Y[OneNew] - 15}, "1''", 0, 10);
}

void GivenWithNewView() {
    ClearScreen();
    AxesX12();
    NewPlaneLabels();
    Path(LinkPen, {f.At(One), h.At(One), h.At(OneNew)});
    NewPlaneLines();
    GivenLinesACH();
    NewPlaneLines();
    TicksOnFrontAB();
    Line(LinkPen, h.At(One), f.At(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C), h.At(ANew), h.At(CNew)}, 3);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O), h.At(ONew)});
    LabelsOfACH();
    LabelsOfO();
    NamesOfX12();
    Text14_26Page1();
    Text14_26Page2();
    Text14_26Page3();
}

void PlaneGammaAsEdge() {
    NewSlopeAC = h.Slope(ANew, CNew);
    h.Meet(TwoNew, ONew, -1 / NewSlopeAC, AOnX1, PlanSlopeAC);  // 2 on the new plane
    h.Set(GammaEnd, 2.5 * X[ONew] - 1.5 * X[TwoNew], 2.5 * Y[ONew] - 1.5 * Y[TwoNew]);
    RightAngleSign(CornersIntoTable(h, ONew, {-1 / NewSlopeAC, SmallerX}, {NewSlopeAC, LargerX}, SignCorners, 13),
                   h.Length(2));
    BarredTextAtDesign(16, Regular, {X[TwoNew] + 10, Y[TwoNew] - 15}, "2''", 0, 15);
    h.Line(GammaPen, TwoNew, GammaEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(ONew)});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(TwoNew)});
    SelectTextColour(BlackText);
    h.Labels(19, Symbol, Regular, {{Pt{X[GammaEnd] - 18, Y[GammaEnd] - 5}, 0, 0, "G"}});
}

void HorizontalH1ToPoint3() {
    h.Meet(ThreeNew, ANew, PlanSlopeAC, ONew, -1 / NewSlopeAC);  // 3 on the new plane
    h.Set(HOneLeader, (X[ANew] + X[ThreeNew]) / 2, (Y[ANew] + Y[ThreeNew]) / 2);
    Path(ThinPen(Black), {h.At(HOneLeader), h.At(Pt{X[HOneLeader] - 40, Y[HOneLeader] + 50}),
                          h.At(Pt{X[HOneLeader] - 67, Y[HOneLeader] + 50})});
    BarredTextAtDesign(20, Italic, {X[HOneLeader] - 60, Y[HOneLeader] + 25}, "h''", 0, 18);
    TextAtDesign(15, Regular, {X[HOneLeader] - 50, Y[HOneLeader] + 35}, "1");
    BarredTextAtDesign(16, Regular, {X[ThreeNew] - 3, Y[ThreeNew] + 12}, "3''", 0, 13);
    h.Line(H1Pen, ANew, ThreeNew);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeNew)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(ANew)});
}

void PointTwoInPlan() {
    h.Meet(Two, TwoNew, -1 / PlanSlopeAC, One, PlanSlopeAC);  // 2'
    Path(ThickLinkPen, {h.At(TwoNew), h.At(Two), f.XOfYOf(Two, One)});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(TwoNew), h.At(Two), f.XOfYOf(Two, One)});
    TextAtDesign(16, Regular, {X[Two] + 3, Y[Two] + 5}, "2'");
    TextAtDesign(16, Regular, {X[Two] + 6, Z[One] - 19}, "2''");
}

void PointThreeInPlan() {
    h.Meet(Three, ThreeNew, -1 / PlanSlopeAC, A, PlanSlopeAC);  // 3'
    Path(ThinPen(Black), {h.At(Three), h.At(Pt{X[Three] + 50, Y[Three] - 40}), h.At(Pt{X[Three] + 68, Y[Three] - 40})});
    h.Line(ThickLinkPen, ThreeNew, Three);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeNew), h.At(Three)});
    TextAtDesign(16, Regular, {X[Three] + 55, Y[Three] - 57}, "3'");
}

void FrontalOfH1() {
    Path(ThinPen(Black), {ThreeFront(), f.At(Pt{X[Three] + 50, Z[A] - 25}), f.At(Pt{X[Three] + 68, Z[A] - 25})});
    Line(ThickLinkPen, h.At(Three), ThreeFront());
    Line(H1Pen, f.At(A), ThreeFront());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A)});
    Dots(ThinPen(Red), ColorBrush(White), {ThreeFront(), h.At(Three)});
    TextAtDesign(16, Regular, {X[Three] + 55, Z[A] - 42}, "3''");
}

void LineMOfGammaAndSigma() {
    h.Line(MPen, Two, Three);
    Line(f.XOfYOf(Two, One), ThreeFront());
    Dots(ThinPen(Red), ColorBrush(White), {h.At(Two), h.At(Three), f.XOfYOf(Two, One), ThreeFront()}, 3);
}

void SecondNewAxis() {
    PointAlong(h, COnX2, CNew, NewSlopeAC, 30, LargerX);
    PointAlong(h, X2Start, COnX2, -1 / NewSlopeAC, 100, SmallerX);
    PointAlong(h, X2End, COnX2, -1 / NewSlopeAC, 100, LargerX);
    SpanAToX1 = std::hypot(X[AOnX1] - X[A], Y[AOnX1] - Y[A]);
    PointAlong(h, OSecond, COnX2, NewSlopeAC, SpanAToX1, LargerX);  // O on the second new plane
    h.Line(ThinPen(Black), X2Start, X2End);
    BarredTextAtDesign(19, Italic, {X[OSecond] - 5, Y[OSecond] + 8}, "O'", 2, 18);
    h.Line(ThickLinkPen, COnX2, OSecond);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OSecond)});
    TextAtDesign(19, Regular, {X[X2Start] - 20, Y[X2Start] + 5}, "X", 410);
    TextAtDesign(14, Regular, {X[X2Start] - 2, Y[X2Start] + 5}, "2", 410);
    Text14_26Page4();
}

void CircleOfRadiusOA() {
    R = std::hypot(X[CNew] - X[ANew], Y[CNew] - Y[ANew]) / 2;  // R
    const double a = Radians(70);
    h.Set(RArrowTip, X[OSecond] + R * std::cos(a), Y[OSecond] - R * std::sin(a));
    h.Set(RLeaderBend, X[OSecond] + (R + 30) * std::cos(a), Y[OSecond] - (R + 30) * std::sin(a));
    Path(ThinPen(Black), {h.At(RArrowTip), h.At(RLeaderBend), h.At(Pt{X[RLeaderBend] + 136, Y[RLeaderBend]})});
    Select(ColorBrush(Black));
    DrawArrowHead(h.X(RArrowTip), h.Y(RArrowTip), -std::tan(a), h.Length(12), 1, 2);
    const double y = Y[RLeaderBend] - 22;
    Line(h.At(Pt{X[RLeaderBend] + 88, y}), h.At(Pt{X[RLeaderBend] + 105, y}));
    Line(h.At(Pt{X[RLeaderBend] + 110, y}), h.At(Pt{X[RLeaderBend] + 127, y}));
    Select(ThinRedCirclePen);
    h.EllipseOutline(h.Stored(OSecond), R);
    TextAtDesign(19, Italic, {X[RLeaderBend] + 3, y}, "R = |OA| = |O'' A''|");
}

void PointTwoOnSecondPlane() {
    SpanTwoToX2 = std::hypot(X[TwoNew] - X[Two], Y[TwoNew] - Y[Two]);
    h.Meet(TwoOnX2, TwoNew, NewSlopeAC, X2End, -1 / NewSlopeAC);
    PointAlong(h, TwoSecond, TwoOnX2, NewSlopeAC, SpanTwoToX2, LargerX);  // 2 on the second new plane
    h.Line(SecondLink, TwoNew, TwoOnX2);
    h.Line(ThickLinkPen, TwoOnX2, TwoSecond);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(TwoSecond), h.At(TwoNew)});
    BarredTextAtDesign(16, Regular, {X[TwoSecond] + 9, Y[TwoSecond] - 8}, "2'", 0, 11);
}

void PointThreeOnSecondPlane() {
    PointAlong(h, LevelStart, OSecond, -1 / NewSlopeAC, 80, SmallerX);
    PointAlong(h, LevelEnd, OSecond, -1 / NewSlopeAC, 80, LargerX);
    h.Meet(ThreeOnX2, ThreeNew, NewSlopeAC, X2End, -1 / NewSlopeAC);
    h.Meet(ThreeSecond, ThreeNew, NewSlopeAC, LevelEnd, -1 / NewSlopeAC);  // 3 on the second new plane
    h.Line(LevelLine, LevelStart, LevelEnd);
    h.Line(SecondLink, ThreeNew, ThreeOnX2);
    h.Line(ThickLinkPen, ThreeOnX2, ThreeSecond);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeSecond), h.At(ThreeNew)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OSecond)});
    BarredTextAtDesign(16, Regular, {X[ThreeSecond] - 5, Y[ThreeSecond] + 10}, "3'", 0, 11);
}

void LineMOnSecondPlane() {
    SecondSlopeM = h.Slope(TwoSecond, ThreeSecond);
    h.Meet(MEnd, TwoSecond, SecondSlopeM, ThreeOnX2, -1 / NewSlopeAC);
    h.Set(MLeader, 0.7 * X[ThreeSecond] + 0.3 * X[TwoSecond], 0.7 * Y[ThreeSecond] + 0.3 * Y[TwoSecond]);
    h.Line(MPen, TwoSecond, MEnd);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeSecond), h.At(TwoSecond)});
    Path(ThinPen(Black),
         {h.At(MLeader), h.At(Pt{X[MLeader] + 20, Y[MLeader] - 30}), h.At(Pt{X[MLeader] + 40, Y[MLeader] - 30})});
    BarredTextAtDesign(20, Italic, {X[MLeader] + 25, Y[MLeader] - 51}, "m'", 0, 16);
}

void VertexBOnCircle() {
    h.Set(BSecond, IntersectLineCircle({X[OSecond], Y[OSecond]}, R, {X[TwoSecond], Y[TwoSecond]}, SecondSlopeM)
                       .b);  // B on the second new plane: the vertex below A
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(BSecond)});
    BarredTextAtDesign(20, Italic, {X[BSecond] - 25, Y[BSecond]}, "B'", 0, 17);
}

void VertexBOnFirstNewPlane() {
    h.Meet(BOnX2, BSecond, NewSlopeAC, ONew, -1 / NewSlopeAC);
    h.Line(ThickLinkPen, BSecond, BOnX2);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(BSecond), h.At(BOnX2)});
}

void PlanOfB() {
    PlanSlopeM = (Y[Two] - Y[Three]) / (X[Two] - X[Three]);
    FrontSlopeM = (Z[One] - Z[A]) / (X[Two] - X[Three]);
    h.Meet(B, BOnX2, -1 / PlanSlopeAC, Three, PlanSlopeM);  // B'
    h.Line(ThickLinkPen, BOnX2, B);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(B), h.At(BOnX2)});
    TextAtDesign(20, Italic, {X[B] + 8, Y[B] - 10}, "B'");
}

void FrontalOfB() {
    Z[B] = Z[A] + (X[B] - X[Three]) * FrontSlopeM;  // B''
    Line(ThickLinkPen, h.At(B), f.At(B));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(B), f.At(B)});
    TextAtDesign(20, Italic, {X[B] + 8, Z[B] - 19}, "B''");
}

void FrontalOfDiagonalBD() {
    X[D] = 2 * X[O] - X[B];
    Z[D] = 2 * Z[O] - Z[B];
    Y[D] = 2 * Y[O] - Y[B];
    f.Line(GivenPen, B, D);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), f.At(D), f.At(O)});
    TextAtDesign(20, Italic, {X[D] - 25, Z[D] - 12}, "D''");
}

void PlanOfDiagonalBD() {
    Select(ThickLinkPen);
    Tick(f.At(D), 0, 0, 0, 30);
    Tick(h.At(D), 0, -30, 0, 0);
    h.Line(GivenPen, B, D);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(D), h.At(B), h.At(D), h.At(O)});
    TextAtDesign(20, Italic, {X[D] - 25, Y[D] - 5}, "D'");
}

void SquareABCD() {
    f.Path(SquarePen, {B, C, D, A, B});
    h.Path({B, C, D, A, B});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C)});
}

const StepRoutine Steps[] = {Given,
                             MidpointOOfAC,
                             NewFrontalAxis,
                             NewFrontalView,
                             GivenWithNewView,
                             PlaneGammaAsEdge,
                             HorizontalH1ToPoint3,
                             PointTwoInPlan,
                             PointThreeInPlan,
                             FrontalOfH1,
                             LineMOfGammaAndSigma,
                             SecondNewAxis,
                             CircleOfRadiusOA,
                             PointTwoOnSecondPlane,
                             PointThreeOnSecondPlane,
                             LineMOnSecondPlane,
                             VertexBOnCircle,
                             VertexBOnFirstNewPlane,
                             PlanOfB,
                             FrontalOfB,
                             FrontalOfDiagonalBD,
                             PlanOfDiagonalBD,
                             SquareABCD};

}  // namespace

void Text14_26Page1() { PrintPage(Page1); }
void Text14_26Page2() { PrintPage(Page2); }
void Text14_26Page3() { PrintPage(Page3); }
void Text14_26Page4() { PrintPage(Page4); }

void Illustration14_26() { RunStep(Steps); }

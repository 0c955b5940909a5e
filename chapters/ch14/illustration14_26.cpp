// Illustration 14.26: the square ABCD on the diagonal AC with the vertex B
// in the plane Σ(A, h) below A.  B and D lie on the circle of radius |AO|
// in the plane Γ through the midpoint O perpendicular to AC, and B on the
// line m = Γ ∩ Σ.  A new frontal plane parallel to AC makes Γ projecting
// (m from 2 = h ∩ Γ and 3 = h1 ∩ Γ); a new horizontal plane perpendicular
// to AC shows the circle in true shape, where m meets it in B.  Points in
// design units, scaled when drawn; the new views share tx, ty.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double SpanAToX1;     // A' from the axis X1: A's height above the new plane
double R;             // R, the circle's radius
double SpanTwoToX2;   // 2 on the first new plane from 2': its distance from X2 on the second
double PlanSlopeAC;   // A'C' (and h', X1)
double NewSlopeAC;    // AC on the first new plane
double SecondSlopeM;  // m on the second new plane
double PlanSlopeM;    // m' = 2'3'
double FrontSlopeM;   // m'' = 3''2''

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and the new views
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// The given A, C and h (through 1, to HEnd), the midpoint O; the axis X1
// and the first new plane's points (...New, with the feet AOnX1, COnX1),
// the end of Γ there; 2 and 3 where h and h1 meet Γ, found on the new plane
// and carried back to the plan; the axis X2 (with the foot COnX2) and the
// second new plane's points (...Second, with their feet ...OnX2), the level
// line through O there and the end of m; B and D in both views.  Above 100:
// the ticks on A''O'' and O''C'', the right-angle sign's corners
// (SignCorners .. + 3), and the anchors of leaders.
// clang-format off
enum : int { A, C, One, HEnd, X1Start, X1End, OneNew, HNewEnd, AOnX1, COnX1, ANew, CNew, O, ONew, TwoNew, GammaEnd,
             ThreeNew, Two, Three, COnX2 = 20, X2Start, X2End, OSecond, TwoOnX2, TwoSecond, LevelStart, LevelEnd,
             ThreeOnX2, ThreeSecond, MEnd, BSecond, BOnX2, B, D, TickAO = 100, TickOC, SignCorners,
             HOneLeader = 110, RArrowTip = 120, RLeaderBend, MLeader = 125 };
// clang-format on
// h'' lies on the axis X: the z of 1 is the axis's.
enum : int { AxisX = One };

constexpr double Unit = 1.25;

constexpr Pen SecondLink = ThinPen(DarkGreen);
constexpr Pen H1Pen = ThickPen(Olive);
constexpr Pen MPen = ThickPen(Purple);
constexpr Pen LevelLine = DashDotPen(Black);
constexpr Pen ThinRedCirclePen = ThinPen(Red);

// clang-format off
const RunLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить квадрат", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, " с  диа-", BlackText}}},
    {460, 30, BlackText, {{RunFont::Body, "гональю"}, {RunFont::Italic, " AC", GivenBlue},
                          {RunFont::Body, " и вершиной"}, {RunFont::Italic, " B", GivenBlue},
                          {RunFont::Body, " в плоскости"}}},
    {460, 50, GivenBlue, {{RunFont::Symbol, "S ("}, {RunFont::Italic, "A, h"}, {RunFont::Symbol, ")"},
                          {RunFont::Body, " ниже точки", BlackText}, {RunFont::Italic, " A"},
                          {RunFont::Body, ", если", BlackText}, {RunFont::Italic, " h' || A'C'."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {470, 85, BlackText, {{RunFont::Body, "Искомые точки"}, {RunFont::Italic, " B"}, {RunFont::Body, " и"},
                          {RunFont::Italic, " D"}, {RunFont::Body, " квадрата"}, {RunFont::Italic, " ABCD"}}},
    {460, 105, BlackText, {{RunFont::Body, "лежат на окружности  радиуса"}, {RunFont::Italic, " R = AO"},
                           {RunFont::Body, " в"}}},
    {460, 125, BlackText, {{RunFont::Body, "плоскости"}, {RunFont::Symbol, " G"},
                           {RunFont::Body, ",  перпендикулярной диаго-"}}},
    {460, 145, BlackText, {{RunFont::Body, "нали"}, {RunFont::Italic, " AC ."}, {RunFont::Body, " Плоскость"},
                           {RunFont::Symbol, " G"}, {RunFont::Body, " проходит  через"}}},
    {460, 165, BlackText, {{RunFont::Body, "середину  диагонали"}, {RunFont::Italic, " AC ."},
                           {RunFont::Body, " Так  как  вер-"}}},
    {460, 185, BlackText, {{RunFont::Body, "шина"}, {RunFont::Italic, " B"}, {RunFont::Body, " лежит в плоскости"},
                           {RunFont::Symbol, " S ("}, {RunFont::Italic, "A, h"}, {RunFont::Symbol, ")"},
                           {RunFont::Body, ", то"}}},
    {460, 205, BlackText, {{RunFont::Body, "она  определится  как  пересечение  пря-"}}},
    {460, 225, BlackText, {{RunFont::Body, "мой"}, {RunFont::Italic, " m ="}, {RunFont::Symbol, " G З S"},
                           {RunFont::Body, " с  вышеупомянутой  ок-"}}},
    {460, 245, BlackText, {{RunFont::Body, "ружностью  радиуса"}, {RunFont::Italic, " R."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 275, BlackText, {{RunFont::Body, "1)  в новой  фронтальной плоскости,  па-"}}},
    {460, 295, BlackText, {{RunFont::Body, "раллельной"}, {RunFont::Italic, " AC"}, {RunFont::Body, ",  длина"},
                           {RunFont::Italic, " |AO| = R"}, {RunFont::Body, " видна"}}},
    {460, 315, BlackText, {{RunFont::Body, "без искажения,  а  плоскость"}, {RunFont::Symbol, " G"},
                           {RunFont::Body, " является"}}},
    {460, 335, BlackText, {{RunFont::Body, "проецирующей.  Находим"}}},
    {460, 360, BlackText, {{RunFont::Body, "2 ="}, {RunFont::Italic, " h"}, {RunFont::Symbol, " З G"},
                           {RunFont::Body, ",  3 ="}, {RunFont::Italic, " h"}, {RunFont::Index2, "1"},
                           {RunFont::Symbol, " З G"}, {RunFont::Body, " =>"}, {RunFont::Italic, " m ="},
                           {RunFont::Symbol, " S З G"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {460, 390, BlackText, {{RunFont::Body, "2)  заменив  горизонтальную   плоскость"}}},
    {460, 410, BlackText, {{RunFont::Body, "проекций, переводим"}, {RunFont::Italic, " AC"},
                           {RunFont::Body, " в проецирую-"}}},
    {460, 430, BlackText, {{RunFont::Body, "щее положение, а плоскость"}, {RunFont::Symbol, " G"},
                           {RunFont::Body, " -  в поло-"}}},
    {460, 450, BlackText, {{RunFont::Body, "жение  уровня.  Воспроизведя  здесь  вы-"}}},
    {460, 470, BlackText, {{RunFont::Body, "шеуказанную  окружность  радиуса"}, {RunFont::Italic, " |AO|"}}},
    {460, 490, BlackText, {{RunFont::Body, "и прямую"}, {RunFont::Italic, " m"}, {RunFont::Body, ",  находим  вершину"},
                           {RunFont::Italic, " B"}, {RunFont::Body, ",  от-"}}},
    {460, 510, BlackText, {{RunFont::Body, "вечающую условиям задачи."}}},
    {480, 530, BlackText, {{RunFont::Body, "Дальнейшее ясно из построения."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page4);

// A label at a design place in Times (italic 3 or normal 0), with a bar
// from its x + bar0 to x + bar1 at its own y when bar1 > 0; the escapement
// in tenths of a degree.
void TextAtDesign(double height, FontStyle style, Pt at, const char* text, int escapement = 0) {
    SelectTextColour(BlackText);
    SelectFont(escapement, Trunc(height * ScaleY), Times, style);
    TextAt(Trunc(Sx(at.x)), Trunc(Sy(at.y)), text);
    ReleaseFont();
}
// The same with a bar over it from design x at.x + bar0 to at.x + bar1.
void BarredTextAtDesign(double height, FontStyle style, Pt at, const char* text, double bar0, double bar1) {
    TextAtDesign(height, style, at, text);
    Line(ThinPen(Black), Dev(at.x + bar0, at.y), Dev(at.x + bar1, at.y));
}

Pt AxisAt(int i) { return Dev(tx[i], tz[AxisX]); }  // the foot on the axis X
Pt ThreeFront() { return Dev(tx[Three], tz[A]); }   // 3'', at the height of A

void GivenLinesACH() {
    Select(GivenPen);
    f.Line(A, C);
    h.Line(A, C);
    Line(f.At(One), Dev(tx[HEnd], tz[AxisX]));
    h.Line(One, HEnd);
}

void TicksOnFrontAB() {
    Select(TickPen);
    Tick(f.At(TickAO), 0, -6, 0, 6);
    Tick(f.At(TickOC), 0, -6, 0, 6);
}

void AxesX12() {
    Select(ThinPen(Black));
    Line(Dev(tx[A] - 60, tz[AxisX]), Dev(tx[HEnd] + 30, tz[AxisX]));
    h.Line(X1Start, X1End);
}

void NamesOfX12() {
    TextAtDesign(19, Regular, {tx[A] - 60, tz[AxisX] + 3}, "X");
    TextAtDesign(19, Regular, {tx[X1Start] - 18, ty[X1Start] - 15}, "X", -200);
    TextAtDesign(15, Regular, {tx[X1Start] - 9, ty[X1Start] - 3}, "1", -200);
}

void LabelsOfACH() {
    TextAtDesign(20, Italic, {tx[A] - 22, ty[A] - 12}, "A'");
    TextAtDesign(20, Italic, {tx[C] + 10, ty[C] - 8}, "C'");
    TextAtDesign(20, Italic, {tx[A] - 22, tz[A] - 12}, "A''");
    TextAtDesign(20, Italic, {tx[C] + 8, tz[C] - 10}, "C''");
    TextAtDesign(20, Italic, {tx[HEnd] + 5, ty[HEnd] - 10}, "h'");
    TextAtDesign(20, Italic, {tx[HEnd] + 5, tz[HEnd] - 20}, "h''");
}

void LabelsOfO() {
    TextAtDesign(19, Italic, {tx[O] - 3, tz[O] - 23}, "O''");
    TextAtDesign(19, Italic, {tx[O] - 8, ty[O] - 22}, "O'");
}

// The labels of the first new plane with their bars.
void NewPlaneLabels() {
    BarredTextAtDesign(20, Italic, {tx[ANew] - 25, ty[ANew] - 12}, "A''", 0, 18);
    BarredTextAtDesign(20, Italic, {tx[CNew] - 15, ty[CNew] + 8}, "C''", 0, 18);
    BarredTextAtDesign(20, Italic, {tx[HNewEnd] + 5, ty[HNewEnd] - 20}, "h''", 0, 18);
    BarredTextAtDesign(19, Italic, {tx[ONew] - 30, ty[ONew] - 2}, "O''", 0, 18);
}

void NewPlaneLines() {
    Select(GivenPen);
    h.Line(ANew, CNew);
    h.Line(OneNew, HNewEnd);
}

void Given() {
    SetCaption("    14.26  Построить  квадрат");
    OriginX = 100;
    OriginY = 93;
    tx[A] = OriginX;
    tz[A] = OriginY;
    ty[A] = tz[A] + 100 * Unit;
    tx[C] = tx[A] + 100 * Unit;
    tz[C] = tz[A] - 50 * Unit;
    ty[C] = ty[A] + 30 * Unit;
    PlanSlopeAC = (ty[A] - ty[C]) / (tx[A] - tx[C]);
    tx[One] = tx[C] - 20 * Unit;
    tz[One] = tz[A] + 20 * Unit;
    ty[One] = tz[One] + 20 * Unit;
    tx[HEnd] = tx[C] + 40 * Unit;
    tz[HEnd] = tz[One];
    PointAtX(h, HEnd, One, PlanSlopeAC, tx[HEnd]);
    GivenLinesACH();
    Line(LinkPen, h.At(One), f.At(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C), f.At(One), h.At(One)},
         FloatScaled{3});
    LabelsOfACH();
    TextAtDesign(15, Regular, {tx[One] + 5, ty[One] - 15}, "1'");
    TextAtDesign(15, Regular, {tx[One] + 5, tz[One] - 20}, "1''");
    Text14_26Page1();
}

void MidpointOOfAC() {
    tx[O] = (tx[A] + tx[C]) / 2;
    tz[O] = (tz[A] + tz[C]) / 2;
    ty[O] = (ty[A] + ty[C]) / 2;
    f.Set(TickAO, (tx[A] + tx[O]) / 2, (tz[A] + tz[O]) / 2);
    f.Set(TickOC, (tx[O] + tx[C]) / 2, (tz[O] + tz[C]) / 2);
    TicksOnFrontAB();
    Line(ThickLinkPen, f.At(O), Dev(tx[O], ty[O] - 25));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)}, FloatScaled{3});
    LabelsOfO();
    Text14_26Page2();
}

void NewFrontalAxis() {
    h.Set(X1Start, tx[A] - 50, ty[C] + 28);
    tx[X1End] = tx[C] + 20;
    PointAtX(h, X1End, X1Start, PlanSlopeAC, tx[X1End]);
    AxesX12();
    Line(GivenPen, f.At(One), Dev(tx[HEnd], tz[AxisX]));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(One)}, FloatScaled{3});
    NamesOfX12();
    Text14_26Page3();
}

void NewFrontalView() {
    h.Meet(OneNew, One, -1 / PlanSlopeAC, X1Start, PlanSlopeAC);  // 1 on the new plane
    tx[HNewEnd] = tx[OneNew] + 60 * Unit;
    PointAtX(h, HNewEnd, OneNew, PlanSlopeAC, tx[HNewEnd]);
    h.Meet(AOnX1, A, -1 / PlanSlopeAC, X1Start, PlanSlopeAC);
    h.Meet(COnX1, C, -1 / PlanSlopeAC, X1Start, PlanSlopeAC);
    PointAlong(h, ANew, AOnX1, -1 / PlanSlopeAC, tz[AxisX] - tz[A], SmallerX);
    PointAlong(h, CNew, COnX1, -1 / PlanSlopeAC, tz[AxisX] - tz[C], SmallerX);
    h.Set(ONew, (tx[ANew] + tx[CNew]) / 2, (ty[ANew] + ty[CNew]) / 2);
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
         {f.At(A), f.At(C), h.At(A), h.At(C), f.At(One), h.At(One), h.At(OneNew), h.At(ANew), h.At(CNew)},
         FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O), h.At(ONew)}, FloatScaled{3});
    NewPlaneLabels();
    BarredTextAtDesign(15, Regular, {tx[OneNew] + 9, ty[OneNew] - 15}, "1''", 0, 10);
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
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C), h.At(ANew), h.At(CNew)},
         FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O), h.At(ONew)}, FloatScaled{3});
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
    h.Set(GammaEnd, 2.5 * tx[ONew] - 1.5 * tx[TwoNew], 2.5 * ty[ONew] - 1.5 * ty[TwoNew]);
    RightAngleSign(CornersIntoTable(h, ONew, {-1 / NewSlopeAC, SmallerX}, {NewSlopeAC, LargerX}, SignCorners, 13),
                   2 * ScaleY);
    BarredTextAtDesign(16, Regular, {tx[TwoNew] + 10, ty[TwoNew] - 15}, "2''", 0, 15);
    h.Line(GammaPen, TwoNew, GammaEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(ONew)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(TwoNew)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Symbol, Regular, {{Sx(tx[GammaEnd] - 18), Sy(ty[GammaEnd] - 5), 0, 0, "G"}});
}

void HorizontalH1ToPoint3() {
    h.Meet(ThreeNew, ANew, PlanSlopeAC, ONew, -1 / NewSlopeAC);  // 3 on the new plane
    h.Set(HOneLeader, (tx[ANew] + tx[ThreeNew]) / 2, (ty[ANew] + ty[ThreeNew]) / 2);
    Path(ThinPen(Black), {h.At(HOneLeader), Dev(tx[HOneLeader] - 40, ty[HOneLeader] + 50),
                          Dev(tx[HOneLeader] - 67, ty[HOneLeader] + 50)});
    BarredTextAtDesign(20, Italic, {tx[HOneLeader] - 60, ty[HOneLeader] + 25}, "h''", 0, 18);
    TextAtDesign(15, Regular, {tx[HOneLeader] - 50, ty[HOneLeader] + 35}, "1");
    BarredTextAtDesign(16, Regular, {tx[ThreeNew] - 3, ty[ThreeNew] + 12}, "3''", 0, 13);
    h.Line(H1Pen, ANew, ThreeNew);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeNew)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(ANew)}, FloatScaled{3});
}

void PointTwoInPlan() {
    h.Meet(Two, TwoNew, -1 / PlanSlopeAC, One, PlanSlopeAC);  // 2'
    Path(ThickLinkPen, {h.At(TwoNew), h.At(Two), Dev(tx[Two], tz[AxisX])});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(TwoNew), h.At(Two), Dev(tx[Two], tz[AxisX])}, FloatScaled{3});
    TextAtDesign(16, Regular, {tx[Two] + 3, ty[Two] + 5}, "2'");
    TextAtDesign(16, Regular, {tx[Two] + 6, tz[AxisX] - 19}, "2''");
}

void PointThreeInPlan() {
    h.Meet(Three, ThreeNew, -1 / PlanSlopeAC, A, PlanSlopeAC);  // 3'
    Path(ThinPen(Black), {h.At(Three), Dev(tx[Three] + 50, ty[Three] - 40), Dev(tx[Three] + 68, ty[Three] - 40)});
    h.Line(ThickLinkPen, ThreeNew, Three);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeNew), h.At(Three)}, FloatScaled{3});
    TextAtDesign(16, Regular, {tx[Three] + 55, ty[Three] - 57}, "3'");
}

void FrontalOfH1() {
    Path(ThinPen(Black), {ThreeFront(), Dev(tx[Three] + 50, tz[A] - 25), Dev(tx[Three] + 68, tz[A] - 25)});
    Line(ThickLinkPen, h.At(Three), ThreeFront());
    Line(H1Pen, f.At(A), ThreeFront());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {ThreeFront(), h.At(Three)}, FloatScaled{3});
    TextAtDesign(16, Regular, {tx[Three] + 55, tz[A] - 42}, "3''");
}

void LineMOfGammaAndSigma() {
    h.Line(MPen, Two, Three);
    Line(Dev(tx[Two], tz[AxisX]), ThreeFront());
    Dots(ThinPen(Red), ColorBrush(White), {h.At(Two), h.At(Three), Dev(tx[Two], tz[AxisX]), ThreeFront()},
         FloatScaled{3});
}

void SecondNewAxis() {
    PointAlong(h, COnX2, CNew, NewSlopeAC, 30, LargerX);
    PointAlong(h, X2Start, COnX2, -1 / NewSlopeAC, 100, SmallerX);
    PointAlong(h, X2End, COnX2, -1 / NewSlopeAC, 100, LargerX);
    SpanAToX1 = std::hypot(tx[AOnX1] - tx[A], ty[AOnX1] - ty[A]);
    PointAlong(h, OSecond, COnX2, NewSlopeAC, SpanAToX1, LargerX);  // O on the second new plane
    h.Line(ThinPen(Black), X2Start, X2End);
    BarredTextAtDesign(19, Italic, {tx[OSecond] - 5, ty[OSecond] + 8}, "O'", 2, 18);
    h.Line(ThickLinkPen, COnX2, OSecond);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OSecond)}, FloatScaled{3});
    TextAtDesign(19, Regular, {tx[X2Start] - 20, ty[X2Start] + 5}, "X", 410);
    TextAtDesign(14, Regular, {tx[X2Start] - 2, ty[X2Start] + 5}, "2", 410);
    Text14_26Page4();
}

void CircleOfRadiusOA() {
    R = std::hypot(tx[CNew] - tx[ANew], ty[CNew] - ty[ANew]) / 2;  // R
    const double a = Radians(70);
    h.Set(RArrowTip, tx[OSecond] + R * std::cos(a), ty[OSecond] - R * std::sin(a));
    h.Set(RLeaderBend, tx[OSecond] + (R + 30) * std::cos(a), ty[OSecond] - (R + 30) * std::sin(a));
    Path(ThinPen(Black), {h.At(RArrowTip), h.At(RLeaderBend), Dev(tx[RLeaderBend] + 136, ty[RLeaderBend])});
    Select(ColorBrush(Black));
    DrawArrowHead(h.X(RArrowTip), h.Y(RArrowTip), -std::tan(a), 12 * Sy(), 1, 2);
    const double y = ty[RLeaderBend] - 22;
    Line(Dev(tx[RLeaderBend] + 88, y), Dev(tx[RLeaderBend] + 105, y));
    Line(Dev(tx[RLeaderBend] + 110, y), Dev(tx[RLeaderBend] + 127, y));
    Select(ThinRedCirclePen);
    EllipseOutline({h.X(OSecond), h.Y(OSecond)}, R * Sy());
    TextAtDesign(19, Italic, {tx[RLeaderBend] + 3, y}, "R = |OA| = |O'' A''|");
}

void PointTwoOnSecondPlane() {
    SpanTwoToX2 = std::hypot(tx[TwoNew] - tx[Two], ty[TwoNew] - ty[Two]);
    h.Meet(TwoOnX2, TwoNew, NewSlopeAC, X2End, -1 / NewSlopeAC);
    PointAlong(h, TwoSecond, TwoOnX2, NewSlopeAC, SpanTwoToX2, LargerX);  // 2 on the second new plane
    h.Line(SecondLink, TwoNew, TwoOnX2);
    h.Line(ThickLinkPen, TwoOnX2, TwoSecond);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(TwoSecond), h.At(TwoNew)}, FloatScaled{3});
    BarredTextAtDesign(16, Regular, {tx[TwoSecond] + 9, ty[TwoSecond] - 8}, "2'", 0, 11);
}

void PointThreeOnSecondPlane() {
    PointAlong(h, LevelStart, OSecond, -1 / NewSlopeAC, 80, SmallerX);
    PointAlong(h, LevelEnd, OSecond, -1 / NewSlopeAC, 80, LargerX);
    h.Meet(ThreeOnX2, ThreeNew, NewSlopeAC, X2End, -1 / NewSlopeAC);
    h.Meet(ThreeSecond, ThreeNew, NewSlopeAC, LevelEnd, -1 / NewSlopeAC);  // 3 on the second new plane
    h.Line(LevelLine, LevelStart, LevelEnd);
    h.Line(SecondLink, ThreeNew, ThreeOnX2);
    h.Line(ThickLinkPen, ThreeOnX2, ThreeSecond);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeSecond), h.At(ThreeNew)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OSecond)}, FloatScaled{3});
    BarredTextAtDesign(16, Regular, {tx[ThreeSecond] - 5, ty[ThreeSecond] + 10}, "3'", 0, 11);
}

void LineMOnSecondPlane() {
    SecondSlopeM = h.Slope(TwoSecond, ThreeSecond);
    h.Meet(MEnd, TwoSecond, SecondSlopeM, ThreeOnX2, -1 / NewSlopeAC);
    h.Set(MLeader, 0.7 * tx[ThreeSecond] + 0.3 * tx[TwoSecond], 0.7 * ty[ThreeSecond] + 0.3 * ty[TwoSecond]);
    h.Line(MPen, TwoSecond, MEnd);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(ThreeSecond), h.At(TwoSecond)}, FloatScaled{3});
    Path(ThinPen(Black),
         {h.At(MLeader), Dev(tx[MLeader] + 20, ty[MLeader] - 30), Dev(tx[MLeader] + 40, ty[MLeader] - 30)});
    BarredTextAtDesign(20, Italic, {tx[MLeader] + 25, ty[MLeader] - 51}, "m'", 0, 16);
}

void VertexBOnCircle() {
    h.Set(BSecond, IntersectLineCircle({tx[OSecond], ty[OSecond]}, R, {tx[TwoSecond], ty[TwoSecond]}, SecondSlopeM)
                       .b);  // B on the second new plane: the vertex below A
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(BSecond)}, FloatScaled{3});
    BarredTextAtDesign(20, Italic, {tx[BSecond] - 25, ty[BSecond]}, "B'", 0, 17);
}

void VertexBOnFirstNewPlane() {
    h.Meet(BOnX2, BSecond, NewSlopeAC, ONew, -1 / NewSlopeAC);
    h.Line(ThickLinkPen, BSecond, BOnX2);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(BSecond), h.At(BOnX2)}, FloatScaled{3});
}

void PlanOfB() {
    PlanSlopeM = (ty[Two] - ty[Three]) / (tx[Two] - tx[Three]);
    FrontSlopeM = (tz[AxisX] - tz[A]) / (tx[Two] - tx[Three]);
    h.Meet(B, BOnX2, -1 / PlanSlopeAC, Three, PlanSlopeM);  // B'
    h.Line(ThickLinkPen, BOnX2, B);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(B), h.At(BOnX2)}, FloatScaled{3});
    TextAtDesign(20, Italic, {tx[B] + 8, ty[B] - 10}, "B'");
}

void FrontalOfB() {
    tz[B] = tz[A] + (tx[B] - tx[Three]) * FrontSlopeM;  // B''
    Line(ThickLinkPen, h.At(B), f.At(B));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(B), f.At(B)}, FloatScaled{3});
    TextAtDesign(20, Italic, {tx[B] + 8, tz[B] - 19}, "B''");
}

void FrontalOfDiagonalBD() {
    tx[D] = 2 * tx[O] - tx[B];
    tz[D] = 2 * tz[O] - tz[B];
    ty[D] = 2 * ty[O] - ty[B];
    f.Line(GivenPen, B, D);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(B), f.At(D), f.At(O)}, FloatScaled{3});
    TextAtDesign(20, Italic, {tx[D] - 25, tz[D] - 12}, "D''");
}

void PlanOfDiagonalBD() {
    Select(ThickLinkPen);
    Tick(f.At(D), 0, 0, 0, 30);
    Tick(h.At(D), 0, -30, 0, 0);
    h.Line(GivenPen, B, D);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(D), h.At(B), h.At(D), h.At(O)}, FloatScaled{3});
    TextAtDesign(20, Italic, {tx[D] - 25, ty[D] - 5}, "D'");
}

void SquareABCD() {
    f.Path(SquarePen, {B, C, D, A, B});
    h.Path({B, C, D, A, B});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C)}, FloatScaled{3});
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

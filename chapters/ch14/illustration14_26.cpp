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

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span8To0;
double R;               // R, the circle's radius
double Span14To17;
double PlanSlope0To1;
double PlanSlope10To11;
double PlanSlope25To29;
double PlanSlope17To18;
double FrontSlope0To2;   // the line 0''2'' (over the run of 18-17)

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and the new views
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr double Unit = 1.25;

constexpr Pen SecondLink = ThinPen(2);
constexpr Pen H1Pen = ThickPen(3);
constexpr Pen MPen = ThickPen(5);
constexpr Pen LevelLine = DashDotPen(0);
constexpr Pen ThinRedCirclePen = ThinPen(9);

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
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page1);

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
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page2);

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
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page3);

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
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.26", Page4);

// A label at a design place in Times (italic 3 or normal 0), with a bar
// from its x + bar0 to x + bar1 at its own y when bar1 > 0; the escapement
// in tenths of a degree.
void TextAtDesign(double height, int style, double x, double y, const char* text, double bar0 = 0, double bar1 = 0,
                  int escapement = 0) {
    SelectTextColour(BlackText);
    SelectFont(escapement, Trunc(height * ScaleY), 0, style);
    TextAt(Trunc(Sx(x)), Trunc(Sy(y)), text);
    ReleaseFont();
    if (bar1 > 0) Line(ThinPen(0), Dev(x + bar0, y), Dev(x + bar1, y));
}

Pt AxisAt(int i) { return Dev(tx[i], tz[2]); }   // the foot on the axis X
Pt Three2() { return Dev(tx[18], tz[0]); }

void GivenLinesACH() {
    Select(GivenPen);
    f.Line(0, 1);
    h.Line(0, 1);
    Line(f.At(2), Dev(tx[3], tz[2]));
    h.Line(2, 3);
}

void TicksOnFrontAB() {
    Select(TickPen);
    Tick(f.At(100), 0, -6, 0, 6);
    Tick(f.At(101), 0, -6, 0, 6);
}

void AxesX12() {
    Select(ThinPen(0));
    Line(Dev(tx[0] - 60, tz[2]), Dev(tx[3] + 30, tz[2]));
    h.Line(4, 5);
}

void NamesOfX12() {
    TextAtDesign(19, 0, tx[0] - 60, tz[2] + 3, "X");
    TextAtDesign(19, 0, tx[4] - 18, ty[4] - 15, "X", 0, 0, -200);
    TextAtDesign(15, 0, tx[4] - 9, ty[4] - 3, "1", 0, 0, -200);
}

void LabelsOfACH() {
    TextAtDesign(20, 3, tx[0] - 22, ty[0] - 12, "A'");
    TextAtDesign(20, 3, tx[1] + 10, ty[1] - 8, "C'");
    TextAtDesign(20, 3, tx[0] - 22, tz[0] - 12, "A''");
    TextAtDesign(20, 3, tx[1] + 8, tz[1] - 10, "C''");
    TextAtDesign(20, 3, tx[3] + 5, ty[3] - 10, "h'");
    TextAtDesign(20, 3, tx[3] + 5, tz[3] - 20, "h''");
}

void LabelsOfO() {
    TextAtDesign(19, 3, tx[12] - 3, tz[12] - 23, "O''");
    TextAtDesign(19, 3, tx[12] - 8, ty[12] - 22, "O'");
}

// The labels of the first new plane with their bars.
void NewPlaneLabels() {
    TextAtDesign(20, 3, tx[10] - 25, ty[10] - 12, "A''", 0, 18);
    TextAtDesign(20, 3, tx[11] - 15, ty[11] + 8, "C''", 0, 18);
    TextAtDesign(20, 3, tx[7] + 5, ty[7] - 20, "h''", 0, 18);
    TextAtDesign(19, 3, tx[13] - 30, ty[13] - 2, "O''", 0, 18);
}

void NewPlaneLines() {
    Select(GivenPen);
    h.Line(10, 11);
    h.Line(6, 7);
}

void Step0() {
    SetCaption("    14.26  Построить  квадрат");
    OriginX = 100;
    OriginY = 93;
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = tz[0] + 100 * Unit;
    tx[1] = tx[0] + 100 * Unit;
    tz[1] = tz[0] - 50 * Unit;
    ty[1] = ty[0] + 30 * Unit;
    PlanSlope0To1 = (ty[0] - ty[1]) / (tx[0] - tx[1]);
    tx[2] = tx[1] - 20 * Unit;
    tz[2] = tz[0] + 20 * Unit;
    ty[2] = tz[2] + 20 * Unit;
    tx[3] = tx[1] + 40 * Unit;
    tz[3] = tz[2];
    ty[3] = ty[2] + (tx[3] - tx[2]) * PlanSlope0To1;
    GivenLinesACH();
    Line(LinkPen, h.At(2), f.At(2));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(0), h.At(1), f.At(2), h.At(2)}, FloatScaled{3});
    LabelsOfACH();
    TextAtDesign(15, 0, tx[2] + 5, ty[2] - 15, "1'");
    TextAtDesign(15, 0, tx[2] + 5, tz[2] - 20, "1''");
    Text14_26Page1();
}

void Step1() {
    tx[12] = (tx[0] + tx[1]) / 2;
    tz[12] = (tz[0] + tz[1]) / 2;
    ty[12] = (ty[0] + ty[1]) / 2;
    f.Set(100, (tx[0] + tx[12]) / 2, (tz[0] + tz[12]) / 2);
    f.Set(101, (tx[12] + tx[1]) / 2, (tz[12] + tz[1]) / 2);
    TicksOnFrontAB();
    Line(ThickLinkPen, f.At(12), Dev(tx[12], ty[12] - 25));
    Dots(ThinPen(9), ColorBrush(9), {f.At(12), h.At(12)}, FloatScaled{3});
    LabelsOfO();
    Text14_26Page2();
}

void Step2() {
    h.Set(4, tx[0] - 50, ty[1] + 28);
    tx[5] = tx[1] + 20;
    ty[5] = ty[4] + (tx[5] - tx[4]) * PlanSlope0To1;
    AxesX12();
    Line(GivenPen, f.At(2), Dev(tx[3], tz[2]));
    Dots(ThinPen(4), ColorBrush(14), {f.At(2)}, FloatScaled{3});
    NamesOfX12();
    Text14_26Page3();
}

void Step3() {
    h.Meet(6, 2, -1 / PlanSlope0To1, 4, PlanSlope0To1);   // 1 on the new plane
    tx[7] = tx[6] + 60 * Unit;
    ty[7] = ty[6] + (tx[7] - tx[6]) * PlanSlope0To1;
    h.Meet(8, 0, -1 / PlanSlope0To1, 4, PlanSlope0To1);
    h.Meet(9, 1, -1 / PlanSlope0To1, 4, PlanSlope0To1);
    PointAlong(h, 10, 8, -1 / PlanSlope0To1, tz[2] - tz[0], SmallerX);
    PointAlong(h, 11, 9, -1 / PlanSlope0To1, tz[2] - tz[1], SmallerX);
    h.Set(13, (tx[10] + tx[11]) / 2, (ty[10] + ty[11]) / 2);
    Select(ThickLinkPen);
    Line(f.At(0), AxisAt(0));
    h.Line(8, 10);
    Line(f.At(1), AxisAt(1));
    h.Line(9, 11);
    h.Line(12, 13);
    Path(LinkPen, {AxisAt(0), h.At(0), h.At(8)});
    Path({AxisAt(1), h.At(1), h.At(9)});
    h.Line(2, 6);
    NewPlaneLines();
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(0), h.At(1), f.At(2), h.At(2), h.At(6), h.At(10), h.At(11)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(12), h.At(13)}, FloatScaled{3});
    NewPlaneLabels();
    TextAtDesign(15, 0, tx[6] + 9, ty[6] - 15, "1''", 0, 10);
}

void Step4() {
    ClearScreen();
    AxesX12();
    NewPlaneLabels();
    Path(LinkPen, {f.At(2), h.At(2), h.At(6)});
    NewPlaneLines();
    GivenLinesACH();
    NewPlaneLines();
    TicksOnFrontAB();
    Line(LinkPen, h.At(2), f.At(2));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(0), h.At(1), h.At(10), h.At(11)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {f.At(12), h.At(12), h.At(13)}, FloatScaled{3});
    LabelsOfACH();
    LabelsOfO();
    NamesOfX12();
    Text14_26Page1();
    Text14_26Page2();
    Text14_26Page3();
}

void Step5() {
    PlanSlope10To11 = h.Slope(10, 11);
    h.Meet(14, 13, -1 / PlanSlope10To11, 8, PlanSlope0To1);   // 2 on the new plane
    h.Set(15, 2.5 * tx[13] - 1.5 * tx[14], 2.5 * ty[13] - 1.5 * ty[14]);
    RightAngleSign(CornersIntoTable(h, 13, -1 / PlanSlope10To11, true, PlanSlope10To11, false, 102, 13), 2 * ScaleY);
    TextAtDesign(16, 0, tx[14] + 10, ty[14] - 15, "2''", 0, 15);
    h.Line(GammaPen, 14, 15);
    Dots(ThinPen(9), ColorBrush(9), {h.At(13)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {h.At(14)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, 1, 0, {{Sx(tx[15] - 18), Sy(ty[15] - 5), 0, 0, "G"}});
}

void Step6() {
    h.Meet(16, 10, PlanSlope0To1, 13, -1 / PlanSlope10To11);   // 3 on the new plane
    h.Set(110, (tx[10] + tx[16]) / 2, (ty[10] + ty[16]) / 2);
    Path(ThinPen(0), {h.At(110), Dev(tx[110] - 40, ty[110] + 50), Dev(tx[110] - 67, ty[110] + 50)});
    TextAtDesign(20, 3, tx[110] - 60, ty[110] + 25, "h''", 0, 18);
    TextAtDesign(15, 0, tx[110] - 50, ty[110] + 35, "1");
    TextAtDesign(16, 0, tx[16] - 3, ty[16] + 12, "3''", 0, 13);
    h.Line(H1Pen, 10, 16);
    Dots(ThinPen(9), ColorBrush(14), {h.At(16)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(10)}, FloatScaled{3});
}

void Step7() {
    h.Meet(17, 14, -1 / PlanSlope0To1, 2, PlanSlope0To1);   // 2'
    Path(ThickLinkPen, {h.At(14), h.At(17), Dev(tx[17], tz[2])});
    Dots(ThinPen(9), ColorBrush(14), {h.At(14), h.At(17), Dev(tx[17], tz[2])}, FloatScaled{3});
    TextAtDesign(16, 0, tx[17] + 3, ty[17] + 5, "2'");
    TextAtDesign(16, 0, tx[17] + 6, tz[2] - 19, "2''");
}

void Step8() {
    h.Meet(18, 16, -1 / PlanSlope0To1, 0, PlanSlope0To1);   // 3'
    Path(ThinPen(0), {h.At(18), Dev(tx[18] + 50, ty[18] - 40), Dev(tx[18] + 68, ty[18] - 40)});
    h.Line(ThickLinkPen, 16, 18);
    Dots(ThinPen(9), ColorBrush(14), {h.At(16), h.At(18)}, FloatScaled{3});
    TextAtDesign(16, 0, tx[18] + 55, ty[18] - 57, "3'");
}

void Step9() {
    Path(ThinPen(0), {Three2(), Dev(tx[18] + 50, tz[0] - 25), Dev(tx[18] + 68, tz[0] - 25)});
    Line(ThickLinkPen, h.At(18), Three2());
    Line(H1Pen, f.At(0), Three2());
    Dots(ThinPen(4), ColorBrush(14), {f.At(0)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(14), {Three2(), h.At(18)}, FloatScaled{3});
    TextAtDesign(16, 0, tx[18] + 55, tz[0] - 42, "3''");
}

void Step10() {
    h.Line(MPen, 17, 18);
    Line(Dev(tx[17], tz[2]), Three2());
    Dots(ThinPen(9), ColorBrush(14), {h.At(17), h.At(18), Dev(tx[17], tz[2]), Three2()}, FloatScaled{3});
}

void Step11() {
    PointAlong(h, 20, 11, PlanSlope10To11, 30, LargerX);
    PointAlong(h, 21, 20, -1 / PlanSlope10To11, 100, SmallerX);
    PointAlong(h, 22, 20, -1 / PlanSlope10To11, 100, LargerX);
    Span8To0 = std::hypot(tx[8] - tx[0], ty[8] - ty[0]);
    PointAlong(h, 23, 20, PlanSlope10To11, Span8To0, LargerX);   // O on the second new plane
    h.Line(ThinPen(0), 21, 22);
    TextAtDesign(19, 3, tx[23] - 5, ty[23] + 8, "O'", 2, 18);
    h.Line(ThickLinkPen, 20, 23);
    Dots(ThinPen(9), ColorBrush(9), {h.At(23)}, FloatScaled{3});
    TextAtDesign(19, 0, tx[21] - 20, ty[21] + 5, "X", 0, 0, 410);
    TextAtDesign(14, 0, tx[21] - 2, ty[21] + 5, "2", 0, 0, 410);
    Text14_26Page4();
}

void Step12() {
    R = std::hypot(tx[11] - tx[10], ty[11] - ty[10]) / 2;   // R
    const double a = Radians(70);
    h.Set(120, tx[23] + R * std::cos(a), ty[23] - R * std::sin(a));
    h.Set(121, tx[23] + (R + 30) * std::cos(a), ty[23] - (R + 30) * std::sin(a));
    Path(ThinPen(0), {h.At(120), h.At(121), Dev(tx[121] + 136, ty[121])});
    Select(ColorBrush(0));
    DrawArrowHead(h.X(120), h.Y(120), -std::tan(a), 12 * Sy(), 1, 2);
    const double y = ty[121] - 22;
    Line(Dev(tx[121] + 88, y), Dev(tx[121] + 105, y));
    Line(Dev(tx[121] + 110, y), Dev(tx[121] + 127, y));
    Select(ThinRedCirclePen);
    EllipseOutline({h.X(23), h.Y(23)}, R * Sy());
    TextAtDesign(19, 3, tx[121] + 3, y, "R = |OA| = |O'' A''|");
}

void Step13() {
    Span14To17 = std::hypot(tx[14] - tx[17], ty[14] - ty[17]);
    h.Meet(24, 14, PlanSlope10To11, 22, -1 / PlanSlope10To11);
    PointAlong(h, 25, 24, PlanSlope10To11, Span14To17, LargerX);   // 2 on the second new plane
    h.Line(SecondLink, 14, 24);
    h.Line(ThickLinkPen, 24, 25);
    Dots(ThinPen(9), ColorBrush(14), {h.At(25), h.At(14)}, FloatScaled{3});
    TextAtDesign(16, 0, tx[25] + 9, ty[25] - 8, "2'", 0, 11);
}

void Step14() {
    PointAlong(h, 26, 23, -1 / PlanSlope10To11, 80, SmallerX);
    PointAlong(h, 27, 23, -1 / PlanSlope10To11, 80, LargerX);
    h.Meet(28, 16, PlanSlope10To11, 22, -1 / PlanSlope10To11);
    h.Meet(29, 16, PlanSlope10To11, 27, -1 / PlanSlope10To11);   // 3 on the second new plane
    h.Line(LevelLine, 26, 27);
    h.Line(SecondLink, 16, 28);
    h.Line(ThickLinkPen, 28, 29);
    Dots(ThinPen(9), ColorBrush(14), {h.At(29), h.At(16)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(23)}, FloatScaled{3});
    TextAtDesign(16, 0, tx[29] - 5, ty[29] + 10, "3'", 0, 11);
}

void Step15() {
    PlanSlope25To29 = h.Slope(25, 29);
    h.Meet(30, 25, PlanSlope25To29, 28, -1 / PlanSlope10To11);
    h.Set(125, 0.7 * tx[29] + 0.3 * tx[25], 0.7 * ty[29] + 0.3 * ty[25]);
    h.Line(MPen, 25, 30);
    Dots(ThinPen(9), ColorBrush(14), {h.At(29), h.At(25)}, FloatScaled{3});
    Path(ThinPen(0), {h.At(125), Dev(tx[125] + 20, ty[125] - 30), Dev(tx[125] + 40, ty[125] - 30)});
    TextAtDesign(20, 3, tx[125] + 25, ty[125] - 51, "m'", 0, 16);
}

void Step16() {
    h.Set(31, IntersectLineCircle(tx[23], ty[23], R, tx[25], ty[25], PlanSlope25To29).b);   // B on the second new plane: the vertex below A
    Dots(ThinPen(9), ColorBrush(9), {h.At(31)}, FloatScaled{3});
    TextAtDesign(20, 3, tx[31] - 25, ty[31], "B'", 0, 17);
}

void Step17() {
    h.Meet(32, 31, PlanSlope10To11, 13, -1 / PlanSlope10To11);
    h.Line(ThickLinkPen, 31, 32);
    Dots(ThinPen(9), ColorBrush(9), {h.At(31), h.At(32)}, FloatScaled{3});
}

void Step18() {
    PlanSlope17To18 = (ty[17] - ty[18]) / (tx[17] - tx[18]);
    FrontSlope0To2 = (tz[2] - tz[0]) / (tx[17] - tx[18]);
    h.Meet(33, 32, -1 / PlanSlope0To1, 18, PlanSlope17To18);   // B'
    h.Line(ThickLinkPen, 32, 33);
    Dots(ThinPen(9), ColorBrush(9), {h.At(33), h.At(32)}, FloatScaled{3});
    TextAtDesign(20, 3, tx[33] + 8, ty[33] - 10, "B'");
}

void Step19() {
    tz[33] = tz[0] + (tx[33] - tx[18]) * FrontSlope0To2;   // B''
    Line(ThickLinkPen, h.At(33), f.At(33));
    Dots(ThinPen(9), ColorBrush(9), {h.At(33), f.At(33)}, FloatScaled{3});
    TextAtDesign(20, 3, tx[33] + 8, tz[33] - 19, "B''");
}

void Step20() {
    tx[34] = 2 * tx[12] - tx[33];
    tz[34] = 2 * tz[12] - tz[33];
    ty[34] = 2 * ty[12] - ty[33];
    f.Line(GivenPen, 33, 34);
    Dots(ThinPen(9), ColorBrush(9), {f.At(33), f.At(34), f.At(12)}, FloatScaled{3});
    TextAtDesign(20, 3, tx[34] - 25, tz[34] - 12, "D''");
}

void Step21() {
    Select(ThickLinkPen);
    Tick(f.At(34), 0, 0, 0, 30);
    Tick(h.At(34), 0, -30, 0, 0);
    h.Line(GivenPen, 33, 34);
    Dots(ThinPen(9), ColorBrush(9), {f.At(34), h.At(33), h.At(34), h.At(12)}, FloatScaled{3});
    TextAtDesign(20, 3, tx[34] - 25, ty[34] - 5, "D'");
}

void Step22() {
    f.Path(SquarePen, {33, 1, 34, 0, 33});
    h.Path({33, 1, 34, 0, 33});
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(0), h.At(1)}, FloatScaled{3});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21, Step22};

}  // namespace

void Text14_26Page1() { PrintPage(Page1); }
void Text14_26Page2() { PrintPage(Page2); }
void Text14_26Page3() { PrintPage(Page3); }
void Text14_26Page4() { PrintPage(Page4); }

void Illustration14_26() { RunStep(Steps); }

// Illustration 14.19: completing the isosceles triangle ABC on the base AC.
// The apex lies in the plane perpendicular to AC through its midpoint N,
// given by its frontal f and horizontal h; the line 1-2 of that plane meets
// B''N'' in 3'', and N'3' carries B' on the link line of B''.  Points in
// design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// The triangle in the frontal view (0-2) and in the plan (4-6).
POINT FaceCorners[7];

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double PlanSlope0To1;
double FrontSlope0To1;
double FrontSlope3To2;
double FrontSlope3To4;  // the line 3''4'' (over the x of 6)
double PlanSlope3To6;   // the line 3'6' (over the x of 4)
double PlanSlope3To10;
double PlanSlope3To11;
double Unit;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen DarkGreenLinkPen = ThinPen(2);
constexpr Pen MedianPen = DashDotPen(0);  // in the result picture

const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Достроить равнобедренный тре-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "угольник"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, " с основанием"}, {RunFont::Italic, " AC .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 55),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.19", Page1);

const RunLine Page2Runs[] = {
    {470, 70, BlackText, {{RunFont::Body, "Вершина равнобедренного"}, {RunFont::Symbol, " D", GivenBlue},
                          {RunFont::Italic, "ABC", GivenBlue}, {RunFont::Body, " лежит"}}},
    {470, 90, BlackText, {{RunFont::Body, "в плоскости, перпендикулярной отрезку"}}},
    {470, 110, GivenBlue, {{RunFont::Italic, "AC"}, {RunFont::Body, " и проходящей через его середину.", BlackText}}},
    {470, 130, BlackText, {{RunFont::Body, "Определив эту плоскость фронталью"}, {RunFont::Italic, " f", GivenBlue}}},
    {470, 150, BlackText, {{RunFont::Body, "и горизонталью"}, {RunFont::Italic, " h", GivenBlue},
                           {RunFont::Body, ",  находим проекцию"}}},
    {470, 170, BlackText, {{RunFont::Body, "вершины"}, {RunFont::Italic, " B'", GivenBlue},
                           {RunFont::Body, " по принадлежности."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.19", Page2);

// The given points: (a, b, c) in drawing units from the origin.
void GivenPoint(int i, double a, double b, double c) {
    const double u = Unit;
    tx[i] = OriginX + a * u;
    tz[i] = OriginY - c * u;
    ty[i] = (OriginY - b * u) + 120;
}

void StoreQuad(int at, const Drawing& v, std::initializer_list<int> points) {
    for (int i : points) FaceCorners[at++] = {Trunc(v.X(i)), Trunc(v.Y(i))};
}

// The triangles A''C''B'' (and A'C'B' with both) filled in brush 28.
void Faces(bool both) {
    Select(FigurePen);
    Select(FaceBrush);
    DrawPolygon(&FaceCorners[0], 3);
    if (both) DrawPolygon(&FaceCorners[4], 3);
}

void TicksOnPlan() {
    Select(TickPen);
    Tick(h.At(30), 0, -7, 0, 7);
    Tick(h.At(31), 0, -7, 0, 7);
}

void LabelsOfABC() {
    f.Labels(20, 0, 3, {{0, -22, -15, "A''"}, {1, -8, -22, "C''"}, {2, -8, -22, "B''"}});
    h.Labels(20, 0, 3, {{0, -22, -15, "A'"}, {1, 8, -15, "C'"}});
}
void MidpointLabels() {
    f.Labels(20, 0, 3, {{3, 10, 0, "N''"}});
    h.Labels(20, 0, 3, {{3, 10, 0, "N'"}});
}
void LabelsOfPlaneF() {
    Labels(21, 0, 3, {{Sx(tx[3] + 80), h.Y(3), 8, -10, "f '"}});
    f.Labels(21, 0, 3, {{5, 4, 3, "f ''"}});
}
void HorizontalLabels() {
    Labels(21, 0, 3, {{Sx(tx[3] + 80), f.Y(3), 8, -10, "h''"}, {f.X(5), h.Y(7), 5, 4, "h'"}});
}
void NumberLabels(bool frontal12, bool horizontal12, bool three1, bool three2) {
    if (frontal12) Labels(16, 0, 0, {{f.X(4), f.Y(4), 8, -10, "1''"}, {Dev(tx[6], tz[3]).x, Dev(tx[6], tz[3]).y, -20, -10, "2''"}});
    if (horizontal12) h.Labels(16, 0, 0, {{4, -20, -18, "1'"}, {6, -18, -10, "2'"}});
    if (three1) f.Labels(16, 0, 0, {{10, 9, -10, "3''"}});
    if (three2) h.Labels(16, 0, 0, {{10, -17, -2, "3'"}});
}
void RedRings() {
    Dots(ThinPen(9), ColorBrush(14), {f.At(4), Dev(tx[6], tz[3]), h.At(4), h.At(6)}, FloatScaled{3});
}

void Step0() {
    SetCaption("    14.19  Достроить  равнобедренный  треугольник");
    OriginX = -115;
    OriginY = 410;
    Unit = 2.8;
    GivenPoint(0, 60, 5, 80);
    GivenPoint(1, 190, 60, 120);
    tx[2] = OriginX + 100 * Unit;
    tz[2] = tz[1];
    StoreQuad(0, f, {0, 1, 2});
    Faces(false);
    h.Line(FigurePen, 0, 1);
    Line(DarkGreenLinkPen, f.At(0), h.At(0));
    Line(f.At(1), h.At(1));
    f.Dots(PointPen, ColorBrush(14), {0}, FloatScaled{3});
    h.Dots({0}, FloatScaled{3});
    f.Dots({1}, FloatScaled{3});
    h.Dots({1}, FloatScaled{3});
    f.Dots({2}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfABC();
    Text14_19Page1();
}

void Step1() {
    tx[3] = (tx[0] + tx[1]) * 0.5;
    tz[3] = (tz[0] + tz[1]) * 0.5;
    ty[3] = (ty[0] + ty[1]) * 0.5;
    h.Set(30, (tx[0] + tx[3]) * 0.5, (ty[0] + ty[3]) * 0.5);
    h.Set(31, (tx[1] + tx[3]) * 0.5, (ty[1] + ty[3]) * 0.5);
    Line(DarkGreenLinkPen, f.At(3), h.At(3));
    f.Dots(ThinPen(9), ColorBrush(9), {3}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    TicksOnPlan();
    SelectTextColour(BlackText);
    MidpointLabels();
    Text14_19Page2();
}

void Step2() {
    FrontSlope0To1 = f.Slope(0, 1);
    PlanSlope0To1 = h.Slope(0, 1);
    const Crossings onCircle = IntersectLineCircle(tx[3], tz[3], 80, tx[3], tz[3], -1 / FrontSlope0To1);
    f.Set(4, onCircle.a);
    f.Set(5, onCircle.b);
    Line(TealPlanePen, Dev(tx[3] - 80, ty[3]), Dev(tx[3] + 80, ty[3]));   // f'
    f.Line(4, 5);                                                     // f''
    f.Dots(ThinPen(9), ColorBrush(9), {3}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(f, 3, FrontSlope0To1, false, -1 / FrontSlope0To1, true, 20, 13), 2 * ScaleY);
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
}

void Step3() {
    const Crossings onCircle = IntersectLineCircle(tx[3], ty[3], 80, tx[3], ty[3], -1 / PlanSlope0To1);
    h.Set(6, onCircle.a);
    h.Set(7, onCircle.b);
    Line(TealPlanePen, Dev(tx[3] - 80, tz[3]), Dev(tx[3] + 80, tz[3]));   // h''
    h.Line(6, 7);                                                     // h'
    f.Dots(ThinPen(9), ColorBrush(9), {3}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(h, 3, PlanSlope0To1, true, -1 / PlanSlope0To1, false, 24, 13), 2 * ScaleY);
    HorizontalLabels();
}

void Step4() {
    tx[6] = tx[3] - 80;   // 2'', the left end of h''
    Dots(ThinPen(9), ColorBrush(14), {f.At(4), Dev(tx[6], tz[3])}, FloatScaled{3});
    NumberLabels(true, false, false, false);
}

void Step5() {
    ty[4] = ty[3];
    ty[6] = ty[3] - (tx[6] - tx[3]) / PlanSlope0To1;
    h.Line(TealPlanePen, 6, 7);
    Line(DarkGreenLinkPen, Dev(tx[6], tz[3]), h.At(6));
    Line(f.At(4), h.At(4));
    RedRings();
    f.Dots(ThinPen(9), ColorBrush(9), {3}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    NumberLabels(false, true, false, false);
}

void Step6() {
    Line(TealPlanePen, f.At(4), Dev(tx[6], tz[3]));
    h.Line(4, 6);
    RedRings();
}

void Step7() {
    f.Line(FigurePen, 2, 3);
    f.Dots(PointPen, ColorBrush(14), {2}, FloatScaled{3});
    f.Dots(ThinPen(9), ColorBrush(9), {3}, FloatScaled{3});
}

void Step8() {
    FrontSlope3To2 = f.Slope(3, 2);
    FrontSlope3To4 = (tz[4] - tz[3]) / (tx[4] - tx[6]);
    f.Meet(10, 2, FrontSlope3To2, 4, FrontSlope3To4);   // 3''
    f.Dots(ThinPen(9), ColorBrush(9), {10}, FloatScaled{3});
    NumberLabels(false, false, true, false);
}

void Step9() {
    PlanSlope3To6 = (ty[6] - ty[3]) / (tx[6] - tx[4]);
    ty[10] = (tx[10] - tx[4]) * PlanSlope3To6 + ty[3];
    Line(DarkGreenLinkPen, f.At(10), h.At(10));
    f.Dots(ThinPen(9), ColorBrush(9), {10}, FloatScaled{3});
    h.Dots({10}, FloatScaled{3});
    NumberLabels(false, false, false, true);
}

void Step10() {
    PlanSlope3To10 = h.Slope(3, 10);
    h.Set(11, IntersectLineCircle(tx[3], ty[3], 160, tx[3], ty[3], PlanSlope3To10).a);
    h.Line(FigurePen, 11, 3);
    h.Dots(ThinPen(9), ColorBrush(9), {3, 10}, FloatScaled{3});
}

void Step11() {
    PlanSlope3To11 = h.Slope(3, 11);
    ty[2] = (tx[2] - tx[3]) * PlanSlope3To11 + ty[3];   // B'
    Line(DarkGreenLinkPen, f.At(2), h.At(2));
    f.Dots(PointPen, ColorBrush(14), {2}, FloatScaled{3});
    h.Dots({2}, FloatScaled{3});
    h.Labels(20, 0, 3, {{2, -24, -6, "B'"}});
}

void Step12() {
    h.Path(FigurePen, {0, 2, 1});
    Select(PointPen);
    h.Dots({0, 1, 2}, FloatScaled{3});
}

// The whole construction again, on a cleared screen.
void Step13() {
    StoreQuad(4, h, {0, 1, 2});
    ClearScreen();
    Faces(true);
    f.Line(FigurePen, 2, 3);
    h.Line(2, 3);
    Line(DarkGreenLinkPen, f.At(0), h.At(0));
    Line(f.At(1), h.At(1));
    Line(f.At(2), h.At(2));
    Line(f.At(10), h.At(10));
    Line(Dev(tx[6], tz[3]), h.At(6));
    Line(f.At(4), h.At(4));
    Line(f.At(3), h.At(3));
    TicksOnPlan();
    Line(TealPlanePen, Dev(tx[6], tz[3]), Dev(tx[3] + 80, tz[3]));
    h.Line(6, 7);
    Line(Dev(tx[6], ty[3]), Dev(tx[3] + 80, ty[3]));
    f.Line(4, 5);
    Line(f.At(4), Dev(tx[6], tz[3]));
    h.Line(4, 6);
    f.Dots(ThinPen(9), ColorBrush(9), {3}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    f.Dots({10}, FloatScaled{3});
    h.Dots({10}, FloatScaled{3});
    RedRings();
    f.Dots(PointPen, ColorBrush(14), {0, 1, 2}, FloatScaled{3});
    h.Dots({0, 1, 2}, FloatScaled{3});
    f.Path(ThinPen(0), {20, 22, 21});
    f.Dots(ThinPen(0), ColorBrush(0), {23}, FloatScaled{2});
    h.Path(ThinPen(0), {24, 26, 25});
    h.Dots({27}, FloatScaled{2});
    SelectTextColour(BlackText);
    LabelsOfPlaneF();
    HorizontalLabels();
    MidpointLabels();
    LabelsOfABC();
    h.Labels(20, 0, 3, {{2, -24, -6, "B'"}});
    NumberLabels(true, true, true, true);
    Text14_19Page1();
    Text14_19Page2();
}

// The result alone: the two triangles with their medians.
void Step14() {
    ClearScreen();
    Faces(true);
    Select(DarkGreenLinkPen);
    for (int i : {0, 1, 2, 3}) {
        Tick(f.At(i), 0, 0, 0, 30);
        Tick(h.At(i), 0, -30, 0, 0);
    }
    f.Line(MedianPen, 2, 3);
    h.Line(2, 3);
    f.Dots(PointPen, ColorBrush(14), {0, 1, 2}, FloatScaled{3});
    h.Dots({0, 1, 2}, FloatScaled{3});
    f.Dots({3}, FloatScaled{3});
    h.Dots({3}, FloatScaled{3});
    SelectTextColour(BlackText);
    MidpointLabels();
    LabelsOfABC();
    h.Labels(20, 0, 3, {{2, -24, -6, "B'"}});
    Text14_19Page1();
    Text14_19Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6, Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14};

}  // namespace

void Text14_19Page1() { PrintPage(Page1); }
void Text14_19Page2() { PrintPage(Page2); }

void Illustration14_19() { RunStep(Steps); }

// Illustration 14.28: the square ABCD whose diagonal BD is parallel to П1,
// C higher than A.  The diagonal is the side times √2; the horizontal
// projection is a rhombus whose diagonal B'D' ⊥ A'C' has the true length
// 2R; the right triangle on A'O' with the hypotenuse R gives the height Δz
// of O over A, hence O'', C'', B'' and D''.  Points in design units, scaled
// when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double R;               // R, the side over √2
double DeltaZ;          // Δz
double PlanSlope51To52;
double PlanSlope0To1;
double FrontSlope0To2;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


const RunLine Page1Runs[] = {
    {435, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить квадрат", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, ", если его", BlackText}}},
    {450, 30, BlackText, {{RunFont::Body, "диагональ"}, {RunFont::Italic, " BD", GivenBlue},
                          {RunFont::Body, " параллельна плоскости"}, {RunFont::Symbol, " P", GivenBlue},
                          {RunFont::Index2, "1", GivenBlue}}},
    {450, 50, BlackText, {{RunFont::Body, "и вершина"}, {RunFont::Italic, " C", GivenBlue},
                          {RunFont::Body, " расположена выше"}, {RunFont::Italic, " A.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(435, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page1);

const RunLine Page2Runs[] = {
    {450, 85, BlackText, {{RunFont::Body, "Так как"}, {RunFont::Italic, " BD ||"}, {RunFont::Symbol, " P"},
                          {RunFont::Index2, "1"}, {RunFont::Body, ", то горизонтальная про-"}}},
    {430, 105, BlackText, {{RunFont::Body, "екция квадрата - ромб с диагональю"}, {RunFont::Italic, " |B'D'| ="}}},
    {430, 125, BlackText, {{RunFont::Italic, "= |BD|"}, {RunFont::Body, ".  Длину"}, {RunFont::Italic, " BD"},
                           {RunFont::Body, " определяем  по  стороне"}}},
    {435, 145, BlackText, {{RunFont::Body, "квадрата"}, {RunFont::Italic, " AB."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page2);

const RunLine Page3Runs[] = {
    {450, 170, BlackText, {{RunFont::Body, "1)  отмечаем  горизонтальную  проекцию"}}},
    {465, 190, BlackText, {{RunFont::Body, "точки"}, {RunFont::Italic, " O"},
                           {RunFont::Body, " пересечения  диагоналей"}}},
    {450, 215, BlackText, {{RunFont::Body, "2)  строим  проекцию"}, {RunFont::Italic, " B'D',"}}},
    {520, 235, BlackText, {{RunFont::Italic, "O'"}, {RunFont::Symbol, " О"}, {RunFont::Italic, " B'D',  B'D'"},
                           {RunFont::Symbol, " ^"}, {RunFont::Italic, " A'C'"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page3);

const RunLine Page4Runs[] = {
    {450, 260, BlackText, {{RunFont::Body, "3)  способом   прямоугольного  треуголь-"}}},
    {465, 280, BlackText, {{RunFont::Body, "ника   определяем   перепад"}, {RunFont::Symbol, " D"},
                           {RunFont::Italic, "z"}, {RunFont::Body, " полу-"}}},
    {465, 300, BlackText, {{RunFont::Body, "диагонали"}, {RunFont::Italic, " OA  =>  O''  =>  A''B''C''D''"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page4);

Pt SideEnd() { return Dev(tx[6], ty[5]); }

void Step0() {
    SetCaption("    14.28  Построить  квадрат");
    OriginX = 220;
    OriginY = 215;
    const double s = 1.4;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = tz[0] + 100 * s;
    tx[1] = tx[0] - 50 * s;
    ty[1] = ty[0] + 100 * s;
    tx[5] = 540;
    ty[5] = 520;
    tx[6] = tx[5] + 120 * s;
    ty[6] = ty[5] - 120 * s;
    R = 120 * s / std::sqrt(2.0);   // R
    h.Line(GivenPen, 0, 1);
    Line(ThickPen(6), h.At(5), SideEnd());
    Line(ThickLinkPen, f.At(0), h.At(0));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), h.At(0), h.At(1)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{0, 10, -3, "A''"}});
    h.Labels(20, 0, 3, {{0, 10, -17, "A'"}, {1, -5, 4, "C'"}, {5, 58, 4, "| AB |"}});
    Text14_28Page1();
}

void Step1() {
    tx[50] = 0.3 * tx[5] + 0.7 * tx[6];
    ty[50] = 0.6 * ty[5] + 0.4 * ty[6];
    Line(ThickPen(6), SideEnd(), h.At(6));
    Select(ThickPen(9));
    PathTo(h.At(5));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Line(Dev(tx[50] - 2, ty[5] - 6), Dev(tx[50] + 2, ty[5] + 6));
    Line(Dev(tx[6] - 6, ty[50] - 2), Dev(tx[6] + 6, ty[50] + 2));
    Path({Dev(tx[6] - 13, ty[5]), Dev(tx[6] - 13, ty[5] - 13), Dev(tx[6], ty[5] - 13)});
    Dots({Dev(tx[6] - 6.5, ty[5] - 6.5)}, FloatScaled{2});
    h.Labels(20, 0, 3, {{5, -75, -95, "2R = | BD | = | AC |"}});
    Text14_28Page2();
}

void Step2() {
    h.Set(2, (tx[0] + tx[1]) / 2, (ty[0] + ty[1]) / 2);   // O'
    h.Set(60, (tx[0] + tx[2]) / 2, (ty[0] + ty[2]) / 2);
    h.Set(61, (tx[2] + tx[1]) / 2, (ty[2] + ty[1]) / 2);
    Select(ThinPen(0));
    for (int e : {60, 61}) {
        const double sx = e == 60 ? 2 : -2, sy = e == 60 ? -4 : 4;
        Line(Dev(tx[e] - 7, ty[e] - 2), Dev(tx[e] + 7, ty[e] + 2));
        Line(Dev(tx[e] - 7 + sx, ty[e] - 2 + sy), Dev(tx[e] + 7 + sx, ty[e] + 2 + sy));
    }
    Dots(ThinPen(9), ColorBrush(9), {h.At(2)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{2, -5, 8, "O'"}});
    Text14_28Page3();
}

void Step3() {
    PlanSlope0To1 = h.Slope(0, 1);
    const Crossings onCircle = IntersectLineCircle(tx[2], ty[2], R, tx[2], ty[2], -1 / PlanSlope0To1);
    h.Set(7, onCircle.a);   // B'
    h.Set(8, onCircle.b);   // D'
    const double a = Radians(120);
    h.Set(51, tx[2] + R * std::cos(a), ty[2] - R * std::sin(a));
    h.Set(52, tx[2] + (R + 30) * std::cos(a), ty[2] - (R + 30) * std::sin(a));
    PlanSlope51To52 = h.Slope(51, 52);
    h.Line(GivenPen, 7, 8);
    Select(ThinPen(9));
    h.Dots({2}, FloatScaled{3});
    EllipseOutline({h.X(2), h.Y(2)}, R * Sy());
    Dots(ThinPen(4), ColorBrush(14), {h.At(7), h.At(8)}, FloatScaled{3});
    Path(ThinPen(0), {h.At(51), h.At(52), Dev(tx[52] - 20, ty[52])});
    Select(ColorBrush(0));
    DrawArrowHead(h.X(51), h.Y(51), PlanSlope51To52, 8 * Sy(), 0, 2);
    RightAngleSign(CornersIntoTable(h, 2, -1 / PlanSlope0To1, true, PlanSlope0To1, true, 53, 13), 2 * ScaleY);
    h.Labels(20, 0, 3, {{7, -22, -12, "B'"}, {8, -2, 5, "D'"}, {52, -14, -21, "R"}});
}

void Step4() {
    h.Path(ThickPen(6), {0, 7, 1, 8, 0});
    Dots(ThinPen(4), ColorBrush(14), {h.At(7), h.At(8), h.At(0), h.At(1)}, FloatScaled{3});
}

void Step5() {
    h.Set(9, IntersectLineCircle(tx[2], ty[2], R, tx[0], ty[0], -1 / PlanSlope0To1).b);   // T
    h.Set(10, (tx[0] + tx[9]) / 2, (ty[0] + ty[9]) / 2);
    DeltaZ = std::hypot(tx[9] - tx[0], ty[9] - ty[0]);   // Δz
    Path(ThinPen(0), {h.At(10), Dev(tx[10] + 40, ty[10] - 40), Dev(tx[10] + 65, ty[10] - 40)});
    h.Line(ThickPen(3), 0, 9);
    h.Line(DashedPen(12), 2, 9);
    Dots(ThinPen(4), ColorBrush(14), {h.At(0)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(2)}, FloatScaled{3});
    h.Labels(20, 1, 0, {{10, 42, -61, "D"}});
    h.Labels(20, 0, 3, {{10, 56, -61, "z"}});
    Text14_28Page4();
}

void Step6() {
    tz[2] = tz[0] - DeltaZ;   // O''
    const Pt level = Dev(tx[2], tz[0]);
    Line(ThickLinkPen, h.At(2), level);
    Line(ThickPen(3), level, f.At(2));
    const double x = tx[1] - 20;
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Line(f.At(0), Dev(tx[1] - 25, tz[0]));
    Line(f.At(2), Dev(tx[1] - 25, tz[2]));
    Line(Dev(x, tz[0]), Dev(x, tz[2]));
    DrawArrowHead(Sx(x), Sy(tz[0]), 200, 8 * Sy(), 0, 2);
    DrawArrowHead(Sx(x), Sy(tz[2]), 200, 8 * Sy(), 1, 2);
    Dots(ThinPen(9), ColorBrush(9), {h.At(2), f.At(2)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {f.At(0)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{2, 3, -21, "O''"}});
    Labels(20, 0, 3, {{Sx(tx[1] - 33), Sy(tz[0] - 47), 0, 0, "z"}});
    Labels(20, 1, 0, {{Sx(tx[1] - 47), Sy(tz[0] - 47), 0, 0, "D"}});
}

void Step7() {
    FrontSlope0To2 = f.Slope(0, 2);
    tz[1] = tz[0] + (tx[1] - tx[0]) * FrontSlope0To2;   // C''
    Line(ThickLinkPen, h.At(1), f.At(1));
    f.Line(GivenPen, 0, 1);
    Select(ThinPen(9));
    f.Dots({2}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(1)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{1, -19, -20, "C''"}});
}

void Step8() {
    tz[7] = tz[2];
    tz[8] = tz[2];
    Line(ThickLinkPen, h.At(7), f.At(7));
    Line(h.At(8), f.At(8));
    f.Line(GivenPen, 8, 7);
    Dots(ThinPen(4), ColorBrush(14), {f.At(7), h.At(7), f.At(8), h.At(8)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {f.At(2)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{7, -23, -10, "B''"}, {8, 8, -10, "D''"}});
}

void Step9() {
    f.Path(ThickPen(6), {0, 7, 1, 8, 0});
    Dots(ThinPen(4), ColorBrush(14), {f.At(7), f.At(8), f.At(0), f.At(1)}, FloatScaled{3});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

void Text14_28Page1() { PrintPage(Page1); }
void Text14_28Page2() { PrintPage(Page2); }
void Text14_28Page3() { PrintPage(Page3); }
void Text14_28Page4() { PrintPage(Page4); }

void Illustration14_28() { RunStep(Steps); }

// Illustration 14.23: the horizontal projection of the equilateral triangle
// ABC from its frontal projection with |A''B''| = |A''C''|.  The plane is
// perpendicular to П1; rotated about the axis i ⊥ П1 through A until it is
// parallel to П2, the triangle shows in true size (60° at A''), and the
// rotation back along the circle about A' gives B' = C'.  Points in design
// units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double R;             // R, the side of the triangle
double Rise30;       // the line at 30 degrees
double PlanSlope7To8;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen PathPen = ThinPen(9);  // the paths of the rotation
constexpr Pen TurnedPen = ThickPen(6);  // the rotated triangle

const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Достроить горизонтальную про-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "екцию  равностороннего  треугольника"}}},
    {472, 50, GivenBlue, {{RunFont::Italic, "ABC"}, {RunFont::Body, ",  если", BlackText},
                          {RunFont::Italic, " | A''B'' |  =  | A''C'' | ."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.23", Page1);

const RunLine Page2Runs[] = {
    {480, 80, BlackText, {{RunFont::Body, "Так как"}, {RunFont::Italic, " | A''B'' |  =  | A''C'' |"},
                          {RunFont::Body, ",  то  плос-"}}},
    {460, 100, BlackText, {{RunFont::Body, "кость треугольника перпендикулярна"}, {RunFont::Symbol, " P"},
                           {RunFont::IndexSymbol, "1"}}},
    {460, 120, BlackText, {{RunFont::Body, "и"}, {RunFont::Italic, " | B''C'' |  =  | BC |."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.23", Page2);

const RunLine Page3Runs[] = {
    {460, 145, BlackText, {{RunFont::Body, "1) выбираем ось вращения"}, {RunFont::Italic, " i"},
                           {RunFont::Symbol, " ^ P"}, {RunFont::IndexSymbol, "1"}, {RunFont::Italic, ", A"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " i"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.23", Page3);

const RunLine Page4Runs[] = {
    {460, 170, BlackText, {{RunFont::Body, "2) поворачиваем"}, {RunFont::Symbol, " D"}, {RunFont::Italic, "ABC"},
                           {RunFont::Body, " вокруг оси"}, {RunFont::Italic, " i"}, {RunFont::Body, " до"}}},
    {480, 190, BlackText, {{RunFont::Body, "положения, параллельного "}, {RunFont::Symbol, "P"},
                           {RunFont::IndexSymbol, "2"}, {RunFont::Body, ", полу-"}}},
    {480, 210, BlackText, {{RunFont::Body, "чая его натуральную величину"}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.23", Page4);

const RunLine Page5Runs[] = {
    {460, 235, BlackText, {{RunFont::Body, "3) возвращая треуголник в исходное по-"}}},
    {480, 255, BlackText, {{RunFont::Body, "ложение,  находим  его  горизонталь-"}}},
    {480, 275, BlackText, {{RunFont::Body, "ную проекцию."}}},
    {460, 305, GivenBlue, {{RunFont::Body, "Решений  -  два  варианта"}}},
};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = GivenBlue,
                               .flow = Page5Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.23", Page5);

Pt TurnedB() { return Dev(tx[5], tz[1]); }   // B̄''
Pt TurnedC() { return Dev(tx[5], tz[2]); }   // C̄''
Pt TurnedH() { return Dev(tx[5], ty[0]); }   // B̄' = C̄'
Pt FoundH() { return Dev(tx[1], ty[1]); }    // B' = C'

// A label of a rotated position with its bars (offsets from the label's
// own place) along its top edge.
void LabelWithBars(Pt p, double dx, double dy, const char* text, std::initializer_list<Pt> bars) {
    Labels(20, 0, 3, {{p.x, p.y, dx, dy, text}});
    Select(ThinPen(0));
    for (const Pt& b : bars) LabelBar(p, dx + b.x, dx + b.y, dy);
}

void Step0() {
    POINT triangle[3];
    SetCaption("    14.23  Достроить  проекцию  равностороннего  треугольника");
    OriginY = 230;
    const double q = 3.5;    // design units per unit of the construction
    tx[0] = 35 * q;
    tz[0] = OriginY - 20 * q;
    ty[0] = OriginY + 85 * q;
    tx[1] = tx[0] + 30 * q;
    tz[1] = tz[0] - 35 * q;
    tx[2] = tx[1];
    tz[2] = tz[0] + 35 * q;
    for (int k = 0; k < 3; ++k) triangle[k] = {Trunc(f.X(k)), Trunc(f.Y(k))};
    tx[10] = (tx[0] + tx[1]) / 2;
    tz[10] = (tz[0] + tz[1]) / 2;
    tz[11] = (tz[0] + tz[2]) / 2;
    Select(FigurePen);
    Select(FaceBrush);
    DrawPolygon(&triangle[0], 3);
    Line(ThickLinkPen, f.At(0), h.At(0));
    Select(TickPen);
    Tick(f.At(10), -7, 0, 7, 0);
    Tick(Dev(tx[10], tz[11]), -7, 0, 7, 0);
    Dots(PointPen, ColorBrush(14), {f.At(0), f.At(1), f.At(2), h.At(0)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{0, -25, -10, "A''"}, {1, 5, -22, "B''"}, {2, 5, 2, "C''"}});
    h.Labels(20, 0, 3, {{0, -24, -10, "A'"}});
    Text14_23Page1();
}

void Step1() { Text14_23Page2(); }

void Step2() {
    Line(ThickPen(14), f.At(0), h.At(0));
    Line(AxisPen, f.At(0), h.At(0));
    Dots(PointPen, ColorBrush(14), {f.At(0), h.At(0)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{0, -63, -10, "i'' ="}});
    h.Labels(20, 0, 3, {{0, -54, -10, "i' ="}});
    Text14_23Page3();
}

void Step3() {
    Rise30 = -std::tan(Pi / 6);
    tx[5] = IntersectLines(tx[0], tz[0], Rise30, tx[1], tz[1], 0).x;
    tx[6] = 0.4 * tx[1] + 0.6 * tx[5];
    Select(PathPen);
    Select(ColorBrush(9));
    Line(f.At(1), TurnedB());
    Line(f.At(2), TurnedC());
    DrawArrowHead(Sx(tx[6]), Sy(tz[1]), 0.01, 12 * Sy(), 0, 2);
    DrawArrowHead(Sx(tx[6]), Sy(tz[2]), 0.01, 12 * Sy(), 0, 2);
    Path(TurnedPen, {f.At(0), TurnedB(), TurnedC(), f.At(0)});
    Dots(PointPen, ColorBrush(14), {f.At(0), f.At(1), f.At(2), TurnedB(), TurnedC()}, FloatScaled{3});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(f.X(0), f.Y(0), 30 * Sy(), -Rise30, Rise30, FirstToFirst);
    f.Labels(20, 0, 0, {{0, 36, -10, "60"}});
    EllipseOutline({Sx(tx[0] + 58), Sy(tz[0] - 6)}, 3 * Sy());
    LabelWithBars(TurnedB(), 6, -22, "B''", {{0, 18}});
    LabelWithBars(TurnedC(), 6, 2, "C''", {{0, 18}});
    Text14_23Page4();
}

void Step4() {
    Line(TurnedPen, h.At(0), TurnedH());
    Line(ThickLinkPen, TurnedC(), TurnedH());
    Dots(PointPen, ColorBrush(14), {h.At(0), TurnedH(), TurnedC()}, FloatScaled{3});
    LabelWithBars(TurnedH(), 10, -10, "B' = C'", {{0, 15}, {36, 51}});
}

void Step5() {
    R = tx[5] - tx[0];   // R
    const double run = tx[1] - tx[0];
    ty[1] = ty[0] - ClampedRoot(R * R - run * run);
    const double a = Radians(30);
    h.Set(7, tx[0] + R * std::cos(a), ty[0] - R * std::sin(a));
    h.Set(8, IntersectCircles(tx[7], ty[7], 12, tx[0], ty[0], R).a);
    PlanSlope7To8 = h.Slope(7, 8);
    Select(PathPen);
    DrawArc(CurveBox::AboutDesign({tx[0], ty[0]}, R, R), Dev(tx[5], ty[0]), Dev(tx[1], ty[1]));
    Select(ColorBrush(9));
    DrawArrowHead(h.X(8), h.Y(8), PlanSlope7To8, 12 * Sy(), 1, 2);
    Line(FigurePen, h.At(0), FoundH());
    Line(ThickLinkPen, f.At(2), FoundH());
    Dots(PointPen, ColorBrush(14), {h.At(0), FoundH(), TurnedH(), f.At(2)}, FloatScaled{3});
    Labels(20, 0, 3, {{FoundH().x, FoundH().y, 9, -19, "B' = C'"}});
    Text14_23Page5();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5};

}  // namespace

void Text14_23Page1() { PrintPage(Page1); }
void Text14_23Page2() { PrintPage(Page2); }
void Text14_23Page3() { PrintPage(Page3); }
void Text14_23Page4() { PrintPage(Page4); }
void Text14_23Page5() { PrintPage(Page5); }

void Illustration14_23() { RunStep(Steps); }

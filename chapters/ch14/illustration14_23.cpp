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

namespace equilateral_plan14_23 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equilateral_plan14_23
using namespace equilateral_plan14_23;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 230;

double R;              // R, the side of the triangle
double Rise30;         // the line at 30 degrees
double ArcArrowSlope;  // the arrowhead on the path back, in the plan


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen PathPen = ThinPen(Red);      // the paths of the rotation
constexpr Pen TurnedPen = ThickPen(Teal);  // the rotated triangle

// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Достроить горизонтальную про-", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "екцию  равностороннего  треугольника"}}},
    {472, 472, 50, GivenBlue, {{RunFont::Italic, 0, "ABC"}, {RunFont::Body, 1, ",  если", 0, BlackText},
                               WithinBlanks(RunFont::Italic, " |A''B''|  =  |A''C''|.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 75),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.23", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {480, 480, 80, BlackText, {{RunFont::Body, 0, "Так как"},
                               WithinBlanks(RunFont::Italic, " |A''B''|  =  |A''C''|"),
                               {RunFont::Body, 1, ",  то  плос-"}}},
    {460, 460, 100, BlackText, {{RunFont::Body, 0, "кость треугольника перпендикулярна"},
                                WithinBlanks(RunFont::Symbol, " P", -2), {RunFont::IndexSymbol, 1, "1", 10}}},
    {460, 460, 120, BlackText, {{RunFont::Body, 0, "и"}, WithinBlanks(RunFont::Italic, " |B''C''|  =  |BC|.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.23", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 145, BlackText, {{RunFont::Body, 0, "1) выбираем ось вращения"}, WithinBlanks(RunFont::Italic, " i"),
                                WithinBlanks(RunFont::Symbol, " ^ P", -2), {RunFont::IndexSymbol, 1, "1", 10},
                                {RunFont::Italic, 1, ", A"}, WithinBlanks(RunFont::Symbol, " О", -2),
                                WithinBlanks(RunFont::Italic, " i")}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.23", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 170, BlackText, {{RunFont::Body, 0, "2) поворачиваем"}, WithinBlanks(RunFont::Symbol, " D", -2),
                                {RunFont::Italic, 1, "ABC"}, WithinBlanks(RunFont::Body, " вокруг оси"),
                                WithinBlanks(RunFont::Italic, " i"), WithinBlanks(RunFont::Body, " до")}},
    {480, 480, 190, BlackText, {{RunFont::Body, 0, "положения, параллельного "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::IndexSymbol, 1, "2", 10}, {RunFont::Body, 1, ", полу-"}}},
    {480, 480, 210, BlackText, {{RunFont::Body, 0, "чая его натуральную величину"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.23", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 460, 235, BlackText, {{RunFont::Body, 0, "3) возвращая треугольник в исходное по-"}}},
    {480, 480, 255, BlackText, {{RunFont::Body, 0, "ложение,  находим  его  горизонталь-"}}},
    {480, 480, 275, BlackText, {{RunFont::Body, 0, "ную проекцию."}}},
    {460, 460, 305, GivenBlue, {{RunFont::Body, 0, "Решений  –  два  варианта"}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = GivenBlue,
                               .flowFonts = Ch14Runs,
                               .setLines = Page5Runs};
MORLIN_PAGE("14.23", Page5);

Pt TurnedB() { return f.XOfYOf(Turned, B); }  // B̄''
Pt TurnedC() { return f.XOfYOf(Turned, C); }  // C̄''
Pt TurnedH() { return h.XOfYOf(Turned, A); }  // B̄' = C̄'
Pt FoundH() { return h.XOfYOf(B, B); }        // B' = C'

// A label of a rotated position with its bars (offsets from the label's
// own place) along its top edge.
void LabelWithBars(Pt p, double dx, double dy, const char* text, std::initializer_list<Pt> bars) {
    Labels(20, Times, Italic, {{p.x, p.y, dx, dy, text}});
    Select(ThinPen(Black));
    for (const Pt& b : bars) LabelBar(p, dx + b.x, dx + b.y, dy);
}

void Given() {
    POINT triangle[3];
    SetCaption("    14.23  Достроить  проекцию  равностороннего  треугольника");
    const double q = 3.5;  // design units per unit of the construction
    X[A] = 35 * q;
    Z[A] = GroundY - 20 * q;
    Y[A] = GroundY + 85 * q;
    X[B] = X[A] + 30 * q;
    Z[B] = Z[A] - 35 * q;
    X[C] = X[B];
    Z[C] = Z[A] + 35 * q;
    for (int k = A; k <= C; ++k) triangle[k - A] = f.PixelPoint(f.Stored(k));
    X[MidAB] = (X[A] + X[B]) / 2;
    Z[MidAB] = (Z[A] + Z[B]) / 2;
    Z[MidAC] = (Z[A] + Z[C]) / 2;
    Select(FigurePen);
    Select(FaceBrush);
    DrawPolygon(&triangle[0], 3);
    Line(ThickLinkPen, f.At(A), h.At(A));
    Select(TickPen);
    Tick(f.At(MidAB), -7, 0, 7, 0);
    Tick(f.XOfYOf(MidAB, MidAC), -7, 0, 7, 0);
    Dots(PointPen, ColorBrush(White), {f.At(A), f.At(B), f.At(C), h.At(A)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -25, -10, "A''"}, {B, 5, -22, "B''"}, {C, 5, 2, "C''"}});
    h.Labels(20, Times, Italic, {{A, -24, -10, "A'"}});
    Text14_23Page1();
}

void Idea() { Text14_23Page2(); }

void AxisI() {
    Line(ThickPen(White), f.At(A), h.At(A));
    Line(AxisPen, f.At(A), h.At(A));
    Dots(PointPen, ColorBrush(White), {f.At(A), h.At(A)});
    f.Labels(20, Times, Italic, {{A, -63, -10, "i'' ="}});
    h.Labels(20, Times, Italic, {{A, -54, -10, "i' ="}});
    Text14_23Page3();
}

void TriangleTurned() {
    Rise30 = -std::tan(Pi / 6);
    X[Turned] = IntersectLines({X[A], Z[A]}, Rise30, {X[B], Z[B]}, 0).x;
    X[PathArrow] = 0.4 * X[B] + 0.6 * X[Turned];
    Select(PathPen);
    Select(ColorBrush(Red));
    Line(f.At(B), TurnedB());
    Line(f.At(C), TurnedC());
    const Pt onB = f.XOfYOf(PathArrow, B), onC = f.XOfYOf(PathArrow, C);
    DrawArrowHead(onB.x, onB.y, 0.01, h.Length(12), 0, 2);
    DrawArrowHead(onC.x, onC.y, 0.01, h.Length(12), 0, 2);
    Path(TurnedPen, {f.At(A), TurnedB(), TurnedC(), f.At(A)});
    Dots(PointPen, ColorBrush(White), {f.At(A), f.At(B), f.At(C), TurnedB(), TurnedC()});
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(f.X(A), f.Y(A), h.Length(30), -Rise30, Rise30, FirstToFirst);
    f.Labels(20, Times, Regular, {{A, 36, -10, "60"}});
    f.EllipseOutline(Pt{X[A] + 58, Z[A] - 6}, 3);
    LabelWithBars(TurnedB(), 6, -22, "B''", {{0, 18}});
    LabelWithBars(TurnedC(), 6, 2, "C''", {{0, 18}});
    Text14_23Page4();
}

void TurnedPlan() {
    Line(TurnedPen, h.At(A), TurnedH());
    Line(ThickLinkPen, TurnedC(), TurnedH());
    Dots(PointPen, ColorBrush(White), {h.At(A), TurnedH(), TurnedC()});
    LabelWithBars(TurnedH(), 10, -10, "B' = C'", {{0, 15}, {36, 51}});
}

void PlansOfBC() {
    R = X[Turned] - X[A];  // R
    const double run = X[B] - X[A];
    Y[B] = Y[A] - ClampedRoot(R * R - run * run);
    const double a = Radians(30);
    h.Set(ArcArrowBack, X[A] + R * std::cos(a), Y[A] - R * std::sin(a));
    h.Set(ArcArrowTip, IntersectCircles({X[ArcArrowBack], Y[ArcArrowBack]}, 12, {X[A], Y[A]}, R).a);
    ArcArrowSlope = h.Slope(ArcArrowBack, ArcArrowTip);
    Select(PathPen);
    DrawArc(CurveBox::AboutDesign({X[A], Y[A]}, R, R), h.XOfYOf(Turned, A), h.XOfYOf(B, B));
    Select(ColorBrush(Red));
    DrawArrowHead(h.X(ArcArrowTip), h.Y(ArcArrowTip), ArcArrowSlope, h.Length(12), 1, 2);
    Line(FigurePen, h.At(A), FoundH());
    Line(ThickLinkPen, f.At(C), FoundH());
    Dots(PointPen, ColorBrush(White), {h.At(A), FoundH(), TurnedH(), f.At(C)});
    Labels(20, Times, Italic, {{FoundH().x, FoundH().y, 9, -19, "B' = C'"}});
    Text14_23Page5();
}

const StepRoutine Steps[] = {Given, Idea, AxisI, TriangleTurned, TurnedPlan, PlansOfBC};

}  // namespace

void Text14_23Page1() { PrintPage(Page1); }
void Text14_23Page2() { PrintPage(Page2); }
void Text14_23Page3() { PrintPage(Page3); }
void Text14_23Page4() { PrintPage(Page4); }
void Text14_23Page5() { PrintPage(Page5); }

void Illustration14_23() { RunStep(Steps); }

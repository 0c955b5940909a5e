// Illustration 14.23: the horizontal projection of the equilateral triangle
// ABC from its frontal projection with |A''B''| = |A''C''|.  The plane is
// perpendicular to П1; rotated about the axis i ⊥ П1 through A until it is
// parallel to П2, the triangle shows in true size (60° at A''), and the
// rotation back along the circle about A' gives B' = C'.  Points in design
// units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <cmath>

namespace equilateral_plan14_23 {
PointTable<PointCount> P;
}  // namespace equilateral_plan14_23
using namespace equilateral_plan14_23;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 230;

double R;              // R, the side of the triangle
double Rise30;         // the line at 30 degrees
double ArcArrowSlope;  // the arrowhead on the path back, in the plan


const View h(DesignUnits, P, Projection::Plan);   // X, Y: the horizontal view
const View f(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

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
                                WithinBlanks(RunFont::Symbol, " ^ P", -2), {RunFont::IndexSymbol, 1, "1", PlaneIndexDropClose},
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
                                {RunFont::IndexSymbol, 1, "2", PlaneIndexDropClose}, {RunFont::Body, 1, ", полу-"}}},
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

Pt TurnedB() { return Pt{P[Turned].x, P[B].z}; }  // B̄''
Pt TurnedC() { return Pt{P[Turned].x, P[C].z}; }  // C̄''
Pt TurnedH() { return Pt{P[Turned].x, P[A].y}; }  // B̄' = C̄'
Pt FoundH() { return Pt{P[B].x, P[B].y}; }        // B' = C'

// A label of a rotated position with its bars (offsets from the label's
// own place) along its top edge.
void LabelWithBars(Pt p, double dx, double dy, const char* text, std::initializer_list<Pt> bars) {
    h.Labels(20, Times, Italic, {{p, dx, dy, text}});
    Select(ThinPen(Black));
    for (const Pt& b : bars) h.LabelBar(p, dx + b.x, dx + b.y, dy);
}

void Given() {
    SetCaption("    14.23  Достроить  проекцию  равностороннего  треугольника");
    const double q = 3.5;  // design units per unit of the construction
    P[A].x = 35 * q;
    P[A].z = GroundY - 20 * q;
    P[A].y = GroundY + 85 * q;
    P[B].x = P[A].x + 30 * q;
    P[B].z = P[A].z - 35 * q;
    P[C].x = P[B].x;
    P[C].z = P[A].z + 35 * q;
    P[MidAB].x = (P[A].x + P[B].x) / 2;
    P[MidAB].z = (P[A].z + P[B].z) / 2;
    P[MidAC].z = (P[A].z + P[C].z) / 2;
    Select(FigurePen);
    Select(FaceBrush);
    f.Polygon({A, B, C});
    TwoViewLink(ThickLinkPen, f, h, A);
    Select(TickPen);
    f.Tick(MidAB, -7, 0, 7, 0);
    f.Tick(Pt{P[MidAB].x, P[MidAC].z}, -7, 0, 7, 0);
    f.Dots(PointPen, ColorBrush(White), {f.Stored(A), f.Stored(B), f.Stored(C), h.Stored(A)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -25, -10, "A''"}, {B, 5, -22, "B''"}, {C, 5, 2, "C''"}});
    h.Labels(20, Times, Italic, {{A, -24, -10, "A'"}});
    Text14_23Page1();
}

void Idea() { Text14_23Page2(); }

void AxisI() {
    TwoViewLink(ThickPen(White), f, h, A);
    TwoViewLink(AxisPen, f, h, A);
    f.Dots(PointPen, ColorBrush(White), {f.Stored(A), h.Stored(A)});
    f.Labels(20, Times, Italic, {{A, -63, -10, "i'' ="}});
    h.Labels(20, Times, Italic, {{A, -54, -10, "i' ="}});
    Text14_23Page3();
}

void TriangleTurned() {
    Rise30 = -std::tan(Pi / 6);
    P[Turned].x = IntersectLines({P[A].x, P[A].z}, Rise30, {P[B].x, P[B].z}, 0).x;
    P[PathArrow].x = 0.4 * P[B].x + 0.6 * P[Turned].x;
    Select(PathPen);
    Select(ColorBrush(Red));
    f.Line(f.Stored(B), TurnedB());
    f.Line(f.Stored(C), TurnedC());
    const Pt onB = Pt{P[PathArrow].x, P[B].z}, onC = Pt{P[PathArrow].x, P[C].z};
    f.ArrowHead(onB, 0.01, 12, 0, 2);
    f.ArrowHead(onC, 0.01, 12, 0, 2);
    f.Path(TurnedPen, {f.Stored(A), TurnedB(), TurnedC(), f.Stored(A)});
    f.Dots(PointPen, ColorBrush(White), {f.Stored(A), f.Stored(B), f.Stored(C), TurnedB(), TurnedC()});
    Select(ThinPen(Black));
    f.CircleArc(f.Stored(A), 30, -Rise30, Rise30, FirstToFirst);
    f.Labels(20, Times, Regular, {{A, 36, -10, "60"}});
    f.EllipseOutline(Pt{P[A].x + 58, P[A].z - 6}, 3);
    LabelWithBars(TurnedB(), 6, -22, "B''", {{0, 18}});
    LabelWithBars(TurnedC(), 6, 2, "C''", {{0, 18}});
    Text14_23Page4();
}

void TurnedPlan() {
    h.Line(TurnedPen, h.Stored(A), TurnedH());
    h.Line(ThickLinkPen, TurnedC(), TurnedH());
    h.Dots(PointPen, ColorBrush(White), {h.Stored(A), TurnedH(), TurnedC()});
    LabelWithBars(TurnedH(), 10, -10, "B' = C'", {{0, 15}, {36, 51}});
}

void PlansOfBC() {
    R = P[Turned].x - P[A].x;  // R
    const double run = P[B].x - P[A].x;
    P[B].y = P[A].y - ClampedRoot(R * R - run * run);
    const double a = Radians(30);
    h.Set(ArcArrowBack, P[A].x + R * std::cos(a), P[A].y - R * std::sin(a));
    h.Set(ArcArrowTip, IntersectCircles({P[ArcArrowBack].x, P[ArcArrowBack].y}, 12, {P[A].x, P[A].y}, R).a);
    ArcArrowSlope = h.Slope(ArcArrowBack, ArcArrowTip);
    Select(PathPen);
    h.ArcInDesignBox(Pt{P[A].x, P[A].y}, R, Pt{P[Turned].x, P[A].y}, Pt{P[B].x, P[B].y});
    Select(ColorBrush(Red));
    h.ArrowHead(h.Stored(ArcArrowTip), ArcArrowSlope, 12, 1, 2);
    h.Line(FigurePen, h.Stored(A), FoundH());
    f.Line(ThickLinkPen, f.Stored(C), FoundH());
    h.Dots(PointPen, ColorBrush(White), {h.Stored(A), FoundH(), TurnedH(), f.Stored(C)});
    h.Labels(20, Times, Italic, {{FoundH(), 9, -19, "B' = C'"}});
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

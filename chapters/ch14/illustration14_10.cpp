// Problem 14.10: a plane tangent to a right circular cone (vertical axis)
// and equally inclined to both planes of projection.  A tangent plane makes
// the base angle α with Π1, so its normal makes 90° − α with both planes and
// its projections are equally long; drawn from the apex S as long as the
// height h, its end N lies R higher and R nearer.  The plane is given by the
// frontal f and the horizontal h through S perpendicular to SN.  Design
// units: a point's plan is (X, Y), its frontal view (X, Z); no axis is
// drawn.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 320;

double BaseRadius;        // R, the cone's base
double NormalLength;      // the normal's frontal view, as long as h
double Generator;         // the cone's left generator S''BaseLeft
double FrontSlopeNormal;  // S''N''
double PlanSlopeNormal;   // S'N'

constexpr int StepCount = 6;

// ------------------------------------------------------------------ pages
constexpr Banded Body1 = SteppedHeight(21, 22, 22, 22, 20.5);
// Greek letters a unit above the line, subscripts nine below it; a
// subscript and a comma half a unit clear of the letter before them.
constexpr RunFonts Page2Runs = {.signRaise = 1,
                                .index = 15,
                                .indexDrop = 9,
                                .space = RunSpace::OneBlank,
                                .touchGap = 0.5};
constexpr RunFonts Page3Runs = {.index = 15, .space = RunSpace::OneBlank, .touchGap = 1};

const TextLine Page1Heading[] = {{425, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {491, 20, "Построить плоскость, касательную"},
    {425, 40, "к конусу и равнонаклонённую к фронталь-"},
    {425, 60, "ной и горизонтальной плоскостям проекций."},
};
const PageDescription Page1 = {.height = Body1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.10", Page1);

// Π1 and α in the Symbol face; the degree sign after the 90 and the
// difference "- α" after it.
// clang-format off
const SetLine Page2Lines[] = {
    {428, 428, 90, BlackText, {{RunFont::Body, 0, "Касательная к конусу плоскость наклонена к"}}},
    {415, 415, 110, BlackText, {{RunFont::Symbol, 0, "P", -1}, {RunFont::Index, 0.5, "1", 9},
                                WithinBlanks(RunFont::Body, " под углом"), WithinBlanks(RunFont::Symbol, " a.", -1)}},
    {428, 428, 130, BlackText, {{RunFont::Body, 0, "Следовательно, перпендикуляр к искомой"}}},
    {415, 415, 150, BlackText, {{RunFont::Body, 0, "плоскости наклонён к обеим плоскостям"}}},
    {415, 415, 170, BlackText, {{RunFont::Body, 0, "проекций под углом 90"}, FilledRingRun(1, 4),
                                WithinBlanks(RunFont::Symbol, " - a.", -1)}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(414, 85),
                               .flowFonts = Page2Runs,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.10", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {428, 428, 190, BlackText, {{RunFont::Body, 0, "Этот перпендикуляр проведём из вершины"}}},
    {415, 415, 210, BlackText, {{RunFont::Body, 0, "конуса S. Из-за равного наклона к плос-"}}},
    {416, 416, 230, BlackText, {{RunFont::Body, 0, "костям проекций обе его проекции имеют"}}},
    {416, 416, 250, BlackText, {{RunFont::Body, 0, "одинаковую длину. Чтобы не измерять"}}},
    {414, 414, 270, BlackText, {{RunFont::Body, 0, "углы, примем длину проекций равной"}}},
    {416, 416, 290, BlackText, {{RunFont::Body, 0, "высоте конуса h. Тогда разности коорди-"}}},
    {415, 415, 310, BlackText, {{RunFont::Body, 0, "нат его концов"}, WithinBlanks(RunFont::Symbol, " D", -2),
                                {RunFont::Italic, 1, "z,"}, WithinBlanks(RunFont::Symbol, " D", -2),
                                {RunFont::Italic, 1, "y"}, WithinBlanks(RunFont::Body, " равны")}},
    {415, 415, 330, BlackText, {{RunFont::Body, 0, "радиусу основания конуса R."}}},
    {415, 415, 350, BlackText, {{RunFont::Body, 0, "Так находим точку N."}}},
};
// clang-format on
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Page3Runs,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.10", Page3);

const TextLine Page4Lines[] = {
    {428, 380, "Искомая плоскость задаётся фронталью"},
    {415, 400, "и горизонталью, проведёнными через S"},
    {415, 420, "перпендикулярно построенному отрезку SN."},
};
const PageDescription Page4 = {PageBody, BlackText, Page4Lines};
MORLIN_PAGE("14.10", Page4);

// ---------------------------------------------------------------- drawing
// The apex S, the base's left end (its Z the base's) and the x of its
// right end, the ends of the arc α, N, the ends of f and of h, the tip and
// bend of R's leader, the tick on S''N''.
// clang-format off
enum : int { S, BaseLeft, BaseRight, ArcOnGenerator, ArcOnBase, N, FEnd, FStart, HEnd, HStart, RArrowTip, RLeaderBend,
             TickSN, PointCount };
// clang-format on

CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing h(DesignUnits, X, Y);
const Drawing f(DesignUnits, X, Z);

void MarksS() { Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(S), f.At(S)}); }

void Given() {
    SetCaption("    14.10  Равнонаклонённая  к  плоскостям  проекций  касательная  к  конусу  плоскость");
    BaseRadius = 95;
    X[S] = 150;
    Z[S] = 110;
    Y[S] = GroundY + BaseRadius + 30;
    X[BaseLeft] = X[S] - BaseRadius;
    Z[BaseLeft] = GroundY;
    X[BaseRight] = X[S] + BaseRadius;
    Select(ThickPen(DarkBlue));
    Path({f.At(S), f.At(BaseLeft), f.XOfYOf(BaseRight, BaseLeft), f.At(S)});
    h.EllipseOutline(h.Stored(S), BaseRadius);
    Select(DashDotPen(Black));
    h.Line(Pt{X[BaseLeft] - 10, Y[S]}, Pt{X[BaseRight] + 10, Y[S]});
    f.Line(Pt{X[S], Z[S] - 2}, Pt{X[S], Z[BaseLeft] + 10});
    h.Line(Pt{X[S], Y[S] - BaseRadius - 10}, Pt{X[S], Y[S] + BaseRadius + 10});
    SelectTextColour(BlackText);
    f.Labels(19, Times, Italic, {{S, -25, -17, "S''"}});
    h.Labels(19, Times, Italic, {{S, -18, -20, "S'"}});
    Text14_10Page1();
}

// The base angle α and the radius R.
void AngleAndRadius() {
    Generator = f.Slope(S, BaseLeft);
    f.Set(ArcOnGenerator, PointAlong(f.Stored(BaseLeft), Generator, 25, LargerX));
    f.Set(ArcOnBase, PointAlong(f.Stored(BaseLeft), 0, 25, LargerX));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    f.Arc(f.Stored(BaseLeft), 25, 25, f.Stored(ArcOnBase), f.Stored(ArcOnGenerator));
    const double cosine = std::cos(Radians(45)), s = std::sin(Radians(45));
    h.Set(RArrowTip, X[S] - BaseRadius * cosine, Y[S] + BaseRadius * s);
    h.Set(RLeaderBend, X[S] - (BaseRadius + 25) * cosine, Y[S] + (BaseRadius + 25) * s);
    Path({h.At(S), h.At(RLeaderBend), MovedBy(h.At(RLeaderBend), -20, 0)});
    DrawArrowHead(h.X(RArrowTip), h.Y(RArrowTip), -1, h.Length(9), 1, 2);
    h.Labels(19, Times, Italic, {{RLeaderBend, -15, -18, "R"}});
    f.Labels(21, Symbol, Regular, {{BaseLeft, 27, -29, "a"}});
    Text14_10Page2();
}

// The normal's frontal view: as long as h, its end R above S''.
void NormalFront() {
    NormalLength = Z[BaseLeft] - Z[S];
    f.Set(N, IntersectLineCircle(f.Stored(S), NormalLength, {0, Z[S] - BaseRadius}, 0).b);
    Y[N] = Y[S] + BaseRadius;
    f.Set(TickSN, (X[S] + X[N]) / 2, (Z[S] + Z[N]) / 2);
    f.Line(ThickPen(DarkBlue), S, N);
    Select(ThinPen(Black));
    const double dx = X[S] - 55;
    const Pt top = f.At(Pt{dx, Z[S]}), bottom = f.At(Pt{dx, Z[N]});
    Line(top, bottom);
    f.Line(Pt{X[S] - 60, Z[S]}, f.Stored(S));
    f.Line(Pt{X[S] - 60, Z[N]}, f.Stored(N));
    DrawArrowHead(top.x, top.y, 200, f.Length(9), 0, 2);
    DrawArrowHead(bottom.x, bottom.y, 200, f.Length(9), 1, 2);
    DrawArc(CurveBox::AboutDesign(f.Stored(S), NormalLength, NormalLength), f.XOfYOf(S, BaseLeft), f.At(N));
    f.Line(Pt{X[S] - 6, Z[S] + 123}, Pt{X[S] + 6, Z[S] + 120});
    Line(MovedBy(f.At(TickSN), -6, -5), MovedBy(f.At(TickSN), 6, 5));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(S), f.At(N)});
    TurnedLabel(19, Times, Italic, 900, f.At(S), -75, -40, "R");
    f.Labels(19, Times, Italic, {{N, 8, -10, "N''"}});
    Text14_10Page3();
}

void NormalPlan() {
    h.Line(ThickPen(DarkBlue), S, N);
    Line(ThinPen(DarkGreen), f.At(N), h.At(N));
    Select(ThinPen(DarkBlue));
    Dots({h.At(S), f.At(N), h.At(N)});
    h.Labels(19, Times, Italic, {{N, 8, -10, "N'"}});
}

// The frontal f through S: f'' perpendicular to S''N'', f' parallel to X.
void FrontalThroughS() {
    FrontSlopeNormal = f.Slope(S, N);
    PlanSlopeNormal = h.Slope(S, N);
    f.Set(FStart, PointAlong(f.Stored(S), -1 / FrontSlopeNormal, 50, SmallerX));
    f.Set(FEnd, PointAlong(f.Stored(S), -1 / FrontSlopeNormal, NormalLength - 15, LargerX));
    RightAngleSign(CornersOnRoots(f.At(S), -1 / FrontSlopeNormal, FrontSlopeNormal, 13, {SmallerX, LargerX, LargerX}),
                   f.Length(2));
    f.Line(ThickPen(Red), FStart, FEnd);
    h.Line(Pt{X[FStart] - 30, Y[S]}, Pt{X[FEnd] + 30, Y[S]});
    MarksS();
    f.Labels(19, Times, Italic, {{FEnd, -10, -55, "f''"}});
    h.Labels(19, Times, Italic, {{Pt{X[FEnd] + 20, Y[S] - 22}, 0, 0, "f'"}});
    Text14_10Page4();
}

// The horizontal h through S: h' perpendicular to S'N', h'' parallel to X.
void HorizontalThroughS() {
    h.Set(HStart, PointAlong(h.Stored(S), -1 / PlanSlopeNormal, 80, SmallerX));
    h.Set(HEnd, PointAlong(h.Stored(S), -1 / PlanSlopeNormal, BaseRadius + 20, LargerX));
    RightAngleSign(CornersOnRoots(h.At(S), -1 / PlanSlopeNormal, PlanSlopeNormal, 13, {SmallerX, LargerX, LargerX}),
                   h.Length(2));
    h.Line(ThickPen(Red), HStart, HEnd);
    f.Line(Pt{X[HStart], Z[S]}, Pt{X[HEnd] + 50, Z[S]});
    MarksS();
    f.Labels(19, Times, Italic, {{Pt{X[HEnd] + 40, Z[S] - 20}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, {{HEnd, -15, 35, "h'"}});
}

const StepRoutine Steps[] = {Given, AngleAndRadius, NormalFront, NormalPlan, FrontalThroughS, HorizontalThroughS};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_10Page1() { PrintPage(Page1); }

void Text14_10Page2() { PrintPage(Page2); }

void Text14_10Page3() { PrintPage(Page3); }

void Text14_10Page4() { PrintPage(Page4); }

void Illustration14_10() { RunStep(Steps); }

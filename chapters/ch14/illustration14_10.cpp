// Problem 14.10: a plane tangent to a right circular cone (vertical axis)
// and equally inclined to both planes of projection.  A tangent plane makes
// the base angle α with Π1, so its normal makes 90° − α with both planes and
// its projections are equally long; drawn from the apex S as long as the
// height h, its end N lies R higher and R nearer.  The plane is given by the
// frontal f and the horizontal h through S perpendicular to SN.  Device
// pixels: a point's plan is (tx, ty), its frontal view (tx, tz); no axis is
// drawn.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double BaseRadius;        // R, the cone's base (95 design units)
double NormalLength;      // the normal's frontal view, as long as h
double Generator;         // the cone's left generator S''BaseLeft
double FrontSlopeNormal;  // S''N''
double PlanSlopeNormal;   // S'N'

constexpr int StepCount = 6;

// ------------------------------------------------------------------ pages
constexpr HeightRule Body1 = SteppedHeight(21, 22, 22, 22, 20.5);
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
const RunLine Page2Lines[] = {
    {428, 90, BlackText, {{RunFont::Body, "Касательная к конусу плоскость наклонена к"}}},
    {415, 110, BlackText, {{RunFont::Symbol, "P"}, {RunFont::Index, "1"}, {RunFont::Body, " под углом"},
                           {RunFont::Symbol, " a ."}}},
    {428, 130, BlackText, {{RunFont::Body, "Следовательно, перпендикуляр к искомой"}}},
    {415, 150, BlackText, {{RunFont::Body, "плоскости наклонён к обеим плоскостям"}}},
    {415, 170, BlackText, {{RunFont::Body, "проекций под углом 90"}, {RunFont::Degree}, {RunFont::Symbol, " - a ."}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(414, 85),
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.10", Page2);

// clang-format off
const RunLine Page3Lines[] = {
    {428, 190, BlackText, {{RunFont::Body, "Этот перпендикуляр проведём из вершины"}}},
    {415, 210, BlackText, {{RunFont::Body, "конуса S. Из-за равного наклона к плос-"}}},
    {416, 230, BlackText, {{RunFont::Body, "костям проекций обе его проекции имеют"}}},
    {416, 250, BlackText, {{RunFont::Body, "одинаковую длину. Чтобы не измерять"}}},
    {414, 270, BlackText, {{RunFont::Body, "углы, примем длину проекций равной"}}},
    {416, 290, BlackText, {{RunFont::Body, "высоте конуса h. Тогда разности коорди-"}}},
    {415, 310, BlackText, {{RunFont::Body, "нат его концов"}, {RunFont::Symbol, " D"}, {RunFont::Italic, "z ,"},
                           {RunFont::Symbol, " D"}, {RunFont::Italic, "y"}, {RunFont::Body, " равны"}}},
    {415, 330, BlackText, {{RunFont::Body, "радиусу основания конуса R."}}},
    {415, 350, BlackText, {{RunFont::Body, "Так находим точку N."}}},
};
// clang-format on
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.10", Page3);

const TextLine Page4Lines[] = {
    {428, 380, "Искомая плоскость задаётся фронталью"},
    {415, 400, "и горизонталью, проведёнными через S"},
    {415, 420, "перпендикулярно построенному отрезку SN."},
};
const PageDescription Page4 = {PageBody, BlackText, Page4Lines};
MORLIN_PAGE("14.10", Page4);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);
const Drawing f(DevicePixels, tx, tz);

// The apex S, the base's left end (its tz the base's) and the x of its
// right end, the ends of the arc α, N, the ends of f and of h, the tip and
// bend of R's leader, the tick on S''N''.
// clang-format off
enum : int { S, BaseLeft, BaseRight, ArcOnGenerator, ArcOnBase, N, FEnd, FStart, HEnd, HStart, RArrowTip, RLeaderBend,
             TickSN };
// clang-format on

void MarksS() { Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(S), f.At(S)}, FloatScaled{3}); }

void Given() {
    SetCaption("    14.10  Равнонаклонённая  к  плоскостям  проекций  касательная  к  конусу  плоскость");
    OriginY = Sy(320);
    BaseRadius = Sy(95);
    tx[S] = Sx(150);
    tz[S] = Sy(110);
    ty[S] = OriginY + BaseRadius + Sy(30);
    tx[BaseLeft] = tx[S] - BaseRadius;
    tz[BaseLeft] = OriginY;
    tx[BaseRight] = tx[S] + BaseRadius;
    Select(ThickPen(DarkBlue));
    Path({f.At(S), f.At(BaseLeft), {tx[BaseRight], tz[BaseLeft]}, f.At(S)});
    EllipseOutline({tx[S], ty[S]}, BaseRadius);
    Select(DashDotPen(Black));
    Line({tx[BaseLeft] - Sx(10), ty[S]}, {tx[BaseRight] + Sx(10), ty[S]});
    Line({tx[S], tz[S] - Sy(2)}, {tx[S], tz[BaseLeft] + Sy(10)});
    Line({tx[S], ty[S] - BaseRadius - Sy(10)}, {tx[S], ty[S] + BaseRadius + Sy(10)});
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, Italic, {{tx[S], tz[S], -25, -17, "S''"}, {tx[S], ty[S], -18, -20, "S'"}});
    Text14_10Page1();
}

// The base angle α and the radius R.
void AngleAndRadius() {
    Generator = f.Slope(S, BaseLeft);
    f.Set(ArcOnGenerator, PointAlong(f.At(BaseLeft), Generator, Sy(25), LargerX));
    f.Set(ArcOnBase, PointAlong(f.At(BaseLeft), 0, Sy(25), LargerX));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double r = Sy(25);
    DrawArc(CurveBox::AboutDevice({tx[BaseLeft], tz[BaseLeft]}, r, r), {tx[ArcOnBase], tz[ArcOnBase]},
            {tx[ArcOnGenerator], tz[ArcOnGenerator]});
    const double cosine = std::cos(Radians(45)), s = std::sin(Radians(45));
    h.Set(RArrowTip, tx[S] - BaseRadius * cosine, ty[S] + BaseRadius * s);
    h.Set(RLeaderBend, tx[S] - (BaseRadius + Sy(25)) * cosine, ty[S] + (BaseRadius + Sy(25)) * s);
    Path({h.At(S), h.At(RLeaderBend), MovedBy(h.At(RLeaderBend), -20, 0)});
    DrawArrowHead(tx[RArrowTip], ty[RArrowTip], -1, 9 * ScaleY, 1, 2);
    Labels(FloatScaled{19}, Italic, {{tx[RLeaderBend], ty[RLeaderBend], -15, -18, "R"}});
    Labels(21, Symbol, Regular, {{tx[BaseLeft], tz[BaseLeft], 27, -29, "a"}});
    Text14_10Page2();
}

// The normal's frontal view: as long as h, its end R above S''.
void NormalFront() {
    NormalLength = tz[BaseLeft] - tz[S];
    f.Set(N, IntersectLineCircle({tx[S], tz[S]}, NormalLength, {0, tz[S] - BaseRadius}, 0).b);
    ty[N] = ty[S] + BaseRadius;
    f.Set(TickSN, (tx[S] + tx[N]) / 2, (tz[S] + tz[N]) / 2);
    f.Line(ThickPen(DarkBlue), S, N);
    Select(ThinPen(Black));
    const double dx = tx[S] - Sx(55);
    Line({dx, tz[S]}, {dx, tz[N]});
    Line({tx[S] - Sx(60), tz[S]}, f.At(S));
    Line({tx[S] - Sx(60), tz[N]}, f.At(N));
    DrawArrowHead(dx, tz[S], 200, 9 * ScaleY, 0, 2);
    DrawArrowHead(dx, tz[N], 200, 9 * ScaleY, 1, 2);
    DrawArc(CurveBox::Pixels(Trunc(tx[S] - NormalLength), Trunc(tz[S] - NormalLength), Trunc(tx[S] + NormalLength),
                             Trunc(tz[BaseLeft])),
            {tx[S], tz[BaseLeft]}, {tx[N], tz[N]});
    Line({tx[S] - Sx(6), tz[S] + Sy(123)}, {tx[S] + Sx(6), tz[S] + Sy(120)});
    Line(MovedBy(f.At(TickSN), -6, -5), MovedBy(f.At(TickSN), 6, 5));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(S), f.At(N)}, FloatScaled{3});
    SelectFont(900, Trunc(19 * ScaleY), Times, Italic);
    TextAt(Trunc(tx[S] - Sx(75)), Trunc(tz[S] - Sy(40)), "R");
    ReleaseFont();
    Labels(FloatScaled{19}, Italic, {{tx[N], tz[N], 8, -10, "N ''"}});
    Text14_10Page3();
}

void NormalPlan() {
    h.Line(ThickPen(DarkBlue), S, N);
    Line(ThinPen(DarkGreen), f.At(N), h.At(N));
    Select(ThinPen(DarkBlue));
    Dots({h.At(S), f.At(N), h.At(N)}, FloatScaled{3});
    Labels(FloatScaled{19}, Italic, {{tx[N], ty[N], 8, -10, "N '"}});
}

// The frontal f through S: f'' perpendicular to S''N'', f' parallel to X.
void FrontalThroughS() {
    FrontSlopeNormal = f.Slope(S, N);
    PlanSlopeNormal = h.Slope(S, N);
    f.Set(FStart, PointAlong(f.At(S), -1 / FrontSlopeNormal, Sy(50), SmallerX));
    f.Set(FEnd, PointAlong(f.At(S), -1 / FrontSlopeNormal, NormalLength - Sy(15), LargerX));
    RightAngleSign(CornersOnRoots(f.At(S), -1 / FrontSlopeNormal, FrontSlopeNormal, 13, {SmallerX, LargerX, LargerX}),
                   Sy(2));
    f.Line(ThickPen(Red), FStart, FEnd);
    Line({tx[FStart] - Sx(30), ty[S]}, {tx[FEnd] + Sx(30), ty[S]});
    MarksS();
    Labels(FloatScaled{19}, Italic,
           {{tx[FEnd], tz[FEnd], -10, -55, "f ''"}, {tx[FEnd] + Sx(20), ty[S] - Sy(22), 0, 0, "f '"}});
    Text14_10Page4();
}

// The horizontal h through S: h' perpendicular to S'N', h'' parallel to X.
void HorizontalThroughS() {
    h.Set(HStart, PointAlong(h.At(S), -1 / PlanSlopeNormal, Sy(80), SmallerX));
    h.Set(HEnd, PointAlong(h.At(S), -1 / PlanSlopeNormal, BaseRadius + Sy(20), LargerX));
    RightAngleSign(CornersOnRoots(h.At(S), -1 / PlanSlopeNormal, PlanSlopeNormal, 13, {SmallerX, LargerX, LargerX}),
                   Sy(2));
    h.Line(ThickPen(Red), HStart, HEnd);
    Line({tx[HStart], tz[S]}, {tx[HEnd] + Sx(50), tz[S]});
    MarksS();
    Labels(FloatScaled{19}, Italic,
           {{tx[HEnd] + Sx(40), tz[S] - Sy(20), 0, 0, "h''"}, {tx[HEnd], ty[HEnd], -15, 35, "h'"}});
}

const StepRoutine Steps[] = {Given, AngleAndRadius, NormalFront, NormalPlan, FrontalThroughS, HorizontalThroughS};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_10Page1() { PrintPage(Page1); }

void Text14_10Page2() { PrintPage(Page2); }

void Text14_10Page3() { PrintPage(Page3); }

void Text14_10Page4() { PrintPage(Page4); }

void Illustration14_10() { RunStep(Steps); }

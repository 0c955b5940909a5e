// Illustration 14.24: the equilateral triangle ABC whose altitude CD lies on
// the horizontal h.  The right-triangle method gives |AB|; the right
// triangle on the hypotenuse |AB| with the leg |AB|/2 gives |CD|; CD being
// horizontal, C'D' ⊥ A'B' shows it undistorted, which gives C' and C''.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double DepthDifference;  // the depth difference of 3 and 4, a leg of the right triangle
double HalfAB;           // |AB| / 2, the other leg
double TrueCD;           // |CD|
double FrontSlope3To4;
double PlanSlope3To4;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AltitudePen = ThickPen(6);  // h'' and the lines |CD|
constexpr Pen ExtensionPen = ThinPen(5);
constexpr Pen DimensionPen = ThickPen(5);

const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Достроить равносторонний тре-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "угольник"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, " с высотой"}, {RunFont::Italic, " CD", GivenBlue},
                          {RunFont::Body, " на гори-"}}},
    {470, 50, BlackText, {{RunFont::Body, "зонтали"}, {RunFont::Italic, " h .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.24", Page1);

const RunLine Page2Runs[] = {
    {460, 85, BlackText, {{RunFont::Body, "1) способом  прямоугольного  треуголь-"}}},
    {480, 105, BlackText, {{RunFont::Body, "ника определим длину  стороны  тре-"}}},
    {480, 125, BlackText, {{RunFont::Body, "угольника"}, {RunFont::Italic, " ABC"}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.24", Page2);

const RunLine Page3Runs[] = {
    {460, 150, BlackText, {{RunFont::Body, "2) найдем величину"}, {RunFont::Italic, " |CD|"},
                           {RunFont::Body, " как катет пря-"}}},
    {480, 170, BlackText, {{RunFont::Body, "моугольного треугольника  с  гипоте-"}}},
    {480, 190, BlackText, {{RunFont::Body, "нузой"}, {RunFont::Italic, " | AB|"}, {RunFont::Body, " и  катетом"},
                           {RunFont::Italic, " 0.5| AB|"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.24", Page3);

const RunLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, "3) так как высота"}, {RunFont::Italic, " CD"},
                           {RunFont::Body, " лежит на горизон-"}}},
    {480, 235, BlackText, {{RunFont::Body, "тали,  то"}, {RunFont::Italic, " C'D'"}, {RunFont::Symbol, " ^"},
                           {RunFont::Italic, " A'B'"}, {RunFont::Body, " и"}, {RunFont::Italic, " |C'D'| = |CD|"}}},
    {600, 260, BlackText, {{RunFont::Italic, "=>  C'  =>  C''."}}},
    {585, 280, BlackText, {{RunFont::Body, "Решений - два варианта."}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = {.sign = 23, .signRaise = 1, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.24", Page4);

// Two ticks at the shares 0.5 and 0.47 of the way from a to b, into the
// entries into and into + 1.
void DoubleTick(const Drawing& v, int a, int b, int into) {
    for (int k = 0; k < 2; ++k) {
        const double t = k == 0 ? 0.5 : 0.47;
        v.Set(into + k, v.Stored(a).x + t * (v.Stored(b).x - v.Stored(a).x),
              v.Stored(a).y + t * (v.Stored(b).y - v.Stored(a).y));
        Select(TickPen);
        Tick(v.At(into + k), -4, 7, 4, -7);
    }
}

void LabelCD() { h.Labels(20, 0, 3, {{2, -40, -88, "|CD|"}}); }

void MarkAtD() {
    h.Path(ThinPen(0), {34, 36, 35});
    h.Dots(ThinPen(0), ColorBrush(0), {37}, FloatScaled{2});
}

void Step0() {
    SetCaption("    14.24  Построить  равносторонний  треугольник");
    OriginX = 120;
    OriginY = 75;
    const double q = 2.4;    // design units per unit of the construction
    tx[3] = OriginX;
    tz[3] = OriginY + 30 * q;
    ty[3] = tz[3] + 155 * q;
    tx[4] = OriginX + 90 * q;
    tz[4] = OriginY - 15 * q;
    ty[4] = tz[4] + 140 * q;
    tx[2] = (tx[3] + tx[4]) / 2;
    tz[2] = (tz[3] + tz[4]) / 2;
    ty[2] = (ty[3] + ty[4]) / 2;
    // The start of h'' is 5 times ScaleX further right: a design x plus a
    // device length, so it moves with the window's width.
    tx[0] = tx[3] + 5 * Sx();
    tx[1] = tx[4] - 5 * q;
    FrontSlope3To4 = f.Slope(3, 4);
    PlanSlope3To4 = h.Slope(3, 4);
    Line(AltitudePen, Dev(tx[0], tz[2]), Dev(tx[1], tz[2]));
    f.Line(SidePen, 3, 4);
    h.Line(3, 4);
    Dots(PointPen, ColorBrush(14), {f.At(2), h.At(2), h.At(3), h.At(4), f.At(3), f.At(4)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{3, 2, -27, "A''"}, {4, 10, -12, "B''"}, {2, 2, 3, "D''"}});
    h.Labels(20, 0, 3, {{3, -8, 4, "A'"}, {4, 10, -20, "B'"}, {2, 2, 3, "D'"}});
    Labels(20, 0, 3, {{Sx(tx[1]), f.Y(2), -10, 3, "h''"}});
    Text14_24Page1();
}

void Step1() {
    DepthDifference = ty[3] - ty[4];
    const double x = tx[4] + 35;
    Line(ExtensionPen, h.At(3), Dev(tx[4] + 40, ty[3]));
    Line(h.At(4), Dev(tx[4] + 40, ty[4]));
    Line(DimensionPen, Dev(x, ty[3]), Dev(x, ty[4]));
    h.Dots(PointPen, ColorBrush(14), {3, 4}, FloatScaled{3});
    Select(ThinPen(0));
    Select(ColorBrush(0));
    DrawArrowHead(Sx(x), Sy(ty[3]), 200, 12 * Sy(), 0, 2);
    DrawArrowHead(Sx(x), Sy(ty[4]), 200, 12 * Sy(), 1, 2);
    const Pt at = Dev(tx[4] - 30, ty[2] + 4);
    Labels(20, 0, 3, {{at.x, at.y, 0, 0, "y   -  y"}});
    Labels(15, 0, 3, {{at.x, at.y, 7, 10, "A"}, {at.x, at.y, 45, 10, "B"}});
    Text14_24Page2();
}

void Step2() {
    f.Set(6, IntersectLineCircle(tx[4], tz[4], DepthDifference, tx[4], tz[4], -1 / FrontSlope3To4).b);   // E
    f.Set(25, (tx[4] + tx[6]) / 2, (tz[4] + tz[6]) / 2);
    f.Line(DimensionPen, 4, 6);
    f.Dots(PointPen, ColorBrush(14), {4}, FloatScaled{3});
    Select(TickPen);
    Tick(f.At(25), -7, 0, 7, 0);
    const double x = tx[4] + 35;
    Line(Dev(x - 7, ty[2] - 2), Dev(x + 7, ty[2] + 2));
    RightAngleSign(CornersIntoTable(f, 4, FrontSlope3To4, true, -1 / FrontSlope3To4, false, 20, 13), 2 * ScaleY);
}

void Step3() {
    HalfAB = 0.5 * std::sqrt(DepthDifference * DepthDifference + std::pow(tx[3] - tx[4], 2) + std::pow(tz[3] - tz[4], 2));
    f.Line(ThickPen(9), 3, 6);
    f.Dots(PointPen, ColorBrush(14), {3}, FloatScaled{3});
    f.Labels(20, 0, 3, {{3, 120, -15, "| AB|"}});
}

void Step4() {
    f.Set(7, (tx[3] + tx[6]) / 2, (tz[3] + tz[6]) / 2);   // O
    f.Set(8, IntersectCircles(tx[7], tz[7], HalfAB, tx[6], tz[6], HalfAB).a);   // K
    const Crossings common = IntersectCircles(tx[8], tz[8], 40, tx[6], tz[6], HalfAB);
    f.Set(12, common.a);
    f.Set(13, common.b);
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDesign({tx[7], tz[7]}, HalfAB, HalfAB), Dev(tx[3], tz[3]), Dev(tx[6], tz[6]));
    DrawArc(CurveBox::AboutDesign({tx[6], tz[6]}, HalfAB, HalfAB), Dev(tx[12], tz[12]), Dev(tx[13], tz[13]));
    f.Dots(ThinPen(9), ColorBrush(14), {7}, FloatScaled{2});
    f.Line(ThickPen(9), 6, 8);
    Labels(20, 0, 3, {{Sx(tx[3] + 160), Sy(tz[8] - 70), 0, 0, "0.5 | AB|"}});
    Text14_24Page3();
}

void Step5() {
    TrueCD = std::hypot(tx[3] - tx[8], tz[3] - tz[8]);   // |CD|
    f.Line(AltitudePen, 3, 8);
    f.Dots(PointPen, ColorBrush(14), {3}, FloatScaled{3});
}

void Step6() {
    h.Set(9, IntersectLineCircle(tx[2], ty[2], TrueCD, tx[2], ty[2], -1 / PlanSlope3To4).a);   // C'
    h.Line(AltitudePen, 2, 9);
    DoubleTick(h, 2, 9, 30);
    DoubleTick(f, 3, 8, 32);
    RightAngleSign(CornersIntoTable(h, 2, PlanSlope3To4, true, -1 / PlanSlope3To4, true, 34, 13), 2 * ScaleY);
    h.Dots(PointPen, ColorBrush(14), {2, 9}, FloatScaled{3});
    h.Labels(20, 0, 3, {{9, -23, -12, "C'"}});
    LabelCD();
    Text14_24Page4();
}

void Step7() {
    h.Path(SidePen, {3, 9, 4});
    h.Dots(PointPen, ColorBrush(14), {3, 9, 4}, FloatScaled{3});
}

void Step8() {
    Line(ThickLinkPen, h.At(9), Dev(tx[9], tz[2]));
    Line(AltitudePen, Dev(tx[0], tz[2]), Dev(tx[9], tz[2]));
    Dots(PointPen, ColorBrush(14), {Dev(tx[9], tz[2]), h.At(9)}, FloatScaled{3});
    Labels(20, 0, 3, {{Dev(tx[9], tz[2]).x, Dev(tx[9], tz[2]).y, -23, -12, "C''"}});
}

void Step9() {
    Path(SidePen, {f.At(3), Dev(tx[9], tz[2]), f.At(4)});
    Dots(PointPen, ColorBrush(14), {Dev(tx[9], tz[2]), f.At(3), f.At(4)}, FloatScaled{3});
}

void Step10() {
    // The triangle's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    const Pt corners[] = {f.At(3), f.At(4), Dev(tx[9], tz[2]), h.At(3), h.At(4), h.At(9)};
    for (int k = 0; k < 6; ++k) faces[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    Select(SidePen);
    Select(FaceBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Line(AltitudePen, f.At(2), Dev(tx[9], tz[2]));
    h.Line(2, 9);
    Select(TickPen);
    Tick(h.At(30), -4, 7, 4, -7);
    Tick(h.At(31), -4, 7, 4, -7);
    MarkAtD();
    Dots(PointPen, ColorBrush(14), {Dev(tx[9], tz[2]), f.At(3), f.At(4), f.At(2), h.At(9), h.At(3), h.At(4), h.At(2)}, FloatScaled{3});
    LabelCD();
    // The label of A'' stands inside the frontal triangle: the fill would
    // leave the vertex unnamed.
    f.Labels(20, 0, 3, {{3, 2, -27, "A''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Text14_24Page1() { PrintPage(Page1); }
void Text14_24Page2() { PrintPage(Page2); }
void Text14_24Page3() { PrintPage(Page3); }
void Text14_24Page4() { PrintPage(Page4); }

void Illustration14_24() { RunStep(Steps); }

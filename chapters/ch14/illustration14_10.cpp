// Problem 14.10: a plane tangent to a right circular cone (vertical axis)
// and equally inclined to both planes of projection.  A tangent plane makes
// the base angle α with Π1, so its normal makes 90° − α with both planes and
// its projections are equally long; drawn from the apex S as long as the
// height h, its end N lies R higher and R nearer.  The plane is given by the
// frontal f and the horizontal h through S perpendicular to SN.  Device
// pixels: H(k) = (tx, ty), F(k) = (tx, tz); no axis is drawn.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double BaseRadius;     // R, the cone's base (95 design units)
double NormalLength;   // the normal's frontal view, as long as h
double FrontSlope0To1;
double FrontSlope0To5;
double PlanSlope0To5;

constexpr int StepCount = 6;

// ------------------------------------------------------------------ pages
constexpr HeightRule Body1 = SteppedHeight(21, 22, 22, 22, 20.5);
// Greek letters a unit above the line, subscripts nine below it; a
// subscript and a comma half a unit clear of the letter before them.
constexpr RunFonts Page2Runs = {.signRaise = 1, .index = 15, .indexDrop = 9, .space = RunSpace::OneBlank,
                                .touchGap = 0.5};
constexpr RunFonts Page3Runs = {.index = 15, .space = RunSpace::OneBlank, .touchGap = 0.5};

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
const RunLine Page2Lines[] = {
    {428, 90, BlackText, {{RunFont::Body, "Касательная к конусу плоскость наклонена к"}}},
    {415, 110, BlackText, {{RunFont::Symbol, "P"}, {RunFont::Index, "1"}, {RunFont::Body, " под углом"},
                           {RunFont::Symbol, " a ."}}},
    {428, 130, BlackText, {{RunFont::Body, "Следовательно, перпендикуляр к искомой"}}},
    {415, 150, BlackText, {{RunFont::Body, "плоскости наклонён к обеим плоскостям"}}},
    {415, 170, BlackText, {{RunFont::Body, "проекций под углом 90"}, {RunFont::Degree}, {RunFont::Symbol, " - a ."}}},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(414, 85),
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.10", Page2);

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

void MarksS() { Dots(ThinPen(4), ColorBrush(14), {h.At(0), f.At(0)}, FloatScaled{3}); }

void Step0() {
    SetCaption("    14.10  Равнонаклонённая  к  плоскостям  проекций  касательная  к  конусу  плоскость");
    OriginY = Sy(320);
    BaseRadius = Sy(95);
    tx[0] = Sx(150);
    tz[0] = Sy(110);
    ty[0] = OriginY + BaseRadius + Sy(30);
    tx[1] = tx[0] - BaseRadius;
    tz[1] = OriginY;
    tx[2] = tx[0] + BaseRadius;
    Select(ThickPen(4));
    Path({f.At(0), f.At(1), {tx[2], tz[1]}, f.At(0)});
    EllipseOutline({tx[0], ty[0]}, BaseRadius);
    Select(DashDotPen(0));
    Line({tx[1] - Sx(10), ty[0]}, {tx[2] + Sx(10), ty[0]});
    Line({tx[0], tz[0] - Sy(2)}, {tx[0], tz[1] + Sy(10)});
    Line({tx[0], ty[0] - BaseRadius - Sy(10)}, {tx[0], ty[0] + BaseRadius + Sy(10)});
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, 3, {{tx[0], tz[0], -25, -17, "S''"}, {tx[0], ty[0], -18, -20, "S'"}});
    Text14_10Page1();
}

// The base angle α and the radius R.
void Step1() {
    FrontSlope0To1 = f.Slope(0, 1);
    f.Set(3, PointAlong(f.At(1), FrontSlope0To1, Sy(25), LargerX));
    f.Set(4, PointAlong(f.At(1), 0, Sy(25), LargerX));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    const double r = Sy(25);
    DrawArc(CurveBox::AboutDevice({tx[1], tz[1]}, r, r), {tx[4], tz[4]}, {tx[3], tz[3]});
    const double c = std::cos(Radians(45)), s = std::sin(Radians(45));
    h.Set(10, tx[0] - BaseRadius * c, ty[0] + BaseRadius * s);
    h.Set(11, tx[0] - (BaseRadius + Sy(25)) * c, ty[0] + (BaseRadius + Sy(25)) * s);
    Path({h.At(0), h.At(11), MovedBy(h.At(11), -20, 0)});
    DrawArrowHead(tx[10], ty[10], -1, 9 * ScaleY, 1, 2);
    Labels(FloatScaled{19}, 3, {{tx[11], ty[11], -15, -18, "R"}});
    Labels(21, 1, 0, {{tx[1], tz[1], 27, -29, "a"}});
    Text14_10Page2();
}

// The normal's frontal view: as long as h, its end R above S''.
void Step2() {
    NormalLength = tz[1] - tz[0];
    f.Set(5, IntersectLineCircle(tx[0], tz[0], NormalLength, 0, tz[0] - BaseRadius, 0).b);
    ty[5] = ty[0] + BaseRadius;
    f.Set(12, (tx[0] + tx[5]) / 2, (tz[0] + tz[5]) / 2);
    f.Line(ThickPen(4), 0, 5);
    Select(ThinPen(0));
    const double dx = tx[0] - Sx(55);
    Line({dx, tz[0]}, {dx, tz[5]});
    Line({tx[0] - Sx(60), tz[0]}, f.At(0));
    Line({tx[0] - Sx(60), tz[5]}, f.At(5));
    DrawArrowHead(dx, tz[0], 200, 9 * ScaleY, 0, 2);
    DrawArrowHead(dx, tz[5], 200, 9 * ScaleY, 1, 2);
    DrawArc(CurveBox::Pixels(Trunc(tx[0] - NormalLength), Trunc(tz[0] - NormalLength), Trunc(tx[0] + NormalLength),
                             Trunc(tz[1])),
            {tx[0], tz[1]}, {tx[5], tz[5]});
    Line({tx[0] - Sx(6), tz[0] + Sy(123)}, {tx[0] + Sx(6), tz[0] + Sy(120)});
    Line(MovedBy(f.At(12), -6, -5), MovedBy(f.At(12), 6, 5));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(5)}, FloatScaled{3});
    SelectFont(900, Trunc(19 * ScaleY), 0, 3);
    TextAt(Trunc(tx[0] - Sx(75)), Trunc(tz[0] - Sy(40)), "R");
    ReleaseFont();
    Labels(FloatScaled{19}, 3, {{tx[5], tz[5], 8, -10, "N ''"}});
    Text14_10Page3();
}

void Step3() {
    h.Line(ThickPen(4), 0, 5);
    Line(ThinPen(2), f.At(5), h.At(5));
    Select(ThinPen(4));
    Dots({h.At(0), f.At(5), h.At(5)}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {{tx[5], ty[5], 8, -10, "N '"}});
}

// The frontal f through S: f'' perpendicular to S''N'', f' parallel to X.
void Step4() {
    FrontSlope0To5 = f.Slope(0, 5);
    PlanSlope0To5 = h.Slope(0, 5);
    f.Set(7, PointAlong(f.At(0), -1 / FrontSlope0To5, Sy(50), SmallerX));
    f.Set(6, PointAlong(f.At(0), -1 / FrontSlope0To5, NormalLength - Sy(15), LargerX));
    RightAngleSign(CornersOnRoots(f.At(0), -1 / FrontSlope0To5, FrontSlope0To5, 13, SmallerX, LargerX, LargerX), Sy(2));
    f.Line(ThickPen(9), 7, 6);
    Line({tx[7] - Sx(30), ty[0]}, {tx[6] + Sx(30), ty[0]});
    MarksS();
    Labels(FloatScaled{19}, 3, {{tx[6], tz[6], -10, -55, "f ''"}, {tx[6] + Sx(20), ty[0] - Sy(22), 0, 0, "f '"}});
    Text14_10Page4();
}

// The horizontal h through S: h' perpendicular to S'N', h'' parallel to X.
void Step5() {
    h.Set(9, PointAlong(h.At(0), -1 / PlanSlope0To5, Sy(80), SmallerX));
    h.Set(8, PointAlong(h.At(0), -1 / PlanSlope0To5, BaseRadius + Sy(20), LargerX));
    RightAngleSign(CornersOnRoots(h.At(0), -1 / PlanSlope0To5, PlanSlope0To5, 13, SmallerX, LargerX, LargerX), Sy(2));
    h.Line(ThickPen(9), 9, 8);
    Line({tx[9], tz[0]}, {tx[8] + Sx(50), tz[0]});
    MarksS();
    Labels(FloatScaled{19}, 3, {{tx[8] + Sx(40), tz[0] - Sy(20), 0, 0, "h''"}, {tx[8], ty[8], -15, 35, "h'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_10Page1() { PrintPage(Page1); }

void Text14_10Page2() { PrintPage(Page2); }

void Text14_10Page3() { PrintPage(Page3); }

void Text14_10Page4() { PrintPage(Page4); }

void Illustration14_10() { RunStep(Steps); }

// Problem 14.16: a plane through the line a that cuts a vertical cylinder
// in an ellipse with axes in the ratio 2 : 3.  The section drawn edge-on
// from B on the left outline to C on the right gives the plane's
// inclination θ; the cone with apex A on a, a vertical axis and generators
// at θ is touched by the sought plane, which holds the horizontal b through
// the point 1 where a meets the cone's base plane, tangent to the base at 2.
// Design units: tx the x, tz the frontal y, ty the horizontal y; no axis.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Radius;         // the cylinder's radius
double BaseHalf;       // half the cone's base at the height 160
double Generator;      // the cone's generator B''C'' at θ
double FrontSlope3To4;
double PlanSlope3To4;

constexpr int StepCount = 8;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{437, 10, "Задача:"}};
const RunLine Page1Lines[] = {
    {499, 10, BlackText, {{RunFont::Body, "Через прямую"}, {RunFont::Italic, " a", GivenBlue},
                          {RunFont::Body, " провести"}}},
    {437, 30, BlackText, {{RunFont::Body, "плоскость, пересекающую цилиндр по"}}},
    {437, 50, BlackText, {{RunFont::Body, "эллипсу с отношением осей"}, {RunFont::Body, " 2 : 3.", GivenBlue}}},
};
constexpr RunFonts Page1Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(437, 75),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.16", Page1);

const TextLine Page2Lines[] = {
    {458, 80, "Чтобы найти наклон секущей плоско-"},
    {440, 100, "сти, построим преобразованное положе-"},
    {440, 120, "ние цилиндра, при котором эллипс"},
    {440, 140, "станет проецирующей фигурой: выбе-"},
    {440, 160, "рем произвольно точку B на очерковой"},
    {440, 180, "образующей цилиндра и проведём се-"},
    {440, 200, "чение с сохранением пропорции осей."},
    {440, 220, "Так найдём угол наклона секущей"},
    {440, 240, "плоскости к горизонтальной плоскости"},
    {440, 260, "проекций."},
};
const PageDescription Page2 = {Ch14Body, BlackText, Page2Lines};
MORLIN_PAGE("14.16", Page2);

const RunLine Page3Lines[] = {
    {458, 280, BlackText, {{RunFont::Body, "Найдя угол наклона"}, {RunFont::SymbolOn, " q"},
                           {RunFont::Body, " плоскости"}}},
    {440, 300, BlackText, {{RunFont::Body, "эллипса к плоскости"}, {RunFont::SymbolOn, " P"}, {RunFont::Index, "1"},
                           {RunFont::Body, ", проведём"}}},
    {440, 320, BlackText, {{RunFont::Body, "через"}, {RunFont::Italic, " a"},
                           {RunFont::Body, " искомую плоскость, касательную"}}},
    {440, 340, BlackText, {{RunFont::Body, "к конусу, образующие которого наклонены"}}},
    {440, 360, BlackText, {{RunFont::Body, "к плоскости"}, {RunFont::SymbolOn, " P"},
                           {RunFont::Index, "1", LineColour, -1}, {RunFont::Body, " под углом"},
                           {RunFont::SymbolOn, " q ,"}}},
    {440, 380, BlackText, {{RunFont::Body, "а вершина лежит на прямой"}, {RunFont::Italic, " a ,"}}},
    {440, 400, BlackText, {{RunFont::Body, "например, в точке A."}}},
};
constexpr RunFonts Page3Runs = {.sign = 21, .index = 14, .indexDrop = 10, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.16", Page3);

const TextLine Page4Lines[] = {
    {458, 440, "Искомую плоскость можно провести"},
    {440, 460, "двумя способами, так как точку 2 можно"},
    {440, 480, "выбрать двумя способами."},
};
const PageDescription Page4 = {Ch14Body, BlackText, Page4Lines};
MORLIN_PAGE("14.16", Page4);

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);
const Drawing f(DesignUnits, tx, tz);

Pt BSecond() { return {275, tz[5]}; }
Pt CSecond() { return {395, tz[6]}; }
// The angle θ, drawn for 30 degrees at a point, and its letter.
void Theta(Pt at) {
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(Sx(at.x), Sy(at.y), 30 * ScaleX, 0, -std::tan(Radians(30)), FirstToFirst);
}
void ThetaLetter(Pt at) {
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(19 * ScaleY), 1, 0);
    Label(Sx(at.x), Sy(at.y), 33, -20, "q");
    ReleaseFont();
}

void Step0() {
    SetCaption("    14.16  Сечение  цилиндра");
    OriginY = 200;
    const double u = 2;    // design units per unit of the construction
    Radius = 30 * u;
    tx[0] = 275;
    tz[0] = OriginY - 180;
    ty[0] = OriginY + Radius + 40 * u;
    tx[1] = 275 + 2 * Radius;
    tz[1] = OriginY;
    tx[2] = 275 + Radius;
    tx[3] = 145;
    tz[3] = 20 + 50 * u;
    ty[3] = ty[0] - 10 * u;
    tx[4] = 145 + 60 * u;
    tz[4] = tz[3] - 20 * u;
    ty[4] = ty[0] + Radius;
    Select(ThickPen(4));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(275 * ScaleX), Trunc(20 * ScaleY), Trunc(395 * ScaleX), Trunc(200 * ScaleY));
    DrawCircle(Sx(tx[2]), Sy(ty[0]), Radius * ScaleX);
    f.Line(3, 4);
    h.Line(3, 4);
    Line(ThinPen(2), h.At(3), f.At(3));
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {Dev(f.Stored(3)), Dev(h.Stored(3))}, FloatScaled{3});
    Select(DashDotPen(0));
    Line(Dev(335, 10), Dev(335, 410));
    Line(Dev(265, 340), Dev(405, 340));
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(3)), 80, -53, "a''"), LabelNear(Dev(h.Stored(3)), 80, 73, "a'"),
             LabelNear(Dev(f.Stored(3)), -5, -25, "A''"), LabelNear(Dev(h.Stored(3)), -7, 8, "A'")});
    Text14_16Page1();
}

// B on the left outline generator, at 0.6 of its height.
void Step1() {
    tz[5] = 0.4 * 20 + 0.6 * 200;
    Dots(ThinPen(9), NoBrush, {Dev(BSecond())}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(BSecond()), 5, 3, "B''")});
    Text14_16Page2();
}

// The section edge-on: the rise across the width 2R is R·√5/2.
void Step2() {
    tz[5] = 0.4 * 20 + 0.6 * 200;
    tz[6] = tz[5] - Radius * std::sqrt(5.0) / 2;
    Line(ThickPen(9), Dev(BSecond()), Dev(CSecond()));
    Dots(ThinPen(9), NoBrush, {Dev(BSecond()), Dev(CSecond())}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(CSecond()), 5, 3, "С''")});
    SelectTextColour(GivenBlue);
    Labels(FloatScaled{16}, 0, {LabelNear(Dev({345, 182}), 0, 0, "2")});
    SelectTextColour(RedText);
    Labels(FloatScaled{16}, 0, {LabelNear(Dev({345, 91}), 0, 0, "3")});
}

void Step3() {
    Line(ThinPen(0), Dev(BSecond()), Dev(275 + 52, tz[5]));
    Theta(BSecond());
    Dots(ThinPen(9), NoBrush, {Dev(BSecond())}, FloatScaled{3});
    ThetaLetter(BSecond());
}

// The cone with apex A and generators at θ.
void Step4() {
    Generator = Slope(BSecond(), CSecond());
    f.Set(9, Meet(f.Stored(3), Generator, {0, 160}, 0));
    BaseHalf = 145 - tx[9];
    f.Set(10, 145 + BaseHalf, 160);
    Select(ThickPen(4));
    f.Line(3, 9);
    f.Line(3, 10);
    EllipseOutline({h.X(3), h.Y(3)}, BaseHalf * ScaleY);
    f.Line(9, 10);
    Dots(ThinPen(4), NoBrush, {Dev(f.Stored(3))}, FloatScaled{3});
    Theta(f.Stored(9));
    ThetaLetter(f.Stored(9));
    Text14_16Page3();
}

// 1, where a meets the cone's base plane.
void Step5() {
    FrontSlope3To4 = f.Slope(3, 4);
    PlanSlope3To4 = h.Slope(3, 4);
    f.Set(11, Meet(f.Stored(3), FrontSlope3To4, f.Stored(9), 0));
    ty[11] = ty[3] + (tx[11] - tx[3]) * PlanSlope3To4;
    Select(ThickPen(4));
    f.Line(3, 11);
    h.Line(3, 11);
    Line(ThinPen(2), h.At(11), f.At(11));
    Dots(ThinPen(4), NoBrush, {Dev(f.Stored(11)), Dev(h.Stored(11)), Dev(f.Stored(3)), Dev(h.Stored(3))}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(11)), 0, -20, "1''"), LabelNear(Dev(h.Stored(11)), 5, -18, "1'")});
}

// b: through 1, tangent to the base circle at 2 (the larger-x tangent).
void Step6() {
    const Crossings contact = EllipseTangentsFromPoint(tx[3], ty[3], BaseHalf, BaseHalf, tx[11], ty[11]);
    tx[12] = contact.a.x;
    ty[12] = contact.a.y;
    tz[12] = 160;
    tx[13] = tx[11] + 1.8 * (tx[12] - tx[11]);
    ty[13] = ty[11] + 1.8 * (ty[12] - ty[11]);
    tz[13] = 160;
    Select(ThickPen(6));
    h.Line(11, 13);
    f.Line(11, 13);
    Line(ThinPen(2), h.At(12), f.At(12));
    Dots(ThinPen(4), NoBrush, {Dev(f.Stored(11)), Dev(h.Stored(11))}, FloatScaled{3});
    Dots(ThinPen(6), NoBrush, {Dev(h.Stored(12)), Dev(f.Stored(12))}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(12)), 0, -20, "2''"), LabelNear(Dev(h.Stored(12)), 5, -18, "2'")});
}

void Step7() {
    Labels(FloatScaled{19}, 3, {LabelNear(Dev({tx[13] - 10, 160 - 22}), 0, 0, "b''"), LabelNear(Dev(h.Stored(13)), -10, -23, "b'")});
    Text14_16Page4();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_16Page1() { PrintPage(Page1); }

void Text14_16Page2() { PrintPage(Page2); }

void Text14_16Page3() { PrintPage(Page3); }

void Text14_16Page4() { PrintPage(Page4); }

void Illustration14_16() { RunStep(Steps); }

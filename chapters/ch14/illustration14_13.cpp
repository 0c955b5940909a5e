// Problem 14.13: the missing horizontal projection of a sphere, given by its
// frontal outline, that touches the line a, and the point of tangency.  A
// new horizontal plane (X1 ∥ a'') is parallel to the frontally projecting
// plane through a, which cuts the sphere in a circle of radius r (half the
// chord a'' cuts from the outline); in the new view that circle is true,
// its centre C̄' = Ō' at r from ā' on the link line of O'', and the foot of
// the perpendicular from it to ā' is the point of tangency.  Design units:
// frontal views (tx, tz), horizontal and new views (tx, ty).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>
#include <string>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double SphereRadius;    // the sphere's frontal outline
double R;               // r, the circle the frontally projecting plane through a cuts
double Span25To5;
double FrontA;          // a'' at 45 degrees
double PlanSlope10To12;
double PlanSlope1To2;

constexpr int StepCount = 14;
constexpr double Blank = 5;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{445, 20, "Задача:"}};
const RunLine Page1Lines[] = {
    {510, 20, BlackText, {{RunFont::Body, "Построить недостающую проекцию"}}},
    {445, 40, BlackText, {{RunFont::Body, "сферы, касающейся прямой"}, {RunFont::Italic, " a.", GivenBlue}}},
    {465, 61, BlackText, {{RunFont::Body, "Найти точку касания."}}},
};
constexpr RunFonts Page1Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(445, 85),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.13", Page1);

const RunLine Page2Lines[] = {
    {465, 90, BlackText, {{RunFont::Body, "Заменой горизонтальной плоскости про-"}}},
    {445, 110, BlackText, {{RunFont::Body, "екций находим положение окружности"}}},
    {445, 130, BlackText, {{RunFont::Body, "сферы, касающейся прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Body, ", а вместе"}}},
    {445, 150, BlackText, {{RunFont::Body, "с ним — проекцию центра сферы и точку"}}},
    {445, 170, BlackText, {{RunFont::Body, "касания сферы и прямой."}}},
};
constexpr RunFonts Page2Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.13", Page2);

const TextLine Page3Number[] = {{458, 200, "1)"}};
// X1 || a'' => a' with the bar over the last name.
const RunLine Page3Lines[] = {
    {480, 200, BlackText, {{RunFont::Body, "X"}, {RunFont::Index, "1"}, {RunFont::Body, " | |"},
                           {RunFont::Italic, " a''"}, {RunFont::Body, " =>"}, {RunFont::Italic, " a'"},
                           {RunFont::Bar}}},
};
constexpr RunFonts Page3Runs = {.index = 16, .indexDrop = 9, .italic = 21, .space = RunSpace::OneBlank,
                                .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.13", Page3);

const TextLine Page4Number[] = {{458, 230, "2)"}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.13", Page4);
// The chain C'', r => C̄' = Ō' => 1̄' => O', 1'', 1' in two rows.
const char Page4Given[] = "C '',  r";
const char Page4Centre[] = "C ' =  O'";
const char Page4Tangency[] = "=>  1'  =>";

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);           // horizontal and new views
const Drawing f(DesignUnits, tx, tz);   // frontal view

void CentreLinesAbout(Pt c) {
    Select(DashDotPen(0));
    const double e = SphereRadius + 15;
    Line(Dev(c.x, c.y - e), Dev(c.x, c.y + e));
    Line(Dev(c.x - e, c.y), Dev(c.x + e, c.y));
}
Pt Lowest() { return {tx[0], tz[0] + SphereRadius}; }
Pt Rightmost() { return {tx[0] + SphereRadius, tz[0]}; }
void FrontalA() {
    Select(ThickPen(4));
    Line(f.At(1), Dev(Lowest()));
    Line(Dev(Rightmost()), f.At(2));
    Select(DashedPen(12));
    Line(Dev(Lowest()), Dev(Rightmost()));
}
void LabelsOfLineAAndO() {
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(f.Stored(2)), -40, 7, "a''"), LabelNear(Dev(h.Stored(2)), -40, 17, "a'"),
            LabelNear(Dev(f.Stored(0)), 6, -20, "O''")});
}

void Step0() {
    SetCaption("    14.13   Построить  вторую  проекцию  сферы");
    OriginY = 370;
    const double s = 1.05;    // design units per unit of the construction
    SphereRadius = 70 * s;
    tx[0] = 245;
    tz[0] = OriginY - SphereRadius - 50 * s;
    FrontA = (tz[0] - (tz[0] + SphereRadius)) / ((tx[0] + SphereRadius) - tx[0]);
    tx[1] = tx[0] - 50 * s;
    tz[1] = tz[0] + FrontA * (tx[1] - tx[0] - SphereRadius);
    ty[1] = OriginY + 90 * s;
    tz[2] = tz[0] - 0.85 * SphereRadius;
    tx[2] = tx[0] + ((tz[2] - tz[0]) - SphereRadius) / FrontA;
    ty[2] = ty[1] - 80 * s;
    Select(ThickPen(4));
    EllipseOutline({f.X(0), f.Y(0)}, SphereRadius * ScaleY);
    FrontalA();
    h.Line(ThickPen(4), 1, 2);
    Line(ThinPen(2), f.At(2), h.At(2));
    CentreLinesAbout(f.Stored(0));
    Dots(ThinPen(4), ColorBrush(14), {f.At(2), h.At(2), Dev(f.Stored(0))}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfLineAAndO();
    Text14_13Page1();
}

void Step1() {
    Line(ThinPen(0), Dev(10, ty[2]), Dev(tx[2] + 20, ty[2]));
    Dots(ThinPen(4), ColorBrush(14), {h.At(2)}, FloatScaled{3});
    Labels(FloatScaled{20}, 0, {LabelNear(Dev({15, ty[2] - 18}), 0, 0, "X")});
    Text14_13Page2();
}

// X1 parallel to a'', where the link line of O meets it.
void Step2() {
    h.Set(5, PointAlong(f.Stored(0), -1 / FrontA, SphereRadius + 20, SmallerX));
    const Crossings onCircle = IntersectLineCircle(tx[5], ty[5], 170, tx[5], ty[5], FrontA);
    h.Set(6, onCircle.a);
    h.Set(7, onCircle.b);
    h.Set(10, Meet(f.Stored(2), -1 / FrontA, h.Stored(5), FrontA));
    Line(ThinPen(2), f.At(2), h.At(10));
    h.Line(ThinPen(0), 6, 7);
    Dots(ThinPen(4), ColorBrush(14), {h.At(10), f.At(2)}, FloatScaled{3});
    SelectFont(500, Trunc(20 * ScaleY), 0, 0);
    Label(h.X(6), h.Y(6), -20, -18, "X");
    ReleaseFont();
    SelectFont(500, Trunc(14 * ScaleY), 0, 0);
    Label(h.X(6), h.Y(6), -1, -21, "1");
    ReleaseFont();
    Text14_13Page3();
}

// ā' from the new projections of 2 and 1.
void Step3() {
    h.Set(11, Meet(f.Stored(1), -1 / FrontA, h.Stored(5), FrontA));
    h.Set(12, PointAlong(h.Stored(11), -1 / FrontA, ty[1] - ty[2], SmallerX));
    Select(ThinPen(10));
    Path({Dev(tx[1], ty[2]), f.At(1), h.At(11)});
    Select(ThinPen(2));
    Line(h.At(1), Dev(tx[1], ty[2]));
    h.Line(11, 12);
    h.Line(ThickPen(4), 10, 12);
    Dots(ThinPen(4), ColorBrush(14), {h.At(10), h.At(1), f.At(1), h.At(12)}, FloatScaled{3});
    LabelBar(h.At(10), -70, -57, 10);
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(10)), -70, 10, "a'")});
}

// C'', the middle of the chord, and the dimension of r.
void Step4() {
    h.Set(13, PointAlong(f.Stored(0), -1 / FrontA, 280, SmallerX));
    f.Set(14, Meet(f.Stored(0), -1 / FrontA, f.Stored(1), FrontA));
    f.Set(15, PointAlong(f.Stored(14), -1 / FrontA, 60, LargerX));
    f.Set(16, PointAlong(Rightmost(), -1 / FrontA, 60, LargerX));
    f.Set(17, tx[15] - 5, tz[15] + 5 / FrontA);
    f.Set(18, Meet(f.Stored(17), FrontA, f.Stored(16), -1 / FrontA));
    Line(ThinPen(10), f.At(14), h.At(13));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    f.Line(14, 15);
    Line(Dev(Rightmost()), f.At(16));
    f.Line(17, 18);
    DrawArrowHead(f.X(17), f.Y(17), FrontA, 9 * ScaleY, 1, 2);
    DrawArrowHead(f.X(18), f.Y(18), FrontA, 9 * ScaleY, 0, 2);
    Dots(ThinPen(4), ColorBrush(14), {f.At(14), Dev(f.Stored(0))}, FloatScaled{3});
    SelectFont(500, Trunc(21 * ScaleY), 0, 3);
    Label(f.X(17), f.Y(17), -2, -32, "r");
    ReleaseFont();
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(f.Stored(14)), -7, -25, "C''")});
    Text14_13Page4();
}

// C̄' = Ō' at r from ā' on the link line of O''.
void Step5() {
    R = std::hypot(tx[14] - Rightmost().x, tz[14] - Rightmost().y);
    PlanSlope10To12 = h.Slope(10, 12);
    h.Set(21, PointAlong(h.Stored(10), -1 / PlanSlope10To12, R, SmallerX));
    tx[20] = tx[12] - 5;
    ty[20] = LineYAt(tx[21], ty[21], PlanSlope10To12, tx[20]);
    h.Set(22, PointAlong(h.Stored(10), PlanSlope10To12, 30, SmallerX));
    h.Set(23, PointAlong(h.Stored(21), PlanSlope10To12, 30, SmallerX));
    h.Set(24, (tx[22] + tx[23]) / 2, (ty[22] + ty[23]) / 2);
    h.Set(25, Meet(h.Stored(20), PlanSlope10To12, f.Stored(0), -1 / FrontA));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    h.Line(22, 23);
    DrawArrowHead(h.X(22), h.Y(22), -1 / PlanSlope10To12, 9 * ScaleY, 0, 2);
    DrawArrowHead(h.X(23), h.Y(23), -1 / PlanSlope10To12, 9 * ScaleY, 1, 2);
    const Pt l = h.At(24);
    Path({l, {l.x + Sx(10), l.y - Sy(50)}, {l.x + Sx(30), l.y - Sy(50)}});
    LabelBar(h.At(25), -32, -16, -27);
    LabelBar(h.At(25), 5, 21, -27);
    h.Line(ThinPen(4), 20, 21);
    Dots(ThinPen(4), ColorBrush(14), {h.At(25)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(Dev(h.Stored(24)), 16, -68, "r")});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(25)), -32, -27, "C' = O'")});
}

// The cut circle in true size.
void Step6() {
    h.Set(26, tx[25] - R, ty[25]);
    Select(ThickPen(4));
    EllipseOutline({h.X(25), h.Y(25)}, R * ScaleY);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Line(Dev(tx[26] - 30, ty[25]), h.At(25));
    DrawArrowHead(h.X(26), h.Y(26), 0.01, 9 * ScaleY, 1, 2);
    Dots(ThinPen(4), ColorBrush(14), {h.At(25)}, FloatScaled{3});
    Labels(FloatScaled{21}, 3, {LabelNear(Dev(h.Stored(26)), -16, -18, "r")});
}

// The point of tangency in the new view: the foot of the perpendicular.
void Step7() {
    h.Set(27, Meet(h.Stored(25), -1 / PlanSlope10To12, h.Stored(10), PlanSlope10To12));
    RightAngleSign(CornersOnRoots(h.At(27), PlanSlope10To12, -1 / PlanSlope10To12, 13, SmallerX, SmallerX, SmallerX), Sy(2));
    LabelBar(h.At(27), -11, -1, 10);
    h.Line(ThinPen(9), 25, 27);
    Dots(ThinPen(9), ColorBrush(9), {h.At(27)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(25)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(h.Stored(27)), -11, 10, "1'")});
}

// O' at the centre's distance from the frontal plane, below X.
void Step8() {
    Span25To5 = std::hypot(tx[25] - tx[5], ty[25] - ty[5]);
    ty[0] = ty[2] + Span25To5;
    Line(ThinPen(10), f.At(0), Dev(tx[0], ty[2]));
    Select(ThinPen(2));
    h.Line(25, 5);
    Line(Dev(tx[0], ty[2]), h.At(0));
    Select(ThickPen(4));
    EllipseOutline({h.X(0), h.Y(0)}, SphereRadius * ScaleY);
    Dots(ThinPen(4), ColorBrush(14), {Dev(f.Stored(0)), Dev(h.Stored(0)), h.At(25)}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(0)), 6, 3, "O'")});
}

void Step9() {
    CentreLinesAbout(h.Stored(0));
    Dots(ThinPen(4), ColorBrush(14), {Dev(h.Stored(0))}, FloatScaled{3});
}

// a' redrawn with its hidden part under the sphere.
void Step10() {
    PlanSlope1To2 = h.Slope(1, 2);
    tx[40] = tx[1] - 80;
    ty[40] = LineYAt(tx[1], ty[1], PlanSlope1To2, tx[40]);
    const Crossings onCircle = IntersectLineCircle(tx[0], ty[0], SphereRadius, tx[1], ty[1], PlanSlope1To2);
    h.Set(41, onCircle.a);
    h.Set(42, onCircle.b);
    h.Line(ThickPen(14), 1, 2);
    Select(ThickPen(4));
    h.Line(41, 40);
    h.Line(42, 2);
    h.Line(DashedPen(12), 41, 42);
    Dots(ThinPen(4), ColorBrush(14), {h.At(1), h.At(2)}, FloatScaled{3});
}

// The point of tangency carried back to both views.
void Step11() {
    f.Set(45, Meet(f.Stored(1), FrontA, h.Stored(27), -1 / FrontA));
    ty[45] = ty[1] + PlanSlope1To2 * (tx[45] - tx[1]);
    Select(EmeraldPen);
    Path({h.At(27), f.At(45), h.At(45)});
    Dots(ThinPen(9), ColorBrush(9), {h.At(27), f.At(45), h.At(45)}, FloatScaled{3});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(45)), -20, -7, "1''"), LabelNear(Dev(h.Stored(45)), 0, 3, "1'")});
}

void Step12() {
    Select(ThinPen(9));
    Line(f.At(0), f.At(45));
    Line(h.At(0), h.At(45));
    Dots(ThinPen(4), ColorBrush(14), {Dev(f.Stored(0)), Dev(h.Stored(0))}, FloatScaled{3});
}

// The solved drawing alone.
void Step13() {
    ClearScreen();
    Select(ThickPen(4));
    EllipseOutline({f.X(0), f.Y(0)}, SphereRadius * ScaleY);
    EllipseOutline({h.X(0), h.Y(0)}, SphereRadius * ScaleY);
    FrontalA();
    Select(ThickPen(4));
    h.Line(41, 40);
    h.Line(42, 2);
    h.Line(DashedPen(12), 41, 42);
    CentreLinesAbout(f.Stored(0));
    CentreLinesAbout(h.Stored(0));
    Line(ThinPen(10), f.At(45), h.At(45));
    Dots(ThinPen(9), ColorBrush(9), {f.At(45), h.At(45)}, FloatScaled{3});
    LabelsOfLineAAndO();
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(0)), 6, 3, "O'")});
    Labels(FloatScaled{16}, 0, {LabelNear(Dev(f.Stored(45)), -20, -7, "1''"), LabelNear(Dev(h.Stored(45)), 0, 3, "1'")});
    Text14_13Page1();
    Text14_13Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12, Step13};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

// A bar over the ink of the bytes [at, at + len) of a text written at device
// x in a font, at design y.
void BarOver(const PageFont& font, double x, const char* text, std::size_t at, std::size_t len, double y) {
    const double right = TextInkN(font, x, text, at + len).right;
    const std::string part(text + at, len);
    const InkSpan own = TextInk(font, 0, part.c_str());
    Line(ThinPen(0), {right - (own.right - own.left), Sy(y)}, {right, Sy(y)});
}

}  // namespace

const double& CircleRadius14_13 = R;

void Text14_13Page1() { PrintPage(Page1); }

void Text14_13Page2() { PrintPage(Page2); }

// X1 || a'' => ā', the bar over the last a'.
void Text14_13Page3() { PrintPage(Page3); }

void Text14_13Page4() {
    if (!PrintPage(Page4)) return;
    const PageFont body = PageBodyFont(Page4);
    const PageFont italic = {ScaledFontHeight(21), 0, 3};
    const double y1 = Sy(230), y2 = Sy(255);
    PrintPiece(italic, Sx(480), y1, Page4Given);
    double x = PieceAfterText(italic, Sx(480), Page4Given, Page4Given, body, "=>", y1, Blank);
    const double centre = PieceAfterText(body, x, "=>", "=>", italic, Page4Centre, y1, Blank);
    x = PieceAfterText(italic, centre, Page4Centre, Page4Centre, body, Page4Tangency, y1, Blank);
    BarOver(italic, centre, Page4Centre, 0, 3, 230);
    BarOver(italic, centre, Page4Centre, 7, 2, 230);
    BarOver(body, x, Page4Tangency, 4, 2, 230);
    // The second row ends where the first does: O', 1'', 1' after the arrow.
    PrintPiece(body, Sx(670), y2, "=>");
    x = PieceAfterText(body, Sx(670), "=>", "=>", italic, "O'", y2, Blank);
    PieceAfterText(italic, x, "O'", "O'", body, ", 1'',  1'", y2, 1);
}

void Illustration14_13() { RunStep(Steps); }

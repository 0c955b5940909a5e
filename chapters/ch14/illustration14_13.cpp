// Problem 14.13: the missing horizontal projection of a sphere, given by its
// frontal outline, that touches the line a, and the point of tangency.  A
// new horizontal plane (X1 ∥ a'') is parallel to the frontally projecting
// plane through a, which cuts the sphere in a circle of radius r (half the
// chord a'' cuts from the outline); in the new view that circle is true,
// its centre C̄' = Ō' at r from ā' on the link line of O'', and the foot of
// the perpendicular from it to ā' is the point of tangency.  Design units:
// frontal views (X, Z), horizontal and new views (X, Y).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace tangent_sphere14_13 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace tangent_sphere14_13
using namespace tangent_sphere14_13;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 370;

double SphereRadius;  // the sphere's frontal outline
double R;             // r, the circle the frontally projecting plane through a cuts
double DepthOfO;      // |Ō'| from X1: O's distance from the frontal plane
double FrontSlopeA;   // a'' at 45 degrees
double SlopeANew;     // ā'
double PlanSlopeA;    // a'

const Drawing h(DesignUnits, X, Y);  // horizontal and new views
const Drawing f(DesignUnits, X, Z);  // frontal view

constexpr int StepCount = 14;
constexpr double Blank = 5;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{445, 20, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {510, 510, 20, BlackText, {{RunFont::Body, 0, "Построить недостающую проекцию"}}},
    {445, 445, 40, BlackText, {{RunFont::Body, 0, "сферы, касающейся прямой"},
                               WithinBlanks(RunFont::Italic, " a.", 0, GivenBlue)}},
    {465, 465, 61, BlackText, {{RunFont::Body, 0, "Найти точку касания."}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(445, 85),
                               .flowFonts = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.13", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {465, 465, 90, BlackText, {{RunFont::Body, 0, "Заменой горизонтальной плоскости про-"}}},
    {445, 445, 110, BlackText, {{RunFont::Body, 0, "екций находим положение окружности"}}},
    {445, 445, 130, BlackText, {{RunFont::Body, 0, "сферы, касающейся прямой"}, WithinBlanks(RunFont::Italic, " a"),
                                {RunFont::Body, 0.5, ", а вместе"}}},
    {445, 445, 150, BlackText, {{RunFont::Body, 0, "с ним — проекцию центра сферы и точку"}}},
    {445, 445, 170, BlackText, {{RunFont::Body, 0, "касания сферы и прямой."}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Page2Runs,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.13", Page2);

const TextLine Page3Number[] = {{458, 200, "1)"}};
// X1 || a'' => a' with the bar over the last name.
// clang-format off
const SetLine Page3Lines[] = {
    {480, 480, 200, BlackText, {{RunFont::Body, 0, "X"}, {RunFont::Index, 0.5, "1", 9},
                                WithinBlanks(RunFont::Body, " ||"), WithinBlanks(RunFont::Italic, " a''"),
                                WithinBlanks(RunFont::Body, " =>"), WithinBlanks(RunFont::Italic, " a'"),
                                BarOverRuns(1, 0, 0)}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.index = 16,
                                .indexDrop = 9,
                                .italic = 21,
                                .space = RunSpace::OneBlank,
                                .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page3Runs,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.13", Page3);

const TextLine Page4Number[] = {{458, 230, "2)"}};
// The chain C'', r => C̄' = Ō' => 1̄' => O', 1'', 1' in two rows, the second
// ending where the first does.
// clang-format off
const SetLine Page4Lines[] = {
    {480, 480, 230, BlackText, {{RunFont::Italic, 0, "C'',  r"}, {RunFont::Body, Blank, "=>"},
                                {RunFont::Italic, Blank, "C' =  O'"}, BarOverLetters(0, 2), BarOverLetters(6, 2),
                                {RunFont::Body, Blank, "=>  1'  =>"}, BarOverLetters(4, 2)}},
    {670, 670, 255, BlackText, {{RunFont::Body, 0, "=>"}, {RunFont::Italic, Blank, "O'"},
                                {RunFont::Body, 1, ", 1'',  1'"}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.italic = 21};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page4Runs,
                               .setLines = Page4Lines};
MORLIN_PAGE("14.13", Page4);

// ---------------------------------------------------------------- drawing

void CentreLinesAbout(Pt centre) {
    Select(DashDotPen(Black));
    const double e = SphereRadius + 15;
    Line(h.At(Pt{centre.x, centre.y - e}), h.At(Pt{centre.x, centre.y + e}));
    Line(h.At(Pt{centre.x - e, centre.y}), h.At(Pt{centre.x + e, centre.y}));
}
Pt Lowest() { return {X[O], Z[O] + SphereRadius}; }
Pt Rightmost() { return {X[O] + SphereRadius, Z[O]}; }
void FrontalA() {
    Select(ThickPen(DarkBlue));
    Line(f.At(LineAStart), h.At(Lowest()));
    Line(h.At(Rightmost()), f.At(LineAEnd));
    Select(DashedPen(Blue));
    Line(h.At(Lowest()), h.At(Rightmost()));
}
void LabelsOfLineAAndO() {
    Labels(20, Italic,
           {LabelNear(f.At(LineAEnd), -40, 7, "a''"), LabelNear(h.At(LineAEnd), -40, 17, "a'"),
            LabelNear(f.At(O), 6, -20, "O''")});
}

void Given() {
    SetCaption("    14.13   Построить  вторую  проекцию  сферы");
    const double s = 1.05;  // design units per unit of the construction
    SphereRadius = 70 * s;
    X[O] = 245;
    Z[O] = GroundY - SphereRadius - 50 * s;
    FrontSlopeA = (Z[O] - (Z[O] + SphereRadius)) / ((X[O] + SphereRadius) - X[O]);
    X[LineAStart] = X[O] - 50 * s;
    Z[LineAStart] = Z[O] + FrontSlopeA * (X[LineAStart] - X[O] - SphereRadius);
    Y[LineAStart] = GroundY + 90 * s;
    Z[LineAEnd] = Z[O] - 0.85 * SphereRadius;
    X[LineAEnd] = X[O] + ((Z[LineAEnd] - Z[O]) - SphereRadius) / FrontSlopeA;
    Y[LineAEnd] = Y[LineAStart] - 80 * s;
    Select(ThickPen(DarkBlue));
    f.EllipseOutline(f.Stored(O), SphereRadius);
    FrontalA();
    h.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    Line(ThinPen(DarkGreen), f.At(LineAEnd), h.At(LineAEnd));
    CentreLinesAbout(f.Stored(O));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(LineAEnd), h.At(LineAEnd), f.At(O)});
    SelectTextColour(BlackText);
    LabelsOfLineAAndO();
    Text14_13Page1();
}

void AxisX() {
    Line(ThinPen(Black), h.At(Pt{10, Y[LineAEnd]}), h.At(Pt{X[LineAEnd] + 20, Y[LineAEnd]}));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LineAEnd)});
    Labels(20, Regular, {LabelNear(h.At(Pt{15, Y[LineAEnd] - 18}), 0, 0, "X")});
    Text14_13Page2();
}

// X1 parallel to a'', where the link line of O meets it.
void NewAxisX1() {
    h.Set(OOnX1, PointAlong(f.Stored(O), -1 / FrontSlopeA, SphereRadius + 20, SmallerX));
    const Crossings x1StartAndEnd = PointsAlong({X[OOnX1], Y[OOnX1]}, FrontSlopeA, 170);
    h.Set(X1Start, x1StartAndEnd.a);
    h.Set(X1End, x1StartAndEnd.b);
    h.Set(LineAEndNew, Meet(f.Stored(LineAEnd), -1 / FrontSlopeA, h.Stored(OOnX1), FrontSlopeA));
    Line(ThinPen(DarkGreen), f.At(LineAEnd), h.At(LineAEndNew));
    h.Line(ThinPen(Black), X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LineAEndNew), f.At(LineAEnd)});
    TurnedLabel(20, Times, Regular, 500, h.At(X1Start), -20, -18, "X");
    TurnedLabel(14, Times, Regular, 500, h.At(X1Start), -1, -21, "1");
    Text14_13Page3();
}

// ā' from the new projections of a's ends.
void LineAOnNewView() {
    h.Set(LineAStartOnX1, Meet(f.Stored(LineAStart), -1 / FrontSlopeA, h.Stored(OOnX1), FrontSlopeA));
    h.Set(LineAStartNew, PointAlong(h.Stored(LineAStartOnX1), -1 / FrontSlopeA, Y[LineAStart] - Y[LineAEnd], SmallerX));
    Select(ThinPen(Green));
    Path({h.XOfYOf(LineAStart, LineAEnd), f.At(LineAStart), h.At(LineAStartOnX1)});
    Select(ThinPen(DarkGreen));
    Line(h.At(LineAStart), h.XOfYOf(LineAStart, LineAEnd));
    h.Line(LineAStartOnX1, LineAStartNew);
    h.Line(ThickPen(DarkBlue), LineAEndNew, LineAStartNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {h.At(LineAEndNew), h.At(LineAStart), f.At(LineAStart), h.At(LineAStartNew)});
    LabelBar(h.At(LineAEndNew), -70, -57, 10);
    Labels(20, Italic, {LabelNear(h.At(LineAEndNew), -70, 10, "a'")});
}

// C'', the middle of the chord, and the dimension of r.
void ChordMiddleC() {
    h.Set(OLinkEnd, PointAlong(f.Stored(O), -1 / FrontSlopeA, 280, SmallerX));
    f.Set(C, Meet(f.Stored(O), -1 / FrontSlopeA, f.Stored(LineAStart), FrontSlopeA));
    f.Set(CExtensionEnd, PointAlong(f.Stored(C), -1 / FrontSlopeA, 60, LargerX));
    f.Set(RightmostExtensionEnd, PointAlong(Rightmost(), -1 / FrontSlopeA, 60, LargerX));
    f.Set(DimensionFrom, X[CExtensionEnd] - 5, Z[CExtensionEnd] + 5 / FrontSlopeA);
    f.Set(DimensionTo, Meet(f.Stored(DimensionFrom), FrontSlopeA, f.Stored(RightmostExtensionEnd), -1 / FrontSlopeA));
    Line(ThinPen(Green), f.At(C), h.At(OLinkEnd));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    f.Line(C, CExtensionEnd);
    Line(h.At(Rightmost()), f.At(RightmostExtensionEnd));
    f.Line(DimensionFrom, DimensionTo);
    DrawArrowHead(f.X(DimensionFrom), f.Y(DimensionFrom), FrontSlopeA, h.Length(9), 1, 2);
    DrawArrowHead(f.X(DimensionTo), f.Y(DimensionTo), FrontSlopeA, h.Length(9), 0, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(C), f.At(O)});
    TurnedLabel(21, Times, Italic, 500, f.At(DimensionFrom), -2, -32, "r");
    Labels(20, Italic, {LabelNear(f.At(C), -7, -25, "C''")});
    Text14_13Page4();
}

// C̄' = Ō' at r from ā' on the link line of O''.
void CentreOnNewView() {
    R = std::hypot(X[C] - Rightmost().x, Z[C] - Rightmost().y);
    SlopeANew = h.Slope(LineAEndNew, LineAStartNew);
    h.Set(ParallelAtR, PointAlong(h.Stored(LineAEndNew), -1 / SlopeANew, R, SmallerX));
    X[ParallelEnd] = X[LineAStartNew] - 5;
    Y[ParallelEnd] = LineYAt(X[ParallelAtR], Y[ParallelAtR], SlopeANew, X[ParallelEnd]);
    h.Set(NewDimensionFrom, PointAlong(h.Stored(LineAEndNew), SlopeANew, 30, SmallerX));
    h.Set(NewDimensionTo, PointAlong(h.Stored(ParallelAtR), SlopeANew, 30, SmallerX));
    h.Set(NewDimensionMiddle, (X[NewDimensionFrom] + X[NewDimensionTo]) / 2,
          (Y[NewDimensionFrom] + Y[NewDimensionTo]) / 2);
    h.Set(CNew, Meet(h.Stored(ParallelEnd), SlopeANew, f.Stored(O), -1 / FrontSlopeA));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(NewDimensionFrom, NewDimensionTo);
    DrawArrowHead(h.X(NewDimensionFrom), h.Y(NewDimensionFrom), -1 / SlopeANew, h.Length(9), 0, 2);
    DrawArrowHead(h.X(NewDimensionTo), h.Y(NewDimensionTo), -1 / SlopeANew, h.Length(9), 1, 2);
    const Pt l = h.At(NewDimensionMiddle);
    Path({l, MovedBy(l, 10, -50), MovedBy(l, 30, -50)});
    LabelBar(h.At(CNew), -32, -16, -27);
    LabelBar(h.At(CNew), 5, 21, -27);
    h.Line(ThinPen(DarkBlue), ParallelEnd, ParallelAtR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(CNew)});
    Labels(21, Italic, {LabelNear(h.At(NewDimensionMiddle), 16, -68, "r")});
    Labels(20, Italic, {LabelNear(h.At(CNew), -32, -27, "C' = O'")});
}

// The cut circle in true size.
void CutCircle() {
    h.Set(CutCircleLeft, X[CNew] - R, Y[CNew]);
    Select(ThickPen(DarkBlue));
    h.EllipseOutline(h.Stored(CNew), R);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(h.At(Pt{X[CutCircleLeft] - 30, Y[CNew]}), h.At(CNew));
    DrawArrowHead(h.X(CutCircleLeft), h.Y(CutCircleLeft), 0.01, h.Length(9), 1, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(CNew)});
    Labels(21, Italic, {LabelNear(h.At(CutCircleLeft), -16, -18, "r")});
}

// The point of tangency in the new view: the foot of the perpendicular.
void TangencyOnNewView() {
    h.Set(OneNew, Meet(h.Stored(CNew), -1 / SlopeANew, h.Stored(LineAEndNew), SlopeANew));
    RightAngleSign(CornersOnRoots(h.At(OneNew), SlopeANew, -1 / SlopeANew, 13, {SmallerX, SmallerX, SmallerX}),
                   h.Length(2));
    LabelBar(h.At(OneNew), -11, -1, 10);
    h.Line(ThinPen(Red), CNew, OneNew);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OneNew)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(CNew)});
    Labels(16, Regular, {LabelNear(h.At(OneNew), -11, 10, "1'")});
}

// O' at the centre's distance from the frontal plane, below X.
void SpherePlan() {
    DepthOfO = std::hypot(X[CNew] - X[OOnX1], Y[CNew] - Y[OOnX1]);
    Y[O] = Y[LineAEnd] + DepthOfO;
    Line(ThinPen(Green), f.At(O), h.XOfYOf(O, LineAEnd));
    Select(ThinPen(DarkGreen));
    h.Line(CNew, OOnX1);
    Line(h.XOfYOf(O, LineAEnd), h.At(O));
    Select(ThickPen(DarkBlue));
    h.EllipseOutline(h.Stored(O), SphereRadius);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(O), h.At(O), h.At(CNew)});
    Labels(20, Italic, {LabelNear(h.At(O), 6, 3, "O'")});
}

void CentreLines() {
    CentreLinesAbout(h.Stored(O));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(O)});
}

// a' redrawn with its hidden part under the sphere.
void HiddenPartOfA() {
    PlanSlopeA = h.Slope(LineAStart, LineAEnd);
    X[LineAExtended] = X[LineAStart] - 80;
    Y[LineAExtended] = LineYAt(X[LineAStart], Y[LineAStart], PlanSlopeA, X[LineAExtended]);
    const Crossings hiddenStartAndEnd = IntersectLineCircle({X[O], Y[O]}, SphereRadius, {X[LineAStart], Y[LineAStart]},
                                                            PlanSlopeA);
    h.Set(HiddenStart, hiddenStartAndEnd.a);
    h.Set(HiddenEnd, hiddenStartAndEnd.b);
    h.Line(ThickPen(White), LineAStart, LineAEnd);
    Select(ThickPen(DarkBlue));
    h.Line(HiddenStart, LineAExtended);
    h.Line(HiddenEnd, LineAEnd);
    h.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LineAStart), h.At(LineAEnd)});
}

// The point of tangency carried back to both views.
void TangencyBack() {
    f.Set(One, Meet(f.Stored(LineAStart), FrontSlopeA, h.Stored(OneNew), -1 / FrontSlopeA));
    Y[One] = Y[LineAStart] + PlanSlopeA * (X[One] - X[LineAStart]);
    Select(EmeraldPen);
    Path({h.At(OneNew), f.At(One), h.At(One)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OneNew), f.At(One), h.At(One)});
    Labels(16, Regular, {LabelNear(f.At(One), -20, -7, "1''"), LabelNear(h.At(One), 0, 3, "1'")});
}

void RadiusToTangency() {
    Select(ThinPen(Red));
    Line(f.At(O), f.At(One));
    Line(h.At(O), h.At(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(O), h.At(O)});
}

// The solved drawing alone.
void Result() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    f.EllipseOutline(f.Stored(O), SphereRadius);
    h.EllipseOutline(h.Stored(O), SphereRadius);
    FrontalA();
    Select(ThickPen(DarkBlue));
    h.Line(HiddenStart, LineAExtended);
    h.Line(HiddenEnd, LineAEnd);
    h.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    CentreLinesAbout(f.Stored(O));
    CentreLinesAbout(h.Stored(O));
    Line(ThinPen(Green), f.At(One), h.At(One));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(One), h.At(One)});
    LabelsOfLineAAndO();
    Labels(20, Italic, {LabelNear(h.At(O), 6, 3, "O'")});
    Labels(16, Regular, {LabelNear(f.At(One), -20, -7, "1''"), LabelNear(h.At(One), 0, 3, "1'")});
    Text14_13Page1();
    Text14_13Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, AxisX, NewAxisX1,  LineAOnNewView,  ChordMiddleC,  CentreOnNewView,  CutCircle,
                             TangencyOnNewView, SpherePlan, CentreLines, HiddenPartOfA, TangencyBack, RadiusToTangency, Result};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

tangent_sphere14_13::Findings tangent_sphere14_13::Found() { return {R}; }

void Text14_13Page1() { PrintPage(Page1); }

void Text14_13Page2() { PrintPage(Page2); }

// X1 || a'' => ā', the bar over the last a'.
void Text14_13Page3() { PrintPage(Page3); }

void Text14_13Page4() { PrintPage(Page4); }

void Illustration14_13() { RunStep(Steps); }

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

double SphereRadius;  // the sphere's frontal outline
double R;             // r, the circle the frontally projecting plane through a cuts
double DepthOfO;      // |Ō'| from X1: O's distance from the frontal plane
double FrontSlopeA;   // a'' at 45 degrees
double SlopeANew;     // ā'
double PlanSlopeA;    // a'

// The points of the table.  The centre O and the ends of a; where the link
// line of O'' meets X1, the ends of X1, the new views of a's ends (the
// upper end, at depth 0, on X1) and the foot of the lower one on X1.  The
// end of the link line through C'', C'' the middle of the chord a'' cuts
// from the outline, the ends of the extension lines and of the dimension
// line of r.  In the new view: the parallel to ā' at r (its end and a point
// of it), the ends and middle of r's dimension, C̄' = Ō', the left end of
// the cut circle, the point of tangency 1̄'.  a' extended past its lower end,
// and the part of it hidden by the sphere; the point of tangency 1.
// clang-format off
enum : int { O, LineAStart, LineAEnd, OOnX1 = 5, X1Start, X1End, LineAEndNew = 10, LineAStartOnX1, LineAStartNew,
             OLinkEnd, C, CExtensionEnd, RightmostExtensionEnd, DimensionFrom, DimensionTo, ParallelEnd = 20,
             ParallelAtR, NewDimensionFrom, NewDimensionTo, NewDimensionMiddle, CNew, CutCircleLeft, OneNew,
             LineAExtended = 40, HiddenStart, HiddenEnd, One = 45 };
// clang-format on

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

// clang-format off
const RunLine Page2Lines[] = {
    {465, 90, BlackText, {{RunFont::Body, "Заменой горизонтальной плоскости про-"}}},
    {445, 110, BlackText, {{RunFont::Body, "екций находим положение окружности"}}},
    {445, 130, BlackText, {{RunFont::Body, "сферы, касающейся прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Body, ", а вместе"}}},
    {445, 150, BlackText, {{RunFont::Body, "с ним — проекцию центра сферы и точку"}}},
    {445, 170, BlackText, {{RunFont::Body, "касания сферы и прямой."}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.13", Page2);

const TextLine Page3Number[] = {{458, 200, "1)"}};
// X1 || a'' => a' with the bar over the last name.
// clang-format off
const RunLine Page3Lines[] = {
    {480, 200, BlackText, {{RunFont::Body, "X"}, {RunFont::Index, "1"}, {RunFont::Body, " | |"},
                           {RunFont::Italic, " a''"}, {RunFont::Body, " =>"}, {RunFont::Italic, " a'"},
                           {RunFont::Bar}}},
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
const char Page4Given[] = "C'',  r";
const char Page4Centre[] = "C' =  O'";
const char Page4Tangency[] = "=>  1'  =>";

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);          // horizontal and new views
const Drawing f(DesignUnits, tx, tz);  // frontal view

void CentreLinesAbout(Pt centre) {
    Select(DashDotPen(Black));
    const double e = SphereRadius + 15;
    Line(Dev(centre.x, centre.y - e), Dev(centre.x, centre.y + e));
    Line(Dev(centre.x - e, centre.y), Dev(centre.x + e, centre.y));
}
Pt Lowest() { return {tx[O], tz[O] + SphereRadius}; }
Pt Rightmost() { return {tx[O] + SphereRadius, tz[O]}; }
void FrontalA() {
    Select(ThickPen(DarkBlue));
    Line(f.At(LineAStart), Dev(Lowest()));
    Line(Dev(Rightmost()), f.At(LineAEnd));
    Select(DashedPen(Blue));
    Line(Dev(Lowest()), Dev(Rightmost()));
}
void LabelsOfLineAAndO() {
    Labels(FloatScaled{20}, Italic,
           {LabelNear(Dev(f.Stored(LineAEnd)), -40, 7, "a''"), LabelNear(Dev(h.Stored(LineAEnd)), -40, 17, "a'"),
            LabelNear(Dev(f.Stored(O)), 6, -20, "O''")});
}

void Given() {
    SetCaption("    14.13   Построить  вторую  проекцию  сферы");
    OriginY = 370;
    const double s = 1.05;  // design units per unit of the construction
    SphereRadius = 70 * s;
    tx[O] = 245;
    tz[O] = OriginY - SphereRadius - 50 * s;
    FrontSlopeA = (tz[O] - (tz[O] + SphereRadius)) / ((tx[O] + SphereRadius) - tx[O]);
    tx[LineAStart] = tx[O] - 50 * s;
    tz[LineAStart] = tz[O] + FrontSlopeA * (tx[LineAStart] - tx[O] - SphereRadius);
    ty[LineAStart] = OriginY + 90 * s;
    tz[LineAEnd] = tz[O] - 0.85 * SphereRadius;
    tx[LineAEnd] = tx[O] + ((tz[LineAEnd] - tz[O]) - SphereRadius) / FrontSlopeA;
    ty[LineAEnd] = ty[LineAStart] - 80 * s;
    Select(ThickPen(DarkBlue));
    EllipseOutline({f.X(O), f.Y(O)}, SphereRadius * ScaleY);
    FrontalA();
    h.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    Line(ThinPen(DarkGreen), f.At(LineAEnd), h.At(LineAEnd));
    CentreLinesAbout(f.Stored(O));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(LineAEnd), h.At(LineAEnd), Dev(f.Stored(O))}, FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfLineAAndO();
    Text14_13Page1();
}

void AxisX() {
    Line(ThinPen(Black), Dev(10, ty[LineAEnd]), Dev(tx[LineAEnd] + 20, ty[LineAEnd]));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LineAEnd)}, FloatScaled{3});
    Labels(FloatScaled{20}, Regular, {LabelNear(Dev({15, ty[LineAEnd] - 18}), 0, 0, "X")});
    Text14_13Page2();
}

// X1 parallel to a'', where the link line of O meets it.
void NewAxisX1() {
    h.Set(OOnX1, PointAlong(f.Stored(O), -1 / FrontSlopeA, SphereRadius + 20, SmallerX));
    const Crossings x1StartAndEnd = PointsAlong({tx[OOnX1], ty[OOnX1]}, FrontSlopeA, 170);
    h.Set(X1Start, x1StartAndEnd.a);
    h.Set(X1End, x1StartAndEnd.b);
    h.Set(LineAEndNew, Meet(f.Stored(LineAEnd), -1 / FrontSlopeA, h.Stored(OOnX1), FrontSlopeA));
    Line(ThinPen(DarkGreen), f.At(LineAEnd), h.At(LineAEndNew));
    h.Line(ThinPen(Black), X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LineAEndNew), f.At(LineAEnd)}, FloatScaled{3});
    SelectFont(500, Trunc(20 * ScaleY), Times, Regular);
    Label(h.X(X1Start), h.Y(X1Start), -20, -18, "X");
    ReleaseFont();
    SelectFont(500, Trunc(14 * ScaleY), Times, Regular);
    Label(h.X(X1Start), h.Y(X1Start), -1, -21, "1");
    ReleaseFont();
    Text14_13Page3();
}

// ā' from the new projections of a's ends.
void LineAOnNewView() {
    h.Set(LineAStartOnX1, Meet(f.Stored(LineAStart), -1 / FrontSlopeA, h.Stored(OOnX1), FrontSlopeA));
    h.Set(LineAStartNew,
          PointAlong(h.Stored(LineAStartOnX1), -1 / FrontSlopeA, ty[LineAStart] - ty[LineAEnd], SmallerX));
    Select(ThinPen(Green));
    Path({Dev(tx[LineAStart], ty[LineAEnd]), f.At(LineAStart), h.At(LineAStartOnX1)});
    Select(ThinPen(DarkGreen));
    Line(h.At(LineAStart), Dev(tx[LineAStart], ty[LineAEnd]));
    h.Line(LineAStartOnX1, LineAStartNew);
    h.Line(ThickPen(DarkBlue), LineAEndNew, LineAStartNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {h.At(LineAEndNew), h.At(LineAStart), f.At(LineAStart), h.At(LineAStartNew)}, FloatScaled{3});
    LabelBar(h.At(LineAEndNew), -70, -57, 10);
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev(h.Stored(LineAEndNew)), -70, 10, "a'")});
}

// C'', the middle of the chord, and the dimension of r.
void ChordMiddleC() {
    h.Set(OLinkEnd, PointAlong(f.Stored(O), -1 / FrontSlopeA, 280, SmallerX));
    f.Set(C, Meet(f.Stored(O), -1 / FrontSlopeA, f.Stored(LineAStart), FrontSlopeA));
    f.Set(CExtensionEnd, PointAlong(f.Stored(C), -1 / FrontSlopeA, 60, LargerX));
    f.Set(RightmostExtensionEnd, PointAlong(Rightmost(), -1 / FrontSlopeA, 60, LargerX));
    f.Set(DimensionFrom, tx[CExtensionEnd] - 5, tz[CExtensionEnd] + 5 / FrontSlopeA);
    f.Set(DimensionTo, Meet(f.Stored(DimensionFrom), FrontSlopeA, f.Stored(RightmostExtensionEnd), -1 / FrontSlopeA));
    Line(ThinPen(Green), f.At(C), h.At(OLinkEnd));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    f.Line(C, CExtensionEnd);
    Line(Dev(Rightmost()), f.At(RightmostExtensionEnd));
    f.Line(DimensionFrom, DimensionTo);
    DrawArrowHead(f.X(DimensionFrom), f.Y(DimensionFrom), FrontSlopeA, 9 * ScaleY, 1, 2);
    DrawArrowHead(f.X(DimensionTo), f.Y(DimensionTo), FrontSlopeA, 9 * ScaleY, 0, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(C), Dev(f.Stored(O))}, FloatScaled{3});
    SelectFont(500, Trunc(21 * ScaleY), Times, Italic);
    Label(f.X(DimensionFrom), f.Y(DimensionFrom), -2, -32, "r");
    ReleaseFont();
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev(f.Stored(C)), -7, -25, "C''")});
    Text14_13Page4();
}

// C̄' = Ō' at r from ā' on the link line of O''.
void CentreOnNewView() {
    R = std::hypot(tx[C] - Rightmost().x, tz[C] - Rightmost().y);
    SlopeANew = h.Slope(LineAEndNew, LineAStartNew);
    h.Set(ParallelAtR, PointAlong(h.Stored(LineAEndNew), -1 / SlopeANew, R, SmallerX));
    tx[ParallelEnd] = tx[LineAStartNew] - 5;
    ty[ParallelEnd] = LineYAt(tx[ParallelAtR], ty[ParallelAtR], SlopeANew, tx[ParallelEnd]);
    h.Set(NewDimensionFrom, PointAlong(h.Stored(LineAEndNew), SlopeANew, 30, SmallerX));
    h.Set(NewDimensionTo, PointAlong(h.Stored(ParallelAtR), SlopeANew, 30, SmallerX));
    h.Set(NewDimensionMiddle, (tx[NewDimensionFrom] + tx[NewDimensionTo]) / 2,
          (ty[NewDimensionFrom] + ty[NewDimensionTo]) / 2);
    h.Set(CNew, Meet(h.Stored(ParallelEnd), SlopeANew, f.Stored(O), -1 / FrontSlopeA));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(NewDimensionFrom, NewDimensionTo);
    DrawArrowHead(h.X(NewDimensionFrom), h.Y(NewDimensionFrom), -1 / SlopeANew, 9 * ScaleY, 0, 2);
    DrawArrowHead(h.X(NewDimensionTo), h.Y(NewDimensionTo), -1 / SlopeANew, 9 * ScaleY, 1, 2);
    const Pt l = h.At(NewDimensionMiddle);
    Path({l, {l.x + Sx(10), l.y - Sy(50)}, {l.x + Sx(30), l.y - Sy(50)}});
    LabelBar(h.At(CNew), -32, -16, -27);
    LabelBar(h.At(CNew), 5, 21, -27);
    h.Line(ThinPen(DarkBlue), ParallelEnd, ParallelAtR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(CNew)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(Dev(h.Stored(NewDimensionMiddle)), 16, -68, "r")});
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev(h.Stored(CNew)), -32, -27, "C' = O'")});
}

// The cut circle in true size.
void CutCircle() {
    h.Set(CutCircleLeft, tx[CNew] - R, ty[CNew]);
    Select(ThickPen(DarkBlue));
    EllipseOutline({h.X(CNew), h.Y(CNew)}, R * ScaleY);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(Dev(tx[CutCircleLeft] - 30, ty[CNew]), h.At(CNew));
    DrawArrowHead(h.X(CutCircleLeft), h.Y(CutCircleLeft), 0.01, 9 * ScaleY, 1, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(CNew)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(Dev(h.Stored(CutCircleLeft)), -16, -18, "r")});
}

// The point of tangency in the new view: the foot of the perpendicular.
void TangencyOnNewView() {
    h.Set(OneNew, Meet(h.Stored(CNew), -1 / SlopeANew, h.Stored(LineAEndNew), SlopeANew));
    RightAngleSign(CornersOnRoots(h.At(OneNew), SlopeANew, -1 / SlopeANew, 13, {SmallerX, SmallerX, SmallerX}), Sy(2));
    LabelBar(h.At(OneNew), -11, -1, 10);
    h.Line(ThinPen(Red), CNew, OneNew);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OneNew)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(CNew)}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {LabelNear(Dev(h.Stored(OneNew)), -11, 10, "1'")});
}

// O' at the centre's distance from the frontal plane, below X.
void SpherePlan() {
    DepthOfO = std::hypot(tx[CNew] - tx[OOnX1], ty[CNew] - ty[OOnX1]);
    ty[O] = ty[LineAEnd] + DepthOfO;
    Line(ThinPen(Green), f.At(O), Dev(tx[O], ty[LineAEnd]));
    Select(ThinPen(DarkGreen));
    h.Line(CNew, OOnX1);
    Line(Dev(tx[O], ty[LineAEnd]), h.At(O));
    Select(ThickPen(DarkBlue));
    EllipseOutline({h.X(O), h.Y(O)}, SphereRadius * ScaleY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Dev(f.Stored(O)), Dev(h.Stored(O)), h.At(CNew)}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev(h.Stored(O)), 6, 3, "O'")});
}

void CentreLines() {
    CentreLinesAbout(h.Stored(O));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Dev(h.Stored(O))}, FloatScaled{3});
}

// a' redrawn with its hidden part under the sphere.
void HiddenPartOfA() {
    PlanSlopeA = h.Slope(LineAStart, LineAEnd);
    tx[LineAExtended] = tx[LineAStart] - 80;
    ty[LineAExtended] = LineYAt(tx[LineAStart], ty[LineAStart], PlanSlopeA, tx[LineAExtended]);
    const Crossings hiddenStartAndEnd = IntersectLineCircle({tx[O], ty[O]}, SphereRadius,
                                                            {tx[LineAStart], ty[LineAStart]}, PlanSlopeA);
    h.Set(HiddenStart, hiddenStartAndEnd.a);
    h.Set(HiddenEnd, hiddenStartAndEnd.b);
    h.Line(ThickPen(White), LineAStart, LineAEnd);
    Select(ThickPen(DarkBlue));
    h.Line(HiddenStart, LineAExtended);
    h.Line(HiddenEnd, LineAEnd);
    h.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LineAStart), h.At(LineAEnd)}, FloatScaled{3});
}

// The point of tangency carried back to both views.
void TangencyBack() {
    f.Set(One, Meet(f.Stored(LineAStart), FrontSlopeA, h.Stored(OneNew), -1 / FrontSlopeA));
    ty[One] = ty[LineAStart] + PlanSlopeA * (tx[One] - tx[LineAStart]);
    Select(EmeraldPen);
    Path({h.At(OneNew), f.At(One), h.At(One)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(OneNew), f.At(One), h.At(One)}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular,
           {LabelNear(Dev(f.Stored(One)), -20, -7, "1''"), LabelNear(Dev(h.Stored(One)), 0, 3, "1'")});
}

void RadiusToTangency() {
    Select(ThinPen(Red));
    Line(f.At(O), f.At(One));
    Line(h.At(O), h.At(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Dev(f.Stored(O)), Dev(h.Stored(O))}, FloatScaled{3});
}

// The solved drawing alone.
void Result() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    EllipseOutline({f.X(O), f.Y(O)}, SphereRadius * ScaleY);
    EllipseOutline({h.X(O), h.Y(O)}, SphereRadius * ScaleY);
    FrontalA();
    Select(ThickPen(DarkBlue));
    h.Line(HiddenStart, LineAExtended);
    h.Line(HiddenEnd, LineAEnd);
    h.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    CentreLinesAbout(f.Stored(O));
    CentreLinesAbout(h.Stored(O));
    Line(ThinPen(Green), f.At(One), h.At(One));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(One), h.At(One)}, FloatScaled{3});
    LabelsOfLineAAndO();
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev(h.Stored(O)), 6, 3, "O'")});
    Labels(FloatScaled{16}, Regular,
           {LabelNear(Dev(f.Stored(One)), -20, -7, "1''"), LabelNear(Dev(h.Stored(One)), 0, 3, "1'")});
    Text14_13Page1();
    Text14_13Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, AxisX, NewAxisX1,  LineAOnNewView,  ChordMiddleC,  CentreOnNewView,  CutCircle,
                             TangencyOnNewView, SpherePlan, CentreLines, HiddenPartOfA, TangencyBack, RadiusToTangency, Result};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

// A bar over the ink of the bytes [at, at + len) of a text written at device
// x in a font, at design y.
void BarOver(const PageFont& font, double x, const char* text, std::size_t at, std::size_t len, double y) {
    const double right = TextInkN(font, x, text, at + len).right;
    const std::string part(text + at, len);
    const InkSpan own = TextInk(font, 0, part.c_str());
    Line(ThinPen(Black), {right - (own.right - own.left), Sy(y)}, {right, Sy(y)});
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
    const PageFont italic = {ScaledFontHeight(21), Times, Italic};
    const double y1 = Sy(230), y2 = Sy(255);
    PrintPiece(italic, Sx(480), y1, Page4Given);
    double x = PieceAfterText(italic, Sx(480), Page4Given, Page4Given, body, "=>", y1, Blank);
    const double centre = PieceAfterText(body, x, "=>", "=>", italic, Page4Centre, y1, Blank);
    x = PieceAfterText(italic, centre, Page4Centre, Page4Centre, body, Page4Tangency, y1, Blank);
    BarOver(italic, centre, Page4Centre, 0, 2, 230);
    BarOver(italic, centre, Page4Centre, 6, 2, 230);
    BarOver(body, x, Page4Tangency, 4, 2, 230);
    // The second row ends where the first does: O', 1'', 1' after the arrow.
    PrintPiece(body, Sx(670), y2, "=>");
    x = PieceAfterText(body, Sx(670), "=>", "=>", italic, "O'", y2, Blank);
    PieceAfterText(italic, x, "O'", "O'", body, ", 1'',  1'", y2, 1);
}

void Illustration14_13() { RunStep(Steps); }

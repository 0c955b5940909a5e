// Problem 14.13: the missing horizontal projection of a sphere, given by its
// frontal outline, that touches the line a, and the point of tangency.  A
// new horizontal plane (X1 ∥ a'') is parallel to the frontally projecting
// plane through a, which cuts the sphere in a circle of radius r (half the
// chord a'' cuts from the outline); in the new view that circle is true,
// its centre C̄' = Ō' at r from ā' on the link line of O'', and the foot of
// the perpendicular from it to ā' is the point of tangency.  Design units:
// frontal view (x, z), horizontal and new views (x, y).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace tangent_sphere {
PointTable<PointCount> P;
}  // namespace tangent_sphere
using namespace tangent_sphere;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 370;

// The design units per unit of the construction and the sphere's radius.
constexpr double Unit = 1.05, SphereRadius = 70 * Unit;
// O'' at OX, OHeight units above the sphere's lowest on the ground; a''s
// start AStartLeftOfO units left of O'' (its plan AStartDepth units below
// the ground line), its end AEndRise radii above O'' and its plan
// AEndNearer units above the start's.
constexpr double OX = 245, OHeight = 50, AStartLeftOfO = 50, AStartDepth = 90, AEndRise = 0.85, AEndNearer = 80;
// How far lines are drawn: X1 from O's link past the sphere and either side
// of that point; O's link to the new view; the extension lines of r and
// its arrow a little inside them; r's dimension on the new view back from
// ā'; the parallel to ā' past its start; a' drawn on past its start.
constexpr double X1PastSphere = 20, X1Half = 170, OLinkDrawn = 280, ExtensionDrawn = 60, DimensionInside = 5;
constexpr double NewDimensionBack = 30, ParallelPastA = 5, AExtendedDrawn = 80;

const View h(DesignUnits, P, Projection::Plan);   // horizontal and new views
const View f(DesignUnits, P, Projection::Front);  // frontal view

constexpr double Blank = 5;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{445, 20, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {510, 20, BlackText, {{RunFont::Body, 0, "Построить недостающую проекцию"}}},
    {445, 40, BlackText, {{RunFont::Body, 0, "сферы, касающейся прямой"},
                          WithinBlanks(RunFont::Italic, " a.", 0, GivenBlue)}},
    {465, 61, BlackText, {{RunFont::Body, 0, "Найти точку касания."}}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(445, 85),
                               .runStyle = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.13", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {465, 90, BlackText, {{RunFont::Body, 0, "Заменой горизонтальной плоскости про-"}}},
    {445, 110, BlackText, {{RunFont::Body, 0, "екций находим положение окружности"}}},
    {445, 130, BlackText, {{RunFont::Body, 0, "сферы, касающейся прямой"}, WithinBlanks(RunFont::Italic, " a"),
                           {RunFont::Body, 0.5, ", а вместе"}}},
    {445, 150, BlackText, {{RunFont::Body, 0, "с ним — проекцию центра сферы и точку"}}},
    {445, 170, BlackText, {{RunFont::Body, 0, "касания сферы и прямой."}}},
};
// clang-format on
constexpr RunStyle Page2Runs = {.italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page2 = ProblemPage(Page2Lines, {.height = PageBody, .runStyle = Page2Runs});
MORLIN_PAGE("14.13", Page2);

const TextLine Page3Number[] = {{458, 200, "1)"}};
// X1 || a'' => a' with the bar over the last name.
// clang-format off
const SetLine Page3Lines[] = {
    {480, 200, BlackText, {{RunFont::Body, 0, "X"}, {RunFont::Index, 0.5, "1", 9},
                           WithinBlanks(RunFont::Body, " ||"), WithinBlanks(RunFont::Italic, " a''"),
                           WithinBlanks(RunFont::Body, " =>"), WithinBlanks(RunFont::Italic, " a'"),
                           BarOverRuns(1, 0, 0)}},
};
// clang-format on
constexpr RunStyle Page3Runs = {.index = 16, .italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, Page3Runs, PageBody);
MORLIN_PAGE("14.13", Page3);

const TextLine Page4Number[] = {{458, 230, "2)"}};
// The chain C'', r => C̄' = Ō' => 1̄' => O', 1'', 1' in two rows, the second
// ending where the first does.
// clang-format off
const SetLine Page4Lines[] = {
    {480, 230, BlackText, {{RunFont::Italic, 0, "C'',  r"}, {RunFont::Body, Blank, "=>"},
                           {RunFont::Italic, Blank, "C' =  O'"}, BarOverLetters(0, 2), BarOverLetters(6, 2),
                           {RunFont::Body, Blank, "=>  1'  =>"}, BarOverLetters(4, 2)}},
    {670, 255, BlackText, {{RunFont::Body, 0, "=>"}, {RunFont::Italic, Blank, "O'"},
                           {RunFont::Body, 1, ", 1'',  1'"}}},
};
// clang-format on
constexpr RunStyle Page4Runs = {.italic = 21};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .runStyle = Page4Runs,
                               .setLines = Page4Lines};
MORLIN_PAGE("14.13", Page4);

// ---------------------------------------------------------------- drawing

void CentreLinesAbout(Pt centre) {
    const double e = SphereRadius + 15;
    h.CentreLines(DashDotPen(Black), centre, e, e);
}
Pt Lowest() { return {P[O].x, P[O].z + SphereRadius}; }
Pt Rightmost() { return {P[O].x + SphereRadius, P[O].z}; }
// Read off the table: the slopes of a'' (at 45 degrees, touching the
// outline at its lowest and rightmost points), of ā' and of a'; r, the
// circle the frontally projecting plane through a cuts, from C'' to the
// outline's rightmost point.
// Each is read by many steps: kept out of line, since a copy in each step
// would only make the program larger.
[[gnu::noinline]] double FrontSlopeOfA() {
    return (P[O].z - (P[O].z + SphereRadius)) / ((P[O].x + SphereRadius) - P[O].x);
}
[[gnu::noinline]] double NewSlopeOfA() { return h.Slope(LineAEndNew, LineAStartNew); }
[[gnu::noinline]] double PlanSlopeOfA() { return h.Slope(LineAStart, LineAEnd); }
[[gnu::noinline]] double CircleRadius() { return std::hypot(P[C].x - Rightmost().x, P[C].z - Rightmost().y); }
void FrontalA() {
    f.Line(ThickPen(DarkBlue), f.Stored(LineAStart), Lowest());
    f.Line(ThickPen(DarkBlue), Rightmost(), f.Stored(LineAEnd));
    f.Line(DashedPen(Blue), Lowest(), Rightmost());
}
// The labels of the points, in the order the steps set them.
const LabelInView LineAAndONames[] = {{&f, {LineAEnd, -40, 7, "a''"}},
                                      {&h, {LineAEnd, -40, 17, "a'"}},
                                      {&f, {O, 6, -20, "O''"}}};
const LabelInView OfOneNames[] = {{&f, {One, -20, -7, "1''"}}, {&h, {One, 0, 3, "1'"}}};
const LabelInView LineAOnNewViewNames[] = {{&h, {LineAEndNew, -70, 10, "a'"}}};
const LabelInView ChordMiddleCNames[] = {{&f, {C, -7, -25, "C''"}}};
const LabelInView CentreOnNewViewNames[] = {{&h, {NewDimensionMiddle, 16, -68, "r"}}};
const LabelInView CentreOnNewViewIndices[] = {{&h, {CNew, -32, -27, "C' = O'"}}};
const LabelInView CutCircleNames[] = {{&h, {CutCircleLeft, -16, -18, "r"}}};
const LabelInView TangencyOnNewViewNames[] = {{&h, {OneNew, -11, 10, "1'"}}};
const LabelInView SpherePlanNames[] = {{&h, {O, 6, 3, "O'"}}};
const LabelInView ResultNames[] = {{&h, {O, 6, 3, "O'"}}};

void LabelsOfLineAAndO() { LabelsInViews(20, Times, Italic, LineAAndONames); }

void NamesOfOne() { LabelsInViews(16, Times, Regular, OfOneNames); }

// ------------------------------------------------------------ construction
// O'' and a'' given, a'' at 45° touching the outline at its lowest and
// rightmost points, a' by its ends; X1 ∥ a'' and ā' on the new view; C'',
// the middle of the chord a cuts, and r; C̄' = Ō' at r from ā'; the
// tangency 1̄ and O' at the distance of Ō' from X1; a''s part hidden by
// the sphere; 1 back in both views.
void Construct() {
    P[O].x = OX;
    P[O].z = GroundY - SphereRadius - OHeight * Unit;
    const double frontSlopeA = FrontSlopeOfA();
    P[LineAStart].x = P[O].x - AStartLeftOfO * Unit;
    P[LineAStart].z = P[O].z + frontSlopeA * (P[LineAStart].x - P[O].x - SphereRadius);
    P[LineAStart].y = GroundY + AStartDepth * Unit;
    P[LineAEnd].z = P[O].z - AEndRise * SphereRadius;
    P[LineAEnd].x = P[O].x + ((P[LineAEnd].z - P[O].z) - SphereRadius) / frontSlopeA;
    P[LineAEnd].y = P[LineAStart].y - AEndNearer * Unit;

    h.Set(OOnX1, PointAlong(f.Stored(O), -1 / FrontSlopeOfA(), SphereRadius + X1PastSphere, SmallerX));
    const Crossings x1StartAndEnd = PointsAlong(h.Stored(OOnX1), FrontSlopeOfA(), X1Half);
    h.Set(X1Start, x1StartAndEnd.a);
    h.Set(X1End, x1StartAndEnd.b);
    h.Set(LineAEndNew, Meet(f.Stored(LineAEnd), -1 / FrontSlopeOfA(), h.Stored(OOnX1), FrontSlopeOfA()));
    h.Set(LineAStartOnX1, Meet(f.Stored(LineAStart), -1 / FrontSlopeOfA(), h.Stored(OOnX1), FrontSlopeOfA()));
    h.Set(LineAStartNew,
          PointAlong(h.Stored(LineAStartOnX1), -1 / FrontSlopeOfA(), P[LineAStart].y - P[LineAEnd].y, SmallerX));

    h.Set(OLinkEnd, PointAlong(f.Stored(O), -1 / FrontSlopeOfA(), OLinkDrawn, SmallerX));
    f.Set(C, Meet(f.Stored(O), -1 / FrontSlopeOfA(), f.Stored(LineAStart), FrontSlopeOfA()));
    f.Set(CExtensionEnd, PointAlong(f.Stored(C), -1 / FrontSlopeOfA(), ExtensionDrawn, LargerX));
    f.Set(RightmostExtensionEnd, PointAlong(Rightmost(), -1 / FrontSlopeOfA(), ExtensionDrawn, LargerX));
    f.Set(DimensionFrom, P[CExtensionEnd].x - DimensionInside, P[CExtensionEnd].z + DimensionInside / FrontSlopeOfA());
    f.Set(DimensionTo,
          Meet(f.Stored(DimensionFrom), FrontSlopeOfA(), f.Stored(RightmostExtensionEnd), -1 / FrontSlopeOfA()));

    h.Set(ParallelAtR, PointAlong(h.Stored(LineAEndNew), -1 / NewSlopeOfA(), CircleRadius(), SmallerX));
    P[ParallelEnd].x = P[LineAStartNew].x - ParallelPastA;
    P[ParallelEnd].y = LineYAt(P[ParallelAtR].x, P[ParallelAtR].y, NewSlopeOfA(), P[ParallelEnd].x);
    h.Set(NewDimensionFrom, PointAlong(h.Stored(LineAEndNew), NewSlopeOfA(), NewDimensionBack, SmallerX));
    h.Set(NewDimensionTo, PointAlong(h.Stored(ParallelAtR), NewSlopeOfA(), NewDimensionBack, SmallerX));
    h.Midpoint(NewDimensionMiddle, NewDimensionFrom, NewDimensionTo);
    h.Set(CNew, Meet(h.Stored(ParallelEnd), NewSlopeOfA(), f.Stored(O), -1 / FrontSlopeOfA()));
    h.Set(CutCircleLeft, P[CNew].x - CircleRadius(), P[CNew].y);
    h.Set(OneNew, Meet(h.Stored(CNew), -1 / NewSlopeOfA(), h.Stored(LineAEndNew), NewSlopeOfA()));

    P[O].y = P[LineAEnd].y + Distance(h, CNew, OOnX1);
    P[LineAExtended].x = P[LineAStart].x - AExtendedDrawn;
    P[LineAExtended].y = LineYAt(P[LineAStart].x, P[LineAStart].y, PlanSlopeOfA(), P[LineAExtended].x);
    const Crossings hiddenStartAndEnd = LineMeetsCircle(h.Stored(O), SphereRadius, h.Stored(LineAStart),
                                                        PlanSlopeOfA());
    h.Set(HiddenStart, hiddenStartAndEnd.a);
    h.Set(HiddenEnd, hiddenStartAndEnd.b);
    f.Set(One, Meet(f.Stored(LineAStart), FrontSlopeOfA(), h.Stored(OneNew), -1 / FrontSlopeOfA()));
    P[One].y = P[LineAStart].y + PlanSlopeOfA() * (P[One].x - P[LineAStart].x);
}

void Given() {
    Construct();
    SetCaption("    14.13   Построить  вторую  проекцию  сферы");
    Select(ThickPen(DarkBlue));
    f.Circle(f.Stored(O), SphereRadius);
    FrontalA();
    h.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    TwoViewLink(ThinPen(DarkGreen), f, h, LineAEnd);
    CentreLinesAbout(f.Stored(O));
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEnd, O});
    h.Dots({LineAEnd});
    SelectTextColour(BlackText);
    LabelsOfLineAAndO();
    Text14_13Page1();
}

void AxisX() {
    h.Line(ThinPen(Black), Pt{10, P[LineAEnd].y}, Pt{P[LineAEnd].x + 20, P[LineAEnd].y});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEnd});
    h.Labels(20, Times, Regular, {{Pt{15, P[LineAEnd].y - 18}, 0, 0, "X"}});
    Text14_13Page2();
}

// X1 parallel to a'', where the link line of O meets it.
void NewAxisX1() {
    LineBetweenViews(ThinPen(DarkGreen), f, LineAEnd, h, LineAEndNew);
    h.Line(ThinPen(Black), X1Start, X1End);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEndNew});
    f.Dots({LineAEnd});
    h.TurnedLabel(20, Times, Regular, 50.0, X1Start, -20, -18, "X");
    h.TurnedLabel(14, Times, Regular, 50.0, X1Start, -1, -21, "1");
    Text14_13Page3();
}

// ā' from the new projections of a's ends.
void LineAOnNewView() {
    Select(ThinPen(Green));
    // From the axis X up to a'' and back down to X1: a link across the views.
    const Pt onAxis = {P[LineAStart].x, P[LineAEnd].y};
    h.Path(ThinPen(Green), {onAxis, f.Stored(LineAStart), h.Stored(LineAStartOnX1)});
    h.Line(ThinPen(DarkGreen), h.Stored(LineAStart), onAxis);
    h.Line(ThinPen(DarkGreen), LineAStartOnX1, LineAStartNew);
    h.Line(ThickPen(DarkBlue), LineAEndNew, LineAStartNew);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEndNew, LineAStart, LineAStartNew});
    f.Dots({LineAStart});
    h.LabelBar(LineAEndNew, -70, -57, 10);
    LabelsInViews(20, Times, Italic, LineAOnNewViewNames);
}

// C'', the middle of the chord, and the dimension of r.
void ChordMiddleC() {
    LineBetweenViews(ThinPen(Green), f, C, h, OLinkEnd);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    f.Line(ThinPen(Black), C, CExtensionEnd);
    f.Line(ThinPen(Black), Rightmost(), f.Stored(RightmostExtensionEnd));
    f.Line(ThinPen(Black), DimensionFrom, DimensionTo);
    f.ArrowHead(f.Stored(DimensionFrom), FrontSlopeOfA(), 9, View::BackTowardsLargerX, View::WholeHead);
    f.ArrowHead(f.Stored(DimensionTo), FrontSlopeOfA(), 9, View::BackTowardsSmallerX, View::WholeHead);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, O});
    f.TurnedLabel(21, Times, Italic, 50.0, DimensionFrom, -2, -32, "r");
    LabelsInViews(20, Times, Italic, ChordMiddleCNames);
    Text14_13Page4();
}

// C̄' = Ō' at r from ā' on the link line of O''.
void CentreOnNewView() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(ThinPen(Black), NewDimensionFrom, NewDimensionTo);
    h.ArrowHead(h.Stored(NewDimensionFrom), -1 / NewSlopeOfA(), 9, View::BackTowardsSmallerX, View::WholeHead);
    h.ArrowHead(h.Stored(NewDimensionTo), -1 / NewSlopeOfA(), 9, View::BackTowardsLargerX, View::WholeHead);
    h.Path(h.Stored(NewDimensionMiddle), {{0, 0}, {10, -50}, {30, -50}});
    h.LabelBar(CNew, -32, -16, -27);
    h.LabelBar(CNew, 5, 21, -27);
    h.Line(ThinPen(DarkBlue), ParallelEnd, ParallelAtR);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {CNew});
    LabelsInViews(21, Times, Italic, CentreOnNewViewNames);
    LabelsInViews(20, Times, Italic, CentreOnNewViewIndices);
}

// The cut circle in true size.
void CutCircle() {
    Select(ThickPen(DarkBlue));
    h.Circle(h.Stored(CNew), CircleRadius());
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(ThinPen(Black), Pt{P[CutCircleLeft].x - 30, P[CNew].y}, h.Stored(CNew));
    h.ArrowHead(h.Stored(CutCircleLeft), 0.01, 9, View::BackTowardsLargerX, View::WholeHead);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {CNew});
    LabelsInViews(21, Times, Italic, CutCircleNames);
}

// The point of tangency in the new view: the foot of the perpendicular.
void TangencyOnNewView() {
    h.RightAngleSign(
        SignOnRoots{h.Stored(OneNew), NewSlopeOfA(), -1 / NewSlopeOfA(), 13, {SmallerX, SmallerX, SmallerX}}, 2);
    h.LabelBar(OneNew, -11, -1, 10);
    h.Line(ThinPen(Red), CNew, OneNew);
    h.Dot(OneNew, Red);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {CNew});
    LabelsInViews(16, Times, Regular, TangencyOnNewViewNames);
}

// O' at the centre's distance from the frontal plane, below X.
void SpherePlan() {
    const Pt onAxis = {P[O].x, P[LineAEnd].y};
    LineBetweenViews(ThinPen(Green), f, f.Stored(O), h, onAxis);
    h.Line(ThinPen(DarkGreen), CNew, OOnX1);
    h.Line(ThinPen(DarkGreen), onAxis, h.Stored(O));
    Select(ThickPen(DarkBlue));
    h.Circle(h.Stored(O), SphereRadius);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    h.Dots({O, CNew});
    LabelsInViews(20, Times, Italic, SpherePlanNames);
}

void CentreLines() {
    CentreLinesAbout(h.Stored(O));
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
}

// a' redrawn with its hidden part under the sphere.
void HiddenPartOfA() {
    h.Line(ThickPen(White), LineAStart, LineAEnd);
    h.Line(ThickPen(DarkBlue), HiddenStart, LineAExtended);
    h.Line(ThickPen(DarkBlue), HiddenEnd, LineAEnd);
    h.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart, LineAEnd});
}

// The point of tangency carried back to both views.
void TangencyBack() {
    // From the new view up to 1'' and down to 1': links across the views.
    h.Path(EmeraldPen, {h.Stored(OneNew), f.Stored(One), h.Stored(One)});
    h.Dots(ThinPen(Red), ColorBrush(Red), {OneNew, One});
    f.Dots({One});
    NamesOfOne();
}

void RadiusToTangency() {
    f.Line(ThinPen(Red), O, One);
    h.Line(ThinPen(Red), O, One);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    h.Dots({O});
}

// The solved drawing alone.
void Result() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    f.Circle(f.Stored(O), SphereRadius);
    h.Circle(h.Stored(O), SphereRadius);
    FrontalA();
    h.Line(ThickPen(DarkBlue), HiddenStart, LineAExtended);
    h.Line(ThickPen(DarkBlue), HiddenEnd, LineAEnd);
    h.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    CentreLinesAbout(f.Stored(O));
    CentreLinesAbout(h.Stored(O));
    TwoViewLink(ThinPen(Green), f, h, One);
    f.Dot(One, Red);
    h.Dots({One});
    LabelsOfLineAAndO();
    LabelsInViews(20, Times, Italic, ResultNames);
    NamesOfOne();
    Text14_13Page1();
    Text14_13Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, AxisX, NewAxisX1,  LineAOnNewView,  ChordMiddleC,  CentreOnNewView,  CutCircle,
                             TangencyOnNewView, SpherePlan, CentreLines, HiddenPartOfA, TangencyBack, RadiusToTangency, Result};
// clang-format on

}  // namespace

tangent_sphere::Findings tangent_sphere::Found() { return {CircleRadius()}; }

void Text14_13Page1() { PrintPage(Page1); }

void Text14_13Page2() { PrintPage(Page2); }

// X1 || a'' => ā', the bar over the last a'.
void Text14_13Page3() { PrintPage(Page3); }

void Text14_13Page4() { PrintPage(Page4); }

void Illustration14_13() { RunStep(Steps); }

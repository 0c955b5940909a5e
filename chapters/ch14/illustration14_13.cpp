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
// The axis X from AxisXLeft to past a''s end, its name at AxisXNameX above
// it; r's leader on the new view bent and ended at these offsets from its
// dimension's middle; the radius r of the cut circle drawn on outside it,
// its arrow drawn along a slope just off the level.
constexpr double AxisXLeft = 10, AxisXPastA = 20, AxisXNameX = 15, AxisXNameDy = -18;
constexpr Pt RLeaderBend = {10, -50}, RLeaderEnd = {30, -50};
constexpr double RadiusLineOutside = 30, LevelArrowSlope = 0.01;

const View plan(DesignUnits, P, Projection::Plan);  // the plan, and the new view on the sheet
const View front(DesignUnits, P, Projection::Front);

// The gap before each run of the fourth page's chain of findings.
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
    plan.CentreLines(DashDotPen(Black), centre, e, e);
}
Pt Lowest() { return {P[O].x, P[O].z + SphereRadius}; }
Pt Rightmost() { return {P[O].x + SphereRadius, P[O].z}; }
// Read off the table: the slopes of a'' (at 45 degrees, touching the
// outline at its lowest and rightmost points), of ā' and of a'; r, the
// circle the frontally projecting plane through a cuts, from C'' to the
// outline's rightmost point.
double FrontSlopeOfA() { return Slope(Lowest(), Rightmost()); }
double NewSlopeOfA() { return plan.Slope(LineAEndNew, LineAStartNew); }
double PlanSlopeOfA() { return plan.Slope(LineAStart, LineAEnd); }
double CircleRadius() { return Distance(front.Stored(C), Rightmost()); }
void FrontalA() {
    front.Line(ThickPen(DarkBlue), front.Stored(LineAStart), Lowest());
    front.Line(ThickPen(DarkBlue), Rightmost(), front.Stored(LineAEnd));
    front.Line(DashedPen(Blue), Lowest(), Rightmost());
}
// The labels of the points, in the order the steps set them.
const LabelInView LineAAndONames[] = {{&front, {LineAEnd, -40, 7, "a''"}},
                                      {&plan, {LineAEnd, -40, 17, "a'"}},
                                      {&front, {O, 6, -20, "O''"}}};
const LabelInView OfOneNames[] = {{&front, {One, -20, -7, "1''"}}, {&plan, {One, 0, 3, "1'"}}};
const LabelInView LineAOnNewViewNames[] = {{&plan, {LineAEndNew, -70, 10, "a'"}}};
const LabelInView ChordMiddleCNames[] = {{&front, {C, -7, -25, "C''"}}};
const LabelInView CentreOnNewViewNames[] = {{&plan, {NewDimensionMiddle, 16, -68, "r"}}};
const LabelInView CentreOnNewViewIndices[] = {{&plan, {CNew, -32, -27, "C' = O'"}}};
const LabelInView CutCircleNames[] = {{&plan, {CutCircleLeft, -16, -18, "r"}}};
const LabelInView TangencyOnNewViewNames[] = {{&plan, {OneNew, -11, 10, "1'"}}};
const LabelInView SpherePlanNames[] = {{&plan, {O, 6, 3, "O'"}}};

void LabelsOfLineAAndO() { LabelsInViews(20, Times, Italic, LineAAndONames); }

void NamesOfOne() { LabelsInViews(16, Times, Regular, OfOneNames); }

// ------------------------------------------------------------ construction
// O'' and a'' given, a'' at 45° touching the outline at its lowest and
// rightmost points, a' by its ends; X1 ∥ a'' and ā' on the new view; C'',
// the middle of the chord a cuts, and r; C̄' = Ō' at r from ā'; the
// tangency 1̄ and O' at the distance of Ō' from X1; a''s part hidden by
// the sphere; 1 back in both views.
void Construct() {
    P[O] = Pt3{OX, 0, GroundY - SphereRadius - OHeight * Unit};  // O' is found last
    const double kf = FrontSlopeOfA(), normalF = -1 / kf;        // a'' and the links of the new view
    const Pt aStart = PointAtX(Rightmost(), kf, P[O].x - AStartLeftOfO * Unit);
    P[LineAStart] = Pt3{aStart.x, GroundY + AStartDepth * Unit, aStart.y};
    const Pt aEnd = PointAtY(Lowest(), kf, P[O].z - AEndRise * SphereRadius);
    P[LineAEnd] = Pt3{aEnd.x, P[LineAStart].y - AEndNearer * Unit, aEnd.y};

    plan.Set(OOnX1, PointAlong(front.Stored(O), normalF, SphereRadius + X1PastSphere, SmallerX));  // on O's link
    const Crossings x1StartAndEnd = PointsAlong(plan.Stored(OOnX1), kf, X1Half);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    plan.Set(LineAEndNew, Meet(front.Stored(LineAEnd), normalF, plan.Stored(OOnX1), kf));
    plan.Set(LineAStartOnX1, Meet(front.Stored(LineAStart), normalF, plan.Stored(OOnX1), kf));
    plan.Set(LineAStartNew,
             PointAlong(plan.Stored(LineAStartOnX1), normalF, P[LineAStart].y - P[LineAEnd].y, SmallerX));

    plan.Set(OLinkEnd, PointAlong(front.Stored(O), normalF, OLinkDrawn, SmallerX));
    front.Set(C, Meet(front.Stored(O), normalF, front.Stored(LineAStart), kf));
    front.Set(CExtensionEnd, PointAlong(front.Stored(C), normalF, ExtensionDrawn, LargerX));
    front.Set(RightmostExtensionEnd, PointAlong(Rightmost(), normalF, ExtensionDrawn, LargerX));
    front.PointAtX(DimensionFrom, CExtensionEnd, normalF, P[CExtensionEnd].x - DimensionInside);
    front.Set(DimensionTo, Meet(front.Stored(DimensionFrom), kf, front.Stored(RightmostExtensionEnd), normalF));

    const double kn = NewSlopeOfA(), normalNew = -1 / kn;  // ā' and its normals
    plan.Set(ParallelAtR, PointAlong(plan.Stored(LineAEndNew), normalNew, CircleRadius(), SmallerX));
    plan.PointAtX(ParallelEnd, ParallelAtR, kn, P[LineAStartNew].x - ParallelPastA);
    plan.Set(NewDimensionFrom, PointAlong(plan.Stored(LineAEndNew), kn, NewDimensionBack, SmallerX));
    plan.Set(NewDimensionTo, PointAlong(plan.Stored(ParallelAtR), kn, NewDimensionBack, SmallerX));
    plan.Midpoint(NewDimensionMiddle, NewDimensionFrom, NewDimensionTo);
    plan.Set(CNew, Meet(plan.Stored(ParallelEnd), kn, front.Stored(O), normalF));
    plan.Set(CutCircleLeft, P[CNew].x - CircleRadius(), P[CNew].y);
    plan.Set(OneNew, Meet(plan.Stored(CNew), normalNew, plan.Stored(LineAEndNew), kn));

    P[O].y = P[LineAEnd].y + Distance(plan, CNew, OOnX1);
    plan.PointAtX(LineAExtended, LineAStart, PlanSlopeOfA(), P[LineAStart].x - AExtendedDrawn);
    const Crossings hiddenStartAndEnd = LineMeetsCircle(plan.Stored(O), SphereRadius, plan.Stored(LineAStart),
                                                        PlanSlopeOfA());
    plan.Set(HiddenStart, hiddenStartAndEnd.a);
    plan.Set(HiddenEnd, hiddenStartAndEnd.b);
    front.Set(One, Meet(front.Stored(LineAStart), kf, plan.Stored(OneNew), normalF));
    P[One].y = PointAtX(plan.Stored(LineAStart), PlanSlopeOfA(), P[One].x).y;
}

void Given() {
    Construct();
    SetCaption("    14.13   Построить  вторую  проекцию  сферы");
    front.Circle(ThickPen(DarkBlue), front.Stored(O), SphereRadius);
    FrontalA();
    plan.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    TwoViewLink(ThinPen(DarkGreen), front, plan, LineAEnd);
    CentreLinesAbout(front.Stored(O));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEnd, O});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEnd});
    SelectTextColour(BlackText);
    LabelsOfLineAAndO();
    Text14_13Page1();
}

void AxisX() {
    plan.Line(ThinPen(Black), Pt{AxisXLeft, P[LineAEnd].y}, Pt{P[LineAEnd].x + AxisXPastA, P[LineAEnd].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEnd});
    plan.Labels(20, Times, Regular, {{Pt{AxisXNameX, P[LineAEnd].y + AxisXNameDy}, 0, 0, "X"}});
    Text14_13Page2();
}

// X1 parallel to a'', where the link line of O meets it.
void NewAxisX1() {
    LineBetweenViews(ThinPen(DarkGreen), front, LineAEnd, plan, LineAEndNew);
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEndNew});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEnd});
    plan.TurnedLabel(20, Times, Regular, 50.0, X1Start, -20, -18, "X");
    plan.TurnedLabel(14, Times, Regular, 50.0, X1Start, -1, -21, "1");
    Text14_13Page3();
}

// ā' from the new projections of a's ends.
void LineAOnNewView() {
    // From the axis X up to a'' and back down to X1: a link across the views.
    const Pt onAxis = {P[LineAStart].x, P[LineAEnd].y};
    plan.Path(ThinPen(Green), {onAxis, front.Stored(LineAStart), plan.Stored(LineAStartOnX1)});
    plan.Line(ThinPen(DarkGreen), plan.Stored(LineAStart), onAxis);
    plan.Line(ThinPen(DarkGreen), LineAStartOnX1, LineAStartNew);
    plan.Line(ThickPen(DarkBlue), LineAEndNew, LineAStartNew);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAEndNew, LineAStart, LineAStartNew});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart});
    plan.LabelBar(LineAEndNew, -70, -57, 10);
    LabelsInViews(20, Times, Italic, LineAOnNewViewNames);
}

// C'', the middle of the chord, and the dimension of r.
void ChordMiddleC() {
    LineBetweenViews(ThinPen(Green), front, C, plan, OLinkEnd);
    Select(ColorBrush(Black));
    front.Line(ThinPen(Black), C, CExtensionEnd);
    front.Line(ThinPen(Black), Rightmost(), front.Stored(RightmostExtensionEnd));
    front.Line(ThinPen(Black), DimensionFrom, DimensionTo);
    front.ArrowHead(front.Stored(DimensionFrom), FrontSlopeOfA(), 9, View::BackTowardsLargerX, View::WholeHead);
    front.ArrowHead(front.Stored(DimensionTo), FrontSlopeOfA(), 9, View::BackTowardsSmallerX, View::WholeHead);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, O});
    front.TurnedLabel(21, Times, Italic, 50.0, DimensionFrom, -2, -32, "r");
    LabelsInViews(20, Times, Italic, ChordMiddleCNames);
    Text14_13Page4();
}

// C̄' = Ō' at r from ā' on the link line of O''.
void CentreOnNewView() {
    Select(ColorBrush(Black));
    plan.Line(ThinPen(Black), NewDimensionFrom, NewDimensionTo);
    plan.ArrowHead(plan.Stored(NewDimensionFrom), -1 / NewSlopeOfA(), 9, View::BackTowardsSmallerX, View::WholeHead);
    plan.ArrowHead(plan.Stored(NewDimensionTo), -1 / NewSlopeOfA(), 9, View::BackTowardsLargerX, View::WholeHead);
    plan.Path(plan.Stored(NewDimensionMiddle), {{0, 0}, RLeaderBend, RLeaderEnd});
    plan.LabelBar(CNew, -32, -16, -27);
    plan.LabelBar(CNew, 5, 21, -27);
    plan.Line(ThinPen(DarkBlue), ParallelEnd, ParallelAtR);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {CNew});
    LabelsInViews(21, Times, Italic, CentreOnNewViewNames);
    LabelsInViews(20, Times, Italic, CentreOnNewViewIndices);
}

// The cut circle in true size.
void CutCircle() {
    plan.Circle(ThickPen(DarkBlue), plan.Stored(CNew), CircleRadius());
    Select(ColorBrush(Black));
    plan.Line(ThinPen(Black), Pt{P[CutCircleLeft].x - RadiusLineOutside, P[CNew].y}, plan.Stored(CNew));
    plan.ArrowHead(plan.Stored(CutCircleLeft), LevelArrowSlope, 9, View::BackTowardsLargerX, View::WholeHead);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {CNew});
    LabelsInViews(21, Times, Italic, CutCircleNames);
}

// The point of tangency in the new view: the foot of the perpendicular.
void TangencyOnNewView() {
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(OneNew), NewSlopeOfA(), -1 / NewSlopeOfA(), 13, {SmallerX, SmallerX, SmallerX}}, 2);
    plan.LabelBar(OneNew, -11, -1, 10);
    plan.Line(ThinPen(Red), CNew, OneNew);
    plan.Dot(OneNew, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {CNew});
    LabelsInViews(16, Times, Regular, TangencyOnNewViewNames);
}

// O' at the centre's distance from the frontal plane, below X.
void SpherePlan() {
    const Pt onAxis = {P[O].x, P[LineAEnd].y};
    LineBetweenViews(ThinPen(Green), front, front.Stored(O), plan, onAxis);
    plan.Line(ThinPen(DarkGreen), CNew, OOnX1);
    plan.Line(ThinPen(DarkGreen), onAxis, plan.Stored(O));
    plan.Circle(ThickPen(DarkBlue), plan.Stored(O), SphereRadius);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O, CNew});
    LabelsInViews(20, Times, Italic, SpherePlanNames);
}

void CentreLines() {
    CentreLinesAbout(plan.Stored(O));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
}

// a' redrawn with its hidden part under the sphere.
void HiddenPartOfA() {
    plan.Line(ThickPen(White), LineAStart, LineAEnd);
    plan.Line(ThickPen(DarkBlue), HiddenStart, LineAExtended);
    plan.Line(ThickPen(DarkBlue), HiddenEnd, LineAEnd);
    plan.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart, LineAEnd});
}

// The point of tangency carried back to both views.
void TangencyBack() {
    // From the new view up to 1'' and down to 1': links across the views.
    plan.Path(EmeraldPen, {plan.Stored(OneNew), front.Stored(One), plan.Stored(One)});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {OneNew, One});
    front.Dots(ThinPen(Red), ColorBrush(Red), {One});
    NamesOfOne();
}

void RadiusToTangency() {
    front.Line(ThinPen(Red), O, One);
    plan.Line(ThinPen(Red), O, One);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
}

// The solved drawing alone.
void Result() {
    ClearScreen();
    front.Circle(ThickPen(DarkBlue), front.Stored(O), SphereRadius);
    plan.Circle(ThickPen(DarkBlue), plan.Stored(O), SphereRadius);
    FrontalA();
    plan.Line(ThickPen(DarkBlue), HiddenStart, LineAExtended);
    plan.Line(ThickPen(DarkBlue), HiddenEnd, LineAEnd);
    plan.Line(DashedPen(Blue), HiddenStart, HiddenEnd);
    CentreLinesAbout(front.Stored(O));
    CentreLinesAbout(plan.Stored(O));
    TwoViewLink(ThinPen(Green), front, plan, One);
    front.Dot(One, Red);
    plan.Dot(One, Red);
    LabelsOfLineAAndO();
    LabelsInViews(20, Times, Italic, SpherePlanNames);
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

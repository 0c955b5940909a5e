// Illustration 14.33: the line b parallel to the line a that crosses the
// lines m and n.  b lies in the plane Σ(m ∩ d) through m parallel to a (d
// through a point A of m, d ∥ a); n pierces it in N, found with the
// frontally projecting plane through n, and b runs through N parallel to
// a.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double FrontSlopeA;      // a'' (d'' and b'' are parallel to it)
double PlanSlopeA;       // a'
double FrontSlopeN;      // n''
double FrontSlopeD;      // d''
double PlanSlopeD;       // d'
double FrontSlopeM;      // m''
double PlanSlopeM;       // m'
double PlanSlopeOneTwo;  // 1'2'
double PlanSlopeN;       // n'

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// The given lines a, m and n by their ends; A on m, the ends of d'' and
// d', points 1 and 2 of the line where the plane through n meets Σ, N, the
// ends of b'' and b'.
// clang-format off
enum : int { LineAStart, LineAEnd, LineMStart, LineMEnd, LineNStart, LineNEnd, A = 10, DFrontEnd, DPlanEnd, One, Two,
             N, BFrontStart, BFrontEnd, BPlanStart, BPlanEnd };
// clang-format on


// clang-format off
const RunLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить  прямую", BlackText},
                          {RunFont::Italic, " b"}, {RunFont::Body, " при  условии,", BlackText}}},
    {420, 30, BlackText, {{RunFont::Body, "что она,  пересекая  прямые"}, {RunFont::Italic, " m", GivenBlue},
                          {RunFont::Body, " и"}, {RunFont::Italic, " n", GivenBlue}, {RunFont::Body, ",  парал-"}}},
    {420, 50, BlackText, {{RunFont::Body, "лельна  прямой"}, {RunFont::Italic, " a .", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(420, 77),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {463, 85, BlackText, {{RunFont::Body, "Искомая прямая принадлежит плоскос-"}}},
    {440, 105, BlackText, {{RunFont::Body, "ти,  параллельной  прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Symbol, ":  S ("}, {RunFont::Italic, "m"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " d"}, {RunFont::Symbol, ") ,"}}},
    {440, 125, BlackText, {{RunFont::Body, "где"}, {RunFont::Italic, " d || a"},
                           {RunFont::Body, ".  Эта плоскость  пересекается  с"}}},
    {440, 145, BlackText, {{RunFont::Body, "прямой"}, {RunFont::Italic, " n"}, {RunFont::Body, " в  точке"},
                           {RunFont::Italic, " N"}, {RunFont::Body, ",  через  которую  и"}}},
    {440, 165, BlackText, {{RunFont::Body, "пройдёт  искомая  прямая."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 190, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " A"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " m ,  d || a ,  A"}, {RunFont::Symbol, " О"}, {RunFont::Italic, " d"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " N ="}, {RunFont::Symbol, " S ("},
                           {RunFont::Italic, "m"}, {RunFont::Symbol, " З"}, {RunFont::Italic, " d"},
                           {RunFont::Symbol, ") З"}, {RunFont::Italic, " n"}}},
    {460, 240, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " N"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " b,  b || a ."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.33", Page4);

void Given() {
    SetCaption("    14.33  Построить  прямую,  удовлетворяющую  условиям");
    OriginX = 30;
    OriginY = 150;
    const double s = 1.85;  // design units per unit of the construction
    tx[LineAStart] = OriginX;
    tz[LineAStart] = OriginY;
    ty[LineAStart] = OriginY + 120 * s;
    tx[LineAEnd] = tx[LineAStart] + 60 * s;
    tz[LineAEnd] = tz[LineAStart] - 45 * s;
    ty[LineAEnd] = ty[LineAStart] - 70 * s;
    tx[LineMStart] = tx[LineAEnd] + 5 * s;
    tz[LineMStart] = tz[LineAStart] - 20 * s;
    ty[LineMStart] = ty[LineAStart] + 5 * s;
    tx[LineMEnd] = tx[LineMStart] + 70 * s;
    tz[LineMEnd] = tz[LineMStart] + 35 * s;
    ty[LineMEnd] = ty[LineMStart] + 45 * s;
    tx[LineNStart] = tx[LineMEnd] - 15 * s;
    tz[LineNStart] = tz[LineMEnd] - 40 * s;
    ty[LineNStart] = ty[LineMEnd] - 20 * s;
    tx[LineNEnd] = tx[LineNStart] + 55 * s;
    tz[LineNEnd] = tz[LineNStart] + 50 * s;
    ty[LineNEnd] = ty[LineNStart] - 25 * s;
    Select(GivenPen);
    for (int k : {LineAStart, LineMStart, LineNStart}) {
        f.Line(k, k + 1);
        h.Line(k, k + 1);
    }
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic,
             {{LineAStart, 30, -50, "a''"}, {LineMStart, 35, 32, "m''"}, {LineNEnd, -10, -33, "n''"}});
    h.Labels(20, Times, Italic, {{LineAStart, 28, -30, "a'"}, {LineMStart, 35, 38, "m'"}, {LineNEnd, -10, 3, "n'"}});
    Text14_33Page1();
}

void PointA() {
    tx[A] = 0.1 * tx[LineMEnd] + 0.9 * tx[LineMStart];
    tz[A] = 0.1 * tz[LineMEnd] + 0.9 * tz[LineMStart];
    ty[A] = 0.1 * ty[LineMEnd] + 0.9 * ty[LineMStart];
    Line(ThinLink, f.At(A), h.At(A));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(A), h.At(A)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{A, -7, -25, "A''"}});
    h.Labels(20, Times, Italic, {{A, -9, 5, "A'"}});
    Text14_33Page2();
}

void LineD() {
    FrontSlopeA = f.Slope(LineAStart, LineAEnd);
    PlanSlopeA = h.Slope(LineAStart, LineAEnd);
    f.Set(DFrontEnd, PointAlong({tx[A], tz[A]}, FrontSlopeA, 120, LargerX));  // D''
    const Crossings dPlanEndCrossings = PointsAlong({tx[A], ty[A]}, PlanSlopeA, 130);
    tx[DPlanEnd] = dPlanEndCrossings.b.x;
    ty[DPlanEnd] = dPlanEndCrossings.b.y;  // D'
    f.Line(ThickPen(Purple), A, DFrontEnd);
    h.Line(A, DPlanEnd);
    Select(ThinPen(Red));
    Dots({f.At(A), h.At(A)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{DFrontEnd, -7, -23, "d''"}});
    h.Labels(20, Times, Italic, {{DPlanEnd, -7, -23, "d'"}});
    Text14_33Page3();
}

void PointOneFront() {
    FrontSlopeN = f.Slope(LineNStart, LineNEnd);
    FrontSlopeD = f.Slope(DFrontEnd, A);
    f.Meet(One, LineNEnd, FrontSlopeN, A, FrontSlopeD);  // 1''
    f.Line(GivenPen, LineNStart, One);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(One)}, FloatScaled{3});
    f.Labels(20, Times, Regular, {{One, -7, -23, "1''"}});
    Text14_33Page4();
}

void PointOnePlan() {
    PlanSlopeD = h.Slope(DPlanEnd, A);
    ty[One] = ty[A] + (tx[One] - tx[A]) * PlanSlopeD;  // 1'
    Line(ThickLinkPen, f.At(One), h.At(One));
    Select(ThinPen(Red));
    Dots({f.At(One), h.At(One)}, FloatScaled{3});
    h.Labels(20, Times, Regular, {{One, -20, -10, "1'"}});
}

void PointTwoFront() {
    FrontSlopeM = f.Slope(LineMStart, LineMEnd);
    f.Meet(Two, LineNEnd, FrontSlopeN, LineMStart, FrontSlopeM);  // 2''
    Select(GivenPen);
    f.Line(LineMEnd, Two);
    f.Line(LineNEnd, Two);
    Select(ThinPen(Red));
    Dots({f.At(Two)}, FloatScaled{3});
    f.Labels(20, Times, Regular, {{Two, -20, 0, "2''"}});
}

void PointTwoPlan() {
    PlanSlopeM = h.Slope(LineMStart, LineMEnd);
    ty[Two] = ty[LineMStart] + (tx[Two] - tx[LineMStart]) * PlanSlopeM;  // 2'
    h.Line(GivenPen, LineMEnd, Two);
    Line(ThickLinkPen, f.At(Two), h.At(Two));
    Select(ThinPen(Red));
    Dots({f.At(Two), h.At(Two)}, FloatScaled{3});
    h.Labels(20, Times, Regular, {{Two, 8, -12, "2'"}});
}

void PointNPlan() {
    PlanSlopeOneTwo = h.Slope(Two, One);
    PlanSlopeN = h.Slope(LineNEnd, LineNStart);
    h.Meet(N, LineNEnd, PlanSlopeN, One, PlanSlopeOneTwo);  // N'
    h.Line(ThickPen(Red), One, Two);
    Select(ThinPen(Red));
    Dots({h.At(Two), h.At(One)}, FloatScaled{3});
    Select(ThinPen(Teal));
    Dots({h.At(N)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{N, -11, 11, "N'"}});
}

void PointNFront() {
    tz[N] = tz[LineNEnd] + (tx[N] - tx[LineNEnd]) * FrontSlopeN;  // N''
    Line(ThickLinkPen, h.At(N), f.At(N));
    Select(ThinPen(Teal));
    Dots({h.At(N), f.At(N)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{N, -5, -27, "N''"}});
}

void LineB() {
    const Crossings bFrontStartAndEnd = PointsAlong({tx[N], tz[N]}, FrontSlopeA, 120);
    f.Set(BFrontStart, bFrontStartAndEnd.a);
    f.Set(BFrontEnd, bFrontStartAndEnd.b);
    const Crossings bPlanStartAndEnd = PointsAlong({tx[N], ty[N]}, PlanSlopeA, 120);
    h.Set(BPlanStart, bPlanStartAndEnd.a);
    h.Set(BPlanEnd, bPlanStartAndEnd.b);
    f.Line(ThickPen(Teal), BFrontStart, BFrontEnd);
    h.Line(BPlanStart, BPlanEnd);
    Select(ThinPen(Teal));
    Dots({h.At(N), f.At(N)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{BFrontEnd, -40, 5, "b''"}});
    h.Labels(20, Times, Italic, {{BPlanEnd, -30, 5, "b'"}});
}

const StepRoutine Steps[] = {Given,         PointA,       LineD,      PointOneFront, PointOnePlan,
                             PointTwoFront, PointTwoPlan, PointNPlan, PointNFront,   LineB};

}  // namespace

void Text14_33Page1() { PrintPage(Page1); }
void Text14_33Page2() { PrintPage(Page2); }
void Text14_33Page3() { PrintPage(Page3); }
void Text14_33Page4() { PrintPage(Page4); }

void Illustration14_33() { RunStep(Steps); }

// Illustration 14.29: the rhombus ABCD on the diagonal AC whose diagonal BD
// is parallel to the plane Γ ⊥ П1 and whose vertex B lies in П1.  On the
// new plane П4 ∥ Γ the right angle between the diagonals shows undistorted:
// B4 is where the perpendicular to A4C4 at O4 meets the axis X14, D4 is
// symmetric to it, and both are carried back.  Points in design units,
// scaled when drawn; the new view shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace rhombus_on_diagonal14_29 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace rhombus_on_diagonal14_29
using namespace rhombus_on_diagonal14_29;

namespace {

// The x the given points are laid out from.
constexpr double LeftX = 110;

double HeightA;         // the height of A, signed
double HeightC;         // the height of C, signed
double PlanSlopeGamma;  // the slope of Gamma', to which X14 is parallel
double NewSlopeAC;      // the slope of A4C4, to which B4D4 is perpendicular
double PlanSlopeAC;     // the slope of A'C'


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view and П4
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

// clang-format off
const SetLine Page1Runs[] = {
    {435, 435, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить проекции ромба", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABCD,")}},
    {450, 450, 30, BlackText, {{RunFont::Body, 0, "если  диагональ"},
                               WithinBlanks(RunFont::Italic, " BD", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " параллельна  плос-")}},
    {450, 450, 50, BlackText, {{RunFont::Body, 0, "кости"}, WithinBlanks(RunFont::Symbol, " G(G", -2, GivenBlue),
                               {RunFont::Italic, 1, "'", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                               {RunFont::Body, 1, ",  а  вершина"}, WithinBlanks(RunFont::Italic, " B", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " лежит в го-")}},
    {450, 450, 70, BlackText, {{RunFont::Body, 0, "ризонтальной  плоскости  проекций."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(435, 95),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.29", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {450, 450, 105, BlackText, {{RunFont::Body, 0, "На плоскость"}, WithinBlanks(RunFont::Symbol, " P", -2),
                                {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " || G", -2),
                                WithinBlanks(RunFont::Body, " прямой угол между")}},
    {435, 435, 125, BlackText, {{RunFont::Body, 0, "диагоналями ромба  проецируется  без  ис-"}}},
    {435, 435, 145, BlackText, {{RunFont::Body, 0, "кажения."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.29", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 170, BlackText, {{RunFont::Symbol, 0, "P", -2}, {RunFont::Index2, 1, "4", 10},
                                WithinBlanks(RunFont::Symbol, " || G", -2), WithinBlanks(RunFont::Italic, " =>"),
                                WithinBlanks(RunFont::Italic, " A''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " C''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " O''"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, " =>"),
                                WithinBlanks(RunFont::Italic, " B''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " D''"), BarOverRuns(1, 0, 0)}},
    {530, 530, 195, BlackText, {{RunFont::Italic, 0, "=>  A'C', B'D'  =>  A''C'', B''D''"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.29", Page3);

// A label of П4 under its bar: the text at p + (dx, dy), the bar from
// p + (b0, dy) to p + (b1, dy).
void BarredPlanLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(Black), h.At(Pt{X[i] + b0, Y[i] + dy}), h.At(Pt{X[i] + b1, Y[i] + dy}));
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{i, dx, dy, text}});
}

void Given() {
    SetCaption("    14.29  Построить  ромб");
    const double s = 1.12;  // design units per unit of the construction
    X[A] = LeftX;
    Z[A] = AxisY - 30 * s;
    Y[A] = AxisY + 30 * s;
    X[C] = X[A] + 100 * s;
    Z[C] = Z[A] - 70 * s;
    Y[C] = Y[A] + 100 * s;
    X[GammaStart] = X[A] + 30 * s;
    Y[GammaStart] = Y[C] + 60 * s;
    X[GammaEnd] = X[GammaStart] + 150 * s;
    Y[GammaEnd] = Y[GammaStart] - 60 * s;
    Line(ThinPen(Black), h.At(Pt{25, AxisY}), h.At(Pt{290, AxisY}));
    Line(ThickLinkPen, f.At(A), h.At(A));
    Line(f.At(C), h.At(C));
    Select(GivenPen);
    f.Line(A, C);
    h.Line(A, C);
    h.Line(GammaStart, GammaEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -25, -10, "A''"}, {C, 8, -12, "C''"}});
    h.Labels(20, Times, Italic, {{A, -23, -10, "A'"}, {C, 8, -10, "C'"}, {GammaEnd, -10, -20, "'"}});
    h.Labels(20, Symbol, Regular, {{GammaEnd, -20, -20, "G"}});
    h.Labels(20, Symbol, Regular, {{Pt{30, AxisY - 25}, 0, 0, "Х"}, {Pt{30, AxisY + 3}, 0, 0, "Х"}});
    h.Labels(15, Times, Regular, {{Pt{44, AxisY - 15}, 0, 0, "2"}, {Pt{44, AxisY + 13}, 0, 0, "1"}});
    Text14_29Page1();
}

void Idea() {
    PlanSlopeGamma = h.Slope(GammaStart, GammaEnd);
    h.Set(CLinkOnX14, PointAlong({X[C], Y[C]}, -1 / PlanSlopeGamma, 50, LargerX));
    const Crossings axisX14Ends = PointsAlong({X[CLinkOnX14], Y[CLinkOnX14]}, PlanSlopeGamma, 120);
    h.Set(X14End, axisX14Ends.b);
    h.Set(X14Start, 1.3 * axisX14Ends.a.x - 0.3 * X[X14End], 1.3 * axisX14Ends.a.y - 0.3 * Y[X14End]);
    h.Line(ThinPen(Black), X14Start, X14End);
    TurnedLabel(20, Symbol, Regular, 232, h.At(X14Start), -5, -25, "Х");
    TurnedLabel(20, Symbol, Regular, 232, h.At(X14Start), 7, 0, "Х");
    TurnedLabel(15, Times, Regular, 232, h.At(X14Start), 12, -23, "1");
    TurnedLabel(15, Times, Regular, 232, h.At(X14Start), 24, 2, "4");
    Text14_29Page2();
}

void ImagesOnPi4() {
    HeightA = Z[A] - AxisY;
    HeightC = Z[C] - AxisY;
    h.Meet(ALinkOnX14, A, -1 / PlanSlopeGamma, X14End, PlanSlopeGamma);
    // The signed heights: the solver squares the radius.
    h.Set(A4, PointAlong({X[ALinkOnX14], Y[ALinkOnX14]}, -1 / PlanSlopeGamma, HeightA, LargerX));
    h.Set(C4, PointAlong({X[CLinkOnX14], Y[CLinkOnX14]}, -1 / PlanSlopeGamma, HeightC, LargerX));
    Select(ThickPen(White));
    Line(f.At(C), h.At(Pt{X[C], AxisY}));
    Line(f.At(A), h.At(Pt{X[A], AxisY}));
    Select(ThickLinkPen);
    h.Line(A, ALinkOnX14);
    h.Line(C, CLinkOnX14);
    Select(PurpleHeightPen);
    h.Line(ALinkOnX14, A4);
    h.Line(CLinkOnX14, C4);
    Line(f.At(C), h.At(Pt{X[C], AxisY}));
    Line(f.At(A), h.At(Pt{X[A], AxisY}));
    h.Line(GivenPen, C4, A4);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C), h.At(A4), h.At(C4)}, 3);
    BarredPlanLabel(A4, -28, -10, -28, -10, "A''");
    BarredPlanLabel(C4, 10, -10, 10, 28, "C''");
    Text14_29Page3();
}

void MidpointO4() {
    h.Set(O4, (X[A4] + X[C4]) / 2, (Y[A4] + Y[C4]) / 2);
    h.Set(TickOnA4O4, (X[A4] + X[O4]) / 2, (Y[A4] + Y[O4]) / 2);
    h.Set(TickOnC4O4, (X[C4] + X[O4]) / 2, (Y[C4] + Y[O4]) / 2);
    Select(TickPen);
    Tick(h.At(TickOnA4O4), -2, 7, 2, -7);
    Tick(h.At(TickOnC4O4), -2, 7, 2, -7);
    BarredPlanLabel(O4, -30, 0, -30, -10, "O''");
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4)});
}

void VertexB4() {
    NewSlopeAC = h.Slope(A4, C4);
    h.Meet(B4, O4, -1 / NewSlopeAC, X14End, PlanSlopeGamma);  // on X14
    h.Line(GivenPen, O4, B4);
    RightAngleSign(CornersIntoTable(h, O4, {-1 / NewSlopeAC, LargerX}, {NewSlopeAC, LargerX}, SignCorners, 13),
                   h.Length(2));
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B4)});
    BarredPlanLabel(B4, 5, 3, 5, 23, "B''");
}

void VertexD4() {
    h.Set(D4, 2 * X[O4] - X[B4], 2 * Y[O4] - Y[B4]);
    h.Line(GivenPen, O4, D4);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D4)});
    BarredPlanLabel(D4, 5, 3, 5, 25, "D''");
}

void RhombusOnPi4() {
    h.Path(ThickPen(Teal), {B4, A4, D4, C4, B4});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D4), h.At(B4), h.At(A4), h.At(C4)});
}

void PlanOfO() {
    PlanSlopeAC = h.Slope(A, C);
    h.Meet(O, O4, -1 / PlanSlopeGamma, A, PlanSlopeAC);
    h.Line(ThickLinkPen, O4, O);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4), h.At(O)});
    h.Labels(20, Times, Italic, {{O, 3, -24, "O'"}});
}

void PlansOfBD() {
    h.Meet(B, B4, -1 / PlanSlopeGamma, O, PlanSlopeGamma);
    h.Meet(D, D4, -1 / PlanSlopeGamma, O, PlanSlopeGamma);
    Select(ThickLinkPen);
    h.Line(B4, B);
    h.Line(D4, D);
    h.Line(GivenPen, B, D);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B4), h.At(D4), h.At(B), h.At(D)});
    h.Labels(20, Times, Italic, {{B, 8, -12, "B'"}, {D, -25, -9, "D'"}});
}

void FrontsOfBO() {
    Z[B] = AxisY;  // B'' on the axis
    Z[O] = (Z[A] + Z[C]) / 2;
    Select(ThickLinkPen);
    Line(h.At(B), f.At(B));
    Line(h.At(O), f.At(O));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), f.At(B)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O), f.At(O)});
    f.Labels(20, Times, Italic, {{B, 7, -22, "B''"}, {O, -3, -24, "O''"}});
}

void FrontOfD() {
    Z[D] = 2 * Z[O] - Z[B];
    Line(ThickLinkPen, h.At(D), f.At(D));
    f.Line(GivenPen, D, B);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D), f.At(D), f.At(B)});
    f.Labels(20, Times, Italic, {{D, -28, -10, "D''"}});
}

void Rhombus() {
    f.Path(ThickPen(Teal), {A, B, C, D, A});
    h.Path({A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(B), f.At(C), f.At(D), h.At(A), h.At(B), h.At(C), h.At(D)},
         3);
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, ImagesOnPi4, MidpointO4, VertexB4, VertexD4,
                             RhombusOnPi4, PlanOfO, PlansOfBD, FrontsOfBO, FrontOfD, Rhombus};
// clang-format on

}  // namespace

void Text14_29Page1() { PrintPage(Page1); }
void Text14_29Page2() { PrintPage(Page2); }
void Text14_29Page3() { PrintPage(Page3); }

void Illustration14_29() { RunStep(Steps); }

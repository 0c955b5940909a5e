// Illustration 14.36: the horizontal projection of the angle ABC from its
// frontal projection and its bisector a.  A line through a point D of the
// bisector, perpendicular to it in the angle's plane, cuts the sides in a
// segment AL halved by D; on the plane П4 ∥ a the right angle at D shows
// undistorted, which gives Ā' and L̄', and their distances from X1 give
// A' and L', then C'.  Points in design units, scaled when drawn; П4 shares
// X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace angle_plan14_36 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace angle_plan14_36
using namespace angle_plan14_36;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 318, LeftX = 100;

double DepthL;        // L̄' from X1: the depth of L' below the axis X
double DepthA;        // Ā' from X1: the depth of A'
double FrontSlopeA;   // the bisector a''
double PlanSlopeA;    // a'
double FrontSlopeBC;  // B''C''
double FrontSlopeAL;  // A''L''
double NewSlopeA;     // a on П4
double PlanSlopeBC;   // B'L', on which C' lies


constexpr Pen DarkGreenDepthPen = ThickPen(DarkGreen);

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view and П4
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

// clang-format off
const SetLine Page1Runs[] = {
    {448, 448, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Найти горизонтальную проекцию", 0, BlackText)}},
    {460, 460, 30, BlackText, {{RunFont::Body, 0, "угла"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                               {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " –  его  биссектриса.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(450, 57),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.36", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {465, 465, 65, BlackText, {{RunFont::Body, 0, "Если через точку биссектрисы провести"}}},
    {441, 441, 85, BlackText, {{RunFont::Body, 0, "к ней перпендикуляр в плоскости  угла,  то"}}},
    {441, 441, 105, BlackText, {{RunFont::Body, 0, "его  пересечение  со  сторонами  угла  даст"}}},
    {441, 441, 125, BlackText, {{RunFont::Body, 0, "отрезок,  серединой которого является точ-"}}},
    {441, 441, 145, BlackText, {{RunFont::Body, 0, "ка  биссектрисы."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.36", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 170, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " A''"),
                                WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " n"),
                                {RunFont::Index, 1, "0", 10}, {RunFont::Italic, 1, ",  n"},
                                {RunFont::Index, 1, "0", 10}, WithinBlanks(RunFont::Symbol, " ^", -2),
                                WithinBlanks(RunFont::Italic, " a''  =>  N"), {RunFont::Index, 1, "0", 10},
                                WithinBlanks(RunFont::Italic, " =  n"), {RunFont::Index, 1, "0", 10},
                                WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " a''")}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.36", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 200, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " M"),
                                {RunFont::Index, 1, "0", 10}, WithinBlanks(RunFont::Symbol, " О", -2),
                                WithinBlanks(RunFont::Italic, " n"), {RunFont::Index, 1, "0", 10},
                                {RunFont::Body, 1, ":"}, WithinBlanks(RunFont::Italic, " |N"),
                                {RunFont::Index, 1, "0", 10}, {RunFont::Italic, 1, "M"}, {RunFont::Index, 1, "0", 10},
                                {RunFont::Italic, 1, "| = |A''N"}, {RunFont::Index, 1, "0", 10},
                                {RunFont::Italic, 1, "|"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.36", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 460, 230, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " m"),
                                {RunFont::Index, 0.5, "0", 10}, WithinBlanks(RunFont::Italic, " || a''"),
                                {RunFont::Italic, 0.5, ",  M"}, {RunFont::Index, 0.5, "0", 10},
                                WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " m"),
                                {RunFont::Index, 0.5, "0", 10}, WithinBlanks(RunFont::Italic, " => L'' = m"),
                                {RunFont::Index, 0.5, "0", 10}, WithinBlanks(RunFont::Symbol, " З", -2),
                                WithinBlanks(RunFont::Italic, " B''C''")}},
    {460, 460, 260, BlackText, {{RunFont::Body, 0, "4)"}, WithinBlanks(RunFont::Italic, " D'' = A''L''"),
                                WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " a'' => D'"),
                                WithinBlanks(RunFont::Symbol, " (Р", -2), {RunFont::Italic, 0.5, "ADB ="},
                                WithinBlanks(RunFont::Body, " 90"), FilledRingRun(1, 4),
                                {RunFont::Symbol, 1, ")", -2}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = {.ring = 3, .space = RunSpace::OneBlank, .touchGap = 0.5},
                               .setLines = Page5Runs};
MORLIN_PAGE("14.36", Page5);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page6Runs[] = {
    {460, 460, 290, BlackText, {{RunFont::Body, 0, "5)"}, WithinBlanks(RunFont::Symbol, " P", -2),
                                {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Italic, " || a"),
                                WithinBlanks(RunFont::Body, " (X"), {RunFont::Index, 1, "1", 10},
                                WithinBlanks(RunFont::Italic, " || a''"), {RunFont::Body, 1, ")"}}},
    {540, 540, 315, BlackText, {{RunFont::Italic, 0, "=>"}, WithinBlanks(RunFont::Italic, " B'"), BarOverRuns(1, 0, 0),
                                {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " D'"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " L'"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " A'"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, " => C', A'")}},
};
// clang-format on
const PageDescription Page6 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page6Runs};
MORLIN_PAGE("14.36", Page6);

// An italic label with the subscript "0" at its own offset, both from the
// design point (x, y).
void WithZero(double x, double y, const char* text, double sx, double sy) {
    h.Labels(19, Times, Italic, {{Pt{x, y}, 0, 0, text}});
    h.Labels(14, Times, Regular, {{Pt{sx, sy}, 0, 0, "0"}});
}

// A label of П4 with its bar, at offsets from entry i.
void BarredShortLabel(int i, double dx, double dy, const char* text) {
    Line(ThinPen(Black), h.At(Pt{X[i] + dx, Y[i] + dy}), h.At(Pt{X[i] + dx + 15, Y[i] + dy}));
    h.Labels(19, Times, Italic, {{i, dx, dy, text}});
}

void Given() {
    SetCaption("    14.36  Достроить  вторую  проекцию  угла");
    const double s = 1.4;  // design units per unit of the construction
    X[B] = LeftX;
    Y[B] = GroundY + 20 * s;
    Z[B] = GroundY - 90 * s;
    X[BisectorEnd] = X[B] + 145 * s;
    Y[BisectorEnd] = Y[B] + 113 * s;
    Z[BisectorEnd] = Z[B] + 75 * s;
    X[A] = X[B] + 110 * s;
    Z[A] = Z[B] + 90 * s;
    X[C] = X[A];
    Z[C] = Z[B] + 15 * s;
    Select(GivenPen);
    f.Line(B, BisectorEnd);
    h.Line(B, BisectorEnd);
    f.Line(B, A);
    f.Line(B, C);
    Line(ThinLink, f.At(B), h.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), f.At(A), f.At(C), h.At(B)});
    SelectTextColour(BlackText);
    f.Labels(19, Times, Italic,
             {{Pt{X[B] - 25, Z[B] - 12}, 0, 0, "B''"},
              {Pt{X[A] + 7, Z[A]}, 0, 0, "A''"},
              {Pt{X[C] - 12, Z[C] - 22}, 0, 0, "C''"},
              {Pt{X[BisectorEnd] + 9, Z[BisectorEnd] - 12}, 0, 0, "a''"}});
    h.Labels(19, Times, Italic,
             {{Pt{X[BisectorEnd] + 9, Y[BisectorEnd] - 12}, 0, 0, "a'"}, {Pt{X[B] - 18, Y[B] + 4}, 0, 0, "B'"}});
    Text14_36Page1();
}

void Idea() { Text14_36Page2(); }

void FootN0() {
    FrontSlopeA = f.Slope(B, BisectorEnd);
    PlanSlopeA = h.Slope(B, BisectorEnd);
    f.Meet(N0, A, -1 / FrontSlopeA, B, FrontSlopeA);  // N0
    f.Set(NLeader, 0.6 * X[A] + 0.4 * X[N0], 0.6 * Z[A] + 0.4 * Z[N0]);
    RightAngleSign(CornersIntoTable(f, N0, {FrontSlopeA, SmallerX}, {-1 / FrontSlopeA, SmallerX}, SignAtN, 11),
                   h.Length(2));
    Path(ThinPen(Black),
         {f.At(NLeader), f.At(Pt{X[NLeader] + 30, Z[NLeader] + 18}), f.At(Pt{X[NLeader] + 50, Z[NLeader] + 18})});
    f.Line(ThickPen(Red), A, N0);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A)});
    Dots(ThinPen(Red), ColorBrush(White), {f.At(N0)});
    WithZero(X[N0] + 10, Z[N0] - 17, "N", X[N0] + 21, Z[N0] - 7);
    WithZero(X[NLeader] + 35, Z[NLeader] - 5, "n", X[NLeader] + 45, Z[NLeader] + 4);
    Text14_36Page3();
}

void PointM0() {
    f.Set(M0, 2 * X[N0] - X[A], 2 * Z[N0] - Z[A]);  // M0
    f.Line(ThickPen(Red), N0, M0);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(N0), f.At(M0)});
    WithZero(X[M0] + 11, Z[M0] - 12, "M", X[M0] + 26, Z[M0] - 2);
    Text14_36Page4();
}

void PointLFront() {
    FrontSlopeBC = f.Slope(B, C);
    f.Meet(L, B, FrontSlopeBC, M0, FrontSlopeA);  // L''
    f.Line(ThickPen(Red), M0, L);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(L), f.At(M0)});
    WithZero(X[L] + 46, Z[L] + 5, "m", X[L] + 59, Z[L] + 15);
    f.Labels(19, Times, Italic, {{L, -20, -21, "L''"}});
    Text14_36Page5();
}

void PointDFront() {
    FrontSlopeAL = f.Slope(A, L);
    f.Meet(D, A, FrontSlopeAL, B, FrontSlopeA);  // D''
    f.Line(ThickPen(Teal), L, A);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(L), f.At(D), f.At(A)});
    f.Labels(19, Times, Italic, {{D, 7, -16, "D''"}});
}

void PointDPlan() {
    Y[D] = Y[B] + PlanSlopeA * (X[D] - X[B]);  // D'
    Line(ThinLink, f.At(D), h.At(D));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(D), h.At(D)});
    h.Labels(19, Times, Italic, {{D, 7, -18, "D'"}});
}

void NewAxisX1() {
    h.Set(BNew, PointAlong({X[B], Z[B]}, -1 / FrontSlopeA, 80, LargerX));  // B̄'
    h.Set(X1Start, PointAlong({X[BNew], Y[BNew]}, FrontSlopeA, 50, SmallerX));
    h.Set(X1End, PointAlong({X[BNew], Y[BNew]}, FrontSlopeA, 260, LargerX));
    Select(ThinPen(Black));
    Line(h.At(Pt{X[B] - 40, Y[B]}), h.At(Pt{X[BisectorEnd] + 50, Y[B]}));
    h.Line(X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B)});
    h.Labels(19, Times, Regular, {{Pt{X[B] - 35, Y[B] - 20}, 0, 0, "X"}});
    h.Labels(19, Times, Regular, {{X1Start, 5, -17, "X"}});
    h.Labels(14, Times, Regular, {{X1Start, 18, -7, "1"}});
    Text14_36Page6();
}

void PointDOnNewView() {
    h.Set(DOnX1, IntersectLines({X[D], Z[D]}, -1 / FrontSlopeA, {X[X1Start], Y[X1Start]}, FrontSlopeA));
    h.Set(DNew, PointAlong({X[DOnX1], Y[DOnX1]}, -1 / FrontSlopeA, Y[D] - Y[B], LargerX));  // D̄'
    Select(ThinLink);
    Line(f.At(B), h.At(BNew));
    Line(f.At(D), h.At(DOnX1));
    Select(DarkGreenDepthPen);
    Line(h.XOfYOf(D, B), h.At(D));
    h.Line(DOnX1, DNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(BNew), h.At(DNew), h.At(D), f.At(D), f.At(B)});
    BarredShortLabel(BNew, -26, 3, "B'");
    BarredShortLabel(DNew, 7, -18, "D'");
}

void BisectorOnNewView() {
    h.Line(GivenPen, BNew, DNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(BNew), h.At(DNew)});
}

void PerpendicularThroughD() {
    NewSlopeA = h.Slope(BNew, DNew);
    const Crossings perpendicularStartAndEnd = PointsAlong({X[DNew], Y[DNew]}, -1 / NewSlopeA, 85);
    h.Set(PerpendicularStart, perpendicularStartAndEnd.a);
    h.Set(PerpendicularEnd, perpendicularStartAndEnd.b);
    h.Line(ThickPen(Teal), PerpendicularStart, PerpendicularEnd);
    RightAngleSign(CornersIntoTable(h, DNew, {-1 / NewSlopeA, SmallerX}, {NewSlopeA, SmallerX}, SignAtD, 13),
                   h.Length(2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(DNew)});
}

void PointsLAOnNewView() {
    h.Set(LNew, IntersectLines({X[L], Z[L]}, -1 / FrontSlopeA, {X[DNew], Y[DNew]}, -1 / NewSlopeA));  // L̄'
    h.Set(ANew, 2 * X[DNew] - X[LNew], 2 * Y[DNew] - Y[LNew]);                                        // Ā'
    Select(ThinLink);
    Line(f.At(L), h.At(LNew));
    Line(f.At(M0), h.At(ANew));
    Dots(ThinPen(Red), ColorBrush(White), {f.At(M0)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(L), h.At(LNew), h.At(ANew)});
    BarredShortLabel(ANew, 7, -12, "A'");
    BarredShortLabel(LNew, 7, -18, "L'");
}

void SideOnNewView() {
    Select(GivenPen);
    h.Line(BNew, LNew);
    h.Line(BNew, ANew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LNew), h.At(ANew), h.At(BNew)});
}

void PlansOfAL() {
    h.Set(LOnX1, IntersectLines({X[L], Z[L]}, -1 / FrontSlopeA, {X[BNew], Y[BNew]}, FrontSlopeA));
    h.Set(AOnX1, IntersectLines({X[A], Z[A]}, -1 / FrontSlopeA, {X[BNew], Y[BNew]}, FrontSlopeA));
    DepthL = std::hypot(X[LNew] - X[LOnX1], Y[LNew] - Y[LOnX1]);
    DepthA = std::hypot(X[ANew] - X[AOnX1], Y[ANew] - Y[AOnX1]);
    Y[L] = Y[B] + DepthL;  // L'
    Y[A] = Y[B] + DepthA;  // A'
    Select(ThinLink);
    Line(f.At(L), h.XOfYOf(L, B));
    Line(f.At(A), h.XOfYOf(A, B));
    Select(DarkGreenDepthPen);
    Line(h.XOfYOf(L, B), h.At(L));
    h.Line(LOnX1, LNew);
    Line(h.XOfYOf(A, B), h.At(A));
    h.Line(AOnX1, ANew);
    Select(GivenPen);
    h.Line(B, L);
    h.Line(B, A);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(L), h.At(LNew), h.At(ANew), f.At(A), h.At(L), h.At(A), h.At(B)},
         3);
    h.Labels(19, Times, Italic, {{A, 10, -10, "A'"}, {L, -24, -8, "L'"}});
}

void PlanOfC() {
    PlanSlopeBC = h.Slope(B, L);
    Y[C] = Y[B] + PlanSlopeBC * (X[C] - X[B]);  // C'
    Select(ThinLink);
    Line(f.At(C), f.At(Pt{X[C], Z[C] + 10}));
    Line(h.At(C), h.At(Pt{X[C], Y[C] - 10}));
    h.Line(GivenPen, L, C);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(L), h.At(C)});
    h.Labels(19, Times, Italic, {{C, 10, -12, "C'"}});
}

const StepRoutine Steps[] = {
    Given,         Idea,      FootN0,          PointM0,           PointLFront,           PointDFront,
    PointDPlan,    NewAxisX1, PointDOnNewView, BisectorOnNewView, PerpendicularThroughD, PointsLAOnNewView,
    SideOnNewView, PlansOfAL, PlanOfC};

}  // namespace

void Text14_36Page1() { PrintPage(Page1); }
void Text14_36Page2() { PrintPage(Page2); }
void Text14_36Page3() { PrintPage(Page3); }
void Text14_36Page4() { PrintPage(Page4); }
void Text14_36Page5() { PrintPage(Page5); }
void Text14_36Page6() { PrintPage(Page6); }

void Illustration14_36() { RunStep(Steps); }

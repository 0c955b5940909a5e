// Illustration 14.34: the line n that crosses the lines k (general), h
// (horizontal) and f (frontal) in A, B and C with |BC| = 3|AB|.  On the
// plane П4 ⊥ h the horizontal projects to the point B̄''; the parallel m0
// to k̄'' three times as far from B̄'' meets f̄'' in C̄'', and B̄''C̄'' meets
// k̄'' in Ā''; C and A go back to the two views, and n' gives B on h.
// Points in design units, scaled when drawn; П4 shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace line_in_ratio14_34 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace line_in_ratio14_34
using namespace line_in_ratio14_34;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 170, LeftX = 55;

double D;            // d
double PlanSlopeH;   // h' (X1 is perpendicular to it)
double NewSlopeK;    // k̄''
double NewSlopeF;    // f̄''
double NewSlopeN;    // n̄'' = B̄''C̄''
double FrontSlopeF;  // f''
double PlanSlopeK;   // k'
double FrontSlopeK;  // k''
double PlanSlopeN;   // n'
double FrontSlopeN;  // n''

// The axis X runs at the height of f''s start (f'' starts on it).

constexpr Pen BackLink = EmeraldPen;

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view and П4
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

// The statement asks for |BC| = 3|AB|: the parallel m0 is laid three
// times as far from B̄'' as k̄'' is, and the answer keeps that ratio.
// clang-format off
const SetLine Page1Runs[] = {
    {420, 420, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Пересечь данные  прямые  четвёртой", 0, BlackText)}},
    {430, 430, 30, BlackText, {{RunFont::Body, 0, "прямой  в  точках"},
                               WithinBlanks(RunFont::Italic, " A, B", 0, GivenBlue), WithinBlanks(RunFont::Body, " и"),
                               WithinBlanks(RunFont::Italic, " C", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " так,  чтобы  вы-")}},
    {430, 430, 50, BlackText, {{RunFont::Body, 0, "полнялось"},
                               WithinBlanks(RunFont::Italic, " |BC|  =", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " 3", 0, GivenBlue),
                               WithinBlanks(RunFont::Italic, " |AB|.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(420, 77),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.34", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {454, 454, 85, BlackText, {{RunFont::Body, 0, "Если провести две параллельные прямые"}}},
    {430, 430, 105, BlackText, {{RunFont::Body, 0, "с заданным отношением расстояний  до  не-"}}},
    {430, 430, 125, BlackText, {{RunFont::Body, 0, "которой точки, то любой луч,  проведённый"}}},
    {430, 430, 145, BlackText, {{RunFont::Body, 0, "из этой точки, пересечётся указанными пря-"}}},
    {430, 430, 165, BlackText, {{RunFont::Body, 0, "мыми в точках  с  тем  же  отношением  рас-"}}},
    {430, 430, 185, BlackText, {{RunFont::Body, 0, "стояний."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.34", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {460, 460, 210, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Symbol, " P", -2),
                                {RunFont::Index2, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^", -2),
                                WithinBlanks(RunFont::Italic, " h  =>"), WithinBlanks(RunFont::Italic, " h''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " k''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " f''"),
                                BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.34", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 460, 240, BlackText, {{RunFont::Body, 0, "2) параллельно"}, WithinBlanks(RunFont::Italic, " k''"),
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, " проводим прямую"),
                                WithinBlanks(RunFont::Italic, " m"), {RunFont::Index, 1, "0", 10}}},
    {460, 460, 265, BlackText, {{RunFont::Body, 0, "так,  чтобы"}, WithinBlanks(RunFont::Italic, " d ("),
                                WithinBlanks(RunFont::Italic, " h''"), BarOverRuns(1, 0, 0),
                                {RunFont::Italic, 1, ",  m"}, {RunFont::Index, 1, "0", 10}, {RunFont::Italic, 1, ")"},
                                WithinBlanks(RunFont::Italic, " = 3 d ("), WithinBlanks(RunFont::Italic, " h''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " k''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ")"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.34", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 460, 295, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " m"),
                                {RunFont::Index, 1, "0", 10}, WithinBlanks(RunFont::Symbol, " З", -2),
                                WithinBlanks(RunFont::Italic, " f''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " ="), WithinBlanks(RunFont::Italic, " C''"),
                                BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page5Runs};
MORLIN_PAGE("14.34", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {460, 460, 325, BlackText, {{RunFont::Body, 0, "4) прямая,  проведённая  через"},
                                WithinBlanks(RunFont::Italic, " h''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " C''"),
                                BarOverRuns(1, 0, 0)}},
    {460, 460, 345, BlackText, {{RunFont::Body, 0, "является  проекцией  искомой  прямой"}}},
};
// clang-format on
const PageDescription Page6 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page6Runs};
MORLIN_PAGE("14.34", Page6);

// A label with a bar over it (design offsets from the device point p).
void BarredLabelNear(Pt p, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(Black), MovedBy(p, b0, dy), MovedBy(p, b1, dy));
    Labels(20, Times, Italic, {{p.x, p.y, dx, dy, text}});
}

// Entry into := the foot on X1 of the link line from the horizontal
// projection of i.
void FootOnX1Of(int into, int i) { h.Meet(into, i, PlanSlopeH, X1Start, -1 / PlanSlopeH); }

// Entry into := the point at the height of i (above the axis X) from the
// foot, along the link line.
void Raise(int into, int foot, int i) {
    h.Set(into, PointAlong({X[foot], Y[foot]}, PlanSlopeH, Z[FStart] - Z[i], LargerX));
}

void Given() {
    SetCaption("    14.34  Прямая,  пересекающая  три  данные  прямые");
    const double s = 1.45;  // design units per unit of the construction
    // clang-format off
    const double model[6][3] = {{0, 120, 100}, {60, 70, 30}, {50, 115, 15},
                                {100, 160, 15}, {110, 35, -5}, {175, 35, 20}};
    // clang-format on
    for (int i = 0; i < 6; ++i) {
        X[i] = LeftX + s * model[i][0];
        Y[i] = GroundY + s * model[i][1];
        Z[i] = GroundY - s * model[i][2];
    }
    Select(GivenPen);
    for (int k : {KStart, HStart, FStart}) {
        f.Line(k, k + 1);
        h.Line(k, k + 1);
    }
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{Pt{X[KStart] + 60, Z[KStart] + 45}, 0, 0, "k''"}});
    h.Labels(20, Times, Italic, {{Pt{X[KEnd] - 35, Y[KEnd] + 2}, 0, 0, "k'"}});
    f.Labels(20, Times, Italic, {{Pt{X[HEnd] - 30, Z[HEnd] + 3}, 0, 0, "h''"}});
    h.Labels(20, Times, Italic, {{Pt{X[HEnd] - 30, Y[HEnd] - 50}, 0, 0, "h'"}});
    f.Labels(20, Times, Italic, {{Pt{X[FEnd] - 60, Z[FEnd]}, 0, 0, "f''"}});
    h.Labels(20, Times, Italic, {{Pt{X[FEnd] - 40, Y[FEnd] - 25}, 0, 0, "f'"}});
    Text14_34Page1();
}

void GivenAxis() {
    Line(ThinPen(Black), f.At(Pt{X[KStart] - 30, Z[FStart]}), f.At(Pt{X[FEnd] + 80, Z[FStart]}));
    f.Labels(20, Times, Regular, {{Pt{X[KStart] - 30, Z[FStart] - 22}, 0, 0, "X"}});
    Text14_34Page2();
}

void NewAxisX1() {
    PlanSlopeH = h.Slope(HStart, HEnd);
    h.Set(X1Through, PointAlong({X[HEnd], Y[HEnd]}, PlanSlopeH, 40, LargerX));
    h.Set(X1Start, PointAlong({X[X1Through], Y[X1Through]}, -1 / PlanSlopeH, 120, SmallerX));
    h.Set(X1End, PointAlong({X[X1Through], Y[X1Through]}, -1 / PlanSlopeH, 240, LargerX));
    h.Line(ThinPen(Black), X1Start, X1End);
    TurnedLabel(20, Times, Regular, 600, h.At(X1Start), -22, -15, "X");
    TurnedLabel(15, Times, Regular, 600, h.At(X1Start), -7, -22, "1");
    Text14_34Page3();
}

void HorizontalOnPi4() {
    Raise(BNew, X1Through, HEnd);  // B̄'' = h̄''
    Line(ThinLink, f.XOfYOf(HEnd, FStart), h.At(HEnd));
    PathTo(h.At(X1Through));
    Select(ThickLinkPen);
    PathTo(h.At(BNew));
    Line(f.At(HEnd), f.XOfYOf(HEnd, FStart));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(BNew)});
    Line(ThinPen(Black), h.At(Pt{X[BNew] + 28, Y[BNew] + 6}), h.At(Pt{X[BNew] + 46, Y[BNew] + 6}));
    BarredLabelNear(h.At(BNew), -10, 6, -10, 8, "h'' = B''");
}

void LineKOnPi4() {
    FootOnX1Of(KEndFoot, KEnd);
    Raise(KEndNew, KEndFoot, KEnd);
    X[KPoint] = 0.76 * X[KStart] + 0.24 * X[KEnd];
    Z[KPoint] = 0.76 * Z[KStart] + 0.24 * Z[KEnd];
    Y[KPoint] = 0.76 * Y[KStart] + 0.24 * Y[KEnd];
    FootOnX1Of(KPointFoot, KPoint);
    Raise(KPointNew, KPointFoot, KPoint);
    h.Set(KNewEnd, 1.15 * X[KPointNew] - 0.15 * X[KEndNew], 1.15 * Y[KPointNew] - 0.15 * Y[KEndNew]);
    for (int i : {KEnd, KPoint}) {
        Line(ThinLink, f.XOfYOf(i, FStart), h.At(i));
        PathTo(h.At(i == KEnd ? KEndFoot : KPointFoot));
    }
    Select(ThickLinkPen);
    h.Line(KEndFoot, KEndNew);
    Line(f.At(KEnd), f.XOfYOf(KEnd, FStart));
    h.Line(KPointFoot, KPointNew);
    Line(f.At(KPoint), f.XOfYOf(KPoint, FStart));
    h.Line(GivenPen, KEndNew, KNewEnd);
    BarredLabelNear(h.At(KPointNew), 10, -30, 10, 26, "k''");
}

void LineFOnPi4() {
    FootOnX1Of(FStartFoot, FStart);
    FootOnX1Of(FEndFoot, FEnd);
    Raise(FEndNew, FEndFoot, FEnd);
    for (int i : {FStart, FEnd}) {
        Line(ThinLink, f.XOfYOf(i, FStart), h.At(i));
        PathTo(h.At(i == FStart ? FStartFoot : FEndFoot));
    }
    Select(ThickLinkPen);
    Line(f.At(FEnd), f.XOfYOf(FEnd, FStart));
    h.Line(FEndFoot, FEndNew);
    h.Line(GivenPen, FStartFoot, FEndNew);
    BarredLabelNear(h.At(FEndNew), -40, 18, -40, -20, "f''");
}

void DistanceD() {
    NewSlopeK = h.Slope(KEndNew, KNewEnd);
    NewSlopeF = h.Slope(FStartFoot, FEndNew);
    h.Meet(KFoot, BNew, -1 / NewSlopeK, KEndNew, NewSlopeK);
    h.Line(ThinPen(Red), BNew, KFoot);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(BNew)});
    // k̄'' runs nearly vertically: the sign stands square to the screen.
    Select(ThinPen(Black));
    Path(
        {h.At(Pt{X[KFoot], Y[KFoot] - 12}), h.At(Pt{X[KFoot] - 12, Y[KFoot] - 12}), h.At(Pt{X[KFoot] - 12, Y[KFoot]})});
    Dots(ThinPen(Black), ColorBrush(Black), {h.At(Pt{X[KFoot] - 6, Y[KFoot] - 6})}, 2);
    LabelsIn(RedText, 19, Times, Italic, {{h.X(BNew), h.Y(BNew), 23, -19, "d"}});
    Text14_34Page4();
}

void ParallelM0() {
    D = std::hypot(X[KFoot] - X[BNew], Y[KFoot] - Y[BNew]);                       // d
    h.Set(M0, PointAlong({X[KFoot], Y[KFoot]}, -1 / NewSlopeK, 2 * D, LargerX));  // M0, 3d from B̄''
    h.Line(ThinPen(Red), KFoot, M0);
    Select(ColorBrush(White));
    h.Dots({M0});
    LabelsIn(RedText, 19, Times, Italic, {{h.X(KFoot), h.Y(KFoot), 45, -19, "2 d"}});
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{M0, 8, -12, "M"}});
    h.Labels(15, Times, Regular, {{M0, 23, -2, "0"}});
}

void PointCOnPi4() {
    h.Meet(CNew, M0, NewSlopeK, FEndNew, NewSlopeF);  // C̄''
    h.Set(M0End, 1.1 * X[CNew] - 0.1 * X[M0], 1.1 * Y[CNew] - 0.1 * Y[M0]);
    h.Set(M0Start, 1.6 * X[M0] - 0.6 * X[CNew], 1.6 * Y[M0] - 0.6 * Y[CNew]);
    h.Line(ThickPen(Red), M0End, M0Start);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(M0)});
    h.Labels(20, Times, Italic, {{M0, 8, 40, "m"}});
    h.Labels(15, Times, Regular, {{M0, 21, 50, "0"}});
}

void FrontalOnPi4() {
    h.Set(FNewEnd, 1.4 * X[CNew] - 0.4 * X[FEndNew], 1.4 * Y[CNew] - 0.4 * Y[FEndNew]);
    h.Line(GivenPen, FEndNew, FNewEnd);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(CNew)});
    BarredLabelNear(h.At(CNew), -25, -18, -25, -7, "C''");
    Text14_34Page5();
}

void PointAOnPi4() {
    NewSlopeN = h.Slope(BNew, CNew);
    h.Meet(ANew, CNew, NewSlopeN, KNewEnd, NewSlopeK);  // Ā''
    h.Line(ThickPen(Teal), BNew, CNew);
    Dots(ThinPen(Red), ColorBrush(White), {h.At(CNew)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(BNew)});
    Line(ThinPen(Black), h.At(Pt{X[CNew] - 68, Y[CNew] + 69}), h.At(Pt{X[CNew] - 51, Y[CNew] + 69}));
    h.Labels(20, Times, Italic, {{CNew, -68, 68, "n''"}});
    Text14_34Page6();
}

void LineKExtended() {
    h.Set(KNewStart, 1.3 * X[KEndNew] - 0.3 * X[KPointNew], 1.3 * Y[KEndNew] - 0.3 * Y[KPointNew]);
    h.Line(GivenPen, KEndNew, KNewStart);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(ANew)});
    BarredLabelNear(h.At(ANew), 9, -5, 9, 27, "A''");
}

void PointC() {
    h.Meet(C, CNew, PlanSlopeH, FStart, 0);  // C'
    FrontSlopeF = f.Slope(FStart, FEnd);
    Z[C] = Z[FEnd] + FrontSlopeF * (X[C] - X[FEnd]);  // C''
    Select(GivenPen);
    h.Line(FEnd, C);
    f.Line(FEnd, C);
    Path(BackLink, {h.At(CNew), h.At(C), f.At(C)});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(CNew), h.At(C), f.At(C)});
    f.Labels(20, Times, Italic, {{C, -5, -23, "C''"}});
    h.Labels(20, Times, Italic, {{C, 8, -18, "C'"}});
}

void PointA() {
    PlanSlopeK = h.Slope(KStart, KEnd);
    FrontSlopeK = f.Slope(KStart, KEnd);
    h.Meet(A, ANew, PlanSlopeH, KStart, PlanSlopeK);      // A'
    Z[A] = Z[KStart] + FrontSlopeK * (X[A] - X[KStart]);  // A''
    Select(GivenPen);
    h.Line(KEnd, A);
    f.Line(KEnd, A);
    Path(BackLink, {h.At(ANew), h.At(A), f.At(A)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), f.At(A)});
    f.Labels(20, Times, Italic, {{A, 5, -23, "A''"}});
    h.Labels(20, Times, Italic, {{A, 8, -24, "A'"}});
}

void LineN() {
    h.Line(ThickPen(Teal), C, A);
    f.Line(C, A);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), f.At(A)});
    Dots(ThinPen(Red), ColorBrush(White), {h.At(C), f.At(C)});
    f.Labels(20, Times, Italic, {{A, 60, -25, "n''"}});
    h.Labels(20, Times, Italic, {{A, 60, -14, "n'"}});
}

void PointB() {
    PlanSlopeN = h.Slope(C, A);
    FrontSlopeN = f.Slope(C, A);
    h.Meet(B, HStart, PlanSlopeH, C, PlanSlopeN);  // B'
    const Pt bFront = IntersectLines({X[HStart], Z[HStart]}, 0, {X[C], Z[C]}, FrontSlopeN);
    X[BFront] = bFront.x;
    Z[B] = bFront.y;  // B''
    const Pt b1 = h.At(B), b2 = f.XOfYOf(BFront, B);
    Select(ThickPen(Teal));
    Line(b1, h.At(A));
    Line(b2, f.At(A));
    Select(GivenPen);
    Line(b1, h.At(HStart));
    Line(b2, f.At(HStart));
    Line(BackLink, b1, b2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {b1, b2, h.At(A), f.At(A)});
    Labels(20, Times, Italic, {{b2.x, b2.y, -22, -15, "B''"}, {b1.x, b1.y, -21, -12, "B'"}});
}

const StepRoutine Steps[] = {Given,     GivenAxis,  NewAxisX1,   HorizontalOnPi4, LineKOnPi4,  LineFOnPi4,
                             DistanceD, ParallelM0, PointCOnPi4, FrontalOnPi4,    PointAOnPi4, LineKExtended,
                             PointC,    PointA,     LineN,       PointB};

}  // namespace

void Text14_34Page1() { PrintPage(Page1); }
void Text14_34Page2() { PrintPage(Page2); }
void Text14_34Page3() { PrintPage(Page3); }
void Text14_34Page4() { PrintPage(Page4); }
void Text14_34Page5() { PrintPage(Page5); }
void Text14_34Page6() { PrintPage(Page6); }

void Illustration14_34() { RunStep(Steps); }

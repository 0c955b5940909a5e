// Illustration 14.36: the horizontal projection of the angle ABC from its
// frontal projection and its bisector a.  A line through a point D of the
// bisector, perpendicular to it in the angle's plane, cuts the sides in a
// segment AL halved by D; on the plane П4 ∥ a the right angle at D shows
// undistorted, which gives Ā' and L̄', and their distances from X1 give
// A' and L', then C'.  Points in design units, scaled when drawn; П4 shares
// tx, ty.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double DepthL;        // L̄' from X1: the depth of L' below the axis X
double DepthA;        // Ā' from X1: the depth of A'
double FrontSlopeA;   // the bisector a''
double PlanSlopeA;    // a'
double FrontSlopeBC;  // B''C''
double FrontSlopeAL;  // A''L''
double NewSlopeA;     // a on П4
double PlanSlopeBC;   // B'L', on which C' lies

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Pen DarkGreenDepthPen = ThickPen(DarkGreen);

// The vertex B, the end of the bisector a, A and C (A' and C' found last);
// N0 and M0 on the perpendicular from A'' to a'', L and D; on П4: B̄', the
// ends of X1, D's foot on X1 and D̄', the ends of the perpendicular to a
// at D̄', L̄' and Ā', and the feet of L and A on X1; the right-angle signs
// at N0 (SignAtN .. + 3) and at D̄' (SignAtD .. + 3), the leader of n0.
// clang-format off
enum : int { B, BisectorEnd, A, C, N0 = 5, M0, L, D, BNew = 10, X1Start, X1End, DOnX1, DNew, PerpendicularStart,
             PerpendicularEnd, LNew, ANew, LOnX1 = 20, AOnX1, SignAtN = 30, NLeader = 34, SignAtD = 40 };
// clang-format on

// clang-format off
const RunLine Page1Runs[] = {
    {448, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти горизонтальную проекцию", BlackText}}},
    {460, 30, BlackText, {{RunFont::Body, "угла"}, {RunFont::Italic, " ABC", GivenBlue}, {RunFont::Body, ",  если"},
                          {RunFont::Italic, " a", GivenBlue}, {RunFont::Body, " -  его  биссектриса."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(450, 57),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page1);

const RunLine Page2Runs[] = {
    {465, 65, BlackText, {{RunFont::Body, "Если через точку биссектрисы провести"}}},
    {441, 85, BlackText, {{RunFont::Body, "к ней перпендикуляр в плоскости  угла,  то"}}},
    {441, 105, BlackText, {{RunFont::Body, "его  пересечение  со  сторонами  угла  даст"}}},
    {441, 125, BlackText, {{RunFont::Body, "отрезок,  серединой которого является точ-"}}},
    {441, 145, BlackText, {{RunFont::Body, "ка  биссектрисы."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 170, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " A''"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " n"}, {RunFont::Index, "0"}, {RunFont::Italic, ",  n"},
                           {RunFont::Index, "0"}, {RunFont::Symbol, " ^"}, {RunFont::Italic, " a''  =>  N"},
                           {RunFont::Index, "0"}, {RunFont::Italic, " =  n"}, {RunFont::Index, "0"},
                           {RunFont::Symbol, " З"}, {RunFont::Italic, " a''"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {460, 200, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " M"}, {RunFont::Index, "0"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " n"}, {RunFont::Index, "0"},
                           {RunFont::Body, ":"}, {RunFont::Italic, " | N"}, {RunFont::Index, "0"},
                           {RunFont::Italic, "M"}, {RunFont::Index, "0"}, {RunFont::Italic, " | = | A''N"},
                           {RunFont::Index, "0"}, {RunFont::Italic, " |"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {460, 230, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " m"}, {RunFont::Index, "0"},
                           {RunFont::Italic, " || a''"}, {RunFont::Italic, ",  M"}, {RunFont::Index, "0"},
                           {RunFont::Symbol, " О"}, {RunFont::Italic, " m"}, {RunFont::Index, "0"},
                           {RunFont::Italic, " => L'' = m"}, {RunFont::Index, "0"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " B''C''"}}},
    {460, 260, BlackText, {{RunFont::Body, "4)"}, {RunFont::Italic, " D'' = A''L''"}, {RunFont::Symbol, " З"},
                           {RunFont::Italic, " a'' => D'"}, {RunFont::Symbol, " (Р"}, {RunFont::Italic, "ADB ="},
                           {RunFont::Body, " 90"}, {RunFont::Degree}, {RunFont::Symbol, ")"}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = {.ring = 3, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.36", Page5);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const RunLine Page6Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, "5)"}, {RunFont::Symbol, " P"}, {RunFont::Index, "4"},
                           {RunFont::Italic, " || a"}, {RunFont::Body, " ( X"}, {RunFont::Index, "1"},
                           {RunFont::Italic, " || a''"}, {RunFont::Body, ")"}}},
    {540, 315, BlackText, {{RunFont::Italic, "=>"}, {RunFont::Italic, " B'"}, {RunFont::Bar}, {RunFont::Italic, ","},
                           {RunFont::Italic, " D'"}, {RunFont::Bar}, {RunFont::Italic, " =>"}, {RunFont::Italic, " L'"},
                           {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, " A'"}, {RunFont::Bar},
                           {RunFont::Italic, " => C', A'"}}},
};
// clang-format on
const PageDescription Page6 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.36", Page6);

// An italic label with the subscript "0" at its own offset, both from the
// design point (x, y).
void WithZero(double x, double y, const char* text, double sx, double sy) {
    Labels(19, Times, Italic, {{Sx(x), Sy(y), 0, 0, text}});
    Labels(14, Times, Regular, {{Sx(sx), Sy(sy), 0, 0, "0"}});
}

// A label of П4 with its bar, at offsets from entry i.
void BarredShortLabel(int i, double dx, double dy, const char* text) {
    Line(ThinPen(Black), Dev(tx[i] + dx, ty[i] + dy), Dev(tx[i] + dx + 15, ty[i] + dy));
    h.Labels(19, Times, Italic, {{i, dx, dy, text}});
}

void Given() {
    SetCaption("    14.36  Достроить  вторую  проекцию  угла");
    OriginX = 100;
    OriginY = 318;
    const double s = 1.4;  // design units per unit of the construction
    tx[B] = OriginX;
    ty[B] = OriginY + 20 * s;
    tz[B] = OriginY - 90 * s;
    tx[BisectorEnd] = tx[B] + 145 * s;
    ty[BisectorEnd] = ty[B] + 113 * s;
    tz[BisectorEnd] = tz[B] + 75 * s;
    tx[A] = tx[B] + 110 * s;
    tz[A] = tz[B] + 90 * s;
    tx[C] = tx[A];
    tz[C] = tz[B] + 15 * s;
    Select(GivenPen);
    f.Line(B, BisectorEnd);
    h.Line(B, BisectorEnd);
    f.Line(B, A);
    f.Line(B, C);
    Line(ThinLink, f.At(B), h.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), f.At(A), f.At(C), h.At(B)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{Sx(tx[B] - 25), Sy(tz[B] - 12), 0, 0, "B''"},
            {Sx(tx[A] + 7), Sy(tz[A]), 0, 0, "A''"},
            {Sx(tx[C] - 12), Sy(tz[C] - 22), 0, 0, "C''"},
            {Sx(tx[BisectorEnd] + 9), Sy(tz[BisectorEnd] - 12), 0, 0, "a''"},
            {Sx(tx[BisectorEnd] + 9), Sy(ty[BisectorEnd] - 12), 0, 0, "a'"},
            {Sx(tx[B] - 18), Sy(ty[B] + 4), 0, 0, "B'"}});
    Text14_36Page1();
}

void Idea() { Text14_36Page2(); }

void FootN0() {
    FrontSlopeA = f.Slope(B, BisectorEnd);
    PlanSlopeA = h.Slope(B, BisectorEnd);
    f.Meet(N0, A, -1 / FrontSlopeA, B, FrontSlopeA);  // N0
    f.Set(NLeader, 0.6 * tx[A] + 0.4 * tx[N0], 0.6 * tz[A] + 0.4 * tz[N0]);
    RightAngleSign(CornersIntoTable(f, N0, {FrontSlopeA, SmallerX}, {-1 / FrontSlopeA, SmallerX}, SignAtN, 11),
                   2 * ScaleY);
    Path(ThinPen(Black),
         {f.At(NLeader), Dev(tx[NLeader] + 30, tz[NLeader] + 18), Dev(tx[NLeader] + 50, tz[NLeader] + 18)});
    f.Line(ThickPen(Red), A, N0);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {f.At(N0)}, FloatScaled{3});
    WithZero(tx[N0] + 10, tz[N0] - 17, "N", tx[N0] + 21, tz[N0] - 7);
    WithZero(tx[NLeader] + 35, tz[NLeader] - 5, "n", tx[NLeader] + 45, tz[NLeader] + 4);
    Text14_36Page3();
}

void PointM0() {
    f.Set(M0, 2 * tx[N0] - tx[A], 2 * tz[N0] - tz[A]);  // M0
    f.Line(ThickPen(Red), N0, M0);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(N0), f.At(M0)}, FloatScaled{3});
    WithZero(tx[M0] + 11, tz[M0] - 12, "M", tx[M0] + 26, tz[M0] - 2);
    Text14_36Page4();
}

void PointLFront() {
    FrontSlopeBC = f.Slope(B, C);
    f.Meet(L, B, FrontSlopeBC, M0, FrontSlopeA);  // L''
    f.Line(ThickPen(Red), M0, L);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(L), f.At(M0)}, FloatScaled{3});
    WithZero(tx[L] + 46, tz[L] + 5, "m", tx[L] + 59, tz[L] + 15);
    f.Labels(19, Times, Italic, {{L, -20, -21, "L''"}});
    Text14_36Page5();
}

void PointDFront() {
    FrontSlopeAL = f.Slope(A, L);
    f.Meet(D, A, FrontSlopeAL, B, FrontSlopeA);  // D''
    f.Line(ThickPen(Teal), L, A);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(L), f.At(D), f.At(A)}, FloatScaled{3});
    f.Labels(19, Times, Italic, {{D, 7, -16, "D''"}});
}

void PointDPlan() {
    ty[D] = ty[B] + PlanSlopeA * (tx[D] - tx[B]);  // D'
    Line(ThinLink, f.At(D), h.At(D));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(D), h.At(D)}, FloatScaled{3});
    h.Labels(19, Times, Italic, {{D, 7, -18, "D'"}});
}

void NewAxisX1() {
    h.Set(BNew, PointAlong({tx[B], tz[B]}, -1 / FrontSlopeA, 80, LargerX));  // B̄'
    h.Set(X1Start, PointAlong({tx[BNew], ty[BNew]}, FrontSlopeA, 50, SmallerX));
    h.Set(X1End, PointAlong({tx[BNew], ty[BNew]}, FrontSlopeA, 260, LargerX));
    Select(ThinPen(Black));
    Line(Dev(tx[B] - 40, ty[B]), Dev(tx[BisectorEnd] + 50, ty[B]));
    h.Line(X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B)}, FloatScaled{3});
    Labels(19, Times, Regular, {{Sx(tx[B] - 35), Sy(ty[B] - 20), 0, 0, "X"}});
    h.Labels(19, Times, Regular, {{X1Start, 5, -17, "X"}});
    h.Labels(14, Times, Regular, {{X1Start, 18, -7, "1"}});
    Text14_36Page6();
}

void PointDOnNewView() {
    h.Set(DOnX1, IntersectLines({tx[D], tz[D]}, -1 / FrontSlopeA, {tx[X1Start], ty[X1Start]}, FrontSlopeA));
    h.Set(DNew, PointAlong({tx[DOnX1], ty[DOnX1]}, -1 / FrontSlopeA, ty[D] - ty[B], LargerX));  // D̄'
    Select(ThinLink);
    Line(f.At(B), h.At(BNew));
    Line(f.At(D), h.At(DOnX1));
    Select(DarkGreenDepthPen);
    Line(Dev(tx[D], ty[B]), h.At(D));
    h.Line(DOnX1, DNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(BNew), h.At(DNew), h.At(D), f.At(D), f.At(B)}, FloatScaled{3});
    BarredShortLabel(BNew, -26, 3, "B'");
    BarredShortLabel(DNew, 7, -18, "D'");
}

void BisectorOnNewView() {
    h.Line(GivenPen, BNew, DNew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(BNew), h.At(DNew)}, FloatScaled{3});
}

void PerpendicularThroughD() {
    NewSlopeA = h.Slope(BNew, DNew);
    const Crossings perpendicularStartAndEnd = PointsAlong({tx[DNew], ty[DNew]}, -1 / NewSlopeA, 85);
    h.Set(PerpendicularStart, perpendicularStartAndEnd.a);
    h.Set(PerpendicularEnd, perpendicularStartAndEnd.b);
    h.Line(ThickPen(Teal), PerpendicularStart, PerpendicularEnd);
    RightAngleSign(CornersIntoTable(h, DNew, {-1 / NewSlopeA, SmallerX}, {NewSlopeA, SmallerX}, SignAtD, 13),
                   2 * ScaleY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(DNew)}, FloatScaled{3});
}

void PointsLAOnNewView() {
    h.Set(LNew, IntersectLines({tx[L], tz[L]}, -1 / FrontSlopeA, {tx[DNew], ty[DNew]}, -1 / NewSlopeA));  // L̄'
    h.Set(ANew, 2 * tx[DNew] - tx[LNew], 2 * ty[DNew] - ty[LNew]);                                        // Ā'
    Select(ThinLink);
    Line(f.At(L), h.At(LNew));
    Line(f.At(M0), h.At(ANew));
    Dots(ThinPen(Red), ColorBrush(White), {f.At(M0)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(L), h.At(LNew), h.At(ANew)}, FloatScaled{3});
    BarredShortLabel(ANew, 7, -12, "A'");
    BarredShortLabel(LNew, 7, -18, "L'");
}

void SideOnNewView() {
    Select(GivenPen);
    h.Line(BNew, LNew);
    h.Line(BNew, ANew);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(LNew), h.At(ANew), h.At(BNew)}, FloatScaled{3});
}

void PlansOfAL() {
    h.Set(LOnX1, IntersectLines({tx[L], tz[L]}, -1 / FrontSlopeA, {tx[BNew], ty[BNew]}, FrontSlopeA));
    h.Set(AOnX1, IntersectLines({tx[A], tz[A]}, -1 / FrontSlopeA, {tx[BNew], ty[BNew]}, FrontSlopeA));
    DepthL = std::hypot(tx[LNew] - tx[LOnX1], ty[LNew] - ty[LOnX1]);
    DepthA = std::hypot(tx[ANew] - tx[AOnX1], ty[ANew] - ty[AOnX1]);
    ty[L] = ty[B] + DepthL;  // L'
    ty[A] = ty[B] + DepthA;  // A'
    Select(ThinLink);
    Line(f.At(L), Dev(tx[L], ty[B]));
    Line(f.At(A), Dev(tx[A], ty[B]));
    Select(DarkGreenDepthPen);
    Line(Dev(tx[L], ty[B]), h.At(L));
    h.Line(LOnX1, LNew);
    Line(Dev(tx[A], ty[B]), h.At(A));
    h.Line(AOnX1, ANew);
    Select(GivenPen);
    h.Line(B, L);
    h.Line(B, A);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(L), h.At(LNew), h.At(ANew), f.At(A), h.At(L), h.At(A), h.At(B)},
         FloatScaled{3});
    h.Labels(19, Times, Italic, {{A, 10, -10, "A'"}, {L, -24, -8, "L'"}});
}

void PlanOfC() {
    PlanSlopeBC = h.Slope(B, L);
    ty[C] = ty[B] + PlanSlopeBC * (tx[C] - tx[B]);  // C'
    Select(ThinLink);
    Line(f.At(C), Dev(tx[C], tz[C] + 10));
    Line(h.At(C), Dev(tx[C], ty[C] - 10));
    h.Line(GivenPen, L, C);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(L), h.At(C)}, FloatScaled{3});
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

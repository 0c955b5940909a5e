// Illustration 14.28: the square ABCD whose diagonal BD is parallel to П1,
// C higher than A.  The diagonal is the side times √2; the horizontal
// projection is a rhombus whose diagonal B'D' ⊥ A'C' has the true length
// 2R; the right triangle on A'O' with the hypotenuse R gives the height Δz
// of O over A, hence O'', C'', B'' and D''.  Points in design units, scaled
// when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace square_level_diagonal14_28 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace square_level_diagonal14_28
using namespace square_level_diagonal14_28;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 215, LeftX = 220;

double R;             // R, the side over √2
double DeltaZ;        // Δz
double LeaderSlopeR;  // the leader of R
double PlanSlopeAC;   // A'C'
double FrontSlopeAC;  // A''C''


// clang-format off
const SetLine Page1Runs[] = {
    {435, 435, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABCD"), {RunFont::Body, 1, ", если его", 0, BlackText}}},
    {450, 450, 30, BlackText, {{RunFont::Body, 0, "диагональ"}, WithinBlanks(RunFont::Italic, " BD", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " параллельна плоскости"),
                               WithinBlanks(RunFont::Symbol, " P", -2, GivenBlue),
                               {RunFont::Index2, 1, "1", 10, GivenBlue}}},
    {450, 450, 50, BlackText, {{RunFont::Body, 0, "и вершина"}, WithinBlanks(RunFont::Italic, " C", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " расположена выше"),
                               WithinBlanks(RunFont::Italic, " A.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(435, 75),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.28", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {450, 450, 85, BlackText, {{RunFont::Body, 0, "Так как"}, WithinBlanks(RunFont::Italic, " BD ||"),
                               WithinBlanks(RunFont::Symbol, " P", -2), {RunFont::Index2, 1, "1", 10},
                               {RunFont::Body, 1, ", то горизонтальная про-"}}},
    {430, 430, 105, BlackText, {{RunFont::Body, 0, "екция квадрата – ромб с диагональю"},
                                WithinBlanks(RunFont::Italic, " |B'D'| =")}},
    {430, 430, 125, BlackText, {{RunFont::Italic, 0, "= |BD|"}, {RunFont::Body, 1, ".  Длину"},
                                WithinBlanks(RunFont::Italic, " BD"),
                                WithinBlanks(RunFont::Body, " определяем  по  стороне")}},
    {435, 435, 145, BlackText, {{RunFont::Body, 0, "квадрата"}, WithinBlanks(RunFont::Italic, " AB.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.28", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {450, 450, 170, BlackText, {{RunFont::Body, 0, "1)  отмечаем  горизонтальную  проекцию"}}},
    {465, 465, 190, BlackText, {{RunFont::Body, 0, "точки"}, WithinBlanks(RunFont::Italic, " O"),
                                WithinBlanks(RunFont::Body, " пересечения  диагоналей")}},
    {450, 450, 215, BlackText, {{RunFont::Body, 0, "2)  строим  проекцию"}, WithinBlanks(RunFont::Italic, " B'D',")}},
    {520, 520, 235, BlackText, {{RunFont::Italic, 0, "O'"}, WithinBlanks(RunFont::Symbol, " О", -2),
                                WithinBlanks(RunFont::Italic, " B'D',  B'D'"), WithinBlanks(RunFont::Symbol, " ^", -2),
                                WithinBlanks(RunFont::Italic, " A'C'")}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.28", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {450, 450, 260, BlackText, {{RunFont::Body, 0, "3)  способом   прямоугольного  треуголь-"}}},
    {465, 465, 280, BlackText, {{RunFont::Body, 0, "ника   определяем   перепад"},
                                WithinBlanks(RunFont::Symbol, " D", -2), {RunFont::Italic, 1, "z"},
                                WithinBlanks(RunFont::Body, " полу-")}},
    {465, 465, 300, BlackText, {{RunFont::Body, 0, "диагонали"},
                                WithinBlanks(RunFont::Italic, " OA  =>  O''  =>  A''B''C''D''")}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.28", Page4);

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

Pt SideEnd() { return h.XOfYOf(DiagonalEnd, SideStart); }

void Given() {
    SetCaption("    14.28  Построить  квадрат");
    const double s = 1.4;  // design units per unit of the construction
    X[A] = LeftX;
    Z[A] = GroundY;
    Y[A] = Z[A] + 100 * s;
    X[C] = X[A] - 50 * s;
    Y[C] = Y[A] + 100 * s;
    X[SideStart] = 540;
    Y[SideStart] = 520;
    X[DiagonalEnd] = X[SideStart] + 120 * s;
    Y[DiagonalEnd] = Y[SideStart] - 120 * s;
    R = 120 * s / std::sqrt(2.0);  // R
    h.Line(GivenPen, A, C);
    Line(ThickPen(Teal), h.At(SideStart), SideEnd());
    Line(ThickLinkPen, f.At(A), h.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), h.At(A), h.At(C)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, 10, -3, "A''"}});
    h.Labels(20, Times, Italic, {{A, 10, -17, "A'"}, {C, -5, 4, "C'"}, {SideStart, 58, 4, "|AB|"}});
    Text14_28Page1();
}

void Diagonals() {
    X[LegTicks] = 0.3 * X[SideStart] + 0.7 * X[DiagonalEnd];
    Y[LegTicks] = 0.6 * Y[SideStart] + 0.4 * Y[DiagonalEnd];
    Line(ThickPen(Teal), SideEnd(), h.At(DiagonalEnd));
    Select(ThickPen(Red));
    PathTo(h.At(SideStart));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(h.At(Pt{X[LegTicks] - 2, Y[SideStart] - 6}), h.At(Pt{X[LegTicks] + 2, Y[SideStart] + 6}));
    Line(h.At(Pt{X[DiagonalEnd] - 6, Y[LegTicks] - 2}), h.At(Pt{X[DiagonalEnd] + 6, Y[LegTicks] + 2}));
    Path({h.At(Pt{X[DiagonalEnd] - 13, Y[SideStart]}), h.At(Pt{X[DiagonalEnd] - 13, Y[SideStart] - 13}),
          h.At(Pt{X[DiagonalEnd], Y[SideStart] - 13})});
    Dots({h.At(Pt{X[DiagonalEnd] - 6.5, Y[SideStart] - 6.5})}, 2);
    h.Labels(20, Times, Italic, {{SideStart, -75, -95, "2R = |BD| = |AC|"}});
    Text14_28Page2();
}

void CentrePlan() {
    h.Set(O, (X[A] + X[C]) / 2, (Y[A] + Y[C]) / 2);  // O'
    h.Set(TicksAO, (X[A] + X[O]) / 2, (Y[A] + Y[O]) / 2);
    h.Set(TicksOC, (X[O] + X[C]) / 2, (Y[O] + Y[C]) / 2);
    Select(ThinPen(Black));
    for (int e : {TicksAO, TicksOC}) {
        const double sx = e == TicksAO ? 2 : -2, sy = e == TicksAO ? -4 : 4;
        Line(h.At(Pt{X[e] - 7, Y[e] - 2}), h.At(Pt{X[e] + 7, Y[e] + 2}));
        Line(h.At(Pt{X[e] - 7 + sx, Y[e] - 2 + sy}), h.At(Pt{X[e] + 7 + sx, Y[e] + 2 + sy}));
    }
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)});
    h.Labels(20, Times, Italic, {{O, -5, 8, "O'"}});
    Text14_28Page3();
}

void PlansOfBD() {
    PlanSlopeAC = h.Slope(A, C);
    const Crossings pointsBAndD = PointsAlong({X[O], Y[O]}, -1 / PlanSlopeAC, R);
    h.Set(B, pointsBAndD.a);  // B'
    h.Set(D, pointsBAndD.b);  // D'
    const double a = Radians(120);
    h.Set(RArrowTip, X[O] + R * std::cos(a), Y[O] - R * std::sin(a));
    h.Set(RLeaderBend, X[O] + (R + 30) * std::cos(a), Y[O] - (R + 30) * std::sin(a));
    LeaderSlopeR = h.Slope(RArrowTip, RLeaderBend);
    h.Line(GivenPen, B, D);
    Select(ThinPen(Red));
    h.Dots({O});
    h.EllipseOutline(h.Stored(O), R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), h.At(D)});
    Path(ThinPen(Black), {h.At(RArrowTip), h.At(RLeaderBend), h.At(Pt{X[RLeaderBend] - 20, Y[RLeaderBend]})});
    Select(ColorBrush(Black));
    DrawArrowHead(h.X(RArrowTip), h.Y(RArrowTip), LeaderSlopeR, h.Length(8), 0, 2);
    RightAngleSign(CornersIntoTable(h, O, {-1 / PlanSlopeAC, SmallerX}, {PlanSlopeAC, SmallerX}, SignAtO, 13),
                   h.Length(2));
    h.Labels(20, Times, Italic, {{B, -22, -12, "B'"}, {D, -2, 5, "D'"}, {RLeaderBend, -14, -21, "R"}});
}

void SquarePlan() {
    h.Path(ThickPen(Teal), {A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), h.At(D), h.At(A), h.At(C)});
}

void HeightDifference() {
    h.Set(T, IntersectLineCircle({X[O], Y[O]}, R, {X[A], Y[A]}, -1 / PlanSlopeAC).b);  // T
    h.Set(DeltaZLeader, (X[A] + X[T]) / 2, (Y[A] + Y[T]) / 2);
    DeltaZ = std::hypot(X[T] - X[A], Y[T] - Y[A]);  // Δz
    Path(ThinPen(Black), {h.At(DeltaZLeader), h.At(Pt{X[DeltaZLeader] + 40, Y[DeltaZLeader] - 40}),
                          h.At(Pt{X[DeltaZLeader] + 65, Y[DeltaZLeader] - 40})});
    h.Line(ThickPen(Olive), A, T);
    h.Line(DashedPen(Blue), O, T);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)});
    h.Labels(20, Symbol, Regular, {{DeltaZLeader, 42, -61, "D"}});
    h.Labels(20, Times, Italic, {{DeltaZLeader, 56, -61, "z"}});
    Text14_28Page4();
}

void CentreFront() {
    Z[O] = Z[A] - DeltaZ;  // O''
    const Pt level = f.XOfYOf(O, A);
    Line(ThickLinkPen, h.At(O), level);
    Line(ThickPen(Olive), level, f.At(O));
    const double x = X[C] - 20;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(f.At(A), f.At(Pt{X[C] - 25, Z[A]}));
    Line(f.At(O), f.At(Pt{X[C] - 25, Z[O]}));
    Line(f.At(Pt{x, Z[A]}), f.At(Pt{x, Z[O]}));
    const Pt atA = f.At(Pt{x, Z[A]}), atO = f.At(Pt{x, Z[O]});
    DrawArrowHead(atA.x, atA.y, 200, f.Length(8), 0, 2);
    DrawArrowHead(atO.x, atO.y, 200, f.Length(8), 1, 2);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O), f.At(O)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A)});
    f.Labels(20, Times, Italic, {{O, 3, -21, "O''"}});
    f.Labels(20, Times, Italic, {{Pt{X[C] - 33, Z[A] - 47}, 0, 0, "z"}});
    f.Labels(20, Symbol, Regular, {{Pt{X[C] - 47, Z[A] - 47}, 0, 0, "D"}});
}

void FrontOfC() {
    FrontSlopeAC = f.Slope(A, O);
    Z[C] = Z[A] + (X[C] - X[A]) * FrontSlopeAC;  // C''
    Line(ThickLinkPen, h.At(C), f.At(C));
    f.Line(GivenPen, A, C);
    Select(ThinPen(Red));
    f.Dots({O});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(C)});
    f.Labels(20, Times, Italic, {{C, -19, -20, "C''"}});
}

void FrontsOfBD() {
    Z[B] = Z[O];
    Z[D] = Z[O];
    Line(ThickLinkPen, h.At(B), f.At(B));
    Line(h.At(D), f.At(D));
    f.Line(GivenPen, D, B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(B), f.At(D), h.At(D)});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)});
    f.Labels(20, Times, Italic, {{B, -23, -10, "B''"}, {D, 8, -10, "D''"}});
}

void Square() {
    f.Path(ThickPen(Teal), {A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), f.At(D), f.At(A), f.At(C)});
}

const StepRoutine Steps[] = {Given,       Diagonals, CentrePlan, PlansOfBD, SquarePlan, HeightDifference,
                             CentreFront, FrontOfC,  FrontsOfBD, Square};

}  // namespace

void Text14_28Page1() { PrintPage(Page1); }
void Text14_28Page2() { PrintPage(Page2); }
void Text14_28Page3() { PrintPage(Page3); }
void Text14_28Page4() { PrintPage(Page4); }

void Illustration14_28() { RunStep(Steps); }

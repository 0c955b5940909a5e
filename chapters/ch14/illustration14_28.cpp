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

namespace {

double R;             // R, the side over √2
double DeltaZ;        // Δz
double LeaderSlopeR;  // the leader of R
double PlanSlopeAC;   // A'C'
double FrontSlopeAC;  // A''C''

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


// clang-format off
const RunLine Page1Runs[] = {
    {435, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить квадрат", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, ", если его", BlackText}}},
    {450, 30, BlackText, {{RunFont::Body, "диагональ"}, {RunFont::Italic, " BD", GivenBlue},
                          {RunFont::Body, " параллельна плоскости"}, {RunFont::Symbol, " P", GivenBlue},
                          {RunFont::Index2, "1", GivenBlue}}},
    {450, 50, BlackText, {{RunFont::Body, "и вершина"}, {RunFont::Italic, " C", GivenBlue},
                          {RunFont::Body, " расположена выше"}, {RunFont::Italic, " A.", GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(435, 75),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {450, 85, BlackText, {{RunFont::Body, "Так как"}, {RunFont::Italic, " BD ||"}, {RunFont::Symbol, " P"},
                          {RunFont::Index2, "1"}, {RunFont::Body, ", то горизонтальная про-"}}},
    {430, 105, BlackText, {{RunFont::Body, "екция квадрата - ромб с диагональю"}, {RunFont::Italic, " |B'D'| ="}}},
    {430, 125, BlackText, {{RunFont::Italic, "= |BD|"}, {RunFont::Body, ".  Длину"}, {RunFont::Italic, " BD"},
                           {RunFont::Body, " определяем  по  стороне"}}},
    {435, 145, BlackText, {{RunFont::Body, "квадрата"}, {RunFont::Italic, " AB."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {450, 170, BlackText, {{RunFont::Body, "1)  отмечаем  горизонтальную  проекцию"}}},
    {465, 190, BlackText, {{RunFont::Body, "точки"}, {RunFont::Italic, " O"},
                           {RunFont::Body, " пересечения  диагоналей"}}},
    {450, 215, BlackText, {{RunFont::Body, "2)  строим  проекцию"}, {RunFont::Italic, " B'D',"}}},
    {520, 235, BlackText, {{RunFont::Italic, "O'"}, {RunFont::Symbol, " О"}, {RunFont::Italic, " B'D',  B'D'"},
                           {RunFont::Symbol, " ^"}, {RunFont::Italic, " A'C'"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {450, 260, BlackText, {{RunFont::Body, "3)  способом   прямоугольного  треуголь-"}}},
    {465, 280, BlackText, {{RunFont::Body, "ника   определяем   перепад"}, {RunFont::Symbol, " D"},
                           {RunFont::Italic, "z"}, {RunFont::Body, " полу-"}}},
    {465, 300, BlackText, {{RunFont::Body, "диагонали"}, {RunFont::Italic, " OA  =>  O''  =>  A''B''C''D''"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.28", Page4);

// A, C, O; the start of the given side |AB| and the end of the diagonal 2R
// drawn on it (the side ends at the x of DiagonalEnd, the y of SideStart);
// B, D, T, the anchor of Δz's leader; the ticks on the triangle's legs
// (the x of the one on the side, the y of the one on the upright leg), the
// tip and bend of R's leader, the right-angle sign at O' (.. + 3), and the
// pairs of ticks on A'O' and O'C'.
// clang-format off
enum : int { A, C, O, SideStart = 5, DiagonalEnd, B, D, T, DeltaZLeader, LegTicks = 50, RArrowTip, RLeaderBend,
             SignAtO, TicksAO = 60, TicksOC };
// clang-format on

Pt SideEnd() { return Dev(tx[DiagonalEnd], ty[SideStart]); }

void Given() {
    SetCaption("    14.28  Построить  квадрат");
    OriginX = 220;
    OriginY = 215;
    const double s = 1.4;  // design units per unit of the construction
    tx[A] = OriginX;
    tz[A] = OriginY;
    ty[A] = tz[A] + 100 * s;
    tx[C] = tx[A] - 50 * s;
    ty[C] = ty[A] + 100 * s;
    tx[SideStart] = 540;
    ty[SideStart] = 520;
    tx[DiagonalEnd] = tx[SideStart] + 120 * s;
    ty[DiagonalEnd] = ty[SideStart] - 120 * s;
    R = 120 * s / std::sqrt(2.0);  // R
    h.Line(GivenPen, A, C);
    Line(ThickPen(Teal), h.At(SideStart), SideEnd());
    Line(ThickLinkPen, f.At(A), h.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), h.At(A), h.At(C)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, 10, -3, "A''"}});
    h.Labels(20, Times, Italic, {{A, 10, -17, "A'"}, {C, -5, 4, "C'"}, {SideStart, 58, 4, "| AB |"}});
    Text14_28Page1();
}

void Diagonals() {
    tx[LegTicks] = 0.3 * tx[SideStart] + 0.7 * tx[DiagonalEnd];
    ty[LegTicks] = 0.6 * ty[SideStart] + 0.4 * ty[DiagonalEnd];
    Line(ThickPen(Teal), SideEnd(), h.At(DiagonalEnd));
    Select(ThickPen(Red));
    PathTo(h.At(SideStart));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(Dev(tx[LegTicks] - 2, ty[SideStart] - 6), Dev(tx[LegTicks] + 2, ty[SideStart] + 6));
    Line(Dev(tx[DiagonalEnd] - 6, ty[LegTicks] - 2), Dev(tx[DiagonalEnd] + 6, ty[LegTicks] + 2));
    Path({Dev(tx[DiagonalEnd] - 13, ty[SideStart]), Dev(tx[DiagonalEnd] - 13, ty[SideStart] - 13),
          Dev(tx[DiagonalEnd], ty[SideStart] - 13)});
    Dots({Dev(tx[DiagonalEnd] - 6.5, ty[SideStart] - 6.5)}, FloatScaled{2});
    h.Labels(20, Times, Italic, {{SideStart, -75, -95, "2R = | BD | = | AC |"}});
    Text14_28Page2();
}

void CentrePlan() {
    h.Set(O, (tx[A] + tx[C]) / 2, (ty[A] + ty[C]) / 2);  // O'
    h.Set(TicksAO, (tx[A] + tx[O]) / 2, (ty[A] + ty[O]) / 2);
    h.Set(TicksOC, (tx[O] + tx[C]) / 2, (ty[O] + ty[C]) / 2);
    Select(ThinPen(Black));
    for (int e : {TicksAO, TicksOC}) {
        const double sx = e == TicksAO ? 2 : -2, sy = e == TicksAO ? -4 : 4;
        Line(Dev(tx[e] - 7, ty[e] - 2), Dev(tx[e] + 7, ty[e] + 2));
        Line(Dev(tx[e] - 7 + sx, ty[e] - 2 + sy), Dev(tx[e] + 7 + sx, ty[e] + 2 + sy));
    }
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{O, -5, 8, "O'"}});
    Text14_28Page3();
}

void PlansOfBD() {
    PlanSlopeAC = h.Slope(A, C);
    const Crossings pointsBAndD = PointsAlong({tx[O], ty[O]}, -1 / PlanSlopeAC, R);
    h.Set(B, pointsBAndD.a);  // B'
    h.Set(D, pointsBAndD.b);  // D'
    const double a = Radians(120);
    h.Set(RArrowTip, tx[O] + R * std::cos(a), ty[O] - R * std::sin(a));
    h.Set(RLeaderBend, tx[O] + (R + 30) * std::cos(a), ty[O] - (R + 30) * std::sin(a));
    LeaderSlopeR = h.Slope(RArrowTip, RLeaderBend);
    h.Line(GivenPen, B, D);
    Select(ThinPen(Red));
    h.Dots({O}, FloatScaled{3});
    EllipseOutline({h.X(O), h.Y(O)}, R * Sy());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), h.At(D)}, FloatScaled{3});
    Path(ThinPen(Black), {h.At(RArrowTip), h.At(RLeaderBend), Dev(tx[RLeaderBend] - 20, ty[RLeaderBend])});
    Select(ColorBrush(Black));
    DrawArrowHead(h.X(RArrowTip), h.Y(RArrowTip), LeaderSlopeR, 8 * Sy(), 0, 2);
    RightAngleSign(CornersIntoTable(h, O, {-1 / PlanSlopeAC, SmallerX}, {PlanSlopeAC, SmallerX}, SignAtO, 13),
                   2 * ScaleY);
    h.Labels(20, Times, Italic, {{B, -22, -12, "B'"}, {D, -2, 5, "D'"}, {RLeaderBend, -14, -21, "R"}});
}

void SquarePlan() {
    h.Path(ThickPen(Teal), {A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), h.At(D), h.At(A), h.At(C)}, FloatScaled{3});
}

void HeightDifference() {
    h.Set(T, IntersectLineCircle({tx[O], ty[O]}, R, {tx[A], ty[A]}, -1 / PlanSlopeAC).b);  // T
    h.Set(DeltaZLeader, (tx[A] + tx[T]) / 2, (ty[A] + ty[T]) / 2);
    DeltaZ = std::hypot(tx[T] - tx[A], ty[T] - ty[A]);  // Δz
    Path(ThinPen(Black), {h.At(DeltaZLeader), Dev(tx[DeltaZLeader] + 40, ty[DeltaZLeader] - 40),
                          Dev(tx[DeltaZLeader] + 65, ty[DeltaZLeader] - 40)});
    h.Line(ThickPen(Olive), A, T);
    h.Line(DashedPen(Blue), O, T);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)}, FloatScaled{3});
    h.Labels(20, Symbol, Regular, {{DeltaZLeader, 42, -61, "D"}});
    h.Labels(20, Times, Italic, {{DeltaZLeader, 56, -61, "z"}});
    Text14_28Page4();
}

void CentreFront() {
    tz[O] = tz[A] - DeltaZ;  // O''
    const Pt level = Dev(tx[O], tz[A]);
    Line(ThickLinkPen, h.At(O), level);
    Line(ThickPen(Olive), level, f.At(O));
    const double x = tx[C] - 20;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Line(f.At(A), Dev(tx[C] - 25, tz[A]));
    Line(f.At(O), Dev(tx[C] - 25, tz[O]));
    Line(Dev(x, tz[A]), Dev(x, tz[O]));
    DrawArrowHead(Sx(x), Sy(tz[A]), 200, 8 * Sy(), 0, 2);
    DrawArrowHead(Sx(x), Sy(tz[O]), 200, 8 * Sy(), 1, 2);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O), f.At(O)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{O, 3, -21, "O''"}});
    Labels(20, Times, Italic, {{Sx(tx[C] - 33), Sy(tz[A] - 47), 0, 0, "z"}});
    Labels(20, Symbol, Regular, {{Sx(tx[C] - 47), Sy(tz[A] - 47), 0, 0, "D"}});
}

void FrontOfC() {
    FrontSlopeAC = f.Slope(A, O);
    tz[C] = tz[A] + (tx[C] - tx[A]) * FrontSlopeAC;  // C''
    Line(ThickLinkPen, h.At(C), f.At(C));
    f.Line(GivenPen, A, C);
    Select(ThinPen(Red));
    f.Dots({O}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(C)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{C, -19, -20, "C''"}});
}

void FrontsOfBD() {
    tz[B] = tz[O];
    tz[D] = tz[O];
    Line(ThickLinkPen, h.At(B), f.At(B));
    Line(h.At(D), f.At(D));
    f.Line(GivenPen, D, B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(B), f.At(D), h.At(D)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{B, -23, -10, "B''"}, {D, 8, -10, "D''"}});
}

void Square() {
    f.Path(ThickPen(Teal), {A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), f.At(D), f.At(A), f.At(C)}, FloatScaled{3});
}

const StepRoutine Steps[] = {Given,       Diagonals, CentrePlan, PlansOfBD, SquarePlan, HeightDifference,
                             CentreFront, FrontOfC,  FrontsOfBD, Square};

}  // namespace

void Text14_28Page1() { PrintPage(Page1); }
void Text14_28Page2() { PrintPage(Page2); }
void Text14_28Page3() { PrintPage(Page3); }
void Text14_28Page4() { PrintPage(Page4); }

void Illustration14_28() { RunStep(Steps); }

// Illustration 14.28: the square ABCD whose diagonal BD is parallel to П1,
// C higher than A.  The diagonal is the side times √2; the horizontal
// projection is a rhombus whose diagonal B'D' ⊥ A'C' has the true length
// 2R; the right triangle on A'O' with the hypotenuse R gives the height Δz
// of O over A, hence O'', C'', B'' and D''.  Points in design units, scaled
// when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace square_level_diagonal14_28 {
PointTable<PointCount> P;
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
                               {RunFont::Index2, 1, "1", PlaneIndexDrop, GivenBlue}}},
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
                               WithinBlanks(RunFont::Symbol, " P", -2), {RunFont::Index2, 1, "1", PlaneIndexDropClose},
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

const View h(DesignUnits, P, Projection::Plan);   // the horizontal view
const View f(DesignUnits, P, Projection::Front);  // the frontal view

Pt SideEnd() { return Pt{P[DiagonalEnd].x, P[SideStart].y}; }

void Given() {
    SetCaption("    14.28  Построить  квадрат");
    const double s = 1.4;  // design units per unit of the construction
    P[A].x = LeftX;
    P[A].z = GroundY;
    P[A].y = P[A].z + 100 * s;
    P[C].x = P[A].x - 50 * s;
    P[C].y = P[A].y + 100 * s;
    P[SideStart].x = 540;
    P[SideStart].y = 520;
    P[DiagonalEnd].x = P[SideStart].x + 120 * s;
    P[DiagonalEnd].y = P[SideStart].y - 120 * s;
    R = 120 * s / std::sqrt(2.0);  // R
    h.Line(GivenPen, A, C);
    h.Line(ThickPen(Teal), h.Stored(SideStart), SideEnd());
    TwoViewLink(ThickLinkPen, f, h, A);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.Stored(A), h.Stored(A), h.Stored(C)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, 10, -3, "A''"}});
    h.Labels(20, Times, Italic, {{A, 10, -17, "A'"}, {C, -5, 4, "C'"}, {SideStart, 58, 4, "|AB|"}});
    Text14_28Page1();
}

void Diagonals() {
    P[LegTicks].x = 0.3 * P[SideStart].x + 0.7 * P[DiagonalEnd].x;
    P[LegTicks].y = 0.6 * P[SideStart].y + 0.4 * P[DiagonalEnd].y;
    h.Line(ThickPen(Teal), SideEnd(), h.Stored(DiagonalEnd));
    Select(ThickPen(Red));
    h.PathTo(SideStart);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(Pt{P[LegTicks].x - 2, P[SideStart].y - 6}, Pt{P[LegTicks].x + 2, P[SideStart].y + 6});
    h.Line(Pt{P[DiagonalEnd].x - 6, P[LegTicks].y - 2}, Pt{P[DiagonalEnd].x + 6, P[LegTicks].y + 2});
    h.Path({Pt{P[DiagonalEnd].x - 13, P[SideStart].y}, Pt{P[DiagonalEnd].x - 13, P[SideStart].y - 13},
            Pt{P[DiagonalEnd].x, P[SideStart].y - 13}});
    h.Dots({Pt{P[DiagonalEnd].x - 6.5, P[SideStart].y - 6.5}}, 2);
    h.Labels(20, Times, Italic, {{SideStart, -75, -95, "2R = |BD| = |AC|"}});
    Text14_28Page2();
}

void CentrePlan() {
    h.Set(O, (P[A].x + P[C].x) / 2, (P[A].y + P[C].y) / 2);  // O'
    h.Set(TicksAO, (P[A].x + P[O].x) / 2, (P[A].y + P[O].y) / 2);
    h.Set(TicksOC, (P[O].x + P[C].x) / 2, (P[O].y + P[C].y) / 2);
    Select(ThinPen(Black));
    for (int e : {TicksAO, TicksOC}) {
        const double sx = e == TicksAO ? 2 : -2, sy = e == TicksAO ? -4 : 4;
        h.Line(Pt{P[e].x - 7, P[e].y - 2}, Pt{P[e].x + 7, P[e].y + 2});
        h.Line(Pt{P[e].x - 7 + sx, P[e].y - 2 + sy}, Pt{P[e].x + 7 + sx, P[e].y + 2 + sy});
    }
    h.Dots(ThinPen(Red), ColorBrush(Red), {O});
    h.Labels(20, Times, Italic, {{O, -5, 8, "O'"}});
    Text14_28Page3();
}

void PlansOfBD() {
    PlanSlopeAC = h.Slope(A, C);
    const Crossings pointsBAndD = PointsAlong({P[O].x, P[O].y}, -1 / PlanSlopeAC, R);
    h.Set(B, pointsBAndD.a);  // B'
    h.Set(D, pointsBAndD.b);  // D'
    const double a = Radians(120);
    h.Set(RArrowTip, P[O].x + R * std::cos(a), P[O].y - R * std::sin(a));
    h.Set(RLeaderBend, P[O].x + (R + 30) * std::cos(a), P[O].y - (R + 30) * std::sin(a));
    LeaderSlopeR = h.Slope(RArrowTip, RLeaderBend);
    h.Line(GivenPen, B, D);
    Select(ThinPen(Red));
    h.Dots({O});
    h.EllipseOutline(h.Stored(O), R);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D});
    h.Path(ThinPen(Black), {h.Stored(RArrowTip), h.Stored(RLeaderBend), Pt{P[RLeaderBend].x - 20, P[RLeaderBend].y}});
    Select(ColorBrush(Black));
    h.ArrowHead(h.Stored(RArrowTip), LeaderSlopeR, 8, 0, 2);
    h.RightAngleSign(CornersIntoTable(h, O, {-1 / PlanSlopeAC, SmallerX}, {PlanSlopeAC, SmallerX}, SignAtO, 13), 2);
    h.Labels(20, Times, Italic, {{B, -22, -12, "B'"}, {D, -2, 5, "D'"}, {RLeaderBend, -14, -21, "R"}});
}

void SquarePlan() {
    h.Path(ThickPen(Teal), {A, B, C, D, A});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D, A, C});
}

void HeightDifference() {
    h.Set(T, IntersectLineCircle({P[O].x, P[O].y}, R, {P[A].x, P[A].y}, -1 / PlanSlopeAC).b);  // T
    h.Set(DeltaZLeader, (P[A].x + P[T].x) / 2, (P[A].y + P[T].y) / 2);
    DeltaZ = std::hypot(P[T].x - P[A].x, P[T].y - P[A].y);  // Δz
    h.Path(ThinPen(Black), {h.Stored(DeltaZLeader), Pt{P[DeltaZLeader].x + 40, P[DeltaZLeader].y - 40},
                            Pt{P[DeltaZLeader].x + 65, P[DeltaZLeader].y - 40}});
    h.Line(ThickPen(Olive), A, T);
    h.Line(DashedPen(Blue), O, T);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    h.Dots(ThinPen(Red), ColorBrush(Red), {O});
    h.Labels(20, Symbol, Regular, {{DeltaZLeader, 42, -61, "D"}});
    h.Labels(20, Times, Italic, {{DeltaZLeader, 56, -61, "z"}});
    Text14_28Page4();
}

void CentreFront() {
    P[O].z = P[A].z - DeltaZ;  // O''
    const Pt level = Pt{P[O].x, P[A].z};
    h.Line(ThickLinkPen, h.Stored(O), level);
    f.Line(ThickPen(Olive), level, f.Stored(O));
    const double x = P[C].x - 20;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    f.Line(f.Stored(A), Pt{P[C].x - 25, P[A].z});
    f.Line(f.Stored(O), Pt{P[C].x - 25, P[O].z});
    f.Line(Pt{x, P[A].z}, Pt{x, P[O].z});
    f.ArrowHead(Pt{x, P[A].z}, 200, 8, 0, 2);
    f.ArrowHead(Pt{x, P[O].z}, 200, 8, 1, 2);
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(O), f.Stored(O)});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    f.Labels(20, Times, Italic, {{O, 3, -21, "O''"}});
    f.Labels(20, Times, Italic, {{Pt{P[C].x - 33, P[A].z - 47}, 0, 0, "z"}});
    f.Labels(20, Symbol, Regular, {{Pt{P[C].x - 47, P[A].z - 47}, 0, 0, "D"}});
}

void FrontOfC() {
    FrontSlopeAC = f.Slope(A, O);
    P[C].z = P[A].z + (P[C].x - P[A].x) * FrontSlopeAC;  // C''
    TwoViewLink(ThickLinkPen, h, f, C);
    f.Line(GivenPen, A, C);
    Select(ThinPen(Red));
    f.Dots({O});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.Stored(A), f.Stored(C), h.Stored(C)});
    f.Labels(20, Times, Italic, {{C, -19, -20, "C''"}});
}

void FrontsOfBD() {
    P[B].z = P[O].z;
    P[D].z = P[O].z;
    TwoViewLink(ThickLinkPen, h, f, B);
    TwoViewLink(h, f, D);
    f.Line(GivenPen, D, B);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {f.Stored(B), h.Stored(B), f.Stored(D), h.Stored(D)});
    f.Dots(ThinPen(Red), ColorBrush(Red), {O});
    f.Labels(20, Times, Italic, {{B, -23, -10, "B''"}, {D, 8, -10, "D''"}});
}

void Square() {
    f.Path(ThickPen(Teal), {A, B, C, D, A});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D, A, C});
}

const StepRoutine Steps[] = {Given,       Diagonals, CentrePlan, PlansOfBD, SquarePlan, HeightDifference,
                             CentreFront, FrontOfC,  FrontsOfBD, Square};

}  // namespace

void Text14_28Page1() { PrintPage(Page1); }
void Text14_28Page2() { PrintPage(Page2); }
void Text14_28Page3() { PrintPage(Page3); }
void Text14_28Page4() { PrintPage(Page4); }

void Illustration14_28() { RunStep(Steps); }

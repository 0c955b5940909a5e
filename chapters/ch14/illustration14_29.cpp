// Illustration 14.29: the rhombus ABCD on the diagonal AC whose diagonal BD
// is parallel to the plane Γ ⊥ П1 and whose vertex B lies in П1.  On the
// new plane П4 ∥ Γ the right angle between the diagonals shows undistorted:
// B4 is where the perpendicular to A4C4 at O4 meets the axis X14, D4 is
// symmetric to it, and both are carried back.  Points in design units,
// scaled when drawn; the new view shares tx, ty.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double HeightA;         // the height of A, signed
double HeightC;         // the height of C, signed
double PlanSlopeGamma;  // the slope of Gamma', to which X14 is parallel
double NewSlopeAC;      // the slope of A4C4, to which B4D4 is perpendicular
double PlanSlopeAC;     // the slope of A'C'

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// A and C, the ends of Gamma'; the ends of X14 and the feet on it of the
// new link lines of A and C; A4, C4, O4, B4 and D4 on П4, then O, B and D
// carried back; the ticks on A4O4 and C4O4 and the right-angle sign's
// corners and dot at O4 (four entries from SignCorners).
// clang-format off
enum : int { A, C, GammaStart, GammaEnd, X14Start, X14End, ALinkOnX14, CLinkOnX14, A4, C4, O4, B4, D4, O, B, D,
             TickOnA4O4 = 50, TickOnC4O4, SignCorners };
// clang-format on

// clang-format off
const RunLine Page1Runs[] = {
    {435, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить проекции ромба", BlackText},
                          {RunFont::Italic, " ABCD,"}}},
    {450, 30, BlackText, {{RunFont::Body, "если  диагональ"}, {RunFont::Italic, " BD", GivenBlue},
                          {RunFont::Body, " параллельна  плос-"}}},
    {450, 50, BlackText, {{RunFont::Body, "кости"}, {RunFont::Symbol, " G(G", GivenBlue},
                          {RunFont::Italic, "'", GivenBlue}, {RunFont::Symbol, ")", GivenBlue},
                          {RunFont::Body, ",  а  вершина"}, {RunFont::Italic, " B", GivenBlue},
                          {RunFont::Body, " лежит в го-"}}},
    {450, 70, BlackText, {{RunFont::Body, "ризонтальной  плоскости  проекций."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(435, 95),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.29", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {450, 105, BlackText, {{RunFont::Body, "На плоскость"}, {RunFont::Symbol, " P"}, {RunFont::Index2, "4"},
                           {RunFont::Symbol, " || G"}, {RunFont::Body, " прямой угол между"}}},
    {435, 125, BlackText, {{RunFont::Body, "диагоналями ромба  проецируется  без  ис-"}}},
    {435, 145, BlackText, {{RunFont::Body, "кажения."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.29", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const RunLine Page3Runs[] = {
    {460, 170, BlackText, {{RunFont::Symbol, "P"}, {RunFont::Index2, "4"}, {RunFont::Symbol, " || G"},
                           {RunFont::Italic, " =>"}, {RunFont::Italic, " A''"}, {RunFont::Bar},
                           {RunFont::Italic, " C''"}, {RunFont::Bar}, {RunFont::Italic, " =>"},
                           {RunFont::Italic, " O''"}, {RunFont::Bar}, {RunFont::Italic, " =>"},
                           {RunFont::Italic, " B''"}, {RunFont::Bar}, {RunFont::Italic, " D''"}, {RunFont::Bar}}},
    {530, 195, BlackText, {{RunFont::Italic, "=>  A'C', B'D'  =>  A''C'', B''D''"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.29", Page3);

// A label of П4 under its bar: the text at p + (dx, dy), the bar from
// p + (b0, dy) to p + (b1, dy).
void BarredPlanLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(Black), Dev(tx[i] + b0, ty[i] + dy), Dev(tx[i] + b1, ty[i] + dy));
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{i, dx, dy, text}});
}

void Given() {
    SetCaption("    14.29  Построить  ромб");
    OriginX = 110;
    OriginY = 165;
    const double s = 1.12;  // design units per unit of the construction
    tx[A] = OriginX;
    tz[A] = OriginY - 30 * s;
    ty[A] = OriginY + 30 * s;
    tx[C] = tx[A] + 100 * s;
    tz[C] = tz[A] - 70 * s;
    ty[C] = ty[A] + 100 * s;
    tx[GammaStart] = tx[A] + 30 * s;
    ty[GammaStart] = ty[C] + 60 * s;
    tx[GammaEnd] = tx[GammaStart] + 150 * s;
    ty[GammaEnd] = ty[GammaStart] - 60 * s;
    Line(ThinPen(Black), Dev(25, OriginY), Dev(290, OriginY));
    Line(ThickLinkPen, f.At(A), h.At(A));
    Line(f.At(C), h.At(C));
    Select(GivenPen);
    f.Line(A, C);
    h.Line(A, C);
    h.Line(GammaStart, GammaEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -25, -10, "A''"}, {C, 8, -12, "C''"}});
    h.Labels(20, Times, Italic, {{A, -23, -10, "A'"}, {C, 8, -10, "C'"}, {GammaEnd, -10, -20, "'"}});
    h.Labels(20, Symbol, Regular, {{GammaEnd, -20, -20, "G"}});
    Labels(20, Symbol, Regular, {{Sx(30), Sy(OriginY - 25), 0, 0, "Х"}, {Sx(30), Sy(OriginY + 3), 0, 0, "Х"}});
    Labels(15, Times, Regular, {{Sx(44), Sy(OriginY - 15), 0, 0, "2"}, {Sx(44), Sy(OriginY + 13), 0, 0, "1"}});
    Text14_29Page1();
}

void Idea() {
    PlanSlopeGamma = h.Slope(GammaStart, GammaEnd);
    h.Set(CLinkOnX14, PointAlong({tx[C], ty[C]}, -1 / PlanSlopeGamma, 50, LargerX));
    const Crossings axisX14Ends = PointsAlong({tx[CLinkOnX14], ty[CLinkOnX14]}, PlanSlopeGamma, 120);
    h.Set(X14End, axisX14Ends.b);
    h.Set(X14Start, 1.3 * axisX14Ends.a.x - 0.3 * tx[X14End], 1.3 * axisX14Ends.a.y - 0.3 * ty[X14End]);
    h.Line(ThinPen(Black), X14Start, X14End);
    TurnedLabel(20, Symbol, Regular, 232, h.At(X14Start), -5, -25, "Х");
    TurnedLabel(20, Symbol, Regular, 232, h.At(X14Start), 7, 0, "Х");
    TurnedLabel(15, Times, Regular, 232, h.At(X14Start), 12, -23, "1");
    TurnedLabel(15, Times, Regular, 232, h.At(X14Start), 24, 2, "4");
    Text14_29Page2();
}

void ImagesOnPi4() {
    HeightA = tz[A] - OriginY;
    HeightC = tz[C] - OriginY;
    h.Meet(ALinkOnX14, A, -1 / PlanSlopeGamma, X14End, PlanSlopeGamma);
    // The signed heights: the solver squares the radius.
    h.Set(A4, PointAlong({tx[ALinkOnX14], ty[ALinkOnX14]}, -1 / PlanSlopeGamma, HeightA, LargerX));
    h.Set(C4, PointAlong({tx[CLinkOnX14], ty[CLinkOnX14]}, -1 / PlanSlopeGamma, HeightC, LargerX));
    Select(ThickPen(White));
    Line(f.At(C), Dev(tx[C], OriginY));
    Line(f.At(A), Dev(tx[A], OriginY));
    Select(ThickLinkPen);
    h.Line(A, ALinkOnX14);
    h.Line(C, CLinkOnX14);
    Select(PurpleHeightPen);
    h.Line(ALinkOnX14, A4);
    h.Line(CLinkOnX14, C4);
    Line(f.At(C), Dev(tx[C], OriginY));
    Line(f.At(A), Dev(tx[A], OriginY));
    h.Line(GivenPen, C4, A4);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(A), h.At(C), h.At(A4), h.At(C4)},
         FloatScaled{3});
    BarredPlanLabel(A4, -28, -10, -28, -10, "A''");
    BarredPlanLabel(C4, 10, -10, 10, 28, "C''");
    Text14_29Page3();
}

void MidpointO4() {
    h.Set(O4, (tx[A4] + tx[C4]) / 2, (ty[A4] + ty[C4]) / 2);
    h.Set(TickOnA4O4, (tx[A4] + tx[O4]) / 2, (ty[A4] + ty[O4]) / 2);
    h.Set(TickOnC4O4, (tx[C4] + tx[O4]) / 2, (ty[C4] + ty[O4]) / 2);
    Select(TickPen);
    Tick(h.At(TickOnA4O4), -2, 7, 2, -7);
    Tick(h.At(TickOnC4O4), -2, 7, 2, -7);
    BarredPlanLabel(O4, -30, 0, -30, -10, "O''");
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4)}, FloatScaled{3});
}

void VertexB4() {
    NewSlopeAC = h.Slope(A4, C4);
    h.Meet(B4, O4, -1 / NewSlopeAC, X14End, PlanSlopeGamma);  // on X14
    h.Line(GivenPen, O4, B4);
    RightAngleSign(CornersIntoTable(h, O4, {-1 / NewSlopeAC, LargerX}, {NewSlopeAC, LargerX}, SignCorners, 13),
                   2 * ScaleY);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B4)}, FloatScaled{3});
    BarredPlanLabel(B4, 5, 3, 5, 23, "B''");
}

void VertexD4() {
    h.Set(D4, 2 * tx[O4] - tx[B4], 2 * ty[O4] - ty[B4]);
    h.Line(GivenPen, O4, D4);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D4)}, FloatScaled{3});
    BarredPlanLabel(D4, 5, 3, 5, 25, "D''");
}

void RhombusOnPi4() {
    h.Path(ThickPen(Teal), {B4, A4, D4, C4, B4});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D4), h.At(B4), h.At(A4), h.At(C4)}, FloatScaled{3});
}

void PlanOfO() {
    PlanSlopeAC = h.Slope(A, C);
    h.Meet(O, O4, -1 / PlanSlopeGamma, A, PlanSlopeAC);
    h.Line(ThickLinkPen, O4, O);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O4), h.At(O)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{O, 3, -24, "O'"}});
}

void PlansOfBD() {
    h.Meet(B, B4, -1 / PlanSlopeGamma, O, PlanSlopeGamma);
    h.Meet(D, D4, -1 / PlanSlopeGamma, O, PlanSlopeGamma);
    Select(ThickLinkPen);
    h.Line(B4, B);
    h.Line(D4, D);
    h.Line(GivenPen, B, D);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B4), h.At(D4), h.At(B), h.At(D)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{B, 8, -12, "B'"}, {D, -25, -9, "D'"}});
}

void FrontsOfBO() {
    tz[B] = OriginY;  // B'' on the axis
    tz[O] = (tz[A] + tz[C]) / 2;
    Select(ThickLinkPen);
    Line(h.At(B), f.At(B));
    Line(h.At(O), f.At(O));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), f.At(B)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O), f.At(O)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{B, 7, -22, "B''"}, {O, -3, -24, "O''"}});
}

void FrontOfD() {
    tz[D] = 2 * tz[O] - tz[B];
    Line(ThickLinkPen, h.At(D), f.At(D));
    f.Line(GivenPen, D, B);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D), f.At(D), f.At(B)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{D, -28, -10, "D''"}});
}

void Rhombus() {
    f.Path(ThickPen(Teal), {A, B, C, D, A});
    h.Path({A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(B), f.At(C), f.At(D), h.At(A), h.At(B), h.At(C), h.At(D)},
         FloatScaled{3});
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

// Illustration 14.30: completing both projections of the rhombus ABCD from
// its diagonal AC and the frontal projection B''.  D'' is symmetric to B''
// about O''; on a new horizontal plane parallel to AC the right angle
// between the diagonals shows undistorted, which gives B4, and its distance
// from the new axis gives B', D' symmetric to it.  Points in design units,
// scaled when drawn; the new view shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace rhombus14_30 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace rhombus14_30
using namespace rhombus14_30;

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 373, LeftX = 150;

double DepthA;        // the depth of A
double DepthC;        // the depth of C
double DepthB;        // the depth of B, B4 from the new axis
double FrontSlopeAC;  // A''C'' (the new axis is parallel to it)
double NewSlopeAC;    // A4C4
double Unit;          // design units per unit of the construction


constexpr Pen DistancePen = ThickPen(DarkGreen);

const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view and the new one
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view

// clang-format off
const SetLine Page1Runs[] = {
    {440, 440, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Достроить проекции ромба", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABCD.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(440, 35),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.30", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {466, 466, 45, BlackText, {{RunFont::Body, 0, "На плоскость проекций,  параллельную"}}},
    {440, 440, 65, BlackText, {{RunFont::Body, 0, "диагонали ромба,  прямой угол между диа-"}}},
    {440, 440, 85, BlackText, {{RunFont::Body, 0, "гоналями  проецируется  без  искажения."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.30", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {440, 440, 110, BlackText, {{RunFont::Body, 0, "1) отмечаем точку пересечения диагоналей"}}},
    {460, 460, 130, BlackText, {{RunFont::Body, 0, "и строим фронтальную проекцию ромба"}}},
    {440, 440, 155, BlackText, {{RunFont::Body, 0, "2) выбираем новую  горизонтальную плос-"}}},
    {460, 460, 175, BlackText, {{RunFont::Body, 0, "кость  проекций,   параллельную"},
                                WithinBlanks(RunFont::Italic, " AC,"), WithinBlanks(RunFont::Body, " и")}},
    {460, 460, 195, BlackText, {{RunFont::Body, 0, "находим вершину"}, WithinBlanks(RunFont::Italic, " B'"),
                                BarOverRuns(1, 1, 0)}},
    {440, 440, 220, BlackText, {{RunFont::Body, 0, "3) возвращаясь в исходные плоскости про-"}}},
    {460, 460, 240, BlackText, {{RunFont::Body, 0, "екций,  получаем  горизонтальную  про-"}}},
    {460, 460, 260, BlackText, {{RunFont::Body, 0, "екцию  ромба"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.30", Page3);

// A label of the new view with its bar, both at offsets from entry i.
void BarredNewLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(Black), h.At(Pt{X[i] + b0, Y[i] + dy}), h.At(Pt{X[i] + b1, Y[i] + dy}));
    h.Labels(20, Times, Italic, {{i, dx, dy, text}});
}

void Given() {
    SetCaption("    14.30  Достроить  проекции  ромба");
    Unit = 1.7;
    const double s = Unit;
    X[A] = LeftX;
    Z[A] = AxisY - 50 * s;
    Y[A] = AxisY + 50 * s;
    X[B] = X[A] + 30 * s;
    Z[B] = Z[A] - 70 * s;
    X[C] = X[B] + 50 * s;
    Z[C] = Z[A] - 30 * s;
    Y[C] = Y[A] + 20 * s;
    f.Path(GivenPen, {A, B, C});
    Line(ThickLinkPen, f.At(A), h.At(A));
    Line(f.At(C), h.At(C));
    Select(ThinPen(DarkBlue));
    Dots({f.At(A), h.At(A), f.At(B), f.At(C), h.At(C)});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -28, -10, "A''"}, {B, -27, -8, "B''"}, {C, 8, -10, "C''"}});
    h.Labels(20, Times, Italic, {{A, -22, -10, "A'"}, {C, 8, -10, "C'"}});
    Text14_30Page1();
}

void Idea() {
    f.Line(ThickPen(Teal), A, C);
    h.Line(A, C);
    Select(ThinPen(DarkBlue));
    Dots({f.At(A), h.At(A), f.At(C), h.At(C)});
    Text14_30Page2();
}

void CentreO() {
    X[O] = (X[A] + X[C]) / 2;
    Z[O] = (Z[A] + Z[C]) / 2;
    Y[O] = (Y[A] + Y[C]) / 2;
    f.Set(TickAO, (X[A] + X[O]) / 2, (Z[A] + Z[O]) / 2);
    f.Set(TickOC, (X[C] + X[O]) / 2, (Z[C] + Z[O]) / 2);
    Select(TickPen);
    Tick(f.At(TickAO), 0, -6, 0, 6);
    Tick(f.At(TickOC), 0, -6, 0, 6);
    Line(ThickLinkPen, f.At(O), h.At(O));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)});
    f.Labels(20, Times, Italic, {{O, 8, -3, "O''"}});
    h.Labels(20, Times, Italic, {{O, -25, 0, "O'"}});
    Text14_30Page3();
}

void DiagonalFront() {
    f.Line(ThickPen(Teal), O, B);
    Select(ThinPen(Red));
    f.Dots({O});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B)});
}

void FrontOfD() {
    f.Set(D, 2 * X[O] - X[B], 2 * Z[O] - Z[B]);  // D''
    f.Set(TicksBO, 0.45 * X[B] + 0.55 * X[O], 0.45 * Z[B] + 0.55 * Z[O]);
    f.Set(TicksOD, 0.55 * X[D] + 0.45 * X[O], 0.55 * Z[D] + 0.45 * Z[O]);
    f.Line(ThickPen(Teal), O, D);
    Select(TickPen);
    for (int t : {TicksBO, TicksOD}) {
        Tick(f.At(t), -6, 0, 6, 0);
        Tick(f.At(t), -5, 4, 7, 4);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(D)});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)});
    f.Labels(20, Times, Italic, {{D, 7, -6, "D''"}});
}

void SidesFront() {
    f.Path(GivenPen, {A, D, C});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(D), f.At(A), f.At(C)});
}

void AxisX12() {
    X[X12Start] = X[A] - 40 * Unit;
    Y[X12Start] = (Z[A] + Y[A]) / 2;
    X[X12End] = X[C] + 40 * Unit;
    Line(ThinPen(Black), h.XOfYOf(X12Start, X12Start), h.XOfYOf(X12End, X12Start));
    h.Labels(20, Times, Regular, {{Pt{X[X12Start] + 5, Y[X12Start] - 25}, 0, 0, "X"}});
    h.Labels(15, Times, Regular, {{Pt{X[X12Start] + 18, Y[X12Start] - 17}, 0, 0, "12"}});
}

void NewAxisX4() {
    FrontSlopeAC = f.Slope(A, C);
    h.Set(BOnX4, PointAlong({X[B], Z[B]}, -1 / FrontSlopeAC, 20, SmallerX));  // P, on the new axis
    const Crossings x4StartAndEnd = PointsAlong({X[BOnX4], Y[BOnX4]}, FrontSlopeAC, 150);
    h.Set(X4Start, x4StartAndEnd.a);
    h.Set(X4End, x4StartAndEnd.b);
    h.Line(ThinPen(Black), X4Start, X4End);
    TurnedLabel(20, Times, Regular, 200, h.At(X4Start), -5, -30, "X");
    TurnedLabel(15, Times, Regular, 200, h.At(X4Start), 12, -24, "42");
}

void ImagesOnPi4() {
    h.Set(AFoot, IntersectLines({X[X4End], Y[X4End]}, FrontSlopeAC, {X[A], Z[A]}, -1 / FrontSlopeAC));  // FA
    h.Set(CFoot, IntersectLines({X[X4End], Y[X4End]}, FrontSlopeAC, {X[C], Z[C]}, -1 / FrontSlopeAC));  // FC
    DepthA = Y[A] - AxisY;
    DepthC = Y[C] - AxisY;
    h.Set(ANew, PointAlong({X[AFoot], Y[AFoot]}, -1 / FrontSlopeAC, DepthA, SmallerX));  // A4
    h.Set(CNew, PointAlong({X[CFoot], Y[CFoot]}, -1 / FrontSlopeAC, DepthC, SmallerX));  // C4
    h.Set(ONew, (X[ANew] + X[CNew]) / 2, (Y[ANew] + Y[CNew]) / 2);                       // O4
    Select(ThickPen(White));
    Line(h.At(Pt{X[A], AxisY}), h.At(A));
    Line(h.At(Pt{X[C], AxisY}), h.At(C));
    Select(DistancePen);
    h.Line(AFoot, ANew);
    h.Line(CFoot, CNew);
    Line(h.At(Pt{X[A], AxisY}), h.At(A));
    Line(h.At(Pt{X[C], AxisY}), h.At(C));
    Select(ThickLinkPen);
    Line(f.At(A), h.At(AFoot));
    Line(f.At(C), h.At(CFoot));
    h.Line(ThickPen(Teal), ANew, CNew);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(ONew), f.At(O)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(ANew), h.At(CNew), h.At(A), h.At(C)}, 3);
    BarredNewLabel(ANew, -25, -6, -25, -11, "A'");
    BarredNewLabel(CNew, 10, -10, 10, 25, "C'");
    BarredNewLabel(ONew, -12, -22, -12, 4, "O'");
}

void VertexB4() {
    NewSlopeAC = h.Slope(ANew, CNew);
    h.Set(BNew, IntersectLines({X[ONew], Y[ONew]}, -1 / NewSlopeAC, {X[B], Z[B]}, -1 / FrontSlopeAC));  // B4
    Line(ThickLinkPen, f.At(B), h.At(BNew));
    h.Line(ThickPen(Teal), BNew, ONew);
    RightAngleSign(CornersIntoTable(h, ONew, {-1 / NewSlopeAC, LargerX}, {NewSlopeAC, LargerX}, SignAtO, 13),
                   h.Length(2));
    BarredNewLabel(BNew, -25, -3, -25, -10, "B'");
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(BNew)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(ONew)});
}

void PlanOfB() {
    DepthB = std::hypot(Y[BNew] - Y[BOnX4], X[BNew] - X[BOnX4]);
    Y[B] = AxisY + DepthB;  // B'
    Line(ThickPen(White), h.At(BOnX4), h.At(BNew));
    Line(DistancePen, h.At(BOnX4), h.At(BNew));
    Line(ThickLinkPen, f.At(B), h.At(Pt{X[B], AxisY}));
    Line(DistancePen, h.At(Pt{X[B], AxisY}), h.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(B), h.At(BNew)});
    h.Labels(20, Times, Italic, {{B, -25, -10, "B'"}});
}

void PlanOfD() {
    Y[D] = 2 * Y[O] - Y[B];  // D'
    Line(ThickLinkPen, f.At(D), h.At(D));
    h.Line(ThickPen(Teal), B, D);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), h.At(D), f.At(B)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)});
    h.Labels(20, Times, Italic, {{D, 8, -12, "D'"}});
}

void Rhombus() {
    h.Path(GivenPen, {A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), h.At(B), h.At(C), h.At(D)});
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, CentreO, DiagonalFront, FrontOfD, SidesFront, AxisX12,
                             NewAxisX4, ImagesOnPi4, VertexB4, PlanOfB, PlanOfD, Rhombus};
// clang-format on

}  // namespace

void Text14_30Page1() { PrintPage(Page1); }
void Text14_30Page2() { PrintPage(Page2); }
void Text14_30Page3() { PrintPage(Page3); }

void Illustration14_30() { RunStep(Steps); }

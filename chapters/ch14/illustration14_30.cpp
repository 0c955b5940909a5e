// Illustration 14.30: completing both projections of the rhombus ABCD from
// its diagonal AC and the frontal projection B''.  D'' is symmetric to B''
// about O''; on a new horizontal plane parallel to AC the right angle
// between the diagonals shows undistorted, which gives B4, and its distance
// from the new axis gives B', D' symmetric to it.  Points in design units,
// scaled when drawn; the new view shares tx, ty.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double DepthA;        // the depth of A
double DepthC;        // the depth of C
double DepthB;        // the depth of B, B4 from the new axis
double FrontSlopeAC;  // A''C'' (the new axis is parallel to it)
double NewSlopeAC;    // A4C4
double Unit;          // design units per unit of the construction

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and the new one
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Pen DistancePen = ThickPen(DarkGreen);

// A, B, C (B' found last), O, the ends of the new axis X42 and of X12 (the
// ty of X12Start is the axis's), B's foot on X42, the feet of A'' and C''
// and A4, C4, O4, B4; D; the ticks on A''O'' and O''C'', the pairs of ticks
// on B''O'' and O''D'', and the corners of the right-angle sign at O4.
// clang-format off
enum : int { A, B, C, O, X4Start, X4End, X12Start, X12End, BOnX4 = 11, AFoot, CFoot, ANew, CNew, ONew, BNew, D,
             TickAO = 50, TickOC, TicksBO, TicksOD, SignAtO = 55 };
// clang-format on

// clang-format off
const RunLine Page1Runs[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Достроить проекции ромба", BlackText},
                          {RunFont::Italic, " ABCD."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(440, 35),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.30", Page1);

const RunLine Page2Runs[] = {
    {466, 45, BlackText, {{RunFont::Body, "На плоскость проекций,  параллельную"}}},
    {440, 65, BlackText, {{RunFont::Body, "диагонали ромба,  прямой угол между диа-"}}},
    {440, 85, BlackText, {{RunFont::Body, "гоналями  проецируется  без  искажения."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.30", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {440, 110, BlackText, {{RunFont::Body, "1) отмечаем точку пересечения диагоналей"}}},
    {460, 130, BlackText, {{RunFont::Body, "и строим фронтальную проекцию ромба"}}},
    {440, 155, BlackText, {{RunFont::Body, "2) выбираем новую  горизонтальную плос-"}}},
    {460, 175, BlackText, {{RunFont::Body, "кость  проекций,   параллельную"}, {RunFont::Italic, " AC,"},
                           {RunFont::Body, " и"}}},
    {460, 195, BlackText, {{RunFont::Body, "находим вершину"}, {RunFont::Italic, " B'"},
                           {RunFont::Bar, nullptr, LineColour, 1}}},
    {440, 220, BlackText, {{RunFont::Body, "3) возвращаясь в исходные плоскости про-"}}},
    {460, 240, BlackText, {{RunFont::Body, "екций,  получаем  горизонтальную  про-"}}},
    {460, 260, BlackText, {{RunFont::Body, "екцию  ромба"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.30", Page3);

// A label of the new view with its bar, both at offsets from entry i.
void BarredNewLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(Black), Dev(tx[i] + b0, ty[i] + dy), Dev(tx[i] + b1, ty[i] + dy));
    h.Labels(20, Times, Italic, {{i, dx, dy, text}});
}

void Given() {
    SetCaption("    14.30  Достроить  проекции  ромба");
    OriginX = 150;
    OriginY = 373;
    Unit = 1.7;
    const double s = Unit;
    tx[A] = OriginX;
    tz[A] = OriginY - 50 * s;
    ty[A] = OriginY + 50 * s;
    tx[B] = tx[A] + 30 * s;
    tz[B] = tz[A] - 70 * s;
    tx[C] = tx[B] + 50 * s;
    tz[C] = tz[A] - 30 * s;
    ty[C] = ty[A] + 20 * s;
    f.Path(GivenPen, {A, B, C});
    Line(ThickLinkPen, f.At(A), h.At(A));
    Line(f.At(C), h.At(C));
    Select(ThinPen(DarkBlue));
    Dots({f.At(A), h.At(A), f.At(B), f.At(C), h.At(C)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -28, -10, "A''"}, {B, -27, -8, "B''"}, {C, 8, -10, "C''"}});
    h.Labels(20, Times, Italic, {{A, -22, -10, "A'"}, {C, 8, -10, "C'"}});
    Text14_30Page1();
}

void Idea() {
    f.Line(ThickPen(Teal), A, C);
    h.Line(A, C);
    Select(ThinPen(DarkBlue));
    Dots({f.At(A), h.At(A), f.At(C), h.At(C)}, FloatScaled{3});
    Text14_30Page2();
}

void CentreO() {
    tx[O] = (tx[A] + tx[C]) / 2;
    tz[O] = (tz[A] + tz[C]) / 2;
    ty[O] = (ty[A] + ty[C]) / 2;
    f.Set(TickAO, (tx[A] + tx[O]) / 2, (tz[A] + tz[O]) / 2);
    f.Set(TickOC, (tx[C] + tx[O]) / 2, (tz[C] + tz[O]) / 2);
    Select(TickPen);
    Tick(f.At(TickAO), 0, -6, 0, 6);
    Tick(f.At(TickOC), 0, -6, 0, 6);
    Line(ThickLinkPen, f.At(O), h.At(O));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{O, 8, -3, "O''"}});
    h.Labels(20, Times, Italic, {{O, -25, 0, "O'"}});
    Text14_30Page3();
}

void DiagonalFront() {
    f.Line(ThickPen(Teal), O, B);
    Select(ThinPen(Red));
    f.Dots({O}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B)}, FloatScaled{3});
}

void FrontOfD() {
    f.Set(D, 2 * tx[O] - tx[B], 2 * tz[O] - tz[B]);  // D''
    f.Set(TicksBO, 0.45 * tx[B] + 0.55 * tx[O], 0.45 * tz[B] + 0.55 * tz[O]);
    f.Set(TicksOD, 0.55 * tx[D] + 0.45 * tx[O], 0.55 * tz[D] + 0.45 * tz[O]);
    f.Line(ThickPen(Teal), O, D);
    Select(TickPen);
    for (int t : {TicksBO, TicksOD}) {
        Tick(f.At(t), -6, 0, 6, 0);
        Tick(f.At(t), -5, 4, 7, 4);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(D)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{D, 7, -6, "D''"}});
}

void SidesFront() {
    f.Path(GivenPen, {A, D, C});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(D), f.At(A), f.At(C)}, FloatScaled{3});
}

void AxisX12() {
    tx[X12Start] = tx[A] - 40 * Unit;
    ty[X12Start] = (tz[A] + ty[A]) / 2;
    tx[X12End] = tx[C] + 40 * Unit;
    Line(ThinPen(Black), Dev(tx[X12Start], ty[X12Start]), Dev(tx[X12End], ty[X12Start]));
    Labels(20, Times, Regular, {{Sx(tx[X12Start] + 5), Sy(ty[X12Start] - 25), 0, 0, "X"}});
    Labels(15, Times, Regular, {{Sx(tx[X12Start] + 18), Sy(ty[X12Start] - 17), 0, 0, "12"}});
}

void NewAxisX4() {
    FrontSlopeAC = f.Slope(A, C);
    h.Set(BOnX4, PointAlong({tx[B], tz[B]}, -1 / FrontSlopeAC, 20, SmallerX));  // P, on the new axis
    const Crossings x4StartAndEnd = PointsAlong({tx[BOnX4], ty[BOnX4]}, FrontSlopeAC, 150);
    h.Set(X4Start, x4StartAndEnd.a);
    h.Set(X4End, x4StartAndEnd.b);
    h.Line(ThinPen(Black), X4Start, X4End);
    TurnedLabel(20, Times, Regular, 200, h.At(X4Start), -5, -30, "X");
    TurnedLabel(15, Times, Regular, 200, h.At(X4Start), 12, -24, "42");
}

void ImagesOnPi4() {
    h.Set(AFoot, IntersectLines({tx[X4End], ty[X4End]}, FrontSlopeAC, {tx[A], tz[A]}, -1 / FrontSlopeAC));  // FA
    h.Set(CFoot, IntersectLines({tx[X4End], ty[X4End]}, FrontSlopeAC, {tx[C], tz[C]}, -1 / FrontSlopeAC));  // FC
    DepthA = ty[A] - OriginY;
    DepthC = ty[C] - OriginY;
    h.Set(ANew, PointAlong({tx[AFoot], ty[AFoot]}, -1 / FrontSlopeAC, DepthA, SmallerX));  // A4
    h.Set(CNew, PointAlong({tx[CFoot], ty[CFoot]}, -1 / FrontSlopeAC, DepthC, SmallerX));  // C4
    h.Set(ONew, (tx[ANew] + tx[CNew]) / 2, (ty[ANew] + ty[CNew]) / 2);                     // O4
    Select(ThickPen(White));
    Line(Dev(tx[A], OriginY), h.At(A));
    Line(Dev(tx[C], OriginY), h.At(C));
    Select(DistancePen);
    h.Line(AFoot, ANew);
    h.Line(CFoot, CNew);
    Line(Dev(tx[A], OriginY), h.At(A));
    Line(Dev(tx[C], OriginY), h.At(C));
    Select(ThickLinkPen);
    Line(f.At(A), h.At(AFoot));
    Line(f.At(C), h.At(CFoot));
    h.Line(ThickPen(Teal), ANew, CNew);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(ONew), f.At(O)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(A), f.At(C), h.At(ANew), h.At(CNew), h.At(A), h.At(C)},
         FloatScaled{3});
    BarredNewLabel(ANew, -25, -6, -25, -11, "A'");
    BarredNewLabel(CNew, 10, -10, 10, 25, "C'");
    BarredNewLabel(ONew, -12, -22, -12, 4, "O'");
}

void VertexB4() {
    NewSlopeAC = h.Slope(ANew, CNew);
    h.Set(BNew, IntersectLines({tx[ONew], ty[ONew]}, -1 / NewSlopeAC, {tx[B], tz[B]}, -1 / FrontSlopeAC));  // B4
    Line(ThickLinkPen, f.At(B), h.At(BNew));
    h.Line(ThickPen(Teal), BNew, ONew);
    RightAngleSign(CornersIntoTable(h, ONew, {-1 / NewSlopeAC, LargerX}, {NewSlopeAC, LargerX}, SignAtO, 13),
                   2 * ScaleY);
    BarredNewLabel(BNew, -25, -3, -25, -10, "B'");
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(BNew)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(ONew)}, FloatScaled{3});
}

void PlanOfB() {
    DepthB = std::hypot(ty[BNew] - ty[BOnX4], tx[BNew] - tx[BOnX4]);
    ty[B] = OriginY + DepthB;  // B'
    Line(ThickPen(White), h.At(BOnX4), h.At(BNew));
    Line(DistancePen, h.At(BOnX4), h.At(BNew));
    Line(ThickLinkPen, f.At(B), Dev(tx[B], OriginY));
    Line(DistancePen, Dev(tx[B], OriginY), h.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(B), h.At(B), h.At(BNew)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{B, -25, -10, "B'"}});
}

void PlanOfD() {
    ty[D] = 2 * ty[O] - ty[B];  // D'
    Line(ThickLinkPen, f.At(D), h.At(D));
    h.Line(ThickPen(Teal), B, D);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), h.At(D), f.At(B)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)}, FloatScaled{3});
    h.Labels(20, Times, Italic, {{D, 8, -12, "D'"}});
}

void Rhombus() {
    h.Path(GivenPen, {A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), h.At(B), h.At(C), h.At(D)}, FloatScaled{3});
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

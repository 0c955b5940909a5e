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

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double HeightA;       // the height of A, signed
double HeightC;       // the height of C, signed
double PlanSlope2To3;
double PlanSlope8To9;
double PlanSlope0To1;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view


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
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(435, 95),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.29", Page1);

const RunLine Page2Runs[] = {
    {450, 105, BlackText, {{RunFont::Body, "На плоскость"}, {RunFont::Symbol, " P"}, {RunFont::Index2, "4"},
                           {RunFont::Symbol, " || G"}, {RunFont::Body, " прямой угол между"}}},
    {435, 125, BlackText, {{RunFont::Body, "диагоналями ромба  проецируется  без  ис-"}}},
    {435, 145, BlackText, {{RunFont::Body, "кажения."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.29", Page2);

// Every name under a bar is a run of its own, the bar after it.
const RunLine Page3Runs[] = {
    {460, 170, BlackText, {{RunFont::Symbol, "P"}, {RunFont::Index2, "4"}, {RunFont::Symbol, " || G"},
                           {RunFont::Italic, " =>"}, {RunFont::Italic, " A''"}, {RunFont::Bar},
                           {RunFont::Italic, " C''"}, {RunFont::Bar}, {RunFont::Italic, " =>"},
                           {RunFont::Italic, " O''"}, {RunFont::Bar}, {RunFont::Italic, " =>"},
                           {RunFont::Italic, " B''"}, {RunFont::Bar}, {RunFont::Italic, " D''"}, {RunFont::Bar}}},
    {530, 195, BlackText, {{RunFont::Italic, "=>  A'C', B'D'  =>  A''C'', B''D''"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.29", Page3);

// A label of П4 under its bar: the text at p + (dx, dy), the bar from
// p + (b0, dy) to p + (b1, dy).
void BarredPlanLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(0), Dev(tx[i] + b0, ty[i] + dy), Dev(tx[i] + b1, ty[i] + dy));
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{i, dx, dy, text}});
}

void Step0() {
    SetCaption("    14.29  Построить  ромб");
    OriginX = 110;
    OriginY = 165;
    const double s = 1.12;    // design units per unit of the construction
    tx[0] = OriginX;
    tz[0] = OriginY - 30 * s;
    ty[0] = OriginY + 30 * s;
    tx[1] = tx[0] + 100 * s;
    tz[1] = tz[0] - 70 * s;
    ty[1] = ty[0] + 100 * s;
    tx[2] = tx[0] + 30 * s;
    ty[2] = ty[1] + 60 * s;
    tx[3] = tx[2] + 150 * s;
    ty[3] = ty[2] - 60 * s;
    Line(ThinPen(0), Dev(25, OriginY), Dev(290, OriginY));
    Line(ThickLinkPen, f.At(0), h.At(0));
    Line(f.At(1), h.At(1));
    Select(GivenPen);
    f.Line(0, 1);
    h.Line(0, 1);
    h.Line(2, 3);
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(0), h.At(1)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{0, -25, -10, "A''"}, {1, 8, -12, "C''"}});
    h.Labels(20, 0, 3, {{0, -23, -10, "A'"}, {1, 8, -10, "C'"}, {3, -10, -20, "'"}});
    h.Labels(20, 1, 0, {{3, -20, -20, "G"}});
    Labels(20, 1, 0, {{Sx(30), Sy(OriginY - 25), 0, 0, "Х"}, {Sx(30), Sy(OriginY + 3), 0, 0, "Х"}});
    Labels(15, 0, 0, {{Sx(44), Sy(OriginY - 15), 0, 0, "2"}, {Sx(44), Sy(OriginY + 13), 0, 0, "1"}});
    Text14_29Page1();
}

void Step1() {
    PlanSlope2To3 = h.Slope(2, 3);
    h.Set(7, IntersectLineCircle(tx[1], ty[1], 50, tx[1], ty[1], -1 / PlanSlope2To3).b);   // FC
    const Crossings onCircle = IntersectLineCircle(tx[7], ty[7], 120, tx[7], ty[7], PlanSlope2To3);
    h.Set(5, onCircle.b);
    h.Set(4, 1.3 * onCircle.a.x - 0.3 * tx[5], 1.3 * onCircle.a.y - 0.3 * ty[5]);
    h.Line(ThinPen(0), 4, 5);
    TurnedLabel(20, 1, 0, 232, h.At(4), -5, -25, "Х");
    TurnedLabel(20, 1, 0, 232, h.At(4), 7, 0, "Х");
    TurnedLabel(15, 0, 0, 232, h.At(4), 12, -23, "1");
    TurnedLabel(15, 0, 0, 232, h.At(4), 24, 2, "4");
    Text14_29Page2();
}

void Step2() {
    HeightA = tz[0] - OriginY;
    HeightC = tz[1] - OriginY;
    h.Meet(6, 0, -1 / PlanSlope2To3, 5, PlanSlope2To3);   // FA
    // The signed heights: the solver squares the radius.
    h.Set(8, IntersectLineCircle(tx[6], ty[6], HeightA, tx[6], ty[6], -1 / PlanSlope2To3).b);   // A4
    h.Set(9, IntersectLineCircle(tx[7], ty[7], HeightC, tx[7], ty[7], -1 / PlanSlope2To3).b);   // C4
    Select(ThickPen(14));
    Line(f.At(1), Dev(tx[1], OriginY));
    Line(f.At(0), Dev(tx[0], OriginY));
    Select(ThickLinkPen);
    h.Line(0, 6);
    h.Line(1, 7);
    Select(PurpleHeightPen);
    h.Line(6, 8);
    h.Line(7, 9);
    Line(f.At(1), Dev(tx[1], OriginY));
    Line(f.At(0), Dev(tx[0], OriginY));
    h.Line(GivenPen, 9, 8);
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(1), h.At(0), h.At(1), h.At(8), h.At(9)}, FloatScaled{3});
    BarredPlanLabel(8, -28, -10, -28, -10, "A''");
    BarredPlanLabel(9, 10, -10, 10, 28, "C''");
    Text14_29Page3();
}

void Step3() {
    h.Set(10, (tx[8] + tx[9]) / 2, (ty[8] + ty[9]) / 2);   // O4
    h.Set(50, (tx[8] + tx[10]) / 2, (ty[8] + ty[10]) / 2);
    h.Set(51, (tx[9] + tx[10]) / 2, (ty[9] + ty[10]) / 2);
    Select(TickPen);
    Tick(h.At(50), -2, 7, 2, -7);
    Tick(h.At(51), -2, 7, 2, -7);
    BarredPlanLabel(10, -30, 0, -30, -10, "O''");
    Dots(ThinPen(9), ColorBrush(9), {h.At(10)}, FloatScaled{3});
}

void Step4() {
    PlanSlope8To9 = h.Slope(8, 9);
    h.Meet(11, 10, -1 / PlanSlope8To9, 5, PlanSlope2To3);   // B4, on X14
    h.Line(GivenPen, 10, 11);
    RightAngleSign(CornersIntoTable(h, 10, -1 / PlanSlope8To9, false, PlanSlope8To9, false, 52, 13), 2 * ScaleY);
    Dots(ThinPen(9), ColorBrush(9), {h.At(10)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(11)}, FloatScaled{3});
    BarredPlanLabel(11, 5, 3, 5, 23, "B''");
}

void Step5() {
    h.Set(12, 2 * tx[10] - tx[11], 2 * ty[10] - ty[11]);   // D4
    h.Line(GivenPen, 10, 12);
    Dots(ThinPen(9), ColorBrush(9), {h.At(10)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(12)}, FloatScaled{3});
    BarredPlanLabel(12, 5, 3, 5, 25, "D''");
}

void Step6() {
    h.Path(ThickPen(6), {11, 8, 12, 9, 11});
    Dots(ThinPen(4), ColorBrush(14), {h.At(12), h.At(11), h.At(8), h.At(9)}, FloatScaled{3});
}

void Step7() {
    PlanSlope0To1 = h.Slope(0, 1);
    h.Meet(13, 10, -1 / PlanSlope2To3, 0, PlanSlope0To1);   // O'
    h.Line(ThickLinkPen, 10, 13);
    Dots(ThinPen(9), ColorBrush(9), {h.At(10), h.At(13)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{13, 3, -24, "O'"}});
}

void Step8() {
    h.Meet(14, 11, -1 / PlanSlope2To3, 13, PlanSlope2To3);   // B'
    h.Meet(15, 12, -1 / PlanSlope2To3, 13, PlanSlope2To3);   // D'
    Select(ThickLinkPen);
    h.Line(11, 14);
    h.Line(12, 15);
    h.Line(GivenPen, 14, 15);
    Dots(ThinPen(9), ColorBrush(9), {h.At(13)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(11), h.At(12), h.At(14), h.At(15)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{14, 8, -12, "B'"}, {15, -25, -9, "D'"}});
}

void Step9() {
    tz[14] = OriginY;                 // B'' on the axis
    tz[13] = (tz[0] + tz[1]) / 2;     // O''
    Select(ThickLinkPen);
    Line(h.At(14), f.At(14));
    Line(h.At(13), f.At(13));
    Dots(ThinPen(4), ColorBrush(14), {h.At(14), f.At(14)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(13), f.At(13)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{14, 7, -22, "B''"}, {13, -3, -24, "O''"}});
}

void Step10() {
    tz[15] = 2 * tz[13] - tz[14];   // D''
    Line(ThickLinkPen, h.At(15), f.At(15));
    f.Line(GivenPen, 15, 14);
    Dots(ThinPen(9), ColorBrush(9), {f.At(13)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {h.At(15), f.At(15), f.At(14)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{15, -28, -10, "D''"}});
}

void Step11() {
    f.Path(ThickPen(6), {0, 14, 1, 15, 0});
    h.Path({0, 14, 1, 15, 0});
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(14), f.At(1), f.At(15), h.At(0), h.At(14), h.At(1), h.At(15)}, FloatScaled{3});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5,
                             Step6, Step7, Step8, Step9, Step10, Step11};

}  // namespace

void Text14_29Page1() { PrintPage(Page1); }
void Text14_29Page2() { PrintPage(Page2); }
void Text14_29Page3() { PrintPage(Page3); }

void Illustration14_29() { RunStep(Steps); }

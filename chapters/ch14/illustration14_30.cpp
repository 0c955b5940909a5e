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

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double DepthA;          // the depth of A
double DepthC;          // the depth of C
double DepthB;          // the depth of B, |11-17| on the new plane
double FrontSlope0To2;
double PlanSlope14To15;
double Unit;            // design units per unit of the construction

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and the new one
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Pen DistancePen = ThickPen(2);

const RunLine Page1Runs[] = {
    {440, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Достроить проекции ромба", BlackText},
                          {RunFont::Italic, " ABCD."}}},
};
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
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.30", Page3);

// A label of the new view with its bar, both at offsets from entry i.
void BarredNewLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    Line(ThinPen(0), Dev(tx[i] + b0, ty[i] + dy), Dev(tx[i] + b1, ty[i] + dy));
    h.Labels(20, 0, 3, {{i, dx, dy, text}});
}

void Step0() {
    SetCaption("    14.30  Достроить  проекции  ромба");
    OriginX = 150;
    OriginY = 373;
    Unit = 1.7;
    const double s = Unit;
    tx[0] = OriginX;
    tz[0] = OriginY - 50 * s;
    ty[0] = OriginY + 50 * s;
    tx[1] = tx[0] + 30 * s;
    tz[1] = tz[0] - 70 * s;
    tx[2] = tx[1] + 50 * s;
    tz[2] = tz[0] - 30 * s;
    ty[2] = ty[0] + 20 * s;
    f.Path(GivenPen, {0, 1, 2});
    Line(ThickLinkPen, f.At(0), h.At(0));
    Line(f.At(2), h.At(2));
    Select(ThinPen(4));
    Dots({f.At(0), h.At(0), f.At(1), f.At(2), h.At(2)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{0, -28, -10, "A''"}, {1, -27, -8, "B''"}, {2, 8, -10, "C''"}});
    h.Labels(20, 0, 3, {{0, -22, -10, "A'"}, {2, 8, -10, "C'"}});
    Text14_30Page1();
}

void Step1() {
    f.Line(ThickPen(6), 0, 2);
    h.Line(0, 2);
    Select(ThinPen(4));
    Dots({f.At(0), h.At(0), f.At(2), h.At(2)}, FloatScaled{3});
    Text14_30Page2();
}

void Step2() {
    tx[3] = (tx[0] + tx[2]) / 2;
    tz[3] = (tz[0] + tz[2]) / 2;
    ty[3] = (ty[0] + ty[2]) / 2;
    f.Set(50, (tx[0] + tx[3]) / 2, (tz[0] + tz[3]) / 2);
    f.Set(51, (tx[2] + tx[3]) / 2, (tz[2] + tz[3]) / 2);
    Select(TickPen);
    Tick(f.At(50), 0, -6, 0, 6);
    Tick(f.At(51), 0, -6, 0, 6);
    Line(ThickLinkPen, f.At(3), h.At(3));
    Dots(ThinPen(9), ColorBrush(9), {f.At(3), h.At(3)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{3, 8, -3, "O''"}});
    h.Labels(20, 0, 3, {{3, -25, 0, "O'"}});
    Text14_30Page3();
}

void Step3() {
    f.Line(ThickPen(6), 3, 1);
    Select(ThinPen(9));
    f.Dots({3}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {f.At(1)}, FloatScaled{3});
}

void Step4() {
    f.Set(18, 2 * tx[3] - tx[1], 2 * tz[3] - tz[1]);   // D''
    f.Set(52, 0.45 * tx[1] + 0.55 * tx[3], 0.45 * tz[1] + 0.55 * tz[3]);
    f.Set(53, 0.55 * tx[18] + 0.45 * tx[3], 0.55 * tz[18] + 0.45 * tz[3]);
    f.Line(ThickPen(6), 3, 18);
    Select(TickPen);
    for (int t : {52, 53}) {
        Tick(f.At(t), -6, 0, 6, 0);
        Tick(f.At(t), -5, 4, 7, 4);
    }
    Dots(ThinPen(4), ColorBrush(14), {f.At(18)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {f.At(3)}, FloatScaled{3});
    f.Labels(20, 0, 3, {{18, 7, -6, "D''"}});
}

void Step5() {
    f.Path(GivenPen, {0, 18, 2});
    Dots(ThinPen(4), ColorBrush(14), {f.At(18), f.At(0), f.At(2)}, FloatScaled{3});
}

void Step6() {
    tx[6] = tx[0] - 40 * Unit;
    ty[6] = (tz[0] + ty[0]) / 2;
    tx[7] = tx[2] + 40 * Unit;
    Line(ThinPen(0), Dev(tx[6], ty[6]), Dev(tx[7], ty[6]));
    Labels(20, 0, 0, {{Sx(tx[6] + 5), Sy(ty[6] - 25), 0, 0, "X"}});
    Labels(15, 0, 0, {{Sx(tx[6] + 18), Sy(ty[6] - 17), 0, 0, "12"}});
}

void Step7() {
    FrontSlope0To2 = f.Slope(0, 2);
    h.Set(11, IntersectLineCircle(tx[1], tz[1], 20, tx[1], tz[1], -1 / FrontSlope0To2).a);   // P, on the new axis
    const Crossings onCircle = IntersectLineCircle(tx[11], ty[11], 150, tx[11], ty[11], FrontSlope0To2);
    h.Set(4, onCircle.a);
    h.Set(5, onCircle.b);
    h.Line(ThinPen(0), 4, 5);
    TurnedLabel(20, 0, 0, 200, h.At(4), -5, -30, "X");
    TurnedLabel(15, 0, 0, 200, h.At(4), 12, -24, "42");
}

void Step8() {
    h.Set(12, IntersectLines(tx[5], ty[5], FrontSlope0To2, tx[0], tz[0], -1 / FrontSlope0To2));   // FA
    h.Set(13, IntersectLines(tx[5], ty[5], FrontSlope0To2, tx[2], tz[2], -1 / FrontSlope0To2));   // FC
    DepthA = ty[0] - OriginY;
    DepthC = ty[2] - OriginY;
    h.Set(14, IntersectLineCircle(tx[12], ty[12], DepthA, tx[12], ty[12], -1 / FrontSlope0To2).a);   // A4
    h.Set(15, IntersectLineCircle(tx[13], ty[13], DepthC, tx[13], ty[13], -1 / FrontSlope0To2).a);   // C4
    h.Set(16, (tx[14] + tx[15]) / 2, (ty[14] + ty[15]) / 2);   // O4
    Select(ThickPen(14));
    Line(Dev(tx[0], OriginY), h.At(0));
    Line(Dev(tx[2], OriginY), h.At(2));
    Select(DistancePen);
    h.Line(12, 14);
    h.Line(13, 15);
    Line(Dev(tx[0], OriginY), h.At(0));
    Line(Dev(tx[2], OriginY), h.At(2));
    Select(ThickLinkPen);
    Line(f.At(0), h.At(12));
    Line(f.At(2), h.At(13));
    h.Line(ThickPen(6), 14, 15);
    Dots(ThinPen(9), ColorBrush(9), {h.At(16), f.At(3)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), f.At(2), h.At(14), h.At(15), h.At(0), h.At(2)}, FloatScaled{3});
    BarredNewLabel(14, -25, -6, -25, -11, "A'");
    BarredNewLabel(15, 10, -10, 10, 25, "C'");
    BarredNewLabel(16, -12, -22, -12, 4, "O'");
}

void Step9() {
    PlanSlope14To15 = h.Slope(14, 15);
    h.Set(17, IntersectLines(tx[16], ty[16], -1 / PlanSlope14To15, tx[1], tz[1], -1 / FrontSlope0To2));   // B4
    Line(ThickLinkPen, f.At(1), h.At(17));
    h.Line(ThickPen(6), 17, 16);
    RightAngleSign(CornersIntoTable(h, 16, -1 / PlanSlope14To15, false, PlanSlope14To15, false, 55, 13), 2 * ScaleY);
    BarredNewLabel(17, -25, -3, -25, -10, "B'");
    Dots(ThinPen(4), ColorBrush(14), {f.At(1), h.At(17)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(16)}, FloatScaled{3});
}

void Step10() {
    DepthB = std::hypot(ty[17] - ty[11], tx[17] - tx[11]);
    ty[1] = OriginY + DepthB;   // B'
    Line(ThickPen(14), h.At(11), h.At(17));
    Line(DistancePen, h.At(11), h.At(17));
    Line(ThickLinkPen, f.At(1), Dev(tx[1], OriginY));
    Line(DistancePen, Dev(tx[1], OriginY), h.At(1));
    Dots(ThinPen(4), ColorBrush(14), {f.At(1), h.At(1), h.At(17)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{1, -25, -10, "B'"}});
}

void Step11() {
    ty[18] = 2 * ty[3] - ty[1];   // D'
    Line(ThickLinkPen, f.At(18), h.At(18));
    h.Line(ThickPen(6), 1, 18);
    Dots(ThinPen(4), ColorBrush(14), {h.At(1), h.At(18), f.At(1)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {h.At(3)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{18, 8, -12, "D'"}});
}

void Step12() {
    h.Path(GivenPen, {0, 1, 2, 18, 0});
    Dots(ThinPen(4), ColorBrush(14), {h.At(0), h.At(1), h.At(2), h.At(18)}, FloatScaled{3});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12};

}  // namespace

void Text14_30Page1() { PrintPage(Page1); }
void Text14_30Page2() { PrintPage(Page2); }
void Text14_30Page3() { PrintPage(Page3); }

void Illustration14_30() { RunStep(Steps); }

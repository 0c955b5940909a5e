// Illustration 14.24: the equilateral triangle ABC whose altitude CD lies on
// the horizontal h.  The right-triangle method gives |AB|; the right
// triangle on the hypotenuse |AB| with the leg |AB|/2 gives |CD|; CD being
// horizontal, C'D' ⊥ A'B' shows it undistorted, which gives C' and C''.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr int SidePen = 205;       // ThickPen 4
constexpr int FaceBrush = 28;
constexpr int AltitudePen = 207;   // ThickPen 6: h'' and the lines |CD|
constexpr int ExtensionPen = 186;  // ThinPen 5
constexpr int DimensionPen = 206;  // ThickPen 5
constexpr int BlackPen = 181;
constexpr int BlackBrush = 71;
constexpr int TickPen = 201;
constexpr int RedThick = 210;      // ThickPen 9
constexpr int RedThin = 190;       // ThinPen 9
constexpr int PointPen = 185;
constexpr int WhiteBrush = 85;
constexpr int LinkPen = 211;

const FragmentLine Page1Lines[] = {
    {460, 10, {{'B', 'b', "Задача:"}, {'B', 0, "Достроить равносторонний тре-"}}},
    {470, 30, {{'B', 0, "угольник"}, {'I', 'b', "ABC"}, {'B', 0, "с высотой"}, {'I', 'b', "CD"},
               {'B', 0, "на гори-"}}},
    {470, 50, {{'B', 0, "зонтали"}, {'I', 'b', "h ."}}},
};

const FragmentLine Page2Lines[] = {
    {460, 85, {{'B', 0, "1) способом  прямоугольного  треуголь-"}}},
    {480, 105, {{'B', 0, "ника определим длину  стороны  тре-"}}},
    {480, 125, {{'B', 0, "угольника"}, {'I', 0, "ABC"}}},
};

const FragmentLine Page3Lines[] = {
    {460, 150, {{'B', 0, "2) найдем величину"}, {'I', 0, "|CD|"}, {'B', 0, "как катет пря-"}}},
    {480, 170, {{'B', 0, "моугольного треугольника  с  гипоте-"}}},
    {480, 190, {{'B', 0, "нузой"}, {'I', 0, "| AB|"}, {'B', 0, "и  катетом"}, {'I', 0, "0.5| AB|"}}},
};

const FragmentLine Page4Lines[] = {
    {460, 215, {{'B', 0, "3) так как высота"}, {'I', 0, "CD"}, {'B', 0, "лежит на горизон-"}}},
    {480, 235, {{'B', 0, "тали,  то"}, {'I', 0, "C'D'"}, {'T', 0, "^"}, {'I', 0, "A'B'"}, {'B', 0, "и"},
                {'I', 0, "|C'D'| = |CD|"}}},
    {600, 260, {{'I', 0, "=>  C'  =>  C''."}}},
    {585, 280, {{'B', 0, "Решений - два варианта."}}},
};

Pt C2() { return Dev(tx[9], tz[2]); }   // C'', on h''

// Two ticks at the shares 0.5 and 0.47 of the way from a to b, into the
// entries into and into + 1.
void DoubleTick(const Drawing& v, int a, int b, int into) {
    for (int k = 0; k < 2; ++k) {
        const double t = k == 0 ? 0.5 : 0.47;
        v.Set(into + k, v.Stored(a).x + t * (v.Stored(b).x - v.Stored(a).x),
              v.Stored(a).y + t * (v.Stored(b).y - v.Stored(a).y));
        SelectSlot(TickPen);
        Tick(v.At(into + k), -4, 7, 4, -7);
    }
}

void LabelCD() { h.Labels(20, 0, 3, {{2, -40, -88, "|CD|"}}); }

void MarkAtD() {
    h.Path(BlackPen, {34, 36, 35});
    h.FloatDots(BlackPen, BlackBrush, {37}, 2);
}

void Step0() {
    SetCaption("    14.24  Построить  равносторонний  треугольник");
    OriginX = 120;
    OriginY = 75;
    Slope25 = 2.4;
    const double q = Slope25;
    tx[3] = OriginX;
    tz[3] = OriginY + 30 * q;
    ty[3] = tz[3] + 155 * q;
    tx[4] = OriginX + 90 * q;
    tz[4] = OriginY - 15 * q;
    ty[4] = tz[4] + 140 * q;
    tx[2] = (tx[3] + tx[4]) / 2;
    tz[2] = (tz[3] + tz[4]) / 2;
    ty[2] = (ty[3] + ty[4]) / 2;
    // The start of h'' is 5 times ScaleX further right: a design x plus a
    // device length, so it moves with the window's width.
    tx[0] = tx[3] + 5 * Sx();
    tx[1] = tx[4] - 5 * q;
    Slope2 = f.Slope(3, 4);
    Slope3 = h.Slope(3, 4);
    Line(AltitudePen, Dev(tx[0], tz[2]), Dev(tx[1], tz[2]));
    f.Line(SidePen, 3, 4);
    h.Line(3, 4);
    FloatDots(PointPen, WhiteBrush, {f.At(2), h.At(2), h.At(3), h.At(4), f.At(3), f.At(4)});
    SetTextColor(ScreenDC, 0);
    f.Labels(20, 0, 3, {{3, 2, -27, "A''"}, {4, 10, -12, "B''"}, {2, 2, 3, "D''"}});
    h.Labels(20, 0, 3, {{3, -8, 4, "A'"}, {4, 10, -20, "B'"}, {2, 2, 3, "D'"}});
    Labels(20, 0, 3, {{Sx(tx[1]), f.Y(2), -10, 3, "h''"}});
    Page14_24_1();
}

void Step1() {
    Length1 = ty[3] - ty[4];
    const double x = tx[4] + 35;
    Line(ExtensionPen, h.At(3), Dev(tx[4] + 40, ty[3]));
    Line(h.At(4), Dev(tx[4] + 40, ty[4]));
    Line(DimensionPen, Dev(x, ty[3]), Dev(x, ty[4]));
    h.FloatDots(PointPen, WhiteBrush, {3, 4});
    SelectSlot(BlackPen);
    SelectSlot(BlackBrush);
    DrawArrowHead(Sx(x), Sy(ty[3]), 200, 12 * Sy(), 0, 2);
    DrawArrowHead(Sx(x), Sy(ty[4]), 200, 12 * Sy(), 1, 2);
    const Pt at = Dev(tx[4] - 30, ty[2] + 4);
    Labels(20, 0, 3, {{at.x, at.y, 0, 0, "y   -  y"}});
    Labels(15, 0, 3, {{at.x, at.y, 7, 10, "A"}, {at.x, at.y, 45, 10, "B"}});
    Page14_24_2();
}

void Step2() {
    IntersectLineCircle(tx[4], tz[4], Length1, tx[4], tz[4], -1 / Slope2);
    f.TakeB(6);   // E
    f.Set(25, (tx[4] + tx[6]) / 2, (tz[4] + tz[6]) / 2);
    f.Line(DimensionPen, 4, 6);
    f.FloatDots(PointPen, WhiteBrush, {4});
    SelectSlot(TickPen);
    Tick(f.At(25), -7, 0, 7, 0);
    const double x = tx[4] + 35;
    Line(Dev(x - 7, ty[2] - 2), Dev(x + 7, ty[2] + 2));
    TableRightAngle(f, 4, Slope2, true, -1 / Slope2, false, 20, 13);
}

void Step3() {
    Length3 = 0.5 * std::sqrt(Length1 * Length1 + std::pow(tx[3] - tx[4], 2) + std::pow(tz[3] - tz[4], 2));
    f.Line(RedThick, 3, 6);
    f.FloatDots(PointPen, WhiteBrush, {3});
    f.Labels(20, 0, 3, {{3, 120, -15, "| AB|"}});
}

void Step4() {
    f.Set(7, (tx[3] + tx[6]) / 2, (tz[3] + tz[6]) / 2);   // O
    IntersectCircles(tx[7], tz[7], Length3, tx[6], tz[6], Length3);
    f.TakeA(8);   // K
    IntersectCircles(tx[8], tz[8], 40, tx[6], tz[6], Length3);
    f.TakeA(12);
    f.TakeB(13);
    SelectSlot(RedThin);
    BoxArc(tx[7], tz[7], Length3, tx[3], tz[3], tx[6], tz[6]);
    BoxArc(tx[6], tz[6], Length3, tx[12], tz[12], tx[13], tz[13]);
    f.FloatDots(RedThin, WhiteBrush, {7}, 2);
    f.Line(RedThick, 6, 8);
    Labels(20, 0, 3, {{Sx(tx[3] + 160), Sy(tz[8] - 70), 0, 0, "0.5 | AB|"}});
    Page14_24_3();
}

void Step5() {
    Length4 = std::hypot(tx[3] - tx[8], tz[3] - tz[8]);   // |CD|
    f.Line(AltitudePen, 3, 8);
    f.FloatDots(PointPen, WhiteBrush, {3});
}

void Step6() {
    IntersectLineCircle(tx[2], ty[2], Length4, tx[2], ty[2], -1 / Slope3);
    h.TakeA(9);   // C'
    h.Line(AltitudePen, 2, 9);
    DoubleTick(h, 2, 9, 30);
    DoubleTick(f, 3, 8, 32);
    TableRightAngle(h, 2, Slope3, true, -1 / Slope3, true, 34, 13);
    h.FloatDots(PointPen, WhiteBrush, {2, 9});
    h.Labels(20, 0, 3, {{9, -23, -12, "C'"}});
    LabelCD();
    Page14_24_4();
}

void Step7() {
    h.Path(SidePen, {3, 9, 4});
    h.FloatDots(PointPen, WhiteBrush, {3, 9, 4});
}

void Step8() {
    Line(LinkPen, h.At(9), C2());
    Line(AltitudePen, Dev(tx[0], tz[2]), C2());
    FloatDots(PointPen, WhiteBrush, {C2(), h.At(9)});
    Labels(20, 0, 3, {{C2().x, C2().y, -23, -12, "C''"}});
}

void Step9() {
    Path(SidePen, {f.At(3), C2(), f.At(4)});
    FloatDots(PointPen, WhiteBrush, {C2(), f.At(3), f.At(4)});
}

void Step10() {
    const Pt corners[] = {f.At(3), f.At(4), C2(), h.At(3), h.At(4), h.At(9)};
    for (int k = 0; k < 6; ++k) QuadPts[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    SelectSlot(SidePen);
    SelectSlot(FaceBrush);
    DrawQuadPts(0, 3);
    DrawQuadPts(3, 3);
    Line(AltitudePen, f.At(2), C2());
    h.Line(2, 9);
    SelectSlot(TickPen);
    Tick(h.At(30), -4, 7, 4, -7);
    Tick(h.At(31), -4, 7, 4, -7);
    MarkAtD();
    FloatDots(PointPen, WhiteBrush, {C2(), f.At(3), f.At(4), f.At(2), h.At(9), h.At(3), h.At(4), h.At(2)});
    LabelCD();
    // The label of A'' stands inside the frontal triangle: the fill would
    // leave the vertex unnamed.
    f.Labels(20, 0, 3, {{3, 2, -27, "A''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Page14_24_1() {
    if (TextHidden == 1) return;
    PrintFragmentLines(Page1Lines);
    DrawRule(StatementRule(460, 75));
}
void Page14_24_2() { PrintFragmentLines(Page2Lines); }
void Page14_24_3() { PrintFragmentLines(Page3Lines); }
void Page14_24_4() { PrintFragmentLines(Page4Lines); }

void Illustration14_24() { RunStep(Steps); }

// Illustration 14.23: the horizontal projection of the equilateral triangle
// ABC from its frontal projection with |A''B''| = |A''C''|.  The plane is
// perpendicular to П1; rotated about the axis i ⊥ П1 through A until it is
// parallel to П2, the triangle shows in true size (60° at A''), and the
// rotation back along the circle about A' gives B' = C'.  Points in design
// units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr int FigurePen = 205;   // ThickPen 4
constexpr int FaceBrush = 28;
constexpr int LinkPen = 211;     // ThickPen 10
constexpr int WhiteThick = 215;  // ThickPen 14: erases the link line
constexpr int AxisPen = 219;     // dash-dot: the axis i
constexpr int TickPen = 201;     // ThickPen 0
constexpr int PointPen = 185;
constexpr int WhiteBrush = 85;
constexpr int PathPen = 190;     // ThinPen 9: the paths of the rotation
constexpr int RedBrush = 80;
constexpr int TurnedPen = 207;   // ThickPen 6: the rotated triangle
constexpr int BlackPen = 181;

const FragmentLine Page1Lines[] = {
    {460, 10, {{'B', 'b', "Задача:"}, {'B', 0, "Достроить горизонтальную про-"}}},
    {470, 30, {{'B', 0, "екцию  равностороннего  треугольника"}}},
    {472, 50, {{'I', 'b', "ABC"}, {'B', 0, ",  если", 1}, {'I', 'b', "| A''B'' |  =  | A''C'' | ."}}},
};

const FragmentLine Page2Lines[] = {
    {480, 80, {{'B', 0, "Так как"}, {'I', 0, "| A''B'' |  =  | A''C'' |"}, {'B', 0, ",  то  плос-", 1}}},
    {460, 100, {{'B', 0, "кость треугольника перпендикулярна"}, {'S', 0, "P"}, {'x', 0, "1", 1}}},
    {460, 120, {{'B', 0, "и"}, {'I', 0, "| B''C'' |  =  | BC |."}}},
};

const FragmentLine Page3Lines[] = {
    {460, 145, {{'B', 0, "1) выбираем ось вращения"}, {'I', 0, "i"}, {'S', 0, "^ P"}, {'x', 0, "1", 1},
                {'I', 0, ", A", 1}, {'S', 0, "О"}, {'I', 0, "i"}}},
};

const FragmentLine Page4Lines[] = {
    {460, 170, {{'B', 0, "2) поворачиваем"}, {'S', 0, "D"}, {'I', 0, "ABC", 1}, {'B', 0, "вокруг оси"}, {'I', 0, "i"},
                {'B', 0, "до"}}},
    {480, 190, {{'B', 0, "положения, параллельного "}, {'S', 0, "P"}, {'x', 0, "2", 1}, {'B', 0, ", полу-", 1}}},
    {480, 210, {{'B', 0, "чая его натуральную величину"}}},
};

const FragmentLine Page5Lines[] = {
    {460, 235, {{'B', 0, "3) возвращая треуголник в исходное по-"}}},
    {480, 255, {{'B', 0, "ложение,  находим  его  горизонталь-"}}},
    {480, 275, {{'B', 0, "ную проекцию."}}},
    {460, 305, {{'B', 'b', "Решений  -  два  варианта"}}},
};

Pt TurnedB() { return Dev(tx[5], tz[1]); }   // B̄''
Pt TurnedC() { return Dev(tx[5], tz[2]); }   // C̄''
Pt TurnedH() { return Dev(tx[5], ty[0]); }   // B̄' = C̄'
Pt FoundH() { return Dev(tx[1], ty[1]); }    // B' = C'

// A label of a rotated position with its bars (offsets from the label's
// own place) along its top edge.
void BarredLabel(Pt p, double dx, double dy, const char* text, std::initializer_list<Pt> bars) {
    Labels(20, 0, 3, {{p.x, p.y, dx, dy, text}});
    SelectSlot(BlackPen);
    for (const Pt& b : bars) LabelBar(p, dx + b.x, dx + b.y, dy);
}

void Step0() {
    SetCaption("    14.23  Достроить  проекцию  равностороннего  треугольника");
    OriginY = 230;
    Slope25 = 3.5;
    const double q = Slope25;
    tx[0] = 35 * q;
    tz[0] = OriginY - 20 * q;
    ty[0] = OriginY + 85 * q;
    tx[1] = tx[0] + 30 * q;
    tz[1] = tz[0] - 35 * q;
    tx[2] = tx[1];
    tz[2] = tz[0] + 35 * q;
    for (int k = 0; k < 3; ++k) QuadPts[k] = {Trunc(f.X(k)), Trunc(f.Y(k))};
    tx[10] = (tx[0] + tx[1]) / 2;
    tz[10] = (tz[0] + tz[1]) / 2;
    tz[11] = (tz[0] + tz[2]) / 2;
    SelectSlot(FigurePen);
    SelectSlot(FaceBrush);
    DrawQuadPts(0, 3);
    Line(LinkPen, f.At(0), h.At(0));
    SelectSlot(TickPen);
    Tick(f.At(10), -7, 0, 7, 0);
    Tick(Dev(tx[10], tz[11]), -7, 0, 7, 0);
    FloatDots(PointPen, WhiteBrush, {f.At(0), f.At(1), f.At(2), h.At(0)});
    SetTextColor(ScreenDC, 0);
    f.Labels(20, 0, 3, {{0, -25, -10, "A''"}, {1, 5, -22, "B''"}, {2, 5, 2, "C''"}});
    h.Labels(20, 0, 3, {{0, -24, -10, "A'"}});
    Page14_23_1();
}

void Step1() { Page14_23_2(); }

void Step2() {
    Line(WhiteThick, f.At(0), h.At(0));
    Line(AxisPen, f.At(0), h.At(0));
    FloatDots(PointPen, WhiteBrush, {f.At(0), h.At(0)});
    f.Labels(20, 0, 3, {{0, -63, -10, "i'' ="}});
    h.Labels(20, 0, 3, {{0, -54, -10, "i' ="}});
    Page14_23_3();
}

void Step3() {
    Slope2 = -std::tan(Pi / 6);
    IntersectLines(tx[0], tz[0], Slope2, tx[1], tz[1], 0);
    tx[5] = LineIsectX;
    tx[6] = 0.4 * tx[1] + 0.6 * tx[5];
    SelectSlot(PathPen);
    SelectSlot(RedBrush);
    Line(f.At(1), TurnedB());
    Line(f.At(2), TurnedC());
    DrawArrowHead(Sx(tx[6]), Sy(tz[1]), 0.01, 12 * Sy(), 0, 2);
    DrawArrowHead(Sx(tx[6]), Sy(tz[2]), 0.01, 12 * Sy(), 0, 2);
    Path(TurnedPen, {f.At(0), TurnedB(), TurnedC(), f.At(0)});
    FloatDots(PointPen, WhiteBrush, {f.At(0), f.At(1), f.At(2), TurnedB(), TurnedC()});
    SelectSlot(BlackPen);
    DrawCircleArcBetweenSlopes(f.X(0), f.Y(0), 30 * Sy(), -Slope2, Slope2, 0);
    f.Labels(20, 0, 0, {{0, 36, -10, "60"}});
    DrawCircleArcBetweenSlopes(Sx(tx[0] + 58), Sy(tz[0] - 6), 3 * Sy(), 0, 0, 0);
    BarredLabel(TurnedB(), 6, -22, "B''", {{0, 18}});
    BarredLabel(TurnedC(), 6, 2, "C''", {{0, 18}});
    Page14_23_4();
}

void Step4() {
    Line(TurnedPen, h.At(0), TurnedH());
    Line(LinkPen, TurnedC(), TurnedH());
    FloatDots(PointPen, WhiteBrush, {h.At(0), TurnedH(), TurnedC()});
    BarredLabel(TurnedH(), 10, -10, "B' = C'", {{0, 15}, {36, 51}});
}

void Step5() {
    Length1 = tx[5] - tx[0];   // R
    const double run = tx[1] - tx[0];
    ty[1] = ty[0] - std::sqrt(std::max(0.0, Length1 * Length1 - run * run));
    const double a = 30 * Pi / 180;
    h.Set(7, tx[0] + Length1 * std::cos(a), ty[0] - Length1 * std::sin(a));
    IntersectCircles(tx[7], ty[7], 12, tx[0], ty[0], Length1);
    h.TakeA(8);
    Slope3 = h.Slope(7, 8);
    SelectSlot(PathPen);
    BoxArc(tx[0], ty[0], Length1, tx[5], ty[0], tx[1], ty[1]);
    SelectSlot(RedBrush);
    DrawArrowHead(h.X(8), h.Y(8), Slope3, 12 * Sy(), 1, 2);
    Line(FigurePen, h.At(0), FoundH());
    Line(LinkPen, f.At(2), FoundH());
    FloatDots(PointPen, WhiteBrush, {h.At(0), FoundH(), TurnedH(), f.At(2)});
    Labels(20, 0, 3, {{FoundH().x, FoundH().y, 9, -19, "B' = C'"}});
    Page14_23_5();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5};

}  // namespace

void Page14_23_1() {
    if (TextHidden == 1) return;
    PrintFragmentLines(Page1Lines);
    DrawRule(StatementRule(460, 75));
}
void Page14_23_2() { PrintFragmentLines(Page2Lines); }
void Page14_23_3() { PrintFragmentLines(Page3Lines); }
void Page14_23_4() { PrintFragmentLines(Page4Lines); }
void Page14_23_5() {
    PrintFragmentLines(Page5Lines);
    // The closing remark is blue, and the page leaves blue selected.
    if (TextHidden != 1) SetTextColor(ScreenDC, GivenBlue);
}

void Illustration14_23() { RunStep(Steps); }

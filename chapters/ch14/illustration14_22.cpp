// Illustration 14.22: the equilateral triangle ABC whose bisector n from A
// is the plane's line of greatest slope to the frontal plane.  Then BC ⊥ n
// is a frontal line: B''C'' ⊥ n'' shows the side R undistorted, and the
// right triangle on R and A''B'' gives the depth y_B − y_A of B' and C'.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr int SidePen = 205;     // ThickPen 4
constexpr int BisectorPen = 207; // ThickPen 6: n
constexpr int FirstLink = 131;
constexpr int LinkPen = 211;     // ThickPen 10
constexpr int PointPen = 185;    // ThinPen 4
constexpr int WhiteBrush = 85;
constexpr int BlackPen = 181;
constexpr int TickPen = 201;     // ThickPen 0
constexpr int ArcPen = 204;      // ThickPen 3: the arc R and B''K
constexpr int DepthPen = 210;    // ThickPen 9: A''K and the depth at A'
constexpr int FaceBrush = 28;

const FragmentLine Page1Lines[] = {
    {460, 10, {{'B', 'b', "Задача:"}, {'B', 0, "Построить равносторонний тре-"}}},
    {470, 30, {{'B', 0, "угольник"}, {'I', 'b', "ABC"}, {'B', 0, ",  если", 1}, {'I', 'b', "n"},
               {'B', 0, "- биссектриса"}}},
    {470, 50, {{'B', 0, "угла"}, {'I', 'b', "A"}, {'B', 0, "является линией  наибольшего"}}},
    {470, 70, {{'B', 0, "наклона плоскости треугольника"}, {'I', 'b', "ABC"}}},
    {470, 90, {{'B', 0, "к фронтальной плоскости  проекций  и"}}},
    {470, 110, {{'I', 'b', "y"}, {'k', 'b', "B", 1}, {'I', 'b', "> y"}, {'k', 'b', "A", 1}, {'B', 0, ".", 1}}},
};

const FragmentLine Page2Lines[] = {
    {470, 140, {{'B', 0, "Так  как"}, {'I', 0, "n"}, {'B', 0, "-  биссектриса  угла"}, {'I', 0, "A"},
                {'B', 0, ",  то", 1}}},
    {460, 160, {{'I', 0, "BC"}, {'V', 0, "^"}, {'I', 0, "n"}, {'B', 0, ",  а  так как", 1}, {'I', 0, "n"},
                {'B', 0, "-  линия  наиболь-"}}},
    {460, 180, {{'B', 0, "шего наклона треугольника к плоскости"}}},
    {460, 200, {{'B', 0, "проекций  П"}, {'s', 0, "2", 1}, {'B', 0, ",  то", 1}, {'I', 0, "BC"},
                {'B', 0, "-  фронталь."}}},
};

const FragmentLine Page3Lines[] = {
    {460, 230, {{'B', 'b', "1) "}, {'I', 0, "B'' M''"}, {'V', 0, "^"}, {'I', 0, "n'' ,  |M'' C''| = |B'' M''|  =>"}}},
    {630, 255, {{'I', 0, "=>  |B''C''| = |BC| ,"}}},
};

const FragmentLine Page4Lines[] = {
    {460, 280, {{'B', 'b', "2)"}, {'B', 0, "в прямоугольном треугольнике  с  ги-"}}},
    {480, 305, {{'B', 0, "потенузой"}, {'I', 0, "R = |BC| = |AB|"}, {'B', 0, "и  катетом"}}},
    {480, 330, {{'I', 0, "A''B''"}, {'B', 0, "второй катет равен"}, {'I', 0, "y"}, {'k', 0, "B", 1}, {'I', 0, "-  y"},
                {'k', 0, "A", 1}, {'I', 0, "=>"}}},
    {660, 357, {{'I', 0, "=>  B'  =>  C' ."}}},
};

// "y   - y" with the indices B and A, at a device point plus an offset.
void DepthLabel(Pt p, double dx, double dy) {
    Labels(20, 0, 3, {{p.x, p.y, dx, dy, "y   - y"}});
    Labels(15, 0, 3, {{p.x, p.y, dx + 8, dy + 10, "B"}, {p.x, p.y, dx + 38, dy + 10, "A"}});
}

Pt B1() { return Dev(tx[1], ty[3]); }
Pt C1() { return Dev(tx[4], ty[3]); }
Pt M1() { return Dev(tx[3], ty[3]); }
Pt DepthEnd() { return Dev(tx[0], ty[3]); }

void Ticks() {
    SelectSlot(TickPen);
    Tick(f.At(30), -6, 6, 6, -6);
    Tick(f.At(31), -6, 6, 6, -6);
}

void NLabel() { Labels(22, 0, 3, {{Sx(tx[2] - 40), Sy(ty[3] - 30), 0, 0, "n'"}}); }

void Step0() {
    SetCaption("    14.22  Равносторонний  треугольник");
    OriginX = 130;
    OriginY = 380;
    Slope25 = 1.4;
    const double q = Slope25;
    tx[0] = OriginX;
    ty[0] = OriginY;
    tz[0] = OriginY - 100 * q;
    tx[1] = OriginX + 130 * q;
    tz[1] = OriginY - 180 * q;
    tx[2] = OriginX + 50 * q;
    tz[2] = OriginY - 230 * q;
    f.Line(SidePen, 0, 1);
    f.Line(BisectorPen, 0, 2);
    Line(FirstLink, f.At(0), h.At(0));
    SelectSlot(PointPen);
    SelectSlot(WhiteBrush);
    FloatDots({f.At(0), h.At(0), f.At(1)});
    SetTextColor(ScreenDC, 0);
    f.Labels(20, 0, 3, {{0, -25, -10, "A''"}, {1, 8, -10, "B''"}});
    h.Labels(20, 0, 3, {{0, -23, -10, "A'"}});
    f.Labels(22, 0, 3, {{2, -3, -22, "n''"}});
    Page14_22_1();
}

void Step1() {
    Slope2 = f.Slope(0, 2);
    f.Meet(3, 1, -1 / Slope2, 0, Slope2);   // M''
    f.Set(4, 2 * tx[3] - tx[1], 2 * tz[3] - tz[1]);   // C''
    f.Line(SidePen, 1, 3);
    f.FloatDots(PointPen, WhiteBrush, {1, 3});
    TableRightAngle(f, 3, -1 / Slope2, false, Slope2, true, 20, 13);
    f.Labels(20, 0, 3, {{3, 10, -19, "M ''"}});
    Page14_22_2();
    Page14_22_3();
}

void Step2() {
    f.Set(30, (tx[1] + tx[3]) / 2, (tz[1] + tz[3]) / 2);
    f.Set(31, (tx[3] + tx[4]) / 2, (tz[3] + tz[4]) / 2);
    f.Line(SidePen, 3, 4);
    f.FloatDots(PointPen, WhiteBrush, {4, 3});
    Ticks();
    f.Labels(20, 0, 3, {{4, -29, -13, "C''"}});
}

void Step3() {
    f.Line(SidePen, 0, 4);
    f.FloatDots(PointPen, WhiteBrush, {4, 0});
}

void Step4() {
    Length1 = std::hypot(tx[4] - tx[1], tz[4] - tz[1]);   // R
    const double a = 80 * Pi / 180;
    f.Set(40, tx[1] + Length1 * std::cos(a), tz[1] + Length1 * std::sin(a));
    Slope1 = std::tan(a);
    f.Set(41, 0.8 * tx[1] + 0.2 * tx[40], 0.8 * tz[1] + 0.2 * tz[40]);
    SelectSlot(ArcPen);
    BoxArc(tx[1], tz[1], Length1, tx[4], tz[4], tx[40], tz[40]);
    f.Line(BlackPen, 1, 40);
    SelectSlot(71);
    DrawArrowHead(f.X(40), f.Y(40), Slope1, 12 * Sy(), 0, 2);
    const Pt foot = f.At(41);
    Path(BlackPen, {foot, Dev(tx[41] + 70, tz[41] - 110), Dev(tx[41] - 70, tz[41] - 110)});
    f.FloatDots(PointPen, WhiteBrush, {4});
    f.Labels(20, 0, 3, {{41, -65, -133, "R = |B''C''| = |BC|"}});
    Page14_22_4();
}

void Step5() {
    Slope3 = f.Slope(0, 1);
    IntersectLineCircle(tx[1], tz[1], Length1, tx[0], tz[0], -1 / Slope3);
    f.TakeB(5);   // K
    TableRightAngle(f, 0, -1 / Slope3, false, Slope3, false, 25, 13);
    f.Line(ArcPen, 1, 5);
    f.Line(DepthPen, 0, 5);
    f.FloatDots(PointPen, WhiteBrush, {1, 0});
    DepthLabel(f.At(0), 40, 30);
}

void Step6() {
    Length3 = std::hypot(tz[5] - tz[0], tx[5] - tx[0]);
    ty[3] = ty[0] + Length3;
    Line(DepthPen, h.At(0), DepthEnd());
    h.FloatDots(PointPen, WhiteBrush, {0});
    DepthLabel(h.At(0), 8, 60);
}

void Step7() {
    Line(LinkPen, f.At(4), C1());
    Line(f.At(1), B1());
    Line(SidePen, C1(), B1());
    FloatDots(PointPen, WhiteBrush, {C1(), B1(), f.At(1), f.At(4)});
    Labels(20, 0, 3, {{B1().x, B1().y, -4, 4, "B'"}, {C1().x, C1().y, -7, 4, "C'"}});
}

void Step8() {
    Path(SidePen, {C1(), h.At(0), B1()});
    FloatDots(PointPen, WhiteBrush, {C1(), B1(), h.At(0)});
}

void Step9() {
    Line(LinkPen, Dev(tx[3], tz[3] + 20), M1());
    Line(BisectorPen, h.At(0), M1());
    FloatDots(PointPen, WhiteBrush, {M1(), f.At(3)});
    Labels(20, 0, 3, {{M1().x, M1().y, -4, 4, "M '"}});
    NLabel();
}

void Step10() {
    const Pt corners[] = {f.At(0), f.At(1), f.At(4), h.At(0), B1(), C1()};
    for (int k = 0; k < 6; ++k) QuadPts[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    SelectSlot(SidePen);
    SelectSlot(FaceBrush);
    DrawQuadPts(0, 3);
    DrawQuadPts(3, 3);
    Line(BisectorPen, h.At(0), M1());
    f.Line(0, 3);
    Line(DepthPen, h.At(0), DepthEnd());
    Line(LinkPen, f.At(3), M1());
    FloatDots(PointPen, WhiteBrush, {C1(), B1(), h.At(0), f.At(4), f.At(1), f.At(0), M1(), f.At(3)});
    TableRightAngle(f, 3, -1 / Slope2, true, Slope2, true, 20, 13);
    Ticks();
    DepthLabel(h.At(0), 8, 60);
    NLabel();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Page14_22_1() {
    if (TextHidden == 1) return;
    PrintFragmentLines(Page1Lines);
    DrawRule(StatementRule(460, 135));
}
void Page14_22_2() { PrintFragmentLines(Page2Lines); }
void Page14_22_3() { PrintFragmentLines(Page3Lines); }
void Page14_22_4() { PrintFragmentLines(Page4Lines); }

void Illustration14_22() { RunStep(Steps); }

// Illustration 11.13: the projections of a pyramid built from its complete
// development, a parallelogram with a 60-degree corner whose long side is
// twice the short one: four regular triangles, the development of a regular
// tetrahedron.  The base is drawn at the scale 1 : 1.5, the apex projects to
// the base's centroid, and the height comes from the true apothem of a
// face, the apex turned down into the horizontal plane.  All points are
// design units, scaled at each drawing call.
#include "chapters/ch11/ch11.h"

#include <cmath>

namespace {

constexpr int StepCount = 16;

struct Pt {
    double x, y;
};

Pt P[33];
double Edge, Radius, L4, K, H;
constexpr double FrontY = 170;

double X(double x) { return x * ScaleX; }
double Y(double y) { return y * ScaleY; }
void Line(const Pt& p, const Pt& q) { DrawLine(X(p.x), Y(p.y), X(q.x), Y(q.y)); }
void Polyline(std::initializer_list<Pt> points) {
    const Pt* p = points.begin();
    Line(p[0], p[1]);
    for (std::size_t i = 2; i < points.size(); ++i) LineTo(ScreenDC, Trunc(X(p[i].x)), Trunc(Y(p[i].y)));
}
void Dots(std::initializer_list<Pt> points) {
    SelectSlot(185);
    SelectSlot(85);
    for (const Pt& p : points) DrawCircle(X(p.x), Y(p.y), 3 * ScaleY);
}
void RedDots() {
    SelectSlot(190);
    SelectSlot(80);
    for (int i : {4, 5}) DrawCircle(X(P[i].x), Y(P[i].y), 2 * ScaleY);
}
struct Lab {
    Pt at;
    double dx, dy;
    const char* text;
};
void Labels(double h, int style, std::initializer_list<Lab> labels) {
    SelectFont(0, Trunc(h * ScaleY), 0, style);
    for (const Lab& l : labels) TextAt(Trunc(X(l.at.x + l.dx)), Trunc(Y(l.at.y + l.dy)), l.text);
    ReleaseFont();
}
void Bar(const Pt& p, double x1, double y, double x2) {
    SelectSlot(181);
    Line({p.x + x1, p.y + y}, {p.x + x2, p.y + y});
}
void ArcTo(const Pt& c, double r, const Pt& from, const Pt& to) {
    Arc(ScreenDC, Trunc(X(c.x - r)), Trunc(Y(c.y - r)), Trunc(X(c.x + r)), Trunc(Y(c.y + r)), Trunc(X(from.x)),
        Trunc(Y(from.y)), Trunc(X(to.x)), Trunc(Y(to.y)));
}
Pt Front(int i) { return {P[i].x, FrontY}; }
Pt Sf() { return {P[25].x, FrontY - H}; }

void Development() {
    Edge = 110;
    Radius = 25;
    const double c = std::cos(Pi / 3), s = std::sin(Pi / 3);
    P[0] = {500, 400};
    P[1] = {P[0].x + Edge * c, P[0].y + Edge * s};
    P[2] = {P[0].x + 2 * Edge, P[0].y};
    P[3] = {P[1].x + 2 * Edge, P[1].y};
    P[4] = {P[2].x - Edge, P[2].y};
    P[5] = {P[3].x - Edge, P[3].y};
    P[6] = {P[3].x - Radius, P[3].y};
    P[7] = {(1 - Radius / Edge) * P[2].x + Radius / Edge * P[3].x, (1 - Radius / Edge) * P[2].y + Radius / Edge * P[3].y};
    P[8] = {P[1].x - 13 * c, P[1].y - 13 * s};
    P[9] = {P[1].x + 13 * s, P[1].y - 13 * c};
    P[10] = {P[9].x - 13 * c, P[9].y - 13 * s};
    P[11] = {(P[8].x + P[9].x) / 2, (P[8].y + P[9].y) / 2};
    SelectSlot(205);
    Polyline({P[0], P[1], P[3], P[2], P[0]});
    Line(P[1], P[2]);
    SelectSlot(181);
    SelectSlot(71);
    ArcTo(P[3], Radius, P[7], P[6]);
    Polyline({P[8], P[10], P[9]});
    DrawCircle(X(P[11].x), Y(P[11].y), 2 * ScaleY);
    SetTextColor(ScreenDC, 0);
    Labels(17, 0, {{P[3], -Radius - 20, -22, "60"}});
    DrawCircleArcBetweenSlopes(X(P[3].x - Radius - 1), Y(P[3].y - 19), 2.5 * ScaleY, 0, 0, 0);
}

Pt Circles(const Pt& a, const Pt& b, double r) {
    if (IntersectCircles(a.x, a.y, r, b.x, b.y, r) == 0) return a;
    return {IsectAX, IsectAY};
}
Pt OnCircle(const Pt& c, double r, const Pt& through, double k, bool larger) {
    if (IntersectLineCircle(c.x, c.y, r, through.x, through.y, k) == 0) return c;
    return larger ? Pt{IsectBX, IsectBY} : Pt{IsectAX, IsectAY};
}

}  // namespace

void Illustration11_13() {
    if (StepIndex >= StepCount) return;
    switch (StepIndex) {
    case 0:
        SetWindowTextA((HWND)(HANDLE)MainWindow, "    11.13  Построить проекции пирамиды по её развёртке");
        Development();
        Text11_13Page1();
        break;
    case 1:
        RedDots();
        Text11_13Page2();
        break;
    case 2:
        SelectSlot(161);
        Polyline({P[1], P[4], P[5], P[2]});
        RedDots();
        break;
    case 3:
        Dots({P[0], P[1]});
        Labels(20, 3, {{P[0], -5, -22, "A"}, {P[1], -5, 4, "B"}, {P[4], -5, -22, "C"}});
        break;
    case 4:
        Dots({P[2], P[3]});
        Labels(20, 3, {{P[5], -5, 4, "S"}});
        break;
    case 5: Labels(20, 3, {{P[3], -5, 4, "B"}, {P[2], -5, -22, "A"}}); break;
    case 6:
        Edge *= 1.5;
        P[20] = {200, 250};
        P[21] = {P[20].x - Edge / 2, P[20].y};
        P[22] = {P[20].x + Edge / 2, P[20].y};
        P[23] = Circles(P[21], P[22], Edge);
        SelectSlot(205);
        Polyline({P[21], P[22], P[23], P[21]});
        Dots({P[21], P[22], P[23]});
        Labels(20, 3, {{P[21], -20, -10, "A'"}, {P[23], -8, 4, "B'"}, {P[22], 8, -8, "C'"}});
        Labels(23, 0, {{{20, 20}, 0, 0, "1 : 1.5"}});
        break;
    case 7:
        P[25] = {P[20].x, (2 * P[20].y + P[23].y) / 3};
        SelectSlot(205);
        for (int i : {21, 22, 23}) Line(P[i], P[25]);
        Dots({P[21], P[22], P[23], P[25]});
        Labels(20, 3, {{P[25], -6, -24, "S'"}});
        Text11_13Page3();
        break;
    case 8:
        L4 = P[23].y - P[20].y;
        K = (P[22].y - P[23].y) / (P[22].x - P[23].x);
        P[26] = {(P[22].x + P[23].x) / 2, (P[22].y + P[23].y) / 2};
        P[27] = {2 * P[26].x - P[21].x, 2 * P[26].y - P[21].y};
        SelectSlot(207);
        Line(P[25], P[26]);
        Line(P[26], P[27]);
        Dots({P[25], P[27], P[26]});
        Bar(P[27], -5, -23, 10);
        Labels(20, 3, {{P[27], -5, -23, "K'"}});
        Labels(16, 0, {{P[26], 10, -10, "1'"}});
        break;
    case 9:
        P[28] = OnCircle(P[23], L4 + 10, P[23], -1 / K, false);
        P[29] = OnCircle(P[23], L4 + 10, P[23], -1 / K, true);
        P[30] = OnCircle(P[23], L4, P[23], -1 / K, true);
        SelectSlot(181);
        Line(P[28], P[29]);
        SelectSlot(211);
        Line(P[27], P[30]);
        Dots({P[23], P[30], P[27]});
        Bar(P[30], 0, 9, 18);
        Labels(20, 3, {{P[30], 0, 9, "K''"}});
        break;
    case 10:
        P[31] = OnCircle(P[23], L4, P[25], K, false);
        SelectSlot(207);
        ArcTo(P[23], L4, P[31], P[30]);
        SelectSlot(211);
        Line(P[25], P[31]);
        Dots({P[31], P[25], P[30]});
        Bar(P[31], -15, 7, 3);
        Labels(20, 3, {{P[31], -15, 7, "S''"}});
        break;
    case 11:
        IntersectLines(P[25].x, P[25].y, K, P[23].x, P[23].y, -1 / K);
        P[32] = {LineIsectX, LineIsectY};
        SelectSlot(215);
        Line(P[25], P[31]);
        SelectSlot(211);
        Line(P[25], P[32]);
        SelectSlot(210);
        Line(P[32], P[31]);
        Dots({P[31], P[25]});
        Labels(22, 3, {{P[31], 0, -55, "h"}});
        Labels(15, 0, {{P[31], 10, -45, "1"}});
        break;
    case 12:
        SelectSlot(205);
        Line(Front(21), Front(22));
        Dots({Front(21), Front(22), Front(20)});
        Labels(20, 3, {{Front(21), -5, 4, "A''"}, {Front(20), -5, 4, "B''"}, {Front(22), -15, 4, "C''"}});
        break;
    case 13:
        H = std::hypot(P[31].x - P[32].x, P[31].y - P[32].y);
        SelectSlot(210);
        Line(Front(20), Sf());
        Dots({Front(20)});
        Labels(22, 3, {{Front(20), 7, -40, "h"}});
        Labels(15, 0, {{Front(20), 17, -30, "1"}});
        break;
    case 14:
        SelectSlot(205);
        Polyline({Front(21), Sf(), Front(22)});
        Dots({Front(21), Front(22), Sf()});
        Labels(20, 3, {{Sf(), -6, -22, "S''"}});
        break;
    case 15:
        SelectSlot(205);
        Line(Front(20), Sf());
        Dots({Sf(), Front(20)});
        break;
    default: break;
    }
    ++StepIndex;
}

void Text11_13Page1() {
    if (TextHidden) return;
    static const TextLine Lines[] = {
        {490, 15, "Дана совмещённая с горизонтальной"},
        {430, 35, "плоскостью полная развёртка пирамиды."},
        {430, 55, "Построить проекции пирамиды."},
    };
    PrintTask11(425, 15, Lines);
}

void Text11_13Page2() {
    if (TextHidden) return;
    SelectSlot(185);
    DrawLine(X(430), Y(78), ScreenWidth, Y(78));
    static const TextLine Lines[] = {
        {440, 85, "Заметим, что в подобном параллелограмме"},
        {430, 105, "большая сторона вдвое больше меньшей,"},
        {430, 125, "и он делится на четыре правильных"},
        {430, 145, "треугольника."},
        {440, 165, "Значит, параллелограмм — развёртка"},
        {430, 185, "тетраэдра, рёбра которого равны"},
        {430, 205, "меньшей стороне."},
        {440, 225, "Основанием можно считать любой"},
        {430, 245, "из треугольников, например"},
        {430, 265, "треугольник ABC."},
    };
    const int h = TwoLevelFontHeight(21.5, 20);
    TextFontHeight = static_cast<short>(h);
    PrintLines(Lines, h, 0, 0, 0);
}

void Text11_13Page3() {
    if (TextHidden) return;
    static const TextLine Lines[] = {
        {440, 290, "Чтобы найти высоту тетраэдра, используем"},
        {430, 310, "положение вершины S, совмещённой с пл."},
    };
    const int h = TwoLevelFontHeight(21.5, 20);
    TextFontHeight = static_cast<short>(h);
    SetTextColor(ScreenDC, 160);
    PrintLines(Lines, h, 0, 0, 0);
    SetTextColor(ScreenDC, 0);
}

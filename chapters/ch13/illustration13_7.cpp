// Illustration 13.7: the ellipse affine to a circle.  The principal
// directions of the affinity (the circle through A and A' centred on the
// axis meets it in N and M) carry the circle's radii along AN and AM to the
// semi-axes of the ellipse.  Points in design units, scaled when drawn.
#include "chapters/ch13/ch13.h"

#include <cmath>

namespace {

constexpr int StepCount = 9;

const TextLine Page1Lines[] = {
    {480, 10, "Построим эллипс, в который преобразуется"},
    {470, 30, "при родстве окружность."},
    {480, 50, "Главные направления родства сразу дают"},
    {470, 70, "направления полуосей эллипса и те два"},
    {470, 90, "радиуса окружности, которые переходят"},
    {470, 110, "в эти полуоси; по ним находим и длины"},
    {470, 130, "полуосей эллипса."},
};

double X(double x) { return x * ScaleX; }
double Y(double y) { return y * ScaleY; }
void Line(int pen, int i, int j) {
    SelectSlot(pen);
    DrawLine(X(tx[i]), Y(ty[i]), X(tx[j]), Y(ty[j]));
}
void Path(int pen, int a, int b, int c) {
    SelectSlot(pen);
    DrawLine(X(tx[a]), Y(ty[a]), X(tx[b]), Y(ty[b]));
    LineTo(ScreenDC, Trunc(X(tx[c])), Trunc(Y(ty[c])));
}
void Dot(int i) { Dot13(X(tx[i]), Y(ty[i])); }
void Dots(int pen, int brush, std::initializer_list<int> points) {
    SelectSlot(pen);
    if (brush) SelectSlot(brush);
    for (int i : points) Dot(i);
}
void Labels(double h, int style, std::initializer_list<Label13> labels) {
    SelectFont(0, Trunc(h * ScaleY), 0, style);
    for (const Label13& l : labels) TextAt(Trunc(X(l.x) + l.dx * ScaleX), Trunc(Y(l.y) + l.dy * ScaleY), l.text);
    ReleaseFont();
}
void WholeCircle(int i, double r) { DrawEllipseArcBetweenSlopes(X(tx[i]), Y(ty[i]), r * ScaleX, r * ScaleY, 0, 0, 0); }
double Slope(int i, int j) { return (ty[j] - ty[i]) / (tx[j] - tx[i]); }
void Take(int into, bool larger) {
    tx[into] = larger ? IsectBX : IsectAX;
    ty[into] = larger ? IsectBY : IsectAY;
}
void Meet(int into, int i, double k1, int j, double k2) {
    IntersectLines(tx[i], ty[i], k1, tx[j], ty[j], k2);
    tx[into] = LineIsectX;
    ty[into] = LineIsectY;
}
// A horizontal tick about point i.
void Tick(int i) { DrawLine(X(tx[i]) - 7 * ScaleX, Y(ty[i]), X(tx[i]) + 7 * ScaleX, Y(ty[i])); }

void Step0() {
    SetCaption13("    13.7  Эллипс, родственный окружности");
    Slope25 = 1.25;
    OriginY = 260;
    tx[0] = 30;
    ty[0] = OriginY;
    tx[1] = tx[0] + 350 * Slope25;
    ty[1] = OriginY - 50 * Slope25;
    Length1 = 50 * Slope25;
    tx[3] = tx[0] + 50 * Slope25;
    ty[3] = ty[0] - 80 * Slope25;
    tx[4] = tx[3] + 150 * Slope25;
    ty[4] = ty[0] + 120 * Slope25;
    Line(206, 0, 1);
    SelectSlot(205);
    WholeCircle(3, Length1);
    Line(211, 3, 4);
    Dots(185, 75, {3, 4});
    SetTextColor(ScreenDC, 0);
    Labels(20, 3,
           {{tx[3], ty[3], -20, -14, "A"},
            {tx[4], ty[4], 2, 0, "A'"},
            {tx[3], ty[3], -50, -70, "a"},
            {tx[1], ty[1], -150, -1, "m"}});
    Text13_7Page1();
}

void Step2() {
    Slope2 = Slope(3, 4);
    Slope1 = Slope(0, 1);
    Meet(10, 5, -1 / Slope2, 0, Slope1);
    const double r = 13;
    IntersectLineCircle(tx[5], ty[5], r, tx[5], ty[5], Slope2);
    Take(20, false);
    IntersectLineCircle(tx[5], ty[5], r, tx[5], ty[5], -1 / Slope2);
    Take(21, true);
    IntersectLineCircle(tx[21], ty[21], r, tx[21], ty[21], Slope2);
    Take(22, false);
    tx[23] = (tx[20] + tx[21]) / 2;
    ty[23] = (ty[20] + ty[21]) / 2;
    Line(207, 5, 10);
    Dots(185, 85, {10});
    Dots(190, 80, {5});
    Path(181, 20, 22, 21);
    SelectSlot(71);
    DrawCircle(X(tx[23]), Y(ty[23]), 2 * ScaleY);
    Labels(20, 3, {{tx[10], ty[10], 5, -1, "O"}});
}

}  // namespace

void Text13_7Page1() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    TextFontHeight = static_cast<short>(BodyHeight13(Body13::D));
    PrintLines(Page1Lines, TextFontHeight, 0, 0, 0);
}

void Illustration13_7() {
    if (StepIndex == StepCount) return;
    switch (StepIndex) {
    case 0: Step0(); break;
    case 1:
        tx[5] = (tx[3] + tx[4]) / 2;
        ty[5] = (ty[3] + ty[4]) / 2;
        tx[6] = 0.45 * tx[3] + 0.55 * tx[5];
        ty[6] = 0.45 * ty[3] + 0.55 * ty[5];
        tx[7] = (tx[5] + tx[4]) / 2;
        ty[7] = (ty[5] + ty[4]) / 2;
        SelectSlot(201);
        Tick(6);
        Tick(7);
        Dots(190, 80, {5});
        Labels(20, 3, {{tx[5], ty[5], -21, -9, "K"}});
        break;
    case 2: Step2(); break;
    case 3:
        Length3 = std::hypot(tx[10] - tx[3], ty[10] - ty[3]);
        SelectSlot(207);
        WholeCircle(10, Length3);
        Dots(185, 75, {3, 4});
        break;
    case 4:
        IntersectLineEllipse(tx[10], ty[10], Length3, Length3, tx[0], ty[0], Slope1);
        // IsectA has the smaller y here: N, the upper point.
        tx[11] = IsectAX;
        ty[11] = IsectAY;
        tx[12] = IsectBX;
        ty[12] = IsectBY;
        Dots(190, 85, {11, 12});
        Labels(20, 3, {{tx[11], ty[11], 7, 1, "N"}, {tx[12], ty[12], -18, 3, "M"}});
        break;
    case 5:
        Path(210, 11, 3, 12);
        Path(210, 11, 4, 12);
        Dots(185, 75, {3, 4});
        Dots(190, 85, {11, 12});
        break;
    case 6:
        Slope3 = Slope(3, 11);
        Slope4 = Slope(4, 11);
        IntersectLineEllipse(tx[3], ty[3], Length1, Length1, tx[3], ty[3], Slope3);
        Take(15, true);
        IntersectLineEllipse(tx[3], ty[3], Length1, Length1, tx[3], ty[3], -1 / Slope3);
        Take(16, true);
        Dots(185, 0, {15, 16});
        Labels(17, 0, {{tx[15], ty[15], 7, -17, "1"}, {tx[16], ty[16], 8, -19, "2"}});
        break;
    case 7:
        Meet(17, 15, Slope2, 4, Slope4);
        Meet(18, 16, Slope2, 4, -1 / Slope4);
        Line(211, 15, 17);
        Line(211, 16, 18);
        Dots(185, 0, {15, 16, 17, 18});
        Labels(17, 0, {{tx[17], ty[17], 10, -12, "1'"}, {tx[18], ty[18], -19, -6, "2'"}});
        break;
    case 8:
        EllipseA = std::hypot(tx[17] - tx[4], ty[17] - ty[4]);
        EllipseB = std::hypot(tx[18] - tx[4], ty[18] - ty[4]);
        EllipseToPolyBuf(tx[4], ty[4], EllipseA, EllipseB, Slope4, 500);
        SelectSlot(205);
        DrawPolyBufScaled(1000, 0);
        Dots(185, 0, {17, 18});
        Labels(20, 3, {{tx[4], ty[4], -30, 50, "a'"}});
        break;
    default: break;
    }
    ++StepIndex;
}

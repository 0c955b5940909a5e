// Illustration 11.7: the development of a right circular cylinder cut by a
// frontal-projecting plane.  The whole cylinder develops into a rectangle
// 2πR long; the base circle is divided into ten equal parts, the same
// division is laid off on the development, and every dividing generator
// keeps its length from the front view.  The radius and every length
// derived from it are scaled by ScaleY, so that the top view stays a circle
// and the development stays true to it.
#include "chapters/ch11/ch11.h"

#include <cmath>

namespace {

constexpr int StepCount = 8;

struct Pt {
    double x, y;
};

double Xc, R, Yb, Yt, Xl, Xr, Yc, Y1, Y2, K, XL, L, XR, XM;
double Tx[5], Ty[5], Tz[5], Gx[5];   // the dividing points 1 to 4 and their generators
int Counter;

double X(double x) { return x * ScaleX; }
double Y(double y) { return y * ScaleY; }
double Mirror(double x) { return 2 * XM - x; }

void Dots(int brush, std::initializer_list<Pt> points) {
    SelectSlot(190);
    SelectSlot(brush);
    for (const Pt& p : points) DrawCircle(p.x, p.y, 3 * ScaleY);
}
void Labels(std::initializer_list<std::pair<Pt, const char*>> labels) {
    SelectFont(0, Trunc(16 * ScaleY), 0, 0);
    for (const auto& l : labels) TextAt(Trunc(l.first.x), Trunc(l.first.y), l.second);
    ReleaseFont();
}
void Polyline(std::initializer_list<Pt> points) {
    const Pt* p = points.begin();
    DrawLine(p[0].x, p[0].y, p[1].x, p[1].y);
    for (std::size_t i = 2; i < points.size(); ++i) LineTo(ScreenDC, Trunc(p[i].x), Trunc(p[i].y));
}

void GivenData() {
    Xc = X(130);
    R = 80 * ScaleY;
    Yb = Y(240);
    Yt = Yb - Y(200);
    Xl = Xc - R;
    Xr = Xc + R;
    Yc = Yb + R + Y(30);
    Y1 = 0.2 * Yb + 0.8 * Yt;
    Y2 = 0.7 * Yb + 0.3 * Yt;
    K = (Y1 - Y2) / (Xr - Xl);
}

void Body() {
    SelectSlot(205);
    Polyline({{Xl, Yb}, {Xr, Yb}, {Xr, Y1}, {Xl, Y2}, {Xl, Yb}});
    DrawCircleArcBetweenSlopes(Xc, Yc, R, 0, 0, 0);
}
void RemovedPart(int pen) {
    SelectSlot(pen);
    Polyline({{Xr, Y1}, {Xr, Yt}, {Xl, Yt}, {Xl, Y2}});
}
void CentreLines() {
    SelectSlot(219);
    DrawLine(Xc, Yc - R - Y(10), Xc, Yc + R + Y(10));
    DrawLine(Xc - R - X(10), Yc, Xc + R + X(10), Yc);
    DrawLine(Xc, Yb + Y(10), Xc, Yt - Y(10));
}
void TwoPiR() {
    const int h = Trunc(22 * ScaleY);
    SelectFont(0, h, 0, 0);
    TextAt(Trunc(XM - X(18)), Trunc(Yb + Y(8)), "2");
    ReleaseFont();
    SelectFont(0, h, 1, 0);
    TextAt(Trunc(XM - X(5)), Trunc(Yb + Y(6)), "p");
    ReleaseFont();
    SelectFont(0, h, 0, 3);
    TextAt(Trunc(XM + X(9)), Trunc(Yb + Y(8)), "R");
    ReleaseFont();
}

void Division() {
    for (int i = 1; i <= 4; ++i) {
        Tx[i] = Xc + R * std::cos(i * Pi / 5);
        Ty[i] = Yc + R * std::sin(i * Pi / 5);
        Tz[i] = Y1 + K * (Tx[i] - Xr);
        Gx[i] = XL + i * L / 10;
    }
    for (int i = 1; i <= 4; ++i) {
        Dots(80, {{Tx[i], Ty[i]}, {Tx[i], 2 * Yc - Ty[i]}});
        Dots(80, {{Gx[i], Yb}, {Mirror(Gx[i]), Yb}});
    }
    Counter = 4;
}

void Generators(int i) {
    SelectSlot(131);
    DrawLine(Tx[i], Ty[i], Tx[i], Ty[i] - Y(25));
    DrawLine(Tx[i], 2 * Yc - Ty[i], Tx[i], 2 * Yc - Ty[i] - Y(25));
    DrawLine(Tx[i], Tz[i], Mirror(Gx[i]), Tz[i]);
    SelectSlot(205);
    for (double x : {Tx[i], Gx[i], Mirror(Gx[i])}) DrawLine(x, Yb, x, Tz[i]);
    Dots(80, {{Tx[i], Ty[i]}, {Tx[i], 2 * Yc - Ty[i]}, {Gx[i], Yb}, {Mirror(Gx[i]), Yb}});
    Dots(85, {{Tx[i], Tz[i]}, {Gx[i], Tz[i]}, {Mirror(Gx[i]), Tz[i]}});
}

void CutCurve() {
    for (int j = 0; j <= 20; ++j) {
        double x = XL + j * L / 40, y = Y1 + K * (Xc + R * std::cos(j * Pi / 20) - Xr);
        if (j == 0) y = Y1;
        if (j == 20) {
            x = XM;
            y = Y2;
        }
        PolyBuf[2 * j] = Trunc(x);
        PolyBuf[2 * j + 1] = Trunc(y);
        PolyBuf[200 + 2 * j] = Trunc(j == 0 ? XR : Mirror(x));
        PolyBuf[201 + 2 * j] = Trunc(y);
    }
    SelectSlot(205);
    DrawPolyBuf(20, 0);
    DrawPolyBuf(20, 200);
    for (int i = 1; i <= 4; ++i) Dots(85, {{Gx[i], Tz[i]}, {Mirror(Gx[i]), Tz[i]}});
    Dots(85, {{XM, Y2}, {XL, Y1}, {XR, Y1}});
}

void Finished() {
    for (int j = 0; j <= 20; ++j) {
        PolyBuf[42 + 2 * j] = PolyBuf[200 + 2 * (20 - j)];
        PolyBuf[43 + 2 * j] = PolyBuf[201 + 2 * (20 - j)];
    }
    const Pt tail[] = {{XR, Yb}, {XL, Yb}, {XL, Y1}};
    for (int k = 0; k < 3; ++k) {
        PolyBuf[84 + 2 * k] = Trunc(tail[k].x);
        PolyBuf[85 + 2 * k] = Trunc(tail[k].y);
    }
    ClearScreen();
    Body();
    SelectSlot(205);
    SelectSlot(23);
    FillPolyBuf(44, 0);
    DrawPolyBuf(44, 0);
    RemovedPart(187);
    Polyline({{XL, Y1}, {XL, Yt}, {XR, Yt}, {XR, Y1}});
    CentreLines();
    DrawLine(XM, Yb + Y(10), XM, Yt - Y(10));
    SetTextColor(ScreenDC, 0);
    TwoPiR();
}

}  // namespace

void Illustration11_7() {
    if (StepIndex >= StepCount) return;
    switch (StepIndex) {
    case 0:
        SetWindowTextA((HWND)(HANDLE)MainWindow, "    11.7  Усечённый  цилиндр");
        GivenData();
        Body();
        RemovedPart(185);
        CentreLines();
        Text11_7Page1();
        break;
    case 1:
        XL = Xr + X(40);
        L = 2 * Pi * R;
        XR = XL + L;
        XM = XL + L / 2;
        SelectSlot(185);
        SelectSlot(85);
        Rectangle(ScreenDC, Trunc(XL), Trunc(Yt), Trunc(XR), Trunc(Yb));
        SetTextColor(ScreenDC, 0);
        TwoPiR();
        Text11_7Page2();
        break;
    case 2:
        SelectSlot(205);
        Polyline({{XL, Y1}, {XL, Yb}, {XR, Yb}, {XR, Y1}});
        SelectSlot(131);
        DrawLine(Xr, Y1, XR, Y1);
        DrawLine(Xr, Yc, Xr, Yc - Y(60));
        Dots(85, {{Xr, Y1}, {XL, Y1}, {XR, Y1}, {Xr, Yc}});
        Labels({{{Xr + X(6), Y1 - Y(17)}, "1''"},
                {{Xr + X(7), Yc + Y(2)}, "1'"},
                {{XL + X(7), Y1 - Y(17)}, "1"},
                {{XR - X(11), Y1 - Y(17)}, "1"}});
        break;
    case 3:
        SelectSlot(131);
        DrawLine(Xl, Y2, XM, Y2);
        DrawLine(Xl, Yc, Xl, Yc - Y(60));
        SelectSlot(205);
        DrawLine(XM, Yb, XM, Y2);
        Dots(85, {{Xl, Y2}, {Xl, Yc}, {XM, Y2}});
        Labels({{{Xl - X(20), Y2 - Y(10)}, "2''"}, {{Xl - X(15), Yc + Y(2)}, "2'"}, {{XM + X(5), Y2 + Y(2)}, "2"}});
        break;
    case 4:
        Division();
        Text11_7Page3();
        break;
    case 5:
        Generators(Counter);
        if (Counter > 1) {
            --Counter;
            StepIndex = 4;
        }
        break;
    case 6: CutCurve(); break;
    case 7:
        Finished();
        Text11_7Page1();
        Text11_7Page2();
        Text11_7Page3();
        break;
    default: break;
    }
    ++StepIndex;
}

namespace {

int Body7() { return ThreeBandHeight11(21.5, 22, 20); }

void Numbered(const char* number, double y, const TextLine* lines, int count) {
    const int h = Body7();
    TextFontHeight = static_cast<short>(h);
    SetTextColor(ScreenDC, 16711680);
    const TextLine mark[] = {{420, y, number}};
    PrintLines(mark, h, 0, 0, 0);
    SetTextColor(ScreenDC, 0);
    PrintLines(lines, count, h, 0, 0, 0);
}

}  // namespace

void Text11_7Page1() {
    if (TextHidden) return;
    static const TextLine Lines[] = {
        {440, 300, "Построим развёртку боковой поверх-"},
        {420, 320, "ности прямого кругового цилиндра, усе-"},
        {420, 340, "чённого фронтально-проецирующей пл."},
    };
    const int h = Body7();
    TextFontHeight = static_cast<short>(h);
    SetTextColor(ScreenDC, 0);
    PrintLines(Lines, h, 0, 0, 0);
}

void Text11_7Page2() {
    if (TextHidden) return;
    static const TextLine Lines[] = {
        {445, 380, "Развёртка прямого кругового цилинд-"},
        {430, 400, "ра — прямоугольник. Отметим на ней"},
        {430, 420, "крайние точки усечённого цилиндра."},
    };
    Numbered("1)", 379, Lines, 3);
}

void Text11_7Page3() {
    if (TextHidden) return;
    static const TextLine Lines[] = {
        {445, 445, "Разделим основание на N равных частей"},
        {430, 465, "и так же разделим развёртку основания."},
        {440, 485, "Развёртка усечённого цилиндра строится"},
        {430, 505, "по сохраняющимся длинам образующих."},
    };
    Numbered("2)", 444, Lines, 4);
}

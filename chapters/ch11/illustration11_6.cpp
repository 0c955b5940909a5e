// Illustration 11.6: the approximate development of an oblique cone by
// triangulation.  The base ellipse is replaced by an inscribed polygon of
// twenty sides; each generator's true length is found by the right-triangle
// method, and the development is laid out triangle by triangle about S,
// all the way round back to the first generator.  Steps 3 to 7 run once a
// generator.  The developed vertices are whole pixels, each found from the
// whole-pixel vertex before it; they are kept in the polyline buffer as S,
// D1, ..., D21 and S again.
#include "chapters/ch11/ch11.h"

#include <cmath>

namespace {

constexpr int StepCount = 10;

struct Pt {
    double x, y;
};

double OY, A, B, KA, KB, H2, Angle, Rho, Len;
Pt Bc, Sf, St, S, TA, TB, P[22], Cur, Prev;
int J;

double X(double x) { return x * ScaleX; }
double Y(double y) { return y * ScaleY; }
double Dist(const Pt& p, const Pt& q) { return std::hypot(p.x - q.x, p.y - q.y); }
void Segment(const Pt& p, const Pt& q) { DrawLine(p.x, p.y, q.x, q.y); }

Pt D(int j) { return {static_cast<double>(PolyBuf[2 * j]), static_cast<double>(PolyBuf[2 * j + 1])}; }
void SetD(int j, double x, double y) {
    PolyBuf[2 * j] = Trunc(x);
    PolyBuf[2 * j + 1] = Trunc(y);
}

void Dot(const Pt& p, double r) { DrawCircle(p.x, p.y, r * ScaleY); }
void WhiteDot(const Pt& p, double r) {
    SelectSlot(185);
    SelectSlot(85);
    Dot(p, r);
}
void RedDot(const Pt& p) {
    SelectSlot(190);
    SelectSlot(80);
    Dot(p, 3);
}

void Labels(std::initializer_list<std::pair<Pt, const char*>> labels) {
    SetTextColor(ScreenDC, 0);
    SelectFont(0, Trunc(21 * ScaleY), 0, 3);
    for (const auto& l : labels) TextAt(Trunc(l.first.x), Trunc(l.first.y), l.second);
    ReleaseFont();
}

// The plan's arcs and tangents with the apex dots; the base line up to
// design x `line` (0: none) and the front view when asked.
void Views(double line, bool front) {
    if (line > 0) {
        SelectSlot(181);
        DrawLine(0, OY, X(line), OY);
    }
    SelectSlot(220);
    DrawEllipseArcBetweenSlopes(Bc.x, Bc.y, A, B, KB, KA, 2);
    SelectSlot(205);
    DrawEllipseArcBetweenSlopes(Bc.x, Bc.y, A, B, KA, KB, 1);
    Segment(TA, St);
    Segment(TB, St);
    if (front) {
        DrawLine(Bc.x - A, OY, Bc.x + A, OY);
        LineTo(ScreenDC, Trunc(Sf.x), Trunc(Sf.y));
        LineTo(ScreenDC, Trunc(Bc.x - A), Trunc(OY));
    }
    WhiteDot(St, 2);
    WhiteDot(Sf, 2);
}
void ViewLabels() { Labels({{{Sf.x - X(5), Sf.y - Y(22)}, "S''"}, {{St.x + X(8), St.y - Y(10)}, "S'"}}); }
void SLabel() { Labels({{{S.x - X(15), S.y - Y(10)}, "S"}}); }

void GivenData() {
    OY = Y(190);
    Bc = {X(150), OY + Y(100)};
    A = X(105);
    B = Y(85);
    Sf = {X(285), OY - Y(155)};
    St = {X(285), OY + Y(210)};
    S = {static_cast<double>(Trunc(X(555))), static_cast<double>(Trunc(OY + Y(150)))};
    TA = TB = St;
    if (EllipseTangentsFromPoint(Bc.x, Bc.y, A, B, St.x, St.y) > 0) {
        TA = {IsectAX, IsectAY};
        TB = {IsectBX, IsectBY};
    }
    KA = (TA.y - Bc.y) / (TA.x - Bc.x);
    KB = (TB.y - Bc.y) / (TB.x - Bc.x);
}

Pt Foot() { return {Sf.x, OY}; }
Pt LegEnd() { return {Sf.x + Rho, OY}; }

// The next developed vertex: D1 along the slope 1 from S, then where the
// circle about S of the true length meets the circle about the vertex
// before of the plan chord.
void Develop() {
    SelectSlot(205);
    if (J == 1) {
        double x = S.x + Len / std::sqrt(2.0), y = S.y + Len / std::sqrt(2.0);
        if (IntersectLineCircle(S.x, S.y, Len, S.x, S.y, 1) == 2) {
            x = IsectBX;
            y = IsectBY;
        }
        SetD(0, S.x, S.y);
        SetD(1, x, y);
        Segment(S, D(1));
        SLabel();
    } else {
        const Pt before = D(J - 1);
        const double chord = Dist(Prev, Cur);
        Pt next = before;
        if (IntersectCircles(S.x, S.y, Len, before.x, before.y, chord) > 0) {
            const Pt a = {IsectAX, IsectAY}, b = {IsectBX, IsectBY};
            next = b;
            if (J >= 3) {
                const Pt far = D(J - 2);
                const double da = std::fabs(a.x - far.x) + std::fabs(a.y - far.y);
                const double db = std::fabs(b.x - far.x) + std::fabs(b.y - far.y);
                if (da > db) next = a;
            }
        }
        SetD(J, next.x, next.y);
        SelectSlot(205);
        Segment(S, D(J));
        SelectSlot(214);
        Segment(before, D(J));
        Segment(P[J - 1], P[J]);
        SelectSlot(190);
        SelectSlot(85);
        Dot(P[J - 1], 3);
        Dot(P[J], 3);
    }
    WhiteDot(S, 3);
}

void CleanUp() {
    SelectSlot(215);
    Segment(St, Cur);
    Segment(Sf, LegEnd());
    Segment(Foot(), LegEnd());
    Segment(P[J - 1], P[J]);
    Views(300, false);
    for (int i = 0; i < 20; ++i) RedDot(P[i]);
}

void Outline(int brush) {
    SelectSlot(205);
    SelectSlot(brush);
    FillPolyBuf(21, 0);
    DrawPolyBuf(22, 0);
}

}  // namespace

void Illustration11_6() {
    if (StepIndex >= StepCount) return;
    switch (StepIndex) {
    case 0:
        SetWindowTextA((HWND)(HANDLE)MainWindow,
                       "    11.6  Приближенная  развёртка  конуса  способом  триангуляции");
        GivenData();
        Views(350, true);
        ViewLabels();
        Text11_6Page1();
        break;
    case 1:
        H2 = (OY - Sf.y) * (OY - Sf.y);
        for (int i = 0; i < 22; ++i)
            P[i] = {Bc.x + A * std::cos(Pi + i * Pi / 10), Bc.y - B * std::sin(Pi + i * Pi / 10)};
        for (const Pt& p : P) RedDot(p);
        break;
    case 2:
        SelectSlot(203);
        Segment(Sf, Foot());
        WhiteDot(Sf, 2);
        Labels({{{Sf.x + X(10), OY - Y(50)}, "h"}});
        J = 1;
        Angle = Pi;
        Cur = {Bc.x - A, Bc.y};
        break;
    case 3:
        Angle += Pi / 10;
        Cur = {Bc.x + A * std::cos(Angle), Bc.y - B * std::sin(Angle)};
        Rho = Dist(St, Cur);
        Len = std::sqrt(Rho * Rho + H2);
        SelectSlot(207);
        Segment(St, Cur);
        WhiteDot(St, 2);
        RedDot(Cur);
        break;
    case 4:
        SelectSlot(207);
        Segment(Foot(), LegEnd());
        break;
    case 5:
        SelectSlot(205);
        Segment(Sf, LegEnd());
        WhiteDot(Sf, 2);
        SelectSlot(205);
        break;
    case 6: Develop(); break;
    case 7:
        CleanUp();
        if (J < 21) {
            ++J;
            Prev = Cur;
            StepIndex = 2;
        }
        break;
    case 8:
        SetD(22, S.x, S.y);
        ClearScreen();
        Views(0, true);
        Outline(26);
        SelectSlot(185);
        for (int j = 1; j <= 21; ++j) Segment(S, D(j));
        SelectSlot(26);
        Dot(S, 3);
        ViewLabels();
        SLabel();
        Text11_6Page1();
        break;
    case 9:
        Outline(27);
        WhiteDot(S, 3);
        break;
    default: break;
    }
    ++StepIndex;
}

void Text11_6Page1() {
    if (TextHidden) return;
    static const TextLine Lines[] = {
        {38, 430, "Чтобы построить развёртку боковой"},
        {20, 450, "поверхности конуса, его основание заме-"},
        {20, 470, "няют вписанным многоугольником и при-"},
        {20, 490, "меняют способ триангуляции."},
        {38, 510, "Длины образующих (рёбер пирамиды) на-"},
        {20, 530, "ходят способом прямоугольного треугольника."},
    };
    const int h = ScaledFontHeight(21);
    TextFontHeight = static_cast<short>(h);
    SetTextColor(ScreenDC, 0);
    PrintLines(Lines, h, 0, 0, 0);
}

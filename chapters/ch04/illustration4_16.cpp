// Illustration 4.16: a test of two intersecting lines a and b for
// perpendicularity.  Through a point A of a the plane perpendicular to b is
// drawn (its frontal f, f'' perpendicular to b'', and horizontal h, h'
// perpendicular to b'); a line 1-2 of that plane through a point S'' of a''
// meets a' at S', off the line of connection of S'': a does not lie in the
// plane, so the lines are not perpendicular.
#include "chapters/ch04/ch04.h"

namespace {

constexpr int StepCount = 7;

double Sx() { return ScaleX; }
double Sy() { return ScaleY; }

struct ViewPoint {
    double x, f, h;   // x, frontal y, horizontal y (device pixels)
};

ViewPoint P1, P2, Q1, Q2, K, A, One, Two, S;
double SlopeAf, SlopeBf, SlopeAh, SlopeBh, FEndX, FEndY;

void Labels(double h, int style, std::initializer_list<OffsetLabel> labels) {
    DrawLabelGroup(h, 0, style, labels);
}

void Dot(int pen, double x, double y) { MarkWith(x, y, 3, pen, 14); }

void Link(double x, double y1, double y2) {
    SelectSlot(131);
    DrawLine(x, y1, x, y2);
}

// The right-angle corner at a foot on a base line of slope k, on the side of
// larger x along both lines.
void Corner(double x, double y, double k) {
    SlopeVector(-1 / k, 13 * Sy());
    const double ux = LineIsectX, uy = LineIsectY;
    SlopeVector(k, 13 * Sy());
    RightAngleCorner(x, y, ux, uy, LineIsectX, LineIsectY, 0, 0);
}

double BodyHeight() { return ScaledFontHeight(21.5); }

void Heading(double x, double y, const char* text) {
    SetTextColor(ScreenDC, 0xff0000);
    const TextLine head[] = {{x, y, text}};
    PrintLines(head, ScaledFontHeight(23), 0, 0, 0);
    SetTextColor(ScreenDC, 0);
}

const TextLine Page1Lines[] = {
    {543, 30, "Проверить  прямые"}, {731, 30, "и"}, {770, 30, "на"}, {475, 53, "взаимную  перпендикулярность ."},
};
const TextLine Page2Lines[] = {
    {557, 87, "Через  любую  точку"},
    {475, 110, "одной  из  прямых  проводим  плос-"},
    {475, 133, "кость,  перпендикулярную  второй."},
    {495, 156, "Если  прямые  взаимно  перпен-"},
    {475, 179, "дикулярны,  то  первая  прямая"},
    {475, 202, "должна  целиком  принадлежать"},
    {475, 225, "этой  плоскости."},
};
const TextLine Page3Lines[] = {
    {495, 260, "На  чертеже  несовпадение  линии"},
    {475, 283, "связи  с  проекциями"},
    {475, 306, "показывает,  что  прямые  не  пер-"},
    {475, 329, "пендикулярны."},
};

}  // namespace

void Text4_16Page1() {
    if (TextHidden == 1) return;
    Heading(473, 30, "Задача:");
    PrintLines(Page1Lines, BodyHeight(), 0, 0, 0);
    const TextLine a[] = {{711, 29, "a"}};
    PrintLines(a, ScaledFontHeight(22), 0, 3, TallScreenShift(3));
    const TextLine b[] = {{751, 29, "b"}};
    PrintLines(b, ScaledFontHeight(22), 0, 3, 0);
}

void Text4_16Page2() {
    if (TextHidden == 1) return;
    UseThinPen(4);
    DrawLine(475 * Sx(), 80 * Sy(), ScreenWidth, 80 * Sy());
    Heading(473, 87, "Решение:");
    PrintLines(Page2Lines, BodyHeight(), 0, 0, 0);
}

void Text4_16Page3() {
    if (TextHidden == 1) return;
    PrintLines(Page3Lines, BodyHeight(), 0, 0, 0);
    WorkX16 = BandShift(0, -7, -15, -10, 0);
    const TextLine s[] = {{705, 282, "( S ',  S '' )"}};
    PrintLines(s, ScaledFontHeight(22), 0, 3, WorkX16);
}

void Illustration4_16() {
    if (StepIndex == StepCount) return;
    const double sx = Sx(), sy = Sy();
    switch (StepIndex) {
    case 0:
        SetIllustrationTitle("   4.16  Тест  на  перпендикулярность");
        OriginY = 270 * sy;
        OriginX = 400 * sx;
        P1 = {60 * sx, 235 * sy, 505 * sy};
        P2 = {380 * sx, 30 * sy, 335 * sy};
        Q1 = {80 * sx, 40 * sy, 346 * sy};
        Q2 = {255 * sx, 247 * sy, 0};
        SlopeAf = (P2.f - P1.f) / (P2.x - P1.x);
        SlopeBf = (Q2.f - Q1.f) / (Q2.x - Q1.x);
        SlopeAh = (P2.h - P1.h) / (P2.x - P1.x);
        IntersectLines(P1.x, P1.f, SlopeAf, Q1.x, Q1.f, SlopeBf);
        K = {LineIsectX, LineIsectY, P1.h + (LineIsectX - P1.x) * SlopeAh};
        SlopeBh = (K.h - Q1.h) / (K.x - Q1.x);
        Q2.h = Q1.h + (Q2.x - Q1.x) * SlopeBh;
        UseThinPen(0);
        DrawLine(0, OriginY, OriginX, OriginY);
        Link(K.x, K.f, K.h);
        UseThickPen(4);
        DrawLine(P1.x, P1.f, P2.x, P2.f);
        DrawLine(Q1.x, Q1.f, Q2.x, Q2.f);
        DrawLine(P1.x, P1.h, P2.x, P2.h);
        DrawLine(Q1.x, Q1.h, Q2.x, Q2.h);
        UseThinPen(4);
        UseBrush(14);
        DrawCircle(K.x + sx, K.f, 3 * sx);
        DrawCircle(K.x + sx, K.h + sy, 3 * sx);
        SetTextColor(ScreenDC, 0);
        Labels(21, 3, {{P1.x, P1.f, 20, -10, "a''"}, {P1.x, P1.h, 20, -10, "a'"}, {Q1.x, Q1.f, 27, 0, "b''"},
                       {Q1.x, Q1.h, 30, 0, "b'"}});
        Text4_16Page1();
        break;
    case 1:
        A.x = 355 * sx;
        A.f = P1.f + (A.x - P1.x) * SlopeAf;
        A.h = P1.h + (A.x - P1.x) * SlopeAh;
        UseThinPen(10);
        DrawLine(A.x, A.f, A.x, A.h);
        Dot(9, A.x, A.f);
        Dot(9, A.x, A.h);
        Labels(21, 3, {{A.x, A.f, 9, -5, "A''"}, {A.x, A.h, 9, -3, "A'"}});
        Text4_16Page2();
        break;
    case 2: {
        SlopeVector(-1 / SlopeBf, 223 * sy);
        FEndX = A.x - LineIsectX, FEndY = A.f - LineIsectY;
        IntersectLines(A.x, A.f, -1 / SlopeBf, Q1.x, Q1.f, SlopeBf);
        Corner(LineIsectX, LineIsectY, SlopeBf);
        UseThickPen(9);
        DrawLine(A.x, A.f, FEndX, FEndY);
        DrawLine(A.x, A.h, FEndX, A.h);
        Dot(9, A.x, A.f);
        Dot(9, A.x, A.h);
        const double mx = 0.4 * A.x + 0.6 * FEndX, my = 0.4 * A.f + 0.6 * FEndY;
        Labels(21, 3, {{mx, my, -15, 12, "f ''"}, {mx, A.h, -20, -20, "f '"}});
        break;
    }
    case 3: {
        SlopeVector(-1 / SlopeBh, 236 * sy);
        One = {A.x - LineIsectX, A.f, A.h - LineIsectY};
        IntersectLines(A.x, A.h, -1 / SlopeBh, Q1.x, Q1.h, SlopeBh);
        Corner(LineIsectX, LineIsectY, SlopeBh);
        UseThickPen(9);
        DrawLine(A.x, A.h, One.x, One.h);
        DrawLine(A.x, A.f, One.x, One.f);
        Dot(9, A.x, A.f);
        Dot(9, A.x, A.h);
        const double mx = 0.4 * A.x + 0.6 * One.x, my = 0.4 * A.h + 0.6 * One.h;
        Labels(21, 3, {{mx, my, 0, 3, "h'"}, {mx, A.f, -20, -23, "h''"}});
        break;
    }
    case 4: {
        S.x = 0.5 * (A.x + K.x), S.f = 0.5 * (A.f + K.f);
        const double k1S = (S.f - One.f) / (S.x - One.x);
        IntersectLines(One.x, One.f, k1S, A.x, A.f, -1 / SlopeBf);
        Two = {LineIsectX, LineIsectY, A.h};
        Link(One.x, One.h, One.f);
        Link(Two.x, Two.f, Two.h);
        UseThickPen(9);
        DrawLine(One.x, One.h, Two.x, Two.h);
        DrawLine(One.x, One.f, Two.x, Two.f);
        Dot(9, One.x, One.h);
        Dot(9, Two.x, Two.f);
        Dot(9, One.x, One.f);
        Dot(9, Two.x, Two.h);
        Labels(16, 0, {{Two.x, Two.f, 6, 0, "2''"}, {One.x, One.f, -8, -21, "1''"}, {Two.x, Two.h, 5, -19, "2'"},
                       {One.x, One.h, -8, 5, "1'"}});
        break;
    }
    case 5: {
        const double k12 = (Two.h - One.h) / (Two.x - One.x);
        IntersectLines(One.x, One.h, k12, A.x, A.h, SlopeAh);
        S.h = LineIsectY;
        const double shx = LineIsectX;
        Dot(9, S.x, S.f);
        Dot(9, shx, S.h + sy);
        Labels(21, 3, {{S.x, S.f, -4, -25, "S ''"}, {shx, S.h, -40, -18, "(?)S '"}});
        Text4_16Page3();
        break;
    }
    case 6:
        Link(S.x, S.f, S.h + 10 * sy);
        Dot(9, S.x, S.f);
        break;
    default: break;
    }
    StepIndex++;
}

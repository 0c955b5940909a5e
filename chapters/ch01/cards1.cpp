// The cards of illustrations 1.1 to 1.9 in the chapter grid, each a table of
// strokes drawn by DrawCardSketch.
#include "browser/browser.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"

void DrawCardSketch(const CardSketch& card) {
    const int r = (card.item - 1) / 3;
    const int c = (card.item - 1) % 3;
    if (!CardShown(card.item)) return;
    DrawCardFrame(r, c);
    const double sx = ScaleX;
    const double sy = ScaleY;
    TextAt(Trunc(card.titleX * sx), Trunc((12 + 180 * r) * sy - ScrollPixels), card.title);

    const bool hovered = card.item == HoverItem;
    for (int i = 0; i < card.count; ++i) {
        const CardStroke& s = card.strokes[i];
        switch (s.pen) {
            case 't': UseThinPen(hovered ? 9 : 15); break;
            case 'T': UseThickPen(hovered ? 9 : 15); break;
            case 'd': SelectSlot(hovered ? 218 : 217); break;
            default: break;
        }
        switch (s.brush) {
            case 'w': UseBrush(14); break;
            case 'm': UseBrush(hovered ? 9 : 4); break;
            default: break;
        }
        POINT pts[8];
        for (int k = 0; k < s.n && k < 8; ++k)
            pts[k] = {Trunc(s.p[2 * k] * sx), Trunc(s.p[2 * k + 1] * sy - ScrollPixels)};
        if (s.kind == 'G') {
            Polygon(ScreenDC, pts, s.n);
        } else if (s.kind == 'R') {
            Rectangle(ScreenDC, pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        } else if (s.kind == 'L') {
            DrawLine(s.p[0] * sx, s.p[1] * sy - ScrollPixels, s.p[2] * sx,
                     s.p[3] * sy - ScrollPixels);
            for (int k = 2; k < s.n; ++k) LineTo(ScreenDC, pts[k].x, pts[k].y);
        } else if (s.kind == 'D') {
            for (int k = 0; k < s.n; ++k)
                DrawCircle(s.p[2 * k] * sx, s.p[2 * k + 1] * sy - ScrollPixels, s.r * sy);
        }
    }
}

namespace {

const CardStroke Strokes1_1[] = {
    {'t', 'w', 'G', 0, 4, {85, 120, 245, 120, 175, 160, 25, 160}},
    {0, 0, 'L', 0, 3, {100, 150, 150, 50, 200, 130}},
    {'T', 0, 'L', 0, 2, {200, 130, 100, 150}},
    {0, 0, 'L', 0, 2, {135, 80, 188, 110}},
    {'t', 0, 'D', 2, 1, {150, 51}},
};
const CardStroke Strokes1_2[] = {
    {'t', 'w', 'G', 0, 4, {340, 120, 500, 120, 430, 160, 280, 160}},
    {0, 0, 'L', 0, 2, {363, 150, 413, 55}},
    {0, 0, 'L', 0, 2, {433, 140, 483, 45}},
    {0, 0, 'L', 0, 2, {348, 54, 335, 80}},
    {0, 0, 'L', 0, 3, {336, 69, 335, 80, 344, 71}},
    {'T', 0, 'L', 0, 2, {363, 150, 433, 140}},
    {0, 0, 'L', 0, 2, {400, 80, 459, 90}},
};
const CardStroke Strokes1_3[] = {
    {'t', 'w', 'G', 0, 6, {607, 163, 542, 163, 542, 37, 672, 37, 672, 100, 607, 100}},
    {0, 0, 'L', 0, 2, {542, 100, 607, 100}},
    {0, 0, 'L', 0, 2, {607, 100, 607, 37}},
    {0, 0, 'G', 0, 6, {759, 100, 709, 100, 689, 80, 689, 30, 739, 30, 759, 50}},
    {0, 0, 'L', 0, 3, {739, 30, 739, 80, 689, 80}},
    {'T', 0, 'L', 0, 2, {739, 80, 759, 100}},
    {0, 0, 'L', 0, 3, {607, 163, 607, 100, 672, 100}},
};
const CardStroke Strokes1_4[] = {
    {'t', 'w', 'G', 0, 6, {235, 345, 170, 345, 140, 315, 205, 315, 205, 275, 235, 305}},
    {0, 0, 'R', 0, 2, {30, 220, 95, 260}},
    {0, 0, 'R', 0, 2, {30, 270, 95, 345}},
    {0, 0, 'R', 0, 2, {130, 220, 215, 260}},
    {0, 0, 'R', 0, 2, {140, 275, 205, 315}},
    {'T', 0, 'L', 0, 2, {75, 250, 55, 230}},
    {0, 0, 'L', 0, 2, {75, 290, 55, 320}},
    {0, 0, 'L', 0, 2, {150, 250, 180, 230}},
    {0, 0, 'L', 0, 3, {235, 345, 205, 315, 205, 275}},
    {0, 0, 'L', 0, 2, {140, 315, 205, 315}},
    {0, 0, 'L', 0, 3, {30, 260, 95, 260, 95, 220}},
    {0, 0, 'L', 0, 3, {95, 345, 95, 270, 30, 270}},
    {0, 0, 'L', 0, 3, {215, 260, 130, 260, 130, 220}},
};
const CardStroke Strokes1_5[] = {
    {'T', 'w', 'L', 0, 2, {330, 220, 450, 260}},
    {0, 0, 'L', 0, 2, {330, 340, 450, 325}},
    {'t', 0, 'L', 0, 2, {330, 220, 330, 340}},
    {0, 0, 'L', 0, 2, {450, 325, 450, 260}},
    {0, 0, 'D', 3, 4, {330, 220, 330, 340, 450, 325, 450, 260}},
};
const CardStroke Strokes1_6[] = {
    {'T', 0, 'L', 0, 2, {570, 340, 710, 240}},
    {'t', 'm', 'D', 3, 2, {654, 280, 690, 300}},
    {0, 'w', 'D', 3, 2, {570, 340, 710, 240}},
};
const CardStroke Strokes1_7[] = {
    {'T', 'w', 'L', 0, 2, {30, 410, 109, 460}},
    {0, 0, 'L', 0, 2, {40, 520, 109, 508}},
    {0, 0, 'L', 0, 2, {190, 440, 190, 390}},
    {0, 0, 'L', 0, 2, {190, 470, 190, 530}},
    {'d', 0, 'L', 0, 2, {109, 508, 150, 500}},
    {0, 0, 'L', 0, 2, {109, 460, 140, 480}},
    {'t', 0, 'L', 0, 2, {18, 460, 247, 460}},
    {0, 0, 'L', 0, 2, {109, 508, 109, 460}},
    {0, 0, 'D', 2, 4, {109, 508, 109, 460, 190, 440, 190, 390}},
};
const CardStroke Strokes1_8[] = {
    {'t', 0, 'L', 0, 2, {278, 460, 507, 460}},
    {0, 0, 'L', 0, 2, {498, 525, 498, 395}},
    {0, 0, 'L', 0, 2, {343, 430, 343, 485}},
    {0, 0, 'L', 0, 2, {403, 430, 403, 520}},
    {0, 0, 'L', 0, 2, {443, 480, 443, 420}},
    {0, 0, 'L', 0, 2, {483, 480, 483, 440}},
    {0, 'm', 'D', 2, 1, {308, 498}},
    {'T', 0, 'L', 0, 2, {308, 405, 308, 440}},
    {0, 0, 'L', 0, 2, {343, 430, 403, 430}},
    {0, 0, 'L', 0, 2, {343, 485, 403, 520}},
    {0, 0, 'L', 0, 2, {443, 480, 483, 480}},
    {0, 0, 'L', 0, 2, {443, 420, 483, 440}},
};
const CardStroke Strokes1_9[] = {
    {'t', 0, 'L', 0, 2, {536, 460, 766, 460}},
    {0, 'm', 'D', 2, 2, {728, 440, 743, 420}},
    {'T', 0, 'L', 0, 2, {568, 452, 603, 397}},
    {0, 0, 'L', 0, 2, {583, 450, 618, 395}},
    {0, 0, 'L', 0, 2, {568, 480, 603, 495}},
    {0, 0, 'L', 0, 2, {583, 510, 618, 525}},
    {0, 0, 'L', 0, 2, {658, 450, 658, 405}},
    {0, 0, 'L', 0, 2, {683, 450, 683, 395}},
    {0, 0, 'L', 0, 2, {658, 475, 658, 525}},
    {0, 0, 'L', 0, 2, {683, 485, 683, 520}},
    {0, 0, 'L', 0, 2, {728, 475, 728, 525}},
    {0, 0, 'L', 0, 2, {743, 475, 743, 525}},
};

#define CARD(item, x, title, strokes) \
    {item, x, title, strokes, static_cast<int>(sizeof strokes / sizeof strokes[0])}

const CardSketch Cards1[9] = {
    CARD(1, 17, "1.1  Центральное проецирование", Strokes1_1),
    CARD(2, 275, "1.2  Параллельное проецирование", Strokes1_2),
    CARD(3, 534, "1.3  Эпюр Монжа", Strokes1_3),
    CARD(4, 17, "1.4  Эпюр  Монжа", Strokes1_4),
    CARD(5, 275, "1.5  Эпюр  Монжа", Strokes1_5),
    CARD(6, 532, "1.6  Точка и отрезок", Strokes1_6),
    CARD(7, 15, "1.7  Прямые на эпюре", Strokes1_7),
    CARD(8, 275, "1.8  Отрезки частного положения", Strokes1_8),
    CARD(9, 534, "1.9  Параллельные отрезки", Strokes1_9),
};

#undef CARD

}  // namespace

void Card1_1() { DrawCardSketch(Cards1[0]); }
void Card1_2() { DrawCardSketch(Cards1[1]); }
void Card1_3() { DrawCardSketch(Cards1[2]); }
void Card1_4() { DrawCardSketch(Cards1[3]); }
void Card1_5() { DrawCardSketch(Cards1[4]); }
void Card1_6() { DrawCardSketch(Cards1[5]); }
void Card1_7() { DrawCardSketch(Cards1[6]); }
void Card1_8() { DrawCardSketch(Cards1[7]); }
void Card1_9() { DrawCardSketch(Cards1[8]); }

// The cards of chapter 7, items 1-10, in the chapter grid.  Every card is a
// title and a sketch given as a table of strokes in design units of the
// unscrolled grid; the few pieces that are computed (the involute, the helix,
// the rolling circles, points given by an angle) are drawn after the table.
#include "chapters/ch07/ch07.h"

#include "browser/card_sketch.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The card's thin or thick pen.
void CardPen(int item, bool thick) {
    Select(thick ? (HoverItem == item ? ThickPen(Red) : ThickPen(Violet))
                 : (HoverItem == item ? ThinPen(Red) : ThinPen(Violet)));
}

const CardStroke Sketch1[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'L', 2, {39, 83, 176, 54}},
    {0, 'E', 0, {160, 130, 90, 70, 205, 69, 82, 165}},
    {0, 'L', 2, {35, 160, 160, 40}},
    {'u', 'E', 0, {160, 130, 105, 85, 65, 94, 55, 123}},
    {0, 'L', 2, {65, 94, 65, 106}},
    {0, 'L', 2, {65, 94, 55, 104}},
    {0, 'K', 2, {3, 137, 63, 71, 127}},
};

const CardStroke Sketch2[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'G', 3, {278, 100, 312, 30, 346, 100}},
    {0, 'G', 3, {358, 100, 392, 30, 426, 100}},
    {0, 'G', 3, {438, 100, 472, 30, 506, 100}},
    {'f', 'B', 0, {278, 106, 346, 174}},
    {0, 'L', 2, {287, 81, 320, 46}},
    {'f', 'B', 0, {287, 128, 320, 152}},
    {'f', 'B', 0, {358, 106, 426, 174}},
    {0, 'L', 2, {397, 40, 368, 100}},
    {0, 'E', 0, {347, 140, 50, 27, 368, 164, 368, 116}},
    {'f', 'B', 0, {438, 106, 506, 174}},
    {0, 'L', 2, {458, 100, 476, 38}},
    {0, 'E', 0, {376, 140, 100, 56, 458, 171, 458, 109}},
};

// clang-format off
const CardStroke Sketch3[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'B', 0, {555, 50, 745, 150}},
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {545, 100, 755, 100}},
    {0, 'L', 2, {650, 40, 650, 160}},
};
// clang-format on

// clang-format off
const CardStroke Sketch4[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'B', 0, {23, 250, 97, 310}},
    {0, 'B', 0, {97, 250, 171, 310}},
    {0, 'B', 0, {171, 250, 245, 310}},
    SelectStroke(ThinPen(LightGrey)),
    SelectStroke(ColorBrush(LightGrey)),
    {0, 'R', 0, {20, 280, 250, 330}},
    {'t', 'L', 2, {20, 280, 250, 280}},
};
// clang-format on

const CardStroke Sketch6[] = {
    {'T', 'C', 0, {650, 280, 60}},
    {0, 'L', 3, {680, 228, 680, 244, 629, 244}},
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {585, 280, 715, 280}},
    {0, 'L', 2, {650, 215, 650, 345}},
};

const CardStroke Sketch7[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'L', 5, {125, 378, 189, 378, 189, 462, 125, 462, 125, 378}},
    {0, 'E', 0, {157, 500, 31, 31, 126, 500, 126, 500}},
};

const CardStroke Sketch8[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'D', 0, {360, 465, 55}},
    {0, 'R', 0, {360, 410, 470, 520}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'a', 0, {360, 465, 55.1, -200, 200, 3}},
    {0, 'L', 2, {429, 410, 470, 465}},
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {360, 400, 360, 530}},
    {0, 'L', 2, {295, 465, 480, 465}},
    {'T', 'a', 0, {360, 465, 55, -200, 200, 0}},
    {0, 'L', 4, {360, 410, 470, 410, 470, 520, 360, 520}},
};

// The ovoid's inside: the two circles and the polygon; the chords follow by
// hand, then the outline.
const CardStroke Sketch9Fill[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'D', 0, {677, 465, 58}},
    {0, 'D', 0, {595, 465, 30}},
    {0, 'G', 4, {577, 441, 577, 489, 677, 523, 677, 407}},
};
const CardStroke Sketch9Outline[] = {
    {'T', 'E', 0, {677, 358, 165, 165, 577, 489, 677, 572}},
    {0, 'E', 0, {677, 572, 165, 165, 677, 358, 577, 441}},
    {0, 'a', 0, {595.5, 465, 30, 1.3, -1.3, 3}},
    {0, 'a', 0, {677, 465, 58, -200, 200, 3}},
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {550, 465, 745, 465}},
};

}  // namespace

void Card7_1() { DrawCard(1, 15, 12, "7.1  Кривые и свойства их проекций", 0, 0, nullptr, Sketch1); }
void Card7_2() { DrawCard(2, 275, 12, "7.2  Конические сечения", 0, 0, nullptr, Sketch2); }
void Card7_3() { DrawCard(3, 534, 12, "7.3  Построение  эллипса", 0, 0, nullptr, Sketch3); }
void Card7_4() { DrawCard(4, 15, 192, "7.4  Циклоида", 0, 0, nullptr, Sketch4); }

// The guiding circle with one rolling circle outside and one inside it.
void Card7_5() {
    if (!CardTitleFrame(5, 275, 192, "7.5  Эпициклоида, гипоциклоида", 0, 0, nullptr)) return;
    const double ax = CardX(400), ay = CardY(295), bx = CardX(330), by = CardY(255);
    const double txp = 0.35 * ax + 0.65 * bx, typ = 0.35 * ay + 0.65 * by;
    const double ra = std::hypot(txp - ax, typ - ay), rb = std::hypot(txp - bx, typ - by);
    const double x4 = 0.1 * ax + 0.9 * CardX(440), r4 = ra - (x4 - ax);
    Select(ColorBrush(White));
    CardPen(5, true);
    DrawCircle(ax, ay, ra);
    DrawCircle(bx, by, rb);
    DrawCircle(x4, ay, r4);
    Select(HoverItem == 5 ? ThinPen(Red) : ThinPen(DarkBlue));
    DrawLine(MovedBy({ax, ay}, -5, 0), MovedBy({ax, ay}, 5, 0));
    DrawLine(MovedBy({ax, ay}, 0, -5), MovedBy({ax, ay}, 0, 5));
    Dot(txp, typ, 2);
    Dot(ax + ra, ay, 2);
}

// The last stroke ends on the circle of radius 60 about (650, 280), 35
// degrees below the horizontal.
void Card7_6() {
    if (!DrawCard(6, 534, 192, "7.6  Кривая  на  сфере", 0, 0, nullptr, Sketch6)) return;
    const double px = CardX(650 - std::cos(Radians(35)) * 60), py = CardY(280 + std::sin(Radians(35)) * 60);
    CardPen(6, true);
    DrawLine(CardX(629), CardY(244), px, py);
    CardPen(6, false);
    Select(ColorBrush(White));
    const double corners[3][2] = {{680, 228}, {680, 244}, {629, 244}};
    for (const auto& p : corners) Dot(CardX(p[0]), CardY(p[1]), 2);
    Dot(px, py, 2);
}

// The helix of twelfths of a turn, clockwise on the screen, climbing 6 per
// point, with its generators and the marks in both views.
void Card7_7() {
    if (!DrawCard(7, 15, 372, "7.7  Винтовая", 40, 388, "линия", Sketch7)) return;
    CardPen(7, false);
    DrawLine(CardX(188), CardY(462), CardX(188), CardY(462));
    for (int j = 1; j <= 14; ++j) {
        const double x = CardX(157 + 31 * std::cos(Radians(30 * j)));
        PathTo({x, CardY(462 - 6.0 * j)});
    }
    for (int j = 1; j <= 5; ++j) {
        const double x = CardX(157 + 31 * std::cos(Radians(30 * j)));
        DrawLine(x, CardY(462), x, CardY(378));
    }
    Select(ColorBrush(White));
    for (int j = 1; j <= 14; ++j) {
        const double x = CardX(157 + 31 * std::cos(Radians(30 * j)));
        Dot(x, CardY(500 + 31 * std::sin(Radians(30 * j))), 2);
        Dot(x, CardY(462 - 6.0 * j), 2);
    }
}

// The curve's piece from (429, 410) to the circle 60 degrees below the
// horizontal, and the three marks.
void Card7_8() {
    if (!DrawCard(8, 275, 372, "7.8  Кривая  на  торе", 0, 0, nullptr, Sketch8)) return;
    const double px = CardX(360 - std::cos(Radians(60)) * 54.8), py = CardY(465 + std::sin(Radians(60)) * 54.8);
    CardPen(8, true);
    DrawLine(CardX(429), CardY(410), px, py);
    CardPen(8, false);
    Select(ColorBrush(White));
    Dot(CardX(429), CardY(410), 2);
    Dot(CardX(470), CardY(465), 2);
    Dot(px, py, 2);
}

void Card7_9() {
    if (!CardTitleFrame(9, 534, 372, "7.9  Овалы  и  овоиды", 0, 0, nullptr)) return;
    DrawCardStrokes(9, Sketch9Fill, sizeof Sketch9Fill / sizeof Sketch9Fill[0]);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawCardChord({512, 193}, {842, 523}, {577, 489}, {677, 572});
    DrawCardChord({512, 407}, {842, 737}, {677, 358}, {577, 441});
    DrawCardStrokes(9, Sketch9Outline, sizeof Sketch9Outline / sizeof Sketch9Outline[0]);
}

void Card7_10() {
    if (!CardTitleFrame(10, 15, 552, "7.10  Эволюта,  эвольвента", 0, 0, nullptr)) return;
    constexpr Pt centre = {148, 619};
    constexpr double radius = 15;
    const double cx = CardX(centre.x), cy = CardY(centre.y), r = CardLength(radius);
    std::vector<POINT> involute;
    for (const Pt& p : InvoluteCardPoints(centre, radius)) involute.push_back(CardPixel(p));
    Select(ColorBrush(White));
    CardPen(10, true);
    DrawPointPath(involute);
    DrawCircle(cx, cy, r);
    CardPen(10, false);
    Dot(involute[0].x, involute[0].y, 2);
}

// The cards of chapter 6 in the chapter grid.  Every card is a title of one
// or two lines and a sketch given as a table of strokes in design units of
// the unscrolled grid, drawn by the browser's one card routine.
#include "chapters/ch06/ch06.h"

#include "browser/card_sketch.h"

namespace {

// Selects the violet brush, or the red one on the hovered card.
constexpr CardStroke VioletBrush = {0, 'S', 0, {86, 80}};

// A sphere pierced by a line, with points on it.
const CardStroke Sketch1[] = {
    {'T', 'B', 0, {59, 74, 181, 146}},
    {0, 'L', 2, {120, 48, 120, 110}},
    {0, 'L', 2, {120, 146, 120, 168}},
    {'d', 'L', 2, {120, 110, 120, 146}},
    {'u', 'K', 4, {3, 177, 122, 150, 79, 74, 133, 120, 110}},
};

// A line and a point with two distance strokes.
const CardStroke Sketch2[] = {
    {'T', 'L', 2, {320, 50, 430, 150}},
    {'u', 'L', 2, {406, 128, 410, 60}},
    {0, 'L', 2, {353, 80, 410, 60}},
    {0, 'K', 2, {3, 406, 128, 353, 80}},
    VioletBrush,
    {0, 'K', 1, {2, 410, 60}},
};

// A sphere through four points, and its centre.
const CardStroke Sketch3[] = {
    {'T', 'C', 0, {646, 100, 50}},
    {'u', 'M', 4, {616, 120, 626, 130, 661, 80, 681, 75}},
    VioletBrush,
    {0, 'M', 1, {646, 100}},
};

}  // namespace

void Card6_1() { DrawCard(1, 15, 12, "6.1  Геометрические  места", 0, 0, nullptr, Sketch1); }
void Card6_2() { DrawCard(2, 275, 12, "6.2  Дистантные  точки  прямой", 0, 0, nullptr, Sketch2); }
void Card6_3() {
    DrawCard(3, 534, 12, "6.3  Точка,  равно  удалённая  от", 669, 27, "четырёх  точек", Sketch3);
}

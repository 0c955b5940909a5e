// The cards of the two games of chapter 10, 10.22 and 10.23, in the chapter
// grid: a title and a sketch given as a table of strokes, drawn by the
// grid's one card routine.  Both are red when hovered and blue otherwise.
#include "chapters/ch10/ch10_part3.h"

#include "browser/card_sketch.h"

namespace {

// Red pens and brush when hovered, blue ones otherwise.
constexpr CardPens RedBlue = {ThinPen(Red),       ThinPen(DarkBlue), ThickPen(Red),
                              ThickPen(DarkBlue), ColorBrush(Red),   ColorBrush(DarkBlue)};

// 10.22: a cube of edge 100 in an oblique view (the receding edges at
// +100/3, -100/3), each visible face divided into 2 x 2 stickers.
const CardStroke Sketch22[] = {
    {'T', 'G', 6, {65, 1330, 65, 1430, 165, 1430, 198.33, 1396.67, 198.33, 1296.67, 98.33, 1296.67}},
    {0, 'L', 3, {65, 1330, 165, 1330, 165, 1430}},
    {0, 'L', 2, {165, 1330, 198.33, 1296.67}},
    {0, 'L', 3, {65, 1380, 165, 1380, 198.33, 1346.67}},
    {0, 'L', 3, {81.67, 1313.33, 181.67, 1313.33, 181.67, 1413.33}},
    {0, 'L', 3, {115, 1430, 115, 1330, 148.33, 1296.67}},
};

// 10.23: the white field with the hunter and the prey.
const CardStroke Sketch23[] = {
    {'u', 'R', 0, {285, 1292, 500, 1432}},
    {'b', 'R', 0, {300, 1322, 315, 1337}},
    {0, 'R', 0, {410, 1372, 415, 1377}},
};

}  // namespace

void Card10_22() { DrawCard(22, 0, 0, 15, 1272, "10.22  Кубик-головоломка", 0, 0, nullptr, RedBlue, Sketch22); }

void Card10_23() { DrawCard(23, 0, 0, 275, 1272, "10.23  Поймай меня", 0, 0, nullptr, RedBlue, Sketch23); }

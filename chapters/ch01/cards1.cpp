// The cards of illustrations 1.1 to 1.9 in the chapter grid, each a title
// and a table of strokes drawn by the browser's card routine.
#include "browser/browser.h"
#include "browser/card_sketch.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"

namespace {

// Holds nine sketches as constant stroke tables and, at the end, one function per card that hands
// its table to DrawCard with an item number, a place and a caption. An entry's third field counts
// points and its braces hold two numbers for each, so a 'Q' entry with 4 carries eight; 'K'
// entries have one more number in front. SelectStroke entries sit among the figures, so a table's
// order matters. Coordinates belong to the whole grid, not to one card: Sketch2 starts at x 280
// because its card stands at 275.
const CardStroke Sketch1[] = {
    SelectStroke(ColorBrush(White)),
    {'t', 'Q', 4, {85, 120, 245, 120, 175, 160, 25, 160}},
    {0, 'L', 3, {100, 150, 150, 50, 200, 130}},
    {'T', 'L', 2, {200, 130, 100, 150}},
    {0, 'L', 2, {135, 80, 188, 110}},
    {'t', 'M', 1, {150, 51}},
};
// clang-format off
const CardStroke Sketch2[] = {
    SelectStroke(ColorBrush(White)),
    {'t', 'Q', 4, {340, 120, 500, 120, 430, 160, 280, 160}},
    {0, 'L', 2, {363, 150, 413, 55}},
    {0, 'L', 2, {433, 140, 483, 45}},
    {0, 'L', 2, {348, 54, 335, 80}},
    {0, 'L', 3, {336, 69, 335, 80, 344, 71}},
    {'T', 'L', 2, {363, 150, 433, 140}},
    {0, 'L', 2, {400, 80, 459, 90}},
};
// clang-format on
const CardStroke Sketch3[] = {
    SelectStroke(ColorBrush(White)),
    {'t', 'Q', 6, {607, 163, 542, 163, 542, 37, 672, 37, 672, 100, 607, 100}},
    {0, 'L', 2, {542, 100, 607, 100}},
    {0, 'L', 2, {607, 100, 607, 37}},
    {0, 'Q', 6, {759, 100, 709, 100, 689, 80, 689, 30, 739, 30, 759, 50}},
    {0, 'L', 3, {739, 30, 739, 80, 689, 80}},
    {'T', 'L', 2, {739, 80, 759, 100}},
    {0, 'L', 3, {607, 163, 607, 100, 672, 100}},
};
// The last three runs retrace sides of rectangles entered earlier: (30, 260), (95, 260), (95, 220)
// are the bottom and right sides of the rectangle from (30, 220) to (95, 260). Moving a rectangle
// means moving its run too. The box's slanted edges all step by (30, 30), as from (205, 315) to
// (235, 345).
const CardStroke Sketch4[] = {
    SelectStroke(ColorBrush(White)),
    {'t', 'Q', 6, {235, 345, 170, 345, 140, 315, 205, 315, 205, 275, 235, 305}},
    {0, 'R', 2, {30, 220, 95, 260}},
    {0, 'R', 2, {30, 270, 95, 345}},
    {0, 'R', 2, {130, 220, 215, 260}},
    {0, 'R', 2, {140, 275, 205, 315}},
    {'T', 'L', 2, {75, 250, 55, 230}},
    {0, 'L', 2, {75, 290, 55, 320}},
    {0, 'L', 2, {150, 250, 180, 230}},
    {0, 'L', 3, {235, 345, 205, 315, 205, 275}},
    {0, 'L', 2, {140, 315, 205, 315}},
    {0, 'L', 3, {30, 260, 95, 260, 95, 220}},
    {0, 'L', 3, {95, 345, 95, 270, 30, 270}},
    {0, 'L', 3, {215, 260, 130, 260, 130, 220}},
};
// clang-format off
const CardStroke Sketch5[] = {
    SelectStroke(ColorBrush(White)),
    {'T', 'L', 2, {330, 220, 450, 260}},
    {0, 'L', 2, {330, 340, 450, 325}},
    {'t', 'L', 2, {330, 220, 330, 340}},
    {0, 'L', 2, {450, 325, 450, 260}},
    {0, 'K', 4, {3, 330, 220, 330, 340, 450, 325, 450, 260}},
};
// clang-format on
// clang-format off
const CardStroke Sketch6[] = {
    {'T', 'L', 2, {570, 340, 710, 240}},
    SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red)),
    {'t', 'K', 2, {3, 654, 280, 690, 300}},
    SelectStroke(ColorBrush(White)),
    {0, 'K', 2, {3, 570, 340, 710, 240}},
};
// clang-format on
// clang-format off
const CardStroke Sketch7[] = {
    SelectStroke(ColorBrush(White)),
    {'T', 'L', 2, {30, 410, 109, 460}},
    {0, 'L', 2, {40, 520, 109, 508}},
    {0, 'L', 2, {190, 440, 190, 390}},
    {0, 'L', 2, {190, 470, 190, 530}},
    {'d', 'L', 2, {109, 508, 150, 500}},
    {0, 'L', 2, {109, 460, 140, 480}},
    {'t', 'L', 2, {18, 460, 247, 460}},
    {0, 'L', 2, {109, 508, 109, 460}},
    {0, 'M', 4, {109, 508, 109, 460, 190, 440, 190, 390}},
};
// clang-format on
// clang-format off
const CardStroke Sketch8[] = {
    {'t', 'L', 2, {278, 460, 507, 460}},
    {0, 'L', 2, {498, 525, 498, 395}},
    {0, 'L', 2, {343, 430, 343, 485}},
    {0, 'L', 2, {403, 430, 403, 520}},
    {0, 'L', 2, {443, 480, 443, 420}},
    {0, 'L', 2, {483, 480, 483, 440}},
    SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'M', 1, {308, 498}},
    {'T', 'L', 2, {308, 405, 308, 440}},
    {0, 'L', 2, {343, 430, 403, 430}},
    {0, 'L', 2, {343, 485, 403, 520}},
    {0, 'L', 2, {443, 480, 483, 480}},
    {0, 'L', 2, {443, 420, 483, 440}},
};
// clang-format on
// clang-format off
const CardStroke Sketch9[] = {
    {'t', 'L', 2, {536, 460, 766, 460}},
    SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'M', 2, {728, 440, 743, 420}},
    {'T', 'L', 2, {568, 452, 603, 397}},
    {0, 'L', 2, {583, 450, 618, 395}},
    {0, 'L', 2, {568, 480, 603, 495}},
    {0, 'L', 2, {583, 510, 618, 525}},
    {0, 'L', 2, {658, 450, 658, 405}},
    {0, 'L', 2, {683, 450, 683, 395}},
    {0, 'L', 2, {658, 475, 658, 525}},
    {0, 'L', 2, {683, 485, 683, 520}},
    {0, 'L', 2, {728, 475, 728, 525}},
    {0, 'L', 2, {743, 475, 743, 525}},
};
// clang-format on

}  // namespace

// The inner line's ends lie on the two rays from (150, 50): the left ray falls 100 over 50 units,
// so at y 80 it is at x 135. No count is passed and no table ends in a marker, so the length must
// travel with the array's type.
void Card1_1() { DrawCard(1, 17, 12, "1.1  Центральное проецирование", 0, 0, nullptr, Sketch1); }
// The two long rays share the step (50, -95), which keeps them parallel when one is moved.
void Card1_2() { DrawCard(2, 275, 12, "1.2  Параллельное проецирование", 0, 0, nullptr, Sketch2); }
void Card1_3() { DrawCard(3, 534, 12, "1.3  Эпюр Монжа", 0, 0, nullptr, Sketch3); }
void Card1_4() { DrawCard(4, 17, 192, "1.4  Эпюр  Монжа", 0, 0, nullptr, Sketch4); }
void Card1_5() { DrawCard(5, 275, 192, "1.5  Эпюр  Монжа", 0, 0, nullptr, Sketch5); }
// The point (654, 280) lies on the segment: 84 of its 140 units across give 60 of its 100 up. The
// point (690, 300) lies off it.
void Card1_6() { DrawCard(6, 532, 192, "1.6  Точка и отрезок", 0, 0, nullptr, Sketch6); }
void Card1_7() { DrawCard(7, 15, 372, "1.7  Прямые на эпюре", 0, 0, nullptr, Sketch7); }
// Segment ends appear twice, in a vertical line and in the segment itself, as (343, 430) does;
// change both together.
void Card1_8() { DrawCard(8, 275, 372, "1.8  Отрезки частного положения", 0, 0, nullptr, Sketch8); }
// Parallel pairs are kept so by equal steps: (35, -55) for both upper slanted segments, (35, 15)
// for both lower ones.
void Card1_9() { DrawCard(9, 534, 372, "1.9  Параллельные отрезки", 0, 0, nullptr, Sketch9); }

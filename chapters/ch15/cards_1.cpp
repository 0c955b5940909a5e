// The cards of illustrations 15.1 to 15.9 in the chapter grid: each a title
// and a sketch as a table of strokes, drawn by the browser's card routine.
// Lines in the card's thin and thick pens (red while hovered, violet
// otherwise), shapes filled white, dots in the brush of the lines' colour.
#include "chapters/ch15/ch15_1.h"

#include "browser/card_sketch.h"

namespace {

// ColorBrush 15 (violet), or 9 (red) on the hovered card.
constexpr CardStroke DotBrush = {0, 'S', 0, {86, 80}};

const CardStroke Sketch1[] = {
    {'w', 'G', 4, {55, 142, 158, 82, 210, 112, 107, 172}},
    {0, 'G', 4, {101, 115, 153, 145, 153, 60, 101, 30}},
    DotBrush,
    {'t', 'L', 5, {55, 142, 158, 82, 210, 112, 107, 172, 55, 142}},
    {0, 'L', 4, {153, 145, 153, 60, 101, 30, 101, 115}},
    {0, 'L', 2, {107, 142, 107, 70}},
    {0, 'L', 2, {107, 70, 127, 58}},
    {0, 'M', 3, {107, 142, 107, 70, 127, 58}},
    {'T', 'L', 2, {101, 115, 153, 145}},
    {0, 'L', 2, {101, 43, 153, 73}},
};

const CardStroke Sketch2[] = {
    {'w', 'G', 4, {320, 143, 434, 77, 488, 108, 373, 173}},
    {0, 'G', 4, {360, 120, 413, 151, 413, 63, 360, 32}},
    {0, 'G', 3, {350, 99, 452, 32, 433, 94}},
    {'T', 'L', 2, {360, 120, 413, 151}},
    {0, 'L', 2, {452, 32, 433, 94}},
    {0, 'L', 2, {452, 94, 433, 124}},
    {0, 'L', 2, {380, 79, 388, 97}},
    DotBrush,
    {'t', 'L', 5, {320, 143, 434, 77, 488, 108, 373, 173, 320, 143}},
    {0, 'L', 4, {360, 120, 360, 32, 413, 63, 413, 151}},
    {0, 'L', 2, {350, 147, 350, 99}},
    {0, 'L', 2, {350, 99, 452, 32}},
    {0, 'L', 2, {350, 99, 433, 94}},
    {0, 'L', 2, {350, 147, 452, 94}},
    {0, 'L', 2, {350, 147, 433, 124}},
    {0, 'L', 2, {452, 32, 452, 94}},
    {0, 'L', 2, {433, 94, 433, 124}},
    {0, 'L', 2, {380, 132, 380, 79}},
    {0, 'L', 2, {388, 136, 388, 97}},
    {0, 'K', 1, {1.5, 350, 147}},
    {0, 'M', 1, {350, 99}},
};

}  // namespace

void Card15_1() { DrawCard(1, 15, 12, "15.1  Первичные понятия", 0, 0, nullptr, Sketch1); }
void Card15_2() { DrawCard(2, 275, 12, "15.2  Перспектива прямой линии", 0, 0, nullptr, Sketch2); }

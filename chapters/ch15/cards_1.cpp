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

}  // namespace

void Card15_1() { DrawCard(1, 15, 12, "15.1  Первичные понятия", 0, 0, nullptr, Sketch1); }

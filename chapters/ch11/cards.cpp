// The cards of chapter 11 in the chapter grid: each a title and a sketch as
// a table of strokes, drawn by the browser's card routine.
#include "chapters/ch11/ch11.h"

#include "browser/card_sketch.h"

namespace {

constexpr CardStroke WhitePenAndBrush = {'w', 'S', 0, {85}};
// The hidden lines of a card: dashed blue, dashed red when hovered.
constexpr CardStroke HiddenPen = {0, 'S', 0, {220, 223}};

const CardStroke Sketch1[] = {
    WhitePenAndBrush,
    {0, 'R', 0, {32, 61, 108, 115}},
    {0, 'R', 0, {70, 40, 160, 94}},
    {0, 'B', 0, {32, 94, 108, 136}},
    {0, 'B', 0, {32, 40, 108, 82}},
    {0, 'Q', 3, {198, 54, 244, 135, 151, 135}},
    {0, 'B', 0, {149, 117, 247, 171}},
    {'T', 'A', 0, {70, 115, 38, 21, 0, 0, 2}},
    {0, 'A', 0, {70, 61, 38, 21, 0, 0, 0}},
    {0, 'L', 2, {32, 61, 32, 115}},
    {0, 'L', 2, {108, 61, 108, 115}},
    {0, 'L', 4, {70, 40, 160, 40, 160, 94, 108, 94}},
    {0, 'A', 0, {198, 144, 49, 27, 0.1783, -0.1783, 0}},
    {0, 'L', 2, {198, 54, 244, 135}},
    {0, 'L', 2, {198, 54, 151, 135}},
    HiddenPen,
    {0, 'A', 0, {70, 115, 38, 21, 0, 0, 1}},
    {0, 'A', 0, {198, 144, 49, 27, -0.1783, 0.1783, 0}},
    {0, 'L', 2, {70, 94, 108, 94}},
};

const CardStroke Sketch2[] = {
    {'f', 'S', 0, {85}},
    {'T', 'G', 6, {355, 45, 335, 155, 365, 125, 395, 145, 435, 115, 465, 100}},
    {0, 'L', 2, {355, 45, 365, 125}},
    {0, 'L', 2, {355, 45, 395, 145}},
    {0, 'L', 2, {355, 45, 435, 115}},
};

const CardStroke Sketch3[] = {
    {'f', 'S', 0, {85}},
    {'T', 'G', 8, {585, 50, 615, 60, 665, 70, 715, 50, 715, 150, 665, 165, 615, 140, 585, 150}},
    {0, 'L', 2, {615, 60, 615, 140}},
    {0, 'L', 2, {665, 70, 665, 165}},
    {0, 'L', 2, {585, 50, 585, 150}},
    {'t', 'L', 2, {575, 100, 725, 100}},
};

}  // namespace

void Card11_1() { DrawCard(1, 15, 12, "11.1  Свойства развёртки", 0, 0, nullptr, Sketch1); }
void Card11_2() { DrawCard(2, 275, 12, "11.2  Триангуляция", 0, 0, nullptr, Sketch2); }
void Card11_3() { DrawCard(3, 535, 12, "11.3  Нормальное  сечение", 0, 0, nullptr, Sketch3); }

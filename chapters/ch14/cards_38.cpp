// The cards of problems 14.38 to 14.58 in the chapter grid: each a title
// and a sketch of the given data as a table of strokes.
#include "chapters/ch14/ch14_38.h"

#include "browser/card_sketch.h"

namespace {

constexpr CardStroke WhiteBrush = {0, 'S', 0, {85}};

const CardStroke Sketch38[] = {
    WhiteBrush,
    {'T', 'L', 2, {390, 2329, 450, 2287}},
    {'t', 'L', 2, {360, 2215, 360, 2311}},
    {0, 'L', 2, {360, 2311, 416, 2311}},
    {0, 'M', 3, {360, 2215, 360, 2311, 416, 2311}},
};

const CardStroke Sketch39[] = {
    WhiteBrush,
    {'T', 'L', 2, {601, 2199, 681, 2215}},
    {'t', 'L', 2, {605, 2215, 605, 2291}},
    {0, 'L', 2, {645, 2327, 645, 2257}},
    {0, 'L', 2, {677, 2239, 677, 2319}},
    {0, 'M', 5, {605, 2215, 605, 2291, 645, 2327, 677, 2239, 677, 2319}},
};

}  // namespace

void Card14_38() {
    DrawCard(38, 275, 2172, "14.38  Найти  фронтальную", 380, 2189, "проекцию  прямой", Sketch38);
}

void Card14_39() { DrawCard(39, 534, 2172, "14.39  Равноудалённая  фронталь", 0, 0, nullptr, Sketch39); }

// The cards of illustrations 4.1 to 4.17 in the chapter grid: each a title
// and a sketch given as a table of strokes in the card's cell coordinates,
// drawn by DrawCh4Card.
#include "chapters/ch04/ch04.h"

namespace {

const Ch4Stroke Sketch1[] = {
    {'T', 'L', 3, {150, 31, 189, 49, 120, 95}},
    {'T', 'L', 2, {240, 25, 240, 175}},
    {'T', 'L', 2, {120, 95, 150, 31}},
    {'T', 'L', 2, {120, 117, 150, 160}},
    {'t', 'L', 2, {20, 100, 250, 100}},
    {'t', 'L', 2, {120, 117, 240, 117}},
    {'t', 'L', 2, {150, 160, 240, 160}},
    {'t', 'L', 2, {233, 134, 247, 142}},
    {'t', 'L', 2, {163, 44, 177, 36}},
    {'t', 'L', 3, {147, 36, 153, 39, 156, 34}},
    {'t', 'M', 4, {150, 31, 120, 95, 150, 160, 120, 117}},
};

}  // namespace

void Card4_1() {
    DrawCh4Card(1, 15, 12, "4.1  Способ  прямоугольного", 42, 28, "треугольника", Sketch1);
}

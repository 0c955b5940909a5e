// The cards of problems 14.97 to 14.114 in the chapter grid: each a title
// and a sketch as a table of strokes, drawn by the browser's card routine.
#include "chapters/ch14/ch14_97.h"

#include "browser/card_sketch.h"

namespace {

// The dash-dot centre lines of a card: red when hovered, bright blue
// otherwise.
constexpr CardStroke CentrePen = {0, 'S', 0, {226, 225}};

const CardStroke Sketch97[] = {
    {'T', 'C', 0, {174, 5835, 26}},
    {0, 'C', 0, {174, 5898, 26}},
    {0, 'L', 3, {110, 5794, 70, 5835, 164, 5835}},
    {0, 'L', 3, {110, 5880, 70, 5880, 164, 5930}},
    CentrePen,
    {0, 'L', 2, {174, 5804, 174, 5866}},
    {0, 'L', 2, {174, 5867, 174, 5929}},
    {0, 'L', 2, {143, 5835, 205, 5835}},
    {0, 'L', 2, {143, 5898, 205, 5898}},
    {'t', 'L', 2, {110, 5794, 110, 5880}},
    {0, 'L', 2, {164, 5835, 164, 5930}},
    {0, 'L', 2, {70, 5835, 70, 5880}},
    {'u', 'M', 4, {110, 5794, 110, 5880, 164, 5835, 164, 5930}},
};

const CardStroke Sketch98[] = {
    {'T', 'L', 3, {397, 5793, 360, 5843, 433, 5862}},
    {0, 'L', 3, {397, 5885, 360, 5927, 433, 5927}},
    {'t', 'L', 2, {397, 5793, 397, 5885}},
    {0, 'L', 2, {433, 5862, 433, 5927}},
    {0, 'L', 2, {360, 5843, 360, 5927}},
    {0, 'L', 2, {389, 5927, 389, 5912}},
    {'u', 'K', 1, {3, 389, 5927}},
};

}  // namespace

void Card14_97() { DrawCard(97, 15, 5772, "14.97  Касательная плоскость", 0, 0, nullptr, Sketch97); }
void Card14_98() { DrawCard(98, 275, 5772, "14.98  Касательная сфера", 0, 0, nullptr, Sketch98); }

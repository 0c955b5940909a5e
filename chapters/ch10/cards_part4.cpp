// The card of item 24 of chapter 10, the exercise: a small answer sheet of
// five numbered rows, drawn by the grid's one card routine.
#include "chapters/ch10/ch10_part4.h"

#include "browser/card_sketch.h"

namespace {

// clang-format off
const CardStroke Sheet24[] = {
    {'T', 'L', 2, {570, 1320, 720, 1320}},
    {0, 'L', 2, {570, 1340, 720, 1340}},
    {0, 'L', 2, {570, 1360, 720, 1360}},
    {0, 'L', 2, {570, 1380, 720, 1380}},
    {0, 'L', 2, {570, 1400, 720, 1400}},
    {0, 'L', 2, {570, 1320, 570, 1420}},
    {0, 'L', 2, {590, 1320, 590, 1420}},
};
// clang-format on

}  // namespace

void Card10_24() {
    if (!DrawCard(24, 534, 1272, "10.24  Вопросы и упражнения", 0, 0, nullptr, Sheet24)) return;
    const char* const digits[] = {"1", "2", "3", "4", "5"};
    for (int k = 0; k < 5; ++k) CardTextAt(577, 1323 + 20 * k, digits[k]);
}

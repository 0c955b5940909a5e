// The card of item 14 of chapter 16: a half-column with its abacus and
// their shadows, as a table of strokes drawn by the browser's card routine.
#include "chapters/ch16/ch16_14.h"

#include "browser/card_sketch.h"

namespace {

// Red pens on the light red brush when the card is hovered, violet ones on
// the light blue brush otherwise.
constexpr CardPens ShadowCard = {ThinPen(Red),     ThinPen(Violet), ThickPen(Red),
                                 ThickPen(Violet), PinkBrush,       PeriwinkleBrush};

// clang-format off
const CardStroke Sketch14[] = {
    // The abacus and the column, white.
    SelectStroke('w', ColorBrush(White)),
    {0, 'R', 0, {321.5, 778.5, 438.5, 756}},
    {0, 'R', 0, {335, 886.5, 425, 778.5}},
    // The shadow cast on the wall and the one under the left overhang.
    SelectStroke('t', PeriwinkleBrush, PinkBrush),
    {0, 'Q', 8, {425, 886.5, 425, 778.5, 438.5, 778.5, 438.5, 756, 497.9, 815.4, 497.9, 837.9, 442.7, 837.9,
                 442.7, 886.5}},
    {0, 'Q', 3, {321.5, 778.5, 335, 792, 335, 778.5}},
    // The shadow on the column, its lit part under the arc taken back white.
    SelectStroke(CornflowerBrush, RoseBrush),
    {0, 'Q', 7, {425, 886.5, 425, 778.5, 335, 778.5, 335, 792, 348.6, 805.6, 411.4, 806.5, 411.4, 886.5}},
    SelectStroke('w', ColorBrush(White)),
    {0, 'p', 0, {335, 792.9, 425, 882.9, 411.4, 806.5, 348.6, 805.6}},
    // The column's contours and the abacus.
    {'T', 'L', 2, {335, 886.5, 335, 778.5}},
    {0, 'L', 2, {425, 886.5, 425, 778.5}},
    {0, 'L', 5, {321.5, 778.5, 438.5, 778.5, 438.5, 756, 321.5, 756, 321.5, 778.5}},
    // The axis.
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {380, 886.5 + 5, 380, 756 - 7}},
};
// clang-format on

}  // namespace

void Card16_14() {
    CardSpec card{14, 272,     732,      "16.14 Тени в строительной практике", 0,
                  0,  nullptr, Sketch14, sizeof Sketch14 / sizeof Sketch14[0]};
    card.pens = ShadowCard;
    DrawCard(card);
}

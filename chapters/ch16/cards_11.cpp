// The cards of items 11 to 13 of chapter 16 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.
#include "chapters/ch16/ch16_11.h"

#include "browser/card_sketch.h"

namespace {

// Red pens on the light red brush when the card is hovered, violet ones on
// the light blue brush otherwise.
constexpr CardPens ShadowCard = {190, 196, 210, 216, 52, 53};
// The deep fill of own shadows and the dash-dot pen of centre lines, each
// in its hovered or plain form.
constexpr CardStroke DeepBrush = {0, 'S', 0, {56, 55}};
constexpr CardStroke DashDotPen = {0, 'S', 0, {226, 225}};

// The final plan of 16.11 at 0.6: the cone's base with its own shadow,
// the pyramid and the cone's shadow across both.
const CardStroke Sketch11[] = {
    {0, 'S', 0, {189}},
    {0, 'S', 0, {85}},
    {0, 'B', 0, {314, 620.4, 406.4, 712.8}},
    {0, 'Q', 3, {341.7, 575.1, 436.4, 661.1, 471.1, 575.1}},
    {'t', 'S', 0, {53, 52}},
    {0, 'Q', 9,
     {337.2, 626.5, 400.3, 689.6, 423.1, 649, 412.1, 639.1, 409.2, 622.6, 415.1, 611.7, 399.8, 616, 381, 610.8,
      374.7, 605}},
    DeepBrush,
    {0, 'p', 0, {314, 620.4, 406.4, 712.8, 400.3, 689.6, 337.2, 626.5}},
    {0, 'L', 2, {341.7, 575.1, 436.4, 661.1}},
    {0, 'L', 2, {341.7, 575.1, 471.1, 575.1}},
    {0, 'L', 2, {341.7, 575.1, 427.4, 635.4}},
    {0, 'L', 2, {341.7, 575.1, 445.4, 594}},
    {0, 'r', 0, {314, 620.4, 406.4, 712.8, 314, 620.4, 314, 620.4}},
    {0, 'Q', 6, {471.1, 575.1, 479, 610.8, 462.8, 648, 436.4, 661.1, 427.4, 635.4, 445.4, 594}},
    DashDotPen,
    {0, 'L', 2, {314, 666.6, 406.4, 666.6}},
    {0, 'L', 2, {360.2, 620.4, 360.2, 712.8}},
};

}  // namespace

void Card16_11() { DrawCard(11, 0, 0, 275, 552, "16.11  Тень конуса на пирамиде", 0, 0, nullptr, ShadowCard, Sketch11); }

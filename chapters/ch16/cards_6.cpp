// The cards of items 6 to 10 of chapter 16 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.
#include "chapters/ch16/ch16_6.h"

#include "browser/card_sketch.h"

namespace {

// Red pens on the light red brush when the card is hovered, violet ones on
// the light blue brush otherwise.
constexpr CardPens ShadowCard = {190, 196, 210, 216, 52, 53};
// The deep fill of own shadows, the dashed pen of hidden lines, the
// dash-dot pen of centre lines and the 3-pixel pen of a segment's shadow,
// each in its hovered or plain form.
constexpr CardStroke DeepBrush = {0, 'S', 0, {56, 55}};
constexpr CardStroke DashedPen = {0, 'S', 0, {220, 223}};
constexpr CardStroke DashDotPen = {0, 'S', 0, {226, 225}};
constexpr CardStroke WidePen = {0, 'S', 0, {165, 163}};
constexpr CardStroke WhitePen = {0, 'S', 0, {195}};
constexpr CardStroke White = {0, 'S', 0, {85}};

// A pyramid in two views with its cast and own shadows.
const CardStroke Sketch6[] = {
    {'t', 'Q', 5, {603.6, 315.5, 652.4, 284, 670.3, 251.5, 687.3, 284, 663.4, 334.4}},
    {'T', 'G', 3, {603.6, 315.5, 619.4, 353.3, 663.4, 334.4}},
    {0, 'G', 3, {603.6, 284, 630.3, 211.6, 663.4, 284}},
    {0, 'L', 2, {630.3, 211.6, 619.4, 284}},
    DeepBrush,
    {0, 'Q', 3, {603.6, 315.5, 638.2, 302.9, 663.4, 334.4}},
    {0, 'L', 2, {619.4, 353.3, 638.2, 302.9}},
    DashedPen,
    {0, 'L', 2, {630.3, 211.6, 638.2, 284}},
    {'t', 'L', 2, {540, 284, 760, 284}},
};

}  // namespace

void Card16_6() { DrawCard(6, 0, 0, 534, 192, "16.6  Тень пирамиды, призмы", 0, 0, nullptr, ShadowCard, Sketch6); }

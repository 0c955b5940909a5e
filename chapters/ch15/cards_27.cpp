// The cards of items 27 and 28 of chapter 15 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.
#include "chapters/ch15/ch15_27.h"

#include "browser/card_sketch.h"

namespace {

constexpr CardStroke WhiteBrush = SelectStroke(ColorBrush(White));
// Red when the card is hovered, blue otherwise.
constexpr CardStroke AccentBrush = SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red));
// The card's light grey face (ColorBrush(LightGrey)), which the frame left selected.
constexpr CardStroke FaceBrush = SelectStroke(ColorBrush(LightGrey));

// Two quadrilaterals under the horizon, the first joined to two points of
// it.
const CardStroke Sketch27[] = {
    {'t', 0, 0, {}},
    AccentBrush,
    {0, 'K', 2, {2.2, 552.2, 1480, 709, 1480}},
    {0, 'L', 2, {586.5, 1529, 552.2, 1480}},
    {0, 'L', 2, {614.3, 1517.9, 552.2, 1480}},
    {0, 'L', 2, {614.3, 1517.9, 709, 1480}},
    {0, 'L', 2, {640.3, 1533.9, 709, 1480}},
    WhiteBrush,
    {'T', 'L', 2, {537, 1480, 724, 1480}},
    {0, 'G', 4, {586.5, 1529, 614.3, 1517.9, 640.3, 1533.9, 607.8, 1559.5}},
    {0, 'G', 4, {673, 1556, 759, 1556, 744, 1605, 659, 1605}},
};

// An outlined wall with its two openings, the horizon, the base line and a
// point of the horizon: the large polygon white, the openings in the
// card's face colour.
const CardStroke Sketch28[] = {
    {'T', 'G', 6, {82.9, 1761, 82.9, 1662, 96.3, 1651, 168.7, 1663.3, 168.7, 1758.5, 96.3, 1778.9}},
    {0, 'L', 2, {96.3, 1651, 96.3, 1778.9}},
    FaceBrush,
    {0, 'Q', 4, {116.5, 1745.2, 107.4, 1746.8, 107.4, 1722.9, 116.5, 1722.1}},
    {0, 'L', 2, {116.5, 1745.2, 136.2, 1756.7}},
    {0, 'Q', 3, {116.5, 1710, 109, 1710.3, 112.8, 1699.5}},
    {0, 'L', 2, {136.2, 1713, 116.5, 1710}},
    {0, 'L', 5, {107.4, 1746.8, 107.4, 1763.6, 136.2, 1756.7, 136.2, 1719.8, 116.5, 1722.1}},
    {0, 'L', 4, {107.4, 1715.3, 136.2, 1713, 122.6, 1671.5, 107.4, 1715.3}},
    {'t', 'L', 2, {20, 1697.5, 82.9, 1697.5}},
    {0, 'L', 2, {245, 1697.5, 168.7, 1697.5}},
    {0, 'L', 2, {20, 1791.3, 245, 1791.3}},
    {0, 'L', 2, {82.9, 1761, 35.3, 1697.5}},
    {0, 'L', 2, {168.7, 1758.5, 219.4, 1744.3}},
    WhiteBrush,
    {0, 'M', 1, {35.3, 1697.5}},
};

}  // namespace

void Card15_27() { DrawCard(27, 534, 1452, "15.27  Реконструкция перспективы", 0, 0, nullptr, Sketch27); }

void Card15_28() { DrawCard(28, 15, 1632, "15.28  Реконструкция перспективы", 0, 0, nullptr, Sketch28); }

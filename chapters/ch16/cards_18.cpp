// The cards of items 18 and 19 of chapter 16 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.
#include "chapters/ch16/ch16_18.h"

#include "browser/card_sketch.h"

namespace {

// The shadow marks and the sources: red when the card is hovered, dark
// blue otherwise; the lit points white.
constexpr CardStroke MarkBrush = {0, 'S', 0, {75, 80}};
constexpr CardStroke WhiteBrush = {0, 'S', 0, {85}};
// The 3-pixel pen of a segment's shadow.
constexpr CardStroke WidePen = {0, 'S', 0, {165, 163}};

// The three scenes of the first screen: the sun in front of the viewer,
// behind him, and rays parallel to the picture plane with their angle.
const CardStroke Sketch18[] = {
    {'t', 'L', 2, {532, 974.4, 768, 974.4}},
    {0, 'L', 2, {532, 1065, 768, 1065}},
    {0, 'L', 2, {603.7, 940, 536.7, 1024.6}},
    {0, 'L', 2, {603.7, 974.4, 536.7, 1024.6}},
    {0, 'L', 2, {603.7, 940, 603.7, 974.4}},
    {0, 'L', 2, {567.3, 987, 567.3, 1002.8}},
    {0, 'L', 2, {683.6, 1020, 624.7, 959.2}},
    {0, 'L', 2, {683.6, 974.4, 624.7, 1023.8}},
    {0, 'L', 2, {683.6, 1020, 683.6, 974.4}},
    {0, 'L', 2, {624.7, 959.2, 624.7, 1023.8}},
    {0, 'L', 2, {694.6, 935.6, 763.8, 1004.8}},
    {0, 'L', 2, {694.6, 1004.8, 763.8, 1004.8}},
    {0, 'L', 2, {710.6, 951.6, 710.6, 1004.8}},
    {0, 'r', 0, {763.8 - 11.4, 1004.8 - 11.4, 763.8 + 11.4, 1004.8 + 11.4, 755.7, 996.7, 763.8 - 11.4, 1004.8}},
    MarkBrush,
    {0, 'K', 3, {2, 536.7, 1024.6, 660.1, 995.8, 763.8, 1004.8}},
    WhiteBrush,
    {0, 'K', 4, {3, 603.7, 940, 603.7, 974.4, 683.6, 1020, 683.6, 974.4}},
    {0, 'K', 6, {2, 568.3, 987, 568.3, 1002.8, 624.7, 959.2, 624.7, 1023.8, 710.6, 951.6, 710.6, 1004.8}},
};

// Three segments from one point and their shadows, the sun behind the
// viewer.
const CardStroke Sketch19[] = {
    {'T', 'L', 2, {118, 1111.9, 118, 1223.4}},
    {0, 'L', 2, {118, 1111.9, 159.1, 1241.3}},
    {0, 'L', 2, {118, 1111.9, 73.3, 1138.6}},
    WidePen,
    {0, 'L', 3, {118, 1223.4, 178.3, 1186.2, 159.1, 1241.3}},
    {0, 'L', 2, {178.3, 1186.2, 124.4, 1174.4}},
    {'t', 'L', 2, {20, 1156.5, 250, 1156.5}},
    {0, 'L', 2, {20, 1156.5 + 95, 250, 1156.5 + 95}},
    {0, 'L', 2, {73.3, 1138.6, 43.6, 1156.5}},
    {0, 'L', 2, {226.5, 1245.8, 226.5, 1156.5}},
    {0, 'L', 2, {226.5, 1245.8, 73.3, 1138.6}},
    {0, 'L', 2, {43.6, 1156.5, 124.4, 1174.4}},
    {0, 'L', 2, {226.5, 1156.5, 178.3, 1186.2}},
    {0, 'L', 2, {226.5, 1245.8, 118, 1111.9}},
    MarkBrush,
    {0, 'K', 2, {2, 226.5, 1156.5, 226.5, 1245.8}},
    WhiteBrush,
    {0, 'K', 7, {2, 43.6, 1156.5, 73.3, 1138.6, 159.1, 1241.3, 118, 1111.9, 118, 1223.4, 178.3, 1186.2, 124.4, 1174.4}},
};

}  // namespace

void Card16_18() {
    DrawCard(18, 0, 0, 530, 912, "16.18 Источник света в перспективе", 0, 0, nullptr, RedViolet, Sketch18);
}
void Card16_19() { DrawCard(19, 0, 0, 15, 1092, "16.19  Тень отрезка и фигуры", 0, 0, nullptr, RedViolet, Sketch19); }

// The cards of items 18 to 30 of chapter 4 in the chapter grid.  Every card
// is a title of one or two lines and a sketch given as a table of strokes in
// design units, drawn by one routine; a card's pens and brush turn red (or
// its own hovered colours) while it is the hovered card.
#include "chapters/ch04/ch04_part2.h"

#include "browser/card_sketch.h"

namespace {

// The third field counts the points and the braces hold that many x, y pairs, so 2 goes with four
// numbers. The last stroke repeats the three end points of the two lines above it; move an end in
// both places.
const CardStroke Sketch18[] = {
    {'T', 'L', 2, {47, 96, 215, 60}},
    {'t', 'L', 2, {47, 96, 47, 144}},
    {'f', 'M', 3, {47, 144, 47, 96, 215, 60}},
};

const CardStroke Sketch19[] = {
    {'t', 'L', 2, {31, 97, 236, 97}},
    {0, 'M', 1, {106, 68}},
    {'T', 'L', 2, {79, 48, 189, 48}},
    {0, 'L', 2, {79, 171, 189, 109}},
};

// These points are grid positions, not cell ones: less the cell's corner 258, 1080, the first
// point 294, 1177 is 36, 97 in the cell.
const CardStroke Sketch20[] = {
    {'t', 'L', 2, {294, 1177, 489, 1177}},
    {0, 'M', 2, {385, 1118, 385, 1211}},
    {'T', 'L', 2, {326, 1162, 463, 1110}},
    {0, 'L', 2, {326, 1244, 463, 1244}},
};

// The four points of the last stroke are the outer ends of the two strokes before it, so they have
// to change together.
const CardStroke Sketch21[] = {
    {'T', 'Q', 3, {62, 102, 104, 51, 145, 84}},
    {0, 'Q', 3, {62, 132, 104, 107, 145, 156}},
    {0, 'Q', 3, {142, 62, 179, 89, 211, 44}},
    {0, 'L', 2, {142, 136, 211, 172}},
    {'t', 'M', 4, {142, 136, 211, 172, 142, 62, 211, 44}},
};

// Grid positions again; the cell's corner is 0, 1260, so y 1294 lies 34 units down the cell.
const CardStroke Sketch22[] = {
    {'t', 'L', 2, {20, 1373, 245, 1373}},
    {'T', 'L', 3, {79, 1431, 166, 1372, 166, 1294}},
    {0, 'L', 2, {60, 1384, 138, 1431}},
    {0, 'L', 2, {60, 1352, 138, 1304}},
};

}  // namespace

// The two numbers after the item are its cell's corner: item 18 is in column 17 % 3 = 2 and row 17
// / 3 = 5, which gives 516 and 900. Title and sketch then count from there.
void Card4_18() {
    DrawCard(18, 516, 900, 17, 12, "4.18 Достроить проекцию отрезка", 0, 0, nullptr, RedViolet, Sketch18);
}

void Card4_19() {
    DrawCard(19, 0, 1080, 14, 12, "4.19 Достроить проекцию точки", 0, 0, nullptr, RedVioletFilled, Sketch19);
}

// With 0, 0 as the corner, title and sketch must both be in grid positions: 275, 1092 is the
// cell's 258, 1080 plus 17, 12.
void Card4_20() { DrawCard(20, 0, 0, 275, 1092, "4.20  Прямая  под  углом", 0, 0, nullptr, RedVioletFilled, Sketch20); }

void Card4_21() {
    DrawCard(21, 516, 1080, 18, 12, "4.21  Достроить  проекцию", 144, 27, "треугольника", RedViolet, Sketch21);
}

void Card4_22() {
    DrawCard(22, 0, 0, 15, 1272, "4.22  Множество  равноудалённых", 200, 1287, "точек", RedViolet, Sketch22);
}

namespace {

// The 'D' stroke breaks the pairs rule: its count is 1, yet it takes three numbers.
const CardStroke Sketch23[] = {
    {'T', 'L', 3, {53, 99, 143, 78, 180, 171}},
    {0, 'L', 2, {34, 66, 232, 48}},
    {'t', 'D', 1, {153, 56, 3}},
};

}  // namespace

void Card4_23() {
    DrawCard(23, 258, 1260, 17, 12, "4.23  Точка на прямой,  равно-", 72, 27, "удалённая от сторон угла", RedViolet,
             Sketch23);
}

namespace {

// The 'D' stroke lies on the middle point of the line above, 633, 1366, and has to move with it.
const CardStroke Sketch24[] = {
    {'T', 'Q', 4, {581, 1317, 603, 1376, 693, 1428, 671, 1370}},
    {0, 'L', 3, {616, 1300, 633, 1366, 740, 1400}},
    {'t', 'D', 1, {633, 1366, 2}},
};

}  // namespace

void Card4_24() { DrawCard(24, 0, 0, 534, 1272, "4.24  Отражение  от  плоскости", 0, 0, nullptr, RedViolet, Sketch24); }

namespace {

// The last two strokes retrace two opposite sides of the four-cornered figure in the first.
const CardStroke Sketch25[] = {
    {'u', 'Q', 4, {173, 168, 161, 120, 71, 47, 83, 96}},
    {'b', 'M', 2, {47, 142, 155, 63}},
    {'T', 'L', 2, {71, 47, 161, 120}},
    {0, 'L', 2, {83, 96, 173, 168}},
};

}  // namespace

void Card4_25() {
    DrawCard(25, 0, 1440, 15, 12, "4.25  Симметрия  относительно", 170, 28, "плоскости", RedVioletFilled, Sketch25);
}

namespace {

// The four-cornered figure is that of Sketch25 moved 2 units right.
const CardStroke Sketch26[] = {
    {'u', 'Q', 4, {175, 168, 163, 120, 73, 47, 85, 96}},
    {'T', 'Q', 3, {157, 63, 175, 97, 215, 53}},
    {0, 'Q', 3, {49, 142, 100, 152, 66, 162}},
    {0, 'L', 2, {73, 47, 163, 120}},
    {0, 'L', 2, {85, 96, 175, 168}},
};

}  // namespace

void Card4_26() {
    DrawCard(26, 258, 1440, 16, 12, "4.26  Симметричная относительно", 122, 28, "плоскости  фигура", RedViolet,
             Sketch26);
}

namespace {

// The same figure as Sketch24, but counted from the cell's corner: 581 - 516 = 65 and 1317 - 1260
// = 57.
const CardStroke Sketch27[] = {
    {'T', 'Q', 4, {65, 57, 87, 116, 177, 168, 155, 110}},
    {0, 'L', 3, {100, 40, 117, 106, 224, 140}},
    {'t', 'D', 1, {117, 106, 2}},
};

}  // namespace

void Card4_27() { DrawCard(27, 516, 1440, 18, 12, "4.27  Задача  об  отражении", 0, 0, nullptr, RedViolet, Sketch27); }

namespace {

// The six points of the last stroke repeat corners of the lines above to within one unit.
const CardStroke Sketch28[] = {
    {'T', 'L', 3, {56, 1724, 136, 1780, 196, 1660}},
    {0, 'L', 4, {98, 1720, 106, 1759, 150, 1753, 108, 1676}},
    {'d', 'L', 3, {98, 1720, 67, 1765, 106, 1759}},
    {0, 'L', 3, {108, 1676, 236, 1740, 150, 1753}},
    {'u', 'M', 6, {98, 1719, 109, 1676, 67, 1765, 237, 1740, 106, 1759, 150, 1753}},
};

// Each of the two closing three-point strokes has its middle point on a slanted part of the
// four-point line: from 322, 1665 that line falls 2 units per unit of x, so at x 346 it is at
// 1713, beside the tip's 1712.
const CardStroke Sketch29[] = {
    {'T', 'L', 3, {305, 1705, 420, 1786, 486, 1691}},
    {0, 'L', 4, {322, 1665, 362, 1745, 442, 1754, 393, 1656}},
    {'u', 'M', 2, {362, 1745, 442, 1754}},
    {'t', 'L', 3, {336, 1701, 346, 1712, 343, 1697}},
    {0, 'L', 3, {416, 1713, 414, 1698, 424, 1709}},
};

// clang-format off
const CardStroke Sketch30[] = {
    {'T', 'L', 2, {570, 1680, 720, 1680}},
    {0, 'L', 2, {570, 1700, 720, 1700}},
    {0, 'L', 2, {570, 1720, 720, 1720}},
    {0, 'L', 2, {570, 1740, 720, 1740}},
    {0, 'L', 2, {570, 1760, 720, 1760}},
    {0, 'L', 2, {570, 1680, 570, 1780}},
    {0, 'L', 2, {590, 1680, 590, 1780}},
};
// clang-format on

}  // namespace

void Card4_28() {
    DrawCard(28, 0, 0, 15, 1632, "4.28  Отражение  от  двугранника", 0, 0, nullptr, RedViolet, Sketch28);
}

void Card4_29() {
    DrawCard(29, 0, 0, 275, 1632, "4.29  Отражение  от  двугранника", 0, 0, nullptr, RedViolet, Sketch29);
}

void Card4_30() {
    // The digits are written only if DrawCard returns true.
    if (!DrawCard(30, 0, 0, 534, 1632, "4.30  Вопросы и упражнения", 0, 0, nullptr, RedViolet, Sketch30)) return;
    const char* const digits[] = {"1", "2", "3", "4", "5"};
    // The digits follow the sketch's rows, 20 units apart: k = 0 gives y 1683, just under the rule
    // at 1680, and k = 4 gives 1763, under the last at 1760. Their x 577 falls between the
    // uprights at 570 and 590.
    for (int k = 0; k < 5; ++k) CardTextAt(577, 1683 + 20 * k, digits[k]);
}

// The cards of items 1-13 of chapter 10 in the chapter grid: a title of two
// lines and a sketch given as a table of strokes, drawn by the grid's one
// card routine.
#include "chapters/ch10/ch10.h"

#include "browser/card_sketch.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

// Red when hovered, blue otherwise.
constexpr CardPens RedBlue = {ThinPen(Red),       ThinPen(DarkBlue), ThickPen(Red),
                              ThickPen(DarkBlue), ColorBrush(White), ColorBrush(White)};

// Lines and circles are cut by hand where the bodies meet, and the cut ends must agree across
// entries. The cone's right edge leaves the sphere of centre (156, 62) and radius 26 at (144, 39)
// and (164, 87), so its middle piece is in the dashed group. Arc ends are slopes from the centre
// with y downward: 23/12 is about 2.0 and 25/8 about 3.0. Swapping the two slopes selects the rest
// of the circle.
const CardStroke Sketch1[] = {
    {'w', 'C', 0, {156, 62, 26}},
    {0, 'C', 0, {134, 140, 34}},
    {0, 'C', 0, {156, 140, 26}},
    {0, 'G', 3, {134, 16, 99, 97, 168, 97}},
    {'T', 'L', 2, {134, 16, 99, 97}},
    {0, 'L', 2, {134, 16, 144, 39}},
    {0, 'L', 2, {164, 87, 168, 97}},
    {0, 'L', 2, {99, 97, 168, 97}},
    {0, 'a', 0, {156, 62, 26, 3.0, 2.0, 1}},
    {0, 'a', 0, {134, 140, 34, -1.19, 1.19, 0}},
    {0, 'a', 0, {156, 140, 26, -0.934, 0.934, 3}},
    {'t', 'L', 2, {53, 97, 226, 97}},
    {'d', 'a', 0, {156, 140, 26, 0.934, -0.934, 3}},
    {0, 'L', 2, {144, 39, 164, 87}},
    {0, 'a', 0, {134, 140, 34, 1.19, -1.19, 0}},
    {0, 'a', 0, {156, 62, 26, 2.0, 3.0, 0}},
};

// The plan arc ends on the cylinder's left edge, x = 402: that is 12 from the centre at 390, so
// the height is sqrt(34² - 12²) = 31.8 and the slope 31.8/12 = 2.65. The same edge is left open
// from y = 125 to 150 in the solid outline, and the last dashed stroke fills that gap.
const CardStroke Sketch2[] = {
    {'w', 'C', 0, {390, 137, 34}},
    {0, 'G', 3, {390, 16, 356, 94, 425, 94}},
    {'f', 'R', 0, {402, 173, 448, 100}},
    {'T', 'L', 2, {356, 94, 425, 94}},
    {0, 'L', 2, {390, 16, 356, 94}},
    {0, 'L', 2, {390, 16, 425, 94}},
    {0, 'L', 6, {402, 125, 402, 100, 448, 100, 448, 173, 402, 173, 402, 150}},
    {0, 'a', 0, {425, 65, 23, 0, 0, 0}},
    {0, 'a', 0, {390, 137, 34, -2.65, 2.65, 0}},
    {'f', 'D', 0, {390, 137, 1}},
    {'t', 'L', 2, {310, 94, 482, 94}},
    {'d', 'a', 0, {390, 137, 34, 2.65, -2.65, 0}},
    {0, 'L', 2, {402, 125, 402, 150}},
};

// The front view and the plan share their x values, so a body must be moved in both. The cone's
// base runs from 630 to 698, giving the plan circle centre 664 and radius 34; its apex at 687 is
// the small circle below. The slanted left edge is split at the cylinder's sides: at x = 676 it
// has fallen to 29 + 11 * 62/57, about 41.
const CardStroke Sketch3[] = {
    {'w', 'C', 0, {664, 132, 34}},
    {0, 'G', 3, {630, 91, 698, 91, 687, 29}},
    {'f', 'R', 0, {636, 91, 676, 18}},
    {'T', 'L', 4, {636, 91, 636, 18, 676, 18, 676, 76}},
    {0, 'L', 3, {630, 91, 698, 91, 687, 29}},
    {0, 'L', 2, {687, 29, 676, 41}},
    {0, 'L', 2, {636, 84, 630, 91}},
    {0, 'a', 0, {664, 132, 34, 0, 0, 0}},
    {0, 'a', 0, {656, 154, 20, 0, 0, 0}},
    {0, 'a', 0, {687, 120, 1, 0, 0, 0}},
    {'d', 'L', 2, {636, 84, 676, 41}},
    {0, 'L', 2, {676, 76, 676, 92}},
};

// Each pyramid edge is stored as a solid and a dashed piece with a common end. The left edge from
// (150, 208) to (78, 279) meets the cylinder's side x = 127 at y = 231, the right edge meets x =
// 174 at y = 255. The cylinder's own sides change to dashed at y = 240 and 265.
const CardStroke Sketch4[] = {
    {'w', 'G', 3, {162, 353, 186, 290, 78, 300}},
    {0, 'G', 3, {78, 279, 186, 279, 150, 208}},
    {'f', 'R', 0, {127, 279, 174, 197}},
    {'T', 'L', 4, {127, 240, 127, 197, 174, 197, 174, 265}},
    {0, 'L', 2, {78, 279, 186, 279}},
    {0, 'a', 0, {150, 317, 24, 0, 0, 0}},
    {0, 'L', 4, {162, 353, 186, 290, 78, 300, 162, 353}},
    {0, 'L', 2, {150, 317, 78, 300}},
    {0, 'L', 2, {150, 317, 186, 290}},
    {0, 'L', 2, {150, 317, 162, 353}},
    {0, 'L', 2, {127, 231, 78, 279}},
    {0, 'L', 2, {186, 279, 174, 255}},
    {0, 'L', 2, {162, 279, 158, 253}},
    {'d', 'L', 2, {150, 208, 127, 231}},
    {0, 'L', 2, {174, 255, 150, 208}},
    {0, 'L', 2, {150, 208, 158, 253}},
    {0, 'L', 2, {127, 240, 127, 280}},
    {0, 'L', 2, {174, 265, 174, 280}},
};

// Both base circles are cut at the same two points. Their centres are 24 apart, so the cuts lie
// 28.3 right of the first centre and 29.7 above and below it: slope 1.05 there, but 29.7/4.3 or
// about 6.95 from the second centre. Changing a centre or radius therefore changes both pairs of
// slopes.
const CardStroke Sketch5[] = {
    {'w', 'G', 5, {407, 236, 436, 196, 446, 265, 351, 265, 375, 202}},
    {0, 'C', 0, {392, 313, 41}},
    {0, 'C', 0, {416, 313, 30}},
    {'T', 'L', 6, {407, 236, 436, 196, 446, 265, 351, 265, 375, 202, 407, 236}},
    {0, 'a', 0, {392, 313, 41, -1.05, 1.05, 0}},
    {0, 'a', 0, {416, 313, 30, 6.95, -6.95, 0}},
    {0, 'D', 0, {436, 300, 1}},
    {0, 'D', 0, {375, 330, 1}},
    {'d', 'a', 0, {392, 313, 41, 1.05, -1.05, 0}},
    {0, 'a', 0, {416, 313, 30, -6.95, 6.95, 0}},
    {0, 'L', 2, {434, 265, 407, 236}},
    {0, 'L', 2, {387, 265, 407, 236}},
};

// After the arch, drawn by hand (a pie).
const CardStroke Sketch6[] = {
    // The arch: the upper half-disc of the torus's front view.
    {'T', 'p', 0, {591, 202, 755, 366, 745, 284, 591, 284}},
    SelectStroke(ColorBrush(LightGrey)),
    SelectStroke(ThinPen(LightGrey)),
    {0, 'D', 0, {673, 284, 35}},
    SelectStroke('w', ColorBrush(White)),
    {0, 'R', 0, {624, 284, 675, 198}},
    {0, 'R', 0, {732, 294, 615, 340}},
    {0, 'D', 0, {732, 317, 23}},
    {0, 'D', 0, {615, 317, 23}},
    {'T', 'L', 4, {624, 224, 624, 198, 675, 198, 675, 207}},
    {0, 'L', 3, {675, 246, 675, 284, 638, 284}},
    {0, 'a', 0, {673, 284, 35, 0, -17.47, 0}},
    {0, 'L', 2, {591, 284, 638, 284}},
    {0, 'a', 0, {615, 317, 23, -200, 200, 0}},
    {0, 'a', 0, {732, 317, 23, 200, -200, 0}},
    {0, 'L', 2, {615, 294, 732, 294}},
    {0, 'L', 2, {615, 340, 732, 340}},
    {0, 'a', 0, {650, 326, 26, 0, 0, 0}},
    {'d', 'E', 0, {673, 284, 82, 82, 745, 284, 591, 284}},
    {0, 'a', 0, {673, 284, 35, 0, 0, 1}},
    {0, 'a', 0, {615, 317, 23, 200, -200, 0}},
    {0, 'a', 0, {732, 317, 23, -200, 200, 0}},
    {0, 'L', 2, {624, 284, 624, 224}},
    {0, 'L', 2, {675, 207, 675, 246}},
};

// The lower circle's solid arcs stop at the rectangle's sides. The top, y = 468, is 30 above the
// centre, where the half-chord is 18, hence 1.66; the bottom, y = 520, is 22 below it with
// half-chord 27.2, hence 0.808.
const CardStroke Sketch7[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'R', 0, {123, 378, 229, 430}},
    {0, 'R', 0, {123, 468, 229, 520}},
    {0, 'C', 0, {176, 419, 35}},
    {0, 'C', 0, {176, 498, 35}},
    {'T', 'L', 6, {143, 430, 123, 430, 123, 378, 229, 378, 229, 430, 209, 430}},
    {0, 'a', 0, {176, 419, 35, 0, 0, 0}},
    {0, 'L', 4, {154, 520, 123, 520, 123, 468, 168, 468}},
    {0, 'L', 4, {184, 468, 229, 468, 229, 520, 198, 520}},
    {0, 'a', 0, {176, 498, 35, -1.66, 1.66, 1}},
    {0, 'a', 0, {176, 498, 35, -0.808, 0.808, 2}},
    {'d', 'L', 2, {143, 430, 209, 430}},
    {0, 'a', 0, {176, 498, 35, 0, 0, 0}},
    {0, 'L', 2, {154, 520, 218, 520}},
    {0, 'L', 2, {168, 468, 184, 468}},
};

// The elliptic arcs are given by centre, half-axes, start and end. The large one goes from its
// lowest point (328, 431) to its rightmost (410, 378), a quarter; the small one goes from top to
// bottom on the left, closed by straight lines on the right. Exchanging start and end would select
// the other part of the ellipse.
const CardStroke Sketch8[] = {
    {'w', 'G', 8, {328, 449, 328, 431, 339, 429, 369, 391, 407, 391, 410, 378, 457, 378, 457, 449}},
    {'T', 'E', 0, {327.5, 378, 82.5, 53, 328, 431, 410, 378}},
    {0, 'L', 3, {328, 449, 457, 449, 457, 378}},
    {0, 'L', 2, {328, 449, 328, 431}},
    {0, 'L', 2, {457, 378, 410, 378}},
    {0, 'L', 2, {369, 391, 407, 391}},
    {0, 'L', 2, {369, 391, 339, 429}},
    {'f', 'R', 0, {328, 462, 457, 530}},
    {0, 'L', 2, {410, 462, 410, 530}},
    {0, 'E', 0, {386.5, 496, 17.5, 18, 387, 478, 387, 514}},
    {0, 'L', 2, {387, 478, 405, 478}},
    {0, 'L', 3, {387, 514, 405, 514, 405, 478}},
};

// 10.9: the white ground and the visible lines, then (by hand) the arcs of
// the dome's outline, then the hidden lines.  The plan circle's two solid
// arcs take the slopes 0: together they make the whole circle.
const CardStroke Sketch9[] = {
    {'w', 'G', 4, {595, 421, 595, 437, 695, 459, 695, 399}},
    {0, 'G', 4, {595, 494, 595, 510, 695, 532, 695, 472}},
    {0, 'G', 7, {653, 390, 635, 412, 622, 450, 622, 466, 682, 466, 682, 456, 664, 406}},
    {'w', 'D', 0, {652, 502, 30}},
    {'T', 'L', 2, {682.5, 466, 621.5, 466}},
    {0, 'a', 0, {652, 502, 30, 0, 0, 1}},
    {0, 'a', 0, {652, 502, 30, 0, 0, 2}},
    {0, 'L', 2, {595, 421, 595, 437}},
    {0, 'L', 2, {695, 399, 695, 459}},
    {0, 'L', 2, {595, 421, 636, 412}},
    {0, 'L', 2, {664, 406, 695, 399}},
    {0, 'L', 2, {595, 437, 624, 443}},
    {0, 'L', 2, {682, 456, 695, 459}},
    {0, 'L', 2, {595, 494, 595, 510}},
    {0, 'L', 2, {695, 472, 695, 532}},
    {0, 'L', 2, {595, 494, 635, 485}},
    {0, 'L', 2, {659, 480, 695, 472}},
    {0, 'L', 2, {595, 510, 635, 519}},
    {0, 'L', 2, {659, 524, 695, 532}},
    {'f', 'D', 0, {652, 502, 1}},
};
// clang-format off
const CardStroke Sketch9Hidden[] = {
    {'d', 'L', 2, {636, 412, 664, 406}},
    {0, 'L', 2, {624, 443, 682, 456}},
    {0, 'a', 0, {652, 502, 30, 0, 0, 0}},
    {0, 'L', 2, {659, 480, 635, 485}},
    {0, 'L', 2, {659, 524, 635, 519}},
};
// clang-format on

// 10.10: after the white ground (a clipped fill, drawn by hand).
// clang-format off
const CardStroke Sketch10[] = {
    {'T', 'L', 2, {200, 590, 200, 677}},
    {0, 'a', 0, {200, 705, 28, 90, 0.8411, 3}},
    {0, 'a', 0, {200, 705, 115, 90, 1.5447, 3}},
    {0, 'L', 5, {138, 608, 120, 575, 52, 705, 188, 705, 179, 687}},
    {'d', 'L', 2, {179, 687, 138, 608}},
    {0, 'a', 0, {200, 705, 28, 0.8411, 0, 3}},
    {0, 'a', 0, {200, 705, 115, 1.5447, 0, 3}},
};
// clang-format on

// clang-format off
const CardStroke Sketch11[] = {
    {'w', 'G', 12, {339, 671, 348, 671, 371, 636, 346, 593, 382, 620, 410, 579, 466, 581, 420, 649, 448, 671, 495, 671,
                    456, 710, 300, 710}},
    {'T', 'L', 2, {339, 671, 348, 671}},
    {0, 'L', 2, {448, 671, 495, 671}},
    {0, 'L', 2, {300, 710, 456, 710}},
    {0, 'L', 2, {339, 671, 300, 710}},
    {0, 'L', 2, {495, 671, 456, 710}},
    {0, 'A', 0, {361, 694, 29, 7, 0, 0, 2}},
    {0, 'A', 0, {434, 687, 34, 10, 0, -0.123, 2}},
    {0, 'B', 0, {410, 573, 467, 587}},
    {0, 'L', 2, {388, 696, 411, 662}},
    {0, 'L', 2, {420, 649, 466, 581}},
    {0, 'L', 2, {332, 693, 371, 636}},
    {0, 'L', 2, {382, 620, 410, 579}},
    {0, 'L', 2, {346, 593, 389, 626}},
    {0, 'L', 2, {420, 649, 465, 683}},
    {0, 'L', 2, {346, 593, 374, 641}},
    {0, 'L', 2, {398, 682, 401, 688}},
    {'d', 'A', 0, {361, 694, 29, 7, 0, 0, 0}},
    {0, 'A', 0, {434, 687, 34, 10, 0, -0.158, 1}},
    {0, 'L', 2, {348, 671, 448, 671}},
    {0, 'L', 2, {420, 649, 389, 626}},
    {0, 'L', 2, {398, 682, 374, 641}},
    {0, 'L', 2, {420, 649, 411, 662}},
    {0, 'L', 2, {382, 620, 371, 636}},
};
// clang-format on

// 10.12: the white ground and the frontal view, then (by hand) the cone's
// plan outline, then the rest.
const CardStroke Sketch12[] = {
    {'w', 'G', 6, {646, 624, 632, 554, 659, 574, 659, 558, 737, 558, 737, 624}},
    {0, 'G', 3, {632, 672, 657, 646, 657, 701}},
    {0, 'D', 0, {687, 672, 40}},
    {'T', 'L', 7, {646, 624, 632, 554, 659, 574, 659, 558, 737, 558, 737, 624, 646, 624}},
};
// clang-format off
const CardStroke Sketch12Rest[] = {
    {'T', 'a', 0, {687, 672, 40, -1.192, 1.0, 3}},
    {'f', 'B', 0, {659, 640, 737, 705}},
    {'t', 'L', 2, {615, 624, 755, 624}},
    {'d', 'L', 3, {659, 624, 659, 574, 727, 624}},
    {0, 'a', 0, {687, 672, 40, 1.192, -1.0, 0}},
    {0, 'a', 0, {687, 672, 40, 1.0, -1.192, 3}},
};
// clang-format on

const CardStroke Sketch13[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'Q', 6, {91, 814, 138, 757, 144, 764, 153, 735, 171, 795, 188, 814}},
    {0, 'B', 0, {89, 822, 187, 896}},
    {0, 'D', 0, {138, 859, 1}},
    {0, 'D', 0, {153, 859, 1}},
    {'t', 'L', 2, {52, 814, 222, 814}},
    {'d', 'A', 0, {153, 859, 24, 28, 0, 0, 0}},
    {0, 'L', 2, {144, 764, 171, 795}},
    {0, 'L', 2, {129, 814, 144, 764}},
    {0, 'L', 2, {171, 795, 177, 814}},
};

// Taking the strokes as a reference to an array lets N be deduced, so a table can grow without a
// count to update. A pointer parameter would lose that length.
template <int N>
void BlueCard(int item, double x, double y, const char* title, double x2, double y2, const char* title2,
              const CardStroke (&strokes)[N]) {
    // The origin is (0, 0) because these sketches are already in grid coordinates, not measured
    // from a card's corner.
    DrawCard(item, 0, 0, x, y, title, x2, y2, title2, RedBlue, strokes);
}

}  // namespace

void Card10_1() { BlueCard(1, 15, 12, "10.1  Конус", 35, 28, "и  сфера", Sketch1); }
// No pens are passed here, so the colours are those DrawCard chooses itself, not RedBlue.
void Card10_2() { DrawCard(2, 275, 12, "10.2  Цилиндр", 295, 28, "и  конус", Sketch2); }
void Card10_3() { DrawCard(3, 534, 12, "10.3  Цилиндр", 554, 28, "и  конус", Sketch3); }
// Title positions follow a grid: rows are 180 units apart, 12 then 192, and columns about 260, 15
// then 275. The sketch does not follow its title, so moving a card means changing its stroke table
// too.
void Card10_4() { DrawCard(4, 15, 192, "10.4  Пирамида", 35, 208, "и  цилиндр", Sketch4); }
void Card10_5() { BlueCard(5, 275, 192, "10.5  Конусы", 0, 0, nullptr, Sketch5); }

void Card10_6() {
    // A false result ends the card before a stroke is drawn; the other cards that call
    // CardTitleFrame themselves do the same.
    if (!CardTitleFrame(6, 535, 192, "10.6  Тор  и", 550, 208, "цилиндр")) return;
    DrawCardStrokes(6, Sketch6, sizeof Sketch6 / sizeof Sketch6[0]);
}
void Card10_7() { DrawCard(7, 15, 372, "10.7  Цилиндр", 35, 388, "и  сфера", Sketch7); }
void Card10_8() { DrawCard(8, 274, 372, "10.8  Изделие", 0, 0, nullptr, Sketch8); }

void Card10_9() {
    if (!CardTitleFrame(9, 534, 372, "10.9  Метод  концентрических", 715, 388, "сфер")) return;
    const bool hovered = HoverItem == 9;
    // The white grounds are in this table, so it must come before the dome's arcs, which they
    // would otherwise cover.
    DrawCardStrokes(9, Sketch9, sizeof Sketch9 / sizeof Sketch9[0], 0, 0, RedBlue);
    // The dome's outline: two arcs about centres on its base line, which
    // meet at the apex on every 4:3 screen.
    const double right = CardX(732), left = CardX(572);
    // With radius 110 the circle about x = 732 reaches the base at 622, and the one about 572
    // reaches it at 682. Above their midpoint 652 both stand sqrt(110² - 80²) = 75.5 high, which
    // gives the apex slope 75.5/80 = 0.9437.
    const double cy = CardY(466), r = CardLength(110);
    // The table before this ends on another pen, so the thick one has to be chosen again.
    UseCardPen('T', hovered, RedBlue);
    // The breaks fall where the slab's edges meet the dome: slope 0.564 on this circle is the
    // point (636, 412) and 0.209 is (624, 443), both also line ends in Sketch9. The dashed call
    // below takes exactly the interval between them.
    DrawCircleArcBetweenSlopes(right, cy, r, 0.9437, 0.564, SecondToSecond);
    DrawCircleArcBetweenSlopes(right, cy, r, 0.209, 0, SecondToSecond);
    // These arcs climb the right side from the base to the apex, while the other pair descends the
    // left, so all run counter-clockwise. Slope -0.654 is the point (664, 406) and -0.091 is (682,
    // 456).
    DrawCircleArcBetweenSlopes(left, cy, r, -0.654, -0.9437, FirstToFirst);
    DrawCircleArcBetweenSlopes(left, cy, r, 0, -0.091, FirstToFirst);
    UseCardPen('d', hovered, RedBlue);
    DrawCircleArcBetweenSlopes(right, cy, r, 0.564, 0.209, SecondToSecond);
    DrawCircleArcBetweenSlopes(left, cy, r, -0.091, -0.654, FirstToFirst);
    DrawCardStrokes(9, Sketch9Hidden, sizeof Sketch9Hidden / sizeof Sketch9Hidden[0], 0, 0, RedBlue);
}

void Card10_10() {
    if (!CardTitleFrame(10, 14, 552, "10.10  Метод  эксцентрических", 200, 568, "сфер")) return;
    // The points of the tube's contours at -100 to -130 degrees, about the
    // card's centre (720, 345), drawn shifted by (-520, 360).
    // Inner the points on the circle of radius 28, outer on that of 115.
    const double centreX = 720;
    const double centreY = 345;
    std::array<Pt, 4> inner{}, outer{};
    for (int i = 0; i < 4; ++i) {
        // The four angles are -100, -110, -120 and -130 degrees; with y downward they lie up and
        // to the left of the centre. For i = 0 the inner point is (715.1, 317.4), drawn at (195.1,
        // 677.4).
        const double a = Radians(-100.0 - 10 * i);
        inner[i] = {centreX + 28 * std::cos(a), centreY + 28 * std::sin(a)};
        outer[i] = {centreX + 115 * std::cos(a), centreY + 115 * std::sin(a)};
    }
    auto to = [](double x, double y) { PathTo({CardX(x), CardY(y)}); };
    BeginClipPath();
    PathFrom({CardX(200), CardY(590)});
    to(200, 677);
    // The shift carries the centre to (200, 705), the centre of the arcs in Sketch10, so the
    // ground's curved sides follow those arcs.
    for (int i = 0; i < 4; ++i) to(inner[i].x - 520, inner[i].y + 360);
    to(179, 687);
    to(188, 705);
    to(52, 705);
    to(120, 575);
    to(138, 608);
    // The outer points are taken in reverse so that the contour heads back to its start at (200,
    // 590).
    for (int i = 3; i >= 0; --i) to(outer[i].x - 520, outer[i].y + 360);
    CloseClipFigure();
    ClipToPath();
    // The white ground inside the clip: the card's left column, from the
    // grid's top down.
    static const CardStroke ground[] = {{'w', 'R', 0, {0, 0, 280, 960}}};
    DrawCardStrokes(10, ground, 1);
    // The clip must go before the outline is drawn: the strokes lie along its border and would
    // lose part of their width.
    RemoveClip();
    DrawCardStrokes(10, Sketch10, sizeof Sketch10 / sizeof Sketch10[0]);
}
void Card10_11() { DrawCard(11, 275, 552, "10.11  Метод  вращающейся", 325, 568, "плоскости", Sketch11); }

void Card10_12() {
    if (!CardTitleFrame(12, 535, 552, "10.12  Конус", 550, 568, "и  цилиндр")) return;
    DrawCardStrokes(12, Sketch12, sizeof Sketch12 / sizeof Sketch12[0], 0, 0, RedBlue);
    // The cone's plan outline: its ends move out by a pixel per unit of
    // scale on tall screens.
    const int d = CardTallNudge();
    UseCardPen('T', HoverItem == 12, RedBlue);
    const Pt apex{CardX(632), CardY(672)};
    // The nudge is applied after scaling, in screen pixels: the upper end rises by d and the lower
    // one drops by d, while the apex stays fixed.
    DrawLine(apex, MovedByPixels({CardX(658), CardY(644)}, 0, -d));
    DrawLine(apex, MovedByPixels({CardX(659), CardY(701)}, 0, d));
    DrawCardStrokes(12, Sketch12Rest, sizeof Sketch12Rest / sizeof Sketch12Rest[0], 0, 0, RedBlue);
}
void Card10_13() { BlueCard(13, 15, 732, "10.13  Два  конуса", 0, 0, nullptr, Sketch13); }

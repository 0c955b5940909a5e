// The eighteen cards of chapter 12 in the chapter grid: each a title and a
// sketch as a table of strokes, drawn by the browser's card routine; the
// few figures a table cannot hold (clipped hatching, computed curves) are
// drawn by hand between the tables.
#include "chapters/ch12/ch12.h"

#include <cmath>
#include <vector>

#include "browser/card_sketch.h"
#include "kit/space.h"

namespace {

// These entries hold a pen or brush choice instead of a shape, so a table can change tools between
// two strokes. Their place in a table matters: the choice applies to the rows after it.
constexpr CardStroke WhiteBrush = SelectStroke(ColorBrush(White));
constexpr CardStroke GreyBrush = SelectStroke(ColorBrush(LightGrey));
constexpr CardStroke WhitePen = SelectStroke(ThinPen(White));
constexpr CardStroke GreyPen = SelectStroke(ThinPen(LightGrey));
constexpr CardStroke DashDot = SelectStroke(DashDotPen(Blue), DashDotPen(Red));
constexpr CardStroke Dashed = SelectStroke(DashedPen(Blue), DashedPen(Red));

// The card's design lengths and the hatching's free design points, scaled
// as the card's x and y are.
const View d(DesignUnits);

// The array's length is deduced, so a new row needs no count to be changed. A plain pointer to
// strokes will not compile here.
template <int N>
void CardStrokes(int item, const CardStroke (&strokes)[N]) {
    DrawCardStrokes(item, strokes, N);
}

// Selects the red pen of a hover pair when the card is hovered.
void HoverPen(int item, Pen red, Pen other) { Select(HoverItem == item ? red : other); }

// The section hatching of the cards: parallel lines at 45 degrees over the
// whole screen, spacing s design units, shown only inside the clip region.
void HatchLines(double s, int count) {
    for (int i = 0; i < count; ++i) {
        d.Line(Pt{0, s * i}, Pt{s * i, 0});
    }
}

// A closed figure of card points, for a clip path.
void PathFigure(std::initializer_list<double> xy) {
    // xy is a flat run of x, y pairs: it needs at least one pair and an even count. 16 numbers
    // make 8 corners, and CloseClipFigure adds the side back to the first.
    const double* p = xy.begin();
    const int n = static_cast<int>(xy.size() / 2);
    PathFrom(PixelPt(CardPixel(p[0], p[1])));
    for (int i = 1; i < n; ++i) PathTo(PixelPt(CardPixel(p[2 * i], p[2 * i + 1])));
    CloseClipFigure();
}

// ------------------------------------------------------------ 12.1 - 12.3
const CardStroke Sketch1[] = {
    {'t', 'Q', 4, {138, 71, 114, 158, 218, 166, 243, 78}},
    {'T', 'L', 2, {70, 72, 34, 38}},
    {0, 'L', 2, {70, 72, 48, 100}},
    {0, 'L', 2, {70, 72, 115, 55}},
    {0, 'L', 2, {190, 113, 152, 102}},
    {0, 'L', 2, {190, 113, 156, 152}},
    {0, 'L', 2, {190, 113, 232, 96}},
};

// The triangle's corners stand in the Q row, in the L rows and, up to 2 units off, in the K row,
// so they have to be moved together. Three axes leave (391, 122) about 120 degrees apart: the
// lower two fall 43 over 76, close to 30 degrees.
const CardStroke Sketch2[] = {
    {'T', 'Q', 3, {326, 99, 421, 164, 404, 54}},
    {0, 'L', 2, {391, 122, 315, 165}},
    {0, 'L', 2, {391, 122, 467, 165}},
    {0, 'L', 2, {391, 122, 391, 34}},
    {0, 'L', 2, {326, 99, 382, 92}},
    {0, 'L', 2, {421, 164, 382, 92}},
    {0, 'L', 2, {404, 54, 382, 92}},
    {'t', 'K', 4, {2, 328, 99, 420, 163, 405, 54, 382, 92}},
};

// clang-format off
const CardStroke Sketch3[] = {
    {'T', 'D', 0, {648, 90, 45}},
    {0, 'L', 2, {652, 150, 652, 104}},
    {0, 'L', 2, {652, 150, 612, 173}},
    {0, 'L', 2, {652, 150, 693, 173}},
    {0, 'L', 2, {618, 81, 618, 30}},
    {0, 'L', 2, {618, 81, 566, 81}},
    {0, 'L', 2, {618, 81, 638, 102}},
    {0, 'L', 2, {715, 81, 715, 30}},
    {0, 'L', 2, {715, 81, 664, 88}},
    {0, 'L', 2, {715, 81, 735, 99}},
};
// clang-format on

// ------------------------------------------------------------ 12.4 - 12.6
const CardStroke Sketch4[] = {
    {'T', 'L', 5, {55, 255, 20, 255, 20, 220, 55, 220, 55, 255}},
    {0, 'L', 2, {20, 255, 55, 220}},
    {0, 'L', 5, {55, 276, 20, 276, 20, 311, 55, 311, 55, 276}},
    {0, 'L', 5, {76, 255, 76, 220, 111, 255, 111, 220, 76, 255}},
    {0, 'L', 7, {146, 311, 171, 266, 241, 266, 171, 336, 241, 336, 216, 241, 146, 311}},
    {'d', 'L', 6, {216, 241, 146, 241, 146, 311, 171, 336, 171, 266, 146, 241}},
    {0, 'L', 6, {146, 311, 216, 311, 216, 241, 241, 266, 241, 336, 216, 311}},
};

// The third value of an L or Q row counts points, so twice as many numbers follow it. The upper
// edges lie 20 above the lower ones, as (338, 300) does over (338, 320).
const CardStroke Sketch5[] = {
    {'T', 'Q', 8, {436, 244, 368, 230, 320, 262, 320, 282, 338, 320, 404, 330, 452, 302, 452, 282}},
    {0, 'L', 4, {320, 262, 338, 300, 404, 310, 452, 282}},
    {0, 'L', 2, {404, 310, 404, 330}},
    {0, 'L', 2, {338, 300, 338, 320}},
};

// White fills come first, grey ones next and the outlines last, since later rows paint over
// earlier ones. The white boxes follow the arcs: centre (623, 311) with half axes 30 and 18 gives
// 593, 293, 653, 329. The plate's lower arcs repeat the upper ones 16 further down.
const CardStroke Sketch6[] = {
    WhitePen,
    {0, 'B', 0, {693, 241, 743, 277}},
    {0, 'B', 0, {693, 257, 743, 293}},
    {0, 'B', 0, {560, 222, 620, 258}},
    {0, 'B', 0, {560, 238, 620, 274}},
    {0, 'B', 0, {593, 309, 653, 345}},
    {0, 'B', 0, {593, 293, 653, 329}},
    {0, 'Q', 6, {598, 223, 560, 260, 594, 332, 644, 339, 735, 286, 721, 242}},
    GreyBrush,
    GreyPen,
    {0, 'Q', 4, {579, 248, 590, 245, 601, 248, 590, 251}},
    {0, 'Q', 4, {612, 319, 623, 316, 634, 319, 623, 322}},
    {0, 'Q', 4, {702, 267, 713, 264, 724, 267, 713, 270}},
    {'T', 'A', 0, {623, 311, 30, 18, -0.157, 0.587, 3}},
    {0, 'A', 0, {713, 259, 30, 18, 0.587, -2.189, 2}},
    {0, 'A', 0, {590, 240, 30, 18, -2.189, -0.157, 1}},
    {0, 'A', 0, {713, 275, 30, 18, 0.587, 0, 2}},
    {0, 'A', 0, {623, 327, 30, 18, -0.157, 0.587, 3}},
    {0, 'A', 0, {589, 256, 30, 18, 0, -0.157, 3}},
    {0, 'L', 2, {560, 256, 560, 240}},
    {0, 'L', 2, {743, 275, 743, 259}},
    {0, 'L', 2, {644, 339, 735, 286}},
    {0, 'L', 2, {560, 260, 594, 332}},
    {0, 'L', 2, {598, 223, 721, 242}},
    {0, 'L', 2, {560, 244, 593, 315}},
    {0, 'L', 2, {644, 323, 735, 270}},
    {0, 'A', 0, {590, 240, 19, 11, 0, 0, 0}},
    {0, 'A', 0, {623, 311, 19, 11, 0, 0, 0}},
    {0, 'A', 0, {713, 259, 19, 11, 0, 0, 0}},
    {0, 'A', 0, {590, 256, 19, 11, -0.697, 0.697, 0}},
    {0, 'A', 0, {623, 327, 19, 11, -0.697, 0.697, 0}},
    {0, 'A', 0, {713, 275, 19, 11, -0.697, 0.697, 0}},
};

// ------------------------------------------------------------ 12.7 - 12.9
const CardStroke Sketch7[] = {
    {'T', 'a', 0, {125, 468, 55, 0, 0, 0}},
    {0, 'a', 0, {115, 458, 48, 0, 0, 0}},
    {0, 'a', 0, {135, 477, 48, 0, 0, 0}},
    {0, 'a', 0, {108, 450, 27, 0, 0, 0}},
    {0, 'a', 0, {142, 484, 27, 0, 0, 0}},
    {'t', 'L', 2, {193, 501, 193, 393}},
    {0, 'L', 2, {193, 501, 64, 501}},
    {0, 'L', 2, {193, 501, 221, 529}},
    {0, 'L', 2, {105, 448, 145, 487}},
    {0, 'K', 7, {2, 105, 448, 145, 487, 125, 468, 115, 458, 135, 477, 108, 451, 142, 484}},
};

// The white box is the outline of the last row put as corners: 390 - 81 = 309 and 466 - 58 = 408.
// It has to come before the grey hole, which it would otherwise cover.
const CardStroke Sketch8Face[] = {
    WhitePen,
    {0, 'B', 0, {309, 408, 471, 524}},
    GreyBrush,
    GreyPen,
    {0, 'Q', 6, {367, 466, 381, 462, 399, 462, 413, 466, 401.4, 469.2, 378.6, 469.2}},
    {'T', 'A', 0, {390, 466, 81, 58, 0, 0, 0}},
};
const CardStroke Sketch8Axis[] = {
    DashDot,
    {0, 'A', 0, {390, 466, 54, 31, 0, 0, 0}},
};

// The K row marks (664, 469), where the line from (608, 440) ends on the triangle. Two axes leave
// (655, 473) at the angles of rectangular dimetry: 11 over 88 is about 7 degrees and 59 over 68
// about 41.
const CardStroke Sketch9[] = {
    {'T', 'Q', 3, {601, 480, 701, 513, 655, 415}},
    {0, 'L', 2, {608, 440, 665, 469}},
    {'t', 'L', 2, {655, 473, 567, 484}},
    {0, 'L', 2, {655, 473, 723, 532}},
    {0, 'L', 2, {655, 473, 655, 391}},
    {0, 'K', 1, {2, 664, 469}},
};

// ----------------------------------------------------------- 12.10 - 12.12
const CardStroke Sketch10[] = {
    WhitePen,
    {0, 'Q', 4, {92, 611, 169, 611, 218, 646, 141, 646}},
    {0, 'R', 0, {92, 590, 169, 611}},
    {0, 'R', 0, {141, 625, 218, 646}},
    {'T', 'Q', 4, {92, 590, 169, 590, 218, 625, 141, 625}},
    {0, 'L', 2, {92, 590, 92, 611}},
    {0, 'L', 2, {141, 625, 141, 646}},
    {0, 'L', 2, {218, 625, 218, 646}},
    {0, 'L', 3, {92, 611, 141, 646, 218, 646}},
    {'d', 'L', 2, {169, 590, 169, 611}},
    {0, 'L', 3, {218, 646, 169, 611, 92, 611}},
    {'t', 'Q', 4, {26, 654, 196, 654, 245, 709, 75, 709}},
    {0, 'L', 3, {169, 590, 141, 646, 116, 696}},
    {0, 'K', 3, {2, 116, 696, 169, 591, 141, 646}},
};

const CardStroke Sketch11Body[] = {
    WhitePen,
    {0, 'B', 0, {329.7, 647.4, 438.3, 710.6}},
    {0, 'Q', 3, {384, 572, 436, 672, 330, 672}},
    {0, 'Q', 4, {459, 641, 396, 606, 372, 649, 435, 685}},
};
// The cone's right side is one line split at (404, 610), where the cylinder begins to hide it. Its
// hidden part follows the Dashed entry, so a new solid stroke belongs above that entry.
const CardStroke Sketch11Outline[] = {
    {'T', 'A', 0, {384, 679, 54.3, 31.6, 0.15, 0, 0}},
    {0, 'L', 2, {384, 572, 404, 610}},
    {0, 'L', 2, {384, 572, 330, 672}},
    {0, 'L', 2, {435, 685, 372, 649}},
    Dashed,
    {0, 'A', 0, {384, 679, 54.2, 31.6, 0, 0, 1}},
    {0, 'L', 2, {404, 610, 436, 672}},
};

// The front outline is broken between x = 643 and 681, where the arc about (662, 559) with radius
// 19 takes over. In the plan the upright lines at 632, 643, 681 and 691 break between y = 669 and
// 683, around the rectangle there.
const CardStroke Sketch12[] = {
    WhitePen,
    {0, 'Q', 6, {618, 631, 705, 631, 705, 595, 691, 559, 632, 559, 618, 595}},
    GreyBrush,
    GreyPen,
    {0, 'c', 0, {643, 540, 681, 578, 643, 559, 681, 559}},
    {'T', 'R', 0, {648, 595, 675, 604}},
    WhiteBrush,
    {0, 'R', 0, {618, 642, 705, 710}},
    {0, 'R', 0, {624, 669, 700, 683}},
    {0, 'L', 2, {618, 650, 705, 650}},
    {0, 'L', 2, {618, 701.2, 705, 701.5}},
    {0, 'L', 2, {632, 669, 632, 650}},
    {0, 'L', 2, {632, 683, 632, 701.2}},
    {0, 'L', 2, {691, 669, 691, 650}},
    {0, 'L', 2, {691, 683, 691, 701.2}},
    {0, 'L', 2, {643, 669, 643, 650}},
    {0, 'L', 2, {643, 683, 643, 701.2}},
    {0, 'L', 2, {681, 669, 681, 650}},
    {0, 'L', 2, {681, 683, 681, 701.2}},
    {0, 'L', 2, {648, 642, 648, 650}},
    {0, 'L', 2, {648, 708, 648, 701.2}},
    {0, 'L', 2, {676, 642, 676, 650}},
    {0, 'L', 2, {676, 708, 676, 701.2}},
    {0, 'L', 5, {705, 631, 618, 631, 618, 595, 632, 559, 643, 559}},
    {0, 'L', 5, {681, 559, 691, 559, 705, 595, 705, 631, 618, 631}},
    {0, 'a', 0, {662, 559, 19, 0, 0, 2}},
    {0, 'L', 2, {618, 595, 705, 595}},
};

// ----------------------------------------------------------- 12.14 - 12.16
const CardStroke Sketch14Plan[] = {
    {'T', 'r', 0, {341, 792, 463, 914, 451, 890, 451, 816}},
    {0, 'r', 0, {341, 792, 463, 914, 353, 816, 353, 890}},
    GreyPen,
    GreyBrush,
    {0, 'D', 0, {356, 853, 6}},
    {0, 'D', 0, {448, 853, 6}},
    {0, 'R', 0, {341, 847, 356, 859}},
    {0, 'R', 0, {463, 847, 448, 859}},
    {'T', 'D', 0, {402, 853, 14}},
    WhiteBrush,
    {0, 'L', 2, {353, 816, 450, 816}},
    {0, 'L', 2, {353, 890, 450, 890}},
    {0, 'L', 2, {344, 835, 381, 835}},
    {0, 'L', 2, {423, 835, 460, 835}},
    {0, 'L', 2, {344, 871, 381, 871}},
    {0, 'L', 2, {423, 871, 460, 871}},
    {0, 'a', 0, {402, 853, 28, 0, 0, 0}},
    {0, 'a', 0, {402, 853, 18, 0, 0, 0}},
    {0, 'a', 0, {356, 853, 6, 200, -200, 0}},
    {0, 'a', 0, {448, 853, 6, -200, 200, 0}},
    {0, 'L', 2, {341, 847, 356, 847}},
    {0, 'L', 2, {341, 859, 356, 859}},
    {0, 'L', 2, {463, 847, 448, 847}},
    {0, 'L', 2, {463, 859, 448, 859}},
    {0, 'Q', 8, {341, 794, 463, 794, 463, 758, 430, 758, 430, 739, 374, 739, 374, 758, 341, 758}},
    {0, 'L', 2, {374, 758, 381, 758}},
    {0, 'L', 2, {344, 770, 402, 770}},
    {0, 'L', 2, {381, 770, 381, 758}},
    {0, 'L', 2, {442, 794, 442, 758}},
    {0, 'L', 4, {416, 794, 416, 751, 420, 751, 420, 739}},
    {0, 'L', 2, {402, 751, 416, 751}},
};
// clang-format off
const CardStroke Sketch14Axes[] = {
    {'t', 'L', 2, {344, 770, 344, 758}},
    DashDot,
    {0, 'L', 2, {402, 811, 402, 895}},
    {0, 'L', 2, {402, 799, 402, 734}},
    {0, 'L', 2, {336, 853, 468, 853}},
    {0, 'L', 2, {356, 799, 356, 753}},
    {0, 'L', 2, {448, 799, 448, 753}},
    {0, 'L', 2, {448, 864, 448, 842}},
    {0, 'L', 2, {356, 864, 356, 842}},
};
// clang-format on

const CardStroke Sketch15Face[] = {
    WhitePen,
    {0, 'D', 0, {661, 852, 42}},
    {0, 'R', 0, {619, 750, 703, 801}},
    {0, 'R', 0, {648, 736, 675, 750}},
    GreyBrush,
    {0, 'D', 0, {661, 852, 25}},
    WhiteBrush,
    {0, 'R', 0, {661, 843, 692, 862}},
    {0, 'D', 0, {661, 852, 14}},
    GreyPen,
    GreyBrush,
    {0, 'R', 0, {629, 760, 697, 788}},
    {0, 'D', 0, {661, 852, 7}},
    {0, 'R', 0, {643, 833, 661, 871}},
};
// A slope of 200 is 89.7 degrees, so the two smaller arcs end practically on the vertical centre
// line, where the cut begins.
const CardStroke Sketch15Front[] = {
    {'T', 'a', 0, {661, 852, 42, 0, 0, 0}},
    {0, 'a', 0, {661, 852, 14, 200, -200, 0}},
    {0, 'a', 0, {661, 852, 7, 200, -200, 0}},
};
// 0.415 is the slope at which the circle of radius 25 meets the horizontal edges: 25 *
// sin(atan(0.415)) = 9.6, near the 9 and 10 units from the centre's y = 852 to 843 and 862. The
// centre lines come last because DashDot changes the pen.
const CardStroke Sketch15Views[] = {
    {'T', 'a', 0, {661, 852, 25, -0.415, 0.415, 0}},
    {0, 'L', 2, {619, 801, 619, 750}},
    {0, 'L', 2, {703, 801, 703, 750}},
    {0, 'L', 2, {619, 801, 703, 801}},
    {0, 'L', 2, {622, 788, 695, 788}},
    {0, 'L', 2, {619, 750, 651, 750}},
    {0, 'L', 2, {675, 750, 703, 750}},
    {0, 'L', 2, {629, 788, 629, 760}},
    {0, 'L', 2, {695, 788, 695, 760}},
    {0, 'L', 2, {629, 760, 695, 760}},
    {0, 'L', 2, {648, 750, 648, 736}},
    {0, 'L', 2, {675, 750, 675, 736}},
    {0, 'L', 2, {648, 736, 675, 736}},
    {0, 'L', 2, {651, 760, 651, 750}},
    {0, 'L', 2, {668, 760, 668, 736}},
    {0, 'L', 2, {687, 801, 687, 788}},
    DashDot,
    {0, 'L', 2, {661, 896, 661, 808}},
    {0, 'L', 2, {709, 852, 609, 852}},
    {0, 'L', 2, {661, 803, 661, 731}},
};

const CardStroke Sketch16Face[] = {
    WhitePen,
    {0, 'R', 0, {60, 1021, 130, 1072}},
    {0, 'R', 0, {72, 933, 117, 1030}},
    {0, 'D', 0, {192, 1047, 25}},
    {0, 'R', 0, {174, 933, 205, 1030}},
    {0, 'R', 0, {174, 990, 211, 1030}},
    GreyPen,
    GreyBrush,
};
// The outline rows stop at x = 89 and 101, the walls of the slot, so its lower end stays open. The
// arc of radius 6.5 about (95, 1021) joins the walls at the top.
const CardStroke Sketch16Lines[] = {
    GreyBrush,
    {'T', 'L', 4, {117, 1021, 130, 1021, 130, 1072, 101, 1072}},
    {0, 'L', 4, {72, 1021, 60, 1021, 60, 1072, 89, 1072}},
    {0, 'L', 6, {89, 1030, 72, 1030, 72, 933, 117, 933, 117, 1030, 101, 1030}},
    {0, 'L', 2, {72, 990, 117, 990}},
    {0, 'L', 2, {101, 1071, 101, 1021}},
    {0, 'L', 2, {89, 1071, 89, 1021}},
    {0, 'a', 0, {95, 1021, 6.5, 0, 0, 1, 1}},
    {0, 'L', 6, {174, 1030, 174, 933, 205, 933, 205, 990, 211, 990, 211, 1030}},
    {0, 'a', 0, {192, 1047, 25, 0, 0, 0}},
    {0, 'D', 0, {192, 1047, 11}},
    {0, 'D', 0, {85, 945, 6}},
    {0, 'D', 0, {105, 945, 6}},
    {0, 'D', 0, {85, 978, 6}},
    {0, 'D', 0, {105, 978, 6}},
};

}  // namespace

// Sketch points are grid coordinates, not offsets from the card's corner: Sketch2 lies about x =
// 391 under a title at 275. Moving a card therefore means changing its title position and its
// points. The first argument is the item number that HoverPen compares with HoverItem.
void Card12_1() { DrawCard(1, 15, 12, "12.1  Основные  понятия", 0, 0, nullptr, Sketch1); }
void Card12_2() { DrawCard(2, 275, 12, "12.2  Координатная  ломаная", 0, 0, nullptr, Sketch2); }
void Card12_3() { DrawCard(3, 534, 12, "12.3  Окружность  в  аксонометрии", 0, 0, nullptr, Sketch3); }
void Card12_4() { DrawCard(4, 15, 192, "12.4  Построение  в  аксонометрии", 0, 0, nullptr, Sketch4); }
void Card12_5() { DrawCard(5, 275, 192, "12.5  Многоугольники", 0, 0, nullptr, Sketch5); }
void Card12_6() { DrawCard(6, 535, 192, "12.6  Сопряжения", 0, 0, nullptr, Sketch6); }

// The sphere's outline, painted white without an outline, under the
// circles of its sections.
void Card12_7() {
    // A false result skips the whole sketch; the cards drawn by hand begin with this same test.
    if (!CardTitleFrame(7, 14, 372, "12.7   Способ  плоских  сечений", 0, 0, nullptr)) return;
    // With the depth halved, a sphere of radius 55 is stretched along the depth axis by sqrt(1 +
    // 0.25) = 1.118, to 61.5, and stays 55 across it. Slope 1 lays the long axis at 45 degrees.
    const std::vector<POINT> outline = EllipsePoints(CardX(125), CardY(468), CardLength(std::sqrt(5.0) * 55 * 0.5),
                                                     CardLength(55), 1, 100);
    Select(ColorBrush(White));
    HoverPen(7, ThickPen(Red), ThickPen(Violet));
    FillPointPath(outline);
    // The section circles go over the white ground. One of radius 48 lies sqrt(55 * 55 - 48 * 48)
    // = 26.9 from the sphere's centre; halved and split at 45 degrees that is 9.5 on each axis,
    // hence the centre (115, 458) beside (125, 468).
    CardStrokes(7, Sketch7);
}

// The torus: its face, the two edges of the hole (lower 27, upper 19
// points), then the circular axis.
void Card12_8() {
    if (!CardTitleFrame(8, 275, 372, "12.8  Способ  вписанных  сфер", 0, 0, nullptr)) return;
    CardStrokes(8, Sketch8Face);
    HoverPen(8, ThickPen(Red), ThickPen(Violet));
    // u runs from -1 to 1, both ends included: i = 0 gives (361.4, 460.4), i = 13 the lowest point
    // (390, 470.4) and i = 26 gives (418.6, 460.4).
    for (int i = 0; i < 27; ++i) {
        const double u = -1 + 2.0 * i / 26;
        const double x = 390 + 28.6 * u, y = 460.4 + 10 * ClampedRoot(1 - u * u);
        if (i == 0) PathFrom(PixelPt(CardPixel(x, y)));
        else PathTo(PixelPt(CardPixel(x, y)));
    }
    // This edge bulges upward, to (390, 461.6) at i = 9. Its ends (367, 466) and (413, 466) are
    // corners of the grey hole in Sketch8Face, so the two have to agree.
    for (int i = 0; i < 19; ++i) {
        const double u = -1 + 2.0 * i / 18;
        const double x = 390 + 23 * u, y = 466 - 4.4 * ClampedRoot(1 - u * u);
        if (i == 0) PathFrom(PixelPt(CardPixel(x, y)));
        else PathTo(PixelPt(CardPixel(x, y)));
    }
    CardStrokes(8, Sketch8Axis);
}

void Card12_9() { DrawCard(9, 535, 372, "12.9  Прямая  и  плоскость", 0, 0, nullptr, Sketch9); }
// The title breaks at a hyphen, and its rest is set as a second line at (130, 567), 15 below the
// first. The other cards pass 0, 0 and nullptr for this.
void Card12_10() { DrawCard(10, 15, 552, "12.10  Вторичные  аксонометри-", 130, 567, "ческие  проекции", Sketch10); }

// The end face of the cylinder is a filled ellipse through its own points;
// its upper generator moves down by 1.5 units on the largest screens.
void Card12_11() {
    if (!CardTitleFrame(11, 275, 552, "12.11  Цилиндр  и  конус", 0, 0, nullptr)) return;
    CardStrokes(11, Sketch11Body);
    HoverPen(11, ThickPen(Red), ThickPen(Violet));
    // The centre is about midway between the generator ends (459, 641) and (435, 685), and -1.732,
    // the negative tangent of 60 degrees, turns the long axis towards them. With y growing
    // downward a negative slope rises to the right.
    const std::vector<POINT> endFace = EllipsePoints(CardX(446.7), CardY(663.3), CardLength(24.7), CardLength(14.7),
                                                     -1.732, 50);
    FillPointPath(endFace);
    DrawPointPath(endFace);
    // dy is already in pixels, so it is added after CardY has converted the design value. Both
    // ends get it, which keeps the line's direction.
    const double dy = ShiftAbove165(1.5).Pixels();
    DrawLine(CardX(459), CardY(641) + dy, CardX(396), CardY(606) + dy);
    CardStrokes(11, Sketch11Outline);
}

void Card12_12() { DrawCard(12, 534, 552, "12.12  Корпус", 0, 0, nullptr, Sketch12); }

// The helix of 53 points over its isometric circle.
void Card12_13() {
    if (!CardTitleFrame(13, 15, 732, "12.13   Построение  кривых", 0, 0, nullptr)) return;
    Select(ColorBrush(White));
    HoverPen(13, ThickPen(Red), ThickPen(Violet));
    EllipseOutline({CardX(134), CardY(861)}, CardLength(50), CardLength(29));
    double px = 0, py = 0;
    for (int i = 0; i <= 52; ++i) {
        // 50 steps of Pi / 25 make one turn and each step climbs 2: i = 0 gives (184, 861), i = 25
        // (84, 811) and i = 50 (184, 761), with two steps more into the next turn. The sine is
        // subtracted because y grows downward.
        const double x = 134 + 50 * std::cos(i * Pi / 25);
        const double y = 861 - 29 * std::sin(i * Pi / 25) - 2 * i;
        // At i = 0 there is no previous point yet, so that pass only stores one.
        if (i > 0) DrawLine(CardX(px), CardY(py), CardX(x), CardY(y));
        px = x;
        py = y;
    }
    HoverPen(13, ThinPen(Red), ThinPen(Violet));
    DrawLine(CardX(134), CardY(861), CardX(115), CardY(872));
    DrawLine(CardX(134), CardY(861), CardX(153), CardY(872));
    DrawLine(CardX(134), CardY(861), CardX(134), CardY(839));
    Dot({CardX(183), CardY(861)});
}

// The support: the flange painted white by two pies and a rectangle, the
// plan and front view, the section hatched inside its clip path.
void Card12_14() {
    if (!CardTitleFrame(14, 274, 732, "12.14  Опора", 0, 0, nullptr)) return;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    // The last two points bound the sector. GDI goes counterclockwise by default, so from (353,
    // 816) to (353, 890) is the left side; swapped ends would give the rest of the disc. The
    // rectangle then fills the space between the two pies.
    DrawCardPie({341, 792}, {463, 914}, {353, 816}, {353, 890});
    DrawCardPie({341, 792}, {463, 914}, {451, 890}, {451, 816});
    DrawCardRectangle({353, 817}, {451, 889});
    CardStrokes(14, Sketch14Plan);
    BeginClipPath();
    // These corners repeat the right half of the front view in Sketch14Plan; if one changes
    // without the other, the hatching no longer meets its outline.
    PathFigure({416, 794, 416, 751, 420, 751, 420, 739, 430, 739, 430, 758, 442, 758, 442, 794});
    ClipToPath();
    HoverPen(14, ThinPen(Red), ThinPen(Violet));
    HatchLines(8, 250);
    RemoveClip();
    CardStrokes(14, Sketch14Axes);
}

// The cup: two views at 0.42, the cut faces hatched at a spacing of 6.
void Card12_15() {
    if (!CardTitleFrame(15, 534, 732, "12.15  Стакан", 0, 0, nullptr)) return;
    CardStrokes(15, Sketch15Face);
    const double tall = ShiftAbove165(3).Pixels();
    // One path takes the cut faces of both views, so a single HatchLines call covers them with one
    // continuous pattern.
    BeginClipPath();
    // The slope 0.2363 fits the wall's edges: 42 * sin(atan(0.2363)) = 9.7, near the 9 and 10
    // units from y = 852 to 843 and 862.
    DrawCircleArcBetweenSlopes(CardX(661), CardY(852), CardLength(42), 0.2363, -0.2363, SecondToSecond);
    CloseClipFigure();
    // The middle corner (628, 852) bends the inner side towards the arc of radius 34 drawn further
    // down. The outer corners move left by tall pixels, as do the left ends of the horizontal
    // edges, so hatching and lines keep together.
    POINT side[] = {CardPixel(621, 862, -tall), CardPixel(629, 862), CardPixel(628, 852), CardPixel(629, 843),
                    CardPixel(621, 843, -tall)};
    DrawPolygon(side, 5);
    PathFigure({703, 801, 703, 750, 675, 750, 675, 736, 668, 736, 668, 760, 695, 760, 695, 788, 687, 788, 687, 801});
    ClipToPath();
    HoverPen(15, ThinPen(Red), ThinPen(Violet));
    HatchLines(6, 250);
    RemoveClip();
    DrawLine(CardX(622), CardY(788), CardX(622), CardY(750));
    CardStrokes(15, Sketch15Front);
    HoverPen(15, ThickPen(Red), ThickPen(Violet));
    DrawLine(CardX(671), CardY(843), CardX(701) + tall, CardY(843));
    DrawLine(CardX(629), CardY(843), CardX(621) - tall, CardY(843));
    DrawLine(CardX(671), CardY(862), CardX(701) + tall, CardY(862));
    DrawLine(CardX(629), CardY(862), CardX(621) - tall, CardY(862));
    DrawCardArc({661 - 34, 852 - 34}, {661 + 34, 852 + 34}, {629, 843}, {629, 862});
    CardStrokes(15, Sketch15Views);
}

// The fork: front view with its slot, side view with the boss.
void Card12_16() {
    if (!CardTitleFrame(16, 15, 912, "12.16  Вилка", 0, 0, nullptr)) return;
    CardStrokes(16, Sketch16Face);
    Select(ThinPen(LightGrey));
    Select(ColorBrush(LightGrey));
    // The disc gives the grey slot a round top. The rectangle runs to 1075, 3 past the fork's end
    // at 1072, so no white strip closes the slot below.
    Dot({CardX(95), CardY(1021)}, 7);
    DrawCardRectangle({89, 1021}, {101, 1075});
    CardStrokes(16, Sketch16Lines);
}

// The part's pictorial at 1.5, at the origin (275, 520) of the unscrolled
// screen: the row is only in view at the grid's end.
void Card12_17() {
    if (!CardTitleFrame(17, 275, 912, "12.17  Основание", 0, 0, nullptr)) return;
    // With these values the part spans x from 275 to about 509 and y from about 398 to 520.
    const pictured_part::Frame f = {1.5, {275, 520}};
    Select(ThinPen(White));
    Select(ColorBrush(White));
    // The white silhouette is the ground for what follows. Edges and Holes come before Faces,
    // whose fills use the white brush still selected and cover the hidden ends of those lines.
    pictured_part::Silhouette(f);
    HoverPen(17, ThickPen(Red), ThickPen(Violet));
    pictured_part::Edges(f);
    pictured_part::Holes(f);
    pictured_part::Faces(f);
    pictured_part::BackHole(f, ColorBrush(LightGrey));
    // BackHole leaves its grey brush selected, so white is chosen again here.
    Select(ColorBrush(White));
    HoverPen(17, ThinPen(Red), ThinPen(Violet));
    pictured_part::HatchY30(f, 0, -8, 100);
    // A rise of 0 shifts these lines sideways only. Both hatchings come after Faces, whose fills
    // would otherwise paint over them.
    pictured_part::HatchX67(f, 2.5, 0, 150);
}

// The numbered answer sheet: its numbers come before its rules.
void Card12_18() {
    if (!CardTitleFrame(18, 534, 912, "12.18  Вопросы и упражнения", 0, 0, nullptr)) return;
    static const char* const numbers[] = {"1", "2", "3", "4", "5"};
    for (int k = 0; k < 5; ++k) CardTextAt(577, 963 + 20 * k, numbers[k]);
    CardStrokes(18, QuestionsFormSketch);
}

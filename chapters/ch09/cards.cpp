// The fifteen cards of chapter 9 in the chapter grid: a title of one or two
// lines and a sketch given as a table of strokes in design units of the
// unscrolled grid.  The few chords of the white grounds, which the strokes
// do not know, are drawn between two parts of a table.
#include "chapters/ch09/ch09.h"

#include "browser/card_sketch.h"
#include "kit/drawing.h"

namespace {

// The plain pens of 9.1 and 9.2 are 0xbe0000; the thin line of 9.14 is too.
constexpr CardPens DarkBluePens = {ThinPen(Red),       ThinPen(DarkBlue), ThickPen(Red),
                                   ThickPen(DarkBlue), ColorBrush(White), ColorBrush(White)};
// Only the fourth pen differs from DarkBluePens: the thick dark blue one is violet here. Card9_14
// is the one card that takes this set.
constexpr CardPens DarkBlueThinPens = {ThinPen(Red),     ThinPen(DarkBlue), ThickPen(Red),
                                       ThickPen(Violet), ColorBrush(White), ColorBrush(White)};

// The dash-dot pen of the axes: red when hovered, blue otherwise.
#define DASH_DOT SelectStroke(DashDotPen(Blue), DashDotPen(Red))
// The white ground's pens and the face colour's.
#define WHITE_GROUND SelectStroke(ThinPen(White)), SelectStroke(ColorBrush(White))
// Expands to two table rows, brush then pen, so it stands in a table like a row and takes its
// closing comma there. Brush and pen share one grey, so the filled faces show no outline of their
// own. The rows after it carry 0 for a pen and so keep the grey.
#define FACE_CUT SelectStroke(ColorBrush(LightGrey)), SelectStroke(ThinPen(LightGrey))

// The smaller half axis of the ellipse in Sketch1, whose larger one is 62: 62 * 0.35 / 1.06 is
// about 20.5, so the ellipse reaches from y 82.5 to 123.5 about its centre at y 103.
const double H1 = 62 * 0.35 / 1.06;
// The ellipse is given twice with its ends exchanged, (206, 103) to (82, 103) and back, so that
// each half gets its own pen. The slanting line is cut at (146, 137) and (176, 145) for the same
// reason; neighbouring pieces must keep these ends in common. The last three strokes all have
// their middle at (144, 103), the centre of the ellipse.
const CardStroke Sketch1[] = {
    {'T', 'B', 0, {82, 41, 206, 165}},
    {0, 'L', 2, {146, 137, 58, 107}},
    {0, 'L', 2, {232, 165, 176, 145}},
    {'d', 'L', 2, {146, 137, 176, 145}},
    {0, 'E', 0, {144, 103, 62, H1, 206, 103, 82, 103}},
    {'t', 'E', 0, {144, 103, 62, H1, 82, 103, 206, 103}},
    {0, 'L', 2, {134, 104, 154, 102}},
    {0, 'L', 2, {138, 98, 150, 108}},
    {0, 'L', 2, {144, 93, 144, 113}},
};

// clang-format off
const CardStroke Sketch2[] = {
    {'T', 'B', 0, {351, 109, 439, 173}},
    {0, 'Q', 3, {351, 100, 439, 100, 421, 15}},
    {0, 'L', 2, {351, 43, 462, 91}},
    {0, 'L', 2, {351, 119, 462, 154}},
    {0, 'D', 0, {421, 128, 1}},
    DASH_DOT,
    {0, 'L', 2, {421, 15, 395, 100}},
    {0, 'L', 2, {421, 128, 395, 141}},
    {'t', 'L', 2, {390, 141, 400, 141}},
    {0, 'L', 2, {395, 136, 395, 146}},
};
// clang-format on

const CardStroke Sketch3[] = {
    {'w', 'Q', 4, {606, 132, 659, 94, 703, 129, 650, 167}},
    {0, 'B', 0, {596, 125, 660, 175}},
    {'T', 'Q', 4, {596, 85, 660, 85, 713, 31, 649, 31}},
    {0, 'B', 0, {649, 87, 713, 137}},
    {0, 'A', 0, {628, 150, 32, 25, 0.85, 0.85, 1}},
    {0, 'L', 2, {606, 132, 659, 94}},
    {0, 'L', 2, {650, 167, 703, 129}},
    {0, 'L', 2, {602, 31, 723, 78}},
    {0, 'L', 2, {602, 112, 723, 124}},
    {'d', 'A', 0, {628, 150, 32, 25, 0.85, 0.85, 2}},
    DASH_DOT,
    {0, 'L', 2, {681, 112, 628, 150}},
    {0, 'L', 2, {681, 31, 628, 85}},
    {'t', 'L', 2, {676, 112, 686, 112}},
    {0, 'L', 2, {681, 107, 681, 117}},
    {0, 'L', 2, {623, 150, 633, 150}},
    {0, 'L', 2, {628, 145, 628, 155}},
};

// The white ground of the body's upper part (a chord and a rectangle) and
// the grey cut faces of the torus on either side, drawn before the sketch.
const CardStroke Ground4[] = {
    {'w', 'c', 0, {68, 135, 192, 259, 85, 239, 175, 239}},
    {0, 'R', 0, {85, 213, 175, 239}},
    FACE_CUT,
    {0, 'c', 0, {149, 187, 201, 239, 149, 213, 201, 213}},
    {0, 'c', 0, {59, 187, 111, 239, 59, 213, 111, 213}},
};
const CardStroke Sketch4[] = {
    {'T', 'D', 0, {130, 309, 45}},
    {0, 'E', 0, {175, 213, 26, 26, 149, 213, 175, 239}},
    {0, 'E', 0, {85, 213, 26, 26, 85, 239, 111, 213}},
    {0, 'E', 0, {130, 197, 62, 62, 85, 239, 175, 239}},
    {0, 'L', 2, {149, 213, 111, 213}},
    {0, 'L', 2, {85, 239, 175, 239}},
    {0, 'a', 0, {130, 309, 19, 0, 0, 0}},
    {0, 'L', 2, {192, 210, 65, 259}},
    {0, 'L', 2, {192, 352, 65, 287}},
    DASH_DOT,
    {0, 'L', 2, {130, 200, 130, 355}},
    {0, 'L', 2, {70, 309, 190, 309}},
};

// The white ground of the cylindroid's faces: two chords and the quadrangle
// between them, at the top and at the bottom.
const CardStroke Sketch5Ground[] = {
    {'w', 'c', 0, {322, 213, 416, 361, 361, 214, 323, 274}},
    {0, 'c', 0, {366, 208, 444, 376, 443, 274, 419, 214}},
    {'w', 'Q', 4, {361, 214, 323, 274, 443, 274, 419, 214}},
};
// The chords' boxes are the ellipses of Sketch5 written by their corners: 319..419 by 190..344 is
// centre (369, 267) with half axes 50 and 77, the first arc there. A change to that arc has to be
// made here too.
const CardStroke Sketch5Ground2[] = {
    {'w', 'c', 0, {319, 190, 419, 344, 323, 296, 361, 343}},
    {0, 'c', 0, {376, 177, 444, 357, 419, 354, 443, 292}},
    {'w', 'Q', 4, {361, 343, 418, 354, 443, 292, 323, 296}},
};
// After the five arcs come six generators, each as a pair of rows: the upper view, level and 12
// apart, then the lower view. Both rows of a pair have their ends on the same uprights, as x 342
// and 428 at y 226 above and at y 332 and 343 below, so an end moved in one row must move in the
// other.
const CardStroke Sketch5[] = {
    {'T', 'A', 0, {369, 267, 50, 77, -0.45, -19, 3}},
    {0, 'A', 0, {405, 292, 39, 84, -0.38, -7.5, 0}},
    {0, 'A', 0, {410, 267, 34, 90, 20, 0.5, 3}},
    {0, 'A', 0, {420, 280, 73, 70, 6.75, 0, 1}},
    {0, 'A', 0, {380, 315, 33, 25, 10, 0, 0}},
    {'t', 'L', 2, {361, 214, 419, 214}},
    {0, 'L', 2, {361, 343, 418, 354}},
    {0, 'L', 2, {342, 226, 428, 226}},
    {0, 'L', 2, {342, 332, 428, 343}},
    {0, 'L', 2, {334, 238, 434, 238}},
    {0, 'L', 2, {334, 322, 434, 330}},
    {0, 'L', 2, {328, 250, 438, 250}},
    {0, 'L', 2, {328, 312, 438, 317}},
    {0, 'L', 2, {325, 262, 441, 262}},
    {0, 'L', 2, {325, 303, 441, 304}},
    {0, 'L', 2, {323, 274, 443, 274}},
    {0, 'L', 2, {323, 296, 443, 292}},
};

// clang-format off
const CardStroke Sketch6[] = {
    {'t', 'L', 2, {554, 278, 745, 278}},
    {'T', 'D', 0, {660, 318, 27}},
    {0, 'D', 0, {660, 318, 1}},
    {0, 'Q', 3, {660, 207, 633, 278, 686, 278}},
    {0, 'L', 2, {603, 278, 641, 257}},
    {0, 'L', 2, {671, 239, 722, 211}},
    {0, 'L', 2, {603, 278, 641, 355}},
    {'d', 'L', 2, {641, 257, 671, 239}},
    DASH_DOT,
    {0, 'L', 2, {660, 200, 660, 355}},
    {0, 'L', 2, {625, 318, 695, 318}},
};
// clang-format on

// clang-format off
const CardStroke Sketch7[] = {
    {'t', 'L', 2, {41, 470, 224, 470}},
    {'T', 'R', 0, {100, 392, 178, 470}},
    {0, 'B', 0, {100, 479, 178, 533}},
    {0, 'L', 2, {202, 470, 178, 455}},
    {0, 'L', 2, {100, 406, 75, 392}},
    {0, 'L', 2, {202, 470, 100, 536}},
    {'d', 'L', 2, {178, 455, 100, 406}},
    DASH_DOT,
    {0, 'L', 2, {139, 380, 139, 535}},
    {0, 'L', 2, {95, 506, 180, 506}},
};
// clang-format on

// clang-format off
const CardStroke Sketch8[] = {
    {'T', 'B', 0, {344, 464, 460, 534}},
    {0, 'R', 0, {344, 390, 460, 460}},
    {0, 'L', 2, {344, 499, 460, 499}},
    {0, 'L', 2, {343, 390, 458, 390}},
    {0, 'L', 2, {316, 460, 344, 447}},
    {0, 'L', 2, {469, 389, 460, 393}},
    {0, 'L', 2, {316, 460, 355, 535}},
    {'t', 'L', 2, {300, 460, 481, 460}},
    {0, 'L', 2, {358, 476, 358, 522}}, {0, 'L', 2, {358, 460, 358, 390}},
    {0, 'L', 2, {373, 469, 373, 529}}, {0, 'L', 2, {373, 460, 373, 390}},
    {0, 'L', 2, {388, 465, 388, 533}}, {0, 'L', 2, {388, 460, 388, 390}},
    {0, 'L', 2, {402, 464, 402, 534}}, {0, 'L', 2, {402, 460, 402, 390}},
    {0, 'L', 2, {416, 465, 416, 533}}, {0, 'L', 2, {416, 460, 416, 390}},
    {0, 'L', 2, {431, 469, 431, 529}}, {0, 'L', 2, {431, 460, 431, 390}},
    {0, 'L', 2, {446, 476, 446, 522}}, {0, 'L', 2, {446, 460, 446, 390}},
    {'d', 'L', 2, {344, 447, 460, 393}},
};
// clang-format on

// clang-format off
const CardStroke Sketch9[] = {
    {'T', 'D', 0, {659, 418, 23}},
    {0, 'D', 0, {659, 490, 23}},
    {0, 'L', 2, {623, 448, 684, 388}},
    {0, 'L', 2, {650, 426, 700, 426}},
    {0, 'L', 2, {628, 437, 694, 437}},
    {0, 'L', 2, {623, 477, 684, 477}},
    {0, 'L', 2, {650, 460, 700, 499}},
    {0, 'L', 2, {628, 482, 694, 534}},
    {'t', 'L', 2, {560, 455, 740, 455}},
    DASH_DOT,
    {0, 'L', 2, {659, 392, 659, 445}},
    {0, 'L', 2, {630, 418, 687, 418}},
    {0, 'L', 2, {659, 462, 659, 518}},
    {0, 'L', 2, {630, 490, 687, 490}},
};
// clang-format on

const CardStroke Sketch10[] = {
    // The white ground of the two spheres' lens.
    {'W', 'c', 0, {22, 548, 192, 718, 155, 701, 155, 565}},
    {0, 'c', 0, {119, 548, 289, 718, 155, 565, 155, 701}},
    FACE_CUT,
    {0, 'R', 0, {119, 633, 192, 701}},
    {'T', 'E', 0, {107, 633, 85, 85, 119, 633, 155, 565}},
    {0, 'E', 0, {204, 633, 85, 85, 155, 565, 192, 633}},
    {0, 'L', 2, {119, 633, 192, 633}},
    {0, 'D', 0, {155, 674, 37}},
    {0, 'L', 2, {107, 589, 204, 589}},
    {0, 'L', 2, {153, 555, 125, 633}},
    {0, 'L', 2, {155, 674, 125, 714}},
    {0, 'L', 2, {111, 671, 170, 715}},
    DASH_DOT,
    {0, 'L', 2, {155, 560, 155, 715}},
    {0, 'L', 2, {110, 674, 205, 674}},
};

// The white quadrangle comes first so that it does not cover the lines. Its outline is drawn later
// as a polyline, which needs the first corner repeated as a fifth point. The small circle sits
// where the diagonals cross: y = 690 - 1.2(x - 330) and y = 610 + 0.5(x - 340) meet at (380, 630).
const CardStroke Sketch11[] = {
    {'w', 'Q', 4, {330, 690, 420, 650, 420, 582, 340, 610}},
    {'T', 'B', 0, {300, 600, 400, 670}},
    {0, 'L', 2, {330, 690, 420, 582}},
    {0, 'L', 2, {420, 650, 340, 610}},
    {'t', 'L', 5, {330, 690, 420, 650, 420, 582, 340, 610, 330, 690}},
    {0, 'D', 0, {380, 630, 3}},
    DASH_DOT,
    {0, 'L', 2, {350, 595, 350, 675}},
    {0, 'L', 2, {295, 635, 405, 635}},
};

// Both chords and both arcs belong to circles of radius 111: the box 592..814 by 564..786 has its
// centre at (703, 675), that of the first arc. The chords leave the middle of the figure bare, and
// the white triangle between them fills it.
const CardStroke Sketch12[] = {
    // The white ground of the torus's cut.
    {'w', 'c', 0, {592, 564, 814, 786, 652, 575, 595, 702}},
    {0, 'c', 0, {491, 564, 713, 786, 710, 702, 652, 575}},
    {'W', 'Q', 3, {595, 702, 652, 576, 710, 702}},
    {'T', 'L', 2, {595, 702, 710, 702}},
    {0, 'L', 2, {586, 689, 715, 592}},
    {0, 'E', 0, {703, 675, 111, 111, 652, 575, 595, 702}},
    {0, 'E', 0, {602, 675, 111, 111, 710, 702, 652, 575}},
    DASH_DOT,
    {0, 'L', 2, {652, 705, 652, 570}},
};

// The 10 counts points, so twenty coordinates must follow. From (100, 870) to (130, 870) the
// outline steps up by 20 and down again, a notch whose right side lies on the axis x = 130.
const CardStroke Sketch13[] = {
    {'T', 'G', 10, {130, 760, 122, 776, 140, 815, 92, 837, 75, 870, 100, 870, 100, 850, 130, 850, 130, 870, 185, 870}},
    DASH_DOT,
    {0, 'L', 2, {130, 755, 130, 875}},
};

// The arc's slopes of -5.83 and 5.83 are those of the radii from (450, 820) to the ends of the
// slanting lines at x 443: 41 / 7 is about 5.86. If the circle or these lines move, the slopes
// must follow, or the arc no longer meets the lines.
const CardStroke Sketch14[] = {
    {'w', 'Q', 4, {324, 799, 324, 841, 443, 861, 443, 779}},
    {0, 'D', 0, {450, 820, 42}},
    {'T', 'a', 0, {450, 820, 42, -5.83, 5.83, 3}},
    {0, 'R', 0, {299, 799, 324, 841}},
    {0, 'L', 2, {324, 840, 443, 861}},
    {0, 'L', 2, {324, 799, 443, 779}},
    DASH_DOT,
    {0, 'L', 2, {290, 820, 495, 820}},
    {'t', 'L', 2, {443, 854, 443, 785}},
};

// clang-format off
const CardStroke Sketch15[] = {
    {'T', 'L', 2, {570, 780, 720, 780}},
    {0, 'L', 2, {570, 800, 720, 800}},
    {0, 'L', 2, {570, 820, 720, 820}},
    {0, 'L', 2, {570, 840, 720, 840}},
    {0, 'L', 2, {570, 860, 720, 860}},
    {0, 'L', 2, {570, 780, 570, 880}},
    {0, 'L', 2, {590, 780, 590, 880}},
};
// clang-format on

}  // namespace

// This longer form of the call is the one that takes a set of pens; the cards without a set of
// their own use the shorter one. A null second title line leaves its position, 0, 0, without use.
void Card9_1() { DrawCard(1, 0, 0, 15, 12, "9.1  Прямая  и  сфера", 0, 0, nullptr, DarkBluePens, Sketch1); }

void Card9_2() { DrawCard(2, 0, 0, 275, 12, "9.2 Прямая  и  конус", 0, 0, nullptr, DarkBluePens, Sketch2); }

void Card9_3() { DrawCard(3, 534, 12, "9.3 Прямая  и  цилиндр", 0, 0, nullptr, Sketch3); }

void Card9_4() {
    if (!CardTitleFrame(4, 15, 192, "9.4  Прямая  и  тело  вращения", 0, 0, nullptr)) return;
    // The ground is opaque and must go first; drawn after Sketch4 it would paint over the outline.
    // The count comes from sizeof, which holds only while the table is an array and not a pointer.
    DrawCardStrokes(4, Ground4, sizeof Ground4 / sizeof Ground4[0]);
    DrawCardStrokes(4, Sketch4, sizeof Sketch4 / sizeof Sketch4[0]);
}

void Card9_5() {
    if (!CardTitleFrame(5, 275, 192, "9.5  Кривая  и  цилиндроид", 0, 0, nullptr)) return;
    DrawCardStrokes(5, Sketch5Ground, sizeof Sketch5Ground / sizeof Sketch5Ground[0]);
    DrawCardStrokes(5, Sketch5Ground2, sizeof Sketch5Ground2 / sizeof Sketch5Ground2[0]);
    // The arc below is not a table row, so its pen has to be chosen by hand, with the hover state
    // passed along. Without this the arc would be drawn with whatever pen the white grounds left
    // selected.
    UseCardPen('T', HoverItem == 5);
    // Drawn outside a table, the arc has to turn its design units into screen ones itself. The
    // ellipse is that of the first chord in Sketch5Ground, 322..416 by 213..361. The slope -100
    // stands for a nearly upright line: over the half height of 74 it strays by less than one
    // unit.
    DrawEllipseArcBetweenSlopes(CardX(369), CardY(287), CardLength(47), CardLength(74), -100, 0.12, FirstToFirst);
    DrawCardStrokes(5, Sketch5, sizeof Sketch5 / sizeof Sketch5[0]);
}

// The cards stand in three columns, at x 15, 275 and 534, and in rows 180 apart from y 12. Item 8
// is thus second in the third row: x 275, y 12 + 2 * 180 = 372.
void Card9_6() { DrawCard(6, 534, 192, "9.6  Конус  и  плоскость", 0, 0, nullptr, Sketch6); }
void Card9_7() { DrawCard(7, 15, 372, "9.7  Цилиндр  и  плоскость", 0, 0, nullptr, Sketch7); }
void Card9_8() { DrawCard(8, 275, 372, "9.8  Коноид  и  плоскость", 0, 0, nullptr, Sketch8); }
void Card9_9() { DrawCard(9, 534, 372, "9.9  Касающаяся  прямых  сфера", 0, 0, nullptr, Sketch9); }

void Card9_10() {
    // When the frame call returns false, the sketch is skipped altogether. The title's second line
    // has its own position, 15 below the first.
    if (!CardTitleFrame(10, 15, 552, "9.10   Касательная", 53, 567, "плоскость")) return;
    DrawCardStrokes(10, Sketch10, sizeof Sketch10 / sizeof Sketch10[0]);
}

void Card9_11() { DrawCard(11, 275, 552, "9.11  Трёхосный  эллипсоид", 0, 0, nullptr, Sketch11); }

void Card9_12() {
    if (!CardTitleFrame(12, 534, 552, "9.12  Пересечь  тор  плоскостью", 0, 0, nullptr)) return;
    // One table is enough here, since Sketch12 begins with its own white ground.
    DrawCardStrokes(12, Sketch12, sizeof Sketch12 / sizeof Sketch12[0]);
}

void Card9_13() { DrawCard(13, 15, 732, "9.13  Комплексные  вырезы", 0, 0, nullptr, Sketch13); }

void Card9_14() {
    // The second title line starts at x 482, far to the right of the first line's 275, and 16
    // below it.
    DrawCard(14, 0, 0, 275, 732, "9.14  Плоский  срез  комплексного", 482, 748, "тела", DarkBlueThinPens, Sketch14);
}

void Card9_15() {
    if (!CardTitleFrame(15, 534, 732, "9.15  Вопросы и упражнения", 0, 0, nullptr)) return;
    static const char* const Numbers[5] = {"1", "2", "3", "4", "5"};
    // Each number stands 3 below a rule of Sketch15: 783 under the rule at 780, then every 20 down
    // to 863 under 860. At x 577 they fall between the uprights at 570 and 590. The table drawn
    // afterwards has only lines and no fill, so the numbers stay visible.
    for (int k = 0; k < 5; ++k) CardTextAt(577, 783 + 20 * k, Numbers[k]);
    DrawCardStrokes(15, Sketch15, sizeof Sketch15 / sizeof Sketch15[0]);
}

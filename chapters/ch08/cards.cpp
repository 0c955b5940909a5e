// The cards of chapter 8 in the grid: a title and a sketch, given as tables
// of strokes in design units of the unscrolled grid and drawn by the
// browser's card routine; the chords and the clipped fill that the tables
// lack are drawn here between the table's parts.
#include "browser/card_sketch.h"
#include "kit/drawing.h"
#include "chapters/ch08/ch08.h"

namespace {

// Both tools are white, so a shape filled under them gets no border of another colour. They stay
// selected after the return, so a caller that goes on to draw visible lines needs another pen
// first, as Card8_3 does for its contours.
void WhitePenAndBrush() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
}

// HoverItem is read at the moment of the call, so a colour chosen through this follows the pointer
// only when the card is drawn again.
bool Hovered(int item) { return HoverItem == item; }

// ------------------------------------------------------------------ 8.1
const CardStroke Sketch1[] = {
    {'w', 'C', 0, {98, 98, 34}},
    {0, 'c', 4, {52, 64, 144, 132, 98, 132, 98, 64}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'L', 2, {69, 83, 140, 83}},
    {0, 'L', 2, {69, 112, 140, 112}},
    {'t', 'Q', 4, {155, 18, 155, 152, 223, 173, 223, 36}},
    {'t', 'L', 2, {52, 63.5, 189, 63.5}},
    {'t', 'L', 2, {52, 132, 189, 132}},
    {'t', 'L', 2, {52, 71, 204, 71}},
    {'t', 'L', 2, {52, 98, 214, 98}},
    {'t', 'L', 2, {52, 124, 204, 124}},
    {'t', 'L', 2, {52, 112, 69, 112}},
    {'t', 'L', 2, {140, 112, 166, 112}},
    {'t', 'L', 2, {52, 83, 69, 83}},
    {'t', 'L', 2, {140, 83, 166, 83}},
    {'T', 'A', 7, {189, 98, 25, 34, 0, 0, 0}},
    {'T', 'A', 7, {98, 98, 16, 33, -100, 100, 2}},
    {'T', 'a', 6, {98, 98, 34, -100, 100, 0}},
    {'T', 'A', 7, {98, 98, 46, 34, -100, 100, 2}},
};

// ------------------------------------------------------------------ 8.3
const double Hyperbola3[8][2] = {{591, 173}, {612, 136}, {620, 115}, {621, 100},
                                 {619, 87},  {612, 69},  {605, 54},  {590, 30}};
// Straight chords between y = 173 and y = 30 whose two ends step along in x from row to row: the
// first leans 97 units to the right (595 to 692), the fifth is upright at 670, and the ninth leans
// 97 back (692 to 595). Together they suggest the curved contour that Card8_3 draws over them.
const CardStroke Sketch3Lines[] = {
    {'t', 'L', 2, {595, 173, 692, 30}}, {'t', 'L', 2, {607, 173, 700, 30}}, {'t', 'L', 2, {626, 173, 698, 30}},
    {'t', 'L', 2, {648, 173, 687, 30}}, {'t', 'L', 2, {670, 173, 670, 30}}, {'t', 'L', 2, {687, 173, 648, 30}},
    {'t', 'L', 2, {698, 173, 626, 30}}, {'t', 'L', 2, {700, 173, 607, 30}}, {'t', 'L', 2, {692, 173, 595, 30}},
    {'t', 'L', 2, {677, 173, 590, 30}}, {'t', 'L', 2, {657, 173, 595, 30}}, {'t', 'L', 2, {635, 173, 607, 30}},
    {'t', 'L', 2, {614, 173, 626, 30}}, {'t', 'L', 2, {599, 173, 648, 30}}, {'t', 'L', 2, {591, 173, 670, 30}},
};

// ------------------------------------------------------------------ 8.4
const CardStroke Sketch4[] = {
    SelectStroke('f', ColorBrush(White)),
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {130, 275, 130, 215}},
    {'t', 'L', 2, {20, 275, 240, 275}},
    {'T', 'L', 3, {130, 215, 160, 250, 210, 275}},
    {'T', 'L', 3, {130, 320, 160, 300, 210, 350}},
    {'u', 'K', 6, {2, 130, 320, 130, 215, 160, 250, 160, 300, 210, 275, 210, 350}},
};

// ------------------------------------------------------------------ 8.5
const CardStroke Sketch5[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'R', 4, {316, 239, 465, 319}},
    {0, 'B', 4, {276, 240, 356, 320}},
    {0, 'B', 4, {425, 240, 505, 320}},
    {'T', 'L', 2, {281, 260, 500, 260}},
    {'T', 'L', 2, {281, 300, 500, 300}},
    {'T', 'L', 2, {390, 319, 390, 239}},
    {'T', 'L', 2, {276, 280, 505, 280}},
    {'T', 'A', 7, {321, 280, 38, 40, -100, 100, 1}},
    {'T', 'A', 7, {330, 280, 33, 40, -100, 100, 1}},
    {'T', 'A', 7, {347, 280, 24, 40, -100, 100, 1}},
    {'T', 'A', 7, {367, 280, 12, 40, -100, 100, 1}},
    {'T', 'A', 7, {316, 280, 40, 40, -100, 100, 1}},
    {'T', 'A', 7, {460, 280, 38, 40, -100, 100, 2}},
    {'T', 'A', 7, {450, 280, 33, 40, -100, 100, 2}},
    {'T', 'A', 7, {434, 280, 24, 40, -100, 100, 2}},
    {'T', 'A', 7, {413, 280, 12, 40, -100, 100, 2}},
    {'T', 'A', 7, {465, 280, 40, 40, -100, 100, 2}},
    {'T', 'L', 2, {316, 240, 465, 240}},
    {'T', 'L', 2, {316, 320, 465, 320}},
};

// ------------------------------------------------------------------ 8.6
const CardStroke Sketch6[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'c', 4, {551, 269, 629, 333, 551, 301, 624, 285}},
    {'w', 'G', 3, {571, 214, 551, 301, 624, 285}},
    {0, 'c', 4, {632, 212, 732, 250, 720, 244, 635, 225}},
    {'w', 'G', 6, {720, 244, 746, 343, 754, 338, 758, 331, 732, 232, 729, 238}},
    {'w', 'G', 8, {720, 244, 635, 225, 661, 325, 669, 318, 682, 313, 716, 311, 733, 315, 746, 319}},
    {'T', 'A', 7, {590, 301, 39, 32, 0, -0.471, 2}},
    {'T', 'A', 7, {708, 331, 50, 19, 0.3158, 0.1277, 2}},
    {'T', 'L', 2, {571, 214, 551, 301}},
    {'T', 'L', 2, {571, 214, 624, 285}},
    {'T', 'L', 2, {720, 244, 746, 343}},
    {'T', 'L', 2, {635, 225, 661, 325}},
    {'T', 'L', 2, {729, 238, 754, 338}},
    {'T', 'L', 2, {732, 232, 758, 331}},
    {'t', 'L', 2, {571, 214, 556, 318}},
    {'t', 'L', 2, {571, 214, 571, 329}},
    {'t', 'L', 2, {571, 214, 590, 334}},
    {'t', 'L', 2, {571, 214, 609, 329}},
    {'t', 'L', 2, {571, 214, 624, 318}},
    {'t', 'L', 2, {571, 214, 629, 301}},
    {'u', 'K', 1, {2, 572, 216}},
    {'t', 'L', 2, {720, 220, 746, 319}},
    {'t', 'L', 2, {707, 215, 733, 315}},
    {'t', 'L', 2, {690, 213, 716, 313}},
    {'t', 'L', 2, {657, 215, 682, 315}},
    {'t', 'L', 2, {643, 220, 669, 319}},
};

}  // namespace

// The 0, 0, nullptr stand where Card8_2 passes the position and text of a second title line; this
// title needs none.
void Card8_1() { DrawCard(1, 15, 12, "8.1  Поверхность", 0, 0, nullptr, Sketch1); }

// The card is built in layers, which one stroke table could not give: white body, then chords,
// then the two contours on top.
void Card8_3() {
    if (!CardTitleFrame(3, 535, 12, "8.3  Квадрики  вращения", 0, 0, nullptr)) return;
    // The hyperboloid's outline: the left contour hyperbola bottom to top,
    // then its mirror image about the axis top to bottom.
    POINT outline[16];
    // Hyperbola3 runs from y = 173 up to y = 30, so outline[0] is the lower left end and
    // outline[7] the upper left one.
    for (int m = 0; m < 8; ++m) outline[m] = CardPixel(Hyperbola3[m][0], Hyperbola3[m][1]);
    // The index runs backwards so that the path goes on round the body: outline[8] mirrors
    // outline[7], x = 590 becoming 2 * 645.5 - 590 = 701 at the same height, and outline[15]
    // mirrors outline[0], 591 becoming 700. Copying y from the finished pixel keeps both sides
    // level.
    for (int m = 0; m < 8; ++m) outline[8 + m] = {MirroredPixel(outline[7 - m].x, CardX(645.5)), outline[7 - m].y};
    WhitePenAndBrush();
    // The fill comes before the chords, which it would otherwise cover.
    FillPointPath(outline, 16);
    DrawCardStrokes(3, Sketch3Lines, sizeof Sketch3Lines / sizeof Sketch3Lines[0]);
    // The white pen must not reach the contours, so their own pen is selected here, after the
    // chords are done.
    Select(Hovered(3) ? ThickPen(Red) : ThickPen(Violet));
    // Two calls of eight points leave the top open; a single path of sixteen would draw a line
    // across from outline[7] to outline[8].
    DrawPointPath(outline, 8);
    DrawPointPath(outline + 8, 8);
}

// Sketch4 selects its own brush and pens in its first rows, so those rows must stay ahead of the
// strokes that rely on them.
void Card8_4() { DrawCard(4, 15, 192, "8.4  Главный  меридиан", 0, 0, nullptr, Sketch4); }

// The curves in the right half of Sketch5 mirror those in the left about x = 390, to within a
// unit: centres 321 and 460, or 367 and 413. Both halves are written out, so a change to one row
// needs the same change to its partner.
void Card8_5() { DrawCard(5, 274, 192, "8.5  Тор", 0, 0, nullptr, Sketch5); }

// In Sketch6 the cone's lines all start at its apex (571, 214), while the cylinder's run parallel,
// each offset by about (26, 100), as from (635, 225) to (661, 325). Moving a single end breaks the
// figure.
void Card8_6() { DrawCard(6, 535, 192, "8.6  Конусы,  цилиндры", 0, 0, nullptr, Sketch6); }

// ------------------------------------------------------------------ 8.2
namespace {

// The vase's face in white, its shadowed parts in grey.
const CardStroke Sketch2Faces[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'c', 4, {345, 53, 441, 149, 393, 53, 393, 149}},
    {0, 'c', 4, {327, 53, 423, 149, 375, 149, 375, 53}},
    {0, 'R', 4, {360, 33, 408, 70}},
    {0, 'c', 4, {345, 95, 423, 173, 365, 134, 423, 134}},
    SelectStroke(ThinPen(LightGrey)),
    SelectStroke(ColorBrush(LightGrey)),
    {0, 'c', 4, {368, 118, 400, 150, 368, 134, 400, 134}},
    {0, 'c', 4, {400, 29, 442, 71, 421, 29, 421, 71}},
    {0, 'c', 4, {326, 29, 368, 71, 347, 71, 347, 29}},
    {0, 'R', 4, {353, 126, 415, 134}},
};
// clang-format off
const CardStroke Sketch2Lines[] = {
    {'T', 'L', 2, {415, 127, 353, 127}},
    {'T', 'L', 2, {408, 33, 360, 33}},
    {'T', 'a', 6, {384, 134, 38, 0, 0, 2}},
    {'T', 'a', 6, {384, 134, 24, 0, 0, 2}},
    {'T', 'a', 6, {384, 134, 16, 0, 0, 2}},
};
// clang-format on
const CardStroke Sketch2Marks[] = {
    {0, 'P', 1, {402, 70}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'a', 6, {384, 134, 31, 0, 0, 2}},
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {384, 173, 384, 25}},
    {0, 'L', 2, {340, 133, 428, 133}},
};

// Seven points make two cubic pieces that share xy[3]; the curve passes through points 0, 3 and 6,
// and the others only pull it. For a smooth join, points 2, 3 and 4 must lie nearly in line, as
// (356, 67), (348, 84), (341, 101) do in Left. The array reference makes the compiler refuse a
// table of another size.
void CardBezier(const double (&xy)[7][2]) {
    POINT pts[7];
    for (int i = 0; i < 7; ++i) pts[i] = CardPixel(xy[i][0], xy[i][1]);
    DrawBezier(pts, 7);
}

}  // namespace

void Card8_2() {
    if (!CardTitleFrame(2, 274, 12, "8.2  Меридиан  поверхности", 444, 27, "вращения")) return;
    // The filled faces go first, since they would hide any line drawn before them.
    DrawCardStrokes(2, Sketch2Faces, sizeof Sketch2Faces / sizeof Sketch2Faces[0]);
    DrawCardStrokes(2, Sketch2Lines, sizeof Sketch2Lines / sizeof Sketch2Lines[0]);
    // Left and Right are mirror images about the axis x = 384: each pair of x values adds up to
    // 768, as 360 + 408 or 341 + 427, at equal y. Change them together.
    static const double Left[7][2] = {{360, 33}, {380, 50}, {356, 67}, {348, 84}, {341, 101}, {347, 116}, {354, 127}};
    static const double Right[7][2] = {{408, 33}, {388, 50}, {412, 67}, {420, 84}, {427, 101}, {421, 116}, {414, 127}};
    // No pen is selected for the two contours, so they take the one in force after Sketch2Lines.
    CardBezier(Left);
    CardBezier(Right);
    // The marks come last so that the axes lie over the faces, and because this table switches to
    // dashed and dash-dot pens, which must not carry over to the contours.
    DrawCardStrokes(2, Sketch2Marks, sizeof Sketch2Marks / sizeof Sketch2Marks[0]);
}

// ------------------------------------------------------------------ 8.16
namespace {

// clang-format off
const double Funnel16[7][2] = {{147.5, 1040.3}, {199, 935}, {67, 935}, {83.5, 968.8},
                               {52, 960.8},     {52, 1016.1}, {147.5, 1040.3}};
// clang-format on
const CardStroke Sketch16[] = {
    {'T', 'L', 5, {147.5, 1040.3, 199, 935, 67, 935, 83.5, 968.8, 147.5, 1040.3}},
    {'T', 'L', 2, {83.5, 968.8, 52, 960.8}},
    {'T', 'L', 2, {147.5, 1040.3, 52, 1016.1}},
    {'t', 'L', 3, {83.5, 968.8, 133, 1070, 147.5, 1040.3}},
};
// The axes are worked out from the outline: x = 133 is midway between the cone's corners 67 and
// 199, and the slanting axis has the slope of the cylinder's edges, about 0.25, and passes x = 52
// at y = 988.5, midway between 960.8 and 1016.1.
const CardStroke Sketch16Axes[] = {
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {133, 932, 133, 1073}},
    {0, 'L', 2, {49, 987.7, 136, 1009.7}},
};

}  // namespace

// The place follows the grid of three columns with rows 180 units apart: item 16 opens the sixth
// row, so y = 12 + 5 * 180 = 912.
void Card8_16() {
    if (!CardTitleFrame(16, 15, 912, "8.16 Стыковать цилиндр с конусом", 0, 0, nullptr)) return;
    POINT funnel[7];
    // Funnel16 repeats its first point at the end, so the path closes itself; adding a corner
    // means changing the 7 here, in the array and in the fill.
    for (int i = 0; i < 7; ++i) funnel[i] = CardPixel(Funnel16[i][0], Funnel16[i][1]);
    WhitePenAndBrush();
    FillPointPath(funnel, 7);
    // The two cylinder edges stop at x = 52, at y = 960.8 and 1016.1, exactly where the Break
    // curve begins and ends; move them together.
    DrawCardStrokes(16, Sketch16, sizeof Sketch16 / sizeof Sketch16[0]);
    // clang-format off
    static const double Break[7][2] = {{52, 960.8}, {49.6, 969.1}, {47.8, 974.6}, {49.6, 988.5},
                                       {52, 1002.3}, {54.4, 1007.8}, {52, 1016.1}};
    // clang-format on
    CardBezier(Break);
    // Drawn after the Break curve, which selects no pen of its own and would otherwise risk taking
    // the dash-dot one.
    DrawCardStrokes(16, Sketch16Axes, sizeof Sketch16Axes / sizeof Sketch16Axes[0]);
}

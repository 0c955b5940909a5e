// The cards of problems 14.1 to 14.17 in the chapter grid: each a title and
// a sketch of the problem's figure as a table of strokes, drawn by the
// browser's card routine.  14.10 is built about a centre of the card's own
// places (CardX, CardY) and 14.16 has a circle scaled across, so those two
// draw a part by hand.
#include "chapters/ch14/ch14_1.h"

#include "browser/card_sketch.h"

namespace {

constexpr CardStroke WhiteBrush = SelectStroke(ColorBrush(White));
// Fills made with the white pen show no edge of their own, so a table that opens with this stroke
// has to draw the visible edges again after switching to the 'T' pen.
constexpr CardStroke WhitePenAndBrush = SelectStroke('w', ColorBrush(White));
// The first value is the resting look and the second the hovered one, the same choice that
// Card14_10 makes by hand from HoverItem.
constexpr CardStroke MarkerBrush = SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red));
constexpr CardStroke DashDotStrokes = SelectStroke(DashDotPen(Blue), DashDotPen(Red));
constexpr CardStroke BlueThinPen = SelectStroke(ThinPen(DarkBlue), ThinPen(Red));

// The third field counts the x, y pairs that follow. 'K' puts one more number, its marker size,
// before the pairs, so two points take five numbers. A 0 in the first field keeps the pen of the
// stroke before. Coordinates are places in the whole chapter grid, not offsets from the card's
// corner.
const CardStroke Sketch1[] = {
    WhiteBrush,
    {'T', 'L', 2, {47, 105, 199, 36}},
    {0, 'Q', 3, {204, 78, 103, 166, 119, 72}},
    {'t', 'K', 2, {3, 205, 78, 103, 166}},
    {0, 'K', 1, {2, 120, 73}},
};

// The 'p' fill and the 'r' outline share one set of eight numbers and must change together. Their
// box, 373 to 545 by 8 to 180, has its middle at (459, 94), which is where the last marker stands.
// The four-cornered shape comes between them, so it covers part of the fill while the outline runs
// over it.
const CardStroke Sketch2[] = {
    WhitePenAndBrush,
    {0, 'p', 0, {373, 8, 545, 180, 373, 8, 416, 168}},
    {'T', 'Q', 4, {298, 170, 368, 170, 459, 58, 389, 58}},
    {0, 'r', 0, {373, 8, 545, 180, 373, 8, 416, 168}},
    {0, 'L', 2, {376, 74, 389, 144}},
    {'t', 'K', 2, {3, 376, 74, 389, 144}},
    MarkerBrush,
    {0, 'M', 1, {459, 94}},
};

// The two 'r' strokes use the same box with their end points exchanged, so each draws the half of
// the oval that the other leaves. The second half has the 'd' pen, which sets it apart from the
// first.
const CardStroke Sketch3[] = {
    WhitePenAndBrush,
    {0, 'B', 0, {611, 109, 642, 173}},
    {0, 'Q', 3, {628, 109, 702, 141, 628, 172}},
    {'T', 'Q', 3, {702, 37, 611, 47, 642, 101}},
    {0, 'r', 0, {611, 109, 642, 173, 627, 109, 627, 173}},
    {0, 'L', 2, {628, 109, 702, 141}},
    {0, 'L', 2, {628, 172, 702, 141}},
    {0, 'L', 2, {627, 53, 666, 53}},
    {0, 'O', 0, {644, 141, 20}},
    {'d', 'r', 0, {611, 109, 642, 173, 627, 173, 627, 109}},
};

// The circle spans 131 - 22 = 109 to 153 and so matches the width of the 'R' box above it, 110 to
// 153. A change of the radius needs the box changed too.
const CardStroke Sketch4[] = {
    WhiteBrush,
    {'T', 'R', 0, {110, 288, 153, 210}},
    {0, 'D', 0, {131, 318, 22}},
    {0, 'L', 2, {80, 258, 183, 258}},
    {0, 'L', 2, {76, 216, 186, 266}},
    {0, 'L', 2, {76, 336, 186, 353}},
};

// The four triangles are filled first without an edge, then 'L' runs through the same three points
// and leaves the closing side open: the first has no line from (311, 210) back to (301, 251). The
// two four-cornered shapes come later so that they lie over the triangles.
const CardStroke Sketch5[] = {
    WhitePenAndBrush,
    {0, 'Q', 3, {301, 251, 342, 251, 311, 210}},
    {0, 'Q', 3, {301, 342, 342, 317, 311, 317}},
    {0, 'Q', 3, {451, 220, 461, 246, 488, 215}},
    {0, 'Q', 3, {451, 327, 461, 348, 488, 348}},
    {'T', 'L', 3, {301, 251, 342, 251, 311, 210}},
    {0, 'L', 3, {301, 342, 342, 317, 311, 317}},
    {0, 'L', 3, {451, 220, 461, 246, 488, 215}},
    {0, 'L', 3, {451, 327, 461, 348, 488, 348}},
    {0, 'Q', 4, {415, 353, 353, 312, 374, 276, 436, 317}},
    {0, 'Q', 4, {415, 220, 353, 231, 374, 262, 436, 251}},
    {'t', 'L', 2, {280, 271, 505, 271}},
    {0, 'M', 8, {341, 251, 341, 317, 462, 245, 462, 348, 415, 353, 415, 220, 436, 317, 436, 251}},
};

// As in Sketch5, the squares are filled first and then outlined on three sides only, here after
// the crossing lines. The upper one stays open between (688, 236) and (663, 216), the lower one
// between (663, 303) and (688, 315).
const CardStroke Sketch6[] = {
    WhitePenAndBrush,
    {0, 'Q', 4, {663, 216, 642, 235, 667, 252, 688, 236}},
    {0, 'Q', 4, {663, 302, 642, 322, 667, 333, 688, 314}},
    {'T', 'L', 2, {621, 326, 683, 341}},
    {0, 'L', 2, {631, 289, 712, 326}},
    {0, 'L', 2, {682, 297, 658, 355}},
    {0, 'L', 2, {621, 245, 683, 245}},
    {0, 'L', 2, {631, 194, 712, 252}},
    {0, 'L', 2, {683, 277, 658, 238}},
    {0, 'L', 4, {663, 216, 642, 235, 667, 252, 688, 236}},
    {0, 'L', 4, {688, 315, 667, 333, 642, 322, 663, 303}},
    {'t', 'L', 2, {540, 285, 760, 285}},
    {0, 'M', 6, {663, 217, 663, 303, 668, 252, 668, 333, 689, 236, 688, 315}},
};

// The first three lines are one view and the next three the other, in the same order and with the
// same x at their ends. Both markers lie on the third line of their view at x 174: 389 + 21 * 30 /
// 34 is about 408, and 461 + 21 * 52 / 34 about 493.
const CardStroke Sketch7[] = {
    WhiteBrush,
    {'T', 'L', 2, {102, 438, 144, 438}},
    {0, 'L', 2, {89, 412, 132, 412}},
    {0, 'L', 2, {153, 389, 187, 419}},
    {0, 'L', 2, {102, 532, 144, 501}},
    {0, 'L', 2, {89, 511, 132, 480}},
    {0, 'L', 2, {153, 461, 187, 513}},
    {'t', 'L', 2, {25, 452, 240, 452}},
    {0, 'M', 2, {174, 493, 174, 408}},
};

const CardStroke Sketch8[] = {
    WhiteBrush,
    {'T', 'Q', 3, {350, 406, 431, 406, 384, 464}},
    {0, 'Q', 3, {350, 481, 431, 510, 384, 532}},
    {'t', 'L', 2, {285, 474, 505, 474}},
    {0, 'M', 2, {406, 394, 406, 522}},
};

const CardStroke Sketch9[] = {
    WhiteBrush,
    {'T', 'L', 2, {662, 456, 710, 468}},
    {0, 'L', 2, {662, 456, 620, 390}},
    {0, 'L', 2, {662, 499, 620, 529}},
    {'t', 'L', 2, {545, 475, 750, 475}},
    {0, 'M', 3, {662, 456, 662, 499, 710, 468}},
};

// The line at y 590 touches the circle at its top, 630 - 40, and the first marker sits on that
// contact at (360, 590). The second marker is where the slanting line crosses y 660: at x 422 it
// has come to 700 - 22 * 90 / 50, about 660.
const CardStroke Sketch11[] = {
    WhiteBrush,
    {'T', 'D', 0, {360, 630, 40}},
    {0, 'L', 2, {300, 660, 470, 660}},
    {0, 'L', 2, {400, 700, 450, 610}},
    {0, 'L', 2, {305, 590, 430, 590}},
    {'t', 'K', 2, {2.5, 360, 590, 422, 660}},
};

// Lines come in pairs, one for each view, with equal x at their ends. The left ends are repeated
// in the 't' connectors and again in the 'K' list, so moving one end means changing three strokes.
const CardStroke Sketch12[] = {
    WhiteBrush,
    {'T', 'L', 2, {565, 615, 620, 575}},
    {0, 'L', 2, {565, 670, 620, 670}},
    {0, 'L', 2, {595, 612, 665, 612}},
    {0, 'L', 2, {595, 650, 665, 675}},
    {0, 'L', 2, {610, 624, 695, 624}},
    {0, 'L', 2, {610, 680, 695, 710}},
    {'t', 'L', 2, {565, 615, 565, 670}},
    {0, 'L', 2, {595, 612, 595, 650}},
    {0, 'L', 2, {610, 624, 610, 680}},
    {0, 'K', 6, {2.2, 565, 615, 565, 670, 595, 612, 595, 650, 610, 624, 610, 680}},
};

// The first line cuts the circle at (110, 836) and (146, 800), straight below and straight right
// of the centre by the radius 36. The piece between these points is drawn again after the circle
// with the 'd' pen. The centre lines reach 41 from the centre, 5 past the edge.
const CardStroke Sketch13[] = {
    WhiteBrush,
    {'T', 'L', 2, {95, 851, 175, 771}},
    {0, 'D', 0, {110, 800, 36}},
    {0, 'L', 2, {95, 885, 175, 845}},
    {'d', 'L', 2, {110, 836, 146, 800}},
    {'t', 'L', 2, {175, 771, 175, 845}},
    {0, 'M', 2, {175, 771, 175, 845}},
    DashDotStrokes,
    {0, 'L', 2, {110, 759, 110, 841}},
    {0, 'L', 2, {69, 800, 151, 800}},
};

const CardStroke Sketch14[] = {
    WhiteBrush,
    {'T', 'Q', 3, {340, 835, 410, 835, 410, 753}},
    {0, 'Q', 3, {340, 845, 410, 845, 410, 890}},
    {'t', 'M', 2, {410, 835, 410, 890}},
};

// The horizontal lines follow the triangles so that they run across them. The 't' strokes then
// join their ends into one slanted four-sided frame in each view.
const CardStroke Sketch15[] = {
    WhiteBrush,
    {'T', 'Q', 3, {600, 795, 640, 750, 690, 795}},
    {0, 'Q', 3, {600, 860, 640, 830, 690, 890}},
    {0, 'L', 2, {590, 760, 730, 760}},
    {0, 'L', 2, {590, 875, 730, 875}},
    {0, 'L', 2, {580, 810, 720, 810}},
    {0, 'L', 2, {580, 845, 720, 845}},
    {'t', 'L', 2, {590, 760, 580, 810}},
    {0, 'L', 2, {730, 760, 720, 810}},
    {0, 'L', 2, {590, 875, 580, 845}},
    {0, 'L', 2, {730, 875, 720, 845}},
};

// Before and after the circle of 14.16, whose radius is scaled across.
const CardStroke Sketch16Base[] = {
    WhiteBrush,
    {'T', 'R', 0, {130, 935, 190, 1000}},
};
const CardStroke Sketch16Rest[] = {
    {'T', 'L', 2, {60, 975, 120, 950}},
    {0, 'L', 2, {60, 1035, 120, 1070}},
    {'t', 'L', 2, {60, 1035, 60, 975}},
    {0, 'M', 2, {60, 975, 60, 1035}},
    DashDotStrokes,
    {0, 'L', 2, {160, 930, 160, 1075}},
    {0, 'L', 2, {125, 1040, 195, 1040}},
};

// The axis of 14.17 runs on from (300, 1020) past (370, 970) to 1.6 times
// that distance.
const CardStroke Sketch17[] = {
    MarkerBrush,
    DashDotStrokes,
    {0, 'L', 2, {300, 1020, 1.6 * 370 - 0.6 * 300, 1.6 * 970 - 0.6 * 1020}},
    BlueThinPen,
    {0, 'L', 2, {340, 980, 340, 1050}},
    {0, 'L', 2, {370, 970, 370, 1065}},
    {0, 'M', 4, {340, 980, 340, 1050, 370, 970, 370, 1065}},
};

}  // namespace

// A card's place follows from its number: the row is (n - 1) / 3 and the column the remainder,
// with columns at x 15, 275 and 534 and rows 180 apart from y 12. Card 17 has row 5 and column 1,
// hence (275, 912).
void Card14_1() { DrawCard(1, 15, 12, "14.1  Прямоугольный  треугольник", 0, 0, nullptr, Sketch1); }
void Card14_2() { DrawCard(2, 275, 12, "14.2  Цилиндр  и  сфера", 0, 0, nullptr, Sketch2); }
void Card14_3() { DrawCard(3, 534, 12, "14.3  Конус  и  окружность", 0, 0, nullptr, Sketch3); }
void Card14_4() { DrawCard(4, 15, 192, "14.4  Цилиндр,  плоскость  и  сфера", 0, 0, nullptr, Sketch4); }
void Card14_5() { DrawCard(5, 275, 192, "14.5  Параллелограмм", 0, 0, nullptr, Sketch5); }
void Card14_6() { DrawCard(6, 534, 192, "14.6  Квадрат", 0, 0, nullptr, Sketch6); }
void Card14_7() { DrawCard(7, 15, 372, "14.7  Эквидистантная  точка", 0, 0, nullptr, Sketch7); }
void Card14_8() { DrawCard(8, 275, 372, "14.8  Прямая  и  плоскость", 0, 0, nullptr, Sketch8); }
void Card14_9() { DrawCard(9, 534, 372, "14.9  Достроить  куб", 0, 0, nullptr, Sketch9); }

// A cone standing on the level plane above a sphere: the centre C and the
// radius R in design units of the card's grid, the plane's trace 5 units
// above the sphere, the apex 60 above the trace.
void Card14_10() {
    // A false result means that nothing more is drawn for this card.
    if (!CardTitleFrame(10, 15, 552, "14.10  Равнонаклонённая", 90, 569, "касательная  плоскость")) return;
    const bool hovered = HoverItem == 10;
    // With these numbers the trace lies at y 648 and the apex at 588. The other shapes are built
    // from these values, so changing the centre or radius moves the whole sketch except the
    // trace's fixed ends at x 25 and 240.
    constexpr double cx = 130, cy = 683, r = 30, trace = cy - r - 5, apex = trace - 60;
    const auto at = [](double x, double y) { return Pt{CardX(x), CardY(y)}; };
    Select(ColorBrush(White));
    UseCardPen('T', hovered);
    const Pt cone[] = {{cx - r, trace}, {cx + r, trace}, {cx, apex}};
    DrawCardPolygon(cone);
    const Pt c = at(cx, cy);
    // DrawCircle gets converted places, unlike the DrawCard helpers, which are given design units
    // here. The radius goes through CardX alone, so one scale serves both directions and the
    // figure stays a circle.
    DrawCircle(c.x, c.y, CardX(r));
    Select(hovered ? ColorBrush(Red) : ColorBrush(DarkBlue));
    UseCardPen('t', hovered);
    DrawCardLine({25, trace}, {240, trace});
    DrawCircle(c.x, c.y, CardX(1.5));
    // The centre lines come last so that the white fills cannot hide them. They run 10 past the
    // circle at the sides, 3 below it and 5 above the apex.
    Select(hovered ? DashDotPen(Red) : DashDotPen(Blue));
    DrawCardLine({cx - r - 10, cy}, {cx + r + 10, cy});
    DrawCardLine({cx, cy + r + 3}, {cx, apex - 5});
}

void Card14_11() { DrawCard(11, 275, 552, "14.11  Центр  касательной  сферы", 0, 0, nullptr, Sketch11); }
void Card14_12() { DrawCard(12, 534, 552, "14.12  Сфера,  касательная", 645, 569, "к  трём  прямым", Sketch12); }
void Card14_13() { DrawCard(13, 15, 732, "14.13  Вторая  проекция  сферы", 0, 0, nullptr, Sketch13); }
void Card14_14() { DrawCard(14, 275, 732, "14.14   Вписанная  в  пирамиду", 455, 750, "сфера", Sketch14); }
void Card14_15() { DrawCard(15, 534, 732, "14.15   Шар  на  линии  ската", 0, 0, nullptr, Sketch15); }

void Card14_16() {
    if (!CardTitleFrame(16, 15, 912, "14.16   Сечение  цилиндра", 0, 0, nullptr)) return;
    // The circle that follows is drawn with the white brush and 'T' pen selected by this first
    // table, so the three steps must stay in this order.
    DrawCardStrokes(16, Sketch16Base, sizeof Sketch16Base / sizeof Sketch16Base[0]);
    DrawCircle(CardX(160), CardY(1040), CardX(30));
    DrawCardStrokes(16, Sketch16Rest, sizeof Sketch16Rest / sizeof Sketch16Rest[0]);
}

void Card14_17() { DrawCard(17, 275, 912, "14.17  Достроить проекцию оси", 430, 929, "цилиндра", Sketch17); }

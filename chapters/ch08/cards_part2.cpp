// The cards of chapter 8 from 8.7 on: sketch tables drawn by the browser's
// card routine, with the chords, arcs and computed figures that the tables
// lack drawn here between the table's parts.
#include <array>
#include <cmath>

#include "browser/card_sketch.h"
#include "kit/drawing.h"
#include "chapters/ch08/ch08.h"

namespace {

// The cards with computed figures lay white areas first and then draw lines over them. Drawing
// uses whatever pen and brush were selected last, so a helper such as CardThick governs every
// stroke after it until the next Select. HoverItem is read again at each helper call, and the item
// number handed over must be the card's own, or its lines would turn red with another card.
// Coordinates are absolute on a grid shared by the cards, not measured from a card's corner.
bool Hovered(int item) { return HoverItem == item; }
// The pen is white as well as the brush, so that a filled area shows no border of its own; the
// visible edges are drawn later with a Card pen.
void WhitePen() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
}
void CardThin(int item) { Select(Hovered(item) ? ThinPen(Red) : ThinPen(Violet)); }
void CardThick(int item) { Select(Hovered(item) ? ThickPen(Red) : ThickPen(Violet)); }
void CardDashDot(int item) { Select(Hovered(item) ? DashDotPen(Red) : DashDotPen(Blue)); }

// ------------------------------------------------------------------ 8.7
// clang-format off
const CardStroke Sketch7[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'c', 4, {84, 376, 232, 524, 188, 383, 79, 426}},
    {'T', 'r', 4, {84, 376, 232, 524, 188, 383, 99, 495}},
    SelectStroke('w', ColorBrush(White)),
    {0, 'c', 4, {76, 368, 240, 532, 79, 426, 179, 529}},
    {'w', 'G', 10, {161, 393, 138, 411, 126, 438, 128, 471, 145, 497, 170, 509, 206, 516, 178, 528, 99, 495, 79, 426}},
    {'T', 'A', 7, {180, 450, 55, 60, -7.12, 2.75, 1}},
    {'T', 'L', 2, {178, 528, 145, 497}}, {'T', 'L', 2, {149, 531, 128, 471}}, {'T', 'L', 2, {114, 518, 126, 438}},
    {'T', 'L', 2, {83, 484, 138, 411}},  {'T', 'L', 2, {105, 399, 110, 414}}, {'T', 'L', 2, {135, 380, 131, 405}},
    {'T', 'L', 2, {164, 377, 148, 398}}, {'T', 'L', 2, {206, 516, 169, 509}}, {'T', 'L', 2, {188, 383, 161, 393}},
    {'T', 'L', 2, {79, 426, 161, 393}},
    {'T', 'r', 4, {76, 368, 240, 532, 79, 426, 206, 516}},
    {'d', 'L', 2, {99, 495, 170, 509}}, {'d', 'L', 2, {85, 441, 145, 497}}, {'d', 'L', 2, {110, 414, 128, 471}},
    {'d', 'L', 2, {131, 405, 126, 438}}, {'d', 'L', 2, {148, 398, 138, 411}},
    {0, 'r', 4, {84, 376, 232, 524, 188, 383, 99, 495}},
};
// clang-format on

// ------------------------------------------------------------------ 8.8
// clang-format off
const CardStroke Sketch8[] = {
    {'f', 'Q', 4, {326, 427, 468, 391, 432, 532, 363, 496}},
    {'t', 'L', 5, {326, 427, 432, 427, 432, 532, 326, 532, 326, 427}},
    {'t', 'L', 4, {432, 427, 468, 391, 468, 496, 432, 532}},
    {'t', 'L', 3, {326, 427, 363, 391, 468, 391}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'L', 3, {326, 532, 363, 496, 468, 496}},
    {0, 'L', 2, {363, 496, 363, 391}},
    {'T', 'L', 2, {326, 427, 468, 391}}, {'T', 'L', 2, {432, 532, 363, 496}},
    {'T', 'L', 2, {345, 461, 450, 461}}, {'T', 'L', 2, {354, 479, 441, 497}}, {'T', 'L', 2, {336, 444, 459, 426}},
    {'T', 'L', 2, {331, 436, 464, 408}}, {'T', 'L', 2, {359, 487, 436, 515}}, {'T', 'L', 2, {349, 470, 445, 479}},
    {'T', 'L', 2, {340, 453, 454, 444}}, {'T', 'L', 2, {326, 427, 363, 496}}, {'T', 'L', 2, {468, 391, 432, 532}},
};
// clang-format on

// ------------------------------------------------------------------ 8.9
// clang-format off
const CardStroke Sketch9[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'c', 4, {562, 474, 690, 516, 567, 502, 648, 514}},
    {0, 'c', 4, {549, 418, 677, 542, 610, 418, 550, 487}},
    {0, 'c', 4, {672, 444, 800, 486, 677, 472, 758, 484}},
    {'w', 'G', 4, {610, 418, 648, 514, 567, 502, 550, 487}},
    {'w', 'G', 4, {720, 405, 758, 484, 677, 472, 660, 412}},
    {'T', 'A', 7, {626, 495, 64, 21, -0.1228, 0.9004, 3}},
    {'T', 'A', 7, {613, 480, 64, 62, 100, -0.1292, 1}},
    {'T', 'A', 7, {736, 465, 64, 21, -0.1228, 0.9004, 3}},
    {'T', 'L', 2, {720, 405, 660, 412}}, {'T', 'L', 2, {611, 418, 648, 514}}, {'T', 'L', 2, {550, 487, 566, 502}},
    {'T', 'L', 2, {720, 405, 758, 484}}, {'T', 'L', 2, {660, 412, 677, 472}},
    {'t', 'L', 2, {610, 480, 550, 487}}, {'t', 'L', 2, {610, 480, 648, 514}}, {'t', 'L', 2, {610, 480, 610, 418}},
    {'t', 'L', 2, {720, 450, 660, 457}}, {'t', 'L', 2, {720, 450, 758, 484}}, {'t', 'L', 2, {720, 450, 720, 405}},
    {'t', 'L', 2, {639, 515, 601, 419}}, {'t', 'L', 2, {629, 516, 592, 421}}, {'t', 'L', 2, {619, 516, 583, 425}},
    {'t', 'L', 2, {608, 515, 574, 431}}, {'t', 'L', 2, {596, 513, 565, 439}}, {'t', 'L', 2, {581, 510, 556, 453}},
    {'t', 'L', 2, {749, 485, 711, 406}}, {'t', 'L', 2, {739, 486, 702, 407}}, {'t', 'L', 2, {729, 486, 693, 408}},
    {'t', 'L', 2, {718, 485, 684, 409}}, {'t', 'L', 2, {706, 483, 675, 411}}, {'t', 'L', 2, {691, 480, 666, 412}},
};
// clang-format on

// ----------------------------------------------------------- 8.13 - 8.15
const CardStroke Sketch13[] = {
    {'f', 'Q', 3, {196, 861, 130, 750, 64, 861}},
    {0, 'B', 4, {63, 843, 197, 887}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'A', 7, {130, 865, 67, 22, 0, 0, 1}},
    {'T', 'L', 3, {196, 861, 130, 750, 64, 861}},
    {'T', 'A', 7, {130, 865, 67, 22, 0, 0, 2}},
    SelectStroke(ThinPen(DarkBlue), ThinPen(Red)),
    SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'M', 1, {130, 865}},
};
// clang-format off
const CardStroke Sketch14[] = {
    {'T', 'B', 4, {323, 755, 457, 889}},
    {'T', 'A', 7, {390, 822, 67, 22, 0, 0, 2}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'A', 7, {390, 822, 67, 22, 0, 0, 1}},
    SelectStroke(ThinPen(DarkBlue), ThinPen(Red)),
    SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'M', 2, {390, 822, 420, 790}},
};
// clang-format on
// clang-format off
const CardStroke Sketch15[] = {
    {'T', 'B', 4, {560, 760, 660, 860}},
    {'T', 'A', 7, {610, 810, 50, 29, 0, 0, 2}},
    {'T', 'L', 2, {660, 880, 710, 770}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'A', 7, {610, 810, 50, 29, 0, 0, 1}},
    {0, 'P', 1, {610, 810}},
};
// clang-format on

}  // namespace

// Sketch7 holds places on the shared grid: its x values run from 76 to 240 for a card placed at
// 15. Moving a card therefore means shifting its table as well as the two numbers here.
void Card8_7() { DrawCard(7, 15, 372, "8.7  Торсы", 0, 0, nullptr, Sketch7); }

void Card8_8() { DrawCard(8, 274, 372, "8.8  Косая  плоскость", 0, 0, nullptr, Sketch8); }

void Card8_9() { DrawCard(9, 535, 372, "8.9  Коноиды,  цилиндроиды", 0, 0, nullptr, Sketch9); }

// Each generator is found from its point P on AB in three steps: along PO up to the level of Z,
// from there straight up to the circle at Q, then along PQ to the upright at G.
void Card8_10() {
    if (!CardTitleFrame(10, 15, 552, "8.10  Три  направляющие", 0, 0, nullptr)) return;
    // The sketch on the card's grid: the upright directrix from O down to D,
    // the quarter circle about Z of radius R and the directrix from A to B
    // on the level of A; the generators run from points P of AB through the
    // upright and the circle, the surface's face shaded white under them.
    const Pt o = {145, 665}, z = {163, 683}, a = {190, 710};
    const double R = 55.5;
    // Slope of the line from the circle's leftmost point (107.5, 683) to O: -18 / 37.5 = -0.48.
    // Carried on to the level 710 it gives B at x = 145 - 45 / 0.48 = 51.25.
    const double s2 = (o.y - z.y) / (o.x - z.x + R);
    const Pt b = {o.x + (a.y - o.y) / s2, a.y};
    // Slope of the line from A through the circle's top (163, 627.5): -82.5 / -27, about 3.06. At
    // x = 145 it reaches D at y = 572.5.
    const double s3 = (z.y - R - a.y) / (z.x - a.x);
    const Pt d = {o.x, a.y + (o.x - a.x) * s3};
    // E is the point where the solid part of the last generator stops: with t = 0.3, V = B + 0.3
    // (O - B), which is the same mix. Change the 0.7 and 0.3 together with that t.
    const Pt e = {0.7 * b.x + 0.3 * o.x, 0.7 * b.y + 0.3 * o.y};
    const Pt face[8] = {d, a, b, e, e + Pt{33.5, -35}, e + Pt{56, -67}, e + Pt{70, -100}, e + Pt{72, -107}};
    WhitePen();
    DrawCardPolygon(face);
    const double step = (a.x - b.x) / 8;
    // P runs from A (i = 0, generator ending in D) to B (i = 8, ending in O), in steps of 17.34.
    for (int i = 0; i <= 8; ++i) {
        const Pt p = {a.x - i * step, a.y};
        // The division needs P off the upright. With eight steps P passes x = 145 between i = 2
        // (155.3) and i = 3 (138.0), so it holds; check this again if the step count or A changes.
        const double s4 = (o.y - a.y) / (o.x - p.x);
        const double x1 = p.x + (z.y - a.y) / s4;
        // The minus sign takes the upper half of the circle, as y grows downwards. At i = 8 x1 is
        // the circle's leftmost x, the radicand is zero, and rounding could push it just below.
        const Pt q = {x1, z.y - ClampedRoot(R * R - (x1 - z.x) * (x1 - z.x))};
        const double s5 = (q.y - a.y) / (q.x - p.x);
        const Pt g = {o.x, a.y + (o.x - p.x) * s5};
        // Share of the generator drawn solid from P; the rest up to G is dotted. For i below 6 it
        // is 1, so V falls on G and no dotted part is needed.
        const double t = i == 6 ? 0.8 : i == 7 ? 0.55 : i == 8 ? 0.3 : 1;
        const Pt v = {p.x + t * (g.x - p.x), p.y + t * (g.y - p.y)};
        CardThin(10);
        DrawCardLine(p, v);
        if (i >= 6) {
            Select(Hovered(10) ? DottedPen(Red) : DottedPen(Blue));
            DrawCardLine(v, g);
        }
    }
    // The directrices come last so that the thick lines lie over the ends of the thin generators.
    CardThick(10);
    DrawCardCircleArc(z, R, -UprightSlope, 0, FirstToSecond);
    DrawCardLine(a, b);
    DrawCardLine(o, d);
}

void Card8_11() {
    if (!CardTitleFrame(11, 274, 552, "8.11  Геликоиды", 0, 0, nullptr)) return;
    // The helicoid's generators about the axis x 392 on the card's grid:
    // from the inner helix (radius 17) to the outer (radius 52), a twelfth
    // of a turn and 6 units higher each, the first two on the level 710.
    Pt outer[25], inner[25];
    outer[0] = {432, 710};
    inner[0] = {409, 710};
    for (int i = 1; i <= 24; ++i) {
        // Pi / 12 is 15 degrees, so 24 steps make one whole turn. Index 1 stays on 710 and the
        // climb starts at index 2, which puts the last generator at 710 - 23 * 6 = 572.
        const double a = i * Pi / 12, y = i == 1 ? 710 : outer[i - 1].y - 6;
        outer[i] = {392 + 52 * std::cos(a), y};
        inner[i] = {392 + 17 * std::cos(a), y};
    }
    WhitePen();
    // All strips are filled before any line is drawn: a strip's white outline runs along the
    // generators it shares with its neighbours and would wipe them.
    for (int i = 1; i <= 24; ++i) {
        const Pt strip[4] = {outer[i - 1], inner[i - 1], inner[i], outer[i]};
        DrawCardPolygon(strip);
    }
    for (int i = 1; i <= 24; ++i) {
        CardThin(11);
        DrawCardLine(inner[i], outer[i]);
        CardThick(11);
        // The piece from outer[0] to outer[1] is left out: it runs along the level 710 from x 432
        // to 442.2, where generator 1 already lies.
        if (i >= 2) DrawCardLine(outer[i - 1], outer[i]);
        DrawCardLine(inner[i - 1], inner[i]);
    }
    CardDashDot(11);
    DrawCardLine({392, 710}, {392, 570});
}

void Card8_13() { DrawCard(13, 15, 732, "8.13  Построить  конус", 0, 0, nullptr, Sketch13); }

void Card8_14() { DrawCard(14, 274, 732, "8.14  Построить  сферу", 0, 0, nullptr, Sketch14); }

void Card8_15() { DrawCard(15, 534, 732, "8.15  Найти  ближайшую  точку", 0, 0, nullptr, Sketch15); }

void Card8_18() {
    if (!CardTitleFrame(18, 534, 912, "8.18  Вопросы и упражнения", 0, 0, nullptr)) return;
    // The count comes from sizeof, which works only while QuestionsFormSketch is visible as an
    // array with its size, not as a pointer.
    DrawCardStrokes(18, QuestionsFormSketch, sizeof QuestionsFormSketch / sizeof QuestionsFormSketch[0]);
    static const char* const Digits[] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) CardTextAt(577, 963 + 20 * i, Digits[i]);
}

// ------------------------------------------------------------------ 8.17
namespace {

// A chord or arc of the circle of radius r about (380, 1003), design units.
void Cut17(bool chord, double r, double x1, double y1, double x2, double y2) {
    const double l = 380 - r, t = 1003 - r, rr = 380 + r, b = 1003 + r;
    if (chord) DrawCardChord({l, t}, {rr, b}, {x1, y1}, {x2, y2});
    else DrawCardArc({l, t}, {rr, b}, {x1, y1}, {x2, y2});
}

}  // namespace

void Card8_17() {
    if (!CardTitleFrame(17, 275, 912, "8.17 Построить проекцию сферы", 0, 0, nullptr)) return;
    // R = 67.5, r1 = 45.9 and r2 = 58.86, so r2 lies between the other two; all later values
    // follow from these and the centre.
    const double R = 30 * 2.25, r1 = 0.68 * R, r2 = 0.6 * R + 0.4 * r1, cx = 380, cy = 1003;
    const double x1 = cx - R / 4, x2 = cx + R / 4;
    auto root = [](double v) { return ClampedRoot(v); };
    // Height at which the upright x1 meets the outline: 1003 - 65.36 = 937.64. The lower one
    // mirrors it about cy, and x2 shares both because it mirrors x1.
    const double y1 = cy - root(R * R - (x1 - cx) * (x1 - cx)), y2 = 2 * cy - y1;
    const double y5 = cy - root(r1 * r1 - (x1 - cx) * (x1 - cx)), y6 = 2 * cy - y5;
    const double y7 = cy - root(r2 * r2 - (x1 - cx) * (x1 - cx)), y8 = 2 * cy - y7;
    const double y3 = cy - 0.38 * R, y4 = cy + 0.38 * R;
    const double x3 = cx - root(R * R - (y3 - cy) * (y3 - cy)), x4 = 2 * cx - x3;
    const double x5 = cx - root(r1 * r1 - (y3 - cy) * (y3 - cy)), x6 = 2 * cx - x5;
    // Taken at the level y5, where circle r1 meets the uprights, so that the level edges drawn at
    // y5 and y6 end exactly on circle r2.
    const double x7 = cx - root(r2 * r2 - (y5 - cy) * (y5 - cy)), x8 = 2 * cx - x7;
    // The white pass covers the whole figure with overlapping pieces; their inner borders stay
    // unseen because the pen is white too.
    WhitePen();
    Cut17(true, R, x2, y1, x1, y1);
    Cut17(true, R, x1, y2, x2, y2);
    DrawCardRectangle({x1, y1}, {x2, y2});
    DrawCardRectangle({x3, y3}, {x4, y4});
    // DrawCircle is given converted values, unlike the DrawCard routines, which take grid
    // coordinates.
    DrawCircle(CardX(cx), CardY(cy), CardLength(r1));
    Cut17(true, R, x3, y3, x3, y4);
    Cut17(true, R, x4, y4, x4, y3);
    Cut17(true, r2, x8, y5, x7, y5);
    Cut17(true, r2, x7, y6, x8, y6);
    CardThick(17);
    Cut17(false, R, x2, y1, x1, y1);
    Cut17(false, R, x1, y2, x2, y2);
    Cut17(false, R, x3, y3, x3, y4);
    Cut17(false, R, x4, y4, x4, y3);
    DrawCardLine({x1, y1}, {x1, y2});
    DrawCardLine({x2, y1}, {x2, y2});
    // These level edges stop at x5 and x6, on circle r1, instead of crossing the disc.
    DrawCardLine({x3, y3}, {x5, y3});
    DrawCardLine({x3, y4}, {x5, y4});
    DrawCardLine({x4, y3}, {x6, y3});
    DrawCardLine({x4, y4}, {x6, y4});
    Cut17(false, r1, x1, y5, x1, y6);
    Cut17(false, r1, x2, y6, x2, y5);
    Cut17(false, r2, x1, y7, x7, y5);
    Cut17(false, r2, x7, y6, x1, y8);
    Cut17(false, r2, x2, y8, x8, y6);
    Cut17(false, r2, x8, y5, x2, y7);
    DrawCardLine({x1, y5}, {x7, y5});
    DrawCardLine({x2, y5}, {x8, y5});
    DrawCardLine({x1, y6}, {x7, y6});
    DrawCardLine({x2, y6}, {x8, y6});
    CardDashDot(17);
    DrawCardLine({cx - R - 10, cy}, {cx + R + 10, cy});
    DrawCardLine({cx, cy - R - 5}, {cx, cy + R + 5});
}

// ------------------------------------------------------------------ 8.12
namespace {

// The sketch of a helicoid: the samples CurveFirst to CurveLast of a tilted
// ellipse are the generating curve, turned about the upright x = HelixAxisX
// and lowered in Positions positions; the path of the curve's end runs from
// the ellipse through them.  The first position is filled up to its
// FirstCurveFilled-th sample, the last whole.
constexpr int EllipseSteps = 100;
// Both ends count, so a curve has 75 - 25 + 1 = 51 points; FirstCurveFilled must not exceed that.
constexpr int CurveFirst = 25;
constexpr int CurveLast = 75;
constexpr int Positions = 13;
constexpr int FirstCurveFilled = 41;
constexpr double HelixAxisX = 632;
// The turn of the first position, and the turn for each step of the
// positions' count (two steps a position).
constexpr double FirstTurn = -0.781;
// A position advances two steps, 0.26 radians; the last one (k = 12, j = 24) is turned by -0.781 -
// 3.12 = -3.901 and lowered by 48 pixels.
constexpr double TurnPerStep = 0.13;
using HelixEllipse = std::array<POINT, 2 * EllipseSteps + 1>;
using HelixCurve = std::array<POINT, CurveLast - CurveFirst + 1>;

// The curve in position k, step j = 2k: the ellipse's samples of the curve
// turned about the axis FirstTurn - TurnPerStep j and lowered 2j pixels.
HelixCurve CurveInPosition(const HelixEllipse& ellipse, int k) {
    const int j = 2 * k;
    const double theta = FirstTurn - TurnPerStep * j;
    HelixCurve curve;
    for (int p = CurveFirst; p <= CurveLast; ++p)
        curve[p - CurveFirst] = TurnedCardCorner(ellipse[p], HelixAxisX, theta, 2 * j);
    return curve;
}

}  // namespace

void Card8_12() {
    if (!CardTitleFrame(12, 535, 552, "8.12  Винтовые  поверхности", 0, 0, nullptr)) return;
    WhitePen();
    const POINT white[3] = {CardPixel(632, 600), CardPixel(605, 678), CardPixel(690, 617)};
    DrawPolygon(white, 3);
    Select(ThinPen(LightGrey));
    Select(ColorBrush(LightGrey));
    const POINT grey[3] = {CardPixel(632, 571), CardPixel(607, 663), CardPixel(633, 610)};
    DrawPolygon(grey, 3);
    HelixEllipse ellipse;
    // The array has room for 2 * EllipseSteps + 1 samples, so the step count passed here and the
    // array's size must change together.
    CardTiltedEllipseCorners({577, 640}, 78, 45, -1.732, EllipseSteps, ellipse.data());
    std::array<POINT, Positions + 1> endPath;
    // The path begins at the unturned end of the curve, hence one point more than there are
    // positions.
    endPath[0] = ellipse[CurveLast];
    for (int k = 0; k < Positions; ++k) endPath[k + 1] = CurveInPosition(ellipse, k).back();
    // The temporary curve lives until the end of this statement, so its data pointer is good for
    // the call but must not be kept.
    FillPointPath(CurveInPosition(ellipse, 0).data(), FirstCurveFilled);
    FillPointPath(CurveInPosition(ellipse, Positions - 1));
    // The area of the end path is filled white after the grey ones, covering the grey where they
    // overlap; swapping the fills would change the shading.
    WhitePen();
    FillPointPath(endPath);
    CardThick(12);
    DrawPointPath(endPath);
    // The curves are drawn after every fill, so that all thirteen stay visible.
    CardThin(12);
    for (int k = 0; k < Positions; ++k) DrawPointPath(CurveInPosition(ellipse, k));
}

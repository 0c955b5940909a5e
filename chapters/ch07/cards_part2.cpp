// The cards of items 11 to 18 of chapter 7 in the chapter grid.  The
// sketches of the conchoid and the strophoid are their constructions at a
// third and a fifth of their size, drawn at their grid places
// (CardPixel); the others are tables of strokes drawn by the
// browser's card routine.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

#include "browser/card_sketch.h"

// The conchoid of a circle with its pole on the circle, at a third of the
// size of the illustration's curve.  Its rays stand at 0 to 89 degrees at
// every scale, so that its four pieces meet near the ray at 90 degrees.
std::array<std::vector<POINT>, 4> ConchoidCardPieces() {
    std::array<std::vector<POINT>, 4> pieces;
    constexpr double px = 40, py = 275, cx = 170, r = 130, d = 100;  // the illustration's curve, design units
    const int rays = 90;
    auto& [branchA, mirrorA, branchB, mirrorB] = pieces;
    branchA.resize(rays + 1);
    mirrorA.resize(rays);
    branchB.resize(rays + 1);
    mirrorB.resize(rays);
    auto at = [&](double x, double y) { return CardPixel(0.33 * x + 320, 0.33 * y + 550); };
    for (int i = 0; i < rays; ++i) {
        const double k = std::tan(Radians(i));
        const Crossings qCrossings = LineMeetsCircle({cx, py}, r, {px, py}, k);
        const double qx = qCrossings.b.x, qy = qCrossings.b.y;
        const Crossings branchCrossings = PointsAlong({qx, qy}, k, d);
        branchA[i] = at(branchCrossings.a.x, branchCrossings.a.y);
        mirrorA[i] = at(branchCrossings.a.x, 2 * py - branchCrossings.a.y);
        branchB[i] = at(branchCrossings.b.x, branchCrossings.b.y);
        mirrorB[i] = at(branchCrossings.b.x, 2 * py - branchCrossings.b.y);
    }
    branchA[rays] = mirrorB[rays - 1];
    branchB[rays] = mirrorA[rays - 1];
    return pieces;
}

void Card7_11() {
    if (!CardTitleFrame(11, 275, 552, "7.11  Конхоида", 0, 0, nullptr)) return;
    UseCardPen('T', HoverItem == 11);
    for (const std::vector<POINT>& piece : ConchoidCardPieces()) DrawPointPath(piece);
}

// The strophoid, its construction at a fifth of its size with a wider S.
void Card7_12() {
    if (!CardTitleFrame(12, 534, 552, "7.12  Строфоида", 0, 0, nullptr)) return;
    constexpr double ox = 185, oy = 275, h = 15, d = 300;  // the illustration's curve, design units
    // The branch along the asymptote and the one through the loop, each with
    // its mirror image below the axis, one point after the other.
    std::vector<POINT> asym, asymMirror, loop, loopMirror;
    auto at = [&](std::vector<POINT>& piece, std::vector<POINT>& mirror, double x, double y) {
        piece.push_back(CardPixel(0.2 * x + 610, 0.2 * y + 587));
        mirror.push_back(CardPixel(0.2 * x + 610, 0.2 * (2 * oy - y) + 587));
    };
    at(asym, asymMirror, ox, oy);
    at(loop, loopMirror, ox, oy);
    auto marks = [&](double qy) {
        const double r = oy - qy;
        return PointsAlong({ox, qy}, r / d, r);
    };
    for (int n = 1; n <= 16; ++n) {
        const Crossings mark = marks(oy - n * h);
        at(asym, asymMirror, mark.a.x, mark.a.y);
        at(loop, loopMirror, mark.b.x, mark.b.y);
    }
    // The loop's far run: Q 20 pixels higher each time, to 2400 pixels above.
    const double rise = DesignY(20), last = DesignY(-2400);
    for (double q = oy - 17 * h - rise; q > last; q -= rise) {
        const Crossings mark = marks(q);
        at(loop, loopMirror, mark.b.x, mark.b.y);
    }
    at(loop, loopMirror, ox + d, oy);
    const bool hovered = HoverItem == 12;
    UseCardPen('T', hovered);
    DrawPointPath(asym.data(), 16);
    DrawPointPath(asymMirror.data(), 16);
    DrawPointPath(loop);
    DrawPointPath(loopMirror);
    static const CardStroke Axes[] = {
        {'t', 'L', 2, {647, 567, 647, 715}},
        {'t', 'L', 2, {587, 642, 719, 642}},
    };
    DrawCardStrokes(12, Axes, 2);
    UseCardPen('u', hovered);
    DrawCircle(CardX(0.2 * (ox + d) + 610), CardY(0.2 * oy + 587), CardX(2));
}

// The cissoid: two Bezier branches from the pole, the circle and the
// asymptote.
void Card7_13() {
    if (!CardTitleFrame(13, 15, 732, "7.13  Циссоида", 0, 0, nullptr)) return;
    static const double Branches[2][14] = {
        {118, 814, 122, 813, 130, 808, 135, 804, 152, 785, 158, 761, 164, 736},
        {118, 814, 122, 815, 130, 820, 135, 824, 152, 843, 158, 867, 164, 892},
    };
    UseCardPen('T', HoverItem == 13);
    for (const auto& branch : Branches) {
        POINT controls[7];
        for (int i = 0; i < 7; ++i) controls[i] = CardPixel(branch[2 * i], branch[2 * i + 1]);
        DrawBezier(controls, 7);
    }
    static const CardStroke Sketch[] = {
        {'t', 'L', 2, {118, 740, 118, 890}},
        {'t', 'L', 2, {98, 814, 200, 814}},
        {'t', 'a', 0, {149, 814, 31, 0, 0, 0, 1}},
        {'t', 'L', 2, {180, 740, 180, 890}},
        {'u', 'M', 1, {118, 815}},
    };
    DrawCardStrokes(13, Sketch, 5);
}

// The parabola: the right-hand end of an ellipse, its axis and the
// directrix.
void Card7_14() {
    static const CardStroke Sketch[] = {
        {'T', 'E', 0, {264, 820, 100, 54, 306, 868, 306, 772}},
        {'t', 'L', 2, {280, 816, 500, 816}},
        {'t', 'L', 2, {385, 755, 385, 890}},
    };
    DrawCard(14, 275, 732, "7.14  Построение  параболы", 0, 0, nullptr, Sketch);
}

// The hyperbola: the short right-hand end of an ellipse and its axis.
void Card7_15() {
    static const CardStroke Sketch[] = {
        {'T', 'E', 0, {502, 820, 200, 112, 666, 882, 666, 758}},
        {'t', 'L', 2, {540, 816, 760, 816}},
    };
    DrawCard(15, 535, 732, "7.15  Построение  гиперболы", 0, 0, nullptr, Sketch);
}

// A segment halved by a ray: its marks take the card's face colour.
void Card7_16() {
    // clang-format off
    static const CardStroke Sketch[] = {
        {'T', 'L', 2, {40, 1066, 220, 996}},
        {'t', 'L', 3, {40, 1066, 160, 930, 220, 996}},
        {'t', 'K', 2, {3, 220, 996, 40, 1066}},
        {'t', 'L', 2, {130, 1031, 100, 998}},
        {'t', 'K', 1, {3, 130, 1031}},
    };
    // clang-format on
    static const CardPens FacePens = {ThinPen(Red),     ThinPen(Violet),       ThickPen(Red),
                                      ThickPen(Violet), ColorBrush(LightGrey), ColorBrush(LightGrey)};
    DrawCard(16, 0, 0, 15, 912, "7.16  Деление отрезка", 0, 0, nullptr, FacePens, Sketch);
}

// A regular hexagon in its circle with the two arcs that construct it; the
// lower side vertices lie one unit below the mirror images of the upper
// ones.
void Card7_17() {
    const double cx = 385, cy = 1002, r = 0.38 * 170;
    const double v0y = cy - r, v3y = cy + r;
    const double v1x = cx + r * std::cos(Radians(30)), v1y = cy - r * std::sin(Radians(30));
    const double v2y = 2 * cy - v1y + 1;
    const CardStroke strokes[] = {
        {'T', 'G', 6, {cx, v0y, v1x, v1y, v1x, v2y, cx, v3y, 2 * cx - v1x, v2y, 2 * cx - v1x, v1y}},
        SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
        {0, 'L', 2, {cx, v3y + 8, cx, v0y - 8}},
        {0, 'L', 2, {cx + r + 8, cy, cx - r - 8, cy}},
        {'t', 'E', 0, {cx, cy, r, r, cx, v0y, cx, v0y}},
        {'t', 'E', 0, {cx, v0y, r, r, cx - r, v0y, cx + r, v0y}},
        {'t', 'E', 0, {cx, v3y, r, r, cx + r, v3y, cx - r, v3y}},
        {'u', 'K', 6, {3, cx, v0y, v1x, v1y, v1x, v2y, cx, v3y, 2 * cx - v1x, v2y, 2 * cx - v1x, v1y}},
    };
    DrawCard(17, 275, 912, "7.17  Правильные многоугольники", 0, 0, nullptr, strokes);
}

// A five-row form with a narrow number column; the numerals in the card's
// text colour and title font.
void Card7_18() {
    if (!DrawCard(18, 534, 912, "7.18  Вопросы и упражнения", 0, 0, nullptr, QuestionsFormSketch)) return;
    static const char* const Numerals[5] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) CardTextAt(577, 963 + 20 * i, Numerals[i]);
}

// The cards of items 11 to 13 of chapter 16 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.
#include "chapters/ch16/ch16_11.h"

#include "browser/card_sketch.h"
#include "kit/curves.h"

#include <array>
#include <cmath>
#include <iterator>

namespace {

// Red pens on the light red brush when the card is hovered, violet ones on
// the light blue brush otherwise.
constexpr CardPens ShadowCard = {ThinPen(Red),     ThinPen(Violet), ThickPen(Red),
                                 ThickPen(Violet), PinkBrush,       PeriwinkleBrush};
// The deep fill of own shadows and the dash-dot pen of centre lines, each
// in its hovered or plain form.
constexpr CardStroke DeepBrush = SelectStroke(CornflowerBrush, RoseBrush);
constexpr CardStroke DashDotStrokes = SelectStroke(DashDotPen(Blue), DashDotPen(Red));
constexpr CardStroke DashedStrokes = SelectStroke(DashedPen(Blue), DashedPen(Red));
constexpr CardStroke WhiteFill = SelectStroke('w', ColorBrush(White));
constexpr double InvSqrt3 = 0.57735026918962576;

// The final plan of 16.11 at 0.6: the cone's base with its own shadow,
// the pyramid and the cone's shadow across both.
// clang-format off
const CardStroke Sketch11[] = {
    SelectStroke(ThinPen(LightGrey)),
    SelectStroke(ColorBrush(White)),
    {0, 'B', 0, {314, 620.4, 406.4, 712.8}},
    {0, 'Q', 3, {341.7, 575.1, 436.4, 661.1, 471.1, 575.1}},
    SelectStroke('t', PeriwinkleBrush, PinkBrush),
    {0, 'Q', 9,
     {337.2, 626.5, 400.3, 689.6, 423.1, 649, 412.1, 639.1, 409.2, 622.6, 415.1, 611.7, 399.8, 616, 381, 610.8,
      374.7, 605}},
    DeepBrush,
    {0, 'p', 0, {314, 620.4, 406.4, 712.8, 400.3, 689.6, 337.2, 626.5}},
    {0, 'L', 2, {341.7, 575.1, 436.4, 661.1}},
    {0, 'L', 2, {341.7, 575.1, 471.1, 575.1}},
    {0, 'L', 2, {341.7, 575.1, 427.4, 635.4}},
    {0, 'L', 2, {341.7, 575.1, 445.4, 594}},
    {0, 'r', 0, {314, 620.4, 406.4, 712.8, 314, 620.4, 314, 620.4}},
    {0, 'Q', 6, {471.1, 575.1, 479, 610.8, 462.8, 648, 436.4, 661.1, 427.4, 635.4, 445.4, 594}},
    DashDotStrokes,
    {0, 'L', 2, {314, 666.6, 406.4, 666.6}},
    {0, 'L', 2, {360.2, 620.4, 360.2, 712.8}},
};
// clang-format on

// A cone, a cylinder and a sphere with their own shadows, the sphere's
// terminator a tilted ellipse (its back half dashed).
const CardStroke Sketch12[] = {
    {0, 'x', 100, {732.4, 648.8, 35.2, -1, 35.2 * InvSqrt3, -1}},
    WhiteFill,
    {0, 'G', 3, {535.4, 707.5, 570.5, 590.5, 596, 707.5}},
    {0, 'G', 4, {617, 707.5, 617, 590.5, 674.9, 590.5, 674.9, 707.5}},
    {0, 'C', 0, {732.4, 648.8, 35.2}},
    DeepBrush,
    {0, 'Q', 3, {596, 707.5, 570.5, 590.5, 605.6, 707.5}},
    {0, 'Q', 4, {674.9, 590.5, 674.9, 707.5, 687.2, 707.5, 687.2, 590.5}},
    {0, 'V', 100, {697.2, 613.6, 767.6, 684, 705.2, 677, 759.6, 622.6, 0}},
    {'T', 'L', 4, {535.4, 707.5, 570.5, 590.5, 605.6, 707.5, 535.4, 707.5}},
    {0, 'L', 5, {617, 707.5, 617, 590.5, 687.2, 590.5, 687.2, 707.5, 617, 707.5}},
    {0, 'r', 0, {697.2, 613.6, 767.6, 684, 705.2, 676, 705.2, 676}},
    DashDotStrokes,
    {0, 'L', 2, {570.5, 585.5, 570.5, 712.5}},
    {0, 'L', 2, {652.1, 585.5, 652.1, 712.5}},
    {0, 'L', 2, {732.4, 608.6, 732.4, 689}},
    {0, 'L', 2, {692.2, 648.8, 769.6, 648.8}},
    DashedStrokes,
    {0, 'L', 2, {551.5, 707.5, 570.5, 590.5}},
    {0, 'L', 2, {629, 707.5, 629, 590.5}},
    {0, 'y', 100, {200}},
};

// The frontal view of 16.13's final picture: the sphere with its own
// shadow, the prism, and the sphere's shadow on the face, whose two
// branches the card computes and draws between the strokes under them and
// the strokes over them.
const CardStroke Sketch13Under[] = {
    DeepBrush,
    {0, 'B', 0, {23.1, 755.3, 96.5, 828.7}},
    {0, 'Q', 3, {213.2, 820.5, 184.6, 885.8, 227.9, 885.8}},
    WhiteFill,
    {0, 'x', 50, {59.8, 792, 36.7, -1, 36.7 * InvSqrt3, -1}},
    {0, 'Y', 100, {0}},
    {0, 'p', 0, {23.1, 755.3, 96.5, 828.7, 85.8, 766, 33.8, 817.9}},
    {0, 'G', 4, {74.5, 885.8, 103, 820.5, 213.2, 820.5, 184.6, 885.8}},
    SelectStroke('t', PeriwinkleBrush, PinkBrush),
    {0, 'L', 2, {20, 885.8, 245, 885.8}},
};
const CardStroke Sketch13Over[] = {
    {'T', 'O', 0, {59.8, 792, 36.7}},
    {0, 'L', 5, {74.5, 885.8, 227.9, 885.8, 213.2, 820.5, 103, 820.5, 74.5, 885.8}},
    {0, 'L', 2, {213.2, 820.5, 184.6, 885.8}},
    DashDotStrokes,
    {0, 'L', 2, {59.8, 750.3, 59.8, 833.7}},
    {0, 'L', 2, {18.1, 792, 98.5, 792}},
};

// One branch of the card's shadow contour on the face into `into`: its
// start, then count shadows of terminator points from the parameters
// (a1, a2) on by `step` degrees, each found in the vertical ray plane
// through the point, with the sketch's own sphere (radius 36.7) and prism;
// the number of points written.
constexpr double CardSphereRadius = 36.7;
int CardContourBranch(POINT* into, double a1, double a2, double step, int count) {
    const double r = CardSphereRadius, b = r * InvSqrt3, k3 = 0.301587;
    int at = 0;
    into[at++] = CardPixel(150.6, 837.9);
    for (int i = 0; i < count; ++i, a1 += step, a2 += step) {
        const Crossings planCrossings = EllipsePointPair({59.8, 1073.5}, r, b, 1, Radians(a1));
        const Pt plan = planCrossings.b;
        const Crossings frontCrossings = EllipsePointPair({59.8, 792}, r, b, -1, Radians(a2));
        const Pt front = frontCrossings.a;
        const Pt onEdgeDB = Meet(plan, -1, {74.5, 996}, k3), onEdgeEA = Meet(plan, -1, {103, 955}, k3);
        const Pt mStar2 = Meet(front, 1, {onEdgeDB.x, 885.8}, -65.3 / (onEdgeEA.x - onEdgeDB.x));
        into[at++] = CardPixel(mStar2);
    }
    return at;
}

}  // namespace

void Card16_12() {
    DrawCard(12, 0, 0, 534, 552, "16.12  Собственная тень тел", 700, 568, "вращения", ShadowCard, Sketch12);
}

// The shadow's two branches, each closed along the face's lower edge: the
// one that ends at 1 (101.3, 885.8), and the one that ends at 2 (159.3,
// 885.8), then 1; filled, then outlined (the second without its closing
// stretch).
void Card16_13() {
    if (!CardTitleFrame(13, 15, 732, "16.13   Шар  и  призма", 0, 0, nullptr)) return;
    std::array<POINT, 11> branchTo1;
    branchTo1[CardContourBranch(branchTo1.data(), 75, -45, -15, 9)] = CardPixel(101.3, 885.8);
    std::array<POINT, 10> branchTo2;
    const int end = CardContourBranch(branchTo2.data(), 105, -15, 15, 7);
    branchTo2[end] = CardPixel(159.3, 885.8);
    branchTo2[end + 1] = CardPixel(101.3, 885.8);
    DrawCardStrokes(13, Sketch13Under, static_cast<int>(std::size(Sketch13Under)), 0, 0, ShadowCard);
    FillPointPath(branchTo1);
    FillPointPath(branchTo2);
    DrawPointPath(branchTo1);
    DrawPointPath(branchTo2.data(), 9);
    DrawCardStrokes(13, Sketch13Over, static_cast<int>(std::size(Sketch13Over)), 0, 0, ShadowCard);
}

void Card16_11() {
    DrawCard(11, 0, 0, 275, 552, "16.11  Тень конуса на пирамиде", 0, 0, nullptr, ShadowCard, Sketch11);
}

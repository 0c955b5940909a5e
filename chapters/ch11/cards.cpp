// The cards of chapter 11 in the chapter grid: each a title and a sketch as
// a table of strokes, drawn by the browser's card routine.
#include "chapters/ch11/ch11.h"

#include "browser/card_sketch.h"
#include "kit/drawing.h"

namespace {

constexpr CardStroke WhitePenAndBrush = SelectStroke('w', ColorBrush(White));
// The hidden lines of a card: dashed blue, dashed red when hovered.
constexpr CardStroke HiddenPen = SelectStroke(DashedPen(Blue), DashedPen(Red));

const CardStroke Sketch1[] = {
    WhitePenAndBrush,
    {0, 'R', 0, {32, 61, 108, 115}},
    {0, 'R', 0, {70, 40, 160, 94}},
    {0, 'B', 0, {32, 94, 108, 136}},
    {0, 'B', 0, {32, 40, 108, 82}},
    {0, 'Q', 3, {198, 54, 244, 135, 151, 135}},
    {0, 'B', 0, {149, 117, 247, 171}},
    {'T', 'A', 0, {70, 115, 38, 21, 0, 0, 2}},
    {0, 'A', 0, {70, 61, 38, 21, 0, 0, 0}},
    {0, 'L', 2, {32, 61, 32, 115}},
    {0, 'L', 2, {108, 61, 108, 115}},
    {0, 'L', 4, {70, 40, 160, 40, 160, 94, 108, 94}},
    {0, 'A', 0, {198, 144, 49, 27, 0.1783, -0.1783, 0}},
    {0, 'L', 2, {198, 54, 244, 135}},
    {0, 'L', 2, {198, 54, 151, 135}},
    HiddenPen,
    {0, 'A', 0, {70, 115, 38, 21, 0, 0, 1}},
    {0, 'A', 0, {198, 144, 49, 27, -0.1783, 0.1783, 0}},
    {0, 'L', 2, {70, 94, 108, 94}},
};

// clang-format off
const CardStroke Sketch2[] = {
    SelectStroke('f', ColorBrush(White)),
    {'T', 'G', 6, {355, 45, 335, 155, 365, 125, 395, 145, 435, 115, 465, 100}},
    {0, 'L', 2, {355, 45, 365, 125}},
    {0, 'L', 2, {355, 45, 395, 145}},
    {0, 'L', 2, {355, 45, 435, 115}},
};
// clang-format on

const CardStroke Sketch3[] = {
    SelectStroke('f', ColorBrush(White)),
    {'T', 'G', 8, {585, 50, 615, 60, 665, 70, 715, 50, 715, 150, 665, 165, 615, 140, 585, 150}},
    {0, 'L', 2, {615, 60, 615, 140}},
    {0, 'L', 2, {665, 70, 665, 165}},
    {0, 'L', 2, {585, 50, 585, 150}},
    {'t', 'L', 2, {575, 100, 725, 100}},
};

const CardStroke Sketch4[] = {
    SelectStroke('f', ColorBrush(White)),
    {'T', 'G', 10, {88, 309, 98, 328, 92, 347, 117, 350, 142, 351, 192, 287, 167, 287, 169, 261, 148, 265, 138, 246}},
    {0, 'G', 5, {65, 211, 75, 238, 125, 238, 138, 221, 115, 211}},
    {0, 'G', 4, {88, 309, 65, 309, 115, 246, 138, 246}},
    {0, 'L', 3, {75, 238, 88, 221, 65, 211}},
    {0, 'L', 2, {88, 221, 138, 221}},
    {0, 'L', 5, {148, 265, 167, 287, 117, 350, 98, 328, 148, 265}},
    HiddenPen,
    {0, 'L', 2, {115, 211, 125, 238}},
    {0, 'L', 2, {75, 309, 125, 246}},
};

const CardStroke Sketch5[] = {
    WhitePenAndBrush,
    {0, 'Q', 4, {321, 316, 381, 226, 479, 234, 419, 324}},
    {0, 'B', 0, {320, 302, 420, 338}},
    {'T', 'B', 0, {380, 212, 480, 248}},
    {0, 'L', 2, {321, 316, 381, 226}},
    {0, 'L', 2, {418, 324, 478, 234}},
    {0, 'A', 0, {370, 320, 50, 18, 0.0864, 0.0864, 1}},
    HiddenPen,
    {0, 'A', 0, {370, 320, 50, 18, 0.0864, 0.0864, 0}},
};

const CardStroke Sketch6[] = {
    WhitePenAndBrush,
    {0, 'Q', 3, {690, 312, 720, 220, 577, 302}},
    {0, 'B', 0, {570, 292, 690, 328}},
    {'T', 'L', 2, {689, 312, 720, 220}},
    {0, 'L', 2, {576, 302, 720, 220}},
    {0, 'A', 0, {630, 310, 60, 18, 0.158, 0.03, 1}},
    HiddenPen,
    {0, 'A', 0, {630, 310, 60, 18, 0.03, 0.158, 0}},
};

const CardStroke Sketch7[] = {
    SelectStroke('f', ColorBrush(White)),
    {'T', 'G', 4, {95, 458, 165, 458, 165, 388, 95, 440}},
    {0, 'C', 0, {130, 500, 35}},
};

const CardStroke Sketch8[] = {
    WhitePenAndBrush,
    {0, 'R', 0, {332, 466, 441, 530}},
    {0, 'B', 0, {313, 466, 351, 530}},
    {0, 'B', 0, {406, 466, 476, 530}},
    {'T', 'A', 0, {332, 498, 19, 32, 0, 0, 0}},
    {0, 'A', 0, {441, 498, 35, 32, -200, 200, 2}},
    {0, 'L', 2, {332, 466, 441, 466}},
    {0, 'L', 2, {332, 530, 441, 530}},
    {0, 'G', 4, {313, 435, 351, 390, 476, 455, 406, 455}},
    HiddenPen,
    {0, 'A', 0, {441, 498, 35, 32, -200, 200, 1}},
};

// clang-format off
const CardStroke Sketch9Lines[] = {
    {'t', 'L', 2, {560, 460, 730, 460}},
    {0, 'L', 2, {604, 399, 604, 519}},
    {0, 'L', 2, {645, 399, 645, 519}},
    {0, 'L', 2, {686, 399, 686, 519}},
    {0, 'L', 2, {586, 440, 622, 440}},
    {0, 'L', 2, {627, 440, 664, 440}},
    {0, 'L', 2, {668, 440, 704, 440}},
    {0, 'L', 2, {586, 480, 622, 480}},
    {0, 'L', 2, {627, 480, 664, 480}},
    {0, 'L', 2, {668, 480, 704, 480}},
    {0, 'L', 2, {592, 420, 616, 420}},
    {0, 'L', 2, {633, 420, 658, 420}},
    {0, 'L', 2, {674, 420, 698, 420}},
    {0, 'L', 2, {592, 500, 616, 500}},
    {0, 'L', 2, {633, 500, 658, 500}},
    {0, 'L', 2, {674, 500, 698, 500}},
};
// clang-format on

const CardStroke Sketch11[] = {
    {'T', 'R', 0, {335, 590, 445, 700}},
};

const CardStroke Sketch12[] = {
    {'T', 'G', 5, {655, 590, 597, 631, 619, 698, 690, 698, 712, 631}},
};

const CardStroke Sketch13[] = {
    {'T', 'G', 4, {30, 790, 70, 859, 230, 859, 190, 790}},
    {0, 'L', 2, {70, 859, 190, 790}},
};

// clang-format off
const CardStroke Sketch14[] = {
    {'T', 'G', 4, {398, 885, 284, 765, 382, 765, 496, 885}},
    // The curve, one polyline in two pieces of at most thirteen points.
    {0, 'L', 13, {485, 873, 478, 866, 470, 861, 461, 857, 451, 853, 442, 851, 433, 850, 423, 850, 413, 850,
                  402, 849, 393, 848, 383, 847, 373, 845}},
    {0, 'L', 6, {373, 845, 364, 841, 355, 837, 348, 832, 341, 825, 346, 831}},
    {'u', 'K', 2, {3, 346, 831, 485, 873}},
};
// clang-format on

const CardStroke Sketch15[] = {
    SelectStroke('f', ColorBrush(White)),
    {'T', 'G', 4, {696, 821, 669, 754, 629, 754, 602, 821}},
    {0, 'L', 3, {602, 821, 649, 754, 696, 821}},
    {'f', 'R', 0, {602, 834, 697, 889}},
    {0, 'C', 0, {649, 861, 20}},
    {0, 'L', 3, {602, 834, 629, 861, 602, 888}},
    {0, 'L', 3, {602, 834, 649, 841, 696, 834}},
    {0, 'L', 3, {696, 834, 669, 861, 696, 888}},
    {0, 'L', 3, {696, 888, 649, 881, 602, 888}},
};

const CardStroke Sketch16[] = {
    SelectStroke('f', ColorBrush(White)),
    {'T', 'G', 4, {48, 1072, 138, 948, 232, 948, 166, 1072}},
    {0, 'L', 3, {48, 1072, 185, 948, 166, 1072}},
};

const CardStroke Sketch17[] = {
    SelectStroke('f', ColorBrush(White)),
    {'T', 'G', 8, {298, 1073, 394, 1073, 413, 996, 423, 986, 436, 983, 436, 930, 396, 941, 367, 970}},
    {0, 'L', 2, {423, 986, 396, 941}},
    {0, 'L', 2, {367, 970, 413, 996}},
};

// The six arcs that bound 11.9's three gores: the right parts of three
// circles and the left parts of three others, radius 105.
void GoreArcs9() {
    for (double cx : {520.0, 561.0, 602.0})
        DrawCircleArcBetweenSlopes(CardX(cx), CardY(460), CardLength(105), 0.71, -0.7, FirstToFirst);
    for (double cx : {689.0, 730.0, 771.0})
        DrawCircleArcBetweenSlopes(CardX(cx), CardY(460), CardLength(105), 0.726, -0.728, SecondToSecond);
}

}  // namespace

void Card11_1() { DrawCard(1, 15, 12, "11.1  Свойства развёртки", 0, 0, nullptr, Sketch1); }
void Card11_2() { DrawCard(2, 275, 12, "11.2  Триангуляция", 0, 0, nullptr, Sketch2); }
void Card11_3() { DrawCard(3, 535, 12, "11.3  Нормальное  сечение", 0, 0, nullptr, Sketch3); }
void Card11_4() { DrawCard(4, 15, 192, "11.4  Раскатка", 0, 0, nullptr, Sketch4); }
void Card11_5() { DrawCard(5, 275, 192, "11.5  Цилиндры", 0, 0, nullptr, Sketch5); }
void Card11_6() { DrawCard(6, 535, 192, "11.6  Конусы", 0, 0, nullptr, Sketch6); }
void Card11_7() { DrawCard(7, 15, 372, "11.7  Усечённый цилиндр", 0, 0, nullptr, Sketch7); }
void Card11_8() { DrawCard(8, 275, 372, "11.8  Цилиндроид", 0, 0, nullptr, Sketch8); }

// Three gores: the lenses of the six arcs painted white through a clip of
// their path, then outlined, then the equator, axes and parallels.
void Card11_9() {
    if (!CardTitleFrame(9, 534, 372, "11.9  Условная  развёртка  сферы", 0, 0, nullptr)) return;
    BeginClipPath();
    GoreArcs9();
    ClipToPath();
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawCardRectangle({560, 370}, {730, 520});
    RemoveClip();
    Select(HoverItem == 9 ? ThickPen(Red) : ThickPen(Violet));
    GoreArcs9();
    DrawCardStrokes(9, Sketch9Lines, sizeof Sketch9Lines / sizeof Sketch9Lines[0]);
}

// A miniature of the upper hemisphere's development: the outer belt as a
// white ring segment (a white pie covered inside by one in the card's face
// colour), the cap as a notched disk, the middle belt filled by white arcs.
void Card11_10() {
    if (!CardShown(10)) return;
    DrawCardFrame(3, 0);
    const Pen thick = HoverItem == 10 ? ThickPen(Red) : ThickPen(Violet);
    // The white pie takes the face-coloured pen: its radii do not run quite
    // along those of the pie that covers it, and a white pen would leave
    // them as white streaks on the card's face.
    Select(ColorBrush(White));
    Select(ThinPen(LightGrey));
    DrawCardPie({-27, 392}, {295, 714}, {17, 663}, {251, 663});
    Select(ColorBrush(LightGrey));
    Select(ThinPen(LightGrey));
    DrawCardPie({-5, 414}, {273, 692}, {33, 649}, {235, 649});
    Select(ColorBrush(White));
    Select(thick);
    DrawCardPie({113, 628}, {155, 670}, {132, 628}, {136, 628});
    Select(ThickPen(White));
    for (int r = 30; r <= 50; ++r)
        DrawCircleArcBetweenSlopes(CardX(134), CardY(641), CardLength(r), 0.7612, -0.7612, SecondToFirst);
    Select(thick);
    for (int r : {29, 51})
        DrawCircleArcBetweenSlopes(CardX(134), CardY(641), CardLength(r), 0.7612, -0.7612, SecondToFirst);
    DrawLine(CardX(111), CardY(623), CardX(93), CardY(610));
    DrawLine(CardX(157), CardY(623), CardX(175), CardY(610));
    DrawCardArc({-27, 392}, {295, 714}, {17, 663}, {251, 663});
    DrawCardArc({-5, 414}, {273, 692}, {33, 649}, {235, 649});
    DrawLine(CardX(33), CardY(649), CardX(17), CardY(663));
    DrawLine(CardX(235), CardY(649), CardX(251), CardY(663));
    CardTextAt(15, 552, "11.10 Развёртка способом конусов");
}
void Card11_11() { DrawCard(11, 275, 552, "11.11  Восстановить  пирамиду", 0, 0, nullptr, Sketch11); }
void Card11_12() { DrawCard(12, 534, 552, "11.12  Восстановить  пирамиду", 0, 0, nullptr, Sketch12); }
void Card11_13() { DrawCard(13, 15, 732, "11.13  Восстановить  пирамиду", 0, 0, nullptr, Sketch13); }
void Card11_14() { DrawCard(14, 275, 732, "11.14  Геодезическая  линия", 395, 747, "на  поверхности", Sketch14); }
void Card11_15() { DrawCard(15, 535, 732, "11.15  Развёртка  технической", 710, 748, "формы", Sketch15); }
void Card11_16() { DrawCard(16, 15, 912, "11.16  Развёртка  технической", 195, 927, "формы", Sketch16); }
void Card11_17() { DrawCard(17, 274, 912, "11.17  Развёртка технической", 450, 928, "формы", Sketch17); }
// The list's numbers in the grid's title font and the card's text colour.
void Card11_18() {
    if (!DrawCard(18, 534, 912, "11.18  Вопросы и упражнения", 0, 0, nullptr, QuestionsFormSketch)) return;
    static const char* const Digits[] = {"1", "2", "3", "4", "5"};
    for (int k = 0; k < 5; ++k) CardTextAt(577, 963 + 20 * k, Digits[k]);
}

// The cards of illustrations 16.1 to 16.5 in the chapter grid: each a title
// and a sketch as a table of strokes, drawn by the browser's card routine.
// Lines in the card's thin and thick pens (red while hovered, violet
// otherwise), the shadows of segments in the 3-pixel pen of the same
// colour, shadow areas in the light tint of it.
#include "chapters/ch16/ch16_1.h"

#include "browser/card_sketch.h"

namespace {

// The 3-pixel pen (slot 163 red, 165 violet) and the light tint (slot 52
// red, 53 violet) of the card's colour.
constexpr CardStroke WideStrokes = SelectStroke(WidePen(Violet), WidePen(Red));
constexpr CardStroke TintBrush = SelectStroke(PeriwinkleBrush, PinkBrush);

// The two projection planes with a segment AB, its projections and its
// shadow broken on the axis.
const CardStroke Sketch1[] = {
    {'t', 'G', 4, {108.2, 81.8, 212.2, 119.5, 160.2, 171.5, 49.8, 131.8}},
    {0, 'G', 4, {90.7, 96.8, 196.4, 135.1, 196.4, 68.9, 90.7, 30.6}},
    {0, 'L', 2, {72.4, 101.7, 123.9, 122.7}},
    {0, 'L', 3, {72.4, 101.7, 72.4, 132.1, 123.9, 122.7}},
    {0, 'L', 2, {72.4, 101.7, 101.3, 70.3}},
    {0, 'L', 2, {115.5, 84.8, 175, 109}},
    {0, 'L', 3, {115.5, 84.8, 141.4, 61.6, 175, 109}},
    {0, 'L', 2, {115.5, 84.8, 115.5, 138.3}},
    {'T', 'L', 2, {72.4, 101.7, 115.5, 84.8}},
    {0, 'L', 2, {72.4, 132.1, 115.5, 138.3}},
    {0, 'L', 2, {101.3, 70.3, 141.4, 61.6}},
    WideStrokes,
    {0, 'L', 3, {123.9, 122.7, 162.7, 122.8, 175, 109}},
};

// A triangle and a segment in two views, the triangle's shadow on the
// planes and the segment's shadow on the triangle: 16.2 and 16.3 draw the
// same sketch, 16.3 265 units further right; each card adds its axis.
const CardStroke SketchPatch[] = {
    SelectStroke('t', PeriwinkleBrush, PinkBrush),
    {0, 'Q', 5, {411.6, 104.4, 435, 87.7, 428.3, 104.4, 409, 118.1, 384.9, 115.5}},
    {'f', 'Q', 3, {347.7, 152.7, 377.4, 161.9, 399.7, 127.4}},
    {0, 'Q', 3, {347.7, 67.3, 377.4, 30.2, 399.7, 95.1}},
    {'T', 'L', 2, {336.6, 160.1, 353.3, 171.2}},
    {0, 'L', 2, {336.6, 69.1, 353.3, 42.4}},
    WideStrokes,
    {0, 'L', 2, {382, 71.2, 369, 78.7}},
    {0, 'L', 2, {371.9, 124.8, 395.4, 116.6}},
};

// A triangle with a side on the horizontal plane, a segment standing on
// it, in axonometry with their secondary projections and shadows.
const CardStroke Sketch4[] = {
    SelectStroke('t', PeriwinkleBrush, PinkBrush),
    {0, 'Q', 3, {221.2, 277.9, 140.2, 289, 126.2, 345}},
    SelectStroke('T', ColorBrush(White)),
    {0, 'Q', 3, {61.5, 299.5, 126.2, 345, 158.6, 215.3}},
    {0, 'L', 3, {51.8, 228.3, 93.9, 348.1, 51.8, 331.9}},
    {0, 'L', 3, {126.2, 345, 158.6, 309.2, 135.7, 306.9}},
    WideStrokes,
    {0, 'L', 3, {93.9, 348.1, 103.9, 329.2, 100.4, 280.3}},
    {'t', 'L', 2, {51.8, 228.3, 51.8, 331.9}},
    {0, 'L', 2, {158.6, 215.3, 158.6, 309.2}},
    {0, 'L', 2, {51.8, 228.3, 100.4, 280.3}},
    {0, 'L', 2, {158.6, 215.3, 221.2, 277.9}},
};

// A frontal circle whose shadow falls partly on each plane: the arc on the
// frontal plane, the curve on the horizontal one, built by rays.
// clang-format off
const CardStroke Sketch5[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'B', 0, {327, 210.6, 381, 264.6}},
    {0, 'L', 2, {327, 348.3, 381, 348.3}},
    SelectStroke('w', PeriwinkleBrush, PinkBrush),
    {0, 'c', 0, {377.3, 260.9, 433.3, 316.9, 431.1, 298, 379.5, 298}},
    {0, 'Q', 12, {430.1, 297, 425.2, 301.2, 416.1, 306.6, 406.8, 311, 397.9, 314.1, 389.9, 315.7, 383.3,
                  315.7, 378.5, 314.1, 375.8, 311, 375.3, 306.6, 377.1, 301.2, 379.5, 297}},
    {'t', 'L', 2, {285, 297, 500, 297}},
    {0, 'r', 0, {377.3, 260.9, 433.3, 316.9, 431.1, 298, 379.5, 298}},
    {0, 'L', 12, {430.1, 297, 425.2, 301.2, 416.1, 306.6, 406.8, 311, 397.9, 314.1, 389.9, 315.7, 383.3,
                  315.7, 378.5, 314.1, 375.8, 311, 375.3, 306.6, 377.1, 301.2, 379.5, 297}},
    {0, 'L', 2, {354, 237.6, 405.3, 288.9}},
    {0, 'L', 3, {354, 348.3, 405.3, 297, 405.3, 288.9}},
};
// clang-format on

const CardStroke Axis2[] = {{'t', 'L', 2, {285, 104.4, 500, 104.4}}};
const CardStroke Axis3[] = {{'t', 'L', 2, {540, 104.4, 760, 104.4}}};

// The patch sketch moved by dx, then the card's own axis.
void PatchCard(int item, double dx, double titleX, const char* title, const CardStroke (&axis)[1]) {
    CardSpec spec{
        item, titleX - dx, 12, title, 0, 0, nullptr, SketchPatch, sizeof SketchPatch / sizeof SketchPatch[0], dx, 0};
    if (DrawCard(spec)) DrawCardStrokes(item, axis, 1);
}
}  // namespace

void Card16_1() { DrawCard(1, 15, 12, "16.1  Геометрические тени", 0, 0, nullptr, Sketch1); }
void Card16_2() { PatchCard(2, 0, 275, "16.2  Способ лучевых сечений", Axis2); }
void Card16_3() { PatchCard(3, 265, 534, "16.3  Способ обратных лучей", Axis3); }
void Card16_4() { DrawCard(4, 15, 192, "16.4  Тень  в  аксонометрии", 0, 0, nullptr, Sketch4); }
void Card16_5() { DrawCard(5, 275, 192, "16.5  Тень плоской фигуры", 0, 0, nullptr, Sketch5); }

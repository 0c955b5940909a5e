// Chapter 2, items 10 to 18: the browser's table of their cards, step
// functions and the route of the exercise 2.18's clicks.
#include "browser/chapter_table.h"
#include "chapters/ch02/ch02_part2.h"

namespace {

// The exercise 2.18 takes button releases right after the exercise 1.14.
const ExerciseRoute Route2_18 = {Order2_18, &ExerciseMode2_18, Quiz2_18Click};

// clang-format off
const IllustrationEntry Items[] = {
    {10, Card2_10, Illustration2_10, nullptr},
    {11, Card2_11, Illustration2_11, nullptr},
    {12, Card2_12, Illustration2_12, nullptr},
    {13, Card2_13, Illustration2_13, nullptr},
    {14, Card2_14, Illustration2_14, nullptr},
    {15, Card2_15, Illustration2_15, nullptr},
    {16, Card2_16, Illustration2_16, nullptr},
    {17, Card2_17, Illustration2_17, nullptr},
    {18, Card2_18, Illustration2_18, &Route2_18},
};
// clang-format on

const ChapterTable Chapter2Part2 = {2, Items, sizeof(Items) / sizeof(Items[0])};

}  // namespace

MORLIN_CHAPTER(Chapter2Part2);

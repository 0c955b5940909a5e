// Chapter 1, items 10 to 15: the browser's table of their cards, step
// functions and the route of the exercise 1.14's clicks.
#include "browser/chapter_table.h"
#include "chapters/ch01/ch01_part2.h"

namespace {

// The exercise 1.14 takes button releases first of all exercises.
const ExerciseRoute Route1_14 = {Order1_14, &ExerciseMode1_14, Quiz1_14Click};

// clang-format off
const IllustrationEntry Items[] = {
    {10, Card1_10, Illustration1_10, nullptr},
    {11, Card1_11, Illustration1_11, nullptr},
    {12, Card1_12, Illustration1_12, nullptr},
    {13, Card1_13, Illustration1_13, nullptr},
    {14, Card1_14, Illustration1_14, &Route1_14},
    {15, Card1_15, Illustration1_15, nullptr},
};
// clang-format on

const ChapterTable Chapter1Part2 = {1, Items, sizeof(Items) / sizeof(Items[0])};

}  // namespace

MORLIN_CHAPTER(Chapter1Part2);

// Chapter 3, items 16 to 18: the browser's table of their cards and step
// functions, with the routes of the clicks of the exercise 3.17 and the
// game 3.18.
#include "browser/chapter_table.h"
#include "chapters/ch03/ch03_part3.h"

namespace {

// The exercise 3.17 takes button releases after the exercises 1.14 and 2.18.
const ExerciseRoute Route3_17 = {Order3_17, &ExerciseMode3_17, Quiz3_17Click};
// The game 3.18 takes them next: the size choice and the tile moves.
const ExerciseRoute Route3_18 = {Order3_18, &ExerciseMode3_18, Game3_18Click};

const IllustrationEntry Items[] = {
    {16, Card3_16, Illustration3_16, nullptr},
    {17, Card3_17, Illustration3_17, &Route3_17},
    {18, Card3_18, Illustration3_18, &Route3_18},
};

const ChapterTable Chapter3Part3 = {3, Items, sizeof(Items) / sizeof(Items[0])};

}  // namespace

MORLIN_CHAPTER(Chapter3Part3);

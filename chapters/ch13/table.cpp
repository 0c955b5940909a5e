// Chapter 13, affine correspondences: its nine cards, the step functions and
// the exercise's route for clicks, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch13/exercise13_9.h"

namespace {

const ExerciseRoute Route13_9 = {Order13_9, &ExerciseMode13_9, Quiz13_9Click};

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card13_1, Illustration13_1, nullptr},
    {2, Card13_2, Illustration13_2, nullptr},
    {3, Card13_3, Illustration13_3, nullptr},
    {4, Card13_4, Illustration13_4, nullptr},
    {5, Card13_5, Illustration13_5, nullptr},
    {6, Card13_6, Illustration13_6, nullptr},
    {7, Card13_7, Illustration13_7, nullptr},
    {8, Card13_8, Illustration13_8, nullptr},
    {9, Card13_9, Illustration13_9, &Route13_9},
};
// clang-format on

const ChapterTable Table = {13, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

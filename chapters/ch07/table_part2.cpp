// Chapter 7, items 11-18: the cards and step functions of illustrations
// 7.11 to 7.17 and the exercise 7.18 for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch07/ch07_part2.h"

namespace {

const ExerciseRoute Route7_18 = {Order7_18, &ExerciseMode7_18, Quiz7_18Click};

// clang-format off
const IllustrationEntry Items[] = {
    {11, Card7_11, Illustration7_11, nullptr},
    {12, Card7_12, Illustration7_12, nullptr},
    {13, Card7_13, Illustration7_13, nullptr},
    {14, Card7_14, Illustration7_14, nullptr},
    {15, Card7_15, Illustration7_15, nullptr},
    {16, Card7_16, Illustration7_16, nullptr},
    {17, Card7_17, Illustration7_17, nullptr},
    {18, Card7_18, Illustration7_18, &Route7_18},
};
// clang-format on

const ChapterTable Table = {7, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

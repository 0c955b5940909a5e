// Chapter 7, items 11-18: the cards and step functions of illustrations
// 7.11 to 7.17 and the exercise 7.18 for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch07/ch07_part2.h"

namespace {

const ExerciseRoute Route7_18 = {Order7_18, &ExerciseMode7_18, Quiz7_18Click, false, nullptr, 0};

const IllustrationEntry Items[] = {
    {11, nullptr, Illustration7_11, nullptr},
    {12, nullptr, Illustration7_12, nullptr},
    {13, nullptr, Illustration7_13, nullptr},
    {16, nullptr, Illustration7_16, nullptr},
    {18, nullptr, Illustration7_18, &Route7_18},
};

const ChapterTable Table = {7, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 6, loci: the cards and step functions of items 1 to 18 and the
// route of the exercise 6.18's clicks, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch06/exercise6_18.h"

namespace {

const ExerciseRoute Route6_18 = {Order6_18, &ExerciseMode6_18, Quiz6_18Click};

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card6_1, Illustration6_1, nullptr},
    {2, Card6_2, Illustration6_2, nullptr},
    {3, Card6_3, Illustration6_3, nullptr},
    {4, Card6_4, Illustration6_4, nullptr},
    {5, Card6_5, Illustration6_5, nullptr},
    {6, Card6_6, Illustration6_6, nullptr},
    {7, Card6_7, Illustration6_7, nullptr},
    {8, Card6_8, Illustration6_8, nullptr},
    {9, Card6_9, Illustration6_9, nullptr},
    {10, Card6_10, Illustration6_10, nullptr},
    {11, Card6_11, Illustration6_11, nullptr},
    {12, Card6_12, Illustration6_12, nullptr},
    {13, Card6_13, Illustration6_13, nullptr},
    {14, Card6_14, Illustration6_14, nullptr},
    {15, Card6_15, Illustration6_15, nullptr},
    {16, Card6_16, Illustration6_16, nullptr},
    {17, Card6_17, Illustration6_17, nullptr},
    {18, Card6_18, Illustration6_18, &Route6_18},
};
// clang-format on

const ChapterTable Table = {6, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

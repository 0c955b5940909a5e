// Chapter 4, items 18-30: the cards and step functions of illustrations 4.18
// to 4.29 and the exercise 4.30 for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch04/ch04_part2.h"

namespace {

const ExerciseRoute Route4_30 = {Order4_30, &ExerciseMode4_30, Quiz4_30Click};

// clang-format off
const IllustrationEntry Items[] = {
    {18, Card4_18, Illustration4_18, nullptr},
    {19, Card4_19, Illustration4_19, nullptr},
    {20, Card4_20, Illustration4_20, nullptr},
    {21, Card4_21, Illustration4_21, nullptr},
    {22, Card4_22, Illustration4_22, nullptr},
    {23, Card4_23, Illustration4_23, nullptr},
    {24, Card4_24, Illustration4_24, nullptr},
    {25, Card4_25, Illustration4_25, nullptr},
    {26, Card4_26, Illustration4_26, nullptr},
    {27, Card4_27, Illustration4_27, nullptr},
    {28, Card4_28, Illustration4_28, nullptr},
    {29, Card4_29, Illustration4_29, nullptr},
    {30, Card4_30, Illustration4_30, &Route4_30},
};
// clang-format on

const ChapterTable Table = {4, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

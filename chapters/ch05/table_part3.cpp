// Chapter 5, items 26-33: the step functions of illustrations 5.26 to 5.32
// and of the exercise 5.33, for the browser (the cards come from the table
// of items 18-33).
#include "browser/chapter_table.h"
#include "chapters/ch05/ch05_part3.h"

namespace {

const ExerciseRoute Route5_33 = {Order5_33, &ExerciseMode5_33, Quiz5_33Click};

// clang-format off
const IllustrationEntry Items[] = {
    {26, nullptr, Illustration5_26, nullptr},
    {27, nullptr, Illustration5_27, nullptr},
    {28, nullptr, Illustration5_28, nullptr},
    {29, nullptr, Illustration5_29, nullptr},
    {30, nullptr, Illustration5_30, nullptr},
    {31, nullptr, Illustration5_31, nullptr},
    {32, nullptr, Illustration5_32, nullptr},
    {33, nullptr, Illustration5_33, &Route5_33},
};
// clang-format on

const ChapterTable Table = {5, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

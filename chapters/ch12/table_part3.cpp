// Chapter 12, items 12, 15, 16 and 18: the step functions of the housing,
// the cup and the fork, and the exercise 12.18 with its route, for the
// browser (the cards come from the chapter's own table).
#include "browser/chapter_table.h"
#include "chapters/ch12/ch12_part3.h"

namespace {

const ExerciseRoute Route12_18 = {Order12_18, &ExerciseMode12_18, Quiz12_18Click};

const IllustrationEntry Items[] = {
    {12, nullptr, Illustration12_12, nullptr},
    {15, nullptr, Illustration12_15, nullptr},
    {16, nullptr, Illustration12_16, nullptr},
    {18, nullptr, Illustration12_18, &Route12_18},
};

const ChapterTable Table = {12, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

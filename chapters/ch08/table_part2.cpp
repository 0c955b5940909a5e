// Chapter 8, item 18: the step function of the exercise 8.18 and its route
// for clicks, for the browser (the card comes from the chapter's table).
#include "browser/chapter_table.h"
#include "chapters/ch08/exercise8_18.h"

namespace {

const ExerciseRoute Route8_18 = {Order8_18, &ExerciseMode8_18, Quiz8_18Click};

const IllustrationEntry Items[] = {
    {18, nullptr, Illustration8_18, &Route8_18},
};

const ChapterTable Table = {8, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

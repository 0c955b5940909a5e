// Chapter 11, item 18: the step function and the input route of the
// exercise 11.18, for the browser (its card comes from the chapter's main
// table).
#include "browser/chapter_table.h"
#include "chapters/ch11/exercise11_18.h"

namespace {

const ExerciseRoute Route11_18 = {Order11_18, &ExerciseMode11_18, Quiz11_18Click};

const IllustrationEntry Items[] = {
    {18, nullptr, Illustration11_18, &Route11_18},
};

const ChapterTable Table = {11, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 10, item 24: the card, step function and click route of the
// exercise, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch10/ch10_part4.h"

namespace {

const ExerciseRoute Route10_24 = {Order10_24, &ExerciseMode10_24, Quiz10_24Click};

const IllustrationEntry Items[] = {
    {24, Card10_24, Illustration10_24, &Route10_24},
};

const ChapterTable Table = {10, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

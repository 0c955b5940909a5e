// Chapter 15, linear perspective, items 1 to 9: the cards and the step
// functions, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card15_1, Illustration15_1, nullptr},
    {2, Card15_2, Illustration15_2, nullptr},
    {3, Card15_3, Illustration15_3, nullptr},
    {4, Card15_4, Illustration15_4, nullptr},
    {5, Card15_5, Illustration15_5, nullptr},
    {6, Card15_6, Illustration15_6, nullptr},
    {7, Card15_7, Illustration15_7, nullptr},
    {8, Card15_8, Illustration15_8, nullptr},
    {9, Card15_9, Illustration15_9, nullptr},
};
// clang-format on

const ChapterTable Table = {15, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 16, shadows: the cards and step functions of items 1 to 5, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_1.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card16_1, Illustration16_1, nullptr},
    {2, Card16_2, Illustration16_2, nullptr},
    {3, Card16_3, Illustration16_3, nullptr},
    {4, Card16_4, Illustration16_4, nullptr},
    {5, Card16_5, Illustration16_5, nullptr},
};
// clang-format on

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

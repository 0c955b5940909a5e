// Chapter 16, shadows: the cards and step functions of items 6 to 10, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_6.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {6, Card16_6, Illustration16_6, nullptr},
    {7, Card16_7, Illustration16_7, nullptr},
    {8, Card16_8, Illustration16_8, nullptr},
    {9, Card16_9, Illustration16_9, nullptr},
    {10, Card16_10, Illustration16_10, nullptr},
};
// clang-format on

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 16, shadows in perspective: the cards and step functions of items
// 18 to 20, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_18.h"

namespace {

const IllustrationEntry Items[] = {
    {18, Card16_18, Illustration16_18, nullptr},
    {19, Card16_19, Illustration16_19, nullptr},
    {20, Card16_20, Illustration16_20, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

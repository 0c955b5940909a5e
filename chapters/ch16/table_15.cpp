// Chapter 16, shadows: the cards and step functions of items 15 to 17, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_15.h"

namespace {

const IllustrationEntry Items[] = {
    {15, Card16_15, Illustration16_15, nullptr},
    {16, Card16_16, Illustration16_16, nullptr},
    {17, Card16_17, Illustration16_17, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

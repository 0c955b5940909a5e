// Chapter 16, shadows in linear perspective: the cards and step functions
// of items 21 to 23, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_21.h"

namespace {

const IllustrationEntry Items[] = {
    {21, Card16_21, Illustration16_21, nullptr},
    {22, Card16_22, Illustration16_22, nullptr},
    {23, Card16_23, Illustration16_23, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 16, shadows in linear perspective: the cards and step functions
// of items 26 and 27, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_26.h"

namespace {

const IllustrationEntry Items[] = {
    {26, Card16_26, Illustration16_26, nullptr},
    {27, Card16_27, Illustration16_27, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

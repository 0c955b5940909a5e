// Chapter 16, shadows in linear perspective: the cards and step functions
// of items 24 and 25, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_24.h"

namespace {

const IllustrationEntry Items[] = {
    {24, Card16_24, Illustration16_24, nullptr},
    {25, Card16_25, Illustration16_25, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

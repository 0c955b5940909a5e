// Chapter 15, linear perspective: the cards and step functions of items
// 32 and 33, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch15/ch15_32.h"

namespace {

const IllustrationEntry Items[] = {
    {32, Card15_32, Illustration15_32, nullptr},
    {33, Card15_33, Illustration15_33, nullptr},
};

const ChapterTable Table = {15, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 15, linear perspective: the cards and step functions of items
// 29 to 31, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch15/ch15_29.h"

namespace {

const IllustrationEntry Items[] = {
    {29, Card15_29, Illustration15_29, nullptr},
    {30, Card15_30, Illustration15_30, nullptr},
    {31, Card15_31, Illustration15_31, nullptr},
};

const ChapterTable Table = {15, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 15, linear perspective: the cards and step functions of items
// 27 and 28, the reconstruction of a perspective, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch15/ch15_27.h"

namespace {

const IllustrationEntry Items[] = {
    {27, Card15_27, Illustration15_27, nullptr},
    {28, Card15_28, Illustration15_28, nullptr},
};

const ChapterTable Table = {15, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

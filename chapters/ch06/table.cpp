// Chapter 6, loci: the items built so far, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch06/ch06.h"

namespace {

const IllustrationEntry Items[] = {
    {1, nullptr, Illustration6_1, nullptr},
    {2, nullptr, Illustration6_2, nullptr},
    {3, nullptr, Illustration6_3, nullptr},
};

const ChapterTable Table = {6, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 9: the cards and the step functions of the illustrations, for the
// browser.
#include "browser/chapter_table.h"
#include "chapters/ch09/ch09.h"

namespace {

const IllustrationEntry Items[] = {
    {1, nullptr, Illustration9_1, nullptr},
    {2, nullptr, Illustration9_2, nullptr},
    {3, nullptr, Illustration9_3, nullptr},
    {4, nullptr, Illustration9_4, nullptr},
};

const ChapterTable Table = {9, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

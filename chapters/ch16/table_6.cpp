// Chapter 16, shadows: the cards and step functions of items 6 to 10, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_6.h"

namespace {

const IllustrationEntry Items[] = {
    {6, Card16_6, Illustration16_6, nullptr},
    {8, nullptr, Illustration16_8, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 16, shadows: the cards and step functions of items 11 to 13, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_11.h"

namespace {

const IllustrationEntry Items[] = {
    {11, Card16_11, Illustration16_11, nullptr},
    {12, Card16_12, Illustration16_12, nullptr},
    {13, Card16_13, Illustration16_13, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

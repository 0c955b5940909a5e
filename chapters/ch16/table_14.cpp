// Chapter 16, shadows: the card and step function of item 14, for the
// browser.
#include "browser/chapter_table.h"
#include "chapters/ch16/ch16_14.h"

namespace {

const IllustrationEntry Items[] = {
    {14, Card16_14, Illustration16_14, nullptr},
};

const ChapterTable Table = {16, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

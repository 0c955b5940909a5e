// Chapter 14, problems 14.38 to 14.58: their cards and step functions, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch14/ch14_38.h"

namespace {

const IllustrationEntry Items[] = {
    {38, Card14_38, Illustration14_38, nullptr},
    {39, Card14_39, Illustration14_39, nullptr},
    {40, Card14_40, Illustration14_40, nullptr},
};

const ChapterTable Table = {14, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 15, linear perspective: the cards and step functions of items
// 20 to 26, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch15/ch15_20.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {20, Card15_20, Illustration15_20, nullptr},
    {21, Card15_21, Illustration15_21, nullptr},
    {22, Card15_22, Illustration15_22, nullptr},
    {23, Card15_23, Illustration15_23, nullptr},
    {24, Card15_24, Illustration15_24, nullptr},
    {25, Card15_25, Illustration15_25, nullptr},
    {26, Card15_26, Illustration15_26, nullptr},
};
// clang-format on

const ChapterTable Table = {15, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 15, linear perspective: the cards and step functions of items
// 10 to 19, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {10, Card15_10, Illustration15_10, nullptr},
    {11, Card15_11, Illustration15_11, nullptr},
    {12, Card15_12, Illustration15_12, nullptr},
    {13, Card15_13, Illustration15_13, nullptr},
    {14, Card15_14, Illustration15_14, nullptr},
    {15, Card15_15, Illustration15_15, nullptr},
    {16, Card15_16, Illustration15_16, nullptr},
    {17, Card15_17, Illustration15_17, nullptr},
    {18, Card15_18, Illustration15_18, nullptr},
    {19, Card15_19, Illustration15_19, nullptr},
};
// clang-format on

const ChapterTable Table = {15, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

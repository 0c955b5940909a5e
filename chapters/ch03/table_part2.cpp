// Chapter 3, items 10-15: the cards and step functions of illustrations 3.10
// to 3.15 for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch03/ch03_part2.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {10, Card3_10, Illustration3_10, nullptr},
    {11, Card3_11, Illustration3_11, nullptr},
    {12, Card3_12, Illustration3_12, nullptr},
    {13, Card3_13, Illustration3_13, nullptr},
    {14, Card3_14, Illustration3_14, nullptr},
    {15, Card3_15, Illustration3_15, nullptr},
};
// clang-format on

const ChapterTable Table = {3, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

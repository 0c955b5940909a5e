// Chapter 10, items 14-21: the cards and step functions of the second part
// of the chapter, for the browser (the games 10.22 and 10.23 and the
// exercise 10.24 register tables of their own).
#include "browser/chapter_table.h"
#include "chapters/ch10/ch10_part2.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {14, Card10_14, Illustration10_14, nullptr},
    {15, Card10_15, Illustration10_15, nullptr},
    {16, Card10_16, Illustration10_16, nullptr},
    {17, Card10_17, Illustration10_17, nullptr},
    {18, Card10_18, Illustration10_18, nullptr},
    {19, Card10_19, Illustration10_19, nullptr},
    {20, Card10_20, Illustration10_20, nullptr},
    {21, Card10_21, Illustration10_21, nullptr},
};
// clang-format on

const ChapterTable Table = {10, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

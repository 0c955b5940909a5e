// Chapter 12, items 2, 3, 5-8, 11 and 14: their step functions, for the
// browser (the cards come from the chapter's first table).
#include "browser/chapter_table.h"
#include "chapters/ch12/ch12_part2.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {2, nullptr, Illustration12_2, nullptr},
    {3, nullptr, Illustration12_3, nullptr},
    {5, nullptr, Illustration12_5, nullptr},
    {6, nullptr, Illustration12_6, nullptr},
    {7, nullptr, Illustration12_7, nullptr},
    {8, nullptr, Illustration12_8, nullptr},
    {11, nullptr, Illustration12_11, nullptr},
    {14, nullptr, Illustration12_14, nullptr},
};
// clang-format on

const ChapterTable Table = {12, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 2, items 1-9: the cards and step functions of illustrations 2.1 to
// 2.9 for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch02/ch02.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card2_1, Illustration2_1, nullptr},
    {2, Card2_2, Illustration2_2, nullptr},
    {3, Card2_3, Illustration2_3, nullptr},
    {4, Card2_4, Illustration2_4, nullptr},
    {5, Card2_5, Illustration2_5, nullptr},
    {6, Card2_6, Illustration2_6, nullptr},
    {7, Card2_7, Illustration2_7, nullptr},
    {8, Card2_8, Illustration2_8, nullptr},
    {9, Card2_9, Illustration2_9, nullptr},
};
// clang-format on

const ChapterTable Table = {2, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

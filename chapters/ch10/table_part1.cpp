// Chapter 10, items 1-13: the cards and step functions of the first part of
// the chapter, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch10/ch10.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card10_1, Illustration10_1, nullptr},
    {2, Card10_2, Illustration10_2, nullptr},
    {3, Card10_3, Illustration10_3, nullptr},
    {4, Card10_4, Illustration10_4, nullptr},
    {5, Card10_5, Illustration10_5, nullptr},
    {6, Card10_6, Illustration10_6, nullptr},
    {7, Card10_7, Illustration10_7, nullptr},
    {8, Card10_8, Illustration10_8, nullptr},
    {9, Card10_9, Illustration10_9, nullptr},
    {10, Card10_10, Illustration10_10, nullptr},
    {11, Card10_11, Illustration10_11, nullptr},
    {12, Card10_12, Illustration10_12, nullptr},
    {13, Card10_13, Illustration10_13, nullptr},
};
// clang-format on

const ChapterTable Table = {10, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

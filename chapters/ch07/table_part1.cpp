// Chapter 7, items 1-10: the cards and the step functions of the
// illustrations 7.1 to 7.10 on curves, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch07/ch07.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card7_1, Illustration7_1, nullptr},
    {2, Card7_2, Illustration7_2, nullptr},
    {3, Card7_3, Illustration7_3, nullptr},
    {4, Card7_4, Illustration7_4, nullptr},
    {5, Card7_5, Illustration7_5, nullptr},
    {6, Card7_6, Illustration7_6, nullptr},
    {7, Card7_7, Illustration7_7, nullptr},
    {8, Card7_8, Illustration7_8, nullptr},
    {9, Card7_9, Illustration7_9, nullptr},
    {10, Card7_10, Illustration7_10, nullptr},
};
// clang-format on

const ChapterTable Table = {7, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

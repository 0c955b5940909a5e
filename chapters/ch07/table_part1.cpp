// Chapter 7, items 1-10: the cards and the step functions of the
// illustrations on curves built so far, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch07/ch07.h"

namespace {

const IllustrationEntry Items[] = {
    {1, nullptr, Illustration7_1, nullptr},
    {3, nullptr, Illustration7_3, nullptr},
    {4, nullptr, Illustration7_4, nullptr},
    {5, nullptr, Illustration7_5, nullptr},
    {6, nullptr, Illustration7_6, nullptr},
    {7, nullptr, Illustration7_7, nullptr},
    {8, nullptr, Illustration7_8, nullptr},
    {9, nullptr, Illustration7_9, nullptr},
    {10, nullptr, Illustration7_10, nullptr},
};

const ChapterTable Table = {7, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

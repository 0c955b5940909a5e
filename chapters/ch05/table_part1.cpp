// Chapter 5, items 1-17: the cards of all seventeen and the step functions
// of all seventeen, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch05/ch05.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card5_1, Illustration5_1, nullptr},
    {2, Card5_2, Illustration5_2, nullptr},
    {3, Card5_3, Illustration5_3, nullptr},
    {4, Card5_4, Illustration5_4, nullptr},
    {5, Card5_5, Illustration5_5, nullptr},
    {6, Card5_6, Illustration5_6, nullptr},
    {7, Card5_7, Illustration5_7, nullptr},
    {8, Card5_8, Illustration5_8, nullptr},
    {9, Card5_9, Illustration5_9, nullptr},
    {10, Card5_10, Illustration5_10, nullptr},
    {11, Card5_11, Illustration5_11, nullptr},
    {12, Card5_12, Illustration5_12, nullptr},
    {13, Card5_13, Illustration5_13, nullptr},
    {14, Card5_14, Illustration5_14, nullptr},
    {15, Card5_15, Illustration5_15, nullptr},
    {16, Card5_16, Illustration5_16, nullptr},
    {17, Card5_17, Illustration5_17, nullptr},
};
// clang-format on

const ChapterTable Table = {5, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

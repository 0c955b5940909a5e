// Chapter 8, surfaces: the cards of items 1-18 and the step functions of
// 8.1 to 8.17, for the browser (the exercise 8.18's comes with its route
// from the chapter's second table).
#include "browser/chapter_table.h"
#include "chapters/ch08/ch08.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card8_1, Illustration8_1, nullptr},
    {2, Card8_2, Illustration8_2, nullptr},
    {3, Card8_3, Illustration8_3, nullptr},
    {4, Card8_4, Illustration8_4, nullptr},
    {5, Card8_5, Illustration8_5, nullptr},
    {6, Card8_6, Illustration8_6, nullptr},
    {7, Card8_7, Illustration8_7, nullptr},
    {8, Card8_8, Illustration8_8, nullptr},
    {9, Card8_9, Illustration8_9, nullptr},
    {10, Card8_10, Illustration8_10, nullptr},
    {11, Card8_11, Illustration8_11, nullptr},
    {12, Card8_12, Illustration8_12, nullptr},
    {13, Card8_13, Illustration8_13, nullptr},
    {14, Card8_14, Illustration8_14, nullptr},
    {15, Card8_15, Illustration8_15, nullptr},
    {16, Card8_16, Illustration8_16, nullptr},
    {17, Card8_17, Illustration8_17, nullptr},
    {18, Card8_18, nullptr, nullptr},
};
// clang-format on

const ChapterTable Table = {8, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

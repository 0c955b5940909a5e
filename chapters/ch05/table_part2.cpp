// Chapter 5, items 18-33: the cards of all sixteen and the step functions
// of illustrations 5.18-5.25, for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch05/ch05_part2.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {18, Card5_18, Illustration5_18, nullptr},
    {19, Card5_19, Illustration5_19, nullptr},
    {20, Card5_20, Illustration5_20, nullptr},
    {21, Card5_21, Illustration5_21, nullptr},
    {22, Card5_22, Illustration5_22, nullptr},
    {23, Card5_23, Illustration5_23, nullptr},
    {24, Card5_24, Illustration5_24, nullptr},
    {25, Card5_25, Illustration5_25, nullptr},
    {26, Card5_26, nullptr, nullptr},
    {27, Card5_27, nullptr, nullptr},
    {28, Card5_28, nullptr, nullptr},
    {29, Card5_29, nullptr, nullptr},
    {30, Card5_30, nullptr, nullptr},
    {31, Card5_31, nullptr, nullptr},
    {32, Card5_32, nullptr, nullptr},
    {33, Card5_33, nullptr, nullptr},
};
// clang-format on

const ChapterTable Table = {5, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

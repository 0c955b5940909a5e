// Chapter 14, problems 14.18 to 14.37: their cards and step functions for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch14/ch14_18.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {18, Card14_18, Illustration14_18, nullptr},
    {19, Card14_19, Illustration14_19, nullptr},
    {20, Card14_20, Illustration14_20, nullptr},
    {21, Card14_21, Illustration14_21, nullptr},
    {22, Card14_22, Illustration14_22, nullptr},
    {23, Card14_23, Illustration14_23, nullptr},
    {24, Card14_24, Illustration14_24, nullptr},
    {25, Card14_25, Illustration14_25, nullptr},
    {26, Card14_26, Illustration14_26, nullptr},
    {27, Card14_27, Illustration14_27, nullptr},
    {28, Card14_28, Illustration14_28, nullptr},
    {29, Card14_29, Illustration14_29, nullptr},
    {30, Card14_30, Illustration14_30, nullptr},
    {31, Card14_31, Illustration14_31, nullptr},
    {32, Card14_32, Illustration14_32, nullptr},
    {33, Card14_33, Illustration14_33, nullptr},
    {34, Card14_34, Illustration14_34, nullptr},
    {35, Card14_35, Illustration14_35, nullptr},
    {36, Card14_36, Illustration14_36, nullptr},
    {37, Card14_37, Illustration14_37, nullptr},
};
// clang-format on

const ChapterTable Table = {14, Items, sizeof Items / sizeof Items[0]};

}  // namespace

// The count comes from the array itself, 20 rows for items 18 to 37, so a row can be added to
// Items without touching Table. The last column is nullptr throughout, since no problem in this
// range has an exercise route. Items and Table are local to this source file, which lets the
// chapter's other tables use the same two names.
MORLIN_CHAPTER(Table);

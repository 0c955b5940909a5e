// Chapter 9: the cards and the step functions of the illustrations, for the
// browser.
#include "browser/chapter_table.h"
#include "chapters/ch09/ch09.h"

namespace {

// Builds the constant table through which the browser reaches chapter 9: each row joins an item
// number to its card and illustration functions. Only item 15 also has a route, holding its order,
// the address of its mode and its click function; the other rows carry nullptr there.
const ExerciseRoute Route9_15 = {Order9_15, &ExerciseMode9_15, Quiz9_15Click};

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card9_1, Illustration9_1, nullptr},
    {2, Card9_2, Illustration9_2, nullptr},
    {3, Card9_3, Illustration9_3, nullptr},
    {4, Card9_4, Illustration9_4, nullptr},
    {5, Card9_5, Illustration9_5, nullptr},
    {6, Card9_6, Illustration9_6, nullptr},
    {7, Card9_7, Illustration9_7, nullptr},
    {8, Card9_8, Illustration9_8, nullptr},
    {9, Card9_9, Illustration9_9, nullptr},
    {10, Card9_10, Illustration9_10, nullptr},
    {11, Card9_11, Illustration9_11, nullptr},
    {12, Card9_12, Illustration9_12, nullptr},
    {13, Card9_13, Illustration9_13, nullptr},
    {14, Card9_14, Illustration9_14, nullptr},
    {15, Card9_15, Illustration9_15, &Route9_15},
};
// clang-format on

const ChapterTable Table = {9, Items, sizeof Items / sizeof Items[0]};

}  // namespace

// The item count comes from sizeof over Items, so a new row needs no second edit.
MORLIN_CHAPTER(Table);

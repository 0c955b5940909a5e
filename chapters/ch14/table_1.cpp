// Chapter 14, problems 14.1 to 14.17: their cards and step functions, for
// the browser (the later problems register tables of their own).
#include "browser/chapter_table.h"
#include "chapters/ch14/ch14_1.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card14_1, Illustration14_1, nullptr},
    {2, Card14_2, Illustration14_2, nullptr},
    {3, Card14_3, Illustration14_3, nullptr},
    {4, Card14_4, Illustration14_4, nullptr},
    {5, Card14_5, Illustration14_5, nullptr},
    {6, Card14_6, Illustration14_6, nullptr},
    {7, Card14_7, Illustration14_7, nullptr},
    {8, Card14_8, Illustration14_8, nullptr},
    {9, Card14_9, Illustration14_9, nullptr},
    {10, Card14_10, Illustration14_10, nullptr},
    {11, Card14_11, Illustration14_11, nullptr},
    {12, Card14_12, Illustration14_12, nullptr},
    {13, Card14_13, Illustration14_13, nullptr},
    {14, Card14_14, Illustration14_14, nullptr},
    {15, Card14_15, Illustration14_15, nullptr},
    {16, Card14_16, Illustration14_16, nullptr},
    {17, Card14_17, Illustration14_17, nullptr},
};
// clang-format on

const ChapterTable Table = {14, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

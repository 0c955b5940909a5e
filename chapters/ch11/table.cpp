// Chapter 11, the development of surfaces: its eighteen cards and the step
// functions of 11.1 to 11.17, for the browser (the exercise 11.18's comes
// with its route from the chapter's second table).
#include "browser/chapter_table.h"
#include "chapters/ch11/ch11.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card11_1, Illustration11_1, nullptr},
    {2, Card11_2, Illustration11_2, nullptr},
    {3, Card11_3, Illustration11_3, nullptr},
    {4, Card11_4, Illustration11_4, nullptr},
    {5, Card11_5, Illustration11_5, nullptr},
    {6, Card11_6, Illustration11_6, nullptr},
    {7, Card11_7, Illustration11_7, nullptr},
    {8, Card11_8, Illustration11_8, nullptr},
    {9, Card11_9, Illustration11_9, nullptr},
    {10, Card11_10, Illustration11_10, nullptr},
    {11, Card11_11, Illustration11_11, nullptr},
    {12, Card11_12, Illustration11_12, nullptr},
    {13, Card11_13, Illustration11_13, nullptr},
    {14, Card11_14, Illustration11_14, nullptr},
    {15, Card11_15, Illustration11_15, nullptr},
    {16, Card11_16, Illustration11_16, nullptr},
    {17, Card11_17, Illustration11_17, nullptr},
    {18, Card11_18, nullptr, nullptr},
};
// clang-format on

const ChapterTable Table = {11, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

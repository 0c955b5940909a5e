// Chapter 12, axonometry: its eighteen cards and the step functions of
// 12.1, 12.4, 12.9, 12.10, 12.13 and 12.17, for the browser (the others'
// come from the chapter's two further tables).
#include "browser/chapter_table.h"
#include "chapters/ch12/ch12.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card12_1, Illustration12_1, nullptr},   {2, Card12_2, nullptr, nullptr},   {3, Card12_3, nullptr, nullptr},
    {4, Card12_4, Illustration12_4, nullptr},   {5, Card12_5, nullptr, nullptr},   {6, Card12_6, nullptr, nullptr},
    {7, Card12_7, nullptr, nullptr},   {8, Card12_8, nullptr, nullptr},   {9, Card12_9, Illustration12_9, nullptr},
    {10, Card12_10, Illustration12_10, nullptr}, {11, Card12_11, nullptr, nullptr}, {12, Card12_12, nullptr, nullptr},
    {13, Card12_13, Illustration12_13, nullptr}, {14, Card12_14, nullptr, nullptr}, {15, Card12_15, nullptr, nullptr},
    {16, Card12_16, nullptr, nullptr}, {17, Card12_17, Illustration12_17, nullptr}, {18, Card12_18, nullptr, nullptr},
};
// clang-format on

const ChapterTable Table = {12, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

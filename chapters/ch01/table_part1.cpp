// Chapter 1, items 1 to 9: the cards and step functions of illustrations
// 1.1 to 1.9 (none of them an exercise).
#include "browser/chapter_table.h"
#include "chapters/ch01/ch01.h"

namespace {

const IllustrationEntry Chapter1Part1Items[] = {
    {1, Card1_1, Illustration1_1, nullptr}, {2, Card1_2, Illustration1_2, nullptr},
    {3, Card1_3, Illustration1_3, nullptr}, {4, Card1_4, Illustration1_4, nullptr},
    {5, Card1_5, Illustration1_5, nullptr}, {6, Card1_6, Illustration1_6, nullptr},
    {7, Card1_7, Illustration1_7, nullptr}, {8, Card1_8, Illustration1_8, nullptr},
    {9, Card1_9, Illustration1_9, nullptr},
};

const ChapterTable Chapter1Part1 = {1, Chapter1Part1Items, sizeof Chapter1Part1Items / sizeof Chapter1Part1Items[0]};

}  // namespace

MORLIN_CHAPTER(Chapter1Part1);

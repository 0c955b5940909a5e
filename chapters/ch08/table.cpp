// Chapter 8, surfaces: the cards and step functions of items 1-18, for the
// browser.
#include "browser/chapter_table.h"
#include "chapters/ch08/ch08.h"

namespace {

const IllustrationEntry Items[] = {
    {1, nullptr, Illustration8_1, nullptr},
    {2, nullptr, Illustration8_2, nullptr},
    {3, nullptr, Illustration8_3, nullptr},
    {4, nullptr, Illustration8_4, nullptr},
    {5, nullptr, Illustration8_5, nullptr},
    {6, nullptr, Illustration8_6, nullptr},
};

const ChapterTable Table = {8, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

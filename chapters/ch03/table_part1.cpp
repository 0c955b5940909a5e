// Chapter 3, items 1-9: the cards and step functions of illustrations 3.1 to
// 3.9 for the browser.  The cards of items 10-18 are declared in ch03.h for
// the table of the chapter's second half.
#include "browser/chapter_table.h"
#include "chapters/ch03/ch03.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card3_1, Illustration3_1, nullptr},
    {2, Card3_2, Illustration3_2, nullptr},
    {3, Card3_3, Illustration3_3, nullptr},
    {4, Card3_4, Illustration3_4, nullptr},
    {5, Card3_5, Illustration3_5, nullptr},
    {6, Card3_6, Illustration3_6, nullptr},
    {7, Card3_7, Illustration3_7, nullptr},
    {8, Card3_8, Illustration3_8, nullptr},
    {9, Card3_9, Illustration3_9, nullptr},
};
// clang-format on

const ChapterTable Table = {3, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

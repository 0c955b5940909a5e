// Chapter 4, items 1-17: the cards and step functions of illustrations 4.1
// to 4.17 for the browser.
#include "browser/chapter_table.h"
#include "chapters/ch04/ch04.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {1, Card4_1, Illustration4_1, nullptr},
    {2, Card4_2, Illustration4_2, nullptr},
    {3, Card4_3, Illustration4_3, nullptr},
    {4, Card4_4, Illustration4_4, nullptr},
    {5, Card4_5, Illustration4_5, nullptr},
    {6, Card4_6, Illustration4_6, nullptr},
    {7, Card4_7, Illustration4_7, nullptr},
    {8, Card4_8, Illustration4_8, nullptr},
    {9, Card4_9, Illustration4_9, nullptr},
    {10, Card4_10, Illustration4_10, nullptr},
    {11, Card4_11, Illustration4_11, nullptr},
    {12, Card4_12, Illustration4_12, nullptr},
    {13, Card4_13, Illustration4_13, nullptr},
    {14, Card4_14, Illustration4_14, nullptr},
    {15, Card4_15, Illustration4_15, nullptr},
    {16, Card4_16, Illustration4_16, nullptr},
    {17, Card4_17, Illustration4_17, nullptr},
};
// clang-format on

const ChapterTable Table = {4, Items, sizeof Items / sizeof Items[0]};

}  // namespace

// Table has internal linkage, so this line must stay in the same file as the table; part 2 of the
// chapter can therefore reuse the names Items and Table without a link clash. Both parts carry
// chapter number 4, and their item numbers do not overlap: 17 rows here end at 17, and part 2
// starts at 18. The count follows the rows through sizeof.
MORLIN_CHAPTER(Table);

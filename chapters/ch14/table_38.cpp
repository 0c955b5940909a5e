// Chapter 14, problems 14.38 to 14.58: their cards and step functions, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch14/ch14_38.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {38, Card14_38, Illustration14_38, nullptr},
    {39, Card14_39, Illustration14_39, nullptr},
    {40, Card14_40, Illustration14_40, nullptr},
    {41, Card14_41, Illustration14_41, nullptr},
    {42, Card14_42, Illustration14_42, nullptr},
    {43, Card14_43, Illustration14_43, nullptr},
    {44, Card14_44, Illustration14_44, nullptr},
    {45, Card14_45, Illustration14_45, nullptr},
    {46, Card14_46, Illustration14_46, nullptr},
    {47, Card14_47, Illustration14_47, nullptr},
    {48, Card14_48, Illustration14_48, nullptr},
    {49, Card14_49, Illustration14_49, nullptr},
    {50, Card14_50, Illustration14_50, nullptr},
    {51, Card14_51, Illustration14_51, nullptr},
    {52, Card14_52, Illustration14_52, nullptr},
    {53, Card14_53, Illustration14_53, nullptr},
    {54, Card14_54, Illustration14_54, nullptr},
    {55, Card14_55, Illustration14_55, nullptr},
    {56, Card14_56, Illustration14_56, nullptr},
    {57, Card14_57, Illustration14_57, nullptr},
    {58, Card14_58, Illustration14_58, nullptr},
};
// clang-format on

const ChapterTable Table = {14, Items, sizeof Items / sizeof Items[0]};

}  // namespace

// Table holds a pointer to Items and a count of 21, for items 38 to 58. Each row states its number
// three times: as the item, in the card's name and in the step function's name. The compiler
// rejects a name that is not declared, but it accepts a row whose item number disagrees with its
// functions, so all three have to be changed together.
MORLIN_CHAPTER(Table);

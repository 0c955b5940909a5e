// Chapter 14, problems 14.59 to 14.78: their cards and step functions, for
// the browser (which merges this table with the chapter's others by item).
#include "browser/chapter_table.h"
#include "chapters/ch14/ch14_59.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {59, Card14_59, Illustration14_59, nullptr},
    {60, Card14_60, Illustration14_60, nullptr},
    {61, Card14_61, Illustration14_61, nullptr},
    {62, Card14_62, Illustration14_62, nullptr},
    {63, Card14_63, Illustration14_63, nullptr},
    {64, Card14_64, Illustration14_64, nullptr},
    {65, Card14_65, Illustration14_65, nullptr},
    {66, Card14_66, Illustration14_66, nullptr},
    {67, Card14_67, Illustration14_67, nullptr},
    {68, Card14_68, Illustration14_68, nullptr},
    {69, Card14_69, Illustration14_69, nullptr},
    {70, Card14_70, Illustration14_70, nullptr},
    {71, Card14_71, Illustration14_71, nullptr},
    {72, Card14_72, Illustration14_72, nullptr},
    {73, Card14_73, Illustration14_73, nullptr},
    {74, Card14_74, Illustration14_74, nullptr},
    {75, Card14_75, Illustration14_75, nullptr},
    {76, Card14_76, Illustration14_76, nullptr},
    {77, Card14_77, Illustration14_77, nullptr},
    {78, Card14_78, Illustration14_78, nullptr},
};
// clang-format on

const ChapterTable Table = {14, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

// Chapter 14, problems 14.79 to 14.96: their cards and step functions, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch14/ch14_79.h"

namespace {

// clang-format off
const IllustrationEntry Items[] = {
    {79, Card14_79, Illustration14_79, nullptr},
    {80, Card14_80, Illustration14_80, nullptr},
    {81, Card14_81, Illustration14_81, nullptr},
    {82, Card14_82, Illustration14_82, nullptr},
    {83, Card14_83, Illustration14_83, nullptr},
    {84, Card14_84, Illustration14_84, nullptr},
    {85, Card14_85, Illustration14_85, nullptr},
    {86, Card14_86, Illustration14_86, nullptr},
    {87, Card14_87, Illustration14_87, nullptr},
    {88, Card14_88, Illustration14_88, nullptr},
    {89, Card14_89, Illustration14_89, nullptr},
    {90, Card14_90, Illustration14_90, nullptr},
    {91, Card14_91, Illustration14_91, nullptr},
    {92, Card14_92, Illustration14_92, nullptr},
    {93, Card14_93, Illustration14_93, nullptr},
    {94, Card14_94, Illustration14_94, nullptr},
    {95, Card14_95, Illustration14_95, nullptr},
    {96, Card14_96, Illustration14_96, nullptr},
};
// clang-format on

const ChapterTable Table = {14, Items, sizeof Items / sizeof Items[0]};

}  // namespace

// These 18 rows cover items 79 to 96 and continue where the table ending at 78 stops; the next one
// starts at 97. A problem moved between the tables must leave its old row behind in neither, so
// that its item number stays unique within chapter 14. No row here carries an exercise route.
MORLIN_CHAPTER(Table);

// Chapter 14, problems 14.97 to 14.114: their cards and step functions, for
// the browser.
#include "browser/chapter_table.h"
#include "chapters/ch14/ch14_97.h"

namespace {

// The unfinished problem takes left clicks, last in the fixed order.
const ExerciseRoute Route14_113 = {Order14_113, &ExerciseMode14_113, UnfinishedProblemClick};

// clang-format off
const IllustrationEntry Items[] = {
    {97, Card14_97, Illustration14_97, nullptr},
    {98, Card14_98, Illustration14_98, nullptr},
    {99, Card14_99, Illustration14_99, nullptr},
    {100, Card14_100, Illustration14_100, nullptr},
    {101, Card14_101, Illustration14_101, nullptr},
    {102, Card14_102, Illustration14_102, nullptr},
    {103, Card14_103, Illustration14_103, nullptr},
    {104, Card14_104, Illustration14_104, nullptr},
    {105, Card14_105, Illustration14_105, nullptr},
    {106, Card14_106, Illustration14_106, nullptr},
    {107, Card14_107, Illustration14_107, nullptr},
    {108, Card14_108, Illustration14_108, nullptr},
    {109, Card14_109, Illustration14_109, nullptr},
    {110, Card14_110, Illustration14_110, nullptr},
    {111, Card14_111, Illustration14_111, nullptr},
    {112, Card14_112, Illustration14_112, nullptr},
    {113, Card14_113, Illustration14_113, &Route14_113},
    {114, Card14_114, Illustration14_114, nullptr},
};
// clang-format on

const ChapterTable Table = {14, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

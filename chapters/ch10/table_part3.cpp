// Chapter 10, items 22 and 23: the cards and step functions of the two
// games, with the routes of their input.
#include "browser/chapter_table.h"
#include "chapters/ch10/ch10_part3.h"

namespace {

// The cube puzzle takes button releases after the exercise 9.15; while its
// mode stays above 0 each release goes on to the step function, and above 2
// (a game running) it follows the pointer.
const ExerciseRoute Route10_22 = {.order = Order10_22,
                                  .flag = &CubeGame.mode,
                                  .click = CubeGameClick,
                                  .stepAfterClick = true,
                                  .mouseMove = CubeGameHover,
                                  .mouseMoveAbove = 2};
// The chase game takes no clicks, only the pointer's moves while it runs.
const ExerciseRoute Route10_23 = {.order = Order10_23,
                                  .flag = &ExerciseMode10_23,
                                  .click = nullptr,
                                  .mouseMove = Game10_23MouseMove};

const IllustrationEntry Items[] = {
    {22, Card10_22, Illustration10_22, &Route10_22},
    {23, Card10_23, Illustration10_23, &Route10_23},
};

const ChapterTable Table = {10, Items, sizeof Items / sizeof Items[0]};

}  // namespace

MORLIN_CHAPTER(Table);

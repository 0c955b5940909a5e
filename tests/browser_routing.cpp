// Routing of clicks and pointer moves to exercises and games, and the
// registry that merges the chapters' tables.  The routes under test are
// registered inside the program's run (in its child process only), in
// addition to the chapters' own.
#include "tests/browser_harness.h"

namespace {

using bt::Step;

// What the test handlers saw.
struct Calls {
    int first = 0, last = 0, again = 0, againSteps = 0, moveOnly = 0, moveAndClick = 0;
    LPARAM lastParam = 0;
};
Calls calls;

short FlagFirst, FlagLast, FlagAgain, FlagMoveOnly, FlagMoveAndClick;

void FirstClick(LPARAM p) {
    ++calls.first;
    calls.lastParam = p;
}
void LastClick(LPARAM) { ++calls.last; }
// Plays two rounds, then ends its game.
void AgainClick(LPARAM) {
    if (++calls.again == 2) FlagAgain = 0;
}
void AgainStep() { ++calls.againSteps; }
void MoveOnly(LPARAM) { ++calls.moveOnly; }
void MoveAndClickMove(LPARAM) { ++calls.moveAndClick; }
void MoveAndClickClick(LPARAM) {}

const ExerciseRoute RouteFirst = {0, &FlagFirst, FirstClick};
const ExerciseRoute RouteLast = {99, &FlagLast, LastClick};
const ExerciseRoute RouteAgain = {50, &FlagAgain, AgainClick, true, nullptr, 0};
const ExerciseRoute RouteMoveOnly = {60, &FlagMoveOnly, nullptr, false, MoveOnly, 0};
const ExerciseRoute RouteMoveAndClick = {40, &FlagMoveAndClick, MoveAndClickClick, false, MoveAndClickMove, 2};

void MergedStep() {}

// Items of chapter 14 past its last card (they are never drawn), so the
// test's routes sit beside the real tables.
// clang-format off
const IllustrationEntry TestItems[] = {
    {115, nullptr, nullptr, &RouteFirst},
    {116, nullptr, AgainStep, &RouteAgain},
    {117, nullptr, nullptr, &RouteLast},
    {0, nullptr, nullptr, nullptr},   // ignored: no such item
};
// clang-format on
// clang-format off
const IllustrationEntry MoreTestItems[] = {
    {118, nullptr, nullptr, &RouteMoveOnly},
    {119, nullptr, nullptr, &RouteMoveAndClick},
    {115, nullptr, MergedStep, nullptr},   // a second part naming item 115 again
};
// clang-format on
const ChapterTable TestTable = {14, TestItems, 4};
const ChapterTable MoreTestTable = {14, MoreTestItems, 3};

void Register() {
    RegisterChapterTable(&TestTable);
    RegisterChapterTable(&MoreTestTable);
}

void ClearFlags() { FlagFirst = FlagLast = FlagAgain = FlagMoveOnly = FlagMoveAndClick = 0; }

TEST(Routing, ReleasesGoToTheFirstFlagInOrderAndNothingElse) {
    std::vector<Step> steps = {
        [] {
            Register();
            bt::Driver({"open 1.1"});
        },
        [] {
            ASSERT_EQ(ChapterView, 2);
            FlagFirst = 1;
            FlagLast = 1;
            bt::Click(300, 200);
        },
        [] {
            EXPECT_EQ(calls.first, 1);
            EXPECT_EQ(calls.last, 0);
            EXPECT_EQ(calls.lastParam, MAKELPARAM(static_cast<int>(300 * ScaleX), static_cast<int>(200 * ScaleY)));
            EXPECT_EQ(StepIndex, 1);  // the release did not advance the illustration
            FlagFirst = 0;
            bt::Click(300, 200);
        },
        [] {
            EXPECT_EQ(calls.first, 1);
            EXPECT_EQ(calls.last, 1);
            EXPECT_EQ(StepIndex, 1);
            bt::Key(' ');  // keys advance whatever the flags hold
        },
        [] {
            EXPECT_EQ(StepIndex, 2);
            ClearFlags();
            bt::Click(300, 200);
        },
        [] {
            EXPECT_EQ(StepIndex, 3);  // no flag: the release advances
            EXPECT_EQ(calls.last, 1);
        },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

TEST(Routing, AGameGoesOnWithItsStepWhileItsFlagStaysUp) {
    std::vector<Step> steps = {
        [] {
            Register();
            bt::Driver({"open 1.1"});
        },
        [] {
            FlagAgain = 1;
            bt::Click(300, 200);
            bt::Click(300, 200);
            bt::Click(300, 200);
        },
        [] {
            // Round 1: click and step; round 2 ends the game: no step; the
            // third release finds no flag and advances the illustration.
            EXPECT_EQ(calls.again, 2);
            EXPECT_EQ(calls.againSteps, 1);
            EXPECT_EQ(StepIndex, 2);
        },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

TEST(Routing, PointerMovesGoToMoveOnlyGamesFirstThenAboveTheirThreshold) {
    std::vector<Step> steps = {
        [] {
            Register();
            bt::Driver({"open 1.1"});
        },
        [] {
            FlagMoveOnly = 1;
            FlagMoveAndClick = 3;
            bt::Move(100, 100);
        },
        [] {
            EXPECT_EQ(calls.moveOnly, 1);
            EXPECT_EQ(calls.moveAndClick, 0);
            FlagMoveOnly = 0;
            bt::Move(110, 100);
        },
        [] {
            EXPECT_EQ(calls.moveAndClick, 1);
            FlagMoveAndClick = 2;  // not above its threshold
            bt::Move(120, 100);
        },
        [] {
            EXPECT_EQ(calls.moveOnly, 1);
            EXPECT_EQ(calls.moveAndClick, 1);
            FlagFirst = FlagLast = FlagAgain = FlagMoveOnly = FlagMoveAndClick = 5;
            bt::Key(27);
        },
        [] {
            // Leaving the illustration clears every flag, the test's too.
            EXPECT_EQ(FlagFirst + FlagLast + FlagAgain + FlagMoveOnly + FlagMoveAndClick, 0);
            EXPECT_EQ(ScreenLevel, 1);
            bt::Move(130, 100);  // on the grid: no game sees it
        },
        [] { EXPECT_EQ(calls.moveOnly + calls.moveAndClick, 1 + 1); },
    };
    EXPECT_TRUE(bt::RunMorlin(steps));
}

TEST(Registry, MergesThePartsOfAChapterByItem) {
    std::vector<Step> steps = {[] {
        const ChapterTable* before = FindChapterTable(14);
        int realItems = before ? before->count : 0;
        Register();
        const ChapterTable* t = FindChapterTable(14);
        ASSERT_NE(t, nullptr);
        for (int i = 1; i < t->count; ++i) EXPECT_LT(t->items[i - 1].item, t->items[i].item);
        const IllustrationEntry* e115 = FindIllustration(14, 115);
        ASSERT_NE(e115, nullptr);
        EXPECT_EQ(e115->route, &RouteFirst);  // from the first part
        EXPECT_EQ(e115->step, &MergedStep);   // from the second
        const IllustrationEntry* e116 = FindIllustration(14, 116);
        ASSERT_NE(e116, nullptr);
        EXPECT_EQ(e116->step, &AgainStep);
        EXPECT_EQ(FindIllustration(14, 0), nullptr);
        EXPECT_EQ(t->count, realItems + 5);
        // The routes come in ascending order.
        for (int i = 1; i < ExerciseRouteCount(); ++i)
            EXPECT_LE(ExerciseRouteAt(i - 1)->order, ExerciseRouteAt(i)->order);
        EXPECT_EQ(RouteStepFunction(&RouteAgain), &AgainStep);
    }};
    EXPECT_TRUE(bt::RunMorlin(steps));
}

TEST(Registry, RegisteredChaptersKeepTheFixedOrderOfTheirExercises) {
    // The exercises and games the chapters have registered so far: each with
    // a flag, in its place of the fixed order.
    for (int i = 0; i < ExerciseRouteCount(); ++i) {
        const ExerciseRoute* r = ExerciseRouteAt(i);
        EXPECT_NE(r->flag, nullptr) << i;
        EXPECT_GE(r->order, Order1_14) << i;
        EXPECT_LE(r->order, Order14_113) << i;
        if (i > 0) {
            EXPECT_LE(ExerciseRouteAt(i - 1)->order, r->order);
        }
    }
    const IllustrationEntry* quiz = FindIllustration(1, 14);
    if (quiz && quiz->route) {
        EXPECT_EQ(quiz->route->order, Order1_14);
    }
}

}  // namespace

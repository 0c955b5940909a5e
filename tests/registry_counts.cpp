// A chapter's cards and the reach of its grid come from its registered
// tables alone.  This test program registers one item more in chapter 13 (a
// tenth card, with a card and a step function of its own, so that it gives
// no field of a chapter's item again), as a chapter that adds an
// illustration does: the grid gains a row, the scroll bar reaches it, and
// `open 13.10` finds the card and runs it.  Every item the chapters
// register is listed, so that a row lost from a table fails here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "browser/browser.h"
#include "browser/card_sketch.h"
#include "kit/drawing.h"
#include "tests/browser_harness.h"

namespace {

// The tenth card, in the first column of the grid's fourth row.
const CardStroke ExtraSketch[] = {{'T', 'L', 2, {40, 620, 230, 620}}, {'t', 'O', 0, {135, 620, 30}}};
void ExtraCard() { DrawCard(10, 15, 552, "13.10  Добавленная", 0, 0, nullptr, ExtraSketch); }

void ExtraGiven() {
    SetCaption("    13.10  Добавленная");
    DrawLine(ThickPen(DarkBlue), {100, 300}, {700, 300});
}
const StepRoutine ExtraSteps[] = {ExtraGiven};
void ExtraIllustration() { RunStep(ExtraSteps); }

const IllustrationEntry ExtraItems[] = {{10, ExtraCard, ExtraIllustration, nullptr}};
const ChapterTable ExtraCardTable = {13, ExtraItems, 1};
MORLIN_CHAPTER(ExtraCardTable);

// The cards of each chapter and the largest scroll of its grid, as the
// program has them (chapter 14 ends a row short), chapter 13 with the extra
// card: one item and one row more.  An item added to a chapter's own table
// changes its chapter's line here.
struct ChapterCase {
    int chapter, items, maxScroll;
};
// clang-format off
const ChapterCase Chapters[] = {
    {1, 15, 20},  {2, 18, 30},  {3, 18, 30},  {4, 30, 70},  {5, 33, 80},   {6, 18, 30},
    {7, 18, 30},  {8, 18, 30},  {9, 15, 20},  {10, 24, 50}, {11, 18, 30},  {12, 18, 30},
    {13, 10, 10},  {14, 114, 340}, {15, 33, 80}, {16, 27, 60},
};
// clang-format on

// Every item the chapters' tables register, as runs of item numbers
// ("1-15", "1-3,5"): a row removed from a table, or one added, changes its
// chapter's line here (chapter 13 with the extra card).
struct RegisteredCase {
    int chapter;
    const char* items;
};
// clang-format off
const RegisteredCase Registered[] = {
    {1, "1-15"},  {2, "1-18"},  {3, "1-18"},  {4, "1-30"},  {5, "1-33"},   {6, "1-18"},
    {7, "1-18"},  {8, "1-18"},  {9, "1-15"},  {10, "1-24"}, {11, "1-18"},  {12, "1-18"},
    {13, "1-10"}, {14, "1-114"}, {15, "1-33"}, {16, "1-27"},
};
// clang-format on

// The items of a chapter that the registry finds, as runs of numbers.
std::string RegisteredItems(int chapter) {
    std::ostringstream runs;
    const char* comma = "";
    for (int i = 1; i <= MaxChapterItem; ++i) {
        if (!FindIllustration(chapter, i)) continue;
        int last = i;
        while (last < MaxChapterItem && FindIllustration(chapter, last + 1)) ++last;
        runs << comma << i;
        if (last > i) runs << "-" << last;
        comma = ",";
        i = last;
    }
    return runs.str();
}

TEST(RegistryCounts, EveryRegisteredItemIsListed) {
    for (const RegisteredCase& c : Registered)
        EXPECT_EQ(RegisteredItems(c.chapter), c.items) << "chapter " << c.chapter;
    EXPECT_EQ(RegisteredItems(0), "");
    EXPECT_EQ(RegisteredItems(17), "");
}

TEST(RegistryCounts, EachChapterHasItsCardsAndItsScrollFromItsTables) {
    for (const ChapterCase& c : Chapters) {
        EXPECT_EQ(ChapterItems(c.chapter), c.items) << "chapter " << c.chapter;
        EXPECT_EQ(MaxScroll(c.chapter), c.maxScroll) << "chapter " << c.chapter;
    }
    EXPECT_EQ(ChapterItems(0), 0);
    EXPECT_EQ(ChapterItems(17), 0);
    EXPECT_EQ(MaxScroll(17), 0);
}

TEST(RegistryCounts, AnItemAddedToAChapterTableOpensFromItsGrid) {
    EXPECT_TRUE(bt::RunMorlin({
        [] { bt::Driver({"open 13.10"}); },
        [] {
            // Reached through the grid: scrolled to its row, clicked, run.
            EXPECT_EQ(CurrentChapter, 13);
            EXPECT_EQ(CurrentItem, 10);
            EXPECT_EQ(ChapterView, 2);
            EXPECT_EQ(ScrollPos, 10);
            EXPECT_EQ(StepIndex, 1);
            EXPECT_GT(bt::InkPixels(), 0);
        },
    }));
}

}  // namespace

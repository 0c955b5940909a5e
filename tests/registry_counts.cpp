// A chapter's cards and the reach of its grid come from its registered
// tables alone.  This test program registers one item more in chapter 1 (a
// sixteenth card, drawn and run by 1.15's functions), as a chapter that adds
// an illustration does: the grid gains a row, the scroll bar reaches it, and
// `open 1.16` finds the card and runs it.
#include <gtest/gtest.h>

#include "browser/browser.h"
#include "chapters/ch01/ch01_part2.h"
#include "tests/browser_harness.h"

namespace {

const IllustrationEntry ExtraItems[] = {{16, Card1_15, Illustration1_15, nullptr}};
const ChapterTable ExtraCard = {1, ExtraItems, 1};
MORLIN_CHAPTER(ExtraCard);

// The cards of each chapter and the largest scroll of its grid, as the
// program has always had them (chapter 14 ends a row short), chapter 1 with
// the extra card: one item and one row more.
struct ChapterCase {
    int chapter, items, maxScroll;
};
const ChapterCase Chapters[] = {
    {1, 16, 30},  {2, 18, 30},  {3, 18, 30},  {4, 30, 70},  {5, 33, 80},   {6, 18, 30},
    {7, 18, 30},  {8, 18, 30},  {9, 15, 20},  {10, 24, 50}, {11, 18, 30},  {12, 18, 30},
    {13, 9, 0},   {14, 114, 340}, {15, 33, 80}, {16, 27, 60},
};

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
        [] { bt::Driver({"open 1.16"}); },
        [] {
            // Reached through the grid: scrolled to its row, clicked, run.
            EXPECT_EQ(CurrentChapter, 1);
            EXPECT_EQ(CurrentItem, 16);
            EXPECT_EQ(ChapterView, 2);
            EXPECT_EQ(ScrollPos, 30);
            EXPECT_EQ(StepIndex, 1);
            EXPECT_GT(bt::InkPixels(), 0);
        },
    }));
}

}  // namespace

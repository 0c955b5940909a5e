// A chapter's cards and the reach of its grid come from its registered
// tables alone.  This test program registers one item more in chapter 13 (a
// tenth card, with a card and a step function of its own, so that it gives
// no field of a chapter's item again), as a chapter that adds an
// illustration does: the grid gains a row, the scroll bar reaches it, and
// `open 13.10` finds the card and runs it.  Every item the chapters
// register is held against the picture record (tests/record), a list kept
// apart from the tables: the record walks every step of every item and
// every scroll of every grid, and is written by tools/record.sh only, so
// that a row lost from a table, or an item registered without its
// pictures, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "browser/browser.h"
#include "browser/card_sketch.h"
#include "kit/drawing.h"
#include "tests/browser_harness.h"

namespace {

// The chapter of the extra card, and what it adds there: one item, and
// one row of the grid, ten units of scroll (the chapter's nine cards fill
// the window's three rows).
constexpr int ExtraChapter = 13;
constexpr int ExtraGridScroll = 10;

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
const ChapterTable ExtraCardTable = {ExtraChapter, ExtraItems, 1};
MORLIN_CHAPTER(ExtraCardTable);

// What the picture record holds of each chapter: the items it walks
// ("C.I-P", item C.I after P presses) and the largest scroll of its grid it
// shows ("grid-C-scroll-S").
struct Recorded {
    std::set<int> items;
    int maxScroll = 0;
};
std::map<int, Recorded> RecordedChapters() {
    std::map<int, Recorded> chapters;
    std::ifstream record(MORLIN_RECORD_DIR "/morlin-800x600.txt");
    for (std::string line; std::getline(record, line);) {
        int chapter = 0, item = 0, scroll = 0;
        char point = 0, dash = 0;
        std::istringstream name(line);
        if (line.rfind("grid-", 0) == 0) {
            if (std::sscanf(line.c_str(), "grid-%d-scroll-%d", &chapter, &scroll) == 2)
                chapters[chapter].maxScroll = std::max(chapters[chapter].maxScroll, scroll);
        } else if (name >> chapter >> point >> item >> dash && point == '.' && dash == '-') {
            chapters[chapter].items.insert(item);
        }
    }
    return chapters;
}

// Item numbers as runs ("1-15", "1-3,5").
std::string Runs(const std::set<int>& items) {
    std::ostringstream runs;
    const char* comma = "";
    for (auto i = items.begin(); i != items.end();) {
        const int first = *i;
        int last = first;
        while (++i != items.end() && *i == last + 1) ++last;
        runs << comma << first;
        if (last > first) runs << "-" << last;
        comma = ",";
    }
    return runs.str();
}

// The items of a chapter that the registry finds.
std::set<int> RegisteredItems(int chapter) {
    std::set<int> items;
    for (int i = 1; i <= MaxChapterItem; ++i)
        if (FindIllustration(chapter, i)) items.insert(i);
    return items;
}

TEST(RegistryCounts, EveryRegisteredItemIsRecorded) {
    const std::map<int, Recorded> recorded = RecordedChapters();
    ASSERT_EQ(recorded.size(), 16u) << "the record's chapters";
    for (const auto& [chapter, record] : recorded) {
        std::set<int> items = record.items;
        if (chapter == ExtraChapter) items.insert(*items.rbegin() + 1);
        EXPECT_EQ(Runs(RegisteredItems(chapter)), Runs(items)) << "chapter " << chapter;
    }
    EXPECT_EQ(Runs(RegisteredItems(0)), "");
    EXPECT_EQ(Runs(RegisteredItems(17)), "");
}

TEST(RegistryCounts, EachChapterHasItsCardsAndItsScrollFromItsTables) {
    for (const auto& [chapter, record] : RecordedChapters()) {
        const bool extra = chapter == ExtraChapter;
        EXPECT_EQ(ChapterItems(chapter), static_cast<int>(record.items.size()) + (extra ? 1 : 0))
            << "chapter " << chapter;
        EXPECT_EQ(MaxScroll(chapter), record.maxScroll + (extra ? ExtraGridScroll : 0)) << "chapter " << chapter;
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

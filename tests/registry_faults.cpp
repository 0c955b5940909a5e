// A program whose chapter tables the registry cannot wholly take does not
// start: this test program registers, beside the chapters' own tables, a
// table with items numbered outside 1-119, one of a chapter that does not
// exist, more tables than the registry has room for, and tables that give
// items of the chapters a second card, step function or route.  Each is
// named in a message on stderr, and Morlin exits with status 1 before it
// opens a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "platform/headless.h"
#include "tools/morlin_driver.h"

namespace {

void Step() {}
void Card() {}
void Click(LPARAM) {}
short Mode = 0;
const ExerciseRoute Route = {Order1_14, &Mode, Click};

// Item 119 of chapter 14 is no item of the chapter's own: it is taken.
const IllustrationEntry OutOfRangeItems[] = {
    {119, nullptr, Step, nullptr},
    {120, nullptr, Step, nullptr},
    {0, nullptr, Step, nullptr},
};
const ChapterTable OutOfRange = {14, OutOfRangeItems, 3};
MORLIN_CHAPTER(OutOfRange);

const IllustrationEntry NoChapterItems[] = {{1, nullptr, Step, nullptr}};
const ChapterTable NoChapter = {17, NoChapterItems, 1};
MORLIN_CHAPTER(NoChapter);

// Fields that the chapters' tables give already: 1.15's step function,
// 2.3's card, the route of the exercise 1.14; and a table that gives one
// item a card twice over.
const IllustrationEntry SecondStepItems[] = {{15, nullptr, Step, nullptr}};
const ChapterTable SecondStep = {1, SecondStepItems, 1};
MORLIN_CHAPTER(SecondStep);

const IllustrationEntry SecondCardItems[] = {{3, Card, nullptr, nullptr}};
const ChapterTable SecondCard = {2, SecondCardItems, 1};
MORLIN_CHAPTER(SecondCard);

const IllustrationEntry SecondRouteItems[] = {{14, nullptr, nullptr, &Route}};
const ChapterTable SecondRoute = {1, SecondRouteItems, 1};
MORLIN_CHAPTER(SecondRoute);

const IllustrationEntry TwiceItems[] = {{118, Card, Step, nullptr}, {118, Card, nullptr, nullptr}};
const ChapterTable Twice = {13, TwiceItems, 2};
MORLIN_CHAPTER(Twice);

// As many tables again as the registry holds, so that the last ones find no
// room whatever the chapters register.  They name an item and give it
// nothing, so that none of them clashes with another.
const IllustrationEntry FillerItems[] = {{1, nullptr, nullptr, nullptr}};
struct Fillers {
    ChapterTable tables[MaxChapterTables];
    std::string names[MaxChapterTables];
    Fillers() {
        for (int i = 0; i < MaxChapterTables; ++i) {
            tables[i] = ChapterTable{1, FillerItems, 1};
            names[i] = "filler table " + std::to_string(i + 1);
            RegisterChapterTable(&tables[i], names[i].c_str());
        }
    }
};
const Fillers fillers;

bool Named(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& f : faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(RegistryFaults, EveryTableTheRegistryCannotTakeIsNamed) {
    const std::vector<std::string> faults = ChapterTableFaults();
    EXPECT_TRUE(Named(faults, "registry_faults.cpp: OutOfRange (chapter 14, 3 items): item 120 is outside 1-119"));
    EXPECT_TRUE(Named(faults, "registry_faults.cpp: OutOfRange (chapter 14, 3 items): item 0 is outside 1-119"));
    EXPECT_FALSE(Named(faults, "item 119 "));
    EXPECT_TRUE(Named(faults, "registry_faults.cpp: NoChapter (chapter 17, 1 items): there is no chapter 17"));
    EXPECT_TRUE(Named(faults, "filler table 128 (chapter 1, 1 items): the registry holds at most 128 tables"));
    EXPECT_FALSE(Named(faults, "filler table 1 "));
    // The chapters' tables are named only beside a table that clashes with
    // them.
    for (const std::string& f : faults) {
        if (f.find("chapters/ch") == std::string::npos) continue;
        EXPECT_NE(f.find("registry_faults.cpp: Second"), std::string::npos) << f;
    }
    // What was taken is still found; what was refused is not.
    ASSERT_NE(FindIllustration(14, 119), nullptr);
    EXPECT_EQ(FindIllustration(14, 119)->step, Step);
    EXPECT_EQ(FindIllustration(14, 120), nullptr);
}

TEST(RegistryFaults, TwoTablesThatGiveAnItemOneFieldAreBothNamed) {
    const std::vector<std::string> faults = ChapterTableFaults();
    struct Clash {
        std::string first, second;  // the two tables' parts of the message
        int chapter, item;
    };
    // clang-format off
    const Clash clashes[] = {
        {"chapter table chapters/ch01/table_part2.cpp: Chapter1Part2 (chapter 1, ",
         "items) and chapter table " __FILE__ ": SecondStep (chapter 1, 1 items) both give item 1.15 a step function", 1,
         15},
        {"chapter table chapters/ch02/table_part1.cpp: ",
         "items) and chapter table " __FILE__ ": SecondCard (chapter 2, 1 items) both give item 2.3 a card", 2, 3},
        {"chapter table chapters/ch01/table_part2.cpp: Chapter1Part2 (chapter 1, ",
         "items) and chapter table " __FILE__ ": SecondRoute (chapter 1, 1 items) both give item 1.14 a route", 1, 14},
        {"chapter table " __FILE__ ": Twice (chapter 13, 2 items) gives item 13.118 a card twice", "", 13, 118},
    };
    // clang-format on
    for (const Clash& c : clashes) {
        SCOPED_TRACE(c.first + c.second);
        int named = 0;
        for (const std::string& f : faults)
            if (f.find(c.second) != std::string::npos && f.rfind(c.first, 0) == 0) ++named;
        EXPECT_EQ(named, 1);
    }
    // Where two clash, the first table's field stands.
    EXPECT_NE(FindIllustration(1, 15)->step, Step);
    EXPECT_NE(FindIllustration(2, 3)->card, Card);
    EXPECT_NE(FindIllustration(1, 14)->route, &Route);
    // One message for each field given again, no more.
    int clashCount = 0;
    for (const std::string& f : faults) clashCount += f.find(" give") != std::string::npos;
    EXPECT_EQ(clashCount, static_cast<int>(std::size(clashes)));
}

TEST(RegistryFaults, MorlinRefusesToStartAndNamesTheTables) {
    morlin_driver::InstallHooks();
    char program[] = "morlin-headless", report[] = "report";
    char* argv[] = {program, report, nullptr};
    // Chapter 1's table is named with however many items it holds.
    EXPECT_EXIT(std::exit(headless::RunDriver(2, argv)), ::testing::ExitedWithCode(1),
                "OutOfRange \\(chapter 14, 3 items\\): item 120 is outside 1-119.*"
                "morlin: chapter table chapters/ch01/table_part2.cpp: Chapter1Part2 \\(chapter 1, [0-9]+ items\\) and "
                "chapter table .*registry_faults.cpp: SecondStep \\(chapter 1, 1 items\\) both give item 1.15 "
                "a step function.*"
                "not started: [0-9]+ fault\\(s\\) in the chapter tables");
}

}  // namespace

// A program whose chapter tables the registry cannot wholly take does not
// start: this test program registers, beside the chapters' own tables, a
// table with items numbered outside 1-119, one of a chapter that does not
// exist and more tables than the registry has room for.  Each is named in a
// message on stderr, and Morlin exits with status 1 before it opens a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "platform/headless.h"
#include "tools/morlin_driver.h"

namespace {

void Step() {}

const IllustrationEntry OutOfRangeItems[] = {
    {20, nullptr, Step, nullptr},
    {120, nullptr, Step, nullptr},
    {0, nullptr, Step, nullptr},
};
const ChapterTable OutOfRange = {14, OutOfRangeItems, 3};
MORLIN_CHAPTER(OutOfRange);

const IllustrationEntry NoChapterItems[] = {{1, nullptr, Step, nullptr}};
const ChapterTable NoChapter = {17, NoChapterItems, 1};
MORLIN_CHAPTER(NoChapter);

// As many tables again as the registry holds, so that the last ones find no
// room whatever the chapters register.
const IllustrationEntry FillerItems[] = {{1, nullptr, Step, nullptr}};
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
    EXPECT_FALSE(Named(faults, "item 20 "));
    EXPECT_TRUE(Named(faults, "registry_faults.cpp: NoChapter (chapter 17, 1 items): there is no chapter 17"));
    EXPECT_TRUE(Named(faults, "filler table 128 (chapter 1, 1 items): the registry holds at most 128 tables"));
    EXPECT_FALSE(Named(faults, "filler table 1 "));
    // No table of the chapters themselves is at fault.
    EXPECT_FALSE(Named(faults, "chapters/ch")) << faults.front();
    // What was taken is still found; what was refused is not.
    EXPECT_NE(FindIllustration(14, 20), nullptr);
    EXPECT_EQ(FindIllustration(14, 120), nullptr);
}

TEST(RegistryFaults, MorlinRefusesToStartAndNamesTheTables) {
    morlin_driver::InstallHooks();
    char program[] = "morlin-headless", report[] = "report";
    char* argv[] = {program, report, nullptr};
    EXPECT_EXIT(std::exit(headless::RunDriver(2, argv)), ::testing::ExitedWithCode(1),
                "OutOfRange \\(chapter 14, 3 items\\): item 120 is outside 1-119.*"
                "not started: [0-9]+ fault\\(s\\) in the chapter tables");
}

}  // namespace

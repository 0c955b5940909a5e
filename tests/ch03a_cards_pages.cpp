// Chapter 3: the cards of items 1-9 in the grid (which cards a scroll or a
// hover redraws, in which title colour) and the text pages of 3.1-3.9,
// which print nothing while the text is hidden, also on the steps that
// clear the whole screen and print their pages again.
// Runs the headless program and reads back the texts it printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Printed {
    int x, y;
    unsigned colour;
    int height, style;
    std::string face, text;
};

// Runs the program at 800x600 over the commands; returns the texts of each
// batch, a batch being closed by a "report" (its "step:" line).
std::vector<std::vector<Printed>> RunProgram(const std::vector<std::string>& commands) {
    std::string line = std::string("ASAN_OPTIONS=detect_leaks=0 ") + MORLIN_HEADLESS + " --size 800x600";
    for (const std::string& c : commands) line += " '" + c + "'";
    line += " 2>/dev/null";
    std::vector<std::vector<Printed>> batches(1);
    FILE* out = popen(line.c_str(), "r");
    if (!out) return {};
    char buf[4096];
    while (std::fgets(buf, sizeof buf, out)) {
        if (std::strncmp(buf, "step: ", 6) == 0) batches.emplace_back();
        if (std::strncmp(buf, "text: ", 6) != 0) continue;
        Printed p;
        int used = 0;
        if (std::sscanf(buf, "text: %d %d %u %n", &p.x, &p.y, &p.colour, &used) < 3) continue;
        // The face is every word up to the height and style before ": ".
        const char* rest = buf + used;
        const char* colon = std::strstr(rest, ": ");
        if (!colon) continue;
        std::string head(rest, colon);
        size_t s2 = head.rfind(' ');
        size_t s1 = head.rfind(' ', s2 - 1);
        p.style = std::stoi(head.substr(s2 + 1));
        p.height = std::stoi(head.substr(s1 + 1, s2 - s1 - 1));
        p.face = head.substr(0, s1);
        p.text = std::string(colon + 2);
        while (!p.text.empty() && (p.text.back() == '\n' || p.text.back() == '\r')) p.text.pop_back();
        batches.back().push_back(p);
    }
    pclose(out);
    return batches;
}

// The first lines of the titles of cards 3.1-3.9.
// clang-format off
const char* const Titles[9] = {
    "3.1  Прямая  и  плоскость",
    "3.2  Прямая и плоскость, заданная",
    "3.3  Прямая и плоскость, заданная",
    "3.4  Две  плоскости,  алгоритм  I",
    "3.5  Две  плоскости,  алгоритм  II",
    "3.6  Пересечение плоскостей,",
    "3.7  Две  плоскости, заданные",
    "3.8  Пересечение плоскостей,",
    "3.9  Прямая  призма  и  плоскость",
};
// clang-format on
constexpr unsigned Red = 255;
constexpr unsigned Violet = 13107280;

// The card titles (by item) a batch printed, with their colours; the title
// of a card is told apart by its position as well, since 3.6 and 3.8 start
// alike.
struct TitleSeen {
    int item;
    unsigned colour;
};
std::vector<TitleSeen> TitlesIn(const std::vector<Printed>& batch) {
    static const int TitleX[9] = {17, 275, 535, 14, 277, 535, 15, 275, 534};
    std::vector<TitleSeen> seen;
    for (const Printed& p : batch)
        for (int k = 0; k < 9; ++k)
            if (p.text == Titles[k] && p.x == TitleX[k]) seen.push_back({k + 1, p.colour});
    return seen;
}

TEST(Ch03Cards, ScrollingDrawsOnlyTheRowsInView) {
    // ScrollPos 10: rows 1-3; 20: rows 2-4; 30: rows 3-5, none of items
    // 1-9; back at 0: rows 0-2, items 1-9.
    struct Case {
        int thumb;
        int firstItem;  // items from here to 9 draw, the others not
    };
    const Case Cases[] = {{10, 4}, {20, 7}, {30, 10}, {0, 1}};
    std::vector<std::string> commands = {"open 3.1", "esc", "move 790 590", "texts", "report"};
    for (const Case& c : Cases) {
        commands.push_back("scroll thumb " + std::to_string(c.thumb));
        commands.push_back("texts");
        commands.push_back("report");
    }
    auto batches = RunProgram(commands);
    ASSERT_GE(batches.size(), 6u);
    for (size_t i = 0; i < 4; ++i) {
        std::vector<TitleSeen> seen = TitlesIn(batches[i + 1]);
        std::vector<int> items;
        for (const TitleSeen& t : seen) items.push_back(t.item);
        std::vector<int> expected;
        for (int k = Cases[i].firstItem; k <= 9; ++k) expected.push_back(k);
        EXPECT_EQ(items, expected) << "scroll thumb " << Cases[i].thumb;
    }
}

TEST(Ch03Cards, HoverRedrawsOnlyTheOldAndTheNewCard) {
    auto batches = RunProgram({"open 3.1", "esc", "move 134 280", "texts", "report", "move 392 280", "texts", "report",
                               "move 392 460", "texts", "report"});
    ASSERT_GE(batches.size(), 4u);
    // From card 4 to card 5: card 4 goes violet, card 5 red, nothing else.
    std::vector<TitleSeen> seen = TitlesIn(batches[1]);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].item, 4);
    EXPECT_EQ(seen[0].colour, Violet);
    EXPECT_EQ(seen[1].item, 5);
    EXPECT_EQ(seen[1].colour, Red);
    // From card 5 to card 8.
    seen = TitlesIn(batches[2]);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].item, 5);
    EXPECT_EQ(seen[0].colour, Violet);
    EXPECT_EQ(seen[1].item, 8);
    EXPECT_EQ(seen[1].colour, Red);
}

// The body lines of the pages: upright Times of at least 19 pixels at
// 800x600 (labels are italic or smaller, card titles 17).
int BodyLines(const std::vector<Printed>& batch) {
    int n = 0;
    for (const Printed& p : batch)
        if (p.face == "Times New Roman" && p.style == 0 && p.height >= 19) n++;
    return n;
}

TEST(Ch03Pages, HiddenTextStaysHiddenThroughEveryStep) {
    // The number of presses that runs each illustration to its end.
    struct Case {
        const char* item;
        int presses;
    };
    const Case Cases[] = {{"3.1", 20}, {"3.2", 24}, {"3.3", 18}, {"3.4", 19}, {"3.5", 18},
                          {"3.6", 19}, {"3.7", 8},  {"3.8", 19}, {"3.9", 18}};
    for (const Case& c : Cases) {
        // Shown: the pages print; hidden before opening: nothing prints,
        // not even on the steps that clear the screen and print again.
        auto shown = RunProgram({std::string("open ") + c.item, "texts", "report", "press " + std::to_string(c.presses),
                                 "texts", "report"});
        ASSERT_GE(shown.size(), 3u);
        EXPECT_GT(BodyLines(shown[0]) + BodyLines(shown[1]), 0) << c.item;
        auto hidden = RunProgram({"open 3.1", "esc", "menu 40009", "texts", "report", std::string("open ") + c.item,
                                  "press " + std::to_string(c.presses), "texts", "report"});
        ASSERT_GE(hidden.size(), 3u);
        EXPECT_EQ(BodyLines(hidden[1]), 0) << c.item;
    }
}

}  // namespace

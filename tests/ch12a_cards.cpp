// Chapter 12: the eighteen cards in the grid (which cards a scroll or a
// hover redraws, in which title colour), read back from the texts the
// headless program printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks which card titles are drawn, and in which colour, after scrolling and hovering. Each test
// hands a command list to RunProgram, which runs the headless program in a shell and sorts its
// "text:" lines into batches split at the "step:" lines. TitlesIn then reduces a batch to card
// numbers and colours, in the order printed. The tests share no state, since each starts its own
// process.
struct Printed {
    int x, y;
    unsigned colour;
    std::string text;
};

// Runs the program at 800x600 over the commands; returns the texts of each
// batch, a batch being closed by a "report" (its "step:" line).
std::vector<std::vector<Printed>> RunProgram(const std::vector<std::string>& commands) {
    std::string line = std::string("ASAN_OPTIONS=detect_leaks=0 ") + MORLIN_HEADLESS + " --size 800x600";
    // The quotes keep a command with spaces, such as 'open 12.1', one argument; a command must
    // therefore contain no apostrophe itself.
    for (const std::string& c : commands) line += " '" + c + "'";
    line += " 2>/dev/null";
    // One batch exists from the start, so texts before the first "step:" line have a place. The
    // last "step:" line opens a batch too, so n reports give n + 1 batches.
    std::vector<std::vector<Printed>> batches(1);
    FILE* out = popen(line.c_str(), "r");
    if (!out) return {};
    char buf[4096];
    while (std::fgets(buf, sizeof buf, out)) {
        if (std::strncmp(buf, "step: ", 6) == 0) batches.emplace_back();
        if (std::strncmp(buf, "text: ", 6) != 0) continue;
        Printed p;
        if (std::sscanf(buf, "text: %d %d %u", &p.x, &p.y, &p.colour) < 3) continue;
        // The search starts past the "text: " prefix, whose own ": " would otherwise match first
        // and leave the numbers in the text.
        const char* colon = std::strstr(buf + 6, ": ");
        if (!colon) continue;
        p.text = std::string(colon + 2);
        while (!p.text.empty() && (p.text.back() == '\n' || p.text.back() == '\r')) p.text.pop_back();
        batches.back().push_back(p);
    }
    pclose(out);
    return batches;
}

// The titles (first lines) of cards 12.1-12.18 and their design x.
struct Title {
    const char* text;
    int x;
};
// clang-format off
const Title Titles[18] = {
    {"12.1  Основные  понятия", 15},           {"12.2  Координатная  ломаная", 275},
    {"12.3  Окружность  в  аксонометрии", 534}, {"12.4  Построение  в  аксонометрии", 15},
    {"12.5  Многоугольники", 275},              {"12.6  Сопряжения", 535},
    {"12.7   Способ  плоских  сечений", 14},     {"12.8  Способ  вписанных  сфер", 275},
    {"12.9  Прямая  и  плоскость", 535},        {"12.10  Вторичные  аксонометри-", 15},
    {"12.11  Цилиндр  и  конус", 275},          {"12.12  Корпус", 534},
    {"12.13   Построение  кривых", 15},         {"12.14  Опора", 274},
    {"12.15  Стакан", 534},                     {"12.16  Вилка", 15},
    {"12.17  Основание", 275},                  {"12.18  Вопросы и упражнения", 534},
};
// clang-format on
constexpr unsigned Red = 255;
constexpr unsigned Violet = 13107280;

struct TitleSeen {
    int item;
    unsigned colour;
};
// Text and x must both match. A title printed twice is listed twice, so an extra redraw shows up
// in the result.
std::vector<TitleSeen> TitlesIn(const std::vector<Printed>& batch) {
    std::vector<TitleSeen> seen;
    for (const Printed& p : batch)
        for (int k = 0; k < 18; ++k)
            if (p.text == Titles[k].text && p.x == Titles[k].x) seen.push_back({k + 1, p.colour});
    return seen;
}

TEST(Ch12Cards, ScrollingDrawsOnlyTheRowsInView) {
    struct Case {
        int thumb, first, last;
    };
    // Ten thumb units move the grid by one row of three cards, and three rows are in view: thumb
    // 20 skips two rows, giving cards 7 to 15.
    const Case Cases[] = {{10, 4, 12}, {20, 7, 15}, {30, 10, 18}, {0, 1, 9}};
    // The pointer is parked in the corner so that no title is in the hover colour. The opening
    // texts fall into batch 0, hence the i + 1 below.
    std::vector<std::string> commands = {"open 12.1", "esc", "move 790 590", "texts", "report"};
    for (const Case& c : Cases) {
        commands.push_back("scroll thumb " + std::to_string(c.thumb));
        commands.push_back("texts");
        commands.push_back("report");
    }
    auto batches = RunProgram(commands);
    ASSERT_GE(batches.size(), 6u);
    for (size_t i = 0; i < 4; ++i) {
        std::vector<int> items;
        for (const TitleSeen& t : TitlesIn(batches[i + 1])) {
            items.push_back(t.item);
            EXPECT_EQ(t.colour, Violet) << "card " << t.item;
        }
        std::vector<int> expected;
        for (int k = Cases[i].first; k <= Cases[i].last; ++k) expected.push_back(k);
        EXPECT_EQ(items, expected) << "scroll thumb " << Cases[i].thumb;
    }
}

TEST(Ch12Cards, HoverRedrawsOnlyTheOldAndTheNewCard) {
    // At the end of the grid: from card 17 to card 18, then to card 14.
    auto batches = RunProgram({"open 12.1", "esc", "move 790 590", "scroll thumb 30", "move 392 460", "texts", "report",
                               "move 650 460", "texts", "report", "move 392 280", "texts", "report"});
    // Batch 0 also takes in the scroll and the first hover, so batch 1 begins with card 17 already
    // highlighted.
    ASSERT_GE(batches.size(), 4u);
    struct Case {
        int from, to;
    };
    const Case Cases[] = {{17, 18}, {18, 14}};
    for (size_t i = 0; i < 2; ++i) {
        std::vector<TitleSeen> seen = TitlesIn(batches[i + 1]);
        ASSERT_EQ(seen.size(), 2u) << "move " << i;
        // Titles come in card order, not old card first: the move from 18 to 14 gives 14, then 18.
        EXPECT_EQ(seen[0].item, std::min(Cases[i].from, Cases[i].to));
        EXPECT_EQ(seen[1].item, std::max(Cases[i].from, Cases[i].to));
        for (const TitleSeen& t : seen) EXPECT_EQ(t.colour, t.item == Cases[i].to ? Red : Violet);
    }
}

}  // namespace

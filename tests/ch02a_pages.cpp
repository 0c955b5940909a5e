// Chapter 2, illustrations 2.1 and 2.2: the body height of their text pages
// follows the window at every size, also below 800x600 and also when the
// illustration is the first one opened (no earlier page set a height).
// Runs the headless program and reads back the texts it printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SizeCase {
    int width, height;
    int expected;  // the page height in pixels
};

// 0.8: trunc(22 * 0.8); 1.0: 22; 1.2: trunc(23 * 1.2); 2.0: trunc(22 * 2.0).
const SizeCase Sizes[] = {{640, 480, 17}, {800, 600, 22}, {960, 720, 27}, {1600, 1200, 44}};

struct Printed {
    int x, y, height, style;
    std::string face, text;
};

// Runs the program over the commands; returns the texts of each "texts"
// batch.
std::vector<std::vector<Printed>> RunProgram(const SizeCase& size, const std::vector<std::string>& commands) {
    std::string line = std::string("ASAN_OPTIONS=detect_leaks=0 ") + MORLIN_HEADLESS + " --size " +
                       std::to_string(size.width) + "x" + std::to_string(size.height);
    for (const std::string& c : commands) line += " '" + c + "'";
    std::vector<std::vector<Printed>> batches(1);
    FILE* out = popen(line.c_str(), "r");
    if (!out) return {};
    char buf[4096];
    while (std::fgets(buf, sizeof buf, out)) {
        std::string s(buf);
        // A report (its "step:" line) closes the batch of texts before it.
        if (s.rfind("step: ", 0) == 0) batches.emplace_back();
        if (s.rfind("text: ", 0) != 0) continue;
        Printed p;
        unsigned colour = 0;
        char face1[64], face2[64], face3[64];
        int used = 0;
        if (std::sscanf(buf, "text: %d %d %u %63s %63s %63s %d %d: %n", &p.x, &p.y, &colour, face1, face2, face3,
                        &p.height, &p.style, &used) < 8)
            continue;
        p.face = std::string(face1) + " " + face2 + " " + face3;
        p.text = std::string(buf + used);
        batches.back().push_back(p);
    }
    pclose(out);
    return batches;
}

// The page lines of a batch: upright Times text in the text column.
std::vector<Printed> PageLines(const std::vector<Printed>& batch, const SizeCase& size) {
    std::vector<Printed> lines;
    for (const Printed& p : batch)
        if (p.face == "Times New Roman" && p.style == 0 && p.x >= 380 * size.width / 800) lines.push_back(p);
    return lines;
}

// Opens the illustration first thing (page 1), then presses on to each
// further page; every batch of page lines has the expected height.
void CheckPages(const char* number, const std::vector<int>& pagePresses, int pages) {
    for (const SizeCase& size : Sizes) {
        std::vector<std::string> commands = {std::string("open ") + number, "texts", "report"};
        for (int presses : pagePresses) {
            commands.push_back("press " + std::to_string(presses));
            commands.push_back("texts");
            commands.push_back("report");
        }
        auto batches = RunProgram(size, commands);
        int checked = 0;
        for (size_t b = 0; b < batches.size(); ++b) {
            // The first batch also holds the intro, contents and grid.
            std::vector<Printed> lines = PageLines(batches[b], size);
            if (b == 0 && !lines.empty()) lines = {lines.back()};
            if (lines.empty()) continue;
            ++checked;
            for (const Printed& p : lines)
                EXPECT_EQ(p.height, size.expected)
                    << number << " at " << size.width << "x" << size.height << ": " << p.text;
        }
        EXPECT_EQ(checked, pages) << number << " at " << size.width << "x" << size.height;
    }
}

TEST(Chapter2Pages, Illustration2_1PagesFollowTheWindow) {
    // Page 1 at step 0; pages 2, 3 and 4 at steps 1, 5 and 6.
    CheckPages("2.1", {1, 4, 1}, 4);
}

TEST(Chapter2Pages, Illustration2_2PagesFollowTheWindow) {
    // Page 1 at step 0, page 2 at step 1, page 3 at step 4, pages 3 and 4 at
    // step 15.
    CheckPages("2.2", {1, 3, 11}, 4);
}

TEST(Chapter2Pages, HeightNotLeftByAnEarlierPage) {
    // At 704x528 (ScaleY 0.88) page 2 of 2.3 sets trunc(21 * 0.88) = 18;
    // the pages of 2.1 and 2.2 opened after it set trunc(22 * 0.88) = 19.
    const SizeCase size = {704, 528, 19};
    for (const char* number : {"2.1", "2.2"}) {
        auto batches = RunProgram(
            size, {"open 2.3", "press 5", "texts", "report", std::string("open ") + number, "texts", "report"});
        ASSERT_GE(batches.size(), 2u);
        int checked = 0;
        for (const Printed& p : PageLines(batches[1], size)) {
            if (p.text.rfind("2.", 0) == 0) continue;  // card titles of the grid
            ++checked;
            EXPECT_EQ(p.height, size.expected) << number << ": " << p.text;
        }
        EXPECT_GT(checked, 0) << number;
    }
}

TEST(Chapter2Pages, PagesScaleBelow800x600) {
    // At 640x480 (ScaleY 0.8) every page of 2.1-2.9 prints at most
    // trunc(22 * 0.8) = 17 pixels high, so that its lines keep inside the
    // text column as they do at 800x600; a fixed 21 or 22 would run past it.
    struct Run {
        const char* number;
        int presses;
    };
    const Run Runs[] = {{"2.1", 11}, {"2.2", 31}, {"2.3", 17}, {"2.4", 18}, {"2.5", 20},
                        {"2.6", 41}, {"2.7", 39}, {"2.8", 13}, {"2.9", 27}};
    const SizeCase size = {640, 480, 17};
    for (const Run& r : Runs) {
        auto batches = RunProgram(
            size, {std::string("open ") + r.number, "press " + std::to_string(r.presses - 1), "texts", "report"});
        ASSERT_FALSE(batches.empty());
        int lines = 0;
        for (const Printed& p : PageLines(batches[0], size)) {
            if (p.text.rfind("2.", 0) == 0) continue;  // card titles of the grid
            ++lines;
            EXPECT_LE(p.height, size.expected) << r.number << ": " << p.text;
        }
        EXPECT_GT(lines, 0) << r.number;
    }
}

TEST(Chapter2Pages, HiddenTextPrintsNoPage) {
    // With the text hidden ("Текст" in the menu) every step still draws but
    // no page prints: no upright body text of page height in the text column.
    struct Run {
        const char* number;
        int presses;
    };
    const Run Runs[] = {{"2.1", 11}, {"2.2", 31}, {"2.3", 17}, {"2.4", 18}, {"2.5", 20},
                        {"2.6", 41}, {"2.7", 39}, {"2.8", 13}, {"2.9", 27}};
    const SizeCase size = {800, 600, 0};
    for (const Run& r : Runs) {
        auto batches = RunProgram(size, {"menu 40009", std::string("open ") + r.number,
                                         "press " + std::to_string(r.presses - 1), "texts", "report"});
        ASSERT_FALSE(batches.empty());
        int labels = 0;
        for (const Printed& p : batches[0]) {
            if (p.style == 3) ++labels;
            EXPECT_FALSE(p.face == "Times New Roman" && p.style == 0 && p.height >= 20 && p.x >= 380)
                << r.number << " printed \"" << p.text << "\" with the text hidden";
        }
        EXPECT_GT(labels, 0) << r.number << ": the drawing's labels are missing";
    }
}

}  // namespace

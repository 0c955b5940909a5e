// Chapter 14: pieces of the text pages that are printed word for word as the
// page has them, blanks and stops included, and in their own fonts (the
// indices of z and R are italic letters), read back from the text log.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/drawing.h"
#include "kit/kit.h"
#include "tests/browser_harness.h"

namespace {

struct QuotedPiece {
    const char* open;
    int presses;       // steps drawn after the first, the page's among them
    const char* text;  // as printed
    double y;          // design y it is written at
    double height;     // the font's design height (times TextScaleY); 0: the body's
    int style;         // 0 upright, 3 italic
};

const QuotedPiece Pieces[] = {
    {"14.47", 7, "сферы", 180, 0, 0},
    {"14.47", 7, "(два варианта)", 230, 0, 0},
    {"14.82", 1, "B", 80, 14, 3},
    {"14.82", 1, "A", 80, 14, 3},
    {"14.90", 1, "A", 175, 15, 3},
    {"14.90", 1, "B", 175, 15, 3},
    {"14.100", 1, "Вторую проекцию точки", 120, 0, 0},
};

class QuotedPieces : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(QuotedPieces, StandAsThePageHasThemInTheirFonts) {
    std::vector<bt::Step> steps;
    for (const QuotedPiece& p : Pieces) {
        steps.push_back([&p] { bt::Driver({std::string("open ") + p.open, "press " + std::to_string(p.presses)}); });
        steps.push_back([&p] {
            SCOPED_TRACE(std::string(p.open) + ": " + p.text);
            const std::vector<headless::TextRecord> texts = headless::TakeTexts();
            const headless::TextRecord* found = nullptr;
            for (const headless::TextRecord& t : texts)
                if (t.text == p.text && t.x >= Sx(440) && t.y == static_cast<int>(p.y * Sy())) found = &t;
            ASSERT_NE(found, nullptr) << "not printed as the page has it";
            EXPECT_EQ(found->face, "Times New Roman");
            EXPECT_EQ(found->height, p.height > 0 ? FixedHeight(p.height).Height() : TextFontHeight);
            EXPECT_EQ(found->style, p.style);
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(GetParam().first, GetParam().second)));
}
INSTANTIATE_TEST_SUITE_P(Chapter14, QuotedPieces, testing::Values(std::pair{800, 600}, std::pair{1384, 1038}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace

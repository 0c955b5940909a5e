// The pieces of 7.15's third page that follow a name or an index stand
// after the ink of the run before them, never into it and never a hole of
// more than two blanks (ten design units) away, and inside the client.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/browser_harness.h"

namespace {

struct Piece {
    const char* text;
    const char* before;  // the run written just before it
};

const Piece Pieces7_15Page3[] = {
    {". Касательная", "2"}, {", y", "0"}, {")", "0"}, {":", ")"}, {"−  y y", "2"},
};

TEST(Pieces7_15, TheThirdPageSetsItsPiecesAfterTheInkBeforeThem) {
    for (const auto& size : std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1384, 1038}, {1600, 1200}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        EXPECT_TRUE(bt::RunMorlin({[] {
                                       bt::Driver({"open 7.15", "press 16"});
                                   },
                                   [] {
                                       const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                                       for (const Piece& p : Pieces7_15Page3) {
                                           SCOPED_TRACE(p.text);
                                           std::size_t at = texts.size();
                                           for (std::size_t i = 1; i < texts.size(); ++i)
                                               if (texts[i].text == p.text) at = i;
                                           ASSERT_LT(at, texts.size());
                                           const headless::TextRecord& piece = texts[at];
                                           const headless::TextRecord& before = texts[at - 1];
                                           EXPECT_EQ(before.text, p.before);
                                           EXPECT_GE(piece.inkLeft, before.inkRight);
                                           EXPECT_LE(piece.inkLeft - before.inkRight, 10 * ScaleX + 1);
                                           EXPECT_LE(piece.inkRight, ScreenWidth);
                                       }
                                   }},
                                  bt::Size(size.first, size.second)));
    }
}

}  // namespace

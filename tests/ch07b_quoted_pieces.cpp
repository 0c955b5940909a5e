// The pieces of 7.15's third page that the text gives a place of their own
// stand there, as quoted: at 800x600 exactly at their design x, on larger
// clients at that x scaled, never crowding the piece before them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/browser_harness.h"

namespace {

struct Piece {
    const char* text;
    double x, y;
};

const Piece Pieces7_15Page3[] = {
    {". Касательная", 264, 60}, {", y", 728, 20}, {")", 757, 20}, {":", 765, 20}, {"-  y y", 570, 42},
};

TEST(Pieces7_15, TheThirdPageSetsItsQuotedPiecesAtTheirOwnPlaces) {
    for (const auto& size : std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1384, 1038}, {1600, 1200}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        EXPECT_TRUE(bt::RunMorlin({[] {
                                       bt::Driver({"open 7.15", "press 16"});
                                   },
                                   [] {
                                       const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                                       for (const Piece& p : Pieces7_15Page3) {
                                           SCOPED_TRACE(p.text);
                                           const headless::TextRecord* found = nullptr;
                                           for (const headless::TextRecord& t : texts)
                                               if (t.text == p.text) found = &t;
                                           ASSERT_NE(found, nullptr);
                                           EXPECT_EQ(found->y, static_cast<int>(p.y * ScaleY));
                                           EXPECT_EQ(found->x, static_cast<int>(p.x * ScaleX));
                                       }
                                   }},
                                  bt::Size(size.first, size.second)));
    }
}

}  // namespace

// Chapter 14: a bar over a page name takes its run's colour.  14.91's
// statement writes Ā in the given blue, and the bar over its A is drawn with
// the statement's rule pen, the dark blue of ThinPen 4, not in black.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/browser_harness.h"

namespace {

constexpr COLORREF DarkBlue = 12451840;  // ThinPen 4: (0, 0, 190)

class Bars14 : public testing::TestWithParam<bt::Options> {};

// The statement's third line (design y 50) holds the Ā: the blue " A" run
// there, with the bar a unit lower than the line's top.  The bar's row,
// across the letter's ink, is dark blue wherever it is inked, and most of it
// is.
TEST_P(Bars14, BarOverTheStatementsNameInDarkBlue) {
    const bool ran = bt::RunMorlin(
        {[] {
             headless::TakeTexts();
             bt::Driver({"open 14.91"});
         },
         [] {
             const std::vector<headless::TextRecord> texts = headless::TakeTexts();
             const headless::TextRecord* a = nullptr;
             for (const headless::TextRecord& t : texts)
                 if (t.text == " A" && t.colour == BlueText && std::abs(t.y - 50 * ScaleY) < 5 * ScaleY) a = &t;
             ASSERT_TRUE(a) << "the blue A of the statement's third line";
             ASSERT_LT(a->inkLeft, a->inkRight);
             const int y = Trunc(51 * ScaleY);
             int dark = 0, other = 0;
             for (int x = a->inkLeft; x < a->inkRight; ++x) {
                 const COLORREF c = GetPixel(ScreenDC, x, y) & 0xFFFFFF;
                 if (c == DarkBlue) ++dark;
                 else if (c != 0xFFFFFF) ++other;
             }
             EXPECT_EQ(other, 0) << "row " << y << " holds ink of another colour";
             EXPECT_GT(2 * dark, a->inkRight - a->inkLeft) << "row " << y;
         }},
        GetParam());
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter14, Bars14,
                         testing::Values(bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1920, 1080)),
                         [](const testing::TestParamInfo<bt::Options>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

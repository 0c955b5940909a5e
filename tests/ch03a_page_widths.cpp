// Chapter 3, illustrations 3.1-3.9: every text page keeps its lines left of
// design x 795 at every window size, the wide ones (16:9, 5:4) included,
// where heights follow ScaleY while positions follow ScaleX; the blue
// letters of 3.3 stay in the gaps of its black lines.
#include <vector>

#include "chapters/ch03/ch03.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages3_1To3_9 = {
    "3.1",
    {
        {"3.1 page 1", Text3_1Page1},
        {"3.1 page 2", Text3_1Page2},
        {"3.1 page 3", Text3_1Page3},
        {"3.1 page 4", Text3_1Page4},
        {"3.2 page 1", Text3_2Page1},
        {"3.3 page 1", Text3_3Page1},
        {"3.4 page 1", Text3_4Page1},
        {"3.5 page 1", Text3_5Page1},
        {"3.6 page 1", Text3_6Page1},
        {"3.6 page 2", Text3_6Page2},
        {"3.6 page 3", Text3_6Page3},
        {"3.7 page 1", Text3_7Page1},
        {"3.8 page 1", Text3_8Page1},
        {"3.9 page 1", Text3_9Page1},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages3_1To3_9, PageWidths, pw::AtSizes(Pages3_1To3_9, pw::Sizes(pw::Wide)), pw::ParamName);

// Page 3.3 sets the blue letters m and A' into gaps of its black lines.  On
// every window, 16:9 included, where the lines grow as ScaleY while their
// starts follow ScaleX, each letter must stay in its gap: black ink on
// both sides of the first two, and after the text of its line for A', and
// close to the text beside it.
struct Span {
    int left = -1, right = -1;  // inclusive columns, -1 none
};
// Columns of the band of rows [top, bottom) inked in the colour (or in
// anything but white and that colour when other is true), split into runs.
std::vector<Span> Runs(int top, int bottom, COLORREF colour, bool other) {
    std::vector<Span> runs;
    for (int x = 0; x < ScreenWidth; ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y) {
            const COLORREF c = GetPixel(ScreenDC, x, y);
            ink = other ? (c != 0xFFFFFF && c != colour) : c == colour;
        }
        if (!ink) continue;
        if (!runs.empty() && runs.back().right == x - 1) runs.back().right = x;
        else runs.push_back({x, x});
    }
    return runs;
}

class InlineLetters : public testing::TestWithParam<pw::Size> {};

TEST_P(InlineLetters, BlueLettersOfPage3_3StayInTheirGaps) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 3.3"}); },
                                    [] {
                                        TextHidden = 0;
                                        ClearScreen();
                                        Text3_3Page1();
                                        const COLORREF blue = 16711680;
                                        // The band of a line: from its top to two thirds of the font
                                        // height (the letters' bodies, not the descenders of the line).
                                        struct Case {
                                            double y;
                                            bool inside;  // black ink on both sides, or only before
                                        };
                                        for (const Case& c : {Case{20, true}, Case{40, true}, Case{120, false}}) {
                                            const int top = Trunc(c.y * ScaleY);
                                            const int bottom = top + TextFontHeight * 2 / 3;
                                            const std::vector<Span> letters = Runs(top, bottom, blue, false);
                                            const std::vector<Span> text = Runs(top, bottom, blue, true);
                                            ASSERT_FALSE(letters.empty()) << "line at " << c.y;
                                            ASSERT_FALSE(text.empty()) << "line at " << c.y;
                                            // The rightmost blue letters of the line, its runs closer
                                            // than a third of the font height taken together (A'.).
                                            Span m = letters.back();
                                            for (int k = static_cast<int>(letters.size()) - 2; k >= 0; --k)
                                                if (m.left - letters[k].right <= TextFontHeight / 3)
                                                    m.left = letters[k].left;
                                            int before = -1, after = ScreenWidth;
                                            for (const Span& t : text) {
                                                if (t.right < m.left) before = t.right;
                                                if (t.left > m.right && after == ScreenWidth) after = t.left;
                                                EXPECT_FALSE(t.left <= m.right && t.right >= m.left)
                                                    << "black ink over the blue letter of line " << c.y;
                                            }
                                            EXPECT_GE(before, 0) << "line " << c.y;
                                            if (c.inside) {
                                                EXPECT_LT(after, ScreenWidth) << "line " << c.y;
                                            }
                                            // A gap of two pixels at least on each side, and not wider
                                            // than twice the font height (the gaps the bands of the page
                                            // leave on 4:3 windows stay below that; a letter placed
                                            // along the window's width instead of the text's runs off
                                            // by several heights on 16:9 windows).
                                            EXPECT_GE(m.left - before, 2) << "line " << c.y;
                                            EXPECT_LE(m.left - before, TextFontHeight * 2) << "line " << c.y;
                                            if (c.inside) {
                                                EXPECT_GE(after - m.right, 2) << "line " << c.y;
                                                EXPECT_LE(after - m.right, TextFontHeight * 2) << "line " << c.y;
                                            }
                                        }
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InlineLetters,
                         testing::Values(pw::Size{800, 600}, pw::Size{1024, 768}, pw::Size{1280, 1024},
                                         pw::Size{1600, 1200}, pw::Size{1920, 1080}, pw::Size{1366, 768}),
                         pw::SizeName);

}  // namespace

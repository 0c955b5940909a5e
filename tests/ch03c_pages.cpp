// Chapter 3, illustrations 3.10-3.15: every text page keeps its lines left
// of design x 795 at every window size, the wide ones (16:9, 5:4) included;
// once the text of 3.12 is hidden after its first page, the later labels
// print in black, not in the page's blue; the Σ of 3.12's second page
// stands clear of the comma after it, and the subscript of П on 3.14's cone
// page before its full stop.
#include "chapters/ch03/ch03_part2.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages3_10To3_15 = {
    "3.10",
    {
        {"3.10 page 1", Text3_10Page1},
        {"3.11 page 1", Text3_11Page1},
        {"3.12 page 1", Text3_12Page1},
        {"3.12 page 2", Text3_12Page2},
        {"3.12 page 3", Text3_12Page3},
        {"3.13 page 1", Text3_13Page1},
        {"3.14 page 1", Text3_14Page1},
        {"3.14 page 2", Text3_14Page2},
        {"3.14 page 3", Text3_14Page3},
        {"3.15 page 1", Text3_15Page1},
        {"3.15 page 2", Text3_15Page2},
        {"3.15 page 3", Text3_15Page3},
        {"3.15 page 4", Text3_15Page4},
        {"3.15 page 5", Text3_15Page5},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages3_10To3_15, PageWidths, pw::AtSizes(Pages3_10To3_15, pw::Sizes(pw::Wide)), pw::ParamName);

// Pixels of one colour in the box of design corners (x1, y1)-(x2, y2).
int CountColour(double x1, double y1, double x2, double y2, COLORREF colour) {
    int n = 0;
    for (int x = Trunc(x1 * ScaleX); x < Trunc(x2 * ScaleX); ++x)
        for (int y = Trunc(y1 * ScaleY); y < Trunc(y2 * ScaleY); ++y)
            if (GetPixel(ScreenDC, x, y) == colour) ++n;
    return n;
}

// The pieces set into the lines of 3.12 and 3.14, at every window size.
class PageWidths3c : public testing::TestWithParam<pw::Size> {};

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths3c,
                         testing::Values(pw::Size{640, 480}, pw::Size{800, 600}, pw::Size{1024, 768},
                                         pw::Size{1280, 1024}, pw::Size{1600, 1200}, pw::Size{1920, 1080}),
                         pw::SizeName);

// 3.12: page 1 prints in blue and leaves black current.  With the text
// hidden after step 0 the labels of steps 1 and 2 (1'' and 2') are black.
TEST(Colour3_12, LabelsAfterTheHiddenFirstPageAreBlack) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 3.12"}); },
                                    [] {
                                        EXPECT_GT(CountColour(495, 25, 795, 100, 16711680), 0) << "page 1 is blue";
                                        EXPECT_EQ(CountColour(495, 25, 795, 100, 0), 0);
                                        EXPECT_EQ(GetTextColor(ScreenDC), 0u);
                                        bt::Command(40009);
                                        bt::Key('1');
                                        bt::Key('1');
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 3);
                                        EXPECT_EQ(TextHidden, 1);
                                        // Nothing was printed for step 1's page.
                                        EXPECT_EQ(CountColour(495, 105, 795, 180, 0), 0);
                                        // "1''" at 1'' + (-15, -14) and "2'" at 2' + (-17, -4), 3.12's
                                        // own points P1 and P2 in design units.
                                        namespace d = pyramid_cut_by_traced_plane;
                                        const double x1 = d::P[d::P1].x, y1 = d::P[d::P1].z;
                                        EXPECT_GT(CountColour(x1 - 15, y1 - 14, x1 - 5, y1 - 4, 0), 0);
                                        EXPECT_EQ(CountColour(x1 - 15, y1 - 14, x1 - 5, y1 - 4, 16711680), 0);
                                        const double x2 = d::P[d::P2].x, y2 = d::P[d::P2].y;
                                        EXPECT_GT(CountColour(x2 - 17, y2 - 4, x2 - 7, y2 + 10, 0), 0);
                                        EXPECT_EQ(CountColour(x2 - 17, y2 - 4, x2 - 7, y2 + 10, 16711680), 0);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

// 3.12, page 2: the Σ set after "с плоскостью" stands just before the
// comma that follows it (the comma a unit after the Σ's ink, as commas
// stand after the ink before them), with white between the two.
TEST_P(PageWidths3c, SigmaStandsClearOfTheComma) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 3.12"}); },
                                    [] {
                                        TextHidden = 0;
                                        ClearScreen();
                                        SetTextColor(ScreenDC, 0);
                                        Text3_12Page2();
                                        const int top = Trunc(128 * ScaleY), bottom = Trunc(157 * ScaleY);
                                        const int left = Trunc(520 * ScaleX);
                                        auto inked = [&](int x, int y0, int y1) {
                                            for (int y = y0; y < y1; ++y)
                                                if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return true;
                                            return false;
                                        };
                                        // The baseline: the lowest ink of the line's first letter "с".
                                        int baseline = top;
                                        for (int x = left; x < left + Trunc(8 * ScaleX); ++x)
                                            for (int y = top; y < bottom; ++y)
                                                if (GetPixel(ScreenDC, x, y) != 0xFFFFFF && y > baseline) baseline = y;
                                        // The comma is the first ink below the baseline (nothing before
                                        // it in the line descends).
                                        int comma = left;
                                        while (comma < ScreenWidth && !inked(comma, baseline + 2, bottom)) ++comma;
                                        ASSERT_LT(comma, Trunc(700 * ScaleX)) << ScreenWidth << "x" << ScreenHeight;
                                        // Left of the comma's ink a white column, then the Σ's ink.
                                        int x = comma;
                                        while (x > left && inked(x, top, bottom)) --x;
                                        const int white = x;
                                        while (x > left && !inked(x, top, bottom)) --x;
                                        EXPECT_LT(white, comma) << ScreenWidth << "x" << ScreenHeight;
                                        // The Σ's ink ends just before the comma (a unit after it, at
                                        // least one white column between), much nearer than the word
                                        // before the blanks would.
                                        const double fit = ScaleX < ScaleY ? ScaleX : ScaleY;
                                        EXPECT_GE(comma - x, 2) << ScreenWidth << "x" << ScreenHeight;
                                        EXPECT_LT(comma - x, 10 * fit)
                                            << "no Σ before the comma at " << ScreenWidth << "x" << ScreenHeight;
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

// 3.14, the cone's page: the subscript of П in "лучаем  сразу  на  плоскости
// П  ." stands before the full stop, not after it.
TEST_P(PageWidths3c, SubscriptOfPiStandsBeforeTheFullStop) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 3.14"}); },
                                    [] {
                                        TextHidden = 0;
                                        ClearScreen();
                                        SetTextColor(ScreenDC, 0);
                                        Text3_14Page2();
                                        const int top = Trunc(72 * ScaleY), below = Trunc(90 * ScaleY) + 1;
                                        const int left = Trunc(448 * ScaleX);
                                        // The baseline: the lowest ink of the line's first letter "л".
                                        int baseline = top;
                                        for (int x = left; x < left + Trunc(8 * ScaleX); ++x)
                                            for (int y = top; y < below; ++y)
                                                if (GetPixel(ScreenDC, x, y) != 0xFFFFFF && y > baseline) baseline = y;
                                        // The rightmost ink of the letters (down to the baseline) and of
                                        // what hangs below it, right of "сразу": the digit only.
                                        auto rightmost = [&](int y0, int y1) {
                                            for (int x = ScreenWidth - 1; x > left; --x)
                                                for (int y = y0; y < y1; ++y)
                                                    if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return x;
                                            return -1;
                                        };
                                        const int stop = rightmost(top, baseline + 1);
                                        const int digit = rightmost(baseline + 1, below);
                                        ASSERT_GT(digit, Trunc(600 * ScaleX)) << ScreenWidth << "x" << ScreenHeight;
                                        EXPECT_GT(stop, digit) << "the digit stands after the full stop at "
                                                               << ScreenWidth << "x" << ScreenHeight;
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

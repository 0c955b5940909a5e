// Chapter 2, illustrations 2.1-2.9: painting over in white takes away what
// it should and nothing more.  Step 6 of 2.3 paints m'' over where it
// crosses the axis at a point not marked yet; the axis must stay whole.
// Step 10 of 2.2 blanks the drawing of problem 2 beside the lines of page 3;
// their first letters must stay whole and nothing of problem 2 may stay.
#include <vector>

#include "chapters/ch02/ch02.h"
#include "tests/browser_harness.h"

namespace {

struct Size {
    int width, height;
};

class Erasing2_3 : public testing::TestWithParam<Size> {};

TEST_P(Erasing2_3, AxisStaysWholeAfterMIsPaintedOver) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 2.3", "press 6"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 7);
                                        const int y = DevY(point_and_line_in_traced_plane::Found().axisY);
                                        int white = 0, first = -1;
                                        for (int x = 0; x < static_cast<int>(380 * ScaleX); ++x)
                                            if (GetPixel(ScreenDC, x, y) == 0xFFFFFF) {
                                                if (first < 0) first = x;
                                                ++white;
                                            }
                                        EXPECT_EQ(white, 0) << "first white pixel of the axis at x " << first << ", "
                                                            << ScreenWidth << "x" << ScreenHeight;
                                        bt::Key(27);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

class Erasing2_2 : public testing::TestWithParam<Size> {};

// The pixels of the band of design x 400-405 beside page 3's lines.
std::vector<COLORREF> PageEdge() {
    std::vector<COLORREF> pixels;
    for (int y = DevY(315); y < ScreenHeight; ++y)
        for (int x = DevX(400); x < DevX(405); ++x) pixels.push_back(GetPixel(ScreenDC, x, y));
    return pixels;
}

TEST_P(Erasing2_2, BlankingKeepsPageThreeWholeAndTakesProblemTwo) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    static std::vector<COLORREF> before;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 2.2", "press 9"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 10);
                                        before = PageEdge();
                                        long ink = 0;
                                        for (COLORREF c : before) ink += c != 0xFFFFFF;
                                        EXPECT_GT(ink, 0) << "page 3 prints nothing at x 400-405";
                                        bt::Driver({"press"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 11);
                                        EXPECT_TRUE(PageEdge() == before) << "the first letters of page 3 changed, "
                                                                          << ScreenWidth << "x" << ScreenHeight;
                                        // Right of the fields of problem 3 and above the page nothing
                                        // of problem 2 (the label of C'') is left.
                                        long left = 0;
                                        for (int y = 0; y < DevY(315); ++y)
                                            for (int x = DevX(365); x < DevX(405); ++x)
                                                left += GetPixel(ScreenDC, x, y) != 0xFFFFFF;
                                        EXPECT_EQ(left, 0) << ScreenWidth << "x" << ScreenHeight;
                                        bt::Key(27);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Erasing2_2,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1280, 1024}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Sizes, Erasing2_3,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1280, 1024}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

// Chapter 12, items 15 and 16: what the steps of the cup and the fork leave
// on the screen.
#include <string>

#include "chapters/ch12/ch12_part3.h"
#include "tests/browser_harness.h"

namespace {

constexpr COLORREF Blue190 = 190u << 16;

// Blue pixels in a design rectangle.
int BlueIn(double x0, double y0, double x1, double y1) {
    int n = 0;
    for (int x = Trunc(x0 * ScaleX); x < Trunc(x1 * ScaleX); ++x)
        for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y)
            if (GetPixel(ScreenDC, x, y) == Blue190) n++;
    return n;
}

// 12.16 on a client wider than 4:3: the arm's right face meets the boss
// where its circles are, not at a point thrown off the screen, so nothing
// is drawn between the icon of the axes and the top of the picture.
TEST(Illustration12_16, WideClientDrawsNoStrayLines) {
    for (const auto size : {bt::Size(800, 600), bt::Size(1920, 1080), bt::Size(2400, 900)}) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 12.16", "press 22"}); },
                                        [] {
                                            ASSERT_EQ(StepIndex, 23);
                                            EXPECT_EQ(BlueIn(560, 100, 800, 130), 0);
                                            EXPECT_GT(BlueIn(520, 380, 720, 560), 200);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 12.15: the clears of the isometric steps leave the views and reprint the
// page; after the last step a press draws nothing.
TEST(Illustration12_15, ViewsStayAndTheLastStepHolds) {
    for (const auto size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        int viewInk = 0;
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 12.15"}); },
                                        [&] { viewInk = BlueIn(60, 40, 290, 430); },
                                        [] { bt::Driver({"press 12"}); },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 13);
                                            EXPECT_EQ(BlueIn(60, 40, 290, 430), viewInk);
                                            EXPECT_GT(BlueIn(360, 200, 660, 480), 500);
                                            before = bt::ScreenBytes();
                                        },
                                        [] { bt::Key(' '); },
                                        [&] { EXPECT_EQ(bt::ScreenBytes(), before); }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

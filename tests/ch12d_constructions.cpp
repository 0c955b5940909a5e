// Chapter 12, items 12, 15 and 16: what the steps of the cup and the fork leave
// on the screen: the housing, the cup and the fork.
#include <algorithm>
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
    for (const auto& size : {bt::Size(800, 600), bt::Size(1920, 1080), bt::Size(2400, 900)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 12.16", "press 22"});
                                        },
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
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        int viewInk = 0;
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 12.15"}); }, [&] { viewInk = BlueIn(60, 40, 290, 430); },
                                        [] { bt::Driver({"press 12"}); },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 13);
                                            EXPECT_EQ(BlueIn(60, 40, 290, 430), viewInk);
                                            EXPECT_GT(BlueIn(360, 200, 660, 480), 500);
                                            before = bt::ScreenBytes();
                                        },
                                        [] { bt::Key(' '); }, [&] { EXPECT_EQ(bt::ScreenBytes(), before); }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 12.12: the hatching of the quarter cut stays inside the cut faces, whose
// corners step 24 keeps in whole pixels; the erasures of the quarter leave
// no black on the face X = 200 beyond the cut; after the last step a press
// draws nothing.
TEST(Illustration12_12, QuarterCutHatchedInsideItsFaces) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 12.12", "press 29"});
             },
             [&] {
                 ASSERT_EQ(StepIndex, 30);
                 int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
                 // A corner as drawn, back at its whole pixel.
                 auto pixelX = [](const Pt& p) { return int(std::lround(Sx(p.x))); };
                 auto pixelY = [](const Pt& p) { return int(std::lround(Sy(p.y))); };
                 for (const Pt& p : housing::CutCorners().All()) {
                     x0 = std::min(x0, pixelX(p)), x1 = std::max(x1, pixelX(p));
                     y0 = std::min(y0, pixelY(p)), y1 = std::max(y1, pixelY(p));
                 }
                 int inside = 0, outside = 0;
                 for (int x = 0; x < ScreenWidth; ++x)
                     for (int y = 0; y < ScreenHeight; ++y)
                         if (GetPixel(ScreenDC, x, y) == RGB(160, 0, 0))
                             (x >= x0 && x <= x1 && y >= y0 && y <= y1 ? inside : outside)++;
                 EXPECT_GT(inside, 300);
                 EXPECT_EQ(outside, 0);
                 // The removed part of the face X = 200's top edge, between
                 // the cut (C14) and the face's top corner at Y 140.
                 const double cx = pixelX(housing::CutCorners().X200Y70Z90),
                              cy = pixelY(housing::CutCorners().X200Y70Z90);
                 const double ex = pixelX(housing::FaceX200TopEnd()), ey = pixelY(housing::FaceX200TopEnd());
                 int black = 0;
                 for (double t = 0.15; t < 0.55; t += 0.02) {  // short of where C13-C5 crosses it
                     const int x = Trunc(cx + t * (ex - cx)), y = Trunc(cy + t * (ey - cy));
                     if (GetPixel(ScreenDC, x, y) == 0) ++black;
                 }
                 EXPECT_EQ(black, 0);
                 before = bt::ScreenBytes();
             },
             [] { bt::Key(' '); },
             [&] {
                 EXPECT_EQ(StepIndex, 30);
                 EXPECT_EQ(bt::ScreenBytes(), before);
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

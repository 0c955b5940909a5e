// Chapter 15, items 20 to 26: where the pages' lines start in each band of
// the window's height, and what the steps leave on the screen.
#include "chapters/ch15/ch15_20.h"
#include "tests/browser_harness.h"

namespace {

bool White(int x, int y) { return GetPixel(ScreenDC, x, y) == RGB(255, 255, 255); }

// The first column holding ink in the device rows of a design band, from
// design x0 on.
int FirstInkColumn(double x0, double y0, double y1) {
    for (int x = Trunc(x0 * ScaleX); x < ScreenWidth; ++x)
        for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y)
            if (!White(x, y)) return x;
    return -1;
}

// The lines of 15.20's pages move by 20 pixels up to ScaleY 1.2 and by
// -15, 0 and -10 times ScaleX above 1.2, 1.5 and 1.65 (the float ScaleY
// against the double thresholds): the body line at design x 360 of page 1
// and the lines written as runs at the same x on page 2 start together,
// at that shift, in every band.
TEST(Pages15_20, LinesStartAtTheBandShift) {
    struct Case {
        int width, height;
        double shift;   // device pixels
    };
    const Case cases[] = {
        {640, 480, 0},           // narrower than 800: the lines at their design x
        {800, 600, 20},
        {940, 705, 20},          // 1.175: still the first band
        {960, 720, -15 * 1.2},   // 1.2f lies above 1.2
        {1200, 900, -15 * 1.5},  // 1.5 stays in the second band
        {1384, 1038, -10 * 1.73},
        {1600, 1200, -10 * 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.20", "press 2"}); },
                                        [c] {
                                            ASSERT_EQ(StepIndex, 3);
                                            const double start = 360 * ScaleX + c.shift;
                                            // "и  видом  спереди..." and the runs' "ки  схода ..."
                                            // and "дальности": letters with a left bearing of
                                            // a pixel or two.
                                            for (double y : {30.0, 110.0, 130.0}) {
                                                const int ink = FirstInkColumn(330, y + 4, y + 18);
                                                EXPECT_NEAR(ink, start, 3 * ScaleX) << "line at y " << y;
                                            }
                                        }},
                                       bt::Size(c.width, c.height));
        EXPECT_TRUE(ran);
    }
}

// The last step clears the picture and the pages and draws the outline
// enlarged twice about (550, 600): it spans x 490 to 676 and y 128 to 419,
// so nothing but its letters stays above it or right of it (B's letter ends
// before x 700); a further press draws nothing.
TEST(Illustration15_20, LastStepLeavesTheEnlargedOutlineAlone) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] { bt::Driver({"open 15.20", "press 39"}); },
             [] {
                 ASSERT_EQ(StepIndex, 40);
                 // The enlarged apex V (543.17, 128.84) is drawn; the old
                 // pages and the gauges right of the outline are gone.
                 bool inkAtV = false;
                 for (int dy = -4; dy <= 4; ++dy)
                     for (int dx = -4; dx <= 4; ++dx)
                         if (!White(Trunc(543.17 * ScaleX) + dx, Trunc(128.84 * ScaleY) + dy)) inkAtV = true;
                 EXPECT_TRUE(inkAtV);
                 // V's letter stands from y 112 down.
                 for (int y = 0; y < Trunc(108 * ScaleY); ++y)
                     for (int x = Trunc(340 * ScaleX); x < ScreenWidth; ++x)
                         ASSERT_TRUE(White(x, y)) << x << "," << y;
                 for (int y = 0; y < ScreenHeight; ++y)
                     for (int x = Trunc(700 * ScaleX); x < ScreenWidth; ++x)
                         ASSERT_TRUE(White(x, y)) << x << "," << y;
             },
             [] {
                 const std::string before = bt::ScreenBytes();
                 bt::Driver({"press 1"});
                 EXPECT_EQ(StepIndex, 40);
                 EXPECT_EQ(bt::ScreenBytes(), before);
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The white bodies of the cards whose outlines have more corners than one
// stroke carries (the staircase's 18, the cylinder's 30): the corners held
// before the polygon's own make one polygon, filled whole; a polygon of the
// last stroke's corners alone would leave these points in the card's grey.
TEST(Cards15_20, LongOutlinesAreFilledWhole) {
    struct Case {
        const char* card;
        double x, y;   // design point of the unscrolled grid inside the body
    };
    const Case cases[] = {
        {"15.21 side of the first flight", 584, 1195},
        {"15.21 under the second flight", 650, 1150},
        {"15.22 cylinder", 70, 1340},
    };
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.26", "esc"}); },
                                        [&cases] {
                                            for (const Case& c : cases)
                                                EXPECT_TRUE(White(Trunc(c.x * ScaleX), Trunc(c.y * ScaleY - ScrollPixels)))
                                                    << c.card;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 15.26's last step clears the band of the task's page right of x 300 down
// to y 150 before its two lines at y 10 and 30: nothing of the task stays
// below them; a further press draws nothing.
TEST(Illustration15_26, LastPageReplacesTheTask) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] { bt::Driver({"open 15.26", "press 16"}); },
             [] {
                 ASSERT_EQ(StepIndex, 17);
                 for (int y = Trunc(55 * ScaleY); y < Trunc(149 * ScaleY); ++y)
                     for (int x = Trunc(301 * ScaleX); x < ScreenWidth; ++x)
                         ASSERT_TRUE(White(x, y)) << x << "," << y;
             },
             [] {
                 const std::string before = bt::ScreenBytes();
                 bt::Driver({"press 1"});
                 EXPECT_EQ(StepIndex, 17);
                 EXPECT_EQ(bt::ScreenBytes(), before);
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The rule between 15.23's two pages stands at x 400, five units farther
// left while ScaleY lies above 1.2 and not above 1.5 (the float ScaleY
// against the double edges).
TEST(Pages15_23, RuleBetweenThePagesFollowsTheBand) {
    struct Case {
        int width, height;
        int x;   // device column of the rule
    };
    const Case cases[] = {
        {800, 600, 400},
        {960, 720, 474},     // 1.2f lies above 1.2: 480 - 6
        {1200, 900, 592},    // 1.5 stays in the band: 600 - 7.5
        {1320, 990, 659},    // 1.65f lies below 1.65: no offset; 400 * 1.65f is 659.99
        {1384, 1038, 692},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.23", "press 4"}); },
                                        [c] {
                                            ASSERT_EQ(StepIndex, 5);
                                            const int y = Trunc(170 * ScaleY);
                                            EXPECT_EQ(GetPixel(ScreenDC, c.x, y), COLORREF(0xbe0000));
                                            EXPECT_TRUE(White(c.x - 2, y));
                                            EXPECT_TRUE(White(c.x + 2, y));
                                        }},
                                       bt::Size(c.width, c.height));
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 15.21's step 17 erases under the label A with the white pen just before
// it marks K and L: the marks take the construction pen again, so the rim
// of L's mark shows blue above L (where only the green vertical runs)
// instead of bleaching the hub of the lines through L.
TEST(Illustration15_21, MarksAfterTheEraseKeepTheirRim) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.21", "press 17"}); },
                                        [] {
                                            ASSERT_EQ(StepIndex, 18);
                                            const int x = Trunc(230 * ScaleX), y = Trunc(300 * ScaleY);
                                            const int r = Trunc(3 * ScaleY);
                                            bool blueRim = false;
                                            for (int dy = r - 1; dy <= r + 1; ++dy)
                                                if (GetPixel(ScreenDC, x, y - dy) == COLORREF(0xbe0000)) blueRim = true;
                                            EXPECT_TRUE(blueRim);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

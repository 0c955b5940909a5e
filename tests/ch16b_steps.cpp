// Chapter 16, items 6 to 10: what the steps leave on the screen where they
// erase, and the presses the repeated steps of 16.7 and 16.8 take.
#include <memory>
#include <string>
#include <vector>

#include "chapters/ch16/ch16_6.h"
#include "tests/browser_harness.h"

namespace {

COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }
constexpr COLORREF White = 0xFFFFFF;

// The screen's pixels inside a design rectangle, row by row.
std::vector<COLORREF> Pixels(double x1, double y1, double x2, double y2) {
    std::vector<COLORREF> v;
    for (int y = Trunc(y1 * ScaleY); y < Trunc(y2 * ScaleY); ++y)
        for (int x = Trunc(x1 * ScaleX); x < Trunc(x2 * ScaleX); ++x) v.push_back(GetPixel(ScreenDC, x, y));
    return v;
}

// 16.8 step 23 paints the right part of the drawing white from the second
// scene's segment on, close to the end of the label "A'' = B''" that
// step 14 wrote left of it and that no later step writes again by itself:
// the label must come out of the wipe whole, also on a client taller than
// 4:3, where the label is relatively wider and runs on past the wipe's
// edge.
TEST(Illustration16_8, WipeOfStep23LeavesTheFrontLabelWhole) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1280, 1024), bt::Size(800, 900)}) {
        auto before = std::make_shared<std::vector<COLORREF>>();
        // The label stands at (389.5, 118); the segment's mark at x 455.5
        // lies right of the box.
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.8", "press 22"});
                                        },
                                        [before] {
                                            ASSERT_EQ(StepIndex, 23);
                                            *before = Pixels(385, 114, 453, 142);
                                            long ink = 0;
                                            for (COLORREF c : *before) ink += c != White;
                                            ASSERT_GT(ink, 40);
                                            ASSERT_EQ(At(498.7, 280), COLORREF(35840));
                                            bt::Driver({"press 1"});
                                        },
                                        [before] {
                                            ASSERT_EQ(StepIndex, 24);
                                            EXPECT_TRUE(Pixels(385, 114, 453, 142) == *before);
                                            // The wipe took scene 2's construction: the link of
                                            // step 20 at x 498.7 is gone.
                                            EXPECT_EQ(At(498.7, 280), White);
                                        }},
                                       size);
        EXPECT_TRUE(ran) << size.width << "x" << size.height;
    }
}

// The white bands that steps paint over the text pages are painted with the
// text hidden too: 16.7 step 21 from the top of the client to design y 100,
// 16.9 step 15 from x 320 to the right edge down to y 130.
TEST(ShadowPages, BandsAreWhitenedWhateverTheTextCommandSays) {
    struct Case {
        const char* open;
        int pressesBefore;  // up to the step before the wipe
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"open 16.7", 20, 0, 0, 800, 100},
        {"open 16.9", 14, 320, 0, 800, 130},
    };
    for (const Case& c : cases) {
        const bool ran = bt::RunMorlin({[c] {
                                            bt::Driver({c.open, "press " + std::to_string(c.pressesBefore)});
                                        },
                                        [c] {
                                            long ink = 0;
                                            for (COLORREF p : Pixels(c.x1, c.y1, c.x2, c.y2)) ink += p != White;
                                            ASSERT_GT(ink, 100) << c.open << ": the page to be painted over";
                                            TextHidden = 1;
                                            bt::Driver({"press 1"});
                                        },
                                        [c] {
                                            for (COLORREF p : Pixels(c.x1, c.y1, c.x2, c.y2))
                                                ASSERT_EQ(p, White) << c.open;
                                        }});
        EXPECT_TRUE(ran) << c.open;
    }
}

// 16.7 steps 26-39, a pair a pass: each pass paints its links and rays
// out in white; the axis X, which the link of the shadow point starts on,
// is whole again after every pass (no white notch where a link met it).
TEST(Illustration16_7, LoopLeavesTheAxisWhole) {
    std::vector<bt::Step> steps = {[] { bt::Driver({"open 16.7", "press 25"}); }};
    for (int pass = 0; pass < 7; ++pass) {
        steps.push_back([pass] {
            ASSERT_EQ(StepIndex, 26 + 2 * pass);
            bt::Driver({"press 2"});
        });
        steps.push_back([pass] {
            ASSERT_EQ(StepIndex, 28 + 2 * pass);
            const int y = Trunc(340 * ScaleY);
            for (int x = Trunc(590 * ScaleX); x < Trunc(700 * ScaleX); ++x)
                ASSERT_NE(GetPixel(ScreenDC, x, y), White) << "pass " << pass << ", x " << x;
        });
    }
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) EXPECT_TRUE(bt::RunMorlin(steps, size));
}

// The presses the repeated steps take: StepIndex as each press finds it,
// from the step before each loop to the end, where presses draw nothing.
TEST(ShadowLoops, StepIndexAsEachPressFindsIt) {
    struct Case {
        const char* open;
        int pressesBefore;
        std::vector<int> seen;
    };
    // clang-format off
    const Case cases[] = {
        {"open 16.7", 24, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                           48, 48}},
        {"open 16.8", 33, {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 47}},
        {"open 16.6", 12, {13, 14, 14}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<bt::Step> steps = {[c] { bt::Driver({c.open, "press " + std::to_string(c.pressesBefore)}); }};
        for (int seen : c.seen)
            steps.push_back([seen, c] {
                ASSERT_EQ(StepIndex, seen) << c.open;
                bt::Driver({"press 1"});
            });
        EXPECT_TRUE(bt::RunMorlin(steps)) << c.open;
    }
}

}  // namespace

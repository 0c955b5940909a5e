// Chapter 16, items 11 to 13: the coordinates two illustrations show in the
// caption, and the loop of 16.13 over four points of the sphere's
// terminator, played by real key presses.
#include <cstring>
#include <memory>
#include <vector>
#include <string>

#include "chapters/ch16/ch16_11.h"
#include "tests/browser_harness.h"

namespace {

// 16.11 from its step 6 and 16.12 from its step 15 show four coordinates of
// the construction after the title, whole (58 and 66 characters), to the
// last step.
TEST(Captions16_11, CoordinatesFollowTheTitleWhole) {
    struct Case {
        const char* open;
        int presses, toEnd;
        const char* title;
        const char* numbers;
        std::string (*format)();
    };
    const Case cases[] = {
        {"open 16.11", 6, 21, "    16.11   Тень  конуса  на  пирамиде",
         "x24=456.200000 y24=192.800000 x17=419.000000 y0=230.000000", cone_shadow_on_pyramid::FormatCaption},
        {"open 16.12", 15, 5, "    16.12   Собственные  тени  тел  вращения",
         "tx11=568.117749  ty11=389.882251  tx12=703.882251  ty12=254.117749",
         own_shadows_of_solids_of_revolution::FormatCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        const std::string expected = std::string(c.title) + "   " + c.numbers;
        const long cutsBefore = FormatTextCuts();
        const bool ran = bt::RunMorlin({[c] {
                                            bt::Driver({c.open, "press " + std::to_string(c.presses - 1)});
                                        },
                                        [c] { EXPECT_EQ(headless::WindowTitle(), c.title); },
                                        [] { bt::Driver({"press 1"}); },
                                        [c, expected] {
                                            EXPECT_EQ(headless::WindowTitle(), expected);
                                            EXPECT_EQ(c.format(), c.numbers);
                                            bt::Driver({"press " + std::to_string(c.toEnd)});
                                        },
                                        [expected] { EXPECT_EQ(headless::WindowTitle(), expected); }});
        EXPECT_TRUE(ran);
        EXPECT_EQ(FormatTextCuts(), cutsBefore);
    }
}

// The seven steps of a point M of 16.13 run four times, from step 20 on:
// each pass finds a point M of the terminator whose two views share their
// x, and the shadow of M on the face (frontal view and plan, one above the
// other); the press after the fourth pass draws the contour's first
// branch; the last step is 50, after which presses change nothing.
TEST(Illustration16_13, FourPassesOverTheTerminator) {
    std::vector<bt::Step> steps = {[] { bt::Driver({"open 16.13"}); },
                                   [] {
                                       EXPECT_DOUBLE_EQ(sphere_and_prism::SphereRadius, 54);
                                       bt::Driver({"press 19"});
                                   },
                                   [] { EXPECT_EQ(StepIndex, 20); }};
    for (int pass = 0; pass < 4; ++pass) {
        steps.push_back([] { bt::Driver({"press 1"}); });
        steps.push_back([pass] {
            SCOPED_TRACE(pass);
            EXPECT_EQ(StepIndex, 21 + 7 * pass);
            EXPECT_EQ(sphere_and_prism::CurrentPass(), pass);
            EXPECT_DOUBLE_EQ(sphere_and_prism::PassPlanAngle(pass), 110 + 20 * pass);
            const sphere_and_prism::MShadow m = sphere_and_prism::ShadowOfPass(pass);
            EXPECT_NEAR(m.plan.x, m.front.x, 1e-9);
            const Pt front = m.star2;
            const Pt plan = m.star1;
            EXPECT_EQ(front.x, plan.x);
            EXPECT_LT(front.y, plan.y);
            bt::Driver({"press 6"});
        });
        steps.push_back([pass] { EXPECT_EQ(StepIndex, 27 + 7 * pass) << pass; });
    }
    steps.push_back([] { bt::Driver({"press 5"}); });
    steps.push_back([] { EXPECT_EQ(StepIndex, 51); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// What a wipe or a fill crosses is drawn again: at step 5 of 16.11 the
// frontal ray wiped in white crosses the pyramid's edges B''A'' and E''F'',
// and the wiped ray of the plan crosses the edge P'D';
// at step 20 of 16.12 the crescent's two figures share the diameter 1-2
// but for a pixel, and the sliver between them must not grey it.  Every
// pixel of the segment's colour near the segment (design units) before the
// step (or, for a line that other lines were drawn over before the step,
// after the step that drew it) keeps a colour other than the forbidden one
// after the step.
TEST(Redraws16_11, WhatTheWipeOrTheFillCrossedStays) {
    struct Case {
        const char* open;
        int step;
        int seen;               // StepIndex when the segment's pixels are read
        double x1, y1, x2, y2;  // the segment (design units)
        double from, to;        // the stretch read, as fractions of it
        COLORREF forbidden;
    };
    const COLORREF blue = RGB(0, 0, 190);  // ThinPen 4 and ThickPen 4
    const Case cases[] = {
        // B''A'' from B'' (294.05, 140.4) to A'' (338, 230), crossed near 16%.
        {"open 16.11", 5, 5, 294.05, 140.4, 338, 230, 0.10, 0.25, RGB(255, 255, 255)},
        // E''F'' from E'' (351.8, 140.4) to F'' (365, 230), crossed near 83%.
        {"open 16.11", 5, 5, 351.8, 140.4, 365, 230, 0.75, 0.90, RGB(255, 255, 255)},
        // The plan edge P'D' from P' (136.2, 308.54) to D' (309, 340), crossed near 56%.
        {"open 16.11", 5, 1, 136.2, 308.54, 309, 340, 0.50, 0.62, RGB(255, 255, 255)},
        // The diameter from 2 (568.12, 389.88) to 1 (703.88, 254.12).
        {"open 16.12", 20, 20, 568.12, 389.88, 703.88, 254.12, 0.05, 0.95, RGB(180, 180, 180)},
    };
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.open << " at " << size.width << "x" << size.height);
            auto inked = std::make_shared<std::vector<POINT>>();
            const bool ran = bt::RunMorlin({[c] {
                                                std::vector<std::string> commands = {c.open};
                                                if (c.seen > 1)
                                                    commands.push_back("press " + std::to_string(c.seen - 1));
                                                bt::Driver(commands);
                                            },
                                            [c, inked, blue] {
                                                ASSERT_EQ(StepIndex, c.seen);
                                                for (double t = c.from; t <= c.to; t += 0.002) {
                                                    const int x = Trunc((c.x1 + t * (c.x2 - c.x1)) * ScaleX);
                                                    const int y = Trunc((c.y1 + t * (c.y2 - c.y1)) * ScaleY);
                                                    for (int dy = -2; dy <= 2; ++dy)
                                                        for (int dx = -2; dx <= 2; ++dx)
                                                            if (GetPixel(ScreenDC, x + dx, y + dy) == blue)
                                                                inked->push_back({x + dx, y + dy});
                                                }
                                                ASSERT_FALSE(inked->empty());
                                                bt::Driver({"press " + std::to_string(c.step + 1 - c.seen)});
                                            },
                                            [c, inked] {
                                                for (const POINT& p : *inked)
                                                    ASSERT_NE(GetPixel(ScreenDC, p.x, p.y), c.forbidden)
                                                        << p.x << "," << p.y;
                                            }},
                                           size);
            EXPECT_TRUE(ran);
        }
    }
}

}  // namespace

// Chapter 1, illustrations 1.1-1.9: the scaled three-plane drawing of 1.3
// keeps its ticks and points inside its planes at every screen shape, the
// temporary dashed pens of 1.2 and 1.8 leave no handle behind, and an
// illustration opened again starts from its own first picture.
#include <ostream>
#include <string>
#include <vector>

#include "tests/browser_harness.h"

namespace {

struct Size {
    int width, height;
};
void PrintTo(const Size& size, std::ostream* os) { *os << size.width << "x" << size.height; }

// 1.3 after its last step: A and B of the second half lie within the plane
// frame and in proportion to it, and the nine ticks of every half-axis lie
// within the axis, whatever the shape of the screen.
class Monge13 : public ::testing::TestWithParam<Size> {};

TEST_P(Monge13, TicksAndPointsStayOnThePlanes) {
    const Size size = GetParam();
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.3", "press 21"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 22);
        const double s = ScaleX, t = ScaleY;
        const double left = OriginX - 255 * s, right = OriginX + 255 * s;
        const double top = OriginY - 255 * t, bottom = OriginY + 255 * t;
        EXPECT_LE(9 * WorkX13, 255 * s + 1e-9);
        EXPECT_LE(9 * WorkY13, 255 * t + 1e-9);
        // A', B' in the horizontal plane, A'', B'' in the frontal one, A''',
        // B''' in the profile one.
        for (int i = 1; i <= 2; ++i) {
            EXPECT_GE(tx[i], left);
            EXPECT_LE(tx[i], OriginX);
            EXPECT_GE(ty[i], OriginY);
            EXPECT_LE(ty[i], bottom);
            EXPECT_GE(tz[i], top);
            EXPECT_LE(ty[i + 2], right);
        }
        // A (20, 40, 60) and B (80, 70, -20) in proportion to the plane
        // side of 102 coordinate units (255 design units), across and down.
        const double ux = 255 * s / 102, uy = 255 * t / 102;
        EXPECT_NEAR((OriginX - tx[1]) / ux, 20, 1e-6);
        EXPECT_NEAR((ty[1] - OriginY) / uy, 40, 1e-6);
        EXPECT_NEAR((OriginY - tz[1]) / uy, 60, 1e-6);
        EXPECT_NEAR((ty[3] - OriginX) / ux, 40, 1e-6);
        EXPECT_NEAR((OriginX - tx[2]) / ux, 80, 1e-6);
        EXPECT_NEAR((ty[2] - OriginY) / uy, 70, 1e-6);
        EXPECT_NEAR((OriginY - tz[2]) / uy, -20, 1e-6);
        EXPECT_NEAR((ty[4] - OriginX) / ux, 70, 1e-6);
    });
    bt::Options options;
    options.width = size.width;
    options.height = size.height;
    EXPECT_TRUE(bt::RunMorlin(steps, options));
}

INSTANTIATE_TEST_SUITE_P(Screens, Monge13,
                         ::testing::Values(Size{800, 600}, Size{1600, 1200}, Size{1920, 1080},
                                           Size{1280, 1024}));

// The dashed pens that 1.2 (slot 234) and 1.8 (slot 236) create for one line
// are deleted and their slots emptied, step after step.
TEST(Chapter1, TemporaryPensLeaveNoHandle) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.2", "press 3"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 4);
        EXPECT_EQ(GdiSlots[234], nullptr);
        bt::Key(27);
        bt::Driver({"open 1.8", "press 2"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_EQ(GdiSlots[236], nullptr);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Opened again, 1.4 starts from the first scene's origin and box corner
// (the second scene's shifts do not accumulate) and 1.5 from its first axis.
TEST(Chapter1, ReopenedIllustrationsStartAfresh) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.4", "press 11"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 12);
        EXPECT_NEAR(OriginX, 270 * ScaleX, 1e-9);
        bt::Key(27);
        bt::Driver({"open 1.4"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_NEAR(OriginX, 290 * ScaleX, 1e-9);
        EXPECT_NEAR(OriginY, 270 * ScaleY, 1e-9);
        EXPECT_NEAR(tx[10], 65 * ScaleX, 1e-9);
        EXPECT_NEAR(ty[10], 35, 1e-9);
        bt::Key(27);
        bt::Driver({"open 1.5", "press 5"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 6);
        EXPECT_NEAR(OriginY, 320 * ScaleY, 1e-9);
        bt::Key(27);
        bt::Driver({"open 1.5"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_NEAR(OriginY, 300 * ScaleY, 1e-9);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace

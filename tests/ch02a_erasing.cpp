// Chapter 2, illustrations 2.1-2.9: lines painted over in white leave no gap
// in the lines they crossed.  Step 6 of 2.3 paints m'' over where it crosses
// the axis at a point not marked yet; the axis must stay whole.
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
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 2.3", "press 6"}); },
         [] {
             ASSERT_EQ(StepIndex, 7);
             const int y = static_cast<int>(OriginY);
             int white = 0, first = -1;
             for (int x = 0; x < static_cast<int>(380 * ScaleX); ++x)
                 if (GetPixel(ScreenDC, x, y) == 0xFFFFFF) {
                     if (first < 0) first = x;
                     ++white;
                 }
             EXPECT_EQ(white, 0) << "first white pixel of the axis at x " << first << ", " << ScreenWidth << "x"
                                 << ScreenHeight;
             bt::Key(27);
         }},
        options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Erasing2_3,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1280, 1024}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

// Chapter 3, illustrations 3.1-3.9: every text page keeps its lines left of
// design x 795 at every window size, the wide ones (16:9, 5:4) included,
// where heights follow ScaleY while positions follow ScaleX.  Each page is
// printed alone on a white screen and the screen is searched for its
// rightmost ink.
#include "chapters/ch03/ch03.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"3.1 page 1", Text3_1Page1}, {"3.1 page 2", Text3_1Page2}, {"3.1 page 3", Text3_1Page3},
    {"3.1 page 4", Text3_1Page4}, {"3.2 page 1", Text3_2Page1}, {"3.3 page 1", Text3_3Page1},
    {"3.4 page 1", Text3_4Page1}, {"3.5 page 1", Text3_5Page1}, {"3.6 page 1", Text3_6Page1},
    {"3.6 page 2", Text3_6Page2}, {"3.6 page 3", Text3_6Page3}, {"3.7 page 1", Text3_7Page1},
    {"3.8 page 1", Text3_8Page1}, {"3.9 page 1", Text3_9Page1},
};

// The rightmost column of the screen with a pixel that is not white, -1
// for a blank screen.
int RightmostInk() {
    for (int x = ScreenWidth - 1; x >= 0; --x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return x;
    return -1;
}

struct Size {
    int width, height;
};

class PageWidths : public testing::TestWithParam<Size> {};

TEST_P(PageWidths, LinesEndLeftOfTheRightMargin) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 3.1"}); },
         [] {
             TextHidden = 0;
             for (const Page& p : Pages) {
                 ClearScreen();
                 SetTextColor(ScreenDC, 0);
                 p.print();
                 const int right = RightmostInk();
                 EXPECT_GT(right, 0) << p.name;
                 EXPECT_LT(right, 795 * ScaleX) << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
             }
         }},
        options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1280, 1024},
                                         Size{1600, 1200}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

// Chapter 3, illustration 3.16: every text page keeps its lines left of
// design x 795 at every window size, the wide ones (16:9, 5:4) included,
// and prints nothing while the text is hidden.  Each page is printed alone
// on a white screen and the screen is searched for its rightmost ink.
#include "chapters/ch03/ch03_part3.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"3.16 page 1", Text3_16Page1},
    {"3.16 page 2", Text3_16Page2},
    {"3.16 page 3", Text3_16Page3},
    {"3.16 page 4", Text3_16Page4},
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

class PageWidths3_16 : public testing::TestWithParam<Size> {};

TEST_P(PageWidths3_16, LinesEndLeftOfTheRightMargin) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 3.16"}); },
         [] {
             for (const Page& p : Pages) {
                 TextHidden = 0;
                 ClearScreen();
                 SetTextColor(ScreenDC, 0);
                 p.print();
                 const int right = RightmostInk();
                 EXPECT_GT(right, 0) << p.name;
                 EXPECT_LT(right, 795 * ScaleX) << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
                 TextHidden = 1;
                 ClearScreen();
                 p.print();
                 EXPECT_EQ(RightmostInk(), -1) << p.name << " while the text is hidden";
             }
             TextHidden = 0;
         }},
        options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths3_16,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1280, 1024},
                                         Size{1600, 1200}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

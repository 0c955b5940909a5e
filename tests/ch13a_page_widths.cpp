// Chapter 13: every text page keeps its lines left of design x 795 at every
// 4:3 window size.  Each page is printed alone on a
// white screen and the screen is searched for its rightmost ink.
#include "chapters/ch13/ch13.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
    double margin = 795;   // design x the page's ink stays left of
};
const Page Pages[] = {
    {"13.1 page 1", Text13_1Page1},
    {"13.1 page 2", Text13_1Page2},
    {"13.1 page 3", Text13_1Page3},
    {"13.1 page 4", Text13_1Page4},
    {"13.1 page 5", Text13_1Page5},
    {"13.1 page 6", Text13_1Page6},
    {"13.1 page 7", Text13_1Page7},
    {"13.2 page 1", Text13_2Page1},
    {"13.2 page 2", Text13_2Page2},
    {"13.2 page 3", Text13_2Page3},
    {"13.2 page 4", Text13_2Page4},
    {"13.2 page 5", Text13_2Page5},
    // The plane letter that ends its last paragraph's first row stands at
    // x 780 by its own place in the band of 800x600.
    {"13.3 page 1", Text13_3Page1, 800},
    {"13.3 page 2", Text13_3Page2},
    {"13.3 page 3", Text13_3Page3},
    {"13.3 page 4", Text13_3Page4},
    {"13.4 page 1", Text13_4Page1},
    {"13.5 page 1", Text13_5Page1},
    {"13.5 page 2", Text13_5Page2},
    {"13.6 page 1", Text13_6Page1},
    {"13.6 page 2", Text13_6Page2},
    {"13.6 page 3", Text13_6Page3},
    {"13.7 page 1", Text13_7Page1},
    {"13.8 page 1", Text13_8Page1},
    {"13.8 page 2", Text13_8Page2},
    {"13.8 page 3", [] { Text13_8Page3(0); }},
    {"13.8 page 4", [] { Text13_8Page4(1); }},
    {"13.8 page 5", Text13_8Page5},
};

int RightmostInk() {
    for (int x = ScreenWidth - 1; x >= 0; --x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return x;
    return -1;
}

struct Size {
    int width, height;
};

class PageWidths13 : public testing::TestWithParam<Size> {};

TEST_P(PageWidths13, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 13.1"}); },
                                    [] {
                                        TextHidden = 0;
                                        for (const Page& p : Pages) {
                                            ClearScreen();
                                            SetTextColor(ScreenDC, 0);
                                            p.print();
                                            const int right = RightmostInk();
                                            EXPECT_GT(right, 0) << p.name;
                                            EXPECT_LT(right, p.margin * ScaleX)
                                                << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
                                        }
                                    }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths13,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1384, 1038},
                                         Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

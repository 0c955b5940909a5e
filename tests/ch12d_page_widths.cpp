// Chapter 12, items 12, 15 and 16: every text page keeps its lines left of
// its margin at every 4:3 window size: the page of 12.15 left of x 795, the
// pages of 12.12 and 12.16, under the views, clear of the picture at their
// right.  Each page is printed alone on a white screen and the screen is
// searched for its rightmost ink.
#include "chapters/ch12/ch12_part3.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
    double margin;   // design x the page's ink stays left of
};
const Page Pages[] = {
    {"12.12 page 1", Text12_12Page1, 360},
    {"12.15 page 1", Text12_15Page1, 795},
    {"12.16 page 1", Text12_16Page1, 440},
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

class PageWidths12d : public testing::TestWithParam<Size> {};

TEST_P(PageWidths12d, LinesEndLeftOfTheirMargin) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 12.15"}); },
                                    [] {
                                        TextHidden = 0;
                                        for (const Page& p : Pages) {
                                            ClearScreen();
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

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths12d,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1152, 864},
                                         Size{1384, 1038}, Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

// Chapter 12, second part: every text page keeps its lines left of design
// x 795 at every 4:3 window size, and inside the column its drawing leaves
// it (12.6's page keeps clear of the clean drawing's wipe, which ends at x
// 440; 12.14's of the wipes of its isometric half, from x 398).  Each page is printed alone on a
// white screen and the screen is searched for its leftmost and rightmost
// ink.
#include "chapters/ch12/ch12_part2.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
    double left = 0;      // design x the page's ink stays right of
    double margin = 795;  // design x the page's ink stays left of
};
const Page Pages[] = {
    {"12.2 page 1", Text12_2Page1, 400},
    {"12.2 page 2", Text12_2Page2, 400},
    {"12.2 page 3", Text12_2Page3, 400},
    {"12.3 page 1", Text12_3Page1},
    {"12.3 page 2", Text12_3Page2},
    {"12.3 page 3", Text12_3Page3},
    {"12.5 page 1", Text12_5Page1, 400},
    {"12.6 page 1", Text12_6Page1, 440},
    // 12.7's pages lie under the axonometry, left of the two views.
    {"12.7 page 1", Text12_7Page1, 0, 500},
    {"12.7 page 2", Text12_7Page2, 0, 500},
    {"12.8 page 1", Text12_8Page1, 380},
    {"12.11 page 1", Text12_11Page1, 440},
    // 12.14's page stays left of the isometric half, wiped from x 398.
    {"12.14 page 1", Text12_14Page1, 0, 397},
};

struct Extent {
    int left, right;
};
Extent Ink() {
    Extent e = {-1, -1};
    for (int x = 0; x < ScreenWidth && e.left < 0; ++x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) {
                e.left = x;
                break;
            }
    for (int x = ScreenWidth - 1; x >= 0 && e.right < 0; --x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) {
                e.right = x;
                break;
            }
    return e;
}

struct Size {
    int width, height;
};

class PageWidths12c : public testing::TestWithParam<Size> {};

TEST_P(PageWidths12c, LinesStayInsideTheirColumn) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 12.2"}); },
                                    [] {
                                        TextHidden = 0;
                                        for (const Page& p : Pages) {
                                            ClearScreen();
                                            SetTextColor(ScreenDC, 0);
                                            p.print();
                                            const Extent e = Ink();
                                            EXPECT_GT(e.right, 0) << p.name;
                                            EXPECT_LT(e.right, p.margin * ScaleX)
                                                << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
                                            EXPECT_GE(e.left, p.left * ScaleX)
                                                << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
                                        }
                                    }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths12c,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1152, 864},
                                         Size{1384, 1038}, Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

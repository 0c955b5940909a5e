// Chapter 2, illustrations 2.1-2.9: every text page keeps its lines left of
// design x 795 at every window size, the wide ones (16:9, 5:4) and those
// below 800x600 included.  Each page is printed alone on a white screen,
// after the illustration that calls it has been opened (some pages keep the
// body height an earlier page of the illustration set), and the screen is
// searched for its rightmost ink.
#include <functional>

#include "chapters/ch02/ch02.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* item;
    const char* name;
    std::function<void()> print;
};
const Page Pages[] = {
    {"2.1", "2.1 page 1", Text2_1Page1},  {"2.1", "2.1 page 2", Text2_1Page2},
    {"2.1", "2.1 page 3", Text2_1Page3},  {"2.1", "2.1 page 4", Text2_1Page4},
    {"2.2", "2.2 page 1", Text2_2Page1},  {"2.2", "2.2 page 2", Text2_2Page2},
    {"2.2", "2.2 page 3", Text2_2Page3},  {"2.2", "2.2 page 4", Text2_2Page4},
    {"2.2", "2.2 page 5", Text2_2Page5},  {"2.2", "2.2 page 6", Text2_2Page6},
    {"2.3", "2.3 page 1", Text2_3Page1},  {"2.3", "2.3 page 2", Text2_3Page2},
    {"2.3", "2.3 page 3", Text2_3Page3},  {"2.4", "2.4 page 1", Text2_4Page1},
    {"2.4", "2.4 page 2", Text2_4Page2},  {"2.5", "2.5 page 1", Text2_5Page1},
    {"2.5", "2.5 page 2", Text2_5Page2},  {"2.5", "2.5 page 3", Text2_5Page3},
    {"2.5", "2.5 page 4", Text2_5Page4},  {"2.5", "2.5 page 5", Text2_5Page5},
    {"2.5", "2.5 page 6", Text2_5Page6},  {"2.5", "2.5 page 7", Text2_5Page7},
    {"2.5", "2.5 page 8", Text2_5Page8},  {"2.5", "2.5 page 9", Text2_5Page9},
    {"2.6", "2.6 page 1", Text2_6Page1},  {"2.6", "2.6 page 2", Text2_6Page2},
    {"2.6", "2.6 page 3", Text2_6Page3},  {"2.6", "2.6 page 4", Text2_6Page4},
    {"2.6", "2.6 page 5", Text2_6Page5},
    {"2.6", "2.6 page 6", [] { for (int p = 1; p <= 3; ++p) Text2_6Page6(p); }},
    {"2.6", "2.6 page 7", Text2_6Page7},  {"2.6", "2.6 page 8", Text2_6Page8},
    {"2.6", "2.6 page 9", Text2_6Page9},  {"2.6", "2.6 page 10", Text2_6Page10},
    {"2.7", "2.7 page 1", Text2_7Page1},  {"2.8", "2.8 page 1", Text2_8Page1},
    {"2.8", "2.8 page 2", Text2_8Page2},  {"2.9", "2.9 page 1", Text2_9Page1},
    {"2.9", "2.9 page 2", [] { for (int s = 1; s <= 4; ++s) Text2_9Page2(s); }},
    {"2.9", "2.9 page 3", Text2_9Page3},
    {"2.9", "2.9 page 4", [] { for (int s = 1; s <= 3; ++s) Text2_9Page4(s); }},
    {"2.9", "2.9 page 5", Text2_9Page5},
    {"2.9", "2.9 page 6", [] { for (int s = 1; s <= 3; ++s) Text2_9Page6(s); }},
};

// The rightmost column of the screen with a pixel that is neither white
// nor of the rule that 2.4's second page draws above its lines to the right
// edge (pen 185); -1 for a blank screen.
int RightmostInk() {
    for (int x = ScreenWidth - 1; x >= 0; --x)
        for (int y = 0; y < ScreenHeight; ++y) {
            COLORREF c = GetPixel(ScreenDC, x, y);
            if (c != 0xFFFFFF && c != 0xbe0000) return x;
        }
    return -1;
}

struct Size {
    int width, height;
};

class Pages2_1To2_9Widths : public testing::TestWithParam<Size> {};

TEST_P(Pages2_1To2_9Widths, LinesEndLeftOfTheRightMargin) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    std::vector<std::function<void()>> actions;
    for (const Page& page : Pages) {
        const Page* p = &page;
        actions.push_back([p] { bt::Driver({std::string("open ") + p->item}); });
        actions.push_back([p] {
            TextHidden = 0;
            ClearScreen();
            SetTextColor(ScreenDC, 0);
            p->print();
            const int right = RightmostInk();
            EXPECT_GT(right, 0) << p->name;
            EXPECT_LT(right, 795 * ScaleX) << p->name << " at " << ScreenWidth << "x" << ScreenHeight;
            bt::Key(27);
        });
    }
    EXPECT_TRUE(bt::RunMorlin(actions, options));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Pages2_1To2_9Widths,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1280, 1024},
                                         Size{1600, 1200}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

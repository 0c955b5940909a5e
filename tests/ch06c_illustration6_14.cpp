// Illustration 6.14: the points A and B of line a equidistant from m and n
// are marked where the construction puts them, in the new views and in both
// given views, at 800x600 and at the client of a full-HD screen; its pages
// stay inside their column at every 4:3 size and draw nothing while the
// text is hidden.
#include <cmath>

#include "chapters/ch06/ch06.h"
#include "tests/page_widths.h"

namespace {

constexpr COLORREF Red = 255;

// A hollow mark of radius 3 whose rim is red, about (x, y) in device pixels.
bool HollowRedMark(double x, double y) {
    const int cx = static_cast<int>(x), cy = static_cast<int>(y);
    if (GetPixel(ScreenDC, cx, cy) != 0xFFFFFF) return false;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const double d = std::hypot(dx, dy);
            if (d >= 2 && d <= 4 && GetPixel(ScreenDC, cx + dx, cy + dy) == Red) return true;
        }
    return false;
}

struct Mark {
    const char* name;
    double x, y;  // design units at ScaleX = ScaleY
};

struct Case {
    int presses;
    std::vector<Mark> marks;
    int width, height;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.presses << " steps at " << c.width << "x" << c.height; }

// The answer at scale 1: A'2, B'2 in the second new view, A''1, B''1 in the
// first, then A', B', A'', B''; the construction runs in pixels, so on every
// 4:3 client the points scale with the window (within a pixel).
const std::vector<Mark> NewViews = {{"A'2", 669.36, 309.60},
                                    {"B'2", 580.37, 296.83},
                                    {"A''1", 362.78, 485.39},
                                    {"B''1", 377.21, 413.32}};
const std::vector<Mark> GivenViews = {{"A'", 109.55, 377.33},
                                      {"B'", 202.96, 338.96},
                                      {"A''", 109.55, 152.78},
                                      {"B''", 202.96, 167.80}};

const Case Cases[] = {
    {15, NewViews, 800, 600},
    {17, GivenViews, 800, 600},
    {18, GivenViews, 800, 600},
    {18, GivenViews, 1384, 1038},
};

class Answer6_14 : public testing::TestWithParam<Case> {};

TEST_P(Answer6_14, PointsStandWhereTheConstructionPutsThem) {
    const Case& c = GetParam();
    const bool ran = bt::RunMorlin({[&] {
                                        bt::Driver({"open 6.14", "press " + std::to_string(c.presses - 1)});
                                    },
                                    [&] {
                                        ASSERT_EQ(StepIndex, c.presses);
                                        for (const Mark& m : c.marks)
                                            EXPECT_TRUE(HollowRedMark(m.x * ScaleX, m.y * ScaleY))
                                                << m.name << " at " << m.x << ", " << m.y;
                                    }},
                                   bt::Size(c.width, c.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter6, Answer6_14, testing::ValuesIn(Cases));

const pw::Chapter Pages6_14 = {
    "6.14",
    {{"6.14 page 1", Text6_14Page1}, {"6.14 page 2", Text6_14Page2}, {"6.14 page 3", Text6_14Page3}},
    {{pw::RuleBlue}},
};

INSTANTIATE_TEST_SUITE_P(Pages6_14, PageWidths, pw::AtSizes(Pages6_14), pw::ParamName);

// With the text hidden every step draws its picture and no page: the column
// right of design x 398 stays white above the drawing (y below 170), and
// after the last step further presses change nothing.
TEST(Illustration6_14, HiddenTextLeavesTheColumnWhite) {
    const bool ran = bt::RunMorlin({[] {
                                        TextHidden = 1;
                                        bt::Driver({"open 6.14", "press 17"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 18);
                                        for (int y = 0; y < 170 * ScaleY; ++y)
                                            for (int x = static_cast<int>(398 * ScaleX); x < ScreenWidth; ++x)
                                                ASSERT_EQ(GetPixel(ScreenDC, x, y), 0xFFFFFFu) << x << ", " << y;
                                        bt::Driver({"press 3"});
                                    },
                                    [] { EXPECT_EQ(StepIndex, 18); }});
    EXPECT_TRUE(ran);
}

}  // namespace

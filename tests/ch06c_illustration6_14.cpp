// Illustration 6.14: the points A and B of line a equidistant from m and n
// are marked where the construction puts them, in the new views and in both
// given views, at 800x600 and at the client of a full-HD screen; its pages
// stay inside their column at every 4:3 size and draw nothing while the
// text is hidden; the third page, which explains the two changes of plane,
// shows whole with no drawing at its words through all the steps that
// build them.
#include <algorithm>
#include <cmath>
#include <map>

#include "chapters/ch06/ch06.h"
#include "platform/internal.h"
#include "tests/page_widths.h"
#include "tools/page_ink.h"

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

// The third page, printed at step 2, explains steps 3 to 7, the second new
// view of step 7 among them, and stays until step 8 clears the screen.  At
// each of those steps every one of its words shows whole, where it was
// printed last; and the same step drawn again with the pages hidden leaves
// white every pixel within one pixel of each word's ink box.
constexpr int Page3Step = 2, LastStepOfPage3 = 7;

class Page3Of6_14 : public testing::TestWithParam<pw::Size> {};

TEST_P(Page3Of6_14, ShowsWithNoDrawingAtItsWords) {
    const pw::Size size = GetParam();
    // The page's words as the screen shows them, and their copy at each step.
    std::vector<page_ink::Word> page3;
    std::map<int, std::vector<page_ink::Word>> atStep;
    std::vector<bt::Step> steps = {[] {
                                       bt::Driver({"open 6.14", "press " + std::to_string(Page3Step - 1)});
                                   },
                                   [] {
                                       ASSERT_EQ(StepIndex, Page3Step);
                                       headless::TakeTexts();
                                       bt::Driver({"press 1"});
                                   }};
    for (int step = Page3Step; step <= LastStepOfPage3; ++step) {
        steps.push_back([step, &page3, &atStep] {
            ASSERT_EQ(StepIndex, step + 1);
            for (const headless::TextRecord& t : headless::TakeTexts()) {
                if (!t.page || t.inkRight <= t.inkLeft) continue;
                const page_ink::Word w = page_ink::FromRecord(t);
                auto again = std::find_if(page3.begin(), page3.end(),
                                          [&w](const page_ink::Word& before) { return before.text == w.text; });
                if (again != page3.end()) *again = w;
                else if (step == Page3Step) page3.push_back(w);
            }
            ASSERT_FALSE(page3.empty()) << "step " << Page3Step << " printed no page";
            const plat::Framebuffer* screen = plat::DcFramebuffer(GetDC(headless::TopWindow()));
            for (const page_ink::Word& w : page3)
                EXPECT_EQ(page_ink::Showing(screen, w), static_cast<int>(page_ink::Letters(w).size()))
                    << "step " << step << ": \"" << w.text << "\" at " << w.x << ", " << w.y << " does not show whole";
            atStep[step] = page3;
            if (step < LastStepOfPage3) bt::Driver({"press 1"});
        });
    }
    steps.push_back([] {
        TextHidden = 1;
        bt::Driver({"open 6.14", "press " + std::to_string(Page3Step)});
    });
    for (int step = Page3Step; step <= LastStepOfPage3; ++step) {
        steps.push_back([step, &atStep] {
            ASSERT_EQ(StepIndex, step + 1);
            for (const page_ink::Word& w : atStep[step]) {
                int drawn = 0, firstX = 0, firstY = 0;
                for (int y = std::max(0, w.inkTop - 1); y <= w.inkBottom && y < ScreenHeight; ++y)
                    for (int x = std::max(0, w.inkLeft - 1); x <= w.inkRight && x < ScreenWidth; ++x)
                        if (GetPixel(ScreenDC, x, y) != 0xFFFFFFu && drawn++ == 0) {
                            firstX = x;
                            firstY = y;
                        }
                EXPECT_EQ(drawn, 0) << "step " << step << ": drawing within a pixel of \"" << w.text << "\", first at "
                                    << firstX << ", " << firstY;
            }
            if (step < LastStepOfPage3) bt::Driver({"press 1"});
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(size.width, size.height)));
}

INSTANTIATE_TEST_SUITE_P(Chapter6, Page3Of6_14,
                         testing::Values(pw::Size{640, 480}, pw::Size{800, 600}, pw::Size{1024, 768},
                                         pw::Size{1200, 900}, pw::Size{1280, 960}, pw::Size{1384, 1038},
                                         pw::Size{2880, 2160}),
                         [](const testing::TestParamInfo<pw::Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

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

// Chapter 16, illustrations 16.1 to 16.5: the coordinates the last step of
// 16.4 shows in the window's title, the presses the repeated steps of 16.5
// take, what the erased ray passes of 16.5 leave on the screen, and the
// clip of the hatching in 16.1, which must not outlast its step.
#include <cstring>
#include <string>
#include <vector>

#include "chapters/ch16/ch16_1.h"
#include "tests/browser_harness.h"

namespace {

// The design coordinates of E* and E1 formatted whole, in the format and
// order of the step, however long their digits run.
struct TitleCase {
    double ex, ey, e1x, e1y;
    const char* text;
};
const TitleCase TitleCases[] = {
    {200.985032, 315.235032, 62.25, 472.5, "tx[18]=200.985032   ty[18]=315.235032  tx[7]=62.250000   ty[7]=472.500000"},
    // Coordinates of a headless client far off the design space: longer
    // than the 80 characters of the buffer the title was once formatted in.
    {-123456789.5, 98765432.25, -0.000001, 1e9,
     "tx[18]=-123456789.500000   ty[18]=98765432.250000  tx[7]=-0.000001   ty[7]=1000000000.000000"},
};

class ShadowTitle16_4 : public testing::TestWithParam<TitleCase> {};

TEST_P(ShadowTitle16_4, IsFormattedWhole) {
    const TitleCase c = GetParam();
    const long cutsBefore = FormatTextCuts();
    EXPECT_EQ(ShadowCoordinatesText(c.ex, c.ey, c.e1x, c.e1y), c.text);
    EXPECT_EQ(FormatTextCuts(), cutsBefore);
}

INSTANTIATE_TEST_SUITE_P(Chapter16, ShadowTitle16_4, testing::ValuesIn(TitleCases));

// The last step of 16.4 shows the coordinates after the illustration's
// name, at every window size the same (the points are in design units).
TEST(Illustration16_4, LastStepTitleCarriesTheCoordinates) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 16.4", "press 9"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 10);
                 EXPECT_EQ(headless::WindowTitle(),
                           std::string("    16.4   Тень  в  аксонометрии   ") + TitleCases[0].text);
                 bt::Key(' ');
             },
             [] {
                 EXPECT_EQ(StepIndex, 10);
                 EXPECT_NE(headless::WindowTitle().find(TitleCases[0].text), std::string::npos);
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

// The screen's pixels, row by row.
std::vector<COLORREF> Screen() {
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(ScreenWidth) * ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) pixels.push_back(GetPixel(ScreenDC, x, y));
    return pixels;
}

// Where two screens differ outside every box (device x1, y1, x2, y2,
// inclusive): the first few pixels, none when they agree.
struct Box {
    int x1, y1, x2, y2;
};
std::string DifferOutside(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b,
                          const std::vector<Box>& boxes) {
    std::string where;
    int n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * ScreenWidth + x;
            if (a[i] == b[i]) continue;
            bool inside = false;
            for (const Box& box : boxes) inside = inside || (box.x1 <= x && x <= box.x2 && box.y1 <= y && y <= box.y2);
            if (!inside && ++n <= 12) where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return where;
}

// The red dots the passes of a loop over a circle keep
// (plane_figure_shadow::PassShadowDot, design coordinates), as boxes a
// pixel wider than the dots.
std::vector<Box> KeptDots(plane_figure_shadow::PassCircle circle, int first, int last) {
    std::vector<Box> boxes;
    for (int i = first; i <= last; ++i) {
        const Pt dot = plane_figure_shadow::PassShadowDot(circle, i);
        const double x = dot.x * static_cast<double>(ScaleX), y = dot.y * static_cast<double>(ScaleY);
        const double r = 2 * static_cast<double>(ScaleY) + 2;
        boxes.push_back({Trunc(x - r), Trunc(y - r), Trunc(x + r), Trunc(y + r)});
    }
    return boxes;
}

// Each loop of 16.5 draws a ray pass per press and erases it at the next:
// once a loop has run, the screen is what it was before the loop but for
// the red dots of the shadow points it found, with no crumbs of the white
// erasing and no notches in what the passes crossed (the axis, the circles,
// the rays of the centre and their names).
struct LoopCase {
    const char* name;
    plane_figure_shadow::PassCircle circle;
    int presses;  // after the opening step, up to the loop
    int step;     // StepIndex then: the loop's first step
    int passes;   // two steps each
    int first;    // the pass of the first kept dot
};
const LoopCase LoopCases[] = {
    {"ellipse of circle b", plane_figure_shadow::PassCircle::B, 4, 5, 11, 0},
    {"curve of circle m", plane_figure_shadow::PassCircle::M, 33, 34, 10, 1},
};

class ErasedPasses16_5 : public testing::TestWithParam<LoopCase> {};

TEST_P(ErasedPasses16_5, LeaveOnlyTheShadowDots) {
    const LoopCase c = GetParam();
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::vector<COLORREF> before;
        const bool ran = bt::RunMorlin(
            {[c] {
                 bt::Driver({"open 16.5", "press " + std::to_string(c.presses)});
             },
             [&before, c] {
                 ASSERT_EQ(StepIndex, c.step);
                 before = Screen();
                 bt::Driver({"press " + std::to_string(2 * c.passes)});
             },
             [&before, c] {
                 ASSERT_EQ(StepIndex, c.step + 2 * c.passes);
                 EXPECT_EQ(DifferOutside(before, Screen(), KeptDots(c.circle, c.first, c.first + c.passes - 1)), "")
                     << c.name;
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter16, ErasedPasses16_5, testing::ValuesIn(LoopCases));

// A whole run of 16.5 takes 56 presses (the opening one included): the
// loops' two steps stand 11 and 10 times in its table; the 57th press
// draws nothing.
TEST(Illustration16_5, RunTakesFiftySixPresses) {
    std::string screen;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 16.5", "press 54"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 55);
                                        bt::Key(' ');
                                    },
                                    [&screen] {
                                        ASSERT_EQ(StepIndex, 56);
                                        screen = bt::ScreenBytes();
                                        bt::Key(' ');
                                    },
                                    [&screen] {
                                        EXPECT_EQ(StepIndex, 56);
                                        EXPECT_TRUE(bt::ScreenBytes() == screen);
                                    }});
    EXPECT_TRUE(ran);
}

// Step 23 of 16.1 hatches the ray plane of CD through a clip path; the
// clip goes with the step, so the segment EF of the next step, outside the
// hatched quadrilateral, is drawn whole.
TEST(Illustration16_1, HatchingClipEndsWithItsStep) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 16.1", "press 24"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 25);
                                        // The middle of E''F'' (ThickPen 4) and of E'F'.
                                        EXPECT_EQ(GetPixel(ScreenDC, DevX(590), DevY(240)), COLORREF(0xBE0000));
                                        EXPECT_EQ(GetPixel(ScreenDC, DevX(590), DevY(470)), COLORREF(0xBE0000));
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

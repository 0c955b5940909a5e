// Chapter 15, illustrations 15.1 to 15.9: the bands the pages are laid out
// by, and what the steps leave on the screen where a step wipes or builds on
// an earlier one.
#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch15/ch15_1.h"
#include "tests/browser_harness.h"

namespace {

// The band edges: the float ScaleY against the doubles 1.2, 1.5 and 1.65.
// 720 pixels (ScaleY 1.2f, a little above 1.2) already lie in the band
// above 1.2; 900 (exactly 1.5) and 990 (exactly 1.65) stay below their
// edges.  The body height of a page with 19 up to 1.2, 20 above 1.2 and
// above 1.5, and 19 above 1.65 (times TextScaleY) shows the band.
struct BandCase {
    int width, height;
    int band;       // ScaleBand12
    double factor;  // of TextScaleY in the body height; 0: the base
};
// clang-format off
const BandCase BandCases[] = {
    {920, 690, 1, 0},   {952, 714, 1, 0},  {960, 720, 2, 20}, {1196, 897, 2, 20},
    {1200, 900, 2, 20}, {1204, 903, 3, 20}, {1320, 990, 3, 20}, {1324, 993, 4, 19},
};
// clang-format on

class Bands15 : public testing::TestWithParam<BandCase> {};

TEST_P(Bands15, EdgesCompareTheFloatScaleWithDoubles) {
    const BandCase c = GetParam();
    const bool ran = bt::RunMorlin({[c] {
                                       EXPECT_EQ(ScaleBand12(), c.band);
                                       const int expected = c.factor == 0 ? FixedHeight(19).Height()
                                                                          : FixedHeight(c.factor).Height();
                                       EXPECT_EQ(Height12Scaled(19, 20, 20, 19).Height(), expected);
                                   }},
                                   bt::Size(c.width, c.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter15, Bands15, testing::ValuesIn(BandCases),
                         [](const testing::TestParamInfo<BandCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The device pixels of a design rectangle, row by row.
std::vector<COLORREF> Pixels(double x1, double y1, double x2, double y2) {
    std::vector<COLORREF> pixels;
    for (int y = Trunc(y1 * ScaleY); y < Trunc(y2 * ScaleY); ++y)
        for (int x = Trunc(x1 * ScaleX); x < Trunc(x2 * ScaleX); ++x) pixels.push_back(GetPixel(ScreenDC, x, y));
    return pixels;
}

long NonWhite(const std::vector<COLORREF>& pixels) {
    long n = 0;
    for (COLORREF p : pixels) n += p != COLORREF(0xFFFFFF);
    return n;
}

// The last step of 15.1 wipes all but the sketch: the tip of the sketch's
// П1 and the right edge of its "h" label, below design y 122, stay as they
// were, while the page above them goes.
TEST(Illustration15_1, PerspectiveAloneKeepsTheWholeSketch) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::vector<COLORREF> sketch;
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.1", "press 11"});
                                        },
                                        [&sketch] {
                                            ASSERT_EQ(StepIndex, 12);
                                            sketch = Pixels(230, 122, 300, 185);
                                            ASSERT_GT(NonWhite(sketch), 0);
                                            bt::Key(' ');
                                        },
                                        [&sketch] {
                                            ASSERT_EQ(StepIndex, 13);
                                            EXPECT_EQ(Pixels(230, 122, 300, 185), sketch);
                                            // The page of step 10 left of the last page is gone.
                                            EXPECT_EQ(NonWhite(Pixels(250, 0, 355, 122)), 0);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 15.1's lower page after step 11 sets its body and its letters at one
// height, and its indices a size below them.  At 1000x750 and 1008x756 the
// page is set smaller to keep left of the plan's panel: the fit lowers
// every run of it together, its italic letters with its body.
TEST(Illustration15_1, LowerPageIsFittedWhole) {
    for (const auto& [width, height] : {std::pair{1000, 750}, std::pair{1008, 756}, std::pair{1200, 900}}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.1", "press 10"});
                                        },
                                        [] {
                                            headless::TakeTexts();
                                            bt::Driver({"press 1"});
                                        },
                                        [] {
                                            std::vector<int> body, letters, indices;
                                            for (const headless::TextRecord& t : headless::TakeTexts()) {
                                                if (!t.page || t.face != "Times New Roman") continue;
                                                if (t.text == "1") indices.push_back(t.height);
                                                else (t.style == 3 ? letters : body).push_back(t.height);
                                            }
                                            ASSERT_FALSE(body.empty());
                                            ASSERT_FALSE(letters.empty());
                                            ASSERT_FALSE(indices.empty());
                                            for (int h : letters) EXPECT_EQ(h, body.front()) << "a letter's height";
                                            for (int h : body) EXPECT_EQ(h, body.front()) << "the body's height";
                                            for (int h : indices) EXPECT_LT(h, body.front()) << "an index's height";
                                        }},
                                       bt::Size(width, height));
        EXPECT_TRUE(ran) << width << "x" << height;
    }
}

// Step 5 of 15.2 replaces scene 2 left of k's right end and leaves the page
// of step 4 to the right of it whole.
TEST(Illustration15_2, HorizontalLineKeepsThePageBeside) {
    std::vector<COLORREF> page;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 15.2", "press 4"});
                                    },
                                    [&page] {
                                        ASSERT_EQ(StepIndex, 5);
                                        page = Pixels(371, 0, 800, 195);
                                        ASSERT_GT(NonWhite(page), 0);
                                        bt::Key(' ');
                                    },
                                    [&page] {
                                        ASSERT_EQ(StepIndex, 6);
                                        EXPECT_EQ(Pixels(371, 0, 800, 195), page);
                                    }},
                                   bt::Size(1384, 1038));
    EXPECT_TRUE(ran);
}

// 15.2 page 6 opens with its first line whole, as quoted, at every size
// from 640x480 up: the next line starts with the words after it.
TEST(Illustration15_2, SixthPageOpensWithItsWholeFirstLine) {
    for (const auto& [width, height] :
         {std::pair{640, 480}, std::pair{800, 600}, std::pair{1384, 1038}, std::pair{1600, 1200}}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.2", "press 5"});
                                        },
                                        [] {
                                            headless::TakeTexts();
                                            bt::Driver({"press 1"});
                                        },
                                        [] {
                                            const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                                            EXPECT_GE(
                                                bt::FindTexts(texts, {"Если прямая перпендикулярна плоскости картины,",
                                                                      "то она параллельна плоскости П"}),
                                                0)
                                                << "the first line is not printed whole";
                                        }},
                                       bt::Size(width, height));
        EXPECT_TRUE(ran) << width << "x" << height;
    }
}

// Once the last step is drawn, further presses draw nothing.
struct StopCase {
    const char* open;
    int steps;
};
const StopCase StopCases[] = {{"open 15.1", 13}, {"open 15.2", 9},  {"open 15.3", 8},
                              {"open 15.4", 22}, {"open 15.5", 11}, {"open 15.6", 19},
                              {"open 15.7", 17}, {"open 15.8", 16}, {"open 15.9", 25}};

class StopCount15 : public testing::TestWithParam<StopCase> {};

TEST_P(StopCount15, PressesAfterTheLastStepDrawNothing) {
    const StopCase c = GetParam();
    std::string screen;
    const bool ran = bt::RunMorlin({[c] {
                                        bt::Driver({c.open, "press " + std::to_string(c.steps - 1)});
                                    },
                                    [&screen, c] {
                                        ASSERT_EQ(StepIndex, c.steps);
                                        screen = bt::ScreenBytes();
                                        bt::Driver({"press 3"});
                                    },
                                    [&screen, c] {
                                        EXPECT_EQ(StepIndex, c.steps);
                                        EXPECT_TRUE(bt::ScreenBytes() == screen);
                                    }},
                                   bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter15, StopCount15, testing::ValuesIn(StopCases),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             std::string name = info.param.open + 5;
                             if (name.size() > 2) name[2] = '_';
                             return name;
                         });

}  // namespace

namespace {

// 15.9 sets its caption on every call, the calls after its last step
// included.
TEST(Illustration15_9, CaptionIsSetAgainAfterTheLastStep) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 15.9", "press 24"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 25);
                                        SetWindowTextA(MainWindow, "other");
                                        bt::Key(' ');
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 25);
                                        char caption[128] = {};
                                        GetWindowTextA(MainWindow, caption, sizeof caption);
                                        EXPECT_STREQ(caption, "    15.9  Деление  отрезка  в  заданном  отношении");
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

// The non-white pixels of the whole screen.
long ScreenInk() {
    long n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) n += GetPixel(ScreenDC, x, y) != COLORREF(0xFFFFFF);
    return n;
}

// The pages that draw a rule or a separator beside their text draw neither
// while the text is hidden.
struct RuledPage {
    const char* name;
    void (*print)();
};
const RuledPage RuledPages[] = {
    {"15.5 page 2", Text15_5Page2}, {"15.5 page 7", Text15_5Page7}, {"15.6 page 2", Text15_6Page2},
    {"15.6 page 4", Text15_6Page4}, {"15.7 page 2", Text15_7Page2}, {"15.8 page 1", Text15_8Page1},
};

TEST(Chapter15, HiddenPagesDrawNoRules) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.5"}); },
                                    [] {
                                        for (const RuledPage& page : RuledPages) {
                                            TextHidden = 0;
                                            ClearScreen();
                                            page.print();
                                            EXPECT_GT(ScreenInk(), 0) << page.name;
                                            TextHidden = 1;
                                            ClearScreen();
                                            page.print();
                                            EXPECT_EQ(ScreenInk(), 0) << page.name;
                                        }
                                        TextHidden = 0;
                                    }});
    EXPECT_TRUE(ran);
}

// The paragraph of 15.4's seventh page stands at the top; its closing
// remark at the bottom left follows only when it is asked for.
TEST(Illustration15_4, RemarkOnlyWithItsFlag) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.4"}); },
                                    [] {
                                        ClearScreen();
                                        Text15_4Page7(0);
                                        EXPECT_EQ(NonWhite(Pixels(15, 430, 440, 520)), 0);
                                        EXPECT_GT(NonWhite(Pixels(400, 0, 800, 130)), 0);
                                        ClearScreen();
                                        Text15_4Page7(1);
                                        EXPECT_GT(NonWhite(Pixels(15, 430, 440, 520)), 0);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

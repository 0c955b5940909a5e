// Chapter 12, second part: what the steps of the constructions leave on the
// screen and how many presses they take.
#include "chapters/ch12/ch12_part2.h"
#include "tests/browser_harness.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

int CountColour(double x0, double y0, double x1, double y1, COLORREF colour) {
    int n = 0;
    for (int x = Trunc(x0 * ScaleX); x < Trunc(x1 * ScaleX); ++x)
        for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y)
            if (GetPixel(ScreenDC, x, y) == colour) n++;
    return n;
}
int CountAll(COLORREF colour) { return CountColour(0, 0, 800, 600, colour); }
// The height of the tallest upright stroke of the colour between design x0
// and x1: the most rows that have a pixel of it within one band four design
// units wide.
int TallestUpright(double x0, double x1, COLORREF colour) {
    const int band = Trunc(4 * ScaleX);
    int most = 0;
    for (int x = Trunc(x0 * ScaleX); x + band <= Trunc(x1 * ScaleX); ++x) {
        int rows = 0;
        for (int y = 0; y < headless::ClientHeight(); ++y) {
            bool inked = false;
            for (int i = 0; i < band && !inked; ++i) inked = GetPixel(ScreenDC, x + i, y) == colour;
            rows += inked;
        }
        most = std::max(most, rows);
    }
    return most;
}

// How many presses each construction takes (the opening press included),
// where a press after the last draws nothing more.  The repeated steps
// (12.7's ten sections) count once per press.
struct Presses {
    const char* item;
    int width, height;
    int presses, steps;
};
// clang-format off
const Presses Counts[] = {
    {"12.2", 800, 600, 23, 23},  {"12.3", 800, 600, 12, 12}, {"12.3", 1384, 1038, 12, 12},
    {"12.5", 800, 600, 14, 14},  {"12.6", 800, 600, 23, 23}, {"12.7", 800, 600, 13, 13},
    {"12.8", 800, 600, 85, 85},   {"12.11", 800, 600, 18, 18}, {"12.14", 800, 600, 16, 16},
};
// clang-format on

class Presses12c : public testing::TestWithParam<Presses> {};

TEST_P(Presses12c, TheLastPressEndsTheConstruction) {
    const Presses& c = GetParam();
    std::string before;
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses - 2)});
         },
         [&] { EXPECT_LT(StepIndex, c.steps); }, [] { bt::Key(' '); },
         [&] {
             EXPECT_EQ(StepIndex, c.steps);
             before = bt::ScreenBytes();
         },
         [] { bt::Key(' '); },
         [&] {
             EXPECT_EQ(StepIndex, c.steps);
             EXPECT_EQ(bt::ScreenBytes(), before);
         }},
        bt::Size(c.width, c.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Items, Presses12c, testing::ValuesIn(Counts), [](const testing::TestParamInfo<Presses>& info) {
    std::string s = std::string(info.param.item) + "_" + std::to_string(info.param.width);
    for (char& ch : s)
        if (ch == '.') ch = '_';
    return s;
});

// 12.3 at every size shows its three axonometries one after the other: each
// press draws its step (none leaves the picture as it was), the opening of
// each axonometry prints its page, and its last step the ellipses' red axes.
// In isometry the conjugate diameters of the two side faces join the points
// where their ellipses touch the top and bottom edges: upright, as long as
// the vertical edges (the cube's edge less a dot at each end).
struct Axonometry {
    int opening;
    const char* title;
};
const Axonometry Axonometries[] = {{0, "Прямоугольная изометрия"},
                                   {4, "Прямоугольная фронтальная"},
                                   {8, "Косоугольная фронтальная"}};

bool Printed(const std::vector<headless::TextRecord>& texts, const std::string& text) {
    for (const headless::TextRecord& t : texts)
        if (t.text == text) return true;
    return false;
}

struct ScreenSize {
    int width, height;
};
std::ostream& operator<<(std::ostream& out, const ScreenSize& s) { return out << s.width << "x" << s.height; }

class Circles12_3 : public testing::TestWithParam<ScreenSize> {};

TEST_P(Circles12_3, EveryPressDrawsItsStep) {
    std::string before;
    std::vector<bt::Step> steps = {[] { bt::Driver({"open 12.3"}); }};
    for (int step = 0; step < 12; ++step)
        steps.push_back([&before, step] {
            ASSERT_EQ(StepIndex, step + 1);
            const std::string now = bt::ScreenBytes();
            EXPECT_NE(now, before) << "step " << step << " drew nothing";
            before = now;
            const std::vector<headless::TextRecord> texts = headless::TakeTexts();
            for (const Axonometry& a : Axonometries) {
                if (a.opening == step) {
                    EXPECT_TRUE(Printed(texts, a.title)) << a.title << " not at step " << step;
                }
            }
            if (step % 4 == 3) {
                EXPECT_GT(CountAll(255), 0) << "no axes of the ellipses at step " << step;
            }
            if (step == 3) {
                constexpr COLORREF Olive = 0x00B4B4;
                const double edge = 250 * ScaleY;
                EXPECT_GT(TallestUpright(0, 253, Olive), 0.9 * edge) << "left face";
                EXPECT_GT(TallestUpright(253, 500, Olive), 0.9 * edge) << "right face";
            }
            bt::Key(' ');
        });
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(GetParam().width, GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Circles12_3,
                         testing::Values(ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1384, 1038},
                                         ScreenSize{2880, 2160}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// 12.3 stays whole in the picture, on small clients and on large ones: no
// axis or edge of any step runs off the client, so that its outermost rows
// and columns stay white.
int InkOnTheBorder() {
    constexpr COLORREF White = 0xFFFFFF;
    const int w = headless::ClientWidth(), h = headless::ClientHeight();
    int n = 0;
    for (int x = 0; x < w; ++x) n += (GetPixel(ScreenDC, x, 0) != White) + (GetPixel(ScreenDC, x, h - 1) != White);
    for (int y = 1; y + 1 < h; ++y) n += (GetPixel(ScreenDC, 0, y) != White) + (GetPixel(ScreenDC, w - 1, y) != White);
    return n;
}

class Whole12_3 : public testing::TestWithParam<ScreenSize> {};

TEST_P(Whole12_3, NoStepRunsOffThePicture) {
    std::vector<bt::Step> steps = {[] { bt::Driver({"open 12.3"}); }};
    for (int step = 0; step < 12; ++step)
        steps.push_back([step] {
            ASSERT_EQ(StepIndex, step + 1);
            EXPECT_EQ(InkOnTheBorder(), 0) << "step " << step;
            bt::Key(' ');
        });
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(GetParam().width, GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Whole12_3,
                         testing::Values(ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1280, 960},
                                         ScreenSize{1384, 1038}, ScreenSize{1600, 1200}, ScreenSize{2048, 1536},
                                         ScreenSize{2880, 2160}, ScreenSize{4096, 3072}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// 12.6 with the text hidden from the start: the labels of the view's points
// print black, not in the card title's colour, and no page is printed.
TEST(Illustration12_6, LabelsAreBlackWithTheTextHidden) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 12.5"}); },
                                    [] {
                                        bt::Command(40009);
                                        bt::Driver({"esc", "open 12.6", "press 3"});
                                    },
                                    [] {
                                        ASSERT_EQ(TextHidden, 1);
                                        EXPECT_EQ(StepIndex, 4);
                                        EXPECT_EQ(CountAll(16711680), 0);
                                        EXPECT_EQ(CountAll(13107280), 0);
                                        // "1'" at P1 + (5, -19), P1 = (630, 70).
                                        EXPECT_GT(CountColour(635, 51, 647, 68, 0), 0);
                                        // "4'" at 4' + (5, 3), 4' = (630, 250).
                                        EXPECT_GT(CountColour(635, 253, 647, 270, 0), 0);
                                    }});
    EXPECT_TRUE(ran);
}

// 12.6's clean drawing keeps the view and the page: every letter of the
// page's lines at x 443 and 445 stays whole.
TEST(Illustration12_6, TheCleanDrawingKeepsThePage) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        int before = 0;
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 12.6", "press 21"});
                                        },
                                        [&] { before = CountColour(440, 330, 800, 560, 0); }, [] { bt::Key(' '); },
                                        [&] {
                                            EXPECT_EQ(StepIndex, 23);
                                            EXPECT_EQ(CountColour(440, 330, 800, 560, 0), before);
                                            EXPECT_GT(before, 500);
                                            // No axes, no construction lines left at the left.
                                            EXPECT_EQ(CountColour(0, 0, 440, 600, 0), 0);
                                            EXPECT_EQ(CountColour(0, 0, 440, 600, 140u << 8), 0);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The steps that wipe part of the screen keep what lies outside it: the
// pixels of a design rectangle are the same before and after the step.
// 12.5's clean and shaded plates keep the text column (x >= 400); 12.14's
// wipes of the isometric half keep the drawing and the page at the left;
// 12.2's clean pictures keep the page at the upper right.
struct Kept {
    const char* item;
    int before;   // presses after the opening one, before the wiping step
    int presses;  // the wiping steps
    int after;    // the step index they leave
    double x0, y0, x1, y1;
};
// clang-format off
const Kept Keeps[] = {
    {"12.5", 11, 2, 14, 400, 0, 800, 600},
    {"12.14", 3, 1, 5, 0, 0, 396, 600},
    {"12.14", 6, 1, 8, 0, 0, 396, 600},
    {"12.2", 13, 1, 15, 402, 0, 800, 298},
    {"12.2", 21, 1, 23, 402, 0, 800, 298},
};
// clang-format on

std::string Pixels(const Kept& k) {
    std::string s;
    for (int x = Trunc(k.x0 * ScaleX); x < Trunc(k.x1 * ScaleX); ++x)
        for (int y = Trunc(k.y0 * ScaleY); y < Trunc(k.y1 * ScaleY); ++y) {
            const COLORREF c = GetPixel(ScreenDC, x, y);
            s.append(reinterpret_cast<const char*>(&c), sizeof c);
        }
    return s;
}

class Kept12c : public testing::TestWithParam<Kept> {};

TEST_P(Kept12c, TheWipeKeepsTheRest) {
    const Kept& k = GetParam();
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        const bool ran = bt::RunMorlin(
            {[&] {
                 bt::Driver({std::string("open ") + k.item, "press " + std::to_string(k.before)});
             },
             [&] { before = Pixels(k); }, [&] { bt::Driver({"press " + std::to_string(k.presses)}); },
             [&] {
                 EXPECT_EQ(StepIndex, k.after);
                 EXPECT_TRUE(Pixels(k) == before) << k.item << " after " << k.before;
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

INSTANTIATE_TEST_SUITE_P(Wipes, Kept12c, testing::ValuesIn(Keeps), [](const testing::TestParamInfo<Kept>& info) {
    std::string s = std::string(info.param.item) + "_" + std::to_string(info.param.before);
    for (char& ch : s)
        if (ch == '.') ch = '_';
    return s;
});

}  // namespace

// 12.3's isometry: the five dots set a design unit or two off their point,
// clear of the lines through it, stand on the side their offset gives: the
// way from the point's whole pixel to the dot's centre, measured along the
// offset, is at least half the offset (a dot set the other way gives minus
// the offset).  The dot's centre is the mean of the dark blue pixels its
// step adds round the point: its ring, less where it runs over the face's
// thick edge, which is why the sizes are large ones.
struct OffsetDot {
    const char* name;
    int point;
    double dx, dy;  // the dot's offset, design units
};
const OffsetDot OffsetDots[] = {
    {"YContact1", axonometric_circle::YContact1, 1, 0},  {"YMinor1", axonometric_circle::YMinor1, 1, 1},
    {"YContact2", axonometric_circle::YContact2, 0, 2},  {"YContact3", axonometric_circle::YContact3, -1, 1},
    {"XContact2", axonometric_circle::XContact2, -1, 0},
};

TEST(Dots12_3, OffsetDotsStandOnTheSideTheirOffsetGives) {
    constexpr COLORREF DarkBlue = 0xbe0000;
    for (const auto& size : {bt::Size(2400, 1800), bt::Size(2880, 2160)}) {
        std::vector<bool> blueBefore;
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 12.3", "press 2"});
             },
             [&] {
                 ASSERT_EQ(StepIndex, 3);
                 const int w = headless::ClientWidth(), h = headless::ClientHeight();
                 blueBefore.assign(size_t(w) * h, false);
                 for (int y = 0; y < h; ++y)
                     for (int x = 0; x < w; ++x) blueBefore[size_t(y) * w + x] = GetPixel(ScreenDC, x, y) == DarkBlue;
                 bt::Key(' ');
             },
             [&] {
                 ASSERT_EQ(StepIndex, 4);
                 const int w = headless::ClientWidth();
                 const double scale = ScaleX;
                 for (const OffsetDot& dot : OffsetDots) {
                     const int px = DevX(axonometric_circle::P[dot.point].x),
                               py = DevY(axonometric_circle::P[dot.point].y);
                     const int reach = Trunc(7 * scale);
                     double sx = 0, sy = 0;
                     int n = 0;
                     for (int y = py - reach; y <= py + reach; ++y)
                         for (int x = px - reach; x <= px + reach; ++x)
                             if (GetPixel(ScreenDC, x, y) == DarkBlue && !blueBefore[size_t(y) * w + x]) {
                                 sx += x, sy += y, ++n;
                             }
                     ASSERT_GT(n, 0) << dot.name << " has no dot";
                     const double offset = std::hypot(dot.dx, dot.dy) * scale;
                     const double along = ((sx / n - px) * dot.dx + (sy / n - py) * dot.dy) * scale / offset;
                     EXPECT_GT(along, 0.5 * offset)
                         << dot.name << ": the dot's centre is " << along << " px along its offset of " << offset;
                 }
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

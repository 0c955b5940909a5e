// Chapter 7, items 1-10: how many presses each illustration takes (the key
// frames set the step back), the circle of connection of the astroid where
// its point stands straight above or below the centre, the meeting of the
// torus curve's pieces at 2' on clients of every shape, and the base line of
// the cycloid after each rolling position is erased, and the helix's axis
// after the link lines on it are erased.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "tests/browser_harness.h"

namespace {

struct WholeRun {
    const char* item;
    int calls;      // calls of the step function (the opening one included) to the end
    int stepCount;  // StepIndex at the end
};

void PrintTo(const WholeRun& r, std::ostream* os) { *os << r.item; }

const WholeRun Runs[] = {
    {"7.1", 14, 14}, {"7.2", 34, 34}, {"7.3", 98, 22}, {"7.4", 71, 33}, {"7.5", 101, 34},
    {"7.6", 18, 18}, {"7.7", 38, 38}, {"7.8", 7, 7},   {"7.9", 30, 30}, {"7.10", 39, 18},
};

class Presses7 : public testing::TestWithParam<WholeRun> {};

// One press short of the end the illustration is not finished; at the end
// StepIndex is the step count, and a further press changes nothing.
TEST_P(Presses7, EndsAfterItsPresses) {
    const WholeRun& r = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + r.item, "press " + std::to_string(r.calls - 2)});
         },
         [&] {
             EXPECT_NE(StepIndex, r.stepCount) << r.item << " ended early";
             bt::Driver({"press 1"});
         },
         [&] {
             EXPECT_EQ(StepIndex, r.stepCount) << r.item;
             bt::Driver({"press 3"});
         },
         [&] { EXPECT_EQ(StepIndex, r.stepCount) << r.item; }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter7, Presses7, testing::ValuesIn(Runs), [](const testing::TestParamInfo<WholeRun>& info) {
    std::string name = info.param.item;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

// Whether a pixel of the colour lies within two pixels of (x, y).
bool ColourNear(double x, double y, COLORREF colour) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if ((GetPixel(ScreenDC, Trunc(x) + dx, Trunc(y) + dy) & 0xFFFFFF) == colour) return true;
    return false;
}

// The colour near the guiding circle of the astroid at an angle (degrees,
// counterclockwise from the right), away from its division points.
bool OnGuide(double degrees, COLORREF colour) {
    const double ox = 240 * ScaleX, oy = 270 * ScaleY, r = 220 * ScaleY, a = degrees * Pi / 180;
    return ColourNear(ox + r * std::cos(a), oy - r * std::sin(a), colour);
}

struct ClientSize {
    int width, height;
};
void PrintTo(const ClientSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }
std::string SizeName(const testing::TestParamInfo<ClientSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class Astroid7_5 : public testing::TestWithParam<ClientSize> {};

// At positions 10 and 30 the point of the astroid stands straight above and
// below O' and the circle of connection is the guiding circle itself: its
// arc from S runs a quarter turn to the top, or three quarters to the
// bottom, in the dark green of the circles of connection.
TEST_P(Astroid7_5, ArcsOfConnectionAboveAndBelowTheCentre) {
    const ClientSize s = GetParam();
    // 60 calls draw steps 0-30; call 60 + i - 1 draws position i from 2 on.
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 7.5", "press 68"});
                                    },
                                    [] {
                                        ASSERT_EQ(RollingFrame, 10);
                                        EXPECT_TRUE(OnGuide(30, 35840)) << "the quarter arc to the top";
                                        EXPECT_FALSE(OnGuide(150, 35840)) << "no arc beyond the top";
                                        bt::Driver({"press 20"});
                                    },
                                    [] {
                                        ASSERT_EQ(RollingFrame, 30);
                                        EXPECT_TRUE(OnGuide(150, 35840)) << "over the top";
                                        EXPECT_TRUE(OnGuide(210, 35840)) << "down the left to the bottom";
                                        EXPECT_FALSE(OnGuide(330, 35840)) << "no arc beyond the bottom";
                                    }},
                                   bt::Size(s.width, s.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter7, Astroid7_5,
                         testing::Values(ClientSize{800, 600}, ClientSize{1024, 768}, ClientSize{1280, 960},
                                         ClientSize{1440, 1080}, ClientSize{1384, 1038}),
                         SizeName);

class Torus7_8 : public testing::TestWithParam<ClientSize> {};

// The sampled pieces 4'-2' and 3'-2' of the horizontal projection end on
// the top line, both at 2', and no point of the three pieces is without a
// value, on 4:3 clients and on clients of other shapes.
TEST_P(Torus7_8, PiecesMeetAtTwoPrime) {
    const ClientSize s = GetParam();
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 7.8", "press 5"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 6);
                                        const POINT end42 = TorusCurvePieces[1][80];
                                        const POINT end32 = TorusCurvePieces[2][80];
                                        EXPECT_LE(std::abs(end42.x - end32.x), 1);
                                        EXPECT_LE(std::abs(end42.y - end32.y), 1);
                                        for (int piece = 0; piece < 3; ++piece)
                                            for (int i = 0; i <= 80; ++i) {
                                                const POINT p = TorusCurvePieces[piece][i];
                                                for (const auto c : {p.x, p.y}) {
                                                    EXPECT_GT(c, -10000) << piece << " " << i;
                                                    EXPECT_LT(c, 100000) << piece << " " << i;
                                                }
                                            }
                                    }},
                                   bt::Size(s.width, s.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter7, Torus7_8,
                         testing::Values(ClientSize{800, 600}, ClientSize{1384, 1038}, ClientSize{1600, 1200},
                                         ClientSize{1000, 600}, ClientSize{800, 900}, ClientSize{1280, 1024}),
                         SizeName);

// The white pen that erases a rolling position crosses the base line where
// the circle touched it; the line is drawn again, so that no notch is left
// beside the division points.
TEST(Cycloid7_4, BaseLineWholeAfterEachRollingPosition) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 7.4", "press 8"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 9);  // position 6 drawn
                                        for (int k = 1; k <= 5; ++k) {
                                            const Pt b = DivisionOnLine7_4(k);
                                            for (int dx : {-11, -9, 9, 11})
                                                EXPECT_EQ(GetPixel(ScreenDC, DevX(b.x) + dx, DevY(b.y)) & 0xFFFFFF, 0u)
                                                    << "beside B" << k;
                                        }
                                    }},
                                   bt::Size(1384, 1038));
    EXPECT_TRUE(ran);
}

class Helix7_7 : public testing::TestWithParam<ClientSize> {};

// Each press whitens the link line of the division before, from its dot up
// to the frontal view's foot (design y 280).  The links of divisions 5 and
// 15 lie on the axis (design x 180), on its pixel column at some sizes:
// once division 15's link is erased (press 18), the plan's part of the axis
// column, down to the axis's end (design y 555), is again what it was after
// the divisions were drawn (press 1), its dashes and the dots on it whole.
TEST_P(Helix7_7, ErasedLinksLeaveTheAxisWhole) {
    const ClientSize s = GetParam();
    std::vector<COLORREF> before;
    const auto column = [] {
        std::vector<COLORREF> pixels;
        for (int y = DevY(280) + 1; y < DevY(555); ++y) pixels.push_back(GetPixel(ScreenDC, DevX(180), y) & 0xFFFFFF);
        return pixels;
    };
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 7.7", "press 1"});
                                    },
                                    [&] {
                                        ASSERT_EQ(StepIndex, 2);
                                        before = column();
                                        bt::Driver({"press 17"});
                                    },
                                    [&] {
                                        ASSERT_EQ(StepIndex, 19);
                                        const std::vector<COLORREF> after = column();
                                        ASSERT_EQ(after.size(), before.size());
                                        for (size_t i = 0; i < after.size(); ++i)
                                            EXPECT_EQ(after[i], before[i]) << "row " << DevY(280) + 1 + int(i);
                                    }},
                                   bt::Size(s.width, s.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter7, Helix7_7,
                         testing::Values(ClientSize{800, 600}, ClientSize{1024, 768}, ClientSize{1280, 960},
                                         ClientSize{1384, 1038}),
                         SizeName);

// The smallest client (4x3, what a screen one pixel wide gives) draws 7.1
// a few pixels across: the ellipse is all but a point and so is its circle
// of curvature.  No click reaches the card there, so the step function is
// called directly on a cleared screen, through step 13; the label O of the
// centre of curvature stands inside the client, where the construction's
// own units put it, not at a position a division by a pixel size made
// (the sanitizer build traps a division by zero itself).
TEST(Curves7_1, CurvatureCentreOnTheSmallestClient) {
    const bool ran = bt::RunMorlin({[] {
                                       ClearScreen();
                                       StepIndex = 0;
                                       headless::TakeTexts();
                                       for (int k = 0; k < 14; ++k) Illustration7_1();
                                       ASSERT_EQ(StepIndex, 14);
                                       const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                                       const headless::TextRecord* o = nullptr;
                                       for (const headless::TextRecord& t : texts)
                                           if (t.text == "O") o = &t;
                                       ASSERT_TRUE(o) << "step 13 labels O";
                                       EXPECT_GE(o->y, -3);
                                       EXPECT_LE(o->y, headless::ClientHeight() + 3);
                                       EXPECT_GE(o->x, -3);
                                       EXPECT_LE(o->x, headless::ClientWidth() + 3);
                                   }},
                                   bt::Size(1, 600));
    EXPECT_TRUE(ran);
}

}  // namespace

// Chapter 7, items 1-10: how many presses each illustration takes (the key
// frames set the step back), the circle of connection of the astroid where
// its point stands straight above or below the centre, the meeting of the
// torus curve's pieces at 2' on clients of every shape, and the base line of
// the cycloid after each rolling position is erased, and the helix's axis,
// plan and bottom edge after its link lines are erased.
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
    {"7.1", 14, 14}, {"7.2", 34, 34}, {"7.3", 98, 98}, {"7.4", 71, 71}, {"7.5", 101, 34},
    {"7.6", 18, 18}, {"7.7", 38, 38}, {"7.8", 7, 7},   {"7.9", 30, 30}, {"7.10", 39, 39},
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
                                        // Each point at its whole device pixel, as the pieces are drawn.
                                        auto pixel = [](Pt q) { return POINT{DevX(q.x), DevY(q.y)}; };
                                        const POINT end42 = pixel(TorusCurvePoint(1, 80));
                                        const POINT end32 = pixel(TorusCurvePoint(2, 80));
                                        EXPECT_LE(std::abs(end42.x - end32.x), 1);
                                        EXPECT_LE(std::abs(end42.y - end32.y), 1);
                                        for (int piece = 0; piece < 3; ++piece)
                                            for (int i = 0; i <= 80; ++i) {
                                                const POINT p = pixel(TorusCurvePoint(piece, i));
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
                                            const Pt b = cycloid_by_divisions::DivisionOnLine(k);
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

// Every erase gives back all that its white pen wiped of what stays: the
// links cross the frontal view's two-pixel bottom edge and the generators'
// feet, the plan's centre line and the far side's marks, and at divisions
// 0 and 10 run along the circle's own column.  So after each press that
// settles a point (presses 3 to 27), the plan and the bottom edge, from a
// row above the edge down to the axis's end, are again what they were when
// the divisions were drawn (press 1), but where the newest point's red mark
// and green link lie and where the first point's mark sits at the foot.
TEST_P(Helix7_7, ErasesGiveBackThePlanAndTheBottomEdge) {
    const ClientSize s = GetParam();
    struct Area {
        int left, top, right, bottom;  // inclusive
    };
    const auto area = [] { return Area{DevX(45), DevY(280) - 1, DevX(315), DevY(556)}; };
    const auto pixels = [&] {
        const Area a = area();
        std::vector<COLORREF> p;
        for (int y = a.top; y <= a.bottom; ++y)
            for (int x = a.left; x <= a.right; ++x) p.push_back(GetPixel(ScreenDC, x, y) & 0xFFFFFF);
        return p;
    };
    // Whether the device pixel (x, y) lies in the box of a mark about the
    // design point (mx, my), or, with its link, on the link's column from the
    // mark up to the foot.
    const auto nearMark = [](int x, int y, double mx, double my, bool withLink) {
        const int r = static_cast<int>(3 * ScaleY) + 2, cx = DevX(mx), cy = DevY(my);
        if (std::abs(x - cx) <= r && std::abs(y - cy) <= r) return true;
        return withLink && std::abs(x - cx) <= 1 && y <= cy;
    };
    std::vector<COLORREF> divisionsDrawn;
    // The picture after `press` presses, point n = press - 2 the newest.
    const auto check = [&](int press) {
        const int n = press - 2;
        const double a = (n % 20) * 3.14159265358979323846 / 10, mx = 180 + 125 * std::cos(a),
                     my = 420 - 125 * std::sin(a);
        const std::vector<COLORREF> now = pixels();
        ASSERT_EQ(now.size(), divisionsDrawn.size());
        const Area ar = area();
        const int width = ar.right - ar.left + 1;
        int wrong = 0, firstX = 0, firstY = 0;
        for (size_t j = 0; j < now.size(); ++j) {
            const int x = ar.left + static_cast<int>(j) % width, y = ar.top + static_cast<int>(j) / width;
            if (now[j] == divisionsDrawn[j] || nearMark(x, y, mx, my, true) || nearMark(x, y, 305, 280, false))
                continue;
            if (wrong++ == 0) firstX = x, firstY = y;
        }
        EXPECT_EQ(wrong, 0) << "after press " << press << ", the first at (" << firstX << ", " << firstY << ")";
    };
    std::vector<bt::Step> steps = {[] {
                                       bt::Driver({"open 7.7", "press 1"});
                                   },
                                   [&] {
                                       ASSERT_EQ(StepIndex, 2);
                                       divisionsDrawn = pixels();
                                       bt::Driver({"press 2"});
                                   }};
    for (int press = 3; press <= 27; ++press)
        steps.push_back([&, press] {
            ASSERT_EQ(StepIndex, press + 1);
            check(press);
            if (press < 27) bt::Driver({"press 1"});
        });
    const bool ran = bt::RunMorlin(steps, bt::Size(s.width, s.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter7, Helix7_7,
                         testing::Values(ClientSize{800, 600}, ClientSize{1024, 768}, ClientSize{1200, 900},
                                         ClientSize{1280, 960}, ClientSize{1384, 1038}, ClientSize{2880, 2160}),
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

// Chapter 14, problems 14.18-14.26: the figures the constructions end with,
// read back from the point table after the last step, are what the
// statements ask for (equal sides, a right angle), and the fixed data give
// the points the drawings are laid out by.
#include <cmath>
#include <functional>
#include <string>

#include "chapters/ch14/ch14_18.h"
#include "tests/browser_harness.h"

namespace {

// A point in space from the table: x, depth (the horizontal view's y) and
// height (minus the frontal view's y), each from its own entry.
struct P3 {
    double x, y, z;
};
P3 Space(int ix, int iy, int iz) { return {tx[ix], ty[iy], -tz[iz]}; }
double Dist(P3 a, P3 b) { return std::sqrt(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) + std::pow(a.z - b.z, 2)); }
double Dot(P3 a, P3 b, P3 c) {   // (a - b) . (c - b)
    return (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) + (a.z - b.z) * (c.z - b.z);
}

struct Case {
    const char* open;
    int presses;
    std::function<void()> check;
};

const Case Cases[] = {
    {"14.18", 12,
     [] {
         EXPECT_NEAR(Length1, 52.13, 0.01);   // R
         EXPECT_NEAR(tx[10], 243.90, 0.01);
         EXPECT_NEAR(ty[10], 432.32, 0.01);
         EXPECT_NEAR(tz[10], 177.87, 0.01);
         EXPECT_NEAR(tx[12], 218.88, 0.01);   // 4''
         EXPECT_NEAR(tz[12], 132.13, 0.01);
         EXPECT_NEAR(ty[13], 334.64, 0.01);
         EXPECT_NEAR(tz[2], 160.28, 0.01);
         EXPECT_NEAR(tz[3], 131.00, 0.01);
     }},
    // B, the apex, is as far from A as from C.
    {"14.19", 15,
     [] {
         EXPECT_NEAR(ty[2], 314.27, 0.01);
         EXPECT_NEAR(Dist(Space(2, 2, 2), Space(0, 0, 0)), Dist(Space(2, 2, 2), Space(1, 1, 1)), 1e-6);
     }},
    // |AB| = |BC|, a right angle at B.
    {"14.20", 14,
     [] {
         const P3 a = Space(2, 2, 2), b = Space(3, 3, 3), c = Space(22, 22, 4);
         EXPECT_NEAR(Dist(a, b), 152.18, 0.01);
         EXPECT_NEAR(Dist(b, c), Dist(a, b), 1e-6);
         EXPECT_NEAR(Dot(a, b, c), 0, 1e-6);
     }},
    // The meeting point is as far from A as from B.
    {"14.21", 13,
     [] {
         EXPECT_NEAR(tx[12], 202.62, 0.01);
         EXPECT_NEAR(Dist(Space(12, 12, 12), Space(0, 0, 0)), Dist(Space(12, 12, 12), Space(1, 1, 1)), 1e-6);
     }},
    {"14.22", 11,
     [] {
         const P3 a = Space(0, 0, 0), b = Space(1, 3, 1), c = Space(4, 3, 4);
         EXPECT_NEAR(Dist(a, b), Length1, 1e-6);
         EXPECT_NEAR(Dist(a, c), Length1, 1e-6);
         EXPECT_NEAR(Dist(b, c), Length1, 1e-6);
     }},
    {"14.23", 6,
     [] {
         const P3 a = Space(0, 0, 0), b = Space(1, 1, 1), c = Space(1, 1, 2);
         EXPECT_NEAR(Dist(a, b), 245, 1e-6);
         EXPECT_NEAR(Dist(a, c), 245, 1e-6);
         EXPECT_NEAR(Dist(b, c), 245, 1e-6);
     }},
    {"14.24", 11,
     [] {
         const P3 a = Space(3, 3, 3), b = Space(4, 4, 4), c = Space(9, 9, 2);
         EXPECT_NEAR(Dist(a, b), 281.17, 0.01);
         EXPECT_NEAR(Dist(a, c), Dist(a, b), 1e-6);
         EXPECT_NEAR(Dist(b, c), Dist(a, b), 1e-6);
     }},
    // ABCD is a square on the diagonal AC, B below A.
    {"14.26", 23,
     [] {
         const P3 a = Space(0, 0, 0), b = Space(33, 33, 33), c = Space(1, 1, 1), d = Space(34, 34, 34);
         EXPECT_NEAR(tx[33], 198.1, 0.05);
         EXPECT_LT(b.z, a.z);
         EXPECT_NEAR(Dist(a, b), Dist(b, c), 1e-6);
         EXPECT_NEAR(Dist(c, d), Dist(a, b), 1e-6);
         EXPECT_NEAR(Dot(a, b, c), 0, 1e-6);
     }},
};

TEST(Constructions14_18, EndWithTheFiguresTheStatementsAskFor) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.open);
        const bool ran = bt::RunMorlin(
            {[&] { bt::Driver({std::string("open ") + c.open, "press " + std::to_string(c.presses)}); },
             [&] {
                 ASSERT_EQ(StepIndex, c.presses);
                 c.check();
             }});
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The final fill of 14.24 covers the place of the label A'', inside the
// frontal triangle: the label is written again over the fill.
TEST(Illustration14_24, FinalFillKeepsTheLabelOfA) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 14.24", "press 11"}); },
                                    [] {
                                        int black = 0;
                                        for (int x = Trunc(122 * ScaleX); x < Trunc(142 * ScaleX); ++x)
                                            for (int y = Trunc(120 * ScaleY); y < Trunc(140 * ScaleY); ++y)
                                                if (GetPixel(ScreenDC, x, y) == 0) ++black;
                                        EXPECT_GT(black, 10);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

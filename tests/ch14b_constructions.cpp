// Chapter 14, problems 14.18-14.37: the figures the constructions end with,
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
double Dot(P3 a, P3 b, P3 c) {  // (a - b) . (c - b)
    return (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) + (a.z - b.z) * (c.z - b.z);
}
P3 Minus(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 Cross(P3 u, P3 v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }
double Norm(P3 u) { return std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z); }
double Inner(P3 u, P3 v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
// The distance of the point p from the line through q along d.
double PointLine(P3 p, P3 q, P3 d) { return Norm(Cross(Minus(p, q), d)) / Norm(d); }
// The distance between the line through p along d and the line through q
// along e (not parallel).
double LineLine(P3 p, P3 d, P3 q, P3 e) {
    const P3 n = Cross(d, e);
    return std::fabs(Inner(Minus(q, p), n)) / Norm(n);
}
// The angle at b between the rays to a and to c.
double Angle(P3 a, P3 b, P3 c) { return std::acos(Dot(a, b, c) / (Dist(a, b) * Dist(c, b))); }
// A square or rhombus ABCD: four equal sides; with a right angle at B for
// a square.
void ExpectRhombus(P3 a, P3 b, P3 c, P3 d, bool square) {
    EXPECT_NEAR(Dist(b, c), Dist(a, b), 1e-6);
    EXPECT_NEAR(Dist(c, d), Dist(a, b), 1e-6);
    EXPECT_NEAR(Dist(d, a), Dist(a, b), 1e-6);
    if (square) {
        EXPECT_NEAR(Dot(a, b, c), 0, 1e-6);
    }
}

struct Case {
    const char* open;
    int presses;
    std::function<void()> check;
};

// clang-format off
const Case Cases[] = {
    {"14.18", 12,
     [] {
         EXPECT_NEAR(SphereRadius14_18, 52.13, 0.01);   // R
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
         EXPECT_NEAR(Dist(a, b), Side14_22, 1e-6);
         EXPECT_NEAR(Dist(a, c), Side14_22, 1e-6);
         EXPECT_NEAR(Dist(b, c), Side14_22, 1e-6);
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
    {"14.27", 11, [] { ExpectRhombus(Space(10, 10, 10), Space(13, 13, 13), Space(15, 15, 15), Space(14, 14, 14), true); }},
    {"14.28", 10,
     [] {
         ExpectRhombus(Space(0, 0, 0), Space(7, 7, 7), Space(1, 1, 1), Space(8, 8, 8), true);
         EXPECT_NEAR(Dist(Space(0, 0, 0), Space(7, 7, 7)), 168, 1e-6);
         EXPECT_NEAR(tz[7], tz[8], 1e-9);   // BD parallel to the horizontal plane
         EXPECT_LT(tz[1], tz[0]);           // C higher than A
     }},
    // A rhombus with B in the horizontal plane (on the axis X).
    {"14.29", 12,
     [] {
         ExpectRhombus(Space(0, 0, 0), Space(14, 14, 14), Space(1, 1, 1), Space(15, 15, 15), false);
         EXPECT_NEAR(tz[14], OriginY, 1e-9);
     }},
    {"14.30", 13,
     [] {
         ExpectRhombus(Space(0, 0, 0), Space(1, 1, 1), Space(2, 2, 2), Space(18, 18, 18), false);
         EXPECT_NEAR(ty[1], 402.75, 0.01);
     }},
    // The frontal through K with the direction of f'' is as far from A as
    // from B.
    {"14.31", 6,
     [] {
         const P3 d = {1, 0, -FrontF14_31};
         EXPECT_NEAR(PointLine(Space(0, 0, 0), Space(6, 6, 6), d), PointLine(Space(1, 1, 1), Space(6, 6, 6), d), 1e-6);
         EXPECT_NEAR(ty[6], 492.54, 0.01);
     }},
    // The frontal through 1₁ is as far from a as from b.
    {"14.32", 10,
     [] {
         const P3 p = {tx[0], ty[5], -tz[0]}, d = {1, 0, -FrontF14_32};
         const double toA = LineLine(p, d, Space(0, 0, 0), Minus(Space(1, 1, 1), Space(0, 0, 0)));
         const double toB = LineLine(p, d, Space(2, 2, 2), Minus(Space(3, 3, 3), Space(2, 2, 2)));
         EXPECT_NEAR(toA, toB, 1e-6);
     }},
    // b through N, parallel to a, crosses m; N lies on n.
    {"14.33", 10,
     [] {
         const P3 n = Space(15, 15, 15), a = Minus(Space(1, 1, 1), Space(0, 0, 0));
         EXPECT_NEAR(LineLine(n, a, Space(2, 2, 2), Minus(Space(3, 3, 3), Space(2, 2, 2))), 0, 1e-6);
         EXPECT_NEAR(PointLine(n, Space(4, 4, 4), Minus(Space(5, 5, 5), Space(4, 4, 4))), 0, 1e-6);
     }},
    // B, A, C on one line with |BC| = 3|AB|, B on h.
    {"14.34", 16,
     [] {
         const P3 a = Space(41, 41, 41), b = Space(42, 42, 42), c = Space(40, 40, 40);
         EXPECT_NEAR(tx[43], tx[42], 1e-6);
         EXPECT_NEAR(Norm(Cross(Minus(a, b), Minus(c, b))), 0, 1e-6 * Dist(a, b) * Dist(c, b));
         EXPECT_NEAR(Dist(b, c), 3 * Dist(a, b), 1e-6);
         EXPECT_NEAR(PointLine(b, Space(2, 2, 2), Minus(Space(3, 3, 3), Space(2, 2, 2))), 0, 1e-6);
     }},
    // BD halves the angle ABC in space.
    {"14.35", 7,
     [] {
         const P3 a = Space(1, 1, 1), b = Space(0, 0, 0), c = Space(2, 2, 2), d = Space(3, 3, 3);
         EXPECT_NEAR(Angle(a, b, d), Angle(d, b, c), 1e-9);
     }},
    {"14.36", 15,
     [] {
         const P3 a = Space(2, 2, 2), b = Space(0, 0, 0), c = Space(3, 3, 3), d = Space(1, 1, 1);
         EXPECT_NEAR(Angle(a, b, d), Angle(d, b, c), 1e-9);
     }},
    // b = AB is equally inclined to both planes and crosses a in B.
    {"14.37", 10,
     [] {
         const P3 ab = Minus(Space(8, 8, 8), Space(3, 3, 3));
         EXPECT_NEAR(std::fabs(ab.y), std::fabs(ab.z), 1e-6);
         P3 a0 = {tx[0], ty[0], -tz[0]};
         P3 a1 = {tx[1], ty[0] + PlanA14_37 * (tx[1] - tx[0]), -tz[1]};
         EXPECT_NEAR(PointLine(Space(8, 8, 8), a0, Minus(a1, a0)), 0, 1e-6);
     }},
};
// clang-format on

TEST(Constructions14_18, EndWithTheFiguresTheStatementsAskFor) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.open);
        const bool ran = bt::RunMorlin(
            {[&] {
                 bt::Driver({std::string("open ") + c.open, "press " + std::to_string(c.presses)});
             },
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
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 14.24", "press 11"});
                                    },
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

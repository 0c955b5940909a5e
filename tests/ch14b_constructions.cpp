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
template <std::size_t N>
P3 Space(const PointTable<N>& t, int ix, int iy, int iz) {
    return {t[ix].x, t[iy].y, -t[iz].z};
}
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
         using namespace cone_from_outline;
         EXPECT_NEAR(cone_from_outline::Found().sphereRadius, 52.13, 0.01);   // R
         EXPECT_NEAR(P[O].x, 243.90, 0.01);
         EXPECT_NEAR(P[O].y, 432.32, 0.01);
         EXPECT_NEAR(P[O].z, 177.87, 0.01);
         EXPECT_NEAR(P[Four].x, 218.88, 0.01);   // 4''
         EXPECT_NEAR(P[Four].z, 132.13, 0.01);
         EXPECT_NEAR(P[DEnd].y, 334.64, 0.01);
         EXPECT_NEAR(P[CEnd].z, 160.28, 0.01);
         EXPECT_NEAR(P[AEnd].z, 131.00, 0.01);
     }},
    // B, the apex, is as far from A as from C.
    {"14.19", 15,
     [] {
         using namespace isosceles_on_base;
         const auto& t = P;
         EXPECT_NEAR(P[B].y, 314.27, 0.01);
         EXPECT_NEAR(Dist(Space(t, B, B, B), Space(t, A, A, A)), Dist(Space(t, B, B, B), Space(t, C, C, C)), 1e-6);
     }},
    // |AB| = |BC|, a right angle at B.
    {"14.20", 14,
     [] {
         using namespace cone_lay_off;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, C, C, C);
         EXPECT_NEAR(Dist(a, b), 152.18, 0.01);
         EXPECT_NEAR(Dist(b, c), Dist(a, b), 1e-6);
         EXPECT_NEAR(Dot(a, b, c), 0, 1e-6);
     }},
    // The meeting point is as far from A as from B.
    {"14.21", 13,
     [] {
         using namespace meeting_point;
         const auto& t = P;
         EXPECT_NEAR(P[C].x, 202.62, 0.01);
         EXPECT_NEAR(Dist(Space(t, C, C, C), Space(t, A, A, A)), Dist(Space(t, C, C, C), Space(t, B, B, B)), 1e-6);
     }},
    {"14.22", 11,
     [] {
         using namespace equilateral_triangle_on_bisector;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, C, C, C);
         EXPECT_NEAR(Dist(a, b), equilateral_triangle_on_bisector::Found().side, 1e-6);
         EXPECT_NEAR(Dist(a, c), equilateral_triangle_on_bisector::Found().side, 1e-6);
         EXPECT_NEAR(Dist(b, c), equilateral_triangle_on_bisector::Found().side, 1e-6);
     }},
    {"14.23", 6,
     [] {
         using namespace equilateral_plan_by_turning;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, B, B, C);
         EXPECT_NEAR(Dist(a, b), 245, 1e-6);
         EXPECT_NEAR(Dist(a, c), 245, 1e-6);
         EXPECT_NEAR(Dist(b, c), 245, 1e-6);
     }},
    {"14.24", 11,
     [] {
         using namespace equilateral_altitude;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, C, C, C);
         EXPECT_NEAR(Dist(a, b), 281.17, 0.01);
         EXPECT_NEAR(Dist(a, c), Dist(a, b), 1e-6);
         EXPECT_NEAR(Dist(b, c), Dist(a, b), 1e-6);
     }},
    // ABCD is a square on the diagonal AC, B below A.
    {"14.26", 23,
     [] {
         using namespace square_by_changes;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, C, C, C), d = Space(t, D, D, D);
         EXPECT_NEAR(P[B].x, 198.1, 0.05);
         EXPECT_LT(b.z, a.z);
         EXPECT_NEAR(Dist(a, b), Dist(b, c), 1e-6);
         EXPECT_NEAR(Dist(c, d), Dist(a, b), 1e-6);
         EXPECT_NEAR(Dot(a, b, c), 0, 1e-6);
     }},
    {"14.27", 11, [] {
         using namespace square_on_diagonal;
         const auto& t = P;
         ExpectRhombus(Space(t, A, A, A), Space(t, B, B, B), Space(t, C, C, C), Space(t, D, D, D), true); }},
    {"14.28", 10,
     [] {
         using namespace square_level_diagonal;
         const auto& t = P;
         ExpectRhombus(Space(t, A, A, A), Space(t, B, B, B), Space(t, C, C, C), Space(t, D, D, D), true);
         EXPECT_NEAR(Dist(Space(t, A, A, A), Space(t, B, B, B)), 168, 1e-6);
         EXPECT_NEAR(P[B].z, P[D].z, 1e-9);   // BD parallel to the horizontal plane
         EXPECT_LT(P[C].z, P[A].z);           // C higher than A
     }},
    // A rhombus with B in the horizontal plane (on the axis X).
    {"14.29", 12,
     [] {
         using namespace rhombus_on_diagonal;
         const auto& t = P;
         ExpectRhombus(Space(t, A, A, A), Space(t, B, B, B), Space(t, C, C, C), Space(t, D, D, D), false);
         EXPECT_NEAR(P[B].z, AxisY, 1e-9);
     }},
    {"14.30", 13,
     [] {
         using namespace rhombus_from_diagonal;
         const auto& t = P;
         ExpectRhombus(Space(t, A, A, A), Space(t, B, B, B), Space(t, C, C, C), Space(t, D, D, D), false);
         EXPECT_NEAR(P[B].y, 402.75, 0.01);
     }},
    // The frontal through K with the direction of f'' is as far from A as
    // from B.
    {"14.31", 6,
     [] {
         using namespace equidistant_frontal;
         const auto& t = P;
         const P3 d = {1, 0, -Slope({P[FStart].x, P[FStart].z}, {P[FEnd].x, P[FEnd].z})};  // along f''
         EXPECT_NEAR(PointLine(Space(t, A, A, A), Space(t, K, K, K), d), PointLine(Space(t, B, B, B), Space(t, K, K, K), d), 1e-6);
         EXPECT_NEAR(P[K].y, 492.54, 0.01);
     }},
    // The frontal through 1₁ is as far from a as from b.
    {"14.32", 10,
     [] {
         using namespace frontal_equidistant_from_lines;
         const auto& t = P;
         const P3 p = {P[One].x, P[FEnd].y, -P[One].z}, d = {1, 0, -frontal_equidistant_from_lines::Found().frontF};
         const double toA = LineLine(p, d, Space(t, One, One, One), Minus(Space(t, AEnd, AEnd, AEnd), Space(t, One, One, One)));
         const double toB = LineLine(p, d, Space(t, Two, Two, Two), Minus(Space(t, BEnd, BEnd, BEnd), Space(t, Two, Two, Two)));
         EXPECT_NEAR(toA, toB, 1e-6);
     }},
    // b through N, parallel to a, crosses m; N lies on n.
    {"14.33", 10,
     [] {
         using namespace parallel_crossing;
         const auto& t = P;
         const P3 n = Space(t, N, N, N), a = Minus(Space(t, LineAEnd, LineAEnd, LineAEnd), Space(t, LineAStart, LineAStart, LineAStart));
         EXPECT_NEAR(LineLine(n, a, Space(t, LineMStart, LineMStart, LineMStart), Minus(Space(t, LineMEnd, LineMEnd, LineMEnd), Space(t, LineMStart, LineMStart, LineMStart))), 0, 1e-6);
         EXPECT_NEAR(PointLine(n, Space(t, LineNStart, LineNStart, LineNStart), Minus(Space(t, LineNEnd, LineNEnd, LineNEnd), Space(t, LineNStart, LineNStart, LineNStart))), 0, 1e-6);
     }},
    // B, A, C on one line with |BC| = 3|AB|, B on h.
    {"14.34", 16,
     [] {
         using namespace line_in_ratio;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, C, C, C);
         EXPECT_NEAR(Norm(Cross(Minus(a, b), Minus(c, b))), 0, 1e-6 * Dist(a, b) * Dist(c, b));
         EXPECT_NEAR(Dist(b, c), 3 * Dist(a, b), 1e-6);
         EXPECT_NEAR(PointLine(b, Space(t, HStart, HStart, HStart), Minus(Space(t, HEnd, HEnd, HEnd), Space(t, HStart, HStart, HStart))), 0, 1e-6);
     }},
    // BD halves the angle ABC in space.
    {"14.35", 7,
     [] {
         using namespace angle_front_from_bisector;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, C, C, C), d = Space(t, D, D, D);
         EXPECT_NEAR(Angle(a, b, d), Angle(d, b, c), 1e-9);
     }},
    {"14.36", 15,
     [] {
         using namespace angle_plan;
         const auto& t = P;
         const P3 a = Space(t, A, A, A), b = Space(t, B, B, B), c = Space(t, C, C, C), d = Space(t, BisectorEnd, BisectorEnd, BisectorEnd);
         EXPECT_NEAR(Angle(a, b, d), Angle(d, b, c), 1e-9);
     }},
    // b = AB is equally inclined to both planes and crosses a in B.
    {"14.37", 10,
     [] {
         using namespace equally_inclined;
         const auto& t = P;
         const P3 ab = Minus(Space(t, B, B, B), Space(t, A, A, A));
         EXPECT_NEAR(std::fabs(ab.y), std::fabs(ab.z), 1e-6);
         P3 a0 = {P[LineAStart].x, P[LineAStart].y, -P[LineAStart].z};
         P3 a1 = {P[LineAFrontEnd].x, P[LineAStart].y + equally_inclined::Found().planA * (P[LineAFrontEnd].x - P[LineAStart].x), -P[LineAFrontEnd].z};
         EXPECT_NEAR(PointLine(Space(t, B, B, B), a0, Minus(a1, a0)), 0, 1e-6);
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

// The kit's solvers and its truncation to device pixels, as tables of cases
// with exact expected points, the degenerate cases included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/drawing.h"
#include "kit/kit.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

struct Point {
    double x, y;
};

// A returned point is the expected one within tolerance.
void ExpectPoint(const Pt& got, const Point& want, double tolerance = 0) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

// A point a solve does not find is returned as (0, 0), whatever was solved
// before: a solve of two points (-777, -777) first shows that nothing of it
// passes to the next.
const Point None = {0, 0};
void SolveElsewhere() { EllipsePointPair({-777, -777}, 0, 0, 0, 0); }

}  // namespace

TEST(KitTrunc, DefinedForEveryDouble) {
    struct Case {
        double in;
        int out;
        // clang-format off
    } cases[] = {
        {0.7, 0},          {-0.7, 0},          {127.999, 127},         {-127.999, -127},
        {NaN, DeviceFarOff}, {Inf, DeviceLimit}, {-Inf, -DeviceLimit},  {1e300, DeviceLimit},
        {2147483648.0, DeviceLimit}, {-3e9, -DeviceLimit}, {1073741822.5, 1073741822},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Trunc(c.in), c.out) << c.in;
}

// Quotient gives what IEEE division gives, a zero divisor included, so that
// the sanitizer build (which traps a division by zero) runs the same
// constructions.
TEST(KitTrunc, QuotientAsIeeeDivision) {
    const double inf = HUGE_VAL;
    const struct {
        double n, d, q;
        // clang-format off
    } cases[] = {
        {3, 4, 0.75}, {-3, 4, -0.75}, {1, 0.0, inf}, {1, -0.0, -inf}, {-1, 0.0, -inf}, {-1, -0.0, inf},
        {inf, 0.0, inf}, {0, 5, 0},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Quotient(c.n, c.d), c.q) << c.n << " / " << c.d;
    EXPECT_TRUE(std::isnan(Quotient(0, 0)));
    EXPECT_TRUE(std::isnan(Quotient(-0.0, 0)));
    EXPECT_TRUE(std::isnan(Quotient(std::nan(""), 0)));
}

TEST(KitTrunc, DesignToDeviceUsesTheFloatScale) {
    ScaleX = 1024 / 800.0f;  // 1.27999997 as a float
    ScaleY = 1.0f;
    EXPECT_EQ(DevX(100), 127);
    EXPECT_EQ(DevY(-0.7), 0);
    ScaleX = 1.0f;
}

TEST(KitSolvers, MeetOfTwoSlopedLines) {
    struct Case {
        double x1, y1, k1, x2, y2, k2;
        Point expected;
        double tolerance;
        // clang-format off
    } cases[] = {
        {0, 0, 1, 0, 10, -1, {5, 5}, 0},
        {0, 2, 0, 4, 0, 2, {5, 2}, 0},       // a horizontal line
        {0, 2, 0, 3, 0, 1e10, {3, 2}, 1e-9},  // a slope standing for vertical (y from line 1)
    };
    // clang-format on
    for (const Case& c : cases) ExpectPoint(Meet({c.x1, c.y1}, c.k1, {c.x2, c.y2}, c.k2), c.expected, c.tolerance);
}

TEST(KitSolvers, ParallelLinesLandOffScreen) {
    const Pt parallel = Meet({0, 0}, 2, {0, 5}, 2);  // parallel: infinite
    EXPECT_FALSE(std::isfinite(parallel.x));
    EXPECT_EQ(Trunc(parallel.x), DeviceLimit);
    const Pt same = Meet({0, 0}, 2, {0, 0}, 2);  // the same line: no value
    EXPECT_TRUE(std::isnan(same.x));
    EXPECT_EQ(Trunc(same.x), DeviceFarOff);
    EXPECT_EQ(Trunc(same.y), DeviceFarOff);
}

TEST(KitSolvers, LineMeetsCircle) {
    struct Case {
        double cx, cy, r, px, py, k;
        int result;
        Point a, b;
        // clang-format off
    } cases[] = {
        {0, 0, 5, -10, 3, 0, 2, {-4, 3}, {4, 3}},
        {0, 0, 5, -10, 5, 0, 1, {0, 5}, {0, 5}},        // tangency
        {0, 0, 5, -10, 6, 0, 0, None, None},            // no point
        {0, 0, 5, 0, 0, 0.75, 2, {-4, -3}, {4, 3}},     // through the centre, A the smaller x
        {2, 3, 0, 2, 3, 1, 1, {2, 3}, {2, 3}},          // radius 0: the centre itself
        {0, 0, -5, -10, 3, 0, 2, {-4, 3}, {4, 3}},      // a negative radius acts as its size
    };
    // clang-format on
    for (const Case& c : cases) {
        SolveElsewhere();
        const Crossings found = LineMeetsCircle({c.cx, c.cy}, c.r, {c.px, c.py}, c.k);
        EXPECT_EQ(found.count, c.result);
        ExpectPoint(found.a, c.a);
        ExpectPoint(found.b, c.b);
    }
}

// An upright line (CircleAtX) or a level one (CircleAtY) through a circle:
// both points, the touching point once, or none ((0, 0)) where it misses.
TEST(KitSolvers, CircleAtXAndY) {
    struct Case {
        bool upright;
        double cx, cy, r, at;
        int result;
        Point a, b;
        // clang-format off
    } cases[] = {
        {true, 1, 2, 5, 4, 2, {4, -2}, {4, 6}},
        {true, 1, 2, 5, -4, 1, {-4, 2}, {-4, 2}},      // touching at the far left
        {true, 1, 2, 5, 7, 0, None, None},             // past the circle
        {false, 1, 2, 5, 5, 2, {-3, 5}, {5, 5}},
        {false, 1, 2, 5, 7, 1, {1, 7}, {1, 7}},        // touching at the foot
        {false, 1, 2, 5, -4, 0, None, None},
    };
    // clang-format on
    for (const Case& c : cases) {
        SolveElsewhere();
        const Crossings found = c.upright ? CircleAtX({c.cx, c.cy}, c.r, c.at) : CircleAtY({c.cx, c.cy}, c.r, c.at);
        EXPECT_EQ(found.count, c.result);
        ExpectPoint(found.a, c.a);
        ExpectPoint(found.b, c.b);
    }
}

// Slope gives an upright line an infinite slope without dividing by zero,
// and Meet takes it as the line x = its point's x; two lines that are both
// upright, or parallel, still have no crossing.
TEST(KitSolvers, MeetTakesAnInfiniteSlopeAsUpright) {
    EXPECT_EQ(Slope(Pt{3, 1}, Pt{3, 7}), Inf);
    EXPECT_EQ(Slope(Pt{3, 7}, Pt{3, 1}), -Inf);
    EXPECT_TRUE(std::isnan(Slope(Pt{3, 1}, Pt{3, 1})));
    EXPECT_EQ(Slope({3, 7}, {3, 1}), -Inf);
    struct Case {
        Pt a;
        double ka;
        Pt b;
        double kb;
        Point expected;
        // clang-format off
    } cases[] = {
        {{3, 1}, Inf, {0, 2}, 0.5, {3, 3.5}},
        {{0, 2}, 0.5, {3, 1}, -Inf, {3, 3.5}},
        {{3, 1}, Slope(Pt{3, 1}, Pt{3, 9}), {-1, 4}, 0, {3, 4}},   // a level line
    };
    // clang-format on
    for (const Case& c : cases) {
        const Pt p = Meet(c.a, c.ka, c.b, c.kb);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
    EXPECT_EQ(Trunc(Meet({3, 1}, Inf, {5, 1}, Inf).x), DeviceFarOff);
    EXPECT_EQ(Trunc(Meet({3, 1}, Inf, {5, 1}, NaN).x), DeviceFarOff);
}

// The point along a line from c: of larger or smaller x on a slanted line;
// on an upright one (an infinite slope or one steeper than 1e12) LargerX
// gives the lower point, SmallerX the upper one, whichever way the slope
// points; a near-upright slope is solved, its points a hair to the side.
TEST(KitSolvers, PointAlongUprightAndNearUprightLines) {
    const Pt c = {100, 200};
    const double r = 50;
    struct Case {
        double k;
        bool largerX;
        Point expected;
        double tolerance;
    };
    // clang-format off
    const Case cases[] = {
        {Inf,   LargerX,  {100, 250}, 0},     // upright: the lower point
        {Inf,   SmallerX, {100, 150}, 0},     // and the upper one
        {-Inf,  LargerX,  {100, 250}, 0},
        {-Inf,  SmallerX, {100, 150}, 0},
        {1e13,  LargerX,  {100, 250}, 0},     // steeper than 1e12: upright
        {-1e13, LargerX,  {100, 250}, 0},
        {-1e13, SmallerX, {100, 150}, 0},
        {1e12,  LargerX,  {100, 250}, 0.05},  // solved: x a hair larger, below
        {1e9,   LargerX,  {100, 250}, 1e-4},
        {1e9,   SmallerX, {100, 150}, 1e-4},
        {-1e9,  LargerX,  {100, 150}, 1e-4},  // falling to the right: above
        {-1e9,  SmallerX, {100, 250}, 1e-4},
        {0,     LargerX,  {150, 200}, 0},     // level
        {0,     SmallerX, {50, 200},  0},
    };
    // clang-format on
    for (const Case& t : cases) {
        SCOPED_TRACE("slope " + std::to_string(t.k) + (t.largerX ? ", LargerX" : ", SmallerX"));
        const Pt p = PointAlong(c, t.k, r, t.largerX);
        ExpectPoint(p, t.expected, t.tolerance);
        if (std::isfinite(t.k) && std::fabs(t.k) <= 1e12) {
            EXPECT_EQ(p.x > c.x, t.largerX);  // the side the flag names
        }
    }
}

TEST(KitSolvers, CircleMeetsCircle) {
    struct Case {
        double x1, y1, r1, x2, y2, r2;
        int result;
        Point a, b;
        // clang-format off
    } cases[] = {
        {0, 0, 5, 8, 0, 5, 2, {4, 3}, {4, -3}},     // level centres: A the lower point
        {0, 0, 5, 0, 8, 5, 2, {3, 4}, {-3, 4}},     // one above the other: A the right point
        {0, 0, 5, 10, 0, 5, 1, {5, 0}, {5, 0}},     // touching
        {0, 0, 1, 10, 0, 1, 0, None, None},         // apart
        {0, 0, 5, 0, 0, 5, 3, None, None},          // the same circle
        {0, 0, 5, 0, 0, 4, 0, None, None},          // one centre, other radius
        {0, 0, 5, 7, 1, 5, 2, {3, 4}, {4, -3}},     // general: by the common chord
    };
    // clang-format on
    for (const Case& c : cases) {
        SolveElsewhere();
        const Crossings found = CircleMeetsCircle({c.x1, c.y1}, c.r1, {c.x2, c.y2}, c.r2);
        EXPECT_EQ(found.count, c.result);
        ExpectPoint(found.a, c.a);
        ExpectPoint(found.b, c.b);
    }
}

TEST(KitSolvers, CircleTangentsFromPoint) {
    struct Case {
        double cx, cy, r, px, py;
        int result;
        Point p1, p2;
        double tolerance;
        // clang-format off
    } cases[] = {
        {0, 0, 5, 5, 10, 1, {5, 10}, {5, 10}, 0},   // |dx| = r
        {0, 0, 5, 10, 5, 1, {10, 5}, {10, 5}, 0},   // |dy| = r
        {0, 0, 5, 13, 0, 2, {25.0 / 13, -60.0 / 13}, {25.0 / 13, 60.0 / 13}, 1e-12},
        {0, 0, 0, 3, 4, 2, {0, 0}, {0, 0}, 0},      // radius 0: the centre
        // Inside the circle there is no tangent, level with the centre too:
        // both points the origin, whatever was solved before.
        {0, 0, 5, 3, 0, 0, {0, 0}, {0, 0}, 0},
        {0, 0, 5, 1, 2, 0, {0, 0}, {0, 0}, 0},
        {0, 0, 5, 0, 0, 0, {0, 0}, {0, 0}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SolveElsewhere();
        const Crossings found = CircleTangentsFromPoint({c.cx, c.cy}, c.r, {c.px, c.py});
        EXPECT_EQ(found.count, c.result) << c.px << "," << c.py;
        EXPECT_NEAR(found.a.x, c.p1.x, c.tolerance);
        EXPECT_NEAR(found.a.y, c.p1.y, c.tolerance);
        EXPECT_NEAR(found.b.x, c.p2.x, c.tolerance);
        EXPECT_NEAR(found.b.y, c.p2.y, c.tolerance);
    }
}

TEST(KitSolvers, TangentPointsTouchTheCircle) {
    // From (13, 1): two points on the circle whose radius is perpendicular to
    // the tangent, point 1 the larger x.
    const Crossings found = CircleTangentsFromPoint({0, 0}, 5, {13, 1});
    ASSERT_EQ(found.count, 2);
    EXPECT_GT(found.a.x, found.b.x);
    for (Point t : {Point{found.a.x, found.a.y}, Point{found.b.x, found.b.y}}) {
        EXPECT_NEAR(t.x * t.x + t.y * t.y, 25, 1e-9);
        EXPECT_NEAR(t.x * 13 + t.y * 1, 25, 1e-9);
    }
}

// A point level with the centre: D = b^2 - d2 c is 0 in exact arithmetic;
// as computed it may come out a few ulps either side (with a fused
// multiply-add it does).  The tangent points are then the symmetric pair on
// the vertical through the chord's foot, the first with the smaller y, and
// never a division by dy = 0.  Cases from the paraboloid's sections (S1 at
// (287.5, 448.75), base centre (87.5, 448.75)) and a plain one.
TEST(KitSolvers, TangentPointsFromALevelPoint) {
    struct Case {
        double cx, cy, r, px;
    } cases[] = {
        {0, 0, 5, 13},
        {87.5, 448.75, 68.75, 287.5},
        {87.5, 448.75, 30.75, 287.5},
        {87.5, 448.75, 43.48, 287.5},
        {87.5, 448.75, 63.38, 287.5},
        {87.5, 448.75, 5, 287.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // The point itself and the point nudged by a last bit, which makes
        // the products differ as a fused multiply-add does.
        for (double py : {c.cy, std::nextafter(c.cy, 1e9), std::nextafter(c.cy, -1e9)}) {
            const Crossings found = CircleTangentsFromPoint({c.cx, c.cy}, c.r, {c.px, py});
            ASSERT_EQ(found.count, 2);
            const double d = c.px - c.cx, u = c.r * c.r / d;
            const double w = std::sqrt(c.r * c.r - u * u);
            EXPECT_NEAR(found.a.x, c.cx + u, 1e-9);
            EXPECT_NEAR(found.b.x, c.cx + u, 1e-9);
            EXPECT_NEAR(found.a.y, c.cy - w, 1e-6);
            EXPECT_NEAR(found.b.y, c.cy + w, 1e-6);
        }
    }
}

TEST(KitSolvers, CircleThroughThreePoints) {
    const CircleThrough found = CircleThroughThreePoints({0, 5}, {5, 0}, {0, -5});
    EXPECT_EQ(found.centre.x, 0);
    EXPECT_EQ(found.centre.y, 0);
    EXPECT_EQ(found.radius, 5);
    EXPECT_EQ(found.fromDegrees, 90);
    EXPECT_EQ(found.toDegrees, -90);
    // Two points at one height: their chord's bisector is upright, and Meet
    // takes its infinite slope as the upright through the chord's midpoint.
    const CircleThrough level = CircleThroughThreePoints({0, 0}, {4, 0}, {2, 2});
    EXPECT_EQ(level.centre.x, 2);
    EXPECT_EQ(level.centre.y, 0);
    EXPECT_EQ(level.radius, 2);
}

TEST(KitSolvers, PointWithinSegmentBox) {
    struct Case {
        double x1, y1, x2, y2, x, y;
        int result;
        // clang-format off
    } cases[] = {
        {0, 0, 10, 0, 5, 0, 1},     {0, 0, 10, 0, 5, 0.001, 0}, {3, 0, 3, 10, 3, 5, 1},
        {3, 0, 3, 10, 3.1, 5, 0},   {0, 0, 10, 10, 11, 5, 0},   {0, 0, 10, 10, 10, 10, 1},
        {0, 0, 10, 10, 2, 8, 1},    // the box, not the segment line
        {10, 10, 0, 0, 0, 0, 1},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(PointWithinSegmentBox({c.x1, c.y1}, {c.x2, c.y2}, {c.x, c.y}), c.result) << c.x << "," << c.y;
}

TEST(KitSolvers, SlopeVector) {
    struct Case {
        double k, r;
        Point v;
        double tolerance;
        // clang-format off
    } cases[] = {
        {0, 7, {7, 0}, 0},
        {1, std::sqrt(2.0), {1, 1}, 1e-15},
        {-1, std::sqrt(2.0), {1, -1}, 1e-15},
        {1e12, 3, {3e-12, 3}, 1e-15},   // nearly vertical, still pointing right
        {0.75, 0, {0, 0}, 0},
    };
    // clang-format on
    for (const Case& c : cases) ExpectPoint(SlopeVector(c.k, c.r), c.v, c.tolerance);
}

TEST(KitConics, LineMeetsEllipse) {
    const double s5 = 4 / std::sqrt(5.0);
    struct Case {
        double px, py, k;
        int result;
        Point a, b;
        double tolerance;
        // clang-format off
    } cases[] = {
        {0, 2, 0, 1, {0, 2}, {0, 2}, 0},                 // touching
        {0, 3, 0, 0, None, None, 0},                     // missing
        {0, 0, 0, 2, {4, 0}, {-4, 0}, 0},                // horizontal: A the right end
        {0, 0, 1, 2, {-s5, -s5}, {s5, s5}, 1e-12},       // A the upper point
    };
    // clang-format on
    for (const Case& c : cases) {
        SolveElsewhere();
        const Crossings found = LineMeetsEllipse({0, 0}, 4, 2, {c.px, c.py}, c.k);
        EXPECT_EQ(found.count, c.result);
        ExpectPoint(found.a, c.a, c.tolerance);
        ExpectPoint(found.b, c.b, c.tolerance);
    }
}

// An ellipse with a semi-axis of 0, as two circles that only touch cut in a
// circle of radius 0: the segment of the other axis, or a point.  A line
// through it meets it in its one point, one lying along it in its ends.
TEST(KitConics, LineMeetsFlatEllipse) {
    struct Case {
        double a, b, px, py, k;
        int result;
        Point first, second;
        // clang-format off
    } cases[] = {
        {0, 0, 3, 2, 0, 1, {3, 2}, {3, 2}},              // a point, the line through it
        {0, 0, 3, 2, 1.5, 1, {3, 2}, {3, 2}},
        {0, 0, 3, 3, 0, 0, None, None},                  // a point the line misses
        {4, 0, 0, 0, 0.5, 1, {4, 2}, {4, 2}},            // flat: crossed at one point
        {4, 0, 10, 2, 0, 2, {7, 2}, {-1, 2}},            // flat, the line along it: A the right end
        {4, 0, 0, 0, 0.1, 0, None, None},                // flat, crossed beside it
        {0, 4, 0, 0, 1, 1, {3, 3}, {3, 3}},              // upright: crossed at one point
        {0, 4, 0, 0, 3, 0, None, None},                  // upright, crossed beside it
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.k);
        SolveElsewhere();
        const Crossings found = LineMeetsEllipse({3, 2}, c.a, c.b, {c.px, c.py}, c.k);
        EXPECT_EQ(found.count, c.result);
        ExpectPoint(found.a, c.first);
        ExpectPoint(found.b, c.second);
    }
}

TEST(KitConics, EllipsePointsWithSlope) {
    const Crossings level = EllipsePointsWithSlope({0, 0}, 4, 2, 0);
    EXPECT_EQ(level.count, 2);
    ExpectPoint(level.a, {0, -2});
    ExpectPoint(level.b, {0, 2});
    const Crossings sloped = EllipsePointsWithSlope({10, 10}, 4, 2, 1);
    const double q = std::sqrt(20.0);
    ExpectPoint(sloped.a, {10 + 16 / q, 10 - 4 / q}, 1e-12);
    ExpectPoint(sloped.b, {10 - 16 / q, 10 + 4 / q}, 1e-12);
}

TEST(KitConics, EllipseTangentsFromPoint) {
    const double r3 = std::sqrt(3.0);
    struct Case {
        double px, py;
        int result;
        Point a, b;
        // clang-format off
    } cases[] = {
        {8, 0, 2, {2, -r3}, {2, r3}},              // level with the centre
        {0, 4, 2, {2 * r3, 1}, {-2 * r3, 1}},      // A the larger x
        {1, 0, 0, None, None},                     // inside
        {4, 0, 0, None, None},                     // on the ellipse
    };
    // clang-format on
    for (const Case& c : cases) {
        SolveElsewhere();
        const Crossings found = EllipseTangentsFromPoint({0, 0}, 4, 2, {c.px, c.py});
        EXPECT_EQ(found.count, c.result);
        ExpectPoint(found.a, c.a, 1e-12);
        ExpectPoint(found.b, c.b, 1e-12);
    }
}

TEST(KitConics, EllipseMeetsCircle) {
    const double x = std::sqrt(20.0 / 3), y = std::sqrt(7.0 / 3);
    struct Case {
        double a, b, cx, r;
        int result;
        Point pa, pb;
        // clang-format off
    } cases[] = {
        {4, 2, 0, 3, 2, {-x, -y}, {x, -y}},
        {4, 4, 0, 3, -1, None, None},                   // a circle, not an ellipse
        {4, 2, 0, 1, 0, None, None},                    // the circle lies inside
        {4, 2, 3, 2, 1, {2, -std::sqrt(3.0)}, None},    // one root within |u| <= a
    };
    // clang-format on
    for (const Case& c : cases) {
        SolveElsewhere();
        const Crossings found = EllipseMeetsCircle({0, 0}, c.a, c.b, c.cx, c.r);
        EXPECT_EQ(found.count, c.result);
        ExpectPoint(found.a, c.pa, 1e-12);
        ExpectPoint(found.b, c.pb, 1e-12);
    }
}

TEST(KitConics, EllipsePointPairAndDiameters) {
    const Crossings pair = EllipsePointPair({10, 20}, 4, 2, 0, 0);
    EXPECT_EQ(pair.count, 2);
    ExpectPoint(pair.a, {14, 20});
    ExpectPoint(pair.b, {6, 20});
    const Crossings sloped = EllipsePointPair({0, 0}, 4, 2, 1, 0);  // the a-axis along slope 1
    ExpectPoint(sloped.a, {4 / std::sqrt(2.0), 4 / std::sqrt(2.0)}, 1e-12);

    struct Case {
        double a, b, k, ax, ay, by, bx;
    } cases[] = {
        {5, 3, 0, 5, 0, 3, 0},
        {5, 5, 1, 5, 0, 5, 0},
        {5, 3, 1, std::sqrt(17.0), 16 / std::sqrt(68.0), std::sqrt(17.0), 16 / std::sqrt(68.0)},
    };
    for (const Case& c : cases) {
        const EllipseExtents extents = TiltedEllipseExtents(c.a, c.b, c.k);
        ExpectPoint(extents.rightmost, {c.ax, c.ay}, 1e-12);
        ExpectPoint(extents.highest, {c.bx, c.by}, 1e-12);
    }
}

// A line and a tilted ellipse: the ends of a diameter it runs along, a
// touching line, a line that misses, a level line through the lower half of
// an ellipse tilted up to the right; every point found lies on the line and
// on the ellipse (as its own axes measure it), the one of smaller x first.
TEST(KitConics, TiltedEllipseMeetsLine) {
    const double h = 4 / std::sqrt(2.0), q = std::sqrt(2.0);
    struct Case {
        double a, b, k, px, py, slope;
        int result;
        bool placed;  // whether first and second are the points expected
        Point first, second;
        // clang-format off
    } cases[] = {
        {4, 2, 0, 0, 0, 0, 2, true, {-4, 0}, {4, 0}},          // untilted, along the axis a
        {4, 2, 0, 0, 2, 0, 1, true, {0, 2}, {0, 2}},           // touching at the end of b
        {4, 2, 0, 0, 3, 0, 0, true, None, None},               // missing
        {4, 2, 1, 0, 0, 1, 2, true, {-h, -h}, {h, h}},         // tilted, along its axis a
        {4, 2, 1, 0, 0, -1, 2, true, {-q, q}, {q, -q}},        // tilted, along its axis b
        {70, 40, -1, 0, 53, 0, 2, false, None, None},          // level, through the lower half
    };
    // clang-format on
    const Pt centre = {3, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.k << " " << c.slope);
        SolveElsewhere();
        const Pt through = {centre.x + c.px, centre.y + c.py};
        const Crossings found = TiltedEllipseMeetsLine(centre, c.a, c.b, c.k, through, c.slope);
        EXPECT_EQ(found.count, c.result);
        if (c.result == 0) {
            ExpectPoint(found.a, None);
            ExpectPoint(found.b, None);
            continue;
        }
        if (c.placed) {
            ExpectPoint(found.a, {centre.x + c.first.x, centre.y + c.first.y}, 1e-12);
            ExpectPoint(found.b, {centre.x + c.second.x, centre.y + c.second.y}, 1e-12);
        }
        EXPECT_LE(found.a.x, found.b.x);
        const double cosine = 1 / std::sqrt(c.k * c.k + 1);
        for (const Pt& p : {found.a, found.b}) {
            EXPECT_NEAR(p.y - through.y, c.slope * (p.x - through.x), 1e-9);
            const double along = (p.x - centre.x + c.k * (p.y - centre.y)) * cosine;
            const double across = (p.y - centre.y - c.k * (p.x - centre.x)) * cosine;
            EXPECT_NEAR(along * along / (c.a * c.a) + across * across / (c.b * c.b), 1, 1e-9);
        }
    }
}

TEST(KitConics, EllipsePointsTruncateEachPoint) {
    // cos(3 Pi / 2) is a hair below zero, so the fourth point's x truncates
    // to 99, not 100.
    const std::vector<POINT> points = EllipsePoints(100, 100, 50, 20, 0, 2);
    const POINT expected[] = {{150, 100}, {100, 120}, {50, 100}, {99, 80}, {150, 100}};
    ASSERT_EQ(points.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(points[j].x, expected[j].x) << j;
        EXPECT_EQ(points[j].y, expected[j].y) << j;
    }
}

TEST(KitConics, ParabolaSolvers) {
    // y = x^2 (vertex (0, 0) through (1, 1)).
    const Crossings found = ParabolaTangentsFromPoint({0, 0}, 1, 1, {0, -1});
    EXPECT_EQ(found.count, 2);
    EXPECT_EQ(found.a.x, -1);
    EXPECT_EQ(found.a.y, 1);
    EXPECT_EQ(found.b.x, 1);
    EXPECT_EQ(found.b.y, 1);
    // A point inside the parabola has no tangents: the results have no
    // value and land off the screen.
    EXPECT_EQ(Trunc(ParabolaTangentsFromPoint({0, 0}, 1, 1, {0, 1}).a.x), DeviceFarOff);
}

TEST(KitCurves, ParabolaPointsBuildFromTheTruncatedVertex) {
    const std::vector<POINT> points = ParabolaPoints(100.7, 50.2, 40, 80, 4);
    // The left branch from the vertex, then the right one.
    const POINT expected[] = {{100, 50}, {90, 55},  {80, 70},  {70, 95},  {60, 130},
                              {100, 50}, {110, 55}, {120, 70}, {130, 95}, {140, 130}};
    ASSERT_EQ(points.size(), 10u);
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(points[j].x, expected[j].x) << j;
        EXPECT_EQ(points[j].y, expected[j].y) << j;
    }
}

TEST(KitCurves, ParabolaByFocusPointsAreAsFarFromFocusAsFromDirectrix) {
    // Vertex (100, 100), focus (110, 120): the axis has slope 2, the focus
    // lies towards larger x from the directrix, so side 1.
    ScaleX = ScaleY = 1.0f;
    const int m = 20, half = m / 2;
    const std::vector<POINT> points = ParabolaByFocusPoints(100, 100, 110, 120, 5, m, 1);
    ASSERT_EQ(points.size(), std::size_t(m));
    EXPECT_EQ(points[0].x, 100);
    EXPECT_EQ(points[0].y, 100);
    EXPECT_EQ(points[half].x, 100);
    EXPECT_EQ(points[half].y, 100);
    // The radius grows by h a point: the last pair lies vf + h (half - 1)
    // from the focus (within the pixels' truncation).
    const double vf = std::sqrt(500.0);
    for (int j : {half - 1, m - 1})
        EXPECT_NEAR(std::hypot(points[j].x - 110, points[j].y - 120), vf + 5 * (half - 1), 2.0) << j;
    // The directrix passes through D = (90, 80) across the axis (1, 2)/sqrt 5.
    for (int j = 1; j < m; ++j) {
        if (j == half) continue;  // the second branch's vertex
        double x = points[j].x, y = points[j].y;
        double toFocus = std::hypot(x - 110, y - 120);
        double toDirectrix = ((x - 90) * 1 + (y - 80) * 2) / std::sqrt(5.0);
        EXPECT_NEAR(toFocus, toDirectrix, 2.0) << j;
    }
    // The two branches lie on either side of the axis.
    double side1 = (points[2].x - 100) * 2 - (points[2].y - 100);
    double side2 = (points[half + 2].x - 100) * 2 - (points[half + 2].y - 100);
    EXPECT_LT(side1 * side2, 0);
}

// ------------------------------------------------- the solvers' returned values
// A solver returns the points it finds; where it finds none, the points are
// (0, 0), not those of the solve before (here (-777, -777)).  The cases cover two
// crossings, a tangency, none, and an upright (very steep) line.
namespace {

void ExpectFoundAsCounted(const Crossings& found, int count) {
    EXPECT_EQ(found.count, count);
    const bool any = count == 1 || count == 2;
    for (const Pt& p : {found.a, found.b}) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << "," << p.y;
        EXPECT_EQ(p.x == None.x && p.y == None.y, !any) << p.x << "," << p.y;
    }
}

}  // namespace

TEST(KitSolvers, CrossingsAreFoundWhereTheCountSaysSo) {
    const struct Case {
        const char* what;
        Crossings (*solve)();
        int count;
    } cases[] = {
        {"line-circle, two",
         [] {
             return LineMeetsCircle({0, 0}, 5, {-10, 3}, 0);
         },
         2},
        {"line-circle, tangent",
         [] {
             return LineMeetsCircle({0, 0}, 5, {-10, 5}, 0);
         },
         1},
        {"line-circle, none",
         [] {
             return LineMeetsCircle({0, 0}, 5, {-10, 6}, 0);
         },
         0},
        {"line-circle, upright",
         [] {
             return LineMeetsCircle({0, 0}, 5, {3, 0}, UprightSlope);
         },
         2},
        {"circles, two",
         [] {
             return CircleMeetsCircle({0, 0}, 5, {6, 2}, 5);
         },
         2},
        {"circles, level, touching",
         [] {
             return CircleMeetsCircle({0, 0}, 5, {10, 0}, 5);
         },
         1},
        {"circles, apart",
         [] {
             return CircleMeetsCircle({0, 0}, 1, {10, 3}, 1);
         },
         0},
        {"circles, the same",
         [] {
             return CircleMeetsCircle({1, 1}, 2, {1, 1}, 2);
         },
         3},
        {"line-ellipse",
         [] {
             return LineMeetsEllipse({0, 0}, 10, 5, {-2, 1}, 0.5);
         },
         2},
        {"line-ellipse, none",
         [] {
             return LineMeetsEllipse({0, 0}, 10, 5, {0, 30}, 0);
         },
         0},
        {"line-ellipse, upright",
         [] {
             return LineMeetsEllipse({0, 0}, 10, 5, {4, 0}, UprightSlope);
         },
         2},
        {"line-ellipse, flat",
         [] {
             return LineMeetsEllipse({0, 0}, 10, 0, {3, -2}, 1);
         },
         1},
        {"ellipse points with slope",
         [] {
             return EllipsePointsWithSlope({2, 3}, 10, 5, 0.75);
         },
         2},
        {"ellipse tangents",
         [] {
             return EllipseTangentsFromPoint({0, 0}, 10, 5, {20, 8});
         },
         2},
        {"ellipse tangents, level",
         [] {
             return EllipseTangentsFromPoint({0, 0}, 10, 5, {20, 0});
         },
         2},
        {"ellipse tangents, inside",
         [] {
             return EllipseTangentsFromPoint({0, 0}, 10, 5, {1, 1});
         },
         0},
        {"ellipse-circle, two",
         [] {
             return EllipseMeetsCircle({0, 0}, 10, 5, 0, 7);
         },
         2},
        {"ellipse-circle, none",
         [] {
             return EllipseMeetsCircle({0, 0}, 10, 5, 0, 3);
         },
         0},
        {"ellipse-circle, a circle",
         [] {
             return EllipseMeetsCircle({0, 0}, 5, 5, 0, 3);
         },
         -1},
        {"ellipse point pair",
         [] {
             return EllipsePointPair({2, 3}, 10, 5, 0.5, 0.3);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SolveElsewhere();
        ExpectFoundAsCounted(c.solve(), c.count);
    }
}

// The returned points are what they say: the crossing lies on both lines
// (parallel lines give none), the vector has the length and slope asked for
// and points right, the circle's centre is as far from all three points and
// its angles are those of the first and third.
TEST(KitSolvers, ReturnedPointsAreWhatTheySay) {
    const struct LinesCase {
        double x1, y1, k1, x2, y2, k2;
    } lines[] = {{0, 0, 1, 10, 0, -1}, {0, 5, 0, 3, -1, UprightSlope}, {2, 1, 0.5, -1, 4, -3}};
    for (const LinesCase& c : lines) {
        const Pt p = Meet({c.x1, c.y1}, c.k1, {c.x2, c.y2}, c.k2);
        EXPECT_NEAR(p.y, c.y1 + (p.x - c.x1) * c.k1, 1e-9 * (1 + std::fabs(c.k1))) << c.k1 << " " << c.k2;
        EXPECT_NEAR(p.y, c.y2 + (p.x - c.x2) * c.k2, 1e-9 * (1 + std::fabs(c.k2))) << c.k1 << " " << c.k2;
    }
    EXPECT_FALSE(std::isfinite(Meet({0, 0}, 1, {0, 1}, 1).x));
    for (double k : {0.0, 0.75, -2.0, UprightSlope}) {
        const Pt v = SlopeVector(k, 7);
        EXPECT_NEAR(std::hypot(v.x, v.y), 7, 1e-9) << k;
        EXPECT_GE(v.x, 0) << k;
        EXPECT_NEAR(v.y, k * v.x, 1e-9 * (1 + std::fabs(k))) << k;
    }
    const struct CircleCase {
        double x1, y1, x2, y2, x3, y3;
    } circles[] = {{0, 5, 5, 0, 0, -5}, {1, 2, 7, 3, 4, 9}, {-3, 0, 0, 4, 3, 0}};
    for (const CircleCase& c : circles) {
        const CircleThrough found = CircleThroughThreePoints({c.x1, c.y1}, {c.x2, c.y2}, {c.x3, c.y3});
        const Pt o = found.centre;
        for (const Point& p : {Point{c.x1, c.y1}, Point{c.x2, c.y2}, Point{c.x3, c.y3}})
            EXPECT_NEAR(std::hypot(p.x - o.x, p.y - o.y), found.radius, 1e-9);
        EXPECT_NEAR(found.fromDegrees, std::atan2(c.y1 - o.y, c.x1 - o.x) * 180 / Pi, 1e-9);
        EXPECT_NEAR(found.toDegrees, std::atan2(c.y3 - o.y, c.x3 - o.x) * 180 / Pi, 1e-9);
    }
}

// The tangent points from a point off the parabola's axis lie on the
// parabola, the one of smaller x first.
TEST(KitSolvers, ParabolaTangentPointsLieOnTheParabola) {
    const Crossings found = ParabolaTangentsFromPoint({0, 0}, 1, 1, {0.5, -1});
    EXPECT_EQ(found.count, 2);
    EXPECT_LT(found.a.x, found.b.x);
    EXPECT_EQ(found.a.x, 0.5 - std::sqrt(1.25));
    EXPECT_EQ(found.a.y, found.a.x * found.a.x);
    EXPECT_EQ(found.b.x, 0.5 + std::sqrt(1.25));
    EXPECT_EQ(found.b.y, found.b.x * found.b.x);
}

// The points of an ellipse come the same returned or written into the
// caller's array, the ellipse closing on its first point; the parabolas
// give their stated counts.
TEST(KitSolvers, CurvePointsReturnedAndIntoOwnArrays) {
    for (double k : {0.0, 0.5, -3.0}) {
        const std::vector<POINT> points = EllipsePoints(300.5, 200.25, 100, 40, k, 18);
        ASSERT_EQ(points.size(), 37u);
        EXPECT_EQ(points.front().x, points.back().x);
        EXPECT_EQ(points.front().y, points.back().y);
        POINT own[37];
        EllipsePoints(300.5, 200.25, 100, 40, k, 18, own);
        for (int j = 0; j < 37; ++j) {
            EXPECT_EQ(own[j].x, points[j].x) << j;
            EXPECT_EQ(own[j].y, points[j].y) << j;
        }
    }
    const std::vector<POINT> parabola = ParabolaPoints(400.7, 100.2, 120, 90, 12);
    ASSERT_EQ(parabola.size(), 26u);
    EXPECT_EQ(parabola[0].x, parabola[13].x);  // both branches start at the vertex
    EXPECT_EQ(parabola[0].y, parabola[13].y);
    ScaleX = 1.28f;
    ScaleY = 1.5f;
    for (int side : {0, 1}) {
        const std::vector<POINT> byFocus = ParabolaByFocusPoints(200, 300, 230, 280, 3.0, 40, side);
        ASSERT_EQ(byFocus.size(), 40u);
    }
    ScaleX = ScaleY = 1.0f;
}

// A sampled path meets a line between the two samples about the first
// crossing (the point on both the segment and the line), on a sample that
// lies on the line, and nowhere when it stays on one side.
TEST(KitSolvers, PathMeetsLineBetweenTheSamplesAboutTheCrossing) {
    struct Case {
        std::vector<Pt> path;
        Pt through;
        double k;
        int count;
        Pt a;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 10}, {20, 0}, {30, 10}}, {0, 4}, 0, 1, {4, 4}},  // the first of three crossings
        {{{0, 8}, {10, 2}}, {0, 0}, 0.5, 1, {80.0 / 11, 40.0 / 11}},    // a falling segment, a sloped line
        {{{0, 0}, {5, 5}, {10, 0}}, {0, 5}, 0, 1, {5, 5}},              // touching at a sample
        {{{0, 0}, {10, 1}, {20, 0}}, {0, 5}, 0, 0, {0, 0}},             // all below
    };
    for (const Case& c : cases) {
        const Crossings found = PathMeetsLine(c.path.data(), static_cast<int>(c.path.size()), c.through, c.k);
        EXPECT_EQ(found.count, c.count);
        EXPECT_NEAR(found.a.x, c.a.x, 1e-12);
        EXPECT_NEAR(found.a.y, c.a.y, 1e-12);
    }
}

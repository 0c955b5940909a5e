// Chapter 16, items 24 and 25: the points the constructions find, the
// pixels the erasing steps leave, and the steps' end.
#include <cmath>

#include "chapters/ch16/ch16_24.h"
#include "tests/browser_harness.h"

namespace {

struct Expected {
    int slot;
    double x, y;
    double tolerance = 0.06;  // the values are rounded to 0.1
};

// The points of a drawing's table of points (x, y).
template <std::size_t N>
void ExpectPoints(const PointTable<N>& table, const std::vector<Expected>& points) {
    for (const Expected& p : points) {
        EXPECT_NEAR(table[p.slot].x, p.x, p.tolerance) << "point " << p.slot;
        EXPECT_NEAR(table[p.slot].y, p.y, p.tolerance) << "point " << p.slot;
    }
}

// The wall, the balcony, point 1 where the trace of the ray plane through
// AB meets the wall's foot, the shadows A*, B*, H* and the point where the
// shadow of NH comes out from behind the balcony; the seats of the
// arrowheads.
TEST(Illustration16_24, FindsThePointsOfTheConstruction) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 16.24", "press 7"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 8);
                                        ExpectPoints(balcony::P, {
                                                                     {balcony::WallNearLow, 360.5, 506},
                                                                     {balcony::WallFarLow, 103, 390.8},
                                                                     {balcony::WallFarHigh, 103, 184.8},
                                                                     {balcony::WallNearHigh, 360.5, 38.7},
                                                                     {balcony::EndLow, 401.7, 490.3},
                                                                     {balcony::EndHigh, 401.7, 58.6},
                                                                     {balcony::K1, 283.3, 471.4},
                                                                     {balcony::K, 283.3, 337.5},
                                                                     {balcony::N, 170.0, 326.4},
                                                                     {balcony::AboveN, 170.0, 244.0},
                                                                     {balcony::C, 283.3, 220.6},
                                                                     {balcony::B, 226.6, 213.3},
                                                                     {balcony::A, 226.6, 341.0},
                                                                     {balcony::H, 124.0, 328.1},
                                                                     {balcony::AboveH, 124.0, 240.5},
                                                                     {balcony::A1, 226.6, 487.2},
                                                                     {balcony::Point1, 345.7, 499.4},
                                                                     {balcony::AStar, 345.7, 408.9},
                                                                     {balcony::BStar, 345.7, 272.8},
                                                                     {balcony::HStar, 199.5, 373.2},
                                                                     {balcony::LeavesBalcony, 175.1, 334.5},
                                                                     {balcony::Arrow1, 80, 472.2},
                                                                     {balcony::ArrowA, 70, 251.7},
                                                                     {balcony::ArrowB, 70, 135.0},
                                                                     {balcony::ArrowH, 50, 284.0},
                                                                 });
                                    }});
    EXPECT_TRUE(ran);
}

// The abacus and the column, point 1 on the top edge of the front face,
// L (its x where the secondary ray through A meets the horizon), A*, and
// points 2, 3 and 4 of the shadow's outline.
TEST(Illustration16_25, FindsThePointsOfTheConstruction) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 16.25"}); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 1);
                                        EXPECT_NEAR(abacus::P[abacus::F].x, -620, 0.06);
                                        EXPECT_NEAR(abacus::P[abacus::E].x, 628, 0.06);
                                        ExpectPoints(abacus::P, {
                                                                    {abacus::A, 180, 260},
                                                                    {abacus::B, 340, 228},
                                                                    {abacus::RightLow, 436, 292},
                                                                    {abacus::LeftHigh, 180, 220},
                                                                    {abacus::NearHigh, 340, 180},
                                                                    {abacus::RightHigh, 436, 260},
                                                                    {abacus::FarLow, 311.8, 307.1},
                                                                    {abacus::Centre, 322.2, 277.8},
                                                                    {abacus::TopLeft, 219.8, 265.0},
                                                                    {abacus::TopNear, 334.3, 243.8},
                                                                    {abacus::TopFar, 314.0, 300.8},
                                                                    {abacus::TopRight, 409.0, 288.6},
                                                                    {abacus::FootLeft, 219.8, 521.0},
                                                                    {abacus::FootNear, 334.3, 534.7},
                                                                    {abacus::FootRight, 409.0, 505.6},
                                                                    {abacus::Point1, 305.7, 249.1},
                                                                    {abacus::L, -1669, -1680, 1},
                                                                    {abacus::SecondaryArrow, 41.7, 272.0},
                                                                    {abacus::AStar, 305.7, 391.9},
                                                                    {abacus::RayArrow, 41.7, 114.9},
                                                                    {abacus::Point3, 202.8, 268.1},
                                                                    {abacus::Point2, 334.3, 391.0},
                                                                    {abacus::Point4, 219.8, 288.6},
                                                                    {abacus::BackLeftEnd, 219.8, 274.2},
                                                                    {abacus::BackRightEnd, 409.0, 295.3},
                                                                });
                                    }});
    EXPECT_TRUE(ran);
}

constexpr COLORREF DarkBlue = 12451840;  // ThinPen 4

// Whether a pixel of the colour lies within a pixel of the design point.
bool ColourNear(double x, double y, COLORREF colour) {
    const int cx = Trunc(x * ScaleX), cy = Trunc(y * ScaleY);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (GetPixel(ScreenDC, cx + dx, cy + dy) == colour) return true;
    return false;
}

// The last step of 16.24 takes away the part of the shadow line N-H* that
// the balcony hides (from N to point 27) without a crumb of it, at both
// sizes; step 8 had drawn it.
TEST(Illustration16_24, LastStepLeavesNoCrumbOfTheHiddenShadowLine) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        // Points of N (170, 326.4) - 27 (175.1, 334.5) clear of the marks.
        const double along[] = {0.35, 0.5, 0.65};
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 16.24", "press 8"});
             },
             [&] {
                 ASSERT_EQ(StepIndex, 9);
                 for (double t : along)
                     EXPECT_TRUE(ColourNear(170 + t * 5.1, 326.4 + t * 8.1, DarkBlue)) << "drawn at " << t;
             },
             [] { bt::Driver({"press 1"}); },
             [&] {
                 ASSERT_EQ(StepIndex, 10);
                 for (double t : along)
                     EXPECT_FALSE(ColourNear(170 + t * 5.1, 326.4 + t * 8.1, DarkBlue)) << "left at " << t;
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

// Step 2 of 16.25 clears the construction of step 0 (the diagonals of the
// abacus' lower face and the mark of their crossing) and redraws the
// figure without it.
TEST(Illustration16_25, SecondStepClearsTheConstruction) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 16.25", "press 1"});
         },
         [] {
             ASSERT_EQ(StepIndex, 2);
             EXPECT_TRUE(ColourNear(322.2, 277.8 - 3, DarkBlue));
         },
         [] { bt::Driver({"press 1"}); },
         [] {
             ASSERT_EQ(StepIndex, 3);
             for (int dy = -6; dy <= 6; dy += 2)
                 for (int dx = -6; dx <= 6; dx += 2)
                     EXPECT_EQ(GetPixel(ScreenDC, Trunc(322.2 * ScaleX) + dx, Trunc(277.8 * ScaleY) + dy),
                               RGB(255, 255, 255));
         }});
    EXPECT_TRUE(ran);
}

// Once the last step is drawn a further press or click draws nothing.
TEST(Illustrations16_24, NothingAfterTheLastStep) {
    for (const char* open : {"open 16.24", "open 16.25"}) {
        std::vector<COLORREF> before;
        auto picture = [] {
            std::vector<COLORREF> p;
            for (int y = 0; y < ScreenHeight; y += 2)
                for (int x = 0; x < ScreenWidth; x += 2) p.push_back(GetPixel(ScreenDC, x, y));
            return p;
        };
        const bool ran = bt::RunMorlin({[open] {
                                            bt::Driver({open, "press 9"});
                                        },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 10);
                                            before = picture();
                                        },
                                        [] { bt::Driver({"press 2"}); },
                                        [&] {
                                            EXPECT_EQ(StepIndex, 10);
                                            EXPECT_TRUE(before == picture()) << open;
                                        }});
        EXPECT_TRUE(ran) << open;
    }
}

}  // namespace

namespace {

bool WhitePixel(int x, int y) { return GetPixel(ScreenDC, x, y) == RGB(255, 255, 255); }

// The first column holding ink in the device rows of a design band, from
// design x0 on.
int FirstInkColumn(double x0, double y0, double y1) {
    for (int x = Trunc(x0 * ScaleX); x < ScreenWidth; ++x)
        for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y)
            if (!WhitePixel(x, y)) return x;
    return -1;
}

// The lines of both illustrations' pages stand at their design x up to
// ScaleY 1.5 (1.5 itself included, the float 1.5 being exactly 1.5) and
// move left by 10 (16.24) or 5 (16.25) times ScaleX above it: the second
// line of each first page starts there in every band.
TEST(Pages16_24, LinesStartAtTheBandShift) {
    struct Case {
        int width, height;
        double k;  // the shift, times ScaleX
    };
    const Case cases[] = {
        {800, 600, 0}, {960, 720, 0}, {1200, 900, 0}, {1280, 960, 1}, {1384, 1038, 1}, {1600, 1200, 1},
    };
    struct Page {
        const char* open;
        double x, y, shift, scanFrom;
    };
    const Page pages[] = {
        {"open 16.24", 429, 30, -10, 410},
        {"open 16.25", 310, 30, -5, 290},
    };
    for (const Page& page : pages)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << page.open << " at " << c.width << "x" << c.height);
            const bool ran = bt::RunMorlin({[page] { bt::Driver({page.open}); },
                                            [page, c] {
                                                ASSERT_EQ(StepIndex, 1);
                                                const double start = page.x * ScaleX + Trunc(c.k * page.shift * ScaleX);
                                                const int ink = FirstInkColumn(page.scanFrom, page.y + 3, page.y + 18);
                                                EXPECT_NEAR(ink, start, 2);
                                            }},
                                           bt::Size(c.width, c.height));
            EXPECT_TRUE(ran);
        }
}

}  // namespace

namespace {

// The fill of 16.25's cast shadow (step 8) keeps the construction lines
// along its edges from point 4 to A* and from A* to point 2 whole: each
// point along them has the line's dark blue within a pixel, at both sizes,
// rather than the few pixels of it the fill's edge leaves.
TEST(Illustration16_25, CastShadowKeepsItsEdgeLinesWhole) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.25", "press 8"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 9);
                                            struct Edge {
                                                int from, to;
                                            };
                                            using namespace abacus;
                                            for (const Edge& e : {Edge{Point4, AStar}, Edge{AStar, Point2}})
                                                for (double t = 0.2; t < 0.85; t += 0.1) {
                                                    const double x = P[e.from].x + t * (P[e.to].x - P[e.from].x);
                                                    const double y = P[e.from].y + t * (P[e.to].y - P[e.from].y);
                                                    EXPECT_TRUE(ColourNear(x, y, DarkBlue))
                                                        << e.from << "-" << e.to << " at " << t;
                                                }
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

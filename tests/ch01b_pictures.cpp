// Chapter 1, illustrations 1.12 and 1.13: erases and tints leave no crumbs
// and cover no trace.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/ch01_part2.h"
#include "tests/browser_harness.h"
#include "kit/page_ink.h"

namespace {

// The ink of a whole text written at device x in the font selected in
// ScreenDC.
InkSpan InkOf(double x, const char* text) { return TextInk(SelectedFont, x, text, std::strlen(text)); }


COLORREF PixelAt(double x, double y) { return GetPixel(ScreenDC, (int)x, (int)y); }

// 1.12, step 19 clears the drawing column for figure C on the two-view
// drawing; the profile trace of step 18 reaches past the column and must go
// with it.
TEST(Pictures1_12, ProfileTraceOfFigureCLeavesNoCrumbs) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.12", "press 18"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 19);
        // The 2-pixel trace ends within two pixels of the column's edge, so
        // its pen reaches past the white rectangle.
        ASSERT_GT(Dev(plane_on_two_views::Found().profileTraceEnd).x + 2, 380 * ScaleX);
        bt::Key(' ');
    });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 20);
        const int edge = (int)(380 * ScaleX);
        const Pt end = Dev(plane_on_two_views::Found().profileTraceEnd);
        int inked = 0;
        for (int x = edge - 1; x <= edge + 4; ++x) {
            for (int y = (int)end.y - 4; y <= (int)end.y + 4; ++y) {
                if (PixelAt(x, y) != 0xFFFFFF) ++inked;
            }
        }
        EXPECT_EQ(inked, 0);
    });
    steps.push_back([] { bt::Key(27); });
    for (bt::Options size : {bt::Size(800, 600), bt::Size(1600, 1200)}) {
        EXPECT_TRUE(bt::RunMorlin(steps, size)) << size.width;
    }
}

// 1.13, step 7 tints the horizontal view of Ω from its horizontal trace on;
// the trace stays drawn.
TEST(Pictures1_13, TintOfOmegaKeepsItsHorizontalTrace) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.13", "press 7"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 8);
        int blue = 0;
        const Pt middle = Dev(planes_in_particular_positions::OmegaHorizontalTraceMiddle());
        for (int dx = -2; dx <= 2; ++dx) {
            if (PixelAt(middle.x + dx, middle.y) == 12451840) ++blue;
        }
        EXPECT_GE(blue, 2);
    });
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// 1.13: the subscript of П stands clear of the Π's ink (a design unit of
// white after it) on the rows of the subscript, and is drawn right after.
struct IndexedRelationCase {
    int step;
    const char* text;
    double dx, dy, subDy;
};
TEST(Pictures1_13, SubscriptOfPiStandsClearOfIt) {
    // clang-format off
    const IndexedRelationCase cases[] = {
        {5, "W ^ P", -100, -30, -20}, {9, "Q ^ P", -120, -40, -30}, {17, "L || P", -40, -35, -25},
        {19, "G || P", -160, -80, -70}, {21, "F || P", -140, -60, -50}};
    // clang-format on
    for (bt::Options size : {bt::Size(800, 600), bt::Size(1600, 1200)}) {
        for (const IndexedRelationCase& c : cases) {
            std::vector<bt::Step> steps;
            steps.push_back([c] { bt::Driver({"open 1.13", "press " + std::to_string(c.step)}); });
            steps.push_back([c] {
                ASSERT_EQ(StepIndex, c.step + 1);
                SelectFont(0, (int)(21 * ScaleY), Symbol, Regular);
                const Pt at = Dev(planes_in_particular_positions::RelationPoint(c.text[0]));
                const InkSpan pi = InkOf((int)(at.x + c.dx * ScaleX), c.text);
                ReleaseFont();
                const int top = (int)(at.y + c.subDy * ScaleY), bottom = top + (int)(14 * ScaleY);
                int clearInk = 0, digitInk = 0;
                for (int y = top; y < bottom; ++y) {
                    for (int x = (int)pi.right; x < (int)(pi.right + ScaleX); ++x) {
                        if (PixelAt(x, y) != 0xFFFFFF) ++clearInk;
                    }
                    for (int x = (int)(pi.right + ScaleX); x < (int)(pi.right + 12 * ScaleX); ++x) {
                        if (PixelAt(x, y) == 0) ++digitInk;
                    }
                }
                EXPECT_EQ(clearInk, 0) << c.text;
                EXPECT_GT(digitInk, 0) << c.text;
            });
            steps.push_back([] { bt::Key(27); });
            EXPECT_TRUE(bt::RunMorlin(steps, size)) << size.width << " " << c.text;
        }
    }
}

// The fit of a drawn piece into a room: kept inside, moved the least way,
// centred in a room too narrow.
TEST(Pictures1_13, FitSpanIntoMovesThePieceTheLeast) {
    struct Case {
        double x, a, b, lo, hi, want;
    };
    // clang-format off
    const Case cases[] = {{10, 0, 4, 5, 30, 10}, {3, 0, 4, 5, 30, 5}, {28, 0, 4, 5, 30, 26},
                          {20, -1, 1, 5, 1e9, 20}, {0, -1, 1, 5, 1e9, 6}, {9, 0, 10, 5, 9, 2}};
    // clang-format on
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FitSpanInto(c.x, c.a, c.b, c.lo, c.hi), c.want);
}

// 1.13, page 9: the digit of П3 stands a column clear of its П, and the full
// stop that ends the line follows the digit's ink: right of the П the line's
// rows hold two inks, the digit and then the point a unit after it (the
// point at its place in a padded string stood most of a blank away).
TEST(Pictures1_13, DigitOfPage9StandsBetweenPiAndPoint) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.13", "press 13"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 14);
        const std::string head = "Значит, пл. ABC перпендикулярна П";
        const double shift = ScaleY > 1.65 ? (int)(-10 * ScaleX) : 0;
        const int x = (int)(430 * ScaleX + shift), top = (int)(410 * ScaleY);
        SelectFont(0, (int)(20 * TextScaleY), Times, Regular);
        const InkSpan pi = InkOf(x, head.c_str());
        ReleaseFont();
        std::vector<bool> inked;
        for (int c = (int)pi.right; c < (int)(pi.right + 30 * ScaleX); ++c) {
            bool any = false;
            for (int y = top; y < top + (int)(30 * ScaleY); ++y) any = any || PixelAt(c, y) != 0xFFFFFF;
            inked.push_back(any);
        }
        // The inked runs of columns: [first, last) each.
        std::vector<std::pair<int, int>> runs;
        for (int c = 0; c < (int)inked.size(); ++c) {
            if (!inked[c]) continue;
            if (runs.empty() || runs.back().second != c) runs.push_back({c, c});
            runs.back().second = c + 1;
        }
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_GT(runs[0].first, 0);  // white beside the П
        const int room = runs[1].first - runs[0].second;
        EXPECT_GE(room, 1);
        EXPECT_LE(room, 2 * ScaleX);  // a unit after the digit, far less than a blank
    });
    steps.push_back([] { bt::Key(27); });
    for (bt::Options size : {bt::Size(800, 600), bt::Size(1600, 1200), bt::Size(1024, 768)}) {
        EXPECT_TRUE(bt::RunMorlin(steps, size)) << size.width;
    }
}

// 1.12, steps 10 and 15 take back the red of the trace's projection; the
// sketch's axis inside the tinted triangle keeps the tint on both sides.
TEST(Pictures1_12, UndoneHighlightLeavesTheTintAlongTheSketchAxis) {
    for (int step : {10, 15}) {
        std::vector<bt::Step> steps;
        steps.push_back([step] { bt::Driver({"open 1.12", "press " + std::to_string(step)}); });
        steps.push_back([step] {
            ASSERT_EQ(StepIndex, step + 1);
            int white = 0;
            const Pt o = Dev(plane_on_two_views::Found().sketchOrigin);
            for (int x = (int)(Dev(plane_on_two_views::Found().sigmaOnX).x + 6 * ScaleX); x < (int)(o.x - 4 * ScaleX);
                 ++x) {
                for (int y = (int)o.y - 3; y <= (int)o.y + 3; ++y) {
                    if (PixelAt(x, y) == 0xFFFFFF) ++white;
                }
            }
            EXPECT_EQ(white, 0) << step;
        });
        steps.push_back([] { bt::Key(27); });
        for (bt::Options size : {bt::Size(800, 600), bt::Size(1600, 1200)}) {
            EXPECT_TRUE(bt::RunMorlin(steps, size)) << size.width;
        }
    }
}

// The pages of 1.10-1.13 end left of the right margin (design x 795) after
// every step, on screens narrower than 4:3 too (their pictures 800x600,
// 1024x768 and 1280x960) and below 800x600; only the axis X of 1.10, which
// runs to the window's edge, may cross it.
TEST(Pictures1_10to1_13, PagesEndLeftOfTheMargin) {
    struct Case {
        const char* item;
        int steps;
    };
    const Case cases[] = {{"1.10", 25}, {"1.11", 9}, {"1.12", 22}, {"1.13", 22}};
    for (bt::Options size : {bt::Size(800, 700), bt::Size(1024, 1024), bt::Size(1280, 1024), bt::Size(640, 480)}) {
        for (const Case& c : cases) {
            std::vector<bt::Step> steps;
            steps.push_back([c] { bt::Driver({std::string("open ") + c.item}); });
            for (int k = 0; k < c.steps; ++k) {
                steps.push_back([c, k] {
                    const int margin = (int)(795 * ScaleX);
                    const bool axis = std::string(c.item) == "1.10";
                    int inked = 0;
                    for (int y = 0; y < ScreenHeight; ++y) {
                        if (axis && std::abs(y - Trunc(intersecting_and_skew_segments::Found().axisY * ScaleY)) <= 2)
                            continue;
                        for (int x = margin; x < ScreenWidth; ++x) {
                            if (PixelAt(x, y) != 0xFFFFFF) ++inked;
                        }
                    }
                    EXPECT_EQ(inked, 0) << c.item << " step " << k << " at " << ScreenWidth << "x" << ScreenHeight;
                    if (k + 1 < c.steps) bt::Key(' ');
                });
            }
            steps.push_back([] { bt::Key(27); });
            EXPECT_TRUE(bt::RunMorlin(steps, size)) << size.width << " " << c.item;
        }
    }
}

}  // namespace

// Illustration 8.13: the cone is found where the construction puts it: the
// apex, the base centre and the radius on the second new plane, the radius
// segment shown 1.1 times as long, and in the finished drawing the apex
// with the ellipses of the base and their contour generators.  On a 16:9
// client the ellipses stay finite and on the screen; with the text hidden
// the pages leave their column white.
#include <cmath>

#include "chapters/ch08/ch08.h"
#include "tests/browser_harness.h"

namespace {

constexpr COLORREF Red = 255, DarkBlue = 0xbe0000;

// Whether a pixel of the colour lies within r pixels of (x, y).
bool InkNear(double x, double y, COLORREF colour, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (GetPixel(ScreenDC, static_cast<int>(x) + dx, static_cast<int>(y) + dy) == colour) return true;
    return false;
}

struct Point {
    const char* name;
    double x, y;
};

// At 800x600: the points the construction reaches, within 2 pixels.
TEST(Cone8_13, ApexCentreAndRadiusOnTheSecondNewPlane) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 8.13", "press 27"});
         },
         [] {
             ASSERT_EQ(StepIndex, 28);
             // S'' and O'' on the second new plane are red dots.
             for (const Point& p : {Point{"S''", 730, 137}, Point{"O''", 627, 224}})
                 EXPECT_TRUE(InkNear(p.x, p.y, Red, 2)) << p.name;
             // The new views of 3, 5, K.
             for (const Point& p : {Point{"3'", 391, 80}, Point{"5'", 477, 119}, Point{"5''", 578, 166}})
                 EXPECT_TRUE(InkNear(p.x, p.y, Red, 3)) << p.name;
             EXPECT_TRUE(InkNear(424, 54, DarkBlue, 3)) << "K'";
             // The radius segment from (650, 30): 1.1 R, about 83.5 pixels.
             int x = 650;
             while (GetPixel(ScreenDC, x, 30) == Red) ++x;
             EXPECT_NEAR(x - 650, 83.5, 1.5);
         }});
    EXPECT_TRUE(ran);
}

TEST(Cone8_13, FinishedDrawingShowsTheEllipsesAndTheirContourGenerators) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 8.13", "press 40"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 41);
                                        // The frontal ellipse's points 185 and 115, where its contour
                                        // generators touch it.
                                        const std::vector<SampledPoint> frontal = ConeBaseOutline(Projection::Front);
                                        EXPECT_NEAR(frontal[185].at.x, 158, 2);
                                        EXPECT_NEAR(frontal[185].at.y, 146, 2);
                                        EXPECT_NEAR(frontal[115].at.x, 80, 2);
                                        EXPECT_NEAR(frontal[115].at.y, 256, 2);
                                        // Apexes and the points where the generators touch the ellipses.
                                        for (const Point& p :
                                             {Point{"S''", 53, 155}, Point{"S'", 53, 504}, Point{"185", 158, 146},
                                              Point{"115", 80, 256}, Point{"10", 182, 474}, Point{"90", 78, 374}})
                                            EXPECT_TRUE(InkNear(p.x, p.y, DarkBlue, 2)) << p.name;
                                        // Halfway along each generator.
                                        for (const Point& p : {Point{"S''-185", (53 + 158) / 2.0, (155 + 146) / 2.0},
                                                               Point{"S'-90", (53 + 78) / 2.0, (504 + 374) / 2.0}})
                                            EXPECT_TRUE(InkNear(p.x, p.y, DarkBlue, 2)) << p.name;
                                    }});
    EXPECT_TRUE(ran);
}

// On a 16:9 client the construction still gives finite ellipses near the
// screen (the contour indices are fixed, so the generators may cross the
// ellipses there).
TEST(Cone8_13, WideClientKeepsTheEllipsesOnTheScreen) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 8.13", "press 40"});
                                    },
                                    [] {
                                        for (const Projection seen : {Projection::Front, Projection::Plan})
                                            for (const SampledPoint& p : ConeBaseOutline(seen)) {
                                                ASSERT_LT(std::abs(Sx(p.at.x)), 2 * (ScreenWidth + ScreenHeight));
                                                ASSERT_LT(std::abs(Sy(p.at.y)), 2 * (ScreenWidth + ScreenHeight));
                                            }
                                    }},
                                   bt::Size(1920, 1080));
    EXPECT_TRUE(ran);
}

// With the text hidden the problem statement and the stage pages draw
// nothing: right of the drawing the screen stays white at every step that
// prints a page, white panels and rules included.
TEST(Cone8_13, HiddenTextLeavesThePagesColumnWhite) {
    const bool ran = bt::RunMorlin({[] {
                                        TextHidden = 1;
                                        bt::Driver({"open 8.13", "press 4"});
                                    },
                                    [] {
                                        // Steps 0-4: the sketch is at the top, the pages below y 300.
                                        for (int y = 300; y < ScreenHeight; y += 2)
                                            for (int x = 400; x < ScreenWidth; x += 2)
                                                ASSERT_EQ(GetPixel(ScreenDC, x, y), 0xFFFFFFu) << x << ", " << y;
                                        bt::Driver({"press 36"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 41);
                                        for (int y = 0; y < ScreenHeight; y += 2)
                                            for (int x = 400; x < ScreenWidth; x += 2)
                                                ASSERT_EQ(GetPixel(ScreenDC, x, y), 0xFFFFFFu) << x << ", " << y;
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

// Chapter 15, item 25: what the steps of 15.25 leave on the screen.
#include "chapters/ch15/ch15_20.h"
#include "tests/browser_harness.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Blue = 0xbe0000;

COLORREF At(int x, int y) { return GetPixel(ScreenDC, x, y); }
COLORREF AtDesign(double x, double y) { return At(Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// The sizes the pictures are checked at: the 800x600 design, a client in
// the second band and the full-HD client.
const bt::Options Sizes[] = {bt::Size(800, 600), bt::Size(1024, 768), bt::Size(1384, 1038)};

// With the pages hidden, the labels of the first steps are black whatever
// text colour was selected before step 0 (the browser's open sets black,
// but a card frame leaves its title's red or grey, and no page sets black
// while hidden).  The labels S1, P1 and h2 of step 1 hold black ink and no
// other.
TEST(Illustration15_25, LabelsAreBlackWithTheTextHidden) {
    struct Box {
        const char* label;
        double x0, y0, x1, y1;   // design units, clear of every line and mark
    };
    const Box boxes[] = {
        {"S1", 113, 528, 140, 552},
        {"P1", 128, 462, 150, 483},
        {"h2", 11, 274, 30, 294},
    };
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.25"}); },
                                        [&boxes] {
                                            TextHidden = 1;
                                            SetTextColor(ScreenDC, 255);   // a hovered card's title
                                            ClearScreen();
                                            StepIndex = 0;
                                            Illustration15_25();
                                            Illustration15_25();
                                            ASSERT_EQ(StepIndex, 2);
                                            for (const Box& b : boxes) {
                                                int black = 0;
                                                for (int y = Trunc(b.y0 * ScaleY); y < Trunc(b.y1 * ScaleY); ++y)
                                                    for (int x = Trunc(b.x0 * ScaleX); x < Trunc(b.x1 * ScaleX); ++x) {
                                                        const COLORREF c = At(x, y);
                                                        if (c == 0) ++black;
                                                        else ASSERT_EQ(c, White) << b.label << " at " << x << "," << y;
                                                    }
                                                EXPECT_GT(black, 10) << b.label;
                                            }
                                            TextHidden = 0;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// Step 13 erases the first elevation with its labels but stops above the
// plan's back corner (170, 346.667): the corner's thick edges keep their
// ink, while the first ground line k2 (y 316.667) is gone left of the
// elevation.
TEST(Illustration15_25, LowHorizonKeepsThePlan) {
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin(
            {[] { bt::Driver({"open 15.25", "press 13"}); },
             [] {
                 ASSERT_EQ(StepIndex, 14);
                 const int cx = Trunc(170 * ScaleX), cy = Trunc(346.667 * ScaleY);
                 int blue = 0;
                 for (int y = cy - 1; y <= cy + 1; ++y)
                     for (int x = cx - 3; x <= cx + 3; ++x)
                         if (At(x, y) == Blue) ++blue;
                 EXPECT_GE(blue, 4) << "the plan's back corner";
                 for (double x = 20; x < 80; x += 0.5) ASSERT_EQ(AtDesign(x, 316.667), White) << x;
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

// The last step erases the lines to P that ran on from the openings' back
// feet: nothing is left of them between the back plane and P (away from
// the front jambs they passed behind), and P keeps its mark.
TEST(Illustration15_25, FrontalPerspectiveLeavesNoCrumbs) {
    struct Stretch {
        double x, y;           // the back foot (design units); the line runs to P (400, 420)
        double t0, t1;         // the part checked, as fractions of the way to P
    };
    const Stretch stretches[] = {
        {358.75, 487.5, 0.1, 0.75},   // short of the letter P
        {441.25, 487.5, 0.1, 0.75},
        {538.75, 487.5, 0.1, 0.4},    // then behind the jambs x 475, 455 and 441.25
        {538.75, 487.5, 0.75, 0.9},
    };
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin(
            {[] { bt::Driver({"open 15.25", "press 78"}); },
             [&stretches] {
                 ASSERT_EQ(StepIndex, 79);
                 for (const Stretch& s : stretches)
                     for (double t = s.t0; t <= s.t1; t += 0.005) {
                         const int x = Trunc((s.x + t * (400 - s.x)) * ScaleX);
                         const int y = Trunc((s.y + t * (420 - s.y)) * ScaleY);
                         for (int dy = -1; dy <= 1; ++dy)
                             for (int dx = -1; dx <= 1; ++dx)
                                 ASSERT_EQ(At(x + dx, y + dy), White) << "from " << s.x << " at t " << t;
                     }
                 EXPECT_EQ(At(QuadPts[0].x, QuadPts[0].y), Blue) << "P";
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

// Chapter 16, items 18 to 20: the shadow points the scenes construct,
// the figure of 16.19 whole after a ray over it is taken away, and the
// page of 16.18's inequality printed the same whatever page ran before it.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chapters/ch16/ch16_18.h"
#include "tests/browser_harness.h"

namespace {

constexpr COLORREF White = 0xFFFFFF;

std::vector<COLORREF> Pixels(double x1, double y1, double x2, double y2) {
    std::vector<COLORREF> v;
    for (int y = Trunc(y1 * ScaleY); y < Trunc(y2 * ScaleY); ++y)
        for (int x = Trunc(x1 * ScaleX); x < Trunc(x2 * ScaleX); ++x) v.push_back(GetPixel(ScreenDC, x, y));
    return v;
}

struct PointCase {
    int slot;
    double x, y;
    const char* name;
};

// The points each scene finds, against values worked out by hand: a
// shadow is where the ray meets its secondary projection.
// The points are read from the scene's table of points.
template <std::size_t N>
void ExpectPoints(const char* open, int presses, const PointTable<N>& table, const std::vector<PointCase>& cases) {
    const bool ran = bt::RunMorlin({[open, presses] {
                                        bt::Driver({open, "press " + std::to_string(presses)});
                                    },
                                    [open, &table, cases] {
                                        for (const PointCase& c : cases) {
                                            EXPECT_NEAR(table[c.slot].x, c.x, 0.06) << open << " " << c.name;
                                            EXPECT_NEAR(table[c.slot].y, c.y, 0.06) << open << " " << c.name;
                                        }
                                    }});
    EXPECT_TRUE(ran);
}

TEST(Illustration16_18, ShadowsOfTheFirstThreeScenes) {
    using namespace sources_in_perspective;
    ExpectPoints("open 16.18", 1, P,
                 {{A1Shadow, 31, 512, "A* of the sun in front"},
                  {A2Shadow, 405.86, 433.79, "A* of the sun behind"},
                  {A3Shadow, 760, 460, "A* of the parallel rays"},
                  {RayStart, 578, 278, "start of the ray"},
                  {ArcStart, 738.79, 438.79, "start of the angle's arc"}});
}

TEST(Illustration16_18, ShadowsOfTheLamps) {
    using namespace sources_in_perspective;
    ExpectPoints("open 16.18", 9, P,
                 {{AShadow, 94.41, 519.41, "A*"},
                  {CShadow, 231.67, 376.67, "C*"},
                  {BShadow, 45, 470, "B* level with L1"},
                  {A5Shadow, 567.37, 372.63, "A* of the lamp behind the viewer"}});
}

TEST(Illustration16_19, ConstructedPoints) {
    using namespace figure_in_perspective;
    ExpectPoints("open 16.19", 1, P,
                 {{AShadow, 455.8, 370.0, "A*"},
                  {F, 84, 285, "F"},
                  {NShadow, 307.1, 336.0, "N*"},
                  {T1, 402.9, 500.1, "T1"},
                  {K1, 425.8, 417.3, "K1"},
                  {T, 402.9, 258.7, "T"},
                  {H, 323.9, 232.3, "H"},
                  {K, 425.8, 210.0, "K"},
                  {GShadow, 386.6, 366.6, "G*"},
                  {TShadow, 493.9, 395.5, "T*"},
                  {KShadow, 499.5, 358.0, "K*"},
                  {HShadow, 420.6, 344.1, "H*"},
                  {P1Foot, 329.1, 450.3, "1'"},
                  {P2Foot, 398.0, 406.6, "2'"},
                  {P1, 329.1, 264.8, "1"},
                  {P2, 398.0, 216.1, "2"},
                  {AOnFigure, 357.1, 245.0, "A* on the figure"},
                  {P3Shadow, 451.3, 384.0, "3*"},
                  {P3, 344.2, 263.6, "3"},
                  {P4, 293.6, 254.3, "4"}});
}

// The staircase and the shadow points of 16.20, the first case (computed
// at the first step) and the second, with the landing (at step 49).
TEST(Illustration16_20, ShadowsOnTheStairs) {
    using namespace stairs_in_perspective;
    ExpectPoints("open 16.20", 1, P,
                 {{P8, 290.9, 373.9, "P8"},
                  {P22, 518.2, 346.7, "P22"},
                  {B, 258.75, 482.0, "B"},
                  {A, 258.75, 216.5, "A"},
                  {C, 370.05, 195.0, "C"},
                  {AShadow, 386.2, 325.4, "A*"},
                  {CShadow, 484.9, 346.7, "C*"},
                  {FBar, 937.0, 255, "F with one bar"},
                  {FBar2, 60, 994.6, "F with two bars"},
                  {N12, 443.2, 380.1, "12"},
                  {N18, 312.9, 463.9, "18"}});
}

TEST(Illustration16_20, ShadowOfTheSegmentNotParallelToTheRisers) {
    using namespace stairs_in_perspective;
    ExpectPoints("open 16.20", 50, P,
                 {{A1s, 258.1, 452.8, "A1"},
                  {As, 258.1, 164.8, "A"},
                  {Bs, 349, 536, "B"},
                  {MAShadow, 436.9, 289.7, "A*"},
                  {U, 25.6, 240, "U"},
                  {M5, 298.7, 330.6, "5"},
                  {M6, 403.0, 299.7, "6"},
                  {V, 604.5, 240, "V"},
                  {M7, 415.9, 338.3, "7"},
                  {M8, 445.0, 424.8, "8"},
                  {M9, 391.9, 486.3, "9"},
                  {S49, 391.4, 351.1, "P49"},
                  {S50, 406.1, 398.9, "P50"},
                  {S51, 374.8, 424.0, "P51"},
                  {P20, 875.5, 441.6, "P20"}});
}

// The thirteenth step takes away in white the ray L-H, which crosses the figure GHKT
// near H: the figure's fill must come back under it, with no white seam.
TEST(Illustration16_19, FigureStaysFilledWhereARayIsTakenAway) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.19", "press 12"});
                                        },
                                        [] {
                                            long red = 0;
                                            for (COLORREF c : Pixels(330, 240, 345, 255)) red += c == 255;
                                            ASSERT_GT(red, 0) << "the ray over the figure";
                                            bt::Driver({"press 1"});
                                        },
                                        [] {
                                            for (COLORREF c : Pixels(330, 240, 345, 255))
                                                ASSERT_EQ(c, COLORREF(13168890));
                                        }},
                                       size);
        EXPECT_TRUE(ran) << size.width << "x" << size.height;
    }
}

// With the text hidden, the bands the steps paint white over the pages are
// still painted (16.18 step 2, 16.19 step 14), but the bands that 16.20's
// pages 7 and 8 paint are not, since those pages do not run.
TEST(ShadowPagesInPerspective, BandsWithTheTextHidden) {
    struct Case {
        const char* open;
        int pressesBefore;  // up to the step before the wipe
        double x1, y1, x2, y2;
        bool wiped;
    };
    const Case cases[] = {
        {"open 16.18", 1, 0, 90, 800, 130, true},
        {"open 16.19", 13, 0, 0, 800, 100, true},
        {"open 16.20", 53, 0, 30, 800, 110, false},
        {"open 16.20", 58, 0, 10, 800, 130, false},
    };
    for (const Case& c : cases) {
        auto before = std::make_shared<std::vector<COLORREF>>();
        const bool ran = bt::RunMorlin({[c] {
                                            bt::Driver({c.open, "press " + std::to_string(c.pressesBefore)});
                                        },
                                        [c, before] {
                                            *before = Pixels(c.x1, c.y1, c.x2, c.y2);
                                            long ink = 0;
                                            for (COLORREF p : *before) ink += p != White;
                                            ASSERT_GT(ink, 100) << c.open << ": the text to be painted over";
                                            TextHidden = 1;
                                            bt::Driver({"press 1"});
                                        },
                                        [c, before] {
                                            const std::vector<COLORREF> after = Pixels(c.x1, c.y1, c.x2, c.y2);
                                            if (c.wiped) {
                                                for (COLORREF p : after) ASSERT_EQ(p, White) << c.open;
                                            } else {
                                                EXPECT_TRUE(after == *before) << c.open << " " << c.pressesBefore;
                                            }
                                        }});
        EXPECT_TRUE(ran) << c.open << " " << c.pressesBefore;
    }
}

// The page of the inequality LL1 < AA1 places its names by the words
// before them, not by a correction some other page left in TextShiftX.
TEST(Illustration16_18, InequalityPageIgnoresOtherPagesCorrections) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 16.18"}); },
                                        [] {
                                            WhiteRectPx(0, 0, ScreenWidth, ScreenHeight);
                                            TextShiftX = 0;
                                            Text16_18Page4();
                                            const std::string first = bt::ScreenBytes();
                                            WhiteRectPx(0, 0, ScreenWidth, ScreenHeight);
                                            TextShiftX = Trunc(12 * ScaleX + 300);
                                            Text16_18Page4();
                                            EXPECT_EQ(bt::ScreenBytes(), first);
                                        }},
                                       size);
        EXPECT_TRUE(ran) << size.width << "x" << size.height;
    }
}

}  // namespace

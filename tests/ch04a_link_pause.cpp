// Illustration 4.13, steps 3 and 6: the line of connection of the level
// line's second point is shown, the picture stays for half a second and the
// line is taken away: outside the triangles its track is white again, and
// the axis it crossed is whole.
#include "chapters/ch04/ch04.h"
#include "tests/browser_harness.h"

namespace {

// At 800x600 the link of point 1 stands at x 251, between the axis (y 280)
// and the horizontal triangle (from y 437 at that x).
constexpr int LinkX = 251;
constexpr COLORREF LinkGreen = 3978260;

bool LinkDrawn() {
    for (int y = 300; y < 420; y += 10)
        if (GetPixel(ScreenDC, LinkX, y) != LinkGreen) return false;
    return true;
}

bool Blank(int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (GetPixel(ScreenDC, x + dx, y) != 0xFFFFFF) return false;
    return true;
}

TEST(Chapter4LinkPause, TheLinkStaysHalfASecondAndGoes) {
    static DWORD before = 0;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 4.13", "press 2"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 3);
                                        EXPECT_TRUE(LinkDrawn());
                                        before = GetTickCount();
                                        bt::Driver({"press"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 4);
                                        EXPECT_GE(GetTickCount() - before, 500u);
                                        EXPECT_TRUE(Blank(LinkX, 300, 420));
                                        // The axis is whole where the link crossed it.
                                        for (int x = LinkX - 2; x <= LinkX + 2; ++x)
                                            EXPECT_EQ(GetPixel(ScreenDC, x, 280), 0u) << x;
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

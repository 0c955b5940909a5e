// Chapter 15, items 29 to 31: what the steps leave on the screen where a
// step erases by painting over in white, or paints a band white whether or
// not the text is shown.
#include "chapters/ch15/ch15_29.h"
#include "tests/browser_harness.h"

#include <string>

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Blue190 = RGB(0, 0, 190);

COLORREF PixelAt(Pt p) { return GetPixel(ScreenDC, Trunc(p.x), Trunc(p.y)); }
Pt Device(int i) { return {static_cast<double>(QuadPts[i].x), static_cast<double>(QuadPts[i].y)}; }

// Every pixel of a device rectangle (right and bottom excluded) is white.
void ExpectWhite(double x1, double y1, double x2, double y2, const std::string& what) {
    for (int y = Trunc(y1); y < Trunc(y2); ++y)
        for (int x = Trunc(x1); x < Trunc(x2); ++x)
            ASSERT_EQ(GetPixel(ScreenDC, x, y), White) << what << " at " << x << ", " << y;
}

const bt::Options Sizes[] = {bt::Size(800, 600), bt::Size(1024, 768), bt::Size(1384, 1038)};

// Step 5 of 15.29 takes L1 and F1 off the base line: their marks, letters,
// indices and green connectors leave no crumb, and the base line is whole
// again under them.  The front view, whose corners come top-right first,
// is outlined all the same.
TEST(Illustration15_29, BaseLinePointsLeaveNoCrumbs) {
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.29"}); },
                                        [] {
                                            ASSERT_EQ(StepIndex, 1);
                                            // The top side G''-C'' of the front view, at y 173.
                                            EXPECT_EQ(PixelAt({Sx(108), Sy(173)}), Blue190);
                                            bt::Driver({"press 5"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 6);
                                            const double base = QuadPts[19].y, horizon = QuadPts[25].y;
                                            for (int i : {21, 22}) {
                                                const double x = QuadPts[i].x;
                                                const std::string name = i == 21 ? "L1" : "F1";
                                                ExpectWhite(x - Sx(6), base + 1, x + Sx(16), base + Sy(27), name);
                                                ExpectWhite(x - Sx(6), base - Sy(16), x + Sx(6), base, name);
                                                ExpectWhite(x - 1, horizon + Sy(4), x + 2, horizon + Sy(16), name);
                                                EXPECT_EQ(PixelAt({x, base}), COLORREF(0)) << name;
                                            }
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// The bands that steps paint white before a new page: also with the text
// hidden, the band is white from the left edge to the right one, and what
// earlier pages printed there is gone.
struct Band {
    const char* open;
    int before;        // presses before the text is hidden
    double bottom;     // design y of the band's lower edge
};
const Band Bands[] = {
    {"open 15.30", 14, 170},   // step 14: page 5 of step 13 goes
    {"open 15.31", 5, 110},    // step 5: page 1 goes
    {"open 15.31", 22, 170},   // step 22: page 2 goes
};

TEST(Chapter15Items29To31, TextBandsAreWhiteWithTheTextHidden) {
    for (const Band& band : Bands) {
        for (const auto& size : {Sizes[0], Sizes[2]}) {
            const bool ran = bt::RunMorlin({[&band] {
                                                bt::Driver({band.open, "press " + std::to_string(band.before - 1)});
                                            },
                                            [&band] {
                                                ASSERT_EQ(StepIndex, band.before);
                                                TextHidden = 1;
                                                bt::Driver({"press 1"});
                                            },
                                            [&band] {
                                                ASSERT_EQ(StepIndex, band.before + 1);
                                                ExpectWhite(0, 0, ScreenWidth, Trunc(Sy(band.bottom)), band.open);
                                            }},
                                           size);
            EXPECT_TRUE(ran) << band.open << " step " << band.before;
        }
    }
}

// Step 48 of 15.31 paints the third worked direction over in white, several
// of its lines from the other end than they were drawn from.  The far ends
// of the two diameters (p70, p71) keep no blue pixel, and the corners the
// erased lines ran into keep their lines: H and M of the trapezium, the
// corner (x_H, y50) of the half-rectangle.  Step 28 erases P-M, drawn from
// M, and M keeps its corner; step 33 erases the ray into that corner.
TEST(Illustration15_31, ErasedLinesLeaveNoPixelAndNoNick) {
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin(
            {[] { bt::Driver({"open 15.31", "press 28"}); },
             [] {
                 ASSERT_EQ(StepIndex, 29);
                 EXPECT_NE(PixelAt(Device(41)), White) << "M after step 28";
                 bt::Driver({"press 5"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 34);
                 EXPECT_NE(PixelAt({Device(42).x + Sx(0.5), Device(50).y}), White) << "corner after step 33";
                 bt::Driver({"press 15"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 49);
                 for (int i : {70, 71}) {
                     const Pt p = Device(i);
                     for (int dy = -1; dy <= 1; ++dy)
                         for (int dx = -1; dx <= 1; ++dx)
                             EXPECT_NE(PixelAt({p.x + dx, p.y + dy}), Blue190) << "p" << i << " " << dx << ", " << dy;
                 }
                 EXPECT_NE(PixelAt(Device(42)), White) << "H";
                 EXPECT_NE(PixelAt(Device(41)), White) << "M";
                 EXPECT_NE(PixelAt({Device(42).x + Sx(0.5), Device(50).y}), White) << "corner of the half-rectangle";
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

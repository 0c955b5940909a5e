// Chapter 4, illustrations 4.1-4.17: the constructed lines land where the
// geometry puts them.  At 800x600 (one device pixel per design unit) each
// case runs an illustration to a step and looks for the pen colour of a
// constructed line at a point nine tenths of the way to its far end, whose
// place follows from the given data; a wrong slope, side or length moves
// that point by many pixels.
#include <cstdlib>
#include <string>

#include "chapters/ch04/ch04.h"
#include "tests/browser_harness.h"

namespace {

struct Case {
    const char* item;
    int presses;
    const char* what;
    double x, y;      // design point on the constructed line
    COLORREF colour;  // the colour of its pen
};

constexpr COLORREF Red = 255;              // ThickPen 9
constexpr COLORREF TrueLength = 12824320;  // ThickPen 6

const Case Cases[] = {
    {"4.1", 3, "hypotenuse A''B0 of the depth difference", 202.3, 39.8, TrueLength},
    {"4.1", 6, "hypotenuse B'A0 of the height difference", 76.4, 437.0, TrueLength},
    {"4.4", 7, "|AB| laid off on h' from B' to C'", 279.1, 477.6, TrueLength},
    {"4.5", 6, "the given length laid off on the hypotenuse", 265.4, 393.0, Red},
    {"4.6", 4, "the true length laid along the axis to C", 430, 320, Red},
    {"4.9", 7, "hypotenuse A'B0 of the first plane", 378.5, 345.6, Red},
    {"4.10", 13, "hypotenuse L''K0 of the angle beta", 406.9, 124.1, Red},
    {"4.17", 8, "a'' through B'' lifted into the plane", 191.3, 258.2, Red},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.item << " " << c.what; }

// Whether a pixel within two of (x, y) has the colour.
bool ColourNear(double x, double y, COLORREF colour) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (GetPixel(ScreenDC, static_cast<int>(x) + dx, static_cast<int>(y) + dy) == colour) return true;
    return false;
}

class Chapter4Constructions : public testing::TestWithParam<Case> {};

TEST_P(Chapter4Constructions, LineLandsOnItsPoint) {
    const Case c = GetParam();
    const bool ran = bt::RunMorlin(
        {[c] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [c] {
             EXPECT_EQ(StepIndex, c.presses + 1);
             EXPECT_TRUE(ColourNear(c.x, c.y, c.colour)) << c.what;
             // Far from the point the colour is absent: the test sees the line, not a flood.
             EXPECT_FALSE(ColourNear(c.x + 40, c.y + 40, c.colour) && ColourNear(c.x - 40, c.y - 40, c.colour) &&
                          ColourNear(c.x + 40, c.y - 40, c.colour));
         }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Lines, Chapter4Constructions, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// The 4.7 plane whose two traces are one straight line of the drawing is
// rebuilt as a triangle with an angle of 120 degrees at A*: at equal scales
// A* lies at (575.4, 105.9) with its sides to B* (500, 170) and C* (755.2,
// 170) drawn in ThickPen 4.
TEST(Chapter4Constructions, StraightTracesRebuildAnObtuseAngle) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 4.7", "press 28"});
                                    },
                                    [] {
                                        const double ax = 575.4, ay = 105.9;
                                        EXPECT_TRUE(ColourNear(0.1 * 500 + 0.9 * ax, 0.1 * 170 + 0.9 * ay, 12451840));
                                        EXPECT_TRUE(ColourNear(0.1 * 755.2 + 0.9 * ax, 0.1 * 170 + 0.9 * ay, 12451840));
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

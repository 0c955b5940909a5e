// Chapter 6: the answers of the constructions are marked where the geometry
// puts them.  At 800x600 each answer's mark (a circle of radius 3) must have
// its rim within a pixel of the point the construction gives.
#include <cmath>

#include "chapters/ch06/ch06.h"
#include "tests/browser_harness.h"

namespace {

enum Look { Hollow, Filled, OnLine };

// A mark of radius 3 (white inside, or filled in its rim's colour) about the
// point, or a line of the colour through it.
struct Answer {
    double x, y;  // design units at 800x600
    COLORREF rim;
    Look look;
};

struct Case {
    const char* item;
    int presses;
    std::vector<Answer> answers;
    int width = 800, height = 600;  // the client; answers in design units scale with it
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.item << " after " << c.presses << " at " << c.width << "x" << c.height;
}

constexpr COLORREF DarkBlue = 0xbe0000;
constexpr COLORREF Red = 255;

// clang-format off
const Case Cases[] = {
    // 6.2: 1', 2', 1'', 2'' in the final picture.
    {"6.2", 9, {{122.0, 269.7, DarkBlue, Hollow}, {228.7, 234.1, DarkBlue, Hollow}, {122.0, 120.9, DarkBlue, Hollow},
                {228.7, 152.0, DarkBlue, Hollow}}},
    // 6.2: 1''1 and 2''1 on the section circle in the new view.
    {"6.2", 6, {{185.9, 461.4, Red, Hollow}, {282.8, 396.3, Red, Hollow}}},
    // 6.3: the centre O' and O'' of the sphere through the four points.
    {"6.3", 21, {{130.30, 303.84, Red, Filled}, {130.30, 22.40, Red, Filled}}},
    // 6.4: m' from (30.3, 383.9) to (103.0, 254.5), m'' from (30.3, 132.6)
    // to (103.0, 215.4): their ends and midpoints.
    {"6.4", 18, {{31.5, 381.8, Red, OnLine}, {66.65, 319.2, Red, OnLine}, {101.8, 256.6, Red, OnLine},
                 {31.5, 134.0, Red, OnLine}, {66.65, 174.0, Red, OnLine}, {101.8, 214.0, Red, OnLine}}},
    // 6.5: M', M'', N', N'' in the final picture.
    {"6.5", 12, {{214.3, 332.0, DarkBlue, Hollow}, {214.3, 39.4, DarkBlue, Hollow}, {108.1, 311.9, DarkBlue, Hollow},
                 {108.1, 137.0, DarkBlue, Hollow}}},
    // 6.6: the feet 1' and 2' of the two generators inclined at alpha.
    {"6.6", 6, {{87.24, 424.48, DarkBlue, Hollow}, {144.05, 232.94, DarkBlue, Hollow}}},
    // 6.8: M' and M'' in the final picture.
    {"6.8", 15, {{234.70, 346.02, Red, Filled}, {234.70, 104.11, Red, Filled}}},
    // 6.9: the points 1' and 2' of the two answers in the horizontal view.
    {"6.9", 15, {{90.57, 205.21, Red, Hollow}, {155.21, 228.71, Red, Hollow}}},
    // 6.12: B'1 and B'2 on the parallel of the sphere S(A, R).
    {"6.12", 12, {{80, 471.48, DarkBlue, Filled}, {80, 398.52, DarkBlue, Filled}}},
    // A 16:9 screen's picture is 4:3 (1440x1080): the same answers.
    {"6.12", 12, {{80, 471.48, DarkBlue, Filled}, {80, 398.52, DarkBlue, Filled}}, 1920, 1080},
    // 6.13: N' and N'' in the final picture.
    {"6.13", 8, {{167.8, 403.1, DarkBlue, Hollow}, {167.8, 162.5, DarkBlue, Hollow}}},
    // 6.16: the points 2 and 3 of AB in the result, and the moved result.
    {"6.16", 16, {{211.88, 73.45, DarkBlue, Hollow}, {211.88, 321.17, DarkBlue, Hollow},
                  {145.08, 104.63, DarkBlue, Hollow}, {145.08, 303.35, DarkBlue, Hollow}}},
    {"6.16", 17, {{261.88, 123.45, DarkBlue, Hollow}, {195.08, 353.35, DarkBlue, Hollow}}},
    // 6.17: O' and O'', the centre of the circle, at 800x600; the centre
    // strokes of both ellipses in the final picture pass through them.
    {"6.17", 6, {{139.2, 434.6, DarkBlue, Hollow}, {139.2, 102.2, DarkBlue, Hollow}}},
    {"6.17", 14, {{139.2, 434.6, 0, OnLine}, {139.2, 102.2, 0, OnLine}}},
    // 6.11: the frontal f'' from G (321.0, 172.5) to 3'' (151.5, 312) and
    // f' at the depth 155.7: the point 3'' and the lines' middles.
    {"6.11", 13, {{151.5, 312, DarkBlue, Hollow}, {236.25, 242.25, 12824320, OnLine}, {236.25, 467.7, 12824320, OnLine}}},
    // 6.15: the point 1 of the answer in both given views.
    {"6.15", 10, {{88.87, 285.26, DarkBlue, Hollow}, {88.87, 144.74, DarkBlue, Hollow}}},
};
// clang-format on

// Whether some pixel of the colour lies within distance r of (x, y).
bool InkNear(double x, double y, COLORREF colour, double r) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (std::hypot(dx, dy) <= r &&
                GetPixel(ScreenDC, static_cast<int>(x) + dx, static_cast<int>(y) + dy) == colour)
                return true;
    return false;
}

// Whether some pixel of the colour lies at distance 2 to 4 from (x, y).
bool RimAround(double x, double y, COLORREF colour) {
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const double d = std::hypot(dx, dy);
            if (d < 2 || d > 4) continue;
            if (GetPixel(ScreenDC, static_cast<int>(x) + dx, static_cast<int>(y) + dy) == colour) return true;
        }
    return false;
}

class Answers6 : public testing::TestWithParam<Case> {};

TEST_P(Answers6, MarksStandWhereTheGeometryPutsThem) {
    const Case& c = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [&] {
             EXPECT_EQ(StepIndex, c.presses + 1);
             for (Answer a : c.answers) {
                 a.x *= ScaleX;
                 a.y *= ScaleY;
                 if (a.look == OnLine) {
                     EXPECT_TRUE(InkNear(a.x, a.y, a.rim, 2)) << c.item << " at " << a.x << ", " << a.y;
                     continue;
                 }
                 EXPECT_TRUE(RimAround(a.x, a.y, a.rim)) << c.item << " at " << a.x << ", " << a.y;
                 if (a.look == Hollow)
                     EXPECT_EQ(GetPixel(ScreenDC, static_cast<int>(a.x), static_cast<int>(a.y)), 0xFFFFFFu)
                         << c.item << " at " << a.x << ", " << a.y;
                 else
                     EXPECT_EQ(GetPixel(ScreenDC, static_cast<int>(a.x), static_cast<int>(a.y)), a.rim)
                         << c.item << " at " << a.x << ", " << a.y;
             }
         }},
        bt::Size(c.width, c.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter6, Answers6, testing::ValuesIn(Cases));

}  // namespace

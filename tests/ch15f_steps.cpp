// Chapter 15, items 32 and 33: the points the constructions find (the
// root each solver is asked for, the lengths kept short or long on
// purpose), the erasure of 15.32's first base line, and the lines drawn in
// the pen an earlier call left selected, with the text shown and hidden.
#include <cmath>
#include <string>

#include "chapters/ch15/ch15_32.h"
#include "tests/browser_harness.h"

namespace {

using namespace right_angles;
using namespace further_perspective_problems;

struct Expected {
    int entry;
    double x, y;
};
struct Construction {
    const char* item;
    int presses;  // after the opening's step 0: the step that computes is presses
    std::vector<Expected> points;
    // The construction's own table.
    const Drawing& (*table)() = further_perspective_problems::Points;
};

// Design positions as the constructions state them, to two decimals.
// clang-format off
const Construction Constructions[] = {
    // 15.32 case 3: the lines of the frontal square through A.
    {"15.32", 6, {{frontal_square::A, 146, 444}, {frontal_square::Perp1Start, 236.93, 496.5},
                  {frontal_square::Perp1End, 55.07, 391.5}, {frontal_square::Perp2Start, 206.23, 357.99},
                  {frontal_square::Perp3Start, 60.07, 371.5}, {frontal_square::Perp3End, 176, 539}},
     right_angles::frontal_square::Points},
    // 15.32 case 8: E on h, F by the perpendicular at U, C, the line of the
    // plane that misses A, the trace T and the foot on the second base line.
    {"15.32", 20, {{segment_ab::E, 164, 320}, {segment_ab::F, 576.84, 320}, {segment_ab::C, 490.11, 376},
                   {segment_ab::NLineMark, 511.79, 306}, {segment_ab::NLineEnd, 505.28, 294.6},
                   {segment_ab::T, 437, 515}, {segment_ab::ADrop, 360, 510}, {segment_ab::T2, 396.11, 545}},
     right_angles::segment_ab::Points},
    // 15.33 problem 1: plan points on k, the picture, the secondary
    // projections, the perspectives, the trace and the vanishing point.
    {"15.33", 0, {{14, 597, 544}, {17, 597, 213.4}, {19, 205, 363.69}, {20, 205, 424.33},
                  {23, 516.62, 335}, {24, 631.83, 335}, {26, 492.5, 261.85}, {27, 680.6, 94.65},
                  {28, 516.62, 306.94}, {29, 631.83, 264.07}, {30, 516.62, 250.67}, {31, 631.83, 163.92},
                  {32, 441.2, 335}, {33, 768, 213.4}, {34, 441.2, 307.45}, {35, 768, 61.4}}},
    // 15.33 problem 2: S̿ at R = |MS̄| - 27 from M, the 60-degree side and
    // the marks that follow from it.
    {"15.33", 13, {{8, 150, 354}, {9, 366, 138}, {10, 192, 312}, {11, 142.72, 517.28}, {12, 61.81, 181.81},
                   {13, 309.71, 194.29}, {14, 106.86, 466.07}, {15, 201.19, 302.81}, {16, 201.19, 321.19},
                   {17, 210.38, 312}, {18, 257.98, 402.02}, {19, 260.81, 380.81}, {20, 248.79, 392.83},
                   {21, 84.61, 226.32}, {22, 111.75, 184.33}, {23, 349.77, 219.03}, {24, 349.77, 418.8}}},
    // 15.33 problem 3: S̿ on the half circle, S̄ at R + 15 from M, D.
    {"15.33", 27, {{problem3::E, 52.41, 349.06}, {problem3::F, 330, 146.13}, {problem3::M, 131.47, 291.26},
                   {problem3::O, 191.21, 247.59}, {problem3::SDoubleBar, 39.88, 165.98},
                   {problem3::SBar, 99.55, 458.43}, {problem3::D, 75.57, 385},
                   {problem3::MCorner1, 141.97, 283.59}, {problem3::MCorner2, 139.14, 301.76},
                   {problem3::MCorner3, 149.64, 294.08}, {problem3::SCorner1, 40.77, 178.95},
                   {problem3::SCorner2, 52.85, 165.09}, {problem3::SCorner3, 53.74, 178.06},
                   {problem3::PCorner1, 189.51, 392.67}, {problem3::PCorner2, 192.33, 374.51},
                   {problem3::PCorner3, 181.83, 382.18}}},
    // 15.33 problem 4: the vanishing points, G, O 5 above h, S̄ above h,
    // D 20 nearer to P, the ends of the 45-degree arcs.
    {"15.33", 37, {{problem4::Point1, 81.67, 520}, {problem4::Point2, 759.4, 520}, {problem4::G, 560.58, 442.34},
                   {problem4::O, 420.53, 515}, {problem4::Point3, 539.59, 520}, {problem4::SBar, 628.51, 247.46},
                   {problem4::D, 375.96, 520}, {problem4::FirstArcOn1, 583.76, 269.76},
                   {problem4::FirstArcOn3, 613.0, 294.99}, {problem4::SecondArcOn3, 616.1, 285.49},
                   {problem4::SecondArcAcross, 646.35, 283.26}}},
};
// clang-format on

TEST(Illustrations15_32And15_33, ConstructionsFindTheirPoints) {
    for (const Construction& c : Constructions) {
        const bool ran = bt::RunMorlin({[&] {
                                            std::vector<std::string> script = {std::string("open ") + c.item};
                                            if (c.presses) script.push_back("press " + std::to_string(c.presses));
                                            bt::Driver(script);
                                        },
                                        [&] {
                                            ASSERT_EQ(StepIndex, c.presses + 1) << c.item;
                                            for (const Expected& e : c.points) {
                                                EXPECT_NEAR(c.table().Stored(e.entry).x, e.x, 0.011)
                                                    << c.item << " step " << c.presses << " entry " << e.entry;
                                                EXPECT_NEAR(c.table().Stored(e.entry).y, e.y, 0.011)
                                                    << c.item << " step " << c.presses << " entry " << e.entry;
                                            }
                                        }});
        EXPECT_TRUE(ran) << c.item << " step " << c.presses;
    }
}

constexpr COLORREF White = 0xFFFFFF, Black = 0, Blue = RGB(0, 0, 190);

double DistanceToSegment(double px, double py, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

// 15.32 step 30 draws the first base line (y 515), its label and the trace
// line from A to T again in white: none of their pixels stays, except where
// a later line of the step crosses them.
TEST(Illustration15_32, FirstBaseLineLeavesNoCrumbs) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1600, 1200)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 15.32", "press 30"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 31);
                 const Drawing& d = right_angles::segment_ab::Points();
                 const Pt a = DrawnAt(d, segment_ab::A);
                 const Pt t = DrawnAt(d, segment_ab::T);
                 const Pt e = DrawnAt(d, segment_ab::E);
                 const Pt foot = DrawnAt(d, segment_ab::T2);
                 const int y = Trunc(515 * ScaleY);
                 for (int x = 0; x <= Trunc(600 * ScaleX); ++x) {
                     if (DistanceToSegment(x, y, e, foot) < 3) continue;
                     EXPECT_EQ(GetPixel(ScreenDC, x, y), White) << "base line at " << x;
                 }
                 // The box of the label "k".
                 for (int yy = Trunc(495 * ScaleY); yy < y; ++yy)
                     for (int x = 0; x < Trunc(30 * ScaleX); ++x)
                         ASSERT_EQ(GetPixel(ScreenDC, x, yy), White) << x << ", " << yy;
                 // The trace line, clear of A's mark and of the green vertical.
                 for (int yy = Trunc(a.y); yy <= y + 1; ++yy)
                     for (int x = Trunc(a.x); x <= Trunc(t.x) + 1; ++x) {
                         if (DistanceToSegment(x, yy, a, t) > 1.5 || std::hypot(x - a.x, yy - a.y) < 6) continue;
                         if (DistanceToSegment(x, yy, e, foot) < 3) continue;
                         EXPECT_EQ(GetPixel(ScreenDC, x, yy), White) << "trace line at " << x << ", " << yy;
                     }
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

// Lines drawn in the pen the call before left: the page printed in
// between changes it or not.
struct LeftPen {
    const char* item;
    int presses;   // the step drawn last
    int from, to;  // entries of the point table the line joins
    int level;     // the entry whose height the line's end `to` takes (E1 on the horizon), or None
    bool hidden;
    COLORREF colour;
};
constexpr int None = -1;
const LeftPen LeftPens[] = {
    // 15.33 step 39: the diagonal carried to 3 is black after page 7's
    // bars, blue while the text is hidden.
    {"15.33", 39, problem4::Point3, problem4::B, None, false, Black},
    {"15.33", 39, problem4::Point3, problem4::B, None, true, Blue},
    // 15.33 step 14: B1 to E1 is blue whether page 2 printed or not.
    {"15.33", 14, 5, 8, 0, false, Blue},
    {"15.33", 14, 5, 8, 0, true, Blue},
    // 15.33 step 28: B1 to E1 of problem 3 likewise after page 4.
    {"15.33", 28, problem3::B1, problem3::E, problem3::P, false, Blue},
    {"15.33", 28, problem3::B1, problem3::E, problem3::P, true, Blue},
};

TEST(Illustration15_33, LinesTakeThePenLeftBeforeThem) {
    for (const LeftPen& c : LeftPens) {
        const bool ran = bt::RunMorlin(
            {[&] {
                 TextHidden = c.hidden ? 1 : 0;
                 bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
             },
             [&] {
                 ASSERT_EQ(StepIndex, c.presses + 1);
                 // A point two fifths along the line (E1 is the foot of E on
                 // the horizon, P's height).
                 const Pt p = DrawnAt(further_perspective_problems::Points(), c.from);
                 Pt q = DrawnAt(further_perspective_problems::Points(), c.to);
                 if (c.level != None) q.y = DrawnAt(further_perspective_problems::Points(), c.level).y;
                 const double mx = p.x + 0.4 * (q.x - p.x), my = p.y + 0.4 * (q.y - p.y);
                 int found = 0, other = 0;
                 for (int y = Trunc(my) - 2; y <= Trunc(my) + 2; ++y)
                     for (int x = Trunc(mx) - 2; x <= Trunc(mx) + 2; ++x) {
                         const COLORREF px = GetPixel(ScreenDC, x, y);
                         if (px == c.colour) ++found;
                         else if (px == Black || px == Blue) ++other;
                     }
                 EXPECT_GT(found, 0) << c.item << " step " << c.presses << (c.hidden ? " hidden" : "");
                 EXPECT_EQ(other, 0) << c.item << " step " << c.presses << (c.hidden ? " hidden" : "");
             }});
        EXPECT_TRUE(ran);
    }
}

}  // namespace

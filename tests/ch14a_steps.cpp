// Chapter 14, problems 14.1 to 14.17: the points the constructions find at
// 800x600, checked against values worked out by hand from the given data,
// the step counts, the fill of the point marks drawn after a page with the
// yellow source box, the colours of 14.7's idea and where 14.15 names the
// lines of its first auxiliary view.
#include <cmath>
#include <functional>
#include <string>

#include "chapters/ch14/ch14_1.h"
#include "platform/headless.h"
#include "tests/browser_harness.h"

namespace {

// The tables of the problems that keep their own points.
namespace triangle1 = right_triangle_on_hypotenuse;
namespace cylinder2 = sphere_cutting_oblique_cylinder;
namespace cone3 = cone_circle;
namespace sphere4 = sphere_touching_cylinder;
namespace gram5 = parallelogram_perpendicular_to_plane;
namespace square6 = square_on_skew_lines;
namespace point7 = equidistant_point;
namespace angle8 = horizontal_at_angle;
namespace sphere13 = tangent_sphere;
namespace pyramid14 = sphere_inscribed_in_pyramid;
namespace ball15 = rolling_ball;
namespace section16 = cylinder_section;
namespace cylinder17 = inclined_cylinder;

// Drives the constructions through the test harness and compares what they leave behind: entries
// of the point tables, pixels of the screen and recorded texts. Each test gives bt::RunMorlin a
// list of callbacks that alternate between sending commands and checking, so a check sees the
// state reached by the presses before it. A Found keeps a callable and not a number, because the
// list of problems is built before any construction has run; the call inside the check reads the
// value of that moment.
struct Found {
    const char* what;
    std::function<double()> value;
    double expected;
};
// One problem to run to its end. The member steps serves twice: it sets how many presses are sent
// and it is the StepIndex expected afterwards, so a step added to or taken from a construction
// needs a change here too.
struct Problem {
    const char* open;
    int steps;
    std::vector<Found> found;
};

// A label with one prime and .y reads the entry's y, the horizontal view; a label with two primes
// and .y reads its z, the frontal view. Both views share x. The numbers can be checked against
// each other: in 14.1, C1 differs from O by 26.42, 43.24 and 71.72, and the root of the sum of
// their squares is 87.8, the sphere radius. C2 gives the same with 36.34, 65.79 and 45.41. In
// 14.6, A and B differ by 32.03, 27.52 and 26.85, which gives the side 50.04.
const std::vector<Problem> Problems = {
    {"14.1",
     15,
     {{"O'.x", [] { return triangle1::P[triangle1::O].x; }, 649.50},
      {"O'.y", [] { return triangle1::P[triangle1::O].y; }, 281.00},
      {"O''.y", [] { return triangle1::P[triangle1::O].z; }, 101.00},
      {"sphere radius", [] { return right_triangle_on_hypotenuse::Found().sphereRadius; }, 87.81},
      {"section radius", [] { return right_triangle_on_hypotenuse::Found().sectionRadius; }, 72.44},
      {"C1'.x", [] { return triangle1::P[triangle1::C1].x; }, 675.92},
      {"C1'.y", [] { return triangle1::P[triangle1::C1].y; }, 237.76},
      {"C1''.y", [] { return triangle1::P[triangle1::C1].z; }, 29.28},
      {"C2'.x", [] { return triangle1::P[triangle1::C2].x; }, 613.16},
      {"C2'.y", [] { return triangle1::P[triangle1::C2].y; }, 215.21},
      {"C2''.y", [] { return triangle1::P[triangle1::C2].z; }, 55.59}}},
    {"14.2",
     8,
     {{"A''.y", [] { return sphere_cutting_oblique_cylinder::Found().aFrontY; }, 226.92},
      {"N.x", [] { return cylinder2::P[cylinder2::N].x; }, 137.73},
      {"N.y", [] { return cylinder2::P[cylinder2::N].z; }, 152.93},
      {"P9.x", [] { return cylinder2::P[cylinder2::M2End].x; }, 200.46},
      {"P9.y", [] { return cylinder2::P[cylinder2::M2End].z; }, 78.94},
      {"m2 centre.x", [] { return cylinder2::P[cylinder2::M2Centre].x; }, 212.73},
      {"O''.x", [] { return sphere_cutting_oblique_cylinder::Found().ox; }, 374.00},
      {"O''.y", [] { return cylinder2::P[cylinder2::O].z; }, 126.19},
      {"sphere radius", [] { return sphere_cutting_oblique_cylinder::Found().sphereRadius; }, 179.86}}},
    {"14.3",
     9,
     {{"C''.x", [] { return cone3::P[cone3::C].x; }, 178.00},
      {"C''.y", [] { return cone3::P[cone3::C].z; }, 133.07},
      {"sphere radius", [] { return cone_circle::Found().sphereRadius; }, 82.38},
      {"1''.x", [] { return cone3::P[cone3::One].x; }, 134.83},
      {"1''.y", [] { return cone3::P[cone3::One].z; }, 80.00},
      {"2''.x", [] { return cone3::P[cone3::Two].x; }, 217.43},
      {"1'.y", [] { return cone3::P[cone3::One].y; }, 476.88},
      {"3'.y", [] { return cone3::P[cone3::Three].y; }, 385.12},
      {"2'.y", [] { return cone3::P[cone3::Two].y; }, 480.13},
      {"4'.y", [] { return cone3::P[cone3::Four].y; }, 381.87}}},
    {"14.4",
     15,
     {{"K''.y", [] { return sphere4::P[sphere4::K].z; }, 250.00},
      {"1'.x", [] { return sphere4::P[sphere4::One].x; }, 325.56},
      {"1'.y", [] { return sphere4::P[sphere4::One].y; }, 446.33},
      {"3'.x", [] { return sphere4::P[sphere4::Three].x; }, 198.25},
      {"3'.y", [] { return sphere4::P[sphere4::Three].y; }, 396.21},
      {"4'.x", [] { return sphere4::P[sphere4::Four].x; }, 164.26},
      {"5'.y", [] { return sphere4::P[sphere4::Five].y; }, 408.73},
      {"O1'.x", [] { return sphere4::P[sphere4::O1].x; }, 95.87},
      {"O1'.y", [] { return sphere4::P[sphere4::O1].y; }, 423.84},
      {"O1''.y", [] { return sphere4::P[sphere4::O1].z; }, 112.26},
      {"radius 1", [] { return sphere_touching_cylinder::Found().radius1; }, 79.74},
      {"O2'.x", [] { return sphere4::P[sphere4::O2].x; }, 238.43},
      {"O2'.y", [] { return sphere4::P[sphere4::O2].y; }, 437.80},
      {"O2''.y", [] { return sphere4::P[sphere4::O2].z; }, 161.75},
      {"radius 2", [] { return sphere_touching_cylinder::Found().radius2; }, 30.25}}},
    {"14.5",
     22,
     {{"p' on the axis", [] { return gram5::P[gram5::PPlanOnAxis].x; }, 120.00},
      {"p'' on the axis", [] { return gram5::P[gram5::PFrontOnAxis].x; }, 29.64},
      {"1'.x", [] { return gram5::P[gram5::One].x; }, 62.31},
      {"1'.y", [] { return gram5::P[gram5::One].y; }, 330.00},
      {"1''.y", [] { return gram5::P[gram5::One].z; }, 60.78},
      {"2'.x", [] { return gram5::P[gram5::Two].x; }, 192.20},
      {"2'.y", [] { return gram5::P[gram5::Two].y; }, 282.51},
      {"2''.y", [] { return gram5::P[gram5::Two].z; }, 135.00},
      {"m'' on the axis", [] { return gram5::P[gram5::MFrontOnAxis].x; }, 340.95},
      {"m' on the axis", [] { return gram5::P[gram5::MPlanOnAxis].x; }, 363.14},
      {"3'.x", [] { return gram5::P[gram5::Three].x; }, 174.42},
      {"3''.y", [] { return gram5::P[gram5::Three].z; }, 124.84},
      {"4'.x", [] { return gram5::P[gram5::Four].x; }, 268.38},
      {"4'.y", [] { return gram5::P[gram5::Four].y; }, 504.61},
      {"4''.y", [] { return gram5::P[gram5::Four].z; }, 178.53},
      {"D'.x", [] { return gram5::P[gram5::D].x; }, 86.27},
      {"D'.y", [] { return gram5::P[gram5::D].y; }, 321.24},
      {"D''.y", [] { return gram5::P[gram5::D].z; }, 74.47},
      {"C'.x", [] { return gram5::P[gram5::C].x; }, 136.27},
      {"C'.y", [] { return gram5::P[gram5::C].y; }, 241.24},
      {"C''.y", [] { return gram5::P[gram5::C].z; }, 144.47}}},
    {"14.6",
     29,
     {{"N'.x", [] { return square6::P[square6::N].x; }, 173.65},
      {"N'.y", [] { return square6::P[square6::N].y; }, 346.25},
      {"N''.y", [] { return square6::P[square6::N].z; }, 175.20},
      {"A = B in the second view .x", [] { return square6::P[square6::ABNew2].x; }, 373.55},
      {"A = B in the second view .y", [] { return square6::P[square6::ABNew2].y; }, 443.75},
      {"C in the second view .x", [] { return square6::P[square6::CNew2].x; }, 415.69},
      {"C in the second view .y", [] { return square6::P[square6::CNew2].y; }, 470.74},
      {"side", [] { return square_on_skew_lines::Found().side; }, 50.04},
      {"A'.x", [] { return square6::P[square6::A].x; }, 87.39},
      {"A'.y", [] { return square6::P[square6::A].y; }, 349.12},
      {"A''.y", [] { return square6::P[square6::A].z; }, 162.61},
      {"B'.x", [] { return square6::P[square6::B].x; }, 119.42},
      {"B'.y", [] { return square6::P[square6::B].y; }, 321.60},
      {"B''.y", [] { return square6::P[square6::B].z; }, 135.76},
      {"C'.x", [] { return square6::P[square6::C].x; }, 81.43},
      {"C'.y", [] { return square6::P[square6::C].y; }, 304.33},
      {"C''.y", [] { return square6::P[square6::C].z; }, 108.13},
      {"D'.x", [] { return square6::P[square6::D].x; }, 49.40},
      {"D'.y", [] { return square6::P[square6::D].y; }, 331.85},
      {"D''.y", [] { return square6::P[square6::D].z; }, 134.98}}},
    {"14.7",
     14,
     {{"L'.x", [] { return point7::P[point7::L].x; }, 92.50},
      {"L'.y", [] { return point7::P[point7::L].y; }, 430.00},
      {"L''.y", [] { return point7::P[point7::L].z; }, 195.00},
      {"1'.x", [] { return point7::P[point7::One].x; }, 170.71},
      {"1'.y", [] { return point7::P[point7::One].y; }, 547.32},
      {"1''.y", [] { return point7::P[point7::One].z; }, 58.125},
      {"2'.x", [] { return point7::P[point7::Two].x; }, 327.14},
      {"2'.y", [] { return point7::P[point7::Two].y; }, 273.57},
      {"M'.x", [] { return point7::P[point7::M].x; }, 276.84},
      {"M'.y", [] { return point7::P[point7::M].y; }, 361.60},
      {"M''.y", [] { return point7::P[point7::M].z; }, 150.99}}},
    {"14.8",
     14,
     {{"M'.y", [] { return angle8::P[angle8::M].y; }, 266.15},
      {"X1 through.x", [] { return horizontal_at_angle::Found().x1Through.x; }, 190.00},
      {"X1 through.y", [] { return horizontal_at_angle::Found().x1Through.y; }, 268.18},
      {"X1 end.x", [] { return horizontal_at_angle::Found().x1End.x; }, 227.59},
      {"X1 end.y", [] { return horizontal_at_angle::Found().x1End.y; }, 164.80},
      {"A''1.x", [] { return angle8::P[angle8::ANew1].x; }, 293.38},
      {"A''1.y", [] { return angle8::P[angle8::ANew1].y; }, 305.77},
      {"C''1.x", [] { return angle8::P[angle8::CNew1].x; }, 200.97},
      {"M''1.y", [] { return angle8::P[angle8::MNew1].y; }, 344.95},
      {"distance from the plane", [] { return horizontal_at_angle::Found().distanceM; }, 44.29},
      {"base point.x", [] { return horizontal_at_angle::Found().basePoint.x; }, 269.03},
      {"base point.y", [] { return horizontal_at_angle::Found().basePoint.y; }, 311.05},
      {"X2 start.x", [] { return horizontal_at_angle::Found().x2Start.x; }, 211.54},
      {"X2 end.y", [] { return horizontal_at_angle::Found().x2End.y; }, 357.88},
      {"A'2.y", [] { return angle8::P[angle8::ANew2].y; }, 545.46},
      {"B'2.x", [] { return angle8::P[angle8::BNew2].x; }, 320.54},
      {"C'2.y", [] { return angle8::P[angle8::CNew2].y; }, 500.78},
      {"M'2.x", [] { return angle8::P[angle8::MNew2].x; }, 345.27},
      {"level point.x", [] { return horizontal_at_angle::Found().levelPoint.x; }, 339.58},
      {"level point.y", [] { return horizontal_at_angle::Found().levelPoint.y; }, 295.76},
      {"P40.x", [] { return angle8::P[angle8::FirstNew].x; }, 365.26},
      {"P41.y", [] { return angle8::P[angle8::SecondNew].y; }, 481.41},
      {"H44.x", [] { return angle8::P[angle8::SecondInPlan].x; }, 90.57},
      {"H44.y", [] { return angle8::P[angle8::SecondInPlan].y; }, 205.21},
      {"H45.x", [] { return angle8::P[angle8::FirstInPlan].x; }, 155.21},
      {"H46.y", [] { return angle8::P[angle8::FirstPlanEnd].y; }, 188.31},
      {"H47.x", [] { return angle8::P[angle8::SecondPlanEnd].x; }, 185.16},
      {"H47.y", [] { return angle8::P[angle8::SecondPlanEnd].y; }, 206.37}}},
    {"14.13",
     14,
     {{"r", [] { return tangent_sphere::Found().circleRadius; }, 51.972},
      {"O'.y", [] { return sphere13::P[sphere13::O].y; }, 479.215},
      {"1''.x", [] { return sphere13::P[sphere13::One].x; }, 270.704},
      {"1''.y", [] { return sphere13::P[sphere13::One].z; }, 291.796},
      {"1'.y", [] { return sphere13::P[sphere13::One].y; }, 429.646},
      {"a' in the outline.x", [] { return sphere13::P[sphere13::HiddenStart].x; }, 171.70},
      {"a' in the outline.y", [] { return sphere13::P[sphere13::HiddenStart].y; }, 473.77},
      {"a' out of the outline.x", [] { return sphere13::P[sphere13::HiddenEnd].x; }, 289.95},
      {"a' out of the outline.y", [] { return sphere13::P[sphere13::HiddenEnd].y; }, 421.07},
      {"a' end.y", [] { return sphere13::P[sphere13::LineAExtended].y; }, 500.15}}},
    {"14.14",
     11,
     {{"1'.x", [] { return pyramid14::P[pyramid14::One].x; }, 133.66},
      {"1'.y", [] { return pyramid14::P[pyramid14::One].y; }, 412.34},
      {"B in the new view.x", [] { return pyramid14::P[pyramid14::BNew].x; }, 315.08},
      {"B in the new view.y", [] { return pyramid14::P[pyramid14::BNew].y; }, 436.55},
      {"A in the new view.x", [] { return pyramid14::P[pyramid14::ACNew].x; }, 436.29},
      {"A in the new view.y", [] { return pyramid14::P[pyramid14::ACNew].y; }, 457.93},
      {"S in the new view.x", [] { return pyramid14::P[pyramid14::SNew].x; }, 359.01},
      {"S in the new view.y", [] { return pyramid14::P[pyramid14::SNew].y; }, 187.40},
      {"2 in the new view.x", [] { return pyramid14::P[pyramid14::TwoNew].x; }, 328.45},
      {"2 in the new view.y", [] { return pyramid14::P[pyramid14::TwoNew].y; }, 360.73},
      {"2''.y", [] { return pyramid14::P[pyramid14::Two].z; }, 213.01},
      {"O''.x", [] { return pyramid14::P[pyramid14::O].x; }, 180.08},
      {"O''.y", [] { return pyramid14::P[pyramid14::O].z; }, 249.08},
      {"O'.y", [] { return pyramid14::P[pyramid14::O].y; }, 365.92},
      {"R", [] { return sphere_inscribed_in_pyramid::Found().distanceR; }, 40.92}}},
    {"14.15",
     31,
     {{"1'.x", [] { return ball15::P[ball15::One].x; }, 524.40},
      {"1'.y", [] { return ball15::P[ball15::One].y; }, 285.62},
      {"4''.x", [] { return ball15::P[ball15::Four].x; }, 754.375},
      {"7''.x", [] { return ball15::P[ball15::Seven].x; }, 498.5},
      {"X1 start.y", [] { return ball15::P[ball15::X1Start].y; }, 372.08},
      {"B in view 1.x", [] { return ball15::P[ball15::BView1].x; }, 510.78},
      {"B in view 1.y", [] { return ball15::P[ball15::BView1].y; }, 513.03},
      {"4 in view 1.y", [] { return ball15::P[ball15::FourView1].y; }, 533.15},
      {"1 in view 1.x", [] { return ball15::P[ball15::OneView1].x; }, 497.02},
      {"X2 point.x", [] { return ball15::P[ball15::X2OnM].x; }, 397.04},
      {"m in view 2.x", [] { return ball15::P[ball15::MView2].x; }, 328.20},
      {"B in view 2.x", [] { return ball15::P[ball15::BView2].x; }, 185.21},
      {"8 in view 2.y", [] { return ball15::P[ball15::EightView2].y; }, 304.68},
      {"bisector point.y", [] { return ball15::P[ball15::TraceEndsMiddle].y; }, 356.90},
      {"centre touching B.x", [] { return ball15::P[ball15::OBView2].x; }, 192.15},
      {"O in view 2.x", [] { return ball15::P[ball15::OView2].x; }, 276.88},
      {"O in view 2.y", [] { return ball15::P[ball15::OView2].y; }, 334.88},
      {"O in view 1.y", [] { return ball15::P[ball15::OView1].y; }, 469.77},
      {"O'.x", [] { return ball15::P[ball15::O].x; }, 520.51},
      {"O'.y", [] { return ball15::P[ball15::O].y; }, 291.26},
      {"O''.y", [] { return ball15::P[ball15::O].z; }, 90.54}}},
    {"14.16",
     8,
     {{"C''.y", [] { return section16::P[section16::C].z; }, 60.918},
      {"cone base left.x", [] { return section16::P[section16::BaseLeft].x; }, 73.446},
      {"cone base right.x", [] { return section16::P[section16::BaseRight].x; }, 216.554},
      {"1''.x", [] { return section16::P[section16::One].x; }, 25},
      {"1'.y", [] { return section16::P[section16::One].y; }, 240},
      {"2'.x", [] { return section16::P[section16::Two].x; }, 149.923},
      {"2'.y", [] { return section16::P[section16::Two].y; }, 248.615},
      {"b' end.x", [] { return section16::P[section16::LineBEnd].x; }, 249.862},
      {"b' end.y", [] { return section16::P[section16::LineBEnd].y; }, 255.508}}},
    {"14.17",
     16,
     {{"M''.x", [] { return cylinder17::P[cylinder17::M].x; }, 245.04},
      {"M''.y", [] { return cylinder17::P[cylinder17::M].z; }, 248.75},
      {"N''.x", [] { return cylinder17::P[cylinder17::N].x; }, 148.94},
      {"turned N''.x", [] { return cylinder17::P[cylinder17::NTurned].x; }, 360.36},
      {"MN on the plan", [] { return inclined_cylinder::Found().trueMN; }, 115.32},
      {"N'.y", [] { return cylinder17::P[cylinder17::N].y; }, 477.81},
      {"slope of i''", [] { return inclined_cylinder::Found().frontMN; }, -1.2},
      {"X2 foot.x", [] { return cylinder17::P[cylinder17::NOnX2].x; }, 113.53},
      {"N'2.x", [] { return cylinder17::P[cylinder17::NNew2].x; }, 26.15},
      {"M'2.y", [] { return cylinder17::P[cylinder17::MNew2].y; }, 187.23},
      {"A'2.x", [] { return cylinder17::P[cylinder17::ANew2].x; }, 65.73},
      {"B'2.y", [] { return cylinder17::P[cylinder17::BNew2].y; }, 141.75},
      {"X3 point.x", [] { return cylinder17::P[cylinder17::X3Through].x; }, 251.28},
      {"A''3.y", [] { return cylinder17::P[cylinder17::ANew3].y; }, 113.81},
      {"B''3.x", [] { return cylinder17::P[cylinder17::BNew3].x; }, 252.70},
      {"Γ point.x", [] { return cylinder17::P[cylinder17::GammaThrough].x; }, 292.28},
      {"L''3.x", [] { return cylinder17::P[cylinder17::LNew3].x; }, 269.01},
      {"L''3.y", [] { return cylinder17::P[cylinder17::LNew3].y; }, 79.76},
      {"r", [] { return inclined_cylinder::Found().cylinderRadius; }, 35.69},
      {"L'2.x", [] { return cylinder17::P[cylinder17::LNew2].x; }, 128.72},
      {"L'.y", [] { return cylinder17::P[cylinder17::LPlan].y; }, 469.39},
      {"i' end.x", [] { return cylinder17::P[cylinder17::IPlanEnd].x; }, 136.71},
      {"i' end.y", [] { return cylinder17::P[cylinder17::IPlanEnd].y; }, 541.25}}},
};

// Every step run and two presses more: the points found, and the step count
// kept once it is reached.
TEST(Chapter14Constructions, FindThePointsOfTheGivenDataAndStopAtTheirStepCount) {
    // Each problem gets a run of its own, and the checks are EXPECTs, so one failing problem does
    // not keep the later ones from being tested.
    for (const Problem& problem : Problems) {
        // 14.1 has 15 steps, so the command is "press 17". The surplus presses are what shows that
        // the count stays put at the end.
        const std::string presses = "press " + std::to_string(problem.steps + 2);
        // The callbacks capture problem and presses by reference. Both live for this pass of the
        // loop, so the callbacks have to be finished when RunMorlin returns.
        const bool ran = bt::RunMorlin({[&] {
                                            // The conversion to std::string is needed because two
                                            // C strings cannot be joined with +. The driver
                                            // receives two commands, for example "open 14.1" and
                                            // "press 17", in that order.
                                            bt::Driver({std::string("open ") + problem.open, presses});
                                        },
                                        [&] {
                                            // Fails when the construction has fewer steps than
                                            // listed and also when it has more, since the surplus
                                            // presses would then carry StepIndex past the number.
                                            // The check is not fatal, so the points are still
                                            // compared and reported.
                                            EXPECT_EQ(StepIndex, problem.steps) << problem.open;
                                            // The callables are evaluated here, after the last
                                            // step. Most expected values are rounded to two
                                            // decimals, which alone can put them off by 0.005, so
                                            // a tolerance of 0.01 leaves about as much again for
                                            // the calculation. The message names the problem and
                                            // the value, because the line number is the same for
                                            // all of them.
                                            for (const Found& f : problem.found)
                                                EXPECT_NEAR(f.value(), f.expected, 0.01)
                                                    << problem.open << " " << f.what;
                                        }});
        // A check inside a callback that was not reached cannot fail, so the outcome of the run is
        // tested as well.
        EXPECT_TRUE(ran) << problem.open;
    }
}

// Reads the screen at a point given in design units. The scaled coordinates are cut to whole
// pixels, not rounded: with both scales at 1, (178, 133.07) is read at pixel (178, 133).
COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// The statements of 14.3 and 14.4 end with the yellow source box; the marks
// of the next step are white inside, not yellow, with the text shown.
TEST(Chapter14Constructions, MarksAfterTheSourceBoxAreWhite) {
    // x and y are design coordinates of a mark's point, where the fill shows inside the outline.
    // They repeat values from the table above: (178, 133.07) is C'' of 14.3, and 250 is the height
    // at which K'' of 14.4 is expected. If the given data of these problems change, both places
    // have to follow.
    struct Mark {
        const char* open;
        int presses;
        double x, y;
    };
    // clang-format off
    const Mark marks[] = {
        {"14.3", 1, 178, 133.07},   // C''
        {"14.4", 1, 214, 353},      // K'
        {"14.4", 1, 214, 250},      // K''
    };
    // clang-format on
    for (const Mark& mark : marks) {
        // K' and K'' belong to the same step of 14.4 but are still read in separate runs, so each
        // row stands alone and a row can be added without regard to its neighbours.
        const bool ran = bt::RunMorlin(
            {[&] {
                 // One press after opening leads to the step whose marks are compared, directly
                 // after the statement with the yellow box. Further presses could draw over the
                 // place that is read.
                 bt::Driver({std::string("open ") + mark.open, "press " + std::to_string(mark.presses)});
             },
             [&] { EXPECT_EQ(At(mark.x, mark.y), COLORREF(0xFFFFFF)) << mark.open << " " << mark.x; }});
        // Without this the colour check could be skipped unnoticed if the run ended early.
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// Pixels of one colour in a design rectangle.
int CountColour(double x1, double y1, double x2, double y2, COLORREF colour) {
    // Counts screen pixels and not design units, so the same drawing gives a larger number in a
    // larger window.
    int n = 0;
    // The corners are scaled first and the loops then visit each pixel between them, with the
    // right and bottom edges left out. At scale 1 the rectangle from (430, 120) to (790, 210)
    // covers 360 by 90, or 32400 pixels. The colour must match exactly, so a pixel blended at the
    // edge of a letter does not count.
    for (int x = Trunc(x1 * ScaleX); x < Trunc(x2 * ScaleX); ++x)
        for (int y = Trunc(y1 * ScaleY); y < Trunc(y2 * ScaleY); ++y)
            if (GetPixel(ScreenDC, x, y) == colour) ++n;
    // The result is 0 for an empty rectangle as well as for a colour that does not occur. A test
    // that expects 0 therefore needs a second count to show that something was drawn there.
    return n;
}

// The idea of 14.7 is red when it is first shown and black when the result
// is shown with it again; nothing of it stays red.
TEST(Chapter14Constructions, IdeaOf14_7IsRedFirstAndBlackWithTheResult) {
    // Both looks at the idea are taken in a single run. A second run opened straight to the end
    // would not show that the red drawn earlier had been replaced.
    const bool ran = bt::RunMorlin({[] {
                                        // Stops at the step that shows the idea for the first
                                        // time, so that its colour can be read before later steps
                                        // draw over it.
                                        bt::Driver({"open 14.7", "press 1"});
                                    },
                                    [] {
                                        // Opening counts as step 1, so one press gives 2.
                                        // ASSERT_EQ leaves just this callback when it fails: the
                                        // colours are then not judged on the wrong step, but the
                                        // callbacks after it are not cancelled by it.
                                        ASSERT_EQ(StepIndex, 2);
                                        // A COLORREF keeps red in its lowest byte, so 255 is pure
                                        // red. Asking for more than 50 pixels means that a few
                                        // stray dots do not pass for a line of text.
                                        EXPECT_GT(CountColour(430, 120, 790, 210, 255), 50);
                                    },
                                    [] { bt::Driver({"press 12"}); },
                                    [] {
                                        // The 12 presses continue from step 2, and 2 + 12 = 14,
                                        // which is the step count listed for 14.7 in Problems.
                                        ASSERT_EQ(StepIndex, 14);
                                        // Even one red pixel left over fails here. The black text
                                        // must cover the red one exactly, or the place must be
                                        // cleared first.
                                        EXPECT_EQ(CountColour(430, 120, 790, 210, 255), 0);
                                        // An empty rectangle would satisfy the check for red, so
                                        // this one requires that the idea is really there in
                                        // black, which is colour 0.
                                        EXPECT_GT(CountColour(430, 120, 790, 210, 0), 50);
                                    }});
    // Covers all four callbacks, the two that press as well as the two that check.
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

// Distance in design units from a label's top-left corner (client pixels)
// to the segment between two entries of 14.15's table in its horizontal
// and auxiliary views (design units).
double LabelToSegment(const headless::TextRecord& t, int i, int j) {
    // i and j are indices into the table of 14.15 and must name two different points. Just x and y
    // are used, because the auxiliary views keep their positions in these two; the frontal height
    // in z plays no part.
    const Pt3 a = ball15::P[i], b = ball15::P[j];
    // The text record is in pixels and the table in design units. Dividing by the scales brings
    // the label into the table's units, so the limit in the test holds for any window size.
    const double px = t.x / ScaleX, py = t.y / ScaleY;
    // The direction of the segment from a to b, left at its full length; the division in the next
    // step makes up for that.
    const double dx = b.x - a.x, dy = b.y - a.y;
    // s tells where the foot of the perpendicular from the label falls along the segment: 0 at a,
    // 1 at b. The divisor is the squared length, which is zero if both entries coincide.
    double s = ((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy);
    // Holding s between 0 and 1 measures to the nearer end when the foot falls outside the
    // segment. For a = (0, 0), b = (100, 0) and a label at (130, 40), s is 1.3 and becomes 1, so
    // the distance is hypot(30, 40) = 50; the endless line would give 40, however far along it the
    // label stood.
    s = s < 0 ? 0 : s > 1 ? 1 : s;
    // The point a + s * (b - a) is the point of the segment nearest to the label.
    return std::hypot(px - (a.x + s * dx), py - (a.y + s * dy));
}

// In the first auxiliary view of 14.15 b (in the horizontal plane) lies on
// X1 and a 100 units beyond it: each name stands beside its own line.
TEST(Chapter14Constructions, FirstAuxiliaryViewOf14_15NamesEachLineBesideIt) {
    // The run is split before the last press so that the texts recorded up to then can be taken
    // and dropped. The names b'' and a'' can occur in other views as well, and the check is meant
    // for those written by the step that follows.
    const bool ran = bt::RunMorlin({[] {
                                        // Opening gives step 1 and 15 presses lead to step 16, one
                                        // short of the step under test.
                                        bt::Driver({"open 14.15", "press 15"});
                                    },
                                    [] { headless::TakeTexts(); }, [] { bt::Driver({"press 1"}); },
                                    [] {
                                        // 1 + 15 + 1 = 17. On any other step the texts would
                                        // belong to a different part of the construction, so the
                                        // callback ends here.
                                        ASSERT_EQ(StepIndex, 17);
                                        // Counts the labels found, because the distance checks
                                        // below run only for labels that turn up.
                                        int seen = 0;
                                        // Goes through the texts recorded since they were last
                                        // taken, in the callback before the final press.
                                        for (const headless::TextRecord& t : headless::TakeTexts()) {
                                            // The whole text must be equal, so longer labels that
                                            // merely contain b'' are passed over.
                                            if (t.text == "b''") {
                                                ++seen;
                                                // The two lines lie 100 units apart, so a label
                                                // within 25 of its own line is at least 75 from the
                                                // other. Names that had changed places would fail
                                                // both distance checks.
                                                EXPECT_LT(LabelToSegment(t, ball15::SevenView1, ball15::SixOnX1), 25);
                                            }
                                            // The name of line a is tested in the same way against
                                            // its own segment, from point 4 to the drawn end of a
                                            // in the first auxiliary view.
                                            if (t.text == "a''") {
                                                // Counted before the distance is checked, so a label
                                                // in the wrong place still counts as found and is
                                                // reported for its distance alone.
                                                ++seen;
                                                // Measured from the label's top left corner and not
                                                // from its middle, so the 25 units also have to take
                                                // in part of the size of the letters.
                                                EXPECT_LT(LabelToSegment(t, ball15::FourView1, ball15::LineAView1End),
                                                          25);
                                            }
                                        }
                                        // If neither name were written, the loop would check
                                        // nothing and pass. The sum must be exactly 2, so one name
                                        // left out or one written an extra time is noticed.
                                        EXPECT_EQ(seen, 2);
                                    }});
    // Guards against a run that stops before the last callback, where none of the checks above
    // would have been made.
    EXPECT_TRUE(ran);
}

}  // namespace

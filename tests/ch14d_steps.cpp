// Chapter 14, problems 14.59 to 14.78: what the constructions find, read
// from the point table after the last step at 800x600, where design units
// are pixels.  A wrong root of a line-circle solve, a slope taken in the
// wrong view or a depth carried from the wrong point moves these results.
#include <cmath>

#include "chapters/ch14/ch14_59.h"
#include "tests/ch14_points.h"
#include "tests/browser_harness.h"

namespace {

// Picks the coordinate a Result checks. A new view's points keep their x and y in the same two
// slots as the plan, so Plan also reads the y of a point on a new view, as for 14.61's F.
enum View { X, Plan, Front };

// One expected coordinate of one point. The entry is the point's index in its own item's table, so
// it has a meaning only together with the item of the Construction that holds it; the value is in
// design units.
struct Result {
    const char* what;
    int entry;
    View view;
    double value;
    // Rows that leave it out get 0.02, which suits values given to two decimals. Values given to
    // one decimal set 0.06 instead: 366.7 may stand for anything from 366.65 to 366.75, which 0.02
    // would not cover.
    double tolerance = 0.02;  // half a unit of the value's last decimal, or a little more
};

// One problem with its expected results. Each row becomes one test, and the item serves three
// times: in the open command, in the lookup of the points and in the test's name.
struct Construction {
    const char* item;
    int presses;  // the steps after the first, up to the last that draws
    // All of these are read from one state of the page, after the last press, so a point that a
    // later step moves can be given only with its final value.
    std::vector<Result> results;
};

// Maps a view to its coordinate array: Plan is y, and whatever is neither X nor Plan falls through
// to z. The entry is used as an index unchecked, so it must come from the same item's namespace as
// the points.
double Read(const ProblemPoints& points, int entry, View view) {
    return view == X ? points.x[entry] : view == Plan ? points.y[entry] : points.z[entry];
}

// clang-format off
const Construction Constructions[] = {
    {"14.59",
     12,
     {{"D' x", dihedral_angle_plan::D, X, 382},
      {"D' y", dihedral_angle_plan::D, Plan, 432.83},
      {"N' x", dihedral_angle_plan::N, X, 213.83},
      {"N' y", dihedral_angle_plan::N, Plan, 486.15},
      {"L'' y", dihedral_angle_plan::L, Front, 134.16}}},
    {"14.60",
     11,
     {{"1' x", points_under_conditions::One, X, 202.32},
      {"1' y", points_under_conditions::One, Plan, 347.63},
      {"1'' y", points_under_conditions::One, Front, 106.94},
      {"2' x", points_under_conditions::Two, X, 183.00},
      {"2' y", points_under_conditions::Two, Plan, 279.65},
      {"2'' y", points_under_conditions::Two, Front, 27.78}}},
    {"14.61",
     7,
     {{"f' x on the new view", frontal_equidistant::F, X, 342.47},
      {"f' y on the new view", frontal_equidistant::F, Plan, 128.52},
      {"the depth of f'", frontal_equidistant::FStart, Plan, 419.50}}},
    {"14.62",
     17,
     {{"C'' y", equidistant_parallel_line::C, Front, 295.68},
      {"O5 x", equidistant_parallel_line::O5, X, 601.74},
      {"O5 y", equidistant_parallel_line::O5, Plan, 400.82},
      {"2' x", equidistant_parallel_line::Two, X, 256.22},
      {"2' y", equidistant_parallel_line::Two, Plan, 416.49},
      {"2'' y", equidistant_parallel_line::Two, Front, 183.50},
      {"3'' x", equidistant_parallel_line::Three, X, 242.72},
      {"3'' y", equidistant_parallel_line::Three, Front, 138.50}}},
    {"14.63",
     3,
     {{"N x", parallel_images_plane::N, X, 366.7, 0.06},
      {"N' y", parallel_images_plane::N, Plan, 497},
      {"N'' y", parallel_images_plane::N, Front, 147.2, 0.06}}},
    {"14.64",
     11,
     {{"P on the new view, x", parabola_point::NewP, X, 612.61},
      {"P on the new view, y", parabola_point::NewP, Plan, 462.51},
      {"P' x", parabola_point::P, X, 233.14},
      {"P' y", parabola_point::P, Plan, 462.51},
      {"P'' y", parabola_point::P, Front, 146.34}}},
    {"14.65",
     12,
     {{"a on the view on Π5, x", equidistant_line_in_plane::Answer, X, 421.23},
      {"a on the view on Π5, y", equidistant_line_in_plane::Answer, Plan, 66.25},
      {"a on Π4, first end x", equidistant_line_in_plane::AEnd1, X, 241.59},
      {"a on Π4, first end y", equidistant_line_in_plane::AEnd1, Plan, 17.88},
      {"a on Π4, second end x", equidistant_line_in_plane::AEnd2, X, 378.87},
      {"a on Π4, second end y", equidistant_line_in_plane::AEnd2, Plan, 54.84},
      {"a' start y", equidistant_line_in_plane::Moved2, Plan, 424.24}}},
    {"14.66",
     10,
     {{"the point of contact, x", tangent_line_point::Touch, X, 98.59},
      {"the point of contact, y", tangent_line_point::Touch, Plan, 486.39},
      {"1' x", tangent_line_point::P1, X, 439.61},
      {"1'' y", tangent_line_point::P1, Front, 109.84}}},
    {"14.67",
     10,
     {{"the point of contact, x", horizontal_of_plane::Touch, X, 295.2, 0.06},
      {"the point of contact, y", horizontal_of_plane::Touch, Plan, 261.8, 0.06},
      {"1'' x", horizontal_of_plane::P1, X, 265.6, 0.06},
      {"1' y", horizontal_of_plane::P1, Plan, 435 + 62.73}}},
    {"14.68",
     12,
     {{"B' y", hypotenuse_parallel_to_plane::PB, Plan, 399.61},
      {"O x", hypotenuse_parallel_to_plane::O, X, 320.75},
      {"C x", hypotenuse_parallel_to_plane::PC, X, 258.12},
      {"C' y", hypotenuse_parallel_to_plane::PC, Plan, 422.93},
      {"C'' y", hypotenuse_parallel_to_plane::PC, Front, 213.75}}},
    {"14.69",
     8,
     {{"B' x", isosceles_right_triangle::PB, X, 220.28},
      {"B' y", isosceles_right_triangle::PB, Plan, 409.15},
      {"A' y", isosceles_right_triangle::PA, Plan, 280.95},
      {"C' x", isosceles_right_triangle::PC, X, 38.31},
      {"C' y", isosceles_right_triangle::PC, Plan, 271.30}}},
    // The sphere's radius is R + 1, as the worked values have it.
    {"14.70", 8, {{"C x", vertex_on_perpendicular::C, X, 319.69}, {"C'' y", vertex_on_perpendicular::C, Front, 72.33}, {"O'' y", vertex_on_perpendicular::O, Front, 137.36}}},
    {"14.71",
     11,
     {{"A' y", triangle_parallel_to_plane::A, Plan, 370.08},
      {"1'' x", triangle_parallel_to_plane::One, X, 271.60},
      {"2' y", triangle_parallel_to_plane::Two, Plan, 311.79},
      {"C x", triangle_parallel_to_plane::C, X, 275.94},
      {"C' y", triangle_parallel_to_plane::C, Plan, 384.88},
      {"C'' y", triangle_parallel_to_plane::C, Front, 31.97}}},
    // |AC| is laid off as 130 units, as the worked values have it.
    {"14.72",
     13,
     {{"C1 x", leg_on_line::C1, X, 88.68},
      {"C1' y", leg_on_line::C1, Plan, 438.88},
      {"C x", leg_on_line::C, X, 103.72},
      {"C' y", leg_on_line::C, Plan, 400.99},
      {"C'' y", leg_on_line::C, Front, 151.90},
      {"B x", leg_on_line::B, X, 343.35},
      {"B' y", leg_on_line::B, Plan, 341.09}}},
    // After the clean stage: the cube's vertices (x, plan y, frontal y).
    {"14.78",
     27,
     {{"C x", cube_on_edge::C, X, 209.19}, {"C' y", cube_on_edge::C, Plan, 372.21}, {"C'' y", cube_on_edge::C, Front, 39.96},
      {"D x", cube_on_edge::D, X, 299.19}, {"D' y", cube_on_edge::D, Plan, 304.71}, {"D'' y", cube_on_edge::D, Front, 107.46},
      {"E x", cube_on_edge::E, X, 295.77}, {"E' y", cube_on_edge::E, Plan, 433.58}, {"E'' y", cube_on_edge::E, Front, 240.89},
      {"F x", cube_on_edge::F, X, 205.77}, {"F' y", cube_on_edge::F, Plan, 501.08}, {"F'' y", cube_on_edge::F, Front, 173.39},
      {"G x", cube_on_edge::G, X, 274.96}, {"G' y", cube_on_edge::G, Plan, 483.29}, {"G'' y", cube_on_edge::G, Front, 63.35},
      {"H x", cube_on_edge::H, X, 364.96}, {"H' y", cube_on_edge::H, Plan, 415.79}, {"H'' y", cube_on_edge::H, Front, 130.85}}},
    {"14.73",
     7,
     {{"10 x", rhombus_section::Ten, X, 282},
      {"1 x", rhombus_section::One, X, 138.5},
      {"2'' y", rhombus_section::Two, Front, 199},
      {"3'' y", rhombus_section::Three, Front, 103.33},
      {"the diagonal on the axis, x", rhombus_section::OnAxis, X, 241},
      {"6'' y", rhombus_section::Six, Front, 294.67}}},
};
// clang-format on

class ConstructionResults : public testing::TestWithParam<Construction> {};

// Runs one row of the table: the first step opens the item and presses through the construction,
// the second compares the points with the row. EXPECT_NEAR lets the loop go on after a miss, so
// one run reports every coordinate that is off.
TEST_P(ConstructionResults, MatchTheWorkedValues) {
    // Static, so that the two lambdas can name it without capturing it.
    static Construction c;
    // Assigned apart from the declaration because a static is initialised only once: written as
    // its initialiser, GetParam() would leave every later case checking the first row that ran.
    c = GetParam();
    // The order of the two steps matters: the first brings the page to its final state, and the
    // second only reads what that left behind.
    const bool ran = bt::RunMorlin(
        {[] {
             // For the first row this gives the commands "open 14.59" and "press 12".
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [] {
             // The points are looked up by the item's name, since the row is known only at run
             // time; the single tests below call the Points() of their own namespace instead.
             const ProblemPoints points = PointsOf(c.item);
             for (const Result& r : c.results)
                 EXPECT_NEAR(Read(points, r.entry, r.view), r.value, r.tolerance) << c.item << " " << r.what;
         }});
    // The expectations sit inside the steps, so a run that never reached them would report no
    // mismatch. Checking the result makes such a failed run fail the test.
    EXPECT_TRUE(ran);
}

// Makes one test for each row, so a new row needs no other change here.
INSTANTIATE_TEST_SUITE_P(Ch14_59To14_78, ConstructionResults, testing::ValuesIn(Constructions),
                         [](const testing::TestParamInfo<Construction>& info) {
                             // A gtest parameter name may hold only letters, digits and
                             // underscores, so the dot has to go: 14.59 becomes Item14_59. The
                             // names must also differ, which allows an item only one row in the
                             // table.
                             std::string name = std::string("Item") + info.param.item;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             // The name depends on the item alone, so adding or reordering rows
                             // leaves the other tests' names, and any filter that uses them, as
                             // they are.
                             return name;
                         });

// 14.59: the plane Σ perpendicular to the edge cuts equal segments off the
// two faces' edges: |AN| on the plan equals the true length R = |AL|, and
// D' lies on A'N' below D''.
TEST(Illustration14_59, EqualSegmentsOnBothFaces) {
    // This test and the ones after it check a geometric property of the result, not single
    // coordinates, so they hold the points to each other whatever the rounding of the worked
    // values.
    const bool ran = bt::RunMorlin(
        {[] {
             // The same number of presses as in this item's row of the table. When steps are added
             // to the page or removed, both places have to change.
             bt::Driver({"open 14.59", "press 12"});
         },
         [] {
             // Taken in the second step, after the presses, because the points found by the
             // construction are wanted and not the given ones alone.
             const ProblemPoints points = dihedral_angle_plan::Points();
             using namespace dihedral_angle_plan;
             // Only x and the plan y go in: this is the length as it appears on the plan, with the
             // heights of the two points left out.
             const double an = std::hypot(points.x[N] - points.x[A], points.y[N] - points.y[A]);
             // The difference in depth of A and L, read from the plan. Without it the next length
             // would be only the frontal projection of AL, which is shorter than the segment
             // whenever the depths differ.
             const double dz = points.y[A] - points.y[L];
             // The length of AL in space, from its differences in x, in frontal y and in depth.
             const double al = std::sqrt((points.x[L] - points.x[A]) * (points.x[L] - points.x[A]) +
                                         (points.z[L] - points.z[A]) * (points.z[L] - points.z[A]) + dz * dz);
             // Both lengths come from the same computed points, so they can be held to a
             // millionth; no rounded figure is involved.
             EXPECT_NEAR(an, al, 1e-6);
             // The equality alone would still hold if both segments were wrong by the same amount,
             // so the length is also pinned to its worked value, as closely as two decimals allow.
             EXPECT_NEAR(an, 135.15, 0.01);
         }});
    EXPECT_TRUE(ran);
}

// 14.61: the frontal found on the new view is as far from ā' as from b̄'.
TEST(Illustration14_61, FrontalIsEquidistantFromBothLines) {
    // Everything is measured on the new view, whose points are in x and y, so the frontal y in z
    // is not used.
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 14.61", "press 7"});
                                    },
                                    [] {
                                        const ProblemPoints points = frontal_equidistant::Points();
                                        using namespace frontal_equidistant;
                                        // Distance from F to the endless line through p and q: the
                                        // cross product of the line's direction with the vector
                                        // from p to F, divided by the direction's length. With p
                                        // (0, 0), q (3, 4) and F (5, 0) it is |3*0 - 4*5| / 5 = 4.
                                        // The points p and q must differ, or the division is 0 /
                                        // 0.
                                        auto distance = [&](int p, int q) {
                                            const double dx = points.x[q] - points.x[p], dy = points.y[q] - points.y[p];
                                            // The cross product changes sign with the side of the
                                            // line F is on and with the order of p and q; the
                                            // absolute value removes both, so the ends may be
                                            // passed either way round.
                                            return std::fabs(dx * (points.y[F] - points.y[p]) -
                                                             dy * (points.x[F] - points.x[p])) /
                                                   std::hypot(dx, dy);
                                        };
                                        EXPECT_NEAR(distance(BEndNew, BStartNew), distance(AStartNew, AEndNew), 1e-6);
                                        // Fixes the distance itself, since F could slide along the
                                        // line midway between the two and still be equally far
                                        // from both only if they are parallel, and a shifted pair
                                        // would pass the first check.
                                        EXPECT_NEAR(distance(BEndNew, BStartNew), 59.48, 0.01);
                                    }});
    EXPECT_TRUE(ran);
}

// 14.62: the point 2 of a is as far from A as from B and C (about 133.67),
// and a'' runs parallel to Σ''.
TEST(Illustration14_62, LineIsEquidistantFromThePointsAndParallelToThePlane) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 14.62", "press 17"});
         },
         [] {
             const ProblemPoints points = equidistant_parallel_line::Points();
             using namespace equidistant_parallel_line;
             // Distance in space from the point Two to p, with all three coordinates, since equal
             // distances in one view would not show equal distances in space.
             auto distance = [&](int p) {
                 const double dx = points.x[p] - points.x[Two], dy = points.y[p] - points.y[Two],
                              dz = points.z[p] - points.z[Two];
                 return std::sqrt(dx * dx + dy * dy + dz * dz);
             };
             EXPECT_NEAR(distance(A), 133.67, 0.02);
             // B and C are compared with the computed distance of A, not with 133.67 again, so
             // each may differ from the worked figure by up to 0.02 + 0.01 = 0.03.
             EXPECT_NEAR(distance(B), distance(A), 0.01);
             EXPECT_NEAR(distance(C), distance(A), 0.01);
             // The slope of the line in the frontal view, z over x. Swapping the two ends changes
             // both signs and leaves the slope alone, but the ends must differ in x.
             const double a2 = (points.z[A2Hi] - points.z[A2Lo]) / (points.x[A2Hi] - points.x[A2Lo]);
             // Equal slopes make the two frontal images parallel. Only directions are compared, so
             // how far apart the images lie plays no part.
             EXPECT_NEAR(a2, (points.z[S1] - points.z[S0]) / (points.x[S1] - points.x[S0]), 1e-9);
         }});
    EXPECT_TRUE(ran);
}

// 14.64: P̄' lies on the parabola: as far from the focus f̄1' as from the
// directrix Σ̄'.
TEST(Illustration14_64, PointIsAsFarFromTheFocusAsFromTheDirectrix) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 14.64", "press 11"});
         },
         [] {
             const ProblemPoints points = parabola_point::Points();
             using namespace parabola_point;
             // Measured on the new view, so the point is NewP and not the P of the plan and
             // frontal view, which has a different x.
             const double toFocus = std::hypot(points.x[NewP] - points.x[Focus], points.y[NewP] - points.y[Focus]);
             // The directrix is taken as the line through NewA and NewF, and the distance to it is
             // the cross product over the length, as in the test of 14.61.
             const double dx = points.x[NewF] - points.x[NewA], dy = points.y[NewF] - points.y[NewA];
             const double toDirectrix = std::fabs(dx * (points.y[NewP] - points.y[NewA]) -
                                                  dy * (points.x[NewP] - points.x[NewA])) /
                                        std::hypot(dx, dy);
             // Looser than the 1e-6 of most checks here: the two distances may differ by up to
             // 0.02 of a unit.
             EXPECT_NEAR(toFocus, toDirectrix, 0.02);
         }});
    EXPECT_TRUE(ran);
}

// 14.65: the point image of a on Π5 is as far from Ā'' as from B̄''.
TEST(Illustration14_65, LineIsEquidistantFromBothPoints) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 14.65", "press 12"});
         },
         [] {
             const ProblemPoints points = equidistant_line_in_plane::Points();
             using namespace equidistant_line_in_plane;
             // The line's image on this view is a single point, so its distance from each given
             // point is an ordinary distance in the plane of the view, and x and y are enough.
             EXPECT_NEAR(std::hypot(points.x[Answer] - points.x[A5v], points.y[Answer] - points.y[A5v]),
                         std::hypot(points.x[Answer] - points.x[B5v], points.y[Answer] - points.y[B5v]), 1e-6);
         }});
    EXPECT_TRUE(ran);
}

// 14.68: the triangle's right angle is at C: with x, the plan y and minus
// the frontal y as coordinates in space, CA and CB are perpendicular.
TEST(Illustration14_68, RightAngleAtC) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 14.68", "press 12"});
         },
         [] {
             const ProblemPoints points = hypotenuse_parallel_to_plane::Points();
             using namespace hypotenuse_parallel_to_plane;
             // The dot product of CA and CB. It uses z as it stands, though the axis in space is
             // minus the frontal y: turning an axis round changes the sign of both factors, and
             // (-3)*(-5) is the same as 3*5.
             const double dot = (points.x[PA] - points.x[PC]) * (points.x[PB] - points.x[PC]) +
                                (points.y[PA] - points.y[PC]) * (points.y[PB] - points.y[PC]) +
                                (points.z[PA] - points.z[PC]) * (points.z[PB] - points.z[PC]);
             // The tolerance is in square units. For legs of about 100 units, 1e-6 means an angle
             // within about 1e-10 radians of a right one.
             EXPECT_NEAR(dot, 0, 1e-6);
         }});
    EXPECT_TRUE(ran);
}

// 14.69: the triangle is right and isosceles in space: BA ⊥ BC and
// |BA| = |BC|.
TEST(Illustration14_69, RightIsoscelesTriangle) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 14.69", "press 8"});
         },
         [] {
             const ProblemPoints points = isosceles_right_triangle::Points();
             // Writes the vector from point i to point j into v, which must have room for three
             // doubles.
             auto d = [&](int i, int j, double* v) {
                 v[0] = points.x[j] - points.x[i], v[1] = points.y[j] - points.y[i], v[2] = points.z[j] - points.z[i];
             };
             double ba[3], bc[3];
             using namespace isosceles_right_triangle;
             // Both vectors start at PB, so their dot product tests the angle at that vertex;
             // starting one of them elsewhere would test another angle.
             d(PB, PA, ba);
             d(PB, PC, bc);
             EXPECT_NEAR(ba[0] * bc[0] + ba[1] * bc[1] + ba[2] * bc[2], 0, 1e-6);
             // The second half of the claim: a right angle alone would allow legs of any two
             // lengths.
             EXPECT_NEAR(std::hypot(ba[0], ba[1], ba[2]), std::hypot(bc[0], bc[1], bc[2]), 1e-6);
         }});
    EXPECT_TRUE(ran);
}

// 14.71: the right angle is at A: (B - A) . (C - A) = 0 in space.
TEST(Illustration14_71, RightAngleAtA) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 14.71", "press 11"});
                                    },
                                    [] {
                                        const ProblemPoints points = triangle_parallel_to_plane::Points();
                                        using namespace triangle_parallel_to_plane;
                                        // Both differences are taken from A, the vertex of the
                                        // right angle, and all three coordinates count, because a
                                        // right angle in space seldom looks right in a view.
                                        const double dot = (points.x[B] - points.x[A]) * (points.x[C] - points.x[A]) +
                                                           (points.y[B] - points.y[A]) * (points.y[C] - points.y[A]) +
                                                           (points.z[B] - points.z[A]) * (points.z[C] - points.z[A]);
                                        EXPECT_NEAR(dot, 0, 1e-6);
                                    }});
    EXPECT_TRUE(ran);
}

// 14.74: the section ABC is isosceles on the base AB: |CA| = |CB| in space.
TEST(Illustration14_74, SectionIsIsosceles) {
    // Items 14.74 to 14.77 have no row in the table of worked values, so here only the shape of
    // the result is checked, not where it lies.
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 14.74", "press 7"});
                                    },
                                    [] {
                                        const ProblemPoints points = isosceles_prism_section::Points();
                                        // The three-argument hypot gives the length in space; the
                                        // plan or the frontal view alone would show the two sides
                                        // foreshortened by different amounts.
                                        auto distance = [&](int p, int q) {
                                            return std::hypot(points.x[q] - points.x[p], points.y[q] - points.y[p],
                                                              points.z[q] - points.z[p]);
                                        };
                                        using namespace isosceles_prism_section;
                                        EXPECT_NEAR(distance(C, A), distance(C, B), 1e-6);
                                    }});
    EXPECT_TRUE(ran);
}

// 14.75: the section ABC has its right angle at B: (A - B) . (C - B) = 0.
TEST(Illustration14_75, SectionIsRightAngledAtB) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 14.75", "press 6"});
                                    },
                                    [] {
                                        const ProblemPoints points = right_angled_prism_section::Points();
                                        using namespace right_angled_prism_section;
                                        // The dot product of BA and BC, both taken from the vertex
                                        // B.
                                        const double dot = (points.x[A] - points.x[B]) * (points.x[C] - points.x[B]) +
                                                           (points.y[A] - points.y[B]) * (points.y[C] - points.y[B]) +
                                                           (points.z[A] - points.z[B]) * (points.z[C] - points.z[B]);
                                        EXPECT_NEAR(dot, 0, 1e-6);
                                    }});
    EXPECT_TRUE(ran);
}

// 14.76: the section ABCD is a parallelogram in space: A + C = B + D.
TEST(Illustration14_76, SectionIsAParallelogram) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 14.76", "press 17"});
                                    },
                                    [] {
                                        const ProblemPoints points = parallelogram_pyramid_section::Points();
                                        // Goes through the three coordinate arrays by pointer, so
                                        // the same condition is checked for x, plan y and frontal
                                        // y in turn, and a failure in one does not hide the
                                        // others.
                                        for (auto* v : {&points.x, &points.y, &points.z}) {
                                            const auto& c = *v;
                                            using namespace parallelogram_pyramid_section;
                                            // Equal sums mean that the diagonals AC and BD share a
                                            // midpoint, which makes ABCD a parallelogram and puts
                                            // it in one plane. With A (0, 0), B (4, 0), C (5, 3)
                                            // and D (1, 3) both sums are (5, 3). The vertices must
                                            // go round in order, so that A is opposite C.
                                            EXPECT_NEAR(c[A] + c[C], c[B] + c[D], 1e-6);
                                        }
                                    }});
    EXPECT_TRUE(ran);
}

// 14.77: the three edges from B are of one length and mutually
// perpendicular in space, so the completed solid is a cube.
TEST(Illustration14_77, EdgesFromBFormACorner) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 14.77", "press 17"});
         },
         [] {
             const ProblemPoints points = cube_from_edge::Points();
             using namespace cube_from_edge;
             // Fills v with the vector from B to p; every edge has to start at B for the products
             // below to speak of one corner.
             auto edge = [&](int p, double* v) {
                 v[0] = points.x[p] - points.x[B], v[1] = points.y[p] - points.y[B], v[2] = points.z[p] - points.z[B];
             };
             double ba[3], bc[3], bf[3];
             edge(A, ba);
             edge(C, bc);
             edge(F, bf);
             auto dot = [&](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
             // All three pairs are needed: two edges can each be perpendicular to the third and
             // still meet each other at another angle.
             EXPECT_NEAR(dot(ba, bc), 0, 1e-6);
             EXPECT_NEAR(dot(ba, bf), 0, 1e-6);
             EXPECT_NEAR(dot(bc, bf), 0, 1e-6);
             // Both of the other edges are compared with BC, so two comparisons are enough to make
             // all three lengths equal.
             EXPECT_NEAR(std::sqrt(dot(ba, ba)), std::sqrt(dot(bc, bc)), 1e-6);
             EXPECT_NEAR(std::sqrt(dot(bf, bf)), std::sqrt(dot(bc, bc)), 1e-6);
         }});
    EXPECT_TRUE(ran);
}

}  // namespace

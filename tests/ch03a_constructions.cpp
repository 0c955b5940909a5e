// Chapter 3, illustrations 3.4-3.9: the constructed points at 800x600, once
// each illustration has run to its end, against the values the geometry
// gives (to a tenth of a unit): a wrong line, slope or point of departure
// moves them.
#include <cmath>

#include "chapters/ch03/ch03.h"
#include "tests/browser_harness.h"

namespace {

// The enumerators are unscoped, so a failure message streams them as plain numbers: "coordinate 0"
// is X, 1 is Y and 2 is Z. Reordering them changes how those messages read, though not which field
// is compared.
enum Coord { X, Y, Z };  // x, y (horizontal view), z (frontal view)

// One number to check. The braces in the table fill the fields in this order, so an entry such as
// {P2, X, 223.0} depends on the declaration order staying index, coord, value.
struct Expected {
    // The position in the P table of one illustration's namespace. It means nothing without that
    // namespace: the same number used with another illustration's table selects whatever entry
    // stands there.
    int index;
    Coord coord;
    // Kept to one decimal, so the number itself may be up to 0.05 away from the unrounded
    // geometry; the tolerance in the test leaves room for that.
    double value;
};

// An entry of each illustration's own table, in design units (at 800x600 a
// design unit is a pixel); 3.8 keeps both views in x and y.
double Value3_5(int index, Coord c) {
    // X and Y are tested by name and everything else falls through to z. The index goes straight
    // into the table without a range check, so it has to be one of this namespace's own point
    // names.
    return c == X   ? planes_meet_by_level_planes::P[index].x
           : c == Y ? planes_meet_by_level_planes::P[index].y
                    : planes_meet_by_level_planes::P[index].z;
}

// Each illustration gets its own accessor because each P belongs to a separate namespace. The
// accessors share one signature, which lets a table row carry the right one as a function pointer.
double Value3_4(int index, Coord c) {
    return c == X   ? planes_meet_first_algorithm::P[index].x
           : c == Y ? planes_meet_first_algorithm::P[index].y
                    : planes_meet_first_algorithm::P[index].z;
}
double Value3_6(int index, Coord c) {
    return c == X   ? planes_meet_combined::P[index].x
           : c == Y ? planes_meet_combined::P[index].y
                    : planes_meet_combined::P[index].z;
}
// The rows for 3.7 use both later branches: M is compared in x and z, N in x and y.
double Value3_7(int index, Coord c) {
    return c == X   ? traced_planes_meet::P[index].x
           : c == Y ? traced_planes_meet::P[index].y
                    : traced_planes_meet::P[index].z;
}
double Value3_8(int index, Coord c) {
    // Asking for Z here returns y, as there is no separate branch for it. The rows for 3.8
    // therefore use only X and Y, and frontal points such as AFrontEnd are checked through Y as
    // well.
    return c == X ? traced_planes_meet_below_axis::P[index].x : traced_planes_meet_below_axis::P[index].y;
}
double Value3_9(int index, Coord c) {
    // The rows for 3.9 take x from the FrontalOnH entries and z from the Vertex entries, so one
    // corner of the cut is checked through two table entries, for example FrontalOnH1 at 313.1 and
    // Vertex1 at 110.5.
    return c == X   ? prism_cut_by_traced_plane::P[index].x
           : c == Y ? prism_cut_by_traced_plane::P[index].y
                    : prism_cut_by_traced_plane::P[index].z;
}

// One parameter of the suite, and so one test per row. The item, the point names and the accessor
// of a row must all belong to the same illustration; the compiler accepts a mixture, which would
// then compare unrelated points.
struct Construction {
    const char* item;
    // Presses sent after opening, not the final step number: the test expects StepIndex to be one
    // more, so 7 presses for 3.7 must end at step 8.
    int presses;
    std::vector<Expected> points;
    // Called while the checks run, not when the table is built, so it reads the coordinates as the
    // presses have left them.
    double (*value)(int index, Coord c);
};

// GoogleTest finds this overload through the parameter's namespace, so it has to stay beside
// Construction. Without it a failing parameter would be shown as a dump of raw bytes instead of,
// say, "3.4".
void PrintTo(const Construction& c, std::ostream* os) { *os << c.item; }

// clang-format off
const Construction Constructions[] = {
    {"3.4", 18, {{planes_meet_first_algorithm::P1, X, 105.3}, {planes_meet_first_algorithm::P1, Z, 189.2}, {planes_meet_first_algorithm::P1, Y, 361.7},
                 {planes_meet_first_algorithm::P2, X, 223.0}, {planes_meet_first_algorithm::P2, Z, 120.0}, {planes_meet_first_algorithm::P2, Y, 496.9},
                 {planes_meet_first_algorithm::L, X, 142.1}, {planes_meet_first_algorithm::L, Z, 167.6}, {planes_meet_first_algorithm::L, Y, 404.0},
                 {planes_meet_first_algorithm::P3, X, 154.7}, {planes_meet_first_algorithm::P3, Z, 197.5}, {planes_meet_first_algorithm::P3, Y, 385.6},
                 {planes_meet_first_algorithm::P4, X, 289.4}, {planes_meet_first_algorithm::P4, Z, 177.5}, {planes_meet_first_algorithm::P4, Y, 488.1},
                 {planes_meet_first_algorithm::N, X, 243.1}, {planes_meet_first_algorithm::N, Z, 184.4}, {planes_meet_first_algorithm::N, Y, 452.8},
                 {planes_meet_first_algorithm::P5OnAB, Y, 422.3}, {planes_meet_first_algorithm::P6, X, 302.9}, {planes_meet_first_algorithm::P6, Z, 222.2},
                 {planes_meet_first_algorithm::P6OnAC, Z, 175.5}, {planes_meet_first_algorithm::P6, Y, 457.3}, {planes_meet_first_algorithm::ABMeetsDF, X, 166.9},
                 {planes_meet_first_algorithm::ABMeetsDF, Y, 391.5}, {planes_meet_first_algorithm::ABMeetsDE, X, 121.9}, {planes_meet_first_algorithm::ABMeetsDE, Y, 414.1},
                 {planes_meet_first_algorithm::ACMeetsDE, X, 150.9}, {planes_meet_first_algorithm::ACMeetsDE, Y, 446.0}}, Value3_4},
    {"3.5", 17, {{planes_meet_by_level_planes::Point1, X, 157.4}, {planes_meet_by_level_planes::Point1, Y, 380.3},
                 {planes_meet_by_level_planes::Point2, X, 219.7}, {planes_meet_by_level_planes::Point2, Y, 391.0},
                 {planes_meet_by_level_planes::Point3, X, 547.6}, {planes_meet_by_level_planes::Point3, Y, 357.6},
                 {planes_meet_by_level_planes::Point4, X, 655.5}, {planes_meet_by_level_planes::Point4, Y, 275.5},
                 {planes_meet_by_level_planes::N, X, 451.5}, {planes_meet_by_level_planes::N, Y, 430.8},
                 {planes_meet_by_level_planes::Point5, X, 102.4}, {planes_meet_by_level_planes::Point5, Y, 320.3},
                 {planes_meet_by_level_planes::Point6, X, 316.0}, {planes_meet_by_level_planes::Point6, Y, 357.0},
                 {planes_meet_by_level_planes::Point7, X, 614.7}, {planes_meet_by_level_planes::Point7, Y, 339.7},
                 {planes_meet_by_level_planes::Point8, X, 722.6}, {planes_meet_by_level_planes::Point8, Y, 257.6},
                 {planes_meet_by_level_planes::M, X, 541.2}, {planes_meet_by_level_planes::M, Y, 395.7},
                 {planes_meet_by_level_planes::PastM, X, 599.3}, {planes_meet_by_level_planes::PastM, Z, 205.0},
                 {planes_meet_by_level_planes::PastM, Y, 373.0}, {planes_meet_by_level_planes::PastN, X, 393.4},
                 {planes_meet_by_level_planes::PastN, Z, 10.0}, {planes_meet_by_level_planes::PastN, Y, 453.6}}, Value3_5},
    {"3.6", 18, {{planes_meet_combined::P1, X, 155.9}, {planes_meet_combined::P1, Z, 30.9}, {planes_meet_combined::P1, Y, 496.4},
                 {planes_meet_combined::P2, X, 282.6}, {planes_meet_combined::P2, Z, 161.2}, {planes_meet_combined::P2, Y, 389.6},
                 {planes_meet_combined::N, X, 253.9}, {planes_meet_combined::N, Z, 131.6}, {planes_meet_combined::N, Y, 413.9},
                 {planes_meet_combined::P5, X, 282.6}, {planes_meet_combined::P5, Z, 161.2}, {planes_meet_combined::P5, Y, 442.6},
                 {planes_meet_combined::P4, X, 190.9}, {planes_meet_combined::P4, Z, 212.2}, {planes_meet_combined::P4, Y, 444.0},
                 {planes_meet_combined::P6, X, 372.6}, {planes_meet_combined::P6, Z, 111.2}, {planes_meet_combined::P6, Y, 441.3},
                 {planes_meet_combined::M, X, 130.0}, {planes_meet_combined::M, Z, 152.9}, {planes_meet_combined::M, Y, 385.3},
                 {planes_meet_combined::NMStart, X, 40.0}, {planes_meet_combined::NMStart, Z, 168.4}, {planes_meet_combined::NMStart, Y, 364.5},
                 {planes_meet_combined::NMEnd, X, 412.6}, {planes_meet_combined::NMEnd, Z, 104.3}, {planes_meet_combined::NMEnd, Y, 450.5},
                 {planes_meet_combined::ABFrontAtD, Z, 126.0}, {planes_meet_combined::ACFrontAtD, Z, 199.0}, {planes_meet_combined::ACPlanAtD, Y, 414.8},
                 {planes_meet_combined::ACMeetsEF, X, 237.2}, {planes_meet_combined::ACMeetsEF, Y, 466.3}, {planes_meet_combined::BCMeetsEF, X, 287.6},
                 {planes_meet_combined::BCMeetsEF, Y, 447.6}, {planes_meet_combined::ABPlanAtD, Y, 368.0}}, Value3_6},
    {"3.7", 7, {{traced_planes_meet::M, X, 232.5}, {traced_planes_meet::M, Z, 148.2}, {traced_planes_meet::N, X, 172.9},
                {traced_planes_meet::N, Y, 327.6}}, Value3_7},
    {"3.8", 18, {{traced_planes_meet_below_axis::Point2, X, 292.5}, {traced_planes_meet_below_axis::Point2, Y, 342.5},
                 {traced_planes_meet_below_axis::Point1, X, 409.5}, {traced_planes_meet_below_axis::Point1, Y, 395.0},
                 {traced_planes_meet_below_axis::APlanHiddenEnd, X, 89.5}, {traced_planes_meet_below_axis::APlanHiddenEnd, Y, 107.8},
                 {traced_planes_meet_below_axis::APlanEnd, X, 580.6}, {traced_planes_meet_below_axis::APlanEnd, Y, 548.6},
                 {traced_planes_meet_below_axis::AFrontHiddenEnd, X, 44.5}, {traced_planes_meet_below_axis::AFrontHiddenEnd, Y, 453.8},
                 {traced_planes_meet_below_axis::AFrontEnd, X, 601.1}, {traced_planes_meet_below_axis::AFrontEnd, Y, 204.0}}, Value3_8},
    {"3.9", 17, {{prism_cut_by_traced_plane::FrontalOnH1, X, 313.1}, {prism_cut_by_traced_plane::Vertex1, Z, 110.5},
                 {prism_cut_by_traced_plane::FrontalOnH2, X, 235.1}, {prism_cut_by_traced_plane::Vertex2, Z, 194.2},
                 {prism_cut_by_traced_plane::FrontalOnH5, X, 391.0}, {prism_cut_by_traced_plane::Vertex5, Z, 133.5},
                 {prism_cut_by_traced_plane::FrontalOnH3, X, 285.8}, {prism_cut_by_traced_plane::Vertex3, Z, 224.0},
                 {prism_cut_by_traced_plane::FrontalOnH4, X, 352.0}, {prism_cut_by_traced_plane::Vertex4, Z, 206.9}}, Value3_9},
};
// clang-format on

class Constructions3 : public testing::TestWithParam<Construction> {};

// The work is split into two steps: the first sends the commands, the second reads the results.
// Comparing in the first step would look at the tables before the presses had taken effect. Both
// lambdas refer to the parameter by reference, which stays valid because it outlives the test
// body.
TEST_P(Constructions3, PointsLieWhereTheGeometryPutsThem) {
    const Construction& c = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [&] {
             // Confirms that the presses ended on the intended step, since the coordinates are
             // only meaningful there. It is an EXPECT, so after a mismatch the points are still
             // compared and show how far the run got.
             EXPECT_EQ(StepIndex, c.presses + 1);
             // Failures here do not stop the loop, so one run lists every coordinate that moved,
             // which helps tell one wrong point from a whole shifted line. The 0.15 is the 0.05
             // lost to rounding plus a tenth: for 232.5, values from about 232.35 to 232.65 pass.
             for (const Expected& e : c.points)
                 EXPECT_NEAR(c.value(e.index, e.coord), e.value, 0.15)
                     << c.item << " point " << e.index << " coordinate " << e.coord;
         }});
    // The expectations above can fail only if their steps are executed, so a false result must
    // fail the test by itself.
    EXPECT_TRUE(ran);
}

// The generator supplies the last part of each test name, which must be unique within the suite.
// Each item therefore has a single row; further points for an item belong in its existing list.
INSTANTIATE_TEST_SUITE_P(Chapter3, Constructions3, testing::ValuesIn(Constructions),
                         [](const testing::TestParamInfo<Construction>& info) {
                             std::string name = info.param.item;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "3.4" becomes "3_4". The fixed position 1 relies on a
                             // chapter number of one digit: in "12.4" the dot would stand at
                             // position 2 and remain.
                             name[1] = '_';
                             return name;
                         });

}  // namespace

namespace {

// 3.1: the competing points decide the hidden parts.  On the linking line
// through 1'' the point of AB lies farther from the axis than the point of m
// below it (the plane hides m there); on the one through 2' the point of BC
// lies higher than the point of m.
TEST(Competing3_1, ThePlaneHidesTheLineNearBothPoints) {
    namespace d = line_meets_plane::Triangle;
    // Commands and checks alternate within one run: seven presses, the first pair of points, three
    // more presses, the second pair. The order matters because each pair is read only after the
    // presses that lead up to it.
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 3.1", "press 7"});
                                    },
                                    [] {
                                        // Rows count downwards, so in the horizontal view farther
                                        // from the axis means a larger y, hence "greater than"
                                        // here.
                                        EXPECT_GT(d::P[d::OnAB].y, d::P[d::OnMBelowAB].y);  // 1'1 below 1'2
                                        // Continues from where the first seven presses stopped,
                                        // without opening the illustration again, so the presses
                                        // add up to ten and the step checked next is 11.
                                        bt::Driver({"press 3"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 11);
                                        // Uses "less than" where the other pair uses "greater
                                        // than": z is also counted downwards, so the higher of two
                                        // points has the smaller z.
                                        EXPECT_LT(d::P[d::OnBC].z, d::P[d::OnMBelowBC].z);  // 2''2 above 2''1
                                    }});
    EXPECT_TRUE(ran);
}

// 3.6: the common segment blinks fifteen times within one step, and the
// step ends with it drawn dark blue over the red line of intersection, whose
// parts beyond N and M stay red: at the middles of N'M' and of P6'
// NMEnd' (the end of the long line past 6), 3.6's design points scaled.
TEST(Blink3_6, FifteenCyclesEndWithTheSegmentDrawn) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 3.6", "press 11"});
                                    },
                                    [] {
                                        // Eleven presses must give step 12. If the blinking used
                                        // up presses or steps of its own, this number would
                                        // differ.
                                        EXPECT_EQ(StepIndex, 12);
                                        EXPECT_EQ(planes_meet_combined::SegmentBlinks, 15);
                                        namespace d = planes_meet_combined;
                                        // The middle is taken in design units and scaled
                                        // afterwards, then cut to whole pixels for GetPixel. With
                                        // the values expected for 3.6 above, x is (253.9 + 130.0)
                                        // / 2 = 191.95 and y is (413.9 + 385.3) / 2 = 399.6. Using
                                        // y rather than z places the sample in the horizontal
                                        // view.
                                        const int mx = Trunc(Sx((d::P[d::N].x + d::P[d::M].x) / 2));
                                        const int my = Trunc(Sy((d::P[d::N].y + d::P[d::M].y) / 2));
                                        // A COLORREF holds blue in its third byte and red in its
                                        // lowest. 12451840 is 190 * 65536, a blue of 190 without
                                        // red or green, while the 255 expected below is full red.
                                        EXPECT_EQ(GetPixel(ScreenDC, mx, my), 12451840u);
                                        // This sample must lie outside the segment to show that
                                        // only N'M' was painted over. By the values above its x is
                                        // (412.6 + 372.6) / 2 = 392.6, well past N at 253.9, and
                                        // its y of 445.9 is still on the line through N and M.
                                        const int rx = Trunc(Sx((d::P[d::NMEnd].x + d::P[d::P6].x) / 2));
                                        const int ry = Trunc(Sy((d::P[d::NMEnd].y + d::P[d::P6].y) / 2));
                                        EXPECT_EQ(GetPixel(ScreenDC, rx, ry), 255u);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

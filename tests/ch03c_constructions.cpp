// Chapter 3, illustrations 3.10-3.15: the constructed points at 800x600 once
// each illustration has run to its end, against the values the geometry
// gives; a wrong line, slope or point of departure moves them.  Where the
// geometry is known to a tenth the tolerance is a little above half a tenth,
// where it is known to a unit (3.13) a little above half a unit.
#include "chapters/ch03/ch03_part2.h"
#include "tests/browser_harness.h"

namespace {

enum Coord { X, Y, Z };  // x, y (horizontal view), z (frontal view)

struct Expected {
    int index;
    Coord coord;
    double value;
};

// An entry of an illustration's own table in design units (at 800x600 a
// design unit is a pixel).
double Value3_10(int index, Coord c) {
    return c == X   ? pentagonal_pyramid_cut::P[index].x
           : c == Y ? pentagonal_pyramid_cut::P[index].y
                    : pentagonal_pyramid_cut::P[index].z;
}
double Value3_11(int index, Coord c) {
    return c == X   ? line_meets_pyramid::P[index].x
           : c == Y ? line_meets_pyramid::P[index].y
                    : line_meets_pyramid::P[index].z;
}
double Value3_13(int index, Coord c) {
    return c == X ? prisms_meet::P[index].x : c == Y ? prisms_meet::P[index].y : prisms_meet::P[index].z;
}
double Value3_14(int index, Coord c) {
    return c == X   ? line_meets_surface_of_revolution::Points[index].x
           : c == Y ? line_meets_surface_of_revolution::Points[index].y
                    : line_meets_surface_of_revolution::Points[index].z;
}
double Value3_12(int index, Coord c) {
    return c == X   ? pyramid_cut_by_traced_plane::P[index].x
           : c == Y ? pyramid_cut_by_traced_plane::P[index].y
                    : pyramid_cut_by_traced_plane::P[index].z;
}
namespace cylinder = sections_of_revolution::cylinder;
namespace cone = sections_of_revolution::cone;
double Value3_15Cylinder(int index, Coord c) {
    return c == X ? cylinder::P[index].x : c == Y ? cylinder::P[index].y : cylinder::P[index].z;
}
double Value3_15Cone(int index, Coord c) {
    return c == X ? cone::EllipseCase[index].x : c == Y ? cone::EllipseCase[index].y : cone::EllipseCase[index].z;
}

struct Construction {
    const char* item;
    int presses;  // to the last step
    double tolerance;
    std::vector<Expected> points;
    double (*value)(int index, Coord c);
    // Which of an illustration's constructions, where it has several.
    std::string part = "";
};

void PrintTo(const Construction& c, std::ostream* os) { *os << c.item; }

// clang-format off
const Construction Constructions[] = {
    // The section points 1-5 of the pentagonal pyramid.
    {"3.10", 17, 0.06,
     {{pentagonal_pyramid_cut::Section1, X, 114.4}, {pentagonal_pyramid_cut::Section1, Y, 419.5},
      {pentagonal_pyramid_cut::Section1, Z, 205.3}, {pentagonal_pyramid_cut::Section2, X, 197.9},
      {pentagonal_pyramid_cut::Section2, Y, 491.5}, {pentagonal_pyramid_cut::Section2, Z, 144.3},
      {pentagonal_pyramid_cut::Section3, X, 235.4}, {pentagonal_pyramid_cut::Section3, Y, 379.4},
      {pentagonal_pyramid_cut::Section3, Z, 116.9}, {pentagonal_pyramid_cut::Section4, X, 259.0},
      {pentagonal_pyramid_cut::Section4, Y, 455.3}, {pentagonal_pyramid_cut::Section4, Z, 99.7},
      {pentagonal_pyramid_cut::Section5, X, 270.3}, {pentagonal_pyramid_cut::Section5, Y, 420.4},
      {pentagonal_pyramid_cut::Section5, Z, 91.4}}, Value3_10},
    // The auxiliary section 1-3, the trace of the plane through m, M and N.
    {"3.11", 8, 0.06,
     {{line_meets_pyramid::Section1, X, 161.1}, {line_meets_pyramid::Section1, Y, 382.5},
      {line_meets_pyramid::Section1, Z, 113.4}, {line_meets_pyramid::Section2, X, 237.2},
      {line_meets_pyramid::Section2, Y, 465.3}, {line_meets_pyramid::Section2, Z, 154.2},
      {line_meets_pyramid::Section3, X, 325.3}, {line_meets_pyramid::Section3, Y, 323.1},
      {line_meets_pyramid::Section3, Z, 201.4}, {line_meets_pyramid::TraceEnd, X, 416.0},
      {line_meets_pyramid::PM, X, 206.1}, {line_meets_pyramid::PM, Y, 431.5}, {line_meets_pyramid::PM, Z, 137.5},
      {line_meets_pyramid::PN, X, 279.2}, {line_meets_pyramid::PN, Y, 397.5}, {line_meets_pyramid::PN, Z, 176.7}},
     Value3_11},
    // 1'', 2', K, the second auxiliary plane's points 3-8, L and M.
    {"3.12", 27, 0.06,
     {{pyramid_cut_by_traced_plane::P1, X, 168.2}, {pyramid_cut_by_traced_plane::P1, Z, 161.7}, {pyramid_cut_by_traced_plane::P2, Y, 371.1},
      {pyramid_cut_by_traced_plane::K, X, 126.5}, {pyramid_cut_by_traced_plane::K, Y, 336.8}, {pyramid_cut_by_traced_plane::K, Z, 225.0},
      {pyramid_cut_by_traced_plane::P4, X, 186.0}, {pyramid_cut_by_traced_plane::P4, Y, 406.0}, {pyramid_cut_by_traced_plane::P3, Y, 316.9},
      {pyramid_cut_by_traced_plane::P6, X, 225.1}, {pyramid_cut_by_traced_plane::P6, Z, 125.4}, {pyramid_cut_by_traced_plane::P5, Y, 486.1},
      {pyramid_cut_by_traced_plane::P7, X, 199.8}, {pyramid_cut_by_traced_plane::P7, Y, 402.8}, {pyramid_cut_by_traced_plane::P8, X, 209.8},
      {pyramid_cut_by_traced_plane::P8, Y, 342.1}, {pyramid_cut_by_traced_plane::L, X, 309.7}, {pyramid_cut_by_traced_plane::L, Y, 348.5},
      {pyramid_cut_by_traced_plane::L, Z, 112.9}, {pyramid_cut_by_traced_plane::M, X, 286.4}, {pyramid_cut_by_traced_plane::M, Y, 480.8},
      {pyramid_cut_by_traced_plane::M, Z, 183.6}}, Value3_12},
    // The points 1-6 of the broken line and the auxiliary L, L1, N, N1.
    {"3.13", 19, 0.6,
     {{prisms_meet::P1, X, 148}, {prisms_meet::P1, Y, 380}, {prisms_meet::P1, Z, 117}, {prisms_meet::P2, X, 277}, {prisms_meet::P2, Y, 408}, {prisms_meet::P2, Z, 94},
      {prisms_meet::P3, X, 242}, {prisms_meet::P3, Y, 453}, {prisms_meet::P3, Z, 206}, {prisms_meet::P4, X, 193}, {prisms_meet::P4, Y, 442}, {prisms_meet::P4, Z, 215},
      {prisms_meet::L, X, 39}, {prisms_meet::L, Y, 439}, {prisms_meet::L, Z, 169}, {prisms_meet::L1, X, 329}, {prisms_meet::L1, Y, 504}, {prisms_meet::L1, Z, 119},
      {prisms_meet::N, X, 62}, {prisms_meet::N, Y, 445}, {prisms_meet::N, Z, 202}, {prisms_meet::N1, X, 352}, {prisms_meet::N1, Y, 510}, {prisms_meet::N1, Z, 152},
      {prisms_meet::P5, X, 220}, {prisms_meet::P5, Y, 480}, {prisms_meet::P5, Z, 137.5}, {prisms_meet::P6, Z, 174.5}}, Value3_13},
    // The sphere's problem, the last one: 1'', A, B and the equator points.
    {"3.14", 17, 0.06,
     {{line_meets_surface_of_revolution::Point1, X, 116.1}, {line_meets_surface_of_revolution::A, X, 129.8}, {line_meets_surface_of_revolution::A, Y, 378.4},
      {line_meets_surface_of_revolution::A, Z, 210}, {line_meets_surface_of_revolution::B, X, 300.6}, {line_meets_surface_of_revolution::B, Y, 495.6},
      {line_meets_surface_of_revolution::B, Z, 210}, {line_meets_surface_of_revolution::Equator1, X, 116.5}, {line_meets_surface_of_revolution::Equator1, Y, 369.3},
      {line_meets_surface_of_revolution::Equator2, X, 313.9}, {line_meets_surface_of_revolution::Equator2, Y, 504.7}}, Value3_14},
    // The cylinder's points 3-7 of the second plane (kept to the end) and
    // the cone's 1'', 2'', C'' and the parallel through C.
    {"3.15", 30, 0.06,
     {{cylinder::Point3, X, 340}, {cylinder::Point3, Z, 179.3}, {cylinder::Point4, Z, 189.3},
      {cylinder::Point5, X, 313.6}, {cylinder::Point5, Y, 361.4}, {cylinder::Point5, Z, 160.5},
      {cylinder::Point6, X, 186.4}, {cylinder::Point6, Z, 248.8}, {cylinder::Point7, X, 313.6},
      {cylinder::Point7, Y, 488.6}, {cylinder::Point7, Z, 234.7}}, Value3_15Cylinder, "cylinder"},
    {"3.15", 30, 0.06,
     {{cone::Point1, X, 148.5}, {cone::Point1, Z, 245.7}, {cone::Point2, X, 285.6}, {cone::Point2, Z, 105.7},
      {cone::C, Z, 175.7}, {cone::ParallelLeft, X, 181.4}, {cone::Point3, X, 318.6}}, Value3_15Cone, "cone"},
};
// clang-format on

class Constructions3c : public testing::TestWithParam<Construction> {};

TEST_P(Constructions3c, PointsLieWhereTheGeometryPutsThem) {
    const Construction& c = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [&] {
             EXPECT_EQ(StepIndex, c.presses + 1);
             for (const Expected& e : c.points)
                 EXPECT_NEAR(c.value(e.index, e.coord), e.value, c.tolerance)
                     << c.item << " point " << e.index << " coordinate " << e.coord;
         }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter3, Constructions3c, testing::ValuesIn(Constructions),
                         [](const testing::TestParamInfo<Construction>& info) {
                             std::string name = info.param.item + info.param.part;
                             name[1] = '_';
                             return name;
                         });

// 3.15: the section ellipses.  The sphere's keeps 0.92 of the half-length of
// 1''2'' (76.9) and takes 1.01 of that at its last step; the cone's semi-axes
// are half of 1'2' and the half-chord of the parallel through C.
TEST(Ellipses3_15, SemiAxesFollowTheirConstruction) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 3.15", "press 4"});
                                    },
                                    [] {
                                        using namespace sections_of_revolution;
                                        EXPECT_NEAR(SphereSectionA(), 72.8, 0.06);
                                        EXPECT_NEAR(SphereSectionB(), 76.9, 0.06);
                                        bt::Driver({"press 2"});
                                    },
                                    [] {
                                        using namespace sections_of_revolution;
                                        EXPECT_NEAR(SphereAnswerSectionB(), 76.9 * 1.01, 0.07);
                                        bt::Driver({"press 22"});
                                    },
                                    [] {
                                        using namespace sections_of_revolution;
                                        EXPECT_EQ(StepIndex, 29);
                                        EXPECT_NEAR(SectionAxisA(), 68.6, 0.06);
                                        EXPECT_NEAR(ParallelRadius(), 68.6, 0.06);
                                        EXPECT_NEAR(SectionAxisB(), 60.1, 0.06);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

// On a 16:9 window the horizontal views of 3.14's cylinder and cone and of
// 3.15's cone keep the widths of the frontal outlines above them: A' and B'
// lie on the cylinder's base, the cone's sections lie inside their bases,
// A' and 1' of 3.14's cone on its section and 4', 5' of 3.15's on the
// parallel through C.
double OnEllipse(double x, double y, double cx, double cy, double a, double b) {
    return (x - cx) * (x - cx) / (a * a) + (y - cy) * (y - cy) / (b * b);
}

TEST(WideWindow3c, HorizontalViewsMatchTheFrontalOutlines) {
    bt::Options options;
    options.width = 1920;
    options.height = 1080;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 3.14", "press 1"});
                                    },
                                    [] {
                                        namespace d = line_meets_surface_of_revolution;
                                        using namespace line_meets_surface_of_revolution;
                                        // The cylinder's A and B lie on its base, in design units.
                                        EXPECT_NEAR(OnEllipse(d::Points[CylinderA].x, d::Points[CylinderA].y, CentreX,
                                                              PlanCentreY, CylinderRadius, CylinderRadius),
                                                    1, 1e-9);
                                        EXPECT_NEAR(OnEllipse(d::Points[CylinderB].x, d::Points[CylinderB].y, CentreX,
                                                              PlanCentreY, CylinderRadius, CylinderRadius),
                                                    1, 1e-9);
                                        bt::Driver({"press 7"});
                                    },
                                    [] {
                                        namespace d = line_meets_surface_of_revolution;
                                        using namespace line_meets_surface_of_revolution;
                                        EXPECT_EQ(StepIndex, 9);
                                        // The cone's Point1 and A lie on its section circle, inside
                                        // its base.
                                        EXPECT_LT(SectionRadius(), ConeBaseRadius);
                                        EXPECT_NEAR(OnEllipse(d::Points[A].x, d::Points[A].y, CentreX, PlanCentreY,
                                                              SectionRadius(), SectionRadius()),
                                                    1, 1e-9);
                                        EXPECT_NEAR(OnEllipse(d::Points[Point1].x, d::Points[Point1].y, CentreX,
                                                              PlanCentreY, SectionRadius(), SectionRadius()),
                                                    1, 1e-9);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
    const bool ranCone = bt::RunMorlin(
        {[] {
             bt::Driver({"open 3.15", "press 28"});
         },
         [] {
             using namespace sections_of_revolution;
             namespace c = sections_of_revolution::cone;
             EXPECT_EQ(StepIndex, 29);
             // 4' and 5' lie on the parallel through C, and the ends of
             // both axes of the section (1', 2', 4', 5') inside the base, in
             // design units.
             const double r = ConeAxis.radius;
             for (int k : {c::Point4, c::Point5}) {
                 EXPECT_NEAR(OnEllipse(c::EllipseCase[k].x, c::EllipseCase[k].y, ConeAxis.x, PlanCentreY,
                                       ParallelRadius(), ParallelRadius()),
                             1, 1e-9);
             }
             for (int k : {c::Point1, c::Point2, c::Point4, c::Point5}) {
                 EXPECT_LT(OnEllipse(c::EllipseCase[k].x, c::EllipseCase[k].y, ConeAxis.x, PlanCentreY, r, r), 1);
             }
         }},
        options);
    EXPECT_TRUE(ranCone);
}

}  // namespace

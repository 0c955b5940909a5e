// Chapter 10, illustrations 10.1-10.13: the points the constructions find
// at 800x600 against what the geometry gives, and the counts of planes and
// dense samples that the final pictures rely on, at every size.
#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "chapters/ch10/illustration10_9.h"
#include "tests/browser_harness.h"

namespace {

enum Coord { X, Y, Z };  // x, plan y, front y

struct Expected {
    int index;
    Coord coord;
    double value;
};

// The illustration's own plan and front view, or its own arrays of x, plan
// y and front y, or its own table of points in space (x, y, z), or none for
// the items that keep their points in the shared table.
struct Views {
    const Drawing* plan = nullptr;
    const Drawing* front = nullptr;
    const double* x = nullptr;
    const double* y = nullptr;
    const double* z = nullptr;
    Pt3 (*table)(int) = nullptr;
};

struct Construction {
    const char* item;
    int presses;  // presses after the opening one
    std::vector<Expected> points;
    Views views = {};
};

double Value(const Views& v, int index, Coord c) {
    if (v.plan != nullptr)
        return c == X ? v.front->Stored(index).x : c == Y ? v.plan->Stored(index).y : v.front->Stored(index).y;
    if (v.x != nullptr) return c == X ? v.x[index] : c == Y ? v.y[index] : v.z[index];
    if (v.table != nullptr) {
        const Pt3 p = v.table(index);
        return c == X ? p.x : c == Y ? p.y : p.z;
    }
    ADD_FAILURE() << "a construction case names no table of its own";
    return 0;
}

// The whole device pixel a design point of a sampled line is drawn at.
POINT Pixel(Pt p) { return {DevX(p.x), DevY(p.y)}; }

void PrintTo(const Construction& c, std::ostream* os) { *os << c.item << " after " << c.presses; }

// clang-format off
const Construction Constructions[] = {
    // 10.1: A'' (one unit lowered) and B'' on the cone's right generator.
    {"10.1", 1, {{ch10::ContourA, X, 198.0}, {ch10::ContourA, Z, 75.6}, {ch10::ContourB, X, 290.3},
                 {ch10::ContourB, Z, 251.5}}, {&cone_and_sphere::Plan, &cone_and_sphere::Front}},
    // 10.2: A'' and B'' on the cylinder's circle.
    {"10.2", 1, {{ch10::ContourA, X, 198.0}, {ch10::ContourA, Z, 65.6}, {ch10::ContourB, X, 290.3},
                 {ch10::ContourB, Z, 241.5}}, {&cone_and_frontal_cylinder::Plan, &cone_and_frontal_cylinder::Front}},
    // 10.3: 1' and 2' on the base plane; the level and centre of tangency
    // and the highest point.
    {"10.3", 36,
     {{cone_and_cylinder::BasePoint1, X, 130.4}, {cone_and_cylinder::BasePoint1, Y, 502.8}, {cone_and_cylinder::BasePoint2, X, 223.2},
      {cone_and_cylinder::BasePoint2, Y, 529.3}, {cone_and_cylinder::TouchCentre, Z, 125.2}, {cone_and_cylinder::TouchCentre, X, 266.1},
      {cone_and_cylinder::TouchCentre, Y, 381.3}, {cone_and_cylinder::HighestPoint, X, 234.3}, {cone_and_cylinder::HighestPoint, Y, 418.4}},
     {&cone_and_cylinder::Plan, &cone_and_cylinder::Front}},
    // 10.4: the inscribed cylinder, the piercing points and 7'', 8''.
    {"10.4", 10,
     {{pyramid_and_cylinder::CylinderCentre, X, 294.06}, {pyramid_and_cylinder::CylinderCentre, Y, 418.26}, {pyramid_and_cylinder::Touch12, X, 371.6},
      {pyramid_and_cylinder::Touch12, Y, 448.2}, {pyramid_and_cylinder::Touch13, X, 249.3}, {pyramid_and_cylinder::Touch13, Y, 488.4},
      {pyramid_and_cylinder::Touch23, X, 286.3}, {pyramid_and_cylinder::Touch23, Y, 335.5}, {pyramid_and_cylinder::Pierce3, X, 219.06},
      {pyramid_and_cylinder::Pierce3, Y, 382.37}, {pyramid_and_cylinder::Pierce3, Z, 98.94}, {pyramid_and_cylinder::Pierce1, X, 322.56},
      {pyramid_and_cylinder::Pierce1, Y, 496.37}, {pyramid_and_cylinder::Pierce1, Z, 195.28}, {pyramid_and_cylinder::Pierce2, X, 353.57},
      {pyramid_and_cylinder::Pierce2, Y, 360.20}, {pyramid_and_cylinder::Pierce2, Z, 140.15}, {pyramid_and_cylinder::ContourTop1, X, 210.9},
      {pyramid_and_cylinder::ContourTop1, Z, 180.7}, {pyramid_and_cylinder::ContourTop2, X, 377.1}, {pyramid_and_cylinder::ContourTop2, Z, 258.4}},
     {&pyramid_and_cylinder::Plan, &pyramid_and_cylinder::Front}},
    // 10.9: the outline points A''-D'', the points of change of visibility
    // G and H, and the point T of the inscribed sphere.
    {"10.9", 9,
     {{concentric_spheres::OutlineA, X, 121.94}, {concentric_spheres::OutlineA, Z, 207.16}, {concentric_spheres::OutlineB, X, 186.78},
      {concentric_spheres::OutlineB, Z, 67.78}, {concentric_spheres::OutlineC, X, 376.54}, {concentric_spheres::OutlineC, Z, 227.00},
      {concentric_spheres::OutlineD, X, 300.97}, {concentric_spheres::OutlineD, Z, 58.89}, {concentric_spheres::Visibility1, X, 171.39},
      {concentric_spheres::Visibility1, Y, 348.98}, {concentric_spheres::Visibility2, X, 311.69}, {concentric_spheres::Visibility2, Y, 338.05},
      {concentric_spheres::SmallestTouch, X, 323.74}, {concentric_spheres::SmallestTouch, Z, 89.18}},
     {.table = [](int i) -> Pt3 { return concentric_spheres::P[i]; }}},
    // 10.11: the points of each sub-figure's two planes.
    {"10.11", 6,
     {{rotating_plane::TwoCones::P1, X, 424.4}, {rotating_plane::TwoCones::P1, Y, 492.5}, {rotating_plane::TwoCones::P2, X, 350.4}, {rotating_plane::TwoCones::P2, Y, 498.3},
      {rotating_plane::TwoCones::Cross1M, X, 445.7}, {rotating_plane::TwoCones::Cross1M, Y, 342.8}, {rotating_plane::TwoCones::Cross2M, X, 409.2},
      {rotating_plane::TwoCones::Cross2M, Y, 308.8}, {rotating_plane::TwoCones::Cross53, X, 459.7}, {rotating_plane::TwoCones::Cross53, Y, 327.1},
      {rotating_plane::TwoCones::Cross54, X, 454.6}, {rotating_plane::TwoCones::Cross54, Y, 379.2}, {rotating_plane::TwoCones::Cross63, X, 404.9},
      {rotating_plane::TwoCones::Cross63, Y, 288.2}, {rotating_plane::TwoCones::Cross64, X, 396.4}, {rotating_plane::TwoCones::Cross64, Y, 311.8}},
     {.table = [](int i) -> Pt3 { return rotating_plane::TwoCones::P[i]; }}},
    {"10.11", 14,
     {{rotating_plane::ConeCylinder::Cross1M, X, 455.9}, {rotating_plane::ConeCylinder::Cross1M, Y, 351.3}, {rotating_plane::ConeCylinder::Cross2M, X, 371.4},
      {rotating_plane::ConeCylinder::Cross2M, Y, 268.9}, {rotating_plane::ConeCylinder::Cross53, X, 472.7}, {rotating_plane::ConeCylinder::Cross53, Y, 326.4},
      {rotating_plane::ConeCylinder::Cross54, X, 451.1}, {rotating_plane::ConeCylinder::Cross54, Y, 380.0}, {rotating_plane::ConeCylinder::Cross63, X, 371.4},
      {rotating_plane::ConeCylinder::Cross63, Y, 248.8}, {rotating_plane::ConeCylinder::Cross64, X, 360.9}, {rotating_plane::ConeCylinder::Cross64, Y, 275.0}},
     {.table = [](int i) -> Pt3 { return rotating_plane::ConeCylinder::P[i]; }}},
    {"10.11", 24,
     {{rotating_plane::TwoCylinders::CrossM1, X, 443.1}, {rotating_plane::TwoCylinders::CrossM1, Y, 371.7}, {rotating_plane::TwoCylinders::CrossM2, X, 433.8},
      {rotating_plane::TwoCylinders::CrossM2, Y, 385.1}, {rotating_plane::TwoCylinders::Cross46, X, 474.5}, {rotating_plane::TwoCylinders::Cross46, Y, 364.9},
      {rotating_plane::TwoCylinders::Cross45, X, 445.4}, {rotating_plane::TwoCylinders::Cross45, Y, 407.4}, {rotating_plane::TwoCylinders::Cross36, X, 426.7},
      {rotating_plane::TwoCylinders::Cross36, Y, 339.9}, {rotating_plane::TwoCylinders::Cross35, X, 397.6}, {rotating_plane::TwoCylinders::Cross35, Y, 382.4}},
     {.table = [](int i) -> Pt3 { return rotating_plane::TwoCylinders::P[i]; }}},
};
// clang-format on

class Constructions10 : public testing::TestWithParam<Construction> {};

TEST_P(Constructions10, PointsLieWhereTheGeometryPutsThem) {
    const Construction& c = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [&] {
             for (const Expected& e : c.points) {
                 EXPECT_NEAR(Value(c.views, e.index, e.coord), e.value, 0.15)
                     << c.item << " point " << e.index << " coordinate " << e.coord;
             }
         }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Items, Constructions10, testing::ValuesIn(Constructions));

// 10.13: the points of the curve on the two limiting planes (x, plan y,
// front y), as the illustration draws them once their steps are reached.
struct LimitPoint {
    int presses;
    Pt3 (*point)();
    double x, planY, frontY;
};
TEST(TwoCones10, LimitingPlanesGiveTheirPointsOfTheLine) {
    using namespace cones_through_both_vertices;
    for (const LimitPoint& p : {LimitPoint{4, FirstLimitPoint, 253.01, 352.10, 154.29},
                                LimitPoint{41, SecondLimitPoint, 236.72, 479.07, 166.68}}) {
        const bool ran = bt::RunMorlin({[&] {
                                            bt::Driver({"open 10.13", "press " + std::to_string(p.presses)});
                                        },
                                        [&] {
                                            const Pt3 limit = p.point();
                                            EXPECT_NEAR(limit.x, p.x, 0.15) << "after " << p.presses;
                                            EXPECT_NEAR(limit.y, p.planY, 0.15) << "after " << p.presses;
                                            EXPECT_NEAR(limit.z, p.frontY, 0.15) << "after " << p.presses;
                                        }});
        EXPECT_TRUE(ran);
    }
}

// 10.10: the first sphere's upper point counts and its lower one is
// dropped; branch 2 gets the points of the seventh and eighth spheres only.
TEST(EccentricSpheres10, BranchesHoldThePointsTheSpheresGive) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.10", "press 50"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 51);
                                        const auto& branches = eccentric_spheres::LineBranches();
                                        EXPECT_NEAR(branches.one[0].x, 287, 1);
                                        EXPECT_NEAR(branches.one[0].y, 208, 1);
                                        EXPECT_NEAR(branches.two[0].x, 430, 1);
                                        EXPECT_NEAR(branches.two[0].y, 451, 1);
                                        EXPECT_NEAR(branches.two[1].x, 399, 1);
                                        EXPECT_NEAR(branches.two[1].y, 438, 1);
                                    }});
    EXPECT_TRUE(ran);
}

// 10.12: C'' opens both branches; the dense family gives 56 planes at
// every 4:3 size, so each branch ends at point 57 with A'' and B''.
TEST(ConeAndEllipticCylinder10, KeyPointsAndDenseCurve) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.12", "press 14"});
                                    },
                                    [] {
                                        using namespace cone_and_elliptic_cylinder;
                                        EXPECT_NEAR(P[C].x, 165.5, 0.15);
                                        // The branches are design points: at 800x600 C''
                                        // lies in the pixel (165, 200).
                                        EXPECT_EQ(Trunc(P[Branch1(0)].x), 165);
                                        EXPECT_EQ(Trunc(P[Branch1(0)].z), 200);
                                        EXPECT_EQ(Trunc(P[Branch2(0)].x), 165);
                                        EXPECT_EQ(Trunc(P[Branch2(0)].z), 200);
                                        EXPECT_NEAR(P[B].x, 287.5, 0.15);
                                        EXPECT_NEAR(P[B].y, 319.7, 0.15);
                                        EXPECT_NEAR(P[BMirror].y, 530.3, 0.15);
                                        EXPECT_NEAR(P[A].z, 83.3, 0.15);
                                        EXPECT_EQ(BranchPoints(), 58);
                                        // A'' and B'' close them, B'' on the axis x (at 275).
                                        const Pt3 last1 = P[Branch1(BranchPoints() - 1)],
                                                  last2 = P[Branch2(BranchPoints() - 1)];
                                        EXPECT_EQ(last1.x, P[A].x);
                                        EXPECT_EQ(last2.x, P[B].x);
                                        EXPECT_EQ(last2.z, 275);
                                    }});
    EXPECT_TRUE(ran);
}

struct Size {
    int width, height;
};
// The 4:3 sizes users get; the counts of the dense sweeps are fitted to them.
const Size Sizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1384, 1038}, {1600, 1200}};
// Other shapes arise only headless: there the points must stay real.
const Size OtherShapes[] = {{1280, 1024}, {1366, 768}, {800, 600}};

std::string SizeName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class Sweeps10 : public testing::TestWithParam<Size> {};
class Shapes10 : public testing::TestWithParam<Size> {};

// 10.3 takes forty presses at every size (nine planes in the cycle), its
// section touches the cylinder at the same fraction of the cone's axis, and
// its fine pass ends at point 63 of each branch with the base points.
TEST_P(Sweeps10, CylinderAndConeHasItsNinePlanesAndFineLine) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.3", "press 38"});
                                    },
                                    [] {
                                        using namespace cone_and_cylinder;
                                        EXPECT_EQ(StepIndex, 13);
                                        EXPECT_NEAR(Built.touchFraction, 0.3762, 0.0005);
                                        const POINT base1 = Pixel(Front.Stored(BasePoint1));
                                        const POINT base2 = Pixel(Front.Stored(BasePoint2));
                                        const Pass& fine = Built.fine;
                                        EXPECT_EQ(fine.last, 63);
                                        EXPECT_EQ(Pixel(Front.Stored(fine.a(fine.last))).x, base1.x);
                                        EXPECT_EQ(Pixel(Front.Stored(fine.a(fine.last))).y, base1.y);
                                        EXPECT_EQ(Pixel(Front.Stored(fine.b(fine.last))).x, base2.x);
                                    },
                                    [] { bt::Driver({"press 1"}); }, [] { EXPECT_EQ(StepIndex, 14); }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

// 10.4 takes eighty presses; after the fine pass each stretch ends at its
// point of touching at the point its 94 levels give.
TEST_P(Sweeps10, PyramidAndCylinderClosesEveryStretch) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.4", "press 78"});
                                    },
                                    [] {
                                        using namespace pyramid_and_cylinder;
                                        EXPECT_EQ(StepIndex, 79);
                                        const int end[6] = {43, 73, 95, 43, 95, 73};
                                        const int touch[6] = {Touch12, Touch12, Touch13, Touch13, Touch23, Touch23};
                                        for (int s = 0; s < StretchCount; ++s) {
                                            const StretchLine& line = Built.fine[s];
                                            EXPECT_EQ(line.last, end[s]) << "stretch " << s;
                                            const POINT touching = Pixel(Front.Stored(touch[s]));
                                            EXPECT_EQ(Pixel(line.points[line.last]).x, touching.x) << "stretch " << s;
                                            EXPECT_EQ(Pixel(line.points[line.last]).y, touching.y) << "stretch " << s;
                                        }
                                    },
                                    [] { bt::Driver({"press 1"}); }, [] { EXPECT_EQ(StepIndex, 80); }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

// 10.2: the last shown plane cuts both section lines at every size (its
// offsets below the axis follow the radius), so its four points are real
// and lie inside the cylinder's plan.
TEST_P(Shapes10, ConeAndCylinderLastPlaneHasFourRealPoints) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.2", "press 32"});
                                    },
                                    [] {
                                        // The planes' traces reach CutHalfLength either side of the
                                        // axis of the plan.
                                        using namespace cone_and_frontal_cylinder;
                                        const Pt axis = Plan.Stored(ch10::Apex);
                                        const double cylinderLeft = Plan.Stored(ch10::SurfaceCentre).x -
                                                                    ch10::SurfaceRadius;
                                        for (int i : {LeftCutUpper(LastPlane), LeftCutLower(LastPlane),
                                                      RightCutUpper(LastPlane), RightCutLower(LastPlane)}) {
                                            const Pt p = Plan.Stored(i);
                                            EXPECT_GE(p.y, axis.y - CutHalfLength) << i;
                                            EXPECT_LE(p.y, axis.y + CutHalfLength) << i;
                                            EXPECT_GE(p.x, cylinderLeft) << i;
                                        }
                                        EXPECT_NE(P[RightCutUpper(LastPlane)].y, P[RightCutLower(LastPlane)].y);
                                    }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

// 10.9: each branch of the line starts at C'' or A'' and keeps inside its
// own stretches; on every shape no stored point is without a value.
TEST_P(Shapes10, ConcentricSpheresBranchesStayRealAndApart) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 10.9", "press 30"});
         },
         [] {
             EXPECT_EQ(StepIndex, 31);
             const concentric_spheres::LineBranch &Branch1 = concentric_spheres::Built.branch1,
                                                  &Branch2 = concentric_spheres::Built.branch2;
             using concentric_spheres::OutlineA, concentric_spheres::OutlineC;
             // The branches start at the pixels of C'' and A''
             // (the table is in design units).
             const Pt3 outlineC = concentric_spheres::P[OutlineC], outlineA = concentric_spheres::P[OutlineA];
             const POINT c = Pixel({outlineC.x, outlineC.z});
             const POINT a = Pixel({outlineA.x, outlineA.z});
             EXPECT_EQ(Pixel(Branch1.frontal[0]).x, c.x);
             EXPECT_EQ(Pixel(Branch1.frontal[0]).y, c.y);
             EXPECT_EQ(Pixel(Branch2.frontal[0]).x, a.x);
             EXPECT_EQ(Pixel(Branch2.frontal[0]).y, a.y);
             for (const concentric_spheres::LineBranch* b : {&Branch1, &Branch2})
                 for (const auto* stretch : {&b->frontal, &b->upper, &b->lower})
                     for (int i = 0; i < concentric_spheres::StretchPoints; ++i)
                         for (const int v : {Pixel((*stretch)[i]).x, Pixel((*stretch)[i]).y}) {
                             EXPECT_NE(v, DeviceFarOff) << i;
                             EXPECT_LT(std::abs(v), 20000) << i;
                         }
         }},
        bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Sweeps10, testing::ValuesIn(Sizes), SizeName);
INSTANTIATE_TEST_SUITE_P(Shapes, Shapes10, testing::ValuesIn(OtherShapes), SizeName);

// 10.1's last step names C, where the plan crosses the sphere's equator,
// three times: C' at its offset from the whole pixel the line is drawn at,
// its mirror image about the plan's axis (the pixel's row reflected about
// the axis as scaled), and C'' under the pixel column of C' on the equator's
// level as scaled.  The kit adds a label's scaled offset to that place and
// truncates the sum; the sizes are ones where rounding the place first
// would move a label by a pixel.
struct Placed {
    std::string text;
    int x, y;
    bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Placed& p) { return out << p.text << " at " << p.x << "," << p.y; }

TEST(Labels10_1, EquatorPointNamedAtItsPixel) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1000, 750), bt::Size(1088, 816), bt::Size(1384, 1038),
                             bt::Size(1920, 1440), bt::Size(2880, 2160)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 10.1", "press 36"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 37);
                 headless::TakeTexts();
                 bt::Key(' ');
             },
             [] {
                 ASSERT_EQ(StepIndex, 38);
                 const double sx = ScaleX, sy = ScaleY;
                 const Pt c = cone_and_sphere::EquatorCrossing();
                 const int px = DevX(c.x), py = DevY(c.y);
                 const double axis = cone_and_sphere::Plan.Stored(ch10::Apex).y * sy;
                 const double equator = cone_and_sphere::Front.Stored(ch10::SurfaceCentre).y * sy;
                 std::vector<Placed> wanted = {
                     {"C'", Trunc(px - 28 * sx), Trunc(py - 10 * sy)},
                     {"C'", Trunc(px - 25 * sx), Trunc(2 * axis - py - 10 * sy)},
                     {"C''", Trunc(px - 21 * sx), Trunc(equator + 5 * sy)},
                 };
                 std::vector<Placed> found;
                 for (const headless::TextRecord& t : headless::TakeTexts())
                     if (t.text == "C'" || t.text == "C''") found.push_back({t.text, t.x, t.y});
                 EXPECT_EQ(found, wanted) << "at " << ScreenWidth << "x" << ScreenHeight;
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

// Chapter 16, item 14: the points the scenes construct, at the scale of
// 800x600 and at a taller scale where the abacus of scene 5 moves with
// ScaleY; the presses the repeated steps take; and the arched niche's lit
// part given back white.
#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch16/ch16_14.h"
#include "tests/browser_harness.h"

namespace {

constexpr COLORREF White = 0xFFFFFF;
COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// A point of a scene's table, or a working value, as the press after
// `presses` leaves it.
struct Point {
    const char* what;
    int presses;  // presses after opening 16.14
    int step;     // StepIndex then
    double x, y;  // design units
    double (*getX)();
    double (*getY)();
};

// Where the gabled niche's edge shadow meets the right jamb, and where the
// arch's shadow meets the arch, in the front view.
double GabledX() { return practice::GabledNiche::P[practice::GabledNiche::EdgeShadowOnJamb].x; }
double GabledY() { return practice::GabledNiche::P[practice::GabledNiche::EdgeShadowOnJamb].z; }
double ArchX() { return practice::SemicircularNiche::P[practice::SemicircularNiche::ArchShadowEnd].x; }
double ArchY() { return practice::SemicircularNiche::P[practice::SemicircularNiche::ArchShadowEnd].z; }
// A point of the half-column with the rectangular abacus, by name.
template <int I>
double RectAbacusX() {
    return practice::rect_abacus::P[I].x;
}
template <int I>
double RectAbacusY() {
    return practice::rect_abacus::P[I].y;
}
template <int I>
double RectAbacusZ() {
    return practice::rect_abacus::P[I].z;
}
// The ray of the cylindrical niche's top-edge point n.
template <int N>
double ShadowX() {
    return practice::CylinderNicheEdgeRay(N).shadow.x;
}
template <int N>
double ShadowY() {
    return practice::CylinderNicheEdgeRay(N).shadow.y;
}
template <int N>
double FrontY() {
    return practice::CylinderNicheEdgeRay(N).shadowFrontY;
}
template <int N>
double EdgeX() {
    return practice::CylinderNicheEdgeRay(N).fromX;
}
// A point of the half-column with the half-cylindrical abacus, by name.
template <int I>
double RoundAbacusX() {
    return practice::round_abacus::P[I].x;
}
template <int I>
double RoundAbacusY() {
    return practice::round_abacus::P[I].y;
}
template <int I>
double RoundAbacusZ() {
    return practice::round_abacus::P[I].z;
}
namespace round = practice::round_abacus;

void ExpectPoints(const std::vector<Point>& points, const bt::Options& size) {
    for (const Point& p : points) {
        const bool ran = bt::RunMorlin({[p] {
                                            bt::Driver({"open 16.14", "press " + std::to_string(p.presses)});
                                        },
                                        [p] {
                                            ASSERT_EQ(StepIndex, p.step) << p.what;
                                            EXPECT_NEAR(p.getX(), p.x, 0.01) << p.what;
                                            EXPECT_NEAR(p.getY(), p.y, 0.01) << p.what;
                                        }},
                                       size);
        EXPECT_TRUE(ran) << p.what;
    }
}

// Opening runs step 0 and each press the next step (a step drawn one ray
// a press stands in the table once a ray), so that press n leaves the step
// n + 1 due.
TEST(Illustration16_14, ConstructedPointsAtTheDesignScale) {
    const std::vector<Point> points = {
        {"gabled niche: the edge's shadow meets the right jamb", 3, 4, 404, 142.29, GabledX, GabledY},
        {"semicircular niche: the arch meets its shadow", 7, 8, 286.77, 80.54, ArchX, ArchY},
        {"cylindrical niche: the first top-edge point's plan shadow", 12, 13, 253.14, 419.86, ShadowX<0>, ShadowY<0>},
        {"cylindrical niche: its front view", 12, 13, 145, 141.64, EdgeX<0>, FrontY<0>},
        {"cylindrical niche: pass 1", 15, 16, 283, 436, ShadowX<1>, ShadowY<1>},
        {"cylindrical niche: pass 2", 16, 17, 306, 459, ShadowX<2>, ShadowY<2>},
        {"cylindrical niche: pass 3", 17, 18, 322.14, 488.86, ShadowX<3>, ShadowY<3>},
        {"cylindrical niche: pass 3 in front", 17, 18, 283, 72.64, EdgeX<3>, FrontY<3>},
        {"column: A* on the column", 21, 22, 126.83, 146.83, RectAbacusX<practice::rect_abacus::AStar>,
         RectAbacusZ<practice::rect_abacus::AStar>},
        {"column: the arc's centre", 21, 22, 200, 214.99, RectAbacusX<practice::rect_abacus::ShadowArcCentre>,
         RectAbacusZ<practice::rect_abacus::ShadowArcCentre>},
        {"column: C* on the wall", 21, 22, 455, 215, RectAbacusX<practice::rect_abacus::CStar>,
         RectAbacusZ<practice::rect_abacus::CStar>},
        {"column: A* in plan lies on the column", 21, 22, 126.83, 458.17, RectAbacusX<practice::rect_abacus::AStar>,
         RectAbacusY<practice::rect_abacus::AStar>},
        {"abacus: reverse ray from 80 degrees", 45, 46, 167.77, 526.86, RoundAbacusX<round::ColumnRayEdge(0)>,
         RoundAbacusY<round::ColumnRayEdge(0)>},
        {"abacus: reverse ray from 155 degrees", 48, 49, 67.56, 454.65, RoundAbacusX<round::ColumnRayEdge(3)>,
         RoundAbacusY<round::ColumnRayEdge(3)>},
        {"abacus: its shadow on the column", 48, 49, 113.84, 130.98, RoundAbacusX<round::ColumnRayShadow(3)>,
         RoundAbacusZ<round::ColumnRayShadow(3)>},
        {"abacus: reverse ray from A'", 49, 50, 104, 138.76, RoundAbacusX<round::A>, RoundAbacusZ<round::A>},
        {"abacus: lower edge, first direct ray", 56, 57, 393.2, 251.83, RoundAbacusX<round::LowerRayShadow(0)>,
         RoundAbacusZ<round::LowerRayShadow(0)>},
        {"abacus: lower edge, third direct ray", 58, 59, 439.41, 228.89, RoundAbacusX<round::LowerRayShadow(2)>,
         RoundAbacusZ<round::LowerRayShadow(2)>},
        {"abacus: upper edge, first direct ray", 61, 62, 444.12, 132.69, RoundAbacusX<round::UpperRayShadow(0)>,
         RoundAbacusZ<round::UpperRayShadow(0)>},
        {"abacus: upper edge, fourth direct ray", 64, 65, 408.88, 67.92, RoundAbacusX<round::UpperRayShadow(3)>,
         RoundAbacusZ<round::UpperRayShadow(3)>},
    };
    ExpectPoints(points, bt::Size(800, 600));
}

// The abacus's front lies 25 design units beyond the column at every scale,
// so its plan and every shadow found from it stand where they stand at
// 800x600 (they once moved with the window's height, and at 2880x2160 the
// shadows lay on the page).
TEST(Illustration16_14, AbacusPointsStandAtEveryScale) {
    const std::vector<Point> points = {
        {"2' on the abacus's front edge", 21, 22, 214.42, 515, RectAbacusX<practice::rect_abacus::P2>,
         RectAbacusY<practice::rect_abacus::P2>},
        {"A* on the column", 21, 22, 126.83, 146.83, RectAbacusX<practice::rect_abacus::AStar>,
         RectAbacusZ<practice::rect_abacus::AStar>},
        {"C* on the wall", 21, 22, 455, 215, RectAbacusX<practice::rect_abacus::CStar>,
         RectAbacusZ<practice::rect_abacus::CStar>},
    };
    for (const auto& size : {bt::Size(800, 600), bt::Size(1024, 768), bt::Size(2880, 2160)}) ExpectPoints(points, size);
}

// The shadow curve of the cylindrical niche is the quarter circle of radius
// 115 about (214, 33.5), from A*'s front point to B'', within the
// truncation of its points to whole design units.
TEST(Illustration16_14, CylinderNicheCurveIsAQuarterCircle) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 16.14", "press 18"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 19);
                                        const auto curve = practice::NicheShadowCurve();
                                        EXPECT_EQ(curve[0].x, 214);
                                        EXPECT_EQ(curve[0].y, 148);
                                        EXPECT_EQ(curve[80].x, 329);
                                        EXPECT_EQ(curve[80].y, 33);
                                        for (int j = 0; j <= 80; ++j) {
                                            const double r = std::hypot(curve[j].x - 214.0, curve[j].y - 33.5);
                                            EXPECT_NEAR(r, 115, 1.5) << "point " << j;
                                        }
                                    }});
    EXPECT_TRUE(ran);
}

// StepIndex as each press finds it through the steps drawn one ray a
// press, and at the end, where presses draw nothing and the caption stays.
TEST(Illustration16_14, StepIndexAsEachPressFindsIt) {
    struct Case {
        int pressesBefore;
        std::vector<int> seen;
    };
    const Case cases[] = {
        {14, {15, 16, 17, 18, 19}},
        {44, {45, 46, 47, 48, 49, 50}},
        {55, {56, 57, 58, 59, 60, 61, 62, 63, 64, 65}},
        {68, {69, 70, 70}},
    };
    for (const Case& c : cases) {
        std::vector<bt::Step> steps = {[c] { bt::Driver({"open 16.14", "press " + std::to_string(c.pressesBefore)}); }};
        for (int seen : c.seen)
            steps.push_back([seen, c] {
                ASSERT_EQ(StepIndex, seen) << "after " << c.pressesBefore;
                char title[80] = {};
                GetWindowTextA((HWND)(HANDLE)MainWindow, title, sizeof title);
                EXPECT_STREQ(title, "    16.14   Тени  в  строительной  практике");
                bt::Driver({"press 1"});
            });
        EXPECT_TRUE(bt::RunMorlin(steps)) << "after " << c.pressesBefore;
    }
}

// Step 10 fills the arch's whole segment with the shadow and then paints
// the lit part inside the arch's shadow back white.
TEST(Illustration16_14, ArchedNicheKeepsItsLitPartWhite) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.14", "press 10"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 11);
                                            EXPECT_EQ(At(240, 110), White);
                                            EXPECT_EQ(At(200, 40), COLORREF(15132390));
                                            EXPECT_EQ(At(120, 300), COLORREF(15132390));
                                            EXPECT_EQ(At(240, 300), White);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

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
        const bool ran = bt::RunMorlin(
            {[] { bt::Driver({"open 15.29"}); },
             [] {
                 ASSERT_EQ(StepIndex, 1);
                 // The top side G''-C'' of the front view, at y 173.
                 EXPECT_EQ(PixelAt({Sx(108), Sy(173)}), Blue190);
                 bt::Driver({"press 5"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 6);
                 const double base = DrawnAt(plane_point_from_picture::Points(), plane_point_from_picture::BaseStart).y,
                              horizon =
                                  DrawnAt(plane_point_from_picture::Points(), plane_point_from_picture::HorizonStart).y;
                 for (int i : {plane_point_from_picture::LOnBase, plane_point_from_picture::FOnBase}) {
                     const double x = DrawnAt(plane_point_from_picture::Points(), i).x;
                     const std::string name = i == plane_point_from_picture::LOnBase ? "L1" : "F1";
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
    int before;     // presses before the text is hidden
    double bottom;  // design y of the band's lower edge
};
// clang-format off
const Band Bands[] = {
    {"open 15.30", 14, 170},   // step 14: page 5 of step 13 goes
    {"open 15.31", 5, 110},    // step 5: page 1 goes
    {"open 15.31", 22, 170},   // step 22: page 2 goes
};
// clang-format on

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
// of the two diameters (Cross3Front, Cross3Back) keep no blue pixel, and the corners the
// erased lines ran into keep their lines: H and M of the trapezium, the
// corner (x_H, TopLevel) of the half-rectangle.  Step 28 erases P-M, drawn from
// M, and M keeps its corner; step 33 erases the ray into that corner.
TEST(Illustration15_31, ErasedLinesLeaveNoPixelAndNoNick) {
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 15.31", "press 28"});
             },
             [] {
                 using namespace horizontal_circle_in_perspective::shifted;
                 ASSERT_EQ(StepIndex, 29);
                 EXPECT_NE(PixelAt(DrawnAt(Points(), M)), White) << "M after step 28";
                 bt::Driver({"press 5"});
             },
             [] {
                 using namespace horizontal_circle_in_perspective::shifted;
                 ASSERT_EQ(StepIndex, 34);
                 EXPECT_NE(PixelAt({DrawnAt(Points(), H).x + Sx(0.5), DrawnAt(Points(), TopLevel).y}), White)
                     << "corner after step 33";
                 bt::Driver({"press 15"});
             },
             [] {
                 using namespace horizontal_circle_in_perspective::shifted;
                 ASSERT_EQ(StepIndex, 49);
                 for (int i : {Cross3Front, Cross3Back}) {
                     const Pt p = DrawnAt(Points(), i);
                     for (int dy = -1; dy <= 1; ++dy)
                         for (int dx = -1; dx <= 1; ++dx)
                             EXPECT_NE(PixelAt({p.x + dx, p.y + dy}), Blue190) << "p" << i << " " << dx << ", " << dy;
                 }
                 EXPECT_NE(PixelAt(DrawnAt(Points(), H)), White) << "H";
                 EXPECT_NE(PixelAt(DrawnAt(Points(), M)), White) << "M";
                 EXPECT_NE(PixelAt({DrawnAt(Points(), H).x + Sx(0.5), DrawnAt(Points(), TopLevel).y}), White)
                     << "corner of the half-rectangle";
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The points the constructions find, read from the illustration's point table after the
// first step of each construction, against the values worked out by hand
// (design units, to the printed decimals).
struct Found {
    const char* open;
    int presses;  // after "open": the construction's first step and those before it
    int slot;
    double x, y;  // None: that coordinate is not checked
    const char* what;
    // The table the slot is read from: by default that of 15.29.
    const Drawing& (*table)() = nullptr;
};
constexpr double None = -1e9;
using namespace perspective_metric_problems;
const Found Points[] = {
    {"open 15.29", 0, plane_point_from_picture::E, 563.31, 498.56, "E"},
    {"open 15.29", 0, plane_point_from_picture::BPlanImage, 560.60, 458.92, "B1"},
    {"open 15.29", 0, plane_point_from_picture::FBar, 759.00, 161.83, "F-bar, above F"},
    {"open 15.29", 0, plane_point_from_picture::A, 585.86, 434.85, "A"},
    {"open 15.29", 0, plane_point_from_picture::Ref5, 550.92, 489.94, "reference point 5"},
    {"open 15.29", 0, plane_point_from_picture::Ref6Plan, 139.17, 447.83, "reference point 6 in the plan"},
    {"open 15.29", 0, plane_point_from_picture::Ref7Plan, 283.10, 303.90, "reference point 7 in the plan"},
    {"open 15.29", 0, plane_point_from_picture::AFound, None, 186.88, "level of A''",
     plane_point_from_picture::FrontView},
    {"open 15.30", 0, segment_length::Mx, 419.075, None, "measuring point", segment_length::Points},
    {"open 15.30", 0, segment_length::A0, 132.653, 216.176, "A0", segment_length::Points},
    {"open 15.30", 0, segment_length::B0, 364.308, 177.800, "B0", segment_length::Points},
    {"open 15.30", 0, segment_length::Ax, 487.375, 157.412, "trace of AB", segment_length::Points},
    {"open 15.30", 12, plane_angle::M2, 228.934, 268.721, "M", plane_angle::Points},
    {"open 15.30", 12, plane_angle::SBar, 191.720, 505.233, "S-bar", plane_angle::Points},
    {"open 15.30", 12, plane_angle::SBar2, 86.543, 97.852, "S-double-bar", plane_angle::Points},
    {"open 15.30", 12, plane_angle::SketchC, 781.854, 376.460, "C of the sketch", plane_angle::Points},
    {"open 15.30", 22, square_from_side::K3, 315.284, None, "K", square_from_side::Points},
    {"open 15.30", 22, square_from_side::C3, 267.579, 398.919, "C", square_from_side::Points},
    {"open 15.30", 22, square_from_side::G3, 179.332, 422.646, "G", square_from_side::Points},
    {"open 15.31", 0, horizontal_circle_in_perspective::symmetric::C, 275.5, 350.7, "C",
     horizontal_circle_in_perspective::symmetric::Points},
    {"open 15.31", 0, horizontal_circle_in_perspective::symmetric::Behind6, 178.5, 354.5,
     "ellipse point behind the centre by 6", horizontal_circle_in_perspective::symmetric::Points},
    {"open 15.31", 0, horizontal_circle_in_perspective::symmetric::Before7, 135.5, 405.0,
     "ellipse point before the centre by 7", horizontal_circle_in_perspective::symmetric::Points},
    {"open 15.31", 22, horizontal_circle_in_perspective::shifted::Centre, 471.9, 377.1, "centre of KMHG",
     horizontal_circle_in_perspective::shifted::Points},
    {"open 15.31", 22, horizontal_circle_in_perspective::shifted::Before2Mirror, 487.7, 429.9,
     "ellipse point before the centre by 2, mirrored", horizontal_circle_in_perspective::shifted::Points},
    {"open 15.31", 22, horizontal_circle_in_perspective::shifted::Before3Mirror, 417.8, 406.4,
     "ellipse point before the centre by 3, mirrored", horizontal_circle_in_perspective::shifted::Points},
};

// The point table a row reads: its own, or that of 15.29.
const Drawing& TableOf(const Found& f) {
    if (f.table) return f.table();
    return plane_point_from_picture::Points();
}

TEST(Chapter15Items29To31, ConstructionsFindTheirPoints) {
    for (const Found& f : Points) {
        const bool ran = bt::RunMorlin({[&f] {
                                            std::vector<std::string> commands = {f.open};
                                            if (f.presses) commands.push_back("press " + std::to_string(f.presses));
                                            bt::Driver(commands);
                                        },
                                        [&f] {
                                            ASSERT_EQ(StepIndex, f.presses + 1) << f.what;
                                            const double tolerance = 0.06;
                                            if (f.x != None) {
                                                EXPECT_NEAR(TableOf(f).Stored(f.slot).x, f.x, tolerance) << f.what;
                                            }
                                            if (f.y != None) {
                                                EXPECT_NEAR(TableOf(f).Stored(f.slot).y, f.y, tolerance) << f.what;
                                            }
                                        }});
        EXPECT_TRUE(ran) << f.open << " " << f.what;
    }
}

}  // namespace

// Chapter 11, the technical forms 11.15 to 11.17: the presses their cycles
// take, the press in which two blocks of 11.17 run, the corners of the
// finished developments at 800x600, and the text pages inside their
// columns at every 4:3 size.
#include "chapters/ch11/ch11.h"
#include "tests/page_widths.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------------ the cycles
struct Run {
    const char* open;
    int presses;  // presses after the opening one
    int step;     // StepIndex after them
};
class FormSteps11 : public testing::TestWithParam<Run> {};

TEST_P(FormSteps11, CyclesTakeTheirPresses) {
    static int step;
    step = GetParam().step;
    const std::string open = GetParam().open;
    const int presses = GetParam().presses;
    const bool ran = bt::RunMorlin({[open, presses] {
                                        if (presses > 0) bt::Driver({open, "press " + std::to_string(presses)});
                                        else bt::Driver({open});
                                    },
                                    [] { EXPECT_EQ(StepIndex, step); }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, FormSteps11,
    testing::Values(
        // 11.15: its table holds each quarter's group once a division, so
        // the press after the first quarter's fifteen runs ChordOfRectangle
        // (step 19); the whole run is 58 presses, and a press past them
        // runs nothing.
        Run{"open 11.15", 17, 18}, Run{"open 11.15", 18, 19}, Run{"open 11.15", 57, 58}, Run{"open 11.15", 70, 58},
        // 11.16: its table holds each generator's four steps four times
        // over, about A and about D: 54 presses, and a press past them
        // runs nothing.
        Run{"open 11.16", 21, 22}, Run{"open 11.16", 25, 26}, Run{"open 11.16", 53, 54}, Run{"open 11.16", 60, 54},
        // 11.17: NextGeneratorRolled and RolledSoFar (steps 9 and 10) twelve
        // times; generator 6 runs GeneratorInBothViews and GeneratorDeveloped
        // (steps 17 and 19) in one press; 66 presses in all.
        Run{"open 11.17", 30, 9}, Run{"open 11.17", 32, 11}, Run{"open 11.17", 58, 17}, Run{"open 11.17", 59, 20},
        Run{"open 11.17", 60, 21}, Run{"open 11.17", 65, 26}, Run{"open 11.17", 70, 26}),
    [](const testing::TestParamInfo<Run>& info) {
        std::string name = std::string(info.param.open + 5) + "_" + std::to_string(info.param.presses);
        name[2] = '_';
        return name;
    });

// ------------------------------------------------- the finished outlines
// A pixel of the colour within two pixels of the design point.
bool ColourNear(double x, double y, COLORREF colour) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (GetPixel(ScreenDC, Trunc(x) + dx, Trunc(y) + dy) == colour) return true;
    return false;
}
struct Corner {
    double x, y;
};
struct Outline {
    const char* open;
    int presses;
    std::vector<Corner> corners;
};
class FormOutline11 : public testing::TestWithParam<Outline> {};

TEST_P(FormOutline11, CornersOfTheDevelopmentLieWhereTheConstructionPutsThem) {
    static const Outline* outline;
    outline = &GetParam();
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({outline->open, "press " + std::to_string(outline->presses)});
                                    },
                                    [] {
                                        for (const Corner& c : outline->corners)
                                            EXPECT_TRUE(ColourNear(c.x, c.y, 12451840))
                                                << outline->open << " at " << c.x << ", " << c.y;
                                    }},
                                   bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(
    Developments, FormOutline11,
    testing::Values(
        // The front left corner, the left face's and the back face's corners
        // and the circle's left point.
        Outline{"open 11.15", 57, {{628.75, 497.80}, {515.2, 547.5}, {628.75, 12.2}, {505.0, 369.8}, {746.9, 317}}},
        // P4, D, E and F of the half development (each the crossing of two
        // circles about points developed before it, in design units) and A.
        Outline{"open 11.16",
                53,
                {{727.66, 375.34}, {552.58, 464.81}, {556.99, 533.07}, {771.17, 484.95}, {437, 268 + 34.2}}}),
    [](const testing::TestParamInfo<Outline>& info) {
        std::string name = info.param.open + 5;
        name[2] = '_';
        return name;
    });

// A white erase on the development of 11.15 (compass arcs and ticks at
// step 20, the front face's axis and a mirror line at step 33) crosses the
// lines built before it; they are drawn again, so every point along them
// stays red.
bool RedAlong(const Corner& p, const Corner& q) {
    for (double t = 0.08; t < 0.93; t += 0.01) {
        const double x = p.x + (q.x - p.x) * t, y = p.y + (q.y - p.y) * t;
        bool red = false;
        for (int dx = -1; dx <= 1 && !red; ++dx)
            for (int dy = -1; dy <= 1 && !red; ++dy) red = GetPixel(ScreenDC, Trunc(x) + dx, Trunc(y) + dy) == 255;
        if (!red) return false;
    }
    return true;
}

TEST(FormOutline11, ErasedMarksLeaveTheDevelopedLinesWhole) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 11.15", "press 20"});
         },
         [] {
             ASSERT_EQ(StepIndex, 21);
             const Corner d{746.94, 317}, p6{557.4, 322.1}, p7{628.75, 497.8};
             EXPECT_TRUE(RedAlong(d, p6));
             EXPECT_TRUE(RedAlong(d, p7));
             EXPECT_TRUE(RedAlong(p6, p7));
         },
         [] { bt::Driver({"press 13"}); },
         [] {
             ASSERT_EQ(StepIndex, 34);
             const Corner d{746.94, 317}, p6{557.4, 322.1}, p7{628.75, 497.8}, p16{515.2, 547.5}, p1{580, 255};
             EXPECT_TRUE(RedAlong(d, p7));
             EXPECT_TRUE(RedAlong(p6, p7));
             EXPECT_TRUE(RedAlong(p7, p16));
             EXPECT_TRUE(RedAlong(d, p1));
         }},
        bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

// The fill of the developments of 11.17 (brush 16772075): fragments I and
// II side by side after step 13, fragment III upright after step 24.
struct Box {
    int left, top, right, bottom;
};
Box FillBox() {
    Box b{ScreenWidth, ScreenHeight, -1, -1};
    for (int x = 0; x < ScreenWidth; ++x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) == 16772075) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(FormOutline11, FragmentsOfTheThirdFormSpanTheirPlaces) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 11.17", "press 35"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 14);
                                        // Fragment I from x 59 to 153, its copy 95 units
                                        // further right.
                                        const Box rolled = FillBox();
                                        EXPECT_NEAR(rolled.left, 59, 3);
                                        EXPECT_NEAR(rolled.right, 153 + 95, 3);
                                        EXPECT_NEAR(rolled.top, 121, 3);
                                        EXPECT_NEAR(rolled.bottom, 496, 3);
                                    },
                                    [] { bt::Driver({"press 29"}); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 25);
                                        const Box upright = FillBox();
                                        EXPECT_NEAR(upright.left, 266, 4);
                                        EXPECT_NEAR(upright.right, 688, 4);
                                        EXPECT_NEAR(upright.top, 132, 4);
                                        EXPECT_NEAR(upright.bottom, 382, 4);
                                    }},
                                   bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

// --------------------------------------------------------- the text pages
const pw::Chapter Pages11_15To11_17 = {
    "11.15",
    {
        // Under the top view, left of the development.
        {"11.15 page 1", Text11_15Page1, 495},
        {"11.16 page 1", Text11_16Page1},
        {"11.16 page 2", Text11_16Page2},
        {"11.16 page 3", Text11_16Page3},
        {"11.16 page 4", Text11_16Page4},
        {"11.16 page 5", Text11_16Page5},
        {"11.17 page 1", Text11_17Page1},
        {"11.17 page 2", Text11_17Page2},
        {"11.17 page 3", Text11_17Page3},
        {"11.17 page 4", Text11_17Page4},
        {"11.17 page 5", Text11_17Page5},
    },
    // The rules that run to the window's edge.
    {{pw::RuleBlue}},
};

INSTANTIATE_TEST_SUITE_P(Pages11_15To11_17, PageWidths,
                         pw::AtSizes(Pages11_15To11_17, pw::Sizes({{1152, 864}, {1280, 960}})), pw::ParamName);

}  // namespace

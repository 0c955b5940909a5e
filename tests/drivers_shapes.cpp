// Illustrations run on screens that are not 4:3, tall, wide, square and
// strips: the client is the screen's largest 4:3 rectangle, down to a few
// pixels, where truncation brings points together (two foci in the centre
// of a circle, a rim down to a vertex).  Each is run to its last step: the
// driver ends cleanly and the sanitizer build (float division by zero
// included) reports nothing.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/drivers_support.h"

namespace {

struct ShapeCase {
    const char* name;
    const char* size;
    // How the illustration is reached.
    std::vector<std::string> opening;
    int stepsAfterLast;  // the step the report gives once every step is drawn
};

const ShapeCase Cases[] = {
    {"Curves7_1Tall", "600x2400", {"open 7.1"}, 14},
    {"Curves7_1LevelNormal", "1261x1538", {"open 7.1"}, 14},
    {"Monge10_19Tall", "600x2400", {"open 10.19"}, 10},
    {"Lines4_8Strip", "40x600", {"open 4.8"}, 17},
    {"Normal9_11Wide", "1000x500", {"open 9.11"}, 13},
    {"Normal9_11Square", "422x455", {"open 9.11"}, 13},
    {"Rotation5_18Tall", "600x2400", {"open 5.18"}, 7},
    {"Scene3_16Wide", "3200x600", {"open 3.16"}, 22},
    {"Surfaces12_12Wide", "2400x600", {"open 12.12"}, 30},
    {"Conics10_24Strip", "2779x185", {"open 10.24"}, 10},
    // Eight pixels high, 8.3's truncated rim comes no further out than the
    // vertex of its two-sheet hyperboloid's meridians.
    {"Hyperboloid8_3Low", "800x8", {"open 8.3"}, 10},
    {"Helix8_12Strip", "100x30", {"open 8.12"}, 6},
};

class ShapesNotFourThree : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapesNotFourThree, RunsToItsLastStepWithoutAReport) {
    const ShapeCase& c = GetParam();
    std::vector<std::string> args = {"--size", c.size};
    for (const std::string& command : c.opening) args.push_back(command);
    for (const char* command : {"report", "press 100", "report"}) args.push_back(command);
    drivers::Result r = drivers::Drive(MORLIN_HEADLESS, args);
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 4000);
    EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err.substr(0, 4000);
    EXPECT_TRUE(r.Has("step: " + std::to_string(c.stepsAfterLast) + "\n")) << r.out.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Items, ShapesNotFourThree, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The bench walks every item at the smallest clients too, where no contents
// row or card is wide enough to point at: it reaches them by keys, says so
// once, opens every item (its first picture recorded) and finds every text
// in a font that start-up made ready.
TEST(ShapesNotFourThree, TheBenchWalksEveryItemOnTheSmallestClients) {
    for (const char* size : {"1x1", "3x600"}) {
        SCOPED_TRACE(size);
        const std::string record = drivers::TempPath("tiny_record");
        drivers::Result r = drivers::Drive(MORLIN_BENCH, {"--size", size, "--record", record});
        const std::string lines = drivers::Slurp(record);
        std::remove(record.c_str());
        EXPECT_EQ(r.status, 0) << r.err.substr(0, 4000);
        EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err.substr(0, 4000);
        const std::string note = "too small to point at";
        const size_t first = r.err.find(note);
        EXPECT_TRUE(first != std::string::npos && r.err.find(note, first + 1) == std::string::npos) << r.err;
        EXPECT_FALSE(r.ErrHas("did not make ready")) << r.err.substr(0, 4000);
        // One opening picture for each item the walk was given.
        int walked = -1;
        const size_t at = r.out.find("illustrations: ");
        if (at != std::string::npos) walked = std::atoi(r.out.c_str() + at + 15);
        std::istringstream in(lines);
        int opened = 0;
        for (std::string line; std::getline(in, line);) {
            const std::string name = line.substr(0, line.find(' '));
            opened += name.size() > 2 && name.compare(name.size() - 2, 2, "-0") == 0 &&
                      std::isdigit(static_cast<unsigned char>(name[0]));
        }
        EXPECT_GT(walked, 400) << r.out.substr(0, 400);
        EXPECT_EQ(opened, walked);
    }
}

}  // namespace

// The bench's walk: how far it presses on in an item depends on the item
// alone, never on what the run writes.  The same chapters walked with no
// output and with the picture record take the same steps, and every item
// settles: a page that cycles stops where it comes back to its opening,
// and a game walked by a long route is pressed on from the route's end.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/drivers_support.h"

#ifndef MORLIN_BENCH
#error "MORLIN_BENCH must name morlin-bench"
#endif

namespace {

// The figure after `label` in the bench's summary ("steps: 255, ..."), or
// -1 when the summary lacks it.
int Figure(const std::string& out, const std::string& label) {
    const size_t at = out.find("\n" + label);
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 1 + label.size());
}

// The record's lines of item `item` ("1.15"), in the order walked.
std::vector<std::string> ItemLines(const std::string& record, const std::string& item) {
    std::vector<std::string> lines;
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, item.size() + 1, item + "-") == 0) lines.push_back(line);
    return lines;
}

// The number of presses a record line names ("10.23-529 ..." gives 529).
int PressesOf(const std::string& line) { return std::atoi(line.c_str() + line.find('-') + 1); }

// The hashes of a record line, its name left out.
std::string HashesOf(const std::string& line) { return line.substr(line.find(' ')); }

struct WalkCase {
    const char* name;
    const char* size;
    const char* chapters;
    const char* item;  // the item that shows the rule
};

// 1.15 turns its pages round: its opening comes back after a few presses.
// 10.23's chase, walked alone with its chapter at 880x660, takes more route
// inputs than the walk's limit of presses.
const WalkCase Cases[] = {
    {"CyclingPages1_15", "880x660", "1", "1.15"},
    {"LongChase10_23", "880x660", "10", "10.23"},
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class BenchWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(BenchWalk, TakesTheSameStepsWithAndWithoutItsRecordAndSettlesEveryItem) {
    const WalkCase& c = GetParam();
    const std::vector<std::string> walk = {"--size", c.size, "--chapters", c.chapters};
    const drivers::Result plain = drivers::Drive(MORLIN_BENCH, walk);
    const std::string path = drivers::TempPath("walk_record");
    std::vector<std::string> recording = walk;
    recording.insert(recording.end(), {"--record", path});
    const drivers::Result recorded = drivers::Drive(MORLIN_BENCH, recording);
    const std::string record = drivers::Slurp(path);
    std::remove(path.c_str());
    for (const drivers::Result* r : {&plain, &recorded}) {
        EXPECT_EQ(r->status, 0) << r->err.substr(0, 4000);
        EXPECT_FALSE(drivers::SanitizerReport(*r)) << r->err.substr(0, 4000);
        EXPECT_FALSE(r->ErrHas("still changes")) << r->err.substr(0, 4000);
    }
    EXPECT_GT(Figure(plain.out, "steps: "), 0) << plain.out.substr(0, 400);
    EXPECT_EQ(Figure(plain.out, "steps: "), Figure(recorded.out, "steps: "));
    EXPECT_EQ(Figure(plain.out, "illustrations: "), Figure(recorded.out, "illustrations: "));

    // What the case stands on: the item's walk in the record.
    const std::vector<std::string> lines = ItemLines(record, c.item);
    ASSERT_GE(lines.size(), 2u) << record.substr(0, 400);
    if (std::string(c.item) == "1.15") {
        // The walk ends at the press that brings back the opening picture.
        EXPECT_EQ(HashesOf(lines.back()), HashesOf(lines.front()));
        EXPECT_LT(PressesOf(lines.back()), 100);
    } else {
        // A route longer than the limit, then the press that finds the game
        // over: should the chase get shorter, choose another size here.
        EXPECT_GT(PressesOf(lines.back()), 500) << "the chase no longer outlasts the limit of presses";
    }
}

INSTANTIATE_TEST_SUITE_P(Items, BenchWalk, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace

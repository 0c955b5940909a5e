// Chapter 14, problems after a statement with a source box: the yellow box
// brush does not reach the marks of the next step, which are white discs.
#include "chapters/ch14/ch14_97.h"
#include "tests/browser_harness.h"

namespace {

struct MarkCase {
    const char* open;
    int presses;
    double x, y;  // the mark's centre, design units
};

// 14.111 step 1: A'' where a'' and b'' cross; 14.110 step 0: O'' (its
// statement has the box too); 14.108 step 1: 1''.
const MarkCase Cases[] = {
    {"open 14.111", 1, 321.06, 102.47},
    {"open 14.110", 0, 328.8, 172.52},
    {"open 14.108", 1, 325.4, 218.375},
};

TEST(SourceBox, MarksAfterTheStatementAreWhite) {
    for (const MarkCase& c : Cases) {
        const bool ran = bt::RunMorlin(
            {[c] {
                 std::vector<std::string> script = {c.open};
                 if (c.presses > 0) script.push_back("press " + std::to_string(c.presses));
                 bt::Driver(script);
             },
             [c] {
                 EXPECT_EQ(GetPixel(ScreenDC, Trunc(c.x * ScaleX), Trunc(c.y * ScaleY)), COLORREF(0xFFFFFF)) << c.open;
             }},
            bt::Size(1384, 1038));
        EXPECT_TRUE(ran);
    }
}

}  // namespace

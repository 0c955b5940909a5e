// The picture of an illustration does not depend on what was opened before
// it: 10.3, 10.9 and 12.16, whose solves find fewer points on clients whose
// ScaleX and ScaleY differ, are walked press by press when opened first in
// a fresh program, then again after another item of their chapter or of
// another one has been walked to its end, and every picture is the same.
#include <memory>
#include <string>
#include <vector>

#include "tests/browser_harness.h"

namespace {

struct OrderCase {
    const char* item;
    int presses;         // presses that take it to its end
    const char* before;  // the item walked before it is opened again
};

// clang-format off
const OrderCase Cases[] = {
    {"10.3", 41, "10.2"}, {"10.3", 41, "7.1"},
    {"10.9", 33, "10.8"}, {"10.9", 33, "12.16"},
    {"12.16", 24, "12.15"}, {"12.16", 24, "10.3"},
};
// clang-format on

struct Order {
    OrderCase c;
    bt::Options size;
};

std::vector<Order> Orders() {
    std::vector<Order> orders;
    for (const OrderCase& c : Cases)
        for (const bt::Options& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1920, 1080)})
            orders.push_back({c, size});
    return orders;
}

// The pixels' hash of the screen (the record line's first half).
std::string Pixels() { return headless::ScreenRecord().substr(0, 16); }

class OpenedFirstOrAfter : public testing::TestWithParam<Order> {};

TEST_P(OpenedFirstOrAfter, DrawsTheSamePictures) {
    const Order o = GetParam();
    auto first = std::make_shared<std::vector<std::string>>();
    std::vector<bt::Step> steps;
    auto walk = [&](bool again) {
        steps.push_back([o] { bt::Driver({std::string("open ") + o.c.item}); });
        for (int press = 0; press <= o.c.presses; ++press)
            steps.push_back([o, first, again, press] {
                if (!again) {
                    first->push_back(Pixels());
                } else if (press < static_cast<int>(first->size())) {
                    EXPECT_EQ(Pixels(), (*first)[press])
                        << o.c.item << " after " << o.c.before << ", press " << press << " (step " << StepIndex << ")";
                }
                bt::Key(' ');
            });
    };
    walk(false);
    steps.push_back([o] { bt::Driver({std::string("open ") + o.c.before, "press 120"}); });
    walk(true);
    EXPECT_TRUE(bt::RunMorlin(steps, o.size));
}

INSTANTIATE_TEST_SUITE_P(Items, OpenedFirstOrAfter, testing::ValuesIn(Orders()),
                         [](const testing::TestParamInfo<Order>& info) {
                             std::string name = std::string(info.param.c.item) + "_after_" + info.param.c.before + "_" +
                                                std::to_string(info.param.size.width) + "x" +
                                                std::to_string(info.param.size.height);
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

}  // namespace

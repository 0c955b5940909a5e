// The one random generator and the exercise layout of PrepareAnswerSlots.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/kit.h"

TEST(KitRandom, FirstDrawsFromTheStartState) {
    RandomState = 1;
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int e : expected) EXPECT_EQ(RandomDraw(), e);
    RandomState = 1;
    EXPECT_DOUBLE_EQ(RandomKey(), 41 / 32767.0);
}

TEST(KitRandom, DrawsStayWithinFifteenBits) {
    RandomState = 12345;
    int lowest = 32767, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        int d = RandomDraw();
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
}

TEST(KitRandom, ClockSkipCount) {
    struct Case {
        int h, m, s, n;
        // clang-format off
    } cases[] = {
        {0, 0, 0, 10800},          // the hour is shifted by three
        {12, 34, 56, 23329},       // 56096 - 32767 once
        {15, 12, 14, 65534 - 32767},   // 65534 is not above 65534: reduced by 32767 only
        {15, 12, 15, 1},           // 65535 - 65534
        {23, 59, 59, 31665},       // 97199 - 65534, below 32767: reduced once
        {23, 0, 0, 28066},         // 93600 - 65534
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ClockSkipCount(c.h, c.m, c.s), c.n) << c.h << ":" << c.m;
}

TEST(KitRandom, SeedRandomFromClockSkipsByTheClock) {
    RandomState = 1;
    ClockKey = -1;
    const double key = SeedRandomFromClock();
    int n = ClockSkipCount(ClockTime.wHour, ClockTime.wMinute, ClockTime.wSecond);
    unsigned int state = 1;
    for (int i = 0; i <= n; ++i) state = state * 214013u + 2531011u;
    EXPECT_EQ(RandomState, state);
    EXPECT_DOUBLE_EQ(key, ((state >> 16) & 32767u) / 32767.0);
    EXPECT_EQ(ClockKey, key);
}

namespace {

// The values of `got` are those of `want` in some order.
template <class A>
void ExpectPermutation(const A& got, int first, int last, std::vector<double> want) {
    std::vector<double> have;
    for (int i = first; i <= last; ++i) have.push_back(got[i]);
    std::sort(have.begin(), have.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(have, want);
}

std::vector<double> Below(std::initializer_list<double> values, double base) {
    std::vector<double> v;
    for (double d : values) v.push_back(base + d);
    return v;
}

}  // namespace

// The layout is design units: at a scale of 2.4 by 1.8 its values are
// those of the design page.
TEST(KitLayout, PrepareAnswerSlotsGuarantees) {
    ScaleX = 1920 / 800.0f;
    ScaleY = 1080 / 600.0f;
    int derangements[5][5] = {};
    int row7Swapped = 0;
    for (int round = 0; round < 300; ++round) {
        for (int i = 0; i < 300; ++i) AnswerFlags[i] = 1;
        PrepareAnswerSlots();
        EXPECT_DOUBLE_EQ(AnswerLayout().top, 115);
        EXPECT_DOUBLE_EQ(AnswerLayout().tickWidth, 25);
        EXPECT_DOUBLE_EQ(AnswerLayout().tickHeight, 25);
        EXPECT_DOUBLE_EQ(AnswerLayout().pictureLeft[2], 365);
        EXPECT_DOUBLE_EQ(AnswerLayout().pictureTop[3], 330);

        // Rows 1-6 take the six positions in some order; 7 and 8 the other two.
        ExpectPermutation(AnswerLayout().rowTop8, 1, 6, Below({0, 50, 225, 275, 325, 375}, AnswerLayout().top));
        ExpectPermutation(AnswerLayout().rowTop8, 7, 8, Below({100, 160}, AnswerLayout().top));
        if (AnswerLayout().rowTop8[7] == AnswerLayout().top + 160) ++row7Swapped;
        EXPECT_EQ(AnswerLayout().rowTop7[1], AnswerLayout().top);
        ExpectPermutation(AnswerLayout().rowTop7, 2, 7, Below({60, 120, 180, 240, 300, 360}, AnswerLayout().top));
        ExpectPermutation(AnswerLayout().rowTop6, 1, 6, Below({0, 60, 120, 180, 240, 300}, AnswerLayout().top));

        // Boxes keep their left and top together.
        std::vector<std::pair<double, double>> boxes4, want4 = {{30, 115}, {350, 115}, {30, 340}, {350, 340}};
        for (int k = 1; k <= 4; ++k) {
            boxes4.push_back({AnswerLayout().board4.left[k], AnswerLayout().board4.top[k]});
            EXPECT_DOUBLE_EQ(AnswerLayout().board4.midY[k],
                             AnswerLayout().board4.top[k] + 0.5 * AnswerLayout().board4.height);
            // A drawing's origin in box k, counted from 1 as the board is.
            EXPECT_DOUBLE_EQ(SlotOrigin(SlotBoardOf::Four, k).x, AnswerLayout().board4.left[k]);
            EXPECT_DOUBLE_EQ(SlotOrigin(SlotBoardOf::Four, k).y, AnswerLayout().board4.midY[k]);
        }
        std::sort(boxes4.begin(), boxes4.end());
        std::sort(want4.begin(), want4.end());
        EXPECT_EQ(boxes4, want4);
        std::vector<std::pair<double, double>> boxes6, want6;
        const double left6[] = {30, 275, 520, 30, 275, 520}, top6[] = {115, 115, 115, 330, 330, 330};
        for (int k = 1; k <= 6; ++k) {
            boxes6.push_back({AnswerLayout().board6.left[k], AnswerLayout().board6.top[k]});
            want6.push_back({left6[k - 1], top6[k - 1]});
            EXPECT_DOUBLE_EQ(AnswerLayout().board6.midY[k],
                             AnswerLayout().board6.top[k] + 0.5 * AnswerLayout().board6.height);
            // A drawing's origin in box k, counted from 1 as the board is.
            EXPECT_DOUBLE_EQ(SlotOrigin(SlotBoardOf::Six, k).x, AnswerLayout().board6.left[k]);
            EXPECT_DOUBLE_EQ(SlotOrigin(SlotBoardOf::Six, k).y, AnswerLayout().board6.midY[k]);
        }
        std::sort(boxes6.begin(), boxes6.end());
        std::sort(want6.begin(), want6.end());
        EXPECT_EQ(boxes6, want6);
        EXPECT_DOUBLE_EQ(AnswerLayout().board6.width, 0.85 * 240);
        EXPECT_DOUBLE_EQ(AnswerLayout().board6.height, 0.8 * 195);

        // Every answer word cleared but the picture order, a derangement.
        for (int i = 0; i < 300; ++i)
            if (i < 52 || i > 55) {
                ASSERT_EQ(AnswerFlags[i], 0) << i;
            }
        ExpectPermutation(AnswerFlags, 52, 55, {1, 2, 3, 4});
        for (int v = 1; v <= 4; ++v) {
            EXPECT_NE(AnswerFlags[51 + v], v);
            ++derangements[v][AnswerFlags[51 + v]];
        }
    }
    // Over many calls every allowed place is taken, and rows 7/8 swap sometimes.
    for (int v = 1; v <= 4; ++v)
        for (int w = 1; w <= 4; ++w)
            if (v != w) {
                EXPECT_GT(derangements[v][w], 0) << v << "->" << w;
            }
    EXPECT_GT(row7Swapped, 0);
    EXPECT_LT(row7Swapped, 300);
    ScaleX = ScaleY = 1.0f;
}

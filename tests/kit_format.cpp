// The checked shared arrays, Pi, and the number formatting of panels and grades.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/kit.h"

TEST(KitChecked, QuadPtsAndQuadPts2ShareOneBuffer) {
    QuadPts[150] = {7, 8};
    EXPECT_EQ(QuadPts2[50].x, 7);
    EXPECT_EQ(QuadPts2.data(), QuadPts.data() + 100);
    const POINT* asPointer = QuadPts2;
    EXPECT_EQ(asPointer[50].y, 8);
}

#ifdef MORLIN_CHECKED
TEST(KitCheckedDeathTest, IndexPastTheEndStops) {
    EXPECT_DEATH(tx[200] = 1, "index 200 outside a shared array of 200");
    EXPECT_DEATH(AnswerFlags[-1] = 1, "index -1");
    EXPECT_DEATH(QuadPts2[100].x = 1, "index 100");
}
#else
TEST(KitChecked, IndexPastTheEndChangesNothing) {
    ty[0] = 5;
    tz[0] = 6;
    tx[200] = 99;   // goes nowhere
    tx[-1] = 99;
    EXPECT_EQ(tx[200], 0);
    EXPECT_EQ(ty[0], 5);
    EXPECT_EQ(tz[0], 6);
}
#endif

TEST(KitFormat, TiesRoundAwayFromZero) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"%2.1f", 1.25, "1.3"},   {"%2.1f", 0.25, "0.3"},   {"%2.1f", 0.75, "0.8"},
        {"%2.1f", -1.25, "-1.3"}, {"%2.1f", -0.25, "-0.3"}, {"%2.1f", -0.75, "-0.8"},
        {"%2.1f", 1.2, "1.2"},    {"%5.1f", 1.25, "  1.3"}, {"%.0f", 2.5, "3"},
        {"%.0f", 0.5, "1"},       {"%.0f", -0.5, "-1"},     {"%.2f", 0.125, "0.13"},
        {"%.2f", 2.675, "2.67"},  // not a tie: 2.675 is stored a little below
        {"%.1f", 1.35, "1.4"},    {"%.1f", 0.0, "0.0"},     {"%.1e", 1.25, "1.3e+00"},
        {"%.2g", 0.125, "0.13"},  {"%f", 0.0000005, "0.000000"}  /* stored below the tie */, {"%3.0f", 12.0, " 12"},
    };
    for (const Case& c : cases) {
        char out[64];
        FormatText(out, sizeof out, c.format, c.value);
        EXPECT_STREQ(out, c.expected) << c.format << " " << c.value;
    }
}

TEST(KitFormat, OtherConversionsAndTruncation) {
    FormatText(FormatBuf1, "%d из %d: %4.1f%% %s %c %ld", 3, 4, 0.75, "баллов", 'x', 12L);
    EXPECT_STREQ(FormatBuf1, "3 из 4:  0.8% баллов x 12");
    FormatText(FormatBuf2, "%*.*f|%-4d|%05.1f", 6, 2, 1.005, 7, 2.25);
    EXPECT_STREQ(FormatBuf2, "  1.00|7   |002.3");   // 1.005 is stored below the tie
    char small[4];
    EXPECT_EQ(FormatText(small, sizeof small, "%d", 12345), 5);
    EXPECT_STREQ(small, "123");
}

TEST(KitGlobals, PiIsFourTimesTheArcTangentOfOne) {
    const double before = Pi;
    InitPi();
    EXPECT_EQ(Pi, before);
    EXPECT_EQ(Pi, 4.0 * std::atan(1.0));
}

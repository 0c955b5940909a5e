// The checked shared arrays, Pi, and the number formatting of panels and grades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
}

// A result that fits exactly is whole; one byte more is a cut string, which
// the checked build refuses with a message and the plain build ends on a
// whole UTF-8 letter.
TEST(KitFormat, UTF8HeadingsFitTheBuffers) {
    // 79 Cyrillic letters take 158 bytes: the shared buffers hold them.
    std::string letters;
    for (int i = 0; i < 79; ++i) letters += "ж";
    EXPECT_EQ(FormatText(FormatBuf1, "%s", letters.c_str()), 158);
    EXPECT_EQ(std::string(FormatBuf1.data()), letters);
    char exact[4];
    EXPECT_EQ(FormatText(exact, sizeof exact, "%d", 123), 3);
    EXPECT_STREQ(exact, "123");
}

#ifdef MORLIN_CHECKED
TEST(KitFormatDeathTest, ACutStringStops) {
    char small[4];
    EXPECT_DEATH(FormatText(small, sizeof small, "%d", 12345), "FormatText: \"12345\" needs 6 bytes, the buffer holds 4");
    char heading[20];
    EXPECT_DEATH(FormatText(heading, "%i. %s", 2, "Укажите, где точка"), "needs 37 bytes");
}
#else
TEST(KitFormat, ACutStringEndsOnAWholeLetter) {
    char small[4];
    EXPECT_EQ(FormatText(small, sizeof small, "%d", 12345), 5);
    EXPECT_STREQ(small, "123");
    char word[6];
    FormatText(word, "%s", "жжж");   // 6 bytes and the terminator
    EXPECT_STREQ(word, "жж");
}
#endif

TEST(KitGlobals, PiIsFourTimesTheArcTangentOfOne) {
    const double before = Pi;
    InitPi();
    EXPECT_EQ(Pi, before);
    EXPECT_EQ(Pi, 4.0 * std::atan(1.0));
}

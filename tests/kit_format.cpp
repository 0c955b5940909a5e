// The checked arrays and their views, Pi, and the number formatting of panels and grades.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kit/drawing.h"
#include "kit/kit.h"

#ifdef MORLIN_CHECKED
TEST(KitCheckedDeathTest, IndexPastTheEndStops) {
    CheckedArray<double, 200> table{};
    EXPECT_DEATH(table[200] = 1, "index 200 outside an array of 200");
    EXPECT_DEATH(AnswerFlags[-1] = 1, "index -1");
    CheckedArray<POINT, 200> corners{};
    EXPECT_DEATH(corners[200].x = 1, "index 200");
    // A drawing over an illustration's own short table checks by that length.
    CheckedArray<double, 3> xs{}, ys{};
    const Drawing own(DesignUnits, xs, ys);
    EXPECT_DEATH(own.Set(3, 1, 1), "index 3");
}
#else
TEST(KitChecked, IndexPastTheEndChangesNothing) {
    CheckedArray<double, 200> xs200{}, ys200{};
    xs200[0] = 5;
    ys200[0] = 6;
    xs200[200] = 99;  // goes nowhere
    xs200[-1] = 99;
    EXPECT_EQ(xs200[200], 0);
    EXPECT_EQ(xs200[0], 5);
    EXPECT_EQ(ys200[0], 6);
    // A drawing over an illustration's own short table: its entries, and
    // nothing past its length.
    CheckedArray<double, 3> xs{}, ys{};
    const Drawing own(DesignUnits, xs, ys);
    own.Set(2, 10, 20);
    own.Set(3, 30, 40);  // goes nowhere
    EXPECT_EQ(xs[2], 10);
    EXPECT_EQ(ys[2], 20);
    EXPECT_EQ(own.Stored(3).x, 0);
}
#endif

TEST(KitFormat, TiesRoundAwayFromZero) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
        // clang-format off
    } cases[] = {
        {"%2.1f", 1.25, "1.3"},   {"%2.1f", 0.25, "0.3"},   {"%2.1f", 0.75, "0.8"},
        {"%2.1f", -1.25, "-1.3"}, {"%2.1f", -0.25, "-0.3"}, {"%2.1f", -0.75, "-0.8"},
        {"%2.1f", 1.2, "1.2"},    {"%5.1f", 1.25, "  1.3"}, {"%.0f", 2.5, "3"},
        {"%.0f", 0.5, "1"},       {"%.0f", -0.5, "-1"},     {"%.2f", 0.125, "0.13"},
        {"%.2f", 2.675, "2.67"},  // not a tie: 2.675 is stored a little below
        {"%.1f", 1.35, "1.4"},    {"%.1f", 0.0, "0.0"},     {"%.1e", 1.25, "1.3e+00"},
        {"%.2g", 0.125, "0.13"},  {"%f", 0.0000005, "0.000000"}  /* stored below the tie */, {"%3.0f", 12.0, " 12"},
    };
    // clang-format on
    for (const Case& c : cases) {
        char out[64];
        FormatText(out, sizeof out, c.format, c.value);
        EXPECT_STREQ(out, c.expected) << c.format << " " << c.value;
    }
}

TEST(KitFormat, OtherConversionsAndTruncation) {
    CheckedArray<char, 160> first{}, second{};
    FormatText(first, "%d из %d: %4.1f%% %s %c %ld", 3, 4, 0.75, "баллов", 'x', 12L);
    EXPECT_STREQ(first, "3 из 4:  0.8% баллов x 12");
    FormatText(second, "%*.*f|%-4d|%05.1f", 6, 2, 1.005, 7, 2.25);
    EXPECT_STREQ(second, "  1.00|7   |002.3");  // 1.005 is stored below the tie
    EXPECT_EQ(FormatString("%d из %d: %4.1f%%", 3, 4, 0.75), "3 из 4:  0.8%");
}

// A result that fits exactly is whole.
TEST(KitFormat, UTF8HeadingsFitTheBuffers) {
    // 79 Cyrillic letters take 158 bytes: a buffer of 160 holds them.
    std::string letters;
    for (int i = 0; i < 79; ++i) letters += "ж";
    CheckedArray<char, 160> heading{};
    EXPECT_EQ(FormatText(heading, "%s", letters.c_str()), 158);
    EXPECT_EQ(std::string(heading.data()), letters);
    char exact[4];
    EXPECT_EQ(FormatText(exact, sizeof exact, "%d", 123), 3);
    EXPECT_STREQ(exact, "123");
}

// A result one byte or more too long, in every build: the buffer keeps the
// longest prefix of whole letters, and the return value is the length the
// whole result needed, so that it is at least the buffer's size.
TEST(KitFormat, ACutStringEndsOnAWholeLetterAndReturnsTheLengthItNeeded) {
    struct Case {
        std::size_t size;
        const char* format;
        const char* text;
        int needed;
        const char* kept;
        // clang-format off
    } cases[] = {
        {4, "%s", "12345", 5, "123"},
        {6, "%s", "жжж", 6, "жж"},          // six bytes and the terminator
        {7, "%s", "жжж", 6, "жжж"},         // fits exactly: whole
        {3, "%s", "aж", 3, "a"},            // not the first byte of ж alone
        {4, "%s", "a№", 4, "a"},            // a three-byte sign
        {2, "%s", "ж", 2, ""},
        {1, "%s", "abc", 3, ""},
        {20, "2. %s", "Укажите, где точка", 36, "2. Укажите, "},
    };
    // clang-format on
    const long cutsBefore = FormatTextCuts();
    for (const Case& c : cases) {
        char buffer[64];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(FormatText(buffer, c.size, c.format, c.text), c.needed) << c.text << " in " << c.size;
        EXPECT_STREQ(buffer, c.kept) << c.text << " in " << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "written past the buffer: " << c.text << " in " << c.size;
    }
    // Each result that did not fit is counted as cut.
    EXPECT_EQ(FormatTextCuts() - cutsBefore, 7);
    // The numbers are cut the same way, and the array forms pass their size.
    char small[4];
    EXPECT_EQ(FormatText(small, "%d", 12345), 5);
    EXPECT_STREQ(small, "123");
    char heading[20];
    EXPECT_EQ(FormatText(heading, "%i. %s", 2, "Укажите, где точка"), 36);
    EXPECT_STREQ(heading, "2. Укажите, ");
}

// A size of 0 asks only the length: nothing is written, and a caller can size
// a buffer from the answer that then holds the whole result.
TEST(KitFormat, ASizeOfZeroOnlyMeasures) {
    char untouched[2] = {'#', '#'};
    char* const at = untouched;
    const int needed = FormatText(at, 0, "%i. %s", 12, "Укажите");
    EXPECT_EQ(needed, 18);
    EXPECT_EQ(untouched[0], '#');
    std::string whole(static_cast<std::size_t>(needed) + 1, '\0');
    EXPECT_EQ(FormatText(&whole[0], whole.size(), "%i. %s", 12, "Укажите"), needed);
    EXPECT_STREQ(whole.c_str(), "12. Укажите");
}

TEST(KitGlobals, PiIsFourTimesTheArcTangentOfOne) {
    volatile double one = 1.0;  // computed at run time, as the programs did
    EXPECT_EQ(Pi, 4.0 * std::atan(one));
}

// FormatString gives the whole result FormatText gives, however long, with
// the same rounding of ties.
TEST(KitFormat, FormatStringIsTheWholeResult) {
    std::string letters;
    for (int i = 0; i < 200; ++i) letters += "ж";
    const long cutsBefore = FormatTextCuts();
    const std::string whole = FormatString("%s %2.1f %d", letters.c_str(), 1.25, 7);
    EXPECT_EQ(whole, letters + " 1.3 7");
    EXPECT_EQ(FormatTextCuts(), cutsBefore);
    char out[32];
    FormatText(out, sizeof out, "%i из %i: %2.1f", 3, 4, -0.25);
    EXPECT_EQ(FormatString("%i из %i: %2.1f", 3, 4, -0.25), out);
}

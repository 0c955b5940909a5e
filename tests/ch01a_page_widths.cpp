// Chapter 1, illustrations 1.1-1.9: every text page keeps its lines, titles
// and inline pieces left of design x 795 at every window size, the wide ones
// (16:9, 5:4) and those below 800x600 included.  A subscript set after the
// letter П keeps between the letter and the next word.
#include <cstring>
#include <string>

#include "chapters/ch01/ch01.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages1_1To1_9 = {
    "1.1",
    {
        {"Page1_1_1", Page1_1_1}, {"Page1_1_2", Page1_1_2}, {"Page1_1_3", Page1_1_3}, {"Page1_1_4", Page1_1_4},
        {"Page1_1_5", Page1_1_5}, {"Page1_2_1", Page1_2_1}, {"Page1_2_2", Page1_2_2}, {"Page1_2_3", Page1_2_3},
        {"Page1_2_4", Page1_2_4}, {"Page1_2_5", Page1_2_5}, {"Page1_2_6", Page1_2_6}, {"Page1_2_7", Page1_2_7},
        {"Page1_2_8", Page1_2_8}, {"Page1_2_9", Page1_2_9}, {"Page1_3_1", Page1_3_1}, {"Page1_3_2", Page1_3_2},
        {"Page1_3_3", Page1_3_3}, {"Page1_3_4", Page1_3_4}, {"Page1_3_5", Page1_3_5}, {"Page1_3_6", Page1_3_6},
        {"Page1_3_7", Page1_3_7}, {"Page1_3_8", Page1_3_8}, {"Page1_3_9", Page1_3_9}, {"Page1_3_10", Page1_3_10},
        {"Page1_3_11", Page1_3_11}, {"Page1_3_12", Page1_3_12}, {"Page1_3_13", Page1_3_13}, {"Page1_4_1", Page1_4_1},
        {"Page1_4_2", Page1_4_2}, {"Page1_4_3", Page1_4_3}, {"Page1_4_4", Page1_4_4}, {"Page1_4_5", Page1_4_5},
        {"Page1_4_6", Page1_4_6}, {"Page1_4_7", Page1_4_7}, {"Page1_5_1", Page1_5_1}, {"Page1_5_2", Page1_5_2},
        {"Page1_5_3", Page1_5_3}, {"Page1_5_4", Page1_5_4}, {"Page1_6_1", Page1_6_1}, {"Page1_6_2", Page1_6_2},
        {"Page1_6_3", Page1_6_3}, {"Page1_6_4", Page1_6_4}, {"Page1_6_5", Page1_6_5}, {"Page1_7_1", Page1_7_1},
        {"Page1_7_2", Page1_7_2}, {"Page1_7_3", Page1_7_3}, {"Page1_7_4", Page1_7_4}, {"Page1_7_5", Page1_7_5},
        {"Page1_7_6", Page1_7_6}, {"Page1_7_7", Page1_7_7}, {"Page1_7_8", Page1_7_8}, {"Page1_8_1", Page1_8_1},
        {"Page1_8_2", Page1_8_2}, {"Page1_8_3", Page1_8_3}, {"Page1_9_1", Page1_9_1}, {"Page1_9_2", Page1_9_2},
        {"Page1_9_3", Page1_9_3}, {"Page1_9_4", Page1_9_4}, {"Page1_9_5", Page1_9_5},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages1_1To1_9, PageWidths,
                         pw::AtSizes(Pages1_1To1_9, pw::Sizes(pw::Wide)), pw::ParamName);

// The ink of a whole text written at device x in the font selected in
// ScreenDC.
InkSpan InkOf(double x, const char* text) { return SelectedTextInk(x, text, std::strlen(text)); }

// A subscript set after the П of a body line (as the pages of 1.3, 1.4 and
// 1.7 set theirs) lands between the letter and what follows it in the line,
// clear of both and no farther than a few units from the letter.
struct SubscriptCase {
    const char* line;
    double lineX;      // design units
    const char* rest;  // what follows the П after the blanks
};
const SubscriptCase SubscriptCases[] = {
    {"Повернём горизонтальную плоскость П   во-", 430, "во-"},
    {"Повернём профильную плоскость П   вокруг", 430, "вокруг"},
    {"плоскостью П   .", 430, "."},
};

class SubscriptsAfterPi : public testing::TestWithParam<pw::Size> {};

TEST_P(SubscriptsAfterPi, LieBetweenTheLetterAndTheNextWord) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 1.3"}); },
         [] {
             const int body = ScaledFontHeight(21), sub = ScaledFontHeight(16);
             for (const SubscriptCase& c : SubscriptCases) {
                 ClearScreen();
                 const double lineX = Trunc(c.lineX * ScaleX);
                 const std::string text = c.line;
                 const std::string head = text.substr(0, text.rfind("П") + std::string("П").size());
                 SelectFont(0, body, 0, 0);
                 TextAt(Trunc(lineX), 0, c.line);
                 const double letterEnd = InkOf(lineX, head.c_str()).right;
                 const InkSpan rest = InkOf(0, c.rest);
                 const double nextStart = InkOf(lineX, c.line).right - (rest.right - rest.left);
                 ReleaseFont();
                 const double at = PieceAfterText({body, 0, 0}, lineX, c.line, "П", {sub, 0, 0}, "1", 7 * ScaleY, 1);
                 SelectFont(0, sub, 0, 0);
                 const InkSpan digit = InkOf(Trunc(at), "1");
                 ReleaseFont();
                 EXPECT_GE(digit.left, letterEnd + ScaleX - 1) << c.line;
                 EXPECT_LE(digit.right, nextStart - ScaleX + 1) << c.line;
                 EXPECT_LE(digit.left, letterEnd + 3 * ScaleX + 1) << c.line;
             }
             bt::Key(27);
         }},
        options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SubscriptsAfterPi,
                         testing::Values(pw::Size{800, 600}, pw::Size{1280, 1024}, pw::Size{1920, 1080}), pw::SizeName);

}  // namespace

// Chapter 1, illustrations 1.1-1.9: every text page keeps its lines, titles
// and inline pieces left of design x 795 at every window size, the wide ones
// (16:9, 5:4) and those below 800x600 included.  A subscript set after the
// letter П keeps between the letter and the next word.
#include <cstring>
#include <string>

#include "chapters/ch01/ch01.h"
#include "tests/page_widths.h"
#include "kit/page_pieces.h"

namespace {

const pw::Chapter Pages1_1To1_9 = {
    "1.1",
    {
        {"Text1_1Page1", Text1_1Page1},   {"Text1_1Page2", Text1_1Page2},   {"Text1_1Page3", Text1_1Page3},
        {"Text1_1Page4", Text1_1Page4},   {"Text1_1Page5", Text1_1Page5},   {"Text1_2Page1", Text1_2Page1},
        {"Text1_2Page2", Text1_2Page2},   {"Text1_2Page3", Text1_2Page3},   {"Text1_2Page4", Text1_2Page4},
        {"Text1_2Page5", Text1_2Page5},   {"Text1_2Page6", Text1_2Page6},   {"Text1_2Page7", Text1_2Page7},
        {"Text1_2Page8", Text1_2Page8},   {"Text1_2Page9", Text1_2Page9},   {"Text1_3Page1", Text1_3Page1},
        {"Text1_3Page2", Text1_3Page2},   {"Text1_3Page3", Text1_3Page3},   {"Text1_3Page4", Text1_3Page4},
        {"Text1_3Page5", Text1_3Page5},   {"Text1_3Page6", Text1_3Page6},   {"Text1_3Page7", Text1_3Page7},
        {"Text1_3Page8", Text1_3Page8},   {"Text1_3Page9", Text1_3Page9},   {"Text1_3Page10", Text1_3Page10},
        {"Text1_3Page11", Text1_3Page11}, {"Text1_3Page12", Text1_3Page12}, {"Text1_3Page13", Text1_3Page13},
        {"Text1_4Page1", Text1_4Page1},   {"Text1_4Page2", Text1_4Page2},   {"Text1_4Page3", Text1_4Page3},
        {"Text1_4Page4", Text1_4Page4},   {"Text1_4Page5", Text1_4Page5},   {"Text1_4Page6", Text1_4Page6},
        {"Text1_4Page7", Text1_4Page7},   {"Text1_5Page1", Text1_5Page1},   {"Text1_5Page2", Text1_5Page2},
        {"Text1_5Page3", Text1_5Page3},   {"Text1_5Page4", Text1_5Page4},   {"Text1_6Page1", Text1_6Page1},
        {"Text1_6Page2", Text1_6Page2},   {"Text1_6Page3", Text1_6Page3},   {"Text1_6Page4", Text1_6Page4},
        {"Text1_6Page5", Text1_6Page5},   {"Text1_7Page1", Text1_7Page1},   {"Text1_7Page2", Text1_7Page2},
        {"Text1_7Page3", Text1_7Page3},   {"Text1_7Page4", Text1_7Page4},   {"Text1_7Page5", Text1_7Page5},
        {"Text1_7Page6", Text1_7Page6},   {"Text1_7Page7", Text1_7Page7},   {"Text1_7Page8", Text1_7Page8},
        {"Text1_8Page1", Text1_8Page1},   {"Text1_8Page2", Text1_8Page2},   {"Text1_8Page3", Text1_8Page3},
        {"Text1_9Page1", Text1_9Page1},   {"Text1_9Page2", Text1_9Page2},   {"Text1_9Page3", Text1_9Page3},
        {"Text1_9Page4", Text1_9Page4},   {"Text1_9Page5", Text1_9Page5},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages1_1To1_9, PageWidths, pw::AtSizes(Pages1_1To1_9, pw::Sizes(pw::Wide)), pw::ParamName);

// The ink of a whole text written at device x in the font selected in
// ScreenDC.
InkSpan InkOf(double x, const char* text) { return TextInk(SelectedFont, x, text, std::strlen(text)); }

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
             const int body = FixedHeight(21).Height(), sub = FixedHeight(16).Height();
             for (const SubscriptCase& c : SubscriptCases) {
                 ClearScreen();
                 const double lineX = Trunc(c.lineX * ScaleX);
                 const std::string text = c.line;
                 const std::string head = text.substr(0, text.rfind("П") + std::string("П").size());
                 SelectFont(0, body, Times, Regular);
                 TextAt(Trunc(lineX), 0, c.line);
                 const double letterEnd = InkOf(lineX, head.c_str()).right;
                 const InkSpan rest = InkOf(0, c.rest);
                 const double nextStart = InkOf(lineX, c.line).right - (rest.right - rest.left);
                 ReleaseFont();
                 const double at = ColumnAfterInk(letterEnd, 1, {sub, Times, Regular}, "1");
                 SelectFont(0, sub, Times, Regular);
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

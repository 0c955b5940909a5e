// Illustration 8.13: every text page keeps its texts left of design x 795
// at every 4:3 size, and no piece set into a line (a letter, a sign, a
// bracket, the rest of the line after them) runs into its neighbour: each
// page is printed alone and the inks of the texts it wrote are compared.
#include <algorithm>

#include "chapters/ch08/ch08.h"
#include "tests/browser_harness.h"
#include "kit/page_pieces.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {{"page 1", Text8_13Page1}, {"page 2", Text8_13Page2}, {"page 3", Text8_13Page3},
                      {"page 4", Text8_13Page4}, {"page 5", Text8_13Page5}, {"page 6", Text8_13Page6},
                      {"page 7", Text8_13Page7}};

struct Ink {
    std::string text;
    double left, right;
    int top, bottom;
};

// A text's ink as its font inks it at its place; a sign drawn as a shape
// (the point's ring) is logged with the box it inks.
Ink InkOf(const headless::TextRecord& r) {
    if (r.face == "sign") return {r.text, double(r.inkLeft), double(r.inkRight), r.y, r.y + r.height};
    const FontFace face = r.face == "Symbol" ? Symbol : r.face == "Arial" ? Arial : Times;
    const InkSpan s = TextInk({r.height, face, static_cast<FontStyle>(r.style)}, r.x, r.text.c_str());
    return {r.text, s.left, s.right, r.y, r.y + r.height};
}

struct Size {
    int width, height;
};

class Pages8_13 : public testing::TestWithParam<Size> {};

TEST_P(Pages8_13, TextsStayInsideTheMarginAndClearOfEachOther) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 8.13"}); },
         [] {
             for (const Page& p : Pages) {
                 ClearScreen();
                 SetTextColor(ScreenDC, 0);
                 headless::TakeTexts();
                 p.print();
                 std::vector<Ink> inks;
                 for (const headless::TextRecord& r : headless::TakeTexts()) inks.push_back(InkOf(r));
                 EXPECT_FALSE(inks.empty()) << p.name;
                 for (const Ink& a : inks) {
                     EXPECT_LT(a.right, 795 * ScaleX) << p.name << ": \"" << a.text << "\" at " << ScreenWidth;
                     for (const Ink& b : inks) {
                         if (&a == &b || a.left > b.left) continue;
                         // Two texts of one line (their cells overlap by more
                         // than a third of the lower one's height).
                         const int overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                         if (overlap * 3 < std::min(a.bottom - a.top, b.bottom - b.top)) continue;
                         if (a.right == a.left || b.right == b.left) continue;
                         // A bar stands over its sign.
                         if (a.text == "¯" || b.text == "¯") continue;
                         EXPECT_LE(a.right, b.left)
                             << p.name << ": \"" << a.text << "\" runs into \"" << b.text << "\" at " << ScreenWidth;
                     }
                 }
             }
         }},
        bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Pages8_13,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1120, 840},
                                         Size{1280, 960}, Size{1384, 1038}, Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

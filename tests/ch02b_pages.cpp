// Chapter 2, illustrations 2.10-2.17: text pages read back from the screen.
// A page that prints an earlier page again in grey prints the very same
// strings at the very same places (or, for a moved block, at the same x and
// a fixed y distance), with the text hidden no page prints a line, and the
// bar of the competing point on 2.17's pages 6 and 9 sits over its letter
// and the subscripts of 2.16's pages 8 and 12 print over no glyph; and, on
// the drawing side, 2.14's erased links give the shaded plane back.
#include <set>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "chapters/ch02/ch02_part2.h"
#include "kit/device.h"
#include "kit/kit.h"
#include "tests/browser_harness.h"
#include "kit/page_pieces.h"

namespace {

// The ink of a whole text written at device x in the font selected in
// ScreenDC.
InkSpan InkOf(double x, const char* text) { return TextInk(SelectedFont, x, text, std::strlen(text)); }


using Line = std::tuple<int, int, std::string>;

// Upright Times lines of a page (labels are short or italic) in a colour,
// at or right of a design x.
std::set<Line> PageLines(COLORREF colour, double fromX) {
    std::set<Line> lines;
    for (const headless::TextRecord& t : headless::TakeTexts()) {
        if (t.colour != colour || t.style != 0 || t.face != "Times New Roman" || t.text.size() <= 6) continue;
        if (t.x < DevX(fromX)) continue;
        lines.insert({t.x, t.y, t.text});
    }
    return lines;
}

struct Reprint {
    const char* item;
    int firstStep;  // the step of the first print
    int toReprint;  // presses from it to the step of the reprint
    double fromX;   // the text column of the lines compared
    int dy;         // the reprint's y distance from the first print (design)
};

TEST(Pages2_10To2_17, ReprintsRepeatTheSameLines) {
    // clang-format off
    const Reprint cases[] = {
        {"2.12", 0, 14, 430, 0},    // page 2 reprints page 1 in grey
        {"2.15", 0, 3, 380, 0},     // page 1 again in grey at step 3
        {"2.16", 9, 7, 440, 0},     // page 7 at step 9, again at step 16
        {"2.16", 22, 1, 380, 0},    // page 9 at step 22, again at step 23
        {"2.16", 1, 7, 380, 260},   // page 5 (step 8) prints the second block of page 1 (step 1) 260 higher
    };
    // clang-format on
    for (const Reprint& c : cases) {
        std::vector<bt::Step> steps;
        auto first = std::make_shared<std::set<Line>>();
        steps.push_back([c] {
            std::vector<std::string> commands = {std::string("open ") + c.item};
            if (c.firstStep > 1) commands.push_back("press " + std::to_string(c.firstStep - 1));
            bt::Driver(commands);
        });
        steps.push_back([c] {
            headless::TakeTexts();
            if (c.firstStep > 0) bt::Key(' ');
        });
        if (c.firstStep == 0) {
            // The page of step 0 was printed by the opening: open again.
            steps.back() = [c] {
                headless::TakeTexts();
                bt::Key(27);
                bt::Driver({std::string("open ") + c.item});
            };
            steps.push_back([] {});
        }
        steps.push_back([c, first] {
            *first = PageLines(0, c.fromX);
            if (c.dy > 0) {
                // Only the second block of page 1 (y 280 and below) moves.
                std::set<Line> block;
                for (const Line& l : *first) {
                    if (std::get<1>(l) >= DevY(280)) block.insert(l);
                }
                *first = block;
            }
            if (c.toReprint > 1) bt::Driver({"press " + std::to_string(c.toReprint - 1)});
        });
        // Only the texts of the reprinting step count.
        steps.push_back([] {
            headless::TakeTexts();
            bt::Key(' ');
        });
        steps.push_back([c, first] {
            std::set<Line> grey = PageLines(0x8c8c8c, c.fromX);
            std::set<Line> expected;
            for (const Line& l : *first) expected.insert({std::get<0>(l), std::get<1>(l) - DevY(c.dy), std::get<2>(l)});
            EXPECT_FALSE(expected.empty()) << c.item;
            EXPECT_EQ(grey, expected) << c.item << " steps " << c.firstStep << " and " << c.firstStep + c.toReprint;
            bt::Key(27);
        });
        EXPECT_TRUE(bt::RunMorlin(steps)) << c.item;
    }
}

// With the text hidden every step draws and no page prints a line.
TEST(Pages2_10To2_17, HiddenTextPrintsNoPage) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Command(40009); });
    for (int item = 10; item <= 17; ++item) {
        steps.push_back([item] { bt::Driver({"open 2." + std::to_string(item)}); });
        steps.push_back([] {
            headless::TakeTexts();
            bt::Driver({"press 60"});
        });
        steps.push_back([item] {
            EXPECT_EQ(TextHidden, 1);
            int lines = 0;
            for (const headless::TextRecord& t : headless::TakeTexts()) {
                if (t.style == 0 && t.face == "Times New Roman" && t.text.size() > 6) ++lines;
            }
            EXPECT_EQ(lines, 0) << "2." << item;
            bt::Key(27);
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Inked columns, as runs [first, last], of the rows y0..y1 right of x0.
std::vector<std::pair<int, int>> InkRuns(int x0, int y0, int y1) {
    std::vector<std::pair<int, int>> runs;
    for (int x = x0; x < ScreenWidth; ++x) {
        bool ink = false;
        for (int y = y0; y <= y1 && !ink; ++y) ink = GetPixel(ScreenDC, x, y) == 0;
        if (!ink) continue;
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.push_back({x, x});
    }
    return runs;
}

// The last line of 2.17's pages 6 and 9 ends in "A  и  A ." and the second
// letter carries a bar: at every window size the bar (the only ink of its
// row in the text column) is centred over that letter, the last glyph but
// the full stop of the line, and no wider than about the letter.
TEST(Pages2_10To2_17, BarSitsOverTheSecondLetterA) {
    struct Page {
        const char* name;
        void (*print)();
        double lineY, barY;
    };
    const Page pages[] = {
        {"2.17 page 6", [] { Text2_17Page6(1); }, 436, 437},
        {"2.17 page 9", [] { Text2_17Page9(); }, 521, 521},
    };
    for (const auto& size : {std::pair{800, 600}, {640, 480}, {1024, 768}, {1280, 1024}, {1600, 1200}, {1920, 1080}}) {
        bt::Options options;
        options.width = size.first;
        options.height = size.second;
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 2.17"}); },
                                        [&pages, size] {
                                            TextHidden = 0;
                                            for (const Page& p : pages) {
                                                ClearScreen();
                                                SetTextColor(ScreenDC, 0);
                                                p.print();
                                                const std::string where = std::string(p.name) + " at " +
                                                                          std::to_string(size.first) + "x" +
                                                                          std::to_string(size.second);
                                                const int barRow = (int)(p.barY * ScaleY);
                                                const auto bar = InkRuns(DevX(600), barRow, barRow);
                                                ASSERT_EQ(bar.size(), 1u) << where;
                                                const int top = (int)(p.lineY * ScaleY) + 1;
                                                const auto glyphs = InkRuns(DevX(600), top, top + TextFontHeight - 1);
                                                ASSERT_GE(glyphs.size(), 3u) << where;
                                                const auto letter = glyphs[glyphs.size() - 2];
                                                const double barMiddle = (bar[0].first + bar[0].second) / 2.0;
                                                const double letterMiddle = (letter.first + letter.second) / 2.0;
                                                EXPECT_NEAR(barMiddle, letterMiddle, 1.5) << where;
                                                const int barWidth = bar[0].second - bar[0].first + 1;
                                                const int letterWidth = letter.second - letter.first + 1;
                                                EXPECT_LE(barWidth, letterWidth + 2) << where;
                                                EXPECT_GE(barWidth, letterWidth / 2) << where;
                                            }
                                            bt::Key(27);
                                        }},
                                       options);
        EXPECT_TRUE(ran);
    }
}

// The subscripts "1" of 2.16's pages 8 and 12 (CC1 DD1, L'1, K'1, SK1) lie
// in gaps of their lines at every window size: the digit's ink shares no
// column with the ink of any glyph of the line above it but the primes,
// which stand above the digit.
TEST(Pages2_10To2_17, SubscriptsOfPolyhedraPagesPrintOverNoGlyph) {
    for (const auto& size : {std::pair{800, 600}, {640, 480}, {1024, 768}, {1280, 960}, {1600, 1200}, {1920, 1080}}) {
        bt::Options options;
        options.width = size.first;
        options.height = size.second;
        const bool ran = bt::RunMorlin(
            {[] { bt::Driver({"open 2.16"}); },
             [size] {
                 TextHidden = 0;
                 int digits = 0;
                 for (void (*print)() : {Text2_16Page8, Text2_16Page12}) {
                     ClearScreen();
                     headless::TakeTexts();
                     print();
                     const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                     for (const headless::TextRecord& d : texts) {
                         if (d.text != "1") continue;
                         ++digits;
                         // Its line: the nearest one starting above it.
                         const headless::TextRecord* line = nullptr;
                         for (const headless::TextRecord& t : texts) {
                             if (t.text.size() > 6 && t.y < d.y && (!line || t.y > line->y)) line = &t;
                         }
                         ASSERT_NE(line, nullptr);
                         SelectFont(0, d.height, Times, Regular);
                         const InkSpan digit = InkOf(d.x, "1");
                         ReleaseFont();
                         SelectFont(0, line->height, Times, Regular);
                         const std::string& text = line->text;
                         for (size_t at = 0; at < text.size();) {
                             size_t next = at + 1;
                             while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
                                 ++next;
                             const std::string glyph = text.substr(at, next - at);
                             if (glyph != " " && glyph != "'") {
                                 const double right = InkOf(line->x, text.substr(0, next).c_str()).right;
                                 const InkSpan own = InkOf(0, glyph.c_str());
                                 const double left = right - (own.right - own.left);
                                 EXPECT_TRUE(digit.right <= left || digit.left >= right)
                                     << "the 1 at x " << d.x << " prints over '" << glyph << "' of \"" << text
                                     << "\" at " << size.first << "x" << size.second;
                             }
                             at = next;
                         }
                         ReleaseFont();
                     }
                 }
                 EXPECT_EQ(digits, 5);
                 bt::Key(27);
             }},
            options);
        EXPECT_TRUE(ran);
    }
}

// 2.14 erases each link M''M' by drawing it again in white; where the link
// ran over the shaded plane its column shows the shade again afterwards,
// from the axis (or the plane's edge) to the marker of M.
TEST(Pages2_10To2_17, ErasedLinksOf2_14LeaveTheShadeWhole) {
    struct Case {
        int step;     // the step that erases the link
        int problem;  // the problem whose point M it links
        bool below;   // the shade lies below the axis (else above)
    };
    const Case cases[] = {{5, 1, true}, {11, 2, false}, {16, 3, true}};
    for (const Case& c : cases) {
        const bool ran = bt::RunMorlin(
            {[c] {
                 bt::Driver({"open 2.14", "press " + std::to_string(c.step)});
             },
             [c] {
                 ASSERT_EQ(StepIndex, c.step + 1);
                 const line_meets_projecting_plane::TwoViewPoint m = line_meets_projecting_plane::PointM(c.problem);
                 const int x = DevX(m.x), axis = DevY(line_meets_projecting_plane::ProjectionAxisY());
                 const int margin = (int)(5 * ScaleY);
                 const int from = c.below ? axis + 2 : DevY(m.z) + margin;
                 const int to = c.below ? DevY(m.y) - margin : axis - 2;
                 ASSERT_LT(from, to);
                 int other = 0;
                 for (int y = from; y <= to; ++y) {
                     if ((GetPixel(ScreenDC, x, y) & 0xFFFFFF) != 16772075) ++other;
                 }
                 EXPECT_EQ(other, 0) << "step " << c.step << ", x " << x << ", y " << from << " to " << to;
                 bt::Key(27);
             }});
        EXPECT_TRUE(ran) << "step " << c.step;
    }
}

}  // namespace

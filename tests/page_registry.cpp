// Every page description registered anywhere in the program, measured at
// every window size inside its illustration: a page that registers is
// checked without a list of its own.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kit/point.h"
#include "kit/text_page.h"
#include "tests/browser_harness.h"
#include "tests/page_widths.h"
#include "kit/page_pieces.h"

namespace {

// This program measures no chapter's hand-kept list.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageWidths);

INSTANTIATE_TEST_SUITE_P(EveryPage, RegisteredPageWidths, testing::ValuesIn(pw::Sizes()), pw::SizeName);

}  // namespace

// A stop, comma or bracket alone in a run stands where the ink before it
// ends, by the rule of its kind: never at a fixed x of its own, where the
// first fonts of the text put it and other fonts leave it adrift.
namespace {

// A text of nothing but stops, commas and brackets (and blanks).
bool LoneMark(const char* text) {
    if (text == nullptr) return false;
    bool mark = false;
    for (const char* c = text; *c; ++c) {
        if (std::strchr(".,()", *c)) mark = true;
        else if (*c != ' ') return false;
    }
    return mark;
}

// Every registered page: no line of its body, heading or blocks is a lone
// mark, no run of its set lines at its own x or under a run before is one,
// and a set line opens with one only where it begins its row (a line that
// starts with its bracket at the margin).
TEST(LoneMarks, NoRegisteredPageSetsOneAtAFixedX) {
    int count = 0;
    const RegisteredPage* registered = RegisteredPages(&count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const PageDescription& page = *registered[i].page;
        const std::string name = std::string(registered[i].illustration) + " " + registered[i].name;
        std::vector<Pt> starts;  // the design places every line of the page begins at
        const auto lines = [&](const PageItems<TextLine>& items) {
            for (int k = 0; k < items.count; ++k) {
                EXPECT_FALSE(LoneMark(items.items[k].text))
                    << name << ": \"" << items.items[k].text << "\" at its own x " << items.items[k].x;
                starts.push_back({items.items[k].x, items.items[k].y});
            }
        };
        lines(page.lines);
        lines(page.heading);
        for (int b = 0; b < page.blocks.count; ++b) lines(page.blocks.items[b].lines);
        for (int k = 0; k < page.setLines.count; ++k)
            starts.push_back({page.setLines.items[k].column.x, page.setLines.items[k].y});
        for (int k = 0; k < page.setLines.count; ++k) {
            const SetLine& line = page.setLines.items[k];
            bool first = true;
            for (const SetRun& run : line.runs) {
                if (LoneMark(run.text)) {
                    EXPECT_NE(run.placing.place, SetPlace::OwnX)
                        << name << ": \"" << run.text << "\" at its own x " << run.placing.measures.ownX.at;
                    EXPECT_NE(run.placing.place, SetPlace::UnderRun) << name << ": \"" << run.text << "\" under a run";
                    for (const Pt& s : starts) {
                        EXPECT_FALSE(first && std::abs(s.y - line.y) < 5 && s.x < line.column.x)
                            << name << ": \"" << run.text << "\" opens a line at " << line.column.x
                            << " after a line at " << s.x << " on its row";
                    }
                }
                first = false;
            }
        }
    }
}

// Marks of pages, of drawings' labels and of an exercise's formula, each
// after the ink of the text before it on its row: a stop, comma or closing
// bracket (or an opening one after its plane's name) touching-close, within
// two design units and a pixel, never on that ink; an opening bracket after
// a sign a word space on, within one to two blanks of its font.
enum class MarkRule { Touching, WordSpace };
struct MarkCase {
    const char* open;
    int presses;
    const char* before;  // the text whose ink the mark follows
    const char* mark;
    MarkRule rule;
};
const MarkCase MarkCases[] = {
    {"1.3", 5, "2", ".", MarkRule::Touching},      // the page's П₂.
    {"1.11", 0, "z", ",", MarkRule::Touching},     // the radius vectors' index
    {"1.12", 1, "m, k", ")", MarkRule::Touching},  // Σ(m, k)
    {"4.23", 13, "a", "(", MarkRule::Touching},    // the plane's name α(
    {"4.23", 13, "h'", ").", MarkRule::Touching},  // ... a' ⊥ h').
    {"4.22", 1, "0", "(", MarkRule::Touching},     // the trace h'₀(Σ)
    {"4.22", 1, "S", ")", MarkRule::Touching},     //
    {"15.7", 1, "S, a", ")", MarkRule::Touching},  // the plane Σ(S, a)
    {"4.1", 6, "1", ")", MarkRule::Touching},      // α = ∠(AB, Π₁)
    {"4.30", 0, "B", ")", MarkRule::Touching},     // (z_A - z_B)²
    {"4.30", 0, "+", "(", MarkRule::WordSpace},    // + (z_A
};

TEST(LoneMarks, StandAfterTheInkBeforeThemAtEverySize) {
    for (const auto& size :
         std::vector<std::pair<int, int>>{{640, 480}, {800, 600}, {1024, 768}, {1384, 1038}, {2880, 2160}}) {
        const std::string sizeName = std::to_string(size.first) + "x" + std::to_string(size.second);
        const double scale = size.first / 800.0;
        std::vector<bt::Step> steps;
        for (const MarkCase& c : MarkCases) {
            // The texts written since the grid was left, the grid's own
            // among them (a text of the grid is never a page's, and stands
            // on no row of a drawing's label).
            steps.push_back([c] {
                headless::TakeTexts();
                std::vector<std::string> commands = {std::string("open ") + c.open};
                if (c.presses > 0) commands.push_back("press " + std::to_string(c.presses));
                bt::Driver(commands);
            });
            steps.push_back([c, scale, sizeName] {
                SCOPED_TRACE(sizeName + " " + c.open + " \"" + c.mark + "\" after \"" + c.before + "\"");
                const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                int found = 0;
                for (const headless::TextRecord& m : texts) {
                    if (m.text != c.mark || m.inkRight <= m.inkLeft) continue;
                    // The nearest ink before the mark on its row.
                    const headless::TextRecord* before = nullptr;
                    for (const headless::TextRecord& t : texts)
                        if (&t != &m && t.page == m.page && t.inkRight > t.inkLeft && t.inkLeft < m.inkLeft &&
                            t.inkRight <= m.inkLeft + 3 && t.inkTop < m.inkBottom && m.inkTop < t.inkBottom &&
                            (before == nullptr || t.inkRight > before->inkRight))
                            before = &t;
                    if (before == nullptr || before->text != c.before) continue;
                    ++found;
                    const int gap = m.inkLeft - before->inkRight;
                    if (c.rule == MarkRule::Touching) {
                        EXPECT_GE(gap, 0) << "the mark runs into the ink before it";
                        EXPECT_LE(gap, 2 * scale + 1) << "the mark stands apart from the ink before it";
                    } else {
                        const PageFont font = {m.height, Times, m.style == 3 ? Italic : Regular};
                        const double blank = TextInk(font, 0, "n n").right - TextInk(font, 0, "nn").right;
                        EXPECT_GE(gap, 1) << "the bracket touches the sign before it";
                        EXPECT_LE(gap, 2 * blank + 1) << "a gap wider than two blanks";
                    }
                }
                EXPECT_GT(found, 0) << "no such mark after such a text";
                bt::Key(27);
            });
        }
        EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(size.first, size.second))) << sizeName;
    }
}

}  // namespace

// The statements of 4.30's first question: a piece set right after a sign
// keeps a design unit clear of the sign's ink and stays clear of the piece
// after it, at every window size (the index of "AB || П1", the ", то" after
// "n ⊂ Ω"); and every comma of ",  то" follows the ink before it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/browser_harness.h"
#include "kit/page_pieces.h"

namespace {

struct Neighbours {
    const char* sign;    // Symbol 28
    const char* piece;   // the piece after it
    FontFace pieceFace;  // its font: height design units, face, style
    double pieceHeight;
    FontStyle pieceStyle;
    const char* next;  // the piece after that (Times 25), or nullptr
    FontStyle nextStyle;
};

const Neighbours Cases[] = {
    {"P", "1", Times, 17, Regular, ",  то", Regular},
    {"М  W", ",  то", Times, 25, Regular, nullptr, Regular},
};

// The text in that font; with `after`, the first one right of it on its
// row (the rows stand in a random order).
// (The log's height is the face's own measure, not the one asked for, so the
// font is told by its face and style.)
const headless::TextRecord* Find(const std::vector<headless::TextRecord>& texts, const char* text, int style,
                                 const char* face, const headless::TextRecord* after = nullptr) {
    const headless::TextRecord* best = nullptr;
    for (const headless::TextRecord& t : texts) {
        if (t.text != text || t.style != style || t.face.find(face) == std::string::npos) continue;
        if (after && (std::abs(t.y - after->y) > 20 * ScaleY || t.x <= after->x)) continue;
        if (!best || (after && t.x < best->x)) best = &t;
    }
    return best;
}

TEST(Statements4_30, PiecesAfterASignKeepClearOfIt) {
    for (const auto& size : std::vector<std::pair<int, int>>{
             {640, 480}, {800, 600}, {1024, 768}, {1144, 858}, {1280, 960}, {1384, 1038}, {1600, 1200}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        EXPECT_TRUE(bt::RunMorlin(
            {[] { bt::Driver({"open 4.30"}); },
             [] {
                 const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                 const double unit = ScaleX;
                 for (const Neighbours& c : Cases) {
                     SCOPED_TRACE(c.piece);
                     const int signH = Trunc(28 * ScaleY), pieceH = Trunc(c.pieceHeight * ScaleY);
                     const headless::TextRecord* sign = Find(texts, c.sign, 0, "Symbol");
                     const headless::TextRecord* piece = Find(texts, c.piece, c.pieceStyle, "Times", sign);
                     ASSERT_TRUE(sign && piece);
                     const InkSpan s = TextInk({signH, Symbol, Regular}, sign->x, c.sign);
                     const InkSpan p = TextInk({pieceH, Times, c.pieceStyle}, piece->x, c.piece);
                     EXPECT_GE(p.left, s.right + unit - 1) << "touches the sign";
                     if (c.next) {
                         const int nextH = Trunc(25 * ScaleY);
                         const headless::TextRecord* next = Find(texts, c.next, c.nextStyle, "Times", piece);
                         ASSERT_TRUE(next);
                         EXPECT_LT(p.right, TextInk({nextH, Times, c.nextStyle}, next->x, c.next).left)
                             << "runs into the piece after it";
                     }
                 }
             }},
            bt::Size(size.first, size.second)));
    }
}

// Every ",  то" of the statements (after the names f, a'' and h, the index
// of П₁ and the Ω) follows the ink before it a unit clear at every size:
// set at its own x, the comma of row 2 stood 5 px from a'' at a blank of
// 5 px at 704x528, and row 5's 6 px from the index at 1104x828.
TEST(Statements4_30, CommasFollowTheInkBeforeThem) {
    for (const auto& size : std::vector<std::pair<int, int>>{
             {640, 480}, {704, 528}, {800, 600}, {1104, 828}, {1384, 1038}, {1392, 1044}, {2880, 2160}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        EXPECT_TRUE(bt::RunMorlin(
            {[] { bt::Driver({"open 4.30"}); },
             [] {
                 // The texts of the question's screen: from its title on
                 // (the chapter's grid was drawn before it).
                 std::vector<headless::TextRecord> texts = headless::TakeTexts();
                 const auto title = std::find_if(texts.rbegin(), texts.rend(), [](const headless::TextRecord& t) {
                     return t.text.rfind("1. Среди", 0) == 0;
                 });
                 ASSERT_NE(title, texts.rend());
                 texts.erase(texts.begin(), title.base() - 1);
                 const int most = static_cast<int>(std::ceil(std::max(double(ScaleX), 1.0))) + 1;
                 int commas = 0;
                 for (const headless::TextRecord& comma : texts) {
                     if (comma.text != ",  то" || comma.inkRight <= comma.inkLeft) continue;
                     ++commas;
                     // The ink before it: of the texts of its row (written
                     // up to 20 units above or below it) the one whose ink
                     // ends nearest left of the comma's, within 40 units.
                     const headless::TextRecord* before = nullptr;
                     for (const headless::TextRecord& t : texts)
                         if (&t != &comma && t.inkRight > t.inkLeft && t.x < comma.x &&
                             std::abs(t.y - comma.y) <= 20 * ScaleY && t.inkRight <= comma.inkLeft + 1 &&
                             t.inkRight >= comma.inkLeft - 40 * ScaleX && t.inkTop < comma.inkBottom &&
                             t.inkBottom > comma.inkTop && (!before || t.inkRight > before->inkRight))
                             before = &t;
                     ASSERT_TRUE(before) << "no ink before the comma at " << comma.x;
                     SCOPED_TRACE("after '" + before->text + "'");
                     EXPECT_GE(comma.inkLeft - before->inkRight, 1) << "touches the ink before it";
                     EXPECT_LE(comma.inkLeft - before->inkRight, most) << "stands apart from the ink before it";
                 }
                 EXPECT_EQ(commas, 5);
             }},
            bt::Size(size.first, size.second)));
    }
}

}  // namespace

namespace {

// The label "a''" of question 5's fourth drawing stands inside its box, clear
// of the outline (it stood across the box's top border).  Other drawings run
// lines up to their outlines by design, so this box alone is checked.
TEST(Drawings4_30, TheFourthDrawingOfQuestionFiveKeepsItsLabelInsideItsBox) {
    for (const auto& size : std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1384, 1038}, {1600, 1200}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        EXPECT_TRUE(bt::RunMorlin(
            {[] {
                 bt::Driver({"open 4.30", "press 4"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 5);  // question 5 on the screen
                 const int k = 4;
                 const int left = DevX(AnswerLayout().board4.left[k]), top = DevY(AnswerLayout().board4.top[k]);
                 const int right = DevX(AnswerLayout().board4.left[k] + AnswerLayout().board4.width) - 1;
                 const COLORREF outline = GetPixel(ScreenDC, left, top) & 0xFFFFFF;
                 int other = 0;
                 for (int x = left; x <= right; ++x)
                     if ((GetPixel(ScreenDC, x, top) & 0xFFFFFF) != outline) ++other;
                 EXPECT_EQ(other, 0) << "pixels of the top border drawn over";
             }},
            bt::Size(size.first, size.second)));
    }
}

}  // namespace

// Lines that run up to a letter set into them: the ink of the words ends
// within two blanks of the letter, and never reaches it, at every 4:3 size
// (8.14's task: "... центра  и  одна  точка A на её поверх-").
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/browser_harness.h"
#include "kit/page_pieces.h"

namespace {

struct InlineLetter {
    const char* open;
    int presses;         // steps drawn before the page is looked at
    const char* words;   // the line's words, as printed
    const char* letter;  // the letter set after them, italic
};

const InlineLetter Cases[] = {
    {"8.14", 0, "центра  и  одна  точка", "A"},
    {"8.14", 1, "угольника  находим  длину", "|OA|."},
};

TEST(InlineGaps, WordsRunUpToTheLetterSetAfterThem) {
    for (const auto& size : std::vector<std::pair<int, int>>{
             {640, 480}, {800, 600}, {1024, 768}, {1144, 858}, {1280, 960}, {1384, 1038}, {1600, 1200}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        for (const InlineLetter& c : Cases) {
            SCOPED_TRACE(c.open);
            EXPECT_TRUE(bt::RunMorlin(
                {[c] {
                     bt::Driver({std::string("open ") + c.open, "press " + std::to_string(c.presses + 1)});
                 },
                 [c] {
                     const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                     const headless::TextRecord *words = nullptr, *letter = nullptr;
                     for (const headless::TextRecord& t : texts)
                         if (t.text == c.words) words = &t;
                     ASSERT_NE(words, nullptr);
                     for (const headless::TextRecord& t : texts)
                         if (t.text == c.letter && t.style == 3 && std::abs(t.y - words->y) < 3) letter = &t;
                     ASSERT_NE(letter, nullptr);
                     // The ink the surface logged for each text, and a blank of
                     // the words' own font.
                     const int body = words->height;
                     const double blank = TextInk({body, Times, Regular}, 0, "n n").right -
                                          TextInk({body, Times, Regular}, 0, "nn").right;
                     EXPECT_LT(words->inkRight, letter->inkLeft) << "the words run into the letter";
                     EXPECT_LE(letter->inkLeft - words->inkRight, 2 * blank + 1) << "a gap wider than two blanks";
                 }},
                bt::Size(size.first, size.second)));
        }
    }
}

}  // namespace

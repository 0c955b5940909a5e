// The fonts start-up makes ready during the intro are the fonts the screens
// then print in, at every size of the client: the tiny ones, where every
// scaled height comes to one pixel, and the largest, where the big texts of
// the grids' cards pass 400 pixels.
#include <set>
#include <string>
#include <tuple>

#include "platform/ready_fonts.h"
#include "tests/browser_harness.h"

namespace {

using bt::Step;
using Font = std::tuple<std::string, int, int>;

// Every text drawn since the last look is in a font start-up asked to make
// ready (a sign drawn as a shape prints no text).
void ExpectTextsInReadyFonts(const std::set<Font>& ready, const std::string& where) {
    for (const headless::TextRecord& t : headless::TakeTexts())
        EXPECT_TRUE(t.face == "sign" || ready.count({t.face, t.height, t.style}))
            << where << " prints \"" << t.text << "\" in " << t.face << " " << t.height << " style " << t.style
            << ", which start-up did not make ready";
}

// Chapter 3's grid at every scroll (its last card, 3.15, a big number in
// the largest face of the cards), the first steps of 3.15 and of 3.1 and the
// contents again, reached by keys and scrolls, which need no pointing at a row
// or a card and so work at a one-pixel client too.
std::vector<Step> ScreensOfChapter3(std::set<Font>* ready) {
    std::vector<Step> steps;
    steps.push_back([ready] {
        for (const headless::TextFont& f : headless::FontsAskedReady()) ready->insert({f.face, f.height, f.style});
        EXPECT_FALSE(ready->empty());
        headless::TakeTexts();  // the intro's, printed while the fonts were made ready
        CurrentChapter = 3;
        bt::Key(13);
    });
    for (int line = 0; line < 6; ++line)
        steps.push_back([ready] {
            ExpectTextsInReadyFonts(*ready, "grid 3 at scroll " + std::to_string(ScrollPos));
            bt::Scroll(SB_LINEDOWN);
        });
    for (int item : {15, 1})
        steps.push_back([ready, item] {
            ExpectTextsInReadyFonts(*ready, "a grid");
            CurrentItem = static_cast<short>(item);
            HoverItem = static_cast<short>(item);
            ChapterView = 1;
            IllustrationOpen = 0;
            bt::Key(' ');
        });
    for (int press = 0; press < 3; ++press)
        steps.push_back([ready] {
            ExpectTextsInReadyFonts(*ready, "3.1 at step " + std::to_string(StepIndex));
            bt::Key(' ');
        });
    // Back to the grid, and on to the contents as ESC from it draws them.
    for (const char* screen : {"3.1", "the grid"})
        steps.push_back([ready, screen] {
            ExpectTextsInReadyFonts(*ready, screen);
            bt::Key(27);
        });
    steps.push_back([ready] { ExpectTextsInReadyFonts(*ready, "the contents"); });
    return steps;
}

class FontsMadeReady : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FontsMadeReady, AreTheFontsTheScreensPrintIn) {
    std::set<Font> ready;
    EXPECT_TRUE(bt::RunMorlin(ScreensOfChapter3(&ready), bt::Size(GetParam().first, GetParam().second)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontsMadeReady,
                         testing::Values(std::make_pair(1, 1), std::make_pair(3, 600), std::make_pair(800, 600),
                                         std::make_pair(2880, 2160), std::make_pair(4096, 4096)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace

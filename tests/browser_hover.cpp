// What is red is what a click opens: after a scroll step the card under the
// resting pointer is highlighted, and a pointer outside the client (the
// window's grey margin) is over no row or card.
#include <sstream>

#include "tests/browser_harness.h"

namespace {

using bt::Step;

using bt::CardX;
using bt::CardY;
using bt::RowY;

constexpr COLORREF Red = 255;  // a hovered card's title and sketch, the highlighted row

// Red pixels of the screen inside the box x0..x1, y0..y1 (device pixels), and
// outside it.
struct RedCount {
    long inside = 0, outside = 0;
};

RedCount RedPixels(int x0, int y0, int x1, int y1) {
    RedCount n;
    for (int y = 0; y < headless::ClientHeight(); ++y)
        for (int x = 0; x < headless::ClientWidth(); ++x) {
            if ((GetPixel(ScreenDC, x, y) & 0xFFFFFF) != Red) continue;
            const bool in = x >= x0 && x <= x1 && y >= y0 && y <= y1;
            ++(in ? n.inside : n.outside);
        }
    return n;
}

long AllRed() { return RedPixels(0, 0, -1, -1).outside; }

// Red pixels inside card k's frame as the grid is scrolled now, and outside.
RedCount RedOfCard(int k) {
    const int r = (k - 1) / 3, c = (k - 1) % 3;
    return RedPixels(Trunc((258 * c + 9) * ScaleX), Trunc((180 * r + 9 - 18 * ScrollPos) * ScaleY),
                     Trunc((258 * c + 259) * ScaleX), Trunc((180 * r + 181 - 18 * ScrollPos) * ScaleY));
}

std::vector<Step> ToGrid(int c) {
    return {
        [] { bt::Move(600, 20); },
        [c] { bt::Click(200, RowY(c)); },
        [c] {
            ASSERT_EQ(ScreenLevel, 1);
            ASSERT_EQ(CurrentChapter, c);
        },
    };
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A press and a release where the pointer rests, with no move before them.
void ClickInPlace(double x, double y) {
    bt::Press(x, y);
    bt::Release(x, y);
}

struct ScrollCase {
    const char* what;
    double x, y;     // the pointer, in design units
    int thumbFirst;  // a thumb position scrolled to before the step, or -1
    int action, position;
    int scrolled;  // ScrollPos after the step
    int hovered;   // the card under the pointer after it, 0 for none
};

std::ostream& operator<<(std::ostream& out, const ScrollCase& c) { return out << c.what; }

class ScrollStep : public ::testing::TestWithParam<ScrollCase> {};

// Chapter 1 (five rows, MaxScroll 20): the step moves the rows under a
// pointer that does not move; the card now under it is red and is what a
// click there opens, at once.
TEST_P(ScrollStep, HighlightsTheCardUnderTheRestingPointer) {
    const ScrollCase s = GetParam();
    std::vector<Step> steps = ToGrid(1) +
                              std::vector<Step>{
                                  [s] {
                                      bt::Move(s.x, s.y);
                                      if (s.thumbFirst >= 0) bt::Scroll(SB_THUMBTRACK, s.thumbFirst);
                                  },
                                  [s] { bt::Scroll(s.action, s.position); },
                                  [s] {
                                      ASSERT_EQ(ScrollPos, s.scrolled);
                                      EXPECT_EQ(HoverItem, s.hovered);
                                      EXPECT_EQ(CurrentItem, s.hovered);
                                      if (s.hovered > 0) {
                                          const RedCount red = RedOfCard(s.hovered);
                                          EXPECT_GT(red.inside, 100) << "card " << s.hovered << " is not drawn red";
                                          EXPECT_EQ(red.outside, 0) << "red outside card " << s.hovered;
                                      } else {
                                          EXPECT_EQ(AllRed(), 0) << "a card is red";
                                      }
                                      ClickInPlace(s.x, s.y);
                                  },
                                  [s] {
                                      if (s.hovered > 0) {
                                          EXPECT_EQ(ChapterView, 2) << "the click opened nothing";
                                          EXPECT_EQ(CurrentItem, s.hovered);
                                      } else {
                                          EXPECT_EQ(ChapterView, 1) << "the click opened card " << CurrentItem;
                                      }
                                  },
                              };
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(1024, 768)));
}

INSTANTIATE_TEST_SUITE_P(Grid, ScrollStep,
                         ::testing::Values(ScrollCase{"LineDownOntoTheCardBelow", 134, 275, -1, SB_LINEDOWN, 0, 10, 7},
                                           ScrollCase{"LineUpOntoTheCardAbove", 392, 95, 20, SB_LINEUP, 0, 10, 5},
                                           ScrollCase{"ThumbToTheEnd", 650, 455, -1, SB_THUMBTRACK, 20, 20, 15},
                                           ScrollCase{"OverTheGapBetweenCards", 521, 95, -1, SB_LINEDOWN, 0, 10, 0},
                                           ScrollCase{"BelowTheCards", 400, 590, -1, SB_LINEDOWN, 0, 10, 0},
                                           ScrollCase{"BesideTheClient", -3, 275, -1, SB_LINEDOWN, 0, 10, 0}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.what); });

struct OutsidePlace {
    const char* what;
    double x, y;  // design units; outside the client of 1024x768
};

std::ostream& operator<<(std::ostream& out, const OutsidePlace& p) { return out << p.what; }

class OutsideTheClient : public ::testing::TestWithParam<OutsidePlace> {};

// A move outside the client, as the window sends from its grey margin: on
// the contents the highlight stays where it was (also level with another
// row), on the grid no card is red, and a click opens nothing there.
TEST_P(OutsideTheClient, IsOverNoRowOrCard) {
    const OutsidePlace p = GetParam();
    std::vector<Step> steps = {
        [] { bt::Move(600, 20); },
        [] { bt::Move(200, RowY(4)); },
        [p] {
            ASSERT_EQ(CurrentChapter, 4);
            bt::Move(p.x, p.y);
        },
        [p] {
            EXPECT_EQ(CurrentChapter, 4) << "the highlight left row 4";
            EXPECT_EQ(ScreenLevel, 0);
            bt::Click(200, RowY(1));
        },
        [] {
            ASSERT_EQ(ScreenLevel, 1);
            bt::Move(CardX(5), CardY(5));
        },
        [p] {
            ASSERT_EQ(HoverItem, 5);
            bt::Move(p.x, p.y);
        },
        [p] {
            EXPECT_EQ(HoverItem, 0);
            EXPECT_EQ(AllRed(), 0) << "a card stayed red";
            ClickInPlace(p.x, p.y);
            bt::Key(' ');
        },
        [] { EXPECT_EQ(ChapterView, 1) << "card " << CurrentItem << " opened"; },
    };
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(1024, 768)));
}

INSTANTIATE_TEST_SUITE_P(Screens, OutsideTheClient,
                         ::testing::Values(OutsidePlace{"LeftLevelWithRow12", -3, RowY(12)},
                                           OutsidePlace{"RightLevelWithRow12", 800.5, RowY(12)},
                                           OutsidePlace{"Above", 200, -2}, OutsidePlace{"Below", 200, 600.5},
                                           OutsidePlace{"FarOff", -20000, -20000}),
                         [](const ::testing::TestParamInfo<OutsidePlace>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace

// What is red is what a click opens: after a scroll step the card under the
// resting pointer is highlighted, and a pointer outside the client (the
// window's grey margin) is over no row or card.  Contents rows stay where
// they are drawn as the pointer passes over them.
#include <memory>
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

// The ink of contents row k as a string of 0 and 1, one a pixel, over its
// band and two design units above and below it: which pixels are not white,
// whatever their colour.
std::string RowInk(int k) {
    std::string ink;
    for (int y = DevY(30.0 * k + 38); y < DevY(30.0 * k + 72); ++y)
        for (int x = 0; x < headless::ClientWidth(); ++x)
            ink += (GetPixel(ScreenDC, x, y) & 0xFFFFFF) == 0xFFFFFF ? '0' : '1';
    return ink;
}

struct ScreenSize {
    int width, height;
};
std::ostream& operator<<(std::ostream& out, const ScreenSize& s) { return out << s.width << "x" << s.height; }

class ContentsRows : public ::testing::TestWithParam<ScreenSize> {};

// The pointer goes down every row and back to the first: at each stop every
// row's ink has the shape it had before any move over the rows (a
// highlighted row stands where its plain self stood), and back where it
// started the screen is the one it was.
TEST_P(ContentsRows, StayWhereTheyAreDrawn) {
    auto drawn = std::make_shared<std::vector<std::string>>();
    auto start = std::make_shared<std::string>();
    std::vector<Step> steps = {
        [] { bt::Move(600, 20); },
        [drawn, start] {
            ASSERT_EQ(CurrentChapter, 1);
            for (int k = 1; k <= ChapterCount; ++k) drawn->push_back(RowInk(k));
            *start = bt::ScreenBytes();
        },
    };
    std::vector<int> stops;
    for (int k = 2; k <= ChapterCount; ++k) stops.push_back(k);
    stops.push_back(1);
    for (int r : stops) {
        steps.push_back([r] { bt::Move(200, RowY(r)); });
        steps.push_back([drawn, r] {
            ASSERT_EQ(CurrentChapter, r);
            for (int k = 1; k <= ChapterCount; ++k)
                EXPECT_TRUE(RowInk(k) == (*drawn)[k - 1]) << "row " << k << " moved with row " << r << " red";
        });
    }
    steps.push_back([] { bt::Move(600, 20); });
    steps.push_back([start] { EXPECT_TRUE(bt::ScreenBytes() == *start) << "the contents are not as they were"; });
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(GetParam().width, GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ContentsRows,
                         ::testing::Values(ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1384, 1038},
                                           ScreenSize{1600, 1200}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

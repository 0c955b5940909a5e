// The grid's partial redraws: after a hover change, a press, an un-press, a
// scroll step (also with a card pressed), a dragged thumb and a return from
// an illustration, the screen
// holds exactly the picture of the grid drawn afresh in that state
// (DrawWholeGrid).  A hover change or a press shows anew only the cards it
// concerns, and the return from an illustration prints every card once.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/internal.h"
#include "tests/browser_harness.h"

namespace {

using bt::Step;

using bt::CardX;
using bt::CardY;
using bt::RowY;

std::vector<uint32_t> Pixels() {
    plat::Framebuffer* fb = plat::DcFramebuffer(ScreenDC);
    std::vector<uint32_t> out;
    out.reserve(static_cast<size_t>(fb->width) * fb->height);
    for (int y = 0; y < fb->height; ++y)
        for (int x = 0; x < fb->width; ++x)
            out.push_back(fb->pixels[static_cast<size_t>(y) * fb->stride + x] & 0xFFFFFF);
    return out;
}

// Draws the grid afresh and reports where it differs from what the screen
// showed; the screen is left as the fresh drawing made it.
void ExpectTheWholeGridsPicture(const char* change) {
    const std::vector<uint32_t> shown = Pixels();
    DrawWholeGrid();
    const std::vector<uint32_t> whole = Pixels();
    ASSERT_EQ(shown.size(), whole.size());
    const int width = plat::DcFramebuffer(ScreenDC)->width;
    long differing = 0;
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == whole[i]) continue;
        ++differing;
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    EXPECT_EQ(differing, 0) << "after " << change << " (chapter " << CurrentChapter << ", scroll " << ScrollPos
                            << "): pixels differ in x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1;
}

struct Box {
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    void Add(const Box& b) {
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    bool Holds(const Box& b) const { return b.x0 >= x0 && b.y0 >= y0 && b.x1 <= x1 && b.y1 <= y1; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "x " << b.x0 << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1;
}

// Card k's frame in device pixels with the half width of its 4-pixel bevel
// and a pixel of rounding around it.
Box CardBox(int k) {
    const int r = (k - 1) / 3, c = (k - 1) % 3;
    Box b;
    b.x0 = Trunc((258 * c + 9) * ScaleX) - 3;
    b.x1 = Trunc((258 * c + 258) * ScaleX) + 3;
    b.y0 = Trunc((180 * r + 10 - 18 * ScrollPos) * ScaleY) - 3;
    b.y1 = Trunc((180 * r + 180 - 18 * ScrollPos) * ScaleY) + 3;
    return b;
}

Box TakenDamage() {
    Box b;
    plat::TakeDamage(plat::DcFramebuffer(ScreenDC), &b.x0, &b.y0, &b.x1, &b.y1);
    return b;
}

// Checks the picture after the change the step before made, forgets the
// damage the check itself made, and makes the next change.
Step Check(const char* change, const Step& next) {
    return [change, next] {
        ExpectTheWholeGridsPicture(change);
        TakenDamage();
        next();
    };
}

// The same, and the change before showed anew only inside the cards named.
Step CheckShownOnly(const char* change, std::vector<int> cards, const Step& next) {
    return [change, cards, next] {
        const Box damaged = TakenDamage();
        Box allowed;
        for (int k : cards) allowed.Add(CardBox(k));
        EXPECT_TRUE(allowed.Holds(damaged))
            << "after " << change << " the screen changed in " << damaged << ", outside the cards' " << allowed;
        ExpectTheWholeGridsPicture(change);
        TakenDamage();
        next();
    };
}

struct GridCase {
    int chapter;
    int width, height;
};

class GridRedraws : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridRedraws, LeaveTheWholeGridsPicture) {
    const GridCase g = GetParam();
    const int c = g.chapter;
    auto texts = std::make_shared<std::vector<headless::TextRecord>>();
    std::vector<Step> steps = {
        [] { bt::Move(600, 20); },
        [c] { bt::Click(200, RowY(c)); },
        Check("the grid opened", [] { bt::Move(CardX(1), CardY(1)); }),
        CheckShownOnly("the pointer came onto card 1", {1}, [] { bt::Move(CardX(2), CardY(2)); }),
        CheckShownOnly("the pointer went from card 1 to card 2", {1, 2}, [] { bt::Move(5, 300); }),
        CheckShownOnly("the pointer left the cards", {2}, [] { bt::Move(CardX(5), CardY(5)); }),
        CheckShownOnly("the pointer came onto card 5", {5}, [] { bt::Press(CardX(5), CardY(5)); }),
        CheckShownOnly("card 5 was pressed", {5}, [] { bt::Move(CardX(6), CardY(6)); }),
        CheckShownOnly("the pointer went from pressed card 5 to card 6", {5, 6},
                       [] {
                           bt::Release(CardX(6), CardY(6));
                           bt::Move(CardX(4), CardY(4));
                       }),
        Check("a release off the pressed card", [] { bt::Scroll(SB_LINEDOWN); }),
        Check("a scroll step down",
              [] {
                  // The pointer rested on card 4's place: card 7 came under it and
                  // was drawn red.
                  EXPECT_EQ(HoverItem, 7);
                  bt::Move(CardX(8), CardY(8));
              }),
        Check("the pointer came onto a card after the scroll", [] { bt::Scroll(SB_THUMBTRACK, 1000); }),
        Check("the thumb dragged to the end",
              [] {
                  const int top = ScrollPos / 10 * 3 + 1;
                  bt::Move(CardX(top), CardY(top));
                  bt::Press(CardX(top), CardY(top));
                  bt::Scroll(SB_LINEUP);
              }),
        Check("a scroll step with a card pressed",
              [] {
                  bt::Release(5, 300);
                  bt::Scroll(SB_LINEDOWN);
                  bt::Scroll(SB_LINEUP);
              }),
        Check("a scroll step up",
              [] {
                  const int top = ScrollPos / 10 * 3 + 2;  // the middle card of the top row in view
                  bt::Click(CardX(top), CardY(top));
              }),
        [] {
            ASSERT_EQ(ChapterView, 2) << "the card opened its illustration";
            bt::Key(' ');
        },
        [] {
            headless::TakeTexts();
            bt::Key(27);
        },
        [texts] { *texts = headless::TakeTexts(); },
        Check("the return from an illustration",
              [texts] {
                  // Every text the return printed was printed once at its place.
                  std::map<std::tuple<int, int, std::string>, int> printed;
                  for (const headless::TextRecord& t : *texts) ++printed[{t.x, t.y, t.text}];
                  for (const auto& [at, times] : printed)
                      EXPECT_EQ(times, 1) << "\"" << std::get<2>(at) << "\" at " << std::get<0>(at) << ", "
                                          << std::get<1>(at) << " was printed " << times << " times";
                  EXPECT_FALSE(texts->empty());
              }),
    };
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(g.width, g.height)));
}

// Chapters of full and of short last rows, at the two standard sizes and at
// sizes whose rows do not stand a whole number of pixels apart.
INSTANTIATE_TEST_SUITE_P(Chapters, GridRedraws,
                         ::testing::Values(GridCase{1, 800, 600}, GridCase{4, 1384, 1038}, GridCase{10, 1024, 768},
                                           GridCase{14, 1384, 1038}, GridCase{15, 1600, 1200}, GridCase{16, 932, 699}),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             std::ostringstream name;
                             name << "Chapter" << info.param.chapter << "At" << info.param.width << "x"
                                  << info.param.height;
                             return name.str();
                         });

}  // namespace

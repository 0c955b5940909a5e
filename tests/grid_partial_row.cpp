// A chapter whose last row is only partly filled: this test program
// registers a seventeenth card in chapter 1 (item 16 left out, so that the
// last row holds one card between two empty slots, and a maintainer's own
// 1.16 would not clash with it; with that 1.16 the last slot stays empty).  Scrolled to that row and back, the grid
// shows exactly the picture it has drawn afresh: the empty slots are flat,
// with nothing left of the bevels of the cards that stood there before the
// scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/card_sketch.h"
#include "platform/internal.h"
#include "tests/browser_harness.h"

namespace {

// The extra card, in the middle column of the grid's sixth row.
const CardStroke ExtraSketch[] = {{'T', 'L', 2, {300, 980, 490, 980}}, {'t', 'O', 0, {395, 980, 30}}};
void ExtraCard() { DrawCard(17, 273, 912, "1.17  Добавленная", 0, 0, nullptr, ExtraSketch); }

const IllustrationEntry ExtraItems[] = {{17, ExtraCard, nullptr, nullptr}};
const ChapterTable ExtraCardTable = {1, ExtraItems, 1};
MORLIN_CHAPTER(ExtraCardTable);

std::vector<uint32_t> Pixels() {
    plat::Framebuffer* fb = plat::DcFramebuffer(ScreenDC);
    std::vector<uint32_t> out;
    out.reserve(static_cast<size_t>(fb->width) * fb->height);
    for (int y = 0; y < fb->height; ++y)
        for (int x = 0; x < fb->width; ++x)
            out.push_back(fb->pixels[static_cast<size_t>(y) * fb->stride + x] & 0xFFFFFF);
    return out;
}

uint32_t PixelAt(int x, int y) {
    plat::Framebuffer* fb = plat::DcFramebuffer(ScreenDC);
    return fb->pixels[static_cast<size_t>(y) * fb->stride + x] & 0xFFFFFF;
}

// The colours around and inside an empty slot (row r of the view, column
// c), its frame and three pixels beyond: what is neither the grid's
// background (as in the corner above the first card) nor the face (as in
// the slot's middle).
std::string ForeignColours(int r, int c) {
    plat::Framebuffer* fb = plat::DcFramebuffer(ScreenDC);
    const uint32_t background = PixelAt(Trunc(5 * ScaleX), Trunc(5 * ScaleY));
    const uint32_t face = PixelAt(Trunc((258 * c + 134) * ScaleX), Trunc((180 * r + 95) * ScaleY));
    const int x0 = std::max(0, Trunc((258 * c + 10) * ScaleX) - 3), x1 = Trunc((258 * c + 258) * ScaleX) + 3;
    const int y0 = std::max(0, Trunc((180 * r + 10) * ScaleY) - 3), y1 = Trunc((180 * r + 180) * ScaleY) + 3;
    long foreign = 0;
    uint32_t first = 0;
    for (int y = y0; y <= std::min(y1, fb->height - 1); ++y)
        for (int x = x0; x <= std::min(x1, fb->width - 1); ++x) {
            const uint32_t p = PixelAt(x, y);
            if (p == background || p == face) continue;
            if (foreign++ == 0) first = p;
        }
    if (foreign == 0) return "";
    std::ostringstream out;
    out << foreign << " pixels, the first #" << std::hex << first;
    return out.str();
}

// The screen as the scroll left it equals the grid drawn afresh, and the
// last row's empty slots (1.18, and 1.16 unless a table of the chapter
// gives it a card) are flat (the screen is left as drawn afresh).
void ExpectFlatEmptySlots(const char* change) {
    ASSERT_EQ(ScrollPos, MaxScroll(1)) << "after " << change;
    for (int item : {16, 18}) {
        const IllustrationEntry* entry = FindIllustration(1, item);
        if (entry && entry->card) continue;
        EXPECT_EQ(ForeignColours(2, (item - 1) % 3), "")
            << "after " << change << ": the empty slot of 1." << item << " is not flat";
    }
    const std::vector<uint32_t> shown = Pixels();
    DrawWholeGrid();
    EXPECT_TRUE(shown == Pixels()) << "after " << change << " the grid differs from its picture drawn afresh";
}

struct SizeCase {
    int width, height;
};

class GridPartialRow : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GridPartialRow, KeepsItsEmptySlotsFlatAfterAScroll) {
    ASSERT_TRUE(ChapterTableFaults().empty()) << ChapterTableFaults().front();
    ASSERT_EQ(ChapterItems(1), 17);
    ASSERT_EQ(MaxScroll(1), 30);
    EXPECT_TRUE(bt::RunMorlin({
                                  [] { bt::Move(600, 20); },
                                  [] { bt::Click(200, bt::RowY(1)); },
                                  [] {
                                      ASSERT_EQ(ChapterView, 1);
                                      bt::Scroll(SB_LINEDOWN);
                                      bt::Scroll(SB_LINEDOWN);
                                      bt::Scroll(SB_LINEDOWN);
                                  },
                                  [] {
                                      ExpectFlatEmptySlots("three scroll steps down");
                                      bt::Scroll(SB_LINEUP);
                                      bt::Scroll(SB_THUMBTRACK, 1000);
                                  },
                                  [] {
                                      ExpectFlatEmptySlots("a step up and the thumb dragged to the end");
                                      // The pointer on the last row: its card is highlighted, the
                                      // slots beside it stay empty.
                                      bt::Move(bt::CardX(17), bt::CardY(17));
                                      bt::Scroll(SB_LINEUP);
                                      bt::Scroll(SB_LINEDOWN);
                                  },
                                  [] { ExpectFlatEmptySlots("a step up and down with the pointer on the last card"); },
                              },
                              bt::Size(GetParam().width, GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridPartialRow,
                         ::testing::Values(SizeCase{800, 600}, SizeCase{1384, 1038}, SizeCase{1024, 768}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             return "At" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

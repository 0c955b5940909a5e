// How far every registered page reaches at every 4:3 client from 640x480 to
// 2880x2160, in steps of 16 pixels of width: each page is laid out at the
// client's scale and its texts' ink taken from the platform's text measure,
// as the backend logs each text it is asked to write, onto a surface of one
// pixel (nothing of the page is drawn to be looked at).  A text whose ink
// runs past its page's right margin (design x 795, or the page's own, as
// the page widths give it), or past the window's right edge, is a fault,
// named with the width, the page, the line's y and how far past it inks;
// a fault written in tools/page-reach-known.txt is known and passes, and a
// known one that is no longer found fails, so that the list stays true.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "tests/page_widths.h"

namespace {

// The known faults, each as the test names it.
std::set<std::string> KnownFaults() {
    std::ifstream in(MORLIN_PAGE_REACH_KNOWN);
    EXPECT_TRUE(in) << "cannot read " << MORLIN_PAGE_REACH_KNOWN;
    std::set<std::string> known;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') known.insert(line);
    }
    return known;
}

// Every window DC's texts are logged by the backend with their measured
// ink; a DC is a window's when it has an owner, which is all the owner
// marks here.
int OwnerMark;

class PageReach : public testing::Test {
protected:
    void SetUp() override {
        surface = plat::NewFramebuffer(1, 1);
        dc = plat::NewWindowDC(surface, reinterpret_cast<HWND>(&OwnerMark));
        ScreenDC = dc;
        MakeDrawingTools();
        GdiSlots[235] = SelectObject(dc, GdiSlots[231]);  // the DC's default pen
        SetBkMode(dc, TRANSPARENT);
        TextHidden = 0;
    }
    void TearDown() override {
        SelectObject(dc, GdiSlots[235]);
        FreeDrawingTools();
        ScreenDC = nullptr;
        plat::FreeWindowDC(dc);
        plat::FreeFramebuffer(surface);
    }
    // The faults of every registered page at a client of the width, as
    // start-up sets the scale for it.
    std::vector<std::string> FaultsAt(int width, const std::vector<pw::Page>& pages) {
        const int height = width * 3 / 4;
        ScaleX = static_cast<float>(width / 800.0);
        ScaleY = static_cast<float>(height / 600.0);
        TextScaleY = ScaleY;
        ScreenWidth = width;
        ScreenHeight = height;
        std::vector<std::string> faults;
        for (const pw::Page& page : pages) {
            headless::TakeTexts();
            page.print();
            // The margin times ScaleX in float, as ScaleX is; the page's
            // ink stays left of it (its rightmost ink column below it).
            const float margin = static_cast<float>(page.right) * ScaleX;
            for (const headless::TextRecord& t : headless::TakeTexts()) {
                if (t.inkRight <= t.inkLeft) continue;
                std::ostringstream fault;
                fault << width << " " << page.name << ": the line at y " << t.y << " \"" << t.text << "\" inks to x "
                      << t.inkRight << ", ";
                if (t.inkRight > width) fault << t.inkRight - width << " px past the window's right edge";
                else if (t.inkRight - 1 >= margin)
                    fault << t.inkRight - static_cast<int>(std::ceil(margin)) << " px past its margin (design x "
                          << page.right << ")";
                else continue;
                faults.push_back(fault.str());
            }
        }
        return faults;
    }

    plat::Framebuffer* surface = nullptr;
    HDC dc = nullptr;
};

TEST_F(PageReach, EveryLineStaysInsideItsMarginAndTheWindowAtEveryWidth) {
    const std::vector<pw::Page> pages = pw::RegisteredPageList();
    ASSERT_FALSE(pages.empty()) << "no page is registered";
    const std::set<std::string> known = KnownFaults();
    std::set<std::string> found;
    for (int width = 640; width <= 2880; width += 16)
        for (const std::string& fault : FaultsAt(width, pages)) found.insert(fault);
    for (const std::string& fault : found) EXPECT_TRUE(known.count(fault)) << "a new fault: " << fault;
    for (const std::string& fault : known)
        EXPECT_TRUE(found.count(fault)) << "known but no longer found (remove it from " << MORLIN_PAGE_REACH_KNOWN
                                        << "): " << fault;
}

// This program instantiates no chapter's pages.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageWidths);

}  // namespace

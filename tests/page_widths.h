// The text pages of a chapter measured on the screen: each page is printed
// alone on a cleared white screen, in black, with the text shown, inside the
// illustration that calls it, and the columns of its ink are checked against
// the page's margins (design x, times ScaleX) at each window size.
//
// A chapter's test file holds its table of pages and one line that runs
// them at every size:
//
//   const pw::Chapter Pages5_1To5_17 = {"5.1", {{"5.1 page 1", Text5_1Page1}, ...}, {{pw::RuleBlue}}};
//   INSTANTIATE_TEST_SUITE_P(Pages5_1To5_17, PageWidths, pw::AtSizes(Pages5_1To5_17), pw::ParamName);
//
// which gives tests named Pages5_1To5_17/PageWidths.LinesStayInsideTheirMargins/800x600.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "tests/browser_harness.h"

namespace pw {

// A window's client size.
struct Size {
    int width, height;
};
// The 4:3 windows every chapter's pages are measured on, 640x480 to
// 1600x1200 (1384x1038 is what a full-HD screen gives, 1144x858 a 1440x900
// or 1600x900 screen, 1280x960 a 1280x1024 one), with the extra sizes a
// chapter adds, in order of width.
std::vector<Size> Sizes(const std::vector<Size>& extra = {});
// Two screens of other shapes, 5:4 and 16:9, whose pictures are the 4:3
// clients 1280x960 and 1440x1080.
inline const std::vector<Size> Wide = {{1280, 1024}, {1920, 1080}};
// "800x600": the name of a test over sizes, and how a size prints.
void PrintTo(const Size& size, std::ostream* os);
std::string SizeName(const testing::TestParamInfo<Size>& info);

// The colour of the rules that pages draw in ThinPen 4, some of them to the
// window's right edge by design.
constexpr COLORREF RuleBlue = 0xBE0000;

// What the ink scan leaves out besides white.
struct Ignored {
    std::vector<COLORREF> colours = {};
    // Rows with ink in the window's last column hold a rule that runs to the
    // edge; the whole row is left out.
    bool rowsInkedAtTheEdge = false;
};

// The rightmost (leftmost) column of the screen with ink that is not left
// out; -1 for a blank screen.
int RightmostInk(const Ignored& ignored = {});
int LeftmostInk(const Ignored& ignored = {});

struct Page {
    const char* name;
    std::function<void()> print;
    double right = 795;  // design x the ink stays left of
    double left = 0;     // design x the ink starts at or right of (0: not checked)
    // The illustration opened for this page alone, which is printed right
    // after it opens (pages that keep a state the illustration's first page
    // set); nullptr: the chapter's.
    const char* open = nullptr;
    // A page left empty by design: it must ink nothing.
    bool blank = false;
};

struct Chapter {
    const char* open;  // the illustration the pages are printed in ("5.1")
    std::vector<Page> pages;
    Ignored ignored = {};
    // Each page also prints nothing while the text is hidden.
    bool hiddenPrintsNothing = false;
};

// Prints the page alone and checks its ink: some at all, and inside its
// margins.  Runs inside the program (a step of bt::RunMorlin).
void CheckPage(const Page& page, const Chapter& chapter);

// Runs the program at the size and checks every page of the chapter;
// true when the run ended normally.
bool RunPages(const Chapter& chapter, Size size);

struct Param {
    const Chapter* chapter;
    Size size;
};
void PrintTo(const Param& param, std::ostream* os);

// The chapter at each of the sizes, for INSTANTIATE_TEST_SUITE_P over
// PageWidths.
testing::internal::ParamGenerator<Param> AtSizes(const Chapter& chapter, const std::vector<Size>& sizes = Sizes());
std::string ParamName(const testing::TestParamInfo<Param>& info);

}  // namespace pw

// The suite every chapter instantiates with its pages (its one test is in
// tests/page_widths.cpp).
class PageWidths : public testing::TestWithParam<pw::Param> {};

namespace pw {

// Every page description registered with MORLIN_PAGE (kit/text_page.h), as a
// page printed by PrintPage alone inside the illustration it registered with
// and checked against its right margin (design x 795 unless its description
// gives another); named "13.7 Page1".
std::vector<Page> RegisteredPageList();

// Runs the program at the size and checks every registered page, each
// illustration opened once for all of its pages; also that a page prints
// nothing while the text is hidden.  True when the run ended normally.
bool RunRegisteredPages(Size size);

}  // namespace pw

// Every registered page at one window size (its one test is in
// tests/page_widths.cpp; one test program instantiates it over pw::Sizes(),
// so that a page registered anywhere is measured without a list of its own):
//
//   INSTANTIATE_TEST_SUITE_P(EveryPage, RegisteredPageWidths, testing::ValuesIn(pw::Sizes()), pw::SizeName);
class RegisteredPageWidths : public testing::TestWithParam<pw::Size> {};

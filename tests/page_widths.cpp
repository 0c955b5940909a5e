#include "tests/page_widths.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "kit/surface.h"
#include "platform/headless.h"
#include "platform/ready_fonts.h"

namespace pw {

std::vector<Size> Sizes(const std::vector<Size>& extra) {
    std::vector<Size> sizes = {{640, 480},  {800, 600},   {1024, 768}, {1144, 858},
                               {1280, 960}, {1384, 1038}, {1600, 1200}};
    for (const Size& e : extra)
        if (std::none_of(sizes.begin(), sizes.end(),
                         [e](Size s) { return s.width == e.width && s.height == e.height; }))
            sizes.push_back(e);
    std::stable_sort(sizes.begin(), sizes.end(), [](Size a, Size b) { return a.width < b.width; });
    return sizes;
}

namespace {

std::string Name(Size size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

}  // namespace

std::string SizeName(const testing::TestParamInfo<Size>& info) { return Name(info.param); }

void PrintTo(const Size& size, std::ostream* os) { *os << Name(size); }

namespace {

// Whether each row is left out as a whole.
std::vector<bool> RowsLeftOut(const Ignored& ignored) {
    std::vector<bool> out(ScreenHeight, false);
    if (ignored.rowsInkedAtTheEdge)
        for (int y = 0; y < ScreenHeight; ++y) out[y] = GetPixel(ScreenDC, ScreenWidth - 1, y) != 0xFFFFFF;
    return out;
}

bool IsInk(COLORREF c, const Ignored& ignored) {
    if (c == 0xFFFFFF) return false;
    for (COLORREF other : ignored.colours)
        if (c == other) return false;
    return true;
}

bool ColumnInked(int x, const Ignored& ignored, const std::vector<bool>& rowsLeftOut) {
    for (int y = 0; y < ScreenHeight; ++y)
        if (!rowsLeftOut[y] && IsInk(GetPixel(ScreenDC, x, y), ignored)) return true;
    return false;
}

}  // namespace

int RightmostInk(const Ignored& ignored) {
    const std::vector<bool> rowsLeftOut = RowsLeftOut(ignored);
    for (int x = ScreenWidth - 1; x >= 0; --x)
        if (ColumnInked(x, ignored, rowsLeftOut)) return x;
    return -1;
}

int LeftmostInk(const Ignored& ignored) {
    const std::vector<bool> rowsLeftOut = RowsLeftOut(ignored);
    for (int x = 0; x < ScreenWidth; ++x)
        if (ColumnInked(x, ignored, rowsLeftOut)) return x;
    return -1;
}

void CheckPage(const Page& page, const Chapter& chapter) {
    const std::string at = " at " + Name({ScreenWidth, ScreenHeight});
    TextHidden = 0;
    ClearScreen();
    SetTextColor(ScreenDC, 0);
    page.print();
    const int right = RightmostInk(chapter.ignored);
    if (page.blank) {
        EXPECT_EQ(right, -1) << page.name << " is left empty, but inks" << at;
        return;
    }
    EXPECT_GT(right, 0) << page.name << at;
    // The margin times ScaleX in float, as ScaleX is: at 640x480 that is 636
    // exactly, where the product in double lies a little above it.
    EXPECT_LT(right, static_cast<float>(page.right) * ScaleX) << page.name << at;
    if (page.left > 0) {
        EXPECT_GE(LeftmostInk(chapter.ignored), page.left * ScaleX) << page.name << at;
    }
    if (chapter.hiddenPrintsNothing) {
        TextHidden = 1;
        ClearScreen();
        page.print();
        EXPECT_EQ(RightmostInk(), -1) << page.name << " while the text is hidden" << at;
        TextHidden = 0;
    }
}

bool RunPages(const Chapter& chapter, Size size) {
    std::vector<bt::Step> steps;
    // The pages printed in the chapter's illustration, one after another.
    bool shared = false;
    for (const Page& p : chapter.pages) shared = shared || p.open == nullptr;
    if (shared) {
        steps.push_back([&chapter] { bt::Driver({std::string("open ") + chapter.open}); });
        steps.push_back([&chapter] {
            for (const Page& p : chapter.pages)
                if (p.open == nullptr) CheckPage(p, chapter);
            bt::Key(27);
        });
    }
    // Those printed right after their own illustration opens.
    for (const Page& p : chapter.pages) {
        if (p.open == nullptr) continue;
        const Page* page = &p;
        steps.push_back([page] { bt::Driver({std::string("open ") + page->open}); });
        steps.push_back([page, &chapter] {
            CheckPage(*page, chapter);
            bt::Key(27);
        });
    }
    return bt::RunMorlin(steps, bt::Size(size.width, size.height));
}

void PrintTo(const Param& param, std::ostream* os) {
    if (param.chapter->open != nullptr) *os << param.chapter->open << " at ";
    *os << Name(param.size);
}

testing::internal::ParamGenerator<Param> AtSizes(const Chapter& chapter, const std::vector<Size>& sizes) {
    std::vector<Param> params;
    for (const Size& s : sizes) params.push_back({&chapter, s});
    return testing::ValuesIn(params);
}

std::string ParamName(const testing::TestParamInfo<Param>& info) { return Name(info.param.size); }

namespace {

// The pages' names, kept for the life of the test program (a Page holds a
// pointer to its name).
const std::vector<std::string>& RegisteredPageNames() {
    static const std::vector<std::string> names = [] {
        int count = 0;
        const RegisteredPage* registered = RegisteredPages(&count);
        std::vector<std::string> n;
        for (int i = 0; i < count; ++i) n.push_back(std::string(registered[i].illustration) + " " + registered[i].name);
        return n;
    }();
    return names;
}

}  // namespace

// Registered pages measured against other margins than their
// description's right margin (its `right`, 795 unless it gives another), or
// left empty: the name as the sweep gives it ("6.1 Page1"), and the design
// x its ink stays left of and starts at or right of (0: not checked).  Each
// with the reason.
namespace {
struct PageMargins {
    const char* name;
    double right, left;
    bool blank = false;  // a page that is left empty by design
};
const PageMargins OwnMargins[] = {
    // The solution page of 4.29 is left empty: its two lines hold no text.
    {"4.29 Page29Solution", 795, 0, true},
};
}  // namespace

std::vector<Page> RegisteredPageList() {
    int count = 0;
    const RegisteredPage* registered = RegisteredPages(&count);
    const std::vector<std::string>& names = RegisteredPageNames();
    std::vector<Page> pages;
    for (int i = 0; i < count; ++i) {
        // A separator rule runs to the window's edge by design: the page is
        // measured without it.
        PageDescription description = *registered[i].page;
        description.rule = {};
        Page page{names[i].c_str(), [description] { PrintPage(description); }};
        page.open = registered[i].illustration;
        page.right = description.right;
        for (const PageMargins& m : OwnMargins)
            if (names[i] == m.name) {
                page.right = m.right;
                page.left = m.left;
                page.blank = m.blank;
            }
        pages.push_back(page);
    }
    return pages;
}

namespace {

// The illustration a registered page is printed in for the sweep: its own,
// except for 14.112 to 14.114, whose cards lie below the furthest the grid
// scrolls (only the tests run them), so that their pages are printed
// inside 14.111, the last problem of the chapter the grid shows.
std::string IllustrationOpenedFor(const std::string& illustration) {
    if (illustration == "14.112" || illustration == "14.113" || illustration == "14.114") return "14.111";
    return illustration;
}

}  // namespace

bool RunRegisteredPages(Size size) {
    const std::vector<Page> pages = RegisteredPageList();
    EXPECT_FALSE(pages.empty()) << "no page is registered";
    // A description prints nothing at all while the text is hidden, unless
    // it is shown then too (shownWhenHidden).  Its text is measured whole;
    // only a description that draws a separator (its `rule`)
    // to the window's edge has the rows inked in the last column left out.
    Chapter chapter = {nullptr, {}, {}, true};
    Chapter ruled = {nullptr, {}, {{}, true}, true};
    Chapter shown = {nullptr, {}, {}, false};
    Chapter shownRuled = {nullptr, {}, {{}, true}, false};
    int count = 0;
    const RegisteredPage* registered = RegisteredPages(&count);
    std::vector<bool> drawsRule, shownHidden;
    for (int i = 0; i < count; ++i) {
        const PageDescription& d = *registered[i].page;
        drawsRule.push_back(d.rule.pen != NoPen);
        shownHidden.push_back(d.shownWhenHidden);
    }
    // The illustrations in the order their first page registered, each with
    // its pages.
    std::vector<std::pair<std::string, std::vector<const Page*>>> byIllustration;
    for (const Page& p : pages) {
        auto it = std::find_if(byIllustration.begin(), byIllustration.end(),
                               [&p](const auto& entry) { return entry.first == p.open; });
        if (it == byIllustration.end()) {
            byIllustration.push_back({p.open, {}});
            it = byIllustration.end() - 1;
        }
        it->second.push_back(&p);
    }
    std::vector<bt::Step> steps;
    // Every text a page prints is in a font that start-up asked the window
    // to make ready during its intro (what PrepareFonts was given, at the
    // scale of this run): face, height and style as the text log gives them.
    // A sign drawn as a shape (face "sign") prints no text.
    std::set<std::tuple<std::string, int, int>> prepared;
    steps.push_back([&prepared] {
        for (const headless::TextFont& f : headless::FontsAskedReady()) prepared.insert({f.face, f.height, f.style});
    });
    for (const auto& entry : byIllustration) {
        const std::string open = "open " + IllustrationOpenedFor(entry.first);
        const std::vector<const Page*>* group = &entry.second;
        steps.push_back([open] { bt::Driver({open}); });
        steps.push_back([group, &chapter, &ruled, &shown, &shownRuled, &drawsRule, &shownHidden, &pages, &prepared] {
            for (const Page* p : *group) {
                headless::TakeTexts();
                const std::size_t i = static_cast<std::size_t>(p - pages.data());
                CheckPage(*p, shownHidden[i] ? (drawsRule[i] ? shownRuled : shown) : (drawsRule[i] ? ruled : chapter));
                for (const headless::TextRecord& t : headless::TakeTexts())
                    EXPECT_TRUE(t.face == "sign" || prepared.count({t.face, t.height, t.style}))
                        << p->name << " prints \"" << t.text << "\" in " << t.face << " " << t.height << " style "
                        << t.style << ", which is not made ready ahead";
            }
            bt::Key(27);
        });
    }
    return bt::RunMorlin(steps, bt::Size(size.width, size.height));
}

}  // namespace pw

TEST_P(PageWidths, LinesStayInsideTheirMargins) { EXPECT_TRUE(pw::RunPages(*GetParam().chapter, GetParam().size)); }

// Instantiated by one test program only.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RegisteredPageWidths);
TEST_P(RegisteredPageWidths, LinesStayInsideTheirMarginsInFontsMadeReady) {
    EXPECT_TRUE(pw::RunRegisteredPages(GetParam()));
}

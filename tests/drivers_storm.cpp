// A seeded storm of random, well-formed input through each program's driver
// at window shapes from 1x1 to 4000x3000, run under the sanitizers: keys,
// pointer moves, clicks and drags (inside and outside the client), the scroll
// bar, every menu command with its dialogs answered, the clock, pictures and
// reports, and in Morlin openings of illustrations of every chapter in turn
// (by `open`, or at the smallest shapes by pixel clicks on the row and the
// card where a pixel of each lies inside them); Hallor is first played to
// its final page.  Then walks: every item that `open` reaches, opened and
// pressed on to its last step, at a 4:3, a tall and a wide shape.  The items
// come from the registered tables, so an item added to a table is stormed
// and walked too.  Nothing may fault, hang or be refused, and the driver must
// end with status 0.  The seeds are fixed: every run makes the same scripts.
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "tests/drivers_support.h"
#include "tools/morlin_driver.h"

namespace {

struct Shape {
    int width, height;
    // Illustrations that meet upright or level lines, or points that fall
    // together, at this shape: each is opened once in every script as well.
    std::vector<const char*> items = {};
};

// Degenerate strips, tiny and odd windows, the usual 4:3 sizes, wide and tall
// screens and the largest.
const Shape Shapes[] = {
    {1, 1},
    {1, 3000},
    {4000, 1},
    {3, 2},
    // Strips a few pixels across, where the constructions' lengths truncate
    // to 0: reached by pixel clicks.
    {100, 2, {"8.12"}},
    {4, 600},
    {17, 999},
    {999, 17},
    {422, 455, {"9.11"}},
    {640, 480},
    {799, 601},
    {1384, 1038},
    {1000, 500, {"9.11"}},
    {2560, 1080},
    {2400, 600, {"12.12"}},
    {3200, 600, {"3.16"}},
    {2779, 185, {"10.24"}},
    {1080, 2560},
    {600, 2400, {"5.18", "7.1", "10.19"}},
    {1261, 1538, {"7.1"}},
    {4000, 3000},
};

// An item of a chapter, as `open` names it.
struct Item {
    int chapter, item;
    std::string Name() const { return std::to_string(chapter) + "." + std::to_string(item); }
};

// The items of a chapter that `open` reaches, from the registered tables:
// each item a table names whose card the grid brings into view (14.112 to
// 14.114 lie below the furthest the grid of chapter 14 scrolls).
std::vector<Item> Reachable(int chapter) {
    std::vector<Item> items;
    for (int i = 1; i <= ChapterItems(chapter); ++i)
        if (FindIllustration(chapter, i) && morlin_driver::CardReachable(chapter, i)) items.push_back({chapter, i});
    return items;
}

// The programs' scale at a client size: client / 800 and / 600 as floats.
float ScaleOf(int pixels, double design) { return static_cast<float>(pixels / design); }

// The clicks that reach an item at a shape too small for `open`: back to
// the contents by its menu command, a click on a pixel of the chapter's row,
// the grid scrolled line by line to the first scroll at which a pixel of
// the card lies inside it, a click there.  None where no scroll gives one.
std::vector<std::string> ClicksTo(const Item& it, int width, int height) {
    const float sx = ScaleOf(width, 800), sy = ScaleOf(height, 600);
    for (int scroll = 0; scroll <= MaxScroll(it.chapter); scroll += 10) {
        morlin_driver::Targets t{};
        if (!morlin_driver::FindTargets(it.chapter, it.item, sx, sy, scroll, &t)) {
            if (!t.row) return {};
            continue;
        }
        std::vector<std::string> clicks = {"menu 40002", "px move 0 0",
                                           "px click " + std::to_string(t.rowX) + " " + std::to_string(t.rowY)};
        for (int s = 0; s < scroll; s += 10) clicks.push_back("scroll down");
        clicks.push_back("px click " + std::to_string(t.cardX) + " " + std::to_string(t.cardY));
        return clicks;
    }
    return {};
}

struct Program {
    const char* name;
    const char* path;
};
const Program Programs[] = {{"morlin", MORLIN_HEADLESS}, {"hallor", HALLOR_HEADLESS}};

// Fewer commands where each costs more pixels, so that every case stays
// within a few seconds under the sanitizers.
int CommandCount(const Shape& s) {
    double pixels = static_cast<double>(s.width) * s.height;
    return pixels > 4e6 ? 120 : pixels > 1e6 ? 200 : 300;
}

// `open` finds rows and cards by their pixels: not in windows so small that
// some of them hold no whole pixel (17 pixels high, the contents' rows are
// half a pixel each).
bool Opens(const Shape& s) { return s.width >= 100 && s.height >= 100; }

class Storm {
public:
    // Each script opens the chapters in turn from its own first one, so that
    // the openings of all scripts fall evenly on the sixteen chapters.  At a
    // shape too small for `open`, the items that clicks reach stand in.
    Storm(bool hallor, const Shape& shape, unsigned seed)
        : hallor_(hallor), shape_(shape), rng_(seed), chapter_(seed % 16) {
        for (int c = 1; c <= ChapterCount; ++c) {
            if (Opens(shape_)) {
                reachable_[c] = Reachable(c);
                continue;
            }
            for (const Item& it : Reachable(c))
                if (!ClicksTo(it, shape_.width, shape_.height).empty()) reachable_[c].push_back(it);
        }
    }

    std::vector<std::string> Script(const std::string& picture) {
        add("move 400 300");
        if (hallor_) {
            // The card hidden, each page's answers clicked in place, on to
            // the next page: after page 9 the final page.
            add("esc");
            for (int page = 1; page <= 9; ++page) {
                add("solve");
                add("enter");
            }
        }
        add("report");
        int n = CommandCount(shape_);
        const int focus = static_cast<int>(shape_.items.size());
        for (int i = 0, next = 0; i < n; ++i) {
            if (!hallor_ && next < focus && i == (next + 1) * n / (focus + 1)) Focus(shape_.items[next++]);
            One(picture);
        }
        add("report");
        return lines_;
    }

private:
    // A focus item opened: by `open`, or at a shape too small for it by the
    // pixel clicks that reach it, then pressed through its steps.
    void Focus(const std::string& name) {
        if (Opens(shape_)) {
            add("open " + name);
            return;
        }
        const size_t dot = name.find('.');
        const Item it{std::stoi(name.substr(0, dot)), std::stoi(name.substr(dot + 1))};
        const std::vector<std::string> clicks = ClicksTo(it, shape_.width, shape_.height);
        EXPECT_FALSE(clicks.empty()) << name << " has no pixel to click at " << shape_.width << "x" << shape_.height;
        for (const std::string& click : clicks) add(click);
        add("press 40");
    }
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    void add(const std::string& s) { lines_.push_back(s); }
    // A design position, now and then well outside the drawing.
    std::string Position() {
        char buf[64];
        if (Pick(6) == 0) {
            std::snprintf(buf, sizeof buf, "px %d %d", Pick(shape_.width + 20) - 10, Pick(shape_.height + 20) - 10);
        } else {
            double x = Pick(9000) / 10.0 - 50, y = Pick(7000) / 10.0 - 50;
            std::snprintf(buf, sizeof buf, "%.1f %.1f", x, y);
        }
        return buf;
    }
    std::string Design() {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%d %d", Pick(900) - 50, Pick(700) - 50);
        return buf;
    }

    void Menu() {
        if (hallor_) {
            const char* const commands[] = {"menu 40005", "menu 40006", "menu 40010", "menu 40011",
                                            "menu 40013", "menu 40016", "menu 40016"};
            std::string c = commands[Pick(7)];
            if (c == "menu 40006") {
                // clang-format off
                const char* const answers[] = {"dialog 106 check 1003 1", "dialog 106 check 1004 1",
                                               "dialog 106 check 1005 1", "dialog 106 check 1014 1",
                                               "dialog 106 text 1000 12",  "dialog 106 press esc"};
                // clang-format on
                add(answers[Pick(6)]);
                add(Pick(2) ? "dialog 106 press 1" : "dialog 106 press enter");
            }
            add(c);
        } else {
            const char* const commands[] = {"menu 40002", "menu 40009", "menu 40006", "menu 40007", "menu 40012"};
            const char* const answers[] = {"press 1", "press enter", "press esc"};
            std::string c = commands[Pick(5)];
            if (c == "menu 40006") add(std::string("dialog 107 ") + answers[Pick(3)]);
            if (c == "menu 40007") add(std::string("dialog 122 ") + answers[Pick(3)]);
            if (c == "menu 40012") add(std::string("dialog 123 ") + answers[Pick(3)]);
            add(c);
        }
    }

    void One(const std::string& picture) {
        char buf[96];
        switch (Pick(20)) {
        case 0:
        case 1: add("move " + Position()); break;
        case 2:
        case 3:
        case 4: add("click " + Position()); break;
        case 5: add(std::string(Pick(2) ? "down " : "up ") + Position()); break;
        case 6: add(std::string(Pick(2) ? "rdown " : "rup ") + Position()); break;
        case 7: add("drag " + Design() + " " + Design()); break;
        case 8:
        case 9: add("press " + std::to_string(1 + Pick(4))); break;
        case 10: {
            // clang-format off
                const char* const keys[] = {"enter", "tab", "backspace", "f2", "char 0", "char а", "char 7",
                                            "char -"};
            // clang-format on
            add(keys[Pick(8)]);
            break;
        }
        case 11:
            std::snprintf(buf, sizeof buf, "char %d", 32 + Pick(224));
            // '0' locks Hallor's settings; keep that rare.
            if (std::string(buf) != "char 48" || Pick(4) == 0) add(buf);
            break;
        case 12: Menu(); break;
        case 13: {
            int a = Pick(3);
            add(a == 0 ? "scroll up" : a == 1 ? "scroll down" : "scroll thumb " + std::to_string(Pick(400)));
            break;
        }
        case 14: add(Pick(2) ? "clock +" + std::to_string(Pick(400)) : "wait " + std::to_string(Pick(5000))); break;
        case 15:
            if (hallor_) {
                const char* const own[] = {"solve", "gauge", "hash 0 0 800 600", "hash -100 -100 9000 9000"};
                add(own[Pick(4)]);
            } else {
                // The next chapter in turn that has an item to reach, any
                // item of it.
                for (int tries = 0; tries < 16; ++tries) {
                    const std::vector<Item>& items = reachable_[1 + chapter_++ % 16];
                    if (items.empty()) continue;
                    const Item& it = items[Pick(static_cast<int>(items.size()))];
                    if (Opens(shape_)) {
                        add("open " + it.Name());
                    } else {
                        for (const std::string& click : ClicksTo(it, shape_.width, shape_.height)) add(click);
                    }
                    break;
                }
            }
            break;
        case 16:
            // ESC ends both programs from their first screen: rare.
            add(Pick(8) == 0 ? "esc" : "press");
            break;
        case 17: add(Pick(10) == 0 ? "shot " + picture : "report"); break;
        default: add("press"); break;
        }
    }

    bool hallor_;
    Shape shape_;
    std::mt19937 rng_;
    unsigned chapter_;
    std::vector<Item> reachable_[ChapterCount + 1];
    std::vector<std::string> lines_;
};

class DriverStorm : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(DriverStorm, RandomInputAtEveryWindowShapeEndsCleanly) {
    const Program& program = Programs[std::get<0>(GetParam())];
    const Shape& shape = Shapes[std::get<1>(GetParam())];
    bool hallor = std::string(program.name) == "hallor";
    std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    std::string picture = drivers::TempPath("storm") + ".png";
    for (unsigned seed : {11u, 23u}) {
        SCOPED_TRACE(std::string(program.name) + " at " + size + ", seed " + std::to_string(seed));
        Storm storm(hallor, shape, seed * 1000 + std::get<1>(GetParam()));
        std::string text;
        for (const std::string& line : storm.Script(picture)) text += line + "\n";
        std::string script = drivers::WriteFile("storm_script", text);
        drivers::Result r = drivers::Drive(program.path, {"--size", size, "-f", script});
        EXPECT_EQ(r.status, 0) << r.err.substr(0, 4000);
        EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err.substr(0, 4000);
        EXPECT_FALSE(r.ErrHas("script error")) << r.err.substr(0, 4000);
        EXPECT_TRUE(r.Has("title: ")) << r.out.substr(0, 2000);
        if (hallor) {
            EXPECT_TRUE(r.Has("final: right ")) << r.out.substr(0, 2000);
        }
        std::remove(script.c_str());
    }
    std::remove(picture.c_str());
}

INSTANTIATE_TEST_SUITE_P(Shapes, DriverStorm,
                         ::testing::Combine(::testing::Range(0, 2),
                                            ::testing::Range(0, static_cast<int>(std::size(Shapes)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             const Shape& s = Shapes[std::get<1>(info.param)];
                             return std::string(Programs[std::get<0>(info.param)].name) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// The walks.  At each shape, each chapter's case opens its reachable items
// in turn and presses each on to its last step.
struct WalkShape {
    const char* name;
    int width, height;
};
const WalkShape WalkShapes[] = {{"FourThree", 1024, 768}, {"Tall", 600, 2400}, {"Wide", 2400, 600}};

// How many presses take an item to its last step.  The picture record's walk
// presses on while a press changes the step the illustration is at or its
// picture, and records that last press too, so the highest count of presses
// it records for an item is the item's walk.  An item it has not met yet (a
// new one) gets the cap, which no recorded walk reaches.
constexpr int MaxWalk = 300;
int WalkOf(const Item& it) {
    static const std::map<std::string, int> walks = [] {
        std::map<std::string, int> w;
        std::ifstream in(MORLIN_RECORD_DIR "/morlin-800x600.txt");
        for (std::string line; std::getline(in, line);) {
            // "C.I-P pixels texts"; the screens' lines name no item.
            const std::string name = line.substr(0, line.find(' '));
            const size_t dash = name.rfind('-');
            if (name.empty() || name[0] < '0' || name[0] > '9' || dash == std::string::npos) continue;
            int& presses = w[name.substr(0, dash)];
            presses = std::max(presses, std::atoi(name.c_str() + dash + 1));
        }
        return w;
    }();
    const auto found = walks.find(it.Name());
    return found == walks.end() ? MaxWalk : std::min(found->second, MaxWalk);
}

// The item each report names, in order.
std::vector<std::string> ReportedItems(const std::string& out) {
    std::vector<std::string> items;
    std::istringstream in(out);
    std::string chapter;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("chapter: ", 0) == 0) chapter = line.substr(9);
        if (line.rfind("item: ", 0) == 0) items.push_back(chapter + "." + line.substr(6));
    }
    return items;
}

// A case: a run of at most WalkItems reachable items of one chapter at one
// shape, so that the cases stay short and run side by side.
constexpr size_t WalkItems = 40;
struct WalkCase {
    int shape, chapter;
    size_t from;  // index into the chapter's reachable items
};
std::vector<WalkCase> WalkCases() {
    std::vector<WalkCase> cases;
    for (int shape = 0; shape < static_cast<int>(std::size(WalkShapes)); ++shape)
        for (int chapter = 1; chapter <= ChapterCount; ++chapter)
            for (size_t from = 0; from < Reachable(chapter).size(); from += WalkItems)
                cases.push_back({shape, chapter, from});
    return cases;
}

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << WalkShapes[c.shape].name << ", chapter " << c.chapter << " from its item " << c.from + 1;
}

class DriverWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(DriverWalk, EveryReachableItemOpensAndRunsToItsLastStep) {
    const WalkShape& shape = WalkShapes[GetParam().shape];
    const std::vector<Item> all = Reachable(GetParam().chapter);
    const std::vector<Item> items(all.begin() + GetParam().from,
                                  all.begin() + std::min(all.size(), GetParam().from + WalkItems));
    std::string text = "move 400 300\n";
    for (const Item& it : items)
        text += "open " + it.Name() + "\nreport\npress " + std::to_string(WalkOf(it)) + "\nreport\n";
    const std::string script = drivers::WriteFile("walk_script", text);
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    drivers::Result r = drivers::Drive(MORLIN_HEADLESS, {"--size", size, "-f", script});
    std::remove(script.c_str());
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 4000);
    EXPECT_FALSE(drivers::SanitizerReport(r)) << r.err.substr(0, 4000);
    EXPECT_FALSE(r.ErrHas("script error")) << r.err.substr(0, 4000);
    // Each item reported as it opens and again after its walk.
    std::vector<std::string> expected;
    for (const Item& it : items) expected.insert(expected.end(), 2, it.Name());
    EXPECT_EQ(ReportedItems(r.out), expected);
}

INSTANTIATE_TEST_SUITE_P(Chapters, DriverWalk, ::testing::ValuesIn(WalkCases()),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                             return std::string(WalkShapes[info.param.shape].name) + "_" +
                                    std::to_string(info.param.chapter) + "_from" + std::to_string(info.param.from + 1);
                         });

}  // namespace

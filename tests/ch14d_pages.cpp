// Chapter 14, problems 14.59 to 14.78: every text page keeps its lines, and
// the names set into them by measure, left of design x 795 at every 4:3
// window size, and prints nothing while the text is hidden; in the lines
// that set names inside the brackets of a plane's Greek name, no piece's
// ink runs into the next one's.  The indices after a plane's Π, on every
// page of chapter 14, drop as their page sets them.
#include <algorithm>
#include <string>
#include <vector>

#include "chapters/ch14/ch14_59.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages14_59To14_78 = {
    "14.59",
    {
        {"14.59 page 1", Text14_59Page1},
        {"14.59 page 2", Text14_59Page2},
        {"14.59 page 3", Text14_59Page3},
        {"14.60 page 1", Text14_60Page1, 795, 0, "14.60"},
        {"14.60 page 2", Text14_60Page2, 795, 0, "14.60"},
        {"14.60 page 3", Text14_60Page3, 795, 0, "14.60"},
        {"14.61 page 1", Text14_61Page1, 795, 0, "14.61"},
        {"14.61 page 2", Text14_61Page2, 795, 0, "14.61"},
        {"14.62 page 1", Text14_62Page1, 795, 0, "14.62"},
        {"14.62 page 2", Text14_62Page2, 795, 0, "14.62"},
        {"14.62 page 3", Text14_62Page3, 795, 0, "14.62"},
        {"14.63 page 1", Text14_63Page1, 795, 0, "14.63"},
        {"14.63 page 2", Text14_63Page2, 795, 0, "14.63"},
        {"14.64 page 1", Text14_64Page1, 795, 0, "14.64"},
        {"14.64 page 2", Text14_64Page2, 795, 0, "14.64"},
        {"14.64 page 3", Text14_64Page3, 795, 0, "14.64"},
        {"14.65 page 1", [] { Text14_65Page1(0); }, 795, 0, "14.65"},
        {"14.65 page 1 lowered", [] { Text14_65Page1(1); }, 795, 0, "14.65"},
        {"14.65 page 2", Text14_65Page2, 795, 0, "14.65"},
        {"14.65 page 3", Text14_65Page3, 795, 0, "14.65"},
        {"14.66 page 1", Text14_66Page1, 795, 0, "14.66"},
        {"14.66 page 2", Text14_66Page2, 795, 0, "14.66"},
        {"14.67 page 1", Text14_67Page1, 795, 0, "14.67"},
        {"14.67 page 2", Text14_67Page2, 795, 0, "14.67"},
        {"14.68 page 1", Text14_68Page1, 795, 0, "14.68"},
        {"14.68 page 2", Text14_68Page2, 795, 0, "14.68"},
        {"14.69 page 1", Text14_69Page1, 795, 0, "14.69"},
        {"14.69 page 2", Text14_69Page2, 795, 0, "14.69"},
        {"14.70 page 1", Text14_70Page1, 795, 0, "14.70"},
        {"14.70 page 2", Text14_70Page2, 795, 0, "14.70"},
        {"14.71 page 1", Text14_71Page1, 795, 0, "14.71"},
        {"14.71 page 2", Text14_71Page2, 795, 0, "14.71"},
        {"14.71 page 3", Text14_71Page3, 795, 0, "14.71"},
        {"14.72 page 1", Text14_72Page1, 795, 0, "14.72"},
        {"14.72 page 2", Text14_72Page2, 795, 0, "14.72"},
        {"14.73 page 1", Text14_73Page1, 795, 0, "14.73"},
        {"14.73 page 2", Text14_73Page2, 795, 0, "14.73"},
        {"14.74 page 1", Text14_74Page1, 795, 0, "14.74"},
        {"14.74 page 2", Text14_74Page2, 795, 0, "14.74"},
        {"14.75 page 1", Text14_75Page1, 795, 0, "14.75"},
        {"14.75 page 2", Text14_75Page2, 795, 0, "14.75"},
        {"14.76 page 1", Text14_76Page1, 795, 0, "14.76"},
        {"14.76 page 2", Text14_76Page2, 795, 0, "14.76"},
        {"14.77 page 1", Text14_77Page1, 795, 0, "14.77"},
        {"14.77 page 2", Text14_77Page2, 795, 0, "14.77"},
        {"14.78 page 1", Text14_78Page1, 795, 0, "14.78"},
        {"14.78 page 2", Text14_78Page2, 795, 0, "14.78"},
        {"14.78 page 3", Text14_78Page3, 795, 0, "14.78"},
        {"14.78 page 4", Text14_78Page4, 795, 0, "14.78"},
    },
    {{pw::RuleBlue}, true},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages14_59To14_78, PageWidths, pw::AtSizes(Pages14_59To14_78), pw::ParamName);

// A line of a page as it stands once the step that prints it has run: its
// pieces left to right (the line's words, names, Symbol signs raised above
// it and indices below it).
struct PieceLine {
    const char* open;
    int presses;
    double y;  // the line's design y
    std::vector<std::string> pieces;
};

const PieceLine BracketLines[] = {
    {"14.59", 2, 210, {"S (", "h,  f", ")  '", "E,", "S (", "h,  f", ")  ^", "AC"}},
    {"14.62", 2, 205, {"1)", "f", "'", "A,  f", "М G (", "ABC", ")", ",  f", "^ S", "=>  f''"}},
    {"14.71", 8, 250, {"2)", "A", "О G (", "h", "1", ",  f", "1", ") ^", "AB  =>  C = m", "З G"}},
    {"14.72", 2, 220, {"3)", "A", "О S (", "h,  f", ")  ^", "a"}},
    {"14.78", 2, 140, {"ро", "BF", "на прямой", "m", "^ S (", "A,  n", ")."}},
    {"14.78", 11, 290, {"4)", "S (", "h,  f", ")  =  S (", "A,  n", ")", "=>  m", "^ S"}},
};

class BracketedNames : public testing::TestWithParam<pw::Size> {};

TEST_P(BracketedNames, NoPieceRunsIntoTheNext) {
    std::vector<bt::Step> steps;
    for (const PieceLine& line : BracketLines) {
        steps.push_back([&line] { bt::Driver({std::string("open ") + line.open}); });
        steps.push_back([&line] {
            headless::TakeTexts();
            bt::Driver({"press " + std::to_string(line.presses)});
        });
        steps.push_back([&line] {
            SCOPED_TRACE(std::string(line.open) + " line " + std::to_string(static_cast<int>(line.y)));
            std::vector<headless::TextRecord> pieces;
            for (const headless::TextRecord& t : headless::TakeTexts())
                if (t.x >= Sx(465) && t.y >= Sy(line.y - 3) && t.y <= Sy(line.y + 10)) pieces.push_back(t);
            std::stable_sort(pieces.begin(), pieces.end(),
                             [](const headless::TextRecord& a, const headless::TextRecord& b) { return a.x < b.x; });
            std::vector<std::string> texts;
            for (const headless::TextRecord& t : pieces) texts.push_back(t.text);
            ASSERT_EQ(texts, line.pieces);
            for (std::size_t i = 1; i < pieces.size(); ++i)
                EXPECT_LE(pieces[i - 1].inkRight, pieces[i].inkLeft)
                    << "\"" << pieces[i - 1].text << "\" runs into \"" << pieces[i].text << "\"";
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(GetParam().width, GetParam().height)));
}
// Besides the usual sizes, two at which an index or a bracket at its own x
// ran into its neighbour by a pixel or two: 932x699 and 984x738.
INSTANTIATE_TEST_SUITE_P(Pages14_59To14_78, BracketedNames, testing::ValuesIn(pw::Sizes({{932, 699}, {984, 738}})),
                         pw::SizeName);

}  // namespace

namespace {

// The indices of the planes' names (Π in the Symbol face, then an index)
// drop as each page's layout gives them after its Π: nine units below the
// line, eight where the page sets them closer under the Π, eleven where it
// sets them lower, and ten, as after a letter (IndexDrop), where it sets
// them so.  Each case: the item, the line's design y, the index and its
// drop.
TEST(PlaneIndicesOfChapter14, DropByThePlaneRule) {
    struct Case {
        const char* item;
        double y;
        const char* index;
        double drop;
    };
    const Case cases[] = {
        {"14.62", 160, "2", PlaneIndexDrop},
        {"14.62", 255, "4", PlaneIndexDropClose},
        {"14.62", 280, "5", PlaneIndexDropClose},
        {"14.64", 120, "4", PlaneIndexDropClose},
        {"14.65", 300, "5", PlaneIndexDrop},
        {"14.65", 410, "4", PlaneIndexDrop},
        {"14.65", 435, "5", PlaneIndexDrop},
        {"14.67", 100, "4", PlaneIndexDropClose},
        {"14.77", 80, "1", PlaneIndexDrop},
        {"14.77", 80, "4", PlaneIndexDrop},
        {"14.10", 110, "1", PlaneIndexDrop},
        {"14.16", 300, "1", IndexDrop},
        {"14.16", 360, "1", PlaneIndexDrop},
        {"14.17", 30, "1", PlaneIndexDrop},
        {"14.17", 120, "1", IndexDrop},
        {"14.23", 100, "1", IndexDrop},
        {"14.23", 145, "1", PlaneIndexDropClose},
        {"14.23", 190, "2", PlaneIndexDropClose},
        {"14.28", 30, "1", PlaneIndexDrop},
        {"14.28", 85, "1", PlaneIndexDropClose},
        {"14.29", 105, "4", PlaneIndexDrop},
        {"14.29", 170, "4", PlaneIndexDropClose},
        {"14.32", 85, "4", PlaneIndexDropClose},
        {"14.34", 210, "4", PlaneIndexDrop},
        {"14.36", 290, "4", IndexDrop},
        {"14.37", 255, "2", PlaneIndexDropClose},
        {"14.49", 70, "1", IndexDrop},
        {"14.57", 145, "5", PlaneIndexDrop},
        {"14.58", 230, "4", IndexDrop},
        {"14.58", 230, "1", IndexDrop},
        {"14.60", 250, "4", PlaneIndexDropClose},
        {"14.60", 340, "5", PlaneIndexDrop},
        {"14.66", 80, "2", IndexDrop},
        {"14.66", 255, "4", PlaneIndexDropClose},
        {"14.68", 255, "4", PlaneIndexDrop},
        {"14.78", 165, "4", PlaneIndexDrop},
        {"14.87", 260, "1", PlaneIndexDrop},
        {"14.87", 335, "1", PlaneIndexDrop},
        {"14.87", 385, "1", PlaneIndexDrop},
        {"14.89", 80, "4", IndexDrop},
        {"14.89", 80, "1", IndexDrop},
        {"14.89", 225, "4", PlaneIndexDropClose},
        {"14.94", 50, "2", IndexDrop + 1},
        {"14.94", 160, "2", IndexDrop + 1},
        {"14.94", 275, "4", IndexDrop + 1},
    };
    EXPECT_EQ(PlaneIndexDrop, IndexDrop - 1);
    EXPECT_EQ(PlaneIndexDropClose, IndexDrop - 2);
    int count = 0;
    const RegisteredPage* pages = RegisteredPages(&count);
    for (const Case& c : cases) {
        int found = 0;
        for (int p = 0; p < count; ++p) {
            if (std::string(pages[p].illustration) != c.item) continue;
            const PageItems<SetLine>& lines = pages[p].page->setLines;
            for (int l = 0; l < lines.count; ++l) {
                if (lines.items[l].y != c.y) continue;
                const SetRun* before = nullptr;
                for (const SetRun& r : lines.items[l].runs) {
                    const bool afterPlane = before && before->text && std::string(before->text).ends_with("P");
                    if (afterPlane && r.text && std::string(r.text) == c.index) {
                        EXPECT_EQ(r.dy, c.drop) << c.item << " y " << c.y << " index " << c.index;
                        ++found;
                    }
                    if (r.text) before = &r;
                }
            }
        }
        EXPECT_GT(found, 0) << c.item << " y " << c.y << " index " << c.index;
    }
}

}  // namespace

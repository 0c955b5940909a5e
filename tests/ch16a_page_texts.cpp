// Chapter 16: the words, names and plane letters of text pages as the
// program prints them, read back from the text log at two window sizes:
// the wording and the order of names and indices, and the face and height
// each is printed in (the names of 16.1-16.5 at 19 * TextScaleY, those of
// 16.11-16.14 at the body's height).
#include <ostream>
#include <string>
#include <vector>

#include "tests/browser_harness.h"

namespace {

constexpr int Upright = 0, Italic = 3;

// One text of the log: its words, face, style and height at 800x600 and at
// 1384x1038.
struct Printed {
    const char* text;
    const char* face;
    int style;
    int height800, height1384;
};

// A run of texts printed one after the other by the page that the last of
// the presses shows (the illustration opened, then pressed on; 16.14
// repeats its step 11 once).
struct PageTexts {
    const char* what;
    const char* item;
    int presses;
    std::vector<Printed> texts;
};
void PrintTo(const PageTexts& c, std::ostream* out) { *out << c.what; }

constexpr const char* Times = "Times New Roman";

// clang-format off
const PageTexts Cases[] = {
    // The second paragraph of 16.1 page 5 and its copy heading page 6.
    {"16.1 page 5", "16.1", 10,
     {{"Проведя  через  проекции  точек  про-", Times, Upright, 19, 31},
      {"екции лучей,  находим проекции теней", Times, Upright, 19, 31}}},
    {"16.1 page 6", "16.1", 16,
     {{"Проведя  через  проекции  точек  про-", Times, Upright, 19, 31},
      {"екции лучей,  находим проекции теней", Times, Upright, 19, 31}}},
    // Names on the pages of 16.1-16.4: italic of 19 * TextScaleY, a pixel
    // taller than the body above ScaleY 1.65.
    {"16.1 page 4", "16.1", 3, {{"с осью  ", Times, Upright, 19, 31}, {"X.", Times, Italic, 19, 32}}},
    {"16.2 page 1", "16.2", 0,
     {{"Дана плоская фигура — треугольный отсек  ", Times, Upright, 19, 31}, {"ABC", Times, Italic, 19, 32}}},
    {"16.3 page 1", "16.3", 0,
     {{"Даны  плоский  отсек  ", Times, Upright, 19, 31}, {"ABC", Times, Italic, 19, 32}}},
    {"16.4 page 1", "16.4", 0,
     {{"Треугольный отсек  ", Times, Upright, 19, 31}, {"ABC", Times, Italic, 19, 32}}},
    // Names on the pages of 16.11-16.14: italic of the body's height.
    {"16.11 page 2", "16.11", 15,
     {{"с помощью прямой  ", Times, Upright, 19, 31}, {"P' – (K*", Times, Italic, 19, 31}}},
    {"16.12 page 1", "16.12", 0,
     {{"1) к фронтальной проекции основания пристроим полуокружность и проведём  1 – 2  || ", Times, Upright,
       19, 31},
      {"l''", Times, Italic, 19, 31}}},
    {"16.13 page 1", "16.13", 0,
     {{"а большая найдена по точкам  ", Times, Upright, 19, 31}, {"N,   L", Times, Italic, 19, 31}}},
    {"16.14 page 1", "16.14", 0,
     {{"Найдём тень точки  ", Times, Upright, 19, 31}, {"A", Times, Italic, 19, 31}}},
    // The frontal plane of 16.14 is the Cyrillic П of the running text.
    {"16.14 page 4", "16.14", 11, {{"П", Times, Upright, 19, 31}, {"2", Times, Upright, 12, 20}}},
    {"16.14 page 6", "16.14", 28, {{"плоскости  П", Times, Upright, 19, 31}, {"2", Times, Upright, 12, 20}}},
    {"16.14 page 7", "16.14", 33,
     {{"AB", Times, Italic, 19, 31},
      {"  перпендикулярен  П", Times, Upright, 19, 31},
      {"2", Times, Upright, 12, 20}}},
    // 16.26 page 4: L1 before L, and the index on the first letter of each
    // vertical edge only.
    {"16.26 page 4", "16.26", 50,
     {{"L", Times, Italic, 19, 31}, {"1", Times, Upright, 14, 24}, {", L", Times, Italic, 19, 31}}},
    {"16.26 page 4, the edges", "16.26", 50,
     {{"A", Times, Italic, 19, 31},
      {"1", Times, Upright, 14, 24},
      {" – A, B", Times, Italic, 19, 31},
      {"1", Times, Upright, 14, 24},
      {" – B, C", Times, Italic, 19, 31},
      {"1", Times, Upright, 14, 24},
      {" – C", Times, Italic, 19, 31},
      {" на предметной плоскости идут в точку ", Times, Upright, 19, 31}}},
};
// clang-format on

class Chapter16PageTexts : public testing::TestWithParam<PageTexts> {};

TEST_P(Chapter16PageTexts, ArePrintedAsTheyStand) {
    const PageTexts c = GetParam();
    for (const bool large : {false, true}) {
        const bt::Options size = large ? bt::Size(1384, 1038) : bt::Size(800, 600);
        const bool ran = bt::RunMorlin(
            {[c] {
                 std::vector<std::string> commands = {std::string("open ") + c.item};
                 if (c.presses > 1) commands.push_back("press " + std::to_string(c.presses - 1));
                 bt::Driver(commands);
             },
             [c] {
                 // Only what the last step prints.
                 if (c.presses == 0) return;
                 headless::TakeTexts();
                 bt::Driver({"press 1"});
             },
             [c, large] {
                 const std::vector<headless::TextRecord> log = headless::TakeTexts();
                 std::vector<std::string> wanted;
                 for (const Printed& p : c.texts) wanted.push_back(p.text);
                 const int at = bt::FindTexts(log, wanted);
                 std::string printed;
                 for (const headless::TextRecord& t : log) printed += "\n  [" + t.text + "]";
                 ASSERT_GE(at, 0) << c.what << " does not print its texts in this order; it prints:" << printed;
                 for (size_t k = 0; k < c.texts.size(); ++k) {
                     const headless::TextRecord& t = log[at + k];
                     const Printed& p = c.texts[k];
                     EXPECT_EQ(t.face, p.face) << c.what << ": " << p.text;
                     EXPECT_EQ(t.style, p.style) << c.what << ": " << p.text;
                     EXPECT_EQ(t.height, large ? p.height1384 : p.height800) << c.what << ": " << p.text;
                 }
             }},
            size);
        EXPECT_TRUE(ran) << c.what << (large ? " at 1384x1038" : " at 800x600");
    }
}

std::string CaseName(const testing::TestParamInfo<PageTexts>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        name += (*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Chapter16, Chapter16PageTexts, testing::ValuesIn(Cases), CaseName);

}  // namespace

// The three text pages of 14.60, the points of a line under several
// conditions: the statement, the idea with item 1, items 2-4.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------ the statement
// The statement's names and signs two blanks (the page's word space) after
// the words before them, the commas and brackets close after their ink.
const TextLine Page1Lines[] = {{450, 70, "прямой найти точки,  равноудалённые от"}};
// clang-format off
const SetLine Page1Named[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 8, "Через  точку"},
                          {RunFont::Italic, 8, "A", 0, GivenBlue},
                          {RunFont::Body, 8, "перпендикулярно"}}},
    {450, 30, BlackText, {{RunFont::Body, 0, "прямой"},
                          {RunFont::Italic, 8, "a", 0, GivenBlue},
                          {RunFont::Body, 8, "провести  прямую"},
                          {RunFont::Italic, 8, "b", 0, GivenBlue},
                          {RunFont::Body, 1, ",  парал-"}}},
    {450, 50, BlackText, {{RunFont::Body, 0, "лельную плоскости"},
                          {RunFont::Symbol, 8, "S (", -2, GivenBlue},
                          {RunFont::Italic, 1, "h,  f", 0, GivenBlue},
                          {RunFont::Symbol, 1, ")", -2, GivenBlue},
                          {RunFont::Body, 1, ",  и на  этой"}}},
    {450, 90, BlackText, {{RunFont::Body, 0, "точки"},
                          {RunFont::Italic, 8, "A", 0, GivenBlue},
                          {RunFont::Body, 8, "и  плоскости"},
                          {RunFont::Symbol, 8, "S.", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(440, 117),
                               .setLines = Page1Named};
// The statement fills five lines at y 10 to 90, 20 units apart. Only the one at y 70 has no blue
// name or sign, so it stands in Page1Lines as plain text; the other four are in Page1Named, split
// into runs wherever font or colour changes. A gap of 8 separates words, while a gap of 1 holds a
// comma or bracket to the sign before it. The rule at y 117 lies below the last line, so a sixth
// line at y 110 would run into it.
MORLIN_PAGE("14.60", Page1);

// ------------------------------------------------------ the idea, item 1
// Item 1: each index and prime close after its letter, the comma close
// after the primes, the images on П4 under their bars.
constexpr SetFont Ch14Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Item1[] = {
    {450, 165, BlackText, {{RunFont::Body, 0, "параболоиду  вращения"},
                           WithinBlanks(RunFont::Symbol, " F", -2),
                           WithinBlanks(RunFont::Body, " с  фокусом  в")}},
    {500, 250, BlackText, {{RunFont::Body, 0, "1)"},
                           OwnX(523, Ch14Sign, 5, "P", -2),
                           {RunFont::Index, 0.5, "4", PlaneIndexDropClose},
                           {Ch14Sign, 5, "^", -2},
                           {RunFont::Italic, 5, "h  =>"},
                           {Ch14Sign, 8, "S", -2},
                           {RunFont::Italic, 0.5, "''", -2},
                           BarOverRuns(2, -1),
                           {RunFont::Italic, 1, ",  A'',  a''"},
                           BarOverLetters(3, 3),
                           BarOverLetters(9, 3)}},
    {477, 125, BlackText, {{RunFont::Body, 0, "Точки  прямой"},
                           {RunFont::Italic, 5, "b"},
                           {RunFont::Body, 1, ",  равноудалённые  от"}}},
    {450, 145, BlackText, {{RunFont::Body, 0, "точки"},
                           {RunFont::Italic, 5, "A"},
                           {RunFont::Body, 5, "и  плоскости"},
                           {RunFont::Symbol, 5, "S", -2},
                           {RunFont::Body, 1, ",  принадлежат"}}},
    {450, 185, BlackText, {{RunFont::Body, 0, "точке"},
                           {RunFont::Italic, 5, "A"},
                           {RunFont::Body, 5, "и  вершиной  в  середине  перпен-"}}},
    {450, 205, BlackText, {{RunFont::Body, 0, "дикуляра,  опущенного  из  точки"},
                           {RunFont::Italic, 5, "A"},
                           {RunFont::Body, 5, "на"}}},
    {450, 225, BlackText, {{RunFont::Body, 0, "плоскость"},
                           {RunFont::Symbol, 5, "S.", -2}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Item1, {.colourAfter = BlackText});
// Rows are placed by their own y, not by their order in the array: the first printed line of the
// page, y 125, is the third row. BarOverLetters counts characters from 0 within the run before it,
// blanks and commas included. In ",  A'',  a''" the A is character 3 and the a is character 9, so
// (3, 3) and (9, 3) each cover a letter with its two primes. Changing the blanks in that string
// means changing these numbers too.
MORLIN_PAGE("14.60", Page2);

// ----------------------------------------------------------- items 2 to 4
const TextLine Page3Lines[] = {
    {700, 315, "вращения"},
    {500, 365, "4) 1, 2  – точки пересечения парал-"},
};
// Item 2 as item 1; Ф'' with its primes close after the sign and its bar
// over both, the words a word space after them; item 3's index close after
// its Π, a comma close after its name, the images on П5 under their bars.
// clang-format off
const SetLine Page3Outline[] = {
    {500, 275, BlackText, {{RunFont::Body, 0, "2)"},
                           OwnX(523, RunFont::Italic, 5, "A''"),
                           BarOverLetters(0, 3),
                           {Ch14Sign, 5, "О", -2},
                           {RunFont::Italic, 5, "b'',  b''  ||"},
                           BarOverLetters(0, 3),
                           BarOverLetters(6, 3),
                           {Ch14Sign, 5, "S", -2},
                           {RunFont::Italic, 0.5, "''", -2},
                           BarOverRuns(2, -1),
                           {RunFont::Italic, 1, ",", -2}}},
    {523, 295, BlackText, {{RunFont::Symbol, 0, "F"},
                           {RunFont::Italic, 1, "''"},
                           BarOverRuns(2, 1),
                           {RunFont::Body, 5, "– очертание  параболоида"}}},
    {500, 340, BlackText, {{RunFont::Body, 0, "3)"},
                           OwnX(523, Ch14Sign, 5, "P", -2),
                           {RunFont::Index, 0.5, "5", PlaneIndexDrop},
                           {RunFont::Italic, 5, "||"},
                           {Ch14Sign, 5, "S", -2},
                           {RunFont::Italic, 5, "=>"},
                           {RunFont::Italic, 5, "A'"},
                           BarOverRuns(1, 0),
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Italic, 5, "a'"},
                           BarOverRuns(1, 0),
                           {RunFont::Italic, 5, "=>"},
                           {RunFont::Italic, 5, "b'"},
                           BarOverRuns(1, 0),
                           {Ch14Sign, 5, "^", -2},
                           {RunFont::Italic, 5, "a'"},
                           BarOverRuns(1, 0)}},
    {523, 385, BlackText, {{RunFont::Body, 0, "лели параболоида с прямой"},
                           {RunFont::Italic, 5, "b"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page3Outline};
// Bars do not count as runs: after "b'',  b''  ||" both BarOverLetters entries refer to that same
// text, the first to characters 0 to 2 and the second to 6 to 8. BarOverRuns(2, ...) covers a sign
// together with the separately set primes, and BarOverRuns(1, 0) just the run before it, so a bar
// has to stay directly behind its name. OwnX(523, ...) lines up the text of items 2 and 3 with the
// continuation lines that start at x 523.
MORLIN_PAGE("14.60", Page3);

}  // namespace

// The description stays local to this source file, where Page1 to Page3 can be named as in the
// text file of 14.59; this function gives other files a way to print it. The page sets
// TextFontHeight and leaves the text colour black.
void Text14_60Page1() { PrintPage(Page1); }

// Its lines run from y 125 to 250, below the statement's rule at 117 and above the first line of
// page 3 at 275, so the three pages can stand in the window together. A line added after item 1
// has to fit in that space.
void Text14_60Page2() { PrintPage(Page2); }

// Item 4 is split between the two lists: its first line, at y 365, is plain text in Page3Lines,
// and its second, at y 385, is in Page3Outline because it ends with an italic name. Moving the
// item means changing y in both places.
void Text14_60Page3() { PrintPage(Page3); }

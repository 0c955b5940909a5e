// The two text pages of 14.61, the frontal of a plane equidistant from two
// lines: the statement, the idea with items 1-3.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------ the statement
constexpr SetFont Page1Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page1InLines[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "В  плоскости"},
                          {Page1Sign, 5, "S", -2, GivenBlue},
                          {RunFont::Body, 5, "провести  фрон-"}}},
    {455, 30, BlackText, {{RunFont::Body, 0, "таль, равноудалённую от прямых"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue},
                          {RunFont::Body, 5, "и"},
                          {RunFont::Italic, 5, "b.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1InLines, {.rule = StatementRule(450, 57), .colourAfter = BlackText});
// Stands after Page1 because it names it. Both pages of the problem pass the same "14.61", so the
// number alone does not tell them apart.
MORLIN_PAGE("14.61", Page1);

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {
    {480, 65, "Построим новую плоскость проекций,"},
    {455, 105, "на неё искомая фронталь проецируется"},
    {455, 125, "в  точку,  лежащую  на  биссектрисе  угла"},
};
// Items 1 to 3: each prime and index close after its letter, the names
// on the new plane under their bars.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// Each line carries its own y, so the table need not run downwards: item 3 at 225 stands before
// item 2 at 200. BarOverLetters takes a zero-based offset and a length in the text run before it,
// blanks counted: in "=>  a',  b'," the pair (4, 2) is a' and (9, 2) is b'. Changing the blanks in
// such a string means changing the offsets too. BarOverRuns(2, ...) follows a sign and its prime,
// which are two runs because their fonts differ. Items 2 and 3 share x 537 to align their
// formulas.
const SetLine Page2Items[] = {
    {510,
     175,
     BlackText,
     {{RunFont::Body, 0, "1)  X"},
      {RunFont::Index, 0.5, "1", 10},
      {Page2Sign, 5, "^ S", -2},
      {RunFont::Italic, 0.5, "''"},
      {RunFont::Italic, 8, "=>  a',  b',"},
      BarOverLetters(4, 2),
      BarOverLetters(9, 2),
      {Page2Sign, 5, "S", -2},
      {RunFont::Italic, 0.5, "'"},
      BarOverRuns(2, 0)}},
    {510,
     225,
     BlackText,
     {{RunFont::Body, 0, "3)"},
      OwnX(537, RunFont::Italic, 5, "f'  =  m"),
      BarOverLetters(0, 2),
      {Page2Sign, 8, "З", -2},
      {Page2Sign, 8, "S", -2},
      {RunFont::Italic, 0.5, "'", -2},
      BarOverRuns(2, -1),
      {RunFont::Italic, 8, "=>  f'',  f'"}}},
    {510,
     200,
     BlackText,
     {{RunFont::Body, 0, "2)"},
      OwnX(537, RunFont::Italic, 5, "L'  =  a'"),
      BarOverLetters(0, 2),
      BarOverLetters(7, 2),
      {Page2Sign, 8, "З", -2},
      {RunFont::Italic, 8, "b'  =>  m"},
      BarOverLetters(0, 2)}},
    {455, 85, BlackText, {{RunFont::Body, 0, "перпендикулярную  плоскости"}, {RunFont::Symbol, 5, "S,", -2}}},
    {455,
     147,
     BlackText,
     {{RunFont::Body, 0, "между"},
      {RunFont::Italic, 5, "a'"},
      BarOverRuns(1, 1),
      {RunFont::Body, 5, "и"},
      {RunFont::Italic, 5, "b'"},
      BarOverRuns(1, 1),
      {RunFont::Italic, 1, "."}}},
};
// The plain lines and the set lines interleave by y: 65, 105 and 125 from Page2Lines, 85 and 147
// to 225 from Page2Items. Moving a sentence line in one table means checking its neighbours in the
// other. All of them lie below the statement's rule at 57.
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Items};
MORLIN_PAGE("14.61", Page2);
}  // namespace

// The descriptions are local to this file, so other files reach this page through this function.
void Text14_61Page1() { PrintPage(Page1); }

void Text14_61Page2() { PrintPage(Page2); }

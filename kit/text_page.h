// Text pages: the explanatory pages beside the drawings, their titles and
// their lines, set as a typesetter sets them.  The header holds, in order:
// the fonts made ready at start-up and a page's font (PrepareTextFonts,
// PageFont); the lines of a single text (TextLine); the parts of a
// description (its title, colours, blocks, box, links and rule); the runs'
// fonts and styles; the lines of runs (SetRun and the constructors of its
// texts, rings, signs and bars, SetLine); the page descriptions and their
// printing, in place or moved (PrintPage, PageMove); and the page registry
// (MORLIN_PAGE), through which the tests reach every page.  The words a few
// steps use to write a text in a PageFont at a page's places outside its
// description (PrintAtPagePlace, AddToPage, PrintTextLines) stand in kit/page_letters.h.
// What the run constructors fill beside a run's font, gap, text and colour
// is the kit's own (kit/set_run_places.h, included here).  A page is printed through the
// kit's own measures of ink (kit/page_pieces.h, which no chapter includes)
// and takes its font heights and shifts from the rules of
// kit/page_heights.h; a drawing's labels of runs use the runs of a page line
// (kit/label_runs.h).
//
// The model of a page.  A page is a description (PageDescription), printed
// by one word (PrintPage, in place or moved) in this order: its box, its
// title, its heading, its body, its blocks, its set lines and its rule.  A page line is one
// thing: its design place, its colour and its runs, each a text or a mark (a
// sign, a degree ring, a bar, a dot) in a font.  Its first run stands where
// the line stands, by the one rule under "Where a line stands" below; each
// later run after the ink of the run before it by a gap in design units, or
// at the design x its page gives it, or under a run before (a formula's
// second row).  The whole form is a SetLine ("lines of runs" below).  A line
// of a single run in the font and colour of its block is written short, as
// a TextLine (its place and its text), the block saying its font and colour
// once, and is laid out, measured and printed as the set line of that one
// run: the body (the description's height, colour, face, style and shift),
// its heading (in the body's font and its own colour, printed before it:
// "Задача:" in blue before a black statement) and the PageBlocks after it
// (each in a height, colour, face and shift of its own).  The title
// (TitleLine) is such a line too, of one run in Times bold of its own
// height and colour, standing at its design place apart from the page's
// rows; the fit that lowers a page's heights where a line would pass its
// margin (PageDescription::right) leaves the title's, which is its own.
//
// Where a page lands on the screen.  A page moved lands on the screen's
// rows as its unmoved lines do: a move down is taken to a whole number of
// the screen's rows, the same for every line, so that the lines keep the
// spacing they print with.  A page printed moved (PrintPage with a
// PageMove) is printed whole or its set lines alone, by a design offset as
// it is or by a design distance down (PageMove says which).
//
// How a chapter writes a page
//
//   const TextLine Page1Lines[] = {{420, 63, "Прямая, не параллельная ни одной из"}};
//   // A line whose runs follow one another's ink: "плоскостей проекций П",
//   // then the index "1" half a unit after the П's ink and ten units lower,
//   // then ", ..." one unit after the index.
//   const SetLine Page1SetLines[] = {
//       {400, 86, BlackText, {{RunFont::Body, 0, "плоскостей проекций П"},
//                             {RunFont::Index, 0.5, "1", IndexDrop},
//                             {RunFont::Body, 1, ", ..."}}},
//   };
//   const PageDescription Page1 = {.height = Height15From(21, 22, 22, 21.5, 21), .colour = BlackText,
//                                  .lines = Page1Lines, .shift = ShiftAbove165(-5),
//                                  .title = {450, 30, "Прямая общего положения", 27, BlueText},
//                                  .setLines = Page1SetLines};
//   MORLIN_PAGE("4.2", Page1);
//
//   void Text4_2Page1() { PrintPage(Page1); }
//
// Where a line stands.  A page is set in design units beside a drawing in
// design units, and a line keeps its design place as the window grows or
// shrinks, a TextLine and a SetLine alike, moved only by its block's shift
// (PageDescription::shift, PageBlock::shift).  The page's text does not
// always grow as its places do (its heights go by bands of the scale, and
// a small window's fonts shrink faster than the places), so a line that
// continues a row keeps its room after the words before it rather than its
// place:
// - a statement after its heading ("Задача:", then the statement on its
//  row) begins a blank after the heading's ink at least, and no more
//  than a few blanks after it;
// - an item's words after its marker (a line that says it opens after
//  its marker, LineOpens::AfterMarker: "1)" written into its opening
//  blanks by a line of the heading or a block at its place) keep a blank or
//  two clear of the marker's ink;
// - a text after others on its row (a name or an index set at its own x)
//  keeps the distance from the row's first text that the page's text
//  gives it (PageX), not the places'.
// A line that begins where texts of the page begin on other rows (a
// margin, a second column) starts a row and keeps its design place.  A
// body line then moves right as far as it needs to keep clear of the
// page's links (PageLink).
// A heading is a line of one word that ends in a colon ("Задача:",
// "Решение:"; an item's number, "1)", is none); a line that opens after
// its item's marker says so (TextLine::opens).  The exact rules (which text
// a line continues, how wide its room is at which size) stand with the
// code that applies them, in kit/text_page.cpp.
//
// What a printed page leaves selected.  Fonts are never nested: every
// routine here selects the fonts it needs and releases them.  A printed
// page leaves two things that the steps after it read, and their labels rely
// on them as a rule: the text colour of the last of its texts (or the one
// its colourAfter names) stays selected, so that the labels a step writes
// after the page are in the page's colour without naming it; and a page
// that says so (setsTextFontHeight) sets TextFontHeight (kit/globals.h) to
// its body height, the body a drawing's labels of runs take their fonts'
// kinds from (kit/label_runs.h).  Like every drawing word of the kit it
// leaves the pen and brush of the last mark it draws (a box, a ring, a bar,
// a rule) selected, but for a box's brush: after its box a page selects the
// white brush again (PageBox); a step that draws after it in another pen or
// brush selects its own.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "kit/banded.h"
#include "kit/fonts.h"
#include "kit/page_heights.h"
#include "kit/palette.h"
#include "kit/point.h"
#include "kit/set_run_places.h"

// ------------------------ fonts made ready at start-up and a page's font
// Makes ready the fonts that the registered pages print in at the present
// scale (their bodies, blocks, titles and runs), the usual sizes of the
// drawings' labels and texts, and the further fonts the caller names
// (`screens`: the larger texts of its own screens, which no table names),
// so that the first page or step that uses one does not wait for it; other
// fonts are made at their first use.  Start-up calls it while the intro is
// shown; it changes nothing a page sees.  The platform decides whether the
// time is worth it (PrepareFonts): the window makes them ready, the
// headless drivers and the tests leave each font to its first use.
// A further font of a screen: its height in design units, scaled as the
// drawings scale their texts, its face and style.
struct ScreenFont {
    int units;
    FontFace face;
    FontStyle style;
};
void PrepareTextFonts(std::span<const ScreenFont> screens);

// The font a page prints a text in, as the kit makes it at the present
// scale: each of the registered pages' fonts (RegisteredPageFonts below),
// and the font the words of kit/page_letters.h and a drawing's labels of
// runs (LabelPageFont, kit/label_runs.h) write and measure in.  A chapter
// takes it from a height rule (PageFont::ByRule) or a label's design height
// (LabelPageFont), never builds one by hand; its height is the font's
// whole height on the screen, as the kit makes the font.
struct PageFont {
    int height;
    FontFace face;
    FontStyle style;
    // The font of a page's height rule (kit/page_heights.h) at the present
    // scale, as a page prints its runs in it.
    static PageFont ByRule(const Banded& height, FontFace face, FontStyle style);
};

// ------------------------------------------------- lines of a single text
// A page line that is a single text, written short: its design place
// (x, y) and its text, in the font and colour of the block it belongs to (a
// page's body, heading or PageBlock); it is the set line of that one run,
// standing where the rule of "Where a line stands" above puts it.  An
// item's first line whose opening blanks hold the item's marker ("1)",
// written at the same place by a line of the page's heading or of a block)
// says so: {470, 160, "    По  параллели", LineOpens::AfterMarker}.
enum class LineOpens : unsigned char { WithWords, AfterMarker };
struct TextLine {
    double x, y;
    const char* text;
    LineOpens opens = LineOpens::WithWords;
};

// ------------------------------------------------ the parts of a description
// A table of a description: a whole C array, or nothing.
template <class T>
struct PageItems {
    const T* items = nullptr;
    int count = 0;
    constexpr PageItems() = default;
    template <int N>
    constexpr PageItems(const T (&array)[N]) : items(array), count(N) {}
};

// A title printed before the body: its text in Times bold of height h at
// 800x600 (FixedHeight(h)) at design (x, y), in its colour, laid out as a
// line of that one run (the model of a page above).
struct TitleLine {
    double x = 0, y = 0;
    const char* text = nullptr;
    double h = 0;
    TextColour colour = BlackText;
};

// A page's colours are of two types by what may give them.  A colour the
// description gives once, for a block of lines or its title, is a palette
// colour (TextColour, kit/palette.h).  The colour a page's tables give a set
// line, a run or the text colour a page leaves selected is a TableColour: a
// palette colour, or one of the three colours the page finds as it prints,
// each named once:
// KeepColour, a colourAfter that leaves the colour of the page's text
// selected, as PageDescription::colourAfter says; LineColour, a run in its
// line's colour; PageColour, a set line (or a run) in its page's body
// colour (one table for a page shown in two colours).
// (A TableColour that holds none of them, zero, is a palette colour.)
enum class FoundColour : unsigned char { KeepColour = 1, LineColour, PageColour };
using enum FoundColour;
struct TableColour {
    TextColour rgb = BlackText;  // the palette colour, where it is not found
    FoundColour found = {};      // the colour the page finds, where it is one
    constexpr TableColour() = default;
    constexpr TableColour(TextColour colour) : rgb(colour) {}
    constexpr TableColour(FoundColour which) : found(which) {}
    constexpr bool operator==(const TableColour&) const = default;
};

// A block of lines of a page after its body (PageDescription::blocks), in a
// colour, font and shift of its own.  It has the body's fields, but the body
// is not one: a description names its body's fields first and loose
// (`.height`, `.colour`, `.lines`, as every page is written), and the body's
// shift moves the page's set lines too, where a block's moves its own lines
// alone.
struct PageBlock {
    Banded height;
    TextColour colour;
    PageItems<TextLine> lines = {};
    FontFace face = Times;
    FontStyle style = Regular;
    Banded shift = {};
};

// A filled rectangle from design (x1, y1) to (x2, y2) in the palette pen and
// brush given, drawn before the page's text.  Its fill is the box's alone:
// once it is drawn the page selects the white brush of the page's ground
// again, so that the marks a step draws after the page are filled as beside
// a page without a box.  No box when pen is NoPen.
struct PageBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Pen pen = NoPen;
    Brush brush = NoBrush;
};

// A line of the drawing beside a page that runs past the first words of its
// lines (a link from one view to the next, a plane's edge): its design ends
// and the pen it is drawn in, the line standing where a view of design units
// draws it, as wide as its pen.  A body line of the page whose
// first word would touch the line, or come nearer it than the least gap the
// view shows, is written further right, by as little as leaves that least
// gap between the word's ink and the line; the other lines stay.  So the
// page keeps clear of the drawing at every size, whether the line is drawn
// before it or after.
struct PageLink {
    Pt from, to;
    Pen pen;
};

// A separator under a statement: a line in the palette pen from design
// (x0, y) to the right edge of the picture.  No rule when pen is NoPen.
struct SeparatorRule {
    double x0 = 0, y = 0;
    Pen pen = NoPen;
};

// ------------------------------------------------------- the runs' fonts
// The kinds of font a run of a set line (below) names: one kind for each
// thing a run sets, each a height of the page's RunStyle in a face and a
// style.  By height (rows) and by face and style (columns):
//
//                 Times upright   Times italic     Symbol face
//   body          Body            Italic (1)       SymbolBody
//   names                         NameItalic
//   sign                                           Symbol
//   index         Index
//   small         Small           SmallItalic      SymbolLetter (2)
//
// (1) at RunStyle::italic where the page gives one; (2) unless the page
// gives the face of its own (RunStyle::symbolLetter); Letter is the face
// the page gives its letters (RunStyle::letter); Mark is the run of a drawn
// mark, which sets no text.  A page that sets the runs of a kind at a
// height of its own says so once, in its RunStyle (`.italic = 22`), and its
// runs name the kind; a run names a font of its own (SetFont from a height
// rule, or a label's LabelRunFont) only for a height none of its page's
// kinds holds.
enum class RunFont : char {
    Body,          // the page's body font, upright
    SymbolBody,    // the Symbol face at the body height (a set sign such as ∈)
    Italic,        // italic at the body height or RunStyle::italic: names and formulas
    Letter,        // the page's letters of points, lines and formulas (RunStyle::letter)
    NameItalic,    // italic at the names' height (RunStyle::names)
    Symbol,        // the Symbol face at the sign height (a plane's Π, a sign in a line)
    SymbolLetter,  // a Greek letter or an index digit in the Symbol face (RunStyle::symbolLetter)
    Index,         // upright at the index height (a run lowered by its own dy)
    Small,         // upright at the small height (a run lowered or raised by its own dy)
    SmallItalic,   // italic at the small height (a letter as an index: z with B)
    Mark,          // no text: a drawn mark's run, set by the mark constructors (the rings, SignRun, the bars)
};

// A further font of a page's runs: height in design units (grown as the
// page's text grows), face and style.
struct RunFace {
    double h = 0;
    FontFace face = Times;
    FontStyle style = Regular;
};

// How far after the ink before it a WithinBlanks run of a set line stands,
// a blank being that of the widest of the body's font and the fonts of the
// text before and of the run (a Symbol face's counts for none): two blanks;
// a word space (the advance of the run's own leading blanks from that ink,
// kept within one to two blanks); exactly one blank.
enum class RunSpace : unsigned char { TwoBlanks, WordSpace, OneBlank };

// How far an index stands below the baseline of its line, in design units:
// the dy of an index run.
constexpr double IndexDrop = 10;

// How a page sets the runs of its set lines: the fonts of the kinds of run
// (heights in design units, grown as the page's text), the degree ring's radius,
// the pen of the rule and of blue marks, and the room a run set after a
// blank keeps.  Where a sign or an index stands is its run's own dy, and
// how close a run follows the ink before it its own gap.
struct RunStyle {
    double sign = 22;
    double index = 14;
    // A second height of small runs, a size apart from the indices: a
    // plane's index beside a point's, a remark in small type.
    double small = 15;
    double ring = 3;  // the degree ring's radius (design units, scaled as the page's y)
    Pen rulePen = ThinPen(DarkBlue);
    // The italic runs' height (design units, as the text grows); 0: the body's.
    double italic = 0;
    // The faces of the Letter and SymbolLetter runs (unless the page says,
    // an index digit in the Symbol face at the small height).
    RunFace letter = {}, symbolLetter = {small, Symbol, Regular};
    // The NameItalic runs' height: names set at their own size whatever
    // the body's and the italic runs' heights.
    double names = 21;
    // Where a run set after a blank stands (for pages whose lines run close
    // to the right margin, nearer than the two blanks of the rule above).
    RunSpace space = RunSpace::TwoBlanks;
};

constexpr RunStyle DefaultRunStyle = {};


// ---------------------------------------------------------- lines of runs
// A set line: a line of a page written as runs, each set by its own gap
// after the ink of the run before it.  The line states its column, its y
// and its colour once, and stands by the rule of "Where a line stands"; its
// first run stands at its place, each further run with its ink `gap` design
// units after the ink of the run before, `dy` design units below the line
// (a Symbol sign two units up, an index ten units down), in the line's
// colour unless it names its own.  Below, 460 is a line that begins the
// column of 460, {460, 524} one that continues the row of "Задача:" in that
// column (a statement after its heading).
//
//   const SetLine Page1Lines[] = {
//       {460, 10, BlueText, {{RunFont::Body, 0, "Задача:"}}},
//       {{460, 524}, 10, BlackText, {{RunFont::Body, 0, "Через прямую"},
//                                    {RunFont::Italic, 5, "k", 0, BlueText},
//                                    {RunFont::Body, 5, "провести"}}},
//       {470, 30, BlackText, {{RunFont::Body, 0, "плоскость"},
//                             {RunFont::Symbol, 5, "S", -2, BlueText}}},
//   };
//   const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = {},
//                                  .setsTextFontHeight = true, .setLines = Page1Lines};
//
// A gap is a design distance, scaled as the page's x; an offset is scaled
// as its y.  On a window smaller than the design a gap keeps at least its
// room at the design size, so that words a unit apart never touch; a stop,
// comma, colon, semicolon or closing bracket that opens a run stays as
// close to the word before it as the page set it, and a text after a
// degree ring keeps its room from the ring's edge.  (The device rules stand
// with the layout in kit/text_page.cpp.)  Fonts: a RunFont kind names the
// font of the description's runs (its body height and `runStyle`), or a run
// names a font of its own (SetFont, from a height rule).
//
// A place among the letters of a run's text (where a ring or a bar stands
// in it: RingAfterNumber, BarOverLetters, BarOverText) is a byte offset into
// the text, as std::string_view::find gives it: a chapter that sets a bar
// over a name finds the name in its text, and a Latin or Symbol-face letter
// is one byte, a Cyrillic letter two.  The offset starts and ends between
// letters.
//
// A run written as {font, gap, text, dy, colour} stands after the ink
// before it; the constructors below place the others and set the marks
// (rings, signs, bars) into a line.  Two of them name an earlier text of
// their line by counting back (UnderRun, BarOverRuns: 1 the last text, 2
// the one before it): the count goes over the line's text runs alone, marks
// left out, and every text run counts, an empty one too, which is written as
// a text at its place like any other.  A mark needs a text before it in its
// line (a sign may open one, at the line's place); it is drawn in the pen
// and brush its constructor names, and logged as a page text of the face
// "sign" with the shape's box as its ink (MarkPageSign), so that a check of
// the lines measures it as a word.  The bars and a degree ring after a
// number leave the ink before as it was; the other marks move it to their
// own right edge.

// The font of a run: a kind of the page's run fonts, or a font of its own.
struct SetFont {
    RunFont kind = RunFont::Body;
    bool own = false;  // the font of the height, face and style below, not the kind's
    FontFace face = Times;
    FontStyle style = Regular;
    Banded height = FixedHeight(0);
    constexpr SetFont(RunFont k) : kind(k) {}
    constexpr SetFont(Banded h, FontFace f, FontStyle s) : own(true), face(f), style(s), height(h) {}
};

// A run of a set line.  A chapter writes a text after the ink before it as
// {font, gap, text, dy, colour} and every other run by the constructor
// below named for its placement, which fills in how it is placed
// (RunPlacing, kit/set_run_places.h: the kit's own, never named by a
// chapter).
struct SetRun {
    SetFont font;
    // How far after the ink before it the run begins (design units): its
    // ink's left edge (a text's, a sign's, a ring's after ink), a CellAfter
    // run's cell, an OwnX run's least room; 0 for the runs placed
    // otherwise (within blanks, under a run, a ring after a number, a bar).
    double gap;
    const char* text;
    double dy = 0;  // how far below the line (design units)
    TableColour colour = LineColour;
    RunPlacing placing = {};
};

// Texts placed otherwise than after the ink before:
// a run whose cell, not its ink, begins gap units after the ink before (a
// full stop after a degree ring);
constexpr SetRun CellAfter(SetFont font, double gap, const char* text, double dy = 0, TableColour colour = LineColour) {
    return {font, gap, text, dy, colour, {SetPlace::CellAfter}};
}
// a run at its own design x `at` in the line, moved right as far as it
// must to stand gap units clear of the ink before (and, on a screen smaller
// than the design, where the words before it fall short, moved left to
// stand no further than two blanks of the body after their ink);
constexpr SetRun OwnX(double at, SetFont font, double gap, const char* text, double dy = 0,
                      TableColour colour = LineColour) {
    SetRun run = {font, gap, text, dy, colour, {SetPlace::OwnX}};
    run.placing.measures.ownX = {at};
    return run;
}
// a run after a blank (one that begins with a blank, or follows a run that
// ends with one): its ink one to two blanks after the ink before, where the
// page's RunSpace (runStyle.space) puts it (as a heading's statement);
constexpr SetRun WithinBlanks(SetFont font, const char* text, double dy = 0, TableColour colour = LineColour) {
    return {font, 0, text, dy, colour, {SetPlace::WithinBlanks}};
}
// a run written where the text `texts` texts back is written (counted as
// above: 1 the last), dy units below the line: the second row of a formula under its first; the
// runs after it follow its ink.
constexpr SetRun UnderRun(int texts, SetFont font, const char* text, double dy, TableColour colour = LineColour) {
    SetRun run = {font, 0, text, dy, colour, {SetPlace::UnderRun}};
    run.placing.measures.back = {static_cast<short>(texts)};
    return run;
}

// Rings (a degree; a point's dot, a ring filled black), of the radius
// runStyle.ring (scaled as the page's y), their centres dy units below the
// line (a black one's centre on a whole row, so that the dot keeps its
// round), filled as RingFill says: an open ring is an arc drawn over what
// stands there, a white one a circle filled white (it hides what it covers),
// a black one a circle filled black.  One pen rule: the rule's pen (runStyle.rulePen) for an
// open ring, and for a filled one when the colour it follows is blue (a
// given value) -- the number's after a number, its own colour otherwise --
// and ThinPen(Black) when it is not.  A ring follows the ink before it or a
// number, each by a constructor of its own:
enum class RingFill : unsigned char { Open, White, Black };
// after the ink before: its left edge `gap` units after that ink, the runs
// after it following its right edge;
constexpr SetRun RingAfterInk(RingFill fill, double gap, double dy, TableColour colour = LineColour) {
    SetRun run = {RunFont::Mark, gap, nullptr, dy, colour, {SetPlace::RingAfterInk}};
    run.placing.measures.ring = {fill, 0, 0};
    return run;
}
// after a number, the text before: its centre `centreGap` units right of
// the number's ink (or of the ink of the text's first `bytes` bytes only,
// a place among its letters: a degree inside a formula; below the design size the gap's part clear of the ring
// keeps its width at the design size, as a gap after ink does), the ink
// after it still the number's.
constexpr SetRun RingAfterNumber(RingFill fill, double centreGap, double dy, TableColour colour = LineColour,
                                 int bytes = 0) {
    SetRun run = {RunFont::Mark, 0, nullptr, dy, colour, {SetPlace::RingAfterNumber}};
    run.placing.measures.ring = {fill, static_cast<short>(bytes), centreGap};
    return run;
}

// A sign drawn as a shape (a triangle, ⊥, ∠, a multiplication dot) set as a
// run of the line: its ink's left gap units after the ink before (or at the
// line's place when it opens the line), its base dy units below the line (a
// dot's centre), `size` units wide (scaled as the page's y), in the pen of
// its colour as a bar's (a dot filled in its pen's colour); the runs after
// it follow its ink.
enum class SignShape : unsigned char { Triangle, Perpendicular, Angle, Dot };
constexpr SetRun SignRun(SignShape shape, double gap, double size, double dy, TableColour colour = LineColour) {
    SetRun run = {RunFont::Mark, gap, nullptr, dy, colour, {SetPlace::SignRun}};
    run.placing.measures.sign = {shape, size};
    return run;
}

// Bars, dy units below the line, in the pen of their colour (the line's
// unless given): the rule's pen for a blue one (a statement's), otherwise
// the thin pen of its base colour, ThinPen(Black) for black:
// from the ink left of the text `texts` texts back (counted as above: 1 the
// last) to `beyond`
// units after the ink before (the name of an image on an auxiliary plane
// with its primes);
constexpr SetRun BarOverRuns(int texts, double dy, double beyond = 1, TableColour colour = LineColour) {
    SetRun run = {RunFont::Mark, 0, nullptr, dy, colour, {SetPlace::BarOverRuns}};
    run.placing.measures.barBack = {static_cast<short>(texts), beyond};
    return run;
}
// over letters of the text before, the bytes [atByte, atByte + bytes) of
// its text (places among its letters): from one unit inside their
// ink's left to `inside` units inside its right (none unless given: a bar
// over a name that leans; one unit for a bar that stands over an upright
// letter's middle);
constexpr SetRun BarOverLetters(int atByte, int bytes, double dy = 0, double inside = 0) {
    SetRun run = {RunFont::Mark, 0, nullptr, dy, LineColour, {SetPlace::BarOverLetters}};
    run.placing.measures.letters = {static_cast<short>(atByte), static_cast<short>(atByte + bytes), inside};
    return run;
}
// over the text before between two places in it, each end `units` design
// units right of the ink's right of the text's first `bytes` bytes (a
// place among its letters), or of
// the x the text is written at for none (a bar over a name
// within a formula from a little after the words before it; the bar of a
// plane's sign, a Π as wide as its cell);
constexpr SetRun BarOverText(int fromBytes, double fromUnits, int toBytes, double toUnits, double dy,
                             TableColour colour = LineColour) {
    SetRun run = {RunFont::Mark, 0, nullptr, dy, colour, {SetPlace::BarOverText}};
    run.placing.measures.barText = {static_cast<short>(fromBytes), static_cast<short>(toBytes), fromUnits, toUnits};
    return run;
}
// A sign or bar drawn in `pen` rather than in the pen of its colour (a
// thick bar over a vector on an exercise screen).
constexpr SetRun InPen(Pen pen, SetRun mark) {
    mark.placing.pen = pen;
    return mark;
}

// Where a set line stands across the page: `start` the design x its column
// of the page starts at, the x the line's distance into the column is
// measured from (PageX: the column's start keeps its design place as the
// window grows, the distance into it grows as the page's text does), and
// `x` the design x of its first run.  A line that begins
// its column is written with its one x (460), one indented or continuing a
// row with both ({460, 524}).
struct LineColumn {
    double start = 0, x = 0;
    constexpr LineColumn() = default;
    constexpr LineColumn(double x) : start(x), x(x) {}
    constexpr LineColumn(double start, double x) : start(start), x(x) {}
};

// A set line: its column, the design y of its first run, its colour, and its
// runs.  It stands by the rule of "Where a line stands".
struct SetLine {
    LineColumn column;
    double y;
    TableColour colour;
    std::initializer_list<SetRun> runs;
};

// ------------------------------------------------------ page descriptions
// A page as data: the rule of its body height, its colour, its lines, blocks
// and set lines, its title.  One word prints every description, in place or
// moved (PrintPage), each line where "Where a line stands" puts it; a page
// staged by steps prints one description a stage.
struct PageDescription {
    Banded height;              // the body's height rule
    TextColour colour;          // the body's text colour
    PageItems<TextLine> lines;  // the body, in face and style
    FontFace face = Times;
    FontStyle style = Regular;
    Banded shift = {};  // the move across by screen band of the body's and the set lines' x

    TitleLine title = {};              // printed first when it has a text
    PageItems<PageBlock> blocks = {};  // printed after the body in order
    // Sets TextFontHeight to the body height ("What a printed page leaves
    // selected" above).
    bool setsTextFontHeight = false;
    // The text colour the page leaves selected (KeepColour: that of the
    // last of its title, heading, body and blocks printed; its
    // set lines leave the colour they found).
    TableColour colourAfter = KeepColour;
    // A heading in the body's font and in its own colour, printed before
    // the body ("Задача:" in blue, then the black statement): its lines
    // stand by the row, a body line after one on its row as a statement
    // after its heading.
    PageItems<TextLine> heading = {};
    TextColour headingColour = BlackText;
    // A filled box drawn before any text (a source reference's box).
    PageBox box = {};
    // A separator rule drawn after the text.
    SeparatorRule rule = {};
    // How its set lines' runs are set: their fonts and marks.
    RunStyle runStyle = DefaultRunStyle;
    // Printed while the text is hidden too: a page that is all its
    // illustration shows.
    bool shownWhenHidden = false;
    // Lines of runs, printed after the body and blocks above and before
    // the rule, in the fonts and colours of their runs; the text colour
    // selected before them is selected again after them (a page whose text
    // ends with them says the colour it leaves in colourAfter).
    PageItems<SetLine> setLines = {};
    // The design x its lines keep their ink left of (set lower by the page
    // fit where they would not at a size): 795, the margin of the right
    // half, unless the page sets a sign at the window's edge.
    double right = 795;
    // The lines of its drawing its body lines keep clear of (PageLink).
    PageItems<PageLink> links = {};
};

// Prints the description (its box, title, heading, body, blocks, set lines
// and rule, in that order) and returns true; when the text is hidden prints
// nothing and returns false (unless the page is shownWhenHidden).  It
// leaves selected what "What a printed page leaves selected" above says.
bool PrintPage(const PageDescription& page);
// How a printed page moves: what moves (the whole page, or its set lines
// alone) and how the move is taken.  A move "lower" goes down (up for a
// negative distance) by the design distance, landing as "Where a page lands
// on the screen" above says; a move "by" goes by the design offset as it is.
struct PageMove {
    enum Moves { WholePage, SetLinesAlone };
    // The page lower: a page or a statement that a later stage
    // prints again higher.  The whole page (its box, title, heading, body,
    // blocks, set lines and rule, each by the same whole rows) keeps its
    // own fit and its rows; its set lines alone are printed as SetLinesBy
    // prints them (each as a line that starts a row, with no shift), lower
    // by the distance taken to whole rows.
    static PageMove Lower(Moves what, double down) { return {what, Taken::ToWholeRows, 0, down, Banded()}; }
    // Its set lines alone, outside the page (a column printed again
    // elsewhere), by (dx, dy), each standing as a line that starts a row (no
    // other text of the page beside it), its first run by `shift` in place
    // of the page's shift (none unless given).
    static PageMove SetLinesBy(double dx, double dy, const Banded& shift = Banded()) {
        return {SetLinesAlone, Taken::AsItIs, dx, dy, shift};
    }

    Moves moves;
    // As it is, or taken to a whole number of the screen's rows ("Where a
    // page lands on the screen" above).
    enum class Taken { AsItIs, ToWholeRows } taken;
    double dx, dy;
    Banded shift;
};

// PrintPage's moved form: prints the page moved as `move` says and returns
// true (false and nothing when the text is hidden, unless the page is
// shownWhenHidden), in the page's body and run fonts; it leaves what PrintPage
// leaves ("What a printed page leaves selected" above).
bool PrintPage(const PageDescription& page, const PageMove& move);

// ------------------------------------------------------- the page registry
// Every page description registers with the illustration it is printed in,
// so that the tests can reach every page there is.
struct RegisteredPage {
    const char* illustration;  // "13.7"
    const char* name;          // the description's name
    const PageDescription* page;
};
void RegisterPage(const RegisteredPage& page);
// Every registered page, in the order of registration.
const RegisteredPage* RegisteredPages(int* count);
// Every font the registered pages print in at the present scale (their
// bodies and headings, blocks, titles and runs), each once: what
// PrepareTextFonts makes ready, with the drawings' usual sizes.
std::vector<PageFont> RegisteredPageFonts();

// What MORLIN_PAGE leaves in a chapter file: one call of RegisterPage at
// start-up, its three pointers in the call.
struct PageRegistrar {
    PageRegistrar(const char* illustration, const char* name, const PageDescription* page);
};
#define MORLIN_PAGE_CAT2(a, b) a##b
#define MORLIN_PAGE_CAT(a, b) MORLIN_PAGE_CAT2(a, b)
#define MORLIN_PAGE(illustration, description) \
    static PageRegistrar MORLIN_PAGE_CAT(pageRegistrar_, __LINE__)(illustration, #description, &(description))

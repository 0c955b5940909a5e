// Text pages: the explanatory pages beside the drawings, their titles and
// their lines; and, as a layer of its own below them, the pieces: words that
// write or measure one text (or draw one sign) at a device place.
//
// The model of a page.  A page is a description (PageDescription), printed
// by one routine in this order: its box, its title, its heading, its body,
// its blocks, its set lines and its rule.  A page line is one thing: its
// design place, its colour and its runs, each a text or a mark (a sign, a
// degree ring, a bar, a dot) in a font, placed after the ink of the run
// before it by a gap in design units, or at the design x its page gives it,
// or under a run before (a formula's second row); that is a SetLine, and
// its runs are under "lines of runs" below.  A line that is a single run in
// the font and colour of its block is written short, as a TextLine (its
// place and its text), the font and colour said once for the block: the
// body (the description's height, colour, face, style and shift), its
// heading (in the body's font and its own colour, printed before it:
// "Задача:" in blue before a black statement) and the PageBlocks after it
// (each in a height, colour, face and shift of its own).  The title
// (TitleLine) is one line of its own, Times bold of its own height and
// colour.
//
// A page moves in three ways: PrintPageLower prints the whole page lower (a
// later stage prints it again higher), PrintSetLinesAlone prints its set
// lines alone, moved across and down (a column printed again elsewhere),
// and PrintSetLinesAloneLower its set lines alone lower by whole pixels, as
// PrintPageLower moves the whole page.
//
// The piece layer.  The words under "pieces" (PrintLines, PrintPiece,
// PrintPieceOnRow, the measures of ink, the rings and bars placed by
// measure) are not page lines: each writes, measures or draws one piece at
// a device place its caller computes (PrintLines: TextLines outside any
// page, in a font its caller gives).  The page model is built on them; a
// drawing's labels set by measure, a program that selects its own fonts,
// and the kit's marks over a page's printed letters (which find the
// letters' x by PageTextX) use them.
//
// How a chapter writes a page
//
//   const TextLine Page1Lines[] = {{420, 63, "Прямая, не параллельная ни одной из"}};
//   // A line whose runs follow one another's ink: "плоскостей проекций П",
//   // then the index "1" half a unit after the П's ink and ten units lower,
//   // then ", ..." one unit after the index.
//   const SetLine Page1SetLines[] = {
//       {400, 400, 86, BlackText, {{RunFont::Body, 0, "плоскостей проекций П"},
//                                  {RunFont::Index, 0.5, "1", IndexDrop},
//                                  {RunFont::Body, 1, ", ..."}}},
//   };
//   const PageDescription Page1 = {.height = Height15From(21, 22, 22, 21.5, 21), .colour = BlackText,
//                                  .lines = Page1Lines, .shift = Shift165(-5),
//                                  .title = {450, 30, "Прямая общего положения", 27, BlueText},
//                                  .setLines = Page1SetLines};
//   MORLIN_PAGE("4.2", Page1);
//
//   void Text4_2Page1() { PrintPage(Page1); }
//
// Heights and shifts.  A page's font heights and the device corrections of
// its x are values by band (kit/banded.h), each built by one of the rules
// under "heights and shifts by band" below.  Every height rule but
// Height1Unfitted, FixedHeightUnfitted and FixedPixelHeight holds the one fit of
// page heights (PageFit): below 800x600 every height is its height at
// 800x600 times ScaleY and a fit a little below 1 (small glyphs are
// relatively wider), so that a name, a sign or an index keeps the size the
// page gives it beside the body; on a client narrower than 4:3 times ScaleX
// / ScaleY, so that the lines stay left of the right margin.  A page never
// wraps these in a fit of its own.  On top of its rule a page's body is set
// one or two pixels smaller where a line would otherwise ink past its margin
// (PageDescription::right), and its other fonts follow.
//
// Positions.  A line at design (x, y) is written at device
// (trunc(x * ScaleX + shift), trunc(y * ScaleY)); `shift` is the page's
// device correction by band (PageDescription::shift), 0 where it gives
// none.  In the middle bands (InMiddleBands), where the
// heights are 0.95 of the scale, and below 800x600, where they shrink
// faster than the places, a text of a printed page that continues a row of
// the page (a statement after its heading, a name or a piece at its own x
// after the words before it) stands at PageX of the row's leftmost text
// (below 800x600, of the nearest text before it on the row that begins at
// a margin), so that it keeps its room after the words before it; a text
// that begins where the page's texts begin on two rows or more starts a row
// and keeps its place.  Below 800x600 a block's line that continues a body
// line on its row (a heading) begins one to two blanks after that line's
// ink, as a body line after the page's heading does at every size.
//
// Fonts are never nested: every routine here selects the fonts it needs and
// releases them.  The text colour, pens and brushes each leaves selected are
// said where it is declared.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "kit/banded.h"
#include "kit/fonts.h"
#include "kit/palette.h"
#include "kit/point.h"
#include "platform/win.h"

// Makes ready the fonts that the registered pages print in at the present
// scale (their bodies, blocks, titles and runs) and the usual sizes of the
// drawings' labels and texts, so that the first page or step that uses one
// does not wait for it; other fonts are made at their first use.  Start-up
// calls it while the intro is shown; it changes nothing a page sees.  The
// platform decides whether the time is worth it (PrepareFonts): the window
// makes them ready, the headless drivers and the tests leave each font to
// its first use.
void PrepareTextFonts();

// ------------------------------------------------- lines of a single text
// A page line that is a single text, written short: its design place
// (x, y) and its text, in the font and colour of the block it belongs to (a
// page's body, heading or PageBlock).
struct TextLine {
    double x, y;
    const char* text;
};

// A title: sets the text colour, writes the text in Times bold of height
// h at 800x600 (trunc(h * TextScaleY), fitted as the body heights are) at
// design (x, y) and releases the font.
void PrintTitle(double x, double y, const char* text, double h, COLORREF colour);

// ----------------------------------------------- pieces at their own x
// The device x of a piece at design x in a line whose column starts at design
// columnX: the column's start follows ScaleX, the distance into it follows
// the page's text (x * ScaleX wherever the text grows as ScaleX: on 4:3
// clients from 800x600 up outside the middle bands).
double PageX(double columnX, double x);

// ---------------------------------------------------- pieces: measuring
// A font of a page: pixel height, face and style as SelectFont takes them.
struct PageFont {
    int height;
    FontFace face;
    FontStyle style;
};
// The whole device column a text given device x is written at: the kit
// writes every text there and measures its ink from there, so that a piece
// placed after measured ink stands where the ink before it truly ends.
int WrittenPixel(double x);
// The device columns a text inks when written at device x in a font (left
// inclusive, right exclusive), measured from WrittenPixel(x); left == right
// == WrittenPixel(x) for a text that inks nothing.
struct InkSpan {
    double left, right;
};
InkSpan TextInk(const PageFont& font, double x, const char* text);
// The same for the first len bytes of text (a whole UTF-8 letter at the
// end: len never cuts one).
InkSpan TextInkN(const PageFont& font, double x, const char* text, std::size_t len);

// ------------------------------------------------ pieces placed by measure
// Words that place a text or a sign by the ink measured beside it, and
// write or draw it there.  A `gap` is in design units (times ScaleX; below
// 800x600 never less than its pixels at 800x600, so that a unit's gap keeps
// a pixel).

// After ink: the device x at which a piece's ink begins gap design units
// after device x inkRight (the place of a set line's run after the ink
// before it), nothing written.
double XAfterInk(double inkRight, double gap, const PageFont& piece, const char* text);
// The piece at device x where its ink, written at WrittenPixel(x), lies
// inside the room from lo to hi, otherwise moved the least way into it
// (centred in a room too narrow for it); returns the x used, writes nothing.
double FitPieceInto(const PageFont& piece, const char* text, double x, double lo, double hi);
// The same rule for a drawn piece (a ring, an angle sign, a dot) whose ink
// spans from x + a to x + b: the x to draw it at.
double FitSpanInto(double x, double a, double b, double lo, double hi);

// Writes a text in a font with its cell's top-left corner at device (x, y)
// (both truncated) and releases the font.
void PrintPiece(const PageFont& font, double x, double y, const char* text);
// The same with the cell's top at design y (y * ScaleY): a piece placed by
// measure across, on a row of the page's own design.
void PrintPieceOnRow(const PageFont& font, double x, double designY, const char* text);
// Lines of a single text outside any page, in a font (a pixel height, face
// and style) its caller gives: each at device (trunc(x * ScaleX),
// trunc(y * ScaleY)) in the current text colour, the font released.
void PrintLines(const PageFont& font, std::initializer_list<TextLine> lines);
// The ink of the first len bytes of a text written at device x in the font
// selected in ScreenDC (for a program that selects its fonts itself),
// measured from WrittenPixel(x).
InkSpan SelectedTextInk(double x, const char* text, std::size_t len);

// The shapes of the signs set into page lines.
enum class SignShape : unsigned char { Triangle, Perpendicular, Angle, Dot };

// The centre x of a degree ring of radius r (pixels) whose left edge lies
// gap design units after the ink of the first occurrence of `number` in a
// line written at device lineX in the font selected in ScreenDC (after the
// whole line where it holds none).
double RingAfterNumberInLine(double lineX, const char* line, const char* number, double r, double gap);
// The degree ring of a printed piece: the piece `text` written at device
// lineX on the design row lineY in the font, the ring of radius r design
// units after the ink of its first `number` (its left edge gap design units
// clear of it), its centre on the design row ringY; in the pen and brush
// selected, logged as a sign of the piece's line (MarkPageSign).  Returns
// the right edge of its ink.
double DegreeRingAfterNumberInPiece(const PageFont& font, double lineX, double lineY, const char* text,
                                    const char* number, double ringY, double r, double gap);

// A bar over ink measured on the device (letters of a piece placed by
// measure): ThinPen(Black) (left selected) at design y, from `overhang`
// design units (times ScaleX) before device x left to as far after device
// x right.
void InkBar(double left, double right, double designY, double overhang);
// The same in pen (left selected): a fraction's bar in the formula's colour.
void InkBar(Pen pen, double left, double right, double designY, double overhang);

// ------------------------------------------------ heights and shifts by band
// The font heights and the device corrections of x of the pages, each a
// value by band (kit/banded.h, where the thresholds are named).  A rule's
// name says the band system it is built on: 15 Bands15, 12 Bands12, 1
// Bands1, 165 Bands1 with one value in its first two bands; Fixed one value
// in every band.  From(base): its first band's value in device pixels;
// Scaled: that value a product like the others.  A height takes the fit of
// page heights but where its name says Unfitted or Pixel, and each value of
// a height is trunc(TextScaleY * v) unless said ("of v" below).

// Heights on Bands15: Height15From(base, b1, b2, b3, b4): base pixels in
// the first band, then of b1 to b4 in the four above it;
// Height15Scaled(b0, b1, b2, b3, b4): of b0 in the first band.
constexpr Banded Height15From(int base, double b1, double b2, double b3, double b4) {
    return Bands15(InPixels(base), TimesTextScale(b1), TimesTextScale(b2), TimesTextScale(b3), TimesTextScale(b4))
        .Fitted();
}
constexpr Banded Height15Scaled(double b0, double b1, double b2, double b3, double b4) {
    return Bands15(TimesTextScale(b0), TimesTextScale(b1), TimesTextScale(b2), TimesTextScale(b3), TimesTextScale(b4))
        .Fitted();
}

// Heights on Bands12: Height12From(base, b2, b3, b4): base pixels in the
// first band, then of b2, b3, b4; Height12Scaled(b1, b2, b3, b4): of b1 in
// the first band.
constexpr Banded Height12From(int base, double b2, double b3, double b4) {
    return Bands12(InPixels(base), TimesTextScale(b2), TimesTextScale(b3), TimesTextScale(b4)).Fitted();
}
constexpr Banded Height12Scaled(double b1, double b2, double b3, double b4) {
    return Bands12(TimesTextScale(b1), TimesTextScale(b2), TimesTextScale(b3), TimesTextScale(b4)).Fitted();
}

// Heights on Bands1: Height165(f, g): of f, then of g in the last band;
// Height1From(base, f, g): base pixels in the first band, trunc(ScaleY * f)
// in the second, of g in the last; Height1Scaled(h, f, g): the same with of
// h in the first; Height1Unfitted(base, f, g): trunc(ScaleY * base),
// trunc(ScaleY * f), of g, without the fit (a page that keeps its heights
// as plain products).
constexpr Banded Height165(double f, double g) {
    return Bands1(TimesTextScale(f), TimesTextScale(f), TimesTextScale(g)).Fitted();
}
constexpr Banded Height1From(int base, double f, double g) {
    return Bands1(InPixels(base), TimesScaleY(f), TimesTextScale(g)).Fitted();
}
constexpr Banded Height1Scaled(double h, double f, double g) {
    return Bands1(TimesTextScale(h), TimesScaleY(f), TimesTextScale(g)).Fitted();
}
constexpr Banded Height1Unfitted(double base, double f, double g) {
    return Bands1(TimesScaleY(base), TimesScaleY(f), TimesTextScale(g)).Truncated();
}
// The body of most pages.
constexpr Banded PageBody = Height165(21.5, 20.5);

// Heights, one in every band: FixedHeight(f): of f; FixedHeightUnfitted(f):
// the same without the fit (a small raised exponent that keeps its height
// on every client); FixedPixelHeight(px): px pixels on every client (a
// small exponent that never scales).
constexpr Banded FixedHeight(double f) { return Everywhere(TimesTextScale(f)).Fitted(); }
constexpr Banded FixedHeightUnfitted(double f) { return Everywhere(TimesTextScale(f)).Truncated(); }
constexpr Banded FixedPixelHeight(int px) { return Everywhere(InPixels(px)); }

// Shifts on Bands15: Shift15(px0, b1, b2, b3, b4): px0 pixels in the first
// band, then b1 to b4 times ScaleX; Shift15ScaledBelow800: the same, but
// px0 times ScaleX below 800x600 (the shift of a page that a drawing beside
// it comes near, which keeps its room from the drawing as the drawing
// shrinks: px0 pixels would bring it that much closer); Shift15Scaled:
// every value times ScaleX, the first band's too (a piece's design offset
// by band).
constexpr Banded Shift15(double px0, double b1 = 0, double b2 = 0, double b3 = 0, double b4 = 0) {
    return Bands15(InPixels(px0), TimesScaleX(b1), TimesScaleX(b2), TimesScaleX(b3), TimesScaleX(b4));
}
constexpr Banded Shift15ScaledBelow800(double px0, double b1 = 0, double b2 = 0, double b3 = 0, double b4 = 0) {
    Banded shift = Shift15(px0, b1, b2, b3, b4);
    shift.at[UpTo1] = TimesScaleX(px0);
    return shift;
}
constexpr Banded Shift15Scaled(double b0, double b1, double b2, double b3, double b4) {
    return Bands15(TimesScaleX(b0), TimesScaleX(b1), TimesScaleX(b2), TimesScaleX(b3), TimesScaleX(b4));
}
// Shifts on Bands12 (a page of Height12From): Shift12(px0, b2, b3, b4): px0
// pixels in the first band (none on a client narrower than 800), then b2,
// b3, b4 times ScaleX, not truncated (the page truncates where it places a
// line).
constexpr Banded Shift12(double px0, double b2, double b3, double b4) {
    return Bands12(InPixelsFrom800(px0), TimesScaleX(b2), TimesScaleX(b3), TimesScaleX(b4));
}
// Shifts on Bands1: Shift165(k): none but in the last band, k times ScaleX
// there; ShiftBelow800(px): px pixels right on a client narrower than 800,
// none from 800x600 up (a page beside an edge or a link of its drawing that
// its words clear by a few pixels at 800x600: there the places' truncation
// and the page fit's smaller fonts, whose ink stands higher in the line,
// bring the words within a pixel of the line).
constexpr Banded Shift165(double k) { return Bands1(InPixels(0), InPixels(0), TimesScaleX(k)); }
constexpr Banded ShiftBelow800(double px) { return Bands1(InPixelsBelow800(px), InPixels(0), InPixels(0)); }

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

// A title printed before the body: PrintTitle(x, y, text, h, colour).
struct TitleLine {
    double x = 0, y = 0;
    const char* text = nullptr;
    double h = 0;
    COLORREF colour = BlackText;
};

// The colour a page's tables give a set line, a run or the text colour a
// page leaves selected: a palette colour (kit/palette.h), or one of three
// the page finds as it prints (FoundColour), each a name below.
enum class FoundColour : unsigned char { None, Keep, Line, Page };
struct TableColour {
    COLORREF rgb = BlackText;  // a palette colour, where found is None
    FoundColour found = FoundColour::None;
    constexpr TableColour() = default;
    constexpr TableColour(COLORREF colour) : rgb(colour) {}
    constexpr TableColour(FoundColour which) : found(which) {}
    constexpr bool operator==(const TableColour&) const = default;
};
// A colourAfter that leaves the colour of the page's text selected, as
// PageDescription::colourAfter says.
constexpr TableColour KeepColour = FoundColour::Keep;
// A run in its line's colour.
constexpr TableColour LineColour = FoundColour::Line;
// A set line (or a run) in its page's body colour (one table for a page
// shown in two colours).
constexpr TableColour PageColour = FoundColour::Page;

// A block of lines of a page after its body (PageDescription::blocks), in a
// colour, font and shift of its own: the same fields as the body's.
struct PageBlock {
    Banded height;
    COLORREF colour;
    PageItems<TextLine> lines = {};
    FontFace face = Times;
    FontStyle style = Regular;
    Banded shift = {};
};

// A filled rectangle from design (x1, y1) to (x2, y2) in the palette pen and
// brush given, drawn before the page's text; brushAfter (unless NoBrush) is the
// brush the page selects again once the box is drawn, so that the marks a
// step draws after the page keep their own fill.  No box when pen is NoPen.
struct PageBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Pen pen = NoPen;
    Brush brush = NoBrush, brushAfter = NoBrush;
};

// A link of the drawing beside a page that runs up past the first letters
// of its lines (a link turned at 45 degrees from one view to the next): its
// design ends, drawn as a view of design units draws a line (each end at
// its device pixel, cut to a whole one), in a pen `penWidth` pixels wide
// (2 for a ThickPen, 1 for a thin link pen).
// A body line of the page whose first word's ink box the link's pixels
// would come within a pixel of is written further right by the whole
// pixels that keep that ink two pixels clear of them (the link's pixels in
// a row: the columns of the one-pixel line there, each widened by the pen's
// disc as the platform stamps it); the other lines stay.  So the page keeps
// clear of its link at every size, whether the link is drawn before it or
// after.
struct PageLink {
    Pt from, to;
    int penWidth;
};

// A separator under a statement: a line in the palette pen from design
// (x0, y) to the right edge of the client area (pen and all left selected).
// No rule when pen is NoPen.
struct SeparatorRule {
    double x0 = 0, y = 0;
    Pen pen = NoPen;
};

// ------------------------------------------------------- the runs' fonts
// The kinds of font a run of a set line (below) names: the page's body and
// the fonts of its RunStyle.
enum class RunFont : char {
    Body,    // the page's body font, upright
    Italic,  // italic at the body height: names and formulas
    Symbol,  // the Symbol face at the sign height (a plane's Π, a sign in a line)
    Index,   // upright at the index height (a run lowered by its own dy)
    Small,   // upright at the small height (a run lowered or raised by its own dy)
    Mark,    // no text: a drawn mark's run (a ring, a dot, a bar, a sign)
    // The further faces of its RunStyle, for a page whose letters, signs
    // and indices come in more heights and faces than the ones above:
    Letter,        // the page's letters of points, lines and formulas (RunStyle::letter)
    SecondLetter,  // letters at a second height (RunStyle::secondLetter)
    Exponent,      // a raised exponent (RunStyle::exponent)
    SymbolLetter,  // a Greek letter or an index digit in the Symbol face (RunStyle::symbolLetter)
    // Further fonts at heights of its RunStyle:
    NameItalic,   // italic at the names' height (RunStyle::names)
    SymbolBody,   // the Symbol face at the body height (a set sign such as ∈)
    SmallItalic,  // italic at the small height (a letter as an index: z with B)
    SmallSymbol,  // the Symbol face at the small height
};

// A further font of a page's runs: height in design units (times
// TextScaleY), face and style as SelectFont takes them.
struct RunFace {
    double h = 0;
    FontFace face = Times;
    FontStyle style = Regular;
};

// How far after the ink before it a WithinBlanks run of a set line stands:
// two blanks of the body; a word space (the advance of its own leading
// blank from that ink, kept within one to two blanks); exactly one blank.
enum class RunSpace : unsigned char { TwoBlanks, WordSpace, OneBlank };

// How far an index stands below the baseline of its line, in design units:
// the dy of an index run.
constexpr double IndexDrop = 10;
// How far an index stands below the baseline of its line after Π, the
// Symbol face's capital of a plane's name ("Π₄"), by how its page sets it:
// PlaneIndexDrop a unit higher than a letter's index (the Π stands raised
// in the line), PlaneIndexDropClose a unit closer still under the Π.
constexpr double PlaneIndexDrop = IndexDrop - 1;
constexpr double PlaneIndexDropClose = IndexDrop - 2;

// How a page sets the runs of its set lines: the fonts of the kinds of run
// (heights in design units, times TextScaleY), the degree ring's radius,
// the pen of the rule and of blue marks, and the room a run set after a
// blank keeps.  Where a sign or an index stands is its run's own dy, and
// how close a run follows the ink before it its own gap.
struct RunStyle {
    double sign = 22;
    double index = 14;
    // A second height of small runs, a size apart from the indices: a
    // plane's index beside a point's, an exponent, a remark in small type.
    double small = 15;
    double ring = 3;  // the degree ring's radius (times ScaleY)
    Pen rulePen = ThinPen(DarkBlue);
    // The italic runs' height (times TextScaleY); 0: the body's height.
    double italic = 0;
    // The further faces (RunFont::Letter to RunFont::SymbolLetter).
    RunFace letter = {}, secondLetter = {}, exponent = {}, symbolLetter = {};
    // The NameItalic runs' height: names set at their own size whatever
    // the body's and the italic runs' heights.
    double names = 21;
    // Where a run set after a blank stands (for pages whose lines run close
    // to the right margin, nearer than the two blanks of the rule above).
    RunSpace space = RunSpace::TwoBlanks;
};

constexpr RunStyle DefaultRunStyle = {};


// ---------------------------------------------------------- lines of runs
// A line of a page whose runs stand where the line's author set them, each
// by its own gap after the ink of the run before: the first run at the
// line's place (a SetLine's columnX, x and y; 524 below continues the row
// of "Задача:" in the column of 460), run k with its ink `gap` design units (times ScaleX) after
// the ink of run k - 1, `dy` design units below the line (a Symbol sign two
// units up, an index ten units down).  The line states its place and colour
// once; a run in another colour says so.
//
//   const SetLine Page1Lines[] = {
//       {460, 460, 10, BlueText, {{RunFont::Body, 0, "Задача:"}}},
//       {460, 524, 10, BlackText, {{RunFont::Body, 0, "Через прямую"},
//                                  {RunFont::Italic, 5, "k", 0, BlueText},
//                                  {RunFont::Body, 5, "провести"}}},
//       {470, 470, 30, BlackText, {{RunFont::Body, 0, "плоскость"},
//                                  {RunFont::Symbol, 5, "S", -2, BlueText}}},
//   };
//   const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = {},
//                                  .setsTextFontHeight = true, .setLines = Page1Lines};
//
// Device places: the line's first run at (PageX(columnX, x) + the page's
// shift, Sy(y) + Sy(dy)); a run at gap after the one before at
// inkRight + Sx(gap) - its own ink's left, on Sy(y) + Sy(dy), where below
// 800x600 a gap (of a text, a ring or a dot) is never less than its pixels
// at 800x600, so that a unit's gap keeps its pixel; but there a run that
// opens with a stop, comma, colon, semicolon or closing bracket keeps only
// a pixel of a unit's gap and follows its word by the scaled gap, and a
// text whose gap spans a degree ring set after the ink before counts the
// part beyond the ring from the ring's right edge.  Fonts: a RunFont kind
// names the font of the description's runs (its body height and
// `runStyle`), or a run names a font of its own (SetFont from a height
// rule); every offset is the run's dy.
//
// A run written as {font, gap, text, dy, colour} stands after the ink
// before it; the constructors below place the others and set the marks
// into a line.  Every run, an empty one too, is written (and counts for
// BarOverRuns), so that the texts a line writes are those its page has
// always written.  A mark needs a text before it in its line (a sign may
// open one, at the line's place); it is drawn in the pen and brush its
// constructor names, which stay selected, and logged as a page text of the
// face "sign" with the shape's box as its ink (MarkPageSign), so that a
// check of the lines measures it as a word.  The bars and a degree ring
// after a number leave the ink before as it was; the other marks move it
// to their own right edge.

// The font of a run: a kind of the page's run fonts, or a font of its own.
struct SetFont {
    RunFont kind = RunFont::Body;
    bool own = false;  // the font below, not the kind's
    Banded height = FixedHeight(0);
    FontFace face = Times;
    FontStyle style = Regular;
    constexpr SetFont(RunFont k) : kind(k) {}
    constexpr SetFont(Banded h, FontFace f, FontStyle s) : own(true), height(h), face(f), style(s) {}
};

// What a filled ring set as a run is filled with (FilledRingRun).
enum class RingFill : unsigned char { White, Black };

// How a run is placed (the constructors below): a text after the ink
// before, or otherwise; a ring; a sign; a bar.
// clang-format off
enum class SetPlace : unsigned char {
    AfterInk, CellAfter, OwnX, WithinBlanks, UnderRun,
    DegreeRing, RingRun, FilledRingRun,
    SignRun,
    BarOverRuns, BarOverLetters, BarOverText
};
// clang-format on

// A run of a set line.  A chapter writes a text after the ink before it as
// {font, gap, text, dy, colour} and every other run by the constructor
// below named for its placement.  The placement's own measures are two
// counts (of runs or bytes) and two lengths (design units) whose meaning
// its place gives: set only by its constructor, read by the names below
// them, so that a run holds room for one placement's measures, not for
// every placement's.
struct SetRun {
    SetFont font;
    double gap;  // how far after the ink before it the run stands (design units)
    const char* text;
    double dy = 0;  // how far below the line (design units)
    TableColour colour = LineColour;
    SetPlace place = SetPlace::AfterInk;
    SignShape shape = SignShape::Triangle;  // SignRun: its shape
    short counts[2] = {};
    std::optional<Pen> pen = {};  // a sign or bar's, when not its colour's (InPen)
    double lengths[2] = {};

    // FilledRingRun: what the ring is filled with.
    constexpr RingFill Fill() const { return static_cast<RingFill>(counts[0]); }
    // UnderRun, BarOverRuns: the text that many runs back.
    constexpr int RunsBack() const { return counts[0]; }
    // BarOverLetters, BarOverText: the bytes of the text before from
    // FromByte to ToByte; DegreeRing: its number's first ToByte bytes.
    constexpr int FromByte() const { return counts[0]; }
    constexpr int ToByte() const { return counts[1]; }
    // OwnX: its design x in the line.
    constexpr double AtX() const { return lengths[0]; }
    // SignRun: its width (times ScaleY).
    constexpr double SignSize() const { return lengths[0]; }
    // BarOverText: how far right of its places in the text its ends stand.
    constexpr double BarFrom() const { return lengths[0]; }
    constexpr double BarTo() const { return lengths[1]; }
};
// The run with its placement's counts and lengths set (above): how the
// constructors below give a placement its measures.
constexpr SetRun Measured(SetRun run, int first, int second, double length = 0, double length2 = 0) {
    run.counts[0] = static_cast<short>(first);
    run.counts[1] = static_cast<short>(second);
    run.lengths[0] = length;
    run.lengths[1] = length2;
    return run;
}

// Texts placed otherwise than after the ink before:
// a run whose cell, not its ink, begins gap units after the ink before (a
// full stop after a degree ring);
constexpr SetRun CellAfter(SetFont font, double gap, const char* text, double dy = 0, TableColour colour = LineColour) {
    return {font, gap, text, dy, colour, SetPlace::CellAfter};
}
// a run at its own design x `at` in the line, moved right only as far as
// gap units clear of the ink before (and below 800x600, where the words
// before it fall short, left to stand no further than two blanks of the
// body after their ink);
constexpr SetRun OwnX(double at, SetFont font, double gap, const char* text, double dy = 0,
                      TableColour colour = LineColour) {
    return Measured({font, gap, text, dy, colour, SetPlace::OwnX}, 0, 0, at);
}
// a run after a blank (one that begins with a blank, or follows a run that
// ends with one): its ink one to two blanks of the body after the ink
// before, where the page's RunSpace (runStyle.space) puts it (as a
// heading's statement);
constexpr SetRun WithinBlanks(SetFont font, const char* text, double dy = 0, TableColour colour = LineColour) {
    return {font, 0, text, dy, colour, SetPlace::WithinBlanks};
}
// a run at the device x of the text `runs` texts back, dy units below the
// line: the second row of a formula under its first; the runs after it
// follow its ink.
constexpr SetRun UnderRun(int runs, SetFont font, const char* text, double dy, TableColour colour = LineColour) {
    return Measured({font, 0, text, dy, colour, SetPlace::UnderRun}, runs, 0);
}

// Rings (a point's dot among them, a ring filled black), of the radius
// runStyle.ring (times ScaleY), their centres dy units below the line:
// a degree ring after a number, its centre gap units right of the number's
// ink (below 800x600 the part of the gap clear of the ring keeps its
// pixels), or with `bytes` after the ink of the number's first bytes only (a
// degree inside a formula); in the rule's pen (runStyle.rulePen) after a
// blue number (a given value), otherwise ThinPen(Black), filled with
// ColorBrush(White);
constexpr SetRun DegreeRing(double gap, double dy, int bytes = 0) {
    return Measured({RunFont::Mark, gap, nullptr, dy, LineColour, SetPlace::DegreeRing}, 0, bytes);
}
// an open degree ring set as a run of the line, in the rule's pen: its left
// edge gap units after the ink before; the runs after it follow its right
// edge;
constexpr SetRun RingRun(double gap, double dy) {
    return {RunFont::Mark, gap, nullptr, dy, LineColour, SetPlace::RingRun};
}
// the same ring filled, in the rule's pen when the ring is blue (a
// statement's) and ThinPen(Black) otherwise: with ColorBrush(White) (a
// degree), or with ColorBrush(Black) (a point's sign, a dot between
// brackets), its centre then on the whole pixel row dy units below the line
// so that the dot keeps its round;
constexpr SetRun FilledRingRun(double gap, double dy, TableColour colour = LineColour,
                               RingFill fill = RingFill::White) {
    return Measured({RunFont::Mark, gap, nullptr, dy, colour, SetPlace::FilledRingRun}, static_cast<int>(fill), 0);
}

// A sign drawn as a shape (a triangle, ⊥, ∠, a multiplication dot) set as a
// run of the line: its ink's left gap units after the ink before (or at the
// line's place when it opens the line), its base dy units below the line (a
// dot's centre), `size` units (times ScaleY) wide, in the pen of its colour
// as a bar's (a dot filled in its pen's colour); the runs after it follow
// its ink.
constexpr SetRun SignRun(SignShape shape, double gap, double size, double dy, TableColour colour = LineColour) {
    return Measured({RunFont::Mark, gap, nullptr, dy, colour, SetPlace::SignRun, shape}, 0, 0, size);
}

// Bars, dy units below the line, in the pen of their colour (the line's
// unless given): the rule's pen for a blue one (a statement's), otherwise
// the thin pen of its base colour, ThinPen(Black) for black:
// from the ink left of the text `runs` texts back to `beyond` units after
// the ink before (the name of an image on an auxiliary plane with its
// primes);
constexpr SetRun BarOverRuns(int runs, double dy, double beyond = 1, TableColour colour = LineColour) {
    return Measured({RunFont::Mark, beyond, nullptr, dy, colour, SetPlace::BarOverRuns}, runs, 0);
}
// over the letters [at, at + len) of the text before: from one unit inside
// their ink's left to its right;
constexpr SetRun BarOverLetters(int at, int len, double dy = 0) {
    return Measured({RunFont::Mark, 0, nullptr, dy, LineColour, SetPlace::BarOverLetters}, at, at + len);
}
// over the text before between two places in it, each end `units` design
// units (times ScaleX) right of the ink's right of the text's first `bytes`
// bytes, or of the x the text is written at for none (a bar over a name
// within a formula from a little after the words before it; the bar of a
// plane's sign, a Π as wide as its cell);
constexpr SetRun BarOverText(int fromBytes, double fromUnits, int toBytes, double toUnits, double dy,
                             TableColour colour = LineColour) {
    return Measured({RunFont::Mark, 0, nullptr, dy, colour, SetPlace::BarOverText}, fromBytes, toBytes, fromUnits,
                    toUnits);
}
// A sign or bar drawn in `pen` rather than in the pen of its colour (a
// thick bar over a vector on an exercise screen).
constexpr SetRun InPen(Pen pen, SetRun mark) {
    mark.pen = pen;
    return mark;
}

// A set line: columnX the design x its column of the page starts at, the
// x the line's distance into the column is measured from (PageX: the
// column's start follows ScaleX, the distance the page's text); x, y the
// design place of its first run, columnX itself for a line that begins the
// column, right of it for an indented one or one that continues a row.
struct SetLine {
    double columnX, x, y;
    TableColour colour;
    std::initializer_list<SetRun> runs;
};

// The font of a run of a drawing's label: h design units times ScaleY,
// truncated (as the drawing's labels cut their heights), face and style.
constexpr SetFont LabelRunFont(double h, FontFace face, FontStyle style) {
    return SetFont(Everywhere(TimesScaleY(h)).Truncated(), face, style);
}
// A label of runs in a drawing (a letter and its index, "C = C" with its
// "1" and the "= C*" after it): the runs of a set line with the first at
// device point (x, y), each later one placed as a set line places it (its
// ink gap units after the ink before, or its cell there for CellAfter, the
// gap below 800x600 never less than its pixels at 800x600), dy design units
// lower.  A run's font is its own (LabelRunFont) or, by kind,
// of a body of TextFontHeight; a run in LineColour is written in the
// colour selected, one of another colour selects it, and it stays
// selected.  A label has no marks: rings, bars and signs are not drawn.
// Returns the device x where the ink of the last run ends.
double PrintSetLabel(double x, double y, std::initializer_list<SetRun> runs);

// ------------------------------------------------------ page descriptions
// A page as data: the rule of its body height, its colour, its lines, blocks
// and set lines, its title.  One routine prints every description; a page
// staged by steps prints one description a stage.
struct PageDescription {
    Banded height;              // the body's height rule
    COLORREF colour;            // the body's text colour
    PageItems<TextLine> lines;  // the body, in face and style
    FontFace face = Times;
    FontStyle style = Regular;
    Banded shift = {};  // the device correction of the body's and the set lines' x

    TitleLine title = {};              // printed first when it has a text
    PageItems<PageBlock> blocks = {};  // printed after the body in order
    // TextFontHeight := the body height (read by later steps' labels).
    bool setsTextFontHeight = false;
    // The text colour the page leaves selected (KeepColour: that of the
    // last of its title, heading, body and blocks printed; its
    // set lines leave the colour they found).
    TableColour colourAfter = KeepColour;
    // A heading in the body's font and in its own colour, printed before
    // the body ("Задача:" in blue, then the black statement).
    PageItems<TextLine> heading = {};
    COLORREF headingColour = BlackText;
    // A filled box drawn before any text (a source reference's box).
    PageBox box = {};
    // A separator rule drawn after the text.
    SeparatorRule rule = {};
    // How its set lines' runs are set: their fonts and marks.
    RunStyle runStyle = DefaultRunStyle;
    // Printed while the text is hidden too: a page that is all its
    // illustration shows.
    bool shownWhenHidden = false;
    // Lines set by their gaps, printed after the body and blocks above and
    // before the rule, in the fonts and colours of their runs; the text colour selected
    // before them is selected again after them (a page whose text ends with
    // them says the colour it leaves in colourAfter), while the pens and
    // brush of their last ring or bar stay selected.
    PageItems<SetLine> setLines = {};
    // The design x its lines keep their ink left of (set lower by the page
    // fit where they would not at a size): 795, the margin of the right
    // half, unless the page sets a sign at the window's edge.
    double right = 795;
    // The links of its drawing its body lines keep clear of (PageLink).
    PageItems<PageLink> links = {};
};

// Prints the description (its box, title, heading, body, blocks, set lines
// and rule, in that order) and returns true; when the text is hidden prints
// nothing and returns false (unless the page is shownWhenHidden).  Every
// font it selects is released; the text colour, pens and brushes left
// selected are those its fields say (colourAfter, box, rule, setLines).
bool PrintPage(const PageDescription& page);
// The moves of a printed page:
// the whole page printed shiftY design units lower (higher for a negative
// one), moved as whole device pixels: trunc(shiftY * ScaleY, the product
// taken in float as the scale is); its heading, body and set lines and its
// rule all move by those pixels, its fit is the page's own.  A page that a
// later stage of its drawing prints again higher.
bool PrintPageLower(const PageDescription& page, double shiftY);
// The set lines of a page alone, outside the page (a column printed again
// elsewhere): every line moved by design (dx, dy), its first run by shift
// device pixels (in place of the page's shift), in the page's body and run
// fonts (false and nothing when the text is hidden, unless the page is
// shownWhenHidden); TextFontHeight := the body height where the page says
// so.  The text colour is left as the set lines leave it, the pens and
// brush of their last mark selected.
bool PrintSetLinesAlone(const PageDescription& page, double dx, double dy, double shift);
// The set lines of a page alone, at their places but shiftY design units
// lower (higher for a negative one), moved as whole device pixels
// (trunc(shiftY * ScaleY)) as PrintPageLower moves a whole page: a page's
// statement that a later stage prints again higher.  Otherwise as
// PrintSetLinesAlone with no move.
bool PrintSetLinesAloneLower(const PageDescription& page, double shiftY);
// The body's font at the present scale.
PageFont PageBodyFont(const PageDescription& page);
// The device x at which PrintPage writes a text of the page at design
// (x, y), the page's shift aside: where a routine that measures a printed
// line, or continues it, after PrintPage finds it.
double PageTextX(const PageDescription& page, double x, double y);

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

struct PageRegistrar {
    PageRegistrar(const char* illustration, const char* name, const PageDescription* page) {
        RegisterPage({illustration, name, page});
    }
};
#define MORLIN_PAGE_CAT2(a, b) a##b
#define MORLIN_PAGE_CAT(a, b) MORLIN_PAGE_CAT2(a, b)
#define MORLIN_PAGE(illustration, description) \
    static PageRegistrar MORLIN_PAGE_CAT(pageRegistrar_, __LINE__)(illustration, #description, &(description))

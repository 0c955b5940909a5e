#include "kit/text_page.h"
#include "kit/page_letters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/globals.h"
#include "kit/label_runs.h"
#include "kit/page_ink.h"
#include "kit/set_label.h"
#include "kit/signs.h"
#include "kit/surface.h"

namespace {

// Where a text of a page begins, in design units.
struct TextStart {
    double x, y;
    bool banded = false;  // of a block moved by corrections of its own by band
};
// Two texts whose design y differ by less than this stand on one row (a
// letter in another font, a subscript ten units down, a raised sign).
constexpr double RowTolerance = 12;
// A heading and the text after it on its row stand within this of each
// other's design y.
constexpr double HeadingRowTolerance = 3;

// The texts' starts of a page, by which its texts find their rows (RowX);
// a text written outside a page passes nullptr and has no rows.
using PageRows = const std::vector<TextStart>*;
const std::vector<TextStart>& RowsOf(const PageDescription& page);

// Where a text at design (x, y) stands on the device.  Where a page's
// heights grow slower than the scale its places follow (in the middle
// bands, MiddleBandsFit of it; below 800x600, ScaleY and the small clients'
// fit), a text that continues a row (a statement after its heading, a name
// or a subscript at its own x after the words before it) would stand that
// much too far right of them: there it stands at PageX(start, x), its
// distance into the row following the text, where start is the leftmost
// text of its page beginning on its row (or columnX, the column a piece or a
// set line names, where that lies further left).  A text that begins where
// texts of the page begin on two rows or more (a column's margin, the column
// of a second page beside the first) starts a row itself: PageX(columnX, x),
// as every text stands at every other size.
double RowX(PageRows rows, double x, double y, double columnX);
double RowX(PageRows rows, double x, double y) { return RowX(rows, x, y, x); }


// The rightmost device column the pixels of a link reach in the device rows
// top to bottom (both included), or nothing where it has none there.  The
// one-pixel line between the link's whole-pixel ends has one pixel a row
// at its x rounded where it is steeper than 45 degrees, and where it is
// flatter the columns whose y, rounded, is the row; the pen's disc stamped
// on each reaches width / 2 columns right of it and the rows from
// (width - 1) / 2 above it to width / 2 below, for the pen's screen width.
std::optional<int> LinkReach(const PageLink& link, int top, int bottom) {
    const double ax = Trunc(Sx(link.from.x)), ay = Trunc(Sy(link.from.y));
    const double bx = Trunc(Sx(link.to.x)), by = Trunc(Sy(link.to.y));
    const int width = PenScreenWidth(link.pen);
    const int above = (width - 1) / 2, right = width / 2, below = width / 2;
    const double first = std::max<double>(top - below, std::min(ay, by));
    const double last = std::min<double>(bottom + above, std::max(ay, by));
    if (first > last) return std::nullopt;
    const double end = std::max(ax, bx);
    if (ay == by) return static_cast<int>(end) + right;
    const auto xAt = [&](double y) {
        return std::min(end, std::max(std::min(ax, bx), ax + (y - ay) * (bx - ax) / (by - ay)));
    };
    const bool steep = std::fabs(by - ay) >= std::fabs(bx - ax);
    const double x = steep ? std::floor(std::max(xAt(first), xAt(last)) + 0.5)
                           : std::floor(std::max(xAt(first - 0.5), xAt(last + 0.5)));
    return static_cast<int>(x) + right;
}

// The device x of a body line of the page written at device x on the row
// of device y: moved right by the whole pixels that keep the ink of its
// first word two pixels clear of the page's links (PageLink) where one
// comes within a pixel of it (the box of each word's ink is what a link
// must keep clear of: the first word's rows, not the line's tallest
// letters further on).
double ClearOfLinks(const PageDescription& page, const PageFont& font, double x, double y, const char* text) {
    if (!page.links.count) return x;
    std::size_t end = std::strspn(text, " ");
    end += std::strcspn(text + end, " ");
    const RECT box = TextInkBox(font, text, end);
    if (box.right <= box.left) return x;
    const int left = WrittenPixel(x) + box.left, right = WrittenPixel(x) + box.right;
    const int top = Trunc(y) + box.top, bottom = Trunc(y) + box.bottom;
    int move = 0;
    for (int i = 0; i < page.links.count; ++i) {
        // The ink's box grown by a pixel: its rows top - 1 to bottom.
        const std::optional<int> reach = LinkReach(page.links.items[i], top - 1, bottom);
        if (reach && *reach >= left - 1 && *reach < right) move = std::max(move, *reach + 2 - left);
    }
    return x + move;
}


// The heights of a page at the present size: its body's banded height and
// the body's height fitted inside its margin (below).  A page is fitted
// whole: every other font of the page (its blocks', its runs' of every kind
// and of their own) takes the same ratio, to the nearest pixel, and its
// marks (rings and signs) are drawn that much smaller.
struct PageHeights {
    int banded = 0, body = 0;
    double Ratio() const { return body == banded || banded <= 0 ? 1 : static_cast<double>(body) / banded; }
    int Of(int height) const {
        if (body == banded || banded <= 0) return height;
        return std::max(1, static_cast<int>(std::lround(height * Ratio())));
    }
};

// The lines set by their gaps of a page, in its rows or, outside it (rows
// nullptr), alone and moved by design (dx, dy), at the page's heights `fit`
// (below), and `down` whole pixels lower.
void PrintSetLines(PageRows rows, const PageDescription& page, const PageFont& body, double shift, double dx, double dy,
                   const PageHeights& fit, int down);
// The right end of the ink of a page's set lines in its rows, laid out
// without drawing.
double SetLinesInkRight(const PageDescription& page, const PageFont& body, const PageHeights& fit);
std::vector<PageFont> SetLineFonts(const PageDescription& page, const PageFont& body, const PageHeights& fit);


// A blank's advance in a font: what it adds between two letters.
double Blank(const PageFont& font) { return TextInk(font, 0, "n n").right - TextInk(font, 0, "nn").right; }

// The x at which a piece's ink begins one to two blanks (of the font
// `spacing`) after the ink that ends at device inkRight, its own x where
// that lies in the room, else moved the least way into it.
double XWithinBlanksOf(double inkRight, double blank, const PageFont& piece, const char* text, double x,
                       double most = 2) {
    const double lead = TextInk(piece, 0, text).left;
    const double written = WrittenPixel(x) + lead;
    const double left = std::clamp(written, inkRight + blank, inkRight + most * blank);
    return left == written ? x : left - lead;
}
double XWithinBlanks(double inkRight, const PageFont& spacing, const PageFont& piece, const char* text, double x) {
    return XWithinBlanksOf(inkRight, Blank(spacing), piece, text, x);
}
// The blanks a text sets between its words: its longest run of blanks
// after its first letter, one for a text of one word.
int WordSpaceOf(const char* text) {
    const char* c = text;
    while (*c == ' ') ++c;
    int longest = 1;
    while (*c) {
        const char* from = c;
        while (*c == ' ') ++c;
        if (c > from && *c) longest = std::max(longest, static_cast<int>(c - from));
        if (*c) ++c;
    }
    return longest;
}
// Whether a line is a heading ("Задача:", "Решение:"): one word ending in
// a colon, after which a statement goes on on its row (an item's number,
// "1)", is none).
bool IsHeadingWord(const char* text) {
    const std::size_t n = std::strlen(text);
    return n > 1 && text[n - 1] == ':' && !std::strchr(text, ' ');
}
// The x at which a text that continues the sentence of a heading on its
// row begins: its ink a blank of the body after the heading's ink at least,
// and no further than the text's own word space (the blanks it sets
// between its words) and two blanks more (below 800x600, where a blank's
// advance shrinks to a few pixels and the words' own spacing with it, no
// further than two blanks); its own x where that lies in the room, else
// moved the least way into it.
double XAfterHeading(double inkRight, const PageFont& body, const PageFont& piece, const char* text, double x) {
    return XWithinBlanksOf(inkRight, Blank(body), piece, text, x, BelowDesignSize() ? 2 : WordSpaceOf(text) + 2);
}
// The word space between two runs of a line: a blank of the wider of their
// fonts and the body's (a Symbol face's blank is wider than its letters
// want and counts for none), so that a word after a name set in a larger
// italic than the body stands a blank of the name's font clear of it.
double WordSpaceBetween(const PageFont& body, const PageFont& before, const PageFont& piece) {
    double blank = Blank(body);
    for (const PageFont* f : {&before, &piece})
        if (f->face != Symbol) blank = std::max(blank, Blank(*f));
    return blank;
}

// ------------------------------------------------ where a page line stands
// The rules by which a line stands ("Where a line stands", kit/text_page.h),
// by size.  One rule places every line of a page, a TextLine and a SetLine
// alike (FirstRunX); what its kind makes of it is its FirstRunRule, below.
// A line that starts a row keeps its design place: it is
// written at device (trunc(PageX(columnX, x) + shift), trunc(y * ScaleY)),
// where columnX is the x its column starts at (a SetLine's own columnX; a
// TextLine's own x, where PageX is x * ScaleX) and `shift` its block's
// device correction by band (the body's and the set lines' the page's
// PageDescription::shift, a block's its own, the heading's none).  A line
// starts a row where no text of the page begins left of it on its row, or
// where texts of the page begin at its x on two rows or more (a margin, a
// second column beside the first).  A line that continues a row stands by
// the row's rule, the first of these three that holds for it:
//
// A statement after its heading.  A line that goes on after a heading on its
// row stands by the heading's ink: its ink begins a blank of the body after
// the heading's ink at least and no further than its room (below), at its
// place by the row where that lies in the room.  Which text is its heading,
// and its room: for a body line, a line of the page's heading on its row
// where the row holds no other text, and two blanks; for a set line, a
// heading line that is a heading word (IsHeadingWord: "Задача:"; an item's
// number, "1)", is none), and its own word space and two blanks (two below
// 800x600); for a block's line of a page without a heading, a body line that
// is such a word (below 800x600 any body line), and the room of a set line.
//
// After a marker.  A body line, or a block's line of a page without a
// heading, that opens after its item's marker (LineOpens::AfterMarker: "1)"
// written into its opening blanks by a line of the heading or a block at
// the same place): below 800x600, where a blank
// shrinks faster than the marker's ink, its words begin one to two blanks
// after that ink.
//
// By the row, every other line.  In the middle bands (InMiddleBands), where
// the heights are 0.95 of the scale, and below 800x600, where they shrink
// faster than the places, its distance from the row's leftmost text (below
// 800x600, from the nearest text before it on the row that begins at a
// margin; for a set line, from its columnX where that lies further left)
// follows the page's text (PageX), so that it keeps its room after the words
// before it; a row that holds a block with a shift of its own keeps its
// design places in the middle bands, as every row does at every other size.
//
// A body line then moves right as far as it needs to keep clear of the
// page's links (PageLink).
// Whether any text of the page but its heading and the body line `own`
// stands on the row of design y (within a few design units, where a letter
// of another font sits): another body line, a piece, a block's line, a run
// line or a set line.
bool RowHoldsOtherText(const PageDescription& page, const TextLine& own) {
    const auto onRow = [&](double y) { return std::fabs(y - own.y) < RowTolerance; };
    for (int i = 0; i < page.lines.count; ++i)
        if (&page.lines.items[i] != &own && onRow(page.lines.items[i].y)) return true;
    for (int b = 0; b < page.blocks.count; ++b) {
        const PageBlock& block = page.blocks.items[b];
        for (int i = 0; i < block.lines.count; ++i)
            if (onRow(block.lines.items[i].y)) return true;
    }
    for (int i = 0; i < page.setLines.count; ++i)
        if (onRow(page.setLines.items[i].y)) return true;
    return false;
}

// A line that opens after its item's marker (LineOpens::AfterMarker: the
// blanks at its start hold an item's "1)" written in a heading or block of
// the page, at the line's place on its row).  Below 800x600 a blank's advance shrinks faster than the marker's
// ink (to 3 pixels at 640x480, where four blanks left "1)" a pixel from the
// item's first word): there the line's words begin one to two blanks after
// the marker's ink (their own x where that lies in the room).  From 800x600
// up the blanks hold the marker as the page was set.
double XAfterMarker(PageRows rows, const PageDescription& page, const TextLine& line, const PageFont& font, double x,
                    const PageHeights& fit) {
    if (line.opens != LineOpens::AfterMarker || !rows || !BelowDesignSize()) return x;
    const PageFont body = {fit.body, page.face, page.style};
    const auto marks = [&](const TextLine& m) {
        return &m != &line && m.x == line.x && std::fabs(m.y - line.y) < HeadingRowTolerance &&
               m.opens != LineOpens::AfterMarker;
    };
    const auto after = [&](const PageFont& markFont, const TextLine& m, double markShift) {
        const double ink = TextInk(markFont, WrittenPixel(RowX(rows, m.x, m.y) + markShift), m.text).right;
        return XWithinBlanks(ink, body, font, line.text, x);
    };
    for (int h = 0; h < page.heading.count; ++h)
        if (marks(page.heading.items[h])) return after(body, page.heading.items[h], 0);
    for (int b = 0; b < page.blocks.count; ++b) {
        const PageBlock& block = page.blocks.items[b];
        const PageFont markFont = {fit.Of(block.height.Height()), block.face, block.style};
        for (int i = 0; i < block.lines.count; ++i)
            if (marks(block.lines.items[i])) return after(markFont, block.lines.items[i], block.shift.Pixels());
    }
    return x;
}

// The heading a body line continues as the next word of its statement: a
// line of the page's heading on its design row, left of it (the last such),
// where the row holds no other text (a name, an index or words set at their
// own x).
const TextLine* HeadingBeforeBodyLine(const PageDescription& page, const TextLine& line) {
    const TextLine* heading = nullptr;
    for (int h = 0; h < page.heading.count; ++h) {
        const TextLine& candidate = page.heading.items[h];
        if (candidate.y == line.y && candidate.x < line.x) heading = &candidate;
    }
    if (!heading || RowHoldsOtherText(page, line)) return nullptr;
    return heading;
}

// The body line a block's line continues on its row ("Решение:" in blue,
// then the black text of a block at its own x): the nearest body line left
// of it within a unit or two of its design y (a heading in a larger font
// stands a little higher or lower), where that is a heading, or below
// 800x600 any body line (where the page's fonts shrink faster than its
// places, a heading's larger font the most).  None where the row holds
// another text right of that body line (a name, an index or words set at
// their own x after it): from 800x600 up the places were set for the fonts.
const TextLine* BodyLineBefore(PageRows rows, const PageDescription& page, const TextLine& line) {
    const TextLine* before = nullptr;
    for (int b = 0; b < page.lines.count; ++b) {
        const TextLine& candidate = page.lines.items[b];
        if (std::fabs(candidate.y - line.y) < HeadingRowTolerance && candidate.x < line.x &&
            (!before || candidate.x > before->x))
            before = &candidate;
    }
    if (!before || (!BelowDesignSize() && !IsHeadingWord(before->text))) return nullptr;
    for (const TextStart& t : *rows)
        if (std::fabs(t.y - line.y) < RowTolerance && t.x > before->x && t.x != line.x) return nullptr;
    return before;
}

// The kinds of a page line: its title, a line of the page's heading, of its
// body, of a block after the body (a PageBlock), and a set line.  The lines
// of a single text come in blocks of one kind, printed in this order: the
// title, the heading, the body and the PageBlocks, each in a font, colour
// and device shift of its own.  Every line is laid out as a set line (a
// block's line as one of one run in the block's font and colour), its
// first run where FirstRunX puts it by the rule of its kind
// (FirstRunRuleOf).
enum class LineKind : unsigned char { Title, Heading, Body, AfterBody, Set };
struct LineBlock {
    LineKind kind;
    PageFont font;
    COLORREF colour;
    PageItems<TextLine> lines;
    double shift;
};
// The blocks of the page at the heights of `fit`, in printing order (its
// heading where it has one).  Its title, where it has one, is the block
// `title` of that one line, where the caller prints it: the fit measures
// the lines whose heights it sets, and the title's height is its own.
std::vector<LineBlock> LineBlocksOf(const PageDescription& page, const PageFont& body, const PageHeights& fit,
                                    const PageItems<TextLine>& title = {}) {
    std::vector<LineBlock> blocks((title.count ? 1 : 0) + (page.heading.count ? 1 : 0) + 1 + page.blocks.count);
    LineBlock* next = blocks.data();
    if (title.count)
        *next++ = {LineKind::Title, {FixedHeight(page.title.h).Height(), Times, Bold}, page.title.colour, title, 0};
    if (page.heading.count) *next++ = {LineKind::Heading, body, page.headingColour, page.heading, 0};
    *next++ = {LineKind::Body, body, page.colour, page.lines, page.shift.Pixels()};
    for (int i = 0; i < page.blocks.count; ++i) {
        const PageBlock& block = page.blocks.items[i];
        const PageFont font = {fit.Of(block.height.Height()), block.face, block.style};
        *next++ = {LineKind::AfterBody, font, block.colour, block.lines, block.shift.Pixels()};
    }
    return blocks;
}


// Where the fit sets the page lower, how many pixels less far right a
// heading on the set line's row, left of it, inks than at the page's banded
// height: the line continuing the heading's sentence moves left by them, so
// that it keeps the room from the heading's ink it has at every other size.
// A line printed outside its page (rows nullptr) has no heading beside it.
double HeadingShrink(PageRows rows, const PageDescription& page, const SetLine& line, const PageHeights& fit) {
    if (!rows || fit.body == fit.banded) return 0;
    for (int h = 0; h < page.heading.count; ++h) {
        const TextLine& heading = page.heading.items[h];
        if (std::fabs(heading.y - line.y) >= RowTolerance || heading.x >= line.column.x) continue;
        const double x = Trunc(RowX(rows, heading.x, heading.y));
        return TextInk({fit.banded, page.face, page.style}, x, heading.text).right -
               TextInk({fit.body, page.face, page.style}, x, heading.text).right;
    }
    return 0;
}

// The device x where the ink of the page's heading on the set line's row,
// left of it, ends, where the nearest such is a heading word ("Задача:"),
// or none (an item's number, "1)", keeps its place).  A line printed outside its
// page (rows nullptr) has no heading beside it.
std::optional<double> HeadingInkBefore(PageRows rows, const PageDescription& page, const SetLine& line,
                                       const PageFont& body) {
    if (!rows) return std::nullopt;
    const TextLine* nearest = nullptr;
    for (int h = 0; h < page.heading.count; ++h) {
        const TextLine& heading = page.heading.items[h];
        if (std::fabs(heading.y - line.y) < RowTolerance && heading.x < line.column.x &&
            (!nearest || heading.x > nearest->x))
            nearest = &heading;
    }
    if (!nearest || !IsHeadingWord(nearest->text)) return std::nullopt;
    return TextInk(body, Trunc(RowX(rows, nearest->x, nearest->y)), nearest->text).right;
}

// What a line's kind makes of the rule of "Where a line stands"
// (kit/text_page.h) for its first run; every kind places it at its place
// (by the row, RowX from the line's column, but for a title) and its
// shift.
struct FirstRunRule {
    // It stands by its row (a title stands apart from the page's rows, at
    // its design place).
    bool byRow;
    // The text on its row the line goes on after as a statement after its
    // heading, where there is one (StatementInkBefore): none; a line of the
    // page's heading on a row with no other text (HeadingBeforeBodyLine); a
    // heading word, or below 800x600 any body line, on a page without a
    // heading (BodyLineBefore); a heading word of the page's heading
    // ("Задача:", HeadingInkBefore).
    enum class Continues : unsigned char { Nothing, PageHeading, BodyLine, HeadingWord } continues;
    // The room its ink begins in after that text's ink: one to two blanks of
    // the body (XWithinBlanks), or a blank to its own word space and two
    // blanks (XAfterHeading).
    enum class Room : unsigned char { TwoBlanks, WordSpace } room;
    // Where it goes on after no such text: below 800x600 its words begin
    // after the ink of an item's marker in its opening blanks (XAfterMarker).
    bool afterMarker;
    // It then moves right as far as it must to keep clear of the page's
    // links (ClearOfLinks).
    bool clearOfLinks;
    // Where the fit sets the page lower, its place moves left as far as the
    // heading on its row inks less (HeadingShrink).
    bool shrinksWithHeading;
    // It goes on after a text or a marker only on a page without a heading
    // (on one with a heading it keeps its place by the row).
    bool onlyWithoutHeading;
};
constexpr FirstRunRule FirstRunRuleOf(LineKind kind) {
    using C = FirstRunRule::Continues;
    using R = FirstRunRule::Room;
    switch (kind) {
    case LineKind::Title: return {false, C::Nothing, R::TwoBlanks, false, false, false, false};
    case LineKind::Heading: return {true, C::Nothing, R::TwoBlanks, false, false, false, false};
    case LineKind::Body: return {true, C::PageHeading, R::TwoBlanks, true, true, false, false};
    case LineKind::AfterBody: return {true, C::BodyLine, R::WordSpace, true, false, false, true};
    case LineKind::Set: break;
    }
    return {true, C::HeadingWord, R::WordSpace, false, false, true, false};
}

// The device x where the ink ends of the text a line goes on after as a
// statement after its heading, as its kind finds that text (`text` is the
// line of a single text the set line `line` lays out, for every kind but a
// set line), or none.
std::optional<double> StatementInkBefore(FirstRunRule::Continues continues, PageRows rows, const PageDescription& page,
                                         const SetLine& line, const TextLine* text, const PageFont& body) {
    switch (continues) {
    case FirstRunRule::Continues::Nothing: break;
    case FirstRunRule::Continues::PageHeading:
        if (const TextLine* heading = HeadingBeforeBodyLine(page, *text))
            return TextInk(body, RowX(rows, heading->x, heading->y), heading->text).right;
        break;
    case FirstRunRule::Continues::BodyLine:
        if (const TextLine* before = BodyLineBefore(rows, page, *text))
            return TextInk(body, Trunc(RowX(rows, before->x, before->y) + page.shift.Pixels()), before->text).right;
        break;
    case FirstRunRule::Continues::HeadingWord: return HeadingInkBefore(rows, page, line, body);
    }
    return std::nullopt;
}

// The device x of a line's first run, of text `t` in `font`, by the rule of
// "Where a line stands" (kit/text_page.h) as the line's kind takes it
// (FirstRunRuleOf): at its place by the row and its shift; as a statement
// after the text its kind goes on after, from the ink of that text, within
// its kind's room; else, where its kind says so, after its item's marker;
// then, where its kind says so, clear of the page's links.  `text` is the
// line of a single text the set line `line` lays out (none for a set line).
double FirstRunX(PageRows rows, const PageDescription& page, LineKind kind, const SetLine& line, const TextLine* text,
                 const PageFont& body, double shift, const PageHeights& fit, const PageFont& font, const char* t) {
    const FirstRunRule rule = FirstRunRuleOf(kind);
    const double x = RowX(rule.byRow ? rows : nullptr, line.column.x, line.y, line.column.start) + shift -
                     (rule.shrinksWithHeading ? HeadingShrink(rows, page, line, fit) : 0);
    if (rule.onlyWithoutHeading && page.heading.count) return x;
    double placed = x;
    if (const std::optional<double> ink = StatementInkBefore(rule.continues, rows, page, line, text, body))
        placed = rule.room == FirstRunRule::Room::TwoBlanks ? XWithinBlanks(*ink, body, font, t, x)
                                                            : XAfterHeading(*ink, body, font, t, x);
    else if (rule.afterMarker) placed = XAfterMarker(rows, page, *text, font, x, fit);
    return rule.clearOfLinks ? ClearOfLinks(page, body, placed, line.y * Sy(), t) : placed;
}

// A line of a block laid out as the set line of its one run: printed, or
// measured (the right end of its ink).  Defined with the layout below.
void PrintTextLine(PageRows rows, const PageDescription& page, const LineBlock& block, const TextLine& line,
                   const PageFont& body, const PageHeights& fit);
double TextLineInkRight(PageRows rows, const PageDescription& page, const LineBlock& block, const TextLine& line,
                        const PageFont& body, const PageHeights& fit);

// Prints a block's lines, each where FirstRunX puts it, in the block's colour
// (left selected, with no lines too) and font.
void PrintLineBlock(PageRows rows, const PageDescription& page, const LineBlock& block, const PageFont& body,
                    const PageHeights& fit) {
    SetTextColor(ScreenDC, block.colour);
    for (int i = 0; i < block.lines.count; ++i) PrintTextLine(rows, page, block, block.lines.items[i], body, fit);
}

// Whether every line of the page (its body, heading, blocks and set
// lines) keeps its ink left of its margin at the heights of `fit`: its
// rightmost inked column lies left of the margin's device x (the margin
// times ScaleX in float, as ScaleX is and as the pages' checks take it).
bool PageFitsAt(const PageDescription& page, PageRows rows, const PageHeights& fit) {
    const double margin = static_cast<float>(page.right) * ScaleX;
    const auto inside = [margin](double inkRight) { return inkRight - 1 < margin; };
    const PageFont body = {fit.body, page.face, page.style};
    const auto blockFits = [&](const LineBlock& block) {
        for (int i = 0; i < block.lines.count; ++i)
            if (!inside(TextLineInkRight(rows, page, block, block.lines.items[i], body, fit))) return false;
        return true;
    };
    for (const LineBlock& block : LineBlocksOf(page, body, fit))
        if (!blockFits(block)) return false;
    return !page.setLines.count || inside(SetLinesInkRight(page, body, fit));
}

// The most pixels the fit lowers a page's height by, so that the heights a
// page can print in are few and known before it prints: start-up makes the
// fonts of each ready (RegisteredPageFonts).  The page tests measure every
// registered page on 4:3 clients from 640x480 to 2880x2160 and hold that it
// is enough; on a client of a few pixels no height fits, and the page
// prints at the lowest.
constexpr int MaxFitDrop = 2;

// The page's heights: its banded body height; where a line would ink past
// the page's margin at it, the largest height below it that keeps every
// line left of the margin.  (The bands' heights grow by steps, faster than
// the positions just above a threshold: at 960x720 a line of 3.14's first
// page inked past the window.)
//
// Measured once for each page at each scale, kept by the page's address; a
// page printed lower (PrintPage with a PageMove, the whole page) is measured as a moved
// copy and kept by the address of the page it moves (`owner`): the fit
// looks at rows and ink across, which a shift down leaves as they are.
PageHeights HeightsOf(const PageDescription& page, const PageDescription* owner = nullptr) {
    struct Fit {
        float scaleX = 0, scaleY = 0;
        PageHeights heights;
    };
    static std::map<const PageDescription*, Fit> fits;
    const int banded = page.height.Height();
    Fit& fit = fits[owner ? owner : &page];
    if (fit.scaleX == ScaleX && fit.scaleY == ScaleY && fit.heights.banded == banded) return fit.heights;
    const PageRows rows = &RowsOf(page);
    PageHeights heights = {banded, banded};
    while (heights.body > 1 && banded - heights.body < MaxFitDrop && !PageFitsAt(page, rows, heights)) --heights.body;
    fit = {ScaleX, ScaleY, heights};
    return heights;
}
}  // namespace

PageFont PageBodyFont(const PageDescription& page) { return {HeightsOf(page).body, page.face, page.style}; }

namespace {
// PrintPage of a page whose fit is kept as that of `owner` (the page itself,
// or the page a moved copy moves) and whose rule stands `ruleDown` pixels
// lower than its design y.
bool PrintPageAs(const PageDescription& page, const PageDescription& owner, int ruleDown) {
    if (TextHidden && !page.shownWhenHidden) return false;
    const PageRows rows = &RowsOf(page);
    if (page.box.pen != NoPen) {
        Select(page.box.pen);
        Select(page.box.brush);
        Rectangle(ScreenDC, Trunc(page.box.x1 * Sx()), Trunc(page.box.y1 * Sy()), Trunc(page.box.x2 * Sx()),
                  Trunc(page.box.y2 * Sy()));
        Select(ColorBrush(White));
    }
    const PageHeights heights = HeightsOf(page, &owner);
    const PageFont body = {heights.body, page.face, page.style};
    if (page.setsTextFontHeight) TextFontHeight = static_cast<short>(body.height);
    const TextLine title[] = {{page.title.x, page.title.y, page.title.text}};
    for (const LineBlock& block : LineBlocksOf(page, body, heights, page.title.text ? title : PageItems<TextLine>()))
        PrintLineBlock(rows, page, block, body, heights);
    if (page.setLines.count) PrintSetLines(rows, page, body, page.shift.Pixels(), 0, 0, heights, 0);
    if (page.rule.pen != NoPen) {
        Select(page.rule.pen);
        const double ruleY = page.rule.y * Sy() + ruleDown;
        DrawLine(page.rule.x0 * Sx(), ruleY, ScreenWidth, ruleY);
    }
    if (page.colourAfter != KeepColour) SetTextColor(ScreenDC, page.colourAfter.rgb);
    return true;
}
}  // namespace

bool PrintPage(const PageDescription& page) { return PrintPageAs(page, page, 0); }

namespace {
// The whole page `shiftY` design units lower, moved by whole device pixels
// (the product taken in float as the scale is).
bool PrintPageLower(const PageDescription& page, double shiftY) {
    // The texts' design y move by the whole pixels over the scale, the
    // quotient in float: each is then scaled as the page's own are.
    const int down = static_cast<int>(static_cast<float>(shiftY) * ScaleY);
    const double dy = down / ScaleY;
    const auto lower = [dy](const auto& items) {
        std::vector<std::remove_cvref_t<decltype(*items.items)>> copy(items.items, items.items + items.count);
        for (auto& l : copy) l.y += dy;
        return copy;
    };
    const std::vector<TextLine> heading = lower(page.heading), lines = lower(page.lines);
    const std::vector<SetLine> setLines = lower(page.setLines);
    std::vector<PageBlock> blocks(page.blocks.items, page.blocks.items + page.blocks.count);
    std::vector<std::vector<TextLine>> blockLines;
    for (const PageBlock& block : blocks) blockLines.push_back(lower(block.lines));
    PageDescription moved = page;
    moved.heading.items = heading.data();
    moved.lines.items = lines.data();
    moved.setLines.items = setLines.data();
    for (std::size_t b = 0; b < blocks.size(); ++b) blocks[b].lines.items = blockLines[b].data();
    moved.blocks.items = blocks.data();
    moved.title.y += dy;
    moved.box.y1 += dy;
    moved.box.y2 += dy;
    return PrintPageAs(moved, page, down);
}

// ------------------------------------------------------- the page registry
std::vector<RegisteredPage>& PageRegistry() {
    static std::vector<RegisteredPage> pages;
    return pages;
}
}  // namespace

void RegisterPage(const RegisteredPage& page) { PageRegistry().push_back(page); }
PageRegistrar::PageRegistrar(const char* illustration, const char* name, const PageDescription* page) {
    RegisterPage({illustration, name, page});
}

const RegisteredPage* RegisteredPages(int* count) {
    *count = static_cast<int>(PageRegistry().size());
    return PageRegistry().data();
}

// --------------------------------------------------- rows of a page's texts
namespace {

// The starts of a page's texts: its lines, heading, blocks' lines and the
// first runs of its set lines.
void AddStarts(const PageDescription& page, std::vector<TextStart>* starts) {
    const auto lines = [starts](const PageItems<TextLine>& items) {
        for (int i = 0; i < items.count; ++i) starts->push_back({items.items[i].x, items.items[i].y});
    };
    lines(page.lines);
    lines(page.heading);
    for (int b = 0; b < page.blocks.count; ++b) {
        const std::size_t first = starts->size();
        lines(page.blocks.items[b].lines);
        if (page.blocks.items[b].shift.Any())
            for (std::size_t i = first; i < starts->size(); ++i) (*starts)[i].banded = true;
    }
    for (int i = 0; i < page.setLines.count; ++i)
        starts->push_back({page.setLines.items[i].column.x, page.setLines.items[i].y});
}

const std::vector<TextStart>& RowsOf(const PageDescription& page) {
    // Gathered from the page's texts each time (a description copied onto
    // the stack and moved, as a page printed higher, has rows of its own),
    // and each distinct set kept once, so that the rows a printing page holds
    // stay where they are while it prints.
    std::vector<TextStart> starts;
    AddStarts(page, &starts);
    const auto less = [](const std::vector<TextStart>& a, const std::vector<TextStart>& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](const TextStart& s, const TextStart& t) {
                                                return std::tie(s.x, s.y, s.banded) < std::tie(t.x, t.y, t.banded);
                                            });
    };
    static std::set<std::vector<TextStart>, decltype(less)> kept(less);
    return *kept.insert(std::move(starts)).first;
}

}  // namespace

double PageTextX(const PageDescription& page, double x, double y) { return RowX(&RowsOf(page), x, y, x); }

double PageX(double columnX, double x) {
    const double scale = TextScale();
    // Where the text grows as ScaleX the piece stays exactly at x * ScaleX.
    if (x == columnX || scale == Sx()) return x * Sx();
    return columnX * Sx() + (x - columnX) * scale;
}

namespace {

// Whether texts of the page begin at design x on two rows or more: a
// column's margin.
bool BeginsRows(PageRows rows, double x) {
    double firstRow = 0;
    int count = 0;
    for (const TextStart& t : *rows)
        if (std::fabs(t.x - x) < 1 && (count == 0 || std::fabs(t.y - firstRow) >= RowTolerance)) {
            if (++count >= 2) return true;
            firstRow = t.y;
        }
    return false;
}

double RowX(PageRows rows, double x, double y, double columnX) {
    if (!rows || TextScale() >= Sx()) return PageX(columnX, x);
    const bool middle = InMiddleBands();
    // A row holding a block moved by corrections of its own by band was
    // placed by them at every band, the middle ones too: it keeps those
    // places.  (Below 800x600 a correction is its value at 800x600.)
    if (middle)
        for (const TextStart& t : *rows)
            if (t.banded && std::fabs(t.y - y) < RowTolerance) return PageX(columnX, x);
    if (BeginsRows(rows, x)) return PageX(columnX, x);
    double start = columnX;
    for (const TextStart& t : *rows)
        if (std::fabs(t.y - y) < RowTolerance && t.x < start) start = t.x;
    // Below 800x600, where small glyphs keep their widths least, a text
    // follows the nearest text before it on its row that begins at a
    // margin (an item's letter after its number): that one keeps its place.
    // The middle bands' rows keep the places their pages were set for, from
    // the row's leftmost text.
    if (!middle)
        for (const TextStart& t : *rows)
            if (std::fabs(t.y - y) < RowTolerance && t.x > start && t.x < x && BeginsRows(rows, t.x)) start = t.x;
    return PageX(start, x);
}


// ------------------------------------------------------- the runs' fonts
// The font of each kind of run of a page at the present scale, for its
// body's font (fitted) and its run fonts, each of these taking the body's
// fit `fit` (none for a label's runs).
struct RunFontSet {
    PageFont body, letter, italic, sign, index, small, symbolLetter, names, bodySign, smallItalic;
    RunFontSet(const PageFont& b, const RunStyle& fonts, const PageHeights& fit = {})
        : body(b),
          letter(FontOf(fonts.letter, fit)),
          italic{fonts.italic > 0 ? fit.Of(FixedHeight(fonts.italic).Height()) : b.height, Times, Italic},
          sign{fit.Of(FixedHeight(fonts.sign).Height()), Symbol, Regular},
          index{fit.Of(FixedHeight(fonts.index).Height()), Times, Regular},
          small{fit.Of(FixedHeight(fonts.small).Height()), Times, Regular},
          symbolLetter(FontOf(fonts.symbolLetter, fit)),
          names{fit.Of(FixedHeight(fonts.names).Height()), Times, Italic},
          bodySign{b.height, Symbol, Regular},
          smallItalic{small.height, Times, Italic} {}
    // A further face's font at the present scale and the fit.
    static PageFont FontOf(const RunFace& face, const PageHeights& fit) {
        return {fit.Of(FixedHeight(face.h).Height()), face.face, face.style};
    }
    // The font a run of this kind is set in (the body's for Body and for
    // the runs that print no text).
    const PageFont& Of(RunFont font) const {
        switch (font) {
        case RunFont::Italic: return italic;
        case RunFont::Symbol: return sign;
        case RunFont::Index: return index;
        case RunFont::Small: return small;
        case RunFont::Letter: return letter;
        case RunFont::SymbolLetter: return symbolLetter;
        case RunFont::NameItalic: return names;
        case RunFont::SymbolBody: return bodySign;
        case RunFont::SmallItalic: return smallItalic;
        default: return body;
        }
    }
};

// Sorts the fonts by height, face and style and keeps each once.
void KeepEachOnce(std::vector<PageFont>* fonts) {
    const auto key = [](const PageFont& f) { return std::make_tuple(f.height, f.face, f.style); };
    std::sort(fonts->begin(), fonts->end(), [&](const PageFont& a, const PageFont& b) { return key(a) < key(b); });
    fonts->erase(std::unique(fonts->begin(), fonts->end(),
                             [&](const PageFont& a, const PageFont& b) { return key(a) == key(b); }),
                 fonts->end());
}
}  // namespace

std::vector<PageFont> RegisteredPageFonts() {
    std::vector<PageFont> wanted;
    int count = 0;
    const RegisteredPage* pages = RegisteredPages(&count);
    for (int i = 0; i < count; ++i) {
        const PageDescription& page = *pages[i].page;
        if (page.title.text) wanted.push_back({FixedHeight(page.title.h).Height(), Times, Bold});
        // At the band's height and at each the fit may give (measured only
        // when the page is printed: measuring every page here would double
        // the start-up).
        const int banded = page.height.Height(), lowest = std::min(banded, std::max(1, banded - MaxFitDrop));
        for (int fitted = banded; fitted >= lowest; --fitted) {
            const PageHeights heights = {banded, fitted};
            const PageFont body = {heights.body, page.face, page.style};
            wanted.push_back(body);
            for (int r = 0; r < page.blocks.count; ++r) {
                const PageBlock& block = page.blocks.items[r];
                wanted.push_back({heights.Of(block.height.Height()), block.face, block.style});
            }
            for (const PageFont& f : SetLineFonts(page, body, heights)) wanted.push_back(f);
        }
    }
    KeepEachOnce(&wanted);
    return wanted;
}

namespace {

// The fonts the drawings label and write in, which no page table names:
// heights of 10 to 32 units of the 600-unit design height, and the further
// fonts of the caller's screens, scaled as the drawings scale them (by
// ScaleY, in double or in float) and as the texts do (FixedHeight); the
// usual sizes upright, italic and bold in the text face, upright and
// italic in the sign face.  A size first met in a step would otherwise
// wait there for the font's matching: a millisecond as a rule, ten and more
// for some sizes.  With the page fonts they stay well inside the
// platform's cache of font sets.
std::vector<PageFont> DrawingFonts(std::span<const ScreenFont> screens) {
    static const struct {
        FontFace face;
        FontStyle style;
    } kinds[] = {{Times, Regular}, {Times, Italic}, {Times, Bold}, {Symbol, Regular}, {Symbol, Italic}};
    std::vector<PageFont> fonts;
    auto scaled = [&fonts](int units, FontFace face, FontStyle style) {
        fonts.push_back({Trunc(units * Sy()), face, style});
        fonts.push_back({Trunc(units * ScaleY), face, style});  // a float product, as some write it
        fonts.push_back({FixedHeight(units).Height(), face, style});
    };
    for (int units = 10; units <= 32; ++units)
        for (const auto& k : kinds) scaled(units, k.face, k.style);
    for (const ScreenFont& s : screens) scaled(s.units, s.face, s.style);
    return fonts;
}

}  // namespace

void PrepareTextFonts(std::span<const ScreenFont> screens) {
    std::vector<PageFont> wanted = RegisteredPageFonts();
    const std::vector<PageFont> drawing = DrawingFonts(screens);
    wanted.insert(wanted.end(), drawing.begin(), drawing.end());
    // Each in the height drawing will ask the platform for: on a tiny
    // client many scaled heights come to the same one pixel, and no height
    // is too large to make ready that a large client draws in.
    for (PageFont& f : wanted) f.height = FontHeightAsked(f.height);
    KeepEachOnce(&wanted);
    std::vector<LOGFONTA> fonts;
    for (const PageFont& f : wanted) {
        LOGFONTA described;
        DescribeFont(&described, 0, f.height, f.face, f.style);
        fonts.push_back(described);
    }
    PrepareFonts(fonts.data(), static_cast<int>(fonts.size()));
}

namespace {

// The pen of a bar over a name in the colour given: a statement's blue name
// takes the rule's pen, as its degree ring does; a name in another base
// colour the thin pen of that colour; black (and any other colour) ThinPen(Black).
Pen BarPen(COLORREF colour, Pen rulePen) {
    return colour == BlueText ? rulePen : ThinPenOfColour(colour, ThinPen(Black));
}

// The brush that fills a multiplication dot of a line in the colour given:
// that of its base colour, ColorBrush(Black) for any other.
Brush BrushOfColour(COLORREF colour) {
    for (int k = 0; k < 16; ++k)
        if (ThinPenOfColour(colour, NoPen) == ThinPen(static_cast<Colour>(k)))
            return ColorBrush(static_cast<Colour>(k));
    return ColorBrush(Black);
}

// Logs a shape drawn in a page line (a ring, a bar, a sign) as a page text
// of the face "sign" whose ink is the shape's box, at the box's left on the
// line's row in the line's font: what a check of the page's lines measures.
void LogSign(const PageFont& lineFont, double lineY, const char* sign, const RECT& box) {
    SelectFont(0, lineFont.height, lineFont.face, lineFont.style);
    MarkPageSign(ScreenDC, box.left, Trunc(lineY), sign, &box);
    ReleaseFont();
}

// The boxes of the shapes as the platform inks them with a one-pixel pen: a
// line both its end points, an ellipse its box but the right and bottom.
RECT LineBox(double x1, double y1, double x2, double y2) {
    const int ax = Trunc(x1), ay = Trunc(y1), bx = Trunc(x2), by = Trunc(y2);
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1};
}
RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
RECT CircleBox(double cx, double cy, double r) { return {Trunc(cx - r), Trunc(cy - r), Trunc(cx + r), Trunc(cy + r)}; }


// ---------------------------------------------------- lines set by their gaps

PageFont SetFontOf(const SetFont& f, const RunFontSet& set) {
    return f.own ? PageFont{f.height.Height(), f.face, f.style} : set.Of(f.kind);
}

// The font of a set line's run: a font of its own height takes the page's fit.
PageFont SetRunFont(const SetFont& f, const RunFontSet& set, const PageHeights& fit) {
    PageFont font = SetFontOf(f, set);
    if (f.own) font.height = fit.Of(font.height);
    return font;
}

std::vector<PageFont> SetLineFonts(const PageDescription& page, const PageFont& body, const PageHeights& fit) {
    std::vector<PageFont> fonts;
    const RunFontSet set(body, page.runStyle, fit);
    for (int i = 0; i < page.setLines.count; ++i)
        for (const SetRun& r : page.setLines.items[i].runs)
            if (r.text) fonts.push_back(SetRunFont(r.font, set, fit));
    return fonts;
}

// The box of a sign set as a run with its ink's left at device x and its
// base at device y.
RECT SetSignBox(SignShape shape, double x, double y, double size) {
    switch (shape) {
    case SignShape::Triangle: {
        const int left = Trunc(x), base = Trunc(y), s = Trunc(size * ScaleY);
        return {left, Trunc(base - 0.85 * s), left + s + 1, base + 1};
    }
    case SignShape::Perpendicular: {
        const float s = static_cast<float>(size * ScaleY), left = static_cast<float>(x), base = static_cast<float>(y);
        return Union(LineBox(left, base, left + s, base), LineBox(left + 0.5 * s, base, left + 0.5 * s, base - s));
    }
    case SignShape::Angle: {
        const float s = static_cast<float>(size * ScaleY), right = static_cast<float>(x + s);
        const float base = static_cast<float>(y);
        return Union(LineBox(right, base, right - s, base), LineBox(right - s, base, right - 0.1 * s, base - 0.6 * s));
    }
    case SignShape::Dot: {
        const double r = 0.5 * size * ScaleY;
        return CircleBox(x + r, y, r);
    }
    }
    return {};
}

// A sign set as a run with its ink's left at device x and its base at
// device y, drawn in the pen selected; returns its box.
RECT DrawSetSign(SignShape shape, double x, double y, double size) {
    switch (shape) {
    case SignShape::Triangle: DrawTriangleSign(Trunc(x), Trunc(y), Trunc(size * ScaleY)); break;
    case SignShape::Perpendicular:
        DrawPerpSign(static_cast<float>(x), static_cast<float>(y), static_cast<float>(size * ScaleY));
        break;
    case SignShape::Dot: {
        const double r = 0.5 * size * ScaleY;
        DrawCircle(x + r, y, r);
        break;
    }
    case SignShape::Angle: {
        const float s = static_cast<float>(size * ScaleY);
        DrawAngleSign(static_cast<float>(x + s), static_cast<float>(y), s);
        break;
    }
    }
    return SetSignBox(shape, x, y, size);
}

// The character a shape stands for in the log of texts.
const char* SignText(SignShape shape) {
    switch (shape) {
    case SignShape::Triangle: return "△";
    case SignShape::Perpendicular: return "⊥";
    case SignShape::Angle: return "∠";
    case SignShape::Dot: return "·";
    }
    return "";
}


// A sign drawn in a page line, in the pen (and for a dot the brush)
// selected, logged as a sign of the line (LogSign) on the line's device
// row lineY: a shape with its ink's left at device x and its base at device
// baseY, `size` design units (times ScaleY) wide; a degree ring of radius r
// about device (cx, cy).  Each returns the right edge of its ink.
double PageSign(SignShape shape, const PageFont& line, double lineY, double x, double baseY, double size) {
    const RECT box = DrawSetSign(shape, x, baseY, size);
    LogSign(line, lineY, SignText(shape), box);
    return box.right;
}
double PageDegreeRing(const PageFont& line, double lineY, double cx, double cy, double r) {
    DrawCircle(cx, cy, r);
    const RECT box = CircleBox(cx, cy, r);
    LogSign(line, lineY, "°", box);
    return box.right;
}
}  // namespace

double PlaceX(const PagePlace& at) { return PageX(at.x, at.x) + at.shift.Pixels(); }

void PrintAtPagePlace(const PageFont& font, TextColour colour, const PagePlace& at, const char* text) {
    SetTextColor(ScreenDC, colour);
    PrintPiece(font, PlaceX(at), Sy(at.y), text);
}

void AddToPage(const PageDescription& page, const PageFont& font, TextColour colour, const PagePlace& at,
               const char* text) {
    if (TextHidden && !page.shownWhenHidden) return;
    PrintAtPagePlace(font, colour, at, text);
}

void PrintTextLines(double h, FontFace face, FontStyle style, TextColour colour,
                    std::initializer_list<TextLine> lines) {
    const PageFont font = LabelPageFont(h, face, style);
    for (const TextLine& line : lines) PrintAtPagePlace(font, colour, {line.x, line.y}, line.text);
}

namespace {

// The room (design units) a label's run at its own x that opens with a stop,
// comma, colon, semicolon or closing bracket keeps after the word before
// it, whose mark it is.
constexpr double MarkRoom = 1;

// One run of a set line as its layout places it: a text in its font at
// device (x, y) with its ink, or a mark (a ring, a bar, a sign) by its
// geometry and box.  `colour` is the text's colour or the mark's bar colour;
// `pen` the colour of the run a degree ring follows, which chooses its pen.
struct PlacedRun {
    const SetRun* run;
    PageFont font;
    double x, y;
    const char* text;
    InkSpan ink;
    COLORREF colour, pen;
    double x2, radius;  // a bar's right end; a ring's radius (centre x, y)
    RECT box;           // a mark's box
    double right;       // the right end of what the run inks, in pixels
    double size;        // a sign's size in design units, at the page's fit
};

// The layout of one set line: its runs placed in printing order, each from
// the ink of the runs before it.  `inkRight` is where the ink of the line so
// far ends (after its last text, ring, dot or sign: bars and degree rings
// after a number leave it); the texts among the runs are kept by their place
// in the layout, for the marks that refer back to them.
class SetLineLayout {
public:
    SetLineLayout(PageRows rows, const PageDescription& page, const SetLine& line, const PageFont& body, double shift,
                  int down, const PageHeights& fit)
        : rows(rows),
          page(page),
          line(line),
          body(body),
          shift(shift),
          fit(fit),
          fonts(body, page.runStyle, fit),
          down(down) {}
    // The layout of a block's line of a single text: a set line of one run
    // in the block's font and colour, at the line's place.
    SetLineLayout(PageRows rows, const PageDescription& page, const SetLine& line, const PageFont& body,
                  const PageHeights& fit, const LineBlock& block, const TextLine& text)
        : SetLineLayout(rows, page, line, body, block.shift, 0, fit) {
        ofBlock = {&block, &text};
    }
    // The layout of a drawing's label of runs: its first run at device
    // point p, in the fonts of a body of `body`, its runs at their own x at
    // the columns where the view `through` draws them (none: the unmoved
    // screen's).
    SetLineLayout(DevicePoint p, const View* through, const PageDescription& page, const SetLine& line,
                  const PageFont& body, const PageHeights& fit)
        : SetLineLayout(nullptr, page, line, body, 0, 0, fit) {
        ofLabel = {true, p, through, 0};
    }

    // Places the run after those placed so far.  A run that needs a text
    // before it (a mark, or a formula's second row) is left out when none
    // was placed; a sign may open its line.
    void Place(const SetRun& r) {
        if (NeedsTextBefore(r.placing.place) && written.empty()) return;
        switch (r.placing.place) {
        case SetPlace::RingAfterNumber: PlaceDegreeRing(r); return;
        case SetPlace::RingAfterInk: PlaceRingRun(r); return;
        case SetPlace::SignRun: PlaceSign(r); return;
        case SetPlace::BarOverRuns:
        case SetPlace::BarOverLetters:
        case SetPlace::BarOverText: PlaceBar(r); return;
        default: PlaceText(r); return;
        }
    }

    std::vector<PlacedRun> Runs() && { return std::move(placed); }
    // Where the ink of the line so far ends, fraction and all.
    double InkRight() const { return inkRight; }

private:
    static bool NeedsTextBefore(SetPlace place) {
        return place != SetPlace::AfterInk && place != SetPlace::CellAfter && place != SetPlace::OwnX &&
               place != SetPlace::SignRun && place != SetPlace::WithinBlanks;
    }

    // Whether nothing has been placed yet: the run stands at the line's place.
    bool Opens() const { return written.empty() && inkRight == 0; }

    // The device row of a run dy design units below the line (a line moved
    // lower by whole pixels, its set lines alone moved in steps, `down`
    // lower still).
    double RowY(double dy) const { return ofLabel.on ? ofLabel.at.y + Sy(dy) : line.y * Sy() + down + dy * Sy(); }
    // The device row of a ring's centre dy design units below the line,
    // taken to a whole row where `wholeRow` says (a black ring, so that the
    // dot keeps its round): a label's below its point, as its texts are.
    double RingRowY(double dy, bool wholeRow) const {
        if (ofLabel.on) {
            const double y = ofLabel.at.y + Sy(dy);
            return wholeRow ? Trunc(y) : y;
        }
        const double y = (line.y + dy) * Sy();
        return (wholeRow ? Trunc(y) : y) + down;
    }

    // A run's colour: its own, else its line's, where a line in PageColour
    // takes the page's body colour.
    COLORREF ColourOf(const SetRun& r) const {
        const TableColour colour = r.colour == LineColour ? line.colour : r.colour;
        return colour == PageColour ? page.colour : colour.rgb;
    }

    // The text `back` texts back (1: the last one placed).
    const PlacedRun& TextBack(int back) const {
        return placed[written[written.size() - std::clamp<std::size_t>(back, 1, written.size())]];
    }

    // A mark of the run, of its colour, at the run's row.
    PlacedRun Mark(const SetRun& r) const {
        const COLORREF colour = ColourOf(r);
        return {&r, body, 0, RowY(r.dy), nullptr, {}, colour, colour, 0, 0, {}, 0, 0};
    }

    // The device places of a set line's runs: the line's first run where the
    // line stands, Sy(dy) lower; a run at gap after the one before at inkRight
    // + Sx(gap) - its own ink's left, on Sy(y) + Sy(dy), where below 800x600 a
    // gap (of a text, a ring or a dot) is never less than its pixels at
    // 800x600, so that a unit's gap keeps its pixel; but there a run that opens
    // with a stop, comma, colon, semicolon or closing bracket keeps only a
    // pixel of a unit's gap and follows its word by the scaled gap, and a text
    // whose gap spans a degree ring set after the ink before counts the part
    // beyond the ring from the ring's right edge.
    //
    // Where a text gap units after the ink before begins.  Below 800x600 a
    // gap that spans a degree ring set after that ink (a full stop or the
    // next word after "60°") counts from the ring's right edge for its part
    // beyond the ring, since the gap keeps its pixels while the ring's
    // radius scales.
    double AfterGap(double gap) const {
        if (lastRing.reach >= 0 && gap > lastRing.reach && BelowDesignSize())
            return lastRing.right + GapAfterInk(gap - lastRing.reach);
        return inkRight + GapAfterInk(gap);
    }

    // A degree ring after the number before it (or after its first
    // numberBytes bytes), its centre centreAfterNumber after their ink, in
    // the pen its number's colour chooses; the ink before it stays where the
    // number's ends.
    void PlaceDegreeRing(const SetRun& r) {
        const PlacedRun& before = TextBack(1);
        const double after =
            r.placing.measures.ring.numberBytes > 0
                ? TextInk(before.font, before.x, before.text, r.placing.measures.ring.numberBytes).right
                : inkRight;
        const double ring = page.runStyle.ring;
        PlacedRun m = Mark(r);
        m.pen = before.colour;
        m.radius = ring * Sy() * fit.Ratio();
        // Below 800x600 the gap's part clear of the ring keeps its
        // pixels, while the radius scales.
        const double centreAfter = r.placing.measures.ring.centreAfterNumber;
        m.x = BelowDesignSize() && centreAfter > ring ? after + GapAfterInk(centreAfter - ring) + m.radius
                                                      : after + GapAfterInk(centreAfter);
        m.y = RingRowY(r.dy, false);
        m.box = CircleBox(m.x, m.y, m.radius);
        m.right = m.box.right;
        if (r.placing.measures.ring.numberBytes == 0) lastRing = {m.x + m.radius, centreAfter + ring};
        placed.push_back(m);
    }

    // A ring set after the ink before: it keeps at least its gap's pixels at 800x600
    // after the ink before (GapAfterInk), a black-filled one's centre lies
    // on a whole row, and the runs after it follow its right edge.
    void PlaceRingRun(const SetRun& r) {
        PlacedRun m = Mark(r);
        m.radius = page.runStyle.ring * Sy() * fit.Ratio();
        m.x = inkRight + GapAfterInk(r.gap) + m.radius;
        const bool dot = r.placing.measures.ring.fill == RingFill::Black;
        m.y = RingRowY(r.dy, dot);
        m.box = CircleBox(m.x, m.y, m.radius);
        m.right = m.box.right;
        inkRight = m.x + m.radius;
        ofLabel.writtenInkRight = inkRight;
        lastRing = {};
        placed.push_back(m);
    }

    // A sign set as a run: at the line's place when it opens the line, else
    // gap units after the ink before; the runs after it follow its ink.
    void PlaceSign(const SetRun& r) {
        PlacedRun m = Mark(r);
        const double opening = ofLabel.on ? ofLabel.at.x : PageX(line.column.start, line.column.x) + shift;
        m.x = Opens() ? opening : inkRight + GapAfterInk(r.gap);
        m.size = r.placing.measures.sign.size * fit.Ratio();
        m.box = SetSignBox(r.placing.measures.sign.shape, m.x, m.y, m.size);
        m.right = m.box.right;
        inkRight = m.box.right;
        ofLabel.writtenInkRight = inkRight;
        lastRing = {};
        placed.push_back(m);
    }

    // A bar from x to x2 on the run's row, measured on the texts before it;
    // it moves no ink.
    void PlaceBar(const SetRun& r) {
        PlacedRun m = Mark(r);
        const PlacedRun& before = TextBack(1);
        switch (r.placing.place) {
        case SetPlace::BarOverRuns:
            m.x = TextBack(r.placing.measures.barBack.texts).ink.left;
            m.x2 = inkRight + r.placing.measures.barBack.beyond * Sx();
            break;
        case SetPlace::BarOverLetters: {
            const std::string letters(before.text + r.placing.measures.letters.fromByte,
                                      r.placing.measures.letters.toByte - r.placing.measures.letters.fromByte);
            const InkSpan own = TextInk(before.font, 0, letters.c_str());
            const double inkRightOfLetters =
                TextInk(before.font, before.x, before.text, r.placing.measures.letters.toByte).right;
            m.x = inkRightOfLetters - (own.right - own.left) + Sx();
            m.x2 = inkRightOfLetters - r.placing.measures.letters.inside * Sx();
            break;
        }
        default: {  // BarOverText
            const auto place = [&before](int bytes) {
                return bytes ? TextInk(before.font, before.x, before.text, bytes).right : before.x;
            };
            m.x = place(r.placing.measures.barText.fromBytes) + r.placing.measures.barText.fromUnits * Sx();
            m.x2 = place(r.placing.measures.barText.toBytes) + r.placing.measures.barText.toUnits * Sx();
            break;
        }
        }
        m.box = LineBox(m.x, m.y, m.x2, m.y);
        m.right = m.box.right;
        placed.push_back(m);
    }

    // A text run in its font, at the x its place gives it.
    void PlaceText(const SetRun& r) {
        const PageFont font = ofBlock.block ? ofBlock.block->font : SetRunFont(r.font, fonts, fit);
        const char* t = r.text ? r.text : "";
        const InkSpan ink = TextInk(font, 0, t);
        const double x = TextX(r, font, t, ink);
        lastRing = {};
        const COLORREF colour = ColourOf(r);
        // The next run is placed from this run's place, fraction and
        // all: each run then stands where its gap puts it after the ink
        // before it, never closer than the whole pixels of the gap, and
        // a long line keeps its length (placed from each run's written
        // ink it would lose up to a pixel a run).
        inkRight = x + ink.right;
        written.push_back(placed.size());
        const double at = WrittenPixel(x);
        ofLabel.writtenInkRight = at + ink.right;
        placed.push_back(
            {&r, font, x, RowY(r.dy), t, {at + ink.left, at + ink.right}, colour, colour, 0, 0, {}, at + ink.right, 0});
    }

    // The device x a text run is written at: for the first run, the line's
    // place by the rule of its kind (FirstRunX; a label's, its point), else
    // by its place after the ink before, under a run before, within blanks,
    // or at its own x.
    double TextX(const SetRun& r, const PageFont& font, const char* t, const InkSpan& ink) const {
        if (Opens() && ofLabel.on) return ofLabel.at.x;
        if (Opens())
            return FirstRunX(rows, page, ofBlock.block ? ofBlock.block->kind : LineKind::Set, line, ofBlock.text, body,
                             shift, fit, font, t);
        if (ofLabel.on && (r.placing.place == SetPlace::CellAfter || r.placing.place == SetPlace::OwnX))
            return LabelX(r, font, t);
        switch (r.placing.place) {
        case SetPlace::CellAfter: return AfterGap(r.gap);
        case SetPlace::UnderRun: return TextBack(r.placing.measures.back.texts).x;
        case SetPlace::WithinBlanks: {
            // By the page's RunSpace, a blank being the widest of the
            // body's, the text before's and the run's own (WordSpaceBetween).
            const PageFont& before = written.empty() ? body : placed[written.back()].font;
            const double blank = WordSpaceBetween(body, before, font);
            switch (page.runStyle.space) {
            case RunSpace::TwoBlanks: return inkRight + 2 * blank - ink.left;
            case RunSpace::OneBlank: return inkRight + blank - ink.left;
            case RunSpace::WordSpace: return XWithinBlanksOf(inkRight, blank, font, t, inkRight);
            }
            return inkRight;
        }
        case SetPlace::OwnX: {
            // Below 800x600 the words before a run at its own x fall short
            // of where they reach at 800x600: there its ink stands no
            // further than two blanks of the body after them.
            const double lo = inkRight + GapAfterInk(r.gap);
            const double hi = BelowDesignSize() ? std::max(lo, inkRight + 2 * Blank(body)) + ink.right - ink.left : 1e9;
            return ColumnFittingInto(font, t, RowX(rows, r.placing.measures.ownX.at, line.y, line.column.start), lo,
                                     hi);
        }
        default:
            if (BelowDesignSize() && OpensWithMark(t)) return inkRight + GapBeforeRun(r.gap, t) - ink.left;
            return AfterGap(r.gap) - ink.left;
        }
    }

    // Where a label's run in its cell after the ink before, or at its own
    // x, is written: a cell its gap after that ink as a gap before a run
    // keeps it (GapBeforeRun); a run at its own x at the view's column for
    // it, moved right as far as it must to stand its gap clear of the ink
    // before as written, where a run that opens with a stop, comma, colon,
    // semicolon or closing bracket keeps only MarkRoom (its gap, if less).
    double LabelX(const SetRun& r, const PageFont& font, const char* t) const {
        if (r.placing.place == SetPlace::CellAfter) return inkRight + GapBeforeRun(r.gap, t);
        const double own = r.placing.measures.ownX.at;
        const double room = OpensWithMark(t) ? std::min(r.gap, MarkRoom) : r.gap;
        return std::max(ofLabel.through ? DesignXColumn(*ofLabel.through, own) : Sx(own),
                        ColumnAfterInk(ofLabel.writtenInkRight, room, font, t));
    }

    PageRows rows;
    const PageDescription& page;
    const SetLine& line;
    const PageFont& body;
    double shift;
    const PageHeights& fit;
    const RunFontSet fonts;
    const int down;  // how many whole pixels lower the line is moved
    // The block and the line of a single text it lays out, if it is one.
    struct {
        const LineBlock* block = nullptr;
        const TextLine* text = nullptr;
    } ofBlock;
    // The label of runs it lays out, if it is one: its place, its view, and
    // the ink before as written (for a run at its own x).
    struct {
        bool on = false;
        DevicePoint at = {0, 0};
        const View* through = nullptr;
        double writtenInkRight = 0;
    } ofLabel;

    std::vector<PlacedRun> placed;
    std::vector<std::size_t> written;  // the texts among them
    double inkRight = 0;
    // The degree ring after the last text's whole ink, if one was set: its
    // right edge on the device and its reach from that ink in design units.
    struct {
        double right = 0, reach = -1;
    } lastRing;
};

// A set line laid out: its runs in printing order.
std::vector<PlacedRun> LayOutSetLine(PageRows rows, const PageDescription& page, const SetLine& line,
                                     const PageFont& body, double shift, const PageHeights& fit, int down = 0) {
    SetLineLayout layout(rows, page, line, body, shift, down, fit);
    for (const SetRun& r : line.runs) layout.Place(r);
    return std::move(layout).Runs();
}

// A block's line laid out: its one run, where FirstRunX puts it.
std::vector<PlacedRun> LayOutTextLine(PageRows rows, const PageDescription& page, const LineBlock& block,
                                      const TextLine& text, const PageFont& body, const PageHeights& fit) {
    const SetLine line = {text.x, text.y, TableColour(block.colour), {}};
    const SetRun run = {RunFont::Body, 0, text.text};
    SetLineLayout layout(rows, page, line, body, fit, block, text);
    layout.Place(run);
    std::vector<PlacedRun> placed = std::move(layout).Runs();
    for (PlacedRun& p : placed) p.run = nullptr;  // the run is this routine's own
    return placed;
}

// The right end of the ink of a line laid out: of the runs' texts and marks.
double InkRightOf(const std::vector<PlacedRun>& placed) {
    double right = 0;
    for (const PlacedRun& p : placed) right = std::max(right, p.right);
    return right;
}

double TextLineInkRight(PageRows rows, const PageDescription& page, const LineBlock& block, const TextLine& line,
                        const PageFont& body, const PageHeights& fit) {
    return InkRightOf(LayOutTextLine(rows, page, block, line, body, fit));
}

double SetLinesInkRight(const PageDescription& page, const PageFont& body, const PageHeights& fit) {
    const PageRows rows = &RowsOf(page);
    double right = 0;
    for (int i = 0; i < page.setLines.count; ++i)
        right = std::max(right,
                         InkRightOf(LayOutSetLine(rows, page, page.setLines.items[i], body, page.shift.Pixels(), fit)));
    return right;
}

// Prints a run as its layout placed it, in a line whose row is device
// lineY, in the pens of the page's RunStyle `style`: a text in its font and
// colour, a mark in its pen and brush, logged as a sign of the line's body
// font `body`.
void PrintPlacedRun(const RunStyle& style, const PageFont& body, double lineY, const PlacedRun& p) {
    if (p.text) {
        SetTextColor(ScreenDC, p.colour);
        PrintPiece(p.font, p.x, p.y, p.text);
        return;
    }
    const SetRun& r = *p.run;
    switch (r.placing.place) {
    case SetPlace::RingAfterNumber:
    case SetPlace::RingAfterInk:
        if (r.placing.measures.ring.fill == RingFill::Open) {
            Select(style.rulePen);
            DrawCircleArcBetweenSlopes(p.x, p.y, p.radius, 0, 0, 0);
            LogSign(body, lineY, "°", p.box);
            break;
        }
        // Blue: a given value, in the rule's pen.
        Select(p.pen == BlueText ? style.rulePen : ThinPen(Black));
        Select(r.placing.measures.ring.fill == RingFill::Black ? ColorBrush(Black) : ColorBrush(White));
        PageDegreeRing(body, lineY, p.x, p.y, p.radius);
        break;
    case SetPlace::SignRun:
        Select(r.placing.pen ? *r.placing.pen : BarPen(p.colour, style.rulePen));
        if (r.placing.measures.sign.shape == SignShape::Dot) Select(BrushOfColour(p.colour));
        PageSign(r.placing.measures.sign.shape, body, lineY, p.x, p.y, p.size);
        break;
    case SetPlace::BarOverLetters:
    case SetPlace::BarOverRuns:
    case SetPlace::BarOverText:
        Select(r.placing.pen ? *r.placing.pen : BarPen(p.colour, style.rulePen));
        DrawLine(p.x, p.y, p.x2, p.y);
        LogSign(body, lineY, "¯", p.box);
        break;
    default: break;  // the texts, printed above
    }
}

void PrintTextLine(PageRows rows, const PageDescription& page, const LineBlock& block, const TextLine& line,
                   const PageFont& body, const PageHeights& fit) {
    for (const PlacedRun& p : LayOutTextLine(rows, page, block, line, body, fit))
        PrintPlacedRun(page.runStyle, body, line.y * Sy(), p);
}

void PrintSetLines(PageRows rows, const PageDescription& page, const PageFont& body, double shift, double dx, double dy,
                   const PageHeights& fit, int down) {
    // Set lines are printed after the page's other lines only because they
    // are placed by their ink: each run is in its own colour, and the text
    // colour selected before them is selected again when they are done.
    const COLORREF colourBefore = SetTextColor(ScreenDC, page.colour);
    for (int i = 0; i < page.setLines.count; ++i) {
        SetLine line = page.setLines.items[i];
        line.column.start += dx;
        line.column.x += dx;
        line.y += dy;
        const double lineY = line.y * Sy() + down;
        for (const PlacedRun& p : LayOutSetLine(rows, page, line, body, shift, fit, down)) {
            PrintPlacedRun(page.runStyle, body, lineY, p);
        }
    }
    SetTextColor(ScreenDC, colourBefore);
}


bool PrintSetLinesMoved(const PageDescription& page, double dx, double dy, double shift, int down) {
    if (TextHidden && !page.shownWhenHidden) return false;
    const PageFont body = PageBodyFont(page);
    if (page.setsTextFontHeight) TextFontHeight = static_cast<short>(body.height);
    PrintSetLines(nullptr, page, body, shift, dx, dy, HeightsOf(page), down);
    return true;
}
}  // namespace

bool PrintPage(const PageDescription& page, const PageMove& move) {
    if (move.moves == PageMove::Moves::WholePage) return PrintPageLower(page, move.dy);
    if (move.taken == PageMove::Taken::ToWholeRows) return PrintSetLinesMoved(page, 0, 0, 0, Trunc(move.dy * Sy()));
    return PrintSetLinesMoved(page, move.dx, move.dy, move.shift.Pixels(), 0);
}

double LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text, double right) {
    while (h > 1 && TextInk(LabelPageFont(h, face, style), x, text).right > right) h -= 1;
    return h;
}


namespace {
// The description a drawing's labels of runs are laid out by: the page
// fonts' and marks' defaults (DefaultRunStyle).
const PageDescription& LabelPage() {
    static const PageDescription page = {.height = FixedHeight(0), .colour = BlackText, .lines = {}};
    return page;
}
}  // namespace

double PrintSetLabel(DevicePoint p, std::span<const SetRun> runs, const View* through) {
    const PageFont body = {TextFontHeight, Times, Regular};
    const SetLine line = {0, 0, TableColour(GetTextColor(ScreenDC)), {}};
    const PageHeights none;
    SetLineLayout layout(p, through, LabelPage(), line, body, none);
    for (const SetRun& r : runs) layout.Place(r);
    const double inkRight = layout.InkRight();
    // A run in the line's colour takes the colour selected as it is
    // printed: that of the last run before it of a colour of its own.
    for (PlacedRun& placed : std::move(layout).Runs()) {
        if (placed.run->colour == LineColour) placed.colour = placed.pen = GetTextColor(ScreenDC);
        PrintPlacedRun(LabelPage().runStyle, body, p.y, placed);
    }
    return inkRight;
}

#include "kit/text_page.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/globals.h"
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

// The texts' starts of a page, by which its texts find their rows (RowX);
// a text written outside a page passes nullptr and has no rows.
using PageRows = const std::vector<TextStart>*;
const std::vector<TextStart>& RowsOf(const PageDescription& page);

// Where a text at design (x, y) stands on the device.  In the middle bands
// a page's heights are MiddleBandsFit of the scale its places follow, and a
// text that continues a row (a statement after its heading, a name or a
// subscript at its own x after the words before it) would stand that much
// too far right of them: there it stands at PageX(start, x), its distance
// into the row following the text, where start is the leftmost text of its
// page beginning on its row (or lineX, the column a piece or a set line
// names, where that lies further left).  A text that begins where texts of
// the page begin on two rows or more (a column's margin, the column of a
// second page beside the first) starts a row itself: PageX(lineX, x), as
// every text stands at every other size.
double RowX(PageRows rows, double x, double y, double lineX);
double RowX(PageRows rows, double x, double y) { return RowX(rows, x, y, x); }

// The scale of a page's text: its heights grow as ScaleY times the fit
// (ScaleX on every 4:3 client from 800x600 up outside the middle bands).
double TextScale() { return Sy() * PageFit(); }

// A Cyrillic letter takes two bytes: a length never ends inside one.
std::size_t WholeLetters(const char* text, std::size_t len) {
    const std::size_t n = std::strlen(text);
    if (len >= n) return n;
    while (len > 0 && (static_cast<unsigned char>(text[len]) & 0xC0) == 0x80) --len;
    return len;
}

// The ink of a text in a font, from the platform's layout of the text.
InkSpan MeasureInk(const PageFont& font, double x, const char* text) {
    InkSpan none = {x, x};
    if (!text || !*text) return none;
    LOGFONTA spec;
    DescribeFont(&spec, 0, font.height, font.face, font.style);
    HFONT handle = CreateFontIndirectA(&spec);
    if (!handle) return none;
    HGDIOBJ old = SelectObject(ScreenDC, handle);
    RECT ink = {0, 0, 0, 0};
    const BOOL ok = GetTextInkExtent(ScreenDC, text, static_cast<int>(std::strlen(text)), &ink);
    SelectObject(ScreenDC, old);
    DeleteObject(handle);
    if (!ok || ink.right <= ink.left) return none;
    return {x + ink.left, x + ink.right};
}

// Every text of a page is written marked as page text, so that the
// drivers' log tells a page's lines from the labels of the drawing.
void PageTextAt(int x, int y, const char* text) {
    MarkPageText(TRUE);
    TextAt(x, y, text);
    MarkPageText(FALSE);
}

void WritePiece(const PageFont& font, double x, double y, const char* text) {
    SelectFont(0, font.height, font.face, font.style);
    PageTextAt(Trunc(x), Trunc(y), text);
    ReleaseFont();
}

// The heights of a page at the present size: its body's banded height and
// the body's height fitted inside the picture (below); every other font of
// the page of a height of its own takes the same fit.
struct PageHeights {
    int banded = 0, body = 0;
    int Of(int height) const {
        if (body == banded || banded <= 0) return height;
        return std::max(1, Trunc(height * static_cast<double>(body) / banded));
    }
};

// The lines set by their gaps of a page, and the lines of runs of a page
// or, outside one (rows nullptr), alone (below).
void PrintSetLines(const PageDescription& page, const PageFont& body, const PageHeights& fit);
// The right end of the ink of a page's set lines, measured without drawing.
double SetLinesInkRight(const PageDescription& page, const PageFont& body, const PageHeights& fit);
void WriteRunLines(PageRows rows, const RunLine* lines, int count, const PageFont& body, const RunFonts& fonts,
                   double shift, COLORREF pageColour);
std::vector<PageFont> SetLineFonts(const PageDescription& page, const PageFont& body, const PageHeights& fit);

}  // namespace

// ------------------------------------------------------------------- lines
namespace {
// The lines, and the pieces below, of a page (in its rows) or alone.
void WriteLines(PageRows rows, const TextLine* lines, int count, int height, FontFace face, FontStyle style,
                double shift) {
    SelectFont(0, height, face, style);
    for (int i = 0; i < count; ++i)
        PageTextAt(Trunc(RowX(rows, lines[i].x, lines[i].y) + shift), Trunc(lines[i].y * Sy()), lines[i].text);
    ReleaseFont();
}

void WritePieces(PageRows rows, const TextPiece* pieces, int count, int height, FontFace face, FontStyle style,
                 double shift) {
    SelectFont(0, height, face, style);
    for (int i = 0; i < count; ++i) {
        const TextPiece& p = pieces[i];
        PageTextAt(Trunc(RowX(rows, p.x, p.y, p.lineX) + shift), Trunc(p.y * Sy()), p.text);
    }
    ReleaseFont();
}
}  // namespace

void PrintLines(const TextLine* lines, int count, int height, FontFace face, FontStyle style, double shift) {
    WriteLines(nullptr, lines, count, height, face, style, shift);
}

void PrintTitle(double x, double y, const char* text, double h, COLORREF colour) {
    SetTextColor(ScreenDC, colour);
    SelectFont(0, FixedHeight(h).Height(), Times, Bold);
    PageTextAt(Trunc(x * Sx()), Trunc(y * Sy()), text);
    ReleaseFont();
}

// ------------------------------------------------ pieces at their own x
double PageX(double lineX, double x) {
    const double scale = TextScale();
    // Where the text grows as ScaleX the piece stays exactly at x * ScaleX.
    if (x == lineX || scale == Sx()) return x * Sx();
    return lineX * Sx() + (x - lineX) * scale;
}

void PrintPieces(const TextPiece* pieces, int count, int height, FontFace face, FontStyle style, double shift) {
    WritePieces(nullptr, pieces, count, height, face, style, shift);
}

// ------------------------------------------------------------ measuring
InkSpan TextInk(const PageFont& font, double x, const char* text) { return MeasureInk(font, x, text); }

InkSpan TextInkN(const PageFont& font, double x, const char* text, std::size_t len) {
    const std::string head(text, WholeLetters(text, len));
    return MeasureInk(font, x, head.c_str());
}

// ------------------------------------------------ pieces placed by measure
double FitPieceInto(const PageFont& piece, const char* text, double x, double lo, double hi) {
    const InkSpan ink = MeasureInk(piece, 0, text);
    return FitSpanInto(x, ink.left, ink.right, lo, hi);
}

double FitSpanInto(double x, double a, double b, double lo, double hi) {
    if (hi - lo < b - a) return (lo + hi) / 2 - (a + b) / 2;
    if (x + a < lo) return lo - a;
    if (x + b > hi) return hi - b;
    return x;
}

namespace {

// The piece's ink gap units after device x inkRight, at device y; the x used.
double PieceAt(double inkRight, double gap, const PageFont& piece, const char* text, double y) {
    const double at = PieceXAfterInk(inkRight, gap, piece, text);
    WritePiece(piece, at, y, text);
    return at;
}

}  // namespace

double PieceAfterHead(const PageFont& body, double lineX, const char* line, std::size_t headLen, const PageFont& piece,
                      const char* text, double y, double gap) {
    const double end = TextInkN(body, lineX, line, headLen).right;
    return PieceAt(end, gap, piece, text, y);
}

double PieceXAfterInk(double inkRight, double gap, const PageFont& piece, const char* text) {
    return inkRight + gap * Sx() - MeasureInk(piece, 0, text).left;
}

double PieceAfterInk(double inkRight, double gap, const PageFont& piece, const char* text, double designY) {
    return PieceAt(inkRight, gap, piece, text, Sy(designY));
}

double PieceAfterText(const PageFont& body, double lineX, const char* line, const char* after, const PageFont& piece,
                      const char* text, double y, double gap) {
    const std::string s = line;
    const std::size_t at = s.rfind(after);
    const std::size_t headLen = at == std::string::npos ? s.size() : at + std::strlen(after);
    return PieceAfterHead(body, lineX, line, headLen, piece, text, y, gap);
}

double PieceAfterTextOnRow(const PageFont& body, double lineX, const char* line, const char* after,
                           const PageFont& piece, const char* text, double designY, double gap) {
    return PieceAfterText(body, lineX, line, after, piece, text, Sy(designY), gap);
}

double PieceAfterHeadOnRow(const PageFont& body, double lineX, const char* line, std::size_t headLen,
                           const PageFont& piece, const char* text, double designY, double gap) {
    return PieceAfterHead(body, lineX, line, headLen, piece, text, Sy(designY), gap);
}

double PieceBetween(const PageFont& body, double lineX, const char* line, std::size_t headLen, const PageFont& piece,
                    const char* text, double y) {
    const std::string s = line;
    headLen = WholeLetters(line, headLen);
    const double lo = TextInkN(body, lineX, line, headLen).right;
    double hi = lo;
    const std::size_t restAt = s.find_first_not_of(' ', headLen);
    if (restAt != std::string::npos) {
        const InkSpan rest = MeasureInk(body, 0, line + restAt);
        hi = MeasureInk(body, lineX, line).right - (rest.right - rest.left);
    }
    const InkSpan ink = MeasureInk(piece, 0, text);
    const double x = (lo + hi) / 2 - (ink.left + ink.right) / 2;
    WritePiece(piece, x, y, text);
    return x;
}

double PieceBetweenOnRow(const PageFont& body, double lineX, const char* line, std::size_t headLen,
                         const PageFont& piece, const char* text, double designY) {
    return PieceBetween(body, lineX, line, headLen, piece, text, Sy(designY));
}

void PrintPiece(const PageFont& font, double x, double y, const char* text) { WritePiece(font, x, y, text); }

void PrintPieceOnRow(const PageFont& font, double x, double designY, const char* text) {
    WritePiece(font, x, Sy(designY), text);
}

double RingOnRow(double x, double designY, double r) {
    DrawCircle(Trunc(x), DevY(designY), r);
    return x + r;
}

double PieceWithinBlanks(double inkRight, const PageFont& spacing, const PageFont& piece, const char* text, double x,
                         double y) {
    // A blank's advance: what it adds between two letters.
    const double blank = MeasureInk(spacing, 0, "n n").right - MeasureInk(spacing, 0, "nn").right;
    const double lead = MeasureInk(piece, 0, text).left;
    const double left = std::clamp(x + lead, inkRight + blank, inkRight + 2 * blank);
    const double at = left - lead;
    WritePiece(piece, at, y, text);
    return at;
}

double PieceWithinBlanksOnRow(double inkRight, const PageFont& spacing, const PageFont& piece, const char* text,
                              double x, double designY) {
    return PieceWithinBlanks(inkRight, spacing, piece, text, x, Sy(designY));
}

double PieceXClearOfInk(const PageFont& piece, const char* text, double x, double inkRight, double gap) {
    const InkSpan ink = MeasureInk(piece, 0, text);
    const double lo = inkRight + gap * Sx();
    return x + ink.left < lo ? lo - ink.left : x;
}

InkSpan SelectedTextInk(double x, const char* text, std::size_t len) {
    InkSpan none = {x, x};
    if (!text) return none;
    len = WholeLetters(text, len);
    RECT ink = {0, 0, 0, 0};
    if (!GetTextInkExtent(ScreenDC, text, static_cast<int>(len), &ink) || ink.right <= ink.left) return none;
    return {x + ink.left, x + ink.right};
}

double RingAfterNumber(const PageFont& font, double x, const char* number, double r, double gap) {
    return MeasureInk(font, x, number).right + gap * Sx() + r;
}

double RingAfterNumberInLine(double lineX, const char* line, const char* number, double r, double gap) {
    const char* at = std::strstr(line, number);
    const std::size_t len = at ? static_cast<std::size_t>(at - line) + std::strlen(number) : std::strlen(line);
    return SelectedTextInk(lineX, line, len).right + gap * Sx() + r;
}

// ------------------------------------------------------ page descriptions
namespace {
void PrintBlock(PageRows rows, int height, COLORREF colour, const PageItems<TextLine>& lines, FontFace face,
                FontStyle style, double shift, const PageItems<TextPiece>& pieces) {
    SetTextColor(ScreenDC, colour);
    if (lines.count) WriteLines(rows, lines.items, lines.count, height, face, style, shift);
    if (pieces.count) WritePieces(rows, pieces.items, pieces.count, height, face, style, shift);
}
}  // namespace

namespace {
// Whether any text of the page but its heading and the body line `own`
// stands on the row of design y (within a few design units, where a letter
// of another font sits): another body line, a piece, a block's line, a run
// line or a set line.
bool RowHoldsOtherText(const PageDescription& page, const TextLine& own) {
    const auto onRow = [&](double y) { return std::fabs(y - own.y) < 12; };
    for (int i = 0; i < page.lines.count; ++i)
        if (&page.lines.items[i] != &own && onRow(page.lines.items[i].y)) return true;
    for (int i = 0; i < page.pieces.count; ++i)
        if (onRow(page.pieces.items[i].y)) return true;
    for (int b = 0; b < page.runs.count; ++b) {
        const PageBlock& block = page.runs.items[b];
        for (int i = 0; i < block.lines.count; ++i)
            if (onRow(block.lines.items[i].y)) return true;
        for (int i = 0; i < block.pieces.count; ++i)
            if (onRow(block.pieces.items[i].y)) return true;
    }
    for (int i = 0; i < page.flow.count; ++i)
        if (onRow(page.flow.items[i].y)) return true;
    for (int i = 0; i < page.setLines.count; ++i)
        if (onRow(page.setLines.items[i].y)) return true;
    return false;
}

// The body of a page with a heading.  A body line on a heading's row, right
// of it, continues the heading as the next word of its sentence: its ink
// begins one to two blanks after the heading's ink (its own x where that
// lies in the room, else moved the least way into it).  A line whose row
// holds more texts, set from their own x, or that keeps blanks for a name
// set into it from the line's x, stays where they expect it, as do the
// other lines.
void PrintHeadedBody(const PageDescription& page, const PageFont& body) {
    const double shift = page.shift.Pixels();
    const PageRows rows = &RowsOf(page);
    SetTextColor(ScreenDC, page.colour);
    for (int i = 0; i < page.lines.count; ++i) {
        const TextLine& line = page.lines.items[i];
        const double x = RowX(rows, line.x, line.y) + shift, y = line.y * Sy();
        const TextLine* heading = nullptr;
        for (int h = 0; h < page.heading.count; ++h) {
            const TextLine& candidate = page.heading.items[h];
            if (candidate.y == line.y && candidate.x < line.x && !RowHoldsOtherText(page, line) &&
                !std::strstr(line.text, "   "))
                heading = &candidate;
        }
        if (heading) {
            const double headingInk = TextInk(body, Trunc(RowX(rows, heading->x, heading->y)), heading->text).right;
            PieceWithinBlanks(headingInk, body, body, line.text, x, y);
        } else {
            WritePiece(body, x, y, line.text);
        }
    }
    if (page.pieces.count)
        WritePieces(rows, page.pieces.items, page.pieces.count, body.height, body.face, body.style, shift);
}
}  // namespace

namespace {
// In design units: the right edge of the picture, less the unit no letter
// may ink into, and the margin a page's lines keep at 800x600.
constexpr double PictureInside = 799;
constexpr double PageMargin = 795;

// Whether every line and piece of the page (its body, heading, blocks and set
// lines) inks left of design x `right` at the heights of `fit`.
bool PageFitsAt(const PageDescription& page, PageRows rows, const PageHeights& fit, double right) {
    const double limit = right * Sx();
    const auto fits = [&](const PageFont& font, double x, const char* text) {
        return TextInk(font, Trunc(x), text).right <= limit;
    };
    const PageFont body = {fit.body, page.face, page.style};
    const double shift = page.shift.Pixels();
    const auto linesFit = [&](const PageFont& font, const PageItems<TextLine>& lines, double dx) {
        for (int i = 0; i < lines.count; ++i)
            if (!fits(font, RowX(rows, lines.items[i].x, lines.items[i].y) + dx, lines.items[i].text)) return false;
        return true;
    };
    const auto piecesFit = [&](const PageFont& font, const PageItems<TextPiece>& pieces, double dx) {
        for (int i = 0; i < pieces.count; ++i) {
            const TextPiece& p = pieces.items[i];
            if (!fits(font, RowX(rows, p.x, p.y, p.lineX) + dx, p.text)) return false;
        }
        return true;
    };
    if (!linesFit(body, page.lines, shift) || !linesFit(body, page.heading, 0) || !piecesFit(body, page.pieces, shift))
        return false;
    for (int i = 0; i < page.runs.count; ++i) {
        const PageBlock& run = page.runs.items[i];
        const PageFont font = {fit.Of(run.height.Height()), run.face, run.style};
        if (!linesFit(font, run.lines, run.shift.Pixels()) || !piecesFit(font, run.pieces, run.shift.Pixels()))
            return false;
    }
    return !page.setLines.count || SetLinesInkRight(page, body, fit) <= limit;
}

// The most pixels the fit lowers a page's height by: what it needs on every
// 4:3 client from 640x480 to 2880x2160, measured in steps of 16 (one at
// 960x720, two at 976x732 and 2400x1800); on a client of a few pixels no
// height fits.  Start-up makes the fonts of those heights ready.
constexpr int MaxFitDrop = 2;

// The page's heights: its banded body height; where its lines would ink
// into the picture's last unit at it, the largest height that keeps them
// left of the page margin.  (The bands' heights grow by steps, faster than
// the positions just above a threshold: at 960x720 a line of 3.14's first
// page inked past the window.)
PageHeights HeightsOf(const PageDescription& page) {
    struct Fit {
        float scaleX = 0, scaleY = 0;
        PageHeights heights;
    };
    // Measured once for each page at each scale.
    static std::map<const PageDescription*, Fit> fits;
    const int banded = page.height.Height();
    Fit& fit = fits[&page];
    if (fit.scaleX == ScaleX && fit.scaleY == ScaleY && fit.heights.banded == banded) return fit.heights;
    const PageRows rows = &RowsOf(page);
    PageHeights heights = {banded, banded};
    if (!PageFitsAt(page, rows, heights, PictureInside))
        while (heights.body > 1 && banded - heights.body < MaxFitDrop && !PageFitsAt(page, rows, heights, PageMargin))
            --heights.body;
    fit = {ScaleX, ScaleY, heights};
    return heights;
}
}  // namespace

PageFont PageBodyFont(const PageDescription& page) { return {HeightsOf(page).body, page.face, page.style}; }

bool PrintPage(const PageDescription& page) {
    if (TextHidden && !page.shownWhenHidden) return false;
    const PageRows rows = &RowsOf(page);
    if (page.box.pen != NoPen) {
        Select(page.box.pen);
        Select(page.box.brush);
        Rectangle(ScreenDC, Trunc(page.box.x1 * Sx()), Trunc(page.box.y1 * Sy()), Trunc(page.box.x2 * Sx()),
                  Trunc(page.box.y2 * Sy()));
        if (page.box.brushAfter != NoBrush) Select(page.box.brushAfter);
    }
    if (page.title.text) PrintTitle(page.title.x, page.title.y, page.title.text, page.title.h, page.title.colour);
    const PageHeights heights = HeightsOf(page);
    const int body = heights.body;
    if (page.setsTextFontHeight) TextFontHeight = static_cast<short>(body);
    if (page.heading.count) {
        PrintBlock(rows, body, page.headingColour, page.heading, page.face, page.style, 0, {});
        PrintHeadedBody(page, {body, page.face, page.style});
    } else {
        PrintBlock(rows, body, page.colour, page.lines, page.face, page.style, page.shift.Pixels(), page.pieces);
    }
    for (int i = 0; i < page.runs.count; ++i) {
        const PageBlock& run = page.runs.items[i];
        PrintBlock(rows, heights.Of(run.height.Height()), run.colour, run.lines, run.face, run.style,
                   run.shift.Pixels(), run.pieces);
    }
    if (page.flow.count) {
        TextFontHeight = static_cast<short>(body);
        WriteRunLines(rows, page.flow.items, page.flow.count, {body, page.face, page.style}, page.flowFonts,
                      (page.flowShifted ? page.shift.Pixels() : 0.0) + page.flowShift.Pixels(), page.colour);
    }
    if (page.setLines.count) PrintSetLines(page, {body, page.face, page.style}, heights);
    if (page.rule.pen != NoPen) {
        Select(page.rule.pen);
        DrawLine(page.rule.x0 * Sx(), page.rule.y * Sy(), ScreenWidth, page.rule.y * Sy());
    }
    if (page.colourAfter != KeepColour) SetTextColor(ScreenDC, page.colourAfter);
    return true;
}

// ------------------------------------------------------- the page registry
namespace {
std::vector<RegisteredPage>& PageRegistry() {
    static std::vector<RegisteredPage> pages;
    return pages;
}
}  // namespace

void RegisterPage(const RegisteredPage& page) { PageRegistry().push_back(page); }

const RegisteredPage* RegisteredPages(int* count) {
    *count = static_cast<int>(PageRegistry().size());
    return PageRegistry().data();
}

// --------------------------------------------------- rows of a page's texts
namespace {

// The starts of a page's texts: its lines, heading, pieces, blocks' lines
// and pieces, the first runs of its run lines and set lines.
void AddStarts(const PageDescription& page, std::vector<TextStart>* starts) {
    const auto lines = [starts](const PageItems<TextLine>& items) {
        for (int i = 0; i < items.count; ++i) starts->push_back({items.items[i].x, items.items[i].y});
    };
    const auto pieces = [starts](const PageItems<TextPiece>& items) {
        for (int i = 0; i < items.count; ++i) starts->push_back({items.items[i].x, items.items[i].y});
    };
    lines(page.lines);
    lines(page.heading);
    pieces(page.pieces);
    for (int b = 0; b < page.runs.count; ++b) {
        const std::size_t first = starts->size();
        lines(page.runs.items[b].lines);
        pieces(page.runs.items[b].pieces);
        if (page.runs.items[b].shift.Any())
            for (std::size_t i = first; i < starts->size(); ++i) (*starts)[i].banded = true;
    }
    for (int i = 0; i < page.flow.count; ++i) starts->push_back({page.flow.items[i].x, page.flow.items[i].y});
    for (int i = 0; i < page.setLines.count; ++i)
        starts->push_back({page.setLines.items[i].x, page.setLines.items[i].y});
}

const std::vector<TextStart>& RowsOf(const PageDescription& page) {
    // Gathered once for each page printed.
    static std::map<const PageDescription*, std::vector<TextStart>> rows;
    const auto found = rows.find(&page);
    if (found != rows.end()) return found->second;
    std::vector<TextStart>& starts = rows[&page];
    AddStarts(page, &starts);
    return starts;
}

}  // namespace

double PageTextX(const PageDescription& page, double x, double y) { return RowX(&RowsOf(page), x, y, x); }

namespace {

double RowX(PageRows rows, double x, double y, double lineX) {
    if (!rows || !InMiddleBands()) return PageX(lineX, x);
    // A row holding a block moved by corrections of its own by band was
    // placed by them at every band, the middle ones too: it keeps those
    // places.
    for (const TextStart& t : *rows)
        if (t.banded && std::fabs(t.y - y) < RowTolerance) return PageX(lineX, x);
    double start = lineX;
    double marginRow = 0;
    int marginRows = 0;
    for (const TextStart& t : *rows) {
        if (std::fabs(t.x - x) < 1 && (marginRows == 0 || std::fabs(t.y - marginRow) >= RowTolerance)) {
            marginRow = t.y;
            ++marginRows;
        }
        if (std::fabs(t.y - y) < RowTolerance && t.x < start) start = t.x;
    }
    if (marginRows >= 2) return PageX(lineX, x);
    return PageX(start, x);
}

}  // namespace

// ------------------------------------------------- lines written as runs
namespace {
// The font of each kind of run of a page at the present scale, for its
// body's font and its run fonts.
struct RunFontSet {
    PageFont body, faces[4], italic, bold, sign, index, index2, italic2, bodySign, indexItalic, indexSymbol;
    RunFontSet(const PageFont& b, const RunFonts& fonts)
        : body(b),
          italic{fonts.italic > 0 ? FixedHeight(fonts.italic).Height() : b.height, Times, Italic},
          bold{b.height, Times, Bold},
          sign{FixedHeight(fonts.sign).Height(), Symbol, Regular},
          index{FixedHeight(fonts.index).Height(), Times, Regular},
          index2{FixedHeight(fonts.index2).Height(), Times, Regular},
          italic2{FixedHeight(fonts.italic2).Height(), Times, Italic},
          bodySign{b.height, Symbol, Regular},
          indexItalic{index2.height, Times, Italic},
          indexSymbol{index2.height, Symbol, Regular} {
        for (int k = 0; k < 4; ++k)
            faces[k] = {FixedHeight(fonts.faces[k].h).Height(), fonts.faces[k].face, fonts.faces[k].style};
    }
    // The font a run of this kind is set in (the body's for Body and for
    // the runs that print no text).
    const PageFont& Of(RunFont font) const {
        switch (font) {
        case RunFont::Italic: return italic;
        case RunFont::Bold: return bold;
        case RunFont::Symbol:
        case RunFont::SymbolOn: return sign;
        case RunFont::Index: return index;
        case RunFont::Index2: return index2;
        case RunFont::Face1: return faces[0];
        case RunFont::Face2: return faces[1];
        case RunFont::Face3: return faces[2];
        case RunFont::Face4: return faces[3];
        case RunFont::Italic2: return italic2;
        case RunFont::SymbolBody:
        case RunFont::SymbolBodyUp: return bodySign;
        case RunFont::IndexItalic: return indexItalic;
        case RunFont::IndexSymbol: return indexSymbol;
        default: return body;
        }
    }
};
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
            for (int r = 0; r < page.runs.count; ++r) {
                const PageBlock& block = page.runs.items[r];
                wanted.push_back({heights.Of(block.height.Height()), block.face, block.style});
            }
            const RunFontSet set(body, page.flowFonts);
            for (int l = 0; l < page.flow.count; ++l)
                for (const PageRun& run : page.flow.items[l].runs)
                    if (run.text) wanted.push_back(set.Of(run.font));
            for (const PageFont& f : SetLineFonts(page, body, heights)) wanted.push_back(f);
        }
    }
    auto key = [](const PageFont& f) { return std::make_tuple(f.height, f.face, f.style); };
    std::sort(wanted.begin(), wanted.end(), [&](const PageFont& a, const PageFont& b) { return key(a) < key(b); });
    wanted.erase(std::unique(wanted.begin(), wanted.end(),
                             [&](const PageFont& a, const PageFont& b) { return key(a) == key(b); }),
                 wanted.end());
    return wanted;
}

namespace {

// The fonts the drawings label and write in, which no page table names:
// heights of 10 to 32 units of the 600-unit design height (and the few
// larger texts of the browser and the drawings), scaled as the
// drawings scale them (by ScaleY, in double or in float) and as the texts
// do (FixedHeight); upright, italic and bold in the text face, upright
// and italic in the sign face.  A size first met in a step would otherwise
// wait there for the font's matching: a millisecond as a rule, ten and more
// for some sizes.  With the page fonts they stay well inside the
// platform's cache of font sets.
std::vector<PageFont> DrawingFonts() {
    static const struct {
        FontFace face;
        FontStyle style;
    } kinds[] = {{Times, Regular}, {Times, Italic}, {Times, Bold}, {Symbol, Regular}, {Symbol, Italic}};
    // The larger texts of the browser's screens and of a few drawings, in
    // their own faces and styles: the contents' heading, the grids' chapter
    // titles, the big number of card 3.15, the level page of the game 3.18.
    static const struct {
        int units;
        FontFace face;
        FontStyle style;
    } larger[] = {
        {45, Times, Bold},    {25, Arial, BoldItalic}, {80, Arial, Regular},
        {40, Times, Regular}, {50, Times, Regular},    {60, Times, Regular},
    };
    std::vector<PageFont> fonts;
    auto scaled = [&fonts](int units, FontFace face, FontStyle style) {
        fonts.push_back({Trunc(units * Sy()), face, style});
        fonts.push_back({Trunc(units * ScaleY), face, style});  // a float product, as some write it
        fonts.push_back({FixedHeight(units).Height(), face, style});
    };
    for (int units = 10; units <= 32; ++units)
        for (const auto& k : kinds) scaled(units, k.face, k.style);
    for (const auto& l : larger) scaled(l.units, l.face, l.style);
    return fonts;
}

}  // namespace

void PrepareTextFonts() {
    std::vector<PageFont> wanted = RegisteredPageFonts();
    const std::vector<PageFont> drawing = DrawingFonts();
    wanted.insert(wanted.end(), drawing.begin(), drawing.end());
    // Each in the height drawing will ask the platform for: on a tiny
    // client many scaled heights come to the same one pixel, and no height
    // is too large to make ready that a large client draws in.
    for (PageFont& f : wanted) f.height = FontHeightAsked(f.height);
    auto key = [](const PageFont& f) { return std::make_tuple(f.height, f.face, f.style); };
    std::sort(wanted.begin(), wanted.end(), [&](const PageFont& a, const PageFont& b) { return key(a) < key(b); });
    wanted.erase(std::unique(wanted.begin(), wanted.end(),
                             [&](const PageFont& a, const PageFont& b) { return key(a) == key(b); }),
                 wanted.end());
    std::vector<LOGFONTA> fonts;
    for (const PageFont& f : wanted) {
        LOGFONTA described;
        DescribeFont(&described, 0, f.height, f.face, f.style);
        fonts.push_back(described);
    }
    PrepareFonts(fonts.data(), static_cast<int>(fonts.size()));
}

namespace {

bool EndsWithBlank(const char* s) { return s && *s && s[std::strlen(s) - 1] == ' '; }

// The pen of a bar over a name in the colour given: a statement's blue name
// takes the rule's pen, as its degree ring does; a name in another base
// colour the thin pen of that colour; black (and any other colour) ThinPen(Black).
Pen BarPen(COLORREF colour, Pen rulePen) {
    return colour == BlueText ? rulePen : ThinPenOfColour(colour, ThinPen(Black));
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

}  // namespace

bool PrintPageRuns(const RunLine* lines, int count, const PageFont& body, const RunFonts& fonts, double shift,
                   COLORREF pageColour) {
    if (TextHidden) return false;
    WriteRunLines(nullptr, lines, count, body, fonts, shift, pageColour);
    return true;
}

namespace {
void WriteRunLines(PageRows rows, const RunLine* lines, int count, const PageFont& body, const RunFonts& fonts,
                   double shift, COLORREF pageColour) {
    const RunFontSet set(body, fonts);
    InkSpan before = {0, 0}, earlier = {0, 0};
    const char* beforeText = nullptr;
    for (int l = 0; l < count; ++l) {
        const RunLine& line = lines[l];
        const COLORREF lineColour = line.colour == PageColour ? pageColour : line.colour;
        bool first = true;
        for (const PageRun& r : line.runs) {
            // The line's first run stands at the line's x; the others follow.
            const double runX = first ? line.x : 0;
            const double runY = line.y + r.dy;
            const COLORREF colour = r.colour == LineColour ? lineColour : r.colour;
            first = false;
            switch (r.font) {
            case RunFont::Rule:
                Select(fonts.rulePen);
                DrawLine(runX * Sx(), runY * Sy(), ScreenWidth, runY * Sy());
                continue;
            case RunFont::Bar:
            case RunFont::Bar2: {
                const double left = r.font == RunFont::Bar2 ? earlier.left : before.left;
                Select(BarPen(colour, fonts.rulePen));
                DrawLine(left, runY * Sy(), before.right, runY * Sy());
                LogSign(body, line.y * Sy(), "¯", LineBox(left, runY * Sy(), before.right, runY * Sy()));
                continue;
            }
            case RunFont::Degree: {
                Select(colour == BlueText ? fonts.rulePen : ThinPen(Black));  // blue: a statement
                Select(ColorBrush(White));
                const double radius = fonts.ring * Sy();
                const double cx = before.right + Sx() + radius;
                PageDegreeRing(body, line.y * Sy(), cx, (runY + 4) * Sy(), radius);
                earlier = before;
                before = {cx - radius, cx + radius};
                beforeText = "";
                continue;
            }
            default: break;
            }
            const char* text = r.text ? r.text : "";
            const PageFont* font = &set.Of(r.font);
            double dy = 0;
            switch (r.font) {
            case RunFont::Symbol: dy = -fonts.signRaise; break;
            case RunFont::Index:
            case RunFont::Index2:
            case RunFont::IndexItalic:
            case RunFont::IndexSymbol: dy = fonts.indexDrop; break;
            case RunFont::SymbolBodyUp: dy = -fonts.bodySignRaise; break;
            default: break;
            }
            const double y = (runY + dy) * Sy();
            SetTextColor(ScreenDC, colour);
            double x;
            if (runX > 0) {
                x = RowX(rows, runX, line.y) + shift;
                PrintPiece(*font, x, y, text);
            } else if (text[0] == ' ' || EndsWithBlank(beforeText)) {
                const double want = fonts.space == RunSpace::WordSpace  ? before.right
                                    : fonts.space == RunSpace::OneBlank ? before.right - 4 * font->height
                                                                        : before.right + 4 * font->height;
                x = PieceWithinBlanks(before.right, body, *font, text, want, y);
            } else {
                x = before.right + fonts.touchGap * Sx() - TextInk(*font, 0, text).left;
                PrintPiece(*font, x, y, text);
            }
            earlier = before;
            before = TextInk(*font, x, text);
            beforeText = text;
        }
    }
    SelectTextColour(BlackText);
}

// ---------------------------------------------------- lines set by their gaps

PageFont SetFontOf(const SetFont& f, const RunFontSet& set) {
    return f.own ? PageFont{f.height.Height(), f.face, f.style} : set.Of(f.kind);
}

// One text run written: where, in which font, and its ink.
struct WrittenRun {
    PageFont font;
    double x;
    const char* text;
    InkSpan ink;
    COLORREF colour;
};

// The font of a set line's run: a font of its own height takes the page's fit.
PageFont SetRunFont(const SetFont& f, const RunFontSet& set, const PageHeights& fit) {
    PageFont font = SetFontOf(f, set);
    if (f.own) font.height = fit.Of(font.height);
    return font;
}

std::vector<PageFont> SetLineFonts(const PageDescription& page, const PageFont& body, const PageHeights& fit) {
    std::vector<PageFont> fonts;
    const RunFontSet set(body, page.flowFonts);
    for (int i = 0; i < page.setLines.count; ++i)
        for (const SetRun& r : page.setLines.items[i].runs)
            if (r.text) fonts.push_back(SetRunFont(r.font, set, fit));
    return fonts;
}

// A sign set as a run with its ink's left at device x and its base at
// device y, drawn in the pen selected; returns its box.
RECT DrawSetSign(SignShape shape, double x, double y, double size) {
    switch (shape) {
    case SignShape::Triangle: {
        const int left = Trunc(x), base = Trunc(y), s = Trunc(size * ScaleY);
        DrawTriangleSign(left, base, s);
        return {left, Trunc(base - 0.85 * s), left + s + 1, base + 1};
    }
    case SignShape::Perpendicular: {
        const float s = static_cast<float>(size * ScaleY), left = static_cast<float>(x), base = static_cast<float>(y);
        DrawPerpSign(left, base, s);
        return Union(LineBox(left, base, left + s, base), LineBox(left + 0.5 * s, base, left + 0.5 * s, base - s));
    }
    case SignShape::Angle: {
        const float s = static_cast<float>(size * ScaleY), right = static_cast<float>(x + s);
        const float base = static_cast<float>(y);
        DrawAngleSign(right, base, s);
        return Union(LineBox(right, base, right - s, base), LineBox(right - s, base, right - 0.1 * s, base - 0.6 * s));
    }
    }
    return {};
}

// The character a shape stands for in the log of texts.
const char* SignText(SignShape shape) {
    switch (shape) {
    case SignShape::Triangle: return "△";
    case SignShape::Perpendicular: return "⊥";
    case SignShape::Angle: return "∠";
    }
    return "";
}

}  // namespace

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

double DegreeRingAfterNumberInPiece(const PageFont& font, double lineX, double lineY, const char* text,
                                    const char* number, double ringY, double r, double gap) {
    SelectFont(0, font.height, font.face, font.style);
    const double cx = RingAfterNumberInLine(lineX, text, number, Sy(r), gap);
    ReleaseFont();
    return PageDegreeRing(font, Sy(lineY), cx, Sy(ringY), Sy(r));
}

namespace {

double SetLinesInkRight(const PageDescription& page, const PageFont& body, const PageHeights& fit) {
    const RunFontSet set(body, page.flowFonts);
    const double shift = page.shift.Pixels();
    const PageRows rows = &RowsOf(page);
    double right = 0;
    // The runs as PrintSetLines places them: texts after the ink before them
    // or at their own x, signs and rings by their size; marks over or after
    // a run keep within the line's ink.
    for (int i = 0; i < page.setLines.count; ++i) {
        const SetLine& line = page.setLines.items[i];
        bool first = true;
        double inkRight = 0;
        for (const SetRun& r : line.runs) {
            switch (r.place) {
            case SetPlace::RingRun: inkRight += r.gap * Sx() + 2 * page.flowFonts.ring * Sy(); break;
            case SetPlace::Sign: {
                const double left = first ? PageX(line.lineX, line.x) + shift : inkRight + r.gap * Sx();
                inkRight = left + Trunc(r.at * ScaleY) + 1;
                first = false;
                break;
            }
            case SetPlace::AfterInk:
            case SetPlace::CellAfter:
            case SetPlace::OwnX: {
                const PageFont font = SetRunFont(r.font, set, fit);
                const char* text = r.text ? r.text : "";
                const InkSpan ink = TextInk(font, 0, text);
                double x;
                if (first) x = RowX(rows, line.x, line.y, line.lineX) + shift;
                else if (r.place == SetPlace::CellAfter) x = inkRight + r.gap * Sx();
                else if (r.place == SetPlace::OwnX)
                    x = FitPieceInto(font, text, RowX(rows, r.at, line.y, line.lineX), inkRight + r.gap * Sx(), 1e9);
                else x = inkRight + r.gap * Sx() - ink.left;
                inkRight = Trunc(x) + ink.right;
                first = false;
                break;
            }
            default: break;
            }
            right = std::max(right, inkRight);
        }
    }
    return right;
}

void PrintSetLines(const PageDescription& page, const PageFont& body, const PageHeights& fit) {
    const RunFontSet set(body, page.flowFonts);
    const double shift = page.shift.Pixels();
    // Set lines are printed after the page's other lines only because they
    // are placed by their ink: each run is in its own colour, and the text
    // colour selected before them is selected again when they are done.
    const COLORREF colourBefore = SetTextColor(ScreenDC, page.colour);
    const PageRows rows = &RowsOf(page);
    for (int i = 0; i < page.setLines.count; ++i) {
        const SetLine& line = page.setLines.items[i];
        const double lineY = line.y * Sy();
        std::vector<WrittenRun> written;
        double inkRight = 0;
        for (const SetRun& r : line.runs) {
            const double y = lineY + r.dy * Sy();
            // A mark needs the run it follows (a line never starts with one);
            // a sign may open its line, at the line's place.
            const bool mark = r.place != SetPlace::AfterInk && r.place != SetPlace::CellAfter &&
                              r.place != SetPlace::OwnX && r.place != SetPlace::Sign;
            if (mark && written.empty()) continue;
            const COLORREF barColour = r.colour == LineColour ? line.colour : r.colour;
            switch (r.place) {
            case SetPlace::DegreeRing: {
                const WrittenRun& before = written.back();
                const double after = r.from > 0 ? TextInkN(before.font, before.x, before.text, r.from).right : inkRight;
                Select(before.colour == BlueText ? page.flowFonts.rulePen : ThinPen(Black));
                Select(ColorBrush(White));
                PageDegreeRing(body, lineY, after + r.gap * Sx(), (line.y + r.dy) * Sy(), page.flowFonts.ring * Sy());
                continue;
            }
            case SetPlace::RingRun: {
                const double radius = page.flowFonts.ring * Sy();
                const double cx = inkRight + r.gap * Sx() + radius, cy = (line.y + r.dy) * Sy();
                Select(page.flowFonts.rulePen);
                DrawCircleArcBetweenSlopes(cx, cy, radius, 0, 0, 0);
                LogSign(body, lineY, "°", CircleBox(cx, cy, radius));
                inkRight = cx + radius;
                continue;
            }
            case SetPlace::Sign: {
                Select(BarPen(barColour, page.flowFonts.rulePen));
                const double left = written.empty() && inkRight == 0 ? PageX(line.lineX, line.x) + shift
                                                                     : inkRight + r.gap * Sx();
                inkRight = PageSign(r.shape, body, lineY, left, y, r.at);
                continue;
            }
            case SetPlace::BarOverRuns: {
                const std::size_t back = std::clamp<std::size_t>(r.from, 1, written.size());
                const WrittenRun& first = written[written.size() - back];
                Select(BarPen(barColour, page.flowFonts.rulePen));
                DrawLine(first.ink.left, y, inkRight + Sx(), y);
                LogSign(body, lineY, "¯", LineBox(first.ink.left, y, inkRight + Sx(), y));
                continue;
            }
            case SetPlace::BarOverLetters: {
                const WrittenRun& before = written.back();
                const std::string letters(before.text + r.from, r.to - r.from);
                const InkSpan own = TextInk(before.font, 0, letters.c_str());
                const double right = TextInkN(before.font, before.x, before.text, r.to).right;
                const double left = right - (own.right - own.left);
                Select(BarPen(barColour, page.flowFonts.rulePen));
                DrawLine(left + Sx(), y, right, y);
                LogSign(body, lineY, "¯", LineBox(left + Sx(), y, right, y));
                continue;
            }
            case SetPlace::BarAfterBytes: {
                const WrittenRun& before = written.back();
                const double left = TextInkN(before.font, before.x, before.text, r.from).right + r.gap * Sx();
                const double right = TextInkN(before.font, before.x, before.text, r.to).right;
                Select(BarPen(barColour, page.flowFonts.rulePen));
                DrawLine(left, y, right, y);
                LogSign(body, lineY, "¯", LineBox(left, y, right, y));
                continue;
            }
            default: break;
            }
            const PageFont font = SetRunFont(r.font, set, fit);
            const char* text = r.text ? r.text : "";
            const InkSpan ink = TextInk(font, 0, text);
            double x;
            if (written.empty() && inkRight == 0) x = RowX(rows, line.x, line.y, line.lineX) + shift;
            else if (r.place == SetPlace::CellAfter) x = inkRight + r.gap * Sx();
            else if (r.place == SetPlace::OwnX)
                x = FitPieceInto(font, text, RowX(rows, r.at, line.y, line.lineX), inkRight + r.gap * Sx(), 1e9);
            else x = inkRight + r.gap * Sx() - ink.left;
            COLORREF colour = r.colour == LineColour ? line.colour : r.colour;
            if (colour == PageColour) colour = page.colour;
            SetTextColor(ScreenDC, colour);
            PrintPiece(font, x, y, text);
            inkRight = x + ink.right;
            written.push_back({font, x, text, {x + ink.left, x + ink.right}, colour});
        }
    }
    SetTextColor(ScreenDC, colourBefore);
}

}  // namespace

// ------------------------------------------------ names flowing in a line
void NamesInLines(const PageDescription& page, const NameInLine* names, int count, COLORREF colour) {
    if (TextHidden) return;
    SetTextColor(ScreenDC, colour);
    const PageFont body = PageBodyFont(page);
    const PageFont italic = {body.height, Times, Italic};
    const PageFont symbol = {FixedHeight(22).Height(), Symbol, Regular};
    const PageFont index = {FixedHeight(14).Height(), Times, Regular};
    double inkRight = 0;
    for (int i = 0; i < count; ++i) {
        const NameInLine& name = names[i];
        const TextLine& line = page.lines.items[name.line];
        const bool symbolic = name.font == 'S' || name.font == 's';
        const PageFont& font = symbolic                               ? symbol
                               : name.font == 'i'                     ? index
                               : name.font == 'P' || name.font == 'p' ? body
                                                                      : italic;
        const double y = (line.y + (symbolic ? -2 : name.font == 'i' ? IndexDrop : 0)) * Sy();
        SetTextColor(ScreenDC, name.black ? 0 : colour);
        double x;
        if (name.head) {
            // The name's head must be the line's own start.
            if (std::strncmp(line.text, name.head, std::strlen(name.head)) != 0) continue;
            // A name that opens its line stands at the line's x.
            const std::size_t headLen = std::strlen(name.head);
            x = PieceAfterHead(body, RowX(&RowsOf(page), line.x, line.y, line.x), line.text, headLen, font, name.text,
                               y, headLen == 0 ? 0 : 5);
        } else {
            const double gap = name.font == 'i' || name.font == 'J'   ? 0.5
                               : name.font == 'p' || name.font == 's' ? 1
                                                                      : 5;
            x = inkRight + gap * Sx() - TextInk(font, 0, name.text).left;
            PrintPiece(font, x, y, name.text);
        }
        inkRight = TextInk(font, x, name.text).right;
        if (name.bar > 0) {
            Select(BarPen(name.black ? 0 : colour, page.flowFonts.rulePen));
            DrawLine(x, (line.y + 1) * Sy(), x + name.bar * Sx(), (line.y + 1) * Sy());
        }
    }
    SelectTextColour(BlackText);
}

void PageNameBars(const PageDescription& page, const PageNameBar* bars, int count) {
    const PageRows rows = &RowsOf(page);
    Select(ThinPen(Black));
    for (int i = 0; i < count; ++i) {
        const PageNameBar& b = bars[i];
        DrawLine(RowX(rows, b.x1, b.y), b.y * Sy(), RowX(rows, b.x2, b.y), b.y * Sy());
    }
}

void InkBar(double left, double right, double designY, double overhang) {
    InkBar(ThinPen(Black), left, right, designY, overhang);
}

void InkBar(Pen pen, double left, double right, double designY, double overhang) {
    Select(pen);
    DrawLine(left - Sx(overhang), Sy(designY), right + Sx(overhang), Sy(designY));
}

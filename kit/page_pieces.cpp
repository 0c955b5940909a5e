/*
 * Measures the ink of texts on ScreenDC and turns it into the device columns where neighbouring
 * pieces go. TextInk is the base: it truncates the column as PrintPiece does when writing, so
 * measured and written ink start from the same pixel. The placing functions measure from column 0
 * to get the ink's offsets, then add gaps or fit those offsets into a room.
 */
#include "kit/page_pieces.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kit/banded.h"
#include "kit/device.h"
#include "kit/page_ink.h"
#include "kit/surface.h"

// ------------------------------------------- rules shared with the page
double GapAfterInk(double gap) { return gap > 0 ? std::max(gap, gap * Sx()) : gap * Sx(); }

double TextScale() { return Sy() * PageFit(); }

bool BelowDesignSize() { return ScreenBand() == UpTo1 && TextScale() < Sx(); }

// At Sx() = 0.8 below the design size, a gap of 3 before a comma is 2.4 pixels, where GapAfterInk
// gives 3; a gap of 1 stays 1.
double GapBeforeRun(double gap, const char* text) {
    if (!BelowDesignSize() || !OpensWithMark(text)) return GapAfterInk(gap);
    return gap > 0 ? std::max(gap * Sx(), std::min(gap, 1.0)) : gap * Sx();
}

// The cut steps back while the byte just after it is a UTF-8 continuation byte: in two two-byte
// letters, len 3 becomes 2.
std::size_t WholeLetters(const char* text, std::size_t len) {
    const std::size_t n = std::strlen(text);
    // This also takes in WholeText and keeps text[len] inside the string.
    if (len >= n) return n;
    while (len > 0 && (static_cast<unsigned char>(text[len]) & 0xC0) == 0x80) --len;
    return len;
}

RECT TextInkBox(const PageFont& font, const char* text, std::size_t len) {
    RECT ink = {0, 0, 0, 0};
    if (!text || !len) return ink;
    LOGFONTA spec;
    DescribeFont(&spec, 0, font.height, font.face, font.style);
    HFONT handle = CreateFontIndirectA(&spec);
    if (!handle) return ink;
    HGDIOBJ old = SelectObject(ScreenDC, handle);
    const BOOL ok = GetTextInkExtent(ScreenDC, text, static_cast<int>(len), &ink);
    // The font must leave the device context before it is deleted; this also gives the caller back
    // its own selection.
    SelectObject(ScreenDC, old);
    DeleteObject(handle);
    if (!ok) ink = {0, 0, 0, 0};
    return ink;
}

void PageTextAt(int x, int y, const char* text) {
    MarkPageText(TRUE);
    TextAt(x, y, text);
    MarkPageText(FALSE);
}

// ------------------------------------------------------------ measuring
PageFont PageFont::ByRule(const Banded& height, FontFace face, FontStyle style) {
    return {height.Height(), face, style};
}

int WrittenPixel(double x) { return Trunc(x); }

// The ink comes from the platform's layout of the text, measured from the
// whole pixel it is written at.
InkSpan TextInk(const PageFont& font, double column, const char* text, std::size_t len) {
    const double at = WrittenPixel(column);
    // A null text is stopped here, because WholeLetters calls strlen on it.
    const RECT ink = TextInkBox(font, text, text ? WholeLetters(text, len) : 0);
    if (ink.right <= ink.left) return {at, at};
    return {at + ink.left, at + ink.right};
}

// ------------------------------------------------ pieces placed by measure
double ColumnFittingInto(const PageFont& font, const char* text, double column, double loColumn, double hiColumn) {
    // The piece inks from the pixel it is written at: it keeps its column
    // where that ink lies in the room.
    const InkSpan ink = TextInk(font, 0, text);
    const double at = WrittenPixel(column);
    const double fitted = FitSpanInto(at, ink.left, ink.right, loColumn, hiColumn);
    // A piece that fits keeps the fraction of its column. With ink offsets 1 to 31, column 20.7
    // stays 20.7 in a room from 10 to 60, but becomes 14 if the room ends at 45.
    return fitted == at ? column : fitted;
}

double FitSpanInto(double x, double a, double b, double lo, double hi) {
    if (hi - lo < b - a) return (lo + hi) / 2 - (a + b) / 2;
    if (x + a < lo) return lo - a;
    if (x + b > hi) return hi - b;
    return x;
}

// The test of text[0] is needed because strchr also finds the terminating zero, so an empty text
// would count as a mark.
bool OpensWithMark(const char* text) { return text[0] && std::strchr(".,:;)", text[0]); }

double ColumnAfterInk(double inkRightColumn, double designGap, const PageFont& font, const char* text) {
    // Subtracting the ink's own left offset puts the ink, not the cell, at the gap: ink ending at
    // 100, a gap of 4 pixels and an offset of 2 give column 102.
    return inkRightColumn + GapBeforeRun(designGap, text) - TextInk(font, 0, text).left;
}

void PrintPiece(const PageFont& font, double x, double y, const char* text) {
    SelectFont(0, font.height, font.face, font.style);
    PageTextAt(WrittenPixel(x), Trunc(y), text);
    ReleaseFont();
}

// ------------------------------------- measuring in the selected font
InkSpan TextInk(SelectedFontTag, double column, const char* text, std::size_t len) {
    const double at = WrittenPixel(column);
    InkSpan none = {at, at};
    if (!text) return none;
    len = WholeLetters(text, len);
    RECT ink = {0, 0, 0, 0};
    if (!GetTextInkExtent(ScreenDC, text, static_cast<int>(len), &ink) || ink.right <= ink.left) return none;
    return {at + ink.left, at + ink.right};
}

double DegreeRingCentreColumn(SelectedFontTag, double lineColumn, const char* line, const char* number, double designR,
                              double designGap) {
    const char* at = std::strstr(line, number);
    // The measured length runs from the line's start through the number: "45" in "at 45 and" gives
    // 3 + 2 = 5 bytes.
    const std::size_t len = at ? static_cast<std::size_t>(at - line) + std::strlen(number) : std::strlen(line);
    return TextInk(SelectedFont, lineColumn, line, len).right + GapAfterInk(designGap) + Sy(designR);
}

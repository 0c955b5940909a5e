// The letters of page words against the drawing: which pixels a word's
// letters ink, whether a screen still shows them, and where a drawing lies
// on them.  morlin-bench uses these to find drawing on page text (two
// walks, one with the pages shown, one with them hidden).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"

namespace page_ink {

// A page text as drawn: its origin, colour, font and string.
struct Word {
    int x = 0, y = 0;
    COLORREF colour = 0;
    std::string face;
    int height = 0, style = 0;  // style as TextRecord's
    std::string text;
    // The box its pixels ink (right and bottom exclusive), as drawn; not in
    // a words file's line.
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    // The same text at the same place in the same font, whatever its colour.
    bool operator==(const Word& o) const {
        return x == o.x && y == o.y && face == o.face && height == o.height && style == o.style && text == o.text;
    }
};

Word FromRecord(const headless::TextRecord& t);
// Whether the two words' ink boxes share a pixel.
bool InkMeets(const Word& a, const Word& b);
// One line of a words file, "X Y COLOUR FACE HEIGHT STYLE: TEXT" tab-separated
// up to the text, and back; false for a line that is none.
std::string ToLine(const Word& w);
bool FromLine(const std::string& line, Word* w);

// The pixels the word's letters ink, as offsets from its origin: the word
// drawn alone in its font (kept once drawn).
const std::vector<std::pair<int, int>>& Letters(const Word& w);

// A box of pixels, right and bottom exclusive.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// The ink box of each blank-separated run of the text (each word of a page
// line), as offsets from its origin, left to right; a run that inks
// nothing has none.
const std::vector<InkBox>& WordBoxes(const Word& w);

// How many of the word's letter pixels the framebuffer shows in its colour.
int Showing(const plat::Framebuffer* fb, const Word& w);

// The word's letter pixels where the framebuffer holds anything but the
// white of the screen, and the first of them (left to right, top down).
struct Covered {
    int pixels = 0;
    int firstX = 0, firstY = 0;
};
Covered DrawingOnLetters(const plat::Framebuffer* fb, const Word& w);

// The page texts a walk's screen still shows, as it follows them step by
// step: the texts, and for each piece printed right after a text of its
// line (a run of its own after the ink before it: a lone stop, comma,
// colon, semicolon or closing bracket, or an index of a few letters or
// digits in a smaller font), that text.
struct ShownWords {
    std::vector<Word> words;
    std::vector<std::pair<Word, Word>> marks;  // a piece and the text it follows
    void Clear() {
        words.clear();
        marks.clear();
    }
};
// After a step that printed the page texts `printed` (in their order) onto
// fb: each takes the place of the shown texts whose ink it meets (a page
// printed where another stood, or the same one again); then a text goes
// whose letters the screen no longer shows (fewer than half of them in its
// colour), and a piece goes with the text it follows, since a stop's or an
// index's few pixels under a later label or edge of its colour are no
// page.
void FollowShown(ShownWords* shown, const std::vector<Word>& printed, const plat::Framebuffer* fb);

// How far a drawing keeps from a word: no pixel of it within this many
// pixels of the word's ink box.
constexpr int Clearance = 1;

// The pixels within Clearance of the ink box of one of the text's words
// where the framebuffer holds anything but the white of the screen, and the
// first of them (the first word's first, left to right, top down).
Covered DrawingNearWords(const plat::Framebuffer* fb, const Word& w);

}  // namespace page_ink

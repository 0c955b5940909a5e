// page-lines: checks the lines of every page a walk drew, from the texts
// that morlin-bench --texts wrote for each recorded picture (with --shown,
// every text still on the picture's screen, so that a line is read on
// every picture it stays on, with what was drawn onto it later).
//
//   page-lines TEXTS WxH
//
// A page line is a band of texts seeded by any page text but a lone name,
// index or sign (a formula's line as much as a line of words), or in an
// item's picture a drawing's text of Cyrillic words (a question's
// statement);
// every text whose ink lies in that band right of the page's column (the
// leftmost ink of the picture's seeds) is one of its runs, a drawing's
// label too.  A text belongs to the band it shares more than half its rows
// with, the nearest one and of two as near the one it shares most rows
// with; a seed starts a band of its own where the band holds a word above
// or below it (a line of another page beside this one).  Each run is cut
// into its words, each word's ink drawn alone in the run's font; a sign
// drawn as a shape inside a line (a page text of the face "sign", its text
// the sign's character) is one word whose ink is its box.  Neighbouring
// words of a line are checked as a reader reads them, the room between
// them taken row by row (where an italic letter leans into the word before
// it):
//   - an overlap: they ink a pixel in common (a label on a word, a name on
//     its comma);
//   - a touch: two runs stand less than a word space apart (WordRoom), or,
//     joined by a bracket or a bar or set on as a formula's terms without a
//     blank ("2πR"), leave no pixel between their inks;
//   - a mark apart: a prime, or a full stop, comma or closing bracket of a
//     run of its own, or an index or power (a run of a smaller font set
//     below or above its letter), stands most of a blank (MarkRoom) or
//     more from the ink before it, or an index stands inside its letter;
//   - a hole: in a line of words, the room between two page words is wider
//     than two blanks beyond the blanks their strings carry between them (a
//     letter set at a fixed x that the words before it no longer reach),
//     unless other ink lies in it (a formula set above and below the line);
// a drawing's label in a line keeps a word space from its words and is
// held to nothing more.  A text that begins at the left margin of a column
// (where three page texts or more begin), or indented from it, starts that
// column's line, not a piece of the line left of it.  Every sign (a text
// of the Symbol face or a sign drawn as a shape), in a line or a drawing's
// label, keeps clear of the words beside it, and a relation a word space
// from its terms.  Every word of a page must lie inside the picture (the
// largest 4:3 picture of the window, whose pixels the texts stand in).
// A fault is printed once, with the first picture of its item that shows
// it and the words; a line that an item shows unchanged on several
// pictures is measured once.  Prints how many lines and pictures it
// measured; exits with 1 when it found a fault.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/win.h"

namespace {

struct Text {
    bool page;
    int x, y, height, style;
    std::string face, text;
    int left, top, right, bottom;
    bool Sign() const { return face == "sign"; }
};

// A word's ink drawn alone with its pen at (0, 0): its box (right and
// bottom exclusive) and its pixels, row by row.
struct Shape {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<uint8_t> bits;
    bool At(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom && bits[(y - top) * (right - left) + (x - left)];
    }
};

// The measures of one font: a prefix's advance, a word's ink, a blank.
class Measurer {
public:
    explicit Measurer(const Text& t) : dc_(CreateCompatibleDC(nullptr)) {
        const LOGFONTA spec = headless::FontOfText(t.height, t.style, t.face);
        font_ = CreateFontIndirectA(&spec);
        old_ = SelectObject(dc_, font_);
    }
    ~Measurer() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
        DeleteDC(dc_);
    }
    Measurer(const Measurer&) = delete;
    Measurer& operator=(const Measurer&) = delete;
    double Advance(const std::string& s) const {
        SIZE size = {0, 0};
        if (!s.empty()) GetTextExtentPoint32A(dc_, s.c_str(), static_cast<int>(s.size()), &size);
        return size.cx;
    }
    RECT Ink(const std::string& s) const {
        RECT ink = {0, 0, 0, 0};
        GetTextInkExtent(dc_, s.c_str(), static_cast<int>(s.size()), &ink);
        return ink;
    }
    double Blank() const { return Ink("n n").right - Ink("nn").right; }
    // The word's ink, written black on a white bitmap of its box.
    Shape Draw(const std::string& s) const {
        const RECT ink = Ink(s);
        Shape shape{ink.left, ink.top, ink.right, ink.bottom, {}};
        const int w = ink.right - ink.left, h = ink.bottom - ink.top;
        if (w <= 0 || h <= 0) return shape;
        HBITMAP bitmap = CreateCompatibleBitmap(dc_, w, h);
        HGDIOBJ old = SelectObject(dc_, bitmap);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, 0);
        TextOutA(dc_, -ink.left, -ink.top, s.c_str(), static_cast<int>(s.size()));
        const plat::Framebuffer* fb = plat::DcFramebuffer(dc_);
        shape.bits.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) shape.bits[y * w + x] = (plat::PixelAt(fb, x, y) & 0xFFFFFFu) != 0xFFFFFFu;
        SelectObject(dc_, old);
        DeleteObject(bitmap);
        return shape;
    }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

// The fonts met, each measured once, and the shapes of their words.
struct Font {
    std::unique_ptr<Measurer> measurer;
    double blank = 0;
    std::map<std::string, Shape> shapes;
};

Font& FontFor(const Text& t) {
    static std::map<std::tuple<std::string, int, int>, Font> fonts;
    Font& f = fonts[{t.face, t.height, t.style}];
    if (!f.measurer) {
        f.measurer = std::make_unique<Measurer>(t);
        f.blank = f.measurer->Blank();
    }
    return f;
}

const Shape& ShapeOf(const Text& t, const std::string& word) {
    Font& f = FontFor(t);
    auto it = f.shapes.find(word);
    if (it == f.shapes.end()) it = f.shapes.emplace(word, f.measurer->Draw(word)).first;
    return it->second;
}

struct Word {
    const Text* run;
    std::string text;
    int left, right, top, bottom;   // its ink's box on the screen (exclusive)
    int blanksBefore, blanksAfter;  // in its own string
    bool first = false;             // the first word of its string
    int penX = 0, penY = 0;         // where its shape's pen stands
    const Shape* shape = nullptr;   // none for a sign: its box is its ink
    bool At(int x, int y) const {
        if (x < left || x >= right || y < top || y >= bottom) return false;
        return !shape || shape->At(x - penX, y - penY);
    }
    // The leftmost and rightmost ink of a row, or false for none.
    bool Row(int y, int* from, int* to) const {
        if (y < top || y >= bottom) return false;
        if (!shape) {
            *from = left;
            *to = right - 1;
            return true;
        }
        int x = left;
        while (x < right && !At(x, y)) ++x;
        if (x == right) return false;
        int r = right - 1;
        while (!At(r, y)) --r;
        *from = x;
        *to = r;
        return true;
    }
};

bool HasCyrillicLetter(const std::string& s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const unsigned char c = s[i];
        if ((c == 0xD0 || c == 0xD1) && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) return true;
    }
    return false;
}

bool HasCyrillicWord(const std::string& s) {
    // Two Cyrillic letters in a row (UTF-8 lead bytes 0xD0, 0xD1).
    int run = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const unsigned char c = s[i];
        if ((c == 0xD0 || c == 0xD1) && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            if (++run >= 2) return true;
            ++i;
        } else {
            run = 0;
        }
    }
    return false;
}

// A word as a reader reads it: the Symbol face writes "'" as the sign
// "such that" (∋, "f₁ ∋ A"), no prime.
std::string SymbolRead(const Text& t, const std::string& word) {
    if (t.face != "Symbol") return word;
    std::string read;
    for (const char ch : word) read += ch == '\'' ? std::string("\xE2\x88\x8B") : std::string(1, ch);
    return read;
}

// The words of a run, each with its ink where the run put it.
void CutIntoWords(const Text& t, std::vector<Word>* words) {
    if (t.right <= t.left) return;  // a text without ink has no words
    if (t.Sign()) {
        words->push_back({&t, t.text, t.left, t.right, t.top, t.bottom, 0, 0, true, t.left, t.top, nullptr});
        return;
    }
    const Measurer& m = *FontFor(t).measurer;
    const std::string& s = t.text;
    size_t i = 0;
    int blanks = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++blanks;
            ++i;
            continue;
        }
        size_t end = s.find(' ', i);
        if (end == std::string::npos) end = s.size();
        const std::string word = s.substr(i, end - i);
        const int at = t.x + static_cast<int>(m.Advance(s.substr(0, i)));
        const Shape& shape = ShapeOf(t, word);
        if (shape.right > shape.left) {
            if (!words->empty() && words->back().run == &t) words->back().blanksAfter = blanks;
            const bool first = words->empty() || words->back().run != &t;
            words->push_back({&t, SymbolRead(t, word), at + shape.left, at + shape.right, t.y + shape.top,
                              t.y + shape.bottom, blanks, 0, first, at, t.y, &shape});
        }
        blanks = 0;
        i = end;
    }
    if (!words->empty() && words->back().run == &t) words->back().blanksAfter = blanks;
}

// Whether two words ink a pixel in common.
bool InksMeet(const Word& a, const Word& b) {
    const int left = std::max(a.left, b.left), right = std::min(a.right, b.right);
    const int top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a.At(x, y) && b.At(x, y)) return true;
    return false;
}

// The room a reader sees between a word and the word right of it: the
// fewest blank pixels between their inks in any row of the second, against
// the first's ink in that row or the rows next to it (so that inks meeting
// at a corner touch); where no rows meet so, the room between their boxes.
// Negative where the second's ink begins left of the first's.
int RoomBetween(const Word& a, const Word& b) {
    int room = 1 << 20;
    for (int y = std::max(a.top - 1, b.top); y < std::min(a.bottom + 1, b.bottom); ++y) {
        int from, to;
        if (!b.Row(y, &from, &to)) continue;
        for (int ya = y - 1; ya <= y + 1; ++ya) {
            int af, at;
            if (a.Row(ya, &af, &at)) room = std::min(room, from - at - 1);
        }
    }
    return room == 1 << 20 ? b.left - a.right : room;
}

bool StartsWithOneOf(const std::string& word, std::initializer_list<const char*> starts) {
    for (const char* m : starts)
        if (word.compare(0, std::strlen(m), m) == 0) return true;
    return false;
}

// Marks that stand at the ink before them: primes, and stops and closing
// brackets.
bool HasLetter(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (std::isalpha(c) || c == 0xD0 || c == 0xD1) return true;
    }
    return false;
}

// A prime is a word of primes and what may close them ("''", "'|", "').");
// one before letters opens a quotation.  A degree ring stands at its
// number as a prime stands at its letter ("30°").
bool IsPrime(const std::string& word) {
    return StartsWithOneOf(word, {"'", "\"", "\xE2\x80\xB2", "\xE2\x80\xB3", "\xC2\xB0"}) && !HasLetter(word);
}
bool IsMark(const std::string& word) {
    return IsPrime(word) || StartsWithOneOf(word, {".", ",", ";", ":", "!", "?", ")", "]"});
}

// Whether two runs set on without a word space between them: a bracket or
// bar closes the first or opens the second.
bool JoinedBy(const std::string& before, const std::string& after) {
    const std::string opens = "([|/", closes = ")]|/";
    return (!before.empty() && opens.find(before.back()) != std::string::npos) ||
           (!after.empty() && (closes.find(after.front()) != std::string::npos || after.front() == '('));
}

// The rows two words' inks share.
int SharedRows(const Word& a, const Word& b) { return std::min(a.bottom, b.bottom) - std::max(a.top, b.top); }

bool IsIndexText(const std::string& s) {
    if (s.empty() || s.size() > 3) return false;
    for (const char ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '\'') return false;
    return true;
}

// The last character of a word (UTF-8).
std::string LastMark(const std::string& word) {
    if (word.empty()) return "";
    size_t k = word.size() - 1;
    while (k > 0 && (static_cast<unsigned char>(word[k]) & 0xC0) == 0x80) --k;
    return word.substr(k);
}

// A sign that stands at the name after it: ∠ and Δ of the Symbol face
// ("∠ABC", "ΔABC", "Δz", "(∠ADB"), written as the letters their codes
// have.
bool IsPrefixSign(const Word& w) {
    const std::string last = LastMark(w.text);
    return w.run->face == "Symbol" && (last == "Р" || last == "D");
}

// The least room between two words, in blanks of their fonts: one blank
// between them leaves 0.8 of a blank or more from ink to ink in these
// fonts at every size, and two thirds of one (4 px at 800x600, "пл. Σ",
// "sin α") still reads as two words; 3 px there ("точкиA", "радиусаR")
// reads as one.
constexpr double WordRoom = 0.65;

// The room a mark or an index may keep from the ink before it, in blanks
// of the line: what a prime, a comma or an index leaves after its letter
// in these fonts (up to three quarters of a blank, as "X₁," sets it)
// passes; a blank does not.
constexpr double MarkRoom = 0.85;

struct Band {
    int top, bottom;
    std::vector<const Text*> runs;
    std::vector<const Text*> seeds;  // its page texts of words
};

int SharedRows(int top, int bottom, const Band& b) { return std::min(bottom, b.bottom) - std::max(top, b.top); }

bool SameBand(int top, int bottom, const Band& b) {
    return SharedRows(top, bottom, b) * 2 > std::min(bottom - top, b.bottom - b.top);
}

// How far a text stands left or right of a band's words (0 among them).
int Distance(const Text& t, const Band& b) {
    int d = 1 << 20;
    for (const Text* s : b.seeds) d = std::min(d, std::max({0, s->left - t.right, t.left - s->right}));
    return d;
}

// The band a page text of words belongs to: of those it shares more than
// half its rows with and that hold no word above or below it (a line of
// another page beside this one, set a few rows apart), the one it shares
// most rows with.
Band* SeedBandOf(const Text& t, std::vector<Band>* bands) {
    Band* best = nullptr;
    for (Band& b : *bands) {
        const bool above = std::any_of(b.seeds.begin(), b.seeds.end(), [&](const Text* s) {
            return s->y != t.y && s->left < t.right && t.left < s->right;
        });
        if (!SameBand(t.y, t.y + t.height, b) || above) continue;
        if (!best || SharedRows(t.y, t.y + t.height, b) > SharedRows(t.y, t.y + t.height, *best)) best = &b;
    }
    return best;
}

// The band any other text belongs to: of those it shares more than half
// its rows with, the nearest one, and of two as near the one it shares
// most rows with.
Band* BandOf(const Text& t, std::vector<Band>* bands) {
    Band* best = nullptr;
    for (Band& b : *bands) {
        if (!SameBand(t.y, t.y + t.height, b)) continue;
        if (!best || Distance(t, b) < Distance(t, *best) ||
            (Distance(t, b) == Distance(t, *best) &&
             SharedRows(t.y, t.y + t.height, b) > SharedRows(t.y, t.y + t.height, *best)))
            best = &b;
    }
    return best;
}

struct Check {
    int width, height;                // the window's
    int pictureWidth, pictureHeight;  // the picture's in it
    long lines = 0, measured = 0, pictures = 0, faults = 0;
    // What the item of the picture at hand has shown: its lines measured
    // (by their runs) and its faults printed.
    std::string item;
    std::set<std::string> linesSeen, faultsSeen;
};

void Fault(Check* c, const std::string& picture, const std::string& what) {
    if (!c->faultsSeen.insert(what).second) return;
    ++c->faults;
    std::printf("%s: %s\n", picture.c_str(), what.c_str());
}

std::string Px(int n) { return std::to_string(n) + " px"; }

// The runs of a line as one string, to know a line shown again.
std::string Signature(const Band& b) {
    std::string s;
    for (const Text* t : b.runs)
        s += std::to_string(t->page) + ' ' + std::to_string(t->x) + ' ' + std::to_string(t->y) + ' ' + t->face + ' ' +
             std::to_string(t->height) + ' ' + std::to_string(t->style) + ' ' + t->text + '\n';
    return s;
}

// A relation or an operation between two terms, which stands a word space
// from each: "=", "<", ">", and in the Symbol face ⊥, ≈, ± and the signs of
// sets (∩ ∪ ⊃ ⊇ ⊄ ⊂ ⊆ ∈ ∉, written as the letters their codes have).
bool IsRelation(const Word& w) {
    static const std::set<std::string> plain = {"=", "<", ">"};
    static const std::set<std::string> symbol = {"=", "<", ">", "^", "\xC2\xBB", "\xC2\xB1", "З", "И",
                                                 "Й", "К", "Л", "М", "Н",        "О",        "П"};
    return w.run->face == "Symbol" ? symbol.count(w.text) > 0 : plain.count(w.text) > 0;
}

void CheckLine(Check* c, const std::string& name, const Band& b, const std::vector<Text>& texts,
               const std::set<std::pair<int, int>>& lefts) {
    std::vector<Word> words;
    for (const Text* t : b.runs) CutIntoWords(*t, &words);
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& w) { return a.left < w.left; });
    // Texts stand in the picture's pixels, the largest 4:3 picture of the
    // window: a word past its edges is cut off, or stands on the margin
    // beside it, whatever room the window leaves.
    for (const Word& w : words)
        if (w.run->page && (w.left < 0 || w.right > c->pictureWidth))
            Fault(c, name,
                  "outside the picture: '" + w.text + "' inks " + std::to_string(w.left) + " to " +
                      std::to_string(w.right) + " of " + std::to_string(c->pictureWidth));
        else if (w.run->page && (w.top < 0 || w.bottom > c->pictureHeight))
            Fault(c, name,
                  "outside the picture: '" + w.text + "' inks rows " + std::to_string(w.top) + " to " +
                      std::to_string(w.bottom) + " of " + std::to_string(c->pictureHeight));
    // The left margins of the item's text columns: where page texts of
    // words begin on two rows or more of its pages (their pen x, which a
    // column's lines share whatever letter begins them).  A run that begins
    // at one of them, or indented from it by up to ten blanks (a paragraph),
    // right of the word before, starts a column of its own (two pages side
    // by side), not a piece of the line left of it.
    const auto startsColumn = [&](const Text& t, double before, double blank) {
        for (const auto& [margin, row] : lefts) {
            if (margin <= before || margin < t.x - 10 * blank || margin > t.x + 2) continue;
            std::set<int> rows;
            for (const auto& [x, y] : lefts)
                if (std::abs(x - margin) <= 2) rows.insert(y);
            if (rows.size() >= 2) return true;
        }
        return false;
    };
    // Whether other ink than the line's lies between two of its words: a
    // text of the picture outside the line whose ink meets the room
    // between them in the line's rows.
    const auto inkBetween = [&](const Word& a, const Word& w) {
        for (const Text& t : texts) {
            if (t.right <= t.left || std::find(b.runs.begin(), b.runs.end(), &t) != b.runs.end()) continue;
            if (t.left < w.left && t.right > a.right && t.top < b.bottom && t.bottom > b.top) return true;
        }
        return false;
    };
    // The texts that make the line: its page texts, and every text of a
    // line that a drawing writes (a question's statement).
    const bool drawnLine = std::any_of(b.seeds.begin(), b.seeds.end(), [](const Text* t) { return !t->page; });
    const auto lineText = [&](const Text& t) { return t.page || drawnLine; };
    // A formula's line (no Cyrillic word) sets its terms at fixed places:
    // only its words' touches and marks are measured, not its holes.
    const bool wordLine = std::any_of(b.seeds.begin(), b.seeds.end(),
                                      [](const Text* t) { return HasCyrillicWord(t->text); });
    // The line's own spacing: the median room between the words of one
    // string (a blank where it has none).
    std::vector<double> own;
    for (size_t k = 1; k < words.size(); ++k)
        if (words[k].run == words[k - 1].run && words[k].run->page && words[k].blanksBefore > 0)
            own.push_back(words[k].left - words[k - 1].right);
    std::sort(own.begin(), own.end());
    // A run of a smaller font (an index) set under a stop of another run
    // ("П ₃,", the index moved onto the comma after its letter) is measured
    // from the letter before that stop.
    const auto letterBefore = [&](size_t k) {
        size_t j = k - 1;
        const Text& rw = *words[k].run;
        const bool small = j > 0 && words[j].run != &rw && rw.height * 20 < words[j].run->height * 17 &&
                           IsIndexText(words[k].text) && IsMark(words[j].text) && !IsPrime(words[j].text);
        if (small)
            while (j > 0 && IsMark(words[j].text) && words[j].run != &rw) --j;
        return j;
    };
    for (size_t k = 1; k < words.size(); ++k) {
        const Word &a = words[letterBefore(k)], &w = words[k];
        const Text &ra = *a.run, &rw = *w.run;
        const std::string pair = "'" + a.text + "' and '" + w.text + "'";
        // A text written again over itself (a page redrawn in place, or in
        // another colour) is no second run.
        if (a.run != w.run && a.text == w.text && a.left == w.left && a.right == w.right) continue;
        const bool lineWords = lineText(ra) && lineText(rw);
        const int carried = a.blanksAfter + w.blanksBefore;
        // A word space of the line is a blank of its fonts (of the other's
        // where one is a sign, which has none, or a Symbol run, whose blank
        // is wider than the text's; a Symbol run's own beside a sign, as
        // after "= 90" its degree ring).
        const Text& fontA = ra.Sign() || (ra.face == "Symbol" && rw.face != "Symbol" && !rw.Sign()) ? rw : ra;
        const Text& fontW = rw.Sign() || (rw.face == "Symbol" && ra.face != "Symbol" && !ra.Sign()) ? ra : rw;
        const double blank = fontA.Sign() ? 0 : std::max(FontFor(fontA).blank, FontFor(fontW).blank);
        if (a.run != w.run && a.left < w.right && w.left < a.right && a.top < w.bottom && w.top < a.bottom &&
            InksMeet(a, w)) {
            Fault(c, name, "overlap: " + pair + " (" + Px(w.left - a.right) + ")");
            continue;
        }
        const int room = RoomBetween(a, w);
        const std::string roomSaid = Px(room) + " apart, a blank of " + Px(static_cast<int>(blank + 0.5));
        // A drawing's label beside a line is no run of it: it keeps clear
        // of the line's words as a word of it would, no more.
        if (!lineWords) {
            if (a.run == w.run || (!lineText(ra) && !lineText(rw))) continue;
            if (room <= 0) Fault(c, name, "touch: " + pair + " " + roomSaid + " (no pixel between)");
            else if (room < WordRoom * blank && !JoinedBy(a.text, w.text) && !IsMark(w.text) &&
                     (carried > 0 || HasCyrillicLetter(a.text) || HasCyrillicLetter(w.text)))
                Fault(c, name, "touch: " + pair + " " + roomSaid + " (less than a word space)");
            continue;
        }
        // An index or power: a run of a smaller font after its letter, set
        // below or above it (its pen or its ink lower or higher, or its
        // font's foot below the letter's), of a few letters, digits or
        // primes.  A relation has none: the name after a tall ∈ or ⊥ is
        // its right term.
        const bool index = a.run != w.run && !ra.Sign() && !rw.Sign() && !IsRelation(a) &&
                           rw.height * 20 < ra.height * 17 && IsIndexText(rw.text) &&
                           (rw.y + rw.height > ra.y + ra.height || rw.y < ra.y || w.bottom > a.bottom || w.top < a.top);
        // A stop or bracket in the run of the word before it is the
        // string's own wording; a prime stands at its letter wherever it is
        // written.
        const bool mark = IsPrime(w.text) || (a.run != w.run && IsMark(w.text));
        if (IsPrime(w.text) && carried > 0 && a.run == w.run) {
            Fault(c, name, "mark apart: " + pair + " " + roomSaid + " (a blank before a prime)");
            continue;
        }
        if (mark || index) {
            // A mark's or an index's room from its letter is that from the
            // letter's box where that is less (an index under the bar of a
            // П, a prime beside the hook of an italic f), and an index after
            // a primed letter stands after the primes.
            const int box = w.left - a.right;
            const int from = index && IsPrime(LastMark(a.text)) ? box : std::min(room, box);
            if (from >= MarkRoom * blank)
                Fault(
                    c, name,
                    "mark apart: " + pair + " " + Px(from) + " apart, a blank of " + Px(static_cast<int>(blank + 0.5)));
            else if (index && room < 0 && w.bottom > a.bottom)
                Fault(c, name, "index inside its letter: " + pair + " " + roomSaid);
            else if (a.run != w.run && room < 0 && SharedRows(a, w) * 2 > std::min(a.bottom - a.top, w.bottom - w.top))
                Fault(c, name, "touch: " + pair + " " + roomSaid + " (no pixel between)");
            continue;
        }
        if (a.run == w.run) continue;
        // Runs joined by a bracket or a bar, the terms of a formula set on
        // without a blank ("2πR") and an angle or triangle sign and its
        // name keep one pixel clear; any other two runs are two words, a
        // word space apart at least.
        const bool term = carried == 0 && !HasCyrillicLetter(a.text) && !HasCyrillicLetter(w.text);
        if (JoinedBy(a.text, w.text) || term || IsPrefixSign(a)) {
            if (room <= 0) Fault(c, name, "touch: " + pair + " " + roomSaid + " (no pixel between)");
            continue;
        }
        if (room < WordRoom * blank) {
            Fault(c, name, "touch: " + pair + " " + roomSaid + " (less than a word space)");
            continue;
        }
        if (!ra.page || !rw.page || !wordLine) continue;
        // The room they may keep: the blanks between them (the first's
        // after its word and the second's before its own), or the line's
        // own spacing where that is wider, and two blanks more.
        if (w.first && startsColumn(rw, a.right, blank)) continue;
        const double spacing = std::max(carried * blank, own.empty() ? blank : own[own.size() / 2]);
        const int gap = w.left - a.right;
        if (gap > spacing + 2 * blank + 1 && !inkBetween(a, w))
            Fault(c, name,
                  "hole: " + pair + " " + Px(gap) + " apart (" + std::to_string(carried) + " blanks of " +
                      Px(static_cast<int>(blank + 0.5)) + ", the line spaced " + Px(static_cast<int>(spacing + 0.5)) +
                      ")");
    }
}

// Whether two words' inks meet or touch (a pixel of one beside one of the
// other, at a corner too).
bool InksTouch(const Word& a, const Word& b) {
    const int left = std::max(a.left, b.left - 1), right = std::min(a.right, b.right + 1);
    const int top = std::max(a.top, b.top - 1), bottom = std::min(a.bottom, b.bottom + 1);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a.At(x, y))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (b.At(x + dx, y + dy)) return true;
    return false;
}

// A sign (a text of the Symbol face, or a shape drawn as a sign) keeps
// clear of every word beside it (sharing half its rows), in a page line or
// a drawing's label (a Σ set inside the brackets of "f''₀(Σ)"): their inks
// do not touch, and a relation stands a word space from the terms beside
// it (no "α =∠(").
void CheckSigns(Check* c, const std::string& name, const std::vector<Text>& texts) {
    for (const Text& sign : texts) {
        if ((sign.face != "Symbol" && !sign.Sign()) || sign.right <= sign.left) continue;
        Text body = sign;
        body.face = "Times New Roman";
        body.style = 0;
        const double blank = FontFor(body).blank;
        const int reach = static_cast<int>(blank) + 1;
        std::vector<Word> signWords;
        CutIntoWords(sign, &signWords);
        for (const Text& other : texts) {
            if (&other == &sign || other.right <= other.left || other.left > sign.right + reach ||
                other.right < sign.left - reach || other.top > sign.bottom + 1 || other.bottom < sign.top - 1)
                continue;
            if (other.text == sign.text && other.left == sign.left && other.right == sign.right) continue;
            std::vector<Word> words;
            CutIntoWords(other, &words);
            for (const Word& s : signWords)
                for (const Word& w : words) {
                    if (w.left > s.right + reach || w.right < s.left - reach ||
                        (std::min(w.bottom, s.bottom) - std::max(w.top, s.top)) * 2 <=
                            std::min(w.bottom - w.top, s.bottom - s.top))
                        continue;
                    // Named left to right, so that two signs side by side
                    // make one fault.
                    const bool signFirst = s.left <= w.left;
                    const Word &left = signFirst ? s : w, &right = signFirst ? w : s;
                    const std::string pair = "'" + left.text + "' and '" + right.text + "'";
                    // A sign's own index or prime stands at it.
                    const bool own = signFirst && (IsPrime(w.text) ||
                                                   (w.run->height * 20 < s.run->height * 17 && IsIndexText(w.text)));
                    if (own) continue;
                    if (InksTouch(s, w)) {
                        Fault(c, name, "sign touches: " + pair);
                        continue;
                    }
                    const int room = RoomBetween(left, right);
                    const bool smaller = right.run->height * 20 < left.run->height * 17;
                    if (room >= 0 && room < WordRoom * blank && (IsRelation(s) || IsRelation(w)) &&
                        !JoinedBy(left.text, right.text) && !IsMark(right.text) && !smaller)
                        Fault(c, name,
                              "sign crowds: " + pair + " " + Px(room) + " apart, a blank of " +
                                  Px(static_cast<int>(blank + 0.5)));
                }
        }
    }
}

// The text whose word an index or power follows: a text of a smaller font
// of a few letters, digits or primes that begins where a word of a larger
// one of its kind ends (from a blank inside its ink's end, an italic
// letter's overhang, to two blanks after it, so that an index set a blank
// on is still measured from it), its ink beside that word's (their rows
// meet, or at most a row lies between: "П₁" hangs from the foot of its
// П).  A dropped index hangs below its line's rows by more than half its
// own at some sizes ("A*₁," and the comma after it), yet reads with its
// letter: it belongs to the letter's line.  Of two such words the one it
// stands nearest across (a formula's Π₅ whose index also touches the Π of
// the line below), and of two as near the one whose rows it shares most
// (7.15's power b² of a formula line, which begins where "(− a, 0)" of the
// line above ends); none if none.
const Text* LetterOfIndex(const Text& t, const std::vector<Text>& texts) {
    if (t.Sign() || !IsIndexText(t.text)) return nullptr;
    const Text* letter = nullptr;
    int nearest = 1 << 20, shared = 0;
    for (const Text& r : texts) {
        if (&r == &t || r.Sign() || r.page != t.page || r.right <= r.left || t.height * 20 >= r.height * 17 ||
            t.top > r.bottom + 1 || t.bottom < r.top - 1)
            continue;
        const double blank = FontFor(r).blank;
        const int inside = static_cast<int>(blank + 0.5), reach = static_cast<int>(2 * blank + 0.5);
        if (t.left < r.left || t.left > r.right + reach) continue;
        std::vector<Word> words;
        CutIntoWords(r, &words);
        for (const Word& w : words) {
            const int off = t.left - w.right;
            const int rows = std::min(t.bottom, w.bottom) - std::max(t.top, w.top);
            if (off < -inside || off > reach || t.top > w.bottom + 1 || t.bottom < w.top - 1) continue;
            if (std::abs(off) < nearest || (std::abs(off) == nearest && rows > shared)) {
                nearest = std::abs(off);
                shared = rows;
                letter = &r;
            }
        }
    }
    return letter;
}

void CheckPicture(Check* c, const std::string& name, const std::vector<Text>& texts,
                  const std::set<std::pair<int, int>>& lefts) {
    CheckSigns(c, name, texts);
    // The page lines: bands of their seeds.
    std::vector<Band> bands;
    double column = 1e9;
    // A line's seeds: every page text but a lone name, index or sign (of up
    // to three letters, digits or primes, which joins the line it stands
    // in), so that a formula's line is read as a line of words is; and a
    // drawing's texts of Cyrillic words (a question's statement).
    // The browser's screens (the contents, a chapter's cards) write no
    // statements: there only page texts make lines.
    const bool item = !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
    const auto isSeed = [&](const Text& t) {
        if (t.right <= t.left) return false;
        return t.page ? !IsIndexText(t.text) : item && HasCyrillicWord(t.text);
    };
    for (const Text& t : texts) {
        if (!isSeed(t)) continue;
        column = std::min(column, double(t.left));
        if (Band* b = SeedBandOf(t, &bands)) b->seeds.push_back(&t);
        else bands.push_back({t.y, t.y + t.height, {}, {&t}});
    }
    if (bands.empty()) return;
    ++c->pictures;
    // Each text's band: a seed's own, an index's that of the word it
    // follows, any other the one BandOf finds.
    std::vector<Band*> bandOf(texts.size(), nullptr);
    std::vector<const Text*> letterOf(texts.size(), nullptr);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text& t = texts[i];
        if (t.right <= t.left || t.right <= column) continue;
        // A sign's rows are its line's font's, not its shape's.
        for (Band& seeded : bands)
            if (std::find(seeded.seeds.begin(), seeded.seeds.end(), &t) != seeded.seeds.end()) bandOf[i] = &seeded;
        if (!bandOf[i]) letterOf[i] = LetterOfIndex(t, texts);
        if (!bandOf[i] && !letterOf[i]) bandOf[i] = BandOf(t, &bands);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!letterOf[i]) continue;
        bandOf[i] = bandOf[letterOf[i] - texts.data()];
        if (!bandOf[i]) bandOf[i] = BandOf(texts[i], &bands);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        if (bandOf[i]) bandOf[i]->runs.push_back(&texts[i]);
    for (const Band& b : bands) {
        ++c->lines;
        if (!c->linesSeen.insert(Signature(b)).second) continue;
        ++c->measured;
        CheckLine(c, name, b, texts, lefts);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Check c{};
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &c.width, &c.height) != 2) {
        std::fprintf(stderr, "usage: page-lines TEXTS WxH\n");
        return 2;
    }
    plat::FitPicture(c.width, c.height, &c.pictureWidth, &c.pictureHeight);
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "page-lines: cannot read %s\n", argv[1]);
        return 2;
    }
    // The pictures in the order of the walk, each item's together.
    std::vector<std::pair<std::string, std::vector<Text>>> pictures;
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(": ");
        std::vector<std::string> f;
        std::stringstream head(line.substr(0, colon));
        for (std::string field; std::getline(head, field, '\t');) f.push_back(field);
        if (f.size() < 2) continue;
        if (pictures.empty() || pictures.back().first != f[0]) pictures.push_back({f[0], {}});
        if (f[1] == "title" || f.size() < 12 || colon == std::string::npos) continue;
        Text t;
        t.page = f[1] == "page";
        t.x = std::atoi(f[2].c_str());
        t.y = std::atoi(f[3].c_str());
        t.face = f[5];
        t.height = std::atoi(f[6].c_str());
        t.style = std::atoi(f[7].c_str());
        t.left = std::atoi(f[8].c_str());
        t.top = std::atoi(f[9].c_str());
        t.right = std::atoi(f[10].c_str());
        t.bottom = std::atoi(f[11].c_str());
        t.text = line.substr(colon + 2);
        pictures.back().second.push_back(t);
    }
    // An item's pictures are "ITEM-PRESSES"; a screen of the browser is a
    // picture of its own.
    const auto itemOf = [](const std::string& name) { return name.substr(0, name.rfind('-')); };
    std::map<std::string, std::set<std::pair<int, int>>> lefts;
    for (const auto& [name, texts] : pictures)
        for (const Text& t : texts)
            if (t.page && t.right > t.left && HasCyrillicWord(t.text)) lefts[itemOf(name)].insert({t.x, t.y});
    for (const auto& [name, texts] : pictures) {
        if (itemOf(name) != c.item) {
            c.item = itemOf(name);
            c.linesSeen.clear();
            c.faultsSeen.clear();
        }
        CheckPicture(&c, name, texts, lefts[itemOf(name)]);
    }
    std::printf(
        "page-lines: %ld lines of %ld pictures at %dx%d (a picture of %dx%d; %ld lines measured, the rest shown again), "
        "%ld faults\n",
        c.lines, c.pictures, c.width, c.height, c.pictureWidth, c.pictureHeight, c.measured, c.faults);
    return c.faults ? 1 : 0;
}

// page-lines: checks the lines of every page a walk drew, from the texts
// that morlin-bench --texts wrote for each recorded picture.
//
//   page-lines TEXTS WxH
//
// A page line is a band of texts written as page text (see MarkPageText)
// that holds a word of Cyrillic letters; every text whose ink lies in that
// band right of the page's column (the leftmost ink of the picture's page
// lines) is one of its runs, a drawing's label too.  Each run is cut into
// its words, each word's ink measured in the run's font, and neighbouring
// words of a line are checked:
//   - an overlap: they ink a pixel in common (a label on a word, a name on
//     its comma);
//   - a hole: the room between their inks is wider than two blanks beyond
//     the blanks their strings carry between them (a letter set at a fixed
//     x that the words before it no longer reach);
// and every word of a page must lie inside the client.  A text that
// begins at the left margin of a column (where three page texts or more
// begin), or indented from it, starts that column's line, not a piece of
// the line left of it.  Prints each fault
// with its picture's name and the words, and how many lines and pictures
// it measured; exits with 1 when it found a fault.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win.h"

namespace {

struct Text {
    bool page;
    int x, y, height, style;
    std::string face, text;
    int left, top, right, bottom;
};

struct Word {
    const Text* run;
    std::string text;
    double left, right;
    int blanksBefore, blanksAfter;  // in its own string
    bool first = false;             // the first word of its string
    double penX = 0;                // where the word alone is written
    int top = 0, bottom = 0;        // its ink's rows
};

// The measures of one font: a word's ink and a prefix's advance.
class Measurer {
public:
    explicit Measurer(const Text& t) : dc_(CreateCompatibleDC(nullptr)) {
        LOGFONTA spec;
        std::memset(&spec, 0, sizeof spec);
        spec.lfHeight = t.height;
        spec.lfWeight = t.style == 1 || t.style == 2 ? FW_BOLD : FW_NORMAL;
        spec.lfItalic = t.style == 2 || t.style == 3;
        std::snprintf(spec.lfFaceName, sizeof spec.lfFaceName, "%s", t.face.c_str());
        font_ = CreateFontIndirectA(&spec);
        old_ = SelectObject(dc_, font_);
    }
    ~Measurer() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
        DeleteDC(dc_);
    }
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

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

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

// The words of a run, each with its ink measured where the run put it.
void CutIntoWords(const Text& t, std::vector<Word>* words) {
    if (t.right <= t.left) return;  // a text without ink has no words
    const Measurer m(t);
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
        const double at = t.x + m.Advance(s.substr(0, i));
        const RECT ink = m.Ink(word);
        if (ink.right > ink.left) {
            if (!words->empty() && words->back().run == &t) words->back().blanksAfter = blanks;
            const bool first = words->empty() || words->back().run != &t;
            words->push_back({&t, word, at + ink.left, at + ink.right, blanks, 0, first, at,
                              static_cast<int>(t.y + ink.top), static_cast<int>(t.y + ink.bottom)});
        }
        blanks = 0;
        i = end;
    }
    if (!words->empty() && words->back().run == &t) words->back().blanksAfter = blanks;
}

// Whether two words ink a pixel in common: each is written alone, black on
// white, into a bitmap of the box where their inks' boxes meet.
bool InksMeet(const Word& a, const Word& b) {
    const int left = static_cast<int>(std::max(a.left, b.left)), right = static_cast<int>(std::min(a.right, b.right));
    const int top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
    if (right <= left || bottom <= top) return false;
    const int w = right - left, h = bottom - top;
    HDC screen = CreateCompatibleDC(nullptr);
    HDC dc[2] = {CreateCompatibleDC(screen), CreateCompatibleDC(screen)};
    HBITMAP bitmap[2] = {CreateCompatibleBitmap(screen, w, h), CreateCompatibleBitmap(screen, w, h)};
    const Word* word[2] = {&a, &b};
    HGDIOBJ oldBitmap[2], oldFont[2];
    HFONT font[2];
    for (int k = 0; k < 2; ++k) {
        oldBitmap[k] = SelectObject(dc[k], bitmap[k]);
        HPEN white = CreatePen(PS_SOLID, 1, 0xFFFFFF);
        HBRUSH paper = CreateSolidBrush(0xFFFFFF);
        HGDIOBJ oldPen = SelectObject(dc[k], white), oldBrush = SelectObject(dc[k], paper);
        Rectangle(dc[k], 0, 0, w + 1, h + 1);
        SelectObject(dc[k], oldPen);
        SelectObject(dc[k], oldBrush);
        DeleteObject(white);
        DeleteObject(paper);
        const Text& t = *word[k]->run;
        LOGFONTA spec;
        std::memset(&spec, 0, sizeof spec);
        spec.lfHeight = t.height;
        spec.lfWeight = t.style == 1 || t.style == 2 ? FW_BOLD : FW_NORMAL;
        spec.lfItalic = t.style == 2 || t.style == 3;
        std::snprintf(spec.lfFaceName, sizeof spec.lfFaceName, "%s", t.face.c_str());
        font[k] = CreateFontIndirectA(&spec);
        oldFont[k] = SelectObject(dc[k], font[k]);
        SetBkMode(dc[k], TRANSPARENT);
        SetTextColor(dc[k], 0);
        const std::string& text = word[k]->text;
        TextOutA(dc[k], static_cast<int>(word[k]->penX) - left, t.y - top, text.c_str(), static_cast<int>(text.size()));
    }
    bool meet = false;
    for (int y = 0; y < h && !meet; ++y)
        for (int x = 0; x < w && !meet; ++x)
            meet = GetPixel(dc[0], x, y) != 0xFFFFFF && GetPixel(dc[1], x, y) != 0xFFFFFF;
    for (int k = 0; k < 2; ++k) {
        SelectObject(dc[k], oldFont[k]);
        DeleteObject(font[k]);
        SelectObject(dc[k], oldBitmap[k]);
        DeleteObject(bitmap[k]);
        DeleteDC(dc[k]);
    }
    DeleteDC(screen);
    return meet;
}

struct Band {
    int top, bottom;
    std::vector<const Text*> runs;
};

bool SameBand(int top, int bottom, const Band& b) {
    const int overlap = std::min(bottom, b.bottom) - std::max(top, b.top);
    return overlap * 2 > std::min(bottom - top, b.bottom - b.top);
}

struct Check {
    int width, height;
    long lines = 0, pictures = 0, faults = 0;
};

void Fault(Check* c, const std::string& picture, const std::string& what) {
    ++c->faults;
    std::printf("%s: %s\n", picture.c_str(), what.c_str());
}

void CheckPicture(Check* c, const std::string& name, const std::vector<Text>& texts,
                  const std::set<std::pair<int, int>>& lefts) {
    // The page lines: bands of page texts with a Cyrillic word.
    std::vector<Band> bands;
    double column = 1e9;
    for (const Text& t : texts) {
        if (!t.page || t.right <= t.left || !HasCyrillicWord(t.text)) continue;
        column = std::min(column, double(t.left));
        auto it = std::find_if(bands.begin(), bands.end(),
                               [&](const Band& b) { return SameBand(t.y, t.y + t.height, b); });
        if (it == bands.end()) bands.push_back({t.y, t.y + t.height, {}});
    }
    if (bands.empty()) return;
    ++c->pictures;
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
    for (const Text& t : texts) {
        if (t.right <= t.left || t.right <= column) continue;
        for (Band& b : bands)
            if (SameBand(t.y, t.y + t.height, b)) {
                b.runs.push_back(&t);
                break;
            }
    }
    for (const Band& b : bands) {
        ++c->lines;
        std::vector<Word> words;
        for (const Text* t : b.runs) CutIntoWords(*t, &words);
        std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& w) { return a.left < w.left; });
        for (const Word& w : words)
            if (w.run->page && (w.left < 0 || w.right > c->width))
                Fault(c, name,
                      "outside the client: '" + w.text + "' inks " + std::to_string(int(w.left)) + " to " +
                          std::to_string(int(w.right)));
        // The line's own spacing: the median room between the words of
        // one string (a blank where it has none).
        std::vector<double> own;
        for (size_t k = 1; k < words.size(); ++k)
            if (words[k].run == words[k - 1].run && words[k].run->page && words[k].blanksBefore > 0)
                own.push_back(words[k].left - words[k - 1].right);
        std::sort(own.begin(), own.end());
        for (size_t k = 1; k < words.size(); ++k) {
            const Word &a = words[k - 1], &w = words[k];
            const double gap = w.left - a.right;
            const Text &ra = *a.run, &rw = *w.run;
            // Inks whose boxes meet may still keep apart (an index under
            // the primes of its letter, an italic letter's overhang over
            // the comma after it): only a pixel both ink is an overlap.
            const bool inkMeets = gap < 0 && InksMeet(a, w);
            if (a.run == w.run) continue;
            // A text written again over itself (a page redrawn in place,
            // or in another colour) is no second run.
            if (a.text == w.text && a.left == w.left && a.right == w.right) continue;
            if (inkMeets) {
                Fault(c, name, "overlap: '" + a.text + "' and '" + w.text + "' (" + std::to_string(int(gap)) + " px)");
                continue;
            }
            // A drawing's label beside a line is no run of it: only its
            // overlaps count.
            if (!ra.page || !rw.page) continue;
            // The room they may keep: the blanks between them (the first's
            // after its word and the second's before its own), or the
            // line's own spacing where that is wider, and two blanks more.
            const int carried = a.blanksAfter + w.blanksBefore;
            const double blank = std::max(Measurer(ra).Blank(), Measurer(rw).Blank());
            if (w.first && startsColumn(rw, a.right, blank)) continue;
            const double spacing = std::max(carried * blank, own.empty() ? blank : own[own.size() / 2]);
            if (gap > spacing + 2 * blank + 1)
                Fault(c, name,
                      "hole: '" + a.text + "' and '" + w.text + "' " + std::to_string(int(gap)) + " px apart (" +
                          std::to_string(carried) + " blanks of " + std::to_string(int(blank + 0.5)) +
                          " px, the line spaced " + std::to_string(int(spacing + 0.5)) + " px)");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Check c{};
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &c.width, &c.height) != 2) {
        std::fprintf(stderr, "usage: page-lines TEXTS WxH\n");
        return 2;
    }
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
    for (const auto& [name, texts] : pictures) CheckPicture(&c, name, texts, lefts[itemOf(name)]);
    std::printf("page-lines: %ld lines of %ld pictures at %dx%d, %ld faults\n", c.lines, c.pictures, c.width, c.height,
                c.faults);
    return c.faults ? 1 : 0;
}

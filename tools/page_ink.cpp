#include "tools/page_ink.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

namespace page_ink {

namespace {

// A framebuffer's pixel is 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
uint32_t PixelColour(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

constexpr uint32_t ScreenWhite = 0xFFFFFF;

// Room around the word on the surface it is drawn alone on.
constexpr int Margin = 4;

// The word drawn alone: its letter pixels, and the ink box of each of its
// blank-separated runs, both as offsets from its origin.
struct Alone {
    std::vector<std::pair<int, int>> letters;
    std::vector<InkBox> words;
};

// The byte ranges [begin, end) of the text's blank-separated runs.
std::vector<std::pair<int, int>> Runs(const std::string& text) {
    std::vector<std::pair<int, int>> runs;
    const int n = static_cast<int>(text.size());
    for (int k = 0; k < n;) {
        while (k < n && text[k] == ' ') ++k;
        const int begin = k;
        while (k < n && text[k] != ' ') ++k;
        if (k > begin) runs.emplace_back(begin, k);
    }
    return runs;
}

// Each run's ink box: every letter pixel goes to the run whose column span
// it lies in, the spans meeting halfway across the blanks between two runs
// (as the font advances the pen), so a letter that leans past its advance
// stays with its own run.
std::vector<InkBox> RunBoxes(HDC dc, const std::string& text, const std::vector<std::pair<int, int>>& letters) {
    const std::vector<std::pair<int, int>> runs = Runs(text);
    std::vector<int> starts, ends;
    for (const auto& [begin, end] : runs) {
        SIZE before{}, after{};
        GetTextExtentPoint32A(dc, text.c_str(), begin, &before);
        GetTextExtentPoint32A(dc, text.c_str(), end, &after);
        starts.push_back(before.cx);
        ends.push_back(after.cx);
    }
    std::vector<InkBox> boxes(runs.size());
    std::vector<bool> inked(runs.size(), false);
    for (const auto& [x, y] : letters) {
        // Twice the column against the sum of the run's end and the next
        // run's start: the halfway line between the two, in whole numbers.
        size_t k = 0;
        while (k + 1 < runs.size() && 2 * x >= ends[k] + starts[k + 1]) ++k;
        if (k >= runs.size()) continue;
        InkBox& b = boxes[k];
        if (!inked[k]) {
            b = InkBox{x, y, x + 1, y + 1};
            inked[k] = true;
            continue;
        }
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x + 1);
        b.bottom = std::max(b.bottom, y + 1);
    }
    std::vector<InkBox> kept;
    for (size_t k = 0; k < boxes.size(); ++k)
        if (inked[k]) kept.push_back(boxes[k]);
    return kept;
}

Alone DrawAlone(const Word& w) {
    const LOGFONTA spec = headless::FontOfText(w.height, w.style, w.face);
    const HFONT font = CreateFontIndirectA(&spec);
    // The box of the word's ink, from the font's own measure.
    plat::Framebuffer* probe = plat::NewFramebuffer(1, 1);
    HDC dc = plat::NewWindowDC(probe, nullptr);
    SelectObject(dc, font);
    RECT ink{};
    GetTextInkExtent(dc, w.text.c_str(), static_cast<int>(w.text.size()), &ink);
    Alone alone;
    if (ink.right > ink.left && ink.bottom > ink.top) {
        const int width = ink.right - ink.left + 2 * Margin, height = ink.bottom - ink.top + 2 * Margin;
        plat::Framebuffer* surface = plat::NewFramebuffer(width, height);
        HDC drawn = plat::NewWindowDC(surface, nullptr);
        SelectObject(drawn, font);
        SetBkMode(drawn, TRANSPARENT);
        SetTextColor(drawn, RGB(0, 0, 0));
        const int ox = Margin - ink.left, oy = Margin - ink.top;
        TextOutA(drawn, ox, oy, w.text.c_str(), static_cast<int>(w.text.size()));
        plat::SettleAll(surface);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (plat::PixelAt(surface, x, y) != ScreenWhite) alone.letters.emplace_back(x - ox, y - oy);
        plat::FreeWindowDC(drawn);
        plat::FreeFramebuffer(surface);
        alone.words = RunBoxes(dc, w.text, alone.letters);
    }
    plat::FreeWindowDC(dc);
    plat::FreeFramebuffer(probe);
    DeleteObject(font);
    return alone;
}

bool OnSurface(const plat::Framebuffer* fb, int x, int y) {
    return x >= 0 && y >= 0 && x < fb->width && y < fb->height;
}

}  // namespace

Word FromRecord(const headless::TextRecord& t) {
    Word w;
    w.x = t.x;
    w.y = t.y;
    w.colour = t.colour;
    w.face = t.face;
    w.height = t.height;
    w.style = t.style;
    w.text = t.text;
    w.inkLeft = t.inkLeft;
    w.inkTop = t.inkTop;
    w.inkRight = t.inkRight;
    w.inkBottom = t.inkBottom;
    return w;
}

bool InkMeets(const Word& a, const Word& b) {
    return a.inkLeft < b.inkRight && b.inkLeft < a.inkRight && a.inkTop < b.inkBottom && b.inkTop < a.inkBottom;
}

std::string ToLine(const Word& w) {
    char head[160];
    std::snprintf(head, sizeof head, "%d\t%d\t%u\t%s\t%d\t%d: ", w.x, w.y, static_cast<unsigned>(w.colour),
                  w.face.c_str(), w.height, w.style);
    return head + w.text;
}

bool FromLine(const std::string& line, Word* w) {
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) return false;
    char face[64] = {};
    unsigned colour = 0;
    const std::string head = line.substr(0, colon);
    if (std::sscanf(head.c_str(), "%d\t%d\t%u\t%63[^\t]\t%d\t%d", &w->x, &w->y, &colour, face, &w->height, &w->style) !=
        6)
        return false;
    w->colour = colour;
    w->face = face;
    w->text = line.substr(colon + 2);
    return true;
}

const Alone& Drawn(const Word& w) {
    using Key = std::tuple<std::string, int, int, std::string>;
    static std::map<Key, Alone> drawn;
    const Key key{w.face, w.height, w.style, w.text};
    auto found = drawn.find(key);
    if (found == drawn.end()) found = drawn.emplace(key, DrawAlone(w)).first;
    return found->second;
}

const std::vector<std::pair<int, int>>& Letters(const Word& w) { return Drawn(w).letters; }

const std::vector<InkBox>& WordBoxes(const Word& w) { return Drawn(w).words; }

int Showing(const plat::Framebuffer* fb, const Word& w) {
    const uint32_t colour = PixelColour(w.colour);
    int showing = 0;
    for (const auto& [dx, dy] : Letters(w)) {
        const int x = w.x + dx, y = w.y + dy;
        if (OnSurface(fb, x, y) && plat::PixelAt(fb, x, y) == colour) ++showing;
    }
    return showing;
}

namespace {

// A text that is only a stop, comma, colon, semicolon or closing bracket.
bool IsLoneMark(const Word& w) {
    bool mark = false;
    for (const char c : w.text) {
        if (c == ' ') continue;
        if (!std::strchr(".,:;)", c)) return false;
        mark = true;
    }
    return mark;
}

// A piece that belongs to the text printed just before it: a lone mark,
// or an index (a text of a few letters or digits in a font under 0.85 of
// that text's).
bool PieceOf(const Word& w, const Word& before) {
    const size_t letters = w.text.size() - std::count(w.text.begin(), w.text.end(), ' ');
    return IsLoneMark(w) || (w.height * 20 < before.height * 17 && letters > 0 && letters <= 4);
}

// Whether a mark follows `before` on its line: its ink begins at or after
// the ink's end of the text printed just before it (no further than that
// text's height), their rows meeting.
bool Follows(const Word& mark, const Word& before) {
    return mark.inkLeft >= before.inkRight - 1 && mark.inkLeft - before.inkRight <= before.height &&
           mark.inkTop < before.inkBottom + 1 && before.inkTop < mark.inkBottom + 1;
}

}  // namespace

void FollowShown(ShownWords* shown, const std::vector<Word>& printed, const plat::Framebuffer* fb) {
    std::vector<Word>& words = shown->words;
    for (size_t k = 0; k < printed.size(); ++k) {
        const Word& w = printed[k];
        words.erase(
            std::remove_if(words.begin(), words.end(), [&w](const Word& before) { return InkMeets(before, w); }),
            words.end());
        words.push_back(w);
        if (k > 0 && PieceOf(w, printed[k - 1]) && Follows(w, printed[k - 1]))
            shown->marks.emplace_back(w, printed[k - 1]);
    }
    words.erase(
        std::remove_if(words.begin(), words.end(),
                       [fb](const Word& w) { return 2 * Showing(fb, w) < static_cast<int>(Letters(w).size()); }),
        words.end());
    const auto isShown = [&words](const Word& w) { return std::find(words.begin(), words.end(), w) != words.end(); };
    // A piece whose text has gone goes with it (in the order they were
    // printed, so that a stop after an index goes with the index's
    // letter); one gone itself is followed no more.
    for (const auto& [mark, before] : shown->marks)
        if (!isShown(before)) words.erase(std::remove(words.begin(), words.end(), mark), words.end());
    auto& marks = shown->marks;
    marks.erase(std::remove_if(marks.begin(), marks.end(), [&](const auto& m) { return !isShown(m.first); }),
                marks.end());
}

Covered DrawingOnLetters(const plat::Framebuffer* fb, const Word& w) {
    Covered c;
    for (const auto& [dx, dy] : Letters(w)) {
        const int x = w.x + dx, y = w.y + dy;
        if (!OnSurface(fb, x, y) || plat::PixelAt(fb, x, y) == ScreenWhite) continue;
        if (c.pixels++ == 0) {  // the letters run row by row, top down
            c.firstX = x;
            c.firstY = y;
        }
    }
    return c;
}

Covered DrawingNearWords(const plat::Framebuffer* fb, const Word& w) {
    Covered c;
    for (const InkBox& b : WordBoxes(w)) {
        const int left = std::max(0, w.x + b.left - Clearance), right = std::min(fb->width, w.x + b.right + Clearance);
        const int top = std::max(0, w.y + b.top - Clearance), bottom = std::min(fb->height, w.y + b.bottom + Clearance);
        int pixels = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                if (plat::PixelAt(fb, x, y) == ScreenWhite) continue;
                if (pixels++ == 0 && c.pixels == 0) {
                    c.firstX = x;
                    c.firstY = y;
                }
            }
        c.pixels += pixels;
    }
    return c;
}

}  // namespace page_ink

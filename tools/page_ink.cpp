#include "tools/page_ink.h"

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

std::vector<std::pair<int, int>> DrawAlone(const Word& w) {
    const LOGFONTA spec = headless::FontOfText(w.height, w.style, w.face);
    const HFONT font = CreateFontIndirectA(&spec);
    // The box of the word's ink, from the font's own measure.
    plat::Framebuffer* probe = plat::NewFramebuffer(1, 1);
    HDC dc = plat::NewWindowDC(probe, nullptr);
    SelectObject(dc, font);
    RECT ink{};
    GetTextInkExtent(dc, w.text.c_str(), static_cast<int>(w.text.size()), &ink);
    plat::FreeWindowDC(dc);
    plat::FreeFramebuffer(probe);
    std::vector<std::pair<int, int>> letters;
    if (ink.right > ink.left && ink.bottom > ink.top) {
        const int width = ink.right - ink.left + 2 * Margin, height = ink.bottom - ink.top + 2 * Margin;
        plat::Framebuffer* alone = plat::NewFramebuffer(width, height);
        dc = plat::NewWindowDC(alone, nullptr);
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        const int ox = Margin - ink.left, oy = Margin - ink.top;
        TextOutA(dc, ox, oy, w.text.c_str(), static_cast<int>(w.text.size()));
        plat::SettleAll(alone);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (plat::PixelAt(alone, x, y) != ScreenWhite) letters.emplace_back(x - ox, y - oy);
        plat::FreeWindowDC(dc);
        plat::FreeFramebuffer(alone);
    }
    DeleteObject(font);
    return letters;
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

const std::vector<std::pair<int, int>>& Letters(const Word& w) {
    using Key = std::tuple<std::string, int, int, std::string>;
    static std::map<Key, std::vector<std::pair<int, int>>> drawn;
    const Key key{w.face, w.height, w.style, w.text};
    auto found = drawn.find(key);
    if (found == drawn.end()) found = drawn.emplace(key, DrawAlone(w)).first;
    return found->second;
}

int Showing(const plat::Framebuffer* fb, const Word& w) {
    const uint32_t colour = PixelColour(w.colour);
    int showing = 0;
    for (const auto& [dx, dy] : Letters(w)) {
        const int x = w.x + dx, y = w.y + dy;
        if (OnSurface(fb, x, y) && plat::PixelAt(fb, x, y) == colour) ++showing;
    }
    return showing;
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

}  // namespace page_ink

// The erasure recorder (platform/erasures.h).  The rasteriser tells it every
// run of pixels it writes on a window DC; TextOutA brackets a text's drawing
// so that the glyph pixels written in the text colour become the text's ink.
//
// Each screen (framebuffer) keeps its live texts and, for every pixel row,
// the texts whose ink box spans it, so that a write looks only at the texts
// of its row.
#include <algorithm>
#include <map>
#include <memory>

#include "platform/core/core.h"
#include "platform/erasures.h"

namespace plat {

bool g_recordErasures = false;

namespace {

const uint32_t kWhite = 0xFFFFFF;

// States of a pixel of a text's ink box.
enum : uint8_t { NotInk = 0, Intact, Wiped, Covered };

struct Text {
    WipedText info;
    // Identity of the print: the same string in the same font at the same
    // place prints the same ink again.
    std::string key;
    int left = 0, top = 0, width = 0, height = 0;  // the ink box
    std::vector<uint8_t> state;                    // width * height
    int intact = 0;
    int wiped = 0;
};

struct Screen {
    std::vector<std::vector<Text*>> rows;
    std::vector<std::unique_ptr<Text>> texts;
};

struct Recorder {
    std::map<const Framebuffer*, Screen> screens;
    long recorded = 0;
    // The text being drawn and the ink it has written so far.
    const DC* drawing = nullptr;
    std::vector<std::pair<int64_t, int64_t>> ink;
    // The pixels of its inked box before it was drawn (text drawn straight
    // onto the surface writes no pixel through the rasteriser).
    int64_t boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    std::vector<uint32_t> before;
};

Recorder& R() {
    static auto* r = new Recorder;
    return *r;
}

Screen& ScreenOf(const Framebuffer* fb) {
    Screen& s = R().screens[fb];
    if (s.rows.size() != static_cast<size_t>(fb->height)) s.rows.assign(fb->height, {});
    return s;
}

void Remove(Screen& s, Text* t) {
    for (int y = t->top; y < t->top + t->height; ++y) {
        std::vector<Text*>& row = s.rows[y];
        row.erase(std::remove(row.begin(), row.end(), t), row.end());
    }
    for (auto it = s.texts.begin(); it != s.texts.end(); ++it)
        if (it->get() == t) {
            s.texts.erase(it);
            break;
        }
}

std::string KeyOf(const DC* dc, int x, int y, const std::string& text) {
    const LOGFONTA& lf = dc->font->log;
    return std::string(lf.lfFaceName) + '|' + std::to_string(lf.lfHeight) + '|' + std::to_string(lf.lfWidth) + '|' +
           std::to_string(lf.lfWeight) + '|' + std::to_string(lf.lfItalic) + '|' + std::to_string(lf.lfEscapement) +
           '|' + std::to_string(x) + '|' + std::to_string(y) + '|' + text;
}

}  // namespace

void RecordSpan(const DC* dc, int64_t y, int64_t x0, int64_t x1, uint32_t colour) {
    Recorder& r = R();
    if (r.drawing == dc && x0 == x1 && colour == dc->textColour) r.ink.push_back({x0, y});
    Screen& s = ScreenOf(dc->fb);
    if (y < 0 || y >= static_cast<int64_t>(s.rows.size()) || s.rows[y].empty()) return;
    const uint8_t to = colour == kWhite ? Wiped : Covered;
    Text* gone[8];
    int goneCount = 0;
    bool more = false;
    for (Text* t : s.rows[y]) {
        int64_t a = std::max<int64_t>(x0, t->left), b = std::min<int64_t>(x1, t->left + t->width - 1);
        if (a > b) continue;
        uint8_t* p = t->state.data() + static_cast<size_t>(y - t->top) * t->width;
        for (int64_t x = a; x <= b; ++x) {
            uint8_t& v = p[x - t->left];
            if (v == NotInk || v == to) continue;
            if (v == Intact) --t->intact;
            if (v == Wiped) --t->wiped;
            if (to == Wiped) ++t->wiped;
            v = to;
        }
        if (t->intact == 0) {
            if (goneCount < 8) gone[goneCount++] = t;
            else more = true;
        }
    }
    for (int k = 0; k < goneCount; ++k) Remove(s, gone[k]);
    if (more) {
        std::vector<Text*> rest;
        for (Text* t : s.rows[y])
            if (t->intact == 0) rest.push_back(t);
        for (Text* t : rest) Remove(s, t);
    }
}

void RecordTextBegin(const DC* dc, int x, int y, const char* text, int length) {
    Recorder& r = R();
    r.drawing = dc;
    r.ink.clear();
    r.boxW = r.boxH = 0;
    RECT ink{};
    if (!GetTextInkExtent(dc->handle, text, length, &ink) || ink.right <= ink.left || ink.bottom <= ink.top) return;
    // Two pixels of room, on the surface.
    const Framebuffer* fb = dc->fb;
    const int64_t x0 = std::max<int64_t>(int64_t(x) + ink.left - 2, 0);
    const int64_t y0 = std::max<int64_t>(int64_t(y) + ink.top - 2, 0);
    const int64_t x1 = std::min<int64_t>(int64_t(x) + ink.right + 2, fb->width);
    const int64_t y1 = std::min<int64_t>(int64_t(y) + ink.bottom + 2, fb->height);
    if (x0 >= x1 || y0 >= y1) return;
    r.boxX = x0;
    r.boxY = y0;
    r.boxW = x1 - x0;
    r.boxH = y1 - y0;
    r.before.resize(static_cast<size_t>(r.boxW * r.boxH));
    SettleBox(const_cast<Framebuffer*>(fb), x0, y0, x1 - 1, y1 - 1);
    for (int64_t j = 0; j < r.boxH; ++j) {
        const uint32_t* row = fb->pixels + static_cast<size_t>(y0 + j) * fb->stride + x0;
        std::copy(row, row + r.boxW, r.before.begin() + j * r.boxW);
    }
}

void RecordTextEnd(const DC* dc, int x, int y, const char* text, int length) {
    Recorder& r = R();
    // Every pixel of the box the text changed is a write in its new colour;
    // those in the text colour are its ink.
    for (int64_t j = 0; j < r.boxH; ++j) {
        const uint32_t* row = dc->fb->pixels + static_cast<size_t>(r.boxY + j) * dc->fb->stride + r.boxX;
        const uint32_t* was = r.before.data() + j * r.boxW;
        for (int64_t i = 0; i < r.boxW; ++i)
            if ((row[i] & 0xFFFFFF) != (was[i] & 0xFFFFFF))
                RecordSpan(dc, r.boxY + j, r.boxX + i, r.boxX + i, row[i] & 0xFFFFFF);
    }
    r.boxW = r.boxH = 0;
    r.drawing = nullptr;
    if (!dc->fb || !dc->font) return;
    std::string s;
    for (int i = 0; i < length && text[i]; ++i) s += text[i];
    std::string key = KeyOf(dc, x, y, s);
    Screen& screen = ScreenOf(dc->fb);
    std::vector<Text*> again;
    for (const auto& t : screen.texts)
        if (t->key == key) again.push_back(t.get());
    for (Text* t : again) Remove(screen, t);
    if (r.ink.empty() || dc->textColour == kWhite) return;

    auto t = std::make_unique<Text>();
    int64_t x0 = r.ink[0].first, x1 = x0, y0 = r.ink[0].second, y1 = y0;
    for (const auto& p : r.ink) {
        x0 = std::min(x0, p.first);
        x1 = std::max(x1, p.first);
        y0 = std::min(y0, p.second);
        y1 = std::max(y1, p.second);
    }
    t->left = static_cast<int>(x0);
    t->top = static_cast<int>(y0);
    t->width = static_cast<int>(x1 - x0 + 1);
    t->height = static_cast<int>(y1 - y0 + 1);
    t->state.assign(static_cast<size_t>(t->width) * t->height, NotInk);
    for (const auto& p : r.ink) {
        uint8_t& v = t->state[static_cast<size_t>(p.second - y0) * t->width + (p.first - x0)];
        if (v == NotInk) ++t->intact;
        v = Intact;
    }
    r.ink.clear();
    t->key = std::move(key);
    WipedText& info = t->info;
    info.text = std::move(s);
    info.face = dc->font->log.lfFaceName;
    info.x = x;
    info.y = y;
    info.height = dc->font->log.lfHeight;
    info.colour = dc->textColorRef;
    info.ink = RECT{t->left, t->top, t->left + t->width, t->top + t->height};
    info.inkPixels = t->intact;
    for (int yy = t->top; yy < t->top + t->height; ++yy) screen.rows[yy].push_back(t.get());
    screen.texts.push_back(std::move(t));
    ++r.recorded;
}

void ForgetFramebuffer(const Framebuffer* fb) { R().screens.erase(fb); }

void RecordErasures(bool on) {
    g_recordErasures = on;
    R().screens.clear();
    R().recorded = 0;
    R().drawing = nullptr;
    R().ink.clear();
}

std::vector<WipedText> TakePartlyWiped() {
    std::vector<WipedText> out;
    for (auto& kv : R().screens) {
        Screen& s = kv.second;
        std::vector<Text*> partly;
        for (const auto& t : s.texts)
            if (t->wiped > 0 && t->intact > 0) partly.push_back(t.get());
        for (Text* t : partly) {
            out.push_back(t->info);
            out.back().wiped = t->wiped;
            Remove(s, t);
        }
    }
    return out;
}

long RecordedTexts() { return R().recorded; }

}  // namespace plat

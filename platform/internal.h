// Internals shared by the platform's drawing core and its two backends.
// Program code never includes this header.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/win.h"

namespace plat {

// ------------------------------------------------------------ handle table
// Every handle names an entry of one table and the entry's generation; a
// retired entry is reused under a new generation, so a stale handle finds no
// live entry and every call ignores it.
enum HandleKind {
    KindNone = 0,
    KindPen,
    KindBrush,
    KindFont,
    KindBitmap,
    KindRegion,
    KindDC,
    KindWindow,
    KindMenu,
    KindInstance,
    KindIcon,
    KindCursor,
};
HANDLE NewHandle(HandleKind kind, void* object);
// The object behind a live handle of that kind, or nullptr.
void* LookupHandle(HANDLE handle, HandleKind kind);
HandleKind KindOf(HANDLE handle);  // KindNone for null, stale or unknown
void RetireHandle(HANDLE handle);  // the entry dies; its number never names a live one again
// The table's entries, live and retired: the most handles alive at once.
size_t HandleTableSize();
// How many live handles are of the kind.
int LiveHandles(HandleKind kind);

// -------------------------------------------------------------- framebuffer
// A window's pixels: 0x00RRGGBB, row-major, stride in pixels.  It is the
// backing store of a cairo image surface of format RGB24.
//
// A large fill does not write the tiles it covers whole: it marks them as
// holding its colour ("pending"), and a tile's pixels are written only when
// something draws into it or reads it.  Every write and read inside the
// platform settles the tiles it touches first; code that reads `pixels`
// directly calls SettleAll (DcFramebuffer and the picture savers do).
constexpr int TileWidth = 32, TileHeight = 16;

struct Framebuffer {
    int width = 0;
    int height = 0;
    int stride = 0;
    uint32_t* pixels = nullptr;
    void* cairoSurface = nullptr;  // cairo_surface_t*
    unsigned long serial = 0;      // bumped by every drawing call
    // Pending tiles, row by row of tiles; empty until the first large fill.
    int tilesX = 0, tilesY = 0;
    int pendingTiles = 0;
    std::vector<uint8_t> tilePending;
    std::vector<uint32_t> tileColour;
    // The box (inclusive) of the pixels that drawing may have changed since
    // it was last taken (TakeDamage); x0 > x1 when none.  Every write marks
    // its box where it settles the tiles it touches, and every large fill
    // marks its own, so a window shows only this part anew.
    int64_t damageX0 = INT64_MAX, damageY0 = INT64_MAX, damageX1 = -1, damageY1 = -1;
    // The same damage tile by tile (tiles of TileWidth x TileHeight, row by
    // row, damageTilesX to a row): drawing that touches a few places far
    // apart damages their tiles, not the whole box between them.
    int damageTilesX = 0;
    std::vector<uint8_t> tileDamaged;
};
inline void Damage(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    if (x0 < fb->damageX0) fb->damageX0 = x0;
    if (y0 < fb->damageY0) fb->damageY0 = y0;
    if (x1 > fb->damageX1) fb->damageX1 = x1;
    if (y1 > fb->damageY1) fb->damageY1 = y1;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 >= fb->width) x1 = fb->width - 1;
    if (y1 >= fb->height) y1 = fb->height - 1;
    if (x0 > x1 || y0 > y1 || fb->tileDamaged.empty()) return;
    for (int64_t ty = y0 / TileHeight, lastY = y1 / TileHeight; ty <= lastY; ++ty) {
        uint8_t* row = fb->tileDamaged.data() + static_cast<size_t>(ty) * fb->damageTilesX;
        for (int64_t tx = x0 / TileWidth, lastX = x1 / TileWidth; tx <= lastX; ++tx) row[tx] = 1;
    }
}
// The damaged box, clipped to the surface, and no damage from now on; false
// when nothing was changed.
bool TakeDamage(Framebuffer* fb, int* x0, int* y0, int* x1, int* y1);
// A box of pixels, inclusive.
struct PixelBox {
    int x0, y0, x1, y1;
};
// The damaged tiles as boxes on the surface (each run of damaged tiles in a
// row of tiles is one box), and no damage from now on; false when nothing
// was changed.
bool TakeDamagedTiles(Framebuffer* fb, std::vector<PixelBox>* boxes);
Framebuffer* NewFramebuffer(int width, int height);  // filled white
// A framebuffer over a cairo image surface of format RGB24 that a backend
// made (the framebuffer owns it from now on), filled white; nullptr, with the
// surface destroyed, when it is no such surface.
Framebuffer* AdoptFramebufferSurface(void* cairoSurface);
void FreeFramebuffer(Framebuffer* fb);

// Writes the pixels of the pending tiles that meet the box x0..x1, y0..y1
// (inclusive, clipped to the surface), or of every pending tile.
void SettleTiles(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1);
void SettleAll(Framebuffer* fb);
void SettleTile(Framebuffer* fb, size_t tile);  // a pending tile, by index
inline void SettleBox(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    Damage(fb, x0, y0, x1, y1);
    if (fb->pendingTiles) SettleTiles(fb, x0, y0, x1, y1);
}
// The same for one row x0..x1 of pixels on the surface, and for one pixel.
inline void SettleRow(Framebuffer* fb, int64_t y, int64_t x0, int64_t x1) {
    Damage(fb, x0, y, x1, y);
    if (!fb->pendingTiles) return;
    const size_t base = static_cast<size_t>(y / TileHeight) * fb->tilesX;
    for (int64_t tx = x0 / TileWidth, last = x1 / TileWidth; tx <= last; ++tx)
        if (fb->tilePending[base + tx]) SettleTile(fb, base + tx);
}
// Whether the row x0..x1 lies wholly in pending tiles of this colour, where
// writing it changes nothing.
inline bool PendingInColour(const Framebuffer* fb, int64_t y, int64_t x0, int64_t x1, uint32_t colour) {
    if (!fb->pendingTiles) return false;
    const size_t base = static_cast<size_t>(y / TileHeight) * fb->tilesX;
    for (int64_t tx = x0 / TileWidth, last = x1 / TileWidth; tx <= last; ++tx)
        if (!fb->tilePending[base + tx] || fb->tileColour[base + tx] != colour) return false;
    return true;
}
inline void SettlePixel(Framebuffer* fb, int64_t x, int64_t y) {
    Damage(fb, x, y, x, y);
    if (!fb->pendingTiles) return;
    const size_t t = static_cast<size_t>(y / TileHeight) * fb->tilesX + static_cast<size_t>(x / TileWidth);
    if (fb->tilePending[t]) SettleTile(fb, t);
}
// The colour of a pixel on the surface, pending or written.
inline uint32_t PixelAt(const Framebuffer* fb, int64_t x, int64_t y) {
    if (fb->pendingTiles) {
        const size_t t = static_cast<size_t>(y / TileHeight) * fb->tilesX + static_cast<size_t>(x / TileWidth);
        if (fb->tilePending[t]) return fb->tileColour[t];
    }
    return fb->pixels[static_cast<size_t>(y) * fb->stride + x];
}
// Fills the box x0..x1, y0..y1 (inclusive, already on the surface) with a
// colour, leaving the tiles it covers whole pending.
void FillTiles(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour);
// Writes the box x0..x1, y0..y1 (inclusive, already on the surface) row by
// row, settling what it meets; rows pending in the colour are left as they are.
void FillRows(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour);

// The device context that draws into a window's framebuffer.  The window layer
// makes one per window (GetDC returns it) and frees it with the window.
HDC NewWindowDC(Framebuffer* fb, HWND owner);
void FreeWindowDC(HDC hdc);
// Points a window DC at another framebuffer (after the window's surface was
// reallocated); a clip of the old size is dropped.
void RetargetWindowDC(HDC hdc, Framebuffer* fb);
Framebuffer* DcFramebuffer(HDC hdc);
HWND DcOwner(HDC hdc);

// Every TextOutA on a window DC is reported here (the headless backend records
// them for its `texts` command).
using TextObserver = std::function<void(HDC, const headless::TextRecord&)>;
void SetTextObserver(TextObserver observer);

// The cell height (ascent plus descent, pixels) of the font selected in a DC;
// false for a dead DC.
bool TextCellHeight(HDC hdc, int* height);

// For tests of the font sizing: how many sizes from fromPx to toPx (by
// step) the cell model of the font's face and style gets wrong against
// laying the text out (-1 when the face has no model); `first` describes
// the first of them.
int CellModelMismatches(const LOGFONTA& font, double fromPx, double toPx, double step, std::string* first);

// For tests of the glyph rendering: lays the text out in the font and, for
// each glyph that FreeType rasterises directly, compares its pixels with
// what cairo draws; returns the glyphs that differ and sets *direct to the
// glyphs compared; `first` names the first that differs.
int DirectGlyphMismatches(const LOGFONTA& font, const char* text, int* direct, std::string* first);

// For tests of the text measures: measures each text in the font both by
// shaping it alone and through a PangoLayout, and returns how many differ
// (width, cell, ink or any glyph's place); *shaped counts the texts the
// shaping took (the others go through the layout anyway); `first` describes
// the first that differs.
int ShapedMeasureMismatches(const LOGFONTA& font, const std::vector<std::string>& texts, int* shaped,
                            std::string* first);

// Saves a framebuffer as PNG.
bool SaveFramebufferPng(const Framebuffer* fb, const char* path);

// The picture of a screen of w x h pixels: the largest 4:3 rectangle of whole
// pixels in it (at least 4x3), which every maximised window's client is.
void FitPicture(long w, long h, int* width, int* height);

// The grey of the margin around the picture where the screen is not 4:3.
constexpr uint32_t MarginGrey = 0x8C8C8C;

// ---------------------------------------------------------------- the clock
// Milliseconds of universal time since 1601-01-01, as the backend keeps it.
// The GTK backend reads the real clock; the headless backend a virtual one.
int64_t NowMilliseconds();

}  // namespace plat

// Framebuffers: cairo RGB24 image surfaces whose pixels the drawing core
// writes directly.
#include <cairo.h>

#include <algorithm>

#include "platform/core/core.h"

namespace plat {

// Sizes below 1 are raised to 1, so 0 by 0 gives a single pixel. Cairo reports a failed creation
// through an error surface rather than null; AdoptFramebufferSurface checks the status, so the
// failure comes back from here as nullptr.
Framebuffer* NewFramebuffer(int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    return AdoptFramebufferSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
}

// Takes over the caller's reference to the surface, on failure as well: a surface that is refused
// is destroyed here, so the caller must not use or destroy it after a null return. On success the
// framebuffer holds the reference until FreeFramebuffer.
Framebuffer* AdoptFramebufferSurface(void* surface) {
    cairo_surface_t* s = static_cast<cairo_surface_t*>(surface);
    if (!s) return nullptr;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_RGB24 || cairo_image_surface_get_width(s) < 1 ||
        cairo_image_surface_get_height(s) < 1 || cairo_image_surface_get_stride(s) % 4 != 0) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    Framebuffer* fb = new Framebuffer;
    fb->width = cairo_image_surface_get_width(s);
    fb->height = cairo_image_surface_get_height(s);
    // Cairo gives the stride in bytes; here it counts 32-bit pixels, so that row y starts at
    // pixels + y * stride. It may exceed width, which is why pixel rows are never stepped by
    // width.
    fb->stride = cairo_image_surface_get_stride(s) / 4;
    fb->pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    fb->cairoSurface = s;
    // Rounded up, so a partial tile at the right edge gets its own flag: were tiles 64 wide, a
    // width of 130 would give 3 columns.
    fb->damageTilesX = (fb->width + TileWidth - 1) / TileWidth;
    fb->tileDamaged.assign(static_cast<size_t>(fb->damageTilesX) * ((fb->height + TileHeight - 1) / TileHeight), 0);
    // Cairo requires a flush before its pixels are written directly, and mark_dirty afterwards so
    // that it drops anything it cached about them.
    cairo_surface_flush(s);
    for (int y = 0; y < fb->height; ++y) {
        uint32_t* row = fb->pixels + static_cast<size_t>(y) * fb->stride;
        for (int x = 0; x < fb->width; ++x) row[x] = 0xFFFFFF;
    }
    cairo_surface_mark_dirty(s);
    return fb;
}

void FreeFramebuffer(Framebuffer* fb) {
    if (!fb) return;
    // This runs while fb and its surface still exist; the two lines below end both. The pixels
    // belong to the cairo surface and need no release of their own.
    ForgetFramebuffer(fb);
    cairo_surface_destroy(static_cast<cairo_surface_t*>(fb->cairoSurface));
    delete fb;
}

// Writes a tile's postponed fill into the pixels. FillTiles only notes a colour for a whole tile,
// so until this runs the memory under it is out of date. The flag arrays are empty before the
// first such fill, so callers test pendingTiles before they index a tile.
void SettleTile(Framebuffer* fb, size_t t) {
    if (!fb->tilePending[t]) return;
    const int tx = static_cast<int>(t % fb->tilesX), ty = static_cast<int>(t / fb->tilesX);
    const uint32_t colour = fb->tileColour[t];
    // The last column and row of tiles may hang over the surface, so their ends are cut to its
    // size.
    const int x0 = tx * TileWidth, x1 = std::min(x0 + TileWidth, fb->width);
    const int y0 = ty * TileHeight, y1 = std::min(y0 + TileHeight, fb->height);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = fb->pixels + static_cast<size_t>(y) * fb->stride;
        std::fill(row + x0, row + x1, colour);
    }
    fb->tilePending[t] = 0;
    --fb->pendingTiles;
}

void SettleTiles(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    if (!fb || !fb->pendingTiles) return;
    // The corners are inclusive. Clamping comes before the division into tiles, so no tile index
    // can fall outside the arrays, however far off the surface the box lies.
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, fb->width - 1);
    y1 = std::min<int64_t>(y1, fb->height - 1);
    if (x0 > x1 || y0 > y1) return;
    for (int64_t ty = y0 / TileHeight; ty <= y1 / TileHeight; ++ty)
        for (int64_t tx = x0 / TileWidth; tx <= x1 / TileWidth; ++tx)
            SettleTile(fb, static_cast<size_t>(ty) * fb->tilesX + static_cast<size_t>(tx));
}

void SettleAll(Framebuffer* fb) {
    if (!fb || !fb->pendingTiles) return;
    // The count drops with each settled tile, so the walk ends after the row that holds the last
    // pending one.
    for (int ty = 0; ty < fb->tilesY && fb->pendingTiles; ++ty)
        for (int tx = 0; tx < fb->tilesX; ++tx) SettleTile(fb, static_cast<size_t>(ty) * fb->tilesX + tx);
}

namespace {

// Forgets all damage; the tiles are cleared within the box, which holds them.
void ClearDamage(Framebuffer* fb, int64_t a, int64_t b, int64_t c, int64_t d) {
    // An empty box has a > c or b > d and touches no flags; its corners would not be valid tile
    // positions.
    if (a <= c && b <= d && !fb->tileDamaged.empty()) {
        for (int64_t ty = b / TileHeight; ty <= d / TileHeight; ++ty) {
            uint8_t* row = fb->tileDamaged.data() + static_cast<size_t>(ty) * fb->damageTilesX;
            std::fill(row + a / TileWidth, row + c / TileWidth + 1, 0);
        }
    }
    // This is the empty state: the minimum above any pixel and the maximum below any, so that a
    // taker's clamped box comes out inverted.
    fb->damageX0 = fb->damageY0 = INT64_MAX;
    fb->damageX1 = fb->damageY1 = -1;
}

}  // namespace

// Hands over the damage as one inclusive box cut to the surface, and resets it. When nothing on
// the surface is damaged it returns false and leaves the outputs untouched.
bool TakeDamage(Framebuffer* fb, int* x0, int* y0, int* x1, int* y1) {
    const int64_t a = std::max<int64_t>(0, fb->damageX0), b = std::max<int64_t>(0, fb->damageY0);
    const int64_t c = std::min<int64_t>(fb->width - 1, fb->damageX1),
                  d = std::min<int64_t>(fb->height - 1, fb->damageY1);
    ClearDamage(fb, a, b, c, d);
    if (a > c || b > d) return false;
    *x0 = static_cast<int>(a);
    *y0 = static_cast<int>(b);
    *x1 = static_cast<int>(c);
    *y1 = static_cast<int>(d);
    return true;
}

// Like TakeDamage, but yields one box per horizontal run of damaged tiles. These boxes cover whole
// tiles, so they may reach beyond the damage box itself. Either call consumes the damage, so a
// second one in a row finds none.
bool TakeDamagedTiles(Framebuffer* fb, std::vector<PixelBox>* boxes) {
    boxes->clear();
    const int64_t a = std::max<int64_t>(0, fb->damageX0), b = std::max<int64_t>(0, fb->damageY0);
    const int64_t c = std::min<int64_t>(fb->width - 1, fb->damageX1),
                  d = std::min<int64_t>(fb->height - 1, fb->damageY1);
    if (a > c || b > d) {
        ClearDamage(fb, a, b, c, d);
        return false;
    }
    if (fb->tileDamaged.empty()) {
        boxes->push_back({static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d)});
    } else {
        for (int64_t ty = b / TileHeight; ty <= d / TileHeight; ++ty) {
            const uint8_t* row = fb->tileDamaged.data() + static_cast<size_t>(ty) * fb->damageTilesX;
            const int y0 = static_cast<int>(ty * TileHeight);
            const int y1 = std::min(y0 + TileHeight, fb->height) - 1;
            for (int64_t tx = a / TileWidth, last = c / TileWidth; tx <= last; ++tx) {
                // Neighbouring flagged tiles are joined: flags 0 1 1 0 1 give one box for tiles 1
                // to 2 and another for tile 4.
                if (!row[tx]) continue;
                int64_t end = tx;
                while (end < last && row[end + 1]) ++end;
                const int x0 = static_cast<int>(tx * TileWidth);
                const int x1 = std::min(static_cast<int>((end + 1) * TileWidth), fb->width) - 1;
                boxes->push_back({x0, y0, x1, y1});
                tx = end;
            }
        }
    }
    // The flags are cleared only after the loop above has read them.
    ClearDamage(fb, a, b, c, d);
    return !boxes->empty();
}

// Fills an inclusive box directly in the pixels. The box must lie on the surface, since nothing is
// clamped here; an empty box is ignored, which FillTiles relies on for its border strips.
void FillRows(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour) {
    if (x0 > x1 || y0 > y1) return;
    Damage(fb, x0, y0, x1, y1);
    // The rows of one row of tiles share their tiles: they are checked and
    // settled once, and a part pending in the colour already is left alone.
    for (int64_t ya = y0; ya <= y1;) {
        // Each pass ends at a tile row's last line: were tiles 32 high, rows 10 to 70 would go as
        // 10 to 31, 32 to 63 and 64 to 70.
        const int64_t yb = std::min<int64_t>(y1, (ya / TileHeight + 1) * TileHeight - 1);
        if (!PendingInColour(fb, ya, x0, x1, colour)) {
            // A pending tile gets its colour only where the box does not
            // cover it: the box's part is written just below.
            if (fb->pendingTiles) {
                const size_t base = static_cast<size_t>(ya / TileHeight) * fb->tilesX;
                for (int64_t tx = x0 / TileWidth; tx <= x1 / TileWidth; ++tx) {
                    const size_t t = base + static_cast<size_t>(tx);
                    if (!fb->tilePending[t]) continue;
                    const uint32_t was = fb->tileColour[t];
                    const int64_t tx0 = tx * TileWidth, tx1 = std::min<int64_t>(tx0 + TileWidth, fb->width) - 1;
                    const int64_t ty0 = (ya / TileHeight) * TileHeight;
                    const int64_t ty1 = std::min<int64_t>(ty0 + TileHeight, fb->height) - 1;
                    for (int64_t y = ty0; y <= ty1; ++y) {
                        uint32_t* row = fb->pixels + static_cast<size_t>(y) * fb->stride;
                        // Rows of the tile above or below this band lie wholly outside the box, so
                        // they take the old colour across the tile's full width.
                        if (y < ya || y > yb) {
                            std::fill(row + tx0, row + tx1 + 1, was);
                            continue;
                        }
                        if (tx0 < x0) std::fill(row + tx0, row + x0, was);
                        if (x1 < tx1) std::fill(row + x1 + 1, row + tx1 + 1, was);
                    }
                    fb->tilePending[t] = 0;
                    --fb->pendingTiles;
                }
            }
            for (int64_t y = ya; y <= yb; ++y) {
                uint32_t* row = fb->pixels + static_cast<size_t>(y) * fb->stride;
                std::fill(row + x0, row + x1 + 1, colour);
            }
        }
        ya = yb + 1;
    }
}

// Fills an inclusive box, postponing the whole tiles in it: they only get a colour and a pending
// flag, while the strips around them are written at once by FillRows.
void FillTiles(Framebuffer* fb, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour) {
    // The tiles the box covers whole (a tile at the surface's edge counts
    // by its part on the surface).
    auto firstWhole = [](int64_t a, int size) { return (a + size - 1) / size; };
    // With tiles of 32, a box from 10 to 63 has first whole tile 1 and last whole tile 64 / 32 - 1
    // = 1; ending at 62 it would have last tile 0, so none.
    auto lastWhole = [](int64_t b, int size, int64_t limit) {
        // b is the box's last pixel; a tile ends whole inside it when its
        // last pixel (or the surface's) is at most b.
        return b == limit - 1 ? b / size : (b + 1) / size - 1;
    };
    // The whole tiles never pass through FillRows, so their damage has to be noted here.
    if (x0 <= x1 && y0 <= y1) Damage(fb, x0, y0, x1, y1);
    const int64_t tx0 = firstWhole(x0, TileWidth), tx1 = lastWhole(x1, TileWidth, fb->width);
    const int64_t ty0 = firstWhole(y0, TileHeight), ty1 = lastWhole(y1, TileHeight, fb->height);
    if (tx0 > tx1 || ty0 > ty1) {
        FillRows(fb, x0, y0, x1, y1, colour);
        return;
    }
    if (fb->tilePending.empty()) {
        fb->tilesX = (fb->width + TileWidth - 1) / TileWidth;
        fb->tilesY = (fb->height + TileHeight - 1) / TileHeight;
        fb->tilePending.assign(static_cast<size_t>(fb->tilesX) * fb->tilesY, 0);
        fb->tileColour.assign(fb->tilePending.size(), 0);
    }
    const int64_t wholeX0 = tx0 * TileWidth, wholeX1 = std::min<int64_t>((tx1 + 1) * TileWidth, fb->width) - 1;
    const int64_t wholeY0 = ty0 * TileHeight, wholeY1 = std::min<int64_t>((ty1 + 1) * TileHeight, fb->height) - 1;
    // The parts outside the whole tiles: the rows above and below them, and
    // the columns left and right of them.
    FillRows(fb, x0, y0, x1, wholeY0 - 1, colour);
    FillRows(fb, x0, wholeY1 + 1, x1, y1, colour);
    FillRows(fb, x0, wholeY0, wholeX0 - 1, wholeY1, colour);
    FillRows(fb, wholeX1 + 1, wholeY0, x1, wholeY1, colour);
    for (int64_t ty = ty0; ty <= ty1; ++ty) {
        for (int64_t tx = tx0; tx <= tx1; ++tx) {
            const size_t t = static_cast<size_t>(ty) * fb->tilesX + static_cast<size_t>(tx);
            // A tile already pending is just recoloured: its earlier colour is completely covered,
            // so it need not reach the pixels, and the tile must not be counted twice.
            if (!fb->tilePending[t]) ++fb->pendingTiles;
            fb->tilePending[t] = 1;
            fb->tileColour[t] = colour;
        }
    }
}

bool SaveFramebufferPng(const Framebuffer* fb, const char* path) {
    if (!fb || !path) return false;
    // Cairo reads the surface's memory, so the postponed fills must be in it first. The const_cast
    // is for this: settling changes the stored pixels but not the picture they stand for.
    SettleAll(const_cast<Framebuffer*>(fb));
    cairo_surface_t* s = static_cast<cairo_surface_t*>(fb->cairoSurface);
    cairo_surface_mark_dirty(s);
    return cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
}

}  // namespace plat

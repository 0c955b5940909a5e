// Device contexts and graphic objects: creation, selection, deletion, the
// stock objects, colours and modes, pixels and block copies.
#include <algorithm>
#include <cstring>

#include "platform/core/core.h"

namespace plat {
namespace {

// Text observer of window DCs.
TextObserver& Observer() {
    static TextObserver observer;
    return observer;
}

// A bitmap owns its framebuffer, which goes with it. The handle is not retired here; DeleteObject
// and DeleteDC do that before an object can get this far.
void FreeObject(GdiObject* obj) {
    if (obj->kind == KindBitmap) FreeFramebuffer(static_cast<Bitmap*>(obj)->fb);
    delete obj;
}

// The DC lets go of obj: a deleted object dies with its last selection.
void Release(GdiObject* obj) {
    // Empty slots are allowed, as a window DC has no bitmap. Stock objects are exempt from freeing
    // whatever their count, because the stock table keeps their handles.
    if (!obj) return;
    --obj->selectedIn;
    if (obj->deleted && obj->selectedIn <= 0 && !obj->stock) FreeObject(obj);
}

// Counts one selection; each Hold is paired with a Release when the slot changes or the DC goes.
void Hold(GdiObject* obj) {
    if (obj) ++obj->selectedIn;
}

// The kind is stored both in the object and in the handle table, and the two must agree:
// LookupObject goes by the table's kind, SelectObject by the object's.
template <class T>
T* Register(T* obj, HandleKind kind) {
    obj->kind = kind;
    obj->handle = NewHandle(kind, obj);
    return obj;
}

// Accepts only the four kinds that can be selected. A DC's handle, a retired one or null gives
// nullptr, so the cast to GdiObject is made only for entries that Register filled.
GdiObject* LookupObject(HGDIOBJ h) {
    switch (KindOf(h)) {
    case KindPen:
    case KindBrush:
    case KindFont:
    case KindBitmap: return static_cast<GdiObject*>(LookupHandle(h, KindOf(h)));
    default: return nullptr;
    }
}

HGDIOBJ StockHandle(int which);

// The casts in these helpers are unchecked, so which must name a stock object of the matching
// type.
Pen* StockPen(int which) { return static_cast<Pen*>(LookupObject(StockHandle(which))); }
Brush* StockBrush(int which) { return static_cast<Brush*>(LookupObject(StockHandle(which))); }
Font* StockFont() { return static_cast<Font*>(LookupObject(StockHandle(SYSTEM_FONT))); }

HGDIOBJ MakeStock(int which) {
    GdiObject* obj = nullptr;
    auto pen = [](int style, uint32_t c) {
        Pen* p = Register(new Pen, KindPen);
        p->style = style;
        p->colour = c;
        return p;
    };
    auto brush = [](bool hollow, uint32_t c) {
        Brush* b = Register(new Brush, KindBrush);
        b->hollow = hollow;
        b->colour = c;
        return b;
    };
    switch (which) {
    case WHITE_BRUSH: obj = brush(false, 0xFFFFFF); break;
    case LTGRAY_BRUSH: obj = brush(false, 0xC0C0C0); break;
    case GRAY_BRUSH: obj = brush(false, 0x808080); break;
    case DKGRAY_BRUSH: obj = brush(false, 0x404040); break;
    case BLACK_BRUSH: obj = brush(false, 0x000000); break;
    case NULL_BRUSH: obj = brush(true, 0); break;
    case WHITE_PEN: obj = pen(PS_SOLID, 0xFFFFFF); break;
    case BLACK_PEN: obj = pen(PS_SOLID, 0x000000); break;
    case NULL_PEN: obj = pen(PS_NULL, 0); break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT: {
        Font* f = Register(new Font, KindFont);
        f->log.lfHeight = which == SYSTEM_FONT ? 16 : 15;
        f->log.lfWeight = which == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
        std::strcpy(f->log.lfFaceName, "Arial");
        obj = f;
        break;
    }
    default: return nullptr;
    }
    // Set before the handle is given out, so that neither DeleteObject nor Release can free the
    // object.
    obj->stock = true;
    return obj->handle;
}

// Makes each stock object on first request and returns the same handle from then on. Numbers
// outside 0 to 31, and those MakeStock does not know, give nullptr.
HGDIOBJ StockHandle(int which) {
    static HGDIOBJ stock[32];
    if (which < 0 || which >= 32) return nullptr;
    if (!stock[which]) stock[which] = MakeStock(which);
    return stock[which];
}

// Gives a new DC its default pen, brush and font, each counted as a selection. The bitmap slot
// stays empty; CreateCompatibleDC fills it for memory DCs.
void InitDC(DC* dc) {
    dc->pen = StockPen(BLACK_PEN);
    dc->brush = StockBrush(WHITE_BRUSH);
    dc->font = StockFont();
    Hold(dc->pen);
    Hold(dc->brush);
    Hold(dc->font);
    dc->handle = NewHandle(KindDC, dc);
}

// Objects that were deleted while selected here may be freed by these calls, so the slots are
// cleared afterwards and must not be read in between.
void ReleaseAll(DC* dc) {
    Release(dc->pen);
    Release(dc->brush);
    Release(dc->font);
    Release(dc->bitmap);
    dc->pen = nullptr;
    dc->brush = nullptr;
    dc->font = nullptr;
    dc->bitmap = nullptr;
}

}  // namespace

// ------------------------------------------------------------- internals
DC* LookupDC(HDC hdc) { return static_cast<DC*>(LookupHandle(hdc, KindDC)); }

// The clip holds one byte per surface pixel. When its size no longer matches the surface, as after
// a new bitmap is selected, the clip is dropped and the DC draws unclipped; the used box goes back
// to empty, with its ends at -1.
void SyncClip(DC* dc) {
    if (dc->fb && !dc->clip.empty() && dc->clip.size() != static_cast<size_t>(dc->fb->width) * dc->fb->height) {
        dc->hasClip = false;
        dc->clip.clear();
        dc->usedX0 = dc->usedY0 = 0;
        dc->usedX1 = dc->usedY1 = -1;
    }
}

// A window's clip buffer is made with its surface: the first clip an
// illustration sets then neither allocates nor clears a whole surface, and
// only the pages that clips write become resident.
static void ReserveClip(DC* dc) {
    // A buffer of the old size is dropped first, so that the test below finds it empty and makes
    // one for the new surface.
    SyncClip(dc);
    if (dc->fb && dc->clip.empty()) dc->clip = MaskBytes(static_cast<size_t>(dc->fb->width) * dc->fb->height);
}

HDC NewWindowDC(Framebuffer* fb, HWND owner) {
    DC* dc = new DC;
    dc->fb = fb;
    dc->owner = owner;
    InitDC(dc);
    ReserveClip(dc);
    return dc->handle;
}

// Frees the DC but not its framebuffer, which was only lent to it. Memory DCs are left alone here,
// just as DeleteDC refuses window DCs.
void FreeWindowDC(HDC hdc) {
    DC* dc = LookupDC(hdc);
    if (!dc || dc->memory) return;
    ReleaseAll(dc);
    RetireHandle(hdc);
    delete dc;
}

// Points the DC at another surface under the same handle; its selected objects, colours and modes
// carry over. A clip of a different size does not.
void RetargetWindowDC(HDC hdc, Framebuffer* fb) {
    DC* dc = LookupDC(hdc);
    if (!dc || dc->memory) return;
    dc->fb = fb;
    ReserveClip(dc);
}

Framebuffer* DcFramebuffer(HDC hdc) {
    DC* dc = LookupDC(hdc);
    // The caller gets the raw pixels, so fills still postponed must be written into them first.
    if (dc) SettleAll(dc->fb);
    return dc ? dc->fb : nullptr;
}

HWND DcOwner(HDC hdc) {
    DC* dc = LookupDC(hdc);
    return dc ? dc->owner : nullptr;
}

// Replaces the previous observer; an empty one turns reporting off, as ReportText tests it before
// the call.
void SetTextObserver(TextObserver observer) { Observer() = std::move(observer); }

namespace {
bool g_pageText = false;
}  // namespace

bool PageTextMarked() { return g_pageText; }

// Text is reported only from a DC with an owner window. A memory DC is created without one, so
// text drawn into it is not reported at this point.
void ReportText(DC* dc, const headless::TextRecord& record) {
    if (dc->owner && Observer()) Observer()(dc->handle, record);
}

}  // namespace plat

using namespace plat;

// Any nonzero value counts as true.
void MarkPageText(BOOL page) { g_pageText = page != FALSE; }

// ------------------------------------------------------------- memory DCs
HDC CreateCompatibleDC(HDC) {
    DC* dc = new DC;
    dc->memory = true;
    InitDC(dc);
    // A memory DC starts on a bitmap of one pixel, so that it has a surface before the caller
    // selects a bitmap. The DC keeps this pointer besides the selection, because the bitmap must
    // be found again in DeleteDC after another has replaced it.
    dc->defaultBitmap = Register(new Bitmap, KindBitmap);
    dc->defaultBitmap->fb = NewFramebuffer(1, 1);
    dc->bitmap = dc->defaultBitmap;
    Hold(dc->bitmap);
    dc->fb = dc->bitmap->fb;
    return dc->handle;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return nullptr;
    // The surface is made before the bitmap is registered, so a failure leaves no handle behind.
    Framebuffer* fb = NewFramebuffer(width, height);
    if (!fb) return nullptr;
    Bitmap* b = Register(new Bitmap, KindBitmap);
    b->fb = fb;
    return b->handle;
}

BOOL DeleteDC(HDC hdc) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->memory) return FALSE;
    Bitmap* def = dc->defaultBitmap;
    // The selections go first: the test of selectedIn below must no longer count this DC's own
    // hold on the default bitmap.
    ReleaseAll(dc);
    if (def && !def->deleted) {
        RetireHandle(def->handle);
        def->deleted = true;
        // If another memory DC still has the bitmap selected, it stays alive, and that DC's
        // Release frees it.
        if (def->selectedIn <= 0) FreeObject(def);
    }
    RetireHandle(hdc);
    delete dc;
    return TRUE;
}

// ---------------------------------------------------------------- objects
HPEN CreatePen(int style, int width, COLORREF colour) {
    // An unknown style becomes a solid pen instead of an error. The width is held between 1 and
    // 256 in the same way: 0 gives 1 and 1000 gives 256.
    if (style < PS_SOLID || style > PS_NULL) style = PS_SOLID;
    Pen* p = Register(new Pen, KindPen);
    p->style = style;
    p->width = width < 1 ? 1 : (width > 256 ? 256 : width);
    // A COLORREF has red in its low byte, while an RGB24 pixel has blue there: pure red is
    // 0x0000FF as a COLORREF and 0xFF0000 as a pixel.
    p->colour = ToPixel(colour);
    return p->handle;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    Brush* b = Register(new Brush, KindBrush);
    b->colour = ToPixel(colour);
    return b->handle;
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (!font) return nullptr;
    Font* f = Register(new Font, KindFont);
    // The description is copied, so the caller may reuse its own. The last byte of the name is
    // then forced to zero, because a caller's name may fill the array without a terminator.
    f->log = *font;
    f->log.lfFaceName[LF_FACESIZE - 1] = 0;
    return f->handle;
}

HGDIOBJ GetStockObject(int which) { return StockHandle(which); }

// Puts the object in the DC's slot for its kind and returns the handle that was there, which
// callers use to restore it later. A null return means that nothing changed.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DC* dc = LookupDC(hdc);
    GdiObject* obj = LookupObject(object);
    if (!dc || !obj) return nullptr;
    GdiObject** slot = nullptr;
    switch (obj->kind) {
    case KindPen: slot = reinterpret_cast<GdiObject**>(&dc->pen); break;
    case KindBrush: slot = reinterpret_cast<GdiObject**>(&dc->brush); break;
    case KindFont: slot = reinterpret_cast<GdiObject**>(&dc->font); break;
    case KindBitmap:
        // Only memory DCs take bitmaps; a window DC draws on the surface it was given.
        if (!dc->memory) return nullptr;
        slot = reinterpret_cast<GdiObject**>(&dc->bitmap);
        break;
    default: return nullptr;
    }
    GdiObject* previous = *slot;
    // Selecting the current object again leaves its count alone.
    if (previous == obj) return object;
    // Read now, because Release below may free the previous object if it was deleted while
    // selected.
    HGDIOBJ previousHandle = previous ? previous->handle : nullptr;
    Hold(obj);
    *slot = obj;
    if (obj->kind == KindBitmap) {
        // The DC must leave the old bitmap's framebuffer before Release, which may free it. The
        // clip is then checked against the new surface's size.
        dc->fb = static_cast<Bitmap*>(obj)->fb;
        SyncClip(dc);
    }
    Release(previous);
    return previousHandle;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* obj = LookupObject(object);
    if (!obj) return FALSE;
    // Deleting a stock object reports success but does nothing, so its handle stays usable.
    if (obj->stock) return TRUE;
    // The handle dies at once, so the object can't be selected again, but a DC that still holds it
    // goes on drawing with it. The last Release then frees it.
    RetireHandle(object);
    obj->deleted = true;
    if (obj->selectedIn <= 0) FreeObject(obj);
    return TRUE;
}

// ------------------------------------------------------- colours and modes
COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    DC* dc = LookupDC(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->textColorRef;
    // The colour is kept in two forms: the COLORREF without its high byte, to be returned to
    // callers, and the converted pixel value.
    dc->textColorRef = colour & 0xFFFFFF;
    dc->textColour = ToPixel(colour);
    return old;
}

COLORREF GetTextColor(HDC hdc) {
    DC* dc = LookupDC(hdc);
    return dc ? dc->textColorRef : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode) {
    DC* dc = LookupDC(hdc);
    // 0 signals failure; it can't be mistaken for an earlier mode, since both accepted modes are
    // nonzero.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
    DC* dc = LookupDC(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->bkColorRef;
    dc->bkColorRef = colour & 0xFFFFFF;
    dc->bkColour = ToPixel(colour);
    return old;
}

int SetPolyFillMode(HDC hdc, int mode) {
    DC* dc = LookupDC(hdc);
    if (!dc || (mode != ALTERNATE && mode != WINDING)) return 0;
    int old = dc->fillMode;
    dc->fillMode = mode;
    return old;
}

// ------------------------------------------------------------------ pixels
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->fb) return CLR_INVALID;
    Framebuffer* fb = dc->fb;
    if (x < 0 || y < 0 || x >= fb->width || y >= fb->height) return CLR_INVALID;
    ++fb->serial;
    // The clip is packed by width while the pixels are stepped by stride, so the two need separate
    // indices.
    size_t i = static_cast<size_t>(y) * fb->width + x;
    // A pixel the clip closes still returns the colour, unlike one off the surface, which returns
    // CLR_INVALID.
    if (dc->hasClip && !dc->clip[i]) return colour & 0xFFFFFF;
    // A postponed fill must land before the write; settled later, it would paint over this pixel.
    SettlePixel(fb, x, y);
    fb->pixels[static_cast<size_t>(y) * fb->stride + x] = ToPixel(colour);
    if (Recording(dc)) RecordSpan(dc, y, x, x, ToPixel(colour));
    return colour & 0xFFFFFF;
}

// Writes a run of pixels with the same clipping as SetPixel, but looks up the DC and settles the
// row once. A run that is empty or wholly clipped away still returns TRUE.
BOOL SetPixelRow(HDC hdc, int x, int y, const COLORREF* colours, int count) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->fb || count < 0 || (count > 0 && !colours)) return FALSE;
    Framebuffer* fb = dc->fb;
    // The part of the row on the surface, and within it the part the clip
    // may open.
    int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t(x) + count - 1, fb->width - 1);
    if (y < 0 || y >= fb->height || x0 > x1) return TRUE;
    ++fb->serial;
    if (dc->hasClip) {
        if (y < dc->clipY0 || y > dc->clipY1) return TRUE;
        x0 = std::max(x0, dc->clipX0);
        x1 = std::min(x1, dc->clipX1);
        if (x0 > x1) return TRUE;
    }
    SettleRow(fb, y, x0, x1);
    uint32_t* row = fb->pixels + static_cast<size_t>(y) * fb->stride;
    // Skips the colours cut off on the left: with x = -3 and count = 10, x0 is 0 and x1 is 6, and
    // the first colour used is colours[3].
    const COLORREF* from = colours + (x0 - x);  // the colour of pixel x0
    if (!dc->hasClip) {
        for (int64_t k = x0; k <= x1; ++k) row[k] = ToPixel(from[k - x0]);
    } else {
        const uint8_t* m = dc->clip.data() + static_cast<size_t>(y) * fb->width;
        for (int64_t k = x0; k <= x1; ++k)
            if (m[k]) row[k] = ToPixel(from[k - x0]);
    }
    if (Recording(dc))
        for (int64_t k = x0; k <= x1; ++k)
            if (!dc->hasClip || dc->clip[static_cast<size_t>(y) * fb->width + k]) RecordSpan(dc, y, k, k, row[k]);
    return TRUE;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->fb) return CLR_INVALID;
    Framebuffer* fb = dc->fb;
    if (x < 0 || y < 0 || x >= fb->width || y >= fb->height) return CLR_INVALID;
    // The memory under a pending tile is out of date, so the pixel is not read from fb->pixels
    // directly.
    return ToColorRef(PixelAt(fb, x, y) & 0xFFFFFF);
}

// Copies a rectangle without scaling; SRCCOPY is the only operation accepted. Source and
// destination may be the same surface and may overlap. Only the destination's clip applies.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    DC* d = LookupDC(dest);
    DC* s = LookupDC(src);
    if (!d || !s || !d->fb || !s->fb || rop != SRCCOPY) return FALSE;
    if (width <= 0 || height <= 0) return TRUE;
    Framebuffer* df = d->fb;
    Framebuffer* sf = s->fb;
    // Clip the rectangle against both surfaces (64-bit: the arguments may be
    // far off).
    int64_t dx0 = x, dy0 = y, sx0 = srcX, sy0 = srcY, w = width, h = height;
    // Cuts one axis, with a and b the two starts: moving one moves the other equally, so pixels
    // keep their partners. A destination at -5 with source 2 and length 20 becomes 0, 7 and 15.
    auto clipAxis = [](int64_t& a, int64_t& b, int64_t& len, int64_t limA, int64_t limB) {
        if (a < 0) {
            b -= a;
            len += a;
            a = 0;
        }
        if (b < 0) {
            a -= b;
            len += b;
            b = 0;
        }
        if (a + len > limA) len = limA - a;
        if (b + len > limB) len = limB - b;
    };
    clipAxis(dx0, sx0, w, df->width, sf->width);
    clipAxis(dy0, sy0, h, df->height, sf->height);
    if (w <= 0 || h <= 0) return TRUE;
    ++df->serial;
    // Both sides are settled before the copy: the source so that its memory holds the real
    // colours, the destination so that an old postponed fill can't cover the copied pixels later.
    SettleBox(sf, sx0, sy0, sx0 + w - 1, sy0 + h - 1);
    SettleBox(df, dx0, dy0, dx0 + w - 1, dy0 + h - 1);
    bool sameSurface = df == sf;
    // When a surface is copied downwards onto itself, the rows go from the last to the first;
    // otherwise a row would be overwritten before it had been read as a source.
    bool bottomUp = sameSurface && dy0 > sy0;
    for (int64_t k = 0; k < h; ++k) {
        int64_t row = bottomUp ? h - 1 - k : k;
        uint32_t* to = df->pixels + (dy0 + row) * df->stride + dx0;
        const uint32_t* from = sf->pixels + (sy0 + row) * sf->stride + sx0;
        if (!d->hasClip) {
            std::memmove(to, from, static_cast<size_t>(w) * 4);
        } else {
            const uint8_t* m = d->clip.data() + (dy0 + row) * df->width + dx0;
            // The same holds within a row: a move to the right runs from right to left. The
            // unclipped case leaves this to memmove, which allows overlap.
            if (sameSurface && dx0 > sx0) {
                for (int64_t i = w - 1; i >= 0; --i)
                    if (m[i]) to[i] = from[i];
            } else {
                for (int64_t i = 0; i < w; ++i)
                    if (m[i]) to[i] = from[i];
            }
        }
    }
    // Recording reads the destination after the copy, since in a self-copy the source may have
    // been overwritten by now. Pixels closed by the clip are left out.
    if (Recording(d)) {
        const uint8_t* clip = d->hasClip ? d->clip.data() : nullptr;
        for (int64_t row = 0; row < h; ++row) {
            const uint32_t* p = df->pixels + (dy0 + row) * df->stride + dx0;
            const uint8_t* m = clip ? clip + (dy0 + row) * df->width + dx0 : nullptr;
            for (int64_t i = 0; i < w; ++i)
                if (!m || m[i]) RecordSpan(d, dy0 + row, dx0 + i, dx0 + i, p[i] & 0xFFFFFF);
        }
    }
    return TRUE;
}

// Private structures of the drawing core: device contexts, graphic objects,
// the rasteriser and the text renderer.  Only platform/core includes this.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal.h"

namespace plat {

// ------------------------------------------------------------------ objects
// Every graphic object counts the device contexts it is selected into.  A
// deleted object whose count is still above zero lives on (its handle is
// already retired) until the last DC lets go of it.
struct GdiObject {
    HandleKind kind = KindNone;
    int selectedIn = 0;
    bool deleted = false;
    bool stock = false;
    HANDLE handle = nullptr;
    virtual ~GdiObject() = default;
};

struct Pen : GdiObject {
    int style = 0;        // PS_*
    int width = 1;        // pixels, at least 1
    uint32_t colour = 0;  // 0x00RRGGBB
};

struct Brush : GdiObject {
    bool hollow = false;
    uint32_t colour = 0xFFFFFF;
};

struct FontFace;  // text.cpp
struct Font : GdiObject {
    LOGFONTA log{};
    FontFace* face = nullptr;  // resolved lazily, owned by the font cache
};

struct Bitmap : GdiObject {
    Framebuffer* fb = nullptr;
};

// ----------------------------------------------------------------- paths
struct PointD {
    double x, y;
};
using Figure = std::vector<PointD>;

// ------------------------------------------------------------- device context
// Memory for a mask of a whole surface: it comes zeroed from the system
// (calloc) and a new element is not written, so MaskBytes(n) is n zero bytes
// of which only the pages later written become resident.  Make a fresh
// buffer that way; resize after clear() would reuse written bytes.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) noexcept { std::free(p); }
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept {
        return true;
    }
};
using MaskBytes = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;

struct DC {
    HANDLE handle = nullptr;
    Framebuffer* fb = nullptr;  // the surface drawn on
    HWND owner = nullptr;       // window of a window DC, null for memory DCs
    bool memory = false;
    Bitmap* defaultBitmap = nullptr;  // a memory DC's 1x1 starting bitmap

    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    Bitmap* bitmap = nullptr;

    uint32_t textColour = 0x000000;  // 0x00RRGGBB
    uint32_t bkColour = 0xFFFFFF;
    COLORREF textColorRef = 0;
    COLORREF bkColorRef = 0xFFFFFF;
    int bkMode = OPAQUE;
    int fillMode = ALTERNATE;

    int64_t curX = 0, curY = 0;  // current position
    int64_t dashPos = 0;         // pattern phase, in pixels along the pen's run
    bool chainStarted = false;   // a LineTo since the last MoveToEx

    // Clip mask: one byte per pixel of fb (non-zero = drawable), or empty.
    // The buffer outlives the clip (SelectClipRgn with no region keeps it)
    // so that the next clip does not allocate and clear a whole surface.
    MaskBytes clip;
    bool hasClip = false;
    // A box (inclusive) outside which the clip closes every pixel, so that
    // spans skip what it certainly closes; the mask decides inside it.
    int64_t clipX0 = 0, clipY0 = 0, clipX1 = -1, clipY1 = -1;
    // A box (inclusive) outside which every byte of the buffer is 0,
    // whether or not a clip is in force.
    int64_t usedX0 = 0, usedY0 = 0, usedX1 = -1, usedY1 = -1;

    // Path bracket.
    bool inPath = false;
    bool pathReady = false;  // EndPath done, path not yet consumed
    std::vector<Figure> figures;
    bool lineFigureOpen = false;  // the last figure takes LineTo points
};

DC* LookupDC(HDC hdc);
// Drops any clip whose size no longer matches the surface (after a bitmap
// is selected into a memory DC).
void SyncClip(DC* dc);

// Colours.
inline uint32_t ToPixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
inline COLORREF ToColorRef(uint32_t p) { return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16); }

// ------------------------------------------------------------- rasteriser
// All pixel writes go through these: they respect the surface bounds and
// the DC's clip mask.
void PutPixel(DC* dc, int64_t x, int64_t y, uint32_t colour);
void PutSpan(DC* dc, int64_t y, int64_t x0, int64_t x1, uint32_t colour);              // x0..x1 inclusive
void PutBox(DC* dc, int64_t y0, int64_t y1, int64_t x0, int64_t x1, uint32_t colour);  // inclusive

// Region of pixel centres inside a set of closed figures (alternate or winding
// rule), as a mask of the DC's surface size.
void FigureMask(const std::vector<Figure>& figures, int width, int height, bool winding, MaskBytes& mask);

// Reports a text drawn on a window DC to the observer.
void ReportText(DC* dc, const headless::TextRecord& record);
// Whether the texts written now belong to a text page (MarkPageText).
bool PageTextMarked();

// The erasure recorder (erasures.cpp), off unless a test switches it on:
// the pixel writes on a window DC (in bounds, through the clip) and the
// bracket of a TextOutA on one.
extern bool g_recordErasures;
void RecordSpan(const DC* dc, int64_t y, int64_t x0, int64_t x1, uint32_t colour);
void RecordTextBegin(const DC* dc, int x, int y, const char* text, int length);
void RecordTextEnd(const DC* dc, int x, int y, const char* text, int length);
void ForgetFramebuffer(const Framebuffer* fb);
inline bool Recording(const DC* dc) { return g_recordErasures && dc->owner; }

// Text (text.cpp).
bool DrawText(DC* dc, int x, int y, const char* text, int length);
void ReleaseFontFaces();

}  // namespace plat

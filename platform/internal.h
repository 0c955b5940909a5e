// Internals shared by the platform's drawing core and its two backends.
// Program code never includes this header.
#pragma once

#include <functional>
#include <string>

#include "platform/headless.h"
#include "platform/win.h"

namespace plat {

// ------------------------------------------------------------ handle table
// Every handle is an index into one table; entries are never reused, so a
// stale handle finds a dead entry and every call ignores it.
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
HandleKind KindOf(HANDLE handle);   // KindNone for null, stale or unknown
void RetireHandle(HANDLE handle);   // the entry dies; the number stays used

// -------------------------------------------------------------- framebuffer
// A window's pixels: 0x00RRGGBB, row-major, stride in pixels.  It is the
// backing store of a cairo image surface of format RGB24.
struct Framebuffer {
    int width = 0;
    int height = 0;
    int stride = 0;
    uint32_t* pixels = nullptr;
    void* cairoSurface = nullptr;   // cairo_surface_t*
    unsigned long serial = 0;       // bumped by every drawing call
};
Framebuffer* NewFramebuffer(int width, int height);   // filled white
void FreeFramebuffer(Framebuffer* fb);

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

// Saves a framebuffer as PNG.
bool SaveFramebufferPng(const Framebuffer* fb, const char* path);

// ---------------------------------------------------------------- the clock
// Milliseconds of universal time since 1601-01-01, as the backend keeps it.
// The GTK backend reads the real clock; the headless backend a virtual one.
int64_t NowMilliseconds();

}  // namespace plat

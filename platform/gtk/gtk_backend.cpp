// The GTK 3 backend: each program window is a GtkWindow with a menu bar, a
// drawing area that shows the window's framebuffer, and a vertical scroll
// bar.  GTK events only post messages into the window layer's queue; they
// are handled when the program asks for its next message.
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/key_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cairo-xlib.h>
#include <gdk/gdkx.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace gtkb {
namespace {

using plat::Window;

// A menu entry and the letter that opens or chooses it from the keyboard.
struct AccessKey {
    gunichar letter;  // lower case
    GtkWidget* item;
};

// What the mouse does on the scroll bar.
enum ScrollPart { PartNone, PartLineUp, PartLineDown, PartPageUp, PartPageDown, PartThumb };

struct Native {
    HWND hwnd = nullptr;
    GtkWidget* window = nullptr;
    GtkWidget* menubar = nullptr;
    GtkWidget* area = nullptr;
    GtkWidget* scrollbar = nullptr;
    std::map<UINT, GtkWidget*> items;
    std::map<GtkWidget*, std::vector<AccessKey>> accessKeys;  // per menu shell
    unsigned long shownSerial = ~0ul;
    // The drawing area's size at the last draw of the whole of it (-1: none
    // yet).  Changes are copied onto the window directly only while it is
    // still the area's size: before that the window holds nothing of the
    // picture, or the picture at another place.
    int wholeWidth = -1, wholeHeight = -1;
    bool firstDrawAwaited = false;     // the first present waited for the first whole draw
    bool pressed[2] = {false, false};  // left, right pressed inside the picture
    double wheel = 0;                  // smooth-scroll accumulator
    // The scroll bar's mouse state: the part held down, whether the pointer
    // is still over it, the repeat timer, and for a thumb drag the offset of
    // the pointer in the thumb and the position last reported.
    ScrollPart held = PartNone;
    bool heldOver = false;
    guint repeat = 0;
    double grabOffset = 0;
    int trackPos = 0;
    double pointerX = 0, pointerY = 0;  // last pointer position on the bar
    // Where SetCursorPos put the pointer: while it rests on that logical
    // pixel, it stands for exactly the client point the program asked for
    // (one logical pixel may cover several picture pixels).
    bool warped = false;
    int warpX = 0, warpY = 0;  // logical pixel in the drawing area
    int warpClientX = 0, warpClientY = 0;
    guint warpCheck = 0;  // the timer that checks the warp took
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
    GC gc = nullptr;        // for copies into the X window
    ::Window gcWindow = 0;  // the X window the GC was made for
#endif
};

#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
// A window's framebuffer in a shared-memory segment that the X server has
// attached, as an XImage: XShmPutImage copies a box of it into the window,
// one copy and one short request.  Exposes are copied from it the same way
// (cairo would upload the image through a shared buffer of its own, as
// large as the frame).  It lives as long as the framebuffer's cairo surface
// (the surface's user data frees it).
struct ShmImage {
    Display* display = nullptr;
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    // For a picture shown scaled: a pixmap the server scales from, kept
    // up to date from the image where it is painted.
    Pixmap pixmap = 0;
    cairo_surface_t* pixmapSurface = nullptr;
};
cairo_user_data_key_t kShmImageKey;

void FreeShmImage(void* data) {
    ShmImage* shm = static_cast<ShmImage*>(data);
    if (shm->pixmapSurface) cairo_surface_destroy(shm->pixmapSurface);
    if (shm->pixmap) XFreePixmap(shm->display, shm->pixmap);
    if (shm->info.shmaddr) {
        XShmDetach(shm->display, &shm->info);
        XSync(shm->display, False);
        shmdt(shm->info.shmaddr);
    }
    if (shm->image) {
        shm->image->data = nullptr;
        XDestroyImage(shm->image);
    }
    delete shm;
}

// The server reads the shared segment when it carries out a copy, not when
// the copy is asked for, and the segment is the framebuffer the program
// draws into: a copy still waiting when the program draws on would show the
// next picture half drawn.  So every copy of the segment is awaited (one
// round trip) before the program may draw again.
void AwaitShmCopies(ShmImage* shm) { XSync(shm->display, False); }

ShmImage* ShmImageOf(const plat::Framebuffer* fb) {
    if (!fb || !fb->cairoSurface) return nullptr;
    return static_cast<ShmImage*>(
        cairo_surface_get_user_data(static_cast<cairo_surface_t*>(fb->cairoSurface), &kShmImageKey));
}

// An RGB24 image surface over a shared-memory XImage, or nullptr where the
// display has no shared memory (a server on another machine) or its pixels
// are not laid out as RGB24's (32 bits, 0x00RRGGBB in this machine's order).
cairo_surface_t* NewShmSurface(int width, int height) {
    GdkDisplay* gd = gdk_display_get_default();
    if (!gd || !GDK_IS_X11_DISPLAY(gd)) return nullptr;
    Display* d = GDK_DISPLAY_XDISPLAY(gd);
    if (!XShmQueryExtension(d)) return nullptr;
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    if (DefaultDepth(d, screen) != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
        visual->blue_mask != 0xFF)
        return nullptr;
    ShmImage* shm = new ShmImage;
    shm->display = d;
    shm->image = XShmCreateImage(d, visual, 24, ZPixmap, nullptr, &shm->info, width, height);
    const uint32_t probe = 1;
    const bool little = *reinterpret_cast<const uint8_t*>(&probe) == 1;
    if (!shm->image || shm->image->bits_per_pixel != 32 ||
        shm->image->bytes_per_line != cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width) ||
        (shm->image->byte_order == LSBFirst) != little) {
        FreeShmImage(shm);
        return nullptr;
    }
    shm->info.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(shm->image->bytes_per_line) * height, IPC_CREAT | 0600);
    if (shm->info.shmid < 0) {
        FreeShmImage(shm);
        return nullptr;
    }
    void* at = shmat(shm->info.shmid, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(shm->info.shmid, IPC_RMID, nullptr);
        FreeShmImage(shm);
        return nullptr;
    }
    shm->info.shmaddr = shm->image->data = static_cast<char*>(at);
    shm->info.readOnly = True;
    gdk_x11_display_error_trap_push(gd);
    XShmAttach(d, &shm->info);
    XSync(d, False);
    const int error = gdk_x11_display_error_trap_pop(gd);
    // The segment goes away once both sides have let it go.
    shmctl(shm->info.shmid, IPC_RMID, nullptr);
    if (error) {
        shmdt(shm->info.shmaddr);
        shm->info.shmaddr = nullptr;
        FreeShmImage(shm);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(shm->info.shmaddr),
                                                                   CAIRO_FORMAT_RGB24, width, height,
                                                                   shm->image->bytes_per_line);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kShmImageKey, shm, FreeShmImage) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        FreeShmImage(shm);
        return nullptr;
    }
    return surface;
}
#endif

Native* NativeOf(Window* w) { return w ? static_cast<Native*>(w->native) : nullptr; }

// Where the framebuffer appears inside the drawing area, in device pixels:
// the largest 4k x 3k rectangle that fits, centred.
struct Placement {
    double scaleFactor;  // device pixels per logical pixel
    double x, y;         // top-left of the picture
    double zoom;         // picture pixels per framebuffer pixel
};

Placement Place(GtkWidget* area, const plat::Framebuffer* fb) {
    Placement p;
    p.scaleFactor = gtk_widget_get_scale_factor(area);
    double w = gtk_widget_get_allocated_width(area) * p.scaleFactor;
    double h = gtk_widget_get_allocated_height(area) * p.scaleFactor;
    long k = std::max(1L, std::min(static_cast<long>(w) / 4, static_cast<long>(h) / 3));
    double pw = 4.0 * k, ph = 3.0 * k;
    // A framebuffer of another shape keeps its own: fit it in that rectangle.
    p.zoom = std::min(pw / std::max(1, fb->width), ph / std::max(1, fb->height));
    // A rectangle a little larger than the picture (the window manager's
    // frame was smaller than estimated) keeps it 1:1 and crisp.
    if (p.zoom >= 1.0 && p.zoom < 1.15) p.zoom = 1.0;
    p.x = std::floor((w - fb->width * p.zoom) / 2);
    p.y = std::floor((h - fb->height * p.zoom) / 2);
    return p;
}

Window* WindowOfNative(Native* n) {
    Window* w = plat::LookupWindow(n->hwnd);
    return w && w->native == n ? w : nullptr;
}

// The framebuffer pixels under a box of the drawing area's logical pixels,
// a pixel more on each side for the smoothing of a zoomed picture, have
// their pending tiles written.
void SettleUnder(Window* w, const Placement& p, double cx0, double cy0, double cx1, double cy1) {
    const double s = p.scaleFactor;
    const int64_t fx0 = static_cast<int64_t>(std::floor((cx0 * s - p.x) / p.zoom)) - 1;
    const int64_t fy0 = static_cast<int64_t>(std::floor((cy0 * s - p.y) / p.zoom)) - 1;
    const int64_t fx1 = static_cast<int64_t>(std::ceil((cx1 * s - p.x) / p.zoom)) + 1;
    const int64_t fy1 = static_cast<int64_t>(std::ceil((cy1 * s - p.y) / p.zoom)) + 1;
    plat::SettleTiles(w->fb, std::max<int64_t>(0, fx0), std::max<int64_t>(0, fy0),
                      std::min<int64_t>(w->fb->width - 1, fx1), std::min<int64_t>(w->fb->height - 1, fy1));
}

// Copies the picture under the clip of `cr` from the framebuffer's
// shared-memory XImage straight into the X drawable cr draws on (GTK's
// buffer for an expose), when the picture is shown 1:1 on a drawable of the
// image's depth; false (nothing done) otherwise.  The pending tiles under
// the clip are settled already.
bool PutUnderClip(cairo_t* cr, Window* w, const Placement& p) {
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
    ShmImage* shm = ShmImageOf(w->fb);
    cairo_surface_t* target = cairo_get_target(cr);
    if (!shm || p.zoom != 1.0 || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_XLIB ||
        cairo_xlib_surface_get_display(target) != shm->display || cairo_xlib_surface_get_depth(target) != 24)
        return false;
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    if (list->status != CAIRO_STATUS_SUCCESS) {
        cairo_rectangle_list_destroy(list);
        return false;
    }
    cairo_surface_flush(target);
    const Drawable drawable = cairo_xlib_surface_get_drawable(target);
    double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    GC gc = XCreateGC(shm->display, drawable, 0, nullptr);
    for (int i = 0; i < list->num_rectangles; ++i) {
        // The rectangle in the drawable's pixels, cut to the picture.
        const cairo_rectangle_t& r = list->rectangles[i];
        double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        cairo_user_to_device(cr, &x0, &y0);
        cairo_user_to_device(cr, &x1, &y1);
        const double area0x = std::floor(x0 * scaleX + offsetX), area0y = std::floor(y0 * scaleY + offsetY);
        const double area1x = std::ceil(x1 * scaleX + offsetX), area1y = std::ceil(y1 * scaleY + offsetY);
        // The picture's origin in the drawable.
        double px = p.x / p.scaleFactor, py = p.y / p.scaleFactor;
        cairo_user_to_device(cr, &px, &py);
        const double originX = std::round(px * scaleX + offsetX), originY = std::round(py * scaleY + offsetY);
        const int fx0 = static_cast<int>(std::max(0.0, area0x - originX));
        const int fy0 = static_cast<int>(std::max(0.0, area0y - originY));
        const int fx1 = static_cast<int>(std::min<double>(w->fb->width, area1x - originX));
        const int fy1 = static_cast<int>(std::min<double>(w->fb->height, area1y - originY));
        if (fx0 >= fx1 || fy0 >= fy1) continue;
        XShmPutImage(shm->display, drawable, gc, shm->image, fx0, fy0, static_cast<int>(originX) + fx0,
                     static_cast<int>(originY) + fy0, static_cast<unsigned>(fx1 - fx0),
                     static_cast<unsigned>(fy1 - fy0), False);
    }
    XFreeGC(shm->display, gc);
    AwaitShmCopies(shm);
    cairo_rectangle_list_destroy(list);
    cairo_surface_mark_dirty(target);
    return true;
#else
    (void)cr;
    (void)w;
    (void)p;
    return false;
#endif
}

// For a picture shown scaled on an X drawable: the framebuffer's pixmap,
// with the part under the clip of `cr` (a pixel more on each side) copied
// into it from the shared-memory image, for the server to scale; nullptr
// where there is no such image.  (Painting the image itself, cairo would
// upload it through a shared buffer of its own, as large as the frame.)
cairo_surface_t* ScaledSource(cairo_t* cr, Window* w, const Placement& p) {
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
    ShmImage* shm = ShmImageOf(w->fb);
    cairo_surface_t* target = cairo_get_target(cr);
    if (!shm || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_XLIB ||
        cairo_xlib_surface_get_display(target) != shm->display || cairo_xlib_surface_get_depth(target) != 24)
        return nullptr;
    Display* d = shm->display;
    if (!shm->pixmap) {
        shm->pixmap = XCreatePixmap(d, cairo_xlib_surface_get_drawable(target), static_cast<unsigned>(w->fb->width),
                                    static_cast<unsigned>(w->fb->height), 24);
        shm->pixmapSurface = cairo_xlib_surface_create(d, shm->pixmap, cairo_xlib_surface_get_visual(target),
                                                       w->fb->width, w->fb->height);
    }
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    const double s = p.scaleFactor;
    const int fx0 = std::max(0, static_cast<int>(std::floor((cx0 * s - p.x) / p.zoom)) - 1);
    const int fy0 = std::max(0, static_cast<int>(std::floor((cy0 * s - p.y) / p.zoom)) - 1);
    const int fx1 = std::min(w->fb->width - 1, static_cast<int>(std::ceil((cx1 * s - p.x) / p.zoom)) + 1);
    const int fy1 = std::min(w->fb->height - 1, static_cast<int>(std::ceil((cy1 * s - p.y) / p.zoom)) + 1);
    if (fx0 <= fx1 && fy0 <= fy1) {
        GC gc = XCreateGC(d, shm->pixmap, 0, nullptr);
        XShmPutImage(d, shm->pixmap, gc, shm->image, fx0, fy0, fx0, fy0, static_cast<unsigned>(fx1 - fx0 + 1),
                     static_cast<unsigned>(fy1 - fy0 + 1), False);
        XFreeGC(d, gc);
        AwaitShmCopies(shm);
    }
    cairo_surface_mark_dirty(shm->pixmapSurface);
    return shm->pixmapSurface;
#else
    (void)cr;
    (void)w;
    (void)p;
    return nullptr;
#endif
}

// Writes the framebuffer onto `cr` (the drawing area's logical pixels) where
// its clip meets the picture: only the pending tiles of the picture under
// the clip's rectangles are settled before the copy.
void PaintPicture(cairo_t* cr, Native* n, Window* w, const Placement& p) {
    if (w->fb->pendingTiles) {
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
        if (list->status == CAIRO_STATUS_SUCCESS) {
            for (int i = 0; i < list->num_rectangles; ++i) {
                const cairo_rectangle_t& r = list->rectangles[i];
                SettleUnder(w, p, r.x, r.y, r.x + r.width, r.y + r.height);
            }
        } else {
            double cx0, cy0, cx1, cy1;
            cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
            SettleUnder(w, p, cx0, cy0, cx1, cy1);
        }
        cairo_rectangle_list_destroy(list);
    }
    cairo_surface_t* surface = static_cast<cairo_surface_t*>(w->fb->cairoSurface);
    cairo_surface_mark_dirty(surface);
    if (PutUnderClip(cr, w, p)) {
        n->shownSerial = w->fb->serial;
        return;
    }
    if (cairo_surface_t* scaled = ScaledSource(cr, w, p)) surface = scaled;
    cairo_save(cr);
    cairo_scale(cr, 1.0 / p.scaleFactor, 1.0 / p.scaleFactor);
    cairo_rectangle(cr, p.x, p.y, w->fb->width * p.zoom, w->fb->height * p.zoom);
    cairo_clip(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, p.zoom, p.zoom);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), p.zoom == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    n->shownSerial = w->fb->serial;
}

// Draws what GTK asks for, which is only the part in the clip it gives:
// whatever was uncovered or resized, or the part of the picture that
// changed where the window cannot be drawn on directly (see Present).  The
// grey margins around the picture are painted where the clip meets them.
gboolean OnDraw(GtkWidget* area, cairo_t* cr, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    // The margin's grey, plat::MarginGrey (0.55 of white in eight bits).
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    if (!w || !w->fb || !w->fb->cairoSurface) {
        cairo_paint(cr);
        return TRUE;
    }
    Placement p = Place(area, w->fb);
    {
        // The margins: the area outside the picture's rectangle.
        const double s = p.scaleFactor;
        const double aw = gtk_widget_get_allocated_width(area), ah = gtk_widget_get_allocated_height(area);
        double cx0, cy0, cx1, cy1;
        cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
        if (cx0 <= 0 && cy0 <= 0 && cx1 >= aw && cy1 >= ah) {
            n->wholeWidth = static_cast<int>(aw);
            n->wholeHeight = static_cast<int>(ah);
        }
        const double l = p.x / s, t = p.y / s, r = (p.x + w->fb->width * p.zoom) / s,
                     b = (p.y + w->fb->height * p.zoom) / s;
        cairo_rectangle(cr, 0, 0, aw, t);
        cairo_rectangle(cr, 0, b, aw, ah - b);
        cairo_rectangle(cr, 0, t, l, b - t);
        cairo_rectangle(cr, r, t, aw - r, b - t);
        cairo_fill(cr);
    }
    PaintPicture(cr, n, w, p);
    return TRUE;
}

// Widget coordinates (logical) to client pixels; false outside the picture.
// Outside it the pixels lie beyond the client's edges (negative, or at its
// width or height and more), unless `clamp` brings them to the nearest edge
// pixel; they stay within the 16 bits a message carries them in.
bool ToClient(Native* n, Window* w, double ex, double ey, int* cx, int* cy, bool clamp) {
    if (n->warped) {
        if (static_cast<int>(std::floor(ex)) == n->warpX && static_cast<int>(std::floor(ey)) == n->warpY) {
            *cx = n->warpClientX;
            *cy = n->warpClientY;
            return true;
        }
        n->warped = false;
    }
    Placement p = Place(n->area, w->fb);
    double x = (ex * p.scaleFactor - p.x) / p.zoom;
    double y = (ey * p.scaleFactor - p.y) / p.zoom;
    constexpr double Limit = 30000;
    int ix = static_cast<int>(std::floor(std::clamp(x, -Limit, Limit)));
    int iy = static_cast<int>(std::floor(std::clamp(y, -Limit, Limit)));
    bool inside = ix >= 0 && iy >= 0 && ix < w->width && iy < w->height;
    if (clamp) {
        ix = std::clamp(ix, 0, std::max(0, w->width - 1));
        iy = std::clamp(iy, 0, std::max(0, w->height - 1));
    }
    *cx = ix;
    *cy = iy;
    return inside;
}

WPARAM Buttons(Native* n) { return (n->pressed[0] ? MK_LBUTTON : 0) | (n->pressed[1] ? MK_RBUTTON : 0); }

gboolean OnButton(GtkWidget*, GdkEventButton* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w) return FALSE;
    if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE) return TRUE;  // no double clicks
    int b = e->button == 1 ? 0 : e->button == 3 ? 1 : -1;
    if (b < 0) return FALSE;
    int x, y;
    if (e->type == GDK_BUTTON_PRESS) {
        if (!ToClient(n, w, e->x, e->y, &x, &y, false)) return TRUE;
        n->pressed[b] = true;
        plat::Pointer().buttons = Buttons(n);
        plat::PostInputMessage(n->hwnd, b == 0 ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, Buttons(n), MAKELPARAM(x, y));
    } else {
        if (!n->pressed[b]) return TRUE;
        ToClient(n, w, e->x, e->y, &x, &y, true);
        n->pressed[b] = false;
        plat::Pointer().buttons = Buttons(n);
        plat::PostInputMessage(n->hwnd, b == 0 ? WM_LBUTTONUP : WM_RBUTTONUP, Buttons(n), MAKELPARAM(x, y));
    }
    return TRUE;
}

void PostScroll(Native* n, int action, int pos = 0) {
    plat::PostInputMessage(n->hwnd, WM_VSCROLL, MAKEWPARAM(action, pos), 0);
}

// Every pointer move over the drawing area is a move at its real place,
// also in the grey margin, where the client point lies outside the client:
// there the programs find no row or card under the pointer, as a click there
// reaches them not at all.
gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || !w->fb) return FALSE;
    int x, y;
    ToClient(n, w, e->x, e->y, &x, &y, false);
    plat::PostInputMessage(n->hwnd, WM_MOUSEMOVE, Buttons(n), MAKELPARAM(x, y));
    return TRUE;
}

// The pointer comes over the drawing area: from the menu bar, the scroll
// bar, another window, or the window appears under it.  A jump of the
// pointer in brings no motion event, only this: it is a move to where the
// pointer is, every time.
gboolean OnEnter(GtkWidget*, GdkEventCrossing* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || !w->fb) return FALSE;
    int x, y;
    ToClient(n, w, e->x, e->y, &x, &y, false);
    plat::PostInputMessage(n->hwnd, WM_MOUSEMOVE, Buttons(n), MAKELPARAM(x, y));
    return FALSE;
}

// The pointer leaves the drawing area, for the menu bar, the scroll bar or
// another window: the program gets a move to where it went, outside the
// picture, so that nothing stays highlighted that a click would not open.
// (A leave with the pointer still over the picture, as when a menu opened
// from the keyboard takes the pointer, tells nothing new.)
gboolean OnLeave(GtkWidget*, GdkEventCrossing* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || !w->fb) return FALSE;
    int x, y;
    if (!ToClient(n, w, e->x, e->y, &x, &y, false))
        plat::PostInputMessage(n->hwnd, WM_MOUSEMOVE, Buttons(n), MAKELPARAM(x, y));
    return FALSE;
}

// Some window systems refuse to move the pointer for a program (and some
// only move it later), so SetCursorPos's move may name a place the pointer
// never went to.  A moment after the warp the real position is read: where
// the pointer rests elsewhere, the program gets a move to it (outside the
// client where it is off the picture), so that the highlight and the next
// click follow the real pointer.
gboolean CheckWarp(gpointer data) {
    Native* n = static_cast<Native*>(data);
    n->warpCheck = 0;
    Window* w = WindowOfNative(n);
    if (!w || !n->warped || !w->fb) return G_SOURCE_REMOVE;
    GdkWindow* gw = gtk_widget_get_window(n->area);
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!gw || !pointer) return G_SOURCE_REMOVE;
    double ex = 0, ey = 0;
    gdk_window_get_device_position_double(gw, pointer, &ex, &ey, nullptr);
    if (static_cast<int>(std::floor(ex)) == n->warpX && static_cast<int>(std::floor(ey)) == n->warpY)
        return G_SOURCE_REMOVE;  // the warp took
    int x, y;
    ToClient(n, w, ex, ey, &x, &y, false);
    plat::PostInputMessage(n->hwnd, WM_MOUSEMOVE, Buttons(n), MAKELPARAM(x, y));
    return G_SOURCE_REMOVE;
}

// The wheel acts as the scroll bar's arrows while the scroll bar is shown.
gboolean OnWheel(GtkWidget*, GdkEventScroll* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || !w->scrollVisible) return TRUE;
    int steps = 0;
    if (e->direction == GDK_SCROLL_UP) steps = -1;
    else if (e->direction == GDK_SCROLL_DOWN) steps = 1;
    else if (e->direction == GDK_SCROLL_SMOOTH) {
        n->wheel += e->delta_y;
        while (n->wheel >= 1) {
            ++steps;
            n->wheel -= 1;
        }
        while (n->wheel <= -1) {
            --steps;
            n->wheel += 1;
        }
    }
    for (int i = 0; i < std::abs(steps); ++i) PostScroll(n, steps < 0 ? SB_LINEUP : SB_LINEDOWN);
    return TRUE;
}

// The scroll bar: drawn here rather than by GTK, so that it behaves as the
// programs expect of one: an arrow is one line (repeated while held), the
// trough is a page, only a drag moves the thumb, and the thumb never moves
// by itself: the program sets the position it accepts.
constexpr int kScrollbarWidth = 16;  // logical pixels; also each arrow's height
constexpr int kRepeatDelayMs = 400;  // before a held arrow repeats
constexpr int kRepeatIntervalMs = 50;
constexpr int kFirstDrawLimitMs = 2000;  // the longest wait for a window's first draw

struct ScrollGeometry {
    double height;       // of the whole bar
    double trackTop;     // below the up arrow
    double trackBottom;  // above the down arrow
    double thumbTop, thumbLength;
    bool thumb;  // room for a thumb
};

ScrollGeometry Geometry(Native* n, Window* w) {
    ScrollGeometry g;
    g.height = gtk_widget_get_allocated_height(n->scrollbar);
    double arrow = std::min<double>(kScrollbarWidth, std::floor(g.height / 2));
    g.trackTop = arrow;
    g.trackBottom = g.height - arrow;
    double track = g.trackBottom - g.trackTop;
    g.thumbLength = std::min<double>(kScrollbarWidth, track);
    g.thumb = track >= 8 && w->scrollMax > w->scrollMin;
    double span = w->scrollMax - w->scrollMin;
    double f = span > 0 ? (w->scrollPos - w->scrollMin) / span : 0;
    g.thumbTop = g.trackTop + std::floor(f * (track - g.thumbLength));
    return g;
}

ScrollPart PartAt(Native* n, Window* w, double x, double y) {
    ScrollGeometry g = Geometry(n, w);
    if (x < 0 || x >= kScrollbarWidth || y < 0 || y >= g.height) return PartNone;
    if (y < g.trackTop) return PartLineUp;
    if (y >= g.trackBottom) return PartLineDown;
    if (!g.thumb) return PartNone;
    if (y < g.thumbTop) return PartPageUp;
    if (y >= g.thumbTop + g.thumbLength) return PartPageDown;
    return PartThumb;
}

void PostPart(Native* n, ScrollPart part) {
    switch (part) {
    case PartLineUp: PostScroll(n, SB_LINEUP); break;
    case PartLineDown: PostScroll(n, SB_LINEDOWN); break;
    case PartPageUp: PostScroll(n, SB_PAGEUP); break;
    case PartPageDown: PostScroll(n, SB_PAGEDOWN); break;
    default: break;
    }
}

void StopRepeat(Native* n) {
    if (n->repeat) g_source_remove(n->repeat);
    n->repeat = 0;
}

// One repetition of a held arrow or trough, while the pointer stays on the
// part pressed (for the trough: until the thumb reaches the pointer).
gboolean RepeatHeld(Native* n) {
    Window* w = WindowOfNative(n);
    if (!w || n->held == PartNone || n->held == PartThumb) {
        n->repeat = 0;
        return FALSE;
    }
    n->heldOver = PartAt(n, w, n->pointerX, n->pointerY) == n->held;
    if (n->heldOver) PostPart(n, n->held);
    return TRUE;
}

gboolean OnRepeatInterval(gpointer data) {
    return RepeatHeld(static_cast<Native*>(data)) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

gboolean OnRepeatDelay(gpointer data) {
    Native* n = static_cast<Native*>(data);
    n->repeat = 0;
    if (RepeatHeld(n)) n->repeat = g_timeout_add(kRepeatIntervalMs, OnRepeatInterval, n);
    return G_SOURCE_REMOVE;
}

gboolean OnScrollbarDraw(GtkWidget* widget, cairo_t* cr, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    double width = gtk_widget_get_allocated_width(widget);
    double height = gtk_widget_get_allocated_height(widget);
    auto fill = [&](double x, double y, double cw, double ch, double grey) {
        cairo_set_source_rgb(cr, grey, grey, grey);
        cairo_rectangle(cr, x, y, cw, ch);
        cairo_fill(cr);
    };
    fill(0, 0, width, height, 0.94);
    if (!w || !w->scrollVisible) return TRUE;
    ScrollGeometry g = Geometry(n, w);
    fill(0, g.trackTop, width, g.trackBottom - g.trackTop, 0.88);
    if (n->held == PartPageUp && n->heldOver) fill(0, g.trackTop, width, g.thumbTop - g.trackTop, 0.45);
    if (n->held == PartPageDown && n->heldOver)
        fill(0, g.thumbTop + g.thumbLength, width, g.trackBottom - g.thumbTop - g.thumbLength, 0.45);
    // A raised box: light top and left edges, dark bottom and right.
    auto box = [&](double y, double h, bool sunken) {
        fill(0, y, width, h, sunken ? 0.70 : 0.83);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, sunken ? 0.45 : 1.0, sunken ? 0.45 : 1.0, sunken ? 0.45 : 1.0);
        cairo_move_to(cr, 0.5, y + h - 0.5);
        cairo_line_to(cr, 0.5, y + 0.5);
        cairo_line_to(cr, width - 0.5, y + 0.5);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
        cairo_move_to(cr, width - 0.5, y + 0.5);
        cairo_line_to(cr, width - 0.5, y + h - 0.5);
        cairo_line_to(cr, 0.5, y + h - 0.5);
        cairo_stroke(cr);
    };
    auto arrow = [&](double y, double h, bool up, bool sunken) {
        box(y, h, sunken);
        double cx = width / 2 + (sunken ? 1 : 0), cy = y + h / 2 + (sunken ? 1 : 0);
        double s = std::max(2.0, std::floor(std::min(width, h) / 4));
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, cx - s, up ? cy + s / 2 : cy - s / 2);
        cairo_line_to(cr, cx + s, up ? cy + s / 2 : cy - s / 2);
        cairo_line_to(cr, cx, up ? cy - s / 2 : cy + s / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    arrow(0, g.trackTop, true, n->held == PartLineUp && n->heldOver);
    arrow(g.trackBottom, height - g.trackBottom, false, n->held == PartLineDown && n->heldOver);
    if (g.thumb) box(g.thumbTop, g.thumbLength, false);
    return TRUE;
}

gboolean OnScrollbarButton(GtkWidget* widget, GdkEventButton* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || e->button != 1) return TRUE;
    if (e->type == GDK_BUTTON_RELEASE) {
        if (n->held == PartNone) return TRUE;
        StopRepeat(n);
        if (n->held == PartThumb) PostScroll(n, SB_THUMBPOSITION, n->trackPos);
        n->held = PartNone;
        if (w->scrollVisible) PostScroll(n, SB_ENDSCROLL);
        gtk_widget_queue_draw(widget);
        return TRUE;
    }
    if (e->type != GDK_BUTTON_PRESS || !w->scrollVisible || n->held != PartNone) return TRUE;
    ScrollPart part = PartAt(n, w, e->x, e->y);
    if (part == PartNone) return TRUE;
    n->held = part;
    n->heldOver = true;
    n->pointerX = e->x;
    n->pointerY = e->y;
    if (part == PartThumb) {
        n->grabOffset = e->y - Geometry(n, w).thumbTop;
        n->trackPos = w->scrollPos;
    } else {
        PostPart(n, part);
        StopRepeat(n);
        n->repeat = g_timeout_add(kRepeatDelayMs, OnRepeatDelay, n);
    }
    gtk_widget_queue_draw(widget);
    return TRUE;
}

gboolean OnScrollbarMotion(GtkWidget* widget, GdkEventMotion* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || n->held == PartNone) return TRUE;
    n->pointerX = e->x;
    n->pointerY = e->y;
    if (n->held == PartThumb) {
        ScrollGeometry g = Geometry(n, w);
        double room = g.trackBottom - g.trackTop - g.thumbLength;
        double f = room > 0 ? (e->y - n->grabOffset - g.trackTop) / room : 0;
        int pos = w->scrollMin + static_cast<int>(std::lround(std::clamp(f, 0.0, 1.0) * (w->scrollMax - w->scrollMin)));
        if (pos != n->trackPos) {
            n->trackPos = pos;
            PostScroll(n, SB_THUMBTRACK, pos);
        }
        return TRUE;
    }
    bool over = PartAt(n, w, e->x, e->y) == n->held;
    if (over != n->heldOver) {
        n->heldOver = over;
        gtk_widget_queue_draw(widget);
    }
    return TRUE;
}

gboolean OnScrollbarWheel(GtkWidget*, GdkEventScroll* e, gpointer data) { return OnWheel(nullptr, e, data); }

// ------------------------------------------------------------ access keys
// The letter a menu text marks with '&', or else its first letter (a menu
// title without a mark opens with its first letter).  Returns 0 for none.
gunichar AccessLetter(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return g_unichar_tolower(g_utf8_get_char_validated(text.c_str() + i + 1, -1));
        }
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        gunichar u = g_utf8_get_char_validated(p, -1);
        if (u == static_cast<gunichar>(-1) || u == static_cast<gunichar>(-2)) return 0;
        if (g_unichar_isalnum(u)) return g_unichar_tolower(u);
    }
    return 0;
}

// The text in GTK's mnemonic form, with the access letter marked.
std::string MenuLabel(const std::string& text) {
    if (text.find('&') != std::string::npos || text.empty()) return Mnemonic(text.c_str());
    std::string out;
    bool marked = false;
    for (const char* p = text.c_str(); *p;) {
        const char* next = g_utf8_next_char(p);
        gunichar u = g_utf8_get_char_validated(p, -1);
        if (!marked && u != static_cast<gunichar>(-1) && u != static_cast<gunichar>(-2) && g_unichar_isalnum(u)) {
            out += '_';
            marked = true;
        }
        if (*p == '_') out += '_';
        out.append(p, next);
        p = next;
    }
    return out;
}

// The same key on the Russian and the Latin (US) layout.
const char kLatinKeys[] = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
const char* const kCyrillicKeys = "йцукенгшщзхъфывапролджэячсмитьбюё";

gunichar OtherLayoutLetter(gunichar u) {
    const char* c = kCyrillicKeys;
    for (int i = 0; kLatinKeys[i]; ++i, c = g_utf8_next_char(c)) {
        if (u == static_cast<gunichar>(kLatinKeys[i])) return g_utf8_get_char(c);
        if (u == g_utf8_get_char(c)) return static_cast<gunichar>(kLatinKeys[i]);
    }
    return 0;
}

// The letters a key press may stand for, best first: the letter it types,
// the letters of the same key in the keyboard's other layouts, and the
// letter in the same place of the Russian or Latin layout.
std::vector<gunichar> KeyLetters(GdkEventKey* e) {
    std::vector<gunichar> typed;
    typed.push_back(gdk_keyval_to_unicode(e->keyval));
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    GdkKeymapKey* keys = nullptr;
    guint* keyvals = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keycode(keymap, e->hardware_keycode, &keys, &keyvals, &count)) {
        for (gint i = 0; i < count; ++i)
            if (keys[i].level == 0) typed.push_back(gdk_keyval_to_unicode(keyvals[i]));
        g_free(keys);
        g_free(keyvals);
    }
    for (size_t i = 0, end = typed.size(); i < end; ++i)
        typed.push_back(OtherLayoutLetter(g_unichar_tolower(typed[i])));
    std::vector<gunichar> letters;
    for (gunichar u : typed) {
        u = g_unichar_tolower(u);
        if (u && g_unichar_isalnum(u) && std::find(letters.begin(), letters.end(), u) == letters.end())
            letters.push_back(u);
    }
    return letters;
}

// The entries of a menu shell that a key press stands for, in their order:
// those of the best letter of the press that any entry has (sensitive,
// visible entries only).
std::vector<GtkWidget*> AccessItems(Native* n, GtkWidget* shell, GdkEventKey* e) {
    std::vector<GtkWidget*> items;
    auto it = n->accessKeys.find(shell);
    if (it == n->accessKeys.end()) return items;
    for (gunichar letter : KeyLetters(e)) {
        for (const AccessKey& k : it->second)
            if (k.letter == letter && gtk_widget_is_sensitive(k.item) && gtk_widget_get_visible(k.item))
                items.push_back(k.item);
        if (!items.empty()) break;
    }
    return items;
}

// Of entries that share a letter, the one after `current` (the first when
// current is none of them), round again after the last.
GtkWidget* NextOf(const std::vector<GtkWidget*>& items, GtkWidget* current) {
    auto at = std::find(items.begin(), items.end(), current);
    if (at == items.end() || ++at == items.end()) return items.front();
    return *at;
}

// The menu bar's title whose menu is `menu`, or nullptr.
GtkWidget* TitleOf(Native* n, GtkWidget* menu) {
    if (!n->menubar) return nullptr;
    auto it = n->accessKeys.find(n->menubar);
    if (it == n->accessKeys.end()) return nullptr;
    for (const AccessKey& k : it->second)
        if (gtk_menu_item_get_submenu(GTK_MENU_ITEM(k.item)) == menu) return k.item;
    return nullptr;
}

// A letter typed in an open menu (with or without Alt) chooses its entry.
// Where several entries share the letter, each press moves to the next of
// them and ENTER picks it; a letter only one entry has picks it at once.
// Alt with a letter that no entry of the menu has goes on to the menu bar's
// titles: the next title with that letter opens in its place.
gboolean OnMenuKey(GtkWidget* menu, GdkEventKey* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    if (!WindowOfNative(n) || (e->state & GDK_CONTROL_MASK)) return FALSE;
    std::vector<GtkWidget*> items = AccessItems(n, menu, e);
    if (items.size() > 1) {
        gtk_menu_shell_select_item(GTK_MENU_SHELL(menu),
                                   NextOf(items, gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu))));
        return TRUE;
    }
    if (items.size() == 1) {
        GtkWidget* item = items.front();
        if (gtk_menu_item_get_submenu(GTK_MENU_ITEM(item))) gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), item);
        else gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
        return TRUE;
    }
    if ((e->state & GDK_MOD1_MASK) && n->menubar) {
        std::vector<GtkWidget*> titles = AccessItems(n, n->menubar, e);
        if (!titles.empty()) {
            gtk_menu_shell_select_item(GTK_MENU_SHELL(n->menubar), NextOf(titles, TitleOf(n, menu)));
            return TRUE;
        }
    }
    return FALSE;
}

gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    if (!WindowOfNative(n)) return FALSE;
    // Alt with a menu's letter opens that menu, on any keyboard layout.
    // Where several titles share the letter, the first opens; Alt with the
    // letter again, in the open menu, moves on to the next (OnMenuKey).
    if ((e->state & GDK_MOD1_MASK) && !(e->state & GDK_CONTROL_MASK) && n->menubar) {
        std::vector<GtkWidget*> titles = AccessItems(n, n->menubar, e);
        if (!titles.empty()) {
            gtk_widget_mnemonic_activate(titles.front(), FALSE);
            return TRUE;
        }
    }
    // Alt and Ctrl combinations, and F10, belong to the menu bar.
    KeyMessage m = KeyToMessage(e->keyval, e->state);
    if (!m.message) return FALSE;
    plat::PostInputMessage(n->hwnd, m.message, m.wParam, 1);
    return TRUE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    Native* n = static_cast<Native*>(data);
    if (WindowOfNative(n)) plat::PostInputMessage(n->hwnd, WM_CLOSE, 0, 0);
    return TRUE;  // the window procedure decides
}

struct MenuCommand {
    HWND hwnd;
    UINT id;
};

void OnMenuItem(GtkMenuItem*, gpointer data) {
    MenuCommand* c = static_cast<MenuCommand*>(data);
    if (plat::LookupWindow(c->hwnd)) plat::PostInputMessage(c->hwnd, WM_COMMAND, MAKEWPARAM(c->id, 0), 0);
}

// Builds menu entries from entries[i] up to the matching end into shell.
size_t BuildMenu(Native* n, const std::vector<plat::MenuEntryState>& entries, size_t i, GtkWidget* shell) {
    while (i < entries.size()) {
        const plat::MenuEntryState& e = entries[i++];
        if (e.kind == MenuEnd) return i;
        if (e.kind == MenuSeparator) {
            gtk_menu_shell_append(GTK_MENU_SHELL(shell), gtk_separator_menu_item_new());
            continue;
        }
        GtkWidget* item = gtk_menu_item_new_with_mnemonic(MenuLabel(e.text).c_str());
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
        gtk_widget_set_sensitive(item, !e.grayed);
        if (gunichar letter = AccessLetter(e.text)) n->accessKeys[shell].push_back(AccessKey{letter, item});
        if (e.kind == MenuPopup) {
            GtkWidget* sub = gtk_menu_new();
            g_signal_connect(sub, "key-press-event", G_CALLBACK(OnMenuKey), n);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), sub);
            i = BuildMenu(n, entries, i, sub);
        } else {
            n->items[e.id] = item;
            MenuCommand* c = new MenuCommand{n->hwnd, e.id};
            g_signal_connect_data(
                item, "activate", G_CALLBACK(OnMenuItem), c,
                [](gpointer d, GClosure*) { delete static_cast<MenuCommand*>(d); }, GConnectFlags(0));
        }
    }
    return i;
}

GdkMonitor* Monitor() {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* m = gdk_display_get_primary_monitor(display);
    if (!m && gdk_display_get_n_monitors(display) > 0) m = gdk_display_get_monitor(display, 0);
    return m;
}

int MenuBarHeight() {
    static int height = -1;
    if (height >= 0) return height;
    GtkWidget* bar = gtk_menu_bar_new();
    g_object_ref_sink(bar);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_mnemonic("_ФАЙЛ"));
    gtk_widget_show_all(bar);
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_height(bar, &minimum, &natural);
    gtk_widget_destroy(bar);
    g_object_unref(bar);
    height = std::max(natural, 20);
    return height;
}

// The frame a window manager puts around a captioned window, in logical
// pixels, maximised or not.
struct Frame {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The title bar a window manager adds to a captioned window when it does
// not say how large its frame is; an estimate on the generous side, so that
// the picture rather stays 1:1 with a margin.
constexpr int kTitleBarEstimate = 40;

#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
// Asks the window manager which frame it would give a window (the
// _NET_REQUEST_FRAME_EXTENTS protocol), on a window that is never shown.
bool AskFrame(bool maximized, Frame* out) {
    GdkDisplay* display = gdk_display_get_default();
    if (!GDK_IS_X11_DISPLAY(display)) return false;
    GdkScreen* screen = gdk_display_get_default_screen(display);
    if (!gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS")))
        return false;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    ::Window root = gdk_x11_get_default_root_xwindow();
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    ::Window probe = XCreateWindow(x, root, 0, 0, 640, 480, 0, CopyFromParent, InputOutput, CopyFromParent, CWEventMask,
                                   &attributes);
    Atom extents = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
    if (maximized) {
        Atom states[2] = {XInternAtom(x, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                          XInternAtom(x, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
        XChangeProperty(x, probe, XInternAtom(x, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(states), 2);
    }
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(x, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(x);
    bool found = false;
    for (int i = 0; i < 200 && !found; ++i) {  // up to a second
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XSync(x, False);
        if (XGetWindowProperty(x, probe, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
            type == XA_CARDINAL && format == 32 && count == 4) {
            const long* v = reinterpret_cast<const long*>(data);
            out->left = static_cast<int>(v[0]);
            out->right = static_cast<int>(v[1]);
            out->top = static_cast<int>(v[2]);
            out->bottom = static_cast<int>(v[3]);
            found = true;
        }
        if (data) XFree(data);
        if (!found) g_usleep(5000);
    }
    XDestroyWindow(x, probe);
    XFlush(x);
    return found;
}
#else
bool AskFrame(bool, Frame*) { return false; }
#endif

bool HasWindowManager() {
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
    GdkDisplay* display = gdk_display_get_default();
    if (GDK_IS_X11_DISPLAY(display)) {
        const char* name = gdk_x11_screen_get_window_manager_name(gdk_display_get_default_screen(display));
        return name && std::strcmp(name, "unknown") != 0;
    }
#endif
    return true;
}

// The frame of a captioned window, asked once per state.
const Frame& CaptionFrame(bool maximized) {
    static Frame frames[2];
    static bool known[2] = {false, false};
    int i = maximized ? 1 : 0;
    if (!known[i]) {
        known[i] = true;
        if (!AskFrame(maximized, &frames[i]) && HasWindowManager()) frames[i].top = kTitleBarEstimate;
    }
    return frames[i];
}

// The window's icon: the pair of compasses of the about box, on a clear
// square.
GdkPixbuf* IconPixbuf() {
    static GdkPixbuf* icon = nullptr;
    static bool tried = false;
    if (tried) return icon;
    tried = true;
    const BitmapResource* b = FindBitmapResource(119);
    if (!b || b->width <= 0 || b->height <= 0) return nullptr;
    int side = std::max(b->width, b->height);
    icon = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, side, side);
    gdk_pixbuf_fill(icon, 0);
    guchar* pixels = gdk_pixbuf_get_pixels(icon);
    int stride = gdk_pixbuf_get_rowstride(icon);
    uint32_t ground = b->pixels[0];
    int ox = (side - b->width) / 2, oy = (side - b->height) / 2;
    for (int y = 0; y < b->height; ++y)
        for (int x = 0; x < b->width; ++x) {
            uint32_t p = b->pixels[y * b->width + x];
            if (p == ground) continue;
            guchar* o = pixels + (y + oy) * stride + (x + ox) * 4;
            o[0] = (p >> 16) & 0xFF;
            o[1] = (p >> 8) & 0xFF;
            o[2] = p & 0xFF;
            o[3] = 0xFF;
        }
    return icon;
}

class GtkBackend : public plat::Backend {
public:
    GtkBackend() { start_ = g_get_monotonic_time(); }

    ~GtkBackend() override {
        for (Native* n : retired_) delete n;
    }

    // The screen's work area and device scale.
    void WorkArea(GdkRectangle* area, int* scale) {
        *area = GdkRectangle{0, 0, 1024, 768};
        *scale = 1;
        if (GdkMonitor* m = Monitor()) {
            gdk_monitor_get_workarea(m, area);
            *scale = std::max(1, gdk_monitor_get_scale_factor(m));
        }
    }

    // Every top-level window gets the client of the program's main window:
    // the drawing area of a maximised captioned window with a menu bar, as
    // the window manager frames it, cut to 4:3.  The programs take their
    // scale from whichever window they measure first, so all must agree.
    void MaximizedClientSize(DWORD, bool, int* width, int* height) override {
        GdkRectangle area;
        int s;
        WorkArea(&area, &s);
        const Frame& f = CaptionFrame(true);
        long w = std::max(4, area.width - f.left - f.right - kScrollbarWidth);
        long h = std::max(3, area.height - f.top - f.bottom - MenuBarHeight());
        plat::FitPicture(w * s, h * s, width, height);
    }

    // The window's pixels are an image the X server can read itself (shared
    // memory, where the display offers it): showing a change then copies it
    // once, with no upload buffer of the frame's size beside it.  On X11 it
    // is an XImage of the program's own, for every window (see Present);
    // elsewhere one that GDK makes, for captioned windows.
    plat::Framebuffer* NewWindowFramebuffer(Window* w) override {
        const int width = std::max(1, w->width), height = std::max(1, w->height);
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
        if (cairo_surface_t* s = NewShmSurface(width, height))
            if (plat::Framebuffer* fb = plat::AdoptFramebufferSurface(s)) return fb;
#endif
        const bool popup = (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION;
        GdkScreen* screen = gdk_screen_get_default();
        if (!popup && screen) {
            cairo_surface_t* s = gdk_window_create_similar_image_surface(gdk_screen_get_root_window(screen),
                                                                         CAIRO_FORMAT_RGB24, width, height, 1);
            if (plat::Framebuffer* fb = plat::AdoptFramebufferSurface(s)) return fb;
        }
        return plat::NewFramebuffer(width, height);
    }

    void CreateNative(Window* w) override {
        Native* n = new Native;
        n->hwnd = w->handle;
        w->native = n;
        n->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        g_object_ref(n->window);
        gtk_window_set_title(GTK_WINDOW(n->window), w->title.c_str());
        if (GdkPixbuf* icon = IconPixbuf()) gtk_window_set_icon(GTK_WINDOW(n->window), icon);
        bool popup = (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION;
        gtk_window_set_decorated(GTK_WINDOW(n->window), !popup);

        // Un-maximised, the window with its frame fits the work area.
        GdkRectangle area;
        int s;
        WorkArea(&area, &s);
        // A window without a caption (the splash) has nothing to restore
        // to: it is the whole work area, as maximised, from its first
        // appearance, so that its first picture is drawn at its place.
        const Frame& f = popup ? Frame{} : CaptionFrame(false);
        int menu = w->menu ? MenuBarHeight() : 0;
        int cw = std::max(4, area.width - kScrollbarWidth), ch = std::max(3, area.height - menu);
        if (!popup)
            plat::FitPicture(std::max(4, area.width - f.left - f.right - kScrollbarWidth),
                             std::max(3, area.height - f.top - f.bottom - menu), &cw, &ch);
        gtk_window_set_default_size(GTK_WINDOW(n->window), cw + kScrollbarWidth, ch + menu);
        gtk_window_move(GTK_WINDOW(n->window), area.x, area.y);

        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_container_add(GTK_CONTAINER(n->window), box);
        if (w->menu) {
            n->menubar = gtk_menu_bar_new();
            BuildMenu(n, w->menu->entries, 0, n->menubar);
            gtk_box_pack_start(GTK_BOX(box), n->menubar, FALSE, FALSE, 0);
        }
        GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        gtk_box_pack_start(GTK_BOX(box), row, TRUE, TRUE, 0);

        n->area = gtk_drawing_area_new();
        gtk_widget_set_size_request(n->area, 64, 48);
        gtk_widget_add_events(n->area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                           GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_ENTER_NOTIFY_MASK |
                                           GDK_LEAVE_NOTIFY_MASK);
        gtk_box_pack_start(GTK_BOX(row), n->area, TRUE, TRUE, 0);
        g_signal_connect(n->area, "draw", G_CALLBACK(OnDraw), n);
        g_signal_connect(n->area, "button-press-event", G_CALLBACK(OnButton), n);
        g_signal_connect(n->area, "button-release-event", G_CALLBACK(OnButton), n);
        g_signal_connect(n->area, "motion-notify-event", G_CALLBACK(OnMotion), n);
        g_signal_connect(n->area, "enter-notify-event", G_CALLBACK(OnEnter), n);
        g_signal_connect(n->area, "leave-notify-event", G_CALLBACK(OnLeave), n);
        g_signal_connect(n->area, "scroll-event", G_CALLBACK(OnWheel), n);

        n->scrollbar = gtk_drawing_area_new();
        gtk_widget_set_size_request(n->scrollbar, kScrollbarWidth, 2 * kScrollbarWidth);
        gtk_widget_set_name(n->scrollbar, "program-scrollbar");
        gtk_widget_add_events(n->scrollbar, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                                GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
        gtk_box_pack_start(GTK_BOX(row), n->scrollbar, FALSE, FALSE, 0);
        g_signal_connect(n->scrollbar, "draw", G_CALLBACK(OnScrollbarDraw), n);
        g_signal_connect(n->scrollbar, "button-press-event", G_CALLBACK(OnScrollbarButton), n);
        g_signal_connect(n->scrollbar, "button-release-event", G_CALLBACK(OnScrollbarButton), n);
        g_signal_connect(n->scrollbar, "motion-notify-event", G_CALLBACK(OnScrollbarMotion), n);
        g_signal_connect(n->scrollbar, "scroll-event", G_CALLBACK(OnScrollbarWheel), n);

        g_signal_connect(n->window, "key-press-event", G_CALLBACK(OnKey), n);
        g_signal_connect(n->window, "delete-event", G_CALLBACK(OnDelete), n);
        gtk_widget_show_all(box);

        // Never narrower than the menu bar's titles (GTK cannot lay out a
        // menu bar in less), nor lower than a sliver of picture.
        int minWidth = 0, natural = 0;
        if (n->menubar) gtk_widget_get_preferred_width(n->menubar, &minWidth, &natural);
        GdkGeometry hints{};
        hints.min_width = std::max(natural, 64) + kScrollbarWidth;
        hints.min_height = menu + 48;
        gtk_window_set_geometry_hints(GTK_WINDOW(n->window), nullptr, &hints, GDK_HINT_MIN_SIZE);
        ScrollBarChanged(w);
    }

    void DestroyNative(Window* w) override {
        Native* n = NativeOf(w);
        if (!n) return;
        w->native = nullptr;
        StopRepeat(n);
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
        if (n->gc) XFreeGC(GDK_DISPLAY_XDISPLAY(gtk_widget_get_display(n->window)), n->gc);
        n->gc = nullptr;
#endif
        gtk_widget_destroy(n->window);
        g_object_unref(n->window);
        // Signal handlers may still be queued for this window's widgets: they
        // find no window for the handle and do nothing.  The record is freed
        // when the program ends.
        n->hwnd = nullptr;
        retired_.push_back(n);
    }

    void ShowNative(Window* w) override {
        Native* n = NativeOf(w);
        if (!n) return;
        gtk_window_maximize(GTK_WINDOW(n->window));
        gtk_widget_show(n->window);
        gtk_window_present(GTK_WINDOW(n->window));
    }

    void HideNative(Window* w) override {
        if (Native* n = NativeOf(w)) gtk_widget_hide(n->window);
    }

    void TitleChanged(Window* w) override {
        if (Native* n = NativeOf(w)) gtk_window_set_title(GTK_WINDOW(n->window), w->title.c_str());
    }

    void ScrollBarChanged(Window* w) override {
        Native* n = NativeOf(w);
        if (!n) return;
        // The bar keeps its place when hidden, so the picture never moves.
        if (!w->scrollVisible && n->held != PartNone) {
            StopRepeat(n);
            n->held = PartNone;
        }
        gtk_widget_queue_draw(n->scrollbar);
    }

    void MenuItemChanged(plat::Menu* m, UINT id) override {
        Window* w = plat::LookupWindow(m->owner);
        Native* n = NativeOf(w);
        if (!n) return;
        auto it = n->items.find(id);
        if (it == n->items.end()) return;
        for (const plat::MenuEntryState& e : m->entries)
            if (e.kind == MenuItem && e.id == id) gtk_widget_set_sensitive(it->second, !e.grayed);
    }

    // Shows the pixels that changed since the last time (the framebuffer's
    // damaged tiles), and nothing else.  On X11 they are written straight
    // onto the window, one copy of the shared-memory image into it (by the
    // program's own requests where it can, else by cairo): going through
    // GTK's drawing cycle would have the server make a buffer of their box,
    // clear it, copy the image into it and that into the window, and would
    // lay out and draw the window's widgets over the box each time.
    // Elsewhere GTK is asked to draw them again, and so it is asked to draw
    // the whole area until it has drawn all of it at the area's present
    // size: the window shows no changed box of the picture before the
    // picture's margins, nor at a place the picture had at another size.
    // A present comes only where the program's picture is complete (it
    // waits for input, sleeps or updates the window), and the program draws
    // on only once the copies it asked for are done (AwaitShmCopies).
    void Present(Window* w) override {
        Native* n = NativeOf(w);
        if (!n || !w->fb) return;
        if (!n->firstDrawAwaited && w->visible) AwaitFirstDraw(n);
        if (w->fb->serial == n->shownSerial) return;
        if (!plat::TakeDamagedTiles(w->fb, &damaged_)) return;
        if (!gtk_widget_get_realized(n->area) || n->wholeWidth != gtk_widget_get_allocated_width(n->area) ||
            n->wholeHeight != gtk_widget_get_allocated_height(n->area)) {
            gtk_widget_queue_draw(n->area);
            return;
        }
        const Placement p = Place(n->area, w->fb);
        if (PutDamaged(n, w, p)) return;
        const double s = p.scaleFactor;
        // In the widget's logical pixels, a pixel more on each side for the
        // smoothing of a zoomed picture.
        rectangles_.clear();
        const int before = p.zoom == 1.0 ? 0 : 1, after = p.zoom == 1.0 ? 1 : 2;
        for (const plat::PixelBox& b : damaged_) {
            const int lx0 = static_cast<int>(std::floor((p.x + (b.x0 - before) * p.zoom) / s));
            const int ly0 = static_cast<int>(std::floor((p.y + (b.y0 - before) * p.zoom) / s));
            const int lx1 = static_cast<int>(std::ceil((p.x + (b.x1 + after) * p.zoom) / s));
            const int ly1 = static_cast<int>(std::ceil((p.y + (b.y1 + after) * p.zoom) / s));
            rectangles_.push_back({lx0, ly0, std::max(1, lx1 - lx0), std::max(1, ly1 - ly0)});
        }
        cairo_region_t* region = cairo_region_create_rectangles(rectangles_.data(),
                                                                static_cast<int>(rectangles_.size()));
        // A scaled picture is drawn in GTK's cycle, where the server scales
        // it from the framebuffer's pixmap (see ScaledSource).
        if (DrawsDirectly(n) && w->fb->cairoSurface && (p.zoom == 1.0 || !ShmOnDisplay(w))) {
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            cairo_t* cr = gdk_cairo_create(gtk_widget_get_window(n->area));
            G_GNUC_END_IGNORE_DEPRECATIONS
            gdk_cairo_region(cr, region);
            cairo_clip(cr);
            PaintPicture(cr, n, w, p);
            cairo_destroy(cr);
            gdk_display_flush(gtk_widget_get_display(n->area));
        } else {
            gtk_widget_queue_draw_region(n->area, region);
        }
        cairo_region_destroy(region);
    }

    // A window's first present shows what the program drew before it at
    // once, whole, in GTK's drawing cycle: the program waits until the
    // window is on the screen and drawn (or a moment at most, for a window
    // manager that does not show it), rather than going on with a window
    // that shows nothing of its picture until the program next looks at
    // its events.  Until then the window is clear (GTK gives it no
    // background of its own), and the desktop shows through it.
    static void AwaitFirstDraw(Native* n) {
        n->firstDrawAwaited = true;
        gtk_widget_queue_draw(n->area);
        bool late = false;
        const guint limit = g_timeout_add(
            kFirstDrawLimitMs,
            [](gpointer d) -> gboolean {
                *static_cast<bool*>(d) = true;
                return G_SOURCE_REMOVE;
            },
            &late);
        while (!late && n->wholeWidth < 0) g_main_context_iteration(nullptr, TRUE);
        if (!late) g_source_remove(limit);
    }

    static bool ShmOnDisplay(Window* w) {
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
        return ShmImageOf(w->fb) != nullptr;
#else
        (void)w;
        return false;
#endif
    }

    // Copies the damaged tiles from the framebuffer's shared-memory XImage
    // into the X window under the drawing area, one request a box, when the
    // picture is shown 1:1 in a window of the image's depth; false (nothing
    // done) otherwise.
    bool PutDamaged(Native* n, Window* w, const Placement& p) {
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
        ShmImage* shm = ShmImageOf(w->fb);
        if (!shm || p.zoom != 1.0 || !DrawsDirectly(n)) return false;
        // The drawing area's place in the X window that holds it.
        GdkWindow* gw = gtk_widget_get_window(n->area);
        int ox = 0, oy = 0;
        while (gw && !gdk_window_has_native(gw)) {
            int x = 0, y = 0;
            gdk_window_get_position(gw, &x, &y);
            ox += x;
            oy += y;
            gw = gdk_window_get_parent(gw);
        }
        if (!gw || gdk_visual_get_depth(gdk_window_get_visual(gw)) != 24) return false;
        Display* d = GDK_WINDOW_XDISPLAY(gw);
        if (d != shm->display) return false;
        const ::Window xid = GDK_WINDOW_XID(gw);
        if (!n->gc || n->gcWindow != xid) {
            if (n->gc) XFreeGC(d, n->gc);
            n->gc = XCreateGC(d, xid, 0, nullptr);
            n->gcWindow = xid;
        }
        const int dx = static_cast<int>(ox * p.scaleFactor + p.x), dy = static_cast<int>(oy * p.scaleFactor + p.y);
        for (const plat::PixelBox& b : damaged_) {
            plat::SettleTiles(w->fb, b.x0, b.y0, b.x1, b.y1);
            XShmPutImage(d, xid, n->gc, shm->image, b.x0, b.y0, dx + b.x0, dy + b.y0,
                         static_cast<unsigned>(b.x1 - b.x0 + 1), static_cast<unsigned>(b.y1 - b.y0 + 1), False);
        }
        AwaitShmCopies(shm);
        n->shownSerial = w->fb->serial;
        return true;
#else
        (void)n;
        (void)w;
        (void)p;
        return false;
#endif
    }

    // Whether the drawing area can be drawn on outside GTK's drawing cycle:
    // on X11, once it is on the screen.  (Other window systems show only
    // what a frame of that cycle drew.)
    static bool DrawsDirectly(Native* n) {
#if defined(GDK_WINDOWING_X11) && defined(MORLIN_X11)
        return GDK_IS_X11_DISPLAY(gtk_widget_get_display(n->area)) && gtk_widget_is_drawable(n->area);
#else
        (void)n;
        return false;
#endif
    }

    void PresentAll() {
        for (Window* w : plat::AllWindows())
            if (w->visible) Present(w);
    }

    bool WaitForInput() override {
        PresentAll();
        while (plat::QueueEmpty()) {
            if (plat::AllWindows().empty()) return false;
            g_main_context_iteration(nullptr, TRUE);
            PresentAll();
        }
        return true;
    }

    void Sleep(DWORD ms) override {
        PresentAll();
        gint64 until = g_get_monotonic_time() + static_cast<gint64>(ms) * 1000;
        bool done = false;
        guint source = g_timeout_add_full(
            G_PRIORITY_DEFAULT, ms,
            [](gpointer d) -> gboolean {
                *static_cast<bool*>(d) = true;
                return G_SOURCE_REMOVE;
            },
            &done, nullptr);
        while (!done) g_main_context_iteration(nullptr, TRUE);
        (void)source;
        // A timer may fire a little early on some systems; make up the rest.
        gint64 left = until - g_get_monotonic_time();
        if (left > 0) g_usleep(static_cast<gulong>(left));
    }

    int64_t Now() override {
        // Microseconds since 1970 to milliseconds since 1601.
        return g_get_real_time() / 1000 + 11644473600000LL;
    }

    int64_t LocalOffset(int64_t utcMs) override {
        time_t t = static_cast<time_t>((utcMs - 11644473600000LL) / 1000);
        struct tm local;
        localtime_r(&t, &local);
        return static_cast<int64_t>(local.tm_gmtoff) * 1000;
    }

    int64_t Ticks() override { return (g_get_monotonic_time() - start_) / 1000; }

    void SetCursor(Window* w, int x, int y) override {
        Native* n = NativeOf(w);
        if (!n || !w->fb) return;
        GdkWindow* gw = gtk_widget_get_window(n->area);
        if (!gw) return;
        Placement p = Place(n->area, w->fb);
        double lx = (p.x + (x + 0.5) * p.zoom) / p.scaleFactor;
        double ly = (p.y + (y + 0.5) * p.zoom) / p.scaleFactor;
        int rx = 0, ry = 0;
        n->warped = true;
        n->warpX = static_cast<int>(std::floor(lx));
        n->warpY = static_cast<int>(std::floor(ly));
        n->warpClientX = x;
        n->warpClientY = y;
        gdk_window_get_root_coords(gw, n->warpX, n->warpY, &rx, &ry);
        GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
        GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
        if (pointer) gdk_device_warp(pointer, gtk_widget_get_screen(n->area), rx, ry);
        if (n->warpCheck) g_source_remove(n->warpCheck);
        n->warpCheck = g_timeout_add(100, CheckWarp, n);
    }

    void RunDialog(plat::DialogState* d) override { gtkb::RunDialog(d); }
    void DialogControlChanged(plat::DialogState* d, int index) override { SyncDialogControl(d, index); }

private:
    gint64 start_ = 0;
    // Present's, kept for their storage.
    std::vector<plat::PixelBox> damaged_;
    std::vector<cairo_rectangle_int_t> rectangles_;
    std::vector<Native*> retired_;  // kept: late signals may still name them
};

}  // namespace

std::string Mnemonic(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '&') {
            if (p[1] == '&') {
                out += '&';
                ++p;
            } else {
                out += '_';
            }
        } else if (*p == '_') {
            out += "__";
        } else {
            out += *p;
        }
    }
    return out;
}

GtkWindow* NativeWindowOf(HWND hwnd) {
    Native* n = NativeOf(plat::LookupWindow(hwnd));
    return n ? GTK_WINDOW(n->window) : nullptr;
}

plat::Backend* NewBackend() {
    static GtkBackend backend;
    return &backend;
}

}  // namespace gtkb

// The GTK 3 backend: each program window is a GtkWindow with a menu bar, a
// drawing area that shows the window's framebuffer, and a vertical scroll
// bar.  GTK events only post messages into the window layer's queue; they
// are handled when the program asks for its next message.
#include "platform/gtk/gtk_backend.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

namespace gtkb {
namespace {

using plat::Window;

struct Native {
    HWND hwnd = nullptr;
    GtkWidget* window = nullptr;
    GtkWidget* menubar = nullptr;
    GtkWidget* area = nullptr;
    GtkWidget* scrollbar = nullptr;
    GtkAdjustment* adjustment = nullptr;
    std::map<UINT, GtkWidget*> items;
    unsigned long shownSerial = ~0ul;
    bool pressed[2] = {false, false};   // left, right pressed inside the picture
    double wheel = 0;                   // smooth-scroll accumulator
    // Where SetCursorPos put the pointer: while it rests on that logical
    // pixel, it stands for exactly the client point the program asked for
    // (one logical pixel may cover several picture pixels).
    bool warped = false;
    int warpX = 0, warpY = 0;            // logical pixel in the drawing area
    int warpClientX = 0, warpClientY = 0;
};

Native* NativeOf(Window* w) { return w ? static_cast<Native*>(w->native) : nullptr; }

// Where the framebuffer appears inside the drawing area, in device pixels:
// the largest 4k x 3k rectangle that fits, centred.
struct Placement {
    double scaleFactor;   // device pixels per logical pixel
    double x, y;          // top-left of the picture
    double zoom;          // picture pixels per framebuffer pixel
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

gboolean OnDraw(GtkWidget* area, cairo_t* cr, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    cairo_paint(cr);
    if (!w || !w->fb || !w->fb->cairoSurface) return TRUE;
    Placement p = Place(area, w->fb);
    cairo_surface_t* surface = static_cast<cairo_surface_t*>(w->fb->cairoSurface);
    cairo_surface_mark_dirty(surface);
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
    return TRUE;
}

// Widget coordinates (logical) to client pixels; false outside the picture.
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
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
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
    if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE) return TRUE;   // no double clicks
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

gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w) return FALSE;
    int x, y;
    if (!ToClient(n, w, e->x, e->y, &x, &y, false)) return TRUE;
    plat::PostInputMessage(n->hwnd, WM_MOUSEMOVE, Buttons(n), MAKELPARAM(x, y));
    return TRUE;
}

void PostScroll(Native* n, int action, int pos = 0) {
    plat::PostInputMessage(n->hwnd, WM_VSCROLL, MAKEWPARAM(action, pos), 0);
}

// The wheel acts as the scroll bar's arrows while the scroll bar is shown.
gboolean OnWheel(GtkWidget*, GdkEventScroll* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || !w->scrollVisible) return TRUE;
    int steps = 0;
    if (e->direction == GDK_SCROLL_UP)
        steps = -1;
    else if (e->direction == GDK_SCROLL_DOWN)
        steps = 1;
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

// The scroll bar never moves by itself: it asks the program, which sets the
// position it accepts.
gboolean OnScrollChange(GtkRange*, GtkScrollType type, gdouble value, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w) return TRUE;
    switch (type) {
    case GTK_SCROLL_STEP_BACKWARD:
    case GTK_SCROLL_STEP_UP:
    case GTK_SCROLL_STEP_LEFT:
        PostScroll(n, SB_LINEUP);
        break;
    case GTK_SCROLL_STEP_FORWARD:
    case GTK_SCROLL_STEP_DOWN:
    case GTK_SCROLL_STEP_RIGHT:
        PostScroll(n, SB_LINEDOWN);
        break;
    case GTK_SCROLL_PAGE_BACKWARD:
    case GTK_SCROLL_PAGE_UP:
    case GTK_SCROLL_PAGE_LEFT:
        PostScroll(n, SB_PAGEUP);
        break;
    case GTK_SCROLL_PAGE_FORWARD:
    case GTK_SCROLL_PAGE_DOWN:
    case GTK_SCROLL_PAGE_RIGHT:
        PostScroll(n, SB_PAGEDOWN);
        break;
    case GTK_SCROLL_START:
        PostScroll(n, SB_TOP);
        break;
    case GTK_SCROLL_END:
        PostScroll(n, SB_BOTTOM);
        break;
    case GTK_SCROLL_JUMP: {
        int pos = static_cast<int>(std::lround(value));
        pos = std::clamp(pos, w->scrollMin, w->scrollMax);
        PostScroll(n, SB_THUMBTRACK, pos);
        break;
    }
    default:
        break;
    }
    return TRUE;
}

gboolean OnScrollbarWheel(GtkWidget* widget, GdkEventScroll* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    Window* w = WindowOfNative(n);
    if (!w || !w->scrollVisible) return TRUE;
    (void)widget;
    return OnWheel(nullptr, e, data);
}

gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer data) {
    Native* n = static_cast<Native*>(data);
    if (!WindowOfNative(n)) return FALSE;
    // Alt and Ctrl combinations, and F10, belong to the menu bar.
    if (e->state & (GDK_MOD1_MASK | GDK_CONTROL_MASK)) return FALSE;
    guint k = e->keyval;
    auto chr = [&](unsigned char c) {
        plat::PostInputMessage(n->hwnd, WM_CHAR, c, 1);
        return TRUE;
    };
    auto key = [&](WPARAM vk) {
        plat::PostInputMessage(n->hwnd, WM_KEYDOWN, vk, 1);
        return TRUE;
    };
    switch (k) {
    case GDK_KEY_Escape:
        return chr(27);
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
        return chr(13);
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
    case GDK_KEY_ISO_Left_Tab:
        return chr(9);
    case GDK_KEY_BackSpace:
        return chr(8);
    case GDK_KEY_F10:
        return FALSE;
    case GDK_KEY_Left:
        return key(VK_LEFT);
    case GDK_KEY_Right:
        return key(VK_RIGHT);
    case GDK_KEY_Up:
        return key(VK_UP);
    case GDK_KEY_Down:
        return key(VK_DOWN);
    default:
        break;
    }
    if (k >= GDK_KEY_F1 && k <= GDK_KEY_F12) return key(VK_F1 + (k - GDK_KEY_F1));
    gunichar u = gdk_keyval_to_unicode(k);
    if (u == 0 || g_unichar_iscntrl(u)) return FALSE;
    char utf8[8] = {0};
    g_unichar_to_utf8(u, utf8);
    const char* p = utf8;
    return chr(Utf8ToCp1251(&p));
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    Native* n = static_cast<Native*>(data);
    if (WindowOfNative(n)) plat::PostInputMessage(n->hwnd, WM_CLOSE, 0, 0);
    return TRUE;   // the window procedure decides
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
        GtkWidget* item = gtk_menu_item_new_with_mnemonic(Mnemonic(e.text.c_str()).c_str());
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
        gtk_widget_set_sensitive(item, !e.grayed);
        if (e.kind == MenuPopup) {
            GtkWidget* sub = gtk_menu_new();
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), sub);
            i = BuildMenu(n, entries, i, sub);
        } else {
            n->items[e.id] = item;
            MenuCommand* c = new MenuCommand{n->hwnd, e.id};
            g_signal_connect_data(item, "activate", G_CALLBACK(OnMenuItem), c,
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

int ScrollbarWidth() {
    static int width = -1;
    if (width >= 0) return width;
    GtkWidget* bar = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, nullptr);
    g_object_ref_sink(bar);
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_width(bar, &minimum, &natural);
    gtk_widget_destroy(bar);
    g_object_unref(bar);
    width = std::max(natural, 8);
    return width;
}

// The title bar a window manager adds to a captioned window; an estimate on
// the generous side, so that the picture rather stays 1:1 with a margin.
constexpr int kTitleBarEstimate = 40;

class GtkBackend : public plat::Backend {
public:
    GtkBackend() { start_ = g_get_monotonic_time(); }

    // Logical work-area size available to the drawing area of a maximised
    // window with this style.
    void Available(DWORD style, bool hasMenu, int* w, int* h, int* scale) {
        GdkRectangle area = {0, 0, 1024, 768};
        *scale = 1;
        if (GdkMonitor* m = Monitor()) {
            gdk_monitor_get_workarea(m, &area);
            *scale = std::max(1, gdk_monitor_get_scale_factor(m));
        }
        *w = area.width - ScrollbarWidth();
        *h = area.height - (hasMenu ? MenuBarHeight() : 0) - ((style & WS_CAPTION) == WS_CAPTION ? kTitleBarEstimate : 0);
        *w = std::max(*w, 4);
        *h = std::max(*h, 3);
    }

    void MaximizedClientSize(DWORD style, bool hasMenu, int* width, int* height) override {
        int w, h, s;
        Available(style, hasMenu, &w, &h, &s);
        long k = std::max(1L, std::min(static_cast<long>(w) * s / 4, static_cast<long>(h) * s / 3));
        *width = static_cast<int>(4 * k);
        *height = static_cast<int>(3 * k);
    }

    void CreateNative(Window* w) override {
        Native* n = new Native;
        n->hwnd = w->handle;
        w->native = n;
        n->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        g_object_ref(n->window);
        gtk_window_set_title(GTK_WINDOW(n->window), w->title.c_str());
        bool popup = (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION;
        gtk_window_set_decorated(GTK_WINDOW(n->window), !popup);
        int aw, ah, s;
        Available(w->style, w->menu != nullptr, &aw, &ah, &s);
        gtk_window_set_default_size(GTK_WINDOW(n->window), aw + ScrollbarWidth(),
                                    ah + (w->menu ? MenuBarHeight() : 0));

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
                                           GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
        gtk_box_pack_start(GTK_BOX(row), n->area, TRUE, TRUE, 0);
        g_signal_connect(n->area, "draw", G_CALLBACK(OnDraw), n);
        g_signal_connect(n->area, "button-press-event", G_CALLBACK(OnButton), n);
        g_signal_connect(n->area, "button-release-event", G_CALLBACK(OnButton), n);
        g_signal_connect(n->area, "motion-notify-event", G_CALLBACK(OnMotion), n);
        g_signal_connect(n->area, "scroll-event", G_CALLBACK(OnWheel), n);

        n->adjustment = gtk_adjustment_new(0, 0, 101, 1, 1, 1);
        n->scrollbar = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, n->adjustment);
        gtk_widget_set_can_focus(n->scrollbar, FALSE);
        gtk_widget_set_name(n->scrollbar, "program-scrollbar");
        gtk_box_pack_start(GTK_BOX(row), n->scrollbar, FALSE, FALSE, 0);
        g_signal_connect(n->scrollbar, "change-value", G_CALLBACK(OnScrollChange), n);
        g_signal_connect(n->scrollbar, "scroll-event", G_CALLBACK(OnScrollbarWheel), n);

        g_signal_connect(n->window, "key-press-event", G_CALLBACK(OnKey), n);
        g_signal_connect(n->window, "delete-event", G_CALLBACK(OnDelete), n);
        gtk_widget_show_all(box);
        ScrollBarChanged(w);
    }

    void DestroyNative(Window* w) override {
        Native* n = NativeOf(w);
        if (!n) return;
        w->native = nullptr;
        gtk_widget_destroy(n->window);
        g_object_unref(n->window);
        // Signal handlers may still be queued for this window's widgets: they
        // find no window for the handle and do nothing.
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
        gtk_widget_set_child_visible(n->scrollbar, w->scrollVisible);
        gtk_adjustment_configure(n->adjustment, w->scrollPos, w->scrollMin, w->scrollMax + 1, 1, 1, 1);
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

    void Present(Window* w) override {
        Native* n = NativeOf(w);
        if (n && w->fb && w->fb->serial != n->shownSerial) gtk_widget_queue_draw(n->area);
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
        guint source = g_timeout_add_full(G_PRIORITY_DEFAULT, ms, [](gpointer d) -> gboolean {
            *static_cast<bool*>(d) = true;
            return G_SOURCE_REMOVE;
        }, &done, nullptr);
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
    }

    void RunDialog(plat::DialogState* d) override { gtkb::RunDialog(d); }
    void DialogControlChanged(plat::DialogState* d, int index) override { SyncDialogControl(d, index); }

private:
    gint64 start_ = 0;
    std::vector<Native*> retired_;   // kept: late signals may still name them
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

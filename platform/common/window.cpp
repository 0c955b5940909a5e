// Window classes, windows, the message queue, menus and the scroll bar: the
// part of the windowing interface that does not depend on the backend.
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/common/backend.h"
#include "platform/ready_fonts.h"

namespace plat {
namespace {

#ifdef __GLIBC__
// Small blocks go back to the allocator's thread cache and bins when freed,
// never to its fast bins: the first free of a large block (a text's shaping
// buffers) would otherwise sort every fast-bin block left by a long run of
// small ones, ten and more milliseconds in the middle of a step.
const int NoFastBins = mallopt(M_MXFAST, 0);
#endif

// A backend of last resort: a fixed 800x600 client, a clock that only Sleep
// moves and no input at all.  Tests that drive the window model directly
// and never configure a backend get this one.
class NullBackend : public Backend {
public:
    // The calendar clock starts from a fixed instant rather than the host's time, so a test that
    // reads Now() gets the same dates on every run.
    NullBackend() { ParseTime("2026-09-01T09:00:00", &base_); }
    void MaximizedClientSize(DWORD, bool, int* width, int* height) override {
        *width = 800;
        *height = 600;
    }
    // False tells GetMessageA that no input will come, so with an empty queue its loop ends in
    // WM_QUIT instead of spinning.
    bool WaitForInput() override { return false; }
    void Sleep(DWORD milliseconds) override { now_ += milliseconds; }
    int64_t Now() override { return base_ + now_; }
    int64_t Ticks() override { return now_; }
    // No user can answer here: the init message goes first, Enter is pressed if that did not end
    // the dialog, and one that is still open is ended as cancelled.
    void RunDialog(DialogState* dialog) override {
        SendInitDialog(dialog);
        if (!dialog->ended) DialogPressEnter(dialog);
        if (!dialog->ended) {
            dialog->ended = true;
            dialog->result = IDCANCEL;
        }
    }

private:
    int64_t base_ = 0;
    int64_t now_ = 0;
};

Backend* g_backend = nullptr;

// Falls back whenever no backend is set, so callers use the result without a null check.
Backend* Active() {
    static NullBackend fallback;
    return g_backend ? g_backend : &fallback;
}

struct WindowClass {
    WNDPROC proc;
    std::string menuName;
    // Tells which of the two menu fields counts: when true, menuNumber holds a resource number and
    // menuName stays empty.
    bool menuIsNumber = false;
    uintptr_t menuNumber = 0;
    HINSTANCE instance;
};

std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

// Live windows in creation order. CreateWindowA adds each one, and DestroyWindow takes it out
// before deleting it.
std::vector<Window*>& Windows() {
    static std::vector<Window*> windows;
    return windows;
}

Window* g_top = nullptr;

std::deque<MSG>& Queue() {
    static std::deque<MSG> queue;
    return queue;
}
// The quit request is a flag beside the queue, not an entry in it, so GetMessageA can hand out
// everything already queued before it reports the quit.
bool g_quitPosted = false;
int g_quitCode = 0;

Menu* LookupMenu(HMENU menu) { return static_cast<Menu*>(LookupHandle(menu, KindMenu)); }

// Stamps the time and pointer position of the moment of posting, not of delivery. PostInputMessage
// therefore updates the pointer state before it calls this.
void FillMessage(MSG* m, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    m->hwnd = hwnd;
    m->message = message;
    m->wParam = wParam;
    m->lParam = lParam;
    m->time = static_cast<DWORD>(Active()->Ticks());
    m->pt.x = Pointer().x;
    m->pt.y = Pointer().y;
}

bool IsMouseMessage(UINT m) { return m >= WM_MOUSEMOVE && m <= WM_RBUTTONUP; }

}  // namespace

void SetBackend(Backend* backend) { g_backend = backend; }
Backend* CurrentBackend() { return Active(); }

Window* LookupWindow(HWND hwnd) { return static_cast<Window*>(LookupHandle(hwnd, KindWindow)); }
Window* TopWindow() { return g_top; }
const std::vector<Window*>& AllWindows() { return Windows(); }

PointerState& Pointer() {
    static PointerState pointer;
    return pointer;
}

void PostInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsMouseMessage(message)) {
        Pointer().known = true;
        Pointer().x = GET_X_LPARAM(lParam);
        Pointer().y = GET_Y_LPARAM(lParam);
        if (message == WM_LBUTTONDOWN) Pointer().buttons |= MK_LBUTTON;
        if (message == WM_LBUTTONUP) Pointer().buttons &= ~static_cast<WPARAM>(MK_LBUTTON);
        if (message == WM_RBUTTONDOWN) Pointer().buttons |= MK_RBUTTON;
        if (message == WM_RBUTTONUP) Pointer().buttons &= ~static_cast<WPARAM>(MK_RBUTTON);
    }
    std::deque<MSG>& q = Queue();
    // Successive moves over one window collapse into the newest: moves to (10,10), (12,11) and
    // (15,12) leave one entry at (15,12). Only the last entry is looked at, so a move is never
    // merged across a click queued in between and the order of events holds.
    if (message == WM_MOUSEMOVE && !q.empty() && q.back().message == WM_MOUSEMOVE && q.back().hwnd == hwnd) {
        FillMessage(&q.back(), hwnd, message, wParam, lParam);
        return;
    }
    MSG m;
    FillMessage(&m, hwnd, message, wParam, lParam);
    q.push_back(m);
}

bool QueueEmpty() { return Queue().empty(); }
size_t QueueLength() { return Queue().size(); }
// Drops a pending quit as well, or the next GetMessageA would still end its loop.
void ClearQueue() {
    Queue().clear();
    g_quitPosted = false;
    g_quitCode = 0;
}

int64_t NowMilliseconds() { return Active()->Now(); }

}  // namespace plat

using namespace plat;

// ------------------------------------------------------------------ classes
BOOL RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
    std::string name = wc->lpszClassName;
    // A name can be registered once; a second attempt fails and leaves the first class as it was.
    if (Classes().count(name)) return FALSE;
    WindowClass c;
    c.proc = wc->lpfnWndProc;
    c.instance = wc->hInstance;
    if (wc->lpszMenuName) {
        if (IS_INTRESOURCE(wc->lpszMenuName)) {
            c.menuIsNumber = true;
            c.menuNumber = reinterpret_cast<uintptr_t>(wc->lpszMenuName);
        } else {
            c.menuName = wc->lpszMenuName;
        }
    }
    Classes()[name] = c;
    return TRUE;
}

// ------------------------------------------------------------------ windows
HWND CreateWindowA(LPCSTR className, LPCSTR title, DWORD style, int, int, int, int, HWND, HMENU menu,
                   HINSTANCE instance, LPVOID) {
    // Classes are found by string only, so a class given as a resource number is refused before it
    // could be read as a pointer to text.
    if (!className || IS_INTRESOURCE(className)) return nullptr;
    auto it = Classes().find(className);
    if (it == Classes().end()) return nullptr;
    const WindowClass& c = it->second;

    Window* w = new Window;
    w->kind = WindowTopLevel;
    w->proc = c.proc;
    w->style = style;
    w->title = title ? title : "";
    // A menu passed by the caller wins over the class's own. LoadMenuA builds a new Menu at each
    // call, so two windows of one class can grey their items independently.
    if (!menu) {
        if (c.menuIsNumber) menu = LoadMenuA(instance, MAKEINTRESOURCEA(c.menuNumber));
        else if (!c.menuName.empty()) menu = LoadMenuA(instance, c.menuName.c_str());
    }
    w->menu = LookupMenu(menu);
    if (w->menu) w->menu->owner = nullptr;
    // The position and size arguments are ignored; the backend decides the client size from the
    // style and from whether a menu takes up room.
    Active()->MaximizedClientSize(style, w->menu != nullptr, &w->width, &w->height);
    // The order matters: the framebuffer is asked for once the size is set, and the DC needs both
    // the framebuffer and the handle. All of it is in place before WM_CREATE, so the procedure can
    // already call GetDC or GetClientRect.
    w->handle = NewHandle(KindWindow, w);
    if (w->menu) w->menu->owner = w->handle;
    w->fb = Active()->NewWindowFramebuffer(w);
    w->dc = NewWindowDC(w->fb, w->handle);
    Windows().push_back(w);
    Active()->CreateNative(w);

    // The window procedure may destroy the window, so from here on only the handle is used, and
    // the functions called look it up again.
    HWND handle = w->handle;
    // A result of -1 from WM_CREATE refuses the window; it then goes through the ordinary
    // destruction, WM_DESTROY included.
    if (w->proc(handle, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return handle;
}

// Returns whether the window was visible before, not whether the call worked. Every command other
// than SW_HIDE counts as a plain show.
BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = LookupWindow(hwnd);
    if (!w || w->kind != WindowTopLevel) return FALSE;
    BOOL was = w->visible ? TRUE : FALSE;
    if (cmd == SW_HIDE) {
        if (w->visible) Active()->HideNative(w);
        w->visible = false;
        if (g_top == w) {
            // The loop keeps overwriting its choice, so the most recently created window still
            // visible becomes the top one, or none if all are hidden.
            g_top = nullptr;
            for (Window* o : Windows())
                if (o->visible && o->kind == WindowTopLevel) g_top = o;
        }
        return was;
    }
    // Only the change from hidden to visible sends WM_SIZE and moves the window to the top;
    // showing a visible window does nothing. The size is packed with the height in the high word,
    // so 800x600 arrives as 0x02580320.
    if (!w->visible) {
        w->visible = true;
        g_top = w;
        Active()->ShowNative(w);
        w->proc(hwnd, WM_SIZE, 0, MAKELPARAM(w->width, w->height));
    }
    return was;
}

// Sends no WM_PAINT: it only has the backend present what has already been drawn.
BOOL UpdateWindow(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    if (!w) return FALSE;
    Active()->Present(w);
    return TRUE;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    if (!w || w->kind != WindowTopLevel) return FALSE;
    // A window procedure that destroys its window again while handling
    // WM_DESTROY gets no second WM_DESTROY.
    if (w->destroying) return TRUE;
    w->destroying = true;
    // The handle, DC and framebuffer are still valid during WM_DESTROY, so the procedure can use
    // them one last time.
    w->proc(hwnd, WM_DESTROY, 0, 0);
    Active()->DestroyNative(w);
    std::vector<Window*>& all = Windows();
    // Taken out of the list before a new top window is sought, or the search could pick the window
    // that is about to be deleted.
    all.erase(std::remove(all.begin(), all.end(), w), all.end());
    if (g_top == w) {
        g_top = nullptr;
        for (Window* o : all)
            if (o->visible && o->kind == WindowTopLevel) g_top = o;
    }
    // The handle is retired before the memory is freed, so that it no longer leads to the dying
    // window. The menu is not freed here, and clearing its owner keeps it from naming a dead
    // handle.
    RetireHandle(hwnd);
    FreeWindowDC(w->dc);
    FreeFramebuffer(w->fb);
    if (w->menu) w->menu->owner = nullptr;
    delete w;
    return TRUE;
}

// Only WM_CLOSE has a default action. Ending the message loop is left to the program, which calls
// PostQuitMessage itself.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_CLOSE) DestroyWindow(hwnd);
    return 0;
}

void PostQuitMessage(int exitCode) {
    g_quitPosted = true;
    g_quitCode = exitCode;
}

// The window and range filters are ignored, so messages come strictly in queue order.
BOOL GetMessageA(LPMSG msg, HWND, UINT, UINT) {
    std::deque<MSG>& q = Queue();
    for (;;) {
        if (!q.empty()) {
            *msg = q.front();
            q.pop_front();
            if (msg->message == WM_QUIT) return FALSE;
            return TRUE;
        }
        // Reached only with an empty queue. After PostQuitMessage(3) with two messages waiting,
        // two calls return TRUE and the third gives WM_QUIT with wParam 3. When WaitForInput
        // returns true the queue is checked again, so a wake-up that queued nothing just waits
        // once more.
        if (g_quitPosted || !Active()->WaitForInput()) {
            FillMessage(msg, nullptr, WM_QUIT, static_cast<WPARAM>(g_quitCode), 0);
            // Cleared on delivery, so one request ends one loop and a later loop can run.
            g_quitPosted = false;
            return FALSE;
        }
    }
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

// The handle is looked up at delivery, so a message still queued for a window since destroyed is
// dropped with result 0.
LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    Window* w = LookupWindow(msg->hwnd);
    if (!w || !w->proc) return 0;
    WNDPROC proc = w->proc;
    return proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Unlike PostInputMessage, this neither merges moves nor touches the pointer state. A null window
// is accepted, but DispatchMessageA finds no procedure for such a message.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !LookupWindow(hwnd)) return FALSE;
    MSG m;
    FillMessage(&m, hwnd, message, wParam, lParam);
    Queue().push_back(m);
    return TRUE;
}

// A control handles its own text through WM_SETTEXT; only a top-level window's title is stored
// here and passed to the backend.
BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    Window* w = LookupWindow(hwnd);
    if (!w) return FALSE;
    if (w->kind == WindowControl)
        return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
    w->title = text ? text : "";
    Active()->TitleChanged(w);
    return TRUE;
}

namespace plat {
// Copies text into a caller's buffer of maxCount bytes without splitting a
// UTF-8 character; returns the bytes copied.
int CopyOutText(const std::string& text, LPSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    // One byte is kept for the terminator. If the cut lands on a continuation byte, it moves back
    // to the start of that character: for the bytes 61 D0 96 and maxCount 3, n starts at 2,
    // text[2] is 96, and only 61 is copied.
    size_t n = std::min(text.size(), static_cast<size_t>(maxCount - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}
}  // namespace plat

int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
    Window* w = LookupWindow(hwnd);
    if (!w) {
        // The buffer becomes an empty string even for an unknown window, so a caller that ignores
        // the result does not read stale bytes.
        if (buffer && maxCount > 0) buffer[0] = 0;
        return 0;
    }
    if (w->kind == WindowControl)
        return static_cast<int>(
            SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
    return CopyOutText(w->title, buffer, maxCount);
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = LookupWindow(hwnd);
    if (!w || !rect) return FALSE;
    rect->left = 0;
    rect->top = 0;
    rect->right = w->width;
    rect->bottom = w->height;
    return TRUE;
}

// Screen coordinates are the client coordinates of the window on show: both
// backends place the client's origin at the screen's origin, so a program
// that computes a pointer position from client values lands where it means.
BOOL ClientToScreen(HWND hwnd, LPPOINT point) { return LookupWindow(hwnd) && point ? TRUE : FALSE; }
BOOL ScreenToClient(HWND hwnd, LPPOINT point) { return LookupWindow(hwnd) && point ? TRUE : FALSE; }

// The coordinates are client coordinates of the top window. The posted move carries the buttons
// now held, so a move in the middle of a drag still looks like one.
BOOL SetCursorPos(int x, int y) {
    Window* w = TopWindow();
    if (!w) return FALSE;
    Active()->SetCursor(w, x, y);
    // A real pointer move makes a WM_MOUSEMOVE; post it here so that both
    // backends deliver exactly one, at the position asked.
    PostInputMessage(w->handle, WM_MOUSEMOVE, Pointer().buttons, MAKELPARAM(x, y));
    return TRUE;
}

// Every icon request shares one handle, made on first use, with no object behind it.
HICON LoadIconA(HINSTANCE, LPCSTR) {
    static HICON icon = NewHandle(KindIcon, nullptr);
    return icon;
}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR) {
    static HCURSOR cursor = NewHandle(KindCursor, nullptr);
    return cursor;
}

namespace plat {
std::vector<LOGFONTA>& FontsAskedReady() {
    static std::vector<LOGFONTA> fonts;
    return fonts;
}
// Finds the largest 4:3 box with whole multiples that fits: 1920x1080 gives k = min(480, 360) =
// 360, so 1440x1080. k is at least 1, so even an empty area yields 4x3 rather than a zero size.
void FitPicture(long w, long h, int* width, int* height) {
    const long k = std::max(1L, std::min(w / 4, h / 3));
    *width = static_cast<int>(4 * k);
    *height = static_cast<int>(3 * k);
}

}  // namespace plat

void PrepareFonts(const LOGFONTA* fonts, int count) {
    // The list is kept even when the backend prepares nothing ahead, and each valid call replaces
    // the previous one.
    if (fonts && count > 0) plat::FontsAskedReady().assign(fonts, fonts + count);
    if (!fonts || count <= 0 || !Active()->PreparesFontsAhead()) return;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return;
    for (int i = 0; i < count; ++i) {
        HFONT font = CreateFontIndirectA(&fonts[i]);
        if (!font) continue;
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size;
        // Fonts are resolved lazily, so a text is measured just to force the work now; the size
        // itself is not used.
        GetTextExtentPoint32A(dc, "Ay", 2, &size);
        // The old font goes back first, because a deleted font lives on for as long as a DC still
        // has it selected.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

// Asks the backend the same question as CreateWindowA, so a program can plan its layout before the
// window exists.
BOOL GetMaximizedClientRect(DWORD style, BOOL hasMenu, LPRECT rect) {
    if (!rect) return FALSE;
    int w = 0, h = 0;
    Active()->MaximizedClientSize(style, hasMenu != FALSE, &w, &h);
    rect->left = 0;
    rect->top = 0;
    rect->right = w;
    rect->bottom = h;
    return TRUE;
}

// -------------------------------------------------------------------- menus
HMENU LoadMenuA(HINSTANCE, LPCSTR name) {
    const MenuTemplate* t = FindMenuTemplate(name);
    if (!t) return nullptr;
    Menu* m = new Menu;
    for (int i = 0; i < t->count; ++i) {
        const MenuEntry& e = t->entries[i];
        // Entries are copied out of the shared template, so greying an item changes this menu
        // alone.
        m->entries.push_back(MenuEntryState{e.kind, e.text ? e.text : "", e.id, e.grayed});
    }
    m->handle = NewHandle(KindMenu, m);
    return m->handle;
}

HMENU GetMenu(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    return w && w->menu ? w->menu->handle : nullptr;
}

// Returns the item's previous state, or -1 when the menu or the item is not found.
BOOL EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    Menu* m = LookupMenu(menu);
    if (!m) return -1;
    MenuEntryState* target = nullptr;
    if (flags & MF_BYPOSITION) {
        // Position among the top-level entries.
        int depth = 0;
        // The entries are one flat list in which a popup opens a level and MenuEnd closes it, and
        // only depth 0 is counted. For popup File, item Open, MenuEnd, item Help, position 1 is
        // Help: File takes 0, and Open is passed over at depth 1.
        UINT pos = 0;
        for (MenuEntryState& e : m->entries) {
            if (e.kind == MenuEnd) {
                --depth;
                continue;
            }
            if (depth == 0) {
                if (pos == id) {
                    target = &e;
                    break;
                }
                ++pos;
            }
            if (e.kind == MenuPopup) ++depth;
        }
    } else {
        for (MenuEntryState& e : m->entries)
            if (e.kind == MenuItem && e.id == id) {
                target = &e;
                break;
            }
    }
    if (!target) return -1;
    // One flag stands for both greyed and disabled, so an item set with MF_DISABLED is later
    // reported as MF_GRAYED.
    BOOL previous = target->grayed ? MF_GRAYED : MF_ENABLED;
    target->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    Active()->MenuItemChanged(m, target->id);
    return previous;
}

// --------------------------------------------------------------- scroll bar
namespace {
// Only the vertical bar of a top-level window is modelled. SB_BOTH is taken as the vertical one,
// and a horizontal request yields null, which callers turn into their failure value.
Window* ScrollWindow(HWND hwnd, int bar) {
    if (bar != SB_VERT && bar != SB_BOTH) return nullptr;
    Window* w = LookupWindow(hwnd);
    return w && w->kind == WindowTopLevel ? w : nullptr;
}
}  // namespace

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    Window* w = ScrollWindow(hwnd, bar);
    if (!w) return FALSE;
    if (w->scrollVisible != (show != FALSE)) {
        w->scrollVisible = show != FALSE;
        Active()->ScrollBarChanged(w);
    }
    return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL) {
    Window* w = ScrollWindow(hwnd, bar);
    if (!w) return FALSE;
    // The bounds are put in order because std::clamp is undefined when the lower exceeds the
    // upper. Narrowing the range pulls the position along: 80 in 0..100 becomes 50 once the range
    // is 0..50.
    w->scrollMin = std::min(minPos, maxPos);
    w->scrollMax = std::max(minPos, maxPos);
    w->scrollPos = std::clamp(w->scrollPos, w->scrollMin, w->scrollMax);
    Active()->ScrollBarChanged(w);
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL) {
    Window* w = ScrollWindow(hwnd, bar);
    if (!w) return 0;
    int previous = w->scrollPos;
    // A position out of range is clamped rather than refused, so scrollMin <= scrollPos <=
    // scrollMax holds after each call.
    w->scrollPos = std::clamp(pos, w->scrollMin, w->scrollMax);
    Active()->ScrollBarChanged(w);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    Window* w = ScrollWindow(hwnd, bar);
    return w ? w->scrollPos : 0;
}

// ---------------------------------------------------------- device contexts
HDC GetDC(HWND hwnd) {
    // The DC belongs to the window and is the same at each call, so colours and selected objects
    // persist between uses. ReleaseDC frees nothing; DestroyWindow does.
    Window* w = LookupWindow(hwnd);
    return w ? w->dc : nullptr;
}

int ReleaseDC(HWND hwnd, HDC) { return LookupWindow(hwnd) ? 1 : 0; }

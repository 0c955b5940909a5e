// The window model both backends share, and the small interface through
// which it asks a backend for what only a window system (or the headless
// stand-in for one) can do.  Program code never includes this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/resource.h"

namespace plat {

struct DialogState;

// One entry of a loaded menu, parallel to its template's entries.
struct MenuEntryState {
    MenuEntryKind kind;
    std::string text;  // UTF-8, '&' marks the mnemonic
    UINT id;
    bool grayed;
};

struct Menu {
    HMENU handle = nullptr;
    std::vector<MenuEntryState> entries;
    HWND owner = nullptr;  // the window that shows it, once attached
};

enum WindowKind { WindowTopLevel, WindowDialog, WindowControl };

struct Window {
    HWND handle = nullptr;
    WindowKind kind = WindowTopLevel;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    std::string title;  // UTF-8
    Menu* menu = nullptr;

    // Client area (top-level windows): the framebuffer and its one DC.
    int width = 0;
    int height = 0;
    Framebuffer* fb = nullptr;
    HDC dc = nullptr;
    bool visible = false;
    bool destroying = false;  // WM_DESTROY is being handled

    // The vertical scroll bar.
    bool scrollVisible = false;
    int scrollMin = 0;
    int scrollMax = 100;
    int scrollPos = 0;

    // Dialogs and their controls.
    DialogState* dialog = nullptr;
    int controlIndex = -1;

    void* native = nullptr;  // the backend's own data
};

struct DialogControlState {
    const DialogControl* tmpl = nullptr;
    HWND handle = nullptr;
    std::string text;  // UTF-8
    int check = BST_UNCHECKED;
    bool enabled = true;
    int group = 0;  // radio group number: controls between two group starts
};

struct DialogState {
    const DialogTemplate* tmpl = nullptr;
    HWND handle = nullptr;
    HWND parent = nullptr;
    DLGPROC proc = nullptr;
    LPARAM initParam = 0;
    std::vector<DialogControlState> controls;
    bool ended = false;
    INT_PTR result = 0;
    void* native = nullptr;  // the backend's own data
};

// What only the backend can do.  The window model calls these; every call
// happens on the one user-interface thread.
class Backend {
public:
    virtual ~Backend() = default;

    // Client size of a maximised top-level window of this style.
    virtual void MaximizedClientSize(DWORD style, bool hasMenu, int* width, int* height) = 0;

    virtual void CreateNative(Window*) {}
    virtual void DestroyNative(Window*) {}
    virtual void ShowNative(Window*) {}
    virtual void HideNative(Window*) {}
    virtual void TitleChanged(Window*) {}
    virtual void ScrollBarChanged(Window*) {}
    virtual void MenuItemChanged(Menu*, UINT /*id*/) {}
    // The pixels of a new top-level window (its style, title and client size
    // are set).
    virtual Framebuffer* NewWindowFramebuffer(Window* w) { return NewFramebuffer(w->width, w->height); }
    // Shows the window's framebuffer now.
    virtual void Present(Window*) {}

    // The message queue is empty: gather input until something is queued.
    // Returns false when no input will ever come (the program should end).
    virtual bool WaitForInput() = 0;
    // Shows every window and waits (or advances the clock); input that
    // arrives meanwhile is only queued.
    virtual void Sleep(DWORD milliseconds) = 0;
    // Universal time in milliseconds since 1601-01-01.
    virtual int64_t Now() = 0;
    // Local time minus universal time at that moment, in milliseconds.
    virtual int64_t LocalOffset(int64_t /*utcMs*/) { return 0; }
    // Milliseconds since the program started.
    virtual int64_t Ticks() = 0;

    // Moves the pointer to a client point of the window.
    virtual void SetCursor(Window*, int /*x*/, int /*y*/) {}

    // Whether fonts a program will use soon are worth making ready ahead of
    // their first use (a window with an intro to spend the time in); a
    // backend that runs without anybody waiting leaves them to that use.
    virtual bool PreparesFontsAhead() { return true; }

    // Runs a modal dialog: calls SendInitDialog, then lets the user (or the
    // script) act until the dialog has ended.
    virtual void RunDialog(DialogState* dialog) = 0;
    // A control's text, check state or enabled flag changed.
    virtual void DialogControlChanged(DialogState*, int /*index*/) {}
};

void SetBackend(Backend* backend);
Backend* CurrentBackend();  // a minimal stand-in until a backend is set

Window* LookupWindow(HWND hwnd);  // nullptr for stale or non-window handles
Window* TopWindow();              // shown last and not destroyed
const std::vector<Window*>& AllWindows();

// Input from the window system (or a script).  A pointer move directly
// after another queued move for the same window replaces it, so moves that
// pile up while the program is busy arrive as one, with the latest position.
void PostInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
bool QueueEmpty();
size_t QueueLength();
void ClearQueue();
// The pointer as the last input left it (client pixels of the top window).
struct PointerState {
    bool known = false;
    int x = 0, y = 0;
    WPARAM buttons = 0;  // MK_ flags
};
PointerState& Pointer();

// Dialogs: the steps of a modal dialog that both backends share.
void SendInitDialog(DialogState* dialog);
int DialogControlIndex(DialogState* dialog, int id);
// What a user does to a control: a click (push button, automatic check box
// or radio button), typing into an edit field, ENTER and ESC.
void DialogUserClick(DialogState* dialog, int index);
void DialogUserSetText(DialogState* dialog, int index, const std::string& text);
void DialogPressEnter(DialogState* dialog);
void DialogPressEscape(DialogState* dialog);
int DialogDefaultButton(DialogState* dialog);  // its id (IDOK when none is marked)

// Civil time from milliseconds since 1601-01-01.
void MillisecondsToSystemTime(int64_t ms, SYSTEMTIME* out);
// Parses "YYYY-MM-DDTHH:MM:SS"; false when malformed.
bool ParseTime(const std::string& text, int64_t* ms);

}  // namespace plat

// A tiny program that proves the windowing layer: it draws a picture,
// reports every input message on standard output (one line each, so tests
// can read what arrived and in which order), sleeps on 's', opens a dialog
// from its menu and quits on ESC.  The same code runs on both backends.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/resource.h"
#include "platform/win.h"

namespace {

// The ids kRadioFirst to kRadioLast must stay consecutive, because RadioChecked and
// CheckRadioButton walk the range. kControls writes the same four as plain numbers, 1002 to 1005,
// so change both together.
enum {
    kMenuDialog = 200,
    kMenuQuit = 201,
    kMenuGrey = 202,
    kDialog = 300,
    kEdit = 1000,
    kRadioFirst = 1002,
    kRadioLast = 1005,
    kCheck = 1014,
    kRadioHard = 1012,
    kRadioNormal = 1007,
    kDisable = 1020,
};

const MenuEntry kMenuEntries[] = {
    {MenuPopup, "&Файл", 0, false},
    {MenuItem, "&Диалог", kMenuDialog, false},
    {MenuItem, "&Серый", kMenuGrey, false},
    {MenuSeparator, nullptr, 0, false},
    {MenuItem, "&Закончить", kMenuQuit, false},
    {MenuEnd, nullptr, 0, false},
};
// The 6 is counted by hand and includes the closing MenuEnd entry. The name must match
// lpszMenuName in WinMain.
const MenuTemplate kMenus[] = {{"DEMOMENU", kMenuEntries, 6}};

// Labels and group boxes carry -1, as nothing looks them up by id. The radio buttons form two sets
// that DemoDialog presets separately: 1002 to 1005, and the pair kRadioHard and kRadioNormal.
const DialogControl kControls[] = {
    {CtlPushButton, "OK", IDOK, 7, 150, 40, 14, false, true},
    {CtlPushButton, "Отмена", IDCANCEL, 101, 150, 40, 14, false, false},
    {CtlPushButton, "Запрет", kDisable, 54, 150, 40, 14, false, false},
    {CtlStatic, "минут", -1, 135, 32, 24, 8, true, false},
    {CtlGroupBox, "Стиль", -1, 13, 14, 86, 88, false, false},
    {CtlRadioButton, "первый", 1002, 25, 31, 63, 10, false, false},
    {CtlRadioButton, "второй", 1003, 25, 49, 54, 10, false, false},
    {CtlRadioButton, "третий", 1004, 25, 67, 53, 10, false, false},
    {CtlRadioButton, "четвёртый", 1005, 25, 85, 39, 10, false, false},
    {CtlGroupBox, "Таймер", -1, 114, 14, 94, 64, true, false},
    {CtlCheckBox, "учитывать", kCheck, 121, 46, 83, 24, false, false},
    {CtlRadioButton, "повышенный", kRadioHard, 21, 110, 60, 10, false, false},
    {CtlRadioButton, "нормальный", kRadioNormal, 21, 124, 59, 10, false, false},
    {CtlEdit, nullptr, kEdit, 121, 30, 12, 12, false, false},
};
const DialogTemplate kDialogs[] = {
    {kDialog, "Настройка", 0, 0, 223, 172, "Arial", 10, kControls, sizeof kControls / sizeof kControls[0]},
};
const ResourceTable kResources = {kMenus, 1, kDialogs, 1, nullptr, 0};
// The comma expression runs RegisterResources during static initialisation, ahead of the window
// and dialog calls that name these resources. The value itself is not read, but removing the
// constant would remove the registration.
const bool kRegistered = (RegisterResources(&kResources), true);

HWND g_window = nullptr;
// Taken once in WinMain and shared by DrawPicture and Mark, which therefore put back the pens,
// brushes and fonts they replace.
HDC g_dc = nullptr;
// Client size, measured once after the window is shown maximised.
int g_width = 0, g_height = 0;
int g_chars = 0;
bool g_grey = false;
// Counts EN_CHANGE notifications for one run of the dialog; WM_INITDIALOG resets it.
int g_editChanges = 0;

// Lets the compiler check the arguments, from the second on, against the format string.
void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Adds the newline itself, so callers leave it out. The flush matters when output goes to a pipe:
// stdout is then usually buffered in blocks, and a waiting reader would not see the line in time.
void Say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

// The caller owns the returned font and must delete it.
HFONT MakeFont(const char* face, int height, bool bold) {
    LOGFONTA f;
    std::memset(&f, 0, sizeof f);
    f.lfHeight = height;
    f.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    f.lfCharSet = DEFAULT_CHARSET;
    f.lfOutPrecision = OUT_TT_PRECIS;
    // Copies at most LF_FACESIZE - 1 bytes; the last byte stays zero from the memset and ends the
    // name.
    std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&f);
}

// All positions are fractions of the client size in whole numbers. At 640 by 480 the frame runs
// from 8, 8 to 632, 472, and the ellipse is a circle of radius 96 around 160, 240.
void DrawPicture() {
    int w = g_width, h = g_height;
    HPEN blue = CreatePen(PS_SOLID, 3, RGB(0, 60, 255));
    HPEN red = CreatePen(PS_SOLID, 2, RGB(220, 0, 0));
    HPEN green = CreatePen(PS_DASH, 1, RGB(0, 150, 0));
    HBRUSH yellow = CreateSolidBrush(RGB(255, 230, 80));
    // Just these first two selections return the DC's own pen and brush; later ones return objects
    // made here. The originals go back in before the deletes below.
    HGDIOBJ oldPen = SelectObject(g_dc, blue);
    HGDIOBJ oldBrush = SelectObject(g_dc, GetStockObject(NULL_BRUSH));
    Rectangle(g_dc, w / 80, h / 60, w - w / 80, h - h / 60);
    SelectObject(g_dc, red);
    SelectObject(g_dc, yellow);
    Ellipse(g_dc, w / 4 - h / 5, h / 2 - h / 5, w / 4 + h / 5, h / 2 + h / 5);
    SelectObject(g_dc, green);
    for (int i = 0; i <= 8; ++i) {
        // LineTo moves the current position, so each ray of the fan must return to the top point
        // first. At width 640 the nine ends run from x 320 to 576.
        MoveToEx(g_dc, w / 2, h / 5, nullptr);
        LineTo(g_dc, w / 2 + i * w / 20, h * 4 / 5);
    }
    // Keeps the title from painting a background box behind its letters.
    SetBkMode(g_dc, TRANSPARENT);
    SetTextColor(g_dc, RGB(150, 0, 255));
    HFONT font = MakeFont("Times New Roman", h / 12, true);
    HGDIOBJ oldFont = SelectObject(g_dc, font);
    static const char kTitle[] = "Демо платформы";
    TextOutA(g_dc, w / 20, h / 20, kTitle, static_cast<int>(std::strlen(kTitle)));
    SelectObject(g_dc, oldFont);
    DeleteObject(font);
    SelectObject(g_dc, oldPen);
    SelectObject(g_dc, oldBrush);
    DeleteObject(blue);
    DeleteObject(red);
    DeleteObject(green);
    DeleteObject(yellow);
}

void Mark(int x, int y, COLORREF colour) {
    HBRUSH b = CreateSolidBrush(colour);
    HGDIOBJ old = SelectObject(g_dc, b);
    HGDIOBJ oldPen = SelectObject(g_dc, GetStockObject(BLACK_PEN));
    // Ellipse leaves out the right and bottom edge, so -6 and +7 give 13 pixels centred on the
    // point: x 20 covers 14 to 26.
    Ellipse(g_dc, x - 6, y - 6, x + 7, y + 7);
    SelectObject(g_dc, old);
    SelectObject(g_dc, oldPen);
    DeleteObject(b);
}

// Returns the id of the first checked button of the style group, or 0 if none is.
int RadioChecked(HWND dialog) {
    for (int id = kRadioFirst; id <= kRadioLast; ++id)
        if (SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED) return id;
    return 0;
}

INT_PTR CALLBACK DemoDialog(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) {
        // Reset before the edit text is set below, so a change notification caused by that is
        // counted too.
        g_editChanges = 0;
        CheckRadioButton(dialog, kRadioFirst, kRadioLast, kRadioFirst);
        SendMessageA(GetDlgItem(dialog, kRadioNormal), BM_SETCHECK, BST_CHECKED, 0);
        SetWindowTextA(GetDlgItem(dialog, kEdit), "10");
        // For WM_INITDIALOG, 0 tells the system not to set the default focus.
        return 0;
    }
    if (msg != WM_COMMAND) return 0;
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    if (id == kEdit && code == EN_CHANGE) {
        // Room for two characters and the terminator, so a longer text is cut: "100" is reported
        // as "10".
        char text[3];
        GetWindowTextA(GetDlgItem(dialog, kEdit), text, sizeof text);
        ++g_editChanges;
        Say("en_change %s", text);
    } else if (id == kDisable) {
        EnableWindow(GetDlgItem(dialog, kEdit), FALSE);
        Say("edit disabled");
    } else if (id == IDOK || id == IDCANCEL) {
        // Tested by id alone, whatever the notification code, so Enter and Esc end the dialog like
        // the buttons do. The state is read while the controls still exist.
        char text[16];
        GetDlgItemTextA(dialog, kEdit, text, sizeof text);
        Say("dialog %s radio %d check %u hard %u normal %u edit %s changes %d", id == IDOK ? "ok" : "cancel",
            RadioChecked(dialog), IsDlgButtonChecked(dialog, kCheck), IsDlgButtonChecked(dialog, kRadioHard),
            IsDlgButtonChecked(dialog, kRadioNormal), text, g_editChanges);
        // The id becomes the return value of DialogBoxParamA, which DemoProc prints as the dialog
        // result.
        EndDialog(dialog, id);
    } else if (code == BN_CLICKED) {
        // Reached by the check box and radio buttons; the push buttons were handled by id above
        // and print no such line.
        Say("clicked %d", id);
    }
    return 0;
}

LRESULT CALLBACK DemoProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Split for every message, but meaningful as a position just for the mouse cases. The macros
    // keep the sign, so points left of or above the client area come out negative.
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    switch (msg) {
    case WM_DESTROY:
        Say("destroy");
        // Ends the message loop in WinMain. ESC and the quit entry both arrive here through
        // DestroyWindow.
        PostQuitMessage(0);
        return 0;
    case WM_CHAR: {
        unsigned ch = wParam & 0xFF;
        Say("char %u", ch);
        if (ch == 27) {
            DestroyWindow(hwnd);
            return 0;
        }
        // Places 40 marks in a row, 16 pixels apart: the fifth is at 20 + 4 * 16 = 84, and the
        // 41st starts over at 20.
        Mark(20 + (g_chars++ % 40) * 16, g_height - 40, RGB(0, 0, 200));
        if (ch == 'c') {
            // Puts the pointer on a client point, as the browser does on its screens.
            POINT p = {g_width / 10, g_height / 10};
            // SetCursorPos wants screen coordinates, while the line printed below gives the client
            // point, comparable with the "move" lines.
            ClientToScreen(hwnd, &p);
            SetCursorPos(p.x, p.y);
            Say("cursor %d %d", g_width / 10, g_height / 10);
        }
        if (ch == 's') {
            Say("sleep %lu", static_cast<unsigned long>(GetTickCount()));
            // Blocks inside the handler, so input arriving meanwhile is reported after "slept".
            // The two tick counts let a reader measure the pause.
            Sleep(800);
            Say("slept %lu", static_cast<unsigned long>(GetTickCount()));
        }
        return 0;
    }
    case WM_KEYDOWN: Say("keydown %u", static_cast<unsigned>(wParam)); return 0;
    case WM_MOUSEMOVE: Say("move %d %d %u", x, y, static_cast<unsigned>(wParam)); return 0;
    case WM_LBUTTONDOWN: Say("down %d %d %u", x, y, static_cast<unsigned>(wParam)); return 0;
    case WM_LBUTTONUP:
        Say("up %d %d %u", x, y, static_cast<unsigned>(wParam));
        Mark(x, y, RGB(255, 0, 0));
        return 0;
    case WM_RBUTTONDOWN: Say("rdown %d %d %u", x, y, static_cast<unsigned>(wParam)); return 0;
    case WM_RBUTTONUP: Say("rup %d %d %u", x, y, static_cast<unsigned>(wParam)); return 0;
    case WM_VSCROLL: {
        int action = LOWORD(wParam);
        int pos = GetScrollPos(hwnd, SB_VERT);
        if (action == SB_LINEDOWN) pos += 1;
        if (action == SB_LINEUP) pos -= 1;
        // The high word carries a position for thumb messages; line steps work from the current
        // one.
        if (action == SB_THUMBTRACK) pos = HIWORD(wParam);
        SetScrollPos(hwnd, SB_VERT, pos, TRUE);
        // Reads the position back, because SetScrollPos keeps it within the range: a line down at
        // 8 asks for 9 and reports 8.
        Say("scroll %d %d", action, GetScrollPos(hwnd, SB_VERT));
        return 0;
    }
    case WM_COMMAND:
        Say("command %d", LOWORD(wParam));
        if (LOWORD(wParam) == kMenuDialog) {
            // Modal: returns after EndDialog, so the result line follows everything the dialog
            // printed.
            INT_PTR r = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kDialog), hwnd, DemoDialog, 0);
            Say("dialog result %ld", static_cast<long>(r));
        } else if (LOWORD(wParam) == kMenuGrey) {
            // Each choice flips the state of the dialog entry, not of this one: the first greys
            // it, the second enables it again.
            g_grey = !g_grey;
            EnableMenuItem(GetMenu(hwnd), kMenuDialog, g_grey ? MF_GRAYED : MF_ENABLED);
        } else if (LOWORD(wParam) == kMenuQuit) {
            DestroyWindow(hwnd);
        }
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc;
    std::memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = DemoProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszMenuName = "DEMOMENU";
    wc.lpszClassName = "PlatformDemo";
    if (!RegisterClassA(&wc)) return 0;
    g_window = CreateWindowA("PlatformDemo", "Демо платформы", WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
                             640, 480, nullptr, nullptr, instance, nullptr);
    if (!g_window) return 0;
    // Must come before GetClientRect, or the size would be that of the 640 by 480 window.
    ShowWindow(g_window, SW_SHOWMAXIMIZED);
    g_dc = GetDC(g_window);
    RECT r;
    GetClientRect(g_window, &r);
    // A client rectangle starts at 0, 0, so right and bottom are the width and height.
    g_width = r.right;
    g_height = r.bottom;
    Say("client %d %d", g_width, g_height);
    SetScrollRange(g_window, SB_VERT, 0, 8, FALSE);
    ShowScrollBar(g_window, SB_VERT, TRUE);
    DrawPicture();
    // Tells a watching test that the first picture is on the screen.
    Sleep(1);
    Say("ready");
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) {
        // Turns key presses into WM_CHAR, without which the 's', 'c' and ESC handling would not
        // run.
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    Say("quit %ld", static_cast<long>(m.wParam));
    return static_cast<int>(m.wParam);
}

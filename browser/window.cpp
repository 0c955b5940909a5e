// The main window procedure: the screen states of Morlin and the routing of
// keys, clicks, pointer moves, the scroll bar and the menu commands.
#include "browser/browser.h"

namespace {

constexpr int CommandQuit = 108;
constexpr int CommandContents = 40002;
constexpr int CommandText = 40009;
constexpr int CommandAbout = 40006;
constexpr int CommandNotice = 40007;
constexpr int CommandHowTo = 40012;

void Quit() {
    FreeDrawingTools();
    DestroyWindow(MainWindow);
}

// One accepted scroll change: the bar follows, the grid is redrawn and an
// open illustration (none can be open on the grid) starts afresh next time.
// A card held pressed is let go where it stands before the rows move.
void ScrollTo(int pos) {
    UnpressCard();
    ScrollPos = static_cast<short>(pos);
    SetScrollPos(MainWindow, SB_VERT, ScrollPos, TRUE);
    RedrawChapterGrid();
    IllustrationOpen = 0;
}

void OnChar(int ch) {
    if (ch == 27) {
        if (ScreenLevel == 1 && ChapterView < 2) {
            DrawContents();
            StepIndex = 0;
            ChapterView = 0;
            ScreenLevel = 0;
        } else if (ScreenLevel == 0) {
            Quit();
        } else {
            ScreenLevel = 0;
            OpenChapterGrid();
            ContentsDrawn = 0;
            IllustrationOpen = 0;
            ClearExerciseModes();
        }
        return;
    }
    if (ch == 13 && ScreenLevel == 0 && CurrentChapter > 0) {
        OpenChapterGrid();
        IllustrationOpen = 0;
    } else if (ChapterView > 0 && HoverItem > 0) {
        RunIllustration();
        ChapterView = 2;
    }
}

void OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    switch (LOWORD(wParam)) {
    case CommandQuit: Quit(); break;
    case CommandContents:
        CurrentChapter = 1;
        DrawContents();
        IllustrationOpen = 0;
        StepIndex = 0;
        ChapterView = 0;
        ScreenLevel = 0;
        ClearExerciseModes();
        break;
    case CommandText: TextHidden = TextHidden == 0 ? 1 : 0; break;
    case CommandAbout: DialogBoxParamA(ProgramInstance, MAKEINTRESOURCEA(107), MainWindow, InfoDlgProc, 0); break;
    case CommandNotice: DialogBoxParamA(ProgramInstance, MAKEINTRESOURCEA(122), MainWindow, InfoDlgProc, 0); break;
    case CommandHowTo: DialogBoxParamA(ProgramInstance, MAKEINTRESOURCEA(123), MainWindow, InfoDlgProc, 0); break;
    default: *result = DefWindowProcA(window, message, wParam, lParam); break;
    }
}

void OnVScroll(WPARAM wParam) {
    const int limit = MaxScroll(CurrentChapter);
    switch (LOWORD(wParam)) {
    case SB_LINEDOWN:
        if (ScrollPos < limit) ScrollTo(ScrollPos + 10);
        break;
    case SB_LINEUP:
        if (ScrollPos > 0) ScrollTo(ScrollPos - 10);
        break;
    case SB_THUMBTRACK: {
        // The dragged thumb snaps to the nearest whole card row.
        int pos = HIWORD(wParam);
        int row = (pos + 5) / 10 * 10;
        if (row > limit) row = limit;
        if (row != ScrollPos) ScrollTo(row);
        break;
    }
    default: break;
    }
}

void OnMouseMove(LPARAM lParam) {
    if (ScreenLevel == 0) {
        if (ContentsDrawn == 0) {
            DrawContents();
            ContentsDrawn = 1;
        }
        TrackContentsHover();
        return;
    }
    if (ScreenLevel == 1 && ChapterView < 2) {
        TrackGridHover();
        ChapterView = 1;
        return;
    }
    // Exercises and games that follow the pointer.  A flag that routes moves
    // only (10.23) comes before one that also takes clicks (10.22, above 2).
    const int n = ExerciseRouteCount();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            const ExerciseRoute* route = ExerciseRouteAt(i);
            if (!route->mouseMove || !route->flag) continue;
            if ((pass == 0) != (route->click == nullptr)) continue;
            if (*route->flag > route->mouseMoveAbove) {
                route->mouseMove(lParam);
                return;
            }
        }
    }
}

void OnButtonDown() {
    if (ScreenLevel == 0 && CurrentChapter > 0) {
        PressContentsRow();
    } else if (ChapterView == 1 && HoverItem > 0 && PressedCard < 0) {
        PressCard();
    } else if (ChapterView == 2 && HoverItem > 0 && PressedCard < 0) {
        PressedCard = CurrentItem;
    }
}

void OnButtonUp(LPARAM lParam) {
    const int n = ExerciseRouteCount();
    for (int i = 0; i < n; ++i) {
        const ExerciseRoute* route = ExerciseRouteAt(i);
        if (!route->click || !route->flag || *route->flag <= 0) continue;
        route->click(lParam);
        if (route->stepAfterClick && *route->flag > 0) {
            StepFunction step = RouteStepFunction(route);
            if (step) step();
        }
        return;
    }
    if (ScreenLevel == 0 && CurrentChapter > 0 && PressedChapter > 0) {
        OpenChapterGrid();
        ContentsDrawn = 0;
        ScreenLevel = 1;
    } else if (ChapterView > 0 && HoverItem > 0 && PressedCard > 0) {
        RunIllustration();
        ChapterView = 2;
    }
}

bool IsMouseMessage(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
           message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only mouse messages carry the pointer position in lParam; a key or a
    // command would overwrite it with unrelated bits.
    if (IsMouseMessage(message)) {
        MouseX = static_cast<short>(LOWORD(lParam));
        MouseY = static_cast<short>(HIWORD(lParam));
    }
    switch (message) {
    case WM_DESTROY:
        FreeDrawingTools();
        PostQuitMessage(0);
        return 0;
    case WM_CHAR: OnChar(LOBYTE(wParam)); return 0;
    case WM_COMMAND: {
        LRESULT result = 0;
        OnCommand(window, message, wParam, lParam, &result);
        return result;
    }
    case WM_VSCROLL: OnVScroll(wParam); return 0;
    case WM_MOUSEMOVE: OnMouseMove(lParam); return 0;
    case WM_LBUTTONDOWN: OnButtonDown(); return 0;
    case WM_LBUTTONUP: OnButtonUp(lParam); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

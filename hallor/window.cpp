// Hallor's start-up, intro screen and window procedure.
#include "hallor/hallor.h"

namespace {

// Page moves of the window procedure.
void NextPage() { DrawTestPage(); }
// DrawTestPage moves on to the page after PageIndex, so the index is first set one back: page 4
// becomes 3 and is drawn as 4 again.
void RedrawPage() {
    --PageIndex;
    DrawTestPage();
}
// From page 4 the index goes to 2 and page 3 is drawn. Callers make sure that PageIndex is above
// 1.
void PreviousPage() {
    PageIndex -= 2;
    DrawTestPage();
}
// Keeps the current deal; a caller that wants a new one runs ShuffleTasks first.
void RestartAtPageOne() {
    PageIndex = 0;
    DrawTestPage();
}

// A redraw of the page under a live registration card puts the card back
// on top, so that what eats the keys is also what the student sees.
void RestoreCardAfterRedraw() {
    if (CardState != 1) return;
    // The save has to come before the card is drawn, or the card itself would be stored as part of
    // the page.
    SaveScreenUnderCard();
    DrawRegistrationCard(ActiveField);
    DrawCardTexts();
}

// The page is drawn over the panel. Clearing InfoPanelHit matters too, since WM_LBUTTONUP acts on
// it and would otherwise close the panel again at the next release.
void ClosePanel() {
    RedrawPage();
    PanelState = 0;
    InfoPanelHit = 0;
    RestoreCardAfterRedraw();
}

void Quit(HWND window) { DestroyWindow(window); }

// Shows the card from the state "not shown": the page under it is saved
// first, so that a later drag restores this page and not an older one.
void PlaceCardFromNothing() {
    if (CardState == 0) SaveScreenUnderCard();
    ActiveField = 1;
    DrawRegistrationCard(1);
}

// The order of the tests is the priority of the keys. Esc comes first and leaves one layer at a
// time: panel, card, then the program. Marks come next, and the card gets only what no earlier
// test has taken; Enter and Space never reach it.
void HandleChar(HWND window, int ch) {
    if (ch == 27) {
        if (PanelState > 0) {
            ClosePanel();
        } else if (CardState > 0) {
            CardState = 0;
            RedrawPage();
        } else {
            Quit(window);
        }
        return;
    }
    if (ManualStyle > 0 && FinalPageShown < 1) {
        // The returned value becomes the new state. At 1 the page is turned and the key is used
        // up; at other values the key goes on to the tests below.
        ManualStyle = EnterManualMark(ch);
        if (ManualStyle == 1) {
            NextPage();
            return;
        }
    }
    if (ch == 13) {
        if (PanelState == 1) {
            ClosePanel();
        } else if (StepwiseStyle == 1 && FinalPageShown < 1) {
            // In stepwise style one Enter scores and the next turns the page: when the score line
            // is shown the style becomes 2, and the following Enter sets it back to 1 and moves
            // on.
            StepwiseStyle = ScoreCurrentTask();
        } else {
            if (StepwiseStyle == 2) StepwiseStyle = 1;
            if (CardState == 0 && FinalPageShown < 1) NextPage();
        }
        return;
    }
    if (ch == 9 && PanelState == 0) {
        if (CardState == 0 && PageIndex > 1 && FinalPageShown < 1) PreviousPage();
        return;
    }
    if (ch == 32) {
        if (PanelState > 0 || CardState > 0) return;
        // On a later page, or once the settings are locked, Space goes back to page 1 with the
        // same deal. Only an unlocked page 1 outside review is dealt anew, so the reference layout
        // shown by "0" is not shuffled away.
        if (SettingsLock > 2 || PageIndex > 1) {
            RestartAtPageOne();
        } else if (PageIndex == 1 && ReviewStyle == 0) {
            ShuffleTasks();
            RestartAtPageOne();
        }
        return;
    }
    if (ch == '0' && PanelState == 0 && CardState == 0) {
        // Works once: LockSettingsMenu sets the lock to 3, and a second "0" ends here.
        if (SettingsLock > 2) return;
        LockSettingsMenu();
        ShowReferenceLayout();
        NoFinalScore = 1;
        RestartAtPageOne();
        return;
    }
    // Codes above 127 become negative, as in a signed char: 200 is passed as -56.
    if (CardState == 1) TypeRegistrationChar(static_cast<signed char>(ch));
}

void HandleCommand(HWND window, int command) {
    switch (command) {
    case 108: Quit(window); break;
    case 40005:
        if (PanelState == 1 || CardState != 0) break;
        ShuffleTasks();
        FinalPageShown = 0;
        RestartAtPageOne();
        break;
    case 40006:
        if (PanelState > 0) break;
        // The dialog is modal, and its procedure applies or restores the settings and redraws the
        // page itself, so the result is not needed here.
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(106), MainWindow, SettingsDlgProc, 0);
        break;
    case 40010:
        if (PanelState == 1 || CardState != 0) break;
        ShowTestAbout();
        PanelState = 1;
        break;
    case 40011:
        if (PanelState > 0 || CardState != 0) break;
        ShowGeneralInfo();
        DrawInfoPage();
        break;
    case 40013:
        if (PanelState > 0) break;
        // Only the horizontal scale goes back to the window's width: 1600 pixels give 2.0. ScaleY
        // stays as it is.
        ScaleX = static_cast<float>(ScreenWidth / 800.0);
        RedrawPage();
        RestoreCardAfterRedraw();
        break;
    case 40016: {
        if (PanelState > 0) break;
        // The drawing narrows by 0.995 a time down to its floor; there
        // the command does nothing more.
        const float floor = static_cast<float>(MinScaleX);
        if (ScaleX <= floor) break;
        float narrower = ScaleX * 0.995f;
        ScaleX = narrower < floor ? floor : narrower;
        RedrawPage();
        RestoreCardAfterRedraw();
        break;
    }
    default: break;
    }
}

}  // namespace

LRESULT CALLBACK SplashWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == 0xC9) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

// PanelState, CardState and PageIndex together decide what an input means: an open panel takes the
// clicks first, then the card, then the test page.
LRESULT CALLBACK TestWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        FreeTestDrawingTools();
        PostQuitMessage(0);
        return 0;
    // The client area is measured at start-up only, so a size message changes nothing.
    case WM_SIZE: return 0;
    case WM_KEYDOWN:
        // F2 switches the lock between 1 and 0 and the settings command with it. The 3 set by
        // LockSettingsMenu fails this test, so that lock cannot be undone by the key.
        if (wParam == VK_F2 && SettingsLock < 2) {
            if (SettingsLock == 1) {
                SettingsLock = 0;
                EnableMenuItem(MainMenu, 40006, MF_GRAYED);
            } else {
                SettingsLock = 1;
                EnableMenuItem(MainMenu, 40006, MF_ENABLED);
            }
        }
        return 0;
    case WM_CHAR: HandleChar(window, static_cast<int>(wParam & 0xFF)); return 0;
    case WM_COMMAND: {
        int command = LOWORD(wParam);
        if (command == 108 || command == 40005 || command == 40006 || command == 40010 || command == 40011 ||
            command == 40013 || command == 40016) {
            HandleCommand(window, command);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_VSCROLL:
        if (CardState != 0) return 0;
        // Line down goes no further than page 9; Enter has no such bound.
        if (LOWORD(wParam) == SB_LINEDOWN && PageIndex < 9) {
            NextPage();
        } else if (LOWORD(wParam) == SB_LINEUP && PageIndex > 1 && FinalPageShown < 1) {
            PreviousPage();
        }
        return 0;
    case WM_MOUSEMOVE:
        // Start-up draws no page, so the first mouse move opens page 1 and lays the card on it.
        // PageIndex is then no longer 0, and this does not repeat.
        if (PageIndex == 0 && CardDragging == 0) {
            NextPage();
            SaveScreenUnderCard();
            ActiveField = 1;
            DrawRegistrationCard(1);
        }
        if (CardDragging == 1) {
            // The saved page is put back first, which wipes the card from its old position before
            // it moves.
            RestoreScreenUnderCard();
            DragRegistrationCard(lParam);
        }
        return 0;
    case WM_LBUTTONDOWN:
        if (PanelState == 1) {
            ClosePanel();
        } else if (PanelState > 1) {
            // Hit 3 acts on the press; hits 2 and 1 wait for the release, where 1 closes the
            // panel.
            InfoPanelHit = ClickInfoPanel(lParam);
            if (InfoPanelHit == 3) DrawInfoPage();
        } else {
            if (CardState == 0) TestButtonDown(lParam);
            if (CardState == 1) ActiveField = ClickRegistrationCard(lParam);
        }
        return 0;
    case WM_LBUTTONUP:
        if (InfoPanelHit == 2) {
            DrawInfoPage();
            return 0;
        }
        if (InfoPanelHit == 1) {
            ClosePanel();
            return 0;
        }
        if (CardState == 2) {
            CardState = 0;
            // Leaving the card deals a new test and restarts its clock, so the time spent on the
            // card is not counted.
            ShuffleTasks();
            RestartAtPageOne();
        }
        if (CardState == 0) TestButtonUp(lParam);
        CardDragging = 0;
        return 0;
    case WM_RBUTTONDOWN:
        if (PanelState == 1) return 0;
        if (PageIndex == 1) PlaceCardFromNothing();
        CardDragging = 0;
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

void ShowTestIntro() {
    GetClientRect(SplashWindow, &ClientRect);
    ScreenWidth = ClientRect.right;
    ScreenHeight = ClientRect.bottom;
    // The design measures 800 by 600: a client area of 1600 by 900 gives 2.0 and 1.5. The scales
    // have to be set before any text, since positions and font heights depend on them.
    ScaleX = static_cast<float>(ScreenWidth / 800.0);
    ScaleY = static_cast<float>(ScreenHeight / 600.0);
    SetBkMode(ScreenDC, TRANSPARENT);
    SelectTextColour(VioletBlueText);
    SelectTestFont(0, DevY(80), Times, Bold);
    TextAt(DevX(130), DevY(120), "ИНЖЕНЕРНАЯ");
    TextAt(DevX(210), DevY(210), "ГРАФИКА");
    ReleaseTestFont();
    SelectTestFont(0, DevY(40), Times, Regular);
    TextAt(DevX(300), DevY(300), "//  ТЕСТ  //");
    ReleaseTestFont();
    SelectTextColour(AzureText);
    SelectTestFont(0, DevY(40), Times, Regular);
    TextAt(DevX(270), DevY(520), "г. Северогорск");
    ReleaseTestFont();
    SelectTestFont(0, DevY(19), Times, Regular);
    TextAt(DevX(30), DevY(13), "КИГ");
    TextAt(DevX(660), DevY(13), "Hallor v 4.6");
    ReleaseTestFont();
    TempPen.Handle() = CreatePen(PS_SOLID, Trunc(2 * ScaleY), 13813780);
    SavedPen.Handle() = SelectObject(ScreenDC, TempPen.Handle());
    DrawLine(DevX(10), DevY(9), DevX(10), DevY(575));
    DrawLine(DevX(790), DevY(575), DevX(790), DevY(9));
    DrawLine(DevX(10), DevY(9), DevX(790), DevY(9));
    // The old pen is selected again before the deletion, because GDI does not delete a pen that is
    // in use. The handle is then cleared so that FreeTestDrawingTools does not delete it a second
    // time.
    if (SavedPen.Handle()) SelectObject(ScreenDC, SavedPen.Handle());
    DeleteObject(TempPen.Handle());
    TempPen.Handle() = nullptr;
    AnswerColumnTop = 115 * ScaleY;
    ShuffleTasks();
    Sleep(1000);
}

int TestWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    UseTestProgramSlots();
    WNDCLASSA splash{};
    splash.lpfnWndProc = SplashWndProc;
    splash.hInstance = instance;
    splash.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    splash.lpszClassName = "Morlin0";
    if (!RegisterClassA(&splash)) return 0;
    SplashWindow = CreateWindowA("Morlin0", "", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, 600, 450, nullptr, nullptr,
                                 instance, nullptr);
    if (!static_cast<HANDLE>(SplashWindow)) return 0;
    ShowWindow(SplashWindow, SW_SHOWMAXIMIZED);
    ScreenDC = GetDC(SplashWindow);
    ShowTestIntro();

    WNDCLASSA main{};
    main.lpfnWndProc = TestWndProc;
    main.hInstance = instance;
    main.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    main.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    main.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    main.lpszMenuName = "MORLINMENU";
    main.lpszClassName = "Morlin1";
    if (!RegisterClassA(&main)) return 0;
    MainWindow = CreateWindowA("Morlin1", WindowTitle, WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT, 600, 450,
                               nullptr, nullptr, instance, nullptr);
    if (!static_cast<HANDLE>(MainWindow)) return 0;
    ShowWindow(MainWindow, SW_SHOWMAXIMIZED);
    // The splash window goes only after the main window is shown, so the intro stays until it is
    // covered.
    DestroyWindow(SplashWindow);
    ScreenDC = GetDC(MainWindow);
    // ScreenDC now belongs to another window, whose caption and menu take room, so the client size
    // is read again and the text background mode set again.
    GetClientRect(MainWindow, &ClientRect);
    ScreenWidth = ClientRect.right;
    ScreenHeight = ClientRect.bottom;
    SetBkMode(ScreenDC, TRANSPARENT);
    // Needs the new ScreenDC and sizes, because the memory bitmap is made to match them.
    MakeTestDrawingTools();
    MainMenu = GetMenu(MainWindow);
    SetScrollRange(MainWindow, SB_VERT, 0, 8, FALSE);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        // Turns key presses into the WM_CHAR messages that HandleChar lives on. The loop ends with
        // the quit message that WM_DESTROY posts.
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showMode) {
    return TestWinMain(instance, previous, commandLine, showMode);
}

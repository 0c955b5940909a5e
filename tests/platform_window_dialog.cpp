// Modal dialogs answered by the headless script: check boxes, radio groups
// with their automatic behaviour, an edit field that reports its changes,
// disabled controls, ENTER and ESC.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/resource.h"
#include "platform/win.h"

namespace {

// Plays scripted answers into a dialog procedure and compares what the procedure saw with expected
// records. RunScript shows a window and pumps messages; the menu command reaches MainProc, which
// opens the modal dialog, and SettingsProc fills g_current from the notifications until OK or
// Cancel ends it. MainProc then appends g_current to g_outcomes, which RunScript returns to the
// tests. Both globals outlive a run, so the list is emptied before each new script is set.
enum { kMenuOpen = 500, kDialog = 106, kEdit = 1000, kCheck = 1014, kHard = 1012, kNormal = 1007, kLock = 1020 };

const MenuEntry kEntries[] = {
    {MenuPopup, "&Настройка", 0, false},
    {MenuItem, "&Стиль", kMenuOpen, false},
    {MenuEnd, nullptr, 0, false},
};
// The 3 counts the closing MenuEnd entry too.
const MenuTemplate kMenus[] = {{"TESTMENU", kEntries, 3}};
// Laid out like a settings dialog: a static text starts the style group, a
// group box starts the second group.
const DialogControl kControls[] = {
    {CtlPushButton, "OK", IDOK, 7, 170, 40, 14, false, true},
    {CtlPushButton, "Отмена", IDCANCEL, 101, 170, 40, 14, false, false},
    {CtlPushButton, "Запрет", kLock, 54, 170, 40, 14, false, false},
    {CtlStatic, "минут", -1, 135, 32, 24, 8, true, false},
    {CtlGroupBox, "Стиль", -1, 13, 14, 86, 88, false, false},
    {CtlRadioButton, "по  умолчанию", 1002, 25, 31, 63, 10, false, false},
    {CtlRadioButton, "пошаговый", 1003, 25, 49, 54, 10, false, false},
    {CtlRadioButton, "просмотра", 1004, 25, 67, 53, 10, false, false},
    {CtlRadioButton, "ручной", 1005, 25, 85, 39, 10, false, false},
    {CtlGroupBox, "Таймер", -1, 114, 14, 94, 64, true, false},
    {CtlCheckBox, "учитывать", kCheck, 121, 46, 83, 24, false, false},
    {CtlRadioButton, "повышенный", kHard, 21, 128, 60, 10, false, false},
    {CtlRadioButton, "нормальный", kNormal, 21, 142, 59, 10, false, false},
    {CtlEdit, nullptr, kEdit, 121, 30, 12, 12, false, false},
};
// The last number matches the 14 rows of kControls, so a row added there has to be counted here.
const DialogTemplate kDialogs[] = {{kDialog, "", 0, 0, 223, 192, "Arial", 10, kControls, 14}};
const ResourceTable kResources = {kMenus, 1, kDialogs, 1, nullptr, 0};

// What the dialog procedure saw when the dialog closed.
struct Outcome {
    // SettingsProc stores the pressed id, then MainProc overwrites it with what DialogBoxParamA
    // returned, so the tests see the value that went through EndDialog.
    INT_PTR result = 0;
    std::vector<int> checked;  // ids of the checked buttons
    // The text as read at the latest EN_CHANGE, not at closing.
    std::string edit;
    // Starts from 1 in practice, because filling in "10" at WM_INITDIALOG already counts.
    int editChanges = 0;
    bool editEnabled = true;
};
std::vector<Outcome> g_outcomes;
// The record of the dialog now open; it is copied to g_outcomes once the dialog has closed.
Outcome g_current;

INT_PTR CALLBACK SettingsProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) {
        // The reset has to come before the edit field is filled, or the change which that reports
        // would be wiped out again.
        g_current = Outcome{};
        // One button is checked in each radio group, which is why an untouched dialog yields
        // {1002, kNormal}.
        SendMessageA(GetDlgItem(dialog, 1002), BM_SETCHECK, 1, 0);
        SendMessageA(GetDlgItem(dialog, kNormal), BM_SETCHECK, 1, 0);
        SetWindowTextA(GetDlgItem(dialog, kEdit), "10");  // reports a change
        return 0;
    }
    if (msg != WM_COMMAND) return 0;
    int id = LOWORD(wParam);
    // Any other notification from the edit field matches none of the branches and is ignored.
    if (id == kEdit && HIWORD(wParam) == EN_CHANGE) {
        // Room for two characters and the terminator, enough for the longest text used here, such
        // as "25".
        char text[3];
        GetWindowTextA(GetDlgItem(dialog, kEdit), text, sizeof text);
        g_current.edit = text;
        ++g_current.editChanges;
    } else if (id == kLock) {
        EnableWindow(GetDlgItem(dialog, kEdit), FALSE);
        g_current.editEnabled = false;
    } else if (id == IDOK || id == IDCANCEL) {
        // The casts give the braced list a single element type, without which it would not
        // compile. The order here is also the order of Outcome::checked, so expected lists must
        // follow it: {1002, kCheck, kNormal}.
        for (int c : {1002, 1003, 1004, 1005, int(kCheck), int(kHard), int(kNormal)})
            if (SendMessageA(GetDlgItem(dialog, c), BM_GETCHECK, 0, 0) == BST_CHECKED) g_current.checked.push_back(c);
        g_current.result = id;
        // The id given here becomes the return value of DialogBoxParamA in MainProc.
        EndDialog(dialog, id);
    }
    return 0;
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND && LOWORD(wParam) == kMenuOpen) {
        // The call is modal and returns after EndDialog, so g_current is complete when it is
        // pushed below.
        INT_PTR r = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kDialog), hwnd, SettingsProc, 0);
        g_current.result = r;
        g_outcomes.push_back(g_current);
        return 0;
    }
    // The quit message makes GetMessageA return 0 and so ends the loops in this file.
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Runs a window whose menu opens the dialog, over the given script.
std::vector<Outcome> RunScript(const std::vector<std::string>& script, bool* error) {
    // Comes first because the window class below names TESTMENU, which is found in these
    // resources.
    RegisterResources(&kResources);
    headless::Config config;
    EXPECT_TRUE(headless::Configure(config));
    // A class name can be registered once per process, while RunScript is called for many cases.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc;
        std::memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = MainProc;
        wc.lpszMenuName = "TESTMENU";
        wc.lpszClassName = "DialogTest";
        // Holds the outcome of the registration, so a failed one is tried again on the next call.
        registered = RegisterClassA(&wc);
    }
    HWND hwnd = CreateWindowA("DialogTest", "t", WS_CAPTION, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    g_outcomes.clear();
    headless::SetScript(script);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
    DestroyWindow(hwnd);
    *error = headless::HadScriptError();
    // Returned by value, so the clear in a later run leaves earlier results intact.
    return g_outcomes;
}

// The answers stand before "menu 500" in each script because they are kept until the dialog opens.
// "press 1" and "press 2" name IDOK and IDCANCEL.
TEST(HeadlessDialog, ScriptedAnswersActAsAUserWould) {
    struct Case {
        const char* name;
        std::vector<std::string> script;
        INT_PTR result;
        std::vector<int> checked;
        std::string edit;
        // The initial "10" is one change and a typed text is one more, however many characters it
        // has: "25" gives 2, not 3.
        int editChanges;
        bool editEnabled;
    };
    // clang-format off
    const Case cases[] = {
        {"no answers: the default button closes it", {"menu 500"}, IDOK, {1002, kNormal}, "10", 1, true},
        {"ESC sends cancel", {"dialog 106 press esc", "menu 500"}, IDCANCEL, {1002, kNormal}, "10", 1, true},
        {"ENTER presses the default button", {"dialog 106 press enter", "menu 500"}, IDOK, {1002, kNormal}, "10", 1, true},
        {"a radio button unchecks only its own group",
         {"dialog 106 press 1004", "dialog 106 press 1", "menu 500"}, IDOK, {1004, kNormal}, "10", 1, true},
        {"the second group", {"dialog 106 check 1012 1", "dialog 106 press 1", "menu 500"}, IDOK, {1002, kHard}, "10", 1, true},
        {"check box on and a typed time",
         {"dialog 106 check 1014 1", "dialog 106 text 1000 25", "dialog 106 press 1", "menu 500"},
         IDOK, {1002, kCheck, kNormal}, "25", 2, true},
        {"check box ticked twice by clicks is off again",
         {"dialog 106 press 1014", "dialog 106 press 1014", "dialog 106 press 2", "menu 500"},
         IDCANCEL, {1002, kNormal}, "10", 1, true},
        {"an empty edit field", {"dialog 106 text 1000", "menu 500"}, IDOK, {1002, kNormal}, "", 2, true},
        {"a disabled edit field takes no typing",
         {"dialog 106 press 1020", "dialog 106 text 1000 7", "dialog 106 press 1", "menu 500"},
         IDOK, {1002, kNormal}, "10", 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as true so that the check below passes only if RunScript really cleared it.
        bool error = true;
        std::vector<Outcome> got = RunScript(c.script, &error);
        EXPECT_FALSE(error);
        // An assertion rather than an expectation, since got[0] is read next.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].result, c.result);
        EXPECT_EQ(got[0].checked, c.checked);
        EXPECT_EQ(got[0].edit, c.edit);
        EXPECT_EQ(got[0].editChanges, c.editChanges);
        EXPECT_EQ(got[0].editEnabled, c.editEnabled);
    }
}

// The first opening uses up "press 2" and closes with "10" untouched. The text and "press 1" stay
// queued for the second opening, which starts again from "10" and ends with "12".
TEST(HeadlessDialog, AnswersAfterTheClosingPressWaitForTheNextOpening) {
    bool error = true;
    std::vector<Outcome> got = RunScript(
        {"dialog 106 press 2", "dialog 106 text 1000 12", "dialog 106 press 1", "menu 500", "menu 500"}, &error);
    EXPECT_FALSE(error);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].result, IDCANCEL);
    EXPECT_EQ(got[0].edit, "10");
    EXPECT_EQ(got[1].result, IDOK);
    EXPECT_EQ(got[1].edit, "12");
}

TEST(HeadlessDialog, AnswersNamingMissingControlsAreScriptErrors) {
    // 4242 is in no row of kControls. The other two controls exist, but the answer does not fit
    // their kind: 1002 is a radio button asked to turn off, and 1014 is a check box given text.
    for (const char* bad : {"dialog 106 press 4242", "dialog 106 check 1002 0", "dialog 106 text 1014 5"}) {
        SCOPED_TRACE(bad);
        // Starts as false here, so a true value can come only from RunScript.
        bool error = false;
        RunScript({bad, "menu 500"}, &error);
        EXPECT_TRUE(error);
    }
}

TEST(HeadlessMenu, GreyedItemsCannotBeChosen) {
    bool error = true;
    RegisterResources(&kResources);
    // This run shows that the item works while enabled, and it also registers the DialogTest class
    // that CreateWindowA needs below when this test runs alone.
    std::vector<Outcome> got = RunScript({"menu 500"}, &error);
    ASSERT_EQ(got.size(), 1u);
    // Grey the item through the window's menu, then try again.
    headless::Config config;
    headless::Configure(config);
    HWND hwnd = CreateWindowA("DialogTest", "t", WS_CAPTION, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    // EnableMenuItem returns the previous state, so this expects enabled and the later call
    // expects grayed.
    EXPECT_EQ(EnableMenuItem(GetMenu(hwnd), kMenuOpen, MF_GRAYED), MF_ENABLED);
    EXPECT_TRUE(headless::MenuItemGrayed(kMenuOpen));
    // Drops the outcome of the first run; an empty list afterwards then means that the second
    // "menu 500" opened nothing.
    g_outcomes.clear();
    headless::SetScript({"menu 500"});
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
    EXPECT_TRUE(g_outcomes.empty());
    EXPECT_EQ(EnableMenuItem(GetMenu(hwnd), kMenuOpen, MF_ENABLED), MF_GRAYED);
    EXPECT_FALSE(headless::MenuItemGrayed(kMenuOpen));
    DestroyWindow(hwnd);
}

}  // namespace

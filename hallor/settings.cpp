// Dialog 106 (testing style, difficulty, timer) and the lock of the
// settings menu.
#include <cctype>
#include <cstdlib>
#include <string>

#include "hallor/hallor.h"
#include "kit/format.h"

namespace {

short SavedDefaultStyle, SavedStepwiseStyle, SavedReviewStyle, SavedManualStyle;
short SavedDifficulty, SavedTimerCounts;
short SavedTimeLimit;

constexpr int MinLimitSeconds = 300;   // 5 minutes
constexpr int MaxLimitSeconds = 1200;  // 20 minutes

short Checked(HWND dialog, int id) { return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) != 0 ? 1 : 0; }
void SetCheck(HWND dialog, int id, int value) {
    SendMessageA(GetDlgItem(dialog, id), BM_SETCHECK, value != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The styles may hold working values (stepwise 2: a score line is shown;
// manual 2 or 3: the last key was or was not a mark), so a setting counts
// as changed only when it is switched on or off.
bool SameSetting(short now, short saved) { return (now != 0) == (saved != 0); }

bool NothingChanged() {
    return SameSetting(DefaultStyle, SavedDefaultStyle) && SameSetting(StepwiseStyle, SavedStepwiseStyle) &&
           SameSetting(ReviewStyle, SavedReviewStyle) && SameSetting(ManualStyle, SavedManualStyle) &&
           SameSetting(NormalDifficulty, SavedDifficulty) && TimeLimitSeconds == SavedTimeLimit;
}

void RestartFromDialog() {
    PageIndex = 0;
    FinalPageShown = 0;
    DrawTestPage();
    // A card that is still taking keys is put back over the new page 1.
    if (CardState == 1) {
        SaveScreenUnderCard();
        DrawRegistrationCard(ActiveField);
        DrawCardTexts();
    }
}

}  // namespace

int TimeLimitFromMinutesText(const char* text, int fallback) {
    int minutes = 0;
    bool digits = false;
    for (const char* p = text; *p; ++p) {
        if (*p == ' ') continue;
        if (!std::isdigit(static_cast<unsigned char>(*p))) return fallback;
        minutes = minutes * 10 + (*p - '0');
        digits = true;
        if (minutes > 1000) minutes = 1000;
    }
    if (!digits) return fallback;
    int seconds = minutes * 60;
    if (seconds < MinLimitSeconds) seconds = MinLimitSeconds;
    if (seconds > MaxLimitSeconds) seconds = MaxLimitSeconds;
    return seconds;
}

INT_PTR InitSettingsDlg(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, 1000), TRUE);
    if (TimeLimitSeconds > MaxLimitSeconds) TimeLimitSeconds = MaxLimitSeconds;
    if (TimeLimitSeconds < MinLimitSeconds) TimeLimitSeconds = MinLimitSeconds;
    // The copies are taken before the edit's text is set: setting it makes
    // the edit report a change, which reads the same value back.
    SavedTimeLimit = static_cast<short>(TimeLimitSeconds);
    SetWindowTextA(GetDlgItem(dialog, 1000), FormatString("%i", TimeLimitSeconds / 60).c_str());
    SetCheck(dialog, 1002, DefaultStyle);
    SetCheck(dialog, 1003, StepwiseStyle);
    SetCheck(dialog, 1004, ReviewStyle);
    SetCheck(dialog, 1005, ManualStyle);
    SetCheck(dialog, 1012, 1 - NormalDifficulty);
    SetCheck(dialog, 1007, NormalDifficulty);
    SetCheck(dialog, 1014, TimerCounts);
    SavedDefaultStyle = DefaultStyle;
    SavedStepwiseStyle = StepwiseStyle;
    SavedReviewStyle = ReviewStyle;
    SavedManualStyle = ManualStyle;
    SavedDifficulty = NormalDifficulty;
    SavedTimerCounts = TimerCounts;
    SavedTimeLimit = static_cast<short>(TimeLimitSeconds);
    return 0;
}

void SettingsDlgCommand(HWND dialog, int command, HWND, int notification) {
    switch (command) {
    case 1000: {
        if (notification != EN_CHANGE) return;
        char minutes[3] = {};
        GetWindowTextA(GetDlgItem(dialog, 1000), minutes, 3);
        TimeLimitSeconds = TimeLimitFromMinutesText(minutes, SavedTimeLimit);
        return;
    }
    case IDOK: {
        // The styles keep their working values when their button is
        // still the ticked one, so that a score line shown or a mark
        // just typed keeps its meaning after an unchanged "OK".
        short d = Checked(dialog, 1002), s = Checked(dialog, 1003), r = Checked(dialog, 1004),
              m = Checked(dialog, 1005);
        DefaultStyle = d;
        StepwiseStyle = (s != 0 && StepwiseStyle != 0) ? StepwiseStyle : s;
        ReviewStyle = r;
        ManualStyle = (m != 0 && ManualStyle != 0) ? ManualStyle : m;
        NormalDifficulty = Checked(dialog, 1007);
        TimerCounts = Checked(dialog, 1014);
        EndDialog(dialog, 1);
        if (NothingChanged()) return;
        if (ReviewStyle == 1) {
            ShowReferenceLayout();
            NoFinalScore = 1;
        } else {
            NoFinalScore = 0;
            ShuffleTasks();
        }
        // A restart begins without a score line and without a mark key.
        if (StepwiseStyle) StepwiseStyle = 1;
        if (ManualStyle) ManualStyle = 1;
        RestartFromDialog();
        if (ManualStyle == 1)
            for (int p = 1; p <= 10; ++p) PageScoreState[p] = 0;
        return;
    }
    case IDCANCEL:
        DefaultStyle = SavedDefaultStyle;
        StepwiseStyle = SavedStepwiseStyle;
        ReviewStyle = SavedReviewStyle;
        ManualStyle = SavedManualStyle;
        NormalDifficulty = SavedDifficulty;
        TimerCounts = SavedTimerCounts;
        TimeLimitSeconds = SavedTimeLimit;
        EndDialog(dialog, 2);
        return;
    case 1020:
        DefaultStyle = 1;
        StepwiseStyle = ReviewStyle = ManualStyle = NormalDifficulty = TimerCounts = 0;
        TimeLimitSeconds = 600;
        EndDialog(dialog, 1020);
        if (NothingChanged()) return;
        NoFinalScore = 0;
        ShuffleTasks();
        RestartFromDialog();
        return;
    default: return;
    }
}

INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return InitSettingsDlg(dialog);
    if (message == WM_COMMAND) {
        SettingsDlgCommand(dialog, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    }
    return 0;
}

void LockSettingsMenu() {
    SettingsLock = 3;
    EnableMenuItem(MainMenu, 40006, MF_GRAYED);
    EnableMenuItem(MainMenu, 40005, MF_GRAYED);
    EnableMenuItem(MainMenu, 40013, MF_GRAYED);
    EnableMenuItem(MainMenu, 40016, MF_GRAYED);
}

// Hallor, the timed test on threads and detachable joints.
//
// One window procedure (TestWndProc) routes every input to the registration
// card, the information panels, the test pages, the answer arrangement and
// the settings dialog.  All state is plain globals that live for the whole
// run; the kit's globals (scale factors, palette slots, ScreenDC, fonts,
// solver results) are Hallor's own copy, since it links the kit in its own
// process.
#pragma once

#include "kit/kit.h"
#include "platform/win.h"

// ------------------------------------------------------------------ sizes
constexpr int PageSlots = 16;  // per-page arrays cover pages 0..15
constexpr short TaskCount = 9;
constexpr double MaxPoints = 43.6;
// The floor of ScaleX that "Масштаб" narrows the drawing to: the finest step
// of the drawing's loops (the steep hatching, 3.5 units) stays a whole pixel,
// so that every loop ends and a page takes no longer to draw than at the
// start.  As a float it rounds up, a hair above 1/3.5.
constexpr double MinScaleX = 1 / 3.5;

// -------------------------------------------------------------- test state
extern short PageIndex;                                // page on the screen
extern CheckedArray<short, PageSlots> TaskOrder;       // task type of page p
extern CheckedArray<short, PageSlots> PageScoreState;  // 1, -2 scored, 0 manual
extern CheckedArray<short, PageSlots> ManualMarks;     // examiner's mark 1..5
extern CheckedArray<short, 51> TaskAnswers;            // slices, entries 1..50
extern short FirstChoice, SecondChoice, ThirdChoice;   // answer selection

// Settings of dialog 106.
extern short DefaultStyle, StepwiseStyle, ReviewStyle, ManualStyle;
extern short NormalDifficulty, TimerCounts;
extern int TimeLimitSeconds;
extern int SettingsLock;      // 1 F2 enabled, 0 greyed, 3 locked
extern short NoFinalScore;    // review style: no final page
extern short FinalPageShown;  // 2 once the final page has been drawn

// Panels and card.
extern short PanelState, InfoPanelHit;
extern short CardState, ActiveField, CardDragging;
extern double CardLeft, CardTop, CardRight, CardBottom;
extern double DragStartX, DragStartY;
// The four fields of the registration card as typed, in Windows-1251 bytes:
// the longest field (the surname) takes 25 letters and its terminator.
struct CardFields {
    CheckedArray<char, 32> surname, name, patronymic, group;
};
extern CardFields RegistrationFields;

// Clock and time gauge.
extern int TestStartSeconds;
// The tick count when the test was dealt: the time gauge counts from it.
extern DWORD TestStartTicks;
extern int ClockHour, ClockMinute, ClockSecond;
extern double GaugeLeft, GaugeTop, GaugeHeight;

// Layout of the answer items, set by a deal (device pixels).
extern CheckedArray<double, 12> ItemRowTop;                // [1..11]
extern CheckedArray<double, 6> CaptionRowTop;              // [1..5]
extern CheckedArray<double, 5> PlaceHitLeft, PlaceHitTop;  // [1..4]
extern CheckedArray<double, 5> PictureLeft, PictureTop;    // [1..4] the pictures' places
extern double AnswerColumnTop;                             // the top of the answer column

extern short MouseX, MouseY;
extern HMENU MainMenu;
extern const char WindowTitle[];

// What the final page showed, so that closing a panel over it shows the
// same counts, points and grade again (a recomputation could change the
// grade through the timer).
struct FinalPageRecord {
    int right, wrong;
    double gaugeFraction;
    char points[16];
    char grade[16];
};
extern FinalPageRecord FinalRecord;

// -------------------------------------------------------------- start-up
int TestWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showMode);
void ShowTestIntro();
LRESULT CALLBACK TestWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SplashWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// --------------------------------------------------- palette, font, random
void MakeTestDrawingTools();
void FreeTestDrawingTools();
void SelectTestFont(int escapement, int height, FontFace face, FontStyle style);
void ReleaseTestFont();
void SeedTestRandom();
int TestRandom();  // the kit's 15-bit generator: 0..32767
// The clock reading the deal is seeded from: (UTC hour + 3) * 3600 + minute
// * 60 + second (the seed only; the gauge counts by TestElapsedSeconds).
int ReadTestClock();
// Whole seconds since the deal, by the tick clock: it runs on across
// midnight (local and universal) and no change of the clock or of the time
// zone moves it.
int TestElapsedSeconds();

// ------------------------------------------------------------------ deal
void ShuffleTasks();
void ShowReferenceLayout();

// ------------------------------------------------------------------ pages
void DrawTestPage();
void DrawPageFrame();
short DrawTimeGauge();
// The used fraction of the time limit, clamped to [0, 1]; *over is set to 1
// once the limit is passed.
double TimeGaugeFraction(short* over);
void DrawTimeGaugeAt(double fraction);
void DrawWedgeMark(double x, double y, double k, double r, double s);
void DrawFinalPage();
void ReplayFinalPage();
// Wrong entries of one task type (type 1 counts both slices).
int CountWrongItems(int type);
int TaskItemCount(int type);

// ---------------------------------------------------- answers and button
void TestButtonDown(LPARAM lParam);
void TestButtonUp(LPARAM lParam);
void DrawNextButton();
short ScoreCurrentTask();
short EnterManualMark(int ch);
void DrawScoreLine(int right, int wrong, double points);

// -------------------------------------------------------------- settings
INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR InitSettingsDlg(HWND dialog);
void SettingsDlgCommand(HWND dialog, int command, HWND control, int notification);
void LockSettingsMenu();
// The time limit the minutes text gives: 5 to 20 minutes; a text that is
// empty or not a number keeps `fallback`.
int TimeLimitFromMinutesText(const char* text, int fallback);

// ------------------------------------------------------------------ card
void DrawRegistrationCard(int active);
void HighlightCardField(int on);
short ClickRegistrationCard(LPARAM lParam);
// Moves the card with the pointer; its title bar stays inside the client
// area (the card stops at an edge, and follows again once the pointer is
// back at the point where it holds the bar).
void DragRegistrationCard(LPARAM lParam);
void TypeRegistrationChar(int ch);
int FilterNameChar(int ch);
int FilterGroupChar(int ch);
void DrawCardTexts();
// Copies the whole screen into MemoryDC (the page under the card).
void SaveScreenUnderCard();
// Copies back from MemoryDC only what the card covers at its place, typed
// texts running past its edge included: a drag step costs the card's size,
// not the screen's.
void RestoreScreenUnderCard();

// ---------------------------------------------------------------- panels
void ShowTestAbout();
void ShowGeneralInfo();
void DrawInfoPage();
short ClickInfoPanel(LPARAM lParam);

// ------------------------------------------------------------ item drawers
void DrawThreadTermItem(short state, short row);
short DrawThreadDefinitionItem(short state, short row);
void DrawThreadTypeItem(short state, short row);
short DrawThreadDesignationItem(short state, short place);
short DrawThreadUseItem(short state, short place);
void DrawThreadViewItem(short state, short place);
void DrawFastenerItem(short state, short place);
void DrawJointCaptionItem(short state, short place);
void DrawFittingItem(short state, short place);
void DrawFixingItem(short state, short place);
void DrawKeyJointItem(short state, short place);
void DrawJointViewItem(short state, short place);
void DrawJointPicturesPanel();  // the five pictures of task type 4

// ------------------------------------------------------- palette slots
// Hallor's own slots (see MakeTestDrawingTools).
// Hallor's palette beyond the base colours, at its own slot numbers.
constexpr Brush PanelBrush = Brush::AtSlot(18);
constexpr Brush CardBrush = Brush::AtSlot(29);
constexpr Brush OkBrush = Brush::AtSlot(30);
constexpr Brush NextBrush = Brush::AtSlot(33);
constexpr Brush AnswerHighlightBrush = Brush::AtSlot(37);
constexpr Brush TitleBarBrush = Brush::AtSlot(49);
constexpr Pen InfoPen = Pen::AtSlot(118);        // 2 px, the panels' colour
constexpr Pen FieldPen = Pen::AtSlot(129);       // 1 px
constexpr Pen HeaderWidePen = Pen::AtSlot(136);  // 3 px
constexpr Pen HeaderPen = Pen::AtSlot(137);      // 2 px
constexpr Pen AboutPen = Pen::AtSlot(140);       // 1 px
constexpr Pen CardErasePen = Pen::AtSlot(149);   // 2 px, the card's colour
constexpr Pen CutPen = Pen::AtSlot(153);         // 3 px black
constexpr Pen WideBlackPen = Pen::AtSlot(154);   // 5 px black
constexpr Pen CentrePen = Pen::AtSlot(200);      // dash-dot
constexpr Pen DashPen = Pen::AtSlot(203);        // dashed
constexpr Pen DotPen = Pen::AtSlot(205);         // dotted
// The start-up frame's temporary pen and the pen it replaced.
constexpr Pen SavedPen = Pen::AtSlot(216);
constexpr Pen TempPen = Pen::AtSlot(217);
// The memory device context of the registration card's backing store and
// its bitmap.
constexpr int SlotMemoryBitmap = 9;
constexpr int SlotMemoryDC = 221;

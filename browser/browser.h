// Morlin's illustration browser: the state of its screens and the services
// that the chapters' cards, step functions and handlers call.
//
// The words shared with the kit (StepIndex, TextHidden, HoverItem, the
// scale factors, the palette) are declared in kit/globals.h; the ones here
// belong to the browser alone.
#pragma once

#include "browser/chapter_table.h"
#include "kit/kit.h"
#include "platform/win.h"

// ------------------------------------------------------------ screen state
extern short ScreenLevel;       // 0 contents, 1 a chapter (grid or illustration)
extern short CurrentChapter;    // 1..16
extern short CurrentItem;       // item of the open (or last opened) illustration
extern short ChapterView;       // 0 fresh grid, 1 grid after a mouse move, 2 illustration
extern short ContentsDrawn;     // 1 once a mouse move has drawn the contents
extern short IllustrationOpen;  // 1 once RunIllustration has cleared the screen
extern short PressedCard;       // item of the card shown pressed, -1 none
extern short PressedChapter;    // contents row shown pressed, -1 none
extern short ScrollPos;         // grid scroll in tenths of a card row
extern double ScrollPixels;     // ScrollPos * 18 * ScaleY, for the cards
extern short MouseX, MouseY;    // pointer position of the last mouse message
extern int ContentsLeft;        // left edge of the contents rows, pixels

constexpr int ChapterCount = 16;
// Both from the chapter's registered tables (browser/registry.cpp): the
// number of its cards (its highest item), and the largest ScrollPos of its
// grid.
int ChapterItems(int chapter);
int MaxScroll(int chapter);

// Chapter titles for the contents rows and the grid captions, [1..16].
constexpr int ChapterTitleSize = 160;
extern char ChapterTitles[ChapterCount + 1][ChapterTitleSize];
// The main window's caption.
extern const char WindowTitle[];

// --------------------------------------------------------------- start-up
extern HINSTANCE ProgramInstance;
LRESULT CALLBACK SplashWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ShowIntro();

// Puts the pointer on the client pixel (x, y) of the main window.
void MovePointerTo(int x, int y);

// --------------------------------------------------------------- contents
void DrawContents();
void TrackContentsHover();
void PressContentsRow();

// ------------------------------------------------------------------- grid
void OpenChapterGrid();
void RedrawChapterGrid();
// The grid drawn afresh, whole, in its present scroll, hover and press: the
// picture that every partial redraw (a hover change, a press, a scroll, a
// return from an illustration) must leave on the screen.
void DrawWholeGrid();
void TrackGridHover();
void PressCard();
// Takes the pressed look off the card shown pressed (if any), where it
// stands on the screen now, and wipes its face for its card function to draw
// again.
void UnpressCard();
// The face and bevel of the card at grid row r and column c (see the card
// contract in chapter_table.h).
void DrawCardFrame(int r, int c);
// The card contract's test for item k (1-based, three cards to a row): false
// when the card's row is scrolled out of view, or when the grid is already
// shown (ScreenLevel 1) and k is neither CurrentItem nor HoverItem.  Every
// card function asks it before drawing anything.
bool CardShown(int item);
// Sets ScrollPixels and calls the card functions of CurrentChapter in item
// order.
void DrawChapterCards();
// Selects the card-title font (Times New Roman, normal, 17 * ScaleY) and
// deletes the font it replaces.  A card that selected another font for a
// label and released it calls this to have the title font selected again
// without leaking one.
void SelectCardTitleFont();

// --------------------------------------------------------------- dispatch
void RunIllustration();
// Sets every ExerciseMode flag of every registered exercise and game to 0.
void ClearExerciseModes();

// --------------------------------------------------------------- dialogs
INT_PTR CALLBACK InfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ------------------------------------------------------------ the registry
// The exercise and game routes of every registered table, in ascending
// order; the pointer stays valid until the next registration.
int ExerciseRouteCount();
const ExerciseRoute* ExerciseRouteAt(int index);
// The step function that the open illustration's clicks continue with (10.22).
StepFunction RouteStepFunction(const ExerciseRoute* route);

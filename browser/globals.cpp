// The browser's own state words and its fixed tables.
#include "browser/browser.h"

short ScreenLevel = 0;
// The browser starts with chapter and item at 1.
short CurrentChapter = 1;
short CurrentItem = 1;
short ChapterView = 0;
short ContentsDrawn = 0;
short IllustrationOpen = 0;
short PressedCard = 0;
short PressedChapter = 0;
short ScrollPos = 0;
double ScrollPixels = 0;
short MouseX = 0;
short MouseY = 0;
int ContentsLeft = 0;

// 10 * (rows - 3) for each chapter; chapter 14 stops one row short, so its
// last row (items 112 to 114) never comes into view.

char ChapterTitles[ChapterCount + 1][ChapterTitleSize];

const char WindowTitle[] = "      НАЧЕРТАТЕЛЬНАЯ  ГЕОМЕТРИЯ          Zantu   V  6 . 6";

HINSTANCE ProgramInstance = nullptr;

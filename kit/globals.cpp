#include "kit/globals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void CheckedIndexFault(long long index, std::size_t size) {
    std::fprintf(stderr, "index %lld outside a shared array of %zu entries\n", index, size);
    std::abort();
}

float ScaleX = 1.0f;
float ScaleY = 1.0f;
float TextScaleY = 1.0f;
int ScreenWidth = 800;
int ScreenHeight = 600;
RECT ClientRect{};
// Pi holds its value before any code runs (the literal is the double that
// 4 * atan(1) gives); InitPi sets it again the way the programs start.
double Pi = 3.141592653589793;

void InitPi() { Pi = 4.0 * std::atan(1.0); }

CheckedArray<HANDLE, GdiSlotCount> GdiSlots{};
int ScreenDCSlot = 242;
int MainWindowSlot = 239;
int SplashWindowSlot = 238;
int ColorBrushBase = 71;
int ThinPenBase = 181;
int ThickPenBase = 201;

void UseTestProgramSlots() {
    ScreenDCSlot = 222;
    MainWindowSlot = 219;
    SplashWindowSlot = 218;
    ColorBrushBase = 62;
    ThinPenBase = 162;
    ThickPenBase = 182;
}

GdiSlotRef ScreenDC{&ScreenDCSlot};
GdiSlotRef MainWindow{&MainWindowSlot};
GdiSlotRef SplashWindow{&SplashWindowSlot};

LOGFONTA FontSpec{};
HFONT CurrentFont = nullptr;
HFONT PreviousFont = nullptr;

unsigned int RandomState = 1;
double ClockKey;
SYSTEMTIME ClockTime{};

double AnswerTop;
double TickWidth, TickHeight;
CheckedArray<double, 5> PictureLeft{}, PictureTop{};
CheckedArray<double, 9> AnswerRowTop{};
CheckedArray<double, 8> AnswerRowTop7{};
CheckedArray<double, 7> AnswerRowTop6{};
double Slot4Width, Slot4Height;
CheckedArray<double, 5> Slot4Left{}, Slot4Top{}, Slot4MidY{};
double Slot6Width, Slot6Height;
CheckedArray<double, 7> Slot6Left{}, Slot6Top{}, Slot6MidY{};
CheckedArray<double, 3> NamingFrameLeft{};
double NamingFrameWidth, NamingFrameHeight, NamingFrameBottom;
CheckedArray<short, 300> AnswerFlags{};

// The browser's state starts with chapter, item and hover at 1.
short StepIndex = 0;
short TextHidden = 0;
short CurrentChapter = 1;
short CurrentItem = 1;
short HoverItem = 1;

CheckedArray<double, 200> tx{}, ty{}, tz{};

double OriginX, OriginY;


short MoveCount;

short TextFontHeight;
int TextShiftX;
int TextShiftY;

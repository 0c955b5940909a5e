/*
 * Gives the shared state its one definition and starting values; a role such as ScreenDC reaches
 * its handle through a slot number that indexes GdiSlots.
 */
#include "kit/globals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Aborts after printing, so no caller goes on with a bad index; the signed type lets a negative
// one print as it is.
void CheckedIndexFault(long long index, std::size_t size) {
    std::fprintf(stderr, "index %lld outside an array of %zu entries\n", index, size);
    std::abort();
}

float ScaleX = 1.0f;
float ScaleY = 1.0f;
float TextScaleY = 1.0f;
int ScreenWidth = 800;
int ScreenHeight = 600;
RECT ClientRect{};
CheckedArray<HANDLE, GdiSlotCount> GdiSlots{};
namespace {
// The slots of the roles below (UseTestProgramSlots moves them).
int ScreenDCSlot = 242;
int MainWindowSlot = 239;
int SplashWindowSlot = 238;
}  // namespace
int ColorBrushBase = 71;
int ThinPenBase = 181;
int ThickPenBase = 201;

// Moves only the numbers, not the handles: one stored earlier stays in its old slot, so call this
// before storing any. ScreenDC then reads GdiSlots[222] instead of GdiSlots[242].
void UseTestProgramSlots() {
    ScreenDCSlot = 222;
    MainWindowSlot = 219;
    SplashWindowSlot = 218;
    ColorBrushBase = 62;
    ThinPenBase = 162;
    ThickPenBase = 182;
}

// Each keeps the address of its slot number, not a copy, so a later change of the number redirects
// it.
GdiSlotRef ScreenDC{&ScreenDCSlot};
GdiSlotRef MainWindow{&MainWindowSlot};
GdiSlotRef SplashWindow{&SplashWindowSlot};

LOGFONTA FontSpec{};
HFONT CurrentFont = nullptr;
HFONT PreviousFont = nullptr;

unsigned int RandomState = 1;
double ClockKey;
SYSTEMTIME ClockTime{};

CheckedArray<short, 300> AnswerFlags{};

// The browser's state starts with the hover at 1.
short StepIndex = 0;
short TextHidden = 0;
short HoverItem = 1;

short TextFontHeight;
int TextShiftX;

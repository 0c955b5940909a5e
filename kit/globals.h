// The shared globals of both programs.
//
// Which words live here: the state that the kit and the code of more than
// one chapter (or both programs) really share: the scale factors and screen
// size, the palette, the font state, the random generator's state, the
// exercises' answer words, the corrections of a text page, and the few
// words of the browser's state that kit routines and the illustrations of
// every chapter read (StepIndex, TextHidden, HoverItem).  The exercise
// layout is the exercise module's (kit/exercise.h).  No point table and no
// origin are kept here: each illustration holds its own points, and the
// solvers and drawing routines return what they find.  They are defined
// once, in kit/globals.cpp, so that Hallor, which links the kit without the
// browser, has them too; each program has its own copy.  State that only the browser's own code uses
// (screen level, chapter view, scrolling, mouse position, exercise mode
// flags) is declared and defined by the browser and the chapters.
//
// Arrays are CheckedArray (kit/checked.h): an index past the end never
// touches other memory.  Index ranges below are those the code uses; arrays
// "from 1" have one unused entry 0.
#pragma once

#include <numbers>

#include "kit/checked.h"
#include "platform/win.h"

// ------------------------------------------------------------ scale, screen
extern float ScaleX;                            // client width / 800
extern float ScaleY;                            // client height / 600
extern float TextScaleY;                        // the copy of ScaleY by which text pages scale font heights
extern int ScreenWidth;                         // client width in pixels
extern int ScreenHeight;                        // client height in pixels
extern RECT ClientRect;                         // the client rectangle read at start-up
inline constexpr double Pi = std::numbers::pi;  // the double that 4 * atan(1) gives

// ------------------------------------------------------------------ palette
// One handle array, slots 0..242.  Slot numbers are fixed (see
// MakeDrawingTools); Hallor keeps its own palette at its own slot numbers.
constexpr int GdiSlotCount = 243;
extern CheckedArray<HANDLE, GdiSlotCount> GdiSlots;

// The slot of a role: in Morlin the device context is slot 242, the main
// window 239 and the splash window 238; Hallor calls UseTestProgramSlots.
// The first slot of the sixteen base-colour brushes, thin and thick pens:
// 71, 181, 201 in Morlin; 62, 162, 182 in Hallor.
extern int ColorBrushBase;
extern int ThinPenBase;
extern int ThickPenBase;
// Switches the role slots to Hallor's numbers (222, 219, 218; 62, 162, 182).
void UseTestProgramSlots();

// A name for the slot that holds a role's handle: reads and assignments go to
// GdiSlots[*slot].  ScreenDC = GetDC(w) stores the DC in its slot; passing
// ScreenDC to a drawing call passes the handle.
struct GdiSlotRef {
    const int* slot;
    operator HANDLE() const { return GdiSlots[*slot]; }
    GdiSlotRef& operator=(HANDLE handle) {
        GdiSlots[*slot] = handle;
        return *this;
    }
    GdiSlotRef& operator=(const GdiSlotRef& other) { return *this = static_cast<HANDLE>(other); }
};
extern GdiSlotRef ScreenDC;      // slot 242: the one device context of all drawing
extern GdiSlotRef MainWindow;    // slot 239
extern GdiSlotRef SplashWindow;  // slot 238


// ---------------------------------------------------------------- font state
extern LOGFONTA FontSpec;   // filled from scratch by SelectFont
extern HFONT CurrentFont;   // the font SelectFont made last (null when it failed)
extern HFONT PreviousFont;  // the font that SelectFont's selection replaced

// ----------------------------------------------------------- random values
extern unsigned int RandomState;  // the generator's state; 1 at program start
extern double ClockKey;           // the key SeedRandomFromClock drew last
extern SYSTEMTIME ClockTime;      // the last clock reading

// ---------------------------------------------------------- exercise words
// Tick and choice words of the exercises, [0..299].
extern CheckedArray<short, 300> AnswerFlags;

// ------------------------------------------------------- illustration state
// Kept by the browser, read by kit routines and by the illustrations.
extern short StepIndex;   // the step the open illustration draws next
extern short TextHidden;  // 1 while the text pages are hidden
extern short HoverItem;   // card under the pointer, 0 for none

// Text pages.
extern short TextFontHeight;  // the body-text height a text page sets
extern int TextShiftX;        // x correction of the views that follow a page (ShiftTextPagesAcross), device pixels

// The palette's pens and brushes by name.
#include "kit/palette.h"

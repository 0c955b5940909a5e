// Illustration dispatch: each key press or free click runs one step of the
// open illustration.
#include "browser/browser.h"

void RunIllustration() {
    if (IllustrationOpen == 0) {
        // A fresh start: white screen, step 0, no scroll bar, and black text
        // rather than the colour the last card frame left.
        ClearScreen();
        SelectTextColour(BlackText);
        IllustrationOpen = 1;
        StepIndex = 0;
        ShowScrollBar(MainWindow, SB_VERT, FALSE);
    }
    const IllustrationEntry* entry = FindIllustration(CurrentChapter, CurrentItem);
    if (entry && entry->step) entry->step();
}

void MovePointerTo(int x, int y) {
    // SetCursorPos takes screen coordinates: map the client pixel through the
    // window's position and decorations first.
    POINT p{x, y};
    ClientToScreen(MainWindow, &p);
    SetCursorPos(p.x, p.y);
}

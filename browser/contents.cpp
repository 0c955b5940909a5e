// The contents screen: the sixteen chapter rows under "ОГЛАВЛЕНИЕ", the row
// under the pointer in red, a pressed row in dark red.
#include "browser/browser.h"

namespace {

constexpr COLORREF HeadingColour = 16711830;
constexpr COLORREF RowColour = 0xc80000;
constexpr COLORREF HighlightColour = 255;
constexpr COLORREF PressedColour = 220;

// Row k has its top at 30k + 40 (design units) whatever it shows: plain,
// highlighted or pressed, so that a row stays where it is as the pointer
// passes over it.
double RowTop(int k) { return 30.0 * k + 40; }

void SelectWhite() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
}

// Wipes the band of row k (white pen and brush selected) from ContentsLeft
// to the right edge: from its top down to just above the next row's top, so
// that it takes the descenders of the row's text (its cell ends at 30k + 65)
// in every font the row is drawn in.
void RowBox(int k) { Rectangle(ScreenDC, ContentsLeft, DevY(RowTop(k)), ScreenWidth, DevY(RowTop(k) + 29)); }

void RowText(int k) { TextAt(ContentsLeft, DevY(RowTop(k)), ChapterTitles[k]); }

void SelectRowFont() { SelectFont(0, Trunc(25 * ScaleY), Times, Italic); }

}  // namespace

void DrawContents() {
    SetWindowTextA(MainWindow, WindowTitle);
    ClearScreen();
    ShowScrollBar(MainWindow, SB_VERT, FALSE);
    ScrollPos = 0;

    SetTextColor(ScreenDC, HeadingColour);
    SelectFont(0, Trunc(45 * ScaleY), Times, Bold);
    TextAt(DevX(270), DevY(15), "ОГЛАВЛЕНИЕ");
    ReleaseFont();

    SelectWhite();
    SetTextColor(ScreenDC, RowColour);
    SelectRowFont();
    for (int k = 1; k <= ChapterCount; ++k) {
        RowBox(k);
        RowText(k);
    }
    SetTextColor(ScreenDC, HighlightColour);
    RowBox(CurrentChapter);
    RowText(CurrentChapter);
    ReleaseFont();

    // The pointer goes onto the middle of the highlighted row's band.
    MovePointerTo(DevX(200), DevY(30.0 * CurrentChapter + 52));
}

void TrackContentsHover() {
    SelectWhite();
    // A row's band runs across the client; a pointer beside the client (in
    // the window's margin) is over no row, and the highlight stays.
    int r = CurrentChapter;
    const bool inClient = MouseX >= 0 && MouseX < ScreenWidth;
    for (int k = 1; inClient && k <= ChapterCount; ++k) {
        if (RowTop(k) * ScaleY < MouseY && MouseY < (RowTop(k) + 25) * ScaleY) {
            r = k;
            break;
        }
    }
    if (PressedChapter == CurrentChapter) {
        RowBox(CurrentChapter);
        PressedChapter = -1;
    }
    SetTextColor(ScreenDC, RowColour);
    SelectRowFont();
    RowBox(CurrentChapter);
    RowText(CurrentChapter);
    CurrentChapter = static_cast<short>(r);
    RowBox(r);
    SetTextColor(ScreenDC, HighlightColour);
    RowText(r);
    ReleaseFont();
}

void PressContentsRow() {
    SelectWhite();
    RowBox(CurrentChapter);
    SetTextColor(ScreenDC, PressedColour);
    SelectFont(0, Trunc(25 * ScaleY), Arial, BoldItalic);
    RowText(CurrentChapter);
    ReleaseFont();
    PressedChapter = CurrentChapter;
}

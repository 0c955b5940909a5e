// The chapter grid: three cards to a row, three rows in view, scrolled by
// whole rows.  The grid code draws the empty frames, follows the pointer,
// draws the bevels and calls the chapters' card functions.
#include "browser/browser.h"

namespace {

constexpr Pen FacePen = ThinPen(LightGrey);  // light grey
constexpr Brush FaceBrush = ColorBrush(LightGrey);
constexpr Pen HoverThickPen = HoverBevelPen;     // 4 px: hovered bottom/right, pressed top/left
constexpr Pen PlainThickPen = BevelPen;          // 4 px: plain bottom/right
constexpr Pen HoverThinPen = HoverBevelEdgePen;  // 1 px: hovered top/left, pressed bottom/right
constexpr Pen PlainThinPen = BevelEdgePen;       // 1 px: plain top/left
constexpr Pen BackgroundPen = GridPen;           // 1 px in the grid background
constexpr Pen BackgroundThickPen = WideGridPen;  // 4 px in the grid background
constexpr Pen FaceThickPen = WideLightGreyPen;   // 4 px in the face colour
constexpr COLORREF HoverTitleColour = 255;
constexpr COLORREF PlainTitleColour = 13107280;

// The card frame of row r, column c in device pixels.
struct CardBox {
    double left, right, top, bottom;
    double pressedTopEnd;  // the pressed look's top edge stops one unit further left
};

CardBox BoxOf(int r, int c) {
    CardBox b;
    b.left = DevX(258 * c + 10);
    b.right = DevX(258 * c + 258);
    b.top = DevY(180 * r + 10 - 18 * ScrollPos);
    b.bottom = DevY(180 * r + 180 - 18 * ScrollPos);
    b.pressedTopEnd = DevX(258 * c + 9);
    return b;
}

void FillFace(const CardBox& b) {
    Select(FacePen);
    Select(FaceBrush);
    Rectangle(ScreenDC, Trunc(b.left), Trunc(b.top), Trunc(b.right), Trunc(b.bottom));
}

void BottomAndRight(const CardBox& b) {
    DrawLine(b.left, b.bottom, b.right, b.bottom);
    DrawLine(b.right, b.bottom, b.right, b.top);
}

void TopAndLeft(const CardBox& b, double topEnd) {
    DrawLine(b.right, b.top, topEnd, b.top);
    DrawLine(b.left, b.top, b.left, b.bottom);
}

// The card under the pointer as the grid is scrolled now: its item, 0 with
// the pointer outside the grid area (also outside the client), -1 inside the
// area but over no card (the gaps between the cards).
int CardUnderPointer() {
    if (MouseX < 10 * ScaleX || MouseX > 770 * ScaleX || MouseY < 10 * ScaleY || MouseY > 540 * ScaleY) return 0;
    for (int c = 0; c <= 2; ++c) {
        if (!((258 * c + 10) * ScaleX < MouseX && MouseX < (258 * c + 258) * ScaleX)) continue;
        const int limit = MaxScroll(CurrentChapter);
        for (int r = 0; 10 * r < limit + 30; ++r) {
            if ((180 * r + 10 - 18 * ScrollPos) * ScaleY < MouseY && MouseY < (180 * r + 180 - 18 * ScrollPos) * ScaleY)
                return 3 * r + c + 1;
        }
    }
    return -1;
}

// The nine frames of the fixed window positions, not scrolled.
void DrawEmptyFrames() {
    Select(FaceBrush);
    Select(FacePen);
    for (int c = 0; c <= 2; ++c)
        for (int j = 0; j <= 2; ++j)
            Rectangle(ScreenDC, DevX(258 * c + 10), DevY(180 * j + 10), DevX(258 * c + 258), DevY(180 * j + 180));
}

}  // namespace

void SelectCardTitleFont() {
    SelectFont(0, Trunc(17 * ScaleY), Times, Regular);
    // The font this one replaced is the previous title font (or a label
    // font a card left selected): nothing else holds it, so it goes.
    if (CurrentFont && PreviousFont) DeleteObject(PreviousFont);
}

void OpenChapterGrid() {
    ClearGridScreen();
    SetScrollRange(MainWindow, SB_VERT, 0, MaxScroll(CurrentChapter), FALSE);
    SetScrollPos(MainWindow, SB_VERT, ScrollPos, TRUE);
    ShowScrollBar(MainWindow, SB_VERT, TRUE);
    DrawEmptyFrames();
    if (ChapterView == 2) {
        int r = (HoverItem - 1) / 3;
        int c = (HoverItem - 1) % 3;
        MovePointerTo(DevX(260 * c + 135), DevY(180 * r - 18 * ScrollPos + 120));
        ChapterView = 0;
    } else {
        MovePointerTo(DevX(100), DevY(100));
        CurrentItem = 1;
        HoverItem = 1;
    }
    SetWindowTextA(MainWindow, ChapterTitles[CurrentChapter]);
    SelectCardTitleFont();
    DrawChapterCards();
    ScreenLevel = 1;
    PressedCard = -1;
}

void RedrawChapterGrid() {
    // The background goes under everything first: a card's bevel reaches
    // beyond its frame, and where a partial last row leaves a slot empty no
    // card's face is drawn over what stood there before the rows moved.
    ClearGridScreen();
    DrawEmptyFrames();
    // The rows moved under the pointer: the card now under it is the one
    // highlighted (and the one a click opens); over a gap or outside the
    // cards, none is.
    const int under = CardUnderPointer();
    HoverItem = static_cast<short>(under > 0 ? under : 0);
    CurrentItem = HoverItem;
    SelectCardTitleFont();
    ScreenLevel = 0;
    DrawChapterCards();
    ScreenLevel = 1;
}

void DrawWholeGrid() {
    const short pressed = PressedCard;
    const short level = ScreenLevel;
    PressedCard = -1;
    ClearGridScreen();
    DrawEmptyFrames();
    SelectCardTitleFont();
    ScreenLevel = 0;
    DrawChapterCards();
    ScreenLevel = level;
    if (pressed > 0) PressCard();
}

void TrackGridHover() {
    // Over a gap between cards the highlight stays where it was.
    const int under = CardUnderPointer();
    if (under >= 0) HoverItem = static_cast<short>(under);
    if (PressedCard == HoverItem) return;
    if (HoverItem != CurrentItem) {
        DrawChapterCards();
        CurrentItem = HoverItem;
        PressedCard = -1;
    }
}

void PressCard() {
    int r = (CurrentItem - 1) / 3;
    int c = (CurrentItem - 1) % 3;
    CardBox b = BoxOf(r, c);
    Select(FaceThickPen);
    BottomAndRight(b);
    Select(BackgroundPen);
    TopAndLeft(b, b.left);
    Select(HoverThinPen);
    BottomAndRight(b);
    Select(HoverThickPen);
    TopAndLeft(b, b.pressedTopEnd);
    PressedCard = CurrentItem;
}

bool CardShown(int item) {
    const int row = (item - 1) / 3;
    if (ScrollPos < 10 * (row - 2) || ScrollPos > 10 * row) return false;
    if (ScreenLevel == 1 && item != CurrentItem && item != HoverItem) return false;
    return true;
}

void UnpressCard() {
    if (PressedCard <= 0) return;
    // The pressed look's thick top and left reach two pixels beyond the
    // face; they are covered in the background's colour first, so that
    // nothing of them stays outside the card, and the face is filled over
    // the inner half.  The face comes back only when its card function draws
    // it again.
    CardBox p = BoxOf((PressedCard - 1) / 3, (PressedCard - 1) % 3);
    Select(BackgroundThickPen);
    TopAndLeft(p, p.pressedTopEnd);
    FillFace(p);
    Select(BackgroundPen);
    BottomAndRight(p);
    PressedCard = -1;
}

void DrawCardFrame(int r, int c) {
    UnpressCard();
    CardBox b = BoxOf(r, c);
    FillFace(b);
    const bool hovered = HoverItem == 3 * r + c + 1;
    SetTextColor(ScreenDC, hovered ? HoverTitleColour : PlainTitleColour);
    Select(hovered ? HoverThickPen : PlainThickPen);
    BottomAndRight(b);
    Select(hovered ? HoverThinPen : PlainThinPen);
    TopAndLeft(b, b.left);
}

void DrawChapterCards() {
    ScrollPixels = ScrollPos * 18 * ScaleY;
    const ChapterTable* table = FindChapterTable(CurrentChapter);
    if (!table) return;
    // The merged table lists the items in ascending order.
    for (int i = 0; i < table->count; ++i) {
        const IllustrationEntry& e = table->items[i];
        if (e.card) e.card();
    }
}

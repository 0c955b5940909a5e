// The registration card: surname, name, patronymic and group, drawn over
// page 1, dragged by its title bar, accepted by "ОК" or closed by its cross.
#include <algorithm>
#include <cstring>
#include <string>

#include "hallor/hallor.h"
#include "kit/format.h"

namespace {

// Positions are in card units from CardLeft and CardTop. The box is the frame and the click area,
// the inner rectangle is wiped before typed text is drawn, and the erase rectangle is wiped before
// the label changes colour. limit counts characters and must stay below 32 to leave room for the
// closing zero; group selects the character filter.
struct CardField {
    double boxLeft, boxTop, boxRight, boxBottom;
    double innerLeft, innerTop, innerRight, innerBottom;
    double textX, textY;
    const char* label;
    double labelX, labelY;
    double eraseLeft, eraseTop, eraseRight, eraseBottom;
    int limit;
    bool group;
};
// clang-format off
const CardField Fields[5] = {
    {},
    {20, 25, 305, 48, 22, 27, 267, 46, 25, 25, "Ф а м и л и я", 185, 8, 185, 8, 280, 22.2, 25,
     false},
    {20, 70, 215, 93, 22, 72, 193, 91, 25, 70, "И м я", 185, 53, 184, 53, 225, 67.2, 14, false},
    {20, 115, 260, 138, 22, 117, 193, 136, 25, 115, "О т ч е с т в о", 185, 98, 184, 98, 275,
     112.2, 17, false},
    {20, 160, 150, 183, 22, 162, 107, 181, 25, 160, "г р у п п а", 155, 162, 153, 162, 220, 180,
     9, true},
};
// clang-format on

// Field k of the card (1 surname .. 4 group).
CheckedArray<char, 32>& FieldText(int field) {
    // Any number other than 1 to 3 yields the group, so callers check the range themselves.
    switch (field) {
    case 1: return RegistrationFields.surname;
    case 2: return RegistrationFields.name;
    case 3: return RegistrationFields.patronymic;
    default: return RegistrationFields.group;
    }
}

// The card's origin is already in pixels and only the offset is scaled, so moving CardLeft and
// CardTop moves all parts placed through CX and CY.
double CX(double x) { return CardLeft + x * ScaleX; }
double CY(double y) { return CardTop + y * ScaleY; }

void CardRect(double x1, double y1, double x2, double y2) {
    Rectangle(ScreenDC, Trunc(CX(x1)), Trunc(CY(y1)), Trunc(CX(x2)), Trunc(CY(y2)));
}

void EmptyTexts() {
    for (int f = 1; f <= 4; ++f) FieldText(f)[0] = 0;
}

// The two edge runs of a field's frame: top and left look pressed in,
// bottom and right look raised.
void PressedEdges(const CardField& f) {
    // The left edge is written as 20, the boxLeft of all four fields; a field starting elsewhere
    // would need it changed here and in RaisedEdges. LineTo goes on from the point where DrawLine
    // ended.
    DrawLine(CX(f.boxRight - 1), CY(f.boxTop), CX(20), CY(f.boxTop));
    LineTo(ScreenDC, Trunc(CX(20)), Trunc(CY(f.boxBottom - 1)));
}
void RaisedEdges(const CardField& f) {
    DrawLine(CX(20), CY(f.boxBottom - 1), CX(f.boxRight - 1), CY(f.boxBottom - 1));
    LineTo(ScreenDC, Trunc(CX(f.boxRight - 1)), Trunc(CY(f.boxTop)));
}

void DrawFieldText(int field) {
    // A field holds at most 31 characters, and a CP1251 character takes at most 3 bytes in UTF-8,
    // so 256 bytes are enough.
    char utf8[256];
    Cp1251StringToUtf8(FieldText(field), utf8, sizeof utf8);
    const CardField& f = Fields[field];
    TextAt(Trunc(CX(f.textX)), Trunc(CY(f.textY)), utf8);
}

bool Inside(double x1, double y1, double x2, double y2) {
    return x1 < MouseX && MouseX < x2 && y1 < MouseY && MouseY < y2;
}

}  // namespace

CardFields RegistrationFields{};

// Lets through CP1251 Russian letters, Ё and ё included, and the hyphen; other characters give 0.
// The gaps in the ranges leave out Й, Ъ, Ы, Ь and ъ. The test looks at the low byte only, as the
// code may come sign-extended, but ch itself is returned.
int FilterNameChar(int ch) {
    int c = ch & 0xFF;
    if (c == 0x2D || c == 0xA8 || c == 0xB8) return ch;
    if (c >= 0xC0 && c <= 0xC8) return ch;
    if (c >= 0xCA && c <= 0xD9) return ch;
    if (c >= 0xDD && c <= 0xDF) return ch;
    if (c >= 0xE0 && c <= 0xF9) return ch;
    if (c >= 0xFB && c <= 0xFF) return ch;
    return 0;
}

// Besides digits and the hyphen only the small letters к (0xEA) and у (0xF3) pass.
int FilterGroupChar(int ch) {
    int c = ch & 0xFF;
    if (c == 0x2D || (c >= '0' && c <= '9') || c == 0xEA || c == 0xF3) return ch;
    return 0;
}

// Call this before the card is drawn, or the card becomes part of the saved picture. The copy
// keeps screen coordinates, which is why RestoreScreenUnderCard uses the same x1 and y1 on both
// sides.
void SaveScreenUnderCard() { BitBlt(GdiSlots[SlotMemoryDC], 0, 0, ScreenWidth, ScreenHeight, ScreenDC, 0, 0, SRCCOPY); }

// Puts back the saved picture around the card's present place. It reads CardLeft and CardTop, so
// it has to run before a drag changes them.
void RestoreScreenUnderCard() {
    // Pixels the card's widest pen may reach beyond its edges.
    const double margin = 4;
    double left = CardLeft - margin;
    double top = CardTop - 20 * ScaleY - margin;
    // The card is 335 units wide where it is first placed and 325 once
    // dragged; its parts follow the current ScaleX.
    double right = std::max(CardRight, CardLeft + 335 * ScaleX) + 1 * ScaleX + margin;
    double bottom = CardBottom + margin;
    // A typed text may run past the card's right edge: no letter of the
    // card's font is wider than its height.
    for (int k = 1; k <= 4; ++k) {
        double n = static_cast<double>(std::strlen(FieldText(k)));
        // With n letters the bound is n + 1 letter heights from the start of the text: 10 letters
        // at a height of 20 pixels reserve 220 pixels. Empty fields add nothing.
        if (n > 0) right = std::max(right, CX(Fields[k].textX) + (n + 1) * DevY(20) + margin);
    }
    int x1 = std::max(0, Trunc(left)), y1 = std::max(0, Trunc(top));
    // BitBlt takes a width that excludes the right edge, hence the extra pixel before the limit to
    // the screen.
    int x2 = std::min(ScreenWidth, Trunc(right) + 1), y2 = std::min(ScreenHeight, Trunc(bottom) + 1);
    if (x2 <= x1 || y2 <= y1) return;
    BitBlt(ScreenDC, x1, y1, x2 - x1, y2 - y1, GdiSlots[SlotMemoryDC], x1, y1, SRCCOPY);
}

void DrawRegistrationCard(int active) {
    // Only state 0 places the card and empties the fields. The function ends by setting state 1,
    // so later calls redraw it where it stands and keep the typed texts.
    if (CardState == 0) {
        CardLeft = 110 * ScaleX;
        CardTop = 130 * ScaleY;
        CardRight = CardLeft + 335 * ScaleX;
        CardBottom = CardTop + 360 * ScaleY;
        EmptyTexts();
    }
    Select(ThinPen(White));
    Select(CardBrush);
    // The title bar lies in the 20 units above CardTop, so CardTop is the top of the body and not
    // of the whole card.
    Rectangle(ScreenDC, Trunc(CardLeft), Trunc(CardTop - 20 * ScaleY), Trunc(CardRight), Trunc(CardBottom));
    Select(TitleBarBrush);
    Rectangle(ScreenDC, Trunc(CardLeft), Trunc(CardTop + 1 * ScaleY), Trunc(CardRight + 1 * ScaleX),
              Trunc(CardTop - 20 * ScaleY));
    Select(FieldPen);
    Select(ColorBrush(White));
    // The white boxes cover any text drawn before, and this function does not write it again;
    // DrawCardTexts has to follow when the fields are not empty.
    for (int k = 1; k <= 4; ++k) CardRect(Fields[k].boxLeft, Fields[k].boxTop, Fields[k].boxRight, Fields[k].boxBottom);
    Select(ThickPen(Black));
    for (int k = 1; k <= 4; ++k) {
        if (k == active) PressedEdges(Fields[k]);
        else RaisedEdges(Fields[k]);
    }
    Select(ThickPen(DarkBlue));
    DrawLine(CardLeft, CardBottom, CardLeft, CardTop - 20 * ScaleY);
    LineTo(ScreenDC, Trunc(CardRight), Trunc(CardTop - 20 * ScaleY));
    Select(ThinPen(DarkBlue));
    LineTo(ScreenDC, Trunc(CardRight), Trunc(CardBottom));
    LineTo(ScreenDC, Trunc(CardLeft), Trunc(CardBottom));
    Select(ThinPen(DarkGreen));
    DrawLine(CardLeft, CardTop, CardRight, CardTop);
    // Close cross.
    Select(ThinPen(White));
    Select(ColorBrush(Red));
    RoundRect(ScreenDC, Trunc(CardRight - 20 * ScaleX), Trunc(CardTop - 17.5 * ScaleY), Trunc(CardRight - 2 * ScaleX),
              Trunc(CardTop - 1.5 * ScaleY), Trunc(8 * ScaleX), Trunc(8 * ScaleY));
    Select(ThickPen(White));
    DrawLine(CardRight - 16 * ScaleX, CardTop - 15 * ScaleY, CardRight - 6 * ScaleX, CardTop - 5 * ScaleY);
    DrawLine(CardRight - 16 * ScaleX, CardTop - 5 * ScaleY, CardRight - 6 * ScaleX, CardTop - 15 * ScaleY);
    // Title and makers.
    SelectTextColour(NightBlueText);
    SelectTestFont(0, DevY(20), Times, Regular);
    TextAt(Trunc(CX(5)), Trunc(CY(-20)), "Тест IV.  Разъёмные соединения");
    ReleaseTestFont();
    SelectTextColour(MidnightBlueText);
    SelectTestFont(0, DevY(20), Times, Regular);
    TextAt(Trunc(CardRight - 70 * ScaleX), Trunc(CardBottom - 25 * ScaleY), "КИГ");
    ReleaseTestFont();
    // Labels.
    SelectTestFont(0, DevY(16), Times, Regular);
    for (int k = 1; k <= 4; ++k) {
        // A COLORREF keeps red in its low byte and blue in its third: 220 is a red for the active
        // label, and 7864320, which is 120 * 65536, a dark blue for the rest.
        SetTextColor(ScreenDC, k == active ? 220 : 7864320);
        TextAt(Trunc(CX(Fields[k].labelX)), Trunc(CY(Fields[k].labelY)), Fields[k].label);
    }
    ReleaseTestFont();
    // Date and time: the machine's local time.
    GetLocalTime(&ClockTime);
    // Only the month is padded to two digits; the day is printed as it is.
    const std::string date = ClockTime.wMonth < 10
                                 ? FormatString("%i.0%i.%i", ClockTime.wDay, ClockTime.wMonth, ClockTime.wYear)
                                 : FormatString("%i.%i.%i", ClockTime.wDay, ClockTime.wMonth, ClockTime.wYear);
    const std::string hour = FormatString("%i", ClockTime.wHour);
    // Integer division rounds the minutes down to a multiple of five: 47 becomes 45, and 4 becomes
    // 0, shown as 00.
    int minute = ClockTime.wMinute / 5 * 5;
    const std::string minutes = FormatString(minute < 10 ? "0%i" : "%i", minute);
    SelectTextColour(MidnightBlueText);
    SelectTestFont(0, DevY(19), Times, Italic);
    TextAt(Trunc(CX(25)), Trunc(CY(210)), date.c_str());
    TextAt(Trunc(CX(160)), Trunc(CY(210)), hour.c_str());
    ReleaseTestFont();
    SelectTestFont(0, DevY(16), Times, Regular);
    // The minutes shift right by 10 units for each digit of the hour, to 172 after "9" and 182
    // after "14". They also stand 4 units higher in a smaller font.
    TextAt(Trunc(CardLeft + 162 * ScaleX + 10.0 * hour.size() * ScaleX), Trunc(CardTop + 206 * ScaleY),
           minutes.c_str());
    ReleaseTestFont();
    // "ОК" button.
    Select(ThickPen(White));
    Select(OkBrush);
    Rectangle(ScreenDC, Trunc(CardLeft + 20 * ScaleX), Trunc(CardBottom - 38 * ScaleY), Trunc(CardLeft + 90 * ScaleX),
              Trunc(CardBottom - 10 * ScaleY));
    Select(ThickPen(Black));
    DrawLine(CardLeft + 20 * ScaleX, CardBottom - 10 * ScaleY, CardLeft + 90 * ScaleX, CardBottom - 10 * ScaleY);
    LineTo(ScreenDC, Trunc(CardLeft + 90 * ScaleX), Trunc(CardBottom - 38 * ScaleY));
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(18), Times, Regular);
    TextAt(Trunc(CardLeft + 44 * ScaleX), Trunc(CardBottom - 32 * ScaleY), "ОК");
    ReleaseTestFont();
    CardState = 1;
}

// Repaints the label and frame of ActiveField as chosen when on is 1 and as idle otherwise.
// CardErasePen draws over the edges that the other look had in black, so the whole card need not
// be redrawn.
void HighlightCardField(int on) {
    int k = ActiveField;
    if (k < 1 || k > 4) return;
    const CardField& f = Fields[k];
    Select(FieldPen);
    Select(CardBrush);
    SelectTestFont(0, DevY(16), Times, Regular);
    SetTextColor(ScreenDC, on == 1 ? 220 : 7864320);
    CardRect(f.eraseLeft, f.eraseTop, f.eraseRight, f.eraseBottom);
    TextAt(Trunc(CX(f.labelX)), Trunc(CY(f.labelY)), f.label);
    ReleaseTestFont();
    Select(on == 1 ? ThickPen(Black) : CardErasePen);
    PressedEdges(f);
    Select(on == 1 ? CardErasePen : ThickPen(Black));
    RaisedEdges(f);
}

short ClickRegistrationCard(LPARAM lParam) {
    MouseX = static_cast<short>(LOWORD(lParam));
    MouseY = static_cast<short>(HIWORD(lParam));
    for (int k = 1; k <= 4; ++k) {
        const CardField& f = Fields[k];
        if (Inside(CX(f.boxLeft), CY(f.boxTop), CX(f.boxRight), CY(f.boxBottom))) {
            if (k != ActiveField) {
                // The old field must be switched off before ActiveField changes, because
                // HighlightCardField reads the field number from there.
                HighlightCardField(0);
                ActiveField = static_cast<short>(k);
                HighlightCardField(1);
            }
            return ActiveField;
        }
    }
    // "ОК" and the cross both end in state 2; the difference is that the cross empties the texts
    // first, while "ОК" leaves them as typed.
    if (Inside(CardLeft + 20 * ScaleX, CardBottom - 38 * ScaleY, CardLeft + 90 * ScaleX, CardBottom - 10 * ScaleY)) {
        Select(ThickPen(White));
        DrawLine(CardLeft + 20 * ScaleX, CardBottom - 10 * ScaleY, CardLeft + 90 * ScaleX, CardBottom - 10 * ScaleY);
        LineTo(ScreenDC, Trunc(CardLeft + 90 * ScaleX), Trunc(CardBottom - 38 * ScaleY));
        Select(ThickPen(Black));
        LineTo(ScreenDC, Trunc(CardLeft + 20 * ScaleX), Trunc(CardBottom - 38 * ScaleY));
        LineTo(ScreenDC, Trunc(CardLeft + 20 * ScaleX), Trunc(CardBottom - 10 * ScaleY));
        CardState = 2;
    }
    if (Inside(CardRight - 20 * ScaleX, CardTop - 20 * ScaleY, CardRight, CardTop)) {
        EmptyTexts();
        CardState = 2;
    }
    // The drag area stops 20 units short of the right edge, where the cross begins, so one press
    // cannot both close the card and start a drag.
    if (CardDragging == 0 && Inside(CardLeft, CardTop - 20 * ScaleY, CardRight - 20 * ScaleX, CardTop)) {
        CardDragging = 1;
        DragStartX = MouseX;
        DragStartY = MouseY;
    }
    return ActiveField;
}

void DrawCardTexts() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(20), Times, Regular);
    for (int k = 1; k <= 4; ++k) DrawFieldText(k);
    ReleaseTestFont();
}

// Moves and redraws the card but does not clear its old place; the picture underneath has to be
// restored before this call.
void DragRegistrationCard(LPARAM lParam) {
    MouseX = static_cast<short>(LOWORD(lParam));
    MouseY = static_cast<short>(HIWORD(lParam));
    // The whole title bar stays inside the client area, so that the card
    // can always be taken again.  Where the card stops at an edge, the drag
    // start moves only as far as the card did: the pointer keeps its hold
    // on the bar and the card follows again once the pointer is back there.
    double width = 325 * ScaleX, bar = 20 * ScaleY;
    double left = CardLeft + (MouseX - DragStartX);
    double top = CardTop + (MouseY - DragStartY);
    // The outer max decides last: if the client area is narrower than the card, the left edge
    // stays at 0 and the right side runs out of view.
    left = std::max(0.0, std::min(left, ScreenWidth - width));
    // The limits hold the bar only, from the top edge down to ScreenHeight, so the card's body may
    // pass below the bottom.
    top = std::max(bar, std::min(top, static_cast<double>(ScreenHeight)));
    // With CardLeft at 10 and the pointer 30 pixels to the left of the start, the card stops at 0
    // and the start moves by -10. The remaining 20 pixels must be taken back before the card moves
    // right.
    DragStartX += left - CardLeft;
    DragStartY += top - CardTop;
    CardLeft = left;
    CardTop = top;
    CardRight = CardLeft + width;
    CardBottom = CardTop + 360 * ScaleY;
    // The order matters: the card paints its fields white, and the texts go on top.
    DrawRegistrationCard(ActiveField);
    DrawCardTexts();
}

void TypeRegistrationChar(int ch) {
    int k = ActiveField;
    if (k < 1 || k > 4) return;
    const CardField& f = Fields[k];
    CheckedArray<char, 32>& text = FieldText(k);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(20), Times, Regular);
    int length = static_cast<int>(std::strlen(text));
    // Backspace shortens the text first and then fails both filters, so it is never stored. In a
    // full field it brings the length under the limit, which lets the shorter text be drawn below.
    if (ch == 8 && length > 0) text[--length] = 0;
    // A full field takes nothing more: typing stops at its end.
    if (length < f.limit) {
        int accepted = f.group ? FilterGroupChar(ch) : FilterNameChar(ch);
        if (accepted != 0) {
            text[length] = static_cast<char>(accepted);
            text[length + 1] = 0;
        }
        // The inner area is wiped and the whole text drawn again after each key, also after a
        // refused one. Without the wipe a deleted letter would stay visible.
        CardRect(f.innerLeft, f.innerTop, f.innerRight, f.innerBottom);
        DrawFieldText(k);
    }
    ReleaseTestFont();
}

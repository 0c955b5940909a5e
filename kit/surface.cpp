/*
 * Draws on the one shared device context, ScreenDC, and owns the GDI objects it draws with.
 * MakeDrawingTools builds pens and brushes from two constant tables into GdiSlots, where the
 * Select calls find them by slot number, so it has to run before they have any effect.
 * FreeDrawingTools empties the same slots. Fonts go another way: SelectFont and ReleaseFont work
 * as a pair through CurrentFont and PreviousFont. A selected pen, brush or text colour stays in
 * force for later drawing, so the order of calls matters.
 */
#include "kit/surface.h"

#include <cstring>

#include "kit/device.h"
#include "kit/drafting.h"

void DrawCircle(double cx, double cy, double r) {
    // Each edge becomes a whole pixel on its own, so the width can vary by a pixel with the
    // centre's fraction. CircleBox in kit/text_page.cpp repeats these expressions to log the
    // ring's box; change both together.
    Ellipse(ScreenDC, Trunc(cx - r), Trunc(cy - r), Trunc(cx + r), Trunc(cy + r));
}

void DrawLine(double x1, double y1, double x2, double y2) {
    MoveToEx(ScreenDC, Trunc(x1), Trunc(y1), nullptr);
    LineTo(ScreenDC, Trunc(x2), Trunc(y2));
}

void DrawLine(Pen pen, double x1, double y1, double x2, double y2) {
    Select(pen);
    DrawLine(x1, y1, x2, y2);
}

void DescribeFont(LOGFONTA* spec, int escapement, int height, FontFace face, FontStyle style) {
    // Callers may pass an uninitialised struct, as PrepareTextFonts does, so every field not set
    // below relies on this clearing.
    std::memset(spec, 0, sizeof *spec);
    spec->lfHeight = FontHeightAsked(height);
    spec->lfEscapement = escapement;
    static const char* const faces[] = {"Times New Roman", "Symbol", "Arial"};
    // The enum value is the index, so the names must stay in FontFace order. A larger value leaves
    // the name empty and GDI picks a face from the other fields.
    if (face <= Arial) std::strcpy(spec->lfFaceName, faces[face]);
    switch (style) {
    case Regular: spec->lfWeight = FW_NORMAL; break;
    case Bold: spec->lfWeight = FW_BOLD; break;
    case BoldItalic:
        spec->lfWeight = FW_BOLD;
        spec->lfItalic = 1;
        break;
    case Italic:
        spec->lfWeight = FW_NORMAL;
        spec->lfItalic = 1;
        break;
    default: break;  // default weight, upright
    }
    spec->lfCharSet = DEFAULT_CHARSET;
    spec->lfOutPrecision = OUT_TT_PRECIS;
}

int FontHeightAsked(int height) { return height == 0 ? 1 : height; }

void SelectFont(int escapement, int height, FontFace face, FontStyle style) {
    DescribeFont(&FontSpec, escapement, height, face, style);
    CurrentFont = CreateFontIndirectA(&FontSpec);
    // There is room for one font at a time: a second SelectFont before ReleaseFont would overwrite
    // both handles. If creation fails, the old font stays selected and ReleaseFont does nothing.
    if (CurrentFont) PreviousFont = SelectObject(ScreenDC, CurrentFont);
}

void ReleaseFont() {
    if (!CurrentFont) return;
    // The old font goes back first because a font still selected into a device context must not be
    // deleted.
    SelectObject(ScreenDC, PreviousFont);
    DeleteObject(CurrentFont);
    CurrentFont = nullptr;
}

void TextAt(int x, int y, const char* text) { TextOutA(ScreenDC, x, y, text, static_cast<int>(std::strlen(text))); }

// ------------------------------------------------------------------ palette
namespace {

// The sixteen base colours: brush 71 + k, thin pen 181 + k, thick pen 201 + k.
struct BaseColour {
    COLORREF colour;
    // Kept apart from the thin colour because two entries differ: entry 8 is 15132390 thin and
    // 13158600 thick.
    COLORREF thickColour;
    int thickWidth;
};
// Indexed by Colour, so the order must match that enum. COLORREF holds red in the low byte: 255 is
// pure red, 16711680 (255 * 65536) pure blue.
const BaseColour BaseColours[16] = {
    {0, 0, 2},
    {160, 160, 3},
    {35840, 35840, 2},
    {46260, 46260, 2},
    {12451840, 12451840, 2},
    {11796660, 11796660, 2},
    {12823040, 12824320, 2},
    {9868950, 9868950, 2},
    {15132390, 13158600, 2},
    {255, 255, 2},
    {61440, 61440, 2},
    {59110, 59110, 2},
    {16711680, 16711680, 2},
    {16711935, 16711935, 2},
    {16777215, 16777215, 2},
    {13107280, 13107280, 2},
};

constexpr int SolidBrush = -1;  // style value of a solid brush in the table below

// A new slot must avoid 71-86, 181-196 and 201-216, which the base colours fill, and lie among
// those FreeDrawingTools deletes, or its handle leaks.
struct PaletteEntry {
    int slot;
    int style;  // SolidBrush, or a pen style PS_*
    // Dashed and dotted pens need width 1, since CreatePen makes wider ones solid.
    int width;  // pens only, pixels
    COLORREF colour;
};
// clang-format off
const PaletteEntry PaletteEntries[] = {
    {14, SolidBrush, 0, 16775930},
    {15, SolidBrush, 0, 16773345},
    {16, SolidBrush, 0, 13819130},
    {17, SolidBrush, 0, 13168890},
    {18, SolidBrush, 0, 11850470},
    {19, SolidBrush, 0, 11200230},
    {20, SolidBrush, 0, 14808555},
    {22, SolidBrush, 0, 13168890},
    {23, SolidBrush, 0, 13168885},
    {24, SolidBrush, 0, 12832235},
    {25, SolidBrush, 0, 16777207},
    {26, SolidBrush, 0, 16511987},
    {27, SolidBrush, 0, 15656678},
    {28, SolidBrush, 0, 16772075},
    {29, SolidBrush, 0, 15785180},
    {30, SolidBrush, 0, 16643573},
    {31, SolidBrush, 0, 16773375},
    {32, SolidBrush, 0, 16514035},
    {36, SolidBrush, 0, 10551295},
    {46, SolidBrush, 0, 8247255},
    {47, SolidBrush, 0, 10221020},
    {48, SolidBrush, 0, 16775423},
    {49, SolidBrush, 0, 16448250},
    {50, SolidBrush, 0, 15790320},
    {51, SolidBrush, 0, 13816530},
    {52, SolidBrush, 0, 13158655},
    {53, SolidBrush, 0, 16763080},
    {54, SolidBrush, 0, 11842740},
    {55, SolidBrush, 0, 11513850},
    {56, SolidBrush, 0, 16428975},
    {57, SolidBrush, 0, 4605510},
    {58, SolidBrush, 0, 10526940},
    {59, SolidBrush, 0, 6579450},
    {60, SolidBrush, 0, 15754340},
    {121, PS_SOLID, 4, 8553170},
    {122, PS_SOLID, 4, 7566195},
    {123, PS_SOLID, 1, 10526950},
    {124, PS_SOLID, 1, 14469320},
    {125, PS_SOLID, 1, 16773345},
    {126, PS_SOLID, 2, 13819130},
    {127, PS_SOLID, 2, 13168890},
    {128, PS_SOLID, 1, 11850470},
    {129, PS_SOLID, 1, 11200230},
    {130, PS_SOLID, 1, 14808555},
    {131, PS_SOLID, 1, 3978260},
    {132, PS_SOLID, 1, 11528680},
    {133, PS_SOLID, 1, 13497855},
    {135, PS_SOLID, 1, 16777207},
    {136, PS_SOLID, 1, 16511987},
    {137, PS_SOLID, 4, 16773345},
    {138, PS_SOLID, 4, 15132390},
    {139, PS_SOLID, 1, 16772075},
    {140, PS_DASH, 1, 3978260},
    {145, PS_SOLID, 3, 12451840},
    {151, PS_SOLID, 2, 3978260},
    {152, PS_SOLID, 1, 13158655},
    {153, PS_SOLID, 1, 16763080},
    {155, PS_SOLID, 3, 13107200},
    {156, PS_SOLID, 1, 8247255},
    {160, PS_DASH, 1, 46260},
    {161, PS_DASHDOTDOT, 1, 0},
    {162, PS_SOLID, 3, 0},
    {163, PS_SOLID, 3, 255},
    {164, PS_SOLID, 3, 16711680},
    {165, PS_SOLID, 3, 13107280},
    {166, PS_SOLID, 1, 11842740},
    {167, PS_SOLID, 1, 11513850},
    {168, PS_SOLID, 1, 16428975},
    {197, PS_DASH, 1, 12824320},
    {217, PS_DOT, 1, 16711680},
    {218, PS_DOT, 1, 255},
    {219, PS_DASHDOT, 1, 0},
    {220, PS_DASH, 1, 16711680},
    {221, PS_SOLID, 2, 1645010},
    {222, PS_DASH, 1, 0},
    {223, PS_DASH, 1, 255},
    {224, PS_DOT, 1, 0},
    {225, PS_DASHDOT, 1, 255},
    {226, PS_DASHDOT, 1, 16711680},
    {227, PS_DOT, 1, 35840},
    {228, PS_DASH, 1, 12823040},
    {229, PS_DASH, 1, 11796660},
    {231, PS_SOLID, 1, 16777215},
    {233, PS_SOLID, 2, 16777215},
};
// clang-format on

}  // namespace

int PenScreenWidth(Pen pen) {
    const int slot = pen.Slot();
    if (slot >= ThickPenBase && slot < ThickPenBase + 16) return BaseColours[slot - ThickPenBase].thickWidth;
    for (const PaletteEntry& e : PaletteEntries)
        if (e.slot == slot && e.style != SolidBrush) return e.width;
    // Thin base pens end here, being made one pixel wide; so does any slot neither table knows.
    return 1;
}

void MakeDrawingTools() {
    // Slots are overwritten without deleting what they held, so FreeDrawingTools must come before
    // a second call. For k = 9 the slots are brush 80, thin pen 190 and thick pen 210.
    for (int k = 0; k < 16; ++k) {
        const BaseColour& c = BaseColours[k];
        GdiSlots[71 + k] = CreateSolidBrush(c.colour);
        GdiSlots[181 + k] = CreatePen(PS_SOLID, 1, c.colour);
        GdiSlots[201 + k] = CreatePen(PS_SOLID, c.thickWidth, c.thickColour);
    }
    for (const PaletteEntry& e : PaletteEntries) {
        GdiSlots[e.slot] = e.style == SolidBrush ? CreateSolidBrush(e.colour) : CreatePen(e.style, e.width, e.colour);
    }
}

void SelectTempPenLike(Pen slot, Pen pattern, int width) {
    for (const PaletteEntry& e : PaletteEntries)
        if (e.slot == pattern.Slot()) return SelectTempPen(slot, e.style, width, e.colour);
    // Reached when the pattern is not in PaletteEntries; it is then taken for a thin base pen:
    // slot 190 gives index 9, colour 255. The mask only keeps the index within the table.
    SelectTempPen(slot, PS_SOLID, width, BaseColours[(pattern.Slot() - 181) & 15].colour);
}

COLORREF PlatformColour(Colour k) { return BaseColours[k].colour; }

Pen ThinPenOfColour(COLORREF colour, Pen otherwise) {
    // Only thin colours are compared, so 13158600, a thick pen's colour, gives `otherwise`.
    for (int k = 0; k < 16; ++k)
        if (BaseColours[k].colour == colour) return ThinPen(static_cast<Colour>(k));
    return otherwise;
}

namespace {
// The palette's slots by number, as MakeDrawingTools fills them.
void DeleteAt(int slot) {
    // GDI does not delete a pen or brush that is still selected, yet the slot is nulled
    // regardless, so select another object first.
    if (GdiSlots[slot]) DeleteObject(GdiSlots[slot]);
    GdiSlots[slot] = nullptr;
}
}  // namespace

void DeleteSlot(Pen pen) { DeleteAt(pen.Slot()); }
void DeleteSlot(Brush brush) { DeleteAt(brush.Slot()); }

void FreeDrawingTools() {
    // With i up to 49 the loops span more slots than the tables fill; DeleteAt passes over the
    // empty ones, and temporary objects in these ranges go too.
    for (int i = 0; i < 50; ++i) {
        DeleteAt(181 + i);
        DeleteAt(71 + i);
    }
    for (int i = 0; i < 50; ++i) {
        DeleteAt(121 + i);
        DeleteAt(11 + i);
    }
    DeleteAt(236);
    DeleteAt(234);
    DeleteAt(233);
    DeleteAt(232);
    DeleteAt(231);
}

void SelectSlot(int slot) {
    if (GdiSlots[slot]) SelectObject(ScreenDC, GdiSlots[slot]);
}

void ClearScreen() {
    Select(ColorBrush(White));
    // Rectangle outlines with the current pen, so without a white one the edge of the screen would
    // keep the last pen's colour.
    Select(ThinPen(White));
    Rectangle(ScreenDC, 0, 0, ScreenWidth, ScreenHeight);
}

void ClearGridScreen() {
    Select(GridBrush);
    Select(GridPen);
    Rectangle(ScreenDC, 0, 0, ScreenWidth, ScreenHeight);
}

void Select(Pen pen) { SelectSlot(pen.Slot()); }
void SelectTextColour(COLORREF colour) { SetTextColor(ScreenDC, colour); }
void Select(Brush brush) { SelectSlot(brush.Slot()); }
int SlotOfPaletteCode(int code) {
    // Tested from the highest range down, since 3005 also passes the lower tests. Code 2003 gives
    // ThickPenBase + 3, and a code below 1000 is already a slot. Nothing checks that the offset
    // stays within the sixteen base colours.
    return code >= 3000   ? ColorBrushBase + code - 3000
           : code >= 2000 ? ThickPenBase + code - 2000
           : code >= 1000 ? ThinPenBase + code - 1000
                          : code;
}

// Drawing surface: primitives, fonts, palette and the whole-screen clears.
// Coordinates are device pixels unless a routine says it scales.
#pragma once

#include "kit/fonts.h"
#include "kit/globals.h"
#include "kit/palette.h"

// Ellipse on ScreenDC in the box (Trunc(cx - r), Trunc(cy - r)) -
// (Trunc(cx + r), Trunc(cy + r)): current pen outline, current brush fill.
void DrawCircle(double cx, double cy, double r);
// MoveToEx to the first point, LineTo the second; the current position stays
// at the end point.
void DrawLine(double x1, double y1, double x2, double y2);
// Selects the palette slot pen, then DrawLine.
void DrawLine(Pen pen, double x1, double y1, double x2, double y2);
// Creates a font (face Times New Roman, Symbol or Arial; style Regular,
// Bold, BoldItalic or Italic: kit/fonts.h) into CurrentFont and selects it, keeping
// the replaced font in PreviousFont.  The caller releases it with
// ReleaseFont() (or selects PreviousFont back and deletes CurrentFont).
// A height is a cell height in pixels (an em size when negative), as the
// platform takes it, and is asked for as FontHeightAsked gives it.
void SelectFont(int escapement, int height, FontFace face, FontStyle style);
// The description SelectFont makes a font from, filled into *spec.
void DescribeFont(LOGFONTA* spec, int escapement, int height, FontFace face, FontStyle style);
// The height every font of the program is asked of the platform in, for a
// text of the height given: the fonts drawing makes and those start-up makes
// ready alike, so that the two agree at every size.  A height of 0, which a
// scaled height comes to on a tiny client, is 1 (the platform would take 0
// for its default size, far larger than meant); any other is itself.
int FontHeightAsked(int height);
// Selects PreviousFont back into ScreenDC and deletes CurrentFont.
void ReleaseFont();
// TextOutA of the whole string with the cell's top-left corner at (x, y).
void TextAt(int x, int y, const char* text);

// Creates every palette object into its slot.
void MakeDrawingTools();
// The thin pen of the base colour that is `colour`, or `otherwise` when no
// base colour is.
Pen ThinPenOfColour(COLORREF colour, Pen otherwise);
// The platform's colour of a base colour, as its thin pen draws it.
COLORREF PlatformColour(Colour k);
// Deletes the palette objects and the temporary pens (slots 181-230, 71-120,
// 121-170, 11-60, then 236, 234, 233, 232, 231) and nulls each slot, so a
// second call deletes nothing.
void FreeDrawingTools();
// Deletes the object in a pen's or brush's slot (if any) and nulls the slot.
// Every routine that deletes a temporary pen or brush kept in a slot
// (TemporaryPen, SecondTemporaryPen, TemporaryBrush) uses this, so the slot
// never holds a dead handle.
void DeleteSlot(Pen pen);
void DeleteSlot(Brush brush);
// Selects the object of a slot into ScreenDC; an empty slot selects nothing.
void SelectSlot(int slot);

// Whole client area white (brush 85, pen 195 stay selected).
void ClearScreen();
// Whole client area in the chapter grid's background (brush 15, pen 125).
void ClearGridScreen();

// Chapter 11, the development of surfaces: the cards of items 1-18, the
// step functions and the text pages of illustrations 11.1 to 11.17 (the
// exercise 11.18 has exercise11_18.h).
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

#include <array>

// ---------------------------------------------------------------- cards
void Card11_1();
void Card11_2();
void Card11_3();
void Card11_4();
void Card11_5();
void Card11_6();
void Card11_7();
void Card11_8();
void Card11_9();
void Card11_10();
void Card11_11();
void Card11_12();
void Card11_13();
void Card11_14();
void Card11_15();
void Card11_16();
void Card11_17();
void Card11_18();

// ------------------------------------------------------- step functions
void Illustration11_1();
void Illustration11_2();
void Illustration11_3();
void Illustration11_4();
void Illustration11_5();
void Illustration11_6();
void Illustration11_7();
void Illustration11_8();
void Illustration11_9();
void Illustration11_10();
void Illustration11_11();
void Illustration11_12();
void Illustration11_13();
void Illustration11_14();
void Illustration11_15();
void Illustration11_16();
void Illustration11_17();

// ------------------------------------------------------------ text pages
void Text11_1Page1();
void Text11_1Page2();
void Text11_1Page3();
void Text11_1Page4();
void Text11_1Page5();
void Text11_1Page6();
void Text11_1Page7();
void Text11_1Page8();
void Text11_1Page9();
void Text11_1Page10();
void Text11_1Page11();
void Text11_1Page12();
void Text11_2Page1();
void Text11_3Page1();
void Text11_4Page1();
void Text11_5Page1();
void Text11_5Page2();
void Text11_6Page1();
void Text11_7Page1();
void Text11_7Page2();
void Text11_7Page3();
void Text11_8Page1();
void Text11_8Page2();
void Text11_9Page1();
void Text11_9Page2();
void Text11_10Page1();
void Text11_10Page2();
void Text11_11Page1();
void Text11_11Page2();
void Text11_12Page1();
void Text11_12Page2();
void Text11_13Page1();
void Text11_13Page2();
void Text11_13Page3();
void Text11_14Page1();
void Text11_14Page2();
void Text11_15Page1();
void Text11_16Page1();
void Text11_16Page2();
void Text11_16Page3();
void Text11_16Page4();
void Text11_16Page5();
void Text11_17Page1();
void Text11_17Page2();
void Text11_17Page3();
void Text11_17Page4();
void Text11_17Page5();

// 11.6's development, design units, as its Construct finds it, for the
// chapter's test that reads it: its apex S and the developed base vertices
// D1 to D21 (D21 on D1's generator again).
struct ConeDevelopmentPoints {
    Pt apex;
    std::array<Pt, 21> vertices;  // D1 ... D21
};
extern const ConeDevelopmentPoints& ConeDevelopment;

// ------------------------------------------------------ the page layout
// The body heights of chapter 11's pages: trunc(TextScaleY * 21.5), 20
// above a scale of 1.65; and the same from 20.5 up to a scale of 1.15.
constexpr Banded Body11 = HeightAbove165(21.5, 20);
constexpr Banded SteppedBody11 = Height15Scaled(20.5, 21.5, 21.5, 21.5, 20);
// The larger bodies of 11.2 and 11.3 (22.5, 21.5 above a scale of 1.65) and
// of 11.7 and 11.8 (21.5 up to a scale of 1.15, 22 above it, 20 above 1.65).
constexpr Banded LargeBody11 = HeightAbove165(22.5, 21.5);
constexpr Banded SteppedLargeBody11 = Height15Scaled(21.5, 22, 22, 22, 20);
// The remark pages of the technical forms 11.16 and 11.17: slate (128, 128,
// 150).
constexpr COLORREF SlateText = 9863296;

// ------------------------------------------------------------ pen roles
// Axes and centre lines.
constexpr Pen AxisPen = DashDotPen(Black);

// Chapter 10, the intersection of surfaces, second part: the cards, step
// functions and text pages of illustrations 10.14 to 10.21.
#pragma once

#include "browser/browser.h"
#include "chapters/ch10/ch10.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card10_14();
void Card10_15();
void Card10_16();
void Card10_17();
void Card10_18();
void Card10_19();
void Card10_20();
void Card10_21();

// ------------------------------------------------------- step functions
void Illustration10_14();
void DrawCylinders10_14();
void LimitingPoints10_14();
void Illustration10_15();
void PrepareFigure10_15();
void DrawFigure10_15();
void Illustration10_16();
void SetFigure10_16();
void PrepareFigure10_16();
void DrawFigure10_16();
void Illustration10_17();
void PrepareFigure10_17();
void DrawFigure10_17();
// The conic a that both quadrics of 10.17 share, with its leader and
// labels: in red pens when it is first found, in the final pens after.
void DrawCommonConic10_17(bool inRed);
void Illustration10_18();
void Illustration10_19();
void PrepareFigure10_19();
void DrawFigure10_19();
void Illustration10_20();
void Illustration10_21();

// ------------------------------------------------------------ text pages
// The body of the pages of 10.20 and 10.21: trunc(TextScaleY * 20.5) up to
// ScaleY 1.15, 21.5 above it, 20 above 1.65.
constexpr HeightRule SteppedBody10 = SteppedHeight(20.5, 21.5, 21.5, 21.5, 20);

void Text10_14Page1();
void Text10_14Page2();
void Text10_15Page1();
void Text10_15Page2();
void Text10_16Page1();
void Text10_17Page1();
void Text10_17Page2();
void Text10_18Page1();
void Text10_18Page2();
void Text10_18Page3();
void Text10_18Page4();
void Text10_19Page1();
void Text10_20Page1();
void Text10_20Page2();
void Text10_20Page3();
void Text10_20Page4();
void Text10_21Page1();
void Text10_21Page2();

// Chapter 16, shadows: the cards, the step functions and the text pages of
// illustrations 16.15 to 16.17 (shadows with the light at infinity along the
// standard ray: a composite solid of revolution, a flight of stairs in
// axonometry, a building in rectangular dimetry).
#pragma once

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/text_page.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_15();
void Card16_16();
void Card16_17();

// ------------------------------------------------------- step functions
void Illustration16_15();
void Illustration16_16();
void Illustration16_17();


// ------------------------------------------------------------ text pages
void Text16_15Page1();
void Text16_15Page2();
void Text16_15Page3();
void Text16_16Page1();
void Text16_17Page1();

// ---------------------------------------- what the three pages share
// Running text in the chapter's ShadowPageBody; indices upright 12, nine
// units below their line.
constexpr RunFonts LightRayRuns = {19, 0, 12, 12, 9, 3, ThinPen(DarkBlue)};

// The drawings compute their points in design units (tx, ty) and draw from
// the truncated device copy (CopyTableToDevice, DevicePt), their labels
// placed by LabelNear.

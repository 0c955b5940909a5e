// Chapter 16, shadows in linear perspective: the cards, the step functions
// and the text pages of illustrations 16.26 (the shadow in a round arch)
// and 16.27 (a room lit by a lamp behind the viewer: the shadows of a rod,
// a picture and a table).
#pragma once

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/drawing.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_26();
void Card16_27();

// ------------------------------------------------------- step functions
void Illustration16_26();
void Illustration16_27();

// ------------------------------------------------------------ text pages
void Text16_26Page1();
void Text16_26Page2();
void Text16_26Page3();
void Text16_26Page4();
void Text16_27Page1();
void Text16_27Page2();
void Text16_27Page3();
void Text16_27Page4();

// ============================================ illustration 16.26
// The arch in the block's front face: its radius (design units), set by the
// step that builds it.
namespace arch_in_block {
extern double ArchRadius;
}  // namespace arch_in_block

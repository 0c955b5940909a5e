// Chapter 16, shadows: the card, the step function and the text pages of
// illustration 16.14, shadows in building practice.
#pragma once

#include <array>

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

void Card16_14();
void Illustration16_14();

void Text16_14Page1();
void Text16_14Page2();
void Text16_14Page3();
void Text16_14Page4();
void Text16_14Page5();
void Text16_14Page6();
void Text16_14Page7();
void Text16_14Page8();
void Text16_14Page9();

// The steps of the scenes of 16.14 in their own files, each drawing the
// block of one step: the cylindrical niche (steps 11-18), the half-column
// with a rectangular abacus (19-34) and the one with a half-cylindrical
// abacus (35-59); the three niches (0-10) and the table of all the steps
// are in illustration16_14.cpp.
namespace practice {
void Step11(), Step12(), Step13(), Step14(), Step15(), Step16(), Step17(), Step18();
void Step19(), Step20(), Step21(), Step22(), Step23(), Step24(), Step25(), Step26(), Step27(), Step28(), Step29(),
    Step30(), Step31(), Step32(), Step33(), Step34();
void Step35(), Step36(), Step37(), Step38(), Step39(), Step40(), Step41(), Step42(), Step43(), Step44(), Step45(),
    Step46(), Step47(), Step48(), Step49(), Step50(), Step51(), Step52(), Step53(), Step54(), Step55(), Step56(),
    Step57(), Step58(), Step59();

// The shadow of the cylindrical niche's top edge in the front view, as step
// 16 finds it: 81 points of the edge's shadow on the cylinder from A*'s
// front point to B'', then A'' closing the filled shadow (design units,
// truncated).
extern std::array<POINT, 82> NicheShadowCurve;
}  // namespace practice

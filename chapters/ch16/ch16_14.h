// Chapter 16, shadows: the card, the step function and the text pages of
// illustration 16.14, shadows in building practice.
#pragma once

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

// The steps of the scenes of 16.14, each drawing the block of one step:
// the three niches (steps 0-10), the cylindrical niche (11-18), the
// half-column with a rectangular abacus (19-34) and the one with a
// half-cylindrical abacus (35-59).
namespace practice {
constexpr int StepCount = 60;
void NicheStep(int step);
void CylinderNicheStep(int step);
void ColumnStep(int step);
void AbacusStep(int step);
}  // namespace practice

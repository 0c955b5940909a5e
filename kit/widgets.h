// Exercise widgets.  Positions in design units unless read from the layout.
#pragma once

#include "kit/palette.h"

// The answer band across the lower part of the screen, with its two rules;
// the upper rule in the thin pen of base colour `ruleColour` (DarkRed over
// answer boxes and statement rows, Grey over the naming board).
void DrawAnswerBand(Colour ruleColour);
void DrawDoneButton(int position);
void DrawHintStartButton(int state);
void DrawAnswerSlots4();
void DrawAnswerSlots6();
void StrikeAnswerRow(int k, int dy, int x1, int x2);
void DrawNamingBoard();
void DrawSectionAnswerCard(int highlight, int card);

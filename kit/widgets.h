// Exercise widgets.  Positions in design units unless read from the layout.
#pragma once

// The answer band across the lower part of the screen, with its two rules;
// the upper rule in the thin pen of base colour `ruleColour` (1 dark red
// over answer boxes and statement rows, 7 grey over the naming board).
void DrawAnswerBand(int ruleColour);
void DrawDoneButton(int position);
void DrawHintStartButton(int state);
void DrawAnswerSlots4();
void DrawAnswerSlots6();
void StrikeAnswerRow(int k, int dy, int x1, int x2);
void DrawNamingBoard();
void DrawSectionAnswerCard(int highlight, int card);

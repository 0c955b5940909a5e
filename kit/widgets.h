// Exercise widgets.  Positions in design units unless read from the layout.
#pragma once

void DrawDoneButton(int position);
void DrawHintStartButton(int state);
void DrawAnswerSlots4();
void DrawAnswerSlots6();
void StrikeAnswerRow(int k, int dy, int x1, int x2);
void DrawNamingBoard();
void DrawSectionAnswerCard(int highlight, int card);
